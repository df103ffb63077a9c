// Upgrade of the user's lists (presets, quality settings, watermarks, free sizes) to the current
// settings format, and repair of damaged or emptied free sizes and watermarks from the factory
// settings file. Both leave the context's devmode as it was: every list runs inside a devmode
// history level that is popped with restore.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Stores the printer-level area and font lists (not for a client connection), refreshes the
// driver keys of the user settings file, then rewrites every entry of the four lists with the
// current writer; 1.
DWORD UserListsUpgrade(HANDLE printer, DriverContext *context);
// The driver keys of the user settings file refreshed from the factory settings file as at an
// upgrade (keys the factory file leaves empty are emptied, the others kept).
BOOL SettingsRefreshDriverKeys(DriverContext *context);
// Each entry read with the current reader (which converts older settings) and written back.
// A preset file's "Readonly" survives its rewrite.
void PresetUpgradeAll(DriverContext *context);
void QualityUpgradeAll(DriverContext *context);
void StampUpgradeAll(DriverContext *context);
void FreeSizeUpgradeAll(DriverContext *context);

// Refills the user's free sizes from the factory ones when one of the ten has an empty or missing
// width, length, tray or orientation; completes the watermarks from the factory ones when there
// are none or one lacks a key its kind requires. FALSE when the factory or user settings file,
// the printer name or the language section is missing; otherwise TRUE.
BOOL UserListsRepair(DriverContext *context);
// The two tests of the repair.
BOOL FreeSizeNeedsRepair(DriverContext *context);
BOOL StampNeedsRepair(DriverContext *context);

// Items 994 wdmChapterMax and 995 wdmChapterTrayMax from the printer's section of the user
// settings file under each item's ini key, or its name when it has none; a missing or empty key
// keeps the item's value (the model's default), so the chapter dialog keeps a capacity.
void ChapterLoadLimits(DriverContext *context);
// Raises feature notification 12 with the value 1 preset; the low 32 bits of what the handlers
// leave there (the chapter handler loads its settings and limits on it once per context).
DWORD FeatureRequestDeferredLoad(DriverContext *context);
