// Module loading through the dynamic loader. Handles of loaded objects are their link maps, so
// an unknown handle is recognised by walking the loader's list instead of trusting it.
#include "platform/internal/host_dl.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <mutex>

namespace host {

namespace {
// The loader keeps its own error text per thread; it is read under one lock so that messages
// of two threads are not mixed up.
std::mutex gDlErrLock;

struct link_map *MainMap() {
  static struct link_map *main = [] {
    struct link_map *m = nullptr;
    void *h = dlopen(nullptr, RTLD_NOW);
    if (h && dlinfo(h, RTLD_DI_LINKMAP, &m) != 0) m = nullptr;
    return m;
  }();
  return main;
}

bool IsLoaded(void *handle) {
  for (struct link_map *m = MainMap(); m; m = m->l_next)
    if (m == handle) return true;
  return false;
}
}  // namespace

Err DlOpen(const std::string &path, void *&handle, std::string &why) {
  std::lock_guard<std::mutex> g(gDlErrLock);
  handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle) return 0;
  const char *e = dlerror();
  why = e ? e : "";
  if (why.find("cannot open shared object file") != std::string::npos &&
      why.find(path) != 0)  // a library it needs, not the object itself
    return 126;  // ERROR_MOD_NOT_FOUND
  if (why.find("undefined symbol") != std::string::npos) return 127;  // ERROR_PROC_NOT_FOUND
  return 193;  // ERROR_BAD_EXE_FORMAT
}

void DlClose(void *handle) {
  if (handle) dlclose(handle);
}

void *DlSym(void *handle, const char *name) {
  if (!handle || !name) return nullptr;
  void *p = dlsym(handle, name);
  if (!p) return nullptr;
  Dl_info info;
  struct link_map *owner = nullptr;
  if (!dladdr1(p, &info, reinterpret_cast<void **>(&owner), RTLD_DL_LINKMAP) || owner != handle) return nullptr;
  return p;
}

void *DlMainHandle() { return MainMap(); }

std::string DlPathOfHandle(void *handle) {
  if (!handle) return "";
  if (handle == MainMap()) return ExecutablePath();
  if (!IsLoaded(handle)) return "";
  const char *name = static_cast<struct link_map *>(handle)->l_name;
  return name ? name : "";
}

void *DlHandleOfAddress(const void *addr) {
  Dl_info info;
  struct link_map *owner = nullptr;
  if (!dladdr1(addr, &info, reinterpret_cast<void **>(&owner), RTLD_DL_LINKMAP)) return nullptr;
  return owner;
}

}  // namespace host
