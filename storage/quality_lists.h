// Quality settings: the list in the printer's section of the user settings file ("QualityCount",
// QualityList<n> with the path of the entry's settings file, QualityList<n>Name with its display
// name), loading and storing one entry, and the maker's default of an entry (the file of the
// same base name with the extension zsq in the data directory).
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

static constexpr WCHAR QUALITY_KEY_COUNT[] = W("QualityCount");
// Characters of a list key ("QualityList<n>Name").
constexpr DWORD QUALITY_KEY_CHARS = 32;
// Kinds of QualityFormatKeyName.
enum QualityKeyKind : DWORD { QUALITY_KEY_PATH = 0, QUALITY_KEY_NAME = 1 };

// Entries the quality list holds at most: a larger "QualityCount" reads as this, and an append
// to a full list is refused.
constexpr LONG QUALITY_LIST_MAX = 256;
// "QualityCount" of the user file, 0 .. QUALITY_LIST_MAX (a larger or negative count is cut to
// that range).
LONG QualityGetCount(DriverContext *context);
// QualityList<n> into `buffer` (QUALITY_KEY_CHARS characters); with kind 1 followed by "Name".
LPWSTR QualityFormatKey(LPWSTR buffer, LONG n);
LPWSTR QualityFormatKeyName(LPWSTR buffer, LONG n, DWORD kind);
// Whether a path read from the list may be used (DataPathIsTrusted): the list sits in a file
// every user may write.
BOOL QualityPathIsAllowed(DriverContext *context, LPCWSTR path);

// Loads the entry's settings file (the quality items) and its name into item 927. FALSE when
// the file was not loaded (no entry, a path that is not allowed, a rejected file).
// QualityLoadByIndex (core/items/storage_services.h) is the same by index.
BOOL QualityLoadByKey(DriverContext *context, LPCWSTR key);
// The entry's name (the key followed by "Name") into item 927 wdmUserSetName.
void QualityLoadNameByKey(DriverContext *context, LPCWSTR key);
// Saves the quality items into the entry's file and item 927 as its name (the service
// library's form saves the items only). FALSE when the file was not written.
BOOL QualitySaveByIndex(DriverContext *context, LONG n);
BOOL QualitySaveByKey(DriverContext *context, LPCWSTR key);
BOOL QualitySaveItemsByIndex(DriverContext *context, LONG n);
BOOL QualitySaveItemsByKey(DriverContext *context, LPCWSTR key);
// Loads the language section of the entry's default file (quality items), then the entry's
// name into item 927.
BOOL QualityLoadDefaultsByIndex(DriverContext *context, LONG n);
BOOL QualityLoadDefaultsByKey(DriverContext *context, LPCWSTR key);
// Item 927 from "qualityname" of the language section of the entry's default file.
BOOL QualityLoadDefaultNameByIndex(DriverContext *context, LONG n);
BOOL QualityLoadDefaultNameByKey(DriverContext *context, LPCWSTR key);
// Appends an entry (path and name) and raises the count by one.
BOOL QualityAppend(DriverContext *context, LPCWSTR path, LPCWSTR name);
// Writes "QualityCount" = 0; the entries' keys stay until later appends overwrite them.
BOOL QualityResetCount(DriverContext *context);
