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

// Whether an automatic output size (zdmOutPaperSize 1024-1028) fits the document to the default
// output size: bit 3 of zdmFrontFunc and zdmExtOutput2A4Fit set, no print method 5 or 7, no
// free scale, and a dmPaperSize of the class list that differs from the default output size.
BOOL PaperIsFitToDefaultOutput(DriverContext *context);
// The output paper in effect: zdmOutPaperSize 1024 the document's size (or the default output
// size when it is fitted), 1025-1028 the default output size, any other value itself.
DWORD PaperGetOutputSize(DriverContext *context);

// The paper built-in functions: 1 scales to fit (zdmScaleH and zdmScaleV from the destination
// and source geometry for automatic output sizes and the fit scale, 100 for the document's own
// size without a free scale); 3 and 4 load the free size that dmPaperSize or zdmOutPaperSize
// names. Nothing for a null context or another function.
void BuiltInRunPaperFunc(DriverContext *context, WORD function);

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
// One value override: `value`, when `conditionItem` is set, stands for `substitute`.
typedef struct ItemValueOverride {
  WORD value;
  WORD substitute;
  WORD conditionItem;
} ItemValueOverride;
// The value-override rows, ended by a zero row. The driver has no overrides: only the end row.
const ItemValueOverride *ItemGetValueOverrideTable(void);
