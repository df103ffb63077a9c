// Generated table: regenerate it rather than editing it by hand.
// The values each item may take when the model description does not describe it, and the value
// groups; see core/catalogue/lookup_tables.h.
#include <iterator>

#include "core/catalogue/lookup_tables.h"

namespace {

// Value sets, each shared by the items of one group of rows.

// 256, 267-271, 512-515, 517-562
static constexpr INT kValues_dmPaperSize[] = {
    256, 267, 268, 269, 270, 271, 512, 513, 514, 515, 517, 518,
    519, 520, 521, 522, 523, 524, 525, 526, 527, 528, 529, 530,
    531, 532, 533, 534, 535, 536, 537, 538, 539, 540, 541, 542,
    543, 544, 545, 546, 547, 548, 549, 550, 551, 552, 553, 554,
    555, 556, 557, 558, 559, 560, 561, 562,
};

// 256-272, 281-299
static constexpr INT kValues_dmDefaultSource[] = {
    256, 257, 258, 259, 260, 261, 262, 263, 264, 265, 266, 267,
    268, 269, 270, 271, 272, 281, 282, 283, 284, 285, 286, 287,
    288, 289, 290, 291, 292, 293, 294, 295, 296, 297, 298, 299,
};

// 150, 200, 300, 400, 600, 1200, 2400
static constexpr INT kValues_dmPrintQuality[] = {
     150,  200,  300,  400,  600, 1200, 2400,
};

// 257-276, 279-302, 385-386, 513-520, 1025-1040
static constexpr INT kValues_dmMediaType[] = {
     257,  258,  259,  260,  261,  262,  263,  264,  265,  266,  267,  268,
     269,  270,  271,  272,  273,  274,  275,  276,  279,  280,  281,  282,
     283,  284,  285,  286,  287,  288,  289,  290,  291,  292,  293,  294,
     295,  296,  297,  298,  299,  300,  301,  302,  385,  386,  513,  514,
     515,  516,  517,  518,  519,  520, 1025, 1026, 1027, 1028, 1029, 1030,
    1031, 1032, 1033, 1034, 1035, 1036, 1037, 1038, 1039, 1040,
};

// 0-1
static constexpr INT kValues_zdmUIModeChange[] = {
    0, 1,
};

// 1-118, 256, 267-271, 384-393, 448, 512-515, 517-562, 1024-1028
static constexpr INT kValues_zdmOutPaperSize[] = {
       1,    2,    3,    4,    5,    6,    7,    8,    9,   10,   11,   12,
      13,   14,   15,   16,   17,   18,   19,   20,   21,   22,   23,   24,
      25,   26,   27,   28,   29,   30,   31,   32,   33,   34,   35,   36,
      37,   38,   39,   40,   41,   42,   43,   44,   45,   46,   47,   48,
      49,   50,   51,   52,   53,   54,   55,   56,   57,   58,   59,   60,
      61,   62,   63,   64,   65,   66,   67,   68,   69,   70,   71,   72,
      73,   74,   75,   76,   77,   78,   79,   80,   81,   82,   83,   84,
      85,   86,   87,   88,   89,   90,   91,   92,   93,   94,   95,   96,
      97,   98,   99,  100,  101,  102,  103,  104,  105,  106,  107,  108,
     109,  110,  111,  112,  113,  114,  115,  116,  117,  118,  256,  267,
     268,  269,  270,  271,  384,  385,  386,  387,  388,  389,  390,  391,
     392,  393,  448,  512,  513,  514,  515,  517,  518,  519,  520,  521,
     522,  523,  524,  525,  526,  527,  528,  529,  530,  531,  532,  533,
     534,  535,  536,  537,  538,  539,  540,  541,  542,  543,  544,  545,
     546,  547,  548,  549,  550,  551,  552,  553,  554,  555,  556,  557,
     558,  559,  560,  561,  562, 1024, 1025, 1026, 1027, 1028,
};

// 0-49, 128-129
static constexpr INT kValues_zdmOutputTrayID[] = {
      0,   1,   2,   3,   4,   5,   6,   7,   8,   9,  10,  11,
     12,  13,  14,  15,  16,  17,  18,  19,  20,  21,  22,  23,
     24,  25,  26,  27,  28,  29,  30,  31,  32,  33,  34,  35,
     36,  37,  38,  39,  40,  41,  42,  43,  44,  45,  46,  47,
     48,  49, 128, 129,
};

// 1-3, 257-276, 279-302, 385-386, 513-520, 1025-1040
static constexpr INT kValues_zdmMediaType[] = {
       1,    2,    3,  257,  258,  259,  260,  261,  262,  263,  264,  265,
     266,  267,  268,  269,  270,  271,  272,  273,  274,  275,  276,  279,
     280,  281,  282,  283,  284,  285,  286,  287,  288,  289,  290,  291,
     292,  293,  294,  295,  296,  297,  298,  299,  300,  301,  302,  385,
     386,  513,  514,  515,  516,  517,  518,  519,  520, 1025, 1026, 1027,
    1028, 1029, 1030, 1031, 1032, 1033, 1034, 1035, 1036, 1037, 1038, 1039,
    1040,
};

// 0-3
static constexpr INT kValues_zdmScaleType[] = {
    0, 1, 2, 3,
};

// 0-9
static constexpr INT kValues_zdmScaleCentering[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9,
};

// 1-11, 16-20
static constexpr INT kValues_zdmNUPPOSTKind[] = {
     1,  2,  3,  4,  5,  6,  7,  8,  9, 10, 11, 16,
    17, 18, 19, 20,
};

// 0-3, 17-18, 33-40, 49, 65-72, 81, 97-104, 113, 129-130, 161-164, 32769-32772
static constexpr INT kValues_zdmNUPType[] = {
        0,     1,     2,     3,    17,    18,    33,    34,    35,    36,    37,    38,
       39,    40,    49,    65,    66,    67,    68,    69,    70,    71,    72,    81,
       97,    98,    99,   100,   101,   102,   103,   104,   113,   129,   130,   161,
      162,   163,   164, 32769, 32770, 32771, 32772,
};

// 0-3, 17-22
static constexpr INT kValues_zdmDuplexType[] = {
     0,  1,  2,  3, 17, 18, 19, 20, 21, 22,
};

// 0-4
static constexpr INT kValues_zdmShiftDir[] = {
    0, 1, 2, 3, 4,
};

// 0-6
static constexpr INT kValues_zdmHFDatePosi[] = {
    0, 1, 2, 3, 4, 5, 6,
};

// 0-5, 16-21
static constexpr INT kValues_zdmHFDateForm[] = {
     0,  1,  2,  3,  4,  5, 16, 17, 18, 19, 20, 21,
};

// 0-16
static constexpr INT kValues_zdmHFPagePosi[] = {
     0,  1,  2,  3,  4,  5,  6,  7,  8,  9, 10, 11,
    12, 13, 14, 15, 16,
};

// 0-2
static constexpr INT kValues_zdmHFStrForm[] = {
    0, 1, 2,
};

// 0-3, 128
static constexpr INT kValues_zdmWmKind[] = {
      0,   1,   2,   3, 128,
};

// 0-3, 17-19, 33-35, 49-51, 65-69
static constexpr INT kValues_zdmPunchType[] = {
     0,  1,  2,  3, 17, 18, 19, 33, 34, 35, 49, 50,
    51, 65, 66, 67, 68, 69,
};

// 0-2, 17-18, 33-34, 49-50, 65-68
static constexpr INT kValues_zdmStapleType[] = {
     0,  1,  2, 17, 18, 33, 34, 49, 50, 65, 66, 67,
    68,
};

// 1-11, 14-15, 256-272, 281-299
static constexpr INT kValues_zdmMPInputTray[] = {
      1,   2,   3,   4,   5,   6,   7,   8,   9,  10,  11,  14,
     15, 256, 257, 258, 259, 260, 261, 262, 263, 264, 265, 266,
    267, 268, 269, 270, 271, 272, 281, 282, 283, 284, 285, 286,
    287, 288, 289, 290, 291, 292, 293, 294, 295, 296, 297, 298,
    299,
};

// 0-8, 16, 32-37, 128-132, 200-215
static constexpr INT kValues_zdmColorMatchingMode[] = {
      0,   1,   2,   3,   4,   5,   6,   7,   8,  16,  32,  33,
     34,  35,  36,  37, 128, 129, 130, 131, 132, 200, 201, 202,
    203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 214,
    215,
};

// 0-4, 16, 128-132, 255
static constexpr INT kValues_zdmColorMode[] = {
      0,   1,   2,   3,   4,  16, 128, 129, 130, 131, 132, 255,
};

// 257-263, 384-385, 512-516
static constexpr INT kValues_zdmDitherType[] = {
    257, 258, 259, 260, 261, 262, 263, 384, 385, 512, 513, 514,
    515, 516,
};

// 1-7, 17-20, 33-37
static constexpr INT kValues_zdmDstResolutionBoth[] = {
     1,  2,  3,  4,  5,  6,  7, 17, 18, 19, 20, 33,
    34, 35, 36, 37,
};

// 0-18
static constexpr INT kValues_zdmLanguageID[] = {
     0,  1,  2,  3,  4,  5,  6,  7,  8,  9, 10, 11,
    12, 13, 14, 15, 16, 17, 18,
};

// 0-5
static constexpr INT kValues_zdmExtPrintArea[] = {
    0, 1, 2, 3, 4, 5,
};

// 0-3, 17, 20, 64
static constexpr INT kValues_zdmPrintMacro[] = {
     0,  1,  2,  3, 17, 20, 64,
};

// 16-20, 32
static constexpr INT kValues_zdmBalanceMacro[] = {
    16, 17, 18, 19, 20, 32,
};

// 32-39, 160
static constexpr INT kValues_zdmUserPrintMacro[] = {
     32,  33,  34,  35,  36,  37,  38,  39, 160,
};

// 1-6
static constexpr INT kValues_zdmTTFont[] = {
    1, 2, 3, 4, 5, 6,
};

// 0-14, 32-47, 255
static constexpr INT kValues_zdmEmulation[] = {
      0,   1,   2,   3,   4,   5,   6,   7,   8,   9,  10,  11,
     12,  13,  14,  32,  33,  34,  35,  36,  37,  38,  39,  40,
     41,  42,  43,  44,  45,  46,  47, 255,
};

// 0-10
static constexpr INT kValues_zdmPrnMethod[] = {
     0,  1,  2,  3,  4,  5,  6,  7,  8,  9, 10,
};

// 0-2, 16-18
static constexpr INT kValues_zdmLoadShare[] = {
     0,  1,  2, 16, 17, 18,
};

// 1-2
static constexpr INT kValues_zdmPaperFreeSizeOrient[] = {
    1, 2,
};

// 0-7
static constexpr INT kValues_zdmCopyProtectColor[] = {
    0, 1, 2, 3, 4, 5, 6, 7,
};

// 0-2, 4, 8, 16, 32, 64-66, 68, 72, 80, 96
static constexpr INT kValues_zdmCopyProtectPosi[] = {
     0,  1,  2,  4,  8, 16, 32, 64, 65, 66, 68, 72,
    80, 96,
};

// 1-2, 129-131, 256
static constexpr INT kValues_zdmTonerSaveDensityType[] = {
      1,   2, 129, 130, 131, 256,
};

// 1-4
static constexpr INT kValues_zdmPaperFitType[] = {
    1, 2, 3, 4,
};

// 1-3
static constexpr INT kValues_zdmSpoolType[] = {
    1, 2, 3,
};

// 1-20
static constexpr INT kValues_zdmCornerPosi[] = {
     1,  2,  3,  4,  5,  6,  7,  8,  9, 10, 11, 12,
    13, 14, 15, 16, 17, 18, 19, 20,
};

// 0-8
static constexpr INT kValues_zdmFoldingType[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8,
};

// 0-118, 267-271, 384-393, 449, 512-515, 517-562, 1024
static constexpr INT kValues_zdmTray1Paper[] = {
       0,    1,    2,    3,    4,    5,    6,    7,    8,    9,   10,   11,
      12,   13,   14,   15,   16,   17,   18,   19,   20,   21,   22,   23,
      24,   25,   26,   27,   28,   29,   30,   31,   32,   33,   34,   35,
      36,   37,   38,   39,   40,   41,   42,   43,   44,   45,   46,   47,
      48,   49,   50,   51,   52,   53,   54,   55,   56,   57,   58,   59,
      60,   61,   62,   63,   64,   65,   66,   67,   68,   69,   70,   71,
      72,   73,   74,   75,   76,   77,   78,   79,   80,   81,   82,   83,
      84,   85,   86,   87,   88,   89,   90,   91,   92,   93,   94,   95,
      96,   97,   98,   99,  100,  101,  102,  103,  104,  105,  106,  107,
     108,  109,  110,  111,  112,  113,  114,  115,  116,  117,  118,  267,
     268,  269,  270,  271,  384,  385,  386,  387,  388,  389,  390,  391,
     392,  393,  449,  512,  513,  514,  515,  517,  518,  519,  520,  521,
     522,  523,  524,  525,  526,  527,  528,  529,  530,  531,  532,  533,
     534,  535,  536,  537,  538,  539,  540,  541,  542,  543,  544,  545,
     546,  547,  548,  549,  550,  551,  552,  553,  554,  555,  556,  557,
     558,  559,  560,  561,  562, 1024,
};

// 0-3, 257-276, 279-302, 385-386, 513-520, 1025-1040
static constexpr INT kValues_zdmTray1Media[] = {
       0,    1,    2,    3,  257,  258,  259,  260,  261,  262,  263,  264,
     265,  266,  267,  268,  269,  270,  271,  272,  273,  274,  275,  276,
     279,  280,  281,  282,  283,  284,  285,  286,  287,  288,  289,  290,
     291,  292,  293,  294,  295,  296,  297,  298,  299,  300,  301,  302,
     385,  386,  513,  514,  515,  516,  517,  518,  519,  520, 1025, 1026,
    1027, 1028, 1029, 1030, 1031, 1032, 1033, 1034, 1035, 1036, 1037, 1038,
    1039, 1040,
};

// 0-2, 4
static constexpr INT kValues_wdmWmOpaque[] = {
    0, 1, 2, 4,
};

// 0-4, 16, 128-131, 255
static constexpr INT kValues_wdmColorModeText[] = {
      0,   1,   2,   3,   4,  16, 128, 129, 130, 131, 255,
};

// 257-263, 384-385, 512-515
static constexpr INT kValues_wdmDitherTypeText[] = {
    257, 258, 259, 260, 261, 262, 263, 384, 385, 512, 513, 514,
    515,
};

// 1-4, 100-124, 200-205, 250, 300-327, 900-901, 10000-11976
static constexpr INT kValues_wdmBuiltInFunc[] = {
        1,     2,     3,     4,   100,   101,   102,   103,   104,   105,   106,   107,
      108,   109,   110,   111,   112,   113,   114,   115,   116,   117,   118,   119,
      120,   121,   122,   123,   124,   200,   201,   202,   203,   204,   205,   250,
      300,   301,   302,   303,   304,   305,   306,   307,   308,   309,   310,   311,
      312,   313,   314,   315,   316,   317,   318,   319,   320,   321,   322,   323,
      324,   325,   326,   327,   900,   901, 10000, 10001, 10002, 10003, 10004, 10005,
    10006, 10007, 10008, 10009, 10010, 10011, 10012, 10013, 10014, 10015, 10016, 10017,
    10018, 10019, 10020, 10021, 10022, 10023, 10024, 10025, 10026, 10027, 10028, 10029,
    10030, 10031, 10032, 10033, 10034, 10035, 10036, 10037, 10038, 10039, 10040, 10041,
    10042, 10043, 10044, 10045, 10046, 10047, 10048, 10049, 10050, 10051, 10052, 10053,
    10054, 10055, 10056, 10057, 10058, 10059, 10060, 10061, 10062, 10063, 10064, 10065,
    10066, 10067, 10068, 10069, 10070, 10071, 10072, 10073, 10074, 10075, 10076, 10077,
    10078, 10079, 10080, 10081, 10082, 10083, 10084, 10085, 10086, 10087, 10088, 10089,
    10090, 10091, 10092, 10093, 10094, 10095, 10096, 10097, 10098, 10099, 10100, 10101,
    10102, 10103, 10104, 10105, 10106, 10107, 10108, 10109, 10110, 10111, 10112, 10113,
    10114, 10115, 10116, 10117, 10118, 10119, 10120, 10121, 10122, 10123, 10124, 10125,
    10126, 10127, 10128, 10129, 10130, 10131, 10132, 10133, 10134, 10135, 10136, 10137,
    10138, 10139, 10140, 10141, 10142, 10143, 10144, 10145, 10146, 10147, 10148, 10149,
    10150, 10151, 10152, 10153, 10154, 10155, 10156, 10157, 10158, 10159, 10160, 10161,
    10162, 10163, 10164, 10165, 10166, 10167, 10168, 10169, 10170, 10171, 10172, 10173,
    10174, 10175, 10176, 10177, 10178, 10179, 10180, 10181, 10182, 10183, 10184, 10185,
    10186, 10187, 10188, 10189, 10190, 10191, 10192, 10193, 10194, 10195, 10196, 10197,
    10198, 10199, 10200, 10201, 10202, 10203, 10204, 10205, 10206, 10207, 10208, 10209,
    10210, 10211, 10212, 10213, 10214, 10215, 10216, 10217, 10218, 10219, 10220, 10221,
    10222, 10223, 10224, 10225, 10226, 10227, 10228, 10229, 10230, 10231, 10232, 10233,
    10234, 10235, 10236, 10237, 10238, 10239, 10240, 10241, 10242, 10243, 10244, 10245,
    10246, 10247, 10248, 10249, 10250, 10251, 10252, 10253, 10254, 10255, 10256, 10257,
    10258, 10259, 10260, 10261, 10262, 10263, 10264, 10265, 10266, 10267, 10268, 10269,
    10270, 10271, 10272, 10273, 10274, 10275, 10276, 10277, 10278, 10279, 10280, 10281,
    10282, 10283, 10284, 10285, 10286, 10287, 10288, 10289, 10290, 10291, 10292, 10293,
    10294, 10295, 10296, 10297, 10298, 10299, 10300, 10301, 10302, 10303, 10304, 10305,
    10306, 10307, 10308, 10309, 10310, 10311, 10312, 10313, 10314, 10315, 10316, 10317,
    10318, 10319, 10320, 10321, 10322, 10323, 10324, 10325, 10326, 10327, 10328, 10329,
    10330, 10331, 10332, 10333, 10334, 10335, 10336, 10337, 10338, 10339, 10340, 10341,
    10342, 10343, 10344, 10345, 10346, 10347, 10348, 10349, 10350, 10351, 10352, 10353,
    10354, 10355, 10356, 10357, 10358, 10359, 10360, 10361, 10362, 10363, 10364, 10365,
    10366, 10367, 10368, 10369, 10370, 10371, 10372, 10373, 10374, 10375, 10376, 10377,
    10378, 10379, 10380, 10381, 10382, 10383, 10384, 10385, 10386, 10387, 10388, 10389,
    10390, 10391, 10392, 10393, 10394, 10395, 10396, 10397, 10398, 10399, 10400, 10401,
    10402, 10403, 10404, 10405, 10406, 10407, 10408, 10409, 10410, 10411, 10412, 10413,
    10414, 10415, 10416, 10417, 10418, 10419, 10420, 10421, 10422, 10423, 10424, 10425,
    10426, 10427, 10428, 10429, 10430, 10431, 10432, 10433, 10434, 10435, 10436, 10437,
    10438, 10439, 10440, 10441, 10442, 10443, 10444, 10445, 10446, 10447, 10448, 10449,
    10450, 10451, 10452, 10453, 10454, 10455, 10456, 10457, 10458, 10459, 10460, 10461,
    10462, 10463, 10464, 10465, 10466, 10467, 10468, 10469, 10470, 10471, 10472, 10473,
    10474, 10475, 10476, 10477, 10478, 10479, 10480, 10481, 10482, 10483, 10484, 10485,
    10486, 10487, 10488, 10489, 10490, 10491, 10492, 10493, 10494, 10495, 10496, 10497,
    10498, 10499, 10500, 10501, 10502, 10503, 10504, 10505, 10506, 10507, 10508, 10509,
    10510, 10511, 10512, 10513, 10514, 10515, 10516, 10517, 10518, 10519, 10520, 10521,
    10522, 10523, 10524, 10525, 10526, 10527, 10528, 10529, 10530, 10531, 10532, 10533,
    10534, 10535, 10536, 10537, 10538, 10539, 10540, 10541, 10542, 10543, 10544, 10545,
    10546, 10547, 10548, 10549, 10550, 10551, 10552, 10553, 10554, 10555, 10556, 10557,
    10558, 10559, 10560, 10561, 10562, 10563, 10564, 10565, 10566, 10567, 10568, 10569,
    10570, 10571, 10572, 10573, 10574, 10575, 10576, 10577, 10578, 10579, 10580, 10581,
    10582, 10583, 10584, 10585, 10586, 10587, 10588, 10589, 10590, 10591, 10592, 10593,
    10594, 10595, 10596, 10597, 10598, 10599, 10600, 10601, 10602, 10603, 10604, 10605,
    10606, 10607, 10608, 10609, 10610, 10611, 10612, 10613, 10614, 10615, 10616, 10617,
    10618, 10619, 10620, 10621, 10622, 10623, 10624, 10625, 10626, 10627, 10628, 10629,
    10630, 10631, 10632, 10633, 10634, 10635, 10636, 10637, 10638, 10639, 10640, 10641,
    10642, 10643, 10644, 10645, 10646, 10647, 10648, 10649, 10650, 10651, 10652, 10653,
    10654, 10655, 10656, 10657, 10658, 10659, 10660, 10661, 10662, 10663, 10664, 10665,
    10666, 10667, 10668, 10669, 10670, 10671, 10672, 10673, 10674, 10675, 10676, 10677,
    10678, 10679, 10680, 10681, 10682, 10683, 10684, 10685, 10686, 10687, 10688, 10689,
    10690, 10691, 10692, 10693, 10694, 10695, 10696, 10697, 10698, 10699, 10700, 10701,
    10702, 10703, 10704, 10705, 10706, 10707, 10708, 10709, 10710, 10711, 10712, 10713,
    10714, 10715, 10716, 10717, 10718, 10719, 10720, 10721, 10722, 10723, 10724, 10725,
    10726, 10727, 10728, 10729, 10730, 10731, 10732, 10733, 10734, 10735, 10736, 10737,
    10738, 10739, 10740, 10741, 10742, 10743, 10744, 10745, 10746, 10747, 10748, 10749,
    10750, 10751, 10752, 10753, 10754, 10755, 10756, 10757, 10758, 10759, 10760, 10761,
    10762, 10763, 10764, 10765, 10766, 10767, 10768, 10769, 10770, 10771, 10772, 10773,
    10774, 10775, 10776, 10777, 10778, 10779, 10780, 10781, 10782, 10783, 10784, 10785,
    10786, 10787, 10788, 10789, 10790, 10791, 10792, 10793, 10794, 10795, 10796, 10797,
    10798, 10799, 10800, 10801, 10802, 10803, 10804, 10805, 10806, 10807, 10808, 10809,
    10810, 10811, 10812, 10813, 10814, 10815, 10816, 10817, 10818, 10819, 10820, 10821,
    10822, 10823, 10824, 10825, 10826, 10827, 10828, 10829, 10830, 10831, 10832, 10833,
    10834, 10835, 10836, 10837, 10838, 10839, 10840, 10841, 10842, 10843, 10844, 10845,
    10846, 10847, 10848, 10849, 10850, 10851, 10852, 10853, 10854, 10855, 10856, 10857,
    10858, 10859, 10860, 10861, 10862, 10863, 10864, 10865, 10866, 10867, 10868, 10869,
    10870, 10871, 10872, 10873, 10874, 10875, 10876, 10877, 10878, 10879, 10880, 10881,
    10882, 10883, 10884, 10885, 10886, 10887, 10888, 10889, 10890, 10891, 10892, 10893,
    10894, 10895, 10896, 10897, 10898, 10899, 10900, 10901, 10902, 10903, 10904, 10905,
    10906, 10907, 10908, 10909, 10910, 10911, 10912, 10913, 10914, 10915, 10916, 10917,
    10918, 10919, 10920, 10921, 10922, 10923, 10924, 10925, 10926, 10927, 10928, 10929,
    10930, 10931, 10932, 10933, 10934, 10935, 10936, 10937, 10938, 10939, 10940, 10941,
    10942, 10943, 10944, 10945, 10946, 10947, 10948, 10949, 10950, 10951, 10952, 10953,
    10954, 10955, 10956, 10957, 10958, 10959, 10960, 10961, 10962, 10963, 10964, 10965,
    10966, 10967, 10968, 10969, 10970, 10971, 10972, 10973, 10974, 10975, 10976, 10977,
    10978, 10979, 10980, 10981, 10982, 10983, 10984, 10985, 10986, 10987, 10988, 10989,
    10990, 10991, 10992, 10993, 10994, 10995, 10996, 10997, 10998, 10999, 11000, 11001,
    11002, 11003, 11004, 11005, 11006, 11007, 11008, 11009, 11010, 11011, 11012, 11013,
    11014, 11015, 11016, 11017, 11018, 11019, 11020, 11021, 11022, 11023, 11024, 11025,
    11026, 11027, 11028, 11029, 11030, 11031, 11032, 11033, 11034, 11035, 11036, 11037,
    11038, 11039, 11040, 11041, 11042, 11043, 11044, 11045, 11046, 11047, 11048, 11049,
    11050, 11051, 11052, 11053, 11054, 11055, 11056, 11057, 11058, 11059, 11060, 11061,
    11062, 11063, 11064, 11065, 11066, 11067, 11068, 11069, 11070, 11071, 11072, 11073,
    11074, 11075, 11076, 11077, 11078, 11079, 11080, 11081, 11082, 11083, 11084, 11085,
    11086, 11087, 11088, 11089, 11090, 11091, 11092, 11093, 11094, 11095, 11096, 11097,
    11098, 11099, 11100, 11101, 11102, 11103, 11104, 11105, 11106, 11107, 11108, 11109,
    11110, 11111, 11112, 11113, 11114, 11115, 11116, 11117, 11118, 11119, 11120, 11121,
    11122, 11123, 11124, 11125, 11126, 11127, 11128, 11129, 11130, 11131, 11132, 11133,
    11134, 11135, 11136, 11137, 11138, 11139, 11140, 11141, 11142, 11143, 11144, 11145,
    11146, 11147, 11148, 11149, 11150, 11151, 11152, 11153, 11154, 11155, 11156, 11157,
    11158, 11159, 11160, 11161, 11162, 11163, 11164, 11165, 11166, 11167, 11168, 11169,
    11170, 11171, 11172, 11173, 11174, 11175, 11176, 11177, 11178, 11179, 11180, 11181,
    11182, 11183, 11184, 11185, 11186, 11187, 11188, 11189, 11190, 11191, 11192, 11193,
    11194, 11195, 11196, 11197, 11198, 11199, 11200, 11201, 11202, 11203, 11204, 11205,
    11206, 11207, 11208, 11209, 11210, 11211, 11212, 11213, 11214, 11215, 11216, 11217,
    11218, 11219, 11220, 11221, 11222, 11223, 11224, 11225, 11226, 11227, 11228, 11229,
    11230, 11231, 11232, 11233, 11234, 11235, 11236, 11237, 11238, 11239, 11240, 11241,
    11242, 11243, 11244, 11245, 11246, 11247, 11248, 11249, 11250, 11251, 11252, 11253,
    11254, 11255, 11256, 11257, 11258, 11259, 11260, 11261, 11262, 11263, 11264, 11265,
    11266, 11267, 11268, 11269, 11270, 11271, 11272, 11273, 11274, 11275, 11276, 11277,
    11278, 11279, 11280, 11281, 11282, 11283, 11284, 11285, 11286, 11287, 11288, 11289,
    11290, 11291, 11292, 11293, 11294, 11295, 11296, 11297, 11298, 11299, 11300, 11301,
    11302, 11303, 11304, 11305, 11306, 11307, 11308, 11309, 11310, 11311, 11312, 11313,
    11314, 11315, 11316, 11317, 11318, 11319, 11320, 11321, 11322, 11323, 11324, 11325,
    11326, 11327, 11328, 11329, 11330, 11331, 11332, 11333, 11334, 11335, 11336, 11337,
    11338, 11339, 11340, 11341, 11342, 11343, 11344, 11345, 11346, 11347, 11348, 11349,
    11350, 11351, 11352, 11353, 11354, 11355, 11356, 11357, 11358, 11359, 11360, 11361,
    11362, 11363, 11364, 11365, 11366, 11367, 11368, 11369, 11370, 11371, 11372, 11373,
    11374, 11375, 11376, 11377, 11378, 11379, 11380, 11381, 11382, 11383, 11384, 11385,
    11386, 11387, 11388, 11389, 11390, 11391, 11392, 11393, 11394, 11395, 11396, 11397,
    11398, 11399, 11400, 11401, 11402, 11403, 11404, 11405, 11406, 11407, 11408, 11409,
    11410, 11411, 11412, 11413, 11414, 11415, 11416, 11417, 11418, 11419, 11420, 11421,
    11422, 11423, 11424, 11425, 11426, 11427, 11428, 11429, 11430, 11431, 11432, 11433,
    11434, 11435, 11436, 11437, 11438, 11439, 11440, 11441, 11442, 11443, 11444, 11445,
    11446, 11447, 11448, 11449, 11450, 11451, 11452, 11453, 11454, 11455, 11456, 11457,
    11458, 11459, 11460, 11461, 11462, 11463, 11464, 11465, 11466, 11467, 11468, 11469,
    11470, 11471, 11472, 11473, 11474, 11475, 11476, 11477, 11478, 11479, 11480, 11481,
    11482, 11483, 11484, 11485, 11486, 11487, 11488, 11489, 11490, 11491, 11492, 11493,
    11494, 11495, 11496, 11497, 11498, 11499, 11500, 11501, 11502, 11503, 11504, 11505,
    11506, 11507, 11508, 11509, 11510, 11511, 11512, 11513, 11514, 11515, 11516, 11517,
    11518, 11519, 11520, 11521, 11522, 11523, 11524, 11525, 11526, 11527, 11528, 11529,
    11530, 11531, 11532, 11533, 11534, 11535, 11536, 11537, 11538, 11539, 11540, 11541,
    11542, 11543, 11544, 11545, 11546, 11547, 11548, 11549, 11550, 11551, 11552, 11553,
    11554, 11555, 11556, 11557, 11558, 11559, 11560, 11561, 11562, 11563, 11564, 11565,
    11566, 11567, 11568, 11569, 11570, 11571, 11572, 11573, 11574, 11575, 11576, 11577,
    11578, 11579, 11580, 11581, 11582, 11583, 11584, 11585, 11586, 11587, 11588, 11589,
    11590, 11591, 11592, 11593, 11594, 11595, 11596, 11597, 11598, 11599, 11600, 11601,
    11602, 11603, 11604, 11605, 11606, 11607, 11608, 11609, 11610, 11611, 11612, 11613,
    11614, 11615, 11616, 11617, 11618, 11619, 11620, 11621, 11622, 11623, 11624, 11625,
    11626, 11627, 11628, 11629, 11630, 11631, 11632, 11633, 11634, 11635, 11636, 11637,
    11638, 11639, 11640, 11641, 11642, 11643, 11644, 11645, 11646, 11647, 11648, 11649,
    11650, 11651, 11652, 11653, 11654, 11655, 11656, 11657, 11658, 11659, 11660, 11661,
    11662, 11663, 11664, 11665, 11666, 11667, 11668, 11669, 11670, 11671, 11672, 11673,
    11674, 11675, 11676, 11677, 11678, 11679, 11680, 11681, 11682, 11683, 11684, 11685,
    11686, 11687, 11688, 11689, 11690, 11691, 11692, 11693, 11694, 11695, 11696, 11697,
    11698, 11699, 11700, 11701, 11702, 11703, 11704, 11705, 11706, 11707, 11708, 11709,
    11710, 11711, 11712, 11713, 11714, 11715, 11716, 11717, 11718, 11719, 11720, 11721,
    11722, 11723, 11724, 11725, 11726, 11727, 11728, 11729, 11730, 11731, 11732, 11733,
    11734, 11735, 11736, 11737, 11738, 11739, 11740, 11741, 11742, 11743, 11744, 11745,
    11746, 11747, 11748, 11749, 11750, 11751, 11752, 11753, 11754, 11755, 11756, 11757,
    11758, 11759, 11760, 11761, 11762, 11763, 11764, 11765, 11766, 11767, 11768, 11769,
    11770, 11771, 11772, 11773, 11774, 11775, 11776, 11777, 11778, 11779, 11780, 11781,
    11782, 11783, 11784, 11785, 11786, 11787, 11788, 11789, 11790, 11791, 11792, 11793,
    11794, 11795, 11796, 11797, 11798, 11799, 11800, 11801, 11802, 11803, 11804, 11805,
    11806, 11807, 11808, 11809, 11810, 11811, 11812, 11813, 11814, 11815, 11816, 11817,
    11818, 11819, 11820, 11821, 11822, 11823, 11824, 11825, 11826, 11827, 11828, 11829,
    11830, 11831, 11832, 11833, 11834, 11835, 11836, 11837, 11838, 11839, 11840, 11841,
    11842, 11843, 11844, 11845, 11846, 11847, 11848, 11849, 11850, 11851, 11852, 11853,
    11854, 11855, 11856, 11857, 11858, 11859, 11860, 11861, 11862, 11863, 11864, 11865,
    11866, 11867, 11868, 11869, 11870, 11871, 11872, 11873, 11874, 11875, 11876, 11877,
    11878, 11879, 11880, 11881, 11882, 11883, 11884, 11885, 11886, 11887, 11888, 11889,
    11890, 11891, 11892, 11893, 11894, 11895, 11896, 11897, 11898, 11899, 11900, 11901,
    11902, 11903, 11904, 11905, 11906, 11907, 11908, 11909, 11910, 11911, 11912, 11913,
    11914, 11915, 11916, 11917, 11918, 11919, 11920, 11921, 11922, 11923, 11924, 11925,
    11926, 11927, 11928, 11929, 11930, 11931, 11932, 11933, 11934, 11935, 11936, 11937,
    11938, 11939, 11940, 11941, 11942, 11943, 11944, 11945, 11946, 11947, 11948, 11949,
    11950, 11951, 11952, 11953, 11954, 11955, 11956, 11957, 11958, 11959, 11960, 11961,
    11962, 11963, 11964, 11965, 11966, 11967, 11968, 11969, 11970, 11971, 11972, 11973,
    11974, 11975, 11976,
};

// One row per item, grouped by value set.
#define LIST(set) std::size(kValues_##set), kValues_##set
// Each row holds an item id, the length of a value array and a pointer to that array. LIST writes
// the last two from one set name, so a length can't drift from its array. Sets are shared: rows
// 14, 17, 38 and 39 all point at the seven values 150 to 2400, so a change to that array changes
// four items at once. A set takes its name from the first item that uses it, and the name says
// nothing about the others. Rows follow their sets, not their ids, so item 29 comes after item 39.
static constexpr ItemValueList kItemValueLists[] = {
    {    8, LIST(dmPaperSize)},              // 0: dmPaperSize
    {   13, LIST(dmDefaultSource)},          // dmDefaultSource
    {   14, LIST(dmPrintQuality)},           // dmPrintQuality
    {   17, LIST(dmPrintQuality)},           // dmYResolution
    {   38, LIST(dmPrintQuality)},           // zdmDstResolutionW
    {   39, LIST(dmPrintQuality)},           // 5: zdmDstResolutionH
    {   29, LIST(dmMediaType)},              // dmMediaType
    {   36, LIST(zdmUIModeChange)},          // zdmUIModeChange
    {  128, LIST(zdmUIModeChange)},          // zdmAdjustMode
    {  171, LIST(zdmUIModeChange)},          // zdmDspUnit
    {  176, LIST(zdmUIModeChange)},          // 10: zdmUseUserMacro
    {  229, LIST(zdmUIModeChange)},          // zdmAddressType
    {  242, LIST(zdmUIModeChange)},          // zdmDriverType
    {  243, LIST(zdmUIModeChange)},          // zdmAPIUseFlag
    {  403, LIST(zdmUIModeChange)},          // zdmOrientationManualTray
    {  600, LIST(zdmUIModeChange)},          // 15: zdmDitherEDType
    {  695, LIST(zdmUIModeChange)},          // zdmFoldingCustomType
    {  936, LIST(zdmUIModeChange)},          // wdmWmUnit
    {  941, LIST(zdmUIModeChange)},          // wdmWmPage
    { 1117, LIST(zdmUIModeChange)},          // wdmDspUnit
    {   46, LIST(zdmOutPaperSize)},          // 20: zdmOutPaperSize
    {   53, LIST(zdmOutputTrayID)},          // zdmOutputTrayID
    {   54, LIST(zdmMediaType)},             // zdmMediaType
    {  404, LIST(zdmMediaType)},             // zdmCoverMediaType
    {  405, LIST(zdmMediaType)},             // zdmBackCoverMediaType
    {  406, LIST(zdmMediaType)},             // 25: zdmMPInputMediaType
    {  407, LIST(zdmMediaType)},             // zdmChapterMediaType
    {  409, LIST(zdmMediaType)},             // zdmReverseCoverMediaType
    { 1496, LIST(zdmMediaType)},             // wdmCustomMedia1Quot
    { 1497, LIST(zdmMediaType)},             // wdmCustomMedia2Quot
    { 1498, LIST(zdmMediaType)},             // 30: wdmCustomMedia3Quot
    { 1499, LIST(zdmMediaType)},             // wdmCustomMedia4Quot
    { 1500, LIST(zdmMediaType)},             // wdmCustomMedia5Quot
    { 1501, LIST(zdmMediaType)},             // wdmCustomMedia6Quot
    { 1502, LIST(zdmMediaType)},             // wdmCustomMedia7Quot
    { 1503, LIST(zdmMediaType)},             // 35: wdmCustomMedia8Quot
    { 1504, LIST(zdmMediaType)},             // wdmCustomMedia9Quot
    { 1505, LIST(zdmMediaType)},             // wdmCustomMedia10Quot
    { 1506, LIST(zdmMediaType)},             // wdmCustomMedia11Quot
    { 1507, LIST(zdmMediaType)},             // wdmCustomMedia12Quot
    { 1508, LIST(zdmMediaType)},             // 40: wdmCustomMedia13Quot
    { 1509, LIST(zdmMediaType)},             // wdmCustomMedia14Quot
    { 1510, LIST(zdmMediaType)},             // wdmCustomMedia15Quot
    { 1511, LIST(zdmMediaType)},             // wdmCustomMedia16Quot
    {   87, LIST(zdmScaleType)},             // zdmScaleType
    {  124, LIST(zdmScaleType)},             // 45: zdmCoverType
    {  126, LIST(zdmScaleType)},             // zdmBackCoverType
    {  132, LIST(zdmScaleType)},             // zdmICMIntent
    {  182, LIST(zdmScaleType)},             // zdmSmoothing
    {  511, LIST(zdmScaleType)},             // zdmFoldType
    {  526, LIST(zdmScaleType)},             // 50: zdmCopyProtectFontStyle
    {  696, LIST(zdmScaleType)},             // zdmFoldingProgramType
    {  951, LIST(zdmScaleType)},             // wdmWmFontStyle
    {  958, LIST(zdmScaleType)},             // wdmICMIntentText
    {  959, LIST(zdmScaleType)},             // wdmICMIntentLine
    {  960, LIST(zdmScaleType)},             // 55: wdmICMIntentImage
    { 1002, LIST(zdmScaleType)},             // wdmChapterKind
    { 1031, LIST(zdmScaleType)},             // wdmWmTileRotate
    { 1097, LIST(zdmScaleType)},             // wdmFoldType
    {   88, LIST(zdmScaleCentering)},        // zdmScaleCentering
    {   91, LIST(zdmNUPPOSTKind)},           // 60: zdmNUPPOSTKind
    {   92, LIST(zdmNUPType)},               // zdmNUPType
    {  954, LIST(zdmNUPType)},               // wdmNUPType
    {   94, LIST(zdmDuplexType)},            // zdmDuplexType
    {  955, LIST(zdmDuplexType)},            // wdmDuplexType
    {   95, LIST(zdmShiftDir)},              // 65: zdmShiftDir
    {  111, LIST(zdmShiftDir)},              // zdmHFPageForm
    {  181, LIST(zdmShiftDir)},              // zdmResBorder
    {  232, LIST(zdmShiftDir)},              // zdmTelLine
    {  398, LIST(zdmShiftDir)},              // zdmPassMode
    {  938, LIST(zdmShiftDir)},              // 70: wdmWmEffect
    {  108, LIST(zdmHFDatePosi)},            // zdmHFDatePosi
    {  112, LIST(zdmHFDatePosi)},            // zdmHFStrPosi
    {  119, LIST(zdmHFDatePosi)},            // zdmSortType
    {  109, LIST(zdmHFDateForm)},            // zdmHFDateForm
    {  110, LIST(zdmHFPagePosi)},            // 75: zdmHFPagePosi
    {  113, LIST(zdmHFStrForm)},             // zdmHFStrForm
    {  122, LIST(zdmHFStrForm)},             // zdmMarkPaperType
    {  129, LIST(zdmHFStrForm)},             // zdmAdjustObject
    {  131, LIST(zdmHFStrForm)},             // zdmICMType
    {  175, LIST(zdmHFStrForm)},             // 80: zdmColorProcess
    {  200, LIST(zdmHFStrForm)},             // zdmTonerSave
    { 1004, LIST(zdmHFStrForm)},             // wdmChapterPrint
    {  117, LIST(zdmWmKind)},                // zdmWmKind
    {  120, LIST(zdmPunchType)},             // zdmPunchType
    {  956, LIST(zdmPunchType)},             // 85: wdmPunchType
    {  121, LIST(zdmStapleType)},            // zdmStapleType
    {  957, LIST(zdmStapleType)},            // wdmStapleType
    {  123, LIST(zdmMPInputTray)},           // zdmMPInputTray
    {  125, LIST(zdmMPInputTray)},           // zdmCoverInputTray
    {  127, LIST(zdmMPInputTray)},           // 90: zdmBackCoverInputTray
    {  342, LIST(zdmMPInputTray)},           // zdmPaperFreeSizeTray
    {  346, LIST(zdmMPInputTray)},           // zdmPrintFreeSizeTray
    {  408, LIST(zdmMPInputTray)},           // zdmReverseCoverInputTray
    {10276, LIST(zdmMPInputTray)},           // zdmCoverDefTray
    {10277, LIST(zdmMPInputTray)},           // 95: zdmMPDefTray
    {10278, LIST(zdmMPInputTray)},           // zdmChapterDefTray1
    {10279, LIST(zdmMPInputTray)},           // zdmChapterDefTray2
    {10280, LIST(zdmMPInputTray)},           // zdmChapterDefTray3
    {10288, LIST(zdmMPInputTray)},           // zdmReverseCoverDefTray
    {  918, LIST(zdmMPInputTray)},           // 100: wdmFreeSizeTray
    {  923, LIST(zdmMPInputTray)},           // wdmSrcFreeSizeTray
    {  997, LIST(zdmMPInputTray)},           // wdmChapterUseTray1
    {  998, LIST(zdmMPInputTray)},           // wdmChapterUseTray2
    {  999, LIST(zdmMPInputTray)},           // wdmChapterUseTray3
    { 1003, LIST(zdmMPInputTray)},           // 105: wdmChapterTray
    { 1005, LIST(zdmMPInputTray)},           // wdmChapterUseTray4
    { 1006, LIST(zdmMPInputTray)},           // wdmChapterUseTray5
    { 1007, LIST(zdmMPInputTray)},           // wdmChapterUseTray6
    { 1008, LIST(zdmMPInputTray)},           // wdmChapterUseTray7
    { 1009, LIST(zdmMPInputTray)},           // 110: wdmChapterUseTray8
    { 1120, LIST(zdmMPInputTray)},           // wdmFreeSize1Tray
    { 1124, LIST(zdmMPInputTray)},           // wdmFreeSize2Tray
    { 1128, LIST(zdmMPInputTray)},           // wdmFreeSize3Tray
    { 1132, LIST(zdmMPInputTray)},           // wdmFreeSize4Tray
    { 1136, LIST(zdmMPInputTray)},           // 115: wdmFreeSize5Tray
    { 1140, LIST(zdmMPInputTray)},           // wdmFreeSize6Tray
    { 1144, LIST(zdmMPInputTray)},           // wdmFreeSize7Tray
    { 1148, LIST(zdmMPInputTray)},           // wdmFreeSize8Tray
    { 1152, LIST(zdmMPInputTray)},           // wdmFreeSize9Tray
    { 1156, LIST(zdmMPInputTray)},           // 120: wdmFreeSize10Tray
    {  133, LIST(zdmColorMatchingMode)},     // zdmColorMatchingMode
    {  961, LIST(zdmColorMatchingMode)},     // wdmColorMatchingText
    {  962, LIST(zdmColorMatchingMode)},     // wdmColorMatchingLine
    {  963, LIST(zdmColorMatchingMode)},     // wdmColorMatchingImage
    {  134, LIST(zdmColorMode)},             // 125: zdmColorMode
    {  137, LIST(zdmDitherType)},            // zdmDitherType
    {  152, LIST(zdmDstResolutionBoth)},     // zdmDstResolutionBoth
    {  444, LIST(zdmDstResolutionBoth)},     // zdmHiddenDstResolutionBoth
    {10434, LIST(zdmDstResolutionBoth)},     // zdmLockDstResolutionBoth
    {  169, LIST(zdmLanguageID)},            // 130: zdmLanguageID
    {  170, LIST(zdmLanguageID)},            // zdmDspLanguageID
    {  173, LIST(zdmExtPrintArea)},          // zdmExtPrintArea
    {  177, LIST(zdmPrintMacro)},            // zdmPrintMacro
    {  178, LIST(zdmBalanceMacro)},          // zdmBalanceMacro
    {  179, LIST(zdmUserPrintMacro)},        // 135: zdmUserPrintMacro
    {  180, LIST(zdmTTFont)},                // zdmTTFont
    {  201, LIST(zdmEmulation)},             // zdmEmulation
    {  209, LIST(zdmPrnMethod)},             // zdmPrnMethod
    {  522, LIST(zdmPrnMethod)},             // zdmCopyProtectTileMask
    {  689, LIST(zdmPrnMethod)},             // 140: zdmLockPrnMethod
    { 1023, LIST(zdmPrnMethod)},             // wdmWmTextPattern
    { 1024, LIST(zdmPrnMethod)},             // wdmWmTilePattern
    { 1030, LIST(zdmPrnMethod)},             // wdmWmTileMask
    { 1110, LIST(zdmPrnMethod)},             // wdmCopyProtectTileMask
    {  227, LIST(zdmLoadShare)},             // 145: zdmLoadShare
    {  343, LIST(zdmPaperFreeSizeOrient)},   // zdmPaperFreeSizeOrient
    {  347, LIST(zdmPaperFreeSizeOrient)},   // zdmPrintFreeSizeOrient
    {  410, LIST(zdmPaperFreeSizeOrient)},   // zdmReverseCoverType
    {  602, LIST(zdmPaperFreeSizeOrient)},   // zdmRotationMode
    {  680, LIST(zdmPaperFreeSizeOrient)},   // 150: zdmBookLayout
    {  919, LIST(zdmPaperFreeSizeOrient)},   // wdmFreeSizeOrient
    {  924, LIST(zdmPaperFreeSizeOrient)},   // wdmSrcFreeSizeOrient
    { 1121, LIST(zdmPaperFreeSizeOrient)},   // wdmFreeSize1Orient
    { 1125, LIST(zdmPaperFreeSizeOrient)},   // wdmFreeSize2Orient
    { 1129, LIST(zdmPaperFreeSizeOrient)},   // 155: wdmFreeSize3Orient
    { 1133, LIST(zdmPaperFreeSizeOrient)},   // wdmFreeSize4Orient
    { 1137, LIST(zdmPaperFreeSizeOrient)},   // wdmFreeSize5Orient
    { 1141, LIST(zdmPaperFreeSizeOrient)},   // wdmFreeSize6Orient
    { 1145, LIST(zdmPaperFreeSizeOrient)},   // wdmFreeSize7Orient
    { 1149, LIST(zdmPaperFreeSizeOrient)},   // 160: wdmFreeSize8Orient
    { 1153, LIST(zdmPaperFreeSizeOrient)},   // wdmFreeSize9Orient
    { 1157, LIST(zdmPaperFreeSizeOrient)},   // wdmFreeSize10Orient
    { 1162, LIST(zdmPaperFreeSizeOrient)},   // wdmImageFormOrient
    { 1163, LIST(zdmPaperFreeSizeOrient)},   // wdmPaperFreeSizeOrient2
    { 1164, LIST(zdmPaperFreeSizeOrient)},   // 165: wdmPaperFreeSizeOrient3
    { 1165, LIST(zdmPaperFreeSizeOrient)},   // wdmPrintFreeSizeOrient2
    { 1166, LIST(zdmPaperFreeSizeOrient)},   // wdmPrintFreeSizeOrient3
    { 1167, LIST(zdmPaperFreeSizeOrient)},   // wdmFreeSizeOrient2
    { 1168, LIST(zdmPaperFreeSizeOrient)},   // wdmFreeSizeOrient3
    {  512, LIST(zdmCopyProtectColor)},      // 170: zdmCopyProtectColor
    {  947, LIST(zdmCopyProtectColor)},      // wdmWmColor
    { 1025, LIST(zdmCopyProtectColor)},      // wdmWmTileColor
    { 1032, LIST(zdmCopyProtectColor)},      // wdmWmSecretPattern
    {  523, LIST(zdmCopyProtectPosi)},       // zdmCopyProtectPosi
    {  939, LIST(zdmCopyProtectPosi)},       // 175: wdmWmPosi
    {  603, LIST(zdmTonerSaveDensityType)},  // zdmTonerSaveDensityType
    { 1158, LIST(zdmTonerSaveDensityType)},  // wdmTonerSaveDensityType
    {  611, LIST(zdmPaperFitType)},          // zdmPaperFitType
    {  685, LIST(zdmPaperFitType)},          // zdmIntPrint
    {  687, LIST(zdmPaperFitType)},          // 180: zdmGroupMediaType
    {  612, LIST(zdmSpoolType)},             // zdmSpoolType
    {  679, LIST(zdmSpoolType)},             // zdmNupLayout
    {  688, LIST(zdmSpoolType)},             // zdmPrintMode
    {  690, LIST(zdmCornerPosi)},            // zdmCornerPosi
    {  693, LIST(zdmFoldingType)},           // 185: zdmFoldingType
    {  694, LIST(zdmFoldingType)},           // zdmFoldingLongFanType
    {10175, LIST(zdmTray1Paper)},            // zdmTray1Paper
    {10176, LIST(zdmTray1Paper)},            // zdmTray2Paper
    {10177, LIST(zdmTray1Paper)},            // zdmTray3Paper
    {10178, LIST(zdmTray1Paper)},            // 190: zdmTray4Paper
    {10179, LIST(zdmTray1Paper)},            // zdmTray5Paper
    {10180, LIST(zdmTray1Paper)},            // zdmTray6Paper
    {10181, LIST(zdmTray1Paper)},            // zdmTray7Paper
    {10182, LIST(zdmTray1Paper)},            // zdmTray8Paper
    {10183, LIST(zdmTray1Paper)},            // 195: zdmTray9Paper
    {10184, LIST(zdmTray1Paper)},            // zdmTray10Paper
    {10185, LIST(zdmTray1Paper)},            // zdmTray11Paper
    {10186, LIST(zdmTray1Paper)},            // zdmTray12Paper
    {10187, LIST(zdmTray1Paper)},            // zdmTray13Paper
    {10188, LIST(zdmTray1Paper)},            // 200: zdmTray14Paper
    {10189, LIST(zdmTray1Paper)},            // zdmTray15Paper
    {10190, LIST(zdmTray1Paper)},            // zdmTray16Paper
    {10191, LIST(zdmTray1Paper)},            // zdmTray17Paper
    {10192, LIST(zdmTray1Paper)},            // zdmTray18Paper
    {10193, LIST(zdmTray1Paper)},            // 205: zdmTray19Paper
    {10194, LIST(zdmTray1Paper)},            // zdmTray20Paper
    {10195, LIST(zdmTray1Paper)},            // zdmTray21Paper
    {10196, LIST(zdmTray1Paper)},            // zdmTray22Paper
    {10197, LIST(zdmTray1Paper)},            // zdmTray23Paper
    {10198, LIST(zdmTray1Paper)},            // 210: zdmTray24Paper
    {10199, LIST(zdmTray1Paper)},            // zdmTray25PaperDUP
    {10200, LIST(zdmTray1Paper)},            // zdmTray26PaperLCT1
    {10201, LIST(zdmTray1Paper)},            // zdmTray27PaperLCT2
    {10202, LIST(zdmTray1Paper)},            // zdmTray28PaperManual
    {10203, LIST(zdmTray1Paper)},            // 215: zdmTray29PaperMulti
    {10204, LIST(zdmTray1Paper)},            // zdmTray30PaperExt1
    {10205, LIST(zdmTray1Paper)},            // zdmTray31PaperExt2
    {10206, LIST(zdmTray1Paper)},            // zdmTray32PaperExt3
    {10207, LIST(zdmTray1Media)},            // zdmTray1Media
    {10208, LIST(zdmTray1Media)},            // 220: zdmTray2Media
    {10209, LIST(zdmTray1Media)},            // zdmTray3Media
    {10210, LIST(zdmTray1Media)},            // zdmTray4Media
    {10211, LIST(zdmTray1Media)},            // zdmTray5Media
    {10212, LIST(zdmTray1Media)},            // zdmTray6Media
    {10213, LIST(zdmTray1Media)},            // 225: zdmTray7Media
    {10214, LIST(zdmTray1Media)},            // zdmTray8Media
    {10215, LIST(zdmTray1Media)},            // zdmTray9Media
    {10216, LIST(zdmTray1Media)},            // zdmTray10Media
    {10217, LIST(zdmTray1Media)},            // zdmTray11Media
    {10218, LIST(zdmTray1Media)},            // 230: zdmTray12Media
    {10219, LIST(zdmTray1Media)},            // zdmTray13Media
    {10220, LIST(zdmTray1Media)},            // zdmTray14Media
    {10221, LIST(zdmTray1Media)},            // zdmTray15Media
    {10222, LIST(zdmTray1Media)},            // zdmTray16Media
    {10223, LIST(zdmTray1Media)},            // 235: zdmTray17Media
    {10224, LIST(zdmTray1Media)},            // zdmTray18Media
    {10225, LIST(zdmTray1Media)},            // zdmTray19Media
    {10226, LIST(zdmTray1Media)},            // zdmTray20Media
    {10227, LIST(zdmTray1Media)},            // zdmTray21Media
    {10228, LIST(zdmTray1Media)},            // 240: zdmTray22Media
    {10229, LIST(zdmTray1Media)},            // zdmTray23Media
    {10230, LIST(zdmTray1Media)},            // zdmTray24Media
    {10231, LIST(zdmTray1Media)},            // zdmTray25MediaDUP
    {10232, LIST(zdmTray1Media)},            // zdmTray26MediaLCT1
    {10233, LIST(zdmTray1Media)},            // 245: zdmTray27MediaLCT2
    {10234, LIST(zdmTray1Media)},            // zdmTray28MediaManual
    {10235, LIST(zdmTray1Media)},            // zdmTray29MediaMulti
    {10236, LIST(zdmTray1Media)},            // zdmTray30MediaExt1
    {10237, LIST(zdmTray1Media)},            // zdmTray31MediaExt2
    {10238, LIST(zdmTray1Media)},            // 250: zdmTray32MediaExt3
    {  935, LIST(wdmWmOpaque)},              // wdmWmOpaque
    {  964, LIST(wdmColorModeText)},         // wdmColorModeText
    {  965, LIST(wdmColorModeText)},         // wdmColorModeLine
    {  966, LIST(wdmColorModeText)},         // wdmColorModeImage
    {  967, LIST(wdmDitherTypeText)},        // 255: wdmDitherTypeText
    {  968, LIST(wdmDitherTypeText)},        // wdmDitherTypeLine
    {  969, LIST(wdmDitherTypeText)},        // wdmDitherTypeImage
    { 1018, LIST(wdmBuiltInFunc)},           // wdmBuiltInFunc
    {    0, 0, nullptr},
};
#undef LIST

// Value groups 0-12, each in the row form of the value lists, and the end row.

// group 0: 1, 17, 20
static constexpr INT kGroup0[] = {
     1, 17, 20,
};

// group 1: 2, 3, 18, 19, 21, 22
static constexpr INT kGroup1[] = {
     2,  3, 18, 19, 21, 22,
};

// group 2: 10004-10009
static constexpr INT kGroup2[] = {
    10004, 10005, 10006, 10007, 10008, 10009,
};

// group 3: 1-5
static constexpr INT kGroup3[] = {
    1, 2, 3, 4, 5,
};

// group 4: 1-5
static constexpr INT kGroup4[] = {
    1, 2, 3, 4, 5,
};

// group 5: 10001-10011, 10354, 10355
static constexpr INT kGroup5[] = {
    10001, 10002, 10003, 10004, 10005, 10006, 10007, 10008, 10009, 10010, 10011, 10354,
    10355,
};

// group 6: 10014-10045
static constexpr INT kGroup6[] = {
    10014, 10015, 10016, 10017, 10018, 10019, 10020, 10021, 10022, 10023, 10024, 10025,
    10026, 10027, 10028, 10029, 10030, 10031, 10032, 10033, 10034, 10035, 10036, 10037,
    10038, 10039, 10040, 10041, 10042, 10043, 10044, 10045,
};

// group 7: 10046-10109, 10290-10353
static constexpr INT kGroup7[] = {
    10046, 10047, 10048, 10049, 10050, 10051, 10052, 10053, 10054, 10055, 10056, 10057,
    10058, 10059, 10060, 10061, 10062, 10063, 10064, 10065, 10066, 10067, 10068, 10069,
    10070, 10071, 10072, 10073, 10074, 10075, 10076, 10077, 10078, 10079, 10080, 10081,
    10082, 10083, 10084, 10085, 10086, 10087, 10088, 10089, 10090, 10091, 10092, 10093,
    10094, 10095, 10096, 10097, 10098, 10099, 10100, 10101, 10102, 10103, 10104, 10105,
    10106, 10107, 10108, 10109, 10290, 10291, 10292, 10293, 10294, 10295, 10296, 10297,
    10298, 10299, 10300, 10301, 10302, 10303, 10304, 10305, 10306, 10307, 10308, 10309,
    10310, 10311, 10312, 10313, 10314, 10315, 10316, 10317, 10318, 10319, 10320, 10321,
    10322, 10323, 10324, 10325, 10326, 10327, 10328, 10329, 10330, 10331, 10332, 10333,
    10334, 10335, 10336, 10337, 10338, 10339, 10340, 10341, 10342, 10343, 10344, 10345,
    10346, 10347, 10348, 10349, 10350, 10351, 10352, 10353,
};

// group 8: 10111-10174
static constexpr INT kGroup8[] = {
    10111, 10112, 10113, 10114, 10115, 10116, 10117, 10118, 10119, 10120, 10121, 10122,
    10123, 10124, 10125, 10126, 10127, 10128, 10129, 10130, 10131, 10132, 10133, 10134,
    10135, 10136, 10137, 10138, 10139, 10140, 10141, 10142, 10143, 10144, 10145, 10146,
    10147, 10148, 10149, 10150, 10151, 10152, 10153, 10154, 10155, 10156, 10157, 10158,
    10159, 10160, 10161, 10162, 10163, 10164, 10165, 10166, 10167, 10168, 10169, 10170,
    10171, 10172, 10173, 10174,
};

// group 9: 18, 19
static constexpr INT kGroup9[] = {
    18, 19,
};

// group 10: 21, 22
static constexpr INT kGroup10[] = {
    21, 22,
};

// group 11: 17
static constexpr INT kGroup11[] = {
    17,
};

// group 12: 20
static constexpr INT kGroup12[] = {
    20,
};

// The position of a row is the group number, so rows must stay in order and a new group goes just
// before the end row. Each row carries the same VALUE_GROUP_ITEM id, so the id can't tell one
// group from another. Groups may overlap: 20 is in groups 0 and 12, 10004 is in groups 2 and 5,
// and groups 3 and 4 both hold 1 to 5. A value therefore doesn't identify a single group, and a
// caller has to name the group it means.
static constexpr ItemValueList kValueGroups[] = {
    {VALUE_GROUP_ITEM, std::size(kGroup0),  kGroup0},
    {VALUE_GROUP_ITEM, std::size(kGroup1),  kGroup1},
    {VALUE_GROUP_ITEM, std::size(kGroup2),  kGroup2},
    {VALUE_GROUP_ITEM, std::size(kGroup3),  kGroup3},
    {VALUE_GROUP_ITEM, std::size(kGroup4),  kGroup4},
    {VALUE_GROUP_ITEM, std::size(kGroup5),  kGroup5},
    {VALUE_GROUP_ITEM, std::size(kGroup6),  kGroup6},
    {VALUE_GROUP_ITEM, std::size(kGroup7),  kGroup7},
    {VALUE_GROUP_ITEM, std::size(kGroup8),  kGroup8},
    {VALUE_GROUP_ITEM, std::size(kGroup9),  kGroup9},
    {VALUE_GROUP_ITEM, std::size(kGroup10), kGroup10},
    {VALUE_GROUP_ITEM, std::size(kGroup11), kGroup11},
    {VALUE_GROUP_ITEM, std::size(kGroup12), kGroup12},
    {VALUE_GROUP_ITEM, 0, nullptr},
};

// Number of real rows, without the end row, which makes it also the index of the end row: the real
// rows are 0 to 258 and row 259 is the terminator. It is written as a plain number instead of
// being worked out from the array, so that the assertions below have something independent to
// compare with. A row lost or added by accident then stops the build, and a deliberate change to
// the table has to change this number too.
constexpr size_t kItemValueListRows = 259;
// Number of groups without the end row, so groups 0 to 12 are real and index 13 is the end row.
// The assertions below tie it both to the size of the array and to VALUE_GROUP_COUNT from the
// header, which is the limit ValueGroupGet applies to its argument.
constexpr size_t kValueGroupRows = 13;

// Every row's values ascend strictly, so no value is listed twice.
constexpr bool ValuesAscend(const ItemValueList *rows, size_t count) {
  // The inner loop starts at 1 and compares each value with the one before it. Starting there
  // keeps the index i - 1 from wrapping below zero, and it means a row with no values or one
  // value, such as group 11 with only 17, passes without a comparison. For 0, 1, 2, 4 the pairs
  // are 0 and 1, 1 and 2, 2 and 4: gaps are fine, but an equal or smaller neighbour fails the row.
  // Values are compared only inside a row, never between rows, so shared and overlapping sets
  // don't matter here.
  for (size_t r = 0; r < count; r++)
    for (DWORD i = 1; i < rows[r].count; i++)
      if (rows[r].values[i] <= rows[r].values[i - 1]) return false;
  // Reached only when no neighbouring pair was out of order. Since the order carries over from
  // pair to pair, checking neighbours is enough to prove that a whole row has no repeats, even
  // ones far apart. A count of zero rows also ends here and gives true.
  return true;
}

// No item has two rows and no row but the last has item 0.
constexpr bool ItemIdsUnique(const ItemValueList *rows, size_t count) {
  // Takes each row in turn and compares it with the rows before it. The rows are grouped by value
  // set and not sorted by id, so a repeated id could be anywhere and looking at neighbours would
  // not find it. The work grows with the square of the row count, about 33,000 comparisons for 259
  // rows, but it is spent by the compiler and not at run time.
  for (size_t r = 0; r < count; r++) {
    // Id 0 is the mark that ends the walk in ItemValueListFind. If a row in the middle had it, the
    // rows after it could never be found: with 0 in row 20, the items in rows 21 to 258 would look
    // as if they had no list at all. The count passed in must therefore leave out the end row, or
    // this test would fail on it.
    if (rows[r].itemId == 0) return false;
    // Stopping at s < r compares each pair once and never compares a row with itself, which would
    // always match. For the first row the loop doesn't run. For the third row, item 14 is compared
    // with items 8 and 13. A repeated id has to be refused because the lookup returns the first
    // match, so the second row would be silently ignored.
    for (size_t s = 0; s < r; s++)
      if (rows[s].itemId == rows[r].itemId) return false;
  }
  // Reached when no id was 0 and no two rows shared an id, which means that ItemValueListFind has
  // at most one row to return for an item and that the order of the rows can't change its answer.
  return true;
}

// The extra one is the end row: 259 item rows plus the terminator make 260 entries. This check
// comes first because the ones after it use kItemValueListRows as an index and as a row count, and
// both uses depend on it matching the array.
static_assert(std::size(kItemValueLists) == kItemValueListRows + 1);
// The lookup has no row count to stop it, only an id of 0, so the last entry must have that id.
// Without it a search for an unknown item would run past the end of the array. Together with the
// size check above, this shows that the terminator is the very last entry.
static_assert(kItemValueLists[kItemValueListRows].itemId == 0);
// Only the real rows are passed, since the end row has id 0 and would be refused. The value groups
// get no such check, and could not pass it, because their rows all repeat VALUE_GROUP_ITEM.
static_assert(ItemIdsUnique(kItemValueLists, kItemValueListRows));
// Checks each item row through its pointer, so a set shared by several items is checked once for
// each of them. The longest is the set of item 1018, with 2043 values. The searches below compare
// every value in turn and would still work on unsorted rows, so this guards the form of the
// generated data and not the search itself.
static_assert(ValuesAscend(kItemValueLists, kItemValueListRows));
// Thirteen groups and the end row make 14 entries. As with the item table, the size has to be
// settled before kValueGroupRows can be used as the index of the end row in the checks that
// follow.
static_assert(std::size(kValueGroups) == kValueGroupRows + 1);
// VALUE_GROUP_COUNT comes from the header and is the bound that ValueGroupGet tests, while the
// rows are defined here. If the header's number were larger than the table, a group number could
// pass the test and reach the end row or memory beyond the array. If it were smaller, the last
// groups could not be reached. Adding or removing a group therefore means changing both numbers
// together.
static_assert(kValueGroupRows == VALUE_GROUP_COUNT);
// The end row is recognised by its count, because its id is the same VALUE_GROUP_ITEM that the
// real groups carry and so can't mark the end as id 0 does in the item table. A count of 0 also
// means that its null values pointer is never followed by a loop that respects the count.
static_assert(kValueGroups[kValueGroupRows].count == 0);
// The end row is left out, though it would pass, as a row without values has nothing to compare.
// Only the order inside each group is checked. Values shared between groups, such as 18 and 19 in
// groups 1 and 9, are allowed.
static_assert(ValuesAscend(kValueGroups, kValueGroupRows));

}  // namespace

// Returns the row of an item, or null when the item has none. The row belongs to the constant
// table in this file and lives as long as the program, so a caller may keep the pointer but must
// not free it or write through it. Several items can have rows that point at the same values
// array, so comparing the values pointers doesn't tell items apart; the itemId field does.
const ItemValueList *ItemValueListFind(WORD itemId) {
  // Walks from the first row to the end row, since the rows aren't sorted by id and a binary
  // search would miss items. For item 17 it passes 8, 13 and 14 and returns the fourth row; for an
  // unknown item it looks at all 259. The end test comes before the comparison, so asking for item
  // 0 finds nothing instead of returning the end row. The cast compares ids at the width of the
  // argument, and loses nothing because the largest id in the table is 10434.
  for (const ItemValueList *row = kItemValueLists; row->itemId != 0; row++)
    if ((WORD)row->itemId == itemId) return row;
  // The end row was reached, so the item has no list here. Null keeps this apart from a list that
  // exists but lacks a value, a difference that is lost once the result goes through
  // ValueListContains.
  return nullptr;
}

// Tells whether a value is in a row, and works for rows of either table because both have the same
// form. It uses only the count and the values, never the item id. The match is exact: ranges in
// the comments above the arrays are written out in full in the data, so a number in a gap is not
// accepted. For example, 516 is missing from the dmPaperSize set although 515 and 517 are there.
BOOL ValueListContains(const ItemValueList *list, INT value) {
  // A null list counts as a list without values. Both lookups in this file return null when they
  // find nothing, and their callers here pass that result straight in without testing it, so
  // removing this line would make an unknown item or a group number out of range read through a
  // null pointer.
  if (!list) return FALSE;
  // The count alone ends the loop, because the arrays have no end marker; 0 is a real value in
  // many sets and could not serve as one. With a count of 0 the values pointer isn't read, so a
  // null pointer there does no harm. The scan stops at the first match and otherwise goes through
  // the whole row, at worst 2043 values for item 1018. It doesn't use the ascending order to stop
  // early.
  for (DWORD i = 0; i < list->count; i++)
    if (list->values[i] == value) return TRUE;
  // Covers three cases that the caller can't tell apart from the result alone: a null list, which
  // returns earlier with the same answer, a list with no values, and a list that doesn't hold the
  // value. No row holds a negative number, so a negative value also ends here.
  return FALSE;
}

// Answers in one call whether an item may take a value according to the fixed table. Item 935 has
// the values 0, 1, 2 and 4, so 4 gives TRUE and 3 gives FALSE. An item without a row gives FALSE
// for every value, which means "not listed" and not "forbidden by a list". A caller that must
// treat items without a list differently has to call ItemValueListFind first and test for null.
// The function doesn't look at any model description, so choosing between that and this table is
// left to the caller.
BOOL ItemIsAllowedValue(WORD itemId, INT value) {
  // The row found for the item goes directly into the search, null included. The table is walked
  // again on each call, so code that tests many values of one item can call ItemValueListFind once
  // and then ValueListContains for each value, with the same results.
  return ValueListContains(ItemValueListFind(itemId), value);
}

// Group numbers start at 0 and are positions in kValueGroups, so a group is reached directly and
// not by a search. The returned row is part of the constant table and stays valid for the whole
// run; the caller doesn't own it. Its itemId is VALUE_GROUP_ITEM whatever the number was, so a
// caller that needs the group number later must keep it itself.
const ItemValueList *ValueGroupGet(INT n) {
  // Both ends need a test because n is signed: a negative number would index in front of the
  // array. The upper test uses >= so that 13, the position of the end row, is refused as well and
  // a caller never receives the terminator as if it were a group. The numbers accepted are 0 to
  // 12, which the assertion on VALUE_GROUP_COUNT keeps equal to the real rows.
  if (n < 0 || n >= VALUE_GROUP_COUNT) return nullptr;
  // Gives the address of the row in the table, not a copy, so two calls with the same number
  // return the same pointer. After the range test above, the row has a values array that isn't
  // null and at least one value.
  return &kValueGroups[n];
}

// The group counterpart of ItemIsAllowedValue: it looks the group up by number and searches its
// values. The value 20 is in group 0, which holds 1, 17 and 20, but not in group 1, so the answers
// are TRUE and FALSE. In group 5 the values jump from 10011 to 10354, so 10012 gives FALSE. A
// number outside 0 to 12 gives a null row and so FALSE, the same answer as for a value that the
// group doesn't hold.
BOOL ValueGroupContains(INT n, INT value) { return ValueListContains(ValueGroupGet(n), value); }
