// Small decisions about items that the sheets, the rules and the renderer share: the output
// paper size in effect, the administrator lock bits, the characters a text field accepts, the
// decimal comma of the interface language, the driver id and the items whose values the model
// substitutes.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Paper codes of the default output size.
enum PaperCode : DWORD {
  PAPER_LETTER = 1,
  PAPER_TABLOID = 3,
  PAPER_A3 = 8,
  PAPER_A4 = 9,
};
// zdmOutPaperSize: the document's own size, and the range of automatic output sizes.
constexpr DWORD OUT_PAPER_DOCUMENT = 1024;
constexpr DWORD OUT_PAPER_AUTO_LAST = 1028;

// Whether the driver offers letter sizes: zdmDriverType and zdmLocaleID both non-zero, the
// answer inverted while zdmHiddenFunc16 is 1.
BOOL PaperUsesLetterSizes(DriverContext *context);
// The default output size: raises notification 54 with an answer that starts at 0; letter sizes
// give Letter when the answer is 1, else Tabloid; otherwise A4 when the answer is 1, else A3.
DWORD PaperGetDefaultOutputSize(DriverContext *context);

// Administrator locks, each read from one printer-area item.
DWORD AdminLockIsInfoOn(DriverContext *context);  // the raw value of zdmLockInfoLockInfo
BOOL AdminLockIsDefaultLocked(DriverContext *context);
BOOL AdminLockIsTrayLocked(DriverContext *context);
BOOL AdminLockIsMediaLocked(DriverContext *context);
BOOL AdminLockIsNupKindLocked(DriverContext *context);
BOOL AdminLockIsNupKindAllLocked(DriverContext *context);
BOOL AdminLockIsDuplexLocked(DriverContext *context);
BOOL AdminLockIsPrintTypeLocked(DriverContext *context);
BOOL AdminLockIsResolutionLocked(DriverContext *context);
BOOL AdminLockIsColorLocked(DriverContext *context);
// 1 when any of the lock bits 10418-10425 or 10426-10433 is set.
BOOL AdminLockIsAnyInfoBitSet(DriverContext *context);

// Field types of StrIsAllowedInputChar.
enum InputFieldType : DWORD {
  INPUT_FIELD_NAME = 1,  // printable characters below the bound, no '"' (and no ':' with 7 bits)
  INPUT_FIELD_TEXT = 2,  // every character except controls and those at or above the bound
};
// Whether a text field of `fieldType` accepts `character` (backspace always passes).
BOOL StrIsAllowedInputChar(WCHAR character, DWORD fieldType);
// zdmLanguageID is one of the languages 2-15, which write a decimal comma.
BOOL LangUsesDecimalComma(DriverContext *context);
// Sets zdmDriverID from the integer "DriverID" of the driver-name section of the factory ini;
// 0 when that file's path is not absolute or the key is missing. Returns the value set.
DWORD ItemLoadDriverId(DriverContext *context);
// Items whose values the model description substitutes.
BOOL ItemHasValueSubstitution(WORD itemId);
