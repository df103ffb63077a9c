// Generated table: regenerate it rather than editing it by hand.
// The pool of value maps; see core/value_maps.h.
#include "core/catalogue/value_maps.h"

// Stores many value maps end to end in one flat pool of rows, so a map needs no array of its own:
// an index into the pool is enough to name it. A row pairs a value with a valueId, and a list runs
// from its start index to the first row whose valueId is 0. The VALUE_MAP_ constants are those
// start indexes, so they and the rows must change together. The asserts after the pool compare the
// two while compiling, and an index that no longer follows the end of a list stops the build.
extern constexpr ValueMapEntry gValueMapPool[VALUE_MAP_POOL_SIZE] = {
    // VALUE_MAP_dmOrientation: item 7
    {     1,            2026},  // 0
    {     2,            2027},
    {     0,               0},
    // VALUE_MAP_dmPaperSize: item 8
    {     1,              48},
    {     2, ITEM_VALUE_NONE},
    {     3,              51},  // 5
    {     4, ITEM_VALUE_NONE},
    {     5,              49},
    {     6,              50},
    {     7,             501},
    {     8,              40},  // 10
    {     9,              41},
    {    10, ITEM_VALUE_NONE},
    {    11,              42},
    {    12,              45},
    {    13,              46},  // 15
    {    14,             504},
    {    15, ITEM_VALUE_NONE},
    {    16, ITEM_VALUE_NONE},
    {    17, ITEM_VALUE_NONE},
    {    18, ITEM_VALUE_NONE},  // 20
    {    19, ITEM_VALUE_NONE},
    {    20,             505},
    {    21, ITEM_VALUE_NONE},
    {    22, ITEM_VALUE_NONE},
    {    23, ITEM_VALUE_NONE},  // 25
    {    24, ITEM_VALUE_NONE},
    {    25, ITEM_VALUE_NONE},
    {    26, ITEM_VALUE_NONE},
    {    27,             507},
    {    28,             509},  // 30
    {    29, ITEM_VALUE_NONE},
    {    30, ITEM_VALUE_NONE},
    {    31,             508},
    {    32, ITEM_VALUE_NONE},
    {    33, ITEM_VALUE_NONE},  // 35
    {    34, ITEM_VALUE_NONE},
    {    35, ITEM_VALUE_NONE},
    {    36, ITEM_VALUE_NONE},
    {    37,             506},
    {    38, ITEM_VALUE_NONE},  // 40
    {    39, ITEM_VALUE_NONE},
    {    40, ITEM_VALUE_NONE},
    {    41, ITEM_VALUE_NONE},
    {    42, ITEM_VALUE_NONE},
    {    43,              44},  // 45
    {    44, ITEM_VALUE_NONE},
    {    45, ITEM_VALUE_NONE},
    {    46, ITEM_VALUE_NONE},
    {    47, ITEM_VALUE_NONE},
    {    48, ITEM_VALUE_NONE},  // 50
    {    49, ITEM_VALUE_NONE},
    {    50, ITEM_VALUE_NONE},
    {    51, ITEM_VALUE_NONE},
    {    52, ITEM_VALUE_NONE},
    {    53, ITEM_VALUE_NONE},  // 55
    {    54, ITEM_VALUE_NONE},
    {    55, ITEM_VALUE_NONE},
    {    56, ITEM_VALUE_NONE},
    {    57, ITEM_VALUE_NONE},
    {    58, ITEM_VALUE_NONE},  // 60
    {    59, ITEM_VALUE_NONE},
    {    60, ITEM_VALUE_NONE},
    {    61, ITEM_VALUE_NONE},
    {    62, ITEM_VALUE_NONE},
    {    63, ITEM_VALUE_NONE},  // 65
    {    64, ITEM_VALUE_NONE},
    {    65, ITEM_VALUE_NONE},
    {    66, ITEM_VALUE_NONE},
    {    67, ITEM_VALUE_NONE},
    {    68, ITEM_VALUE_NONE},  // 70
    {    69, ITEM_VALUE_NONE},
    {    70,              43},
    {    71, ITEM_VALUE_NONE},
    {    72, ITEM_VALUE_NONE},
    {    73, ITEM_VALUE_NONE},  // 75
    {    74, ITEM_VALUE_NONE},
    {    75, ITEM_VALUE_NONE},
    {    76, ITEM_VALUE_NONE},
    {    77, ITEM_VALUE_NONE},
    {    78, ITEM_VALUE_NONE},  // 80
    {    79, ITEM_VALUE_NONE},
    {    80, ITEM_VALUE_NONE},
    {    81, ITEM_VALUE_NONE},
    {    82, ITEM_VALUE_NONE},
    {    83, ITEM_VALUE_NONE},  // 85
    {    84, ITEM_VALUE_NONE},
    {    85, ITEM_VALUE_NONE},
    {    86, ITEM_VALUE_NONE},
    {    87, ITEM_VALUE_NONE},
    {    88,              47},  // 90
    {    89, ITEM_VALUE_NONE},
    {    90, ITEM_VALUE_NONE},
    {    91, ITEM_VALUE_NONE},
    {    92, ITEM_VALUE_NONE},
    {    93,             511},  // 95
    {    94, ITEM_VALUE_NONE},
    {    95, ITEM_VALUE_NONE},
    {    96, ITEM_VALUE_NONE},
    {    97, ITEM_VALUE_NONE},
    {    98, ITEM_VALUE_NONE},  // 100
    {    99, ITEM_VALUE_NONE},
    {   100, ITEM_VALUE_NONE},
    {   101, ITEM_VALUE_NONE},
    {   102, ITEM_VALUE_NONE},
    {   103, ITEM_VALUE_NONE},  // 105
    {   104, ITEM_VALUE_NONE},
    {   105, ITEM_VALUE_NONE},
    {   106, ITEM_VALUE_NONE},
    {   107, ITEM_VALUE_NONE},
    {   108, ITEM_VALUE_NONE},  // 110
    {   109, ITEM_VALUE_NONE},
    {   110, ITEM_VALUE_NONE},
    {   111, ITEM_VALUE_NONE},
    {   112, ITEM_VALUE_NONE},
    {   113, ITEM_VALUE_NONE},  // 115
    {   114, ITEM_VALUE_NONE},
    {   115, ITEM_VALUE_NONE},
    {   116, ITEM_VALUE_NONE},
    {   117, ITEM_VALUE_NONE},
    {   118, ITEM_VALUE_NONE},  // 120
    {   256,             751},
    {   267, ITEM_VALUE_NONE},
    {   268, ITEM_VALUE_NONE},
    {   269, ITEM_VALUE_NONE},
    {   270, ITEM_VALUE_NONE},  // 125
    {   271, ITEM_VALUE_NONE},
    {   384,             109},
    {   385,             110},
    {   386,             111},
    {   387,             112},  // 130
    {   388,             113},
    {   389,             114},
    {   390,             115},
    {   391,             116},
    {   392,             117},  // 135
    {   393,             118},
    {   448, ITEM_VALUE_NONE},
    {   512, ITEM_VALUE_NONE},
    {   513,             503},
    {   514,             502},  // 140
    {   515, ITEM_VALUE_NONE},
    {   517,             510},
    {   518, ITEM_VALUE_NONE},
    {   519, ITEM_VALUE_NONE},
    {   520, ITEM_VALUE_NONE},  // 145
    {   521, ITEM_VALUE_NONE},
    {   522, ITEM_VALUE_NONE},
    {   523, ITEM_VALUE_NONE},
    {   524, ITEM_VALUE_NONE},
    {   525, ITEM_VALUE_NONE},  // 150
    {   526, ITEM_VALUE_NONE},
    {   527, ITEM_VALUE_NONE},
    {   528, ITEM_VALUE_NONE},
    {   529, ITEM_VALUE_NONE},
    {   530, ITEM_VALUE_NONE},  // 155
    {   531, ITEM_VALUE_NONE},
    {   532, ITEM_VALUE_NONE},
    {   533, ITEM_VALUE_NONE},
    {   534, ITEM_VALUE_NONE},
    {   535, ITEM_VALUE_NONE},  // 160
    {   536, ITEM_VALUE_NONE},
    {   537, ITEM_VALUE_NONE},
    {   538, ITEM_VALUE_NONE},
    {   539, ITEM_VALUE_NONE},
    {   540, ITEM_VALUE_NONE},  // 165
    {   541, ITEM_VALUE_NONE},
    {   542, ITEM_VALUE_NONE},
    {   543, ITEM_VALUE_NONE},
    {   544, ITEM_VALUE_NONE},
    {   545, ITEM_VALUE_NONE},  // 170
    {   546, ITEM_VALUE_NONE},
    {   547, ITEM_VALUE_NONE},
    {   548, ITEM_VALUE_NONE},
    {   549, ITEM_VALUE_NONE},
    {   550, ITEM_VALUE_NONE},  // 175
    {   551, ITEM_VALUE_NONE},
    {   552, ITEM_VALUE_NONE},
    {   553, ITEM_VALUE_NONE},
    {   554, ITEM_VALUE_NONE},
    {   555, ITEM_VALUE_NONE},  // 180
    {   556, ITEM_VALUE_NONE},
    {   557, ITEM_VALUE_NONE},
    {   558, ITEM_VALUE_NONE},
    {   559, ITEM_VALUE_NONE},
    {   560, ITEM_VALUE_NONE},  // 185
    {   561, ITEM_VALUE_NONE},
    {   562, ITEM_VALUE_NONE},
    {  1024, ITEM_VALUE_NONE},
    {     0,               0},
    // VALUE_MAP_dmDefaultSource: item 13
    {     1,               2},  // 190
    {     2,               5},
    {     3,               3},
    {     4,               8},
    {     5, ITEM_VALUE_NONE},
    {     6, ITEM_VALUE_NONE},  // 195
    {     7,               1},
    {     8, ITEM_VALUE_NONE},
    {     9, ITEM_VALUE_NONE},
    {    10, ITEM_VALUE_NONE},
    {    11, ITEM_VALUE_NONE},  // 200
    {    14, ITEM_VALUE_NONE},
    {    15, ITEM_VALUE_NONE},
    {   256, ITEM_VALUE_NONE},
    {   257, ITEM_VALUE_NONE},
    {   258, ITEM_VALUE_NONE},  // 205
    {   259, ITEM_VALUE_NONE},
    {   260, ITEM_VALUE_NONE},
    {   261, ITEM_VALUE_NONE},
    {   262, ITEM_VALUE_NONE},
    {   263, ITEM_VALUE_NONE},  // 210
    {   264, ITEM_VALUE_NONE},
    {   265, ITEM_VALUE_NONE},
    {   266, ITEM_VALUE_NONE},
    {   267, ITEM_VALUE_NONE},
    {   268, ITEM_VALUE_NONE},  // 215
    {   269, ITEM_VALUE_NONE},
    {   270, ITEM_VALUE_NONE},
    {   271, ITEM_VALUE_NONE},
    {   272, ITEM_VALUE_NONE},
    {   281, ITEM_VALUE_NONE},  // 220
    {   282, ITEM_VALUE_NONE},
    {   283, ITEM_VALUE_NONE},
    {   284, ITEM_VALUE_NONE},
    {   285, ITEM_VALUE_NONE},
    {   286, ITEM_VALUE_NONE},  // 225
    {   287, ITEM_VALUE_NONE},
    {   288, ITEM_VALUE_NONE},
    {   289, ITEM_VALUE_NONE},
    {   290, ITEM_VALUE_NONE},
    {   291, ITEM_VALUE_NONE},  // 230
    {   292, ITEM_VALUE_NONE},
    {   293, ITEM_VALUE_NONE},
    {   294, ITEM_VALUE_NONE},
    {   295, ITEM_VALUE_NONE},
    {   296, ITEM_VALUE_NONE},  // 235
    {   297, ITEM_VALUE_NONE},
    {   298, ITEM_VALUE_NONE},
    {   299, ITEM_VALUE_NONE},
    {     0,               0},
    // VALUE_MAP_dmColor: item 15
    {     1,              39},  // 240
    {     2,              38},
    {     0,               0},
    // VALUE_MAP_zdmUIModeChange: item 36
    {     0,            2515},
    {     1,            2514},
    {     0,               0},  // 245
    // VALUE_MAP_zdmPresetNo: item 37
    {     0,             119},
    {     1,             120},
    {     2,             121},
    {     3,             122},
    {     4,             123},  // 250
    {     5,             124},
    {     6,             125},
    {     7,             126},
    {     8,             127},
    {     9,             128},  // 255
    {    10,             129},
    {    11,             130},
    {    12,             131},
    {    13,             132},
    {    14,             133},  // 260
    {    15,             134},
    {     0,               0},
    // VALUE_MAP_zdmDstResolutionW: item 38
    {   150, ITEM_VALUE_NONE},
    {   200, ITEM_VALUE_NONE},
    {   300,              84},  // 265
    {   400, ITEM_VALUE_NONE},
    {   600,              86},
    {  1200,              87},
    {  2400, ITEM_VALUE_NONE},
    {     0,               0},  // 270
    // VALUE_MAP_zdmOutPaperSize: item 46
    {     1,              48},
    {     2, ITEM_VALUE_NONE},
    {     3,              51},
    {     4, ITEM_VALUE_NONE},
    {     5,              49},  // 275
    {     6,              50},
    {     7,             501},
    {     8,              40},
    {     9,              41},
    {    10, ITEM_VALUE_NONE},  // 280
    {    11,              42},
    {    12,              45},
    {    13,              46},
    {    14,             504},
    {    15, ITEM_VALUE_NONE},  // 285
    {    16, ITEM_VALUE_NONE},
    {    17, ITEM_VALUE_NONE},
    {    18, ITEM_VALUE_NONE},
    {    19, ITEM_VALUE_NONE},
    {    20,             505},  // 290
    {    21, ITEM_VALUE_NONE},
    {    22, ITEM_VALUE_NONE},
    {    23, ITEM_VALUE_NONE},
    {    24, ITEM_VALUE_NONE},
    {    25, ITEM_VALUE_NONE},  // 295
    {    26, ITEM_VALUE_NONE},
    {    27,             507},
    {    28,             509},
    {    29, ITEM_VALUE_NONE},
    {    30, ITEM_VALUE_NONE},  // 300
    {    31,             508},
    {    32, ITEM_VALUE_NONE},
    {    33, ITEM_VALUE_NONE},
    {    34, ITEM_VALUE_NONE},
    {    35, ITEM_VALUE_NONE},  // 305
    {    36, ITEM_VALUE_NONE},
    {    37,             506},
    {    38, ITEM_VALUE_NONE},
    {    39, ITEM_VALUE_NONE},
    {    40, ITEM_VALUE_NONE},  // 310
    {    41, ITEM_VALUE_NONE},
    {    42, ITEM_VALUE_NONE},
    {    43,              44},
    {    44, ITEM_VALUE_NONE},
    {    45, ITEM_VALUE_NONE},  // 315
    {    46, ITEM_VALUE_NONE},
    {    47, ITEM_VALUE_NONE},
    {    48, ITEM_VALUE_NONE},
    {    49, ITEM_VALUE_NONE},
    {    50, ITEM_VALUE_NONE},  // 320
    {    51, ITEM_VALUE_NONE},
    {    52, ITEM_VALUE_NONE},
    {    53, ITEM_VALUE_NONE},
    {    54, ITEM_VALUE_NONE},
    {    55, ITEM_VALUE_NONE},  // 325
    {    56, ITEM_VALUE_NONE},
    {    57, ITEM_VALUE_NONE},
    {    58, ITEM_VALUE_NONE},
    {    59, ITEM_VALUE_NONE},
    {    60, ITEM_VALUE_NONE},  // 330
    {    61, ITEM_VALUE_NONE},
    {    62, ITEM_VALUE_NONE},
    {    63, ITEM_VALUE_NONE},
    {    64, ITEM_VALUE_NONE},
    {    65, ITEM_VALUE_NONE},  // 335
    {    66, ITEM_VALUE_NONE},
    {    67, ITEM_VALUE_NONE},
    {    68, ITEM_VALUE_NONE},
    {    69, ITEM_VALUE_NONE},
    {    70,              43},  // 340
    {    71, ITEM_VALUE_NONE},
    {    72, ITEM_VALUE_NONE},
    {    73, ITEM_VALUE_NONE},
    {    74, ITEM_VALUE_NONE},
    {    75, ITEM_VALUE_NONE},  // 345
    {    76, ITEM_VALUE_NONE},
    {    77, ITEM_VALUE_NONE},
    {    78, ITEM_VALUE_NONE},
    {    79, ITEM_VALUE_NONE},
    {    80, ITEM_VALUE_NONE},  // 350
    {    81, ITEM_VALUE_NONE},
    {    82, ITEM_VALUE_NONE},
    {    83, ITEM_VALUE_NONE},
    {    84, ITEM_VALUE_NONE},
    {    85, ITEM_VALUE_NONE},  // 355
    {    86, ITEM_VALUE_NONE},
    {    87, ITEM_VALUE_NONE},
    {    88,              47},
    {    89, ITEM_VALUE_NONE},
    {    90, ITEM_VALUE_NONE},  // 360
    {    91, ITEM_VALUE_NONE},
    {    92, ITEM_VALUE_NONE},
    {    93,             511},
    {    94, ITEM_VALUE_NONE},
    {    95, ITEM_VALUE_NONE},  // 365
    {    96, ITEM_VALUE_NONE},
    {    97, ITEM_VALUE_NONE},
    {    98, ITEM_VALUE_NONE},
    {    99, ITEM_VALUE_NONE},
    {   100, ITEM_VALUE_NONE},  // 370
    {   101, ITEM_VALUE_NONE},
    {   102, ITEM_VALUE_NONE},
    {   103, ITEM_VALUE_NONE},
    {   104, ITEM_VALUE_NONE},
    {   105, ITEM_VALUE_NONE},  // 375
    {   106, ITEM_VALUE_NONE},
    {   107, ITEM_VALUE_NONE},
    {   108, ITEM_VALUE_NONE},
    {   109, ITEM_VALUE_NONE},
    {   110, ITEM_VALUE_NONE},  // 380
    {   111, ITEM_VALUE_NONE},
    {   112, ITEM_VALUE_NONE},
    {   113, ITEM_VALUE_NONE},
    {   114, ITEM_VALUE_NONE},
    {   115, ITEM_VALUE_NONE},  // 385
    {   116, ITEM_VALUE_NONE},
    {   117, ITEM_VALUE_NONE},
    {   118, ITEM_VALUE_NONE},
    {   256, ITEM_VALUE_NONE},
    {   267, ITEM_VALUE_NONE},  // 390
    {   268, ITEM_VALUE_NONE},
    {   269, ITEM_VALUE_NONE},
    {   270, ITEM_VALUE_NONE},
    {   271, ITEM_VALUE_NONE},
    {   384,             109},  // 395
    {   385,             110},
    {   386,             111},
    {   387,             112},
    {   388,             113},
    {   389,             114},  // 400
    {   390,             115},
    {   391,             116},
    {   392,             117},
    {   393,             118},
    {   448,             751},  // 405
    {   512, ITEM_VALUE_NONE},
    {   513,             503},
    {   514,             502},
    {   515, ITEM_VALUE_NONE},
    {   517, ITEM_VALUE_NONE},  // 410
    {   518, ITEM_VALUE_NONE},
    {   519, ITEM_VALUE_NONE},
    {   520, ITEM_VALUE_NONE},
    {   521, ITEM_VALUE_NONE},
    {   522, ITEM_VALUE_NONE},  // 415
    {   523, ITEM_VALUE_NONE},
    {   524, ITEM_VALUE_NONE},
    {   525, ITEM_VALUE_NONE},
    {   526, ITEM_VALUE_NONE},
    {   527, ITEM_VALUE_NONE},  // 420
    {   528, ITEM_VALUE_NONE},
    {   529, ITEM_VALUE_NONE},
    {   530, ITEM_VALUE_NONE},
    {   531, ITEM_VALUE_NONE},
    {   532, ITEM_VALUE_NONE},  // 425
    {   533, ITEM_VALUE_NONE},
    {   534, ITEM_VALUE_NONE},
    {   535, ITEM_VALUE_NONE},
    {   536, ITEM_VALUE_NONE},
    {   537, ITEM_VALUE_NONE},  // 430
    {   538, ITEM_VALUE_NONE},
    {   539, ITEM_VALUE_NONE},
    {   540, ITEM_VALUE_NONE},
    {   541, ITEM_VALUE_NONE},
    {   542, ITEM_VALUE_NONE},  // 435
    {   543, ITEM_VALUE_NONE},
    {   544, ITEM_VALUE_NONE},
    {   545, ITEM_VALUE_NONE},
    {   546, ITEM_VALUE_NONE},
    {   547, ITEM_VALUE_NONE},  // 440
    {   548, ITEM_VALUE_NONE},
    {   549, ITEM_VALUE_NONE},
    {   550, ITEM_VALUE_NONE},
    {   551, ITEM_VALUE_NONE},
    {   552, ITEM_VALUE_NONE},  // 445
    {   553, ITEM_VALUE_NONE},
    {   554, ITEM_VALUE_NONE},
    {   555, ITEM_VALUE_NONE},
    {   556, ITEM_VALUE_NONE},
    {   557, ITEM_VALUE_NONE},  // 450
    {   558, ITEM_VALUE_NONE},
    {   559, ITEM_VALUE_NONE},
    {   560, ITEM_VALUE_NONE},
    {   561, ITEM_VALUE_NONE},
    {   562, ITEM_VALUE_NONE},  // 455
    {  1024,              52},
    {  1025, ITEM_VALUE_NONE},
    {  1026, ITEM_VALUE_NONE},
    {  1027, ITEM_VALUE_NONE},
    {  1028, ITEM_VALUE_NONE},  // 460
    {     0,               0},
    // VALUE_MAP_zdmOutputTrayID: item 53
    {     0,              24},
    {     1, ITEM_VALUE_NONE},
    {     2,             339},
    {     3, ITEM_VALUE_NONE},  // 465
    {     4, ITEM_VALUE_NONE},
    {     5, ITEM_VALUE_NONE},
    {     6, ITEM_VALUE_NONE},
    {     7, ITEM_VALUE_NONE},
    {     8, ITEM_VALUE_NONE},  // 470
    {     9, ITEM_VALUE_NONE},
    {    10, ITEM_VALUE_NONE},
    {    11, ITEM_VALUE_NONE},
    {    12, ITEM_VALUE_NONE},
    {    13,              28},  // 475
    {    14, ITEM_VALUE_NONE},
    {    15,              29},
    {    16,              30},
    {    17,              31},
    {    18,              32},  // 480
    {    19, ITEM_VALUE_NONE},
    {    20, ITEM_VALUE_NONE},
    {    21, ITEM_VALUE_NONE},
    {    22, ITEM_VALUE_NONE},
    {    23, ITEM_VALUE_NONE},  // 485
    {    24, ITEM_VALUE_NONE},
    {    25, ITEM_VALUE_NONE},
    {    26, ITEM_VALUE_NONE},
    {    27, ITEM_VALUE_NONE},
    {    28, ITEM_VALUE_NONE},  // 490
    {    29, ITEM_VALUE_NONE},
    {    30, ITEM_VALUE_NONE},
    {    31, ITEM_VALUE_NONE},
    {    32, ITEM_VALUE_NONE},
    {    33, ITEM_VALUE_NONE},  // 495
    {    34, ITEM_VALUE_NONE},
    {    35, ITEM_VALUE_NONE},
    {    36, ITEM_VALUE_NONE},
    {    37, ITEM_VALUE_NONE},
    {    38, ITEM_VALUE_NONE},  // 500
    {    39, ITEM_VALUE_NONE},
    {    40, ITEM_VALUE_NONE},
    {    41, ITEM_VALUE_NONE},
    {    42, ITEM_VALUE_NONE},
    {    43, ITEM_VALUE_NONE},  // 505
    {    44, ITEM_VALUE_NONE},
    {    45, ITEM_VALUE_NONE},
    {    46, ITEM_VALUE_NONE},
    {    47, ITEM_VALUE_NONE},
    {    48, ITEM_VALUE_NONE},  // 510
    {    49, ITEM_VALUE_NONE},
    {   128, ITEM_VALUE_NONE},
    {   129, ITEM_VALUE_NONE},
    {     0,               0},
    // VALUE_MAP_zdmMediaType: item 54
    {     1,              10},  // 515
    {     2,              13},
    {     3, ITEM_VALUE_NONE},
    {   257,              15},
    {   258,              12},
    {   259, ITEM_VALUE_NONE},  // 520
    {   260,              11},
    {   261, ITEM_VALUE_NONE},
    {   262,              20},
    {   263, ITEM_VALUE_NONE},
    {   264,              16},  // 525
    {   265,              17},
    {   266,              18},
    {   267,              19},
    {   268,              21},
    {   269,              22},  // 530
    {   270, ITEM_VALUE_NONE},
    {   271, ITEM_VALUE_NONE},
    {   272, ITEM_VALUE_NONE},
    {   273, ITEM_VALUE_NONE},
    {   274, ITEM_VALUE_NONE},  // 535
    {   275, ITEM_VALUE_NONE},
    {   276, ITEM_VALUE_NONE},
    {   279, ITEM_VALUE_NONE},
    {   280, ITEM_VALUE_NONE},
    {   281, ITEM_VALUE_NONE},  // 540
    {   282, ITEM_VALUE_NONE},
    {   283, ITEM_VALUE_NONE},
    {   284, ITEM_VALUE_NONE},
    {   285, ITEM_VALUE_NONE},
    {   286, ITEM_VALUE_NONE},  // 545
    {   287, ITEM_VALUE_NONE},
    {   288, ITEM_VALUE_NONE},
    {   289, ITEM_VALUE_NONE},
    {   290, ITEM_VALUE_NONE},
    {   291, ITEM_VALUE_NONE},  // 550
    {   292, ITEM_VALUE_NONE},
    {   293, ITEM_VALUE_NONE},
    {   294, ITEM_VALUE_NONE},
    {   295, ITEM_VALUE_NONE},
    {   296, ITEM_VALUE_NONE},  // 555
    {   297, ITEM_VALUE_NONE},
    {   298, ITEM_VALUE_NONE},
    {   299, ITEM_VALUE_NONE},
    {   300,           50077},
    {   301, ITEM_VALUE_NONE},  // 560
    {   302, ITEM_VALUE_NONE},
    {   385, ITEM_VALUE_NONE},
    {   386, ITEM_VALUE_NONE},
    {   513, ITEM_VALUE_NONE},
    {   514, ITEM_VALUE_NONE},  // 565
    {   515, ITEM_VALUE_NONE},
    {   516, ITEM_VALUE_NONE},
    {   517, ITEM_VALUE_NONE},
    {   518, ITEM_VALUE_NONE},
    {   519, ITEM_VALUE_NONE},  // 570
    {   520, ITEM_VALUE_NONE},
    {  1025, ITEM_VALUE_NONE},
    {  1026, ITEM_VALUE_NONE},
    {  1027, ITEM_VALUE_NONE},
    {  1028, ITEM_VALUE_NONE},  // 575
    {  1029, ITEM_VALUE_NONE},
    {  1030, ITEM_VALUE_NONE},
    {  1031, ITEM_VALUE_NONE},
    {  1032, ITEM_VALUE_NONE},
    {  1033, ITEM_VALUE_NONE},  // 580
    {  1034, ITEM_VALUE_NONE},
    {  1035, ITEM_VALUE_NONE},
    {  1036, ITEM_VALUE_NONE},
    {  1037, ITEM_VALUE_NONE},
    {  1038, ITEM_VALUE_NONE},  // 585
    {  1039, ITEM_VALUE_NONE},
    {  1040, ITEM_VALUE_NONE},
    {     0,               0},
    // VALUE_MAP_zdmScaleType: item 87
    {     0, ITEM_VALUE_NONE},
    {     1,              62},  // 590
    {     2,              61},
    {     3,              63},
    {     0,               0},
    // VALUE_MAP_zdmNUPPOSTKind: item 91
    {     1,              64},
    {     2,              65},  // 595
    {     3,              66},
    {     4,              67},
    {     5, ITEM_VALUE_NONE},
    {     6, ITEM_VALUE_NONE},
    {     7, ITEM_VALUE_NONE},  // 600
    {     8, ITEM_VALUE_NONE},
    {     9,             203},
    {    10, ITEM_VALUE_NONE},
    {    11, ITEM_VALUE_NONE},
    {    16, ITEM_VALUE_NONE},  // 605
    {    17, ITEM_VALUE_NONE},
    {    18, ITEM_VALUE_NONE},
    {    19, ITEM_VALUE_NONE},
    {    20, ITEM_VALUE_NONE},
    {     0,               0},  // 610
    // VALUE_MAP_zdmNUPType: item 92
    {     0, ITEM_VALUE_NONE},
    {     1,            6245},
    {     2,            6246},
    {     3,            6291},
    {    17, ITEM_VALUE_NONE},  // 615
    {    18, ITEM_VALUE_NONE},
    {    33,            6249},
    {    34,            6250},
    {    35, ITEM_VALUE_NONE},
    {    36, ITEM_VALUE_NONE},  // 620
    {    37,            6248},
    {    38,            6247},
    {    39, ITEM_VALUE_NONE},
    {    40, ITEM_VALUE_NONE},
    {    49, ITEM_VALUE_NONE},  // 625
    {    65,            6257},
    {    66,            6258},
    {    67, ITEM_VALUE_NONE},
    {    68, ITEM_VALUE_NONE},
    {    69,            6256},  // 630
    {    70,            6255},
    {    71, ITEM_VALUE_NONE},
    {    72, ITEM_VALUE_NONE},
    {    81, ITEM_VALUE_NONE},
    {    97,            6261},  // 635
    {    98,            6262},
    {    99, ITEM_VALUE_NONE},
    {   100, ITEM_VALUE_NONE},
    {   101,            6260},
    {   102,            6259},  // 640
    {   103, ITEM_VALUE_NONE},
    {   104, ITEM_VALUE_NONE},
    {   113, ITEM_VALUE_NONE},
    {   129, ITEM_VALUE_NONE},
    {   130, ITEM_VALUE_NONE},  // 645
    {   161, ITEM_VALUE_NONE},
    {   162, ITEM_VALUE_NONE},
    {   163, ITEM_VALUE_NONE},
    {   164, ITEM_VALUE_NONE},
    { 32769,            6263},  // 650
    { 32770,            6264},
    { 32771,            6265},
    { 32772, ITEM_VALUE_NONE},
    {     0,               0},
    // landscape
    {     0, ITEM_VALUE_NONE},  // 655
    {     1,            6245},
    {     2,            6246},
    {     3,            6291},
    {    17, ITEM_VALUE_NONE},
    {    18, ITEM_VALUE_NONE},  // 660
    {    33,            6292},
    {    34,            6293},
    {    35, ITEM_VALUE_NONE},
    {    36, ITEM_VALUE_NONE},
    {    37,            6294},  // 665
    {    38,            6295},
    {    39, ITEM_VALUE_NONE},
    {    40, ITEM_VALUE_NONE},
    {    49, ITEM_VALUE_NONE},
    {    65,            6300},  // 670
    {    66,            6301},
    {    67, ITEM_VALUE_NONE},
    {    68, ITEM_VALUE_NONE},
    {    69,            6302},
    {    70,            6303},  // 675
    {    71, ITEM_VALUE_NONE},
    {    72, ITEM_VALUE_NONE},
    {    81, ITEM_VALUE_NONE},
    {    97,            6287},
    {    98,            6288},  // 680
    {    99, ITEM_VALUE_NONE},
    {   100, ITEM_VALUE_NONE},
    {   101,            6289},
    {   102,            6290},
    {   103, ITEM_VALUE_NONE},  // 685
    {   104, ITEM_VALUE_NONE},
    {   113, ITEM_VALUE_NONE},
    {   129, ITEM_VALUE_NONE},
    {   130, ITEM_VALUE_NONE},
    {   161, ITEM_VALUE_NONE},  // 690
    {   162, ITEM_VALUE_NONE},
    {   163, ITEM_VALUE_NONE},
    {   164, ITEM_VALUE_NONE},
    { 32769,            6304},
    { 32770,            6305},  // 695
    { 32771,            6306},
    { 32772, ITEM_VALUE_NONE},
    {     0,               0},
    // VALUE_MAP_zdmDuplexType: item 94
    {     0, ITEM_VALUE_NONE},
    {     1,            6329},  // 700
    {     2,            6328},
    {     3,            6327},
    {    17,            6345},
    {    18,            6333},
    {    19,            6332},  // 705
    {    20,            6344},
    {    21,            6331},
    {    22,            6330},
    {     0,               0},
    // landscape
    {     0, ITEM_VALUE_NONE},  // 710
    {     1,            6343},
    {     2,            6342},
    {     3,            6341},
    {    17,            6345},
    {    18,            6333},  // 715
    {    19,            6332},
    {    20,            6344},
    {    21,            6331},
    {    22,            6330},
    {     0,               0},  // 720
    // VALUE_MAP_zdmShiftDir: item 95
    {     0,              72},
    {     1,             551},
    {     2,             552},
    {     3,             553},
    {     4,             554},  // 725
    {     0,               0},
    // VALUE_MAP_zdmHFDatePosi: items 108, 112
    {     0, ITEM_VALUE_NONE},
    {     1,             701},
    {     2,             702},
    {     3,             703},  // 730
    {     4,             704},
    {     5,             705},
    {     6,             706},
    {     0,               0},
    // VALUE_MAP_zdmHFDateForm: item 109
    {     0,             711},  // 735
    {     1,             712},
    {     2,             713},
    {     3,             714},
    {     4,             715},
    {     5,             716},  // 740
    {    16,             717},
    {    17,             718},
    {    18,             719},
    {    19,             720},
    {    20,             721},  // 745
    {    21,             722},
    {     0,               0},
    // VALUE_MAP_zdmHFPagePosi: item 110
    {     0, ITEM_VALUE_NONE},
    {     1,             701},
    {     2,             702},  // 750
    {     3,             703},
    {     4,             704},
    {     5,             705},
    {     6,             706},
    {     7, ITEM_VALUE_NONE},  // 755
    {     8, ITEM_VALUE_NONE},
    {     9, ITEM_VALUE_NONE},
    {    10, ITEM_VALUE_NONE},
    {    11, ITEM_VALUE_NONE},
    {    12, ITEM_VALUE_NONE},  // 760
    {    13, ITEM_VALUE_NONE},
    {    14, ITEM_VALUE_NONE},
    {    15, ITEM_VALUE_NONE},
    {    16, ITEM_VALUE_NONE},
    {     0,               0},  // 765
    // VALUE_MAP_zdmHFPageForm: item 111
    {     0,             734},
    {     1,             731},
    {     2,             732},
    {     3,             733},
    {     4,             735},  // 770
    {     0,               0},
    // VALUE_MAP_zdmHFStrForm: item 113
    {     0,             741},
    {     1,             742},
    {     2,             743},
    {     0,               0},  // 775
    // VALUE_MAP_zdmSortType: item 119
    {     0, ITEM_VALUE_NONE},
    {     1,            2184},
    {     2, ITEM_VALUE_NONE},
    {     3, ITEM_VALUE_NONE},
    {     4,            2185},  // 780
    {     5, ITEM_VALUE_NONE},
    {     6,            2186},
    {     0,               0},
    // VALUE_MAP_zdmMarkPaperType: item 122
    {     0, ITEM_VALUE_NONE},
    {     1,            2447},  // 785
    {     2,            2448},
    {     0,               0},
    // VALUE_MAP_zdmMPInputTray: items 123, 125, 342, 346, 918, 10276, 10277
    {     1,               2},
    {     2,               5},
    {     3,               3},  // 790
    {     4,               8},
    {     5, ITEM_VALUE_NONE},
    {     6, ITEM_VALUE_NONE},
    {     7, ITEM_VALUE_NONE},
    {     8, ITEM_VALUE_NONE},  // 795
    {     9, ITEM_VALUE_NONE},
    {    10, ITEM_VALUE_NONE},
    {    11, ITEM_VALUE_NONE},
    {    14, ITEM_VALUE_NONE},
    {    15, ITEM_VALUE_NONE},  // 800
    {   256, ITEM_VALUE_NONE},
    {   257, ITEM_VALUE_NONE},
    {   258, ITEM_VALUE_NONE},
    {   259, ITEM_VALUE_NONE},
    {   260, ITEM_VALUE_NONE},  // 805
    {   261, ITEM_VALUE_NONE},
    {   262, ITEM_VALUE_NONE},
    {   263, ITEM_VALUE_NONE},
    {   264, ITEM_VALUE_NONE},
    {   265, ITEM_VALUE_NONE},  // 810
    {   266, ITEM_VALUE_NONE},
    {   267, ITEM_VALUE_NONE},
    {   268, ITEM_VALUE_NONE},
    {   269, ITEM_VALUE_NONE},
    {   270, ITEM_VALUE_NONE},  // 815
    {   271, ITEM_VALUE_NONE},
    {   272, ITEM_VALUE_NONE},
    {   281, ITEM_VALUE_NONE},
    {   282, ITEM_VALUE_NONE},
    {   283, ITEM_VALUE_NONE},  // 820
    {   284, ITEM_VALUE_NONE},
    {   285, ITEM_VALUE_NONE},
    {   286, ITEM_VALUE_NONE},
    {   287, ITEM_VALUE_NONE},
    {   288, ITEM_VALUE_NONE},  // 825
    {   289, ITEM_VALUE_NONE},
    {   290, ITEM_VALUE_NONE},
    {   291, ITEM_VALUE_NONE},
    {   292, ITEM_VALUE_NONE},
    {   293, ITEM_VALUE_NONE},  // 830
    {   294, ITEM_VALUE_NONE},
    {   295, ITEM_VALUE_NONE},
    {   296, ITEM_VALUE_NONE},
    {   297, ITEM_VALUE_NONE},
    {   298, ITEM_VALUE_NONE},  // 835
    {   299, ITEM_VALUE_NONE},
    {     0,               0},
    // VALUE_MAP_zdmCoverType: item 124
    {     0, ITEM_VALUE_NONE},
    {     1,            2431},
    {     2,            2435},  // 840
    {     3,            2436},
    {     0,               0},
    // VALUE_MAP_zdmAdjustMode: item 128
    {     0,            2633},
    {     1,            2634},
    {     0,               0},  // 845
    // VALUE_MAP_zdmAdjustObject: item 129
    {     0,            2635},
    {     1,            2636},
    {     2,            2637},
    {     0,               0},
    // VALUE_MAP_zdmDitherType: item 137
    {   257,              92},  // 850
    {   258,              94},
    {   259,              93},
    {   260, ITEM_VALUE_NONE},
    {   261, ITEM_VALUE_NONE},
    {   262, ITEM_VALUE_NONE},  // 855
    {   263, ITEM_VALUE_NONE},
    {   384, ITEM_VALUE_NONE},
    {   385, ITEM_VALUE_NONE},
    {   512, ITEM_VALUE_NONE},
    {   513,             406},  // 860
    {   514,             407},
    {   515,             408},
    {   516, ITEM_VALUE_NONE},
    {     0,               0},
    // VALUE_MAP_zdmDspUnit: item 171
    {     0,            2182},  // 865
    {     1,            2183},
    {     0,               0},
    // VALUE_MAP_zdmExtPrintArea: item 173
    {     0,             836},
    {     1,              59},
    {     2,              58},  // 870
    {     3, ITEM_VALUE_NONE},
    {     4, ITEM_VALUE_NONE},
    {     5, ITEM_VALUE_NONE},
    {     0,               0},
    // VALUE_MAP_zdmPrintMacro: item 177
    {     0,            2122},  // 875
    {     1,            2126},
    {     2,            2127},
    {     3,            2128},
    {    17, ITEM_VALUE_NONE},
    {    20, ITEM_VALUE_NONE},  // 880
    {    64, ITEM_VALUE_NONE},
    {     0,               0},
    // VALUE_MAP_zdmBalanceMacro: item 178
    {    16, ITEM_VALUE_NONE},
    {    17,            2132},
    {    18,            2131},  // 885
    {    19, ITEM_VALUE_NONE},
    {    20, ITEM_VALUE_NONE},
    {    32, ITEM_VALUE_NONE},
    {     0,               0},
    // VALUE_MAP_zdmUserPrintMacro: item 179
    {    32,             135},  // 890
    {    33,             136},
    {    34,             137},
    {    35,             138},
    {    36,             139},
    {    37,             140},  // 895
    {    38,             141},
    {    39,             142},
    {   160, ITEM_VALUE_NONE},
    {     0,               0},
    // VALUE_MAP_zdmTTFont: item 180
    {     1,            2284},  // 900
    {     2,            2285},
    {     3,            2286},
    {     4, ITEM_VALUE_NONE},
    {     5, ITEM_VALUE_NONE},
    {     6, ITEM_VALUE_NONE},  // 905
    {     0,               0},
    // VALUE_MAP_zdmResBorder: item 181
    {     0,              90},
    {     1,              91},
    {     2, ITEM_VALUE_NONE},
    {     3,              89},  // 910
    {     4, ITEM_VALUE_NONE},
    {     0,               0},
    // VALUE_MAP_zdmSmoothing: item 182
    {     0, ITEM_VALUE_NONE},
    {     1,              92},
    {     2, ITEM_VALUE_NONE},  // 915
    {     3,              93},
    {     0,               0},
    // VALUE_MAP_zdmTonerSave: item 200
    {     0, ITEM_VALUE_NONE},
    {     1,             106},
    {     2,             107},  // 920
    {     0,               0},
    // VALUE_MAP_zdmEmulation: item 201
    {     0,             155},
    {     1, ITEM_VALUE_NONE},
    {     2, ITEM_VALUE_NONE},
    {     3, ITEM_VALUE_NONE},  // 925
    {     4,              78},
    {     5, ITEM_VALUE_NONE},
    {     6,              77},
    {     7, ITEM_VALUE_NONE},
    {     8,              83},  // 930
    {     9,              80},
    {    10,              81},
    {    11,              79},
    {    12,              82},
    {    13, ITEM_VALUE_NONE},  // 935
    {    14, ITEM_VALUE_NONE},
    {    32,             289},
    {    33,             290},
    {    34,             291},
    {    35,             292},  // 940
    {    36,             293},
    {    37,             294},
    {    38,             295},
    {    39,             296},
    {    40,             297},  // 945
    {    41,             298},
    {    42,             299},
    {    43,             300},
    {    44,             301},
    {    45,             302},  // 950
    {    46,             303},
    {    47,             304},
    {   255,              76},
    {     0,               0},
    // VALUE_MAP_zdmPrnMethod: item 209
    {     0,              53},  // 955
    {     1,              57},
    {     2,              55},
    {     3, ITEM_VALUE_NONE},
    {     4, ITEM_VALUE_NONE},
    {     5,              54},  // 960
    {     6, ITEM_VALUE_NONE},
    {     7,             432},
    {     8, ITEM_VALUE_NONE},
    {     9, ITEM_VALUE_NONE},
    {    10, ITEM_VALUE_NONE},  // 965
    {     0,               0},
    // VALUE_MAP_zdmLoadShare: item 227
    {     0,            2669},
    {     1,            2670},
    {     2,            2671},
    {    16,            2672},  // 970
    {    17,            2673},
    {    18,            2674},
    {     0,               0},
    // VALUE_MAP_zdmPaperFreeSizeOrient: items 343, 347
    {     1,            2701},
    {     2,            2702},  // 975
    {     0,               0},
    // VALUE_MAP_zdmOrientationManualTray: item 403
    {     0,            2840},
    {     1,            2841},
    {     0,               0},
    // VALUE_MAP_zdmCoverMediaType: items 404, 406
    {     1,              10},  // 980
    {     2,              13},
    {     3, ITEM_VALUE_NONE},
    {   257,              15},
    {   258,              12},
    {   259, ITEM_VALUE_NONE},  // 985
    {   260,              11},
    {   261, ITEM_VALUE_NONE},
    {   262, ITEM_VALUE_NONE},
    {   263, ITEM_VALUE_NONE},
    {   264,              16},  // 990
    {   265,              17},
    {   266,              18},
    {   267, ITEM_VALUE_NONE},
    {   268, ITEM_VALUE_NONE},
    {   269, ITEM_VALUE_NONE},  // 995
    {   270, ITEM_VALUE_NONE},
    {   271, ITEM_VALUE_NONE},
    {   272, ITEM_VALUE_NONE},
    {   273, ITEM_VALUE_NONE},
    {   274, ITEM_VALUE_NONE},  // 1000
    {   275, ITEM_VALUE_NONE},
    {   276, ITEM_VALUE_NONE},
    {   279, ITEM_VALUE_NONE},
    {   280, ITEM_VALUE_NONE},
    {   281, ITEM_VALUE_NONE},  // 1005
    {   282, ITEM_VALUE_NONE},
    {   283, ITEM_VALUE_NONE},
    {   284, ITEM_VALUE_NONE},
    {   285, ITEM_VALUE_NONE},
    {   286, ITEM_VALUE_NONE},  // 1010
    {   287, ITEM_VALUE_NONE},
    {   288, ITEM_VALUE_NONE},
    {   289, ITEM_VALUE_NONE},
    {   290, ITEM_VALUE_NONE},
    {   291, ITEM_VALUE_NONE},  // 1015
    {   292, ITEM_VALUE_NONE},
    {   293, ITEM_VALUE_NONE},
    {   294, ITEM_VALUE_NONE},
    {   295, ITEM_VALUE_NONE},
    {   296, ITEM_VALUE_NONE},  // 1020
    {   297, ITEM_VALUE_NONE},
    {   298, ITEM_VALUE_NONE},
    {   299, ITEM_VALUE_NONE},
    {   300, ITEM_VALUE_NONE},
    {   301, ITEM_VALUE_NONE},  // 1025
    {   302, ITEM_VALUE_NONE},
    {   385, ITEM_VALUE_NONE},
    {   386, ITEM_VALUE_NONE},
    {   513, ITEM_VALUE_NONE},
    {   514, ITEM_VALUE_NONE},  // 1030
    {   515, ITEM_VALUE_NONE},
    {   516, ITEM_VALUE_NONE},
    {   517, ITEM_VALUE_NONE},
    {   518, ITEM_VALUE_NONE},
    {   519, ITEM_VALUE_NONE},  // 1035
    {   520, ITEM_VALUE_NONE},
    {  1025, ITEM_VALUE_NONE},
    {  1026, ITEM_VALUE_NONE},
    {  1027, ITEM_VALUE_NONE},
    {  1028, ITEM_VALUE_NONE},  // 1040
    {  1029, ITEM_VALUE_NONE},
    {  1030, ITEM_VALUE_NONE},
    {  1031, ITEM_VALUE_NONE},
    {  1032, ITEM_VALUE_NONE},
    {  1033, ITEM_VALUE_NONE},  // 1045
    {  1034, ITEM_VALUE_NONE},
    {  1035, ITEM_VALUE_NONE},
    {  1036, ITEM_VALUE_NONE},
    {  1037, ITEM_VALUE_NONE},
    {  1038, ITEM_VALUE_NONE},  // 1050
    {  1039, ITEM_VALUE_NONE},
    {  1040, ITEM_VALUE_NONE},
    {     0,               0},
    // VALUE_MAP_zdmHiddenDstResolutionBoth: item 444
    {     1,              84},
    {     2, ITEM_VALUE_NONE},  // 1055
    {     3,              86},
    {     4,              87},
    {     5, ITEM_VALUE_NONE},
    {     6, ITEM_VALUE_NONE},
    {     7, ITEM_VALUE_NONE},  // 1060
    {    17, ITEM_VALUE_NONE},
    {    18, ITEM_VALUE_NONE},
    {    19, ITEM_VALUE_NONE},
    {    20, ITEM_VALUE_NONE},
    {    33, ITEM_VALUE_NONE},  // 1065
    {    34, ITEM_VALUE_NONE},
    {    35, ITEM_VALUE_NONE},
    {    36, ITEM_VALUE_NONE},
    {    37, ITEM_VALUE_NONE},
    {     0,               0},  // 1070
    // VALUE_MAP_wdmFreeSizeOrient: item 919
    {     1,            2679},
    {     2,            2680},
    {     0,               0},
    // VALUE_MAP_wdmUserSetType: item 928
    {     0,            6137},
    {     0,            6137},  // 1075
    {     0,            6137},
    {     0,            6137},
    {     0,            6137},
    {     0,            6137},
    {     0,            6137},  // 1080
    {     0,            6137},
    {     0,               0},
    // VALUE_MAP_wdmWmEffect: item 938
    {     0,             188},
    {     1,             189},
    {     2,             190},  // 1085
    {     3,             191},
    {     4, ITEM_VALUE_NONE},
    {     0,               0},
    // VALUE_MAP_wdmWmPosi: item 939
    {     0,             157},
    {     1,             158},  // 1090
    {     2,             159},
    {     4,             160},
    {     8,             161},
    {    16,             162},
    {    32,             163},  // 1095
    {    64,             246},
    {    65,             247},
    {    66,             248},
    {    68,             249},
    {    72,             250},  // 1100
    {    80,             251},
    {    96,             252},
    {     0,               0},
    // VALUE_MAP_wdmWmColor: item 947
    {     0,             192},
    {     1,             193},  // 1105
    {     2,             194},
    {     3,             195},
    {     4,             196},
    {     5,             197},
    {     6,             198},  // 1110
    {     7, ITEM_VALUE_NONE},
    {     0,               0},
    // VALUE_MAP_wdmWmFontStyle: item 951
    {     0,             184},
    {     1,             185},
    {     2,             186},  // 1115
    {     3,             187},
    {     0,               0},
    // VALUE_MAP_wdmNUPType: item 954
    {     0, ITEM_VALUE_NONE},
    {     1,             207},
    {     2,             208},  // 1120
    {     3,             221},
    {    17, ITEM_VALUE_NONE},
    {    18, ITEM_VALUE_NONE},
    {    33,             209},
    {    34,             210},  // 1125
    {    35, ITEM_VALUE_NONE},
    {    36, ITEM_VALUE_NONE},
    {    37,             211},
    {    38,             212},
    {    39, ITEM_VALUE_NONE},  // 1130
    {    40, ITEM_VALUE_NONE},
    {    49, ITEM_VALUE_NONE},
    {    65,             213},
    {    66,             214},
    {    67, ITEM_VALUE_NONE},  // 1135
    {    68, ITEM_VALUE_NONE},
    {    69,             215},
    {    70,             216},
    {    71, ITEM_VALUE_NONE},
    {    72, ITEM_VALUE_NONE},  // 1140
    {    81, ITEM_VALUE_NONE},
    {    97,             217},
    {    98,             218},
    {    99, ITEM_VALUE_NONE},
    {   100, ITEM_VALUE_NONE},  // 1145
    {   101,             219},
    {   102,             220},
    {   103, ITEM_VALUE_NONE},
    {   104, ITEM_VALUE_NONE},
    {   113, ITEM_VALUE_NONE},  // 1150
    {   129, ITEM_VALUE_NONE},
    {   130, ITEM_VALUE_NONE},
    {   161, ITEM_VALUE_NONE},
    {   162, ITEM_VALUE_NONE},
    {   163, ITEM_VALUE_NONE},  // 1155
    {   164, ITEM_VALUE_NONE},
    { 32769,             222},
    { 32770,             223},
    { 32771,             224},
    { 32772, ITEM_VALUE_NONE},  // 1160
    {     0,               0},
    // VALUE_MAP_wdmDuplexType: item 955
    {     0, ITEM_VALUE_NONE},
    {     1,             225},
    {     2,             227},
    {     3,             226},  // 1165
    {    17,             228},
    {    18,             230},
    {    19,             229},
    {    20,             231},
    {    21,             233},  // 1170
    {    22,             232},
    {     0,               0},
    // VALUE_MAP_wdmDitherTypeText: items 967, 968, 969
    {   257,              92},
    {   258,              94},
    {   259,              93},  // 1175
    {   260, ITEM_VALUE_NONE},
    {   261, ITEM_VALUE_NONE},
    {   262, ITEM_VALUE_NONE},
    {   263, ITEM_VALUE_NONE},
    {   384, ITEM_VALUE_NONE},  // 1180
    {   385, ITEM_VALUE_NONE},
    {   512, ITEM_VALUE_NONE},
    {   513,             406},
    {   514,             407},
    {   515,             408},  // 1185
    {     0,               0},
    // VALUE_MAP_zdmPrinterMemory: item 10012
    {    64,             603},
    {   128,             605},
    {   192,             607},
    {   320,             611},  // 1190
    {    32,             602},
    {    96,             604},
    {   160,             606},
    {   288,             610},
    {     0,               0},  // 1195
    // VALUE_MAP_zdmTray1Paper: items 10175, 10176, 10177, 10203
    {     0,             204},
    {     1,              48},
    {     2, ITEM_VALUE_NONE},
    {     3,              51},
    {     4, ITEM_VALUE_NONE},  // 1200
    {     5,              49},
    {     6,              50},
    {     7,             501},
    {     8,              40},
    {     9,              41},  // 1205
    {    10, ITEM_VALUE_NONE},
    {    11,              42},
    {    12,              45},
    {    13,              46},
    {    14,             504},  // 1210
    {    15, ITEM_VALUE_NONE},
    {    16, ITEM_VALUE_NONE},
    {    17, ITEM_VALUE_NONE},
    {    18, ITEM_VALUE_NONE},
    {    19, ITEM_VALUE_NONE},  // 1215
    {    20,             505},
    {    21, ITEM_VALUE_NONE},
    {    22, ITEM_VALUE_NONE},
    {    23, ITEM_VALUE_NONE},
    {    24, ITEM_VALUE_NONE},  // 1220
    {    25, ITEM_VALUE_NONE},
    {    26, ITEM_VALUE_NONE},
    {    27,             507},
    {    28,             509},
    {    29, ITEM_VALUE_NONE},  // 1225
    {    30, ITEM_VALUE_NONE},
    {    31,             508},
    {    32, ITEM_VALUE_NONE},
    {    33, ITEM_VALUE_NONE},
    {    34, ITEM_VALUE_NONE},  // 1230
    {    35, ITEM_VALUE_NONE},
    {    36, ITEM_VALUE_NONE},
    {    37,             506},
    {    38, ITEM_VALUE_NONE},
    {    39, ITEM_VALUE_NONE},  // 1235
    {    40, ITEM_VALUE_NONE},
    {    41, ITEM_VALUE_NONE},
    {    42, ITEM_VALUE_NONE},
    {    43,              44},
    {    44, ITEM_VALUE_NONE},  // 1240
    {    45, ITEM_VALUE_NONE},
    {    46, ITEM_VALUE_NONE},
    {    47, ITEM_VALUE_NONE},
    {    48, ITEM_VALUE_NONE},
    {    49, ITEM_VALUE_NONE},  // 1245
    {    50, ITEM_VALUE_NONE},
    {    51, ITEM_VALUE_NONE},
    {    52, ITEM_VALUE_NONE},
    {    53, ITEM_VALUE_NONE},
    {    54, ITEM_VALUE_NONE},  // 1250
    {    55, ITEM_VALUE_NONE},
    {    56, ITEM_VALUE_NONE},
    {    57, ITEM_VALUE_NONE},
    {    58, ITEM_VALUE_NONE},
    {    59, ITEM_VALUE_NONE},  // 1255
    {    60, ITEM_VALUE_NONE},
    {    61, ITEM_VALUE_NONE},
    {    62, ITEM_VALUE_NONE},
    {    63, ITEM_VALUE_NONE},
    {    64, ITEM_VALUE_NONE},  // 1260
    {    65, ITEM_VALUE_NONE},
    {    66, ITEM_VALUE_NONE},
    {    67, ITEM_VALUE_NONE},
    {    68, ITEM_VALUE_NONE},
    {    69, ITEM_VALUE_NONE},  // 1265
    {    70,              43},
    {    71, ITEM_VALUE_NONE},
    {    72, ITEM_VALUE_NONE},
    {    73, ITEM_VALUE_NONE},
    {    74, ITEM_VALUE_NONE},  // 1270
    {    75, ITEM_VALUE_NONE},
    {    76, ITEM_VALUE_NONE},
    {    77, ITEM_VALUE_NONE},
    {    78, ITEM_VALUE_NONE},
    {    79, ITEM_VALUE_NONE},  // 1275
    {    80, ITEM_VALUE_NONE},
    {    81, ITEM_VALUE_NONE},
    {    82, ITEM_VALUE_NONE},
    {    83, ITEM_VALUE_NONE},
    {    84, ITEM_VALUE_NONE},  // 1280
    {    85, ITEM_VALUE_NONE},
    {    86, ITEM_VALUE_NONE},
    {    87, ITEM_VALUE_NONE},
    {    88,              47},
    {    89, ITEM_VALUE_NONE},  // 1285
    {    90, ITEM_VALUE_NONE},
    {    91, ITEM_VALUE_NONE},
    {    92, ITEM_VALUE_NONE},
    {    93,             511},
    {    94, ITEM_VALUE_NONE},  // 1290
    {    95, ITEM_VALUE_NONE},
    {    96, ITEM_VALUE_NONE},
    {    97, ITEM_VALUE_NONE},
    {    98, ITEM_VALUE_NONE},
    {    99, ITEM_VALUE_NONE},  // 1295
    {   100, ITEM_VALUE_NONE},
    {   101, ITEM_VALUE_NONE},
    {   102, ITEM_VALUE_NONE},
    {   103, ITEM_VALUE_NONE},
    {   104, ITEM_VALUE_NONE},  // 1300
    {   105, ITEM_VALUE_NONE},
    {   106, ITEM_VALUE_NONE},
    {   107, ITEM_VALUE_NONE},
    {   108, ITEM_VALUE_NONE},
    {   109, ITEM_VALUE_NONE},  // 1305
    {   110, ITEM_VALUE_NONE},
    {   111, ITEM_VALUE_NONE},
    {   112, ITEM_VALUE_NONE},
    {   113, ITEM_VALUE_NONE},
    {   114, ITEM_VALUE_NONE},  // 1310
    {   115, ITEM_VALUE_NONE},
    {   116, ITEM_VALUE_NONE},
    {   117, ITEM_VALUE_NONE},
    {   118, ITEM_VALUE_NONE},
    {   267, ITEM_VALUE_NONE},  // 1315
    {   268, ITEM_VALUE_NONE},
    {   269, ITEM_VALUE_NONE},
    {   270, ITEM_VALUE_NONE},
    {   271, ITEM_VALUE_NONE},
    {   384,             109},  // 1320
    {   385,             110},
    {   386,             111},
    {   387,             112},
    {   388,             113},
    {   389,             114},  // 1325
    {   390,             115},
    {   391,             116},
    {   392,             117},
    {   393,           13027},
    {   449, ITEM_VALUE_NONE},  // 1330
    {   512, ITEM_VALUE_NONE},
    {   513,             503},
    {   514,             502},
    {   515, ITEM_VALUE_NONE},
    {   517, ITEM_VALUE_NONE},  // 1335
    {   518, ITEM_VALUE_NONE},
    {   519, ITEM_VALUE_NONE},
    {   520, ITEM_VALUE_NONE},
    {   521, ITEM_VALUE_NONE},
    {   522, ITEM_VALUE_NONE},  // 1340
    {   523, ITEM_VALUE_NONE},
    {   524, ITEM_VALUE_NONE},
    {   525, ITEM_VALUE_NONE},
    {   526, ITEM_VALUE_NONE},
    {   527, ITEM_VALUE_NONE},  // 1345
    {   528, ITEM_VALUE_NONE},
    {   529, ITEM_VALUE_NONE},
    {   530, ITEM_VALUE_NONE},
    {   531, ITEM_VALUE_NONE},
    {   532, ITEM_VALUE_NONE},  // 1350
    {   533, ITEM_VALUE_NONE},
    {   534, ITEM_VALUE_NONE},
    {   535, ITEM_VALUE_NONE},
    {   536, ITEM_VALUE_NONE},
    {   537, ITEM_VALUE_NONE},  // 1355
    {   538, ITEM_VALUE_NONE},
    {   539, ITEM_VALUE_NONE},
    {   540, ITEM_VALUE_NONE},
    {   541, ITEM_VALUE_NONE},
    {   542, ITEM_VALUE_NONE},  // 1360
    {   543, ITEM_VALUE_NONE},
    {   544, ITEM_VALUE_NONE},
    {   545, ITEM_VALUE_NONE},
    {   546, ITEM_VALUE_NONE},
    {   547, ITEM_VALUE_NONE},  // 1365
    {   548, ITEM_VALUE_NONE},
    {   549, ITEM_VALUE_NONE},
    {   550, ITEM_VALUE_NONE},
    {   551, ITEM_VALUE_NONE},
    {   552, ITEM_VALUE_NONE},  // 1370
    {   553, ITEM_VALUE_NONE},
    {   554, ITEM_VALUE_NONE},
    {   555, ITEM_VALUE_NONE},
    {   556, ITEM_VALUE_NONE},
    {   557, ITEM_VALUE_NONE},  // 1375
    {   558, ITEM_VALUE_NONE},
    {   559, ITEM_VALUE_NONE},
    {   560, ITEM_VALUE_NONE},
    {   561, ITEM_VALUE_NONE},
    {   562, ITEM_VALUE_NONE},  // 1380
    {  1024, ITEM_VALUE_NONE},
    {     0,               0},
    // VALUE_MAP_zdmTray1Media: items 10207, 10208, 10209, 10235
    {     0, ITEM_VALUE_NONE},
    {     1,              10},
    {     2,              13},  // 1385
    {     3, ITEM_VALUE_NONE},
    {   257,              15},
    {   258,              12},
    {   259, ITEM_VALUE_NONE},
    {   260,              11},  // 1390
    {   261, ITEM_VALUE_NONE},
    {   262,              20},
    {   263, ITEM_VALUE_NONE},
    {   264,              16},
    {   265,              17},  // 1395
    {   266,              18},
    {   267,              19},
    {   268,              21},
    {   269,              22},
    {   270, ITEM_VALUE_NONE},  // 1400
    {   271, ITEM_VALUE_NONE},
    {   272, ITEM_VALUE_NONE},
    {   273, ITEM_VALUE_NONE},
    {   274, ITEM_VALUE_NONE},
    {   275, ITEM_VALUE_NONE},  // 1405
    {   276, ITEM_VALUE_NONE},
    {   279, ITEM_VALUE_NONE},
    {   280, ITEM_VALUE_NONE},
    {   281, ITEM_VALUE_NONE},
    {   282, ITEM_VALUE_NONE},  // 1410
    {   283, ITEM_VALUE_NONE},
    {   284, ITEM_VALUE_NONE},
    {   285, ITEM_VALUE_NONE},
    {   286, ITEM_VALUE_NONE},
    {   287, ITEM_VALUE_NONE},  // 1415
    {   288, ITEM_VALUE_NONE},
    {   289, ITEM_VALUE_NONE},
    {   290, ITEM_VALUE_NONE},
    {   291, ITEM_VALUE_NONE},
    {   292, ITEM_VALUE_NONE},  // 1420
    {   293, ITEM_VALUE_NONE},
    {   294, ITEM_VALUE_NONE},
    {   295, ITEM_VALUE_NONE},
    {   296, ITEM_VALUE_NONE},
    {   297, ITEM_VALUE_NONE},  // 1425
    {   298, ITEM_VALUE_NONE},
    {   299, ITEM_VALUE_NONE},
    {   300, ITEM_VALUE_NONE},
    {   301, ITEM_VALUE_NONE},
    {   302, ITEM_VALUE_NONE},  // 1430
    {   385, ITEM_VALUE_NONE},
    {   386, ITEM_VALUE_NONE},
    {   513, ITEM_VALUE_NONE},
    {   514, ITEM_VALUE_NONE},
    {   515, ITEM_VALUE_NONE},  // 1435
    {   516, ITEM_VALUE_NONE},
    {   517, ITEM_VALUE_NONE},
    {   518, ITEM_VALUE_NONE},
    {   519, ITEM_VALUE_NONE},
    {   520, ITEM_VALUE_NONE},  // 1440
    {  1025, ITEM_VALUE_NONE},
    {  1026, ITEM_VALUE_NONE},
    {  1027, ITEM_VALUE_NONE},
    {  1028, ITEM_VALUE_NONE},
    {  1029, ITEM_VALUE_NONE},  // 1445
    {  1030, ITEM_VALUE_NONE},
    {  1031, ITEM_VALUE_NONE},
    {  1032, ITEM_VALUE_NONE},
    {  1033, ITEM_VALUE_NONE},
    {  1034, ITEM_VALUE_NONE},  // 1450
    {  1035, ITEM_VALUE_NONE},
    {  1036, ITEM_VALUE_NONE},
    {  1037, ITEM_VALUE_NONE},
    {  1038, ITEM_VALUE_NONE},
    {  1039, ITEM_VALUE_NONE},  // 1455
    {  1040, ITEM_VALUE_NONE},
    {     0,               0},
};

namespace {

// Every map starts at the first row of the pool or right after the end of a list.
constexpr bool ValueMapStartsList(DWORD start) {
  // The order of the tests matters. The size test comes first, so an index past the pool gives
  // false and is never used to read a row. The test for 0 comes before the subtraction because
  // DWORD is unsigned and 0 - 1 would wrap to a huge index. For start 3, row 2 is {0, 0} and the
  // result is true; for start 4, row 3 holds 48 and it is false. Only the row in front is read, so
  // this proves that some list starts here, not which one.
  return start < VALUE_MAP_POOL_SIZE && (start == 0 || gValueMapPool[start - 1].valueId == 0);
}

// The one map accepted through the start == 0 branch, as row 0 has no row in front of it. It holds
// 1 with id 2026 and 2 with id 2027, and row 2 ends it. Rows placed before it would move it off 0
// and shift every later start as well.
static_assert(ValueMapStartsList(VALUE_MAP_dmOrientation));
// Starts at row 3, right after the end in row 2. The values rise but leave gaps, so a value can't
// be turned into a row by adding it to the start: 118 is in row 120 and the next row, 121, already
// holds 256. A lookup has to compare the values one by one.
static_assert(ValueMapStartsList(VALUE_MAP_dmPaperSize));
// Row 189 ends the paper sizes, so this list starts at 190. Its ids follow no order: values 1, 2,
// 3, 4 and 7 have ids 2, 5, 3, 8 and 1. The values 12 and 13 are not listed at all, which differs
// from being listed with ITEM_VALUE_NONE as 5 and 6 are.
static_assert(ValueMapStartsList(VALUE_MAP_dmDefaultSource));
// Starts at row 240 and is three rows long with its end. The ids run against the values here, 1
// having 39 and 2 having 38, so putting the second column in rising order would swap the meaning
// of the two entries.
static_assert(ValueMapStartsList(VALUE_MAP_dmColor));
// The first map whose opening value is 0: row 243 is {0, 2515}. A loop that took a first column of
// 0 for the end would see an empty list here. Testing valueId instead reads 2515, then 2514, and
// stops at row 245.
static_assert(ValueMapStartsList(VALUE_MAP_zdmUIModeChange));
// Starts at row 246 and lists 0 to 15 without a gap, each with id 119 plus the value, so 15 has
// 134 in row 261. The 0 in row 262 is the end and not a seventeenth entry.
static_assert(ValueMapStartsList(VALUE_MAP_zdmPresetNo));
// Starts at row 263. The first column goes from 150 to 2400 in uneven steps, and just 300, 600 and
// 1200 have ids: 84, 86 and 87. The same three ids belong to the values 1, 3 and 4 in
// zdmHiddenDstResolutionBoth, so a value from one map must not be looked up in the other.
static_assert(ValueMapStartsList(VALUE_MAP_zdmDstResolutionW));
// Starts at row 271 and looks like a copy of dmPaperSize, but the two can't be merged. Here 256
// and 517 have no id while 448 has 751 and 1024 has 52; there 256 has 751, 517 has 510, and 448
// and 1024 have none. This list also goes on to 1028.
static_assert(ValueMapStartsList(VALUE_MAP_zdmOutPaperSize));
// Starts at row 462 with {0, 24}, so 0 is again a real entry. The values 0 to 49 are all present
// and then jump to 128 and 129. Values 15 to 18 have ids 29 to 32 and 13 has 28, but 14 in between
// has none, so the ids can't be worked out from the value.
static_assert(ValueMapStartsList(VALUE_MAP_zdmOutputTrayID));
// Starts at row 515 and ends at row 588. The values come in blocks with jumps between them, such
// as 3 to 257, 302 to 385 and 520 to 1025. Most ids lie between 10 and 22, but 300 has 50077, so
// the id column needs room for numbers far above the rest.
static_assert(ValueMapStartsList(VALUE_MAP_zdmMediaType));
// Starts at row 589 with {0, ITEM_VALUE_NONE}. This is a case where the marker must not be 0: the
// row would otherwise read as {0, 0} and the map would be empty, hiding 1, 2 and 3 with their ids
// 62, 61 and 63.
static_assert(ValueMapStartsList(VALUE_MAP_zdmScaleType));
// Starts at row 594. Values 1 to 4 have ids 64 to 67, and the one other id is 203 for the value 9.
// The list steps from 11 straight to 16, so after row 604 the distance from the start no longer
// follows the value.
static_assert(ValueMapStartsList(VALUE_MAP_zdmNUPPOSTKind));
// Two lists stand behind this one start: rows 611 to 654, then the landscape rows 655 to 698, 44
// rows each counting the end. Both list the same values in the same order, so an entry has its
// partner 44 rows on: 33 has 6249 in the first and 6292 in the second, while 1 has 6245 in both.
// The assert reads row 610 alone, so the end in row 654 must be kept with care, as it is what
// divides the two.
static_assert(ValueMapStartsList(VALUE_MAP_zdmNUPType));
// Another pair of lists, 11 rows each: rows 699 to 709, then landscape in rows 710 to 720. Just
// the values 1, 2 and 3 differ, with ids 6329, 6328 and 6327 in the first and 6343, 6342 and 6341
// in the second. The values 17 to 22 have equal ids in both, but are repeated so that each list is
// complete by itself.
static_assert(ValueMapStartsList(VALUE_MAP_zdmDuplexType));
// Starts at row 721, after the end of the landscape list of zdmDuplexType and not after that of
// its first list. The value 0 has id 72 while 1 to 4 have 551 to 554, so the first id can't serve
// as a base to which the value is added.
static_assert(ValueMapStartsList(VALUE_MAP_zdmShiftDir));
// Starts at row 727 and serves items 108 and 112 together, so an edit made for one changes the
// other too. The value 0 is listed without an id, and 1 to 6 have ids 701 to 706.
static_assert(ValueMapStartsList(VALUE_MAP_zdmHFDatePosi));
// Starts at row 735. The ids run on from 711 to 722 across a gap in the values: 0 to 5 come first,
// then 16 to 21. The value 16 is in row 741, six rows from the start, with id 717, so the id
// follows the position and not the value.
static_assert(ValueMapStartsList(VALUE_MAP_zdmHFDateForm));
// Starts at row 748. Its first seven rows equal those of zdmHFDatePosi, but it goes on with 7 to
// 16, none of which has an id. The two stay apart because pointing this item at the shorter list
// would turn those ten values from listed without an id into not listed.
static_assert(ValueMapStartsList(VALUE_MAP_zdmHFPagePosi));
// Starts at row 766. The rows are in order of value, not of id: 0 has 734, then 1, 2 and 3 have
// 731, 732 and 733, and 4 has 735. Both columns of a row must move together if the order is ever
// changed.
static_assert(ValueMapStartsList(VALUE_MAP_zdmHFPageForm));
// Starts at row 772 and shows what the check catches. If zdmHFPageForm gained a row and this
// constant stayed at 772, row 771 would hold the new entry and not the end, its valueId would not
// be 0, and the build would stop here.
static_assert(ValueMapStartsList(VALUE_MAP_zdmHFStrForm));
// Starts at row 776. Of the values 0 to 6 just 1, 4 and 6 have ids, and these are consecutive:
// 2184, 2185 and 2186. Counting only the rows that have an id would therefore give a different
// position from counting all rows.
static_assert(ValueMapStartsList(VALUE_MAP_zdmSortType));
// Starts at row 784 with a value that has no id. A start of 785 would be refused, because row 784
// holds ITEM_VALUE_NONE and not 0; the check thus relies on the same rule as the end of a list.
// The values 1 and 2 have ids 2447 and 2448.
static_assert(ValueMapStartsList(VALUE_MAP_zdmMarkPaperType));
// Starts at row 788 and is shared by seven items, more than any other map in the pool, so a
// changed row here reaches furthest. It lists the same values as dmDefaultSource, 50 rows with the
// end, and differs in one place: 7 has no id here but id 1 there. That single row is why the two
// can't be one map.
static_assert(ValueMapStartsList(VALUE_MAP_zdmMPInputTray));
// Starts at row 838. The value 0 has no id, 1 has 2431, and then the ids skip to 2435 and 2436 for
// 2 and 3, so adding the value to a fixed base would go wrong from 2 onwards.
static_assert(ValueMapStartsList(VALUE_MAP_zdmCoverType));
// Starts at row 843 and holds 0 and 1 with ids 2633 and 2634. A start that pointed at its end, row
// 845, would be refused as well, since row 844 in front of it holds 2634.
static_assert(ValueMapStartsList(VALUE_MAP_zdmAdjustMode));
// Starts at row 846. Its ids 2635 to 2637 carry on from those of zdmAdjustMode, so only the end in
// row 845 keeps the maps apart. Without that row, a walk through zdmAdjustMode would run into this
// list and meet the values 0 and 1 a second time with other ids.
static_assert(ValueMapStartsList(VALUE_MAP_zdmAdjustObject));
// Starts at row 850, and its lowest value is 257. The ids of the first three rows are out of
// order, 92, 94 and 93, while 513 to 515 have 406 to 408. The closing 516 has no id and is the one
// value that wdmDitherTypeText leaves out.
static_assert(ValueMapStartsList(VALUE_MAP_zdmDitherType));
// Starts at row 865, with 0 and 1 having ids 2182 and 2183. With the end in row 867 it takes three
// rows, so even a map of two choices needs its closing row before the next can start at 868.
static_assert(ValueMapStartsList(VALUE_MAP_zdmDspUnit));
// Starts at row 868. The values 0 to 5 match their distance from the start, yet the ids do not
// follow: 0 has 836, 1 has 59 and 2 has 58. The other three are listed without an id.
static_assert(ValueMapStartsList(VALUE_MAP_zdmExtPrintArea));
// Starts at row 875. The value 0 has id 2122 and 1 to 3 have 2126 to 2128, so there is a step in
// the ids between the first two rows. The values 17, 20 and 64 stay listed although they have no
// id.
static_assert(ValueMapStartsList(VALUE_MAP_zdmPrintMacro));
// Starts at row 883 with the value 16, which has no id. Just two of the six values have one, and
// in falling order: 17 has 2132 and 18 has 2131. Sorting either column alone would cross them.
static_assert(ValueMapStartsList(VALUE_MAP_zdmBalanceMacro));
// Starts at row 890. For 32 to 39 the id is the value plus 103, so 32 gives 135 and 39 gives 142.
// The rule stops there: the last entry, 160, has no id, so the row must still be read.
static_assert(ValueMapStartsList(VALUE_MAP_zdmUserPrintMacro));
// Starts at row 900 with the value 1. As 0 is not listed, a value is found one row earlier than
// start plus value: 3 is in row 902 with id 2286. A search for 0 must check valueId first, or it
// would match the end in row 906.
static_assert(ValueMapStartsList(VALUE_MAP_zdmTTFont));
// Starts at row 907. The values 0 and 1 have ids 90 and 91, but 3 has the lower id 89, and 2 and 4
// have none. Entries with and without ids alternate, so ITEM_VALUE_NONE must be passed over and
// not taken as the end of the usable rows.
static_assert(ValueMapStartsList(VALUE_MAP_zdmResBorder));
// Starts at row 913. Its ids 92 and 93, for the values 1 and 3, also stand in zdmDitherType for
// 257 and 259. An id is thus not unique in the pool, and going back from an id to a value works
// only within a known map.
static_assert(ValueMapStartsList(VALUE_MAP_zdmSmoothing));
// Starts at row 918. The value 0 is listed without an id, then 1 and 2 have 106 and 107. Row 921
// ends the list and lets the long zdmEmulation list start at 922.
static_assert(ValueMapStartsList(VALUE_MAP_zdmTonerSave));
// Starts at row 922 and ends at row 954. The values jump from 14 to 32 and from 47 to 255. From 32
// to 47 the id is the value plus 257, so 32 gives 289 and 47 gives 304, but the lower values
// follow no such rule: 0 has 155, 4 has 78 and 8 has 83. The highest value, 255, has the lowest
// id, 76.
static_assert(ValueMapStartsList(VALUE_MAP_zdmEmulation));
// Starts at row 955. Five of its eleven values have ids, in no order: 0 has 53, 1 has 57, 2 has
// 55, 5 has 54 and 7 has 432. The end is row 966.
static_assert(ValueMapStartsList(VALUE_MAP_zdmPrnMethod));
// Starts at row 967. The values 0 to 2 and 16 to 18 share one unbroken run of ids, 2669 to 2674.
// The value 16 follows 2 directly, in row 970, so it has id 2672 by being fourth in the list.
static_assert(ValueMapStartsList(VALUE_MAP_zdmLoadShare));
// Starts at row 974 and serves items 343 and 347. It lists the values 1 and 2 just as
// wdmFreeSizeOrient does, but with ids 2701 and 2702 where that one has 2679 and 2680, so the two
// are not interchangeable.
static_assert(ValueMapStartsList(VALUE_MAP_zdmPaperFreeSizeOrient));
// Starts at row 977 and counts from 0, where dmOrientation counts from 1. The value 1 therefore
// means the second entry here, id 2841, and the first entry there, id 2026; a value must not be
// carried from one to the other unchanged.
static_assert(ValueMapStartsList(VALUE_MAP_zdmOrientationManualTray));
// Starts at row 980 and serves items 404 and 406. It lists the same values as zdmMediaType, 74
// rows with the end, but gives no id to 262, 267, 268, 269 and 300, which have 20, 19, 21, 22 and
// 50077 there. Merging the maps would give these two items five more ids.
static_assert(ValueMapStartsList(VALUE_MAP_zdmCoverMediaType));
// Starts at row 1054. The values are small codes in three blocks, 1 to 7, 17 to 20 and 33 to 37,
// and not the larger numbers that zdmDstResolutionW lists. Just 1, 3 and 4 have ids, and those are
// the 84, 86 and 87 of that map.
static_assert(ValueMapStartsList(VALUE_MAP_zdmHiddenDstResolutionBoth));
// Starts at row 1071, with 1 and 2 having ids 2679 and 2680. The value 0 is not an entry; the only
// 0 in the first column is in the end, row 1073.
static_assert(ValueMapStartsList(VALUE_MAP_wdmFreeSizeOrient));
// Starts at row 1074 and has eight equal rows, {0, 6137}, before its end in row 1082. Equal values
// don't trouble the check, which looks just at row 1073. The walk over the list still ends
// correctly, because it depends on valueId 0 and not on the value 0.
static_assert(ValueMapStartsList(VALUE_MAP_wdmUserSetType));
// Starts at row 1083, with 0 to 3 having ids 188 to 191 and 4 having none. It also guards the
// length of the map in front: with one of those eight rows gone, this list would begin at 1082,
// and a constant left at 1083 would find 188 in front of it and fail.
static_assert(ValueMapStartsList(VALUE_MAP_wdmWmEffect));
// Starts at row 1089. The first seven values are 0 and the single bits 1 to 32; the next seven are
// the same numbers with 64 added. Their ids form two runs, 157 to 163 and 246 to 252. So 8 has 161
// in row 1093, and 72, which is 64 + 8, has 250 seven rows later.
static_assert(ValueMapStartsList(VALUE_MAP_wdmWmPosi));
// Starts at row 1104. The values 0 to 6 have ids 192 to 198, each 192 plus the value. The 7 that
// follows has no id, so working out 199 for it by the same sum would be wrong.
static_assert(ValueMapStartsList(VALUE_MAP_wdmWmColor));
// Starts at row 1113, with 0 to 3 having ids 184 to 187. These are lower than the ids of the maps
// in front of it, which shows that the order of maps in the pool says nothing about their ids.
static_assert(ValueMapStartsList(VALUE_MAP_wdmWmFontStyle));
// Starts at row 1118 and lists the same values as zdmNUPType, but as a single list without
// landscape rows. Stepping 44 rows on, as works in that map, would land on row 1162, the start of
// wdmDuplexType, and read entries of a different map.
static_assert(ValueMapStartsList(VALUE_MAP_wdmNUPType));
// Starts at row 1162 and is again one list where zdmDuplexType has two, with the same ten values.
// Neighbouring ids are crossed: 2 has 227 and 3 has 226, 18 has 230 and 19 has 229, 21 has 233 and
// 22 has 232. The columns must therefore not be sorted apart.
static_assert(ValueMapStartsList(VALUE_MAP_wdmDuplexType));
// Starts at row 1173 and is shared by items 967, 968 and 969. It matches zdmDitherType row for row
// up to 515, id 408, and then ends in row 1186, where the other goes on to 516. It has 13 values
// against 14.
static_assert(ValueMapStartsList(VALUE_MAP_wdmDitherTypeText));
// Starts at row 1187, and its values do not rise throughout: 64, 128, 192 and 320 come first, then
// 32, 96, 160 and 288. Row 1190 holds 320 with id 611, and row 1191 holds 32 with id 602. A binary
// search, or stopping once a larger value is met, would miss the second half, so the list must be
// scanned to its end.
static_assert(ValueMapStartsList(VALUE_MAP_zdmPrinterMemory));
// Starts at row 1196 and serves items 10175, 10176, 10177 and 10203. Unlike dmPaperSize it opens
// with 0, id 204, so a value up to 118 is found at start plus value: 9 is in row 1205 with id 41.
// Further on it has no 256, lists 449 instead of 448, and gives 393 the id 13027 where the other
// has 118.
static_assert(ValueMapStartsList(VALUE_MAP_zdmTray1Paper));
// Starts at row 1383 and serves items 10207, 10208, 10209 and 10235. It is the list of
// zdmMediaType with a 0 without id put in front, so equal entries lie one row further from the
// start: 1 is in row 1384. The value 300 has no id here. No map comes after it, so no start check
// looks at its end.
static_assert(ValueMapStartsList(VALUE_MAP_zdmTray1Media));
// Closes the gap that the start checks leave. Each of them proves the end of the list in front of
// a map, but zdmTray1Media is last and has no map behind it. Without an end in the last row, a
// walk through that list would run past the array. If rows are appended, the size constant must
// grow with them, since more initialisers than the array holds do not compile.
static_assert(gValueMapPool[VALUE_MAP_POOL_SIZE - 1].valueId == 0, "the last list is ended");

}  // namespace
