// Module loading through the dynamic loader. Handles of loaded objects are their link maps, so
// an unknown handle is recognised by walking the loader's list instead of trusting it.
#include "platform/internal/host_dl.h"

#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <string_view>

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

size_t LoadedCount() {
  size_t n = 0;
  for (struct link_map *m = MainMap(); m; m = m->l_next) n++;
  return n;
}

// Imports through which an object has code of its own run at exit, at its unload or at a fork,
// outside its data.
constexpr std::string_view kRegistrars[] = {
    "__cxa_atexit", "atexit", "on_exit", "__cxa_thread_atexit", "__cxa_thread_atexit_impl", "pthread_atfork",
    "__register_atfork",
};

// The data of the object `lm`, just loaded, when it is an object whose data alone its load made
// (host_dl.h); null otherwise.
std::unique_ptr<DlData> TakeData(struct link_map *lm) {
  struct Headers {
    uintptr_t base;
    const char *name;
    const ElfW(Phdr) *phdr = nullptr;
    size_t count = 0;
  } h{lm->l_addr, lm->l_name ? lm->l_name : ""};
  dl_iterate_phdr(
      [](struct dl_phdr_info *info, size_t, void *c) {
        auto *h = static_cast<Headers *>(c);
        if (info->dlpi_addr != h->base || !info->dlpi_name || strcmp(info->dlpi_name, h->name) != 0) return 0;
        h->phdr = info->dlpi_phdr;
        h->count = info->dlpi_phnum;
        return 1;
      },
      &h);
  if (!h.phdr || !lm->l_ld) return nullptr;
  const uintptr_t base = lm->l_addr, page = (uintptr_t)sysconf(_SC_PAGESIZE);
  auto data = std::make_unique<DlData>();
  std::vector<std::pair<uintptr_t, uintptr_t>> writable;
  struct Segment {
    uintptr_t from, to;  // whole pages
    int prot;
  };
  std::vector<Segment> segments;
  uintptr_t ro0 = 0, ro1 = 0;  // the pages the loader made read-only after relocating
  for (size_t i = 0; i < h.count; i++) {
    const ElfW(Phdr) &p = h.phdr[i];
    if (p.p_type == PT_TLS) return nullptr;
    if (p.p_type == PT_LOAD && (p.p_flags & PF_W)) {
      if (p.p_flags & PF_X) return nullptr;
      writable.emplace_back(base + p.p_vaddr, base + p.p_vaddr + p.p_memsz);
    }
    if (p.p_type == PT_LOAD && p.p_memsz) {
      const int prot = (p.p_flags & PF_R ? PROT_READ : 0) | (p.p_flags & PF_W ? PROT_WRITE : 0) |
                       (p.p_flags & PF_X ? PROT_EXEC : 0);
      segments.push_back({(base + p.p_vaddr) & ~(page - 1), (base + p.p_vaddr + p.p_memsz + page - 1) & ~(page - 1), prot});
    }
    if (p.p_type == PT_GNU_RELRO) {  // the loader protects the whole pages of it
      ro0 = (base + p.p_vaddr) & ~(page - 1);
      ro1 = (base + p.p_vaddr + p.p_memsz) & ~(page - 1);
    }
  }
  // The loader may have made some address entries absolute in place: an entry below the
  // object's base is relative to it.
  auto at = [base](ElfW(Addr) v) { return (uintptr_t)(v >= base ? v : base + v); };
  const ElfW(Sym) *symtab = nullptr;
  const char *strtab = nullptr;
  const ElfW(Rela) *rela[2] = {nullptr, nullptr};
  size_t relaSize[2] = {0, 0};
  for (const ElfW(Dyn) *d = lm->l_ld; d->d_tag != DT_NULL; d++) {
    switch (d->d_tag) {
      case DT_INIT_ARRAYSZ:
      case DT_FINI_ARRAYSZ:
        if (d->d_un.d_val > sizeof(ElfW(Addr))) return nullptr;
        break;
      case DT_PREINIT_ARRAYSZ:
        if (d->d_un.d_val) return nullptr;
        break;
      case DT_TEXTREL:
      case DT_REL:
        return nullptr;
      case DT_FLAGS:
        if (d->d_un.d_val & (DF_TEXTREL | DF_STATIC_TLS)) return nullptr;
        break;
      case DT_PLTREL:
        if (d->d_un.d_val != DT_RELA) return nullptr;
        break;
      case DT_SYMTAB: symtab = (const ElfW(Sym) *)at(d->d_un.d_ptr); break;
      case DT_STRTAB: strtab = (const char *)at(d->d_un.d_ptr); break;
      case DT_RELA: rela[0] = (const ElfW(Rela) *)at(d->d_un.d_ptr); break;
      case DT_RELASZ: relaSize[0] = d->d_un.d_val; break;
      case DT_JMPREL: rela[1] = (const ElfW(Rela) *)at(d->d_un.d_ptr); break;
      case DT_PLTRELSZ: relaSize[1] = d->d_un.d_val; break;
      default: break;
    }
  }
  // Every import in use has a relocation that names it.
  for (int t = 0; t < 2; t++) {
    if (!rela[t]) continue;
    if (!symtab || !strtab) return nullptr;
    for (size_t i = 0; i < relaSize[t] / sizeof(ElfW(Rela)); i++) {
      const size_t sym = ELF64_R_SYM(rela[t][i].r_info);
      if (sym == 0 || symtab[sym].st_shndx != SHN_UNDEF) continue;
      const std::string_view name(strtab + symtab[sym].st_name);
      for (std::string_view r : kRegistrars)
        if (name == r) return nullptr;
    }
  }
  // The object is made its own: each segment is copied into memory of the process's own put in
  // its place, with the same protections. A parked object may outlive its file's bytes, and a
  // file cut short or rewritten in place takes back even the pages a write made private.
  std::sort(segments.begin(), segments.end(), [](const Segment &a, const Segment &b) { return a.from < b.from; });
  for (size_t i = 1; i < segments.size(); i++)
    if (segments[i].from < segments[i - 1].to) return nullptr;  // segments sharing a page
  for (const Segment &g : segments) {
    const size_t len = g.to - g.from;
    void *copy = mmap(nullptr, len, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (copy == MAP_FAILED) return nullptr;
    memcpy(copy, (const void *)g.from, len);
    const uintptr_t c = (uintptr_t)copy;
    bool fine = true;
    if (ro0 < ro1 && ro0 < g.to && g.from < ro1) {  // the part made read-only after relocating
      const uintptr_t a = std::max(g.from, ro0), b = std::min(g.to, ro1);
      fine = (a == g.from || mprotect(copy, a - g.from, g.prot) == 0) &&
             mprotect((void *)(c + (a - g.from)), b - a, PROT_READ) == 0 &&
             (b == g.to || mprotect((void *)(c + (b - g.from)), g.to - b, g.prot) == 0);
    } else {
      fine = mprotect(copy, len, g.prot) == 0;
    }
    if (!fine || mremap(copy, len, len, MREMAP_MAYMOVE | MREMAP_FIXED, (void *)g.from) == MAP_FAILED) {
      munmap(copy, len);
      return nullptr;
    }
  }
  // The read-only part is cut out; what stays writable of its last page is kept.
  auto keep = [&](uintptr_t from, uintptr_t to) {
    if (from < to) data->ranges.push_back({from, std::vector<uint8_t>((const uint8_t *)from, (const uint8_t *)to)});
  };
  for (auto [from, to] : writable) {
    if (ro0 == ro1) {
      keep(from, to);
    } else {
      keep(from, std::min(to, ro0));
      keep(std::max(from, ro1), to);
    }
  }
  return data;
}
}  // namespace

Err DlOpen(const std::string &path, void *&handle, std::string &why, std::unique_ptr<DlData> &data) {
  data.reset();
  const size_t before = LoadedCount();
  if (Err e = DlOpen(path, handle, why)) return e;
  // Loaded by this call, and nothing else with it.
  if (LoadedCount() == before + 1) data = TakeData(static_cast<struct link_map *>(handle));
  return 0;
}

void DlRestore(const DlData &data) {
  for (const DlData::Range &r : data.ranges)
    if (memcmp((const void *)r.at, r.bytes.data(), r.bytes.size()) != 0) memcpy((void *)r.at, r.bytes.data(), r.bytes.size());
}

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
