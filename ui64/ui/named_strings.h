// The table of named strings that the interface library sends the graphics library at the start
// of every document with printer escape 122: a few texts in the user's language (the
// page-number forms of the header and footer), one row per option value id.
#pragma once
#include <windows.h>

// Escape number of the named-string table.
constexpr int ESCAPE_NAMED_STRINGS = 122;
// Characters of a row's text, the terminator included (at most 260 characters of text).
constexpr int NAMED_STRING_TEXT_CHARS = 261;
// Rows with a key, and the rows of the wire format with the zero row that ends it.
constexpr int NAMED_STRING_ROWS = 3;
constexpr int NAMED_STRING_TABLE_ROWS = NAMED_STRING_ROWS + 1;

// One row, 526 bytes, little-endian, packed: the option's model value id (0 ends the table), the
// string id in the language library and the text.
#pragma pack(push, 1)
typedef struct NamedStringRecord {
  WORD key;
  WORD stringId;
  WCHAR text[NAMED_STRING_TEXT_CHARS];
} NamedStringRecord;
#pragma pack(pop)
static_assert(sizeof(NamedStringRecord) == 526, "named-string row");
// The bytes escape 122 carries: three rows and the zero row.
constexpr int NAMED_STRING_TABLE_BYTES = NAMED_STRING_TABLE_ROWS * (int)sizeof(NamedStringRecord);
static_assert(NAMED_STRING_TABLE_BYTES == 2104, "escape 122 size");

// The rows both libraries hold, with empty texts, ended by the zero row: the page-number forms
// 731, 733 and 735 of item 111 with string ids 15000-15002.
extern const NamedStringRecord kNamedStringRows[NAMED_STRING_TABLE_ROWS];

// The library of the named strings: on a call with *library null, loads as a data file the
// driver directory of the printer + the printer data "HelpFileName" with the part after its last
// dot replaced by "dll" (a name without a dot gives just "dll"), and keeps it in *library. A
// name that is not a plain file name, or a library that does not load, gives null.
HMODULE NamedStringLibraryLoad(HANDLE printer, HMODULE *library);
// Empties `text` (`capacity` characters) and, when the library loads, reads string `stringId`
// into it: at most 260 characters and a terminator.
void NamedStringLoad(HANDLE printer, HMODULE *library, WORD stringId, LPWSTR text, int capacity);
// A copy of the rows in `table` (NAMED_STRING_TABLE_ROWS rows) with every keyed row's text
// loaded; the library is released before returning. Missing texts are sent empty.
void NamedStringsFill(HANDLE printer, NamedStringRecord *table);
// Sends the graphics library of device context `dc` the table filled for `printer` with escape
// ESCAPE_NAMED_STRINGS (NAMED_STRING_TABLE_BYTES in, no output). The escape's result is not
// examined: a library that does not take the table prints without the texts.
void NamedStringsSend(HANDLE printer, HDC dc);
