// The administrator's install ini: pending test, "DefaultZst" readers, markers and the first
// applier of a printer's section.
#include "storage/install_ini.h"

#include <string.h>

#include <iterator>

#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/context/switches.h"
#include "core/context/context.h"
#include "core/catalogue/item_lookup.h"
#include "core/devmode/environment.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/services.h"
#include "core/items/storage_services.h"
#include "core/items/strconv.h"
#include "core/model/model_reader.h"
#include "core/system/memory.h"
#include "core/system/os_tests.h"
#include "core/system/files.h"
#include "core/system/ini.h"
#include "core/system/paths.h"
#include "storage/data_dirs.h"
#include "storage/default_presets.h"
#include "storage/install_apply.h"
#include "storage/install_printer.h"
#include "storage/install_user_code.h"
#include "storage/locale_defaults.h"
#include "storage/preset_conditions.h"
#include "storage/printer_data.h"

namespace {

// A bare file name. InstallGetIniPathInto joins it to the system directory, so code that needs the
// full path goes through that method.
constexpr WCHAR kIniName[] = W("ZEPT.ini");
constexpr WCHAR kBatchDoneKey[] = W("BatchInstallDone");
// Takes over from "DefaultZst" once that key is consumed: InstallApplyIniDefaultSettings writes
// the name here, and InstallApplyFactoryPackage deletes it again unless the run is a user's own.
constexpr WCHAR kDefaultZstNameKey[] = W("DefaultZstName");
// These two repeat the key texts of INSTALL_KEY_DATA_DIR and INSTALL_KEY_DATA_DIR_CLIENT.
// InstallApplyDataDirectory deletes the keys under those names, so if the texts differed, a
// consumed key would still count as pending here.
constexpr WCHAR kDataDirKey[] = W("ZEPTDirectory");
constexpr WCHAR kDataDirClientKey[] = W("ZEPTDirectoryClient");
// Printer data mirroring the user settings file's "BatchInstallDone" (4 bytes).
constexpr WCHAR kBatchDoneValue[] = W("BatchInstallDone");

// ReadDefaultZst passes this size for a buffer it did not allocate, so each buffer given to the
// three "DefaultZst" readers must hold MAX_PATH characters.
constexpr DWORD kValueChars = MAX_PATH;
// The authentication keys count where feature level 0 is available.
constexpr DWORD kAuthFeatureLevel = 0;
// Characters of the section read that tells an empty section.
constexpr DWORD kSectionProbeChars = 16;
// Flags of the default presets and quality files a "DefaultZst" lists: copy them into place
// and mark the file done.
constexpr DWORD kIniListFlags = INSTALL_LIST_COPY | INSTALL_LIST_MARK;
// Flag of SetFileLoadPrinterItems: the language section, without the user-code items.
constexpr DWORD kPrinterItemsFromLanguage = 8;
// The job-information categories a whole-settings file sets: owner name, job password, user
// id, document name, stored password, authentication user name, password and network key.
constexpr DWORD kFileJobInfoMask = 14494;

constexpr WCHAR kUserCodeItemKey[] = W("zdmUserCode");
// Copy modes of SettingsCopyDriverKeys.
constexpr DWORD kCopyDefaultZst = 1;
constexpr DWORD kCopyBothZst = 3;
constexpr DWORD kCopyBatchZst = 4;

// The keys of the pending test in their order; `present` keys count also when empty.
struct PendingKeyRow {
  LPCWSTR key;
  // Selects the default of the read. When true, INSTALL_KEY_ABSENT stands for a missing key and
  // "Key=" counts as set; when false, "Key=" and a missing key are the same.
  bool present;
  // The row is passed over where kAuthFeatureLevel is not supported, so these keys alone do not
  // make a section pending there.
  bool authentication;
};
// The spool keys are not in the table. A section holding nothing else is not pending, yet
// InstallApplyIniSettings still applies them, as it does so outside its pending test.
static constexpr PendingKeyRow kPendingKeys[] = {
    {INSTALL_KEY_DEFAULT_ZST,       false, false},
    {INSTALL_KEY_SET_USER_CODE,     true,  false},
    {INSTALL_KEY_SET_USER_ID,       false, false},
    {INSTALL_KEY_SET_OWNER_ID,      false, false},
    {INSTALL_KEY_AUTH_MODE,         true,  true},   // 4
    {INSTALL_KEY_AUTH_SECURE_MODE,  true,  true},
    {INSTALL_KEY_AUTH_NETWORK_KEY,  true,  true},
    {INSTALL_KEY_AUTH_USER_NAME,    true,  true},
    {kDataDirKey,                   true,  false},
    {kDataDirClientKey,             true,  false},  // 9
};
static_assert(std::size(kPendingKeys) == 10, "ten keys make a section pending");

// DOS device names, which open a device whatever folder they are put in.
bool IsDeviceName(LPCWSTR name, DWORD length) {
  // Kept in capitals, because the comparison below folds only the character taken from the path.
  static constexpr LPCWSTR kPlain[] = {W("CON"), W("PRN"), W("AUX"), W("NUL"), W("CONIN$"), W("CONOUT$")};
  auto upper = [](WCHAR c) { return c >= W('a') && c <= W('z') ? (WCHAR)(c - 32) : c; };
  for (LPCWSTR plain : kPlain) {
    // With "nul.txt" the match runs to i = 3 and name[3] is a dot, so it is a device; with "null"
    // name[3] is a letter, so it is not. name[n] is read only when length exceeds n, which keeps
    // it inside the component.
    DWORD n = (DWORD)lstrlenW(plain), i = 0;
    while (i < n && i < length && upper(name[i]) == plain[i]) i++;
    if (i == n && (length == n || name[n] == W('.'))) return true;
  }
  // The length test comes first so that name[3] and name[4] are read only where they exist. "COM1"
  // and "lpt9.txt" match; "COM10" does not, since its fifth character is no dot.
  if (length >= 4 && (length == 4 || name[4] == W('.')) && name[3] >= W('1') && name[3] <= W('9')) {
    WCHAR a = upper(name[0]), b = upper(name[1]), c = upper(name[2]);
    if ((a == W('C') && b == W('O') && c == W('M')) || (a == W('L') && b == W('P') && c == W('T'))) return true;
  }
  return false;
}

bool HasDeviceComponent(LPCWSTR path) {
  // Tests the path piece by piece between backslashes: "C:\data\nul.zst" gives "C:", "data" and
  // "nul.zst", and the last one matches. A device name is thus found at any depth, not only as the
  // file name.
  for (LPCWSTR start = path; *start;) {
    LPCWSTR end = start;
    while (*end && *end != W('\\')) end++;
    if (IsDeviceName(start, (DWORD)(end - start))) return true;
    start = *end ? end + 1 : end;
  }
  return false;
}

// "DefaultZst" of one ini section; non-zero when not empty and the ini path is absolute.
DWORD ReadDefaultZst(LPWSTR buffer, LPCWSTR section, LPCWSTR ini) {
  if (!buffer) return 0;
  buffer[0] = 0;
  if (!section || !section[0] || !ini || !PathIsDriveQualified(ini)) return 0;
  return IniGetString(section, INSTALL_KEY_DEFAULT_ZST, W(""), buffer, kValueChars, ini) && buffer[0];
}

// The printer's name serves as its section name. The pointer leads into the work area and is not a
// copy. A result other than null also proves that context and workArea are set, which callers rely
// on before they use context.
LPCWSTR PrinterSection(DriverContext *context) {
  return context && context->workArea && context->workArea->printerName[0] ? context->workArea->printerName
                                                                           : nullptr;
}

BOOL WriteDecimal(LPCWSTR ini, LPCWSTR section, LPCWSTR key, DWORD value) {
  if (!ini || !section) return FALSE;
  // The largest DWORD, 4294967295, takes 10 digits and a terminator, so 12 characters are enough.
  WCHAR text[12];
  wsprintfW(text, W("%u"), value);
  FileClearReadOnly(ini);
  return IniSetString(section, key, text, ini);
}

// A null ini or section would come out as pending, because the inner test answers 0 for it.
// Callers check both before they ask.
bool SectionPending(LPCWSTR ini, LPCWSTR section) {
  return InstallSectionHasNoPending(ini, section) == 0;
}

void Wipe(void *block, SIZE_T bytes) {
  // The volatile pointer keeps the compiler from dropping writes to memory that is not read again.
  volatile BYTE *p = static_cast<volatile BYTE *>(block);
  while (bytes--) *p++ = 0;
}

// What the install ini set and a whole-settings file must not replace: the ids, the two
// authentication modes and the two authentication texts, and the devmode to fall back to.
struct KeptValues {
  // Owned heap copy, freed by the destructor, so an object of this type must not be copied. Null
  // when the allocation failed; RestoreDevmode then does nothing.
  BYTE *devmode = nullptr;
  WCHAR userId[16] = {};
  WCHAR owner[24] = {};
  WCHAR networkKey[40] = {};
  WCHAR authUser[136] = {};
  ULONGLONG mode = 0, secureMode = 0;

  // ItemGetText is given no size, so the array passed must hold the item's longest text. An id
  // without a row leaves the array empty as initialised.
  static void GetText(DriverContext *context, WORD id, LPWSTR buffer) {
    if (ItemRow *row = ItemFindById(context, id)) ItemGetText(context, row, buffer);
  }
  static void SetText(DriverContext *context, WORD id, LPCWSTR text) {
    if (ItemRow *row = ItemFindById(context, id)) ItemSetText(context, row, text);
  }
  static void SetUi(DriverContext *context, WORD id, ULONGLONG value) {
    if (ItemRow *row = ItemFindById(context, id)) ItemSetUiValue(context, row, value);
  }
  // Must run before the settings file is loaded, and once per object, since a second call would
  // lose the first devmode copy. It records everything; the PutBack methods decide later what is
  // used.
  void Keep(DriverContext *context) {
    devmode = (BYTE *)MemAllocZeroed(DEVMODE_BUFFER_SIZE);
    if (devmode) memcpy(devmode, context->devmode, DEVMODE_BUFFER_SIZE);
    GetText(context, INSTALL_ITEM_USER_ID, userId);
    GetText(context, INSTALL_ITEM_OWNER_NAME, owner);
    GetText(context, INSTALL_ITEM_NETWORK_KEY, networkKey);
    GetText(context, INSTALL_ITEM_AUTH_USER_NAME, authUser);
    mode = ItemGetUiValueById(context, INSTALL_ITEM_AUTH_MODE, nullptr);
    secureMode = ItemGetUiValueById(context, INSTALL_ITEM_AUTH_SECURE_MODE, nullptr);
  }
  // After the file's load: the install ini's values win over the file's.
  void PutBackTexts(DriverContext *context) const {
    // An empty id or owner means there is nothing to protect, and the file's value stands. The two
    // authentication texts go by their flag bits instead, so a flagged text replaces the file's
    // even when it is empty.
    if (userId[0]) SetText(context, INSTALL_ITEM_USER_ID, userId);
    if (owner[0]) SetText(context, INSTALL_ITEM_OWNER_NAME, owner);
    const BYTE flags = AuthFlagsByte(context);
    if (flags & AUTH_FLAG_NETWORK_KEY) SetText(context, INSTALL_ITEM_NETWORK_KEY, networkKey);
    if (flags & AUTH_FLAG_USER_NAME) SetText(context, INSTALL_ITEM_AUTH_USER_NAME, authUser);
  }
  // Kept apart from the texts because it runs after InstallApplyPackage and a possible
  // RestoreDevmode, so the modes are set on whichever devmode is left.
  void PutBackModes(DriverContext *context) const {
    const BYTE flags = AuthFlagsByte(context);
    if (flags & AUTH_FLAG_MODE) SetUi(context, INSTALL_ITEM_AUTH_MODE, mode);
    if (flags & AUTH_FLAG_SECURE_MODE) SetUi(context, INSTALL_ITEM_AUTH_SECURE_MODE, secureMode);
  }
  // Overwrites the whole buffer, including changes made to it since Keep. Anything the load stored
  // outside the devmode is not rolled back.
  void RestoreDevmode(DriverContext *context) const {
    if (devmode) memcpy(context->devmode, devmode, DEVMODE_BUFFER_SIZE);
  }
  ~KeptValues() {
    Wipe(networkKey, sizeof networkKey);
    Wipe(authUser, sizeof authUser);
    if (devmode) CtxFreeWiped(devmode, DEVMODE_BUFFER_SIZE);
  }
};

// The whole-settings file's own user code ("zdmUserCode" of its language section) is usable:
// at most 8 characters, not empty, all digits.
bool FileHasUserCode(LPCWSTR file, LPCWSTR language) {
  WCHAR code[9] = {};
  IniGetString(language, kUserCodeItemKey, W(""), code, (DWORD)std::size(code), file);
  CHAR ansi[9] = {};
  // StrIsDigits takes CHAR text, hence the conversion; the last byte is then set to zero so that
  // the text ends whatever the conversion filled.
  StrWideToAnsi(ansi, code, (INT)sizeof ansi);
  ansi[8] = 0;
  return code[0] && StrIsDigits(ansi);
}

// Deletes a key of an existing ini (a missing file is not created).
void DeleteIniKey(LPCWSTR ini, LPCWSTR section, LPCWSTR key) {
  if (ini && section && FileExists(ini)) {
    FileClearReadOnly(ini);
    IniSetString(section, key, nullptr, ini);
  }
}

}  // namespace

LPCWSTR InstallGetIniName() { return kIniName; }

BOOL InstallGetIniPathInto(LPWSTR buffer, DWORD size) {
  // `size` is in characters, and anything below MAX_PATH is refused even if the path would fit.
  if (!buffer || size < MAX_PATH) return FALSE;
  return PathMakeSystemDirFile(buffer, size, kIniName) && buffer[0];
}

// Note the inverted sense: 1 means nothing is pending, and 0 is returned at the first key found as
// well as for a null argument.
DWORD InstallSectionHasNoPending(LPCWSTR ini, LPCWSTR section) {
  if (!ini || !section) return 0;
  const BOOL authLevel = BuildLevelIsSupported(nullptr, kAuthFeatureLevel);
  WCHAR value[kValueChars];
  for (const PendingKeyRow &row : kPendingKeys) {
    if (row.authentication && !authLevel) continue;
    // "ZEPTDirectory=" reads as empty text, which is not "*", so it is pending; "DefaultZst=" also
    // reads as empty but counts as absent. A `present` key whose value is literally "*" is taken
    // as absent too.
    IniGetString(section, row.key, row.present ? INSTALL_KEY_ABSENT : W(""), value, kValueChars, ini);
    const bool absent = row.present ? (value[0] == W('*') && value[1] == 0) : value[0] == 0;
    if (!absent) return 0;
  }
  return 1;
}

// Opens the file for writing, since the attributes alone do not show whether access rights allow
// it. OPEN_EXISTING neither creates nor truncates the file, but the read-only attribute is cleared
// as a side effect.
BOOL InstallIniCanRecord(LPCWSTR ini) {
  if (!ini || !ini[0] || GetFileAttributesW(ini) == INVALID_FILE_ATTRIBUTES) return FALSE;
  FileClearReadOnly(ini);
  HANDLE file = CreateFileW(ini, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return FALSE;
  CloseHandle(file);
  return TRUE;
}

BOOL InstallIniHasPendingSettings(LPCWSTR printerName) {
  WCHAR ini[MAX_PATH];
  if (!printerName || !printerName[0] || !InstallGetIniPathInto(ini, MAX_PATH)) return FALSE;
  if (!FileExists(ini) || !SectionPending(ini, printerName)) return FALSE;
  // Asked last because it strips the read-only attribute, which then happens only to a file that
  // has something pending.
  return InstallIniCanRecord(ini);
}

BOOL InstallIniHasPendingSettingsCtx(DriverContext *context) {
  return InstallIniHasPendingSettings(PrinterSection(context));
}

BOOL InstallIniHasPendingSettingsOf(HANDLE printer) {
  WCHAR name[MAX_PATH] = {};
  WCHAR ini[MAX_PATH];
  if (!InstallGetPrinterName(printer, name, MAX_PATH) || !name[0] || !InstallGetIniPathInto(ini, MAX_PATH))
    return FALSE;
  if (!FileExists(ini)) return FALSE;
  // Only whether any text comes back matters, so a cut result is good enough; a missing or empty
  // section returns 0 characters.
  WCHAR probe[kSectionProbeChars] = {};
  WCHAR section[INI_SECTION_CHARS] = {};
  // Sanitised in a copy, so that SectionPending below still gets the printer's name unchanged.
  lstrcpynW(section, name, INI_SECTION_CHARS);
  if (GetPrivateProfileSectionW(IniSanitizeName(section), probe, kSectionProbeChars, ini) == 0) return FALSE;
  return SectionPending(ini, name) && InstallIniCanRecord(ini);
}

// Unlike the install ini's tests, this one does not ask whether the file can be written, so a
// write-protected factory file can still be pending.
BOOL InstallFactoryFileHasPendingSettings(LPCWSTR printerName, HANDLE printer) {
  WCHAR factory[MAX_PATH] = {};
  if (!printerName || !printerName[0] || !PathGetFactorySettingsFileOf(printer, factory) || !factory[0]) return FALSE;
  return FileExists(factory) && SectionPending(factory, printerName);
}

// Returns the value as written in the ini. It must pass InstallResolveDefaultZst before it is used
// as a path.
DWORD InstallIniGetDefaultZst(LPWSTR buffer, DriverContext *context) {
  WCHAR ini[MAX_PATH];
  if (!buffer) return 0;
  buffer[0] = 0;
  if (!InstallGetIniPathInto(ini, MAX_PATH)) return 0;
  return ReadDefaultZst(buffer, PrinterSection(context), ini);
}

// Reads the language section, whereas the install ini and the user settings file keep the key
// under the printer's name.
DWORD InstallFactoryGetDefaultZst(LPWSTR buffer, DriverContext *context) {
  if (!buffer) return 0;
  buffer[0] = 0;
  if (!context) return 0;
  return ReadDefaultZst(buffer, IniGetLanguageSection(context), PathGetFactorySettingsFile(context));
}

DWORD InstallUserGetDefaultZst(LPWSTR buffer, DriverContext *context) {
  if (!buffer) return 0;
  buffer[0] = 0;
  if (!context) return 0;
  return ReadDefaultZst(buffer, PrinterSection(context), PathGetUserSettingsFile(context));
}

// `buffer` and `value` must be different memory, because the buffer is emptied before the value is
// read. On FALSE the buffer is left empty, which InstallApplyIniDefaultSettings uses to choose the
// name it records.
BOOL InstallResolveDefaultZst(LPWSTR buffer, LPCWSTR value, DriverContext *context) {
  if (!buffer) return FALSE;
  buffer[0] = 0;
  if (!value || !value[0] || (DWORD)lstrlenW(value) >= MAX_PATH || !context) return FALSE;
  lstrcpyW(buffer, value);
  PathResolveInDriverDir(buffer, MAX_PATH, context);
  // Checked after resolving, so the tests see the complete path and not just the part that came
  // from the ini.
  if (!DataPathIsCanonical(buffer) || HasDeviceComponent(buffer)) {
    buffer[0] = 0;
    return FALSE;
  }
  return TRUE;
}

BOOL InstallSetBatchDone(LPCWSTR ini, LPCWSTR section, DWORD value) {
  return WriteDecimal(ini, section, kBatchDoneKey, value);
}

BOOL InstallSetInstSet(LPCWSTR ini, LPCWSTR section, DWORD value) {
  return WriteDecimal(ini, section, CTX_INSTALL_SET_KEY, value);
}

BOOL InstallIsInstSet(LPCWSTR ini, LPCWSTR section) { return IniKeyIsSet(ini, section, CTX_INSTALL_SET_KEY); }

BOOL InstallSetBatchDoneAll(LPCWSTR file, LPCWSTR section, DWORD value, BOOL alsoPrinterData, DriverContext *context) {
  BOOL ok = InstallSetBatchDone(file, section, value);
  // The call stands before `&& ok` so that printer data is written even when the ini write failed;
  // the result is TRUE only if both succeeded.
  if (alsoPrinterData && context) ok = PrnSetDataBinary(context->printer, &value, sizeof value, kBatchDoneValue) && ok;
  return ok;
}

BOOL FileExistsWithExtension(LPCWSTR path) { return path && PathHasShortExtension(path) && FileExists(path); }

BOOL PathIsPackageFile(LPCWSTR path) {
  DWORD length = 0;
  LPCWSTR extension = PathGetExtension(path, &length);
  // The length test precedes the comparison, so `extension` is read only when it has exactly three
  // characters, the dot not counted. Case does not matter.
  return FileExistsWithExtension(path) && length == 3 && lstrcmpiW(extension, W("zsb")) == 0;
}

// Returns 0 when there is no section or ini, or when a pending section has no usable "DefaultZst";
// otherwise 1. A usable name stays in the ini here, as InstallApplyIniDefaultSettings still has to
// load that file and consume the key.
DWORD InstallApplyIniSettings(DriverContext *context) {
  LPCWSTR section = PrinterSection(context);
  WCHAR ini[MAX_PATH];
  if (!section || !InstallGetIniPathInto(ini, MAX_PATH) || !FileExists(ini)) return 0;
  // What cannot be deleted after it is applied is not applied: it waits for a caller that can.
  // The whole-settings step decides what a user's own re-initialisation takes instead.
  if (!InstallIniCanRecord(ini)) return 1;
  DWORD result = 1;
  if (SectionPending(ini, section)) {
    WCHAR value[MAX_PATH], file[MAX_PATH];
    // `value` needs no initialiser: the reader empties it before it can return early, so value[0]
    // below is defined on each path. `file` is filled whenever value[0] stays non-zero.
    if (InstallIniGetDefaultZst(value, context) && !InstallResolveDefaultZst(file, value, context)) {
      // A name the driver may not use is consumed as a missing one.
      IniSetString(section, INSTALL_KEY_DEFAULT_ZST, nullptr, ini);
      value[0] = 0;
    }
    if (value[0]) {
      LPCWSTR language = IniGetLanguageSection(context);
      InstallDefaultPresets(file, language, kIniListFlags, context, 0, nullptr);
      InstallDefaultQualityFiles(file, language, kIniListFlags, context);
    } else {
      // With no settings file to load later, the batch is finished at once, and the marker goes to
      // the install ini, the user settings file and printer data.
      InstallSetBatchDone(ini, section, 1);
      InstallSetBatchDoneAll(PathGetUserSettingsFile(context), section, 1, TRUE, context);
      result = 0;
    }
  }
  // From here on the steps run even when the section was not pending.
  InstallApplySetUserCode(ini, section, nullptr, context);
  InstallApplySetUserIds(ini, section, context);
  // The spool keys: the factory file's first, so that the install ini's win.
  if (LPCWSTR factory = PathGetFactorySettingsFile(context)) {
    WCHAR path[MAX_PATH] = {};
    // A factory path of MAX_PATH characters or more leaves `path` empty, and only the install
    // ini's spool keys are applied.
    if (lstrlenW(factory) < MAX_PATH) lstrcpyW(path, factory);
    if (path[0]) InstallApplySpoolDirectory(path, section, context);
  }
  InstallApplySpoolDirectory(ini, section, context);
  return result;
}

// Both lists are always processed, because their results are stored before they are combined; a
// failure in the presets does not keep the quality files from being installed.
DWORD InstallApplyPackage(LPCWSTR file, LPCWSTR language, DWORD flags, DriverContext *context) {
  if (!file || !language || !context) return 0;
  SetFileLoadPrinterItems(file, kPrinterItemsFromLanguage, context);
  const DWORD presets = InstallDefaultPresets(file, language, flags | INSTALL_LIST_REGISTER, context, 0, nullptr);
  const DWORD quality = InstallDefaultQualityFiles(file, language, flags | INSTALL_LIST_REGISTER, context);
  return presets && quality ? 1 : 0;
}

// Picks the source of "DefaultZst", loads that file around a KeptValues object, then writes the
// done markers. Returns 1 only when InstallApplyPackage succeeded; an unusable name still reaches
// the markers, but returns 0.
DWORD InstallApplyIniDefaultSettings(DWORD flags, DriverContext *context, DWORD perUser) {
  LPCWSTR section = PrinterSection(context);
  WCHAR ini[MAX_PATH];
  if (!section || !context->devmode || !InstallGetIniPathInto(ini, MAX_PATH) || !FileExists(ini)) return 0;
  // A user's own re-initialisation takes the file the administrator's run applied; the install
  // ini's keys are taken only by a caller that can delete them.
  const bool userRun = perUser != 0;
  const bool record = InstallIniCanRecord(ini);
  if (!record && !userRun) return 0;
  // False also when keys are pending but the ini cannot be written, which sends a user's run to
  // its own settings file.
  const bool left = record && SectionPending(ini, section);
  // Without pending keys only a user's run goes on, and only if "BatchInstallDone" is non-zero, so
  // the administrator's run must have finished first.
  if (!left && !(userRun && IniGetInt(section, kBatchDoneKey, 0, ini) != 0)) return 0;

  WCHAR value[MAX_PATH] = {};
  if (!(userRun && !left ? InstallUserGetDefaultZst(value, context) : InstallIniGetDefaultZst(value, context))) {
    SettingsCopyDriverKeys(context, kCopyBatchZst, nullptr);
    return 0;
  }
  DWORD result = 0;
  WCHAR file[MAX_PATH] = {};
  LPCWSTR language = IniGetLanguageSection(context);
  if (!InstallResolveDefaultZst(file, value, context) || !language || !language[0] || !FileExistsWithExtension(file)) {
    SettingsCopyDriverKeys(context, kCopyBatchZst, nullptr);
  } else {
    KeptValues kept;
    // Order matters from here: keep, load the file, put the texts back, apply the package, undo
    // the devmode on failure, and set the modes last so that the undo cannot remove them.
    kept.Keep(context);
    InstallLoadSettingsFile(file, language, context);
    kept.PutBackTexts(context);
    result = InstallApplyPackage(file, language, flags | INSTALL_LIST_MARK, context);
    if (!result) kept.RestoreDevmode(context);
    kept.PutBackModes(context);
    SettingsCopyDriverKeys(context, kCopyBothZst, file);
    if (result) {
      InstallLoadFreeSizes(file, language, context);
      InstallLoadStamps(file, language, context);
      DWORD mask = kFileJobInfoMask;
      // The file's user code is taken only if the install ini set none, and only then does its bit
      // join the mask.
      if (!InstallIniUserCodeFlag(context) && FileHasUserCode(file, language)) {
        DevmodeClearEnvPrintLog(context);
        mask |= INSTALL_JOB_INFO_USER_CODE;
      }
      JobInfoPutByMask(context, mask);
      // The user code is a secret every user of the printer could read in printer data.
      JobInfoSaveItemsByMask(context, mask & ~INSTALL_JOB_INFO_USER_CODE);
      // Set only after a successful package, unlike "BatchInstallDone" below, which is written on
      // failure as well.
      if (record) InstallSetInstSet(ini, section, 1);
      if (mask & INSTALL_JOB_INFO_USER_CODE) DevSettingsSaveItemToPrinter(context, INSTALL_ITEM_LOG_CODE_USE);
    }
  }
  // The name is consumed whatever became of it.
  InstallSetBatchDoneAll(PathGetUserSettingsFile(context), section, 1, TRUE, context);
  if (record) {
    InstallSetBatchDone(ini, section, 1);
    // Records the full path if the name resolved, even when that file is missing, and otherwise
    // the raw value. Once "DefaultZst" is deleted it no longer makes the section pending, so the
    // next run does not apply it again.
    IniSetString(section, kDefaultZstNameKey, file[0] ? file : value, ini);
    IniSetString(section, INSTALL_KEY_DEFAULT_ZST, nullptr, ini);
  }
  return result;
}

// Acts on a "DefaultZst" only when it is an existing zsb file; for others just the key copy and
// the marker clean-up remain. The result is 1 in each case and says nothing about success.
DWORD InstallApplyFactoryPackage(DWORD flags, DWORD type, DriverContext *context) {
  LPCWSTR section = PrinterSection(context);
  if (!section) return 1;
  const bool userRun = type == INSTALL_INIT_PER_USER;
  // Done before `type` is tested below, so a per-user run treats printer data as a connection
  // does.
  if (userRun) type = INSTALL_INIT_CONNECTION;
  WCHAR value[MAX_PATH] = {}, file[MAX_PATH] = {};
  LPCWSTR language = IniGetLanguageSection(context);
  if (InstallFactoryGetDefaultZst(value, context) && InstallResolveDefaultZst(file, value, context) && language &&
      language[0] && PathIsPackageFile(file)) {
    const DWORD done = InstallApplyPackage(file, language, flags, context) ? 1 : 0;
    // Written after a failure too: `done` is then 0 and replaces a marker left by an earlier run.
    InstallSetBatchDoneAll(PathGetUserSettingsFile(context), section, done, type != 2, context);
    if (done)
      DevmodeSetEnvBatchInstOn(context);
    else
      DevmodeClearEnvBatchInst(context);
    SettingsCopyDriverKeys(context, kCopyDefaultZst, file);
  }
  SettingsCopyDriverKeys(context, kCopyBatchZst, nullptr);
  // A user's own re-initialisation leaves the administrator's markers in place.
  WCHAR ini[MAX_PATH];
  if (!userRun && InstallGetIniPathInto(ini, MAX_PATH)) {
    DeleteIniKey(ini, section, kDefaultZstNameKey);
    // InstallApplyIniDefaultSettings reads this marker to let a user's run go on without pending
    // keys, so deleting it closes that way until a new batch is recorded.
    DeleteIniKey(ini, section, kBatchDoneKey);
  }
  return 1;
}
