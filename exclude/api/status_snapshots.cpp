// The scratch-area copies of a status set and the store of the scratch items.
#include <cstring>

#include "core/catalogue/context_template.h"
#include "core/devmode/devmode_layout.h"
#include "core/system/memory.h"
#include "exclude/api/status_core.h"
#include "storage/printer_level_items.h"

namespace {

// Finds the scratch area inside a context's devmode and copies it to a heap block, so that a
// caller can change the settings and still put the old bytes back. Each copy taken must go to
// ScratchSnapshotRestore once, which frees it whether or not it writes the bytes back.
constexpr DWORD kScratchBaseSlot = 2;  // area 3's base is the third of the header's bases

WORD Read16(const BYTE *p) { return (WORD)(p[0] | (p[1] << 8)); }

}  // namespace

DWORD DevmodeGetScratchSize(void) { return DEVMODE_SCRATCH_AREA_SIZE; }

BYTE *DevmodeGetScratchArea(DriverContext *context) {
  BYTE *devmode = context ? CtxGetDevmode(context) : nullptr;
  if (!devmode) return nullptr;
  DWORD base = Read16(devmode + DEVMODE_AREA_BASES_OFFSET + 2 * kScratchBaseSlot);
  // A zero base, or one that would let the area run past the devmode buffer, gives null, and the
  // snapshot functions then copy nothing.
  if (base == 0 || base + DEVMODE_SCRATCH_AREA_SIZE > DEVMODE_BUFFER_SIZE) return nullptr;
  return devmode + base;
}

BYTE *ScratchSnapshotTake(DriverContext *context) {
  BYTE *area = DevmodeGetScratchArea(context);
  if (!area) return nullptr;
  BYTE *copy = (BYTE *)MemAllocZeroed(DevmodeGetScratchSize());
  if (copy) memcpy(copy, area, DevmodeGetScratchSize());
  return copy;
}

void ScratchSnapshotRestore(DriverContext *context, BYTE *copy, BOOL restore) {
  if (!copy) return;
  BYTE *area = DevmodeGetScratchArea(context);
  if (restore && area) memcpy(area, copy, DevmodeGetScratchSize());
  MemFree(copy);
}

void ApiSaveScratchSettings(DriverContext *context) {
  if (!context) return;
  DevSettingsSaveArea(context->printer, context, DEV_SETTINGS_AREA_SCRATCH, DEV_SETTINGS_MODE_ALIAS);
}
