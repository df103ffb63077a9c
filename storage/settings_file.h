// Settings files: the flag word that chooses which items a load or save transfers, the status
// word it leaves, the header that ties a section to the driver's model, language and version,
// the item filters, the core transfer, the printer-level part of whole-settings files, the
// administrator-lock check of a file, the range transfer of installation, the masking of custom
// media values and the per-user function values.
//
// A file is ini-style 8-bit text (storage/settings_text.h); each item is one key named after the
// item, in the section the transfer chose.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// SetFileFlags.
enum SetFileFlag : DWORD {
  SETFILE_READ = 0x1,
  SETFILE_WRITE = 0x2,
  SETFILE_PRESET = 0x4,         // members of the preset set
  SETFILE_INSTALL = 0x8,        // install file: language section on load, no header
  SETFILE_QUALITY = 0x10,       // members of the quality set
  SETFILE_WATERMARK = 0x20,     // members of the watermark set; header "ZstVersion" only
  SETFILE_FREE_SIZE = 0x80,     // items 915-919; header "ZstVersion" only
  SETFILE_DEVICE = 0x100,       // the whole table, printer-level items only
  SETFILE_SRC_FREE_SIZE = 0x200,  // items 920-924; no header
  SETFILE_LAST = 0x800,         // section "ZEPTZsdSection", preset set only
  SETFILE_SCRATCH = 0x1000,     // items stored in the scratch area only
  SETFILE_LANGUAGE = 0x2000,    // loads read the language section and no header
  SETFILE_NO_MESSAGE = 0x8000,  // no message on a rejected header
  SETFILE_SAVE_LANGUAGE = 0x10000,  // save into the language section
  SETFILE_DRIVER_SECTION = 0x20000,  // load the driver-name section when the file has one
};

// SetFileStatus (any other value: the platform error of creating the file for writing).
enum SetFileStatusCode : DWORD {
  SETFILE_STATUS_OK = 0,
  SETFILE_STATUS_HEADER = 1,   // another model, language or settings version, or a key missing
  SETFILE_STATUS_UNREADABLE = 2,
  SETFILE_STATUS_LOCKED = 3,   // a locked item has another value in the file
};

// Section names of their own.
static constexpr WCHAR SETFILE_SECTION_LAST[] = W("ZEPTZsdSection");
static constexpr WCHAR SETFILE_SECTION_PRINTER[] = W("ZEPTPrnSection");
static constexpr WCHAR SETFILE_LAST_FILE[] = W("zorlast.txt");
// Characters of a list entry's own section name ("FreeSize9us", "Stamp256us", ...).
constexpr DWORD LIST_SECTION_CHARS = 64;

// Header keys.
static constexpr WCHAR SETFILE_KEY_VERSION[] = W("ZstVersion");
static constexpr WCHAR SETFILE_KEY_MACHINE[] = W("ZstMachine");
static constexpr WCHAR SETFILE_KEY_LANGUAGE[] = W("ZstLanguage");
static constexpr WCHAR SETFILE_KEY_OS_KIND[] = W("ZstOSKind");

// Item filters; FALSE for a null row.
BOOL SetFileIsInstallItem(const ItemRow *row);
BOOL SetFileIsWholeLoadItem(const ItemRow *row);
BOOL SetFileIsNotAuthSecret(const ItemRow *row);
BOOL SetFileIsNotJobStatusItem(const ItemRow *row);
BOOL SetFileIsInstallableItem(const ItemRow *row);
BOOL SetFileIsNotLockInfoItem(WORD id);
BOOL SetFileIsLockBitItem(WORD id);
BOOL SetFileIsWholeSaveItem(const ItemRow *row);
// Items that hold a password, a key or an access code: never written into any settings file,
// and ignored when a file holds them.
BOOL SetFileIsSecretItem(WORD id);
// Items that hold the user's code: written only into files that no other ordinary user reads.
BOOL SetFileIsUserCodeItem(WORD id);
// Device transfers: printer-level items (10001-10434 but 10001-10011, 10354, 10355) and, with
// custom media enabled, the custom media items 1495-1543.
BOOL DevSettingsIsPrinterItem(const DriverContext *context, const ItemRow *row);
BOOL DevSettingsIsCustomMediaItem(const DriverContext *context, const ItemRow *row);
// Members of the three item sets of the item table.
BOOL ItemIsInPresetSet(const ItemRow *row);
BOOL ItemIsInQualitySet(const ItemRow *row);
BOOL ItemIsInWatermarkSet(const ItemRow *row);

// a / 100 == b / 100, both taken as 16-bit unsigned.
BOOL SetFileVersionSameMajor(DWORD a, DWORD b);
// Writes "ZstVersion" and, unless `versionOnly`, "ZstMachine", "ZstLanguage" and "ZstOSKind"
// into the composed section at *cursor, or without a buffer into `section` of the file.
BOOL SetFileWriteHeader(LPCWSTR path, LPSTR buffer, DriverContext *context, LPCWSTR section, DWORD *cursor,
                        BOOL versionOnly);
// Checks the header on a read (FALSE: rejected) or writes it on a write, as the flags decide. An
// accepted older version of the same major runs the devmode conversion steps first.
BOOL SetFileCheckHeader(LPCWSTR path, LPCWSTR section, DWORD flags, BOOL showMessage, DriverContext *context,
                        LPCSTR sectionText, LPSTR buffer, DWORD *cursor, BOOL sameMajor);
// "ZstOSKind" of the printer's section; 65535 when absent.
DWORD SetFileReadOSKind(LPCWSTR path, DriverContext *context);

// Whether every locked item (tray, media, N-up kind, print type, duplex, colour, resolution)
// has its current value in `section` of the file.
BOOL AdminLockCheckSetFile(DriverContext *context, LPCWSTR path, LPCWSTR section, DWORD flags);
BOOL AdminLockCheckItemInFile(DriverContext *context, LPCWSTR path, LPCWSTR section, LPCWSTR key, ItemRow *row);

// The core transfer; `flags` must hold SETFILE_READ or SETFILE_WRITE. The status word tells a
// rejected header (TRUE, nothing read), an unreadable file, a failed lock check or a failed
// write. A load's result is FALSE when any key it looked for was missing.
BOOL SetFileTransferItems(HANDLE printer, LPCWSTR path, DWORD flags, DriverContext *context);
// The same with `section` in place of the printer's own section (the name the flags would
// otherwise take from the printer-name buffer).
BOOL SetFileTransferItemsIn(HANDLE printer, LPCWSTR path, DWORD flags, DriverContext *context, LPCWSTR section);
// The printer-level part of a plain whole-settings load or save (items `first`-`last`).
BOOL SetFileTransferPrinterItems(LPCWSTR path, DWORD flags, DriverContext *context, WORD first, WORD last);
// Items `first`-`last` through the ini functions into or from `section`; the font-list items
// 10004-10009 keep their values. `keyBuffer` is unused (the keys are the items' names).
BOOL SetFileTransferItemRange(LPCWSTR path, DWORD flags, DriverContext *context, LPCWSTR section, LPWSTR keyBuffer,
                              WORD first, WORD last);

// Replaces custom media values of the media items by 1 until the unmask puts them back (one
// masked save at a time per thread).
BOOL CustomMediaMaskForSave(DriverContext *context);
void CustomMediaUnmaskAfterSave(DriverContext *context);

// Saves the selected items (and, for whole settings, the printer-level part) into the file.
// The context's devmode is left as it was.
BOOL SetFileSave(HANDLE printer, DriverContext *context, LPCWSTR path, DWORD flags);
// The same with `section` where the printer's own section would be (null: the printer's name),
// for a list entry kept in a section of its own; the context's printer name is not touched.
BOOL SetFileSaveIn(HANDLE printer, DriverContext *context, LPCWSTR path, DWORD flags, LPCWSTR section);
// A load (SetFileLoad) with `section` where the printer's own section would be (null: the
// printer's name); a file holding the driver's section still gives that one to a whole load.
BOOL SetFileLoadIn(HANDLE printer, DriverContext *context, LPCWSTR path, DWORD flags, LPCWSTR section);
// The preset items and the header into "ZEPTZsdSection" of "zorlast.txt" beside the user
// settings file (PathGetRuleDataDir).
BOOL SetFileSaveLastSettings(HANDLE printer, LPCWSTR path, DWORD flags, DriverContext *context);

// The user's function values wdmSpecial1-16: 0 for each whose build option is off; the others
// from the keys "Function1"-"Function16" of the user-information ini that the driver's second
// ini names for the printer (only a path inside the driver's or a data directory), in the
// section its "SectionName" chooses ("User", "Driver" or "Printer"). When the file or the
// section cannot be had, every remaining one is 0.
void UserFunctionSettingsLoad(DriverContext *context);
