// The messages a recording window procedure saw, in order, for tests of the window system.
#pragma once
#include <windows.h>

#include <vector>

namespace zepttest {

struct Seen {
  HWND window;
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
};
// The calling thread's record.
inline thread_local std::vector<Seen> tSeen;

}  // namespace zepttest
