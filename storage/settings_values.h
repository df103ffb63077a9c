// The text form of one item's value in a settings file, read and written either through the
// 8-bit text buffer (with its cursor) or through the ini functions.
//
//   signed 8/16/32-bit kinds    decimal with sign       read: leading integer, narrowed to the kind
//   unsigned 8/16/32-bit kinds  decimal                 read: leading integer, low bits of the kind
//   one-bit kinds               0 or 1                  read: leading integer narrowed by the width
//   text kinds                  the item's text         read: at most width - 1 characters
//
// A leading integer is read as the C library reads one (blanks, a sign, decimal digits up to the
// first other character; none gives 0) from at most 15 characters, and its low 32 bits are
// kept, so every unsigned 32-bit value reads back as written.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Characters a number is read from.
constexpr DWORD SET_FILE_NUMBER_CHARS = 15;

// The value text of the row's item into `text` of `chars` characters (at least 16, and at
// least the text item's width + 1); FALSE for a kind without a text form.
BOOL SetFileFormatItem(const DriverContext *context, const ItemRow *row, LPWSTR text, DWORD chars);
// The leading integer of `text` (at most SET_FILE_NUMBER_CHARS characters), its low 32 bits.
DWORD SetFileParseNumber(LPCWSTR text);

// Reads the row's key from the section text at the cursor or, without a cursor, from the file
// at `path` through the ini functions, and applies it. The row without a section uses the
// printer's name for the call. TRUE when a value was applied, and without doing anything when
// the path is not drive-qualified or the row has no key. An empty value is not applied, except
// to the items with the absent-key test, where an empty value clears the text and only an absent
// key leaves it.
BOOL SetFileReadItem(DriverContext *context, ItemRow *row, LPCWSTR path, LPCSTR section, DWORD *cursor);
// As SetFileReadItem without a cursor, the key answered from the file's snapshot when it can be
// (null: through the ini functions).
BOOL SetFileReadItemFrom(DriverContext *context, ItemRow *row, LPCWSTR path, struct IniSnapshot *snapshot);
// Writes the row's key into the composed section at the cursor or, without a buffer, into the
// file through the ini functions. CR and LF are left out of the value. TRUE when written, and
// without doing anything for the same paths and rows as the read.
BOOL SetFileWriteItem(HANDLE printer, DriverContext *context, ItemRow *row, LPCWSTR path, LPSTR buffer, DWORD *cursor);
// As SetFileWriteItem into the file, but only when the file does not already answer the key with
// the text the write would store: an unchanged key costs a read of the file, not a rewrite.
BOOL SetFileSaveItemIfChanged(HANDLE printer, DriverContext *context, ItemRow *row, LPCWSTR path);
