// Timers on the machine's clock: WM_TIMER comes when GetTickCount has reached a timer's due
// tick and the thread has no other message; taking it sets the next due tick one period on
// from then, so a late thread gets one WM_TIMER, not one per period missed.
//
// The clock moves only when a test or the scripted input advances it (zeptsim/machine.h,
// zeptsim/ui_input.h), so timers are deterministic.
#include <algorithm>

#include "platform/user32/window_table.h"

namespace plat::user {

namespace {

UINT_PTR gNextThreadTimer = 1;  // ids of timers without a window (guarded by the table's lock)

}  // namespace

uint64_t Now() { return GetTickCount64(); }

bool TimerDue(ThreadState &ts, HWND filter, UINT min, UINT max, bool remove, MSG *msg) {
  uint64_t now = Now();
  Timer *best = nullptr;
  for (Timer &tm : ts.timers) {
    if (tm.due > now) continue;
    MSG m = {tm.window, WM_TIMER, tm.id, (LPARAM)tm.proc, (DWORD)now, {}};
    if (!Matches(m, filter, min, max)) continue;
    if (!best || tm.due < best->due) best = &tm;
  }
  if (!best) return false;
  *msg = MSG{best->window, WM_TIMER, best->id, (LPARAM)best->proc, (DWORD)now, {}};
  if (remove) best->due = now + best->elapse;
  return true;
}

void TimersDrop(ThreadState &ts, HWND h) {
  std::erase_if(ts.timers, [&](const Timer &tm) { return tm.window == h; });
}

}  // namespace plat::user

using namespace plat::user;

WINUSERAPI UINT_PTR WINAPI SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc) {
  std::lock_guard<TableLock> g(Table::lock);
  if (hWnd) {
    Window *w = Find(hWnd);
    if (!w) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return 0;
    }
    if (w->thread != GetCurrentThreadId()) {
      SetLastError(ERROR_ACCESS_DENIED);
      return 0;
    }
  }
  ThreadState &ts = Self();
  UINT elapse = std::clamp<UINT>(uElapse, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
  Timer *found = nullptr;
  for (Timer &tm : ts.timers)
    if (tm.window == hWnd && tm.id == nIDEvent && (hWnd || nIDEvent)) found = &tm;
  if (!found) {
    ts.timers.push_back(Timer{});
    found = &ts.timers.back();
    found->window = hWnd;
    found->id = hWnd ? nIDEvent : gNextThreadTimer++;
  }
  found->elapse = elapse;
  found->due = Now() + elapse;
  found->proc = lpTimerFunc;
  return hWnd ? (nIDEvent ? nIDEvent : 1) : found->id;
}

WINUSERAPI BOOL WINAPI KillTimer(HWND hWnd, UINT_PTR uIDEvent) {
  std::lock_guard<TableLock> g(Table::lock);
  if (hWnd && !Find(hWnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  ThreadState &ts = Self();
  auto it = std::find_if(ts.timers.begin(), ts.timers.end(),
                         [&](const Timer &tm) { return tm.window == hWnd && tm.id == uIDEvent; });
  if (it == ts.timers.end()) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  ts.timers.erase(it);
  // A WM_TIMER already taken by PeekMessage with PM_NOREMOVE is gone with its timer.
  return TRUE;
}
