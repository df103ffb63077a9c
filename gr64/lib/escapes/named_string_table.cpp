// The named strings of a Pdev: escape 122's receiver and the lookups of the command templates.
#include "gr64/lib/escapes/named_string_table.h"

#include <cstddef>
#include <cstring>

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
  if (!valueId) return FALSE;
  const NamedStringRecord *rows = table ? table->rows : kNamedStringRows;
  for (int r = 0; r < NAMED_STRING_TABLE_ROWS && rows[r].key; r++) {
    if (rows[r].key != valueId) continue;
    if (stringId) *stringId = rows[r].stringId;
    return TRUE;
  }
  return FALSE;
}
