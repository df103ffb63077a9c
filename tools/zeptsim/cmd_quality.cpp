// 'quality list': the acting user's quality settings of a printer, as the driver lists them in
// the user settings file.
#include <cstdio>
#include <string>

#include <windows.h>
#include <winspool.h>

#include "core/context/context.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/system/ini.h"
#include "storage/quality_lists.h"
#include "tools/zeptsim/zeptsim.h"

namespace zeptsim {

// The printer is opened with use access only and a driver context is made from its handle. The
// count, the settings section and the settings file all come from that context, and each entry's
// path and name are then read from that section by index.
int CmdQualityList(const Args &a) {
  if (a.words.size() != 1) return Fail(kUsage, "usage: quality list PRINTER");
  if (!UseMachine(a)) return kNoMachine;
  const std::u16string wide = Widen(a.words[0]);
  HANDLE printer = nullptr;
  PRINTER_DEFAULTSW use = {nullptr, nullptr, PRINTER_ACCESS_USE};
  if (!OpenPrinterW((LPWSTR)wide.c_str(), &printer, &use))
    return Fail(kFailed, GetLastError() == ERROR_INVALID_PRINTER_NAME ? "no printer '" + a.words[0] + "'"
                                                                      : "cannot open printer '" + a.words[0] + "'");
  DriverContext *context = CtxCreate(printer, printer, 0, 0, 0, 0, nullptr);
  // Runs on every return below, including the one for a failed context. The context is freed
  // before the handle it was made from is closed, so keep that order.
  struct Release {
    HANDLE printer;
    DriverContext *&context;
    ~Release() {
      if (context) CtxFree(context, CTX_RELEASE_FREE);
      ClosePrinter(printer);
    }
  } release{printer, context};
  if (!context) return Fail(kFailed, "cannot make a driver context for printer '" + a.words[0] + "'");
  const LONG count = QualityGetCount(context);
  if (count == 0) {
    printf("No quality settings for printer %s.\n", a.words[0].c_str());
    return kOk;
  }
  // Local copies keep the section and file names fixed through the loop, whatever the calls in it
  // do with the buffers behind the returned pointers.
  WCHAR section[WORK_PATH_CHARS], file[MAX_PATH];
  lstrcpynW(section, IniGetPrinterSection(context), WORK_PATH_CHARS);
  lstrcpynW(file, PathGetUserSettingsFile(context), MAX_PATH);
  // The list may count far more entries than it holds: only the keys present are shown.
  constexpr LONG kShownMax = 1000;
  // A count of 1500 prints entries 0 to 999, then the closing line with 1500.
  for (LONG n = 0; n < count && n < kShownMax; n++) {
    WCHAR key[QUALITY_KEY_CHARS], nameKey[QUALITY_KEY_CHARS], path[MAX_PATH] = {}, name[MAX_PATH] = {};
    IniGetString(section, QualityFormatKey(key, n), u"", path, MAX_PATH, file);
    IniGetString(section, QualityFormatKeyName(nameKey, n, QUALITY_KEY_NAME), u"", name, MAX_PATH, file);
    // The check takes the path as read; escaping is for display only. A refused entry is still
    // listed, with a note.
    const bool usable = QualityPathIsAllowed(context, path);
    printf("%ld  \"%s\"  %s%s\n", (long)n, Printable(name).c_str(), Printable(path).c_str(),
           usable ? "" : "  (not used: not a file of the data directories)");
  }
  if (count > kShownMax) printf("... %ld entries in all\n", (long)count);
  return kOk;
}

}  // namespace zeptsim
