// The calls of the public-field merge, the synchronisation and the devmode merge into paper
// geometry, free sizes, the resolution fallback and devmode conversion, one place each. Until
// those routines are part of the build each call here leaves the devmode as it is.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

namespace devmode_seam {

// Width and length (0.1 mm) of the paper selected in item `item` (0: dmPaperSize), exchanged in
// landscape; FALSE when the model has none.
inline BOOL ModelPageSize(DriverContext *, LONG *, LONG *, WORD) { return FALSE; }
// Source geometry for a paper, output geometry for an output paper, source geometry from the
// devmode's own length and width.
inline void ApplySourceSize(SHORT, WORD, DriverContext *, BYTE *) {}
inline void ApplyOutputSize(SHORT, WORD, DriverContext *, BYTE *) {}
inline void SourceFromDevmodeSize(BYTE *, DriverContext *) {}
// The resolution pair from dmPrintQuality, and from item 38.
inline void SyncResolutionFromQuality(BYTE *, DriverContext *) {}
inline void SyncResolutionFromDst(BYTE *, DriverContext *) {}
// The resolution the printer falls back to for `dpi`; 0 when none.
inline LONG ResolutionFallback(DriverContext *, LONG) { return 0; }
// Reloads the free sizes and fills the slot of a free-size paper; its width and length in
// 1/1200 inch. FALSE when there is no slot.
inline BOOL FreeSizeSlotOf(DriverContext *, SHORT, LONG *, LONG *) { return FALSE; }
// Reloads the free sizes, fills the paper's slot and copies it to the source free-size items.
inline void FreeSizeToSource(DriverContext *, SHORT) {}

// Conversion. The merge's copy of a devmode from outside (read within `length` bytes) into a
// devmode in the driver's layout: the bytes copied, or -1.
LONG CopyIntoDriverLayout(const BYTE *source, DWORD length, BYTE *destination, DWORD destinationLength);
// 1 convert, 0 same or newer, 2 too old (the devmode's private version against the driver's).
inline LONG CheckVersion(const BYTE *, DWORD) { return 2; }
// Runs the conversion steps on the context's devmode when `devmode` is older but convertible.
inline LONG ConvertIfOlder(const BYTE *, DWORD, DriverContext *) { return 0; }

}  // namespace devmode_seam
