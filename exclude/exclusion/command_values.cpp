// The routines of the command table: lookups, value rows, the value conversions through the
// compiled model's nodes, the writers of command lines and watermark lines, printer values and
// the booklet and binding families.
#include "exclude/exclusion/command_values.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "core/catalogue/item_lookup.h"
#include "core/items/item_values.h"
#include "core/model/model_nodes.h"
#include "core/system/memory.h"
#include "exclude/exclusion/exc_handle.h"
#include "rules/available_values.h"

namespace {

// The items of the commands every command base holds: APLPAGESIZE, APLPAGELAYOUT, PAPER, TRAY.
static constexpr DWORD kRequiredItems[] = {8, 7, 46, 13};

// Companions written through the command of another item: {companion; owner}.
struct CompanionOwner {
  DWORD item;
  DWORD owner;
};
static constexpr CompanionOwner kCompanionOwners[] = {
    {61, 119},  // zdmFuncSelectSort through COLLATE (zdmSortType)
};

// The booklet families: BOOKLET off, BOOKLETC, BOOKLETF.
static constexpr ExcBookletFamily kBookletFamilies[] = {
    {0,  1},
    {1, 17},
    {2, 20},
};
// A family's binding values: its first value plus 0 (TOP), 1 (RIGHT) or 2 (LEFT).
constexpr DWORD kBindingPositions = 3;

constexpr bool FamiliesAreApart() {
  for (size_t f = 1; f < std::size(kBookletFamilies); f++)
    if (kBookletFamilies[f].firstBinding < kBookletFamilies[f - 1].firstBinding + kBindingPositions)
      return false;
  return true;
}
static_assert(FamiliesAreApart(), "each binding value belongs to one family");

// Literal lines of the watermark block: name at the row's index, value at the index + 1.
static constexpr LPCSTR kWatermarkLiterals[] = {"WMKORDER", "PAPER"};

constexpr DWORD TEXT = EXC_WATERMARK_TEXT;
constexpr DWORD IMAGE = EXC_WATERMARK_IMAGE;
constexpr DWORD BOTH = EXC_WATERMARK_BOTH;
constexpr DWORD LITERAL = EXC_WATERMARK_LITERAL;

// The lines of a watermark block, in order. Columns: selector, skip count, value type, item or
// literal index.
static constexpr ExcWatermarkRow kWatermarkRows[] = {
    {TEXT,  0, EXC_VALUE_TYPE_QUOTED_TEXT, 929},  // 0: wdmWmChar
    {IMAGE, 0, EXC_VALUE_TYPE_QUOTED_TEXT, 930},  // wdmWmImage
    {BOTH,  2, EXC_VALUE_TYPE_BOOLEAN,     941},  // wdmWmPage: 0 skips the page range
    {BOTH,  0, EXC_VALUE_TYPE_NUMBER,      942},  // wdmWmStartPage
    {BOTH,  0, EXC_VALUE_TYPE_NUMBER,      943},  // wdmWmEndPage
    {BOTH,  0, LITERAL,                      0},  // 5: WMKORDER = PAPER
    {BOTH,  0, EXC_VALUE_TYPE_CHOICE,      939},  // wdmWmPosi
    {BOTH,  0, EXC_VALUE_TYPE_BOOLEAN,     935},  // wdmWmOpaque
    {TEXT,  0, EXC_VALUE_TYPE_NUMBER,      937},  // wdmWmDensity
    {IMAGE, 0, EXC_VALUE_TYPE_NUMBER,      952},  // wdmWmFontScale
    {TEXT,  0, EXC_VALUE_TYPE_CHOICE,      938},  // 10: wdmWmEffect
    {TEXT,  0, EXC_VALUE_TYPE_NUMBER,      944},  // wdmWmAngle
    {TEXT,  0, EXC_VALUE_TYPE_QUOTED_TEXT, 945},  // wdmWmFontName
    {TEXT,  0, EXC_VALUE_TYPE_NUMBER,      946},  // wdmWmFontPoint
    {TEXT,  0, EXC_VALUE_TYPE_CHOICE,      951},  // wdmWmFontStyle
    {TEXT,  0, EXC_VALUE_TYPE_NUMBER,      948},  // 15: wdmWmColorR
    {TEXT,  0, EXC_VALUE_TYPE_NUMBER,      949},  // wdmWmColorG
    {TEXT,  0, EXC_VALUE_TYPE_NUMBER,      950},  // wdmWmColorB
};
static_assert(std::size(kWatermarkRows) == 18);

constexpr bool LiteralsInRange() {
  for (const ExcWatermarkRow &row : kWatermarkRows)
    if (row.valueType == LITERAL && (row.item < 0 || (size_t)row.item + 1 >= std::size(kWatermarkLiterals)))
      return false;
  return true;
}
static_assert(LiteralsInRange(), "a literal row names a name and a value of the literal list");

// Numbers of a value text: more digits than this are no value of a 32-bit item.
constexpr int kMaxDigits = 10;
// Lengths of special kind 2 are in 1/1200 inch.
constexpr DWORD kLengthSpecialKind = 2;
constexpr ULONGLONG kLengthUnitsPerInch = 1200;

const ExcValueList *ValuesOf(const ExcOption *command) {
  if (!command || !(command->flags & EXC_OPTION_VALUE_LIST) || !command->values) return nullptr;
  return command->values->rows ? command->values : nullptr;
}

DriverContext *ContextOf(ExcHandle *handle) { return handle ? handle->context : nullptr; }

// Whether a companion list agrees with the handle's recorded values: a companion disagrees only
// when its item is recorded with another value.
bool CompanionsAgree(const ExcHandle *handle, const ExcCondition *companions) {
  if (!handle) return true;
  for (const ExcCondition *c = companions; c; c = c->next)
    if (ExcHandleIsRecorded(handle, c->itemId) && handle->values[c->itemId - 1] != c->value)
      return false;
  return true;
}

// Copies `text` of `length` bytes with a zero into `destination` when `room` holds it; returns
// the size, 0 for an empty text.
INT CopySized(LPCSTR text, SIZE_T length, INT room, LPSTR destination) {
  if (length == 0 || length >= (SIZE_T)INT_MAX) return 0;
  const INT size = (INT)length + 1;
  if (destination && room >= size) {
    memcpy(destination, text, length);
    destination[length] = 0;
  }
  return size;
}

// Appends `length` bytes of `bytes`, keeping the text terminated.
INT AppendBytes(ExcText *buffer, LPCSTR bytes, SIZE_T length) {
  if (ExcTextReserve(buffer, length + 1) != 0) return -1;
  if (length) memcpy(buffer->buffer + buffer->length, bytes, length);
  buffer->length += (INT)length;
  buffer->buffer[buffer->length] = 0;
  return 0;
}

// The first command string of `node` and its second, empty when missing; false when the node
// has no command text at all (its value alone is no command line).
bool NodeCommandStrings(DriverContext *context, const UiNode *node, LPCSTR *first, LPCSTR *second) {
  *first = *second = "";
  const CompiledModel *model = ModelOfContext(context);
  const OptionCommand *commands = node && model ? ModelOptionCommandAt(model, node->commands) : nullptr;
  if (!commands) return false;
  if (LPCSTR s = ModelStringAt(model, commands->first)) *first = s;
  if (LPCSTR s = ModelStringAt(model, commands->second)) *second = s;
  return **first != 0 || **second != 0;
}

// The scale of a number of `node`: numerator and denominator from the stored value to the value
// text, or false when the item cannot be scaled (a zero factor or resolution). Without a
// NumericRange the number is taken as it stands.
bool NumberScale(DriverContext *context, const UiNode *node, ULONGLONG *toText, ULONGLONG *toValue) {
  *toText = *toValue = 1;
  NumericRange range;
  if (!ModelReadNumericRange(ModelOfContext(context), node, &range)) return true;
  const ULONGLONG q7 = (WORD)range.q7;
  const ULONGLONG q8 = (WORD)range.q8;
  *toText = q7;
  *toValue = q8;
  const ItemRow *row = ItemFindById(context, node->itemId);
  if (row && row->special == kLengthSpecialKind) {
    const ULONGLONG resolution = (DWORD)ItemGetValueById(context, EXC_ITEM_DST_RESOLUTION_W, nullptr);
    *toText = q7 * resolution;
    *toValue = q8 * kLengthUnitsPerInch;
  }
  return *toText != 0 && *toValue != 0;
}

// `value` × numerator ÷ denominator in 64 bits; a non-zero value never scales to 0. false when
// the result does not fit 32 bits.
bool Scale(ULONGLONG value, ULONGLONG numerator, ULONGLONG denominator, DWORD *result) {
  if (value == 0) {
    *result = 0;
    return true;
  }
  ULONGLONG scaled = value * numerator / denominator;
  if (scaled == 0) scaled = 1;
  if (scaled > 0xFFFFFFFFull) return false;
  *result = (DWORD)scaled;
  return true;
}

// The 8-bit text of a text item between double quotes: 8-bit kinds as stored, wide kinds
// converted with the ANSI code page, both within the field. A new block (MemFree) and its length
// through `length`; null for an empty text, an item without text, or no memory.
LPSTR QuotedItemText(DriverContext *context, DWORD item, SIZE_T *length) {
  *length = 0;
  ItemRow *row = item <= 0xFFFF ? ItemFindById(context, (WORD)item) : nullptr;
  const BYTE *field = row ? (const BYTE *)(ULONG_PTR)ItemGetValueById(context, (WORD)item, nullptr) : nullptr;
  if (!field) return nullptr;
  const DWORD kind = ItemTypeGetKind(row->type);
  const SIZE_T size = ItemTypeGetSize(row->type);
  LPSTR text = nullptr;
  SIZE_T textLength = 0;
  if (kind == ITEM_KIND_TEXT8 || kind == ITEM_KIND_TEXT8_TABLE) {
    textLength = strnlen((LPCSTR)field, size);
    text = textLength ? (LPSTR)MemAllocZeroed(textLength + 3) : nullptr;
    if (text) memcpy(text + 1, field, textLength);
  } else if (kind == ITEM_KIND_TEXTW || kind == ITEM_KIND_TEXTW_TABLE) {
    // The field may stand on any byte: its characters are copied out before they are read.
    const SIZE_T chars = size / sizeof(WCHAR);
    LPWSTR wide = chars ? (LPWSTR)MemAllocZeroed(chars * sizeof(WCHAR)) : nullptr;
    if (!wide) return nullptr;
    memcpy(wide, field, chars * sizeof(WCHAR));
    SIZE_T count = 0;
    while (count < chars && wide[count]) count++;
    const int needed = count ? WideCharToMultiByte(CP_ACP, 0, wide, (int)count, nullptr, 0, nullptr, nullptr) : 0;
    text = needed > 0 ? (LPSTR)MemAllocZeroed((SIZE_T)needed + 3) : nullptr;
    if (text)
      textLength = (SIZE_T)WideCharToMultiByte(CP_ACP, 0, wide, (int)count, text + 1, needed, nullptr, nullptr);
    MemFree(wide);
  }
  if (text && textLength == 0) {
    MemFree(text);
    text = nullptr;
  }
  if (!text) return nullptr;
  text[0] = '"';
  text[textLength + 1] = '"';
  *length = textLength + 2;
  return text;
}

// The option string of the option of `node` whose value id is `value`; null when none.
LPCSTR OptionString(DriverContext *context, const UiNode *node, DWORD value) {
  const CompiledModel *model = ModelOfContext(context);
  const ModelOptionKind kind = ModelOptionKindOf(node->type);
  if (!model || kind == OPTION_KIND_NONE) return nullptr;
  for (const UiOption *option = ModelOptionAt(model, node->payload, kind); option;
       option = ModelOptionAt(model, option->next, kind))
    if ((option->valueId & 0xFFFF) == value) return ModelStringAt(model, option->command);
  return nullptr;
}

// The string of a Boolean node for `value`; null when none.
LPCSTR BooleanString(DriverContext *context, const UiNode *node, DWORD value) {
  const CompiledModel *model = ModelOfContext(context);
  const UiBoolean *payload =
      model ? (const UiBoolean *)ModelImageAt(model, node->payload, sizeof(UiBoolean)) : nullptr;
  if (!payload) return nullptr;
  return ModelStringAt(model, value ? payload->trueCommand : payload->falseCommand);
}

// The position of a binding value in its family, and the family; null outside the families.
const ExcBookletFamily *FamilyOfBinding(DWORD binding, DWORD *position) {
  for (const ExcBookletFamily &family : kBookletFamilies)
    if (binding >= family.firstBinding && binding < family.firstBinding + kBindingPositions) {
      *position = binding - family.firstBinding;
      return &family;
    }
  *position = 0;
  return nullptr;
}

}  // namespace

const DWORD *ExcRequiredCommandItems(INT *count) {
  if (count) *count = (INT)std::size(kRequiredItems);
  return kRequiredItems;
}

const ExcBookletFamily *ExcBookletFamilies(INT *count) {
  if (count) *count = (INT)std::size(kBookletFamilies);
  return kBookletFamilies;
}

const ExcWatermarkRow *ExcWatermarkRows(INT *count) {
  if (count) *count = (INT)std::size(kWatermarkRows);
  return kWatermarkRows;
}

const ExcOption *ExcOptionFindByName(ExcHandle *handle, LPCSTR name, ULONGLONG kind) {
  if (!name) return nullptr;
  const ExcOptionTable *table = ExcOptionGetTable();
  const INT rows = ExcOptionGetCount();
  for (INT r = 0; r < rows; r++) {
    const ExcOption *option = &table->rows[r];
    if (strcmp(option->name, name) != 0) continue;
    if (!(option->kind & kind)) return nullptr;
    if ((option->kind & EXC_KIND_PRINTER_OPTION) && option->entryCondition &&
        !(ContextOf(handle) && ExcConditionEvaluateCoded(ContextOf(handle), option->entryCondition)))
      return nullptr;
    return option;
  }
  return nullptr;
}

const ExcOption *ExcOptionFindFirstByItem(DWORD item, ULONGLONG kind, DriverContext *context) {
  (void)context;
  const ExcOptionTable *table = ExcOptionGetTable();
  const INT rows = ExcOptionGetCount();
  for (INT r = 0; r < rows; r++)
    if (table->rows[r].itemId == item && (table->rows[r].kind & kind)) return &table->rows[r];
  return nullptr;
}

DWORD ExcCompanionOwnerItem(DWORD item) {
  for (const CompanionOwner &pair : kCompanionOwners)
    if (pair.item == item) return pair.owner;
  return 0;
}

const ExcValue *ExcChoiceFindByText(DriverContext *context, const ExcOption *command, LPCSTR text) {
  const ExcValueList *list = ValuesOf(command);
  if (!list || !text) return nullptr;
  const INT rows = ExcValueListGetCount(list);
  const ExcValue *first = nullptr;
  for (INT r = 0; r < rows; r++) {
    const ExcValue *row = &list->rows[r];
    if (strcmp(row->text, text) != 0) continue;
    if (!first) first = row;
    if (ExcConditionEvaluate(context, row->condition)) return row;
  }
  return first;
}

INT ExcChoiceText(ExcHandle *handle, const ExcOption *command, DWORD value, INT room,
                  LPSTR destination, BOOL wantName, INT *rowIndex) {
  if (rowIndex) *rowIndex = -1;
  const ExcValueList *list = ValuesOf(command);
  if (!list || !CompanionsAgree(handle, command->companions)) return 0;
  const INT rows = ExcValueListGetCount(list);
  for (INT r = 0; r < rows; r++) {
    const ExcValue *row = &list->rows[r];
    if ((DWORD)row->value != value && !(row->flags & EXC_VALUE_OFF)) continue;
    if (!CompanionsAgree(handle, row->companions)) continue;
    LPCSTR text = wantName ? row->name : row->text;
    if (!text) return 0;
    if (rowIndex) *rowIndex = r;
    return CopySized(text, strlen(text), room, destination);
  }
  return 0;
}

const UiNode *ExcFindNode(DriverContext *context, DWORD item, DWORD linkSymbol) {
  const CompiledModel *model = ModelOfContext(context);
  if (!model || item == 0 || item > 0xFFFF) return nullptr;
  const UiNode *firstOfItem = nullptr;
  const UiNode *lastLinked = nullptr;
  for (const UiNode *node = ModelNodeAt(model, model->header.firstNode); node;
       node = ModelNodeAt(model, node->next)) {
    if (node->itemId != item) continue;
    if (!firstOfItem) firstOfItem = node;
    if ((DWORD)(WORD)node->link != linkSymbol) continue;
    if (ModelOptionCommandAt(model, node->commands)) return node;
    lastLinked = node;
  }
  return lastLinked ? lastLinked : firstOfItem;
}

INT ExcNodeTextToValue(DriverContext *context, const UiNode *node, ULONGLONG valueType,
                       LPCSTR text, DWORD *value) {
  if (value) *value = 0;
  if (!node || !text || !value || valueType != EXC_VALUE_TYPE_NUMBER) return -1;
  // The decimal number at the start of the text; leading zeros carry no digit.
  LPCSTR p = text;
  while (*p == '0') p++;
  ULONGLONG number = 0;
  int digits = 0;
  for (; *p >= '0' && *p <= '9'; p++) {
    if (++digits > kMaxDigits) return -1;
    number = number * 10 + (ULONGLONG)(*p - '0');
  }
  ULONGLONG toText, toValue;
  if (!NumberScale(context, node, &toText, &toValue)) return number == 0 ? 0 : -1;
  return Scale(number, toValue, toText, value) ? 0 : -1;
}

INT ExcNodeValueToText(DriverContext *context, const UiNode *node, DWORD value,
                       ULONGLONG valueType, INT room, LPSTR destination) {
  if (!node || !context) return 0;
  switch (valueType) {
    case EXC_VALUE_TYPE_NUMBER: {
      ULONGLONG toText, toValue;
      DWORD number = 0;
      if (value != 0 && (!NumberScale(context, node, &toText, &toValue) ||
                         !Scale(value, toText, toValue, &number)))
        return 0;
      char digits[16];
      const int length = snprintf(digits, sizeof digits, "%lu", (unsigned long)number);
      return CopySized(digits, (SIZE_T)length, room, destination);
    }
    case EXC_VALUE_TYPE_CHOICE: {
      LPCSTR text = OptionString(context, node, value);
      return text ? CopySized(text, strlen(text), room, destination) : 0;
    }
    case EXC_VALUE_TYPE_BOOLEAN: {
      LPCSTR text = BooleanString(context, node, value);
      return text ? CopySized(text, strlen(text), room, destination) : 0;
    }
    case EXC_VALUE_TYPE_QUOTED_TEXT: {
      SIZE_T length;
      LPSTR text = QuotedItemText(context, node->itemId, &length);
      const INT size = text ? CopySized(text, length, room, destination) : 0;
      MemFree(text);
      return size;
    }
    default:
      return 0;
  }
}

INT ExcAppendNodeValue(ExcText *buffer, DriverContext *context, const UiNode *node, DWORD value,
                       ULONGLONG valueType) {
  if (!buffer || !context) return -1;
  const INT size = ExcNodeValueToText(context, node, value, valueType, 0, nullptr);
  if (size <= 0) return 0;
  if (ExcTextReserve(buffer, (SIZE_T)size) != 0) return -1;
  if (ExcNodeValueToText(context, node, value, valueType, size, buffer->buffer + buffer->length) != size)
    return -1;
  buffer->length += size - 1;
  return 0;
}

INT ExcWriteChoiceCommand(ExcText *buffer, ExcHandle *handle, const ExcOption *command, DWORD value) {
  if (!buffer || !ContextOf(handle) || !command) return -1;
  char text[EXC_TOKEN_SIZE];
  const INT size = ExcChoiceText(handle, command, value, sizeof text, text, FALSE, nullptr);
  if (size <= 0 || size > (INT)sizeof text) return 0;
  return ExcWriteSetLine(buffer, command->name, text);
}

// A line without a value text is taken back, as a list command without a row is; a node without
// command text writes nothing.
INT ExcWriteNodeCommand(ExcText *buffer, ExcHandle *handle, const ExcOption *command, DWORD value) {
  DriverContext *context = ContextOf(handle);
  if (!buffer || !context || !command) return -1;
  const UiNode *node = ExcFindNode(context, (DWORD)command->itemId, command->linkSymbol);
  if (!node) return 0;
  LPCSTR first, second;
  if (!NodeCommandStrings(context, node, &first, &second)) return 0;
  const INT start = buffer->length;
  INT result = AppendBytes(buffer, first, strlen(first));
  const INT beforeValue = buffer->length;
  if (result == 0) result = ExcAppendNodeValue(buffer, context, node, value, command->valueType);
  if (result == 0 && buffer->length == beforeValue) {
    ExcTextTruncate(buffer, start);
    return 0;
  }
  if (result == 0) result = AppendBytes(buffer, second, strlen(second));
  if (result != 0) ExcTextTruncate(buffer, start);
  return result;
}

INT ExcWriteAllCommands(ExcText *buffer, ExcHandle *handle) {
  if (!buffer || !ContextOf(handle) || !handle->recorded || !handle->values) return -1;
  const ExcOptionTable *table = ExcOptionGetTable();
  bool written[64] = {};
  static_assert(std::size(written) >= 38, "a mark for every row of the command table");
  const INT start = buffer->length;
  INT result = 0;
  for (INT slot = 0; result == 0 && slot < handle->slotCount && slot < EXC_SLOT_COUNT; slot++) {
    if (!handle->recorded[slot]) continue;
    DWORD item = (DWORD)slot + 1;
    const ExcOption *command = ExcOptionFindFirstByItem(item, EXC_KIND_COMMAND, handle->context);
    if (!command) {
      item = ExcCompanionOwnerItem(item);
      command = item ? ExcOptionFindFirstByItem(item, EXC_KIND_COMMAND, handle->context) : nullptr;
      if (!command) continue;
    }
    const SIZE_T index = (SIZE_T)(command - table->rows);
    if (index >= std::size(written) || written[index]) continue;
    written[index] = true;
    const DWORD value = ExcHandleIsRecorded(handle, item) ? (DWORD)handle->values[item - 1] : 0;
    const bool choice = command->valueType == EXC_VALUE_TYPE_CHOICE ||
                        command->valueType == EXC_VALUE_TYPE_BOOLEAN;
    result = choice ? ExcWriteChoiceCommand(buffer, handle, command, value)
                    : ExcWriteNodeCommand(buffer, handle, command, value);
  }
  if (result == 0) result = ExcTextAppendByte(buffer, 0);
  if (result != 0) ExcTextTruncate(buffer, start);
  return result;
}

INT ExcWriteWatermarkCommands(ExcText *buffer, DriverContext *context, DWORD selector) {
  if (!buffer || !context) return -1;
  const INT start = buffer->length;
  const INT rows = (INT)std::size(kWatermarkRows);
  INT result = 0;
  for (INT r = 0; result == 0 && r < rows; r++) {
    const ExcWatermarkRow &row = kWatermarkRows[r];
    if (row.selector != selector && !(row.selector & 0xF0)) continue;
    DWORD value = 0;
    if (row.valueType == LITERAL) {
      result = ExcWriteSetLine(buffer, kWatermarkLiterals[row.item], kWatermarkLiterals[row.item + 1]);
    } else {
      const UiNode *node = ExcFindNode(context, (DWORD)row.item, 0);
      LPCSTR first, second;
      if (!node || !NodeCommandStrings(context, node, &first, &second)) continue;
      // The strings bracket a quoted value: their own quotes give way to the value's.
      SIZE_T firstLength = strlen(first);
      if (firstLength && first[firstLength - 1] == '"') firstLength--;
      if (*second == '"') second++;
      value = (DWORD)ItemGetUiValueById(context, (WORD)row.item, nullptr);
      const INT rowStart = buffer->length;
      result = AppendBytes(buffer, first, firstLength);
      const INT beforeValue = buffer->length;
      if (result == 0) result = ExcAppendNodeValue(buffer, context, node, value, row.valueType);
      if (result == 0 && buffer->length == beforeValue) {
        ExcTextTruncate(buffer, rowStart);
        continue;
      }
      if (result == 0) result = AppendBytes(buffer, second, strlen(second));
    }
    if (result == 0 && row.skipCount != 0 && !(row.item == (INT)EXC_ITEM_WM_PAGE && value != 0))
      r += row.skipCount;
  }
  if (result == 0 && buffer->length > start) result = ExcTextAppendByte(buffer, 0);
  if (result != 0) ExcTextTruncate(buffer, start);
  return result;
}

INT ExcFormatPrinterValue(DriverContext *context, const ExcOption *command, INT room,
                          LPSTR destination, INT *size) {
  if (size) *size = 0;
  if (!context || !command || !ExcConditionEvaluate(context, command->companions)) return 0;
  if (!destination) room = 0;
  const WORD item = (WORD)command->itemId;
  INT needed = 0;
  if (command->flags & EXC_OPTION_NODE_VALUE) {
    const UiNode *node = ExcFindNode(context, item, command->linkSymbol);
    needed = ExcNodeValueToText(context, node, (DWORD)ItemGetUiValueById(context, item, nullptr),
                                command->valueType, room, destination);
  } else {
    needed = ExcChoiceText(nullptr, command, (DWORD)ItemGetValueById(context, item, nullptr), room,
                           destination, FALSE, nullptr);
  }
  if (size) *size = needed;
  return needed > room ? 1 : 0;
}

DWORD ExcBookletBindingValue(ExcHandle *handle, DWORD binding) {
  if (!ExcHandleIsRecorded(handle, EXC_ITEM_BOOKLET)) return binding;
  const DWORD booklet = (DWORD)handle->values[EXC_ITEM_BOOKLET - 1];
  for (const ExcBookletFamily &family : kBookletFamilies) {
    if (family.booklet != booklet) continue;
    DWORD position;
    FamilyOfBinding(binding, &position);
    return family.firstBinding + position;
  }
  return binding;
}

void ExcBookletFromBinding(ExcHandle *handle) {
  if (!ExcHandleIsRecorded(handle, EXC_ITEM_DUPLEX_TYPE) ||
      !ExcHandleIsRecorded(handle, EXC_ITEM_BOOKLET))
    return;
  DWORD position;
  const ExcBookletFamily *family =
      FamilyOfBinding((DWORD)handle->values[EXC_ITEM_DUPLEX_TYPE - 1], &position);
  if (family) handle->values[EXC_ITEM_BOOKLET - 1] = (INT)family->booklet;
}
