// The administrator-lock command table: each built-in function code of item 1018 wdmBuiltInFunc
// from 10000 on with the item it resets to its value in the administrator's lock-default
// devmode. A code named "BF_" and an item's name resets that item; a code naming bit n of a flag
// word ("BF_zdmFuncSelect_4") resets the item that holds that bit (the item of the word's name,
// area and offset whose kind is bit n). Codes of reserved bits and fields, which no item holds,
// have no row: the command does nothing and answers 0. The rows follow the value symbols and
// the item table; the test checks them against both.
#include "core/catalogue/admin_lock_commands.h"

#include <iterator>

namespace {

constexpr AdminLockCommandPair kAdminLockCommands[] = {
    {10000,    35},  // zdmMachineID
    {10001,    36},  // zdmUIModeChange
    {10002,    37},  // zdmPresetNo
    {10003,    38},  // zdmDstResolutionW
    {10004,    39},  // zdmDstResolutionH
    {10005,    40},  // zdmSrcPaperLengthDot
    {10006,    41},  // zdmSrcPaperWidthDot
    {10007,    42},  // zdmSrcPaperPrnLengthDot
    {10008,    43},  // zdmSrcPaperPrnWidthDot
    {10009,    44},  // zdmSrcXOffset
    {10010,    45},  // zdmSrcYOffset
    {10011,    46},  // zdmOutPaperSize
    {10012,    47},  // zdmDstPaperLengthDot
    {10013,    48},  // zdmDstPaperWidthDot
    {10014,    49},  // zdmDstPaperPrnLengthDot
    {10015,    50},  // zdmDstPaperPrnWidthDot
    {10016,    51},  // zdmDstXOffset
    {10017,    52},  // zdmDstYOffset
    {10018,    53},  // zdmOutputTrayID
    {10019,    54},  // zdmMediaType
    {10020,    55},  // zdmFuncSelectScale (bit 0 of zdmFuncSelect)
    {10021,    56},  // zdmFuncSelectNup (bit 1 of zdmFuncSelect)
    {10022,    57},  // zdmFuncSelectPoster (bit 2 of zdmFuncSelect)
    {10023,    58},  // zdmFuncSelectDuplex (bit 3 of zdmFuncSelect)
    {10024,    59},  // zdmFuncSelectBooklet (bit 4 of zdmFuncSelect)
    {10025,    60},  // zdmFuncSelectWaterMark (bit 5 of zdmFuncSelect)
    {10026,    61},  // zdmFuncSelectSort (bit 6 of zdmFuncSelect)
    {10027,    62},  // zdmFuncSelectPunch (bit 7 of zdmFuncSelect)
    {10028,    63},  // zdmFuncSelectStaple (bit 8 of zdmFuncSelect)
    {10029,    64},  // zdmFuncSelectMark (bit 9 of zdmFuncSelect)
    {10030,    65},  // zdmFuncSelectCover (bit 10 of zdmFuncSelect)
    {10031,    66},  // zdmFuncSelectBack (bit 11 of zdmFuncSelect)
    {10032,    67},  // zdmFuncSelectMargin (bit 12 of zdmFuncSelect)
    {10033,    68},  // zdmFuncSelectTonerSave (bit 13 of zdmFuncSelect)
    {10034,    69},  // zdmFuncSelectChapter (bit 14 of zdmFuncSelect)
    {10035,    70},  // zdmFuncSelectReverseCover (bit 15 of zdmFuncSelect)
    {10036,    71},  // zdmFuncSelectPrinterStamp (bit 16 of zdmFuncSelect)
    {10037,    72},  // zdmFuncSelectPanelPriority (bit 17 of zdmFuncSelect)
    {10038,    73},  // zdmFuncSelectMasterMakeandPrint (bit 18 of zdmFuncSelect)
    {10039,    74},  // zdmFuncSelectSort_2 (bit 19 of zdmFuncSelect)
    {10040,    75},  // zdmFuncSelectClassify (bit 20 of zdmFuncSelect)
    {10041,    76},  // zdmFuncSelectSkipFeed (bit 21 of zdmFuncSelect)
    {10042,    77},  // zdmFuncSelectMasterCut (bit 22 of zdmFuncSelect)
    {10043,    78},  // zdmFuncSelectFold (bit 23 of zdmFuncSelect)
    {10044,    79},  // zdmFuncSelectCopyProtect (bit 24 of zdmFuncSelect)
    {10045,    80},  // zdmFuncSelectMarginOverlap (bit 25 of zdmFuncSelect)
    {10046,    81},  // zdmFuncSelectCrops (bit 26 of zdmFuncSelect)
    {10047,    82},  // zdmFuncSelectCropsFirst (bit 27 of zdmFuncSelect)
    {10048,    83},  // zdmFuncSelectPrintPauseMode (bit 28 of zdmFuncSelect)
    {10049,    84},  // zdmFuncSelectCardAuthentication (bit 29 of zdmFuncSelect)
    {10050,    85},  // zdmFuncSelectFreeShortOver (bit 30 of zdmFuncSelect)
    {10051,    86},  // zdmFuncSelectReserve1 (bit 31 of zdmFuncSelect)
    {10052,    87},  // zdmScaleType
    {10053,    88},  // zdmScaleCentering
    {10054,    89},  // zdmScaleH
    {10055,    90},  // zdmScaleV
    {10056,    91},  // zdmNUPPOSTKind
    {10057,    92},  // zdmNUPType
    {10058,    93},  // zdmNUPLine
    {10059,    94},  // zdmDuplexType
    {10060,    95},  // zdmShiftDir
    {10061,    96},  // zdmShiftMarginX
    {10062,    97},  // zdmShiftMarginY
    {10063,    98},  // zdmMarginOdd
    {10064,    99},  // zdmMarginEven
    {10065,   100},  // zdmHFFuncSelectDate (bit 0 of zdmHFFuncSelect)
    {10066,   101},  // zdmHFFuncSelectPage (bit 1 of zdmHFFuncSelect)
    {10067,   102},  // zdmHFFuncSelectString (bit 2 of zdmHFFuncSelect)
    {10068,   103},  // zdmHFFuncSelectOrder (bit 3 of zdmHFFuncSelect)
    {10069,   104},  // zdmHFFuncSelect4 (bit 4 of zdmHFFuncSelect)
    {10070,   105},  // zdmHFFuncSelect5 (bit 5 of zdmHFFuncSelect)
    {10071,   106},  // zdmHFFuncSelect6 (bit 6 of zdmHFFuncSelect)
    {10072,   107},  // zdmHFFuncSelect7 (bit 7 of zdmHFFuncSelect)
    {10073,   108},  // zdmHFDatePosi
    {10074,   109},  // zdmHFDateForm
    {10075,   110},  // zdmHFPagePosi
    {10076,   111},  // zdmHFPageForm
    {10077,   112},  // zdmHFStrPosi
    {10078,   113},  // zdmHFStrForm
    {10079,   114},  // zdmHFString
    {10080,   115},  // zdmHFFontName
    {10081,   116},  // zdmHFFontPoint
    {10082,   117},  // zdmWmKind
    {10083,   118},  // zdmWmID
    {10084,   119},  // zdmSortType
    {10085,   120},  // zdmPunchType
    {10086,   121},  // zdmStapleType
    {10087,   122},  // zdmMarkPaperType
    {10088,   123},  // zdmMPInputTray
    {10089,   124},  // zdmCoverType
    {10090,   125},  // zdmCoverInputTray
    {10091,   126},  // zdmBackCoverType
    {10092,   127},  // zdmBackCoverInputTray
    {10093,   128},  // zdmAdjustMode
    {10094,   129},  // zdmAdjustObject
    {10095,   130},  // zdmColorMatching
    {10096,   131},  // zdmICMType
    {10097,   132},  // zdmICMIntent
    {10098,   133},  // zdmColorMatchingMode
    {10099,   134},  // zdmColorMode
    {10100,   135},  // zdmCharBlack
    {10101,   136},  // zdmAutoCorrectPhoto
    {10102,   137},  // zdmDitherType
    {10103,   138},  // zdmBrightness
    {10104,   139},  // zdmContrast
    {10105,   140},  // zdmSaturation
    {10106,   141},  // zdmColorBalanceR
    {10107,   142},  // zdmColorBalanceG
    {10108,   143},  // zdmColorBalanceB
    {10109,   144},  // zdmPlaneUseCMYKCyan (bit 0 of zdmPlaneUseCMYK)
    {10110,   145},  // zdmPlaneUseCMYKMagenta (bit 1 of zdmPlaneUseCMYK)
    {10111,   146},  // zdmPlaneUseCMYKYellow (bit 2 of zdmPlaneUseCMYK)
    {10112,   147},  // zdmPlaneUseCMYKBlack (bit 3 of zdmPlaneUseCMYK)
    {10113,   148},  // zdmPlaneUseCMYK4 (bit 4 of zdmPlaneUseCMYK)
    {10114,   149},  // zdmPlaneUseCMYK5 (bit 5 of zdmPlaneUseCMYK)
    {10115,   150},  // zdmPlaneUseCMYK6 (bit 6 of zdmPlaneUseCMYK)
    {10116,   151},  // zdmPlaneUseCMYK7 (bit 7 of zdmPlaneUseCMYK)
    {10117,   152},  // zdmDstResolutionBoth
    {10118,   153},  // zdmQualityFunc168Line (bit 0 of zdmQualityFunc)
    {10119,   154},  // zdmQualityFuncEcoColor (bit 1 of zdmQualityFunc)
    {10120,   155},  // zdmQualityFuncDitherED (bit 2 of zdmQualityFunc)
    {10121,   156},  // zdmQualityFunc3 (bit 3 of zdmQualityFunc)
    {10122,   157},  // zdmQualityFunc4 (bit 4 of zdmQualityFunc)
    {10123,   158},  // zdmQualityFunc5 (bit 5 of zdmQualityFunc)
    {10124,   159},  // zdmQualityFuncPlainsys (bit 6 of zdmQualityFunc)
    {10125,   160},  // zdmQualityFuncTextQuality (bit 7 of zdmQualityFunc)
    {10126,   161},  // zdmQualityFuncJaggy (bit 8 of zdmQualityFunc)
    {10127,   162},  // zdmQualityFuncCMOST (bit 9 of zdmQualityFunc)
    {10128,   163},  // zdmQualityFuncColorRevision (bit 10 of zdmQualityFunc)
    {10129,   164},  // zdmQualityFuncEnhanceBOLD (bit 11 of zdmQualityFunc)
    {10130,   165},  // zdmQualityFuncDstResolutionBoth (bit 12 of zdmQualityFunc)
    {10131,   166},  // zdmQualityFuncTextBitmapSupport (bit 13 of zdmQualityFunc)
    {10132,   167},  // zdmQualityFuncTextBitmap (bit 14 of zdmQualityFunc)
    {10133,   168},  // zdmQualityFuncReducedToneLevel (bit 15 of zdmQualityFunc)
    {10134,   169},  // zdmLanguageID
    {10135,   170},  // zdmDspLanguageID
    {10136,   171},  // zdmDspUnit
    {10137,   172},  // zdmLocaleID
    {10138,   173},  // zdmExtPrintArea
    {10139,   174},  // zdmImagePrint
    {10140,   175},  // zdmColorProcess
    {10141,   176},  // zdmUseUserMacro
    {10142,   177},  // zdmPrintMacro
    {10143,   178},  // zdmBalanceMacro
    {10144,   179},  // zdmUserPrintMacro
    {10145,   180},  // zdmTTFont
    {10146,   181},  // zdmResBorder
    {10147,   182},  // zdmSmoothing
    {10148,   183},  // zdmExtOutputDirection (bit 0 of zdmExtOutput)
    {10149,   184},  // zdmExtOutputOrderly (bit 1 of zdmExtOutput)
    {10150,   185},  // zdmExtOutputPaperFace (bit 2 of zdmExtOutput)
    {10151,   186},  // zdmExtOutputForceOut (bit 3 of zdmExtOutput)
    {10152,   187},  // zdmExtOutputWhitePaper (bit 4 of zdmExtOutput)
    {10153,   188},  // zdmExtOutputReversal (bit 5 of zdmExtOutput)
    {10154,   189},  // zdmExtOutputMirror (bit 6 of zdmExtOutput)
    {10155,   190},  // zdmExtOutputAutoTrayChange (bit 7 of zdmExtOutput)
    {10156,   191},  // zdmExtOutputJamRecovery (bit 8 of zdmExtOutput)
    {10157,   192},  // zdmExtOutputAplSort (bit 9 of zdmExtOutput)
    {10158,   193},  // zdmExtOutputEMFSpool (bit 10 of zdmExtOutput)
    {10159,   194},  // zdmExtOutputPaperRotation (bit 11 of zdmExtOutput)
    {10160,   195},  // zdmExtOutputShiftPrint (bit 12 of zdmExtOutput)
    {10161,   196},  // zdmExtOutputprinterSide (bit 13 of zdmExtOutput)
    {10162,   197},  // zdmExtOutputIndexRotation (bit 14 of zdmExtOutput)
    {10163,   198},  // zdmExtOutputFaceDown (bit 15 of zdmExtOutput)
    {10164,   199},  // zdmCosmeticLine
    {10165,   200},  // zdmTonerSave
    {10166,   201},  // zdmEmulation
    {10167,   202},  // zdmUserID
    {10168,   203},  // zdmUserCode
    {10169,   204},  // zdmOwnerName
    {10170,   205},  // zdmMergeFileName
    {10171,   206},  // zdmDocumentName
    {10172,   207},  // zdmJOBPassword
    {10173,   208},  // zdmStoredPassword
    {10174,   209},  // zdmPrnMethod
    {10175,   210},  // zdmTime
    {10176,   211},  // zdmActionSecurity (bit 0 of zdmAction)
    {10177,   212},  // zdmActionProof (bit 1 of zdmAction)
    {10178,   213},  // zdmActionStored (bit 2 of zdmAction)
    {10179,   214},  // zdmActionStoredPrn (bit 3 of zdmAction)
    {10180,   215},  // zdmActionMarge (bit 4 of zdmAction)
    {10181,   216},  // zdmActionRemote (bit 5 of zdmAction)
    {10182,   217},  // zdmActionOverlay (bit 6 of zdmAction)
    {10183,   218},  // zdmActionPause (bit 7 of zdmAction)
    {10184,   219},  // zdmActionSave (bit 8 of zdmAction)
    {10185,   220},  // zdmActionPrintAndSave (bit 9 of zdmAction)
    {10186,   221},  // zdmAction10 (bit 10 of zdmAction)
    {10187,   222},  // zdmAction11 (bit 11 of zdmAction)
    {10188,   223},  // zdmAction12 (bit 12 of zdmAction)
    {10189,   224},  // zdmAction13 (bit 13 of zdmAction)
    {10190,   225},  // zdmAction14 (bit 14 of zdmAction)
    {10191,   226},  // zdmAction15 (bit 15 of zdmAction)
    {10192,   227},  // zdmLoadShare
    {10193,   228},  // zdmRemotePrint
    {10194,   229},  // zdmAddressType
    {10195,   230},  // zdmAddrListSelectNo
    {10196,   231},  // zdmTelNo
    {10197,   232},  // zdmTelLine
    {10198,   233},  // zdmZEPTVer
    {10199,   234},  // zdmMachineTypeColor (bit 0 of zdmMachineType)
    {10200,   235},  // zdmMachineTypeFeed (bit 1 of zdmMachineType)
    {10201,   236},  // zdmMachineType2 (bit 2 of zdmMachineType)
    {10202,   237},  // zdmMachineType3 (bit 3 of zdmMachineType)
    {10203,   238},  // zdmMachineType4 (bit 4 of zdmMachineType)
    {10204,   239},  // zdmMachineType5 (bit 5 of zdmMachineType)
    {10205,   240},  // zdmMachineType6 (bit 6 of zdmMachineType)
    {10206,   241},  // zdmMachineType7 (bit 7 of zdmMachineType)
    {10207,   242},  // zdmDriverType
    {10208,   243},  // zdmAPIUseFlag
    {10209,   244},  // zdmInOptionSupportDuplex (bit 0 of zdmInOptionSupport)
    {10210,   245},  // zdmInOptionSupport1 (bit 1 of zdmInOptionSupport)
    {10211,   246},  // zdmInOptionSupport2Step (bit 2 of zdmInOptionSupport)
    {10212,   247},  // zdmInOptionSupport3Step (bit 3 of zdmInOptionSupport)
    {10213,   248},  // zdmInOptionSupportLCT1 (bit 4 of zdmInOptionSupport)
    {10214,   249},  // zdmInOptionSupportLCT2 (bit 5 of zdmInOptionSupport)
    {10215,   250},  // zdmInOptionSupportBank (bit 6 of zdmInOptionSupport)
    {10216,   251},  // zdmInOptionSupportManual (bit 7 of zdmInOptionSupport)
    {10217,   252},  // zdmInOptionSupportMulti (bit 8 of zdmInOptionSupport)
    {10218,   253},  // zdmInOptionSupport1Step (bit 9 of zdmInOptionSupport)
    {10219,   254},  // zdmInOptionSupportOption1 (bit 10 of zdmInOptionSupport)
    {10220,   255},  // zdmInOptionSupportOption2 (bit 11 of zdmInOptionSupport)
    {10221,   256},  // zdmInOptionSupportOption3 (bit 12 of zdmInOptionSupport)
    {10222,   257},  // zdmInOptionSupport13 (bit 13 of zdmInOptionSupport)
    {10223,   258},  // zdmInOptionSupport14 (bit 14 of zdmInOptionSupport)
    {10224,   259},  // zdmInOptionSupport15 (bit 15 of zdmInOptionSupport)
    {10225,   260},  // zdmInOptionSupportExSize1 (bit 16 of zdmInOptionSupport)
    {10226,   261},  // zdmInOptionSupportExSize2 (bit 17 of zdmInOptionSupport)
    {10227,   262},  // zdmInOptionSupportExSize3 (bit 18 of zdmInOptionSupport)
    {10228,   263},  // zdmInOptionSupportExSize4 (bit 19 of zdmInOptionSupport)
    {10229,   264},  // zdmInOptionSupportRoll (bit 20 of zdmInOptionSupport)
    {10230,   265},  // zdmInOptionSupportCut (bit 21 of zdmInOptionSupport)
    {10231,   266},  // zdmInOptionSupportSingle (bit 22 of zdmInOptionSupport)
    {10232,   267},  // zdmInOptionSupport23 (bit 23 of zdmInOptionSupport)
    {10233,   268},  // zdmInOptionSupport24 (bit 24 of zdmInOptionSupport)
    {10234,   269},  // zdmInOptionSupport25 (bit 25 of zdmInOptionSupport)
    {10235,   270},  // zdmInOptionSupport26 (bit 26 of zdmInOptionSupport)
    {10236,   271},  // zdmInOptionSupport27 (bit 27 of zdmInOptionSupport)
    {10237,   272},  // zdmInOptionSupport28 (bit 28 of zdmInOptionSupport)
    {10238,   273},  // zdmInOptionSupport29 (bit 29 of zdmInOptionSupport)
    {10239,   274},  // zdmInOptionSupport30 (bit 30 of zdmInOptionSupport)
    {10240,   275},  // zdmInOptionSupport31 (bit 31 of zdmInOptionSupport)
    {10241,   276},  // zdmOutOptionSupportSimple (bit 0 of zdmOutOptionSupport)
    {10242,   277},  // zdmOutOptionSupportOutside (bit 1 of zdmOutOptionSupport)
    {10243,   278},  // zdmOutOptionSupportMailbox1 (bit 2 of zdmOutOptionSupport)
    {10244,   279},  // zdmOutOptionSupportFin1000 (bit 3 of zdmOutOptionSupport)
    {10245,   280},  // zdmOutOptionSupportFin3000 (bit 4 of zdmOutOptionSupport)
    {10246,   281},  // zdmOutOptionSupport10Bin (bit 5 of zdmOutOptionSupport)
    {10247,   282},  // zdmOutOptionSupport15Bin (bit 6 of zdmOutOptionSupport)
    {10248,   283},  // zdmOutOptionSupport20Bin (bit 7 of zdmOutOptionSupport)
    {10249,   284},  // zdmOutOptionSupport30Bin (bit 8 of zdmOutOptionSupport)
    {10250,   285},  // zdmOutOptionSupport30BinR (bit 9 of zdmOutOptionSupport)
    {10251,   286},  // zdmOutOptionSupportUpperBin (bit 10 of zdmOutOptionSupport)
    {10252,   287},  // zdmOutOptionSupportMailbox2 (bit 11 of zdmOutOptionSupport)
    {10253,   288},  // zdmOutOptionSupportFin2000 (bit 12 of zdmOutOptionSupport)
    {10254,   289},  // zdmOutOptionSupportFinBF (bit 13 of zdmOutOptionSupport)
    {10255,   290},  // zdmOutOptionSupport14 (bit 14 of zdmOutOptionSupport)
    {10256,   291},  // zdmOutOptionSupport15 (bit 15 of zdmOutOptionSupport)
    {10257,   292},  // zdmOutOptionSupportRemote (bit 16 of zdmOutOptionSupport)
    {10258,   293},  // zdmOutOptionSupportCFUnit (bit 17 of zdmOutOptionSupport)
    {10259,   294},  // zdmOutOptionSupportCFTray (bit 18 of zdmOutOptionSupport)
    {10260,   295},  // zdmOutOptionSupportShiftTray (bit 19 of zdmOutOptionSupport)
    {10261,   296},  // zdmOutOptionSupportTelLine4 (bit 20 of zdmOutOptionSupport)
    {10262,   297},  // zdmOutOptionSupportTelLine31 (bit 21 of zdmOutOptionSupport)
    {10263,   298},  // zdmOutOptionSupportTelLine32 (bit 22 of zdmOutOptionSupport)
    {10264,   299},  // zdmOutOptionSupportTelLine33 (bit 23 of zdmOutOptionSupport)
    {10265,   300},  // zdmOutOptionSupportHDD (bit 24 of zdmOutOptionSupport)
    {10266,   301},  // zdmOutOptionSupportStaple (bit 25 of zdmOutOptionSupport)
    {10267,   302},  // zdmOutOptionSupportPunch (bit 26 of zdmOutOptionSupport)
    {10268,   303},  // zdmOutOptionSupportPunch2 (bit 27 of zdmOutOptionSupport)
    {10269,   304},  // zdmOutOptionSupportFin2000NA (bit 28 of zdmOutOptionSupport)
    {10270,   305},  // zdmOutOptionSupportFin2000EU (bit 29 of zdmOutOptionSupport)
    {10271,   306},  // zdmOutOptionSupportFin2000NE (bit 30 of zdmOutOptionSupport)
    {10272,   307},  // zdmOutOptionSupportFin2000NoPunch (bit 31 of zdmOutOptionSupport)
    {10273,   308},  // zdmOutOption2SupportFin3000NA2 (bit 0 of zdmOutOption2Support)
    {10274,   309},  // zdmOutOption2SupportFin3000EU2 (bit 1 of zdmOutOption2Support)
    {10275,   310},  // zdmOutOption2SupportFin3000NA3 (bit 2 of zdmOutOption2Support)
    {10276,   311},  // zdmOutOption2SupportFin3000NoPunch (bit 3 of zdmOutOption2Support)
    {10277,   312},  // zdmOutOption2SupportFinMF (bit 4 of zdmOutOption2Support)
    {10278,   313},  // zdmOutOption2SupportFin50 (bit 5 of zdmOutOption2Support)
    {10279,   314},  // zdmOutOption2SupportFin100 (bit 6 of zdmOutOption2Support)
    {10280,   315},  // zdmOutOption2SupportCvrFeeder (bit 7 of zdmOutOption2Support)
    {10281,   316},  // zdmOutOption2SupportFIN1NA (bit 8 of zdmOutOption2Support)
    {10282,   317},  // zdmOutOption2SupportFIN1EU (bit 9 of zdmOutOption2Support)
    {10283,   318},  // zdmOutOption2SupportFIN1NE (bit 10 of zdmOutOption2Support)
    {10284,   319},  // zdmOutOption2SupportFIN1NoPunch (bit 11 of zdmOutOption2Support)
    {10285,   320},  // zdmOutOption2SupportFIN2NA (bit 12 of zdmOutOption2Support)
    {10286,   321},  // zdmOutOption2SupportFIN2EU (bit 13 of zdmOutOption2Support)
    {10287,   322},  // zdmOutOption2SupportFIN2NE (bit 14 of zdmOutOption2Support)
    {10288,   323},  // zdmOutOption2SupportFIN2NoPunch (bit 15 of zdmOutOption2Support)
    {10289,   324},  // zdmOutOption2SupportFIN3NA (bit 16 of zdmOutOption2Support)
    {10290,   325},  // zdmOutOption2SupportFIN3EU (bit 17 of zdmOutOption2Support)
    {10291,   326},  // zdmOutOption2SupportFIN3NE (bit 18 of zdmOutOption2Support)
    {10292,   327},  // zdmOutOption2SupportFIN3NoPunch (bit 19 of zdmOutOption2Support)
    {10293,   328},  // zdmOutOption2SupportFIN4NA2 (bit 20 of zdmOutOption2Support)
    {10294,   329},  // zdmOutOption2SupportFIN4EU (bit 21 of zdmOutOption2Support)
    {10295,   330},  // zdmOutOption2SupportFIN4NE (bit 22 of zdmOutOption2Support)
    {10296,   331},  // zdmOutOption2SupportFIN4NoPunch (bit 23 of zdmOutOption2Support)
    {10297,   332},  // zdmOutOption2SupportFin1Dom (bit 24 of zdmOutOption2Support)
    {10298,   333},  // zdmOutOption2SupportFin2Dom (bit 25 of zdmOutOption2Support)
    {10299,   334},  // zdmOutOption2SupportFin3Dom (bit 26 of zdmOutOption2Support)
    {10300,   335},  // zdmOutOption2SupportFin4Dom (bit 27 of zdmOutOption2Support)
    {10301,   336},  // zdmOutOption2SupportRedTonerUnit (bit 28 of zdmOutOption2Support)
    {10302,   337},  // zdmOutOption2Support40Bin (bit 29 of zdmOutOption2Support)
    {10303,   338},  // zdmOutOption2Support2Step (bit 30 of zdmOutOption2Support)
    {10304,   339},  // zdmOutOption2SupportLCOT (bit 31 of zdmOutOption2Support)
    {10305,   340},  // zdmPaperFreeSizeWidth
    {10306,   341},  // zdmPaperFreeSizeLength
    {10307,   342},  // zdmPaperFreeSizeTray
    {10308,   343},  // zdmPaperFreeSizeOrient
    {10309,   344},  // zdmPrintFreeSizeWidth
    {10310,   345},  // zdmPrintFreeSizeLength
    {10311,   346},  // zdmPrintFreeSizeTray
    {10312,   347},  // zdmPrintFreeSizeOrient
    {10313,   348},  // zdmFrontFunc
    {10314,   349},  // zdmHiddenFunc0 (bit 0 of zdmHiddenFunc)
    {10315,   350},  // zdmHiddenFunc1 (bit 1 of zdmHiddenFunc)
    {10316,   351},  // zdmHiddenFunc2 (bit 2 of zdmHiddenFunc)
    {10317,   352},  // zdmHiddenFunc3 (bit 3 of zdmHiddenFunc)
    {10318,   353},  // zdmHiddenFunc4 (bit 4 of zdmHiddenFunc)
    {10319,   354},  // zdmHiddenFunc5 (bit 5 of zdmHiddenFunc)
    {10320,   355},  // zdmHiddenFunc6 (bit 6 of zdmHiddenFunc)
    {10321,   356},  // zdmHiddenFunc7 (bit 7 of zdmHiddenFunc)
    {10322,   357},  // zdmHiddenFunc8 (bit 8 of zdmHiddenFunc)
    {10323,   358},  // zdmHiddenFunc9 (bit 9 of zdmHiddenFunc)
    {10324,   359},  // zdmHiddenFunc10 (bit 10 of zdmHiddenFunc)
    {10325,   360},  // zdmHiddenFunc11 (bit 11 of zdmHiddenFunc)
    {10326,   361},  // zdmHiddenFunc12 (bit 12 of zdmHiddenFunc)
    {10327,   362},  // zdmHiddenFunc13 (bit 13 of zdmHiddenFunc)
    {10328,   363},  // zdmHiddenFunc14 (bit 14 of zdmHiddenFunc)
    {10329,   364},  // zdmHiddenFunc15 (bit 15 of zdmHiddenFunc)
    {10330,   365},  // zdmHiddenFunc16 (bit 16 of zdmHiddenFunc)
    {10331,   366},  // zdmHiddenFunc17 (bit 17 of zdmHiddenFunc)
    {10332,   367},  // zdmHiddenFunc18 (bit 18 of zdmHiddenFunc)
    {10333,   368},  // zdmHiddenFunc19 (bit 19 of zdmHiddenFunc)
    {10334,   369},  // zdmHiddenFunc20 (bit 20 of zdmHiddenFunc)
    {10335,   370},  // zdmHiddenFunc21 (bit 21 of zdmHiddenFunc)
    {10336,   371},  // zdmHiddenFunc22 (bit 22 of zdmHiddenFunc)
    {10337,   372},  // zdmHiddenFunc23 (bit 23 of zdmHiddenFunc)
    {10338,   373},  // zdmHiddenFunc24 (bit 24 of zdmHiddenFunc)
    {10339,   374},  // zdmHiddenFunc25 (bit 25 of zdmHiddenFunc)
    {10340,   375},  // zdmHiddenFunc26 (bit 26 of zdmHiddenFunc)
    {10341,   376},  // zdmHiddenFunc27 (bit 27 of zdmHiddenFunc)
    {10342,   377},  // zdmHiddenFunc28 (bit 28 of zdmHiddenFunc)
    {10343,   378},  // zdmHiddenFunc29 (bit 29 of zdmHiddenFunc)
    {10344,   379},  // zdmHiddenFunc30 (bit 30 of zdmHiddenFunc)
    {10345,   380},  // zdmHiddenFunc31 (bit 31 of zdmHiddenFunc)
    {10346,   381},  // zdmExtOutput2Optimum (bit 0 of zdmExtOutput2)
    {10347,   382},  // zdmExtOutput2PaperError (bit 1 of zdmExtOutput2)
    {10348,   383},  // zdmExtOutput2A4Fit (bit 2 of zdmExtOutput2)
    {10349,   384},  // zdmExtOutput23 (bit 3 of zdmExtOutput2)
    {10350,   385},  // zdmExtOutput2DryTimer (bit 4 of zdmExtOutput2)
    {10351,   386},  // zdmExtOutput2OrientationManualTray (bit 5 of zdmExtOutput2)
    {10352,   387},  // zdmExtOutput2ReverseCoverOutside (bit 6 of zdmExtOutput2)
    {10353,   388},  // zdmExtOutput2SeparationSheet (bit 7 of zdmExtOutput2)
    {10354,   389},  // zdmExtOutput2WhitePaperSuppress (bit 8 of zdmExtOutput2)
    {10355,   390},  // zdmExtOutput29 (bit 9 of zdmExtOutput2)
    {10356,   391},  // zdmExtOutput2PrePrinted (bit 10 of zdmExtOutput2)
    {10357,   392},  // zdmExtOutput2DuplexDryTimer (bit 11 of zdmExtOutput2)
    {10358,   393},  // zdmExtOutput2PaperFace (bit 12 of zdmExtOutput2)
    {10359,   394},  // zdmExtOutput2NearStandard (bit 13 of zdmExtOutput2)
    {10360,   395},  // zdmExtOutput214 (bit 14 of zdmExtOutput2)
    {10361,   396},  // zdmExtOutput215 (bit 15 of zdmExtOutput2)
    {10362,   397},  // zdmDryTimer
    {10363,   398},  // zdmPassMode
    {10364,   399},  // zdmGammaC
    {10365,   400},  // zdmGammaM
    {10366,   401},  // zdmGammaY
    {10367,   402},  // zdmGammaK
    {10368,   403},  // zdmOrientationManualTray
    {10369,   404},  // zdmCoverMediaType
    {10370,   405},  // zdmBackCoverMediaType
    {10371,   406},  // zdmMPInputMediaType
    {10372,   407},  // zdmChapterMediaType
    {10373,   408},  // zdmReverseCoverInputTray
    {10374,   409},  // zdmReverseCoverMediaType
    {10375,   410},  // zdmReverseCoverType
    {10376,   411},  // zdmSeparationSheetCycle
    {10377,   412},  // zdmOutOption3SupportFoldingUnit (bit 0 of zdmOutOption3Support)
    {10378,   413},  // zdmOutOption3SupportPunch3 (bit 1 of zdmOutOption3Support)
    {10379,   414},  // zdmOutOption3SupportFront (bit 2 of zdmOutOption3Support)
    {10380,   415},  // zdmOutOption3SupportBack (bit 3 of zdmOutOption3Support)
    {10381,   416},  // zdmOutOption3SupportSingle (bit 4 of zdmOutOption3Support)
    {10382,   417},  // zdmOutOption3SupportFoldingPunch (bit 5 of zdmOutOption3Support)
    {10383,   418},  // zdmOutOption3SupportFoldingFan (bit 6 of zdmOutOption3Support)
    {10384,   419},  // zdmOutOption3SupportFoldingFolder (bit 7 of zdmOutOption3Support)
    {10385,   420},  // zdmOutOption3SupportSeparator (bit 8 of zdmOutOption3Support)
    {10386,   421},  // zdmOutOption3Support9 (bit 9 of zdmOutOption3Support)
    {10387,   422},  // zdmOutOption3Support10 (bit 10 of zdmOutOption3Support)
    {10388,   423},  // zdmOutOption3Support11 (bit 11 of zdmOutOption3Support)
    {10389,   424},  // zdmOutOption3Support12 (bit 12 of zdmOutOption3Support)
    {10390,   425},  // zdmOutOption3Support13 (bit 13 of zdmOutOption3Support)
    {10391,   426},  // zdmOutOption3Support14 (bit 14 of zdmOutOption3Support)
    {10392,   427},  // zdmOutOption3Support15 (bit 15 of zdmOutOption3Support)
    {10393,   428},  // zdmOutOption3Support16 (bit 16 of zdmOutOption3Support)
    {10394,   429},  // zdmOutOption3Support17 (bit 17 of zdmOutOption3Support)
    {10395,   430},  // zdmOutOption3Support18 (bit 18 of zdmOutOption3Support)
    {10396,   431},  // zdmOutOption3Support19 (bit 19 of zdmOutOption3Support)
    {10397,   432},  // zdmOutOption3Support20 (bit 20 of zdmOutOption3Support)
    {10398,   433},  // zdmOutOption3Support21 (bit 21 of zdmOutOption3Support)
    {10399,   434},  // zdmOutOption3Support22 (bit 22 of zdmOutOption3Support)
    {10400,   435},  // zdmOutOption3Support23 (bit 23 of zdmOutOption3Support)
    {10401,   436},  // zdmOutOption3Support24 (bit 24 of zdmOutOption3Support)
    {10402,   437},  // zdmOutOption3Support25 (bit 25 of zdmOutOption3Support)
    {10403,   438},  // zdmOutOption3Support26 (bit 26 of zdmOutOption3Support)
    {10404,   439},  // zdmOutOption3Support27 (bit 27 of zdmOutOption3Support)
    {10405,   440},  // zdmOutOption3Support28 (bit 28 of zdmOutOption3Support)
    {10406,   441},  // zdmOutOption3Support29 (bit 29 of zdmOutOption3Support)
    {10407,   442},  // zdmOutOption3Support30 (bit 30 of zdmOutOption3Support)
    {10408,   443},  // zdmOutOption3Support31 (bit 31 of zdmOutOption3Support)
    {10409,   444},  // zdmHiddenDstResolutionBoth
    {10410,   445},  // zdmSkipCount
    {10411,   446},  // zdmPrintSpeed
    {10412,   447},  // zdmHidden2Func0 (bit 0 of zdmHidden2Func)
    {10413,   448},  // zdmHidden2Func1 (bit 1 of zdmHidden2Func)
    {10414,   449},  // zdmHidden2Func2 (bit 2 of zdmHidden2Func)
    {10415,   450},  // zdmHidden2Func3 (bit 3 of zdmHidden2Func)
    {10416,   451},  // zdmHidden2Func4 (bit 4 of zdmHidden2Func)
    {10417,   452},  // zdmHidden2Func5 (bit 5 of zdmHidden2Func)
    {10418,   453},  // zdmHidden2Func6 (bit 6 of zdmHidden2Func)
    {10419,   454},  // zdmHidden2Func7 (bit 7 of zdmHidden2Func)
    {10420,   455},  // zdmHidden2Func8 (bit 8 of zdmHidden2Func)
    {10421,   456},  // zdmHidden2Func9 (bit 9 of zdmHidden2Func)
    {10422,   457},  // zdmHidden2Func10 (bit 10 of zdmHidden2Func)
    {10423,   458},  // zdmHidden2Func11 (bit 11 of zdmHidden2Func)
    {10424,   459},  // zdmHidden2Func12 (bit 12 of zdmHidden2Func)
    {10425,   460},  // zdmHidden2Func13 (bit 13 of zdmHidden2Func)
    {10426,   461},  // zdmHidden2Func14 (bit 14 of zdmHidden2Func)
    {10427,   462},  // zdmHidden2Func15 (bit 15 of zdmHidden2Func)
    {10428,   463},  // zdmHidden2Func16 (bit 16 of zdmHidden2Func)
    {10429,   464},  // zdmHidden2Func17 (bit 17 of zdmHidden2Func)
    {10430,   465},  // zdmHidden2Func18 (bit 18 of zdmHidden2Func)
    {10431,   466},  // zdmHidden2Func19 (bit 19 of zdmHidden2Func)
    {10432,   467},  // zdmHidden2Func20 (bit 20 of zdmHidden2Func)
    {10433,   468},  // zdmHidden2Func21 (bit 21 of zdmHidden2Func)
    {10434,   469},  // zdmHidden2Func22 (bit 22 of zdmHidden2Func)
    {10435,   470},  // zdmHidden2Func23 (bit 23 of zdmHidden2Func)
    {10436,   471},  // zdmHidden2Func24 (bit 24 of zdmHidden2Func)
    {10437,   472},  // zdmHidden2Func25 (bit 25 of zdmHidden2Func)
    {10438,   473},  // zdmHidden2Func26 (bit 26 of zdmHidden2Func)
    {10439,   474},  // zdmHidden2Func27 (bit 27 of zdmHidden2Func)
    {10440,   475},  // zdmHidden2Func28 (bit 28 of zdmHidden2Func)
    {10441,   476},  // zdmHidden2Func29 (bit 29 of zdmHidden2Func)
    {10442,   477},  // zdmHidden2Func30 (bit 30 of zdmHidden2Func)
    {10443,   478},  // zdmHidden2Func31 (bit 31 of zdmHidden2Func)
    {10444,   479},  // zdmOutOption4Support0 (bit 0 of zdmOutOption4Support)
    {10445,   480},  // zdmOutOption4Support1 (bit 1 of zdmOutOption4Support)
    {10446,   481},  // zdmOutOption4Support2 (bit 2 of zdmOutOption4Support)
    {10447,   482},  // zdmOutOption4Support3 (bit 3 of zdmOutOption4Support)
    {10448,   483},  // zdmOutOption4Support4 (bit 4 of zdmOutOption4Support)
    {10449,   484},  // zdmOutOption4Support5 (bit 5 of zdmOutOption4Support)
    {10450,   485},  // zdmOutOption4Support6 (bit 6 of zdmOutOption4Support)
    {10451,   486},  // zdmOutOption4Support7 (bit 7 of zdmOutOption4Support)
    {10452,   487},  // zdmOutOption4Support8 (bit 8 of zdmOutOption4Support)
    {10453,   488},  // zdmOutOption4Support9 (bit 9 of zdmOutOption4Support)
    {10454,   489},  // zdmOutOption4Support10 (bit 10 of zdmOutOption4Support)
    {10455,   490},  // zdmOutOption4Support11 (bit 11 of zdmOutOption4Support)
    {10456,   491},  // zdmOutOption4Support12 (bit 12 of zdmOutOption4Support)
    {10457,   492},  // zdmOutOption4Support13 (bit 13 of zdmOutOption4Support)
    {10458,   493},  // zdmOutOption4Support14 (bit 14 of zdmOutOption4Support)
    {10459,   494},  // zdmOutOption4Support15 (bit 15 of zdmOutOption4Support)
    {10460,   495},  // zdmOutOption4Support16 (bit 16 of zdmOutOption4Support)
    {10461,   496},  // zdmOutOption4Support17 (bit 17 of zdmOutOption4Support)
    {10462,   497},  // zdmOutOption4Support18 (bit 18 of zdmOutOption4Support)
    {10463,   498},  // zdmOutOption4Support19 (bit 19 of zdmOutOption4Support)
    {10464,   499},  // zdmOutOption4Support20 (bit 20 of zdmOutOption4Support)
    {10465,   500},  // zdmOutOption4Support21 (bit 21 of zdmOutOption4Support)
    {10466,   501},  // zdmOutOption4Support22 (bit 22 of zdmOutOption4Support)
    {10467,   502},  // zdmOutOption4Support23 (bit 23 of zdmOutOption4Support)
    {10468,   503},  // zdmOutOption4Support24 (bit 24 of zdmOutOption4Support)
    {10469,   504},  // zdmOutOption4Support25 (bit 25 of zdmOutOption4Support)
    {10470,   505},  // zdmOutOption4Support26 (bit 26 of zdmOutOption4Support)
    {10471,   506},  // zdmOutOption4Support27 (bit 27 of zdmOutOption4Support)
    {10472,   507},  // zdmOutOption4Support28 (bit 28 of zdmOutOption4Support)
    {10473,   508},  // zdmOutOption4Support29 (bit 29 of zdmOutOption4Support)
    {10474,   509},  // zdmOutOption4Support30 (bit 30 of zdmOutOption4Support)
    {10475,   510},  // zdmOutOption4Support31 (bit 31 of zdmOutOption4Support)
    {10476,   511},  // zdmFoldType
    {10477,   512},  // zdmCopyProtectColor
    {10478,   513},  // zdmCopyProtectDensity
    {10479,   514},  // zdmCopyProtectFuncSelectSwitchPattern (bit 0 of zdmCopyProtectFuncSelect)
    {10480,   515},  // zdmCopyProtectFuncSelectCopyGuard (bit 1 of zdmCopyProtectFuncSelect)
    {10481,   516},  // zdmCopyProtectFuncSelectMaskPattern (bit 2 of zdmCopyProtectFuncSelect)
    {10482,   517},  // zdmCopyProtectFuncSelectOutline (bit 3 of zdmCopyProtectFuncSelect)
    {10483,   518},  // zdmCopyProtectFuncSelectWhiteBackground (bit 4 of zdmCopyProtectFuncSelect)
    {10484,   519},  // zdmCopyProtectFuncSelectRepeat (bit 5 of zdmCopyProtectFuncSelect)
    {10485,   520},  // zdmCopyProtectFuncSelectReverse (bit 6 of zdmCopyProtectFuncSelect)
    {10486,   521},  // zdmCopyProtectFuncSelect7 (bit 7 of zdmCopyProtectFuncSelect)
    {10487,   522},  // zdmCopyProtectTileMask
    {10488,   523},  // zdmCopyProtectPosi
    {10489,   524},  // zdmCopyProtectChar
    {10490,   525},  // zdmCopyProtectFontName
    {10491,   526},  // zdmCopyProtectFontStyle
    {10492,   527},  // zdmCopyProtectFontPoint
    {10493,   528},  // zdmCopyProtectAngle
    {10494,   529},  // zdmCopyProtectLinePitch
    {10495,   530},  // zdmFunc2SelectJobComplete (bit 0 of zdmFunc2Select)
    {10496,   531},  // zdmFunc2SelectJobErr (bit 1 of zdmFunc2Select)
    {10497,   532},  // zdmFunc2SelectResetPrinterPanel (bit 2 of zdmFunc2Select)
    {10498,   533},  // zdmFunc2Select3 (bit 3 of zdmFunc2Select)
    {10499,   534},  // zdmFunc2Select4 (bit 4 of zdmFunc2Select)
    {10500,   535},  // zdmFunc2Select5 (bit 5 of zdmFunc2Select)
    {10501,   536},  // zdmFunc2Select6 (bit 6 of zdmFunc2Select)
    {10502,   537},  // zdmFunc2SelectEdgeCorner (bit 7 of zdmFunc2Select)
    {10503,   538},  // zdmFunc2Select8 (bit 8 of zdmFunc2Select)
    {10504,   539},  // zdmFunc2SelectPageSeparation (bit 9 of zdmFunc2Select)
    {10505,   540},  // zdmFunc2SelectTintBlockUI (bit 10 of zdmFunc2Select)
    {10506,   541},  // zdmFunc2SelectUICtrlCopyGuard (bit 11 of zdmFunc2Select)
    {10507,   542},  // zdmFunc2SelectUICtrlWaterMark (bit 12 of zdmFunc2Select)
    {10508,   543},  // zdmFunc2SelectFolding (bit 13 of zdmFunc2Select)
    {10509,   544},  // zdmFunc2SelectFoldingPunch (bit 14 of zdmFunc2Select)
    {10510,   545},  // zdmFunc2SelectFoldingCorner (bit 15 of zdmFunc2Select)
    {10511,   546},  // zdmFunc2Select16 (bit 16 of zdmFunc2Select)
    {10512,   547},  // zdmFunc2Select17 (bit 17 of zdmFunc2Select)
    {10513,   548},  // zdmFunc2Select18 (bit 18 of zdmFunc2Select)
    {10514,   549},  // zdmFunc2Select19 (bit 19 of zdmFunc2Select)
    {10515,   550},  // zdmFunc2Select20 (bit 20 of zdmFunc2Select)
    {10516,   551},  // zdmFunc2Select21 (bit 21 of zdmFunc2Select)
    {10517,   552},  // zdmFunc2Select22 (bit 22 of zdmFunc2Select)
    {10518,   553},  // zdmFunc2Select23 (bit 23 of zdmFunc2Select)
    {10519,   554},  // zdmFunc2Select24 (bit 24 of zdmFunc2Select)
    {10520,   555},  // zdmFunc2Select25 (bit 25 of zdmFunc2Select)
    {10521,   556},  // zdmFunc2Select26 (bit 26 of zdmFunc2Select)
    {10522,   557},  // zdmFunc2Select27 (bit 27 of zdmFunc2Select)
    {10523,   558},  // zdmFunc2Select28 (bit 28 of zdmFunc2Select)
    {10524,   559},  // zdmFunc2Select29 (bit 29 of zdmFunc2Select)
    {10525,   560},  // zdmFunc2Select30 (bit 30 of zdmFunc2Select)
    {10526,   561},  // zdmFunc2SelectPreviewFlag (bit 31 of zdmFunc2Select)
    {10527,   562},  // zdmSupportFunc2SelectJobComplete (bit 0 of zdmSupportFunc2Select)
    {10528,   563},  // zdmSupportFunc2SelectJobErr (bit 1 of zdmSupportFunc2Select)
    {10529,   564},  // zdmSupportFunc2Select2 (bit 2 of zdmSupportFunc2Select)
    {10530,   565},  // zdmSupportFunc2Select3 (bit 3 of zdmSupportFunc2Select)
    {10531,   566},  // zdmSupportFunc2Select4 (bit 4 of zdmSupportFunc2Select)
    {10532,   567},  // zdmSupportFunc2Select5 (bit 5 of zdmSupportFunc2Select)
    {10533,   568},  // zdmSupportFunc2Select6 (bit 6 of zdmSupportFunc2Select)
    {10534,   569},  // zdmSupportFunc2Select7 (bit 7 of zdmSupportFunc2Select)
    {10535,   570},  // zdmSupportFunc2Select8 (bit 8 of zdmSupportFunc2Select)
    {10536,   571},  // zdmSupportFunc2Select9 (bit 9 of zdmSupportFunc2Select)
    {10537,   572},  // zdmSupportFunc2Select10 (bit 10 of zdmSupportFunc2Select)
    {10538,   573},  // zdmSupportFunc2Select11 (bit 11 of zdmSupportFunc2Select)
    {10539,   574},  // zdmSupportFunc2Select12 (bit 12 of zdmSupportFunc2Select)
    {10540,   575},  // zdmSupportFunc2Select13 (bit 13 of zdmSupportFunc2Select)
    {10541,   576},  // zdmSupportFunc2Select14 (bit 14 of zdmSupportFunc2Select)
    {10542,   577},  // zdmSupportFunc2Select15 (bit 15 of zdmSupportFunc2Select)
    {10543,   578},  // zdmSupportFunc2Select16 (bit 16 of zdmSupportFunc2Select)
    {10544,   579},  // zdmSupportFunc2Select17 (bit 17 of zdmSupportFunc2Select)
    {10545,   580},  // zdmSupportFunc2Select18 (bit 18 of zdmSupportFunc2Select)
    {10546,   581},  // zdmSupportFunc2Select19 (bit 19 of zdmSupportFunc2Select)
    {10547,   582},  // zdmSupportFunc2Select20 (bit 20 of zdmSupportFunc2Select)
    {10548,   583},  // zdmSupportFunc2Select21 (bit 21 of zdmSupportFunc2Select)
    {10549,   584},  // zdmSupportFunc2Select22 (bit 22 of zdmSupportFunc2Select)
    {10550,   585},  // zdmSupportFunc2Select23 (bit 23 of zdmSupportFunc2Select)
    {10551,   586},  // zdmSupportFunc2Select24 (bit 24 of zdmSupportFunc2Select)
    {10552,   587},  // zdmSupportFunc2Select25 (bit 25 of zdmSupportFunc2Select)
    {10553,   588},  // zdmSupportFunc2Select26 (bit 26 of zdmSupportFunc2Select)
    {10554,   589},  // zdmSupportFunc2Select27 (bit 27 of zdmSupportFunc2Select)
    {10555,   590},  // zdmSupportFunc2Select28 (bit 28 of zdmSupportFunc2Select)
    {10556,   591},  // zdmSupportFunc2Select29 (bit 29 of zdmSupportFunc2Select)
    {10557,   592},  // zdmSupportFunc2Select30 (bit 30 of zdmSupportFunc2Select)
    {10558,   593},  // zdmSupportFunc2Select31 (bit 31 of zdmSupportFunc2Select)
    {10559,   594},  // zdmPaperINCHLength
    {10560,   595},  // zdmPaperINCHWidth
    {10561,   596},  // zdmDstPaperLengthMM
    {10562,   597},  // zdmDstPaperWidthMM
    {10563,   598},  // zdmTrackID
    {10564,   599},  // zdmDuplexDryTimer
    {10565,   600},  // zdmDitherEDType
    {10566,   601},  // zdmPreviewPrint
    {10567,   602},  // zdmRotationMode
    {10568,   603},  // zdmTonerSaveDensityType
    {10569,   604},  // zdmTonerSaveDensityText
    {10570,   605},  // zdmTonerSaveDensityLine
    {10571,   606},  // zdmTonerSaveDensityImage
    {10572,   607},  // zdmSharedPrnData
    {10573,   608},  // zdmPausePrintFileName
    {10574,   609},  // zdmSavePrintFileName
    {10575,   610},  // zdmSavePrintPassword
    {10576,   611},  // zdmPaperFitType
    {10577,   612},  // zdmSpoolType
    {10578,   613},  // zdmAuthUserNameCharSet
    {10579,   614},  // zdmAuthPasswordCharSet
    {10580,   615},  // zdmHidden3Func0 (bit 0 of zdmHidden3Func)
    {10581,   616},  // zdmHidden3Func1 (bit 1 of zdmHidden3Func)
    {10582,   617},  // zdmHidden3Func2 (bit 2 of zdmHidden3Func)
    {10583,   618},  // zdmHidden3Func3 (bit 3 of zdmHidden3Func)
    {10584,   619},  // zdmHidden3Func4 (bit 4 of zdmHidden3Func)
    {10585,   620},  // zdmHidden3Func5 (bit 5 of zdmHidden3Func)
    {10586,   621},  // zdmHidden3Func6 (bit 6 of zdmHidden3Func)
    {10587,   622},  // zdmHidden3Func7 (bit 7 of zdmHidden3Func)
    {10588,   623},  // zdmHidden3Func8 (bit 8 of zdmHidden3Func)
    {10589,   624},  // zdmHidden3Func9 (bit 9 of zdmHidden3Func)
    {10590,   625},  // zdmHidden3Func10 (bit 10 of zdmHidden3Func)
    {10591,   626},  // zdmHidden3Func11 (bit 11 of zdmHidden3Func)
    {10592,   627},  // zdmHidden3Func12 (bit 12 of zdmHidden3Func)
    {10593,   628},  // zdmHidden3Func13 (bit 13 of zdmHidden3Func)
    {10594,   629},  // zdmHidden3Func14 (bit 14 of zdmHidden3Func)
    {10595,   630},  // zdmHidden3Func15 (bit 15 of zdmHidden3Func)
    {10596,   631},  // zdmHidden3Func16 (bit 16 of zdmHidden3Func)
    {10597,   632},  // zdmHidden3Func17 (bit 17 of zdmHidden3Func)
    {10598,   633},  // zdmHidden3Func18 (bit 18 of zdmHidden3Func)
    {10599,   634},  // zdmHidden3Func19 (bit 19 of zdmHidden3Func)
    {10600,   635},  // zdmHidden3Func20 (bit 20 of zdmHidden3Func)
    {10601,   636},  // zdmHidden3Func21 (bit 21 of zdmHidden3Func)
    {10602,   637},  // zdmHidden3Func22 (bit 22 of zdmHidden3Func)
    {10603,   638},  // zdmHidden3Func23 (bit 23 of zdmHidden3Func)
    {10604,   639},  // zdmHidden3Func24 (bit 24 of zdmHidden3Func)
    {10605,   640},  // zdmHidden3Func25 (bit 25 of zdmHidden3Func)
    {10606,   641},  // zdmHidden3Func26 (bit 26 of zdmHidden3Func)
    {10607,   642},  // zdmHidden3Func27 (bit 27 of zdmHidden3Func)
    {10608,   643},  // zdmHidden3Func28 (bit 28 of zdmHidden3Func)
    {10609,   644},  // zdmHidden3Func29 (bit 29 of zdmHidden3Func)
    {10610,   645},  // zdmHidden3Func30 (bit 30 of zdmHidden3Func)
    {10611,   646},  // zdmHidden3Func31 (bit 31 of zdmHidden3Func)
    {10612,   647},  // zdmHidden4Func0 (bit 0 of zdmHidden4Func)
    {10613,   648},  // zdmHidden4Func1 (bit 1 of zdmHidden4Func)
    {10614,   649},  // zdmHidden4Func2 (bit 2 of zdmHidden4Func)
    {10615,   650},  // zdmHidden4Func3 (bit 3 of zdmHidden4Func)
    {10616,   651},  // zdmHidden4Func4 (bit 4 of zdmHidden4Func)
    {10617,   652},  // zdmHidden4Func5 (bit 5 of zdmHidden4Func)
    {10618,   653},  // zdmHidden4Func6 (bit 6 of zdmHidden4Func)
    {10619,   654},  // zdmHidden4Func7 (bit 7 of zdmHidden4Func)
    {10620,   655},  // zdmHidden4Func8 (bit 8 of zdmHidden4Func)
    {10621,   656},  // zdmHidden4Func9 (bit 9 of zdmHidden4Func)
    {10622,   657},  // zdmHidden4Func10 (bit 10 of zdmHidden4Func)
    {10623,   658},  // zdmHidden4Func11 (bit 11 of zdmHidden4Func)
    {10624,   659},  // zdmHidden4Func12 (bit 12 of zdmHidden4Func)
    {10625,   660},  // zdmHidden4Func13 (bit 13 of zdmHidden4Func)
    {10626,   661},  // zdmHidden4Func14 (bit 14 of zdmHidden4Func)
    {10627,   662},  // zdmHidden4Func15 (bit 15 of zdmHidden4Func)
    {10628,   663},  // zdmHidden4Func16 (bit 16 of zdmHidden4Func)
    {10629,   664},  // zdmHidden4Func17 (bit 17 of zdmHidden4Func)
    {10630,   665},  // zdmHidden4Func18 (bit 18 of zdmHidden4Func)
    {10631,   666},  // zdmHidden4Func19 (bit 19 of zdmHidden4Func)
    {10632,   667},  // zdmHidden4Func20 (bit 20 of zdmHidden4Func)
    {10633,   668},  // zdmHidden4Func21 (bit 21 of zdmHidden4Func)
    {10634,   669},  // zdmHidden4Func22 (bit 22 of zdmHidden4Func)
    {10635,   670},  // zdmHidden4Func23 (bit 23 of zdmHidden4Func)
    {10636,   671},  // zdmHidden4Func24 (bit 24 of zdmHidden4Func)
    {10637,   672},  // zdmHidden4Func25 (bit 25 of zdmHidden4Func)
    {10638,   673},  // zdmHidden4Func26 (bit 26 of zdmHidden4Func)
    {10639,   674},  // zdmHidden4Func27 (bit 27 of zdmHidden4Func)
    {10640,   675},  // zdmHidden4Func28 (bit 28 of zdmHidden4Func)
    {10641,   676},  // zdmHidden4Func29 (bit 29 of zdmHidden4Func)
    {10642,   677},  // zdmHidden4Func30 (bit 30 of zdmHidden4Func)
    {10643,   678},  // zdmHidden4Func31 (bit 31 of zdmHidden4Func)
    {10644,   679},  // zdmNupLayout
    {10645,   680},  // zdmBookLayout
    {10646,   681},  // zdmDiskSpace
    {10647,   682},  // zdmPrintAndSavePassword
    {10648,   683},  // zdmPrintAndSaveFileName
    {10649,   684},  // zdmDriverID
    {10650,   685},  // zdmIntPrint
    {10651,   686},  // zdmCharSet
    {10652,   697},  // zdmIniFileName
    {10653,   698},  // zdmiCDCVerStr
    {10654,   699},  // zdmiZPJLVerStr
    {10655,   700},  // zdmZcomMark
    {10656,   701},  // zdmZcomVersion
    {10657,   702},  // zdmZcomMember
    {10658,   703},  // zdmZcomCaps
    {10659,   704},  // zdmJobBinder
    {10660,   705},  // zdmQWInstalled
    {10661,   706},  // zdmCallSrc
    {10662,   707},  // zdmOSKind
    {10663,   708},  // zdmBatchInst
    {10664,   709},  // zdmPrintLog
    {10665,   710},  // zdmBiDirect
    {10666,   711},  // zdmNoPermission
    {10667,   712},  // zdmPresentUIMode
    {10668,   713},  // zdmBidiSupport
    {10669,   714},  // zdmServerClientMode
    {10670,   715},  // zdmUserCodeFIX
    {10671,   716},  // zdmUserCodeGet
    {10672,   717},  // zdmJBInstalled
    {10673,   718},  // zdmPropertyType
    {10674,   719},  // zdmUserCodeDLL
    {10675,   720},  // zdmTSE
    {10676,   721},  // zdmAdmin
    {10677,   722},  // zdmBidiFunc
    {10870,   915},  // wdmFreeSizeName
    {10871,   916},  // wdmFreeSizeWidth
    {10872,   917},  // wdmFreeSizeLength
    {10873,   918},  // wdmFreeSizeTray
    {10874,   919},  // wdmFreeSizeOrient
    {10875,   920},  // wdmSrcFreeSizeName
    {10876,   921},  // wdmSrcFreeSizeWidth
    {10877,   922},  // wdmSrcFreeSizeLength
    {10878,   923},  // wdmSrcFreeSizeTray
    {10879,   924},  // wdmSrcFreeSizeOrient
    {10880,   925},  // wdmPresetName
    {10881,   926},  // wdmPresetComment
    {10882,   927},  // wdmUserSetName
    {10883,   928},  // wdmUserSetType
    {10884,   929},  // wdmWmChar
    {10885,   930},  // wdmWmImage
    {10886,   931},  // wdmWmCharName
    {10887,   932},  // wdmWmImageName
    {10888,   933},  // wdmWmFont
    {10889,   934},  // wdmWmNum
    {10890,   935},  // wdmWmOpaque
    {10891,   936},  // wdmWmUnit
    {10892,   937},  // wdmWmDensity
    {10893,   938},  // wdmWmEffect
    {10894,   939},  // wdmWmPosi
    {10895,   941},  // wdmWmPage
    {10896,   942},  // wdmWmStartPage
    {10897,   943},  // wdmWmEndPage
    {10898,   944},  // wdmWmAngle
    {10899,   945},  // wdmWmFontName
    {10900,   946},  // wdmWmFontPoint
    {10901,   947},  // wdmWmColor
    {10902,   948},  // wdmWmColorR
    {10903,   949},  // wdmWmColorG
    {10904,   950},  // wdmWmColorB
    {10905,   951},  // wdmWmFontStyle
    {10906,   952},  // wdmWmFontScale
    {10907,   953},  // wdmOvlPath
    {10908,   954},  // wdmNUPType
    {10909,   955},  // wdmDuplexType
    {10910,   956},  // wdmPunchType
    {10911,   957},  // wdmStapleType
    {10912,   958},  // wdmICMIntentText
    {10913,   959},  // wdmICMIntentLine
    {10914,   960},  // wdmICMIntentImage
    {10915,   961},  // wdmColorMatchingText
    {10916,   962},  // wdmColorMatchingLine
    {10917,   963},  // wdmColorMatchingImage
    {10918,   964},  // wdmColorModeText
    {10919,   965},  // wdmColorModeLine
    {10920,   966},  // wdmColorModeImage
    {10921,   967},  // wdmDitherTypeText
    {10922,   968},  // wdmDitherTypeLine
    {10923,   969},  // wdmDitherTypeImage
    {10924,   970},  // wdmBrightnessText
    {10925,   971},  // wdmBrightnessLine
    {10926,   972},  // wdmBrightnessImage
    {10927,   973},  // wdmContrastText
    {10928,   974},  // wdmContrastLine
    {10929,   975},  // wdmContrastImage
    {10930,   976},  // wdmSaturationText
    {10931,   977},  // wdmSaturationLine
    {10932,   978},  // wdmSaturationImage
    {10933,   979},  // wdmColorBalanceRText
    {10934,   980},  // wdmColorBalanceRLine
    {10935,   981},  // wdmColorBalanceRImage
    {10936,   982},  // wdmColorBalanceGText
    {10937,   983},  // wdmColorBalanceGLine
    {10938,   984},  // wdmColorBalanceGImage
    {10939,   985},  // wdmColorBalanceBText
    {10940,   986},  // wdmColorBalanceBLine
    {10941,   987},  // wdmColorBalanceBImage
    {10942,   988},  // wdmHFFont
    {10943,   989},  // wdmUIStart
    {10944,   990},  // wdmDllLogCode
    {10945,   991},  // wdmColorProfilePath
    {10946,   992},  // wdmLogFileName
    {10947,   993},  // wdmDriverFileName
    {10948,   994},  // wdmChapterMax
    {10949,   995},  // wdmChapterTrayMax
    {10950,   996},  // wdmChapterNum
    {10951,   997},  // wdmChapterUseTray1
    {10952,   998},  // wdmChapterUseTray2
    {10953,   999},  // wdmChapterUseTray3
    {10954,  1000},  // wdmChapterTrayNum
    {10955,  1001},  // wdmChapterPage
    {10956,  1002},  // wdmChapterKind
    {10957,  1003},  // wdmChapterTray
    {10958,  1004},  // wdmChapterPrint
    {10959,  1005},  // wdmChapterUseTray4
    {10960,  1006},  // wdmChapterUseTray5
    {10961,  1007},  // wdmChapterUseTray6
    {10962,  1008},  // wdmChapterUseTray7
    {10963,  1010},  // wdmCtrlWorkPrompt (bit 0 of wdmCtrlWork)
    {10964,  1011},  // wdmCtrlWork1 (bit 1 of wdmCtrlWork)
    {10965,  1012},  // wdmCtrlWork2 (bit 2 of wdmCtrlWork)
    {10966,  1013},  // wdmCtrlWork3 (bit 3 of wdmCtrlWork)
    {10967,  1014},  // wdmCtrlWork4 (bit 4 of wdmCtrlWork)
    {10968,  1015},  // wdmCtrlWork5 (bit 5 of wdmCtrlWork)
    {10969,  1016},  // wdmCtrlWork6 (bit 6 of wdmCtrlWork)
    {10970,  1017},  // wdmCtrlWork7 (bit 7 of wdmCtrlWork)
    {10971,  1018},  // wdmBuiltInFunc
    {10972,  1019},  // wdmInputFreeSizeType
    {10973,  1020},  // wdmConvertVersion
    {10974,  1021},  // wdmPrintPostTrayNo
    {10975,  1022},  // wdmWmLinePitch
    {10976,  1023},  // wdmWmTextPattern
    {10977,  1024},  // wdmWmTilePattern
    {10978,  1025},  // wdmWmTileColor
    {10979,  1026},  // wdmWmTileColorR
    {10980,  1027},  // wdmWmTileColorG
    {10981,  1028},  // wdmWmTileColorB
    {10982,  1029},  // wdmWmTileDensity
    {10983,  1030},  // wdmWmTileMask
    {10984,  1031},  // wdmWmTileRotate
    {10985,  1032},  // wdmWmSecretPattern
    {10986,  1033},  // wdmQualityFuncText0 (bit 0 of wdmQualityFuncText)
    {10987,  1034},  // wdmQualityFuncText1 (bit 1 of wdmQualityFuncText)
    {10988,  1035},  // wdmQualityFuncText2 (bit 2 of wdmQualityFuncText)
    {10989,  1036},  // wdmQualityFuncText3 (bit 3 of wdmQualityFuncText)
    {10990,  1037},  // wdmQualityFuncText4 (bit 4 of wdmQualityFuncText)
    {10991,  1038},  // wdmQualityFuncText5 (bit 5 of wdmQualityFuncText)
    {10992,  1039},  // wdmQualityFuncText6 (bit 6 of wdmQualityFuncText)
    {10993,  1040},  // wdmQualityFuncText7 (bit 7 of wdmQualityFuncText)
    {10994,  1041},  // wdmQualityFuncText8 (bit 8 of wdmQualityFuncText)
    {10995,  1042},  // wdmQualityFuncText9 (bit 9 of wdmQualityFuncText)
    {10996,  1043},  // wdmQualityFuncTextColorRevision (bit 10 of wdmQualityFuncText)
    {10997,  1044},  // wdmQualityFuncText11 (bit 11 of wdmQualityFuncText)
    {10998,  1045},  // wdmQualityFuncText12 (bit 12 of wdmQualityFuncText)
    {10999,  1046},  // wdmQualityFuncText13 (bit 13 of wdmQualityFuncText)
    {11000,  1047},  // wdmQualityFuncText14 (bit 14 of wdmQualityFuncText)
    {11001,  1048},  // wdmQualityFuncText15 (bit 15 of wdmQualityFuncText)
    {11002,  1049},  // wdmQualityFuncLine0 (bit 0 of wdmQualityFuncLine)
    {11003,  1050},  // wdmQualityFuncLine1 (bit 1 of wdmQualityFuncLine)
    {11004,  1051},  // wdmQualityFuncLine2 (bit 2 of wdmQualityFuncLine)
    {11005,  1052},  // wdmQualityFuncLine3 (bit 3 of wdmQualityFuncLine)
    {11006,  1053},  // wdmQualityFuncLine4 (bit 4 of wdmQualityFuncLine)
    {11007,  1054},  // wdmQualityFuncLine5 (bit 5 of wdmQualityFuncLine)
    {11008,  1055},  // wdmQualityFuncLine6 (bit 6 of wdmQualityFuncLine)
    {11009,  1056},  // wdmQualityFuncLine7 (bit 7 of wdmQualityFuncLine)
    {11010,  1057},  // wdmQualityFuncLine8 (bit 8 of wdmQualityFuncLine)
    {11011,  1058},  // wdmQualityFuncLine9 (bit 9 of wdmQualityFuncLine)
    {11012,  1059},  // wdmQualityFuncLineColorRevision (bit 10 of wdmQualityFuncLine)
    {11013,  1060},  // wdmQualityFuncLine11 (bit 11 of wdmQualityFuncLine)
    {11014,  1061},  // wdmQualityFuncLine12 (bit 12 of wdmQualityFuncLine)
    {11015,  1062},  // wdmQualityFuncLine13 (bit 13 of wdmQualityFuncLine)
    {11016,  1063},  // wdmQualityFuncLine14 (bit 14 of wdmQualityFuncLine)
    {11017,  1064},  // wdmQualityFuncLine15 (bit 15 of wdmQualityFuncLine)
    {11018,  1065},  // wdmQualityFuncImage0 (bit 0 of wdmQualityFuncImage)
    {11019,  1066},  // wdmQualityFuncImage1 (bit 1 of wdmQualityFuncImage)
    {11020,  1067},  // wdmQualityFuncImage2 (bit 2 of wdmQualityFuncImage)
    {11021,  1068},  // wdmQualityFuncImage3 (bit 3 of wdmQualityFuncImage)
    {11022,  1069},  // wdmQualityFuncImage4 (bit 4 of wdmQualityFuncImage)
    {11023,  1070},  // wdmQualityFuncImage5 (bit 5 of wdmQualityFuncImage)
    {11024,  1071},  // wdmQualityFuncImage6 (bit 6 of wdmQualityFuncImage)
    {11025,  1072},  // wdmQualityFuncImage7 (bit 7 of wdmQualityFuncImage)
    {11026,  1073},  // wdmQualityFuncImage8 (bit 8 of wdmQualityFuncImage)
    {11027,  1074},  // wdmQualityFuncImage9 (bit 9 of wdmQualityFuncImage)
    {11028,  1075},  // wdmQualityFuncImageColorRevision (bit 10 of wdmQualityFuncImage)
    {11029,  1076},  // wdmQualityFuncImage11 (bit 11 of wdmQualityFuncImage)
    {11030,  1077},  // wdmQualityFuncImage12 (bit 12 of wdmQualityFuncImage)
    {11031,  1078},  // wdmQualityFuncImage13 (bit 13 of wdmQualityFuncImage)
    {11032,  1079},  // wdmQualityFuncImage14 (bit 14 of wdmQualityFuncImage)
    {11033,  1080},  // wdmQualityFuncImage15 (bit 15 of wdmQualityFuncImage)
    {11034,  1081},  // wdmWMPrinterStamp2PlanePrint (bit 0 of wdmWMPrinterStamp)
    {11035,  1082},  // wdmWMPrinterStamp1 (bit 1 of wdmWMPrinterStamp)
    {11036,  1083},  // wdmWMPrinterStamp2 (bit 2 of wdmWMPrinterStamp)
    {11037,  1084},  // wdmWMPrinterStamp3 (bit 3 of wdmWMPrinterStamp)
    {11038,  1085},  // wdmWMPrinterStamp4 (bit 4 of wdmWMPrinterStamp)
    {11039,  1086},  // wdmWMPrinterStamp5 (bit 5 of wdmWMPrinterStamp)
    {11040,  1087},  // wdmWMPrinterStamp6 (bit 6 of wdmWMPrinterStamp)
    {11041,  1088},  // wdmWMPrinterStamp7 (bit 7 of wdmWMPrinterStamp)
    {11042,  1089},  // wdmWMPrinterStamp8 (bit 8 of wdmWMPrinterStamp)
    {11043,  1090},  // wdmWMPrinterStamp9 (bit 9 of wdmWMPrinterStamp)
    {11044,  1091},  // wdmWMPrinterStamp10 (bit 10 of wdmWMPrinterStamp)
    {11045,  1092},  // wdmWMPrinterStamp11 (bit 11 of wdmWMPrinterStamp)
    {11046,  1093},  // wdmWMPrinterStamp12 (bit 12 of wdmWMPrinterStamp)
    {11047,  1094},  // wdmWMPrinterStamp13 (bit 13 of wdmWMPrinterStamp)
    {11048,  1095},  // wdmWMPrinterStamp14 (bit 14 of wdmWMPrinterStamp)
    {11049,  1096},  // wdmWMPrinterStamp15 (bit 15 of wdmWMPrinterStamp)
    {11050,  1097},  // wdmFoldType
    {11051,  1098},  // wdmWMFuncSelectOrder (bit 0 of wdmWMFuncSelect)
    {11052,  1099},  // wdmWMFuncSelect1 (bit 1 of wdmWMFuncSelect)
    {11053,  1100},  // wdmWMFuncSelect2 (bit 2 of wdmWMFuncSelect)
    {11054,  1101},  // wdmWMFuncSelect3 (bit 3 of wdmWMFuncSelect)
    {11055,  1102},  // wdmWMFuncSelect4 (bit 4 of wdmWMFuncSelect)
    {11056,  1103},  // wdmWMFuncSelect5 (bit 5 of wdmWMFuncSelect)
    {11057,  1104},  // wdmWMFuncSelect6 (bit 6 of wdmWMFuncSelect)
    {11058,  1105},  // wdmWMFuncSelect7 (bit 7 of wdmWMFuncSelect)
    {11059,  1106},  // wdmSpoolDirectoryAll
    {11060,  1107},  // wdmCopyProtectColorR
    {11061,  1108},  // wdmCopyProtectColorG
    {11062,  1109},  // wdmCopyProtectColorB
    {11063,  1110},  // wdmCopyProtectTileMask
    {11064,  1111},  // wdmCopyProtectFont
    {11065,  1112},  // wdmAuthenticationUserName
    {11066,  1113},  // wdmAuthenticationPassword
    {11067,  1114},  // wdmAuthenticationNetworkKey
    {11068,  1115},  // wdmChkAuthenticationPassword
    {11069,  1116},  // wdmChkAuthenticationNetworkKey
    {11070,  1117},  // wdmDspUnit
    {11071,  1118},  // wdmFreeSize1Width
    {11072,  1119},  // wdmFreeSize1Length
    {11073,  1120},  // wdmFreeSize1Tray
    {11074,  1121},  // wdmFreeSize1Orient
    {11075,  1122},  // wdmFreeSize2Width
    {11076,  1123},  // wdmFreeSize2Length
    {11077,  1124},  // wdmFreeSize2Tray
    {11078,  1125},  // wdmFreeSize2Orient
    {11079,  1126},  // wdmFreeSize3Width
    {11080,  1127},  // wdmFreeSize3Length
    {11081,  1128},  // wdmFreeSize3Tray
    {11082,  1129},  // wdmFreeSize3Orient
    {11083,  1130},  // wdmFreeSize4Width
    {11084,  1131},  // wdmFreeSize4Length
    {11085,  1132},  // wdmFreeSize4Tray
    {11086,  1133},  // wdmFreeSize4Orient
    {11087,  1134},  // wdmFreeSize5Width
    {11088,  1135},  // wdmFreeSize5Length
    {11089,  1136},  // wdmFreeSize5Tray
    {11090,  1137},  // wdmFreeSize5Orient
    {11091,  1138},  // wdmFreeSize6Width
    {11092,  1139},  // wdmFreeSize6Length
    {11093,  1140},  // wdmFreeSize6Tray
    {11094,  1141},  // wdmFreeSize6Orient
    {11095,  1142},  // wdmFreeSize7Width
    {11096,  1143},  // wdmFreeSize7Length
    {11097,  1144},  // wdmFreeSize7Tray
    {11098,  1145},  // wdmFreeSize7Orient
    {11099,  1146},  // wdmFreeSize8Width
    {11100,  1147},  // wdmFreeSize8Length
    {11101,  1148},  // wdmFreeSize8Tray
    {11102,  1149},  // wdmFreeSize8Orient
    {11103,  1150},  // wdmFreeSize9Width
    {11104,  1151},  // wdmFreeSize9Length
    {11105,  1152},  // wdmFreeSize9Tray
    {11106,  1153},  // wdmFreeSize9Orient
    {11107,  1154},  // wdmFreeSize10Width
    {11108,  1155},  // wdmFreeSize10Length
    {11109,  1156},  // wdmFreeSize10Tray
    {11110,  1157},  // wdmFreeSize10Orient
    {11111,  1158},  // wdmTonerSaveDensityType
    {11112,  1159},  // wdmImageFormJob
    {11113,  1160},  // wdmImageFormNumber
    {11114,  1161},  // wdmImageFormName
    {11115,  1162},  // wdmImageFormOrient
    {11116,  1163},  // wdmPaperFreeSizeOrient2
    {11117,  1164},  // wdmPaperFreeSizeOrient3
    {11118,  1165},  // wdmPrintFreeSizeOrient2
    {11119,  1166},  // wdmPrintFreeSizeOrient3
    {11120,  1167},  // wdmFreeSizeOrient2
    {11121,  1168},  // wdmFreeSizeOrient3
    {11122,  1169},  // wdmSpecial1
    {11123,  1170},  // wdmSpecial2
    {11124,  1171},  // wdmSpecial3
    {11125,  1172},  // wdmSpecial4
    {11126,  1173},  // wdmSpecial5
    {11127,  1174},  // wdmSpecial6
    {11128,  1175},  // wdmSpecial7
    {11129,  1176},  // wdmSpecial8
    {11130,  1177},  // wdmSpecial9
    {11131,  1178},  // wdmSpecial10
    {11132,  1179},  // wdmSpecial11
    {11133,  1180},  // wdmSpecial12
    {11134,  1181},  // wdmSpecial13
    {11135,  1182},  // wdmSpecial14
    {11136,  1183},  // wdmSpecial15
    {11137,  1184},  // wdmSpecial16
    {11138,  1185},  // wdmSpecial1Func0 (bit 0 of wdmSpecial1Func)
    {11139,  1186},  // wdmSpecial1Func1 (bit 1 of wdmSpecial1Func)
    {11140,  1187},  // wdmSpecial1Func2 (bit 2 of wdmSpecial1Func)
    {11141,  1188},  // wdmSpecial1Func3 (bit 3 of wdmSpecial1Func)
    {11142,  1189},  // wdmSpecial1Func4 (bit 4 of wdmSpecial1Func)
    {11143,  1190},  // wdmSpecial1Func5 (bit 5 of wdmSpecial1Func)
    {11144,  1191},  // wdmSpecial1Func6 (bit 6 of wdmSpecial1Func)
    {11145,  1192},  // wdmSpecial1Func7 (bit 7 of wdmSpecial1Func)
    {11146,  1193},  // wdmSpecial2Func0 (bit 0 of wdmSpecial2Func)
    {11147,  1194},  // wdmSpecial2Func1 (bit 1 of wdmSpecial2Func)
    {11148,  1195},  // wdmSpecial2Func2 (bit 2 of wdmSpecial2Func)
    {11149,  1196},  // wdmSpecial2Func3 (bit 3 of wdmSpecial2Func)
    {11150,  1197},  // wdmSpecial2Func4 (bit 4 of wdmSpecial2Func)
    {11151,  1198},  // wdmSpecial2Func5 (bit 5 of wdmSpecial2Func)
    {11152,  1199},  // wdmSpecial2Func6 (bit 6 of wdmSpecial2Func)
    {11153,  1200},  // wdmSpecial2Func7 (bit 7 of wdmSpecial2Func)
    {11154,  1201},  // wdmLock000Info
    {11155,  1202},  // wdmLock001Info
    {11156,  1203},  // wdmLock002Info
    {11157,  1204},  // wdmLock003Info
    {11158,  1205},  // wdmLock004Info
    {11159,  1206},  // wdmLock005Info
    {11160,  1207},  // wdmLock006Info
    {11161,  1208},  // wdmLock007Info
    {11162,  1209},  // wdmLock008Info
    {11163,  1210},  // wdmLock009Info
    {11164,  1211},  // wdmLock010Info
    {11165,  1212},  // wdmLock011Info
    {11166,  1213},  // wdmLock012Info
    {11167,  1214},  // wdmLock013Info
    {11168,  1215},  // wdmLock014Info
    {11169,  1216},  // wdmLock015Info
    {11170,  1250},  // wdmDriverVersion
    {11171,  1251},  // wdmDitherFileName
    {11172,  1252},  // wdmHiddenModePrintBox (bit 0 of wdmHiddenMode)
    {11173,  1253},  // wdmHiddenMode1 (bit 1 of wdmHiddenMode)
    {11174,  1254},  // wdmHiddenMode2 (bit 2 of wdmHiddenMode)
    {11175,  1255},  // wdmHiddenMode3 (bit 3 of wdmHiddenMode)
    {11176,  1256},  // wdmHiddenMode4 (bit 4 of wdmHiddenMode)
    {11177,  1257},  // wdmHiddenMode5 (bit 5 of wdmHiddenMode)
    {11178,  1258},  // wdmHiddenMode6 (bit 6 of wdmHiddenMode)
    {11179,  1259},  // wdmHiddenMode7 (bit 7 of wdmHiddenMode)
    {11180,  1260},  // wdmJudgeHookUcf00 (bit 0 of wdmJudgeHookUcf0)
    {11181,  1261},  // wdmJudgeHookUcf01 (bit 1 of wdmJudgeHookUcf0)
    {11182,  1262},  // wdmJudgeHookUcf02 (bit 2 of wdmJudgeHookUcf0)
    {11183,  1263},  // wdmJudgeHookUcf03 (bit 3 of wdmJudgeHookUcf0)
    {11184,  1264},  // wdmJudgeHookUcf04 (bit 4 of wdmJudgeHookUcf0)
    {11185,  1265},  // wdmJudgeHookUcf05 (bit 5 of wdmJudgeHookUcf0)
    {11186,  1266},  // wdmJudgeHookUcf06 (bit 6 of wdmJudgeHookUcf0)
    {11187,  1267},  // wdmJudgeHookUcf07 (bit 7 of wdmJudgeHookUcf0)
    {11188,  1268},  // wdmJudgeHookUcf08 (bit 8 of wdmJudgeHookUcf0)
    {11189,  1269},  // wdmJudgeHookUcf09 (bit 9 of wdmJudgeHookUcf0)
    {11190,  1270},  // wdmJudgeHookUcf010 (bit 10 of wdmJudgeHookUcf0)
    {11191,  1271},  // wdmJudgeHookUcf011 (bit 11 of wdmJudgeHookUcf0)
    {11192,  1272},  // wdmJudgeHookUcf012 (bit 12 of wdmJudgeHookUcf0)
    {11193,  1273},  // wdmJudgeHookUcf013 (bit 13 of wdmJudgeHookUcf0)
    {11194,  1274},  // wdmJudgeHookUcf014 (bit 14 of wdmJudgeHookUcf0)
    {11195,  1275},  // wdmJudgeHookUcf015 (bit 15 of wdmJudgeHookUcf0)
    {11196,  1276},  // wdmJudgeHookUcf10 (bit 0 of wdmJudgeHookUcf1)
    {11197,  1277},  // wdmJudgeHookUcf11 (bit 1 of wdmJudgeHookUcf1)
    {11198,  1278},  // wdmJudgeHookUcf12 (bit 2 of wdmJudgeHookUcf1)
    {11199,  1279},  // wdmJudgeHookUcf13 (bit 3 of wdmJudgeHookUcf1)
    {11200,  1280},  // wdmJudgeHookUcf14 (bit 4 of wdmJudgeHookUcf1)
    {11201,  1281},  // wdmJudgeHookUcf15 (bit 5 of wdmJudgeHookUcf1)
    {11202,  1282},  // wdmJudgeHookUcf16 (bit 6 of wdmJudgeHookUcf1)
    {11203,  1283},  // wdmJudgeHookUcf17 (bit 7 of wdmJudgeHookUcf1)
    {11204,  1284},  // wdmJudgeHookUcf18 (bit 8 of wdmJudgeHookUcf1)
    {11205,  1285},  // wdmJudgeHookUcf19 (bit 9 of wdmJudgeHookUcf1)
    {11206,  1286},  // wdmJudgeHookUcf110 (bit 10 of wdmJudgeHookUcf1)
    {11207,  1287},  // wdmJudgeHookUcf111 (bit 11 of wdmJudgeHookUcf1)
    {11208,  1288},  // wdmJudgeHookUcf112 (bit 12 of wdmJudgeHookUcf1)
    {11209,  1289},  // wdmJudgeHookUcf113 (bit 13 of wdmJudgeHookUcf1)
    {11210,  1290},  // wdmJudgeHookUcf114 (bit 14 of wdmJudgeHookUcf1)
    {11211,  1291},  // wdmJudgeHookUcf115 (bit 15 of wdmJudgeHookUcf1)
    {11212,  1292},  // wdmJudgeHookUcf20 (bit 0 of wdmJudgeHookUcf2)
    {11213,  1293},  // wdmJudgeHookUcf21 (bit 1 of wdmJudgeHookUcf2)
    {11214,  1294},  // wdmJudgeHookUcf22 (bit 2 of wdmJudgeHookUcf2)
    {11215,  1295},  // wdmJudgeHookUcf23 (bit 3 of wdmJudgeHookUcf2)
    {11216,  1296},  // wdmJudgeHookUcf24 (bit 4 of wdmJudgeHookUcf2)
    {11217,  1297},  // wdmJudgeHookUcf25 (bit 5 of wdmJudgeHookUcf2)
    {11218,  1298},  // wdmJudgeHookUcf26 (bit 6 of wdmJudgeHookUcf2)
    {11219,  1299},  // wdmJudgeHookUcf27 (bit 7 of wdmJudgeHookUcf2)
    {11220,  1300},  // wdmJudgeHookUcf28 (bit 8 of wdmJudgeHookUcf2)
    {11221,  1301},  // wdmJudgeHookUcf29 (bit 9 of wdmJudgeHookUcf2)
    {11222,  1302},  // wdmJudgeHookUcf210 (bit 10 of wdmJudgeHookUcf2)
    {11223,  1303},  // wdmJudgeHookUcf211 (bit 11 of wdmJudgeHookUcf2)
    {11224,  1304},  // wdmJudgeHookUcf212 (bit 12 of wdmJudgeHookUcf2)
    {11225,  1305},  // wdmJudgeHookUcf213 (bit 13 of wdmJudgeHookUcf2)
    {11226,  1306},  // wdmJudgeHookUcf214 (bit 14 of wdmJudgeHookUcf2)
    {11227,  1307},  // wdmJudgeHookUcf215 (bit 15 of wdmJudgeHookUcf2)
    {11228,  1308},  // wdmJudgeHookUcf30 (bit 0 of wdmJudgeHookUcf3)
    {11229,  1309},  // wdmJudgeHookUcf31 (bit 1 of wdmJudgeHookUcf3)
    {11230,  1310},  // wdmJudgeHookUcf32 (bit 2 of wdmJudgeHookUcf3)
    {11231,  1311},  // wdmJudgeHookUcf33 (bit 3 of wdmJudgeHookUcf3)
    {11232,  1312},  // wdmJudgeHookUcf34 (bit 4 of wdmJudgeHookUcf3)
    {11233,  1313},  // wdmJudgeHookUcf35 (bit 5 of wdmJudgeHookUcf3)
    {11234,  1314},  // wdmJudgeHookUcf36 (bit 6 of wdmJudgeHookUcf3)
    {11235,  1315},  // wdmJudgeHookUcf37 (bit 7 of wdmJudgeHookUcf3)
    {11236,  1316},  // wdmJudgeHookUcf38 (bit 8 of wdmJudgeHookUcf3)
    {11237,  1317},  // wdmJudgeHookUcf39 (bit 9 of wdmJudgeHookUcf3)
    {11238,  1318},  // wdmJudgeHookUcf310 (bit 10 of wdmJudgeHookUcf3)
    {11239,  1319},  // wdmJudgeHookUcf311 (bit 11 of wdmJudgeHookUcf3)
    {11240,  1320},  // wdmJudgeHookUcf312 (bit 12 of wdmJudgeHookUcf3)
    {11241,  1321},  // wdmJudgeHookUcf313 (bit 13 of wdmJudgeHookUcf3)
    {11242,  1322},  // wdmJudgeHookUcf314 (bit 14 of wdmJudgeHookUcf3)
    {11243,  1323},  // wdmJudgeHookUcf315 (bit 15 of wdmJudgeHookUcf3)
    {11244,  1324},  // wdmJudgeHookUcf40 (bit 0 of wdmJudgeHookUcf4)
    {11245,  1325},  // wdmJudgeHookUcf41 (bit 1 of wdmJudgeHookUcf4)
    {11246,  1326},  // wdmJudgeHookUcf42 (bit 2 of wdmJudgeHookUcf4)
    {11247,  1327},  // wdmJudgeHookUcf43 (bit 3 of wdmJudgeHookUcf4)
    {11248,  1328},  // wdmJudgeHookUcf44 (bit 4 of wdmJudgeHookUcf4)
    {11249,  1329},  // wdmJudgeHookUcf45 (bit 5 of wdmJudgeHookUcf4)
    {11250,  1330},  // wdmJudgeHookUcf46 (bit 6 of wdmJudgeHookUcf4)
    {11251,  1331},  // wdmJudgeHookUcf47 (bit 7 of wdmJudgeHookUcf4)
    {11252,  1332},  // wdmJudgeHookUcf48 (bit 8 of wdmJudgeHookUcf4)
    {11253,  1333},  // wdmJudgeHookUcf49 (bit 9 of wdmJudgeHookUcf4)
    {11254,  1334},  // wdmJudgeHookUcf410 (bit 10 of wdmJudgeHookUcf4)
    {11255,  1335},  // wdmJudgeHookUcf411 (bit 11 of wdmJudgeHookUcf4)
    {11256,  1336},  // wdmJudgeHookUcf412 (bit 12 of wdmJudgeHookUcf4)
    {11257,  1337},  // wdmJudgeHookUcf413 (bit 13 of wdmJudgeHookUcf4)
    {11258,  1338},  // wdmJudgeHookUcf414 (bit 14 of wdmJudgeHookUcf4)
    {11259,  1339},  // wdmJudgeHookUcf415 (bit 15 of wdmJudgeHookUcf4)
    {11260,  1340},  // wdmJudgeHookUcf50 (bit 0 of wdmJudgeHookUcf5)
    {11261,  1341},  // wdmJudgeHookUcf51 (bit 1 of wdmJudgeHookUcf5)
    {11262,  1342},  // wdmJudgeHookUcf52 (bit 2 of wdmJudgeHookUcf5)
    {11263,  1343},  // wdmJudgeHookUcf53 (bit 3 of wdmJudgeHookUcf5)
    {11264,  1344},  // wdmJudgeHookUcf54 (bit 4 of wdmJudgeHookUcf5)
    {11265,  1345},  // wdmJudgeHookUcf55 (bit 5 of wdmJudgeHookUcf5)
    {11266,  1346},  // wdmJudgeHookUcf56 (bit 6 of wdmJudgeHookUcf5)
    {11267,  1347},  // wdmJudgeHookUcf57 (bit 7 of wdmJudgeHookUcf5)
    {11268,  1348},  // wdmJudgeHookUcf58 (bit 8 of wdmJudgeHookUcf5)
    {11269,  1349},  // wdmJudgeHookUcf59 (bit 9 of wdmJudgeHookUcf5)
    {11270,  1350},  // wdmJudgeHookUcf510 (bit 10 of wdmJudgeHookUcf5)
    {11271,  1351},  // wdmJudgeHookUcf511 (bit 11 of wdmJudgeHookUcf5)
    {11272,  1352},  // wdmJudgeHookUcf512 (bit 12 of wdmJudgeHookUcf5)
    {11273,  1353},  // wdmJudgeHookUcf513 (bit 13 of wdmJudgeHookUcf5)
    {11274,  1354},  // wdmJudgeHookUcf514 (bit 14 of wdmJudgeHookUcf5)
    {11275,  1355},  // wdmJudgeHookUcf515 (bit 15 of wdmJudgeHookUcf5)
    {11276,  1356},  // wdmJudgeHookUcf60 (bit 0 of wdmJudgeHookUcf6)
    {11277,  1357},  // wdmJudgeHookUcf61 (bit 1 of wdmJudgeHookUcf6)
    {11278,  1358},  // wdmJudgeHookUcf62 (bit 2 of wdmJudgeHookUcf6)
    {11279,  1359},  // wdmJudgeHookUcf63 (bit 3 of wdmJudgeHookUcf6)
    {11280,  1360},  // wdmJudgeHookUcf64 (bit 4 of wdmJudgeHookUcf6)
    {11281,  1361},  // wdmJudgeHookUcf65 (bit 5 of wdmJudgeHookUcf6)
    {11282,  1362},  // wdmJudgeHookUcf66 (bit 6 of wdmJudgeHookUcf6)
    {11283,  1363},  // wdmJudgeHookUcf67 (bit 7 of wdmJudgeHookUcf6)
    {11284,  1364},  // wdmJudgeHookUcf68 (bit 8 of wdmJudgeHookUcf6)
    {11285,  1365},  // wdmJudgeHookUcf69 (bit 9 of wdmJudgeHookUcf6)
    {11286,  1366},  // wdmJudgeHookUcf610 (bit 10 of wdmJudgeHookUcf6)
    {11287,  1367},  // wdmJudgeHookUcf611 (bit 11 of wdmJudgeHookUcf6)
    {11288,  1368},  // wdmJudgeHookUcf612 (bit 12 of wdmJudgeHookUcf6)
    {11289,  1369},  // wdmJudgeHookUcf613 (bit 13 of wdmJudgeHookUcf6)
    {11290,  1370},  // wdmJudgeHookUcf614 (bit 14 of wdmJudgeHookUcf6)
    {11291,  1371},  // wdmJudgeHookUcf615 (bit 15 of wdmJudgeHookUcf6)
    {11292,  1372},  // wdmJudgeHookUcf70 (bit 0 of wdmJudgeHookUcf7)
    {11293,  1373},  // wdmJudgeHookUcf71 (bit 1 of wdmJudgeHookUcf7)
    {11294,  1374},  // wdmJudgeHookUcf72 (bit 2 of wdmJudgeHookUcf7)
    {11295,  1375},  // wdmJudgeHookUcf73 (bit 3 of wdmJudgeHookUcf7)
    {11296,  1376},  // wdmJudgeHookUcf74 (bit 4 of wdmJudgeHookUcf7)
    {11297,  1377},  // wdmJudgeHookUcf75 (bit 5 of wdmJudgeHookUcf7)
    {11298,  1378},  // wdmJudgeHookUcf76 (bit 6 of wdmJudgeHookUcf7)
    {11299,  1379},  // wdmJudgeHookUcf77 (bit 7 of wdmJudgeHookUcf7)
    {11300,  1380},  // wdmJudgeHookUcf78 (bit 8 of wdmJudgeHookUcf7)
    {11301,  1381},  // wdmJudgeHookUcf79 (bit 9 of wdmJudgeHookUcf7)
    {11302,  1382},  // wdmJudgeHookUcf710 (bit 10 of wdmJudgeHookUcf7)
    {11303,  1383},  // wdmJudgeHookUcf711 (bit 11 of wdmJudgeHookUcf7)
    {11304,  1384},  // wdmJudgeHookUcf712 (bit 12 of wdmJudgeHookUcf7)
    {11305,  1385},  // wdmJudgeHookUcf713 (bit 13 of wdmJudgeHookUcf7)
    {11306,  1386},  // wdmJudgeHookUcf714 (bit 14 of wdmJudgeHookUcf7)
    {11307,  1387},  // wdmJudgeHookUcf715 (bit 15 of wdmJudgeHookUcf7)
    {11308,  1388},  // wdmJudgeHookUcf80 (bit 0 of wdmJudgeHookUcf8)
    {11309,  1389},  // wdmJudgeHookUcf81 (bit 1 of wdmJudgeHookUcf8)
    {11310,  1390},  // wdmJudgeHookUcf82 (bit 2 of wdmJudgeHookUcf8)
    {11311,  1391},  // wdmJudgeHookUcf83 (bit 3 of wdmJudgeHookUcf8)
    {11312,  1392},  // wdmJudgeHookUcf84 (bit 4 of wdmJudgeHookUcf8)
    {11313,  1393},  // wdmJudgeHookUcf85 (bit 5 of wdmJudgeHookUcf8)
    {11314,  1394},  // wdmJudgeHookUcf86 (bit 6 of wdmJudgeHookUcf8)
    {11315,  1395},  // wdmJudgeHookUcf87 (bit 7 of wdmJudgeHookUcf8)
    {11316,  1396},  // wdmJudgeHookUcf88 (bit 8 of wdmJudgeHookUcf8)
    {11317,  1397},  // wdmJudgeHookUcf89 (bit 9 of wdmJudgeHookUcf8)
    {11318,  1398},  // wdmJudgeHookUcf810 (bit 10 of wdmJudgeHookUcf8)
    {11319,  1399},  // wdmJudgeHookUcf811 (bit 11 of wdmJudgeHookUcf8)
    {11320,  1400},  // wdmJudgeHookUcf812 (bit 12 of wdmJudgeHookUcf8)
    {11321,  1401},  // wdmJudgeHookUcf813 (bit 13 of wdmJudgeHookUcf8)
    {11322,  1402},  // wdmJudgeHookUcf814 (bit 14 of wdmJudgeHookUcf8)
    {11323,  1403},  // wdmJudgeHookUcf815 (bit 15 of wdmJudgeHookUcf8)
    {11324,  1404},  // wdmJudgeHookUcf90 (bit 0 of wdmJudgeHookUcf9)
    {11325,  1405},  // wdmJudgeHookUcf91 (bit 1 of wdmJudgeHookUcf9)
    {11326,  1406},  // wdmJudgeHookUcf92 (bit 2 of wdmJudgeHookUcf9)
    {11327,  1407},  // wdmJudgeHookUcf93 (bit 3 of wdmJudgeHookUcf9)
    {11328,  1408},  // wdmJudgeHookUcf94 (bit 4 of wdmJudgeHookUcf9)
    {11329,  1409},  // wdmJudgeHookUcf95 (bit 5 of wdmJudgeHookUcf9)
    {11330,  1410},  // wdmJudgeHookUcf96 (bit 6 of wdmJudgeHookUcf9)
    {11331,  1411},  // wdmJudgeHookUcf97 (bit 7 of wdmJudgeHookUcf9)
    {11332,  1412},  // wdmJudgeHookUcf98 (bit 8 of wdmJudgeHookUcf9)
    {11333,  1413},  // wdmJudgeHookUcf99 (bit 9 of wdmJudgeHookUcf9)
    {11334,  1414},  // wdmJudgeHookUcf910 (bit 10 of wdmJudgeHookUcf9)
    {11335,  1415},  // wdmJudgeHookUcf911 (bit 11 of wdmJudgeHookUcf9)
    {11336,  1416},  // wdmJudgeHookUcf912 (bit 12 of wdmJudgeHookUcf9)
    {11337,  1417},  // wdmJudgeHookUcf913 (bit 13 of wdmJudgeHookUcf9)
    {11338,  1418},  // wdmJudgeHookUcf914 (bit 14 of wdmJudgeHookUcf9)
    {11339,  1419},  // wdmJudgeHookUcf915 (bit 15 of wdmJudgeHookUcf9)
    {11340,  1420},  // wdmJudgeHookCore00 (bit 0 of wdmJudgeHookCore0)
    {11341,  1421},  // wdmJudgeHookCore01 (bit 1 of wdmJudgeHookCore0)
    {11342,  1422},  // wdmJudgeHookCore02 (bit 2 of wdmJudgeHookCore0)
    {11343,  1423},  // wdmJudgeHookCore03 (bit 3 of wdmJudgeHookCore0)
    {11344,  1424},  // wdmJudgeHookCore04 (bit 4 of wdmJudgeHookCore0)
    {11345,  1425},  // wdmJudgeHookCore05 (bit 5 of wdmJudgeHookCore0)
    {11346,  1426},  // wdmJudgeHookCore06 (bit 6 of wdmJudgeHookCore0)
    {11347,  1427},  // wdmJudgeHookCore07 (bit 7 of wdmJudgeHookCore0)
    {11348,  1428},  // wdmJudgeHookCore08 (bit 8 of wdmJudgeHookCore0)
    {11349,  1429},  // wdmJudgeHookCore09 (bit 9 of wdmJudgeHookCore0)
    {11350,  1430},  // wdmJudgeHookCore010 (bit 10 of wdmJudgeHookCore0)
    {11351,  1431},  // wdmJudgeHookCore011 (bit 11 of wdmJudgeHookCore0)
    {11352,  1432},  // wdmJudgeHookCore012 (bit 12 of wdmJudgeHookCore0)
    {11353,  1433},  // wdmJudgeHookCore013 (bit 13 of wdmJudgeHookCore0)
    {11354,  1434},  // wdmJudgeHookCore014 (bit 14 of wdmJudgeHookCore0)
    {11355,  1435},  // wdmJudgeHookCore015 (bit 15 of wdmJudgeHookCore0)
    {11356,  1436},  // wdmJudgeHookCore016 (bit 16 of wdmJudgeHookCore0)
    {11357,  1437},  // wdmJudgeHookCore017 (bit 17 of wdmJudgeHookCore0)
    {11358,  1438},  // wdmJudgeHookCore018 (bit 18 of wdmJudgeHookCore0)
    {11359,  1439},  // wdmJudgeHookCore019 (bit 19 of wdmJudgeHookCore0)
    {11360,  1440},  // wdmJudgeHookCore020 (bit 20 of wdmJudgeHookCore0)
    {11361,  1441},  // wdmJudgeHookCore021 (bit 21 of wdmJudgeHookCore0)
    {11362,  1442},  // wdmJudgeHookCore022 (bit 22 of wdmJudgeHookCore0)
    {11363,  1443},  // wdmJudgeHookCore023 (bit 23 of wdmJudgeHookCore0)
    {11364,  1444},  // wdmJudgeHookCore024 (bit 24 of wdmJudgeHookCore0)
    {11365,  1445},  // wdmJudgeHookCore025 (bit 25 of wdmJudgeHookCore0)
    {11366,  1446},  // wdmJudgeHookCore026 (bit 26 of wdmJudgeHookCore0)
    {11367,  1447},  // wdmJudgeHookCore027 (bit 27 of wdmJudgeHookCore0)
    {11368,  1448},  // wdmJudgeHookCore028 (bit 28 of wdmJudgeHookCore0)
    {11369,  1449},  // wdmJudgeHookCore029 (bit 29 of wdmJudgeHookCore0)
    {11370,  1450},  // wdmJudgeHookCore030 (bit 30 of wdmJudgeHookCore0)
    {11371,  1451},  // wdmJudgeHookCore031 (bit 31 of wdmJudgeHookCore0)
    {11372,  1452},  // wdmDependsFileName
    {11373,  1453},  // wdmPrintPostTray1Name
    {11374,  1454},  // wdmPrintPostTray2Name
    {11375,  1455},  // wdmPrintPostTray3Name
    {11376,  1456},  // wdmPrintPostTray4Name
    {11377,  1457},  // wdmPrintPostTray5Name
    {11378,  1458},  // wdmPrintPostTray6Name
    {11379,  1459},  // wdmPrintPostTray7Name
    {11380,  1460},  // wdmPrintPostTray8Name
    {11381,  1461},  // wdmPrintPostTray9Name
    {11382,  1462},  // wdmCustomFunc0 (bit 0 of wdmCustomFunc)
    {11383,  1463},  // wdmCustomFunc1 (bit 1 of wdmCustomFunc)
    {11384,  1464},  // wdmCustomFunc2 (bit 2 of wdmCustomFunc)
    {11385,  1465},  // wdmCustomFunc3 (bit 3 of wdmCustomFunc)
    {11386,  1466},  // wdmCustomFunc4 (bit 4 of wdmCustomFunc)
    {11387,  1467},  // wdmCustomFunc5 (bit 5 of wdmCustomFunc)
    {11388,  1468},  // wdmCustomFunc6 (bit 6 of wdmCustomFunc)
    {11389,  1469},  // wdmCustomFunc7 (bit 7 of wdmCustomFunc)
    {11390,  1470},  // wdmCustomFunc8 (bit 8 of wdmCustomFunc)
    {11391,  1471},  // wdmCustomFunc9 (bit 9 of wdmCustomFunc)
    {11392,  1472},  // wdmCustomFunc10 (bit 10 of wdmCustomFunc)
    {11393,  1473},  // wdmCustomFunc11 (bit 11 of wdmCustomFunc)
    {11394,  1474},  // wdmCustomFunc12 (bit 12 of wdmCustomFunc)
    {11395,  1475},  // wdmCustomFunc13 (bit 13 of wdmCustomFunc)
    {11396,  1476},  // wdmCustomFunc14 (bit 14 of wdmCustomFunc)
    {11397,  1477},  // wdmCustomFunc15 (bit 15 of wdmCustomFunc)
    {11398,  1478},  // wdmCustomFunc16 (bit 16 of wdmCustomFunc)
    {11399,  1479},  // wdmCustomFunc17 (bit 17 of wdmCustomFunc)
    {11400,  1480},  // wdmCustomFunc18 (bit 18 of wdmCustomFunc)
    {11401,  1481},  // wdmCustomFunc19 (bit 19 of wdmCustomFunc)
    {11402,  1482},  // wdmCustomFunc20 (bit 20 of wdmCustomFunc)
    {11403,  1483},  // wdmCustomFunc21 (bit 21 of wdmCustomFunc)
    {11404,  1484},  // wdmCustomFunc22 (bit 22 of wdmCustomFunc)
    {11405,  1485},  // wdmCustomFunc23 (bit 23 of wdmCustomFunc)
    {11406,  1486},  // wdmCustomFunc24 (bit 24 of wdmCustomFunc)
    {11407,  1487},  // wdmCustomFunc25 (bit 25 of wdmCustomFunc)
    {11408,  1488},  // wdmCustomFunc26 (bit 26 of wdmCustomFunc)
    {11409,  1489},  // wdmCustomFunc27 (bit 27 of wdmCustomFunc)
    {11410,  1490},  // wdmCustomFunc28 (bit 28 of wdmCustomFunc)
    {11411,  1491},  // wdmCustomFunc29 (bit 29 of wdmCustomFunc)
    {11412,  1492},  // wdmCustomFunc30 (bit 30 of wdmCustomFunc)
    {11413,  1493},  // wdmCustomFunc31 (bit 31 of wdmCustomFunc)
    {11414, 10001},  // zdmServerLogCode
    {11415, 10002},  // zdmLogCodeUse
    {11416, 10003},  // zdmLogCode
    {11417, 10004},  // zdmFontTableNum
    {11418, 10005},  // zdmFontTable
    {11419, 10006},  // zdmDeviceFontNum
    {11420, 10007},  // zdmDeviceFont
    {11421, 10008},  // zdmOptionFontNum
    {11422, 10009},  // zdmOptionFont
    {11423, 10010},  // zdmInstOptionFontNum
    {11424, 10011},  // zdmInstOptionFont
    {11425, 10012},  // zdmPrinterMemory
    {11426, 10013},  // zdmMemoryType
    {11427, 10014},  // zdmSourceOptionTypeDuplex (bit 0 of zdmSourceOptionType)
    {11428, 10015},  // zdmSourceOptionType1 (bit 1 of zdmSourceOptionType)
    {11429, 10016},  // zdmSourceOptionType2Step (bit 2 of zdmSourceOptionType)
    {11430, 10017},  // zdmSourceOptionType3Step (bit 3 of zdmSourceOptionType)
    {11431, 10018},  // zdmSourceOptionTypeLCT1 (bit 4 of zdmSourceOptionType)
    {11432, 10019},  // zdmSourceOptionTypeLCT2 (bit 5 of zdmSourceOptionType)
    {11433, 10020},  // zdmSourceOptionTypeBank (bit 6 of zdmSourceOptionType)
    {11434, 10021},  // zdmSourceOptionTypeManual (bit 7 of zdmSourceOptionType)
    {11435, 10022},  // zdmSourceOptionTypeMulti (bit 8 of zdmSourceOptionType)
    {11436, 10023},  // zdmSourceOptionType1Step (bit 9 of zdmSourceOptionType)
    {11437, 10024},  // zdmSourceOptionTypeOption1 (bit 10 of zdmSourceOptionType)
    {11438, 10025},  // zdmSourceOptionTypeOption2 (bit 11 of zdmSourceOptionType)
    {11439, 10026},  // zdmSourceOptionTypeOption3 (bit 12 of zdmSourceOptionType)
    {11440, 10027},  // zdmSourceOptionType13 (bit 13 of zdmSourceOptionType)
    {11441, 10028},  // zdmSourceOptionType14 (bit 14 of zdmSourceOptionType)
    {11442, 10029},  // zdmSourceOptionType15 (bit 15 of zdmSourceOptionType)
    {11443, 10030},  // zdmSourceOptionTypeExSize1 (bit 16 of zdmSourceOptionType)
    {11444, 10031},  // zdmSourceOptionTypeExSize2 (bit 17 of zdmSourceOptionType)
    {11445, 10032},  // zdmSourceOptionTypeExSize3 (bit 18 of zdmSourceOptionType)
    {11446, 10033},  // zdmSourceOptionTypeExSize4 (bit 19 of zdmSourceOptionType)
    {11447, 10034},  // zdmSourceOptionTypeRoll (bit 20 of zdmSourceOptionType)
    {11448, 10035},  // zdmSourceOptionTypeCut (bit 21 of zdmSourceOptionType)
    {11449, 10036},  // zdmSourceOptionTypeSingle (bit 22 of zdmSourceOptionType)
    {11450, 10037},  // zdmSourceOptionType23 (bit 23 of zdmSourceOptionType)
    {11451, 10038},  // zdmSourceOptionType24 (bit 24 of zdmSourceOptionType)
    {11452, 10039},  // zdmSourceOptionType25 (bit 25 of zdmSourceOptionType)
    {11453, 10040},  // zdmSourceOptionType26 (bit 26 of zdmSourceOptionType)
    {11454, 10041},  // zdmSourceOptionType27 (bit 27 of zdmSourceOptionType)
    {11455, 10042},  // zdmSourceOptionType28 (bit 28 of zdmSourceOptionType)
    {11456, 10043},  // zdmSourceOptionType29 (bit 29 of zdmSourceOptionType)
    {11457, 10044},  // zdmSourceOptionType30 (bit 30 of zdmSourceOptionType)
    {11458, 10045},  // zdmSourceOptionType31 (bit 31 of zdmSourceOptionType)
    {11459, 10046},  // zdmOutputOptionTypeSimple (bit 0 of zdmOutputOptionType)
    {11460, 10047},  // zdmOutputOptionTypeOutside (bit 1 of zdmOutputOptionType)
    {11461, 10048},  // zdmOutputOptionTypeMailbox1 (bit 2 of zdmOutputOptionType)
    {11462, 10049},  // zdmOutputOptionTypeFin1000 (bit 3 of zdmOutputOptionType)
    {11463, 10050},  // zdmOutputOptionTypeFin3000 (bit 4 of zdmOutputOptionType)
    {11464, 10051},  // zdmOutputOptionType10Bin (bit 5 of zdmOutputOptionType)
    {11465, 10052},  // zdmOutputOptionType15Bin (bit 6 of zdmOutputOptionType)
    {11466, 10053},  // zdmOutputOptionType20Bin (bit 7 of zdmOutputOptionType)
    {11467, 10054},  // zdmOutputOptionType30Bin (bit 8 of zdmOutputOptionType)
    {11468, 10055},  // zdmOutputOptionType30BinR (bit 9 of zdmOutputOptionType)
    {11469, 10056},  // zdmOutputOptionTypeUpperBin (bit 10 of zdmOutputOptionType)
    {11470, 10057},  // zdmOutputOptionTypeMailbox2 (bit 11 of zdmOutputOptionType)
    {11471, 10058},  // zdmOutputOptionTypeFin2000 (bit 12 of zdmOutputOptionType)
    {11472, 10059},  // zdmOutputOptionTypeFinBF (bit 13 of zdmOutputOptionType)
    {11473, 10060},  // zdmOutputOptionType14 (bit 14 of zdmOutputOptionType)
    {11474, 10061},  // zdmOutputOptionType15 (bit 15 of zdmOutputOptionType)
    {11475, 10062},  // zdmOutputOptionTypeRemote (bit 16 of zdmOutputOptionType)
    {11476, 10063},  // zdmOutputOptionTypeCFUnit (bit 17 of zdmOutputOptionType)
    {11477, 10064},  // zdmOutputOptionTypeCFTray (bit 18 of zdmOutputOptionType)
    {11478, 10065},  // zdmOutputOptionTypeShiftTray (bit 19 of zdmOutputOptionType)
    {11479, 10066},  // zdmOutputOptionTypeTelLine4 (bit 20 of zdmOutputOptionType)
    {11480, 10067},  // zdmOutputOptionTypeTelLine31 (bit 21 of zdmOutputOptionType)
    {11481, 10068},  // zdmOutputOptionTypeTelLine32 (bit 22 of zdmOutputOptionType)
    {11482, 10069},  // zdmOutputOptionTypeTelLine33 (bit 23 of zdmOutputOptionType)
    {11483, 10070},  // zdmOutputOptionTypeHDD (bit 24 of zdmOutputOptionType)
    {11484, 10071},  // zdmOutputOptionTypeStaple (bit 25 of zdmOutputOptionType)
    {11485, 10072},  // zdmOutputOptionTypePunch (bit 26 of zdmOutputOptionType)
    {11486, 10073},  // zdmOutputOptionTypePunch2 (bit 27 of zdmOutputOptionType)
    {11487, 10074},  // zdmOutputOptionTypeFin2000NA (bit 28 of zdmOutputOptionType)
    {11488, 10075},  // zdmOutputOptionTypeFin2000EU (bit 29 of zdmOutputOptionType)
    {11489, 10076},  // zdmOutputOptionTypeFin2000NE (bit 30 of zdmOutputOptionType)
    {11490, 10077},  // zdmOutputOptionTypeFin2000NoPunch (bit 31 of zdmOutputOptionType)
    {11491, 10078},  // zdmOutputOption2TypeFin3000NA2 (bit 0 of zdmOutputOption2Type)
    {11492, 10079},  // zdmOutputOption2TypeFin3000EU2 (bit 1 of zdmOutputOption2Type)
    {11493, 10080},  // zdmOutputOption2TypeFin3000NA3 (bit 2 of zdmOutputOption2Type)
    {11494, 10081},  // zdmOutputOption2TypeFin3000NoPunch (bit 3 of zdmOutputOption2Type)
    {11495, 10082},  // zdmOutputOption2TypeFinMF (bit 4 of zdmOutputOption2Type)
    {11496, 10083},  // zdmOutputOption2TypeFin50 (bit 5 of zdmOutputOption2Type)
    {11497, 10084},  // zdmOutputOption2TypeFin100 (bit 6 of zdmOutputOption2Type)
    {11498, 10085},  // zdmOutputOption2TypeCvrFeeder (bit 7 of zdmOutputOption2Type)
    {11499, 10086},  // zdmOutputOption2TypeFIN1NA (bit 8 of zdmOutputOption2Type)
    {11500, 10087},  // zdmOutputOption2TypeFIN1EU (bit 9 of zdmOutputOption2Type)
    {11501, 10088},  // zdmOutputOption2TypeFIN1NE (bit 10 of zdmOutputOption2Type)
    {11502, 10089},  // zdmOutputOption2TypeFIN1NoPunch (bit 11 of zdmOutputOption2Type)
    {11503, 10090},  // zdmOutputOption2TypeFIN2NA (bit 12 of zdmOutputOption2Type)
    {11504, 10091},  // zdmOutputOption2TypeFIN2EU (bit 13 of zdmOutputOption2Type)
    {11505, 10092},  // zdmOutputOption2TypeFIN2NE (bit 14 of zdmOutputOption2Type)
    {11506, 10093},  // zdmOutputOption2TypeFIN2NoPunch (bit 15 of zdmOutputOption2Type)
    {11507, 10094},  // zdmOutputOption2TypeFIN3NA (bit 16 of zdmOutputOption2Type)
    {11508, 10095},  // zdmOutputOption2TypeFIN3EU (bit 17 of zdmOutputOption2Type)
    {11509, 10096},  // zdmOutputOption2TypeFIN3NE (bit 18 of zdmOutputOption2Type)
    {11510, 10097},  // zdmOutputOption2TypeFIN3NoPunch (bit 19 of zdmOutputOption2Type)
    {11511, 10098},  // zdmOutputOption2TypeFIN4NA2 (bit 20 of zdmOutputOption2Type)
    {11512, 10099},  // zdmOutputOption2TypeFIN4EU (bit 21 of zdmOutputOption2Type)
    {11513, 10100},  // zdmOutputOption2TypeFIN4NE (bit 22 of zdmOutputOption2Type)
    {11514, 10101},  // zdmOutputOption2TypeFIN4NoPunch (bit 23 of zdmOutputOption2Type)
    {11515, 10102},  // zdmOutputOption2TypeFin1Dom (bit 24 of zdmOutputOption2Type)
    {11516, 10103},  // zdmOutputOption2TypeFin2Dom (bit 25 of zdmOutputOption2Type)
    {11517, 10104},  // zdmOutputOption2TypeFin3Dom (bit 26 of zdmOutputOption2Type)
    {11518, 10105},  // zdmOutputOption2TypeFin4Dom (bit 27 of zdmOutputOption2Type)
    {11519, 10106},  // zdmOutputOption2TypeRedTonerUnit (bit 28 of zdmOutputOption2Type)
    {11520, 10107},  // zdmOutputOption2Type40Bin (bit 29 of zdmOutputOption2Type)
    {11521, 10108},  // zdmOutputOption2Type2Step (bit 30 of zdmOutputOption2Type)
    {11522, 10109},  // zdmOutputOption2TypeLCOT (bit 31 of zdmOutputOption2Type)
    {11523, 10110},  // zdm1StepOptionNum
    {11524, 10111},  // zdmTrayField0 (bit 0 of zdmTrayField)
    {11525, 10112},  // zdmTrayField1 (bit 1 of zdmTrayField)
    {11526, 10113},  // zdmTrayField2 (bit 2 of zdmTrayField)
    {11527, 10114},  // zdmTrayField3 (bit 3 of zdmTrayField)
    {11528, 10115},  // zdmTrayField4 (bit 4 of zdmTrayField)
    {11529, 10116},  // zdmTrayField5 (bit 5 of zdmTrayField)
    {11530, 10117},  // zdmTrayField6 (bit 6 of zdmTrayField)
    {11531, 10118},  // zdmTrayField7 (bit 7 of zdmTrayField)
    {11532, 10119},  // zdmTrayField8 (bit 8 of zdmTrayField)
    {11533, 10120},  // zdmTrayField9 (bit 9 of zdmTrayField)
    {11534, 10121},  // zdmTrayField10 (bit 10 of zdmTrayField)
    {11535, 10122},  // zdmTrayField11 (bit 11 of zdmTrayField)
    {11536, 10123},  // zdmTrayField12 (bit 12 of zdmTrayField)
    {11537, 10124},  // zdmTrayField13 (bit 13 of zdmTrayField)
    {11538, 10125},  // zdmTrayField14 (bit 14 of zdmTrayField)
    {11539, 10126},  // zdmTrayField15 (bit 15 of zdmTrayField)
    {11540, 10127},  // zdmTrayField16 (bit 16 of zdmTrayField)
    {11541, 10128},  // zdmTrayField17 (bit 17 of zdmTrayField)
    {11542, 10129},  // zdmTrayField18 (bit 18 of zdmTrayField)
    {11543, 10130},  // zdmTrayField19 (bit 19 of zdmTrayField)
    {11544, 10131},  // zdmTrayField20 (bit 20 of zdmTrayField)
    {11545, 10132},  // zdmTrayField21 (bit 21 of zdmTrayField)
    {11546, 10133},  // zdmTrayField22 (bit 22 of zdmTrayField)
    {11547, 10134},  // zdmTrayField23 (bit 23 of zdmTrayField)
    {11548, 10135},  // zdmTrayField24 (bit 24 of zdmTrayField)
    {11549, 10136},  // zdmTrayField25 (bit 25 of zdmTrayField)
    {11550, 10137},  // zdmTrayField26 (bit 26 of zdmTrayField)
    {11551, 10138},  // zdmTrayField27 (bit 27 of zdmTrayField)
    {11552, 10139},  // zdmTrayField28 (bit 28 of zdmTrayField)
    {11553, 10140},  // zdmTrayField29 (bit 29 of zdmTrayField)
    {11554, 10141},  // zdmTrayField30 (bit 30 of zdmTrayField)
    {11555, 10142},  // zdmTrayField31 (bit 31 of zdmTrayField)
    {11556, 10143},  // zdmTrayOrient0 (bit 0 of zdmTrayOrient)
    {11557, 10144},  // zdmTrayOrient1 (bit 1 of zdmTrayOrient)
    {11558, 10145},  // zdmTrayOrient2 (bit 2 of zdmTrayOrient)
    {11559, 10146},  // zdmTrayOrient3 (bit 3 of zdmTrayOrient)
    {11560, 10147},  // zdmTrayOrient4 (bit 4 of zdmTrayOrient)
    {11561, 10148},  // zdmTrayOrient5 (bit 5 of zdmTrayOrient)
    {11562, 10149},  // zdmTrayOrient6 (bit 6 of zdmTrayOrient)
    {11563, 10150},  // zdmTrayOrient7 (bit 7 of zdmTrayOrient)
    {11564, 10151},  // zdmTrayOrient8 (bit 8 of zdmTrayOrient)
    {11565, 10152},  // zdmTrayOrient9 (bit 9 of zdmTrayOrient)
    {11566, 10153},  // zdmTrayOrient10 (bit 10 of zdmTrayOrient)
    {11567, 10154},  // zdmTrayOrient11 (bit 11 of zdmTrayOrient)
    {11568, 10155},  // zdmTrayOrient12 (bit 12 of zdmTrayOrient)
    {11569, 10156},  // zdmTrayOrient13 (bit 13 of zdmTrayOrient)
    {11570, 10157},  // zdmTrayOrient14 (bit 14 of zdmTrayOrient)
    {11571, 10158},  // zdmTrayOrient15 (bit 15 of zdmTrayOrient)
    {11572, 10159},  // zdmTrayOrient16 (bit 16 of zdmTrayOrient)
    {11573, 10160},  // zdmTrayOrient17 (bit 17 of zdmTrayOrient)
    {11574, 10161},  // zdmTrayOrient18 (bit 18 of zdmTrayOrient)
    {11575, 10162},  // zdmTrayOrient19 (bit 19 of zdmTrayOrient)
    {11576, 10163},  // zdmTrayOrient20 (bit 20 of zdmTrayOrient)
    {11577, 10164},  // zdmTrayOrient21 (bit 21 of zdmTrayOrient)
    {11578, 10165},  // zdmTrayOrient22 (bit 22 of zdmTrayOrient)
    {11579, 10166},  // zdmTrayOrient23 (bit 23 of zdmTrayOrient)
    {11580, 10167},  // zdmTrayOrient24 (bit 24 of zdmTrayOrient)
    {11581, 10168},  // zdmTrayOrient25 (bit 25 of zdmTrayOrient)
    {11582, 10169},  // zdmTrayOrient26 (bit 26 of zdmTrayOrient)
    {11583, 10170},  // zdmTrayOrient27 (bit 27 of zdmTrayOrient)
    {11584, 10171},  // zdmTrayOrient28 (bit 28 of zdmTrayOrient)
    {11585, 10172},  // zdmTrayOrient29 (bit 29 of zdmTrayOrient)
    {11586, 10173},  // zdmTrayOrient30 (bit 30 of zdmTrayOrient)
    {11587, 10174},  // zdmTrayOrient31 (bit 31 of zdmTrayOrient)
    {11588, 10175},  // zdmTray1Paper
    {11589, 10176},  // zdmTray2Paper
    {11590, 10177},  // zdmTray3Paper
    {11591, 10178},  // zdmTray4Paper
    {11592, 10179},  // zdmTray5Paper
    {11593, 10180},  // zdmTray6Paper
    {11594, 10181},  // zdmTray7Paper
    {11595, 10182},  // zdmTray8Paper
    {11596, 10183},  // zdmTray9Paper
    {11597, 10184},  // zdmTray10Paper
    {11598, 10185},  // zdmTray11Paper
    {11599, 10186},  // zdmTray12Paper
    {11600, 10187},  // zdmTray13Paper
    {11601, 10188},  // zdmTray14Paper
    {11602, 10189},  // zdmTray15Paper
    {11603, 10190},  // zdmTray16Paper
    {11604, 10191},  // zdmTray17Paper
    {11605, 10192},  // zdmTray18Paper
    {11606, 10193},  // zdmTray19Paper
    {11607, 10194},  // zdmTray20Paper
    {11608, 10195},  // zdmTray21Paper
    {11609, 10196},  // zdmTray22Paper
    {11610, 10197},  // zdmTray23Paper
    {11611, 10198},  // zdmTray24Paper
    {11612, 10199},  // zdmTray25PaperDUP
    {11613, 10200},  // zdmTray26PaperLCT1
    {11614, 10201},  // zdmTray27PaperLCT2
    {11615, 10202},  // zdmTray28PaperManual
    {11616, 10203},  // zdmTray29PaperMulti
    {11617, 10204},  // zdmTray30PaperExt1
    {11618, 10205},  // zdmTray31PaperExt2
    {11619, 10206},  // zdmTray32PaperExt3
    {11620, 10207},  // zdmTray1Media
    {11621, 10208},  // zdmTray2Media
    {11622, 10209},  // zdmTray3Media
    {11623, 10210},  // zdmTray4Media
    {11624, 10211},  // zdmTray5Media
    {11625, 10212},  // zdmTray6Media
    {11626, 10213},  // zdmTray7Media
    {11627, 10214},  // zdmTray8Media
    {11628, 10215},  // zdmTray9Media
    {11629, 10216},  // zdmTray10Media
    {11630, 10217},  // zdmTray11Media
    {11631, 10218},  // zdmTray12Media
    {11632, 10219},  // zdmTray13Media
    {11633, 10220},  // zdmTray14Media
    {11634, 10221},  // zdmTray15Media
    {11635, 10222},  // zdmTray16Media
    {11636, 10223},  // zdmTray17Media
    {11637, 10224},  // zdmTray18Media
    {11638, 10225},  // zdmTray19Media
    {11639, 10226},  // zdmTray20Media
    {11640, 10227},  // zdmTray21Media
    {11641, 10228},  // zdmTray22Media
    {11642, 10229},  // zdmTray23Media
    {11643, 10230},  // zdmTray24Media
    {11644, 10231},  // zdmTray25MediaDUP
    {11645, 10232},  // zdmTray26MediaLCT1
    {11646, 10233},  // zdmTray27MediaLCT2
    {11647, 10234},  // zdmTray28MediaManual
    {11648, 10235},  // zdmTray29MediaMulti
    {11649, 10236},  // zdmTray30MediaExt1
    {11650, 10237},  // zdmTray31MediaExt2
    {11651, 10238},  // zdmTray32MediaExt3
    {11652, 10239},  // zdmTrayLock0 (bit 0 of zdmTrayLock)
    {11653, 10240},  // zdmTrayLock1 (bit 1 of zdmTrayLock)
    {11654, 10241},  // zdmTrayLock2 (bit 2 of zdmTrayLock)
    {11655, 10242},  // zdmTrayLock3 (bit 3 of zdmTrayLock)
    {11656, 10243},  // zdmTrayLock4 (bit 4 of zdmTrayLock)
    {11657, 10244},  // zdmTrayLock5 (bit 5 of zdmTrayLock)
    {11658, 10245},  // zdmTrayLock6 (bit 6 of zdmTrayLock)
    {11659, 10246},  // zdmTrayLock7 (bit 7 of zdmTrayLock)
    {11660, 10247},  // zdmTrayLock8 (bit 8 of zdmTrayLock)
    {11661, 10248},  // zdmTrayLock9 (bit 9 of zdmTrayLock)
    {11662, 10249},  // zdmTrayLock10 (bit 10 of zdmTrayLock)
    {11663, 10250},  // zdmTrayLock11 (bit 11 of zdmTrayLock)
    {11664, 10251},  // zdmTrayLock12 (bit 12 of zdmTrayLock)
    {11665, 10252},  // zdmTrayLock13 (bit 13 of zdmTrayLock)
    {11666, 10253},  // zdmTrayLock14 (bit 14 of zdmTrayLock)
    {11667, 10254},  // zdmTrayLock15 (bit 15 of zdmTrayLock)
    {11668, 10255},  // zdmTrayLock16 (bit 16 of zdmTrayLock)
    {11669, 10256},  // zdmTrayLock17 (bit 17 of zdmTrayLock)
    {11670, 10257},  // zdmTrayLock18 (bit 18 of zdmTrayLock)
    {11671, 10258},  // zdmTrayLock19 (bit 19 of zdmTrayLock)
    {11672, 10259},  // zdmTrayLock20 (bit 20 of zdmTrayLock)
    {11673, 10260},  // zdmTrayLock21 (bit 21 of zdmTrayLock)
    {11674, 10261},  // zdmTrayLock22 (bit 22 of zdmTrayLock)
    {11675, 10262},  // zdmTrayLock23 (bit 23 of zdmTrayLock)
    {11676, 10263},  // zdmTrayLock24 (bit 24 of zdmTrayLock)
    {11677, 10264},  // zdmTrayLock25 (bit 25 of zdmTrayLock)
    {11678, 10265},  // zdmTrayLock26 (bit 26 of zdmTrayLock)
    {11679, 10266},  // zdmTrayLock27 (bit 27 of zdmTrayLock)
    {11680, 10267},  // zdmTrayLock28 (bit 28 of zdmTrayLock)
    {11681, 10268},  // zdmTrayLock29 (bit 29 of zdmTrayLock)
    {11682, 10269},  // zdmTrayLock30 (bit 30 of zdmTrayLock)
    {11683, 10270},  // zdmTrayLock31 (bit 31 of zdmTrayLock)
    {11684, 10271},  // zdmSystemVersion
    {11685, 10272},  // zdmEmulationVersion
    {11686, 10273},  // zdmDllLogCode
    {11687, 10274},  // zdmOther
    {11688, 10275},  // zdmLogging
    {11689, 10276},  // zdmCoverDefTray
    {11690, 10277},  // zdmMPDefTray
    {11691, 10278},  // zdmChapterDefTray1
    {11692, 10279},  // zdmChapterDefTray2
    {11693, 10280},  // zdmChapterDefTray3
    {11694, 10281},  // zdmPrnGammaC
    {11695, 10282},  // zdmPrnGammaM
    {11696, 10283},  // zdmPrnGammaY
    {11697, 10284},  // zdmPrnGammaK
    {11698, 10285},  // zdmTrayChapterSep1
    {11699, 10286},  // zdmTrayChapterSep2
    {11700, 10287},  // zdmTrayChapterSep3
    {11701, 10288},  // zdmReverseCoverDefTray
    {11702, 10289},  // zdmTotalCounter
    {11703, 10290},  // zdmOutputOption3TypeFoldingUnit (bit 0 of zdmOutputOption3Type)
    {11704, 10291},  // zdmOutputOption3TypePunch3 (bit 1 of zdmOutputOption3Type)
    {11705, 10292},  // zdmOutputOption3TypeFront (bit 2 of zdmOutputOption3Type)
    {11706, 10293},  // zdmOutputOption3TypeBack (bit 3 of zdmOutputOption3Type)
    {11707, 10294},  // zdmOutputOption3TypeSingle (bit 4 of zdmOutputOption3Type)
    {11708, 10295},  // zdmOutputOption3TypeFoldingPunch (bit 5 of zdmOutputOption3Type)
    {11709, 10296},  // zdmOutputOption3TypeFoldingFan (bit 6 of zdmOutputOption3Type)
    {11710, 10297},  // zdmOutputOption3TypeFoldingFolder (bit 7 of zdmOutputOption3Type)
    {11711, 10298},  // zdmOutputOption3TypeSeparator (bit 8 of zdmOutputOption3Type)
    {11712, 10299},  // zdmOutputOption3Type9 (bit 9 of zdmOutputOption3Type)
    {11713, 10300},  // zdmOutputOption3Type10 (bit 10 of zdmOutputOption3Type)
    {11714, 10301},  // zdmOutputOption3Type11 (bit 11 of zdmOutputOption3Type)
    {11715, 10302},  // zdmOutputOption3Type12 (bit 12 of zdmOutputOption3Type)
    {11716, 10303},  // zdmOutputOption3Type13 (bit 13 of zdmOutputOption3Type)
    {11717, 10304},  // zdmOutputOption3Type14 (bit 14 of zdmOutputOption3Type)
    {11718, 10305},  // zdmOutputOption3Type15 (bit 15 of zdmOutputOption3Type)
    {11719, 10306},  // zdmOutputOption3Type16 (bit 16 of zdmOutputOption3Type)
    {11720, 10307},  // zdmOutputOption3Type17 (bit 17 of zdmOutputOption3Type)
    {11721, 10308},  // zdmOutputOption3Type18 (bit 18 of zdmOutputOption3Type)
    {11722, 10309},  // zdmOutputOption3Type19 (bit 19 of zdmOutputOption3Type)
    {11723, 10310},  // zdmOutputOption3Type20 (bit 20 of zdmOutputOption3Type)
    {11724, 10311},  // zdmOutputOption3Type21 (bit 21 of zdmOutputOption3Type)
    {11725, 10312},  // zdmOutputOption3Type22 (bit 22 of zdmOutputOption3Type)
    {11726, 10313},  // zdmOutputOption3Type23 (bit 23 of zdmOutputOption3Type)
    {11727, 10314},  // zdmOutputOption3Type24 (bit 24 of zdmOutputOption3Type)
    {11728, 10315},  // zdmOutputOption3Type25 (bit 25 of zdmOutputOption3Type)
    {11729, 10316},  // zdmOutputOption3Type26 (bit 26 of zdmOutputOption3Type)
    {11730, 10317},  // zdmOutputOption3Type27 (bit 27 of zdmOutputOption3Type)
    {11731, 10318},  // zdmOutputOption3Type28 (bit 28 of zdmOutputOption3Type)
    {11732, 10319},  // zdmOutputOption3Type29 (bit 29 of zdmOutputOption3Type)
    {11733, 10320},  // zdmOutputOption3Type30 (bit 30 of zdmOutputOption3Type)
    {11734, 10321},  // zdmOutputOption3Type31 (bit 31 of zdmOutputOption3Type)
    {11735, 10322},  // zdmOutputOption4Type0 (bit 0 of zdmOutputOption4Type)
    {11736, 10323},  // zdmOutputOption4Type1 (bit 1 of zdmOutputOption4Type)
    {11737, 10324},  // zdmOutputOption4Type2 (bit 2 of zdmOutputOption4Type)
    {11738, 10325},  // zdmOutputOption4Type3 (bit 3 of zdmOutputOption4Type)
    {11739, 10326},  // zdmOutputOption4Type4 (bit 4 of zdmOutputOption4Type)
    {11740, 10327},  // zdmOutputOption4Type5 (bit 5 of zdmOutputOption4Type)
    {11741, 10328},  // zdmOutputOption4Type6 (bit 6 of zdmOutputOption4Type)
    {11742, 10329},  // zdmOutputOption4Type7 (bit 7 of zdmOutputOption4Type)
    {11743, 10330},  // zdmOutputOption4Type8 (bit 8 of zdmOutputOption4Type)
    {11744, 10331},  // zdmOutputOption4Type9 (bit 9 of zdmOutputOption4Type)
    {11745, 10332},  // zdmOutputOption4Type10 (bit 10 of zdmOutputOption4Type)
    {11746, 10333},  // zdmOutputOption4Type11 (bit 11 of zdmOutputOption4Type)
    {11747, 10334},  // zdmOutputOption4Type12 (bit 12 of zdmOutputOption4Type)
    {11748, 10335},  // zdmOutputOption4Type13 (bit 13 of zdmOutputOption4Type)
    {11749, 10336},  // zdmOutputOption4Type14 (bit 14 of zdmOutputOption4Type)
    {11750, 10337},  // zdmOutputOption4Type15 (bit 15 of zdmOutputOption4Type)
    {11751, 10338},  // zdmOutputOption4Type16 (bit 16 of zdmOutputOption4Type)
    {11752, 10339},  // zdmOutputOption4Type17 (bit 17 of zdmOutputOption4Type)
    {11753, 10340},  // zdmOutputOption4Type18 (bit 18 of zdmOutputOption4Type)
    {11754, 10341},  // zdmOutputOption4Type19 (bit 19 of zdmOutputOption4Type)
    {11755, 10342},  // zdmOutputOption4Type20 (bit 20 of zdmOutputOption4Type)
    {11756, 10343},  // zdmOutputOption4Type21 (bit 21 of zdmOutputOption4Type)
    {11757, 10344},  // zdmOutputOption4Type22 (bit 22 of zdmOutputOption4Type)
    {11758, 10345},  // zdmOutputOption4Type23 (bit 23 of zdmOutputOption4Type)
    {11759, 10346},  // zdmOutputOption4Type24 (bit 24 of zdmOutputOption4Type)
    {11760, 10347},  // zdmOutputOption4Type25 (bit 25 of zdmOutputOption4Type)
    {11761, 10348},  // zdmOutputOption4Type26 (bit 26 of zdmOutputOption4Type)
    {11762, 10349},  // zdmOutputOption4Type27 (bit 27 of zdmOutputOption4Type)
    {11763, 10350},  // zdmOutputOption4Type28 (bit 28 of zdmOutputOption4Type)
    {11764, 10351},  // zdmOutputOption4Type29 (bit 29 of zdmOutputOption4Type)
    {11765, 10352},  // zdmOutputOption4Type30 (bit 30 of zdmOutputOption4Type)
    {11766, 10353},  // zdmOutputOption4Type31 (bit 31 of zdmOutputOption4Type)
    {11767, 10354},  // zdmPrnFuncAuthenticationMode (bit 0 of zdmPrnFunc)
    {11768, 10355},  // zdmPrnFuncAuthenticationSecureMode (bit 1 of zdmPrnFunc)
    {11769, 10356},  // zdmPrnFuncTakeOver (bit 2 of zdmPrnFunc)
    {11770, 10357},  // zdmPrnFunc3 (bit 3 of zdmPrnFunc)
    {11771, 10358},  // zdmPrnFuncReduceFont (bit 4 of zdmPrnFunc)
    {11772, 10359},  // zdmPrnFunc5 (bit 5 of zdmPrnFunc)
    {11773, 10360},  // zdmPrnFunc6 (bit 6 of zdmPrnFunc)
    {11774, 10361},  // zdmPrnFunc7 (bit 7 of zdmPrnFunc)
    {11775, 10362},  // zdmPrnFunc8 (bit 8 of zdmPrnFunc)
    {11776, 10363},  // zdmPrnFunc9 (bit 9 of zdmPrnFunc)
    {11777, 10364},  // zdmPrnFunc10 (bit 10 of zdmPrnFunc)
    {11778, 10365},  // zdmPrnFunc11 (bit 11 of zdmPrnFunc)
    {11779, 10366},  // zdmPrnFunc12 (bit 12 of zdmPrnFunc)
    {11780, 10367},  // zdmPrnFunc13 (bit 13 of zdmPrnFunc)
    {11781, 10368},  // zdmPrnFunc14 (bit 14 of zdmPrnFunc)
    {11782, 10369},  // zdmPrnFunc15 (bit 15 of zdmPrnFunc)
    {11783, 10370},  // zdmPrnFunc16 (bit 16 of zdmPrnFunc)
    {11784, 10371},  // zdmPrnFunc17 (bit 17 of zdmPrnFunc)
    {11785, 10372},  // zdmPrnFunc18 (bit 18 of zdmPrnFunc)
    {11786, 10373},  // zdmPrnFunc19 (bit 19 of zdmPrnFunc)
    {11787, 10374},  // zdmPrnFunc20 (bit 20 of zdmPrnFunc)
    {11788, 10375},  // zdmPrnFunc21 (bit 21 of zdmPrnFunc)
    {11789, 10376},  // zdmPrnFunc22 (bit 22 of zdmPrnFunc)
    {11790, 10377},  // zdmPrnFunc23 (bit 23 of zdmPrnFunc)
    {11791, 10378},  // zdmPrnFunc24 (bit 24 of zdmPrnFunc)
    {11792, 10379},  // zdmPrnFunc25 (bit 25 of zdmPrnFunc)
    {11793, 10380},  // zdmPrnFunc26 (bit 26 of zdmPrnFunc)
    {11794, 10381},  // zdmPrnFunc27 (bit 27 of zdmPrnFunc)
    {11795, 10382},  // zdmPrnFunc28 (bit 28 of zdmPrnFunc)
    {11796, 10383},  // zdmPrnFunc29 (bit 29 of zdmPrnFunc)
    {11797, 10384},  // zdmPrnFunc30 (bit 30 of zdmPrnFunc)
    {11798, 10385},  // zdmPrnFunc31 (bit 31 of zdmPrnFunc)
    {11799, 10386},  // zdmLockInfoLockInfo (bit 0 of zdmLockInfo)
    {11800, 10387},  // zdmLockInfo1 (bit 1 of zdmLockInfo)
    {11801, 10388},  // zdmLockInfo2 (bit 2 of zdmLockInfo)
    {11802, 10389},  // zdmLockInfo3 (bit 3 of zdmLockInfo)
    {11803, 10390},  // zdmLockInfo4 (bit 4 of zdmLockInfo)
    {11804, 10391},  // zdmLockInfo5 (bit 5 of zdmLockInfo)
    {11805, 10392},  // zdmLockInfo6 (bit 6 of zdmLockInfo)
    {11806, 10393},  // zdmLockInfo7 (bit 7 of zdmLockInfo)
    {11807, 10394},  // zdmLockInfo8 (bit 8 of zdmLockInfo)
    {11808, 10395},  // zdmLockInfo9 (bit 9 of zdmLockInfo)
    {11809, 10396},  // zdmLockInfo10 (bit 10 of zdmLockInfo)
    {11810, 10397},  // zdmLockInfo11 (bit 11 of zdmLockInfo)
    {11811, 10398},  // zdmLockInfo12 (bit 12 of zdmLockInfo)
    {11812, 10399},  // zdmLockInfo13 (bit 13 of zdmLockInfo)
    {11813, 10400},  // zdmLockInfo14 (bit 14 of zdmLockInfo)
    {11814, 10401},  // zdmLockInfo15 (bit 15 of zdmLockInfo)
    {11815, 10402},  // zdmLockInfo16 (bit 16 of zdmLockInfo)
    {11816, 10403},  // zdmLockInfo17 (bit 17 of zdmLockInfo)
    {11817, 10404},  // zdmLockInfo18 (bit 18 of zdmLockInfo)
    {11818, 10405},  // zdmLockInfo19 (bit 19 of zdmLockInfo)
    {11819, 10406},  // zdmLockInfo20 (bit 20 of zdmLockInfo)
    {11820, 10407},  // zdmLockInfo21 (bit 21 of zdmLockInfo)
    {11821, 10408},  // zdmLockInfo22 (bit 22 of zdmLockInfo)
    {11822, 10409},  // zdmLockInfo23 (bit 23 of zdmLockInfo)
    {11823, 10410},  // zdmLockInfo24 (bit 24 of zdmLockInfo)
    {11824, 10411},  // zdmLockInfo25 (bit 25 of zdmLockInfo)
    {11825, 10412},  // zdmLockInfo26 (bit 26 of zdmLockInfo)
    {11826, 10413},  // zdmLockInfo27 (bit 27 of zdmLockInfo)
    {11827, 10414},  // zdmLockInfo28 (bit 28 of zdmLockInfo)
    {11828, 10415},  // zdmLockInfo29 (bit 29 of zdmLockInfo)
    {11829, 10416},  // zdmLockInfo30 (bit 30 of zdmLockInfo)
    {11830, 10417},  // zdmLockInfoLockSmallPaperTray (bit 31 of zdmLockInfo)
    {11831, 10418},  // zdmLock000InfoBitDefault (bit 0 of zdmLock000InfoBit)
    {11832, 10419},  // zdmLock000InfoBitTray (bit 1 of zdmLock000InfoBit)
    {11833, 10420},  // zdmLock000InfoBitMedia (bit 2 of zdmLock000InfoBit)
    {11834, 10421},  // zdmLock000InfoBitNupKind (bit 3 of zdmLock000InfoBit)
    {11835, 10422},  // zdmLock000InfoBitNupKindAll (bit 4 of zdmLock000InfoBit)
    {11836, 10423},  // zdmLock000InfoBitDuplex (bit 5 of zdmLock000InfoBit)
    {11837, 10424},  // zdmLock000InfoBitPrintType (bit 6 of zdmLock000InfoBit)
    {11838, 10425},  // zdmLock000InfoBitResolution (bit 7 of zdmLock000InfoBit)
    {11839, 10426},  // zdmLock001InfoBitColor (bit 0 of zdmLock001InfoBit)
    {11840, 10427},  // zdmLock001InfoBit1 (bit 1 of zdmLock001InfoBit)
    {11841, 10428},  // zdmLock001InfoBit2 (bit 2 of zdmLock001InfoBit)
    {11842, 10429},  // zdmLock001InfoBit3 (bit 3 of zdmLock001InfoBit)
    {11843, 10430},  // zdmLock001InfoBit4 (bit 4 of zdmLock001InfoBit)
    {11844, 10431},  // zdmLock001InfoBit5 (bit 5 of zdmLock001InfoBit)
    {11845, 10432},  // zdmLock001InfoBit6 (bit 6 of zdmLock001InfoBit)
    {11846, 10433},  // zdmLock001InfoBit7 (bit 7 of zdmLock001InfoBit)
    {11847, 10434},  // zdmLockDstResolutionBoth
    {11848,  1218},  // wdmWorkFuncValidDefaultStamp (bit 0 of wdmWorkFunc)
    {11849,  1219},  // wdmWorkFunc1 (bit 1 of wdmWorkFunc)
    {11850,  1220},  // wdmWorkFunc2 (bit 2 of wdmWorkFunc)
    {11851,  1221},  // wdmWorkFunc3 (bit 3 of wdmWorkFunc)
    {11852,  1222},  // wdmWorkFunc4 (bit 4 of wdmWorkFunc)
    {11853,  1223},  // wdmWorkFunc5 (bit 5 of wdmWorkFunc)
    {11854,  1224},  // wdmWorkFunc6 (bit 6 of wdmWorkFunc)
    {11855,  1225},  // wdmWorkFunc7 (bit 7 of wdmWorkFunc)
    {11856,  1226},  // wdmWorkFunc8 (bit 8 of wdmWorkFunc)
    {11857,  1227},  // wdmWorkFunc9 (bit 9 of wdmWorkFunc)
    {11858,  1228},  // wdmWorkFunc10 (bit 10 of wdmWorkFunc)
    {11859,  1229},  // wdmWorkFunc11 (bit 11 of wdmWorkFunc)
    {11860,  1230},  // wdmWorkFunc12 (bit 12 of wdmWorkFunc)
    {11861,  1231},  // wdmWorkFunc13 (bit 13 of wdmWorkFunc)
    {11862,  1232},  // wdmWorkFunc14 (bit 14 of wdmWorkFunc)
    {11863,  1233},  // wdmWorkFunc15 (bit 15 of wdmWorkFunc)
    {11864,  1234},  // wdmWorkFunc16 (bit 16 of wdmWorkFunc)
    {11865,  1235},  // wdmWorkFunc17 (bit 17 of wdmWorkFunc)
    {11866,  1236},  // wdmWorkFunc18 (bit 18 of wdmWorkFunc)
    {11867,  1237},  // wdmWorkFunc19 (bit 19 of wdmWorkFunc)
    {11868,  1238},  // wdmWorkFunc20 (bit 20 of wdmWorkFunc)
    {11869,  1239},  // wdmWorkFunc21 (bit 21 of wdmWorkFunc)
    {11870,  1240},  // wdmWorkFunc22 (bit 22 of wdmWorkFunc)
    {11871,  1241},  // wdmWorkFunc23 (bit 23 of wdmWorkFunc)
    {11872,  1242},  // wdmWorkFunc24 (bit 24 of wdmWorkFunc)
    {11873,  1243},  // wdmWorkFunc25 (bit 25 of wdmWorkFunc)
    {11874,  1244},  // wdmWorkFunc26 (bit 26 of wdmWorkFunc)
    {11875,  1245},  // wdmWorkFunc27 (bit 27 of wdmWorkFunc)
    {11876,  1246},  // wdmWorkFunc28 (bit 28 of wdmWorkFunc)
    {11877,  1247},  // wdmWorkFunc29 (bit 29 of wdmWorkFunc)
    {11878,  1248},  // wdmWorkFunc30 (bit 30 of wdmWorkFunc)
    {11879,  1249},  // wdmWorkFunc31 (bit 31 of wdmWorkFunc)
    {11880,     1},  // dmDeviceName
    {11881,     2},  // dmSpecVersion
    {11882,     3},  // dmDriverVersion
    {11883,     4},  // dmSize
    {11884,     5},  // dmDriverExtra
    {11885,     6},  // dmFields
    {11886,     7},  // dmOrientation
    {11887,     8},  // dmPaperSize
    {11888,     9},  // dmPaperLength
    {11889,    10},  // dmPaperWidth
    {11890,    11},  // dmScale
    {11891,    12},  // dmCopies
    {11892,    13},  // dmDefaultSource
    {11893,    14},  // dmPrintQuality
    {11894,    15},  // dmColor
    {11895,    16},  // dmDuplex
    {11896,    17},  // dmYResolution
    {11897,    18},  // dmTTOption
    {11898,    19},  // dmCollate
    {11899,    20},  // dmFormName
    {11900,    21},  // dmLogPixels
    {11901,    22},  // dmBitsPerPel
    {11902,    23},  // dmPelsWidth
    {11903,    24},  // dmPelsHeight
    {11904,    25},  // dmDisplayFlags
    {11905,    26},  // dmDisplayFrequency
    {11906,    27},  // dmICMMethod
    {11907,    28},  // dmICMIntent
    {11908,    29},  // dmMediaType
    {11909,    30},  // dmDitherType
    {11910,    31},  // dmICCManufacturer
    {11911,    32},  // dmICCModel
    {11914,    33},  // dmPanningWidth
    {11915,    34},  // dmPanningHeight
    {11916,   687},  // zdmGroupMediaType
    {11917,   688},  // zdmPrintMode
    {11918,   689},  // zdmLockPrnMethod
    {11919,   690},  // zdmCornerPosi
    {11920,   691},  // zdmCreepMarginInside
    {11921,   692},  // zdmCreepMarginOutside
    {11922,  1009},  // wdmChapterUseTray8
    {11923,   693},  // zdmFoldingType
    {11924,   694},  // zdmFoldingLongFanType
    {11925,   695},  // zdmFoldingCustomType
    {11926,   696},  // zdmFoldingProgramType
    {11927,  1494},  // wdmCustomMediaMaxNum
    {11928,  1495},  // wdmCustomMediaDataNum
    {11929,  1496},  // wdmCustomMedia1Quot
    {11930,  1497},  // wdmCustomMedia2Quot
    {11931,  1498},  // wdmCustomMedia3Quot
    {11932,  1499},  // wdmCustomMedia4Quot
    {11933,  1500},  // wdmCustomMedia5Quot
    {11934,  1501},  // wdmCustomMedia6Quot
    {11935,  1502},  // wdmCustomMedia7Quot
    {11936,  1503},  // wdmCustomMedia8Quot
    {11937,  1504},  // wdmCustomMedia9Quot
    {11938,  1505},  // wdmCustomMedia10Quot
    {11939,  1506},  // wdmCustomMedia11Quot
    {11940,  1507},  // wdmCustomMedia12Quot
    {11941,  1508},  // wdmCustomMedia13Quot
    {11942,  1509},  // wdmCustomMedia14Quot
    {11943,  1510},  // wdmCustomMedia15Quot
    {11944,  1511},  // wdmCustomMedia16Quot
    {11945,  1512},  // wdmCustomMedia1Name
    {11946,  1513},  // wdmCustomMedia2Name
    {11947,  1514},  // wdmCustomMedia3Name
    {11948,  1515},  // wdmCustomMedia4Name
    {11949,  1516},  // wdmCustomMedia5Name
    {11950,  1517},  // wdmCustomMedia6Name
    {11951,  1518},  // wdmCustomMedia7Name
    {11952,  1519},  // wdmCustomMedia8Name
    {11953,  1520},  // wdmCustomMedia9Name
    {11954,  1521},  // wdmCustomMedia10Name
    {11955,  1522},  // wdmCustomMedia11Name
    {11956,  1523},  // wdmCustomMedia12Name
    {11957,  1524},  // wdmCustomMedia13Name
    {11958,  1525},  // wdmCustomMedia14Name
    {11959,  1526},  // wdmCustomMedia15Name
    {11960,  1527},  // wdmCustomMedia16Name
    {11961,  1528},  // wdmMedia1NameCharSet
    {11962,  1529},  // wdmMedia2NameCharSet
    {11963,  1530},  // wdmMedia3NameCharSet
    {11964,  1531},  // wdmMedia4NameCharSet
    {11965,  1532},  // wdmMedia5NameCharSet
    {11966,  1533},  // wdmMedia6NameCharSet
    {11967,  1534},  // wdmMedia7NameCharSet
    {11968,  1535},  // wdmMedia8NameCharSet
    {11969,  1536},  // wdmMedia9NameCharSet
    {11970,  1537},  // wdmMedia10NameCharSet
    {11971,  1538},  // wdmMedia11NameCharSet
    {11972,  1539},  // wdmMedia12NameCharSet
    {11973,  1540},  // wdmMedia13NameCharSet
    {11974,  1541},  // wdmMedia14NameCharSet
    {11975,  1542},  // wdmMedia15NameCharSet
    {11976,  1543},  // wdmMedia16NameCharSet
    {    0,     0},
};

constexpr bool CodesAscendInRange() {
  for (size_t r = 0; kAdminLockCommands[r].code != 0; r++) {
    const AdminLockCommandPair &row = kAdminLockCommands[r];
    if (row.code < ADMIN_LOCK_COMMAND_FIRST || row.code > ADMIN_LOCK_COMMAND_LAST || row.item == 0) return false;
    if (r > 0 && kAdminLockCommands[r - 1].code >= row.code) return false;
  }
  return true;
}
static_assert(CodesAscendInRange(), "codes ascend within 10000-11976, each with an item");
static_assert(std::size(kAdminLockCommands) == ADMIN_LOCK_COMMAND_ROWS + 1, "the rows and the end row");

}  // namespace

const AdminLockCommandPair *AdminLockGetCommandTable(void) { return kAdminLockCommands; }
