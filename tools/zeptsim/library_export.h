// A library's export as the function type it has: through a plain function pointer, as the
// loader hands out one type for every export.
#pragma once
#include <windows.h>

namespace zeptsim {

template <typename Proc>
Proc ExportOf(HMODULE module, const char *name) {
  return reinterpret_cast<Proc>(reinterpret_cast<void (*)(void)>(GetProcAddress(module, name)));
}

}  // namespace zeptsim
