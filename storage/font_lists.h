// The printer's three font lists in its printer data: the built-in device fonts, the option
// fonts of installed cartridges and the font substitution table (with a default table kept
// apart). A context holds the lists it loaded through its pointer-wide font-list references
// (CtxGetFontListSlot) and their counts in items 10006, 10008 and 10004.
//
// Printer data (REG_BINARY; counts 2-byte little-endian):
//   "DeviceFontNum", "DeviceFont"            count, count x 68-byte DeviceFontEntry
//   "OptionFontNum", "OptionFont"            the same for option fonts
//   "FontTableNum"                           entries of the working substitution table
//   "TTFontTable%d", "DevFontTable%d"        the two 64-byte halves of entry n (from 1)
//   "LastFontTableNum"                       pairs last written
//   "DefFontTableNum", "TTFontDefTable%d", "DevFontDefTable%d"   the default table
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"
#include "core/model/model_nodes.h"

// Flags of the savers.
constexpr DWORD FONT_SAVE_FROM_MODEL = 0x1;    // the model's list instead of the context's
constexpr DWORD FONT_SAVE_IF_CHANGED = 0x2;    // only when it differs from the snapshot's
constexpr DWORD FONT_SAVE_DEFAULT_TABLE = 0x100;  // the default substitution table

// Loaders. A count that is missing is repaired from the model's list, which is then read back.
// A list is taken with as many whole records as both its count and its stored bytes give, its
// names always terminated. TRUE when the list was loaded (the substitution table: also when it
// is empty); FALSE, with the count and reference at 0, otherwise.
BOOL FontLoadAll(HANDLE printer, DriverContext *context);
BOOL FontLoadDeviceList(HANDLE printer, DriverContext *context);
BOOL FontLoadOptionList(HANDLE printer, DriverContext *context);
BOOL FontLoadSubstTable(HANDLE printer, DriverContext *context);
// Makes the default table the working table; FALSE only when a stored default could not be read.
BOOL FontLoadDefaultSubstTable(HANDLE printer, DriverContext *context);

// Savers: 1 for both of the all-list forms.
BOOL FontSaveAllChanged(HANDLE printer, DriverContext *context);
BOOL FontSaveAllFromModel(HANDLE printer, DriverContext *context);
// FALSE without writing for an empty list; otherwise TRUE unless a write failed.
BOOL FontSaveDeviceList(HANDLE printer, DriverContext *context, DWORD flags);
BOOL FontSaveOptionList(HANDLE printer, DriverContext *context, DWORD flags);
// TRUE when every write succeeded (also when there was nothing to write).
BOOL FontSaveSubstTable(HANDLE printer, DriverContext *context, WORD flags);
// Stores the model's table as the default table once: when "DefFontTableNum" cannot be read.
BOOL FontInstallDefaultSubstTable(HANDLE printer, DriverContext *context);

// The substitution table's halves in printer data. The writer puts entries 1..count, then the
// count ("LastFontTableNum" or, with FONT_SAVE_DEFAULT_TABLE, "DefFontTableNum"), then removes the
// working table's pairs of a longer previous table. The reader returns 0 or the first failing
// read's error code (ERROR_NOT_ENOUGH_MEMORY for no table); a missing half empties its entry.
BOOL FontWriteSubstEntries(HANDLE printer, const FontSubstEntry *table, LONG count, WORD flags);
DWORD FontReadSubstEntries(HANDLE printer, FontSubstEntry *table, LONG count, DWORD flags);
// Deletes the pairs numbered 1.."LastFontTableNum"; 1.
BOOL FontDeleteSubstEntries(HANDLE printer);
// The table as two arrays of 64-byte halves and back.
void FontSplitSubstEntries(const FontSubstEntry *table, BYTE *first, BYTE *second, LONG count);
void FontJoinSubstEntries(FontSubstEntry *table, const BYTE *first, const BYTE *second, LONG count);

// Frees the lists the context's references hold and sets the lists and their counts to 0.
void FontFreeDeviceLists(DriverContext *context);
