// Administrator locks shared by the three libraries: capturing the values to lock, resetting an
// item to its lock default, and the lock marks of the user's preset and quality files and of
// exported settings packages.
//
// A lock mark keeps a file's own value of a locked item: beside the item's key (its name) in
// the printer's section, the key <name>"Lock" holds the value the file had before the lock,
// while the item's key holds the locked value. Unlocking puts the file's value back and removes
// the mark. Marks are written only for a caller who administers the printer, and only into
// listed files that may be written (DataPathIsTrustedForWrite, at most 259 characters, one name,
// and for presets not "Readonly"); the marks of a package's copies are removed for everyone.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Commands and notifications of the lock sets.
enum AdminLockCode : DWORD {
  ADMIN_LOCK_CMD_CAPTURE = 312,         // BUILT_IN_FUNC_INIT_LOCKINFO
  ADMIN_LOCK_NOTIFY_PRESETS = 59,       // write the marks of the preset files
  ADMIN_LOCK_NOTIFY_QUALITIES = 60,     // write the marks of the quality files
};
// The suffix of a lock mark's key.
static constexpr WCHAR ADMIN_LOCK_KEY_SUFFIX[] = W("Lock");

// Whether the caller may write lock marks: it administers the printer.
BOOL AdminLockMayWrite(DriverContext *context);

// Copies the current tray, media, N-up kind, print method, locked resolution and colour into
// the captured lock values.
void AdminLockCaptureValues(DriverContext *context);
// Keeps the current print method as the locked one, unless it is proof, merge or overlay.
void AdminLockCapturePrnMethod(DriverContext *context);
// Sets the item of lock command `code` to its value in the lock-default devmode; 1 when the
// command table has the code, else 0.
INT AdminLockResetToLockDefault(DriverContext *context, WORD code);

// Writes or removes the lock marks of every registered preset file, category by category.
void AdminLockWritePresets(DriverContext *context);
// The marks of one item in every registered preset file: with `locked` the file's value goes
// into the mark (unless one is there) and the item's current value into the item's key; without,
// a marked file gets its value back and loses the mark. A file without the item's key gets no
// mark.
void AdminLockWritePresetFileLocks(DriverContext *context, WORD item, BOOL locked);
// Writes or removes the resolution lock marks of every registered quality file: a file that holds
// zdmDstResolutionBoth is marked through it (W and H follow from the resolution table), a file
// without it through zdmDstResolutionW and zdmDstResolutionH.
void AdminLockWriteQualitySets(DriverContext *context);
// One pass of the above for `item`: zdmDstResolutionBoth handles the files that hold it and
// answers 0 when a file lacks it (1 otherwise); zdmDstResolutionW or H handle the files without
// zdmDstResolutionBoth; another item is marked like a preset item in every quality file.
INT AdminLockWriteQualityFileLocks(DriverContext *context, WORD item);

// Removes the lock marks of the locked categories from the preset and quality copies of the
// package whose file is `packagePath` (a path of the package folder, as the export hands it).
void AdminLockStripPackagePresets(DriverContext *context, LPCWSTR packagePath);
void AdminLockStripPackageQualitySets(DriverContext *context, LPCWSTR packagePath);
// Deletes the key `itemName` + "Lock" from `section` of `file`, when the file exists and holds it.
void AdminLockDeleteLockKey(LPCWSTR file, LPCWSTR section, LPCWSTR itemName);

// Set 9 of the libraries without pages: commands 312 and 10000-11976, notifications 59 and 60.
INT AdminLockApiOnCommand(DriverContext *context, WORD code, void *work);
INT AdminLockApiOnNotify(DriverContext *context, DWORD code, void *record, void *work);
