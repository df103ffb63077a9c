// The capability getters: one row per identifier with its handler and the items it reads. The
// identifier table binds each capability row to the handler found here.
#pragma once
#include <windows.h>

#include "exclude/api/api_ids.h"

// A getter row: the handler and the item (and a second item or a parameter) it reads.
typedef struct CapsGetterRow {
  // The key of the row. A handler receives the same identifier as its argument and looks its row
  // up again by it, which is how one handler can serve several rows.
  DWORD id;
  CapsGetHandler handler;
  // The item whose offer, choices, range or value the handler works on. A handler such as
  // CapsGetVersionAbove leaves it unread.
  WORD item;
  // Its meaning belongs to the handler: CapsGetAuthLevel takes it as a second item,
  // CapsGetFinishingTypes as another capability identifier, CapsGetVersionAbove as a version to
  // exceed, CapsGetPresetNames as the bytes of a name slot and CapsGetDuplexTypes as a switch. A
  // row moved to another handler needs this value reconsidered.
  DWORD param;
} CapsGetterRow;

// The row of an identifier; null for one without a getter (58, 59, 68 and unknown ids).
const CapsGetterRow *CapsFindGetterRow(DWORD id);
// The handler of an identifier, or null.
CapsGetHandler CapsGetterFor(DWORD id);

// The handlers, shared by the rows that differ only in their items (caps_getters.cpp, ids
// 1-57; caps_getters_v6.cpp, the later ones).
LONG CapsGetOne(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetHasNode(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetOffered(DriverContext *context, DWORD id, void *buffer);
// CapsGetFinishingTypes also calls this directly, without a buffer, and answers 0 when this does.
LONG CapsGetAvailableValues(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetEnabledChoices(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetBinNames(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetOptionNames(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetOutPaperNames(DriverContext *context, DWORD id, void *buffer);
// CapsGetColorValues asks this with identifier 8 first and answers 0 when this does.
LONG CapsGetColor(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetLandscape(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetPapers(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetPaperNames(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetPaperSizes(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetExtentPair(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetMaxCopies(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetPrintMethods(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetScaleType(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetScalePair(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetCoverSort(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetSlipSheets(DriverContext *context, DWORD id, void *buffer);
// CapsGetDuplexTypes asks this with identifier 25 first and answers 0 when this does.
LONG CapsGetDuplex(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetRangeLimit(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetHasShiftRange(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetWatermarkKinds(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetWatermarkIds(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetWatermarkNames(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetEmulations(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetJobBinder(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetItemNonZero(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetResolutions(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetMarkPaperTypes(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetApiSwitch(DriverContext *context, DWORD id, void *buffer);

// The list handlers from here on give the number of entries for a null buffer and the number
// written otherwise, which is smaller when the fill bound cuts the list. Values are written as
// DWORDs, names into slots of a fixed size.
LONG CapsGetColorModes(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetFinishingTypes(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetVersionAbove(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetFoldingKinds(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetSeparationCycle(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetTwoPlaneKinds(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetAuthLevel(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetTextLength(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetPresetNumbers(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetPresetNames(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetValueWhenOffered(DriverContext *context, DWORD id, void *buffer);
// The list form of CapsGetAuthLevel: both make the same two tests, so level 1 goes with the modes
// 0 and 1, and level 2 adds mode 2.
LONG CapsGetAuthModes(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetLoadShares(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetCoverMedia(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetDuplexTypes(DriverContext *context, DWORD id, void *buffer);
// Changes the settings of the context for a trial and puts them back before answering. The answer
// is -1 when no snapshot could be taken, as opposed to 0 for an empty list.
LONG CapsGetNupTypes(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetNupKindTypes(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetColorValues(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetCornerPositions(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetMarginOverlap(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetPaperExtentWide(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetFoldingOptions(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetItemValue(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetNumericLimit16(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetEnabledNames(DriverContext *context, DWORD id, void *buffer);
// CapsGetUserQualityNames fills its slots in the order of these entries, so the two must stay in
// step.
LONG CapsGetUserQualities(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetUserQualityNames(DriverContext *context, DWORD id, void *buffer);
// Answers 1 or 2 for the page that carries the item and 0 for neither; CapsGetTonerSaveValues uses
// that number to choose the page it tests.
LONG CapsGetTonerSavePage(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetTonerSaveValues(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetColorMatching(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetIcmLists(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetMatchingModes(DriverContext *context, DWORD id, void *buffer);
LONG CapsGetMatchingNames(DriverContext *context, DWORD id, void *buffer);
