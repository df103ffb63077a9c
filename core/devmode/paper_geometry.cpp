// Paper geometry from the model's page entries, the free-size slots and the devmode's own size.
#include "core/devmode/paper_geometry.h"

#include <stddef.h>
#include <string.h>

#include "core/catalogue/item_lookup.h"
#include "core/devmode/devmode_layout.h"
#include "core/devmode/environment.h"
#include "core/devmode/free_size_slots.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_values.h"
#include "core/items/notify_records.h"
#include "core/items/units.h"
#include "core/model/model_nodes.h"
#include "rules/computed/model_lists.h"
#include "rules/item_validate.h"

namespace {

constexpr WORD kItemOrientation = 7;  // dmOrientation
constexpr WORD kItemPaperSize = 8;    // dmPaperSize
// Item 38 picks the page entries in ModelGetPageGeometry and scales both sides of the source page,
// while item 39 is used for the length of an output free size alone.
constexpr WORD kItemDstResolutionW = 38;
constexpr WORD kItemDstResolutionH = 39;
// The same value as DMORIENT_LANDSCAPE; it is compared with dmOrientation and with the orientation
// kept in a free-size slot.
constexpr SHORT kLandscape = 2;
// The six items of a page, from its first: length, width, printable length and width, offsets.
constexpr WORD kPageItems = 6;
// Slot of the output free size 448.
constexpr LONG kSlotPrintFreeSize = 11;

constexpr DWORD kOffsetFields = offsetof(DEVMODEW, dmFields);
constexpr DWORD kOffsetOrientation = offsetof(DEVMODEW, dmOrientation);
constexpr DWORD kOffsetPaperSize = offsetof(DEVMODEW, dmPaperSize);
constexpr DWORD kOffsetPaperLength = offsetof(DEVMODEW, dmPaperLength);
constexpr DWORD kOffsetPaperWidth = offsetof(DEVMODEW, dmPaperWidth);
constexpr DWORD kOffsetDefaultSource = offsetof(DEVMODEW, dmDefaultSource);
constexpr DWORD kOffsetPrintQuality = offsetof(DEVMODEW, dmPrintQuality);

// The 16 bits come back signed, so a field of 0x8000 or more reads as a negative number, which the
// callers that need a length or a resolution turn into 0 through NonNegative.
SHORT ReadShort(const BYTE *devmode, DWORD offset) { return (SHORT)DevmodeRead16(devmode + offset); }
// Only the low 16 bits of the value are stored; a length above 32767 would read back negative.
void WriteShort(BYTE *devmode, DWORD offset, LONG value) { DevmodeWrite16(devmode + offset, (WORD)value); }
DWORD ReadFields(const BYTE *devmode) { return DevmodeRead32(devmode + kOffsetFields); }
void WriteFields(BYTE *devmode, DWORD fields) { DevmodeWrite32(devmode + kOffsetFields, fields); }

bool IsLandscape(const BYTE *devmode) { return ReadShort(devmode, kOffsetOrientation) == kLandscape; }

// a - b, 0 when that would be negative.
DWORD ClampedDifference(LONG a, LONG b) { return a > b ? (DWORD)(a - b) : 0; }
DWORD NonNegative(LONG value) { return value > 0 ? (DWORD)value : 0; }

// A length in 1/1200 inch at `dpi`.
DWORD DotsAt(LONG value, LONG dpi) { return UnitMulDiv(NonNegative(value), UNIT_STORED_DPI, NonNegative(dpi)); }
// A length in 1/1200 inch in tenths of a millimetre.
LONG TenthMm(LONG value) { return (LONG)UnitDpiToDisplay(UNIT_MODE_METRIC, NonNegative(value), UNIT_STORED_DPI); }

void SetItem(DriverContext *context, WORD id, ULONGLONG value) { ItemSetValueById(context, id, value); }

// The page items from `first`: length, width, printable length and width, and with
// `withOffsets` the x and y offsets.
struct PageItems {
  // Sides and printable sides are unsigned and already clamped at 0 by the two makers below; the
  // offsets stay signed and are clamped when they are stored.
  DWORD length, width, printLength, printWidth;
  LONG left, top;
};
void SetPageItems(DriverContext *context, WORD first, const PageItems &p, bool withOffsets) {
  SetItem(context, first, p.length);
  SetItem(context, (WORD)(first + 1), p.width);
  SetItem(context, (WORD)(first + 2), p.printLength);
  SetItem(context, (WORD)(first + 3), p.printWidth);
  // The output page passes false here and stores its two offsets itself at the end of
  // SetOutputPageOf.
  if (!withOffsets) return;
  SetItem(context, (WORD)(first + 4), NonNegative(p.left));
  SetItem(context, (WORD)(first + 5), NonNegative(p.top));
}
// A page of `length` x `width` dots with the margins of the geometry on both sides.
PageItems WithMargins(DWORD length, DWORD width, const PageGeometry &g) {
  // The top margin is taken off the length twice and the left margin off the width twice, so the
  // page counts as symmetric. A length of 6600 dots with a top of 100 has 6400 printable; a zeroed
  // geometry makes the whole page printable, and margins larger than the page give 0.
  return {length, width, ClampedDifference((LONG)length, 2 * g.top), ClampedDifference((LONG)width, 2 * g.left),
          g.left, g.top};
}
// The model's page itself.
PageItems OfModelPage(const PageGeometry &g) {
  // The printable sides come from the edges, not from doubled margins, so a model page may have
  // unequal margins on opposite sides.
  return {NonNegative(g.length), NonNegative(g.width), ClampedDifference(g.bottom, g.top),
          ClampedDifference(g.right, g.left), g.left, g.top};
}

// The paper item's PickPage node and its option with the value id, or null.
const UiPageOption *FindPaperOption(DriverContext *context, DWORD valueId) {
  const CompiledModel *model = ModelOfContext(context);
  if (!model || ModelGetNodeType(kItemPaperSize, context) != UI_PICK_PAGE) return nullptr;
  const UiOption *option = (const UiOption *)ModelGetOptionList(kItemPaperSize, context, nullptr);
  // No more options than this fit in the model image, so a chain of `next` links that runs in a
  // circle still ends, with null as the result.
  DWORD bound = model->header.imageSize / sizeof(UiPageOption) + 1;
  for (; option && bound--; option = ModelOptionAt(model, option->next, OPTION_KIND_PAGE))
    if ((WORD)option->valueId == valueId) return (const UiPageOption *)option;
  return nullptr;
}

bool ConditionHolds(DriverContext *context, const PageValue *entry) {
  // An entry without a condition symbol applies in every state of the items.
  if (!entry->conditionSymbol) return true;
  return ItemGetUiValueBySymbol(context, (WORD)entry->conditionSymbol, nullptr) == (WORD)entry->conditionValue;
}

// The UI value of a stored paper through an item's value map.
DWORD PaperUiValue(DriverContext *context, WORD item, SHORT paper) {
  // Page options are keyed by UI value, not by the stored paper id, so an id has to pass through
  // an item's map before ModelGetPageGeometry can find it. The id is sign-extended to 64 bits on
  // the way.
  ItemRow *row = ItemFindById(context, item);
  return (DWORD)ItemMapStoredToUi(context, row, (ULONGLONG)(LONGLONG)paper);
}

}  // namespace

// Looks the page up by paper, horizontal resolution, orientation and entry condition, the first
// entry that fits being taken. Pass 0 wants the current orientation; pass 1 drops that test and
// turns what it finds. The paper is a UI value, and FALSE leaves the geometry all zero.
BOOL ModelGetPageGeometry(DriverContext *context, PageGeometry *geometry, DWORD paperUi) {
  if (!geometry) return FALSE;
  // Callers that handle free sizes go on with the geometry even after a failed lookup; the zeros
  // then mean no margins and no offsets.
  memset(geometry, 0, sizeof(*geometry));
  const UiPageOption *option = FindPaperOption(context, paperUi);
  if (!option) return FALSE;
  const CompiledModel *model = ModelOfContext(context);
  ULONGLONG resolution = ItemGetUiValueById(context, kItemDstResolutionW, nullptr);
  ULONGLONG orientation = ItemGetUiValueById(context, kItemOrientation, nullptr);
  DWORD bound = model->header.imageSize / sizeof(PageValue) + 1;
  for (int pass = 0; pass < 2; pass++) {
    // Each pass walks the chain from its start and so gets the full bound again.
    DWORD left = bound;
    for (const PageValue *p = ModelPageValueAt(model, option->pageValues); p && left--;
         p = ModelPageValueAt(model, p->next)) {
      // In pass 1 an entry that matches can only be of another orientation, since pass 0 would
      // have returned one of the current orientation.
      if (p->resolution != resolution || (pass == 0 && p->orientation != orientation) || !ConditionHolds(context, p))
        continue;
      if (pass == 0) {
        *geometry = {p->left, p->top, p->left + p->printableWidth, p->top + p->printableHeight, p->pageWidth,
                     p->pageHeight};
      } else {
        // The entry of the other orientation, turned by 90 degrees.
        *geometry = {p->top, p->left, p->top + p->printableHeight, p->left + p->printableWidth, p->pageHeight,
                     p->pageWidth};
      }
      return TRUE;
    }
  }
  return FALSE;
}

// Item 0 stands for dmPaperSize; another item id reads the paper from that item instead. On FALSE
// the caller's size is left as it was.
BOOL ModelGetPageSize(DriverContext *context, PaperSize *size, WORD item) {
  BYTE *devmode = CtxGetDevmode(context);
  if (!size || !devmode) return FALSE;
  const UiPageOption *option =
      FindPaperOption(context, (DWORD)ItemGetUiValueById(context, item ? item : kItemPaperSize, nullptr));
  if (!option) return FALSE;
  *size = {option->width, option->length};
  // The model keeps one size per paper, so landscape exchanges the sides: 2100 x 2970 becomes 2970
  // x 2100. The orientation is that of the context's own devmode.
  if (IsLandscape(devmode)) *size = {option->length, option->width};
  return TRUE;
}

// Custom ids have no size of their own in the model's options and go to the free-size code; the
// rest are looked up through item 8.
BOOL ModelGetCurrentPageSize(DriverContext *context, PaperSize *size) {
  BYTE *devmode = CtxGetDevmode(context);
  if (!devmode) return FALSE;
  SHORT paper = ReadShort(devmode, kOffsetPaperSize);
  if (PaperIsCustomSizeId(paper)) return FreeSizeGetSourcePageSize(context, size, paper);
  return ModelGetPageSize(context, size, 0);
}

BOOL ModelGetOutputPageSize(DriverContext *context, PaperSize *size) {
  BYTE *devmode = CtxGetDevmode(context);
  if (!devmode) return FALSE;
  SHORT output = (SHORT)ItemGetValueById(context, ITEM_OUT_PAPER_SIZE, nullptr);
  // The output follows the source paper here, so the source size is the answer, free size or not.
  if (PaperIsSameSizeId(output)) return ModelGetCurrentPageSize(context, size);
  if (PaperIsCustomSizeId(output)) return FreeSizeGetOutputPageSize(context, size, output);
  // The output paper stands in dmPaperSize for the lookup only.
  SHORT paper = ReadShort(devmode, kOffsetPaperSize);
  // ModelGetPageSize finds its paper through item 8, so the output id must be in that field while
  // the lookup runs.
  WriteShort(devmode, kOffsetPaperSize, output);
  BOOL found = ModelGetCurrentPageSize(context, size);
  // The source paper goes back whether or not the lookup succeeded. No return may be added between
  // the two writes, or the devmode would keep the output paper as its source.
  WriteShort(devmode, kOffsetPaperSize, paper);
  return found;
}

// Mode 1 asks for the source page and mode 0 for the output page. A variant that has its own
// dimensions function replaces the shared one completely.
BOOL FreeSizeGetPageSize(DriverContext *context, PaperSize *size, SHORT paper, DWORD mode) {
  DevmodeFreeSizeProc form = DevmodeGetVariant()->freeSizeDimensions;
  return (form ? form : FreeSizeGetDimensionsShared)(context, size, paper, mode);
}

// Returns TRUE in every case; a size that could not be found shows as 0 x 0, so callers can't rely
// on the result alone. Sizes are in tenths of a millimetre, as in dmPaperWidth and dmPaperLength.
BOOL FreeSizeGetDimensionsShared(DriverContext *context, PaperSize *size, SHORT paper, DWORD mode) {
  BYTE *devmode = CtxGetDevmode(context);
  if (!size) return TRUE;
  *size = {0, 0};
  if (!devmode) return TRUE;
  LONG index = PaperIdToFreeSizeIndex(paper, context);
  // Loading goes through the free-size items, so asking for a size this way also replaces the
  // contents of items 915-919.
  auto fromItems = [&] {
    FreeSizeLoadByIndex(context, index);
    *size = {TenthMm((LONG)ItemGetUiValueById(context, ITEM_FREE_SIZE_WIDTH, nullptr)),
             TenthMm((LONG)ItemGetUiValueById(context, ITEM_FREE_SIZE_LENGTH, nullptr))};
  };
  auto fromSlot = [&](LONG n) {
    // Without a slot the size stays 0 x 0.
    if (const FreeSizeSlot *slot = FreeSizeGetSlot(context, n)) *size = {TenthMm(slot->width), TenthMm(slot->length)};
  };
  if (mode == 1) {
    // The source size has three origins. A paper id that is flagged and isn't 256 is loaded from
    // the list. Otherwise an oversize page comes from its slot, because PaperApplySourceSizeEx has
    // put 0 in the devmode's two lengths, and a smaller one is read from those lengths.
    if ((ReadFields(devmode) & DM_PAPERSIZE) && ReadShort(devmode, kOffsetPaperSize) != PAPER_USER_SIZE)
      fromItems();
    else if (ItemGetValueById(context, ITEM_FREE_SHORT_OVER, nullptr) == 1)
      fromSlot(index);
    else
      *size = {ReadShort(devmode, kOffsetPaperWidth), ReadShort(devmode, kOffsetPaperLength)};
    // In this form the exchange follows dmOrientation for all three origins, the devmode's own
    // lengths included.
    if (IsLandscape(devmode)) *size = {size->length, size->width};
  } else if (paper == PAPER_PRINT_FREE_SIZE) {
    // Output size 448 is read from slot 11 as it stands; this form does not refresh the slot from
    // items 344-347 first.
    fromSlot(kSlotPrintFreeSize);
  } else {
    fromItems();
  }
  return TRUE;
}

// The graphics library's form: the same sources, but the output size is exchanged by its
// slot's own orientation, and only the sizes taken from the free sizes follow dmOrientation.
BOOL FreeSizeGetDimensionsRendering(DriverContext *context, PaperSize *size, SHORT paper, DWORD mode) {
  // As in the shared form, the result is TRUE even when the size stays 0 x 0.
  BYTE *devmode = CtxGetDevmode(context);
  if (!size) return TRUE;
  *size = {0, 0};
  if (!devmode) return TRUE;
  LONG index = PaperIdToFreeSizeIndex(paper, context);
  auto fromSlot = [&](LONG n) {
    if (const FreeSizeSlot *slot = FreeSizeGetSlot(context, n)) *size = {TenthMm(slot->width), TenthMm(slot->length)};
  };
  auto fromItems = [&] {
    FreeSizeLoadByIndex(context, index);
    *size = {TenthMm((LONG)ItemGetUiValueById(context, ITEM_FREE_SIZE_WIDTH, nullptr)),
             TenthMm((LONG)ItemGetUiValueById(context, ITEM_FREE_SIZE_LENGTH, nullptr))};
  };
  auto exchange = [&] { *size = {size->length, size->width}; };
  if (mode == 1) {
    if ((ReadFields(devmode) & DM_PAPERSIZE) && ReadShort(devmode, kOffsetPaperSize) != PAPER_USER_SIZE) {
      // This has an effect for 256 and 448 only; the ids 384-393 have no size items of their own
      // and leave the slot alone.
      FreeSizeFillSlotFromPaper(context, paper, index);
      fromItems();
      if (IsLandscape(devmode)) exchange();
    } else if (ItemGetValueById(context, ITEM_FREE_SHORT_OVER, nullptr) == 1) {
      fromSlot(index);
      if (IsLandscape(devmode)) exchange();
    } else {
      *size = {ReadShort(devmode, kOffsetPaperWidth), ReadShort(devmode, kOffsetPaperLength)};
    }
    return TRUE;
  }
  LONG n = paper == PAPER_PRINT_FREE_SIZE ? kSlotPrintFreeSize : index;
  if (paper == PAPER_PRINT_FREE_SIZE) {
    // The slot must be refreshed from items 344-347 before it is read, and its orientation, tested
    // below, is refreshed with it.
    FreeSizeFillSlotFromPaper(context, paper, n);
    fromSlot(n);
  } else {
    fromItems();
  }
  const FreeSizeSlot *slot = FreeSizeGetSlot(context, n);
  // For a listed size the sides come from the items but the orientation from the slot of the same
  // index. A slot of 2100 x 2970 with orientation 2 is returned as 2970 x 2100, whatever
  // dmOrientation says.
  if (slot && slot->orientation == kLandscape) exchange();
  return TRUE;
}

BOOL FreeSizeGetSourcePageSize(DriverContext *context, PaperSize *size, SHORT paper) {
  return FreeSizeGetPageSize(context, size, paper, 1);
}

BOOL FreeSizeGetOutputPageSize(DriverContext *context, PaperSize *size, SHORT paper) {
  return FreeSizeGetPageSize(context, size, paper, 0);
}

// Makes `paper` the source paper: sets the six source page items in dots, then the lengths and
// field flags of the devmode passed in. That devmode may differ from the context's own, which must
// exist as well. Mode 1 turns a free size by dmOrientation; model pages ignore the mode, as their
// geometry is already chosen by orientation.
void PaperApplySourceSizeEx(SHORT paper, WORD item, DriverContext *context, BYTE *devmode, DWORD mode) {
  if (!devmode || !CtxGetDevmode(context)) return;
  PageGeometry g;
  BOOL found = ModelGetPageGeometry(context, &g, PaperUiValue(context, item, paper));
  // Cleared before anything else, so that an earlier oversize page doesn't keep its mark when the
  // new paper is smaller or comes from the model.
  SetItem(context, ITEM_FREE_SHORT_OVER, 0);
  DWORD fields = ReadFields(devmode);
  if (PaperIsCustomSizeId(paper)) {
    // The order matters: the list fills slots 0-9, the size items then fill the slot of 256 or
    // 448, and only after that is the slot copied to the source items 920-924.
    FreeSizeReloadAll(context);
    LONG n = PaperIdToFreeSizeIndex(paper, context);
    FreeSizeFillSlotFromPaper(context, paper, n);
    FreeSizeApplySlotToSource(context, n);
    const FreeSizeSlot *slot = FreeSizeGetSlot(context, n);
    if (!slot) return;
    // Clamping and turning work on these copies; the slot and items 920-924 keep the sides as
    // entered.
    LONG width = slot->width, length = slot->length;
    // Each side within the free-size range of its item, compared in display units.
    const struct {
      WORD item;
      LONG *value;
    } sides[] = {{ITEM_FREE_SIZE_WIDTH, &width}, {ITEM_FREE_SIZE_LENGTH, &length}};
    for (const auto &side : sides) {
      LONG low, high;
      // A side whose item has no range is used unclamped.
      if (!FreeSizeGetRange(context, side.item, &low, &high)) continue;
      // Only a side outside its range is converted back to device units, so a valid size doesn't
      // pick up a rounding error from the trip through display units.
      LONG display = UnitDeviceToDisplay(context, 0, *side.value);
      if (display < low) *side.value = UnitDisplayToDevice(context, 0, low);
      if (display > high) *side.value = UnitDisplayToDevice(context, 0, high);
    }
    // Turning comes after clamping because each range belongs to the unturned width or length.
    if (mode == 1 && IsLandscape(devmode)) {
      LONG swap = width;
      width = length;
      length = swap;
    }
    // One side above the limit is enough to mark the whole page as oversize.
    BOOL over = length > FREE_SIZE_PUBLIC_MAX || width > FREE_SIZE_PUBLIC_MAX;
    if (over) SetItem(context, ITEM_FREE_SHORT_OVER, 1);
    // Read as a signed 16-bit number; DotsAt counts a negative resolution as 0. The one resolution
    // serves both sides.
    LONG r = (SHORT)ItemGetValueById(context, kItemDstResolutionW, nullptr);
    // For example 13200 units of 1/1200 inch, or 11 inches, are 6600 dots at 600 dpi. The geometry
    // supplies margins and offsets only, which are 0 if the model has no entry for this paper.
    SetPageItems(context, ITEM_SRC_PAPER_LENGTH_DOT, WithMargins(DotsAt(length, r), DotsAt(width, r), g), true);
    if (over) {
      // An oversize page is not described by the devmode's lengths. They are zeroed and their
      // flags dropped, and ITEM_FREE_SHORT_OVER tells the size functions to look in the slot
      // instead.
      WriteShort(devmode, kOffsetPaperLength, 0);
      WriteShort(devmode, kOffsetPaperWidth, 0);
      fields &= ~(DWORD)(DM_PAPERLENGTH | DM_PAPERWIDTH);
    } else {
      NotifyPaperSourceSize record = {(DEVMODEW *)devmode, 0};
      FeatureDispatchNotify(context, FEATURE_NOTIFY_PAPER_SOURCE_SIZE, &record);
      // When the notification comes back answered, the two lengths are left as they stand after
      // the dispatch. The flags below are raised in both cases.
      if (!record.answered) {
        WriteShort(devmode, kOffsetPaperLength, TenthMm(length));
        WriteShort(devmode, kOffsetPaperWidth, TenthMm(width));
      }
      fields |= DM_PAPERLENGTH | DM_PAPERWIDTH;
    }
  } else {
    // A paper that is invalid or has no page entry leaves the devmode and the page items
    // unchanged; only the oversize mark has been reset by then.
    if (!DevmodeIsValidPaperSize(paper, context) || !found) return;
    SetPageItems(context, ITEM_SRC_PAPER_LENGTH_DOT, OfModelPage(g), true);
    PaperSize size;
    // This lookup takes the paper from item 8 and the orientation from the context's own devmode,
    // not from the arguments.
    if (ModelGetPageSize(context, &size, 0)) {
      WriteShort(devmode, kOffsetPaperLength, size.length);
      WriteShort(devmode, kOffsetPaperWidth, size.width);
    }
    // The lengths are filled in for information, but for a model paper the id alone defines the
    // size, so their flags stay off.
    fields &= ~(DWORD)(DM_PAPERLENGTH | DM_PAPERWIDTH);
  }
  // Reached for free sizes and model papers alike: from here on the paper id counts as set.
  WriteFields(devmode, fields | DM_PAPERSIZE);
}

void PaperApplySourceSize(SHORT paper, WORD item, DriverContext *context, BYTE *devmode) {
  PaperApplySourceSizeEx(paper, item, context, devmode, 0);
}

void PaperApplySourceSizeOriented(SHORT paper, WORD item, DriverContext *context, BYTE *devmode) {
  PaperApplySourceSizeEx(paper, item, context, devmode, 1);
}

// The output paper's millimetre size from the model; false when the devmode or the context's
// own devmode is missing and nothing may be set.
static BOOL SetOutputPaperMillimetres(DriverContext *context, const BYTE *devmode) {
  if (!devmode || !CtxGetDevmode(context)) return FALSE;
  PaperSize size;
  // The paper is read from ITEM_OUT_PAPER_SIZE, not from the caller's argument. If it has no size,
  // the two items keep their values and the caller still carries on.
  if (ModelGetOutputPageSize(context, &size)) {
    SetItem(context, ITEM_DST_PAPER_LENGTH_MM, NonNegative(size.length));
    SetItem(context, ITEM_DST_PAPER_WIDTH_MM, NonNegative(size.width));
  }
  return TRUE;
}

// Which orientation turns a free-size slot's sides for the output page.
enum SlotTurn { TURN_NONE, TURN_BY_DEVMODE, TURN_BY_SLOT };

// The output page items of `paper`: its free-size slot brought up to date and put in dots at the
// output resolution, or the model's page geometry; then the page's left and top offsets.
static void SetOutputPageOf(SHORT paper, WORD item, DriverContext *context, const BYTE *devmode, SlotTurn turn) {
  ItemRow *row = ItemFindById(context, item);
  // The item may not list this paper, for instance when a same-size output has been replaced by
  // the source paper; the map of dmPaperSize is used then.
  WORD mapItem = ItemHasUiValue(context, row, (ULONGLONG)(LONGLONG)paper) ? item : kItemPaperSize;
  PageGeometry g;
  BOOL found = ModelGetPageGeometry(context, &g, PaperUiValue(context, mapItem, paper));
  if (PaperIsCustomSizeId(paper)) {
    FreeSizeReloadAll(context);
    LONG n = PaperIdToFreeSizeIndex(paper, context);
    FreeSizeFillSlotFromPaper(context, paper, n);
    // The output side uses items 915-919; the source side has its own set, 920-924.
    FreeSizeApplySlot(context, n);
    const FreeSizeSlot *slot = FreeSizeGetSlot(context, n);
    if (!slot) return;
    LONG length = slot->length, width = slot->width;
    BOOL turned = turn == TURN_BY_SLOT ? slot->orientation == kLandscape
                                       : turn == TURN_BY_DEVMODE && IsLandscape(devmode);
    // Both sides are taken afresh from the slot, which itself stays unturned.
    if (turned) {
      length = slot->width;
      width = slot->length;
    }
    // Here each side has its own resolution, the length the vertical and the width the horizontal
    // one, applied after any turn.
    LONG h = (SHORT)ItemGetValueById(context, kItemDstResolutionH, nullptr);
    LONG w = (SHORT)ItemGetValueById(context, kItemDstResolutionW, nullptr);
    SetPageItems(context, ITEM_DST_PAPER_LENGTH_DOT, WithMargins(DotsAt(length, h), DotsAt(width, w), g), false);
  } else {
    if (!DevmodeIsValidPaperSize(paper, context) || !found) return;
    SetPageItems(context, ITEM_DST_PAPER_LENGTH_DOT, OfModelPage(g), false);
  }
  // Stored for both branches; a free size without a page entry gets offsets of 0.
  SetItem(context, ITEM_DST_PAPER_LENGTH_DOT + 4, NonNegative(g.left));
  SetItem(context, ITEM_DST_PAPER_LENGTH_DOT + 5, NonNegative(g.top));
}

void PaperApplyOutputSizeEx(SHORT paper, WORD item, DriverContext *context, BYTE *devmode, DWORD mode) {
  if (!SetOutputPaperMillimetres(context, devmode)) return;
  // A same-size output becomes the source paper. If that is a free size, the six source items are
  // copied as they are, so the source page must have been applied before the output page. A model
  // paper goes through the normal lookup under its own id.
  if (PaperIsSameSizeId(paper)) {
    paper = ReadShort(devmode, kOffsetPaperSize);
    if (PaperIsCustomSizeId(paper)) {
      for (WORD i = 0; i < kPageItems; i++)
        SetItem(context, (WORD)(ITEM_DST_PAPER_LENGTH_DOT + i),
                ItemGetValueById(context, (WORD)(ITEM_SRC_PAPER_LENGTH_DOT + i), nullptr));
      return;
    }
  }
  SetOutputPageOf(paper, item, context, devmode, mode == 1 ? TURN_BY_DEVMODE : TURN_NONE);
}

// Callers come in here; the variant's form is used if it has one, otherwise the shared form, which
// doesn't turn free sizes.
void PaperApplyOutputSize(SHORT paper, WORD item, DriverContext *context, BYTE *devmode) {
  DevmodeOutputSizeProc form = DevmodeGetVariant()->applyOutputSize;
  (form ? form : PaperApplyOutputSizeShared)(paper, item, context, devmode);
}

void PaperApplyOutputSizeShared(SHORT paper, WORD item, DriverContext *context, BYTE *devmode) {
  PaperApplyOutputSizeEx(paper, item, context, devmode, 0);
}

void PaperApplyOutputSizeRendering(SHORT paper, WORD item, DriverContext *context, BYTE *devmode) {
  if (!SetOutputPaperMillimetres(context, devmode)) return;
  // The print size is the paper's: the source geometry whatever the paper, and the slot of a
  // free-size paper brought up to date.
  if (PaperIsSameSizeId(paper)) {
    // Unlike PaperApplyOutputSizeEx, this copies the source items for model papers too, so the
    // source page has to be current here for each kind of paper.
    for (WORD i = 0; i < kPageItems; i++)
      SetItem(context, (WORD)(ITEM_DST_PAPER_LENGTH_DOT + i),
              ItemGetValueById(context, (WORD)(ITEM_SRC_PAPER_LENGTH_DOT + i), nullptr));
    SHORT own = ReadShort(devmode, kOffsetPaperSize);
    // The test comes before the index lookup because PaperIdToFreeSizeIndex gives 0, the row of
    // 384, for papers it doesn't know. The refresh leaves items 915-919 describing the source
    // paper's free size.
    if (PaperIsFreeSizeTableId(own, context)) {
      FreeSizeReloadAll(context);
      LONG n = PaperIdToFreeSizeIndex(own, context);
      FreeSizeFillSlotFromPaper(context, own, n);
      FreeSizeApplySlot(context, n);
    }
    return;
  }
  // The slot's own orientation decides, not the devmode's.
  SetOutputPageOf(paper, item, context, devmode, TURN_BY_SLOT);
}

void PaperApplyOutputSizeOriented(SHORT paper, WORD item, DriverContext *context, BYTE *devmode) {
  PaperApplyOutputSizeEx(paper, item, context, devmode, 1);
}

// Builds the source page items from the devmode's own lengths instead of a paper or slot. Those
// lengths are tenths of a millimetre, so 2540 is 10 inches, or 6000 dots at a quality of 600.
void PaperSetSourceFromDevmodeSize(BYTE *devmode, DriverContext *context) {
  if (!devmode || !CtxGetDevmode(context)) return;
  PageGeometry g;
  // The result may be ignored: without an entry for size 256 the zeroed geometry gives a page
  // without margins. Margins found are dots at the resolution of item 38, which therefore has to
  // agree with dmPrintQuality.
  ModelGetPageGeometry(context, &g, PaperUiValue(context, kItemPaperSize, PAPER_USER_SIZE));
  // dmPrintQuality may hold a negative DMRES_ constant instead of a dpi value; it becomes 0 here.
  DWORD q = NonNegative(ReadShort(devmode, kOffsetPrintQuality));
  DWORD length = UnitDisplayToDpi(UNIT_MODE_METRIC, NonNegative(ReadShort(devmode, kOffsetPaperLength)), q);
  DWORD width = UnitDisplayToDpi(UNIT_MODE_METRIC, NonNegative(ReadShort(devmode, kOffsetPaperWidth)), q);
  SetPageItems(context, ITEM_SRC_PAPER_LENGTH_DOT, WithMargins(length, width, g), true);
}

// Mode 0 returns the slot's tray; mode 1 writes it to dmDefaultSource and returns 1. Other modes
// and papers that aren't custom sizes give 0. The list isn't loaded here, so the slots of 384-393
// must have been filled before.
LONG FreeSizeApplyTray(DriverContext *context, SHORT paper, DWORD mode) {
  if (!PaperIsCustomSizeId(paper)) return 0;
  LONG n = PaperIdToFreeSizeIndex(paper, context);
  FreeSizeFillSlotFromPaper(context, paper, n);
  const FreeSizeSlot *slot = FreeSizeGetSlot(context, n);
  if (!slot) return 0;
  if (mode == 0) return slot->tray;
  if (mode != 1) return 0;
  // Without a devmode nothing is written, yet the result is still 1.
  if (BYTE *devmode = CtxGetDevmode(context)) WriteShort(devmode, kOffsetDefaultSource, slot->tray);
  return 1;
}

// Spreads dmPrintQuality to the vertical resolution, both output resolutions and the balance
// macro. The quality is read from the devmode passed in, while the setters work through the
// context.
void DevmodeSyncResolutionFromQuality(BYTE *devmode, DriverContext *context) {
  if (!devmode) return;
  SHORT q = ReadShort(devmode, kOffsetPrintQuality);
  DevmodeSetYResolution(context, q);
  DevmodeSetDstResolutionW(context, q);
  DevmodeSetDstResolutionH(context, q);
  DevmodeSetBalanceMacro(context, q);
}

// The opposite direction: the horizontal output resolution is the master and overwrites the
// vertical one, so the two end up equal. The devmode is only tested for null, and the balance
// macro is not touched.
void DevmodeSyncResolutionFromDst(BYTE *devmode, DriverContext *context) {
  if (!devmode) return;
  SHORT w = (SHORT)ItemGetValueById(context, kItemDstResolutionW, nullptr);
  DevmodeSetDstResolutionH(context, w);
  DevmodeSetPrintQuality(context, w);
  DevmodeSetYResolution(context, w);
}
