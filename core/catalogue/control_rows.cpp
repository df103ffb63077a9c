// Generated table: regenerate it rather than editing it by hand.
// The managed controls of each page template of data/resources/pages, in template order
// {symbol, control id, kind, alias id, help id, tooltip string id, information string id,
// buddy, event code, node, item, saved window procedure, extra, flags, state, window,
// run-time flags, lock string id, lock item}; the comment gives the symbol's number and
// name. Extra records begin with their own kind.
#include "core/catalogue/control_rows.h"

namespace {

// 8 ZVX_IDC_STAMP_CHAR_EDIT_CHAR ZVX_WmFontName ZVX_IDC_STAMP_CHAR_CHOICE_FONTSTYLE ZVX_IDC_STAMP_CHAR_CHOICE_EFFECT ZVX_IDC_STAMP_CHAR_CHOICE_COLOR ZVX_IDC_STAMP_CHAR_EDIT_DENSITY ZVX_IDC_STAMP_CHAR_EDIT_ANGLE ZVX_IDC_STAMP_CHAR_EDIT_SIZE ZVX_IDC_STAMP_IMAGE_EDIT_FILE ZVX_IDC_STAMP_IMAGE_EDIT_SIZE ZVX_IDC_STAMP_CHAR_CHOICE_POSITION ZVX_IDC_STAMP_CHAR_CHOICE_TILING ZVX_IDC_STAMP_CHAR_CHOICE_OPAQUE ZVX_IDC_STAMP_CHAR_CHOICE_PAGE
constexpr WORD kExtra1002_Preview[] = {8, 915, 71, 919, 921, 923, 925, 931, 928, 948, 950, 906, 907, 908, 909};
// 4 71 1001 0 ZVX_IDC_PRESET_CHOICE_SOURCETRAY 1002 0 ZVX_IDC_PRESET_CHOICE_MEDIATYPE 1003 0 ZVX_IDC_PRESET_CHOICE_OUTPUT 1004 0 ZVX_IDC_PRESET_CHOICE_PRINTTYPE 253 ZVX_IDC_BASIC_CHOICE_SCALE ZVX_IDC_BASIC_CHOICE_SCALE_TYPE 1006 0 ZVX_IDC_BASIC_EDIT_SCALE_V 1007 0 ZVX_IDC_BASIC_EDIT_SCALE_H 1008 0 ZVX_IDC_BASIC_EDIT_SCALE 1009 ZVX_IDC_BASIC_CHOICE_COVER 0 1010 0 ZVX_IDC_COVER_CHOICE_TRAY 1011 0 ZVX_RADIOLIST_9 1145 0 ZVX_IDC_COVER_CHOICE_MEDIATYPE 1015 ZVX_IDC_BASIC_CHOICE_MARKPAPER 0 1016 0 ZVX_IDC_MARK_CHOICE_TRAY 1017 0 ZVX_RADIOLIST_10 1145 0 ZVX_IDC_MARK_CHOICE_MEDIATYPE 254 ZVX_IDC_EDIT_CHOICE_NUP ZVX_IDC_EDIT_STATIC_NUP 1201 0 ZVX_IDC_EDIT_CHOICE_NUP_KIND 1201 0 ZVX_IDC_EDIT_STATIC_NUP 1020 ZVX_IDC_EDIT_CHOICE_NUP_LINE 0 255 ZVX_IDC_EDIT_CHOICE_DUPLEX ZVX_IDC_EDIT_STATIC_DUPLEX 256 ZVX_IDC_EDIT_CHOICE_STAMP 0 1021 0 ZVX_IDC_EDIT_CHOICE_STAMP_TYPE 1022 0 ZVX_IDC_STAMP_CHAR_EDIT_CHAR 1023 0 ZVX_WmFontName 1024 0 ZVX_IDC_STAMP_CHAR_CHOICE_FONTSTYLE 1025 0 ZVX_IDC_STAMP_CHAR_CHOICE_EFFECT 1026 0 ZVX_IDC_STAMP_CHAR_CHOICE_COLOR 1027 0 ZVX_IDC_STAMP_CHAR_EDIT_DENSITY 1028 0 ZVX_IDC_STAMP_CHAR_EDIT_SIZE 1029 0 ZVX_IDC_STAMP_CHAR_EDIT_ANGLE 1030 0 ZVX_IDC_STAMP_CHAR_CHOICE_POSITION 1031 ZVX_IDC_STAMP_CHAR_CHOICE_TILING 0 1032 ZVX_IDC_STAMP_CHAR_CHOICE_OPAQUE 0 1033 ZVX_IDC_STAMP_CHAR_CHOICE_PAGE 0 1021 0 ZVX_IDC_EDIT_CHOICE_STAMP_TYPE 1030 0 ZVX_IDC_STAMP_IMAGE_CHOICE_POSITION 1034 0 ZVX_IDC_STAMP_IMAGE_EDIT_SIZE 1031 ZVX_IDC_STAMP_IMAGE_CHOICE_TILING 0 1032 ZVX_IDC_STAMP_IMAGE_CHOICE_OPAQUE 0 1033 ZVX_IDC_STAMP_IMAGE_CHOICE_PAGE 0 1035 0 ZVX_IDC_EDIT_CHOICE_STAMP_TYPE 1036 ZVX_IDC_OVERLAY_CHOICE_FRONT 0 1033 ZVX_IDC_OVERLAY_CHOICE_PAGE 0 258 ZVX_IDC_FINISH_CHOICE_MARGIN 0 1037 0 0 1038 0 ZVX_HFFontName 1039 0 ZVX_IDC_HF_EDIT_SIZE 1040 ZVX_IDC_HF_CHOICE_DATE 0 1043 0 ZVX_IDC_HF_CHOICE_DATE_POS 1044 0 ZVX_IDC_HF_CHOICE_DATE_FORM 1041 ZVX_IDC_HF_CHOICE_PAGE 0 1043 0 ZVX_IDC_HF_CHOICE_PAGE_POS 1044 0 ZVX_IDC_HF_CHOICE_PAGE_FORM 1042 ZVX_IDC_HF_CHOICE_STR 0 1043 0 ZVX_IDC_HF_CHOICE_STR_POS 1044 0 ZVX_IDC_HF_CHOICE_STR_FORM 1045 0 0 1046 0 ZVX_IDC_MARGIN_CHOICE_POSITION 1047 0 ZVX_IDC_MARGIN_EDIT_MARGIN 1048 0 ZVX_IDC_MARGIN_EDIT_MARGIN 1049 0 ZVX_IDC_MARGIN_EDIT_MARGIN_TB 1050 0 ZVX_IDC_MARGIN_EDIT_MARGIN_TB 1051 0 0 1052 0 ZVX_IDC_MARGIN_EDIT_FACE_MM 1053 0 ZVX_IDC_MARGIN_EDIT_BACK_MM 257 ZVX_IDC_FINISH_CHOICE_SORT 0 1054 ZVX_IDC_OTHERS_CHOICE_DIRECTION 0 1055 ZVX_IDC_OTHERS_CHOICE_ORDER 0 1056 ZVX_IDC_OTHERS_CHOICE_REVERSAL 0 1057 ZVX_IDC_OTHERS_CHOICE_EMFSPOOL 0
constexpr WORD kExtra1007_Summary[] = {4, 71, 1001, 0, 370, 1002, 0, 368, 1003, 0, 372, 1004, 0, 389, 253, 425, 426, 1006, 0, 454, 1007, 0, 455, 1008, 0, 420, 1009, 430, 0, 1010, 0, 1027, 1011, 0, 1033, 1145, 0, 1044, 1015, 432, 0, 1016, 0, 1048, 1017, 0, 1055, 1145, 0, 1065, 254, 480, 482, 1201, 0, 483, 1201, 0, 482, 1020, 484, 0, 255, 487, 488, 256, 491, 0, 1021, 0, 492, 1022, 0, 915, 1023, 0, 71, 1024, 0, 919, 1025, 0, 921, 1026, 0, 923, 1027, 0, 925, 1028, 0, 928, 1029, 0, 931, 1030, 0, 906, 1031, 907, 0, 1032, 908, 0, 1033, 909, 0, 1021, 0, 492, 1030, 0, 939, 1034, 0, 950, 1031, 940, 0, 1032, 941, 0, 1033, 942, 0, 1035, 0, 492, 1036, 1127, 0, 1033, 1128, 0, 258, 469, 0, 1037, 0, 0, 1038, 0, 129, 1039, 0, 963, 1040, 966, 0, 1043, 0, 968, 1044, 0, 970, 1041, 971, 0, 1043, 0, 973, 1044, 0, 975, 1042, 976, 0, 1043, 0, 978, 1044, 0, 980, 1045, 0, 0, 1046, 0, 992, 1047, 0, 994, 1048, 0, 994, 1049, 0, 998, 1050, 0, 998, 1051, 0, 0, 1052, 0, 1005, 1053, 0, 1009, 257, 511, 0, 1054, 540, 0, 1055, 541, 0, 1056, 546, 0, 1057, 545, 0};
// 4 25 240 0 ZVX_IDC_USER_QUALITY_CHOICE_RESOLUTION 388 0 ZVX_IDC_USER_QUALITY_CHOICE_SMOOTHING 241 0 ZVX_IDC_USER_QUALITY_CHOICE_IMAGE 1101 ZVX_IDC_USER_QUALITY_CHOICE_CHARBLACK 0 1105 ZVX_IDC_USER_OTHERS_CHOICE_IMAGE 0 1106 ZVX_IDC_USER_OTHERS_CHOICE_APPLICATION 0 1149 ZVX_IDC_PRINTQUALITY_CHOICE_TONERSAVE_MODE ZVX_IDC_PRINTQUALITY_CHOICE_DENSITY 1202 0 0 1112 0 0 244 0 ZVX_IDC_USER_QUALITY_CHOICE_DITHERING 1114 0 ZVX_IDC_USER_QUALITY_EDIT_BRIGHTNESS 1115 0 ZVX_IDC_USER_QUALITY_EDIT_CONTRAST 1121 0 0 1122 0 0 244 0 ZVX_DitherTypeText 1114 0 ZVX_BrightnessText 1115 0 ZVX_ContrastText 1123 0 0 244 0 ZVX_DitherTypeLine 1114 0 ZVX_BrightnessLine 1115 0 ZVX_ContrastLine 1124 0 0 244 0 ZVX_DitherTypeImage 1114 0 ZVX_BrightnessImage 1115 0 ZVX_ContrastImage
constexpr WORD kExtra1020_Quality[] = {4, 25, 240, 0, 847, 388, 0, 835, 241, 0, 851, 1101, 842, 0, 1105, 889, 0, 1106, 890, 0, 1149, 570, 573, 1202, 0, 0, 1112, 0, 0, 244, 0, 853, 1114, 0, 860, 1115, 0, 863, 1121, 0, 0, 1122, 0, 0, 244, 0, 136, 1114, 0, 139, 1115, 0, 142, 1123, 0, 0, 244, 0, 137, 1114, 0, 140, 1115, 0, 143, 1124, 0, 0, 244, 0, 138, 1114, 0, 141, 1115, 0, 144};
// 1 0 0 2264 2267 2270 2273 2275 2277
constexpr WORD kExtra1038_Tones[] = {1, 0, 0, 2264, 2267, 2270, 2273, 2275, 2277};

}  // namespace

// The extern keyword matters here: a const array at namespace scope has internal linkage in C++,
// so without extern, here or on an earlier declaration, other files could not link to the table.
// The 42 rows cover 41 symbols, because symbol 383 takes two rows, control ids 2026 and 2027,
// which share help id 10120. Where a help id is set it is 10100 plus the one-based row position,
// so symbol 386 in row 24 has 10124. The exceptions are the second 383 row and spin 387, which
// repeats the id of its edit. Moving a row would break that relation.
extern const ControlRecord gControlRows1001[42] = {
    { 364, 2001,  50, 0, 10101,     0,     0, 2039,   1, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 364 ZVX_IDC_PRESET_ICONLIST
    { 365, 2048,   4, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 365 ZVX_IDC_PRESET_GROUP_COPIES
    { 366, 2003,  21, 0, 10103,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 366 ZVX_IDC_PRESET_BUTTON_CHANGE
    { 367, 2012,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 367 ZVX_IDC_PRESET_STATIC_MEDIATYPE
    { 368, 2005,  48, 0, 10105,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 368 ZVX_IDC_PRESET_CHOICE_MEDIATYPE
    { 369, 2006,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 369 ZVX_IDC_PRESET_STATIC_SOURCETRAY
    { 370, 2007,  48, 0, 10107,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 370 ZVX_IDC_PRESET_CHOICE_SOURCETRAY
    { 371, 2010,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 371 ZVX_IDC_PRESET_STATIC_OUTPUT
    { 372, 2011,  48, 0, 10109,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 372 ZVX_IDC_PRESET_CHOICE_OUTPUT
    { 373, 2004,  21, 0, 10110,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 373 ZVX_IDC_PRESET_BUTTON_INIT
    { 374, 3010,  21, 0, 10111,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 374 ZVX_IDC_PRESET_BUTTON_UTILITY
    { 375, 2014,  21, 0, 10112,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 375 ZVX_IDC_PRESET_BUTTON_VERSION
    { 376, 2016,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 376 ZVX_IDC_PRESET_STATIC_PAPERSIZE
    { 377, 2017,  48, 0, 10114,     0,     0,    0,   1, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 377 ZVX_IDC_PRESET_CHOICE_PAPERSIZE
    { 378, 2018,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 378 ZVX_IDC_PRESET_STATIC_SCALE
    { 379, 2019,  63, 0, 10116,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 379 ZVX_IDC_PRESET_EDIT_SCALE
    { 380, 2022,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 380 ZVX_IDC_PRESET_STATIC_PRINTSIZE
    { 381, 2023,  48, 0, 10118,     0,     0,    0,   1, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 381 ZVX_IDC_PRESET_CHOICE_PRINTSIZE
    { 382, 2024,   4, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 382 ZVX_IDC_PRESET_GROUP_ORIENTATION
    { 383, 2026,  41, 0, 10120,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 383 ZVX_RADIOLIST_1
    { 383, 2027,  41, 0, 10120,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 383 ZVX_RADIOLIST_1
    { 384, 2035,   2, 0,     0,     0,     0,  383,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 384 ZVX_IDC_PRESET_BMP_ORIENTATION
    { 385, 2028,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 385 ZVX_IDC_PRESET_STATIC_COPIES
    { 386, 2029,  63, 0, 10124,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 386 ZVX_IDC_PRESET_EDIT_COPIES
    { 387, 2030,  23, 0, 10124,     0,     0, 2029,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 387 ZVX_IDC_PRESET_SPIN_COPIES
    { 388, 2031,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 388 ZVX_IDC_PRESET_STATIC_PRINTTYPE
    { 389, 2032,  48, 0, 10127,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 389 ZVX_IDC_PRESET_CHOICE_PRINTTYPE
    { 390, 2033,  21, 0, 10128,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 390 ZVX_IDC_PRESET_BUTTON_PRINTTYPE
    { 391, 2034,  21, 0, 10129,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 391 ZVX_IDC_PRESET_BUTTON_DEFAULT
    { 392, 2040,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 392 ZVX_IDC_PRESET_STATIC_COLOR
    { 393, 2042,  48, 0, 10131,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 393 ZVX_IDC_PRESET_CHOICE_COLOR
    { 394, 2043,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 394 ZVX_IDC_PRESET_STATIC_SCALE_V
    { 395, 2044,  63, 0, 10133,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 395 ZVX_IDC_PRESET_EDIT_SCALE_V
    { 396, 2045,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 396 ZVX_IDC_PRESET_STATIC_SCALE_H
    { 397, 2046,  63, 0, 10135,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 397 ZVX_IDC_PRESET_EDIT_SCALE_H
    { 398, 2047,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 398 ZVX_IDC_PRESET_STATIC_PRESETNAME
    { 399, 2408,  61, 0, 10137,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 399 ZVX_IDC_PRESET_EDIT_PRESETNAME
    { 400, 2002,  21, 0, 10138,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 400 ZVX_IDC_PRESET_BUTTON_MAINTENANCE
    { 401, 2049,   2, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 401 ZVX_IDC_PRESET_BMP_COLOR
    { 402, 2050,   2, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 402 ZVX_IDC_PRESET_BMP_PAPERSIZE
    { 403, 2051,   2, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 403 ZVX_IDC_PRESET_BMP_PRINTSIZE
    { 404, 2052,   2, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 404 ZVX_IDC_PRESET_BMP_ARROW_SCALE
};

// Symbol 408 points at kExtra1002_Preview, whose leading 8 is the record's kind and whose other
// fourteen words are symbol numbers. Their rows are on other pages: 915 and 919 are in
// gControlRows1022, 948 and 950 in gControlRows1023. The pointer carries no length, so a reader
// has to know the extent from the record kind, and adding a symbol there affects that reader too.
// Help ids run with the rows up to symbol 416, row 12 with 10212, then skip one number, so symbol
// 420 in row 16 has 10217. Take them from the row, not from its position.
extern const ControlRecord gControlRows1002[54] = {
    { 405, 2036,  48, 0, 10201,     0,     0,    0,   1, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 405 ZVX_IDC_BASIC_CHOICE_PRESETNAME
    { 406, 2037,  21, 0, 10202,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 406 ZVX_IDC_BASIC_BUTTON_MAINTENANCE
    { 407, 2038,  21, 0, 10203,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 407 ZVX_IDC_BASIC_BUTTON_PRESETSAVE
    { 408, 2039,   2, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, kExtra1002_Preview, 0x00000000, 0, nullptr, 0,     0,     0},  // 408 ZVX_IDC_BASIC_STATIC_PREVIEW
    { 409, 2040,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 409 ZVX_IDC_BASIC_STATIC_PRINT_TYPE
    { 410, 2041,  48, 0, 10206,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 410 ZVX_IDC_BASIC_CHOICE_PRINT_TYPE
    { 411, 2042,  21, 0, 10207,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 411 ZVX_IDC_BASIC_BUTTON_PRINT_TYPE
    { 412, 2043,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 412 ZVX_IDC_BASIC_STATIC_COLOR
    { 413, 2044,  48, 0, 10209,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 413 ZVX_IDC_BASIC_CHOICE_COLOR
    { 414, 2045,   2, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 414 ZVX_IDC_BASIC_BMP_COLOR
    { 415, 2016,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 415 ZVX_IDC_BASIC_STATIC_PAPERSIZE
    { 416, 2017,  48, 0, 10212,     0,     0,    0,   1, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 416 ZVX_IDC_PRESET_CHOICE_PAPERSIZE2
    { 417, 2046,   2, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 417 ZVX_IDC_BASIC_BMP_PAPERSIZE
    { 418, 2047,   2, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 418 ZVX_IDC_BASIC_BMP_ARROW_SCALE
    { 419, 2048,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 419 ZVX_IDC_BASIC_STATIC_SCALE
    { 420, 2049,  63, 0, 10217,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 420 ZVX_IDC_BASIC_EDIT_SCALE
    { 421, 2050,  23, 0, 10217,     0,     0, 2049,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 421 ZVX_IDC_BASIC_SPIN_SCALE
    { 422, 2052,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 422 ZVX_IDC_BASIC_STATIC_PRINTSIZE
    { 423, 2053,  48, 0, 10220,     0,     0,    0,   1, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 423 ZVX_IDC_BASIC_CHOICE_PRINTSIZE
    { 424, 2054,   2, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 424 ZVX_IDC_BASIC_BMP_PRINTSIZE
    { 425, 2055,  22, 0, 10222,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 425 ZVX_IDC_BASIC_CHOICE_SCALE
    { 426, 2070,  48, 0, 10223,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 426 ZVX_IDC_BASIC_CHOICE_SCALE_TYPE
    { 427, 2067,   2, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 427 ZVX_IDC_BASIC_BMP_PRINTER
    { 428, 3203,   2, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 428 ZVX_IDC_BASIC_BMP_EXTENSIONS
    { 429, 2059,  21, 0, 10226,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 429 ZVX_IDC_BASIC_BUTTON_EXTENSIONS
    { 430, 2060,  22, 0, 10227,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 430 ZVX_IDC_BASIC_CHOICE_COVER
    { 431, 2061,  21, 0, 10228,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 431 ZVX_IDC_BASIC_BUTTON_COVER
    { 432, 2062,  22, 0, 10229,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 432 ZVX_IDC_BASIC_CHOICE_MARKPAPER
    { 433, 2063,  21, 0, 10230,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 433 ZVX_IDC_BASIC_BUTTON_MARKPAPER
    { 434, 2064,  21, 0, 10231,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 434 ZVX_IDC_BASIC_BUTTON_VERSION
    { 435, 2024,   4, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 435 ZVX_IDC_BASIC_GROUP_ORIENTATION
    { 436, 2026,  41, 0, 10233,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 436 ZVX_RADIOLIST_2
    { 436, 2027,  41, 0, 10233,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 436 ZVX_RADIOLIST_2
    { 437, 2002,   4, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 437 ZVX_IDC_BASIC_GROUP_COPIES
    { 438, 2035,   2, 0,     0,     0,     0,  436,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 438 ZVX_IDC_BASIC_BMP_ORIENTATION
    { 439, 2028,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 439 ZVX_IDC_BASIC_STATIC_COPIES
    { 440, 2029,  63, 0, 10238,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 440 ZVX_IDC_BASIC_EDIT_COPIES
    { 441, 2030,  23, 0, 10238,     0,     0, 2029,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 441 ZVX_IDC_BASIC_SPIN_COPIES
    { 442, 2057,  22, 0, 10240,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 442 ZVX_IDC_BASIC_CHOICE_CENTERING
    { 443, 2004,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 443 ZVX_IDC_BASIC_STATIC_MEDIATYPE
    { 444, 2005,  48, 0, 10242,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 444 ZVX_IDC_BASIC_CHOICE_MEDIATYPE
    { 445, 2006,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 445 ZVX_IDC_BASIC_STATIC_SOURCETRAY
    { 446, 2007,  48, 0, 10244,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 446 ZVX_IDC_PRESET_CHOICE_SOURCETRAY2
    { 447, 2065,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 447 ZVX_IDC_BASIC_STATIC_OUTPUT
    { 448, 2066,  48, 0, 10246,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 448 ZVX_IDC_BASIC_CHOICE_OUTPUT
    { 449, 2034,  21, 0, 10247,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 449 ZVX_IDC_BASIC_BUTTON_DEFAULT
    { 450, 2068,   2, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 450 ZVX_IDC_BASIC_BMP_INPUT
    { 451, 2069,   2, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 451 ZVX_IDC_BASIC_BMP_OUTPUT
    { 452, 2056,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 452 ZVX_IDC_BASIC_STATIC_SCALE_V
    { 453, 2071,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 453 ZVX_IDC_BASIC_STATIC_SCALE_H
    { 454, 2419,  63, 0, 10252,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 454 ZVX_IDC_BASIC_EDIT_SCALE_V
    { 455, 2421,  63, 0, 10253,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 455 ZVX_IDC_BASIC_EDIT_SCALE_H
    { 456, 2388,  61, 0, 10254,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 456 ZVX_IDC_BASIC_EDIT_NAME
    { 457, 2072,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 457 ZVX_IDC_BASIC_STATIC_PRESETNAME
};

// One row per symbol, 458 to 502, so a symbol's zero-based index is the symbol minus 458; symbol
// 484 is at index 26. Help ids follow the same count from 10301, giving 10327 for that row.
// Symbols 486 and 490 are the exceptions: each repeats the help id of the row before it, 10328 and
// 10332, so the two forms of one choice lead to the same help topic. Symbol 461 has control id
// 2039, as symbol 408 does on page 1002, but its extra pointer is null, so the symbol list belongs
// to page 1002 alone.
extern const ControlRecord gControlRows1003[45] = {
    { 458, 2078,  48, 0, 10301,     0,     0,    0,   1, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 458 ZVX_IDC_EDIT_CHOICE_PRESETNAME
    { 459, 2079,  21, 0, 10302,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 459 ZVX_IDC_EDIT_BUTTON_MAINTENANCE
    { 460, 2080,  21, 0, 10303,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 460 ZVX_IDC_EDIT_BUTTON_PRESETSAVE
    { 461, 2039,   2, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 461 ZVX_IDC_BASIC_STATIC_PREVIEW2
    { 462, 2093,  21, 0, 10305,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 462 ZVX_IDC_EDIT_BUTTON_DEFAULT
    { 463, 2081,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 463 ZVX_IDC_EDIT_STATIC_MARGIN_POSITION
    { 464, 2082,  63, 0, 10307,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 464 ZVX_IDC_EDIT_EDIT_MARGIN
    { 465, 2409,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 465 ZVX_IDC_EDIT_STATIC_SHIFT_Y
    { 466, 2084,  63, 0, 10309,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 466 ZVX_IDC_EDIT_EDIT_SHIFT_Y
    { 467, 2434,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 467 ZVX_IDC_EDIT_STATIC_NUP_TERM
    { 468, 2436,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 468 ZVX_IDC_EDIT_STATIC_DUPLEX_TERM
    { 469, 2437,  22, 0, 10312,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 469 ZVX_IDC_FINISH_CHOICE_MARGIN
    { 470, 2441,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 470 ZVX_IDC_EDIT_STATIC_MARGIN_FACE
    { 471, 2470,  63, 0, 10314,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 471 ZVX_IDC_EDIT_EDIT_MARGIN_FACE
    { 472, 2094,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 472 ZVX_IDC_EDIT_STATIC_MARGIN_BACK
    { 473, 2602,  63, 0, 10316,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 473 ZVX_IDC_EDIT_EDIT_MARGIN_BACK
    { 474, 2401,  21, 0, 10317,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 474 ZVX_IDC_FINISH_BUTTON_MARGIN
    { 475, 2016,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 475 ZVX_IDC_EDIT_STATIC_PAPERSIZE
    { 476, 2402,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 476 ZVX_IDC_EDIT_STATUS_PAPERSIZE
    { 477, 2047,   2, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 477 ZVX_IDC_EDIT_BMP_ARROW_SCALE
    { 478, 2052,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 478 ZVX_IDC_EDIT_STATIC_PRINTSIZE
    { 479, 2403,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 479 ZVX_IDC_EDIT_STATUS_PRINTSIZE
    { 480, 2404,  22, 0, 10323,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 480 ZVX_IDC_EDIT_CHOICE_NUP
    { 481, 2405,  22, 0, 10324,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 481 ZVX_IDC_EDIT_CHOICE_REPEAT
    { 482, 2435,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 482 ZVX_IDC_EDIT_STATIC_NUP
    { 483, 2083,  48, 0, 10326,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 483 ZVX_IDC_EDIT_CHOICE_NUP_KIND
    { 484, 2430,  22, 0, 10327,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 484 ZVX_IDC_EDIT_CHOICE_NUP_LINE
    { 485, 2085,  47, 0, 10328,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 485 ZVX_IDC_EDIT_CHOICE_NUP_TYPE
    { 486, 2086,  47, 0, 10328,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 486 ZVX_IDC_EDIT_CHOICE_NUP_TYPE_LAND
    { 487, 2431,  22, 0, 10330,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 487 ZVX_IDC_EDIT_CHOICE_DUPLEX
    { 488, 2432,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 488 ZVX_IDC_EDIT_STATIC_DUPLEX
    { 489, 2087,  47, 0, 10332,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 489 ZVX_IDC_EDIT_CHOICE_DUPLEX_TYPE
    { 490, 2433,  47, 0, 10332,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 490 ZVX_IDC_EDIT_CHOICE_DUPLEX_TYPE_LAND
    { 491, 2088,  22, 0, 10334,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 491 ZVX_IDC_EDIT_CHOICE_STAMP
    { 492, 2089,  48, 0, 10335,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 492 ZVX_IDC_EDIT_CHOICE_STAMP_TYPE
    { 493, 2090,  21, 0, 10336,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 493 ZVX_IDC_EDIT_BUTTON_STAMP
    { 494, 2406,  21, 0, 10337,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 494 ZVX_IDC_EDIT_BUTTON_STAMP_DEL
    { 495, 2407,  21, 0, 10338,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 495 ZVX_IDC_EDIT_BUTTON_OVERLAY
    { 496, 2091,  21, 0, 10339,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 496 ZVX_IDC_EDIT_BUTTON_CHARSTAMP
    { 497, 2092,  21, 0, 10340,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 497 ZVX_IDC_EDIT_BUTTON_IMAGESTAMP
    { 498, 2928,   2, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 498 ZVX_IDC_EDIT_BMP_ILLEGALCOPY_PROTECT
    { 499, 2929,  22, 0, 10342,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 499 ZVX_IDC_EDIT_CHOICE_ILLEGALCOPY_PROTECT
    { 500, 2974,  21, 0, 10343,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 500 ZVX_IDC_EDIT_BUTTON_ILLEGALCOPY_PROTECT
    { 501, 2389,  61, 0, 10344,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 501 ZVX_IDC_EDIT_EDIT_NAME
    { 502, 2072,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 502 ZVX_IDC_EDIT_STATIC_PRESETNAME
};

// Control ids have meaning only together with a page. Ids 2090 to 2094 belong here to symbols 511
// to 515, while in gControlRows1003 the same five numbers belong to symbols 493, 496, 497, 462 and
// 472. A search by control id must therefore stay inside one table. Spin 515 has buddy 2093, the
// control id of edit 514 in this table, and shares that edit's help id 10413. Symbol 506 has help
// id 10404 although it is of kind 2, the kind that has no help id on pages 1001 to 1003.
extern const ControlRecord gControlRows1004[30] = {
    { 503, 2095,  48, 0, 10401,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 503 ZVX_IDC_FINISH_CHOICE_PRESETNAME
    { 504, 2096,  21, 0, 10402,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 504 ZVX_IDC_FINISH_BUTTON_MAINTENANCE
    { 505, 2097,  21, 0, 10403,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 505 ZVX_IDC_FINISH_BUTTON_PRESETSAVE
    { 506, 2039,   2, 0, 10404,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 506 ZVX_IDC_BASIC_STATIC_PREVIEW3
    { 507, 2107,  21, 0, 10405,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 507 ZVX_IDC_FINISH_BUTTON_DEFAULT
    { 508, 2104,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 508 ZVX_IDC_FINISH_STATIC_STAPLE_TERM
    { 509, 2105,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 509 ZVX_IDC_FINISH_STATIC_PUNCH_TERM
    { 510, 2896,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 510 ZVX_IDC_FINISH_STATIC_Z_FOLD_TERM
    { 511, 2090,  22, 0, 10410,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 511 ZVX_IDC_FINISH_CHOICE_SORT
    { 512, 2091,  22, 0, 10411,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 512 ZVX_IDC_FINISH_CHOICE_SEPARATIONSHEET
    { 513, 2092,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 513 ZVX_IDC_FINISH_STATIC_SEPARATIONSHEETCYCLE
    { 514, 2093,  63, 0, 10413,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 514 ZVX_IDC_FINISH_EDIT_SEPARATIONSHEETCYCLE
    { 515, 2094,  23, 0, 10413,     0,     0, 2093,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 515 ZVX_IDC_FINISH_SPIN_SEPARATIONSHEETCYCLE
    { 516, 2099,  22, 0, 10415,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 516 ZVX_IDC_FINISH_CHOICE_STAPLE
    { 517, 2106,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 517 ZVX_IDC_FINISH_STATIC_STAPLE
    { 518, 2100,  47, 0, 10417,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 518 ZVX_IDC_FINISH_CHOICE_STAPLE_TYPE
    { 519, 2101,  47, 0, 10417,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 519 ZVX_IDC_FINISH_CHOICE_STAPLE_TYPE_LAND
    { 520, 2098,  22, 0, 10419,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 520 ZVX_IDC_FINISH_CHOICE_PUNCH
    { 521, 2108,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 521 ZVX_IDC_FINISH_STATIC_PUNCH
    { 522, 2102,  47, 0, 10421,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 522 ZVX_IDC_FINISH_CHOICE_PUNCH_TYPE
    { 523, 2103,  47, 0, 10421,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 523 ZVX_IDC_FINISH_CHOICE_PUNCH_TYPE_LAND
    { 524, 2893,  22, 0, 10423,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 524 ZVX_IDC_FINISH_CHOICE_Z_FOLD
    { 525, 2894,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 525 ZVX_IDC_FINISH_STATIC_Z_FOLD
    { 526, 2895,  47, 0, 10425,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 526 ZVX_IDC_FINISH_CHOICE_Z_FOLD_TYPE
    { 527, 2897,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 527 ZVX_IDC_FINISH_STATIC_SEPARATE_LINE
    { 528, 2898,  22, 0, 10427,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 528 ZVX_IDC_FINISH_CHOICE_PRINTERSTAMP
    { 529, 2899,  22, 0, 10428,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 529 ZVX_IDC_FINISH_CHOICE_FOLDING
    { 530, 2900,  21, 0, 10429,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 530 ZVX_IDC_FINISH_BUTTON_FOLDING
    { 531, 2390,  61, 0, 10430,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 531 ZVX_IDC_FINISH_EDIT_NAME
    { 532, 2088,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 532 ZVX_IDC_FINISH_STATIC_PRESETNAME
};

// Help ids are 10500 plus the one-based row position wherever one is set; symbol 546 in row 14 has
// 10514. The kind 1 rows, symbols 549 and 552, keep 0 and leave their numbers, 10517 and 10520,
// unused. The last four triples of kExtra1007_Summary name symbols from this table, 540, 541, 546
// and 545 in that order, so the summary on page 1007 depends on these symbol numbers staying as
// they are. The order there is not the row order here: 546 comes before 545 in the triples but
// after it in the table.
extern const ControlRecord gControlRows1005[20] = {
    { 533, 2109,  48, 0, 10501,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 533 ZVX_IDC_OTHERS_CHOICE_PRESETNAME
    { 534, 2114,  21, 0, 10502,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 534 ZVX_IDC_OTHERS_BUTTON_MAINTENANCE
    { 535, 2115,  21, 0, 10503,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 535 ZVX_IDC_OTHERS_BUTTON_PRESETSAVE
    { 536, 2039,   2, 0, 10504,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 536 ZVX_IDC_BASIC_STATIC_PREVIEW4
    { 537, 2116,  21, 0, 10505,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 537 ZVX_IDC_OTHERS_BUTTON_DEFAULT
    { 538, 2111,  22, 0, 10506,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 538 ZVX_IDC_OTHERS_CHOICE_INDEX_ROTATION
    { 539, 2112,  22, 0, 10507,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 539 ZVX_IDC_OTHERS_CHOICE_INDEX
    { 540, 2113,  22, 0, 10508,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 540 ZVX_IDC_OTHERS_CHOICE_DIRECTION
    { 541, 2110,  22, 0, 10509,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 541 ZVX_IDC_OTHERS_CHOICE_ORDER
    { 542, 2117,  22, 0, 10510,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 542 ZVX_IDC_OTHERS_CHOICE_APPLICATIONSORT
    { 543, 2118,  22, 0, 10511,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 543 ZVX_IDC_OTHERS_CHOICE_JAMBACKUPOFF
    { 544, 2119,  22, 0, 10512,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 544 ZVX_IDC_OTHERS_CHOICE_FACE_UP
    { 545, 2478,  22, 0, 10513,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 545 ZVX_IDC_OTHERS_CHOICE_EMFSPOOL
    { 546, 2121,  22, 0, 10514,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 546 ZVX_IDC_OTHERS_CHOICE_REVERSAL
    { 547, 2123,  22, 0, 10515,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 547 ZVX_IDC_OTHERS_CHOICE_SPACE
    { 548, 2124,  21, 0, 10516,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 548 ZVX_IDC_OTHERS_BUTTON_SAVE_RESTORE
    { 549, 2125,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 549 ZVX_IDC_OTHERS_STATIC_EMULATION
    { 550, 2126,  48, 0, 10518,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 550 ZVX_IDC_OTHERS_CHOICE_EMULATION
    { 551, 2391,  61, 0, 10519,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 551 ZVX_IDC_OTHERS_EDIT_NAME
    { 552, 2108,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 552 ZVX_IDC_OTHERS_STATIC_PRESETNAME
};

// Three symbols own several rows: 560 has eight, 565 and 569 have three each, so 28 symbols fill
// 39 rows. A lookup that stops at the first row with symbol 560 sees control id 2122 and misses
// the other seven. The buddy column holds two sorts of number here. Symbols 554, 555, 556, 557,
// 558 and 577 name one control id of group 560, for example 2481 for symbol 556, while symbol 562
// holds 565, the symbol of a whole group. Changing a control id in group 560 means changing the
// matching buddy as well.
extern const ControlRecord gControlRows1006[39] = {
    { 553, 2151,   4, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 553 ZVX_IDC_PRINTQUALITY_GROUP_PRINTMODE
    { 554, 2152,   2, 0, 10602,     0,     0, 2122,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 554 ZVX_IDC_PRINTQUALITY_BMP_STANDARD
    { 555, 2135,   2, 0, 10603,     0,     0, 2126,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 555 ZVX_IDC_PRINTQUALITY_BMP_PHOTO
    { 556, 2155,   2, 0, 10604,     0,     0, 2481,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 556 ZVX_IDC_PRINTQUALITY_BMP_TONERSAVE
    { 557, 2137,   2, 0, 10605,     0,     0, 2127,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 557 ZVX_IDC_PRINTQUALITY_BMP_DTP
    { 558, 2138,   2, 0, 10606,     0,     0, 2128,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 558 ZVX_IDC_PRINTQUALITY_BMP_CAD
    { 559, 2139,   2, 0, 10607,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 559 ZVX_IDC_PRINTQUALITY_BMP_POP
    { 560, 2122,  41, 0, 10608,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 560 ZVX_RADIOLIST_3
    { 560, 2126,  41, 0, 10608,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 560 ZVX_RADIOLIST_3
    { 560, 2977,  41, 0, 10608,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 560 ZVX_RADIOLIST_3
    { 560, 2481,  41, 0, 10608,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 560 ZVX_RADIOLIST_3
    { 560, 2127,  41, 0, 10608,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 560 ZVX_RADIOLIST_3
    { 560, 2128,  41, 0, 10608,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 560 ZVX_RADIOLIST_3
    { 560, 2565,  41, 0, 10608,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 560 ZVX_RADIOLIST_3
    { 560, 2883,  41, 0, 10608,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 560 ZVX_RADIOLIST_3
    { 561, 2140,   4, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 561 ZVX_IDC_PRINTQUALITY_GROUP_PRINT_BALANCE
    { 562, 2141,   2, 0, 10610,     0,     0,  565,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 562 ZVX_IDC_PRINTQUALITY_BMP_PRINT_BALANCE
    { 563, 2142,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 563 ZVX_IDC_PRINTQUALITY_STATIC_MEDIATYPE
    { 564, 2143,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 564 ZVX_IDC_PRINTQUALITY_STATIC_MEDIATYPE_TYPE
    { 565, 3169,  41, 0, 10613,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 565 ZVX_RADIOLIST_32
    { 565, 3170,  41, 0, 10613,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 565 ZVX_RADIOLIST_32
    { 565, 3171,  41, 0, 10613,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 565 ZVX_RADIOLIST_32
    { 566, 2144,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 566 ZVX_IDC_PRINTQUALITY_HELP
    { 567, 2145,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 567 ZVX_IDC_PRINTQUALITY_HELP_PRINT_BALANCE
    { 568, 2146,   4, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 568 ZVX_IDC_PRINTQUALITY_GROUP_BALANCE
    { 569, 2131,  41, 0, 10617,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 569 ZVX_RADIOLIST_4
    { 569, 2132,  41, 0, 10617,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 569 ZVX_RADIOLIST_4
    { 569, 3197,  41, 0, 10617,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 569 ZVX_RADIOLIST_4
    { 570, 2147,  22, 0, 10620,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 570 ZVX_IDC_PRINTQUALITY_CHOICE_TONERSAVE_MODE
    { 571, 2148,  22, 0, 10621,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 571 ZVX_IDC_PRINTQUALITY_CHOICE_INKSAVE_MODE
    { 572, 2149,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 572 ZVX_IDC_PRINTQUALITY_STATIC_DENSITY
    { 573, 2150,  48, 0, 10623,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 573 ZVX_IDC_PRINTQUALITY_CHOICE_DENSITY
    { 574, 2133,  22, 0, 10624,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 574 ZVX_IDC_PRINTQUALITY_CHOICE_USER
    { 575, 2136,  21, 0, 10625,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 575 ZVX_IDC_PRINTQUALITY_BUTTON_USER
    { 576, 2153,  21, 0, 10626,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 576 ZVX_IDC_PRINTQUALITY_BUTTON_DEFAULT
    { 577, 2154,   2, 0, 10627,     0,     0, 2565,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 577 ZVX_IDC_PRINTQUALITY_BMP_SPEED
    { 578, 2134,  48, 0, 10628,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 578 ZVX_IDC_PRINTQUALITY_CHOICE_USER_TYPE
    { 579, 2156,  21, 0, 10629,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 579 ZVX_IDC_PRINTQUALITY_BUTTON_STATUS
    { 580, 2157,  48, 0, 10630,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 580 ZVX_IDC_PRINTQUALITY_CHOICE_TONERSAVE
};

// Symbol 705 points at kExtra1007_Summary. After its kind, 4, comes a count, 71, and then 71
// groups of three words, 215 words in all. The second and third word of a group are symbols or 0:
// {253, 425, 426} names two controls of page 1002, {1001, 0, 370} one of page 1001. The count has
// to change with the groups, since the pointer has no length. Row order is not symbol order here.
// Help ids count just the rows that have one, so symbol 699 in row 5 has 10704, after the kind 1
// row 698 with 0.
extern const ControlRecord gControlRows1007[14] = {
    { 693, 2139,  50, 0, 10701,     0,     0,    0,   1, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 693 ZVX_IDC_MAINTENANCE_ICONLIST
    { 703, 2143,  21, 0, 10702,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 703 ZVX_IDC_MAINTENANCE_BUTTON_MOVEBACK
    { 704, 2144,  21, 0, 10703,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 704 ZVX_IDC_MAINTENANCE_BUTTON_MOVENEXT
    { 698, 2147,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 698 ZVX_IDC_MAINTENANCE_STATIC_PRESETNAME
    { 699, 2145,  61, 0, 10704,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 699 ZVX_IDC_MAINTENANCE_EDIT_PRESETNAME
    { 706, 2146,  61, 0, 10705,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 706 ZVX_IDC_MAINTENANCE_EDIT_HELP
    { 694, 2149,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 694 ZVX_IDC_MAINTENANCE_STATIC_STATUS
    { 705, 2148,  61, 0, 10706,     0,     0,    0,   0, nullptr, nullptr, 0, kExtra1007_Summary, 0x00000000, 0, nullptr, 0,     0,     0},  // 705 ZVX_IDC_MAINTENANCE_STATUS
    { 697, 2705,  21, 0, 10707,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 697 ZVX_IDC_MAINTENANCE_BUTTON_PRESET_SAVE
    { 700, 2142,  21, 0, 10708,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 700 ZVX_IDC_MAINTENANCE_BUTTON_PRESET_LOAD
    { 696, 2140,  21, 0, 10709,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 696 ZVX_IDC_MAINTENANCE_BUTTON_PRESET_DELETE
    { 695, 2141,  21, 0, 10710,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 695 ZVX_IDC_MAINTENANCE_BUTTON_REFRESH
    { 701,    8,  21, 0, 10711,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 701 ZVX_IDD_MAINTENANCE_CLOSE
    { 702,    9,  21, 0, 10712,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 702 ZVX_IDD_MAINTENANCE_HELP
};

// Symbols 665 to 669 and control ids 2375 to 2379 rise together, so for this page the control id
// is the symbol plus 1710; symbol 668 gives 2378. That is a property of these five rows and not a
// rule of the catalogue, since most tables mix ranges. Help ids are 10800 plus the row position,
// and kind 1 symbol 667 in row 3 keeps 0, which leaves 10803 unused. None of the rows has control
// id 1, 2 or 9, so this table lists no OK, Cancel or Help button for the page.
extern const ControlRecord gControlRows1008[5] = {
    { 665, 2375,  22, 0, 10801,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 665 ZVX_IDC_USERCODE_CHOICE_SERVER
    { 666, 2376,  22, 0, 10802,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 666 ZVX_IDC_USERCODE_CHOICE_USERCODE
    { 667, 2377,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 667 ZVX_IDC_USERCODE_STATIC_USERCODE
    { 668, 2378,  61, 0, 10804,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 668 ZVX_IDC_USERCODE_EDIT_USERCODE
    { 669, 2379,  21, 0, 10805,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 669 ZVX_IDC_USERCODE_BUTTON_CHANGE
};

// The last three rows use the standard Windows command ids: 1 is IDOK, 2 is IDCANCEL and 9 is
// IDHELP. Many pages repeat those ids, so the symbol, here 662, 663 and 664, is what tells one
// page's OK button from another's. The kind 47 rows, symbols 658 and 660, have control ids 2385
// and 2384, and gControlRows4004 gives the same two ids to symbols 880 and 884. Help ids are 10900
// plus the row position where set, so symbol 661 in row 7 has 10907.
extern const ControlRecord gControlRows1009[10] = {
    { 655, 2380,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 655 ZVX_IDC_TTF_STATIC_LIST
    { 656, 2381,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 656 ZVX_IDC_TTF_STATIC_DEVICE
    { 657, 2383,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 657 ZVX_IDC_TTF_SELECT_TTF
    { 658, 2385,  47, 0, 10904,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 658 ZVX_IDC_TTF_CHOICE_TTF
    { 659, 2382,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 659 ZVX_IDC_TTF_STATIC_TTF
    { 660, 2384,  47, 0, 10906,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 660 ZVX_IDC_TTF_CHOICE_DEVICEFONT
    { 661, 2386,  21, 0, 10907,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 661 ZVX_IDC_TTF_BUTTON_DEFAULT
    { 662,    1,  21, 0, 10908,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 662 ZVX_IDD_TTF_OK
    { 663,    2,  21, 0, 10909,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 663 ZVX_IDD_TTF_CANCEL
    { 664,    9,  21, 0, 10910,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 664 ZVX_IDD_TTF_HELP
};

// Three kind 2 rows name a control through their buddy column by control id: 593 holds 2877, the
// id of symbol 594, and 614 and 615 hold 2514 and 2515, the two rows of symbol 616. Row 593 also
// takes the help id of its buddy, 11014, so 11013 is not used. Symbol 626 appears in
// gControlRows1019 too, with the same control id 2241 but help id 0, so the symbol does not pick a
// table by itself. Symbol 618 has control id 2112, which on page 1005 belongs to symbol 539.
extern const ControlRecord gControlRows1010[49] = {
    { 581, 2550,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 581 ZVX_IDC_INIT_STATIC_PRINTAREA
    { 582, 2551,   4, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 582 ZVX_IDC_INIT_GROUP_SHOWTYPE
    { 583, 2152,  48, 0, 11003,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 583 ZVX_IDC_INIT_CHOICE_PRINTAREA
    { 584, 2553,  22, 0, 11004,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 584 ZVX_IDC_INIT_CHOICE_NEAR_STANDARD_SIZE
    { 585, 2570,  21, 0, 11005,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 585 ZVX_IDC_INIT_BUTTON_USERCODE
    { 586, 2555,  21, 0, 11006,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 586 ZVX_IDC_INIT_BUTTON_AUTHENTICATION
    { 587, 2556,  21, 0, 11007,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 587 ZVX_IDC_INIT_BUTTON_ROTATION
    { 588, 2557,  21, 0, 11008,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 588 ZVX_IDC_INIT_BUTTON_COMMAND
    { 589, 2558,  21, 0, 11009,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 589 ZVX_IDC_INIT_BUTTON_SORT
    { 590, 2559,  21, 0, 11010,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 590 ZVX_IDC_INIT_BUTTON_PRINTPOST
    { 591, 2560,  21, 0, 11011,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 591 ZVX_IDC_INIT_BUTTON_MULTITRAY_ORIENTATION
    { 592, 2561,  21, 0, 11012,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 592 ZVX_IDC_INIT_BUTTON_PAPER_POS
    { 593, 2562,   2, 0, 11014,     0,     0, 2877,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 593 ZVX_IDC_INIT_BMP_A4FIT
    { 594, 2877,  22, 0, 11014,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 594 ZVX_IDC_INIT_CHOICE_A4FIT
    { 595, 2564,  21, 0, 11015,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 595 ZVX_IDC_INIT_BUTTON_ACTION
    { 596, 2554,  21, 0, 11016,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 596 ZVX_IDC_INIT_BUTTON_FREESIZE
    { 597, 2159,   4, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 597 ZVX_IDC_INIT_GROUP_OPTION
    { 598, 2572,   2, 0, 11018,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 598 ZVX_IDC_INIT_BMP_PRINTER
    { 599, 2573,   2, 0, 11019,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 599 ZVX_IDC_INIT_BMP_EXTENSIONS
    { 600, 2574,  21, 0, 11020,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 600 ZVX_IDC_INIT_BUTTON_EXTENSIONS
    { 601, 2160,  21, 0, 11021,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 601 ZVX_IDC_INIT_BUTTON_OPTION
    { 602,    1,  21, 0, 11022,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 602 ZVX_IDD_DIALOG_INIT_OK
    { 603, 2576,  21, 0, 11023,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 603 ZVX_IDC_INIT_BUTTON_MIDFILES
    { 604,    2,  21, 0, 11024,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 604 ZVX_IDD_DIALOG_INIT_CANCEL
    { 605, 2577,  21, 0, 11025,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 605 ZVX_IDC_INIT_BUTTON_DEFAULT
    { 606, 2578,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 606 ZVX_IDC_INIT_STATIC_RAMTYPE
    { 607, 2579,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 607 ZVX_IDC_INIT_STATIC_TOTALRAM
    { 608, 2580,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 608 ZVX_IDC_INIT_STATIC_OPTIONRAM
    { 609, 2581,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 609 ZVX_IDC_INIT_STATIC_OPTIONRAM_TYPE
    { 610, 2582,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 610 ZVX_IDC_INIT_STATIC_OPTIONRAM_SUB
    { 611, 2538,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 611 ZVX_IDC_INIT_STATIC_TRAY4
    { 612, 2539,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 612 ZVX_IDC_INIT_STATIC_LCTTRAY
    { 613, 2540,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 613 ZVX_IDC_INIT_STATIC_MANUALTRAY
    { 614, 2583,   2, 0, 11034,     0,     0, 2514,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 614 ZVX_IDC_INIT_BMP_SHOWTYPE_PRESET
    { 615, 2584,   2, 0, 11035,     0,     0, 2515,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 615 ZVX_IDC_INIT_BMP_SHOWTYPE_TAB
    { 616, 2514,  41, 0, 11036,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 616 ZVX_RADIOLIST_12
    { 616, 2515,  41, 0, 11036,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 616 ZVX_RADIOLIST_12
    { 617,    9,  21, 0, 11038,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 617 ZVX_IDD_DIALOG_INIT_HELP
    { 618, 2112,  21, 0, 11039,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 618 ZVX_IDC_OTHERS_BUTTON_VERSION
    { 619, 2410,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 619 ZVX_IDC_INIT_STATIC_TRAY1
    { 620, 2411,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 620 ZVX_IDC_INIT_STATIC_MULTITRAY
    { 621, 2770,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 621 ZVX_IDC_INIT_STATIC_TRAY5
    { 622, 2566,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 622 ZVX_IDC_INIT_STATIC_NTRAY5
    { 623, 2412,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 623 ZVX_IDC_INIT_STATIC_TRAY2
    { 624, 2413,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 624 ZVX_IDC_INIT_STATIC_TRAY3
    { 625, 2586,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 625 ZVX_IDC_PRINTTYPE_STATIC_USERID
    { 626, 2241,  61, 0, 11047,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 626 ZVX_IDC_PRINTTYPE_EDIT_USERID
    { 627, 2588,  61, 0, 11048,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 627 ZVX_IDC_PRINTTYPE_EDIT_USERID_PROOF
    { 628, 2589,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 628 ZVX_IDC_INIT_STATIC_BORDER
};

// Symbols 646 and 650 are pictures tied to one choice each: their buddies 2173 and 2175 are the
// control ids of the two rows of symbol 647. The buddy 2173 also stands before its target in the
// table, so code that resolves buddies while walking the rows once would meet 646 before the row
// it names. Symbol 653 has event code 250 where the other rows here have 0. Symbol 640 has kind
// 105, used by no other row of this table. Help ids are 11100 plus the row position; the second
// 647 row repeats 11119.
extern const ControlRecord gControlRows1011[27] = {
    { 629, 2160,   2, 0, 11101,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 629 ZVX_IDC_OPTION_BMP_PRINTER
    { 630, 2161,   2, 0, 11102,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 630 ZVX_IDC_OPTION_BMP_EXTENSIONS
    { 631, 2162,  21, 0, 11103,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 631 ZVX_IDC_OPTION_BUTTON_EXTENSIONS
    { 632, 2163,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 632 ZVX_IDC_OPTION_STATIC_OPTION
    { 633, 2164,  42, 0, 11105,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 633 ZVX_IDC_OPTION_CHOICE_OPTION
    { 634, 2187,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 634 ZVX_IDC_OPTION_STATIC_TOTALRAM
    { 635, 2177,  48, 0, 11107,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 635 ZVX_IDC_OPTION_CHOICE_TOTALRAM
    { 636, 2178,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 636 ZVX_IDC_OPTION_STATIC_OPTIONRAM
    { 637, 2179,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 637 ZVX_IDC_OPTION_STATIC_OPTIONRAM_TYPE
    { 638, 2180,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 638 ZVX_IDC_OPTION_STATIC_OPTIONRAM_SUB
    { 639, 2165,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 639 ZVX_IDC_OPTION_STATIC_SOURCE
    { 640, 2166, 105, 0, 11112,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 640 ZVX_IDC_OPTION_CHOICE_SOURCE
    { 641, 2167,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 641 ZVX_IDC_OPTION_STATIC_PAPERSIZE
    { 642, 2168,  48, 0, 11114,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 642 ZVX_IDC_OPTION_CHOICE_PAPERSIZE
    { 643, 2169,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 643 ZVX_IDC_OPTION_STATIC_PAPERMEDIA
    { 644, 2170,  48, 0, 11116,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 644 ZVX_IDC_OPTION_CHOICE_PAPERMEDIA
    { 645, 2171,   4, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 645 ZVX_IDC_OPTION_GROUP_ORIENTATION
    { 646, 2172,   2, 0, 11118,     0,     0, 2173,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 646 ZVX_IDC_OPTION_BMP_PORTLAIT
    { 647, 2173,  41, 0, 11119,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 647 ZVX_RADIOLIST_5
    { 647, 2175,  41, 0, 11119,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 647 ZVX_RADIOLIST_5
    { 648,    1,  21, 0, 11121,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 648 ZVX_IDD_DIALOG_OPTION_OK
    { 649,    2,  21, 0, 11122,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 649 ZVX_IDD_DIALOG_OPTION_CANCEL
    { 650, 2174,   2, 0, 11123,     0,     0, 2175,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 650 ZVX_IDC_OPTION_BMP_LANDSCAPE
    { 651, 2176,  21, 0, 11124,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 651 ZVX_IDC_OPTION_BUTTON_DEFAULT
    { 652,    9,  21, 0, 11125,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 652 ZVX_IDD_DIALOG_OPTION_HELP
    { 653, 2182,  21, 0, 11126,     0,     0,    0, 250, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 653 ZVX_IDC_OPTION_BUTTON_VERSION
    { 654, 2551,  22, 0, 11127,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 654 ZVX_IDC_OPTION_CHOICE_TRAYLOCK
};

// Control ids 3701 to 3705 follow row order, and many other pages start again at 3701, so the same
// number names a different control on each. The symbols do not follow that order: 709 comes before
// 708, and the array must not be searched as if sorted. Both pictures, 709 and 710, have buddy
// 711. That is the symbol of the kind 48 row, whose control id is 3705, so resolving 711 as a
// control id would find nothing in this table. No row has a help id.
extern const ControlRecord gControlRows1012[8] = {
    { 707, 3701,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 707 ZVX_IDC_ROTATION_STATIC_PORTRAIT
    { 709, 3702,   2, 0,     0,     0,     0,  711,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 709 ZVX_IDC_ROTATION_BMP_ILLUSTRATION1
    { 708, 3703,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 708 ZVX_IDC_ROTATION_STATIC_LANDSCAPE
    { 710, 3704,   2, 0,     0,     0,     0,  711,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 710 ZVX_IDC_ROTATION_BMP_ILLUSTRATION2
    { 711, 3705,  48, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 711 ZVX_IDC_ROTATION_CHOICE_DIRECTION
    { 712,    1,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 712 ZVX_IDD_DIALOG_ROTATION_OK
    { 713,    2,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 713 ZVX_IDD_DIALOG_ROTATION_CANCEL
    { 714,    9,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 714 ZVX_IDD_DIALOG_ROTATION_HELP
};

// Symbol 716 has two rows, control ids 2182 and 2183, which is why six rows hold five symbols.
// Both rows repeat the symbol and the kind, and the control id is the one column that tells them
// apart. Id 2182 is also the control id of symbol 653 in gControlRows1011, so it must be looked up
// within the page. The last three rows carry the standard ids 1, 2 and 9 for OK, Cancel and Help.
// Help ids are 0 throughout, so a lookup by help id cannot lead to this page.
extern const ControlRecord gControlRows1013[6] = {
    { 715, 2366,   4, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 715 ZVX_IDC_UNIT_GROUP_UNIT
    { 716, 2182,  41, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 716 ZVX_RADIOLIST_6
    { 716, 2183,  41, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 716 ZVX_RADIOLIST_6
    { 717,    1,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 717 ZVX_IDD_DIALOG_UNIT_OK
    { 718,    2,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 718 ZVX_IDD_DIALOG_UNIT_CANCEL
    { 719,    9,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 719 ZVX_IDD_DIALOG_UNIT_HELP
};

// The three pictures 724, 725 and 726 share buddy 721, the symbol of the group, and do not name
// single rows of it. Which picture goes with which of the control ids 2184, 2185 and 2186 is
// therefore not recorded in the buddy column, unlike symbols 614 and 615 of page 1010, which name
// one control id each. Row order is the template's: symbols 724 to 727 stand before 722 and 723,
// and 728 comes last. Eleven rows hold nine symbols because 721 takes three.
extern const ControlRecord gControlRows1014[11] = {
    { 720, 3701,   4, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 720 ZVX_IDC_SORT_GROUP_SORT
    { 721, 2184,  41, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 721 ZVX_RADIOLIST_7
    { 721, 2185,  41, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 721 ZVX_RADIOLIST_7
    { 721, 2186,  41, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 721 ZVX_RADIOLIST_7
    { 724, 3702,   2, 0,     0,     0,     0,  721,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 724 ZVX_IDC_SORT_BMP_STANDARD
    { 725, 3703,   2, 0,     0,     0,     0,  721,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 725 ZVX_IDC_SORT_BMP_ROTATION
    { 726, 3704,   2, 0,     0,     0,     0,  721,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 726 ZVX_IDC_SORT_BMP_SHIFT
    { 727, 3705,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 727 ZVX_IDC_SORT_BUTTON_DEFAULT
    { 722,    1,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 722 ZVX_IDD_DIALOG_SORT_OK
    { 723,    2,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 723 ZVX_IDD_DIALOG_SORT_CANCEL
    { 728,    9,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 728 ZVX_IDD_DIALOG_SORT_HELP
};

// After the picture in row 1 come nine label and edit pairs built to one pattern. For pair n the
// label is symbol 669 + 2n with control id 2190 + 2n, and the edit is the next symbol and the next
// control id. Pair 5 gives label 679 with id 2200, and edit 680 with id 2201 and help id 11511.
// Labels keep help id 0. A tenth pair would not fit the run, since symbol 689 and the ones after
// it are the buttons. Help ids are 11500 plus the row position where set.
extern const ControlRecord gControlRows1015[23] = {
    { 670, 2191,   2, 0, 11501,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 670 ZVX_IDC_PRINTPOST_BMP_PRINTER
    { 671, 2192,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 671 ZVX_IDC_PRINTPOST_STATIC_TRAY1
    { 672, 2193,  61, 0, 11503,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 672 ZVX_IDC_PRINTPOST_EDIT_TRAYNAME1
    { 673, 2194,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 673 ZVX_IDC_PRINTPOST_STATIC_TRAY2
    { 674, 2195,  61, 0, 11505,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 674 ZVX_IDC_PRINTPOST_EDIT_TRAYNAME2
    { 675, 2196,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 675 ZVX_IDC_PRINTPOST_STATIC_TRAY3
    { 676, 2197,  61, 0, 11507,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 676 ZVX_IDC_PRINTPOST_EDIT_TRAYNAME3
    { 677, 2198,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 677 ZVX_IDC_PRINTPOST_STATIC_TRAY4
    { 678, 2199,  61, 0, 11509,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 678 ZVX_IDC_PRINTPOST_EDIT_TRAYNAME4
    { 679, 2200,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 679 ZVX_IDC_PRINTPOST_STATIC_TRAY5
    { 680, 2201,  61, 0, 11511,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 680 ZVX_IDC_PRINTPOST_EDIT_TRAYNAME5
    { 681, 2202,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 681 ZVX_IDC_PRINTPOST_STATIC_TRAY6
    { 682, 2203,  61, 0, 11513,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 682 ZVX_IDC_PRINTPOST_EDIT_TRAYNAME6
    { 683, 2204,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 683 ZVX_IDC_PRINTPOST_STATIC_TRAY7
    { 684, 2205,  61, 0, 11515,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 684 ZVX_IDC_PRINTPOST_EDIT_TRAYNAME7
    { 685, 2206,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 685 ZVX_IDC_PRINTPOST_STATIC_TRAY8
    { 686, 2207,  61, 0, 11517,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 686 ZVX_IDC_PRINTPOST_EDIT_TRAYNAME8
    { 687, 2208,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 687 ZVX_IDC_PRINTPOST_STATIC_TRAY9
    { 688, 2209,  61, 0, 11519,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 688 ZVX_IDC_PRINTPOST_EDIT_TRAYNAME9
    { 689,    1,  21, 0, 11520,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 689 ZVX_IDD_DIALOG_PRINTPOST_OK
    { 690,    2,  21, 0, 11521,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 690 ZVX_IDD_DIALOG_PRINTPOST_CANCEL
    { 691,    9,  21, 0, 11522,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 691 ZVX_IDD_DIALOG_PRINTPOST_HELP
    { 692, 2210,  21, 0, 11523,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 692 ZVX_IDC_PRINTPOST_BUTTON_DEFAULT
};

// The control ids 3701 to 3711 count the rows in order, but the symbols do not: 742 is first, 730
// second, 729 fifth. Control id minus 3701 gives the row index for the first eleven rows, while
// symbol minus 729 does not, so a lookup by symbol has to compare the column and not compute an
// index. Ten rows are of kind 22, and the other four, of kind 21, end with the standard ids 1, 2
// and 9. Symbols 729 to 742 each occur once.
extern const ControlRecord gControlRows1016[14] = {
    { 742, 3701,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 742 ZVX_IDC_ACTION_CHOICE_SECURITY
    { 730, 3702,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 730 ZVX_IDC_ACTION_CHOICE_PROOF
    { 731, 3703,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 731 ZVX_IDC_ACTION_CHOICE_STORED
    { 732, 3704,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 732 ZVX_IDC_ACTION_CHOICE_STORE_FILE
    { 729, 3705,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 729 ZVX_IDC_ACTION_CHOICE_MERGE
    { 737, 3706,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 737 ZVX_IDC_ACTION_CHOICE_REMOTE
    { 733, 3707,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 733 ZVX_IDC_ACTION_CHOICE_OVERLAY
    { 734, 3708,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 734 ZVX_IDC_ACTION_CHOICE_HOLD
    { 735, 3709,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 735 ZVX_IDC_ACTION_CHOICE_SAVE
    { 736, 3710,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 736 ZVX_IDC_ACTION_CHOICE_PRINT_AND_SAVE
    { 740, 3711,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 740 ZVX_IDC_ACTION_BUTTON_DEFAULT
    { 738,    1,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 738 ZVX_IDD_DIALOG_ACTION_OK
    { 739,    2,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 739 ZVX_IDD_DIALOG_ACTION_CANCEL
    { 741,    9,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 741 ZVX_IDD_DIALOG_ACTION_HELP
};

// Length and width each have three edit and spin pairs, and those twelve rows are the ones with
// the top bit, 0x80000000, set in the flags column. A spin's buddy is the control id of its own
// edit, one less than its own id: spin 771 has id 2393 and buddy 2392. The pairs are separate
// controls with separate symbols, so a change to one length pair, say 756 and 757, usually
// concerns 770 to 773 as well. Keep the literal unsigned and 32 bits wide, because 0x80000000 does
// not fit a signed 32-bit int.
extern const ControlRecord gControlRows1017[26] = {
    { 762, 2363,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 762 ZVX_IDC_FREESIZE_STATIC_ENTRY
    { 763, 2364,  42, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 763 ZVX_IDC_FREESIZE_CHOICE_ENTRY
    { 764, 2369,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 764 ZVX_IDC_FREESIZE_STATIC_NAME
    { 765, 2365,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 765 ZVX_IDC_FREESIZE_EDIT_NAME
    { 743, 2216,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 743 ZVX_IDC_FREESIZE_STATIC_SOURCETRAY
    { 744, 2217,  43, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 744 ZVX_IDC_FREESIZE_CHOICE_SOURCETRAY
    { 755, 2219,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 755 ZVX_IDC_FREESIZE_STATIC_LENGTH
    { 756, 2220,  63, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x80000000, 0, nullptr, 0,     0,     0},  // 756 ZVX_IDC_FREESIZE_EDIT_LENGTH_MM
    { 757, 2221,  23, 0,     0,     0,     0, 2220,   0, nullptr, nullptr, 0, nullptr, 0x80000000, 0, nullptr, 0,     0,     0},  // 757 ZVX_IDC_FREESIZE_SPIN_LENGTH_MM
    { 770, 2392,  63, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x80000000, 0, nullptr, 0,     0,     0},  // 770 ZVX_IDC_FREESIZE_EDIT_LENGTH_INCH
    { 771, 2393,  23, 0,     0,     0,     0, 2392,   0, nullptr, nullptr, 0, nullptr, 0x80000000, 0, nullptr, 0,     0,     0},  // 771 ZVX_IDC_FREESIZE_SPIN_LENGTH_INCH
    { 772, 2400,  63, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x80000000, 0, nullptr, 0,     0,     0},  // 772 ZVX_IDC_FREESIZE_EDIT_LENGTH_MISC
    { 773, 2401,  23, 0,     0,     0,     0, 2400,   0, nullptr, nullptr, 0, nullptr, 0x80000000, 0, nullptr, 0,     0,     0},  // 773 ZVX_IDC_FREESIZE_SPIN_LENGTH_MISC
    { 778, 2222,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 778 ZVX_IDC_FREESIZE_STATIC_LENGTHRANGE
    { 758, 2223,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 758 ZVX_IDC_FREESIZE_STATIC_WIDTH
    { 759, 2224,  63, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x80000000, 0, nullptr, 0,     0,     0},  // 759 ZVX_IDC_FREESIZE_EDIT_WIDTH_MM
    { 760, 2225,  23, 0,     0,     0,     0, 2224,   0, nullptr, nullptr, 0, nullptr, 0x80000000, 0, nullptr, 0,     0,     0},  // 760 ZVX_IDC_FREESIZE_SPIN_WIDTH_MM
    { 774, 2394,  63, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x80000000, 0, nullptr, 0,     0,     0},  // 774 ZVX_IDC_FREESIZE_EDIT_WIDTH_INCH
    { 775, 2395,  23, 0,     0,     0,     0, 2394,   0, nullptr, nullptr, 0, nullptr, 0x80000000, 0, nullptr, 0,     0,     0},  // 775 ZVX_IDC_FREESIZE_SPIN_WIDTH_INCH
    { 776, 2398,  63, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x80000000, 0, nullptr, 0,     0,     0},  // 776 ZVX_IDC_FREESIZE_EDIT_WIDTH_MISC
    { 777, 2399,  23, 0,     0,     0,     0, 2398,   0, nullptr, nullptr, 0, nullptr, 0x80000000, 0, nullptr, 0,     0,     0},  // 777 ZVX_IDC_FREESIZE_SPIN_WIDTH_MISC
    { 779, 2226,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 779 ZVX_IDC_FREESIZE_STATIC_WIDTHRANGE
    { 761, 2227,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 761 ZVX_IDC_FREESIZE_BUTTON_DEFAULT
    { 767,    1,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 767 ZVX_IDD_DIALOG_FREESIZE_OK
    { 768,    2,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 768 ZVX_IDD_DIALOG_FREESIZE_CANCEL
    { 769,    9,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 769 ZVX_IDD_DIALOG_FREESIZE_HELP
};

// Both meanings of the buddy column occur side by side. Pictures 781 and 785 hold 783 and 787,
// which are the symbols of the two edits. Spins 784 and 788 hold 3706 and 3709, which are the
// control ids of the same two edits. So edit 783 is reached through 783 from its picture and
// through 3706 from its spin, and the kind of the row, 2 or 23, decides which column to compare.
// Picture 792 has no buddy. Control ids 3701 to 3710 follow row order, though symbol 792 stands in
// row 2.
extern const ControlRecord gControlRows1018[13] = {
    { 780, 3701,   4, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 780 ZVX_IDC_SCALE_GROUP_SCALE
    { 792, 3702,   2, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 792 ZVX_IDC_SCALE_BMP_ILLUSTRATION
    { 781, 3703,   2, 0,     0,     0,     0,  783,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 781 ZVX_IDC_SCALE_BMP_LENGTH
    { 785, 3704,   2, 0,     0,     0,     0,  787,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 785 ZVX_IDC_SCALE_BMP_WIDTH
    { 782, 3705,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 782 ZVX_IDC_SCALE_STATIC_LENGTH
    { 783, 3706,  63, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 783 ZVX_IDC_SCALE_EDIT_LENGTH
    { 784, 3707,  23, 0,     0,     0,     0, 3706,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 784 ZVX_IDC_SCALE_SPIN_LENGTH
    { 786, 3708,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 786 ZVX_IDC_SCALE_STATIC_WIDTH
    { 787, 3709,  63, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 787 ZVX_IDC_SCALE_EDIT_WIDTH
    { 788, 3710,  23, 0,     0,     0,     0, 3709,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 788 ZVX_IDC_SCALE_SPIN_WIDTH
    { 789,    1,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 789 ZVX_IDD_DIALOG_SCALE_OK
    { 790,    2,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 790 ZVX_IDD_DIALOG_SCALE_CANCEL
    { 791,    9,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 791 ZVX_IDD_DIALOG_SCALE_HELP
};

// Symbol 626 with control id 2241 is listed here and in gControlRows1010; there it has help id
// 11047, here 0. Anything kept per symbol is thus shared by two pages, while anything kept per row
// is not. The name edits 797, 815, 816 and 817 and the password edits 799, 804, 805 and 806 are
// separate controls with their own ids, so code must choose the one that belongs to the current
// choice. All eleven edits are of kind 61, and the kind alone does not mark the password edits
// out.
extern const ControlRecord gControlRows1019[14] = {
    { 626, 2241,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 626 ZVX_IDC_PRINTTYPE_EDIT_USERID
    { 819, 2423,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 819 ZVX_IDC_PRINTTYPE_EDIT_OWNER
    { 814, 2532,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 814 ZVX_IDC_PRINTTYPE_EDIT_DOCUMENT
    { 797, 2243,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 797 ZVX_IDC_PRINTTYPE_EDIT_NAME
    { 815, 3058,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 815 ZVX_IDC_PRINTTYPE_EDIT_NAME_HOLD
    { 816, 3059,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 816 ZVX_IDC_PRINTTYPE_EDIT_NAME_SAVE
    { 817, 3107,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 817 ZVX_IDC_PRINTTYPE_EDIT_NAME_PRINT_AND_SAVE
    { 799, 2245,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 799 ZVX_IDC_PRINTTYPE_EDIT_PASSWORD
    { 804, 2533,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 804 ZVX_IDC_PRINTTYPE_EDIT_PASSWORD_STORED
    { 805, 3060,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 805 ZVX_IDC_PRINTTYPE_EDIT_PASSWORD_SAVE
    { 806, 3108,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 806 ZVX_IDC_PRINTTYPE_EDIT_PASSWORD_PRINT_AND_SAVE
    { 800,    1,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 800 ZVX_IDD_DIALOG_PRINTTYPE_OK
    { 801,    2,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 801 ZVX_IDD_DIALOG_PRINTTYPE_CANCEL
    { 802,    9,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 802 ZVX_IDD_DIALOG_PRINTTYPE_HELP
};

// Symbol 821 points at kExtra1020_Quality, built like the summary record of page 1007: kind 4,
// count 25, then 25 groups of three, 77 words in all. The seventh group, {1149, 570, 573}, names
// two symbols of gControlRows1006, and the first, {240, 0, 847}, names one. Words such as 1114
// recur at the head of several groups and are not symbols there; the second and third words are.
// Help ids number just the rows that have one, so symbol 821 in row 2 has 12001, not 12002.
extern const ControlRecord gControlRows1020[3] = {
    { 820, 2247,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 820 ZVX_IDC_STATUS_STATIC_LIST
    { 821, 2248,  61, 0, 12001,     0,     0,    0,   0, nullptr, nullptr, 0, kExtra1020_Quality, 0x00000000, 0, nullptr, 0,     0,     0},  // 821 ZVX_IDC_STATUS_LIST
    { 822,    1,  21, 0, 12002,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 822 ZVX_IDD_DIALOG_STATUS_OK
};

// Eight symbols fill eleven rows: 829 has two and 830 has three, with control ids running from
// 2633 to 2637 across both groups. The group ends where the symbol changes, between 2634 and 2635,
// since the ids and the kind 41 go on without a break. Symbols 832 and 841 are listed again, row
// for row the same, in gControlRows4010. Symbol 841 is also in gControlRows1036, but with control
// id 3704 and kind 48 instead of 2574 and 43, so its control id depends on the page.
extern const ControlRecord gControlRows1021[11] = {
    { 825, 2281,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 825 ZVX_IDC_USER_QUALITY_EDIT_NAME
    { 828, 2632,  43, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 828 ZVX_IDC_USER_QUALITY_CHOICE_MODE
    { 829, 2633,  41, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 829 ZVX_RADIOLIST_13
    { 829, 2634,  41, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 829 ZVX_RADIOLIST_13
    { 830, 2635,  41, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 830 ZVX_RADIOLIST_14
    { 830, 2636,  41, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 830 ZVX_RADIOLIST_14
    { 830, 2637,  41, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 830 ZVX_RADIOLIST_14
    { 853, 2258,  43, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 853 ZVX_IDC_USER_QUALITY_CHOICE_DITHERING
    { 832, 2256,  43, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 832 ZVX_IDC_USER_QUALITY_CHOICE_ICMMODE
    { 834, 2260,  43, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 834 ZVX_IDC_USER_QUALITY_CHOICE_GLAYMODE
    { 841, 2574,  43, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 841 ZVX_IDC_ICM_CHOICE_INTENT
};

// Three settings are made of an edit of kind 63 followed by a control of kind 82: symbols 925 and
// 926, 928 and 929, 931 and 932. Their buddy columns are 0, so the link within a pair is not in
// the data and code has to know it, unlike the spin rows of other pages. Several of these symbols,
// among them 915, 919 and 925, are named by the extra records of both page 1002 and page 1007.
// Renumbering one here would leave those records pointing at another control.
extern const ControlRecord gControlRows1022[29] = {
    { 912, 2309,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 912 ZVX_IDC_STAMP_CHAR_STATIC_NAME
    { 913, 2310,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 913 ZVX_IDC_STAMP_CHAR_EDIT_NAME
    { 914, 2311,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 914 ZVX_IDC_STAMP_CHAR_STATIC_CHAR
    { 915, 2312,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 915 ZVX_IDC_STAMP_CHAR_EDIT_CHAR
    { 916, 2313,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 916 ZVX_IDC_STAMP_CHAR_STATIC_FONT
    { 917, 2314,  43, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 917 ZVX_IDC_STAMP_CHAR_CHOICE_FONT
    { 918, 2315,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 918 ZVX_IDC_STAMP_CHAR_STATIC_FONTSTYLE
    { 919, 2316,  43, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 919 ZVX_IDC_STAMP_CHAR_CHOICE_FONTSTYLE
    { 920, 2317,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 920 ZVX_IDC_STAMP_CHAR_STATIC_EFFECT
    { 921, 2318,  43, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 921 ZVX_IDC_STAMP_CHAR_CHOICE_EFFECT
    { 922, 2319,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 922 ZVX_IDC_STAMP_CHAR_STATIC_COLOR
    { 923, 2320,  43, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 923 ZVX_IDC_STAMP_CHAR_CHOICE_COLOR
    { 924, 2321,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 924 ZVX_IDC_STAMP_CHAR_STATIC_DENSITY
    { 925, 2322,  63, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 925 ZVX_IDC_STAMP_CHAR_EDIT_DENSITY
    { 926, 2323,  82, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 926 ZVX_IDC_STAMP_CHAR_SCROLLBAR_DENSITY
    { 927, 2324,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 927 ZVX_IDC_STAMP_CHAR_STATIC_SIZE
    { 928, 2325,  63, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 928 ZVX_IDC_STAMP_CHAR_EDIT_SIZE
    { 929, 2326,  82, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 929 ZVX_IDC_STAMP_CHAR_SCROLLBAR_SIZE
    { 930, 2327,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 930 ZVX_IDC_STAMP_CHAR_STATIC_ANGLE
    { 931, 2328,  63, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 931 ZVX_IDC_STAMP_CHAR_EDIT_ANGLE
    { 932, 2329,  82, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 932 ZVX_IDC_STAMP_CHAR_SCROLLBAR_ANGLE
    { 905, 2331,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 905 ZVX_IDC_STAMP_CHAR_STATIC_POSITION
    { 906, 2332,  43, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 906 ZVX_IDC_STAMP_CHAR_CHOICE_POSITION
    { 907, 2333,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 907 ZVX_IDC_STAMP_CHAR_CHOICE_TILING
    { 908, 2334,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 908 ZVX_IDC_STAMP_CHAR_CHOICE_OPAQUE
    { 935, 2330,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 935 ZVX_IDC_STAMP_CHAR_BUTTON_DEFAULT
    { 933,    1,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 933 ZVX_IDD_DIALOG_STAMP_CHAR_OK
    { 934,    2,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 934 ZVX_IDD_DIALOG_STAMP_CHAR_CANCEL
    { 936,    9,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 936 ZVX_IDD_DIALOG_STAMP_CHAR_HELP
};

// Four symbols of this table, 939, 950, 940 and 941, appear in kExtra1007_Summary, and 948 and 950
// appear in kExtra1002_Preview. The summary uses the same first word for matching settings of this
// page and page 1022: {1030, 0, 939} here and {1030, 0, 906} there. The first word alone therefore
// does not tell the two apart. Edit 950 and the kind 82 row 951 work on one setting but have buddy
// 0. Rows 945 to 951 come before 938, so the symbols are not sorted.
extern const ControlRecord gControlRows1023[16] = {
    { 945, 2338,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 945 ZVX_IDC_STAMP_IMAGE_STATIC_NAME
    { 946, 2339,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 946 ZVX_IDC_STAMP_IMAGE_EDIT_NAME
    { 947, 2340,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 947 ZVX_IDC_STAMP_IMAGE_STATIC_FILE
    { 948, 2341,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 948 ZVX_IDC_STAMP_IMAGE_EDIT_FILE
    { 956, 2342,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 956 ZVX_IDC_STAMP_IMAGE_BUTTON_REFERENCE
    { 949, 2343,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 949 ZVX_IDC_STAMP_IMAGE_STATIC_SIZE
    { 950, 2344,  63, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 950 ZVX_IDC_STAMP_IMAGE_EDIT_SIZE
    { 951, 2345,  82, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 951 ZVX_IDC_STAMP_IMAGE_SCROLLBAR_SIZE
    { 938, 2336,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 938 ZVX_IDC_STAMP_IMAGE_STATIC_POSITION
    { 939, 2337,  43, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 939 ZVX_IDC_STAMP_IMAGE_CHOICE_POSITION
    { 940, 2346,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 940 ZVX_IDC_STAMP_IMAGE_CHOICE_TILING
    { 941, 2348,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 941 ZVX_IDC_STAMP_IMAGE_CHOICE_OPAQUE
    { 954, 2347,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 954 ZVX_IDC_STAMP_IMAGE_BUTTON_DEFAULT
    { 952,    1,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 952 ZVX_IDD_DIALOG_STAMP_IMAGE_OK
    { 953,    2,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 953 ZVX_IDD_DIALOG_STAMP_IMAGE_CANCEL
    { 955,    9,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 955 ZVX_IDD_DIALOG_STAMP_IMAGE_HELP
};

// Eight rows have flag 0x80000000: edits 994, 998, 1005 and 1009, and the two edit and spin pairs
// 1015 with 1016 and 1019 with 1020. Just the pairs have a buddy, spin 1016 naming control id 3189
// and spin 1020 naming 3193. The summary record of page 1007 refers to 994 twice and to 998 twice,
// in groups {1047, 0, 994} and {1048, 0, 994}, then {1049, 0, 998} and {1050, 0, 998}, so one edit
// serves two lines. Control id 2395 is symbol 993 here but spin 775 on page 1017.
extern const ControlRecord gControlRows1024[34] = {
    { 960, 2646,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 960 ZVX_IDC_HF_STATIC_FONT
    { 961, 2647,  43, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 961 ZVX_IDC_HF_CHOICE_FONT
    { 957, 2664,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 957 ZVX_IDC_MARGIN_STATIC_POSITION
    { 993, 2395,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 993 ZVX_IDC_MARGIN_STATIC_MARGIN
    { 994, 2396,  63, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x80000000, 0, nullptr, 0,     0,     0},  // 994 ZVX_IDC_MARGIN_EDIT_MARGIN
    { 997, 2604,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 997 ZVX_IDC_MARGIN_STATIC_MARGIN_TB
    { 998, 2605,  63, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x80000000, 0, nullptr, 0,     0,     0},  // 998 ZVX_IDC_MARGIN_EDIT_MARGIN_TB
    {1004, 2351,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1004 ZVX_IDC_MARGIN_STATIC_FACE
    {1005, 2352,  63, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x80000000, 0, nullptr, 0,     0,     0},  // 1005 ZVX_IDC_MARGIN_EDIT_FACE_MM
    {1008, 2354,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1008 ZVX_IDC_MARGIN_STATIC_BACK
    {1009, 2355,  63, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x80000000, 0, nullptr, 0,     0,     0},  // 1009 ZVX_IDC_MARGIN_EDIT_BACK_MM
    {1023, 3199,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1023 ZVX_IDC_MARGIN_STATIC_POINT
    { 981, 3181,   4, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 981 ZVX_IDC_MARGIN_GROUP_EDGECORNER
    { 982, 3182,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 982 ZVX_IDC_MARGIN_CHOICE_EDGE_CORNER
    { 983, 3183,   2, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 983 ZVX_IDC_MARGIN_BMP_EDGECORNER
    { 984, 3184,  43, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 984 ZVX_IDC_MARGIN_CHOICE_EDGECORNER
    { 985, 3185,  43, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 985 ZVX_IDC_MARGIN_CHOICE_COMMBO_EDGECORNER
    { 986, 3186,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 986 ZVX_IDC_MARGIN_CHOICE_CROPS
    { 987, 3187,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 987 ZVX_IDC_MARGIN_CHOICE_CROPS_FIRST_PAGE
    {1012, 3198,   4, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1012 ZVX_IDC_MARGIN_GROUP_CREEP
    {1013, 3209,   2, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1013 ZVX_IDC_MARGIN_BMP_CREEP
    {1014, 3188,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1014 ZVX_IDC_MARGIN_STATIC_CREEP_INSIDE_PAGE
    {1015, 3189,  63, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x80000000, 0, nullptr, 0,     0,     0},  // 1015 ZVX_IDC_MARGIN_EDIT_CREEP_INSIDE_PAGE
    {1016, 3190,  23, 0,     0,     0,     0, 3189,   0, nullptr, nullptr, 0, nullptr, 0x80000000, 0, nullptr, 0,     0,     0},  // 1016 ZVX_IDC_MARGIN_SPIN_CREEP_INSIDE_PAGE
    {1017, 3191,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1017 ZVX_IDC_MARGIN_STATIC_RANGE_CREEP_INSIDE_PAGE
    {1018, 3192,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1018 ZVX_IDC_MARGIN_STATIC_CREEP_OUTSIDE_PAGE
    {1019, 3193,  63, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x80000000, 0, nullptr, 0,     0,     0},  // 1019 ZVX_IDC_MARGIN_EDIT_CREEP_OUTSIDE_PAGE
    {1020, 3194,  23, 0,     0,     0,     0, 3193,   0, nullptr, nullptr, 0, nullptr, 0x80000000, 0, nullptr, 0,     0,     0},  // 1020 ZVX_IDC_MARGIN_SPIN_CREEP_OUTSIDE_PAGE
    {1021, 3195,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1021 ZVX_IDC_MARGIN_STATIC_RANGE_CREEP_OUTSIDE_PAGE
    {1003, 2505,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1003 ZVX_IDC_MARGIN_BUTTON_UNIT
    {1022, 2357,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1022 ZVX_IDC_MARGIN_BUTTON_DEFAULT
    { 990,    1,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 990 ZVX_IDD_DIALOG_MARGIN_OK
    { 991,    2,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 991 ZVX_IDD_DIALOG_MARGIN_CANCEL
    {1024,    9,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1024 ZVX_IDD_DIALOG_MARGIN_HELP
};

// Symbol 1435 with control id 3086 also stands in gControlRows4027 with the same kind, so a value
// stored by symbol would be common to both pages. The other symbols lie between 1552 and 1564, and
// 1563 comes before 1562, because rows follow the template and not the numbering. The one button
// has control id 1, IDOK. With no row of id 2, the table gives no symbol for IDCANCEL, which
// Windows dialogs also send for the Escape key.
extern const ControlRecord gControlRows1025[11] = {
    {1552, 2360,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1552 ZVX_IDC_VERSION_STATIC_DRIVER_NAME
    {1554, 2361,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1554 ZVX_IDC_VERSION_STATIC_DRIVER_VERSION
    {1555, 2362,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1555 ZVX_IDC_VERSION_EDIT_DRIVER_VERSION
    {1559, 2367,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1559 ZVX_IDC_VERSION_STATIC_USERCODE
    {1560, 3084,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1560 ZVX_IDC_VERSION_EDIT_USERCODE
    {1561, 2368,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1561 ZVX_IDC_VERSION_STATIC_SYSTEM
    {1563, 2370,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1563 ZVX_IDC_VERSION_EDIT_SYSTEM
    {1562, 3083,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1562 ZVX_IDC_VERSION_STATIC_ZEPT
    {1564, 2371,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1564 ZVX_IDC_VERSION_EDIT_ZEPT
    {1435, 3086,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1435 ZVX_IDC_VERSION2_STATUS_LIST
    {1553,    1,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1553 ZVX_IDD_DIALOG_VERSION_OK
};

// The two buttons use control ids 6 and 7, the standard Windows IDYES and IDNO, where most dialog
// pages here use 1 and 2. Code that tests the answer has to compare with those values; a test for
// IDOK would never match a button of this table. Ids 6 and 7 return in gControlRows1028 under
// symbols 1577 and 1578, so the symbols 1566 and 1567 are what separates this page's answers from
// those. The text row 1565 has control id 3090.
extern const ControlRecord gControlRows1026[3] = {
    {1565, 3090,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1565 ZVX_IDC_USERCODE_CHANGE_STATIC_CONFIRMATION
    {1566,    6,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1566 ZVX_IDD_DIALOG_USERCODE_CHANGE_YES
    {1567,    7,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1567 ZVX_IDD_DIALOG_USERCODE_CHANGE_NO
};

// Symbols 1568 to 1571 and control ids 3091 to 3094 advance together, a difference of 1523, but
// the buttons leave that run and take the standard ids 1 and 2. Edit 1570 with id 3093 is the one
// row of kind 61, so it is the one place for typed input on this page. The three kind 1 rows
// around it are texts with ids of their own, which lets code address them one by one. There is no
// row with control id 9, and no row has a help id.
extern const ControlRecord gControlRows1027[6] = {
    {1568, 3091,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1568 ZVX_IDC_USERCODE_INPUT_STATIC_INPUT
    {1569, 3092,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1569 ZVX_IDC_USERCODE_INPUT_STATIC_USERCODE
    {1570, 3093,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1570 ZVX_IDC_USERCODE_INPUT_EDIT_USERCODE
    {1571, 3094,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1571 ZVX_IDC_USERCODE_INPUT_STATIC_MAX
    {1572,    1,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1572 ZVX_IDD_DIALOG_USERCODE_INPUT_OK
    {1573,    2,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1573 ZVX_IDD_DIALOG_USERCODE_INPUT_CANCEL
};

// The text and field rows have control ids 3095 to 3097, going on from 3094 at the end of the text
// rows of gControlRows1027. The answers are ids 6 and 7, IDYES and IDNO, as in gControlRows1026,
// but with symbols 1577 and 1578. Symbol 1575 is of kind 61, the kind of the edit rows, though its
// name does not contain EDIT as theirs mostly do. Go by the kind column when deciding how a row is
// handled.
extern const ControlRecord gControlRows1028[5] = {
    {1574, 3095,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1574 ZVX_IDC_USERCODE_CONFIRMATION_STATIC_USERCODE
    {1575, 3096,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1575 ZVX_IDC_USERCODE_CONFIRMATION_USERCODE
    {1576, 3097,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1576 ZVX_IDC_USERCODE_CONFIRMATION_STATIC_CONFIRMATION
    {1577,    6,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1577 ZVX_IDD_DIALOG_USERCODE_CONFIRMATION_YES
    {1578,    7,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1578 ZVX_IDD_DIALOG_USERCODE_CONFIRMATION_NO
};

// A page with a single managed control still gets an array, with the bound 1, so it can be walked
// with the same pointer and count as the larger tables. The bound is part of the array's type:
// fewer initializers than the bound would leave trailing rows filled with zeros, and more would
// not compile. Symbol 836 has kind 43 and control id 2820, with no buddy, flags or extra record.
// Its neighbours in number, 834 and 841, are on page 1021 instead.
extern const ControlRecord gControlRows1029[1] = {
    { 836, 2820,  43, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 836 ZVX_IDC_USER_OTHERS_CHOICE_COLORREVISION
};

// Symbol 1033 has three rows with control ids 2431, 2435 and 2436, and the gap between the first
// two shows that the ids of a group need not be consecutive. On page 1003 those same ids belong to
// symbols 487, 482 and 468, so searching the wrong table would return a control of another kind.
// The summary record of page 1007 names symbols 1027, 1033 and 1044 from here. Fifteen symbols
// fill seventeen rows, and symbols 1040 and 1045 stand between 1027 and 1028, in template order.
extern const ControlRecord gControlRows1030[17] = {
    {1026, 2438,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1026 ZVX_IDC_COVER_STATIC_TRAYC
    {1027, 2440,  43, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1027 ZVX_IDC_COVER_CHOICE_TRAY
    {1040, 2458,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1040 ZVX_IDC_COVER_STATIC_TRAY1_COVER
    {1045, 2459,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1045 ZVX_IDC_COVER_STATIC_TRAY2_COVER
    {1028, 2439,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1028 ZVX_IDC_COVER_STATIC_TRAYN
    {1041, 2462,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1041 ZVX_IDC_COVER_STATIC_TRAY1_NORMAL
    {1042, 2463,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1042 ZVX_IDC_COVER_STATIC_TRAY2_NORMAL
    {1029, 2442,   4, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1029 ZVX_IDC_COVER_GROUP_PRINTTYPE
    {1033, 2431,  41, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1033 ZVX_RADIOLIST_9
    {1033, 2435,  41, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1033 ZVX_RADIOLIST_9
    {1033, 2436,  41, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1033 ZVX_RADIOLIST_9
    {1043, 2447,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1043 ZVX_IDC_COVER_STATIC_MEDIATYPE
    {1044, 2448,  43, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1044 ZVX_IDC_COVER_CHOICE_MEDIATYPE
    {1036, 2449,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1036 ZVX_IDC_COVER_BUTTON_DEFAULT
    {1034,    1,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1034 ZVX_IDD_DIALOG_COVER_OK
    {1035,    2,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1035 ZVX_IDD_DIALOG_COVER_CANCEL
    {1037,    9,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1037 ZVX_IDD_DIALOG_COVER_HELP
};

// Control ids 2447 and 2448 are the two rows of group 1055 here, while in gControlRows1030 they
// are the text 1043 and the choice 1044. The two pages look alike but their ids cannot be swapped.
// Row pairs do match by role in the summary record of page 1007: {1016, 0, 1048}, {1017, 0, 1055}
// and {1145, 0, 1065} stand for this page, and {1145, 0, 1044} for the other. The 1145 there heads
// a group and is not the symbol 1145 of page 1040.
extern const ControlRecord gControlRows1031[13] = {
    {1047, 2516,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1047 ZVX_IDC_MARK_STATIC_TRAYM
    {1048, 2443,  43, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1048 ZVX_IDC_MARK_CHOICE_TRAY
    {1049, 2518,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1049 ZVX_IDC_MARK_STATIC_TRAY1_MARK
    {1050, 2519,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1050 ZVX_IDC_MARK_STATIC_TRAY2_MARK
    {1052, 2522,   4, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1052 ZVX_IDC_MARK_GROUP_PRINTTYPE
    {1055, 2447,  41, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1055 ZVX_RADIOLIST_10
    {1055, 2448,  41, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1055 ZVX_RADIOLIST_10
    {1064, 2525,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1064 ZVX_IDC_MARK_STATIC_MEDIATYPE
    {1065, 2526,  43, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1065 ZVX_IDC_MARK_CHOICE_MEDIATYPE
    {1058, 2517,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1058 ZVX_IDC_MARK_BUTTON_DEFAULT
    {1056,    1,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1056 ZVX_IDD_DIALOG_MARK_OK
    {1057,    2,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1057 ZVX_IDD_DIALOG_MARK_CANCEL
    {1059,    9,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1059 ZVX_IDD_DIALOG_MARK_HELP
};

// Help ids count just the rows that have one: symbols 1538, 1540, 1541, 1542 and 1543 get 13201 to
// 13205 without a gap. The kind 1 rows between them, 1537 and 1539, have 0 and use up no number.
// Page 1005 does it the other way, leaving out the number of a row with 0, so a help id cannot be
// worked out from the row position without knowing the page. The part in front is common to both:
// 13200 is 10000 plus 100 times 32, for page 1032.
extern const ControlRecord gControlRows1032[7] = {
    {1537, 2450,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1537 ZVX_IDC_SAVE_PRESET_STATIC_PRESETNAME
    {1538, 2452,  61, 0, 13201,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1538 ZVX_IDC_SAVE_PRESET_EDIT_PRESETNAME
    {1539, 2451,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1539 ZVX_IDC_SAVE_PRESET_STATIC_PRESETHELP
    {1540, 2453,  61, 0, 13202,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1540 ZVX_IDC_SAVE_PRESET_EDIT_HELP
    {1541,    1,  21, 0, 13203,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1541 ZVX_IDD_DIALOG_SAVE_PRESET_OK
    {1542,    2,  21, 0, 13204,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1542 ZVX_IDD_DIALOG_SAVE_PRESET_CANCEL
    {1543,    9,  21, 0, 13205,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1543 ZVX_IDD_DIALOG_SAVE_PRESET_HELP
};

// Symbols 1545, 1547, 1549, 1550 and 1551 leave gaps at 1546 and 1548, so an index computed as the
// symbol minus 1545 would run off the end of the five rows: symbol 1549 would give 4, which is the
// row of 1551, and 1550 would give 5. Compare the symbol column instead. The first two rows take
// the input, one of kind 61 and one of kind 48, and the other three have the standard ids 1, 2 and
// 9. Unlike gControlRows1032, no row has a help id.
extern const ControlRecord gControlRows1033[5] = {
    {1545, 2455,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1545 ZVX_IDC_SAVE_USER_EDIT_NAME
    {1547, 2457,  48, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1547 ZVX_IDC_SAVE_USER_CHOICE_USER_TYPE
    {1549,    1,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1549 ZVX_IDD_DIALOG_SAVE_USER_OK
    {1550,    2,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1550 ZVX_IDD_DIALOG_SAVE_USER_CANCEL
    {1551,    9,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1551 ZVX_IDD_DIALOG_SAVE_USER_HELP
};

// Control ids 3701 to 3705 number the first five rows, and the numbering starts again at 3701 in
// gControlRows1035, where 3702 is a list and not an edit. Symbol 1073, the button with id 3705,
// stands before the OK row 1071 because the template places it there. Symbols 1067 and 1070 are of
// kind 48 and symbol 1068 is of kind 61. A list of rows sorted by symbol would put 1073 after 1072
// and would no longer match the order of the controls in the template.
extern const ControlRecord gControlRows1034[8] = {
    {1067, 3701,  48, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1067 ZVX_IDC_REMOTE_CHOICE_ADDRESS
    {1068, 3702,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1068 ZVX_IDC_REMOTE_EDIT_TELNO
    {1069, 3703,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1069 ZVX_IDC_REMOTE_STATIC_TELLINE
    {1070, 3704,  48, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1070 ZVX_IDC_REMOTE_CHOICE_TELLINE
    {1073, 3705,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1073 ZVX_IDC_REMOTE_BUTTON_ADDRESS
    {1071,    1,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1071 ZVX_IDD_DIALOG_REMOTE_OK
    {1072,    2,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1072 ZVX_IDD_DIALOG_REMOTE_CANCEL
    {1074,    9,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1074 ZVX_IDD_DIALOG_REMOTE_HELP
};

// Thirteen rows hold symbols 1109 to 1121 in order, so the index is the symbol minus 1109. The
// page ends with control ids 8 and 9, IDCLOSE and IDHELP, and has neither 1 nor 2: the table
// offers nothing to confirm or cancel the page as a whole. The numbers 1112, 1114, 1115 and 1121
// also occur in kExtra1020_Quality, but at the head of its groups, where they are not symbols.
// They must not be taken for the edits and labels with those numbers here.
extern const ControlRecord gControlRows1035[13] = {
    {1109, 3701,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1109 ZVX_IDC_ADDRESS_STATIC_ADDRESS
    {1110, 3702,  42, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1110 ZVX_IDC_ADDRESS_ADDRESSLIST
    {1111, 3703,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1111 ZVX_IDC_ADDRESS_STATIC_NAME
    {1112, 3704,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1112 ZVX_IDC_ADDRESS_EDIT_NAME
    {1113, 3705,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1113 ZVX_IDC_ADDRESS_STATIC_TELNO
    {1114, 3706,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1114 ZVX_IDC_ADDRESS_EDIT_TELNO
    {1115, 3707,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1115 ZVX_IDC_ADDRESS_STATIC_TELLINE
    {1116, 3708,  48, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1116 ZVX_IDC_ADDRESS_CHOICE_TELLINE
    {1117, 3709,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1117 ZVX_IDC_ADDRESS_BUTTON_ADD
    {1118, 3710,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1118 ZVX_IDC_ADDRESS_BUTTON_WRITE
    {1119, 3711,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1119 ZVX_IDC_ADDRESS_BUTTON_DELETE
    {1120,    8,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1120 ZVX_IDD_DIALOG_ADDRESS_CLOSE
    {1121,    9,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1121 ZVX_IDD_DIALOG_ADDRESS_HELP
};

// Symbol 841 has control id 3704 and kind 48 on this page, but 2574 and kind 43 in
// gControlRows1021 and gControlRows4010. Code that handles 841 must fetch the id from the table of
// the page in use and must not keep one from another page. The other symbols fall into two runs,
// 838 to 841 and 1670 to 1673, with the same pattern of kinds, 1, 48, 1, 48. Control ids 3701 to
// 3709 go through both runs and the button 1122 without a break.
extern const ControlRecord gControlRows1036[12] = {
    { 838, 3701,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 838 ZVX_IDC_ICM_STATIC_TYPE
    { 839, 3702,  48, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 839 ZVX_IDC_ICM_CHOICE_TYPE
    { 840, 3703,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 840 ZVX_IDC_ICM_STATIC_INTENT
    { 841, 3704,  48, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 841 ZVX_IDC_ICM_CHOICE_INTENT
    {1670, 3705,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1670 ZVX_IDC_ICM_STATIC_TYPE2
    {1671, 3706,  48, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1671 ZVX_IDC_ICM_CHOICE_TYPE2
    {1672, 3707,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1672 ZVX_IDC_ICM_STATIC_INTENT2
    {1673, 3708,  48, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1673 ZVX_IDC_ICM_CHOICE_INTENT2
    {1122, 3709,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1122 ZVX_IDC_ICM_BUTTON_DEFAULT
    {1123,    1,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1123 ZVX_IDD_DIALOG_ICM_OK
    {1124,    2,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1124 ZVX_IDD_DIALOG_ICM_CANCEL
    {1125,    9,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1125 ZVX_IDD_DIALOG_ICM_HELP
};

// Control ids 2581, 2583, 2584 and 2586 are used again here: on page 1010 they belong to symbols
// 609, 614, 615 and 625. In this table 2583 is a text and 2584 an edit, while there both are
// pictures of kind 2. The button 1136 has id 2581, lower than the rows above it, and stands before
// 1134 and 1135. So neither column is sorted, and a binary search on symbol or control id would
// miss rows.
extern const ControlRecord gControlRows1037[9] = {
    {1129, 2583,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1129 ZVX_IDC_OVERLAY_STATIC_NAME
    {1130, 2584,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1130 ZVX_IDC_OVERLAY_EDIT_NAME
    {1131, 2585,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1131 ZVX_IDC_OVERLAY_STATIC_FILE
    {1132, 2586,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1132 ZVX_IDC_OVERLAY_EDIT_FILE
    {1133, 2587,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1133 ZVX_IDC_OVERLAY_BUTTON_REFERENCE
    {1136, 2581,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1136 ZVX_IDC_OVERLAY_BUTTON_DEFAULT
    {1134,    1,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1134 ZVX_IDD_DIALOG_OVERLAY_OK
    {1135,    2,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1135 ZVX_IDD_DIALOG_OVERLAY_CANCEL
    {1137,    9,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1137 ZVX_IDD_DIALOG_OVERLAY_HELP
};

// Symbol 858 points at kExtra1038_Tones, whose last six words are control ids and not symbols:
// 2264, 2267, 2270, 2273, 2275 and 2277, the kind 82 rows of this table in row order. That differs
// from the records of kind 4 and 8, which hold symbols. Changing the id of a kind 82 row here
// means changing that record too. Each kind 82 row comes before its edit, whose control id is one
// lower: 861 has 2264 and edit 860 has 2263. Their buddy columns stay 0.
extern const ControlRecord gControlRows1038[13] = {
    { 858, 2249,   2, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, kExtra1038_Tones, 0x00000000, 0, nullptr, 0,     0,     0},  // 858 ZVX_IDC_USER_QUALITY_SAMPLE
    { 861, 2264,  82, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 861 ZVX_IDC_USER_QUALITY_SCROLLBAR_BRIGHTNESS
    { 860, 2263,  63, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 860 ZVX_IDC_USER_QUALITY_EDIT_BRIGHTNESS
    { 864, 2267,  82, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 864 ZVX_IDC_USER_QUALITY_SCROLLBAR_CONTRAST
    { 863, 2266,  63, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 863 ZVX_IDC_USER_QUALITY_EDIT_CONTRAST
    { 867, 2270,  82, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 867 ZVX_IDC_USER_QUALITY_SCROLLBAR_SATURATION
    { 866, 2269,  63, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 866 ZVX_IDC_USER_QUALITY_EDIT_SATURATION
    { 870, 2273,  82, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 870 ZVX_IDC_USER_QUALITY_SCROLLBAR_COLORBALANCER
    { 869, 2272,  63, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 869 ZVX_IDC_USER_QUALITY_EDIT_COLORBALANCER
    { 872, 2275,  82, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 872 ZVX_IDC_USER_QUALITY_SCROLLBAR_COLORBALANCEG
    { 871, 2274,  63, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 871 ZVX_IDC_USER_QUALITY_EDIT_COLORBALANCEG
    { 874, 2277,  82, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 874 ZVX_IDC_USER_QUALITY_SCROLLBAR_COLORBALANCEB
    { 873, 2276,  63, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 873 ZVX_IDC_USER_QUALITY_EDIT_COLORBALANCEB
};

// Symbols 1138 to 1142 are consecutive, with control ids 3701 to 3703 for the first three rows and
// the standard 1 and 2 for the buttons. The HELP in the name of row 1140 is not a help button: the
// row is of kind 1, like the text in row 1138, and has id 3703 instead of 9. All help ids are 0 as
// well. Edit 1139, control id 3702, is the one row of kind 61 and so the one input of the page.
extern const ControlRecord gControlRows1039[5] = {
    {1138, 3701,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1138 ZVX_IDC_INPUT_HF_STATIC_STRING
    {1139, 3702,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1139 ZVX_IDC_INPUT_HF_EDIT_STRING
    {1140, 3703,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1140 ZVX_IDC_INPUT_HF_STATIC_HELP
    {1141,    1,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1141 ZVX_IDD_DIALOG_INPUT_HFSTRING_OK
    {1142,    2,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1142 ZVX_IDD_DIALOG_INPUT_HFSTRING_CANCEL
};

// Symbol 1143 covers six rows, control ids 2669 to 2674, so ten rows hold five symbols. The rows
// have to stay together and in this order if a member is to be found by counting from the first
// row; 2671 is then member 2, counted from 0. The last four rows have symbols 1144 to 1147. Symbol
// 1145 is the OK button here, while the word 1145 in kExtra1007_Summary heads a group of three and
// does not refer to this row.
extern const ControlRecord gControlRows1040[10] = {
    {1143, 2669,  41, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1143 ZVX_RADIOLIST_17
    {1143, 2670,  41, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1143 ZVX_RADIOLIST_17
    {1143, 2671,  41, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1143 ZVX_RADIOLIST_17
    {1143, 2672,  41, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1143 ZVX_RADIOLIST_17
    {1143, 2673,  41, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1143 ZVX_RADIOLIST_17
    {1143, 2674,  41, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1143 ZVX_RADIOLIST_17
    {1144, 3701,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1144 ZVX_IDC_COMMAND_BUTTON_DEFAULT
    {1145,    1,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1145 ZVX_IDD_DIALOG_COMMAND_OK
    {1146,    2,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1146 ZVX_IDD_DIALOG_COMMAND_CANCEL
    {1147,    9,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1147 ZVX_IDD_DIALOG_COMMAND_HELP
};

// Each dimension has three edit and spin pairs, and those twelve rows have flag 0x80000000. A
// spin's buddy is its own control id minus 3, because the three edits are numbered before the
// three spins: spin 1077 with id 2685 names edit id 2682, and spin 1088 with 2694 names 2691. On
// page 1017 the difference is 1, so the buddy must be read and not computed. Symbols 1101 and 1102
// have two rows each and follow one another, both of kind 41, so the symbol alone separates the
// groups.
extern const ControlRecord gControlRows1041[27] = {
    {1075, 2681,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1075 ZVX_IDC_FREE_STATIC_LENGTH
    {1076, 2682,  63, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x80000000, 0, nullptr, 0,     0,     0},  // 1076 ZVX_IDC_FREE_EDIT_LENGTH1
    {1077, 2685,  23, 0,     0,     0,     0, 2682,   0, nullptr, nullptr, 0, nullptr, 0x80000000, 0, nullptr, 0,     0,     0},  // 1077 ZVX_IDC_FREE_SPIN_LENGTH1
    {1078, 2683,  63, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x80000000, 0, nullptr, 0,     0,     0},  // 1078 ZVX_IDC_FREE_EDIT_LENGTH2
    {1079, 2686,  23, 0,     0,     0,     0, 2683,   0, nullptr, nullptr, 0, nullptr, 0x80000000, 0, nullptr, 0,     0,     0},  // 1079 ZVX_IDC_FREE_SPIN_LENGTH2
    {1080, 2684,  63, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x80000000, 0, nullptr, 0,     0,     0},  // 1080 ZVX_IDC_FREE_EDIT_LENGTH3
    {1081, 2687,  23, 0,     0,     0,     0, 2684,   0, nullptr, nullptr, 0, nullptr, 0x80000000, 0, nullptr, 0,     0,     0},  // 1081 ZVX_IDC_FREE_SPIN_LENGTH3
    {1089, 2695,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1089 ZVX_IDC_FREE_STATIC_LENGTHRANGE
    {1082, 2688,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1082 ZVX_IDC_FREE_STATIC_WIDTH
    {1083, 2689,  63, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x80000000, 0, nullptr, 0,     0,     0},  // 1083 ZVX_IDC_FREE_EDIT_WIDTH1
    {1084, 2692,  23, 0,     0,     0,     0, 2689,   0, nullptr, nullptr, 0, nullptr, 0x80000000, 0, nullptr, 0,     0,     0},  // 1084 ZVX_IDC_FREE_SPIN_WIDTH1
    {1085, 2690,  63, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x80000000, 0, nullptr, 0,     0,     0},  // 1085 ZVX_IDC_FREE_EDIT_WIDTH2
    {1086, 2693,  23, 0,     0,     0,     0, 2690,   0, nullptr, nullptr, 0, nullptr, 0x80000000, 0, nullptr, 0,     0,     0},  // 1086 ZVX_IDC_FREE_SPIN_WIDTH2
    {1087, 2691,  63, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x80000000, 0, nullptr, 0,     0,     0},  // 1087 ZVX_IDC_FREE_EDIT_WIDTH3
    {1088, 2694,  23, 0,     0,     0,     0, 2691,   0, nullptr, nullptr, 0, nullptr, 0x80000000, 0, nullptr, 0,     0,     0},  // 1088 ZVX_IDC_FREE_SPIN_WIDTH3
    {1090, 2696,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1090 ZVX_IDC_FREE_STATIC_WIDTHRANGE
    {1092, 2698,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1092 ZVX_IDC_FREE_STATIC_SOURCETRAY
    {1093, 2697,  43, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1093 ZVX_IDC_FREE_CHOICE_SOURCETRAY
    {1094, 2700,   4, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1094 ZVX_IDC_FREE_GROUP_ORIENTATION
    {1101, 2701,  41, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1101 ZVX_RADIOLIST_19
    {1101, 2702,  41, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1101 ZVX_RADIOLIST_19
    {1102, 3073,  41, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1102 ZVX_RADIOLIST_28
    {1102, 3074,  41, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1102 ZVX_RADIOLIST_28
    {1105, 2704,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1105 ZVX_IDC_FREE_BUTTON_DEFAULT
    {1106,    1,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1106 ZVX_IDD_DIALOG_FREESIZE_INPUT_OK
    {1107,    2,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1107 ZVX_IDD_DIALOG_FREESIZE_INPUT_CANCEL
    {1108,    9,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1108 ZVX_IDD_DIALOG_FREESIZE_INPUT_HELP
};

// Five settings are laid out as a kind 22 row followed by its kind 21 button: 1154 and 1155, 1156
// and 1157, 1158 and 1159, 1162 and 1163, 1160 and 1161. The link is by position and symbol alone,
// since the buddy column is 0. Symbol 1149 is the one row with event code 1, as the preset lists
// of pages 1002 and 1003 have. No row has id 1, 2 or 9, so the table lists no closing buttons for
// this page.
extern const ControlRecord gControlRows1042[21] = {
    {1148, 2712,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1148 ZVX_IDC_CVRMARK_PRESETNAME
    {1149, 2713,  48, 0,     0,     0,     0,    0,   1, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1149 ZVX_IDC_CVRMARK_CHOICE_PRESETNAME
    {1152, 2715,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1152 ZVX_IDC_CVRMARK_BUTTON_PRESETSAVE
    {1151, 2714,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1151 ZVX_IDC_CVRMARK_BUTTON_MAINTENANCE
    {1154, 2721,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1154 ZVX_IDC_BASIC_CHOICE_COVER2
    {1155, 2722,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1155 ZVX_IDC_CVRMARK_BUTTON_COVER
    {1156, 2723,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1156 ZVX_IDC_CVRMARK_CHOICE_BACKCOVER
    {1157, 2724,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1157 ZVX_IDC_CVRMARK_BUTTON_BACKCOVER
    {1158, 2729,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1158 ZVX_IDC_CVRMARK_CHOICE_REVERSECOVER
    {1159, 2730,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1159 ZVX_IDC_CVRMARK_BUTTON_REVERSECOVER
    {1162, 2725,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1162 ZVX_IDC_BASIC_CHOICE_MARKPAPER2
    {1163, 2727,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1163 ZVX_IDC_CVRMARK_BUTTON_MARKPAPER
    {1160, 2726,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1160 ZVX_IDC_CVRMARK_CHOICE_CHAPTER
    {1161, 2728,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1161 ZVX_IDC_CVRMARK_BUTTON_CHAPTER
    {1165, 2731,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1165 ZVX_IDC_CVRMARK_STATIC_NUMBER
    {1166, 2732,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1166 ZVX_IDC_CVRMARK_STATIC_PAGE
    {1167, 2733,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1167 ZVX_IDC_CVRMARK_STATIC_KIND
    {1169, 2734,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1169 ZVX_IDC_CVRMARK_STATIC_TRAY
    {1170, 2735,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1170 ZVX_IDC_CVRMARK_STATIC_PRINT
    {1171, 2813,  47, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1171 ZVX_IDC_CVRMARK_CHOICE_CHAPTERLIST
    {1173, 2736,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1173 ZVX_IDC_CVRMARK_BUTTON_DEFAULT
};

// The three rows of symbol 1190 have falling control ids, 2747, 2746 and 2745. Row order and id
// order are therefore opposite, and code must not assume that the lowest id is the first member:
// counted by rows, 2745 is the last. The similar group 1033 on page 1030 has rising ids. Apart
// from that the two pages share a pattern: a tray choice of kind 43, here 1177, a kind 41 group, a
// media choice of kind 43, here 1185, and the buttons.
extern const ControlRecord gControlRows1043[14] = {
    {1176, 2750,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1176 ZVX_IDC_BACKCOVER_STATIC_TRAY
    {1177, 2752,  43, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1177 ZVX_IDC_BACKCOVER_CHOICE_TRAY
    {1178, 2754,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1178 ZVX_IDC_BACKCOVER_STATIC_TRAY1_BACKCOVER
    {1179, 2760,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1179 ZVX_IDC_BACKCOVER_STATIC_TRAY2_BACKCOVER
    {1186, 2753,   4, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1186 ZVX_IDC_BACKCOVER_GROUP_PRINTTYPE
    {1190, 2747,  41, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1190 ZVX_RADIOLIST_20
    {1190, 2746,  41, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1190 ZVX_RADIOLIST_20
    {1190, 2745,  41, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1190 ZVX_RADIOLIST_20
    {1184, 2758,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1184 ZVX_IDC_BACKCOVER_STATIC_MEDIATYPE
    {1185, 2759,  43, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1185 ZVX_IDC_BACKCOVER_CHOICE_MEDIATYPE
    {1192, 2749,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1192 ZVX_IDC_BACKCOVER_BUTTON_DEFAULT
    {1193,    1,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1193 ZVX_IDD_DIALOG_BACKCOVER_OK
    {1194,    2,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1194 ZVX_IDD_DIALOG_BACKCOVER_CANCEL
    {1195,    9,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1195 ZVX_IDD_DIALOG_BACKCOVER_HELP
};

// The first half, down to button 1215, holds the input controls, and the rows 1217 to 1223 hold
// five headings and the kind 47 list 1223. Page 1042 has a list of the same kind, symbol 1171,
// under five headings of its own. The number 1201 heads two groups of kExtra1007_Summary, {1201,
// 0, 483} and {1201, 0, 482}, and there it is not the symbol 1201 of this table. Every symbol has
// one row here, but the symbols have gaps, so 24 rows span the numbers 1197 to 1229.
extern const ControlRecord gControlRows1044[24] = {
    {1197, 2774,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1197 ZVX_IDC_CHAPTER_STATIC_ORDER1
    {1198, 2776,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1198 ZVX_IDC_CHAPTER_PAGE
    {1200, 2777,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1200 ZVX_IDC_CHAPTER_STATIC_ORDER2
    {1201, 2778,  43, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1201 ZVX_IDC_CHAPTER_CHOICE_KIND
    {1203, 2779,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1203 ZVX_IDC_CHAPTER_STATIC_ORDER3
    {1204, 2771,  43, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1204 ZVX_IDC_CHAPTER_CHOICE_TRAY
    {1205, 2772,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1205 ZVX_IDC_CHAPTER_STATIC_TRAY1_COVER
    {1206, 2782,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1206 ZVX_IDC_CHAPTER_STATIC_TRAY2_COVER
    {1207, 2780,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1207 ZVX_IDC_CHAPTER_STATIC_MEDIATYPE
    {1208, 2781,  43, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1208 ZVX_IDC_CHAPTER_CHOICE_MEDIATYPE
    {1213, 2789,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1213 ZVX_IDC_CHAPTER_STATIC_ORDER4
    {1214, 2790,  43, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1214 ZVX_IDC_CHAPTER_CHOICE_PRINT
    {1215, 2792,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1215 ZVX_IDC_CHAPTER_BUTTON_ADD
    {1217, 2794,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1217 ZVX_IDC_CHAPTER_STATIC_NUMBER
    {1218, 2795,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1218 ZVX_IDC_CHAPTER_STATIC_PAGE
    {1219, 2796,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1219 ZVX_IDC_CHAPTER_STATIC_KIND
    {1221, 2797,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1221 ZVX_IDC_CHAPTER_STATIC_TRAY
    {1222, 2798,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1222 ZVX_IDC_CHAPTER_STATIC_PRINT
    {1223, 2800,  47, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1223 ZVX_IDC_CHAPTER_CHOICE_CHAPTER
    {1225, 2802,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1225 ZVX_IDC_CHAPTER_BUTTON_DELL
    {1226, 2803,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1226 ZVX_IDC_CHAPTER_BUTTON_DELLALL
    {1227,    1,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1227 ZVX_IDD_DIALOG_CHAPTER_OK
    {1228,    2,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1228 ZVX_IDD_DIALOG_CHAPTER_CANCEL
    {1229,    9,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1229 ZVX_IDD_DIALOG_CHAPTER_HELP
};

// Page numbers jump from 1044 to 1065 here and to 4004 after that, so a page number cannot serve
// as an index into a dense list of tables and needs a lookup. Symbols 194, 195 and 196 are far
// below the others on this page, 1534 and 1535, which shows that symbols are not handed out page
// by page. Control ids 3112 and 3113 also occur in gControlRows4030, under symbols 1461 and 1462.
// The table has the standard ids 1 and 2 but no help button.
extern const ControlRecord gControlRows1065[5] = {
    { 194, 3111,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 194 ZVX_HiddenFunc35
    { 195, 3112,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 195 ZVX_HiddenFunc36
    { 196, 3113,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 196 ZVX_HiddenFunc37
    {1534,    1,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1534 ZVX_IDD_DIALOG_HIDDEN_FUNC_OK
    {1535,    2,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1535 ZVX_IDD_DIALOG_HIDDEN_FUNC_CANCEL
};

// Symbols 880 and 884 have the control ids 2385 and 2384 and the kind 47 of symbols 658 and 660 on
// page 1009. Code written against the control ids can thus serve both pages, while code that uses
// symbols has to accept both numbers. The help ids differ: 10904 and 10906 there, 0 here. The
// texts do not share ids; row 882 has 2291 where row 657 has 2383. No row has id 1, 2 or 9, so
// closing the page is not the business of this table.
extern const ControlRecord gControlRows4004[6] = {
    { 881, 2292,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 881 ZVX_IDC_USER_TTF_STATIC_LIST
    { 883, 2293,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 883 ZVX_IDC_USER_TTF_STATIC_TTF
    { 880, 2385,  47, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 880 ZVX_IDC_TTF_CHOICE_TTF2
    { 882, 2291,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 882 ZVX_IDC_USER_TTF_SELECT_TTF
    { 879, 2294,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 879 ZVX_IDC_USER_TTF_STATIC_DEVICE
    { 884, 2384,  47, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 884 ZVX_IDC_TTF_CHOICE_DEVICEFONT2
};

// The two rows are the buttons with the standard ids 1 and 2, and no managed input is listed for
// the page. A loop over this table therefore meets the answers but no field to read. Symbols 1582
// and 1583 are needed because the ids 1 and 2 recur on many pages. For comparison,
// gControlRows4020 has the same two ids under other symbols and adds an edit of kind 61 in front
// of them.
extern const ControlRecord gControlRows4005[2] = {
    {1582,    1,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1582 ZVX_IDD_DIALOG_PASSWORD_INPUT_OK
    {1583,    2,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1583 ZVX_IDD_DIALOG_PASSWORD_INPUT_CANCEL
};

// The single row, symbol 1584, is of kind 1 with control id 5005, well above the ids of the other
// tables. There is no button row, so nothing in this table answers IDOK or IDCANCEL, and the page
// has to be closed by other means than a managed control. As with every table here, the node, item
// and window columns are null in the array. It is const, so writing run-time values into it would
// be undefined behaviour.
extern const ControlRecord gControlRows4006[1] = {
    {1584, 5005,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1584 ZVX_IDC_STATUS_MESSAGE
};

// Both rows are the same, column for column, as the rows of symbols 832 and 841 in
// gControlRows1021. A change to either symbol on one page probably has to be made in both places,
// as nothing in the arrays links them. Because the symbols are shared, finding 832 does not tell
// which of the two pages is meant; the table being searched does. Symbol 841 has a third row on
// page 1036, and that one differs, with kind 48 and control id 3704.
extern const ControlRecord gControlRows4010[2] = {
    { 832, 2256,  43, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 832 ZVX_IDC_USER_QUALITY_CHOICE_ICMMODE
    { 841, 2574,  43, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 841 ZVX_IDC_ICM_CHOICE_INTENT
};

// The control ids and kinds of the five rows are those of gControlRows4012, where the symbols are
// 8 higher: edit 1676 with id 2823 matches 1684 there. Code that uses control ids can handle both
// pages alike, and code that uses symbols has to tell them apart. Symbol 1677 is not in the table,
// so the run 1676, 1678, 1679 is not gapless. The button 1679 has id 2826 and follows the edit
// 1678 with id 2825, with no buddy to link them.
extern const ControlRecord gControlRows4011[5] = {
    {1676, 2823,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1676 ZVX_IDC_CMM_EDIT_NAME
    {1678, 2825,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1678 ZVX_IDC_CMM_EDIT_FILE
    {1679, 2826,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1679 ZVX_IDC_CMM_BUTTON_REFERENCE
    {1680,    1,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1680 ZVX_IDD_CMMADDPROFILE_OK
    {1681,    2,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1681 ZVX_IDD_CMMADDPROFILE_CANCEL
};

// Each row repeats the control id and kind of the row at the same index in gControlRows4011, and
// its symbol is that row's plus 8: index 2 holds 1687 here and 1679 there. The two tables must
// keep the same order for that to hold. Since the ids 2823, 2825 and 2826 are equal, a control id
// found in a message does not say which of the two pages sent it, and the caller has to know the
// page or use the symbol.
extern const ControlRecord gControlRows4012[5] = {
    {1684, 2823,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1684 ZVX_IDC_CMM_EDIT_NAME2
    {1686, 2825,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1686 ZVX_IDC_CMM_EDIT_FILE2
    {1687, 2826,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1687 ZVX_IDC_CMM_BUTTON_REFERENCE2
    {1688,    1,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1688 ZVX_IDD_CMMMODPROFILE_OK
    {1689,    2,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1689 ZVX_IDD_CMMMODPROFILE_CANCEL
};

// Pictures 1694 and 1695 both hold buddy 1696, the symbol of the two-row group with control ids
// 2840 and 2841. On page 1011 the matching pictures 646 and 650 hold the control id of one row
// each, so the same layout is linked in two ways, and a reader of the buddy column has to cope
// with both. The group's own ids lie outside the run 3701 to 3706, which numbers the other rows in
// order and goes on after the group with 3704.
extern const ControlRecord gControlRows4013[11] = {
    {1691, 3701,   4, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1691 ZVX_IDC_ORIENTATION_GROUP_ORIENTATION
    {1694, 3702,   2, 0,     0,     0,     0, 1696,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1694 ZVX_IDC_ORIENTATION_BMP_PORTLAIT
    {1695, 3703,   2, 0,     0,     0,     0, 1696,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1695 ZVX_IDC_ORIENTATION_BMP_LANDSCAPE
    {1696, 2840,  41, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1696 ZVX_RADIOLIST_23
    {1696, 2841,  41, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1696 ZVX_RADIOLIST_23
    {1692, 3704,  48, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1692 ZVX_IDC_ORIENTATION_CHOICE_ORIENTATION
    {1693, 3705,  48, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1693 ZVX_IDC_ORIENTATION_CHOICE_ORIENTATION_MULTI
    {1697, 3706,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1697 ZVX_IDC_ORIENTATION_BUTTON_DEFAULT
    {1698,    1,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1698 ZVX_IDD_DIALOG_ORIENTATION_OK
    {1699,    2,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1699 ZVX_IDD_DIALOG_ORIENTATION_CANCEL
    {1700,    9,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1700 ZVX_IDD_DIALOG_ORIENTATION_HELP
};

// The layout follows gControlRows1043, but group 1248 has two rows where 1190 has three, and its
// control ids, 2856 and 2857, rise with the rows. Code shared by the two pages must not take a
// fixed number of members. Twelve symbols fill thirteen rows. The symbols are not sorted: 1245 and
// the group 1248 come before 1243 and 1244. The controls before the buttons have ids from 2844 to
// 2857, with 2845, 2850, 2851 and 2855 not used here.
extern const ControlRecord gControlRows4014[13] = {
    {1235, 2844,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1235 ZVX_IDC_REVERSECOVER_STATIC_TRAY
    {1236, 2846,  43, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1236 ZVX_IDC_REVERSECOVER_CHOICE_TRAY
    {1237, 2847,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1237 ZVX_IDC_REVERSECOVER_STATIC_TRAY1_REVERSECOVER
    {1238, 2848,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1238 ZVX_IDC_REVERSECOVER_STATIC_TRAY2_REVERSECOVER
    {1245, 2849,   4, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1245 ZVX_IDC_REVERSECOVER_GROUP_PRINTTYPE
    {1248, 2856,  41, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1248 ZVX_RADIOLIST_24
    {1248, 2857,  41, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1248 ZVX_RADIOLIST_24
    {1243, 2852,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1243 ZVX_IDC_REVERSECOVER_STATIC_MEDIATYPE
    {1244, 2853,  43, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1244 ZVX_IDC_REVERSECOVER_CHOICE_MEDIATYPE
    {1250, 2854,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1250 ZVX_IDC_REVERSECOVER_BUTTON_DEFAULT
    {1251,    1,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1251 ZVX_IDD_DIALOG_REVERSECOVER_OK
    {1252,    2,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1252 ZVX_IDD_DIALOG_REVERSECOVER_CANCEL
    {1253,    9,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1253 ZVX_IDD_DIALOG_REVERSECOVER_HELP
};

// Pictures 1287 and 1288 have the symbols 1273 and 1274 as buddies, and spin 1278 has the control
// id 3714, which is edit 1277. Rows 1287 and 1288 come before the rows they name, so buddies can
// be resolved for sure only when the whole table is at hand. Symbol 1269 takes the control id 2039
// that the preview has on page 1002, but without an extra record. Symbol 1265 is the one row with
// event code 1. No row has id 1, 2 or 9.
extern const ControlRecord gControlRows4016[26] = {
    {1264, 3701,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1264 ZVX_IDC_MASTERPRINT_STATIC_PRESETNAME
    {1265, 2921,  48, 0,     0,     0,     0,    0,   1, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1265 ZVX_IDC_MASTERPRINT_CHOICE_PRESETNAME
    {1268, 2923,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1268 ZVX_IDC_MASTERPRINT_BUTTON_PRESETSAVE
    {1267, 2922,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1267 ZVX_IDC_MASTERPRINT_BUTTON_MAINTENANCE
    {1266, 2924,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1266 ZVX_IDC_MASTERPRINT_EDIT_NAME
    {1269, 2039,   2, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1269 ZVX_IDC_BASIC_STATIC_PREVIEW10
    {1285, 3702,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1285 ZVX_IDC_MASTERPRINT_JOBSEPARATOR_SHOW
    {1287, 3703,   2, 0,     0,     0,     0, 1273,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1287 ZVX_IDC_MASTERPRINT_BMP_JOBSEPARATOR
    {1286, 3704,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1286 ZVX_IDC_MASTERPRINT_SORT_SHOW
    {1288, 3705,   2, 0,     0,     0,     0, 1274,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1288 ZVX_IDC_MASTERPRINT_BMP_SORT
    {1270, 3706,  48, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1270 ZVX_IDC_MASTERPRINT_CHOICE_PRNSIDE
    {1271, 3707,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1271 ZVX_IDC_MASTERPRINT_CHOICE_AUTO_PRINT
    {1272, 3708,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1272 ZVX_IDC_MASTERPRINT_STATIC_BORDER1
    {1273, 3709,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1273 ZVX_IDC_MASTERPRINT_CHOICE_JOBSEPARATOR
    {1274, 3710,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1274 ZVX_IDC_MASTERPRINT_CHOICE_SORT
    {1289, 3711,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1289 ZVX_IDC_MASTERPRINT_STATIC_BORDER2
    {1275, 3712,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1275 ZVX_IDC_MASTERPRINT_CHOICE_SKIPFEED
    {1276, 3713,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1276 ZVX_IDC_MASTERPRINT_STATIC_SKIPFEED
    {1277, 3714,  63, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1277 ZVX_IDC_MASTERPRINT_EDIT_SKIPFEED
    {1278, 3715,  23, 0,     0,     0,     0, 3714,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1278 ZVX_IDC_MASTERPRINT_SPIN_SKIPFEED
    {1279, 3716,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1279 ZVX_IDC_MASTERPRINT_CHOICE_ECOMODE
    {1280, 3717,  48, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1280 ZVX_IDC_MASTERPRINT_CHOICE_ECOMODE_TYPE
    {1281, 3718,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1281 ZVX_IDC_MASTERPRINT_STATIC_SPEED
    {1282, 3719,  48, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1282 ZVX_IDC_MASTERPRINT_CHOICE_SPEED_TYPE
    {1283, 3720,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1283 ZVX_IDC_MASTERPRINT_CHOICE_ENABLE_SMASTER
    {1284, 3721,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1284 ZVX_IDC_MASTERPRINT_BUTTON_DEFAULT
};

// Four settings pair an edit of kind 63 with the kind 82 row directly after it: 1302 and 1303,
// 1318 and 1319, 1320's neighbours 1321 and 1322, and 1324 and 1325. In each pair the control id
// of the second is one higher, such as 2936 and 2937, and the buddy is 0. The order of rows is not
// that of the symbols or ids: 1291 comes before 1290, and ids 2949 and 2950 come before 2947 and
// 2948. The largest symbol before the OK row is 1334, the default button.
extern const ControlRecord gControlRows4017[40] = {
    {1291, 2932,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1291 ZVX_IDC_ILLEGALCOPY_PROTECT_STATIC_PRINDED
    {1290, 2931,   2, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1290 ZVX_IDC_ILLEGALCOPY_PROTECT_BMP_PRINDED
    {1295, 2944,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1295 ZVX_IDC_ILLEGALCOPY_PROTECT_STATIC_COPIED
    {1294, 2943,   2, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1294 ZVX_IDC_ILLEGALCOPY_PROTECT_BMP_COPIED
    {1297, 2945,   4, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1297 ZVX_IDC_ILLEGALCOPY_PROTECT_GROUP_PATTERN
    {1298, 2946,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1298 ZVX_IDC_ILLEGALCOPY_PROTECT_CHOICE_COPY_GUARD
    {1299, 2933,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1299 ZVX_IDC_ILLEGALCOPY_PROTECT_STATIC_COLOR
    {1300, 2934,  43, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1300 ZVX_IDC_ILLEGALCOPY_PROTECT_CHOICE_COLOR
    {1301, 2935,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1301 ZVX_IDC_ILLEGALCOPY_PROTECT_STATIC_DENSITY
    {1302, 2936,  63, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1302 ZVX_IDC_ILLEGALCOPY_PROTECT_EDIT_DENSITY
    {1303, 2937,  82, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1303 ZVX_IDC_ILLEGALCOPY_PROTECT_SCROLLBAR_DENSITY
    {1305, 2939,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1305 ZVX_IDC_ILLEGALCOPY_PROTECT_STATIC_PATTERN_TYPE
    {1306, 2940,  43, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1306 ZVX_IDC_ILLEGALCOPY_PROTECT_CHOICE_PATTERN_TYPE
    {1307, 2941,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1307 ZVX_IDC_ILLEGALCOPY_PROTECT_CHOICE_SWITCH
    {1308, 2942,   4, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1308 ZVX_IDC_ILLEGALCOPY_PROTECT_GROUP_TEXT
    {1309, 2949,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1309 ZVX_IDC_ILLEGALCOPY_PROTECT_STATIC_CHAR
    {1310, 2950,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1310 ZVX_IDC_ILLEGALCOPY_PROTECT_EDIT_CHAR
    {1311, 2947,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1311 ZVX_IDC_ILLEGALCOPY_PROTECT_STATIC_FONT
    {1312, 2948,  43, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1312 ZVX_IDC_ILLEGALCOPY_PROTECT_CHOICE_FONT
    {1313, 2951,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1313 ZVX_IDC_ILLEGALCOPY_PROTECT_STATIC_FONTSTYLE
    {1314, 2952,  43, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1314 ZVX_IDC_ILLEGALCOPY_PROTECT_CHOICE_FONTSTYLE
    {1315, 2953,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1315 ZVX_IDC_ILLEGALCOPY_PROTECT_STATIC_POSITION
    {1316, 2954,  43, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1316 ZVX_IDC_ILLEGALCOPY_PROTECT_CHOICE_POSITION
    {1317, 2955,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1317 ZVX_IDC_ILLEGALCOPY_PROTECT_STATIC_SIZE
    {1318, 2956,  63, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1318 ZVX_IDC_ILLEGALCOPY_PROTECT_EDIT_SIZE
    {1319, 2957,  82, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1319 ZVX_IDC_ILLEGALCOPY_PROTECT_SCROLLBAR_SIZE
    {1320, 2958,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1320 ZVX_IDC_ILLEGALCOPY_PROTECT_STATIC_ANGLE
    {1321, 2959,  63, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1321 ZVX_IDC_ILLEGALCOPY_PROTECT_EDIT_ANGLE
    {1322, 2960,  82, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1322 ZVX_IDC_ILLEGALCOPY_PROTECT_SCROLLBAR_ANGLE
    {1323, 2961,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1323 ZVX_IDC_ILLEGALCOPY_PROTECT_STATIC_SPACE
    {1324, 2962,  63, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1324 ZVX_IDC_ILLEGALCOPY_PROTECT_EDIT_SPACE
    {1325, 2963,  82, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1325 ZVX_IDC_ILLEGALCOPY_PROTECT_SCROLLBAR_SPACE
    {1327, 2964,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1327 ZVX_IDC_ILLEGALCOPY_PROTECT_CHOICE_TILING
    {1328, 2965,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1328 ZVX_IDC_ILLEGALCOPY_PROTECT_CHOICE_RETURN
    {1329, 2966,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1329 ZVX_IDC_ILLEGALCOPY_PROTECT_CHOICE_OUTLINE
    {1330, 2967,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1330 ZVX_IDC_ILLEGALCOPY_PROTECT_CHOICE_BG_WHITE
    {1334, 2973,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1334 ZVX_IDC_ILLEGALCOPY_PROTECT_BUTTON_DEFAULT
    {1331,    1,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1331 ZVX_IDD_DIALOG_ILLEGALCOPY_PROTECT_OK
    {1332,    2,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1332 ZVX_IDD_DIALOG_ILLEGALCOPY_PROTECT_CANCEL
    {1333,    9,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1333 ZVX_IDD_DIALOG_ILLEGALCOPY_PROTECT_HELP
};

// Both pictures, 1337 and 1338, have buddy 1339, the symbol of the two-row group. Unlike page
// 4013, where the group keeps ids of its own, the group here is part of the run: its rows are 3704
// and 3705, and the run 3701 to 3707 follows row order throughout. The numbers 3704 and 3705 name
// two kind 48 choices on page 4013, so code moved between these similar pages must not carry
// control ids along. Symbol 1335 is the lowest number here but stands in row 6.
extern const ControlRecord gControlRows4018[10] = {
    {1336, 3701,   4, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1336 ZVX_IDC_PAPER_POS_GROUP_ORIENTATION
    {1337, 3702,   2, 0,     0,     0,     0, 1339,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1337 ZVX_IDC_PAPER_POS_BMP_PORTLAIT
    {1338, 3703,   2, 0,     0,     0,     0, 1339,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1338 ZVX_IDC_PAPER_POS_BMP_LANDSCAPE
    {1339, 3704,  41, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1339 ZVX_RADIOLIST_25
    {1339, 3705,  41, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1339 ZVX_RADIOLIST_25
    {1335, 3706,  48, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1335 ZVX_IDC_DIALOG_PAPER_POS_CHOICE_ORIENTATION
    {1340, 3707,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1340 ZVX_IDC_PAPER_POS_BUTTON_DEFAULT
    {1341,    1,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1341 ZVX_IDD_DIALOG_PAPER_POS_OK
    {1342,    2,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1342 ZVX_IDD_DIALOG_PAPER_POS_CANCEL
    {1343,    9,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1343 ZVX_IDD_DIALOG_PAPER_POS_HELP
};

// Symbol 1354 has CHOICE in its name but is of kind 21, the kind of the button rows; choices
// elsewhere have kinds such as 22, 43, 47 or 48. Handling should follow the kind column and not
// the name. Symbol 1348 is an edit of kind 61. In both rows the control id is the symbol plus
// 1640, giving 2988 and 2994. The table has no row with control id 1, 2 or 9, so no closing button
// of the page is listed in it.
extern const ControlRecord gControlRows4019[2] = {
    {1348, 2988,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1348 ZVX_IDC_ADVANCED_EDIT_NETWORK_KEY
    {1354, 2994,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1354 ZVX_IDC_ADVANCED_CHOICE_LIMITATION_SETTING
};

// One edit of kind 61 and the standard ids 1 and 2 make up the page. The kind does not show that
// symbol 1357 takes a password, since plain text edits such as 1362 on page 4021 have kind 61 as
// well, so any masking has to come from elsewhere than this row. Symbol 1358 is not in the table,
// so the OK button at index 1 is symbol 1359, not 1357 plus 1.
extern const ControlRecord gControlRows4020[3] = {
    {1357, 2996,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1357 ZVX_IDC_ATPASSWORD_INPUT_EDIT_PASSWORD
    {1359,    1,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1359 ZVX_IDD_DIALOG_ATPASSWORD_INPUT_OK
    {1360,    2,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1360 ZVX_IDD_DIALOG_ATPASSWORD_INPUT_CANCEL
};

// The rows have the same shape as gControlRows4020: kind 61 at index 0, then the buttons with ids
// 1 and 2. Symbols are 5 higher, 1362, 1364 and 1365, and the edit's control id is 2999 instead of
// 2996. Since the index and the kinds agree, code can treat the two pages alike by position, but
// the edit has to be fetched by the id or symbol of its own page. Nothing is set in the flags,
// buddy or help columns.
extern const ControlRecord gControlRows4021[3] = {
    {1362, 2999,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1362 ZVX_IDC_NETWORK_KEY_INPUT_EDIT_KEY
    {1364,    1,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1364 ZVX_IDD_DIALOG_NETWORK_KEY_INPUT_OK
    {1365,    2,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1365 ZVX_IDD_DIALOG_NETWORK_KEY_INPUT_CANCEL
};

// Two edits of kind 61, symbols 1369 and 1372 with control ids 3003 and 3006, come before the
// buttons. The gaps between the symbols mean that the second edit is at index 1 and not at 1372
// minus 1369, which is 3 and would be the Cancel row. Unlike the input pages 4020 and 4021, this
// one has a button with id 9, IDHELP, but its help id column is 0 like the others, so the topic to
// show is not given by the row.
extern const ControlRecord gControlRows4022[5] = {
    {1369, 3003,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1369 ZVX_IDC_AUTHENTICATION_EDIT_USER
    {1372, 3006,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1372 ZVX_IDC_AUTHENTICATION_EDIT_PASSWORD
    {1375,    1,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1375 ZVX_IDD_DIALOG_AUTHENTICATION_OK
    {1376,    2,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1376 ZVX_IDD_DIALOG_AUTHENTICATION_CANCEL
    {1377,    9,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1377 ZVX_IDD_DIALOG_AUTHENTICATION_HELP
};

// Control ids 3701 to 3708 follow the rows, while the symbols start with 1379 before 1378 and put
// 1388 before 1385. The index of a row can thus be had from its id for the first eight rows, 3706
// minus 3701 giving 5 for symbol 1383, but not from its symbol. Symbols 1382 and 1383 are a kind
// 22 row and the button after it, with no buddy to link them. The last three rows have the
// standard ids 1, 2 and 9.
extern const ControlRecord gControlRows4023[11] = {
    {1379, 3701,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1379 ZVX_IDC_UTILITY_BUTTON_REFRESH_INFO
    {1378, 3702,   4, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1378 ZVX_IDC_UTILITY_GROUP_NOTIFICATION
    {1380, 3703,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1380 ZVX_IDC_UTILITY_CHOICE_NOTIFY_PRINTOUT
    {1381, 3704,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1381 ZVX_IDC_UTILITY_CHOICE_NOTIFY_ERROR
    {1382, 3705,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1382 ZVX_IDC_UTILITY_CHOICE_IMAGEOVERLAY
    {1383, 3706,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1383 ZVX_IDC_UTILITY_BUTTON_IMAGEOVERLAY
    {1384, 3707,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1384 ZVX_IDC_UTILITY_CHOICE_PREVIEW
    {1388, 3708,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1388 ZVX_IDC_UTILITY_BUTTON_DEFAULT
    {1385,    1,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1385 ZVX_IDD_UTILITY_OK
    {1386,    2,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1386 ZVX_IDD_UTILITY_CANCEL
    {1387,    9,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1387 ZVX_IDD_UTILITY_HELP
};

// Three settings each have a kind 82 row followed by an edit of kind 63 whose symbol and control
// id are both one lower: 1396 with 3032, then 1395 with 3031. It is the order used on page 1038
// too, and the reverse of page 1022, where the edit comes first, so neighbours must be told apart
// by kind. Picture 1389 has no extra record, unlike picture 858 on page 1038, whose record lists
// the kind 82 controls, so these data do not tie the picture to its settings.
extern const ControlRecord gControlRows4024[11] = {
    {1389, 3039,   2, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1389 ZVX_IDC_DENSITY_BMP_SAMPLE
    {1391, 3029,  43, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1391 ZVX_IDC_DENSITY_CHOICE_TYPE_DENSITY
    {1396, 3032,  82, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1396 ZVX_IDC_DENSITY_SCROLLBAR_TEXT
    {1395, 3031,  63, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1395 ZVX_IDC_DENSITY_EDIT_TEXT
    {1399, 3035,  82, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1399 ZVX_IDC_DENSITY_SCROLLBAR_LINE
    {1398, 3034,  63, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1398 ZVX_IDC_DENSITY_EDIT_LINE
    {1402, 3038,  82, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1402 ZVX_IDC_DENSITY_SCROLLBAR_PHOTO
    {1401, 3037,  63, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1401 ZVX_IDC_DENSITY_EDIT_PHOTO
    {1404,    1,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1404 ZVX_IDD_DIALOG_DENSITY_OK
    {1405,    2,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1405 ZVX_IDD_DIALOG_DENSITY_CANCEL
    {1406,    9,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1406 ZVX_IDD_DIALOG_DENSITY_HELP
};

// Four pictures, 1415 to 1418, share buddy 1419, and that group has just two rows, control ids
// 3713 and 3714. The buddy leads to the group, and nothing in the rows says which pictures go with
// which member. Control ids 3701 to 3715 follow the rows, though the symbols begin with 1408
// before 1407. Edit 1407 is of kind 63 and edit 1412 of kind 61. There is no spin, so 1407 stands
// without the kind 23 partner that such edits have on page 1018.
extern const ControlRecord gControlRows4025[18] = {
    {1408, 3701,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1408 ZVX_IDC_IMAGEOVERLAY_STATIC_ENTRY_NUMBER
    {1407, 3702,  63, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1407 ZVX_IDC_IMAGEOVERLAY_EDIT_ENTRY_NUMBER
    {1409, 3703,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1409 ZVX_IDC_IMAGEOVERLAY_STATIC_ENTRY_NUMBER_HELP
    {1410, 3704,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1410 ZVX_IDC_IMAGEOVERLAY_STATIC_ENTRY_NUMBER_HELP2
    {1411, 3705,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1411 ZVX_IDC_IMAGEOVERLAY_STATIC_ENTRY_NAME
    {1412, 3706,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1412 ZVX_IDC_IMAGEOVERLAY_EDIT_ENTRY_NAME
    {1413, 3707,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1413 ZVX_IDC_IMAGEOVERLAY_STATIC_ENTRY_NAME_HELP
    {1414, 3708,   4, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1414 ZVX_IDC_IMAGEOVERLAY_GROUP_DIRECTION
    {1415, 3709,   2, 0,     0,     0,     0, 1419,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1415 ZVX_IDC_IMAGEOVERLAY_BMP_DIRECTION_SAME
    {1416, 3710,   2, 0,     0,     0,     0, 1419,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1416 ZVX_IDC_IMAGEOVERLAY_BMP_DIRECTION_SAME2
    {1417, 3711,   2, 0,     0,     0,     0, 1419,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1417 ZVX_IDC_IMAGEOVERLAY_BMP_DIRECTION_ROTATION
    {1418, 3712,   2, 0,     0,     0,     0, 1419,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1418 ZVX_IDC_IMAGEOVERLAY_BMP_DIRECTION_ROTATION2
    {1419, 3713,  41, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1419 ZVX_RADIOLIST_30
    {1419, 3714,  41, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1419 ZVX_RADIOLIST_30
    {1420, 3715,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1420 ZVX_IDC_IMAGEOVERLAY_BUTTON_DEFAULT
    {1421,    1,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1421 ZVX_IDD_DIALOG_IMAGEOVERLAY_OK
    {1422,    2,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1422 ZVX_IDD_DIALOG_IMAGEOVERLAY_CANCEL
    {1423,    9,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1423 ZVX_IDD_DIALOG_IMAGEOVERLAY_HELP
};

// The pictures 1429 and 1430 have buddy 1425, the kind 48 choice, and not 1424, the two-row group
// at the top. Symbol 1425 has control id 3703 here, while the choice that plays the same part on
// page 1012 is symbol 711 with id 3705. Text and picture alternate, 1427, 1429, 1428, 1430, which
// is why the symbols go back and forth. Ids 3701 to 3708 follow the rows, the group included.
extern const ControlRecord gControlRows4026[11] = {
    {1424, 3701,  41, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1424 ZVX_RADIOLIST_31
    {1424, 3702,  41, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1424 ZVX_RADIOLIST_31
    {1425, 3703,  48, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1425 ZVX_IDC_ROTATION2_CHOICE_DIRECTION
    {1426, 3704,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1426 ZVX_IDC_ROTATION2_STATIC_PRINT_RESULT
    {1427, 3705,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1427 ZVX_IDC_ROTATION2_STATIC_PORTRAIT
    {1429, 3706,   2, 0,     0,     0,     0, 1425,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1429 ZVX_IDC_ROTATION2_BMP_ILLUSTRATION1
    {1428, 3707,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1428 ZVX_IDC_ROTATION2_STATIC_LANDSCAPE
    {1430, 3708,   2, 0,     0,     0,     0, 1425,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1430 ZVX_IDC_ROTATION2_BMP_ILLUSTRATION2
    {1431,    1,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1431 ZVX_IDD_DIALOG_ROTATION2_OK
    {1432,    2,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1432 ZVX_IDD_DIALOG_ROTATION2_CANCEL
    {1433,    9,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1433 ZVX_IDD_DIALOG_ROTATION2_HELP
};

// Symbol 1434 has BMP in its name but is of kind 1, the kind of the text rows; the BMP rows of
// other pages, such as 709 on page 1012, are of kind 2. Code that picks pictures by kind will not
// pick this one. Symbol 1435 with control id 3086 is listed in gControlRows1025 as well, with
// equal columns, so the two pages can fill it in the same way. The one button has id 1, IDOK.
extern const ControlRecord gControlRows4027[3] = {
    {1434, 3085,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1434 ZVX_IDC_VERSION2_BMP_BRAND
    {1435, 3086,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1435 ZVX_IDC_VERSION2_STATUS_LIST
    {1436,    1,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1436 ZVX_IDD_DIALOG_VERSION2_OK
};

// Three pairs of pictures each name the choice they belong to by symbol: 1443 and 1444 hold 1439,
// 1446 and 1447 hold 1448, 1450 and 1451 hold 1452. The first choice stands before its pictures
// and the other two after theirs, so the buddy cannot be found by looking in one direction. The
// group at rows 2 and 3 is symbol 1437, and no picture refers to it. Control ids 3701 to 3718
// follow the rows; choice 1448, for example, has 3713.
extern const ControlRecord gControlRows4028[21] = {
    {1438, 3701,   4, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1438 ZVX_IDC_ROTATION3_GROUP_PRINT_RESULT
    {1437, 3702,  41, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1437 ZVX_RADIOLIST_33
    {1437, 3703,  41, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1437 ZVX_RADIOLIST_33
    {1439, 3704,  48, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1439 ZVX_IDC_ROTATION3_CHOICE_DIRECTION
    {1440, 3705,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1440 ZVX_IDC_ROTATION3_STATIC_BORDER
    {1441, 3706,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1441 ZVX_IDC_ROTATION3_STATIC_PORTRAIT
    {1443, 3707,   2, 0,     0,     0,     0, 1439,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1443 ZVX_IDC_ROTATION3_BMP_ILLUSTRATION1
    {1442, 3708,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1442 ZVX_IDC_ROTATION3_STATIC_LANDSCAPE
    {1444, 3709,   2, 0,     0,     0,     0, 1439,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1444 ZVX_IDC_ROTATION3_BMP_ILLUSTRATION2
    {1445, 3710,   4, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1445 ZVX_IDC_ROTATION3_GROUP_LAYOUT
    {1446, 3711,   2, 0,     0,     0,     0, 1448,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1446 ZVX_IDC_ROTATION3_BMP_LAYOUT1
    {1447, 3712,   2, 0,     0,     0,     0, 1448,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1447 ZVX_IDC_ROTATION3_BMP_LAYOUT2
    {1448, 3713,  48, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1448 ZVX_IDC_ROTATION3_CHOICE_LAYOUT
    {1449, 3714,   4, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1449 ZVX_IDC_ROTATION3_GROUP_BOOKLET
    {1450, 3715,   2, 0,     0,     0,     0, 1452,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1450 ZVX_IDC_ROTATION3_BMP_BOOKLET1
    {1451, 3716,   2, 0,     0,     0,     0, 1452,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1451 ZVX_IDC_ROTATION3_BMP_BOOKLET2
    {1452, 3717,  48, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1452 ZVX_IDC_ROTATION3_CHOICE_BOOKLET
    {1453, 3718,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1453 ZVX_IDC_ROTATION3_BUTTON_DEFAULT
    {1454,    1,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1454 ZVX_IDD_DIALOG_ROTATION3_OK
    {1455,    2,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1455 ZVX_IDD_DIALOG_ROTATION3_CANCEL
    {1456,    9,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1456 ZVX_IDD_DIALOG_ROTATION3_HELP
};

// Three rows with consecutive symbols, 1457 to 1459. The input is of kind 61, the kind of plain
// text edits, and not of kind 63, which the edits with spin partners have on other pages. So the
// row does not say that a number is expected, and a check of the value's range has to be made by
// the code that reads it. The control id is 3110, and the buttons have the standard ids 1 and 2.
// There is no help button and no help id.
extern const ControlRecord gControlRows4029[3] = {
    {1457, 3110,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1457 ZVX_IDC_DISKLIMIT_EDIT_DISKLIMIT
    {1458,    1,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1458 ZVX_IDD_DIALOG_DISKLIMIT_OK
    {1459,    2,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1459 ZVX_IDD_DIALOG_DISKLIMIT_CANCEL
};

// The page resembles page 4016, but control ids from 3708 on are assigned anew because rows were
// placed between them. Id 3714 is edit 1277 there and the kind 22 row 1472 here; the edit of this
// page is 1481 with id 3720, which spin 1482 names as its buddy. A buddy number taken over from
// the other table would tie the spin to the wrong control. Pictures 1476 and 1477 name the symbols
// 1472 and 1473. Symbol 1461 is the one row with event code 1.
extern const ControlRecord gControlRows4030[35] = {
    {1460, 3701,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1460 ZVX_IDC_MASTERPRINT2_STATIC_PRESETNAME
    {1461, 3112,  48, 0,     0,     0,     0,    0,   1, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1461 ZVX_IDC_MASTERPRINT2_CHOICE_PRESETNAME
    {1464, 3115,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1464 ZVX_IDC_MASTERPRINT2_BUTTON_PRESETSAVE
    {1463, 3114,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1463 ZVX_IDC_MASTERPRINT2_BUTTON_MAINTENANCE
    {1462, 3113,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1462 ZVX_IDC_MASTERPRINT2_EDIT_NAME
    {1465, 2039,   2, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1465 ZVX_IDC_BASIC_STATIC_PREVIEW11
    {1474, 3702,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1474 ZVX_IDC_MASTERPRINT2_JOBSEPARATOR_SHOW
    {1476, 3703,   2, 0,     0,     0,     0, 1472,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1476 ZVX_IDC_MASTERPRINT2_BMP_JOBSEPARATOR
    {1475, 3704,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1475 ZVX_IDC_MASTERPRINT2_SORT_SHOW
    {1477, 3705,   2, 0,     0,     0,     0, 1473,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1477 ZVX_IDC_MASTERPRINT2_BMP_SORT
    {1490, 3706,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1490 ZVX_IDC_MASTERPRINT2_STATIC_BORDER_GROUP_1
    {1466, 3707,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1466 ZVX_IDC_MASTERPRINT2_STATIC
    {1467, 3708,  48, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1467 ZVX_IDC_MASTERPRINT2_CHOICE_PRNSIDE
    {1468, 3709,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1468 ZVX_IDC_MASTERPRINT2_STATIC_CYCLE_SETTING
    {1469, 3710,  48, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1469 ZVX_IDC_MASTERPRINT2_CHOICE_CYCLE_SETTING
    {1470, 3711,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1470 ZVX_IDC_MASTERPRINT2_CHOICE_AUTO_PRINT
    {1471, 3712,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1471 ZVX_IDC_MASTERPRINT2_STATIC_BORDER1
    {1491, 3713,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1491 ZVX_IDC_MASTERPRINT2_STATIC_BORDER_GROUP_2
    {1472, 3714,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1472 ZVX_IDC_MASTERPRINT2_CHOICE_JOBSEPARATOR
    {1473, 3715,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1473 ZVX_IDC_MASTERPRINT2_CHOICE_SORT
    {1478, 3716,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1478 ZVX_IDC_MASTERPRINT2_STATIC_BORDER2
    {1492, 3717,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1492 ZVX_IDC_MASTERPRINT2_STATIC_BORDER_GROUP_3
    {1479, 3718,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1479 ZVX_IDC_MASTERPRINT2_CHOICE_SKIPFEED
    {1480, 3719,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1480 ZVX_IDC_MASTERPRINT2_STATIC_SKIPFEED
    {1481, 3720,  63, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1481 ZVX_IDC_MASTERPRINT2_EDIT_SKIPFEED
    {1482, 3721,  23, 0,     0,     0,     0, 3720,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1482 ZVX_IDC_MASTERPRINT2_SPIN_SKIPFEED
    {1493, 3722,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1493 ZVX_IDC_MASTERPRINT2_STATIC_BORDER_GROUP_4
    {1483, 3723,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1483 ZVX_IDC_MASTERPRINT2_CHOICE_ECOMODE
    {1484, 3724,  48, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1484 ZVX_IDC_MASTERPRINT2_CHOICE_ECOMODE_TYPE
    {1485, 3725,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1485 ZVX_IDC_MASTERPRINT2_STATIC_SPEED
    {1486, 3726,  48, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1486 ZVX_IDC_MASTERPRINT2_CHOICE_SPEED_TYPE
    {1494, 3727,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1494 ZVX_IDC_MASTERPRINT2_STATIC_BORDER_GROUP_5
    {1487, 3728,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1487 ZVX_IDC_MASTERPRINT2_CHOICE_RESET_PRNPANEL
    {1488, 3729,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1488 ZVX_IDC_MASTERPRINT2_CHOICE_ENABLE_SMASTER
    {1489, 3730,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1489 ZVX_IDC_MASTERPRINT2_BUTTON_DEFAULT
};

// The last column, the lock item, is filled in for the nine kind 22 rows and 0 for the others. The
// values 10418 to 10426 occur once each but not in row order: 1495 has 10419, 1497 has 10424 and
// 1510 has 10418, so they must be read and never counted. They overlap in number with help ids of
// page 1004, where 10419 belongs to symbol 520, but they stand in another column and have nothing
// to do with it. The lock string id beside them is 0 in every row.
extern const ControlRecord gControlRows4031[21] = {
    {1495, 3141,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0, 10419},  // 1495 ZVX_IDC_LIMITATION_CHOICE_SOURCETRAY
    {1496, 3142,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1496 ZVX_IDC_LIMITATION_EDIT_SOURCETRAY
    {1497, 3143,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0, 10424},  // 1497 ZVX_IDC_LIMITATION_CHOICE_PRINT_TYPE
    {1498, 3144,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1498 ZVX_IDC_LIMITATION_EDIT_PRINT_TYPE
    {1499, 3145,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0, 10420},  // 1499 ZVX_IDC_LIMITATION_CHOICE_MEDIATYPE
    {1500, 3146,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1500 ZVX_IDC_LIMITATION_EDIT_MEDIATYPE
    {1501, 3147,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0, 10425},  // 1501 ZVX_IDC_LIMITATION_CHOICE_RESOLUTION
    {1502, 3148,  48, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1502 ZVX_IDC_LIMITATION_CHOICE_COMBO_RESOLUTION
    {1503, 3149,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0, 10421},  // 1503 ZVX_IDC_LIMITATION_CHOICE_NUP
    {1504, 3150,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1504 ZVX_IDC_LIMITATION_EDIT_NUP
    {1505, 3151,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0, 10422},  // 1505 ZVX_IDC_LIMITATION_CHOICE_NUP_ALL_EFFECTIVELY
    {1506, 3152,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0, 10423},  // 1506 ZVX_IDC_LIMITATION_CHOICE_DUPLEX
    {1507, 3153,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0, 10426},  // 1507 ZVX_IDC_LIMITATION_CHOICE_COLOR
    {1508, 3154,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1508 ZVX_IDC_LIMITATION_EDIT_COLOR
    {1509, 3155,   4, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1509 ZVX_IDC_LIMITATION_GROUP_DRIVER_DEFAULT_SETTING
    {1510, 3156,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0, 10418},  // 1510 ZVX_IDC_LIMITATION_CHOICE_DOCUMENT_DEFAULT
    {1511, 3157,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1511 ZVX_IDC_LIMITATION_BUTTON_STATUS
    {1512, 3158,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1512 ZVX_IDC_LIMITATION_BUTTON_DEFAULT
    {1513,    1,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1513 ZVX_IDD_DIALOG_LIMITATION_OK
    {1514,    2,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1514 ZVX_IDD_DIALOG_LIMITATION_CANCEL
    {1515,    9,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1515 ZVX_IDD_DIALOG_LIMITATION_HELP
};

// The layout is that of gControlRows1020, a text, a kind 61 field and an OK button, but row 1517
// has a null extra pointer where 821 has its record of groups. Code that builds the contents of
// such a field from the extra record must therefore test the pointer first, and the contents of
// this page's field have to come from elsewhere. Help ids are 0 here, while page 1020 has 12001
// and 12002. Symbols 1516 to 1518 are consecutive.
extern const ControlRecord gControlRows4032[3] = {
    {1516, 3163,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1516 ZVX_IDC_LIMITATION_STATUS_STATIC_LIST
    {1517, 3164,  61, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1517 ZVX_IDC_LIMITATION_STATUS_EDIT_LIST
    {1518,    1,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1518 ZVX_IDD_DIALOG_LIMITATION_STATUS_OK
};

// A picture and a closing button are all that is listed. Symbol 1519 is of kind 2 with control id
// 3701, and its buddy is 0, so it does not stand for a choice as the pictures of page 4028 do. The
// button has id 1, IDOK; there is no row for id 2, so a cancel command from Windows would match no
// row in this table. With no help id, event code or extra record, the rows give just the symbol,
// the id and the kind.
extern const ControlRecord gControlRows4033[2] = {
    {1519, 3701,   2, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1519 ZVX_IDC_EXTENSIONS_BMP_PRINTER
    {1520,    1,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1520 ZVX_IDD_DIALOG_EXTENSIONS_OK
};

// Symbol 1524 has three rows, control ids 3704, 3705 and 3706, and three kind 48 choices follow,
// 1525 to 1527 with ids 3707 to 3709. Whether a choice belongs to one member of the group is not
// recorded, as the buddy column is 0. The ids 3701 to 3712 go with the rows, but the symbols fall
// behind by two after the group: index 6 holds 1525, not 1527. Thirteen symbols fill the fifteen
// rows, and the last three have the standard ids 1, 2 and 9.
extern const ControlRecord gControlRows4034[15] = {
    {1521, 3701,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1521 ZVX_IDC_FOLDING_STATIC_PAPERSIZE
    {1522, 3702,   1, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1522 ZVX_IDC_FOLDING_STATIC_PAPERSIZE_OUTPUT
    {1523, 3703,   4, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1523 ZVX_IDC_FOLDING_GROUP_FOLDING_SETUP
    {1524, 3704,  41, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1524 ZVX_RADIOLIST_34
    {1524, 3705,  41, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1524 ZVX_RADIOLIST_34
    {1524, 3706,  41, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1524 ZVX_RADIOLIST_34
    {1525, 3707,  48, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1525 ZVX_IDC_FOLDING_COMMBO_LONGFAN
    {1526, 3708,  48, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1526 ZVX_IDC_FOLDING_COMMBO_PROGRAM
    {1527, 3709,  48, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1527 ZVX_IDC_FOLDING_COMMBO_CUSTOM
    {1528, 3710,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1528 ZVX_IDC_FOLDING_CHOICE_FOLD_CORNER
    {1529, 3711,  22, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1529 ZVX_IDC_FOLDING_CHOICE_PUNCH
    {1530, 3712,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1530 ZVX_IDC_FOLDING_BUTTON_DEFAULT
    {1531,    1,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1531 ZVX_IDD_DIALOG_FOLDING_OK
    {1532,    2,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1532 ZVX_IDD_DIALOG_FOLDING_CANCEL
    {1533,    9,  21, 0,     0,     0,     0,    0,   0, nullptr, nullptr, 0, nullptr, 0x00000000, 0, nullptr, 0,     0,     0},  // 1533 ZVX_IDD_DIALOG_FOLDING_HELP
};
