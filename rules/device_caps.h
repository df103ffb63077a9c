// The device-capability lists: paper sources, papers with their names and sizes, resolutions,
// paper extents, the landscape angle and the colour test, answered from the model description
// under the context's current settings. Options the model's constraints disable are left out.
//
// Every list builder writes one entry per counted option when given a buffer and counts it in
// any case, so a first call without a buffer gives the number of entries a second call writes;
// nothing is written past that number of entries. A list with nothing to report answers -1.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Slot widths of the name lists, in wide characters (the last one always a terminator).
constexpr DWORD CAPS_BIN_NAME_CHARS = 24;
constexpr DWORD CAPS_PAPER_NAME_CHARS = 64;

// Items whose nodes the lists read.
constexpr WORD CAPS_ITEM_SOURCE = 13;  // dmDefaultSource
constexpr WORD CAPS_ITEM_PAPER = 8;    // dmPaperSize

// One entry of the paper-size list, in tenths of a millimetre.
typedef struct CapsPaperSize {
  LONG width;
  LONG length;
} CapsPaperSize;

// One entry of the resolution list in pair mode, in dots per inch.
typedef struct CapsResolution {
  LONG x;
  LONG y;
} CapsResolution;

// The extent of DC_MINEXTENT and DC_MAXEXTENT, in tenths of a millimetre.
typedef struct CapsExtent {
  SHORT width;
  SHORT length;
} CapsExtent;

// Modes of CapsListResolutionsEx.
enum CapsResolutionMode : DWORD {
  CAPS_RESOLUTION_PAIRS = 0,  // CapsResolution entries
  CAPS_RESOLUTION_CODES = 1,  // one INT resolution code per entry
};

// DC_BINS: the dmDefaultSource number (WORD) of each enabled option of the source node of
// `item`.
LONG CapsListBins(DriverContext *context, WORD *buffer, WORD item);
// DC_BINNAMES: the name of each enabled source option in a zero-filled slot of `slotChars`.
LONG CapsListBinNames(DriverContext *context, WCHAR *buffer, DWORD slotChars, WORD item);
// DC_PAPERS: the dmPaperSize number (WORD) of each enabled option of the paper node of `item`;
// for another item (the output size), of every option of its PickOne node.
LONG CapsListPapers(DriverContext *context, WORD *buffer, WORD item);
// DC_PAPERNAMES: the name of each paper option of CapsListPapers in a zero-filled slot of
// `slotChars`; free papers are named after their free-size slot.
LONG CapsListPaperNames(DriverContext *context, WCHAR *buffer, DWORD slotChars, WORD item);
// DC_PAPERSIZE: the size of each enabled paper option; free papers and the user size come
// from their free-size slot.
LONG CapsListPaperSizes(DriverContext *context, CapsPaperSize *buffer, WORD item);
// DC_ENUMRESOLUTIONS: CapsListResolutionsEx in pair mode; `buffer` holds CapsResolution pairs.
LONG CapsListResolutions(DriverContext *context, LONG *buffer);
// The resolutions of the destination resolution nodes, as dpi pairs or as resolution codes
// (`buffer` then holds INTs); when the model gives none, the one entry 600 x 600 (in code mode
// its code). Never -1.
LONG CapsListResolutionsEx(DriverContext *context, void *buffer, DWORD mode);
// DC_MINEXTENT and DC_MAXEXTENT: the free-size limits in tenths of a millimetre, packed as
// length << 16 | width (and stored into `buffer` when given).
LONG CapsGetExtent(DriverContext *context, CapsExtent *buffer, DWORD capability);
LONG CapsComputeExtent(DriverContext *context, CapsExtent *buffer, DWORD capability);
// DC_ORIENTATION: the landscape angle of the driver descriptor.
LONG CapsGetLandscapeAngle(DriverContext *context);
// DC_COLORDEVICE: 1 for a colour machine unless the administrator's colour lock (bit 0 of
// `lockByte`) holds a devmode set to monochrome. `devmode` is in the driver's layout.
LONG CapsIsColorDevice(BYTE lockByte, const BYTE *devmode);
// The free-size limits in 1/1200 inch: {width, length} of the minimum and the maximum.
void CapsGetPaperLimits(DriverContext *context, POINT *minimum, POINT *maximum);
LONG CapsGetMinPaperWidth(DriverContext *context);
LONG CapsGetMinPaperLength(DriverContext *context);
LONG CapsGetMaxPaperWidth(DriverContext *context);
LONG CapsGetMaxPaperLength(DriverContext *context);
// 1 when the duplex unit is installed (zdmSourceOptionTypeDuplex non-zero).
LONG CapsHasDuplex(DriverContext *context);
// Bit n (0-7) of the low byte of `value`; 0 for n above 7.
LONG ByteTestBit(DWORD value, DWORD n);
