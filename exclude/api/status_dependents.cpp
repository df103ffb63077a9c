// What a status set does after its handler: the rule states recorded before it, the re-run of
// the rules of the items the identifier touches, the merge, and the changed-id bitmap of the
// other identifiers whose items changed.
#include <cstring>
#include <initializer_list>

#include "core/catalogue/item_lookup.h"
#include "core/catalogue/item_types.h"
#include "core/context/context.h"
#include "core/devmode/devmode_layout.h"
#include "core/devmode/public_fields.h"
#include "core/items/item_values.h"
#include "core/model/model_image.h"
#include "core/system/memory.h"
#include "exclude/api/api_devmode.h"
#include "exclude/api/api_handles.h"
#include "exclude/api/api_shared.h"
#include "exclude/api/caps_getters.h"
#include "exclude/api/status_core.h"
#include "rules/rule_eval.h"
#include "rules/rule_exec.h"
#include "storage/admin_lock_store.h"

namespace {

// Works out which other identifiers a single status set has disturbed. StatusPrepareSet must run
// before the handler, because it renews the previous-values snapshot and fills the rule-state
// table held in the context's ApiBlock. StatusResolveDependents runs after the handler: it
// executes the rules, syncs and merges the devmode, and then compares current items with that
// snapshot. A value difference is the basic test, and for most rows the governing item and the
// node's disabled and hidden states then decide whether the difference counts. The set identifier
// itself is judged separately, by comparing what was requested with what the rules left.
enum : WORD {
  kItemPaperSize = 8,       // dmPaperSize
  kItemPaperLength = 9,     // dmPaperLength
  kItemPaperWidth = 10,     // dmPaperWidth
  kItemUiModeChange = 36,   // zdmUIModeChange
  kItemResolutionW = 38,    // zdmDstResolutionW
  kItemMediaType = 54,      // zdmMediaType
  kItemMarginFunc = 67,     // zdmFuncSelectMargin
  kItemChapterPage = 69,    // the chapter page of identifier 67
  kItemScaleType = 87,      // zdmScaleType
  kItemScaleH = 89,         // zdmScaleH
  kItemScaleV = 90,         // zdmScaleV
  kItemNupKind = 91,        // zdmNUPPOSTKind
  kItemNupType = 92,        // zdmNUPType
  kItemDuplexType = 94,     // zdmDuplexType
  kItemSortType = 119,      // zdmSortType
  kItemPunchType = 120,     // zdmPunchType
  kItemStapleType = 121,    // zdmStapleType
  kItemMarkType = 122,      // zdmMarkPaperType
  kItemCoverType = 124,     // zdmCoverType
  kItemCmyk1 = 145,         // the plane switches of identifier 35
  kItemCmyk2 = 146,
  kItemCmyk3 = 147,
  kItemResolutionBoth = 152,  // zdmDstResolutionBoth
  kItemUseUserMacro = 176,  // zdmUseUserMacro
  kItemSeparation = 388,    // zdmExtOutput2SeparationSheet
  kItemBackCoverFunc = 66,  // zdmFuncSelectBackCover
  kItemReverseCoverFunc = 70,  // the reverse cover function
  kItemCoverMedia = 387,    // the cover media of identifier 66
  kItemSeparationCycle = 411,  // zdmSeparationSheetCycle
  kItemFoldUnit = 511,      // the folding unit of identifier 51
  kItemRotation = 602,      // zdmRotationMode
  kItemNupLayout = 679,     // zdmNupLayout
  kItemBookLayout = 680,    // zdmBookLayout
  kItemUiStart = 989,       // wdmUIStart
  kItemWorkPrompt = 1010,   // wdmCtrlWorkPrompt
};

constexpr DWORD kCapsSeparation = 76;
constexpr DWORD kVersionWideBitmap = 6;
constexpr DWORD kVersionSeparation = 10;
constexpr DWORD kVersionRotationBit = 14;
// Bits of StatusGoverningRow::flags, tested in ItemCounts. With this one, a row's other items do
// not count while the governing item's node is disabled or hidden.
constexpr DWORD kGoverningSkipsWhenBlocked = 0x1;
// With this bit, the mark and cover type items do not count while the governing item's value is 0.
constexpr DWORD kGoverningOffSkipsTypes = 0x2;

// Text items of the print method: a changed text sets the row's bit at once.
constexpr WORD kPrintMethodTexts[] = {202, 207, 208, 204, 206, 205, 953};
// Rows whose items are also examined in their text, line and image variants.
constexpr DWORD kObjectVariantRows[] = {39, 40, 41, 42, 43, 46, 267, 269};
// Items of identifier 79's one pass over the node list.
constexpr WORD kFoldingItems[] = {544, 545, 693, 694, 695, 696};

// (current item value, requested value) pairs after which the set identifier reports itself.
struct ValuePair {
  DWORD current, requested;
};
// Direction matters: {3, 2} is listed but {2, 3} is not. A caller that asks for 3 and finds the
// item at 1 once the rules have run matches {1, 3}, so identifier 14 is reported; a request that
// was kept as asked matches no pair.
constexpr ValuePair kNupTurns[] = {{1, 3}, {3, 1}, {3, 2}, {129, 130}, {130, 129}, {161, 163}, {163, 161}, {163, 162}};
constexpr ValuePair kDuplexTurns[] = {{18, 17}, {17, 18}, {17, 19}, {21, 20}, {20, 21}, {20, 22}};

// Rules of the print method's items, by method and field-mask bits.
struct MethodRule {
  DWORD method;
  DWORD mask;
  WORD item;
};
// One shared bit is enough to match a row, so method 1 runs item 207 for mask 0x2, 0x80 or both.
// Rows are tried in table order and several may match: method 3 with mask 0x19 runs 202, 204 and
// then 206.
constexpr MethodRule kMethodRules[] = {
    {0, 0x1, 202},    {2, 0x1, 202},    {1, 0x1, 202},    {1, 0x82, 207},   {3, 0x1, 202},
    {3, 0x104, 208},  {3, 0x8, 204},    {3, 0x10, 206},   {5, 0x20, 205},   {7, 0x40, 953},
    {8, 0x1, 202},    {8, 0x200, 206},  {9, 0x1, 202},    {9, 0x400, 206},  {9, 0x800, 208},
    {9, 0x4000, 607}, {10, 0x1, 202},   {10, 0x1000, 206}, {10, 0x2000, 208}, {10, 0x4000, 607},
};

template <typename T, size_t N>
bool In(const T (&values)[N], T value) {
  for (const T &v : values)
    if (v == value) return true;
  return false;
}

template <size_t N>
bool PairIn(const ValuePair (&pairs)[N], DWORD current, DWORD requested) {
  for (const ValuePair &p : pairs)
    if (p.current == current && p.requested == requested) return true;
  return false;
}

DWORD Get(DriverContext *context, WORD item) { return (DWORD)ItemGetValueById(context, item, nullptr); }

// Bit types are ruled out first, whatever their kind. Of the rest, a kind outside I8 to U32 is
// treated as read by address, which decides whether Changed compares bytes or plain values.
bool IsText(const ItemRow *row) {
  DWORD kind = ItemTypeGetKind(row->type);
  return !ItemTypeIsBit(row->type) && (kind < ITEM_KIND_I8 || kind > ITEM_KIND_U32);
}

// Whether an item differs from the previous-values snapshot. Texts (and every other kind read
// by address) compare their bytes: both must exist and differ.
bool Changed(DriverContext *context, WORD item, bool *isText) {
  // An item the model does not know counts as unchanged. For items read by address the full type
  // size is compared, so a difference in the bytes behind a string's terminator also counts.
  ItemRow *row = ItemFindById(context, item);
  if (isText) *isText = false;
  if (!row) return false;
  if (IsText(row)) {
    if (isText) *isText = true;
    const BYTE *now = (const BYTE *)(ULONG_PTR)ItemGetValue(context, row);
    const BYTE *before = (const BYTE *)(ULONG_PTR)ItemGetSavedValue(context, row);
    return now && before && memcmp(now, before, ItemTypeGetSize(row->type)) != 0;
  }
  return ItemGetValue(context, row) != ItemGetSavedValue(context, row);
}
bool Changed(DriverContext *context, WORD item) { return Changed(context, item, nullptr); }

// The position of a row in the rule-state table: ids 1.. of the first range, then 257.. .
LONG RulePosition(DWORD id) {
  // The second range follows directly on the first: with statusFirst at 79, identifier 79 gets
  // position 78 and 257 gets 79. Positions therefore depend on the current version, and the table
  // must be read under the same version it was recorded with. An identifier outside both ranges
  // gives -1.
  IdLimits l = ApiGetIdLimits(ApiGetVersion());
  if (id >= 1 && id <= l.statusFirst) return (LONG)id - 1;
  if (id >= 257 && id <= l.statusSecond) return (LONG)(l.statusFirst + id - 257);
  return -1;
}

// Calls `visit` with each supported status row of the current version, in table order.
template <typename Visit>
void ForEachSupportedRow(Visit visit) {
  // The gap between the two ranges is never visited. A row needs both its own supported flag and
  // ApiIsIdSupported to be passed on.
  IdLimits l = ApiGetIdLimits(ApiGetVersion());
  for (DWORD id = 1; id <= l.statusFirst; id++)
    if (const StatusIdRecord *r = StatusIdFind(id))
      if (r->row->supported && ApiIsIdSupported(1, id)) visit(r->row);
  for (DWORD id = 257; id <= l.statusSecond; id++)
    if (const StatusIdRecord *r = StatusIdFind(id))
      if (r->row->supported && ApiIsIdSupported(1, id)) visit(r->row);
}

// Null when the context has no block. Recording then does nothing, and ItemCounts lets a changed
// item count without looking at its node's states.
RuleStateEntry *RuleStatesOf(DriverContext *context) {
  ApiBlock *block = ApiGetBlockOfContext(context);
  return block ? block->ruleStates : nullptr;
}

// Whether a dependent item counts as changed for its row (the general tests).
bool ItemCounts(DriverContext *context, const StatusIdRow *row, size_t index, WORD item, const RuleStateEntry *states) {
  // `index` must be the item's place in the row's dependentItems, since the recorded state is
  // looked up by it. A value difference is required before any other test.
  bool text = false;
  if (!Changed(context, item, &text)) return false;
  // These texts skip the governing and node tests, so they count even while their node is disabled
  // or hidden.
  if (text && In(kPrintMethodTexts, item)) return true;
  const StatusGoverningRow *governing = nullptr;
  if (StatusGetGoverningItem(row->id, &governing) && governing) {
    WORD on = (WORD)governing->item;
    // The governing item is not held back by its own blocked state; otherwise a change to it would
    // go unreported.
    if (on != item && (governing->flags & kGoverningSkipsWhenBlocked)) {
      const UiNode *node = ApiGetItemNode(on, context);
      if (node && (RuleIsDisabled(node, 0, context) == 1 || RuleIsHidden(node, 0, context) == 1)) return false;
    }
    if ((governing->flags & kGoverningOffSkipsTypes) && Get(context, on) == 0 &&
        (item == kItemMarkType || item == kItemCoverType))
      return false;
  }
  const UiNode *node = ApiGetItemNode(item, context);
  LONG position = RulePosition(row->id);
  if (!node || !states || position < 0) return true;
  // An item that is disabled now does not count, whatever its state was before the set.
  if (RuleIsDisabled(node, 0, context) == 1) return false;
  const RuleStateEntry &was = states[(size_t)position * API_RULE_STATES_PER_ID + index];
  // Hidden both before and after means the user saw no change. An item that has just become hidden
  // still counts, because its disappearance is itself a change.
  if (RuleIsHidden(node, 0, context) == 1 && was.hidden) return false;
  return true;
}

// Whether another row's bit is set: its dependent items walked in order.
bool RowChanged(DriverContext *context, const StatusIdRow *row, const RuleStateEntry *states) {
  DWORD id = row->id;
  // For identifier 34 the kind picks the resolution item to examine: 1 leaves out item 38, 0
  // leaves out item 152, and -1 means the row is not reported at all.
  LONG resolutionKind = id == 34 ? AdminLockGetResolutionKind(context) : 0;
  if (id == 34 && resolutionKind == -1) return false;
  DWORD scaleType = Get(context, kItemScaleType);
  // The margin function is a precondition for row 18, not a reason by itself: it must have
  // changed, yet the loop below skips it, so another dependent item has to count as well.
  if (id == 18 && !Changed(context, kItemMarginFunc)) return false;
  const DEVMODEW *dm = (const DEVMODEW *)CtxGetDevmode(context);
  for (size_t i = 0; i < STATUS_DEPENDENT_ITEMS; i++) {
    WORD item = row->dependentItems[i];
    // A zero entry ends the list early, so items must be packed from the front.
    if (item == 0) break;
    if ((item == kItemSeparation || item == kItemSeparationCycle) && ApiGetVersion() < kVersionSeparation) continue;
    if (id == 7 && (item == kItemPaperLength || item == kItemPaperWidth)) {
      // Length and width matter for identifier 7 only when the devmode holds a real custom size:
      // both values nonzero and both field bits set. The plain value comparison then decides,
      // without the governing and node tests.
      bool custom = dm && dm->dmPaperLength && dm->dmPaperWidth &&
                    (dm->dmFields & (DM_PAPERLENGTH | DM_PAPERWIDTH)) == (DM_PAPERLENGTH | DM_PAPERWIDTH);
      if (custom && Changed(context, item)) return true;
      continue;
    }
    // Scale types up to 2 ignore the vertical scale. For type 2 the horizontal scale is compared
    // by value alone; for 0 and 1 it goes on to the general tests, as both scales do above 2.
    if (id == 11 && scaleType <= 2) {
      if (item == kItemScaleV) continue;
      if (item == kItemScaleH && scaleType == 2) {
        if (Changed(context, item)) return true;
        continue;
      }
    }
    if (id == 34 &&
        ((resolutionKind == 1 && item == kItemResolutionW) || (resolutionKind == 0 && item == kItemResolutionBoth)))
      continue;
    if (id == 18 && item == kItemMarginFunc) continue;
    // For these two rows a value difference suffices, even if the item is disabled or hidden.
    if (id == 265 || id == 268) {
      if (Changed(context, item)) return true;
      continue;
    }
    if (In(kObjectVariantRows, id)) {
      if (ItemCounts(context, row, i, item, states)) return true;
      for (DWORD object = 0; object < 3; object++) {
        // The variants share slot i with the base item, so the recorded hidden state used for them
        // is the base item's, while their current state comes from their own node.
        WORD variant = ItemMapToObjectVariant(context, item, object);
        if (ItemCounts(context, row, i, variant, states)) return true;
      }
      continue;
    }
    if (ItemCounts(context, row, i, item, states)) return true;
  }
  return false;
}

// Whether the set identifier reports itself.
bool SelfChanged(DriverContext *context, DWORD id, const StatusData *data) {
  // Called after the rules and the merge, so the items read here hold the final values and `value`
  // is what the caller asked for.
  DWORD value = StatusField(data, 4);
  switch (id) {
    case 14: return PairIn(kNupTurns, Get(context, kItemNupType), value);
    case 15: return PairIn(kDuplexTurns, Get(context, kItemDuplexType), value);
    case 19: {
      CapsGetHandler caps = CapsGetterFor(kCapsSeparation);
      LONG offered = caps ? caps(context, kCapsSeparation, nullptr) : -1;
      // A missing getter, a result of -1 and a result of 0 all mean the separation sheet is not
      // available, and then identifier 19 does not report itself.
      return offered != -1 && offered != 0 && Get(context, kItemSeparation) != 0 &&
             Get(context, kItemSeparationCycle) != StatusField(data, 12);
    }
    case 67: return Get(context, kItemChapterPage) != value;
    case 28:
      return ApiGetVersion() >= kVersionRotationBit && Changed(context, kItemRotation) &&
             (Changed(context, kItemNupLayout) || Changed(context, kItemBookLayout));
    default: return false;
  }
}

// The rules the set identifier's own items need.
void RunIdentifierRules(DriverContext *context, DWORD id, const StatusData *data) {
  switch (id) {
    case 262:
      // Item 1010 is raised only while these four rules run and is put back to 0 afterwards, so an
      // early exit between the two calls would leave it set.
      ItemSetValueById(context, kItemWorkPrompt, 1);
      for (WORD item : {176, 177, 178, 179}) StatusRunItemRules(context, item);
      ItemSetValueById(context, kItemWorkPrompt, 0);
      break;
    case 3:
      // Item 989 must be 1 while the media type rules run and 0 again afterwards, whatever it held
      // before.
      ItemSetValueById(context, kItemUiStart, 1);
      StatusRunItemRules(context, kItemMediaType);
      ItemSetValueById(context, kItemUiStart, 0);
      break;
    case 11:
      StatusRunItemRules(context, kItemScaleType);
      // The type is read again here because its own rules, just run, may have changed it. Type 3
      // runs the vertical rules and then the horizontal ones, type 1 the horizontal ones alone,
      // and other types neither.
      if (Get(context, kItemScaleType) == 1 || Get(context, kItemScaleType) == 3) {
        if (Get(context, kItemScaleType) == 3) StatusRunItemRules(context, kItemScaleV);
        StatusRunItemRules(context, kItemScaleH);
      }
      break;
    case 14:
      StatusRunItemRules(context, kItemNupKind);
      StatusRunItemRules(context, kItemNupType);
      break;
    case 15: StatusRunItemRules(context, kItemDuplexType); break;
    case 19: StatusRunItemRules(context, kItemSortType); break;
    case 20: StatusRunItemRules(context, kItemStapleType); break;
    case 21: StatusRunItemRules(context, kItemPunchType); break;
    case 35:
      for (WORD item : {kItemCmyk1, kItemCmyk2, kItemCmyk3}) StatusRunItemRules(context, item);
      break;
    case 51: StatusRunItemRules(context, kItemFoldUnit); break;
    case 79: {
      // One pass over the node list for all six items, in node-list order.
      const CompiledModel *model = context->model;
      // The step limit of 0x10000 ends the walk even if the node links form a loop.
      DWORD steps = 0;
      for (const UiNode *node = model ? ModelNodeAt(model, model->header.firstNode) : nullptr; node && steps < 0x10000;
           node = ModelNodeAt(model, node->next), steps++)
        if (In(kFoldingItems, node->itemId)) RuleRunActions(node, context);
      break;
    }
    case 10: {
      DWORD method = StatusField(data, 4);
      DWORD mask = StatusField(data, 8);
      for (const MethodRule &r : kMethodRules)
        if (r.method == method && (mask & r.mask)) StatusRunItemRules(context, r.item);
      break;
    }
    default: break;
  }
}

}  // namespace

void StatusRecordRuleStates(DriverContext *context) {
  RuleStateEntry *states = RuleStatesOf(context);
  if (!states) return;
  // Clearing first makes entries without a node, and rows that are not supported, read as neither
  // disabled nor hidden.
  memset(states, 0, sizeof(RuleStateEntry) * API_RULE_STATE_IDS * API_RULE_STATES_PER_ID);
  ForEachSupportedRow([&](const StatusIdRow *row) {
    LONG position = RulePosition(row->id);
    // A position past the table's fixed number of identifiers is dropped rather than written
    // beyond its end.
    if (position < 0 || (DWORD)position >= API_RULE_STATE_IDS) return;
    for (size_t i = 0; i < STATUS_DEPENDENT_ITEMS && row->dependentItems[i]; i++) {
      const UiNode *node = ApiGetItemNode(row->dependentItems[i], context);
      if (!node) continue;
      RuleStateEntry &e = states[(size_t)position * API_RULE_STATES_PER_ID + i];
      e.disabled = RuleIsDisabled(node, 0, context) == 1;
      e.hidden = RuleIsHidden(node, 0, context) == 1;
    }
  });
}

// Must be called before the handler changes an item, or the handler's own changes would already be
// in the snapshot and compare as equal. The old snapshot is freed before the new one is saved.
void StatusPrepareSet(DriverContext *context, const StatusIdRecord *, const StatusData *, ChangedIdBitmap *) {
  if (context && context->workArea && context->workArea->previousValues) {
    DevmodeFreeSnapshot(context);
    DevmodeSaveSnapshot(context);
  }
  StatusRecordRuleStates(context);
}

BOOL StatusResolveDependents(DriverContext *context, const StatusIdRecord *record, const StatusData *data,
                             ChangedIdBitmap *bitmap) {
  // Without previous values there is nothing to compare with, so no rules run and the bitmap is
  // left untouched.
  if (!context || !context->workArea || !context->workArea->previousValues || !record) return FALSE;
  DWORD id = record->row->id;
  // Item 36 is held at 0 while the rules and the merge run and is set back to 1 at the end. A new
  // return added in between would have to restore it too.
  BOOL modeChange = Get(context, kItemUiModeChange) == 1;
  if (modeChange) ItemSetValueById(context, kItemUiModeChange, 0);
  // The whole list: a comparison may read past the entries in use.
  DWORD capacity = 0;
  ChapterEntry *list = ApiGetChapterList(context, &capacity);
  // One entry more than the capacity is copied: a capacity of 10 gives 11 entries.
  SIZE_T chapterBytes = (SIZE_T)(capacity + 1) * sizeof(ChapterEntry);
  // If there is no list or no memory for the copy, the rules, the merge and the bitmap are all
  // skipped and the result is FALSE.
  ChapterEntry *chapters = list ? (ChapterEntry *)MemAllocZeroed(chapterBytes) : nullptr;
  BOOL saveScratch = FALSE;
  if (chapters) {
    // Copied before any rule runs, because the rules may alter the live list and the copy is what
    // it is compared with at the end.
    memcpy(chapters, list, chapterBytes);
    // The governing item's rules go first, so the identifier's own rules work on their outcome.
    if (record->row->governingItem) StatusRunItemRules(context, record->row->governingItem);
    RunIdentifierRules(context, id, data);

    // The custom paper stays as the handler left it: a re-sync of the public fields from the
    // items must not turn an oversized user size into its 16-bit remains.
    DEVMODEW *dm = (DEVMODEW *)CtxGetDevmode(context);
    bool custom = Get(context, kItemPaperSize) == 256 && dm;
    SHORT width = custom ? dm->dmPaperWidth : 0, length = custom ? dm->dmPaperLength : 0;
    // Remembers which of the three paper bits were set, so that the sync cannot add to or remove
    // from them.
    DWORD paperBits = custom ? dm->dmFields & (DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH) : 0;
    DevmodeSyncFromItems((BYTE *)dm, context, 3);
    if (custom && dm) {
      dm->dmPaperSize = 256;
      dm->dmPaperWidth = width;
      dm->dmPaperLength = length;
      // The three bits together are 0xE. If just DM_PAPERSIZE (0x2) was set before and the sync
      // set all three, 0x2 alone remains; field bits outside 0xE stay as the sync left them.
      dm->dmFields = (dm->dmFields & ~(DWORD)(DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH)) | paperBits;
    }
    // Done after the sync and before the merge, so the merge already works with the item at 1.
    if (id == 35 && ApiGetVersion() < kVersionWideBitmap) ItemSetValueById(context, kItemUseUserMacro, 1);
    ApiMergeKeepingFinishing(context, nullptr);
    FeatureNotifyReload(context);

    if (bitmap) {
      // The bitmap is filled after the merge, so its bits describe the merged values and not an
      // intermediate state.
      memset(bitmap, 0, StatusBitmapSize());
      const RuleStateEntry *states = RuleStatesOf(context);
      ForEachSupportedRow([&](const StatusIdRow *row) {
        // The set identifier does not go through RowChanged: its items are expected to differ
        // after the set, so SelfChanged applies its own tests.
        if (row->id != id) {
          if (RowChanged(context, row, states)) StatusBitmapSet(bitmap, row->id);
          return;
        }
        if (SelfChanged(context, id, data)) StatusBitmapSet(bitmap, id);
        // A changed cover media also concerns the back cover functions. At most one bit is set
        // here: 64 if the back cover function is enabled and shown, otherwise 65 if the reverse
        // one is.
        if (id == 66 && Changed(context, kItemCoverMedia)) {
          if (ApiIsItemOffered(context, kItemBackCoverFunc, 0, API_OFFER_ENABLED | API_OFFER_SHOWN))
            StatusBitmapSet(bitmap, 64);
          else if (ApiIsItemOffered(context, kItemReverseCoverFunc, 0, API_OFFER_ENABLED | API_OFFER_SHOWN))
            StatusBitmapSet(bitmap, 65);
        }
      });
      ApiChapterRequest request = {};
      request.listA = ApiGetChapterList(context, nullptr);
      request.listB = chapters;
      ApiChapterProfileRequest(context, API_REQUEST_CHAPTER_DIFFERS, &request);
      if (request.field[2]) StatusBitmapSet(bitmap, 67);
      // The copy dates from the start of this function, so the comparison cannot show what was
      // changed in the list before it. Identifier 67 therefore asks for the store even when no
      // difference is found.
      saveScratch = request.field[2] || id == 67;
    }
    MemFree(chapters);
  }
  if (modeChange) ItemSetValueById(context, kItemUiModeChange, 1);
  return saveScratch;
}
