// package export|delete: the settings packages of the settings-file dialog. export saves the
// acting user's whole settings of a printer into a settings file together with a package in the
// machine data directory (and a list file beside the settings file); delete removes the package
// a settings file's list names, and the list file.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <windows.h>
#include <winspool.h>

#include "core/context/context.h"
#include "core/devmode/devmode_layout.h"
#include "core/items/feature_dispatch.h"
#include "core/items/notify_records.h"
#include "core/items/storage_services.h"
#include "core/system/ini.h"
#include "storage/admin_lock_marks.h"
#include "storage/data_dirs.h"
#include "storage/free_sizes.h"
#include "storage/settings_package.h"
#include "tools/zeptsim/driver_session.h"
#include "tools/zeptsim/zeptsim.h"

namespace zeptsim {

namespace {

bool DrivePath(const std::u16string &path) { return path.size() > 3 && path[1] == u':' && path[2] == u'\\'; }

std::string ListValue(const std::u16string &list, LPCWSTR key) {
  WCHAR text[MAX_PATH] = {};
  IniGetString(SCENARIO_SECTION, key, u"", text, MAX_PATH, list.c_str());
  return Narrow(text);
}

int Prepare(const Args &a, const char *usage, std::u16string &file) {
  if (a.words.size() != 2) return Fail(kUsage, usage);
  if (!UseMachine(a)) return kNoMachine;
  file = Widen(a.words[1]);
  if (!DrivePath(file)) return Fail(kUsage, "'" + a.words[1] + "' is not a path with a drive (C:\\...)");
  return kOk;
}

// The settings-file dialog runs in the interface library, whose lock set takes the lock marks out
// of the package's copies of the user's presets and quality settings; the driver library's lock
// set, which this session has, leaves them. The other codes stay the driver library's.
INT StripLockMarksOnNotify(DriverContext *context, DWORD code, void *record, void *work) {
  const NotifyPackageName *package = (const NotifyPackageName *)record;
  if (code != FEATURE_NOTIFY_EXPORT_PRESETS && code != FEATURE_NOTIFY_EXPORT_QUALITIES)
    return AdminLockApiOnNotify(context, code, record, work);
  if (!package || !package->packageName) return 1;
  if (code == FEATURE_NOTIFY_EXPORT_PRESETS)
    AdminLockStripPackagePresets(context, package->packageName);
  else
    AdminLockStripPackageQualitySets(context, package->packageName);
  return 1;
}

// Gives the session the lock set's part of the settings-file dialog.
bool UseDialogLockSet(DriverContext *context) {
  LONG count = 0;
  const FeatureHandlerSet *core = FeatureGetHandlerSets(&count);
  if (!core || count != FEATURE_SET_COUNT) return false;
  FeatureHandlerSet rows[FEATURE_SET_COUNT];
  for (LONG i = 0; i < count; i++) rows[i] = core[i];
  rows[FEATURE_SET_ADMIN_LOCK].onNotify = StripLockMarksOnNotify;
  FeatureHandlersFree(context);
  return FeatureHandlersCreateFrom(context, rows, count) == ERROR_SUCCESS;
}

}  // namespace

int CmdPackageExport(const Args &a) {
  std::u16string file;
  if (int failed = Prepare(a, "usage: package export PRINTER FILE", file)) return failed;
  DriverSession s;
  if (int failed = s.OpenWithSettings(a.words[0])) return failed;
  if (!UseDialogLockSet(s.context)) return Fail(kFailed, "cannot set up the driver's feature handlers");
  // The dialog runs inside the property sheet, which has written the ten free sizes of its slots
  // back to the user's list (whose folder the machine's install made).
  PathCreateMachineDataDir(s.context);
  FreeSizeReloadAll(s.context);
  FreeSizeSaveAll(s.context);
  if (!ScenarioSaveWithPackage(s.printer, s.context, file.c_str()))
    return Fail(kFailed, "cannot write the settings file " + a.words[1]);
  WCHAR list[MAX_PATH] = {};
  ScenarioListFileName(file.c_str(), list);
  const std::u16string listPath = list;
  printf("Settings of printer %s written to %s.\n", a.words[0].c_str(), a.words[1].c_str());
  const std::string package = ListValue(listPath, u"DefaultZst");
  if (package.empty() || GetFileAttributesW(listPath.c_str()) == INVALID_FILE_ATTRIBUTES) {
    printf("No package was made.\n");
    return kFailed;
  }
  printf("list %s\npackage %s\n", Narrow(listPath).c_str(), package.c_str());
  for (int n = 1;; n++) {
    WCHAR key[32];
    wsprintfW(key, u"OtherFiles%d", n);
    const std::string other = ListValue(listPath, key);
    if (other.empty()) break;
    printf("file %s\n", other.c_str());
  }
  return kOk;
}

int CmdPackageDelete(const Args &a) {
  std::u16string file;
  if (int failed = Prepare(a, "usage: package delete PRINTER FILE", file)) return failed;
  DriverSession s;
  if (int failed = s.OpenWithSettings(a.words[0])) return failed;
  WCHAR list[MAX_PATH] = {};
  if (!ScenarioListFileName(file.c_str(), list) || GetFileAttributesW(list) == INVALID_FILE_ATTRIBUTES)
    return Fail(kFailed, "no package list beside " + a.words[1]);
  const std::string package = ListValue(list, u"DefaultZst");
  std::u16string folder = Widen(package);
  size_t slash = folder.rfind(u'\\');
  folder = slash == std::u16string::npos ? u"" : folder.substr(0, slash);
  ScenarioDeletePackage(file.c_str(), s.context);
  printf("list %s deleted\n", Narrow(list).c_str());
  if (!folder.empty() && GetFileAttributesW(folder.c_str()) == INVALID_FILE_ATTRIBUTES)
    printf("package folder %s removed\n", Narrow(folder).c_str());
  else
    printf("no package folder removed\n");
  return kOk;
}

}  // namespace zeptsim
