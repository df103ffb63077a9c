// The preset icon list (kind 50), which draws a page picture per preset, and the toggle list
// (kind 49), whose entries switch one-bit items.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// The extra record of a toggle list: a u16 count of entries, then that many u16 ids of one-bit
// items, entry n switching the n-th; entries past the count switch nothing.
typedef struct ToggleListRecord {
  WORD count;
  WORD itemIds[1];  // `count` ids
} ToggleListRecord;

// Images of the toggle list's check marks.
enum ToggleImage : WORD {
  TOGGLE_IMAGE_CLEAR = 7001,
  TOGGLE_IMAGE_CLEAR_DISABLED = 7002,
  TOGGLE_IMAGE_SET = 7003,
  TOGGLE_IMAGE_SET_DISABLED = 7004,
};

// Kinds of PresetReadListEntryText.
constexpr DWORD PRESET_ENTRY_NAME = 1;
constexpr DWORD PRESET_ENTRY_COMMENT = 2;

// Reads the Name (kind 1) or Comment (kind 2) of the preset whose list key is the text of entry
// `index` of `list` from the printer's section of the user settings file into `buffer` of 1025
// characters; empty when the entry's key does not fit a key or nothing is stored.
void PresetReadListEntryText(DriverContext *context, HWND list, LONG index, DWORD kind, LPWSTR buffer);

INT CtlPresetListFill(DriverContext *context, PageRecord *page, ControlRecord *control);
INT CtlPresetListCommand(DriverContext *context, PageRecord *page, ControlRecord *control, WPARAM wParam,
                         LPARAM lParam);
INT CtlPresetListDraw(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                      WPARAM wParam, LPARAM lParam);
INT CtlToggleListMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                         WPARAM wParam, LPARAM lParam);
