// Scripted hardware input (zeptsim/ui_input.h): mouse and key actions become the messages a
// user's input would, queued for the window's thread and bound to a window (hit-tested, or the
// focus) as the thread reads them; the idle handler; the
// event log; advancing the clock through due timers.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/user32/window_table.h"
#include "zeptsim/ui_input.h"

namespace plat::user {

namespace {

struct Input {
  ZEPT_UI_IDLE idle = nullptr;
  void *context = nullptr;
  bool inIdle = false;  // the handler is running (a wait inside it does not call it again)
  std::vector<std::string> log;
  // The last press, for double clicks.
  HWND lastWindow = nullptr;
  UINT lastButton = 0;  // the press message of the last press
  uint64_t lastTick = 0;
  POINT lastPoint = {};
  bool lastWasDouble = false;
  uint8_t async[256] = {};
};

Input &In() {
  static Input *in = new Input;  // guarded by the window table's lock
  return *in;
}

constexpr size_t kLogKeep = 1000;
constexpr int kDoubleClickDistance = 4;  // SM_CXDOUBLECLK and SM_CYDOUBLECLK

DWORD ThreadOfWindow(HWND h) {
  Window *w = Find(h);
  return w ? w->thread : 0;
}

// The window with the capture (the calling thread's first), or null.
HWND CaptureWindow() {
  Table &t = T();
  if (HWND c = Self().capture) return c;
  for (auto &[thread, ts] : t.threads)
    if (ts.capture) return ts.capture;
  return nullptr;
}

WPARAM MouseKeys() {
  Input &in = In();
  WPARAM k = 0;
  if (in.async[VK_LBUTTON] & 0x80) k |= MK_LBUTTON;
  if (in.async[VK_RBUTTON] & 0x80) k |= MK_RBUTTON;
  if (in.async[VK_SHIFT] & 0x80) k |= MK_SHIFT;
  if (in.async[VK_CONTROL] & 0x80) k |= MK_CONTROL;
  return k;
}

// Queues a key message for the thread of `h`, the focus as the key is made; like mouse input it
// is bound to a window only when the thread reads it (the focus then), so keys typed after a
// click reach the window the click gave the focus to.
void QueueKey(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  Table &t = T();
  DWORD thread = ThreadOfWindow(h);
  if (!thread) return;
  ThreadState &ts = ThreadOf(thread);
  ts.input.push_back(MSG{nullptr, msg, wParam, lParam, (DWORD)Now(), t.cursor});
  ts.wake.notify_all();
}

// The thread whose windows take a mouse action at `pt`: the capture's, else that of the topmost
// visible top-level window there; 0 for the desktop.
DWORD MouseThread(POINT pt) {
  Table &t = T();
  if (HWND c = CaptureWindow()) return ThreadOfWindow(c);
  for (HWND h : t.tops) {
    Window *w = Find(h);
    if (!w || w->dying || !(w->style & WS_VISIBLE)) continue;
    if (pt.x >= w->rect.left && pt.x < w->rect.right && pt.y >= w->rect.top && pt.y < w->rect.bottom) return w->thread;
  }
  return 0;
}

// Moves or clicks: `msg` is WM_MOUSEMOVE or a client button message. The action is queued as it
// was made (no window yet, the point and the keys held); it is hit-tested when the thread reads
// it (ResolveMouse), so it reaches the window under the point as the earlier input left them.
BOOL Mouse(int x, int y, UINT msg) {
  if (x < 0 || y < 0 || x >= 1024 || y >= 768) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  POINT pt = {x, y};
  Table &t = T();
  std::lock_guard<TableLock> g(Table::lock);
  t.cursor = pt;
  Input &in = In();
  if (msg == WM_LBUTTONDOWN) in.async[VK_LBUTTON] |= 0x80;
  if (msg == WM_LBUTTONUP) in.async[VK_LBUTTON] &= 0x7F;
  if (msg == WM_RBUTTONDOWN) in.async[VK_RBUTTON] |= 0x80;
  if (msg == WM_RBUTTONUP) in.async[VK_RBUTTON] &= 0x7F;
  DWORD thread = MouseThread(pt);
  if (!thread) return TRUE;  // the desktop takes it
  ThreadState &ts = ThreadOf(thread);
  ts.input.push_back(MSG{nullptr, msg, MouseKeys(), MAKELPARAM(x, y), (DWORD)Now(), pt});
  ts.wake.notify_all();
  return TRUE;
}

// The message a mouse action `raw` (as Mouse queued it) makes now: hit-tested, with WM_SETCURSOR,
// mouse activation and double clicks; false when no window takes it (the desktop, a disabled
// window, or a WM_MOUSEACTIVATE answer that eats it).
bool MouseMessage(const MSG &raw, MSG &out) {
  const POINT pt = raw.pt;
  UINT msg = raw.message;
  HWND target = nullptr;
  LRESULT ht = HTCLIENT;
  {
    std::lock_guard<TableLock> g(Table::lock);
    target = CaptureWindow();
  }
  const bool captured = target != nullptr;
  const bool press = msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN;
  if (!captured) {
    target = HitWindow(pt);
    if (!target) return false;  // the desktop takes it
    if (!IsWindowEnabled(target)) {
      // A disabled window takes no mouse message; it is told so by the hit-test code.
      WindowSend(target, WM_SETCURSOR, (WPARAM)target, MAKELPARAM((WORD)(SHORT)HTERROR, msg));
      return false;
    }
    ht = WindowSend(target, WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y));
    WindowSend(target, WM_SETCURSOR, (WPARAM)target, MAKELPARAM((WORD)(SHORT)ht, msg));
  }
  if (press && !captured) {
    HWND top = GetAncestor(target, GA_ROOT);
    if (top && GetActiveWindow() != top && IsWindowEnabled(top)) {
      LRESULT ma = WindowSend(target, WM_MOUSEACTIVATE, (WPARAM)top, MAKELPARAM((WORD)(SHORT)ht, msg));
      if (ma == MA_ACTIVATE || ma == MA_ACTIVATEANDEAT) ActiveSet(top, true);
      if (ma == MA_ACTIVATEANDEAT || ma == MA_NOACTIVATEANDEAT) return false;
    }
  }
  if (!IsWindow(target)) return false;
  std::lock_guard<TableLock> g(Table::lock);
  Input &in = In();
  if (press) {
    Window *w = Find(target);
    const uint64_t when = raw.time;
    bool dbl = w && (w->classStyle & CS_DBLCLKS) && !in.lastWasDouble && in.lastWindow == target &&
               in.lastButton == msg && when - in.lastTick <= GetDoubleClickTime() &&
               std::abs(pt.x - in.lastPoint.x) <= kDoubleClickDistance / 2 &&
               std::abs(pt.y - in.lastPoint.y) <= kDoubleClickDistance / 2;
    in.lastWindow = target, in.lastButton = msg, in.lastTick = when, in.lastPoint = pt, in.lastWasDouble = dbl;
    if (dbl) msg = msg == WM_LBUTTONDOWN ? WM_LBUTTONDBLCLK : WM_RBUTTONDBLCLK;
  }
  if (captured || ht == HTCLIENT) {
    RECT cr;
    ClientScreenRect(target, &cr);
    out = MSG{target, msg, raw.wParam, MAKELPARAM(pt.x - cr.left, pt.y - cr.top), raw.time, pt};
  } else {
    // Outside the client area: the non-client message of the same action, in screen coordinates.
    out = MSG{target, msg - WM_MOUSEMOVE + WM_NCMOUSEMOVE, (WPARAM)ht, MAKELPARAM(pt.x, pt.y), raw.time, pt};
  }
  return true;
}

// The window keys go to: the focus, else the active window, of the calling thread.
HWND KeyTarget() {
  ThreadState &ts = Self();
  return ts.focus ? ts.focus : ts.active;
}

}  // namespace

void ResolveInput() {
  for (;;) {
    MSG raw;
    {
      std::lock_guard<TableLock> g(Table::lock);
      ThreadState &ts = Self();
      if (ts.input.empty() || ts.input.front().hwnd) return;
      raw = ts.input.front();
      ts.input.pop_front();
      if (raw.message >= WM_KEYFIRST && raw.message <= WM_KEYLAST) {
        // A key goes to the focus, else the active window, of the thread now.
        HWND to = ts.focus ? ts.focus : ts.active;
        if (!to) continue;
        raw.hwnd = to;
        ts.input.push_front(raw);
        return;
      }
    }
    MSG made;
    if (!MouseMessage(raw, made)) continue;
    std::lock_guard<TableLock> g(Table::lock);
    Self().input.push_front(made);
    return;
  }
}

bool RunIdle() {
  ZEPT_UI_IDLE fn = nullptr;
  void *context = nullptr;
  {
    std::lock_guard<TableLock> g(Table::lock);
    Input &in = In();
    if (in.inIdle || !in.idle) return false;
    fn = in.idle, context = in.context;
    in.inIdle = true;
  }
  BOOL did = fn(context);
  std::lock_guard<TableLock> g(Table::lock);
  In().inIdle = false;
  return did != FALSE;
}

void EventLog(const std::string &line) {
  std::lock_guard<TableLock> g(Table::lock);
  std::vector<std::string> &log = In().log;
  if (log.size() >= kLogKeep) log.erase(log.begin());
  log.push_back(line);
}

}  // namespace plat::user

using namespace plat::user;

ZEPTSIMAPI BOOL ZeptUiMouseMove(int x, int y) { return Mouse(x, y, WM_MOUSEMOVE); }

ZEPTSIMAPI BOOL ZeptUiMouseButton(int x, int y, UINT button, BOOL down) {
  if (button > ZEPT_UI_RIGHT) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  UINT msg = button == ZEPT_UI_LEFT ? (down ? WM_LBUTTONDOWN : WM_LBUTTONUP) : (down ? WM_RBUTTONDOWN : WM_RBUTTONUP);
  return Mouse(x, y, msg);
}

ZEPTSIMAPI BOOL ZeptUiKey(UINT vk, BOOL down) {
  if (vk == 0 || vk > 254) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  std::lock_guard<TableLock> g(Table::lock);
  HWND target = KeyTarget();
  if (!target) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  Input &in = In();
  bool wasDown = (in.async[vk] & 0x80) != 0;
  if (down) in.async[vk] |= 0x80;
  else in.async[vk] &= 0x7F;
  if (vk == VK_LSHIFT || vk == VK_RSHIFT) in.async[VK_SHIFT] = in.async[vk];
  if (vk == VK_LCONTROL || vk == VK_RCONTROL) in.async[VK_CONTROL] = in.async[vk];
  bool alt = (in.async[VK_MENU] & 0x80) != 0;
  LPARAM l = 1 | ((LPARAM)(vk & 0xFF) << 16);  // repeat count 1; the key code stands for the scan code
  if (wasDown) l |= (LPARAM)1 << 30;
  if (!down) l |= ((LPARAM)1 << 30) | ((LPARAM)1 << 31);
  if (alt) l |= (LPARAM)1 << 29;
  UINT msg = down ? (alt || vk == VK_MENU ? WM_SYSKEYDOWN : WM_KEYDOWN) : (alt || vk == VK_MENU ? WM_SYSKEYUP : WM_KEYUP);
  QueueKey(target, msg, vk, l);
  return TRUE;
}

ZEPTSIMAPI BOOL ZeptUiChar(WCHAR ch) {
  std::lock_guard<TableLock> g(Table::lock);
  HWND target = KeyTarget();
  if (!target) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  ThreadOf(ThreadOfWindow(target)).packets.push_back(ch);
  QueueKey(target, WM_KEYDOWN, VK_PACKET, 1);
  QueueKey(target, WM_KEYUP, VK_PACKET, 1 | ((LPARAM)3 << 30));
  return TRUE;
}

ZEPTSIMAPI DWORD ZeptUiPump(void) {
  DWORD n = 0;
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage((int)msg.wParam);
      break;
    }
    n++;
    HWND top = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
    bool dialog = false;
    {
      std::lock_guard<TableLock> g(Table::lock);
      Window *w = Find(top);
      dialog = w && w->dialog;
    }
    if (dialog && IsDialogMessageW(top, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return n;
}

ZEPTSIMAPI void ZeptUiAdvance(DWORD milliseconds) {
  uint64_t end = Now() + milliseconds;
  ZeptUiPump();
  for (;;) {
    uint64_t now = Now(), next = end;
    {
      std::lock_guard<TableLock> g(Table::lock);
      for (const Timer &tm : Self().timers) next = std::min(next, std::max(tm.due, now));
    }
    if (next > now) ZeptClockAdvance((DWORD)(next - now));
    ZeptUiPump();
    if (Now() >= end) break;
  }
}

ZEPTSIMAPI void ZeptUiSetIdleHandler(ZEPT_UI_IDLE handler, void *context) {
  std::lock_guard<TableLock> g(Table::lock);
  In().idle = handler;
  In().context = context;
}

ZEPTSIMAPI DWORD ZeptUiEventCount(void) {
  std::lock_guard<TableLock> g(Table::lock);
  return (DWORD)In().log.size();
}

ZEPTSIMAPI DWORD ZeptUiEventLine(DWORD index, char *buf, DWORD size) {
  std::lock_guard<TableLock> g(Table::lock);
  std::vector<std::string> &log = In().log;
  if (index >= log.size()) {
    SetLastError(ERROR_INVALID_INDEX);
    return 0;
  }
  const std::string &line = log[index];
  if (buf && size) {
    size_t n = std::min(line.size(), (size_t)size - 1);
    memcpy(buf, line.data(), n);
    buf[n] = 0;
  }
  return (DWORD)line.size();
}

ZEPTSIMAPI void ZeptUiEventClear(void) {
  std::lock_guard<TableLock> g(Table::lock);
  In().log.clear();
}
