// The resource libraries of a context (the language library and the language-neutral picture
// library) and the texts of the user interface read from them, with their decorations.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Characters a StrFormatFixedPoint buffer holds: the longest number with its sign, point and
// terminator.
constexpr int STR_FIXED_POINT_CHARS = 24;

// Page ids whose free-size range the range texts show.
constexpr WORD RES_PAGE_FREESIZE_LIST = 1017;
constexpr WORD RES_PAGE_FREESIZE_INPUT = 1041;

// TRUE when `name` is a plain file name: not empty, without '\', '/', ':' and "..". The
// resource libraries are data files of the driver directory: a name from the model or from
// printer data that could lead elsewhere counts as a missing library.
BOOL ResIsPlainFileName(LPCWSTR name);

// The language library (language-neutral library) of the context, loaded as a data file at
// the first call that finds it and kept in the context; null when it is missing, its name is
// not a plain file name or it is no sound resource library. A failed load is tried again at the
// next call.
HMODULE ResLoadLanguageDll(DriverContext *context);
HMODULE ResLoadNeutralDll(DriverContext *context);
// Releases both libraries and clears their handles.
void ResFreeDlls(DriverContext *context);

// Reads string `stringId` of the language library into `buffer` (`capacity` characters, the
// text cut to fit and terminated); with `decorate`, then applies ResDecorateText. Without the
// library the buffer is empty and nothing is decorated; a string missing from the library is
// the empty text, which is still decorated.
void ResLoadString(DriverContext *context, INT stringId, LPWSTR buffer, INT capacity, BOOL decorate);
// Completes the text of `stringId` in `buffer` by the first decoration row of that id (a tray
// name, a size with its unit, the unit's name, a feature handler's text or an allowed range);
// ids without a row leave the text as it is. Results are cut to `capacity`.
void ResDecorateText(DriverContext *context, INT stringId, LPWSTR buffer, INT capacity);

// Writes value / scale as a decimal number into `buffer` (STR_FIXED_POINT_CHARS characters):
// with n the number of times the scale divides by 10 while it is above 1, n of 1 to 4 gives
// n decimals, any other n the whole value. Then the decimal-comma rule.
void StrFormatFixedPoint(LPWSTR buffer, LONG scale, LONG value, DriverContext *context);
// The decimal-comma rule: for a language that writes a decimal comma, every '.' after the last
// '(' of the text (in the whole text when it has none) becomes ','.
void StrApplyDecimalComma(DriverContext *context, LPWSTR text);
