// zeptsim ui: a dialog, or a printer's document or device sheet, opened as an application opens
// it, driven by scripted hardware input and seen in shots and dumps. One process hosts the
// session: with a script it runs the script's actions and ends; without one it serves the
// requests of 'ui do', 'ui shot', 'ui dump' and 'ui close' over a local socket in the machine's
// folder until the dialog or sheet ends.
//
// A sheet is opened by DocumentPropertiesW (with a prompt, on the user's current settings) or
// PrinterProperties, which run it modally; the session's window is the sheet's top-level
// window, its controls are those of the sheet's current page and the sheet's own buttons, and
// when the call returns the session prints its answer and the settings it left.
//
// The actions run from the machine's idle handler: whenever the session's message loop (the
// dialog's, or a message box's above it) has nothing left to deliver, the next action is made
// as mouse and keyboard input (zeptsim/ui_input.h) and the loop delivers it. No action sets a
// value directly. A watchdog ends a script (or a request) that runs longer than its time.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <windows.h>
#include <commctrl.h>
#include <winddiui.h>
#include <prsht.h>
#include <winspool.h>

#include "core/catalogue/context_template.h"
#include "core/context/context.h"
#include "core/devmode/devmode_convert.h"
#include "core/devmode/devmode_layout.h"
#include "core/items/storage_services.h"
#include "tools/zeptsim/driver_session.h"
#include "tools/zeptsim/ui_host.h"
#include "tools/zeptsim/zeptsim.h"
#include "zeptsim/shot.h"
#include "zeptsim/ui.h"
#include "zeptsim/ui_input.h"

extern char **environ;

namespace zeptsim::ui {

namespace {

// Control messages and styles the dump and the actions read (the standard controls' values).
constexpr UINT kBmGetCheck = 0x00F0;
constexpr UINT kCbGetCurSel = 0x0147, kCbFindStringExact = 0x0158, kCbGetLbText = 0x0148, kCbGetCount = 0x0146;
constexpr UINT kLbGetCurSel = 0x0188, kLbFindStringExact = 0x01A2, kLbGetText = 0x0189, kLbGetCount = 0x018B;
constexpr UINT kLbAddString = 0x0180, kCbAddString = 0x0143, kLbGetItemRect = 0x0198;
constexpr UINT kLbGetTextLen = 0x018A, kCbGetLbTextLen = 0x0149;
constexpr LONG kEsPassword = 0x0020;

// Seconds a script (or one request of a hosted session) may run.
int WatchdogSeconds() {
  const char *v = getenv("ZEPTSIM_UI_WATCHDOG");
  int s = v ? atoi(v) : 0;
  return s > 0 ? std::min(s, 3600) : 60;
}

std::string Narrow(const std::u16string &s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    uint32_t c = s[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < s.size()) c = 0x10000 + ((c - 0xD800) << 10) + (s[++i] - 0xDC00);
    if (c < 0x80) out += (char)c;
    else if (c < 0x800) out += (char)(0xC0 | c >> 6), out += (char)(0x80 | (c & 0x3F));
    else if (c < 0x10000) out += (char)(0xE0 | c >> 12), out += (char)(0x80 | (c >> 6 & 0x3F)), out += (char)(0x80 | (c & 0x3F));
    else
      out += (char)(0xF0 | c >> 18), out += (char)(0x80 | (c >> 12 & 0x3F)), out += (char)(0x80 | (c >> 6 & 0x3F)),
          out += (char)(0x80 | (c & 0x3F));
  }
  return out;
}

std::u16string TextOf(HWND h) {
  int n = GetWindowTextLengthW(h);
  std::u16string s((size_t)std::max(n, 0) + 1, u'\0');
  int got = GetWindowTextW(h, (LPWSTR)s.data(), (int)s.size());
  s.resize((size_t)std::max(got, 0));
  return s;
}

std::string ClassOf(HWND h) {
  WCHAR buf[64] = {};
  GetClassNameW(h, buf, 64);
  return Narrow((const char16_t *)buf);
}

bool IsPassword(HWND h) {
  std::string c = ClassOf(h);
  std::transform(c.begin(), c.end(), c.begin(), ::tolower);
  return c == "edit" && (GetWindowLongPtrW(h, GWL_STYLE) & kEsPassword);
}

// A quoted text for dumps and messages: quotes and backslashes escaped, line ends as \n.
std::string Quoted(const std::string &s) {
  std::string q = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') q += '\\', q += c;
    else if (c == '\n') q += "\\n";
    else if (c == '\r') q += "\\r";
    else if (c == '\t') q += "\\t";
    else q += c;
  }
  return q + "\"";
}

// A window's descendants in child order, depth first.
void Descendants(HWND h, std::vector<HWND> &out) {
  for (HWND c = GetWindow(h, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    out.push_back(c);
    Descendants(c, out);
  }
}

HWND FindControl(HWND root, int id) {
  std::vector<HWND> all;
  Descendants(root, all);
  for (HWND h : all)
    if (GetDlgCtrlID(h) == id) return h;
  return nullptr;
}

// The window of the popup menu being shown (class "#32768"), or null.
HWND OpenMenu() {
  for (HWND t = GetTopWindow(nullptr); t; t = GetWindow(t, GW_HWNDNEXT))
    if (IsWindowVisible(t) && ClassOf(t) == "#32768") return t;
  return nullptr;
}

// An item's text as the menu shows it: its label without the mnemonic marks, then its shortcut.
std::string MenuItemText(HMENU menu, int position) {
  WCHAR buf[256] = {};
  GetMenuStringW(menu, (UINT)position, buf, 256, MF_BYPOSITION);
  std::u16string text = (const char16_t *)buf, shown;
  for (size_t i = 0; i < text.size(); i++) {
    if (text[i] == u'&' && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return Narrow(shown);
}

// The items of a shown popup menu, one line each: position, id, text and state.
void DumpMenuItems(HWND popup, int depth, std::string &out) {
  HMENU menu = (HMENU)SendMessageW(popup, MN_GETHMENU, 0, 0);
  int n = menu ? GetMenuItemCount(menu) : 0;
  for (int i = 0; i < n; i++) {
    UINT state = GetMenuState(menu, (UINT)i, MF_BYPOSITION);
    std::string line(2 * (size_t)depth, ' ');
    line += "item " + std::to_string(i);
    if (state & MF_SEPARATOR) {
      out += line + " separator\n";
      continue;
    }
    if (!(state & MF_POPUP)) line += " id=" + std::to_string(GetMenuItemID(menu, i));
    line += " " + Quoted(MenuItemText(menu, i));
    line += (state & (MF_GRAYED | MF_DISABLED)) ? " disabled" : " enabled";
    if (state & MF_CHECKED) line += " checked";
    if (state & MF_POPUP) line += " popup";
    out += line + "\n";
  }
}

void DumpWindow(HWND h, int depth, std::string &out) {
  RECT r{};
  GetWindowRect(h, &r);
  std::string cls = ClassOf(h);
  std::string line(2 * (size_t)depth, ' ');
  line += cls + " id=" + std::to_string(GetDlgCtrlID(h));
  line += " " + (IsPassword(h) ? std::string("(password)") : Quoted(Narrow(TextOf(h))));
  line += " (" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
          std::to_string(r.bottom) + ")";
  line += IsWindowVisible(h) ? " visible" : " hidden";
  line += IsWindowEnabled(h) ? " enabled" : " disabled";
  std::string lower = cls;
  std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
  LONG type = (LONG)GetWindowLongPtrW(h, GWL_STYLE) & 0x0F;
  if (lower == "button" && type >= 2 && type <= 9 && type != 7 && type != 8) {
    LRESULT check = SendMessageW(h, kBmGetCheck, 0, 0);
    line += check == 1 ? " checked" : check == 2 ? " indeterminate" : " unchecked";
  }
  if (lower == "combobox") line += " selection=" + std::to_string((LONG)SendMessageW(h, kCbGetCurSel, 0, 0));
  if (lower == "listbox") line += " selection=" + std::to_string((LONG)SendMessageW(h, kLbGetCurSel, 0, 0));
  if (lower == "syslistview32")
    line += " selection=" + std::to_string((LONG)SendMessageW(h, LVM_GETNEXTITEM, (WPARAM)-1, LVNI_SELECTED));
  if (GetFocus() == h) line += " focus";
  out += line + "\n";
  if (cls == "#32768") DumpMenuItems(h, depth + 1, out);
  for (HWND c = GetWindow(h, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) DumpWindow(c, depth + 1, out);
}

// The virtual key of a key name ("enter", "esc", "a", "f1", ...); 0 for none.
UINT KeyOf(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(), ::tolower);
  static const struct {
    const char *name;
    UINT vk;
  } kKeys[] = {
      {"enter", VK_RETURN}, {"return", VK_RETURN}, {"esc", VK_ESCAPE}, {"escape", VK_ESCAPE}, {"tab", VK_TAB},
      {"space", VK_SPACE}, {"backspace", VK_BACK}, {"delete", VK_DELETE}, {"insert", VK_INSERT}, {"home", VK_HOME},
      {"end", VK_END}, {"pgup", VK_PRIOR}, {"pgdn", VK_NEXT}, {"up", VK_UP}, {"down", VK_DOWN}, {"left", VK_LEFT},
      {"right", VK_RIGHT}, {"f1", VK_F1}, {"shift", VK_SHIFT}, {"ctrl", VK_CONTROL}, {"alt", VK_MENU},
  };
  for (const auto &k : kKeys)
    if (name == k.name) return k.vk;
  if (name.size() == 1 && ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9')))
    return (UINT)toupper(name[0]);
  return 0;
}

// Splits an action line into words; "..." quotes a word with blanks (\" and \\ inside).
bool Words(const std::string &line, std::vector<std::string> &out, std::string &why) {
  out.clear();
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) break;
    std::string w;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        if (c == '\\' && i < line.size()) w += line[i++];
        else if (c == '"') {
          closed = true;
          break;
        } else w += c;
      }
      if (!closed) {
        why = "unclosed quote";
        return false;
      }
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') w += line[i++];
    }
    out.push_back(w);
  }
  return true;
}

bool ParseId(const std::string &s, int &id) {
  if (s.empty() || s.size() > 5 || s.find_first_not_of("0123456789") != std::string::npos) return false;
  id = atoi(s.c_str());
  return id <= 65535;
}

// The watchdog: ends the process when armed longer than its time.
class Watchdog {
 public:
  explicit Watchdog(std::function<void()> onExpiry) : onExpiry_(std::move(onExpiry)) {
    thread_ = std::thread([this] { Run(); });
    thread_.detach();
  }
  void Arm(int seconds) {
    std::lock_guard<std::mutex> g(lock_);
    deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    armed_ = true;
    cv_.notify_all();
  }
  void Disarm() {
    std::lock_guard<std::mutex> g(lock_);
    armed_ = false;
    cv_.notify_all();
  }

 private:
  void Run() {
    std::unique_lock<std::mutex> g(lock_);
    while (true) {
      if (!armed_) {
        cv_.wait(g);
        continue;
      }
      if (cv_.wait_until(g, deadline_) == std::cv_status::timeout && armed_ &&
          std::chrono::steady_clock::now() >= deadline_) {
        onExpiry_();
        _exit(kFailed);
      }
    }
  }
  std::function<void()> onExpiry_;
  std::mutex lock_;
  std::condition_variable cv_;
  std::chrono::steady_clock::time_point deadline_;
  bool armed_ = false;
  std::thread thread_;
};

// Where requests come from: the lines of a script, or the clients of a hosted session.
struct Session {
  HWND dialog = nullptr;  // the dialog, or the sheet's top-level window
  bool sheet = false;     // a printer's sheet, found once it runs
  HMODULE module = nullptr;
  int dialogId = 0;
  bool ended = false;
  bool closePosted = false;  // the dialog was asked to close when the script ended
  HWND closed = nullptr;  // the last window above the dialog closed after the script ended
  HWND box = nullptr;     // the last message box seen, and whether it took a queued answer
  bool boxQueued = false;
  int failures = 0;
  // Script mode.
  FILE *script = nullptr;
  int line = 0;
  std::string out;  // what the session prints (script: at once to standard output)
  // Hosted mode.
  int listener = -1;
  std::string path;    // the socket's
  int client = -1;     // the client whose 'do' waits for its input to be delivered
  std::string reply;   // what it gets then
};

Session *gSession = nullptr;

// The entries of the dialog's list and combo boxes and the rows of its list views, as the
// application opening it would add them: the lines "CONTROL-ID TEXT" (UTF-8) of the bundle's
// RT_RCDATA resource of the dialog's id. A list view row's TEXT holds its column texts separated
// by tabs; a list view without columns gets one per text, untitled, sharing its width.
void AddRow(HWND view, const std::u16string &line) {
  std::vector<std::u16string> texts;
  for (size_t at = 0;;) {
    const size_t tab = line.find(u'\t', at);
    texts.push_back(line.substr(at, tab == std::u16string::npos ? std::u16string::npos : tab - at));
    if (tab == std::u16string::npos) break;
    at = tab + 1;
  }
  if (SendMessageW(view, LVM_GETCOLUMNWIDTH, 0, 0) == 0 && SendMessageW(view, LVM_GETITEMCOUNT, 0, 0) == 0) {
    RECT client{};
    GetClientRect(view, &client);
    for (size_t c = 0; c < texts.size(); ++c) {
      LVCOLUMNW column{};
      column.mask = LVCF_WIDTH;
      column.cx = (int)(client.right / (LONG)texts.size());
      SendMessageW(view, LVM_INSERTCOLUMNW, c, (LPARAM)&column);
    }
  }
  LVITEMW item{};
  item.mask = LVIF_TEXT;
  item.iItem = (int)SendMessageW(view, LVM_GETITEMCOUNT, 0, 0);
  item.pszText = (LPWSTR)texts[0].c_str();
  const int row = (int)SendMessageW(view, LVM_INSERTITEMW, 0, (LPARAM)&item);
  for (size_t c = 1; row >= 0 && c < texts.size(); ++c) {
    item.iSubItem = (int)c;
    item.pszText = (LPWSTR)texts[c].c_str();
    SendMessageW(view, LVM_SETITEMTEXTW, (WPARAM)row, (LPARAM)&item);
  }
}

void FillLists(HWND dialog, HMODULE module, int id) {
  HRSRC r = FindResourceW(module, MAKEINTRESOURCEW(id), RT_RCDATA);
  if (!r) return;
  const char *data = (const char *)LockResource(LoadResource(module, r));
  if (!data) return;
  std::stringstream lines(std::string(data, SizeofResource(module, r)));
  std::string line;
  while (std::getline(lines, line)) {
    size_t blank = line.find(' ');
    int control;
    if (blank == std::string::npos || !ParseId(line.substr(0, blank), control)) continue;
    HWND h = GetDlgItem(dialog, control);
    if (!h) continue;
    std::string cls = ClassOf(h);
    std::transform(cls.begin(), cls.end(), cls.begin(), ::tolower);
    std::u16string text = Widen(line.substr(blank + 1));
    if (cls == "listbox") SendMessageW(h, kLbAddString, 0, (LPARAM)text.c_str());
    else if (cls == "combobox") SendMessageW(h, kCbAddString, 0, (LPARAM)text.c_str());
    else if (cls == "syslistview32") AddRow(h, text);
  }
}

// Tells what the dialog saw: at once in script mode, with the request's answer when hosted.
void Tell(const std::string &line) {
  if (!gSession) return;
  if (gSession->script) {
    fputs(line.c_str(), stdout);
    fflush(stdout);
  } else {
    gSession->reply += line;
  }
}

// The context menu of the dialog, as the application opening it would show it on a right click:
// the first popup of the bundle's RT_MENU resource of the dialog's id, at the pointer. The
// command chosen comes back as WM_COMMAND and is told ("menu command ID").
void ShowContextMenu(HWND dialog, LPARAM at) {
  HMENU menu = gSession ? LoadMenuW(gSession->module, MAKEINTRESOURCEW(gSession->dialogId)) : nullptr;
  if (!menu) return;
  if (HMENU popup = GetSubMenu(menu, 0)) TrackPopupMenu(popup, TPM_RIGHTBUTTON, GET_X_LPARAM(at), GET_Y_LPARAM(at), 0, dialog, nullptr);
  DestroyMenu(menu);
}

INT_PTR CALLBACK FixtureProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_INITDIALOG:
      if (gSession && !gSession->dialog) {
        gSession->dialog = h;
        FillLists(h, gSession->module, gSession->dialogId);
      }
      return TRUE;
    case WM_CONTEXTMENU:
      ShowContextMenu(h, lParam);
      return TRUE;
    case WM_RBUTTONDBLCLK:
      Tell(std::string("right double click") + (wParam & MK_CONTROL ? " ctrl" : "") + (wParam & MK_SHIFT ? " shift" : "") + "\n");
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        EndDialog(h, LOWORD(wParam));
        return TRUE;
      }
      if (HIWORD(wParam) == 0 && lParam == 0) {
        Tell("menu command " + std::to_string(LOWORD(wParam)) + "\n");
        return TRUE;
      }
      return FALSE;
  }
  return FALSE;
}

// The window the input goes to: the active window of the session (a message box above the
// dialog, or the dialog).
HWND Current(const Session &s) {
  HWND a = GetActiveWindow();
  return a ? a : s.dialog;
}

// Whether `h` is a message box: a dialog holding its text (a static of id 0xFFFF) and push
// buttons of the answers (IDOK ... IDCONTINUE), nothing else. The dialogs a page opens
// (sub-dialogs, file dialogs) are not: they take no scripted answer.
bool IsMessageBox(HWND h) {
  if (!h || ClassOf(h) != "#32770") return false;
  int texts = 0, buttons = 0;
  for (HWND c = GetWindow(h, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    const int id = GetDlgCtrlID(c) & 0xFFFF;
    const std::string cls = ClassOf(c);
    if (cls == "Static" && id == 0xFFFF) ++texts;
    else if (cls == "Button" && id >= IDOK && id <= IDCONTINUE) ++buttons;
    else return false;
  }
  return texts == 1 && buttons > 0;
}

// The sheet's current page; null for a dialog or a sheet showing none.
HWND CurrentPage(const Session &s) {
  return s.sheet && s.dialog ? (HWND)SendMessageW(s.dialog, PSM_GETCURRENTPAGEHWND, 0, 0) : nullptr;
}

// Control `id` below `root`, depth first, passing over the pages (dialogs) other than `page`.
HWND FindShownControl(HWND root, HWND page, int id) {
  for (HWND c = GetWindow(root, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    if (c != page && ClassOf(c) == "#32770") continue;
    if (GetDlgCtrlID(c) == id && c != page) return c;
    if (HWND h = FindShownControl(c, page, id)) return h;
  }
  return nullptr;
}

// Control `id` of window `root`. In the sheet, a control of its current page or one of the
// sheet's own (its buttons and tabs): never one of a page not shown.
HWND SessionControl(const Session &s, HWND root, int id) {
  if (!s.sheet || root != s.dialog) return FindControl(root, id);
  HWND page = CurrentPage(s);
  if (page)
    if (HWND h = FindControl(page, id)) return h;
  return FindShownControl(root, page, id);
}

// Finds the sheet's window once it runs: the visible top-level window with the sheet's tabs. True
// when the session has its window.
bool FindTarget(Session &s) {
  if (s.dialog || !s.sheet) return s.dialog != nullptr;
  for (HWND t = GetTopWindow(nullptr); t; t = GetWindow(t, GW_HWNDNEXT))
    if (IsWindowVisible(t) && GetDlgItem(t, ID_PSTAB)) return (s.dialog = t) != nullptr;
  return false;
}

// Ends the dialog, or cancels the sheet as its Cancel button would: a script that fails.
void EndTarget(Session &s) {
  // A popup menu shown is cancelled first: its loop runs above the dialog's.
  if (OpenMenu()) ZeptUiKey(VK_ESCAPE, TRUE), ZeptUiKey(VK_ESCAPE, FALSE);
  // A sheet not shown yet is cancelled once it shows.
  if (!s.dialog) return;
  s.closePosted = true;
  if (s.sheet) PostMessageW(s.dialog, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
  else EndDialog(s.dialog, 0);
}

bool Click(HWND h, std::string &why) {
  RECT r;
  if (!GetWindowRect(h, &r)) {
    why = "the control is gone";
    return false;
  }
  int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
  if (!ZeptUiMouseMove(x, y) || !ZeptUiMouseButton(x, y, ZEPT_UI_LEFT, TRUE) ||
      !ZeptUiMouseButton(x, y, ZEPT_UI_LEFT, FALSE)) {
    why = "the click at " + std::to_string(x) + "," + std::to_string(y) + " was refused";
    return false;
  }
  return true;
}

// Whether control `h` (named `id` in the script) can take the keys a step sends after its click:
// a disabled or hidden control would leave them to whatever has the focus.
bool TakesInput(HWND h, const std::string &id, std::string &why) {
  if (!IsWindowVisible(h)) return why = "control " + id + " is hidden", false;
  if (!IsWindowEnabled(h)) return why = "control " + id + " is disabled", false;
  return true;
}

bool Key(UINT vk, std::string &why) {
  if (!ZeptUiKey(vk, TRUE) || !ZeptUiKey(vk, FALSE)) {
    why = "no window takes keys";
    return false;
  }
  return true;
}

bool TypeText(const std::string &utf8, std::string &why) {
  std::u16string t = Widen(utf8);
  for (char16_t c : t)
    if (!ZeptUiChar((WCHAR)c)) {
      why = "no window takes keys";
      return false;
    }
  return true;
}

// The index of `text` in a list or combo box, or -1.
LONG FindItem(HWND h, bool combo, const std::string &text) {
  std::u16string t = Widen(text);
  LRESULT n = SendMessageW(h, combo ? kCbGetCount : kLbGetCount, 0, 0);
  for (LRESULT i = 0; i < n && i < 100000; ++i) {
    WCHAR buf[512] = {};
    SendMessageW(h, combo ? kCbGetLbText : kLbGetText, (WPARAM)i, (LPARAM)buf);
    if (std::u16string((const char16_t *)buf) == t) return (LONG)i;
  }
  return -1;
}

// The index of the list view row whose first column shows `text`, or -1.
LONG FindRow(HWND h, const std::string &text) {
  std::u16string t = Widen(text);
  LRESULT n = SendMessageW(h, LVM_GETITEMCOUNT, 0, 0);
  for (LRESULT i = 0; i < n && i < 100000; ++i) {
    WCHAR buf[512] = {};
    LVITEMW item{};
    item.pszText = buf;
    item.cchTextMax = (int)std::size(buf);
    SendMessageW(h, LVM_GETITEMTEXTW, (WPARAM)i, (LPARAM)&item);
    if (std::u16string((const char16_t *)buf) == t) return (LONG)i;
  }
  return -1;
}

std::string LowerClass(HWND h) {
  std::string cls = ClassOf(h);
  std::transform(cls.begin(), cls.end(), cls.begin(), ::tolower);
  return cls;
}

// The entry `text` of list box or list view `h`: its index (-1 when it has none) and, when it is
// in sight, the screen point of its middle (`shown`).
LONG FindEntry(HWND h, const std::string &text, POINT &p, bool &shown) {
  const bool view = LowerClass(h) == "syslistview32";
  const LONG index = view ? FindRow(h, text) : FindItem(h, false, text);
  shown = false;
  if (index < 0) return index;
  RECT item{}, client{};
  GetClientRect(h, &client);
  if (view) {
    const LONG top = (LONG)SendMessageW(h, LVM_GETTOPINDEX, 0, 0);
    item.left = LVIR_BOUNDS;
    if (index < top || index >= top + (LONG)SendMessageW(h, LVM_GETCOUNTPERPAGE, 0, 0) ||
        !SendMessageW(h, LVM_GETITEMRECT, (WPARAM)index, (LPARAM)&item))
      return index;
  } else if (SendMessageW(h, kLbGetItemRect, (WPARAM)index, (LPARAM)&item) == LB_ERR) {
    return index;
  }
  if (item.top < client.top || item.bottom > client.bottom) return index;
  p = {(std::max(item.left, client.left) + std::min(item.right, client.right)) / 2, (item.top + item.bottom) / 2};
  ClientToScreen(h, &p);
  shown = true;
  return index;
}

// The first child window of `h` of class `cls` (lower case), or null.
HWND ChildOfClass(HWND h, const std::string &cls) {
  for (HWND c = GetWindow(h, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
    if (LowerClass(c) == cls) return c;
  return nullptr;
}

// Presses and releases `button` at screen point `p`, `times` times.
bool Press(POINT p, UINT button, int times, std::string &why) {
  for (int press = 0; press < times; ++press)
    if (!ZeptUiMouseMove(p.x, p.y) || !ZeptUiMouseButton(p.x, p.y, button, TRUE) ||
        !ZeptUiMouseButton(p.x, p.y, button, FALSE))
      return why = "the click at " + std::to_string(p.x) + "," + std::to_string(p.y) + " was refused", false;
  return true;
}

// The text of the selected entry of list box, combo box or list view `h` ("" when none is);
// false when `h` is none of them.
bool SelectedText(HWND h, std::string &out) {
  const std::string cls = LowerClass(h);
  WCHAR buf[512] = {};
  if (cls == "syslistview32") {
    const LRESULT i = SendMessageW(h, LVM_GETNEXTITEM, (WPARAM)-1, LVNI_SELECTED);
    LVITEMW item{};
    item.pszText = buf;
    item.cchTextMax = (int)std::size(buf);
    if (i >= 0) SendMessageW(h, LVM_GETITEMTEXTW, (WPARAM)i, (LPARAM)&item);
  } else if (cls == "listbox" || cls == "combobox") {
    const bool combo = cls == "combobox";
    const LRESULT i = SendMessageW(h, combo ? kCbGetCurSel : kLbGetCurSel, 0, 0);
    const LRESULT length = i >= 0 ? SendMessageW(h, combo ? kCbGetLbTextLen : kLbGetTextLen, (WPARAM)i, 0) : -1;
    if (length >= 0 && length < (LRESULT)std::size(buf)) SendMessageW(h, combo ? kCbGetLbText : kLbGetText, (WPARAM)i, (LPARAM)buf);
  } else {
    return false;
  }
  out = Narrow((const char16_t *)buf);
  return true;
}

// Runs one action; false with `why` when it cannot. `done` is set when the loop should go on
// without delivering input first (answers that a message box takes).
bool Act(Session &s, const std::vector<std::string> &w, std::string &why, bool &handBack) {
  handBack = false;
  const std::string &verb = w[0];
  auto control = [&](size_t at, HWND &h) {
    int id;
    const bool digits = w.size() > at && !w[at].empty() && w[at].find_first_not_of("0123456789") == std::string::npos;
    if (!digits) {
      why = "'" + verb + "' needs a control id";
      return false;
    }
    // An id past the ids a control may have names no control, as one no window has.
    h = nullptr;
    if (ParseId(w[at], id)) {
      h = SessionControl(s, Current(s), id);
      if (!h && Current(s) != s.dialog) h = SessionControl(s, s.dialog, id);
    }
    if (!h) {
      why = "no control " + w[at] + " in the window";
      return false;
    }
    return true;
  };
  HWND h = nullptr;
  if (verb == "rclick") {
    // rclick ID [X Y]: the right button pressed and released over the control (its centre, or X, Y
    // pixels from its top-left corner); the window may answer with a context menu.
    int x = -1, y = -1;
    if ((w.size() != 2 && w.size() != 4) || !control(1, h))
      return why.empty() ? (why = "usage: rclick ID [X Y]", false) : false;
    if (w.size() == 4 && (!ParseId(w[2], x) || !ParseId(w[3], y))) return why = "usage: rclick ID [X Y]", false;
    RECT r;
    if (!GetWindowRect(h, &r)) return why = "the control is gone", false;
    x = w.size() == 4 ? r.left + x : (r.left + r.right) / 2;
    y = w.size() == 4 ? r.top + y : (r.top + r.bottom) / 2;
    if (!ZeptUiMouseMove(x, y) || !ZeptUiMouseButton(x, y, ZEPT_UI_RIGHT, TRUE) ||
        !ZeptUiMouseButton(x, y, ZEPT_UI_RIGHT, FALSE))
      return why = "the right click at " + std::to_string(x) + "," + std::to_string(y) + " was refused", false;
    return true;
  }
  if (verb == "menu") {
    // menu N|TEXT|cancel: the item at position N (from 0) or with the text shown (or its label
    // before the shortcut) of the popup menu open, clicked; cancel: Esc. A grayed item takes the
    // click and the menu stays open.
    if (w.size() != 2) return why = "usage: menu N|TEXT|cancel", false;
    HWND popup = OpenMenu();
    if (!popup) return why = "no menu is open", false;
    if (w[1] == "cancel") return Key(VK_ESCAPE, why);
    HMENU menu = (HMENU)SendMessageW(popup, MN_GETHMENU, 0, 0);
    int n = menu ? GetMenuItemCount(menu) : 0, index = -1;
    if (!ParseId(w[1], index) || index >= n) index = -1;
    for (int i = 0; index < 0 && i < n; i++) {
      // Its whole text, or the label before its shortcut.
      const std::string text = MenuItemText(menu, i);
      if (!(GetMenuState(menu, (UINT)i, MF_BYPOSITION) & MF_SEPARATOR) && (text == w[1] || text.substr(0, text.find('\t')) == w[1]))
        index = i;
    }
    if (index < 0) return why = "the menu has no item " + Quoted(w[1]), false;
    RECT r{};
    if (!GetMenuItemRect(nullptr, menu, (UINT)index, &r)) return why = "item " + w[1] + " of the menu is not shown", false;
    int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
    if (!ZeptUiMouseMove(x, y) || !ZeptUiMouseButton(x, y, ZEPT_UI_LEFT, TRUE) ||
        !ZeptUiMouseButton(x, y, ZEPT_UI_LEFT, FALSE))
      return why = "the click on item " + w[1] + " was refused", false;
    return true;
  }
  // click ID X Y, hover ID X Y: at the point X, Y pixels from the control's top-left corner
  // (an area of a picture).
  if ((verb == "click" || verb == "hover") && w.size() == 4) {
    int x, y;
    if (!control(1, h)) return false;
    if (!ParseId(w[2], x) || !ParseId(w[3], y)) return why = "usage: " + verb + " ID [X Y]", false;
    RECT r;
    if (!GetWindowRect(h, &r)) return why = "the control is gone", false;
    x += r.left;
    y += r.top;
    if (!ZeptUiMouseMove(x, y)) return why = "the move was refused", false;
    if (verb == "click" &&
        (!ZeptUiMouseButton(x, y, ZEPT_UI_LEFT, TRUE) || !ZeptUiMouseButton(x, y, ZEPT_UI_LEFT, FALSE)))
      return why = "the click at " + std::to_string(x) + "," + std::to_string(y) + " was refused", false;
    return true;
  }
  if (verb == "click" && w.size() == 3) {
    // click ID TEXT: the entry TEXT of a list box or list view, where it is shown.
    if (!control(1, h)) return false;
    const std::string cls = LowerClass(h);
    if (cls != "listbox" && cls != "syslistview32") return why = "control " + w[1] + " is no list", false;
    POINT p{};
    bool shown = false;
    if (FindEntry(h, w[2], p, shown) < 0) return why = "control " + w[1] + " has no entry " + Quoted(w[2]), false;
    if (!shown) return why = "entry " + Quoted(w[2]) + " of control " + w[1] + " is out of sight", false;
    return Press(p, ZEPT_UI_LEFT, 1, why);
  }
  if (verb == "click" || verb == "hover") {
    if (w.size() != 2 || !control(1, h)) return why.empty() ? (why = "usage: " + verb + " ID", false) : false;
    if (verb == "hover") {
      RECT r;
      GetWindowRect(h, &r);
      return ZeptUiMouseMove((r.left + r.right) / 2, (r.top + r.bottom) / 2) || (why = "the move was refused", false);
    }
    return Click(h, why);
  }
  if (verb == "check") {
    // check ID [on|off]: clicks when the box is not already so.
    if (w.size() < 2 || w.size() > 3 || !control(1, h)) return why.empty() ? (why = "usage: check ID [on|off]", false) : false;
    bool on = w.size() == 2 || w[2] == "on";
    if (w.size() == 3 && w[2] != "on" && w[2] != "off") return why = "usage: check ID [on|off]", false;
    if ((SendMessageW(h, kBmGetCheck, 0, 0) == 1) == on) return true;
    return Click(h, why);
  }
  if (verb == "type" || verb == "paste") {
    if (w.size() != 3 || !control(1, h)) return why.empty() ? (why = "usage: " + verb + " ID TEXT", false) : false;
    if (!TakesInput(h, w[1], why)) return false;
    if (!Click(h, why)) return false;
    // What the control holds is selected (Home, Shift+End), so the text replaces it.
    if (!Key(VK_HOME, why) || !ZeptUiKey(VK_SHIFT, TRUE) || !Key(VK_END, why) || !ZeptUiKey(VK_SHIFT, FALSE))
      return why.empty() ? (why = "no window takes keys", false) : false;
    if (verb == "type") return TypeText(w[2], why);
    // The text goes onto the clipboard, then Ctrl+V.
    std::u16string t = Widen(w[2]);
    if (!OpenClipboard(s.dialog)) return why = "the clipboard is busy", false;
    EmptyClipboard();
    HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, (t.size() + 1) * 2);
    if (mem) {
      memcpy(GlobalLock(mem), t.c_str(), (t.size() + 1) * 2);
      GlobalUnlock(mem);
      SetClipboardData(CF_UNICODETEXT, mem);
    }
    CloseClipboard();
    return ZeptUiKey(VK_CONTROL, TRUE) && Key('V', why) && ZeptUiKey(VK_CONTROL, FALSE);
  }
  if (verb == "select") {
    // select ID TEXT: the entry clicked where the list shows it; else the list focused by a
    // click, then the keys Home and Down to the entry.
    if (w.size() != 3 || !control(1, h)) return why.empty() ? (why = "usage: select ID TEXT", false) : false;
    const std::string cls = LowerClass(h);
    bool combo = cls == "combobox";
    if (!combo && cls != "listbox" && cls != "syslistview32") return why = "control " + w[1] + " is no list", false;
    if (!TakesInput(h, w[1], why)) return false;
    POINT p{};
    bool shown = false;
    LONG index = combo ? FindItem(h, true, w[2]) : FindEntry(h, w[2], p, shown);
    if (index < 0) return why = "control " + w[1] + " has no entry " + Quoted(w[2]), false;
    if (shown) return Press(p, ZEPT_UI_LEFT, 1, why) || (why = "the click on the entry was refused", false);
    if (!Click(h, why)) return false;
    if (combo) {
      // The click dropped the list down: the entry is clicked in it.
      ZeptUiPump();
      for (HWND t = GetTopWindow(nullptr); t; t = GetWindow(t, GW_HWNDNEXT)) {
        std::string c = ClassOf(t);
        std::transform(c.begin(), c.end(), c.begin(), ::tolower);
        if (c != "combolbox" || !IsWindowVisible(t)) continue;
        RECT item{};
        if (SendMessageW(t, kLbGetItemRect, (WPARAM)index, (LPARAM)&item) == LB_ERR) break;
        POINT p = {(item.left + item.right) / 2, (item.top + item.bottom) / 2};
        RECT client;
        GetClientRect(t, &client);
        if (p.y < client.top || p.y >= client.bottom) break;  // scrolled out of sight: the keys below
        ClientToScreen(t, &p);
        if (!ZeptUiMouseMove(p.x, p.y) || !ZeptUiMouseButton(p.x, p.y, ZEPT_UI_LEFT, TRUE) ||
            !ZeptUiMouseButton(p.x, p.y, ZEPT_UI_LEFT, FALSE))
          return why = "the click on the entry was refused", false;
        return true;
      }
    }
    if (!Key(VK_HOME, why)) return false;
    for (LONG i = 0; i < index; ++i)
      if (!Key(VK_DOWN, why)) return false;
    return true;
  }
  // ---- List entries of the file dialogs: a double click (a folder of the folder list, a file of
  // the file list, or any control).
  if (verb == "dblclick") {
    // dblclick ID [TEXT]: the control, or its list entry TEXT, pressed twice at one point.
    if (w.size() < 2 || w.size() > 3 || !control(1, h)) return why.empty() ? (why = "usage: dblclick ID [TEXT]", false) : false;
    RECT r{};
    if (!GetWindowRect(h, &r)) return why = "the control is gone", false;
    POINT p = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    if (w.size() == 3) {
      const std::string cls = LowerClass(h);
      if (cls != "listbox" && cls != "syslistview32") return why = "control " + w[1] + " is no list box", false;
      bool shown = false;
      if (FindEntry(h, w[2], p, shown) < 0) return why = "control " + w[1] + " has no entry " + Quoted(w[2]), false;
      if (!shown) return why = "entry " + Quoted(w[2]) + " of control " + w[1] + " is out of sight", false;
    }
    return Press(p, ZEPT_UI_LEFT, 2, why);
  }
  if (verb == "rdblclick") {
    // rdblclick ID [X Y] [KEYS]: the right button pressed twice at one point of the control (its
    // centre, or X, Y pixels from its top-left corner), with KEYS (ctrl, shift, alt joined by
    // '+') held down meanwhile.
    const std::string usage = "usage: rdblclick ID [X Y] [ctrl|shift|alt[+...]]";
    if (w.size() < 2 || w.size() > 5 || !control(1, h)) return why.empty() ? (why = usage, false) : false;
    const bool hasPoint = w.size() >= 4;
    const bool hasKeys = w.size() == 3 || w.size() == 5;
    int x = 0, y = 0;
    if (hasPoint && (!ParseId(w[2], x) || !ParseId(w[3], y))) return why = usage, false;
    std::vector<UINT> keys;
    if (hasKeys) {
      std::stringstream parts(w.back());
      std::string part;
      while (std::getline(parts, part, '+')) {
        const UINT vk = KeyOf(part);
        if (vk != VK_CONTROL && vk != VK_SHIFT && vk != VK_MENU) return why = "'" + part + "' is no modifier key", false;
        keys.push_back(vk);
      }
      if (keys.empty()) return why = usage, false;
    }
    RECT r{};
    if (!GetWindowRect(h, &r)) return why = "the control is gone", false;
    POINT p = {hasPoint ? r.left + x : (r.left + r.right) / 2, hasPoint ? r.top + y : (r.top + r.bottom) / 2};
    for (UINT vk : keys)
      if (!ZeptUiKey(vk, TRUE)) return why = "no window takes keys", false;
    const bool pressed = Press(p, ZEPT_UI_RIGHT, 2, why);
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) ZeptUiKey(*it, FALSE);
    return pressed;
  }
  if (verb == "key") {
    // key NAME or key MOD+NAME (ctrl+v, shift+tab).
    if (w.size() != 2) return why = "usage: key NAME", false;
    std::vector<UINT> keys;
    std::stringstream parts(w[1]);
    std::string part;
    while (std::getline(parts, part, '+')) {
      UINT vk = KeyOf(part);
      if (!vk) return why = "unknown key '" + part + "'", false;
      keys.push_back(vk);
    }
    for (UINT vk : keys)
      if (!ZeptUiKey(vk, TRUE)) return why = "no window takes keys", false;
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) ZeptUiKey(*it, FALSE);
    return true;
  }
  if (verb == "tab") {
    int n = 1;
    if (w.size() > 2 || (w.size() == 2 && (!ParseId(w[1], n) || n < 1 || n > 1000))) return why = "usage: tab [N]", false;
    for (int i = 0; i < n; ++i)
      if (!Key(VK_TAB, why)) return false;
    return true;
  }
  if (verb == "wait") {
    int ms;
    if (w.size() != 2 || !ParseId(w[1], ms)) return why = "usage: wait MS (0-65535)", false;
    ZeptUiAdvance((DWORD)ms);
    return true;
  }
  if (verb == "ok" || verb == "cancel" || verb == "apply") {
    if (w.size() != 1) return why = "usage: " + verb, false;
    int id = verb == "ok" ? IDOK : verb == "cancel" ? IDCANCEL : ID_APPLY_NOW;
    // The sheet's own buttons, never a page's buttons of the same ids.
    h = s.sheet && Current(s) == s.dialog ? FindShownControl(s.dialog, nullptr, id) : FindControl(Current(s), id);
    if (h && IsWindowVisible(h) && IsWindowEnabled(h)) return Click(h, why);
    if (verb == "apply") return why = "no Apply button", false;
    return Key(verb == "ok" ? VK_RETURN : VK_ESCAPE, why);
  }
  if (verb == "page") {
    // page N|TITLE: the tab at position N (from 1) or with the title, clicked where it shows.
    if (w.size() != 2) return why = "usage: page N|TITLE", false;
    HWND tab = s.sheet ? SessionControl(s, s.dialog, ID_PSTAB) : nullptr;
    if (!tab) return why = "no sheet with tabs", false;
    LONG count = (LONG)SendMessageW(tab, TCM_GETITEMCOUNT, 0, 0), index = -1;
    int n;
    if (ParseId(w[1], n) && n >= 1 && n <= count) index = n - 1;
    for (LONG i = 0; index < 0 && i < count; ++i) {
      WCHAR text[256] = {};
      TCITEMW item = {};
      item.mask = TCIF_TEXT;
      item.pszText = text;
      item.cchTextMax = 256;
      if (SendMessageW(tab, TCM_GETITEMW, (WPARAM)i, (LPARAM)&item) && Narrow((const char16_t *)text) == w[1])
        index = i;
    }
    if (index < 0) return why = "the sheet has no page " + Quoted(w[1]), false;
    std::vector<RECT> rects((size_t)count);
    for (LONG i = 0; i < count; ++i)
      if (!SendMessageW(tab, TCM_GETITEMRECT, (WPARAM)i, (LPARAM)&rects[(size_t)i]))
        return why = "page " + w[1] + " shows no tab", false;
    RECT r = rects[(size_t)index];
    RECT client{};
    GetClientRect(tab, &client);
    // A row of tabs wider than the control scrolls with the arrows at its right end: they are
    // clicked, one tab a click, until the tab is wholly in sight.
    if (HWND arrows = ChildOfClass(tab, "scrollbar")) {
      RECT a{};
      GetWindowRect(arrows, &a);
      MapWindowPoints(nullptr, tab, (LPPOINT)&a, 2);
      LONG first = 0;
      while (first + 1 < count && rects[(size_t)first].left < 0) ++first;
      auto shift = [&](LONG f) { return rects[(size_t)f].left - rects[(size_t)first].left; };
      LONG to = first;
      if (index < first) to = index;
      else
        while (to < index && r.right - shift(to) > a.left) ++to;
      const int side = (int)(a.bottom - a.top);
      POINT arrow = {to < first ? a.left + side / 2 : a.right - side / 2, (a.top + a.bottom) / 2};
      ClientToScreen(tab, &arrow);
      if (!Press(arrow, ZEPT_UI_LEFT, (int)std::abs(to - first), why)) return false;
      const LONG moved = shift(to);
      r.left -= moved, r.right -= moved;
      client.right = a.left;
    }
    // The click goes to the part of the tab in sight.
    RECT seen = {std::max(r.left, client.left), std::max(r.top, client.top), std::min(r.right, client.right),
                 std::min(r.bottom, client.bottom)};
    if (seen.left >= seen.right || seen.top >= seen.bottom)
      return why = "the tab of page " + w[1] + " is out of sight", false;
    POINT p = {(seen.left + seen.right) / 2, (seen.top + seen.bottom) / 2};
    ClientToScreen(tab, &p);
    if (!ZeptUiMouseMove(p.x, p.y) || !ZeptUiMouseButton(p.x, p.y, ZEPT_UI_LEFT, TRUE) ||
        !ZeptUiMouseButton(p.x, p.y, ZEPT_UI_LEFT, FALSE))
      return why = "the click on the tab was refused", false;
    return true;
  }
  if (verb == "answer") {
    if (w.size() != 2) return why = "usage: answer N", false;
    static const struct {
      const char *name;
      int answer;
    } kAnswers[] = {{"ok", IDOK}, {"cancel", IDCANCEL}, {"abort", IDABORT}, {"retry", IDRETRY}, {"ignore", IDIGNORE},
                    {"yes", IDYES}, {"no", IDNO}, {"tryagain", IDTRYAGAIN}, {"continue", IDCONTINUE}};
    int answer = 0;
    for (const auto &a : kAnswers)
      if (w[1] == a.name) answer = a.answer;
    if (!answer && !ParseId(w[1], answer)) return why = "unknown answer '" + w[1] + "'", false;
    if (!ZeptUiQueueAnswers(&answer, 1)) return why = "answer " + w[1] + " is no button", false;
    // A message box waiting for its answer takes it now.
    handBack = IsMessageBox(Current(s));
    return true;
  }
  if (verb == "expect") {
    // expect ID text TEXT | selected TEXT | checked | unchecked | enabled | disabled | visible |
    // hidden | focused. `selected`: the text of a list's selected entry ("" for none).
    if (w.size() < 3 || !control(1, h)) return why.empty() ? (why = "usage: expect ID WHAT [TEXT]", false) : false;
    const std::string &what = w[2];
    std::string seen;
    bool ok;
    if (what == "text" && w.size() == 4) {
      if (IsPassword(h)) return why = "control " + w[1] + " is a password edit: its text is not shown", false;
      seen = Narrow(TextOf(h));
      ok = seen == w[3];
      seen = Quoted(seen);
    } else if (what == "selected" && w.size() == 4) {
      if (!SelectedText(h, seen)) return why = "control " + w[1] + " is no list", false;
      ok = seen == w[3];
      seen = Quoted(seen);
    } else if (w.size() != 3) {
      return why = "usage: expect ID WHAT [TEXT]", false;
    } else if (what == "checked" || what == "unchecked") {
      ok = (SendMessageW(h, kBmGetCheck, 0, 0) == 1) == (what == "checked");
      seen = ok ? what : what == "checked" ? "unchecked" : "checked";
    } else if (what == "enabled" || what == "disabled") {
      ok = (IsWindowEnabled(h) != 0) == (what == "enabled");
      seen = IsWindowEnabled(h) ? "enabled" : "disabled";
    } else if (what == "visible" || what == "hidden") {
      ok = (IsWindowVisible(h) != 0) == (what == "visible");
      seen = IsWindowVisible(h) ? "visible" : "hidden";
    } else if (what == "focused") {
      ok = GetFocus() == h;
      seen = "not focused";
    } else {
      return why = "unknown expectation '" + what + "'", false;
    }
    if (!ok) return why = "expected control " + w[1] + " " + what + (w.size() == 4 ? " " + Quoted(w[3]) : "") + ", found " + seen, false;
    return true;
  }
  why = "unknown action '" + verb + "'";
  return false;
}

std::string Dump(const Session &s) {
  std::string out;
  // The session's windows: the dialog and what is above it, bottom up.
  std::vector<HWND> tops;
  for (HWND t = GetTopWindow(nullptr); t; t = GetWindow(t, GW_HWNDNEXT)) tops.push_back(t);
  for (auto it = tops.rbegin(); it != tops.rend(); ++it)
    if (IsWindowVisible(*it) || *it == s.dialog) DumpWindow(*it, 0, out);
  return out;
}

// Runs a session request or script line other than an action (shot, dump); true when it was one.
bool SessionCommand(Session &s, const std::vector<std::string> &w, std::string &out, std::string &why, bool &ok) {
  if (w[0] == "dump" && w.size() == 1) {
    out += Dump(s);
    ok = true;
    return true;
  }
  if (w[0] == "shot" && (w.size() == 2 || w.size() == 3)) {
    HWND target = nullptr;  // the desktop
    if (w.size() == 3) {
      int id;
      if (w[2] == "dialog") target = s.dialog;
      else if (w[2] == "page") target = CurrentPage(s);
      else if (ParseId(w[2], id)) target = SessionControl(s, s.dialog, id);
      if (!target) {
        why = "no window " + w[2] + " to shoot";
        ok = false;
        return true;
      }
    }
    ok = ZeptShotWrite(target, w[1].c_str()) != FALSE;
    if (!ok) why = "cannot write " + w[1];
    return true;
  }
  return false;
}

// ---- Script mode ------------------------------------------------------------------------------

// Whether the active window is a message box that took an answer queued before it was shown (the
// responder's log tells): the box presses it once the script hands the loop back.
bool BoxTookQueuedAnswer(Session &s) {
  HWND top = Current(s);
  if (!IsMessageBox(top)) return false;
  if (top != s.box) {
    s.box = top;
    ZEPT_UI_LOG_ENTRY e{};
    DWORD n = ZeptUiLogCount();
    s.boxQueued = n && n != (DWORD)-1 && ZeptUiLogEntry(n - 1, &e, nullptr, 0, nullptr, 0) && e.how == ZEPT_UI_ANSWER_QUEUED;
  }
  return s.boxQueued;
}

// A dialog that the opening of a sheet shows before the sheet itself (the installed options asked
// on the first use): the script drives it as it would a sub-dialog. A message box is not one:
// it takes its queued or default answer. Null when there is none.
HWND DialogBeforeSheet(const Session &s) {
  if (!s.sheet || s.dialog) return nullptr;
  HWND active = GetActiveWindow();
  return active && ClassOf(active) == "#32770" && !IsMessageBox(active) ? active : nullptr;
}

BOOL ScriptIdle(void *context) {
  Session &s = *(Session *)context;
  if (!FindTarget(s)) {
    HWND before = DialogBeforeSheet(s);
    if (!before) return FALSE;
    // A script that ended (or failed) there ends that dialog unconfirmed, whether or not it
    // offers a way out, so that the sheet can open and be closed in turn.
    if (s.ended) {
      if (before == s.closed) return FALSE;
      s.closed = before;
      EndDialog(before, 0);
      return TRUE;
    }
  }
  if (s.ended && !s.closePosted) {
    // A menu left open when the script ended is cancelled first (its loop runs above the
    // dialog's); then the dialog is closed.
    if (OpenMenu()) ZeptUiKey(VK_ESCAPE, TRUE), ZeptUiKey(VK_ESCAPE, FALSE);
    else s.closePosted = PostMessageW(s.dialog, WM_CLOSE, 0, 0) != FALSE;
    return TRUE;
  }
  if (s.ended) {
    // What the script left open above the dialog (a file dialog, a sub-dialog) is closed first,
    // each window once, so that the dialog's own close can end it; a message box presses its
    // answer.
    HWND top = Current(s);
    if (top == s.dialog || top == s.closed || IsMessageBox(top)) return FALSE;
    s.closed = top;
    PostMessageW(top, WM_CLOSE, 0, 0);
    return TRUE;
  }
  // A message box with its answer queued takes it.
  if (IsMessageBox(Current(s)) && ZeptUiPendingAnswers() != 0 && ZeptUiPendingAnswers() != (DWORD)-1) return FALSE;
  if (BoxTookQueuedAnswer(s)) return FALSE;
  char buf[4096];
  while (true) {
    if (!s.script || !fgets(buf, sizeof buf, s.script)) {
      // The script is over: the dialog is closed as its close box would (a menu left open is
      // cancelled first).
      s.ended = true;
      if (OpenMenu()) ZeptUiKey(VK_ESCAPE, TRUE), ZeptUiKey(VK_ESCAPE, FALSE);
      else if (s.dialog) s.closePosted = PostMessageW(s.dialog, WM_CLOSE, 0, 0) != FALSE;
      return TRUE;
    }
    ++s.line;
    std::string line = buf;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    std::vector<std::string> w;
    std::string why;
    if (!Words(line, w, why)) {
      fprintf(stderr, "zeptsim: script line %d: %s\n", s.line, why.c_str());
      ++s.failures;
      s.ended = true;
      EndTarget(s);
      return TRUE;
    }
    if (w.empty() || w[0][0] == '#') continue;
    bool ok = false, handBack = false;
    std::string out;
    if (!SessionCommand(s, w, out, why, ok)) ok = Act(s, w, why, handBack);
    fputs(out.c_str(), stdout);
    fflush(stdout);
    if (!ok) {
      fprintf(stderr, "zeptsim: script line %d: %s\n", s.line, why.c_str());
      ++s.failures;
      s.ended = true;
      EndTarget(s);
      return TRUE;
    }
    if (handBack) return FALSE;
    // Input made: the loop delivers it before the next line.
    if (w[0] != "dump" && w[0] != "shot" && w[0] != "expect") return TRUE;
  }
}

// ---- Hosted mode ------------------------------------------------------------------------------

std::string SocketPath(const std::string &machine) { return machine + "/ui-session.sock"; }

bool SendAll(int fd, const std::string &data) {
  size_t at = 0;
  while (at < data.size()) {
    ssize_t n = send(fd, data.data() + at, data.size() - at, MSG_NOSIGNAL);
    if (n <= 0) return false;
    at += (size_t)n;
  }
  return true;
}

void Answer(int &fd, int code, const std::string &text) {
  if (fd < 0) return;
  SendAll(fd, std::to_string(code) + "\n" + text);
  close(fd);
  fd = -1;
}

std::string ReadRequest(int fd) {
  std::string line;
  char c;
  while (line.size() < 65536 && recv(fd, &c, 1, 0) == 1 && c != '\n') line += c;
  return line;
}

Watchdog *gWatchdog = nullptr;

BOOL HostIdle(void *context) {
  Session &s = *(Session *)context;
  if (!FindTarget(s) && !DialogBeforeSheet(s)) return FALSE;
  // The input of the last 'do' is delivered: it is answered.
  if (s.client >= 0) {
    gWatchdog->Disarm();
    Answer(s.client, kOk, s.reply);
  }
  while (true) {
    int fd = accept(s.listener, nullptr, nullptr);
    if (fd < 0) continue;
    std::string request = ReadRequest(fd);
    gWatchdog->Arm(WatchdogSeconds());
    s.client = fd;
    std::vector<std::string> w;
    std::string why, out;
    if (!Words(request, w, why) || w.empty()) {
      gWatchdog->Disarm();
      Answer(s.client, kUsage, "malformed request\n");
      continue;
    }
    if (w[0] == "close") {
      // The session ends with its windows, whatever is open.
      gWatchdog->Disarm();
      close(s.listener);
      unlink(s.path.c_str());
      Answer(s.client, kOk, "");
      exit(kOk);
    }
    bool ok = false, handBack = false;
    if (SessionCommand(s, w, out, why, ok)) {
      gWatchdog->Disarm();
      Answer(s.client, ok ? kOk : kFailed, ok ? out : why + "\n");
      continue;
    }
    if (w[0] != "do" || w.size() < 2) {
      gWatchdog->Disarm();
      Answer(s.client, kUsage, "unknown request\n");
      continue;
    }
    w.erase(w.begin());
    ok = Act(s, w, why, handBack);
    if (!ok) {
      gWatchdog->Disarm();
      Answer(s.client, kFailed, why + "\n");
      continue;
    }
    s.reply.clear();
    if (handBack) {
      // A message box takes its answer; the request is answered when the loop is idle again.
      return FALSE;
    }
    return TRUE;
  }
}

// Opens the dialog and runs it with the session's idle handler; the dialog's result.
INT_PTR RunDialog(Session &s, const std::string &bundle, int id, ZEPT_UI_IDLE idle, std::string &why) {
  std::u16string path = Widen(bundle);
  s.module = LoadLibraryExW((LPCWSTR)path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!s.module) {
    why = "cannot load the bundle " + bundle + " (error " + std::to_string(GetLastError()) + ")";
    return -1;
  }
  gSession = &s;
  s.dialogId = id;
  ZeptUiSetIdleHandler(idle, &s);
  INT_PTR result = DialogBoxParamW(s.module, MAKEINTRESOURCEW(id), nullptr, FixtureProc, 0);
  DWORD e = GetLastError();
  ZeptUiSetIdleHandler(nullptr, nullptr);
  gSession = nullptr;
  if (result == -1 || (result == 0 && !s.dialog)) why = "cannot open dialog " + std::to_string(id) + " of " + bundle + " (error " + std::to_string(e) + ")";
  return result;
}

// The text of a call's answer: "NAME answered N (MEANING)".
std::string AnswerText(const char *call, LONG answer, DWORD error) {
  std::string text = std::string(call) + " answered " + std::to_string(answer);
  if (answer == IDOK) text += " (OK)";
  else if (answer == IDCANCEL) text += " (Cancel)";
  else if (answer < 0) text += " (" + WinError(error) + ")";
  return text;
}

// Runs the document sheet of `printer` as an application does: DocumentPropertiesW with a prompt
// on the user's current settings; with `defaults`, as the printers folder opens the user's
// printing defaults (DM_USER_DEFAULT besides), whose OK stores the settings as the user's
// default. `result` gets the answer and the settings it gave back, each marked where the sheet
// changed it. False with `why` when the sheet could not run.
bool RunDocumentSheet(Session &s, const std::string &printer, bool defaults, ZEPT_UI_IDLE idle, std::string &result,
                      std::string &why) {
  DriverSession d;
  if (d.OpenWithSettings(printer) != kOk) return why = "cannot open printer '" + printer + "'", false;
  std::vector<BYTE> in(d.context->devmode, d.context->devmode + DEVMODE_TOTAL_SIZE), out(DEVMODE_TOTAL_SIZE, 0);
  gSession = &s;
  ZeptUiSetIdleHandler(idle, &s);
  // The printers folder opens the printer with every right the user holds on it, so that an
  // administrator's dialogs may write the printer's data; an application asks only to use it.
  HANDLE all = nullptr;
  PRINTER_DEFAULTSW administer = {nullptr, nullptr, PRINTER_ALL_ACCESS};
  if (defaults && !OpenPrinterW((LPWSTR)d.wideName.c_str(), &all, &administer)) all = nullptr;
  LONG answer = DocumentPropertiesW(nullptr, all ? all : d.printer, (LPWSTR)d.wideName.c_str(),
                                    (DEVMODEW *)out.data(), (DEVMODEW *)in.data(),
                                    DM_IN_BUFFER | DM_IN_PROMPT | DM_OUT_BUFFER | (defaults ? DM_USER_DEFAULT : 0));
  DWORD e = GetLastError();
  if (all) ClosePrinter(all);
  ZeptUiSetIdleHandler(nullptr, nullptr);
  gSession = nullptr;
  result = AnswerText("DocumentPropertiesW", answer, e) + "\n";
  if (answer < 0) return why = result.substr(0, result.size() - 1), false;
  if (DevmodeGetDeclaredLength(out.data()) != DEVMODE_TOTAL_SIZE) {
    result += "no settings were given back\n";
    return true;
  }
  // The printers folder stores what its printing preferences hand back on OK as the user's
  // default (per-user, as SetPrinter level 9 keeps it); an application keeps the settings to
  // itself.
  if (defaults && answer == IDOK) {
    PRINTER_INFO_9W info = {(DEVMODEW *)out.data()};
    result += SetPrinterW(d.printer, 9, (LPBYTE)&info, 0)
                  ? "stored as your default settings\n"
                  : "cannot store your default settings: " + WinError(GetLastError()) + "\n";
  }
  // The public fields and what the sheet changed of the rest.
  size_t unchanged = 0;
  result += "(* changed by the sheet)\n" + DevmodeByNames(d.context, out, in, Listing::kDiffering, &unchanged);
  result += "(" + std::to_string(unchanged) + " other items unchanged)\n";
  return true;
}

// The printer-level items of the context's printer as its printer data holds them now.
std::vector<BYTE> PrinterAreas(DriverContext *context) {
  DevSettingsLoadByType(context, 2);
  return std::vector<BYTE>(context->devmode + DEVMODE_TOTAL_SIZE, context->devmode + DEVMODE_BUFFER_SIZE);
}

// Runs the device sheet of `printer` as the printers folder does: PrinterProperties on the
// printer opened for administration, else for use. `result` gets the answer and the printer's
// settings, each marked where the sheet changed it.
bool RunDeviceSheet(Session &s, const std::string &printer, ZEPT_UI_IDLE idle, std::string &result,
                    std::string &why) {
  DriverSession d;
  d.printerName = printer;
  d.wideName = Widen(printer);
  PRINTER_DEFAULTSW admin = {nullptr, nullptr, PRINTER_ALL_ACCESS}, use = {nullptr, nullptr, PRINTER_ACCESS_USE};
  if (!OpenPrinterW((LPWSTR)d.wideName.c_str(), &d.printer, &admin) &&
      !OpenPrinterW((LPWSTR)d.wideName.c_str(), &d.printer, &use)) {
    d.printer = nullptr;
    return why = "cannot open printer '" + printer + "'", false;
  }
  d.context = CtxCreate(d.printer, d.printer, 0, 0, 0, 0, nullptr);
  if (!d.context || !d.context->devmode) return why = "cannot make a driver context for printer '" + printer + "'", false;
  std::vector<BYTE> before = PrinterAreas(d.context);
  gSession = &s;
  ZeptUiSetIdleHandler(idle, &s);
  BOOL answer = PrinterProperties(nullptr, d.printer);
  DWORD e = GetLastError();
  ZeptUiSetIdleHandler(nullptr, nullptr);
  gSession = nullptr;
  result = std::string("PrinterProperties answered ") + (answer ? "TRUE" : "FALSE") + "\n";
  // A sheet that never ran: why not.
  if (!answer && !s.dialog) return why = "PrinterProperties answered FALSE (" + WinError(e) + ")", false;
  size_t unchanged = 0;
  result += "(* changed by the sheet)\n" + PrinterItemsByNames(d.context, PrinterAreas(d.context), before, false, &unchanged);
  result += "(" + std::to_string(unchanged) + " other items unchanged)\n";
  return true;
}

// Runs the session's target with the idle handler: a dialog (its result in `result`) or a sheet.
bool RunTarget(Session &s, const Target &t, ZEPT_UI_IDLE idle, std::string &result, std::string &why) {
  s.sheet = t.kind != Target::kDialog;
  if (t.kind == Target::kDocument) return RunDocumentSheet(s, t.printer, t.defaults, idle, result, why);
  if (t.kind == Target::kDevice) return RunDeviceSheet(s, t.printer, idle, result, why);
  INT_PTR ended = RunDialog(s, t.bundle, t.id, idle, why);
  result = "dialog ended: " + std::to_string((long)ended) + "\n";
  return why.empty();
}

}  // namespace

int OpenScripted(const Target &target, const std::string &scriptPath) {
  Session s;
  int seconds = WatchdogSeconds();
  // The watchdog's thread outlives the command: it is never destroyed.
  Watchdog &dog = *new Watchdog([seconds] {
    fprintf(stderr, "zeptsim: the script was stopped by the watchdog after %d s\n", seconds);
    fflush(stderr);
  });
  dog.Arm(seconds);
  s.script = scriptPath == "-" ? stdin : fopen(scriptPath.c_str(), "r");
  if (!s.script) return Fail(kFailed, "cannot read the script " + scriptPath);
  std::string why, result;
  bool ran = RunTarget(s, target, ScriptIdle, result, why);
  if (s.script != stdin) fclose(s.script);
  dog.Disarm();
  if (!ran && !s.failures) return Fail(kFailed, why);
  if (s.failures) return kFailed;
  fputs(result.c_str(), stdout);
  fflush(stdout);
  return kOk;
}

int HostSession(const std::string &machine, const Target &target, int readyFd) {
  Session s;
  std::string path = SocketPath(machine);
  s.path = path;
  s.listener = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  if (s.listener < 0 || path.size() >= sizeof addr.sun_path) return kFailed;
  memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  unlink(path.c_str());
  if (bind(s.listener, (sockaddr *)&addr, sizeof addr) != 0 || listen(s.listener, 4) != 0) return kFailed;
  static Session *hosted;
  hosted = &s;
  // The watchdog's thread outlives the session: it is never destroyed.
  gWatchdog = new Watchdog([] {
    if (hosted && hosted->client >= 0)
      Answer(hosted->client, kFailed, "the request was stopped by the watchdog; the session ends\n");
  });
  // The session is ready once the dialog runs: the first idle call tells the parent.
  struct Ready {
    int fd;
    Session *s;
  } ready{readyFd, &s};
  static Ready *gReady;
  gReady = &ready;
  auto idle = [](void *context) -> BOOL {
    if (gReady && gReady->fd >= 0 && (FindTarget(*gReady->s) || DialogBeforeSheet(*gReady->s))) {
      char ok = 1;
      (void)!write(gReady->fd, &ok, 1);
      close(gReady->fd);
      gReady->fd = -1;
    }
    return HostIdle(context);
  };
  std::string why, result;
  bool ran = RunTarget(s, target, idle, result, why);
  if (readyFd >= 0 && ready.fd >= 0) {
    // The dialog or sheet never ran: the parent reads why.
    if (why.empty()) why = ran ? "the " + std::string(s.sheet ? "sheet" : "dialog") + " ended before it ran" : "cannot open";
    (void)!write(ready.fd, why.c_str(), why.size());
    close(ready.fd);
  }
  if (s.client >= 0) Answer(s.client, kOk, result);
  close(s.listener);
  unlink(path.c_str());
  return kOk;
}

int StartHost(const std::string &machine, int argc, char **argv) {
  std::string path = SocketPath(machine);
  sockaddr_un addr{};
  if (path.size() >= sizeof addr.sun_path) return Fail(kFailed, "the machine's folder name is too long for a session");
  // A session already answering keeps its place.
  std::string probe;
  if (Request(machine, "", probe) != -1) return Fail(kFailed, "a ui session is already open (end it with 'zeptsim ui close')");
  int pipefd[2];
  if (pipe(pipefd) != 0) return Fail(kFailed, "cannot start the session");
  fcntl(pipefd[0], F_SETFD, FD_CLOEXEC);
  std::vector<std::string> env;
  for (char **e = environ; *e; ++e)
    if (strncmp(*e, "ZEPTSIM_UI_HOST=", 16) != 0) env.push_back(*e);
  env.push_back("ZEPTSIM_UI_HOST=" + std::to_string(pipefd[1]));
  std::vector<char *> envp;
  for (std::string &e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
  pid_t pid;
  int r = posix_spawn(&pid, "/proc/self/exe", &fa, &attr, argv, envp.data());
  posix_spawn_file_actions_destroy(&fa);
  posix_spawnattr_destroy(&attr);
  close(pipefd[1]);
  (void)argc;
  if (r != 0) {
    close(pipefd[0]);
    return Fail(kFailed, "cannot start the session");
  }
  // One byte 1: the dialog runs; anything else: why it does not.
  pollfd p{pipefd[0], POLLIN, 0};
  std::string got;
  char buf[512];
  while (poll(&p, 1, WatchdogSeconds() * 1000) > 0) {
    ssize_t n = read(pipefd[0], buf, sizeof buf);
    if (n <= 0) break;
    got.append(buf, (size_t)n);
    if (got == "\x01") break;
  }
  close(pipefd[0]);
  if (got != "\x01") return Fail(kFailed, got.empty() ? "the session did not start" : got);
  printf("session open\n");
  return kOk;
}

int Request(const std::string &machine, const std::string &request, std::string &reply) {
  std::string path = SocketPath(machine);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  if (path.size() >= sizeof addr.sun_path) return -1;
  memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return -1;
  if (connect(fd, (sockaddr *)&addr, sizeof addr) != 0) {
    close(fd);
    return -1;
  }
  if (request.empty()) {
    // A probe: the session is there.
    close(fd);
    return 0;
  }
  SendAll(fd, request + "\n");
  std::string all;
  char buf[4096];
  ssize_t n;
  while ((n = recv(fd, buf, sizeof buf, 0)) > 0) all.append(buf, (size_t)n);
  close(fd);
  size_t nl = all.find('\n');
  if (nl == std::string::npos) {
    reply = "the session ended without an answer\n";
    return kFailed;
  }
  reply = all.substr(nl + 1);
  return atoi(all.substr(0, nl).c_str());
}

}  // namespace zeptsim::ui
