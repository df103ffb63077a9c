// Checked access to the CompiledModel image and the check that stands in for relocation: an
// image read from a cache file is outside input, so before it is used every link it holds must
// lie inside the image, carry its tag where one is due, and every walk a reader makes must end.
// Readers then resolve offsets through the accessors, which check bounds again.
//
// The check is one pass in the order the writer laid the image out, without marks: every link
// that a reader follows from record to record points where the writer puts it (below the record
// for the node, option, page value and command entry lists, right behind it for rule entries), and
// the data a record owns lies between it and the record written before it. So no walk can come
// back to a record, no two owners share records, and the check's work grows with the image, not
// with the number of links into one record. An image laid out otherwise is refused (and compiled
// anew), even where its links would lead nowhere wrong.
#include <string.h>

#include "core/system/memory.h"
#include "core/model/model_image.h"

namespace {

// Nesting of command groups accepted in an image; the compiler makes at most 64 levels.
constexpr int CHECK_GROUP_DEPTH_MAX = 256;

// The rule-entry kinds, in the order their spans are walked: an entry links only to kinds walked
// after its own (Alert -> AlertAction -> Transact -> Action; Item entries only to Judges).
enum RuleSpanKind {
  SPAN_ITEM = 0,      // ExclusiveOption
  SPAN_ALERT,         // AlertRuleEntry
  SPAN_ALERT_ACTION,  // AlertActionRuleEntry
  SPAN_TRANSACT,      // TransactRuleEntry
  SPAN_ACTION,        // ActionRuleEntry
  SPAN_KINDS,
};

static constexpr DWORD kRuleEntrySize[] = {
    sizeof(ExclusiveOption),       // SPAN_ITEM
    sizeof(AlertRuleEntry),        // SPAN_ALERT
    sizeof(AlertActionRuleEntry),  // SPAN_ALERT_ACTION
    sizeof(TransactRuleEntry),     // SPAN_TRANSACT
    sizeof(ActionRuleEntry),       // SPAN_ACTION
};
static_assert(sizeof kRuleEntrySize / sizeof kRuleEntrySize[0] == SPAN_KINDS, "one size per kind");

// The entries of one kind reached so far: every start lies on one grid of the kind's entry size
// (`first` is the first start seen), between `low` and `high`.
typedef struct RuleSpan {
  DWORD first;  // 0: none reached
  DWORD low;
  DWORD high;
} RuleSpan;

// An option list (its first option) and its option kind.
typedef struct OptionList {
  DWORD offset;
  DWORD kind;  // ModelOptionKind
} OptionList;

// A growing array of option lists; its first rows live in the check itself (not filled before
// use: only rows below `count` are read).
typedef struct OptionLists {
  OptionList *rows = nullptr;
  DWORD count = 0;
  DWORD capacity = 0;
  OptionList local[64];
} OptionLists;

typedef struct ImageCheck {
  const BYTE *bytes = nullptr;
  DWORD size = 0;
  DWORD lastZero = 0;      // the last 0 byte of the image (0: none); strings start at or before it
  DWORD lastZeroWide = 0;  // the last 0 u16 on an even offset (0: none), likewise for wide strings
  DWORD exclusiveFirst = 0;  // the chain's first record; rule entries lie below it
  DWORD exclusiveCount = 0;
  ULONGLONG judgeTagLimit = 0;  // the highest tagged link a Judge may have
  ULONGLONG judgeHigh = 0;      // the highest Judge reached (tagged); its code must end in the image
  ULONGLONG spanTagLimit[SPAN_KINDS] = {};  // the highest tagged link to a rule of each kind
  RuleSpan spans[SPAN_KINDS] = {};
  OptionLists shared;  // linked nodes' option lists
  OptionLists owned;   // the option lists of nodes with link field 0, by strictly falling offset
} ImageCheck;

BOOL PlainInRange(const ImageCheck *check, ULONGLONG offset, ULONGLONG size) {
  return offset >= MODEL_HEADER_SIZE && !(offset & 1) && offset <= check->size &&
         size <= check->size - offset;
}

// A record of `size` bytes at `offset` inside [low, high), where MODEL_HEADER_SIZE <= low and
// high <= the image's size: the region of the image that the writer fills with the data of one
// node, option or command group before the record that owns it. Records of different owners
// thus never overlap, so every walk below reads each record of the image once or a bounded
// number of times and ends, whatever the links say.
inline BOOL InRegion(ULONGLONG offset, DWORD size, DWORD low, DWORD high) {
  return offset >= low && offset <= high && size <= high - offset && !(offset & 1);
}

// A string link: 0, or an offset inside the image with a 0 byte at or after it. The last 0 byte
// of the image answers for every string at once.
inline BOOL StringOk(const ImageCheck *check, ULONGLONG offset) {
  return !offset || (offset >= MODEL_HEADER_SIZE && offset <= check->lastZero);
}

BOOL WideStringOk(const ImageCheck *check, ULONGLONG offset) {
  return !offset ||
         (offset >= MODEL_HEADER_SIZE && !(offset & 1) && offset <= check->lastZeroWide);
}

// A u64 of the image; records may stand on 2-byte boundaries.
inline ULONGLONG LoadU64(const void *at) {
  ULONGLONG value;
  memcpy(&value, at, sizeof value);
  return value;
}

template <typename T>
const T *RecordAt(const ImageCheck *check, DWORD offset) {
  return (const T *)(check->bytes + offset);
}

// The lowest tagged link to a record: the first byte after the header.
constexpr ULONGLONG TAG_LOW = (ULONGLONG)MODEL_HEADER_SIZE * 16 + 1;

// The highest tagged link to a record of `size` bytes that ends at or before `limit`.
ULONGLONG TagLimit(DWORD limit, DWORD size) {
  return limit >= MODEL_HEADER_SIZE + size ? (ULONGLONG)(limit - size) * 16 + 1 : 0;
}

// A tagged link (offset x 16 + 1, the offset on a 4-byte boundary) not above `tagLimit`; the tag,
// the grid and the range are all read off the link itself.
inline BOOL TaggedOk(ULONGLONG tagged, ULONGLONG tagLimit) {
  return (tagged & 0x3f) == 1 && tagged >= TAG_LOW && tagged <= tagLimit;
}

// A Judge link: 0, or tagged, inside the image. Its code runs to the first end cell on the
// 4-byte grid (every Judge offset lies on it), so all Judges end inside the image when the
// highest one does; that one is scanned at the end (JudgeCodeOk).
inline BOOL JudgeOk(ImageCheck *check, ULONGLONG tagged) {
  if (!tagged) return TRUE;
  if (!TaggedOk(tagged, check->judgeTagLimit)) return FALSE;
  if (tagged > check->judgeHigh) check->judgeHigh = tagged;
  return TRUE;
}

BOOL JudgeCodeOk(const ImageCheck *check) {
  if (!check->judgeHigh) return TRUE;
  for (DWORD at = (DWORD)check->judgeHigh >> 4; at + sizeof(ConditionCell) <= check->size;
       at += sizeof(ConditionCell)) {
    const ConditionCell *cell = RecordAt<ConditionCell>(check, at);
    if (cell->op == COND_OP_OPERATOR && cell->arg == COND_END) return TRUE;
  }
  return FALSE;
}

// Rule entries. The writer lays each kind's entries out back to back, each rule's entries linked
// in order (`next` is the entry right behind, or 0), all below the first ExclusiveRecord. So the
// entries of a kind that are reached are checked by one walk over the kind's grid from the lowest
// start reached to the end of the highest one's rule, each entry once however many links reach
// it, instead of a walk per link.

// A link to the first entry of a rule of kind `K`: 0, or tagged, below the ExclusiveRecords and
// on the grid of the kind's starts.
template <RuleSpanKind K>
inline BOOL RuleStartOk(ImageCheck *check, ULONGLONG tagged) {
  constexpr DWORD size = kRuleEntrySize[K];
  if (!tagged) return TRUE;
  if (!TaggedOk(tagged, check->spanTagLimit[K])) return FALSE;
  DWORD offset = (DWORD)tagged >> 4;
  RuleSpan *span = &check->spans[K];
  if (!span->first) {
    span->first = span->low = span->high = offset;
    return TRUE;
  }
  DWORD distance = offset > span->first ? offset - span->first : span->first - offset;
  if (distance % size) return FALSE;
  if (offset < span->low) span->low = offset;
  if (offset > span->high) span->high = offset;
  return TRUE;
}

// The links of one entry of kind `K` to Judges and to other rules.
template <RuleSpanKind K>
inline BOOL RuleEntryOk(ImageCheck *check, DWORD offset) {
  if constexpr (K == SPAN_ITEM) {
    const ExclusiveOption *entry = RecordAt<ExclusiveOption>(check, offset);
    return JudgeOk(check, entry->disabled) && JudgeOk(check, entry->hidden) &&
           JudgeOk(check, entry->lock);
  } else if constexpr (K == SPAN_ALERT) {
    const AlertRuleEntry *entry = RecordAt<AlertRuleEntry>(check, offset);
    return JudgeOk(check, entry->condition) &&
           RuleStartOk<SPAN_ALERT_ACTION>(check, entry->alertAction);
  } else if constexpr (K == SPAN_ALERT_ACTION) {
    return RuleStartOk<SPAN_TRANSACT>(check,
                                      RecordAt<AlertActionRuleEntry>(check, offset)->transact);
  } else if constexpr (K == SPAN_TRANSACT) {
    const TransactRuleEntry *entry = RecordAt<TransactRuleEntry>(check, offset);
    return JudgeOk(check, entry->condition) && RuleStartOk<SPAN_ACTION>(check, entry->action);
  } else {
    return TRUE;
  }
}

// The walk over one kind's span: from its lowest start on, entry after entry, each `next` the
// entry right behind or 0, until the rule of the highest start ends.
template <RuleSpanKind K>
BOOL RuleSpanOk(ImageCheck *check) {
  constexpr DWORD size = kRuleEntrySize[K];
  const RuleSpan *span = &check->spans[K];
  if (!span->first) return TRUE;
  for (DWORD at = span->low;; at += size) {
    if (at + size > check->exclusiveFirst || !RuleEntryOk<K>(check, at)) return FALSE;
    ULONGLONG next = LoadU64(check->bytes + at);
    if (!next) {
      if (at >= span->high) return TRUE;
    } else if (next != ModelTagOffset(at + size)) {
      return FALSE;
    }
  }
}

// The ExclusiveRecord chain: records 72 bytes apart, each `next` the record behind it or 0.
BOOL ExclusiveChainOk(ImageCheck *check) {
  ULONGLONG first = ((const CompiledModel *)check->bytes)->header.exclusives;
  if (!first) return TRUE;
  if (!PlainInRange(check, first, sizeof(ExclusiveRecord))) return FALSE;
  check->exclusiveFirst = (DWORD)first;
  for (int kind = 0; kind < SPAN_KINDS; kind++)
    check->spanTagLimit[kind] = TagLimit(check->exclusiveFirst, kRuleEntrySize[kind]);
  for (DWORD offset = (DWORD)first;; offset += sizeof(ExclusiveRecord)) {
    if (!PlainInRange(check, offset, sizeof(ExclusiveRecord))) return FALSE;
    const ExclusiveRecord *record = RecordAt<ExclusiveRecord>(check, offset);
    check->exclusiveCount++;
    if (!JudgeOk(check, record->disabled) || !JudgeOk(check, record->hidden) ||
        !JudgeOk(check, record->lock) || !RuleStartOk<SPAN_ITEM>(check, record->options) ||
        !RuleStartOk<SPAN_ALERT>(check, record->alert) ||
        !RuleStartOk<SPAN_TRANSACT>(check, record->transact) ||
        !RuleStartOk<SPAN_TRANSACT>(check, record->transact2))
      return FALSE;
    if (!record->next) return TRUE;
    if (record->next != offset + sizeof(ExclusiveRecord)) return FALSE;
  }
}

BOOL RulesOk(ImageCheck *check) {
  static_assert(SPAN_ITEM < SPAN_ALERT && SPAN_ALERT < SPAN_ALERT_ACTION &&
                    SPAN_ALERT_ACTION < SPAN_TRANSACT && SPAN_TRANSACT < SPAN_ACTION,
                "each kind is walked before the kinds its entries link to");
  return ExclusiveChainOk(check) && RuleSpanOk<SPAN_ITEM>(check) &&
         RuleSpanOk<SPAN_ALERT>(check) && RuleSpanOk<SPAN_ALERT_ACTION>(check) &&
         RuleSpanOk<SPAN_TRANSACT>(check) && RuleSpanOk<SPAN_ACTION>(check);
}

// An array of `count` string links inside [low, high).
BOOL StringArrayOk(const ImageCheck *check, ULONGLONG array, LONG count, DWORD low, DWORD high) {
  if ((ULONGLONG)count > check->size / sizeof(ULONGLONG) ||
      !InRegion(array, (DWORD)count * sizeof(ULONGLONG), low, high))
    return FALSE;
  for (LONG i = 0; i < count; i++)
    if (!StringOk(check, LoadU64(check->bytes + array + 8 * (ULONGLONG)i))) return FALSE;
  return TRUE;
}

// What an option of `kind` at `offset` owns besides its command string, inside [low, offset):
// page values, paper or font arrays.
BOOL OptionDataOk(const ImageCheck *check, ModelOptionKind kind, DWORD offset, DWORD low) {
  const UiOption *option = RecordAt<UiOption>(check, offset);
  switch (kind) {
    case OPTION_KIND_PAGE: {
      // The page values, written from the last to the first: each `next` lies below.
      DWORD high = offset;
      for (ULONGLONG value = ((const UiPageOption *)option)->pageValues; value;) {
        if (!InRegion(value, sizeof(PageValue), low, high)) return FALSE;
        high = (DWORD)value;
        value = RecordAt<PageValue>(check, high)->next;
      }
      return TRUE;
    }
    case OPTION_KIND_SLOT: {
      const UiSlotOption *slot = (const UiSlotOption *)option;
      if (slot->count < 0) return FALSE;
      if (!slot->papers) return slot->count == 0;
      return (ULONGLONG)slot->count <= check->size / sizeof(WORD) &&
             InRegion(slot->papers, (DWORD)slot->count * sizeof(WORD), low, offset);
    }
    case OPTION_KIND_FONT: {
      const UiFontOption *font = (const UiFontOption *)option;
      if (font->count < 0) return FALSE;
      return !font->count || (StringArrayOk(check, font->faces, font->count, low, offset) &&
                              StringArrayOk(check, font->deviceFonts, font->count, low, offset));
    }
    default:
      return TRUE;
  }
}

// The option list of a node with link field 0, inside [low, high): written from the last option
// to the first, each after its own data, so each `next` lies below the option and the option's
// data between the two.
BOOL OptionListOk(const ImageCheck *check, ModelOptionKind kind, ULONGLONG first, DWORD low,
                  DWORD high) {
  DWORD size = ModelOptionRecordSize(kind);
  if (!first) return TRUE;
  if (!InRegion(first, size, low, high)) return FALSE;
  for (DWORD offset = (DWORD)first;;) {
    const UiOption *option = RecordAt<UiOption>(check, offset);
    ULONGLONG next = option->next;
    if (!StringOk(check, option->command)) return FALSE;
    if (next && !InRegion(next, size, low, offset)) return FALSE;
    if (kind != OPTION_KIND_LIST &&
        !OptionDataOk(check, kind, offset, next ? (DWORD)next + size : low))
      return FALSE;
    if (!next) return TRUE;
    // The options of a list lie about equally far apart: the one three steps on is fetched now,
    // so that the walk does not wait for each option in turn.
    if (4 * next > 3ull * offset) __builtin_prefetch(check->bytes + (4 * next - 3ull * offset));
    offset = (DWORD)next;
  }
}

// A payload that is one record; its strings.
BOOL RecordPayloadOk(const ImageCheck *check, const UiNode *node) {
  ULONGLONG payload = node->payload;
  if (!payload) return TRUE;
  switch (CompNodePayloadKind(node->type)) {
    case PAYLOAD_BOOLEAN: {
      if (!PlainInRange(check, payload, sizeof(UiBoolean))) return FALSE;
      const UiBoolean *flag = RecordAt<UiBoolean>(check, (DWORD)payload);
      return StringOk(check, flag->trueCommand) && StringOk(check, flag->falseCommand);
    }
    case PAYLOAD_NUMERIC:
      return PlainInRange(check, payload, sizeof(NumericRange));
    case PAYLOAD_STRING:
      return PlainInRange(check, payload, sizeof(StringAttr));
    default:
      return TRUE;
  }
}

// Makes room for more rows; FALSE when memory is short.
BOOL OptionListsGrow(OptionLists *lists) {
  if (!lists->rows) {
    lists->rows = lists->local;
    lists->capacity = sizeof lists->local / sizeof lists->local[0];
    return TRUE;
  }
  DWORD capacity = lists->capacity * 2;
  OptionList *grown = (OptionList *)MemAllocZeroed(capacity * sizeof(OptionList));
  if (!grown) return FALSE;
  memcpy(grown, lists->rows, lists->count * sizeof(OptionList));
  if (lists->rows != lists->local) MemFree(lists->rows);
  lists->rows = grown;
  lists->capacity = capacity;
  return TRUE;
}

inline BOOL OptionListAdd(OptionLists *lists, DWORD offset, ModelOptionKind kind) {
  if (lists->count == lists->capacity && !OptionListsGrow(lists)) return FALSE;
  lists->rows[lists->count++] = OptionList{offset, (DWORD)kind};
  return TRUE;
}

void OptionListsFree(OptionLists *lists) {
  if (lists->rows != lists->local) MemFree(lists->rows);
}

// Every shared option list is a list of a node with link field 0, of the same option kind. The
// lists of those nodes come by strictly falling offset (each lies between its node and the node
// written before it), so each shared list is found by a binary search, whatever offsets a damaged
// image holds. The search halves its range without a branch on the comparison (which no
// predictor guesses), so it keeps up with sorting the shared lists and merging, however many.
BOOL SharedListsOk(const ImageCheck *check) {
  const OptionLists *owned = &check->owned;
  const OptionLists *shared = &check->shared;
  if (!owned->count) return !shared->count;
  for (DWORD i = 0; i < shared->count; i++) {
    OptionList list = shared->rows[i];
    // The first row not above the list's offset.
    const OptionList *row = owned->rows;
    for (DWORD n = owned->count; n > 1;) {
      DWORD half = n / 2;
      row = row[half].offset > list.offset ? row + half : row;
      n -= half;
    }
    row += row->offset > list.offset;
    if (row == owned->rows + owned->count || row->offset != list.offset || row->kind != list.kind)
      return FALSE;
  }
  return TRUE;
}

// How many slots hold a node. Most slots are empty, so they are looked at sixteen at a time
// first, in vectors of two.
DWORD SlotsSet(const ModelImageHeader *header) {
  typedef ULONGLONG SlotPair __attribute__((vector_size(16), aligned(8)));  // slots are 8-aligned
  const ULONGLONG *slots = header->slots;
  DWORD set = 0;
  DWORD i = 0;
  for (; i + 16 <= MODEL_SLOT_COUNT; i += 16) {
    const SlotPair *pairs = (const SlotPair *)(slots + i);
    SlotPair any = ((pairs[0] | pairs[1]) | (pairs[2] | pairs[3])) |
                   ((pairs[4] | pairs[5]) | (pairs[6] | pairs[7]));
    if (any[0] | any[1])
      for (DWORD k = i; k < i + 16; k++) set += slots[k] != 0;
  }
  for (; i < MODEL_SLOT_COUNT; i++) set += slots[i] != 0;
  return set;
}

// The node list, written from its last node to its first: each `next` lies below the node, and
// between the two lie the node's payload, when its link field is 0, and its command pair. A
// linked node (link field not 0) shares the option list of a node with link field 0. Each
// non-zero slot must hold a node of its item.
BOOL NodesOk(ImageCheck *check) {
  const ModelImageHeader *header = &((const CompiledModel *)check->bytes)->header;
  DWORD slotsSet = SlotsSet(header);
  DWORD slotsMatched = 0;
  WORD type = 0;
  ModelOptionKind kind = ModelOptionKindOf(type);
  ULONGLONG offset = header->firstNode;
  if (offset && !PlainInRange(check, offset, sizeof(UiNode))) return FALSE;
  while (offset) {
    const UiNode *node = RecordAt<UiNode>(check, (DWORD)offset);
    ULONGLONG next = node->next;
    DWORD low = MODEL_HEADER_SIZE;
    if (next) {
      if (!InRegion(next, sizeof(UiNode), MODEL_HEADER_SIZE, (DWORD)offset)) return FALSE;
      low = (DWORD)next + sizeof(UiNode);
      // The walk reads the next node's successor and payload soon; their addresses are known
      // now (the next node itself was fetched one node earlier).
      const UiNode *ahead = RecordAt<UiNode>(check, (DWORD)next);
      if (ahead->next < next) __builtin_prefetch(check->bytes + ahead->next);
      if (ahead->payload < next) __builtin_prefetch(check->bytes + ahead->payload);
    }
    if (node->commands) {
      if (!PlainInRange(check, node->commands, sizeof(OptionCommand))) return FALSE;
      const OptionCommand *pair = RecordAt<OptionCommand>(check, (DWORD)node->commands);
      if (!StringOk(check, pair->first) || !StringOk(check, pair->second)) return FALSE;
    }
    if (node->exclusive) {
      // Only a record of the chain.
      if (node->exclusive < check->exclusiveFirst) return FALSE;
      ULONGLONG distance = node->exclusive - check->exclusiveFirst;
      if (distance % sizeof(ExclusiveRecord) ||
          distance / sizeof(ExclusiveRecord) >= check->exclusiveCount)
        return FALSE;
    }
    LONG slot = ModelSlotIndex(node->itemId);
    if (slot >= 0 && header->slots[slot] == offset) slotsMatched++;
    if (node->type != type) {  // nodes of one type mostly follow each other
      type = node->type;
      kind = ModelOptionKindOf(type);
    }
    if (kind == OPTION_KIND_NONE) {
      if (!RecordPayloadOk(check, node)) return FALSE;
    } else if (!node->payload) {
    } else if (node->link) {
      if (node->payload >= check->size ||
          !OptionListAdd(&check->shared, (DWORD)node->payload, kind))
        return FALSE;
    } else {
      if (!OptionListOk(check, kind, node->payload, low, (DWORD)offset) ||
          !OptionListAdd(&check->owned, (DWORD)node->payload, kind))
        return FALSE;
    }
    offset = next;
  }
  return slotsMatched == slotsSet && SharedListsOk(check);
}

BOOL EntriesOk(ImageCheck *check, ULONGLONG first, DWORD low, DWORD high, int depth);

// The size of the command entry at `offset` inside [low, high), or 0 when it has no known kind
// or does not fit.
DWORD EntrySize(const ImageCheck *check, ULONGLONG offset, DWORD low, DWORD high) {
  if (!InRegion(offset, 16, low, high)) return 0;
  ULONGLONG kind = RecordAt<CommandEntry>(check, (DWORD)offset)->kind;
  if (kind < CMD_ENTRY_ITEM || kind > CMD_ENTRY_FONT) return 0;
  DWORD size = kCommandEntrySize[kind];
  return InRegion(offset, size, low, high) ? size : 0;
}

// A command group inside [low, high): its entry list, then its else branch, then the record.
BOOL GroupOk(ImageCheck *check, ULONGLONG offset, DWORD low, DWORD high, int depth) {
  if (depth > CHECK_GROUP_DEPTH_MAX || !InRegion(offset, sizeof(CommandGroup), low, high))
    return FALSE;
  const CommandGroup *group = RecordAt<CommandGroup>(check, (DWORD)offset);
  if (!JudgeOk(check, group->condition)) return FALSE;
  // The entry list ends with its first entry, which the else branch follows.
  DWORD split = low;
  if (group->entries) {
    DWORD size = EntrySize(check, group->entries, low, (DWORD)offset);
    if (!size) return FALSE;
    split = (DWORD)group->entries + size;
  }
  return EntriesOk(check, group->entries, low, split, depth) &&
         EntriesOk(check, group->elseEntries, split, (DWORD)offset, depth);
}

// An entry list inside [low, high), written from its last entry to its first: each `next` lies
// below the entry, and a nested group with everything it holds between the two.
BOOL EntriesOk(ImageCheck *check, ULONGLONG first, DWORD low, DWORD high, int depth) {
  for (ULONGLONG offset = first; offset;) {
    if (!EntrySize(check, offset, low, high)) return FALSE;
    const CommandEntry *entry = RecordAt<CommandEntry>(check, (DWORD)offset);
    if (entry->kind == CMD_ENTRY_STRING && entry->text &&
        (!PlainInRange(check, entry->text, 1) || entry->length > check->size - entry->text))
      return FALSE;
    ULONGLONG next = entry->next;
    DWORD below = low;  // where the entry's own data starts
    if (next) {
      DWORD size = EntrySize(check, next, low, (DWORD)offset);
      if (!size) return FALSE;
      below = (DWORD)next + size;
    }
    if (entry->kind == CMD_ENTRY_GROUP && entry->group &&
        !GroupOk(check, entry->group, below, (DWORD)offset, depth + 1))
      return FALSE;
    high = (DWORD)offset;
    offset = next;
  }
  return TRUE;
}

// The five command groups, written one after another.
BOOL GroupsOk(ImageCheck *check) {
  const ModelImageHeader *header = &((const CompiledModel *)check->bytes)->header;
  DWORD low = MODEL_HEADER_SIZE;
  for (ULONGLONG group : header->groups) {
    if (!group) continue;
    if (!GroupOk(check, group, low, check->size, 0)) return FALSE;
    low = (DWORD)group + sizeof(CommandGroup);
  }
  return TRUE;
}

BOOL FontArrayOk(const ImageCheck *check, ULONGLONG array, LONG count) {
  if (count < 0 || (count && !array) || count > (LONG)(check->size / sizeof(ULONGLONG)))
    return FALSE;
  if (!count) return TRUE;
  if (!PlainInRange(check, array, (DWORD)count * sizeof(ULONGLONG))) return FALSE;
  for (LONG i = 0; i < count; i++) {
    ULONGLONG font = LoadU64(check->bytes + array + 8 * (ULONGLONG)i);
    if (!font) break;
    if (!PlainInRange(check, font, sizeof(ModelFontRecord)) ||
        !StringOk(check, RecordAt<ModelFontRecord>(check, (DWORD)font)->name))
      return FALSE;
  }
  return TRUE;
}

// The last 0 byte and the last 0 u16 on an even offset (normally within the image's last record).
void FindLastZeros(ImageCheck *check) {
  for (DWORD at = check->size; at-- > MODEL_HEADER_SIZE;)
    if (!check->bytes[at]) {
      check->lastZero = at;
      break;
    }
  for (DWORD at = (check->size - sizeof(WCHAR)) & ~1u; at >= MODEL_HEADER_SIZE; at -= 2)
    if (!check->bytes[at] && !check->bytes[at + 1]) {
      check->lastZeroWide = at;
      break;
    }
}

BOOL ImageOk(ImageCheck *check) {
  const ModelImageHeader *header = &((const CompiledModel *)check->bytes)->header;
  FindLastZeros(check);
  return RulesOk(check) && NodesOk(check) && WideStringOk(check, header->uiResDllName) &&
         WideStringOk(check, header->excDepDllName) && GroupsOk(check) &&
         FontArrayOk(check, header->deviceFonts, header->deviceFontCount) &&
         FontArrayOk(check, header->cartridgeFonts, header->cartridgeFontCount) &&
         JudgeCodeOk(check);
}

}  // namespace

BOOL ModelRelocate(const CompiledModel *model, DWORD size) {
  if (!model || size < MODEL_HEADER_SIZE || size >= MODEL_IMAGE_MAX ||
      model->header.imageSize != size)
    return FALSE;
  ImageCheck check;
  check.bytes = (const BYTE *)model;
  check.size = size;
  check.judgeTagLimit = TagLimit(size, sizeof(ConditionCell));
  BOOL ok = ImageOk(&check);
  OptionListsFree(&check.shared);
  OptionListsFree(&check.owned);
  return ok;
}

LPCSTR ModelStringAt(const CompiledModel *model, ULONGLONG offset) {
  if (!model || offset < MODEL_HEADER_SIZE || offset >= model->header.imageSize) return nullptr;
  const BYTE *text = (const BYTE *)model + offset;
  return memchr(text, 0, model->header.imageSize - (DWORD)offset) ? (LPCSTR)text : nullptr;
}

LPCWSTR ModelWideStringAt(const CompiledModel *model, ULONGLONG offset) {
  const BYTE *text = (const BYTE *)ModelImageAt(model, offset, sizeof(WCHAR));
  if (!text) return nullptr;
  DWORD room = model->header.imageSize - (DWORD)offset;
  for (DWORD at = 0; at + 1 < room; at += sizeof(WCHAR))
    if (!text[at] && !text[at + 1]) return (LPCWSTR)text;
  return nullptr;
}

const ConditionCell *ModelJudgeAt(const CompiledModel *model, ULONGLONG tagged) {
  return (const ConditionCell *)ModelImageAt(model, ModelUntagOffset(tagged),
                                             sizeof(ConditionCell));
}

const UiNode *ModelNodeAt(const CompiledModel *model, ULONGLONG offset) {
  return (const UiNode *)ModelImageAt(model, offset, sizeof(UiNode));
}

const OptionCommand *ModelOptionCommandAt(const CompiledModel *model, ULONGLONG offset) {
  return (const OptionCommand *)ModelImageAt(model, offset, sizeof(OptionCommand));
}

const UiOption *ModelOptionAt(const CompiledModel *model, ULONGLONG offset, ModelOptionKind kind) {
  DWORD size = ModelOptionRecordSize(kind);
  return size ? (const UiOption *)ModelImageAt(model, offset, size) : nullptr;
}

const PageValue *ModelPageValueAt(const CompiledModel *model, ULONGLONG offset) {
  return (const PageValue *)ModelImageAt(model, offset, sizeof(PageValue));
}

const ExclusiveRecord *ModelExclusiveAt(const CompiledModel *model, ULONGLONG offset) {
  return (const ExclusiveRecord *)ModelImageAt(model, offset, sizeof(ExclusiveRecord));
}

const CommandGroup *ModelCommandGroupAt(const CompiledModel *model, ULONGLONG offset) {
  return (const CommandGroup *)ModelImageAt(model, offset, sizeof(CommandGroup));
}

const CommandEntry *ModelCommandEntryAt(const CompiledModel *model, ULONGLONG offset) {
  const CommandEntry *entry = (const CommandEntry *)ModelImageAt(model, offset, 16);
  if (!entry || entry->kind < CMD_ENTRY_ITEM || entry->kind > CMD_ENTRY_FONT) return nullptr;
  return ModelImageAt(model, offset, kCommandEntrySize[entry->kind]) ? entry : nullptr;
}

const ModelFontRecord *ModelFontAt(const CompiledModel *model, ULONGLONG offset) {
  return (const ModelFontRecord *)ModelImageAt(model, offset, sizeof(ModelFontRecord));
}

const ExclusiveOption *ModelExclusiveOptionAt(const CompiledModel *model, ULONGLONG tagged) {
  return (const ExclusiveOption *)ModelImageAt(model, ModelUntagOffset(tagged),
                                               sizeof(ExclusiveOption));
}

const ActionRuleEntry *ModelActionAt(const CompiledModel *model, ULONGLONG tagged) {
  return (const ActionRuleEntry *)ModelImageAt(model, ModelUntagOffset(tagged),
                                               sizeof(ActionRuleEntry));
}

const TransactRuleEntry *ModelTransactAt(const CompiledModel *model, ULONGLONG tagged) {
  return (const TransactRuleEntry *)ModelImageAt(model, ModelUntagOffset(tagged),
                                                 sizeof(TransactRuleEntry));
}

const AlertActionRuleEntry *ModelAlertActionAt(const CompiledModel *model, ULONGLONG tagged) {
  return (const AlertActionRuleEntry *)ModelImageAt(model, ModelUntagOffset(tagged),
                                                    sizeof(AlertActionRuleEntry));
}

const AlertRuleEntry *ModelAlertAt(const CompiledModel *model, ULONGLONG tagged) {
  return (const AlertRuleEntry *)ModelImageAt(model, ModelUntagOffset(tagged),
                                              sizeof(AlertRuleEntry));
}

ULONGLONG ModelArrayElement(const CompiledModel *model, ULONGLONG array, LONG index) {
  if (index < 0) return 0;
  const void *element =
      ModelImageAt(model, array + (ULONGLONG)index * sizeof(ULONGLONG), sizeof(ULONGLONG));
  ULONGLONG value = 0;
  if (array && element) memcpy(&value, element, sizeof value);
  return value;
}

WORD ModelWordElement(const CompiledModel *model, ULONGLONG array, LONG index) {
  if (index < 0) return 0;
  const WORD *element =
      (const WORD *)ModelImageAt(model, array + (ULONGLONG)index * sizeof(WORD), sizeof(WORD));
  return array && element ? *element : 0;
}
