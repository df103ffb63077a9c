// Settings files: filters, header, core transfer, printer-level part, lock check, range transfer,
// load and save. See storage/settings_file.h.
#include "storage/settings_file.h"

#include <cstring>
#include <iterator>

#include <wchar16.h>

#include "core/catalogue/item_lookup.h"
#include "core/catalogue/item_types.h"
#include "core/catalogue/tables.h"
#include "core/context/driver_names.h"
#include "core/context/build_options.h"
#include "core/context/driver_paths.h"
#include "core/context/switches.h"
#include "core/devmode/devmode_convert.h"
#include "core/devmode/devmode_layout.h"
#include "core/devmode/devmode_merge.h"
#include "core/devmode/free_size_slots.h"
#include "core/devmode/public_fields.h"
#include "core/items/job_info_items.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_predicates.h"
#include "core/items/item_values.h"
#include "core/items/notify_records.h"
#include "core/items/services.h"
#include "core/items/storage_services.h"
#include "core/model/model_nodes.h"
#include "core/system/files.h"
#include "core/system/ini.h"
#include "core/system/memory.h"
#include "core/system/paths.h"
#include "core/system/sync.h"
#include "core/system/thread_values.h"
#include "rules/computed/model_lists.h"
#include "storage/admin_lock_store.h"
#include "storage/data_dirs.h"
#include "storage/default_section.h"
#include "storage/free_sizes.h"
#include "storage/printer_data.h"
#include "storage/preset_conditions.h"
#include "storage/printer_level_items.h"
#include "storage/quality_lists.h"
#include "storage/settings_text.h"
#include "storage/settings_values.h"
#include "storage/stamps.h"
#include "storage/user_lists_upgrade.h"

namespace {

constexpr DWORD kNameChars = INI_SECTION_CHARS;
// Stands for a header key that is not there, because the ini reads take it as their default. A
// file that really stored 65535 could not be told from one without the key, so no version, model
// or language code may use that value.
constexpr DWORD kHeaderAbsent = 65535;
// Both the file's version and the driver's must reach this number before SetFileCheckHeader runs
// conversion steps. With a file at 250 and a driver at 410 no step runs, even if the file is
// otherwise accepted.
constexpr DWORD kConvertibleFrom = 300;
constexpr DWORD kLockFeatureLevel = 2;
// Table positions count from 0, so the loop ends after position 1248. Rows behind that are reached
// with SETFILE_DEVICE, where SkipItem lets through just printer items and enabled custom-media
// items.
constexpr ULONGLONG kLoopPositions = 1249;  // without a device transfer: items 1-1249
// An item without a name at positions 0 to 33 is stored under its decimal id; from position 34 on
// it is left out of the file. TransferItems also passes this value as a position to turn the
// numeric keys off.
constexpr WORD kUnnamedKeyedPositions = 34;

constexpr WORD ITEM_DM_FIELDS = 6;
constexpr WORD ITEM_ICM_METHOD = 27;
constexpr WORD ITEM_ICM_INTENT = 28;
constexpr WORD ITEM_UI_MODE_CHANGE = 36;
constexpr WORD ITEM_PRESET_NO = 37;
constexpr WORD ITEM_ADJUST_MODE = 128;
constexpr WORD ITEM_WATERMARK_ID = 118;
constexpr WORD ITEM_COLOR_MATCHING = 130;
constexpr WORD ITEM_ICM_TYPE = 131;
constexpr WORD ITEM_ICM_INTENT_Z = 132;
constexpr WORD ITEM_LANGUAGE = 169;
constexpr WORD ITEM_OS_KIND = 707;
// Item 707 lies inside this range, so the operating-system kind travels as a header key written by
// SetFileWriteHeader and is not read back by the item loop.
constexpr WORD ITEM_HEADER_FIRST = 697;  // private header and environment: never transferred
constexpr WORD ITEM_HEADER_LAST = 914;
constexpr WORD ITEM_FREE_SIZE_FIRST = 915;
constexpr WORD ITEM_SRC_FREE_SIZE_FIRST = 920;
constexpr WORD ITEM_WM_LINE_FIRST = 1022;  // wdmWmLinePitch ... wdmWmSecretPattern
constexpr WORD ITEM_WM_LINE_LAST = 1032;
// Items 1169 to 1184. UserFunctionSettingsLoad fills them from the user-information file, so a
// whole-settings load remembers them beforehand and puts them back instead of keeping what the
// settings file says.
constexpr WORD ITEM_SPECIAL_FIRST = 1169;
constexpr WORD ITEM_SPECIAL_COUNT = 16;
constexpr WORD ITEM_LOCK_VALUES_FIRST = 1201;
constexpr WORD ITEM_LOCK_VALUES_LAST = 1216;
constexpr WORD ITEM_CUSTOM_MEDIA_FIRST = 1495;
constexpr WORD ITEM_CUSTOM_MEDIA_LAST = 1543;
constexpr WORD ITEM_PRINTER_FIRST = 10001;
constexpr WORD ITEM_PRINTER_LAST = 10434;
constexpr WORD ITEM_PRINTER_OWN_LAST = 10011;
constexpr WORD ITEM_AUTH_MODE = 10354;
constexpr WORD ITEM_AUTH_SECURE_MODE = 10355;
constexpr WORD ITEM_LOCK_INFO = 10386;
constexpr WORD ITEM_LOCK_BITS_FIRST = 10418;
constexpr WORD ITEM_FONT_LISTS_FIRST = 10004;
constexpr WORD ITEM_FONT_LISTS_LAST = 10009;
constexpr WORD ITEM_RESOLUTION_BOTH = 152;
constexpr WORD ITEM_NUP_POST_KIND = 91;

// These are the public devmode's dmFields bits for ICM method (0x800000) and ICM intent
// (0x1000000) together; the next constant is the bit for the media type. A cleared bit tells
// readers of the devmode to ignore the member.
constexpr DWORD DM_ICM_FIELDS = 0x1800000;
constexpr DWORD DM_MEDIA_TYPE_FIELD = 0x2000000;
constexpr DWORD OS_KIND_95 = 0, OS_KIND_NT40 = 1, OS_KIND_98 = 3;
constexpr DWORD kNoPreset = 255;

// Item set marks of the state word.
constexpr ULONGLONG STATE_PRESET_SET = 0x0c;
// Two bits make up the mark of a set, and one of them is enough for membership, since the tests
// below check for a non-zero result and not for the full mask.
constexpr ULONGLONG STATE_QUALITY_SET = 0x30;
constexpr ULONGLONG STATE_WATERMARK_SET = 0xc0;

bool InRange(WORD id, WORD first, WORD last) { return id >= first && id <= last; }

// Looks at the second character alone, after making sure the first is not the terminator. A bare
// file name fails, which matters because the Windows profile functions would look for it in the
// Windows directory; a network path fails too, as its second character is a backslash.
bool DriveQualified(LPCWSTR path) { return path && path[0] && path[1] == W(':'); }

// The job-information category of the user's code: its items may enter the user's own files;
// those of the other secret categories enter no file.
constexpr DWORD kUserCodeCategory = 0x1;


// Gives a row the transfer's section and key for its lifetime.
class RowKey {
 public:
  // Holds borrowed pointers: the section and key texts must outlive the guard, because the row
  // points straight at them meanwhile. The old pointers come back in the destructor, so a continue
  // or return in the guarded block cannot leave the row with a dangling key.
  RowKey(ItemRow *row, LPCWSTR section, LPCWSTR key) : row_(row), section_(row->section), key_(row->key) {
    row->section = section;
    row->key = key;
  }
  ~RowKey() {
    row_->section = section_;
    row_->key = key_;
  }
  // A copy would restore the row twice, the second time possibly after another guard had already
  // set new pointers.
  RowKey(const RowKey &) = delete;
  RowKey &operator=(const RowKey &) = delete;

 private:
  ItemRow *row_;
  LPCWSTR section_;
  LPCWSTR key_;
};

// Decimal text of a 32-bit value.
void FormatDecimal(LPWSTR text, DWORD value) {
  // Ten digits for 4294967295 plus room to spare. Digits come out lowest first and are then
  // reversed: 123 is collected as 3, 2, 1 and written as "123". The do-while makes 0 give "0" and
  // not an empty text. The caller's buffer needs 11 characters.
  WCHAR digits[12];
  int n = 0;
  do {
    digits[n++] = (WCHAR)(W('0') + value % 10);
    value /= 10;
  } while (value);
  int at = 0;
  while (n) text[at++] = digits[--n];
  text[at] = 0;
}

// The key of an item: its name, or for an unnamed item among the first positions its id.
LPCWSTR ItemKey(const DriverContext *context, const ItemRow *row, ULONGLONG position, LPWSTR scratch) {
  // The result points either to the catalogue's name or into `scratch`, so a numeric key is valid
  // only until the next call with the same buffer. Null means the item has no key and is not
  // transferred.
  LPCWSTR name = ItemGetName(context, row->id);
  if (name && name[0]) return name;
  if (position >= kUnnamedKeyedPositions) return nullptr;
  FormatDecimal(scratch, row->id);
  return scratch;
}

DWORD DescriptorValue(const DriverContext *context, int slot) {
  return (DWORD)context->descriptor->slots[slot].value;
}

// Whether `path` lies in the machine data directory, which every user may read.
bool InSharedDirectory(DriverContext *context, LPCWSTR path) {
  // A plain prefix match would be too generous, hence the look at the character after it. With the
  // directory C:\Data (7 characters) the path C:\Data\a.ini has a backslash at index 7 and
  // matches, while C:\Database\a.ini has a letter there and does not. A directory that already
  // ends in a backslash needs no such check.
  WCHAR dir[MAX_PATH] = {};
  DWORD n = PathGetMachineDir(dir, MAX_PATH, context);
  if (n == 0 || n >= MAX_PATH) return true;  // unknown: treat as shared
  if (WcsNICmp(path, dir, n) != 0) return false;
  return path[n] == W('\\') || path[n] == 0 || dir[n - 1] == W('\\');
}

// The section a transfer uses: the language section, the last-settings section, or the
// printer's own (`own`: the caller's explicit section, else the printer's name).
void ChooseSection(DriverContext *context, DWORD flags, LPCWSTR own, LPWSTR section) {
  // The language and install flags pick the language section for reading alone; a write with them
  // goes on to the later cases. SETFILE_LAST wins over the caller's own section. The name is cut
  // to the buffer and sanitized here, so callers may hand in raw printer or driver names.
  const bool read = flags & SETFILE_READ;
  LPCWSTR name;
  if ((flags & SETFILE_LANGUAGE) && read)
    name = IniGetLanguageSectionName(context);
  else if ((flags & SETFILE_INSTALL) && read)
    name = IniGetLanguageSectionName(context);
  else if (flags & SETFILE_LAST)
    name = SETFILE_SECTION_LAST;
  else
    name = own ? own : PrnGetPrinterName(context);
  lstrcpynW(section, name ? name : W(""), kNameChars);
  IniSanitizeName(section);
}

// The loop's filters in their order; true when the item is not transferred.
bool SkipItem(DriverContext *context, const ItemRow *row, DWORD flags, LPCWSTR path) {
  // One rejection is enough, and the cheap set tests come first, so the feature handlers are asked
  // only about items that passed them. An item has to survive the whole list to be read or
  // written.
  const WORD id = row->id;
  const bool read = flags & SETFILE_READ, write = flags & SETFILE_WRITE;
  // These compare the complete flags word, so a further bit beside read or write makes the
  // transfer a partial one, and the whole-load and whole-save filters no longer apply.
  const bool plainLoad = flags == SETFILE_READ, plainSave = flags == SETFILE_WRITE;
  // A preset write without SETFILE_DRIVER_SECTION is not narrowed to the preset set here; reads
  // and driver-section writes are. The next test adds the language transfers in both directions.
  if ((flags & SETFILE_PRESET) && (read || (flags & SETFILE_DRIVER_SECTION)) && !ItemIsInPresetSet(row)) return true;
  if ((flags & SETFILE_PRESET) && (flags & SETFILE_LANGUAGE) && !ItemIsInPresetSet(row)) return true;
  if ((flags & SETFILE_QUALITY) && !ItemIsInQualitySet(row)) return true;
  if (flags & SETFILE_WATERMARK) {
    if (!ItemIsInWatermarkSet(row)) return true;
  } else if (write && InRange(id, ITEM_WM_LINE_FIRST, ITEM_WM_LINE_LAST)) {
    // Items 1022 to 1032 are written by watermark transfers and by no other kind. Reading them is
    // not stopped here, so a file that holds them can still deliver them.
    return true;
  }
  if ((flags & SETFILE_INSTALL) && !SetFileIsInstallItem(row)) return true;
  // The record starts without a veto, and just the value 1 counts as one. The cast is needed
  // because the record carries a non-const row.
  NotifySetFileItem veto = {const_cast<ItemRow *>(row), 0};
  FeatureDispatchNotify(context, FEATURE_NOTIFY_SETFILE_ITEM, &veto);
  if (veto.veto == 1) return true;
  if ((flags & SETFILE_SCRATCH) && ItemTypeGetArea(row->type) != ITEM_AREA_SCRATCH) return true;
  if ((flags & SETFILE_DEVICE) && !DevSettingsIsPrinterItem(context, row) && !DevSettingsIsCustomMediaItem(context, row))
    return true;
  if (plainLoad && (!SetFileIsWholeLoadItem(row) || !SetFileIsNotJobStatusItem(row))) return true;
  if ((flags & SETFILE_LAST) && !ItemIsInPresetSet(row)) return true;
  if (!SetFileIsNotAuthSecret(row)) return true;
  if ((flags & SETFILE_INSTALL) && !SetFileIsInstallableItem(row)) return true;
  if (BuildLevelIsSupported(context, kLockFeatureLevel) && !SetFileIsNotLockInfoItem(id)) return true;
  if (plainSave && !SetFileIsWholeSaveItem(row)) return true;
  // Secrets reach no file and are taken from none; the user's code stays out of shared files.
  if (SetFileIsSecretItem(id)) return true;
  // The target decides for the user's code: it may be written beside the user's own files but not
  // below the machine data directory. An unknown machine directory counts as shared, so in doubt
  // the code is not written.
  if (write && SetFileIsUserCodeItem(id) && InSharedDirectory(context, path)) return true;
  return false;
}

// Whether the lock that governs `id` is on; -1 when the check cannot be made.
int LockFor(DriverContext *context, WORD id) {
  // Several items can hang on one lock: 56 and 91 share one, and so do 38, 39 and 152. Item 152 is
  // held just when the resolution lock is of kind 1; kind -1 gives -1, which makes the caller
  // refuse the file. Items not listed are free.
  switch (id) {
    case 13: return AdminLockIsTrayLocked(context) ? 1 : 0;
    case 54: return AdminLockIsMediaLocked(context) ? 1 : 0;
    case 56:
    case ITEM_NUP_POST_KIND: return AdminLockIsNupKindLocked(context) ? 1 : 0;
    case 209: return AdminLockIsPrintTypeLocked(context) ? 1 : 0;
    case 58: return AdminLockIsDuplexLocked(context) ? 1 : 0;
    case 15: return AdminLockIsColorLocked(context) ? 1 : 0;
    case 38:
    case 39: return AdminLockIsResolutionLocked(context) ? 1 : 0;
    case ITEM_RESOLUTION_BOTH:
      if (!AdminLockIsResolutionLocked(context)) return 0;
      switch (AdminLockGetResolutionKind(context)) {
        case -1: return -1;
        case 1: return 1;
        default: return 0;
      }
    default: return 0;
  }
}

// The items the lock check visits, in order.
constexpr WORD kLockCheckedItems[] = {13, 54, 56, 91, 209, 58, 15, 152, 38, 39};

// The core transfer with the printer's own section given explicitly (null: the printer's
// name), so no caller swaps names into the context's printer-name buffer.
BOOL TransferItems(HANDLE printer, LPCWSTR path, DWORD flags, DriverContext *context, LPCWSTR own) {
  if (!context) return FALSE;
  // The status is cleared before anything can fail, so that what a caller reads afterwards belongs
  // to this transfer and not to an earlier one.
  SetFileSetLastError(context, SETFILE_STATUS_OK);
  if (!DriveQualified(path)) return FALSE;
  const bool read = flags & SETFILE_READ;
  WCHAR section[kNameChars];
  ChooseSection(context, flags, own, section);

  LPSTR text = nullptr;
  LPCSTR sectionText = nullptr;
  LPSTR buffer = nullptr;
  DWORD cursor = 0;
  // A read loads the file once and takes the items from memory. A write composes header and items
  // in a buffer and touches the file at the end, so a failure on the way leaves the old section in
  // place. With both bits set, read wins.
  if (read) {
    text = IniBufLoadFile(path);
    if (!text) {
      SetFileSetLastError(context, SETFILE_STATUS_UNREADABLE);
      return FALSE;
    }
    sectionText = IniBufFindSection(section, text);
  } else {
    buffer = (LPSTR)MemAllocZeroed(INI_BUF_WRITE_BYTES);
    if (!buffer) return FALSE;
    // The section line has to go in first: the header keys and items are appended behind it
    // through the same cursor.
    IniBufPutSection(&cursor, section, buffer);
  }
  // Releases whichever of the two blocks was obtained on each way out from here on. They come from
  // different allocators, so each needs its own release call.
  struct Cleanup {
    LPSTR text, buffer;
    ~Cleanup() {
      if (text) IniBufFree(text);
      MemFree(buffer);
    }
  } cleanup = {text, buffer};

  // For a write this call composes the header keys; for a read it judges them. A refusal returns
  // TRUE with the status set to HEADER, so success has to be read from both. SetFileLoadIn relies
  // on that pair to tell a foreign file from one that could not be read.
  if (!SetFileCheckHeader(path, section, flags, !(flags & SETFILE_NO_MESSAGE), context, sectionText, buffer, &cursor,
                          TRUE)) {
    SetFileSetLastError(context, SETFILE_STATUS_HEADER);
    return TRUE;
  }
  // Comes before the loop, so a file that breaks an administrator lock is turned away before one
  // of its items has been taken over.
  if (read && flags == SETFILE_READ && BuildLevelIsSupported(context, kLockFeatureLevel) &&
      AdminLockIsAnyInfoBitSet(context) && !AdminLockCheckSetFile(context, path, section, flags)) {
    SetFileSetLastError(context, SETFILE_STATUS_LOCKED);
    return FALSE;
  }

  BOOL result = TRUE;
  ItemRowTable *table = context->itemTable;
  ULONGLONG end = table->count;
  if (!(flags & SETFILE_DEVICE) && end > kLoopPositions) end = kLoopPositions;
  // Free-size transfers visit their five items only.
  WORD replaced = 0;
  // Positions 0 to 4 become offsets from the first id: 915 to 919, or 920 to 924 for the source
  // size. If both flags are set the source size is taken.
  if (flags & SETFILE_SRC_FREE_SIZE)
    replaced = ITEM_SRC_FREE_SIZE_FIRST;
  else if (flags & SETFILE_FREE_SIZE)
    replaced = ITEM_FREE_SIZE_FIRST;
  if (replaced) end = 5;
  WCHAR scratchKey[12];
  for (ULONGLONG position = 0; position < end; position++) {
    ItemRow *row = replaced ? ItemFindById(context, (WORD)(replaced + position)) : &table->rows[position];
    if (!row || InRange(row->id, ITEM_HEADER_FIRST, ITEM_HEADER_LAST)) continue;
    if (SkipItem(context, row, flags, path)) continue;
    // Free-size transfers pass 34 in place of the position. Their offsets 0 to 4 would otherwise
    // look like the first table rows, and an unnamed item would get a numeric key.
    LPCWSTR key = ItemKey(context, row, replaced ? kUnnamedKeyedPositions : position, scratchKey);
    if (!key) continue;
    // Declared inside the loop body so the row gets its own key back before the next round
    // overwrites scratchKey.
    RowKey scope(row, section, key);
    if (read) {
      // A failed item marks the result but does not end the loop; the items after it are still
      // read.
      if (!SetFileReadItem(context, row, path, sectionText, &cursor)) {
        result = FALSE;
      } else if (flags == SETFILE_READ && row->id == ITEM_PRESET_NO) {
        // A whole-settings load does not take over the file's preset number: once the values come
        // from a file, they no longer stand for a numbered preset.
        ItemSetValue(context, row, kNoPreset);
      }
    } else if (!SetFileWriteItem(printer, context, row, path, buffer, &cursor)) {
      result = FALSE;
    }
  }

  if (!read) {
    if (flags == SETFILE_WRITE) SetFileSavePrinterItems(nullptr, 8, context);
    if (cursor == INI_BUF_OVERFLOW) {
      // The composed section does not fit: the file keeps what it held.
      SetFileSetLastError(context, ERROR_INSUFFICIENT_BUFFER);
      result = FALSE;
    } else {
      // Three null names ask Windows to flush its cached copy of this ini file. That has to happen
      // before the composed section is stored, or the cached text and the file could disagree.
      WritePrivateProfileStringW(nullptr, nullptr, nullptr, path);
      result = IniBufWriteSection(context, path, section, buffer, cursor);
    }
  }
  // Sent after reads as well as writes, and also when the result is FALSE, so a handler must look
  // at the flags. Transfers that ended early, for example at the header or the lock check, send
  // nothing.
  NotifySetFileWritten written = {flags, path};
  FeatureDispatchNotify(context, FEATURE_NOTIFY_SETFILE_WRITTEN, &written);
  return result;
}

// Whether the printer's data may be written by the caller.
bool PrinterDataWritable(HANDLE printer) {
  // Answers by trying: the call's success is the answer. TransferPrinterItems uses it to leave the
  // authentication items alone when they could not be stored in the printer after reading.
  DWORD one = 1;
  return PrnSetPermission(printer, &one, sizeof one) != FALSE;
}

BOOL TransferPrinterItems(HANDLE printer, LPCWSTR path, DWORD flags, DriverContext *context, LPCWSTR own, WORD first,
                          WORD last) {
  if (!context || !DriveQualified(path)) return FALSE;
  // Partial transfers such as presets, qualities or watermarks have no printer-level part. They
  // count as done, because SaveLocked and SetFileLoadIn make this call for them too and combine
  // its result with that of the items.
  if (flags != SETFILE_READ && flags != SETFILE_WRITE) return TRUE;
  const bool read = flags == SETFILE_READ;
  WCHAR section[kNameChars];
  ChooseSection(context, flags, own, section);
  // Exactly large enough: two authentication items, the lock information and ids 10418 to 10434,
  // which is 2 + 1 + 17 = 20. Adding an id to the list below means enlarging the array.
  WORD ids[2 + 1 + (ITEM_PRINTER_LAST - ITEM_LOCK_BITS_FIRST + 1)];
  DWORD count = 0;
  if (!read || PrinterDataWritable(printer)) {
    ids[count++] = ITEM_AUTH_MODE;
    ids[count++] = ITEM_AUTH_SECURE_MODE;
  }
  // Lock items go into a file but are not taken from one here, so loading settings cannot change
  // the administrator's locks by this way.
  const bool locks = !read && BuildLevelIsSupported(context, kLockFeatureLevel);
  if (locks) {
    ids[count++] = ITEM_LOCK_INFO;
    for (WORD id = ITEM_LOCK_BITS_FIRST; id <= ITEM_PRINTER_LAST; id++) ids[count++] = id;
  }
  BOOL result = TRUE;
  for (DWORD i = 0; i < count; i++) {
    if (ids[i] < first || ids[i] > last) continue;
    ItemRow *row = ItemFindById(context, ids[i]);
    LPCWSTR name = row ? ItemGetName(context, row->id) : nullptr;
    if (!name || !name[0]) continue;
    if (read) {
      BOOL ok;
      {
        // The inner block ends the guard before the value is stored in the printer, so that
        // DevSettingsSaveItemToPrinter finds the row with its own section and key and not with
        // those of the file.
        RowKey scope(row, section, name);
        ok = SetFileReadItem(context, row, path, nullptr, nullptr);
      }
      if (!ok) result = FALSE;
      // Tests the overall result, not this item's: after one failed read, later items are still
      // read but no longer stored in the printer.
      if (result) DevSettingsSaveItemToPrinter(printer, context, row);
    } else {
      const ULONGLONG kept = ItemGetValue(context, row);
      // The file gets a summary of 1 or 0, whether some lock bit is set, in place of the item's
      // value. The value kept above goes back right after the write.
      if (row->id == ITEM_LOCK_INFO) ItemSetValue(context, row, AdminLockIsAnyInfoBitSet(context) ? 1 : 0);
      RowKey scope(row, section, name);
      if (!SetFileWriteItem(printer, context, row, path, nullptr, nullptr)) result = FALSE;
      if (row->id == ITEM_LOCK_INFO) ItemSetValue(context, row, kept);
    }
  }
  return result;
}

}  // namespace

BOOL ItemIsInPresetSet(const ItemRow *row) { return row && (row->state & STATE_PRESET_SET); }
BOOL ItemIsInQualitySet(const ItemRow *row) { return row && (row->state & STATE_QUALITY_SET); }
BOOL ItemIsInWatermarkSet(const ItemRow *row) { return row && (row->state & STATE_WATERMARK_SET); }

BOOL SetFileIsInstallItem(const ItemRow *row) { return row && row->id > 5; }

// The second half of the ids left out is wider than for a save: custom media (1495 to 1543) and
// the printer range are refused too. Items 1 to 5 pass the save filter but not this one, so a file
// may hold them without a whole load using them. A null row is refused.
BOOL SetFileIsWholeLoadItem(const ItemRow *row) {
  if (!row) return FALSE;
  const WORD id = row->id;
  return !(id <= 5 || id == 207 || id == 208 || InRange(id, 608, 610) || id == 682 || id == 683 ||
           InRange(id, ITEM_HEADER_FIRST, ITEM_HEADER_LAST) || InRange(id, 1250, 1543) ||
           InRange(id, ITEM_PRINTER_FIRST, ITEM_PRINTER_LAST));
}

BOOL SetFileIsNotAuthSecret(const ItemRow *row) { return row && !InRange(row->id, 1113, 1116); }

// No item of the table reports a job's status.
BOOL SetFileIsNotJobStatusItem(const ItemRow *row) { return row != nullptr; }

BOOL SetFileIsInstallableItem(const ItemRow *row) {
  return row && row->id != 530 && row->id != 531 && row->id != 562 && row->id != 563;
}

BOOL SetFileIsNotLockInfoItem(WORD id) { return !InRange(id, ITEM_LOCK_VALUES_FIRST, ITEM_LOCK_VALUES_LAST); }

BOOL SetFileIsLockBitItem(WORD id) { return InRange(id, ITEM_LOCK_BITS_FIRST, 10433); }

BOOL SetFileIsWholeSaveItem(const ItemRow *row) {
  if (!row) return FALSE;
  const WORD id = row->id;
  return !(id == 207 || id == 208 || InRange(id, 608, 610) || id == 681 || id == 682 || id == 683);
}

// The user's code is taken out of the mask because it is judged separately by where the file lies.
// Items of the other secret categories are skipped in both directions.
BOOL SetFileIsSecretItem(WORD id) { return JobInfoIsSecretItemOf(id, JOB_INFO_MASK_SECRETS & ~kUserCodeCategory); }

BOOL SetFileIsUserCodeItem(WORD id) { return JobInfoIsSecretItemOf(id, kUserCodeCategory); }

// Leaves ids 10012 to 10434 without the two authentication items. Those two are moved by
// TransferPrinterItems, which first checks whether the printer accepts data.
BOOL DevSettingsIsPrinterItem(const DriverContext *, const ItemRow *row) {
  return row && InRange(row->id, ITEM_PRINTER_FIRST, ITEM_PRINTER_LAST) && row->id > ITEM_PRINTER_OWN_LAST &&
         row->id != ITEM_AUTH_MODE && row->id != ITEM_AUTH_SECURE_MODE;
}

BOOL DevSettingsIsCustomMediaItem(const DriverContext *context, const ItemRow *row) {
  return row && InRange(row->id, ITEM_CUSTOM_MEDIA_FIRST, ITEM_CUSTOM_MEDIA_LAST) && CustomMediaIsEnabled(context);
}

// The hundreds are the major version: 310 and 399 both give 3 and match, 299 and 300 give 2 and 3
// and do not. Just the low 16 bits of each value take part.
BOOL SetFileVersionSameMajor(DWORD a, DWORD b) { return (WORD)a / 100 == (WORD)b / 100; }

BOOL SetFileWriteHeader(LPCWSTR path, LPSTR buffer, DriverContext *context, LPCWSTR section, DWORD *cursor,
                        BOOL versionOnly) {
  if (!context) return FALSE;
  struct Key {
    LPCWSTR key;
    DWORD value;
  };
  // The version has to stay the first entry, because versionOnly stops the loop after one key.
  const Key keys[] = {
      {SETFILE_KEY_VERSION,  DescriptorValue(context, DESC_SETTINGS_FILE_VERSION)},
      {SETFILE_KEY_MACHINE,  DescriptorValue(context, DESC_MODEL_CODE)},
      {SETFILE_KEY_LANGUAGE, (DWORD)ItemGetValueById(context, ITEM_LANGUAGE, nullptr)},
      {SETFILE_KEY_OS_KIND,  (DWORD)ItemGetValueById(context, ITEM_OS_KIND, nullptr)},
  };
  BOOL ok = TRUE;
  for (size_t i = 0; i < (versionOnly ? 1 : std::size(keys)); i++) {
    WCHAR text[12];
    FormatDecimal(text, keys[i].value);
    // The put stands before `ok` in the condition, so an earlier failure does not keep the
    // remaining keys from being written. Without a buffer each key goes straight into the file.
    if (buffer)
      ok = IniBufPutKey(cursor, keys[i].key, text, buffer) && ok;
    else
      ok = IniSetString(section, keys[i].key, text, path) && ok;
  }
  return ok;
}

BOOL SetFileCheckHeader(LPCWSTR path, LPCWSTR section, DWORD flags, BOOL /*showMessage*/, DriverContext *context,
                        LPCSTR sectionText, LPSTR buffer, DWORD *cursor, BOOL sameMajor) {
  if (!context) return FALSE;
  const bool read = flags & SETFILE_READ;
  auto readKey = [&](LPCWSTR key) -> DWORD {
    // A cursor alone is enough to choose the loaded text, even when no section text was found. The
    // file itself is read only by callers that pass neither.
    if (sectionText || cursor) return (DWORD)IniBufGetInt(key, kHeaderAbsent, sectionText, cursor);
    return (DWORD)IniGetInt(section, key, kHeaderAbsent, path);
  };
  // An accepted older version of the same major is brought up to the driver's first.
  auto convert = [&](DWORD version) {
    // Nothing is converted unless the comparison finds the file's version to be the older one, so
    // a file of the driver's own version is read as it stands.
    const DWORD driver = DescriptorValue(context, DESC_PRIVATE_VERSION);
    if (version >= kConvertibleFrom && driver >= kConvertibleFrom && DevmodeCompareVersions(version, driver) == 1)
      DevmodeRunConversionSteps(version, driver, context);
  };
  // Watermark and free-size files carry the version and no model or language, so they can be
  // shared between models. Reading one is not refused here; at most its version is converted, and
  // language sections skip even that.
  if (flags & (SETFILE_WATERMARK | SETFILE_FREE_SIZE)) {
    if (!read) return SetFileWriteHeader(path, buffer, context, section, cursor, TRUE);
    if (!(flags & SETFILE_LANGUAGE)) convert(readKey(SETFILE_KEY_VERSION));
    return TRUE;
  }
  // Source free sizes and install transfers have no header in either direction. Language sections,
  // two lines below, are read without a check but written with the full header.
  if (flags & (SETFILE_SRC_FREE_SIZE | SETFILE_INSTALL)) return TRUE;
  if (!read) return SetFileWriteHeader(path, buffer, context, section, cursor, FALSE);
  if (flags & SETFILE_LANGUAGE) return TRUE;
  const DWORD version = readKey(SETFILE_KEY_VERSION);
  const DWORD machine = readKey(SETFILE_KEY_MACHINE);
  const DWORD language = readKey(SETFILE_KEY_LANGUAGE);
  const DWORD ours = DescriptorValue(context, DESC_SETTINGS_FILE_VERSION);
  // With sameMajor a file of version 405 passes a driver at 412; without it the two would have to
  // be equal. TransferItems asks for the lenient form.
  const bool versionPasses = sameMajor ? SetFileVersionSameMajor(version, ours) : version == ours;
  // A single missing key is enough to refuse the file. The conversion follows only after this
  // test, so a refused file does not set off any conversion steps.
  if (version == kHeaderAbsent || machine == kHeaderAbsent || language == kHeaderAbsent ||
      machine != DescriptorValue(context, DESC_MODEL_CODE) ||
      language != (DWORD)ItemGetValueById(context, ITEM_LANGUAGE, nullptr) || !versionPasses)
    return FALSE;
  convert(version);
  return TRUE;
}

DWORD SetFileReadOSKind(LPCWSTR path, DriverContext *context) {
  // A path without a drive gives the same 65535 as a missing key, so the caller cannot tell the
  // two apart. The section is the printer's name; a file kept under the driver's name answers as
  // absent.
  if (!context || !DriveQualified(path)) return kHeaderAbsent;
  WCHAR section[kNameChars];
  lstrcpynW(section, PrnGetPrinterName(context), kNameChars);
  IniSanitizeName(section);
  return (DWORD)IniGetInt(section, SETFILE_KEY_OS_KIND, kHeaderAbsent, path);
}

BOOL AdminLockCheckItemInFile(DriverContext *context, LPCWSTR path, LPCWSTR section, LPCWSTR key, ItemRow *row) {
  if (!context || !row) return FALSE;
  const int lock = LockFor(context, row->id);
  // A lock that cannot be determined refuses the file, while an item without a lock passes before
  // the file is read.
  if (lock < 0) return FALSE;
  if (lock == 0) return TRUE;
  WCHAR text[MAX_PATH] = {};
  // A locked item must be present in the file: a missing or empty key refuses it, since the load
  // could not confirm the locked value.
  if (IniGetString(section, key, W(""), text, MAX_PATH, path) == 0 || !text[0]) return FALSE;
  const LONG value = (LONG)SetFileParseNumber(text);
  // When the whole group of kinds is locked, 1 to 4 are all acceptable and the current value does
  // not matter. With the current value 2, a file holding 4 passes here but fails the plain
  // comparison below.
  if (row->id == ITEM_NUP_POST_KIND && AdminLockIsNupKindAllLocked(context)) return value >= 1 && value <= 4;
  return (DWORD)value == (DWORD)ItemGetValue(context, row);
}

BOOL AdminLockCheckSetFile(DriverContext *context, LPCWSTR path, LPCWSTR section, DWORD /*flags*/) {
  if (!context) return FALSE;
  // The first item that disagrees refuses the whole file. Items without a row or a name cannot be
  // compared and are passed over. Nothing is changed by the check, so it can run before the load.
  for (WORD id : kLockCheckedItems) {
    ItemRow *row = ItemFindById(context, id);
    LPCWSTR name = ItemGetName(context, id);
    if (!row || !name) continue;
    if (!AdminLockCheckItemInFile(context, path, section, name, row)) return FALSE;
  }
  return TRUE;
}

BOOL SetFileTransferItems(HANDLE printer, LPCWSTR path, DWORD flags, DriverContext *context) {
  return TransferItems(printer, path, flags, context, nullptr);
}

BOOL SetFileTransferItemsIn(HANDLE printer, LPCWSTR path, DWORD flags, DriverContext *context, LPCWSTR section) {
  return TransferItems(printer, path, flags, context, section);
}

BOOL SetFileTransferPrinterItems(LPCWSTR path, DWORD flags, DriverContext *context, WORD first, WORD last) {
  return context ? TransferPrinterItems(context->printer, path, flags, context, nullptr, first, last) : FALSE;
}

BOOL SetFileTransferItemRange(LPCWSTR path, DWORD flags, DriverContext *context, LPCWSTR section, LPWSTR,
                              WORD first, WORD last) {
  if (!context || !section || !DriveQualified(path)) return FALSE;
  const bool write = flags & SETFILE_WRITE;
  ULONGLONG fonts[ITEM_FONT_LISTS_LAST - ITEM_FONT_LISTS_FIRST + 1];
  for (WORD id = ITEM_FONT_LISTS_FIRST; id <= ITEM_FONT_LISTS_LAST; id++) {
    fonts[id - ITEM_FONT_LISTS_FIRST] = ItemGetValueById(context, id, nullptr);
    // A write stores 0 for the font-list items 10004 to 10009. Their values return at the end
    // after a read as well, so this function does not let a file change them in memory.
    if (write) ItemSetValueById(context, id, 0);
  }
  // Every item of the range read, or written into `composed` at *cursor (null: key by key into
  // the file). FALSE when an item failed; a composer that overflowed is left to the caller.
  auto transfer = [&](LPSTR composed, DWORD *cursor) {
    BOOL result = TRUE;
    // The counter is wider than the WORD bounds on purpose: with last = 65535 a WORD would wrap to
    // 0 and the loop would not end.
    for (DWORD id = first; id <= last; id++) {
      if ((flags & SETFILE_INSTALL) && InRange((WORD)id, ITEM_PRINTER_FIRST, 10003)) continue;
      if (SetFileIsSecretItem((WORD)id)) continue;
      if (write && SetFileIsUserCodeItem((WORD)id) && InSharedDirectory(context, path)) continue;
      ItemRow *row = ItemFindById(context, (WORD)id);
      LPCWSTR name = row ? ItemGetName(context, row->id) : nullptr;
      if (!name || !name[0]) continue;
      RowKey scope(row, section, name);
      if (write) {
        const ULONGLONG kept = ItemGetValue(context, row);
        const bool lockInfo = id == ITEM_LOCK_INFO && BuildLevelIsSupported(context, kLockFeatureLevel);
        if (lockInfo) ItemSetValue(context, row, AdminLockIsAnyInfoBitSet(context) ? 1 : 0);
        // A failure caused by a full composer is not counted, because the caller then runs the
        // whole range again key by key and takes the result of that second run.
        if (!SetFileWriteItem(context->printer, context, row, path, composed, cursor) &&
            !(cursor && *cursor == INI_BUF_OVERFLOW))
          result = FALSE;
        if (lockInfo) ItemSetValue(context, row, kept);
      } else if (!SetFileReadItem(context, row, path, nullptr, nullptr)) {
        result = FALSE;
      }
    }
    return result;
  };
  BOOL result = TRUE;
  // A write stores the range's keys in one rewrite of the section; keys that do not fit the
  // composer go key by key, as does everything when the composer cannot be had.
  LPSTR composed = write ? (LPSTR)MemAllocZeroed(INI_BUF_WRITE_BYTES) : nullptr;
  DWORD cursor = 0;
  if (!composed) {
    result = transfer(nullptr, nullptr);
  } else {
    result = transfer(composed, &cursor);
    // Running the range twice is possible because the first pass put back the lock-information
    // value it had replaced and had not touched the file. The merge is skipped then, as the
    // composed text is incomplete.
    if (cursor == INI_BUF_OVERFLOW) result = transfer(nullptr, nullptr);
    else if (!IniBufMergeSection(context, path, section, composed, cursor)) result = FALSE;
  }
  MemFree(composed);
  for (WORD id = ITEM_FONT_LISTS_FIRST; id <= ITEM_FONT_LISTS_LAST; id++)
    ItemSetValueById(context, id, fonts[id - ITEM_FONT_LISTS_FIRST]);
  return result;
}

// The media items whose custom-media values a whole-settings file never holds.
namespace {
constexpr WORD kMaskedMediaItems[] = {29, 54, 404, 405, 406, 407, 409};
constexpr DWORD kCustomMediaFirst = 1025, kCustomMediaLast = 1040;
// Entry i of both arrays belongs to entry i of kMaskedMediaItems. The block is allocated zeroed,
// so items that were not masked stay marked as not replaced.
struct MaskedMedia {
  DWORD saved[std::size(kMaskedMediaItems)];
  BOOL replaced[std::size(kMaskedMediaItems)];
};
// One block per thread: a save holds the mutex from mask to unmask.
MaskedMedia *MaskBlock() { return (MaskedMedia *)ThreadValueGet(THREAD_VALUE_MASKED_MEDIA); }
void SetMaskBlock(MaskedMedia *block) { ThreadValueSet(THREAD_VALUE_MASKED_MEDIA, (ULONG_PTR)block); }
}  // namespace

// Values 1025 to 1040 are remembered and replaced by 1. If item 54 holds 1030, saved[1] becomes
// 1030 and the file gets the replacement. When memory runs out it returns FALSE before changing an
// item. The matching unmask has to run on the same thread, as the block hangs on it.
BOOL CustomMediaMaskForSave(DriverContext *context) {
  if (!context) return FALSE;
  MaskedMedia *block = (MaskedMedia *)MemAllocZeroed(sizeof(MaskedMedia));
  if (!block) return FALSE;
  for (size_t i = 0; i < std::size(kMaskedMediaItems); i++) {
    ItemRow *row = nullptr;
    const DWORD value = (DWORD)ItemGetValueById(context, kMaskedMediaItems[i], &row);
    if (!row || value < kCustomMediaFirst || value > kCustomMediaLast) continue;
    block->saved[i] = value;
    block->replaced[i] = TRUE;
    ItemSetUiValue(context, row, 1);
  }
  // Drops a block left over from a mask that was not undone, so one thread holds one block at
  // most.
  MemFree(MaskBlock());
  SetMaskBlock(block);
  return TRUE;
}

// Puts back the replaced items alone and then clears the thread's block, so a second call without
// a new mask does nothing.
void CustomMediaUnmaskAfterSave(DriverContext *context) {
  MaskedMedia *block = MaskBlock();
  if (!context || !block) return;
  for (size_t i = 0; i < std::size(kMaskedMediaItems); i++)
    if (block->replaced[i]) ItemSetValueById(context, kMaskedMediaItems[i], block->saved[i]);
  MemFree(block);
  SetMaskBlock(nullptr);
}

namespace {

// The save under the mutex: whole-settings and preset saves first bring the items in step with
// the lists and the public fields, and put the devmode back afterwards.
BOOL SaveLocked(HANDLE printer, LPCWSTR path, DWORD flags, DriverContext *context, LPCWSTR own) {
  SyncMutexAcquire(context);
  BYTE *kept = nullptr;
  const DWORD size = DevmodeGetBufferSize();
  // A save with any other kind of flag writes the items as they stand. Loading the lists' entries
  // first would replace the very values a caller wants to store in an entry. `kept` being non-null
  // later tells that the devmode has to be put back.
  if ((flags & ~(SETFILE_WRITE | SETFILE_PRESET | SETFILE_NO_MESSAGE)) == 0 && context->devmode) {
    kept = (BYTE *)MemAllocZeroed(size);
    if (!kept) {
      // The mutex is released by hand in this function, so a new early return needs its own
      // release.
      SyncMutexRelease(context);
      return FALSE;
    }
    memcpy(kept, context->devmode, size);
    // The lists' current entries go into the items the file keeps, then the devmode is
    // put back.
    if (PaperGetFreeSizeIndex(context) >= 0) FreeSizeLoadSourceByIndex(context, PaperGetFreeSizeIndex(context));
    if (PaperGetOutFreeSizeIndex(context) >= 0) FreeSizeLoadByIndex(context, PaperGetOutFreeSizeIndex(context));
    if (StampGetActiveIndex(context) >= 0) StampLoadByIndex(context, StampGetActiveIndex(context));
    if (UserMacroGetIndex(context) >= 0) QualityLoadByIndex(context, UserMacroGetIndex(context));
    FeatureRequestDeferredLoad(context);  // the chapter settings the file keeps
    // Has to follow the loads above: it carries the freshly loaded entries from the items into the
    // devmode before the transfer.
    DevmodeSyncFromItems(context->devmode, context, 0);
  }
  BOOL items = TransferItems(printer, path, flags | SETFILE_WRITE, context, own);
  // The status describes the item transfer. It is taken before the printer-level part and set
  // again afterwards, so that later work cannot replace it for the caller.
  const DWORD status = SetFileGetLastError(context);
  BOOL printerItems = TransferPrinterItems(printer, path, flags | SETFILE_WRITE, context, own, ITEM_PRINTER_FIRST,
                                           ITEM_PRINTER_LAST);
  SetFileSetLastError(context, status);
  if (kept) {
    memcpy(context->devmode, kept, size);
    MemFree(kept);
  }
  SyncMutexRelease(context);
  return items && printerItems;
}

}  // namespace

BOOL SetFileSave(HANDLE printer, DriverContext *context, LPCWSTR path, DWORD flags) {
  return SetFileSaveIn(printer, context, path, flags, nullptr);
}

BOOL SetFileSaveIn(HANDLE printer, DriverContext *context, LPCWSTR path, DWORD flags, LPCWSTR section) {
  if (!context) return FALSE;
  // Masking applies to whole-settings and language saves, and is decided before the language flag
  // is removed below. Presets and the other partial kinds keep the custom media values.
  const bool mask = CustomMediaIsEnabled(context) && (flags == 0 || (flags & SETFILE_SAVE_LANGUAGE)) &&
                    ItemGetValueById(context, 468, nullptr) == 0;
  if (mask && !CustomMediaMaskForSave(context)) return FALSE;
  WCHAR own[kNameChars] = {};
  if (flags & SETFILE_SAVE_LANGUAGE) {
    lstrcpynW(own, IniGetLanguageSection(context), kNameChars);
    // The flag has done its work by choosing the section; removing it lets a language save run
    // with the filters of the flags that remain, as a whole save if there are none.
    flags &= ~SETFILE_SAVE_LANGUAGE;
  } else if (flags & ~(SETFILE_WRITE | SETFILE_NO_MESSAGE)) {
    lstrcpynW(own, section ? section : PrnGetPrinterName(context), kNameChars);
  } else {
    // A whole save uses the driver's name and does not look at the caller's section. SetFileLoadIn
    // therefore looks for the driver's section first when it loads such a file.
    lstrcpynW(own, PrnGetDriverName(context), kNameChars);
  }
  BOOL result = SaveLocked(printer, path, flags, context, own);
  if (mask) CustomMediaUnmaskAfterSave(context);
  return result;
}

BOOL SetFileSaveLastSettings(HANDLE printer, LPCWSTR path, DWORD flags, DriverContext *context) {
  if (!context) return FALSE;
  WCHAR own[kNameChars] = {};
  lstrcpynW(own, (flags & ~(SETFILE_WRITE | SETFILE_NO_MESSAGE)) ? PrnGetPrinterName(context)
                                                                 : PrnGetDriverName(context),
            kNameChars);
  WCHAR last[MAX_PATH] = {};
  // The last settings are the user's own: beside the user settings file.
  WCHAR dir[MAX_PATH] = {};
  if (PathGetRuleDataDir(dir, MAX_PATH, context)) PathJoinDirFile(last, MAX_PATH, dir, SETFILE_LAST_FILE);
  // The caller's path is used only when the directory could not be found or the joined name came
  // out empty.
  LPCWSTR target = last[0] ? last : path;
  SyncMutexHold hold;  // one writer of the file at a time, as for every settings file
  // SETFILE_LAST makes ChooseSection take the last-settings section and SkipItem keep to the
  // preset items. The devmode is not synchronised and no printer-level items are written, unlike
  // in SaveLocked.
  return TransferItems(printer, target, flags | SETFILE_LAST | SETFILE_WRITE, context, own);
}

BOOL SetFileLoad(HANDLE printer, DriverContext *context, LPCWSTR path, DWORD flags) {
  return SetFileLoadIn(printer, context, path, flags, nullptr);
}

BOOL SetFileLoadIn(HANDLE printer, DriverContext *context, LPCWSTR path, DWORD flags, LPCWSTR section) {
  if (!context) return FALSE;
  SyncMutexAcquire(context);
  const bool whole = (flags & ~(SETFILE_READ | SETFILE_NO_MESSAGE)) == 0;
  // A whole-settings file names the driver's section; a printer's own file its own.
  WCHAR own[kNameChars] = {};
  lstrcpynW(own, section ? section : PrnGetPrinterName(context), kNameChars);
  if (whole || (flags & SETFILE_DRIVER_SECTION)) {
    WCHAR driver[kNameChars] = {}, found[kNameChars] = {};
    lstrcpynW(driver, PrnGetDriverName(context), kNameChars);
    IniSanitizeName(driver);
    // The default "*" tells a missing version key from one that is there. The probe needs the
    // sanitized name because it reads the file directly; `own` gets the raw name, which
    // ChooseSection sanitizes later. If the key is missing, the section chosen above stays.
    if (DriveQualified(path) && IniGetString(driver, SETFILE_KEY_VERSION, W("*"), found, kNameChars, path) &&
        lstrcmpW(found, W("*")) != 0)
      lstrcpynW(own, PrnGetDriverName(context), kNameChars);
  }
  // Remembered before the transfer, because the value decides the corrections further down and is
  // set again after them.
  const ULONGLONG osKind = ItemGetValueById(context, ITEM_OS_KIND, nullptr);
  ULONGLONG specials[ITEM_SPECIAL_COUNT];
  for (WORD n = 0; n < ITEM_SPECIAL_COUNT; n++)
    specials[n] = ItemGetValueById(context, (WORD)(ITEM_SPECIAL_FIRST + n), nullptr);

  BOOL result = TransferItems(printer, path, flags | SETFILE_READ, context, own);
  const DWORD status = SetFileGetLastError(context);
  BOOL printerItems = TRUE;
  // A file refused by the administrator's locks does not get its printer-level items loaded
  // either.
  if (status != SETFILE_STATUS_LOCKED)
    printerItems = TransferPrinterItems(printer, path, flags | SETFILE_READ, context, own, ITEM_PRINTER_FIRST,
                                        ITEM_PRINTER_LAST);
  // A quality file of another model, language or version is rebuilt from the machine's default
  // of the same name once the mutex is released.
  const bool rebuild = result && printerItems && status == SETFILE_STATUS_HEADER && (flags & SETFILE_QUALITY) &&
                       !(flags & SETFILE_LANGUAGE);
  // Turns the TRUE that came with a refused header into FALSE. `rebuild` has to be worked out
  // before this line, as it depends on the original result.
  if (!printerItems || status != SETFILE_STATUS_OK) result = FALSE;

  if (whole && status != SETFILE_STATUS_LOCKED) {
    for (WORD n = 0; n < ITEM_SPECIAL_COUNT; n++) ItemSetValueById(context, (WORD)(ITEM_SPECIAL_FIRST + n), specials[n]);
    // The loaded free sizes, watermark and quality setting become the lists' entries.
    if (const LONG out = PaperGetOutFreeSizeIndex(context); out >= 0) {
      FreeSizeSaveByIndex(context, out);
      FreeSizeCaptureSlot(context, out);
    }
    if (const LONG source = PaperGetFreeSizeIndex(context); source >= 0) {
      // The order differs from the branch above: here the slot is filled from the source size and
      // applied first, and the entry is saved last.
      FreeSizeCaptureSlotFromSource(context, source);
      FreeSizeApplySlot(context, source);
      FreeSizeSaveByIndex(context, source);
    }
    if (LONG stamp = StampGetActiveIndex(context); stamp >= 0) {
      const LONG count = StampGetCount(context);
      // An index behind the list is moved to its end. With 5 stamps (0 to 4) and a loaded index of
      // 9, the stamp goes to index 5 and item 118 is set to 5, so the item and the entry agree.
      if (stamp >= count) {
        stamp = count;
        ItemSetValueById(context, ITEM_WATERMARK_ID, (ULONGLONG)count);
      }
      StampSaveByIndex(context, stamp);
    }
    // Settings kept under these two kinds lose their colour-management choice: the dmFields bits
    // are cleared so the devmode does not announce the members, and items 131 and 132 return to
    // the model's defaults.
    if (osKind == OS_KIND_95 || osKind == OS_KIND_NT40) {
      ItemSetValueById(context, ITEM_ICM_METHOD, 1);
      ItemSetValueById(context, ITEM_ICM_INTENT, 1);
      ItemSetValueById(context, ITEM_DM_FIELDS, ItemGetValueById(context, ITEM_DM_FIELDS, nullptr) & ~DM_ICM_FIELDS);
      ItemSetValueById(context, ITEM_COLOR_MATCHING, 0);
      ItemSetUiValueById(context, ITEM_ICM_TYPE, ModelGetDefaultValue(ITEM_ICM_TYPE, context));
      ItemSetUiValueById(context, ITEM_ICM_INTENT_Z, ModelGetDefaultValue(ITEM_ICM_INTENT_Z, context));
    }
    DWORD fields = (DWORD)ItemGetValueById(context, ITEM_DM_FIELDS, nullptr);
    // Kinds 0 and 3 announce the media type, the others do not. Together with the block above,
    // kind 0 loses the ICM bits and gains the media-type bit, while kind 1 loses both.
    fields = (osKind == OS_KIND_95 || osKind == OS_KIND_98) ? fields | DM_MEDIA_TYPE_FIELD : fields & ~DM_MEDIA_TYPE_FIELD;
    ItemSetValueById(context, ITEM_DM_FIELDS, fields);
    ItemSetValueById(context, ITEM_OS_KIND, osKind);
    if (UserMacroGetIndex(context) >= 0) QualitySaveByIndex(context, UserMacroGetIndex(context));
    ItemSetValueById(context, ITEM_PRESET_NO, kNoPreset);
    const bool modeHeld = ItemGetValueById(context, ITEM_UI_MODE_CHANGE, nullptr) == 1;
    // Item 36 stays 0 through the country defaults, the merge and the reload notice, and returns
    // to 1 afterwards. A step added in between sees the 0.
    if (modeHeld) ItemSetValueById(context, ITEM_UI_MODE_CHANGE, 0);
    LocaleApplyCountryDefaults(context);
    // The library's variant decides the job-information exchange and the hold of item 128;
    // DevmodeMerge runs in the library's own form.
    const DWORD omit = DevmodeGetVariant()->leavesOut;
    if (!(omit & DEVMODE_OMIT_JOB_INFO)) {
      JobInfoOpen(context);
      JobInfoGetByMask(context, 1);
      JobInfoPutByMask(context, 14494);
      JobInfoClose(context);
    }
    const bool adjustHeld =
        (omit & DEVMODE_HOLD_ADJUST_MODE_ON_LOAD) && ItemGetValueById(context, ITEM_ADJUST_MODE, nullptr) == 1;
    // Held at 0 for the merge alone and set again before the features are told of the reload.
    if (adjustHeld) ItemSetValueById(context, ITEM_ADJUST_MODE, 0);
    DevmodeMerge(context, nullptr, 0, 0x10000008);
    if (adjustHeld) ItemSetValueById(context, ITEM_ADJUST_MODE, 1);
    FeatureNotifyReload(context);
    if (modeHeld) ItemSetValueById(context, ITEM_UI_MODE_CHANGE, 1);
  }
  // The list saves above may have set a status of their own; the caller is to see the one of the
  // load itself.
  SetFileSetLastError(context, status);
  SyncMutexRelease(context);
  if (rebuild) {
    WCHAR source[MAX_PATH] = {};
    // Without a default file of that name the load stays failed. After a copy the result is TRUE
    // but the status still says HEADER, which tells the caller that the file had been refused.
    if (PathMakeMachineDefaultQualityFile(source, path, MAX_PATH, context) && FileExists(source)) {
      ListFileCopyFromDefault(path, source, SETFILE_QUALITY, context);
      SetFileSetLastError(context, status);
      result = TRUE;
    }
  }
  return result;
}

namespace {

constexpr WCHAR kUserInfoKey[] = W("UserInfomationFile");
constexpr WCHAR kUserInfoCommon[] = W("Common");
constexpr WCHAR kUserInfoSectionKey[] = W("SectionName");
constexpr DWORD kUserNameChars = 256;

// The user-information ini named by the driver's second ini and the section it says to use.
// Only a path inside the driver's or a data directory is taken.
bool FindUserInfo(DriverContext *context, LPWSTR file, LPWSTR section) {
  LPCWSTR factory = PathGetFactorySettingsFile(context);
  if (!factory || !factory[0]) return false;
  WCHAR printerSection[kNameChars];
  lstrcpynW(printerSection, PrnGetPrinterName(context), kNameChars);
  if (IniGetString(printerSection, kUserInfoKey, W(""), file, MAX_PATH, factory) == 0 || !file[0]) return false;
  // Variables are expanded before the path is checked, so the check sees the path that is opened
  // and not the text with its placeholders.
  PathExpandSystemVariables(file, MAX_PATH, context);
  if (!DataPathIsTrusted(context, file)) return false;
  WCHAR kind[kNameChars] = {};
  IniGetString(kUserInfoCommon, kUserInfoSectionKey, W(""), kind, kNameChars, file);
  // The ini names the kind of section, compared without regard to case: "User" means the Windows
  // account name, "Driver" and "Printer" the respective names. A missing or different word means
  // no section, and the caller then sets the items to 0.
  if (lstrcmpiW(kind, W("User")) == 0) {
    DWORD size = kUserNameChars;
    return GetUserNameW(section, &size) && section[0];
  }
  LPCWSTR name = lstrcmpiW(kind, W("Driver")) == 0    ? PrnGetDriverName(context)
                 : lstrcmpiW(kind, W("Printer")) == 0 ? PrnGetPrinterName(context)
                                                    : nullptr;
  if (!name || !name[0]) return false;
  lstrcpynW(section, name, kNameChars);
  return true;
}

}  // namespace

void UserFunctionSettingsLoad(DriverContext *context) {
  if (!context) return;
  WCHAR file[MAX_PATH] = {}, section[kNameChars] = {};
  bool looked = false, found = false;
  for (WORD n = 0; n < ITEM_SPECIAL_COUNT; n++) {
    const WORD id = (WORD)(ITEM_SPECIAL_FIRST + n);
    // `looked` and `found` make the search run once at most, and not at all when none of the 16
    // build flags is set. After a failed search the remaining items become 0 without another try.
    if (!BuildFlagIsSet(n) || (looked && !found)) {
      ItemSetValueById(context, id, 0);
      continue;
    }
    if (!looked) {
      looked = true;
      found = FindUserInfo(context, file, section);
      if (!found) {
        ItemSetValueById(context, id, 0);
        continue;
      }
    }
    WCHAR key[16] = W("Function");
    // "Function" has 8 characters, so the number starts at index 8: n = 0 reads "Function1" into
    // item 1169, n = 15 reads "Function16" into item 1184. The longest key takes 11 of the 16
    // characters. A missing key gives 0.
    FormatDecimal(key + 8, (DWORD)n + 1);
    ItemSetValueById(context, id, (DWORD)IniGetInt(section, key, 0, file));
  }
}
