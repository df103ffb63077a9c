// The settings file as 8-bit text: a whole file read once into a buffer and its keys looked up
// in memory with a moving cursor, and a section composed in memory and written back in one
// piece. Text is in the system ANSI code page.
//
// A section's text starts at the line after its header line and ends before the next line that
// begins with '[' or at the end of the text. Lines are written with CR LF; a read accepts LF
// with or without CR, and a value ends at the first CR, LF or zero byte.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Bytes of a composed section's buffer, which the caller zero-fills. A section whose text
// would not fit below this (one byte stays zero) is refused: the append that would pass the end
// fails, the cursor becomes INI_BUF_OVERFLOW, and every later append and the write of the
// section fail too.
constexpr DWORD INI_BUF_WRITE_BYTES = 32768;
constexpr DWORD INI_BUF_OVERFLOW = 0xffffffff;
// Bytes of the largest settings file read: its sections are bounded by INI_BUF_WRITE_BYTES,
// and a file past this total is refused whole (ERROR_FILE_TOO_LARGE), none of it read.
constexpr DWORD INI_BUF_FILE_MAX_BYTES = 16u << 20;
// Characters of the 8-bit copy of a section or key name.
constexpr DWORD INI_BUF_NAME_BYTES = 522;

// The whole file and a terminating zero, freed with IniBufFree; null when the path is not
// drive-qualified, the file cannot be read or it is larger than INI_BUF_FILE_MAX_BYTES. A
// missing file is created empty.
LPSTR IniBufLoadFile(LPCWSTR path);
LPSTR IniBufReadFile(LPCWSTR path);
BOOL IniBufFree(LPSTR buffer);

// Holds the settings file `path` for the calling thread while the object lives: that thread's
// reads of the file (IniBufReadFile) after the first take the first one's text instead of
// reading the file again, until a rewrite of the file through this unit. For a walk over many
// sections of one file that writes none of them. One file and one thread at a time: a hold of
// another file, or by another thread, while one is held, holds nothing.
class IniBufFileHold {
 public:
  explicit IniBufFileHold(LPCWSTR path);
  ~IniBufFileHold();
  IniBufFileHold(const IniBufFileHold &) = delete;
  IniBufFileHold &operator=(const IniBufFileHold &) = delete;

 private:
  BOOL held_ = FALSE;
};

// The text of the first section whose header names `section` (letter case ignored; text after
// the ']' ignored), or null.
LPCSTR IniBufFindSection(LPCWSTR section, LPCSTR buffer);
// Whether the text at *position starts with `name` (letter case ignored) followed by ']' or,
// for a key, by '='; *position advances past the matched characters either way.
BOOL IniBufMatchSectionName(LPCSTR name, LPCSTR *position);
BOOL IniBufMatchKey(LPCSTR key, LPCSTR *position);

// The value of `key` in the section text into `destination` (`capacity` characters, at most
// capacity - 1 of them, terminated); the default when the section, the cursor or the key is
// missing. The search starts at `section` + *cursor and wraps once to the section's start, so
// keys read in the order they were written scan the section once. A found key moves the cursor
// to the line after it; a key not found leaves the cursor, except that a search begun at the
// section's end sets it to 0. Returns the characters delivered.
DWORD IniBufGetString(LPCWSTR key, LPCWSTR def, LPWSTR destination, DWORD capacity, LPCSTR section, DWORD *cursor);
// The leading integer of the key's value (at most 10 characters read); `def` when the value is
// empty or missing.
INT IniBufGetInt(LPCWSTR key, INT def, LPCSTR section, DWORD *cursor);
// Copies the rest of the line at `source` into `destination` (at most capacity - 1 bytes,
// terminated); returns the bytes copied.
DWORD IniBufCopyValue(LPSTR destination, LPCSTR source, DWORD capacity);
// The start of the line after the one at `position` (its terminating zero at the end).
LPCSTR IniBufNextLine(LPCSTR position);

// Appends "[section]" CR LF, or "key=value" CR LF, to the composed section at *cursor and
// advances the cursor. An empty name or key appends nothing. CR, LF and zero cannot enter the
// text: they are left out of names and values. FALSE (nothing appended) when the text would not
// fit, or after an earlier append did not.
BOOL IniBufPutSection(DWORD *cursor, LPCWSTR section, LPSTR buffer);
BOOL IniBufPutKey(DWORD *cursor, LPCWSTR key, LPCWSTR value, LPSTR buffer);

// Writes the composed section (`length` bytes) at the start of the file at `path`, in place of
// the first old section of that name; all other text keeps its order. The file is replaced as a
// whole: the new text goes to a file beside it, which takes the old file's attributes and
// access list and then replaces it, so a failure at any step leaves the old file as it was. A
// failure records the platform's error code as the context's settings-file status.
BOOL IniBufWriteSection(DriverContext *context, LPCWSTR path, LPCWSTR section, LPCSTR buffer, DWORD length);
// Writes composed "key=value" lines (`length` bytes, no header) into section `section` of the
// file at `path` in one replacement, as one profile write per key would: a key the section
// holds gets the new value in its first line, the others are appended; every other line stays.
// The section moves to the front of the file, as with IniBufWriteSection, and the same errors
// apply.
BOOL IniBufMergeSection(DriverContext *context, LPCWSTR path, LPCWSTR section, LPCSTR keys, DWORD length);

// The header line of the section `name` (8-bit, letter case ignored) in the first `length`
// bytes of `text`, or null. With `sectionLength`, the bytes from the header line's start up to
// the next line beginning with '[' or the end of the text.
LPCSTR IniTextFindSection(LPCSTR name, LPCSTR text, DWORD length, DWORD *sectionLength);
