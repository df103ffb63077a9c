// The calls of the public-field merge, the synchronisation and the devmode merge into paper
// geometry, free sizes, the resolution fallback and devmode conversion, in the forms the merge
// uses them.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"
#include "core/devmode/devmode_convert.h"
#include "core/devmode/free_size_slots.h"
#include "core/devmode/paper_geometry.h"
#include "rules/computed/resolution_fallback.h"

namespace devmode_seam {

// Width and length (0.1 mm) of the paper selected in item `item` (0: dmPaperSize), exchanged in
// landscape; FALSE when the model has none.
inline BOOL ModelPageSize(DriverContext *context, LONG *width, LONG *length, WORD item) {
  PaperSize size = {};
  if (!ModelGetPageSize(context, &size, item)) return FALSE;
  *width = size.width;
  *length = size.length;
  return TRUE;
}
inline void ApplySourceSize(SHORT paper, WORD item, DriverContext *context, BYTE *devmode) {
  PaperApplySourceSize(paper, item, context, devmode);
}
inline void ApplyOutputSize(SHORT paper, WORD item, DriverContext *context, BYTE *devmode) {
  PaperApplyOutputSize(paper, item, context, devmode);
}
inline void SourceFromDevmodeSize(BYTE *devmode, DriverContext *context) { PaperSetSourceFromDevmodeSize(devmode, context); }
inline void SyncResolutionFromQuality(BYTE *devmode, DriverContext *context) {
  DevmodeSyncResolutionFromQuality(devmode, context);
}
inline void SyncResolutionFromDst(BYTE *devmode, DriverContext *context) { DevmodeSyncResolutionFromDst(devmode, context); }
// The resolution the printer falls back to for dmPrintQuality; 0 when none.
inline LONG ResolutionFallback(DriverContext *context, LONG) {
  return CalcResolutionFallback(context, RESOLUTION_BY_PRINT_QUALITY);
}
// Reloads the free sizes and fills the slot of a free-size paper; its width and length in
// 1/1200 inch. FALSE when there is no slot.
inline BOOL FreeSizeSlotOf(DriverContext *context, SHORT paper, LONG *width, LONG *length) {
  FreeSizeReloadAll(context);
  LONG n = PaperIdToFreeSizeIndex(paper, context);
  FreeSizeFillSlotFromPaper(context, paper, n);
  const FreeSizeSlot *slot = FreeSizeGetSlot(context, n);
  if (!slot) return FALSE;
  *width = slot->width;
  *length = slot->length;
  return TRUE;
}
// Reloads the free sizes, fills the paper's slot and copies it to the source free-size items.
inline void FreeSizeToSource(DriverContext *context, SHORT paper) {
  FreeSizeReloadAll(context);
  LONG n = PaperIdToFreeSizeIndex(paper, context);
  FreeSizeFillSlotFromPaper(context, paper, n);
  FreeSizeApplySlotToSource(context, n);
}
inline LONG CopyIntoDriverLayout(const BYTE *source, DWORD length, BYTE *destination, DWORD destinationLength) {
  return DevmodeCopyIntoDriverLayout(source, length, destination, destinationLength);
}
inline LONG CheckVersion(const BYTE *devmode, DWORD length) { return DevmodeCheckVersion(devmode, length); }
inline LONG ConvertIfOlder(const BYTE *devmode, DWORD length, DriverContext *context) {
  return DevmodeConvertIfOlder(devmode, length, context);
}

}  // namespace devmode_seam
