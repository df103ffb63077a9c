// Services of the page engine that the page procedure calls: finding presets by name.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// The index of the preset named `name` (case-sensitive; stored names compare on their first 259
// characters): `preferred` when that preset has the name, else the first one that has it; -1
// when none.
LONG PresetFindByName(DriverContext *context, LPCWSTR name, LONG preferred);
// Looks for two presets with the same name (PresetFindDuplicateName) and, when found, posts
// PRESET_MSG_SELECT with the second one's index to `dialog`. The index or -1; `index` is not
// used (callers pass -1).
LONG PresetSelectByName(DriverContext *context, HWND dialog, LONG index);

// Posted to a page by PresetSelectByName: wParam is the preset index.
constexpr UINT PRESET_MSG_SELECT = 0x8004;
// The preset name field of the maintenance page.
constexpr WORD PRESET_NAME_CONTROL = 2145;
