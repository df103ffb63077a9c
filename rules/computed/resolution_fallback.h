// The resolution fallback: whether a resolution above 600 dpi must drop to 600 dpi because the
// page, counted in device dots, exceeds the limit for the current paper, scaling and poster
// settings; and the administrator's resolution lock. Both forms re-derive the resolution items
// and the page geometry of the working devmode as they go.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Selectors: the resolution item the caller goes by.
enum ResolutionSelector : DWORD {
  RESOLUTION_BY_PRINT_QUALITY = 0,  // dmPrintQuality
  RESOLUTION_BY_DST_WIDTH = 1,      // zdmDstResolutionW
};
// Modes of comparing the previous resolution with the fallback under the lock.
enum ResolutionFallbackMode : DWORD {
  RESOLUTION_FALLBACK_EXACT = 0,
  RESOLUTION_FALLBACK_AT_LEAST = 1,
};
// Page limits in dots: a side passes when it is at most the limit.
constexpr LONG RESOLUTION_LIMIT_SMALL = 30708;
constexpr LONG RESOLUTION_LIMIT_LARGE = 32124;

// 0 to keep the resolution, 600, or the locked resolution. Any selector other than 0 goes by
// zdmDstResolutionW.
SHORT CalcResolutionFallbackEx(DriverContext *context, DWORD selector, DWORD mode);
SHORT CalcResolutionFallback(DriverContext *context, DWORD selector);   // exact
SHORT CalcResolutionOverCheck(DriverContext *context, DWORD selector);  // at least: item 835 is 1 when it answers 0

// Page extents, 0 or 1.
LONG CalcDstPaperDotsOk(DriverContext *context);       // destination within the small limit
LONG CalcDstPaperDotsOkLarge(DriverContext *context);  // destination within the large limit
LONG CalcSrcPaperDotsOkLarge(DriverContext *context);  // source within the large limit
// Source within the small limit after zoom (scale types other than fit to paper) or, without
// it, after a poster of k sheets (2 sheets double the shorter side, more multiply both by k).
LONG CalcSrcPaperDotsOkScaled(DriverContext *context);
