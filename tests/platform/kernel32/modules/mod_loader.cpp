// A test library that loads another library by name, so that the search starts in its folder.
#include <windows.h>

#define EXPORT extern "C" __attribute__((visibility("default")))

EXPORT HMODULE ModLoad(LPCWSTR name) { return LoadLibraryW(name); }
