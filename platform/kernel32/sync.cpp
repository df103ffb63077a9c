// Synchronisation: critical sections, one-time initialisation, mutexes and waiting.
//
// Named mutexes are shared by every process of the machine. Each name has a file under
// "<machine root>/objects/" (see host_sync.h) carrying two one-byte locks, a shared reference
// lock, held by every process with a handle (so the object "exists" while some process has a
// handle), and a guard around creating and opening; and, in its head, mapped by every process
// with a handle, the owner lock, held by the thread that owns the mutex, and a byte that records
// whether the mutex is owned: set when a thread takes it, cleared when it is released. A thread
// or process that ends while owning it leaves the byte set (and the kernel marks the owner lock),
// so the next owner reports WAIT_ABANDONED. Taking and releasing a mutex nobody else wants asks
// nothing of the host.
//
// Within a process one object stands for each name (shared by all its handles); a thread takes
// the in-process ownership first and then the file's owner lock, so the file lock is only ever
// contended between processes.
//
// Caveats: handles carry no access rights of their own; a mutex name may clash with no other
// object type (there are no other named objects); a name under another folder than the
// namespace prefixes is global (see MutexFileName); without a machine in use, named mutexes are
// private to the process.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/internal/handles.h"
#include "platform/internal/host.h"
#include "platform/internal/host_sync.h"
#include "platform/internal/identity.h"
#include "platform/internal/machine.h"
#include "platform/internal/sync.h"
#include "windows.h"

namespace plat {

namespace {

// Generic rights of mutexes, for the access check of an open.
constexpr GENERIC_MAPPING kMutexMapping = {STANDARD_RIGHTS_READ | MUTANT_QUERY_STATE, STANDARD_RIGHTS_WRITE,
                                           STANDARD_RIGHTS_EXECUTE | SYNCHRONIZE, MUTANT_ALL_ACCESS};

// ---- critical sections -------------------------------------------------------------------------

struct CsState {
  std::mutex m;
  std::condition_variable cv;
  uint32_t owner = 0;  // thread id, 0 when free
  uint32_t count = 0;  // recursion depth of the owner
};

// The state behind the section's first pointer; made on first use when the section was only
// zero-filled, so that a static section works without initialisation.
CsState *CsGet(LPCRITICAL_SECTION cs) {
  std::atomic_ref<PVOID> slot(cs->DebugInfo);
  PVOID p = slot.load(std::memory_order_acquire);
  if (p) return static_cast<CsState *>(p);
  CsState *fresh = new CsState;
  PVOID expected = nullptr;
  if (slot.compare_exchange_strong(expected, fresh, std::memory_order_acq_rel)) return fresh;
  delete fresh;
  return static_cast<CsState *>(expected);
}

// Mirrors the state into the public fields (as Windows shows them to a debugger).
void CsPublish(LPCRITICAL_SECTION cs, const CsState &s) {
  cs->RecursionCount = (LONG)s.count;
  cs->OwningThread = (HANDLE)(uintptr_t)s.owner;
  cs->LockCount = s.owner ? 0 : -1;
}

// ---- one-time initialisation -------------------------------------------------------------------

// INIT_ONCE states: 0 not run, 1 running, otherwise the context with bit 1 set (done).
const uintptr_t kOnceRunning = 1;
const uintptr_t kOnceDone = 2;
const uintptr_t kOnceCtxMask = ~(uintptr_t)3;

std::mutex gOnceLock;
std::condition_variable gOnceCv;

// ---- mutexes -----------------------------------------------------------------------------------

const char kObjectsFolder[] = "objects";
const uint64_t kMarkerOffset = 0;  // one byte: '1' owned, '0' free
const uint64_t kSdOffset = 64;     // the creator's security descriptor, to the end of the file
const size_t kMaxNameLength = MAX_PATH;
static_assert(kMarkerOffset < host::kHeadOwnerOffset && host::kHeadOwnerEnd <= kSdOffset,
              "the marker and the owner lock share the head");

struct MutexObj : KObject {
  MutexObj() : KObject(ObjType::Mutex) {}
  ~MutexObj() override {
    // Never owned here now: an owning thread's list keeps the object alive until it releases.
    host::LockFileUnmap(head, kSdOffset);
    if (fd >= 0) host::Close(fd);  // drops this process's reference lock
  }
  std::mutex m;
  std::condition_variable cv;
  uint32_t owner = 0;      // thread owning it or taking it, 0 when free
  bool held = false;       // the owner has completed taking it
  uint32_t count = 0;      // recursion depth
  bool abandoned = false;  // an owning thread of this process ended without releasing it
  int fd = -1;             // object file of a named mutex, -1 for a private one
  char *head = nullptr;    // a named mutex's file head (kSdOffset bytes), mapped shared
  std::string sd;          // the creator's security descriptor as bytes
};

struct Registry {
  std::mutex lock;
  std::map<std::string, std::weak_ptr<MutexObj>> byFile;  // object file -> live object
};
Registry &Reg() {
  static Registry *r = new Registry;  // never destroyed: handles may be closed during exit
  return *r;
}

// Mutexes owned by the calling thread; a thread that ends abandons them.
void AbandonAll(std::vector<std::shared_ptr<MutexObj>> &owned);
struct OwnedList {
  std::vector<std::shared_ptr<MutexObj>> list;
  ~OwnedList() { AbandonAll(list); }
};
thread_local OwnedList tOwned;

void AbandonAll(std::vector<std::shared_ptr<MutexObj>> &owned) {
  uint32_t me = host::ThreadId();
  for (auto &obj : owned) {
    std::lock_guard<std::mutex> g(obj->m);
    if (obj->owner != me || !obj->held) continue;
    // The file's marker stays set: the next owner, here or in another process, sees it.
    if (obj->head) host::HeadOwnerDrop(obj->head);
    obj->owner = 0;
    obj->held = false;
    obj->count = 0;
    obj->abandoned = true;
    obj->cv.notify_all();
  }
  owned.clear();
}

void ForgetOwned(const MutexObj *obj) {
  auto &l = tOwned.list;
  for (size_t i = 0; i < l.size(); i++) {
    if (l[i].get() == obj) {
      l.erase(l.begin() + (ptrdiff_t)i);
      return;
    }
  }
}

// Maps a mutex name onto its object file name: the namespace ("g" for Global\, "s<session>"
// otherwise) and the name with every unit outside [A-Za-z0-9_-] written as "~xxxx". Names are
// case-sensitive, as on Windows; the namespace prefixes are matched without case. 0 or an error.
//
// Caveat: a name whose first backslash follows another prefix than "Global", "Local" or
// "Session\<n>" ("Folder\name") fails on Windows unless that folder exists in the session's
// object namespace. Here it is made in the global namespace under its full name, so that every
// session shares it; "Global\Folder\name" still fails with ERROR_PATH_NOT_FOUND.
uint32_t MutexFileName(const std::u16string &name, std::string &file) {
  if (name.size() > kMaxNameLength) return ERROR_FILENAME_EXCED_RANGE;
  auto hasPrefix = [&](std::u16string_view p) {
    if (name.size() < p.size()) return false;
    for (size_t i = 0; i < p.size(); i++)
      if (host::FoldCase(name[i]) != host::FoldCase(p[i])) return false;
    return true;
  };
  std::string space;
  std::u16string rest;
  bool foldered = false;
  if (hasPrefix(u"Global\\")) {
    space = "g";
    rest = name.substr(7);
  } else if (hasPrefix(u"Local\\")) {
    space = "s" + std::to_string(CurrentIdentity().session);
    rest = name.substr(6);
  } else if (hasPrefix(u"Session\\")) {
    size_t i = 8, end = name.find(u'\\', i);
    if (end == std::u16string::npos || end == i || end - i > 9) return ERROR_PATH_NOT_FOUND;
    std::string digits;
    for (size_t k = i; k < end; k++) {
      if (name[k] < u'0' || name[k] > u'9') return ERROR_PATH_NOT_FOUND;
      digits += (char)name[k];
    }
    space = "s" + std::to_string(std::stoul(digits));
    rest = name.substr(end + 1);
  } else if (name.find(u'\\') != std::u16string::npos) {
    // Another folder prefix: the whole name, global.
    space = "g";
    rest = name;
    foldered = true;
    if (name.back() == u'\\') return ERROR_INVALID_NAME;
  } else {
    space = "s" + std::to_string(CurrentIdentity().session);
    rest = name;
  }
  if (rest.empty()) return ERROR_INVALID_NAME;
  // After a namespace prefix any other backslash names a folder that does not exist.
  if (!foldered && rest.find(u'\\') != std::u16string::npos) return ERROR_PATH_NOT_FOUND;
  std::string enc;
  for (char16_t c : rest) {
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-') {
      enc += (char)c;
    } else {
      static const char kHex[] = "0123456789abcdef";
      enc += '~';
      for (int sh = 12; sh >= 0; sh -= 4) enc += kHex[(c >> sh) & 15];
    }
  }
  // Host file names are limited to 255 bytes: a long name keeps its start and a hash of it all.
  if (enc.size() > 200) {
    uint64_t h = 1469598103934665603ULL;
    for (char16_t c : rest) h = (h ^ c) * 1099511628211ULL;
    char hash[20];
    for (int k = 0; k < 16; k++) hash[k] = "0123456789abcdef"[(h >> (60 - 4 * k)) & 15];
    enc = enc.substr(0, 150) + "~h" + std::string(hash, 16);
  }
  file = "mutex." + space + "." + enc;
  return 0;
}

// Host path of the object file (the objects folder is made when missing); "" without a machine.
uint32_t MutexPath(const std::u16string &name, std::string &path) {
  std::string file;
  if (uint32_t e = MutexFileName(name, file)) return e;
  const std::string &root = MachineRoot();
  if (root.empty()) {
    path.clear();
    return 0;
  }
  std::string dir = root + "/" + kObjectsFolder;
  host::Stat st;
  host::StatPath(dir, st);
  if (!st.exists) {
    uint32_t e = host::MakeDir(dir, 0755);
    if (e && e != ERROR_ALREADY_EXISTS) return e;
  }
  path = dir + "/" + file;
  return 0;
}

bool IsFinite(DWORD ms) { return ms != INFINITE; }

// The owned marker of a named mutex in its mapped head. Only the owner lock's holder touches it;
// taking and dropping that lock orders the accesses between threads and processes.
bool MarkerIsSet(const MutexObj &obj) {
  return std::atomic_ref<char>(obj.head[kMarkerOffset]).load(std::memory_order_acquire) == '1';
}

void MarkerSet(const MutexObj &obj, bool owned) {
  std::atomic_ref<char>(obj.head[kMarkerOffset]).store(owned ? '1' : '0', std::memory_order_release);
}

// Takes the mutex for the calling thread, waiting up to `ms`. Returns WAIT_OBJECT_0,
// WAIT_ABANDONED or WAIT_TIMEOUT, or WAIT_FAILED with `err`.
DWORD MutexAcquire(const std::shared_ptr<MutexObj> &obj, DWORD ms, uint32_t &err) {
  const uint32_t me = host::ThreadId();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(IsFinite(ms) ? ms : 0);
  std::unique_lock<std::mutex> g(obj->m);
  if (obj->owner == me && obj->held) {
    if (obj->count == 0x7fffffff) {  // the recursion limit of Windows' mutexes
      err = ERROR_NOT_ENOUGH_QUOTA;
      return WAIT_FAILED;
    }
    obj->count++;
    return WAIT_OBJECT_0;
  }
  while (obj->owner != 0) {
    if (!IsFinite(ms)) {
      obj->cv.wait(g);
    } else if (obj->cv.wait_until(g, deadline) == std::cv_status::timeout && obj->owner != 0) {
      return WAIT_TIMEOUT;
    }
  }
  obj->owner = me;
  obj->held = false;
  bool abandoned = obj->abandoned;
  obj->abandoned = false;

  if (obj->head) {
    g.unlock();
    int64_t waitMs = host::kWaitForever;
    if (IsFinite(ms)) {
      auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
      waitMs = left > 0 ? left : 0;
    }
    bool got = false, ownerDied = false;
    uint32_t e = host::HeadOwnerTake(obj->head, waitMs, got, ownerDied);
    if (got) {
      if (ownerDied || MarkerIsSet(*obj)) abandoned = true;
      MarkerSet(*obj, true);
    }
    g.lock();
    if (!got || e) {
      obj->owner = 0;
      obj->abandoned = obj->abandoned || abandoned;
      obj->cv.notify_all();
      if (e) {
        err = e;
        return WAIT_FAILED;
      }
      return WAIT_TIMEOUT;
    }
  }
  obj->held = true;
  obj->count = 1;
  tOwned.list.push_back(obj);
  return abandoned ? WAIT_ABANDONED : WAIT_OBJECT_0;
}

// Releases one level of the calling thread's ownership. 0 or ERROR_NOT_OWNER.
uint32_t MutexRelease(MutexObj &obj) {
  std::unique_lock<std::mutex> g(obj.m);
  if (obj.owner != host::ThreadId() || !obj.held) return ERROR_NOT_OWNER;
  if (--obj.count > 0) return 0;
  if (obj.head) {
    MarkerSet(obj, false);
    host::HeadOwnerDrop(obj.head);
  }
  obj.owner = 0;
  obj.held = false;
  obj.cv.notify_all();
  g.unlock();
  ForgetOwned(&obj);
  return 0;
}

// Finds or makes this process's object for the named mutex at host path `path`.
//   create: make it when no process has it (`created` tells), else open it; a mutex made here
//   is owned by the calling thread at once when `own` (no other process can come first).
// 0, ERROR_FILE_NOT_FOUND (open of a missing one) or another error.
uint32_t MutexOpenNamed(const std::string &path, bool create, bool own, const void *sd, DWORD desired,
                        std::shared_ptr<MutexObj> &out, bool &created) {
  Registry &r = Reg();
  created = false;
  std::lock_guard<std::mutex> g(r.lock);
  auto it = r.byFile.find(path);
  if (it != r.byFile.end()) {
    out = it->second.lock();
    if (out) {
      if (!create)
        if (uint32_t e = SecObjectAccessCheck(out->sd, desired, kMutexMapping)) {
          out.reset();  // other handles keep it alive: no destructor under the lock
          return e;
        }
      return 0;
    }
  }
  if (!create) {
    host::Stat st;
    host::StatPath(path, st);
    if (!st.exists) return ERROR_FILE_NOT_FOUND;
  }
  auto obj = std::make_shared<MutexObj>();
  if (uint32_t e = host::LockFileOpen(path, obj->fd)) return e;
  if (uint32_t e = host::LockWait(obj->fd, host::kLockGuard, true)) return e;
  uint32_t err = 0;
  uint64_t size = 0;  // of the object file once set up
  bool exists = host::LockHeldElsewhere(obj->fd, host::kLockRef);
  if (!exists && !create) {
    err = ERROR_FILE_NOT_FOUND;
  } else if (!exists) {
    // A fresh object: no owner yet, whatever a previous object of this name left behind.
    std::string head(kSdOffset, '\0');
    head[kMarkerOffset] = own ? '1' : '0';
    if (sd && !SecDescriptorToBytes(sd, obj->sd)) obj->sd.clear();
    err = host::Truncate(obj->fd, 0);
    if (!err) err = host::WriteAt(obj->fd, head.data(), head.size(), 0);
    if (!err && !obj->sd.empty()) err = host::WriteAt(obj->fd, obj->sd.data(), obj->sd.size(), kSdOffset);
    size = kSdOffset + obj->sd.size();
    created = !err;
  } else {
    host::Stat st;
    err = host::StatFd(obj->fd, st);
    size = st.size;
    if (!err && st.size > kSdOffset) {
      obj->sd.resize(st.size - kSdOffset);
      size_t n = 0;
      err = host::ReadAt(obj->fd, obj->sd.data(), obj->sd.size(), kSdOffset, n);
      obj->sd.resize(n);
    }
    if (!err && !create) err = SecObjectAccessCheck(obj->sd, desired, kMutexMapping);
  }
  if (!err) {
    // Both paths leave a head of kSdOffset bytes: a fresh one, or the creator's (the guard lock
    // keeps every process of the machine from changing the size meanwhile).
    if (size < kSdOffset) err = ERROR_INVALID_DATA;  // damaged behind the machine's back
    if (!err) obj->head = static_cast<char *>(host::LockFileMap(obj->fd, kSdOffset));
    if (!err && !obj->head) err = ERROR_NOT_ENOUGH_MEMORY;
    if (!err && created) err = host::HeadOwnerInit(obj->head);
  }
  if (!err) err = host::LockWait(obj->fd, host::kLockRef, false);
  if (!err && created && own) {
    // Nobody else has a handle, so the owner lock is free.
    bool got = false, ownerDied = false;
    err = host::HeadOwnerTake(obj->head, 0, got, ownerDied);
    if (!err && !got) err = ERROR_INVALID_HANDLE;
    if (!err) {
      obj->owner = host::ThreadId();
      obj->held = true;
      obj->count = 1;
      tOwned.list.push_back(obj);
    }
  }
  host::LockRelease(obj->fd, host::kLockGuard);
  if (err) return err;  // obj's file closes with it
  r.byFile[path] = obj;
  // Forget dead entries now and then.
  for (auto i = r.byFile.begin(); i != r.byFile.end();) i = i->second.expired() ? r.byFile.erase(i) : std::next(i);
  out = obj;
  return 0;
}

}  // namespace

}  // namespace plat

using namespace plat;

// ---- critical sections ---------------------------------------------------------------------------

WINBASEAPI void WINAPI InitializeCriticalSection(LPCRITICAL_SECTION cs) {
  InitializeCriticalSectionAndSpinCount(cs, 0);
}

// Always succeeds (as on Windows since Vista); the spin count is kept but not used.
WINBASEAPI BOOL WINAPI InitializeCriticalSectionAndSpinCount(LPCRITICAL_SECTION cs, DWORD spinCount) {
  if (!cs) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  cs->DebugInfo = new CsState;
  cs->LockCount = -1;
  cs->RecursionCount = 0;
  cs->OwningThread = nullptr;
  cs->LockSemaphore = nullptr;
  cs->SpinCount = spinCount;
  return TRUE;
}

WINBASEAPI void WINAPI EnterCriticalSection(LPCRITICAL_SECTION cs) {
  if (!cs) return;
  CsState *s = CsGet(cs);
  uint32_t me = host::ThreadId();
  std::unique_lock<std::mutex> g(s->m);
  if (s->owner != me) {
    s->cv.wait(g, [&] { return s->owner == 0; });
    s->owner = me;
  }
  s->count++;
  CsPublish(cs, *s);
}

WINBASEAPI BOOL WINAPI TryEnterCriticalSection(LPCRITICAL_SECTION cs) {
  if (!cs) return FALSE;
  CsState *s = CsGet(cs);
  uint32_t me = host::ThreadId();
  std::lock_guard<std::mutex> g(s->m);
  if (s->owner != 0 && s->owner != me) return FALSE;
  s->owner = me;
  s->count++;
  CsPublish(cs, *s);
  return TRUE;
}

// Leaving a section the thread does not own is ignored (Windows corrupts the section).
WINBASEAPI void WINAPI LeaveCriticalSection(LPCRITICAL_SECTION cs) {
  if (!cs) return;
  CsState *s = CsGet(cs);
  std::lock_guard<std::mutex> g(s->m);
  if (s->owner != host::ThreadId() || s->count == 0) return;
  if (--s->count == 0) {
    s->owner = 0;
    s->cv.notify_one();
  }
  CsPublish(cs, *s);
}

WINBASEAPI void WINAPI DeleteCriticalSection(LPCRITICAL_SECTION cs) {
  if (!cs) return;
  std::atomic_ref<PVOID> slot(cs->DebugInfo);
  delete static_cast<CsState *>(slot.exchange(nullptr));
  cs->LockCount = -1;
  cs->RecursionCount = 0;
  cs->OwningThread = nullptr;
}

// ---- one-time initialisation ------------------------------------------------------------------

// Runs InitFn once; concurrent callers wait for the running one. A failing InitFn leaves the
// block unrun (a later call tries again) and its last error in place. The context InitFn gives
// must leave its two low bits clear (ERROR_INVALID_PARAMETER otherwise, and the block stays
// unrun).
WINBASEAPI BOOL WINAPI InitOnceExecuteOnce(PINIT_ONCE once, PINIT_ONCE_FN fn, PVOID param, LPVOID *context) {
  if (!once || !fn) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  std::atomic_ref<PVOID> state(once->Ptr);
  for (;;) {
    uintptr_t v = (uintptr_t)state.load(std::memory_order_acquire);
    if (v & kOnceDone) {
      if (context) *context = (PVOID)(v & kOnceCtxMask);
      return TRUE;
    }
    if (v == kOnceRunning) {
      std::unique_lock<std::mutex> g(gOnceLock);
      gOnceCv.wait(g, [&] { return (uintptr_t)state.load() != kOnceRunning; });
      continue;
    }
    PVOID expected = nullptr;
    if (!state.compare_exchange_strong(expected, (PVOID)kOnceRunning)) continue;
    PVOID ctx = nullptr;
    BOOL ok = fn(once, param, &ctx);
    bool badCtx = ok && ((uintptr_t)ctx & ~kOnceCtxMask);
    {
      std::lock_guard<std::mutex> g(gOnceLock);
      state.store(ok && !badCtx ? (PVOID)((uintptr_t)ctx | kOnceDone) : nullptr, std::memory_order_release);
    }
    gOnceCv.notify_all();
    if (badCtx) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return FALSE;
    }
    if (!ok) return FALSE;
    if (context) *context = ctx;
    return TRUE;
  }
}

// ---- mutexes ------------------------------------------------------------------------------------

// Creates or opens a mutex. A new one reports ERROR_SUCCESS, an existing named one
// ERROR_ALREADY_EXISTS (and bInitialOwner is then ignored, as on Windows). Names may carry the
// prefixes "Global\", "Local\" or "Session\<n>\", after which another backslash fails with
// ERROR_PATH_NOT_FOUND; a name with any other folder prefix is global (see MutexFileName).
WINBASEAPI HANDLE WINAPI CreateMutexW(LPSECURITY_ATTRIBUTES sa, BOOL initialOwner, LPCWSTR name) {
  uint32_t err = 0;
  HANDLE h = nullptr;
  std::shared_ptr<MutexObj> obj;
  bool created = true;
  bool owned = false;  // taken already while it was made
  std::string path;
  if (name && *name) err = MutexPath(name, path);
  if (!err && !path.empty()) {
    err = MutexOpenNamed(path, true, initialOwner, sa ? sa->lpSecurityDescriptor : nullptr, 0, obj, created);
    owned = created && initialOwner;
  } else if (!err) {
    // Unnamed, or named without a machine: private to the process.
    Registry &r = Reg();
    std::lock_guard<std::mutex> g(r.lock);
    std::string key = name && *name ? "private:" + host::Utf16ToUtf8(name) : std::string();
    auto it = key.empty() ? r.byFile.end() : r.byFile.find(key);
    if (it != r.byFile.end()) obj = it->second.lock();
    created = !obj;
    if (!obj) {
      obj = std::make_shared<MutexObj>();
      if (!key.empty()) r.byFile[key] = obj;
    }
  }
  if (!err && created && initialOwner && !owned) {
    DWORD w = MutexAcquire(obj, INFINITE, err);
    if (w != WAIT_OBJECT_0 && w != WAIT_ABANDONED && !err) err = ERROR_INVALID_HANDLE;
  }
  if (!err) {
    h = HandleAdd(obj);
    if (!h) {
      err = ERROR_NOT_ENOUGH_MEMORY;
      if (created && initialOwner) MutexRelease(*obj);
    }
  }
  SetLastError(err ? err : created ? ERROR_SUCCESS : ERROR_ALREADY_EXISTS);
  return h;
}

// Opens an existing named mutex of the machine; ERROR_FILE_NOT_FOUND when no process has one
// of that name. The handle is never inherited (processes inherit no handles here).
WINBASEAPI HANDLE WINAPI OpenMutexW(DWORD desiredAccess, BOOL /*inheritHandle*/, LPCWSTR name) {
  uint32_t err = 0;
  HANDLE h = nullptr;
  std::string path;
  std::shared_ptr<MutexObj> obj;
  bool created = false;
  if (!name) {
    err = ERROR_INVALID_PARAMETER;
  } else if (!*name) {
    err = ERROR_INVALID_NAME;
  } else if (!(err = MutexPath(name, path))) {
    if (path.empty()) {
      Registry &r = Reg();
      std::lock_guard<std::mutex> g(r.lock);
      auto it = r.byFile.find("private:" + host::Utf16ToUtf8(name));
      if (it != r.byFile.end()) obj = it->second.lock();
      if (!obj) err = ERROR_FILE_NOT_FOUND;
    } else {
      err = MutexOpenNamed(path, false, false, nullptr, desiredAccess, obj, created);
    }
  }
  if (!err && !(h = HandleAdd(obj))) err = ERROR_NOT_ENOUGH_MEMORY;
  if (err) SetLastError(err);
  return h;
}

WINBASEAPI BOOL WINAPI ReleaseMutex(HANDLE hMutex) {
  auto obj = HandleGetAs<MutexObj>(hMutex, ObjType::Mutex);
  uint32_t err = obj ? MutexRelease(*obj) : ERROR_INVALID_HANDLE;
  if (err) SetLastError(err);
  return err ? FALSE : TRUE;
}

// ---- waiting ------------------------------------------------------------------------------------

// Waits for a mutex or a started process (or its main thread). Waiting on the
// calling process or thread itself never ends on Windows: here it times out, and an infinite wait
// on it fails with ERROR_INVALID_PARAMETER instead of hanging.
WINBASEAPI DWORD WINAPI WaitForSingleObject(HANDLE h, DWORD ms) {
  uint32_t err = 0;
  DWORD result = WAIT_FAILED;
  if (h == CurrentProcessPseudo() || h == CurrentThreadPseudo()) {
    if (IsFinite(ms)) {
      host::SleepMs(ms);
      result = WAIT_TIMEOUT;
    } else {
      err = ERROR_INVALID_PARAMETER;
    }
  } else if (std::shared_ptr<KObject> o = HandleGetAny(h)) {
    switch (o->type) {
      case ObjType::Mutex:
        result = MutexAcquire(std::static_pointer_cast<MutexObj>(o), ms, err);
        break;
      case ObjType::Process:  // also the main thread of a started process
        result = ProcessWait(*o, ms, err);
        break;
      default:
        err = ERROR_INVALID_HANDLE;
        break;
    }
  } else {
    err = ERROR_INVALID_HANDLE;
  }
  if (result == WAIT_FAILED) SetLastError(err ? err : ERROR_INVALID_HANDLE);
  return result;
}
