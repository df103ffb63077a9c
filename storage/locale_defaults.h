// First-run locale defaults of a user (display language, paper, unit, user code), the
// country digit of the user's locale and the copy of the driver keys into the user settings
// file.
#pragma once
#include <windows.h>

struct DriverContext;

// The first-run record: what the installer or the user's locale chose.
typedef struct FirstRunRecord {
  BYTE userCodeUse;      // item 10002
  BYTE userCodeFix;      // item 715
  WCHAR userCode[9];     // item 10003
  WORD dispLang;         // items 169 and 170
  WORD defPaper;         // item 8: 1 Letter, 9 A4
  WORD defUnit;          // item 171: 0 millimetre, 1 inch
  WORD country;          // item 172: the country digit
} FirstRunRecord;

// The first character of the user locale's country code as a number when it is 1, 2 or 5;
// 0 otherwise.
WORD LocaleGetCountryDigit(DriverContext *context);
// Takes the installer's values of "zoruser.ini" once into `record`; FALSE, nothing changed,
// when there are none to take. Each user takes them once: from the machine's file until the
// user's own file (beside the user settings file) records them. The user-code values come from
// the administrators' copy in the install ini.
BOOL LocaleTakeInstallerDefaults(LPCWSTR printerName, DriverContext *context, FirstRunRecord *record);
// The first-run ini whose values apply to the caller: the user's own once it records the
// installer's values as taken, else the machine's. FALSE when no path can be formed.
BOOL LocaleFirstRunIniPath(LPCWSTR printerName, DriverContext *context, LPWSTR path);
// LocaleFirstRunIniPath, and the mark of that file that the installer's values were taken
// ("ZeptInstDone" of the printer's section) into *mark: its number, or LOCALE_MARK_ABSENT when
// the key is missing, empty or the file cannot be read. The user's mark is the very read that
// chose the user's file; the machine's is read once.
BOOL LocaleFirstRunIniMark(LPCWSTR printerName, DriverContext *context, LPWSTR path, INT *mark);
constexpr INT LOCALE_MARK_ABSENT = 0x7fff;
// Derives the defaults from the user's locale into `record`; 1.
DWORD LocaleDeriveDefaults(LPCWSTR printerName, DriverContext *context, FirstRunRecord *record);
// After a printer rename: writes the context's display language, paper (from the country
// digit), unit and user code into the first-run ini under `printerName` and takes them back as
// the installer's values. 1.
DWORD LocaleRewriteUserIni(LPCWSTR printerName, DriverContext *context);
// The printer's name for the install routines (PrnCopyPrinterNameOf): FALSE, the buffer
// untouched, when it cannot be had.
BOOL InstallGetPrinterName(HANDLE printer, LPWSTR buffer, DWORD size);
// Copies the driver keys into the printer's section of the user settings file. Mode 0
// installation and 2 upgrade (from the factory settings file), 1 "DefaultZst" = text, 3
// "DefaultZst" and "BatchInstZst" = text, 4 "BatchInstZst" = text (null deletes in 3 and 4).
BOOL SettingsCopyDriverKeys(DriverContext *context, DWORD mode, LPCWSTR text);
