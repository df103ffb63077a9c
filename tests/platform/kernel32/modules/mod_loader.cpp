// A test library that loads another library by name, so that the search starts in its folder.
// Built optimised in every build (see CMakeLists.txt), so that the calls that end a function
// become jumps and the library's own return address is not on the stack.
#include <windows.h>

#define EXPORT extern "C" __attribute__((visibility("default")))

EXPORT HMODULE ModLoad(LPCWSTR name) { return LoadLibraryW(name); }

EXPORT HMODULE ModLoadEx(LPCWSTR name) { return LoadLibraryExW(name, nullptr, 0); }

// The ANSI form, for an ASCII name.
EXPORT HMODULE ModLoadA(LPCWSTR name) {
  char ansi[MAX_PATH];
  size_t i = 0;
  for (; name[i] && i + 1 < sizeof ansi; i++) ansi[i] = (char)name[i];
  ansi[i] = 0;
  return LoadLibraryA(ansi);
}

// Through the function's address, as a caller that took it would; the result is used after
// the call, so the call stays a call.
EXPORT HMODULE ModLoadByAddress(LPCWSTR name) {
  HMODULE (*volatile load)(LPCWSTR) = &LoadLibraryW;
  volatile HMODULE h = load(name);
  return h;
}
