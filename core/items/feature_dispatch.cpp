// The feature handler sets and their dispatchers. The core's table serves the libraries without
// pages of their own; a library with pages selects its own table (FeatureSetVariant).
#include "core/items/feature_dispatch.h"

#include <bit>

#include "core/system/memory.h"
#include "core/items/notify_records.h"
#include "core/items/services.h"
#include "storage/admin_lock_marks.h"
#include "storage/chapter_list.h"
#include "storage/color_profiles.h"
#include "storage/font_subst_notify.h"
#include "storage/free_size_notify.h"
#include "storage/presets.h"
#include "storage/print_type_notify.h"
#include "storage/stamp_commands.h"

namespace {

const FeatureHandlerSet *gFeatureVariant = nullptr;
// The table whose sets take only some messages for a control, and the test of those messages.
const FeatureHandlerSet *gFilteredRows = nullptr;
FeatureControlMessageFilter gControlMessageFilter = nullptr;

constexpr FeatureHandlerSet kFeatureSets[] = {
    // work size, work,  onCommand,             onMessage,        onNotify
    {0,           nullptr, FeatureNoCommand,      nullptr,          nullptr},                      // 0 presets
    {0,           nullptr, WatermarkOnCommand,    FeatureNoMessage, FeatureNoNotify},              // watermarks
    {0,           nullptr, ColorApiOnCommand,     FeatureNoMessage, ColorProfileOnNotify},         // colour matching
    {0,           nullptr, FeatureNoCommand,      FeatureNoMessage, FreeSizeRenderOnNotify},       // custom paper
    {8,           nullptr, ChapterApiOnCommand,   nullptr,          ChapterApiOnNotify},           // chapters, covers
    {0,           nullptr, FeatureNoCommand,      FeatureNoMessage, FeatureNoNotify},              // 5 options
    {0,           nullptr, FeatureNoCommand,      FeatureNoMessage, FontSubOnNotify},              // font substitution
    {0,           nullptr, FeatureNoCommand,      nullptr,          FeatureNoNotify},              // printer status
    {0,           nullptr, AdminLockApiOnCommand, FeatureNoMessage, AdminLockApiOnNotify},         // admin locks
    {0,           nullptr, PrintTypeApiOnCommand, FeatureNoMessage, PrintTypeRenderOnNotify},      // print method
};

static_assert(sizeof(kFeatureSets) / sizeof(kFeatureSets[0]) == FEATURE_SET_COUNT,
              "ten feature handler sets");

constexpr bool OnlyChaptersHaveWork(const FeatureHandlerSet *rows, int count) {
  for (int i = 0; i < count; i++)
    if ((rows[i].workSize != 0) != (i == FEATURE_SET_CHAPTERS)) return false;
  return rows[FEATURE_SET_CHAPTERS].workSize == 8;
}
static_assert(OnlyChaptersHaveWork(kFeatureSets, FEATURE_SET_COUNT),
              "only the chapter set has a work block, of 8 bytes");

void FeatureFreeRows(FeatureHandlerHeader *header) {
  if (!header) return;
  for (DWORD i = 0; header->rows && i < header->count; i++) MemFree(header->rows[i].work);
  MemFree(header->rows);  // the dispatch orders too: they follow the rows in their block
  MemFree(header);
}

// The order of the message dispatch, in the rows' block after the rows: the rows with a message
// handler; and which of its first 64 positions take their own control's commands only.
void FeatureListMessageSets(FeatureHandlerHeader *header) {
  header->messageSets = (DWORD *)(header->rows + header->count);
  for (DWORD i = 0; i < header->count; i++) {
    if (!header->rows[i].onMessage) continue;
    const DWORD position = header->messageSetCount++;
    header->messageSets[position] = i;
    if (header->rows[i].ownCommandsOnly && position < 64) header->ownCommandsOnly |= 1ull << position;
  }
}

// The positions of the message order whose sets take messages of page `pageId`: all positions
// past the first 64 always.
ULONGLONG PagePositions(FeatureHandlerHeader *header, WORD pageId, UINT message) {
  FeaturePageSets &kept = header->pageSets[(pageId ^ (message * 7u)) % FEATURE_PAGE_SETS_KEPT];
  if (kept.known && kept.pageId == pageId && kept.message == message) return kept.positions;
  ULONGLONG positions = 0;
  for (DWORD i = 0; i < header->messageSetCount && i < 64; i++) {
    const FeaturePageFilter taken = header->rows[header->messageSets[i]].pagesTaken;
    if (!taken || taken(pageId, message)) positions |= 1ull << i;
  }
  kept = {message, pageId, 1, positions};
  return positions;
}

// The messages below WM_USER that the filtered table's sets take for a control, one bit each:
// the filter names a fixed set of messages, so it is asked once for each of them.
DWORD gTakenBelowUser[WM_USER / 32];

}  // namespace

INT FeatureNoCommand(DriverContext *, WORD, void *) { return 0; }
INT FeatureNoMessage(DriverContext *, PageRecord *, ControlRecord *, UINT, WPARAM, LPARAM, void *) { return 0; }
INT FeatureNoNotify(DriverContext *, DWORD, void *, void *) { return 0; }

INT FeatureChapterAliasOnNotify(DriverContext *, DWORD code, void *record, void *) {
  if ((code != FEATURE_NOTIFY_SAVE_PRINTER_ITEM && code != FEATURE_NOTIFY_LOAD_PRINTER_ITEM) || !record) return 0;
  NotifyPrinterItem *item = (NotifyPrinterItem *)record;
  if (item->row && ChapterIsChapterItem(item->row->id)) return 0;
  item->veto = 1;
  return 1;
}

void FeatureSetVariant(const FeatureHandlerSet *rows) { gFeatureVariant = rows; }

void FeatureSetControlMessageFilter(const FeatureHandlerSet *rows, FeatureControlMessageFilter filter) {
  gFilteredRows = rows && filter ? rows : nullptr;
  gControlMessageFilter = rows ? filter : nullptr;
  for (DWORD &word : gTakenBelowUser) word = 0;
  if (!gFilteredRows) return;
  for (UINT message = 0; message < WM_USER; message++)
    if (filter(message)) gTakenBelowUser[message / 32] |= 1u << (message % 32);
}

const FeatureHandlerSet *FeatureGetHandlerSets(LONG *count) {
  if (count) *count = FEATURE_SET_COUNT;
  return kFeatureSets;
}

DWORD FeatureHandlersCreate(DriverContext *context) {
  if (gFeatureVariant) return FeatureHandlersCreateFrom(context, gFeatureVariant, FEATURE_SET_COUNT);
  LONG count = 0;
  const FeatureHandlerSet *table = FeatureGetHandlerSets(&count);
  return FeatureHandlersCreateFrom(context, table, count);
}

DWORD FeatureHandlersCreateFrom(DriverContext *context, const FeatureHandlerSet *table,
                                LONG count) {
  if (!context || !context->workArea) return ERROR_INVALID_PARAMETER;
  FeatureHandlersFree(context);
  PresetSnapshotItems(context, nullptr, PRESET_SNAPSHOT_FORGET);
  FeatureHandlerHeader *header = (FeatureHandlerHeader *)MemAllocZeroed(sizeof(*header));
  if (!header) return ERROR_NOT_ENOUGH_MEMORY;
  context->workArea->featureSets = header;
  if (!table || count <= 0) return ERROR_SUCCESS;
  static_assert(sizeof(FeatureHandlerSet) % sizeof(DWORD) == 0, "the dispatch orders follow the rows aligned");
  header->rows = (FeatureHandlerSet *)MemAllocZeroed((sizeof(FeatureHandlerSet) + sizeof(DWORD)) * (SIZE_T)count);
  if (!header->rows) {
    FeatureFreeRows(header);
    context->workArea->featureSets = nullptr;
    return ERROR_NOT_ENOUGH_MEMORY;
  }
  header->count = (DWORD)count;
  header->source = table;
  for (LONG i = 0; i < count; i++) {
    header->rows[i] = table[i];
    header->rows[i].work = nullptr;
    if (table[i].workSize <= 0) continue;
    header->rows[i].work = MemAllocZeroed((SIZE_T)table[i].workSize);
    if (!header->rows[i].work) {
      FeatureFreeRows(header);
      context->workArea->featureSets = nullptr;
      return ERROR_NOT_ENOUGH_MEMORY;
    }
  }
  FeatureListMessageSets(header);
  FeatureDispatchNotify(context, FEATURE_NOTIFY_CREATE, nullptr);
  return ERROR_SUCCESS;
}

void FeatureHandlersFree(DriverContext *context) {
  PresetSnapshotItems(context, nullptr, PRESET_SNAPSHOT_FREE);
  FeatureHandlerHeader *header = FeatureGetContextSets(context);
  if (!header) return;
  FeatureDispatchNotify(context, FEATURE_NOTIFY_FREE, nullptr);
  context->workArea->featureSets = nullptr;
  FeatureFreeRows(header);
}

FeatureHandlerHeader *FeatureGetContextSets(const DriverContext *context) {
  if (!context || !context->workArea) return nullptr;
  return (FeatureHandlerHeader *)context->workArea->featureSets;
}

void FeatureDispatchCommand(DriverContext *context, WORD code) {
  FeatureHandlerHeader *header = FeatureGetContextSets(context);
  if (!header || !header->rows) return;
  for (DWORD i = 0; i < header->count; i++) {
    FeatureHandlerSet *set = &header->rows[i];
    if (set->onCommand && set->onCommand(context, code, set->work)) return;
  }
}

BOOL FeatureSetsMayTakeControlMessage(const DriverContext *context, UINT message) {
  const FeatureHandlerHeader *header = FeatureGetContextSets(context);
  if (!header || !header->rows) return FALSE;
  // A control's message that no set of the library's table takes: each set would answer 0.
  if (!header->source || header->source != gFilteredRows) return TRUE;
  if (message < WM_USER) return (gTakenBelowUser[message / 32] >> (message % 32)) & 1;
  return gControlMessageFilter(message) ? TRUE : FALSE;
}

namespace {

// Calls visit(set) for each set, in dispatch order, that an offer of `message` for `control`
// (null: the page's own) of `page` (null: any page) reaches, until visit answers non-zero; that
// answer, or 0. A set is left out when its page filter leaves the page out, when it takes only
// its own control's commands and the command names another control, or when its control filter
// leaves the control's message out: each of those would answer 0 and do nothing.
template <class Visit>
INT ForEachSetReached(FeatureHandlerHeader *header, const PageRecord *page, const ControlRecord *control, UINT message,
                      BOOL own, Visit visit) {
  const bool otherCommand = control && message == WM_COMMAND && !own;
  auto controlLeftOut = [&](const FeatureHandlerSet *set) {
    return control && page && set->controlsTaken && !set->controlsTaken(page->pageId, control->controlId, message, own);
  };
  ULONGLONG positions = page ? PagePositions(header, page->pageId, message) : ~0ull;
  if (otherCommand) positions &= ~header->ownCommandsOnly;
  const DWORD first = header->messageSetCount < 64 ? header->messageSetCount : 64;
  if (first < 64) positions &= (1ull << first) - 1;
  for (; positions; positions &= positions - 1) {
    FeatureHandlerSet *set = &header->rows[header->messageSets[std::countr_zero(positions)]];
    if (controlLeftOut(set)) continue;
    if (const INT answer = visit(set)) return answer;
  }
  for (DWORD i = first; i < header->messageSetCount; i++) {
    FeatureHandlerSet *set = &header->rows[header->messageSets[i]];
    if (otherCommand && set->ownCommandsOnly) continue;
    if (page && set->pagesTaken && !set->pagesTaken(page->pageId, message)) continue;
    if (controlLeftOut(set)) continue;
    if (const INT answer = visit(set)) return answer;
  }
  return 0;
}

// Whether the offer of `message` for `control` of `page` is the control's own command.
BOOL OwnCommand(const ControlRecord *control, UINT message, WPARAM wParam) {
  return message == WM_COMMAND && LOWORD(wParam) == control->controlId;
}

// The controls of `page` (bit i: control i of the first 64) for which `message`, not being their
// own command, reaches a set: worked out once for all of them and kept.
ULONGLONG ControlsReached(FeatureHandlerHeader *header, const PageRecord *page, UINT message) {
  FeatureControlSets &kept = header->controlSets[(page->pageId ^ (message * 7u)) % FEATURE_PAGE_SETS_KEPT];
  if (kept.known && kept.controls == page->controls && kept.controlCount == page->controlCount &&
      kept.pageId == page->pageId && kept.message == message)
    return kept.reached;
  ULONGLONG reached = 0;
  const SHORT count = page->controls ? (page->controlCount < 64 ? page->controlCount : (SHORT)64) : (SHORT)0;
  for (SHORT i = 0; i < count; i++)
    if (ForEachSetReached(header, page, &page->controls[i], message, FALSE, [](const FeatureHandlerSet *) { return 1; }))
      reached |= 1ull << i;
  kept = {page->controls, page->controlCount, page->pageId, message, 1, reached};
  return reached;
}

// Whether a set may be reached by `message`, not the control's own command, for `control` of
// `page`. A control past the first 64, or outside the page's table, is answered by the sets
// themselves.
bool SetReachedForControl(FeatureHandlerHeader *header, const PageRecord *page, const ControlRecord *control,
                          UINT message) {
  const ptrdiff_t index = page && page->controls ? control - page->controls : -1;
  if (index < 0 || index >= page->controlCount || index >= 64)
    return ForEachSetReached(header, page, control, message, FALSE, [](const FeatureHandlerSet *) { return 1; }) != 0;
  return (ControlsReached(header, page, message) >> index) & 1;
}

}  // namespace

BOOL FeatureSetsMayTakeForControl(const DriverContext *context, const PageRecord *page, const ControlRecord *control,
                                  UINT message, WPARAM wParam) {
  if (!control) return FALSE;
  FeatureHandlerHeader *header = FeatureGetContextSets(context);
  if (!header || !header->rows || !FeatureSetsMayTakeControlMessage(context, message)) return FALSE;
  if (OwnCommand(control, message, wParam))
    return ForEachSetReached(header, page, control, message, TRUE, [](const FeatureHandlerSet *) { return 1; });
  return SetReachedForControl(header, page, control, message);
}

ULONGLONG FeatureControlsReached(const DriverContext *context, const PageRecord *page, UINT message) {
  FeatureHandlerHeader *header = FeatureGetContextSets(context);
  if (!page || !header || !header->rows || !FeatureSetsMayTakeControlMessage(context, message)) return 0;
  return ControlsReached(header, page, message);
}

INT FeatureDispatchMessage(DriverContext *context, PageRecord *page, ControlRecord *control,
                           UINT message, WPARAM wParam, LPARAM lParam) {
  if (!context) return 0;
  // The built-in hook answers and acts on a page's own messages only.
  if (!control) {
    const INT answer = PageBuiltinHook(context, page, control, message);
    if (answer) return answer;
  }
  FeatureHandlerHeader *header = FeatureGetContextSets(context);
  if (!header || !header->rows) return 0;
  if (control && !FeatureSetsMayTakeControlMessage(context, message)) return 0;
  // A page offers each command to every one of its controls: only the sets that may take
  // another control's command see those offers. The sets whose pages leave this page out, or
  // whose control filter leaves this control's message out, answer 0 and do nothing.
  const BOOL own = control && OwnCommand(control, message, wParam);
  if (control && page && !own && !SetReachedForControl(header, page, control, message)) return 0;
  return ForEachSetReached(header, page, control, message, own, [&](FeatureHandlerSet *set) {
    return set->onMessage(context, page, control, message, wParam, lParam, set->work);
  });
}

void FeatureDispatchNotify(DriverContext *context, DWORD code, void *record) {
  FeatureHandlerHeader *header = FeatureGetContextSets(context);
  if (!header || !header->rows) return;
  for (DWORD i = 0; i < header->count; i++) {
    FeatureHandlerSet *set = &header->rows[i];
    if (set->onNotify && set->onNotify(context, code, record, set->work)) return;
  }
}
