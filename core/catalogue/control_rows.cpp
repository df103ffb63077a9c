// Generated table: regenerate it rather than editing it by hand.
// The managed controls of each page template of data/resources/pages, in template order
// {symbol, control id, kind, alias id, help id, tooltip string id, information string id,
// buddy, event code, node, item, saved window procedure, extra, flags, state, window,
// run-time flags, lock string id, lock item}; the comment names the symbol. Extra records
// begin with their own kind.
#include "core/catalogue/control_rows.h"

extern const ControlRecord gControlRows1001[42] = {
    { 364, 2001,  50, 0, 10101,     0,     0, 2039,   1, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_PRESET_ICONLIST
    { 365, 2002,   4, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_PRESET_GROUP_COPIES
    { 366, 2003,  21, 0, 10103,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_PRESET_BUTTON_CHANGE
    { 367, 2004,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_PRESET_STATIC_MEDIATYPE
    { 368, 2005,  48, 0, 10105,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_PRESET_CHOICE_MEDIATYPE
    { 369, 2006,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_PRESET_STATIC_SOURCETRAY
    { 370, 2007,  48, 0, 10107,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_PRESET_CHOICE_SOURCETRAY
    { 371, 2010,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_PRESET_STATIC_OUTPUT
    { 372, 2011,  48, 0, 10109,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_PRESET_CHOICE_OUTPUT
    { 373, 2012,  21, 0, 10110,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_PRESET_BUTTON_INIT
    { 374, 2013,  21, 0, 10111,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_PRESET_BUTTON_UTILITY
    { 375, 2014,  21, 0, 10112,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_PRESET_BUTTON_VERSION
    { 376, 2016,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_PRESET_STATIC_PAPERSIZE
    { 377, 2017,  48, 0, 10114,     0,     0,    0,   1, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_PRESET_CHOICE_PAPERSIZE
    { 378, 2018,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_PRESET_STATIC_SCALE
    { 379, 2019,  63, 0, 10116,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_PRESET_EDIT_SCALE
    { 380, 2022,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_PRESET_STATIC_PRINTSIZE
    { 381, 2023,  48, 0, 10118,     0,     0,    0,   1, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_PRESET_CHOICE_PRINTSIZE
    { 382, 2024,   4, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_PRESET_GROUP_ORIENTATION
    { 383, 2025,  41, 0, 10120,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_RADIOLIST_1
    { 383, 2026,  41, 0, 10120,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_RADIOLIST_1
    { 384, 2027,   2, 0,     0,     0,     0,  383,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_PRESET_BMP_ORIENTATION
    { 385, 2028,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_PRESET_STATIC_COPIES
    { 386, 2029,  63, 0, 10124,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_PRESET_EDIT_COPIES
    { 387, 2030,  23, 0, 10124,     0,     0, 2029,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_PRESET_SPIN_COPIES
    { 388, 2031,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_PRESET_STATIC_PRINTTYPE
    { 389, 2032,  48, 0, 10127,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_PRESET_CHOICE_PRINTTYPE
    { 390, 2033,  21, 0, 10128,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_PRESET_BUTTON_PRINTTYPE
    { 391, 2034,  21, 0, 10129,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_PRESET_BUTTON_DEFAULT
    { 392, 2040,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_PRESET_STATIC_COLOR
    { 393, 2042,  48, 0, 10131,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_PRESET_CHOICE_COLOR
    { 394, 2043,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_PRESET_STATIC_SCALE_V
    { 395, 2044,  63, 0, 10133,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_PRESET_EDIT_SCALE_V
    { 396, 2045,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_PRESET_STATIC_SCALE_H
    { 397, 2046,  63, 0, 10135,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_PRESET_EDIT_SCALE_H
    { 398, 2047,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_PRESET_STATIC_PRESETNAME
    { 399, 2408,  61, 0, 10137,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_PRESET_EDIT_PRESETNAME
    { 400, 2048,  21, 0, 10138,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_PRESET_BUTTON_MAINTENANCE
    { 401, 2049,   2, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_PRESET_BMP_COLOR
    { 402, 2050,   2, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_PRESET_BMP_PAPERSIZE
    { 403, 2051,   2, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_PRESET_BMP_PRINTSIZE
    { 404, 2052,   2, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_PRESET_BMP_ARROW_SCALE
};
