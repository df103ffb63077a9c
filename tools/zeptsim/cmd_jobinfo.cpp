// zeptsim jobinfo ...: the current user's job information for a printer, kept by the
// job-information library in the printer's driver directory, set, shown (secrets masked) and
// cleared through the library itself; and the library's call log, which it keeps in the
// machine's settings with the secrets masked.
#include <cstdio>
#include <string>
#include <vector>

#include <windows.h>
#include <winspool.h>
#include "gr64/lib/jobinfo/job_info_ops.h"
#include "tools/zeptsim/library_export.h"
#include "tools/zeptsim/zeptsim.h"
#include "zeptsim/machine.h"

namespace zeptsim {

namespace {

// The categories by the names the command takes; secrets are never shown.
struct CategoryName {
  const char *name;
  DWORD category;
  // True makes show print a fixed mask for the category and skip the call that would fetch its
  // text.
  bool secret;
};
constexpr CategoryName kCategories[] = {
    {"usercode", JC_CAT_USER_CODE, true},
    {"owner", JC_CAT_OWNER_NAME, false},
    {"jobpassword", JC_CAT_JOB_PASSWORD, true},
    {"userid", JC_CAT_USER_ID, false},
    {"document", JC_CAT_DOCUMENT_NAME, false},
    // 5
    {"telno", JC_CAT_TEL_NO, false},
    {"telline", JC_CAT_TEL_LINE, false},
    {"storedpassword", JC_CAT_STORED_PASSWORD, true},
    {"authuser", JC_CAT_AUTH_USER_NAME, false},
    {"authpassword", JC_CAT_AUTH_PASSWORD, true},
    // 10
    {"networkkey", JC_CAT_AUTH_NETWORK_KEY, true},
};
// Stands for a secret that is set. Its width is fixed, so the output does not tell how long the
// stored text is.
constexpr char kMask[] = "********";
// Counts UTF-16 units without the terminating zero: set refuses a longer text, and show reads at
// most 2 * (1024 + 1) = 2050 bytes.
constexpr size_t kMaxTextChars = 1024;

// The match is exact and case-sensitive. The pointer leads into the static table, so callers may
// keep it; null means an unknown name.
const CategoryName *FindCategory(const std::string &name) {
  for (const CategoryName &c : kCategories)
    if (name == c.name) return &c;
  return nullptr;
}

std::string CategoryList() {
  std::string list;
  for (const CategoryName &c : kCategories) list += (list.empty() ? "" : ", ") + std::string(c.name);
  return list;
}

// The volatile writes keep the compiler from dropping the zeroing as dead stores. They must come
// before clear(), which sets the size to 0 and would leave the loop nothing to overwrite.
void Wipe(std::u16string &s) {
  volatile char16_t *p = s.data();
  for (size_t i = 0; i < s.size(); i++) p[i] = 0;
  s.clear();
}

// The library of the printer's driver, loaded by its full path, with a session open on the
// printer; Close releases everything.
struct Library {
  // Open fills these step by step and leaves null what it has not reached, so the destructor can
  // undo an Open that failed half way.
  HMODULE module = nullptr;
  JcDisposeInterfaceFn dispose = nullptr;
  const JobInfoOps *ops = nullptr;
  JcSession session = nullptr;

  // Asks the spooler for the path of the printer's driver, loads the library from that directory,
  // takes its function table and opens the session. Call it once per object: a second call would
  // overwrite handles still to be released.
  bool Open(const std::string &printerName, std::string &why) {
    const std::u16string printer = Widen(printerName);
    HANDLE h = nullptr;
    PRINTER_DEFAULTSW use = {nullptr, nullptr, PRINTER_ACCESS_USE};
    if (!OpenPrinterW((LPWSTR)printer.c_str(), &h, &use)) {
      why = GetLastError() == ERROR_INVALID_PRINTER_NAME ? "no printer '" + printerName + "'"
                                                         : "cannot open printer '" + printerName + "': " +
                                                               WinError(GetLastError());
      return false;
    }
    DWORD needed = 0;
    // This call only asks for the size; the next one fills the buffer.
    GetPrinterDriverW(h, nullptr, 2, nullptr, 0, &needed);
    std::vector<BYTE> driver(needed ? needed : 1);
    const bool haveDriver = needed && GetPrinterDriverW(h, nullptr, 2, driver.data(), needed, &needed);
    ClosePrinter(h);
    // The path points into the driver buffer, which therefore has to live until dir has its copy.
    LPCWSTR path = haveDriver ? ((DRIVER_INFO_2W *)driver.data())->pDriverPath : nullptr;
    std::u16string dir = path ? std::u16string(path) : std::u16string();
    // Keeps the part up to and including the last backslash: C:\a\b.dll becomes C:\a\, and a path
    // without a backslash becomes empty.
    dir.resize(dir.find_last_of(u'\\') == std::u16string::npos ? 0 : dir.find_last_of(u'\\') + 1);
    // Accepts only a path that begins with a drive. The size test comes first because it guards
    // the index.
    if (dir.size() < 3 || dir[1] != u':') {
      why = "printer '" + printerName + "' has no driver directory";
      return false;
    }
    const std::u16string file = dir + JC_LIBRARY_NAME;
    // The flag makes Windows look for the library's own dependencies in the library's directory
    // instead of the program's; it needs a full path.
    module = LoadLibraryExW(file.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!module) {
      why = "printer '" + printerName + "' has no job-information library (" + Narrow(file) + "): " +
            WinError(GetLastError());
      return false;
    }
    auto get = ExportOf<JcGetInterfaceFn>(module, JC_GET_INTERFACE);
    dispose = ExportOf<JcDisposeInterfaceFn>(module, JC_DISPOSE_INTERFACE);
    void *table = nullptr;
    if (!get || get(JC_VERSION_JOB_INFO, &table) != JC_OK || !table) {
      why = "the job-information library grants no interface " + std::to_string(JC_VERSION_JOB_INFO);
      return false;
    }
    // Set only once the table is granted, so the destructor never disposes of one that was
    // refused.
    ops = static_cast<const JobInfoOps *>(table);
    if (DWORD e = ops->open(printer.c_str(), &session)) {
      // Whatever the failed call left here must not reach close in the destructor.
      session = nullptr;
      why = "the job-information library opens no session for '" + printerName + "': " + WinError(e);
      return false;
    }
    return true;
  }
  // The order matters: closing the session needs the table, and both calls need the module still
  // loaded. Commands rely on this when they return early.
  ~Library() {
    if (session) ops->close(session);
    if (ops && dispose) dispose(const_cast<JobInfoOps *>(ops));
    if (module) FreeLibrary(module);
  }
};

// CATEGORY=TEXT words into categories and texts; false with `why` for a malformed word.
bool ParseAssignments(const std::vector<std::string> &words, std::vector<std::pair<const CategoryName *, std::u16string>> &out,
                      std::string &why) {
  // Word 0 is the printer.
  for (size_t i = 1; i < words.size(); i++) {
    const std::string &w = words[i];
    // The first equals sign splits the word, so owner=a=b stores "a=b", and owner= gives an empty
    // text.
    const size_t eq = w.find('=');
    if (eq == std::string::npos) {
      why = "'" + w + "' is no CATEGORY=TEXT";
      return false;
    }
    const CategoryName *c = FindCategory(w.substr(0, eq));
    if (!c) {
      why = "'" + w.substr(0, eq) + "' is no category (CATEGORY=TEXT; categories: " + CategoryList() + ")";
      return false;
    }
    const std::string text = w.substr(eq + 1);
    // The messages from here on name the category but not its text, which may be a secret.
    if (!IsUtf8(text)) {
      why = "the text of " + std::string(c->name) + " is not UTF-8";
      return false;
    }
    std::u16string wide = Widen(text);
    if (wide.size() > kMaxTextChars) {
      why = "the text of " + std::string(c->name) + " is longer than " + std::to_string(kMaxTextChars) + " characters";
      return false;
    }
    out.emplace_back(c, std::move(wide));
  }
  return true;
}

}  // namespace

int CmdJobInfoSet(const Args &a) {
  if (a.words.size() < 2) return Fail(kUsage, "usage: zeptsim jobinfo set PRINTER ENTRY... (ENTRY: CATEGORY=TEXT)");
  std::vector<std::pair<const CategoryName *, std::u16string>> assignments;
  std::string why;
  // All words are checked before the printer is opened, so one malformed word means nothing is
  // stored.
  if (!ParseAssignments(a.words, assignments, why)) return Fail(kUsage, why);
  if (!UseMachine(a)) return kNoMachine;
  Library library;
  // Failures from here on go into result instead of returning, so that the wiping loop at the end
  // still runs.
  int result = kOk;
  if (!library.Open(a.words[0], why)) {
    result = Fail(kFailed, why);
  } else {
    for (auto &[category, text] : assignments) {
      // An empty text removes the category.
      const DWORD size = text.empty() ? 0 : DWORD((text.size() + 1) * sizeof(char16_t));
      // The size is in bytes and includes the terminating zero: "abc" gives (3 + 1) * 2 = 8. The
      // first failure ends the loop, and categories already set stay set.
      if (DWORD e = library.ops->set(library.session, category->category, JC_KIND_TEXT, text.c_str(), size)) {
        result = Fail(kFailed, "cannot store " + std::string(category->name) + ": " + WinError(e));
        break;
      }
    }
  }
  for (auto &assignment : assignments) Wipe(assignment.second);
  return result;
}

// Prints a line for each category, "-" where nothing is stored. A category that cannot be read is
// reported in its own line and does not stop the others.
int CmdJobInfoShow(const Args &a) {
  if (a.words.size() != 1) return Fail(kUsage, "usage: zeptsim jobinfo show PRINTER");
  if (!UseMachine(a)) return kNoMachine;
  Library library;
  std::string why;
  if (!library.Open(a.words[0], why)) return Fail(kFailed, why);
  for (const CategoryName &c : kCategories) {
    DWORD flags = 0;
    DWORD e = library.ops->query(library.session, c.category, &flags);
    std::string shown = "-";
    if (e == JC_OK && (flags & JC_QUERY_HAS_DATA)) {
      if (c.secret) {
        shown = kMask;
      } else {
        DWORD needed = 0;
        e = library.ops->get(library.session, c.category, JC_KIND_TEXT, nullptr, 0, &needed);
        if (e == JC_OK && needed >= 2 && needed <= 2 * (kMaxTextChars + 1)) {
          // The size is in bytes, so 8 bytes make 4 units. The last is the terminating zero, which
          // the copy through c_str() drops.
          std::u16string text(needed / 2, u'\0');
          if (library.ops->get(library.session, c.category, JC_KIND_TEXT, text.data(), needed, &needed) == JC_OK)
            shown = Printable(std::u16string(text.c_str()));
        } else if (e != JC_NO_DATA) {
          shown = "(unreadable: " + WinError(e) + ")";
        }
      }
    } else if (e != JC_OK) {
      shown = "(unreadable: " + WinError(e) + ")";
    }
    // The longest name, storedpassword, has 14 characters, so 15 keeps the second column aligned.
    printf("%s %s\n", Pad(c.name, 15).c_str(), shown.c_str());
  }
  return kOk;
}

int CmdJobInfoClear(const Args &a) {
  if (a.words.empty()) return Fail(kUsage, "usage: zeptsim jobinfo clear PRINTER [CATEGORY...]");
  std::vector<const CategoryName *> chosen;
  for (size_t i = 1; i < a.words.size(); i++) {
    const CategoryName *c = FindCategory(a.words[i]);
    // An unknown name ends the command before anything is cleared.
    if (!c) return Fail(kUsage, "'" + a.words[i] + "' is no category (categories: " + CategoryList() + ")");
    chosen.push_back(c);
  }
  if (chosen.empty())
    for (const CategoryName &c : kCategories) chosen.push_back(&c);
  if (!UseMachine(a)) return kNoMachine;
  Library library;
  std::string why;
  if (!library.Open(a.words[0], why)) return Fail(kFailed, why);
  // A null text of size 0 removes a category. The first error stops the loop, and those cleared
  // before it stay cleared.
  for (const CategoryName *c : chosen)
    if (DWORD e = library.ops->set(library.session, c->category, JC_KIND_TEXT, nullptr, 0))
      return Fail(kFailed, "cannot clear " + std::string(c->name) + ": " + WinError(e));
  return kOk;
}

// zeptsim jobinfo log [on|off|clear]: the calls the library recorded, one a line; "on" starts
// recording afresh, "off" stops it, "clear" empties the log.
int CmdJobInfoLog(const Args &a) {
  const std::string verb = a.words.empty() ? "" : a.words[0];
  if (a.words.size() > 1 || (!verb.empty() && verb != "on" && verb != "off" && verb != "clear"))
    return Fail(kUsage, "usage: zeptsim jobinfo log [on|off|clear]");
  if (!UseMachine(a)) return kNoMachine;
  if (verb == "on" || verb == "clear" || verb == "off") {
    // "on" empties the calls and then sets the switch, "clear" does only the first and "off" only
    // the second. If emptying fails, the switch is left alone.
    const bool ok = (verb == "off" || ZeptMachineSetSetting("jobinfo.calls", "")) &&
                    (verb == "clear" || ZeptMachineSetSetting("jobinfo.log", verb == "on" ? "1" : ""));
    if (!ok) return Fail(kFailed, "cannot change the call log: " + WinError(GetLastError()));
    return kOk;
  }
  const DWORD length = ZeptMachineGetSetting("jobinfo.calls", "", nullptr, 0);
  // One more than the length leaves room for the terminating zero, which the resize below cuts off
  // again.
  std::string log(length + 1, '\0');
  ZeptMachineGetSetting("jobinfo.calls", "", log.data(), DWORD(log.size()));
  log.resize(length);
  char on[4] = {};
  ZeptMachineGetSetting("jobinfo.log", "", on, sizeof on);
  if (log.empty()) {
    printf("no calls recorded%s\n", std::string(on) == "1" ? "" : " (recording is off: 'jobinfo log on')");
    return kOk;
  }
  // Entries are separated by "; ". For "a; b" (size 4) the first ends at 1 and the next starts at
  // 3; the last ends at 4, and at = 6 stops the loop.
  for (size_t at = 0; at <= log.size();) {
    size_t end = log.find("; ", at);
    if (end == std::string::npos) end = log.size();
    printf("%s\n", log.substr(at, end - at).c_str());
    at = end + 2;
  }
  return kOk;
}

}  // namespace zeptsim
