// The working font substitution table, the device-font list as one list, the default font face
// and the child window-procedure reset.
#include "storage/font_substitution.h"

#include <iterator>

#include "core/context/context.h"
#include "core/context/driver_paths.h"
#include "core/items/devmode_history.h"
#include "core/items/item_values.h"
#include "core/items/storage_services.h"
#include "core/system/memory.h"
#include "storage/font_lists.h"

namespace {

constexpr WORD kItemTableNum = 10004, kItemTable = 10005;
constexpr WORD kItemDeviceNum = 10006, kItemDevice = 10007;
constexpr WORD kItemOptionNum = 10008, kItemOption = 10009;

// A list's count, 0 when the list itself is missing.
LONG ListCount(DriverContext *context, WORD countItem, WORD listItem) {
  void **slot = CtxGetFontListSlot(context, listItem, FALSE);
  if (!slot || !*slot) return 0;
  LONG count = (SHORT)ItemGetValueById(context, countItem, nullptr);
  return count > 0 ? count : 0;
}

// Exact comparison of a table face (at most 32 characters, maybe unterminated) with `face`.
bool SameFace(const WCHAR (&entry)[32], LPCWSTR face) {
  for (DWORD i = 0; i < 32; i++) {
    if (entry[i] != face[i]) return false;
    if (!entry[i]) return true;
  }
  return face[32] == 0;
}

const DeviceFontEntry *List(DriverContext *context, WORD listItem) {
  return (const DeviceFontEntry *)*CtxGetFontListSlot(context, listItem, FALSE);
}

}  // namespace

INT FontGetDeviceFontCount(DriverContext *context) {
  if (!context || !context->devmode) return 0;
  return ListCount(context, kItemDeviceNum, kItemDevice) + ListCount(context, kItemOptionNum, kItemOption);
}

LPCWSTR FontGetDeviceFontName(DriverContext *context, INT i) {
  if (!context || !context->devmode || i < 0) return W("");
  LONG devices = ListCount(context, kItemDeviceNum, kItemDevice);
  if (i < devices) return List(context, kItemDevice)[i].name;
  i -= devices;
  if (i < ListCount(context, kItemOptionNum, kItemOption)) return List(context, kItemOption)[i].name;
  return W("");
}

void FontSetSubstTable(DriverContext *context, LONG count, FontSubstEntry *table) {
  void **live = context && context->devmode ? CtxGetFontListSlot(context, kItemTable, FALSE) : nullptr;
  if (!live || count < 0 || count > 0x7fff) {
    MemFree(table);
    return;
  }
  // The table of before the first change of the context stays as the saved table, for the
  // history to put back or drop.
  if (WorkArea *work = context->workArea; work && !work->savedSubst.held) {
    SavedSubstTable &saved = work->savedSubst;
    saved.table = *live;
    saved.count = *live ? (SHORT)ItemGetValueById(context, kItemTableNum, nullptr) : 0;
    if (saved.count < 0) saved.count = 0;
    saved.depth = DevmodeHistoryGetDepth(context);
    saved.held = TRUE;
    *live = nullptr;
  }
  if (!table) {
    MemFree(*live);
    *live = nullptr;
    ItemSetValueById(context, kItemTableNum, 0);
    FontLoadDefaultSubstTable(context->printer, context);
    return;
  }
  if (*live != table) MemFree(*live);
  *live = table;
  ItemSetValueById(context, kItemTableNum, (ULONGLONG)count);
}

const FontSubstEntry *FontGetSavedSubstTable(DriverContext *context, LONG *count, BOOL *held) {
  const SavedSubstTable *saved = context && context->workArea ? &context->workArea->savedSubst : nullptr;
  if (count) *count = saved ? saved->count : 0;
  if (held) *held = saved ? saved->held : FALSE;
  return saved ? (const FontSubstEntry *)saved->table : nullptr;
}

LPCWSTR FontLookupSubstitute(DriverContext *context, LPCWSTR face) {
  if (!context || !context->devmode) return W("");
  void **slot = CtxGetFontListSlot(context, kItemTable, FALSE);
  const FontSubstEntry *table = slot ? (const FontSubstEntry *)*slot : nullptr;
  LONG count = table ? (SHORT)ItemGetValueById(context, kItemTableNum, nullptr) : 0;
  if (face)
    for (LONG n = 0; n < count; n++)
      if (SameFace(table[n].face, face)) return table[n].deviceFont;
  return FontGetDeviceFontName(context, 0);
}

void FontGetDefaultName(DriverContext *context, LPWSTR buffer) {
  static constexpr WCHAR kJapanese[] = W("\uff2d\uff33 \uff30\u30b4\u30b7\u30c3\u30af");
  static constexpr WCHAR kOther[] = W("Arial");
  if (!buffer) return;
  LPCWSTR face = context && PathIsJapaneseResDll(context) ? kJapanese : kOther;
  lstrcpynW(buffer, face, 32);
}

// ---- Window procedures ----

namespace {

// The classes of the applications whose windows call for the reset: none in this build.
constexpr LPCWSTR *kResetClasses = nullptr;
constexpr DWORD kResetClassCount = 0;

// The platform offers no window lookup or enumeration, so no such top-level window is ever
// found and no child is walked.
HWND FindTopWindowOfClass(LPCWSTR) { return nullptr; }
void ResetSystemClassChildren(HWND) {}

}  // namespace

WndProcResetClasses UiGetWndProcResetClasses() { return {kResetClasses, kResetClassCount}; }

void UiWndProcHookNone(DriverContext *, HWND) {}

DWORD UiRestoreChildWndProcsFor(DriverContext *context, HWND parent, WndProcResetClasses classes) {
  for (DWORD i = 0; classes.names && i < classes.count; i++) {
    if (classes.names[i] && FindTopWindowOfClass(classes.names[i])) {
      ResetSystemClassChildren(parent);
      return 1;
    }
  }
  UiWndProcHookNone(context, parent);
  return 0;
}

DWORD UiRestoreChildWndProcs(DriverContext *context, HWND parent) {
  return UiRestoreChildWndProcsFor(context, parent, UiGetWndProcResetClasses());
}
