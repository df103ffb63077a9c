// Font lists in printer data.
#include "storage/font_lists.h"

#include <cstdio>
#include <cstring>

#include "core/catalogue/item_lookup.h"
#include "core/context/context.h"
#include "core/items/item_values.h"
#include "core/items/storage_services.h"
#include "core/system/memory.h"
#include "storage/printer_data.h"

namespace {

constexpr DWORD kDeviceFontBytes = sizeof(DeviceFontEntry);  // 68
// In printer data a substitution entry is split into two values of this size, one for each half of
// the record.
constexpr DWORD kHalfBytes = sizeof(FontSubstEntry) / 2;       // 64
// 32 wide characters take 64 bytes, so a name fills its half of a substitution entry exactly. The
// last usable index, 31, is kept for the terminator.
constexpr DWORD kNameChars = 32;
// Counts are signed 16-bit items.
constexpr LONG kMaxCount = 0x7fff;

// The working table and the default table are both loaded into this pair of items, so loading one
// replaces the other.
constexpr WORD kItemTableNum = 10004;
constexpr WORD kItemTable = 10005;

// One device-font list: its values, its items and the model's list.
struct DeviceListKind {
  LPCWSTR countValue;
  LPCWSTR listValue;
  WORD countItem;
  WORD listItem;
  // Returns a new block and its count. The caller owns the block and frees it with MemFree.
  DeviceFontEntry *(*model)(const DriverContext *, LONG *);
};

constexpr DeviceListKind kDeviceFonts = {W("DeviceFontNum"), W("DeviceFont"), 10006, 10007, ModelGetDeviceFontList};
constexpr DeviceListKind kOptionFonts = {W("OptionFontNum"), W("OptionFont"), 10008, 10009, ModelGetCartridgeFontList};

// Value names of the substitution tables.
struct SubstNames {
  LPCWSTR countValue;  // written after the entries
  LPCWSTR face;        // format of the first half's name
  LPCWSTR device;      // of the second half's
};
// The first count tells how many numbered pairs printer data holds. FontDeleteSubstEntries and the
// clean-up after a shorter write rely on it to know which value names exist.
constexpr SubstNames kWorkingNames = {W("LastFontTableNum"), W("TTFontTable%d"), W("DevFontTable%d")};
constexpr SubstNames kDefaultNames = {W("DefFontTableNum"), W("TTFontDefTable%d"), W("DevFontDefTable%d")};
// This is the count that FontLoadSubstTable goes by. It is stored separately from
// "LastFontTableNum", after the pairs have been written.
constexpr WCHAR kTableNumValue[] = W("FontTableNum");

const SubstNames &NamesOf(DWORD flags) { return (flags & FONT_SAVE_DEFAULT_TABLE) ? kDefaultNames : kWorkingNames; }

// The value name of entry n from a format with one "%d".
void EntryName(WCHAR (&out)[40], LPCWSTR format, LONG n) {
  char digits[16];
  snprintf(digits, sizeof digits, "%ld", (long)n);
  DWORD at = 0;
  // The name is built by hand: "TTFontTable%d" with 12 becomes "TTFontTable12". Both loops stop at
  // 39 characters so that the terminator fits in the 40.
  for (LPCWSTR f = format; *f && at < 39; f++) {
    if (f[0] == W('%') && f[1] == W('d')) {
      for (const char *d = digits; *d && at < 39; d++) out[at++] = (WCHAR)*d;
      f++;
      continue;
    }
    out[at++] = *f;
  }
  out[at] = 0;
}

// Reads a 2-byte count; FALSE when it cannot be read.
BOOL ReadCount(HANDLE printer, LPCWSTR name, LONG *count) {
  // The value is read as unsigned, so a count can be as high as 65535, above what the signed count
  // items can hold. The loaders check it against kMaxCount for that reason.
  WORD value = 0;
  if (!PrnGetData(printer, &value, sizeof value, name)) return FALSE;
  *count = value;
  return TRUE;
}

BOOL WriteCount(HANDLE printer, LPCWSTR name, LONG count) {
  WORD value = (WORD)count;
  return PrnSetDataBinary(printer, &value, sizeof value, name);
}

// The whole value as a new block (MemFree) and its size; null when it cannot be read.
BYTE *ReadWholeValue(HANDLE printer, LPCWSTR name, DWORD *size) {
  DWORD type = 0, needed = 0;
  BYTE probe = 0;
  // The first call offers no room and only asks for the size, so ERROR_MORE_DATA is the expected
  // answer. An empty value is treated like one that cannot be read.
  DWORD status = GetPrinterDataW(printer, (LPWSTR)name, &type, &probe, 0, &needed);
  if (status != ERROR_MORE_DATA && status != ERROR_SUCCESS) return nullptr;
  if (needed == 0) return nullptr;
  BYTE *data = (BYTE *)MemAllocZeroed(needed);
  if (!data) return nullptr;
  DWORD read = 0;
  // The size handed back is the number of bytes really read, not the size announced by the first
  // call, so callers count records from data they have.
  if (!PrnGetDataSize(printer, data, needed, name, &read)) {
    MemFree(data);
    return nullptr;
  }
  *size = read;
  return data;
}

void TerminateNames(DeviceFontEntry *list, LONG count) {
  // Names come from printer data, which need not hold a terminator. The last character is
  // overwritten so that string functions stop inside the record.
  for (LONG i = 0; i < count; i++) list[i].name[kNameChars - 1] = 0;
}

void TerminateNames(FontSubstEntry *table, LONG count) {
  for (LONG i = 0; i < count; i++) {
    table[i].face[kNameChars - 1] = 0;
    table[i].deviceFont[kNameChars - 1] = 0;
  }
}

// Sets a list's count and reference, freeing the list the reference held.
void SetList(DriverContext *context, WORD countItem, WORD listItem, void *list, LONG count) {
  // The function takes ownership of `list` in every case: it either goes into the slot or is freed
  // here when there is no slot. Callers must not free it afterwards.
  void **slot = CtxGetFontListSlot(context, listItem, FALSE);
  if (!slot) {
    MemFree(list);
    return;
  }
  // Setting the list that is already in place must not free it.
  if (*slot != list) MemFree(*slot);
  *slot = list;
  // Count and reference change together, and a null list forces the count to 0 whatever the caller
  // passed.
  ItemSetValueById(context, countItem, (ULONGLONG)(list ? count : 0));
}

LONG CountOf(const DriverContext *context, WORD countItem) {
  // The item holds 16 bits, so 0xFFFF comes back as -1. Callers test for counts that are not
  // positive before using the list.
  return (SHORT)ItemGetValueById(context, countItem, nullptr);
}

void *ListOf(DriverContext *context, WORD listItem, BOOL saved) {
  void **slot = CtxGetFontListSlot(context, listItem, saved);
  return slot ? *slot : nullptr;
}

// TRUE when the snapshot of a full context of kind 0 holds the same list.
BOOL SameAsSnapshot(DriverContext *context, WORD countItem, WORD listItem, const void *list, LONG count,
                    DWORD rowBytes) {
  if (!context->workArea || context->workArea->kind != 0 || !context->workArea->previousValues) return FALSE;
  // The counts are compared first, because the memory comparison reads `count` rows from both
  // blocks and would run past a shorter one.
  if ((SHORT)ItemGetSavedValueById(context, countItem, nullptr) != count) return FALSE;
  const void *saved = ListOf(context, listItem, TRUE);
  return saved && memcmp(saved, list, (size_t)count * rowBytes) == 0;
}

// TRUE means that the list was written or, with FONT_SAVE_IF_CHANGED, found equal to the snapshot.
// An empty or missing list writes nothing and gives FALSE, so the values in printer data stay as
// they are.
BOOL SaveDeviceKind(HANDLE printer, DriverContext *context, DWORD flags, const DeviceListKind &kind) {
  if (!context) return FALSE;
  LONG count = 0;
  const DeviceFontEntry *list = nullptr;
  DeviceFontEntry *owned = nullptr;
  if (flags & FONT_SAVE_FROM_MODEL) {
    // A model list is a new block and is remembered in `owned` for freeing. The context's list
    // belongs to its slot, so `owned` stays null for it.
    list = owned = kind.model(context, &count);
  } else {
    list = (const DeviceFontEntry *)ListOf(context, kind.listItem, FALSE);
    count = CountOf(context, kind.countItem);
  }
  BOOL ok = FALSE;
  if (list && count > 0) {
    if ((flags & FONT_SAVE_IF_CHANGED) && SameAsSnapshot(context, kind.countItem, kind.listItem, list, count, kDeviceFontBytes)) {
      ok = TRUE;
    } else {
      // The list first: a count is never stored for a list that is not.
      ok = PrnSetDataBinary(printer, list, (DWORD)count * kDeviceFontBytes, kind.listValue) &&
           WriteCount(printer, kind.countValue, count);
    }
  }
  MemFree(owned);
  return ok;
}

BOOL LoadDeviceKind(HANDLE printer, DriverContext *context, const DeviceListKind &kind) {
  if (!context) return FALSE;
  // The old list is dropped before anything is read, so each failure below leaves an empty list
  // with count 0 rather than the previous one.
  SetList(context, kind.countItem, kind.listItem, nullptr, 0);
  LONG count = 0;
  if (!ReadCount(printer, kind.countValue, &count)) {
    // Without a stored count the model's list is written to printer data and then read back
    // through the normal path. When that save gives FALSE, as for a model without such fonts, the
    // list stays empty and the load still counts as done.
    if (!SaveDeviceKind(printer, context, FONT_SAVE_FROM_MODEL, kind)) return TRUE;
    if (!ReadCount(printer, kind.countValue, &count)) return FALSE;
  }
  if (count == 0) return FALSE;
  DWORD bytes = 0;
  BYTE *list = ReadWholeValue(printer, kind.listValue, &bytes);
  if (!list) return FALSE;
  // No more records than the count says and the value holds.
  LONG records = (LONG)(bytes / kDeviceFontBytes);
  // A count of 10 with a value of 340 bytes gives 340 / 68 = 5 records, so 5 is used. An
  // incomplete record at the end is dropped by the division.
  if (records < count) count = records;
  if (count > kMaxCount) count = kMaxCount;
  if (count <= 0) {
    MemFree(list);
    return FALSE;
  }
  TerminateNames((DeviceFontEntry *)list, count);
  // From here on the slot owns the block, so it is not freed in this function.
  SetList(context, kind.countItem, kind.listItem, list, count);
  return TRUE;
}

// Loads `count` entries of the table of `flags` into the working items.
BOOL LoadSubstEntries(HANDLE printer, DriverContext *context, LONG count, DWORD flags) {
  // A table with more entries than the item can count is refused whole, whereas a device list is
  // shortened to the limit.
  if (count > kMaxCount) return FALSE;
  FontSubstEntry *table = (FontSubstEntry *)MemAllocZeroed((SIZE_T)count * sizeof(FontSubstEntry));
  if (!table) return FALSE;
  // One pair that cannot be read discards the entire table. The callers have emptied the items
  // beforehand, so they then stand at no table and count 0.
  if (FontReadSubstEntries(printer, table, count, flags) != 0) {
    MemFree(table);
    return FALSE;
  }
  SetList(context, kItemTableNum, kItemTable, table, count);
  return TRUE;
}

}  // namespace

void FontSplitSubstEntries(const FontSubstEntry *table, BYTE *first, BYTE *second, LONG count) {
  for (LONG i = 0; i < count; i++) {
    // Each half is copied as a block of 64 bytes, so entry 2 lands at offset 128 of both arrays.
    // FontJoinSubstEntries does the reverse with the same layout.
    memcpy(first + (size_t)i * kHalfBytes, table[i].face, kHalfBytes);
    memcpy(second + (size_t)i * kHalfBytes, table[i].deviceFont, kHalfBytes);
  }
}

void FontJoinSubstEntries(FontSubstEntry *table, const BYTE *first, const BYTE *second, LONG count) {
  for (LONG i = 0; i < count; i++) {
    memcpy(table[i].face, first + (size_t)i * kHalfBytes, kHalfBytes);
    memcpy(table[i].deviceFont, second + (size_t)i * kHalfBytes, kHalfBytes);
  }
}

BOOL FontDeleteSubstEntries(HANDLE printer) {
  LONG last = 0;
  // Without the count no pairs are known, which is taken as nothing to delete. Only the working
  // table's pairs are removed; its counts and the default table are left in place.
  if (!ReadCount(printer, kWorkingNames.countValue, &last)) return TRUE;
  // Value names are numbered from 1, while the table in memory starts at index 0.
  for (LONG n = 1; n <= last; n++) {
    WCHAR name[40];
    EntryName(name, kWorkingNames.face, n);
    PrnDeleteData(printer, name);
    EntryName(name, kWorkingNames.device, n);
    PrnDeleteData(printer, name);
  }
  return TRUE;
}

BOOL FontWriteSubstEntries(HANDLE printer, const FontSubstEntry *table, LONG count, WORD flags) {
  if (!table || count < 0) return FALSE;
  const SubstNames &names = NamesOf(flags);
  LONG previous = 0;
  // The old count is needed only for the working table. For the default table, or when no count is
  // stored, `previous` stays 0 and the clean-up loop at the end has nothing to do.
  if (!(flags & FONT_SAVE_DEFAULT_TABLE)) ReadCount(printer, kWorkingNames.countValue, &previous);
  BOOL ok = TRUE;
  // An empty table is valid: it needs no buffers, but its count of 0 is still stored and the old
  // pairs are still removed.
  if (count) {
    BYTE *first = (BYTE *)MemAllocZeroed((SIZE_T)count * kHalfBytes);
    BYTE *second = (BYTE *)MemAllocZeroed((SIZE_T)count * kHalfBytes);
    if (first && second) {
      FontSplitSubstEntries(table, first, second, count);
      // The first failed write ends the loop. The new count is then not stored and no old pair is
      // deleted, so the previous count goes on covering the names it covered before.
      for (LONG n = 1; n <= count && ok; n++) {
        WCHAR name[40];
        EntryName(name, names.face, n);
        ok = PrnSetDataBinary(printer, first + (size_t)(n - 1) * kHalfBytes, kHalfBytes, name);
        EntryName(name, names.device, n);
        ok = ok && PrnSetDataBinary(printer, second + (size_t)(n - 1) * kHalfBytes, kHalfBytes, name);
      }
    } else {
      ok = FALSE;
    }
    MemFree(first);
    MemFree(second);
  }
  ok = ok && WriteCount(printer, names.countValue, count);
  // The pairs of a longer previous table go once the new count is stored.
  if (ok)
    for (LONG n = count + 1; n <= previous; n++) {
      // With 5 pairs stored before and 3 now, n takes the values 4 and 5.
      WCHAR name[40];
      EntryName(name, kWorkingNames.face, n);
      PrnDeleteData(printer, name);
      EntryName(name, kWorkingNames.device, n);
      PrnDeleteData(printer, name);
    }
  return ok;
}

DWORD FontReadSubstEntries(HANDLE printer, FontSubstEntry *table, LONG count, DWORD flags) {
  // The result is a Windows error code, with 0 for success. A null table is reported as lack of
  // memory, and so is a negative count.
  if (!table || count < 0) return ERROR_NOT_ENOUGH_MEMORY;
  const SubstNames &names = NamesOf(flags);
  DWORD result = 0;
  for (LONG n = 1; n <= count; n++) {
    FontSubstEntry &entry = table[n - 1];
    // The entry is cleared first, so a stored value shorter than 64 bytes is followed by zeros.
    memset(&entry, 0, sizeof entry);
    WCHAR name[40];
    DWORD type = 0, needed = 0;
    EntryName(name, names.face, n);
    // At most one half is accepted. A longer stored value gives ERROR_MORE_DATA and makes the pair
    // fail, so it cannot run into the other half.
    DWORD status = GetPrinterDataW(printer, name, &type, (LPBYTE)entry.face, kHalfBytes, &needed);
    if (status == ERROR_SUCCESS) {
      EntryName(name, names.device, n);
      status = GetPrinterDataW(printer, name, &type, (LPBYTE)entry.deviceFont, kHalfBytes, &needed);
    }
    if (status != ERROR_SUCCESS) {
      // The first error is the one returned, but reading goes on. A failed pair has both names
      // emptied, so a face never stands without its device font's value having been read.
      if (!result) result = status;
      entry.face[0] = 0;
      entry.deviceFont[0] = 0;
    }
  }
  TerminateNames(table, count);
  return result;
}

BOOL FontLoadDeviceList(HANDLE printer, DriverContext *context) { return LoadDeviceKind(printer, context, kDeviceFonts); }

BOOL FontLoadOptionList(HANDLE printer, DriverContext *context) { return LoadDeviceKind(printer, context, kOptionFonts); }

BOOL FontLoadSubstTable(HANDLE printer, DriverContext *context) {
  if (!context) return FALSE;
  SetList(context, kItemTableNum, kItemTable, nullptr, 0);
  LONG count = 0;
  if (!ReadCount(printer, kTableNumValue, &count)) {
    // A missing count is filled from the model and then read again, as for the device lists. A
    // failed save still returns TRUE, with the table left empty.
    if (!FontSaveSubstTable(printer, context, FONT_SAVE_FROM_MODEL)) return TRUE;
    if (!ReadCount(printer, kTableNumValue, &count)) return FALSE;
  }
  // A stored count of 0 is a valid empty table here, whereas the device lists return FALSE for it.
  if (count == 0) return TRUE;
  return LoadSubstEntries(printer, context, count, 0);
}

BOOL FontLoadDefaultSubstTable(HANDLE printer, DriverContext *context) {
  if (!context) return FALSE;
  SetList(context, kItemTableNum, kItemTable, nullptr, 0);
  LONG count = 0;
  // A missing default table is not created here, only reported as empty;
  // FontInstallDefaultSubstTable is what stores one from the model.
  if (!ReadCount(printer, kDefaultNames.countValue, &count) || count == 0) return TRUE;
  return LoadSubstEntries(printer, context, count, FONT_SAVE_DEFAULT_TABLE);
}

BOOL FontLoadAll(HANDLE printer, DriverContext *context) {
  // The three results are kept and combined at the end, so one list that fails does not keep the
  // others from being loaded.
  BOOL device = FontLoadDeviceList(printer, context);
  BOOL option = FontLoadOptionList(printer, context);
  BOOL table = FontLoadSubstTable(printer, context);
  return device && option && table;
}

BOOL FontSaveDeviceList(HANDLE printer, DriverContext *context, DWORD flags) {
  return SaveDeviceKind(printer, context, flags, kDeviceFonts);
}

BOOL FontSaveOptionList(HANDLE printer, DriverContext *context, DWORD flags) {
  return SaveDeviceKind(printer, context, flags, kOptionFonts);
}

BOOL FontSaveSubstTable(HANDLE printer, DriverContext *context, WORD flags) {
  if (!context) return FALSE;
  LONG count = 0;
  const FontSubstEntry *table = nullptr;
  FontSubstEntry *owned = nullptr;
  if (flags & FONT_SAVE_FROM_MODEL) {
    table = owned = ModelGetFontSubstTable(context, &count);
    // A model without a table writes nothing, not even a count, so a later load finds none and
    // asks the model again.
    if (!table) return TRUE;
  } else {
    table = (const FontSubstEntry *)ListOf(context, kItemTable, FALSE);
    count = CountOf(context, kItemTableNum);
    // A negative count, or entries without a table, is saved as an empty table.
    if (count < 0 || (count > 0 && !table)) count = 0;
  }
  static const FontSubstEntry kNone = {};
  // FontWriteSubstEntries refuses a null table, so an empty one is given a placeholder. With count
  // 0 no entry of it is read, but the zero count is stored and the old pairs are deleted.
  if (!table) table = &kNone;
  BOOL ok = TRUE;
  if (flags & FONT_SAVE_DEFAULT_TABLE) {
    ok = WriteCount(printer, kDefaultNames.countValue, count) &&
         FontWriteSubstEntries(printer, table, count, FONT_SAVE_DEFAULT_TABLE);
  } else if (!((flags & FONT_SAVE_IF_CHANGED) &&
               SameAsSnapshot(context, kItemTableNum, kItemTable, table, count, sizeof(FontSubstEntry)))) {
    // The entries first: the table's count is stored once its entries are.
    ok = FontWriteSubstEntries(printer, table, count, 0) && WriteCount(printer, kTableNumValue, count);
  }
  MemFree(owned);
  return ok;
}

BOOL FontInstallDefaultSubstTable(HANDLE printer, DriverContext *context) {
  LONG count = 0;
  // The stored count alone marks the default table as installed, even when it is 0, so a table
  // already there is not replaced by the model's.
  if (ReadCount(printer, kDefaultNames.countValue, &count)) return TRUE;
  return FontSaveSubstTable(printer, context, FONT_SAVE_FROM_MODEL | FONT_SAVE_DEFAULT_TABLE);
}

BOOL FontSaveAllChanged(HANDLE printer, DriverContext *context) {
  // Each list is saved whatever became of the one before, and the result is TRUE in any case.
  // Callers that need to know about a failure must use the single save functions.
  FontSaveDeviceList(printer, context, FONT_SAVE_IF_CHANGED);
  FontSaveOptionList(printer, context, FONT_SAVE_IF_CHANGED);
  FontSaveSubstTable(printer, context, FONT_SAVE_IF_CHANGED);
  return TRUE;
}

BOOL FontSaveAllFromModel(HANDLE printer, DriverContext *context) {
  FontSaveDeviceList(printer, context, FONT_SAVE_FROM_MODEL);
  FontSaveOptionList(printer, context, FONT_SAVE_FROM_MODEL);
  FontSaveSubstTable(printer, context, FONT_SAVE_FROM_MODEL);
  return TRUE;
}

void FontFreeDeviceLists(DriverContext *context) {
  if (!context || !context->devmode) return;
  // Each call frees the block and also sets the reference to null and the count to 0, so calling
  // this again finds nothing left to free.
  SetList(context, kItemTableNum, kItemTable, nullptr, 0);
  SetList(context, kDeviceFonts.countItem, kDeviceFonts.listItem, nullptr, 0);
  SetList(context, kOptionFonts.countItem, kOptionFonts.listItem, nullptr, 0);
}
