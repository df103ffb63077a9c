// Services of the page engine that the page procedure calls: finding presets by name.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// The index of the preset named `name`: `current` when that preset has the name, else the first
// one that has it; -1 when none.
LONG PresetFindByName(DriverContext *context, LPCWSTR name, LONG current);
// Finds the preset named in the preset name field (control 2145) and, when found, posts
// PRESET_MSG_SELECT with its index to `window`. The index or -1.
LONG PresetSelectByName(DriverContext *context, HWND window, LONG current);

// Posted to a page by PresetSelectByName: wParam is the preset index.
constexpr UINT PRESET_MSG_SELECT = 0x8004;
// The preset name field of the maintenance page.
constexpr WORD PRESET_NAME_CONTROL = 2145;
