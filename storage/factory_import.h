// Import of the factory settings file's data into a settings file at installation: the free-size
// and watermark lists with the language keys, the settings version, the free sizes of the batch
// settings file the factory file names, and (where the build asks for it) colour-matching
// entries.
//
// Values are copied as whole lines: one that fills the copy buffer is skipped, never cut.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Characters of one copied value (with the terminator).
constexpr DWORD FACTORY_VALUE_CHARS = 1025;
// Colour-matching entries a settings file holds at most.
constexpr LONG FACTORY_COLOR_MATCHING_MAX = 16;

// The language section of `file` has no "ZstVersion" (*absent then 1) or one of another major
// version than the driver's settings version.
BOOL FactoryVersionNeedsRefresh(LPCWSTR file, BOOL *absent, DriverContext *context);
// When `target` exists with a current version, only raises feature notification 15 with mode 1.
// Otherwise copies "FreeSizeCount" and the FreeSize<i><lang> sections, "StampCount" and the
// Stamp<i><lang> sections (their "ZstVersion" when set and every list item's key), raises
// notification 15 with mode 0, and copies the language keys of the factory list. FALSE when the
// printer name or the language section is missing.
BOOL FactoryImportLists(LPCWSTR target, LPCWSTR source, DriverContext *context);
// "ZstVersion" of the language section from `source` into `target`; FALSE without a language.
BOOL FactoryImportVersion(LPCWSTR target, LPCWSTR source, DriverContext *context);
// The free-size keys that the factory file's "DefaultZst" holds with a value, for each size below
// the factory file's "FreeSizeCount", into `target`; then [BatchInstallDone] "BatchInstallDone" =
// "1" in the factory file with its last-write time kept. TRUE when a usable "DefaultZst" was
// named.
BOOL FactoryImportBatchFreeSizes(LPCWSTR target, LPCWSTR factory, DriverContext *context);
// Colour-matching entries of the install ini's "DefaultZst": only where the build switch asks for
// them, which this build does not (FALSE, nothing written).
BOOL FactoryImportColorMatching(LPCWSTR target, LPCWSTR source, DriverContext *context);
// The import itself from the default settings file `defaults`: its "CmmCount" entries appended
// after the target's, the target's count raised to at most 16; each entry's
// "zdmColorMatchingMode" copied and "wdmColorProfilePath" put after the driver directory. TRUE
// when the language code is known.
BOOL FactoryImportColorMatchingFrom(LPCWSTR target, LPCWSTR defaults, DriverContext *context);
