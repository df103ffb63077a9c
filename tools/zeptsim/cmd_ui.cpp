// zeptsim ui ...: the acting user's message boxes, which the machine's responder answers:
// answers queued for the next boxes, and the log of the boxes shown.
#include <cstdio>
#include <string>
#include <vector>

#include <windows.h>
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
