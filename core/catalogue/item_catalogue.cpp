// Generated table: regenerate it rather than editing it by hand.
// The item table: one row per item in ascending id order (1-1555, then 10001-10434).
// Columns: id, UI symbol, type (area, kind, size), offset in the area, store mode,
// section, key, value map, special kind, initial state, name.
#include "core/catalogue/item_types.h"
#include "core/catalogue/tables.h"
#include "core/catalogue/value_maps.h"

#define VM(name) (gValueMapPool + VALUE_MAP_##name)

namespace {

constexpr ItemDescriptor kItemRows[] = {
    {    1,   88, ItemTypeMake(1, 11,   64),    0, 1, nullptr,        nullptr,                  nullptr,                         3, 0x00, W("dmDeviceName")},  // 0
    {    2,    0, ItemTypeMake(1,  5,    2),   64, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("dmSpecVersion")},
    {    3,    0, ItemTypeMake(1,  5,    2),   66, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("dmDriverVersion")},
    {    4,    0, ItemTypeMake(1,  5,    2),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("dmSize")},
    {    5,    0, ItemTypeMake(1,  5,    2),   70, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("dmDriverExtra")},
    {    6,    0, ItemTypeMake(1,  6,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("dmFields")},  // 5
    {    7,  383, ItemTypeMake(1,  2,    2),   76, 1, nullptr,        nullptr,                  VM(dmOrientation),               0, 0x00, W("dmOrientation")},
    {    8,  377, ItemTypeMake(1,  2,    2),   78, 1, nullptr,        nullptr,                  VM(dmPaperSize),                 0, 0x00, W("dmPaperSize")},
    {    9,  187, ItemTypeMake(1,  2,    2),   80, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("dmPaperLength")},
    {   10,  188, ItemTypeMake(1,  2,    2),   82, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("dmPaperWidth")},
    {   11,    0, ItemTypeMake(1,  2,    2),   84, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("dmScale")},  // 10
    {   12,  386, ItemTypeMake(1,  2,    2),   86, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("dmCopies")},
    {   13,  370, ItemTypeMake(1,  2,    2),   88, 1, nullptr,        nullptr,                  VM(dmDefaultSource),             0, 0x04, W("dmDefaultSource")},
    {   14,   62, ItemTypeMake(1,  2,    2),   90, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("dmPrintQuality")},
    {   15,  393, ItemTypeMake(1,  2,    2),   92, 1, nullptr,        nullptr,                  VM(dmColor),                     0, 0x00, W("dmColor")},
    {   16,    0, ItemTypeMake(1,  2,    2),   94, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("dmDuplex")},  // 15
    {   17,   63, ItemTypeMake(1,  2,    2),   96, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("dmYResolution")},
    {   18,    0, ItemTypeMake(1,  2,    2),   98, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("dmTTOption")},
    {   19,    0, ItemTypeMake(1,  2,    2),  100, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("dmCollate")},
    {   20,    0, ItemTypeMake(1, 11,   64),  102, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("dmFormName")},
    {   21,    0, ItemTypeMake(1,  5,    2),  166, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("dmLogPixels")},  // 20
    {   22,    0, ItemTypeMake(1,  6,    4),  168, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("dmBitsPerPel")},
    {   23,    0, ItemTypeMake(1,  6,    4),  172, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("dmPelsWidth")},
    {   24,    0, ItemTypeMake(1,  6,    4),  176, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("dmPelsHeight")},
    {   25,    0, ItemTypeMake(1,  6,    4),  180, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("dmDisplayFlags")},
    {   26,    0, ItemTypeMake(1,  6,    4),  184, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("dmDisplayFrequency")},  // 25
    {   27,    0, ItemTypeMake(1,  6,    4),  188, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("dmICMMethod")},
    {   28,    0, ItemTypeMake(1,  6,    4),  192, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("dmICMIntent")},
    {   29,  185, ItemTypeMake(1,  6,    4),  196, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("dmMediaType")},
    {   30,    0, ItemTypeMake(1,  6,    4),  200, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("dmDitherType")},
    {   31,    0, ItemTypeMake(1,  6,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("dmICCManufacturer")},  // 30
    {   32,    0, ItemTypeMake(1,  6,    4),  208, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("dmICCModel")},
    {   33,    0, ItemTypeMake(1,  6,    4),  212, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("dmPanningWidth")},
    {   34,    0, ItemTypeMake(1,  6,    4),  216, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("dmPanningHeight")},
    {   35,    0, ItemTypeMake(1,  4,    1),  368, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmMachineID")},
    {   36,  616, ItemTypeMake(1,  4,    1),  369, 1, nullptr,        nullptr,                  VM(zdmUIModeChange),             0, 0x00, W("zdmUIModeChange")},  // 35
    {   37,  364, ItemTypeMake(1,  1,    1),  370, 1, nullptr,        nullptr,                  VM(zdmPresetNo),                 0, 0x00, W("zdmPresetNo")},
    {   38,  847, ItemTypeMake(1,  2,    2),  372, 1, nullptr,        nullptr,                  VM(zdmDstResolutionW),           0, 0x10, W("zdmDstResolutionW")},
    {   39,   64, ItemTypeMake(1,  2,    2),  374, 1, nullptr,        nullptr,                  nullptr,                         0, 0x10, W("zdmDstResolutionH")},
    {   40,   37, ItemTypeMake(1,  6,    4),  376, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSrcPaperLengthDot")},
    {   41,   38, ItemTypeMake(1,  6,    4),  380, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSrcPaperWidthDot")},  // 40
    {   42,   39, ItemTypeMake(1,  6,    4),  384, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSrcPaperPrnLengthDot")},
    {   43,   40, ItemTypeMake(1,  6,    4),  388, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSrcPaperPrnWidthDot")},
    {   44,   41, ItemTypeMake(1,  6,    4),  392, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSrcXOffset")},
    {   45,   42, ItemTypeMake(1,  6,    4),  396, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSrcYOffset")},
    {   46,  381, ItemTypeMake(1,  2,    2),  400, 1, nullptr,        nullptr,                  VM(zdmOutPaperSize),             0, 0x00, W("zdmOutPaperSize")},  // 45
    {   47,   43, ItemTypeMake(1,  6,    4),  404, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmDstPaperLengthDot")},
    {   48,   44, ItemTypeMake(1,  6,    4),  408, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmDstPaperWidthDot")},
    {   49,   45, ItemTypeMake(1,  6,    4),  412, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmDstPaperPrnLengthDot")},
    {   50,   46, ItemTypeMake(1,  6,    4),  416, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmDstPaperPrnWidthDot")},
    {   51,   47, ItemTypeMake(1,  6,    4),  420, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmDstXOffset")},  // 50
    {   52,   48, ItemTypeMake(1,  6,    4),  424, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmDstYOffset")},
    {   53,  372, ItemTypeMake(1,  5,    2),  428, 1, nullptr,        nullptr,                  VM(zdmOutputTrayID),             0, 0x04, W("zdmOutputTrayID")},
    {   54,  368, ItemTypeMake(1,  6,    4),  432, 1, nullptr,        nullptr,                  VM(zdmMediaType),                0, 0x04, W("zdmMediaType")},
    {   55,  425, ItemTypeMake(1, 16,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, W("zdmFuncSelectScale")},
    {   56,  480, ItemTypeMake(1, 17,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, W("zdmFuncSelectNup")},  // 55
    {   57,    0, ItemTypeMake(1, 18,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFuncSelectPoster")},
    {   58,  487, ItemTypeMake(1, 19,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, W("zdmFuncSelectDuplex")},
    {   59,    0, ItemTypeMake(1, 20,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFuncSelectBooklet")},
    {   60,  491, ItemTypeMake(1, 21,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, W("zdmFuncSelectWaterMark")},
    {   61,  511, ItemTypeMake(1, 22,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, W("zdmFuncSelectSort")},  // 60
    {   62,  520, ItemTypeMake(1, 23,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, W("zdmFuncSelectPunch")},
    {   63,  516, ItemTypeMake(1, 24,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, W("zdmFuncSelectStaple")},
    {   64,  432, ItemTypeMake(1, 25,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, W("zdmFuncSelectMark")},
    {   65,  430, ItemTypeMake(1, 26,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, W("zdmFuncSelectCover")},
    {   66,    0, ItemTypeMake(1, 27,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFuncSelectBack")},  // 65
    {   67,  469, ItemTypeMake(1, 28,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, W("zdmFuncSelectMargin")},
    {   68,  570, ItemTypeMake(1, 29,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFuncSelectTonerSave")},
    {   69,    0, ItemTypeMake(1, 30,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFuncSelectChapter")},
    {   70,    0, ItemTypeMake(1, 31,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFuncSelectReverseCover")},
    {   71,    0, ItemTypeMake(1, 32,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFuncSelectPrinterStamp")},  // 70
    {   72,    0, ItemTypeMake(1, 33,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFuncSelectPanelPriority")},
    {   73,    0, ItemTypeMake(1, 34,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFuncSelectMasterMakeandPrint")},
    {   74,    0, ItemTypeMake(1, 35,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFuncSelectSort_2")},
    {   75,    0, ItemTypeMake(1, 36,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFuncSelectClassify")},
    {   76,    0, ItemTypeMake(1, 37,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFuncSelectSkipFeed")},  // 75
    {   77,    0, ItemTypeMake(1, 38,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFuncSelectMasterCut")},
    {   78,    0, ItemTypeMake(1, 39,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFuncSelectFold")},
    {   79,    0, ItemTypeMake(1, 40,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFuncSelectCopyProtect")},
    {   80,    0, ItemTypeMake(1, 41,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFuncSelectMarginOverlap")},
    {   81,    0, ItemTypeMake(1, 42,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFuncSelectCrops")},  // 80
    {   82,    0, ItemTypeMake(1, 43,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFuncSelectCropsFirst")},
    {   83,    0, ItemTypeMake(1, 44,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFuncSelectPrintPauseMode")},
    {   84,    0, ItemTypeMake(1, 45,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFuncSelectCardAuthentication")},
    {   85,    0, ItemTypeMake(1, 46,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFuncSelectFreeShortOver")},
    {   86,    0, ItemTypeMake(1, 47,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFuncSelectReserve1")},  // 85
    {   87,  426, ItemTypeMake(1,  4,    1),  440, 1, nullptr,        nullptr,                  VM(zdmScaleType),                0, 0x04, W("zdmScaleType")},
    {   88,  442, ItemTypeMake(1, 16,    1),  441, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, W("zdmScaleCentering")},
    {   89,  379, ItemTypeMake(1,  5,    2),  442, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, W("zdmScaleH")},
    {   90,  783, ItemTypeMake(1,  5,    2),  444, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, W("zdmScaleV")},
    {   91,  483, ItemTypeMake(1,  4,    1),  446, 1, nullptr,        nullptr,                  VM(zdmNUPPOSTKind),              0, 0x04, W("zdmNUPPOSTKind")},  // 90
    {   92,  485, ItemTypeMake(1,  5,    2),  448, 1, nullptr,        nullptr,                  VM(zdmNUPType),                  0, 0x04, W("zdmNUPType")},
    {   93,  484, ItemTypeMake(1,  4,    1),  450, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, W("zdmNUPLine")},
    {   94,  489, ItemTypeMake(1,  4,    1),  451, 1, nullptr,        nullptr,                  VM(zdmDuplexType),               0, 0x04, W("zdmDuplexType")},
    {   95,  992, ItemTypeMake(1,  4,    1),  452, 1, nullptr,        nullptr,                  VM(zdmShiftDir),                 0, 0x04, W("zdmShiftDir")},
    {   96,  994, ItemTypeMake(1,  2,    2),  454, 1, nullptr,        nullptr,                  nullptr,                         9, 0x04, W("zdmShiftMarginX")},  // 95
    {   97,  998, ItemTypeMake(1,  2,    2),  456, 1, nullptr,        nullptr,                  nullptr,                        10, 0x04, W("zdmShiftMarginY")},
    {   98, 1005, ItemTypeMake(1,  2,    2),  458, 1, nullptr,        nullptr,                  nullptr,                         2, 0x04, W("zdmMarginOdd")},
    {   99, 1009, ItemTypeMake(1,  2,    2),  460, 1, nullptr,        nullptr,                  nullptr,                         2, 0x04, W("zdmMarginEven")},
    {  100,  966, ItemTypeMake(1, 16,    1),  462, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, W("zdmHFFuncSelectDate")},
    {  101,  971, ItemTypeMake(1, 17,    1),  462, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, W("zdmHFFuncSelectPage")},  // 100
    {  102,  976, ItemTypeMake(1, 18,    1),  462, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, W("zdmHFFuncSelectString")},
    {  103,    0, ItemTypeMake(1, 19,    1),  462, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHFFuncSelectOrder")},
    {  104,    0, ItemTypeMake(1, 20,    1),  462, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHFFuncSelect4")},
    {  105,    0, ItemTypeMake(1, 21,    1),  462, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHFFuncSelect5")},
    {  106,    0, ItemTypeMake(1, 22,    1),  462, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHFFuncSelect6")},  // 105
    {  107,    0, ItemTypeMake(1, 23,    1),  462, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHFFuncSelect7")},
    {  108,  968, ItemTypeMake(1,  4,    1),  463, 1, nullptr,        nullptr,                  VM(zdmHFDatePosi),               0, 0x04, W("zdmHFDatePosi")},
    {  109,  970, ItemTypeMake(1,  4,    1),  464, 1, nullptr,        nullptr,                  VM(zdmHFDateForm),               0, 0x04, W("zdmHFDateForm")},
    {  110,  973, ItemTypeMake(1,  4,    1),  465, 1, nullptr,        nullptr,                  VM(zdmHFPagePosi),               0, 0x04, W("zdmHFPagePosi")},
    {  111,  975, ItemTypeMake(1,  4,    1),  466, 1, nullptr,        nullptr,                  VM(zdmHFPageForm),              13, 0x04, W("zdmHFPageForm")},  // 110
    {  112,  978, ItemTypeMake(1,  4,    1),  467, 1, nullptr,        nullptr,                  VM(zdmHFDatePosi),               0, 0x04, W("zdmHFStrPosi")},
    {  113,  980, ItemTypeMake(1,  4,    1),  468, 1, nullptr,        nullptr,                  VM(zdmHFStrForm),                0, 0x04, W("zdmHFStrForm")},
    {  114, 1139, ItemTypeMake(1, 10,   33),  469, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, W("zdmHFString")},
    {  115,  129, ItemTypeMake(1, 10,   32),  502, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, W("zdmHFFontName")},
    {  116,  963, ItemTypeMake(1,  5,    2),  534, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, W("zdmHFFontPoint")},  // 115
    {  117,   61, ItemTypeMake(1,  4,    1),  536, 1, nullptr,        nullptr,                  nullptr,                         0, 0x40, W("zdmWmKind")},
    {  118,  492, ItemTypeMake(1,  5,    2),  538, 1, nullptr,        nullptr,                  nullptr,                         0, 0x44, W("zdmWmID")},
    {  119,  721, ItemTypeMake(1,  4,    1),  540, 1, nullptr,        nullptr,                  VM(zdmSortType),                 0, 0x00, W("zdmSortType")},
    {  120,    0, ItemTypeMake(1,  4,    1),  541, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPunchType")},
    {  121,    0, ItemTypeMake(1,  5,    2),  542, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmStapleType")},  // 120
    {  122, 1055, ItemTypeMake(1,  4,    1),  544, 1, nullptr,        nullptr,                  VM(zdmMarkPaperType),            0, 0x04, W("zdmMarkPaperType")},
    {  123, 1048, ItemTypeMake(1,  2,    2),  546, 1, nullptr,        nullptr,                  VM(zdmMPInputTray),              0, 0x04, W("zdmMPInputTray")},
    {  124, 1033, ItemTypeMake(1,  4,    1),  548, 1, nullptr,        nullptr,                  VM(zdmCoverType),                0, 0x04, W("zdmCoverType")},
    {  125, 1027, ItemTypeMake(1,  2,    2),  550, 1, nullptr,        nullptr,                  VM(zdmMPInputTray),              0, 0x04, W("zdmCoverInputTray")},
    {  126,    0, ItemTypeMake(1,  4,    1),  552, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmBackCoverType")},  // 125
    {  127,    0, ItemTypeMake(1,  2,    2),  554, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmBackCoverInputTray")},
    {  128,  829, ItemTypeMake(1,  4,    1),  556, 1, nullptr,        nullptr,                  VM(zdmAdjustMode),               0, 0x10, W("zdmAdjustMode")},
    {  129,  830, ItemTypeMake(1,  4,    1),  557, 1, nullptr,        nullptr,                  VM(zdmAdjustObject),             0, 0x10, W("zdmAdjustObject")},
    {  130,    0, ItemTypeMake(1,  4,    1),  558, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmColorMatching")},
    {  131,    0, ItemTypeMake(1,  4,    1),  559, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmICMType")},  // 130
    {  132,    0, ItemTypeMake(1,  4,    1),  560, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmICMIntent")},
    {  133,    0, ItemTypeMake(1,  4,    1),  561, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmColorMatchingMode")},
    {  134,    0, ItemTypeMake(1,  4,    1),  562, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmColorMode")},
    {  135,  842, ItemTypeMake(1, 16,    1),  563, 1, nullptr,        nullptr,                  nullptr,                         0, 0x10, W("zdmCharBlack")},
    {  136,    0, ItemTypeMake(1,  4,    1),  564, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmAutoCorrectPhoto")},  // 135
    {  137,  853, ItemTypeMake(1,  5,    2),  566, 1, nullptr,        nullptr,                  VM(zdmDitherType),               0, 0x10, W("zdmDitherType")},
    {  138,  860, ItemTypeMake(1,  1,    1),  568, 1, nullptr,        nullptr,                  nullptr,                         0, 0x10, W("zdmBrightness")},
    {  139,  863, ItemTypeMake(1,  1,    1),  569, 1, nullptr,        nullptr,                  nullptr,                         0, 0x10, W("zdmContrast")},
    {  140,    0, ItemTypeMake(1,  1,    1),  570, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSaturation")},
    {  141,    0, ItemTypeMake(1,  1,    1),  571, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmColorBalanceR")},  // 140
    {  142,    0, ItemTypeMake(1,  1,    1),  572, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmColorBalanceG")},
    {  143,    0, ItemTypeMake(1,  1,    1),  573, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmColorBalanceB")},
    {  144,    0, ItemTypeMake(1, 16,    1),  574, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPlaneUseCMYKCyan")},
    {  145,    0, ItemTypeMake(1, 17,    1),  574, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPlaneUseCMYKMagenta")},
    {  146,    0, ItemTypeMake(1, 18,    1),  574, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPlaneUseCMYKYellow")},  // 145
    {  147,    0, ItemTypeMake(1, 19,    1),  574, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPlaneUseCMYKBlack")},
    {  148,    0, ItemTypeMake(1, 20,    1),  574, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPlaneUseCMYK4")},
    {  149,    0, ItemTypeMake(1, 21,    1),  574, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPlaneUseCMYK5")},
    {  150,    0, ItemTypeMake(1, 22,    1),  574, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPlaneUseCMYK6")},
    {  151,    0, ItemTypeMake(1, 23,    1),  574, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPlaneUseCMYK7")},  // 150
    {  152,    0, ItemTypeMake(1,  4,    1),  575, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmDstResolutionBoth")},
    {  153,    0, ItemTypeMake(1, 16,    2),  576, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmQualityFunc168Line")},
    {  154,    0, ItemTypeMake(1, 17,    2),  576, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmQualityFuncEcoColor")},
    {  155,    0, ItemTypeMake(1, 18,    2),  576, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmQualityFuncDitherED")},
    {  156,    0, ItemTypeMake(1, 19,    2),  576, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmQualityFunc3")},  // 155
    {  157,    0, ItemTypeMake(1, 20,    2),  576, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmQualityFunc4")},
    {  158,    0, ItemTypeMake(1, 21,    2),  576, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmQualityFunc5")},
    {  159,    0, ItemTypeMake(1, 22,    2),  576, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmQualityFuncPlainsys")},
    {  160,    0, ItemTypeMake(1, 23,    2),  576, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmQualityFuncTextQuality")},
    {  161,    0, ItemTypeMake(1, 24,    2),  576, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmQualityFuncJaggy")},  // 160
    {  162,    0, ItemTypeMake(1, 25,    2),  576, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmQualityFuncCMOST")},
    {  163,    0, ItemTypeMake(1, 26,    2),  576, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmQualityFuncColorRevision")},
    {  164,  843, ItemTypeMake(1, 27,    2),  576, 1, nullptr,        nullptr,                  nullptr,                         0, 0x10, W("zdmQualityFuncEnhanceBOLD")},
    {  165,  902, ItemTypeMake(1, 28,    2),  576, 1, nullptr,        nullptr,                  nullptr,                         0, 0x10, W("zdmQualityFuncDstResolutionBoth")},
    {  166,  186, ItemTypeMake(1, 29,    2),  576, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmQualityFuncTextBitmapSupport")},  // 165
    {  167,    0, ItemTypeMake(1, 30,    2),  576, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmQualityFuncTextBitmap")},
    {  168,    0, ItemTypeMake(1, 31,    2),  576, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmQualityFuncReducedToneLevel")},
    {  169,  102, ItemTypeMake(1,  4,    1),  578, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLanguageID")},
    {  170,  182, ItemTypeMake(1,  4,    1),  579, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmDspLanguageID")},
    {  171,  716, ItemTypeMake(1,  4,    1),  580, 1, nullptr,        nullptr,                  VM(zdmDspUnit),                  0, 0x00, W("zdmDspUnit")},  // 170
    {  172,  183, ItemTypeMake(1,  4,    1),  581, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLocaleID")},
    {  173,  583, ItemTypeMake(1,  4,    1),  582, 1, nullptr,        nullptr,                  VM(zdmExtPrintArea),             0, 0x00, W("zdmExtPrintArea")},
    {  174,  889, ItemTypeMake(1,  4,    1),  583, 1, nullptr,        nullptr,                  nullptr,                         0, 0x10, W("zdmImagePrint")},
    {  175,  890, ItemTypeMake(1,  4,    1),  584, 1, nullptr,        nullptr,                  nullptr,                         0, 0x10, W("zdmColorProcess")},
    {  176,  574, ItemTypeMake(1, 16,    1),  585, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmUseUserMacro")},  // 175
    {  177,  560, ItemTypeMake(1,  4,    1),  586, 1, nullptr,        nullptr,                  VM(zdmPrintMacro),               0, 0x00, W("zdmPrintMacro")},
    {  178,  569, ItemTypeMake(1,  4,    1),  587, 1, nullptr,        nullptr,                  VM(zdmBalanceMacro),             0, 0x00, W("zdmBalanceMacro")},
    {  179,  578, ItemTypeMake(1,  4,    1),  588, 1, nullptr,        nullptr,                  VM(zdmUserPrintMacro),           0, 0x10, W("zdmUserPrintMacro")},
    {  180,  878, ItemTypeMake(1,  4,    1),  589, 1, nullptr,        nullptr,                  VM(zdmTTFont),                   0, 0x10, W("zdmTTFont")},
    {  181,  851, ItemTypeMake(1,  4,    1),  590, 1, nullptr,        nullptr,                  VM(zdmResBorder),                0, 0x10, W("zdmResBorder")},  // 180
    {  182,  835, ItemTypeMake(1,  4,    1),  591, 1, nullptr,        nullptr,                  VM(zdmSmoothing),                0, 0x10, W("zdmSmoothing")},
    {  183,  540, ItemTypeMake(1, 16,    2),  592, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, W("zdmExtOutputDirection")},
    {  184,  541, ItemTypeMake(1, 17,    2),  592, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, W("zdmExtOutputOrderly")},
    {  185,    0, ItemTypeMake(1, 18,    2),  592, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmExtOutputPaperFace")},
    {  186,    0, ItemTypeMake(1, 19,    2),  592, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmExtOutputForceOut")},  // 185
    {  187,  546, ItemTypeMake(1, 20,    2),  592, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, W("zdmExtOutputWhitePaper")},
    {  188,    0, ItemTypeMake(1, 21,    2),  592, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmExtOutputReversal")},
    {  189,    0, ItemTypeMake(1, 22,    2),  592, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmExtOutputMirror")},
    {  190,    0, ItemTypeMake(1, 23,    2),  592, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmExtOutputAutoTrayChange")},
    {  191,    0, ItemTypeMake(1, 24,    2),  592, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmExtOutputJamRecovery")},  // 190
    {  192,  542, ItemTypeMake(1, 25,    2),  592, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, W("zdmExtOutputAplSort")},
    {  193,  545, ItemTypeMake(1, 26,    2),  592, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, W("zdmExtOutputEMFSpool")},
    {  194,  711, ItemTypeMake(1, 27,    2),  592, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmExtOutputPaperRotation")},
    {  195,    0, ItemTypeMake(1, 28,    2),  592, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmExtOutputShiftPrint")},
    {  196,    0, ItemTypeMake(1, 29,    2),  592, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmExtOutputprinterSide")},  // 195
    {  197,    0, ItemTypeMake(1, 30,    2),  592, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmExtOutputIndexRotation")},
    {  198,    0, ItemTypeMake(1, 31,    2),  592, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmExtOutputFaceDown")},
    {  199,    0, ItemTypeMake(1,  4,    1),  594, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmCosmeticLine")},
    {  200,  580, ItemTypeMake(1,  4,    1),  595, 1, nullptr,        nullptr,                  VM(zdmTonerSave),                0, 0x00, W("zdmTonerSave")},
    {  201,  550, ItemTypeMake(1,  4,    1),  596, 1, nullptr,        nullptr,                  VM(zdmEmulation),                0, 0x04, W("zdmEmulation")},  // 200
    {  202,  626, ItemTypeMake(1, 10,    9),  597, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmUserID")},
    {  203,  668, ItemTypeMake(1, 10,    9),  606, 1, W("PRINTLOG"),    W("UserCode"),              nullptr,                         0, 0x00, W("zdmUserCode")},
    {  204,    0, ItemTypeMake(1, 10,   17),  615, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOwnerName")},
    {  205,  797, ItemTypeMake(1, 10,   65),  632, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmMergeFileName")},
    {  206,    0, ItemTypeMake(1, 10,   17),  697, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmDocumentName")},  // 205
    {  207,  799, ItemTypeMake(1, 10,    9),  714, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmJOBPassword")},
    {  208,    0, ItemTypeMake(1, 10,    9),  723, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmStoredPassword")},
    {  209,  389, ItemTypeMake(1,  4,    1),  732, 2, nullptr,        W("PrnMethod"),             VM(zdmPrnMethod),                0, 0x00, W("zdmPrnMethod")},
    {  210,   65, ItemTypeMake(1,  4,    1),  733, 1, nullptr,        nullptr,                  nullptr,                         1, 0x00, W("zdmTime")},
    {  211,  742, ItemTypeMake(1, 16,    2),  734, 2, nullptr,        W("ACT_SECUREPRINT"),       nullptr,                         0, 0x00, W("zdmActionSecurity")},  // 210
    {  212,  730, ItemTypeMake(1, 17,    2),  734, 2, nullptr,        W("ACT_PROOFPRINT"),        nullptr,                         0, 0x00, W("zdmActionProof")},
    {  213,  731, ItemTypeMake(1, 18,    2),  734, 2, nullptr,        W("ACT_LOCALSTORAGEPRINT"), nullptr,                         0, 0x00, W("zdmActionStored")},
    {  214,    0, ItemTypeMake(1, 19,    2),  734, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmActionStoredPrn")},
    {  215,  729, ItemTypeMake(1, 20,    2),  734, 2, nullptr,        W("ACT_FILEMERGEPRINT"),    nullptr,                         0, 0x00, W("zdmActionMarge")},
    {  216,  737, ItemTypeMake(1, 21,    2),  734, 2, nullptr,        W("ACT_REMOTEPRINT"),       nullptr,                         0, 0x00, W("zdmActionRemote")},  // 215
    {  217,  733, ItemTypeMake(1, 22,    2),  734, 2, nullptr,        W("ACT_FORMOVERLAY"),       nullptr,                         0, 0x00, W("zdmActionOverlay")},
    {  218,    0, ItemTypeMake(1, 23,    2),  734, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmActionPause")},
    {  219,    0, ItemTypeMake(1, 24,    2),  734, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmActionSave")},
    {  220,    0, ItemTypeMake(1, 25,    2),  734, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmActionPrintAndSave")},
    {  221,    0, ItemTypeMake(1, 26,    2),  734, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmAction10")},  // 220
    {  222,    0, ItemTypeMake(1, 27,    2),  734, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmAction11")},
    {  223,    0, ItemTypeMake(1, 28,    2),  734, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmAction12")},
    {  224,    0, ItemTypeMake(1, 29,    2),  734, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmAction13")},
    {  225,    0, ItemTypeMake(1, 30,    2),  734, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmAction14")},
    {  226,    0, ItemTypeMake(1, 31,    2),  734, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmAction15")},  // 225
    {  227, 1143, ItemTypeMake(1,  4,    1),  736, 1, nullptr,        nullptr,                  VM(zdmLoadShare),                0, 0x00, W("zdmLoadShare")},
    {  228,    0, ItemTypeMake(1,  4,    1),  737, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmRemotePrint")},
    {  229,    0, ItemTypeMake(1,  4,    1),  738, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmAddressType")},
    {  230,    0, ItemTypeMake(1,  5,    2),  740, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmAddrListSelectNo")},
    {  231,    0, ItemTypeMake(1, 10,   65),  742, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTelNo")},  // 230
    {  232,    0, ItemTypeMake(1,  4,    1),  807, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTelLine")},
    {  233,    0, ItemTypeMake(1,  5,    2),  808, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmZEPTVer")},
    {  234,   86, ItemTypeMake(1, 16,    1),  810, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmMachineTypeColor")},
    {  235,  124, ItemTypeMake(1, 17,    1),  810, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmMachineTypeFeed")},
    {  236,    0, ItemTypeMake(1, 18,    1),  810, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmMachineType2")},  // 235
    {  237,    0, ItemTypeMake(1, 19,    1),  810, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmMachineType3")},
    {  238,    0, ItemTypeMake(1, 20,    1),  810, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmMachineType4")},
    {  239,    0, ItemTypeMake(1, 21,    1),  810, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmMachineType5")},
    {  240,    0, ItemTypeMake(1, 22,    1),  810, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmMachineType6")},
    {  241,    0, ItemTypeMake(1, 23,    1),  810, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmMachineType7")},  // 240
    {  242,  125, ItemTypeMake(1,  4,    1),  811, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmDriverType")},
    {  243,   87, ItemTypeMake(1,  4,    1),  812, 2, nullptr,        W("APIUseFlag"),            nullptr,                         0, 0x00, W("zdmAPIUseFlag")},
    {  244,  115, ItemTypeMake(1, 16,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmInOptionSupportDuplex")},
    {  245,    0, ItemTypeMake(1, 17,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmInOptionSupport1")},
    {  246,    0, ItemTypeMake(1, 18,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmInOptionSupport2Step")},  // 245
    {  247,    0, ItemTypeMake(1, 19,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmInOptionSupport3Step")},
    {  248,    0, ItemTypeMake(1, 20,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmInOptionSupportLCT1")},
    {  249,    0, ItemTypeMake(1, 21,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmInOptionSupportLCT2")},
    {  250,    0, ItemTypeMake(1, 22,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmInOptionSupportBank")},
    {  251,    0, ItemTypeMake(1, 23,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmInOptionSupportManual")},  // 250
    {  252,  119, ItemTypeMake(1, 24,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmInOptionSupportMulti")},
    {  253,  114, ItemTypeMake(1, 25,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmInOptionSupport1Step")},
    {  254,    0, ItemTypeMake(1, 26,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmInOptionSupportOption1")},
    {  255,    0, ItemTypeMake(1, 27,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmInOptionSupportOption2")},
    {  256,    0, ItemTypeMake(1, 28,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmInOptionSupportOption3")},  // 255
    {  257,    0, ItemTypeMake(1, 29,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmInOptionSupport13")},
    {  258,    0, ItemTypeMake(1, 30,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmInOptionSupport14")},
    {  259,    0, ItemTypeMake(1, 31,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmInOptionSupport15")},
    {  260,    0, ItemTypeMake(1, 32,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmInOptionSupportExSize1")},
    {  261,    0, ItemTypeMake(1, 33,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmInOptionSupportExSize2")},  // 260
    {  262,    0, ItemTypeMake(1, 34,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmInOptionSupportExSize3")},
    {  263,    0, ItemTypeMake(1, 35,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmInOptionSupportExSize4")},
    {  264,    0, ItemTypeMake(1, 36,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmInOptionSupportRoll")},
    {  265,    0, ItemTypeMake(1, 37,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmInOptionSupportCut")},
    {  266,    0, ItemTypeMake(1, 38,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmInOptionSupportSingle")},  // 265
    {  267,    0, ItemTypeMake(1, 39,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmInOptionSupport23")},
    {  268,    0, ItemTypeMake(1, 40,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmInOptionSupport24")},
    {  269,    0, ItemTypeMake(1, 41,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmInOptionSupport25")},
    {  270,    0, ItemTypeMake(1, 42,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmInOptionSupport26")},
    {  271,    0, ItemTypeMake(1, 43,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmInOptionSupport27")},  // 270
    {  272,    0, ItemTypeMake(1, 44,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmInOptionSupport28")},
    {  273,    0, ItemTypeMake(1, 45,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmInOptionSupport29")},
    {  274,    0, ItemTypeMake(1, 46,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmInOptionSupport30")},
    {  275,    0, ItemTypeMake(1, 47,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmInOptionSupport31")},
    {  276,    0, ItemTypeMake(1, 16,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOptionSupportSimple")},  // 275
    {  277,    0, ItemTypeMake(1, 17,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOptionSupportOutside")},
    {  278,    0, ItemTypeMake(1, 18,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOptionSupportMailbox1")},
    {  279,    0, ItemTypeMake(1, 19,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOptionSupportFin1000")},
    {  280,    0, ItemTypeMake(1, 20,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOptionSupportFin3000")},
    {  281,    0, ItemTypeMake(1, 21,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOptionSupport10Bin")},  // 280
    {  282,    0, ItemTypeMake(1, 22,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOptionSupport15Bin")},
    {  283,    0, ItemTypeMake(1, 23,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOptionSupport20Bin")},
    {  284,    0, ItemTypeMake(1, 24,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOptionSupport30Bin")},
    {  285,    0, ItemTypeMake(1, 25,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOptionSupport30BinR")},
    {  286,  116, ItemTypeMake(1, 26,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOptionSupportUpperBin")},  // 285
    {  287,  117, ItemTypeMake(1, 27,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOptionSupportMailbox2")},
    {  288,    0, ItemTypeMake(1, 28,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOptionSupportFin2000")},
    {  289,    0, ItemTypeMake(1, 29,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOptionSupportFinBF")},
    {  290,    0, ItemTypeMake(1, 30,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOptionSupport14")},
    {  291,    0, ItemTypeMake(1, 31,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOptionSupport15")},  // 290
    {  292,    0, ItemTypeMake(1, 32,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOptionSupportRemote")},
    {  293,    0, ItemTypeMake(1, 33,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOptionSupportCFUnit")},
    {  294,    0, ItemTypeMake(1, 34,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOptionSupportCFTray")},
    {  295,    0, ItemTypeMake(1, 35,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOptionSupportShiftTray")},
    {  296,    0, ItemTypeMake(1, 36,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOptionSupportTelLine4")},  // 295
    {  297,    0, ItemTypeMake(1, 37,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOptionSupportTelLine31")},
    {  298,    0, ItemTypeMake(1, 38,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOptionSupportTelLine32")},
    {  299,    0, ItemTypeMake(1, 39,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOptionSupportTelLine33")},
    {  300,  118, ItemTypeMake(1, 40,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOptionSupportHDD")},
    {  301,    0, ItemTypeMake(1, 41,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOptionSupportStaple")},  // 300
    {  302,    0, ItemTypeMake(1, 42,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOptionSupportPunch")},
    {  303,    0, ItemTypeMake(1, 43,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOptionSupportPunch2")},
    {  304,    0, ItemTypeMake(1, 44,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOptionSupportFin2000NA")},
    {  305,    0, ItemTypeMake(1, 45,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOptionSupportFin2000EU")},
    {  306,    0, ItemTypeMake(1, 46,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOptionSupportFin2000NE")},  // 305
    {  307,    0, ItemTypeMake(1, 47,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOptionSupportFin2000NoPunch")},
    {  308,    0, ItemTypeMake(1, 16,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption2SupportFin3000NA2")},
    {  309,    0, ItemTypeMake(1, 17,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption2SupportFin3000EU2")},
    {  310,    0, ItemTypeMake(1, 18,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption2SupportFin3000NA3")},
    {  311,    0, ItemTypeMake(1, 19,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption2SupportFin3000NoPunch")},  // 310
    {  312,    0, ItemTypeMake(1, 20,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption2SupportFinMF")},
    {  313,    0, ItemTypeMake(1, 21,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption2SupportFin50")},
    {  314,    0, ItemTypeMake(1, 22,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption2SupportFin100")},
    {  315,    0, ItemTypeMake(1, 23,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption2SupportCvrFeeder")},
    {  316,    0, ItemTypeMake(1, 24,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption2SupportFIN1NA")},  // 315
    {  317,    0, ItemTypeMake(1, 25,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption2SupportFIN1EU")},
    {  318,    0, ItemTypeMake(1, 26,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption2SupportFIN1NE")},
    {  319,    0, ItemTypeMake(1, 27,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption2SupportFIN1NoPunch")},
    {  320,    0, ItemTypeMake(1, 28,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption2SupportFIN2NA")},
    {  321,    0, ItemTypeMake(1, 29,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption2SupportFIN2EU")},  // 320
    {  322,    0, ItemTypeMake(1, 30,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption2SupportFIN2NE")},
    {  323,    0, ItemTypeMake(1, 31,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption2SupportFIN2NoPunch")},
    {  324,    0, ItemTypeMake(1, 32,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption2SupportFIN3NA")},
    {  325,    0, ItemTypeMake(1, 33,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption2SupportFIN3EU")},
    {  326,    0, ItemTypeMake(1, 34,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption2SupportFIN3NE")},  // 325
    {  327,    0, ItemTypeMake(1, 35,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption2SupportFIN3NoPunch")},
    {  328,    0, ItemTypeMake(1, 36,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption2SupportFIN4NA2")},
    {  329,    0, ItemTypeMake(1, 37,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption2SupportFIN4EU")},
    {  330,    0, ItemTypeMake(1, 38,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption2SupportFIN4NE")},
    {  331,    0, ItemTypeMake(1, 39,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption2SupportFIN4NoPunch")},  // 330
    {  332,    0, ItemTypeMake(1, 40,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption2SupportFin1Dom")},
    {  333,    0, ItemTypeMake(1, 41,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption2SupportFin2Dom")},
    {  334,    0, ItemTypeMake(1, 42,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption2SupportFin3Dom")},
    {  335,    0, ItemTypeMake(1, 43,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption2SupportFin4Dom")},
    {  336,    0, ItemTypeMake(1, 44,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption2SupportRedTonerUnit")},  // 335
    {  337,    0, ItemTypeMake(1, 45,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption2Support40Bin")},
    {  338,    0, ItemTypeMake(1, 46,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption2Support2Step")},
    {  339,    0, ItemTypeMake(1, 47,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption2SupportLCOT")},
    {  340, 1083, ItemTypeMake(1,  6,    4),  828, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPaperFreeSizeWidth")},
    {  341, 1076, ItemTypeMake(1,  6,    4),  832, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPaperFreeSizeLength")},  // 340
    {  342, 1093, ItemTypeMake(1,  5,    2),  836, 1, nullptr,        nullptr,                  VM(zdmMPInputTray),              0, 0x00, W("zdmPaperFreeSizeTray")},
    {  343, 1101, ItemTypeMake(1,  5,    2),  838, 1, nullptr,        nullptr,                  VM(zdmPaperFreeSizeOrient),      0, 0x00, W("zdmPaperFreeSizeOrient")},
    {  344,  131, ItemTypeMake(1,  6,    4),  840, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPrintFreeSizeWidth")},
    {  345,  132, ItemTypeMake(1,  6,    4),  844, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPrintFreeSizeLength")},
    {  346,  133, ItemTypeMake(1,  5,    2),  848, 1, nullptr,        nullptr,                  VM(zdmMPInputTray),              0, 0x00, W("zdmPrintFreeSizeTray")},  // 345
    {  347,  134, ItemTypeMake(1,  5,    2),  850, 1, nullptr,        nullptr,                  VM(zdmPaperFreeSizeOrient),      0, 0x00, W("zdmPrintFreeSizeOrient")},
    {  348,   99, ItemTypeMake(1,  6,    4),  852, 2, nullptr,        W("FrontFunc"),             nullptr,                         0, 0x00, W("zdmFrontFunc")},
    {  349,  148, ItemTypeMake(1, 16,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHiddenFunc0")},
    {  350,  149, ItemTypeMake(1, 17,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHiddenFunc1")},
    {  351,  150, ItemTypeMake(1, 18,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHiddenFunc2")},  // 350
    {  352,  151, ItemTypeMake(1, 19,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHiddenFunc3")},
    {  353,  152, ItemTypeMake(1, 20,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHiddenFunc4")},
    {  354,  153, ItemTypeMake(1, 21,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHiddenFunc5")},
    {  355,  154, ItemTypeMake(1, 22,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHiddenFunc6")},
    {  356,  155, ItemTypeMake(1, 23,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHiddenFunc7")},  // 355
    {  357,  156, ItemTypeMake(1, 24,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHiddenFunc8")},
    {  358,  157, ItemTypeMake(1, 25,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHiddenFunc9")},
    {  359,  158, ItemTypeMake(1, 26,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHiddenFunc10")},
    {  360,  159, ItemTypeMake(1, 27,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHiddenFunc11")},
    {  361,  160, ItemTypeMake(1, 28,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHiddenFunc12")},  // 360
    {  362,  161, ItemTypeMake(1, 29,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHiddenFunc13")},
    {  363,  162, ItemTypeMake(1, 30,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHiddenFunc14")},
    {  364,  163, ItemTypeMake(1, 31,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHiddenFunc15")},
    {  365,  164, ItemTypeMake(1, 32,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHiddenFunc16")},
    {  366,  165, ItemTypeMake(1, 33,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHiddenFunc17")},  // 365
    {  367,  166, ItemTypeMake(1, 34,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHiddenFunc18")},
    {  368,  167, ItemTypeMake(1, 35,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHiddenFunc19")},
    {  369,  168, ItemTypeMake(1, 36,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHiddenFunc20")},
    {  370,  169, ItemTypeMake(1, 37,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHiddenFunc21")},
    {  371,  170, ItemTypeMake(1, 38,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHiddenFunc22")},  // 370
    {  372,  171, ItemTypeMake(1, 39,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHiddenFunc23")},
    {  373,  172, ItemTypeMake(1, 40,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHiddenFunc24")},
    {  374,  173, ItemTypeMake(1, 41,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHiddenFunc25")},
    {  375,  174, ItemTypeMake(1, 42,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHiddenFunc26")},
    {  376,  175, ItemTypeMake(1, 43,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHiddenFunc27")},  // 375
    {  377,  176, ItemTypeMake(1, 44,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHiddenFunc28")},
    {  378,  177, ItemTypeMake(1, 45,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHiddenFunc29")},
    {  379,  178, ItemTypeMake(1, 46,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHiddenFunc30")},
    {  380,  179, ItemTypeMake(1, 47,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHiddenFunc31")},
    {  381,    0, ItemTypeMake(1, 16,    2),  860, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmExtOutput2Optimum")},  // 380
    {  382,    0, ItemTypeMake(1, 17,    2),  860, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmExtOutput2PaperError")},
    {  383,  594, ItemTypeMake(1, 18,    2),  860, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmExtOutput2A4Fit")},
    {  384,    0, ItemTypeMake(1, 19,    2),  860, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmExtOutput23")},
    {  385,    0, ItemTypeMake(1, 20,    2),  860, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmExtOutput2DryTimer")},
    {  386, 1692, ItemTypeMake(1, 21,    2),  860, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmExtOutput2OrientationManualTray")},  // 385
    {  387,    0, ItemTypeMake(1, 22,    2),  860, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmExtOutput2ReverseCoverOutside")},
    {  388,    0, ItemTypeMake(1, 23,    2),  860, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, W("zdmExtOutput2SeparationSheet")},
    {  389,    0, ItemTypeMake(1, 24,    2),  860, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmExtOutput2WhitePaperSuppress")},
    {  390,    0, ItemTypeMake(1, 25,    2),  860, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmExtOutput29")},
    {  391,    0, ItemTypeMake(1, 26,    2),  860, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmExtOutput2PrePrinted")},  // 390
    {  392,    0, ItemTypeMake(1, 27,    2),  860, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmExtOutput2DuplexDryTimer")},
    {  393,    0, ItemTypeMake(1, 28,    2),  860, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmExtOutput2PaperFace")},
    {  394,    0, ItemTypeMake(1, 29,    2),  860, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmExtOutput2NearStandard")},
    {  395,    0, ItemTypeMake(1, 30,    2),  860, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmExtOutput214")},
    {  396,    0, ItemTypeMake(1, 31,    2),  860, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmExtOutput215")},  // 395
    {  397,    0, ItemTypeMake(1,  5,    2),  862, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmDryTimer")},
    {  398,    0, ItemTypeMake(1,  4,    1),  864, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPassMode")},
    {  399,    0, ItemTypeMake(1,  1,    1),  865, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmGammaC")},
    {  400,    0, ItemTypeMake(1,  1,    1),  866, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmGammaM")},
    {  401,    0, ItemTypeMake(1,  1,    1),  867, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmGammaY")},  // 400
    {  402,    0, ItemTypeMake(1,  1,    1),  868, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmGammaK")},
    {  403, 1696, ItemTypeMake(1,  1,    1),  869, 1, nullptr,        nullptr,                  VM(zdmOrientationManualTray),    0, 0x00, W("zdmOrientationManualTray")},
    {  404, 1044, ItemTypeMake(1,  2,    2),  870, 1, nullptr,        nullptr,                  VM(zdmCoverMediaType),           0, 0x04, W("zdmCoverMediaType")},
    {  405,    0, ItemTypeMake(1,  2,    2),  872, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmBackCoverMediaType")},
    {  406, 1065, ItemTypeMake(1,  2,    2),  874, 1, nullptr,        nullptr,                  VM(zdmCoverMediaType),           0, 0x04, W("zdmMPInputMediaType")},  // 405
    {  407,    0, ItemTypeMake(1,  2,    2),  876, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmChapterMediaType")},
    {  408,    0, ItemTypeMake(1,  2,    2),  878, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmReverseCoverInputTray")},
    {  409,    0, ItemTypeMake(1,  2,    2),  880, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmReverseCoverMediaType")},
    {  410,    0, ItemTypeMake(1,  2,    2),  882, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmReverseCoverType")},
    {  411,    0, ItemTypeMake(1,  2,    2),  884, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, W("zdmSeparationSheetCycle")},  // 410
    {  412,    0, ItemTypeMake(1, 16,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption3SupportFoldingUnit")},
    {  413,    0, ItemTypeMake(1, 17,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption3SupportPunch3")},
    {  414,    0, ItemTypeMake(1, 18,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption3SupportFront")},
    {  415,    0, ItemTypeMake(1, 19,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption3SupportBack")},
    {  416,    0, ItemTypeMake(1, 20,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption3SupportSingle")},  // 415
    {  417,    0, ItemTypeMake(1, 21,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption3SupportFoldingPunch")},
    {  418,    0, ItemTypeMake(1, 22,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption3SupportFoldingFan")},
    {  419,    0, ItemTypeMake(1, 23,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption3SupportFoldingFolder")},
    {  420,    0, ItemTypeMake(1, 24,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption3SupportSeparator")},
    {  421,    0, ItemTypeMake(1, 25,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption3Support9")},  // 420
    {  422,    0, ItemTypeMake(1, 26,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption3Support10")},
    {  423,    0, ItemTypeMake(1, 27,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption3Support11")},
    {  424,    0, ItemTypeMake(1, 28,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption3Support12")},
    {  425,    0, ItemTypeMake(1, 29,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption3Support13")},
    {  426,    0, ItemTypeMake(1, 30,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption3Support14")},  // 425
    {  427,    0, ItemTypeMake(1, 31,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption3Support15")},
    {  428,    0, ItemTypeMake(1, 32,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption3Support16")},
    {  429,    0, ItemTypeMake(1, 33,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption3Support17")},
    {  430,    0, ItemTypeMake(1, 34,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption3Support18")},
    {  431,    0, ItemTypeMake(1, 35,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption3Support19")},  // 430
    {  432,    0, ItemTypeMake(1, 36,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption3Support20")},
    {  433,    0, ItemTypeMake(1, 37,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption3Support21")},
    {  434,    0, ItemTypeMake(1, 38,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption3Support22")},
    {  435,    0, ItemTypeMake(1, 39,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption3Support23")},
    {  436,    0, ItemTypeMake(1, 40,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption3Support24")},  // 435
    {  437,    0, ItemTypeMake(1, 41,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption3Support25")},
    {  438,    0, ItemTypeMake(1, 42,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption3Support26")},
    {  439,    0, ItemTypeMake(1, 43,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption3Support27")},
    {  440,    0, ItemTypeMake(1, 44,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption3Support28")},
    {  441,    0, ItemTypeMake(1, 45,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption3Support29")},  // 440
    {  442,    0, ItemTypeMake(1, 46,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption3Support30")},
    {  443,    0, ItemTypeMake(1, 47,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption3Support31")},
    {  444,  903, ItemTypeMake(1,  4,    1),  892, 1, nullptr,        nullptr,                  VM(zdmHiddenDstResolutionBoth),  0, 0x10, W("zdmHiddenDstResolutionBoth")},
    {  445,    0, ItemTypeMake(1,  4,    1),  893, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSkipCount")},
    {  446,    0, ItemTypeMake(1,  4,    1),  894, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPrintSpeed")},  // 445
    {  447,  191, ItemTypeMake(1, 16,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden2Func0")},
    {  448,  192, ItemTypeMake(1, 17,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden2Func1")},
    {  449,  193, ItemTypeMake(1, 18,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden2Func2")},
    {  450,  194, ItemTypeMake(1, 19,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden2Func3")},
    {  451,  195, ItemTypeMake(1, 20,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden2Func4")},  // 450
    {  452,  196, ItemTypeMake(1, 21,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden2Func5")},
    {  453,  197, ItemTypeMake(1, 22,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden2Func6")},
    {  454,  198, ItemTypeMake(1, 23,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden2Func7")},
    {  455,  199, ItemTypeMake(1, 24,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden2Func8")},
    {  456,  200, ItemTypeMake(1, 25,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden2Func9")},  // 455
    {  457,  201, ItemTypeMake(1, 26,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden2Func10")},
    {  458,  202, ItemTypeMake(1, 27,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden2Func11")},
    {  459,  203, ItemTypeMake(1, 28,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden2Func12")},
    {  460,  204, ItemTypeMake(1, 29,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden2Func13")},
    {  461,  205, ItemTypeMake(1, 30,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden2Func14")},  // 460
    {  462,  206, ItemTypeMake(1, 31,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden2Func15")},
    {  463,  207, ItemTypeMake(1, 32,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden2Func16")},
    {  464,  208, ItemTypeMake(1, 33,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden2Func17")},
    {  465,  209, ItemTypeMake(1, 34,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden2Func18")},
    {  466,  210, ItemTypeMake(1, 35,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden2Func19")},  // 465
    {  467,  211, ItemTypeMake(1, 36,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden2Func20")},
    {  468,  212, ItemTypeMake(1, 37,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden2Func21")},
    {  469,  213, ItemTypeMake(1, 38,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden2Func22")},
    {  470,  214, ItemTypeMake(1, 39,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden2Func23")},
    {  471,  215, ItemTypeMake(1, 40,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden2Func24")},  // 470
    {  472,  216, ItemTypeMake(1, 41,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden2Func25")},
    {  473,  217, ItemTypeMake(1, 42,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden2Func26")},
    {  474,  218, ItemTypeMake(1, 43,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden2Func27")},
    {  475,  219, ItemTypeMake(1, 44,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden2Func28")},
    {  476,  220, ItemTypeMake(1, 45,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden2Func29")},  // 475
    {  477,  221, ItemTypeMake(1, 46,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden2Func30")},
    {  478,  222, ItemTypeMake(1, 47,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden2Func31")},
    {  479,    0, ItemTypeMake(1, 16,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption4Support0")},
    {  480,    0, ItemTypeMake(1, 17,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption4Support1")},
    {  481,    0, ItemTypeMake(1, 18,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption4Support2")},  // 480
    {  482,    0, ItemTypeMake(1, 19,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption4Support3")},
    {  483,    0, ItemTypeMake(1, 20,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption4Support4")},
    {  484,    0, ItemTypeMake(1, 21,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption4Support5")},
    {  485,    0, ItemTypeMake(1, 22,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption4Support6")},
    {  486,    0, ItemTypeMake(1, 23,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption4Support7")},  // 485
    {  487,    0, ItemTypeMake(1, 24,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption4Support8")},
    {  488,    0, ItemTypeMake(1, 25,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption4Support9")},
    {  489,    0, ItemTypeMake(1, 26,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption4Support10")},
    {  490,    0, ItemTypeMake(1, 27,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption4Support11")},
    {  491,    0, ItemTypeMake(1, 28,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption4Support12")},  // 490
    {  492,    0, ItemTypeMake(1, 29,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption4Support13")},
    {  493,    0, ItemTypeMake(1, 30,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption4Support14")},
    {  494,    0, ItemTypeMake(1, 31,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption4Support15")},
    {  495,    0, ItemTypeMake(1, 32,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption4Support16")},
    {  496,    0, ItemTypeMake(1, 33,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption4Support17")},  // 495
    {  497,    0, ItemTypeMake(1, 34,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption4Support18")},
    {  498,    0, ItemTypeMake(1, 35,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption4Support19")},
    {  499,    0, ItemTypeMake(1, 36,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption4Support20")},
    {  500,    0, ItemTypeMake(1, 37,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption4Support21")},
    {  501,    0, ItemTypeMake(1, 38,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption4Support22")},  // 500
    {  502,    0, ItemTypeMake(1, 39,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption4Support23")},
    {  503,    0, ItemTypeMake(1, 40,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption4Support24")},
    {  504,    0, ItemTypeMake(1, 41,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption4Support25")},
    {  505,    0, ItemTypeMake(1, 42,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption4Support26")},
    {  506,    0, ItemTypeMake(1, 43,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption4Support27")},  // 505
    {  507,    0, ItemTypeMake(1, 44,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption4Support28")},
    {  508,    0, ItemTypeMake(1, 45,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption4Support29")},
    {  509,    0, ItemTypeMake(1, 46,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption4Support30")},
    {  510,    0, ItemTypeMake(1, 47,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutOption4Support31")},
    {  511,    0, ItemTypeMake(1,  4,    1),  904, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFoldType")},  // 510
    {  512,    0, ItemTypeMake(1,  4,    1),  905, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmCopyProtectColor")},
    {  513,    0, ItemTypeMake(1,  4,    1),  906, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmCopyProtectDensity")},
    {  514,    0, ItemTypeMake(1, 16,    1),  907, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmCopyProtectFuncSelectSwitchPattern")},
    {  515,    0, ItemTypeMake(1, 17,    1),  907, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmCopyProtectFuncSelectCopyGuard")},
    {  516,    0, ItemTypeMake(1, 18,    1),  907, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmCopyProtectFuncSelectMaskPattern")},  // 515
    {  517,    0, ItemTypeMake(1, 19,    1),  907, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmCopyProtectFuncSelectOutline")},
    {  518,    0, ItemTypeMake(1, 20,    1),  907, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmCopyProtectFuncSelectWhiteBackground")},
    {  519,    0, ItemTypeMake(1, 21,    1),  907, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmCopyProtectFuncSelectRepeat")},
    {  520,    0, ItemTypeMake(1, 22,    1),  907, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmCopyProtectFuncSelectReverse")},
    {  521,    0, ItemTypeMake(1, 23,    1),  907, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmCopyProtectFuncSelect7")},  // 520
    {  522,    0, ItemTypeMake(1,  4,    1),  908, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmCopyProtectTileMask")},
    {  523,    0, ItemTypeMake(1,  4,    1),  909, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmCopyProtectPosi")},
    {  524,    0, ItemTypeMake(1, 10,   65),  910, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmCopyProtectChar")},
    {  525,    0, ItemTypeMake(1, 10,   32),  975, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmCopyProtectFontName")},
    {  526,    0, ItemTypeMake(1,  4,    1), 1007, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmCopyProtectFontStyle")},  // 525
    {  527,    0, ItemTypeMake(1,  5,    2), 1008, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmCopyProtectFontPoint")},
    {  528,    0, ItemTypeMake(1,  5,    2), 1010, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmCopyProtectAngle")},
    {  529,    0, ItemTypeMake(1,  5,    2), 1012, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmCopyProtectLinePitch")},
    {  530,    0, ItemTypeMake(1, 16,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFunc2SelectJobComplete")},
    {  531,    0, ItemTypeMake(1, 17,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFunc2SelectJobErr")},  // 530
    {  532,    0, ItemTypeMake(1, 18,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFunc2SelectResetPrinterPanel")},
    {  533,    0, ItemTypeMake(1, 19,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFunc2Select3")},
    {  534,    0, ItemTypeMake(1, 20,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFunc2Select4")},
    {  535,    0, ItemTypeMake(1, 21,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFunc2Select5")},
    {  536,    0, ItemTypeMake(1, 22,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFunc2Select6")},  // 535
    {  537,    0, ItemTypeMake(1, 23,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFunc2SelectEdgeCorner")},
    {  538,    0, ItemTypeMake(1, 24,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFunc2Select8")},
    {  539,    0, ItemTypeMake(1, 25,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFunc2SelectPageSeparation")},
    {  540,    0, ItemTypeMake(1, 26,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFunc2SelectTintBlockUI")},
    {  541,    0, ItemTypeMake(1, 27,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFunc2SelectUICtrlCopyGuard")},  // 540
    {  542,    0, ItemTypeMake(1, 28,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFunc2SelectUICtrlWaterMark")},
    {  543,    0, ItemTypeMake(1, 29,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFunc2SelectFolding")},
    {  544,    0, ItemTypeMake(1, 30,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFunc2SelectFoldingPunch")},
    {  545,    0, ItemTypeMake(1, 31,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFunc2SelectFoldingCorner")},
    {  546,    0, ItemTypeMake(1, 32,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFunc2Select16")},  // 545
    {  547,    0, ItemTypeMake(1, 33,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFunc2Select17")},
    {  548,    0, ItemTypeMake(1, 34,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFunc2Select18")},
    {  549,    0, ItemTypeMake(1, 35,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFunc2Select19")},
    {  550,    0, ItemTypeMake(1, 36,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFunc2Select20")},
    {  551,    0, ItemTypeMake(1, 37,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFunc2Select21")},  // 550
    {  552,    0, ItemTypeMake(1, 38,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFunc2Select22")},
    {  553,    0, ItemTypeMake(1, 39,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFunc2Select23")},
    {  554,    0, ItemTypeMake(1, 40,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFunc2Select24")},
    {  555,    0, ItemTypeMake(1, 41,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFunc2Select25")},
    {  556,    0, ItemTypeMake(1, 42,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFunc2Select26")},  // 555
    {  557,    0, ItemTypeMake(1, 43,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFunc2Select27")},
    {  558,    0, ItemTypeMake(1, 44,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFunc2Select28")},
    {  559,    0, ItemTypeMake(1, 45,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFunc2Select29")},
    {  560,    0, ItemTypeMake(1, 46,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFunc2Select30")},
    {  561,    0, ItemTypeMake(1, 47,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFunc2SelectPreviewFlag")},  // 560
    {  562,    0, ItemTypeMake(1, 16,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSupportFunc2SelectJobComplete")},
    {  563,    0, ItemTypeMake(1, 17,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSupportFunc2SelectJobErr")},
    {  564,    0, ItemTypeMake(1, 18,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSupportFunc2Select2")},
    {  565,    0, ItemTypeMake(1, 19,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSupportFunc2Select3")},
    {  566,    0, ItemTypeMake(1, 20,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSupportFunc2Select4")},  // 565
    {  567,    0, ItemTypeMake(1, 21,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSupportFunc2Select5")},
    {  568,    0, ItemTypeMake(1, 22,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSupportFunc2Select6")},
    {  569,    0, ItemTypeMake(1, 23,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSupportFunc2Select7")},
    {  570,    0, ItemTypeMake(1, 24,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSupportFunc2Select8")},
    {  571,    0, ItemTypeMake(1, 25,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSupportFunc2Select9")},  // 570
    {  572,    0, ItemTypeMake(1, 26,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSupportFunc2Select10")},
    {  573,    0, ItemTypeMake(1, 27,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSupportFunc2Select11")},
    {  574,    0, ItemTypeMake(1, 28,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSupportFunc2Select12")},
    {  575,    0, ItemTypeMake(1, 29,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSupportFunc2Select13")},
    {  576,    0, ItemTypeMake(1, 30,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSupportFunc2Select14")},  // 575
    {  577,    0, ItemTypeMake(1, 31,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSupportFunc2Select15")},
    {  578,    0, ItemTypeMake(1, 32,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSupportFunc2Select16")},
    {  579,    0, ItemTypeMake(1, 33,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSupportFunc2Select17")},
    {  580,    0, ItemTypeMake(1, 34,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSupportFunc2Select18")},
    {  581,    0, ItemTypeMake(1, 35,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSupportFunc2Select19")},  // 580
    {  582,    0, ItemTypeMake(1, 36,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSupportFunc2Select20")},
    {  583,    0, ItemTypeMake(1, 37,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSupportFunc2Select21")},
    {  584,    0, ItemTypeMake(1, 38,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSupportFunc2Select22")},
    {  585,    0, ItemTypeMake(1, 39,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSupportFunc2Select23")},
    {  586,    0, ItemTypeMake(1, 40,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSupportFunc2Select24")},  // 585
    {  587,    0, ItemTypeMake(1, 41,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSupportFunc2Select25")},
    {  588,    0, ItemTypeMake(1, 42,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSupportFunc2Select26")},
    {  589,    0, ItemTypeMake(1, 43,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSupportFunc2Select27")},
    {  590,    0, ItemTypeMake(1, 44,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSupportFunc2Select28")},
    {  591,    0, ItemTypeMake(1, 45,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSupportFunc2Select29")},  // 590
    {  592,    0, ItemTypeMake(1, 46,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSupportFunc2Select30")},
    {  593,    0, ItemTypeMake(1, 47,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSupportFunc2Select31")},
    {  594,    0, ItemTypeMake(1,  6,    4), 1024, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPaperINCHLength")},
    {  595,    0, ItemTypeMake(1,  6,    4), 1028, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPaperINCHWidth")},
    {  596,  189, ItemTypeMake(1,  6,    4), 1032, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmDstPaperLengthMM")},  // 595
    {  597,  190, ItemTypeMake(1,  6,    4), 1036, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmDstPaperWidthMM")},
    {  598,    0, ItemTypeMake(1, 10,   21), 1040, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrackID")},
    {  599,    0, ItemTypeMake(1,  5,    2), 1062, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmDuplexDryTimer")},
    {  600,    0, ItemTypeMake(1,  4,    1), 1064, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmDitherEDType")},
    {  601,    0, ItemTypeMake(1,  4,    1), 1065, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPreviewPrint")},  // 600
    {  602,    0, ItemTypeMake(1,  5,    2), 1066, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmRotationMode")},
    {  603,    0, ItemTypeMake(1,  2,    2), 1068, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTonerSaveDensityType")},
    {  604,    0, ItemTypeMake(1,  4,    1), 1070, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTonerSaveDensityText")},
    {  605,    0, ItemTypeMake(1,  4,    1), 1071, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTonerSaveDensityLine")},
    {  606,    0, ItemTypeMake(1,  4,    1), 1072, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTonerSaveDensityImage")},  // 605
    {  607,    0, ItemTypeMake(1,  4,    1), 1073, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSharedPrnData")},
    {  608,    0, ItemTypeMake(1, 10,   17), 1074, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPausePrintFileName")},
    {  609,    0, ItemTypeMake(1, 10,   17), 1091, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSavePrintFileName")},
    {  610,    0, ItemTypeMake(1, 10,    9), 1108, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSavePrintPassword")},
    {  611,    0, ItemTypeMake(1,  5,    2), 1118, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPaperFitType")},  // 610
    {  612,    0, ItemTypeMake(1,  5,    2), 1120, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSpoolType")},
    {  613,    0, ItemTypeMake(1,  5,    2), 1122, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmAuthUserNameCharSet")},
    {  614,    0, ItemTypeMake(1,  5,    2), 1124, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmAuthPasswordCharSet")},
    {  615,  223, ItemTypeMake(1, 16,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden3Func0")},
    {  616,  224, ItemTypeMake(1, 17,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden3Func1")},  // 615
    {  617,  225, ItemTypeMake(1, 18,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden3Func2")},
    {  618,  226, ItemTypeMake(1, 19,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden3Func3")},
    {  619,  227, ItemTypeMake(1, 20,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden3Func4")},
    {  620,  228, ItemTypeMake(1, 21,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden3Func5")},
    {  621,  229, ItemTypeMake(1, 22,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden3Func6")},  // 620
    {  622,  230, ItemTypeMake(1, 23,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden3Func7")},
    {  623,  231, ItemTypeMake(1, 24,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden3Func8")},
    {  624,  232, ItemTypeMake(1, 25,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden3Func9")},
    {  625,  233, ItemTypeMake(1, 26,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden3Func10")},
    {  626,  234, ItemTypeMake(1, 27,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden3Func11")},  // 625
    {  627,  235, ItemTypeMake(1, 28,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden3Func12")},
    {  628,  236, ItemTypeMake(1, 29,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden3Func13")},
    {  629,  237, ItemTypeMake(1, 30,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden3Func14")},
    {  630,  238, ItemTypeMake(1, 31,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden3Func15")},
    {  631,  239, ItemTypeMake(1, 32,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden3Func16")},  // 630
    {  632,  240, ItemTypeMake(1, 33,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden3Func17")},
    {  633,  241, ItemTypeMake(1, 34,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden3Func18")},
    {  634,  242, ItemTypeMake(1, 35,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden3Func19")},
    {  635,  243, ItemTypeMake(1, 36,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden3Func20")},
    {  636,  244, ItemTypeMake(1, 37,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden3Func21")},  // 635
    {  637,  245, ItemTypeMake(1, 38,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden3Func22")},
    {  638,  246, ItemTypeMake(1, 39,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden3Func23")},
    {  639,  247, ItemTypeMake(1, 40,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden3Func24")},
    {  640,  248, ItemTypeMake(1, 41,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden3Func25")},
    {  641,  249, ItemTypeMake(1, 42,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden3Func26")},  // 640
    {  642,  250, ItemTypeMake(1, 43,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden3Func27")},
    {  643,  251, ItemTypeMake(1, 44,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden3Func28")},
    {  644,  252, ItemTypeMake(1, 45,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden3Func29")},
    {  645,  253, ItemTypeMake(1, 46,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden3Func30")},
    {  646,  254, ItemTypeMake(1, 47,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden3Func31")},  // 645
    {  647,    0, ItemTypeMake(1, 16,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden4Func0")},
    {  648,    0, ItemTypeMake(1, 17,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden4Func1")},
    {  649,    0, ItemTypeMake(1, 18,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden4Func2")},
    {  650,    0, ItemTypeMake(1, 19,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden4Func3")},
    {  651,    0, ItemTypeMake(1, 20,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden4Func4")},  // 650
    {  652,    0, ItemTypeMake(1, 21,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden4Func5")},
    {  653,    0, ItemTypeMake(1, 22,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden4Func6")},
    {  654,    0, ItemTypeMake(1, 23,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden4Func7")},
    {  655,    0, ItemTypeMake(1, 24,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden4Func8")},
    {  656,    0, ItemTypeMake(1, 25,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden4Func9")},  // 655
    {  657,    0, ItemTypeMake(1, 26,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden4Func10")},
    {  658,    0, ItemTypeMake(1, 27,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden4Func11")},
    {  659,    0, ItemTypeMake(1, 28,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden4Func12")},
    {  660,    0, ItemTypeMake(1, 29,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden4Func13")},
    {  661,    0, ItemTypeMake(1, 30,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden4Func14")},  // 660
    {  662,    0, ItemTypeMake(1, 31,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden4Func15")},
    {  663,    0, ItemTypeMake(1, 32,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden4Func16")},
    {  664,    0, ItemTypeMake(1, 33,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden4Func17")},
    {  665,    0, ItemTypeMake(1, 34,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden4Func18")},
    {  666,    0, ItemTypeMake(1, 35,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden4Func19")},  // 665
    {  667,    0, ItemTypeMake(1, 36,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden4Func20")},
    {  668,    0, ItemTypeMake(1, 37,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden4Func21")},
    {  669,    0, ItemTypeMake(1, 38,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden4Func22")},
    {  670,    0, ItemTypeMake(1, 39,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden4Func23")},
    {  671,    0, ItemTypeMake(1, 40,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden4Func24")},  // 670
    {  672,    0, ItemTypeMake(1, 41,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden4Func25")},
    {  673,    0, ItemTypeMake(1, 42,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden4Func26")},
    {  674,    0, ItemTypeMake(1, 43,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden4Func27")},
    {  675,    0, ItemTypeMake(1, 44,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden4Func28")},
    {  676,    0, ItemTypeMake(1, 45,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden4Func29")},  // 675
    {  677,    0, ItemTypeMake(1, 46,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden4Func30")},
    {  678,    0, ItemTypeMake(1, 47,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmHidden4Func31")},
    {  679,    0, ItemTypeMake(1,  5,    2), 1136, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmNupLayout")},
    {  680,    0, ItemTypeMake(1,  5,    2), 1138, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmBookLayout")},
    {  681,    0, ItemTypeMake(1,  6,    4), 1140, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmDiskSpace")},  // 680
    {  682,    0, ItemTypeMake(1, 10,    9), 1144, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPrintAndSavePassword")},
    {  683,    0, ItemTypeMake(1, 10,   17), 1153, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPrintAndSaveFileName")},
    {  684,    0, ItemTypeMake(1,  4,    1), 1170, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmDriverID")},
    {  685,    0, ItemTypeMake(1,  5,    2), 1172, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmIntPrint")},
    {  686,    0, ItemTypeMake(1,  5,    2), 1174, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmCharSet")},  // 685
    {  687,    0, ItemTypeMake(1,  4,    1), 1176, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmGroupMediaType")},
    {  688,    0, ItemTypeMake(1,  4,    1), 1177, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPrintMode")},
    {  689,    0, ItemTypeMake(1,  4,    1), 1178, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLockPrnMethod")},
    {  690,    0, ItemTypeMake(1,  4,    1), 1179, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmCornerPosi")},
    {  691,    0, ItemTypeMake(1,  2,    2), 1180, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmCreepMarginInside")},  // 690
    {  692,    0, ItemTypeMake(1,  2,    2), 1182, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmCreepMarginOutside")},
    {  693,    0, ItemTypeMake(1,  4,    1), 1184, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFoldingType")},
    {  694,    0, ItemTypeMake(1,  4,    1), 1185, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFoldingLongFanType")},
    {  695,    0, ItemTypeMake(1,  4,    1), 1186, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFoldingCustomType")},
    {  696,    0, ItemTypeMake(1,  4,    1), 1187, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFoldingProgramType")},  // 695
    {  697,   89, ItemTypeMake(1, 10,   16),  228, 1, nullptr,        nullptr,                  nullptr,                         5, 0x00, W("zdmIniFileName")},
    {  698,   90, ItemTypeMake(1, 10,   16),  244, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmiCDCVerStr")},
    {  699,   91, ItemTypeMake(1, 10,   16),  260, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmiZPJLVerStr")},
    {  700,    0, ItemTypeMake(1, 10,    8),  276, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmZcomMark")},
    {  701,    0, ItemTypeMake(1,  4,    1),  284, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmZcomVersion")},  // 700
    {  702,    0, ItemTypeMake(1, 10,   32),  285, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmZcomMember")},
    {  703,    0, ItemTypeMake(1, 10,   32),  317, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmZcomCaps")},
    {  704,   10, ItemTypeMake(1,  6,    4),  224, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  705,   11, ItemTypeMake(1,  4,    1), 1218, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  706,   12, ItemTypeMake(1,  4,    1), 1219, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},  // 705
    {  707,   13, ItemTypeMake(1,  4,    1), 1220, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  708,   14, ItemTypeMake(1,  4,    1), 1221, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  709,   15, ItemTypeMake(1,  4,    1), 1222, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  710,   16, ItemTypeMake(1,  4,    1), 1223, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  711,   17, ItemTypeMake(1,  4,    1), 1224, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},  // 710
    {  712,   18, ItemTypeMake(1,  4,    1), 1225, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  713,   19, ItemTypeMake(1,  4,    1), 1226, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  714,   20, ItemTypeMake(1,  4,    1), 1227, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  715,   21, ItemTypeMake(1,  4,    1), 1228, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  716,   22, ItemTypeMake(1,  4,    1), 1229, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},  // 715
    {  717,   23, ItemTypeMake(1,  4,    1), 1230, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  718,   24, ItemTypeMake(1,  4,    1), 1231, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  719,   25, ItemTypeMake(1,  4,    1), 1232, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  720,   26, ItemTypeMake(1,  4,    1), 1233, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  721,   27, ItemTypeMake(1,  4,    1), 1234, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},  // 720
    {  722,   28, ItemTypeMake(1,  4,    1), 1235, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  723,    0, ItemTypeMake(3, 16,    4),    0, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  724,    0, ItemTypeMake(3, 17,    4),    0, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  725,    0, ItemTypeMake(3, 18,    4),    0, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  726,    0, ItemTypeMake(3, 19,    4),    0, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},  // 725
    {  727,    0, ItemTypeMake(3, 20,    4),    0, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  728,    0, ItemTypeMake(3, 21,    4),    0, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  729,    0, ItemTypeMake(3, 22,    4),    0, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  730,    0, ItemTypeMake(3, 23,    4),    0, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  731,    0, ItemTypeMake(3, 24,    4),    0, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},  // 730
    {  732,    0, ItemTypeMake(3, 25,    4),    0, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  733,    0, ItemTypeMake(3, 26,    4),    0, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  734,    0, ItemTypeMake(3, 27,    4),    0, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  735,    0, ItemTypeMake(3, 28,    4),    0, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  736,    0, ItemTypeMake(3, 29,    4),    0, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},  // 735
    {  737,    0, ItemTypeMake(3, 30,    4),    0, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  738,    0, ItemTypeMake(3, 31,    4),    0, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  739,    0, ItemTypeMake(3, 32,    4),    0, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  740,    0, ItemTypeMake(3, 33,    4),    0, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  741,    0, ItemTypeMake(3, 34,    4),    0, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},  // 740
    {  742,    0, ItemTypeMake(3, 35,    4),    0, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  743,    0, ItemTypeMake(3, 36,    4),    0, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  744,    0, ItemTypeMake(3, 37,    4),    0, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  745,    0, ItemTypeMake(3, 38,    4),    0, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  746,    0, ItemTypeMake(3, 39,    4),    0, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},  // 745
    {  747,    0, ItemTypeMake(3, 40,    4),    0, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  748,    0, ItemTypeMake(3, 41,    4),    0, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  749,    0, ItemTypeMake(3, 42,    4),    0, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  750,    0, ItemTypeMake(3, 43,    4),    0, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  751,    0, ItemTypeMake(3, 44,    4),    0, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},  // 750
    {  752,    0, ItemTypeMake(3, 45,    4),    0, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  753,    0, ItemTypeMake(3, 46,    4),    0, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  754,    0, ItemTypeMake(3, 47,    4),    0, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  755,    0, ItemTypeMake(3, 16,    4),    4, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  756,    0, ItemTypeMake(3, 17,    4),    4, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},  // 755
    {  757,    0, ItemTypeMake(3, 18,    4),    4, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  758,    0, ItemTypeMake(3, 19,    4),    4, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  759,    0, ItemTypeMake(3, 20,    4),    4, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  760,    0, ItemTypeMake(3, 21,    4),    4, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  761,    0, ItemTypeMake(3, 22,    4),    4, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},  // 760
    {  762,    0, ItemTypeMake(3, 23,    4),    4, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  763,    0, ItemTypeMake(3, 24,    4),    4, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  764,    0, ItemTypeMake(3, 25,    4),    4, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  765,    0, ItemTypeMake(3, 26,    4),    4, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  766,    0, ItemTypeMake(3, 27,    4),    4, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},  // 765
    {  767,    0, ItemTypeMake(3, 28,    4),    4, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  768,    0, ItemTypeMake(3, 29,    4),    4, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  769,    0, ItemTypeMake(3, 30,    4),    4, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  770,    0, ItemTypeMake(3, 31,    4),    4, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  771,    0, ItemTypeMake(3, 32,    4),    4, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},  // 770
    {  772,    0, ItemTypeMake(3, 33,    4),    4, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  773,    0, ItemTypeMake(3, 34,    4),    4, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  774,    0, ItemTypeMake(3, 35,    4),    4, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  775,    0, ItemTypeMake(3, 36,    4),    4, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  776,    0, ItemTypeMake(3, 37,    4),    4, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},  // 775
    {  777,    0, ItemTypeMake(3, 38,    4),    4, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  778,    0, ItemTypeMake(3, 39,    4),    4, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  779,    0, ItemTypeMake(3, 40,    4),    4, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  780,    0, ItemTypeMake(3, 41,    4),    4, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  781,    0, ItemTypeMake(3, 42,    4),    4, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},  // 780
    {  782,    0, ItemTypeMake(3, 43,    4),    4, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  783,    0, ItemTypeMake(3, 44,    4),    4, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  784,    0, ItemTypeMake(3, 45,    4),    4, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  785,    0, ItemTypeMake(3, 46,    4),    4, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  786,    0, ItemTypeMake(3, 47,    4),    4, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},  // 785
    {  787,    0, ItemTypeMake(3, 16,    4),    8, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  788,    0, ItemTypeMake(3, 17,    4),    8, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  789,    0, ItemTypeMake(3, 18,    4),    8, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  790,    0, ItemTypeMake(3, 19,    4),    8, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  791,    0, ItemTypeMake(3, 20,    4),    8, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},  // 790
    {  792,    0, ItemTypeMake(3, 21,    4),    8, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  793,    0, ItemTypeMake(3, 22,    4),    8, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  794,    0, ItemTypeMake(3, 23,    4),    8, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  795,    0, ItemTypeMake(3, 24,    4),    8, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  796,    0, ItemTypeMake(3, 25,    4),    8, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},  // 795
    {  797,    0, ItemTypeMake(3, 26,    4),    8, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  798,    0, ItemTypeMake(3, 27,    4),    8, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  799,    0, ItemTypeMake(3, 28,    4),    8, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  800,    0, ItemTypeMake(3, 29,    4),    8, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  801,    0, ItemTypeMake(3, 30,    4),    8, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},  // 800
    {  802,    0, ItemTypeMake(3, 31,    4),    8, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  803,    0, ItemTypeMake(3, 32,    4),    8, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  804,    0, ItemTypeMake(3, 33,    4),    8, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  805,    0, ItemTypeMake(3, 34,    4),    8, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  806,    0, ItemTypeMake(3, 35,    4),    8, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},  // 805
    {  807,    0, ItemTypeMake(3, 36,    4),    8, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  808,    0, ItemTypeMake(3, 37,    4),    8, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  809,    0, ItemTypeMake(3, 38,    4),    8, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  810,    0, ItemTypeMake(3, 39,    4),    8, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  811,    0, ItemTypeMake(3, 40,    4),    8, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},  // 810
    {  812,    0, ItemTypeMake(3, 41,    4),    8, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  813,    0, ItemTypeMake(3, 42,    4),    8, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  814,    0, ItemTypeMake(3, 43,    4),    8, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  815,    0, ItemTypeMake(3, 44,    4),    8, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  816,    0, ItemTypeMake(3, 45,    4),    8, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},  // 815
    {  817,    0, ItemTypeMake(3, 46,    4),    8, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  818,    0, ItemTypeMake(3, 47,    4),    8, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  819,  101, ItemTypeMake(3, 16,    4),   12, 0, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  820,    0, ItemTypeMake(3, 17,    4),   12, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  821,    0, ItemTypeMake(3, 18,    4),   12, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},  // 820
    {  822,    0, ItemTypeMake(3, 19,    4),   12, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  823,    0, ItemTypeMake(3, 20,    4),   12, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  824,    0, ItemTypeMake(3, 21,    4),   12, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  825,    0, ItemTypeMake(3, 22,    4),   12, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  826,    0, ItemTypeMake(3, 23,    4),   12, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},  // 825
    {  827,    0, ItemTypeMake(3, 24,    4),   12, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  828,    0, ItemTypeMake(3, 25,    4),   12, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  829,    0, ItemTypeMake(3, 26,    4),   12, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  830,    0, ItemTypeMake(3, 27,    4),   12, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  831,    0, ItemTypeMake(3, 28,    4),   12, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},  // 830
    {  832,    0, ItemTypeMake(3, 29,    4),   12, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  833,    0, ItemTypeMake(3, 30,    4),   12, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  834,    0, ItemTypeMake(3, 31,    4),   12, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  835,  100, ItemTypeMake(3, 32,    4),   12, 0, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  836,  103, ItemTypeMake(3, 33,    4),   12, 0, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},  // 835
    {  837,  104, ItemTypeMake(3, 34,    4),   12, 0, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  838,    0, ItemTypeMake(3, 35,    4),   12, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  839,    0, ItemTypeMake(3, 36,    4),   12, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  840,    0, ItemTypeMake(3, 37,    4),   12, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  841,  184, ItemTypeMake(3, 38,    4),   12, 0, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},  // 840
    {  842,    0, ItemTypeMake(3, 39,    4),   12, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  843,    0, ItemTypeMake(3, 40,    4),   12, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  844,    0, ItemTypeMake(3, 41,    4),   12, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  845,    0, ItemTypeMake(3, 42,    4),   12, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  846,    0, ItemTypeMake(3, 43,    4),   12, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},  // 845
    {  847,    0, ItemTypeMake(3, 44,    4),   12, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  848,    0, ItemTypeMake(3, 45,    4),   12, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  849,    0, ItemTypeMake(3, 46,    4),   12, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  850,    0, ItemTypeMake(3, 47,    4),   12, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  851,    0, ItemTypeMake(3, 16,    4),   16, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},  // 850
    {  852,    0, ItemTypeMake(3, 17,    4),   16, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  853,    0, ItemTypeMake(3, 18,    4),   16, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  854,    0, ItemTypeMake(3, 19,    4),   16, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  855,    0, ItemTypeMake(3, 20,    4),   16, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  856,    0, ItemTypeMake(3, 21,    4),   16, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},  // 855
    {  857,    0, ItemTypeMake(3, 22,    4),   16, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  858,    0, ItemTypeMake(3, 23,    4),   16, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  859,    0, ItemTypeMake(3, 24,    4),   16, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  860,    0, ItemTypeMake(3, 25,    4),   16, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  861,    0, ItemTypeMake(3, 26,    4),   16, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},  // 860
    {  862,    0, ItemTypeMake(3, 27,    4),   16, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  863,    0, ItemTypeMake(3, 28,    4),   16, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  864,    0, ItemTypeMake(3, 29,    4),   16, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  865,    0, ItemTypeMake(3, 30,    4),   16, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  866,    0, ItemTypeMake(3, 31,    4),   16, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},  // 865
    {  867,    0, ItemTypeMake(3, 32,    4),   16, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  868,    0, ItemTypeMake(3, 33,    4),   16, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  869,    0, ItemTypeMake(3, 34,    4),   16, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  870,    0, ItemTypeMake(3, 35,    4),   16, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  871,    0, ItemTypeMake(3, 36,    4),   16, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},  // 870
    {  872,    0, ItemTypeMake(3, 37,    4),   16, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  873,    0, ItemTypeMake(3, 38,    4),   16, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  874,    0, ItemTypeMake(3, 39,    4),   16, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  875,    0, ItemTypeMake(3, 40,    4),   16, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  876,    0, ItemTypeMake(3, 41,    4),   16, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},  // 875
    {  877,    0, ItemTypeMake(3, 42,    4),   16, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  878,    0, ItemTypeMake(3, 43,    4),   16, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  879,    0, ItemTypeMake(3, 44,    4),   16, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  880,    0, ItemTypeMake(3, 45,    4),   16, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  881,    0, ItemTypeMake(3, 46,    4),   16, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},  // 880
    {  882,    0, ItemTypeMake(3, 47,    4),   16, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  883,    0, ItemTypeMake(3, 16,    4),   20, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  884,    0, ItemTypeMake(3, 17,    4),   20, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  885,    0, ItemTypeMake(3, 18,    4),   20, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  886,    0, ItemTypeMake(3, 19,    4),   20, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},  // 885
    {  887,    0, ItemTypeMake(3, 20,    4),   20, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  888,    0, ItemTypeMake(3, 21,    4),   20, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  889,    0, ItemTypeMake(3, 22,    4),   20, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  890,    0, ItemTypeMake(3, 23,    4),   20, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  891,    0, ItemTypeMake(3, 24,    4),   20, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},  // 890
    {  892,    0, ItemTypeMake(3, 25,    4),   20, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  893,    0, ItemTypeMake(3, 26,    4),   20, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  894,    0, ItemTypeMake(3, 27,    4),   20, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  895,    0, ItemTypeMake(3, 28,    4),   20, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  896,    0, ItemTypeMake(3, 29,    4),   20, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},  // 895
    {  897,    0, ItemTypeMake(3, 30,    4),   20, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  898,    0, ItemTypeMake(3, 31,    4),   20, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  899,    0, ItemTypeMake(3, 32,    4),   20, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  900,    0, ItemTypeMake(3, 33,    4),   20, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  901,    0, ItemTypeMake(3, 34,    4),   20, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},  // 900
    {  902,    0, ItemTypeMake(3, 35,    4),   20, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  903,    0, ItemTypeMake(3, 36,    4),   20, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  904,    0, ItemTypeMake(3, 37,    4),   20, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  905,    0, ItemTypeMake(3, 38,    4),   20, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  906,    0, ItemTypeMake(3, 39,    4),   20, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},  // 905
    {  907,    0, ItemTypeMake(3, 40,    4),   20, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  908,    0, ItemTypeMake(3, 41,    4),   20, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  909,    0, ItemTypeMake(3, 42,    4),   20, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  910,    0, ItemTypeMake(3, 43,    4),   20, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  911,    0, ItemTypeMake(3, 44,    4),   20, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},  // 910
    {  912,    0, ItemTypeMake(3, 45,    4),   20, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  913,    0, ItemTypeMake(3, 46,    4),   20, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  914,    0, ItemTypeMake(3, 47,    4),   20, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {  915,  765, ItemTypeMake(3, 10,   33),   24, 0, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmFreeSizeName")},
    {  916,  759, ItemTypeMake(3,  6,    4),   60, 0, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmFreeSizeWidth")},  // 915
    {  917,  756, ItemTypeMake(3,  6,    4),   64, 0, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmFreeSizeLength")},
    {  918,  744, ItemTypeMake(3,  5,    2),   68, 0, nullptr,        nullptr,                  VM(zdmMPInputTray),              0, 0x00, W("wdmFreeSizeTray")},
    {  919,  752, ItemTypeMake(3,  5,    2),   70, 0, nullptr,        nullptr,                  VM(wdmFreeSizeOrient),           0, 0x00, W("wdmFreeSizeOrient")},
    {  920,    0, ItemTypeMake(3, 10,   33),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmSrcFreeSizeName")},
    {  921,    0, ItemTypeMake(3,  6,    4),  108, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmSrcFreeSizeWidth")},  // 920
    {  922,    0, ItemTypeMake(3,  6,    4),  112, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmSrcFreeSizeLength")},
    {  923,    0, ItemTypeMake(3,  5,    2),  116, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmSrcFreeSizeTray")},
    {  924,  146, ItemTypeMake(3,  5,    2),  118, 0, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmSrcFreeSizeOrient")},
    {  925,  699, ItemTypeMake(3, 10,   37),  120, 0, nullptr,        nullptr,                  nullptr,                         0, 0x04, W("wdmPresetName")},
    {  926,  706, ItemTypeMake(3, 10,  513),  157, 0, nullptr,        nullptr,                  nullptr,                         0, 0x04, W("wdmPresetComment")},  // 925
    {  927,  825, ItemTypeMake(3, 10,   33),  670, 0, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmUserSetName")},
    {  928, 1547, ItemTypeMake(3,  5,    2),  704, 0, nullptr,        nullptr,                  VM(wdmUserSetType),              0, 0x10, W("wdmUserSetType")},
    {  929,  915, ItemTypeMake(3, 10,   33),  706, 0, nullptr,        nullptr,                  nullptr,                         0, 0x40, W("wdmWmChar")},
    {  930,  948, ItemTypeMake(3, 10,  521),  739, 0, nullptr,        nullptr,                  nullptr,                         0, 0x40, W("wdmWmImage")},
    {  931,  913, ItemTypeMake(3, 10,   33), 1260, 0, nullptr,        nullptr,                  nullptr,                         0, 0x40, W("wdmWmCharName")},  // 930
    {  932,  946, ItemTypeMake(3, 10,   33), 1293, 0, nullptr,        nullptr,                  nullptr,                         0, 0x40, W("wdmWmImageName")},
    {  933,  917, ItemTypeMake(3,  5,    2), 1326, 0, nullptr,        nullptr,                  nullptr,                         0, 0x40, W("wdmWmFont")},
    {  934,    0, ItemTypeMake(3,  4,    1), 1328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWmNum")},
    {  935,  908, ItemTypeMake(3, 16,    1), 1329, 1, nullptr,        nullptr,                  nullptr,                         0, 0x40, W("wdmWmOpaque")},
    {  936,   72, ItemTypeMake(3,  4,    1), 1330, 1, nullptr,        nullptr,                  nullptr,                         0, 0x40, W("wdmWmUnit")},  // 935
    {  937,  925, ItemTypeMake(3,  4,    1), 1331, 1, nullptr,        nullptr,                  nullptr,                         0, 0x40, W("wdmWmDensity")},
    {  938,  921, ItemTypeMake(3,  4,    1), 1332, 1, nullptr,        nullptr,                  VM(wdmWmEffect),                 0, 0x40, W("wdmWmEffect")},
    {  939,  906, ItemTypeMake(3,  4,    1), 1333, 1, nullptr,        nullptr,                  VM(wdmWmPosi),                   0, 0x40, W("wdmWmPosi")},
    {  940,  907, ItemTypeMake(3, 22,    1), 1333, 1, nullptr,        nullptr,                  nullptr,                         0, 0x40, W("wdmWmPosiTile")},
    {  941,  909, ItemTypeMake(3,  4,    1), 1334, 1, nullptr,        nullptr,                  nullptr,                         0, 0x40, W("wdmWmPage")},  // 940
    {  942,   66, ItemTypeMake(3,  5,    2), 1336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x40, W("wdmWmStartPage")},
    {  943,   67, ItemTypeMake(3,  5,    2), 1338, 1, nullptr,        nullptr,                  nullptr,                         0, 0x40, W("wdmWmEndPage")},
    {  944,  931, ItemTypeMake(3,  5,    2), 1340, 1, nullptr,        nullptr,                  nullptr,                         0, 0x40, W("wdmWmAngle")},
    {  945,   71, ItemTypeMake(3, 10,   32), 1342, 1, nullptr,        nullptr,                  nullptr,                         0, 0x40, W("wdmWmFontName")},
    {  946,  928, ItemTypeMake(3,  5,    2), 1374, 1, nullptr,        nullptr,                  nullptr,                         0, 0x40, W("wdmWmFontPoint")},  // 945
    {  947,  923, ItemTypeMake(3,  4,    1), 1376, 1, nullptr,        nullptr,                  VM(wdmWmColor),                  0, 0x40, W("wdmWmColor")},
    {  948,   68, ItemTypeMake(3,  4,    1), 1377, 1, nullptr,        nullptr,                  nullptr,                         0, 0x40, W("wdmWmColorR")},
    {  949,   69, ItemTypeMake(3,  4,    1), 1378, 1, nullptr,        nullptr,                  nullptr,                         0, 0x40, W("wdmWmColorG")},
    {  950,   70, ItemTypeMake(3,  4,    1), 1379, 1, nullptr,        nullptr,                  nullptr,                         0, 0x40, W("wdmWmColorB")},
    {  951,  919, ItemTypeMake(3,  4,    1), 1380, 1, nullptr,        nullptr,                  VM(wdmWmFontStyle),              0, 0x40, W("wdmWmFontStyle")},  // 950
    {  952,  950, ItemTypeMake(3,  5,    2), 1382, 1, nullptr,        nullptr,                  nullptr,                         0, 0x40, W("wdmWmFontScale")},
    {  953,  128, ItemTypeMake(3, 10,  521), 1384, 2, nullptr,        W("OverlayDataPath"),       nullptr,                         0, 0x00, W("wdmOvlPath")},
    {  954,  482, ItemTypeMake(3,  5,    2), 1906, 0, nullptr,        nullptr,                  VM(wdmNUPType),                  0, 0x00, W("wdmNUPType")},
    {  955,  488, ItemTypeMake(3,  4,    1), 1908, 0, nullptr,        nullptr,                  VM(wdmDuplexType),               0, 0x00, W("wdmDuplexType")},
    {  956,    0, ItemTypeMake(3,  4,    1), 1909, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmPunchType")},  // 955
    {  957,    0, ItemTypeMake(3,  5,    2), 1910, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmStapleType")},
    {  958,    0, ItemTypeMake(3,  4,    1), 1912, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmICMIntentText")},
    {  959,    0, ItemTypeMake(3,  4,    1), 1913, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmICMIntentLine")},
    {  960,    0, ItemTypeMake(3,  4,    1), 1914, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmICMIntentImage")},
    {  961,    0, ItemTypeMake(3,  4,    1), 1915, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmColorMatchingText")},  // 960
    {  962,    0, ItemTypeMake(3,  4,    1), 1916, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmColorMatchingLine")},
    {  963,    0, ItemTypeMake(3,  4,    1), 1917, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmColorMatchingImage")},
    {  964,    0, ItemTypeMake(3,  4,    1), 1918, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmColorModeText")},
    {  965,    0, ItemTypeMake(3,  4,    1), 1919, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmColorModeLine")},
    {  966,    0, ItemTypeMake(3,  4,    1), 1920, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmColorModeImage")},  // 965
    {  967,  136, ItemTypeMake(3,  5,    2), 1922, 0, nullptr,        nullptr,                  VM(wdmDitherTypeText),           0, 0x10, W("wdmDitherTypeText")},
    {  968,  137, ItemTypeMake(3,  5,    2), 1924, 0, nullptr,        nullptr,                  VM(wdmDitherTypeText),           0, 0x10, W("wdmDitherTypeLine")},
    {  969,  138, ItemTypeMake(3,  5,    2), 1926, 0, nullptr,        nullptr,                  VM(wdmDitherTypeText),           0, 0x10, W("wdmDitherTypeImage")},
    {  970,  139, ItemTypeMake(3,  1,    1), 1928, 0, nullptr,        nullptr,                  nullptr,                         0, 0x10, W("wdmBrightnessText")},
    {  971,  140, ItemTypeMake(3,  1,    1), 1929, 0, nullptr,        nullptr,                  nullptr,                         0, 0x10, W("wdmBrightnessLine")},  // 970
    {  972,  141, ItemTypeMake(3,  1,    1), 1930, 0, nullptr,        nullptr,                  nullptr,                         0, 0x10, W("wdmBrightnessImage")},
    {  973,  142, ItemTypeMake(3,  1,    1), 1931, 0, nullptr,        nullptr,                  nullptr,                         0, 0x10, W("wdmContrastText")},
    {  974,  143, ItemTypeMake(3,  1,    1), 1932, 0, nullptr,        nullptr,                  nullptr,                         0, 0x10, W("wdmContrastLine")},
    {  975,  144, ItemTypeMake(3,  1,    1), 1933, 0, nullptr,        nullptr,                  nullptr,                         0, 0x10, W("wdmContrastImage")},
    {  976,    0, ItemTypeMake(3,  1,    1), 1934, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmSaturationText")},  // 975
    {  977,    0, ItemTypeMake(3,  1,    1), 1935, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmSaturationLine")},
    {  978,    0, ItemTypeMake(3,  1,    1), 1936, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmSaturationImage")},
    {  979,    0, ItemTypeMake(3,  1,    1), 1937, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmColorBalanceRText")},
    {  980,    0, ItemTypeMake(3,  1,    1), 1938, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmColorBalanceRLine")},
    {  981,    0, ItemTypeMake(3,  1,    1), 1939, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmColorBalanceRImage")},  // 980
    {  982,    0, ItemTypeMake(3,  1,    1), 1940, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmColorBalanceGText")},
    {  983,    0, ItemTypeMake(3,  1,    1), 1941, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmColorBalanceGLine")},
    {  984,    0, ItemTypeMake(3,  1,    1), 1942, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmColorBalanceGImage")},
    {  985,    0, ItemTypeMake(3,  1,    1), 1943, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmColorBalanceBText")},
    {  986,    0, ItemTypeMake(3,  1,    1), 1944, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmColorBalanceBLine")},  // 985
    {  987,    0, ItemTypeMake(3,  1,    1), 1945, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmColorBalanceBImage")},
    {  988,  961, ItemTypeMake(3,  5,    2), 1946, 0, nullptr,        nullptr,                  nullptr,                         0, 0x04, W("wdmHFFont")},
    {  989,   93, ItemTypeMake(3,  4,    1), 1948, 0, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmUIStart")},
    {  990,    0, ItemTypeMake(3, 10,    9), 1949, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmDllLogCode")},
    {  991,    0, ItemTypeMake(3,  4,    1), 1958, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmColorProfilePath")},  // 990
    {  992,  110, ItemTypeMake(3,  4,    1), 1959, 0, nullptr,        nullptr,                  nullptr,                         6, 0x00, W("wdmLogFileName")},
    {  993,  111, ItemTypeMake(3,  4,    1), 1960, 0, nullptr,        nullptr,                  nullptr,                         7, 0x00, W("wdmDriverFileName")},
    {  994,    0, ItemTypeMake(3,  5,    2), 1962, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmChapterMax")},
    {  995,    0, ItemTypeMake(3,  5,    2), 1964, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmChapterTrayMax")},
    {  996,    0, ItemTypeMake(3,  5,    2), 1966, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmChapterNum")},  // 995
    {  997,    0, ItemTypeMake(3,  2,    2), 1968, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmChapterUseTray1")},
    {  998,    0, ItemTypeMake(3,  2,    2), 1970, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmChapterUseTray2")},
    {  999,    0, ItemTypeMake(3,  2,    2), 1972, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmChapterUseTray3")},
    { 1000,    0, ItemTypeMake(3,  5,    2), 1974, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmChapterTrayNum")},
    { 1001,    0, ItemTypeMake(3, 10,  513), 1976, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmChapterPage")},  // 1000
    { 1002,    0, ItemTypeMake(3,  4,    1), 2489, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmChapterKind")},
    { 1003,    0, ItemTypeMake(3,  2,    2), 2490, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmChapterTray")},
    { 1004,    0, ItemTypeMake(3,  4,    1), 2492, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmChapterPrint")},
    { 1005,    0, ItemTypeMake(3,  2,    2), 2494, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmChapterUseTray4")},
    { 1006,    0, ItemTypeMake(3,  2,    2), 2496, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmChapterUseTray5")},  // 1005
    { 1007,    0, ItemTypeMake(3,  2,    2), 2498, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmChapterUseTray6")},
    { 1008,    0, ItemTypeMake(3,  2,    2), 2500, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmChapterUseTray7")},
    { 1009,    0, ItemTypeMake(3,  2,    2), 2502, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmChapterUseTray8")},
    { 1010,  145, ItemTypeMake(3, 16,    1), 2504, 0, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCtrlWorkPrompt")},
    { 1011,    0, ItemTypeMake(3, 17,    1), 2504, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCtrlWork1")},  // 1010
    { 1012,    0, ItemTypeMake(3, 18,    1), 2504, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCtrlWork2")},
    { 1013,    0, ItemTypeMake(3, 19,    1), 2504, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCtrlWork3")},
    { 1014,    0, ItemTypeMake(3, 20,    1), 2504, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCtrlWork4")},
    { 1015,    0, ItemTypeMake(3, 21,    1), 2504, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCtrlWork5")},
    { 1016,    0, ItemTypeMake(3, 22,    1), 2504, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCtrlWork6")},  // 1015
    { 1017,    0, ItemTypeMake(3, 23,    1), 2504, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCtrlWork7")},
    { 1018,  130, ItemTypeMake(3,  5,    2), 2506, 0, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmBuiltInFunc")},
    { 1019,  135, ItemTypeMake(3,  4,    1), 2508, 0, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmInputFreeSizeType")},
    { 1020,    0, ItemTypeMake(3,  5,    2), 2510, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmConvertVersion")},
    { 1021,   92, ItemTypeMake(3,  4,    1), 2512, 0, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmPrintPostTrayNo")},  // 1020
    { 1022,    0, ItemTypeMake(3,  5,    2), 2514, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWmLinePitch")},
    { 1023,    0, ItemTypeMake(3,  4,    1), 2516, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWmTextPattern")},
    { 1024,    0, ItemTypeMake(3,  4,    1), 2517, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWmTilePattern")},
    { 1025,    0, ItemTypeMake(3,  4,    1), 2518, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWmTileColor")},
    { 1026,    0, ItemTypeMake(3,  4,    1), 2519, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWmTileColorR")},  // 1025
    { 1027,    0, ItemTypeMake(3,  4,    1), 2520, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWmTileColorG")},
    { 1028,    0, ItemTypeMake(3,  4,    1), 2521, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWmTileColorB")},
    { 1029,    0, ItemTypeMake(3,  4,    1), 2522, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWmTileDensity")},
    { 1030,    0, ItemTypeMake(3,  4,    1), 2523, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWmTileMask")},
    { 1031,    0, ItemTypeMake(3,  4,    1), 2524, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWmTileRotate")},  // 1030
    { 1032,    0, ItemTypeMake(3,  4,    1), 2525, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWmSecretPattern")},
    { 1033,    0, ItemTypeMake(3, 16,    2), 2526, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmQualityFuncText0")},
    { 1034,    0, ItemTypeMake(3, 17,    2), 2526, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmQualityFuncText1")},
    { 1035,    0, ItemTypeMake(3, 18,    2), 2526, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmQualityFuncText2")},
    { 1036,    0, ItemTypeMake(3, 19,    2), 2526, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmQualityFuncText3")},  // 1035
    { 1037,    0, ItemTypeMake(3, 20,    2), 2526, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmQualityFuncText4")},
    { 1038,    0, ItemTypeMake(3, 21,    2), 2526, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmQualityFuncText5")},
    { 1039,    0, ItemTypeMake(3, 22,    2), 2526, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmQualityFuncText6")},
    { 1040,    0, ItemTypeMake(3, 23,    2), 2526, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmQualityFuncText7")},
    { 1041,    0, ItemTypeMake(3, 24,    2), 2526, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmQualityFuncText8")},  // 1040
    { 1042,    0, ItemTypeMake(3, 25,    2), 2526, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmQualityFuncText9")},
    { 1043,    0, ItemTypeMake(3, 26,    2), 2526, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmQualityFuncTextColorRevision")},
    { 1044,    0, ItemTypeMake(3, 27,    2), 2526, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmQualityFuncText11")},
    { 1045,    0, ItemTypeMake(3, 28,    2), 2526, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmQualityFuncText12")},
    { 1046,    0, ItemTypeMake(3, 29,    2), 2526, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmQualityFuncText13")},  // 1045
    { 1047,    0, ItemTypeMake(3, 30,    2), 2526, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmQualityFuncText14")},
    { 1048,    0, ItemTypeMake(3, 31,    2), 2526, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmQualityFuncText15")},
    { 1049,    0, ItemTypeMake(3, 16,    2), 2528, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmQualityFuncLine0")},
    { 1050,    0, ItemTypeMake(3, 17,    2), 2528, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmQualityFuncLine1")},
    { 1051,    0, ItemTypeMake(3, 18,    2), 2528, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmQualityFuncLine2")},  // 1050
    { 1052,    0, ItemTypeMake(3, 19,    2), 2528, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmQualityFuncLine3")},
    { 1053,    0, ItemTypeMake(3, 20,    2), 2528, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmQualityFuncLine4")},
    { 1054,    0, ItemTypeMake(3, 21,    2), 2528, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmQualityFuncLine5")},
    { 1055,    0, ItemTypeMake(3, 22,    2), 2528, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmQualityFuncLine6")},
    { 1056,    0, ItemTypeMake(3, 23,    2), 2528, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmQualityFuncLine7")},  // 1055
    { 1057,    0, ItemTypeMake(3, 24,    2), 2528, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmQualityFuncLine8")},
    { 1058,    0, ItemTypeMake(3, 25,    2), 2528, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmQualityFuncLine9")},
    { 1059,    0, ItemTypeMake(3, 26,    2), 2528, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmQualityFuncLineColorRevision")},
    { 1060,    0, ItemTypeMake(3, 27,    2), 2528, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmQualityFuncLine11")},
    { 1061,    0, ItemTypeMake(3, 28,    2), 2528, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmQualityFuncLine12")},  // 1060
    { 1062,    0, ItemTypeMake(3, 29,    2), 2528, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmQualityFuncLine13")},
    { 1063,    0, ItemTypeMake(3, 30,    2), 2528, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmQualityFuncLine14")},
    { 1064,    0, ItemTypeMake(3, 31,    2), 2528, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmQualityFuncLine15")},
    { 1065,    0, ItemTypeMake(3, 16,    2), 2530, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmQualityFuncImage0")},
    { 1066,    0, ItemTypeMake(3, 17,    2), 2530, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmQualityFuncImage1")},  // 1065
    { 1067,    0, ItemTypeMake(3, 18,    2), 2530, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmQualityFuncImage2")},
    { 1068,    0, ItemTypeMake(3, 19,    2), 2530, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmQualityFuncImage3")},
    { 1069,    0, ItemTypeMake(3, 20,    2), 2530, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmQualityFuncImage4")},
    { 1070,    0, ItemTypeMake(3, 21,    2), 2530, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmQualityFuncImage5")},
    { 1071,    0, ItemTypeMake(3, 22,    2), 2530, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmQualityFuncImage6")},  // 1070
    { 1072,    0, ItemTypeMake(3, 23,    2), 2530, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmQualityFuncImage7")},
    { 1073,    0, ItemTypeMake(3, 24,    2), 2530, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmQualityFuncImage8")},
    { 1074,    0, ItemTypeMake(3, 25,    2), 2530, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmQualityFuncImage9")},
    { 1075,    0, ItemTypeMake(3, 26,    2), 2530, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmQualityFuncImageColorRevision")},
    { 1076,    0, ItemTypeMake(3, 27,    2), 2530, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmQualityFuncImage11")},  // 1075
    { 1077,    0, ItemTypeMake(3, 28,    2), 2530, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmQualityFuncImage12")},
    { 1078,    0, ItemTypeMake(3, 29,    2), 2530, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmQualityFuncImage13")},
    { 1079,    0, ItemTypeMake(3, 30,    2), 2530, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmQualityFuncImage14")},
    { 1080,    0, ItemTypeMake(3, 31,    2), 2530, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmQualityFuncImage15")},
    { 1081,    0, ItemTypeMake(3, 16,    2), 2532, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWMPrinterStamp2PlanePrint")},  // 1080
    { 1082,    0, ItemTypeMake(3, 17,    2), 2532, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWMPrinterStamp1")},
    { 1083,    0, ItemTypeMake(3, 18,    2), 2532, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWMPrinterStamp2")},
    { 1084,    0, ItemTypeMake(3, 19,    2), 2532, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWMPrinterStamp3")},
    { 1085,    0, ItemTypeMake(3, 20,    2), 2532, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWMPrinterStamp4")},
    { 1086,    0, ItemTypeMake(3, 21,    2), 2532, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWMPrinterStamp5")},  // 1085
    { 1087,    0, ItemTypeMake(3, 22,    2), 2532, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWMPrinterStamp6")},
    { 1088,    0, ItemTypeMake(3, 23,    2), 2532, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWMPrinterStamp7")},
    { 1089,    0, ItemTypeMake(3, 24,    2), 2532, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWMPrinterStamp8")},
    { 1090,    0, ItemTypeMake(3, 25,    2), 2532, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWMPrinterStamp9")},
    { 1091,    0, ItemTypeMake(3, 26,    2), 2532, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWMPrinterStamp10")},  // 1090
    { 1092,    0, ItemTypeMake(3, 27,    2), 2532, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWMPrinterStamp11")},
    { 1093,    0, ItemTypeMake(3, 28,    2), 2532, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWMPrinterStamp12")},
    { 1094,    0, ItemTypeMake(3, 29,    2), 2532, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWMPrinterStamp13")},
    { 1095,    0, ItemTypeMake(3, 30,    2), 2532, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWMPrinterStamp14")},
    { 1096,    0, ItemTypeMake(3, 31,    2), 2532, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWMPrinterStamp15")},  // 1095
    { 1097,    0, ItemTypeMake(3,  4,    1), 2534, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmFoldType")},
    { 1098,    0, ItemTypeMake(3, 16,    1), 2535, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWMFuncSelectOrder")},
    { 1099,    0, ItemTypeMake(3, 17,    1), 2535, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWMFuncSelect1")},
    { 1100,    0, ItemTypeMake(3, 18,    1), 2535, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWMFuncSelect2")},
    { 1101,    0, ItemTypeMake(3, 19,    1), 2535, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWMFuncSelect3")},  // 1100
    { 1102,    0, ItemTypeMake(3, 20,    1), 2535, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWMFuncSelect4")},
    { 1103,    0, ItemTypeMake(3, 21,    1), 2535, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWMFuncSelect5")},
    { 1104,    0, ItemTypeMake(3, 22,    1), 2535, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWMFuncSelect6")},
    { 1105,    0, ItemTypeMake(3, 23,    1), 2535, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWMFuncSelect7")},
    { 1106,    0, ItemTypeMake(3,  4,    1), 2536, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmSpoolDirectoryAll")},  // 1105
    { 1107,    0, ItemTypeMake(3,  4,    1), 2537, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCopyProtectColorR")},
    { 1108,    0, ItemTypeMake(3,  4,    1), 2538, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCopyProtectColorG")},
    { 1109,    0, ItemTypeMake(3,  4,    1), 2539, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCopyProtectColorB")},
    { 1110,    0, ItemTypeMake(3,  4,    1), 2540, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCopyProtectTileMask")},
    { 1111,    0, ItemTypeMake(3,  5,    2), 2542, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCopyProtectFont")},  // 1110
    { 1112,    0, ItemTypeMake(3, 10,  129), 2544, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmAuthenticationUserName")},
    { 1113,    0, ItemTypeMake(3, 10,  193), 2673, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmAuthenticationPassword")},
    { 1114,    0, ItemTypeMake(3, 10,   33), 2866, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmAuthenticationNetworkKey")},
    { 1115,    0, ItemTypeMake(3, 10,  193), 2899, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmChkAuthenticationPassword")},
    { 1116,    0, ItemTypeMake(3, 10,   33), 3092, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmChkAuthenticationNetworkKey")},  // 1115
    { 1117,    0, ItemTypeMake(3,  4,    1), 3125, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmDspUnit")},
    { 1118,    0, ItemTypeMake(3,  6,    4), 3128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmFreeSize1Width")},
    { 1119,    0, ItemTypeMake(3,  6,    4), 3132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmFreeSize1Length")},
    { 1120,    0, ItemTypeMake(3,  5,    2), 3136, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmFreeSize1Tray")},
    { 1121,    0, ItemTypeMake(3,  5,    2), 3138, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmFreeSize1Orient")},  // 1120
    { 1122,    0, ItemTypeMake(3,  6,    4), 3140, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmFreeSize2Width")},
    { 1123,    0, ItemTypeMake(3,  6,    4), 3144, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmFreeSize2Length")},
    { 1124,    0, ItemTypeMake(3,  5,    2), 3148, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmFreeSize2Tray")},
    { 1125,    0, ItemTypeMake(3,  5,    2), 3150, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmFreeSize2Orient")},
    { 1126,    0, ItemTypeMake(3,  6,    4), 3152, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmFreeSize3Width")},  // 1125
    { 1127,    0, ItemTypeMake(3,  6,    4), 3156, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmFreeSize3Length")},
    { 1128,    0, ItemTypeMake(3,  5,    2), 3160, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmFreeSize3Tray")},
    { 1129,    0, ItemTypeMake(3,  5,    2), 3162, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmFreeSize3Orient")},
    { 1130,    0, ItemTypeMake(3,  6,    4), 3164, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmFreeSize4Width")},
    { 1131,    0, ItemTypeMake(3,  6,    4), 3168, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmFreeSize4Length")},  // 1130
    { 1132,    0, ItemTypeMake(3,  5,    2), 3172, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmFreeSize4Tray")},
    { 1133,    0, ItemTypeMake(3,  5,    2), 3174, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmFreeSize4Orient")},
    { 1134,    0, ItemTypeMake(3,  6,    4), 3176, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmFreeSize5Width")},
    { 1135,    0, ItemTypeMake(3,  6,    4), 3180, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmFreeSize5Length")},
    { 1136,    0, ItemTypeMake(3,  5,    2), 3184, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmFreeSize5Tray")},  // 1135
    { 1137,    0, ItemTypeMake(3,  5,    2), 3186, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmFreeSize5Orient")},
    { 1138,    0, ItemTypeMake(3,  6,    4), 3188, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmFreeSize6Width")},
    { 1139,    0, ItemTypeMake(3,  6,    4), 3192, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmFreeSize6Length")},
    { 1140,    0, ItemTypeMake(3,  5,    2), 3196, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmFreeSize6Tray")},
    { 1141,    0, ItemTypeMake(3,  5,    2), 3198, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmFreeSize6Orient")},  // 1140
    { 1142,    0, ItemTypeMake(3,  6,    4), 3200, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmFreeSize7Width")},
    { 1143,    0, ItemTypeMake(3,  6,    4), 3204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmFreeSize7Length")},
    { 1144,    0, ItemTypeMake(3,  5,    2), 3208, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmFreeSize7Tray")},
    { 1145,    0, ItemTypeMake(3,  5,    2), 3210, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmFreeSize7Orient")},
    { 1146,    0, ItemTypeMake(3,  6,    4), 3212, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmFreeSize8Width")},  // 1145
    { 1147,    0, ItemTypeMake(3,  6,    4), 3216, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmFreeSize8Length")},
    { 1148,    0, ItemTypeMake(3,  5,    2), 3220, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmFreeSize8Tray")},
    { 1149,    0, ItemTypeMake(3,  5,    2), 3222, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmFreeSize8Orient")},
    { 1150,    0, ItemTypeMake(3,  6,    4), 3224, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmFreeSize9Width")},
    { 1151,    0, ItemTypeMake(3,  6,    4), 3228, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmFreeSize9Length")},  // 1150
    { 1152,    0, ItemTypeMake(3,  5,    2), 3232, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmFreeSize9Tray")},
    { 1153,    0, ItemTypeMake(3,  5,    2), 3234, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmFreeSize9Orient")},
    { 1154,    0, ItemTypeMake(3,  6,    4), 3236, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmFreeSize10Width")},
    { 1155,    0, ItemTypeMake(3,  6,    4), 3240, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmFreeSize10Length")},
    { 1156,    0, ItemTypeMake(3,  5,    2), 3244, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmFreeSize10Tray")},  // 1155
    { 1157,    0, ItemTypeMake(3,  5,    2), 3246, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmFreeSize10Orient")},
    { 1158,    0, ItemTypeMake(3,  2,    2), 3248, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmTonerSaveDensityType")},
    { 1159,    0, ItemTypeMake(3,  4,    1), 3250, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmImageFormJob")},
    { 1160,    0, ItemTypeMake(3,  5,    2), 3252, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmImageFormNumber")},
    { 1161,    0, ItemTypeMake(3, 10,   65), 3254, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmImageFormName")},  // 1160
    { 1162,    0, ItemTypeMake(3,  5,    2), 3320, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmImageFormOrient")},
    { 1163,    0, ItemTypeMake(3,  5,    2), 3322, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmPaperFreeSizeOrient2")},
    { 1164,    0, ItemTypeMake(3,  5,    2), 3324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmPaperFreeSizeOrient3")},
    { 1165,    0, ItemTypeMake(3,  5,    2), 3326, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmPrintFreeSizeOrient2")},
    { 1166,    0, ItemTypeMake(3,  5,    2), 3328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmPrintFreeSizeOrient3")},  // 1165
    { 1167,    0, ItemTypeMake(3,  5,    2), 3330, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmFreeSizeOrient2")},
    { 1168,    0, ItemTypeMake(3,  5,    2), 3332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmFreeSizeOrient3")},
    { 1169,    0, ItemTypeMake(3,  6,    4), 3336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmSpecial1")},
    { 1170,    0, ItemTypeMake(3,  6,    4), 3340, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmSpecial2")},
    { 1171,    0, ItemTypeMake(3,  6,    4), 3344, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmSpecial3")},  // 1170
    { 1172,    0, ItemTypeMake(3,  6,    4), 3348, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmSpecial4")},
    { 1173,    0, ItemTypeMake(3,  6,    4), 3352, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmSpecial5")},
    { 1174,    0, ItemTypeMake(3,  6,    4), 3356, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmSpecial6")},
    { 1175,    0, ItemTypeMake(3,  6,    4), 3360, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmSpecial7")},
    { 1176,    0, ItemTypeMake(3,  6,    4), 3364, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmSpecial8")},  // 1175
    { 1177,    0, ItemTypeMake(3,  6,    4), 3368, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmSpecial9")},
    { 1178,    0, ItemTypeMake(3,  6,    4), 3372, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmSpecial10")},
    { 1179,    0, ItemTypeMake(3,  6,    4), 3376, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmSpecial11")},
    { 1180,    0, ItemTypeMake(3,  6,    4), 3380, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmSpecial12")},
    { 1181,    0, ItemTypeMake(3,  6,    4), 3384, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmSpecial13")},  // 1180
    { 1182,    0, ItemTypeMake(3,  6,    4), 3388, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmSpecial14")},
    { 1183,    0, ItemTypeMake(3,  6,    4), 3392, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmSpecial15")},
    { 1184,    0, ItemTypeMake(3,  6,    4), 3396, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmSpecial16")},
    { 1185,    0, ItemTypeMake(3, 16,    1), 3400, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmSpecial1Func0")},
    { 1186,    0, ItemTypeMake(3, 17,    1), 3400, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmSpecial1Func1")},  // 1185
    { 1187,    0, ItemTypeMake(3, 18,    1), 3400, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmSpecial1Func2")},
    { 1188,    0, ItemTypeMake(3, 19,    1), 3400, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmSpecial1Func3")},
    { 1189,    0, ItemTypeMake(3, 20,    1), 3400, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmSpecial1Func4")},
    { 1190,    0, ItemTypeMake(3, 21,    1), 3400, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmSpecial1Func5")},
    { 1191,    0, ItemTypeMake(3, 22,    1), 3400, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmSpecial1Func6")},  // 1190
    { 1192,    0, ItemTypeMake(3, 23,    1), 3400, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmSpecial1Func7")},
    { 1193,    0, ItemTypeMake(3, 16,    1), 3401, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmSpecial2Func0")},
    { 1194,    0, ItemTypeMake(3, 17,    1), 3401, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmSpecial2Func1")},
    { 1195,    0, ItemTypeMake(3, 18,    1), 3401, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmSpecial2Func2")},
    { 1196,    0, ItemTypeMake(3, 19,    1), 3401, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmSpecial2Func3")},  // 1195
    { 1197,    0, ItemTypeMake(3, 20,    1), 3401, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmSpecial2Func4")},
    { 1198,    0, ItemTypeMake(3, 21,    1), 3401, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmSpecial2Func5")},
    { 1199,    0, ItemTypeMake(3, 22,    1), 3401, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmSpecial2Func6")},
    { 1200,    0, ItemTypeMake(3, 23,    1), 3401, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmSpecial2Func7")},
    { 1201,    0, ItemTypeMake(3,  6,    4), 3404, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmLock000Info")},  // 1200
    { 1202,    0, ItemTypeMake(3,  6,    4), 3408, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmLock001Info")},
    { 1203,    0, ItemTypeMake(3,  6,    4), 3412, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmLock002Info")},
    { 1204,    0, ItemTypeMake(3,  6,    4), 3416, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmLock003Info")},
    { 1205,    0, ItemTypeMake(3,  6,    4), 3420, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmLock004Info")},
    { 1206,    0, ItemTypeMake(3,  6,    4), 3424, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmLock005Info")},  // 1205
    { 1207,    0, ItemTypeMake(3,  6,    4), 3428, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmLock006Info")},
    { 1208,    0, ItemTypeMake(3,  6,    4), 3432, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmLock007Info")},
    { 1209,    0, ItemTypeMake(3,  6,    4), 3436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmLock008Info")},
    { 1210,    0, ItemTypeMake(3,  6,    4), 3440, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmLock009Info")},
    { 1211,    0, ItemTypeMake(3,  6,    4), 3444, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmLock010Info")},  // 1210
    { 1212,    0, ItemTypeMake(3,  6,    4), 3448, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmLock011Info")},
    { 1213,    0, ItemTypeMake(3,  6,    4), 3452, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmLock012Info")},
    { 1214,    0, ItemTypeMake(3,  6,    4), 3456, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmLock013Info")},
    { 1215,    0, ItemTypeMake(3,  6,    4), 3460, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmLock014Info")},
    { 1216,    0, ItemTypeMake(3,  6,    4), 3464, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmLock015Info")},  // 1215
    { 1217,    0, ItemTypeMake(3,  4,    1), 3468, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmModelType")},
    { 1218,    0, ItemTypeMake(3, 16,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWorkFuncValidDefaultStamp")},
    { 1219,    0, ItemTypeMake(3, 17,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWorkFunc1")},
    { 1220,    0, ItemTypeMake(3, 18,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWorkFunc2")},
    { 1221,    0, ItemTypeMake(3, 19,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWorkFunc3")},  // 1220
    { 1222,    0, ItemTypeMake(3, 20,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWorkFunc4")},
    { 1223,    0, ItemTypeMake(3, 21,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWorkFunc5")},
    { 1224,    0, ItemTypeMake(3, 22,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWorkFunc6")},
    { 1225,    0, ItemTypeMake(3, 23,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWorkFunc7")},
    { 1226,    0, ItemTypeMake(3, 24,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWorkFunc8")},  // 1225
    { 1227,    0, ItemTypeMake(3, 25,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWorkFunc9")},
    { 1228,    0, ItemTypeMake(3, 26,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWorkFunc10")},
    { 1229,    0, ItemTypeMake(3, 27,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWorkFunc11")},
    { 1230,    0, ItemTypeMake(3, 28,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWorkFunc12")},
    { 1231,    0, ItemTypeMake(3, 29,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWorkFunc13")},  // 1230
    { 1232,    0, ItemTypeMake(3, 30,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWorkFunc14")},
    { 1233,    0, ItemTypeMake(3, 31,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWorkFunc15")},
    { 1234,    0, ItemTypeMake(3, 32,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWorkFunc16")},
    { 1235,    0, ItemTypeMake(3, 33,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWorkFunc17")},
    { 1236,    0, ItemTypeMake(3, 34,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWorkFunc18")},  // 1235
    { 1237,    0, ItemTypeMake(3, 35,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWorkFunc19")},
    { 1238,    0, ItemTypeMake(3, 36,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWorkFunc20")},
    { 1239,    0, ItemTypeMake(3, 37,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWorkFunc21")},
    { 1240,    0, ItemTypeMake(3, 38,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWorkFunc22")},
    { 1241,    0, ItemTypeMake(3, 39,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWorkFunc23")},  // 1240
    { 1242,    0, ItemTypeMake(3, 40,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWorkFunc24")},
    { 1243,    0, ItemTypeMake(3, 41,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWorkFunc25")},
    { 1244,    0, ItemTypeMake(3, 42,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWorkFunc26")},
    { 1245,    0, ItemTypeMake(3, 43,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWorkFunc27")},
    { 1246,    0, ItemTypeMake(3, 44,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWorkFunc28")},  // 1245
    { 1247,    0, ItemTypeMake(3, 45,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWorkFunc29")},
    { 1248,    0, ItemTypeMake(3, 46,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWorkFunc30")},
    { 1249,    0, ItemTypeMake(3, 47,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmWorkFunc31")},
    { 1250, 1555, ItemTypeMake(3, 10,    9), 3476, 0, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmDriverVersion")},
    { 1251,  147, ItemTypeMake(3,  4,    1), 3485, 0, nullptr,        nullptr,                  nullptr,                        12, 0x00, W("wdmDitherFileName")},  // 1250
    { 1252,    0, ItemTypeMake(3, 16,    1), 3486, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmHiddenModePrintBox")},
    { 1253,    0, ItemTypeMake(3, 17,    1), 3486, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmHiddenMode1")},
    { 1254,    0, ItemTypeMake(3, 18,    1), 3486, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmHiddenMode2")},
    { 1255,    0, ItemTypeMake(3, 19,    1), 3486, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmHiddenMode3")},
    { 1256,    0, ItemTypeMake(3, 20,    1), 3486, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmHiddenMode4")},  // 1255
    { 1257,    0, ItemTypeMake(3, 21,    1), 3486, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmHiddenMode5")},
    { 1258,    0, ItemTypeMake(3, 22,    1), 3486, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmHiddenMode6")},
    { 1259,    0, ItemTypeMake(3, 23,    1), 3486, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmHiddenMode7")},
    { 1260,    0, ItemTypeMake(3, 16,    2), 3488, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf00")},
    { 1261,    0, ItemTypeMake(3, 17,    2), 3488, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf01")},  // 1260
    { 1262,    0, ItemTypeMake(3, 18,    2), 3488, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf02")},
    { 1263,    0, ItemTypeMake(3, 19,    2), 3488, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf03")},
    { 1264,    0, ItemTypeMake(3, 20,    2), 3488, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf04")},
    { 1265,    0, ItemTypeMake(3, 21,    2), 3488, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf05")},
    { 1266,    0, ItemTypeMake(3, 22,    2), 3488, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf06")},  // 1265
    { 1267,    0, ItemTypeMake(3, 23,    2), 3488, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf07")},
    { 1268,    0, ItemTypeMake(3, 24,    2), 3488, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf08")},
    { 1269,    0, ItemTypeMake(3, 25,    2), 3488, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf09")},
    { 1270,    0, ItemTypeMake(3, 26,    2), 3488, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf010")},
    { 1271,    0, ItemTypeMake(3, 27,    2), 3488, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf011")},  // 1270
    { 1272,    0, ItemTypeMake(3, 28,    2), 3488, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf012")},
    { 1273,    0, ItemTypeMake(3, 29,    2), 3488, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf013")},
    { 1274,    0, ItemTypeMake(3, 30,    2), 3488, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf014")},
    { 1275,    0, ItemTypeMake(3, 31,    2), 3488, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf015")},
    { 1276,    0, ItemTypeMake(3, 16,    2), 3490, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf10")},  // 1275
    { 1277,    0, ItemTypeMake(3, 17,    2), 3490, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf11")},
    { 1278,    0, ItemTypeMake(3, 18,    2), 3490, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf12")},
    { 1279,    0, ItemTypeMake(3, 19,    2), 3490, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf13")},
    { 1280,    0, ItemTypeMake(3, 20,    2), 3490, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf14")},
    { 1281,    0, ItemTypeMake(3, 21,    2), 3490, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf15")},  // 1280
    { 1282,    0, ItemTypeMake(3, 22,    2), 3490, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf16")},
    { 1283,    0, ItemTypeMake(3, 23,    2), 3490, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf17")},
    { 1284,    0, ItemTypeMake(3, 24,    2), 3490, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf18")},
    { 1285,    0, ItemTypeMake(3, 25,    2), 3490, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf19")},
    { 1286,    0, ItemTypeMake(3, 26,    2), 3490, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf110")},  // 1285
    { 1287,    0, ItemTypeMake(3, 27,    2), 3490, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf111")},
    { 1288,    0, ItemTypeMake(3, 28,    2), 3490, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf112")},
    { 1289,    0, ItemTypeMake(3, 29,    2), 3490, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf113")},
    { 1290,    0, ItemTypeMake(3, 30,    2), 3490, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf114")},
    { 1291,    0, ItemTypeMake(3, 31,    2), 3490, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf115")},  // 1290
    { 1292,    0, ItemTypeMake(3, 16,    2), 3492, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf20")},
    { 1293,    0, ItemTypeMake(3, 17,    2), 3492, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf21")},
    { 1294,    0, ItemTypeMake(3, 18,    2), 3492, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf22")},
    { 1295,    0, ItemTypeMake(3, 19,    2), 3492, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf23")},
    { 1296,    0, ItemTypeMake(3, 20,    2), 3492, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf24")},  // 1295
    { 1297,    0, ItemTypeMake(3, 21,    2), 3492, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf25")},
    { 1298,    0, ItemTypeMake(3, 22,    2), 3492, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf26")},
    { 1299,    0, ItemTypeMake(3, 23,    2), 3492, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf27")},
    { 1300,    0, ItemTypeMake(3, 24,    2), 3492, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf28")},
    { 1301,    0, ItemTypeMake(3, 25,    2), 3492, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf29")},  // 1300
    { 1302,    0, ItemTypeMake(3, 26,    2), 3492, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf210")},
    { 1303,    0, ItemTypeMake(3, 27,    2), 3492, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf211")},
    { 1304,    0, ItemTypeMake(3, 28,    2), 3492, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf212")},
    { 1305,    0, ItemTypeMake(3, 29,    2), 3492, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf213")},
    { 1306,    0, ItemTypeMake(3, 30,    2), 3492, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf214")},  // 1305
    { 1307,    0, ItemTypeMake(3, 31,    2), 3492, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf215")},
    { 1308,    0, ItemTypeMake(3, 16,    2), 3494, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf30")},
    { 1309,    0, ItemTypeMake(3, 17,    2), 3494, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf31")},
    { 1310,    0, ItemTypeMake(3, 18,    2), 3494, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf32")},
    { 1311,    0, ItemTypeMake(3, 19,    2), 3494, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf33")},  // 1310
    { 1312,    0, ItemTypeMake(3, 20,    2), 3494, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf34")},
    { 1313,    0, ItemTypeMake(3, 21,    2), 3494, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf35")},
    { 1314,    0, ItemTypeMake(3, 22,    2), 3494, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf36")},
    { 1315,    0, ItemTypeMake(3, 23,    2), 3494, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf37")},
    { 1316,    0, ItemTypeMake(3, 24,    2), 3494, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf38")},  // 1315
    { 1317,    0, ItemTypeMake(3, 25,    2), 3494, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf39")},
    { 1318,    0, ItemTypeMake(3, 26,    2), 3494, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf310")},
    { 1319,    0, ItemTypeMake(3, 27,    2), 3494, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf311")},
    { 1320,    0, ItemTypeMake(3, 28,    2), 3494, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf312")},
    { 1321,    0, ItemTypeMake(3, 29,    2), 3494, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf313")},  // 1320
    { 1322,    0, ItemTypeMake(3, 30,    2), 3494, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf314")},
    { 1323,    0, ItemTypeMake(3, 31,    2), 3494, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf315")},
    { 1324,    0, ItemTypeMake(3, 16,    2), 3496, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf40")},
    { 1325,    0, ItemTypeMake(3, 17,    2), 3496, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf41")},
    { 1326,    0, ItemTypeMake(3, 18,    2), 3496, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf42")},  // 1325
    { 1327,    0, ItemTypeMake(3, 19,    2), 3496, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf43")},
    { 1328,    0, ItemTypeMake(3, 20,    2), 3496, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf44")},
    { 1329,    0, ItemTypeMake(3, 21,    2), 3496, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf45")},
    { 1330,    0, ItemTypeMake(3, 22,    2), 3496, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf46")},
    { 1331,    0, ItemTypeMake(3, 23,    2), 3496, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf47")},  // 1330
    { 1332,    0, ItemTypeMake(3, 24,    2), 3496, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf48")},
    { 1333,    0, ItemTypeMake(3, 25,    2), 3496, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf49")},
    { 1334,    0, ItemTypeMake(3, 26,    2), 3496, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf410")},
    { 1335,    0, ItemTypeMake(3, 27,    2), 3496, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf411")},
    { 1336,    0, ItemTypeMake(3, 28,    2), 3496, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf412")},  // 1335
    { 1337,    0, ItemTypeMake(3, 29,    2), 3496, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf413")},
    { 1338,    0, ItemTypeMake(3, 30,    2), 3496, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf414")},
    { 1339,    0, ItemTypeMake(3, 31,    2), 3496, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf415")},
    { 1340,    0, ItemTypeMake(3, 16,    2), 3498, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf50")},
    { 1341,    0, ItemTypeMake(3, 17,    2), 3498, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf51")},  // 1340
    { 1342,    0, ItemTypeMake(3, 18,    2), 3498, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf52")},
    { 1343,    0, ItemTypeMake(3, 19,    2), 3498, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf53")},
    { 1344,    0, ItemTypeMake(3, 20,    2), 3498, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf54")},
    { 1345,    0, ItemTypeMake(3, 21,    2), 3498, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf55")},
    { 1346,    0, ItemTypeMake(3, 22,    2), 3498, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf56")},  // 1345
    { 1347,    0, ItemTypeMake(3, 23,    2), 3498, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf57")},
    { 1348,    0, ItemTypeMake(3, 24,    2), 3498, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf58")},
    { 1349,    0, ItemTypeMake(3, 25,    2), 3498, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf59")},
    { 1350,    0, ItemTypeMake(3, 26,    2), 3498, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf510")},
    { 1351,    0, ItemTypeMake(3, 27,    2), 3498, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf511")},  // 1350
    { 1352,    0, ItemTypeMake(3, 28,    2), 3498, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf512")},
    { 1353,    0, ItemTypeMake(3, 29,    2), 3498, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf513")},
    { 1354,    0, ItemTypeMake(3, 30,    2), 3498, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf514")},
    { 1355,    0, ItemTypeMake(3, 31,    2), 3498, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf515")},
    { 1356,    0, ItemTypeMake(3, 16,    2), 3500, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf60")},  // 1355
    { 1357,    0, ItemTypeMake(3, 17,    2), 3500, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf61")},
    { 1358,    0, ItemTypeMake(3, 18,    2), 3500, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf62")},
    { 1359,    0, ItemTypeMake(3, 19,    2), 3500, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf63")},
    { 1360,    0, ItemTypeMake(3, 20,    2), 3500, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf64")},
    { 1361,    0, ItemTypeMake(3, 21,    2), 3500, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf65")},  // 1360
    { 1362,    0, ItemTypeMake(3, 22,    2), 3500, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf66")},
    { 1363,    0, ItemTypeMake(3, 23,    2), 3500, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf67")},
    { 1364,    0, ItemTypeMake(3, 24,    2), 3500, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf68")},
    { 1365,    0, ItemTypeMake(3, 25,    2), 3500, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf69")},
    { 1366,    0, ItemTypeMake(3, 26,    2), 3500, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf610")},  // 1365
    { 1367,    0, ItemTypeMake(3, 27,    2), 3500, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf611")},
    { 1368,    0, ItemTypeMake(3, 28,    2), 3500, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf612")},
    { 1369,    0, ItemTypeMake(3, 29,    2), 3500, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf613")},
    { 1370,    0, ItemTypeMake(3, 30,    2), 3500, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf614")},
    { 1371,    0, ItemTypeMake(3, 31,    2), 3500, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf615")},  // 1370
    { 1372,    0, ItemTypeMake(3, 16,    2), 3502, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf70")},
    { 1373,    0, ItemTypeMake(3, 17,    2), 3502, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf71")},
    { 1374,    0, ItemTypeMake(3, 18,    2), 3502, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf72")},
    { 1375,    0, ItemTypeMake(3, 19,    2), 3502, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf73")},
    { 1376,    0, ItemTypeMake(3, 20,    2), 3502, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf74")},  // 1375
    { 1377,    0, ItemTypeMake(3, 21,    2), 3502, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf75")},
    { 1378,    0, ItemTypeMake(3, 22,    2), 3502, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf76")},
    { 1379,    0, ItemTypeMake(3, 23,    2), 3502, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf77")},
    { 1380,    0, ItemTypeMake(3, 24,    2), 3502, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf78")},
    { 1381,    0, ItemTypeMake(3, 25,    2), 3502, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf79")},  // 1380
    { 1382,    0, ItemTypeMake(3, 26,    2), 3502, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf710")},
    { 1383,    0, ItemTypeMake(3, 27,    2), 3502, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf711")},
    { 1384,    0, ItemTypeMake(3, 28,    2), 3502, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf712")},
    { 1385,    0, ItemTypeMake(3, 29,    2), 3502, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf713")},
    { 1386,    0, ItemTypeMake(3, 30,    2), 3502, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf714")},  // 1385
    { 1387,    0, ItemTypeMake(3, 31,    2), 3502, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf715")},
    { 1388,    0, ItemTypeMake(3, 16,    2), 3504, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf80")},
    { 1389,    0, ItemTypeMake(3, 17,    2), 3504, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf81")},
    { 1390,    0, ItemTypeMake(3, 18,    2), 3504, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf82")},
    { 1391,    0, ItemTypeMake(3, 19,    2), 3504, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf83")},  // 1390
    { 1392,    0, ItemTypeMake(3, 20,    2), 3504, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf84")},
    { 1393,    0, ItemTypeMake(3, 21,    2), 3504, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf85")},
    { 1394,    0, ItemTypeMake(3, 22,    2), 3504, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf86")},
    { 1395,    0, ItemTypeMake(3, 23,    2), 3504, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf87")},
    { 1396,    0, ItemTypeMake(3, 24,    2), 3504, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf88")},  // 1395
    { 1397,    0, ItemTypeMake(3, 25,    2), 3504, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf89")},
    { 1398,    0, ItemTypeMake(3, 26,    2), 3504, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf810")},
    { 1399,    0, ItemTypeMake(3, 27,    2), 3504, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf811")},
    { 1400,    0, ItemTypeMake(3, 28,    2), 3504, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf812")},
    { 1401,    0, ItemTypeMake(3, 29,    2), 3504, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf813")},  // 1400
    { 1402,    0, ItemTypeMake(3, 30,    2), 3504, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf814")},
    { 1403,    0, ItemTypeMake(3, 31,    2), 3504, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf815")},
    { 1404,  181, ItemTypeMake(3, 16,    2), 3506, 0, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf90")},
    { 1405,    0, ItemTypeMake(3, 17,    2), 3506, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf91")},
    { 1406,    0, ItemTypeMake(3, 18,    2), 3506, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf92")},  // 1405
    { 1407,    0, ItemTypeMake(3, 19,    2), 3506, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf93")},
    { 1408,    0, ItemTypeMake(3, 20,    2), 3506, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf94")},
    { 1409,    0, ItemTypeMake(3, 21,    2), 3506, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf95")},
    { 1410,    0, ItemTypeMake(3, 22,    2), 3506, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf96")},
    { 1411,    0, ItemTypeMake(3, 23,    2), 3506, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf97")},  // 1410
    { 1412,    0, ItemTypeMake(3, 24,    2), 3506, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf98")},
    { 1413,    0, ItemTypeMake(3, 25,    2), 3506, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf99")},
    { 1414,    0, ItemTypeMake(3, 26,    2), 3506, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf910")},
    { 1415,    0, ItemTypeMake(3, 27,    2), 3506, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf911")},
    { 1416,    0, ItemTypeMake(3, 28,    2), 3506, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf912")},  // 1415
    { 1417,    0, ItemTypeMake(3, 29,    2), 3506, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf913")},
    { 1418,    0, ItemTypeMake(3, 30,    2), 3506, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf914")},
    { 1419,    0, ItemTypeMake(3, 31,    2), 3506, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookUcf915")},
    { 1420,    0, ItemTypeMake(3, 16,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookCore00")},
    { 1421,    0, ItemTypeMake(3, 17,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookCore01")},  // 1420
    { 1422,    0, ItemTypeMake(3, 18,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookCore02")},
    { 1423,    0, ItemTypeMake(3, 19,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookCore03")},
    { 1424,    0, ItemTypeMake(3, 20,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookCore04")},
    { 1425,    0, ItemTypeMake(3, 21,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookCore05")},
    { 1426,    0, ItemTypeMake(3, 22,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookCore06")},  // 1425
    { 1427,    0, ItemTypeMake(3, 23,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookCore07")},
    { 1428,    0, ItemTypeMake(3, 24,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookCore08")},
    { 1429,    0, ItemTypeMake(3, 25,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookCore09")},
    { 1430,    0, ItemTypeMake(3, 26,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookCore010")},
    { 1431,    0, ItemTypeMake(3, 27,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookCore011")},  // 1430
    { 1432,    0, ItemTypeMake(3, 28,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookCore012")},
    { 1433,    0, ItemTypeMake(3, 29,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookCore013")},
    { 1434,    0, ItemTypeMake(3, 30,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookCore014")},
    { 1435,    0, ItemTypeMake(3, 31,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookCore015")},
    { 1436,    0, ItemTypeMake(3, 32,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookCore016")},  // 1435
    { 1437,    0, ItemTypeMake(3, 33,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookCore017")},
    { 1438,    0, ItemTypeMake(3, 34,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookCore018")},
    { 1439,    0, ItemTypeMake(3, 35,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookCore019")},
    { 1440,    0, ItemTypeMake(3, 36,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookCore020")},
    { 1441,    0, ItemTypeMake(3, 37,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookCore021")},  // 1440
    { 1442,    0, ItemTypeMake(3, 38,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookCore022")},
    { 1443,    0, ItemTypeMake(3, 39,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookCore023")},
    { 1444,    0, ItemTypeMake(3, 40,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookCore024")},
    { 1445,    0, ItemTypeMake(3, 41,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookCore025")},
    { 1446,    0, ItemTypeMake(3, 42,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookCore026")},  // 1445
    { 1447,    0, ItemTypeMake(3, 43,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookCore027")},
    { 1448,    0, ItemTypeMake(3, 44,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookCore028")},
    { 1449,    0, ItemTypeMake(3, 45,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookCore029")},
    { 1450,    0, ItemTypeMake(3, 46,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookCore030")},
    { 1451,    0, ItemTypeMake(3, 47,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmJudgeHookCore031")},  // 1450
    { 1452,    0, ItemTypeMake(3,  4,    1), 3512, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmDependsFileName")},
    { 1453,  672, ItemTypeMake(2, 10,   17),  860, 1, W("BINNAME"),     W("Tray1"),                 nullptr,                         0, 0x00, W("wdmPrintPostTray1Name")},
    { 1454,  674, ItemTypeMake(2, 10,   17),  877, 1, W("BINNAME"),     W("Tray2"),                 nullptr,                         0, 0x00, W("wdmPrintPostTray2Name")},
    { 1455,  676, ItemTypeMake(2, 10,   17),  894, 1, W("BINNAME"),     W("Tray3"),                 nullptr,                         0, 0x00, W("wdmPrintPostTray3Name")},
    { 1456,  678, ItemTypeMake(2, 10,   17),  911, 1, W("BINNAME"),     W("Tray4"),                 nullptr,                         0, 0x00, W("wdmPrintPostTray4Name")},  // 1455
    { 1457,  680, ItemTypeMake(2, 10,   17),  928, 1, W("BINNAME"),     W("Tray5"),                 nullptr,                         0, 0x00, W("wdmPrintPostTray5Name")},
    { 1458,  682, ItemTypeMake(2, 10,   17),  945, 1, W("BINNAME"),     W("Tray6"),                 nullptr,                         0, 0x00, W("wdmPrintPostTray6Name")},
    { 1459,  684, ItemTypeMake(2, 10,   17),  962, 1, W("BINNAME"),     W("Tray7"),                 nullptr,                         0, 0x00, W("wdmPrintPostTray7Name")},
    { 1460,  686, ItemTypeMake(2, 10,   17),  979, 1, W("BINNAME"),     W("Tray8"),                 nullptr,                         0, 0x00, W("wdmPrintPostTray8Name")},
    { 1461,  688, ItemTypeMake(2, 10,   17),  996, 1, W("BINNAME"),     W("Tray9"),                 nullptr,                         0, 0x00, W("wdmPrintPostTray9Name")},  // 1460
    { 1462,    0, ItemTypeMake(2, 16,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomFunc0")},
    { 1463,    0, ItemTypeMake(2, 17,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomFunc1")},
    { 1464,    0, ItemTypeMake(2, 18,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomFunc2")},
    { 1465,    0, ItemTypeMake(2, 19,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomFunc3")},
    { 1466,    0, ItemTypeMake(2, 20,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomFunc4")},  // 1465
    { 1467,    0, ItemTypeMake(2, 21,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomFunc5")},
    { 1468,    0, ItemTypeMake(2, 22,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomFunc6")},
    { 1469,    0, ItemTypeMake(2, 23,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomFunc7")},
    { 1470,    0, ItemTypeMake(2, 24,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomFunc8")},
    { 1471,    0, ItemTypeMake(2, 25,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomFunc9")},  // 1470
    { 1472,    0, ItemTypeMake(2, 26,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomFunc10")},
    { 1473,    0, ItemTypeMake(2, 27,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomFunc11")},
    { 1474,    0, ItemTypeMake(2, 28,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomFunc12")},
    { 1475,    0, ItemTypeMake(2, 29,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomFunc13")},
    { 1476,    0, ItemTypeMake(2, 30,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomFunc14")},  // 1475
    { 1477,    0, ItemTypeMake(2, 31,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomFunc15")},
    { 1478,    0, ItemTypeMake(2, 32,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomFunc16")},
    { 1479,    0, ItemTypeMake(2, 33,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomFunc17")},
    { 1480,    0, ItemTypeMake(2, 34,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomFunc18")},
    { 1481,    0, ItemTypeMake(2, 35,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomFunc19")},  // 1480
    { 1482,    0, ItemTypeMake(2, 36,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomFunc20")},
    { 1483,    0, ItemTypeMake(2, 37,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomFunc21")},
    { 1484,    0, ItemTypeMake(2, 38,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomFunc22")},
    { 1485,    0, ItemTypeMake(2, 39,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomFunc23")},
    { 1486,    0, ItemTypeMake(2, 40,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomFunc24")},  // 1485
    { 1487,    0, ItemTypeMake(2, 41,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomFunc25")},
    { 1488,    0, ItemTypeMake(2, 42,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomFunc26")},
    { 1489,    0, ItemTypeMake(2, 43,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomFunc27")},
    { 1490,    0, ItemTypeMake(2, 44,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomFunc28")},
    { 1491,    0, ItemTypeMake(2, 45,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomFunc29")},  // 1490
    { 1492,    0, ItemTypeMake(2, 46,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomFunc30")},
    { 1493,    0, ItemTypeMake(2, 47,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomFunc31")},
    { 1494,    0, ItemTypeMake(2,  5,    2), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomMediaMaxNum")},
    { 1495,    0, ItemTypeMake(2,  5,    2), 1022, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomMediaDataNum")},
    { 1496,    0, ItemTypeMake(2,  6,    4), 1024, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomMedia1Quot")},  // 1495
    { 1497,    0, ItemTypeMake(2,  6,    4), 1028, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomMedia2Quot")},
    { 1498,    0, ItemTypeMake(2,  6,    4), 1032, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomMedia3Quot")},
    { 1499,    0, ItemTypeMake(2,  6,    4), 1036, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomMedia4Quot")},
    { 1500,    0, ItemTypeMake(2,  6,    4), 1040, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomMedia5Quot")},
    { 1501,    0, ItemTypeMake(2,  6,    4), 1044, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomMedia6Quot")},  // 1500
    { 1502,    0, ItemTypeMake(2,  6,    4), 1048, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomMedia7Quot")},
    { 1503,    0, ItemTypeMake(2,  6,    4), 1052, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomMedia8Quot")},
    { 1504,    0, ItemTypeMake(2,  6,    4), 1056, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomMedia9Quot")},
    { 1505,    0, ItemTypeMake(2,  6,    4), 1060, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomMedia10Quot")},
    { 1506,    0, ItemTypeMake(2,  6,    4), 1064, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomMedia11Quot")},  // 1505
    { 1507,    0, ItemTypeMake(2,  6,    4), 1068, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomMedia12Quot")},
    { 1508,    0, ItemTypeMake(2,  6,    4), 1072, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomMedia13Quot")},
    { 1509,    0, ItemTypeMake(2,  6,    4), 1076, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomMedia14Quot")},
    { 1510,    0, ItemTypeMake(2,  6,    4), 1080, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomMedia15Quot")},
    { 1511,    0, ItemTypeMake(2,  6,    4), 1084, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomMedia16Quot")},  // 1510
    { 1512,    0, ItemTypeMake(2, 10,  257), 1088, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomMedia1Name")},
    { 1513,    0, ItemTypeMake(2, 10,  257), 1345, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomMedia2Name")},
    { 1514,    0, ItemTypeMake(2, 10,  257), 1602, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomMedia3Name")},
    { 1515,    0, ItemTypeMake(2, 10,  257), 1859, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomMedia4Name")},
    { 1516,    0, ItemTypeMake(2, 10,  257), 2116, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomMedia5Name")},  // 1515
    { 1517,    0, ItemTypeMake(2, 10,  257), 2373, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomMedia6Name")},
    { 1518,    0, ItemTypeMake(2, 10,  257), 2630, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomMedia7Name")},
    { 1519,    0, ItemTypeMake(2, 10,  257), 2887, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomMedia8Name")},
    { 1520,    0, ItemTypeMake(2, 10,  257), 3144, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomMedia9Name")},
    { 1521,    0, ItemTypeMake(2, 10,  257), 3401, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomMedia10Name")},  // 1520
    { 1522,    0, ItemTypeMake(2, 10,  257), 3658, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomMedia11Name")},
    { 1523,    0, ItemTypeMake(2, 10,  257), 3915, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomMedia12Name")},
    { 1524,    0, ItemTypeMake(2, 10,  257), 4172, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomMedia13Name")},
    { 1525,    0, ItemTypeMake(2, 10,  257), 4429, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomMedia14Name")},
    { 1526,    0, ItemTypeMake(2, 10,  257), 4686, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomMedia15Name")},  // 1525
    { 1527,    0, ItemTypeMake(2, 10,  257), 4943, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmCustomMedia16Name")},
    { 1528,    0, ItemTypeMake(2,  6,    4), 5200, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmMedia1NameCharSet")},
    { 1529,    0, ItemTypeMake(2,  6,    4), 5204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmMedia2NameCharSet")},
    { 1530,    0, ItemTypeMake(2,  6,    4), 5208, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmMedia3NameCharSet")},
    { 1531,    0, ItemTypeMake(2,  6,    4), 5212, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmMedia4NameCharSet")},  // 1530
    { 1532,    0, ItemTypeMake(2,  6,    4), 5216, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmMedia5NameCharSet")},
    { 1533,    0, ItemTypeMake(2,  6,    4), 5220, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmMedia6NameCharSet")},
    { 1534,    0, ItemTypeMake(2,  6,    4), 5224, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmMedia7NameCharSet")},
    { 1535,    0, ItemTypeMake(2,  6,    4), 5228, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmMedia8NameCharSet")},
    { 1536,    0, ItemTypeMake(2,  6,    4), 5232, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmMedia9NameCharSet")},  // 1535
    { 1537,    0, ItemTypeMake(2,  6,    4), 5236, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmMedia10NameCharSet")},
    { 1538,    0, ItemTypeMake(2,  6,    4), 5240, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmMedia11NameCharSet")},
    { 1539,    0, ItemTypeMake(2,  6,    4), 5244, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmMedia12NameCharSet")},
    { 1540,    0, ItemTypeMake(2,  6,    4), 5248, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmMedia13NameCharSet")},
    { 1541,    0, ItemTypeMake(2,  6,    4), 5252, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmMedia14NameCharSet")},  // 1540
    { 1542,    0, ItemTypeMake(2,  6,    4), 5256, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmMedia15NameCharSet")},
    { 1543,    0, ItemTypeMake(2,  6,    4), 5260, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("wdmMedia16NameCharSet")},
    { 1544,  427, ItemTypeMake(3,  2,    2), 3514, 0, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    { 1545,  693, ItemTypeMake(3,  2,    2), 3516, 0, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    { 1546,  633, ItemTypeMake(3,  2,    2), 3518, 0, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},  // 1545
    { 1547,  640, ItemTypeMake(3,  2,    2), 3520, 0, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    { 1548,  642, ItemTypeMake(3,  2,    2), 3522, 0, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    { 1549,  644, ItemTypeMake(3,  2,    2), 3524, 0, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    { 1550,  647, ItemTypeMake(3,  2,    2), 3526, 0, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    { 1551, 1538, ItemTypeMake(3, 10,   37), 3528, 0, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},  // 1550
    { 1552, 1581, ItemTypeMake(3, 10,    5), 3565, 0, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    { 1553,  654, ItemTypeMake(3,  1,    1), 3570, 0, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    { 1554,  828, ItemTypeMake(3,  2,    2), 3572, 0, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    { 1555, 1536, ItemTypeMake(3,  2,    2), 3574, 0, nullptr,        nullptr,                  nullptr,                         0, 0x00, nullptr},
    {10001,  665, ItemTypeMake(2,  4,    1),    0, 1, W("PRINTLOG"),    W("ServerUse"),             nullptr,                         0, 0x00, W("zdmServerLogCode")},  // 1555
    {10002,  666, ItemTypeMake(2,  4,    1),    1, 1, W("PRINTLOG"),    W("UserCodeUse"),           nullptr,                         0, 0x00, W("zdmLogCodeUse")},
    {10003, 1570, ItemTypeMake(2, 10,    9),    2, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLogCode")},
    {10004,    0, ItemTypeMake(2,  2,    2),   12, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFontTableNum")},
    {10005,    0, ItemTypeMake(2,  6,    4),   16, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmFontTable")},
    {10006,    0, ItemTypeMake(2,  2,    2),   20, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmDeviceFontNum")},  // 1560
    {10007,    0, ItemTypeMake(2,  6,    4),   24, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmDeviceFont")},
    {10008,    0, ItemTypeMake(2,  2,    2),   28, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOptionFontNum")},
    {10009,    0, ItemTypeMake(2,  6,    4),   32, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOptionFont")},
    {10010,    0, ItemTypeMake(2,  2,    2),   36, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmInstOptionFontNum")},
    {10011,    0, ItemTypeMake(2,  6,    4),   40, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmInstOptionFont")},  // 1565
    {10012,  635, ItemTypeMake(2,  6,    4),   44, 1, W("OPTION"),      W("RAM"),                   VM(zdmPrinterMemory),            0, 0x00, W("zdmPrinterMemory")},
    {10013,   73, ItemTypeMake(2,  4,    1),   48, 1, W("OPTION"),      W("RAMType"),               nullptr,                         0, 0x00, W("zdmMemoryType")},
    {10014,   35, ItemTypeMake(2, 16,    4),   52, 1, W("OPTION"),      W("Duplex"),                nullptr,                         0, 0x00, W("zdmSourceOptionTypeDuplex")},
    {10015,    0, ItemTypeMake(2, 17,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSourceOptionType1")},
    {10016,    0, ItemTypeMake(2, 18,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSourceOptionType2Step")},  // 1570
    {10017,    0, ItemTypeMake(2, 19,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSourceOptionType3Step")},
    {10018,    0, ItemTypeMake(2, 20,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSourceOptionTypeLCT1")},
    {10019,    0, ItemTypeMake(2, 21,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSourceOptionTypeLCT2")},
    {10020,    0, ItemTypeMake(2, 22,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSourceOptionTypeBank")},
    {10021,    0, ItemTypeMake(2, 23,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSourceOptionTypeManual")},  // 1575
    {10022,  113, ItemTypeMake(2, 24,    4),   52, 1, W("OPTION"),      W("MultiTray"),             nullptr,                         0, 0x00, W("zdmSourceOptionTypeMulti")},
    {10023,   33, ItemTypeMake(2, 25,    4),   52, 1, W("OPTION"),      W("1Step"),                 nullptr,                         0, 0x00, W("zdmSourceOptionType1Step")},
    {10024,    0, ItemTypeMake(2, 26,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSourceOptionTypeOption1")},
    {10025,    0, ItemTypeMake(2, 27,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSourceOptionTypeOption2")},
    {10026,    0, ItemTypeMake(2, 28,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSourceOptionTypeOption3")},  // 1580
    {10027,    0, ItemTypeMake(2, 29,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSourceOptionType13")},
    {10028,    0, ItemTypeMake(2, 30,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSourceOptionType14")},
    {10029,    0, ItemTypeMake(2, 31,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSourceOptionType15")},
    {10030,    0, ItemTypeMake(2, 32,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSourceOptionTypeExSize1")},
    {10031,    0, ItemTypeMake(2, 33,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSourceOptionTypeExSize2")},  // 1585
    {10032,    0, ItemTypeMake(2, 34,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSourceOptionTypeExSize3")},
    {10033,    0, ItemTypeMake(2, 35,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSourceOptionTypeExSize4")},
    {10034,    0, ItemTypeMake(2, 36,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSourceOptionTypeRoll")},
    {10035,    0, ItemTypeMake(2, 37,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSourceOptionTypeCut")},
    {10036,    0, ItemTypeMake(2, 38,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSourceOptionTypeSingle")},  // 1590
    {10037,    0, ItemTypeMake(2, 39,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSourceOptionType23")},
    {10038,    0, ItemTypeMake(2, 40,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSourceOptionType24")},
    {10039,    0, ItemTypeMake(2, 41,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSourceOptionType25")},
    {10040,    0, ItemTypeMake(2, 42,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSourceOptionType26")},
    {10041,    0, ItemTypeMake(2, 43,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSourceOptionType27")},  // 1595
    {10042,    0, ItemTypeMake(2, 44,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSourceOptionType28")},
    {10043,    0, ItemTypeMake(2, 45,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSourceOptionType29")},
    {10044,    0, ItemTypeMake(2, 46,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSourceOptionType30")},
    {10045,    0, ItemTypeMake(2, 47,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSourceOptionType31")},
    {10046,    0, ItemTypeMake(2, 16,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOptionTypeSimple")},  // 1600
    {10047,    0, ItemTypeMake(2, 17,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOptionTypeOutside")},
    {10048,    0, ItemTypeMake(2, 18,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOptionTypeMailbox1")},
    {10049,    0, ItemTypeMake(2, 19,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOptionTypeFin1000")},
    {10050,    0, ItemTypeMake(2, 20,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOptionTypeFin3000")},
    {10051,    0, ItemTypeMake(2, 21,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOptionType10Bin")},  // 1605
    {10052,    0, ItemTypeMake(2, 22,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOptionType15Bin")},
    {10053,    0, ItemTypeMake(2, 23,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOptionType20Bin")},
    {10054,    0, ItemTypeMake(2, 24,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOptionType30Bin")},
    {10055,    0, ItemTypeMake(2, 25,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOptionType30BinR")},
    {10056,   31, ItemTypeMake(2, 26,    4),   56, 1, W("OPTION"),      W("UpperBin"),              nullptr,                         0, 0x00, W("zdmOutputOptionTypeUpperBin")},  // 1610
    {10057,   32, ItemTypeMake(2, 27,    4),   56, 1, W("OPTION"),      W("MailBox2"),              nullptr,                         0, 0x00, W("zdmOutputOptionTypeMailbox2")},
    {10058,    0, ItemTypeMake(2, 28,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOptionTypeFin2000")},
    {10059,    0, ItemTypeMake(2, 29,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOptionTypeFinBF")},
    {10060,    0, ItemTypeMake(2, 30,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOptionType14")},
    {10061,    0, ItemTypeMake(2, 31,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOptionType15")},  // 1615
    {10062,    0, ItemTypeMake(2, 32,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOptionTypeRemote")},
    {10063,    0, ItemTypeMake(2, 33,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOptionTypeCFUnit")},
    {10064,    0, ItemTypeMake(2, 34,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOptionTypeCFTray")},
    {10065,    0, ItemTypeMake(2, 35,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOptionTypeShiftTray")},
    {10066,    0, ItemTypeMake(2, 36,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOptionTypeTelLine4")},  // 1620
    {10067,    0, ItemTypeMake(2, 37,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOptionTypeTelLine31")},
    {10068,    0, ItemTypeMake(2, 38,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOptionTypeTelLine32")},
    {10069,    0, ItemTypeMake(2, 39,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOptionTypeTelLine33")},
    {10070,   36, ItemTypeMake(2, 40,    4),   56, 1, W("OPTION"),      W("HDD"),                   nullptr,                         0, 0x00, W("zdmOutputOptionTypeHDD")},
    {10071,    0, ItemTypeMake(2, 41,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOptionTypeStaple")},  // 1625
    {10072,    0, ItemTypeMake(2, 42,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOptionTypePunch")},
    {10073,    0, ItemTypeMake(2, 43,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOptionTypePunch2")},
    {10074,    0, ItemTypeMake(2, 44,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOptionTypeFin2000NA")},
    {10075,    0, ItemTypeMake(2, 45,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOptionTypeFin2000EU")},
    {10076,    0, ItemTypeMake(2, 46,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOptionTypeFin2000NE")},  // 1630
    {10077,    0, ItemTypeMake(2, 47,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOptionTypeFin2000NoPunch")},
    {10078,    0, ItemTypeMake(2, 16,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption2TypeFin3000NA2")},
    {10079,    0, ItemTypeMake(2, 17,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption2TypeFin3000EU2")},
    {10080,    0, ItemTypeMake(2, 18,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption2TypeFin3000NA3")},
    {10081,    0, ItemTypeMake(2, 19,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption2TypeFin3000NoPunch")},  // 1635
    {10082,    0, ItemTypeMake(2, 20,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption2TypeFinMF")},
    {10083,    0, ItemTypeMake(2, 21,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption2TypeFin50")},
    {10084,    0, ItemTypeMake(2, 22,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption2TypeFin100")},
    {10085,    0, ItemTypeMake(2, 23,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption2TypeCvrFeeder")},
    {10086,    0, ItemTypeMake(2, 24,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption2TypeFIN1NA")},  // 1640
    {10087,    0, ItemTypeMake(2, 25,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption2TypeFIN1EU")},
    {10088,    0, ItemTypeMake(2, 26,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption2TypeFIN1NE")},
    {10089,    0, ItemTypeMake(2, 27,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption2TypeFIN1NoPunch")},
    {10090,    0, ItemTypeMake(2, 28,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption2TypeFIN2NA")},
    {10091,    0, ItemTypeMake(2, 29,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption2TypeFIN2EU")},  // 1645
    {10092,    0, ItemTypeMake(2, 30,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption2TypeFIN2NE")},
    {10093,    0, ItemTypeMake(2, 31,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption2TypeFIN2NoPunch")},
    {10094,    0, ItemTypeMake(2, 32,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption2TypeFIN3NA")},
    {10095,    0, ItemTypeMake(2, 33,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption2TypeFIN3EU")},
    {10096,    0, ItemTypeMake(2, 34,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption2TypeFIN3NE")},  // 1650
    {10097,    0, ItemTypeMake(2, 35,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption2TypeFIN3NoPunch")},
    {10098,    0, ItemTypeMake(2, 36,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption2TypeFIN4NA2")},
    {10099,    0, ItemTypeMake(2, 37,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption2TypeFIN4EU")},
    {10100,    0, ItemTypeMake(2, 38,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption2TypeFIN4NE")},
    {10101,    0, ItemTypeMake(2, 39,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption2TypeFIN4NoPunch")},  // 1655
    {10102,    0, ItemTypeMake(2, 40,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption2TypeFin1Dom")},
    {10103,    0, ItemTypeMake(2, 41,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption2TypeFin2Dom")},
    {10104,    0, ItemTypeMake(2, 42,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption2TypeFin3Dom")},
    {10105,    0, ItemTypeMake(2, 43,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption2TypeFin4Dom")},
    {10106,    0, ItemTypeMake(2, 44,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption2TypeRedTonerUnit")},  // 1660
    {10107,    0, ItemTypeMake(2, 45,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption2Type40Bin")},
    {10108,    0, ItemTypeMake(2, 46,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption2Type2Step")},
    {10109,    0, ItemTypeMake(2, 47,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption2TypeLCOT")},
    {10110,   34, ItemTypeMake(2,  6,    4),   64, 1, W("OPTION"),      W("1StepNum"),              nullptr,                         0, 0x00, W("zdm1StepOptionNum")},
    {10111,  120, ItemTypeMake(2, 16,    4),   68, 1, W("TRAYFIELD"),   W("Tray1Field"),            nullptr,                         0, 0x00, W("zdmTrayField0")},  // 1665
    {10112,  121, ItemTypeMake(2, 17,    4),   68, 1, W("TRAYFIELD"),   W("Tray2Field"),            nullptr,                         0, 0x00, W("zdmTrayField1")},
    {10113,  122, ItemTypeMake(2, 18,    4),   68, 1, W("TRAYFIELD"),   W("Tray3Field"),            nullptr,                         0, 0x00, W("zdmTrayField2")},
    {10114,    0, ItemTypeMake(2, 19,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayField3")},
    {10115,    0, ItemTypeMake(2, 20,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayField4")},
    {10116,    0, ItemTypeMake(2, 21,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayField5")},  // 1670
    {10117,    0, ItemTypeMake(2, 22,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayField6")},
    {10118,    0, ItemTypeMake(2, 23,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayField7")},
    {10119,    0, ItemTypeMake(2, 24,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayField8")},
    {10120,    0, ItemTypeMake(2, 25,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayField9")},
    {10121,    0, ItemTypeMake(2, 26,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayField10")},  // 1675
    {10122,    0, ItemTypeMake(2, 27,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayField11")},
    {10123,    0, ItemTypeMake(2, 28,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayField12")},
    {10124,    0, ItemTypeMake(2, 29,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayField13")},
    {10125,    0, ItemTypeMake(2, 30,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayField14")},
    {10126,    0, ItemTypeMake(2, 31,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayField15")},  // 1680
    {10127,    0, ItemTypeMake(2, 32,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayField16")},
    {10128,    0, ItemTypeMake(2, 33,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayField17")},
    {10129,    0, ItemTypeMake(2, 34,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayField18")},
    {10130,    0, ItemTypeMake(2, 35,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayField19")},
    {10131,    0, ItemTypeMake(2, 36,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayField20")},  // 1685
    {10132,    0, ItemTypeMake(2, 37,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayField21")},
    {10133,    0, ItemTypeMake(2, 38,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayField22")},
    {10134,    0, ItemTypeMake(2, 39,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayField23")},
    {10135,    0, ItemTypeMake(2, 40,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayField24")},
    {10136,    0, ItemTypeMake(2, 41,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayField25")},  // 1690
    {10137,    0, ItemTypeMake(2, 42,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayField26")},
    {10138,    0, ItemTypeMake(2, 43,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayField27")},
    {10139,  123, ItemTypeMake(2, 44,    4),   68, 1, W("TRAYFIELD"),   W("MultiTrayField"),        nullptr,                         0, 0x00, W("zdmTrayField28")},
    {10140,    0, ItemTypeMake(2, 45,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayField29")},
    {10141,    0, ItemTypeMake(2, 46,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayField30")},  // 1695
    {10142,    0, ItemTypeMake(2, 47,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayField31")},
    {10143,   57, ItemTypeMake(2, 16,    4),   72, 1, W("ORIENTATION"), W("Tray1Orient"),           nullptr,                         0, 0x00, W("zdmTrayOrient0")},
    {10144,   58, ItemTypeMake(2, 17,    4),   72, 1, W("ORIENTATION"), W("Tray2Orient"),           nullptr,                         0, 0x00, W("zdmTrayOrient1")},
    {10145,   59, ItemTypeMake(2, 18,    4),   72, 1, W("ORIENTATION"), W("Tray3Orient"),           nullptr,                         0, 0x00, W("zdmTrayOrient2")},
    {10146,    0, ItemTypeMake(2, 19,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayOrient3")},  // 1700
    {10147,    0, ItemTypeMake(2, 20,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayOrient4")},
    {10148,    0, ItemTypeMake(2, 21,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayOrient5")},
    {10149,    0, ItemTypeMake(2, 22,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayOrient6")},
    {10150,    0, ItemTypeMake(2, 23,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayOrient7")},
    {10151,    0, ItemTypeMake(2, 24,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayOrient8")},  // 1705
    {10152,    0, ItemTypeMake(2, 25,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayOrient9")},
    {10153,    0, ItemTypeMake(2, 26,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayOrient10")},
    {10154,    0, ItemTypeMake(2, 27,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayOrient11")},
    {10155,    0, ItemTypeMake(2, 28,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayOrient12")},
    {10156,    0, ItemTypeMake(2, 29,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayOrient13")},  // 1710
    {10157,    0, ItemTypeMake(2, 30,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayOrient14")},
    {10158,    0, ItemTypeMake(2, 31,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayOrient15")},
    {10159,    0, ItemTypeMake(2, 32,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayOrient16")},
    {10160,    0, ItemTypeMake(2, 33,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayOrient17")},
    {10161,    0, ItemTypeMake(2, 34,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayOrient18")},  // 1715
    {10162,    0, ItemTypeMake(2, 35,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayOrient19")},
    {10163,    0, ItemTypeMake(2, 36,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayOrient20")},
    {10164,    0, ItemTypeMake(2, 37,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayOrient21")},
    {10165,    0, ItemTypeMake(2, 38,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayOrient22")},
    {10166,    0, ItemTypeMake(2, 39,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayOrient23")},  // 1720
    {10167,    0, ItemTypeMake(2, 40,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayOrient24")},
    {10168,    0, ItemTypeMake(2, 41,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayOrient25")},
    {10169,    0, ItemTypeMake(2, 42,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayOrient26")},
    {10170,    0, ItemTypeMake(2, 43,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayOrient27")},
    {10171,   60, ItemTypeMake(2, 44,    4),   72, 1, W("ORIENTATION"), W("MultiTrayOrient"),       nullptr,                         0, 0x00, W("zdmTrayOrient28")},  // 1725
    {10172,    0, ItemTypeMake(2, 45,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayOrient29")},
    {10173,    0, ItemTypeMake(2, 46,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayOrient30")},
    {10174,    0, ItemTypeMake(2, 47,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayOrient31")},
    {10175,   49, ItemTypeMake(2,  5,    2),   76, 1, W("PAPERSIZE"),   W("Tray1Paper"),            VM(zdmTray1Paper),               0, 0x00, W("zdmTray1Paper")},
    {10176,   50, ItemTypeMake(2,  5,    2),   78, 1, W("PAPERSIZE"),   W("Tray2Paper"),            VM(zdmTray1Paper),               0, 0x00, W("zdmTray2Paper")},  // 1730
    {10177,   51, ItemTypeMake(2,  5,    2),   80, 1, W("PAPERSIZE"),   W("Tray3Paper"),            VM(zdmTray1Paper),               0, 0x00, W("zdmTray3Paper")},
    {10178,    0, ItemTypeMake(2,  5,    2),   82, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray4Paper")},
    {10179,    0, ItemTypeMake(2,  5,    2),   84, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray5Paper")},
    {10180,    0, ItemTypeMake(2,  5,    2),   86, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray6Paper")},
    {10181,    0, ItemTypeMake(2,  5,    2),   88, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray7Paper")},  // 1735
    {10182,    0, ItemTypeMake(2,  5,    2),   90, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray8Paper")},
    {10183,    0, ItemTypeMake(2,  5,    2),   92, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray9Paper")},
    {10184,    0, ItemTypeMake(2,  5,    2),   94, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray10Paper")},
    {10185,    0, ItemTypeMake(2,  5,    2),   96, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray11Paper")},
    {10186,    0, ItemTypeMake(2,  5,    2),   98, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray12Paper")},  // 1740
    {10187,    0, ItemTypeMake(2,  5,    2),  100, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray13Paper")},
    {10188,    0, ItemTypeMake(2,  5,    2),  102, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray14Paper")},
    {10189,    0, ItemTypeMake(2,  5,    2),  104, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray15Paper")},
    {10190,    0, ItemTypeMake(2,  5,    2),  106, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray16Paper")},
    {10191,    0, ItemTypeMake(2,  5,    2),  108, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray17Paper")},  // 1745
    {10192,    0, ItemTypeMake(2,  5,    2),  110, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray18Paper")},
    {10193,    0, ItemTypeMake(2,  5,    2),  112, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray19Paper")},
    {10194,    0, ItemTypeMake(2,  5,    2),  114, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray20Paper")},
    {10195,    0, ItemTypeMake(2,  5,    2),  116, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray21Paper")},
    {10196,    0, ItemTypeMake(2,  5,    2),  118, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray22Paper")},  // 1750
    {10197,    0, ItemTypeMake(2,  5,    2),  120, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray23Paper")},
    {10198,    0, ItemTypeMake(2,  5,    2),  122, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray24Paper")},
    {10199,    0, ItemTypeMake(2,  5,    2),  124, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray25PaperDUP")},
    {10200,    0, ItemTypeMake(2,  5,    2),  126, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray26PaperLCT1")},
    {10201,    0, ItemTypeMake(2,  5,    2),  128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray27PaperLCT2")},  // 1755
    {10202,    0, ItemTypeMake(2,  5,    2),  130, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray28PaperManual")},
    {10203,   52, ItemTypeMake(2,  5,    2),  132, 1, W("PAPERSIZE"),   W("MultiTrayPaper"),        VM(zdmTray1Paper),               0, 0x00, W("zdmTray29PaperMulti")},
    {10204,    0, ItemTypeMake(2,  5,    2),  134, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray30PaperExt1")},
    {10205,    0, ItemTypeMake(2,  5,    2),  136, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray31PaperExt2")},
    {10206,    0, ItemTypeMake(2,  5,    2),  138, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray32PaperExt3")},  // 1760
    {10207,   53, ItemTypeMake(2,  5,    2),  140, 1, W("MEDIATYPE"),   W("Tray1Media"),            VM(zdmTray1Media),               0, 0x00, W("zdmTray1Media")},
    {10208,   54, ItemTypeMake(2,  5,    2),  142, 1, W("MEDIATYPE"),   W("Tray2Media"),            VM(zdmTray1Media),               0, 0x00, W("zdmTray2Media")},
    {10209,   55, ItemTypeMake(2,  5,    2),  144, 1, W("MEDIATYPE"),   W("Tray3Media"),            VM(zdmTray1Media),               0, 0x00, W("zdmTray3Media")},
    {10210,    0, ItemTypeMake(2,  5,    2),  146, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray4Media")},
    {10211,    0, ItemTypeMake(2,  5,    2),  148, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray5Media")},  // 1765
    {10212,    0, ItemTypeMake(2,  5,    2),  150, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray6Media")},
    {10213,    0, ItemTypeMake(2,  5,    2),  152, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray7Media")},
    {10214,    0, ItemTypeMake(2,  5,    2),  154, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray8Media")},
    {10215,    0, ItemTypeMake(2,  5,    2),  156, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray9Media")},
    {10216,    0, ItemTypeMake(2,  5,    2),  158, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray10Media")},  // 1770
    {10217,    0, ItemTypeMake(2,  5,    2),  160, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray11Media")},
    {10218,    0, ItemTypeMake(2,  5,    2),  162, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray12Media")},
    {10219,    0, ItemTypeMake(2,  5,    2),  164, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray13Media")},
    {10220,    0, ItemTypeMake(2,  5,    2),  166, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray14Media")},
    {10221,    0, ItemTypeMake(2,  5,    2),  168, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray15Media")},  // 1775
    {10222,    0, ItemTypeMake(2,  5,    2),  170, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray16Media")},
    {10223,    0, ItemTypeMake(2,  5,    2),  172, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray17Media")},
    {10224,    0, ItemTypeMake(2,  5,    2),  174, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray18Media")},
    {10225,    0, ItemTypeMake(2,  5,    2),  176, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray19Media")},
    {10226,    0, ItemTypeMake(2,  5,    2),  178, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray20Media")},  // 1780
    {10227,    0, ItemTypeMake(2,  5,    2),  180, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray21Media")},
    {10228,    0, ItemTypeMake(2,  5,    2),  182, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray22Media")},
    {10229,    0, ItemTypeMake(2,  5,    2),  184, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray23Media")},
    {10230,    0, ItemTypeMake(2,  5,    2),  186, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray24Media")},
    {10231,    0, ItemTypeMake(2,  5,    2),  188, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray25MediaDUP")},  // 1785
    {10232,    0, ItemTypeMake(2,  5,    2),  190, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray26MediaLCT1")},
    {10233,    0, ItemTypeMake(2,  5,    2),  192, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray27MediaLCT2")},
    {10234,    0, ItemTypeMake(2,  5,    2),  194, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray28MediaManual")},
    {10235,   56, ItemTypeMake(2,  5,    2),  196, 1, W("MEDIATYPE"),   W("MultiTrayMedia"),        VM(zdmTray1Media),               0, 0x00, W("zdmTray29MediaMulti")},
    {10236,    0, ItemTypeMake(2,  5,    2),  198, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray30MediaExt1")},  // 1790
    {10237,    0, ItemTypeMake(2,  5,    2),  200, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray31MediaExt2")},
    {10238,    0, ItemTypeMake(2,  5,    2),  202, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTray32MediaExt3")},
    {10239,   94, ItemTypeMake(2, 16,    4),  204, 1, W("TRAYLOCK"),    W("Tray1Lock"),             nullptr,                         0, 0x00, W("zdmTrayLock0")},
    {10240,   95, ItemTypeMake(2, 17,    4),  204, 1, W("TRAYLOCK"),    W("Tray2Lock"),             nullptr,                         0, 0x00, W("zdmTrayLock1")},
    {10241,   96, ItemTypeMake(2, 18,    4),  204, 1, W("TRAYLOCK"),    W("Tray3Lock"),             nullptr,                         0, 0x00, W("zdmTrayLock2")},  // 1795
    {10242,    0, ItemTypeMake(2, 19,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayLock3")},
    {10243,    0, ItemTypeMake(2, 20,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayLock4")},
    {10244,    0, ItemTypeMake(2, 21,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayLock5")},
    {10245,    0, ItemTypeMake(2, 22,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayLock6")},
    {10246,    0, ItemTypeMake(2, 23,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayLock7")},  // 1800
    {10247,    0, ItemTypeMake(2, 24,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayLock8")},
    {10248,    0, ItemTypeMake(2, 25,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayLock9")},
    {10249,    0, ItemTypeMake(2, 26,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayLock10")},
    {10250,    0, ItemTypeMake(2, 27,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayLock11")},
    {10251,    0, ItemTypeMake(2, 28,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayLock12")},  // 1805
    {10252,    0, ItemTypeMake(2, 29,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayLock13")},
    {10253,    0, ItemTypeMake(2, 30,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayLock14")},
    {10254,    0, ItemTypeMake(2, 31,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayLock15")},
    {10255,    0, ItemTypeMake(2, 32,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayLock16")},
    {10256,    0, ItemTypeMake(2, 33,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayLock17")},  // 1810
    {10257,    0, ItemTypeMake(2, 34,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayLock18")},
    {10258,    0, ItemTypeMake(2, 35,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayLock19")},
    {10259,    0, ItemTypeMake(2, 36,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayLock20")},
    {10260,    0, ItemTypeMake(2, 37,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayLock21")},
    {10261,    0, ItemTypeMake(2, 38,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayLock22")},  // 1815
    {10262,    0, ItemTypeMake(2, 39,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayLock23")},
    {10263,    0, ItemTypeMake(2, 40,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayLock24")},
    {10264,    0, ItemTypeMake(2, 41,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayLock25")},
    {10265,    0, ItemTypeMake(2, 42,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayLock26")},
    {10266,    0, ItemTypeMake(2, 43,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayLock27")},  // 1820
    {10267,   97, ItemTypeMake(2, 44,    4),  204, 1, W("TRAYLOCK"),    W("MultiTrayLock"),         nullptr,                         0, 0x00, W("zdmTrayLock28")},
    {10268,    0, ItemTypeMake(2, 45,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayLock29")},
    {10269,    0, ItemTypeMake(2, 46,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayLock30")},
    {10270,    0, ItemTypeMake(2, 47,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayLock31")},
    {10271, 1563, ItemTypeMake(2, 10,   16),  208, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmSystemVersion")},  // 1825
    {10272, 1564, ItemTypeMake(2, 10,   16),  224, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmEmulationVersion")},
    {10273,  106, ItemTypeMake(2, 10,    9),  240, 1, W("PRINTLOG"),    W("DllUserCode"),           nullptr,                         0, 0x00, W("zdmDllLogCode")},
    {10274,  112, ItemTypeMake(2, 10,   33),  249, 1, W("OTHER"),       W("Other"),                 nullptr,                         0, 0x00, W("zdmOther")},
    {10275,  109, ItemTypeMake(2,  6,    4),  284, 1, W("PRINTLOG"),    W("Logging"),               nullptr,                         0, 0x00, W("zdmLogging")},
    {10276,  107, ItemTypeMake(2,  2,    2),  288, 1, W("COVER_MARK"),  W("CoverTray"),             VM(zdmMPInputTray),              0, 0x00, W("zdmCoverDefTray")},  // 1830
    {10277,  108, ItemTypeMake(2,  2,    2),  290, 1, W("COVER_MARK"),  W("MarkTray"),              VM(zdmMPInputTray),              0, 0x00, W("zdmMPDefTray")},
    {10278,    0, ItemTypeMake(2,  2,    2),  292, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmChapterDefTray1")},
    {10279,    0, ItemTypeMake(2,  2,    2),  294, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmChapterDefTray2")},
    {10280,    0, ItemTypeMake(2,  2,    2),  296, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmChapterDefTray3")},
    {10281,    0, ItemTypeMake(2,  1,    1),  298, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPrnGammaC")},  // 1835
    {10282,    0, ItemTypeMake(2,  1,    1),  299, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPrnGammaM")},
    {10283,    0, ItemTypeMake(2,  1,    1),  300, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPrnGammaY")},
    {10284,    0, ItemTypeMake(2,  1,    1),  301, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPrnGammaK")},
    {10285,    0, ItemTypeMake(2,  6,    4),  304, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayChapterSep1")},
    {10286,    0, ItemTypeMake(2,  6,    4),  308, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayChapterSep2")},  // 1840
    {10287,    0, ItemTypeMake(2,  6,    4),  312, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTrayChapterSep3")},
    {10288,    0, ItemTypeMake(2,  2,    2),  316, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmReverseCoverDefTray")},
    {10289,    0, ItemTypeMake(2,  3,    4),  320, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmTotalCounter")},
    {10290,    0, ItemTypeMake(2, 16,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption3TypeFoldingUnit")},
    {10291,    0, ItemTypeMake(2, 17,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption3TypePunch3")},  // 1845
    {10292,    0, ItemTypeMake(2, 18,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption3TypeFront")},
    {10293,    0, ItemTypeMake(2, 19,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption3TypeBack")},
    {10294,    0, ItemTypeMake(2, 20,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption3TypeSingle")},
    {10295,    0, ItemTypeMake(2, 21,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption3TypeFoldingPunch")},
    {10296,    0, ItemTypeMake(2, 22,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption3TypeFoldingFan")},  // 1850
    {10297,    0, ItemTypeMake(2, 23,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption3TypeFoldingFolder")},
    {10298,    0, ItemTypeMake(2, 24,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption3TypeSeparator")},
    {10299,    0, ItemTypeMake(2, 25,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption3Type9")},
    {10300,    0, ItemTypeMake(2, 26,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption3Type10")},
    {10301,    0, ItemTypeMake(2, 27,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption3Type11")},  // 1855
    {10302,    0, ItemTypeMake(2, 28,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption3Type12")},
    {10303,    0, ItemTypeMake(2, 29,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption3Type13")},
    {10304,    0, ItemTypeMake(2, 30,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption3Type14")},
    {10305,    0, ItemTypeMake(2, 31,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption3Type15")},
    {10306,    0, ItemTypeMake(2, 32,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption3Type16")},  // 1860
    {10307,    0, ItemTypeMake(2, 33,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption3Type17")},
    {10308,    0, ItemTypeMake(2, 34,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption3Type18")},
    {10309,    0, ItemTypeMake(2, 35,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption3Type19")},
    {10310,    0, ItemTypeMake(2, 36,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption3Type20")},
    {10311,    0, ItemTypeMake(2, 37,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption3Type21")},  // 1865
    {10312,    0, ItemTypeMake(2, 38,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption3Type22")},
    {10313,    0, ItemTypeMake(2, 39,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption3Type23")},
    {10314,    0, ItemTypeMake(2, 40,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption3Type24")},
    {10315,    0, ItemTypeMake(2, 41,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption3Type25")},
    {10316,    0, ItemTypeMake(2, 42,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption3Type26")},  // 1870
    {10317,    0, ItemTypeMake(2, 43,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption3Type27")},
    {10318,    0, ItemTypeMake(2, 44,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption3Type28")},
    {10319,    0, ItemTypeMake(2, 45,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption3Type29")},
    {10320,    0, ItemTypeMake(2, 46,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption3Type30")},
    {10321,    0, ItemTypeMake(2, 47,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption3Type31")},  // 1875
    {10322,    0, ItemTypeMake(2, 16,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption4Type0")},
    {10323,    0, ItemTypeMake(2, 17,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption4Type1")},
    {10324,    0, ItemTypeMake(2, 18,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption4Type2")},
    {10325,    0, ItemTypeMake(2, 19,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption4Type3")},
    {10326,    0, ItemTypeMake(2, 20,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption4Type4")},  // 1880
    {10327,    0, ItemTypeMake(2, 21,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption4Type5")},
    {10328,    0, ItemTypeMake(2, 22,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption4Type6")},
    {10329,    0, ItemTypeMake(2, 23,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption4Type7")},
    {10330,    0, ItemTypeMake(2, 24,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption4Type8")},
    {10331,    0, ItemTypeMake(2, 25,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption4Type9")},  // 1885
    {10332,    0, ItemTypeMake(2, 26,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption4Type10")},
    {10333,    0, ItemTypeMake(2, 27,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption4Type11")},
    {10334,    0, ItemTypeMake(2, 28,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption4Type12")},
    {10335,    0, ItemTypeMake(2, 29,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption4Type13")},
    {10336,    0, ItemTypeMake(2, 30,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption4Type14")},  // 1890
    {10337,    0, ItemTypeMake(2, 31,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption4Type15")},
    {10338,    0, ItemTypeMake(2, 32,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption4Type16")},
    {10339,    0, ItemTypeMake(2, 33,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption4Type17")},
    {10340,    0, ItemTypeMake(2, 34,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption4Type18")},
    {10341,    0, ItemTypeMake(2, 35,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption4Type19")},  // 1895
    {10342,    0, ItemTypeMake(2, 36,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption4Type20")},
    {10343,    0, ItemTypeMake(2, 37,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption4Type21")},
    {10344,    0, ItemTypeMake(2, 38,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption4Type22")},
    {10345,    0, ItemTypeMake(2, 39,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption4Type23")},
    {10346,    0, ItemTypeMake(2, 40,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption4Type24")},  // 1900
    {10347,    0, ItemTypeMake(2, 41,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption4Type25")},
    {10348,    0, ItemTypeMake(2, 42,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption4Type26")},
    {10349,    0, ItemTypeMake(2, 43,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption4Type27")},
    {10350,    0, ItemTypeMake(2, 44,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption4Type28")},
    {10351,    0, ItemTypeMake(2, 45,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption4Type29")},  // 1905
    {10352,    0, ItemTypeMake(2, 46,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption4Type30")},
    {10353,    0, ItemTypeMake(2, 47,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmOutputOption4Type31")},
    {10354,    0, ItemTypeMake(2, 16,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPrnFuncAuthenticationMode")},
    {10355,    0, ItemTypeMake(2, 17,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPrnFuncAuthenticationSecureMode")},
    {10356,    0, ItemTypeMake(2, 18,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPrnFuncTakeOver")},  // 1910
    {10357,    0, ItemTypeMake(2, 19,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPrnFunc3")},
    {10358,    0, ItemTypeMake(2, 20,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPrnFuncReduceFont")},
    {10359,    0, ItemTypeMake(2, 21,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPrnFunc5")},
    {10360,    0, ItemTypeMake(2, 22,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPrnFunc6")},
    {10361,    0, ItemTypeMake(2, 23,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPrnFunc7")},  // 1915
    {10362,    0, ItemTypeMake(2, 24,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPrnFunc8")},
    {10363,    0, ItemTypeMake(2, 25,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPrnFunc9")},
    {10364,    0, ItemTypeMake(2, 26,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPrnFunc10")},
    {10365,    0, ItemTypeMake(2, 27,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPrnFunc11")},
    {10366,    0, ItemTypeMake(2, 28,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPrnFunc12")},  // 1920
    {10367,    0, ItemTypeMake(2, 29,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPrnFunc13")},
    {10368,    0, ItemTypeMake(2, 30,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPrnFunc14")},
    {10369,    0, ItemTypeMake(2, 31,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPrnFunc15")},
    {10370,    0, ItemTypeMake(2, 32,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPrnFunc16")},
    {10371,    0, ItemTypeMake(2, 33,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPrnFunc17")},  // 1925
    {10372,    0, ItemTypeMake(2, 34,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPrnFunc18")},
    {10373,    0, ItemTypeMake(2, 35,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPrnFunc19")},
    {10374,    0, ItemTypeMake(2, 36,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPrnFunc20")},
    {10375,    0, ItemTypeMake(2, 37,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPrnFunc21")},
    {10376,    0, ItemTypeMake(2, 38,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPrnFunc22")},  // 1930
    {10377,    0, ItemTypeMake(2, 39,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPrnFunc23")},
    {10378,    0, ItemTypeMake(2, 40,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPrnFunc24")},
    {10379,    0, ItemTypeMake(2, 41,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPrnFunc25")},
    {10380,    0, ItemTypeMake(2, 42,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPrnFunc26")},
    {10381,    0, ItemTypeMake(2, 43,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPrnFunc27")},  // 1935
    {10382,    0, ItemTypeMake(2, 44,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPrnFunc28")},
    {10383,    0, ItemTypeMake(2, 45,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPrnFunc29")},
    {10384,    0, ItemTypeMake(2, 46,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPrnFunc30")},
    {10385,    0, ItemTypeMake(2, 47,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmPrnFunc31")},
    {10386,    0, ItemTypeMake(2, 16,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLockInfoLockInfo")},  // 1940
    {10387,    0, ItemTypeMake(2, 17,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLockInfo1")},
    {10388,    0, ItemTypeMake(2, 18,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLockInfo2")},
    {10389,    0, ItemTypeMake(2, 19,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLockInfo3")},
    {10390,    0, ItemTypeMake(2, 20,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLockInfo4")},
    {10391,    0, ItemTypeMake(2, 21,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLockInfo5")},  // 1945
    {10392,    0, ItemTypeMake(2, 22,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLockInfo6")},
    {10393,    0, ItemTypeMake(2, 23,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLockInfo7")},
    {10394,    0, ItemTypeMake(2, 24,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLockInfo8")},
    {10395,    0, ItemTypeMake(2, 25,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLockInfo9")},
    {10396,    0, ItemTypeMake(2, 26,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLockInfo10")},  // 1950
    {10397,    0, ItemTypeMake(2, 27,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLockInfo11")},
    {10398,    0, ItemTypeMake(2, 28,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLockInfo12")},
    {10399,    0, ItemTypeMake(2, 29,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLockInfo13")},
    {10400,    0, ItemTypeMake(2, 30,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLockInfo14")},
    {10401,    0, ItemTypeMake(2, 31,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLockInfo15")},  // 1955
    {10402,    0, ItemTypeMake(2, 32,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLockInfo16")},
    {10403,    0, ItemTypeMake(2, 33,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLockInfo17")},
    {10404,    0, ItemTypeMake(2, 34,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLockInfo18")},
    {10405,    0, ItemTypeMake(2, 35,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLockInfo19")},
    {10406,    0, ItemTypeMake(2, 36,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLockInfo20")},  // 1960
    {10407,    0, ItemTypeMake(2, 37,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLockInfo21")},
    {10408,    0, ItemTypeMake(2, 38,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLockInfo22")},
    {10409,    0, ItemTypeMake(2, 39,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLockInfo23")},
    {10410,    0, ItemTypeMake(2, 40,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLockInfo24")},
    {10411,    0, ItemTypeMake(2, 41,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLockInfo25")},  // 1965
    {10412,    0, ItemTypeMake(2, 42,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLockInfo26")},
    {10413,    0, ItemTypeMake(2, 43,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLockInfo27")},
    {10414,    0, ItemTypeMake(2, 44,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLockInfo28")},
    {10415,    0, ItemTypeMake(2, 45,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLockInfo29")},
    {10416,    0, ItemTypeMake(2, 46,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLockInfo30")},  // 1970
    {10417,    0, ItemTypeMake(2, 47,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLockInfoLockSmallPaperTray")},
    {10418,    0, ItemTypeMake(2, 16,    1),  340, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLock000InfoBitDefault")},
    {10419,    0, ItemTypeMake(2, 17,    1),  340, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLock000InfoBitTray")},
    {10420,    0, ItemTypeMake(2, 18,    1),  340, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLock000InfoBitMedia")},
    {10421,    0, ItemTypeMake(2, 19,    1),  340, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLock000InfoBitNupKind")},  // 1975
    {10422,    0, ItemTypeMake(2, 20,    1),  340, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLock000InfoBitNupKindAll")},
    {10423,    0, ItemTypeMake(2, 21,    1),  340, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLock000InfoBitDuplex")},
    {10424,    0, ItemTypeMake(2, 22,    1),  340, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLock000InfoBitPrintType")},
    {10425,    0, ItemTypeMake(2, 23,    1),  340, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLock000InfoBitResolution")},
    {10426,    0, ItemTypeMake(2, 16,    1),  341, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLock001InfoBitColor")},  // 1980
    {10427,    0, ItemTypeMake(2, 17,    1),  341, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLock001InfoBit1")},
    {10428,    0, ItemTypeMake(2, 18,    1),  341, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLock001InfoBit2")},
    {10429,    0, ItemTypeMake(2, 19,    1),  341, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLock001InfoBit3")},
    {10430,    0, ItemTypeMake(2, 20,    1),  341, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLock001InfoBit4")},
    {10431,    0, ItemTypeMake(2, 21,    1),  341, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLock001InfoBit5")},  // 1985
    {10432,    0, ItemTypeMake(2, 22,    1),  341, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLock001InfoBit6")},
    {10433,    0, ItemTypeMake(2, 23,    1),  341, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLock001InfoBit7")},
    {10434,    0, ItemTypeMake(2,  5,    2),  342, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, W("zdmLockDstResolutionBoth")},
};

static_assert(ItemDescriptorsAscending(kItemRows, sizeof kItemRows / sizeof kItemRows[0]),
              "item rows must be in ascending id order");

}  // namespace

extern const WORD gItemHighIdBase =
    ItemDescriptorsHighIdBase(kItemRows, sizeof kItemRows / sizeof kItemRows[0]);
static_assert(ItemDescriptorsHighIdBase(kItemRows, sizeof kItemRows / sizeof kItemRows[0]) == 1555,
              "the low ids must be dense up to 1555");

#undef VM

extern const ItemTable gItemTable = {sizeof kItemRows / sizeof kItemRows[0], kItemRows};
