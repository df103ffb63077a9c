// Node and list access over a loaded CompiledModel. Every walk is bounded by the image size, so
// a reader ends even on an image the check let through with a fault it does not look for.
#include <string.h>

#include <algorithm>

#include "core/items/item_values.h"
#include "core/model/model_cache.h"
#include "core/system/memory.h"
#include "core/model/model_nodes.h"
#include "core/items/strconv.h"

namespace {

// Most records a chain of `recordSize`-byte records can hold in the image.
DWORD WalkBound(const CompiledModel *model, DWORD recordSize) {
  // The division drops any remainder and the 1 added keeps the bound above zero. For an image of
  // 1000 bytes and records of 72 bytes it is 13 + 1 = 14. A chain that links back to itself thus
  // ends after that many steps instead of looping forever.
  return model->header.imageSize / recordSize + 1;
}

// A null model gives null here, so loops that start from this call need no model check of their
// own.
const UiNode *FirstNode(const CompiledModel *model) {
  return model ? ModelNodeAt(model, model->header.firstNode) : nullptr;
}

// The next node of the list, or null.
const UiNode *NextNode(const CompiledModel *model, const UiNode *node) {
  return ModelNodeAt(model, node->next);
}

ModelOptionKind NodeOptionKind(const UiNode *node) { return ModelOptionKindOf(node->type); }

const UiOption *FirstOption(const CompiledModel *model, const UiNode *node) {
  ModelOptionKind kind = NodeOptionKind(node);
  // The payload of a node without an option list has another layout, so it must not be read as an
  // option. The kind goes along because option records of a font table differ in size from those
  // of the other lists.
  return kind == OPTION_KIND_NONE ? nullptr : ModelOptionAt(model, node->payload, kind);
}

const UiOption *NextOption(const CompiledModel *model, const UiNode *node, const UiOption *option) {
  return ModelOptionAt(model, option->next, NodeOptionKind(node));
}

DWORD NodeDefaultValue(const CompiledModel *model, const UiNode *node) {
  // A result of 0 is ambiguous: it stands for a missing node or payload as well as for a default
  // that really is 0.
  if (!node || !node->payload) return 0;
  // Only the low byte selects the case, so link bits in the upper byte do not matter.
  switch (node->type & 0xff) {
    case UI_PICK_ONE: {
      const UiOption *option = FirstOption(model, node);
      // Steps `defaultIndex` times from the head: index 2 in a list of three gives the third
      // option, while in a list of two `option` turns null and the default is 0. The SHORT index
      // itself limits the walk, so no image bound is needed.
      for (SHORT i = 0; option && i < node->defaultIndex; i++)
        option = NextOption(model, node, option);
      // With a negative index the loop does not run and `option` is still the first one, hence the
      // second test. The WORD cast keeps the value id within 16 bits, with no sign extension into
      // the DWORD.
      return option && node->defaultIndex >= 0 ? (WORD)option->valueId : 0;
    }
    case UI_BOOLEAN: {
      const UiBoolean *flag = (const UiBoolean *)ModelImageAt(model, node->payload, sizeof(UiBoolean));
      return flag ? (DWORD)flag->defaultValue : 0;
    }
    case UI_NUMERIC: {
      NumericRange range;
      // `range` is uninitialised until the read succeeds, so its default may be used only on TRUE.
      return ModelReadNumericRange(model, node, &range) ? (DWORD)range.defaultValue : 0;
    }
    case UI_STRING: {
      StringAttr attr;
      return ModelReadStringAttr(model, node, &attr) ? (DWORD)(WORD)attr.defaultValue : 0;
    }
    default:
      return 0;
  }
}

// TRUE when the node passes every requested test: no condition of its record holds.
BOOL NodePasses(DriverContext *context, const UiNode *node, DWORD flags,
                const ModelConditionTests *tests) {
  // Reads the model straight from `context`, so the caller must already have a context with a
  // model.
  const ExclusiveRecord *record = ModelExclusiveAt(context->model, node->exclusive);
  // Without a record there is no condition that could hold, so the node passes; the same goes for
  // a missing set of tests.
  if (!record || !tests) return TRUE;
  // Each test procedure is optional: a null one leaves its condition unchecked even when `flags`
  // asks for it.
  if ((flags & MODEL_TEST_DISABLED) && tests->disabled && tests->disabled(context, record, 0))
    return FALSE;
  if ((flags & MODEL_TEST_HIDDEN) && tests->hidden && tests->hidden(context, record, 0))
    return FALSE;
  return TRUE;
}

// A font array of the header as entries; see ModelGetDeviceFontList.
DeviceFontEntry *FontListGet(const CompiledModel *model, ULONGLONG array, LONG fonts, LONG *count) {
  if (!model) return nullptr;
  // Allocates only for a positive count, so a negative one from the header is never turned into a
  // huge size. The zeroed memory also serves as the empty value for entries that are not filled
  // below.
  DeviceFontEntry *entries =
      fonts > 0 && array ? (DeviceFontEntry *)MemAllocZeroed((SIZE_T)fonts * sizeof(DeviceFontEntry))
                         : nullptr;
  // The count is set before the entries are filled, so it tells the length of the array, not how
  // many fonts could be read.
  if (count) *count = entries ? fonts : 0;
  for (LONG i = 0; entries && i < fonts; i++) {
    const ModelFontRecord *font = ModelFontAt(model, ModelArrayElement(model, array, i));
    // A font that cannot be resolved ends the filling but not the call: this entry and the later
    // ones keep id 0 and an empty name.
    if (!font) break;
    entries[i].id = (DWORD)font->id;
    LPCSTR name = ModelStringAt(model, font->name);
    if (name) StrAnsiToWide(entries[i].name, name, 32);
  }
  return entries;
}

}  // namespace

const UiNode *ModelImageGetNode(WORD itemId, const CompiledModel *model) {
  if (!model || !itemId) return nullptr;
  LONG slot = ModelSlotIndex(itemId);
  // An item with a slot is answered from the slot alone; there is no fallback to the node list
  // when the slot leads to no node.
  if (slot >= 0) return (const UiNode *)ModelImageAt(model, model->header.slots[slot], sizeof(UiNode));
  // A listed model answers from its index; any other image is walked.
  if (const ModelSymbolIndex *index = ModelCacheSymbolIndex(model)) return ModelSymbolIndexFindItem(index, model, itemId);
  DWORD bound = WalkBound(model, sizeof(UiNode));
  // The bound is tested before it is decremented, so exactly `bound` nodes can be looked at.
  for (const UiNode *node = FirstNode(model); node && bound--; node = NextNode(model, node))
    if (node->itemId == itemId) return node;
  return nullptr;
}

const UiNode *ModelGetNode(WORD itemId, const DriverContext *context) {
  return ModelImageGetNode(itemId, ModelOfContext(context));
}

WORD ModelGetNodeType(WORD itemId, const DriverContext *context) {
  const UiNode *node = ModelGetNode(itemId, context);
  // Clearing the link bits lets callers compare the result with the plain type constants.
  return node ? (WORD)(node->type & ~UI_LINK_BITS) : 0;
}

WORD ModelGetNodeTypeRaw(WORD itemId, const DriverContext *context) {
  const UiNode *node = ModelGetNode(itemId, context);
  return node ? node->type : 0;
}

DWORD ModelImageDefaultValue(WORD itemId, const CompiledModel *model) {
  return NodeDefaultValue(model, ModelImageGetNode(itemId, model));
}

DWORD ModelGetDefaultValue(WORD itemId, const DriverContext *context) {
  return ModelImageDefaultValue(itemId, ModelOfContext(context));
}

const void *ModelGetOptionList(WORD itemId, const DriverContext *context, SHORT *defaultIndex) {
  const CompiledModel *model = ModelOfContext(context);
  const UiNode *node = ModelImageGetNode(itemId, model);
  if (!node) return nullptr;
  // This tests bit 0 rather than the whole type, and it runs before the payload is resolved. The
  // index can therefore be stored even when the function goes on to return null.
  if ((node->type & UI_PICK_ONE) && defaultIndex) *defaultIndex = node->defaultIndex;
  switch (CompNodePayloadKind(node->type)) {
    case PAYLOAD_OPTIONS:
      return FirstOption(model, node);
    case PAYLOAD_BOOLEAN:
      return ModelImageAt(model, node->payload, sizeof(UiBoolean));
    case PAYLOAD_NUMERIC:
      return ModelImageAt(model, node->payload, sizeof(NumericRange));
    case PAYLOAD_STRING:
      return ModelImageAt(model, node->payload, sizeof(StringAttr));
    default:
      return nullptr;
  }
}

LONG ModelGetOptionCount(WORD itemId, const DriverContext *context) {
  const CompiledModel *model = ModelOfContext(context);
  const UiNode *node = ModelImageGetNode(itemId, model);
  if (!node) return -1;
  // Separates a node that exists but has no option list (0) from a missing node (-1).
  if (CompNodePayloadKind(node->type) != PAYLOAD_OPTIONS) return 0;
  LONG count = 0;
  // If the list links back to itself, the count stops at this bound.
  DWORD bound = WalkBound(model, MODEL_OPTION_SIZE_LIST);
  for (const UiOption *option = FirstOption(model, node); option && bound--;
       option = NextOption(model, node, option))
    count++;
  return count;
}

BOOL ModelReadNumericRange(const CompiledModel *model, const UiNode *node, NumericRange *range) {
  const void *payload = node && CompNodePayloadKind(node->type) == PAYLOAD_NUMERIC
                            ? ModelImageAt(model, node->payload, sizeof(NumericRange))
                            : nullptr;
  // Copied bytewise because the payload may lack the alignment the struct needs. On FALSE the
  // caller's `range` is left untouched.
  if (payload) memcpy(range, payload, sizeof *range);
  return payload != nullptr;
}

BOOL ModelReadStringAttr(const CompiledModel *model, const UiNode *node, StringAttr *attr) {
  const void *payload = node && CompNodePayloadKind(node->type) == PAYLOAD_STRING
                            ? ModelImageAt(model, node->payload, sizeof(StringAttr))
                            : nullptr;
  // As for the numeric range: a bytewise copy, and `attr` stays as it was on FALSE.
  if (payload) memcpy(attr, payload, sizeof *attr);
  return payload != nullptr;
}

const UiNode *ModelFindUsableNodeWith(WORD itemId, DriverContext *context, DWORD flags,
                                      const ModelConditionTests *tests) {
  const CompiledModel *model = ModelOfContext(context);
  const UiNode *node = ModelImageGetNode(itemId, model);
  if (!node) return nullptr;
  // The item's own node comes first; the walk over the whole list is needed only when one of its
  // conditions holds.
  if (!flags || NodePasses(context, node, flags, tests)) return node;
  DWORD bound = WalkBound(model, sizeof(UiNode));
  // Starts again from the head of the list, so among several passing nodes of the item the
  // earliest wins. Nodes with a link field other than 0 are passed over even if their conditions
  // would let them through.
  for (const UiNode *other = FirstNode(model); other && bound--; other = NextNode(model, other))
    if (other->itemId == itemId && !other->link && NodePasses(context, other, flags, tests))
      return other;
  return nullptr;
}

const UiNode *ModelGetEffectiveNodeWith(WORD itemId, DriverContext *context,
                                        const ModelConditionTests *tests) {
  if (itemId != ITEM_PAPER_FREE_SIZE_WIDTH && itemId != ITEM_PAPER_FREE_SIZE_LENGTH)
    return ModelGetNode(itemId, context);
  // Checked before the item is touched, so a context without a model never has its value changed.
  if (!ModelOfContext(context)) return nullptr;
  // The order matters from here on: save the value, set 1, search, restore. The tests get the same
  // context, so the search has to run while the item is 1, and no return may come between the set
  // and the restore.
  ULONGLONG previous = ItemGetValueById(context, ITEM_INPUT_FREE_SIZE_TYPE, nullptr);
  ItemSetValueById(context, ITEM_INPUT_FREE_SIZE_TYPE, 1);
  const UiNode *node = ModelFindUsableNodeWith(itemId, context, MODEL_TEST_DISABLED, tests);
  ItemSetValueById(context, ITEM_INPUT_FREE_SIZE_TYPE, previous);
  return node;
}

// The first node of an item id without a slot.
struct ModelItemEntry {
  WORD itemId;
  // Kept as an image offset, which ModelNodeAt turns into a pointer at lookup.
  ULONGLONG offset;
};

// Two allocations: this block with the symbol entries running on past its end, and the separate
// `items` array it owns. Both arrays are sorted without duplicate keys, which the binary searches
// rely on.
struct ModelSymbolIndex {
  ModelItemEntry *items;  // `itemCount` of them, by item id
  DWORD itemCount;
  DWORD count;
  BYTE actionItems[MODEL_ACTION_ITEM_BYTES];  // bit per item id: its node's record has a Transact list
  ModelSymbolEntry entries[1];  // `count` of them, by symbol
};

namespace {

// Keeps the first of each run of equal keys of entries sorted stably by `key` (so the first of
// each key is the one the walk met first); the count kept.
template <class Entry, class Key>
DWORD SortFirstOfEachKey(Entry *first, Entry *last, Key key) {
  // The sort must be stable, or a later node could come before the first one of the same key. Keys
  // 5, 3, 5 at offsets 100, 200, 300 become 3 at 200, 5 at 100, 5 at 300; dropping repeats leaves
  // 3 at 200 and 5 at 100, a count of 2.
  std::stable_sort(first, last, [&](const Entry &a, const Entry &b) { return key(a) < key(b); });
  return (DWORD)(std::unique(first, last, [&](const Entry &a, const Entry &b) { return key(a) == key(b); }) - first);
}

}  // namespace

ModelSymbolIndex *ModelSymbolIndexBuild(const CompiledModel *model) {
  if (!model) return nullptr;
  // The walk visits at most `bound` nodes: the index holds at most that many entries of each kind.
  DWORD bound = WalkBound(model, sizeof(UiNode));
  // A first walk counts the nodes so that the arrays fit the model instead of the much larger
  // bound.
  DWORD visited = 0;
  for (const UiNode *node = FirstNode(model); node && visited < bound; node = NextNode(model, node)) visited++;
  // The struct already contains one entry, so there is room for `visited` entries and one to
  // spare.
  ModelSymbolIndex *index =
      (ModelSymbolIndex *)MemAllocZeroed(sizeof(ModelSymbolIndex) + (SIZE_T)visited * sizeof(ModelSymbolEntry));
  if (!index) return nullptr;
  // Asks for at least one entry, so a model without nodes does not request zero bytes and null
  // means only that memory ran out.
  index->items = (ModelItemEntry *)MemAllocZeroed((SIZE_T)(visited ? visited : 1) * sizeof(ModelItemEntry));
  if (!index->items) {
    MemFree(index);
    return nullptr;
  }
  // Entries in walk order, then sorted stably by key, so the first of each key is the node the
  // walk finds first; the later ones are dropped.
  DWORD n = 0, items = 0;
  ULONGLONG offset = model->header.firstNode;
  // `offset` must take `node->next` before `node` moves on, so that it always belongs to the
  // current node. Stopping at `visited` keeps both arrays within their allocated size.
  for (const UiNode *node = FirstNode(model); node && n < visited; offset = node->next, node = NextNode(model, node)) {
    index->entries[n++] = ModelSymbolEntry{node->symbol, offset};
    // Id 0 names no item, and items with a slot are answered from the header, so neither needs an
    // entry here.
    if (node->itemId && ModelSlotIndex(node->itemId) < 0) index->items[items++] = ModelItemEntry{node->itemId, offset};
  }
  index->count = SortFirstOfEachKey(index->entries, index->entries + n, [](const ModelSymbolEntry &e) { return e.symbol; });
  index->itemCount = SortFirstOfEachKey(index->items, index->items + items, [](const ModelItemEntry &e) { return e.itemId; });
  // The items whose node (the one ModelImageGetNode answers) has a record with a Transact list:
  // the slot items, then the first node of every other item id.
  auto mark = [&](WORD itemId, const UiNode *node) {
    const ExclusiveRecord *record = node ? ModelExclusiveAt(model, node->exclusive) : nullptr;
    // The upper 13 bits of the id choose the byte and the lower 3 the bit: item 340 is bit 4 of
    // byte 42.
    if (record && ModelTransactAt(model, record->transact))
      index->actionItems[itemId >> 3] |= (BYTE)(1u << (itemId & 7));
  };
  // The counter is a DWORD because a WORD would wrap from 0xFFFF to 0 and the loop would never
  // end.
  for (DWORD id = 1; id <= 0xFFFF; id++)
    if (const LONG slot = ModelSlotIndex((WORD)id); slot >= 0)
      mark((WORD)id, (const UiNode *)ModelImageAt(model, model->header.slots[slot], sizeof(UiNode)));
  // Has to follow the sorting above: only then does `items` hold each id once, with its first
  // node.
  for (DWORD i = 0; i < index->itemCount; i++) mark(index->items[i].itemId, ModelNodeAt(model, index->items[i].offset));
  return index;
}

// The bits lie inside the index, so the pointer is valid only until the index is freed.
const BYTE *ModelSymbolIndexActionItems(const ModelSymbolIndex *index) { return index ? index->actionItems : nullptr; }

void ModelSymbolIndexFree(ModelSymbolIndex *index) {
  if (!index) return;
  // `items` goes first, since its pointer is stored in the block freed next.
  MemFree(index->items);
  MemFree(index);
}

const UiNode *ModelSymbolIndexFind(const ModelSymbolIndex *index, const CompiledModel *model, SHORT symbol) {
  const ModelSymbolEntry *first = index->entries, *last = index->entries + index->count;
  // Compares symbols as signed SHORT, the same order the build sorted them in; negative symbols
  // come first.
  const ModelSymbolEntry *at = std::lower_bound(first, last, symbol, [](const ModelSymbolEntry &e, SHORT s) { return e.symbol < s; });
  // The search gives the first entry not below the symbol, which may be the end or a larger
  // symbol, so both are checked. The stored offset has meaning only in the model the index was
  // built from.
  return at != last && at->symbol == symbol ? ModelNodeAt(model, at->offset) : nullptr;
}

const UiNode *ModelSymbolIndexFindItem(const ModelSymbolIndex *index, const CompiledModel *model, WORD itemId) {
  const ModelItemEntry *first = index->items, *last = index->items + index->itemCount;
  const ModelItemEntry *at = std::lower_bound(first, last, itemId, [](const ModelItemEntry &e, WORD id) { return e.itemId < id; });
  // An item with a slot has no entry and gives null here; ModelImageGetNode handles those before
  // it asks the index.
  return at != last && at->itemId == itemId ? ModelNodeAt(model, at->offset) : nullptr;
}

const UiNode *ModelFindNodeBySymbol(SHORT symbol, const DriverContext *context) {
  const CompiledModel *model = ModelOfContext(context);
  if (!model) return nullptr;
  // A listed model answers from its index; any other image is walked.
  if (const ModelSymbolIndex *index = ModelCacheSymbolIndex(model)) return ModelSymbolIndexFind(index, model, symbol);
  DWORD bound = WalkBound(model, sizeof(UiNode));
  for (const UiNode *node = FirstNode(model); node && bound--; node = NextNode(model, node))
    if (node->symbol == symbol) return node;
  return nullptr;
}

const UiNode *ModelLookupNodeBySymbol(SHORT symbol, const DriverContext *context) {
  return ModelFindNodeBySymbol(symbol, context);
}

const ExclusiveRecord *ModelImageFindExclusive(SHORT symbol, const CompiledModel *model) {
  if (!model) return nullptr;
  // Records lie 72 bytes apart in chain order; the last one's next is 0.
  ULONGLONG offset = model->header.exclusives;
  // `next` only tells whether another record follows; its value is not used as the position. From
  // offset 1000 the records are read at 1000, 1072 and 1144, so the offset grows at each step and
  // the walk cannot circle.
  for (const ExclusiveRecord *record = ModelExclusiveAt(model, offset); record;
       record = record->next ? ModelExclusiveAt(model, offset += sizeof(ExclusiveRecord)) : nullptr)
    if (record->symbol == (WORD)symbol) return record;
  return nullptr;
}

const ExclusiveRecord *ModelFindExclusive(SHORT symbol, const DriverContext *context) {
  return ModelImageFindExclusive(symbol, ModelOfContext(context));
}

const ExclusiveOption *ModelFindExclusiveOption(const CompiledModel *model,
                                                const ExclusiveRecord *record, WORD valueId) {
  if (!model || !record) return nullptr;
  // Unlike the records, these entries are linked by their `next` offsets, so the walk needs a
  // bound against a chain that circles.
  DWORD bound = WalkBound(model, sizeof(ExclusiveOption));
  for (const ExclusiveOption *entry = ModelExclusiveOptionAt(model, record->options);
       entry && bound--; entry = ModelExclusiveOptionAt(model, entry->next))
    if (entry->valueId == valueId) return entry;
  return nullptr;
}

const UiNode *ModelGetNodeBySymbol(const DriverContext *context, SHORT symbol) {
  return ModelFindNodeBySymbol(symbol, context);
}

WORD ModelGetOptionValueId(const DriverContext *context, const UiNode *node, const void *option,
                           const ExclusiveOption **list) {
  // Cleared first, so every early return leaves the caller with null and not with an old pointer.
  if (list) *list = nullptr;
  if (!node || !option) return 0;
  // Every list type (PickOne, PickMany, PickPage, PickSlot, FontTbl) begins its option records
  // with the common option fields.
  WORD valueId = 0;
  if (ModelOptionKindOf(node->type) != OPTION_KIND_NONE)
    valueId = (WORD)((const UiOption *)option)->valueId;
  else if ((node->type & ~UI_LINK_BITS) == UI_STRING)
    memcpy(&valueId, option, sizeof valueId);  // String payloads may stand on 2-byte boundaries
  else
    return 0;
  // The value id comes from the option record itself; the model is needed only for `list`, so a
  // context without one still gives the id.
  const CompiledModel *model = ModelOfContext(context);
  if (list && valueId && model) {
    const ExclusiveRecord *record = ModelExclusiveAt(model, node->exclusive);
    if (record) *list = ModelExclusiveOptionAt(model, record->options);
  }
  return valueId;
}

const UiOption *ModelGetFirstOption(const DriverContext *context, const UiNode *node) {
  const CompiledModel *model = ModelOfContext(context);
  return model && node ? FirstOption(model, node) : nullptr;
}

const UiOption *ModelGetNextOption(const DriverContext *context, const UiNode *node, const UiOption *option) {
  const CompiledModel *model = ModelOfContext(context);
  if (!model || !node || !option) return nullptr;
  const ModelOptionKind kind = ModelOptionKindOf(node->type);
  if (kind == OPTION_KIND_NONE) return nullptr;
  // Takes a single step and keeps no count, so a caller that loops over the options has to limit
  // the number of steps itself.
  return ModelOptionAt(model, option->next, kind);
}

LPCWSTR ModelGetUIResDLLName(const DriverContext *context) {
  const CompiledModel *model = ModelOfContext(context);
  return model ? ModelWideStringAt(model, model->header.uiResDllName) : nullptr;
}

DeviceFontEntry *ModelGetDeviceFontList(const DriverContext *context, LONG *count) {
  const CompiledModel *model = ModelOfContext(context);
  return model ? FontListGet(model, model->header.deviceFonts, model->header.deviceFontCount, count)
               : nullptr;
}

DeviceFontEntry *ModelGetCartridgeFontList(const DriverContext *context, LONG *count) {
  const CompiledModel *model = ModelOfContext(context);
  return model ? FontListGet(model, model->header.cartridgeFonts,
                             model->header.cartridgeFontCount, count)
               : nullptr;
}

FontSubstEntry *ModelGetFontSubstTable(const DriverContext *context, LONG *count) {
  const CompiledModel *model = ModelOfContext(context);
  if (!model) return nullptr;
  DWORD bound = WalkBound(model, sizeof(UiNode));
  const UiNode *node = FirstNode(model);
  // The full type is compared, so a font table node with link bits set is not taken.
  for (; node && bound--; node = NextNode(model, node))
    if (node->type == UI_FONT_TBL) break;
  // The loop also ends when the bound runs out, with `node` on a node that was not tested, so the
  // type is checked again.
  if (!node || node->type != UI_FONT_TBL) return nullptr;
  // The first walk has used up `bound`, and may have wrapped it below zero, so it is set anew for
  // the option records.
  bound = WalkBound(model, MODEL_OPTION_SIZE_FONT);
  const UiFontOption *option = (const UiFontOption *)FirstOption(model, node);
  // Skips options without pairs. As with the nodes, running out of the bound can leave an untested
  // option, which the next check catches.
  while (option && bound-- && option->count <= 0)
    option = (const UiFontOption *)NextOption(model, node, &option->option);
  if (!option || option->count <= 0) return nullptr;
  // The count is known to be positive here, so the size calculation starts from a valid number.
  FontSubstEntry *entries =
      (FontSubstEntry *)MemAllocZeroed((SIZE_T)option->count * sizeof(FontSubstEntry));
  if (!entries) return nullptr;
  for (LONG i = 0; i < option->count; i++) {
    // `faces` and `deviceFonts` run in parallel: element i of both makes up pair i. A name that
    // cannot be resolved leaves its half of the pair empty, and the pair still counts.
    LPCSTR face = ModelStringAt(model, ModelArrayElement(model, option->faces, i));
    LPCSTR device = ModelStringAt(model, ModelArrayElement(model, option->deviceFonts, i));
    if (face) StrAnsiToWide(entries[i].face, face, 32);
    if (device) StrAnsiToWide(entries[i].deviceFont, device, 32);
  }
  // Written only once the array exists, so on each null return the caller's count is unchanged.
  if (count) *count = option->count;
  return entries;
}

LONG ListCount(const CompiledModel *model, const void *first) {
  if (!model || !first) return 0;
  LONG count = 0;
  // Chains of different record types are counted here, so the bound uses 16 bytes, the size each
  // further element is checked for, and not a real record size.
  DWORD bound = WalkBound(model, 16);
  for (const BYTE *element = (const BYTE *)first; element && bound--; count++) {
    ULONGLONG next;
    // The link is copied out bytewise, so an element may stand on any boundary.
    memcpy(&next, element, sizeof next);
    // The first element counts without a check, as the caller supplies it; each further one counts
    // only if its offset resolves within the image. Three linked elements give 3.
    element = (const BYTE *)ModelImageAt(model, next, 16);
  }
  return count;
}
