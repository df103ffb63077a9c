// The windows of this process: each belongs to the thread that created it, and its handle is
// never given to another window. Window procedures are the machine's own C++ functions (the
// classes' procedures); a dialog's procedure calls the caller's dialog procedure first.
#pragma once
#include <cstdint>
#include <string>

#include "windows.h"

namespace plat::user {

typedef LRESULT (*WindowProc)(HWND, UINT, WPARAM, LPARAM);

// What a new window starts with.
struct WindowInit {
  std::u16string className;
  std::u16string text;
  DWORD style = 0, exStyle = 0;
  HWND parent = nullptr;  // the parent of a child window (WS_CHILD), else the owner
  int id = 0;             // control id of a child window
  RECT units = {};        // position and size in dialog units (dialog windows and controls)
  WindowProc proc = nullptr;
  DLGPROC dialogProc = nullptr;
};

// Adds a window for the calling thread. 0 with `out` set, or ERROR_INVALID_WINDOW_HANDLE for a
// parent or owner that is no window, ERROR_TLW_WITH_WSCHILD for a child window without parent.
// An owner given as a child window becomes its top-level window, as on Windows.
uint32_t WindowAdd(const WindowInit &init, HWND &out);

// Sends a message: the window's procedure runs when the calling thread owns the window; a
// window of another thread gets the default handling (its thread has no message queue yet).
// `sent` is false (and 0 answered) when the window is gone.
LRESULT WindowSend(HWND h, UINT msg, WPARAM wParam, LPARAM lParam, bool *sent = nullptr);

// The default handling of a message (the text messages); 0 for the others.
LRESULT DefaultProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam);

// The dialog procedure of a dialog window (null when it has none or is gone).
DLGPROC DialogProcOf(HWND h);

// Makes a visible top-level window the calling thread's active window.
void WindowActivate(HWND h);

}  // namespace plat::user
