// The capability getters of identifiers 1-57 and the getter table of every identifier.
#include "exclude/api/caps_getters.h"

#include <climits>
#include <cstring>
#include <iterator>

#include "core/catalogue/item_lookup.h"
#include "core/catalogue/tables.h"
#include "core/context/switches.h"
#include "core/devmode/environment.h"
#include "core/devmode/public_fields.h"
#include "core/items/devmode_history.h"
#include "core/items/item_predicates.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/units.h"
#include "core/model/model_nodes.h"
#include "core/system/companions.h"
#include "core/system/memory.h"
#include "exclude/api/api_handles.h"
#include "exclude/api/api_shared.h"
#include "exclude/api/caps_lists.h"
#include "exclude/api/node_queries.h"
#include "rules/device_caps.h"
#include "rules/rule_eval.h"
#include "storage/stamps.h"

namespace {

// Items.
constexpr WORD kItemSource = 13;             // dmDefaultSource
// Shared by identifiers 4, 5 and 127: the values, the names in normal slots and the names in long
// slots.
constexpr WORD kItemMediaType = 54;          // zdmMediaType
constexpr WORD kItemOutputTray = 53;         // zdmOutputTrayID
constexpr WORD kItemPaper = 8;               // dmPaperSize
constexpr WORD kItemOutPaper = 46;           // zdmOutPaperSize
constexpr WORD kItemMachineColor = 234;      // zdmMachineTypeColor
constexpr WORD kItemLockColorValue = 1209;   // wdmLock008Info
constexpr WORD kItemPrintMethod = 209;       // zdmPrnMethod
constexpr WORD kItemScaleType = 87;          // zdmScaleType
constexpr WORD kItemCover = 65;              // zdmFuncSelectCover
constexpr WORD kItemMark = 64;               // zdmFuncSelectMark
constexpr WORD kItemWatermark = 60;          // zdmFuncSelectWaterMark
constexpr WORD kItemWmKind = 117;            // zdmWmKind
constexpr WORD kItemWmId = 118;              // zdmWmID
// Holds the name for kinds 1 and 128; the image item below holds it for kinds 2 and 3.
// CapsGetWatermarkNames picks between them after loading a stamp.
constexpr WORD kItemWmCharName = 931;        // wdmWmCharName
constexpr WORD kItemWmImageName = 932;       // wdmWmImageName
constexpr WORD kItemEmulation = 201;         // zdmEmulation
constexpr WORD kItemMarkPaperType = 122;     // zdmMarkPaperType
// Companions of CompanionIsInstalled.
constexpr DWORD kCompanionJobBinder = 2;
constexpr DWORD kCompanionPreview = 8;
// Feature level of the administrator locks.
constexpr DWORD kLockLevel = 2;
// Compared with the value of item 1209 while colour is locked: this value still lets CapsGetColor
// answer 1, another one gives 0.
constexpr LONG kLockedColor = 2;
// Automatic tray selection, left out when judging slip sheets.
constexpr DWORD kTrayAuto = 7;
// Watermark kinds.
constexpr DWORD kWmText = 1;
constexpr DWORD kWmImage = 2;
constexpr DWORD kWmOverlay = 3;
constexpr DWORD kWmQuilmex = 128;
// The first entry of the watermark number list: the API's own watermark slot.
constexpr DWORD kWmApiSlot = 256;
// Bytes of a watermark name in the devmode.
constexpr DWORD kWmNameBytes = 32;
// The overlay button of the edit page.
constexpr WORD kPageEdit = 1003;            // ZVX_IDD_EDIT
constexpr WORD kControlOverlay = 2407;      // ZVX_IDC_EDIT_BUTTON_OVERLAY
constexpr DWORD kVersionQuilmex = 3;
// Capability codes of CapsGetExtent.
constexpr DWORD kExtentMin = 4;
constexpr DWORD kExtentMax = 5;
// Driver type whose emulation list is refused.
constexpr ULONGLONG kDriverTypeRefusesEmulation = 1;
constexpr DWORD kErrorNoEmulation = 3;
constexpr DWORD kVersionLastError = 9;
// A bit mask and not a switch number: 4 is 1 << 2, the bit of switch 2. The row of identifier 118
// passes 512, which is 1 << 9, in the same way.
constexpr DWORD kApiSwitch2 = 4;

// Parameters of the range rows.
enum RangeParam : DWORD {
  // The order carries meaning. A maximum has an even number and its minimum the odd one after it,
  // and CapsGetRangeLimit picks the value to return by that parity. A new range has to be added as
  // such a pair, maximum first; an entry put in singly would swap the two for all those behind it.
  RANGE_MARGIN_ODD_MAX, RANGE_MARGIN_ODD_MIN, RANGE_MARGIN_EVEN_MAX, RANGE_MARGIN_EVEN_MIN,
  RANGE_SHIFT_X_MAX, RANGE_SHIFT_X_MIN, RANGE_SHIFT_Y_MAX, RANGE_SHIFT_Y_MIN,
  RANGE_CREEP_IN_MAX, RANGE_CREEP_IN_MIN, RANGE_CREEP_OUT_MAX, RANGE_CREEP_OUT_MIN,
};

// Offer flags.
constexpr DWORD kOffered = API_OFFER_ENABLED;
// Used by identifiers 80 and 81; the other rows of CapsGetOffered ask for the enabled flag alone.
constexpr DWORD kOfferedShown = API_OFFER_ENABLED | API_OFFER_SHOWN;

// {id, handler, item, parameter}
constexpr CapsGetterRow kGetters[] = {
    {1, CapsGetOne, 0, 0},
    {2, CapsGetAvailableValues, kItemSource, 0},
    {3, CapsGetBinNames, kItemSource, CAPS_NAME_SLOT_BIN},
    {4, CapsGetAvailableValues, kItemMediaType, 0},
    {5, CapsGetOptionNames, kItemMediaType, CAPS_NAME_SLOT},  // 5
    {6, CapsGetAvailableValues, kItemOutputTray, 0},
    {7, CapsGetOptionNames, kItemOutputTray, CAPS_NAME_SLOT},
    {8, CapsGetColor, kItemMachineColor, 0},
    {9, CapsGetLandscape, 0, 0},
    {10, CapsGetPapers, kItemPaper, 0},  // 10
    {11, CapsGetPaperNames, kItemPaper, CAPS_NAME_SLOT},
    {12, CapsGetPaperSizes, kItemPaper, 0},
    {13, CapsGetExtentPair, 0, kExtentMax},
    {14, CapsGetExtentPair, 0, kExtentMin},
    {15, CapsGetAvailableValues, kItemOutPaper, 0},  // 15
    {16, CapsGetOutPaperNames, kItemOutPaper, CAPS_NAME_SLOT},
    {17, CapsGetMaxCopies, 0, 0},
    {18, CapsGetPrintMethods, kItemPrintMethod, 0},
    {19, CapsGetScaleType, kItemScaleType, 0},
    {20, CapsGetScalePair, 0, 1},  // 20
    {21, CapsGetScalePair, 0, 0},
    {22, CapsGetCoverSort, kItemCover, 0},
    {23, CapsGetSlipSheets, kItemMark, 0},
    {24, CapsGetOne, 0, 0},
    {25, CapsGetDuplex, 0, 0},  // 25
    {26, CapsGetRangeLimit, 98, RANGE_MARGIN_ODD_MAX},
    {27, CapsGetRangeLimit, 98, RANGE_MARGIN_ODD_MIN},
    {28, CapsGetRangeLimit, 99, RANGE_MARGIN_EVEN_MAX},
    {29, CapsGetRangeLimit, 99, RANGE_MARGIN_EVEN_MIN},
    {30, CapsGetWatermarkKinds, kItemWmKind, 0},  // 30
    {31, CapsGetOffered, kItemWatermark, kOffered},
    {32, CapsGetWatermarkIds, kItemWmId, 0},
    {33, CapsGetWatermarkNames, kItemWmKind, 0},
    {34, CapsGetHasShiftRange, 97, 0},
    {35, CapsGetRangeLimit, 96, RANGE_SHIFT_X_MAX},  // 35
    {36, CapsGetRangeLimit, 96, RANGE_SHIFT_X_MIN},
    {37, CapsGetRangeLimit, 97, RANGE_SHIFT_Y_MAX},
    {38, CapsGetRangeLimit, 97, RANGE_SHIFT_Y_MIN},
    {39, CapsGetAvailableValues, 119, 0},  // zdmSortType
    {40, CapsGetAvailableValues, 121, 0},  // 40 zdmStapleType
    {41, CapsGetAvailableValues, 120, 0},  // zdmPunchType
    {42, CapsGetHasNode, 183, 0},          // zdmExtOutputDirection
    {43, CapsGetOffered, 184, kOffered},   // zdmExtOutputOrderly
    {44, CapsGetHasNode, 187, 0},          // zdmExtOutputWhitePaper
    {45, CapsGetEmulations, kItemEmulation, 0},  // 45
    {46, CapsGetHasNode, 202, 0},          // zdmUserID
    {47, CapsGetEnabledChoices, 173, 0},   // zdmExtPrintArea
    {48, CapsGetHasNode, 194, 0},          // zdmExtOutputPaperRotation
    {49, CapsGetJobBinder, 0, 0},
    {50, CapsGetItemNonZero, 10070, 0},    // 50 zdmOutputOptionTypeHDD
    {51, CapsGetItemNonZero, 10070, 0},
    {52, CapsGetOffered, 213, kOffered},   // zdmActionStored
    {53, CapsGetOffered, 217, kOffered},   // zdmActionOverlay
    {54, CapsGetResolutions, 38, 0},       // zdmDstResolutionW
    {55, CapsGetHasNode, 144, 0},          // 55 zdmPlaneUseCMYKCyan
    {56, CapsGetMarkPaperTypes, kItemMarkPaperType, 0},
    {57, CapsGetApiSwitch, 0, kApiSwitch2},
    {60, CapsGetHasNode, 128, 0},          // 60 zdmAdjustMode
    {61, CapsGetColorModes, 134, 0},       // zdmColorMode
    {62, CapsGetHasNode, 138, 0},          // zdmBrightness
    {63, CapsGetHasNode, 139, 0},          // zdmContrast
    {64, CapsGetHasNode, 140, 0},          // zdmSaturation
    {65, CapsGetHasNode, 141, 0},          // 65 zdmColorBalanceR
    {66, CapsGetFinishingTypes, 121, 40},  // zdmStapleType when id 40 answers
    {67, CapsGetFinishingTypes, 120, 41},  // zdmPunchType when id 41 answers
    {69, CapsGetHasNode, 383, 0},          // zdmExtOutput2A4Fit
    {70, CapsGetHasNode, 163, 0},          // 70 zdmQualityFuncColorRevision
    {71, CapsGetHasNode, 100, 0},          // zdmHFFuncSelectDate
    {72, CapsGetHasNode, 193, 0},          // zdmExtOutputEMFSpool
    {73, CapsGetHasNode, 174, 0},          // zdmImagePrint
    {74, CapsGetVersionAbove, 0, 9},
    {75, CapsGetFoldingKinds, 10290, 0},   // 75 zdmOutputOption3TypeFoldingUnit
    {76, CapsGetSeparationCycle, 388, 411},  // zdmExtOutput2SeparationSheet, zdmSeparationSheetCycle
    {77, CapsGetTwoPlaneKinds, 0, 0},
    {78, CapsGetOffered, 1098, kOffered},  // wdmWMFuncSelectOrder
    {79, CapsGetOffered, 103, kOffered},   // zdmHFFuncSelectOrder
    {80, CapsGetOffered, 530, kOfferedShown},  // 80 zdmFunc2SelectJobComplete
    {81, CapsGetOffered, 531, kOfferedShown},  // zdmFunc2SelectJobErr
    {82, CapsGetAuthLevel, 10354, 10355},  // zdmPrnFuncAuthenticationMode, ...SecureMode
    {83, CapsGetTextLength, 207, 0},       // zdmJOBPassword
    {84, CapsGetOffered, 79, kOffered},    // zdmFuncSelectCopyProtect
    {85, CapsGetPresetNumbers, 37, 0},     // 85 zdmPresetNo
    {86, CapsGetPresetNames, 0, CAPS_NAME_SLOT},
    {87, CapsGetOffered, 601, kOffered},   // zdmPreviewPrint
    {88, CapsGetOffered, 386, kOffered},   // zdmExtOutput2OrientationManualTray
    {89, CapsGetValueWhenOffered, 10354, 0},  // zdmPrnFuncAuthenticationMode
    {90, CapsGetTextLength, 1112, 0},      // 90 wdmAuthenticationUserName
    {91, CapsGetTextLength, 1113, 0},      // wdmAuthenticationPassword
    {92, CapsGetAuthModes, 10354, 10355},
    {93, CapsGetLoadShares, 227, 0},       // zdmLoadShare
    {94, CapsGetOffered, 197, kOffered},   // zdmExtOutputIndexRotation
    {95, CapsGetVersionAbove, 0, 12},      // 95
    {96, CapsGetOffered, 66, kOffered},    // zdmFuncSelectBack
    {97, CapsGetOffered, 70, kOffered},    // zdmFuncSelectReverseCover
    {98, CapsGetCoverMedia, 0, 0},
    {99, CapsGetOffered, 69, kOffered},    // zdmFuncSelectChapter
    {100, CapsGetValueWhenOffered, 69, 994},  // 100 wdmChapterMax while chapters are offered
    {101, CapsGetOffered, 679, kOffered},  // zdmNupLayout
    {102, CapsGetOffered, 680, kOffered},  // zdmBookLayout
    {103, CapsGetDuplexTypes, 94, 1},      // zdmDuplexType, available on a trial
    {104, CapsGetDuplexTypes, 94, 0},      // zdmDuplexType, enabled
    {105, CapsGetNupTypes, 92, 91},        // 105 zdmNUPType, zdmNUPPOSTKind
    {106, CapsGetNupKindTypes, 92, 91},
    {107, CapsGetColorValues, 15, 0},      // dmColor
    {108, CapsGetOffered, 537, kOffered},  // zdmFunc2SelectEdgeCorner
    {109, CapsGetCornerPositions, 690, 0}, // zdmCornerPosi
    {110, CapsGetMarginOverlap, 80, 0},    // 110 zdmFuncSelectMarginOverlap
    {111, CapsGetOffered, 81, kOffered},   // zdmFuncSelectCrops
    {112, CapsGetOffered, 691, kOffered},  // zdmCreepMarginInside
    {113, CapsGetRangeLimit, 691, RANGE_CREEP_IN_MAX},
    {114, CapsGetRangeLimit, 691, RANGE_CREEP_IN_MIN},
    {115, CapsGetRangeLimit, 692, RANGE_CREEP_OUT_MAX},  // 115
    {116, CapsGetRangeLimit, 692, RANGE_CREEP_OUT_MIN},
    {117, CapsGetOffered, 393, kOffered},  // zdmExtOutput2PaperFace
    {118, CapsGetApiSwitch, 0, 512},
    {119, CapsGetOffered, 394, kOffered},  // zdmExtOutput2NearStandard
    {120, CapsGetOffered, 10358, kOffered},  // 120 zdmPrnFuncReduceFont
    {121, CapsGetOffered, 218, kOffered},  // zdmActionPause
    {122, CapsGetOffered, 219, kOffered},  // zdmActionSave
    {123, CapsGetOffered, 220, kOffered},  // zdmActionPrintAndSave
    {124, CapsGetPaperExtentWide, 0, 1},
    {125, CapsGetPaperExtentWide, 0, 0},   // 125
    {126, CapsGetFoldingOptions, 543, 0},  // zdmFunc2SelectFolding
    {127, CapsGetOptionNames, kItemMediaType, CAPS_NAME_SLOT_LONG},
    {257, CapsGetHasNode, 129, 0},         // zdmAdjustObject
    {258, CapsGetNumericLimit16, 138, 1},  // zdmBrightness maximum
    {259, CapsGetNumericLimit16, 138, 0},
    {260, CapsGetNumericLimit16, 139, 1},  // 260 zdmContrast
    {261, CapsGetNumericLimit16, 139, 0},
    {262, CapsGetNumericLimit16, 140, 1},  // zdmSaturation
    {263, CapsGetNumericLimit16, 140, 0},
    {264, CapsGetNumericLimit16, 141, 1},  // zdmColorBalanceR
    {265, CapsGetNumericLimit16, 141, 0},  // 265
    {266, CapsGetEnabledChoices, 177, 0},  // zdmPrintMacro
    {267, CapsGetEnabledNames, 177, CAPS_NAMES_BY_TABLE},
    {268, CapsGetEnabledChoices, 178, 0},  // zdmBalanceMacro
    {269, CapsGetEnabledNames, 178, CAPS_NAMES_BY_TABLE},
    {270, CapsGetHasNode, 176, 0},         // 270 zdmUseUserMacro
    {271, CapsGetUserQualities, 179, 0},   // zdmUserPrintMacro
    {272, CapsGetUserQualityNames, 927, 0},  // wdmUserSetName
    {274, CapsGetTonerSavePage, 68, 0},    // zdmFuncSelectTonerSave
    {275, CapsGetTonerSaveValues, 200, 68},  // 275 zdmTonerSave
    {276, CapsGetColorMatching, 130, 0},   // zdmColorMatching
    {277, CapsGetIcmLists, 131, 0},        // zdmICMType
    {278, CapsGetIcmLists, 132, 0},        // zdmICMIntent
    {279, CapsGetIcmLists, 132, 1},        // zdmICMIntent names
    {280, CapsGetHasNode, 196, 0},         // 280 zdmExtOutputprinterSide
    {281, CapsGetMatchingModes, 133, 0},   // zdmColorMatchingMode
    {282, CapsGetMatchingNames, 133, 0},
    {CAPS_ID_EXTRA, CapsGetItemValue, kItemMachineColor, 0},
};

// Runs at compile time and guards the search by halves in CapsFindGetterRow, which can miss rows
// in an unsorted table. Equal neighbours fail as well, so an identifier cannot have two rows.
constexpr bool IdsAscend(const CapsGetterRow *rows, size_t n) {
  // Starts at 1 because a row is compared with the one before it; a table of no rows or one row
  // passes.
  for (size_t i = 1; i < n; i++)
    if (rows[i].id <= rows[i - 1].id) return false;
  return true;
}
static_assert(IdsAscend(kGetters, std::size(kGetters)), "one row per identifier, in order");
// 57 + 67 + 25 + 1 = 150 rows. Together with the ascending order this catches a row dropped or
// added by mistake. The order also means that CAPS_ID_EXTRA must be greater than 282, since its
// row stands last.
static_assert(std::size(kGetters) == 57 + 67 + 25 + 1, "1-57, 60-127 but 68, 257-282 but 273, the extra id");

// Lets a getter read its item and parameter without a null test. An unknown identifier gets a row
// of zeros, item 0 and parameter 0. That row is static, so the reference stays valid after the
// return.
const CapsGetterRow &RowOf(DWORD id) {
  static constexpr CapsGetterRow kNone = {0, nullptr, 0, 0};
  const CapsGetterRow *row = CapsFindGetterRow(id);
  return row ? *row : kNone;
}

// Copies `count` 32-bit values into the caller's buffer within the fill bound; the number
// written.
LONG PutValues(void *buffer, const LONG *values, LONG count) {
  // The capacity counts entries, not bytes. With 5 values and a capacity of 3, the first 3 are
  // written and 3 is returned.
  LONG n = count < CapsFillCapacity() ? count : CapsFillCapacity();
  // A negative count or capacity would otherwise come back as the number written.
  if (n < 0) n = 0;
  for (LONG i = 0; i < n; i++) ((DWORD *)buffer)[i] = (DWORD)values[i];
  return n;
}

// The enabled choices of an item through a temporary list; -1 when there is none.
LONG EnabledChoices(DriverContext *context, void *buffer, WORD item) {
  // The first call, without a buffer, just counts. A count of 0 or below goes back unchanged, and
  // so does the count when the caller passes no buffer, which is how a caller learns the size to
  // provide.
  LONG count = ApiListEnabledChoices(context, nullptr, item);
  if (count <= 0 || !buffer) return count;
  // The list is made in a block of its own because ApiListEnabledChoices is given no bound;
  // PutValues then cuts it to what the caller's buffer may take.
  LONG *values = (LONG *)MemAllocZeroed(sizeof(LONG) * (SIZE_T)count);
  if (!values) return -1;
  LONG got = ApiListEnabledChoices(context, values, item);
  // The second call may give another number than the first. Taking the smaller of the two keeps
  // the reading inside the block, which was sized by the first count.
  LONG answer = got < 0 ? -1 : PutValues(buffer, values, got < count ? got : count);
  MemFree(values);
  return answer;
}

// A model length in 1/1200 inch as tenths of a millimetre, rounded up; negative stays as is.
LONG ToTenthMm(LONG value) {
  // One inch is 1200 model units and 254 tenths of a millimetre, so 1200 becomes 254. A negative
  // value must not reach the cast: -1 would turn into 4294967295 before the conversion.
  return value < 0 ? value : (LONG)UnitDpiToDisplay(UNIT_MODE_METRIC, (DWORD)value, UNIT_STORED_DPI);
}

}  // namespace

// Searches by halves for the first row whose identifier is not below the one asked for. For 68 it
// ends at index 65, whose row is 69, so the answer is null.
const CapsGetterRow *CapsFindGetterRow(DWORD id) {
  size_t lo = 0, hi = std::size(kGetters);
  while (lo < hi) {
    size_t mid = (lo + hi) / 2;
    if (kGetters[mid].id < id)
      lo = mid + 1;
    else
      hi = mid;
  }
  // The bound is tested before the row is read: an identifier above the last one leaves lo at the
  // table's size, one past the end.
  return lo < std::size(kGetters) && kGetters[lo].id == id ? &kGetters[lo] : nullptr;
}

// Null means the identifier has no getter here, so the result has to be tested before it is
// called.
CapsGetHandler CapsGetterFor(DWORD id) {
  const CapsGetterRow *row = CapsFindGetterRow(id);
  return row ? row->handler : nullptr;
}

LONG CapsGetOne(DriverContext *, DWORD, void *) { return 1; }

LONG CapsGetHasNode(DriverContext *context, DWORD id, void *) {
  return ApiIsItemNodeUsable(context, 0, RowOf(id).item) ? 1 : 0;
}

// The row's parameter gives the offer flags to test, so one function serves rows that need enabled
// alone and rows that need shown as well.
LONG CapsGetOffered(DriverContext *context, DWORD id, void *) {
  const CapsGetterRow &row = RowOf(id);
  return ApiIsItemOffered(context, row.item, 0, row.param) ? 1 : 0;
}

LONG CapsGetAvailableValues(DriverContext *context, DWORD id, void *buffer) {
  return CapsListAvailableValues(context, id, (DWORD *)buffer, RowOf(id).item);
}

LONG CapsGetEnabledChoices(DriverContext *context, DWORD id, void *buffer) {
  return EnabledChoices(context, buffer, RowOf(id).item);
}

// The slot size comes from the row, and the caller's buffer must be laid out in the same slots.
// The bundle keeps these names in slots of 24 bytes, against 64 for most other name lists.
LONG CapsGetBinNames(DriverContext *context, DWORD id, void *buffer) {
  const CapsGetterRow &row = RowOf(id);
  return CapsListAvailableNames(context, id, (BYTE *)buffer, row.item, row.param, CapsListBins, CapsListBinNames);
}

// Serves identifiers 5, 7 and 127. 5 and 127 run over the same item and differ in the slot size of
// their rows.
LONG CapsGetOptionNames(DriverContext *context, DWORD id, void *buffer) {
  const CapsGetterRow &row = RowOf(id);
  return CapsListAvailableNames(context, id, (BYTE *)buffer, row.item, row.param, CapsListOptionValues,
                                CapsListOptionNames);
}

LONG CapsGetOutPaperNames(DriverContext *context, DWORD id, void *buffer) {
  const CapsGetterRow &row = RowOf(id);
  return CapsListAvailableNames(context, id, (BYTE *)buffer, row.item, row.param, CapsListPapers,
                                CapsListPaperNames);
}

LONG CapsGetColor(DriverContext *context, DWORD, void *) {
  // Any value but 1 answers 0 at once, so the administrator lock is looked at just for machines
  // whose colour item is 1.
  if (ItemGetValueById(context, kItemMachineColor, nullptr) != 1) return 0;
  // The feature level is tested first, and the lock is asked about only where the level is
  // supported. Without a lock the answer stays 1.
  if (BuildLevelIsSupported(context, kLockLevel) && AdminLockIsColorLocked(context))
    return (LONG)ItemGetValueById(context, kItemLockColorValue, nullptr) == kLockedColor ? 1 : 0;
  return 1;
}

LONG CapsGetLandscape(DriverContext *context, DWORD, void *) { return CapsGetLandscapeAngle(context) ? 1 : 0; }

LONG CapsGetPapers(DriverContext *context, DWORD id, void *buffer) {
  return CapsWidenValueList(context, id, (DWORD *)buffer, RowOf(id).item, CapsListPapers);
}

LONG CapsGetPaperNames(DriverContext *context, DWORD id, void *buffer) {
  const CapsGetterRow &row = RowOf(id);
  return CapsConvertNameList(context, id, (BYTE *)buffer, row.param, row.item, CapsListPaperNames);
}

LONG CapsGetPaperSizes(DriverContext *context, DWORD id, void *buffer) {
  WORD item = RowOf(id).item;
  // Counts first; a count of 0 or below, or a missing buffer, ends here with the count as the
  // answer.
  LONG n = CapsListPaperSizes(context, nullptr, item);
  if (n <= 0 || !buffer) return n;
  CapsPaperSize *sizes = (CapsPaperSize *)MemAllocZeroed(sizeof(CapsPaperSize) * (SIZE_T)n);
  if (!sizes) return -1;
  // Fills a temporary block, since the list function is given no bound while the caller's buffer
  // has one.
  LONG got = CapsListPaperSizes(context, sizes, item);
  LONG written = 0;
  if (got > 0)
    for (; written < got && written < n && written < CapsFillCapacity(); written++)
      ((CapsPaperSize *)buffer)[written] = sizes[written];
  MemFree(sizes);
  return got < 0 ? -1 : written;
}

LONG CapsGetExtentPair(DriverContext *context, DWORD id, void *buffer) {
  return CapsGetExtent(context, (CapsExtent *)buffer, RowOf(id).param);
}

LONG CapsGetMaxCopies(DriverContext *context, DWORD, void *) { return (LONG)ApiGetMaxCopies(context); }

LONG CapsGetPrintMethods(DriverContext *context, DWORD id, void *buffer) {
  // The companion bytes follow the companions installed now; they stay so.
  DevmodeSetEnvJBInstalled(context, CompanionIsInstalled(kCompanionJobBinder, context) ? 1 : 0);
  // Both bytes are written before the choices are listed, so whatever reads them during the
  // listing sees the present state. This happens on a call without a buffer too, so even a mere
  // count changes the devmode.
  DevmodeSetEnvQWInstalled(context, CompanionIsInstalled(kCompanionPreview, context) ? 1 : 0);
  return EnabledChoices(context, buffer, RowOf(id).item);
}

// Answers whether one of the scale types 1 to 3 is among the enabled choices: choices 0 and 2 give
// 1, choice 0 alone gives 0. Without choices or memory the answer is -1, which is not the same as
// 0.
LONG CapsGetScaleType(DriverContext *context, DWORD id, void *) {
  WORD item = RowOf(id).item;
  LONG count = ApiListEnabledChoices(context, nullptr, item);
  if (count <= 0) return -1;
  LONG *values = (LONG *)MemAllocZeroed(sizeof(LONG) * (SIZE_T)count);
  if (!values) return -1;
  LONG got = ApiListEnabledChoices(context, values, item);
  LONG answer = 0;
  // If the second listing fails, got is negative, the loop does not run and the answer stays 0.
  for (LONG i = 0; i < got && i < count; i++)
    if (values[i] >= 1 && values[i] <= 3) answer = 1;
  MemFree(values);
  return answer;
}

LONG CapsGetScalePair(DriverContext *context, DWORD id, void *buffer) {
  SHORT pair[2] = {0, 0};
  // Identifier 20 has parameter 1 and takes the second pair of the range, identifier 21 the first;
  // the pair not wanted is passed as null.
  BOOL ok = RowOf(id).param ? ApiGetScaleRange(context, nullptr, pair) : ApiGetScaleRange(context, pair, nullptr);
  if (!ok) return -1;
  if (buffer) memcpy(buffer, pair, sizeof pair);
  // The pair also goes back in the return value, the first element in the low half and the second
  // in the high half: 25 and 400 give 400 * 65536 + 25 = 26214425. The casts to WORD keep a
  // negative first element from spreading its sign over the high half.
  return (LONG)(((DWORD)(WORD)pair[1] << 16) | (WORD)pair[0]);
}

// Needs both the cover function on offer and a sort value available; the sort values are not
// looked at when the first test fails.
LONG CapsGetCoverSort(DriverContext *context, DWORD id, void *) {
  if (!ApiIsItemOffered(context, RowOf(id).item, 0, kOffered)) return 0;
  return SortHasAvailableValues(context) ? 1 : 0;
}

// Answers 1 when more than one tray besides tray 7 can be used. Trays 1, 3 and 7 leave two and
// give 1; trays 1 and 7 leave one and give 0. CapsGetMarkPaperTypes relies on this answer.
LONG CapsGetSlipSheets(DriverContext *context, DWORD id, void *) {
  if (!ApiIsItemOffered(context, RowOf(id).item, 0, kOffered)) return 0;
  // This count is for the function's own use, so a fill bound set for the caller's buffer must not
  // shorten the tray list. The object has to live until the second listing is done.
  CapsFillLimit unbounded(CAPS_FILL_UNBOUNDED);
  // Passes identifier 2 and its item, so the trays judged are those the tray list itself reports.
  LONG count = CapsListAvailableValues(context, 2, nullptr, kItemSource);
  if (count <= 0) return 0;
  DWORD *trays = (DWORD *)MemAllocZeroed(sizeof(DWORD) * (SIZE_T)count);
  // Without memory the count alone judges, tray 7 included.
  if (!trays) return count > 1 ? 1 : 0;
  LONG got = CapsListAvailableValues(context, 2, trays, kItemSource);
  LONG others = 0;
  for (LONG i = 0; i < got && i < count; i++)
    if (trays[i] != kTrayAuto) others++;
  MemFree(trays);
  return others > 1 ? 1 : 0;
}

LONG CapsGetDuplex(DriverContext *context, DWORD, void *) {
  // A duplex lock answers 1 directly, and CapsHasDuplex is not asked.
  if (BuildLevelIsSupported(context, kLockLevel) && AdminLockIsDuplexLocked(context)) return 1;
  return CapsHasDuplex(context) ? 1 : 0;
}

LONG CapsGetRangeLimit(DriverContext *context, DWORD id, void *) {
  LONG minimum = 0, maximum = 0;
  BOOL ok = FALSE;
  // A maximum and its minimum share one call that fetches both; the return at the end chooses. The
  // null arguments leave out the other direction of the same range.
  switch (RowOf(id).param) {
    case RANGE_MARGIN_ODD_MAX:
    case RANGE_MARGIN_ODD_MIN: ok = ApiGetMarginRange(context, &minimum, &maximum, nullptr, nullptr); break;
    case RANGE_MARGIN_EVEN_MAX:
    case RANGE_MARGIN_EVEN_MIN: ok = ApiGetMarginRange(context, nullptr, nullptr, &minimum, &maximum); break;
    case RANGE_SHIFT_X_MAX:
    case RANGE_SHIFT_X_MIN: ok = ApiGetShiftMarginRange(context, &minimum, &maximum, nullptr, nullptr); break;
    case RANGE_SHIFT_Y_MAX:
    case RANGE_SHIFT_Y_MIN: ok = ApiGetShiftMarginRange(context, nullptr, nullptr, &minimum, &maximum); break;
    case RANGE_CREEP_IN_MAX:
    case RANGE_CREEP_IN_MIN: ok = ApiGetCreepMarginRange(context, &minimum, &maximum, nullptr, nullptr); break;
    // Takes the two outer creep parameters, the ones not named above. A parameter added to the
    // enum without a case would end up here too.
    default: ok = ApiGetCreepMarginRange(context, nullptr, nullptr, &minimum, &maximum); break;
  }
  // Tested before the conversion, as minimum and maximum are still 0 after a failure and would
  // look like a real limit.
  if (!ok) return -1;
  // Maximum rows have an even parameter.
  return ToTenthMm(RowOf(id).param % 2 == 0 ? maximum : minimum);
}

LONG CapsGetHasShiftRange(DriverContext *context, DWORD, void *) {
  LONG minimum = 0, maximum = 0;
  // Just the success of the call counts; the two limits are fetched because the call has places
  // for them and are then dropped.
  return ApiGetShiftMarginRange(context, nullptr, nullptr, &minimum, &maximum) ? 1 : 0;
}

LONG CapsGetWatermarkKinds(DriverContext *context, DWORD, void *buffer) {
  // Asks the getter of identifier 31, so the watermark lists are empty whenever that identifier
  // answers 0.
  if (!CapsGetOffered(context, 31, nullptr)) return 0;
  // Four places for the four kinds that can be added below; a fifth kind needs a larger array.
  LONG kinds[4];
  LONG n = 0;
  kinds[n++] = kWmText;
  kinds[n++] = kWmImage;
  if (ApiIsControlOffered(context, kPageEdit, kControlOverlay, kOffered)) kinds[n++] = kWmOverlay;
  // The version is tested first, so the flag is not read for callers below version 3.
  if (ApiGetVersion() >= kVersionQuilmex && ApiFuncFlag0IsSet(context)) kinds[n++] = kWmQuilmex;
  return buffer ? PutValues(buffer, kinds, n) : n;
}

LONG CapsGetWatermarkIds(DriverContext *context, DWORD, void *buffer) {
  if (!CapsGetOffered(context, 31, nullptr)) return 0;
  LONG count = StampGetCount(context);
  // One more than the stamps, for the API's own slot that goes first. Three stamps give 4.
  if (!buffer) return count + 1;
  LONG limit = CapsFillCapacity();
  LONG written = 0;
  if (written < limit) ((DWORD *)buffer)[written++] = kWmApiSlot;
  // Loading a stamp changes the current devmode values, so they are put aside here and brought
  // back after the loop. A return added in between would leave the last stamp loaded.
  DevmodeHistoryPush(context);
  // The bound covers the API slot as well: with 3 stamps and a capacity of 2, the buffer gets 256
  // and the number of the first stamp, and 2 is returned.
  for (LONG n = 0; n < count && written < limit; n++) {
    StampLoadByIndex(context, n);
    ((DWORD *)buffer)[written++] = (DWORD)ItemGetValueById(context, kItemWmId, nullptr) + 1;
  }
  DevmodeHistoryPop(context, TRUE);
  return written;
}

LONG CapsGetWatermarkNames(DriverContext *context, DWORD, void *buffer) {
  if (!CapsGetOffered(context, 31, nullptr)) return 0;
  LONG count = StampGetCount(context);
  if (!buffer) return count + 1;
  LONG limit = CapsFillCapacity();
  BYTE *slots = (BYTE *)buffer;
  LONG written = 0;
  // The first slot is left empty and stands for the API's own watermark, so name i belongs to
  // number i of CapsGetWatermarkIds. The capacity counts slots here, not bytes.
  if (written < limit) memset(slots + (size_t)written++ * CAPS_NAME_SLOT, 0, CAPS_NAME_SLOT);
  DevmodeHistoryPush(context);
  for (LONG n = 0; n < count && written < limit; n++) {
    BYTE *slot = slots + (size_t)written++ * CAPS_NAME_SLOT;
    // Cleared before the text is looked up, so a stamp with an unknown kind or no text gives an
    // empty name, and a shorter name ends in a zero.
    memset(slot, 0, CAPS_NAME_SLOT);
    StampLoadByIndex(context, n);
    DWORD kind = (DWORD)ItemGetValueById(context, kItemWmKind, nullptr);
    // The kind has to be read after the stamp is loaded, as it belongs to that stamp. Item 0 marks
    // a kind with no name item and skips the lookup.
    WORD item = kind == kWmText || kind == kWmQuilmex ? kItemWmCharName
                : kind == kWmImage || kind == kWmOverlay ? kItemWmImageName
                                                         : 0;
    ItemRow *row = item ? ItemFindById(context, item) : nullptr;
    WCHAR wide[CAPS_NAME_SLOT + 1];
    const BYTE *text = row ? ItemGetText(context, row, wide) : nullptr;
    // The name's own bytes, at most the field's 32.
    if (text)
      for (DWORD i = 0; i < kWmNameBytes && text[i]; i++) slot[i] = text[i];
  }
  // Brings back the values put aside before the first stamp was loaded; the names are already
  // copied into the caller's slots by then.
  DevmodeHistoryPop(context, TRUE);
  return written;
}

LONG CapsGetEmulations(DriverContext *context, DWORD id, void *buffer) {
  // A context without a descriptor is not refused and goes on to the normal list. The refusal
  // applies to a call without a buffer as well.
  if (context->descriptor && context->descriptor->slots[DESC_DRIVER_TYPE].value == kDriverTypeRefusesEmulation) {
    // The block may be missing, in which case the refusal is told by the -1 alone.
    ApiBlock *block = ApiGetBlockOfContext(context);
    // The handle keeps a last error from version 9 on.
    if (block && ApiGetVersion() >= kVersionLastError) block->lastError = kErrorNoEmulation;
    return -1;
  }
  return EnabledChoices(context, buffer, RowOf(id).item);
}

LONG CapsGetJobBinder(DriverContext *context, DWORD, void *) {
  return CompanionIsInstalled(kCompanionJobBinder, context) ? 1 : 0;
}

// Identifiers 50 and 51 have the same item in their rows and so give the same answer.
LONG CapsGetItemNonZero(DriverContext *context, DWORD id, void *) {
  return ItemGetValueById(context, RowOf(id).item, nullptr) != 0 ? 1 : 0;
}

LONG CapsGetResolutions(DriverContext *context, DWORD, void *buffer) {
  LONG n = CapsListResolutionsEx(context, nullptr, CAPS_RESOLUTION_CODES);
  // An empty list is reported as -1 here, where the lists built on EnabledChoices would pass on a
  // count of 0.
  if (n <= 0) return -1;
  if (!buffer) return n;
  INT *codes = (INT *)MemAllocZeroed(sizeof(INT) * (SIZE_T)n);
  if (!codes) return -1;
  LONG got = CapsListResolutionsEx(context, codes, CAPS_RESOLUTION_CODES);
  LONG written = 0;
  // Stops at the smallest of the second count, the block's size and the capacity. A negative
  // second count copies nothing and gives 0.
  for (; written < got && written < n && written < CapsFillCapacity(); written++)
    ((DWORD *)buffer)[written] = (DWORD)codes[written];
  MemFree(codes);
  return written;
}

LONG CapsGetMarkPaperTypes(DriverContext *context, DWORD id, void *buffer) {
  // Without a choice of slip sheets there is no paper type to report, so the answer is 0 before
  // the item is looked at.
  if (!CapsGetSlipSheets(context, 23, nullptr)) return 0;
  WORD item = RowOf(id).item;
  const UiNode *node = ModelGetEffectiveNode(item, context);
  if (node && !RuleIsDisabled(node, 0, context)) {
    LONG count = ApiListEnabledChoices(context, nullptr, item);
    if (!buffer) return count > 0 ? count + 1 : 2;
    if (count <= 0) return -1;
    // One place more than there are choices, for the 0 added at the end.
    LONG *values = (LONG *)MemAllocZeroed(sizeof(LONG) * (SIZE_T)(count + 1));
    if (!values) return -1;
    LONG got = ApiListEnabledChoices(context, values, item);
    // Keeps got at or below count, so that values[got] in the next step stays inside the block; a
    // failed listing becomes -1 and skips the fill.
    if (got < 0 || got > count) got = got < 0 ? -1 : count;
    LONG answer = -1;
    if (got >= 0) {
      // The list closes with an entry of 0 that counts as a value: choices 1 and 3 are written as
      // 1, 3, 0 and the answer is 3. With a capacity of 2 the 0 is cut off.
      values[got] = 0;
      answer = PutValues(buffer, values, got + 1);
    }
    MemFree(values);
    return answer;
  }
  // Reported when the item has no node or is disabled, so the caller still gets a list of two
  // values.
  static constexpr LONG kDefaults[] = {1, 0};
  return buffer ? PutValues(buffer, kDefaults, 2) : 2;
}

LONG CapsGetApiSwitch(DriverContext *context, DWORD id, void *) {
  // The row holds a mask, 4 for identifier 57 and 512 for identifier 118.
  DWORD mask = RowOf(id).param;
  // Switch 9 answers only from version 15 on.
  if (id == 118 && ApiGetVersion() < 15) return 0;
  return ApiFuncFlagIsSet(context, mask) ? 1 : 0;
}
