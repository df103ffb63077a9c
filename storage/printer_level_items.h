// The printer-level items in printer data, and the few devmode and scratch items kept in the
// per-printer user settings file: loading them into a context, saving what changed since the
// context's last snapshot, the packed administrator lock words and job-action word, and the
// alias mode in which items are kept under their own names.
//
// DevSettingsLoadArea, DevSettingsLoadByType, DevSettingsSaveItemToPrinter (by item id) and
// DevSettingsSaveJobAreas are declared with the other storage services
// (core/items/storage_services.h).
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Storage areas of a load or save (DEV_SETTINGS_AREA_ALL, -1, is every area).
constexpr LONG DEV_SETTINGS_AREA_DEVMODE = 1;
constexpr LONG DEV_SETTINGS_AREA_PRINTER_ITEMS = 2;
constexpr LONG DEV_SETTINGS_AREA_SCRATCH = 3;

// Load modes: 2 keeps items the feature handlers allow under their own names in the user
// settings file (for the rest of the context's life); 0x10 is the data manager's fetch.
constexpr DWORD DEV_SETTINGS_MODE_ALIAS = 2;
constexpr DWORD DEV_SETTINGS_MODE_DATA_MANAGER = 0x10;

// Save flags: the low bits select the items (0x1 printer-level items only, 0x4 only
// wdmCustomFunc0-31; exactly 2 is the alias mode); 0x80000000 writes without change detection.
constexpr DWORD DEV_SETTINGS_SAVE_PRINTER_ONLY = 0x1;
constexpr DWORD DEV_SETTINGS_SAVE_CUSTOM_FUNCS = 0x4;
constexpr DWORD DEV_SETTINGS_SAVE_ALL = 0x80000000;

// Packed value names.
static constexpr WCHAR PACKED_LOCK_INFO[] = W("zdmLockInfo");
static constexpr WCHAR PACKED_LOCK_BITS_0[] = W("zdmLock000InfoBit");
static constexpr WCHAR PACKED_LOCK_BITS_1[] = W("zdmLock001InfoBit");
static constexpr WCHAR PACKED_JOB_ACTIONS[] = W("zdmAction");

// Loads the items of `area` (-1 every area) from printer data and the user settings file under
// the global named mutex. `state` is the data manager's (unused: there is none). Always 1.
DWORD DevSettingsLoadAreaEx(HANDLE printer, DriverContext *context, LONG area, DWORD mode, void *state);
// Saves the items of `area` under `flags` (above); with change detection only what differs
// from the context's snapshot. 1; 0 when a write of printer data was refused, with the last
// error of the first refusal (every other item is still written).
DWORD DevSettingsSaveArea(HANDLE printer, DriverContext *context, LONG area, DWORD flags);
// The printer-level area, then the font lists when changed (or, the second, as the model
// lists them); TRUE when both succeeded.
BOOL DevSettingsSavePrinterAreaWithFonts(HANDLE printer, DriverContext *context);
BOOL DevSettingsSavePrinterAreaWithModelFonts(HANDLE printer, DriverContext *context);

// One item from printer data under its key: a one-bit item from a 4-byte 0 or 1, any other
// from at most its width (a shorter value zero-fills the rest). TRUE without reading for a row
// without a key; FALSE, the item unchanged, when the value is missing or too long.
BOOL DevSettingsLoadItemFromPrinter(HANDLE printer, DriverContext *context, ItemRow *row, DWORD mode, void *state);
// One item where its row keeps it: printer data for printer-level items of store kind 1, the
// settings file `file` (null: the user settings file) for store kind 2; TRUE for any other.
BOOL DevSettingsSaveItem(HANDLE printer, DriverContext *context, ItemRow *row, LPCWSTR file);
// As DevSettingsSaveItem, except that a settings-file key already holding the item's text is
// left alone (SetFileSaveItemIfChanged).
BOOL DevSettingsSaveItemIfChanged(HANDLE printer, DriverContext *context, ItemRow *row, LPCWSTR file);
// One item as printer data under its key: REG_DWORD for "Logging", REG_BINARY otherwise, of
// the kind's size (a one-bit item as a 4-byte 0 or 1, text as its whole field). TRUE without
// writing for a row without a key; FALSE when the write fails.
BOOL DevSettingsSaveItemToPrinter(HANDLE printer, DriverContext *context, ItemRow *row);
// The same two under the item's own name for this one call; FALSE for a null row or an item
// without a name.
BOOL DevSettingsLoadItemByAlias(HANDLE printer, DriverContext *context, ItemRow *row);
BOOL DevSettingsSaveItemByAlias(HANDLE printer, DriverContext *context, ItemRow *row);

// A run of bit items read as one value `name` of kind `packedKind` through the first row (its
// width and offset hold the run's bits): printer data for area 2, the user settings file for
// areas 1 and 3. When the value cannot be read, the items are read one by one and the packed
// value is written from them. FALSE only for a null row.
BOOL LockInfoLoadPacked(HANDLE printer, DriverContext *context, ItemRow *firstRow, LONG area, DWORD packedKind,
                        LPCWSTR name, WORD firstId, WORD lastId);
// The run written as one value; FALSE only for a null row.
BOOL LockInfoSavePacked(HANDLE printer, DriverContext *context, ItemRow *firstRow, LONG area, DWORD packedKind,
                        LPCWSTR name);

// Printer-level items of a device transfer: 10001-10434 but 10001-10011, 10354 and 10355.
BOOL DevSettingsIsPrinterItemForSave(const ItemRow *row);
// Custom media are in use: feature level 5, build option 12 and model flag 1 (off in this build).
BOOL CustomMediaIsEnabled(const DriverContext *context);
