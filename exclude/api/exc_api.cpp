// The option-exclusion API: the handle's life and the workers of the Exc* exports. See
// exclude/api/exc_api.h.
#include "exclude/api/exc_api.h"

#include <string.h>
#include <winspool.h>

#include "core/catalogue/item_lookup.h"
#include "core/catalogue/item_types.h"
#include "core/context/context.h"
#include "core/context/context_cache.h"
#include "core/context/driver_paths.h"
#include "core/devmode/devmode_layout.h"
#include "core/items/item_values.h"
#include "core/system/memory.h"
#include "core/system/os_tests.h"
#include "exclude/api/api_devmode.h"
#include "exclude/api/api_jobinfo.h"
#include "exclude/exclusion/apply.h"
#include "exclude/exclusion/command_values.h"
#include "exclude/exclusion/devmode_save.h"
#include "exclude/exclusion/set_line.h"
#include "exclude/exclusion/trials.h"
#include "storage/stamps.h"
#include "ui64/devicecomm/bidi_state.h"

namespace {

// Characters of a printer name in UTF-16, and bytes of the settings ini path in 8 bits.
constexpr int kNameChars = 260;
constexpr int kPathBytes = 260;
// The 8-bit devmode is the driver's devmode with the two 32-character texts in 8 bits.
constexpr DWORD kNarrowing = 64;
// Bytes of the printer name in 8 bits. In UTF-16 it takes 64, so the fields between the two names
// move down by 32 bytes and those behind the form name by 64.
constexpr DWORD kNarrowNameBytes = 32;
constexpr DWORD kSpecVersionOffset = offsetof(DEVMODEW, dmSpecVersion);  // 64
constexpr DWORD kFormNameOffset = offsetof(DEVMODEW, dmFormName);        // 102
constexpr DWORD kLogPixelsOffset = offsetof(DEVMODEW, dmLogPixels);      // 166
constexpr DWORD kFormNameChars = 32;
// The user code: job-information category 1, a text; at most 8 bytes in 8 bits.
constexpr DWORD kJobInfoUserCode = 1;
constexpr DWORD kJobInfoText = 1;
constexpr int kUserCodeBytes = 8;
constexpr WORD kItemUserCode = 203;  // zdmUserCode
// The watermark kind of the loaded watermark: 1 text, 2 image.
constexpr WORD kItemWmKind = 117;  // zdmWmKind
constexpr ULONGLONG kWmKindText = 1;
constexpr ULONGLONG kWmKindImage = 2;
// Token buffers of the line parser.
constexpr size_t kTokenBytes = 272;

// The room a caller gives: a null destination or a negative size is room 0.
LONG RoomOf(const void *destination, LONG size) { return destination && size > 0 ? size : 0; }

void StoreSize(LONG *sizeOut, LONG size) {
  if (sizeOut) *sizeOut = size;
}

// An ANSI printer name as UTF-16; FALSE for a null or empty name or one that does not fit.
BOOL NameToWide(LPCSTR name, WCHAR (&wide)[kNameChars + 1]) {
  if (!name || !name[0]) return FALSE;
  // Length -1 makes the conversion include the terminating zero: a name of 260 UTF-16 units just
  // fits, and a longer one gives 0 and so FALSE.
  return MultiByteToWideChar(CP_ACP, 0, name, -1, wide, kNameChars + 1) > 0;
}

// Null covers a bad name as well as a printer that does not open. A handle that is returned
// belongs to the caller, who closes it with ClosePrinter.
HANDLE OpenNamedPrinter(LPCSTR name) {
  WCHAR wide[kNameChars + 1] = {};
  HANDLE printer = nullptr;
  if (!NameToWide(name, wide) || !OpenPrinterW(wide, &printer, nullptr)) return nullptr;
  return printer;
}

// A context released and every cached one freed, so the next is built afresh.
void ReleaseContext(DriverContext *context) {
  if (!context) return;
  CtxClose(context);
  CtxFlushCache(TRUE);
}

// The answer of a text that a worker built: its length (counting what the builder counted)
// to the size; 1 when the room is smaller, else the text copied.
LONG HandOut(const ExcText &text, LONG room, LPSTR destination, LONG *sizeOut) {
  // Stored before the room is checked, so a caller can ask without a buffer, get 1 and the byte
  // count, and call again with that much room.
  StoreSize(sizeOut, text.length);
  // Callers pass a text of at least one byte, so room 0, which RoomOf gives for a null
  // destination, ends here and never reaches the copy.
  if (room < text.length) return 1;
  memcpy(destination, text.buffer, (size_t)text.length);
  return 0;
}

// The user code of the job-information library into item 203, when the library answers.
void LoadUserCode(ExcHandle *handle) {
  WCHAR code[64] = {};
  // The query below is given no buffer size, so the value's size is asked first and one that is
  // larger than `code` is left alone.
  if (JobInfoQueryValueBytes(kJobInfoUserCode) > sizeof code) return;
  if (!JobInfoQueryValue(handle->printer, kJobInfoUserCode, kJobInfoText, code)) return;
  char narrow[64] = {};
  char converted[64] = {};
  int n = WideCharToMultiByte(CP_ACP, 0, code, -1, converted, (int)sizeof converted, nullptr, nullptr);
  if (n <= 0) return;
  // Keeps the first 8 bytes. `narrow` is zero-filled and longer than that, so the text stays
  // terminated: "1234567890" becomes "12345678".
  memcpy(narrow, converted, kUserCodeBytes);
  ItemRow *row = ItemFindById(handle->context, kItemUserCode);
  // The item's field is copied whole from the text: it must lie within it.
  if (row && ItemTypeGetSize(row->type) <= sizeof narrow)
    ItemSetValue(handle->context, row, (ULONGLONG)(UINT_PTR)narrow);
}

// Copies the 1236-byte devmode as the 8-bit form into `out` (1172 bytes): the size fields
// moved up by 64 bytes, the form name in 8 bits, the rest unchanged, the printer name at the
// front. FALSE for a devmode whose parts would not fit.
BOOL NarrowDevmode(const BYTE *wide, LPCSTR printerName, BYTE *out) {
  DEVMODEW head;
  memcpy(&head, wide, sizeof head);
  DWORD total = DevmodeGetTotalSize();
  DWORD end = (DWORD)head.dmSize + head.dmDriverExtra;
  // The lower limit keeps `dmSize - 64` and `end - 166` from wrapping below zero. The upper one
  // keeps the last copy inside both buffers: it ends at `end - 64` in `out`, which holds `total -
  // 64` bytes.
  if (head.dmSize < kLogPixelsOffset || end > total) return FALSE;
  memset(out, 0, total - kNarrowing);
  // At most 31 bytes of the name are taken, so the last byte of its 32-byte field keeps the zero
  // from the memset.
  size_t nameLength = strnlen(printerName, kNarrowNameBytes - 1);
  memcpy(out, printerName, nameLength);
  // Moves the 38 bytes from offset 64 up to the form name at 102 to offset 32, so they end at 70,
  // where the 8-bit form name begins.
  memcpy(out + kSpecVersionOffset - kNarrowNameBytes, wide + kSpecVersionOffset, kFormNameOffset - kSpecVersionOffset);
  WORD narrowSize = (WORD)(head.dmSize - kNarrowing);
  // Has to follow the block copy above, which has just put the wide dmSize at this place.
  // dmDriverExtra stays as copied, since the private part keeps its length.
  memcpy(out + offsetof(DEVMODEW, dmSize) - kNarrowNameBytes, &narrowSize, sizeof narrowSize);
  WCHAR form[kFormNameChars] = {};
  memcpy(form, wide + kFormNameOffset, sizeof form);
  // Counts up to 32 characters, so a form name that fills its field without a zero is not read
  // past its end.
  int formChars = 0;
  while (formChars < (int)kFormNameChars && form[formChars]) formChars++;
  // WideCharToMultiByte treats a length of 0 as an error, so an empty form name is skipped and its
  // field stays zero. With an explicit length it writes no terminator either; a shorter name is
  // ended by the memset.
  if (formChars > 0)
    WideCharToMultiByte(CP_ACP, 0, form, formChars, (LPSTR)(out + kFormNameOffset - kNarrowNameBytes),
                        (int)kFormNameChars, nullptr, nullptr);
  // With `end` at 1236 this moves 1070 bytes from offset 166 to 102, ending at 1172.
  memcpy(out + kFormNameOffset, wide + kLogPixelsOffset, end - kLogPixelsOffset);
  return TRUE;
}

// Copies a multi-string of the accepted rows of a list (their texts with their zeros and one
// more zero): `size` bytes.
void CopyAcceptedRows(const ExcValueList *list, const BYTE *accepted, INT rows, LPSTR destination) {
  LPSTR p = destination;
  for (INT r = 0; r < rows; r++) {
    if (!accepted[r]) continue;
    size_t n = strlen(list->rows[r].text) + 1;
    memcpy(p, list->rows[r].text, n);
    p += n;
  }
  *p = '\0';
}

}  // namespace

LONG ExcHandleBindContext(ExcHandle *handle, BOOL askPrinter) {
  if (!handle) return -1;
  if (handle->context) {
    ReleaseContext(handle->context);
    handle->context = nullptr;
  }
  handle->context = CtxOpen(handle->printer, handle->printer, 0, EXC_CONTEXT_USAGE);
  // A failed open leaves the handle with a null context, so freeing the handle later does not
  // release the old one twice.
  if (!handle->context) return -1;
  BidiLoadStateForApi(handle->context, askPrinter);
  LoadUserCode(handle);
  return 0;
}

// With `rebind` the context that earlier commands were applied to is replaced by a newly opened
// one. Without it the context stays, and the caller still has to release it.
LONG ExcHandleReset(ExcHandle *handle, BOOL rebind) {
  if (!handle) return -1;
  ExcHandleClearRecords(handle);
  return rebind ? ExcHandleBindContext(handle, FALSE) : 0;
}

LONG ExcApiGetIniFileName(LPCSTR printerName, LONG size, LPSTR destination, LONG *sizeOut) {
  HANDLE printer = OpenNamedPrinter(printerName);
  if (!printer) return -1;
  WCHAR path[MAX_PATH] = {};
  char narrow[kPathBytes + 1] = {};
  // An empty path counts as success: nothing is converted, `narrow` stays empty, and the caller
  // gets size 0 and result 0.
  BOOL ok = PathGetDataFileOf(path, 0, PATH_DATA_USER, printer) &&
            (!path[0] || WideCharToMultiByte(CP_ACP, 0, path, -1, narrow, kPathBytes, nullptr, nullptr) > 0);
  ClosePrinter(printer);
  if (!ok) return -1;
  LONG length = (LONG)strlen(narrow);
  LONG needed = length ? length + 1 : 0;
  StoreSize(sizeOut, needed);
  if (RoomOf(destination, size) < needed) return 1;
  if (needed) memcpy(destination, narrow, (size_t)needed);
  return 0;
}

LONG ExcApiGetDriverDevmode(LPCSTR printerName, LONG mode, LONG size, BYTE *destination, LONG *sizeOut) {
  LONG needed = (LONG)(DevmodeGetTotalSize() - kNarrowing);
  // The size does not depend on the printer, so it is answered before the mode and the name are
  // looked at: a call without a buffer gets 1 and the size even for a mode other than 1.
  StoreSize(sizeOut, needed);
  if (RoomOf(destination, size) < needed) return 1;
  if (mode != 1) return -1;
  HANDLE printer = OpenNamedPrinter(printerName);
  if (!printer) return -1;
  LONG result = -1;
  DriverContext *context = CtxOpen(printer, printer, 0, EXC_CONTEXT_USAGE);
  BYTE *wide = (BYTE *)MemAllocZeroed(DevmodeGetTotalSize());
  if (context && wide && ApiGetDevmodeOfContext(context, API_DEVMODE_REFRESH, (DEVMODEW *)wide) >= 0 &&
      NarrowDevmode(wide, printerName, destination))
    result = 0;
  ReleaseContext(context);
  MemFree(wide);
  ClosePrinter(printer);
  return result;
}

ExcHandle *ExcApiGetExclusive(LPCSTR printerName) {
  // Zero-filled, so ExcApiFreeExclusive can take a handle that is only partly built: the members
  // not reached yet are null.
  ExcHandle *handle = (ExcHandle *)MemAllocZeroed(sizeof(ExcHandle));
  if (!handle) return nullptr;
  handle->printer = OpenNamedPrinter(printerName);
  if (!handle->printer || ExcHandleBindContext(handle, TRUE) != 0) {
    ExcApiFreeExclusive(handle);
    return nullptr;
  }
  handle->slotCount = EXC_SLOT_COUNT;
  handle->recorded = (BYTE *)MemAllocZeroed((SIZE_T)EXC_SLOT_COUNT);
  handle->values = (INT *)MemAllocZeroed(sizeof(INT) * (SIZE_T)EXC_SLOT_COUNT);
  if (!handle->recorded || !handle->values) {
    ExcApiFreeExclusive(handle);
    return nullptr;
  }
  return handle;
}

void ExcApiFreeExclusive(ExcHandle *handle) {
  if (!handle) return;
  // Runs before the `recorded` and `values` arrays are freed. `rebind` is FALSE because the handle
  // is going away and needs no new context.
  ExcHandleReset(handle, FALSE);
  ExcHandleClearChange(handle);
  MemFree(handle->recorded);
  MemFree(handle->values);
  // The context was opened on the handle's printer, so it is released before the printer is
  // closed.
  ReleaseContext(handle->context);
  if (handle->printer) ClosePrinter(handle->printer);
  MemFree(handle);
}

LONG ExcApiGetPrinterOption(ExcHandle *handle, LPCSTR name, LONG size, LPSTR destination, LONG *sizeOut) {
  if (!handle) return -1;
  StoreSize(sizeOut, 0);
  const ExcOption *option = name ? ExcOptionFindByName(handle, name, EXC_KIND_PRINTER_OPTION) : nullptr;
  // An unknown name or an option without a value list is no error: the answer is 0 with size 0.
  if (!option || !(option->flags & EXC_OPTION_VALUE_LIST) || !option->values || !option->values->rows) return 0;
  const ExcValueList *list = option->values;
  INT rows = ExcValueListGetCount(list);
  if (rows <= 0) return 0;
  // Each row is tested once and its result kept here, so the size reported and the bytes copied
  // come from the same set of rows.
  BYTE *accepted = (BYTE *)MemAllocZeroed((SIZE_T)rows);
  if (!accepted) return -1;
  LONGLONG total = 0;
  for (INT r = 0; r < rows; r++) {
    if (!ExcChoiceIsAvailable(handle->context, option, &list->rows[r])) continue;
    accepted[r] = 1;
    total += (LONGLONG)strlen(list->rows[r].text) + 1;
  }
  LONG result = 0;
  if (total > 0) {
    // One byte more for the zero that closes the list: accepted texts "A4" and "Letter" need 3 + 7
    // + 1 = 11 bytes. With no accepted row the size stays 0.
    LONG needed = (LONG)(total + 1);
    StoreSize(sizeOut, needed);
    if (RoomOf(destination, size) < needed)
      result = 1;
    else
      CopyAcceptedRows(list, accepted, rows, destination);
  }
  MemFree(accepted);
  return result;
}

LONG ExcApiGetPrinterValue(ExcHandle *handle, LPCSTR name, LONG size, LPSTR destination, LONG *sizeOut) {
  if (!handle) return -1;
  StoreSize(sizeOut, 0);
  const ExcOption *option = name ? ExcOptionFindByName(handle, name, EXC_KIND_PRINTER_VALUE) : nullptr;
  if (!option) return 0;
  LONG room = RoomOf(destination, size);
  INT needed = 0;
  // The formatter checks the room itself and reports the size needed, so its result is passed on
  // without HandOut.
  LONG result = ExcFormatPrinterValue(handle->context, option, room, room ? destination : nullptr, &needed);
  StoreSize(sizeOut, needed);
  return result;
}

LONG ExcApiGetWaterMarkList(ExcHandle *handle, LONG image, LONG size, LPSTR destination, LONG *sizeOut) {
  if (!handle || !handle->context) return -1;
  StoreSize(sizeOut, 0);
  ExcText text;
  ExcTextInit(&text);
  bool failed = false;
  {
    // Loading the watermarks one by one changes the settings: all of them go back.
    ExcDevmodeSave save(handle->context);
    // Without a saved devmode nothing could be put back, so no watermark is loaded at all.
    if (!save.ready()) failed = true;
    LONG count = failed ? 0 : StampGetCount(handle->context);
    ULONGLONG wanted = image ? kWmKindImage : kWmKindText;
    for (LONG n = 0; n < count && !failed; n++) {
      if (!StampLoadByIndex(handle->context, n)) {
        failed = true;
        break;
      }
      // The kind item describes the loaded watermark, so each one has to be loaded before it can
      // be passed over.
      if (ItemGetValueById(handle->context, kItemWmKind, nullptr) != wanted) continue;
      if (ExcWriteWatermarkCommands(&text, handle->context, image ? 1 : 0) != 0) failed = true;
    }
  }
  LONG result = 0;
  if (failed) {
    result = -1;
  } else if (text.length > 0) {
    // The closing zero is appended before the size is answered, so it counts in the length. No
    // watermark of the wanted kind gives 0 with size 0.
    if (ExcTextAppendByte(&text, 0) != 0)
      result = -1;
    else
      result = HandOut(text, RoomOf(destination, size), destination, sizeOut);
  }
  ExcTextFree(&text);
  return result;
}

LONG ExcApiSetCommandBase(ExcHandle *handle, LPCSTR text, LONG *sizeOut) {
  if (!handle) return -1;
  StoreSize(sizeOut, 0);
  // Comes before the null check, so a null text also drops the earlier records and rebinds the
  // context before -2 is returned.
  if (ExcHandleReset(handle, TRUE) != 0) return -1;
  if (!text) return -2;
  char name[kTokenBytes];
  char value[kTokenBytes];
  size_t offset = 0;
  for (;;) {
    INT used = ExcParseSetLine(text + offset, name, value);
    if (used < 0) return -1;
    if (used == 0) break;
    const ExcOption *option = ExcOptionFindByName(handle, name, EXC_KIND_COMMAND | EXC_KIND_PRINTER_OPTION);
    // A name that is not known is skipped without an error; the offset still moves past its line.
    if (option) ExcApplyCommand(handle, option, value, EXC_APPLY_BASE);
    offset += (size_t)used;
  }
  if (ExcHasRequiredCommands(handle) != 0) {
    // The lines above have already been applied, so a text that lacks a required command is undone
    // by a second rebind.
    ExcHandleReset(handle, TRUE);
    return -2;
  }
  size_t length = strlen(text) + 1;
  if (length > (size_t)0x7fffffff || !ExcHandleSetBase(handle, text, (INT)length)) return -1;
  LONG result = ExcRegenerate(handle, nullptr);
  // The size is that of the change text, not of the base; ExcApiGetCommandChange hands that text
  // out.
  StoreSize(sizeOut, handle->changeLength);
  return result;
}

LONG ExcApiGetCommandBase(ExcHandle *handle, LONG size, LPSTR destination, LONG *sizeOut) {
  if (!handle) return -1;
  StoreSize(sizeOut, handle->baseLength);
  if (!handle->base) return 0;
  if (RoomOf(destination, size) < handle->baseLength) return 1;
  memcpy(destination, handle->base, (size_t)handle->baseLength);
  return 0;
}

LONG ExcApiUpdateCommand(ExcHandle *handle, LPCSTR text, LONG *sizeOut) {
  if (!handle) return -1;
  // A null text returns before anything is touched: a waiting change and the caller's size stay as
  // they were.
  if (!text) return 0;
  StoreSize(sizeOut, 0);
  ExcHandleClearChange(handle);
  char name[kTokenBytes];
  char value[kTokenBytes];
  // Parses one line only; unlike ExcApiSetCommandBase, it does not go on to text behind it.
  INT used = ExcParseSetLine(text, name, value);
  if (used < 0) return -1;
  if (used == 0) return 0;
  const ExcOption *option = ExcOptionFindByName(handle, name, EXC_KIND_COMMAND);
  // Result 0 with size 0 tells the caller that the command was ignored. The earlier change is gone
  // by then.
  if (!option || !ExcCommandIsApplicable(handle, option)) return 0;
  ExcApplyCommand(handle, option, value, EXC_APPLY_UPDATE);
  LONG result = ExcRegenerate(handle, text);
  StoreSize(sizeOut, handle->changeLength);
  return result;
}

LONG ExcApiGetCommandChange(ExcHandle *handle, LONG size, LPSTR destination, LONG *sizeOut) {
  if (!handle) return -1;
  StoreSize(sizeOut, handle->changeLength);
  if (RoomOf(destination, size) < handle->changeLength) return 1;
  if (handle->change) memcpy(destination, handle->change, (size_t)handle->changeLength);
  // Cleared only once the room was sufficient, so a call that got 1 can be repeated with a larger
  // buffer.
  ExcHandleClearChange(handle);
  return 0;
}

LONG ExcApiGetCommandValue(ExcHandle *handle, LPCSTR name, LONG withTrial, LONG size, LPSTR destination,
                           LONG *sizeOut) {
  if (!handle) return -1;
  StoreSize(sizeOut, 0);
  const ExcOption *option = name ? ExcOptionFindByName(handle, name, EXC_KIND_COMMAND) : nullptr;
  // Without a trial the values are listed even for a command that does not apply now; with one,
  // such a command gives 0 and size 0.
  if (!option || (withTrial && !ExcCommandIsApplicable(handle, option))) return 0;
  ExcText text;
  ExcTextInit(&text);
  // Stays 0 for a value type that is neither a choice nor a number, which then gives 0 with size
  // 0.
  INT listed = 0;
  if (option->valueType == EXC_VALUE_TYPE_CHOICE)
    listed = ExcListChoices(handle, option, withTrial ? TRUE : FALSE, &text);
  else if (option->valueType == EXC_VALUE_TYPE_NUMBER)
    listed = ExcListNumberRange(handle, option, withTrial ? TRUE : FALSE, &text);
  LONG result = 0;
  if (listed != 0)
    result = -1;
  else if (text.length > 0)
    result = HandOut(text, RoomOf(destination, size), destination, sizeOut);
  ExcTextFree(&text);
  return result;
}
