// Validated item setting: whether a candidate value of an item is acceptable to the model, the
// reset of an unacceptable one to the model's default, the N-up adjustment, and the checks of
// the public devmode fields with their fixed ranges for models that do not describe the field.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"
#include "core/model/model_image.h"

// Candidate results.
enum CandidateResult : DWORD {
  CANDIDATE_REJECTED = 0,
  CANDIDATE_OK = 1,
  CANDIDATE_DISABLED = 4,
  CANDIDATE_HIDDEN = 5,
};
// Setter results.
enum SetterResult : DWORD {
  SETTER_HANDLED = 1,
  SETTER_NO_SYMBOL = 2,
  SETTER_NO_NODE = 3,
};
// Merge flags read here.
constexpr DWORD MERGE_KEEP_DISABLED = 0x80000;
constexpr DWORD MERGE_CLAMP_SCALE = 0x40000000;
// Model value ids of the preset numbers 0-15 of zdmPresetNo start here; 118 stands for 255.
constexpr DWORD PRESET_VALUE_ID_BASE = 119;
constexpr DWORD PRESET_VALUE_ID_NONE = 118;

// Whether a candidate (the item's stored value) is acceptable for the node: 0 rejected, 1
// acceptable, 4 its option is disabled, 5 its option is hidden. Item 92 may adjust the N-up kind
// and type on the way (also in the check-only callers).
DWORD ItemValidateCandidate(const ItemRow *row, WORD id, DWORD candidate, DriverContext *context,
                            const UiNode *node);
// The plain form on the item's effective node: 0 or 1, no item rules, no hidden test.
DWORD ItemValidateCandidateBasic(const ItemRow *row, WORD id, DWORD candidate, DriverContext *context);
// Validates the candidate and resets a rejected item: 1 handled, 2 no descriptor or no UI
// symbol, 3 no usable node (or a node of type TypeUnknown alone).
DWORD ItemValidateOrReset(WORD id, DWORD candidate, DriverContext *context);
// The same check without the reset: 0 rejected or disabled, 1 acceptable, 2, 3.
DWORD ItemCanSet(WORD id, DWORD candidate, DriverContext *context);
DWORD ItemValidateOrResetBasic(WORD id, DWORD candidate, DriverContext *context);
DWORD ItemCanSetBasic(WORD id, DWORD candidate, DriverContext *context);
// The scale items clamped to their node's range; every other item reset to the model default.
void ItemResetOrClampScale(DriverContext *context, const ItemRow *row, WORD id, DWORD candidate);
// Stores the model default of the item's node as a UI value.
void ItemResetToModelDefault(DriverContext *context, const ItemRow *row);

// Whether `valueId` is one of the node's options.
BOOL ModelOptionListContains(const DriverContext *context, const UiNode *node, WORD valueId);
BOOL ItemIsBoolValue(DWORD value);
// minimum <= value <= maximum, signed.
BOOL ModelRangeContains(const NumericRange *range, LONG value);
// The N-up kind of a type code; `pages` (may be null) gets 2 for code 3, else 1.
LONG NupKindFromType(DWORD type, LONG *pages);

// Public devmode field checks: the model's answer, or the field's fixed range when the model
// does not show the item.
BOOL DevmodeIsValidDefaultSource(LONG value, DriverContext *context);
BOOL DevmodeIsValidOrientation(LONG value, DriverContext *context);
BOOL DevmodeIsValidPaperSize(LONG value, DriverContext *context);
BOOL DevmodeIsValidFormName(LPCWSTR name, DriverContext *context);
BOOL DevmodeIsValidPrintQuality(LONG value, DriverContext *context);
BOOL DevmodeIsValidDuplex(LONG value, DriverContext *context);
BOOL DevmodeIsValidColor(LONG value, DriverContext *context);
BOOL DevmodeIsValidTTOption(LONG value, DriverContext *context);
BOOL DevmodeIsValidICMMethod(LONG value, DriverContext *context);
BOOL DevmodeIsValidICMIntent(LONG value, DriverContext *context);
BOOL DevmodeIsValidMediaType(LONG value, DriverContext *context);
BOOL DevmodeIsValidDitherType(LONG value, DriverContext *context);
// The fixed ranges alone.
BOOL DevmodeIsStdDefaultSource(LONG value);
BOOL DevmodeIsStdOrientOrColor(LONG value);
BOOL DevmodeIsStdPaperSize(LONG value);
BOOL DevmodeIsStdPrintQuality(LONG value);
BOOL DevmodeIsStdDuplex(LONG value);
BOOL DevmodeIsStdTTOption(LONG value);
BOOL DevmodeIsStdICMMethod(LONG value);
BOOL DevmodeIsStdICMIntent(LONG value);
BOOL DevmodeIsStdMediaType(LONG value);
BOOL DevmodeIsStdDitherType(LONG value);
// The device-independent print qualities -4 to -1.
BOOL DevmodeIsDmresQuality(LONG value);
