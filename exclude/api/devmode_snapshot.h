// A copy of the context's public and private devmode, taken before items are set for a trial
// and put back afterwards.
#pragma once
#include <windows.h>

struct DriverContext;

// A copy of the public and private devmode of the context (DevmodeGetTotalSize bytes); null
// without a devmode or without memory.
BYTE *DevmodeSnapshotTake(DriverContext *context);
// Copies `copy` back into the context's devmode when `restore` is set, then frees it; a null
// copy is ignored.
void DevmodeSnapshotRestore(DriverContext *context, BYTE *copy, BOOL restore);
