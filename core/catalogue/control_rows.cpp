// Generated table: regenerate it rather than editing it by hand.
// The managed controls of each page template of data/resources/pages, in template order
// {symbol, control id, kind, alias id, help id, tooltip string id, information string id,
// buddy, event code, node, item, saved window procedure, extra, flags, state, window,
// run-time flags, lock string id, lock item}; the comment names the symbol. Extra records
// begin with their own kind.
#include "core/catalogue/control_rows.h"

namespace {

// 8 ZVX_IDC_STAMP_CHAR_EDIT_CHAR ZVX_WmFontName ZVX_IDC_STAMP_CHAR_CHOICE_FONTSTYLE ZVX_IDC_STAMP_CHAR_CHOICE_EFFECT ZVX_IDC_STAMP_CHAR_CHOICE_COLOR ZVX_IDC_STAMP_CHAR_EDIT_DENSITY ZVX_IDC_STAMP_CHAR_EDIT_ANGLE ZVX_IDC_STAMP_CHAR_EDIT_SIZE ZVX_IDC_STAMP_IMAGE_EDIT_FILE ZVX_IDC_STAMP_IMAGE_EDIT_SIZE ZVX_IDC_STAMP_CHAR_CHOICE_POSITION ZVX_IDC_STAMP_CHAR_CHOICE_TILING ZVX_IDC_STAMP_CHAR_CHOICE_OPAQUE ZVX_IDC_STAMP_CHAR_CHOICE_PAGE
constexpr WORD kExtra1002_Preview[] = {8, 915, 71, 919, 921, 923, 925, 931, 928, 948, 950, 906, 907, 908, 909};

}  // namespace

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

extern const ControlRecord gControlRows1002[54] = {
    { 405, 2036,  48, 0, 10201,     0,     0,    0,   1, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_CHOICE_PRESETNAME
    { 406, 2037,  21, 0, 10202,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_BUTTON_MAINTENANCE
    { 407, 2038,  21, 0, 10203,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_BUTTON_PRESETSAVE
    { 408, 2039,   2, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, kExtra1002_Preview, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_STATIC_PREVIEW
    { 409, 2040,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_STATIC_PRINT_TYPE
    { 410, 2041,  48, 0, 10206,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_CHOICE_PRINT_TYPE
    { 411, 2042,  21, 0, 10207,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_BUTTON_PRINT_TYPE
    { 412, 2043,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_STATIC_COLOR
    { 413, 2044,  48, 0, 10209,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_CHOICE_COLOR
    { 414, 2045,   2, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_BMP_COLOR
    { 415, 2016,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_STATIC_PAPERSIZE
    { 416, 2017,  48, 0, 10212,     0,     0,    0,   1, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_PRESET_CHOICE_PAPERSIZE2
    { 417, 2046,   2, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_BMP_PAPERSIZE
    { 418, 2047,   2, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_BMP_ARROW_SCALE
    { 419, 2048,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_STATIC_SCALE
    { 420, 2049,  63, 0, 10217,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_EDIT_SCALE
    { 421, 2050,  23, 0, 10217,     0,     0, 2049,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_SPIN_SCALE
    { 422, 2052,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_STATIC_PRINTSIZE
    { 423, 2053,  48, 0, 10220,     0,     0,    0,   1, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_CHOICE_PRINTSIZE
    { 424, 2054,   2, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_BMP_PRINTSIZE
    { 425, 2055,  22, 0, 10222,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_CHOICE_SCALE
    { 426, 2056,  48, 0, 10223,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_CHOICE_SCALE_TYPE
    { 427, 2057,   2, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_BMP_PRINTER
    { 428, 2058,   2, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_BMP_EXTENSIONS
    { 429, 2059,  21, 0, 10226,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_BUTTON_EXTENSIONS
    { 430, 2060,  22, 0, 10227,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_CHOICE_COVER
    { 431, 2061,  21, 0, 10228,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_BUTTON_COVER
    { 432, 2062,  22, 0, 10229,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_CHOICE_MARKPAPER
    { 433, 2063,  21, 0, 10230,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_BUTTON_MARKPAPER
    { 434, 2064,  21, 0, 10231,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_BUTTON_VERSION
    { 435, 2024,   4, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_GROUP_ORIENTATION
    { 436, 2025,  41, 0, 10233,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_RADIOLIST_2
    { 436, 2026,  41, 0, 10233,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_RADIOLIST_2
    { 437, 2002,   4, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_GROUP_COPIES
    { 438, 2027,   2, 0,     0,     0,     0,  436,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_BMP_ORIENTATION
    { 439, 2028,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_STATIC_COPIES
    { 440, 2029,  63, 0, 10238,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_EDIT_COPIES
    { 441, 2030,  23, 0, 10238,     0,     0, 2029,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_SPIN_COPIES
    { 442, 2067,  22, 0, 10240,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_CHOICE_CENTERING
    { 443, 2004,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_STATIC_MEDIATYPE
    { 444, 2005,  48, 0, 10242,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_CHOICE_MEDIATYPE
    { 445, 2006,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_STATIC_SOURCETRAY
    { 446, 2007,  48, 0, 10244,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_PRESET_CHOICE_SOURCETRAY2
    { 447, 2065,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_STATIC_OUTPUT
    { 448, 2066,  48, 0, 10246,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_CHOICE_OUTPUT
    { 449, 2034,  21, 0, 10247,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_BUTTON_DEFAULT
    { 450, 2068,   2, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_BMP_INPUT
    { 451, 2069,   2, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_BMP_OUTPUT
    { 452, 2070,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_STATIC_SCALE_V
    { 453, 2071,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_STATIC_SCALE_H
    { 454, 2419,  63, 0, 10252,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_EDIT_SCALE_V
    { 455, 2421,  63, 0, 10253,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_EDIT_SCALE_H
    { 456, 2388,  61, 0, 10254,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_EDIT_NAME
    { 457, 2072,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_STATIC_PRESETNAME
};

extern const ControlRecord gControlRows1003[45] = {
    { 458, 2078,  48, 0, 10301,     0,     0,    0,   1, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_EDIT_CHOICE_PRESETNAME
    { 459, 2079,  21, 0, 10302,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_EDIT_BUTTON_MAINTENANCE
    { 460, 2080,  21, 0, 10303,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_EDIT_BUTTON_PRESETSAVE
    { 461, 2039,   2, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_BASIC_STATIC_PREVIEW2
    { 462, 2034,  21, 0, 10305,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_EDIT_BUTTON_DEFAULT
    { 463, 2081,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_EDIT_STATIC_MARGIN_POSITION
    { 464, 2082,  63, 0, 10307,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_EDIT_EDIT_MARGIN
    { 465, 2083,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_EDIT_STATIC_SHIFT_Y
    { 466, 2084,  63, 0, 10309,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_EDIT_EDIT_SHIFT_Y
    { 467, 2090,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_EDIT_STATIC_NUP_TERM
    { 468, 2091,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_EDIT_STATIC_DUPLEX_TERM
    { 469, 2092,  22, 0, 10312,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_FINISH_CHOICE_MARGIN
    { 470, 2093,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_EDIT_STATIC_MARGIN_FACE
    { 471, 2470,  63, 0, 10314,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_EDIT_EDIT_MARGIN_FACE
    { 472, 2094,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_EDIT_STATIC_MARGIN_BACK
    { 473, 2602,  63, 0, 10316,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_EDIT_EDIT_MARGIN_BACK
    { 474, 2401,  21, 0, 10317,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_FINISH_BUTTON_MARGIN
    { 475, 2016,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_EDIT_STATIC_PAPERSIZE
    { 476, 2402,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_EDIT_STATUS_PAPERSIZE
    { 477, 2047,   2, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_EDIT_BMP_ARROW_SCALE
    { 478, 2052,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_EDIT_STATIC_PRINTSIZE
    { 479, 2403,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_EDIT_STATUS_PRINTSIZE
    { 480, 2404,  22, 0, 10323,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_EDIT_CHOICE_NUP
    { 481, 2405,  22, 0, 10324,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_EDIT_CHOICE_REPEAT
    { 482, 2406,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_EDIT_STATIC_NUP
    { 483, 2409,  48, 0, 10326,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_EDIT_CHOICE_NUP_KIND
    { 484, 2430,  22, 0, 10327,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_EDIT_CHOICE_NUP_LINE
    { 485, 2085,  47, 0, 10328,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_EDIT_CHOICE_NUP_TYPE
    { 486, 2086,  47, 0, 10328,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_EDIT_CHOICE_NUP_TYPE_LAND
    { 487, 2431,  22, 0, 10330,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_EDIT_CHOICE_DUPLEX
    { 488, 2432,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_EDIT_STATIC_DUPLEX
    { 489, 2087,  47, 0, 10332,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_EDIT_CHOICE_DUPLEX_TYPE
    { 490, 2433,  47, 0, 10332,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_EDIT_CHOICE_DUPLEX_TYPE_LAND
    { 491, 2088,  22, 0, 10334,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_EDIT_CHOICE_STAMP
    { 492, 2089,  48, 0, 10335,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_EDIT_CHOICE_STAMP_TYPE
    { 493, 2434,  21, 0, 10336,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_EDIT_BUTTON_STAMP
    { 494, 2435,  21, 0, 10337,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_EDIT_BUTTON_STAMP_DEL
    { 495, 2407,  21, 0, 10338,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_EDIT_BUTTON_OVERLAY
    { 496, 2436,  21, 0, 10339,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_EDIT_BUTTON_CHARSTAMP
    { 497, 2437,  21, 0, 10340,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_EDIT_BUTTON_IMAGESTAMP
    { 498, 2438,   2, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_EDIT_BMP_ILLEGALCOPY_PROTECT
    { 499, 2439,  22, 0, 10342,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_EDIT_CHOICE_ILLEGALCOPY_PROTECT
    { 500, 2440,  21, 0, 10343,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_EDIT_BUTTON_ILLEGALCOPY_PROTECT
    { 501, 2389,  61, 0, 10344,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_EDIT_EDIT_NAME
    { 502, 2072,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // ZVX_IDC_EDIT_STATIC_PRESETNAME
};
