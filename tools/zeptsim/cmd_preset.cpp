// preset list|save|load|delete: the acting user's presets of a printer, as the document property
// sheet keeps them. list shows the entries of the user's list, marking the copies of the
// driver's default presets and the read-only ones; save stores the settings an
// application of the user gets now (the stored default merged by the driver) as a preset, a
// new one or the one of that name; load applies a preset and stores the result as the user's
// default; delete removes an entry and the printer's section of its file.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <wchar16.h>
#include <windows.h>
#include <winspool.h>

#include "core/catalogue/item_lookup.h"
#include "core/context/context.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/devmode/devmode_merge.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/storage_services.h"
#include "core/system/ini.h"
#include "core/system/paths.h"
#include "core/system/sync.h"
#include "storage/data_dirs.h"
#include "storage/presets.h"
#include "storage/settings_file.h"
#include "tools/zeptsim/driver_session.h"
#include "tools/zeptsim/zeptsim.h"
#include "ui64/ui/resources.h"

namespace zeptsim {

namespace {

constexpr WORD kItemPresetName = 925;
constexpr WORD kItemPresetComment = 926;
// Bytes of wdmPresetName without its terminator.
constexpr size_t kNameBytes = 36;

// One entry of the list.
struct Entry {
  std::u16string path, name, comment;
  bool readOnly = false;
  bool installed = false;  // the user's copy of a default preset the driver installed
};

// A printer opened for the acting user, with a driver context whose devmode holds the settings
// an application of the user gets now.
struct PresetSession : DriverSession {
  LPCWSTR ListFile() { return PathGetUserSettingsFile(context); }
  LPCWSTR Section() { return IniGetPrinterSection(context); }

  std::u16string ListText(const std::u16string &key) {
    std::vector<WCHAR> text(PRESET_TEXT_CHARS, 0);
    IniGetString(Section(), key.c_str(), u"", text.data(), PRESET_TEXT_CHARS, ListFile());
    return text.data();
  }
  bool ListWrite(const std::u16string &key, const std::u16string &value) {
    return IniSetString(Section(), key.c_str(), value.c_str(), ListFile());
  }

  std::vector<Entry> Entries() {
    std::vector<Entry> entries;
    for (LONG n = 0, count = PresetGetCount(context); n < count; n++) {
      Entry e;
      WCHAR path[MAX_PATH] = {};
      PresetGetPath(context, Key(n, PRESET_KEY_PATH).c_str(), path);
      e.path = path;
      e.name = ListText(Key(n, PRESET_KEY_NAME));
      e.comment = ListText(Key(n, PRESET_KEY_COMMENT));
      e.readOnly = !PresetIsIndexWritable(context, n);
      DWORD length = 0;
      LPCWSTR extension = PathGetExtension(path, &length);
      e.installed = length == 3 && WcsICmp(extension, u"zsr") == 0;
      entries.push_back(e);
    }
    return entries;
  }

  static std::u16string Key(LONG n, DWORD kind) {
    WCHAR key[PRESET_KEY_CHARS] = {};
    PresetFormatKey(key, n, kind);
    return key;
  }

  // The data directory that receives the user's preset files exists afterwards: the machine
  // data directory is made as installation makes it (hidden, secured), a user's own plainly.
  bool EnsureDataDir(std::string &why) {
    std::u16string list = ListFile() ? ListFile() : u"";
    size_t slash = list.rfind(u'\\');
    WCHAR machineDir[MAX_PATH] = {};
    if (slash == std::u16string::npos || slash < 3) {
      why = "the printer has no data directory";
      return false;
    }
    std::u16string dir = list.substr(0, slash);
    if (PathGetMachineDir(machineDir, MAX_PATH, context) && WcsICmp(machineDir, dir.c_str()) == 0) {
      if (PathCreateMachineDataDir(context)) return true;
    } else if (CreateDirectoryW(dir.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS) {
      return true;
    }
    why = "cannot make the data directory " + Printable(dir) + ": " + WinError(GetLastError());
    return false;
  }
};

// The index of the entry named `name` (exactly), -1 when none.
LONG Find(const std::vector<Entry> &entries, const std::u16string &name) {
  for (size_t i = 0; i < entries.size(); i++)
    if (entries[i].name == name) return (LONG)i;
  return -1;
}

// A preset name: UTF-8 text that fits wdmPresetName in the machine's code page.
bool CheckName(const std::string &name, std::u16string &wide, std::string &why) {
  if (name.empty() || !IsUtf8(name)) {
    why = "a preset name is non-empty UTF-8 text";
    return false;
  }
  wide = Widen(name);
  for (char16_t c : wide) {
    if (c < 0x20) {
      why = "a preset name holds no control characters";
      return false;
    }
  }
  int bytes = WideCharToMultiByte(CP_ACP, 0, wide.c_str(), (int)wide.size(), nullptr, 0, nullptr, nullptr);
  if (bytes <= 0 || (size_t)bytes > kNameBytes) {
    why = "a preset name is at most " + std::to_string(kNameBytes) + " bytes in the machine's code page";
    return false;
  }
  return true;
}

std::string UserName() {
  WCHAR name[256] = {};
  DWORD size = 256;
  return GetUserNameW(name, &size) ? Narrow(name) : std::string("this user");
}

}  // namespace

int CmdPresetList(const Args &a) {
  if (a.words.size() != 1) return Fail(kUsage, "usage: preset list PRINTER");
  if (!UseMachine(a)) return kNoMachine;
  PresetSession s;
  if (int failed = s.OpenWithSettings(a.words[0])) return failed;
  std::vector<Entry> entries = s.Entries();
  if (entries.empty()) {
    printf("No presets of printer %s for %s.\n", a.words[0].c_str(), UserName().c_str());
    return kOk;
  }
  printf("Presets of printer %s for %s (list in %s):\n", a.words[0].c_str(), UserName().c_str(),
         Printable(s.ListFile()).c_str());
  for (size_t i = 0; i < entries.size(); i++) {
    const Entry &e = entries[i];
    std::string file = e.path.empty() ? "(no file: preset 0's settings)" : Printable(e.path);
    printf("  %2zu  %s  %s%s%s\n", i, Pad(Printable(e.name), 36).c_str(), file.c_str(), e.installed ? "  default" : "",
           e.readOnly ? "  read-only" : "");
    if (!e.comment.empty()) printf("      %s\n", Printable(e.comment).c_str());
  }
  return kOk;
}

int CmdPresetSave(const Args &a) {
  if (a.words.size() != 2) return Fail(kUsage, "usage: preset save PRINTER NAME");
  if (!UseMachine(a)) return kNoMachine;
  // The list (and the stored default) is read, changed and written by one command at a time,
  // in whatever process: the driver's own lock of its settings files.
  SyncMutexHold hold;
  std::u16string name;
  std::string why;
  if (!CheckName(a.words[1], name, why)) return Fail(kUsage, why);
  PresetSession s;
  if (int failed = s.OpenWithSettings(a.words[0])) return failed;
  std::vector<Entry> entries = s.Entries();
  LONG n = Find(entries, name);
  const bool added = n < 0;
  if (added) {
    if ((LONG)entries.size() >= PRESET_MAX)
      return Fail(kFailed, "the list of printer " + a.words[0] + " is full (" + std::to_string(PRESET_MAX) + " presets)");
    n = (LONG)entries.size();
  } else if (entries[n].readOnly) {
    return Fail(kFailed, "preset '" + a.words[1] + "' is read-only");
  }
  if (!s.EnsureDataDir(why)) return Fail(kFailed, why);
  // A new entry starts empty, so that it gets a user file of its own.
  if (added && !(s.ListWrite(PresetSession::Key(n, PRESET_KEY_PATH), u"") &&
                 s.ListWrite(PresetSession::Key(n, PRESET_KEY_COMMENT), u"")))
    return Fail(kFailed, "cannot write the preset list " + Printable(s.ListFile()) + ": " + WinError(GetLastError()));
  if (!PresetEnsureUserFile(s.context, n)) {
    DWORD status = SetFileGetLastError(s.context);
    return Fail(kFailed, status == ERROR_FILE_EXISTS ? "no free preset file name (user0000.zst to user9999.zst are taken)"
                                                     : "cannot write the preset list " + Printable(s.ListFile()));
  }
  ItemSetText(s.context, ItemFindById(s.context, kItemPresetName), name.c_str());
  std::u16string comment = added ? u"" : entries[n].comment;
  ItemSetText(s.context, ItemFindById(s.context, kItemPresetComment), comment.c_str());
  if (!PresetSaveByIndex(s.context, n)) {
    DWORD status = SetFileGetLastError(s.context);
    return Fail(kFailed, "cannot write the preset" + (status > 3 ? ": " + WinError(status) : std::string()));
  }
  if (added && !s.ListWrite(PRESET_KEY_COUNT, Widen(std::to_string(n + 1))))
    return Fail(kFailed, "cannot write the preset list " + Printable(s.ListFile()));
  WCHAR path[MAX_PATH] = {};
  PresetGetPath(s.context, PresetSession::Key(n, PRESET_KEY_PATH).c_str(), path);
  printf("Preset '%s' (%ld) of printer %s %s for %s in %s.\n", a.words[1].c_str(), (long)n, a.words[0].c_str(),
         added ? "saved" : "replaced", UserName().c_str(), Printable(path).c_str());
  return kOk;
}

int CmdPresetLoad(const Args &a) {
  if (a.words.size() != 2) return Fail(kUsage, "usage: preset load PRINTER NAME");
  if (!UseMachine(a)) return kNoMachine;
  SyncMutexHold hold;  // one reader-and-writer of the list at a time, as for preset save
  PresetSession s;
  if (int failed = s.OpenWithSettings(a.words[0])) return failed;
  const LONG n = Find(s.Entries(), Widen(a.words[1]));
  if (n < 0) return Fail(kFailed, "no preset '" + a.words[1] + "' of printer " + a.words[0] + " (see 'preset list')");
  if (DWORD message = PresetLoadByIndex(s.context, n)) {
    std::vector<WCHAR> text(PRESET_TEXT_CHARS, 0);
    ResLoadString(s.context, (INT)message, text.data(), (INT)PRESET_TEXT_CHARS - 1, FALSE);
    std::string shown = text[0] ? Printable(text.data()) : "the preset's file belongs to another model or language, or cannot be read";
    fprintf(stderr, "zeptsim: warning: %s; preset 0's settings were loaded instead (message %lu)\n", shown.c_str(),
            (unsigned long)message);
  }
  std::vector<BYTE> in(s.context->devmode, s.context->devmode + DEVMODE_TOTAL_SIZE), merged(DEVMODE_TOTAL_SIZE, 0);
  if (s.Merge(in.data(), merged.data()) != 1) return Fail(kFailed, "the printer's driver refused the preset's settings");
  DevmodeClearForStorage(s.context, merged.data(), DEVMODE_TOTAL_SIZE);
  PRINTER_INFO_9W info = {(DEVMODEW *)merged.data()};
  if (!SetPrinterW(s.printer, 9, (LPBYTE)&info, 0))
    return Fail(kFailed, "cannot store the default settings: " + WinError(GetLastError()));
  printf("Preset '%s' of printer %s loaded and stored as the default settings of %s.\n", a.words[1].c_str(),
         a.words[0].c_str(), UserName().c_str());
  return kOk;
}

int CmdPresetDelete(const Args &a) {
  if (a.words.size() != 2) return Fail(kUsage, "usage: preset delete PRINTER NAME");
  if (!UseMachine(a)) return kNoMachine;
  SyncMutexHold hold;  // one reader-and-writer of the list at a time, as for preset save
  PresetSession s;
  if (int failed = s.OpenWithSettings(a.words[0])) return failed;
  std::vector<Entry> entries = s.Entries();
  const LONG n = Find(entries, Widen(a.words[1]));
  if (n < 0) return Fail(kFailed, "no preset '" + a.words[1] + "' of printer " + a.words[0] + " (see 'preset list')");
  if (entries[n].readOnly) return Fail(kFailed, "preset '" + a.words[1] + "' is read-only");
  // The file first: other printers may keep their own sections in it, so only this printer's
  // section goes, and the file itself when nothing else is left. A file the user may not
  // change keeps the entry too.
  const std::u16string &path = entries[n].path;
  if (!path.empty() && DataPathIsTrustedForWrite(s.context, path.c_str())) {
    if (!IniSetString(s.Section(), nullptr, nullptr, path.c_str()) && GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES)
      return Fail(kFailed, "cannot change the preset's file " + Printable(path) + ": " + WinError(GetLastError()));
    WCHAR names[4] = {};
    if (GetPrivateProfileSectionNamesW(names, 4, path.c_str()) == 0) DeleteFileW(path.c_str());
  }
  // Later entries move up one place.
  const LONG count = (LONG)entries.size();
  for (LONG i = n; i + 1 < count; i++) {
    for (DWORD kind = PRESET_KEY_PATH; kind <= PRESET_KEY_COMMENT; kind++)
      s.ListWrite(PresetSession::Key(i, kind), s.ListText(PresetSession::Key(i + 1, kind)));
  }
  for (DWORD kind = PRESET_KEY_PATH; kind <= PRESET_KEY_COMMENT; kind++)
    IniSetString(s.Section(), PresetSession::Key(count - 1, kind).c_str(), nullptr, s.ListFile());
  if (!s.ListWrite(PRESET_KEY_COUNT, Widen(std::to_string(count - 1))))
    return Fail(kFailed, "cannot write the preset list " + Printable(s.ListFile()));
  PresetSnapshotItems(s.context, nullptr, PRESET_SNAPSHOT_FREE);
  printf("Preset '%s' of printer %s deleted for %s.\n", a.words[1].c_str(), a.words[0].c_str(), UserName().c_str());
  return kOk;
}

}  // namespace zeptsim
