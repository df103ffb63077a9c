// Per-user first use and migrations on a terminal server, and the client-connection check.
#include "storage/user_install.h"

#include <wchar16.h>

#include <initializer_list>

#include "core/context/context.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/context/switches.h"
#include "core/devmode/devmode_convert.h"
#include "core/items/item_predicates.h"
#include "core/items/locale_codes.h"
#include "core/items/services.h"
#include "core/system/data_dirs.h"
#include "core/system/files.h"
#include "core/system/ini.h"
#include "core/system/memory.h"
#include "core/system/os_tests.h"
#include "core/system/paths.h"
#include "core/system/printer_info.h"
#include "core/system/sync.h"
#include "storage/data_dirs.h"
#include "storage/default_section.h"
#include "storage/install_apply.h"
#include "storage/install_printer.h"
#include "storage/preset_conditions.h"
#include "storage/presets.h"
#include "storage/printer_level_items.h"
#include "storage/quality_lists.h"
#include "storage/settings_snapshot.h"
#include "storage/user_lists_upgrade.h"

namespace {

// Keys of the printer's section (and of the language section where noted).
constexpr WCHAR kInstTime[] = W("DrvInstTime");
constexpr WCHAR kFirstInstTime[] = W("DrvFirstInstTime");
constexpr WCHAR kTsIniDone[] = W("TSIniCorrectDone");
constexpr WCHAR kLocalLowDone[] = W("LocalLowCorrectDone");  // printer and language section
constexpr WCHAR kZstVersion[] = W("ZstVersion");
constexpr WCHAR kInstVersion[] = W("DrvInstVersion");
constexpr WCHAR kQualityCount[] = W("QualityCount");
constexpr WCHAR kDefaultZst[] = W("DefaultZst");
constexpr WCHAR kBatchInstZst[] = W("BatchInstZst");
constexpr WCHAR kJobMergePath[] = W("DrvDefJobMergePath");
constexpr WCHAR kPreviewPath[] = W("DrvDefPreviewPath");
constexpr WCHAR kJobMergeLeaf[] = W("ZMP");
constexpr WCHAR kPreviewLeaf[] = W("PREVIEW");
constexpr WCHAR kPrinterInformation[] = W("PrinterInformation");
constexpr WCHAR kLocalLowLeaf[] = W("AppData\\LocalLow");
constexpr WCHAR kSysdirTag[] = W("%sysdir%");
constexpr WCHAR kOne[] = W("1");

// Characters of the stamps compared.
constexpr size_t kStampChars = 14;
// Characters of a list entry read from a file.
constexpr DWORD kEntryChars = MAX_PATH;
// Characters of a formatted key or section name.
constexpr DWORD kKeyChars = 64;
// Highest count of a numbered list these steps walk: a count read from a file is cut to it, so a
// planted count cannot make a step run without end.
constexpr LONG kListLimit = 256;
// Usage of the contexts made here.
constexpr DWORD kUsage = CTX_USAGE_SHEETS;
// Creation flags: no named mutex (the callers hold it), counts as administrator.
constexpr DWORD kFlags = CTX_NO_MUTEX | CTX_ADMIN;
// Feature levels of the print-notification query and of the administrator defaults.
constexpr DWORD kNotifyLevel = 1;
constexpr DWORD kLockLevel = 2;
// Install type word of the user's stamp.
constexpr DWORD kStampTypeSetUp = 1;
// Flags of InstallApplyDefaultFiles at an upgrade.
constexpr DWORD kApplyUpgrade = 0x1000;
// Storage area of the batch settings saved for the user.
constexpr LONG kBatchArea = 3;

// The level-2 record of a printer: the one given, else fetched and freed with the holder.
class PrinterInfo {
 public:
  PrinterInfo(HANDLE printer, const PRINTER_INFO_2W *given) : info_(given) {
    if (!info_) {
      owned_ = PrnGetPrinterInfo(printer, 2);
      info_ = (const PRINTER_INFO_2W *)owned_;
    }
  }
  ~PrinterInfo() { MemFree(owned_); }
  PrinterInfo(const PrinterInfo &) = delete;
  PrinterInfo &operator=(const PrinterInfo &) = delete;
  const PRINTER_INFO_2W *get() const { return info_; }

 private:
  const PRINTER_INFO_2W *info_ = nullptr;
  LPBYTE owned_ = nullptr;
};

// A heap block of `count` wide characters, freed with the holder (the large section buffers).
class WideBuffer {
 public:
  explicit WideBuffer(DWORD count) : data_((LPWSTR)MemAllocZeroed(count * sizeof(WCHAR))) {}
  ~WideBuffer() { MemFree(data_); }
  WideBuffer(const WideBuffer &) = delete;
  WideBuffer &operator=(const WideBuffer &) = delete;
  LPWSTR get() const { return data_; }

 private:
  LPWSTR data_;
};

// The printer's name: from the record when given, else from the printer.
BOOL PrinterName(HANDLE printer, const PRINTER_INFO_2W *info, LPWSTR buffer, DWORD size) {
  buffer[0] = 0;
  BOOL ok = info ? PrnCopyPrinterNameFromInfo(0, buffer, size, info) : PrnCopyPrinterNameOf(printer, buffer, size);
  return ok && buffer[0];
}

// The value of a key, empty when missing; its length.
DWORD ReadKey(LPCWSTR file, LPCWSTR section, LPCWSTR key, LPWSTR buffer, DWORD size) {
  buffer[0] = 0;
  return IniGetString(section, key, W(""), buffer, size, file);
}

BOOL HasKey(LPCWSTR file, LPCWSTR section, LPCWSTR key) {
  WCHAR value[kEntryChars];
  return ReadKey(file, section, key, value, kEntryChars) != 0;
}

// A count key cut to 0 .. kListLimit.
LONG ReadCount(LPCWSTR file, LPCWSTR section, LPCWSTR key) {
  LONG n = (LONG)IniGetInt(section, key, 0, file);
  return n < 0 ? 0 : n > kListLimit ? kListLimit : n;
}

// Copies a key when it is present.
void CopyKeyIfPresent(LPCWSTR from, LPCWSTR to, LPCWSTR section, LPCWSTR key) {
  WCHAR value[kEntryChars];
  if (ReadKey(from, section, key, value, kEntryChars)) IniSetString(section, key, value, to);
}

// The two stamps compared over their first 14 characters, as text.
int CompareStamps(LPCWSTR a, LPCWSTR b) { return WcsNCmp(a, b, kStampChars); }

// `path` cut at its last backslash into dir; FALSE when it has none.
BOOL DirectoryOf(LPCWSTR path, LPWSTR dir, DWORD size) {
  const WCHAR *slash = WcsRChr(path, W('\\'));
  if (!slash || (DWORD)(slash - path) >= size) return FALSE;
  WcsCpyN(dir, (size_t)(slash - path) + 1, path);
  return TRUE;
}

// A name that stays inside the directory it is joined to: not empty, not "." or "..", no
// separator, drive or stream colon, wildcard or control character, no trailing dot or space.
BOOL IsPlainFileName(LPCWSTR name) {
  if (!name || !name[0]) return FALSE;
  size_t n = 0;
  for (; name[n]; n++) {
    WCHAR c = name[n];
    if (c < 0x20 || c == W('\\') || c == W('/') || c == W(':') || c == W('*') || c == W('?') || c == W('"') || c == W('<') ||
        c == W('>') || c == W('|'))
      return FALSE;
  }
  return name[n - 1] != W('.') && name[n - 1] != W(' ');
}

// dir + "\" + the plain file name of `entry`; FALSE (empty buffer) otherwise.
BOOL JoinPlainName(LPWSTR buffer, DWORD size, LPCWSTR dir, LPCWSTR entry) {
  LPCWSTR name = PathGetFileName(entry);
  buffer[0] = 0;
  if (!IsPlainFileName(name)) return FALSE;
  PathJoinDirFile(buffer, size, dir, name);
  return buffer[0] != 0;
}

// Copies section `fromSection` of `from` whole into `toSection` of `to`, replacing that section.
// A missing or empty section copies nothing; one longer than the buffer is refused whole.
// `buffer` holds USER_SECTION_COPY_CHARS characters. TRUE when copied.
BOOL CopySection(LPCWSTR from, LPCWSTR fromSection, LPCWSTR to, LPCWSTR toSection, LPWSTR buffer) {
  WCHAR source[INI_SECTION_CHARS] = {}, target[INI_SECTION_CHARS] = {};
  WcsCpyN(source, INI_SECTION_CHARS, fromSection);
  WcsCpyN(target, INI_SECTION_CHARS, toSection);
  IniSanitizeName(source);
  IniSanitizeName(target);
  const DWORD n = GetPrivateProfileSectionW(source, buffer, USER_SECTION_COPY_CHARS, from);
  if (n == 0 || n >= USER_SECTION_COPY_CHARS - 2) return FALSE;
  BOOL ok = WritePrivateProfileSectionW(target, buffer, to);
  WritePrivateProfileStringW(nullptr, nullptr, nullptr, to);
  return ok;
}

// The key of list entry n: "PresetList%d" or "QualityList%d" with a suffix.
LPWSTR ListKey(LPWSTR buffer, LPCWSTR prefix, LONG n, LPCWSTR suffix) {
  wsprintfW(buffer, W("%s%d%s"), prefix, (int)n, suffix);
  return buffer;
}

// One of the two user lists the steps below walk: its count key, entry prefix, whether it has
// comments and which sections of an entry's file go with it.
struct ListKind {
  LPCWSTR countKey;
  LPCWSTR prefix;
  BOOL hasComment;
  BOOL copyCondition;  // [condition] beside [<printer>] and [disable]
  LONG limit;
};
constexpr ListKind kPresets = {PRESET_KEY_COUNT, W("PresetList"), TRUE, TRUE, PRESET_MAX};
constexpr ListKind kQualities = {kQualityCount, W("QualityList"), FALSE, FALSE, kListLimit};

LONG ListCount(const ListKind &list, LPCWSTR file, LPCWSTR section) {
  LONG n = ReadCount(file, section, list.countKey);
  return n > list.limit ? list.limit : n;
}

// Copies the sections of a list entry's file: [<printer>], [disable] and, for presets,
// [condition]; `withDisable` FALSE leaves [disable] out.
void CopyEntrySections(const ListKind &list, LPCWSTR from, LPCWSTR to, LPCWSTR printerName, BOOL withDisable,
                       LPWSTR buffer) {
  CopySection(from, printerName, to, printerName, buffer);
  if (list.copyCondition) CopySection(from, PRESET_SECTION_CONDITION, to, PRESET_SECTION_CONDITION, buffer);
  if (withDisable) CopySection(from, PRESET_SECTION_DISABLE, to, PRESET_SECTION_DISABLE, buffer);
}

// The paths every per-user step needs.
struct UserPaths {
  WCHAR user[MAX_PATH];     // per-user settings file
  WCHAR machine[MAX_PATH];  // machine settings file
  WCHAR userDir[MAX_PATH];  // user data directory
  WCHAR name[INI_SECTION_CHARS];
};

// The files and names the steps of one per-user check work with. Each is worked out when a step
// first needs it and then kept for the rest of the check: working out the machine file reads the
// registry and the printer's data, and nothing the steps write changes what they give.
// While the steps that only read run under one hold of the named mutex, the per-user file is read
// once and its keys answered from that text (Forget drops it once a step writes). The machine
// file gives two keys at most: each is read through the profile functions, which look at the file
// without opening it while their kept copy of it is current.
class UserCheckPaths {
 public:
  UserCheckPaths(HANDLE printer, const PRINTER_INFO_2W *info) : printer_(printer), info_(info) {}
  ~UserCheckPaths() { Forget(); }
  UserCheckPaths(const UserCheckPaths &) = delete;
  UserCheckPaths &operator=(const UserCheckPaths &) = delete;

  HANDLE printer() const { return printer_; }
  const PRINTER_INFO_2W *info() const { return info_; }
  // The per-user file; FALSE when it cannot be formed.
  BOOL User() {
    if (user_ == kUnknown) {
      BOOL formed = profile_ ? PathGetUserDataFileOfProfile(paths_.user, profile_)
                             : PathGetDataFileOfInfo(paths_.user, 0, PATH_DATA_USER, printer_, info_);
      user_ = formed ? kHave : kNone;
    }
    return user_ == kHave;
  }
  // The calling user's profile directory, just asked for by the caller: the per-user file is
  // formed from it instead of asking again.
  void UseProfile(LPCWSTR profile) { profile_ = profile; }
  // The machine file; FALSE when it cannot be formed.
  BOOL Machine() {
    if (machine_ == kUnknown)
      machine_ = PathGetDataFileOfInfo(paths_.machine, 0, PATH_DATA_MACHINE, printer_, info_) ? kHave : kNone;
    return machine_ == kHave;
  }
  // The printer's name, the section of its keys; FALSE when it cannot be had.
  BOOL Name() {
    if (name_ == kUnknown) name_ = PrinterName(printer_, info_, paths_.name, INI_SECTION_CHARS) ? kHave : kNone;
    return name_ == kHave;
  }
  // The per-user and machine files, the user data directory and the printer name; FALSE when any
  // of them cannot be had.
  BOOL All() { return User() && Machine() && DirectoryOf(paths_.user, paths_.userDir, MAX_PATH) && Name(); }
  // The paths worked out so far.
  const UserPaths &paths() const { return paths_; }

  // Keeps the per-user file's text for the reads below until Forget; without it every read goes
  // to the file.
  void KeepTexts() { keep_ = TRUE; }
  // Drops the text read: a step wrote, or the reads leave the mutex's hold.
  void Forget() {
    IniSnapshotFree(userText_);
    userText_ = nullptr;
    userRead_ = FALSE;
    userExists_ = kUnknown;
  }
  // Whether the per-user file exists (the per-user path formed).
  BOOL UserExists() {
    if (!keep_) return FileExists(paths_.user);
    if (userExists_ == kUnknown) userExists_ = FileExists(paths_.user) ? kHave : kNone;
    return userExists_ == kHave;
  }
  // A key of the per-user or the machine file, as ReadKey reads it.
  DWORD ReadUser(LPCWSTR section, LPCWSTR key, LPWSTR buffer, DWORD size) {
    return Read(UserText(), paths_.user, section, key, buffer, size);
  }
  DWORD ReadMachine(LPCWSTR section, LPCWSTR key, LPWSTR buffer, DWORD size) {
    return ReadKey(paths_.machine, section, key, buffer, size);
  }
  // A number of the per-user file, as IniGetInt reads it: plain digits are read from the kept
  // text, any other text through the profile functions.
  INT ReadUserInt(LPCWSTR section, LPCWSTR key, INT def) {
    IniSnapshot *text = UserText();
    WCHAR value[kIntChars + 2];
    DWORD copied = 0;
    if (text && IniSnapshotGetString(text, section, key, W(""), value, kIntChars + 2, &copied) && copied <= kIntChars) {
      if (!copied) return def;
      INT n = 0;
      DWORD i = 0;
      for (; i < copied && value[i] >= W('0') && value[i] <= W('9'); i++) n = n * 10 + (value[i] - W('0'));
      if (i == copied) return n;
    }
    return (INT)IniGetInt(section, key, def, paths_.user);
  }

 private:
  enum State { kUnknown, kHave, kNone };
  // Digits of a number read from the kept text: more go through the profile functions.
  static constexpr DWORD kIntChars = 9;

  // The per-user file's text, read as FileExists opens the file: an open that succeeds also tells
  // that the file exists (the same rights, and an open that lets fewer others share the file
  // meets no fewer conflicts, so its bytes are those the wider open reads). When it fails, the
  // text is read as any other file's, and the existence is left to FileExists.
  IniSnapshot *UserText() {
    if (!keep_) return nullptr;
    if (!userRead_) {
      BOOL opened = FALSE;
      userText_ = IniSnapshotReadShared(paths_.user, FILE_SHARE_READ, &opened);
      if (opened) userExists_ = kHave;
      else userText_ = IniSnapshotRead(paths_.user);
      userRead_ = TRUE;
    }
    return userText_;
  }
  static DWORD Read(IniSnapshot *text, LPCWSTR path, LPCWSTR section, LPCWSTR key, LPWSTR buffer, DWORD size) {
    DWORD copied = 0;
    if (text && IniSnapshotGetString(text, section, key, W(""), buffer, size, &copied)) return copied;
    return ReadKey(path, section, key, buffer, size);
  }

  HANDLE printer_;
  const PRINTER_INFO_2W *info_;
  LPCWSTR profile_ = nullptr;
  UserPaths paths_ = {};
  State user_ = kUnknown, machine_ = kUnknown, name_ = kUnknown, userExists_ = kUnknown;
  BOOL keep_ = FALSE, userRead_ = FALSE;
  IniSnapshot *userText_ = nullptr;
};

// The per-user and machine files, the user data directory and the printer name; FALSE when any
// of them cannot be had.
BOOL GetUserPaths(HANDLE printer, const PRINTER_INFO_2W *info, UserPaths *paths) {
  UserCheckPaths check(printer, info);
  if (!check.All()) return FALSE;
  *paths = check.paths();
  return TRUE;
}

// The migrations of list entries: moves every entry of `list` in the per-user file that lies in
// `oldDir` to the same plain name in `newDir`, copying its file's sections from the old file
// into the new one. `strict`: a missing entry, one without a backslash or without its name key
// stops the walk with FALSE (the list-entry migration); otherwise such entries are left alone.
BOOL MoveListEntries(const ListKind &list, LPCWSTR countFile, LPCWSTR userFile, LPCWSTR section, LPCWSTR oldDir,
                     LPCWSTR newDir, BOOL strict, BOOL withDisable, LPWSTR buffer) {
  const LONG count = ListCount(list, countFile, section);
  for (LONG n = 0; n < count; n++) {
    WCHAR key[kKeyChars], entry[kEntryChars], dir[MAX_PATH], moved[MAX_PATH];
    ListKey(key, list.prefix, n, W(""));
    const BOOL present = ReadKey(userFile, section, key, entry, kEntryChars) != 0;
    const BOOL hasDir = present && DirectoryOf(entry, dir, MAX_PATH);
    if (strict && !hasDir) return FALSE;
    if (hasDir && WcsICmp(dir, oldDir) == 0 && JoinPlainName(moved, MAX_PATH, newDir, entry)) {
      IniSetString(section, key, moved, userFile);
      CopyEntrySections(list, entry, moved, section, withDisable, buffer);
    }
    if (strict && !HasKey(userFile, section, ListKey(key, list.prefix, n, W("Name")))) return FALSE;
  }
  return TRUE;
}

// The printer-section part of the LocalAppDataLow migration, after the section was copied.
void MoveLocalLowPrinterSection(LPCWSTR oldFile, LPCWSTR userFile, LPCWSTR section, LPCWSTR oldDir, LPCWSTR newDir,
                                LPWSTR buffer) {
  MoveListEntries(kPresets, oldFile, userFile, section, oldDir, newDir, FALSE, TRUE, buffer);
  MoveListEntries(kQualities, oldFile, userFile, section, oldDir, newDir, FALSE, TRUE, buffer);
  // The job folders keep their last component; no file is copied for them.
  for (LPCWSTR key : {kJobMergePath, kPreviewPath}) {
    WCHAR value[kEntryChars], dir[MAX_PATH], moved[MAX_PATH];
    if (!ReadKey(userFile, section, key, value, kEntryChars) || !DirectoryOf(value, dir, MAX_PATH)) continue;
    if (WcsICmp(dir, oldDir) == 0 && JoinPlainName(moved, MAX_PATH, newDir, value))
      IniSetString(section, key, moved, userFile);
  }
}

// Copies the numbered sections "<prefix>%d<lang>" below the old file's count.
void CopyNumberedSections(LPCWSTR oldFile, LPCWSTR userFile, LPCWSTR language, LPCWSTR countKey, LPCWSTR prefix,
                          LPWSTR buffer) {
  const LONG count = ReadCount(oldFile, language, countKey);
  for (LONG n = 0; n < count; n++) {
    WCHAR name[kKeyChars];
    wsprintfW(name, W("%s%d%s"), prefix, (int)n, language);
    CopySection(oldFile, name, userFile, name, buffer);
  }
}

// The default settings file the user's printer section names: a drive-qualified path that
// passes the trust check, else the name in the driver directory. FALSE when there is none.
BOOL ResolveDefaultZst(HANDLE printer, LPCWSTR value, LPWSTR buffer) {
  buffer[0] = 0;
  if (!value[0]) return FALSE;
  if (PathIsDriveQualified(value)) {
    if (!DataPathIsTrustedOf(printer, value)) return FALSE;
    return WcsCpyN(buffer, MAX_PATH, value);
  }
  if (!IsPlainFileName(value)) return FALSE;
  PathGetDriverDirFileOf(printer, buffer, value);
  return buffer[0] != 0;
}

// The language-section part of the LocalAppDataLow migration, after the section was copied.
void MoveLocalLowLanguageSection(HANDLE printer, LPCWSTR oldFile, LPCWSTR userFile, LPCWSTR printerSection,
                                 LPCWSTR language, LPCWSTR oldDir, LPCWSTR newDir, LPWSTR buffer) {
  CopySection(oldFile, kPrinterInformation, userFile, kPrinterInformation, buffer);
  CopyNumberedSections(oldFile, userFile, language, W("StampCount"), W("Stamp"), buffer);
  CopyNumberedSections(oldFile, userFile, language, W("FreeSizeCount"), W("FreeSize"), buffer);
  CopyNumberedSections(oldFile, userFile, language, W("CmmCount"), W("ColorMatching"), buffer);

  WCHAR value[kEntryChars], defaults[MAX_PATH];
  ReadKey(userFile, printerSection, kDefaultZst, value, kEntryChars);
  if (!ResolveDefaultZst(printer, value, defaults)) return;
  // The default settings file lists files it keeps in the system directory; the user's copies of
  // those files move by their plain names only.
  static constexpr struct {
    LPCWSTR countKey;
    LPCWSTR prefix;
  } kLists[] = {{W("NumDeficonfiles"), W("Deficonfiles")}, {W("NumDefqualityfiles"), W("Defqualityfiles")}};
  for (const auto &list : kLists) {
    const LONG count = ReadCount(defaults, language, list.countKey);
    for (LONG i = 1; i <= count; i++) {
      WCHAR key[kKeyChars], entry[kEntryChars], from[MAX_PATH], to[MAX_PATH];
      wsprintfW(key, W("%s%u"), list.prefix, (unsigned)i);
      if (!ReadKey(defaults, language, key, entry, kEntryChars)) continue;
      bool tagged = false;
      for (LPCWSTR p = entry; *p && !tagged; p++) tagged = WcsNICmp(p, kSysdirTag, WcsLen(kSysdirTag)) == 0;
      if (!tagged) continue;
      LPCWSTR name = WcsRChr(entry, W('%')) + 1;
      if (!IsPlainFileName(name)) continue;
      PathJoinDirFile(from, MAX_PATH, oldDir, name);
      PathJoinDirFile(to, MAX_PATH, newDir, name);
      if (from[0] && to[0] && FileExists(from)) FileCopyPlain(from, to, FALSE);
    }
  }
}

// Copies the files of one machine list into the user data directory: each entry's file with
// the list's extension, under its plain name, when the machine's copy is newer.
void CopyListFiles(const ListKind &list, HANDLE printer, LPCWSTR machine, LPCWSTR section, LPCWSTR userDir,
                   BOOL (*makeFile)(LPWSTR, LPCWSTR, DWORD)) {
  const LONG count = ListCount(list, machine, section);
  for (LONG n = 0; n < count; n++) {
    WCHAR key[kKeyChars], entry[kEntryChars], source[MAX_PATH], target[MAX_PATH];
    if (!ReadKey(machine, section, ListKey(key, list.prefix, n, W("")), entry, kEntryChars)) continue;
    if (!makeFile(source, entry, MAX_PATH) || !DataPathIsTrustedOf(printer, source)) continue;
    if (!JoinPlainName(target, MAX_PATH, userDir, source)) continue;
    FileSync(target, source, FILE_COPY_IF_CHANGED);
  }
}

// Copies one machine list into the per-user file: the count, each entry pointed at the same
// plain name in the user data directory with its file's sections copied there, and its name
// (and comment) when present.
void CopyListToUser(const ListKind &list, HANDLE printer, const UserPaths &paths, LPWSTR buffer) {
  WCHAR count[kKeyChars];
  ReadKey(paths.machine, paths.name, list.countKey, count, kKeyChars);
  IniSetString(paths.name, list.countKey, count, paths.user);
  const LONG n = ListCount(list, paths.machine, paths.name);
  for (LONG i = 0; i < n; i++) {
    WCHAR key[kKeyChars], entry[kEntryChars], moved[MAX_PATH];
    if (!ReadKey(paths.machine, paths.name, ListKey(key, list.prefix, i, W("")), entry, kEntryChars)) continue;
    if (!DataPathIsTrustedOf(printer, entry) || !JoinPlainName(moved, MAX_PATH, paths.userDir, entry)) continue;
    IniSetString(paths.name, key, moved, paths.user);
    CopyEntrySections(list, entry, moved, paths.name, list.copyCondition, buffer);
    CopyKeyIfPresent(paths.machine, paths.user, paths.name, ListKey(key, list.prefix, i, W("Name")));
    if (list.hasComment) CopyKeyIfPresent(paths.machine, paths.user, paths.name, ListKey(key, list.prefix, i, W("Comment")));
  }
}

// "ZstVersion" as a number; FALSE when missing.
BOOL ReadVersion(LPCWSTR file, LPCWSTR section, DWORD *version) {
  WCHAR text[kKeyChars];
  if (!ReadKey(file, section, kZstVersion, text, kKeyChars)) return FALSE;
  *version = (DWORD)WcsToL(text, nullptr, 10);
  return TRUE;
}

LPCWSTR DriverVersionText() { return InstallDriverVersionText(nullptr); }

DWORD DriverLayoutVersion() {
  const ContextTemplate *t = CtxGetTemplate();
  return t && t->descriptor ? (DWORD)t->descriptor->slots[DESC_PRIVATE_VERSION].value : 0;
}

// The upgrade steps shared by the user's and the client's settings: default files, the lists
// and the version of the settings file, and the administrator defaults when they are locked.
void RunUpgradeSteps(HANDLE printer, DriverContext *context) {
  InstallApplyDefaultFiles(context, kApplyUpgrade);
  UserListsUpgrade(printer, context);
  InstallCreateUserSettingsFile(printer, TRUE, context);
  if (BuildLevelIsSupported(context, kLockLevel) && AdminLockIsDefaultLocked(context)) DefaultSettingsRefresh(context);
}

}  // namespace

DWORD PathGetLocalAppDataLow(LPWSTR buffer, DWORD size) {
  if (!buffer || !size) return 0;
  WCHAR profile[MAX_PATH];
  buffer[0] = 0;
  if (!PathGetUserProfileDirStrict(profile, MAX_PATH, nullptr)) return 0;
  PathJoinDirFile(buffer, size, profile, kLocalLowLeaf);
  return buffer[0] ? 1 : 0;
}

BOOL SettingsSetUserJobFolders(HANDLE printer) {
  WCHAR file[MAX_PATH], dir[MAX_PATH], name[INI_SECTION_CHARS], merge[MAX_PATH], preview[MAX_PATH];
  if (!PathGetDataFileOf(file, 0, PATH_DATA_USER, printer) || !PrinterName(printer, nullptr, name, INI_SECTION_CHARS))
    return FALSE;
  if (!PathGetUserDataDirOf(dir, MAX_PATH, printer)) return FALSE;
  PathJoinDirFile(merge, MAX_PATH, dir, kJobMergeLeaf);
  PathJoinDirFile(preview, MAX_PATH, dir, kPreviewLeaf);
  if (!merge[0] || !preview[0]) return FALSE;
  return IniSetString(name, kJobMergePath, merge, file) && IniSetString(name, kPreviewPath, preview, file);
}

namespace {

// The steps of the per-user check on the paths of one check.

DWORD GetUserState(UserCheckPaths &check, DWORD *state) {
  *state = USER_INSTALL_CURRENT;
  if (!check.User()) return 0;
  const UserPaths &paths = check.paths();
  if (!check.UserExists()) {
    *state = USER_INSTALL_FIRST_USE;
    return 1;
  }
  if (!check.Machine() || !check.Name()) return 0;
  SyncMutexHold lock;
  WCHAR mine[kKeyChars], first[kKeyChars], latest[kKeyChars];
  check.ReadUser(paths.name, kInstTime, mine, kKeyChars);
  check.ReadMachine(paths.name, kFirstInstTime, first, kKeyChars);
  if (!mine[0] || CompareStamps(mine, first) < 0) {
    *state = USER_INSTALL_FIRST_USE;
    return 1;
  }
  check.ReadMachine(paths.name, kInstTime, latest, kKeyChars);
  if (latest[0] && CompareStamps(latest, mine) > 0) {
    DWORD value = 0;
    *state = PrnAllowsAdminChange(check.printer(), &value) ? USER_INSTALL_ADMIN_CHANGE : USER_INSTALL_MACHINE_NEWER;
  }
  return 1;
}

DWORD GetTsIniState(UserCheckPaths &check) {
  if (!check.info()) return TS_INI_DONE;
  if (!check.All()) return TS_INI_UNKNOWN;
  const UserPaths &paths = check.paths();
  if (!check.UserExists()) return TS_INI_NOTHING;
  WCHAR value[kEntryChars];
  if (check.ReadUser(paths.name, kTsIniDone, value, kEntryChars)) return TS_INI_DONE;
  return check.ReadUser(paths.name, PRESET_KEY_COUNT, value, kEntryChars) ? TS_INI_NEEDED : TS_INI_NOTHING;
}

DWORD MigrateTsIni(UserCheckPaths &check) {
  if (!check.info()) return TS_INI_DONE;
  check.Forget();  // the steps below write the per-user file
  WCHAR machineDir[MAX_PATH];
  if (!check.All() || !DirectoryOf(check.paths().machine, machineDir, MAX_PATH)) return TS_INI_UNKNOWN;
  const UserPaths &paths = check.paths();
  WideBuffer buffer(USER_SECTION_COPY_CHARS);
  if (!buffer.get()) return TS_INI_UNKNOWN;
  for (const ListKind *list : {&kPresets, &kQualities}) {
    if (!MoveListEntries(*list, paths.user, paths.user, paths.name, machineDir, paths.userDir, TRUE, list->copyCondition,
                         buffer.get()))
      return TS_INI_NOTHING;
  }
  if (!SettingsSetUserJobFolders(check.printer())) return TS_INI_NOTHING;
  IniSetString(paths.name, kTsIniDone, kOne, paths.user);
  return TS_INI_DONE;
}

DWORD MigrateLocalLow(UserCheckPaths &check) {
  WCHAR userDir[MAX_PATH], language[kKeyChars];
  if (!check.User() || !DirectoryOf(check.paths().user, userDir, MAX_PATH)) return 1;
  if (!check.Name()) return 1;
  const HANDLE printer = check.printer();
  LPCWSTR user = check.paths().user, name = check.paths().name;
  WcsCpyN(language, kKeyChars, LangCodeFromPrinterHelpFileName(printer));
  const BOOL printerDue = check.ReadUserInt(name, kLocalLowDone, 0) == 0;
  const BOOL languageDue = check.ReadUserInt(language, kLocalLowDone, 0) == 0;
  if (!printerDue && !languageDue) return 1;
  check.Forget();  // the steps below write the per-user file

  FileCreateDirectory(userDir);
  WCHAR lowDir[MAX_PATH], oldFile[MAX_PATH];
  if (PathGetLocalAppDataLow(lowDir, MAX_PATH)) {
    WCHAR oldDir[MAX_PATH];
    PathJoinDirFile(oldDir, MAX_PATH, lowDir, DATA_DIR_LEAF);
    PathJoinDirFile(oldFile, MAX_PATH, oldDir[0] ? oldDir : nullptr, PathGetFileName(user));
    if (oldFile[0] && FileExists(oldFile)) {
      WideBuffer buffer(USER_SECTION_COPY_CHARS);
      if (!buffer.get()) return 0;
      if (printerDue && CopySection(oldFile, name, user, name, buffer.get()))
        MoveLocalLowPrinterSection(oldFile, user, name, oldDir, userDir, buffer.get());
      if (languageDue && CopySection(oldFile, language, user, language, buffer.get()))
        MoveLocalLowLanguageSection(printer, oldFile, user, name, language, oldDir, userDir, buffer.get());
    }
  }
  // Marked whether or not the old file held the section, so the migration runs once.
  if (printerDue) IniSetString(name, kLocalLowDone, kOne, user);
  if (languageDue) IniSetString(language, kLocalLowDone, kOne, user);
  return 1;
}

}  // namespace

DWORD InstallGetUserStateEx(HANDLE printer, DWORD *state, const PRINTER_INFO_2W *info) {
  if (!state) return 0;
  UserCheckPaths check(printer, info);
  return GetUserState(check, state);
}

DWORD InstallGetUserStateFor(HANDLE printer, DWORD *state, const PRINTER_INFO_2W *info) {
  return InstallGetUserStateEx(printer, state, info);
}

DWORD InstallGetUserStateOf(HANDLE printer, DWORD *state) {
  PrinterInfo info(printer, nullptr);
  if (!info.get()) {
    if (state) *state = USER_INSTALL_CURRENT;
    return 0;
  }
  return InstallGetUserStateEx(printer, state, info.get());
}

DWORD InstallGetUserState(HANDLE printer, DWORD *state) { return InstallGetUserStateOf(printer, state); }

DWORD InstallGetTsIniState(HANDLE printer, const PRINTER_INFO_2W *info) {
  UserCheckPaths check(printer, info);
  return GetTsIniState(check);
}

DWORD InstallMigrateTsIni(HANDLE printer, const PRINTER_INFO_2W *info) {
  UserCheckPaths check(printer, info);
  return MigrateTsIni(check);
}

DWORD InstallMigrateLocalLow(HANDLE printer, const PRINTER_INFO_2W *info) {
  UserCheckPaths check(printer, info);
  return MigrateLocalLow(check);
}

DWORD InstallCopyListFilesToUser(HANDLE printer) {
  PrinterInfo info(printer, nullptr);
  UserPaths paths;
  if (!info.get() || !GetUserPaths(printer, info.get(), &paths)) return 0;
  if (!FileCreateDirectory(paths.userDir)) return 0;
  SyncMutexHold lock;
  CopyListFiles(kPresets, printer, paths.machine, paths.name, paths.userDir, PathReplaceExtensionZsd);
  CopyListFiles(kQualities, printer, paths.machine, paths.name, paths.userDir, PathMakeQualityFile);
  return 1;
}

DWORD InstallUpgradeUserSettings(HANDLE printer, DWORD state) {
  DriverContext *context = CtxOpenWithFlags(printer, printer, 0, kFlags, kUsage);
  if (!context) return 0;
  enum { kRefresh, kUpgrade, kReinit } action = kReinit;
  if (state != USER_INSTALL_FIRST_USE && state != USER_INSTALL_ADMIN_CHANGE) {
    WCHAR user[MAX_PATH], machine[MAX_PATH];
    DWORD mine = 0, theirs = 0;
    BOOL paths = PathGetDataFileOf(user, 0, PATH_DATA_USER, printer) &&
                 PathGetDataFileOf(machine, 0, PATH_DATA_MACHINE, printer);
    BOOL both = FALSE;
    if (paths) {
      SyncMutexHold lock;
      LPCWSTR language = LangGetSection(context);
      both = ReadVersion(user, language, &mine) && ReadVersion(machine, language, &theirs);
    }
    if (!both) {
      CtxFree(context, CTX_RELEASE_FREE);
      return paths ? 1 : 0;
    }
    const LONG compare = DevmodeCompareVersions(mine, theirs);
    action = compare == DEVMODE_VERSION_CONVERT ? kUpgrade : compare == DEVMODE_VERSION_TOO_OLD ? kReinit : kRefresh;
  }
  JobInfoSync(context);
  if (BuildLevelIsSupported(context, kNotifyLevel)) PrintNotifyQuery(context, 1);
  DWORD result = 1;
  switch (action) {
    case kUpgrade:
      RunUpgradeSteps(printer, context);
      break;
    case kReinit: {
      SyncMutexHold lock;
      if (!InstallInitPrinter(printer, nullptr, 0, INSTALL_INIT_PER_USER)) result = 0;
      else InstallCreateUserSettingsFileEx(printer, FALSE, context, TRUE);
      break;
    }
    case kRefresh:
      InstallApplyDefaultFiles(context, kApplyUpgrade);
      InstallCreateUserSettingsFile(printer, TRUE, context);
      break;
  }
  if (result) {
    SettingsSetUserJobFolders(printer);
    if (InstallWriteStamps(printer, kStampTypeSetUp, INSTALL_STAMPS_USER)) PathSecureMachineDataDir(context);
    else result = 0;
  }
  CtxFree(context, CTX_RELEASE_FREE);
  return result;
}

DWORD InstallCopyBatchSettingsToUser(HANDLE printer, const PRINTER_INFO_2W *info) {
  if (!info) return 0;
  UserPaths paths;
  if (!GetUserPaths(printer, info, &paths)) return 1;
  WideBuffer buffer(USER_SECTION_COPY_CHARS);
  if (!buffer.get()) return 1;
  SyncMutexHold lock;
  WCHAR defaults[kEntryChars], batch[kEntryChars], batchFile[MAX_PATH];
  if (!ReadKey(paths.machine, paths.name, kDefaultZst, defaults, kEntryChars)) return 0;
  IniSetString(paths.name, kDefaultZst, defaults, paths.user);
  if (!ReadKey(paths.machine, paths.name, kBatchInstZst, batch, kEntryChars)) return 0;
  IniSetString(paths.name, kBatchInstZst, batch, paths.user);

  DriverContext *context = CtxOpenWithFlags(printer, printer, 0, kFlags | 1, kUsage);
  if (!context) return 1;
  // The batch file is named in the shared machine file: taken only from a trusted place.
  if (ResolveDefaultZst(printer, batch, batchFile) && FileExists(batchFile)) {
    LPCWSTR language = LangGetSection(context);
    InstallLoadSettingsFile(batchFile, language, context);
    InstallLoadFreeSizes(batchFile, language, context);
    InstallLoadStamps(batchFile, language, context);
    DevSettingsSaveArea(printer, context, kBatchArea, 0);
  }
  CopyListToUser(kPresets, printer, paths, buffer.get());
  CopyListToUser(kQualities, printer, paths, buffer.get());
  CtxFree(context, CTX_RELEASE_FREE);
  return 0;
}

BOOL InstallUpgradeClientSettings(HANDLE printer, LPCWSTR file, LPCWSTR section) {
  WCHAR path[MAX_PATH], name[INI_SECTION_CHARS];
  if (file) WcsCpyN(path, MAX_PATH, file);
  else if (!PathGetDataFileOf(path, 0, PATH_DATA_MACHINE, printer)) return FALSE;
  if (section) WcsCpyN(name, INI_SECTION_CHARS, section);
  else if (!PrinterName(printer, nullptr, name, INI_SECTION_CHARS)) return FALSE;
  if (!path[0] || !name[0]) return FALSE;

  const DWORD layout = DriverLayoutVersion();
  DWORD version = 0;
  LONG action = ReadVersion(path, name, &version) ? DevmodeCompareVersions(version, layout) : DEVMODE_VERSION_TOO_OLD;
  DriverContext *context = nullptr;
  if (action == DEVMODE_VERSION_SAME_OR_NEWER) {
    WCHAR installed[kKeyChars];
    ReadKey(path, name, kInstVersion, installed, kKeyChars);
    if (WcsICmp(installed, DriverVersionText()) == 0) return TRUE;
    context = CtxOpenWithFlags(printer, printer, 0, kFlags, kUsage);
    if (!context) return FALSE;
    JobInfoSync(context);
    InstallApplyDefaultFiles(context, kApplyUpgrade);
    InstallCreateUserSettingsFile(printer, TRUE, context);
  } else if (action == DEVMODE_VERSION_CONVERT) {
    context = CtxOpenWithFlags(printer, printer, 0, kFlags, kUsage);
    if (!context) return FALSE;
    JobInfoSync(context);
    RunUpgradeSteps(printer, context);
  } else {
    {
      SyncMutexHold lock;
      if (!InstallInitPrinter(printer, nullptr, 0, INSTALL_INIT_CONNECTION)) return FALSE;
    }
    context = CtxOpenWithFlags(printer, printer, 0, kFlags, kUsage);
    if (!context) return FALSE;
    JobInfoSync(context);
  }
  WCHAR text[kKeyChars];
  wsprintfW(text, W("%u"), (unsigned)layout);
  IniSetString(name, kZstVersion, text, path);
  IniSetString(name, kInstVersion, DriverVersionText(), path);
  PathSecureMachineDataDir(context);
  CtxFree(context, CTX_RELEASE_FREE);
  return TRUE;
}

DWORD InstallUpdateClientConnection(HANDLE printer, const PRINTER_INFO_2W *info) {
  // A printer whose record cannot be read is not known to be a client connection.
  PrinterInfo record(printer, info);
  if (!record.get() || !PrnInfoIsClientConnection(record.get())) return 1;
  WCHAR dir[MAX_PATH];
  if (!PathReadClientDataDir(dir, MAX_PATH, printer)) return 1;
  return InstallUpgradeClientSettings(printer, nullptr, nullptr) ? 1 : 0;
}

DWORD InstallUpdateUserTerminalServer(HANDLE printer, const PRINTER_INFO_2W *info) {
  WCHAR profile[MAX_PATH];
  if (!PathGetUserProfileDirStrict(profile, MAX_PATH, printer)) return 1;  // no profile to set up
  PrinterInfo record(printer, info);
  if (!record.get()) return 0;
  // The files and the printer's name are worked out once for the steps below. The steps up to
  // the user's state run under one hold of the named mutex, so the per-user file is read once for
  // them.
  UserCheckPaths check(printer, record.get());
  check.UseProfile(profile);
  BOOL forceFirstUse = FALSE;
  DWORD state = USER_INSTALL_CURRENT;
  {
    SyncMutexHold lock;
    check.KeepTexts();
    if (OsIsVistaOrLater() && !MigrateLocalLow(check)) return 0;
    DWORD tsIni = GetTsIniState(check);
    if (tsIni == TS_INI_NEEDED) {
      tsIni = MigrateTsIni(check);
      // An incomplete entry: the user's lists are set up again from the machine's.
      forceFirstUse = tsIni == TS_INI_NOTHING;
    }
    if (tsIni == TS_INI_UNKNOWN) return 0;
    if (!GetUserState(check, &state)) return 0;
    check.Forget();
  }
  if (forceFirstUse) state = USER_INSTALL_FIRST_USE;
  if (state == USER_INSTALL_CURRENT) return 1;
  if (state == USER_INSTALL_FIRST_USE && !InstallCopyListFilesToUser(printer)) return 0;
  if (!InstallUpgradeUserSettings(printer, state)) return 0;
  if (state == USER_INSTALL_FIRST_USE && !OsIsTerminalServerCached(printer))
    InstallCopySharedListsToUser(printer, record.get());
  return InstallCopyBatchSettingsToUser(printer, record.get()) == 1 ? 0 : 1;
}

// Key of the user's settings file marking the shared lists taken.
constexpr WCHAR kSharedListsTaken[] = W("SharedListsTaken");

void InstallCopySharedListsToUser(HANDLE printer, const PRINTER_INFO_2W *info) {
  UserPaths paths;
  if (!info || !GetUserPaths(printer, info, &paths)) return;
  WideBuffer buffer(USER_SECTION_COPY_CHARS);
  if (!buffer.get()) return;
  WCHAR language[kKeyChars];
  WcsCpyN(language, kKeyChars, LangCodeFromPrinterHelpFileName(printer));
  // The shared lists become the user's once: a first use seen again (a set-up stamp rewritten
  // between two commands) finds the mark and replaces none of the user's own entries.
  SyncMutexHold lock;
  WCHAR count[kKeyChars];
  if (ReadKey(paths.user, paths.name, kSharedListsTaken, count, kKeyChars)) return;
  CopyListToUser(kPresets, printer, paths, buffer.get());
  CopyListToUser(kQualities, printer, paths, buffer.get());
  static constexpr struct {
    LPCWSTR countKey, prefix;
  } kSections[] = {{W("StampCount"), W("Stamp")}, {W("FreeSizeCount"), W("FreeSize")}};
  for (const auto &list : kSections) {
    if (!language[0] || !ReadKey(paths.machine, language, list.countKey, count, kKeyChars)) continue;
    IniSetString(language, list.countKey, count, paths.user);
    CopyNumberedSections(paths.machine, paths.user, language, list.countKey, list.prefix, buffer.get());
  }
  IniSetString(paths.name, kSharedListsTaken, W("1"), paths.user);
}
