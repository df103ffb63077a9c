// Generated table: regenerate it rather than editing it by hand.
// Value symbol table B (searched after table A): {item id, symbol, value id, 0, flags, 0, name,
// value, 0}, grouped by item and symbol in table order; the first match wins.
#include "core/tables.h"

namespace {

constexpr ValueSymbol kRows[] = {
    {   37,  458,   126, 0, 1, 0, "IDS_PRESET_KEY8",     7, 0},  // 0
    {   37,  458,   127, 0, 1, 0, "IDS_PRESET_KEY9",     8, 0},
    {   37,  458,   128, 0, 1, 0, "IDS_PRESET_KEY10",     9, 0},
    {   37,  458,   129, 0, 1, 0, "IDS_PRESET_KEY11",    10, 0},
    {   37,  458,   130, 0, 1, 0, "IDS_PRESET_KEY12",    11, 0},
    {   37,  458,   131, 0, 1, 0, "IDS_PRESET_KEY13",    12, 0},  // 5
    {   37,  458,   132, 0, 1, 0, "IDS_PRESET_KEY14",    13, 0},
    {   37,  458,   133, 0, 1, 0, "IDS_PRESET_KEY15",    14, 0},
    {   37,  458,   134, 0, 1, 0, "IDS_PRESET_KEY16",    15, 0},
    {    0,  459,  6184, 0, 0, 0, "IDB_MAINTE",     0, 0},
    {    0,  460,  6185, 0, 0, 0, "IDB_SAVE",     0, 0},  // 10
    {    0,  463,   329, 0, 0, 0, "IDS_MARGIN_POS_LEFT",     0, 0},
    {    0,  463,   330, 0, 0, 0, "IDS_MARGIN_POS_TOP",     0, 0},
    {    0,  463,   331, 0, 0, 0, "IDS_MARGIN_POS_RIGHT",     0, 0},
    {    0,  463,   332, 0, 0, 0, "IDS_MARGIN_POS_BOTTOM",     0, 0},
    {    0,  476,    40, 0, 0, 0, "IDS_PAPERSIZE_A3",     0, 0},  // 15
    {    0,  476,    41, 0, 0, 0, "IDS_PAPERSIZE_A4",     0, 0},
    {    0,  476,    42, 0, 0, 0, "IDS_PAPERSIZE_A5",     0, 0},
    {    0,  476,    43, 0, 0, 0, "IDS_PAPERSIZE_A6",     0, 0},
    {    0,  476,    44, 0, 0, 0, "IDS_PAPERSIZE_POSTCARD",     0, 0},
    {    0,  476,    45, 0, 0, 0, "IDS_PAPERSIZE_B4",     0, 0},  // 20
    {    0,  476,    46, 0, 0, 0, "IDS_PAPERSIZE_B5",     0, 0},
    {    0,  476,    47, 0, 0, 0, "IDS_PAPERSIZE_B6",     0, 0},
    {    0,  476,    48, 0, 0, 0, "IDS_PAPERSIZE_LETTER",     0, 0},
    {    0,  476,    49, 0, 0, 0, "IDS_PAPERSIZE_LEGAL",     0, 0},
    {    0,  476,    50, 0, 0, 0, "IDS_PAPERSIZE_HLT",     0, 0},  // 25
    {    0,  476,    51, 0, 0, 0, "IDS_PAPERSIZE_DLT",     0, 0},
    {    0,  476,   752, 0, 0, 0, "IDS_FREESIZE_STATUS_PAPER",     0, 0},
    {    0,  476,   109, 0, 0, 0, "IDS_FREESIZE1",     0, 0},
    {    0,  476,   110, 0, 0, 0, "IDS_FREESIZE2",     0, 0},
    {    0,  476,   111, 0, 0, 0, "IDS_FREESIZE3",     0, 0},  // 30
    {    0,  476,   112, 0, 0, 0, "IDS_FREESIZE4",     0, 0},
    {    0,  476,   113, 0, 0, 0, "IDS_FREESIZE5",     0, 0},
    {    0,  476,   114, 0, 0, 0, "IDS_FREESIZE6",     0, 0},
    {    0,  476,   115, 0, 0, 0, "IDS_FREESIZE7",     0, 0},
    {    0,  476,   116, 0, 0, 0, "IDS_FREESIZE8",     0, 0},  // 35
    {    0,  476,   117, 0, 0, 0, "IDS_FREESIZE9",     0, 0},
    {    0,  476,   118, 0, 0, 0, "IDS_FREESIZE10",     0, 0},
    {    0,  476,   501, 0, 0, 0, "IDS_PAPERSIZE_EXECUTIVE",     0, 0},
    {    0,  476,   502, 0, 0, 0, "IDS_PAPERSIZE_F",     0, 0},
    {    0,  476,   503, 0, 0, 0, "IDS_PAPERSIZE_FOOLSCAP",     0, 0},  // 40
    {    0,  476,   504, 0, 0, 0, "IDS_PAPERSIZE_FOLIO",     0, 0},
    {    0,  476,   511, 0, 0, 0, "IDS_PAPERSIZE_16K",     0, 0},
    {    0,  476,   505, 0, 0, 0, "IDS_PAPERSIZE_COM10ENV",     0, 0},
    {    0,  476,   506, 0, 0, 0, "IDS_PAPERSIZE_MONARCH",     0, 0},
    {    0,  476,   508, 0, 0, 0, "IDS_PAPERSIZE_C6ENV",     0, 0},  // 45
    {    0,  476,   509, 0, 0, 0, "IDS_PAPERSIZE_C5ENV",     0, 0},
    {    0,  476,   507, 0, 0, 0, "IDS_PAPERSIZE_DLENV",     0, 0},
    {    0,  476,   510, 0, 0, 0, "IDS_PAPERSIZE_8K",     0, 0},
    {    0,  477,  6186, 0, 0, 0, "IDB_ARR_PRE",     0, 0},
    {    0,  479,    52, 0, 0, 0, "IDS_PRINTSIZE_SAME",     0, 0},  // 50
    {    0,  479,    40, 0, 0, 0, "IDS_PAPERSIZE_A3",     0, 0},
    {    0,  479,    41, 0, 0, 0, "IDS_PAPERSIZE_A4",     0, 0},
    {    0,  479,    42, 0, 0, 0, "IDS_PAPERSIZE_A5",     0, 0},
    {    0,  479,    43, 0, 0, 0, "IDS_PAPERSIZE_A6",     0, 0},
    {    0,  479,    44, 0, 0, 0, "IDS_PAPERSIZE_POSTCARD",     0, 0},  // 55
    {    0,  479,    45, 0, 0, 0, "IDS_PAPERSIZE_B4",     0, 0},
    {    0,  479,    46, 0, 0, 0, "IDS_PAPERSIZE_B5",     0, 0},
    {    0,  479,    47, 0, 0, 0, "IDS_PAPERSIZE_B6",     0, 0},
    {    0,  479,    48, 0, 0, 0, "IDS_PAPERSIZE_LETTER",     0, 0},
    {    0,  479,    49, 0, 0, 0, "IDS_PAPERSIZE_LEGAL",     0, 0},  // 60
    {    0,  479,    50, 0, 0, 0, "IDS_PAPERSIZE_HLT",     0, 0},
    {    0,  479,    51, 0, 0, 0, "IDS_PAPERSIZE_DLT",     0, 0},
    {    0,  479,   753, 0, 0, 0, "IDS_FREESIZE_STATUS_PRINT",     0, 0},
    {    0,  479,   109, 0, 0, 0, "IDS_FREESIZE1",     0, 0},
    {    0,  479,   110, 0, 0, 0, "IDS_FREESIZE2",     0, 0},  // 65
    {    0,  479,   111, 0, 0, 0, "IDS_FREESIZE3",     0, 0},
    {    0,  479,   112, 0, 0, 0, "IDS_FREESIZE4",     0, 0},
    {    0,  479,   113, 0, 0, 0, "IDS_FREESIZE5",     0, 0},
    {    0,  479,   114, 0, 0, 0, "IDS_FREESIZE6",     0, 0},
    {    0,  479,   115, 0, 0, 0, "IDS_FREESIZE7",     0, 0},  // 70
    {    0,  479,   116, 0, 0, 0, "IDS_FREESIZE8",     0, 0},
    {    0,  479,   117, 0, 0, 0, "IDS_FREESIZE9",     0, 0},
    {    0,  479,   118, 0, 0, 0, "IDS_FREESIZE10",     0, 0},
    {    0,  479,   501, 0, 0, 0, "IDS_PAPERSIZE_EXECUTIVE",     0, 0},
    {    0,  479,   502, 0, 0, 0, "IDS_PAPERSIZE_F",     0, 0},  // 75
    {    0,  479,   503, 0, 0, 0, "IDS_PAPERSIZE_FOOLSCAP",     0, 0},
    {    0,  479,   504, 0, 0, 0, "IDS_PAPERSIZE_FOLIO",     0, 0},
    {    0,  479,   505, 0, 0, 0, "IDS_PAPERSIZE_COM10ENV",     0, 0},
    {    0,  479,   506, 0, 0, 0, "IDS_PAPERSIZE_MONARCH",     0, 0},
    {    0,  479,   507, 0, 0, 0, "IDS_PAPERSIZE_DLENV",     0, 0},  // 80
    {    0,  479,   508, 0, 0, 0, "IDS_PAPERSIZE_C6ENV",     0, 0},
    {    0,  479,   509, 0, 0, 0, "IDS_PAPERSIZE_C5ENV",     0, 0},
    {    0,  479,   511, 0, 0, 0, "IDS_PAPERSIZE_16K",     0, 0},
    {  954,  482,   207, 0, 1, 0, "IDS_EDIT_NUP_2HLR",     1, 0},
    {  954,  482,   208, 0, 1, 0, "IDS_EDIT_NUP_2HRL",     2, 0},  // 85
    {  954,  482,   221, 0, 1, 0, "IDS_EDIT_NUP_2VTB",     3, 0},
    {  954,  482,   209, 0, 1, 0, "IDS_EDIT_NUP_4HTBLR",    33, 0},
    {  954,  482,   210, 0, 1, 0, "IDS_EDIT_NUP_4HTBRL",    34, 0},
    {  954,  482,   211, 0, 1, 0, "IDS_EDIT_NUP_4VTBLR",    37, 0},
    {  954,  482,   212, 0, 1, 0, "IDS_EDIT_NUP_4VTBRL",    38, 0},  // 90
    {  954,  482,   213, 0, 1, 0, "IDS_EDIT_NUP_9HTBLR",    65, 0},
    {  954,  482,   214, 0, 1, 0, "IDS_EDIT_NUP_9HTBRL",    66, 0},
    {  954,  482,   215, 0, 1, 0, "IDS_EDIT_NUP_9VTBLR",    69, 0},
    {  954,  482,   216, 0, 1, 0, "IDS_EDIT_NUP_9VTBRL",    70, 0},
    {  954,  482,   217, 0, 1, 0, "IDS_EDIT_NUP_16HTBLR",    97, 0},  // 95
    {  954,  482,   218, 0, 1, 0, "IDS_EDIT_NUP_16HTBRL",    98, 0},
    {  954,  482,   219, 0, 1, 0, "IDS_EDIT_NUP_16VTBLR",   101, 0},
    {  954,  482,   220, 0, 1, 0, "IDS_EDIT_NUP_16VTBRL",   102, 0},
    {  954,  482,   222, 0, 1, 0, "IDS_EDIT_POSTER2", 32769, 0},
    {  954,  482,   223, 0, 1, 0, "IDS_EDIT_POSTER4", 32770, 0},  // 100
    {  954,  482,   224, 0, 1, 0, "IDS_EDIT_POSTER9", 32771, 0},
    {   91,  483,    64, 0, 1, 0, "IDS_NUP_2IN1",     1, 0},
    {   91,  483,    65, 0, 1, 0, "IDS_NUP_4IN1",     2, 0},
    {   91,  483,    66, 0, 1, 0, "IDS_NUP_9IN1",     3, 0},
    {   91,  483,    67, 0, 1, 0, "IDS_NUP_16IN1",     4, 0},  // 105
    {   91,  483,   203, 0, 1, 0, "IDS_NUP_POSTER",     9, 0},
    {   92,  485,  6245, 0, 1, 0, "IDB_E_LAY_2A_P",     1, 0},
    {   92,  485,  6246, 0, 1, 0, "IDB_E_LAY_2B_P",     2, 0},
    {   92,  485,  6249, 0, 1, 0, "IDB_E_LAY_4A_P",    33, 0},
    {   92,  485,  6250, 0, 1, 0, "IDB_E_LAY_4B_P",    34, 0},  // 110
    {   92,  485,  6248, 0, 1, 0, "IDB_E_LAY_4C_P",    37, 0},
    {   92,  485,  6247, 0, 1, 0, "IDB_E_LAY_4D_P",    38, 0},
    {   92,  485,  6257, 0, 1, 0, "IDB_E_LAY_9A_P",    65, 0},
    {   92,  485,  6258, 0, 1, 0, "IDB_E_LAY_9B_P",    66, 0},
    {   92,  485,  6256, 0, 1, 0, "IDB_E_LAY_9C_P",    69, 0},  // 115
    {   92,  485,  6255, 0, 1, 0, "IDB_E_LAY_9D_P",    70, 0},
    {   92,  485,  6261, 0, 1, 0, "IDB_E_LAY_16A_P",    97, 0},
    {   92,  485,  6262, 0, 1, 0, "IDB_E_LAY_16B_P",    98, 0},
    {   92,  485,  6260, 0, 1, 0, "IDB_E_LAY_16C_P",   101, 0},
    {   92,  485,  6259, 0, 1, 0, "IDB_E_LAY_16D_P",   102, 0},  // 120
    {   92,  485,  6263, 0, 1, 0, "IDB_E_POS_2_P", 32769, 0},
    {   92,  485,  6264, 0, 1, 0, "IDB_E_POS_4_P", 32770, 0},
    {   92,  485,  6265, 0, 1, 0, "IDB_E_POS_9_P", 32771, 0},
    {   92,  485,  6270, 0, 1, 0, "IDB_D_LAY_2A_P",     1, 0},
    {   92,  485,  6271, 0, 1, 0, "IDB_D_LAY_2B_P",     2, 0},  // 125
    {   92,  485,  6272, 0, 1, 0, "IDB_D_LAY_4A_P",    33, 0},
    {   92,  485,  6273, 0, 1, 0, "IDB_D_LAY_4B_P",    34, 0},
    {   92,  485,  6274, 0, 1, 0, "IDB_D_LAY_4C_P",    37, 0},
    {   92,  485,  6275, 0, 1, 0, "IDB_D_LAY_4D_P",    38, 0},
    {   92,  485,  6280, 0, 1, 0, "IDB_D_LAY_9A_P",    65, 0},  // 130
    {   92,  485,  6281, 0, 1, 0, "IDB_D_LAY_9B_P",    66, 0},
    {   92,  485,  6282, 0, 1, 0, "IDB_D_LAY_9C_P",    69, 0},
    {   92,  485,  6283, 0, 1, 0, "IDB_D_LAY_9D_P",    70, 0},
    {   92,  485,  6266, 0, 1, 0, "IDB_D_LAY_16A_P",    97, 0},
    {   92,  485,  6267, 0, 1, 0, "IDB_D_LAY_16B_P",    98, 0},  // 135
    {   92,  485,  6268, 0, 1, 0, "IDB_D_LAY_16C_P",   101, 0},
    {   92,  485,  6269, 0, 1, 0, "IDB_D_LAY_16D_P",   102, 0},
    {   92,  485,  6284, 0, 1, 0, "IDB_D_POS_2_P", 32769, 0},
    {   92,  485,  6285, 0, 1, 0, "IDB_D_POS_4_P", 32770, 0},
    {   92,  485,  6286, 0, 1, 0, "IDB_D_POS_9_P", 32771, 0},  // 140
    {   92,  485,  6291, 0, 1, 0, "IDB_E_LAY_2A_L",     3, 0},
    {   92,  485,  6292, 0, 1, 0, "IDB_E_LAY_4A_L",    33, 0},
    {   92,  485,  6293, 0, 1, 0, "IDB_E_LAY_4B_L",    34, 0},
    {   92,  485,  6294, 0, 1, 0, "IDB_E_LAY_4C_L",    37, 0},
    {   92,  485,  6295, 0, 1, 0, "IDB_E_LAY_4D_L",    38, 0},  // 145
    {   92,  485,  6300, 0, 1, 0, "IDB_E_LAY_9A_L",    65, 0},
    {   92,  485,  6301, 0, 1, 0, "IDB_E_LAY_9B_L",    66, 0},
    {   92,  485,  6302, 0, 1, 0, "IDB_E_LAY_9C_L",    69, 0},
    {   92,  485,  6303, 0, 1, 0, "IDB_E_LAY_9D_L",    70, 0},
    {   92,  485,  6287, 0, 1, 0, "IDB_E_LAY_16A_L",    97, 0},  // 150
    {   92,  485,  6288, 0, 1, 0, "IDB_E_LAY_16B_L",    98, 0},
    {   92,  485,  6289, 0, 1, 0, "IDB_E_LAY_16C_L",   101, 0},
    {   92,  485,  6290, 0, 1, 0, "IDB_E_LAY_16D_L",   102, 0},
    {   92,  485,  6304, 0, 1, 0, "IDB_E_POS_2_L", 32769, 0},
    {   92,  485,  6305, 0, 1, 0, "IDB_E_POS_4_L", 32770, 0},  // 155
    {   92,  485,  6306, 0, 1, 0, "IDB_E_POS_9_L", 32771, 0},
    {   92,  485,  6311, 0, 1, 0, "IDB_D_LAY_2A_L",     3, 0},
    {   92,  485,  6312, 0, 1, 0, "IDB_D_LAY_4A_L",    33, 0},
    {   92,  485,  6313, 0, 1, 0, "IDB_D_LAY_4B_L",    34, 0},
    {   92,  485,  6314, 0, 1, 0, "IDB_D_LAY_4C_L",    37, 0},  // 160
    {   92,  485,  6315, 0, 1, 0, "IDB_D_LAY_4D_L",    38, 0},
    {   92,  485,  6320, 0, 1, 0, "IDB_D_LAY_9A_L",    65, 0},
    {   92,  485,  6321, 0, 1, 0, "IDB_D_LAY_9B_L",    66, 0},
    {   92,  485,  6322, 0, 1, 0, "IDB_D_LAY_9C_L",    69, 0},
    {   92,  485,  6323, 0, 1, 0, "IDB_D_LAY_9D_L",    70, 0},  // 165
    {   92,  485,  6307, 0, 1, 0, "IDB_D_LAY_16A_L",    97, 0},
    {   92,  485,  6308, 0, 1, 0, "IDB_D_LAY_16B_L",    98, 0},
    {   92,  485,  6309, 0, 1, 0, "IDB_D_LAY_16C_L",   101, 0},
    {   92,  485,  6310, 0, 1, 0, "IDB_D_LAY_16D_L",   102, 0},
    {   92,  485,  6324, 0, 1, 0, "IDB_D_POS_2_L", 32769, 0},  // 170
    {   92,  485,  6325, 0, 1, 0, "IDB_D_POS_4_L", 32770, 0},
    {   92,  485,  6326, 0, 1, 0, "IDB_D_POS_9_L", 32771, 0},
    {   92,  486,  6245, 0, 1, 0, "IDB_E_LAY_2A_P",     1, 0},
    {   92,  486,  6246, 0, 1, 0, "IDB_E_LAY_2B_P",     2, 0},
    {   92,  486,  6291, 0, 1, 0, "IDB_E_LAY_2A_L",     3, 0},  // 175
    {   92,  486,  6292, 0, 1, 0, "IDB_E_LAY_4A_L",    33, 0},
    {   92,  486,  6293, 0, 1, 0, "IDB_E_LAY_4B_L",    34, 0},
    {   92,  486,  6294, 0, 1, 0, "IDB_E_LAY_4C_L",    37, 0},
    {   92,  486,  6295, 0, 1, 0, "IDB_E_LAY_4D_L",    38, 0},
    {   92,  486,  6300, 0, 1, 0, "IDB_E_LAY_9A_L",    65, 0},  // 180
    {   92,  486,  6301, 0, 1, 0, "IDB_E_LAY_9B_L",    66, 0},
    {   92,  486,  6302, 0, 1, 0, "IDB_E_LAY_9C_L",    69, 0},
    {   92,  486,  6303, 0, 1, 0, "IDB_E_LAY_9D_L",    70, 0},
    {   92,  486,  6287, 0, 1, 0, "IDB_E_LAY_16A_L",    97, 0},
    {   92,  486,  6288, 0, 1, 0, "IDB_E_LAY_16B_L",    98, 0},  // 185
    {   92,  486,  6289, 0, 1, 0, "IDB_E_LAY_16C_L",   101, 0},
    {   92,  486,  6290, 0, 1, 0, "IDB_E_LAY_16D_L",   102, 0},
    {   92,  486,  6304, 0, 1, 0, "IDB_E_POS_2_L", 32769, 0},
    {   92,  486,  6305, 0, 1, 0, "IDB_E_POS_4_L", 32770, 0},
    {   92,  486,  6306, 0, 1, 0, "IDB_E_POS_9_L", 32771, 0},  // 190
    {  955,  488,   226, 0, 1, 0, "IDS_EDIT_DUPLEX_LEFT",     3, 0},
    {  955,  488,   227, 0, 1, 0, "IDS_EDIT_DUPLEX_RIGHT",     2, 0},
    {  955,  488,   225, 0, 1, 0, "IDS_EDIT_DUPLEX_TOP",     1, 0},
    {  955,  488,   230, 0, 1, 0, "IDS_EDIT_BOOKLET_CLEFT",    18, 0},
    {  955,  488,   229, 0, 1, 0, "IDS_EDIT_BOOKLET_CRIGHT",    19, 0},  // 195
    {  955,  488,   228, 0, 1, 0, "IDS_EDIT_BOOKLET_CTOP",    17, 0},
    {  955,  488,   233, 0, 1, 0, "IDS_EDIT_BOOKLET_FLEFT",    21, 0},
    {  955,  488,   232, 0, 1, 0, "IDS_EDIT_BOOKLET_FRIGHT",    22, 0},
    {  955,  488,   231, 0, 1, 0, "IDS_EDIT_BOOKLET_FTOP",    20, 0},
    {   94,  489,  6327, 0, 1, 0, "IDB_E_DUP_L_P",     3, 0},  // 200
    {   94,  489,  6328, 0, 1, 0, "IDB_E_DUP_R_P",     2, 0},
    {   94,  489,  6329, 0, 1, 0, "IDB_E_DUP_T_P",     1, 0},
    {   94,  489,  6330, 0, 1, 0, "IDB_E_BOO_AL_P",    22, 0},
    {   94,  489,  6331, 0, 1, 0, "IDB_E_BOO_AR_P",    21, 0},
    {   94,  489,  6332, 0, 1, 0, "IDB_E_BOO_BL_P",    19, 0},  // 205
    {   94,  489,  6333, 0, 1, 0, "IDB_E_BOO_BR_P",    18, 0},
    {   94,  489,  6334, 0, 1, 0, "IDB_D_DUP_L_P",     3, 0},
    {   94,  489,  6335, 0, 1, 0, "IDB_D_DUP_R_P",     2, 0},
    {   94,  489,  6336, 0, 1, 0, "IDB_D_DUP_T_P",     1, 0},
    {   94,  489,  6337, 0, 1, 0, "IDB_D_BOO_AL_P",    22, 0},  // 210
    {   94,  489,  6338, 0, 1, 0, "IDB_D_BOO_AR_P",    21, 0},
    {   94,  489,  6339, 0, 1, 0, "IDB_D_BOO_BL_P",    19, 0},
    {   94,  489,  6340, 0, 1, 0, "IDB_D_BOO_BR_P",    18, 0},
    {   94,  489,  6341, 0, 1, 0, "IDB_E_DUP_L_L",     3, 0},
    {   94,  489,  6342, 0, 1, 0, "IDB_E_DUP_R_L",     2, 0},  // 215
    {   94,  489,  6343, 0, 1, 0, "IDB_E_DUP_T_L",     1, 0},
    {   94,  489,  6344, 0, 1, 0, "IDB_E_BOO_AT_L",    20, 0},
    {   94,  489,  6345, 0, 1, 0, "IDB_E_BOO_BT_L",    17, 0},
    {   94,  489,  6346, 0, 1, 0, "IDB_D_DUP_L_L",     3, 0},
    {   94,  489,  6347, 0, 1, 0, "IDB_D_DUP_R_L",     2, 0},  // 220
    {   94,  489,  6348, 0, 1, 0, "IDB_D_DUP_T_L",     1, 0},
    {   94,  489,  6349, 0, 1, 0, "IDB_D_BOO_AT_L",    20, 0},
    {   94,  489,  6350, 0, 1, 0, "IDB_D_BOO_BT_L",    17, 0},
    {   94,  490,  6341, 0, 1, 0, "IDB_E_DUP_L_L",     3, 0},
    {   94,  490,  6342, 0, 1, 0, "IDB_E_DUP_R_L",     2, 0},  // 225
    {   94,  490,  6343, 0, 1, 0, "IDB_E_DUP_T_L",     1, 0},
    {   94,  490,  6330, 0, 1, 0, "IDB_E_BOO_AL_P",    22, 0},
    {   94,  490,  6331, 0, 1, 0, "IDB_E_BOO_AR_P",    21, 0},
    {   94,  490,  6332, 0, 1, 0, "IDB_E_BOO_BL_P",    19, 0},
    {   94,  490,  6333, 0, 1, 0, "IDB_E_BOO_BR_P",    18, 0},  // 230
    {   94,  490,  6344, 0, 1, 0, "IDB_E_BOO_AT_L",    20, 0},
    {   94,  490,  6345, 0, 1, 0, "IDB_E_BOO_BT_L",    17, 0},
    {   37,  503,   119, 0, 1, 0, "IDS_PRESET_KEY1",     0, 0},
    {   37,  503,   120, 0, 1, 0, "IDS_PRESET_KEY2",     1, 0},
    {   37,  503,   121, 0, 1, 0, "IDS_PRESET_KEY3",     2, 0},  // 235
    {   37,  503,   122, 0, 1, 0, "IDS_PRESET_KEY4",     3, 0},
    {   37,  503,   123, 0, 1, 0, "IDS_PRESET_KEY5",     4, 0},
    {   37,  503,   124, 0, 1, 0, "IDS_PRESET_KEY6",     5, 0},
    {   37,  503,   125, 0, 1, 0, "IDS_PRESET_KEY7",     6, 0},
    {   37,  503,   126, 0, 1, 0, "IDS_PRESET_KEY8",     7, 0},  // 240
    {   37,  503,   127, 0, 1, 0, "IDS_PRESET_KEY9",     8, 0},
    {   37,  503,   128, 0, 1, 0, "IDS_PRESET_KEY10",     9, 0},
    {   37,  503,   129, 0, 1, 0, "IDS_PRESET_KEY11",    10, 0},
    {   37,  503,   130, 0, 1, 0, "IDS_PRESET_KEY12",    11, 0},
    {   37,  503,   131, 0, 1, 0, "IDS_PRESET_KEY13",    12, 0},  // 245
    {   37,  503,   132, 0, 1, 0, "IDS_PRESET_KEY14",    13, 0},
    {   37,  503,   133, 0, 1, 0, "IDS_PRESET_KEY15",    14, 0},
    {   37,  503,   134, 0, 1, 0, "IDS_PRESET_KEY16",    15, 0},
    {    0,  504,  6184, 0, 0, 0, "IDB_MAINTE",     0, 0},
    {    0,  505,  6185, 0, 0, 0, "IDB_SAVE",     0, 0},  // 250
    {   37,  533,   119, 0, 1, 0, "IDS_PRESET_KEY1",     0, 0},
    {   37,  533,   120, 0, 1, 0, "IDS_PRESET_KEY2",     1, 0},
    {   37,  533,   121, 0, 1, 0, "IDS_PRESET_KEY3",     2, 0},
    {   37,  533,   122, 0, 1, 0, "IDS_PRESET_KEY4",     3, 0},
    {   37,  533,   123, 0, 1, 0, "IDS_PRESET_KEY5",     4, 0},  // 255
    {   37,  533,   124, 0, 1, 0, "IDS_PRESET_KEY6",     5, 0},
    {   37,  533,   125, 0, 1, 0, "IDS_PRESET_KEY7",     6, 0},
    {   37,  533,   126, 0, 1, 0, "IDS_PRESET_KEY8",     7, 0},
    {   37,  533,   127, 0, 1, 0, "IDS_PRESET_KEY9",     8, 0},
    {   37,  533,   128, 0, 1, 0, "IDS_PRESET_KEY10",     9, 0},  // 260
    {   37,  533,   129, 0, 1, 0, "IDS_PRESET_KEY11",    10, 0},
    {   37,  533,   130, 0, 1, 0, "IDS_PRESET_KEY12",    11, 0},
    {   37,  533,   131, 0, 1, 0, "IDS_PRESET_KEY13",    12, 0},
    {   37,  533,   132, 0, 1, 0, "IDS_PRESET_KEY14",    13, 0},
    {   37,  533,   133, 0, 1, 0, "IDS_PRESET_KEY15",    14, 0},  // 265
    {   37,  533,   134, 0, 1, 0, "IDS_PRESET_KEY16",    15, 0},
    {    0,  534,  6184, 0, 0, 0, "IDB_MAINTE",     0, 0},
    {    0,  535,  6185, 0, 0, 0, "IDB_SAVE",     0, 0},
    {  201,  550,   155, 0, 1, 0, "IDS_EMULATION_NONE",     0, 0},
    {  201,  550,    76, 0, 1, 0, "IDS_EMULATION_BEFORE",   255, 0},  // 270
    {  201,  550,    77, 0, 1, 0, "IDS_EMULATION_ZPDL",     6, 0},
    {  201,  550,    82, 0, 1, 0, "IDS_EMULATION_GL",    12, 0},
    {  201,  550,    79, 0, 1, 0, "IDS_EMULATION_GL2",    11, 0},
    {  201,  550,    83, 0, 1, 0, "IDS_EMULATION_R16",     8, 0},
    {  201,  550,    80, 0, 1, 0, "IDS_EMULATION_R55",     9, 0},  // 275
    {  201,  550,    81, 0, 1, 0, "IDS_EMULATION_R98",    10, 0},
    {  201,  550,    78, 0, 1, 0, "IDS_EMULATION_PS3",     4, 0},
    {  201,  550,   289, 0, 1, 0, "IDS_EMULATION_P1",    32, 0},
    {  201,  550,   290, 0, 1, 0, "IDS_EMULATION_P2",    33, 0},
    {  201,  550,   291, 0, 1, 0, "IDS_EMULATION_P3",    34, 0},  // 280
    {  201,  550,   292, 0, 1, 0, "IDS_EMULATION_P4",    35, 0},
    {  201,  550,   293, 0, 1, 0, "IDS_EMULATION_P5",    36, 0},
    {  201,  550,   294, 0, 1, 0, "IDS_EMULATION_P6",    37, 0},
    {  201,  550,   295, 0, 1, 0, "IDS_EMULATION_P7",    38, 0},
    {  201,  550,   296, 0, 1, 0, "IDS_EMULATION_P8",    39, 0},  // 285
    {  201,  550,   297, 0, 1, 0, "IDS_EMULATION_P9",    40, 0},
    {  201,  550,   298, 0, 1, 0, "IDS_EMULATION_P10",    41, 0},
    {  201,  550,   299, 0, 1, 0, "IDS_EMULATION_P11",    42, 0},
    {  201,  550,   300, 0, 1, 0, "IDS_EMULATION_P12",    43, 0},
    {  201,  550,   301, 0, 1, 0, "IDS_EMULATION_P13",    44, 0},  // 290
    {  201,  550,   302, 0, 1, 0, "IDS_EMULATION_P14",    45, 0},
    {  201,  550,   303, 0, 1, 0, "IDS_EMULATION_P15",    46, 0},
    {  201,  550,   304, 0, 1, 0, "IDS_EMULATION_P16",    47, 0},
    {    0,  554,  6130, 0, 0, 0, "IDB_Q_E_NORMAL",     0, 0},
    {    0,  554,  6145, 0, 0, 0, "IDB_Q_D_NORMAL",     0, 0},  // 295
    {    0,  555,  6131, 0, 0, 0, "IDB_Q_E_PHOTO",     0, 0},
    {    0,  555,  6146, 0, 0, 0, "IDB_Q_D_PHOTO",     0, 0},
    {    0,  557,  6132, 0, 0, 0, "IDB_Q_E_DTP",     0, 0},
    {    0,  557,  6147, 0, 0, 0, "IDB_Q_D_DTP",     0, 0},
    {    0,  558,  6133, 0, 0, 0, "IDB_Q_E_CAD",     0, 0},  // 300
    {    0,  558,  6148, 0, 0, 0, "IDB_Q_D_CAD",     0, 0},
    {  177,  560,  2122, 0, 1, 0, "IDC_PRINTQUALITY_RADIO_STANDARD",     0, 0},
    {  177,  560,  2126, 0, 1, 0, "IDC_PRINTQUALITY_RADIO_PHOTO",     1, 0},
    {  177,  560,  2977, 0, 1, 0, "IDC_PRINTQUALITY_RADIO_PHOTO_SP",     0, 0},
    {  177,  560,  2481, 0, 1, 0, "IDC_PRINTQUALITY_RADIO_TONERSAVE",     0, 0},  // 305
    {  177,  560,  2127, 0, 1, 0, "IDC_PRINTQUALITY_RADIO_DTP",     2, 0},
    {  177,  560,  2128, 0, 1, 0, "IDC_PRINTQUALITY_RADIO_CAD",     3, 0},
    {  177,  560,  2565, 0, 1, 0, "IDC_PRINTQUALITY_RADIO_SPEED",     0, 0},
    {  177,  560,  2883, 0, 1, 0, "IDC_PRINTQUALITY_RADIO_TWOCOLOR",     0, 0},
    {    0,  565,  3169, 0, 0, 0, "IDC_PRINTQUALITY_RADIO_PRINT_BALANCE_FINE",     0, 0},  // 310
    {    0,  565,  3170, 0, 0, 0, "IDC_PRINTQUALITY_RADIO_PRINT_BALANCE_NORMAL",     0, 0},
    {    0,  565,  3171, 0, 0, 0, "IDC_PRINTQUALITY_RADIO_PRINT_BALANCE_FAST",     0, 0},
    {    0,  566,   199, 0, 0, 0, "IDS_PRINTQUALITY_HELP_STANDARD",     0, 0},
    {    0,  566,   200, 0, 0, 0, "IDS_PRINTQUALITY_HELP_PHOTO",     0, 0},
    {    0,  566,   201, 0, 0, 0, "IDS_PRINTQUALITY_HELP_DTP",     0, 0},  // 315
    {    0,  566,   202, 0, 0, 0, "IDS_PRINTQUALITY_HELP_CAD",     0, 0},
    {  178,  569,  2131, 0, 1, 0, "IDC_PRINTQUALITY_RADIO_FINE",    18, 0},
    {  178,  569,  2132, 0, 1, 0, "IDC_PRINTQUALITY_RADIO_FAST",    17, 0},
    {  178,  569,  3197, 0, 1, 0, "IDC_PRINTQUALITY_RADIO_HIGH_SPEED",     0, 0},
    {  200,  573,   106, 0, 1, 0, "IDS_TONER_SAVE_1",     1, 0},  // 320
    {  200,  573,   107, 0, 1, 0, "IDS_TONER_SAVE_2",     2, 0},
    {  179,  578,   135, 0, 1, 0, "IDS_QUALITY_KEY1",    32, 0},
    {  179,  578,   136, 0, 1, 0, "IDS_QUALITY_KEY2",    33, 0},
    {  179,  578,   137, 0, 1, 0, "IDS_QUALITY_KEY3",    34, 0},
    {  179,  578,   138, 0, 1, 0, "IDS_QUALITY_KEY4",    35, 0},  // 325
    {  179,  578,   139, 0, 1, 0, "IDS_QUALITY_KEY5",    36, 0},
    {  179,  578,   140, 0, 1, 0, "IDS_QUALITY_KEY6",    37, 0},
    {  179,  578,   141, 0, 1, 0, "IDS_QUALITY_KEY7",    38, 0},
    {  179,  578,   142, 0, 1, 0, "IDS_QUALITY_KEY8",    39, 0},
    {  200,  580,   106, 0, 1, 0, "IDS_TONER_SAVE_1",     1, 0},  // 330
    {  200,  580,   107, 0, 1, 0, "IDS_TONER_SAVE_2",     2, 0},
    {  173,  583,   836, 0, 1, 0, "IDS_PRINTAREA_ZPDL",     0, 0},
    {  173,  583,    59, 0, 1, 0, "IDS_PRINTAREA_STANDARD",     1, 0},
    {  173,  583,    58, 0, 1, 0, "IDS_PRINTAREA_MAX",     2, 0},
    {    0,  598,  6229, 0, 0, 0, "IDB_M_BASE_VOSK",     0, 0},  // 335
    {    0,  598,  6230, 0, 0, 0, "IDB_M_TRAY2_VOSK",     0, 0},
    {    0,  598,  6231, 0, 0, 0, "IDB_M_TRAY3_VOSK",     0, 0},
    {    0,  606,   602, 0, 0, 0, "IDS_OPTION_RAM32",     0, 0},
    {    0,  606,   604, 0, 0, 0, "IDS_OPTION_RAM96",     0, 0},
    {    0,  606,   606, 0, 0, 0, "IDS_OPTION_RAM160",     0, 0},  // 340
    {    0,  606,   610, 0, 0, 0, "IDS_OPTION_RAM288",     0, 0},
    {    0,  606,   603, 0, 0, 0, "IDS_OPTION_RAM64",     0, 0},
    {    0,  606,   605, 0, 0, 0, "IDS_OPTION_RAM128",     0, 0},
    {    0,  606,   607, 0, 0, 0, "IDS_OPTION_RAM192",     0, 0},
    {    0,  606,   611, 0, 0, 0, "IDS_OPTION_RAM320",     0, 0},  // 345
    {    0,  614,  6191, 0, 0, 0, "IDB_PRESET",     0, 0},
    {    0,  615,  6192, 0, 0, 0, "IDB_TAB",     0, 0},
    {   36,  616,  2514, 0, 1, 0, "IDC_INIT_RADIO_SHOWTYPE_PRESET",     1, 0},
    {   36,  616,  2515, 0, 1, 0, "IDC_INIT_RADIO_SHOWTYPE_TAB",     0, 0},
    {    0,  629,  6229, 0, 0, 0, "IDB_M_BASE_VOSK",     0, 0},  // 350
    {    0,  629,  6230, 0, 0, 0, "IDB_M_TRAY2_VOSK",     0, 0},
    {    0,  629,  6231, 0, 0, 0, "IDB_M_TRAY3_VOSK",     0, 0},
    { 1546,  633,   143, 0, 1, 0, "IDS_OPTION_TRAY2",     0, 0},
    { 1546,  633,   144, 0, 1, 0, "IDS_OPTION_TRAY3",     0, 0},
    { 1546,  633,   146, 0, 1, 0, "IDS_OPTION_DUPLEX",     0, 0},  // 355
    { 1546,  633,   145, 0, 1, 0, "IDS_OPTION_HDD",     0, 0},
    {10012,  635,   603, 0, 1, 0, "IDS_OPTION_RAM64",    64, 0},
    {10012,  635,   605, 0, 1, 0, "IDS_OPTION_RAM128",   128, 0},
    {10012,  635,   607, 0, 1, 0, "IDS_OPTION_RAM192",   192, 0},
    {10012,  635,   611, 0, 1, 0, "IDS_OPTION_RAM320",   320, 0},  // 360
    {10012,  635,   602, 0, 1, 0, "IDS_OPTION_RAM32",    32, 0},
    {10012,  635,   604, 0, 1, 0, "IDS_OPTION_RAM96",    96, 0},
    {10012,  635,   606, 0, 1, 0, "IDS_OPTION_RAM160",   160, 0},
    {10012,  635,   610, 0, 1, 0, "IDS_OPTION_RAM288",   288, 0},
    { 1547,  640,     2, 0, 1, 0, "IDS_SOURCE_TRAY1",     0, 0},  // 365
    { 1547,  640,     3, 0, 1, 0, "IDS_SOURCE_TRAY2",     0, 0},
    { 1547,  640,     5, 0, 1, 0, "IDS_SOURCE_TRAY3",     0, 0},
    { 1547,  640,     8, 0, 1, 0, "IDS_SOURCE_MULTI",     0, 0},
    { 1548,  642,   204, 0, 1, 0, "IDS_UNKNOWN",     0, 0},
    { 1548,  642, 13027, 0, 1, 0, "IDS_FREESIZE",   393, 0},  // 370
    { 1548,  642,    40, 0, 1, 0, "IDS_PAPERSIZE_A3",     8, 0},
    { 1548,  642,    41, 0, 1, 0, "IDS_PAPERSIZE_A4",     9, 0},
    { 1548,  642,    42, 0, 1, 0, "IDS_PAPERSIZE_A5",    11, 0},
    { 1548,  642,    43, 0, 1, 0, "IDS_PAPERSIZE_A6",    70, 0},
    { 1548,  642,    44, 0, 1, 0, "IDS_PAPERSIZE_POSTCARD",    43, 0},  // 375
    { 1548,  642,    45, 0, 1, 0, "IDS_PAPERSIZE_B4",    12, 0},
    { 1548,  642,    46, 0, 1, 0, "IDS_PAPERSIZE_B5",    13, 0},
    { 1548,  642,    47, 0, 1, 0, "IDS_PAPERSIZE_B6",    88, 0},
    { 1548,  642,    48, 0, 1, 0, "IDS_PAPERSIZE_LETTER",     1, 0},
    { 1548,  642,    49, 0, 1, 0, "IDS_PAPERSIZE_LEGAL",     5, 0},  // 380
    { 1548,  642,    50, 0, 1, 0, "IDS_PAPERSIZE_HLT",     6, 0},
    { 1548,  642,    51, 0, 1, 0, "IDS_PAPERSIZE_DLT",     3, 0},
    { 1548,  642,   501, 0, 1, 0, "IDS_PAPERSIZE_EXECUTIVE",     7, 0},
    { 1548,  642,   502, 0, 1, 0, "IDS_PAPERSIZE_F",   514, 0},
    { 1548,  642,   503, 0, 1, 0, "IDS_PAPERSIZE_FOOLSCAP",   513, 0},  // 385
    { 1548,  642,   504, 0, 1, 0, "IDS_PAPERSIZE_FOLIO",    14, 0},
    { 1548,  642,   511, 0, 1, 0, "IDS_PAPERSIZE_16K",    93, 0},
    { 1548,  642,   505, 0, 1, 0, "IDS_PAPERSIZE_COM10ENV",    20, 0},
    { 1548,  642,   506, 0, 1, 0, "IDS_PAPERSIZE_MONARCH",    37, 0},
    { 1548,  642,   508, 0, 1, 0, "IDS_PAPERSIZE_C6ENV",    31, 0},  // 390
    { 1548,  642,   509, 0, 1, 0, "IDS_PAPERSIZE_C5ENV",    28, 0},
    { 1548,  642,   507, 0, 1, 0, "IDS_PAPERSIZE_DLENV",    27, 0},
    { 1548,  642,   109, 0, 1, 0, "IDS_FREESIZE1",   384, 0},
    { 1548,  642,   110, 0, 1, 0, "IDS_FREESIZE2",   385, 0},
    { 1548,  642,   111, 0, 1, 0, "IDS_FREESIZE3",   386, 0},  // 395
    { 1548,  642,   112, 0, 1, 0, "IDS_FREESIZE4",   387, 0},
    { 1548,  642,   113, 0, 1, 0, "IDS_FREESIZE5",   388, 0},
    { 1548,  642,   114, 0, 1, 0, "IDS_FREESIZE6",   389, 0},
    { 1548,  642,   115, 0, 1, 0, "IDS_FREESIZE7",   390, 0},
    { 1548,  642,   116, 0, 1, 0, "IDS_FREESIZE8",   391, 0},  // 400
    { 1548,  642,   117, 0, 1, 0, "IDS_FREESIZE9",   392, 0},
    { 1548,  642,   118, 0, 1, 0, "IDS_FREESIZE10",   393, 0},
    { 1549,  644,    10, 0, 1, 0, "IDS_MEDIATYPE_NORMAL",     1, 0},
    { 1549,  644,    11, 0, 1, 0, "IDS_MEDIATYPE_RECYCLED",   260, 0},
    { 1549,  644,    12, 0, 1, 0, "IDS_MEDIATYPE_SPECIAL",   258, 0},  // 405
    { 1549,  644,    17, 0, 1, 0, "IDS_MEDIATYPE_LTHEAD",   265, 0},
    { 1549,  644,    16, 0, 1, 0, "IDS_MEDIATYPE_COLOR",   264, 0},
    { 1549,  644,    18, 0, 1, 0, "IDS_MEDIATYPE_OLDPAPER",   266, 0},
    { 1549,  644,    19, 0, 1, 0, "IDS_MEDIATYPE_PUNCH",   267, 0},
    { 1549,  644,    21, 0, 1, 0, "IDS_MEDIATYPE_BOND",   268, 0},  // 410
    { 1549,  644,    22, 0, 1, 0, "IDS_MEDIATYPE_CARD",   269, 0},
    { 1549,  644,    20, 0, 1, 0, "IDS_MEDIATYPE_SEAL",   262, 0},
    { 1549,  644,    15, 0, 1, 0, "IDS_MEDIATYPE_THICK",   257, 0},
    { 1549,  644,    13, 0, 1, 0, "IDS_MEDIATYPE_TRANSPARENCY",     2, 0},
    {    0,  646,  6213, 0, 0, 0, "IDB_E_SET_B_P_P",     0, 0},  // 415
    {    0,  646,  6214, 0, 0, 0, "IDB_D_SET_B_P_P",     0, 0},
    {    0,  646,  6221, 0, 0, 0, "IDB_E_SET_T_P",     0, 0},
    {    0,  646,  6222, 0, 0, 0, "IDB_D_SET_T_P",     0, 0},
    { 1550,  647,  2173, 0, 1, 0, "IDC_OPTION_RADIO_PORTRAIT",     0, 0},
    { 1550,  647,  2175, 0, 1, 0, "IDC_OPTION_RADIO_LANDSCAPE",     0, 0},  // 420
    {    0,  650,  6215, 0, 0, 0, "IDB_E_SET_B_P_L",     0, 0},
    {    0,  650,  6216, 0, 0, 0, "IDB_D_SET_B_P_L",     0, 0},
    {    0,  650,  6223, 0, 0, 0, "IDB_E_SET_T_L",     0, 0},
    {    0,  650,  6224, 0, 0, 0, "IDB_D_SET_T_L",     0, 0},
    {    0,  670,  6229, 0, 0, 0, "IDB_M_BASE_VOSK",     0, 0},  // 425
    {    0,  670,  6230, 0, 0, 0, "IDB_M_TRAY2_VOSK",     0, 0},
    {    0,  670,  6231, 0, 0, 0, "IDB_M_TRAY3_VOSK",     0, 0},
    {    0,  670,  6803, 0, 0, 0, "IDB_M_OUT_1",     0, 0},
    {    0,  670,  6804, 0, 0, 0, "IDB_M_OUT_2",     0, 0},
    {    0,  670,  6805, 0, 0, 0, "IDB_M_OUT_3",     0, 0},  // 430
    {    0,  670,  6806, 0, 0, 0, "IDB_M_OUT_4",     0, 0},
    { 1545,  693,   119, 0, 1, 0, "IDS_PRESET_KEY1",     0, 0},
    { 1545,  693,   120, 0, 1, 0, "IDS_PRESET_KEY2",     0, 0},
    { 1545,  693,   121, 0, 1, 0, "IDS_PRESET_KEY3",     0, 0},
    { 1545,  693,   122, 0, 1, 0, "IDS_PRESET_KEY4",     0, 0},  // 435
    { 1545,  693,   123, 0, 1, 0, "IDS_PRESET_KEY5",     0, 0},
    { 1545,  693,   124, 0, 1, 0, "IDS_PRESET_KEY6",     0, 0},
    { 1545,  693,   125, 0, 1, 0, "IDS_PRESET_KEY7",     0, 0},
    { 1545,  693,   126, 0, 1, 0, "IDS_PRESET_KEY8",     0, 0},
    { 1545,  693,   127, 0, 1, 0, "IDS_PRESET_KEY9",     0, 0},  // 440
    { 1545,  693,   128, 0, 1, 0, "IDS_PRESET_KEY10",     0, 0},
    { 1545,  693,   129, 0, 1, 0, "IDS_PRESET_KEY11",     0, 0},
    { 1545,  693,   130, 0, 1, 0, "IDS_PRESET_KEY12",     0, 0},
    { 1545,  693,   131, 0, 1, 0, "IDS_PRESET_KEY13",     0, 0},
    { 1545,  693,   132, 0, 1, 0, "IDS_PRESET_KEY14",     0, 0},  // 445
    { 1545,  693,   133, 0, 1, 0, "IDS_PRESET_KEY15",     0, 0},
    { 1545,  693,   134, 0, 1, 0, "IDS_PRESET_KEY16",     0, 0},
    {    0,  696,  6209, 0, 0, 0, "IDB_PRE_DEL",     0, 0},
    {    0,  703,  6211, 0, 0, 0, "IDB_PRE_MOV_F",     0, 0},
    {    0,  704,  6212, 0, 0, 0, "IDB_PRE_MOV_B",     0, 0},  // 450
    {    0,  709,  6201, 0, 0, 0, "IDB_MIX_1_P",     0, 0},
    {    0,  709,  6202, 0, 0, 0, "IDB_MIX_2_P",     0, 0},
    {    0,  710,  6407, 0, 0, 0, "IDB_MIX_1_L",     0, 0},
    {    0,  710,  6408, 0, 0, 0, "IDB_MIX_2_L",     0, 0},
    {  171,  716,  2182, 0, 1, 0, "IDC_UNIT_RADIO_MM",     0, 0},  // 455
    {  171,  716,  2183, 0, 1, 0, "IDC_UNIT_RADIO_INCH",     1, 0},
    {  119,  721,  2184, 0, 1, 0, "IDC_SORT_RADIO_STANDARD",     1, 0},
    {  119,  721,  2186, 0, 1, 0, "IDC_SORT_RADIO_ROTATION",     6, 0},
    {  119,  721,  2185, 0, 1, 0, "IDC_SORT_RADIO_SHIFT",     4, 0},
    {    0,  724,  6195, 0, 0, 0, "IDB_E_COL_N",     0, 0},  // 460
    {    0,  724,  6196, 0, 0, 0, "IDB_D_COL_N",     0, 0},
    {    0,  725,  6199, 0, 0, 0, "IDB_E_COL_R",     0, 0},
    {    0,  725,  6200, 0, 0, 0, "IDB_D_COL_R",     0, 0},
    {    0,  726,  6197, 0, 0, 0, "IDB_E_COL_S",     0, 0},
    {    0,  726,  6198, 0, 0, 0, "IDB_D_COL_S",     0, 0},  // 465
    {  918,  744,     2, 0, 1, 0, "IDS_SOURCE_TRAY1",     1, 0},
    {  918,  744,     3, 0, 1, 0, "IDS_SOURCE_TRAY2",     3, 0},
    {  918,  744,     5, 0, 1, 0, "IDS_SOURCE_TRAY3",     2, 0},
    {  918,  744,     8, 0, 1, 0, "IDS_SOURCE_MULTI",     4, 0},
    {    0,  746,  6213, 0, 0, 0, "IDB_E_SET_B_P_P",     0, 0},  // 470
    {    0,  746,  6214, 0, 0, 0, "IDB_D_SET_B_P_P",     0, 0},
    {    0,  746,  6221, 0, 0, 0, "IDB_E_SET_T_P",     0, 0},
    {    0,  746,  6222, 0, 0, 0, "IDB_D_SET_T_P",     0, 0},
    {    0,  747,  6215, 0, 0, 0, "IDB_E_SET_B_P_L",     0, 0},
    {    0,  747,  6216, 0, 0, 0, "IDB_D_SET_B_P_L",     0, 0},  // 475
    {    0,  747,  6223, 0, 0, 0, "IDB_E_SET_T_L",     0, 0},
    {    0,  747,  6224, 0, 0, 0, "IDB_D_SET_T_L",     0, 0},
    {  919,  752,  2679, 0, 1, 0, "IDC_FREESIZE_RADIO_PORTRAIT",     1, 0},
    {  919,  752,  2680, 0, 1, 0, "IDC_FREESIZE_RADIO_LANDSCAPE",     2, 0},
    {    0,  753,  3069, 0, 0, 0, "IDC_FREESIZE_RADIO_PORTRAIT_ROLL1",     0, 0},  // 480
    {    0,  753,  3070, 0, 0, 0, "IDC_FREESIZE_RADIO_LANDSCAPE_ROLL1",     0, 0},
    {    0,  754,  3072, 0, 0, 0, "IDC_FREESIZE_RADIO_LANDSCAPE_ROLL2",     0, 0},
    {    0,  754,  3071, 0, 0, 0, "IDC_FREESIZE_RADIO_PORTRAIT_ROLL2",     0, 0},
    {    0,  763,   170, 0, 0, 0, "IDS_FREESIZE_KEY1",     0, 0},
    {    0,  763,   171, 0, 0, 0, "IDS_FREESIZE_KEY2",     0, 0},  // 485
    {    0,  763,   172, 0, 0, 0, "IDS_FREESIZE_KEY3",     0, 0},
    {    0,  763,   173, 0, 0, 0, "IDS_FREESIZE_KEY4",     0, 0},
    {    0,  763,   174, 0, 0, 0, "IDS_FREESIZE_KEY5",     0, 0},
    {    0,  763,   175, 0, 0, 0, "IDS_FREESIZE_KEY6",     0, 0},
    {    0,  763,   176, 0, 0, 0, "IDS_FREESIZE_KEY7",     0, 0},  // 490
    {    0,  763,   177, 0, 0, 0, "IDS_FREESIZE_KEY8",     0, 0},
    {    0,  763,   178, 0, 0, 0, "IDS_FREESIZE_KEY9",     0, 0},
    {    0,  763,   179, 0, 0, 0, "IDS_FREESIZE_KEY10",     0, 0},
    {    0,  778,   626, 0, 0, 0, "IDS_RANGE_MM_160_216",     0, 0},
    {    0,  778,   627, 0, 0, 0, "IDS_RANGE_INCH_160_216",     0, 0},  // 495
    {    0,  778,   622, 0, 0, 0, "IDS_RANGE_MM_160_356",     0, 0},
    {    0,  778,   623, 0, 0, 0, "IDS_RANGE_INCH_160_356",     0, 0},
    {    0,  778,   630, 0, 0, 0, "IDS_RANGE_MM_1397C_356",     0, 0},
    {    0,  778,   631, 0, 0, 0, "IDS_RANGE_INCH_1397C_356",     0, 0},
    {    0,  778,   628, 0, 0, 0, "IDS_RANGE_MM_1397C_216",     0, 0},  // 500
    {    0,  778,   629, 0, 0, 0, "IDS_RANGE_INCH_1397C_216",     0, 0},
    {    0,  778,   479, 0, 0, 0, "IDS_RANGE_MM_1397C_432",     0, 0},
    {    0,  778,   480, 0, 0, 0, "IDS_RANGE_INCH_1397C_432",     0, 0},
    {    0,  779,   517, 0, 0, 0, "IDS_RANGE_MM_90_216",     0, 0},
    {    0,  779,   518, 0, 0, 0, "IDS_RANGE_INCH_90_216",     0, 0},  // 505
    {    0,  779,   626, 0, 0, 0, "IDS_RANGE_MM_160_216",     0, 0},
    {    0,  779,   627, 0, 0, 0, "IDS_RANGE_INCH_160_216",     0, 0},
    {    0,  779,   628, 0, 0, 0, "IDS_RANGE_MM_1397C_216",     0, 0},
    {    0,  779,   629, 0, 0, 0, "IDS_RANGE_INCH_1397C_216",     0, 0},
    {    0,  781,  6189, 0, 0, 0, "IDB_SCALE_P",     0, 0},  // 510
    {    0,  785,  6190, 0, 0, 0, "IDB_SCALE_L",     0, 0},
    {    0,  792,  6188, 0, 0, 0, "IDB_SCALE",     0, 0},
    {    0,  793,   205, 0, 0, 0, "IDS_PRINTTYPE_DOC",     0, 0},
    {    0,  793,   206, 0, 0, 0, "IDS_PRINTTYPE_FILE",     0, 0},
    { 1554,  828,   481, 0, 1, 0, "IDS_USER_QUALITY_STD_QUALITY",     0, 0},  // 515
    { 1554,  828,   482, 0, 1, 0, "IDS_USER_QUALITY_STD_SPEED",     0, 0},
    { 1554,  828,   483, 0, 1, 0, "IDS_USER_QUALITY_PHOTO_QUALITY",     0, 0},
    { 1554,  828,   484, 0, 1, 0, "IDS_USER_QUALITY_PHOTO_SPEED",     0, 0},
    { 1554,  828,   485, 0, 1, 0, "IDS_USER_QUALITY_DTP_QUALITY",     0, 0},
    { 1554,  828,   486, 0, 1, 0, "IDS_USER_QUALITY_DTP_SPEED",     0, 0},  // 520
    { 1554,  828,   487, 0, 1, 0, "IDS_USER_QUALITY_CAD_QUALITY",     0, 0},
    { 1554,  828,   488, 0, 1, 0, "IDS_USER_QUALITY_CAD_SPEED",     0, 0},
    {  128,  829,  2633, 0, 1, 0, "IDC_USER_QUALITY_RADIO_ALL",     0, 0},
    {  128,  829,  2634, 0, 1, 0, "IDC_USER_QUALITY_RADIO_OBJECT",     1, 0},
    {  129,  830,  2635, 0, 1, 0, "IDC_USER_QUALITY_RADIO_TEXT",     0, 0},  // 525
    {  129,  830,  2636, 0, 1, 0, "IDC_USER_QUALITY_RADIO_LINE",     1, 0},
    {  129,  830,  2637, 0, 1, 0, "IDC_USER_QUALITY_RADIO_PHOTO",     2, 0},
    {    0,  833,   388, 0, 0, 0, "IDS_STATUS_SMOOTHING",     0, 0},
    {  182,  835,    92, 0, 1, 0, "IDS_DITHERING_AUTO",     1, 0},
    {  182,  835,    93, 0, 1, 0, "IDS_DITHERING_PHOTO",     3, 0},  // 530
    {   38,  847,    84, 0, 1, 0, "IDS_RESOLUTION_300",   300, 0},
    {   38,  847,    86, 0, 1, 0, "IDS_RESOLUTION_600",   600, 0},
    {   38,  847,    87, 0, 1, 0, "IDS_RESOLUTION_1200",  1200, 0},
    {  181,  851,    90, 0, 1, 0, "IDS_IMAGE_STANDARD",     0, 0},
    {  181,  851,    89, 0, 1, 0, "IDS_IMAGE_QUALITY",     3, 0},  // 535
    {  181,  851,    91, 0, 1, 0, "IDS_IMAGE_SPEED",     1, 0},
    {  137,  853,   406, 0, 1, 0, "IDS_DITHERING_AUTO_PHOTO",   513, 0},
    {  137,  853,   407, 0, 1, 0, "IDS_DITHERING_AUTO_DTP",   514, 0},
    {  137,  853,   408, 0, 1, 0, "IDS_DITHERING_AUTO_CAD",   515, 0},
    {  137,  853,    92, 0, 1, 0, "IDS_DITHERING_AUTO",   257, 0},  // 540
    {  137,  853,    94, 0, 1, 0, "IDS_DITHERING_TEXT",   258, 0},
    {  137,  853,    93, 0, 1, 0, "IDS_DITHERING_PHOTO",   259, 0},
    {  181,  855,    90, 0, 1, 0, "IDS_IMAGE_STANDARD",     0, 0},
    {  181,  855,    89, 0, 1, 0, "IDS_IMAGE_QUALITY",     3, 0},
    {  181,  855,    91, 0, 1, 0, "IDS_IMAGE_SPEED",     1, 0},  // 545
    {  128,  856,  2633, 0, 1, 0, "IDC_USER_QUALITY_RADIO_ALL",     0, 0},
    {  128,  856,  2634, 0, 1, 0, "IDC_USER_QUALITY_RADIO_OBJECT",     1, 0},
    {  129,  857,  2635, 0, 1, 0, "IDC_USER_QUALITY_RADIO_TEXT",     0, 0},
    {  129,  857,  2636, 0, 1, 0, "IDC_USER_QUALITY_RADIO_LINE",     1, 0},
    {  129,  857,  2637, 0, 1, 0, "IDC_USER_QUALITY_RADIO_PHOTO",     2, 0},  // 550
    {    0,  858,  6991, 0, 0, 0, "IDB_Q_MONO_ALL",     0, 0},
    {    0,  858,  6992, 0, 0, 0, "IDB_Q_BACK_ALL",     0, 0},
    {    0,  858,  6983, 0, 0, 0, "IDB_Q_MONO_F",     0, 0},
    {    0,  858,  6984, 0, 0, 0, "IDB_Q_MONO_G",     0, 0},
    {    0,  858,  6985, 0, 0, 0, "IDB_Q_MONO_P",     0, 0},  // 555
    {  180,  878,  2284, 0, 1, 0, "IDC_USER_TTF_RADIO_BEST",     1, 0},
    {  180,  878,  2285, 0, 1, 0, "IDC_USER_TTF_RADIO_BITMAP",     2, 0},
    {  180,  878,  2286, 0, 1, 0, "IDC_USER_TTF_RADIO_TABLE",     3, 0},
    {  444,  903,    84, 0, 1, 0, "IDS_RESOLUTION_300",     1, 0},
    {  444,  903,    86, 0, 1, 0, "IDS_RESOLUTION_600",     3, 0},  // 560
    {  444,  903,    87, 0, 1, 0, "IDS_RESOLUTION_1200",     4, 0},
    {  939,  906,   157, 0, 1, 0, "IDS_STAMP_POS_CENTER",     0, 0},
    {  939,  906,   158, 0, 1, 0, "IDS_STAMP_POS_TL",     1, 0},
    {  939,  906,   159, 0, 1, 0, "IDS_STAMP_POS_TC",     2, 0},
    {  939,  906,   160, 0, 1, 0, "IDS_STAMP_POS_TR",     4, 0},  // 565
    {  939,  906,   161, 0, 1, 0, "IDS_STAMP_POS_BL",     8, 0},
    {  939,  906,   162, 0, 1, 0, "IDS_STAMP_POS_BC",    16, 0},
    {  939,  906,   163, 0, 1, 0, "IDS_STAMP_POS_BR",    32, 0},
    {  939,  906,   246, 0, 1, 0, "IDS_STAMP_POS_CENTER_TILE",    64, 0},
    {  939,  906,   247, 0, 1, 0, "IDS_STAMP_POS_TL_TILE",    65, 0},  // 570
    {  939,  906,   248, 0, 1, 0, "IDS_STAMP_POS_TC_TILE",    66, 0},
    {  939,  906,   249, 0, 1, 0, "IDS_STAMP_POS_TR_TILE",    68, 0},
    {  939,  906,   250, 0, 1, 0, "IDS_STAMP_POS_BL_TILE",    72, 0},
    {  939,  906,   251, 0, 1, 0, "IDS_STAMP_POS_BC_TILE",    80, 0},
    {  939,  906,   252, 0, 1, 0, "IDS_STAMP_POS_BR_TILE",    96, 0},  // 575
    {  951,  919,   184, 0, 1, 0, "IDS_STAMP_FONTSTYLE_NORMAL",     0, 0},
    {  951,  919,   185, 0, 1, 0, "IDS_STAMP_FONTSTYLE_BOLD",     1, 0},
    {  951,  919,   186, 0, 1, 0, "IDS_STAMP_FONTSTYLE_ITALIC",     2, 0},
    {  951,  919,   187, 0, 1, 0, "IDS_STAMP_FONTSTYLE_BOLDITALIC",     3, 0},
    {  938,  921,   188, 0, 1, 0, "IDS_STAMP_EFFECT_OFF",     0, 0},  // 580
    {  938,  921,   189, 0, 1, 0, "IDS_STAMP_EFFECT_RECT",     1, 0},
    {  938,  921,   190, 0, 1, 0, "IDS_STAMP_EFFECT_CIRCLE",     2, 0},
    {  938,  921,   191, 0, 1, 0, "IDS_STAMP_EFFECT_OUTLINE",     3, 0},
    {  947,  923,   192, 0, 1, 0, "IDS_STAMP_COLOR_BLACK",     0, 0},
    {  947,  923,   193, 0, 1, 0, "IDS_STAMP_COLOR_RED",     1, 0},  // 585
    {  947,  923,   194, 0, 1, 0, "IDS_STAMP_COLOR_GREEN",     2, 0},
    {  947,  923,   195, 0, 1, 0, "IDS_STAMP_COLOR_BLUE",     3, 0},
    {  947,  923,   196, 0, 1, 0, "IDS_STAMP_COLOR_CYAN",     4, 0},
    {  947,  923,   197, 0, 1, 0, "IDS_STAMP_COLOR_MAGENTA",     5, 0},
    {  947,  923,   198, 0, 1, 0, "IDS_STAMP_COLOR_YELLOW",     6, 0},  // 590
    {  939,  939,   157, 0, 1, 0, "IDS_STAMP_POS_CENTER",     0, 0},
    {  939,  939,   158, 0, 1, 0, "IDS_STAMP_POS_TL",     1, 0},
    {  939,  939,   159, 0, 1, 0, "IDS_STAMP_POS_TC",     2, 0},
    {  939,  939,   160, 0, 1, 0, "IDS_STAMP_POS_TR",     4, 0},
    {  939,  939,   161, 0, 1, 0, "IDS_STAMP_POS_BL",     8, 0},  // 595
    {  939,  939,   162, 0, 1, 0, "IDS_STAMP_POS_BC",    16, 0},
    {  939,  939,   163, 0, 1, 0, "IDS_STAMP_POS_BR",    32, 0},
    {  939,  939,   246, 0, 1, 0, "IDS_STAMP_POS_CENTER_TILE",    64, 0},
    {  939,  939,   247, 0, 1, 0, "IDS_STAMP_POS_TL_TILE",    65, 0},
    {  939,  939,   248, 0, 1, 0, "IDS_STAMP_POS_TC_TILE",    66, 0},  // 600
    {  939,  939,   249, 0, 1, 0, "IDS_STAMP_POS_TR_TILE",    68, 0},
    {  939,  939,   250, 0, 1, 0, "IDS_STAMP_POS_BL_TILE",    72, 0},
    {  939,  939,   251, 0, 1, 0, "IDS_STAMP_POS_BC_TILE",    80, 0},
    {  939,  939,   252, 0, 1, 0, "IDS_STAMP_POS_BR_TILE",    96, 0},
    {  108,  968,   701, 0, 1, 0, "IDS_HF_POS_TR",     1, 0},  // 605
    {  108,  968,   702, 0, 1, 0, "IDS_HF_POS_TL",     2, 0},
    {  108,  968,   703, 0, 1, 0, "IDS_HF_POS_TC",     3, 0},
    {  108,  968,   704, 0, 1, 0, "IDS_HF_POS_BR",     4, 0},
    {  108,  968,   705, 0, 1, 0, "IDS_HF_POS_BL",     5, 0},
    {  108,  968,   706, 0, 1, 0, "IDS_HF_POS_BC",     6, 0},  // 610
    {  109,  970,   711, 0, 1, 0, "IDS_HF_DATE_FORM_MDY_SLASH",     0, 0},
    {  109,  970,   712, 0, 1, 0, "IDS_HF_DATE_FORM_MDY_DOT",     1, 0},
    {  109,  970,   713, 0, 1, 0, "IDS_HF_DATE_FORM_DMY_SLASH",     2, 0},
    {  109,  970,   714, 0, 1, 0, "IDS_HF_DATE_FORM_DMY_DOT",     3, 0},
    {  109,  970,   715, 0, 1, 0, "IDS_HF_DATE_FORM_YMD_DOT",     4, 0},  // 615
    {  109,  970,   716, 0, 1, 0, "IDS_HF_DATE_FORM_YMD_CHAR",     5, 0},
    {  109,  970,   717, 0, 1, 0, "IDS_HF_DATE_FORM_MDYHM_SLASH",    16, 0},
    {  109,  970,   718, 0, 1, 0, "IDS_HF_DATE_FORM_MDYHM_DOT",    17, 0},
    {  109,  970,   719, 0, 1, 0, "IDS_HF_DATE_FORM_DMYHM_SLASH",    18, 0},
    {  109,  970,   720, 0, 1, 0, "IDS_HF_DATE_FORM_DMYHM_DOT",    19, 0},  // 620
    {  109,  970,   721, 0, 1, 0, "IDS_HF_DATE_FORM_YMDHM_DOT",    20, 0},
    {  109,  970,   722, 0, 1, 0, "IDS_HF_DATE_FORM_YMDHM_CHAR",    21, 0},
    {  110,  973,   701, 0, 1, 0, "IDS_HF_POS_TR",     1, 0},
    {  110,  973,   702, 0, 1, 0, "IDS_HF_POS_TL",     2, 0},
    {  110,  973,   703, 0, 1, 0, "IDS_HF_POS_TC",     3, 0},  // 625
    {  110,  973,   704, 0, 1, 0, "IDS_HF_POS_BR",     4, 0},
    {  110,  973,   705, 0, 1, 0, "IDS_HF_POS_BL",     5, 0},
    {  110,  973,   706, 0, 1, 0, "IDS_HF_POS_BC",     6, 0},
    {  111,  975,   731, 0, 1, 0, "IDS_HF_PAGE_FORM_ALPHABET",     1, 0},
    {  111,  975,   732, 0, 1, 0, "IDS_HF_PAGE_FORM_HYPHEN",     2, 0},  // 630
    {  111,  975,   733, 0, 1, 0, "IDS_HF_PAGE_FORM_ALPHABETDOT",     3, 0},
    {  111,  975,   734, 0, 1, 0, "IDS_HF_PAGE_FORM_NUMONLY",     0, 0},
    {  111,  975,   735, 0, 1, 0, "IDS_HF_PAGE_FORM_CHAR",     4, 0},
    {  112,  978,   701, 0, 1, 0, "IDS_HF_POS_TR",     1, 0},
    {  112,  978,   702, 0, 1, 0, "IDS_HF_POS_TL",     2, 0},  // 635
    {  112,  978,   703, 0, 1, 0, "IDS_HF_POS_TC",     3, 0},
    {  112,  978,   704, 0, 1, 0, "IDS_HF_POS_BR",     4, 0},
    {  112,  978,   705, 0, 1, 0, "IDS_HF_POS_BL",     5, 0},
    {  112,  978,   706, 0, 1, 0, "IDS_HF_POS_BC",     6, 0},
    {  113,  980,   741, 0, 1, 0, "IDS_HF_STR_FORM_FILE",     0, 0},  // 640
    {  113,  980,   742, 0, 1, 0, "IDS_HF_STR_FORM_USER",     1, 0},
    {  113,  980,   743, 0, 1, 0, "IDS_HF_STR_FORM_STRING",     2, 0},
    {    0,  989,  6969, 0, 0, 0, "IDB_MAR_1_RDP",     0, 0},
    {    0,  989,  6971, 0, 0, 0, "IDB_MAR_1_LDP",     0, 0},
    {    0,  989,  6973, 0, 0, 0, "IDB_MAR_1_RUP",     0, 0},  // 645
    {    0,  989,  6975, 0, 0, 0, "IDB_MAR_1_LUP",     0, 0},
    {    0,  989,  6970, 0, 0, 0, "IDB_MAR_1_RDL",     0, 0},
    {    0,  989,  6972, 0, 0, 0, "IDB_MAR_1_LDL",     0, 0},
    {    0,  989,  6974, 0, 0, 0, "IDB_MAR_1_RUL",     0, 0},
    {    0,  989,  6976, 0, 0, 0, "IDB_MAR_1_LUL",     0, 0},  // 650
    {   95,  992,    72, 0, 1, 0, "IDS_MARGIN_LEFT",     0, 0},
    {   95,  992,    73, 0, 1, 0, "IDS_MARGIN_TOP",     0, 0},
    {   95,  992,    74, 0, 1, 0, "IDS_MARGIN_RIGHT",     0, 0},
    {   95,  992,    75, 0, 1, 0, "IDS_MARGIN_BOTTOM",     0, 0},
    {   95,  992,   551, 0, 1, 0, "IDS_MARGIN_SHIFT_RB",     1, 0},  // 655
    {   95,  992,   552, 0, 1, 0, "IDS_MARGIN_SHIFT_LB",     2, 0},
    {   95,  992,   553, 0, 1, 0, "IDS_MARGIN_SHIFT_RT",     3, 0},
    {   95,  992,   554, 0, 1, 0, "IDS_MARGIN_SHIFT_LT",     4, 0},
    {    0,  993,   555, 0, 0, 0, "IDS_MARGIN_SHIFT_LEFT",     0, 0},
    {    0,  993,   556, 0, 0, 0, "IDS_MARGIN_SHIFT_RIGHT",     0, 0},  // 660
    {    0,  996,   323, 0, 0, 0, "IDS_RANGE_MARGIN_MM",     0, 0},
    {    0,  996,   324, 0, 0, 0, "IDS_RANGE_MARGIN_INCH",     0, 0},
    {    0,  997,   557, 0, 0, 0, "IDS_MARGIN_SHIFT_TOP",     0, 0},
    {    0,  997,   558, 0, 0, 0, "IDS_MARGIN_SHIFT_BOTTOM",     0, 0},
    {    0, 1000,   323, 0, 0, 0, "IDS_RANGE_MARGIN_MM",     0, 0},  // 665
    {    0, 1000,   324, 0, 0, 0, "IDS_RANGE_MARGIN_INCH",     0, 0},
    {    0, 1002,  6439, 0, 0, 0, "IDB_E_MAR_2LP",     0, 0},
    {    0, 1002,  6440, 0, 0, 0, "IDB_E_MAR_2TP",     0, 0},
    {    0, 1002,  6441, 0, 0, 0, "IDB_E_MAR_2RP",     0, 0},
    {    0, 1002,  6442, 0, 0, 0, "IDB_E_MAR_2LL",     0, 0},  // 670
    {    0, 1002,  6443, 0, 0, 0, "IDB_E_MAR_2TL",     0, 0},
    {    0, 1002,  6444, 0, 0, 0, "IDB_E_MAR_2RL",     0, 0},
    {    0, 1002,  6445, 0, 0, 0, "IDB_D_MAR_2LP",     0, 0},
    {    0, 1002,  6446, 0, 0, 0, "IDB_D_MAR_2TP",     0, 0},
    {    0, 1002,  6447, 0, 0, 0, "IDB_D_MAR_2RP",     0, 0},  // 675
    {    0, 1002,  6448, 0, 0, 0, "IDB_D_MAR_2LL",     0, 0},
    {    0, 1002,  6449, 0, 0, 0, "IDB_D_MAR_2TL",     0, 0},
    {    0, 1002,  6450, 0, 0, 0, "IDB_D_MAR_2RL",     0, 0},
    {    0, 1007,   325, 0, 0, 0, "IDS_RANGE_MARGIN_FACE_MM",     0, 0},
    {    0, 1007,   326, 0, 0, 0, "IDS_RANGE_MARGIN_FACE_INCH",     0, 0},  // 680
    {    0, 1011,   327, 0, 0, 0, "IDS_RANGE_MARGIN_BACK_MM",     0, 0},
    {    0, 1011,   328, 0, 0, 0, "IDS_RANGE_MARGIN_BACK_INCH",     0, 0},
    {    0, 1025,  6229, 0, 0, 0, "IDB_M_BASE_VOSK",     0, 0},
    {    0, 1025,  6230, 0, 0, 0, "IDB_M_TRAY2_VOSK",     0, 0},
    {    0, 1025,  6231, 0, 0, 0, "IDB_M_TRAY3_VOSK",     0, 0},  // 685
    {    0, 1025,  6232, 0, 0, 0, "IDB_M_IN_1_VOSK",     0, 0},
    {    0, 1025,  6233, 0, 0, 0, "IDB_M_IN_2_VOSK",     0, 0},
    {    0, 1025,  6234, 0, 0, 0, "IDB_M_IN_3_VOSK",     0, 0},
    {    0, 1025,  6235, 0, 0, 0, "IDB_M_IN_B_VOSK",     0, 0},
    {    0, 1025,  6821, 0, 0, 0, "IDB_M_COVER_1",     0, 0},  // 690
    {    0, 1025,  6822, 0, 0, 0, "IDB_M_COVER_2",     0, 0},
    {    0, 1025,  6823, 0, 0, 0, "IDB_M_COVER_3",     0, 0},
    {    0, 1025,  6826, 0, 0, 0, "IDB_M_COVER_B",     0, 0},
    {  125, 1027,     2, 0, 1, 0, "IDS_SOURCE_TRAY1",     1, 0},
    {  125, 1027,     3, 0, 1, 0, "IDS_SOURCE_TRAY2",     3, 0},  // 695
    {  125, 1027,     5, 0, 1, 0, "IDS_SOURCE_TRAY3",     2, 0},
    {  125, 1027,     8, 0, 1, 0, "IDS_SOURCE_MULTI",     4, 0},
    {    0, 1030,  6409, 0, 0, 0, "IDB_E_COV_0_P",     0, 0},
    {    0, 1030,  6417, 0, 0, 0, "IDB_E_COV_0_L",     0, 0},
    {    0, 1030,  6414, 0, 0, 0, "IDB_D_COV_0_P",     0, 0},  // 700
    {    0, 1030,  6420, 0, 0, 0, "IDB_D_COV_0_L",     0, 0},
    {    0, 1031,  6410, 0, 0, 0, "IDB_E_COV_1_P",     0, 0},
    {    0, 1031,  6418, 0, 0, 0, "IDB_E_COV_1_L",     0, 0},
    {    0, 1031,  6415, 0, 0, 0, "IDB_D_COV_1_P",     0, 0},
    {    0, 1031,  6421, 0, 0, 0, "IDB_D_COV_1_L",     0, 0},  // 705
    {    0, 1032,  6411, 0, 0, 0, "IDB_E_COV_2_P",     0, 0},
    {    0, 1032,  6419, 0, 0, 0, "IDB_E_COV_2_L",     0, 0},
    {    0, 1032,  6416, 0, 0, 0, "IDB_D_COV_2_P",     0, 0},
    {    0, 1032,  6422, 0, 0, 0, "IDB_D_COV_2_L",     0, 0},
    {  124, 1033,  2431, 0, 1, 0, "IDC_COVER_RADIO_NOPRINT",     1, 0},  // 710
    {  124, 1033,  2435, 0, 1, 0, "IDC_COVER_RADIO_SPRINT",     2, 0},
    {  124, 1033,  2436, 0, 1, 0, "IDC_COVER_RADIO_DPRINT",     3, 0},
    {    0, 1038,  6453, 0, 0, 0, "IDB_COVER",     0, 0},
    {    0, 1039,  6451, 0, 0, 0, "IDB_INPUT",     0, 0},
    {   13, 1041,     1, 0, 1, 0, "IDS_SOURCE_AUTO",     0, 0},  // 715
    {   13, 1041,     2, 0, 1, 0, "IDS_SOURCE_TRAY1",     0, 0},
    {   13, 1041,     3, 0, 1, 0, "IDS_SOURCE_TRAY2",     0, 0},
    {   13, 1041,     5, 0, 1, 0, "IDS_SOURCE_TRAY3",     0, 0},
    {   13, 1041,     8, 0, 1, 0, "IDS_SOURCE_MULTI",     0, 0},
    {  404, 1044,    10, 0, 1, 0, "IDS_MEDIATYPE_NORMAL",     1, 0},  // 720
    {  404, 1044,    11, 0, 1, 0, "IDS_MEDIATYPE_RECYCLED",   260, 0},
    {  404, 1044,    12, 0, 1, 0, "IDS_MEDIATYPE_SPECIAL",   258, 0},
    {  404, 1044,    16, 0, 1, 0, "IDS_MEDIATYPE_COLOR",   264, 0},
    {  404, 1044,    17, 0, 1, 0, "IDS_MEDIATYPE_LTHEAD",   265, 0},
    {  404, 1044,    18, 0, 1, 0, "IDS_MEDIATYPE_OLDPAPER",   266, 0},  // 725
    {  404, 1044,    15, 0, 1, 0, "IDS_MEDIATYPE_THICK",   257, 0},
    {  404, 1044,    13, 0, 1, 0, "IDS_MEDIATYPE_TRANSPARENCY",     2, 0},
    {    0, 1046,  6229, 0, 0, 0, "IDB_M_BASE_VOSK",     0, 0},
    {    0, 1046,  6230, 0, 0, 0, "IDB_M_TRAY2_VOSK",     0, 0},
    {    0, 1046,  6231, 0, 0, 0, "IDB_M_TRAY3_VOSK",     0, 0},  // 730
    {    0, 1046,  6232, 0, 0, 0, "IDB_M_IN_1_VOSK",     0, 0},
    {    0, 1046,  6233, 0, 0, 0, "IDB_M_IN_2_VOSK",     0, 0},
    {    0, 1046,  6234, 0, 0, 0, "IDB_M_IN_3_VOSK",     0, 0},
    {    0, 1046,  6235, 0, 0, 0, "IDB_M_IN_B_VOSK",     0, 0},
    {    0, 1046,  6831, 0, 0, 0, "IDB_M_SLIP_1",     0, 0},  // 735
    {    0, 1046,  6832, 0, 0, 0, "IDB_M_SLIP_2",     0, 0},
    {    0, 1046,  6833, 0, 0, 0, "IDB_M_SLIP_3",     0, 0},
    {    0, 1046,  6836, 0, 0, 0, "IDB_M_SLIP_B",     0, 0},
    {  123, 1048,     2, 0, 1, 0, "IDS_SOURCE_TRAY1",     1, 0},
    {  123, 1048,     3, 0, 1, 0, "IDS_SOURCE_TRAY2",     3, 0},  // 740
    {  123, 1048,     5, 0, 1, 0, "IDS_SOURCE_TRAY3",     2, 0},
    {  123, 1048,     8, 0, 1, 0, "IDS_SOURCE_MULTI",     4, 0},
    {    0, 1053,  6423, 0, 0, 0, "IDB_E_SLP_0_P",     0, 0},
    {    0, 1053,  6427, 0, 0, 0, "IDB_E_SLP_0_L",     0, 0},
    {    0, 1054,  6424, 0, 0, 0, "IDB_E_SLP_1_P",     0, 0},  // 745
    {    0, 1054,  6428, 0, 0, 0, "IDB_E_SLP_1_L",     0, 0},
    {  122, 1055,  2447, 0, 1, 0, "IDC_MARK_RADIO_NOPRINT",     1, 0},
    {  122, 1055,  2448, 0, 1, 0, "IDC_MARK_RADIO_SPRINT",     2, 0},
    {    0, 1060,  6454, 0, 0, 0, "IDB_SLIP",     0, 0},
    {    0, 1061,  6451, 0, 0, 0, "IDB_INPUT",     0, 0},  // 750
    {   13, 1062,     1, 0, 1, 0, "IDS_SOURCE_AUTO",     0, 0},
    {   13, 1062,     2, 0, 1, 0, "IDS_SOURCE_TRAY1",     0, 0},
    {   13, 1062,     3, 0, 1, 0, "IDS_SOURCE_TRAY2",     0, 0},
    {   13, 1062,     5, 0, 1, 0, "IDS_SOURCE_TRAY3",     0, 0},
    {   13, 1062,     8, 0, 1, 0, "IDS_SOURCE_MULTI",     0, 0},  // 755
    {  406, 1065,    10, 0, 1, 0, "IDS_MEDIATYPE_NORMAL",     1, 0},
    {  406, 1065,    11, 0, 1, 0, "IDS_MEDIATYPE_RECYCLED",   260, 0},
    {  406, 1065,    12, 0, 1, 0, "IDS_MEDIATYPE_SPECIAL",   258, 0},
    {  406, 1065,    16, 0, 1, 0, "IDS_MEDIATYPE_COLOR",   264, 0},
    {  406, 1065,    17, 0, 1, 0, "IDS_MEDIATYPE_LTHEAD",   265, 0},  // 760
    {  406, 1065,    18, 0, 1, 0, "IDS_MEDIATYPE_OLDPAPER",   266, 0},
    {  406, 1065,    15, 0, 1, 0, "IDS_MEDIATYPE_THICK",   257, 0},
    {  406, 1065,    13, 0, 1, 0, "IDS_MEDIATYPE_TRANSPARENCY",     2, 0},
    {    0, 1066,  2482, 0, 0, 0, "IDC_REMOTE_RADIO_ADDRESS",     0, 0},
    {    0, 1066,  2483, 0, 0, 0, "IDC_REMOTE_RADIO_TELNO",     0, 0},  // 765
    {    0, 1089,   626, 0, 0, 0, "IDS_RANGE_MM_160_216",     0, 0},
    {    0, 1089,   627, 0, 0, 0, "IDS_RANGE_INCH_160_216",     0, 0},
    {    0, 1089,   622, 0, 0, 0, "IDS_RANGE_MM_160_356",     0, 0},
    {    0, 1089,   623, 0, 0, 0, "IDS_RANGE_INCH_160_356",     0, 0},
    {    0, 1089,   630, 0, 0, 0, "IDS_RANGE_MM_1397C_356",     0, 0},  // 770
    {    0, 1089,   631, 0, 0, 0, "IDS_RANGE_INCH_1397C_356",     0, 0},
    {    0, 1089,   628, 0, 0, 0, "IDS_RANGE_MM_1397C_216",     0, 0},
    {    0, 1089,   629, 0, 0, 0, "IDS_RANGE_INCH_1397C_216",     0, 0},
    {    0, 1089,   479, 0, 0, 0, "IDS_RANGE_MM_1397C_432",     0, 0},
    {    0, 1089,   480, 0, 0, 0, "IDS_RANGE_INCH_1397C_432",     0, 0},  // 775
    {    0, 1090,   517, 0, 0, 0, "IDS_RANGE_MM_90_216",     0, 0},
    {    0, 1090,   518, 0, 0, 0, "IDS_RANGE_INCH_90_216",     0, 0},
    {    0, 1090,   626, 0, 0, 0, "IDS_RANGE_MM_160_216",     0, 0},
    {    0, 1090,   627, 0, 0, 0, "IDS_RANGE_INCH_160_216",     0, 0},
    {    0, 1090,   628, 0, 0, 0, "IDS_RANGE_MM_1397C_216",     0, 0},  // 780
    {    0, 1090,   629, 0, 0, 0, "IDS_RANGE_INCH_1397C_216",     0, 0},
    {  342, 1093,     2, 0, 1, 0, "IDS_SOURCE_TRAY1",     1, 0},
    {  342, 1093,     3, 0, 1, 0, "IDS_SOURCE_TRAY2",     3, 0},
    {  342, 1093,     5, 0, 1, 0, "IDS_SOURCE_TRAY3",     2, 0},
    {  342, 1093,     8, 0, 1, 0, "IDS_SOURCE_MULTI",     4, 0},  // 785
    {    0, 1095,  6213, 0, 0, 0, "IDB_E_SET_B_P_P",     0, 0},
    {    0, 1095,  6221, 0, 0, 0, "IDB_E_SET_T_P",     0, 0},
    {    0, 1096,  6215, 0, 0, 0, "IDB_E_SET_B_P_L",     0, 0},
    {    0, 1096,  6223, 0, 0, 0, "IDB_E_SET_T_L",     0, 0},
    {  343, 1101,  2701, 0, 1, 0, "IDC_FREE_RADIO_PORTRAIT",     1, 0},  // 790
    {  343, 1101,  2702, 0, 1, 0, "IDC_FREE_RADIO_LANDSCAPE",     2, 0},
    {    0, 1102,  3073, 0, 0, 0, "IDC_FREE_RADIO_PORTRAIT_ROLL1",     0, 0},
    {    0, 1102,  3074, 0, 0, 0, "IDC_FREE_RADIO_LANDSCAPE_ROLL1",     0, 0},
    {    0, 1103,  3076, 0, 0, 0, "IDC_FREE_RADIO_LANDSCAPE_ROLL2",     0, 0},
    {    0, 1103,  3075, 0, 0, 0, "IDC_FREE_RADIO_PORTRAIT_ROLL2",     0, 0},  // 795
    {  114, 1139,   744, 0, 0, 0, "IDS_HF_STR_FORM_DEFSTR",     0, 0},
    {  227, 1143,  2669, 0, 1, 0, "IDC_COMMAND_RADIO_AUTO32",     0, 0},
    {  227, 1143,  2670, 0, 1, 0, "IDC_COMMAND_RADIO_PRINTER32",     1, 0},
    {  227, 1143,  2671, 0, 1, 0, "IDC_COMMAND_RADIO_DRIVER32",     2, 0},
    {  227, 1143,  2672, 0, 1, 0, "IDC_COMMAND_RADIO_AUTO16",    16, 0},  // 800
    {  227, 1143,  2673, 0, 1, 0, "IDC_COMMAND_RADIO_PRINTER16",    17, 0},
    {  227, 1143,  2674, 0, 1, 0, "IDC_COMMAND_RADIO_DRIVER16",    18, 0},
    {   13, 1182,     1, 0, 1, 0, "IDS_SOURCE_AUTO",     0, 0},
    {   13, 1182,     2, 0, 1, 0, "IDS_SOURCE_TRAY1",     0, 0},
    {   13, 1182,     3, 0, 1, 0, "IDS_SOURCE_TRAY2",     0, 0},  // 805
    {   13, 1182,     5, 0, 1, 0, "IDS_SOURCE_TRAY3",     0, 0},
    {   13, 1182,     8, 0, 1, 0, "IDS_SOURCE_MULTI",     0, 0},
    {    0, 1190,  2747, 0, 0, 0, "IDC_BACKCOVER_RADIO_NOPRINT",     0, 0},
    {    0, 1190,  2746, 0, 0, 0, "IDC_BACKCOVER_RADIO_SPRINT",     0, 0},
    {    0, 1190,  2745, 0, 0, 0, "IDC_BACKCOVER_RADIO_DPRINT",     0, 0},  // 810
    {   13, 1211,     1, 0, 1, 0, "IDS_SOURCE_AUTO",     0, 0},
    {   13, 1211,     2, 0, 1, 0, "IDS_SOURCE_TRAY1",     0, 0},
    {   13, 1211,     3, 0, 1, 0, "IDS_SOURCE_TRAY2",     0, 0},
    {   13, 1211,     5, 0, 1, 0, "IDS_SOURCE_TRAY3",     0, 0},
    {   13, 1211,     8, 0, 1, 0, "IDS_SOURCE_MULTI",     0, 0},  // 815
    {   13, 1241,     1, 0, 1, 0, "IDS_SOURCE_AUTO",     0, 0},
    {   13, 1241,     2, 0, 1, 0, "IDS_SOURCE_TRAY1",     0, 0},
    {   13, 1241,     3, 0, 1, 0, "IDS_SOURCE_TRAY2",     0, 0},
    {   13, 1241,     5, 0, 1, 0, "IDS_SOURCE_TRAY3",     0, 0},
    {   13, 1241,     8, 0, 1, 0, "IDS_SOURCE_MULTI",     0, 0},  // 820
    {    0, 1248,  2856, 0, 0, 0, "IDC_REVERSECOVER_RADIO_NOPRINT",     0, 0},
    {    0, 1248,  2857, 0, 0, 0, "IDC_REVERSECOVER_RADIO_PRINT",     0, 0},
    {    0, 1339,  2982, 0, 0, 0, "IDC_PAPER_POS_RADIO_PORTRAIT",     0, 0},
    {    0, 1339,  2983, 0, 0, 0, "IDC_PAPER_POS_RADIO_LANDSCAPE",     0, 0},
    {    0, 1419,  3053, 0, 0, 0, "IDC_IMAGEOVERLAY_RADIO_DIRECTION_SAME",     0, 0},  // 825
    {    0, 1419,  3055, 0, 0, 0, "IDC_IMAGEOVERLAY_RADIO_DIRECTION_ROTATION",     0, 0},
    {    0, 1424,  3024, 0, 0, 0, "IDC_ROTATION_RADIO_PRINTER",     0, 0},
    {    0, 1424,  3025, 0, 0, 0, "IDC_ROTATION_RADIO_EMULATION",     0, 0},
    {    0, 1437,  3087, 0, 0, 0, "IDC_ROTATION3_RADIO_PRINTER",     0, 0},
    {    0, 1437,  3088, 0, 0, 0, "IDC_ROTATION3_RADIO_EMULATION",     0, 0},  // 830
    {    0, 1524,  3222, 0, 0, 0, "IDC_FOLDING_RADIO_LONGFAN",     0, 0},
    {    0, 1524,  3218, 0, 0, 0, "IDC_FOLDING_RADIO_FAN",     0, 0},
    {    0, 1524,  3217, 0, 0, 0, "IDC_FOLDING_RADIO_BINDING",     0, 0},
    {    0, 1524,  3220, 0, 0, 0, "IDC_FOLDING_RADIO_FAN_Z",     0, 0},
    {    0, 1524,  3219, 0, 0, 0, "IDC_FOLDING_RADIO_BINDING_DIN",     0, 0},  // 835
    {    0, 1524,  3221, 0, 0, 0, "IDC_FOLDING_RADIO_WRAP",     0, 0},
    {    0, 1524,  3226, 0, 0, 0, "IDC_FOLDING_RADIO_PROGRAM",     0, 0},
    {    0, 1524,  3224, 0, 0, 0, "IDC_FOLDING_RADIO_CUSTOM",     0, 0},
    {    0, 1524,  3228, 0, 0, 0, "IDS_FOLDING_RADIO_FOLD_NONE",     0, 0},
    { 1555, 1536, 60300, 0, 1, 0, "IDS_HIDDEN_FUNC_00",     0, 0},  // 840
    { 1555, 1536, 60301, 0, 1, 0, "IDS_HIDDEN_FUNC_01",     0, 0},
    { 1555, 1536, 60302, 0, 1, 0, "IDS_HIDDEN_FUNC_02",     0, 0},
    { 1555, 1536, 60303, 0, 1, 0, "IDS_HIDDEN_FUNC_03",     0, 0},
    { 1555, 1536, 60304, 0, 1, 0, "IDS_HIDDEN_FUNC_04",     0, 0},
    { 1555, 1536, 60305, 0, 1, 0, "IDS_HIDDEN_FUNC_05",     0, 0},  // 845
    { 1555, 1536, 60306, 0, 1, 0, "IDS_HIDDEN_FUNC_06",     0, 0},
    { 1555, 1536, 60307, 0, 1, 0, "IDS_HIDDEN_FUNC_07",     0, 0},
    { 1555, 1536, 60308, 0, 1, 0, "IDS_HIDDEN_FUNC_08",     0, 0},
    { 1555, 1536, 60309, 0, 1, 0, "IDS_HIDDEN_FUNC_09",     0, 0},
    { 1555, 1536, 60310, 0, 1, 0, "IDS_HIDDEN_FUNC_10",     0, 0},  // 850
    { 1555, 1536, 60311, 0, 1, 0, "IDS_HIDDEN_FUNC_11",     0, 0},
    { 1555, 1536, 60312, 0, 1, 0, "IDS_HIDDEN_FUNC_12",     0, 0},
    { 1555, 1536, 60313, 0, 1, 0, "IDS_HIDDEN_FUNC_13",     0, 0},
    { 1555, 1536, 60314, 0, 1, 0, "IDS_HIDDEN_FUNC_14",     0, 0},
    { 1555, 1536, 60315, 0, 1, 0, "IDS_HIDDEN_FUNC_15",     0, 0},  // 855
    { 1555, 1536, 60316, 0, 1, 0, "IDS_HIDDEN_FUNC_16",     0, 0},
    { 1555, 1536, 60317, 0, 1, 0, "IDS_HIDDEN_FUNC_17",     0, 0},
    { 1555, 1536, 60318, 0, 1, 0, "IDS_HIDDEN_FUNC_18",     0, 0},
    { 1555, 1536, 60319, 0, 1, 0, "IDS_HIDDEN_FUNC_19",     0, 0},
    { 1555, 1536, 60320, 0, 1, 0, "IDS_HIDDEN_FUNC_20",     0, 0},  // 860
    { 1555, 1536, 60321, 0, 1, 0, "IDS_HIDDEN_FUNC_21",     0, 0},
    { 1555, 1536, 60322, 0, 1, 0, "IDS_HIDDEN_FUNC_22",     0, 0},
    { 1555, 1536, 60323, 0, 1, 0, "IDS_HIDDEN_FUNC_23",     0, 0},
    { 1555, 1536, 60324, 0, 1, 0, "IDS_HIDDEN_FUNC_24",     0, 0},
    { 1555, 1536, 60325, 0, 1, 0, "IDS_HIDDEN_FUNC_25",     0, 0},  // 865
    { 1555, 1536, 60326, 0, 1, 0, "IDS_HIDDEN_FUNC_26",     0, 0},
    { 1555, 1536, 60327, 0, 1, 0, "IDS_HIDDEN_FUNC_27",     0, 0},
    { 1555, 1536, 60328, 0, 1, 0, "IDS_HIDDEN_FUNC_28",     0, 0},
    { 1555, 1536, 60329, 0, 1, 0, "IDS_HIDDEN_FUNC_29",     0, 0},
    { 1555, 1536, 60330, 0, 1, 0, "IDS_HIDDEN_FUNC_30",     0, 0},  // 870
    { 1555, 1536, 60331, 0, 1, 0, "IDS_HIDDEN_FUNC_31",     0, 0},
    { 1555, 1536, 13042, 0, 1, 0, "IDS_HIDDEN_FUNC_32",     0, 0},
    { 1555, 1536, 13043, 0, 1, 0, "IDS_HIDDEN_FUNC_33",     0, 0},
    { 1555, 1536, 13044, 0, 1, 0, "IDS_HIDDEN_FUNC_34",     0, 0},
    { 1555, 1536, 13045, 0, 1, 0, "IDS_HIDDEN_FUNC_35",     0, 0},  // 875
    { 1555, 1536, 13046, 0, 1, 0, "IDS_HIDDEN_FUNC_36",     0, 0},
    { 1555, 1536, 13047, 0, 1, 0, "IDS_HIDDEN_FUNC_37",     0, 0},
    { 1555, 1536, 13048, 0, 1, 0, "IDS_HIDDEN_FUNC_38",     0, 0},
    { 1555, 1536, 13049, 0, 1, 0, "IDS_HIDDEN_FUNC_39",     0, 0},
    { 1555, 1536, 13050, 0, 1, 0, "IDS_HIDDEN_FUNC_40",     0, 0},  // 880
    { 1555, 1536, 13051, 0, 1, 0, "IDS_HIDDEN_FUNC_41",     0, 0},
    { 1555, 1536, 13052, 0, 1, 0, "IDS_HIDDEN_FUNC_42",     0, 0},
    { 1555, 1536, 13053, 0, 1, 0, "IDS_HIDDEN_FUNC_43",     0, 0},
    { 1555, 1536, 13054, 0, 1, 0, "IDS_HIDDEN_FUNC_44",     0, 0},
    { 1555, 1536, 13055, 0, 1, 0, "IDS_HIDDEN_FUNC_45",     0, 0},  // 885
    { 1555, 1536, 13056, 0, 1, 0, "IDS_HIDDEN_FUNC_46",     0, 0},
    { 1555, 1536, 13057, 0, 1, 0, "IDS_HIDDEN_FUNC_47",     0, 0},
    { 1555, 1536, 13058, 0, 1, 0, "IDS_HIDDEN_FUNC_48",     0, 0},
    { 1555, 1536, 13059, 0, 1, 0, "IDS_HIDDEN_FUNC_49",     0, 0},
    { 1555, 1536, 13060, 0, 1, 0, "IDS_HIDDEN_FUNC_50",     0, 0},  // 890
    { 1555, 1536, 13061, 0, 1, 0, "IDS_HIDDEN_FUNC_51",     0, 0},
    { 1555, 1536, 13062, 0, 1, 0, "IDS_HIDDEN_FUNC_52",     0, 0},
    { 1555, 1536, 13063, 0, 1, 0, "IDS_HIDDEN_FUNC_53",     0, 0},
    { 1555, 1536, 13064, 0, 1, 0, "IDS_HIDDEN_FUNC_54",     0, 0},
    { 1555, 1536, 13065, 0, 1, 0, "IDS_HIDDEN_FUNC_55",     0, 0},  // 895
    { 1555, 1536, 13066, 0, 1, 0, "IDS_HIDDEN_FUNC_56",     0, 0},
    { 1555, 1536, 13067, 0, 1, 0, "IDS_HIDDEN_FUNC_57",     0, 0},
    { 1555, 1536, 13068, 0, 1, 0, "IDS_HIDDEN_FUNC_58",     0, 0},
    { 1555, 1536, 13069, 0, 1, 0, "IDS_HIDDEN_FUNC_59",     0, 0},
    { 1555, 1536, 13070, 0, 1, 0, "IDS_HIDDEN_FUNC_60",     0, 0},  // 900
    { 1555, 1536, 13071, 0, 1, 0, "IDS_HIDDEN_FUNC_61",     0, 0},
    { 1555, 1536, 13072, 0, 1, 0, "IDS_HIDDEN_FUNC_62",     0, 0},
    { 1555, 1536, 13073, 0, 1, 0, "IDS_HIDDEN_FUNC_63",     0, 0},
    { 1555, 1536, 13299, 0, 1, 0, "IDS_HIDDEN_FUNC_64",     0, 0},
    { 1555, 1536, 13300, 0, 1, 0, "IDS_HIDDEN_FUNC_65",     0, 0},  // 905
    { 1555, 1536, 13301, 0, 1, 0, "IDS_HIDDEN_FUNC_66",     0, 0},
    { 1555, 1536, 13302, 0, 1, 0, "IDS_HIDDEN_FUNC_67",     0, 0},
    { 1555, 1536, 13303, 0, 1, 0, "IDS_HIDDEN_FUNC_68",     0, 0},
    { 1555, 1536, 13304, 0, 1, 0, "IDS_HIDDEN_FUNC_69",     0, 0},
    { 1555, 1536, 13305, 0, 1, 0, "IDS_HIDDEN_FUNC_70",     0, 0},  // 910
    { 1555, 1536, 13306, 0, 1, 0, "IDS_HIDDEN_FUNC_71",     0, 0},
    { 1555, 1536, 13307, 0, 1, 0, "IDS_HIDDEN_FUNC_72",     0, 0},
    { 1555, 1536, 13308, 0, 1, 0, "IDS_HIDDEN_FUNC_73",     0, 0},
    { 1555, 1536, 13309, 0, 1, 0, "IDS_HIDDEN_FUNC_74",     0, 0},
    { 1555, 1536, 13310, 0, 1, 0, "IDS_HIDDEN_FUNC_75",     0, 0},  // 915
    { 1555, 1536, 13311, 0, 1, 0, "IDS_HIDDEN_FUNC_76",     0, 0},
    { 1555, 1536, 13312, 0, 1, 0, "IDS_HIDDEN_FUNC_77",     0, 0},
    { 1555, 1536, 13313, 0, 1, 0, "IDS_HIDDEN_FUNC_78",     0, 0},
    { 1555, 1536, 13314, 0, 1, 0, "IDS_HIDDEN_FUNC_79",     0, 0},
    { 1555, 1536, 13315, 0, 1, 0, "IDS_HIDDEN_FUNC_80",     0, 0},  // 920
    { 1555, 1536, 13316, 0, 1, 0, "IDS_HIDDEN_FUNC_81",     0, 0},
    { 1555, 1536, 13317, 0, 1, 0, "IDS_HIDDEN_FUNC_82",     0, 0},
    { 1555, 1536, 13318, 0, 1, 0, "IDS_HIDDEN_FUNC_83",     0, 0},
    { 1555, 1536, 13319, 0, 1, 0, "IDS_HIDDEN_FUNC_84",     0, 0},
    { 1555, 1536, 13320, 0, 1, 0, "IDS_HIDDEN_FUNC_85",     0, 0},  // 925
    { 1555, 1536, 13321, 0, 1, 0, "IDS_HIDDEN_FUNC_86",     0, 0},
    { 1555, 1536, 13322, 0, 1, 0, "IDS_HIDDEN_FUNC_87",     0, 0},
    { 1555, 1536, 13323, 0, 1, 0, "IDS_HIDDEN_FUNC_88",     0, 0},
    { 1555, 1536, 13324, 0, 1, 0, "IDS_HIDDEN_FUNC_89",     0, 0},
    { 1555, 1536, 13325, 0, 1, 0, "IDS_HIDDEN_FUNC_90",     0, 0},  // 930
    { 1555, 1536, 13326, 0, 1, 0, "IDS_HIDDEN_FUNC_91",     0, 0},
    { 1555, 1536, 13327, 0, 1, 0, "IDS_HIDDEN_FUNC_92",     0, 0},
    { 1555, 1536, 13328, 0, 1, 0, "IDS_HIDDEN_FUNC_93",     0, 0},
    { 1555, 1536, 13329, 0, 1, 0, "IDS_HIDDEN_FUNC_94",     0, 0},
    { 1555, 1536, 13330, 0, 1, 0, "IDS_HIDDEN_FUNC_95",     0, 0},  // 935
    {  928, 1547,  6137, 0, 1, 0, "IDB_Q_E_CUS_1",     0, 0},
    {  928, 1547,  6138, 0, 1, 0, "IDB_Q_E_CUS_2",     0, 0},
    {  928, 1547,  6139, 0, 1, 0, "IDB_Q_E_CUS_3",     0, 0},
    {  928, 1547,  6140, 0, 1, 0, "IDB_Q_E_CUS_4",     0, 0},
    {  928, 1547,  6141, 0, 1, 0, "IDB_Q_E_CUS_5",     0, 0},  // 940
    {  928, 1547,  6142, 0, 1, 0, "IDB_Q_E_CUS_6",     0, 0},
    {  928, 1547,  6143, 0, 1, 0, "IDB_Q_E_CUS_7",     0, 0},
    {  928, 1547,  6144, 0, 1, 0, "IDB_Q_E_CUS_8",     0, 0},
    {    0, 1661,  2633, 0, 0, 0, "IDC_USER_QUALITY_RADIO_ALL",     0, 0},
    {    0, 1661,  2634, 0, 0, 0, "IDC_USER_QUALITY_RADIO_OBJECT",     0, 0},  // 945
    {    0, 1662,  2635, 0, 0, 0, "IDC_USER_QUALITY_RADIO_TEXT",     0, 0},
    {    0, 1662,  2636, 0, 0, 0, "IDC_USER_QUALITY_RADIO_LINE",     0, 0},
    {    0, 1662,  2637, 0, 0, 0, "IDC_USER_QUALITY_RADIO_PHOTO",     0, 0},
    {    0, 1694,  6213, 0, 0, 0, "IDB_E_SET_B_P_P",     0, 0},
    {    0, 1694,  6214, 0, 0, 0, "IDB_D_SET_B_P_P",     0, 0},  // 950
    {    0, 1695,  6215, 0, 0, 0, "IDB_E_SET_B_P_L",     0, 0},
    {    0, 1695,  6216, 0, 0, 0, "IDB_D_SET_B_P_L",     0, 0},
    {  403, 1696,  2840, 0, 1, 0, "IDC_ORIENTATION_RADIO_PORTRAIT",     0, 0},
    {  403, 1696,  2841, 0, 1, 0, "IDC_ORIENTATION_RADIO_LANDSCAPE",     1, 0},
};

}  // namespace

extern const ValueSymbolTable gValueSymbolTableB = {sizeof kRows / sizeof kRows[0], kRows};
