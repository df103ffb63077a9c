// Operations on the user's preset list (PresetList<n> keys of the user settings file) that the
// maintenance dialog and the preset controls use: duplicate names, moving, renaming and removing
// entries shown in a list control.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// The second index of the first pair of presets with equal names; -1 when all differ.
LONG PresetFindDuplicateName(DriverContext *context);
// Swaps the values of two keys of `section` in the user settings file.
void PresetSwapKeyValues(DriverContext *context, LPCWSTR section, LPCWSTR keyA, LPCWSTR keyB);
// Swaps the path, name and comment of the presets shown at positions `i` and `j` of `list`.
void PresetSwapListEntries(DriverContext *context, HWND list, LONG i, LONG j);
// Writes the name and comment of the preset shown at position `i` of `list`.
void PresetSetListEntryText(DriverContext *context, HWND list, LONG i, LPCWSTR name, LPCWSTR comment);
// Removes the last preset, shown at position `i` of `list`, from the list (its file stays).
void PresetRemoveLastListEntry(DriverContext *context, HWND list, LONG i);
