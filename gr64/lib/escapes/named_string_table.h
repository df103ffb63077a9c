// The graphics library's table of named strings, one per Pdev: the rows of the interface
// library's table, whose texts escape 122 overwrites, and the command templates' view of it.
// Kept per Pdev rather than per process, so that two documents of one process never write and
// read one table at the same time.
#pragma once
#include <windows.h>

#include "ui64/ui/named_strings.h"

struct NamedStringTable {
  NamedStringRecord rows[NAMED_STRING_TABLE_ROWS];
};

// The rows {731, 15000}, {733, 15001}, {735, 15002} with empty texts and the zero row.
void NamedStringTableInit(NamedStringTable *table);
// Escape 122: copies the text of each input row into the table's row at the same position,
// while the table's row has a key, at most 260 characters and a terminator; only the whole
// rows that `size` bytes hold are read (the input may sit at any address). The table's value
// and string ids stay; the input's are not compared.
void NamedStringsReceive(NamedStringTable *table, const void *input, ULONG size);
// TRUE with the row's string id when a keyed row of the table has the option value id; a null
// table stands for the rows before any escape 122 (the ids are the same). The command templates
// list options by it and print the string of that id from the graphics library's own language
// library, never the received text.
BOOL NamedStringTableFindId(const NamedStringTable *table, WORD valueId, WORD *stringId);
