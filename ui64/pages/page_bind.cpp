// Binding a context's control rows to their items and model nodes, and the state the pages
// need from their first display: the chapter list, cursors, brushes, the preset's name and
// comment, the watermark and the user quality setting, and the first history level.
#include "ui64/pages/page_bind.h"

#include "core/catalogue/item_lookup.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/devmode/free_size_slots.h"
#include "core/items/devmode_history.h"
#include "core/items/item_values.h"
#include "core/items/storage_services.h"
#include "core/items/strconv.h"
#include "core/model/model_nodes.h"
#include "core/system/ini.h"
#include "core/system/memory.h"
#include "storage/presets.h"
#include "storage/quality_lists.h"
#include "storage/stamps.h"
#include "storage/user_lists_upgrade.h"
#include "ui64/pages/table_fixups.h"
#include "ui64/ui/resources.h"

namespace {

constexpr WORD kItemPresetNo = 37;            // zdmPresetNo
constexpr WORD kItemWatermarkOn = 60;         // zdmFuncSelectWaterMark
constexpr WORD kItemWmKind = 117;             // zdmWmKind
constexpr WORD kItemWmId = 118;               // zdmWmID
constexpr WORD kItemUseUserMacro = 176;       // zdmUseUserMacro
constexpr WORD kItemUserPrintMacro = 179;     // zdmUserPrintMacro
constexpr WORD kItemUiStart = 989;            // wdmUIStart
constexpr WORD kItemChapterMax = 994;         // wdmChapterMax

// The chapter list: rows of 38 bytes, never more than 512 whatever item 994 says.
constexpr DWORD kChapterEntryBytes = 38;
constexpr DWORD kChapterEntriesMax = 512;

constexpr SHORT kKindPictureOfBuddy = 23;  // takes the node of its buddy

constexpr WORD kCursorHand = 8000;
constexpr WORD kCursorHandPressed = 8001;
constexpr COLORREF kWhite = 0xffffff;

// Preset value ids 119-134 are the presets 0-15.
constexpr LONGLONG kPresetFirstValueId = 119;
constexpr LONGLONG kPresetLast = 15;
// The preset name and comment items hold 37 and 513 bytes.
constexpr INT kPresetNameBytes = 37;
constexpr INT kPresetCommentBytes = 513;

// A user quality setting's list index is the macro value minus 32.
constexpr LONG kUserMacroFirst = 32;

// Item 989 records that the interface has been shown.
void MarkUiStarted(DriverContext *context) {
  ItemRow *row = nullptr;
  if (ItemGetUiValueById(context, kItemUiStart, &row) != 0 || !row) return;
  ItemSetUiValue(context, row, 1);
  row->state &= ~ITEM_STATE_CHANGE_MASK;
}

// The chapter list, which the feature handlers fill on the deferred load.
void MakeChapterList(DriverContext *context) {
  PageEngineState &pages = context->workArea->pages;
  if (pages.chapterList) return;
  DWORD count = (DWORD)(WORD)ItemGetValueById(context, kItemChapterMax, nullptr) + 1;
  if (count > kChapterEntriesMax) count = kChapterEntriesMax;
  pages.chapterList = (BYTE *)MemAllocZeroed((SIZE_T)count * kChapterEntryBytes);
  if (!pages.chapterList) return;
  pages.chapterCount = count;
  FeatureRequestDeferredLoad(context);
}

bool PageHasNode(const PageRecord *page) {
  for (SHORT c = 0; page && page->controls && c < page->controlCount; c++)
    if (page->controls[c].node) return true;
  return false;
}

UiNode *NodeOf(const DriverContext *context, SHORT symbol) {
  return context->model ? (UiNode *)ModelGetNodeBySymbol(context, symbol) : nullptr;
}

// Every control's item and node; a picture of kind 23 shows its buddy's node. The items are
// found through an index of the symbols made for this pass: the pages hold a thousand controls.
void BindAll(DriverContext *context) {
  const PageRowTable *pages = context->pageTable;
  ItemSymbolIndex symbols;
  ItemSymbolIndexBuild(context, &symbols);
  for (ULONGLONG p = 0; pages->rows && p < pages->count; p++) {
    PageRecord *page = &pages->rows[p];
    for (SHORT c = 0; page->controls && c < page->controlCount; c++) {
      ControlRecord *control = &page->controls[c];
      control->item = ItemSymbolIndexFind(context, &symbols, (WORD)control->symbol);
      // A few fields show an item that their symbol does not name.
      if (!control->item)
        if (const WORD fixed = PageFixedItemOf(page->pageId, control->controlId))
          control->item = ItemFindById(context, fixed);
      control->node = NodeOf(context, control->symbol);
      if (context->model && control->kind == kKindPictureOfBuddy && control->buddy) {
        // A buddy is a control id of the page, else a control symbol.
        const ControlRecord *buddy = CtlFindById(context, page, (WORD)control->buddy);
        if (!buddy) buddy = CtlFindBySymbol(context, page, control->buddy);
        if (buddy) control->node = NodeOf(context, buddy->symbol);
      }
      if (control->aliasId == 0) control->aliasId = control->controlId;
    }
  }
  ItemSymbolIndexFree(&symbols);
}

// The cursors and brushes of the pages, made once per context.
void MakeDrawingTools(DriverContext *context) {
  WorkArea *work = context->workArea;
  PageEngineState &pages = work->pages;
  if (!pages.cursors[0] || !pages.cursors[1]) {
    HMODULE library = ResLoadLanguageDll(context);
    if (library) {
      if (!pages.cursors[0]) pages.cursors[0] = LoadCursorW(library, MAKEINTRESOURCEW(kCursorHand));
      if (!pages.cursors[1]) pages.cursors[1] = LoadCursorW(library, MAKEINTRESOURCEW(kCursorHandPressed));
    }
  }
  pages.currentCursor = nullptr;
  pages.buttonFace = GetSysColor(COLOR_BTNFACE);
  work->pictures.background = pages.buttonFace;  // pictures are drawn over the page's face
  if (!work->gdiObjects[0]) work->gdiObjects[0] = CreateSolidBrush(pages.buttonFace);
  if (!work->gdiObjects[1]) work->gdiObjects[1] = CreateSolidBrush(kWhite);
}

// The name and comment of the selected preset from the user's preset list.
void LoadPresetTexts(DriverContext *context) {
  const LONGLONG n = (LONGLONG)ItemGetUiValueById(context, kItemPresetNo, nullptr) - kPresetFirstValueId;
  if (n < 0 || n > kPresetLast) return;
  LPCWSTR file = PathGetUserSettingsFile(context);
  LPCWSTR section = IniGetPrinterSection(context);
  WCHAR *text = (WCHAR *)MemAllocZeroed(PRESET_TEXT_CHARS * sizeof(WCHAR));
  if (!file || !section || !text) {
    MemFree(text);
    return;
  }
  const struct {
    DWORD kind;
    BYTE *buffer;
    INT bytes;
  } texts[] = {
      {PRESET_KEY_NAME, PresetGetNameBuffer(context), kPresetNameBytes},
      {PRESET_KEY_COMMENT, PresetGetCommentBuffer(context), kPresetCommentBytes},
  };
  for (const auto &t : texts) {
    if (!t.buffer) continue;
    WCHAR key[PRESET_KEY_CHARS];
    PresetFormatKey(key, (LONG)n, t.kind);
    text[0] = 0;
    IniGetString(section, key, W(""), text, PRESET_TEXT_CHARS, file);
    // Converted within the item's size, cut on a character boundary.
    StrWideToAnsi((LPSTR)t.buffer, text, t.bytes);
  }
  MemFree(text);
}

// The watermark the devmode names, or no watermark when it names none of the list.
void LoadWatermark(DriverContext *context) {
  const bool on = ItemGetValueById(context, kItemWatermarkOn, nullptr) != 0;
  const LONGLONG index = (LONGLONG)ItemGetUiValueById(context, kItemWmId, nullptr);
  const bool inList = index >= 0 && index < StampGetCount(context);
  if (on && inList) {
    const ULONGLONG kind = ItemGetUiValueById(context, kItemWmKind, nullptr);
    if (kind >= 1 && kind <= 3) {
      StampLoadByIndex(context, (LONG)index);
      ItemSetUiValueById(context, kItemWmId, (ULONGLONG)index);
    }
    return;
  }
  ItemSetValueById(context, kItemWatermarkOn, 0);
  ItemSetValueById(context, kItemWmId, 0);
}

// The user quality setting the devmode selects, when the list has it.
void LoadUserQuality(DriverContext *context) {
  if (ItemGetValueById(context, kItemUseUserMacro, nullptr) != 1) return;
  const LONG n = (LONG)ItemGetValueById(context, kItemUserPrintMacro, nullptr) - kUserMacroFirst;
  if (n >= 0 && n < QualityGetCount(context)) QualityLoadByIndex(context, n);
}

// Nothing counts as changed at the first display, which becomes the Undo state.
void StartHistory(DriverContext *context) {
  context->workArea->dirty = 0;
  ItemRowTable *items = context->itemTable;
  for (ULONGLONG i = 0; items->rows && i < items->count; i++) items->rows[i].state &= ~ITEM_STATE_CHANGE_MASK;
  DevmodeHistoryPush(context);
}

}  // namespace

void PageBindControls(DriverContext *context, PageRecord *page) {
  if (!context || !context->workArea || !context->itemTable || !context->pageTable) return;
  MarkUiStarted(context);
  MakeChapterList(context);
  const PageRowTable *pages = context->pageTable;
  const PageRecord *first = page ? page : (pages->rows && pages->count ? &pages->rows[0] : nullptr);
  if (PageHasNode(first)) return;
  PageTablesFixUp(context);
  BindAll(context);
  ChangeFlagsAdd(context, 0);
  FreeSizeReloadAll(context);
  MakeDrawingTools(context);
  LoadPresetTexts(context);
  LoadWatermark(context);
  LoadUserQuality(context);
  StartHistory(context);
}
