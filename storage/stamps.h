// User watermarks (stamps): the count "StampCount" of the language section and one section
// Stamp<n><lang> per watermark holding the watermark items, in the user settings file, in the
// factory settings file or in a given file.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Keys of the language section.
static constexpr WCHAR STAMP_KEY_COUNT[] = W("StampCount");
// The index of a watermark kept beside the list without counting in it.
constexpr LONG STAMP_INDEX_SPARE = 256;
// Watermarks a list may count (0-255; item 118 holds the index).
constexpr LONG STAMP_LIST_MAX = 256;

// "StampCount" of the user file, 0-256 (a larger or negative count is cut to that range).
LONG StampGetCount(DriverContext *context);
BOOL StampSetCount(DriverContext *context, LONG count);
// Stamp<n><lang> into `buffer` (LIST_SECTION_CHARS characters); empty for a negative n.
LPWSTR StampFormatSection(LPWSTR buffer, LONG n, DriverContext *context);

// Loads watermark n of the user file and sets item 118 to n. FALSE when the file could not be
// read; keys the section lacks (or a section never stored) leave their items as they are.
BOOL StampLoadByIndex(DriverContext *context, LONG n);
BOOL StampLoadBySection(DriverContext *context, LPCWSTR section);
// Stores the watermark items as watermark n (0-255, or 256 beside the list): a watermark at or
// beyond the count first raises the count to n + 1. FALSE for another n or a failed write.
BOOL StampSaveByIndex(DriverContext *context, LONG n);
BOOL StampSaveBySection(DriverContext *context, LPCWSTR section);
// Deletes watermark n: the later ones move down by one and the count drops by one; the current
// settings stay as they were. FALSE when n is not in the list.
BOOL StampDeleteByIndex(DriverContext *context, LONG n);
// Reloads the watermark item 118 names when the watermark is on (item 60) and item 117 holds
// one of its allowed kinds.
void StampReloadCurrent(DriverContext *context);

// The same on the factory settings file.
LONG StampGetFactoryCount(DriverContext *context);
BOOL StampLoadFactoryByIndex(DriverContext *context, LONG n);
BOOL StampLoadFactoryBySection(DriverContext *context, LPCWSTR section);
// The same on the file `path` with the language code `lang`.
LONG StampGetCountOf(LPCWSTR path, LPCWSTR lang, DriverContext *context);
BOOL StampLoadFromFileByIndex(LPCWSTR path, LPCWSTR lang, LONG n, DriverContext *context);
BOOL StampLoadFromFileBySection(LPCWSTR path, LPCWSTR section, DriverContext *context);
