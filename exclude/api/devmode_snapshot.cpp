// Devmode snapshots of the settings API.
#include "exclude/api/devmode_snapshot.h"

#include <cstring>

#include "core/devmode/devmode_layout.h"
#include "core/system/memory.h"

BYTE *DevmodeSnapshotTake(DriverContext *context) {
  BYTE *devmode = context ? CtxGetDevmode(context) : nullptr;
  if (!devmode) return nullptr;
  BYTE *copy = (BYTE *)MemAllocZeroed(DevmodeGetTotalSize());
  if (copy) memcpy(copy, devmode, DevmodeGetTotalSize());
  return copy;
}

// The copy is freed whether or not `restore` is set, so each snapshot is passed here once, even
// when the new settings stay; the pointer must not be used after the call.
void DevmodeSnapshotRestore(DriverContext *context, BYTE *copy, BOOL restore) {
  if (!copy) return;
  BYTE *devmode = context ? CtxGetDevmode(context) : nullptr;
  if (restore && devmode) memcpy(devmode, copy, DevmodeGetTotalSize());
  MemFree(copy);
}
