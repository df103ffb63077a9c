// The handlers of status identifiers 1-9, 11-15, 18-25 and 27-35 across their files (plain and
// action values, resolution and planes here; paper and settings files in
// status_ids_basic_paper.cpp; the functions in status_ids_basic_functions.cpp), and the small
// routines they share.
#pragma once
#include <windows.h>

#include "exclude/api/api_ids.h"

struct DriverContext;
struct StatusData;
struct ChangedIdBitmap;

// Items the handlers read and write.
enum BasicItem : WORD {
  BASIC_ITEM_FIELDS = 6,              // dmFields
  BASIC_ITEM_PAPER = 8,               // dmPaperSize
  BASIC_ITEM_PAPER_LENGTH = 9,        // dmPaperLength (tenths of a millimetre)
  BASIC_ITEM_PAPER_WIDTH = 10,        // dmPaperWidth (tenths of a millimetre)
  BASIC_ITEM_DST_RESOLUTION_W = 38,   // zdmDstResolutionW
  BASIC_ITEM_OUT_PAPER = 46,          // zdmOutPaperSize
  BASIC_ITEM_FUNC_SCALE = 55,         // zdmFuncSelectScale
  BASIC_ITEM_FUNC_NUP = 56,           // zdmFuncSelectNup
  BASIC_ITEM_FUNC_DUPLEX = 58,        // zdmFuncSelectDuplex
  BASIC_ITEM_FUNC_SORT = 61,          // zdmFuncSelectSort
  BASIC_ITEM_FUNC_PUNCH = 62,         // zdmFuncSelectPunch
  BASIC_ITEM_FUNC_STAPLE = 63,        // zdmFuncSelectStaple
  BASIC_ITEM_FUNC_MARK = 64,          // zdmFuncSelectMark
  BASIC_ITEM_FUNC_COVER = 65,         // zdmFuncSelectCover
  BASIC_ITEM_FUNC_MARGIN = 67,        // zdmFuncSelectMargin
  BASIC_ITEM_FREE_SHORT_OVER = 85,    // zdmFuncSelectFreeShortOver
  BASIC_ITEM_SCALE_TYPE = 87,         // zdmScaleType
  BASIC_ITEM_SCALE_CENTERING = 88,    // zdmScaleCentering
  BASIC_ITEM_SCALE_H = 89,            // zdmScaleH
  BASIC_ITEM_SCALE_V = 90,            // zdmScaleV
  BASIC_ITEM_NUP_KIND = 91,           // zdmNUPPOSTKind
  BASIC_ITEM_NUP_TYPE = 92,           // zdmNUPType
  BASIC_ITEM_NUP_LINE = 93,           // zdmNUPLine
  BASIC_ITEM_DUPLEX_TYPE = 94,        // zdmDuplexType
  BASIC_ITEM_SHIFT_DIR = 95,          // zdmShiftDir
  BASIC_ITEM_SHIFT_MARGIN_X = 96,     // zdmShiftMarginX
  BASIC_ITEM_SHIFT_MARGIN_Y = 97,     // zdmShiftMarginY
  BASIC_ITEM_MARGIN_ODD = 98,         // zdmMarginOdd
  BASIC_ITEM_MARGIN_EVEN = 99,        // zdmMarginEven
  BASIC_ITEM_SORT_TYPE = 119,         // zdmSortType
  BASIC_ITEM_PUNCH_TYPE = 120,        // zdmPunchType
  BASIC_ITEM_STAPLE_TYPE = 121,       // zdmStapleType
  BASIC_ITEM_MARK_TYPE = 122,         // zdmMarkPaperType
  BASIC_ITEM_MARK_TRAY = 123,         // zdmMPInputTray
  BASIC_ITEM_COVER_TYPE = 124,        // zdmCoverType
  BASIC_ITEM_COVER_TRAY = 125,        // zdmCoverInputTray
  BASIC_ITEM_DST_RESOLUTION_BOTH = 152,  // zdmDstResolutionBoth
  BASIC_ITEM_PAPER_ROTATION = 194,    // zdmExtOutputPaperRotation
  BASIC_ITEM_PRINT_METHOD = 209,      // zdmPrnMethod
  BASIC_ITEM_PAPER_FREE_WIDTH = 340,  // zdmPaperFreeSizeWidth (1/1200 inch)
  BASIC_ITEM_PAPER_FREE_LENGTH = 341,
  BASIC_ITEM_PAPER_FREE_ORIENT = 343,
  BASIC_ITEM_PRINT_FREE_WIDTH = 344,  // zdmPrintFreeSizeWidth (1/1200 inch)
  BASIC_ITEM_PRINT_FREE_LENGTH = 345,
  BASIC_ITEM_PRINT_FREE_ORIENT = 347,
  BASIC_ITEM_SEPARATION_SHEET = 388,  // zdmExtOutput2SeparationSheet
  BASIC_ITEM_SEPARATION_CYCLE = 411,  // zdmSeparationSheetCycle
  BASIC_ITEM_ROTATION_MODE = 602,     // zdmRotationMode
  BASIC_ITEM_NUP_LAYOUT = 679,        // zdmNupLayout
  BASIC_ITEM_BOOK_LAYOUT = 680,       // zdmBookLayout
  BASIC_ITEM_FREE_WIDTH = 916,        // wdmFreeSizeWidth
  BASIC_ITEM_FREE_LENGTH = 917,       // wdmFreeSizeLength
  BASIC_ITEM_FREE_ORIENT = 919,       // wdmFreeSizeOrient
  BASIC_ITEM_SRC_FREE_ORIENT = 924,   // wdmSrcFreeSizeOrient
};

// Status error codes the handlers store.
enum BasicError : DWORD {
  BASIC_ERROR_VERSION = 6,
  BASIC_ERROR_FILE = 10,
  BASIC_ERROR_MEMORY = 100,
  BASIC_ERROR_FOREIGN_FILE = 1001,
};

// Identifiers of the handlers' results.
constexpr DWORD BASIC_ACCEPTED = 1;
constexpr DWORD BASIC_REFUSED = (DWORD)-1;
constexpr LONG BASIC_VALUE_SIZE = 32;

// The item's current value as the 32-bit pattern a caller reads.
DWORD BasicGet(DriverContext *context, WORD item);
void BasicPut(DriverContext *context, WORD item, DWORD value);
// The caller's number fits the item's storage kind and ItemCanSet accepts it.
BOOL BasicCanSet(DriverContext *context, WORD item, DWORD value);
// ItemValidateByNode of the item's row (0 without a row): 1 accepted, 4 disabled, 5 hidden.
DWORD BasicNodeAnswer(DriverContext *context, WORD item, DWORD value);
// The administrator locks are in force for this build and model (any lock bit set).
BOOL BasicAdminLocksApply(DriverContext *context);
// The feature level that lets the duplex and N-up locks decide.
BOOL BasicLockLevel(DriverContext *context);
// The capability's answer through its getter (-1 without one).
LONG BasicCaps(DriverContext *context, DWORD id, void *buffer);
// The structure version a handler works to: 0 reads as 1, a newer one as the newest the
// identifier knows (identifiers without a size table: 1).
DWORD BasicWorkVersion(DWORD id, DWORD version);
// Display units and tenths of a millimetre, in 64 bits: FALSE when the result leaves LONG.
BOOL BasicDisplayToTenthMm(DriverContext *context, DWORD display, LONG *tenths);
DWORD BasicTenthMmToDisplay(DriverContext *context, LONG tenths);
// The governing on/off value a function's +28 asks for: 0 or 1.
DWORD BasicOnValue(const StatusData *data);

// Handlers, by file.
DWORD StatusSetPlain(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
DWORD StatusCheckPlain(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
LONG StatusGetPlain(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion);
DWORD StatusSetAction(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
DWORD StatusCheckAction(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
DWORD StatusSetResolution(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
LONG StatusGetResolution(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion);
DWORD StatusSetPlanes(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
DWORD StatusCheckPlanes(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
LONG StatusGetPlanes(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion);

DWORD StatusSetSettingsFile(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
DWORD StatusCheckSettingsFile(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap,
                              DWORD mode);
LONG StatusGetSettingsFile(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion);
DWORD StatusSetPaperSize(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
DWORD StatusCheckPaperSize(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
LONG StatusGetPaperSize(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion);
DWORD StatusSetOutPaperSize(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
DWORD StatusCheckOutPaperSize(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap,
                              DWORD mode);
LONG StatusGetOutPaperSize(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion);
DWORD StatusSetRotation(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
DWORD StatusCheckRotation(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
LONG StatusGetRotation(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion);

DWORD StatusSetScale(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
DWORD StatusCheckScale(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
LONG StatusGetScale(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion);
DWORD StatusSetCover(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
DWORD StatusSetMark(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
DWORD StatusCheckTypeTray(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
LONG StatusGetTypeTray(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion);
DWORD StatusSetNup(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
DWORD StatusCheckNup(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
LONG StatusGetNup(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion);
DWORD StatusSetDuplex(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
LONG StatusGetDuplex(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion);
DWORD StatusSetMargin(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
LONG StatusGetMargin(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion);
DWORD StatusSetSort(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
DWORD StatusCheckSort(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
LONG StatusGetSort(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion);
DWORD StatusSetFinisher(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
LONG StatusGetFinisher(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion);
