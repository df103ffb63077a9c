// The UI plug-ins: whether the printer enables the fingerprint authentication plug-in and where
// it is installed, and the UI-control plug-ins' answer whether they take over the copy-guard and
// the watermark user interface. Used only where build options 8 and 10 are set.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// The fingerprint authentication plug-in's identifier, in printer data and in the plug-in list.
constexpr char PLUGIN_AUTH_ID[] = "com.zorva.zept.fenkoui";
// Plug-in types.
constexpr char PLUGIN_TYPE_AUTH[] = "FenkoUI";
constexpr char PLUGIN_TYPE_UI_CONTROL[] = "UIControl";
// Version asked of a plug-in's interface.
constexpr DWORD PLUGIN_INTERFACE_VERSION = 0x100;

// The UI-control plug-in's table: slot 2 open (printer, &connection) non-zero on success, slot 3
// close (connection), slot 4 query (connection, what, &answer) non-zero on success; what 1 asks
// about the copy-guard user interface, 2 the watermark one.
typedef BOOL(WINAPI *UiCtrlOpenProc)(HANDLE printer, ULONG_PTR *connection);
typedef void(WINAPI *UiCtrlCloseProc)(ULONG_PTR connection);
typedef BOOL(WINAPI *UiCtrlQueryProc)(ULONG_PTR connection, DWORD what, DWORD *answer);
typedef struct UiCtrlOps {
  void *slot0;
  void *slot1;
  UiCtrlOpenProc open;
  UiCtrlCloseProc close;
  UiCtrlQueryProc query;
} UiCtrlOps;
typedef BOOL(WINAPI *UiCtrlGetInterfaceProc)(DWORD version, UiCtrlOps **ops);
typedef void(WINAPI *UiCtrlDisposeInterfaceProc)(UiCtrlOps *ops);

// The printer data lists the authentication plug-in ("PluginIDCount", "PluginID%d"; exact
// compare).
BOOL PluginAuthIsListed(DriverContext *context);
// The "FenkoUI" list holds the identifier (any case) with an install path that fits 260 bytes
// with its zero; the path is copied to `out` (260 bytes) when given.
BOOL PluginAuthGetInstallPath(DriverContext *context, LPSTR out);
// Asks the "UIControl" plug-ins and sets zdmFunc2SelectUICtrlCopyGuard and
// zdmFunc2SelectUICtrlWaterMark (clearing the copy-protect and watermark selections they take).
void PluginUiControlQuery(DriverContext *context);
