// The UI plug-ins of the plug-in list.
#include "ui64/devicecomm/plugin_ui.h"

#include <cstdio>
#include <cstring>

#include <winspool.h>

#include "core/context/driver_paths.h"
#include "core/items/item_values.h"
#include "storage/printer_data.h"
#include "ui64/devicecomm/plugin_list.h"

namespace {

constexpr DWORD kPathBytes = 260;
constexpr WORD kItemWaterMark = 60;             // zdmFuncSelectWaterMark
constexpr WORD kItemCopyProtect = 79;           // zdmFuncSelectCopyProtect
constexpr WORD kItemUiCtrlCopyGuard = 541;      // zdmFunc2SelectUICtrlCopyGuard
constexpr WORD kItemUiCtrlWaterMark = 542;      // zdmFunc2SelectUICtrlWaterMark
constexpr DWORD kAskCopyGuard = 1, kAskWaterMark = 2;

// The driver directory in 8 bits without its trailing backslash; FALSE when it does not fit.
BOOL DriverDirectory(DriverContext *context, char (&dir)[kPathBytes]) {
  LPCWSTR wide = PathGetDriverDir(context);
  if (!wide || !wide[0]) return FALSE;
  int n = WideCharToMultiByte(CP_ACP, 0, wide, -1, dir, kPathBytes, nullptr, nullptr);
  if (n <= 1) return FALSE;
  if (dir[n - 2] == '\\') dir[n - 2] = 0;
  return TRUE;
}

// A plug-in's install path in wide characters; FALSE when it does not fit 260 characters.
BOOL WidePath(LPCSTR path, WCHAR (&wide)[kPathBytes]) {
  return path && strnlen(path, kPathBytes) < kPathBytes &&
         MultiByteToWideChar(CP_ACP, 0, path, -1, wide, kPathBytes) > 0;
}

// Asks one connection `what` unless the answer is already 1.
void Ask(const UiCtrlOps *ops, ULONG_PTR connection, DWORD what, DWORD &result) {
  if (result == 1 || !ops->query) return;
  DWORD answer = 0;
  if (ops->query(connection, what, &answer) && answer) result = 1;
}

}  // namespace

BOOL PluginAuthIsListed(DriverContext *context) {
  if (!context || !context->printer) return FALSE;
  DWORD count = 0;
  if (!PrnGetData(context->printer, &count, sizeof count, u"PluginIDCount")) return FALSE;
  for (DWORD i = 0; i < count; i++) {
    WCHAR name[32];
    char16_t digits[12];
    int d = 0;
    for (DWORD v = i;; v /= 10) {
      digits[d++] = (char16_t)(u'0' + v % 10);
      if (v < 10) break;
    }
    lstrcpyW(name, u"PluginID");
    int at = 8;
    while (d) name[at++] = digits[--d];
    name[at] = 0;
    WCHAR value[kPathBytes / sizeof(WCHAR)] = {};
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
    if (!e->id || lstrcmpiA(e->id, PLUGIN_AUTH_ID) != 0) continue;
    found = e->InstallPath && strnlen(e->InstallPath, kPathBytes) < kPathBytes;
    if (found && out) lstrcpynA(out, e->InstallPath, kPathBytes);
    break;
  }
  PluginListFree(list);
  return found;
}

void PluginUiControlQuery(DriverContext *context) {
  if (!context) return;
  DWORD copy = 0, watermark = 0;
  char dir[kPathBytes] = {};
  PluginList *list = DriverDirectory(context, dir) ? PluginListRead(PLUGIN_TYPE_UI_CONTROL, dir) : nullptr;
  for (DWORD i = 0; list && i < list->count; i++) {
    WCHAR path[kPathBytes];
    if (!WidePath(list->entries[i]->InstallPath, path)) continue;
    HMODULE library = LoadLibraryW(path);
    if (!library) continue;
    auto get = (UiCtrlGetInterfaceProc)(void (*)(void))GetProcAddress(library, "UICTRLGetInterface");
    auto dispose = (UiCtrlDisposeInterfaceProc)(void (*)(void))GetProcAddress(library, "UICTRLDisposeInterface");
    UiCtrlOps *ops = nullptr;
    if (get && dispose && get(PLUGIN_INTERFACE_VERSION, &ops) && ops) {
      ULONG_PTR connection = 0;
      const BOOL opened = ops->open && ops->open(context->printer, &connection);
      if (opened && connection) {
        Ask(ops, connection, kAskCopyGuard, copy);
        Ask(ops, connection, kAskWaterMark, watermark);
      }
      if (opened && ops->close) ops->close(connection);
      dispose(ops);
    }
    FreeLibrary(library);
  }
  PluginListFree(list);
  ItemSetValueById(context, kItemUiCtrlCopyGuard, copy);
  if (copy == 1) ItemSetValueById(context, kItemCopyProtect, 0);
  ItemSetValueById(context, kItemUiCtrlWaterMark, watermark);
  if (watermark == 1) ItemSetValueById(context, kItemWaterMark, 0);
}
