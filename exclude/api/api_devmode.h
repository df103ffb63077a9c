// Devmode retrieval of the settings API: the requests of ZeptDrvGetDevmode(Ex) and the routines
// they share with the enable and the status handlers (the re-merge that keeps finishing types,
// the resets of the shift and margin items, the resolution fix and the default trays).
#pragma once
#include <windows.h>

struct DriverContext;

// Request flags of the devmode export; the first of 1, 2, 4 that is set wins.
enum ApiDevmodeFlag : DWORD {
  API_DEVMODE_REFRESH = 0x1,        // from the printer and the stored settings
  API_DEVMODE_DEFAULTS = 0x2,       // reset to the driver defaults
  API_DEVMODE_CURRENT = 0x4,        // the settings as they are
  API_DEVMODE_MERGE = 0x8,          // merge the caller's devmode (the extended export only)
  API_DEVMODE_BIDI = 0x10,          // reload the bidirectional state (requests 1 and 2)
  API_DEVMODE_NOTIFY = 0x20,        // query the print-notification capability (version 10 on)
  API_DEVMODE_PRESETS = 0x40,       // reinstall the default presets (version 11 on)
};

// Last-error codes of the devmode requests besides 100.
enum ApiDevmodeError : DWORD {
  API_DEVMODE_ERROR_FLAGS = 1,     // no known request
  API_DEVMODE_ERROR_NO_INPUT = 5,  // request 8 without a devmode
};

// The workers of the exports: the size of the answer (public and private devmode) or -1.
// `out` may be null; `in` (request 8 only) is a caller's devmode of any origin.
LONG ApiGetDevmode(DWORD handle, DWORD flags, DEVMODEW *out);
LONG ApiGetDevmodeEx(DWORD handle, DWORD flags, DEVMODEW *out, const DEVMODEW *in);
// The requests 1, 2 and 4 on a context of another API (the exclusion handle's): no handle, so
// no last error is kept.
LONG ApiGetDevmodeOfContext(DriverContext *context, DWORD flags, DEVMODEW *out);
// The worker of both: the context of `handle` (0 for none) answers the request.
LONG ApiRunDevmodeRequest(DWORD handle, DriverContext *context, DWORD flags, DEVMODEW *out);

// The common start of every request: item 36 and the presentation-mode byte cleared, change
// flag 0x4000000 cleared, the user-quality items by request, the paper function run.
void ApiPrepareDevmodeRequest(DriverContext *context, DWORD flags);
// Items 95 and 96 back to their model defaults unless the vertical shift has a range.
void ApiResetShiftItems(DriverContext *context);
// Item 95 to its model default; the shift, margin, binding and creep items to 0.
void ApiResetMarginItems(DriverContext *context);
// With a user quality 32-39 selected: only its four plane switches are taken from the file.
void ApiReloadUserQuality(DriverContext *context);
// The Transact rules of the resolution item's node, with the work prompt raised.
void ApiRunResolutionRules(DriverContext *context);
// The OS-kind environment byte for the running system.
void DevmodeRefreshOsFields(DriverContext *context);
// 2 on Windows 2000 or later, 1 on an older NT; on 9x 3 for minor versions other than 0, else 0.
void DevmodeSetEnvOsKindAuto(DriverContext *context);
// Re-merge (from `devmode`, or the context's own when null) keeping the finishing types of
// hidden finishing functions and the adjustment mode; dmCollate follows the sort function.
// FALSE when the merge ran out of memory.
BOOL ApiMergeKeepingFinishing(DriverContext *context, const DEVMODEW *devmode);
// The merge of a devmode (or of a copy of the context's own) with a custom paper kept: the
// source's width and length come back after the merge only when both are positive and within
// the free-size extents; a declared side outside them is not merged at all, so the context's
// paper stands. A caller's devmode is read only within its declared dmSize and dmDriverExtra.
// FALSE when memory ran out.
BOOL ApiRemergeDevmode(DriverContext *context, const DEVMODEW *devmode);
// Machine 130 only: the destination resolution must come down to 600 dpi.
BOOL ApiNeedsResolutionFix(DriverContext *context);
// The paper geometry recomputed; TRUE when the page fits at the current resolution.
BOOL ApiPaperFitsResolution(DriverContext *context);
// The paper geometry recomputed; answers 0.
LONG ApiPaperRecompute(DriverContext *context);
// The cover, inserter, reverse-cover and chapter trays from their default items, unless a
// batch-install settings file is named.
void ApiApplyDefaultTrays(DriverContext *context);
// Code 1 runs the paper function; any other goes to the feature handlers.
void ApiRunBuiltInCommand(DriverContext *context, DWORD code);
