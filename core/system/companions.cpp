// The registry values by which the maker's companion applications announce themselves.
#include "core/system/companions.h"

#include <atomic>

#include "core/system/memory.h"
#include "core/system/thread_values.h"

namespace {

// Tells whether a companion application is installed by reading a registry value listed for its
// kind in a fixed table. Between CompanionHoldAnswers and CompanionReleaseAnswers, a thread's
// first answer per kind is kept and reused for that context. Without a hold, every question reads
// the registry again.
typedef struct CompanionRow {
  DWORD kind;
  LPCWSTR key;    // under HKEY_LOCAL_MACHINE
  LPCWSTR value;  // a DWORD, not 0 when installed
} CompanionRow;

constexpr CompanionRow kCompanions[] = {
    {COMPANION_JOB_BINDER, W("Software\\ZORVA\\Plexavine\\JobBinder"), W("INSTALL_COUNT")},
    {COMPANION_PREVIEW,    W("Software\\ZORVA\\Plexavine\\Preview"),   W("VERSION")},
};

constexpr DWORD kCompanionCount = sizeof(kCompanions) / sizeof(kCompanions[0]);

// What a hold keeps: each kind's first answer.
struct HeldCompanions {
  struct DriverContext *context;
  DWORD depth;
  // Separates "not asked yet" from a kept FALSE; both arrays share the row index of kCompanions.
  BOOL known[kCompanionCount];
  BOOL installed[kCompanionCount];
};

// Holds in force on any thread: without one no thread's value is looked at.
std::atomic<LONG> gHolds{0};

HeldCompanions *HeldFor(struct DriverContext *context) {
  // Relaxed order is enough: a thread sees its own increment, and the count publishes no other
  // data.
  if (gHolds.load(std::memory_order_relaxed) == 0) return nullptr;
  return ThreadHoldOf<HeldCompanions>(THREAD_VALUE_HELD_COMPANIONS, context);
}

BOOL AskRegistry(const CompanionRow &row) {
  HKEY key = nullptr;
  if (RegOpenKeyW(HKEY_LOCAL_MACHINE, row.key, &key) != ERROR_SUCCESS) return FALSE;
  DWORD value = 0, type = 0, size = sizeof(value);
  LSTATUS status = RegQueryValueExW(key, row.value, nullptr, &type, (LPBYTE)&value, &size);
  RegCloseKey(key);
  // A missing value, or one longer than four bytes, fails the query and counts as not installed.
  return status == ERROR_SUCCESS && value != 0;
}

}  // namespace

BOOL CompanionIsInstalled(DWORD kind, struct DriverContext *context) {
  for (DWORD i = 0; i < kCompanionCount; i++) {
    if (kCompanions[i].kind != kind) continue;
    HeldCompanions *held = HeldFor(context);
    if (!held) return AskRegistry(kCompanions[i]);
    if (!held->known[i]) {
      held->installed[i] = AskRegistry(kCompanions[i]);
      held->known[i] = TRUE;
    }
    return held->installed[i];
  }
  // A kind without a table row is not installed.
  return FALSE;
}

void CompanionHoldAnswers(struct DriverContext *context) {
  if (ThreadHoldTake<HeldCompanions>(THREAD_VALUE_HELD_COMPANIONS, context))
    gHolds.fetch_add(1, std::memory_order_relaxed);
}

void CompanionReleaseAnswers(struct DriverContext *context) {
  // A release without a matching hold leaves the count alone.
  if (HeldFor(context) && ThreadHoldRelease<HeldCompanions>(THREAD_VALUE_HELD_COMPANIONS, context))
    gHolds.fetch_sub(1, std::memory_order_relaxed);
}

BOOL CompanionNoneInstalled(DWORD /*kind*/, struct DriverContext * /*context*/) { return FALSE; }
