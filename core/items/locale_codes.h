// The driver's language table and the lookups between language ids, two-letter codes, help
// file names and Windows locales.
#pragma once
#include <windows.h>

struct DriverContext;

// One language: its id (items 169 and 170), its Windows primary language and sublanguage
// (0: none given) and its two-letter code.
typedef struct LangRow {
  WORD langId;
  WORD primaryLanguage;
  WORD subLanguage;
  LPCWSTR code;
} LangRow;

constexpr WORD LANG_ID_END = 0xffff;    // ends the table; also "no language"
constexpr WORD LANG_ID_DEFAULT = 1;     // "us"

// The table, ended by a row whose id is LANG_ID_END.
const LangRow *LangGetTable(void);

// The id of the row whose code equals the two characters of `code` without regard to case;
// LANG_ID_DEFAULT when none or null.
WORD LangIdFromCode(LPCWSTR code);
// The table's own spelling of `code`; "us" when none or null.
LPCWSTR LangCodeCanonical(LPCWSTR code);
// The code of a language id; "us" when the id is not in the table.
LPCWSTR LangIdToCode(WORD langId);
// The code of the language id held in item 169 zdmLanguageID.
LPCWSTR LangGetCode(const DriverContext *context);
// Whether `langId` is in the table.
BOOL LangIdIsKnown(WORD langId);
// The Windows primary language of the row whose id equals the low byte of `langId`, and its
// sublanguage (0 when it names none) in `subLanguage`; 0 when the id is not listed.
WORD LangIdToWinLanguage(WORD langId, WORD *subLanguage);
WORD LangIdToWinPrimaryLanguage(WORD langId);
// The language of the user's default locale; LANG_ID_END when no row matches.
WORD LangIdFromUserLocale(void);
// True when the language of item 169 writes numbers with a decimal comma (ids 2 to 15).
BOOL LangUsesDecimalComma(const DriverContext *context);

// The code of a file name: the two characters just before its last dot.
WORD LangIdFromFileName(LPCWSTR fileName);
LPCWSTR LangCodeFromFileName(LPCWSTR fileName);
// From the printer data value "HelpFileName" of the context's printer, or of `printer`.
WORD LangIdFromHelpFileName(const DriverContext *context);
LPCWSTR LangCodeFromHelpFileName(const DriverContext *context);
LPCWSTR LangCodeFromPrinterHelpFileName(HANDLE printer);
// From the file name of the printer driver's help file (read into the work area's text buffer).
WORD LangIdFromDriverHelpFile(DriverContext *context);
LPCWSTR LangCodeFromDriverHelpFile(DriverContext *context);
