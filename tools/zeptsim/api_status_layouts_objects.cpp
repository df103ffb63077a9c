// The named fields of the status structures: group Objects (identifiers 38-58 and 257-269).
#include "api_status_layouts.h"

namespace {

using K = StatusFieldKind;

// The colour form: one value to set, the base and its three object variants when read.
#define COLOR_FORM(id)                    \
  {id, "value", 8, K::I16, 2, 1},         \
  {id, "text", 10, K::I16, 2, 1},         \
  {id, "line", 12, K::I16, 2, 1},         \
  {id, "image", 14, K::I16, 2, 1}

// Names the fields of the object settings' structures, most of them 16-bit colour values, 32-bit
// numbers or fixed-size texts, and gives them out as one table. COLOR_FORM writes the four rows
// that several identifiers share, at offsets 8, 10, 12 and 14, while 43 spells out the same idea
// for three colours, twelve values from 8 to 30. Structures here can be longer than the 32 bytes
// usual in group Basic: the last field of 55 ends at 148 + 4 = 152. No row exists for 44 or for
// 258 to 261, so a lookup by identifier has to cope with finding nothing.
static constexpr StatusFieldRow kObjectFields[] = {
    {38, "value", 4, K::U32, 4, 1},
    COLOR_FORM(39),
    COLOR_FORM(40),
    COLOR_FORM(41),
    COLOR_FORM(42),
    {43, "red", 8, K::I16, 2, 1},
    {43, "green", 10, K::I16, 2, 1},
    {43, "blue", 12, K::I16, 2, 1},
    {43, "red-text", 14, K::I16, 2, 1},
    {43, "green-text", 16, K::I16, 2, 1},
    {43, "blue-text", 18, K::I16, 2, 1},
    {43, "red-line", 20, K::I16, 2, 1},
    {43, "green-line", 22, K::I16, 2, 1},
    {43, "blue-line", 24, K::I16, 2, 1},
    {43, "red-image", 26, K::I16, 2, 1},
    {43, "green-image", 28, K::I16, 2, 1},
    {43, "blue-image", 30, K::I16, 2, 1},
    {45, "value", 4, K::U32, 4, 1},
    COLOR_FORM(46),
    {47, "parts", 4, K::U32, 4, 1},
    {47, "font-name", 8, K::Text, 32, 1},
    {47, "font-size", 40, K::U32, 4, 1},
    {47, "date-position", 44, K::U32, 4, 1},
    {47, "date-form", 48, K::U32, 4, 1},
    {47, "page-position", 52, K::U32, 4, 1},
    {47, "page-form", 56, K::U32, 4, 1},
    {47, "string-position", 60, K::U32, 4, 1},
    {47, "string-source", 64, K::U32, 4, 1},
    {47, "string", 68, K::Text, 36, 1},
    {47, "order", 104, K::U32, 4, 2},
    {48, "value", 4, K::U32, 4, 1},
    {49, "value", 4, K::U32, 4, 1},
    {50, "sub-code", 4, K::U32, 4, 1},
    {50, "version-text", 8, K::Text, 32, 1},
    {50, "value", 24, K::U32, 4, 1},
    {50, "address", 28, K::U32, 4, 1},
    {50, "text", 40, K::Text, 260, 1},
    {51, "fold-type", 4, K::U32, 4, 1},
    {51, "on", 28, K::U32, 4, 1},
    {52, "value", 4, K::U32, 4, 1},
    {53, "value", 4, K::U32, 4, 1},
    {54, "value", 4, K::U32, 4, 1},
    {55, "mode", 4, K::U32, 4, 1},
    {55, "color", 8, K::U32, 4, 1},
    {55, "density", 12, K::U32, 4, 1},
    {55, "tile-mask", 16, K::U32, 4, 1},
    {55, "switch-pattern", 20, K::U32, 4, 1},
    {55, "text", 24, K::Text, 65, 1},
    {55, "font-name", 89, K::Text, 32, 1},
    {55, "font-size", 124, K::U32, 4, 1},
    {55, "font-style", 128, K::U32, 4, 1},
    {55, "angle", 132, K::U32, 4, 1},
    {55, "position", 136, K::U32, 4, 1},
    {55, "line-pitch", 140, K::U32, 4, 1},
    {55, "reverse", 144, K::U32, 4, 1},
    {55, "background", 148, K::U32, 4, 1},
    {56, "path", 4, K::Text, 260, 2},
    {56, "name", 264, K::Text, 37, 2},
    {56, "comment", 301, K::Text, 513, 2},
    {56, "number", 816, K::U32, 4, 2},
    {57, "value", 4, K::U32, 4, 1},
    {58, "on", 4, K::U32, 4, 1},
    {58, "orientation", 8, K::U32, 4, 1},
    {257, "value", 4, K::U32, 4, 1},
    {262, "print-macro", 4, K::U32, 4, 1},
    {262, "balance-macro", 8, K::U32, 4, 1},
    {262, "user-macro", 12, K::U32, 4, 1},
    {262, "on", 28, K::U32, 4, 1},
    {263, "value", 4, K::U32, 4, 1},
    {264, "toner-save", 4, K::U32, 4, 1},
    {264, "on", 28, K::U32, 4, 1},
    {265, "value", 4, K::U32, 4, 1},
    {266, "value", 4, K::U32, 4, 1},
    COLOR_FORM(267),
    {268, "value", 4, K::U32, 4, 1},
    COLOR_FORM(269),
};

#undef COLOR_FORM

}  // namespace

// The count comes from the expanded array, so each COLOR_FORM line adds four to it and a new row
// needs no change here. The rows are static and stay valid for the whole run. Unlike group Basic,
// nothing checks this table at compile time, so offsets have to be worked out by hand: text of 55
// ends at 24 + 65 = 89, where font-name begins.
StatusFieldTable StatusFieldsObjects() { return {kObjectFields, sizeof kObjectFields / sizeof kObjectFields[0]}; }
