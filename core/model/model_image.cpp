// The writer of the CompiledModel image: the rule area, the node area and the text area in the
// order the image requires, then the header. One code path measures (without a block) and
// writes, so the size computed beforehand is the size the writers fill.
#include <string.h>

#include <wchar16.h>

#include "core/system/memory.h"
#include "core/model/model_image.h"

namespace {

// A number of a Judge, rule or CommandString and where it leads; with several records of one
// number, the first in list order counts.
typedef struct NumberLink {
  LONG number;
  DWORD offset;
  DWORD length;  // CommandString: text bytes, terminator included
} NumberLink;

// Rows in list order, looked up through `slots` (each the index of a row plus one, 0 empty):
// by number when the numbers are dense, else a table hashed by number (`mask` + 1 slots).
typedef struct NumberMap {
  NumberLink *rows;
  DWORD count;
  DWORD *slots;
  DWORD slotCount;
  DWORD mask;  // 0: `slots` is indexed by number
} NumberMap;

// The records of a chain in list order, in an array of the writer's that only grows, so that a
// chain is written from its last record after one walk.
template <typename T>
struct ChainArray {
  const T **items;
  DWORD capacity;
};

typedef struct ImageWriter {
  BYTE *base;       // null while measuring
  ULONGLONG limit;  // bytes of the block
  ULONGLONG at;     // next offset to write
  BOOL failed;      // scratch memory was short
  BOOL growable;    // the block grows as the writers need room (a write without measuring)
  ModelImageHeader header;
  NumberMap judges;
  NumberMap rules[RULE_KINDS];
  NumberMap strings;
  NumberMap exclusives;  // by SymbolKey: the first ExclusiveRecord of each UI symbol
  // Offsets by key, each offset kept as the index's record: the payload of the node with link
  // field 0 of each symbol that a linked node shares (PAYLOAD_UNRECORDED until it is written),
  // and each command pair that several nodes share (PAIR_UNWRITTEN until it is written). Made
  // once per build and emptied between measuring and writing.
  KeyIndex payloadByKey;
  KeyIndex pairs;
  ChainArray<CompOption> options;        // the options of the node being written
  ChainArray<CompPageValue> pageValues;  // the page values of the option being written
} ImageWriter;

ULONGLONG SymbolKey(SHORT symbol) { return (ULONGLONG)(WORD)symbol + 1; }

void *OffsetRecord(DWORD offset) { return (void *)(ULONG_PTR)offset; }

// Grows a growable block to hold `end` bytes: to twice its size, or more when that is short.
// The block keeps its offsets, so it may move. A block that cannot grow fails the writer.
__attribute__((noinline)) void WriterGrow(ImageWriter *w, ULONGLONG end) {
  if (w->failed) return;
  ULONGLONG limit = w->limit * 2 > end ? w->limit * 2 : end;
  if (limit > MODEL_IMAGE_MAX) limit = MODEL_IMAGE_MAX;
  BYTE *grown = end <= limit ? (BYTE *)MemReAllocZeroed(w->base, (SIZE_T)limit) : nullptr;
  if (!grown) {
    w->failed = TRUE;
    return;
  }
  w->base = grown;
  w->limit = limit;
}

// Takes `size` bytes and then zeros up to `padded` at the end of the image: where the caller
// writes the `size` bytes (null while measuring or when they do not fit), and the offset taken
// in `offset` (0 on failure).
inline BYTE *WriterTake(ImageWriter *w, DWORD size, DWORD padded, DWORD *offset) {
  ULONGLONG at = w->at;
  DWORD span = padded > size ? padded : size;
  if (w->growable && at + span > w->limit) WriterGrow(w, at + span);
  BYTE *out = w->base && at + size <= w->limit ? w->base + at : nullptr;
  w->at += span;
  if (w->at >= MODEL_IMAGE_MAX) w->failed = TRUE;
  *offset = w->failed ? 0 : (DWORD)at;
  return out;
}

// Appends `size` bytes (null: zeros) and then zeros up to `padded`; the offset written at.
DWORD WriterPut(ImageWriter *w, const void *data, DWORD size, DWORD padded) {
  DWORD offset;
  BYTE *out = WriterTake(w, size, padded, &offset);
  if (out && data) memcpy(out, data, size);
  return offset;
}

DWORD WriterRecord(ImageWriter *w, const void *record, DWORD size) {
  return WriterPut(w, record, size, size);
}

// An 8-bit string padded to a multiple of 8 bytes, terminator included; 0 for none.
DWORD WriterString(ImageWriter *w, LPCSTR text) {
  if (!text) return 0;
  DWORD length = (DWORD)strlen(text) + 1;
  return WriterPut(w, text, length, (length + 7) & ~7u);
}

// A text of the compilation, stored as WriterString stores a string: a copy as it stands, a
// reference into the compiled data unquoted straight into the image; 0 for none.
DWORD WriterText(ImageWriter *w, const CompText &text) {
  if (!text.length) return 0;
  DWORD offset;
  BYTE *out = WriterTake(w, text.length, (text.length + 7) & ~7u, &offset);
  if (out) CompTextCopy(&text, out);
  return offset;
}

// A wide string: (2 x length + 9) / 8 x 8 bytes; 0 for none.
DWORD WriterWideString(ImageWriter *w, LPCWSTR text) {
  if (!text) return 0;
  DWORD length = (DWORD)WcsLen(text);
  return WriterPut(w, text, (length + 1) * sizeof(WCHAR), (2 * length + 9) / 8 * 8);
}

DWORD NumberHash(LONG number, DWORD mask) {
  DWORD hash = (DWORD)number * 0x9E3779B1u;
  return (hash ^ hash >> 16) & mask;
}

// While measuring, no map is made: links do not change sizes.
BOOL NumberMapAlloc(ImageWriter *w, NumberMap *map, DWORD count) {
  map->count = 0;
  if (!count || !w->base) return TRUE;
  map->rows = (NumberLink *)MemAllocZeroed((SIZE_T)count * sizeof(NumberLink));
  if (!map->rows) w->failed = TRUE;
  return map->rows != nullptr;
}

void NumberMapFree(NumberMap *map) {
  MemFree(map->rows);
  MemFree(map->slots);
  *map = NumberMap{};
}

void NumberMapAdd(NumberMap *map, LONG number, DWORD offset, DWORD length) {
  if (!map->rows) return;
  NumberLink *row = &map->rows[map->count];
  row->number = number;
  map->count++;
  row->offset = offset;
  row->length = length;
}

// Makes the map ready for lookups once every row is in. Numbers are mostly 1..count, so a
// table by number serves them; scattered numbers (Judges) go in a hashed table. Rows are entered
// from the last, so the first row of a number is the one kept.
void NumberMapIndex(ImageWriter *w, NumberMap *map) {
  if (!map->count) return;
  LONG low = map->rows[0].number;
  LONG high = low;
  for (DWORD i = 1; i < map->count; i++) {
    LONG number = map->rows[i].number;
    if (number < low) low = number;
    if (number > high) high = number;
  }
  BOOL dense = low >= 0 && (ULONGLONG)high < 2ull * map->count + 1024;
  DWORD slots = 0;
  if (dense) {
    slots = (DWORD)high + 1;
  } else {
    for (slots = 64; slots < 2 * map->count; slots *= 2) {}
  }
  map->slots = (DWORD *)MemAllocZeroed((SIZE_T)slots * sizeof(DWORD));
  if (!map->slots) {
    w->failed = TRUE;
    return;
  }
  map->slotCount = slots;
  map->mask = dense ? 0 : slots - 1;
  for (DWORD i = map->count; i-- > 0;) {
    LONG number = map->rows[i].number;
    if (dense) {
      map->slots[number] = i + 1;
      continue;
    }
    DWORD at = NumberHash(number, map->mask);
    while (map->slots[at] && map->rows[map->slots[at] - 1].number != number)
      at = (at + 1) & map->mask;
    map->slots[at] = i + 1;
  }
}

// The first record of `number`, or null; number 0 is never found.
const NumberLink *NumberMapFind(const NumberMap *map, LONG number) {
  if (!number || !map->slots) return nullptr;
  if (!map->mask) {
    DWORD row = (ULONG)number < map->slotCount ? map->slots[number] : 0;
    return row ? &map->rows[row - 1] : nullptr;
  }
  for (DWORD at = NumberHash(number, map->mask);; at = (at + 1) & map->mask) {
    DWORD row = map->slots[at];
    if (!row) return nullptr;
    if (map->rows[row - 1].number == number) return &map->rows[row - 1];
  }
}

ULONGLONG JudgeLink(const ImageWriter *w, LONG number) {
  const NumberLink *row = NumberMapFind(&w->judges, number);
  return row ? ModelTagOffset(row->offset) : 0;
}

ULONGLONG RuleLink(const ImageWriter *w, int kind, LONG number) {
  const NumberLink *row = NumberMapFind(&w->rules[kind], number);
  return row ? ModelTagOffset(row->offset) : 0;
}

// The tagged link of the entry behind the current one, or 0 for the last entry.
ULONGLONG NextEntryLink(const ImageWriter *w, const RuleEntry *entry, DWORD size) {
  return entry->next ? ModelTagOffset((DWORD)(w->at + size)) : 0;
}

// One rule area record from a RuleEntry.
void WriteRuleEntry(ImageWriter *w, int kind, const RuleEntry *entry) {
  const LONG *f = entry->field;
  switch (kind) {
    case RULE_ITEM: {
      ExclusiveOption record = {};
      record.next = NextEntryLink(w, entry, sizeof record);
      record.disabled = JudgeLink(w, f[ITEM_F_DISABLED]);
      record.hidden = JudgeLink(w, f[ITEM_F_HIDDEN]);
      record.lock = JudgeLink(w, f[ITEM_F_LOCK]);
      record.valueId = (WORD)f[ITEM_F_VALUE];
      WriterRecord(w, &record, sizeof record);
      break;
    }
    case RULE_ACTION: {
      ActionRuleEntry record = {};
      record.next = NextEntryLink(w, entry, sizeof record);
      record.target = (WORD)f[ACTION_F_TARGET];
      record.targetKind = f[ACTION_F_IS_PAGE] ? 1 : 0;
      record.value = f[ACTION_F_VALUE];
      WriterRecord(w, &record, sizeof record);
      break;
    }
    case RULE_TRANSACT: {
      TransactRuleEntry record = {};
      record.next = NextEntryLink(w, entry, sizeof record);
      record.condition = JudgeLink(w, f[TRANSACT_F_CONDITION]);
      record.action = RuleLink(w, RULE_ACTION, f[TRANSACT_F_ACTION]);
      WriterRecord(w, &record, sizeof record);
      break;
    }
    case RULE_ALERT_ACTION: {
      AlertActionRuleEntry record = {};
      record.next = NextEntryLink(w, entry, sizeof record);
      record.button = (WORD)f[ALERT_ACTION_F_BUTTON];
      record.transact = RuleLink(w, RULE_TRANSACT, f[ALERT_ACTION_F_TRANSACT]);
      record.pageId = (WORD)f[ALERT_ACTION_F_PAGE];
      record.controlId = (WORD)f[ALERT_ACTION_F_CONTROL];
      WriterRecord(w, &record, sizeof record);
      break;
    }
    case RULE_ALERT: {
      AlertRuleEntry record = {};
      record.next = NextEntryLink(w, entry, sizeof record);
      record.condition = JudgeLink(w, f[ALERT_F_CONDITION]);
      record.message = (WORD)f[ALERT_F_MESSAGE];
      record.icon = (WORD)f[ALERT_F_ICON];
      record.buttons = (WORD)f[ALERT_F_BUTTONS];
      record.mode = (WORD)f[ALERT_F_MODE];
      record.alertAction = RuleLink(w, RULE_ALERT_ACTION, f[ALERT_F_ALERT_ACTION]);
      WriterRecord(w, &record, sizeof record);
      break;
    }
    default:
      break;
  }
}

// Rule area: Judge code, the entries of Item, Action, Transact, AlertAction and Alert rules,
// then the ExclusiveRecords; each reference points at a record written before it.
void WriteRules(ImageWriter *w, const CompileState *state) {
  if (!NumberMapAlloc(w, &w->judges, state->judgeCount)) return;
  for (const JudgeRule *judge = state->judges; judge; judge = judge->next) {
    // The next record is fetched while this one's code is copied.
    if (judge->next) __builtin_prefetch(judge->next);
    DWORD offset = WriterRecord(w, judge->code, judge->codeSize);
    NumberMapAdd(&w->judges, (LONG)judge->number, judge->codeSize ? offset : 0, 0);
  }
  NumberMapIndex(w, &w->judges);

  static constexpr int kRuleOrder[] = {RULE_ITEM, RULE_ACTION, RULE_TRANSACT, RULE_ALERT_ACTION,
                                       RULE_ALERT};
  for (int kind : kRuleOrder) {
    if (!NumberMapAlloc(w, &w->rules[kind], state->ruleCount[kind])) return;
    for (const CompRule *rule = state->rules[kind]; rule; rule = rule->next) {
      NumberMapAdd(&w->rules[kind], (LONG)rule->number, rule->entries ? (DWORD)w->at : 0, 0);
      for (const RuleEntry *entry = rule->entries; entry; entry = entry->next)
        WriteRuleEntry(w, kind, entry);
    }
    NumberMapIndex(w, &w->rules[kind]);
  }

  DWORD exclusives = 0;
  for (const RuleEntry *entry = state->header.exclusives; entry; entry = entry->next) exclusives++;
  if (!NumberMapAlloc(w, &w->exclusives, exclusives)) return;
  for (const RuleEntry *entry = state->header.exclusives; entry; entry = entry->next) {
    const LONG *f = entry->field;
    ExclusiveRecord record = {};
    record.next = entry->next ? w->at + sizeof record : 0;
    record.disabled = JudgeLink(w, f[EXCL_F_DISABLED]);
    record.hidden = JudgeLink(w, f[EXCL_F_HIDDEN]);
    record.options = RuleLink(w, RULE_ITEM, f[EXCL_F_ITEM]);
    record.alert = RuleLink(w, RULE_ALERT, f[EXCL_F_ALERT]);
    record.transact = RuleLink(w, RULE_TRANSACT, f[EXCL_F_TRANSACT]);
    record.transact2 = RuleLink(w, RULE_TRANSACT, f[EXCL_F_TRANSACT2]);
    record.lock = JudgeLink(w, f[EXCL_F_LOCK]);
    record.symbol = (WORD)f[EXCL_F_SYMBOL];
    DWORD offset = WriterRecord(w, &record, sizeof record);
    if (!w->header.exclusives) w->header.exclusives = offset;
    if (offset) NumberMapAdd(&w->exclusives, (LONG)SymbolKey((SHORT)record.symbol), offset, 0);
  }
  NumberMapIndex(w, &w->exclusives);
}

// Fetches the part of a record the writer reads from the compiled data: an option's text, still
// to be unquoted from there. Fetched as the chain is collected, the misses on the texts overlap
// with one another and with the walk instead of following one another in the writing.
inline void FetchData(const CompOption *option) {
  if (option->command.raw) __builtin_prefetch(option->command.bytes);
}
inline void FetchData(const CompPageValue *) {}

// Collects the chain from `first` on into `array` (FetchData for each record); the records
// collected, or 0 (the writer failed) when memory is short. Kept out of line: inlined, it made
// the option loop that follows it dearer.
template <typename T>
__attribute__((noinline)) DWORD ChainCollect(ImageWriter *w, ChainArray<T> *array, const T *first) {
  DWORD count = 0;
  for (const T *record = first; record; record = record->next) {
    if (count == array->capacity) {
      DWORD capacity = array->capacity ? array->capacity * 2 : 64;
      const T **grown =
          capacity > array->capacity ? (const T **)MemAllocZeroed(capacity * sizeof(T *)) : nullptr;
      if (!grown) {
        w->failed = TRUE;
        return 0;
      }
      if (count) memcpy(grown, array->items, count * sizeof(T *));
      MemFree(array->items);
      array->items = grown;
      array->capacity = capacity;
    }
    FetchData(record);
    array->items[count++] = record;
  }
  return count;
}

// The options of a list node, written from the last to the first, each after its own data;
// the offset of the first option.
DWORD WriteOptions(ImageWriter *w, const CompNode *node) {
  ModelOptionKind kind = ModelOptionKindOf(node->type);
  DWORD count = ChainCollect(w, &w->options, (const CompOption *)node->payload);
  if (!count) return 0;
  const CompOption **options = w->options.items;

  DWORD written = 0;
  for (DWORD i = count; i-- > 0;) {
    const CompOption *option = options[i];
    union {
      UiOption list;
      UiPageOption page;
      UiSlotOption slot;
      UiFontOption font;
    } record = {};
    // An option carved without the fields of the other kinds has none to write (a list's
    // options share its type, so this is not met).
    BOOL extra = CompOptionHasExtra(option);
    if (extra && kind == OPTION_KIND_PAGE) {
      DWORD values = ChainCollect(w, &w->pageValues, option->pageValues);
      if (!values && option->pageValues) break;
      const CompPageValue **chain = w->pageValues.items;
      DWORD previous = 0;
      for (DWORD v = values; v-- > 0;) {
        PageValue page = {};
        page.next = previous;
        page.resolution = chain[v]->resolution;
        page.orientation = chain[v]->orientation;
        page.conditionSymbol = chain[v]->conditionSymbol;
        page.conditionValue = chain[v]->conditionValue;
        page.left = chain[v]->left;
        page.top = chain[v]->top;
        page.printableWidth = chain[v]->printableWidth;
        page.printableHeight = chain[v]->printableHeight;
        page.pageWidth = chain[v]->pageWidth;
        page.pageHeight = chain[v]->pageHeight;
        previous = WriterRecord(w, &page, sizeof page);
      }
      record.page.width = option->width;
      record.page.length = option->length;
      record.page.pageValues = previous;
    } else if (extra && kind == OPTION_KIND_SLOT) {
      if (option->papers && option->count > 0) {
        record.slot.count = option->count;
        record.slot.papers = WriterRecord(w, option->papers, (DWORD)option->count * sizeof(WORD));
      }
    } else if (extra && kind == OPTION_KIND_FONT && option->faces && option->deviceFonts &&
               option->count > 0) {
      ULONGLONG *faces = (ULONGLONG *)MemAllocZeroed((SIZE_T)option->count * sizeof(ULONGLONG));
      ULONGLONG *devices = (ULONGLONG *)MemAllocZeroed((SIZE_T)option->count * sizeof(ULONGLONG));
      if (!faces || !devices) {
        MemFree(faces);
        MemFree(devices);
        w->failed = TRUE;
        break;
      }
      for (LONG p = 0; p < option->count; p++) {
        faces[p] = WriterString(w, option->faces[p]);
        devices[p] = WriterString(w, option->deviceFonts[p]);
      }
      DWORD bytes = (DWORD)option->count * sizeof(ULONGLONG);
      record.font.count = option->count;
      record.font.faces = WriterRecord(w, faces, bytes);
      record.font.deviceFonts = WriterRecord(w, devices, bytes);
      MemFree(faces);
      MemFree(devices);
    }
    // The option's own fields after its data; every option record starts with a UiOption.
    UiOption head = {written, option->valueId, WriterText(w, option->command)};
    memcpy(&record, &head, sizeof head);
    written = WriterRecord(w, &record, ModelOptionRecordSize(kind));
  }
  return written;
}

// The payload of a node with link field 0; its offset.
DWORD WritePayload(ImageWriter *w, const CompNode *node) {
  if (!node->payload) return 0;
  switch (CompNodePayloadKind(node->type)) {
    case PAYLOAD_OPTIONS:
      return WriteOptions(w, node);
    case PAYLOAD_BOOLEAN: {
      const CompBoolean *flag = (const CompBoolean *)node->payload;
      UiBoolean record = {};
      record.trueCommand = WriterText(w, flag->trueCommand);
      record.falseCommand = WriterText(w, flag->falseCommand);
      record.defaultValue = (ULONGLONG)flag->defaultValue;
      return WriterRecord(w, &record, sizeof record);
    }
    case PAYLOAD_NUMERIC:
      return WriterRecord(w, node->payload, sizeof(NumericRange));
    case PAYLOAD_STRING:
      return WriterRecord(w, node->payload, sizeof(StringAttr));
    default:
      return 0;
  }
}

// What the payload of a node of `type` is read as: its kind and, for lists, the option record.
DWORD PayloadShape(WORD type) {
  return (DWORD)CompNodePayloadKind(type) * 8 + (DWORD)ModelOptionKindOf(type);
}

// A payload offset recorded with the shape of the type that wrote it.
void *PayloadRecord(DWORD offset, WORD type) {
  return (void *)(ULONG_PTR)(((ULONGLONG)(PayloadShape(type) + 1) << 32) | offset);
}

// The payload a linked node of `type` shares under `key`: 0 when none was recorded, or when the
// node that wrote it has another shape (an Identity node typed before its linked item was
// opened as something else), since readers take a payload by the linked node's own type.
DWORD LinkedPayload(const KeyIndex *index, ULONGLONG key, WORD type) {
  ULONGLONG record = (ULONGLONG)(ULONG_PTR)KeyIndexFind(index, key);
  if (!record || (record >> 32) != PayloadShape(type) + 1) return 0;
  return (DWORD)record;
}

// The offset kept in `pairs` for a shared pair not yet written (no record lies that low).
constexpr DWORD PAIR_UNWRITTEN = 1;


// The record kept in `payloadByKey` for the key of a linked node whose payload is not yet
// written (a payload record holds its shape above bit 32, so none is this low).
constexpr DWORD PAYLOAD_UNRECORDED = 1;

// The key whose payload a linked node shares: its own symbol for a variant, else the symbol
// it links.
SHORT LinkedKey(const CompNode *node) { return node->variant ? node->symbol : node->link; }


// The node's command pair, written once however many nodes share it.
DWORD WriteCommandPair(ImageWriter *w, const CompCommandPair *pair) {
  if (!pair) return 0;
  // A shared pair's slot, found once: its offset once written, then kept there. The writes
  // below do not change the index, so the slot holds.
  KeyIndexSlot *shared =
      w->pairs.count ? KeyIndexPlace(&w->pairs, (ULONGLONG)(ULONG_PTR)pair) : nullptr;
  if (shared && !shared->key) shared = nullptr;
  DWORD written = shared ? (DWORD)(ULONG_PTR)shared->value : 0;
  if (written > PAIR_UNWRITTEN) return written;
  OptionCommand record = {};
  record.first = WriterText(w, pair->first);
  record.second = WriterText(w, pair->second);
  DWORD offset = WriterRecord(w, &record, sizeof record);
  if (offset && shared) shared->value = OffsetRecord(offset);
  return offset;
}

// One node record, linked to the node written before it (`previous`, updated).
void WriteNode(ImageWriter *w, const CompNode *node, DWORD *previous) {
  UiNode record = {};
  if (!node->link) {
    record.payload = WritePayload(w, node);
    // Kept for the linked nodes of the symbol, if any has its key there.
    if (w->payloadByKey.count) {
      KeyIndexSlot *shared = KeyIndexPlace(&w->payloadByKey, SymbolKey(node->symbol));
      if (shared->key) shared->value = PayloadRecord((DWORD)record.payload, node->type);
    }
  } else {
    record.payload = LinkedPayload(&w->payloadByKey, SymbolKey(LinkedKey(node)), node->type);
  }
  record.commands = WriteCommandPair(w, node->commands);
  const NumberLink *exclusive = NumberMapFind(&w->exclusives, (LONG)SymbolKey(node->symbol));
  record.exclusive = exclusive ? exclusive->offset : 0;
  record.next = *previous;
  record.symbol = node->symbol;
  record.link = node->link;
  record.itemId = node->itemId;
  record.type = node->type;
  record.defaultIndex = (node->type & UI_PICK_ONE) ? node->defaultValue : 0;
  DWORD offset = WriterRecord(w, &record, sizeof record);
  LONG slot = ModelSlotIndex(node->itemId);
  if (slot >= 0 && (!node->link || !w->header.slots[slot])) w->header.slots[slot] = offset;
  *previous = offset;
}

// Node area: the list reordered (linked nodes that follow a node with link field 0 moved to the
// front, the last moved first), then written from its last node to its first. So the nodes
// that stay are written in falling list order, then the moved ones in list order.
void WriteNodes(ImageWriter *w, const CompileState *state) {
  DWORD count = state->nodeCount;
  if (!count) return;
  const CompNode **nodes = (const CompNode **)MemAllocZeroed(count * sizeof(CompNode *));
  if (!nodes) {
    w->failed = TRUE;
    return;
  }
  // One walk of the list: the nodes in list order, the position of the first with link field
  // 0, each command pair a node shares with the node that made it (a node that does not own
  // its pair: only those are looked up and remembered), and, when writing, the payload key of
  // each linked node.
  DWORD listed = 0;
  DWORD firstPlain = count;
  for (const CompNode *node = state->header.firstNode; node && listed < count; node = node->next) {
    if (node->commands && !node->commandsOwned &&
        !KeyIndexSet(&w->pairs, (ULONGLONG)(ULONG_PTR)node->commands, OffsetRecord(PAIR_UNWRITTEN)))
      w->failed = TRUE;
    if (w->base && node->link &&
        !KeyIndexSet(&w->payloadByKey, SymbolKey(LinkedKey(node)), OffsetRecord(PAYLOAD_UNRECORDED)))
      w->failed = TRUE;
    if (!node->link && firstPlain == count) firstPlain = listed;
    nodes[listed++] = node;
  }
  auto moved = [&](DWORD i) { return i > firstPlain && nodes[i]->link; };
  DWORD previous = 0;
  for (DWORD i = listed; !w->failed && i-- > 0;) {
    if (i) __builtin_prefetch(nodes[i - 1]);
    if (!moved(i)) WriteNode(w, nodes[i], &previous);
  }
  for (DWORD i = 0; !w->failed && i < listed; i++)
    if (moved(i)) WriteNode(w, nodes[i], &previous);
  w->header.firstNode = previous;
  MemFree(nodes);
}

DWORD WriteGroup(ImageWriter *w, const CompCommandGroup *group);

// An entry list from its last entry to its first; the offset of the first.
DWORD WriteEntries(ImageWriter *w, const CompCommandEntry *first) {
  DWORD count = 0;
  for (const CompCommandEntry *entry = first; entry; entry = entry->next) count++;
  if (!count) return 0;
  const CompCommandEntry **entries =
      (const CompCommandEntry **)MemAllocZeroed(count * sizeof(CompCommandEntry *));
  if (!entries) {
    w->failed = TRUE;
    return 0;
  }
  count = 0;
  for (const CompCommandEntry *entry = first; entry; entry = entry->next) entries[count++] = entry;
  DWORD previous = 0;
  for (DWORD i = count; i-- > 0;) {
    const CompCommandEntry *entry = entries[i];
    CommandEntry record = {};
    record.kind = entry->kind;
    if (entry->kind == CMD_ENTRY_ITEM) {
      record.item.itemSymbol = entry->itemSymbol;
      record.item.n = entry->n;
    } else if (entry->kind == CMD_ENTRY_STRING) {
      const NumberLink *string = NumberMapFind(&w->strings, entry->stringNumber);
      record.length = string ? string->length : 0;
      record.text = string ? string->offset : 0;
    } else if (entry->kind == CMD_ENTRY_GROUP) {
      record.group = WriteGroup(w, entry->group);
    }
    record.next = previous;
    DWORD size = entry->kind <= CMD_ENTRY_FONT ? kCommandEntrySize[entry->kind] : 16;
    previous = WriterRecord(w, &record, size ? size : 16);
  }
  MemFree(entries);
  return previous;
}

// A group: its entry list, its else branch, then the group record.
DWORD WriteGroup(ImageWriter *w, const CompCommandGroup *group) {
  if (!group) return 0;
  CommandGroup record = {};
  record.entries = WriteEntries(w, group->entries);
  record.elseEntries = WriteEntries(w, group->elseEntries);
  record.condition = JudgeLink(w, group->condition);
  return WriterRecord(w, &record, sizeof record);
}

// A font list: each name and ModelFont record, then the array of their offsets (returned).
DWORD WriteFonts(ImageWriter *w, ModelFont *const *fonts, LONG count) {
  if (!fonts || count <= 0) return 0;
  ULONGLONG *offsets = (ULONGLONG *)MemAllocZeroed((SIZE_T)count * sizeof(ULONGLONG));
  if (!offsets) {
    w->failed = TRUE;
    return 0;
  }
  for (LONG i = 0; i < count; i++) {
    if (!fonts[i]) continue;
    ModelFontRecord record = {};
    record.id = fonts[i]->id;
    record.name = WriterString(w, fonts[i]->name);
    offsets[i] = WriterRecord(w, &record, sizeof record);
  }
  DWORD array = WriterRecord(w, offsets, (DWORD)count * sizeof(ULONGLONG));
  MemFree(offsets);
  return array;
}

// Text area: command strings, library names, the five command groups, the font lists.
void WriteTextArea(ImageWriter *w, const CompileState *state) {
  if (!NumberMapAlloc(w, &w->strings, state->commandStringCount)) return;
  for (const CompCommandString *s = state->commandStrings; s; s = s->next) {
    DWORD length = s->text ? s->length : 0;  // up to the first 0 byte, with it
    DWORD offset = length ? WriterPut(w, s->text, length, (length + 7) & ~7u) : 0;
    NumberMapAdd(&w->strings, s->number, offset, offset ? s->length : 0);
  }
  NumberMapIndex(w, &w->strings);
  w->header.uiResDllName = WriterWideString(w, state->header.uiResDllName);
  w->header.excDepDllName = WriterWideString(w, state->header.excDepDllName);
  for (int slot = 0; slot < CMD_GROUP_SLOTS; slot++)
    w->header.groups[slot] = WriteGroup(w, state->header.groups[slot]);
  w->header.deviceFonts = WriteFonts(w, state->header.deviceFonts, state->header.deviceFontCount);
  if (w->header.deviceFonts) w->header.deviceFontCount = state->header.deviceFontCount;
  w->header.cartridgeFonts =
      WriteFonts(w, state->header.cartridgeFonts, state->header.cartridgeFontCount);
  if (w->header.cartridgeFonts) w->header.cartridgeFontCount = state->header.cartridgeFontCount;
}

// Frees what one pass made and empties the indexes, keeping their room for the next pass.
void WriterReset(ImageWriter *w) {
  NumberMapFree(&w->judges);
  for (NumberMap &map : w->rules) NumberMapFree(&map);
  NumberMapFree(&w->strings);
  NumberMapFree(&w->exclusives);
  KeyIndexClear(&w->payloadByKey);
  KeyIndexClear(&w->pairs);
  w->header = ModelImageHeader{};
  w->failed = FALSE;
}

void WriterFree(ImageWriter *w) {
  if (!w) return;
  WriterReset(w);
  KeyIndexFree(&w->payloadByKey);
  KeyIndexFree(&w->pairs);
  MemFree(w->options.items);
  MemFree(w->pageValues.items);
  MemFree(w);
}

// Gives back the rule area's records once that area is written: the Judges, the rules and the
// Exclusive records. The state is freed after the image is written and nothing reads these
// lists again, so their heads are left as they are.
void StateDropRules(CompileState *state) {
  ArenaFree(&state->arenas[AREA_RULES]);
  // The list heads go with their records, so that the state reads as having none.
  state->judges = nullptr;
  for (CompRule *&rules : state->rules) rules = nullptr;
  state->header.exclusives = nullptr;
}

// Gives back the node area's records once that area is written.
void StateDropNodes(CompileState *state) {
  ArenaFree(&state->arenas[AREA_NODES]);
  state->header.firstNode = nullptr;
  state->nodeCount = 0;
  // The node area's texts were the last readers of the compiled data.
  ModelReaderClose(state->input);
  state->input = nullptr;
}

// The first room of a write without measuring: the header and as many bytes as the compiled
// data has, which holds the image of an ordinary description (its records and texts take less
// than the text they come from); a larger image grows the block.
DWORD ImageFirstRoom(const CompileState *state) {
  ULONGLONG room = (ULONGLONG)MODEL_HEADER_SIZE + state->textBytes;
  return (DWORD)(room < MODEL_IMAGE_MAX ? room : MODEL_IMAGE_MAX);
}

// The index that only the writing pass fills gets its room before the image's block is taken,
// so that its growth is not alive beside it. FALSE when memory is short.
BOOL WriterReserve(ImageWriter *w, const CompileState *state) {
  return KeyIndexReserve(&w->payloadByKey, state->linkedNodeCount);
}

// Runs the writers over the state into `base` (null: measure only); the bytes used, 0 on failure.
// A growable writer may move the block (`w->base`) and leaves room behind the bytes used.
// With `consume` (the state itself, when writing), each area's records are given back as soon as
// that area is written, so that they are not alive beside the whole image.
DWORD WriterRun(ImageWriter *w, BYTE *base, DWORD size, const CompileState *state,
                CompileState *consume = nullptr) {
  WriterReset(w);
  w->base = base;
  w->limit = size;
  w->at = MODEL_HEADER_SIZE;
  if (!base && !WriterReserve(w, state)) w->failed = TRUE;
  if (consume) {
    // The indexes of the text's lookups are not read by the writers: given back before the
    // writers' own are made (the state frees them otherwise).
    KeyIndexFree(&consume->nodeIndex);
    KeyIndexFree(&consume->judgeIndex);
  }
  WriteRules(w, state);
  // Only the rule area links to rules; the Judges' map serves the command groups too.
  for (NumberMap &map : w->rules) NumberMapFree(&map);
  if (consume) StateDropRules(consume);
  if (!w->failed) WriteNodes(w, state);
  if (consume) StateDropNodes(consume);
  if (!w->failed) WriteTextArea(w, state);
  DWORD used = w->failed ? 0 : (DWORD)w->at;
  if (used && w->base) {
    if (!w->growable && used != size) {
      used = 0;
    } else {
      memcpy(w->header.fileVersion, state->header.fileVersion, sizeof w->header.fileVersion);
      w->header.imageSize = used;
      memcpy(w->base, &w->header, sizeof w->header);
    }
  }
  return used;
}

// One pass of the writers with a writer of its own.
DWORD WriterRunOnce(BYTE *base, DWORD size, const CompileState *state,
                    CompileState *consume = nullptr) {
  ImageWriter *w = (ImageWriter *)MemAllocZeroed(sizeof(ImageWriter));
  if (!w) return 0;
  DWORD used = WriterRun(w, base, size, state, consume);
  WriterFree(w);
  return used;
}

}  // namespace

ModelOptionKind ModelOptionKindOf(WORD type) {
  WORD base = type & ~UI_LINK_BITS;
  if (CompNodePayloadKind(type) != PAYLOAD_OPTIONS) return OPTION_KIND_NONE;
  if (base == UI_PICK_PAGE) return OPTION_KIND_PAGE;
  if (base == UI_PICK_SLOT) return OPTION_KIND_SLOT;
  if (base == UI_FONT_TBL) return OPTION_KIND_FONT;
  return OPTION_KIND_LIST;
}

DWORD ModelOptionRecordSize(ModelOptionKind kind) {
  static constexpr DWORD kOptionSize[] = {
      0,                            // OPTION_KIND_NONE
      MODEL_OPTION_SIZE_LIST,       // OPTION_KIND_LIST
      MODEL_OPTION_SIZE_PAGE_SLOT,  // OPTION_KIND_PAGE
      MODEL_OPTION_SIZE_PAGE_SLOT,  // OPTION_KIND_SLOT
      MODEL_OPTION_SIZE_FONT,       // OPTION_KIND_FONT
  };
  static_assert(sizeof kOptionSize / sizeof kOptionSize[0] == OPTION_KIND_FONT + 1, "sizes");
  return (DWORD)kind <= OPTION_KIND_FONT ? kOptionSize[kind] : 0;
}

DWORD ModelImageSize(const CompileState *state) {
  return state ? WriterRunOnce(nullptr, 0, state) : 0;
}

BOOL ModelImageFill(BYTE *image, DWORD size, const CompileState *state) {
  if (!image || !state || size < MODEL_HEADER_SIZE) return FALSE;
  return WriterRunOnce(image, size, state) == size;
}

BOOL ModelImageWrite(BYTE *image, DWORD size, CompileState *state) {
  BOOL written = image && state && size >= MODEL_HEADER_SIZE &&
                 WriterRunOnce(image, size, state, state) == size;
  CompileStateFree(state);
  return written;
}

CompiledModel *ModelImageMake(CompileState *state) {
  if (!state) return nullptr;
  // One pass over the records: the block starts at a size that holds the image of an ordinary
  // description, grows while the writers need room and is cut to what they wrote. Its pages
  // become resident only as they are written, so the room left over costs nothing.
  ImageWriter *w = (ImageWriter *)MemAllocZeroed(sizeof(ImageWriter));
  BYTE *image = nullptr;
  DWORD used = 0;
  if (w && WriterReserve(w, state)) {
    DWORD room = ImageFirstRoom(state);
    image = (BYTE *)MemAllocZeroed(room);
    if (image) {
      w->growable = TRUE;
      used = WriterRun(w, image, room, state, state);
      image = w->base;
    }
  }
  if (image && used && used < w->limit) {
    BYTE *cut = (BYTE *)MemReAllocZeroed(image, used);
    if (cut) image = cut;
  }
  if (image && !used) {
    MemFree(image);
    image = nullptr;
  }
  WriterFree(w);
  CompileStateFree(state);
  return (CompiledModel *)image;
}

CompiledModel *ModelImageBuild(const CompileState *state) {
  if (!state) return nullptr;
  // One writer measures and then writes, so its indexes are made once.
  ImageWriter *w = (ImageWriter *)MemAllocZeroed(sizeof(ImageWriter));
  if (!w) return nullptr;
  DWORD size = WriterRun(w, nullptr, 0, state);
  BYTE *image = size ? (BYTE *)MemAllocZeroed(size) : nullptr;
  if (image && WriterRun(w, image, size, state) != size) {
    MemFree(image);
    image = nullptr;
  }
  WriterFree(w);
  return (CompiledModel *)image;
}
