// The default section and the path expansions. See storage/default_section.h.
#include "storage/default_section.h"

#include <cstring>

#include <wchar16.h>

#include "core/catalogue/item_lookup.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/devmode/devmode_layout.h"
#include "core/items/item_values.h"
#include "core/items/storage_services.h"
#include "core/system/ini.h"
#include "core/system/memory.h"
#include "core/system/paths.h"
#include "rules/item_validate.h"
#include "storage/admin_lock_store.h"
#include "storage/settings_file.h"

namespace {

constexpr DWORD kNameChars = INI_SECTION_CHARS;
constexpr WORD ITEM_MACHINE_ID = 35;
constexpr WORD ITEM_DEVMODE_LAST = 696;
constexpr WORD ITEM_PRINTER_FIRST = 10001;
constexpr WORD ITEM_PRINTER_RANGE_FIRST = 10004;  // 10001-10003 hold the user's code
constexpr WORD ITEM_PRINTER_LAST = 10434;
constexpr WORD ITEM_LOCKS_FIRST = 10386;  // the lock switches and the locked resolution
constexpr WORD ITEM_LOCKS_LAST = 10434;
constexpr WORD ITEM_NAMES_FIRST = 1453;  // tray names ... custom media
constexpr WORD ITEM_NAMES_LAST = 1543;
constexpr DWORD kRangeLoad = SETFILE_READ | SETFILE_INSTALL;
constexpr DWORD kRangeSave = SETFILE_WRITE | SETFILE_INSTALL;

static constexpr WCHAR kSystemDrive[] = W("%SYSTEMDRIVE%");
static constexpr WCHAR kSystemRoot[] = W("%SYSTEMROOT%");
constexpr DWORD kSystemDriveChars = 13;
constexpr DWORD kSystemRootChars = 12;
constexpr DWORD kDriveRootChars = 3;  // "C:\"

// The printer's default section name, sanitised.
void SectionName(DriverContext *context, LPWSTR section) {
  // The section name is built the same way for loading and saving, so both directions meet in one
  // section. A printer name longer than the buffer is cut to kNameChars - 1 characters.
  section[0] = 0;
  lstrcpynW(section, PrnGetPrinterName(context), kNameChars);
  const DWORD used = (DWORD)lstrlenW(section);
  // The suffix goes on whole or not at all: the strict comparison keeps one character for the
  // terminator.
  if (used + lstrlenW(DEFAULT_SECTION_SUFFIX) < kNameChars) lstrcpynW(section + used, DEFAULT_SECTION_SUFFIX, kNameChars - used);
  IniSanitizeName(section);
}

// Loads (or saves) the section's items and its two ranges.
BOOL Transfer(DriverContext *context, bool save) {
  if (!context) return FALSE;
  // The administrator's defaults are shared by every user: the section lives in the machine's
  // settings file, which only administrators write.
  WCHAR path[MAX_PATH] = {}, section[kNameChars];
  if (!PathGetDataFileOf(path, 0, PATH_DATA_MACHINE, context->printer) || !path[0]) return FALSE;
  SectionName(context, section);
  // Loading asks for the machine ID's text before any item is touched. A missing section therefore
  // leaves the working devmode as it was, and DefaultSettingsRefresh can turn to the binary
  // defaults instead.
  if (!save) {
    WCHAR id[kNameChars] = {};
    LPCWSTR key = ItemGetName(context, ITEM_MACHINE_ID);
    if (!key || IniGetString(section, key, W(""), id, kNameChars, path) == 0 || !id[0]) return FALSE;
  }
  const DWORD range = save ? kRangeSave : kRangeLoad;
  SetFileTransferItemsIn(context->printer, path, save ? SETFILE_WRITE : SETFILE_READ, context, section);
  SetFileTransferItemRange(path, range, context, section, nullptr, ITEM_PRINTER_RANGE_FIRST, ITEM_PRINTER_LAST);
  SetFileTransferItemRange(path, range, context, section, nullptr, ITEM_NAMES_FIRST, ITEM_NAMES_LAST);
  return TRUE;
}

}  // namespace

BOOL DefaultSettingsLoad(DriverContext *context) { return Transfer(context, false); }

BOOL DefaultSettingsSave(DriverContext *context) { return Transfer(context, true); }

void ItemRevalidateRange(DriverContext *context, WORD first, WORD last) {
  if (!context) return;
  // The counter is wider than the WORD ids, so a `last` of 0xFFFF still ends the loop. Ids without
  // a catalogue row are passed over, which lets callers give ranges with gaps.
  for (DWORD id = first; id <= last; id++) {
    ItemRow *row = ItemFindById(context, (WORD)id);
    if (row) ItemValidateOrReset((WORD)id, (DWORD)ItemGetValue(context, row), context);
  }
}

DWORD DefaultSettingsRefresh(DriverContext *context) {
  if (!context || !context->devmode) return 0;
  // The working devmode serves as scratch space for the refresh: its bytes are put aside here, the
  // defaults are loaded, corrected and stored through it, and the bytes are copied back at the
  // end.
  const DWORD size = DevmodeGetBufferSize();
  BYTE *kept = (BYTE *)MemAllocZeroed(size);
  if (!kept) return 0;
  memcpy(kept, context->devmode, size);
  HANDLE printer = context->printer;
  // The lock switches are the printer's (from printer data), not the section's.
  ULONGLONG locks[ITEM_LOCKS_LAST - ITEM_LOCKS_FIRST + 1];
  // These values are read before the load because the load's printer range, 10004-10434, covers
  // 10386-10434 and would replace them.
  for (WORD id = ITEM_LOCKS_FIRST; id <= ITEM_LOCKS_LAST; id++)
    locks[id - ITEM_LOCKS_FIRST] = ItemGetValueById(context, id, nullptr);
  // The binary defaults are used only when the section cannot be loaded. They are copied in as raw
  // values, so the three ranges are put through validation for the current model. When neither
  // source exists, the steps below go on with the devmode as it stands.
  if (!DefaultSettingsLoad(context) && AdminLockLoadDefaultData(printer, context)) {
    AdminLockCopyDefaultToDevmode(context);
    ItemRevalidateRange(context, ITEM_MACHINE_ID, ITEM_DEVMODE_LAST);
    ItemRevalidateRange(context, ITEM_PRINTER_FIRST, ITEM_PRINTER_LAST);
    ItemRevalidateRange(context, ITEM_NAMES_FIRST, ITEM_NAMES_LAST);
  }
  // The lock switches and the locked values of printer data are applied again over whatever the
  // section held.
  for (WORD id = ITEM_LOCKS_FIRST; id <= ITEM_LOCKS_LAST; id++)
    ItemSetValueById(context, id, locks[id - ITEM_LOCKS_FIRST]);
  AdminLockApplyData(printer, context);
  // The binary copy is taken after the locked values are applied, so it holds them too. Without a
  // lockDefault buffer only the section is written.
  if (context->workArea->lockDefault) {
    memcpy(context->workArea->lockDefault, context->devmode, size);
    AdminLockSaveDefaultData(printer, context);
  }
  DefaultSettingsSave(context);
  // The restore has to follow both stores, since each takes its values from the working devmode.
  memcpy(context->devmode, kept, size);
  MemFree(kept);
  return 1;
}

void PathExpandSystemDrive(LPWSTR buffer, DWORD size, LPCWSTR rest, DriverContext *) {
  if (!buffer || !size) return;
  WCHAR system[MAX_PATH] = {};
  // The system directory is asked for only to learn its drive: "C:\Windows\system32" is cut after
  // three characters to "C:\", and `rest` goes behind that.
  const UINT n = GetSystemDirectoryW(system, MAX_PATH);
  const DWORD restChars = (DWORD)lstrlenW(rest);
  // The 4 stands for the three root characters and the terminator, so a `rest` of 10 characters
  // needs a buffer of at least 14. A buffer too small for the system directory itself is turned
  // down as well, and every refusal leaves an empty string.
  if (n == 0 || n >= MAX_PATH || n >= size || n < kDriveRootChars || size < restChars + 4) {
    buffer[0] = 0;
    return;
  }
  system[kDriveRootChars] = 0;
  lstrcpynW(buffer, system, size);
  lstrcpynW(buffer + kDriveRootChars, rest, size - kDriveRootChars);
}

void PathExpandSystemRoot(LPWSTR buffer, DWORD size, LPCWSTR rest, DriverContext *) {
  if (!buffer || !size) return;
  PathMakeWindowsDirFile(buffer, size, rest);
}

BOOL PathExpandSystemVariables(LPWSTR path, DWORD size, DriverContext *context) {
  if (!path || !size) return FALSE;
  // A colon in second place is enough to count as drive-qualified. The first character is tested
  // before it so that an empty string is not read past its terminator.
  if (path[0] && path[1] == W(':')) return TRUE;
  const DWORD length = (DWORD)lstrlenW(path);
  if (length >= MAX_PATH) return FALSE;
  // The tail is copied out first because the expansion writes into `path`, the same buffer the
  // tail is in. The length test above ensures that it fits uncut.
  WCHAR rest[MAX_PATH] = {};
  if (length >= kSystemDriveChars && WcsNICmp(path, kSystemDrive, kSystemDriveChars) == 0) {
    lstrcpynW(rest, path + kSystemDriveChars, MAX_PATH);
    PathExpandSystemDrive(path, size, rest, context);
    // The expansion reports failure by emptying the buffer, so the first character decides the
    // result.
    return path[0] != 0;
  }
  if (length >= kSystemRootChars && WcsNICmp(path, kSystemRoot, kSystemRootChars) == 0) {
    lstrcpynW(rest, path + kSystemRootChars, MAX_PATH);
    PathExpandSystemRoot(path, size, rest, context);
    return path[0] != 0;
  }
  return FALSE;
}
