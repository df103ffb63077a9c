// The graphics library's driver-level entry points and its table of DDI hooks.
#include "gr64/lib/pdev/hooks.h"

#include "core/context/context_cache.h"
#include "core/system/sync.h"

namespace {

// Connects the engine to the library at driver level. DrvEnableDriver checks the engine's version
// and the size of its structure, then hands over gHookTable and prepares the synchronisation
// objects and context cache; from then on the engine reaches the hooks through that table.
// DrvQueryDriverInfo answers a single query, whether the driver runs in user mode.
constexpr ULONG kLowestEngineVersion = DDI_DRIVER_VERSION_NT5;
constexpr ULONG kDriverVersion = DDI_DRIVER_VERSION_NT5_01_SP1;
constexpr DWORD kUserModeAnswer = 1;

template <typename Hook>
constexpr DRVFN Row(ULONG index, Hook hook) {
  // Through the generic function type, which the compiler accepts for any signature.
  return DRVFN{index, reinterpret_cast<PFN>(reinterpret_cast<void (*)()>(hook))};
}

}  // namespace

// Each row carries its own index, so the order is free. The count is not: a row too many fails to
// compile, but one too few leaves a zeroed row with a null hook.
const DRVFN gHookTable[kHookCount] = {
    Row(INDEX_DrvEnablePDEV, DrvEnablePDEV),
    Row(INDEX_DrvDisablePDEV, DrvDisablePDEV),
    Row(INDEX_DrvCompletePDEV, DrvCompletePDEV),
    Row(INDEX_DrvResetPDEV, DrvResetPDEV),
    Row(INDEX_DrvEnableSurface, DrvEnableSurface),  // 5
    Row(INDEX_DrvDisableSurface, DrvDisableSurface),
    Row(INDEX_DrvStartPage, DrvStartPage),
    Row(INDEX_DrvSendPage, DrvSendPage),
    Row(INDEX_DrvStartDoc, DrvStartDoc),
    Row(INDEX_DrvEndDoc, DrvEndDoc),  // 10
    Row(INDEX_DrvStartBanding, DrvStartBanding),
    Row(INDEX_DrvNextBand, DrvNextBand),
    Row(INDEX_DrvBitBlt, DrvBitBlt),
    Row(INDEX_DrvStretchBlt, DrvStretchBlt),
    Row(INDEX_DrvStrokePath, DrvStrokePath),  // 15
    Row(INDEX_DrvFillPath, DrvFillPath),
    Row(INDEX_DrvStrokeAndFillPath, DrvStrokeAndFillPath),
    Row(INDEX_DrvRealizeBrush, DrvRealizeBrush),
    Row(INDEX_DrvEscape, DrvEscape),
    Row(INDEX_DrvGetGlyphMode, DrvGetGlyphMode),  // 20
    Row(INDEX_DrvDitherColor, DrvDitherColor),
    Row(INDEX_DrvCopyBits, DrvCopyBits),
    Row(INDEX_DrvQueryFont, DrvQueryFont),
    Row(INDEX_DrvQueryFontData, DrvQueryFontData),
    Row(INDEX_DrvQueryFontTree, DrvQueryFontTree),  // 25
    Row(INDEX_DrvIcmCreateColorTransform, DrvIcmCreateColorTransform),
    Row(INDEX_DrvIcmDeleteColorTransform, DrvIcmDeleteColorTransform),
    Row(INDEX_DrvStretchBltROP, DrvStretchBltROP),
    Row(INDEX_DrvQueryAdvanceWidths, DrvQueryAdvanceWidths),
    Row(INDEX_DrvTextOut, DrvTextOut),  // 30
};

BOOL APIENTRY DrvQueryDriverInfo(DWORD query, PVOID buffer, DWORD size, PDWORD needed) {
  if (query != DRVQUERY_USERMODE) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // Written before the buffer is checked, so a caller can pass a null buffer to learn the size.
  if (needed) *needed = sizeof(DWORD);
  if (!buffer || size < sizeof(DWORD)) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  *static_cast<DWORD *>(buffer) = kUserModeAnswer;
  return TRUE;
}

// Both checks come before the first write, so a refused call leaves `enableData` untouched.
BOOL APIENTRY DrvEnableDriver(ULONG engineVersion, ULONG size, DRVENABLEDATA *enableData) {
  if (engineVersion < kLowestEngineVersion) {
    SetLastError(ERROR_BAD_DRIVER_LEVEL);
    return FALSE;
  }
  if (size < sizeof(DRVENABLEDATA) || !enableData) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // The same version is reported to every engine accepted, even one at the lowest level.
  enableData->iDriverVersion = kDriverVersion;
  enableData->c = kHookCount;
  // The DDI field is not const, hence the cast. The engine gets the table itself, which has static
  // storage and so outlives this call.
  enableData->pdrvfn = const_cast<DRVFN *>(gHookTable);
  // Only what is missing is made: sections DllMain created and cached contexts stay.
  SyncInit(CtxCacheInit);
  return TRUE;
}

// Nothing is undone here; what DrvEnableDriver prepared stays for a later enable.
VOID APIENTRY DrvDisableDriver(VOID) {}
