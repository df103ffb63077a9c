// The environment bytes of the private devmode and the accessors of single private fields.
#include "core/devmode/environment.h"

#include <string.h>

#include "core/catalogue/item_lookup.h"
#include "core/devmode/devmode_layout.h"
#include "core/items/item_values.h"
#include "core/system/admin_test.h"
#include "core/system/companions.h"
#include "core/system/memory.h"
#include "core/system/os_tests.h"
#include "core/system/printer_info.h"

namespace {

// Where a merge takes each byte from, in id order from 705. Bytes 715, 716 and 719 describe
// the user code of the current caller, so like the other recomputed bytes they never come
// from an incoming devmode.
constexpr BYTE kEnvOrigin[ENV_BYTES] = {
    ENV_RECOMPUTED,  // 705 zdmQWInstalled
    ENV_KEPT,        // 706 zdmCallSrc
    ENV_KEPT,        // 707 zdmOSKind
    ENV_KEPT,        // 708 zdmBatchInst
    ENV_KEPT,        // 709 zdmPrintLog
    ENV_KEPT,        // 710 zdmBiDirect
    ENV_KEPT,        // 711 zdmNoPermission
    ENV_RECOMPUTED,  // 712 zdmPresentUIMode
    ENV_RECOMPUTED,  // 713 zdmBidiSupport
    ENV_KEPT,        // 714 zdmServerClientMode, then recomputed by the synchronisation
    ENV_RECOMPUTED,  // 715 zdmUserCodeFIX
    ENV_RECOMPUTED,  // 716 zdmUserCodeGet
    ENV_RECOMPUTED,  // 717 zdmJBInstalled
    ENV_KEPT,        // 718 zdmPropertyType
    ENV_RECOMPUTED,  // 719 zdmUserCodeDLL
    ENV_KEPT,        // 720 zdmTSE
    ENV_KEPT,        // 721 zdmAdmin
    ENV_KEPT,        // 722 zdmBidiFunc
};

// These ids go through the item functions, which look a field up in a context. The kOffset
// constants below serve the accessors that get only a bare devmode pointer and no context.
constexpr WORD kItemUiModeChange = 36;    // zdmUIModeChange
constexpr WORD kItemLogCodeUse = 10002;   // zdmLogCodeUse
constexpr WORD kItemPrintQuality = 14;    // dmPrintQuality
constexpr WORD kItemYResolution = 17;     // dmYResolution
constexpr WORD kItemDstResolutionW = 38;  // zdmDstResolutionW
constexpr WORD kItemDstResolutionH = 39;  // zdmDstResolutionH
constexpr WORD kItemUseUserMacro = 176;   // zdmUseUserMacro
constexpr WORD kItemBalanceMacro = 178;   // zdmBalanceMacro
constexpr WORD kItemDriverType = 242;     // zdmDriverType
constexpr WORD kItemOther = 10274;        // zdmOther

// Devmode offsets of single private fields in the driver's layout.
constexpr DWORD kOffsetNupPostKind = 446;      // item 91
// Offsets count from the start of the whole devmode, public part included, so 852 is private
// offset 632. Where several items share a field, their number matches its width in bits: 16 items
// in this word, 32 in each double word, 8 in the machine-type byte.
constexpr DWORD kOffsetQualityFunc = 576;      // items 153-168
constexpr DWORD kOffsetMachineType = 810;      // items 234-241
constexpr DWORD kOffsetFrontFunc = 852;        // item 348
constexpr DWORD kOffsetHidden2Func = 896;      // items 447-478
constexpr DWORD kOffsetSupportFunc2 = 1020;    // items 562-593
constexpr DWORD kOffsetLockPrnMethod = 1178;   // item 689
// The one public field among these offsets, so its place comes from the Windows structure instead
// of a literal number.
constexpr DWORD kOffsetColor = offsetof(DEVMODEW, dmColor);

// Balance macros by resolution.
constexpr BYTE kBalanceMacroStandard = 17;  // 200, 300, 400 and 600 dpi
constexpr BYTE kBalanceMacroOther = 18;
// Compared for equality, not as ranges: 600 gets the standard macro, while 601 or 1200 gets the
// other.
constexpr LONG kStandardResolutions[] = {200, 300, 400, 600};

// Default texts of zdmOther by driver type.
constexpr char kOtherTextType0[] = "A203050207d014";
// Both texts are 14 characters long and differ only in the fourth, so the item's width treats them
// alike.
constexpr char kOtherTextOther[] = "A202050207d014";

// Devmode offset of an environment item: 705 gives 1218 and 722 gives 1235, the last byte of the
// 1236. The item is not range-checked here; an id outside 705-722 would land on another field or
// past the end, so ids from callers must pass IsEnvItem first.
constexpr DWORD EnvOffset(WORD item) {
  return DEVMODE_PUBLIC_SIZE + ZEPTDM_OFFSET_ENVIRONMENT + (DWORD)(item - ENV_FIRST);
}
// Ties the item range, the private offset and the total size together at compile time. If one of
// them moves without the others, the build stops instead of the accessors reading or writing the
// wrong bytes.
static_assert(EnvOffset(ENV_BIDI_FUNC) + 1 == DEVMODE_TOTAL_SIZE, "the environment ends the private part");

bool IsEnvItem(WORD item) { return item >= ENV_FIRST && item < ENV_FIRST + ENV_BYTES; }

// A missing context or devmode gives the same 0 as a byte that really holds 0, so callers can't
// tell the two apart.
BYTE EnvGet(const DriverContext *context, WORD item) {
  return context && context->devmode ? context->devmode[EnvOffset(item)] : 0;
}

// The value is stored as given, without reduction to 0 or 1; item 722 holds several bits and the
// OS kind goes above 1.
void EnvSet(DriverContext *context, WORD item, BYTE value) {
  if (context && context->devmode) context->devmode[EnvOffset(item)] = value;
}

// Tests for nonzero instead of casting: a BOOL of 0x100 cast to BYTE would become 0, but here it
// gives 1.
BYTE Flag(BOOL condition) { return condition ? 1 : 0; }

}  // namespace

// The range test comes before the table index: 705 reads entry 0 and 722 entry 17, while 704 or
// 723 answers 0. As 0 is neither origin, the ENV_KEPT comparisons in the read and write functions
// below also reject foreign ids.
BYTE DevmodeEnvOrigin(WORD item) { return IsEnvItem(item) ? kEnvOrigin[item - ENV_FIRST] : 0; }

// These are starting values: whatever a setter stored earlier is overwritten, byte 722 excepted,
// so setters for a particular caller must run after this function.
void DevmodeSetEnvFlags(DriverContext *context) {
  if (!context || !context->devmode) return;
  const DevmodeVariant *variant = DevmodeGetVariant();
  EnvSet(context, ENV_CALL_SRC, 1);
  // Only kinds 1 and 2 come from here; the other kinds can be stored through DevmodeSetEnvOSKind.
  EnvSet(context, ENV_OS_KIND, OsIsWin2000OrLater() ? ENV_OS_KIND_2000 : ENV_OS_KIND_NT40);
  EnvSet(context, ENV_TSE, Flag(OsIsTerminalServerCached(context->printer)));
  EnvSet(context, ENV_ADMIN, Flag(SecurityIsAdministrator(context)));
  EnvSet(context, ENV_BATCH_INST, 1);
  EnvSet(context, ENV_PRINT_LOG, 0);
  EnvSet(context, ENV_BI_DIRECT, 0);
  EnvSet(context, ENV_NO_PERMISSION, 0);
  // A snapshot of item 36 at this moment, so the item must already hold its value. A later change
  // of the item is not followed here; the same goes for item 10002 and byte 715 below.
  EnvSet(context, ENV_PRESENT_UI_MODE, Flag(ItemGetValueById(context, kItemUiModeChange, nullptr) != 0));
  EnvSet(context, ENV_BIDI_SUPPORT, Flag(PrnIsBidiEnabled(context)));
  EnvSet(context, ENV_SERVER_CLIENT, Flag(PrnIsClientConnection(context)));
  EnvSet(context, ENV_USER_CODE_FIX, Flag(ItemGetValueById(context, kItemLogCodeUse, nullptr) != 0));
  EnvSet(context, ENV_USER_CODE_GET, 0);
  EnvSet(context, ENV_JB_INSTALLED, Flag(variant->companionInstalled(COMPANION_JOB_BINDER, context)));
  EnvSet(context, ENV_QW_INSTALLED, Flag(variant->companionInstalled(COMPANION_PREVIEW, context)));
  EnvSet(context, ENV_PROPERTY_TYPE, 0);
  EnvSet(context, ENV_USER_CODE_DLL, 0);
}

// The result is wider than a byte so that -1 stays distinct from the stored values 0-255. Item 714
// is read, for instance, but 713 gives -1 because its origin is recomputed. The devmode is checked
// only for null; the caller guarantees the full driver layout.
LONG DevmodeReadEnvByte(const BYTE *devmode, WORD item) {
  if (!devmode || DevmodeEnvOrigin(item) != ENV_KEPT) return -1;
  return devmode[EnvOffset(item)];
}

// Applies the same filter as the read: for a recomputed item such as 705 it returns FALSE and
// leaves the devmode untouched, so a loop over all the ids carries over just the kept bytes.
BOOL DevmodeWriteEnvByte(BYTE *devmode, WORD item, BYTE value) {
  if (!devmode || DevmodeEnvOrigin(item) != ENV_KEPT) return FALSE;
  devmode[EnvOffset(item)] = value;
  return TRUE;
}

// Ignores the origin table, unlike the single-byte pair above: recomputed bytes are copied too and
// hold the source's values until they are computed again. Identical pointers are skipped because
// memcpy must not be given overlapping ranges.
void DevmodeCopyEnvBytes(BYTE *to, const BYTE *from) {
  if (to && from && to != from) memcpy(to + EnvOffset(ENV_FIRST), from + EnvOffset(ENV_FIRST), ENV_BYTES);
}

BYTE DevmodeGetEnvCallSrc(const DriverContext *context) { return EnvGet(context, ENV_CALL_SRC); }
// Without a devmode this answers 0, which is also the code for Windows 95, so 0 alone does not
// prove a stored kind.
BYTE DevmodeGetEnvOSKind(const DriverContext *context) { return EnvGet(context, ENV_OS_KIND); }
BYTE DevmodeGetEnvPrintLog(const DriverContext *context) { return EnvGet(context, ENV_PRINT_LOG); }
BYTE DevmodeGetEnvBiDirect(const DriverContext *context) { return EnvGet(context, ENV_BI_DIRECT); }
BYTE DevmodeGetEnvNoPermission(const DriverContext *context) { return EnvGet(context, ENV_NO_PERMISSION); }
BYTE DevmodeGetEnvPresentUIMode(const DriverContext *context) { return EnvGet(context, ENV_PRESENT_UI_MODE); }
BYTE DevmodeGetEnvServerClientMode(const DriverContext *context) { return EnvGet(context, ENV_SERVER_CLIENT); }
BYTE DevmodeGetEnvUserCodeGet(const DriverContext *context) { return EnvGet(context, ENV_USER_CODE_GET); }
BYTE DevmodeGetEnvTSE(const DriverContext *context) { return EnvGet(context, ENV_TSE); }
BYTE DevmodeGetEnvAdmin(const DriverContext *context) { return EnvGet(context, ENV_ADMIN); }
// A set of bits, not a yes or no; test the bit that is wanted.
BYTE DevmodeGetEnvBidiFunc(const DriverContext *context) { return EnvGet(context, ENV_BIDI_FUNC); }

void DevmodeSetEnvQWInstalled(DriverContext *context, BYTE value) { EnvSet(context, ENV_QW_INSTALLED, value); }
void DevmodeSetEnvCallSrc(DriverContext *context, BYTE value) { EnvSet(context, ENV_CALL_SRC, value); }
void DevmodeSetEnvOSKind(DriverContext *context, BYTE value) { EnvSet(context, ENV_OS_KIND, value); }
void DevmodeSetEnvBatchInst(DriverContext *context, BYTE value) { EnvSet(context, ENV_BATCH_INST, value); }
void DevmodeSetEnvPrintLog(DriverContext *context, BYTE value) { EnvSet(context, ENV_PRINT_LOG, value); }
void DevmodeSetEnvBiDirect(DriverContext *context, BYTE value) { EnvSet(context, ENV_BI_DIRECT, value); }
void DevmodeSetEnvNoPermission(DriverContext *context, BYTE value) { EnvSet(context, ENV_NO_PERMISSION, value); }
void DevmodeSetEnvPresentUIMode(DriverContext *context, BYTE value) { EnvSet(context, ENV_PRESENT_UI_MODE, value); }
void DevmodeSetEnvBidiSupport(DriverContext *context, BYTE value) { EnvSet(context, ENV_BIDI_SUPPORT, value); }
void DevmodeSetEnvServerClientMode(DriverContext *context, BYTE value) { EnvSet(context, ENV_SERVER_CLIENT, value); }
void DevmodeSetEnvUserCodeFIX(DriverContext *context, BYTE value) { EnvSet(context, ENV_USER_CODE_FIX, value); }
void DevmodeSetEnvUserCodeGet(DriverContext *context, BYTE value) { EnvSet(context, ENV_USER_CODE_GET, value); }
void DevmodeSetEnvJBInstalled(DriverContext *context, BYTE value) { EnvSet(context, ENV_JB_INSTALLED, value); }
void DevmodeSetEnvPropertyType(DriverContext *context, BYTE value) { EnvSet(context, ENV_PROPERTY_TYPE, value); }
void DevmodeSetEnvUserCodeDLL(DriverContext *context, BYTE value) { EnvSet(context, ENV_USER_CODE_DLL, value); }
void DevmodeSetEnvTSE(DriverContext *context, BYTE value) { EnvSet(context, ENV_TSE, value); }
void DevmodeSetEnvAdmin(DriverContext *context, BYTE value) { EnvSet(context, ENV_ADMIN, value); }
// Replaces the whole byte. To add one group, read the byte first and combine the bits, or the
// groups already recorded are lost.
void DevmodeSetEnvBidiFunc(DriverContext *context, BYTE value) { EnvSet(context, ENV_BIDI_FUNC, value); }

void DevmodeClearEnvQWInstalled(DriverContext *context) { EnvSet(context, ENV_QW_INSTALLED, 0); }
void DevmodeSetEnvQWInstalledOn(DriverContext *context) { EnvSet(context, ENV_QW_INSTALLED, 1); }
void DevmodeClearEnvCallSrc(DriverContext *context) { EnvSet(context, ENV_CALL_SRC, 0); }
void DevmodeSetEnvCallSrcOn(DriverContext *context) { EnvSet(context, ENV_CALL_SRC, 1); }
// Unlike its neighbours this pair has no clearing form: "old" stores 1, not 0, since 0 is a kind
// of its own.
void DevmodeSetEnvOsKindOld(DriverContext *context) { EnvSet(context, ENV_OS_KIND, ENV_OS_KIND_NT40); }
void DevmodeSetEnvOsKindNT5(DriverContext *context) { EnvSet(context, ENV_OS_KIND, ENV_OS_KIND_2000); }
void DevmodeClearEnvBatchInst(DriverContext *context) { EnvSet(context, ENV_BATCH_INST, 0); }
void DevmodeSetEnvBatchInstOn(DriverContext *context) { EnvSet(context, ENV_BATCH_INST, 1); }
void DevmodeClearEnvPrintLog(DriverContext *context) { EnvSet(context, ENV_PRINT_LOG, 0); }
void DevmodeSetEnvPrintLogOn(DriverContext *context) { EnvSet(context, ENV_PRINT_LOG, 1); }
void DevmodeClearEnvBiDirect(DriverContext *context) { EnvSet(context, ENV_BI_DIRECT, 0); }
void DevmodeSetEnvBiDirectOn(DriverContext *context) { EnvSet(context, ENV_BI_DIRECT, 1); }
void DevmodeClearEnvNoPermission(DriverContext *context) { EnvSet(context, ENV_NO_PERMISSION, 0); }
void DevmodeSetEnvNoPermissionOn(DriverContext *context) { EnvSet(context, ENV_NO_PERMISSION, 1); }
void DevmodeClearEnvPresentUIMode(DriverContext *context) { EnvSet(context, ENV_PRESENT_UI_MODE, 0); }
void DevmodeSetEnvPresentUIModeOn(DriverContext *context) { EnvSet(context, ENV_PRESENT_UI_MODE, 1); }
void DevmodeClearEnvBidiSupport(DriverContext *context) { EnvSet(context, ENV_BIDI_SUPPORT, 0); }
void DevmodeSetEnvBidiSupportOn(DriverContext *context) { EnvSet(context, ENV_BIDI_SUPPORT, 1); }
void DevmodeClearEnvServerClientMode(DriverContext *context) { EnvSet(context, ENV_SERVER_CLIENT, 0); }
void DevmodeSetEnvServerClientModeOn(DriverContext *context) { EnvSet(context, ENV_SERVER_CLIENT, 1); }
void DevmodeClearEnvUserCodeFIX(DriverContext *context) { EnvSet(context, ENV_USER_CODE_FIX, 0); }
void DevmodeSetEnvUserCodeFIXOn(DriverContext *context) { EnvSet(context, ENV_USER_CODE_FIX, 1); }
void DevmodeClearEnvUserCodeGet(DriverContext *context) { EnvSet(context, ENV_USER_CODE_GET, 0); }
void DevmodeSetEnvUserCodeGetOn(DriverContext *context) { EnvSet(context, ENV_USER_CODE_GET, 1); }
void DevmodeClearEnvJBInstalled(DriverContext *context) { EnvSet(context, ENV_JB_INSTALLED, 0); }
void DevmodeSetEnvJBInstalledOn(DriverContext *context) { EnvSet(context, ENV_JB_INSTALLED, 1); }
void DevmodeClearEnvPropertyType(DriverContext *context) { EnvSet(context, ENV_PROPERTY_TYPE, 0); }
void DevmodeSetEnvPropertyTypeOn(DriverContext *context) { EnvSet(context, ENV_PROPERTY_TYPE, 1); }
void DevmodeClearEnvUserCodeDLL(DriverContext *context) { EnvSet(context, ENV_USER_CODE_DLL, 0); }
void DevmodeSetEnvUserCodeDLLOn(DriverContext *context) { EnvSet(context, ENV_USER_CODE_DLL, 1); }

// This and the following accessors take a devmode pointer, so they also work on a devmode that
// belongs to no context. They check for null but not for length.
DWORD DevmodeGetFrontFunc(const BYTE *devmode) { return devmode ? DevmodeRead32(devmode + kOffsetFrontFunc) : 0; }

void DevmodeSetFrontFunc(BYTE *devmode, DWORD value) {
  if (devmode) DevmodeWrite32(devmode + kOffsetFrontFunc, value);
}

WORD DevmodeGetQualityFunc(const BYTE *devmode) { return devmode ? DevmodeRead16(devmode + kOffsetQualityFunc) : 0; }

// Replaces all sixteen items at once; to change one of them, start from the word
// DevmodeGetQualityFunc returns.
void DevmodeSetQualityFunc(BYTE *devmode, WORD value) {
  if (devmode) DevmodeWrite16(devmode + kOffsetQualityFunc, value);
}

DWORD DevmodeGetHidden2Func(const BYTE *devmode) { return devmode ? DevmodeRead32(devmode + kOffsetHidden2Func) : 0; }

void DevmodeSetHidden2Func(BYTE *devmode, DWORD value) {
  if (devmode) DevmodeWrite32(devmode + kOffsetHidden2Func, value);
}

DWORD DevmodeGetSupportFunc2Select(const BYTE *devmode) {
  return devmode ? DevmodeRead32(devmode + kOffsetSupportFunc2) : 0;
}

// `flags` is a whole word with the bit in its own position, not a 0 or 1. With the stored word
// 0x5, bit 1 and flags 0x2 give 0x7, while bit 0 and flags 0x2 give 0x4. Passing 1 as flags for
// bit 1 would clear that bit.
void DevmodeSetSupportFunc2SelectBit(BYTE *devmode, DWORD bit, DWORD flags) {
  if (!devmode || bit > 1) return;
  DWORD mask = 1u << bit;
  DWORD word = DevmodeRead32(devmode + kOffsetSupportFunc2);
  DevmodeWrite32(devmode + kOffsetSupportFunc2, (word & ~mask) | (flags & mask));
}

BYTE DevmodeGetLockPrnMethod(const BYTE *devmode) { return devmode ? devmode[kOffsetLockPrnMethod] : 0; }

void DevmodeSetLockPrnMethod(BYTE *devmode, BYTE value) {
  if (devmode) devmode[kOffsetLockPrnMethod] = value;
}

// Returns all eight items together, so the caller masks out the one it needs.
BYTE DevmodeGetMachineTypeBits(const BYTE *devmode) { return devmode ? devmode[kOffsetMachineType] : 0; }

BYTE DevmodeGetNUPPOSTKind(const BYTE *devmode) { return devmode ? devmode[kOffsetNupPostKind] : 0; }

// Returns the field whether or not dmFields marks it as valid; a caller that cares must test
// DM_COLOR itself.
SHORT DevmodeGetColor(const BYTE *devmode) { return devmode ? (SHORT)DevmodeRead16(devmode + kOffsetColor) : 0; }

// The narrowing to SHORT keeps the sign: dmPrintQuality may hold a negative quality code such as
// DMRES_HIGH (-4) instead of a dpi value.
SHORT DevmodeGetPrintQuality(const DriverContext *context) {
  return (SHORT)ItemGetValueById(context, kItemPrintQuality, nullptr);
}

SHORT DevmodeGetDstResolutionW(const DriverContext *context) {
  return (SHORT)ItemGetValueById(context, kItemDstResolutionW, nullptr);
}

SHORT DevmodeGetDstResolutionH(const DriverContext *context) {
  return (SHORT)ItemGetValueById(context, kItemDstResolutionH, nullptr);
}

// A negative quality is sign-extended, so -4 is passed as 0xFFFFFFFFFFFFFFFC and its low 16 bits
// still read back as -4. The call names item 14 alone; the Y resolution and items 38 and 39 have
// their own setters.
void DevmodeSetPrintQuality(DriverContext *context, SHORT value) {
  ItemSetValueById(context, kItemPrintQuality, (ULONGLONG)(LONG)value);
}

void DevmodeSetYResolution(DriverContext *context, SHORT value) {
  ItemSetValueById(context, kItemYResolution, (ULONGLONG)(LONG)value);
}

void DevmodeSetDstResolutionW(DriverContext *context, SHORT value) {
  ItemSetValueById(context, kItemDstResolutionW, (ULONGLONG)(LONG)value);
}

void DevmodeSetDstResolutionH(DriverContext *context, SHORT value) {
  ItemSetValueById(context, kItemDstResolutionH, (ULONGLONG)(LONG)value);
}

void DevmodeSetBalanceMacro(DriverContext *context, LONG dpi) {
  // A macro chosen by the user wins: item 178 is then left as it is, whatever the resolution.
  if (ItemGetValueById(context, kItemUseUserMacro, nullptr) != 0) return;
  BYTE macro = kBalanceMacroOther;
  for (LONG standard : kStandardResolutions)
    if (dpi == standard) macro = kBalanceMacroStandard;
  // Reached for every dpi value, 0 and negative ones included, which get 18 because they match no
  // standard resolution.
  ItemSetValueById(context, kItemBalanceMacro, macro);
}

// The context is not read, so the answer is the same for every printer and for null.
DWORD DevmodeGetForcedResolution(const DriverContext * /*context*/) { return 0; }

// Item 242 is read here to choose the text, so it must have its final value before the call. If
// the item has no row or memory runs out, the function returns silently and the old text stays.
void DevmodeSetDefaultOtherText(DriverContext *context) {
  ItemRow *row = ItemFindById(context, kItemOther);
  if (!row) return;
  const char *text = ItemGetValueById(context, kItemDriverType, nullptr) == 0 ? kOtherTextType0 : kOtherTextOther;
  DWORD width = ItemTypeGetSize(row->type);
  // The setter gets an address but no length, so the buffer covers the item's full width and not
  // just the text. The zeroed tail also pads the stored value.
  BYTE *buffer = (BYTE *)MemAllocZeroed(width);
  if (!buffer) return;
  DWORD length = (DWORD)strlen(text);
  // Bounded by both lengths: an item of 32 bytes gets 14 characters and 18 zeros, while one of 10
  // bytes gets the first 10 characters and no terminator.
  memcpy(buffer, text, length < width ? length : width);
  ItemSetValue(context, row, (ULONGLONG)(ULONG_PTR)buffer);
  // The row was given only the address of this buffer, so freeing it here relies on ItemSetValue
  // having taken its own copy of the bytes.
  MemFree(buffer);
}
