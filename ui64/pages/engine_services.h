// Services of the page engine that the page procedure calls: sub-dialogs and their guard, and
// finding presets by name.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Opens page `pageId` as a modal sub-dialog (mode 4) or a nested sheet of the pages sharing a
// bit with `mode`, owned by `owner`: the dialog's result, 2 when it was cancelled.
INT PageOpenDialog(DriverContext *context, WORD mode, WORD pageId, HWND owner);
// Clears the follow-up dialog guard when `force` is set or the message closes a dialog or sheet.
void FileDlgClearState(DriverContext *context, UINT message, WPARAM wParam, LPARAM lParam, INT force);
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
