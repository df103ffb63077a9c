// The handle table and CloseHandle.
#include <mutex>
#include <vector>

#include "platform/internal/handles.h"
#include "windows.h"

namespace plat {

namespace {
// Handle values are multiples of 4 starting at 4, as on Windows; slot i holds handle (i+1)*4.
struct Table {
  std::mutex lock;
  std::vector<std::shared_ptr<KObject>> slots;
  std::vector<size_t> free;
};
Table &T() {
  static Table *t = new Table;  // never destroyed: handles may be closed during process exit
  return *t;
}
const size_t kMaxHandles = 1 << 20;

bool SlotOf(HANDLE h, size_t &slot) {
  uintptr_t v = (uintptr_t)h;
  if (v == 0 || (v & 3) || v / 4 > kMaxHandles) return false;
  slot = v / 4 - 1;
  return true;
}
}  // namespace

HANDLE HandleAdd(std::shared_ptr<KObject> obj) {
  Table &t = T();
  std::lock_guard<std::mutex> g(t.lock);
  size_t slot;
  if (!t.free.empty()) {
    slot = t.free.back();
    t.free.pop_back();
    t.slots[slot] = std::move(obj);
  } else {
    if (t.slots.size() >= kMaxHandles) return nullptr;
    slot = t.slots.size();
    t.slots.push_back(std::move(obj));
  }
  return (HANDLE)(uintptr_t)((slot + 1) * 4);
}

std::shared_ptr<KObject> HandleGetAny(HANDLE h) {
  size_t slot;
  if (!SlotOf(h, slot)) return nullptr;
  Table &t = T();
  std::lock_guard<std::mutex> g(t.lock);
  return slot < t.slots.size() ? t.slots[slot] : nullptr;
}

std::shared_ptr<KObject> HandleGet(HANDLE h, ObjType type) {
  std::shared_ptr<KObject> o = HandleGetAny(h);
  if (o && o->type == type) return o;  // moved out, not copied: no second count taken
  return nullptr;
}

bool HandleRemove(HANDLE h) {
  size_t slot;
  if (!SlotOf(h, slot)) return false;
  std::shared_ptr<KObject> dying;  // released outside the lock: destructors may take handles
  Table &t = T();
  {
    std::lock_guard<std::mutex> g(t.lock);
    if (slot >= t.slots.size() || !t.slots[slot]) return false;
    dying = std::move(t.slots[slot]);
    t.free.push_back(slot);
  }
  return true;
}

}  // namespace plat

using namespace plat;

WINBASEAPI BOOL WINAPI CloseHandle(HANDLE hObject) {
  if (hObject == CurrentProcessPseudo() || hObject == CurrentThreadPseudo()) return TRUE;
  if (!HandleRemove(hObject)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  return TRUE;
}
