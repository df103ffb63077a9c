// First-run locale defaults, the country digit and the copy of the driver keys.
#include "storage/locale_defaults.h"

#include <string.h>
#include <wchar16.h>

#include <iterator>

#include "core/catalogue/item_lookup.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/devmode/environment.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/locale_codes.h"
#include "core/items/storage_services.h"
#include "core/system/ini.h"
#include "core/system/os_tests.h"
#include "core/system/paths.h"
#include "storage/install_user_code.h"

namespace {

constexpr WCHAR kUserIni[] = W("zoruser.ini");
constexpr WCHAR kInstDoneKey[] = W("ZeptInstDone");
constexpr WCHAR kDispLangKey[] = W("DispLang");
constexpr WCHAR kDefPaperKey[] = W("DefPaper");
constexpr WCHAR kDefUnitKey[] = W("DefUnit");
constexpr WCHAR kPresetRefreshKey[] = W("PresetRefresh");
// Serves as the default when the mark or the language is read, so that a missing key can be told
// from a stored 0.
constexpr INT kAbsent = LOCALE_MARK_ABSENT;

constexpr WORD kItemPaperSize = 8;
constexpr WORD kItemLanguageId = 169;
constexpr WORD kItemDspLanguageId = 170;
constexpr WORD kItemDspUnit = 171;
constexpr WORD kItemLocaleId = 172;
constexpr WORD kItemLogCodeUse = 10002;
constexpr WORD kItemLogCode = 10003;

constexpr WORD kPaperLetter = 1;
constexpr WORD kPaperA4 = 9;
constexpr DWORD kValueChars = 260;

// The driver keys and the copy mode each belongs to (0: copied from the factory file).
struct DriverKeyRow {
  LPCWSTR key;
  DWORD kind;
};

// A key may have several rows: "DefaultZst" is written in modes 1 and 3, "BatchInstZst" in modes 3
// and 4. The row of kind 2 gets a computed "1" or "0" in modes 0 and 2.
static constexpr DriverKeyRow kDriverKeys[] = {
    {W("MergeKey"),               0},
    {W("MergeSubKey"),            0},
    {W("MergeFilePath"),          0},
    {W("MergeFileName"),          0},
    {W("DrvDefJobMergeFileName"), 0},  // 4
    {W("DrvDefJobMergeFileExt"),  0},
    {W("DrvDefJobMergePath"),     0},
    {W("APIJobMergeFileName"),    0},
    {W("APIJobMergePath"),        0},
    {W("APIUseFlag"),             0},  // 9
    {W("DriverJobMergeFileName"), 0},
    {W("DriverJobMergePath"),     0},
    {W("SAVEPrnMethod"),          0},
    {W("SAVEACT_FILEMERGEPRINT"), 0},
    {W("APIAPLName"),             0},  // 14
    {W("APIAPLInfo"),             0},
    {W("DefaultZst"),             1},
    {W("PresetRefresh"),          2},
    {W("DefaultZst"),             3},
    {W("BatchInstZst"),           3},  // 19
    {W("BatchInstZst"),           4},
    {W("DrvDefPreviewPath"),      0},
};
static_assert(std::size(kDriverKeys) == 22, "the driver key table has 22 rows");

// The two path keys the factory file holds per system family.
bool IsPathKey(LPCWSTR key) {
  return lstrcmpiW(key, W("DrvDefJobMergePath")) == 0 || lstrcmpiW(key, W("DrvDefPreviewPath")) == 0;
}

// Whether the country digit gives Letter and inch.
bool LetterCountry(WORD digit) { return digit == 1 || digit == 2 || digit == 5; }

// The first-run ini of the caller: the user's own beside the user settings file, the machine's
// during a per-printer initialisation.
BOOL UserIniPath(DriverContext *context, WCHAR (&path)[MAX_PATH]) {
  WCHAR dir[MAX_PATH] = {};
  path[0] = 0;
  return PathGetRuleDataDir(dir, MAX_PATH, context) && PathJoinDirFile(path, MAX_PATH, dir, kUserIni) && path[0];
}

// The installer's first-run ini in the machine data directory, which only administrators write.
BOOL MachineIniPath(DriverContext *context, WCHAR (&path)[MAX_PATH]) {
  return PathMakeMachineDirFile(path, MAX_PATH, kUserIni, context) && path[0];
}

void WriteNumber(LPCWSTR section, LPCWSTR key, DWORD value, LPCWSTR file) {
  WCHAR text[12];
  wsprintfW(text, W("%u"), value);
  IniSetString(section, key, text, file);
}

// The user-code values of the printer as the administrator's install wrote them into the
// machine's "zoruser.ini", which only administrators may change; a user's own file never
// supplies them.
void ReadTrustedUserCode(LPCWSTR printerName, DriverContext *context, FirstRunRecord *record) {
  UserCodeReadInstalled(printerName, context, &record->userCodeUse, &record->userCodeFix, record->userCode,
                        (DWORD)std::size(record->userCode));
}

}  // namespace

WORD LocaleGetCountryDigit(DriverContext *) {
  WCHAR country[7] = {};
  if (!GetLocaleInfoW(GetUserDefaultLCID(), LOCALE_ICOUNTRY, country, (int)std::size(country))) return 0;
  // Only the first character counts: "1" gives 1 and "52" gives 5, while "49" and "81" give 0, as
  // does a failed query above.
  switch (country[0]) {
    case W('1'): return 1;
    case W('2'): return 2;
    case W('5'): return 5;
    default: return 0;
  }
}

void LocaleApplyCountryDefaults(DriverContext *context) {
  if (!context) return;
  WORD digit = LocaleGetCountryDigit(context);
  ItemSetValueById(context, kItemLocaleId, LetterCountry(digit) ? digit : 0);
}

BOOL LocaleFirstRunIniPath(LPCWSTR printerName, DriverContext *context, LPWSTR path) {
  return LocaleFirstRunIniMark(printerName, context, path, nullptr);
}

BOOL LocaleFirstRunIniMark(LPCWSTR printerName, DriverContext *context, LPWSTR path, INT *mark) {
  WCHAR own[MAX_PATH] = {}, machine[MAX_PATH] = {};
  if (mark) *mark = kAbsent;
  if (!printerName || !path || !UserIniPath(context, own)) return FALSE;
  const INT ownMark = (INT)IniGetInt(printerName, kInstDoneKey, kAbsent, own);
  // Any mark in the user's file, 0 as well as 1, makes that file the source. LocaleRewriteUserIni
  // relies on this when it writes 0 there to have its own values taken. Without a machine path the
  // user's file is the answer too, with the mark still absent.
  if (ownMark != kAbsent || !MachineIniPath(context, machine)) {
    if (mark) *mark = ownMark;
    return WcsCpyN(path, MAX_PATH, own);
  }
  if (!WcsCpyN(path, MAX_PATH, machine)) return FALSE;
  if (mark) *mark = (INT)IniGetInt(printerName, kInstDoneKey, kAbsent, machine);
  return TRUE;
}

BOOL LocaleTakeInstallerDefaults(LPCWSTR printerName, DriverContext *context, FirstRunRecord *record) {
  WCHAR path[MAX_PATH] = {}, source[MAX_PATH] = {};
  if (!printerName || !printerName[0] || !record || !UserIniPath(context, path)) return FALSE;
  // A user who has not taken them yet takes the installer's values from the machine's file; the
  // user's own file records that they were taken.
  if (!LocaleFirstRunIniPath(printerName, context, source)) return FALSE;
  if (GetFileAttributesW(source) == INVALID_FILE_ATTRIBUTES) return FALSE;
  // Only a mark of exactly 0 means that values are waiting: 1 says they were taken, and a missing
  // key reads as 32767. The language key must exist as well, whereas paper and unit fall back to
  // 0.
  if ((INT)IniGetInt(printerName, kInstDoneKey, kAbsent, source) != 0) return FALSE;
  INT lang = (INT)IniGetInt(printerName, kDispLangKey, kAbsent, source);
  if (lang == kAbsent) return FALSE;
  ReadTrustedUserCode(printerName, context, record);
  record->dispLang = (WORD)lang;
  record->defPaper = (WORD)IniGetInt(printerName, kDefPaperKey, 0, source);
  record->defUnit = (WORD)IniGetInt(printerName, kDefUnitKey, 0, source);
  // Values from the machine's file are copied into the user's, because the mark written below
  // makes that file the source from then on. When both paths are the same, the values are already
  // there.
  if (!PathIsSame(source, path)) {
    WriteNumber(printerName, kDispLangKey, record->dispLang, path);
    WriteNumber(printerName, kDefPaperKey, record->defPaper, path);
    WriteNumber(printerName, kDefUnitKey, record->defUnit, path);
  }
  // The mark goes last and only into the user's file, so a machine file keeps its 0 for the other
  // users. With 1 here, the next call picks this file and stops at the mark test.
  IniSetString(printerName, kInstDoneKey, W("1"), path);
  return TRUE;
}

DWORD LocaleDeriveDefaults(LPCWSTR, DriverContext *context, FirstRunRecord *record) {
  WORD lang = LangIdFromUserLocale();
  if (lang == LANG_ID_END) lang = LangIdFromDriverHelpFile(context);
  record->dispLang = lang;
  WORD digit = LocaleGetCountryDigit(context);
  // One digit decides country, paper and unit together. Digit 1 gives country 1, paper 1 and unit
  // 1; digit 0 gives country 0, paper 9 and unit 0.
  bool letter = LetterCountry(digit);
  record->country = letter ? digit : 0;
  record->defPaper = letter ? kPaperLetter : kPaperA4;
  record->defUnit = letter ? 1 : 0;
  return 1;
}

void LocaleInitFirstRunDefaults(LPCWSTR printerName, DriverContext *context) {
  if (!context || !printerName) return;
  FirstRunRecord record = {};
  WCHAR path[MAX_PATH] = {};
  // A missing path does not stop the initialisation: the items are still set, and only the writes
  // to the file are left out.
  BOOL havePath = UserIniPath(context, path);
  if (LocaleTakeInstallerDefaults(printerName, context, &record)) {
    ItemSetValueById(context, kItemLogCodeUse, record.userCodeUse);
    if (ItemRow *row = ItemFindById(context, kItemLogCode)) ItemSetText(context, row, record.userCode);
    DevmodeSetEnvUserCodeFIX(context, record.userCodeFix);
    // The ini has no country key, so the digit comes from the locale even when the other values
    // are the installer's.
    record.country = LocaleGetCountryDigit(context);
  } else {
    // Derived values are written without the "ZeptInstDone" mark. The user's file therefore does
    // not count as having taken anything, and installer values that appear in the machine's file
    // later can still be taken.
    LocaleDeriveDefaults(printerName, context, &record);
    if (havePath) {
      WriteNumber(printerName, kDispLangKey, record.dispLang, path);
      WriteNumber(printerName, kDefPaperKey, record.defPaper, path);
      WriteNumber(printerName, kDefUnitKey, record.defUnit, path);
    }
  }
  // The driver's own language wins over the locale's.
  WORD helpLang = LangIdFromDriverHelpFile(context);
  // This follows both branches, so it can also replace a language the installer chose. For a
  // language other than 0, paper and unit stay as they are; for 0 they are reset to A4 and
  // millimetres.
  if (helpLang != record.dispLang) {
    record.dispLang = helpLang;
    if (helpLang == 0) {
      record.defPaper = kPaperA4;
      record.defUnit = 0;
    }
    if (havePath) {
      WriteNumber(printerName, kDispLangKey, record.dispLang, path);
      if (helpLang == 0) {
        WriteNumber(printerName, kDefPaperKey, record.defPaper, path);
        WriteNumber(printerName, kDefUnitKey, record.defUnit, path);
      }
    }
  }
  ItemSetValueById(context, kItemLanguageId, record.dispLang);
  ItemSetValueById(context, kItemDspLanguageId, record.dispLang);
  ItemSetValueById(context, kItemLocaleId, record.country);
  ItemSetValueById(context, kItemDspUnit, record.defUnit);
  ItemSetValueById(context, kItemPaperSize, record.defPaper);
}

DWORD LocaleRewriteUserIni(LPCWSTR printerName, DriverContext *context) {
  WCHAR path[MAX_PATH] = {};
  if (!printerName || !printerName[0] || !context || !UserIniPath(context, path)) return 1;
  WORD country = (WORD)ItemGetValueById(context, kItemLocaleId, nullptr);
  WriteNumber(printerName, kDispLangKey, (DWORD)ItemGetValueById(context, kItemLanguageId, nullptr), path);
  WriteNumber(printerName, kDefPaperKey, LetterCountry(country) ? kPaperLetter : kPaperA4, path);
  WriteNumber(printerName, kDefUnitKey, (DWORD)ItemGetValueById(context, kItemDspUnit, nullptr), path);
  UserCodeIniWrite(printerName, USER_CODE_INI_CURRENT, context);
  // The 0 makes the user's own file the source for the call below, which reads the values back and
  // turns the mark into 1. It is written after the values so that they are complete when taken.
  // The record is then dropped, as the context already holds them.
  IniSetString(printerName, kInstDoneKey, W("0"), path);
  FirstRunRecord record = {};
  LocaleTakeInstallerDefaults(printerName, context, &record);
  return 1;
}

BOOL InstallGetPrinterName(HANDLE printer, LPWSTR buffer, DWORD size) {
  return PrnCopyPrinterNameOf(printer, buffer, size);
}

BOOL SettingsCopyDriverKeys(DriverContext *context, DWORD mode, LPCWSTR text) {
  if (!context || mode > 4) return FALSE;
  LPCWSTR file = PathGetUserSettingsFile(context);
  LPCWSTR section = context->workArea ? context->workArea->printerName : nullptr;
  if (!file || !file[0] || !section || !section[0]) return FALSE;
  // These modes need no factory file. The row kind doubles as the mode number, so mode 3 finds two
  // rows and writes the same text to both.
  if (mode == 1 || mode == 3 || mode == 4) {
    if (mode == 1 && !text) return FALSE;
    for (const DriverKeyRow &row : kDriverKeys)
      if (row.kind == mode) IniSetString(section, row.key, text, file);
    return TRUE;
  }
  LPCWSTR lang = IniGetLanguageSection(context);
  if (!lang || !lang[0]) return FALSE;
  WCHAR source[MAX_PATH] = {};
  LPCWSTR factory = PathGetFactorySettingsFile(context);
  // Only the file name of the factory path is kept, and the file of that name in the driver
  // directory is read. A path that ends in a separator leaves an empty name, and the call fails.
  LPCWSTR name = factory;
  for (LPCWSTR p = factory; p && *p; p++)
    if (*p == W('\\') || *p == W('/')) name = p + 1;
  if (!name || !name[0] || !PathMakeDriverDirFile(source, MAX_PATH, name, context->printer) || !source[0]) return FALSE;
  LPCWSTR suffix = OsIsWin2000OrLater() ? W("2k") : W("nt");
  for (const DriverKeyRow &row : kDriverKeys) {
    if (row.kind == 2) {
      DWORD refresh = 0, type = 0, needed = 0;
      // An upgrade turns the refresh on without asking the printer. An installation goes by the
      // printer's own value: nonzero gives "1", while 0 or a failed read, such as a missing value,
      // gives "0".
      bool on = mode == 2 || (GetPrinterDataW(context->printer, (LPWSTR)kPresetRefreshKey, &type, (LPBYTE)&refresh,
                                              sizeof refresh, &needed) == ERROR_SUCCESS && refresh != 0);
      IniSetString(section, row.key, on ? W("1") : W("0"), file);
      continue;
    }
    if (row.kind != 0) continue;
    WCHAR key[64];
    lstrcpynW(key, row.key, (int)std::size(key));
    // "DrvDefJobMergePath" is read as "DrvDefJobMergePath2k" or "DrvDefJobMergePathnt", but
    // written to the user's file without the suffix.
    if (IsPathKey(row.key)) lstrcatW(key, suffix);
    WCHAR value[kValueChars] = {};
    IniGetString(lang, key, W(""), value, kValueChars, source);
    // An installation copies each value, empty ones included. An upgrade writes only where the
    // factory file has no value, which empties the key, and leaves the other keys as the user's
    // file has them.
    if (mode == 0 || value[0] == 0) IniSetString(section, row.key, value, file);
  }
  DevSettingsSaveJobAreas(context);
  return TRUE;
}
