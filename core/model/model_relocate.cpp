// Checked access to the CompiledModel image and the check that stands in for relocation: an
// image read from a cache file is outside input, so before it is used every link it holds is
// followed once and must lie inside the image, carry its tag where one is due, and every walk
// must end. Readers then resolve offsets through the accessors, which check bounds again.
#include <string.h>

#include "core/system/memory.h"
#include "core/model/model_image.h"

namespace {

// Nesting of command groups accepted in an image; the compiler makes at most 64 levels.
constexpr int CHECK_GROUP_DEPTH_MAX = 256;

// Record kinds of the visit marks, one byte per 2-byte unit of the image. A record is marked with
// its kind once checked, and with its kind | MARK_ON_PATH while the walk that reached it runs,
// so a walk that comes back to a record of its own path is a cycle. One offset reached as two
// different kinds is malformed.
enum CheckKind : BYTE {
  MARK_NONE = 0,
  MARK_NODE,
  MARK_OPTION,  // + ModelOptionKind: options of each record size apart
  MARK_PAGE_VALUE = MARK_OPTION + (int)OPTION_KIND_FONT + 1,
  MARK_JUDGE,
  MARK_EXCLUSIVE_OPTION,
  MARK_ACTION,
  MARK_TRANSACT,
  MARK_ALERT_ACTION,
  MARK_ALERT,
  MARK_GROUP,
  MARK_ENTRY,
  MARK_FONT,
  MARK_ON_PATH = 0x80,
};

typedef struct ImageCheck {
  const CompiledModel *model;
  DWORD size;
  BYTE *marks;
  DWORD exclusiveFirst;  // the chain's first record
  DWORD exclusiveCount;
} ImageCheck;

typedef BOOL (*RecordCheckProc)(ImageCheck *check, DWORD offset);

BOOL PlainInRange(const ImageCheck *check, ULONGLONG offset, DWORD size) {
  return offset >= MODEL_HEADER_SIZE && !(offset & 1) && offset <= check->size &&
         size <= check->size - offset;
}

// A plain link: 0, or a record of `size` bytes inside the image.
BOOL PlainLinkOk(const ImageCheck *check, ULONGLONG offset, DWORD size) {
  return !offset || PlainInRange(check, offset, size);
}

// A tagged link: 0, or offset x 16 + 1 with the offset on a 4-byte boundary inside the image.
BOOL TaggedLinkOk(const ImageCheck *check, ULONGLONG tagged, DWORD size, DWORD *offset) {
  *offset = 0;
  if (!tagged) return TRUE;
  if ((tagged & 0xf) != 1 || tagged >> 32) return FALSE;
  *offset = (DWORD)tagged >> 4;
  return !(*offset & 3) && PlainInRange(check, *offset, size);
}

BOOL StringOk(const ImageCheck *check, ULONGLONG offset) {
  if (!offset) return TRUE;
  if (offset < MODEL_HEADER_SIZE || offset >= check->size) return FALSE;
  const BYTE *bytes = (const BYTE *)check->model;
  return memchr(bytes + offset, 0, check->size - (DWORD)offset) != nullptr;
}

BOOL WideStringOk(const ImageCheck *check, ULONGLONG offset) {
  if (!offset) return TRUE;
  if (!PlainInRange(check, offset, sizeof(WCHAR))) return FALSE;
  const BYTE *bytes = (const BYTE *)check->model;
  for (DWORD at = (DWORD)offset; at + sizeof(WCHAR) <= check->size; at += sizeof(WCHAR))
    if (!bytes[at] && !bytes[at + 1]) return TRUE;
  return FALSE;
}

// A u64 of the image; records may stand on 2-byte boundaries.
ULONGLONG LoadU64(const void *at) {
  ULONGLONG value;
  memcpy(&value, at, sizeof value);
  return value;
}

template <typename T>
const T *RecordAt(const ImageCheck *check, DWORD offset) {
  return (const T *)((const BYTE *)check->model + offset);
}

// Marks a record reached by a walk: 1 to check it, 0 when it was checked before, -1 when it
// closes a cycle or was reached as another kind.
int MarkEnter(ImageCheck *check, DWORD offset, BYTE kind) {
  BYTE &mark = check->marks[offset / 2];
  if (mark == kind) return 0;
  if (mark != MARK_NONE) return -1;
  mark = kind | MARK_ON_PATH;
  return 1;
}

void MarkDone(ImageCheck *check, DWORD offset, BYTE kind) { check->marks[offset / 2] = kind; }

// Walks a chain whose `next` (the first u64 of each record) is plain or tagged, checking each
// record that was not checked before; then marks the walk's records as checked.
BOOL ChainOk(ImageCheck *check, ULONGLONG first, BOOL tagged, BYTE kind, DWORD size,
             RecordCheckProc proc) {
  DWORD offset = 0;
  if (tagged ? !TaggedLinkOk(check, first, size, &offset) : !PlainLinkOk(check, first, size))
    return FALSE;
  if (!tagged) offset = (DWORD)first;
  DWORD start = offset;
  BOOL ok = TRUE;
  while (offset) {
    int state = MarkEnter(check, offset, kind);
    if (state < 0) {
      ok = FALSE;
      break;
    }
    if (state == 0) break;
    if (proc && !proc(check, offset)) {
      ok = FALSE;
      break;
    }
    ULONGLONG next = LoadU64(RecordAt<BYTE>(check, offset));
    if (tagged ? !TaggedLinkOk(check, next, size, &offset) : !PlainLinkOk(check, next, size)) {
      ok = FALSE;
      break;
    }
    if (!tagged) offset = (DWORD)next;
  }
  // Close the path: every record still marked as on it becomes checked.
  for (DWORD at = start; at && check->marks[at / 2] == (kind | MARK_ON_PATH);) {
    MarkDone(check, at, kind);
    ULONGLONG next = LoadU64(RecordAt<BYTE>(check, at));
    at = tagged ? ((next & 0xf) == 1 && !(next >> 32) ? (DWORD)next >> 4 : 0) : (DWORD)next;
    if (at >= check->size) break;
  }
  return ok;
}

// Judge code: cells up to the end cell, all inside the image.
BOOL JudgeOk(ImageCheck *check, ULONGLONG tagged) {
  DWORD offset = 0;
  if (!TaggedLinkOk(check, tagged, sizeof(ConditionCell), &offset)) return FALSE;
  if (!offset) return TRUE;
  int state = MarkEnter(check, offset, MARK_JUDGE);
  if (state <= 0) return state == 0;
  for (DWORD at = offset; at + sizeof(ConditionCell) <= check->size; at += sizeof(ConditionCell)) {
    const ConditionCell *cell = RecordAt<ConditionCell>(check, at);
    if (cell->op == COND_OP_OPERATOR && cell->arg == COND_END) {
      MarkDone(check, offset, MARK_JUDGE);
      return TRUE;
    }
  }
  return FALSE;
}

BOOL ExclusiveOptionOk(ImageCheck *check, DWORD offset) {
  const ExclusiveOption *entry = RecordAt<ExclusiveOption>(check, offset);
  return JudgeOk(check, entry->disabled) && JudgeOk(check, entry->hidden) &&
         JudgeOk(check, entry->lock);
}

BOOL TransactOk(ImageCheck *check, DWORD offset) {
  const TransactRuleEntry *entry = RecordAt<TransactRuleEntry>(check, offset);
  return JudgeOk(check, entry->condition) &&
         ChainOk(check, entry->action, TRUE, MARK_ACTION, sizeof(ActionRuleEntry), nullptr);
}

BOOL AlertActionOk(ImageCheck *check, DWORD offset) {
  const AlertActionRuleEntry *entry = RecordAt<AlertActionRuleEntry>(check, offset);
  return ChainOk(check, entry->transact, TRUE, MARK_TRANSACT, sizeof(TransactRuleEntry),
                 TransactOk);
}

BOOL AlertOk(ImageCheck *check, DWORD offset) {
  const AlertRuleEntry *entry = RecordAt<AlertRuleEntry>(check, offset);
  return JudgeOk(check, entry->condition) &&
         ChainOk(check, entry->alertAction, TRUE, MARK_ALERT_ACTION,
                 sizeof(AlertActionRuleEntry), AlertActionOk);
}

// The ExclusiveRecord chain: records 72 bytes apart, each `next` the record behind it or 0.
BOOL ExclusiveChainOk(ImageCheck *check) {
  ULONGLONG first = check->model->header.exclusives;
  if (!first) return TRUE;
  if (!PlainInRange(check, first, sizeof(ExclusiveRecord))) return FALSE;
  check->exclusiveFirst = (DWORD)first;
  for (DWORD offset = (DWORD)first;; offset += sizeof(ExclusiveRecord)) {
    if (!PlainInRange(check, offset, sizeof(ExclusiveRecord))) return FALSE;
    const ExclusiveRecord *record = RecordAt<ExclusiveRecord>(check, offset);
    check->exclusiveCount++;
    if (!JudgeOk(check, record->disabled) || !JudgeOk(check, record->hidden) ||
        !JudgeOk(check, record->lock) ||
        !ChainOk(check, record->options, TRUE, MARK_EXCLUSIVE_OPTION, sizeof(ExclusiveOption),
                 ExclusiveOptionOk) ||
        !ChainOk(check, record->alert, TRUE, MARK_ALERT, sizeof(AlertRuleEntry), AlertOk) ||
        !ChainOk(check, record->transact, TRUE, MARK_TRANSACT, sizeof(TransactRuleEntry),
                 TransactOk) ||
        !ChainOk(check, record->transact2, TRUE, MARK_TRANSACT, sizeof(TransactRuleEntry),
                 TransactOk))
      return FALSE;
    if (!record->next) return TRUE;
    if (record->next != offset + sizeof(ExclusiveRecord)) return FALSE;
  }
}

BOOL ListOptionOk(ImageCheck *check, DWORD offset) {
  return StringOk(check, RecordAt<UiOption>(check, offset)->command);
}

BOOL PageOptionOk(ImageCheck *check, DWORD offset) {
  const UiPageOption *option = RecordAt<UiPageOption>(check, offset);
  return StringOk(check, option->option.command) &&
         ChainOk(check, option->pageValues, FALSE, MARK_PAGE_VALUE, sizeof(PageValue), nullptr);
}

BOOL SlotOptionOk(ImageCheck *check, DWORD offset) {
  const UiSlotOption *option = RecordAt<UiSlotOption>(check, offset);
  if (!StringOk(check, option->option.command) || option->count < 0) return FALSE;
  if (!option->papers) return option->count == 0;
  return option->count <= (LONG)(check->size / sizeof(WORD)) &&
         PlainInRange(check, option->papers, (DWORD)option->count * sizeof(WORD));
}

BOOL StringArrayOk(ImageCheck *check, ULONGLONG array, LONG count) {
  if (!PlainInRange(check, array, (DWORD)count * sizeof(ULONGLONG))) return FALSE;
  for (LONG i = 0; i < count; i++)
    if (!StringOk(check, LoadU64(RecordAt<BYTE>(check, (DWORD)array + 8 * i)))) return FALSE;
  return TRUE;
}

BOOL FontOptionOk(ImageCheck *check, DWORD offset) {
  const UiFontOption *option = RecordAt<UiFontOption>(check, offset);
  if (!StringOk(check, option->option.command) || option->count < 0) return FALSE;
  if (!option->count) return TRUE;
  return option->count <= (LONG)(check->size / sizeof(ULONGLONG)) &&
         StringArrayOk(check, option->faces, option->count) &&
         StringArrayOk(check, option->deviceFonts, option->count);
}

BOOL PayloadOk(ImageCheck *check, const UiNode *node) {
  ULONGLONG payload = node->payload;
  if (!payload) return TRUE;
  switch (CompNodePayloadKind(node->type)) {
    case PAYLOAD_OPTIONS: {
      static constexpr RecordCheckProc kOptionCheck[] = {
          nullptr,        // OPTION_KIND_NONE
          ListOptionOk,   // OPTION_KIND_LIST
          PageOptionOk,   // OPTION_KIND_PAGE
          SlotOptionOk,   // OPTION_KIND_SLOT
          FontOptionOk,   // OPTION_KIND_FONT
      };
      ModelOptionKind kind = ModelOptionKindOf(node->type);
      return ChainOk(check, payload, FALSE, (BYTE)(MARK_OPTION + (int)kind),
                     ModelOptionRecordSize(kind),
                     kOptionCheck[kind]);
    }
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

BOOL NodeOk(ImageCheck *check, DWORD offset) {
  const UiNode *node = RecordAt<UiNode>(check, offset);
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
  return PayloadOk(check, node);
}

BOOL EntriesOk(ImageCheck *check, ULONGLONG first, int depth);

BOOL GroupOk(ImageCheck *check, ULONGLONG offset, int depth) {
  if (!offset) return TRUE;
  if (depth > CHECK_GROUP_DEPTH_MAX || !PlainInRange(check, offset, sizeof(CommandGroup)))
    return FALSE;
  int state = MarkEnter(check, (DWORD)offset, MARK_GROUP);
  if (state <= 0) return state == 0;
  const CommandGroup *group = RecordAt<CommandGroup>(check, (DWORD)offset);
  if (!JudgeOk(check, group->condition) || !EntriesOk(check, group->entries, depth) ||
      !EntriesOk(check, group->elseEntries, depth))
    return FALSE;
  MarkDone(check, (DWORD)offset, MARK_GROUP);
  return TRUE;
}

// An entry list; entry sizes follow their kinds, so the walk is written out here.
BOOL EntriesOk(ImageCheck *check, ULONGLONG first, int depth) {
  ULONGLONG offset = first;
  BOOL ok = TRUE;
  while (offset) {
    if (!PlainInRange(check, offset, 16)) {
      ok = FALSE;
      break;
    }
    const CommandEntry *entry = RecordAt<CommandEntry>(check, (DWORD)offset);
    ULONGLONG kind = entry->kind;
    if (kind < CMD_ENTRY_ITEM || kind > CMD_ENTRY_FONT ||
        !PlainInRange(check, offset, kCommandEntrySize[kind])) {
      ok = FALSE;
      break;
    }
    int state = MarkEnter(check, (DWORD)offset, MARK_ENTRY);
    if (state < 0) {
      ok = FALSE;
      break;
    }
    if (state == 0) break;
    if (kind == CMD_ENTRY_STRING && entry->text &&
        (!PlainInRange(check, entry->text, 1) || entry->length > check->size - entry->text)) {
      ok = FALSE;
      break;
    }
    if (kind == CMD_ENTRY_GROUP && !GroupOk(check, entry->group, depth + 1)) {
      ok = FALSE;
      break;
    }
    offset = entry->next;
  }
  for (ULONGLONG at = first; at && at < check->size &&
                             check->marks[at / 2] == (MARK_ENTRY | MARK_ON_PATH);) {
    MarkDone(check, (DWORD)at, MARK_ENTRY);
    at = RecordAt<CommandEntry>(check, (DWORD)at)->next;
  }
  return ok;
}

BOOL FontModelOk(ImageCheck *check, DWORD offset) {
  return StringOk(check, RecordAt<ModelFontRecord>(check, offset)->name);
}

BOOL FontArrayOk(ImageCheck *check, ULONGLONG array, LONG count) {
  if (count < 0 || (count && !array) || count > (LONG)(check->size / sizeof(ULONGLONG)))
    return FALSE;
  if (!count) return TRUE;
  if (!PlainInRange(check, array, (DWORD)count * sizeof(ULONGLONG))) return FALSE;
  for (LONG i = 0; i < count; i++) {
    ULONGLONG font = LoadU64(RecordAt<BYTE>(check, (DWORD)array + 8 * i));
    if (!font) break;
    if (!PlainInRange(check, font, sizeof(ModelFontRecord))) return FALSE;
    int state = MarkEnter(check, (DWORD)font, MARK_FONT);
    if (state < 0) return FALSE;
    if (state > 0) {
      if (!FontModelOk(check, (DWORD)font)) return FALSE;
      MarkDone(check, (DWORD)font, MARK_FONT);
    }
  }
  return TRUE;
}

BOOL ImageOk(ImageCheck *check) {
  const ModelImageHeader *header = &check->model->header;
  if (!ExclusiveChainOk(check)) return FALSE;
  if (!ChainOk(check, header->firstNode, FALSE, MARK_NODE, sizeof(UiNode), NodeOk)) return FALSE;
  for (ULONGLONG slot : header->slots)
    if (slot && (!PlainInRange(check, slot, sizeof(UiNode)) ||
                 check->marks[slot / 2] != MARK_NODE))
      return FALSE;
  if (!WideStringOk(check, header->uiResDllName) || !WideStringOk(check, header->excDepDllName))
    return FALSE;
  for (ULONGLONG group : header->groups)
    if (!GroupOk(check, group, 0)) return FALSE;
  return FontArrayOk(check, header->deviceFonts, header->deviceFontCount) &&
         FontArrayOk(check, header->cartridgeFonts, header->cartridgeFontCount);
}

}  // namespace

BOOL ModelRelocate(const CompiledModel *model, DWORD size) {
  if (!model || size < MODEL_HEADER_SIZE || size >= MODEL_IMAGE_MAX ||
      model->header.imageSize != size)
    return FALSE;
  ImageCheck check = {};
  check.model = model;
  check.size = size;
  check.marks = (BYTE *)MemAllocZeroed(size / 2 + 1);
  if (!check.marks) return FALSE;
  BOOL ok = ImageOk(&check);
  MemFree(check.marks);
  return ok;
}

const void *ModelImageAt(const CompiledModel *model, ULONGLONG offset, DWORD size) {
  if (!model || offset < MODEL_HEADER_SIZE || (offset & 1)) return nullptr;
  DWORD imageSize = model->header.imageSize;
  if (offset > imageSize || size > imageSize - offset) return nullptr;
  return (const BYTE *)model + offset;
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
