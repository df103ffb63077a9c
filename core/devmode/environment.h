// The environment bytes of the private devmode (items 705-722: facts about the machine, the
// user, the connection and the way the settings are edited) and the accessors of a few other
// private fields.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Items of the environment bytes, one byte each at private offsets 998-1015 in id order.
enum EnvItem : WORD {
  ENV_QW_INSTALLED = 705,      // the preview application is installed
  ENV_CALL_SRC = 706,          // 1: edited as the printing defaults
  ENV_OS_KIND = 707,           // 0 95, 1 NT 4.0, 2 2000 or later, 3 98
  ENV_BATCH_INST = 708,        // the install package's presets and qualities were installed
  ENV_PRINT_LOG = 709,         // the user code was fixed by the install ini
  ENV_BI_DIRECT = 710,         // bidirectional communication is in effect
  ENV_NO_PERMISSION = 711,     // the caller may not change the settings
  ENV_PRESENT_UI_MODE = 712,   // copy of item 36 zdmUIModeChange
  ENV_BIDI_SUPPORT = 713,      // the printer has bidirectional support enabled
  ENV_SERVER_CLIENT = 714,     // 1: the printer is a connection to another machine's printer
  ENV_USER_CODE_FIX = 715,     // user codes are in use
  ENV_USER_CODE_GET = 716,     // the user code came from the user-code provider
  ENV_JB_INSTALLED = 717,      // the job-binder application is installed
  ENV_PROPERTY_TYPE = 718,     // 1: edited as the printer's own settings
  ENV_USER_CODE_DLL = 719,     // written together with 716
  ENV_TSE = 720,               // terminal-server mode
  ENV_ADMIN = 721,             // the user has administrator rights
  ENV_BIDI_FUNC = 722,         // bits: groups of options and trays filled from the printer
};
constexpr WORD ENV_FIRST = ENV_QW_INSTALLED;
constexpr DWORD ENV_BYTES = 18;
constexpr BYTE ENV_OS_KIND_NT40 = 1;
constexpr BYTE ENV_OS_KIND_2000 = 2;

// Where a merge takes each byte from. The environment is never taken from a devmode of another
// origin: the bytes the merge keeps come back from the context's own devmode; the others are
// computed again for the current caller (by the merge, the public-field synchronisation or the
// entry points).
enum EnvOrigin : BYTE {
  ENV_KEPT = 1,        // the context's value is carried over
  ENV_RECOMPUTED = 2,  // computed again for the caller
};
// The origin rule of an environment item; 0 for an item outside 705-722.
BYTE DevmodeEnvOrigin(WORD item);

// Writes the defaults of every environment byte into the context's devmode, in this order:
// 706 := 1; 707 := 2 (1 before Windows 2000); 720 := terminal server; 721 := administrator;
// 708 := 1; 709, 710, 711 := 0; 712 := item 36 != 0; 713 := bidirectional support enabled;
// 714 := client connection; 715 := item 10002 != 0; 716 := 0; 717 := the job-binder
// application and 705 := the preview application (by the library's companion test); 718, 719
// := 0. Byte 722 is left alone. Nothing without a devmode.
void DevmodeSetEnvFlags(DriverContext *context);

// A byte the merge carries over (ENV_KEPT), read from or written to a devmode in the driver's
// layout; -1 / FALSE for a null devmode or any other item.
LONG DevmodeReadEnvByte(const BYTE *devmode, WORD item);
BOOL DevmodeWriteEnvByte(BYTE *devmode, WORD item, BYTE value);
// Copies all eighteen bytes from one devmode in the driver's layout to another: puts the
// context's environment back after a private part from outside was copied over it.
void DevmodeCopyEnvBytes(BYTE *to, const BYTE *from);

// Context accessors. They write the byte of the context's devmode directly, without marking
// an item changed; getters answer 0 and setters do nothing without a devmode.
BYTE DevmodeGetEnvCallSrc(const DriverContext *context);
BYTE DevmodeGetEnvOSKind(const DriverContext *context);
BYTE DevmodeGetEnvPrintLog(const DriverContext *context);
BYTE DevmodeGetEnvBiDirect(const DriverContext *context);
BYTE DevmodeGetEnvNoPermission(const DriverContext *context);
BYTE DevmodeGetEnvPresentUIMode(const DriverContext *context);
BYTE DevmodeGetEnvServerClientMode(const DriverContext *context);
BYTE DevmodeGetEnvUserCodeGet(const DriverContext *context);
BYTE DevmodeGetEnvTSE(const DriverContext *context);
BYTE DevmodeGetEnvAdmin(const DriverContext *context);
BYTE DevmodeGetEnvBidiFunc(const DriverContext *context);

void DevmodeSetEnvQWInstalled(DriverContext *context, BYTE value);
void DevmodeSetEnvCallSrc(DriverContext *context, BYTE value);
void DevmodeSetEnvOSKind(DriverContext *context, BYTE value);
void DevmodeSetEnvBatchInst(DriverContext *context, BYTE value);
void DevmodeSetEnvPrintLog(DriverContext *context, BYTE value);
void DevmodeSetEnvBiDirect(DriverContext *context, BYTE value);
void DevmodeSetEnvNoPermission(DriverContext *context, BYTE value);
void DevmodeSetEnvPresentUIMode(DriverContext *context, BYTE value);
void DevmodeSetEnvBidiSupport(DriverContext *context, BYTE value);
void DevmodeSetEnvServerClientMode(DriverContext *context, BYTE value);
void DevmodeSetEnvUserCodeFIX(DriverContext *context, BYTE value);
void DevmodeSetEnvUserCodeGet(DriverContext *context, BYTE value);
void DevmodeSetEnvJBInstalled(DriverContext *context, BYTE value);
void DevmodeSetEnvPropertyType(DriverContext *context, BYTE value);
void DevmodeSetEnvUserCodeDLL(DriverContext *context, BYTE value);
void DevmodeSetEnvTSE(DriverContext *context, BYTE value);
void DevmodeSetEnvAdmin(DriverContext *context, BYTE value);
void DevmodeSetEnvBidiFunc(DriverContext *context, BYTE value);

// Fixed values: Clear writes 0, On writes 1; the OS kind has its own two.
void DevmodeClearEnvQWInstalled(DriverContext *context);
void DevmodeSetEnvQWInstalledOn(DriverContext *context);
void DevmodeClearEnvCallSrc(DriverContext *context);
void DevmodeSetEnvCallSrcOn(DriverContext *context);
void DevmodeSetEnvOsKindOld(DriverContext *context);  // 1, NT 4.0
void DevmodeSetEnvOsKindNT5(DriverContext *context);  // 2, Windows 2000 or later
void DevmodeClearEnvBatchInst(DriverContext *context);
void DevmodeSetEnvBatchInstOn(DriverContext *context);
void DevmodeClearEnvPrintLog(DriverContext *context);
void DevmodeSetEnvPrintLogOn(DriverContext *context);
void DevmodeClearEnvBiDirect(DriverContext *context);
void DevmodeSetEnvBiDirectOn(DriverContext *context);
void DevmodeClearEnvNoPermission(DriverContext *context);
void DevmodeSetEnvNoPermissionOn(DriverContext *context);
void DevmodeClearEnvPresentUIMode(DriverContext *context);
void DevmodeSetEnvPresentUIModeOn(DriverContext *context);
void DevmodeClearEnvBidiSupport(DriverContext *context);
void DevmodeSetEnvBidiSupportOn(DriverContext *context);
void DevmodeClearEnvServerClientMode(DriverContext *context);
void DevmodeSetEnvServerClientModeOn(DriverContext *context);
void DevmodeClearEnvUserCodeFIX(DriverContext *context);
void DevmodeSetEnvUserCodeFIXOn(DriverContext *context);
void DevmodeClearEnvUserCodeGet(DriverContext *context);
void DevmodeSetEnvUserCodeGetOn(DriverContext *context);
void DevmodeClearEnvJBInstalled(DriverContext *context);
void DevmodeSetEnvJBInstalledOn(DriverContext *context);
void DevmodeClearEnvPropertyType(DriverContext *context);
void DevmodeSetEnvPropertyTypeOn(DriverContext *context);
void DevmodeClearEnvUserCodeDLL(DriverContext *context);
void DevmodeSetEnvUserCodeDLLOn(DriverContext *context);

// Other private fields of a devmode in the driver's layout (at least 1236 bytes; a devmode
// from outside is first copied into such a buffer). Null devmodes read 0 and take no write.
DWORD DevmodeGetFrontFunc(const BYTE *devmode);                // item 348 zdmFrontFunc
void DevmodeSetFrontFunc(BYTE *devmode, DWORD value);
WORD DevmodeGetQualityFunc(const BYTE *devmode);               // items 153-168, one word
void DevmodeSetQualityFunc(BYTE *devmode, WORD value);
DWORD DevmodeGetHidden2Func(const BYTE *devmode);              // items 447-478, one word
void DevmodeSetHidden2Func(BYTE *devmode, DWORD value);
DWORD DevmodeGetSupportFunc2Select(const BYTE *devmode);       // items 562-593, one word
// Sets bit `bit` (0 or 1 only; others are ignored) of the zdmSupportFunc2Select word to its
// state in `flags`, leaving the other bits.
void DevmodeSetSupportFunc2SelectBit(BYTE *devmode, DWORD bit, DWORD flags);
BYTE DevmodeGetLockPrnMethod(const BYTE *devmode);             // item 689 zdmLockPrnMethod
void DevmodeSetLockPrnMethod(BYTE *devmode, BYTE value);
BYTE DevmodeGetMachineTypeBits(const BYTE *devmode);           // items 234-241, one byte
BYTE DevmodeGetNUPPOSTKind(const BYTE *devmode);               // item 91
SHORT DevmodeGetColor(const BYTE *devmode);                    // dmColor

// Resolution fields of the context's devmode: raw reads, and writes through the item setter
// so the item is marked changed.
SHORT DevmodeGetPrintQuality(const DriverContext *context);    // dmPrintQuality
SHORT DevmodeGetDstResolutionW(const DriverContext *context);  // item 38
SHORT DevmodeGetDstResolutionH(const DriverContext *context);  // item 39
void DevmodeSetPrintQuality(DriverContext *context, SHORT value);
void DevmodeSetYResolution(DriverContext *context, SHORT value);
void DevmodeSetDstResolutionW(DriverContext *context, SHORT value);
void DevmodeSetDstResolutionH(DriverContext *context, SHORT value);
// Item 178 zdmBalanceMacro for a resolution in dpi: unless item 176 zdmUseUserMacro is set,
// 17 for 200, 300, 400 and 600 dpi and 18 for any other.
void DevmodeSetBalanceMacro(DriverContext *context, LONG dpi);
// There is no forced resolution: 0.
DWORD DevmodeGetForcedResolution(const DriverContext *context);
// Stores the default text of item 10274 zdmOther, chosen by item 242 zdmDriverType, zero-padded
// to the item's width.
void DevmodeSetDefaultOtherText(DriverContext *context);
