// Host side of module loading: shared objects through the dynamic loader.
#pragma once
#include <string>

#include "platform/internal/host.h"

namespace host {

// Loads the shared object at host path `path` (symbols bound now, kept local). On failure the
// Windows error is ERROR_MOD_NOT_FOUND when a library it needs is missing, ERROR_PROC_NOT_FOUND
// when a symbol it needs is missing and ERROR_BAD_EXE_FORMAT otherwise; `why` holds the
// loader's message.
Err DlOpen(const std::string &path, void *&handle, std::string &why);
void DlClose(void *handle);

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
