// The run-time fix-ups of a context's item and control tables: the facts that join items and
// controls and that the static tables cannot say row by row.
#include "ui64/pages/table_fixups.h"

#include <string.h>

#include "core/catalogue/item_lookup.h"
#include "core/catalogue/value_maps.h"
#include "core/context/switches.h"
#include "core/items/item_values.h"
#include "core/system/memory.h"

namespace {

// ---- item run-time flags -------------------------------------------------------------------------

// The three change classes that rebuild the finishing type lists.
constexpr ULONGLONG kClassesPaper = 0x10000 | 0x20000 | 0x1000000;
// The change class that rebuilds the print-type lists.
constexpr ULONGLONG kClassRemote = 0x100000;

// Items first..last carry `bits`.
typedef struct ItemFlagRange {
  WORD first;
  WORD last;
  ULONGLONG bits;
} ItemFlagRange;

static constexpr ItemFlagRange kItemFlags[] = {
    {7, 8, kClassesPaper},          // dmOrientation, dmPaperSize
    {13, 13, kClassesPaper},        // dmDefaultSource
    {46, 46, kClassesPaper},        // zdmOutPaperSize
    {54, 56, kClassesPaper},        // zdmMediaType, zdmFuncSelectScale, zdmFuncSelectNup
    {58, 58, kClassesPaper},        // zdmFuncSelectDuplex
    {78, 78, kClassesPaper},        // zdmFuncSelectFold
    {91, 91, kClassesPaper},        // zdmNUPPOSTKind
    {94, 94, kClassesPaper},        // zdmDuplexType
    {209, 209, kClassesPaper},      // zdmPrnMethod
    {511, 511, kClassesPaper},      // zdmFoldType
    {10013, 10014, kClassesPaper},  // zdmMemoryType, zdmSourceOptionTypeDuplex
    {10018, 10018, kClassesPaper},  // zdmSourceOptionTypeLCT1
    {10020, 10021, kClassesPaper},  // zdmSourceOptionTypeBank, zdmSourceOptionTypeManual
    {10023, 10023, kClassesPaper},  // zdmSourceOptionType1Step
    {10047, 10049, kClassesPaper},  // outside, mailbox 1, finisher 1000
    {10056, 10059, kClassesPaper},  // upper bin, mailbox 2, finisher 2000, finisher BF
    {10062, 10062, kClassesPaper | kClassRemote},  // zdmOutputOptionTypeRemote
    {10066, 10069, kClassesPaper},  // zdmOutputOptionTypeTelLine4, TelLine31-33
    {10070, 10070, kClassesPaper | kClassRemote},  // zdmOutputOptionTypeHDD
    {10143, 10206, kClassesPaper},  // zdmTrayOrient0 .. zdmTray32PaperExt3
    {10290, 10290, kClassesPaper},  // zdmOutputOption3TypeFoldingUnit
    {96, 99, ITEM_RUNTIME_DISPLAY_UNITS},    // shift margins, odd and even margins
    {691, 692, ITEM_RUNTIME_DISPLAY_UNITS},  // creep margins inside and outside
};

// ---- control flags -------------------------------------------------------------------------------

enum ControlFlagOp : BYTE {
  FLAG_SET = 0,  // replaces the table's flags
  FLAG_ADD = 1,  // ORs the bits in
};

// Every control-flag bit the fix-ups own; the rest of the word is the table's.
constexpr DWORD kControlFlagsOwned = 0x2ff30000;
constexpr DWORD kControlFlagListKinds = 0x4000000;      // only for the list kinds 42-49
constexpr DWORD kControlFlagNoContextHelp = 0x20000000;  // only on a document sheet
constexpr SHORT kListKindFirst = 42, kListKindLast = 49;
constexpr WORD kItemPropertyType = 718;  // zdmPropertyType; 0 document sheet
constexpr WORD kPageLimitation = 4031;   // ZVX_IDD_DIALOG_LIMITATION
constexpr DWORD kRuntimeLockIcon = 0x1;

// A control matches by its id; rows with a page also by the page.
typedef struct ControlFlagRow {
  WORD pageId;  // 0: any page
  WORD controlId;
  DWORD bits;
  ControlFlagOp op;
} ControlFlagRow;

static constexpr ControlFlagRow kControlFlags[] = {
    {0, 2032, 0x100000, FLAG_SET},  // print-type lists of the remote and hard-disk options
    {0, 2041, 0x100000, FLAG_SET},
    {0, 2100, 0x10000, FLAG_SET},    // staple type
    {0, 2102, 0x20000, FLAG_SET},    // punch type
    {0, 2895, 0x1000000, FLAG_SET},  // Z-fold type  // 5
    {0, 2038, 0x2000000, FLAG_ADD},  // the preset-save buttons
    {0, 2080, 0x2000000, FLAG_ADD},
    {0, 2097, 0x2000000, FLAG_ADD},
    {0, 2115, 0x2000000, FLAG_ADD},
    {0, 2715, 0x2000000, FLAG_ADD},  // 10
    {0, 2923, 0x2000000, FLAG_ADD},
    {0, 3115, 0x2000000, FLAG_ADD},
    {0, 2263, 0x200000, FLAG_ADD},  // numeric edits the arrow keys do not step
    {0, 2266, 0x200000, FLAG_ADD},
    {0, 2269, 0x200000, FLAG_ADD},  // 15
    {0, 2272, 0x200000, FLAG_ADD},
    {0, 2274, 0x200000, FLAG_ADD},
    {0, 2276, 0x200000, FLAG_ADD},
    {0, 2322, 0x200000, FLAG_ADD},
    {0, 2325, 0x200000, FLAG_ADD},  // 20
    {0, 2328, 0x200000, FLAG_ADD},
    {0, 2344, 0x200000, FLAG_ADD},
    {0, 2419, 0x200000, FLAG_ADD},
    {0, 2421, 0x200000, FLAG_ADD},
    {0, 2470, 0x200000, FLAG_ADD},  // 25
    {0, 2602, 0x200000, FLAG_ADD},
    {0, 2649, 0x200000, FLAG_ADD},
    {0, 2935, 0x200000, FLAG_ADD},
    {0, 2953, 0x200000, FLAG_ADD},
    {0, 2956, 0x200000, FLAG_ADD},  // 30
    {0, 2965, 0x200000, FLAG_ADD},
    {0, 3031, 0x200000, FLAG_ADD},
    {0, 3034, 0x200000, FLAG_ADD},
    {0, 3037, 0x200000, FLAG_ADD},
    {0, 2341, 0x400000, FLAG_ADD},  // file-name edits limited to 260 characters  // 35
    {0, 2586, 0x400000, FLAG_ADD},
    {0, 2243, 0x800000, FLAG_ADD},  // edits that keep leading and trailing blanks
    {0, 2423, 0x800000, FLAG_ADD},
    {0, 2532, 0x800000, FLAG_ADD},
    {0, 3058, 0x800000, FLAG_ADD},  // 40
    {0, 3059, 0x800000, FLAG_ADD},
    {0, 3107, 0x800000, FLAG_ADD},
    {0, 2988, 0x800000, FLAG_ADD},
    {0, 2996, 0x800000, FLAG_ADD},
    {0, 2999, 0x800000, FLAG_ADD},  // 45
    {0, 3003, 0x800000, FLAG_ADD},
    {0, 3006, 0x800000, FLAG_ADD},
    {0, 2667, 0x800000, FLAG_ADD},
    {0, 2085, 0x8000000, FLAG_ADD},  // list entries drawn as pictures
    {0, 2087, 0x8000000, FLAG_ADD},  // 50
    {0, 2100, 0x8000000, FLAG_ADD},
    {0, 2102, 0x8000000, FLAG_ADD},
    {0, 2895, 0x8000000, FLAG_ADD},
    {0, 2941, 0x8000000, FLAG_ADD},
    {0, 2457, 0x8000000, FLAG_ADD},  // 55
    {0, 2164, kControlFlagListKinds, FLAG_ADD},  // lists the refresh leaves alone
    {0, 2036, kControlFlagListKinds, FLAG_ADD},
    {0, 2078, kControlFlagListKinds, FLAG_ADD},
    {0, 2095, kControlFlagListKinds, FLAG_ADD},
    {0, 2921, kControlFlagListKinds, FLAG_ADD},  // 60
    {0, 3112, kControlFlagListKinds, FLAG_ADD},
    {0, 2109, kControlFlagListKinds, FLAG_ADD},
    {0, 2713, kControlFlagListKinds, FLAG_ADD},
    {0, 2134, kControlFlagListKinds, FLAG_ADD},
    {0, 2384, kControlFlagListKinds, FLAG_ADD},  // 65
    {1025, 2361, kControlFlagNoContextHelp, FLAG_ADD},  // driver version text
    {4027, 3085, kControlFlagNoContextHelp, FLAG_ADD},  // brand picture
};

constexpr bool ControlFlagsSetRowsFirst() {
  bool added = false;
  for (const ControlFlagRow &row : kControlFlags) {
    if (row.op == FLAG_ADD) added = true;
    if (row.op == FLAG_SET && added) return false;
    if ((row.bits & ~kControlFlagsOwned) != 0) return false;
  }
  return true;
}
static_assert(ControlFlagsSetRowsFirst(), "set rows come before the rows that add bits, and only owned bits");

// ---- preset value map ----------------------------------------------------------------------------

constexpr WORD kItemPresetNo = 37;  // zdmPresetNo
constexpr WORD kPresetNoneValueId = 118;

// Stored preset n is value id 119 + n; no preset (-1) is 118.
static constexpr ValueMapEntry kPresetValueMap[] = {
    {0xffffffff, kPresetNoneValueId},
    {0, 119},  {1, 120},  {2, 121},  {3, 122},  {4, 123},  {5, 124},  {6, 125},  {7, 126},
    {8, 127},  {9, 128},  {10, 129}, {11, 130}, {12, 131}, {13, 132}, {14, 133}, {15, 134},
    {0, 0},
};

// ---- controls that share a symbol ------------------------------------------------------------------

typedef struct PageControl {
  WORD pageId;
  WORD controlId;
} PageControl;

typedef struct SharedSymbolRow {
  PageControl to;
  PageControl from;
} SharedSymbolRow;

static constexpr PageControl kPresetNameCombo = {1002, 2036};  // ZVX_IDC_BASIC_CHOICE_PRESETNAME
static constexpr PageControl kPresetNameEdit = {1007, 2145};   // ZVX_IDC_MAINTENANCE_EDIT_PRESETNAME
static constexpr PageControl kPresetHelpEdit = {1007, 2146};   // ZVX_IDC_MAINTENANCE_EDIT_HELP

// The pages' preset-name combos first.
static constexpr SharedSymbolRow kSharedSymbols[] = {
    {{1003, 2078}, kPresetNameCombo},
    {{1004, 2095}, kPresetNameCombo},
    {{4016, 2921}, kPresetNameCombo},
    {{4030, 3112}, kPresetNameCombo},
    {{1005, 2109}, kPresetNameCombo},  // 5
    {{1042, 2713}, kPresetNameCombo},
    {{1001, 2408}, kPresetNameEdit},
    {{1032, 2452}, kPresetNameEdit},
    {{1032, 2453}, kPresetHelpEdit},
    {{1033, 2455}, {1021, 2281}},  // 10: ZVX_IDC_USER_QUALITY_EDIT_NAME
    {{4004, 2385}, {4004, 2289}},  // ZVX_IDC_TTF_CHOICE_TTF <- ZVX_IDC_USER_TTF_STATIC_DEVICE
    {{1009, 2385}, {1009, 2380}},  // <- ZVX_IDC_TTF_STATIC_LIST
    {{4004, 2384}, {4004, 2290}},  // ZVX_IDC_TTF_CHOICE_DEVICEFONT <- ZVX_IDC_USER_TTF_STATIC_TTF
    {{1009, 2384}, {1009, 2382}},  // <- ZVX_IDC_TTF_STATIC_TTF
};

// The preset name and comment belong to the preset snapshot (state bits 2-3 = 1).
static constexpr WORD kPresetSnapshotItems[] = {925, 926};  // wdmPresetName, wdmPresetComment
constexpr ULONGLONG kStateSnapshotMask = 0xc;
constexpr ULONGLONG kStateSnapshotMember = 0x4;

// ---- extra-record copies ---------------------------------------------------------------------------

// PictureToneExtra: kind 1, then eight words; words 3-8 name the scroll bars of the tones.
constexpr WORD kExtraKindTones = 1;
constexpr DWORD kToneWords = 9;
constexpr DWORD kToneFirstItemWord = 3;
static constexpr WORD kToneDefaultItems[] = {138, 139, 140, 141, 142, 143};  // brightness .. blue
static_assert(sizeof(kToneDefaultItems) / sizeof(kToneDefaultItems[0]) == kToneWords - kToneFirstItemWord,
              "one default item per tone word");
static constexpr PageControl kToneSample = {1038, 2249};  // ZVX_IDC_USER_QUALITY_SAMPLE

// PreviewExtra: kind 8, then fourteen words of UI symbols; word 2 is the font name.
constexpr WORD kExtraKindPreview = 8;
constexpr DWORD kPreviewWords = 15;
constexpr DWORD kPreviewFontWord = 2;
constexpr WORD kItemWmFontName = 945;  // wdmWmFontName
constexpr WORD kPreviewControl = 2039;  // ZVX_IDC_BASIC_STATIC_PREVIEW
static constexpr PageControl kPreviewSource = {1002, kPreviewControl};
// Further controls that show the preview, besides control 2039 of every page.
static constexpr PageControl kPreviewUsers[] = {
    {1001, 2001},  // ZVX_IDC_PRESET_ICONLIST
    {1007, 2139},  // ZVX_IDC_MAINTENANCE_ICONLIST
};

// The context's copies, made once and refilled from the table's records on every run.
typedef struct ExtraCopies {
  const WORD *toneSource;     // the table's record; null until seen
  const WORD *previewSource;
  WORD tone[kToneWords];
  WORD preview[kPreviewWords];
} ExtraCopies;

// ---- item aliases ------------------------------------------------------------------------------

typedef struct AliasRow {
  WORD alias;
  WORD base;
} AliasRow;

static constexpr AliasRow kAliases[] = {
    {954, 92},    // wdmNUPType -> zdmNUPType
    {955, 94},    // wdmDuplexType -> zdmDuplexType
    {956, 120},   // wdmPunchType -> zdmPunchType
    {957, 121},   // wdmStapleType -> zdmStapleType
    {1097, 511},  // wdmFoldType -> zdmFoldType  // 5
    {1110, 522},  // wdmCopyProtectTileMask -> zdmCopyProtectTileMask
    {1163, 343},  // wdmPaperFreeSizeOrient2, 3 -> zdmPaperFreeSizeOrient
    {1164, 343},
    {1165, 347},  // wdmPrintFreeSizeOrient2, 3 -> zdmPrintFreeSizeOrient
    {1166, 347},  // 10
    {1167, 919},  // wdmFreeSizeOrient2, 3 -> wdmFreeSizeOrient
    {1168, 919},
};

// ---- fields whose symbol names no item -----------------------------------------------------------

typedef struct FixedItemRow {
  PageControl control;
  WORD item;
} FixedItemRow;

static constexpr FixedItemRow kFixedItems[] = {
    {{1019, 2423}, 204},   // owner -> zdmOwnerName
    {{1019, 2532}, 206},   // document -> zdmDocumentName
    {{1019, 3058}, 206},   // job names of hold, save, print and save -> zdmDocumentName
    {{1019, 3059}, 206},
    {{1019, 3107}, 206},   // 5
    {{1019, 2533}, 208},   // passwords of stored job, save, the others -> zdmStoredPassword
    {{1019, 3060}, 208},
    {{1019, 3108}, 208},
    {{4019, 2988}, 1114},  // wdmAuthenticationNetworkKey
    {{4020, 2996}, 1115},  // 10: wdmChkAuthenticationPassword
    {{4021, 2999}, 1116},  // wdmChkAuthenticationNetworkKey
    {{4022, 3003}, 1112},  // wdmAuthenticationUserName
    {{4022, 3006}, 1113},  // wdmAuthenticationPassword
    {{1042, 2729}, 70},    // reverse cover on -> zdmFuncSelectReverseCover
    {{1042, 2726}, 69},    // 15: chapters on -> zdmFuncSelectChapter
    {{1043, 2752}, 127},   // back cover tray and its status labels -> zdmBackCoverInputTray
    {{1043, 2754}, 127},
    {{1043, 2760}, 127},
    {{1043, 2747}, 126},   // back cover print -> zdmBackCoverType
    {{1043, 2746}, 126},   // 20
    {{1043, 2745}, 126},
    {{1043, 2759}, 405},   // zdmBackCoverMediaType
    {{1044, 2776}, 1001},  // page text -> wdmChapterPage
    {{1044, 2778}, 1002},  // wdmChapterKind
    {{1044, 2771}, 1003},  // 25: chapter tray and its status labels -> wdmChapterTray
    {{1044, 2772}, 1003},
    {{1044, 2782}, 1003},
    {{1044, 2781}, 407},   // zdmChapterMediaType
    {{1044, 2790}, 1004},  // wdmChapterPrint
    {{4014, 2846}, 408},   // 30: reverse cover tray and its status labels -> zdmReverseCoverInputTray
    {{4014, 2847}, 408},
    {{4014, 2848}, 408},
    {{4014, 2856}, 410},   // reverse cover print -> zdmReverseCoverType
    {{4014, 2857}, 410},
    {{4014, 2853}, 409},   // 35: zdmReverseCoverMediaType
    {{4024, 3031}, 604},   // toner-saver densities, each edit with its scroll bar -> zdmTonerSaveDensityText
    {{4024, 3032}, 604},
    {{4024, 3034}, 605},   // zdmTonerSaveDensityLine
    {{4024, 3035}, 605},
    {{4024, 3037}, 606},   // 40: zdmTonerSaveDensityImage
    {{4024, 3038}, 606},
};

// ---- value maps of the items those fields show -----------------------------------------------------

// Back cover print as the front cover's (1 not printed, 2 one side, 3 both sides), reverse cover
// print as the slip sheets' (1 not printed, 2 printed); the value ids are the radio buttons' ids.
static constexpr ValueMapEntry kBackCoverTypeMap[] = {{0, ITEM_VALUE_NONE}, {1, 2747}, {2, 2746}, {3, 2745}, {0, 0}};
static constexpr ValueMapEntry kReverseCoverTypeMap[] = {{0, ITEM_VALUE_NONE}, {1, 2856}, {2, 2857}, {0, 0}};

typedef struct ItemMapRow {
  WORD item;
  const ValueMapEntry *map;
} ItemMapRow;

// The trays and media types take the front cover's maps. Kind and print of a chapter have none:
// their lists show the stored values themselves.
static const ItemMapRow kItemMaps[] = {
    {126, kBackCoverTypeMap},
    {127, gValueMapPool + VALUE_MAP_zdmMPInputTray},
    {405, gValueMapPool + VALUE_MAP_zdmCoverMediaType},
    {407, gValueMapPool + VALUE_MAP_zdmCoverMediaType},
    {408, gValueMapPool + VALUE_MAP_zdmMPInputTray},  // 5
    {409, gValueMapPool + VALUE_MAP_zdmCoverMediaType},
    {410, kReverseCoverTypeMap},
    {1003, gValueMapPool + VALUE_MAP_zdmMPInputTray},
};

// ---- the steps -----------------------------------------------------------------------------------

ControlRecord *FindControl(const DriverContext *context, const PageControl &at) {
  const PageRecord *page = PageFindById(context, at.pageId);
  return page ? CtlFindById(context, page, at.controlId) : nullptr;
}

void FixItemFlags(DriverContext *context) {
  ItemRowTable *table = context->itemTable;
  if (!table || !table->rows) return;
  for (ULONGLONG i = 0; i < table->count; i++) {
    ItemRow &row = table->rows[i];
    row.runtimeFlags = 0;
    for (const ItemFlagRange &range : kItemFlags)
      if (row.id >= range.first && row.id <= range.last) row.runtimeFlags |= range.bits;
  }
}

void FixControlFlags(ControlRecord *control, WORD pageId, bool documentSheet) {
  DWORD flags = control->flags & ~kControlFlagsOwned;
  for (const ControlFlagRow &row : kControlFlags) {
    if (row.controlId != control->controlId) continue;
    if (row.pageId && row.pageId != pageId) continue;
    if (row.bits == kControlFlagNoContextHelp && !documentSheet) continue;
    if (row.bits == kControlFlagListKinds && (control->kind < kListKindFirst || control->kind > kListKindLast))
      continue;
    flags = row.op == FLAG_SET ? row.bits : flags | row.bits;
  }
  control->flags = flags;
}

void FixAllControlFlags(DriverContext *context) {
  const bool documentSheet = ItemGetValueById(context, kItemPropertyType, nullptr) == 0;
  const bool locks = BuildLevelIsSupported(context, 2) != 0;
  const PageRowTable *pages = context->pageTable;
  for (ULONGLONG p = 0; pages && pages->rows && p < pages->count; p++) {
    PageRecord &page = pages->rows[p];
    for (SHORT c = 0; c < page.controlCount && page.controls; c++) {
      ControlRecord *control = &page.controls[c];
      FixControlFlags(control, page.pageId, documentSheet);
      control->runtimeFlags &= ~kRuntimeLockIcon;
      if (locks && page.pageId == kPageLimitation && control->lockStringId) control->runtimeFlags |= kRuntimeLockIcon;
    }
  }
}

void SetValueMap(ItemRow *row) {
  if (row && row->side) row->side->valueMap = kPresetValueMap;
}

void FixPresetValueMap(DriverContext *context) {
  ItemRow *preset = ItemFindById(context, kItemPresetNo);
  if (!preset) return;
  SetValueMap(preset);
  ControlRecord *maintenance = FindControl(context, {1007, 2139});
  if (maintenance) SetValueMap(ItemFindBySymbol(context, (WORD)maintenance->symbol));
}

// Only an item without a map of its own gets one.
void FixFixedItemMaps(DriverContext *context) {
  for (const ItemMapRow &row : kItemMaps) {
    ItemRow *item = ItemFindById(context, row.item);
    if (item && item->side && !item->side->valueMap) item->side->valueMap = row.map;
  }
}

void FixSharedSymbols(DriverContext *context) {
  for (const SharedSymbolRow &row : kSharedSymbols) {
    ControlRecord *to = FindControl(context, row.to);
    ControlRecord *from = FindControl(context, row.from);
    if (to && from) to->symbol = from->symbol;
  }
  for (WORD id : kPresetSnapshotItems) {
    ItemRow *item = ItemFindById(context, id);
    if (item) item->state = (item->state & ~kStateSnapshotMask) | kStateSnapshotMember;
  }
}

// The context's copy block, made when first needed; null without memory or work area.
ExtraCopies *GetCopies(DriverContext *context) {
  if (!context->workArea) return nullptr;
  PageEngineState &pages = context->workArea->pages;
  if (!pages.extraCopies) pages.extraCopies = MemAllocZeroed(sizeof(ExtraCopies));
  return (ExtraCopies *)pages.extraCopies;
}

// The table's record behind a control's extra (the one remembered in `source` once the control
// points to one of the context's copies), with the context's copy block; null when there is no
// record of `kind` or no memory for the copy.
const WORD *TableRecord(DriverContext *context, const ControlRecord *control, ExtraCopies *&copies,
                        const WORD *ExtraCopies::*source, WORD kind) {
  const WORD *record = (const WORD *)control->extra;
  copies = (ExtraCopies *)context->workArea->pages.extraCopies;
  if (copies && (record == copies->tone || record == copies->preview)) record = copies->*source;
  if (!record || record[0] != kind) return nullptr;
  copies = GetCopies(context);
  if (!copies) return nullptr;
  copies->*source = record;
  return record;
}

WORD ItemIdOfSymbol(const DriverContext *context, WORD symbol) {
  const ItemRow *row = ItemFindBySymbol(context, symbol);
  return row ? row->id : 0;
}

// Whether `record` is one of the colour rebinding's copies of the sample record (all objects,
// text, line art, image), which already name their items.
bool IsRebindCopy(const DriverContext *context, const void *record) {
  const WorkArea *work = context->workArea;
  for (const WORD *copy : work->sampleExtras)
    if (record == copy) return true;
  return false;
}

void FixToneRecord(DriverContext *context) {
  ControlRecord *sample = FindControl(context, kToneSample);
  // A sample the rebinding pointed at its own copy keeps it: its words are items, not bars.
  if (!sample || IsRebindCopy(context, sample->extra)) return;
  ExtraCopies *copies = nullptr;
  const WORD *record = TableRecord(context, sample, copies, &ExtraCopies::toneSource, kExtraKindTones);
  if (!record) return;
  memcpy(copies->tone, record, sizeof(copies->tone));
  for (DWORD w = kToneFirstItemWord; w < kToneWords; w++) {
    WORD item = 0;
    if (copies->tone[w]) {
      const ControlRecord *bar = CtlFindById(context, nullptr, copies->tone[w]);
      item = bar ? ItemIdOfSymbol(context, (WORD)bar->symbol) : 0;
    }
    // A word naming no control, or a control without an item, takes the default as a zero does.
    copies->tone[w] = item ? item : kToneDefaultItems[w - kToneFirstItemWord];
  }
  sample->extra = copies->tone;
}

void FixPreviewRecord(DriverContext *context) {
  ControlRecord *preview = FindControl(context, kPreviewSource);
  if (!preview) return;
  ExtraCopies *copies = nullptr;
  const WORD *record = TableRecord(context, preview, copies, &ExtraCopies::previewSource, kExtraKindPreview);
  if (!record) return;
  memcpy(copies->preview, record, sizeof(copies->preview));
  for (DWORD w = 1; w < kPreviewWords; w++)
    if (copies->preview[w]) copies->preview[w] = ItemIdOfSymbol(context, copies->preview[w]);
  copies->preview[kPreviewFontWord] = kItemWmFontName;
  for (const PageControl &user : kPreviewUsers) {
    ControlRecord *control = FindControl(context, user);
    if (control) control->extra = copies->preview;
  }
  const PageRowTable *pages = context->pageTable;
  for (ULONGLONG p = 0; pages && pages->rows && p < pages->count; p++) {
    ControlRecord *control = CtlFindById(context, &pages->rows[p], kPreviewControl);
    if (control) control->extra = copies->preview;
  }
}

void FixAliases(DriverContext *context) {
  for (const AliasRow &row : kAliases) {
    ItemRow *alias = ItemFindById(context, row.alias);
    const ItemRow *base = ItemFindById(context, row.base);
    if (!alias || !base) continue;
    alias->type = base->type;
    alias->offset = base->offset;
  }
  ItemAreaIndexDrop(context);  // an alias may have taken its base's storage area
}

}  // namespace

void PageTablesFixUp(DriverContext *context) {
  if (!context || !context->itemTable) return;
  FixItemFlags(context);
  FixAllControlFlags(context);
  FixPresetValueMap(context);
  FixFixedItemMaps(context);
  FixSharedSymbols(context);
  if (context->workArea) {
    FixToneRecord(context);
    FixPreviewRecord(context);
  }
  FixAliases(context);
}

WORD PageFixedItemOf(WORD pageId, WORD controlId) {
  for (const FixedItemRow &row : kFixedItems)
    if (row.control.pageId == pageId && row.control.controlId == controlId) return row.item;
  return 0;
}
