// Paper geometry: the source page items 40-45 and the destination page items 47-52 (dots at
// the current resolution) and 596/597 (tenths of a millimetre), filled from the page entries of
// the model's paper item, from the free-size slots or from the devmode's own paper length and
// width; and the resolution pair kept in step.
//
// Every routine writing geometry works on the context's devmode; the devmode argument is that
// devmode (its public fields are read and written directly). When the model has no page
// geometry for a custom size, the geometry counts as zero, and differences that would go below
// zero stay at 0.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Printable area and page size of a paper, in dots.
typedef struct PageGeometry {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
  LONG width;
  LONG length;
} PageGeometry;

// A paper size in tenths of a millimetre.
typedef struct PaperSize {
  LONG width;
  LONG length;
} PaperSize;

// Geometry items.
enum GeometryItem : WORD {
  ITEM_SRC_PAPER_LENGTH_DOT = 40,  // 40-45: length, width, printable length and width, x and y offset
  ITEM_OUT_PAPER_SIZE = 46,        // zdmOutPaperSize
  ITEM_DST_PAPER_LENGTH_DOT = 47,  // 47-52 as 40-45 for the output paper
  ITEM_FREE_SHORT_OVER = 85,       // zdmFuncSelectFreeShortOver
  ITEM_DST_PAPER_LENGTH_MM = 596,
  ITEM_DST_PAPER_WIDTH_MM = 597,
};
// The longest side in 1/1200 inch whose tenths of a millimetre fit the public 16-bit fields.
constexpr LONG FREE_SIZE_PUBLIC_MAX = 154771;

// The geometry of the paper option with value id `paperUi` at the resolution (item 38) and
// orientation (item 7) in effect: the first entry of the option whose resolution, orientation
// and condition match, else the first of that resolution with a holding condition turned by 90
// degrees. FALSE, with the outputs zeroed, when the model has no paper node, no such option or
// no such entry.
BOOL ModelGetPageGeometry(DriverContext *context, PageGeometry *geometry, DWORD paperUi);
// Width and length of the paper option whose value id is item `item`'s UI value (0: item 8),
// exchanged in landscape. FALSE when not found.
BOOL ModelGetPageSize(DriverContext *context, PaperSize *size, WORD item);
// The size of the paper in dmPaperSize: the free size for a custom-size id, else the model's.
BOOL ModelGetCurrentPageSize(DriverContext *context, PaperSize *size);
// The size of the output paper (item 46): the paper's own for 1024, the free size for a
// custom-size id, else the model's size of that paper.
BOOL ModelGetOutputPageSize(DriverContext *context, PaperSize *size);
// A free size in tenths of a millimetre: mode 1 the source (FreeSizeGetSourcePageSize), mode 0
// the output (FreeSizeGetOutputPageSize). Always TRUE.
// The library's form (DevmodeVariant.freeSizeDimensions) decides.
BOOL FreeSizeGetPageSize(DriverContext *context, PaperSize *size, SHORT paper, DWORD mode);
// The shared form: mode 1 exchanges all three sources in landscape, mode 0 never.
BOOL FreeSizeGetDimensionsShared(DriverContext *context, PaperSize *size, SHORT paper, DWORD mode);
// The graphics library's form: mode 1 exchanges the free sizes in landscape but never the
// devmode's own length and width, and fills the paper's slot before loading; mode 0 exchanges
// by the slot's own orientation.
BOOL FreeSizeGetDimensionsRendering(DriverContext *context, PaperSize *size, SHORT paper, DWORD mode);
BOOL FreeSizeGetSourcePageSize(DriverContext *context, PaperSize *size, SHORT paper);
BOOL FreeSizeGetOutputPageSize(DriverContext *context, PaperSize *size, SHORT paper);

// Source geometry (items 40-45, item 85, the public length and width and their bits) for the
// paper stored as `paper` in item `item`. Mode 1 (the oriented form) exchanges a free size's
// length and width in landscape.
void PaperApplySourceSizeEx(SHORT paper, WORD item, DriverContext *context, BYTE *devmode, DWORD mode);
void PaperApplySourceSize(SHORT paper, WORD item, DriverContext *context, BYTE *devmode);
void PaperApplySourceSizeOriented(SHORT paper, WORD item, DriverContext *context, BYTE *devmode);
// Destination geometry (items 596/597, 47-52) for the output paper `paper` of item `item`.
void PaperApplyOutputSizeEx(SHORT paper, WORD item, DriverContext *context, BYTE *devmode, DWORD mode);
// The library's form (DevmodeVariant.applyOutputSize) decides.
void PaperApplyOutputSize(SHORT paper, WORD item, DriverContext *context, BYTE *devmode);
void PaperApplyOutputSizeShared(SHORT paper, WORD item, DriverContext *context, BYTE *devmode);
// The graphics library's form: output paper 1024 copies the source geometry whatever the paper
// (and reloads the slot of a free-size paper); a free size is exchanged by its slot's own
// orientation.
void PaperApplyOutputSizeRendering(SHORT paper, WORD item, DriverContext *context, BYTE *devmode);
void PaperApplyOutputSizeOriented(SHORT paper, WORD item, DriverContext *context, BYTE *devmode);
// Source geometry from the devmode's own dmPaperLength and dmPaperWidth at dmPrintQuality.
void PaperSetSourceFromDevmodeSize(BYTE *devmode, DriverContext *context);

// For a custom-size id: fills its slot from the paper, then mode 0 returns the slot's tray, mode
// 1 stores it into dmDefaultSource and returns 1, other modes return 0. Other ids: 0.
LONG FreeSizeApplyTray(DriverContext *context, SHORT paper, DWORD mode);

// The resolution pair: dmPrintQuality into dmYResolution and items 38/39 (and the balance
// macro); or item 38 into item 39, dmPrintQuality and dmYResolution. Through the item setter.
void DevmodeSyncResolutionFromQuality(BYTE *devmode, DriverContext *context);
void DevmodeSyncResolutionFromDst(BYTE *devmode, DriverContext *context);
