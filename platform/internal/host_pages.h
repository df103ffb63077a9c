// Anonymous pages of the process's address space, for the virtual-memory functions. Host files
// and the kernel32 stand-in only.
#pragma once
#include <cstddef>

#include "platform/internal/host.h"

namespace host {

// Access of committed pages.
enum PageAccess : int { kPageNone = 0, kPageRead = 1, kPageReadWrite = 2 };

// The host's page size.
size_t PageSize();
// Maps `len` bytes inaccessible: at exactly `addr`, or anywhere for a null `addr`.
// ERROR_INVALID_ADDRESS when any page of the range is in use; ERROR_NOT_ENOUGH_MEMORY when the
// host has no room. Through the "mmap" host call, so a test can make it fail.
Err PagesReserve(void *addr, size_t len, void *&out);
// Gives the pages `access`; pages never written, or discarded since, read as zeros.
Err PagesProtect(void *addr, size_t len, int access);
// Drops the pages' contents and makes them inaccessible.
Err PagesDiscard(void *addr, size_t len);
// Unmaps the pages.
Err PagesRelease(void *addr, size_t len);

}  // namespace host
