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
    {    1,   88, ItemTypeMake(1, 11,   64),    0, 1, nullptr,        nullptr,                  nullptr,                         3, 0x00, u"dmDeviceName"},  // 0
    {    2,    0, ItemTypeMake(1,  5,    2),   64, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"dmSpecVersion"},
    {    3,    0, ItemTypeMake(1,  5,    2),   66, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"dmDriverVersion"},
    {    4,    0, ItemTypeMake(1,  5,    2),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"dmSize"},
    {    5,    0, ItemTypeMake(1,  5,    2),   70, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"dmDriverExtra"},
    {    6,    0, ItemTypeMake(1,  6,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"dmFields"},  // 5
    {    7,  383, ItemTypeMake(1,  2,    2),   76, 1, nullptr,        nullptr,                  VM(dmOrientation),               0, 0x00, u"dmOrientation"},
    {    8,  377, ItemTypeMake(1,  2,    2),   78, 1, nullptr,        nullptr,                  VM(dmPaperSize),                 0, 0x00, u"dmPaperSize"},
    {    9,  187, ItemTypeMake(1,  2,    2),   80, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"dmPaperLength"},
    {   10,  188, ItemTypeMake(1,  2,    2),   82, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"dmPaperWidth"},
    {   11,    0, ItemTypeMake(1,  2,    2),   84, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"dmScale"},  // 10
    {   12,  386, ItemTypeMake(1,  2,    2),   86, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"dmCopies"},
    {   13,  370, ItemTypeMake(1,  2,    2),   88, 1, nullptr,        nullptr,                  VM(dmDefaultSource),             0, 0x04, u"dmDefaultSource"},
    {   14,   62, ItemTypeMake(1,  2,    2),   90, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"dmPrintQuality"},
    {   15,  393, ItemTypeMake(1,  2,    2),   92, 1, nullptr,        nullptr,                  VM(dmColor),                     0, 0x00, u"dmColor"},
    {   16,    0, ItemTypeMake(1,  2,    2),   94, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"dmDuplex"},  // 15
    {   17,   63, ItemTypeMake(1,  2,    2),   96, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"dmYResolution"},
    {   18,    0, ItemTypeMake(1,  2,    2),   98, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"dmTTOption"},
    {   19,    0, ItemTypeMake(1,  2,    2),  100, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"dmCollate"},
    {   20,    0, ItemTypeMake(1, 11,   64),  102, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"dmFormName"},
    {   21,    0, ItemTypeMake(1,  5,    2),  166, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"dmLogPixels"},  // 20
    {   22,    0, ItemTypeMake(1,  6,    4),  168, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"dmBitsPerPel"},
    {   23,    0, ItemTypeMake(1,  6,    4),  172, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"dmPelsWidth"},
    {   24,    0, ItemTypeMake(1,  6,    4),  176, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"dmPelsHeight"},
    {   25,    0, ItemTypeMake(1,  6,    4),  180, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"dmDisplayFlags"},
    {   26,    0, ItemTypeMake(1,  6,    4),  184, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"dmDisplayFrequency"},  // 25
    {   27,    0, ItemTypeMake(1,  6,    4),  188, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"dmICMMethod"},
    {   28,    0, ItemTypeMake(1,  6,    4),  192, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"dmICMIntent"},
    {   29,  185, ItemTypeMake(1,  6,    4),  196, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"dmMediaType"},
    {   30,    0, ItemTypeMake(1,  6,    4),  200, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"dmDitherType"},
    {   31,    0, ItemTypeMake(1,  6,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"dmICCManufacturer"},  // 30
    {   32,    0, ItemTypeMake(1,  6,    4),  208, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"dmICCModel"},
    {   33,    0, ItemTypeMake(1,  6,    4),  212, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"dmPanningWidth"},
    {   34,    0, ItemTypeMake(1,  6,    4),  216, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"dmPanningHeight"},
    {   35,    0, ItemTypeMake(1,  4,    1),  368, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmMachineID"},
    {   36,  616, ItemTypeMake(1,  4,    1),  369, 1, nullptr,        nullptr,                  VM(zdmUIModeChange),             0, 0x00, u"zdmUIModeChange"},  // 35
    {   37,  364, ItemTypeMake(1,  1,    1),  370, 1, nullptr,        nullptr,                  VM(zdmPresetNo),                 0, 0x00, u"zdmPresetNo"},
    {   38,  847, ItemTypeMake(1,  2,    2),  372, 1, nullptr,        nullptr,                  VM(zdmDstResolutionW),           0, 0x10, u"zdmDstResolutionW"},
    {   39,   64, ItemTypeMake(1,  2,    2),  374, 1, nullptr,        nullptr,                  nullptr,                         0, 0x10, u"zdmDstResolutionH"},
    {   40,   37, ItemTypeMake(1,  6,    4),  376, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSrcPaperLengthDot"},
    {   41,   38, ItemTypeMake(1,  6,    4),  380, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSrcPaperWidthDot"},  // 40
    {   42,   39, ItemTypeMake(1,  6,    4),  384, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSrcPaperPrnLengthDot"},
    {   43,   40, ItemTypeMake(1,  6,    4),  388, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSrcPaperPrnWidthDot"},
    {   44,   41, ItemTypeMake(1,  6,    4),  392, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSrcXOffset"},
    {   45,   42, ItemTypeMake(1,  6,    4),  396, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSrcYOffset"},
    {   46,  381, ItemTypeMake(1,  2,    2),  400, 1, nullptr,        nullptr,                  VM(zdmOutPaperSize),             0, 0x00, u"zdmOutPaperSize"},  // 45
    {   47,   43, ItemTypeMake(1,  6,    4),  404, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmDstPaperLengthDot"},
    {   48,   44, ItemTypeMake(1,  6,    4),  408, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmDstPaperWidthDot"},
    {   49,   45, ItemTypeMake(1,  6,    4),  412, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmDstPaperPrnLengthDot"},
    {   50,   46, ItemTypeMake(1,  6,    4),  416, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmDstPaperPrnWidthDot"},
    {   51,   47, ItemTypeMake(1,  6,    4),  420, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmDstXOffset"},  // 50
    {   52,   48, ItemTypeMake(1,  6,    4),  424, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmDstYOffset"},
    {   53,  372, ItemTypeMake(1,  5,    2),  428, 1, nullptr,        nullptr,                  VM(zdmOutputTrayID),             0, 0x04, u"zdmOutputTrayID"},
    {   54,  368, ItemTypeMake(1,  6,    4),  432, 1, nullptr,        nullptr,                  VM(zdmMediaType),                0, 0x04, u"zdmMediaType"},
    {   55,  425, ItemTypeMake(1, 16,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, u"zdmFuncSelectScale"},
    {   56,  480, ItemTypeMake(1, 17,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, u"zdmFuncSelectNup"},  // 55
    {   57,    0, ItemTypeMake(1, 18,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFuncSelectPoster"},
    {   58,  487, ItemTypeMake(1, 19,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, u"zdmFuncSelectDuplex"},
    {   59,    0, ItemTypeMake(1, 20,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFuncSelectBooklet"},
    {   60,  491, ItemTypeMake(1, 21,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, u"zdmFuncSelectWaterMark"},
    {   61,  511, ItemTypeMake(1, 22,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, u"zdmFuncSelectSort"},  // 60
    {   62,    0, ItemTypeMake(1, 23,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFuncSelectPunch"},
    {   63,    0, ItemTypeMake(1, 24,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFuncSelectStaple"},
    {   64,  432, ItemTypeMake(1, 25,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, u"zdmFuncSelectMark"},
    {   65,  430, ItemTypeMake(1, 26,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, u"zdmFuncSelectCover"},
    {   66,    0, ItemTypeMake(1, 27,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFuncSelectBack"},  // 65
    {   67,  469, ItemTypeMake(1, 28,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, u"zdmFuncSelectMargin"},
    {   68,  570, ItemTypeMake(1, 29,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFuncSelectTonerSave"},
    {   69,    0, ItemTypeMake(1, 30,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFuncSelectChapter"},
    {   70,    0, ItemTypeMake(1, 31,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFuncSelectReverseCover"},
    {   71,    0, ItemTypeMake(1, 32,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFuncSelectPrinterStamp"},  // 70
    {   72,    0, ItemTypeMake(1, 33,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFuncSelectPanelPriority"},
    {   73,    0, ItemTypeMake(1, 34,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFuncSelectMasterMakeandPrint"},
    {   74,    0, ItemTypeMake(1, 35,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFuncSelectSort_2"},
    {   75,    0, ItemTypeMake(1, 36,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFuncSelectClassify"},
    {   76,    0, ItemTypeMake(1, 37,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFuncSelectSkipFeed"},  // 75
    {   77,    0, ItemTypeMake(1, 38,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFuncSelectMasterCut"},
    {   78,    0, ItemTypeMake(1, 39,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFuncSelectFold"},
    {   79,    0, ItemTypeMake(1, 40,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFuncSelectCopyProtect"},
    {   80,    0, ItemTypeMake(1, 41,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFuncSelectMarginOverlap"},
    {   81,    0, ItemTypeMake(1, 42,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFuncSelectCrops"},  // 80
    {   82,    0, ItemTypeMake(1, 43,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFuncSelectCropsFirst"},
    {   83,    0, ItemTypeMake(1, 44,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFuncSelectPrintPauseMode"},
    {   84,    0, ItemTypeMake(1, 45,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFuncSelectCardAuthentication"},
    {   85,    0, ItemTypeMake(1, 46,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFuncSelectFreeShortOver"},
    {   86,    0, ItemTypeMake(1, 47,    4),  436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFuncSelectReserve1"},  // 85
    {   87,  426, ItemTypeMake(1,  4,    1),  440, 1, nullptr,        nullptr,                  VM(zdmScaleType),                0, 0x04, u"zdmScaleType"},
    {   88,  442, ItemTypeMake(1, 16,    1),  441, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, u"zdmScaleCentering"},
    {   89,  379, ItemTypeMake(1,  5,    2),  442, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, u"zdmScaleH"},
    {   90,  783, ItemTypeMake(1,  5,    2),  444, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, u"zdmScaleV"},
    {   91,  483, ItemTypeMake(1,  4,    1),  446, 1, nullptr,        nullptr,                  VM(zdmNUPPOSTKind),              0, 0x04, u"zdmNUPPOSTKind"},  // 90
    {   92,  485, ItemTypeMake(1,  5,    2),  448, 1, nullptr,        nullptr,                  VM(zdmNUPType),                  0, 0x04, u"zdmNUPType"},
    {   93,  484, ItemTypeMake(1,  4,    1),  450, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, u"zdmNUPLine"},
    {   94,  489, ItemTypeMake(1,  4,    1),  451, 1, nullptr,        nullptr,                  VM(zdmDuplexType),               0, 0x04, u"zdmDuplexType"},
    {   95,  992, ItemTypeMake(1,  4,    1),  452, 1, nullptr,        nullptr,                  VM(zdmShiftDir),                 0, 0x04, u"zdmShiftDir"},
    {   96,  994, ItemTypeMake(1,  2,    2),  454, 1, nullptr,        nullptr,                  nullptr,                         9, 0x04, u"zdmShiftMarginX"},  // 95
    {   97,  998, ItemTypeMake(1,  2,    2),  456, 1, nullptr,        nullptr,                  nullptr,                        10, 0x04, u"zdmShiftMarginY"},
    {   98, 1005, ItemTypeMake(1,  2,    2),  458, 1, nullptr,        nullptr,                  nullptr,                         2, 0x04, u"zdmMarginOdd"},
    {   99, 1009, ItemTypeMake(1,  2,    2),  460, 1, nullptr,        nullptr,                  nullptr,                         2, 0x04, u"zdmMarginEven"},
    {  100,  966, ItemTypeMake(1, 16,    1),  462, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, u"zdmHFFuncSelectDate"},
    {  101,  971, ItemTypeMake(1, 17,    1),  462, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, u"zdmHFFuncSelectPage"},  // 100
    {  102,  976, ItemTypeMake(1, 18,    1),  462, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, u"zdmHFFuncSelectString"},
    {  103,    0, ItemTypeMake(1, 19,    1),  462, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHFFuncSelectOrder"},
    {  104,    0, ItemTypeMake(1, 20,    1),  462, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHFFuncSelect4"},
    {  105,    0, ItemTypeMake(1, 21,    1),  462, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHFFuncSelect5"},
    {  106,    0, ItemTypeMake(1, 22,    1),  462, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHFFuncSelect6"},  // 105
    {  107,    0, ItemTypeMake(1, 23,    1),  462, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHFFuncSelect7"},
    {  108,  968, ItemTypeMake(1,  4,    1),  463, 1, nullptr,        nullptr,                  VM(zdmHFDatePosi),               0, 0x04, u"zdmHFDatePosi"},
    {  109,  970, ItemTypeMake(1,  4,    1),  464, 1, nullptr,        nullptr,                  VM(zdmHFDateForm),               0, 0x04, u"zdmHFDateForm"},
    {  110,  973, ItemTypeMake(1,  4,    1),  465, 1, nullptr,        nullptr,                  VM(zdmHFPagePosi),               0, 0x04, u"zdmHFPagePosi"},
    {  111,  975, ItemTypeMake(1,  4,    1),  466, 1, nullptr,        nullptr,                  VM(zdmHFPageForm),              13, 0x04, u"zdmHFPageForm"},  // 110
    {  112,  978, ItemTypeMake(1,  4,    1),  467, 1, nullptr,        nullptr,                  VM(zdmHFDatePosi),               0, 0x04, u"zdmHFStrPosi"},
    {  113,  980, ItemTypeMake(1,  4,    1),  468, 1, nullptr,        nullptr,                  VM(zdmHFStrForm),                0, 0x04, u"zdmHFStrForm"},
    {  114, 1139, ItemTypeMake(1, 10,   33),  469, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, u"zdmHFString"},
    {  115,  129, ItemTypeMake(1, 10,   32),  502, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, u"zdmHFFontName"},
    {  116,  963, ItemTypeMake(1,  5,    2),  534, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, u"zdmHFFontPoint"},  // 115
    {  117,   61, ItemTypeMake(1,  4,    1),  536, 1, nullptr,        nullptr,                  nullptr,                         0, 0x40, u"zdmWmKind"},
    {  118,  492, ItemTypeMake(1,  5,    2),  538, 1, nullptr,        nullptr,                  nullptr,                         0, 0x44, u"zdmWmID"},
    {  119,  721, ItemTypeMake(1,  4,    1),  540, 1, nullptr,        nullptr,                  VM(zdmSortType),                 0, 0x00, u"zdmSortType"},
    {  120,    0, ItemTypeMake(1,  4,    1),  541, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPunchType"},
    {  121,    0, ItemTypeMake(1,  5,    2),  542, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmStapleType"},  // 120
    {  122, 1055, ItemTypeMake(1,  4,    1),  544, 1, nullptr,        nullptr,                  VM(zdmMarkPaperType),            0, 0x04, u"zdmMarkPaperType"},
    {  123, 1048, ItemTypeMake(1,  2,    2),  546, 1, nullptr,        nullptr,                  VM(zdmMPInputTray),              0, 0x04, u"zdmMPInputTray"},
    {  124, 1033, ItemTypeMake(1,  4,    1),  548, 1, nullptr,        nullptr,                  VM(zdmCoverType),                0, 0x04, u"zdmCoverType"},
    {  125, 1027, ItemTypeMake(1,  2,    2),  550, 1, nullptr,        nullptr,                  VM(zdmMPInputTray),              0, 0x04, u"zdmCoverInputTray"},
    {  126,    0, ItemTypeMake(1,  4,    1),  552, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmBackCoverType"},  // 125
    {  127,    0, ItemTypeMake(1,  2,    2),  554, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmBackCoverInputTray"},
    {  128,  829, ItemTypeMake(1,  4,    1),  556, 1, nullptr,        nullptr,                  VM(zdmAdjustMode),               0, 0x10, u"zdmAdjustMode"},
    {  129,  830, ItemTypeMake(1,  4,    1),  557, 1, nullptr,        nullptr,                  VM(zdmAdjustObject),             0, 0x10, u"zdmAdjustObject"},
    {  130,    0, ItemTypeMake(1,  4,    1),  558, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmColorMatching"},
    {  131,    0, ItemTypeMake(1,  4,    1),  559, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmICMType"},  // 130
    {  132,    0, ItemTypeMake(1,  4,    1),  560, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmICMIntent"},
    {  133,    0, ItemTypeMake(1,  4,    1),  561, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmColorMatchingMode"},
    {  134,    0, ItemTypeMake(1,  4,    1),  562, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmColorMode"},
    {  135,  842, ItemTypeMake(1, 16,    1),  563, 1, nullptr,        nullptr,                  nullptr,                         0, 0x10, u"zdmCharBlack"},
    {  136,    0, ItemTypeMake(1,  4,    1),  564, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmAutoCorrectPhoto"},  // 135
    {  137,  853, ItemTypeMake(1,  5,    2),  566, 1, nullptr,        nullptr,                  VM(zdmDitherType),               0, 0x10, u"zdmDitherType"},
    {  138,  860, ItemTypeMake(1,  1,    1),  568, 1, nullptr,        nullptr,                  nullptr,                         0, 0x10, u"zdmBrightness"},
    {  139,  863, ItemTypeMake(1,  1,    1),  569, 1, nullptr,        nullptr,                  nullptr,                         0, 0x10, u"zdmContrast"},
    {  140,    0, ItemTypeMake(1,  1,    1),  570, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSaturation"},
    {  141,    0, ItemTypeMake(1,  1,    1),  571, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmColorBalanceR"},  // 140
    {  142,    0, ItemTypeMake(1,  1,    1),  572, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmColorBalanceG"},
    {  143,    0, ItemTypeMake(1,  1,    1),  573, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmColorBalanceB"},
    {  144,    0, ItemTypeMake(1, 16,    1),  574, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPlaneUseCMYKCyan"},
    {  145,    0, ItemTypeMake(1, 17,    1),  574, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPlaneUseCMYKMagenta"},
    {  146,    0, ItemTypeMake(1, 18,    1),  574, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPlaneUseCMYKYellow"},  // 145
    {  147,    0, ItemTypeMake(1, 19,    1),  574, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPlaneUseCMYKBlack"},
    {  148,    0, ItemTypeMake(1, 20,    1),  574, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPlaneUseCMYK4"},
    {  149,    0, ItemTypeMake(1, 21,    1),  574, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPlaneUseCMYK5"},
    {  150,    0, ItemTypeMake(1, 22,    1),  574, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPlaneUseCMYK6"},
    {  151,    0, ItemTypeMake(1, 23,    1),  574, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPlaneUseCMYK7"},  // 150
    {  152,    0, ItemTypeMake(1,  4,    1),  575, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmDstResolutionBoth"},
    {  153,    0, ItemTypeMake(1, 16,    2),  576, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmQualityFunc168Line"},
    {  154,    0, ItemTypeMake(1, 17,    2),  576, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmQualityFuncEcoColor"},
    {  155,    0, ItemTypeMake(1, 18,    2),  576, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmQualityFuncDitherED"},
    {  156,    0, ItemTypeMake(1, 19,    2),  576, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmQualityFunc3"},  // 155
    {  157,    0, ItemTypeMake(1, 20,    2),  576, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmQualityFunc4"},
    {  158,    0, ItemTypeMake(1, 21,    2),  576, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmQualityFunc5"},
    {  159,    0, ItemTypeMake(1, 22,    2),  576, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmQualityFuncPlainsys"},
    {  160,    0, ItemTypeMake(1, 23,    2),  576, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmQualityFuncTextQuality"},
    {  161,    0, ItemTypeMake(1, 24,    2),  576, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmQualityFuncJaggy"},  // 160
    {  162,    0, ItemTypeMake(1, 25,    2),  576, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmQualityFuncCMOST"},
    {  163,    0, ItemTypeMake(1, 26,    2),  576, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmQualityFuncColorRevision"},
    {  164,  843, ItemTypeMake(1, 27,    2),  576, 1, nullptr,        nullptr,                  nullptr,                         0, 0x10, u"zdmQualityFuncEnhanceBOLD"},
    {  165,  902, ItemTypeMake(1, 28,    2),  576, 1, nullptr,        nullptr,                  nullptr,                         0, 0x10, u"zdmQualityFuncDstResolutionBoth"},
    {  166,  186, ItemTypeMake(1, 29,    2),  576, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmQualityFuncTextBitmapSupport"},  // 165
    {  167,    0, ItemTypeMake(1, 30,    2),  576, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmQualityFuncTextBitmap"},
    {  168,    0, ItemTypeMake(1, 31,    2),  576, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmQualityFuncReducedToneLevel"},
    {  169,  102, ItemTypeMake(1,  4,    1),  578, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLanguageID"},
    {  170,  182, ItemTypeMake(1,  4,    1),  579, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmDspLanguageID"},
    {  171,  716, ItemTypeMake(1,  4,    1),  580, 1, nullptr,        nullptr,                  VM(zdmDspUnit),                  0, 0x00, u"zdmDspUnit"},  // 170
    {  172,  183, ItemTypeMake(1,  4,    1),  581, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLocaleID"},
    {  173,  583, ItemTypeMake(1,  4,    1),  582, 1, nullptr,        nullptr,                  VM(zdmExtPrintArea),             0, 0x00, u"zdmExtPrintArea"},
    {  174,  889, ItemTypeMake(1,  4,    1),  583, 1, nullptr,        nullptr,                  nullptr,                         0, 0x10, u"zdmImagePrint"},
    {  175,  890, ItemTypeMake(1,  4,    1),  584, 1, nullptr,        nullptr,                  nullptr,                         0, 0x10, u"zdmColorProcess"},
    {  176,  574, ItemTypeMake(1, 16,    1),  585, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmUseUserMacro"},  // 175
    {  177,  560, ItemTypeMake(1,  4,    1),  586, 1, nullptr,        nullptr,                  VM(zdmPrintMacro),               0, 0x00, u"zdmPrintMacro"},
    {  178,  569, ItemTypeMake(1,  4,    1),  587, 1, nullptr,        nullptr,                  VM(zdmBalanceMacro),             0, 0x00, u"zdmBalanceMacro"},
    {  179,  578, ItemTypeMake(1,  4,    1),  588, 1, nullptr,        nullptr,                  VM(zdmUserPrintMacro),           0, 0x10, u"zdmUserPrintMacro"},
    {  180,  878, ItemTypeMake(1,  4,    1),  589, 1, nullptr,        nullptr,                  VM(zdmTTFont),                   0, 0x10, u"zdmTTFont"},
    {  181,  851, ItemTypeMake(1,  4,    1),  590, 1, nullptr,        nullptr,                  VM(zdmResBorder),                0, 0x10, u"zdmResBorder"},  // 180
    {  182,  835, ItemTypeMake(1,  4,    1),  591, 1, nullptr,        nullptr,                  VM(zdmSmoothing),                0, 0x10, u"zdmSmoothing"},
    {  183,  540, ItemTypeMake(1, 16,    2),  592, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, u"zdmExtOutputDirection"},
    {  184,  541, ItemTypeMake(1, 17,    2),  592, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, u"zdmExtOutputOrderly"},
    {  185,    0, ItemTypeMake(1, 18,    2),  592, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmExtOutputPaperFace"},
    {  186,    0, ItemTypeMake(1, 19,    2),  592, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmExtOutputForceOut"},  // 185
    {  187,  546, ItemTypeMake(1, 20,    2),  592, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, u"zdmExtOutputWhitePaper"},
    {  188,    0, ItemTypeMake(1, 21,    2),  592, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmExtOutputReversal"},
    {  189,    0, ItemTypeMake(1, 22,    2),  592, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmExtOutputMirror"},
    {  190,    0, ItemTypeMake(1, 23,    2),  592, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmExtOutputAutoTrayChange"},
    {  191,    0, ItemTypeMake(1, 24,    2),  592, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmExtOutputJamRecovery"},  // 190
    {  192,  542, ItemTypeMake(1, 25,    2),  592, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, u"zdmExtOutputAplSort"},
    {  193,  545, ItemTypeMake(1, 26,    2),  592, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, u"zdmExtOutputEMFSpool"},
    {  194,  711, ItemTypeMake(1, 27,    2),  592, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmExtOutputPaperRotation"},
    {  195,    0, ItemTypeMake(1, 28,    2),  592, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmExtOutputShiftPrint"},
    {  196,    0, ItemTypeMake(1, 29,    2),  592, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmExtOutputprinterSide"},  // 195
    {  197,    0, ItemTypeMake(1, 30,    2),  592, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmExtOutputIndexRotation"},
    {  198,    0, ItemTypeMake(1, 31,    2),  592, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmExtOutputFaceDown"},
    {  199,    0, ItemTypeMake(1,  4,    1),  594, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmCosmeticLine"},
    {  200,  580, ItemTypeMake(1,  4,    1),  595, 1, nullptr,        nullptr,                  VM(zdmTonerSave),                0, 0x00, u"zdmTonerSave"},
    {  201,  550, ItemTypeMake(1,  4,    1),  596, 1, nullptr,        nullptr,                  VM(zdmEmulation),                0, 0x04, u"zdmEmulation"},  // 200
    {  202,  626, ItemTypeMake(1, 10,    9),  597, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmUserID"},
    {  203,  668, ItemTypeMake(1, 10,    9),  606, 1, u"PRINTLOG",    u"UserCode",              nullptr,                         0, 0x00, u"zdmUserCode"},
    {  204,    0, ItemTypeMake(1, 10,   17),  615, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOwnerName"},
    {  205,  797, ItemTypeMake(1, 10,   65),  632, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmMergeFileName"},
    {  206,    0, ItemTypeMake(1, 10,   17),  697, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmDocumentName"},  // 205
    {  207,  799, ItemTypeMake(1, 10,    9),  714, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmJOBPassword"},
    {  208,    0, ItemTypeMake(1, 10,    9),  723, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmStoredPassword"},
    {  209,  389, ItemTypeMake(1,  4,    1),  732, 2, nullptr,        u"PrnMethod",             VM(zdmPrnMethod),                0, 0x00, u"zdmPrnMethod"},
    {  210,   65, ItemTypeMake(1,  4,    1),  733, 1, nullptr,        nullptr,                  nullptr,                         1, 0x00, u"zdmTime"},
    {  211,  742, ItemTypeMake(1, 16,    2),  734, 2, nullptr,        u"ACT_SECUREPRINT",       nullptr,                         0, 0x00, u"zdmActionSecurity"},  // 210
    {  212,  730, ItemTypeMake(1, 17,    2),  734, 2, nullptr,        u"ACT_PROOFPRINT",        nullptr,                         0, 0x00, u"zdmActionProof"},
    {  213,  731, ItemTypeMake(1, 18,    2),  734, 2, nullptr,        u"ACT_LOCALSTORAGEPRINT", nullptr,                         0, 0x00, u"zdmActionStored"},
    {  214,    0, ItemTypeMake(1, 19,    2),  734, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmActionStoredPrn"},
    {  215,  729, ItemTypeMake(1, 20,    2),  734, 2, nullptr,        u"ACT_FILEMERGEPRINT",    nullptr,                         0, 0x00, u"zdmActionMarge"},
    {  216,  737, ItemTypeMake(1, 21,    2),  734, 2, nullptr,        u"ACT_REMOTEPRINT",       nullptr,                         0, 0x00, u"zdmActionRemote"},  // 215
    {  217,  733, ItemTypeMake(1, 22,    2),  734, 2, nullptr,        u"ACT_FORMOVERLAY",       nullptr,                         0, 0x00, u"zdmActionOverlay"},
    {  218,    0, ItemTypeMake(1, 23,    2),  734, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmActionPause"},
    {  219,    0, ItemTypeMake(1, 24,    2),  734, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmActionSave"},
    {  220,    0, ItemTypeMake(1, 25,    2),  734, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmActionPrintAndSave"},
    {  221,    0, ItemTypeMake(1, 26,    2),  734, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmAction10"},  // 220
    {  222,    0, ItemTypeMake(1, 27,    2),  734, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmAction11"},
    {  223,    0, ItemTypeMake(1, 28,    2),  734, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmAction12"},
    {  224,    0, ItemTypeMake(1, 29,    2),  734, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmAction13"},
    {  225,    0, ItemTypeMake(1, 30,    2),  734, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmAction14"},
    {  226,    0, ItemTypeMake(1, 31,    2),  734, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmAction15"},  // 225
    {  227, 1143, ItemTypeMake(1,  4,    1),  736, 1, nullptr,        nullptr,                  VM(zdmLoadShare),                0, 0x00, u"zdmLoadShare"},
    {  228,    0, ItemTypeMake(1,  4,    1),  737, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmRemotePrint"},
    {  229,    0, ItemTypeMake(1,  4,    1),  738, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmAddressType"},
    {  230,    0, ItemTypeMake(1,  5,    2),  740, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmAddrListSelectNo"},
    {  231,    0, ItemTypeMake(1, 10,   65),  742, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTelNo"},  // 230
    {  232,    0, ItemTypeMake(1,  4,    1),  807, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTelLine"},
    {  233,    0, ItemTypeMake(1,  5,    2),  808, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmZEPTVer"},
    {  234,   86, ItemTypeMake(1, 16,    1),  810, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmMachineTypeColor"},
    {  235,  124, ItemTypeMake(1, 17,    1),  810, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmMachineTypeFeed"},
    {  236,    0, ItemTypeMake(1, 18,    1),  810, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmMachineType2"},  // 235
    {  237,    0, ItemTypeMake(1, 19,    1),  810, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmMachineType3"},
    {  238,    0, ItemTypeMake(1, 20,    1),  810, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmMachineType4"},
    {  239,    0, ItemTypeMake(1, 21,    1),  810, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmMachineType5"},
    {  240,    0, ItemTypeMake(1, 22,    1),  810, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmMachineType6"},
    {  241,    0, ItemTypeMake(1, 23,    1),  810, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmMachineType7"},  // 240
    {  242,  125, ItemTypeMake(1,  4,    1),  811, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmDriverType"},
    {  243,   87, ItemTypeMake(1,  4,    1),  812, 2, nullptr,        u"APIUseFlag",            nullptr,                         0, 0x00, u"zdmAPIUseFlag"},
    {  244,  115, ItemTypeMake(1, 16,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmInOptionSupportDuplex"},
    {  245,    0, ItemTypeMake(1, 17,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmInOptionSupport1"},
    {  246,    0, ItemTypeMake(1, 18,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmInOptionSupport2Step"},  // 245
    {  247,    0, ItemTypeMake(1, 19,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmInOptionSupport3Step"},
    {  248,    0, ItemTypeMake(1, 20,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmInOptionSupportLCT1"},
    {  249,    0, ItemTypeMake(1, 21,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmInOptionSupportLCT2"},
    {  250,    0, ItemTypeMake(1, 22,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmInOptionSupportBank"},
    {  251,    0, ItemTypeMake(1, 23,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmInOptionSupportManual"},  // 250
    {  252,  119, ItemTypeMake(1, 24,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmInOptionSupportMulti"},
    {  253,  114, ItemTypeMake(1, 25,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmInOptionSupport1Step"},
    {  254,    0, ItemTypeMake(1, 26,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmInOptionSupportOption1"},
    {  255,    0, ItemTypeMake(1, 27,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmInOptionSupportOption2"},
    {  256,    0, ItemTypeMake(1, 28,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmInOptionSupportOption3"},  // 255
    {  257,    0, ItemTypeMake(1, 29,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmInOptionSupport13"},
    {  258,    0, ItemTypeMake(1, 30,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmInOptionSupport14"},
    {  259,    0, ItemTypeMake(1, 31,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmInOptionSupport15"},
    {  260,    0, ItemTypeMake(1, 32,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmInOptionSupportExSize1"},
    {  261,    0, ItemTypeMake(1, 33,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmInOptionSupportExSize2"},  // 260
    {  262,    0, ItemTypeMake(1, 34,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmInOptionSupportExSize3"},
    {  263,    0, ItemTypeMake(1, 35,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmInOptionSupportExSize4"},
    {  264,    0, ItemTypeMake(1, 36,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmInOptionSupportRoll"},
    {  265,    0, ItemTypeMake(1, 37,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmInOptionSupportCut"},
    {  266,    0, ItemTypeMake(1, 38,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmInOptionSupportSingle"},  // 265
    {  267,    0, ItemTypeMake(1, 39,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmInOptionSupport23"},
    {  268,    0, ItemTypeMake(1, 40,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmInOptionSupport24"},
    {  269,    0, ItemTypeMake(1, 41,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmInOptionSupport25"},
    {  270,    0, ItemTypeMake(1, 42,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmInOptionSupport26"},
    {  271,    0, ItemTypeMake(1, 43,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmInOptionSupport27"},  // 270
    {  272,    0, ItemTypeMake(1, 44,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmInOptionSupport28"},
    {  273,    0, ItemTypeMake(1, 45,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmInOptionSupport29"},
    {  274,    0, ItemTypeMake(1, 46,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmInOptionSupport30"},
    {  275,    0, ItemTypeMake(1, 47,    4),  816, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmInOptionSupport31"},
    {  276,    0, ItemTypeMake(1, 16,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOptionSupportSimple"},  // 275
    {  277,    0, ItemTypeMake(1, 17,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOptionSupportOutside"},
    {  278,    0, ItemTypeMake(1, 18,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOptionSupportMailbox1"},
    {  279,    0, ItemTypeMake(1, 19,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOptionSupportFin1000"},
    {  280,    0, ItemTypeMake(1, 20,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOptionSupportFin3000"},
    {  281,    0, ItemTypeMake(1, 21,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOptionSupport10Bin"},  // 280
    {  282,    0, ItemTypeMake(1, 22,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOptionSupport15Bin"},
    {  283,    0, ItemTypeMake(1, 23,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOptionSupport20Bin"},
    {  284,    0, ItemTypeMake(1, 24,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOptionSupport30Bin"},
    {  285,    0, ItemTypeMake(1, 25,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOptionSupport30BinR"},
    {  286,  116, ItemTypeMake(1, 26,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOptionSupportUpperBin"},  // 285
    {  287,  117, ItemTypeMake(1, 27,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOptionSupportMailbox2"},
    {  288,    0, ItemTypeMake(1, 28,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOptionSupportFin2000"},
    {  289,    0, ItemTypeMake(1, 29,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOptionSupportFinBF"},
    {  290,    0, ItemTypeMake(1, 30,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOptionSupport14"},
    {  291,    0, ItemTypeMake(1, 31,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOptionSupport15"},  // 290
    {  292,    0, ItemTypeMake(1, 32,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOptionSupportRemote"},
    {  293,    0, ItemTypeMake(1, 33,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOptionSupportCFUnit"},
    {  294,    0, ItemTypeMake(1, 34,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOptionSupportCFTray"},
    {  295,    0, ItemTypeMake(1, 35,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOptionSupportShiftTray"},
    {  296,    0, ItemTypeMake(1, 36,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOptionSupportTelLine4"},  // 295
    {  297,    0, ItemTypeMake(1, 37,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOptionSupportTelLine31"},
    {  298,    0, ItemTypeMake(1, 38,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOptionSupportTelLine32"},
    {  299,    0, ItemTypeMake(1, 39,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOptionSupportTelLine33"},
    {  300,  118, ItemTypeMake(1, 40,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOptionSupportHDD"},
    {  301,    0, ItemTypeMake(1, 41,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOptionSupportStaple"},  // 300
    {  302,    0, ItemTypeMake(1, 42,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOptionSupportPunch"},
    {  303,    0, ItemTypeMake(1, 43,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOptionSupportPunch2"},
    {  304,    0, ItemTypeMake(1, 44,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOptionSupportFin2000NA"},
    {  305,    0, ItemTypeMake(1, 45,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOptionSupportFin2000EU"},
    {  306,    0, ItemTypeMake(1, 46,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOptionSupportFin2000NE"},  // 305
    {  307,    0, ItemTypeMake(1, 47,    4),  820, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOptionSupportFin2000NoPunch"},
    {  308,    0, ItemTypeMake(1, 16,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption2SupportFin3000NA2"},
    {  309,    0, ItemTypeMake(1, 17,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption2SupportFin3000EU2"},
    {  310,    0, ItemTypeMake(1, 18,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption2SupportFin3000NA3"},
    {  311,    0, ItemTypeMake(1, 19,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption2SupportFin3000NoPunch"},  // 310
    {  312,    0, ItemTypeMake(1, 20,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption2SupportFinMF"},
    {  313,    0, ItemTypeMake(1, 21,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption2SupportFin50"},
    {  314,    0, ItemTypeMake(1, 22,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption2SupportFin100"},
    {  315,    0, ItemTypeMake(1, 23,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption2SupportCvrFeeder"},
    {  316,    0, ItemTypeMake(1, 24,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption2SupportFIN1NA"},  // 315
    {  317,    0, ItemTypeMake(1, 25,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption2SupportFIN1EU"},
    {  318,    0, ItemTypeMake(1, 26,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption2SupportFIN1NE"},
    {  319,    0, ItemTypeMake(1, 27,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption2SupportFIN1NoPunch"},
    {  320,    0, ItemTypeMake(1, 28,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption2SupportFIN2NA"},
    {  321,    0, ItemTypeMake(1, 29,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption2SupportFIN2EU"},  // 320
    {  322,    0, ItemTypeMake(1, 30,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption2SupportFIN2NE"},
    {  323,    0, ItemTypeMake(1, 31,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption2SupportFIN2NoPunch"},
    {  324,    0, ItemTypeMake(1, 32,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption2SupportFIN3NA"},
    {  325,    0, ItemTypeMake(1, 33,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption2SupportFIN3EU"},
    {  326,    0, ItemTypeMake(1, 34,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption2SupportFIN3NE"},  // 325
    {  327,    0, ItemTypeMake(1, 35,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption2SupportFIN3NoPunch"},
    {  328,    0, ItemTypeMake(1, 36,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption2SupportFIN4NA2"},
    {  329,    0, ItemTypeMake(1, 37,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption2SupportFIN4EU"},
    {  330,    0, ItemTypeMake(1, 38,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption2SupportFIN4NE"},
    {  331,    0, ItemTypeMake(1, 39,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption2SupportFIN4NoPunch"},  // 330
    {  332,    0, ItemTypeMake(1, 40,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption2SupportFin1Dom"},
    {  333,    0, ItemTypeMake(1, 41,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption2SupportFin2Dom"},
    {  334,    0, ItemTypeMake(1, 42,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption2SupportFin3Dom"},
    {  335,    0, ItemTypeMake(1, 43,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption2SupportFin4Dom"},
    {  336,    0, ItemTypeMake(1, 44,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption2SupportRedTonerUnit"},  // 335
    {  337,    0, ItemTypeMake(1, 45,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption2Support40Bin"},
    {  338,    0, ItemTypeMake(1, 46,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption2Support2Step"},
    {  339,    0, ItemTypeMake(1, 47,    4),  824, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption2SupportLCOT"},
    {  340, 1083, ItemTypeMake(1,  6,    4),  828, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPaperFreeSizeWidth"},
    {  341, 1076, ItemTypeMake(1,  6,    4),  832, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPaperFreeSizeLength"},  // 340
    {  342, 1093, ItemTypeMake(1,  5,    2),  836, 1, nullptr,        nullptr,                  VM(zdmMPInputTray),              0, 0x00, u"zdmPaperFreeSizeTray"},
    {  343, 1101, ItemTypeMake(1,  5,    2),  838, 1, nullptr,        nullptr,                  VM(zdmPaperFreeSizeOrient),      0, 0x00, u"zdmPaperFreeSizeOrient"},
    {  344,  131, ItemTypeMake(1,  6,    4),  840, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPrintFreeSizeWidth"},
    {  345,  132, ItemTypeMake(1,  6,    4),  844, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPrintFreeSizeLength"},
    {  346,  133, ItemTypeMake(1,  5,    2),  848, 1, nullptr,        nullptr,                  VM(zdmMPInputTray),              0, 0x00, u"zdmPrintFreeSizeTray"},  // 345
    {  347,  134, ItemTypeMake(1,  5,    2),  850, 1, nullptr,        nullptr,                  VM(zdmPaperFreeSizeOrient),      0, 0x00, u"zdmPrintFreeSizeOrient"},
    {  348,   99, ItemTypeMake(1,  6,    4),  852, 2, nullptr,        u"FrontFunc",             nullptr,                         0, 0x00, u"zdmFrontFunc"},
    {  349,  148, ItemTypeMake(1, 16,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHiddenFunc0"},
    {  350,  149, ItemTypeMake(1, 17,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHiddenFunc1"},
    {  351,  150, ItemTypeMake(1, 18,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHiddenFunc2"},  // 350
    {  352,  151, ItemTypeMake(1, 19,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHiddenFunc3"},
    {  353,  152, ItemTypeMake(1, 20,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHiddenFunc4"},
    {  354,  153, ItemTypeMake(1, 21,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHiddenFunc5"},
    {  355,  154, ItemTypeMake(1, 22,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHiddenFunc6"},
    {  356,  155, ItemTypeMake(1, 23,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHiddenFunc7"},  // 355
    {  357,  156, ItemTypeMake(1, 24,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHiddenFunc8"},
    {  358,  157, ItemTypeMake(1, 25,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHiddenFunc9"},
    {  359,  158, ItemTypeMake(1, 26,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHiddenFunc10"},
    {  360,  159, ItemTypeMake(1, 27,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHiddenFunc11"},
    {  361,  160, ItemTypeMake(1, 28,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHiddenFunc12"},  // 360
    {  362,  161, ItemTypeMake(1, 29,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHiddenFunc13"},
    {  363,  162, ItemTypeMake(1, 30,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHiddenFunc14"},
    {  364,  163, ItemTypeMake(1, 31,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHiddenFunc15"},
    {  365,  164, ItemTypeMake(1, 32,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHiddenFunc16"},
    {  366,  165, ItemTypeMake(1, 33,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHiddenFunc17"},  // 365
    {  367,  166, ItemTypeMake(1, 34,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHiddenFunc18"},
    {  368,  167, ItemTypeMake(1, 35,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHiddenFunc19"},
    {  369,  168, ItemTypeMake(1, 36,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHiddenFunc20"},
    {  370,  169, ItemTypeMake(1, 37,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHiddenFunc21"},
    {  371,  170, ItemTypeMake(1, 38,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHiddenFunc22"},  // 370
    {  372,  171, ItemTypeMake(1, 39,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHiddenFunc23"},
    {  373,  172, ItemTypeMake(1, 40,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHiddenFunc24"},
    {  374,  173, ItemTypeMake(1, 41,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHiddenFunc25"},
    {  375,  174, ItemTypeMake(1, 42,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHiddenFunc26"},
    {  376,  175, ItemTypeMake(1, 43,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHiddenFunc27"},  // 375
    {  377,  176, ItemTypeMake(1, 44,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHiddenFunc28"},
    {  378,  177, ItemTypeMake(1, 45,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHiddenFunc29"},
    {  379,  178, ItemTypeMake(1, 46,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHiddenFunc30"},
    {  380,  179, ItemTypeMake(1, 47,    4),  856, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHiddenFunc31"},
    {  381,    0, ItemTypeMake(1, 16,    2),  860, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmExtOutput2Optimum"},  // 380
    {  382,    0, ItemTypeMake(1, 17,    2),  860, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmExtOutput2PaperError"},
    {  383,  594, ItemTypeMake(1, 18,    2),  860, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmExtOutput2A4Fit"},
    {  384,    0, ItemTypeMake(1, 19,    2),  860, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmExtOutput23"},
    {  385,    0, ItemTypeMake(1, 20,    2),  860, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmExtOutput2DryTimer"},
    {  386, 1692, ItemTypeMake(1, 21,    2),  860, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmExtOutput2OrientationManualTray"},  // 385
    {  387,    0, ItemTypeMake(1, 22,    2),  860, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmExtOutput2ReverseCoverOutside"},
    {  388,    0, ItemTypeMake(1, 23,    2),  860, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, u"zdmExtOutput2SeparationSheet"},
    {  389,    0, ItemTypeMake(1, 24,    2),  860, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmExtOutput2WhitePaperSuppress"},
    {  390,    0, ItemTypeMake(1, 25,    2),  860, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmExtOutput29"},
    {  391,    0, ItemTypeMake(1, 26,    2),  860, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmExtOutput2PrePrinted"},  // 390
    {  392,    0, ItemTypeMake(1, 27,    2),  860, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmExtOutput2DuplexDryTimer"},
    {  393,    0, ItemTypeMake(1, 28,    2),  860, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmExtOutput2PaperFace"},
    {  394,    0, ItemTypeMake(1, 29,    2),  860, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmExtOutput2NearStandard"},
    {  395,    0, ItemTypeMake(1, 30,    2),  860, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmExtOutput214"},
    {  396,    0, ItemTypeMake(1, 31,    2),  860, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmExtOutput215"},  // 395
    {  397,    0, ItemTypeMake(1,  5,    2),  862, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmDryTimer"},
    {  398,    0, ItemTypeMake(1,  4,    1),  864, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPassMode"},
    {  399,    0, ItemTypeMake(1,  1,    1),  865, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmGammaC"},
    {  400,    0, ItemTypeMake(1,  1,    1),  866, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmGammaM"},
    {  401,    0, ItemTypeMake(1,  1,    1),  867, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmGammaY"},  // 400
    {  402,    0, ItemTypeMake(1,  1,    1),  868, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmGammaK"},
    {  403, 1696, ItemTypeMake(1,  1,    1),  869, 1, nullptr,        nullptr,                  VM(zdmOrientationManualTray),    0, 0x00, u"zdmOrientationManualTray"},
    {  404, 1044, ItemTypeMake(1,  2,    2),  870, 1, nullptr,        nullptr,                  VM(zdmCoverMediaType),           0, 0x04, u"zdmCoverMediaType"},
    {  405,    0, ItemTypeMake(1,  2,    2),  872, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmBackCoverMediaType"},
    {  406, 1065, ItemTypeMake(1,  2,    2),  874, 1, nullptr,        nullptr,                  VM(zdmCoverMediaType),           0, 0x04, u"zdmMPInputMediaType"},  // 405
    {  407,    0, ItemTypeMake(1,  2,    2),  876, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmChapterMediaType"},
    {  408,    0, ItemTypeMake(1,  2,    2),  878, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmReverseCoverInputTray"},
    {  409,    0, ItemTypeMake(1,  2,    2),  880, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmReverseCoverMediaType"},
    {  410,    0, ItemTypeMake(1,  2,    2),  882, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmReverseCoverType"},
    {  411,    0, ItemTypeMake(1,  2,    2),  884, 1, nullptr,        nullptr,                  nullptr,                         0, 0x04, u"zdmSeparationSheetCycle"},  // 410
    {  412,    0, ItemTypeMake(1, 16,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption3SupportFoldingUnit"},
    {  413,    0, ItemTypeMake(1, 17,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption3SupportPunch3"},
    {  414,    0, ItemTypeMake(1, 18,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption3SupportFront"},
    {  415,    0, ItemTypeMake(1, 19,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption3SupportBack"},
    {  416,    0, ItemTypeMake(1, 20,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption3SupportSingle"},  // 415
    {  417,    0, ItemTypeMake(1, 21,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption3SupportFoldingPunch"},
    {  418,    0, ItemTypeMake(1, 22,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption3SupportFoldingFan"},
    {  419,    0, ItemTypeMake(1, 23,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption3SupportFoldingFolder"},
    {  420,    0, ItemTypeMake(1, 24,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption3SupportSeparator"},
    {  421,    0, ItemTypeMake(1, 25,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption3Support9"},  // 420
    {  422,    0, ItemTypeMake(1, 26,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption3Support10"},
    {  423,    0, ItemTypeMake(1, 27,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption3Support11"},
    {  424,    0, ItemTypeMake(1, 28,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption3Support12"},
    {  425,    0, ItemTypeMake(1, 29,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption3Support13"},
    {  426,    0, ItemTypeMake(1, 30,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption3Support14"},  // 425
    {  427,    0, ItemTypeMake(1, 31,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption3Support15"},
    {  428,    0, ItemTypeMake(1, 32,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption3Support16"},
    {  429,    0, ItemTypeMake(1, 33,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption3Support17"},
    {  430,    0, ItemTypeMake(1, 34,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption3Support18"},
    {  431,    0, ItemTypeMake(1, 35,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption3Support19"},  // 430
    {  432,    0, ItemTypeMake(1, 36,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption3Support20"},
    {  433,    0, ItemTypeMake(1, 37,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption3Support21"},
    {  434,    0, ItemTypeMake(1, 38,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption3Support22"},
    {  435,    0, ItemTypeMake(1, 39,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption3Support23"},
    {  436,    0, ItemTypeMake(1, 40,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption3Support24"},  // 435
    {  437,    0, ItemTypeMake(1, 41,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption3Support25"},
    {  438,    0, ItemTypeMake(1, 42,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption3Support26"},
    {  439,    0, ItemTypeMake(1, 43,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption3Support27"},
    {  440,    0, ItemTypeMake(1, 44,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption3Support28"},
    {  441,    0, ItemTypeMake(1, 45,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption3Support29"},  // 440
    {  442,    0, ItemTypeMake(1, 46,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption3Support30"},
    {  443,    0, ItemTypeMake(1, 47,    4),  888, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption3Support31"},
    {  444,  903, ItemTypeMake(1,  4,    1),  892, 1, nullptr,        nullptr,                  VM(zdmHiddenDstResolutionBoth),  0, 0x10, u"zdmHiddenDstResolutionBoth"},
    {  445,    0, ItemTypeMake(1,  4,    1),  893, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSkipCount"},
    {  446,    0, ItemTypeMake(1,  4,    1),  894, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPrintSpeed"},  // 445
    {  447,  191, ItemTypeMake(1, 16,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden2Func0"},
    {  448,  192, ItemTypeMake(1, 17,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden2Func1"},
    {  449,  193, ItemTypeMake(1, 18,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden2Func2"},
    {  450,  194, ItemTypeMake(1, 19,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden2Func3"},
    {  451,  195, ItemTypeMake(1, 20,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden2Func4"},  // 450
    {  452,  196, ItemTypeMake(1, 21,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden2Func5"},
    {  453,  197, ItemTypeMake(1, 22,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden2Func6"},
    {  454,  198, ItemTypeMake(1, 23,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden2Func7"},
    {  455,  199, ItemTypeMake(1, 24,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden2Func8"},
    {  456,  200, ItemTypeMake(1, 25,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden2Func9"},  // 455
    {  457,  201, ItemTypeMake(1, 26,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden2Func10"},
    {  458,  202, ItemTypeMake(1, 27,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden2Func11"},
    {  459,  203, ItemTypeMake(1, 28,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden2Func12"},
    {  460,  204, ItemTypeMake(1, 29,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden2Func13"},
    {  461,  205, ItemTypeMake(1, 30,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden2Func14"},  // 460
    {  462,  206, ItemTypeMake(1, 31,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden2Func15"},
    {  463,  207, ItemTypeMake(1, 32,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden2Func16"},
    {  464,  208, ItemTypeMake(1, 33,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden2Func17"},
    {  465,  209, ItemTypeMake(1, 34,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden2Func18"},
    {  466,  210, ItemTypeMake(1, 35,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden2Func19"},  // 465
    {  467,  211, ItemTypeMake(1, 36,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden2Func20"},
    {  468,  212, ItemTypeMake(1, 37,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden2Func21"},
    {  469,  213, ItemTypeMake(1, 38,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden2Func22"},
    {  470,  214, ItemTypeMake(1, 39,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden2Func23"},
    {  471,  215, ItemTypeMake(1, 40,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden2Func24"},  // 470
    {  472,  216, ItemTypeMake(1, 41,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden2Func25"},
    {  473,  217, ItemTypeMake(1, 42,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden2Func26"},
    {  474,  218, ItemTypeMake(1, 43,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden2Func27"},
    {  475,  219, ItemTypeMake(1, 44,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden2Func28"},
    {  476,  220, ItemTypeMake(1, 45,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden2Func29"},  // 475
    {  477,  221, ItemTypeMake(1, 46,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden2Func30"},
    {  478,  222, ItemTypeMake(1, 47,    4),  896, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden2Func31"},
    {  479,    0, ItemTypeMake(1, 16,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption4Support0"},
    {  480,    0, ItemTypeMake(1, 17,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption4Support1"},
    {  481,    0, ItemTypeMake(1, 18,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption4Support2"},  // 480
    {  482,    0, ItemTypeMake(1, 19,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption4Support3"},
    {  483,    0, ItemTypeMake(1, 20,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption4Support4"},
    {  484,    0, ItemTypeMake(1, 21,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption4Support5"},
    {  485,    0, ItemTypeMake(1, 22,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption4Support6"},
    {  486,    0, ItemTypeMake(1, 23,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption4Support7"},  // 485
    {  487,    0, ItemTypeMake(1, 24,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption4Support8"},
    {  488,    0, ItemTypeMake(1, 25,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption4Support9"},
    {  489,    0, ItemTypeMake(1, 26,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption4Support10"},
    {  490,    0, ItemTypeMake(1, 27,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption4Support11"},
    {  491,    0, ItemTypeMake(1, 28,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption4Support12"},  // 490
    {  492,    0, ItemTypeMake(1, 29,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption4Support13"},
    {  493,    0, ItemTypeMake(1, 30,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption4Support14"},
    {  494,    0, ItemTypeMake(1, 31,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption4Support15"},
    {  495,    0, ItemTypeMake(1, 32,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption4Support16"},
    {  496,    0, ItemTypeMake(1, 33,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption4Support17"},  // 495
    {  497,    0, ItemTypeMake(1, 34,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption4Support18"},
    {  498,    0, ItemTypeMake(1, 35,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption4Support19"},
    {  499,    0, ItemTypeMake(1, 36,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption4Support20"},
    {  500,    0, ItemTypeMake(1, 37,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption4Support21"},
    {  501,    0, ItemTypeMake(1, 38,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption4Support22"},  // 500
    {  502,    0, ItemTypeMake(1, 39,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption4Support23"},
    {  503,    0, ItemTypeMake(1, 40,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption4Support24"},
    {  504,    0, ItemTypeMake(1, 41,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption4Support25"},
    {  505,    0, ItemTypeMake(1, 42,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption4Support26"},
    {  506,    0, ItemTypeMake(1, 43,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption4Support27"},  // 505
    {  507,    0, ItemTypeMake(1, 44,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption4Support28"},
    {  508,    0, ItemTypeMake(1, 45,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption4Support29"},
    {  509,    0, ItemTypeMake(1, 46,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption4Support30"},
    {  510,    0, ItemTypeMake(1, 47,    4),  900, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutOption4Support31"},
    {  511,    0, ItemTypeMake(1,  4,    1),  904, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFoldType"},  // 510
    {  512,    0, ItemTypeMake(1,  4,    1),  905, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmCopyProtectColor"},
    {  513,    0, ItemTypeMake(1,  4,    1),  906, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmCopyProtectDensity"},
    {  514,    0, ItemTypeMake(1, 16,    1),  907, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmCopyProtectFuncSelectSwitchPattern"},
    {  515,    0, ItemTypeMake(1, 17,    1),  907, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmCopyProtectFuncSelectCopyGuard"},
    {  516,    0, ItemTypeMake(1, 18,    1),  907, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmCopyProtectFuncSelectMaskPattern"},  // 515
    {  517,    0, ItemTypeMake(1, 19,    1),  907, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmCopyProtectFuncSelectOutline"},
    {  518,    0, ItemTypeMake(1, 20,    1),  907, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmCopyProtectFuncSelectWhiteBackground"},
    {  519,    0, ItemTypeMake(1, 21,    1),  907, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmCopyProtectFuncSelectRepeat"},
    {  520,    0, ItemTypeMake(1, 22,    1),  907, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmCopyProtectFuncSelectReverse"},
    {  521,    0, ItemTypeMake(1, 23,    1),  907, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmCopyProtectFuncSelect7"},  // 520
    {  522,    0, ItemTypeMake(1,  4,    1),  908, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmCopyProtectTileMask"},
    {  523,    0, ItemTypeMake(1,  4,    1),  909, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmCopyProtectPosi"},
    {  524,    0, ItemTypeMake(1, 10,   65),  910, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmCopyProtectChar"},
    {  525,    0, ItemTypeMake(1, 10,   32),  975, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmCopyProtectFontName"},
    {  526,    0, ItemTypeMake(1,  4,    1), 1007, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmCopyProtectFontStyle"},  // 525
    {  527,    0, ItemTypeMake(1,  5,    2), 1008, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmCopyProtectFontPoint"},
    {  528,    0, ItemTypeMake(1,  5,    2), 1010, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmCopyProtectAngle"},
    {  529,    0, ItemTypeMake(1,  5,    2), 1012, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmCopyProtectLinePitch"},
    {  530,    0, ItemTypeMake(1, 16,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFunc2SelectJobComplete"},
    {  531,    0, ItemTypeMake(1, 17,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFunc2SelectJobErr"},  // 530
    {  532,    0, ItemTypeMake(1, 18,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFunc2SelectResetPrinterPanel"},
    {  533,    0, ItemTypeMake(1, 19,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFunc2Select3"},
    {  534,    0, ItemTypeMake(1, 20,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFunc2Select4"},
    {  535,    0, ItemTypeMake(1, 21,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFunc2Select5"},
    {  536,    0, ItemTypeMake(1, 22,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFunc2Select6"},  // 535
    {  537,    0, ItemTypeMake(1, 23,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFunc2SelectEdgeCorner"},
    {  538,    0, ItemTypeMake(1, 24,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFunc2Select8"},
    {  539,    0, ItemTypeMake(1, 25,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFunc2SelectPageSeparation"},
    {  540,    0, ItemTypeMake(1, 26,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFunc2SelectTintBlockUI"},
    {  541,    0, ItemTypeMake(1, 27,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFunc2SelectUICtrlCopyGuard"},  // 540
    {  542,    0, ItemTypeMake(1, 28,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFunc2SelectUICtrlWaterMark"},
    {  543,    0, ItemTypeMake(1, 29,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFunc2SelectFolding"},
    {  544,    0, ItemTypeMake(1, 30,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFunc2SelectFoldingPunch"},
    {  545,    0, ItemTypeMake(1, 31,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFunc2SelectFoldingCorner"},
    {  546,    0, ItemTypeMake(1, 32,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFunc2Select16"},  // 545
    {  547,    0, ItemTypeMake(1, 33,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFunc2Select17"},
    {  548,    0, ItemTypeMake(1, 34,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFunc2Select18"},
    {  549,    0, ItemTypeMake(1, 35,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFunc2Select19"},
    {  550,    0, ItemTypeMake(1, 36,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFunc2Select20"},
    {  551,    0, ItemTypeMake(1, 37,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFunc2Select21"},  // 550
    {  552,    0, ItemTypeMake(1, 38,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFunc2Select22"},
    {  553,    0, ItemTypeMake(1, 39,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFunc2Select23"},
    {  554,    0, ItemTypeMake(1, 40,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFunc2Select24"},
    {  555,    0, ItemTypeMake(1, 41,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFunc2Select25"},
    {  556,    0, ItemTypeMake(1, 42,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFunc2Select26"},  // 555
    {  557,    0, ItemTypeMake(1, 43,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFunc2Select27"},
    {  558,    0, ItemTypeMake(1, 44,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFunc2Select28"},
    {  559,    0, ItemTypeMake(1, 45,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFunc2Select29"},
    {  560,    0, ItemTypeMake(1, 46,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFunc2Select30"},
    {  561,    0, ItemTypeMake(1, 47,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFunc2SelectPreviewFlag"},  // 560
    {  562,    0, ItemTypeMake(1, 16,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSupportFunc2SelectJobComplete"},
    {  563,    0, ItemTypeMake(1, 17,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSupportFunc2SelectJobErr"},
    {  564,    0, ItemTypeMake(1, 18,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSupportFunc2Select2"},
    {  565,    0, ItemTypeMake(1, 19,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSupportFunc2Select3"},
    {  566,    0, ItemTypeMake(1, 20,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSupportFunc2Select4"},  // 565
    {  567,    0, ItemTypeMake(1, 21,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSupportFunc2Select5"},
    {  568,    0, ItemTypeMake(1, 22,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSupportFunc2Select6"},
    {  569,    0, ItemTypeMake(1, 23,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSupportFunc2Select7"},
    {  570,    0, ItemTypeMake(1, 24,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSupportFunc2Select8"},
    {  571,    0, ItemTypeMake(1, 25,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSupportFunc2Select9"},  // 570
    {  572,    0, ItemTypeMake(1, 26,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSupportFunc2Select10"},
    {  573,    0, ItemTypeMake(1, 27,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSupportFunc2Select11"},
    {  574,    0, ItemTypeMake(1, 28,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSupportFunc2Select12"},
    {  575,    0, ItemTypeMake(1, 29,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSupportFunc2Select13"},
    {  576,    0, ItemTypeMake(1, 30,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSupportFunc2Select14"},  // 575
    {  577,    0, ItemTypeMake(1, 31,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSupportFunc2Select15"},
    {  578,    0, ItemTypeMake(1, 32,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSupportFunc2Select16"},
    {  579,    0, ItemTypeMake(1, 33,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSupportFunc2Select17"},
    {  580,    0, ItemTypeMake(1, 34,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSupportFunc2Select18"},
    {  581,    0, ItemTypeMake(1, 35,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSupportFunc2Select19"},  // 580
    {  582,    0, ItemTypeMake(1, 36,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSupportFunc2Select20"},
    {  583,    0, ItemTypeMake(1, 37,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSupportFunc2Select21"},
    {  584,    0, ItemTypeMake(1, 38,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSupportFunc2Select22"},
    {  585,    0, ItemTypeMake(1, 39,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSupportFunc2Select23"},
    {  586,    0, ItemTypeMake(1, 40,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSupportFunc2Select24"},  // 585
    {  587,    0, ItemTypeMake(1, 41,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSupportFunc2Select25"},
    {  588,    0, ItemTypeMake(1, 42,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSupportFunc2Select26"},
    {  589,    0, ItemTypeMake(1, 43,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSupportFunc2Select27"},
    {  590,    0, ItemTypeMake(1, 44,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSupportFunc2Select28"},
    {  591,    0, ItemTypeMake(1, 45,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSupportFunc2Select29"},  // 590
    {  592,    0, ItemTypeMake(1, 46,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSupportFunc2Select30"},
    {  593,    0, ItemTypeMake(1, 47,    4), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSupportFunc2Select31"},
    {  594,    0, ItemTypeMake(1,  6,    4), 1024, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPaperINCHLength"},
    {  595,    0, ItemTypeMake(1,  6,    4), 1028, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPaperINCHWidth"},
    {  596,  189, ItemTypeMake(1,  6,    4), 1032, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmDstPaperLengthMM"},  // 595
    {  597,  190, ItemTypeMake(1,  6,    4), 1036, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmDstPaperWidthMM"},
    {  598,    0, ItemTypeMake(1, 10,   21), 1040, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrackID"},
    {  599,    0, ItemTypeMake(1,  5,    2), 1062, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmDuplexDryTimer"},
    {  600,    0, ItemTypeMake(1,  4,    1), 1064, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmDitherEDType"},
    {  601,    0, ItemTypeMake(1,  4,    1), 1065, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPreviewPrint"},  // 600
    {  602,    0, ItemTypeMake(1,  5,    2), 1066, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmRotationMode"},
    {  603,    0, ItemTypeMake(1,  2,    2), 1068, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTonerSaveDensityType"},
    {  604,    0, ItemTypeMake(1,  4,    1), 1070, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTonerSaveDensityText"},
    {  605,    0, ItemTypeMake(1,  4,    1), 1071, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTonerSaveDensityLine"},
    {  606,    0, ItemTypeMake(1,  4,    1), 1072, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTonerSaveDensityImage"},  // 605
    {  607,    0, ItemTypeMake(1,  4,    1), 1073, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSharedPrnData"},
    {  608,    0, ItemTypeMake(1, 10,   17), 1074, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPausePrintFileName"},
    {  609,    0, ItemTypeMake(1, 10,   17), 1091, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSavePrintFileName"},
    {  610,    0, ItemTypeMake(1, 10,    9), 1108, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSavePrintPassword"},
    {  611,    0, ItemTypeMake(1,  5,    2), 1118, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPaperFitType"},  // 610
    {  612,    0, ItemTypeMake(1,  5,    2), 1120, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSpoolType"},
    {  613,    0, ItemTypeMake(1,  5,    2), 1122, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmAuthUserNameCharSet"},
    {  614,    0, ItemTypeMake(1,  5,    2), 1124, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmAuthPasswordCharSet"},
    {  615,  223, ItemTypeMake(1, 16,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden3Func0"},
    {  616,  224, ItemTypeMake(1, 17,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden3Func1"},  // 615
    {  617,  225, ItemTypeMake(1, 18,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden3Func2"},
    {  618,  226, ItemTypeMake(1, 19,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden3Func3"},
    {  619,  227, ItemTypeMake(1, 20,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden3Func4"},
    {  620,  228, ItemTypeMake(1, 21,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden3Func5"},
    {  621,  229, ItemTypeMake(1, 22,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden3Func6"},  // 620
    {  622,  230, ItemTypeMake(1, 23,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden3Func7"},
    {  623,  231, ItemTypeMake(1, 24,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden3Func8"},
    {  624,  232, ItemTypeMake(1, 25,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden3Func9"},
    {  625,  233, ItemTypeMake(1, 26,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden3Func10"},
    {  626,  234, ItemTypeMake(1, 27,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden3Func11"},  // 625
    {  627,  235, ItemTypeMake(1, 28,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden3Func12"},
    {  628,  236, ItemTypeMake(1, 29,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden3Func13"},
    {  629,  237, ItemTypeMake(1, 30,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden3Func14"},
    {  630,  238, ItemTypeMake(1, 31,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden3Func15"},
    {  631,  239, ItemTypeMake(1, 32,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden3Func16"},  // 630
    {  632,  240, ItemTypeMake(1, 33,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden3Func17"},
    {  633,  241, ItemTypeMake(1, 34,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden3Func18"},
    {  634,  242, ItemTypeMake(1, 35,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden3Func19"},
    {  635,  243, ItemTypeMake(1, 36,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden3Func20"},
    {  636,  244, ItemTypeMake(1, 37,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden3Func21"},  // 635
    {  637,  245, ItemTypeMake(1, 38,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden3Func22"},
    {  638,  246, ItemTypeMake(1, 39,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden3Func23"},
    {  639,  247, ItemTypeMake(1, 40,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden3Func24"},
    {  640,  248, ItemTypeMake(1, 41,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden3Func25"},
    {  641,  249, ItemTypeMake(1, 42,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden3Func26"},  // 640
    {  642,  250, ItemTypeMake(1, 43,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden3Func27"},
    {  643,  251, ItemTypeMake(1, 44,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden3Func28"},
    {  644,  252, ItemTypeMake(1, 45,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden3Func29"},
    {  645,  253, ItemTypeMake(1, 46,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden3Func30"},
    {  646,  254, ItemTypeMake(1, 47,    4), 1128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden3Func31"},  // 645
    {  647,    0, ItemTypeMake(1, 16,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden4Func0"},
    {  648,    0, ItemTypeMake(1, 17,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden4Func1"},
    {  649,    0, ItemTypeMake(1, 18,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden4Func2"},
    {  650,    0, ItemTypeMake(1, 19,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden4Func3"},
    {  651,    0, ItemTypeMake(1, 20,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden4Func4"},  // 650
    {  652,    0, ItemTypeMake(1, 21,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden4Func5"},
    {  653,    0, ItemTypeMake(1, 22,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden4Func6"},
    {  654,    0, ItemTypeMake(1, 23,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden4Func7"},
    {  655,    0, ItemTypeMake(1, 24,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden4Func8"},
    {  656,    0, ItemTypeMake(1, 25,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden4Func9"},  // 655
    {  657,    0, ItemTypeMake(1, 26,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden4Func10"},
    {  658,    0, ItemTypeMake(1, 27,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden4Func11"},
    {  659,    0, ItemTypeMake(1, 28,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden4Func12"},
    {  660,    0, ItemTypeMake(1, 29,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden4Func13"},
    {  661,    0, ItemTypeMake(1, 30,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden4Func14"},  // 660
    {  662,    0, ItemTypeMake(1, 31,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden4Func15"},
    {  663,    0, ItemTypeMake(1, 32,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden4Func16"},
    {  664,    0, ItemTypeMake(1, 33,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden4Func17"},
    {  665,    0, ItemTypeMake(1, 34,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden4Func18"},
    {  666,    0, ItemTypeMake(1, 35,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden4Func19"},  // 665
    {  667,    0, ItemTypeMake(1, 36,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden4Func20"},
    {  668,    0, ItemTypeMake(1, 37,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden4Func21"},
    {  669,    0, ItemTypeMake(1, 38,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden4Func22"},
    {  670,    0, ItemTypeMake(1, 39,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden4Func23"},
    {  671,    0, ItemTypeMake(1, 40,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden4Func24"},  // 670
    {  672,    0, ItemTypeMake(1, 41,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden4Func25"},
    {  673,    0, ItemTypeMake(1, 42,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden4Func26"},
    {  674,    0, ItemTypeMake(1, 43,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden4Func27"},
    {  675,    0, ItemTypeMake(1, 44,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden4Func28"},
    {  676,    0, ItemTypeMake(1, 45,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden4Func29"},  // 675
    {  677,    0, ItemTypeMake(1, 46,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden4Func30"},
    {  678,    0, ItemTypeMake(1, 47,    4), 1132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmHidden4Func31"},
    {  679,    0, ItemTypeMake(1,  5,    2), 1136, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmNupLayout"},
    {  680,    0, ItemTypeMake(1,  5,    2), 1138, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmBookLayout"},
    {  681,    0, ItemTypeMake(1,  6,    4), 1140, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmDiskSpace"},  // 680
    {  682,    0, ItemTypeMake(1, 10,    9), 1144, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPrintAndSavePassword"},
    {  683,    0, ItemTypeMake(1, 10,   17), 1153, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPrintAndSaveFileName"},
    {  684,    0, ItemTypeMake(1,  4,    1), 1170, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmDriverID"},
    {  685,    0, ItemTypeMake(1,  5,    2), 1172, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmIntPrint"},
    {  686,    0, ItemTypeMake(1,  5,    2), 1174, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmCharSet"},  // 685
    {  687,    0, ItemTypeMake(1,  4,    1), 1176, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmGroupMediaType"},
    {  688,    0, ItemTypeMake(1,  4,    1), 1177, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPrintMode"},
    {  689,    0, ItemTypeMake(1,  4,    1), 1178, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLockPrnMethod"},
    {  690,    0, ItemTypeMake(1,  4,    1), 1179, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmCornerPosi"},
    {  691,    0, ItemTypeMake(1,  2,    2), 1180, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmCreepMarginInside"},  // 690
    {  692,    0, ItemTypeMake(1,  2,    2), 1182, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmCreepMarginOutside"},
    {  693,    0, ItemTypeMake(1,  4,    1), 1184, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFoldingType"},
    {  694,    0, ItemTypeMake(1,  4,    1), 1185, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFoldingLongFanType"},
    {  695,    0, ItemTypeMake(1,  4,    1), 1186, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFoldingCustomType"},
    {  696,    0, ItemTypeMake(1,  4,    1), 1187, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFoldingProgramType"},  // 695
    {  697,   89, ItemTypeMake(1, 10,   16),  228, 1, nullptr,        nullptr,                  nullptr,                         5, 0x00, u"zdmIniFileName"},
    {  698,   90, ItemTypeMake(1, 10,   16),  244, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmiCDCVerStr"},
    {  699,   91, ItemTypeMake(1, 10,   16),  260, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmiZPJLVerStr"},
    {  700,    0, ItemTypeMake(1, 10,    8),  276, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmZcomMark"},
    {  701,    0, ItemTypeMake(1,  4,    1),  284, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmZcomVersion"},  // 700
    {  702,    0, ItemTypeMake(1, 10,   32),  285, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmZcomMember"},
    {  703,    0, ItemTypeMake(1, 10,   32),  317, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmZcomCaps"},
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
    {  915,  765, ItemTypeMake(3, 10,   33),   24, 0, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmFreeSizeName"},
    {  916,  759, ItemTypeMake(3,  6,    4),   60, 0, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmFreeSizeWidth"},  // 915
    {  917,  756, ItemTypeMake(3,  6,    4),   64, 0, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmFreeSizeLength"},
    {  918,  744, ItemTypeMake(3,  5,    2),   68, 0, nullptr,        nullptr,                  VM(zdmMPInputTray),              0, 0x00, u"wdmFreeSizeTray"},
    {  919,  752, ItemTypeMake(3,  5,    2),   70, 0, nullptr,        nullptr,                  VM(wdmFreeSizeOrient),           0, 0x00, u"wdmFreeSizeOrient"},
    {  920,    0, ItemTypeMake(3, 10,   33),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmSrcFreeSizeName"},
    {  921,    0, ItemTypeMake(3,  6,    4),  108, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmSrcFreeSizeWidth"},  // 920
    {  922,    0, ItemTypeMake(3,  6,    4),  112, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmSrcFreeSizeLength"},
    {  923,    0, ItemTypeMake(3,  5,    2),  116, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmSrcFreeSizeTray"},
    {  924,  146, ItemTypeMake(3,  5,    2),  118, 0, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmSrcFreeSizeOrient"},
    {  925,  699, ItemTypeMake(3, 10,   37),  120, 0, nullptr,        nullptr,                  nullptr,                         0, 0x04, u"wdmPresetName"},
    {  926,  706, ItemTypeMake(3, 10,  513),  157, 0, nullptr,        nullptr,                  nullptr,                         0, 0x04, u"wdmPresetComment"},  // 925
    {  927,  825, ItemTypeMake(3, 10,   33),  670, 0, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmUserSetName"},
    {  928, 1547, ItemTypeMake(3,  5,    2),  704, 0, nullptr,        nullptr,                  VM(wdmUserSetType),              0, 0x10, u"wdmUserSetType"},
    {  929,  915, ItemTypeMake(3, 10,   33),  706, 0, nullptr,        nullptr,                  nullptr,                         0, 0x40, u"wdmWmChar"},
    {  930,  948, ItemTypeMake(3, 10,  521),  739, 0, nullptr,        nullptr,                  nullptr,                         0, 0x40, u"wdmWmImage"},
    {  931,  913, ItemTypeMake(3, 10,   33), 1260, 0, nullptr,        nullptr,                  nullptr,                         0, 0x40, u"wdmWmCharName"},  // 930
    {  932,  946, ItemTypeMake(3, 10,   33), 1293, 0, nullptr,        nullptr,                  nullptr,                         0, 0x40, u"wdmWmImageName"},
    {  933,  917, ItemTypeMake(3,  5,    2), 1326, 0, nullptr,        nullptr,                  nullptr,                         0, 0x40, u"wdmWmFont"},
    {  934,    0, ItemTypeMake(3,  4,    1), 1328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWmNum"},
    {  935,  908, ItemTypeMake(3, 16,    1), 1329, 1, nullptr,        nullptr,                  nullptr,                         0, 0x40, u"wdmWmOpaque"},
    {  936,   72, ItemTypeMake(3,  4,    1), 1330, 1, nullptr,        nullptr,                  nullptr,                         0, 0x40, u"wdmWmUnit"},  // 935
    {  937,  925, ItemTypeMake(3,  4,    1), 1331, 1, nullptr,        nullptr,                  nullptr,                         0, 0x40, u"wdmWmDensity"},
    {  938,  921, ItemTypeMake(3,  4,    1), 1332, 1, nullptr,        nullptr,                  VM(wdmWmEffect),                 0, 0x40, u"wdmWmEffect"},
    {  939,  906, ItemTypeMake(3,  4,    1), 1333, 1, nullptr,        nullptr,                  VM(wdmWmPosi),                   0, 0x40, u"wdmWmPosi"},
    {  940,  907, ItemTypeMake(3, 22,    1), 1333, 1, nullptr,        nullptr,                  nullptr,                         0, 0x40, u"wdmWmPosiTile"},
    {  941,  909, ItemTypeMake(3,  4,    1), 1334, 1, nullptr,        nullptr,                  nullptr,                         0, 0x40, u"wdmWmPage"},  // 940
    {  942,   66, ItemTypeMake(3,  5,    2), 1336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x40, u"wdmWmStartPage"},
    {  943,   67, ItemTypeMake(3,  5,    2), 1338, 1, nullptr,        nullptr,                  nullptr,                         0, 0x40, u"wdmWmEndPage"},
    {  944,  931, ItemTypeMake(3,  5,    2), 1340, 1, nullptr,        nullptr,                  nullptr,                         0, 0x40, u"wdmWmAngle"},
    {  945,   71, ItemTypeMake(3, 10,   32), 1342, 1, nullptr,        nullptr,                  nullptr,                         0, 0x40, u"wdmWmFontName"},
    {  946,  928, ItemTypeMake(3,  5,    2), 1374, 1, nullptr,        nullptr,                  nullptr,                         0, 0x40, u"wdmWmFontPoint"},  // 945
    {  947,  923, ItemTypeMake(3,  4,    1), 1376, 1, nullptr,        nullptr,                  VM(wdmWmColor),                  0, 0x40, u"wdmWmColor"},
    {  948,   68, ItemTypeMake(3,  4,    1), 1377, 1, nullptr,        nullptr,                  nullptr,                         0, 0x40, u"wdmWmColorR"},
    {  949,   69, ItemTypeMake(3,  4,    1), 1378, 1, nullptr,        nullptr,                  nullptr,                         0, 0x40, u"wdmWmColorG"},
    {  950,   70, ItemTypeMake(3,  4,    1), 1379, 1, nullptr,        nullptr,                  nullptr,                         0, 0x40, u"wdmWmColorB"},
    {  951,  919, ItemTypeMake(3,  4,    1), 1380, 1, nullptr,        nullptr,                  VM(wdmWmFontStyle),              0, 0x40, u"wdmWmFontStyle"},  // 950
    {  952,  950, ItemTypeMake(3,  5,    2), 1382, 1, nullptr,        nullptr,                  nullptr,                         0, 0x40, u"wdmWmFontScale"},
    {  953,  128, ItemTypeMake(3, 10,  521), 1384, 2, nullptr,        u"OverlayDataPath",       nullptr,                         0, 0x00, u"wdmOvlPath"},
    {  954,  482, ItemTypeMake(3,  5,    2), 1906, 0, nullptr,        nullptr,                  VM(wdmNUPType),                  0, 0x00, u"wdmNUPType"},
    {  955,  488, ItemTypeMake(3,  4,    1), 1908, 0, nullptr,        nullptr,                  VM(wdmDuplexType),               0, 0x00, u"wdmDuplexType"},
    {  956,    0, ItemTypeMake(3,  4,    1), 1909, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmPunchType"},  // 955
    {  957,    0, ItemTypeMake(3,  5,    2), 1910, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmStapleType"},
    {  958,    0, ItemTypeMake(3,  4,    1), 1912, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmICMIntentText"},
    {  959,    0, ItemTypeMake(3,  4,    1), 1913, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmICMIntentLine"},
    {  960,    0, ItemTypeMake(3,  4,    1), 1914, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmICMIntentImage"},
    {  961,    0, ItemTypeMake(3,  4,    1), 1915, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmColorMatchingText"},  // 960
    {  962,    0, ItemTypeMake(3,  4,    1), 1916, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmColorMatchingLine"},
    {  963,    0, ItemTypeMake(3,  4,    1), 1917, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmColorMatchingImage"},
    {  964,    0, ItemTypeMake(3,  4,    1), 1918, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmColorModeText"},
    {  965,    0, ItemTypeMake(3,  4,    1), 1919, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmColorModeLine"},
    {  966,    0, ItemTypeMake(3,  4,    1), 1920, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmColorModeImage"},  // 965
    {  967,  136, ItemTypeMake(3,  5,    2), 1922, 0, nullptr,        nullptr,                  VM(wdmDitherTypeText),           0, 0x10, u"wdmDitherTypeText"},
    {  968,  137, ItemTypeMake(3,  5,    2), 1924, 0, nullptr,        nullptr,                  VM(wdmDitherTypeText),           0, 0x10, u"wdmDitherTypeLine"},
    {  969,  138, ItemTypeMake(3,  5,    2), 1926, 0, nullptr,        nullptr,                  VM(wdmDitherTypeText),           0, 0x10, u"wdmDitherTypeImage"},
    {  970,  139, ItemTypeMake(3,  1,    1), 1928, 0, nullptr,        nullptr,                  nullptr,                         0, 0x10, u"wdmBrightnessText"},
    {  971,  140, ItemTypeMake(3,  1,    1), 1929, 0, nullptr,        nullptr,                  nullptr,                         0, 0x10, u"wdmBrightnessLine"},  // 970
    {  972,  141, ItemTypeMake(3,  1,    1), 1930, 0, nullptr,        nullptr,                  nullptr,                         0, 0x10, u"wdmBrightnessImage"},
    {  973,  142, ItemTypeMake(3,  1,    1), 1931, 0, nullptr,        nullptr,                  nullptr,                         0, 0x10, u"wdmContrastText"},
    {  974,  143, ItemTypeMake(3,  1,    1), 1932, 0, nullptr,        nullptr,                  nullptr,                         0, 0x10, u"wdmContrastLine"},
    {  975,  144, ItemTypeMake(3,  1,    1), 1933, 0, nullptr,        nullptr,                  nullptr,                         0, 0x10, u"wdmContrastImage"},
    {  976,    0, ItemTypeMake(3,  1,    1), 1934, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmSaturationText"},  // 975
    {  977,    0, ItemTypeMake(3,  1,    1), 1935, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmSaturationLine"},
    {  978,    0, ItemTypeMake(3,  1,    1), 1936, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmSaturationImage"},
    {  979,    0, ItemTypeMake(3,  1,    1), 1937, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmColorBalanceRText"},
    {  980,    0, ItemTypeMake(3,  1,    1), 1938, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmColorBalanceRLine"},
    {  981,    0, ItemTypeMake(3,  1,    1), 1939, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmColorBalanceRImage"},  // 980
    {  982,    0, ItemTypeMake(3,  1,    1), 1940, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmColorBalanceGText"},
    {  983,    0, ItemTypeMake(3,  1,    1), 1941, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmColorBalanceGLine"},
    {  984,    0, ItemTypeMake(3,  1,    1), 1942, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmColorBalanceGImage"},
    {  985,    0, ItemTypeMake(3,  1,    1), 1943, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmColorBalanceBText"},
    {  986,    0, ItemTypeMake(3,  1,    1), 1944, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmColorBalanceBLine"},  // 985
    {  987,    0, ItemTypeMake(3,  1,    1), 1945, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmColorBalanceBImage"},
    {  988,  961, ItemTypeMake(3,  5,    2), 1946, 0, nullptr,        nullptr,                  nullptr,                         0, 0x04, u"wdmHFFont"},
    {  989,   93, ItemTypeMake(3,  4,    1), 1948, 0, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmUIStart"},
    {  990,    0, ItemTypeMake(3, 10,    9), 1949, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmDllLogCode"},
    {  991,    0, ItemTypeMake(3,  4,    1), 1958, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmColorProfilePath"},  // 990
    {  992,  110, ItemTypeMake(3,  4,    1), 1959, 0, nullptr,        nullptr,                  nullptr,                         6, 0x00, u"wdmLogFileName"},
    {  993,  111, ItemTypeMake(3,  4,    1), 1960, 0, nullptr,        nullptr,                  nullptr,                         7, 0x00, u"wdmDriverFileName"},
    {  994,    0, ItemTypeMake(3,  5,    2), 1962, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmChapterMax"},
    {  995,    0, ItemTypeMake(3,  5,    2), 1964, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmChapterTrayMax"},
    {  996,    0, ItemTypeMake(3,  5,    2), 1966, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmChapterNum"},  // 995
    {  997,    0, ItemTypeMake(3,  2,    2), 1968, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmChapterUseTray1"},
    {  998,    0, ItemTypeMake(3,  2,    2), 1970, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmChapterUseTray2"},
    {  999,    0, ItemTypeMake(3,  2,    2), 1972, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmChapterUseTray3"},
    { 1000,    0, ItemTypeMake(3,  5,    2), 1974, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmChapterTrayNum"},
    { 1001,    0, ItemTypeMake(3, 10,  513), 1976, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmChapterPage"},  // 1000
    { 1002,    0, ItemTypeMake(3,  4,    1), 2489, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmChapterKind"},
    { 1003,    0, ItemTypeMake(3,  2,    2), 2490, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmChapterTray"},
    { 1004,    0, ItemTypeMake(3,  4,    1), 2492, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmChapterPrint"},
    { 1005,    0, ItemTypeMake(3,  2,    2), 2494, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmChapterUseTray4"},
    { 1006,    0, ItemTypeMake(3,  2,    2), 2496, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmChapterUseTray5"},  // 1005
    { 1007,    0, ItemTypeMake(3,  2,    2), 2498, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmChapterUseTray6"},
    { 1008,    0, ItemTypeMake(3,  2,    2), 2500, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmChapterUseTray7"},
    { 1009,    0, ItemTypeMake(3,  2,    2), 2502, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmChapterUseTray8"},
    { 1010,  145, ItemTypeMake(3, 16,    1), 2504, 0, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCtrlWorkPrompt"},
    { 1011,    0, ItemTypeMake(3, 17,    1), 2504, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCtrlWork1"},  // 1010
    { 1012,    0, ItemTypeMake(3, 18,    1), 2504, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCtrlWork2"},
    { 1013,    0, ItemTypeMake(3, 19,    1), 2504, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCtrlWork3"},
    { 1014,    0, ItemTypeMake(3, 20,    1), 2504, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCtrlWork4"},
    { 1015,    0, ItemTypeMake(3, 21,    1), 2504, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCtrlWork5"},
    { 1016,    0, ItemTypeMake(3, 22,    1), 2504, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCtrlWork6"},  // 1015
    { 1017,    0, ItemTypeMake(3, 23,    1), 2504, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCtrlWork7"},
    { 1018,  130, ItemTypeMake(3,  5,    2), 2506, 0, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmBuiltInFunc"},
    { 1019,  135, ItemTypeMake(3,  4,    1), 2508, 0, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmInputFreeSizeType"},
    { 1020,    0, ItemTypeMake(3,  5,    2), 2510, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmConvertVersion"},
    { 1021,   92, ItemTypeMake(3,  4,    1), 2512, 0, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmPrintPostTrayNo"},  // 1020
    { 1022,    0, ItemTypeMake(3,  5,    2), 2514, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWmLinePitch"},
    { 1023,    0, ItemTypeMake(3,  4,    1), 2516, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWmTextPattern"},
    { 1024,    0, ItemTypeMake(3,  4,    1), 2517, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWmTilePattern"},
    { 1025,    0, ItemTypeMake(3,  4,    1), 2518, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWmTileColor"},
    { 1026,    0, ItemTypeMake(3,  4,    1), 2519, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWmTileColorR"},  // 1025
    { 1027,    0, ItemTypeMake(3,  4,    1), 2520, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWmTileColorG"},
    { 1028,    0, ItemTypeMake(3,  4,    1), 2521, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWmTileColorB"},
    { 1029,    0, ItemTypeMake(3,  4,    1), 2522, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWmTileDensity"},
    { 1030,    0, ItemTypeMake(3,  4,    1), 2523, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWmTileMask"},
    { 1031,    0, ItemTypeMake(3,  4,    1), 2524, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWmTileRotate"},  // 1030
    { 1032,    0, ItemTypeMake(3,  4,    1), 2525, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWmSecretPattern"},
    { 1033,    0, ItemTypeMake(3, 16,    2), 2526, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmQualityFuncText0"},
    { 1034,    0, ItemTypeMake(3, 17,    2), 2526, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmQualityFuncText1"},
    { 1035,    0, ItemTypeMake(3, 18,    2), 2526, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmQualityFuncText2"},
    { 1036,    0, ItemTypeMake(3, 19,    2), 2526, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmQualityFuncText3"},  // 1035
    { 1037,    0, ItemTypeMake(3, 20,    2), 2526, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmQualityFuncText4"},
    { 1038,    0, ItemTypeMake(3, 21,    2), 2526, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmQualityFuncText5"},
    { 1039,    0, ItemTypeMake(3, 22,    2), 2526, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmQualityFuncText6"},
    { 1040,    0, ItemTypeMake(3, 23,    2), 2526, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmQualityFuncText7"},
    { 1041,    0, ItemTypeMake(3, 24,    2), 2526, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmQualityFuncText8"},  // 1040
    { 1042,    0, ItemTypeMake(3, 25,    2), 2526, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmQualityFuncText9"},
    { 1043,    0, ItemTypeMake(3, 26,    2), 2526, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmQualityFuncTextColorRevision"},
    { 1044,    0, ItemTypeMake(3, 27,    2), 2526, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmQualityFuncText11"},
    { 1045,    0, ItemTypeMake(3, 28,    2), 2526, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmQualityFuncText12"},
    { 1046,    0, ItemTypeMake(3, 29,    2), 2526, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmQualityFuncText13"},  // 1045
    { 1047,    0, ItemTypeMake(3, 30,    2), 2526, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmQualityFuncText14"},
    { 1048,    0, ItemTypeMake(3, 31,    2), 2526, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmQualityFuncText15"},
    { 1049,    0, ItemTypeMake(3, 16,    2), 2528, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmQualityFuncLine0"},
    { 1050,    0, ItemTypeMake(3, 17,    2), 2528, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmQualityFuncLine1"},
    { 1051,    0, ItemTypeMake(3, 18,    2), 2528, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmQualityFuncLine2"},  // 1050
    { 1052,    0, ItemTypeMake(3, 19,    2), 2528, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmQualityFuncLine3"},
    { 1053,    0, ItemTypeMake(3, 20,    2), 2528, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmQualityFuncLine4"},
    { 1054,    0, ItemTypeMake(3, 21,    2), 2528, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmQualityFuncLine5"},
    { 1055,    0, ItemTypeMake(3, 22,    2), 2528, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmQualityFuncLine6"},
    { 1056,    0, ItemTypeMake(3, 23,    2), 2528, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmQualityFuncLine7"},  // 1055
    { 1057,    0, ItemTypeMake(3, 24,    2), 2528, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmQualityFuncLine8"},
    { 1058,    0, ItemTypeMake(3, 25,    2), 2528, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmQualityFuncLine9"},
    { 1059,    0, ItemTypeMake(3, 26,    2), 2528, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmQualityFuncLineColorRevision"},
    { 1060,    0, ItemTypeMake(3, 27,    2), 2528, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmQualityFuncLine11"},
    { 1061,    0, ItemTypeMake(3, 28,    2), 2528, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmQualityFuncLine12"},  // 1060
    { 1062,    0, ItemTypeMake(3, 29,    2), 2528, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmQualityFuncLine13"},
    { 1063,    0, ItemTypeMake(3, 30,    2), 2528, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmQualityFuncLine14"},
    { 1064,    0, ItemTypeMake(3, 31,    2), 2528, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmQualityFuncLine15"},
    { 1065,    0, ItemTypeMake(3, 16,    2), 2530, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmQualityFuncImage0"},
    { 1066,    0, ItemTypeMake(3, 17,    2), 2530, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmQualityFuncImage1"},  // 1065
    { 1067,    0, ItemTypeMake(3, 18,    2), 2530, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmQualityFuncImage2"},
    { 1068,    0, ItemTypeMake(3, 19,    2), 2530, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmQualityFuncImage3"},
    { 1069,    0, ItemTypeMake(3, 20,    2), 2530, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmQualityFuncImage4"},
    { 1070,    0, ItemTypeMake(3, 21,    2), 2530, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmQualityFuncImage5"},
    { 1071,    0, ItemTypeMake(3, 22,    2), 2530, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmQualityFuncImage6"},  // 1070
    { 1072,    0, ItemTypeMake(3, 23,    2), 2530, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmQualityFuncImage7"},
    { 1073,    0, ItemTypeMake(3, 24,    2), 2530, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmQualityFuncImage8"},
    { 1074,    0, ItemTypeMake(3, 25,    2), 2530, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmQualityFuncImage9"},
    { 1075,    0, ItemTypeMake(3, 26,    2), 2530, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmQualityFuncImageColorRevision"},
    { 1076,    0, ItemTypeMake(3, 27,    2), 2530, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmQualityFuncImage11"},  // 1075
    { 1077,    0, ItemTypeMake(3, 28,    2), 2530, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmQualityFuncImage12"},
    { 1078,    0, ItemTypeMake(3, 29,    2), 2530, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmQualityFuncImage13"},
    { 1079,    0, ItemTypeMake(3, 30,    2), 2530, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmQualityFuncImage14"},
    { 1080,    0, ItemTypeMake(3, 31,    2), 2530, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmQualityFuncImage15"},
    { 1081,    0, ItemTypeMake(3, 16,    2), 2532, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWMPrinterStamp2PlanePrint"},  // 1080
    { 1082,    0, ItemTypeMake(3, 17,    2), 2532, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWMPrinterStamp1"},
    { 1083,    0, ItemTypeMake(3, 18,    2), 2532, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWMPrinterStamp2"},
    { 1084,    0, ItemTypeMake(3, 19,    2), 2532, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWMPrinterStamp3"},
    { 1085,    0, ItemTypeMake(3, 20,    2), 2532, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWMPrinterStamp4"},
    { 1086,    0, ItemTypeMake(3, 21,    2), 2532, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWMPrinterStamp5"},  // 1085
    { 1087,    0, ItemTypeMake(3, 22,    2), 2532, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWMPrinterStamp6"},
    { 1088,    0, ItemTypeMake(3, 23,    2), 2532, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWMPrinterStamp7"},
    { 1089,    0, ItemTypeMake(3, 24,    2), 2532, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWMPrinterStamp8"},
    { 1090,    0, ItemTypeMake(3, 25,    2), 2532, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWMPrinterStamp9"},
    { 1091,    0, ItemTypeMake(3, 26,    2), 2532, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWMPrinterStamp10"},  // 1090
    { 1092,    0, ItemTypeMake(3, 27,    2), 2532, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWMPrinterStamp11"},
    { 1093,    0, ItemTypeMake(3, 28,    2), 2532, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWMPrinterStamp12"},
    { 1094,    0, ItemTypeMake(3, 29,    2), 2532, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWMPrinterStamp13"},
    { 1095,    0, ItemTypeMake(3, 30,    2), 2532, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWMPrinterStamp14"},
    { 1096,    0, ItemTypeMake(3, 31,    2), 2532, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWMPrinterStamp15"},  // 1095
    { 1097,    0, ItemTypeMake(3,  4,    1), 2534, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmFoldType"},
    { 1098,    0, ItemTypeMake(3, 16,    1), 2535, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWMFuncSelectOrder"},
    { 1099,    0, ItemTypeMake(3, 17,    1), 2535, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWMFuncSelect1"},
    { 1100,    0, ItemTypeMake(3, 18,    1), 2535, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWMFuncSelect2"},
    { 1101,    0, ItemTypeMake(3, 19,    1), 2535, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWMFuncSelect3"},  // 1100
    { 1102,    0, ItemTypeMake(3, 20,    1), 2535, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWMFuncSelect4"},
    { 1103,    0, ItemTypeMake(3, 21,    1), 2535, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWMFuncSelect5"},
    { 1104,    0, ItemTypeMake(3, 22,    1), 2535, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWMFuncSelect6"},
    { 1105,    0, ItemTypeMake(3, 23,    1), 2535, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWMFuncSelect7"},
    { 1106,    0, ItemTypeMake(3,  4,    1), 2536, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmSpoolDirectoryAll"},  // 1105
    { 1107,    0, ItemTypeMake(3,  4,    1), 2537, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCopyProtectColorR"},
    { 1108,    0, ItemTypeMake(3,  4,    1), 2538, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCopyProtectColorG"},
    { 1109,    0, ItemTypeMake(3,  4,    1), 2539, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCopyProtectColorB"},
    { 1110,    0, ItemTypeMake(3,  4,    1), 2540, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCopyProtectTileMask"},
    { 1111,    0, ItemTypeMake(3,  5,    2), 2542, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCopyProtectFont"},  // 1110
    { 1112,    0, ItemTypeMake(3, 10,  129), 2544, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmAuthenticationUserName"},
    { 1113,    0, ItemTypeMake(3, 10,  193), 2673, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmAuthenticationPassword"},
    { 1114,    0, ItemTypeMake(3, 10,   33), 2866, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmAuthenticationNetworkKey"},
    { 1115,    0, ItemTypeMake(3, 10,  193), 2899, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmChkAuthenticationPassword"},
    { 1116,    0, ItemTypeMake(3, 10,   33), 3092, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmChkAuthenticationNetworkKey"},  // 1115
    { 1117,    0, ItemTypeMake(3,  4,    1), 3125, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmDspUnit"},
    { 1118,    0, ItemTypeMake(3,  6,    4), 3128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmFreeSize1Width"},
    { 1119,    0, ItemTypeMake(3,  6,    4), 3132, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmFreeSize1Length"},
    { 1120,    0, ItemTypeMake(3,  5,    2), 3136, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmFreeSize1Tray"},
    { 1121,    0, ItemTypeMake(3,  5,    2), 3138, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmFreeSize1Orient"},  // 1120
    { 1122,    0, ItemTypeMake(3,  6,    4), 3140, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmFreeSize2Width"},
    { 1123,    0, ItemTypeMake(3,  6,    4), 3144, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmFreeSize2Length"},
    { 1124,    0, ItemTypeMake(3,  5,    2), 3148, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmFreeSize2Tray"},
    { 1125,    0, ItemTypeMake(3,  5,    2), 3150, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmFreeSize2Orient"},
    { 1126,    0, ItemTypeMake(3,  6,    4), 3152, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmFreeSize3Width"},  // 1125
    { 1127,    0, ItemTypeMake(3,  6,    4), 3156, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmFreeSize3Length"},
    { 1128,    0, ItemTypeMake(3,  5,    2), 3160, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmFreeSize3Tray"},
    { 1129,    0, ItemTypeMake(3,  5,    2), 3162, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmFreeSize3Orient"},
    { 1130,    0, ItemTypeMake(3,  6,    4), 3164, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmFreeSize4Width"},
    { 1131,    0, ItemTypeMake(3,  6,    4), 3168, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmFreeSize4Length"},  // 1130
    { 1132,    0, ItemTypeMake(3,  5,    2), 3172, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmFreeSize4Tray"},
    { 1133,    0, ItemTypeMake(3,  5,    2), 3174, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmFreeSize4Orient"},
    { 1134,    0, ItemTypeMake(3,  6,    4), 3176, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmFreeSize5Width"},
    { 1135,    0, ItemTypeMake(3,  6,    4), 3180, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmFreeSize5Length"},
    { 1136,    0, ItemTypeMake(3,  5,    2), 3184, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmFreeSize5Tray"},  // 1135
    { 1137,    0, ItemTypeMake(3,  5,    2), 3186, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmFreeSize5Orient"},
    { 1138,    0, ItemTypeMake(3,  6,    4), 3188, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmFreeSize6Width"},
    { 1139,    0, ItemTypeMake(3,  6,    4), 3192, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmFreeSize6Length"},
    { 1140,    0, ItemTypeMake(3,  5,    2), 3196, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmFreeSize6Tray"},
    { 1141,    0, ItemTypeMake(3,  5,    2), 3198, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmFreeSize6Orient"},  // 1140
    { 1142,    0, ItemTypeMake(3,  6,    4), 3200, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmFreeSize7Width"},
    { 1143,    0, ItemTypeMake(3,  6,    4), 3204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmFreeSize7Length"},
    { 1144,    0, ItemTypeMake(3,  5,    2), 3208, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmFreeSize7Tray"},
    { 1145,    0, ItemTypeMake(3,  5,    2), 3210, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmFreeSize7Orient"},
    { 1146,    0, ItemTypeMake(3,  6,    4), 3212, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmFreeSize8Width"},  // 1145
    { 1147,    0, ItemTypeMake(3,  6,    4), 3216, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmFreeSize8Length"},
    { 1148,    0, ItemTypeMake(3,  5,    2), 3220, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmFreeSize8Tray"},
    { 1149,    0, ItemTypeMake(3,  5,    2), 3222, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmFreeSize8Orient"},
    { 1150,    0, ItemTypeMake(3,  6,    4), 3224, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmFreeSize9Width"},
    { 1151,    0, ItemTypeMake(3,  6,    4), 3228, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmFreeSize9Length"},  // 1150
    { 1152,    0, ItemTypeMake(3,  5,    2), 3232, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmFreeSize9Tray"},
    { 1153,    0, ItemTypeMake(3,  5,    2), 3234, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmFreeSize9Orient"},
    { 1154,    0, ItemTypeMake(3,  6,    4), 3236, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmFreeSize10Width"},
    { 1155,    0, ItemTypeMake(3,  6,    4), 3240, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmFreeSize10Length"},
    { 1156,    0, ItemTypeMake(3,  5,    2), 3244, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmFreeSize10Tray"},  // 1155
    { 1157,    0, ItemTypeMake(3,  5,    2), 3246, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmFreeSize10Orient"},
    { 1158,    0, ItemTypeMake(3,  2,    2), 3248, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmTonerSaveDensityType"},
    { 1159,    0, ItemTypeMake(3,  4,    1), 3250, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmImageFormJob"},
    { 1160,    0, ItemTypeMake(3,  5,    2), 3252, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmImageFormNumber"},
    { 1161,    0, ItemTypeMake(3, 10,   65), 3254, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmImageFormName"},  // 1160
    { 1162,    0, ItemTypeMake(3,  5,    2), 3320, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmImageFormOrient"},
    { 1163,    0, ItemTypeMake(3,  5,    2), 3322, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmPaperFreeSizeOrient2"},
    { 1164,    0, ItemTypeMake(3,  5,    2), 3324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmPaperFreeSizeOrient3"},
    { 1165,    0, ItemTypeMake(3,  5,    2), 3326, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmPrintFreeSizeOrient2"},
    { 1166,    0, ItemTypeMake(3,  5,    2), 3328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmPrintFreeSizeOrient3"},  // 1165
    { 1167,    0, ItemTypeMake(3,  5,    2), 3330, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmFreeSizeOrient2"},
    { 1168,    0, ItemTypeMake(3,  5,    2), 3332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmFreeSizeOrient3"},
    { 1169,    0, ItemTypeMake(3,  6,    4), 3336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmSpecial1"},
    { 1170,    0, ItemTypeMake(3,  6,    4), 3340, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmSpecial2"},
    { 1171,    0, ItemTypeMake(3,  6,    4), 3344, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmSpecial3"},  // 1170
    { 1172,    0, ItemTypeMake(3,  6,    4), 3348, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmSpecial4"},
    { 1173,    0, ItemTypeMake(3,  6,    4), 3352, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmSpecial5"},
    { 1174,    0, ItemTypeMake(3,  6,    4), 3356, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmSpecial6"},
    { 1175,    0, ItemTypeMake(3,  6,    4), 3360, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmSpecial7"},
    { 1176,    0, ItemTypeMake(3,  6,    4), 3364, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmSpecial8"},  // 1175
    { 1177,    0, ItemTypeMake(3,  6,    4), 3368, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmSpecial9"},
    { 1178,    0, ItemTypeMake(3,  6,    4), 3372, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmSpecial10"},
    { 1179,    0, ItemTypeMake(3,  6,    4), 3376, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmSpecial11"},
    { 1180,    0, ItemTypeMake(3,  6,    4), 3380, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmSpecial12"},
    { 1181,    0, ItemTypeMake(3,  6,    4), 3384, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmSpecial13"},  // 1180
    { 1182,    0, ItemTypeMake(3,  6,    4), 3388, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmSpecial14"},
    { 1183,    0, ItemTypeMake(3,  6,    4), 3392, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmSpecial15"},
    { 1184,    0, ItemTypeMake(3,  6,    4), 3396, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmSpecial16"},
    { 1185,    0, ItemTypeMake(3, 16,    1), 3400, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmSpecial1Func0"},
    { 1186,    0, ItemTypeMake(3, 17,    1), 3400, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmSpecial1Func1"},  // 1185
    { 1187,    0, ItemTypeMake(3, 18,    1), 3400, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmSpecial1Func2"},
    { 1188,    0, ItemTypeMake(3, 19,    1), 3400, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmSpecial1Func3"},
    { 1189,    0, ItemTypeMake(3, 20,    1), 3400, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmSpecial1Func4"},
    { 1190,    0, ItemTypeMake(3, 21,    1), 3400, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmSpecial1Func5"},
    { 1191,    0, ItemTypeMake(3, 22,    1), 3400, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmSpecial1Func6"},  // 1190
    { 1192,    0, ItemTypeMake(3, 23,    1), 3400, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmSpecial1Func7"},
    { 1193,    0, ItemTypeMake(3, 16,    1), 3401, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmSpecial2Func0"},
    { 1194,    0, ItemTypeMake(3, 17,    1), 3401, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmSpecial2Func1"},
    { 1195,    0, ItemTypeMake(3, 18,    1), 3401, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmSpecial2Func2"},
    { 1196,    0, ItemTypeMake(3, 19,    1), 3401, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmSpecial2Func3"},  // 1195
    { 1197,    0, ItemTypeMake(3, 20,    1), 3401, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmSpecial2Func4"},
    { 1198,    0, ItemTypeMake(3, 21,    1), 3401, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmSpecial2Func5"},
    { 1199,    0, ItemTypeMake(3, 22,    1), 3401, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmSpecial2Func6"},
    { 1200,    0, ItemTypeMake(3, 23,    1), 3401, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmSpecial2Func7"},
    { 1201,    0, ItemTypeMake(3,  6,    4), 3404, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmLock000Info"},  // 1200
    { 1202,    0, ItemTypeMake(3,  6,    4), 3408, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmLock001Info"},
    { 1203,    0, ItemTypeMake(3,  6,    4), 3412, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmLock002Info"},
    { 1204,    0, ItemTypeMake(3,  6,    4), 3416, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmLock003Info"},
    { 1205,    0, ItemTypeMake(3,  6,    4), 3420, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmLock004Info"},
    { 1206,    0, ItemTypeMake(3,  6,    4), 3424, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmLock005Info"},  // 1205
    { 1207,    0, ItemTypeMake(3,  6,    4), 3428, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmLock006Info"},
    { 1208,    0, ItemTypeMake(3,  6,    4), 3432, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmLock007Info"},
    { 1209,    0, ItemTypeMake(3,  6,    4), 3436, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmLock008Info"},
    { 1210,    0, ItemTypeMake(3,  6,    4), 3440, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmLock009Info"},
    { 1211,    0, ItemTypeMake(3,  6,    4), 3444, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmLock010Info"},  // 1210
    { 1212,    0, ItemTypeMake(3,  6,    4), 3448, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmLock011Info"},
    { 1213,    0, ItemTypeMake(3,  6,    4), 3452, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmLock012Info"},
    { 1214,    0, ItemTypeMake(3,  6,    4), 3456, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmLock013Info"},
    { 1215,    0, ItemTypeMake(3,  6,    4), 3460, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmLock014Info"},
    { 1216,    0, ItemTypeMake(3,  6,    4), 3464, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmLock015Info"},  // 1215
    { 1217,    0, ItemTypeMake(3,  4,    1), 3468, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmModelType"},
    { 1218,    0, ItemTypeMake(3, 16,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWorkFuncValidDefaultStamp"},
    { 1219,    0, ItemTypeMake(3, 17,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWorkFunc1"},
    { 1220,    0, ItemTypeMake(3, 18,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWorkFunc2"},
    { 1221,    0, ItemTypeMake(3, 19,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWorkFunc3"},  // 1220
    { 1222,    0, ItemTypeMake(3, 20,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWorkFunc4"},
    { 1223,    0, ItemTypeMake(3, 21,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWorkFunc5"},
    { 1224,    0, ItemTypeMake(3, 22,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWorkFunc6"},
    { 1225,    0, ItemTypeMake(3, 23,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWorkFunc7"},
    { 1226,    0, ItemTypeMake(3, 24,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWorkFunc8"},  // 1225
    { 1227,    0, ItemTypeMake(3, 25,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWorkFunc9"},
    { 1228,    0, ItemTypeMake(3, 26,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWorkFunc10"},
    { 1229,    0, ItemTypeMake(3, 27,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWorkFunc11"},
    { 1230,    0, ItemTypeMake(3, 28,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWorkFunc12"},
    { 1231,    0, ItemTypeMake(3, 29,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWorkFunc13"},  // 1230
    { 1232,    0, ItemTypeMake(3, 30,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWorkFunc14"},
    { 1233,    0, ItemTypeMake(3, 31,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWorkFunc15"},
    { 1234,    0, ItemTypeMake(3, 32,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWorkFunc16"},
    { 1235,    0, ItemTypeMake(3, 33,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWorkFunc17"},
    { 1236,    0, ItemTypeMake(3, 34,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWorkFunc18"},  // 1235
    { 1237,    0, ItemTypeMake(3, 35,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWorkFunc19"},
    { 1238,    0, ItemTypeMake(3, 36,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWorkFunc20"},
    { 1239,    0, ItemTypeMake(3, 37,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWorkFunc21"},
    { 1240,    0, ItemTypeMake(3, 38,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWorkFunc22"},
    { 1241,    0, ItemTypeMake(3, 39,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWorkFunc23"},  // 1240
    { 1242,    0, ItemTypeMake(3, 40,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWorkFunc24"},
    { 1243,    0, ItemTypeMake(3, 41,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWorkFunc25"},
    { 1244,    0, ItemTypeMake(3, 42,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWorkFunc26"},
    { 1245,    0, ItemTypeMake(3, 43,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWorkFunc27"},
    { 1246,    0, ItemTypeMake(3, 44,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWorkFunc28"},  // 1245
    { 1247,    0, ItemTypeMake(3, 45,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWorkFunc29"},
    { 1248,    0, ItemTypeMake(3, 46,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWorkFunc30"},
    { 1249,    0, ItemTypeMake(3, 47,    4), 3472, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmWorkFunc31"},
    { 1250, 1555, ItemTypeMake(3, 10,    9), 3476, 0, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmDriverVersion"},
    { 1251,  147, ItemTypeMake(3,  4,    1), 3485, 0, nullptr,        nullptr,                  nullptr,                        12, 0x00, u"wdmDitherFileName"},  // 1250
    { 1252,    0, ItemTypeMake(3, 16,    1), 3486, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmHiddenModePrintBox"},
    { 1253,    0, ItemTypeMake(3, 17,    1), 3486, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmHiddenMode1"},
    { 1254,    0, ItemTypeMake(3, 18,    1), 3486, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmHiddenMode2"},
    { 1255,    0, ItemTypeMake(3, 19,    1), 3486, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmHiddenMode3"},
    { 1256,    0, ItemTypeMake(3, 20,    1), 3486, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmHiddenMode4"},  // 1255
    { 1257,    0, ItemTypeMake(3, 21,    1), 3486, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmHiddenMode5"},
    { 1258,    0, ItemTypeMake(3, 22,    1), 3486, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmHiddenMode6"},
    { 1259,    0, ItemTypeMake(3, 23,    1), 3486, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmHiddenMode7"},
    { 1260,    0, ItemTypeMake(3, 16,    2), 3488, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf00"},
    { 1261,    0, ItemTypeMake(3, 17,    2), 3488, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf01"},  // 1260
    { 1262,    0, ItemTypeMake(3, 18,    2), 3488, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf02"},
    { 1263,    0, ItemTypeMake(3, 19,    2), 3488, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf03"},
    { 1264,    0, ItemTypeMake(3, 20,    2), 3488, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf04"},
    { 1265,    0, ItemTypeMake(3, 21,    2), 3488, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf05"},
    { 1266,    0, ItemTypeMake(3, 22,    2), 3488, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf06"},  // 1265
    { 1267,    0, ItemTypeMake(3, 23,    2), 3488, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf07"},
    { 1268,    0, ItemTypeMake(3, 24,    2), 3488, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf08"},
    { 1269,    0, ItemTypeMake(3, 25,    2), 3488, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf09"},
    { 1270,    0, ItemTypeMake(3, 26,    2), 3488, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf010"},
    { 1271,    0, ItemTypeMake(3, 27,    2), 3488, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf011"},  // 1270
    { 1272,    0, ItemTypeMake(3, 28,    2), 3488, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf012"},
    { 1273,    0, ItemTypeMake(3, 29,    2), 3488, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf013"},
    { 1274,    0, ItemTypeMake(3, 30,    2), 3488, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf014"},
    { 1275,    0, ItemTypeMake(3, 31,    2), 3488, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf015"},
    { 1276,    0, ItemTypeMake(3, 16,    2), 3490, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf10"},  // 1275
    { 1277,    0, ItemTypeMake(3, 17,    2), 3490, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf11"},
    { 1278,    0, ItemTypeMake(3, 18,    2), 3490, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf12"},
    { 1279,    0, ItemTypeMake(3, 19,    2), 3490, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf13"},
    { 1280,    0, ItemTypeMake(3, 20,    2), 3490, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf14"},
    { 1281,    0, ItemTypeMake(3, 21,    2), 3490, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf15"},  // 1280
    { 1282,    0, ItemTypeMake(3, 22,    2), 3490, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf16"},
    { 1283,    0, ItemTypeMake(3, 23,    2), 3490, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf17"},
    { 1284,    0, ItemTypeMake(3, 24,    2), 3490, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf18"},
    { 1285,    0, ItemTypeMake(3, 25,    2), 3490, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf19"},
    { 1286,    0, ItemTypeMake(3, 26,    2), 3490, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf110"},  // 1285
    { 1287,    0, ItemTypeMake(3, 27,    2), 3490, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf111"},
    { 1288,    0, ItemTypeMake(3, 28,    2), 3490, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf112"},
    { 1289,    0, ItemTypeMake(3, 29,    2), 3490, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf113"},
    { 1290,    0, ItemTypeMake(3, 30,    2), 3490, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf114"},
    { 1291,    0, ItemTypeMake(3, 31,    2), 3490, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf115"},  // 1290
    { 1292,    0, ItemTypeMake(3, 16,    2), 3492, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf20"},
    { 1293,    0, ItemTypeMake(3, 17,    2), 3492, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf21"},
    { 1294,    0, ItemTypeMake(3, 18,    2), 3492, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf22"},
    { 1295,    0, ItemTypeMake(3, 19,    2), 3492, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf23"},
    { 1296,    0, ItemTypeMake(3, 20,    2), 3492, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf24"},  // 1295
    { 1297,    0, ItemTypeMake(3, 21,    2), 3492, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf25"},
    { 1298,    0, ItemTypeMake(3, 22,    2), 3492, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf26"},
    { 1299,    0, ItemTypeMake(3, 23,    2), 3492, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf27"},
    { 1300,    0, ItemTypeMake(3, 24,    2), 3492, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf28"},
    { 1301,    0, ItemTypeMake(3, 25,    2), 3492, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf29"},  // 1300
    { 1302,    0, ItemTypeMake(3, 26,    2), 3492, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf210"},
    { 1303,    0, ItemTypeMake(3, 27,    2), 3492, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf211"},
    { 1304,    0, ItemTypeMake(3, 28,    2), 3492, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf212"},
    { 1305,    0, ItemTypeMake(3, 29,    2), 3492, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf213"},
    { 1306,    0, ItemTypeMake(3, 30,    2), 3492, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf214"},  // 1305
    { 1307,    0, ItemTypeMake(3, 31,    2), 3492, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf215"},
    { 1308,    0, ItemTypeMake(3, 16,    2), 3494, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf30"},
    { 1309,    0, ItemTypeMake(3, 17,    2), 3494, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf31"},
    { 1310,    0, ItemTypeMake(3, 18,    2), 3494, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf32"},
    { 1311,    0, ItemTypeMake(3, 19,    2), 3494, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf33"},  // 1310
    { 1312,    0, ItemTypeMake(3, 20,    2), 3494, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf34"},
    { 1313,    0, ItemTypeMake(3, 21,    2), 3494, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf35"},
    { 1314,    0, ItemTypeMake(3, 22,    2), 3494, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf36"},
    { 1315,    0, ItemTypeMake(3, 23,    2), 3494, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf37"},
    { 1316,    0, ItemTypeMake(3, 24,    2), 3494, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf38"},  // 1315
    { 1317,    0, ItemTypeMake(3, 25,    2), 3494, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf39"},
    { 1318,    0, ItemTypeMake(3, 26,    2), 3494, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf310"},
    { 1319,    0, ItemTypeMake(3, 27,    2), 3494, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf311"},
    { 1320,    0, ItemTypeMake(3, 28,    2), 3494, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf312"},
    { 1321,    0, ItemTypeMake(3, 29,    2), 3494, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf313"},  // 1320
    { 1322,    0, ItemTypeMake(3, 30,    2), 3494, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf314"},
    { 1323,    0, ItemTypeMake(3, 31,    2), 3494, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf315"},
    { 1324,    0, ItemTypeMake(3, 16,    2), 3496, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf40"},
    { 1325,    0, ItemTypeMake(3, 17,    2), 3496, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf41"},
    { 1326,    0, ItemTypeMake(3, 18,    2), 3496, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf42"},  // 1325
    { 1327,    0, ItemTypeMake(3, 19,    2), 3496, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf43"},
    { 1328,    0, ItemTypeMake(3, 20,    2), 3496, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf44"},
    { 1329,    0, ItemTypeMake(3, 21,    2), 3496, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf45"},
    { 1330,    0, ItemTypeMake(3, 22,    2), 3496, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf46"},
    { 1331,    0, ItemTypeMake(3, 23,    2), 3496, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf47"},  // 1330
    { 1332,    0, ItemTypeMake(3, 24,    2), 3496, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf48"},
    { 1333,    0, ItemTypeMake(3, 25,    2), 3496, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf49"},
    { 1334,    0, ItemTypeMake(3, 26,    2), 3496, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf410"},
    { 1335,    0, ItemTypeMake(3, 27,    2), 3496, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf411"},
    { 1336,    0, ItemTypeMake(3, 28,    2), 3496, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf412"},  // 1335
    { 1337,    0, ItemTypeMake(3, 29,    2), 3496, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf413"},
    { 1338,    0, ItemTypeMake(3, 30,    2), 3496, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf414"},
    { 1339,    0, ItemTypeMake(3, 31,    2), 3496, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf415"},
    { 1340,    0, ItemTypeMake(3, 16,    2), 3498, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf50"},
    { 1341,    0, ItemTypeMake(3, 17,    2), 3498, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf51"},  // 1340
    { 1342,    0, ItemTypeMake(3, 18,    2), 3498, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf52"},
    { 1343,    0, ItemTypeMake(3, 19,    2), 3498, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf53"},
    { 1344,    0, ItemTypeMake(3, 20,    2), 3498, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf54"},
    { 1345,    0, ItemTypeMake(3, 21,    2), 3498, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf55"},
    { 1346,    0, ItemTypeMake(3, 22,    2), 3498, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf56"},  // 1345
    { 1347,    0, ItemTypeMake(3, 23,    2), 3498, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf57"},
    { 1348,    0, ItemTypeMake(3, 24,    2), 3498, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf58"},
    { 1349,    0, ItemTypeMake(3, 25,    2), 3498, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf59"},
    { 1350,    0, ItemTypeMake(3, 26,    2), 3498, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf510"},
    { 1351,    0, ItemTypeMake(3, 27,    2), 3498, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf511"},  // 1350
    { 1352,    0, ItemTypeMake(3, 28,    2), 3498, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf512"},
    { 1353,    0, ItemTypeMake(3, 29,    2), 3498, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf513"},
    { 1354,    0, ItemTypeMake(3, 30,    2), 3498, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf514"},
    { 1355,    0, ItemTypeMake(3, 31,    2), 3498, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf515"},
    { 1356,    0, ItemTypeMake(3, 16,    2), 3500, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf60"},  // 1355
    { 1357,    0, ItemTypeMake(3, 17,    2), 3500, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf61"},
    { 1358,    0, ItemTypeMake(3, 18,    2), 3500, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf62"},
    { 1359,    0, ItemTypeMake(3, 19,    2), 3500, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf63"},
    { 1360,    0, ItemTypeMake(3, 20,    2), 3500, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf64"},
    { 1361,    0, ItemTypeMake(3, 21,    2), 3500, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf65"},  // 1360
    { 1362,    0, ItemTypeMake(3, 22,    2), 3500, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf66"},
    { 1363,    0, ItemTypeMake(3, 23,    2), 3500, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf67"},
    { 1364,    0, ItemTypeMake(3, 24,    2), 3500, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf68"},
    { 1365,    0, ItemTypeMake(3, 25,    2), 3500, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf69"},
    { 1366,    0, ItemTypeMake(3, 26,    2), 3500, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf610"},  // 1365
    { 1367,    0, ItemTypeMake(3, 27,    2), 3500, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf611"},
    { 1368,    0, ItemTypeMake(3, 28,    2), 3500, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf612"},
    { 1369,    0, ItemTypeMake(3, 29,    2), 3500, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf613"},
    { 1370,    0, ItemTypeMake(3, 30,    2), 3500, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf614"},
    { 1371,    0, ItemTypeMake(3, 31,    2), 3500, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf615"},  // 1370
    { 1372,    0, ItemTypeMake(3, 16,    2), 3502, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf70"},
    { 1373,    0, ItemTypeMake(3, 17,    2), 3502, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf71"},
    { 1374,    0, ItemTypeMake(3, 18,    2), 3502, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf72"},
    { 1375,    0, ItemTypeMake(3, 19,    2), 3502, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf73"},
    { 1376,    0, ItemTypeMake(3, 20,    2), 3502, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf74"},  // 1375
    { 1377,    0, ItemTypeMake(3, 21,    2), 3502, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf75"},
    { 1378,    0, ItemTypeMake(3, 22,    2), 3502, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf76"},
    { 1379,    0, ItemTypeMake(3, 23,    2), 3502, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf77"},
    { 1380,    0, ItemTypeMake(3, 24,    2), 3502, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf78"},
    { 1381,    0, ItemTypeMake(3, 25,    2), 3502, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf79"},  // 1380
    { 1382,    0, ItemTypeMake(3, 26,    2), 3502, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf710"},
    { 1383,    0, ItemTypeMake(3, 27,    2), 3502, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf711"},
    { 1384,    0, ItemTypeMake(3, 28,    2), 3502, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf712"},
    { 1385,    0, ItemTypeMake(3, 29,    2), 3502, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf713"},
    { 1386,    0, ItemTypeMake(3, 30,    2), 3502, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf714"},  // 1385
    { 1387,    0, ItemTypeMake(3, 31,    2), 3502, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf715"},
    { 1388,    0, ItemTypeMake(3, 16,    2), 3504, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf80"},
    { 1389,    0, ItemTypeMake(3, 17,    2), 3504, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf81"},
    { 1390,    0, ItemTypeMake(3, 18,    2), 3504, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf82"},
    { 1391,    0, ItemTypeMake(3, 19,    2), 3504, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf83"},  // 1390
    { 1392,    0, ItemTypeMake(3, 20,    2), 3504, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf84"},
    { 1393,    0, ItemTypeMake(3, 21,    2), 3504, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf85"},
    { 1394,    0, ItemTypeMake(3, 22,    2), 3504, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf86"},
    { 1395,    0, ItemTypeMake(3, 23,    2), 3504, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf87"},
    { 1396,    0, ItemTypeMake(3, 24,    2), 3504, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf88"},  // 1395
    { 1397,    0, ItemTypeMake(3, 25,    2), 3504, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf89"},
    { 1398,    0, ItemTypeMake(3, 26,    2), 3504, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf810"},
    { 1399,    0, ItemTypeMake(3, 27,    2), 3504, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf811"},
    { 1400,    0, ItemTypeMake(3, 28,    2), 3504, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf812"},
    { 1401,    0, ItemTypeMake(3, 29,    2), 3504, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf813"},  // 1400
    { 1402,    0, ItemTypeMake(3, 30,    2), 3504, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf814"},
    { 1403,    0, ItemTypeMake(3, 31,    2), 3504, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf815"},
    { 1404,  181, ItemTypeMake(3, 16,    2), 3506, 0, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf90"},
    { 1405,    0, ItemTypeMake(3, 17,    2), 3506, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf91"},
    { 1406,    0, ItemTypeMake(3, 18,    2), 3506, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf92"},  // 1405
    { 1407,    0, ItemTypeMake(3, 19,    2), 3506, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf93"},
    { 1408,    0, ItemTypeMake(3, 20,    2), 3506, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf94"},
    { 1409,    0, ItemTypeMake(3, 21,    2), 3506, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf95"},
    { 1410,    0, ItemTypeMake(3, 22,    2), 3506, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf96"},
    { 1411,    0, ItemTypeMake(3, 23,    2), 3506, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf97"},  // 1410
    { 1412,    0, ItemTypeMake(3, 24,    2), 3506, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf98"},
    { 1413,    0, ItemTypeMake(3, 25,    2), 3506, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf99"},
    { 1414,    0, ItemTypeMake(3, 26,    2), 3506, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf910"},
    { 1415,    0, ItemTypeMake(3, 27,    2), 3506, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf911"},
    { 1416,    0, ItemTypeMake(3, 28,    2), 3506, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf912"},  // 1415
    { 1417,    0, ItemTypeMake(3, 29,    2), 3506, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf913"},
    { 1418,    0, ItemTypeMake(3, 30,    2), 3506, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf914"},
    { 1419,    0, ItemTypeMake(3, 31,    2), 3506, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookUcf915"},
    { 1420,    0, ItemTypeMake(3, 16,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookCore00"},
    { 1421,    0, ItemTypeMake(3, 17,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookCore01"},  // 1420
    { 1422,    0, ItemTypeMake(3, 18,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookCore02"},
    { 1423,    0, ItemTypeMake(3, 19,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookCore03"},
    { 1424,    0, ItemTypeMake(3, 20,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookCore04"},
    { 1425,    0, ItemTypeMake(3, 21,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookCore05"},
    { 1426,    0, ItemTypeMake(3, 22,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookCore06"},  // 1425
    { 1427,    0, ItemTypeMake(3, 23,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookCore07"},
    { 1428,    0, ItemTypeMake(3, 24,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookCore08"},
    { 1429,    0, ItemTypeMake(3, 25,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookCore09"},
    { 1430,    0, ItemTypeMake(3, 26,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookCore010"},
    { 1431,    0, ItemTypeMake(3, 27,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookCore011"},  // 1430
    { 1432,    0, ItemTypeMake(3, 28,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookCore012"},
    { 1433,    0, ItemTypeMake(3, 29,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookCore013"},
    { 1434,    0, ItemTypeMake(3, 30,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookCore014"},
    { 1435,    0, ItemTypeMake(3, 31,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookCore015"},
    { 1436,    0, ItemTypeMake(3, 32,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookCore016"},  // 1435
    { 1437,    0, ItemTypeMake(3, 33,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookCore017"},
    { 1438,    0, ItemTypeMake(3, 34,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookCore018"},
    { 1439,    0, ItemTypeMake(3, 35,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookCore019"},
    { 1440,    0, ItemTypeMake(3, 36,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookCore020"},
    { 1441,    0, ItemTypeMake(3, 37,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookCore021"},  // 1440
    { 1442,    0, ItemTypeMake(3, 38,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookCore022"},
    { 1443,    0, ItemTypeMake(3, 39,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookCore023"},
    { 1444,    0, ItemTypeMake(3, 40,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookCore024"},
    { 1445,    0, ItemTypeMake(3, 41,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookCore025"},
    { 1446,    0, ItemTypeMake(3, 42,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookCore026"},  // 1445
    { 1447,    0, ItemTypeMake(3, 43,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookCore027"},
    { 1448,    0, ItemTypeMake(3, 44,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookCore028"},
    { 1449,    0, ItemTypeMake(3, 45,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookCore029"},
    { 1450,    0, ItemTypeMake(3, 46,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookCore030"},
    { 1451,    0, ItemTypeMake(3, 47,    4), 3508, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmJudgeHookCore031"},  // 1450
    { 1452,    0, ItemTypeMake(3,  4,    1), 3512, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmDependsFileName"},
    { 1453,  672, ItemTypeMake(2, 10,   17),  860, 1, u"BINNAME",     u"Tray1",                 nullptr,                         0, 0x00, u"wdmPrintPostTray1Name"},
    { 1454,  674, ItemTypeMake(2, 10,   17),  877, 1, u"BINNAME",     u"Tray2",                 nullptr,                         0, 0x00, u"wdmPrintPostTray2Name"},
    { 1455,  676, ItemTypeMake(2, 10,   17),  894, 1, u"BINNAME",     u"Tray3",                 nullptr,                         0, 0x00, u"wdmPrintPostTray3Name"},
    { 1456,  678, ItemTypeMake(2, 10,   17),  911, 1, u"BINNAME",     u"Tray4",                 nullptr,                         0, 0x00, u"wdmPrintPostTray4Name"},  // 1455
    { 1457,  680, ItemTypeMake(2, 10,   17),  928, 1, u"BINNAME",     u"Tray5",                 nullptr,                         0, 0x00, u"wdmPrintPostTray5Name"},
    { 1458,  682, ItemTypeMake(2, 10,   17),  945, 1, u"BINNAME",     u"Tray6",                 nullptr,                         0, 0x00, u"wdmPrintPostTray6Name"},
    { 1459,  684, ItemTypeMake(2, 10,   17),  962, 1, u"BINNAME",     u"Tray7",                 nullptr,                         0, 0x00, u"wdmPrintPostTray7Name"},
    { 1460,  686, ItemTypeMake(2, 10,   17),  979, 1, u"BINNAME",     u"Tray8",                 nullptr,                         0, 0x00, u"wdmPrintPostTray8Name"},
    { 1461,  688, ItemTypeMake(2, 10,   17),  996, 1, u"BINNAME",     u"Tray9",                 nullptr,                         0, 0x00, u"wdmPrintPostTray9Name"},  // 1460
    { 1462,    0, ItemTypeMake(2, 16,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomFunc0"},
    { 1463,    0, ItemTypeMake(2, 17,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomFunc1"},
    { 1464,    0, ItemTypeMake(2, 18,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomFunc2"},
    { 1465,    0, ItemTypeMake(2, 19,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomFunc3"},
    { 1466,    0, ItemTypeMake(2, 20,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomFunc4"},  // 1465
    { 1467,    0, ItemTypeMake(2, 21,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomFunc5"},
    { 1468,    0, ItemTypeMake(2, 22,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomFunc6"},
    { 1469,    0, ItemTypeMake(2, 23,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomFunc7"},
    { 1470,    0, ItemTypeMake(2, 24,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomFunc8"},
    { 1471,    0, ItemTypeMake(2, 25,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomFunc9"},  // 1470
    { 1472,    0, ItemTypeMake(2, 26,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomFunc10"},
    { 1473,    0, ItemTypeMake(2, 27,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomFunc11"},
    { 1474,    0, ItemTypeMake(2, 28,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomFunc12"},
    { 1475,    0, ItemTypeMake(2, 29,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomFunc13"},
    { 1476,    0, ItemTypeMake(2, 30,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomFunc14"},  // 1475
    { 1477,    0, ItemTypeMake(2, 31,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomFunc15"},
    { 1478,    0, ItemTypeMake(2, 32,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomFunc16"},
    { 1479,    0, ItemTypeMake(2, 33,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomFunc17"},
    { 1480,    0, ItemTypeMake(2, 34,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomFunc18"},
    { 1481,    0, ItemTypeMake(2, 35,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomFunc19"},  // 1480
    { 1482,    0, ItemTypeMake(2, 36,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomFunc20"},
    { 1483,    0, ItemTypeMake(2, 37,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomFunc21"},
    { 1484,    0, ItemTypeMake(2, 38,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomFunc22"},
    { 1485,    0, ItemTypeMake(2, 39,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomFunc23"},
    { 1486,    0, ItemTypeMake(2, 40,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomFunc24"},  // 1485
    { 1487,    0, ItemTypeMake(2, 41,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomFunc25"},
    { 1488,    0, ItemTypeMake(2, 42,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomFunc26"},
    { 1489,    0, ItemTypeMake(2, 43,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomFunc27"},
    { 1490,    0, ItemTypeMake(2, 44,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomFunc28"},
    { 1491,    0, ItemTypeMake(2, 45,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomFunc29"},  // 1490
    { 1492,    0, ItemTypeMake(2, 46,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomFunc30"},
    { 1493,    0, ItemTypeMake(2, 47,    4), 1016, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomFunc31"},
    { 1494,    0, ItemTypeMake(2,  5,    2), 1020, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomMediaMaxNum"},
    { 1495,    0, ItemTypeMake(2,  5,    2), 1022, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomMediaDataNum"},
    { 1496,    0, ItemTypeMake(2,  6,    4), 1024, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomMedia1Quot"},  // 1495
    { 1497,    0, ItemTypeMake(2,  6,    4), 1028, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomMedia2Quot"},
    { 1498,    0, ItemTypeMake(2,  6,    4), 1032, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomMedia3Quot"},
    { 1499,    0, ItemTypeMake(2,  6,    4), 1036, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomMedia4Quot"},
    { 1500,    0, ItemTypeMake(2,  6,    4), 1040, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomMedia5Quot"},
    { 1501,    0, ItemTypeMake(2,  6,    4), 1044, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomMedia6Quot"},  // 1500
    { 1502,    0, ItemTypeMake(2,  6,    4), 1048, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomMedia7Quot"},
    { 1503,    0, ItemTypeMake(2,  6,    4), 1052, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomMedia8Quot"},
    { 1504,    0, ItemTypeMake(2,  6,    4), 1056, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomMedia9Quot"},
    { 1505,    0, ItemTypeMake(2,  6,    4), 1060, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomMedia10Quot"},
    { 1506,    0, ItemTypeMake(2,  6,    4), 1064, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomMedia11Quot"},  // 1505
    { 1507,    0, ItemTypeMake(2,  6,    4), 1068, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomMedia12Quot"},
    { 1508,    0, ItemTypeMake(2,  6,    4), 1072, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomMedia13Quot"},
    { 1509,    0, ItemTypeMake(2,  6,    4), 1076, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomMedia14Quot"},
    { 1510,    0, ItemTypeMake(2,  6,    4), 1080, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomMedia15Quot"},
    { 1511,    0, ItemTypeMake(2,  6,    4), 1084, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomMedia16Quot"},  // 1510
    { 1512,    0, ItemTypeMake(2, 10,  257), 1088, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomMedia1Name"},
    { 1513,    0, ItemTypeMake(2, 10,  257), 1345, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomMedia2Name"},
    { 1514,    0, ItemTypeMake(2, 10,  257), 1602, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomMedia3Name"},
    { 1515,    0, ItemTypeMake(2, 10,  257), 1859, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomMedia4Name"},
    { 1516,    0, ItemTypeMake(2, 10,  257), 2116, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomMedia5Name"},  // 1515
    { 1517,    0, ItemTypeMake(2, 10,  257), 2373, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomMedia6Name"},
    { 1518,    0, ItemTypeMake(2, 10,  257), 2630, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomMedia7Name"},
    { 1519,    0, ItemTypeMake(2, 10,  257), 2887, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomMedia8Name"},
    { 1520,    0, ItemTypeMake(2, 10,  257), 3144, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomMedia9Name"},
    { 1521,    0, ItemTypeMake(2, 10,  257), 3401, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomMedia10Name"},  // 1520
    { 1522,    0, ItemTypeMake(2, 10,  257), 3658, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomMedia11Name"},
    { 1523,    0, ItemTypeMake(2, 10,  257), 3915, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomMedia12Name"},
    { 1524,    0, ItemTypeMake(2, 10,  257), 4172, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomMedia13Name"},
    { 1525,    0, ItemTypeMake(2, 10,  257), 4429, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomMedia14Name"},
    { 1526,    0, ItemTypeMake(2, 10,  257), 4686, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomMedia15Name"},  // 1525
    { 1527,    0, ItemTypeMake(2, 10,  257), 4943, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmCustomMedia16Name"},
    { 1528,    0, ItemTypeMake(2,  6,    4), 5200, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmMedia1NameCharSet"},
    { 1529,    0, ItemTypeMake(2,  6,    4), 5204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmMedia2NameCharSet"},
    { 1530,    0, ItemTypeMake(2,  6,    4), 5208, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmMedia3NameCharSet"},
    { 1531,    0, ItemTypeMake(2,  6,    4), 5212, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmMedia4NameCharSet"},  // 1530
    { 1532,    0, ItemTypeMake(2,  6,    4), 5216, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmMedia5NameCharSet"},
    { 1533,    0, ItemTypeMake(2,  6,    4), 5220, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmMedia6NameCharSet"},
    { 1534,    0, ItemTypeMake(2,  6,    4), 5224, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmMedia7NameCharSet"},
    { 1535,    0, ItemTypeMake(2,  6,    4), 5228, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmMedia8NameCharSet"},
    { 1536,    0, ItemTypeMake(2,  6,    4), 5232, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmMedia9NameCharSet"},  // 1535
    { 1537,    0, ItemTypeMake(2,  6,    4), 5236, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmMedia10NameCharSet"},
    { 1538,    0, ItemTypeMake(2,  6,    4), 5240, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmMedia11NameCharSet"},
    { 1539,    0, ItemTypeMake(2,  6,    4), 5244, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmMedia12NameCharSet"},
    { 1540,    0, ItemTypeMake(2,  6,    4), 5248, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmMedia13NameCharSet"},
    { 1541,    0, ItemTypeMake(2,  6,    4), 5252, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmMedia14NameCharSet"},  // 1540
    { 1542,    0, ItemTypeMake(2,  6,    4), 5256, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmMedia15NameCharSet"},
    { 1543,    0, ItemTypeMake(2,  6,    4), 5260, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"wdmMedia16NameCharSet"},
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
    {10001,  665, ItemTypeMake(2,  4,    1),    0, 1, u"PRINTLOG",    u"ServerUse",             nullptr,                         0, 0x00, u"zdmServerLogCode"},  // 1555
    {10002,  666, ItemTypeMake(2,  4,    1),    1, 1, u"PRINTLOG",    u"UserCodeUse",           nullptr,                         0, 0x00, u"zdmLogCodeUse"},
    {10003, 1570, ItemTypeMake(2, 10,    9),    2, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLogCode"},
    {10004,    0, ItemTypeMake(2,  2,    2),   12, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFontTableNum"},
    {10005,    0, ItemTypeMake(2,  6,    4),   16, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmFontTable"},
    {10006,    0, ItemTypeMake(2,  2,    2),   20, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmDeviceFontNum"},  // 1560
    {10007,    0, ItemTypeMake(2,  6,    4),   24, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmDeviceFont"},
    {10008,    0, ItemTypeMake(2,  2,    2),   28, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOptionFontNum"},
    {10009,    0, ItemTypeMake(2,  6,    4),   32, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOptionFont"},
    {10010,    0, ItemTypeMake(2,  2,    2),   36, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmInstOptionFontNum"},
    {10011,    0, ItemTypeMake(2,  6,    4),   40, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmInstOptionFont"},  // 1565
    {10012,  635, ItemTypeMake(2,  6,    4),   44, 1, u"OPTION",      u"RAM",                   VM(zdmPrinterMemory),            0, 0x00, u"zdmPrinterMemory"},
    {10013,   73, ItemTypeMake(2,  4,    1),   48, 1, u"OPTION",      u"RAMType",               nullptr,                         0, 0x00, u"zdmMemoryType"},
    {10014,   35, ItemTypeMake(2, 16,    4),   52, 1, u"OPTION",      u"Duplex",                nullptr,                         0, 0x00, u"zdmSourceOptionTypeDuplex"},
    {10015,    0, ItemTypeMake(2, 17,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSourceOptionType1"},
    {10016,    0, ItemTypeMake(2, 18,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSourceOptionType2Step"},  // 1570
    {10017,    0, ItemTypeMake(2, 19,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSourceOptionType3Step"},
    {10018,    0, ItemTypeMake(2, 20,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSourceOptionTypeLCT1"},
    {10019,    0, ItemTypeMake(2, 21,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSourceOptionTypeLCT2"},
    {10020,    0, ItemTypeMake(2, 22,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSourceOptionTypeBank"},
    {10021,    0, ItemTypeMake(2, 23,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSourceOptionTypeManual"},  // 1575
    {10022,  113, ItemTypeMake(2, 24,    4),   52, 1, u"OPTION",      u"MultiTray",             nullptr,                         0, 0x00, u"zdmSourceOptionTypeMulti"},
    {10023,   33, ItemTypeMake(2, 25,    4),   52, 1, u"OPTION",      u"1Step",                 nullptr,                         0, 0x00, u"zdmSourceOptionType1Step"},
    {10024,    0, ItemTypeMake(2, 26,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSourceOptionTypeOption1"},
    {10025,    0, ItemTypeMake(2, 27,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSourceOptionTypeOption2"},
    {10026,    0, ItemTypeMake(2, 28,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSourceOptionTypeOption3"},  // 1580
    {10027,    0, ItemTypeMake(2, 29,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSourceOptionType13"},
    {10028,    0, ItemTypeMake(2, 30,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSourceOptionType14"},
    {10029,    0, ItemTypeMake(2, 31,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSourceOptionType15"},
    {10030,    0, ItemTypeMake(2, 32,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSourceOptionTypeExSize1"},
    {10031,    0, ItemTypeMake(2, 33,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSourceOptionTypeExSize2"},  // 1585
    {10032,    0, ItemTypeMake(2, 34,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSourceOptionTypeExSize3"},
    {10033,    0, ItemTypeMake(2, 35,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSourceOptionTypeExSize4"},
    {10034,    0, ItemTypeMake(2, 36,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSourceOptionTypeRoll"},
    {10035,    0, ItemTypeMake(2, 37,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSourceOptionTypeCut"},
    {10036,    0, ItemTypeMake(2, 38,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSourceOptionTypeSingle"},  // 1590
    {10037,    0, ItemTypeMake(2, 39,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSourceOptionType23"},
    {10038,    0, ItemTypeMake(2, 40,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSourceOptionType24"},
    {10039,    0, ItemTypeMake(2, 41,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSourceOptionType25"},
    {10040,    0, ItemTypeMake(2, 42,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSourceOptionType26"},
    {10041,    0, ItemTypeMake(2, 43,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSourceOptionType27"},  // 1595
    {10042,    0, ItemTypeMake(2, 44,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSourceOptionType28"},
    {10043,    0, ItemTypeMake(2, 45,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSourceOptionType29"},
    {10044,    0, ItemTypeMake(2, 46,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSourceOptionType30"},
    {10045,    0, ItemTypeMake(2, 47,    4),   52, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSourceOptionType31"},
    {10046,    0, ItemTypeMake(2, 16,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOptionTypeSimple"},  // 1600
    {10047,    0, ItemTypeMake(2, 17,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOptionTypeOutside"},
    {10048,    0, ItemTypeMake(2, 18,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOptionTypeMailbox1"},
    {10049,    0, ItemTypeMake(2, 19,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOptionTypeFin1000"},
    {10050,    0, ItemTypeMake(2, 20,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOptionTypeFin3000"},
    {10051,    0, ItemTypeMake(2, 21,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOptionType10Bin"},  // 1605
    {10052,    0, ItemTypeMake(2, 22,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOptionType15Bin"},
    {10053,    0, ItemTypeMake(2, 23,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOptionType20Bin"},
    {10054,    0, ItemTypeMake(2, 24,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOptionType30Bin"},
    {10055,    0, ItemTypeMake(2, 25,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOptionType30BinR"},
    {10056,   31, ItemTypeMake(2, 26,    4),   56, 1, u"OPTION",      u"UpperBin",              nullptr,                         0, 0x00, u"zdmOutputOptionTypeUpperBin"},  // 1610
    {10057,   32, ItemTypeMake(2, 27,    4),   56, 1, u"OPTION",      u"MailBox2",              nullptr,                         0, 0x00, u"zdmOutputOptionTypeMailbox2"},
    {10058,    0, ItemTypeMake(2, 28,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOptionTypeFin2000"},
    {10059,    0, ItemTypeMake(2, 29,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOptionTypeFinBF"},
    {10060,    0, ItemTypeMake(2, 30,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOptionType14"},
    {10061,    0, ItemTypeMake(2, 31,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOptionType15"},  // 1615
    {10062,    0, ItemTypeMake(2, 32,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOptionTypeRemote"},
    {10063,    0, ItemTypeMake(2, 33,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOptionTypeCFUnit"},
    {10064,    0, ItemTypeMake(2, 34,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOptionTypeCFTray"},
    {10065,    0, ItemTypeMake(2, 35,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOptionTypeShiftTray"},
    {10066,    0, ItemTypeMake(2, 36,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOptionTypeTelLine4"},  // 1620
    {10067,    0, ItemTypeMake(2, 37,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOptionTypeTelLine31"},
    {10068,    0, ItemTypeMake(2, 38,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOptionTypeTelLine32"},
    {10069,    0, ItemTypeMake(2, 39,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOptionTypeTelLine33"},
    {10070,   36, ItemTypeMake(2, 40,    4),   56, 1, u"OPTION",      u"HDD",                   nullptr,                         0, 0x00, u"zdmOutputOptionTypeHDD"},
    {10071,    0, ItemTypeMake(2, 41,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOptionTypeStaple"},  // 1625
    {10072,    0, ItemTypeMake(2, 42,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOptionTypePunch"},
    {10073,    0, ItemTypeMake(2, 43,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOptionTypePunch2"},
    {10074,    0, ItemTypeMake(2, 44,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOptionTypeFin2000NA"},
    {10075,    0, ItemTypeMake(2, 45,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOptionTypeFin2000EU"},
    {10076,    0, ItemTypeMake(2, 46,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOptionTypeFin2000NE"},  // 1630
    {10077,    0, ItemTypeMake(2, 47,    4),   56, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOptionTypeFin2000NoPunch"},
    {10078,    0, ItemTypeMake(2, 16,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption2TypeFin3000NA2"},
    {10079,    0, ItemTypeMake(2, 17,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption2TypeFin3000EU2"},
    {10080,    0, ItemTypeMake(2, 18,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption2TypeFin3000NA3"},
    {10081,    0, ItemTypeMake(2, 19,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption2TypeFin3000NoPunch"},  // 1635
    {10082,    0, ItemTypeMake(2, 20,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption2TypeFinMF"},
    {10083,    0, ItemTypeMake(2, 21,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption2TypeFin50"},
    {10084,    0, ItemTypeMake(2, 22,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption2TypeFin100"},
    {10085,    0, ItemTypeMake(2, 23,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption2TypeCvrFeeder"},
    {10086,    0, ItemTypeMake(2, 24,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption2TypeFIN1NA"},  // 1640
    {10087,    0, ItemTypeMake(2, 25,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption2TypeFIN1EU"},
    {10088,    0, ItemTypeMake(2, 26,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption2TypeFIN1NE"},
    {10089,    0, ItemTypeMake(2, 27,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption2TypeFIN1NoPunch"},
    {10090,    0, ItemTypeMake(2, 28,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption2TypeFIN2NA"},
    {10091,    0, ItemTypeMake(2, 29,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption2TypeFIN2EU"},  // 1645
    {10092,    0, ItemTypeMake(2, 30,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption2TypeFIN2NE"},
    {10093,    0, ItemTypeMake(2, 31,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption2TypeFIN2NoPunch"},
    {10094,    0, ItemTypeMake(2, 32,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption2TypeFIN3NA"},
    {10095,    0, ItemTypeMake(2, 33,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption2TypeFIN3EU"},
    {10096,    0, ItemTypeMake(2, 34,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption2TypeFIN3NE"},  // 1650
    {10097,    0, ItemTypeMake(2, 35,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption2TypeFIN3NoPunch"},
    {10098,    0, ItemTypeMake(2, 36,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption2TypeFIN4NA2"},
    {10099,    0, ItemTypeMake(2, 37,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption2TypeFIN4EU"},
    {10100,    0, ItemTypeMake(2, 38,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption2TypeFIN4NE"},
    {10101,    0, ItemTypeMake(2, 39,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption2TypeFIN4NoPunch"},  // 1655
    {10102,    0, ItemTypeMake(2, 40,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption2TypeFin1Dom"},
    {10103,    0, ItemTypeMake(2, 41,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption2TypeFin2Dom"},
    {10104,    0, ItemTypeMake(2, 42,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption2TypeFin3Dom"},
    {10105,    0, ItemTypeMake(2, 43,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption2TypeFin4Dom"},
    {10106,    0, ItemTypeMake(2, 44,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption2TypeRedTonerUnit"},  // 1660
    {10107,    0, ItemTypeMake(2, 45,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption2Type40Bin"},
    {10108,    0, ItemTypeMake(2, 46,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption2Type2Step"},
    {10109,    0, ItemTypeMake(2, 47,    4),   60, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption2TypeLCOT"},
    {10110,   34, ItemTypeMake(2,  6,    4),   64, 1, u"OPTION",      u"1StepNum",              nullptr,                         0, 0x00, u"zdm1StepOptionNum"},
    {10111,  120, ItemTypeMake(2, 16,    4),   68, 1, u"TRAYFIELD",   u"Tray1Field",            nullptr,                         0, 0x00, u"zdmTrayField0"},  // 1665
    {10112,  121, ItemTypeMake(2, 17,    4),   68, 1, u"TRAYFIELD",   u"Tray2Field",            nullptr,                         0, 0x00, u"zdmTrayField1"},
    {10113,  122, ItemTypeMake(2, 18,    4),   68, 1, u"TRAYFIELD",   u"Tray3Field",            nullptr,                         0, 0x00, u"zdmTrayField2"},
    {10114,    0, ItemTypeMake(2, 19,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayField3"},
    {10115,    0, ItemTypeMake(2, 20,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayField4"},
    {10116,    0, ItemTypeMake(2, 21,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayField5"},  // 1670
    {10117,    0, ItemTypeMake(2, 22,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayField6"},
    {10118,    0, ItemTypeMake(2, 23,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayField7"},
    {10119,    0, ItemTypeMake(2, 24,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayField8"},
    {10120,    0, ItemTypeMake(2, 25,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayField9"},
    {10121,    0, ItemTypeMake(2, 26,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayField10"},  // 1675
    {10122,    0, ItemTypeMake(2, 27,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayField11"},
    {10123,    0, ItemTypeMake(2, 28,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayField12"},
    {10124,    0, ItemTypeMake(2, 29,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayField13"},
    {10125,    0, ItemTypeMake(2, 30,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayField14"},
    {10126,    0, ItemTypeMake(2, 31,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayField15"},  // 1680
    {10127,    0, ItemTypeMake(2, 32,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayField16"},
    {10128,    0, ItemTypeMake(2, 33,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayField17"},
    {10129,    0, ItemTypeMake(2, 34,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayField18"},
    {10130,    0, ItemTypeMake(2, 35,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayField19"},
    {10131,    0, ItemTypeMake(2, 36,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayField20"},  // 1685
    {10132,    0, ItemTypeMake(2, 37,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayField21"},
    {10133,    0, ItemTypeMake(2, 38,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayField22"},
    {10134,    0, ItemTypeMake(2, 39,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayField23"},
    {10135,    0, ItemTypeMake(2, 40,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayField24"},
    {10136,    0, ItemTypeMake(2, 41,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayField25"},  // 1690
    {10137,    0, ItemTypeMake(2, 42,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayField26"},
    {10138,    0, ItemTypeMake(2, 43,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayField27"},
    {10139,  123, ItemTypeMake(2, 44,    4),   68, 1, u"TRAYFIELD",   u"MultiTrayField",        nullptr,                         0, 0x00, u"zdmTrayField28"},
    {10140,    0, ItemTypeMake(2, 45,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayField29"},
    {10141,    0, ItemTypeMake(2, 46,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayField30"},  // 1695
    {10142,    0, ItemTypeMake(2, 47,    4),   68, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayField31"},
    {10143,   57, ItemTypeMake(2, 16,    4),   72, 1, u"ORIENTATION", u"Tray1Orient",           nullptr,                         0, 0x00, u"zdmTrayOrient0"},
    {10144,   58, ItemTypeMake(2, 17,    4),   72, 1, u"ORIENTATION", u"Tray2Orient",           nullptr,                         0, 0x00, u"zdmTrayOrient1"},
    {10145,   59, ItemTypeMake(2, 18,    4),   72, 1, u"ORIENTATION", u"Tray3Orient",           nullptr,                         0, 0x00, u"zdmTrayOrient2"},
    {10146,    0, ItemTypeMake(2, 19,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayOrient3"},  // 1700
    {10147,    0, ItemTypeMake(2, 20,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayOrient4"},
    {10148,    0, ItemTypeMake(2, 21,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayOrient5"},
    {10149,    0, ItemTypeMake(2, 22,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayOrient6"},
    {10150,    0, ItemTypeMake(2, 23,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayOrient7"},
    {10151,    0, ItemTypeMake(2, 24,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayOrient8"},  // 1705
    {10152,    0, ItemTypeMake(2, 25,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayOrient9"},
    {10153,    0, ItemTypeMake(2, 26,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayOrient10"},
    {10154,    0, ItemTypeMake(2, 27,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayOrient11"},
    {10155,    0, ItemTypeMake(2, 28,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayOrient12"},
    {10156,    0, ItemTypeMake(2, 29,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayOrient13"},  // 1710
    {10157,    0, ItemTypeMake(2, 30,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayOrient14"},
    {10158,    0, ItemTypeMake(2, 31,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayOrient15"},
    {10159,    0, ItemTypeMake(2, 32,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayOrient16"},
    {10160,    0, ItemTypeMake(2, 33,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayOrient17"},
    {10161,    0, ItemTypeMake(2, 34,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayOrient18"},  // 1715
    {10162,    0, ItemTypeMake(2, 35,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayOrient19"},
    {10163,    0, ItemTypeMake(2, 36,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayOrient20"},
    {10164,    0, ItemTypeMake(2, 37,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayOrient21"},
    {10165,    0, ItemTypeMake(2, 38,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayOrient22"},
    {10166,    0, ItemTypeMake(2, 39,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayOrient23"},  // 1720
    {10167,    0, ItemTypeMake(2, 40,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayOrient24"},
    {10168,    0, ItemTypeMake(2, 41,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayOrient25"},
    {10169,    0, ItemTypeMake(2, 42,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayOrient26"},
    {10170,    0, ItemTypeMake(2, 43,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayOrient27"},
    {10171,   60, ItemTypeMake(2, 44,    4),   72, 1, u"ORIENTATION", u"MultiTrayOrient",       nullptr,                         0, 0x00, u"zdmTrayOrient28"},  // 1725
    {10172,    0, ItemTypeMake(2, 45,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayOrient29"},
    {10173,    0, ItemTypeMake(2, 46,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayOrient30"},
    {10174,    0, ItemTypeMake(2, 47,    4),   72, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayOrient31"},
    {10175,   49, ItemTypeMake(2,  5,    2),   76, 1, u"PAPERSIZE",   u"Tray1Paper",            VM(zdmTray1Paper),               0, 0x00, u"zdmTray1Paper"},
    {10176,   50, ItemTypeMake(2,  5,    2),   78, 1, u"PAPERSIZE",   u"Tray2Paper",            VM(zdmTray1Paper),               0, 0x00, u"zdmTray2Paper"},  // 1730
    {10177,   51, ItemTypeMake(2,  5,    2),   80, 1, u"PAPERSIZE",   u"Tray3Paper",            VM(zdmTray1Paper),               0, 0x00, u"zdmTray3Paper"},
    {10178,    0, ItemTypeMake(2,  5,    2),   82, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray4Paper"},
    {10179,    0, ItemTypeMake(2,  5,    2),   84, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray5Paper"},
    {10180,    0, ItemTypeMake(2,  5,    2),   86, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray6Paper"},
    {10181,    0, ItemTypeMake(2,  5,    2),   88, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray7Paper"},  // 1735
    {10182,    0, ItemTypeMake(2,  5,    2),   90, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray8Paper"},
    {10183,    0, ItemTypeMake(2,  5,    2),   92, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray9Paper"},
    {10184,    0, ItemTypeMake(2,  5,    2),   94, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray10Paper"},
    {10185,    0, ItemTypeMake(2,  5,    2),   96, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray11Paper"},
    {10186,    0, ItemTypeMake(2,  5,    2),   98, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray12Paper"},  // 1740
    {10187,    0, ItemTypeMake(2,  5,    2),  100, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray13Paper"},
    {10188,    0, ItemTypeMake(2,  5,    2),  102, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray14Paper"},
    {10189,    0, ItemTypeMake(2,  5,    2),  104, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray15Paper"},
    {10190,    0, ItemTypeMake(2,  5,    2),  106, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray16Paper"},
    {10191,    0, ItemTypeMake(2,  5,    2),  108, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray17Paper"},  // 1745
    {10192,    0, ItemTypeMake(2,  5,    2),  110, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray18Paper"},
    {10193,    0, ItemTypeMake(2,  5,    2),  112, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray19Paper"},
    {10194,    0, ItemTypeMake(2,  5,    2),  114, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray20Paper"},
    {10195,    0, ItemTypeMake(2,  5,    2),  116, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray21Paper"},
    {10196,    0, ItemTypeMake(2,  5,    2),  118, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray22Paper"},  // 1750
    {10197,    0, ItemTypeMake(2,  5,    2),  120, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray23Paper"},
    {10198,    0, ItemTypeMake(2,  5,    2),  122, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray24Paper"},
    {10199,    0, ItemTypeMake(2,  5,    2),  124, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray25PaperDUP"},
    {10200,    0, ItemTypeMake(2,  5,    2),  126, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray26PaperLCT1"},
    {10201,    0, ItemTypeMake(2,  5,    2),  128, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray27PaperLCT2"},  // 1755
    {10202,    0, ItemTypeMake(2,  5,    2),  130, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray28PaperManual"},
    {10203,   52, ItemTypeMake(2,  5,    2),  132, 1, u"PAPERSIZE",   u"MultiTrayPaper",        VM(zdmTray1Paper),               0, 0x00, u"zdmTray29PaperMulti"},
    {10204,    0, ItemTypeMake(2,  5,    2),  134, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray30PaperExt1"},
    {10205,    0, ItemTypeMake(2,  5,    2),  136, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray31PaperExt2"},
    {10206,    0, ItemTypeMake(2,  5,    2),  138, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray32PaperExt3"},  // 1760
    {10207,   53, ItemTypeMake(2,  5,    2),  140, 1, u"MEDIATYPE",   u"Tray1Media",            VM(zdmTray1Media),               0, 0x00, u"zdmTray1Media"},
    {10208,   54, ItemTypeMake(2,  5,    2),  142, 1, u"MEDIATYPE",   u"Tray2Media",            VM(zdmTray1Media),               0, 0x00, u"zdmTray2Media"},
    {10209,   55, ItemTypeMake(2,  5,    2),  144, 1, u"MEDIATYPE",   u"Tray3Media",            VM(zdmTray1Media),               0, 0x00, u"zdmTray3Media"},
    {10210,    0, ItemTypeMake(2,  5,    2),  146, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray4Media"},
    {10211,    0, ItemTypeMake(2,  5,    2),  148, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray5Media"},  // 1765
    {10212,    0, ItemTypeMake(2,  5,    2),  150, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray6Media"},
    {10213,    0, ItemTypeMake(2,  5,    2),  152, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray7Media"},
    {10214,    0, ItemTypeMake(2,  5,    2),  154, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray8Media"},
    {10215,    0, ItemTypeMake(2,  5,    2),  156, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray9Media"},
    {10216,    0, ItemTypeMake(2,  5,    2),  158, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray10Media"},  // 1770
    {10217,    0, ItemTypeMake(2,  5,    2),  160, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray11Media"},
    {10218,    0, ItemTypeMake(2,  5,    2),  162, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray12Media"},
    {10219,    0, ItemTypeMake(2,  5,    2),  164, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray13Media"},
    {10220,    0, ItemTypeMake(2,  5,    2),  166, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray14Media"},
    {10221,    0, ItemTypeMake(2,  5,    2),  168, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray15Media"},  // 1775
    {10222,    0, ItemTypeMake(2,  5,    2),  170, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray16Media"},
    {10223,    0, ItemTypeMake(2,  5,    2),  172, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray17Media"},
    {10224,    0, ItemTypeMake(2,  5,    2),  174, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray18Media"},
    {10225,    0, ItemTypeMake(2,  5,    2),  176, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray19Media"},
    {10226,    0, ItemTypeMake(2,  5,    2),  178, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray20Media"},  // 1780
    {10227,    0, ItemTypeMake(2,  5,    2),  180, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray21Media"},
    {10228,    0, ItemTypeMake(2,  5,    2),  182, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray22Media"},
    {10229,    0, ItemTypeMake(2,  5,    2),  184, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray23Media"},
    {10230,    0, ItemTypeMake(2,  5,    2),  186, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray24Media"},
    {10231,    0, ItemTypeMake(2,  5,    2),  188, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray25MediaDUP"},  // 1785
    {10232,    0, ItemTypeMake(2,  5,    2),  190, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray26MediaLCT1"},
    {10233,    0, ItemTypeMake(2,  5,    2),  192, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray27MediaLCT2"},
    {10234,    0, ItemTypeMake(2,  5,    2),  194, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray28MediaManual"},
    {10235,   56, ItemTypeMake(2,  5,    2),  196, 1, u"MEDIATYPE",   u"MultiTrayMedia",        VM(zdmTray1Media),               0, 0x00, u"zdmTray29MediaMulti"},
    {10236,    0, ItemTypeMake(2,  5,    2),  198, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray30MediaExt1"},  // 1790
    {10237,    0, ItemTypeMake(2,  5,    2),  200, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray31MediaExt2"},
    {10238,    0, ItemTypeMake(2,  5,    2),  202, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTray32MediaExt3"},
    {10239,   94, ItemTypeMake(2, 16,    4),  204, 1, u"TRAYLOCK",    u"Tray1Lock",             nullptr,                         0, 0x00, u"zdmTrayLock0"},
    {10240,   95, ItemTypeMake(2, 17,    4),  204, 1, u"TRAYLOCK",    u"Tray2Lock",             nullptr,                         0, 0x00, u"zdmTrayLock1"},
    {10241,   96, ItemTypeMake(2, 18,    4),  204, 1, u"TRAYLOCK",    u"Tray3Lock",             nullptr,                         0, 0x00, u"zdmTrayLock2"},  // 1795
    {10242,    0, ItemTypeMake(2, 19,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayLock3"},
    {10243,    0, ItemTypeMake(2, 20,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayLock4"},
    {10244,    0, ItemTypeMake(2, 21,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayLock5"},
    {10245,    0, ItemTypeMake(2, 22,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayLock6"},
    {10246,    0, ItemTypeMake(2, 23,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayLock7"},  // 1800
    {10247,    0, ItemTypeMake(2, 24,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayLock8"},
    {10248,    0, ItemTypeMake(2, 25,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayLock9"},
    {10249,    0, ItemTypeMake(2, 26,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayLock10"},
    {10250,    0, ItemTypeMake(2, 27,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayLock11"},
    {10251,    0, ItemTypeMake(2, 28,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayLock12"},  // 1805
    {10252,    0, ItemTypeMake(2, 29,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayLock13"},
    {10253,    0, ItemTypeMake(2, 30,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayLock14"},
    {10254,    0, ItemTypeMake(2, 31,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayLock15"},
    {10255,    0, ItemTypeMake(2, 32,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayLock16"},
    {10256,    0, ItemTypeMake(2, 33,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayLock17"},  // 1810
    {10257,    0, ItemTypeMake(2, 34,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayLock18"},
    {10258,    0, ItemTypeMake(2, 35,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayLock19"},
    {10259,    0, ItemTypeMake(2, 36,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayLock20"},
    {10260,    0, ItemTypeMake(2, 37,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayLock21"},
    {10261,    0, ItemTypeMake(2, 38,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayLock22"},  // 1815
    {10262,    0, ItemTypeMake(2, 39,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayLock23"},
    {10263,    0, ItemTypeMake(2, 40,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayLock24"},
    {10264,    0, ItemTypeMake(2, 41,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayLock25"},
    {10265,    0, ItemTypeMake(2, 42,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayLock26"},
    {10266,    0, ItemTypeMake(2, 43,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayLock27"},  // 1820
    {10267,   97, ItemTypeMake(2, 44,    4),  204, 1, u"TRAYLOCK",    u"MultiTrayLock",         nullptr,                         0, 0x00, u"zdmTrayLock28"},
    {10268,    0, ItemTypeMake(2, 45,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayLock29"},
    {10269,    0, ItemTypeMake(2, 46,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayLock30"},
    {10270,    0, ItemTypeMake(2, 47,    4),  204, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayLock31"},
    {10271, 1563, ItemTypeMake(2, 10,   16),  208, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmSystemVersion"},  // 1825
    {10272, 1564, ItemTypeMake(2, 10,   16),  224, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmEmulationVersion"},
    {10273,  106, ItemTypeMake(2, 10,    9),  240, 1, u"PRINTLOG",    u"DllUserCode",           nullptr,                         0, 0x00, u"zdmDllLogCode"},
    {10274,  112, ItemTypeMake(2, 10,   33),  249, 1, u"OTHER",       u"Other",                 nullptr,                         0, 0x00, u"zdmOther"},
    {10275,  109, ItemTypeMake(2,  6,    4),  284, 1, u"PRINTLOG",    u"Logging",               nullptr,                         0, 0x00, u"zdmLogging"},
    {10276,  107, ItemTypeMake(2,  2,    2),  288, 1, u"COVER_MARK",  u"CoverTray",             VM(zdmMPInputTray),              0, 0x00, u"zdmCoverDefTray"},  // 1830
    {10277,  108, ItemTypeMake(2,  2,    2),  290, 1, u"COVER_MARK",  u"MarkTray",              VM(zdmMPInputTray),              0, 0x00, u"zdmMPDefTray"},
    {10278,    0, ItemTypeMake(2,  2,    2),  292, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmChapterDefTray1"},
    {10279,    0, ItemTypeMake(2,  2,    2),  294, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmChapterDefTray2"},
    {10280,    0, ItemTypeMake(2,  2,    2),  296, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmChapterDefTray3"},
    {10281,    0, ItemTypeMake(2,  1,    1),  298, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPrnGammaC"},  // 1835
    {10282,    0, ItemTypeMake(2,  1,    1),  299, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPrnGammaM"},
    {10283,    0, ItemTypeMake(2,  1,    1),  300, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPrnGammaY"},
    {10284,    0, ItemTypeMake(2,  1,    1),  301, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPrnGammaK"},
    {10285,    0, ItemTypeMake(2,  6,    4),  304, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayChapterSep1"},
    {10286,    0, ItemTypeMake(2,  6,    4),  308, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayChapterSep2"},  // 1840
    {10287,    0, ItemTypeMake(2,  6,    4),  312, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTrayChapterSep3"},
    {10288,    0, ItemTypeMake(2,  2,    2),  316, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmReverseCoverDefTray"},
    {10289,    0, ItemTypeMake(2,  3,    4),  320, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmTotalCounter"},
    {10290,    0, ItemTypeMake(2, 16,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption3TypeFoldingUnit"},
    {10291,    0, ItemTypeMake(2, 17,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption3TypePunch3"},  // 1845
    {10292,    0, ItemTypeMake(2, 18,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption3TypeFront"},
    {10293,    0, ItemTypeMake(2, 19,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption3TypeBack"},
    {10294,    0, ItemTypeMake(2, 20,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption3TypeSingle"},
    {10295,    0, ItemTypeMake(2, 21,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption3TypeFoldingPunch"},
    {10296,    0, ItemTypeMake(2, 22,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption3TypeFoldingFan"},  // 1850
    {10297,    0, ItemTypeMake(2, 23,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption3TypeFoldingFolder"},
    {10298,    0, ItemTypeMake(2, 24,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption3TypeSeparator"},
    {10299,    0, ItemTypeMake(2, 25,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption3Type9"},
    {10300,    0, ItemTypeMake(2, 26,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption3Type10"},
    {10301,    0, ItemTypeMake(2, 27,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption3Type11"},  // 1855
    {10302,    0, ItemTypeMake(2, 28,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption3Type12"},
    {10303,    0, ItemTypeMake(2, 29,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption3Type13"},
    {10304,    0, ItemTypeMake(2, 30,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption3Type14"},
    {10305,    0, ItemTypeMake(2, 31,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption3Type15"},
    {10306,    0, ItemTypeMake(2, 32,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption3Type16"},  // 1860
    {10307,    0, ItemTypeMake(2, 33,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption3Type17"},
    {10308,    0, ItemTypeMake(2, 34,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption3Type18"},
    {10309,    0, ItemTypeMake(2, 35,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption3Type19"},
    {10310,    0, ItemTypeMake(2, 36,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption3Type20"},
    {10311,    0, ItemTypeMake(2, 37,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption3Type21"},  // 1865
    {10312,    0, ItemTypeMake(2, 38,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption3Type22"},
    {10313,    0, ItemTypeMake(2, 39,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption3Type23"},
    {10314,    0, ItemTypeMake(2, 40,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption3Type24"},
    {10315,    0, ItemTypeMake(2, 41,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption3Type25"},
    {10316,    0, ItemTypeMake(2, 42,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption3Type26"},  // 1870
    {10317,    0, ItemTypeMake(2, 43,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption3Type27"},
    {10318,    0, ItemTypeMake(2, 44,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption3Type28"},
    {10319,    0, ItemTypeMake(2, 45,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption3Type29"},
    {10320,    0, ItemTypeMake(2, 46,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption3Type30"},
    {10321,    0, ItemTypeMake(2, 47,    4),  324, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption3Type31"},  // 1875
    {10322,    0, ItemTypeMake(2, 16,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption4Type0"},
    {10323,    0, ItemTypeMake(2, 17,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption4Type1"},
    {10324,    0, ItemTypeMake(2, 18,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption4Type2"},
    {10325,    0, ItemTypeMake(2, 19,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption4Type3"},
    {10326,    0, ItemTypeMake(2, 20,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption4Type4"},  // 1880
    {10327,    0, ItemTypeMake(2, 21,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption4Type5"},
    {10328,    0, ItemTypeMake(2, 22,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption4Type6"},
    {10329,    0, ItemTypeMake(2, 23,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption4Type7"},
    {10330,    0, ItemTypeMake(2, 24,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption4Type8"},
    {10331,    0, ItemTypeMake(2, 25,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption4Type9"},  // 1885
    {10332,    0, ItemTypeMake(2, 26,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption4Type10"},
    {10333,    0, ItemTypeMake(2, 27,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption4Type11"},
    {10334,    0, ItemTypeMake(2, 28,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption4Type12"},
    {10335,    0, ItemTypeMake(2, 29,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption4Type13"},
    {10336,    0, ItemTypeMake(2, 30,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption4Type14"},  // 1890
    {10337,    0, ItemTypeMake(2, 31,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption4Type15"},
    {10338,    0, ItemTypeMake(2, 32,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption4Type16"},
    {10339,    0, ItemTypeMake(2, 33,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption4Type17"},
    {10340,    0, ItemTypeMake(2, 34,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption4Type18"},
    {10341,    0, ItemTypeMake(2, 35,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption4Type19"},  // 1895
    {10342,    0, ItemTypeMake(2, 36,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption4Type20"},
    {10343,    0, ItemTypeMake(2, 37,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption4Type21"},
    {10344,    0, ItemTypeMake(2, 38,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption4Type22"},
    {10345,    0, ItemTypeMake(2, 39,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption4Type23"},
    {10346,    0, ItemTypeMake(2, 40,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption4Type24"},  // 1900
    {10347,    0, ItemTypeMake(2, 41,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption4Type25"},
    {10348,    0, ItemTypeMake(2, 42,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption4Type26"},
    {10349,    0, ItemTypeMake(2, 43,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption4Type27"},
    {10350,    0, ItemTypeMake(2, 44,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption4Type28"},
    {10351,    0, ItemTypeMake(2, 45,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption4Type29"},  // 1905
    {10352,    0, ItemTypeMake(2, 46,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption4Type30"},
    {10353,    0, ItemTypeMake(2, 47,    4),  328, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmOutputOption4Type31"},
    {10354,    0, ItemTypeMake(2, 16,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPrnFuncAuthenticationMode"},
    {10355,    0, ItemTypeMake(2, 17,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPrnFuncAuthenticationSecureMode"},
    {10356,    0, ItemTypeMake(2, 18,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPrnFuncTakeOver"},  // 1910
    {10357,    0, ItemTypeMake(2, 19,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPrnFunc3"},
    {10358,    0, ItemTypeMake(2, 20,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPrnFuncReduceFont"},
    {10359,    0, ItemTypeMake(2, 21,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPrnFunc5"},
    {10360,    0, ItemTypeMake(2, 22,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPrnFunc6"},
    {10361,    0, ItemTypeMake(2, 23,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPrnFunc7"},  // 1915
    {10362,    0, ItemTypeMake(2, 24,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPrnFunc8"},
    {10363,    0, ItemTypeMake(2, 25,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPrnFunc9"},
    {10364,    0, ItemTypeMake(2, 26,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPrnFunc10"},
    {10365,    0, ItemTypeMake(2, 27,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPrnFunc11"},
    {10366,    0, ItemTypeMake(2, 28,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPrnFunc12"},  // 1920
    {10367,    0, ItemTypeMake(2, 29,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPrnFunc13"},
    {10368,    0, ItemTypeMake(2, 30,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPrnFunc14"},
    {10369,    0, ItemTypeMake(2, 31,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPrnFunc15"},
    {10370,    0, ItemTypeMake(2, 32,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPrnFunc16"},
    {10371,    0, ItemTypeMake(2, 33,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPrnFunc17"},  // 1925
    {10372,    0, ItemTypeMake(2, 34,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPrnFunc18"},
    {10373,    0, ItemTypeMake(2, 35,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPrnFunc19"},
    {10374,    0, ItemTypeMake(2, 36,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPrnFunc20"},
    {10375,    0, ItemTypeMake(2, 37,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPrnFunc21"},
    {10376,    0, ItemTypeMake(2, 38,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPrnFunc22"},  // 1930
    {10377,    0, ItemTypeMake(2, 39,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPrnFunc23"},
    {10378,    0, ItemTypeMake(2, 40,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPrnFunc24"},
    {10379,    0, ItemTypeMake(2, 41,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPrnFunc25"},
    {10380,    0, ItemTypeMake(2, 42,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPrnFunc26"},
    {10381,    0, ItemTypeMake(2, 43,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPrnFunc27"},  // 1935
    {10382,    0, ItemTypeMake(2, 44,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPrnFunc28"},
    {10383,    0, ItemTypeMake(2, 45,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPrnFunc29"},
    {10384,    0, ItemTypeMake(2, 46,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPrnFunc30"},
    {10385,    0, ItemTypeMake(2, 47,    4),  332, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmPrnFunc31"},
    {10386,    0, ItemTypeMake(2, 16,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLockInfoLockInfo"},  // 1940
    {10387,    0, ItemTypeMake(2, 17,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLockInfo1"},
    {10388,    0, ItemTypeMake(2, 18,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLockInfo2"},
    {10389,    0, ItemTypeMake(2, 19,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLockInfo3"},
    {10390,    0, ItemTypeMake(2, 20,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLockInfo4"},
    {10391,    0, ItemTypeMake(2, 21,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLockInfo5"},  // 1945
    {10392,    0, ItemTypeMake(2, 22,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLockInfo6"},
    {10393,    0, ItemTypeMake(2, 23,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLockInfo7"},
    {10394,    0, ItemTypeMake(2, 24,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLockInfo8"},
    {10395,    0, ItemTypeMake(2, 25,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLockInfo9"},
    {10396,    0, ItemTypeMake(2, 26,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLockInfo10"},  // 1950
    {10397,    0, ItemTypeMake(2, 27,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLockInfo11"},
    {10398,    0, ItemTypeMake(2, 28,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLockInfo12"},
    {10399,    0, ItemTypeMake(2, 29,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLockInfo13"},
    {10400,    0, ItemTypeMake(2, 30,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLockInfo14"},
    {10401,    0, ItemTypeMake(2, 31,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLockInfo15"},  // 1955
    {10402,    0, ItemTypeMake(2, 32,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLockInfo16"},
    {10403,    0, ItemTypeMake(2, 33,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLockInfo17"},
    {10404,    0, ItemTypeMake(2, 34,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLockInfo18"},
    {10405,    0, ItemTypeMake(2, 35,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLockInfo19"},
    {10406,    0, ItemTypeMake(2, 36,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLockInfo20"},  // 1960
    {10407,    0, ItemTypeMake(2, 37,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLockInfo21"},
    {10408,    0, ItemTypeMake(2, 38,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLockInfo22"},
    {10409,    0, ItemTypeMake(2, 39,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLockInfo23"},
    {10410,    0, ItemTypeMake(2, 40,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLockInfo24"},
    {10411,    0, ItemTypeMake(2, 41,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLockInfo25"},  // 1965
    {10412,    0, ItemTypeMake(2, 42,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLockInfo26"},
    {10413,    0, ItemTypeMake(2, 43,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLockInfo27"},
    {10414,    0, ItemTypeMake(2, 44,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLockInfo28"},
    {10415,    0, ItemTypeMake(2, 45,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLockInfo29"},
    {10416,    0, ItemTypeMake(2, 46,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLockInfo30"},  // 1970
    {10417,    0, ItemTypeMake(2, 47,    4),  336, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLockInfoLockSmallPaperTray"},
    {10418,    0, ItemTypeMake(2, 16,    1),  340, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLock000InfoBitDefault"},
    {10419,    0, ItemTypeMake(2, 17,    1),  340, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLock000InfoBitTray"},
    {10420,    0, ItemTypeMake(2, 18,    1),  340, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLock000InfoBitMedia"},
    {10421,    0, ItemTypeMake(2, 19,    1),  340, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLock000InfoBitNupKind"},  // 1975
    {10422,    0, ItemTypeMake(2, 20,    1),  340, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLock000InfoBitNupKindAll"},
    {10423,    0, ItemTypeMake(2, 21,    1),  340, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLock000InfoBitDuplex"},
    {10424,    0, ItemTypeMake(2, 22,    1),  340, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLock000InfoBitPrintType"},
    {10425,    0, ItemTypeMake(2, 23,    1),  340, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLock000InfoBitResolution"},
    {10426,    0, ItemTypeMake(2, 16,    1),  341, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLock001InfoBitColor"},  // 1980
    {10427,    0, ItemTypeMake(2, 17,    1),  341, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLock001InfoBit1"},
    {10428,    0, ItemTypeMake(2, 18,    1),  341, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLock001InfoBit2"},
    {10429,    0, ItemTypeMake(2, 19,    1),  341, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLock001InfoBit3"},
    {10430,    0, ItemTypeMake(2, 20,    1),  341, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLock001InfoBit4"},
    {10431,    0, ItemTypeMake(2, 21,    1),  341, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLock001InfoBit5"},  // 1985
    {10432,    0, ItemTypeMake(2, 22,    1),  341, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLock001InfoBit6"},
    {10433,    0, ItemTypeMake(2, 23,    1),  341, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLock001InfoBit7"},
    {10434,    0, ItemTypeMake(2,  5,    2),  342, 1, nullptr,        nullptr,                  nullptr,                         0, 0x00, u"zdmLockDstResolutionBoth"},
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
