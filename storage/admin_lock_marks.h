// Administrator locks shared by the three libraries: capturing the values to lock, resetting an
// item to its lock default, and the lock marks of the user's preset and quality files and of
// exported settings packages.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Copies the current tray, media, N-up kind, print method, locked resolution and colour into
// the captured lock values.
void AdminLockCaptureValues(DriverContext *context);
// Keeps the current print method as the locked one, unless it is proof, merge or overlay.
void AdminLockCapturePrnMethod(DriverContext *context);
// Sets the item of lock command `code` to its value in the lock-default devmode.
INT AdminLockResetToLockDefault(DriverContext *context, WORD code);
// Writes or removes the lock marks of every registered preset file.
void AdminLockWritePresets(DriverContext *context);
// Writes or removes the resolution lock marks of every registered quality file.
void AdminLockWriteQualitySets(DriverContext *context);
// Removes the lock marks from the preset and quality copies of the package at `packagePath`.
void AdminLockStripPackagePresets(DriverContext *context, LPCWSTR packagePath);
void AdminLockStripPackageQualitySets(DriverContext *context, LPCWSTR packagePath);

// Set 9 of the libraries without pages: commands 312 and 10000-11976, notifications 59 and 60.
INT AdminLockApiOnCommand(DriverContext *context, WORD code, void *work);
INT AdminLockApiOnNotify(DriverContext *context, DWORD code, void *record, void *work);
