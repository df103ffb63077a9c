// Routines the handlers of status identifiers 38-58 and 257-269 share: capability answers, item
// texts and numeric ranges.
#include <cstring>
#include <vector>

#include "core/catalogue/item_lookup.h"
#include "core/catalogue/item_types.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/strconv.h"
#include "core/model/model_nodes.h"
#include "exclude/api/caps_getters.h"
#include "exclude/api/caps_lists.h"
#include "exclude/api/status_ids_objects.h"
#include "rules/item_validate.h"

namespace {

// Longest text item this group reads (wdmWmImage holds 521 bytes).
constexpr size_t kTextItemBytes = 1024;

// The field of an 8-bit text item and its size; null for an item without one.
const BYTE *TextField(DriverContext *context, WORD item, DWORD *size) {
  // Starts as null so that an item for which no row is filled in can be recognised below.
  ItemRow *row = nullptr;
  ULONGLONG address = ItemGetValueById(context, item, &row);
  if (!row || !address) return nullptr;
  DWORD kind = ItemTypeGetKind(row->type);
  // The value of an item of another kind need not be an address, so it is turned away before the
  // cast to a pointer.
  if (kind != ITEM_KIND_TEXT8 && kind != ITEM_KIND_TEXT8_TABLE) return nullptr;
  *size = ItemTypeGetSize(row->type);
  return (const BYTE *)(ULONG_PTR)address;
}

}  // namespace

LONG StatusCapsAnswer(DriverContext *context, DWORD capsId) {
  CapsGetHandler getter = CapsGetterFor(capsId);
  // A capability without a getter gives the same 0 as a getter that answers 0; callers cannot tell
  // the two apart.
  return getter ? getter(context, capsId, nullptr) : 0;
}

BOOL StatusCapsOffered(DriverContext *context, DWORD capsId) {
  LONG answer = StatusCapsAnswer(context, capsId);
  return answer != -1 && answer != 0;
}

BOOL StatusCapsListHolds(DriverContext *context, DWORD capsId, DWORD value) {
  CapsGetHandler getter = CapsGetterFor(capsId);
  if (!getter) return FALSE;
  LONG count = getter(context, capsId, nullptr);
  // Covers -1 as well as an empty list, and keeps a negative count out of the vector's size.
  if (count <= 0) return FALSE;
  std::vector<DWORD> values((size_t)count);
  // The getter is not told the size of the buffer. This object holds the count and has to stay
  // alive during the filling call that follows.
  CapsFillLimit limit(count);
  LONG got = getter(context, capsId, values.data());
  // Both bounds are needed: if the count was 4 and the second answer is 6, only the 4 entries that
  // exist are read, and an answer of -1 reads none.
  for (LONG i = 0; i < got && i < count; i++)
    if (values[(size_t)i] == value) return TRUE;
  return FALSE;
}

BOOL StatusItemAccepts(DriverContext *context, WORD item, DWORD value) {
  return ItemCanSet(item, value, context) == SETTER_HANDLED;
}

DWORD StatusItem(DriverContext *context, WORD item) { return (DWORD)ItemGetValueById(context, item, nullptr); }

void StatusItemTextGet(DriverContext *context, WORD item, LPSTR out, size_t outSize) {
  // Without room for even a terminator nothing is written; further down, outSize - 1 would wrap
  // round to a huge number for 0.
  if (!outSize) return;
  memset(out, 0, outSize);
  DWORD size = 0;
  const BYTE *bytes = TextField(context, item, &size);
  if (!bytes) return;
  size_t n = strnlen((const char *)bytes, size);
  // The terminator comes from the memset above. With outSize 10, a text of 12 bytes is cut to 9;
  // the cut counts bytes, not characters.
  memcpy(out, bytes, n < outSize - 1 ? n : outSize - 1);
}

void StatusItemTextPut(DriverContext *context, WORD item, StatusData *data, size_t offset, size_t field) {
  char text[kTextItemBytes + 1];
  StatusItemTextGet(context, item, text, sizeof text);
  StatusTextPut(data, offset, field, text);
}

BOOL StatusItemTextSet(DriverContext *context, WORD item, LPCSTR text) {
  ItemRow *row = ItemFindById(context, item);
  if (!row) return FALSE;
  WCHAR wide[kTextItemBytes + 1];
  StrAnsiToWide(wide, text, (INT)(kTextItemBytes + 1));
  // ItemSetText answers a pointer, and null is reported as FALSE.
  return ItemSetText(context, row, wide) != nullptr;
}

BOOL StatusItemTextEquals(DriverContext *context, WORD item, LPCSTR text) {
  DWORD size = 0;
  const BYTE *bytes = TextField(context, item, &size);
  if (!bytes) return FALSE;
  size_t length = strlen(text);
  // A text longer than the field cannot be equal, and this test keeps memcmp inside the field.
  if (length > size) return FALSE;
  if (memcmp(bytes, text, length) != 0) return FALSE;
  // Rules out a mere prefix. In an 8-byte field a text of 5 needs a zero at index 5, while a text
  // of 8 fills the field and needs no terminator.
  return length == size || bytes[length] == 0;
}

BOOL StatusItemRange(DriverContext *context, WORD item, LONG *minimum, LONG *maximum) {
  const CompiledModel *model = ModelOfContext(context);
  const UiNode *node = model ? ModelGetNode(item, context) : nullptr;
  NumericRange range;
  // The range is read only when a node was found, and on FALSE the caller's minimum and maximum
  // keep their old values.
  if (!node || !ModelReadNumericRange(model, node, &range)) return FALSE;
  *minimum = range.minimum;
  *maximum = range.maximum;
  return TRUE;
}
