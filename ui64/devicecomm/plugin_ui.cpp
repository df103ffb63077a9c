// The UI plug-ins of the plug-in list.
#include "ui64/devicecomm/plugin_ui.h"

#include <cstdio>
#include <cstring>

#include <compstui.h>
#include <winspool.h>

#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/devmode/environment.h"
#include "core/items/item_values.h"
#include "storage/printer_data.h"
#include "ui64/devicecomm/plugin_list.h"

namespace {

// Counts characters including the ending zero: bytes in the 8-bit buffers, WCHARs in the wide
// ones.
constexpr DWORD kPathBytes = 260;
constexpr WORD kItemWaterMark = 60;             // zdmFuncSelectWaterMark
constexpr WORD kItemCopyProtect = 79;           // zdmFuncSelectCopyProtect
constexpr WORD kItemUiCtrlCopyGuard = 541;      // zdmFunc2SelectUICtrlCopyGuard
constexpr WORD kItemUiCtrlWaterMark = 542;      // zdmFunc2SelectUICtrlWaterMark
constexpr WORD kItemAuthMode = 10354;           // zdmPrnFuncAuthenticationMode
constexpr DWORD kAskCopyGuard = 1, kAskWaterMark = 2;
constexpr BYTE kMachineTypeColor = 0x1;         // zdmMachineTypeColor in the machine-type byte

// The driver directory in 8 bits without its trailing backslash; FALSE when it does not fit.
BOOL DriverDirectory(DriverContext *context, char (&dir)[kPathBytes]) {
  LPCWSTR wide = PathGetDriverDir(context);
  if (!wide || !wide[0]) return FALSE;
  // The length -1 makes n count the ending zero, so 1 means an empty result and 0 a failed or
  // oversized conversion. For "C:\d\" n is 6 and dir[4], the backslash, becomes the new end.
  int n = WideCharToMultiByte(CP_ACP, 0, wide, -1, dir, kPathBytes, nullptr, nullptr);
  if (n <= 1) return FALSE;
  if (dir[n - 2] == '\\') dir[n - 2] = 0;
  return TRUE;
}

// A plug-in's install path in wide characters; FALSE when it does not fit 260 characters.
BOOL WidePath(LPCSTR path, WCHAR (&wide)[kPathBytes]) {
  // The bounded length check also turns away a null path, so a list entry without an install path
  // is skipped by the callers.
  return path && strnlen(path, kPathBytes) < kPathBytes &&
         MultiByteToWideChar(CP_ACP, 0, path, -1, wide, kPathBytes) > 0;
}

// Asks one connection `what` unless the answer is already 1.
void Ask(const UiCtrlOps *ops, ULONG_PTR connection, DWORD what, DWORD &result) {
  // A yes from one plug-in stands: later plug-ins are not asked, and a no cannot undo it. Any
  // non-zero answer is stored as 1, because PluginUiControlQuery compares with exactly 1.
  if (result == 1 || !ops->query) return;
  DWORD answer = 0;
  if (ops->query(connection, what, &answer) && answer) result = 1;
}

// The authentication plug-in loaded from its install path: exports taken, table and handle made,
// the run block filled and the page run. TRUE with the page when it ran.
BOOL RunAuthPlugin(DriverContext *context, PluginAuthBlock &plugin, LPCSTR installPath, HANDLE &page) {
  WCHAR path[kPathBytes];
  if (!WidePath(installPath, path)) return FALSE;
  // Each thing obtained goes into the plug-in block at once, not at the end. When a later step
  // returns FALSE, PluginAuthUiRun calls PluginAuthUiUnload, which can release only what the block
  // records.
  plugin.library = LoadLibraryW(path);
  if (!plugin.library) return FALSE;
  const DriverModelEntry *model = DriverFindModelEntry(context, PrnGetDriverName(context));
  if (!model) return FALSE;
  plugin.getInterface = GetProcAddress(plugin.library, "TBUIGetInterface");
  plugin.disposeInterface = GetProcAddress(plugin.library, "TBUIDisposeInterface");
  if (!plugin.getInterface || !plugin.disposeInterface) return FALSE;
  TbuiOps *ops = nullptr;
  // This interface reports success as 0, the opposite of UICTRLGetInterface below.
  if (((TbuiGetInterfaceProc)(void (*)(void))plugin.getInterface)(PLUGIN_INTERFACE_VERSION, &ops) != 0 || !ops)
    return FALSE;
  // Stored before its slots are checked, so that a table lacking create or run is still given
  // back.
  plugin.ops = ops;
  if (!ops->create || !ops->run) return FALSE;
  void *handle = nullptr;
  // create returns nothing; a handle that stays null is the only sign of failure.
  ops->create(&handle);
  if (!handle) return FALSE;
  plugin.handle = handle;
  // Zeroing keeps the reserved fields 0. The block is a local, so its address is good only during
  // the run call.
  TbuiRunBlock block = {};
  block.size = sizeof block;
  block.printerName = (ULONGLONG)(ULONG_PTR)PrnGetPrinterName(context);
  block.mayChange = DevmodeGetEnvNoPermission(context) == 0 ? 1 : 0;
  block.color = (DevmodeGetMachineTypeBits(context->devmode) & kMachineTypeColor) ? 1 : 0;
  block.authMode = (DWORD)ItemGetValueById(context, kItemAuthMode, nullptr);
  for (int i = 0; i < 3; i++) block.modelValues[i] = model->modelValues[i];
  block.kind = TBUI_RUN_KIND;
  block.version = TBUI_RUN_VERSION;
  page = nullptr;
  return ops->run(&block, &page, handle) == 0;
}

}  // namespace

BOOL PluginAuthIsListed(DriverContext *context) {
  if (!context || !context->printer) return FALSE;
  DWORD count = 0;
  if (!PrnGetData(context->printer, &count, sizeof count, W("PluginIDCount"))) return FALSE;
  for (DWORD i = 0; i < count; i++) {
    WCHAR name[32];
    WCHAR digits[12];
    int d = 0;
    // Digits come out lowest first and the loop below writes them back reversed: for i = 12 it
    // stores '2', then '1', giving "PluginID12". Testing after the store lets 0 yield one digit. A
    // DWORD has at most 10 digits, so both buffers suffice.
    for (DWORD v = i;; v /= 10) {
      digits[d++] = (WCHAR)(W('0') + v % 10);
      if (v < 10) break;
    }
    lstrcpyW(name, W("PluginID"));
    int at = 8;
    while (d) name[at++] = digits[--d];
    name[at] = 0;
    WCHAR value[kPathBytes / sizeof(WCHAR)] = {};
    // Values must be numbered without a gap from 0: the first one that cannot be read ends the
    // search as not listed, even if a later one would match.
    if (!PrnGetData(context->printer, value, sizeof value, name)) return FALSE;
    // A value that fills the buffer is ended before the compare.
    value[kPathBytes / sizeof(WCHAR) - 1] = 0;
    char narrow[kPathBytes] = {};
    if (WideCharToMultiByte(CP_ACP, 0, value, -1, narrow, kPathBytes, nullptr, nullptr) > 0 &&
        strcmp(narrow, PLUGIN_AUTH_ID) == 0)
      return TRUE;
  }
  return FALSE;
}

BOOL PluginAuthGetInstallPath(DriverContext *context, LPSTR out) {
  char dir[kPathBytes] = {};
  if (!context || !DriverDirectory(context, dir)) return FALSE;
  PluginList *list = PluginListRead(PLUGIN_TYPE_AUTH, dir);
  BOOL found = FALSE;
  for (DWORD i = 0; list && i < list->count; i++) {
    const PluginEntry *e = list->entries[i];
    // Case is ignored here, while PluginAuthIsListed compares exactly.
    if (!e->id || lstrcmpiA(e->id, PLUGIN_AUTH_ID) != 0) continue;
    found = e->InstallPath && strnlen(e->InstallPath, kPathBytes) < kPathBytes;
    if (found && out) lstrcpynA(out, e->InstallPath, kPathBytes);
    // The first entry with the identifier decides. If its path is missing or too long, the answer
    // is FALSE and no later duplicate is tried.
    break;
  }
  // The path had to be copied out first, since the entries are freed with the list.
  PluginListFree(list);
  return found;
}

void PluginUiControlQuery(DriverContext *context) {
  if (!context) return;
  DWORD copy = 0, watermark = 0;
  char dir[kPathBytes] = {};
  // Without a driver directory or a list the loop is skipped, but the items below are still set,
  // so answers from an earlier query fall back to 0.
  PluginList *list = DriverDirectory(context, dir) ? PluginListRead(PLUGIN_TYPE_UI_CONTROL, dir) : nullptr;
  for (DWORD i = 0; list && i < list->count; i++) {
    WCHAR path[kPathBytes];
    if (!WidePath(list->entries[i]->InstallPath, path)) continue;
    HMODULE library = LoadLibraryW(path);
    if (!library) continue;
    auto get = (UiCtrlGetInterfaceProc)(void (*)(void))GetProcAddress(library, "UICTRLGetInterface");
    auto dispose = (UiCtrlDisposeInterfaceProc)(void (*)(void))GetProcAddress(library, "UICTRLDisposeInterface");
    UiCtrlOps *ops = nullptr;
    // Non-zero means success here. Both exports are required before the table is requested, so a
    // table obtained can be given back.
    if (get && dispose && get(PLUGIN_INTERFACE_VERSION, &ops) && ops) {
      ULONG_PTR connection = 0;
      const BOOL opened = ops->open && ops->open(context->printer, &connection);
      if (opened && connection) {
        Ask(ops, connection, kAskCopyGuard, copy);
        Ask(ops, connection, kAskWaterMark, watermark);
      }
      // Closing depends on open having succeeded, not on the connection value: a zero connection
      // is not queried but is still closed.
      if (opened && ops->close) ops->close(connection);
      // Must come before FreeLibrary, because dispose is code inside that library.
      dispose(ops);
    }
    FreeLibrary(library);
  }
  PluginListFree(list);
  ItemSetValueById(context, kItemUiCtrlCopyGuard, copy);
  // The selection is cleared only when a plug-in takes over its user interface; otherwise the
  // user's choice stays.
  if (copy == 1) ItemSetValueById(context, kItemCopyProtect, 0);
  ItemSetValueById(context, kItemUiCtrlWaterMark, watermark);
  if (watermark == 1) ItemSetValueById(context, kItemWaterMark, 0);
}

BOOL PluginAuthUiRun(DriverContext *context) {
  if (!context || !context->workArea || !context->devmode) return FALSE;
  PluginAuthBlock &plugin = context->workArea->pluginAuth;
  char installPath[kPathBytes] = {};
  // Both flags are set before anything is loaded because PluginAuthUiUnload does nothing unless
  // they are 1.
  plugin.listed = PluginAuthIsListed(context) ? 1 : 0;
  plugin.installed = PluginAuthGetInstallPath(context, installPath) ? 1 : 0;
  if (!plugin.listed || !plugin.installed) return FALSE;
  // A plug-in a sheet before this one still holds is released rather than forgotten.
  if (plugin.library) PluginAuthUiUnload(context);
  // PluginAuthUiUnload leaves the two export pointers as they were; clearing them here keeps
  // addresses from a freed library out of the new run.
  plugin.library = nullptr;
  plugin.getInterface = plugin.disposeInterface = nullptr;
  plugin.ops = plugin.handle = nullptr;
  HANDLE page = nullptr;
  BOOL ok = RunAuthPlugin(context, plugin, installPath, page);
  // The page joins the sheet only through the common UI's callback; a sheet without one, or one
  // that refuses the page, has no use for the plug-in.
  const SheetState &sheet = context->workArea->sheet;
  if (ok)
    ok = sheet.function &&
         ((PFNCOMPROPSHEET)sheet.function)(sheet.handle, CPSFUNC_ADD_HPROPSHEETPAGE, (LPARAM)page, 0) != 0;
  // Covers a plug-in that failed halfway as well as a page that was not added. On success the
  // library stays loaded for the page, until PluginAuthUiUnload is called.
  if (!ok) PluginAuthUiUnload(context);
  return ok;
}

void PluginAuthUiUnload(DriverContext *context) {
  if (!context || !context->workArea) return;
  PluginAuthBlock &plugin = context->workArea->pluginAuth;
  // A null library marks the plug-in as already released, so a second call does nothing.
  if (!plugin.listed || !plugin.installed || !plugin.library) return;
  if (TbuiOps *ops = (TbuiOps *)plugin.ops) {
    // The order matters: the handle is destroyed through the table, the table is returned through
    // the library's export, and only then can the library go.
    if (plugin.handle && ops->destroy) ops->destroy(plugin.handle);
    plugin.handle = nullptr;
    if (plugin.disposeInterface) ((TbuiDisposeInterfaceProc)(void (*)(void))plugin.disposeInterface)(ops);
    plugin.ops = nullptr;
  }
  FreeLibrary(plugin.library);
  plugin.library = nullptr;
}
