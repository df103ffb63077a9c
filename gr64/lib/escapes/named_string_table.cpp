// The named strings of a Pdev: escape 122's receiver and the lookups of the command templates.
#include "gr64/lib/escapes/named_string_table.h"

#include <cstddef>
#include <cstring>

#include "ui64/ui/resources.h"

namespace {

BOOL FindId(const void *owner, WORD valueId, WORD *stringId) {
  return NamedStringTableFindId(static_cast<const NamedStringTable *>(owner), valueId, stringId);
}

// The string from the context's language library; the received texts are never printed.
int LoadOwnString(const void *, DriverContext *context, WORD id, LPWSTR buffer, int chars) {
  if (!buffer || chars <= 0) return 0;
  ResLoadString(context, (INT)id, buffer, chars, FALSE);
  int n = 0;
  while (n < chars && buffer[n]) n++;
  return n;
}

}  // namespace

void NamedStringTableInit(NamedStringTable *table) {
  if (table) memcpy(table->rows, kNamedStringRows, sizeof table->rows);
}

void NamedStringsReceive(NamedStringTable *table, const void *input, ULONG size) {
  if (!table || !input) return;
  const BYTE *bytes = static_cast<const BYTE *>(input);
  ULONG rows = size / sizeof(NamedStringRecord);
  for (ULONG r = 0; r < NAMED_STRING_TABLE_ROWS && r < rows && table->rows[r].key; r++) {
    const BYTE *text = bytes + r * sizeof(NamedStringRecord) + offsetof(NamedStringRecord, text);
    BYTE *to = reinterpret_cast<BYTE *>(&table->rows[r]) + offsetof(NamedStringRecord, text);
    constexpr size_t kKept = (NAMED_STRING_TEXT_CHARS - 1) * sizeof(WCHAR);
    memcpy(to, text, kKept);
    memset(to + kKept, 0, sizeof(WCHAR));
  }
}

BOOL NamedStringTableFindId(const NamedStringTable *table, WORD valueId, WORD *stringId) {
  if (!table || !valueId) return FALSE;
  for (int r = 0; r < NAMED_STRING_TABLE_ROWS && table->rows[r].key; r++) {
    if (table->rows[r].key != valueId) continue;
    if (stringId) *stringId = table->rows[r].stringId;
    return TRUE;
  }
  return FALSE;
}

void NamedStringsBindCommands(const NamedStringTable *table, CmdPdev *link) {
  if (!link) return;
  link->owner = table;
  link->namedStringId = table ? FindId : nullptr;
  link->loadString = LoadOwnString;
}
