// Host side of module loading: shared objects through the dynamic loader.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/internal/host.h"

namespace host {

// Loads the shared object at host path `path` (symbols bound now, kept local). On failure the
// Windows error is ERROR_MOD_NOT_FOUND when a library it needs is missing, ERROR_PROC_NOT_FOUND
// when a symbol it needs is missing and ERROR_BAD_EXE_FORMAT otherwise; `why` holds the
// loader's message.
Err DlOpen(const std::string &path, void *&handle, std::string &why);
void DlClose(void *handle);

// The writable data of a loaded object as its load left it, kept for an object whose load made
// nothing else: putting that data back makes the object as a new load of the same file would.
// Such an object has no thread-local data, no initialisers or finalisers beyond the one each
// that the toolchain's start files add (they do nothing that the object's data does not hold),
// no text relocations, imports none of the functions that register code to run at exit or at a
// fork, and its load brought no other object in. Its segments are then copied into memory of
// the process's own in their place, so that the object stays whole when its file is changed.
struct DlData {
  struct Range {
    uintptr_t at = 0;
    std::vector<uint8_t> bytes;
  };
  std::vector<Range> ranges;  // its writable data, but for what the loader made read-only
};

// DlOpen that also gives `data` when the object was loaded by this call and is such an object
// (else null).
Err DlOpen(const std::string &path, void *&handle, std::string &why, std::unique_ptr<DlData> &data);

// Puts back the data of an object as `data` holds it.
void DlRestore(const DlData &data);

// Address of `name` when the object `handle` defines it itself (symbols of the libraries it
// depends on are not found through it); null otherwise.
void *DlSym(void *handle, const char *name);

// Handle of the main program.
void *DlMainHandle();

// Host path of the loaded object whose handle is `handle` (the executable's path for the main
// program); "" when no loaded object has that handle. Never dereferences an unknown handle.
std::string DlPathOfHandle(void *handle);

// Handle of the loaded object that holds address `addr` (null when none).
void *DlHandleOfAddress(const void *addr);

}  // namespace host
