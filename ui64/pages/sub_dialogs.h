// Every dialog the page engine opens on top of a page: a modal sub-dialog, a nested property
// sheet or a file dialog, each inside one level of the devmode history so that cancelling it
// restores what it changed.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Modes of PageOpenDialog: a modal sub-dialog, or (any of the bits 0xF0) a nested sheet of the
// pages sharing a bit with the mode.
constexpr WORD DIALOG_MODE_MODAL = 4;
constexpr WORD DIALOG_MODE_PRESET_PAGES = 16;  // the nested sheet of pages 1002-1005
// A modal dialog's end code when it was cancelled.
constexpr INT DIALOG_CANCELLED = 2;

// Opens page `pageId` owned by `owner`: -1 without the language library, memory or a free
// history level; 0 for an unknown page; else the dialog's result (a modal dialog's end code, the
// nested sheet's result, non-zero when a file dialog chose a file; after a save the save's).
INT PageOpenDialog(DriverContext *context, WORD mode, WORD pageId, HWND owner);
