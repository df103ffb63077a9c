// Message queues: one per thread. Retrieval takes, in this order, posted messages, hardware
// input, WM_QUIT, WM_PAINT for a window that needs painting, then WM_TIMER of a due timer, as
// Windows does. A thread about to wait for a message first gives the scripted input's idle
// handler its turn (zeptsim/ui_input.h).
//
// Caveats: messages sent from another thread are never queued (see window.cpp); a
// WM_MOUSEMOVE is not merged with the next one.
#include <algorithm>
#include <chrono>

#include "platform/user32/window_table.h"

namespace plat::user {

namespace {

const HWND kThreadOnly = (HWND)(LONG_PTR)-1;

// Updates the thread's key state as a key message leaves the queue.
void KeyStateFrom(ThreadState &ts, const MSG &m) {
  if (m.wParam > 0xFF) return;
  uint8_t &k = ts.keys[m.wParam & 0xFF];
  if (m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN) {
    if (!(k & 0x80)) k ^= 1;  // a fresh press toggles
    k |= 0x80;
  } else if (m.message == WM_KEYUP || m.message == WM_SYSKEYUP) {
    k &= (uint8_t)~0x80;
  }
  if (m.wParam == VK_LSHIFT || m.wParam == VK_RSHIFT) ts.keys[VK_SHIFT] = k;
  if (m.wParam == VK_LCONTROL || m.wParam == VK_RCONTROL) ts.keys[VK_CONTROL] = k;
}

// The next message of the calling thread; false when there is none now.
bool Retrieve(MSG *out, HWND filter, UINT min, UINT max, bool remove) {
  ResolveInput();
  Table &t = T();
  std::lock_guard<TableLock> g(Table::lock);
  ThreadState &ts = Self();
  for (std::deque<MSG> *q : {&ts.posted, &ts.input}) {
    for (auto it = q->begin(); it != q->end(); ++it) {
      if (!it->hwnd && q == &ts.input) break;  // input not yet bound to a window, and all after it
      if (!Matches(*it, filter, min, max)) continue;
      *out = *it;
      if (remove) {
        if (q == &ts.input) KeyStateFrom(ts, *it);
        q->erase(it);
      }
      ts.lastMessageTime = out->time;
      return true;
    }
  }
  if (ts.quit) {
    *out = MSG{nullptr, WM_QUIT, (WPARAM)ts.quitCode, 0, (DWORD)Now(), t.cursor};
    if (remove) ts.quit = false;
    return true;
  }
  if ((min == 0 && max == 0) || (min <= WM_PAINT && WM_PAINT <= max)) {
    if (filter != kThreadOnly && PaintDue(GetCurrentThreadId(), filter, out)) {
      out->time = (DWORD)Now();
      out->pt = t.cursor;
      return true;
    }
  }
  if (TimerDue(ts, filter, min, max, remove, out)) {
    out->pt = t.cursor;
    return true;
  }
  return false;
}

uint32_t CheckFilter(HWND filter) {
  if (!filter || filter == kThreadOnly) return 0;
  std::lock_guard<TableLock> g(Table::lock);
  Window *w = Find(filter);
  if (!w) return ERROR_INVALID_WINDOW_HANDLE;
  return 0;
}

uint32_t Post(DWORD thread, HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  Table &t = T();
  std::lock_guard<TableLock> g(Table::lock);
  if (h) {
    Window *w = Find(h);
    if (!w) return ERROR_INVALID_WINDOW_HANDLE;
    if (!w->thread) return ERROR_ACCESS_DENIED;  // the desktop takes no messages
    thread = w->thread;
  }
  auto it = t.threads.find(thread);
  if (it == t.threads.end()) return ERROR_INVALID_THREAD_ID;
  it->second.posted.push_back(MSG{h, msg, wParam, lParam, (DWORD)Now(), t.cursor});
  it->second.wake.notify_all();
  return 0;
}

}  // namespace

bool Matches(const MSG &m, HWND filter, UINT min, UINT max) {
  if (filter == kThreadOnly) {
    if (m.hwnd) return false;
  } else if (filter && m.hwnd != filter && !IsChild(filter, m.hwnd)) {
    return false;
  }
  if (min == 0 && max == 0) return true;
  if (min > max) return m.message >= min || m.message <= max;  // Windows' wrapped range
  return m.message >= min && m.message <= max;
}

void QueueDrop(ThreadState &ts, HWND h) {
  for (std::deque<MSG> *q : {&ts.posted, &ts.input})
    if (!q->empty()) q->erase(std::remove_if(q->begin(), q->end(), [&](const MSG &m) { return m.hwnd == h; }), q->end());
}

}  // namespace plat::user

using namespace plat::user;

WINUSERAPI BOOL WINAPI PostMessageW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  {
    std::lock_guard<TableLock> g(Table::lock);
    Self();
  }
  if (uint32_t e = Post(GetCurrentThreadId(), hWnd, Msg, wParam, lParam)) {
    SetLastError(e);
    return FALSE;
  }
  return TRUE;
}

WINUSERAPI BOOL WINAPI PostThreadMessageW(DWORD idThread, UINT Msg, WPARAM wParam, LPARAM lParam) {
  if (idThread == GetCurrentThreadId()) {
    std::lock_guard<TableLock> g(Table::lock);
    Self();
  }
  if (uint32_t e = Post(idThread, nullptr, Msg, wParam, lParam)) {
    SetLastError(e);
    return FALSE;
  }
  return TRUE;
}

WINUSERAPI void WINAPI PostQuitMessage(int nExitCode) {
  std::lock_guard<TableLock> g(Table::lock);
  ThreadState &ts = Self();
  ts.quit = true;
  ts.quitCode = nExitCode;
}

WINUSERAPI BOOL WINAPI PeekMessageW(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg) {
  if (uint32_t e = CheckFilter(hWnd)) {
    SetLastError(e);
    return FALSE;
  }
  if (!lpMsg) {
    SetLastError(ERROR_NOACCESS);
    return FALSE;
  }
  return Retrieve(lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, (wRemoveMsg & PM_REMOVE) != 0) ? TRUE : FALSE;
}

WINUSERAPI BOOL WINAPI GetMessageW(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax) {
  if (uint32_t e = CheckFilter(hWnd)) {
    SetLastError(e);
    return -1;
  }
  if (!lpMsg) {
    SetLastError(ERROR_NOACCESS);
    return -1;
  }
  for (;;) {
    if (Retrieve(lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, true)) return lpMsg->message != WM_QUIT;
    if (RunIdle()) continue;
    // Nothing now: wait for a post from another thread, or for the clock to bring a timer.
    std::unique_lock<TableLock> g(Table::lock);
    Self().wake.wait_for(g, std::chrono::milliseconds(20));
  }
}

WINUSERAPI BOOL WINAPI WaitMessage(void) {
  MSG m;
  for (;;) {
    if (Retrieve(&m, nullptr, 0, 0, false)) return TRUE;
    if (RunIdle()) continue;
    std::unique_lock<TableLock> g(Table::lock);
    Self().wake.wait_for(g, std::chrono::milliseconds(20));
  }
}

WINUSERAPI DWORD WINAPI GetMessageTime(void) {
  std::lock_guard<TableLock> g(Table::lock);
  return Self().lastMessageTime;
}

namespace {

// The character of a virtual key with the thread's key state; 0 for none.
char16_t CharOf(UINT vk, bool shift, bool control, bool caps) {
  if (control) {
    if (vk >= 'A' && vk <= 'Z') return (char16_t)(vk - 'A' + 1);
    return vk == VK_BACK ? 0x7F : vk == VK_RETURN ? 0x0A : vk == VK_ESCAPE ? 0x1B : 0;
  }
  if (vk >= 'A' && vk <= 'Z') return (char16_t)((shift != caps) ? vk : vk + 32);
  if (vk >= '0' && vk <= '9') {
    static constexpr char16_t kShifted[] = u")!@#$%^&*(";
    return shift ? kShifted[vk - '0'] : (char16_t)vk;
  }
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) return (char16_t)(u'0' + vk - VK_NUMPAD0);
  static constexpr struct {
    UINT vk;
    char16_t plain, shifted;
  } kKeys[] = {
      {VK_BACK, 0x08, 0x08},      {VK_TAB, 0x09, 0x09},       {VK_RETURN, 0x0D, 0x0D},   {VK_ESCAPE, 0x1B, 0x1B},
      {VK_SPACE, u' ', u' '},     {VK_MULTIPLY, u'*', u'*'},  {VK_ADD, u'+', u'+'},      {VK_SUBTRACT, u'-', u'-'},
      {VK_DECIMAL, u'.', u'.'},   {VK_DIVIDE, u'/', u'/'},    {VK_OEM_PLUS, u'=', u'+'}, {VK_OEM_COMMA, u',', u'<'},
      {VK_OEM_MINUS, u'-', u'_'}, {VK_OEM_PERIOD, u'.', u'>'},
  };
  for (const auto &k : kKeys)
    if (k.vk == vk) return shift ? k.shifted : k.plain;
  return 0;
}

}  // namespace

WINUSERAPI BOOL WINAPI TranslateMessage(const MSG *lpMsg) {
  if (!lpMsg) return FALSE;
  UINT m = lpMsg->message;
  if (m != WM_KEYDOWN && m != WM_KEYUP && m != WM_SYSKEYDOWN && m != WM_SYSKEYUP) return FALSE;
  if (m == WM_KEYUP || m == WM_SYSKEYUP) return TRUE;
  char16_t c = 0;
  {
    std::lock_guard<TableLock> g(Table::lock);
    ThreadState &ts = Self();
    if (lpMsg->wParam == VK_PACKET) {
      if (ts.packets.empty()) return TRUE;
      c = ts.packets.front();
      ts.packets.pop_front();
    } else {
      c = CharOf((UINT)lpMsg->wParam, ts.keys[VK_SHIFT] & 0x80, ts.keys[VK_CONTROL] & 0x80, ts.keys[VK_CAPITAL] & 1);
    }
    if (!c) return TRUE;
    // The character comes next, before what was queued after the key.
    ts.posted.push_front(MSG{lpMsg->hwnd, m == WM_SYSKEYDOWN ? (UINT)WM_SYSCHAR : (UINT)WM_CHAR, (WPARAM)c,
                             lpMsg->lParam, lpMsg->time, lpMsg->pt});
  }
  return TRUE;
}

WINUSERAPI LRESULT WINAPI DispatchMessageW(const MSG *lpMsg) {
  if (!lpMsg) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (lpMsg->message == WM_TIMER && lpMsg->lParam) {
    // Only the procedure of a live timer of this thread is called: a WM_TIMER posted with
    // some other lParam goes to the window like any message.
    bool live = false;
    {
      std::lock_guard<TableLock> g(Table::lock);
      for (const Timer &tm : Self().timers)
        live = live || (tm.window == lpMsg->hwnd && tm.id == (UINT_PTR)lpMsg->wParam && (LPARAM)tm.proc == lpMsg->lParam);
    }
    if (live) {
      ((TIMERPROC)lpMsg->lParam)(lpMsg->hwnd, WM_TIMER, (UINT_PTR)lpMsg->wParam, (DWORD)Now());
      return 0;
    }
  }
  if (!lpMsg->hwnd) return 0;
  bool sent = false;
  LRESULT r = WindowSend(lpMsg->hwnd, lpMsg->message, lpMsg->wParam, lpMsg->lParam, &sent);
  if (!sent) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  if (lpMsg->message == WM_PAINT) {
    // A procedure that leaves its update region would be asked again at once: the region goes.
    std::lock_guard<TableLock> g(Table::lock);
    if (Window *w = Find(lpMsg->hwnd)) {
      w->update.Clear();
      w->erase = w->internalPaint = false;
    }
  }
  return r;
}
