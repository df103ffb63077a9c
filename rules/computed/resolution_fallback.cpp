// The resolution fallback and the administrator's resolution lock.
#include "rules/computed/resolution_fallback.h"

#include <stddef.h>

#include "core/catalogue/lookup_tables.h"
#include "core/context/switches.h"
#include "core/devmode/devmode_layout.h"
#include "core/devmode/paper_geometry.h"
#include "core/items/item_predicates.h"
#include "core/items/item_values.h"
#include "rules/computed/model_lists.h"

namespace {

enum : WORD {
  kItemPaperSize = 8,
  kItemPrintQuality = 14,
  kItemSrcLength = 40,
  kItemSrcWidth = 41,
  kItemOutPaperSize = 46,
  kItemDstLength = 47,
  kItemDstWidth = 48,
  kItemDstResolutionW = 38,
  kItemFuncSelectScale = 55,
  kItemFuncSelectNup = 56,
  kItemScaleType = 87,
  kItemScaleH = 89,
  kItemScaleV = 90,
  kItemNupPostKind = 91,
  kItemNupType = 92,
  kItemLoadShare = 227,
  kItemLockResolution = 10434,  // zdmLockDstResolutionBoth: a resolution code
};

constexpr DWORD kLockBuildLevel = 2;
constexpr DWORD kFallbackDpi = 600;
constexpr BYTE kLoadShareLargeMax = 2;  // load-share values 0-2 select the large limit
constexpr ULONGLONG kScaleZoom = 1;
constexpr ULONGLONG kScaleFitToPaper = 2;
constexpr ULONGLONG kNupPoster = 9;
// The poster sheet value is stored above this base: an item value of 32772 stands for 4.
constexpr DWORD kPosterBase = 32768;

// Values come back as 64 bits; callers cast them to the width and sign they compare with, and
// those casts are part of the rules.
ULONGLONG Get(DriverContext *context, WORD id) { return ItemGetValueById(context, id, nullptr); }

// The comparison is unsigned, so a negative extent turns into a huge number and fails. A side
// equal to the limit passes.
bool BothWithin(DriverContext *context, WORD length, WORD width, DWORD limit) {
  return (DWORD)Get(context, length) <= limit && (DWORD)Get(context, width) <= limit;
}

}  // namespace

// Works on the context's own devmode, in order: apply the lock, sync the resolution, apply the
// paper sizes, then measure. The changed items are not put back on return.
SHORT CalcResolutionFallbackEx(DriverContext *context, DWORD selector, DWORD mode) {
  BYTE *devmode = CtxGetDevmode(context);
  // Without a devmode nothing can be measured, and 0 tells the caller to keep the resolution.
  if (!devmode) return 0;
  DWORD fields = DevmodeRead32(devmode + offsetof(DEVMODEW, dmFields));
  WORD selected = selector == RESOLUTION_BY_PRINT_QUALITY ? kItemPrintQuality : kItemDstResolutionW;

  bool locked = false;
  DWORD previous = 0, lockedDpi = 0;
  if (BuildLevelIsSupported(context, kLockBuildLevel) && AdminLockIsResolutionLocked(context)) {
    // A lock code without a table entry leaves `locked` false, and the call goes on as if there
    // were no lock.
    if (const ResolutionEntry *entry = ResolutionFindEntry((DWORD)Get(context, kItemLockResolution))) {
      locked = true;
      lockedDpi = entry->xDpi;
      // Must be read before the next line overwrites the same item; the comparison at the end
      // needs the old value.
      previous = (DWORD)Get(context, selected);
      ItemSetValueById(context, selected, lockedDpi);
    }
  }

  // The extents tested below are read only after the resolution, the source size and the output
  // size have been applied, so these calls must stay ahead of the tests.
  if (selector == RESOLUTION_BY_PRINT_QUALITY)
    DevmodeSyncResolutionFromQuality(devmode, context);
  else
    DevmodeSyncResolutionFromDst(devmode, context);
  // The devmode's own length and width count only when both field bits are set; with just one, the
  // size comes from the paper number.
  if (selector == RESOLUTION_BY_PRINT_QUALITY && (fields & DM_PAPERLENGTH) && (fields & DM_PAPERWIDTH))
    PaperSetSourceFromDevmodeSize(devmode, context);
  else
    PaperApplySourceSize((SHORT)Get(context, kItemPaperSize), kItemPaperSize, context, devmode);
  PaperApplyOutputSize((SHORT)Get(context, kItemOutPaperSize), kItemOutPaperSize, context, devmode);

  // A device-independent quality code (negative) counts as above 600 dpi.
  bool passes = (DWORD)Get(context, kItemPrintQuality) <= kFallbackDpi;
  // At 600 dpi or less the page is never measured and always passes.
  if (!passes) {
    // Load-share values 0-2 need one page within the large limit: the source when the output is
    // the document's own size, otherwise the destination. Other values need both the destination
    // and the scaled source within the small limit.
    if ((BYTE)Get(context, kItemLoadShare) <= kLoadShareLargeMax)
      passes = PaperIsSameSizeId((SHORT)Get(context, kItemOutPaperSize)) ? CalcSrcPaperDotsOkLarge(context)
                                                                          : CalcDstPaperDotsOkLarge(context);
    else
      passes = CalcDstPaperDotsOk(context) && CalcSrcPaperDotsOkScaled(context);
  }
  DWORD fallback = passes ? 0 : kFallbackDpi;

  if (!locked) return (SHORT)fallback;
  // With a lock of 1200 and a page too large, the fallback is 600. A previous 600 gives 0 in both
  // modes; a previous 300 gives 0 in at-least mode but 600 in exact mode.
  if (mode == RESOLUTION_FALLBACK_AT_LEAST ? previous <= fallback : previous == fallback) return 0;
  // When the page passes, the fallback is 0 and so is this minimum.
  return (SHORT)(fallback < lockedDpi ? fallback : lockedDpi);
}

SHORT CalcResolutionFallback(DriverContext *context, DWORD selector) {
  return CalcResolutionFallbackEx(context, selector, RESOLUTION_FALLBACK_EXACT);
}

SHORT CalcResolutionOverCheck(DriverContext *context, DWORD selector) {
  return CalcResolutionFallbackEx(context, selector, RESOLUTION_FALLBACK_AT_LEAST);
}

LONG CalcDstPaperDotsOk(DriverContext *context) {
  return BothWithin(context, kItemDstLength, kItemDstWidth, RESOLUTION_LIMIT_SMALL) ? 1 : 0;
}

LONG CalcDstPaperDotsOkLarge(DriverContext *context) {
  return BothWithin(context, kItemDstLength, kItemDstWidth, RESOLUTION_LIMIT_LARGE) ? 1 : 0;
}

LONG CalcSrcPaperDotsOkLarge(DriverContext *context) {
  return BothWithin(context, kItemSrcLength, kItemSrcWidth, RESOLUTION_LIMIT_LARGE) ? 1 : 0;
}

LONG CalcSrcPaperDotsOkScaled(DriverContext *context) {
  // Signed, in 64 bits so that no product overflows.
  LONGLONG width = (LONG)Get(context, kItemSrcWidth), length = (LONG)Get(context, kItemSrcLength);
  ULONGLONG scaleType = Get(context, kItemScaleType);
  // Zoom takes precedence over a poster. Scaling of the fit-to-paper type skips this branch but
  // can still reach the poster test below.
  if (Get(context, kItemFuncSelectScale) && scaleType != kScaleFitToPaper) {
    LONGLONG h = (SHORT)Get(context, kItemScaleH);
    // Plain zoom has one percentage for both sides; the other types scale the length by their own
    // vertical value. A width of 5101 at 150 percent becomes 7651, as the division drops the
    // fraction.
    LONGLONG v = scaleType == kScaleZoom ? h : (SHORT)Get(context, kItemScaleV);
    width = width * h / 100;
    length = length * v / 100;
  } else if (Get(context, kItemFuncSelectNup) && Get(context, kItemNupPostKind) == kNupPoster &&
             (DWORD)Get(context, kItemNupType) > kPosterBase) {
    // The value 32769 gives 1, which doubles the shorter side only: 9900 by 14000 becomes 19800 by
    // 14000. The value 32770 gives 2 and doubles both sides. With equal sides the length is
    // doubled.
    LONGLONG sheets = (LONGLONG)((DWORD)Get(context, kItemNupType) - kPosterBase);
    if (sheets == 1) {
      if (width < length)
        width *= 2;
      else
        length *= 2;
    } else {
      width *= sheets;
      length *= sheets;
    }
  }
  return width <= RESOLUTION_LIMIT_SMALL && length <= RESOLUTION_LIMIT_SMALL ? 1 : 0;
}
