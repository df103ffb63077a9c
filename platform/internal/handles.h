// Kernel object handles of the stand-in: one process-wide table of numbered handles, each
// holding a reference to an object. CloseHandle drops the reference; the object goes away with
// its last reference.
#pragma once
#include <memory>

#include "windef.h"

namespace plat {

enum class ObjType { File, Mapping, Find, Mutex, Process, Thread, Token, Event };

struct KObject {
  explicit KObject(ObjType t) : type(t) {}
  virtual ~KObject() = default;
  const ObjType type;
};

// Adds an object and returns its new handle (never null or INVALID_HANDLE_VALUE); null when the
// table is full.
HANDLE HandleAdd(std::shared_ptr<KObject> obj);

// The object of a handle when it is of type `t`; null for an unknown or closed handle or a
// different type. Exported to the platform's own system modules (platform/userenv), which share
// the process's handle table.
__attribute__((visibility("default"))) std::shared_ptr<KObject> HandleGet(HANDLE h, ObjType t);
template <class T>
std::shared_ptr<T> HandleGetAs(HANDLE h, ObjType t) {
  return std::static_pointer_cast<T>(HandleGet(h, t));
}
// Any object, whatever its type (null when unknown).
std::shared_ptr<KObject> HandleGetAny(HANDLE h);

// Removes a handle; false when it is unknown. The object stays alive while referenced.
bool HandleRemove(HANDLE h);

// Pseudo handles of GetCurrentProcess and GetCurrentThread.
inline HANDLE CurrentProcessPseudo() { return (HANDLE)(LONG_PTR)-1; }
inline HANDLE CurrentThreadPseudo() { return (HANDLE)(LONG_PTR)-2; }

}  // namespace plat
