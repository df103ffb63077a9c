// The ten free paper sizes of the user settings file: one section FreeSize<n><lang> per size
// holding the free-size items 915-919, the same sections in the factory settings file, and the
// walks that fill the work area's slots from the list and write them back. The slots, the
// per-slot items and the paper-id table are the core's (core/devmode/free_size_slots.h).
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"
#include "core/devmode/free_size_slots.h"

// Keys of the language section.
static constexpr WCHAR FREE_SIZE_KEY_COUNT[] = W("FreeSizeCount");

// 10, whatever a file says.
LONG FreeSizeGetCount(DriverContext *context);
// FreeSize<n><lang> into `buffer` (LIST_SECTION_CHARS characters); empty for a negative n.
LPWSTR FreeSizeFormatSection(LPWSTR buffer, LONG n, DriverContext *context);

// Clears items 915-919, loads the section of the user settings file into them and stores them
// into the per-slot items of the size the section names (FreeSizeLoadByIndex is declared with
// the slots). FALSE when the file could not be read; a missing section reads as an empty size.
BOOL FreeSizeLoadBySection(DriverContext *context, LPCWSTR section);
// Clears items 920-924 and loads the section into them.
BOOL FreeSizeLoadSourceByIndex(DriverContext *context, LONG n);
BOOL FreeSizeLoadSourceBySection(DriverContext *context, LPCWSTR section);
// Saves items 915-919 into the section, then into the per-slot items of its size.
BOOL FreeSizeSaveByIndex(DriverContext *context, LONG n);
BOOL FreeSizeSaveBySection(DriverContext *context, LPCWSTR section);
// Items 916-919 into the per-slot items of the size whose section name equals `section`
// exactly; nothing when none does.
void FreeSizeStoreItemsBySection(DriverContext *context, LPCWSTR section);

// Writes the ten slots back to the user's list; the current settings stay as they were.
void FreeSizeSaveAll(DriverContext *context);
// The ten slots from the factory: names from the resources (string 109 + n), sizes from the
// factory settings file (9921 x 14031, tray 4, portrait for missing keys).
void FreeSizeLoadFactoryDefaults(DriverContext *context);
// "FreeSizeCount" of the factory file's language section when it is 10, else 0.
LONG FreeSizeGetFactoryCount(DriverContext *context);
// Writes "FreeSizeCount" of the user file's language section.
BOOL FreeSizeSetCount(DriverContext *context, LONG count);
// Clears items 915-917 and loads the factory file's section of size n into items 915-919.
BOOL FreeSizeLoadFactoryByIndex(DriverContext *context, LONG n);
BOOL FreeSizeLoadFactoryBySection(DriverContext *context, LPCWSTR section);

// "FreeSizeCount" of `language` of `file`, 0 .. FREE_SIZE_LIST_COUNT (0 when missing or
// negative, the list's size when larger).
LONG FreeSizeGetCountOf(LPCWSTR file, LPCWSTR language);
// Clears items 915-919 and loads section FreeSize<n><language> / `section` of `file` into them;
// TRUE only when the file held every key of the size. The user's list is not touched.
BOOL FreeSizeLoadFromFileByIndex(LPCWSTR file, LPCWSTR language, LONG n, DriverContext *context);
BOOL FreeSizeLoadFromFileBySection(LPCWSTR file, LPCWSTR section, DriverContext *context);
