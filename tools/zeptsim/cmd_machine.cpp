// zeptsim machine ...
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <windows.h>
#include "tools/zeptsim/zeptsim.h"
#include "zeptsim/machine.h"

namespace zeptsim {

namespace {
// Settings shown by 'machine show', with what they mean.
struct SettingRow {
  // Passed unchanged to the settings store and matched letter for letter by 'machine set', so
  // "ACP" is not "acp".
  const char *key;
  const char *meaning;
};
// Also the list of keys that 'machine set' accepts: a key without a row here is refused there as
// unknown.
constexpr SettingRow kSettings[] = {
    {"acp",             "ANSI code page"},
    {"lcid",            "locale id of the system and of users without their own (default 0x0409; 0x0411 with code page 932)"},
    {"os.major",        "Windows major version"},
    {"os.minor",        "Windows minor version"},
    {"os.build",        "build number"},
    {"os.platform",     "platform id (2: NT)"},
    {"os.product",      "product type (1: workstation, 3: server)"},
    {"os.suite",        "suite mask"},
    {"os.spmajor",      "service pack major"},
    {"os.spminor",      "service pack minor"},
    {"os.csd",          "service pack text"},
    {"terminal_server", "1: the machine is a terminal server"},
    {"spool.unknown",   "1: the spooler names every job's owner UNKNOWN (GetJobW level 1)"},
    {"jobinfo.state",   "the job-information library misbehaves: refuse642, answer13, empty, huge, failtransform"},
};
}  // namespace

int CmdMachineInit(const Args &a) {
  if (a.words.size() != 1) return Fail(kUsage, "usage: zeptsim machine init DIR");
  const std::string &dir = a.words[0];
  // A machine is never made over another: its users, printers and jobs would stay behind.
  std::error_code ec;
  // With `ec` given, a failed lookup does not throw but counts as "not there", so the creation
  // below goes ahead and reports its own error. A folder without machine.conf passes this check.
  if (std::filesystem::exists(std::filesystem::path(dir) / "machine.conf", ec))
    return Fail(kFailed, "a machine already exists in " + dir +
                             "; nothing changed (remove the folder first for a fresh machine)");
  if (!ZeptMachineCreate(dir.c_str()))
    return Fail(kFailed, "cannot make a machine in " + dir + ": " + WinError(GetLastError()));
  printf("machine ready in %s\n", dir.c_str());
  return kOk;
}

int CmdMachineShow(const Args &a) {
  if (!a.words.empty()) return Fail(kUsage, "usage: zeptsim machine show");
  if (!UseMachine(a)) return kNoMachine;
  printf("root: %s\n", ZeptMachineRoot());
  WCHAR dir[MAX_PATH];
  char host[4096];
  struct {
    const char *label;
    UINT (*get)(LPWSTR, UINT);
  } const folders[] = {
      {"windows folder", GetWindowsDirectoryW},
      {"system folder", GetSystemDirectoryW},
  };
  for (const auto &f : folders) {
    // `dir` receives the path as Windows programs see it, `host` the same folder on the host. If
    // either lookup yields nothing, the folder's line is left out and the command still succeeds.
    if (f.get(dir, MAX_PATH) && ZeptHostPathOf(dir, host, sizeof host)) {
      printf("%s: %s (%s)\n", f.label, Narrow(dir).c_str(), host);
    }
  }
  printf("settings:\n");
  for (const SettingRow &s : kSettings) {
    char v[256];
    ZeptMachineGetSetting(s.key, "", v, sizeof v);
    // The key column fits the longest key, terminal_server (15 characters). A value over 8
    // characters is not cut; it pushes its meaning to the right.
    printf("  %-16s %-8s %s\n", s.key, v, s.meaning);
  }
  return kOk;
}

// Checks run from the request to the rights: known key, then a valid value for lcid, then
// administrator, then the write. A mistyped key is thus a usage error for an ordinary user too.
// Values of keys other than lcid are passed on unchecked.
int CmdMachineSet(const Args &a) {
  if (a.words.size() != 2) return Fail(kUsage, "usage: zeptsim machine set KEY VALUE");
  if (!UseMachine(a)) return kNoMachine;
  bool known = false;
  for (const SettingRow &s : kSettings) known = known || a.words[0] == s.key;
  if (!known) return Fail(kUsage, "unknown setting " + a.words[0] + " (see 'zeptsim machine show')");
  if (a.words[0] == "lcid") {
    // A locale the machine knows: it answers that locale's country code.
    const std::string &v = a.words[1];
    char *end = nullptr;
    // Base 0 takes the base from the prefix: 1033, 0x409 and 02011 (octal) all give 1033.
    unsigned long lcid = strtoul(v.c_str(), &end, 0);
    WCHAR country[8];
    // strtoul accepts a sign and wraps negative numbers, hence the test of the first character;
    // `*end` catches trailing text, as in "1033x". An overflowing number comes back as the largest
    // unsigned long and fails the range test, which must precede the narrowing cast to LCID. Only
    // success of the country lookup matters; its text is not used.
    if (v.empty() || v[0] == '-' || v[0] == '+' || !end || *end || lcid == 0 || lcid > 0xFFFFF ||
        !GetLocaleInfoW((LCID)lcid, LOCALE_ICOUNTRY, country, 8))
      return Fail(kUsage, "this machine knows no locale " + v + " (e.g. 1033 or 0x0809)");
  }
  if (!ActsAsAdministrator()) return Fail(kFailed, "changing a machine setting needs an administrator");
  // The value goes in as typed, so an lcid given as 0x0809 is handed over in that form, not as the
  // parsed number.
  if (!ZeptMachineSetSetting(a.words[0].c_str(), a.words[1].c_str()))
    return Fail(kFailed, "cannot change " + a.words[0] + ": " + WinError(GetLastError()));
  return kOk;
}

}  // namespace zeptsim
