// Creating and freeing driver contexts.
#include "core/context/context.h"

#include <string.h>

#include <atomic>

#include "core/catalogue/item_lookup.h"
#include "core/context/context_cache.h"
#include "core/items/devmode_history.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/items/feature_dispatch.h"
#include "core/system/admin_test.h"
#include "core/system/ini.h"
#include "core/items/item_values.h"
#include "core/system/memory.h"
#include "core/model/model_cache.h"
#include "core/system/printer_info.h"
#include "core/items/services.h"
#include "core/context/switches.h"
#include "core/devmode/devmode_layout.h"
#include "core/devmode/devmode_merge.h"
#include "core/system/sync.h"
#include "core/system/thread_values.h"
#include "rules/rule_eval.h"
#include "storage/install_ini.h"
#include "storage/printer_level_items.h"
#include "ui64/devicecomm/jobinfo_client.h"

namespace {

// Font-list items whose devmode fields stand for buffers, in the order of the reference slots.
constexpr WORD kFontListItems[] = {
    10005,  // zdmFontTable
    10007,  // zdmDeviceFont
    10009,  // zdmOptionFont
    10011,  // zdmInstOptionFont
};
constexpr DWORD kFontListCount = sizeof(kFontListItems) / sizeof(kFontListItems[0]);

// The lists the snapshot copies: count item, list item and row size.
typedef struct SnapshotList {
  WORD countItem;
  WORD listItem;
  DWORD rowBytes;
} SnapshotList;

static constexpr SnapshotList kSnapshotLists[] = {
    {10006, 10007, 68},   // zdmDeviceFontNum, zdmDeviceFont: DeviceFontEntry rows
    {10008, 10009, 68},   // zdmOptionFontNum, zdmOptionFont: DeviceFontEntry rows
    {10004, 10005, 128},  // zdmFontTableNum, zdmFontTable: FontSubstEntry rows
};

constexpr WORD kItemJobBinder = 704;  // zdmJobBinder
// Job-information categories sent by the install-time transfer, and the user-code category.
constexpr DWORD kInstallJobInfoMask = 0x389e;
constexpr DWORD kInstallUserCodeMask = 0x1;
constexpr WORD kItemUserCode = 203;  // zdmUserCode

// One list of CtxRowList with the table and key it was made for.
typedef struct CtxRowListSlot {
  const ItemRow *rows;
  ULONGLONG count;
  ULONG_PTR key;
  WORD *positions;  // null: not made
  DWORD length;
} CtxRowListSlot;

// A context with what only this file and the caches see. The DriverContext comes first, so
// the block is reached from the context's address.
typedef struct ContextBlock {
  DriverContext context;
  CtxCaller owner;
  ItemSideBlock *sides;                  // the side blocks of every item row, one allocation
  void *fontLists[kFontListCount];       // live devmode
  void *savedFontLists[kFontListCount];  // previous-values buffer
  BOOL ownsModel;                        // the model is not in the model list: freed here
  CtxRowListSlot rowLists[CTX_ROW_LIST_COUNT];
  DWORD rowListDrops;  // how often the lists were dropped
} ContextBlock;

static_assert(offsetof(ContextBlock, context) == 0, "the context opens its block");

ContextBlock *CtxBlockOf(DriverContext *context) { return (ContextBlock *)context; }

// The contexts CtxBuild made and CtxDestroy has not freed, so that the row lists are only looked
// for in a context that has them: a context made elsewhere (a test's) is a bare DriverContext.
// Past the slots a context keeps no lists.
constexpr DWORD kLiveSlots = 64;
std::atomic<ContextBlock *> gLiveBlocks[kLiveSlots];

void LiveAdd(ContextBlock *block) {
  for (std::atomic<ContextBlock *> &slot : gLiveBlocks) {
    ContextBlock *empty = nullptr;
    if (slot.compare_exchange_strong(empty, block)) return;
  }
}

void LiveRemove(ContextBlock *block) {
  for (std::atomic<ContextBlock *> &slot : gLiveBlocks) {
    ContextBlock *expected = block;
    if (slot.compare_exchange_strong(expected, nullptr)) return;
  }
}

ContextBlock *LiveBlockOf(DriverContext *context) {
  ContextBlock *block = CtxBlockOf(context);
  for (const std::atomic<ContextBlock *> &slot : gLiveBlocks)
    if (slot.load(std::memory_order_relaxed) == block) return block;
  return nullptr;
}

void RowListsFree(ContextBlock *block) {
  for (CtxRowListSlot &list : block->rowLists) {
    MemFree(list.positions);
    list = CtxRowListSlot{};
  }
}

static constexpr CtxVariant kFullVariant = {
    CtxPagesCopy,
    CtxPagesFree,
    CtxLibrariesFree,
    CtxInstallTransfer,
    nullptr,  // no printer-level load
};

const CtxVariant *gCtxVariant = &kFullVariant;

// Zero-fills a block the compiler may not leave out although the block is freed next.
void CtxWipe(void *block, SIZE_T bytes) {
  if (!block) return;
  memset(block, 0, bytes);
  __asm__ __volatile__("" : : "r"(block) : "memory");
}


// Every devmode buffer of the context carries the area bases from the start, so the items of
// the printer-level and scratch areas are addressed in their own areas.
BYTE *CtxAllocDevmode(void) { return DevmodeBufferAlloc(); }

// A new item table of the template's rows with their run-time fields (step 4 of creation).
BOOL CtxItemsCopy(ContextBlock *block, const ItemTable *source) {
  DriverContext *context = &block->context;
  SHORT count = source ? (SHORT)source->count : 0;
  if (count < 0) count = 0;
  ItemRowTable *table = (ItemRowTable *)MemAllocZeroed(sizeof(ItemRowTable));
  if (!table) return FALSE;
  context->itemTable = table;
  if (count == 0) return TRUE;
  table->rows = (ItemRow *)MemAllocZeroed(sizeof(ItemRow) * (SIZE_T)count);
  block->sides = (ItemSideBlock *)MemAllocZeroed(sizeof(ItemSideBlock) * (SIZE_T)count);
  if (!table->rows || !block->sides) return FALSE;
  table->count = (ULONGLONG)count;
  for (SHORT i = 0; i < count; i++) {
    const ItemDescriptor *from = &source->rows[i];
    ItemRow *row = &table->rows[i];
    row->id = from->id;
    row->uiSymbol = from->uiSymbol;
    row->type = from->type;
    row->offset = from->offset;
    row->storeMode = from->storeMode;
    row->section = from->section;
    row->key = from->key;
    row->special = from->special;
    row->state = from->initialState & 0x3ff;
    block->sides[i].valueMap = from->valueMap;
    block->sides[i].name = from->name;
    row->side = &block->sides[i];
    row->runtimeFlags = 0;
  }
  return TRUE;
}

void CtxItemsFree(ContextBlock *block) {
  DriverContext *context = &block->context;
  RowListsFree(block);
  if (context->itemTable) MemFree(context->itemTable->rows);
  MemFree(context->itemTable);
  MemFree(block->sides);
  context->itemTable = nullptr;
  block->sides = nullptr;
}

// Frees the buffers that the live font-list references hold.
void CtxFontListsFree(ContextBlock *block) {
  for (void *&list : block->fontLists) {
    MemFree(list);
    list = nullptr;
  }
}

// Takes the named mutex around the transfer unless the context's creator holds it.
void CtxInstallTransferLocked(DriverContext *context) {
  // The mark is the administrator's install ini's, where the printer's initialisation set it.
  WCHAR ini[MAX_PATH];
  LPCWSTR section = PrnGetPrinterName(context);
  if (!InstallGetIniPathInto(ini, MAX_PATH) || !section || !section[0]) return;
  if (IniGetInt(section, CTX_INSTALL_SET_KEY, 0, ini) == 0) return;
  // The mark is cleared before anything is sent: a caller who cannot write the install ini
  // sends nothing and leaves the transfer to the next caller who can, so the transfer happens
  // once and is not repeated by every context of an ordinary user.
  if (!IniSetString(section, CTX_INSTALL_SET_KEY, W("0"), ini)) return;
  // The job-information items come from printer data; what is not stored there stays 0.
  JobInfoLoadItemsByMask(context, kInstallJobInfoMask);
  JobInfoSendByMask(context, kInstallJobInfoMask);
  // The user code is sent only when it could be read from printer data under its alias name.
  ItemRow *userCode = ItemFindById(context, kItemUserCode);
  if (userCode && DevSettingsLoadItemByAlias(context->printer, context, userCode))
    JobInfoSendByMask(context, kInstallUserCodeMask);
}

}  // namespace

void CtxFreeWiped(void *block, SIZE_T bytes) {
  CtxWipe(block, bytes);
  MemFree(block);
}

BOOL CtxGetCaller(CtxCaller *caller) {
  if (!caller) return FALSE;
  memset(caller, 0, sizeof(*caller));
  HANDLE token = nullptr;
  if (!OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, &token)) {
    token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return FALSE;
  }
  DWORD needed = 0;
  DWORD session = 0;
  const DWORD length = SecurityTokenUserSid(token, caller->sid, CTX_CALLER_SID_BYTES);
  BOOL ok = length && GetTokenInformation(token, TokenSessionId, &session, sizeof(session), &needed);
  CloseHandle(token);
  if (!ok) {
    memset(caller, 0, sizeof(*caller));
    return FALSE;
  }
  caller->sidLength = length;
  caller->session = session;
  return TRUE;
}

BOOL CtxCallerEquals(const CtxCaller *a, const CtxCaller *b) {
  if (!a || !b || !a->sidLength || a->sidLength != b->sidLength || a->session != b->session) return FALSE;
  return memcmp(a->sid, b->sid, a->sidLength) == 0;
}

const CtxCaller *CtxGetOwner(const DriverContext *context) {
  return context ? &((const ContextBlock *)context)->owner : nullptr;
}

BOOL CtxPagesCopy(DriverContext *context) {
  const PageTable *source = CtxGetTemplate()->pageTable;
  SHORT count = source ? (SHORT)source->count : 0;
  if (count < 0) count = 0;
  PageRowTable *table = (PageRowTable *)MemAllocZeroed(sizeof(PageRowTable));
  if (!table) return FALSE;
  context->pageTable = table;
  if (count == 0) return TRUE;
  table->rows = (PageRecord *)MemAllocZeroed(sizeof(PageRecord) * (SIZE_T)count);
  if (!table->rows) return FALSE;
  table->count = (ULONGLONG)count;
  for (SHORT i = 0; i < count; i++) {
    PageRecord *page = &table->rows[i];
    *page = source->rows[i];
    page->controls = nullptr;
    SHORT controls = source->rows[i].controlCount;
    if (controls <= 0 || !source->rows[i].controls) continue;
    page->controls = (ControlRecord *)MemAllocZeroed(sizeof(ControlRecord) * (SIZE_T)controls);
    if (!page->controls) return FALSE;
    memcpy(page->controls, source->rows[i].controls, sizeof(ControlRecord) * (SIZE_T)controls);
  }
  return TRUE;
}

BOOL CtxPagesNone(DriverContext *context) {
  context->pageTable = nullptr;
  return TRUE;
}

void CtxPagesFree(DriverContext *context) {
  PageRowTable *table = context->pageTable;
  if (!table) return;
  if (table->rows) {
    for (SHORT i = 0; i < (SHORT)table->count; i++) MemFree(table->rows[i].controls);
    MemFree(table->rows);
  }
  MemFree(table);
  context->pageTable = nullptr;
}

void CtxLibrariesFree(DriverContext *context) {
  if (context->languageLibrary) FreeLibrary(context->languageLibrary);
  if (context->pictureLibrary) FreeLibrary(context->pictureLibrary);
  context->languageLibrary = nullptr;
  context->pictureLibrary = nullptr;
}

void CtxLibrariesKeep(DriverContext * /*context*/) {}

void CtxInstallTransfer(DriverContext *context) {
  SyncMutexAcquire(context);
  CtxInstallTransferLocked(context);
  SyncMutexRelease(context);
}

void CtxInstallTransferNone(DriverContext * /*context*/) {}

void CtxSetVariant(const CtxVariant *variant) { gCtxVariant = variant ? variant : &kFullVariant; }
const CtxVariant *CtxGetVariant(void) { return gCtxVariant; }

void CtxSetPrinterEventFlag(DWORD value) { ThreadValueSet(THREAD_VALUE_PRINTER_EVENT, value); }
DWORD CtxGetPrinterEventFlag(void) { return (DWORD)ThreadValueGet(THREAD_VALUE_PRINTER_EVENT); }

// Builds a new context (steps 3-12 of creation); null, with everything freed, on failure.
static DriverContext *CtxBuild(HANDLE printer, HANDLE printer2, DWORD flags, DWORD usage, DWORD documentMode,
                               const PRINTER_INFO_2W *info, const CtxCaller *caller) {
  const ContextTemplate *source = CtxGetTemplate();
  ContextBlock *block = (ContextBlock *)MemAllocZeroed(sizeof(ContextBlock));
  if (!block) return nullptr;
  DriverContext *context = &block->context;
  LiveAdd(block);
  block->owner = *caller;
  context->printer = printer;
  context->printer2 = printer2;
  context->itemSymbols = source->itemSymbols;
  context->valueSymbolsA = source->valueSymbolsA;
  context->valueSymbolsB = source->valueSymbolsB;
  context->messageSymbols = source->messageSymbols;
  const DWORD kind = flags & CTX_KIND_MASK;
  const BOOL full = kind <= CTX_KIND_FULL_LAST;

  BOOL ok = CtxItemsCopy(block, source->itemTable) && gCtxVariant->copyPages(context);
  if (ok) {
    context->descriptor = (DriverDescriptor *)MemAllocZeroed(sizeof(DriverDescriptor));
    context->workArea = (WorkArea *)MemAllocZeroed(sizeof(WorkArea));
    ok = context->descriptor && context->workArea;
  }
  if (ok) {
    *context->descriptor = *source->descriptor;
    *context->workArea = *source->workArea;
    WorkArea *work = context->workArea;
    PrnCacheInfo(info, context);
    for (BYTE *&buffer : work->history) ok = ok && (buffer = CtxAllocDevmode()) != nullptr;
    work->mutexFlag = (flags & CTX_NO_MUTEX) ? 0 : 1;
    work->adminTestFlag = (flags & CTX_ADMIN) ? 0 : 1;
    work->kind = (WORD)kind;
    work->usage = usage;
    work->documentMode = documentMode;
  }
  if (ok) {
    WorkArea *work = context->workArea;
    if (kind == 0 || kind == 1 || kind == 3) PrnGetDriverName(context);
    const DriverModelEntry *entry = DriverFindModelEntry(context, work->driverName);
    work->modelFlags = entry ? (DWORD)entry->modelFlags : 0;
    LangSetSectionFromPrinter(context);
    work->previousValues = CtxAllocDevmode();
    ok = work->previousValues != nullptr;
    if (ok && BuildLevelIsSupported(context, 2)) ok = (work->lockDefault = CtxAllocDevmode()) != nullptr;
    ok = ok && FeatureHandlersCreate(context) == ERROR_SUCCESS;
  }
  if (ok && full) {
    context->model = ModelLoad(context, &CtxBlockOf(context)->ownsModel);
    ok = context->model != nullptr;
    // Without its stack the context still serves; its conditions all evaluate to 0.
    if (ok) RuleStackAlloc(context);
    // The working devmode: the printer's stored one when it fits, else the model's defaults.
    if (ok) ok = (context->devmode = DevmodeCreateDefault(context, kind)) != nullptr;
    // Kind 0, or flag 0x400: the printer-level settings and the bidirectional state, in the
    // library's form.
    if (ok && (kind == 0 || (flags & CTX_LOAD_PRINTER_LEVEL)) && gCtxVariant->bidiRefreshOnOpen)
      gCtxVariant->bidiRefreshOnOpen(context);
    if (ok && kind == 0) gCtxVariant->installTransfer(context);
    if (ok) DevmodeSaveSnapshot(context);
  }
  if (!ok) {
    CtxDestroy(context, CTX_RELEASE_FREE, FALSE);
    return nullptr;
  }
  return context;
}

DriverContext *CtxCreate(HANDLE printer, HANDLE printer2, ULONGLONG /*ignored*/, DWORD flags, DWORD usage,
                         DWORD documentMode, const PRINTER_INFO_2W *info) {
  if (CtxGetPrinterEventFlag() == 1) usage += CTX_USAGE_PRINTER_EVENT;
  PRINTER_INFO_2W *fetched = nullptr;
  if (!info) info = fetched = (PRINTER_INFO_2W *)PrnGetPrinterInfo(printer, 2);
  if (usage == CTX_USAGE_RENDERER_REQUEST) usage = CTX_USAGE_RENDERER;
  CtxCaller caller;
  CtxGetCaller(&caller);
  DriverContext *context = CtxCacheTake(printer, flags, usage, documentMode, info, &caller);
  if (context) {
    // The context serves the caller's handles from now on; its first owner may close its own.
    context->printer = printer;
    context->printer2 = printer2;
  } else {
    context = CtxBuild(printer, printer2, flags, usage, documentMode, info, &caller);
  }
  MemFree(fetched);
  return context;
}

DriverContext *CtxOpen(HANDLE printer, HANDLE printer2, ULONGLONG ignored, DWORD usage) {
  return CtxCreate(printer, printer2, ignored, 0, usage, 0, nullptr);
}

DriverContext *CtxOpenWithFlags(HANDLE printer, HANDLE printer2, ULONGLONG ignored, DWORD flags, DWORD usage) {
  return CtxCreate(printer, printer2, ignored, flags, usage, 0, nullptr);
}

DriverContext *CtxOpenForPrinter(HANDLE printer, HANDLE printer2, ULONGLONG ignored, DWORD usage,
                                 const PRINTER_INFO_2W *info) {
  return CtxCreate(printer, printer2, ignored, 0, usage, 0, info);
}

DriverContext *CtxOpenForDocument(HANDLE printer, HANDLE printer2, ULONGLONG ignored, DWORD usage,
                                  DWORD documentMode, const PRINTER_INFO_2W *info) {
  return CtxCreate(printer, printer2, ignored, 0, usage, documentMode, info);
}

void CtxFree(DriverContext *context, DWORD releaseKind) {
  if (!context) return;
  DriverContext *doomed = context;
  if (releaseKind != CTX_RELEASE_FREE) {
    doomed = CtxCachePut(context, releaseKind);
    if (!doomed) return;
  }
  CtxDestroy(doomed, releaseKind, doomed != context);
}

void CtxClose(DriverContext *context) { CtxFree(context, CTX_RELEASE_CACHE); }
void CtxCloseAs(DriverContext *context, DWORD releaseKind) { CtxFree(context, releaseKind); }

void CtxDestroy(DriverContext *context, DWORD releaseKind, BOOL evicted) {
  if (!context) return;
  ContextBlock *block = CtxBlockOf(context);
  WorkArea *work = context->workArea;
  if (work) {
    DevmodeFreeSnapshot(context);
    CtxFreeWiped(work->previousValues, DEVMODE_BUFFER_SIZE);
    CtxFreeWiped(work->lockDefault, DEVMODE_BUFFER_SIZE);
    CtxFreeWiped(work->sheet.devmodeCopy, DEVMODE_BUFFER_SIZE);
    work->previousValues = nullptr;
    work->lockDefault = nullptr;
    work->sheet.devmodeCopy = nullptr;
    MemFree(work->savedSubst.table);
    work->savedSubst = {};
    MemFree(work->savedPrinterValues);
    work->savedPrinterValues = nullptr;
  }
  if (evicted || releaseKind == CTX_RELEASE_CACHE || releaseKind == CTX_RELEASE_CAPABILITIES ||
      releaseKind == CTX_RELEASE_FREE)
    CtxFontListsFree(block);
  // The job-information library a sheet's merge left loaded with the context.
  JobInfoRelease(context);
  gCtxVariant->freeLibraries(context);
  if (work && context->model) {
    MemFree(work->ruleStack);
    work->ruleStack = nullptr;
  }
  CtxItemsFree(block);
  gCtxVariant->freePages(context);
  MemFree(context->descriptor);
  CtxFreeWiped(context->devmode, DEVMODE_BUFFER_SIZE);
  if (work) {
    for (BYTE *buffer : work->history) CtxWipe(buffer, DEVMODE_BUFFER_SIZE);
    DevmodeHistoryFree(context);
    if (work->featureSets) FeatureHandlersFree(context);
    MemFree(work->ruleStack);  // a partly built context may have one without a model
    for (HANDLE &object : work->gdiObjects) {
      if (object) DeleteObject(object);
      object = nullptr;
    }
    // What the page binding made for the context's pages.
    MemFree(work->pages.chapterList);
    MemFree(work->pages.extraCopies);
    if (work->pages.attachDevmode) CtxFreeWiped(work->pages.attachDevmode, DEVMODE_BUFFER_SIZE);
    work->pages.chapterList = nullptr;
    work->pages.extraCopies = nullptr;
    work->pages.attachDevmode = nullptr;
  }
  CtxFreeWiped(work, sizeof(WorkArea));
  if (block->ownsModel) ModelFreeUnlisted(context->model);
  LiveRemove(block);
  CtxFreeWiped(block, sizeof(ContextBlock));
}

const WORD *CtxRowListFind(DriverContext *context, DWORD which, ULONG_PTR key, DWORD *count) {
  *count = 0;
  if (!context || !context->itemTable || which >= CTX_ROW_LIST_COUNT) return nullptr;
  ContextBlock *block = LiveBlockOf(context);
  if (!block) return nullptr;
  const ItemRowTable *table = context->itemTable;
  const CtxRowListSlot &list = block->rowLists[which];
  if (!list.positions || list.rows != table->rows || list.count != table->count || list.key != key) return nullptr;
  *count = list.length;
  return list.positions;
}

WORD *CtxRowListStart(DriverContext *context, DWORD capacity, DWORD *generation) {
  *generation = 0;
  // Positions are WORDs: a longer table is asked row by row.
  if (!context || !context->itemTable || context->itemTable->count > 0xFFFF) return nullptr;
  ContextBlock *block = LiveBlockOf(context);
  if (!block) return nullptr;
  *generation = block->rowListDrops;
  return (WORD *)MemAllocZeroed(sizeof(WORD) * (capacity ? capacity : 1));
}

void CtxRowListKeep(DriverContext *context, DWORD which, ULONG_PTR key, WORD *positions, DWORD count,
                    DWORD generation) {
  if (!positions) return;
  ContextBlock *block = context && context->itemTable && which < CTX_ROW_LIST_COUNT ? LiveBlockOf(context) : nullptr;
  if (!block || block->rowListDrops != generation) {
    MemFree(positions);
    return;
  }
  CtxRowListSlot &list = block->rowLists[which];
  MemFree(list.positions);
  list = CtxRowListSlot{context->itemTable->rows, context->itemTable->count, key, positions, count};
}

void CtxRowListsDrop(DriverContext *context) {
  if (!context) return;
  if (ContextBlock *block = LiveBlockOf(context)) {
    RowListsFree(block);
    block->rowListDrops++;
  }
}

void **CtxGetFontListSlot(DriverContext *context, WORD itemId, BOOL saved) {
  if (!context) return nullptr;
  ContextBlock *block = CtxBlockOf(context);
  for (DWORD i = 0; i < kFontListCount; i++)
    if (kFontListItems[i] == itemId) return saved ? &block->savedFontLists[i] : &block->fontLists[i];
  return nullptr;
}

DWORD DevmodeSaveSnapshot(DriverContext *context) {
  if (!context || !context->workArea || !context->workArea->previousValues) return 0;
  WorkArea *work = context->workArea;
  DevmodeFreeSnapshot(context);
  if (context->devmode) memcpy(work->previousValues, context->devmode, DEVMODE_BUFFER_SIZE);
  for (const SnapshotList &list : kSnapshotLists) {
    SHORT count = (SHORT)ItemGetValueById(context, list.countItem, nullptr);
    void *live = *CtxGetFontListSlot(context, list.listItem, FALSE);
    void *copy = nullptr;
    if (count > 0 && live) {
      SIZE_T bytes = (SIZE_T)count * list.rowBytes;
      copy = MemAllocZeroed(bytes);
      if (copy) memcpy(copy, live, bytes);
    }
    if (!copy) count = 0;
    ItemSetSavedValueById(context, list.countItem, (ULONGLONG)(LONG)count);
    *CtxGetFontListSlot(context, list.listItem, TRUE) = copy;
  }
  return 1;
}

DWORD DevmodeFreeSnapshot(DriverContext *context) {
  if (!context || !context->workArea || !context->workArea->previousValues) return 0;
  for (const SnapshotList &list : kSnapshotLists) {
    void **slot = CtxGetFontListSlot(context, list.listItem, TRUE);
    MemFree(*slot);
    *slot = nullptr;
  }
  return 1;
}
