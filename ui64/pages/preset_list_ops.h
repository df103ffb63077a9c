// Operations on the user's preset list (PresetList<n> keys of the user settings file) that the
// maintenance dialog and the preset controls use: duplicate names, moving, renaming and removing
// entries shown in a list control.
//
// The list control shows one entry per preset: its text is the entry's key PresetList<n>. Every
// operation taking a list position reads the key from that text; a text that is not one of the
// keys PresetList0 .. PresetList15 changes nothing.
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
// Removes the last preset, shown at position `i` of `list`, from the list (its file stays):
// its keys are emptied and "Count" lowered by one. Nothing happens unless the entry is the last
// one of "Count".
void PresetRemoveLastListEntry(DriverContext *context, HWND list, LONG i);
// Deletes the preset shown at position `p` of a list of `count` entries: it is moved to the end
// past the entries after it, which keep their order, and the end is removed. Position 0 (the
// built-in preset), positions outside the list, a `count` other than the list's "Count" and a
// list text on the way that is no key are refused before anything changes. TRUE when an entry
// was removed.
BOOL PresetDeleteListEntry(DriverContext *context, HWND list, LONG p, LONG count);
// The key shown at position `i` of `list` into `key` (PRESET_KEY_CHARS) and its number into
// `n` (may be null). FALSE, with an empty key, unless the text is PresetList0 .. PresetList15.
BOOL PresetListKeyAt(HWND list, LONG i, LPWSTR key, LONG *n);
