// Pages of the address space: VirtualAlloc and VirtualFree. A reservation takes a range of
// whole 64 KB allocation units, at the caller's address (rounded down to its unit) or wherever
// there is room; commits and decommits work on whole pages inside one reservation; a release
// gives back a whole reservation by its base address. Committed pages start zero-filled.
//
// Caveats: the protections are PAGE_NOACCESS, PAGE_READONLY and PAGE_READWRITE; execute,
// guard and cache modifiers are refused with ERROR_NOT_SUPPORTED, as is MEM_RESET. MEM_TOP_DOWN
// is accepted and has no effect. A reservation's pages all carry the protection of their last
// commit (no per-page query).
#include <cstdint>
#include <map>
#include <mutex>

#include "platform/internal/host_pages.h"
#include "windows.h"

namespace {

constexpr uintptr_t kGranularity = 0x10000;            // allocation unit of a reservation
constexpr uintptr_t kLowestAddress = 0x10000;          // below it nothing is ever mapped
constexpr uintptr_t kHighestAddress = 0x7FFFFFFEFFFFull;  // last byte of the user range
constexpr DWORD kKnownTypes = MEM_COMMIT | MEM_RESERVE | MEM_TOP_DOWN;
constexpr DWORD kKnownModifiers = PAGE_GUARD | PAGE_NOCACHE | 0x400;  // and PAGE_WRITECOMBINE

struct Region {
  size_t size;
};

// The reservations by base address.
std::mutex gLock;
std::map<uintptr_t, Region> gRegions;

uintptr_t RoundDown(uintptr_t v, uintptr_t unit) { return v & ~(unit - 1); }
uintptr_t RoundUp(uintptr_t v, uintptr_t unit) { return (v + unit - 1) & ~(unit - 1); }

// The host access of a protection, or -1 with `error`: ERROR_NOT_SUPPORTED for a protection
// Windows knows but not served here, ERROR_INVALID_PARAMETER for anything else.
int AccessOf(DWORD protect, DWORD &error) {
  switch (protect) {
    case PAGE_NOACCESS: return host::kPageNone;
    case PAGE_READONLY: return host::kPageRead;
    case PAGE_READWRITE: return host::kPageReadWrite;
    default: break;
  }
  const DWORD base = protect & 0xFF, modifiers = protect & ~0xFFu;
  const bool oneBase = base && !(base & (base - 1));
  error = oneBase && !(modifiers & ~kKnownModifiers) ? ERROR_NOT_SUPPORTED : ERROR_INVALID_PARAMETER;
  return -1;
}

// The reservation holding [start, end), or gRegions.end(). Under gLock.
std::map<uintptr_t, Region>::iterator RegionHolding(uintptr_t start, uintptr_t end) {
  auto it = gRegions.upper_bound(start);
  if (it == gRegions.begin()) return gRegions.end();
  --it;
  if (end > it->first + it->second.size) return gRegions.end();
  return it;
}

}  // namespace

WINBASEAPI LPVOID WINAPI VirtualAlloc(LPVOID lpAddress, SIZE_T dwSize, DWORD flAllocationType, DWORD flProtect) {
  if (flAllocationType & MEM_RESET) {
    SetLastError(ERROR_NOT_SUPPORTED);
    return nullptr;
  }
  if (!dwSize || (flAllocationType & ~kKnownTypes) || !(flAllocationType & (MEM_COMMIT | MEM_RESERVE))) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  DWORD error = 0;
  int access = AccessOf(flProtect, error);
  if (access < 0) {
    SetLastError(error);
    return nullptr;
  }
  const uintptr_t address = (uintptr_t)lpAddress;
  const size_t page = host::PageSize();
  if (address && (address < kLowestAddress || address > kHighestAddress || dwSize > kHighestAddress + 1 - address)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  if (!address && dwSize > kHighestAddress) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  std::lock_guard<std::mutex> guard(gLock);
  // A commit without a reservation at a given address commits pages of an existing one.
  if (address && !(flAllocationType & MEM_RESERVE)) {
    uintptr_t start = RoundDown(address, page), end = RoundUp(address + dwSize, page);
    if (RegionHolding(start, end) == gRegions.end()) {
      SetLastError(ERROR_INVALID_ADDRESS);
      return nullptr;
    }
    if (host::Err e = host::PagesProtect((void *)start, end - start, access)) {
      SetLastError(e);
      return nullptr;
    }
    return (LPVOID)start;
  }
  // A new reservation (committed at once with MEM_COMMIT, or when no address is given).
  uintptr_t base = RoundDown(address, kGranularity);
  size_t size = address ? RoundUp(address + dwSize, page) - base : RoundUp(dwSize, page);
  void *placed = nullptr;
  if (address) {
    if (host::Err e = host::PagesReserve((void *)base, size, placed)) {
      SetLastError(e);
      return nullptr;
    }
  } else {
    // Anywhere: a range one unit longer, trimmed to start on a unit.
    void *wide = nullptr;
    if (host::Err e = host::PagesReserve(nullptr, size + kGranularity, wide)) {
      SetLastError(e);
      return nullptr;
    }
    uintptr_t start = (uintptr_t)wide, aligned = RoundUp(start, kGranularity);
    if (aligned > start) host::PagesRelease(wide, aligned - start);
    uintptr_t tail = start + size + kGranularity - (aligned + size);
    if (tail) host::PagesRelease((void *)(aligned + size), tail);
    placed = (void *)aligned;
  }
  base = (uintptr_t)placed;
  if (flAllocationType & MEM_COMMIT) {
    if (host::Err e = host::PagesProtect(placed, size, access)) {
      host::PagesRelease(placed, size);
      SetLastError(e);
      return nullptr;
    }
  }
  gRegions[base] = Region{size};
  return placed;
}

WINBASEAPI BOOL WINAPI VirtualFree(LPVOID lpAddress, SIZE_T dwSize, DWORD dwFreeType) {
  const uintptr_t address = (uintptr_t)lpAddress;
  if (!address || (dwFreeType != MEM_RELEASE && dwFreeType != MEM_DECOMMIT)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  std::lock_guard<std::mutex> guard(gLock);
  if (dwFreeType == MEM_RELEASE) {
    if (dwSize) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return FALSE;
    }
    auto it = gRegions.find(address);
    if (it == gRegions.end()) {
      SetLastError(ERROR_INVALID_ADDRESS);
      return FALSE;
    }
    if (host::Err e = host::PagesRelease((void *)address, it->second.size)) {
      SetLastError(e);
      return FALSE;
    }
    gRegions.erase(it);
    return TRUE;
  }
  // Decommit: the pages of the range, or with a size of 0 the whole reservation from its base.
  const size_t page = host::PageSize();
  uintptr_t start = RoundDown(address, page), end = 0;
  if (!dwSize) {
    auto it = gRegions.find(address);
    if (it == gRegions.end()) {
      SetLastError(ERROR_INVALID_ADDRESS);
      return FALSE;
    }
    end = address + it->second.size;
  } else {
    if (dwSize > kHighestAddress + 1 - address) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return FALSE;
    }
    end = RoundUp(address + dwSize, page);
    if (RegionHolding(start, end) == gRegions.end()) {
      SetLastError(ERROR_INVALID_ADDRESS);
      return FALSE;
    }
  }
  if (host::Err e = host::PagesDiscard((void *)start, end - start)) {
    SetLastError(e);
    return FALSE;
  }
  return TRUE;
}
