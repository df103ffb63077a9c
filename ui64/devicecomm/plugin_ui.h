// The UI plug-ins: whether the printer enables the fingerprint authentication plug-in and where
// it is installed, and the UI-control plug-ins' answer whether they take over the copy-guard and
// the watermark user interface. Used only where build options 8 and 10 are set.
#pragma once
#include <windows.h>

#include <stddef.h>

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

// The run block of the authentication page, passed by address (40 bytes, little-endian).
typedef struct TbuiRunBlock {
  DWORD size;             // 40
  DWORD reserved;
  ULONGLONG printerName;  // address of the printer's name (wide)
  DWORD mayChange;        // 1 when the user may change settings (zdmNoPermission 0)
  DWORD color;            // 1 when bit 0 of the machine-type byte (zdmMachineTypeColor) is set
  DWORD authMode;         // zdmPrnFuncAuthenticationMode
  WORD modelValues[3];    // the printer's row of the supported-model table
  WORD kind;              // 17
  WORD version;           // 1
  WORD reserved2;
} TbuiRunBlock;
static_assert(sizeof(TbuiRunBlock) == 40, "run block");
static_assert(offsetof(TbuiRunBlock, printerName) == 8 && offsetof(TbuiRunBlock, mayChange) == 16 &&
                  offsetof(TbuiRunBlock, authMode) == 24 && offsetof(TbuiRunBlock, modelValues) == 28 &&
                  offsetof(TbuiRunBlock, kind) == 34 && offsetof(TbuiRunBlock, version) == 36,
              "run block layout");
constexpr WORD TBUI_RUN_KIND = 17;
constexpr WORD TBUI_RUN_VERSION = 1;

// The authentication plug-in's table (TBUIGetInterface): slot 1 create (&handle), slot 2 destroy
// (handle), slot 3 run (&block, &page, handle) 0 on success, the page its property-sheet page.
typedef void(WINAPI *TbuiCreateProc)(void **handle);
typedef void(WINAPI *TbuiDestroyProc)(void *handle);
typedef DWORD(WINAPI *TbuiRunProc)(const TbuiRunBlock *block, HANDLE *page, void *handle);
typedef struct TbuiOps {
  void *slot0;
  TbuiCreateProc create;
  TbuiDestroyProc destroy;
  TbuiRunProc run;
} TbuiOps;
// 0 with the table on success.
typedef DWORD(WINAPI *TbuiGetInterfaceProc)(DWORD version, TbuiOps **ops);
typedef void(WINAPI *TbuiDisposeInterfaceProc)(TbuiOps *ops);

// The printer data lists the authentication plug-in ("PluginIDCount", "PluginID%d"; exact
// compare).
BOOL PluginAuthIsListed(DriverContext *context);
// The "FenkoUI" list holds the identifier (any case) with an install path that fits 260 bytes
// with its zero; the path is copied to `out` (260 bytes) when given.
BOOL PluginAuthGetInstallPath(DriverContext *context, LPSTR out);
// Loads the authentication plug-in when the printer lists it and it is installed, runs its page
// and adds the page to the device sheet through the common UI's callback of the work area's
// sheet state; TRUE on success. Without success the plug-in is released again.
BOOL PluginAuthUiRun(DriverContext *context);
// Releases the plug-in PluginAuthUiRun holds: the handle destroyed, the table given back, the
// library freed.
void PluginAuthUiUnload(DriverContext *context);
// Asks the "UIControl" plug-ins and sets zdmFunc2SelectUICtrlCopyGuard and
// zdmFunc2SelectUICtrlWaterMark (clearing the copy-protect and watermark selections they take).
void PluginUiControlQuery(DriverContext *context);
