// Windows: the table of this process's windows, their texts, destruction and the active
// window of each thread.
//
// Handles count up from kFirstHandle and are never given out twice, so a destroyed window's
// handle fails with ERROR_INVALID_WINDOW_HANDLE for the life of the process. A window belongs
// to the thread that created it: only that thread may destroy it, and the thread's end
// destroys the windows it leaves (without messages, as on Windows).
//
// Caveats: there are no message queues yet; a message for a window of another thread gets the
// default handling without its procedure (Windows would wait for that thread to take it). No
// window is painted. Destroying the active window activates its owner when that is a window of
// the same thread, else no window (Windows may activate another thread's window).
#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

#include "platform/user32/window_table.h"

namespace plat::user {

namespace {

constexpr uintptr_t kFirstHandle = 0x10010;
constexpr uintptr_t kHandleStep = 4;

struct Window {
  DWORD thread = 0;
  HWND parent = nullptr;  // of a child window
  HWND owner = nullptr;   // of a top-level window
  WindowInit init;
  std::u16string text;
  bool dying = false;  // DestroyWindow has begun
};

struct Table {
  std::mutex lock;
  std::map<uintptr_t, Window> windows;
  std::map<DWORD, HWND> active;  // by thread
  uintptr_t next = kFirstHandle;
};

Table &T() {
  static Table *t = new Table;  // never destroyed: threads may end during process exit
  return *t;
}

Window *Find(Table &t, HWND h) {
  auto it = t.windows.find((uintptr_t)h);
  return it == t.windows.end() ? nullptr : &it->second;
}

bool IsChild(const Window &w) { return (w.init.style & WS_CHILD) != 0; }

// Removes the windows of a thread that ends.
struct ThreadWindows {
  bool used = false;
  ~ThreadWindows() {
    if (!used) return;
    DWORD self = GetCurrentThreadId();
    Table &t = T();
    std::lock_guard<std::mutex> g(t.lock);
    for (auto it = t.windows.begin(); it != t.windows.end();) {
      if (it->second.thread == self) it = t.windows.erase(it);
      else ++it;
    }
    t.active.erase(self);
  }
};
thread_local ThreadWindows tWindows;

// The windows that `h` owns (top-level) or parents, in creation order.
std::vector<HWND> Dependants(Table &t, HWND h, bool children) {
  std::vector<HWND> out;
  for (auto &[value, w] : t.windows)
    if ((children ? w.parent : w.owner) == h && !w.dying) out.push_back((HWND)value);
  return out;
}

// Destroys `h` and everything below it: the owned windows first, then WM_DESTROY to the
// window, its children (each in turn), WM_NCDESTROY to the window last.
void DestroyTree(HWND h) {
  Table &t = T();
  std::vector<HWND> owned, children;
  {
    std::lock_guard<std::mutex> g(t.lock);
    Window *w = Find(t, h);
    if (!w || w->dying) return;
    w->dying = true;
    DWORD self = GetCurrentThreadId();
    for (HWND o : Dependants(t, h, false)) {
      Window *ow = Find(t, o);
      if (ow->thread == self) owned.push_back(o);
      else ow->owner = nullptr;  // another thread's window outlives its owner
    }
  }
  for (HWND o : owned) DestroyTree(o);
  WindowSend(h, WM_DESTROY, 0, 0);
  {
    std::lock_guard<std::mutex> g(t.lock);
    children = Dependants(t, h, true);
  }
  for (HWND c : children) DestroyTree(c);
  WindowSend(h, WM_NCDESTROY, 0, 0);
  std::lock_guard<std::mutex> g(t.lock);
  Window *w = Find(t, h);
  if (!w) return;
  HWND owner = w->owner;
  DWORD thread = w->thread;
  t.windows.erase((uintptr_t)h);
  auto act = t.active.find(thread);
  if (act != t.active.end() && act->second == h) {
    Window *ow = Find(t, owner);
    if (ow && ow->thread == thread && !ow->dying) act->second = owner;
    else t.active.erase(act);
  }
}

// 0, or the error of a window handle the calling thread may not use as `h`.
uint32_t Check(HWND h) {
  Table &t = T();
  std::lock_guard<std::mutex> g(t.lock);
  return Find(t, h) ? 0 : ERROR_INVALID_WINDOW_HANDLE;
}

}  // namespace

uint32_t WindowAdd(const WindowInit &init, HWND &out) {
  out = nullptr;
  Table &t = T();
  std::lock_guard<std::mutex> g(t.lock);
  Window w;
  w.thread = GetCurrentThreadId();
  w.init = init;
  w.text = init.text;
  if (init.parent) {
    Window *p = Find(t, init.parent);
    if (!p || p->dying) return ERROR_INVALID_WINDOW_HANDLE;
    if (init.style & WS_CHILD) {
      w.parent = init.parent;
    } else {
      HWND top = init.parent;
      while (p && IsChild(*p)) top = p->parent, p = Find(t, top);
      w.owner = top;
    }
  } else if (init.style & WS_CHILD) {
    return ERROR_TLW_WITH_WSCHILD;
  }
  tWindows.used = true;
  uintptr_t value = t.next;
  t.next += kHandleStep;
  t.windows.emplace(value, std::move(w));
  out = (HWND)value;
  return 0;
}

LRESULT WindowSend(HWND h, UINT msg, WPARAM wParam, LPARAM lParam, bool *sent) {
  WindowProc proc = nullptr;
  bool own = false;
  {
    Table &t = T();
    std::lock_guard<std::mutex> g(t.lock);
    Window *w = Find(t, h);
    if (sent) *sent = w != nullptr;
    if (!w) return 0;
    proc = w->init.proc;
    own = w->thread == GetCurrentThreadId();
  }
  if (own && proc) return proc(h, msg, wParam, lParam);
  return DefaultProc(h, msg, wParam, lParam);
}

LRESULT DefaultProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  Table &t = T();
  std::lock_guard<std::mutex> g(t.lock);
  Window *w = Find(t, h);
  if (!w) return 0;
  switch (msg) {
    case WM_SETTEXT: {
      LPCWSTR s = (LPCWSTR)lParam;
      w->text = s ? std::u16string(s) : std::u16string();
      return TRUE;
    }
    case WM_GETTEXT: {
      LPWSTR buf = (LPWSTR)lParam;
      if (!buf || wParam == 0) return 0;
      size_t n = std::min(w->text.size(), (size_t)wParam - 1);
      w->text.copy(buf, n);
      buf[n] = 0;
      return (LRESULT)n;
    }
    case WM_GETTEXTLENGTH:
      return (LRESULT)w->text.size();
    default:
      return 0;
  }
}

DLGPROC DialogProcOf(HWND h) {
  Table &t = T();
  std::lock_guard<std::mutex> g(t.lock);
  Window *w = Find(t, h);
  return w ? w->init.dialogProc : nullptr;
}

void WindowActivate(HWND h) {
  Table &t = T();
  std::lock_guard<std::mutex> g(t.lock);
  Window *w = Find(t, h);
  if (!w || w->dying || IsChild(*w) || !(w->init.style & WS_VISIBLE)) return;
  t.active[w->thread] = h;
}

}  // namespace plat::user

using namespace plat::user;

WINUSERAPI HWND WINAPI GetActiveWindow(void) {
  Table &t = T();
  std::lock_guard<std::mutex> g(t.lock);
  auto it = t.active.find(GetCurrentThreadId());
  return it == t.active.end() ? nullptr : it->second;
}

WINUSERAPI BOOL WINAPI DestroyWindow(HWND hWnd) {
  uint32_t e = 0;
  bool dying = false;
  {
    Table &t = T();
    std::lock_guard<std::mutex> g(t.lock);
    Window *w = Find(t, hWnd);
    if (!w) e = ERROR_INVALID_WINDOW_HANDLE;
    else if (w->thread != GetCurrentThreadId()) e = ERROR_ACCESS_DENIED;
    else dying = w->dying;
  }
  if (e) {
    SetLastError(e);
    return FALSE;
  }
  if (!dying) DestroyTree(hWnd);
  return TRUE;
}

WINUSERAPI BOOL WINAPI IsWindow(HWND hWnd) { return Check(hWnd) == 0; }

WINUSERAPI DWORD WINAPI GetWindowThreadProcessId(HWND hWnd, LPDWORD lpdwProcessId) {
  DWORD thread = 0;
  {
    Table &t = T();
    std::lock_guard<std::mutex> g(t.lock);
    if (Window *w = Find(t, hWnd)) thread = w->thread;
  }
  if (!thread) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  if (lpdwProcessId) *lpdwProcessId = GetCurrentProcessId();
  return thread;
}

WINUSERAPI HWND WINAPI GetParent(HWND hWnd) {
  Table &t = T();
  std::lock_guard<std::mutex> g(t.lock);
  Window *w = Find(t, hWnd);
  if (!w) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  if (IsChild(*w)) return w->parent;
  return (w->init.style & WS_POPUP) ? w->owner : nullptr;
}

WINUSERAPI BOOL WINAPI SetWindowTextW(HWND hWnd, LPCWSTR lpString) {
  bool sent = false;
  LRESULT r = WindowSend(hWnd, WM_SETTEXT, 0, (LPARAM)lpString, &sent);
  if (!sent) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  return r ? TRUE : FALSE;
}

WINUSERAPI int WINAPI GetWindowTextW(HWND hWnd, LPWSTR lpString, int nMaxCount) {
  if (uint32_t e = Check(hWnd)) {
    SetLastError(e);
    if (lpString && nMaxCount > 0) lpString[0] = 0;
    return 0;
  }
  if (!lpString || nMaxCount <= 0) return 0;
  return (int)WindowSend(hWnd, WM_GETTEXT, (WPARAM)nMaxCount, (LPARAM)lpString);
}

WINUSERAPI int WINAPI GetWindowTextLengthW(HWND hWnd) {
  bool sent = false;
  LRESULT r = WindowSend(hWnd, WM_GETTEXTLENGTH, 0, 0, &sent);
  if (!sent) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return (int)r;
}

WINUSERAPI HWND WINAPI GetDlgItem(HWND hDlg, int nIDDlgItem) {
  Table &t = T();
  std::lock_guard<std::mutex> g(t.lock);
  if (!Find(t, hDlg)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  for (auto &[value, w] : t.windows)
    if (w.parent == hDlg && (WORD)w.init.id == (WORD)nIDDlgItem && !w.dying) return (HWND)value;
  SetLastError(ERROR_CONTROL_ID_NOT_FOUND);
  return nullptr;
}

WINUSERAPI BOOL WINAPI SetDlgItemTextW(HWND hDlg, int nIDDlgItem, LPCWSTR lpString) {
  HWND item = GetDlgItem(hDlg, nIDDlgItem);
  return item ? SetWindowTextW(item, lpString) : FALSE;
}

WINUSERAPI UINT WINAPI GetDlgItemTextW(HWND hDlg, int nIDDlgItem, LPWSTR lpString, int cchMax) {
  HWND item = GetDlgItem(hDlg, nIDDlgItem);
  if (!item) {
    if (lpString && cchMax > 0) lpString[0] = 0;
    return 0;
  }
  return (UINT)GetWindowTextW(item, lpString, cchMax);
}
