// The public devmode fields (items 1-34): their defaults and checks against the model, the
// merge of an incoming devmode's public fields into the working devmode, applying the merged
// fields to the private items, and the synchronisation of the public fields from the items.
#pragma once
#include <windows.h>
#include <winspool.h>

#include "core/catalogue/context_template.h"

// Modes of DevmodeSyncGeometryAndEnv and DevmodeSyncFromItems.
enum DevmodeSyncMode : DWORD {
  SYNC_AFTER_LOAD = 0,          // after a settings-file load
  SYNC_DEFAULTS = 1,            // when defaults are built
  SYNC_AFTER_MERGE = 2,         // at the end of a merge
  SYNC_PRINTER_SHEET_SAVE = 3,  // the printer sheet saves
  SYNC_DOCUMENT_SHEET_SAVE = 4, // the document sheet saves
};
// Type of DevmodeInitPublicFields that checks every field against the model.
constexpr DWORD PUBLIC_FIELDS_CHECK = 1;

// dmFields bits the merge and the checks handle.
constexpr DWORD DEVMODE_PUBLIC_MERGE_BITS = DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH |
                                            DM_SCALE | DM_COPIES | DM_DEFAULTSOURCE | DM_PRINTQUALITY |
                                            DM_COLOR | DM_DUPLEX | DM_YRESOLUTION | DM_TTOPTION |
                                            DM_COLLATE | DM_ICMMETHOD | DM_ICMINTENT | DM_MEDIATYPE |
                                            DM_DITHERTYPE;

// Validates every public field of the context's devmode in field order and stores the
// descriptor default of each field the model does not accept.
void DevmodeCheckPublicFields(DriverContext *context);
// Type 1: DevmodeCheckPublicFields; other types do nothing.
void DevmodeInitPublicFields(DriverContext *context, DWORD type);

// The two halves of the public merge of `incoming` (a devmode in the driver's layout, the
// merge's work copy) into `devmode` (the context's devmode). Nothing when either is null.
void DevmodeMergePublicFields(BYTE *devmode, const BYTE *incoming, DriverContext *context);
// The paper fields (dmPaperSize, dmPaperLength, dmPaperWidth, dmFormName and their dmFields
// bits) of that merge, `fields` being the incoming dmFields; the library's form
// (DevmodeVariant.mergePaperFields) decides which runs. The graphics library's form also takes
// an explicit size whose id is a custom size while DM_PAPERSIZE is set (a paper that is not a
// custom size becomes 256), and exchanges explicit and free sizes in landscape.
void DevmodeMergePaperFieldsShared(DEVMODEW *devmode, const DEVMODEW *incoming, DWORD fields, DriverContext *context);
void DevmodeMergePaperFieldsRendering(DEVMODEW *devmode, const DEVMODEW *incoming, DWORD fields,
                                      DriverContext *context);
void DevmodeMergeApplyToItems(BYTE *devmode, const BYTE *incoming, DriverContext *context);
// The dmPrintQuality step of the merge.
void DevmodeMergePrintQuality(BYTE *devmode, const BYTE *incoming, DriverContext *context);

// Public fields and geometry items from the private items (`devmode` is the context's).
void DevmodeSyncFromItems(BYTE *devmode, DriverContext *context, DWORD mode);
void DevmodeSyncGeometryAndEnv(BYTE *devmode, DriverContext *context, DWORD mode);
// dmDuplex from items 58 and 94; dmMediaType from item 54.
void DevmodeSyncDuplexField(BYTE *devmode, DriverContext *context);
void DevmodeSyncMediaTypeField(BYTE *devmode, DriverContext *context);

// Loads the quality setting that item 179 selects while item 176 is on, in the library's form
// (DevmodeVariant.applyUserMacro). The shared form then loads the setting's name under the
// model flag; the graphics library's form does not. Both load only a path that
// UserMacroPathIsAllowed accepts.
void UserMacroApplyQuality(DriverContext *context);
void QualityApplyUserMacroShared(DriverContext *context);
void QualityApplyUserMacroRendering(DriverContext *context);
// Whether a quality-setting path read from the user settings file may be loaded: a
// drive-qualified path inside the machine's or the user's data directory, without "." or ".."
// parts.
BOOL UserMacroPathIsAllowed(DriverContext *context, LPCWSTR path);
// Item 118 when the watermark is on (item 60), else -1.
LONG StampGetActiveIndex(DriverContext *context);
// The UI value of item 179 minus 135 while item 176 is 1, else -1.
LONG UserMacroGetIndex(DriverContext *context);

// Feature notifications 11 and 13.
void FeatureNotifyReload(DriverContext *context);
void FeatureNotifyAfterMerge(DriverContext *context);
// Runs the Transact list of the record of the item's effective node.
void RuleRunActionsForItem(DriverContext *context, WORD id);
// ItemApplyFallbacks.
void DevmodeApplyFallbacks(const BYTE *devmode, DriverContext *context, DWORD mode);
// Item 119 zdmSortType has more than one available value, or one non-zero value.
BOOL SortHasAvailableValues(DriverContext *context);
// Sorting can be chosen: item 119's values above, or the model has a Boolean or PickOne node for
// item 61 zdmFuncSelectSort.
BOOL SortIsSelectable(DriverContext *context);
// The one collation rule of every library's devmode: when sorting is selectable DM_COLLATE is
// set and dmCollate is 1 when item 61 is set, else 0; otherwise DM_COLLATE is clear and dmCollate 0.
// `devmode` holds at least the public part.
void DevmodeSettleCollate(DriverContext *context, BYTE *devmode);
// A devmode the driver hands out never names another form than its paper: a non-empty dmFormName
// becomes the name of the machine's built-in form for dmPaperSize when there is one. The bit
// stays as the merge left it.
void DevmodeFormNameFromPaper(DriverContext *context, BYTE *devmode);
// After the merge of an outside devmode that gives a collation the merge kept: item 61 follows
// dmCollate, so the private item, the settings API's dmCollate and the job say the same.
void DevmodeApplyCollateToSort(const BYTE *devmode, const BYTE *incoming, DriverContext *context);

// The descriptor default of public field `item` (2-34) as a number; 0 for text fields and
// fields without a default.
LONG DevmodePublicDefault(const DriverContext *context, WORD item);
