// What the handlers of the print-method, watermark and finishing identifiers share.
#include "exclude/api/status_ids_job_shared.h"

#include <cstring>
#include <new>

#include "core/catalogue/item_lookup.h"
#include "core/catalogue/item_types.h"
#include "core/catalogue/context_template.h"
#include "core/context/driver_paths.h"
#include "core/items/item_values.h"
#include "rules/item_validate.h"
#include "exclude/api/api_handles.h"
#include "exclude/api/caps_getters.h"
#include "exclude/api/caps_lists.h"
#include "storage/printer_level_items.h"
#include "storage/settings_values.h"

// Gives the job handlers one way to reach the items of a context and the capability getters of its
// model. Capabilities are asked without a buffer for a number or a count, and lists are then asked
// a second time to be filled. For text items the value is the address of a field, so the row's
// type is tested before that value is used as a pointer. Setting an item and saving it are
// separate steps: only StatusJobSaveItem passes the row on to the user settings file.
static bool IsText8(DWORD type) {
  DWORD kind = ItemTypeGetKind(type);
  return kind == ITEM_KIND_TEXT8 || kind == ITEM_KIND_TEXT8_TABLE;
}

// A context without an API block has nowhere to keep the code, and the call then does nothing.
void StatusJobSetError(DriverContext *context, DWORD code) {
  if (ApiBlock *block = ApiGetBlockOfContext(context)) block->lastError = code;
}

LONG StatusJobCaps(DriverContext *context, DWORD id) {
  CapsGetHandler getter = CapsGetterFor(id);
  return getter ? getter(context, id, nullptr) : 0;
}

BOOL StatusJobCapsOffered(DriverContext *context, DWORD id) {
  LONG answer = StatusJobCaps(context, id);
  // Only -1 and 0 mean not offered; another negative answer would pass here, though
  // StatusJobCapsList treats it as an empty list.
  return answer != -1 && answer != 0;
}

BOOL StatusJobCapsList(DriverContext *context, DWORD id, std::vector<DWORD> *values) {
  values->clear();
  CapsGetHandler getter = CapsGetterFor(id);
  LONG count = getter ? getter(context, id, nullptr) : 0;
  // An empty list is a success, as FALSE is kept for lack of memory. Leaving here also stops -1
  // from becoming a huge size_t in the resize.
  if (count <= 0) return TRUE;
  try {
    values->resize((size_t)count);
  } catch (const std::bad_alloc &) {
    return FALSE;
  }
  // The filling call writes no more than the count just answered.
  CapsFillLimit limit(count);
  LONG filled = getter(context, id, values->data());
  // Cuts the list to what was really filled: with a count of 5, an answer of 3 keeps three
  // entries, while -1 or 6 leaves none.
  values->resize(filled > 0 && filled <= count ? (size_t)filled : 0);
  return TRUE;
}

BOOL StatusJobListHas(const std::vector<DWORD> &values, DWORD value) {
  for (DWORD v : values)
    if (v == value) return TRUE;
  return FALSE;
}

DWORD StatusJobItem(DriverContext *context, WORD item) { return (DWORD)ItemGetValueById(context, item, nullptr); }

void StatusJobSetItem(DriverContext *context, WORD item, DWORD value) { ItemSetValueById(context, item, value); }

BOOL StatusJobCanSet(DriverContext *context, WORD item, DWORD value) { return ItemCanSet(item, value, context) == 1; }

size_t StatusJobItemText(DriverContext *context, WORD item, LPSTR out, size_t outSize) {
  if (!out || !outSize) return 0;
  out[0] = 0;
  ItemRow *row = nullptr;
  const char *field = (const char *)(ULONG_PTR)ItemGetValueById(context, item, &row);
  if (!row || !field || !IsText8(row->type)) return 0;
  // The field's size bounds the search, since a text may fill the field without a terminator.
  size_t available = strnlen(field, ItemTypeGetSize(row->type)), length = 0;
  // Whole characters only: a double-byte character that would not fit is left out.
  while (length < available) {
    size_t step = IsDBCSLeadByte((BYTE)field[length]) && length + 1 < available ? 2 : 1;
    // One byte stays free for the terminator. With outSize 4 and two double-byte characters, the
    // second would need length 4 against a limit of 3, so only the first is copied.
    if (length + step > outSize - 1) break;
    length += step;
  }
  memcpy(out, field, length);
  out[length] = 0;
  return length;
}

BOOL StatusJobSetItemText(DriverContext *context, WORD item, LPCSTR text) {
  ItemRow *row = ItemFindById(context, item);
  if (!row || !IsText8(row->type) || !text) return FALSE;
  size_t size = ItemTypeGetSize(row->type);
  size_t length = strnlen(text, size);
  // strnlen answers the full size when it meets no terminator, so in an 8-byte field 7 bytes fit
  // and 8 are refused.
  if (length >= size) return FALSE;
  std::vector<char> field(size, 0);
  memcpy(field.data(), text, length);
  ItemSetValue(context, row, (ULONGLONG)(ULONG_PTR)field.data());
  return TRUE;
}

BOOL StatusJobSaveItem(DriverContext *context, WORD item) {
  ItemRow *row = ItemFindById(context, item);
  if (!row) return FALSE;
  return DevSettingsSaveItem(context->printer, context, row, PathGetUserSettingsFile(context));
}

void StatusJobWipe(void *buffer, size_t bytes) {
  // Writes through a volatile pointer must be carried out, even when the buffer is not read again
  // afterwards.
  volatile BYTE *p = static_cast<volatile BYTE *>(buffer);
  while (bytes--) *p++ = 0;
}
