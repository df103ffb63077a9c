// Which values an option-exclusion command may take, by condition or by trial. See
// exclude/exclusion/trials.h.
#include "exclude/exclusion/trials.h"

#include <string.h>

#include <initializer_list>

#include "core/devmode/devmode_layout.h"
#include "core/items/item_values.h"
#include "core/model/model_nodes.h"
#include "core/system/memory.h"
#include "exclude/exclusion/apply.h"
#include "exclude/exclusion/devmode_save.h"
#include "exclude/exclusion/command_values.h"
#include "exclude/exclusion/set_line.h"
#include "rules/available_values.h"

namespace {

bool HasFlags(ULONGLONG flags, ULONGLONG mask) { return (flags & mask) == mask; }

// A copy of the handle's recorded slots, put back when it goes.
class SlotSave {
 public:
  explicit SlotSave(ExcHandle *handle) : handle_(handle) {
    SIZE_T n = (SIZE_T)handle->slotCount;
    flags_ = (BYTE *)MemAllocZeroed(n);
    values_ = (INT *)MemAllocZeroed(n * sizeof(INT));
    if (flags_ && values_) {
      memcpy(flags_, handle->recorded, n);
      memcpy(values_, handle->values, n * sizeof(INT));
    }
  }
  ~SlotSave() {
    if (ready()) {
      memcpy(handle_->recorded, flags_, (size_t)handle_->slotCount);
      memcpy(handle_->values, values_, sizeof(INT) * (size_t)handle_->slotCount);
    }
    MemFree(flags_);
    MemFree(values_);
  }
  SlotSave(const SlotSave &) = delete;
  SlotSave &operator=(const SlotSave &) = delete;
  bool ready() const { return flags_ && values_; }

 private:
  ExcHandle *handle_;
  BYTE *flags_ = nullptr;
  INT *values_ = nullptr;
};

// Stores (items up to 722) and records one value of a trial.
void TrySet(ExcHandle *handle, DWORD item, INT value) {
  if (item <= EXC_ITEM_LAST_STORED) ItemSetValueById(handle->context, (WORD)item, (ULONGLONG)(DWORD)value);
  ExcRecordValue(handle, item, value);
}

void TrySetChain(ExcHandle *handle, const ExcCondition *chain) {
  for (; chain; chain = chain->next) TrySet(handle, chain->itemId, chain->value);
}

// The trial proper, on settings and slots that the caller saved. 1 when the regenerated command
// set differs from the base in nothing but this command's own line.
INT RunChoiceTrial(ExcHandle *handle, const ExcOption *option, const ExcValue *row) {
  DWORD item = (DWORD)option->itemId;
  if (!(row->flags & EXC_VALUE_OFF)) TrySet(handle, item, (INT)(DWORD)row->value);
  TrySetChain(handle, option->companions);
  TrySetChain(handle, row->companions);

  ExcText line, all, diff;
  ExcTextInit(&line);
  ExcTextInit(&all);
  ExcTextInit(&diff);
  INT allowed = 0;
  if (ExcWriteSetLine(&line, option->name, row->text) == 0) {
    if (HasFlags(option->flags, EXC_OPTION_BOOKLET) && handle->recorded[EXC_ITEM_DUPLEX_TYPE - 1])
      ItemSetValueById(handle->context, (WORD)EXC_ITEM_DUPLEX_TYPE,
                       (ULONGLONG)ExcBookletBindingValue(handle, (DWORD)handle->values[EXC_ITEM_DUPLEX_TYPE - 1]));
    RuleReapplyDependents(handle->context);
    ExcRefreshRecordedValues(handle);
    if (ExcWriteAllCommands(&all, handle) == 0 &&
        ExcDiffCommands(&diff, handle->base, all.buffer, line.buffer) == 0)
      allowed = diff.length == 0 ? 1 : 0;
  }
  ExcTextFree(&line);
  ExcTextFree(&all);
  ExcTextFree(&diff);
  return allowed;
}

// Appends a text and keeps its zero in the length: one entry of a multi-string.
bool AppendEntry(ExcText *out, LPCSTR text) {
  if (ExcTextAppend(out, text) != 0) return false;
  out->length += 1;
  return true;
}

// How a number entry went.
enum EntryResult { kEntryWritten, kEntryNoText, kEntryNoMemory };

// Appends a number as a written value of the node, with its zero kept; a number without a text
// (the node cannot convert it) appends nothing.
EntryResult AppendNumberEntry(ExcText *out, DriverContext *context, const UiNode *node, INT value) {
  INT before = out->length;
  if (ExcAppendNodeValue(out, context, node, (DWORD)value, EXC_VALUE_TYPE_NUMBER) != 0) return kEntryNoMemory;
  if (out->length == before) return kEntryNoText;
  if (ExcTextReserve(out, 1) != 0) return kEntryNoMemory;
  out->length += 1;
  return kEntryWritten;
}

INT RowCount(const ExcOption *option) {
  if (!option || !(option->flags & EXC_OPTION_VALUE_LIST) || !option->values || !option->values->rows) return 0;
  return ExcValueListGetCount(option->values);
}

}  // namespace

INT ExcChoiceIsAvailable(DriverContext *context, const ExcOption *, const ExcValue *row) {
  if (!row || (row->flags & EXC_VALUE_NEVER_OFFERED)) return 0;
  if ((row->flags & EXC_VALUE_ALTERNATIVE) && !row->condition) return 0;
  return ExcConditionEvaluate(context, row->condition) ? 1 : 0;
}

INT ExcTryChoice(ExcHandle *handle, const ExcOption *option, const ExcValue *row) {
  if (!handle || !handle->base || !handle->context || !handle->recorded || !handle->values || !option || !row)
    return 0;
  if (!ExcChoiceIsAvailable(handle->context, option, row)) return 0;
  // The saves are made before anything is touched and put everything back when they go.
  SlotSave slots(handle);
  if (!slots.ready()) return 0;
  ExcDevmodeSave devmode(handle->context);
  if (!devmode.ready()) return 0;
  return RunChoiceTrial(handle, option, row);
}

INT ExcTryNumber(DriverContext *context, const ExcOption *option, INT ui) {
  // Only a number is stored as it stands: the UI value of a text item would be taken as an address.
  if (!context || !option || option->valueType != EXC_VALUE_TYPE_NUMBER) return 0;
  ExcDevmodeSave devmode(context);
  if (!devmode.ready()) return 0;
  WORD item = (WORD)option->itemId;
  ItemSetUiValueById(context, item, (ULONGLONG)(DWORD)ui);
  RuleReapplyDependents(context);
  return (INT)ItemGetValueById(context, item, nullptr);
}

INT ExcListChoices(ExcHandle *handle, const ExcOption *option, BOOL withTrial, ExcText *out) {
  if (!handle || !out) return -1;
  INT rows = RowCount(option);
  bool listed = false;
  for (INT r = 0; r < rows; r++) {
    const ExcValue *row = &option->values->rows[r];
    bool alternative = (row->flags & EXC_VALUE_ALTERNATIVE) != 0;
    bool take;
    if (withTrial) {
      take = (!alternative || row->condition) && ExcTryChoice(handle, option, row);
    } else {
      take = !alternative;
      if (take && (option->kind & EXC_KIND_PRINTER_OPTION))
        take = ExcConditionEvaluateCoded(handle->context, row->condition) != 0;
    }
    if (!take) continue;
    if (!AppendEntry(out, row->text)) return -1;
    listed = true;
  }
  if (listed && ExcTextAppendByte(out, 0) != 0) return -1;
  return 0;
}

INT ExcListNumberRange(ExcHandle *handle, const ExcOption *option, BOOL withTrial, ExcText *out) {
  if (!handle || !option || !out) return -1;
  DriverContext *context = handle->context;
  if (!(option->flags & EXC_OPTION_NODE_VALUE)) return 0;
  if (withTrial && option->limits && !ExcConditionEvaluate(context, option->limits->condition)) return 0;
  const UiNode *node = ExcFindNode(context, (DWORD)option->itemId, option->linkSymbol);
  NumericRange range = {};
  if (!node || !ModelReadNumericRange(ModelOfContext(context), node, &range)) return 0;
  INT minimum = range.minimum;
  INT maximum = range.maximum;
  if (withTrial) {
    minimum = ExcTryNumber(context, option, minimum);
    maximum = ExcTryNumber(context, option, maximum);
  }
  // The third entry is the sixth number of the item's numeric statement, never tried. A number
  // the node cannot write leaves the whole list out: an empty entry would end the multi-string.
  INT start = out->length;
  for (INT number : {minimum, maximum, (INT)range.q6}) {
    EntryResult r = AppendNumberEntry(out, context, node, number);
    if (r == kEntryNoMemory) return -1;
    if (r == kEntryNoText) {
      memset(out->buffer + start, 0, (size_t)(out->length - start));
      out->length = start;
      return 0;
    }
  }
  return ExcTextAppendByte(out, 0) != 0 ? -1 : 0;
}

LONG ExcListChoiceNames(DriverContext *context, WORD item, LONG room, LPSTR destination, LONG *sizeOut) {
  if (sizeOut) *sizeOut = 0;
  const ExcOption *option = ExcOptionFindByItem(context, item, EXC_KIND_COMMAND | EXC_KIND_PRINTER_OPTION);
  INT rows = RowCount(option);
  if (rows <= 0) return 0;
  // Availability may run a trial per row: each row is asked once and its answer kept.
  BYTE *accepted = (BYTE *)MemAllocZeroed((SIZE_T)rows);
  if (!accepted) return -1;
  LONGLONG total = 0;
  for (INT r = 0; r < rows; r++) {
    const ExcValue *row = &option->values->rows[r];
    if (!ExcValueIsAvailable(context, option, row)) continue;
    accepted[r] = 1;
    total += (LONGLONG)strlen(row->text) + 1;
  }
  LONG result = 0;
  if (total > 0) {
    LONG size = (LONG)(total + 1);
    if (sizeOut) *sizeOut = size;
    if (!destination || room < size) {
      result = 1;
    } else {
      LPSTR p = destination;
      for (INT r = 0; r < rows; r++) {
        if (!accepted[r]) continue;
        size_t n = strlen(option->values->rows[r].text) + 1;
        memcpy(p, option->values->rows[r].text, n);
        p += n;
      }
      *p = '\0';
    }
  }
  MemFree(accepted);
  return result;
}
