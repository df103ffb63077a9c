// zeptsim ui ...: the acting user's message boxes, which the machine's responder answers:
// answers queued for the next boxes, and the log of the boxes shown; dialog sessions driven by
// scripted input (ui_host.cpp), their shots and dumps.
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include <windows.h>
#include <winspool.h>

#include "tools/zeptsim/ui_host.h"
#include "tools/zeptsim/zeptsim.h"
#include "zeptsim/ui.h"

namespace zeptsim {

namespace {

// The buttons by name and answer.
struct Button {
  const char *name;
  int answer;
};
constexpr Button kButtons[] = {
    {"ok", IDOK},         {"cancel", IDCANCEL}, {"abort", IDABORT},       {"retry", IDRETRY},       {"ignore", IDIGNORE},
    {"yes", IDYES},       {"no", IDNO},         {"tryagain", IDTRYAGAIN}, {"continue", IDCONTINUE},
};

std::string ButtonName(int answer) {
  for (const Button &b : kButtons)
    if (b.answer == answer) return b.name;
  return std::to_string(answer);
}

// The box kinds (MB_OK ... MB_CANCELTRYCONTINUE) and icons by name.
constexpr const char *kKinds[] = {"ok", "okcancel", "abortretryignore", "yesnocancel", "yesno", "retrycancel",
                                  "canceltrycontinue"};
constexpr const char *kIcons[] = {"", " error", " question", " warning", " information"};

std::string StyleText(UINT type) {
  char hex[16];
  snprintf(hex, sizeof hex, "0x%08x", type);
  UINT kind = type & MB_TYPEMASK, icon = (type & MB_ICONMASK) >> 4;
  std::string s = std::string(hex) + " " + (kind < std::size(kKinds) ? kKinds[kind] : "?");
  if (icon < std::size(kIcons)) s += kIcons[icon];
  s += " default " + std::to_string(((type & MB_DEFMASK) >> 8) + 1);
  return s;
}

constexpr const char *kHow[] = {"default button", "queued", "queued %s not offered: default button"};

}  // namespace

int CmdUiAnswer(const Args &a) {
  if (a.words.empty()) return Fail(kUsage, "usage: zeptsim ui answer BUTTON...");
  std::vector<int> answers;
  for (const std::string &w : a.words) {
    int found = 0;
    for (const Button &b : kButtons)
      if (w == b.name) found = b.answer;
    if (!found)
      return Fail(kUsage, "unknown button '" + w + "' (ok, cancel, abort, retry, ignore, yes, no, tryagain, continue)");
    answers.push_back(found);
  }
  if (answers.size() > ZEPT_UI_QUEUE_MAX)
    return Fail(kUsage, "at most " + std::to_string(ZEPT_UI_QUEUE_MAX) + " answers at a time");
  if (!UseMachine(a)) return kNoMachine;
  if (!ZeptUiQueueAnswers(answers.data(), (DWORD)answers.size()))
    return Fail(kFailed, "cannot queue the answers: " + WinError(GetLastError()));
  DWORD pending = ZeptUiPendingAnswers();
  printf("queued %zu answer%s (%u waiting)\n", answers.size(), answers.size() == 1 ? "" : "s", pending);
  return kOk;
}

int CmdUiLog(const Args &a) {
  if (!a.words.empty()) return Fail(kUsage, "usage: zeptsim ui log");
  if (!UseMachine(a)) return kNoMachine;
  DWORD n = ZeptUiLogCount();
  if (n == (DWORD)-1) return Fail(kFailed, "cannot read the log: " + WinError(GetLastError()));
  for (DWORD i = 0; i < n; i++) {
    ZEPT_UI_LOG_ENTRY e;
    if (!ZeptUiLogEntry(i, &e, nullptr, 0, nullptr, 0)) return Fail(kFailed, "cannot read the log: " + WinError(GetLastError()));
    std::vector<WCHAR> caption(e.captionLength + 1), text(e.textLength + 1);
    if (!ZeptUiLogEntry(i, &e, caption.data(), (DWORD)caption.size(), text.data(), (DWORD)text.size()))
      return Fail(kFailed, "cannot read the log: " + WinError(GetLastError()));
    char how[96];
    snprintf(how, sizeof how, e.how < std::size(kHow) ? kHow[e.how] : "?", ButtonName(e.queued).c_str());
    printf("%u: %s\n  text: %s\n  style: %s\n  answer: %s (%s)\n", e.sequence, Printable(caption.data()).c_str(),
           Printable(text.data()).c_str(), StyleText(e.type).c_str(), ButtonName(e.answer).c_str(), how);
  }
  if (!n) printf("no message boxes\n");
  return kOk;
}

}  // namespace zeptsim

// ---- Sessions: a dialog run with a script, or hosted for later commands ----------------------

namespace zeptsim {

namespace {

// The machine's host folder as the arguments name it, absolute; empty when none.
std::string MachineDir(const Args &a) {
  std::string dir = a.machine;
  if (dir.empty()) {
    const char *env = getenv(ZEPT_MACHINE_ENV);
    if (env) dir = env;
  }
  char real[PATH_MAX];
  if (!dir.empty() && realpath(dir.c_str(), real)) dir = real;
  return dir;
}

// Sends a request to the open session and prints its reply.
int Ask(const Args &a, const std::string &request) {
  if (!UseMachine(a)) return kNoMachine;
  std::string reply;
  int code = ui::Request(MachineDir(a), request, reply);
  if (code < 0) return Fail(kFailed, "no ui session is open (start one with 'zeptsim ui open')");
  // The session's errors read as every other command's.
  if (code != kOk && reply.rfind("zeptsim: ", 0) != 0) reply = "zeptsim: " + reply;
  fputs(reply.c_str(), code == kOk ? stdout : stderr);
  return code;
}

// A word of a request, quoted when it holds blanks, quotes or backslashes.
std::string RequestWord(const std::string &w) {
  if (!w.empty() && w.find_first_of(" \t\"\\") == std::string::npos) return w;
  std::string q = "\"";
  for (char c : w) {
    if (c == '"' || c == '\\') q += '\\';
    q += c;
  }
  return q + "\"";
}

}  // namespace

int CmdUiOpen(const Args &a) {
  const char *usage = "usage: zeptsim ui open PRINTER document|device [--defaults] [--script FILE] or ui open --dialog "
                      "BUNDLE ID [--script FILE]";
  ui::Target target;
  if (a.dialog) {
    if (a.words.size() != 2) return Fail(kUsage, usage);
    const std::string &id = a.words[1];
    if (id.empty() || id.size() > 5 || id.find_first_not_of("0123456789") != std::string::npos || std::stoi(id) < 1 ||
        std::stoi(id) > 65535)
      return Fail(kUsage, "ID must be a dialog id, 1-65535");
    target.bundle = a.words[0];
    target.id = std::stoi(id);
  } else {
    if (a.words.size() != 2 || (a.words[1] != "document" && a.words[1] != "device")) return Fail(kUsage, usage);
    target.kind = a.words[1] == "document" ? ui::Target::kDocument : ui::Target::kDevice;
    target.printer = a.words[0];
    if (a.defaults && target.kind != ui::Target::kDocument) return Fail(kUsage, "--defaults opens a document sheet");
    target.defaults = a.defaults;
  }
  if (!UseMachine(a)) return kNoMachine;
  if (const char *host = getenv("ZEPTSIM_UI_HOST")) {
    // This process hosts the session a parent started.
    return ui::HostSession(MachineDir(a), target, atoi(host));
  }
  if (!target.printer.empty()) {
    // A printer that is not there is told here: a hosting process has no one to tell.
    std::u16string name = Widen(target.printer);
    HANDLE printer = nullptr;
    PRINTER_DEFAULTSW use = {nullptr, nullptr, PRINTER_ACCESS_USE};
    if (!OpenPrinterW((LPWSTR)name.c_str(), &printer, &use))
      return Fail(kFailed, GetLastError() == ERROR_INVALID_PRINTER_NAME ? "no printer '" + target.printer + "'"
                                                                        : "cannot open printer '" + target.printer + "'");
    ClosePrinter(printer);
  }
  if (!a.script.empty()) return ui::OpenScripted(target, a.script);
  // The hosting process is this command again, without a script.
  std::vector<std::string> args = {"zeptsim", "--machine", MachineDir(a)};
  if (!a.as.empty()) args.insert(args.end(), {"--as", a.as});
  args.insert(args.end(), {"ui", "open"});
  if (a.dialog) args.push_back("--dialog");
  if (a.defaults) args.push_back("--defaults");
  args.insert(args.end(), {a.words[0], a.words[1]});
  std::vector<char *> argv;
  for (std::string &s : args) argv.push_back(s.data());
  argv.push_back(nullptr);
  return ui::StartHost(MachineDir(a), (int)args.size(), argv.data());
}

int CmdUiDo(const Args &a) {
  if (a.words.empty()) return Fail(kUsage, "usage: zeptsim ui do STEP...");
  std::string request = "do";
  for (const std::string &w : a.words) request += " " + RequestWord(w);
  return Ask(a, request);
}

int CmdUiShot(const Args &a) {
  if (a.out.empty() || a.words.size() > 1) return Fail(kUsage, "usage: zeptsim ui shot [WINDOW] --out FILE");
  char real[PATH_MAX];
  std::string out = a.out;
  // The session writes the file: its path is made absolute here.
  if (out[0] != '/' && getcwd(real, sizeof real)) out = std::string(real) + "/" + out;
  return Ask(a, "shot " + RequestWord(out) + (a.words.empty() ? "" : " " + RequestWord(a.words[0])));
}

int CmdUiDump(const Args &a) {
  if (!a.words.empty()) return Fail(kUsage, "usage: zeptsim ui dump");
  return Ask(a, "dump");
}

int CmdUiClose(const Args &a) {
  if (!a.words.empty()) return Fail(kUsage, "usage: zeptsim ui close");
  return Ask(a, "close");
}

}  // namespace zeptsim
