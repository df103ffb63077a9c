// Status identifier handlers of group Basic: the functions with an on/off item (scale 11, cover
// 12, mark sheets 13, N-up 14, duplex 15, sort 19, staple 20, punch 21) and the shift margins
// (18).
#include <iterator>
#include <new>

#include "core/catalogue/context_template.h"
#include "core/catalogue/item_lookup.h"
#include "core/devmode/public_fields.h"
#include "core/items/item_predicates.h"
#include "exclude/api/api_devmode.h"
#include "exclude/api/api_handles.h"
#include "exclude/api/api_shared.h"
#include "exclude/api/devmode_snapshot.h"
#include "exclude/api/status_ids_basic.h"
#include "exclude/api/status_patterns.h"

namespace {

// Turns function requests into writes on a governing on/off item and the detail items that belong
// to it, and reads them back for the caller. A setter usually deals with a switch-off request
// first, then judges the caller's words, and stores them only when the tests have passed; two
// setters change items for a trial and put them back. The checks compare the items with the
// request afterwards, and let a switch-off request pass. Small tables let cover and mark sheets,
// and staple and punch, share handlers. The margin function item is common to duplex and the shift
// margins: either setter can turn it on, and both getters depend on it.
constexpr DWORD kPaperFunction = 1;  // ApiRunBuiltInCommand: the paper function

// Governed items validate against the function's on state: the caller's +28 is the function's
// on/off value. Reads it and, when the function is asked off, writes nothing else.
bool AskedOff(const StatusData *data) { return StatusField(data, STATUS_FUNCTION_ON) == 0; }

// The check every function shares: asked off passes; otherwise its on/off item must be on.
bool FunctionStaysOn(DriverContext *context, WORD governing, const StatusData *data) {
  return AskedOff(data) || BasicGet(context, governing) != 0;
}

// ---- Scale ----

constexpr DWORD kScaleZoom = 1;
// Takes neither factor from the caller; the words at +8 and +12 are ignored and the paper function
// is run instead.
constexpr DWORD kScaleFit = 2;
// The only type that uses the vertical factor as well as the horizontal one.
constexpr DWORD kScaleFree = 3;

// Set and check both decide with this whether +8 counts, so a word that was ignored by the set is
// not compared later either.
bool ScaleUsesH(DWORD type) { return type == kScaleZoom || type == kScaleFree; }

// ---- N-up ----

// The N-up kind a type belongs to; `fromApi` the lowest API version that knows the type.
struct NupKindRow {
  // Both ends belong to the range.
  DWORD firstType, lastType;
  DWORD kind;
  DWORD fromApi;
};

// The ranges leave gaps on purpose of lookup: 38 belongs to kind 2, while 35 lies in no row and so
// has no kind. The types 129 to 130 and 161 to 163 need API version 15.
static constexpr NupKindRow kNupKinds[] = {
    {1, 3, 1, 0},
    {33, 34, 2, 0},
    {37, 38, 2, 0},
    {65, 66, 3, 0},
    {69, 70, 3, 0},
    {97, 98, 4, 0},
    {101, 102, 4, 0},
    {129, 130, 11, 15},
    {161, 163, 10, 15},
    {32769, 32772, 9, 0},
};

constexpr DWORD kNupPosterFirst = 32769;  // poster types have no frame line

// Type 70 is found in the row 69 to 70 and gives kind 3. Null is not a refusal by itself:
// StatusSetNup then leaves the kind item as it is.
const NupKindRow *FindNupKind(DWORD type) {
  for (const NupKindRow &row : kNupKinds)
    if (type >= row.firstType && type <= row.lastType) return &row;
  return nullptr;
}

// ---- Duplex ----

constexpr DWORD kCapsDuplexTypes = 104;  // the duplex types a lock leaves
constexpr DWORD kCoverBothSides = 3;      // zdmCoverType: print on both sides
constexpr DWORD kNodeHidden = 5;          // ItemValidateByNode: the option is hidden
// With one of these duplex types in force, StatusSetCover takes a cover type only if its option is
// offered.
static constexpr DWORD kDuplexTypesForCover[] = {17, 18, 19};

// The duplex type is one of those the administrator's lock leaves; FALSE without memory (last
// error 100) or without the list.
BOOL DuplexTypeAllowedByLock(DriverContext *context, DWORD type) {
  // The first call, without a buffer, asks only for the number of entries; -1 and 0 both mean
  // there is no list to allow anything.
  const LONG count = BasicCaps(context, kCapsDuplexTypes, nullptr);
  if (count <= 0) return FALSE;
  // The nothrow form gives null when memory runs out, so the failure can be reported as an error
  // code instead of an exception leaving the handler.
  LONG *values = new (std::nothrow) LONG[(size_t)count];
  if (!values) {
    StatusSetLastError(context, BASIC_ERROR_MEMORY);
    return FALSE;
  }
  const LONG filled = BasicCaps(context, kCapsDuplexTypes, values);
  BOOL found = FALSE;
  // The second answer may differ from the first. Bounding the loop by both keeps it inside the
  // allocated entries, and an answer of -1 makes it run not at all.
  for (LONG i = 0; i < filled && i < count; i++) found = found || (DWORD)values[i] == type;
  delete[] values;
  return found;
}

// Binding margins of duplex types 1-3: tenths of a millimetre to 1/1200 inch, both accepted.
BOOL TakeMargins(DriverContext *context, const StatusData *data, WORD firstItem, WORD secondItem, LONG *first,
                 LONG *second) {
  // Takes the first margin from +8 and the second from +12, and stops at the first test that
  // fails. The outputs may already be filled when it returns false, so callers store them only
  // after success.
  return StatusMarginToDevice(StatusField(data, 8), first) && StatusMarginToDevice(StatusField(data, 12), second) &&
         BasicCanSet(context, firstItem, (DWORD)*first) && BasicCanSet(context, secondItem, (DWORD)*second);
}

// Both binding margins asked 0 while the model describes neither margin item.
bool NoBindingMarginsAsked(DriverContext *context, const StatusData *data) {
  // All four conditions must hold. A single nonzero margin, or one usable margin item, sends the
  // request down the normal path where the margins are tested.
  return StatusField(data, 8) == 0 && StatusField(data, 12) == 0 && !ApiIsItemNodeUsable(context, 0, BASIC_ITEM_MARGIN_ODD) &&
         !ApiIsItemNodeUsable(context, 0, BASIC_ITEM_MARGIN_EVEN);
}

void PutMargins(DriverContext *context, StatusData *data, WORD firstItem, WORD secondItem) {
  // While the margin function is off, both margins are reported as 0, whatever the items still
  // hold.
  const bool on = BasicGet(context, BASIC_ITEM_FUNC_MARGIN) != 0;
  // The cast brings back the sign of a 16-bit margin from the 32-bit pattern: 0xFFFFFFF6 is read
  // as -10.
  StatusPutField(data, 8, on ? StatusMarginToDisplay((SHORT)BasicGet(context, firstItem)) : 0);
  StatusPutField(data, 12, on ? StatusMarginToDisplay((SHORT)BasicGet(context, secondItem)) : 0);
}

// ---- Sort ----

constexpr DWORD kCapsSeparationSheets = 76;

// Both -1, no answer, and 0 mean that separation sheets are not available.
bool SeparationSheetsOffered(DriverContext *context) {
  const LONG answer = BasicCaps(context, kCapsSeparationSheets, nullptr);
  return answer != -1 && answer != 0;
}

// ---- Staple and punch ----

struct FinisherRow {
  DWORD id;
  WORD governing;
  WORD type;
};

// Staple and punch differ only in their two items, so one setter and one getter serve both
// identifiers.
static constexpr FinisherRow kFinishers[] = {
    {20, BASIC_ITEM_FUNC_STAPLE, BASIC_ITEM_STAPLE_TYPE},
    {21, BASIC_ITEM_FUNC_PUNCH, BASIC_ITEM_PUNCH_TYPE},
};

const FinisherRow *FindFinisher(DWORD id) {
  for (const FinisherRow &row : kFinishers)
    if (row.id == id) return &row;
  return nullptr;
}

// ---- Cover and mark sheets ----

struct TypeTrayRow {
  DWORD id;
  WORD governing;
  WORD type;
  WORD tray;
};

// Cover and mark sheets share the check and the getter through these rows, but have separate
// setters because their types are judged differently.
static constexpr TypeTrayRow kTypeTrays[] = {
    {12, BASIC_ITEM_FUNC_COVER, BASIC_ITEM_COVER_TYPE, BASIC_ITEM_COVER_TRAY},
    {13, BASIC_ITEM_FUNC_MARK, BASIC_ITEM_MARK_TYPE, BASIC_ITEM_MARK_TRAY},
};

const TypeTrayRow *FindTypeTray(DWORD id) {
  for (const TypeTrayRow &row : kTypeTrays)
    if (row.id == id) return &row;
  return nullptr;
}

// The option of `value` exists in the item's list and is neither disabled nor hidden.
bool OptionOffered(DriverContext *context, WORD item, DWORD value) {
  // 0 means that no option carries this value, and the item is then not asked about at all.
  // Otherwise the option must pass both the enabled and the shown test.
  const DWORD valueId = ApiFindOptionByValue(context, item, value);
  return valueId != 0 &&
         ApiIsItemOffered(context, item, (WORD)valueId, API_OFFER_ENABLED | API_OFFER_SHOWN) != FALSE;
}

}  // namespace

// ---- 11: scale ----

DWORD StatusSetScale(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *, DWORD) {
  // A version that does not allow the set is refused before any other word of the structure is
  // read.
  if (!StatusVersionAllowsSet(id, data)) return BASIC_REFUSED;
  if (StatusFunctionSwitchedOff(context, id, data)) return BASIC_ACCEPTED;
  const DWORD version = BasicWorkVersion(id, data->version);
  const DWORD type = StatusField(data, 4);
  // From here to the first BasicPut nothing is written, so a refused factor or centering leaves
  // the earlier scale settings whole.
  if (!BasicCanSet(context, BASIC_ITEM_SCALE_TYPE, type)) return BASIC_REFUSED;
  // The horizontal factor is judged for types 1 and 3 only. With type 2 any number at +8 is
  // accepted, because it is not used.
  if (ScaleUsesH(type) && !BasicCanSet(context, BASIC_ITEM_SCALE_H, StatusField(data, 8))) return BASIC_REFUSED;
  if (type == kScaleFree && !BasicCanSet(context, BASIC_ITEM_SCALE_V, StatusField(data, 12))) return BASIC_REFUSED;
  // The centering word belongs to version 2 and later; a version 1 request keeps the stored
  // centering.
  if (version >= 2 && !BasicCanSet(context, BASIC_ITEM_SCALE_CENTERING, StatusField(data, 16))) return BASIC_REFUSED;
  BasicPut(context, BASIC_ITEM_SCALE_TYPE, type);
  if (ScaleUsesH(type)) BasicPut(context, BASIC_ITEM_SCALE_H, StatusField(data, 8));
  if (type == kScaleFree) BasicPut(context, BASIC_ITEM_SCALE_V, StatusField(data, 12));
  if (version >= 2) BasicPut(context, BASIC_ITEM_SCALE_CENTERING, StatusField(data, 16));
  BasicPut(context, BASIC_ITEM_FUNC_SCALE, BasicOnValue(data));
  // Runs last, when the fit type and the on/off item are already stored.
  if (type == kScaleFit) ApiRunBuiltInCommand(context, kPaperFunction);
  return BASIC_ACCEPTED;
}

DWORD StatusCheckScale(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *, DWORD) {
  if (AskedOff(data)) return BASIC_ACCEPTED;
  const DWORD type = StatusField(data, 4);
  // Once a switch-off request has returned above, this comes down to the scale item being on and
  // the type being the one asked for.
  if (!FunctionStaysOn(context, BASIC_ITEM_FUNC_SCALE, data) || BasicGet(context, BASIC_ITEM_SCALE_TYPE) != type)
    return BASIC_REFUSED;
  if (ScaleUsesH(type) && BasicGet(context, BASIC_ITEM_SCALE_H) != StatusField(data, 8)) return BASIC_REFUSED;
  if (type == kScaleFree && BasicGet(context, BASIC_ITEM_SCALE_V) != StatusField(data, 12)) return BASIC_REFUSED;
  // Compares the centering under the same version condition as the set; a version 1 caller never
  // supplied it.
  if (BasicWorkVersion(id, data->version) >= 2 &&
      BasicGet(context, BASIC_ITEM_SCALE_CENTERING) != StatusField(data, 16))
    return BASIC_REFUSED;
  return BASIC_ACCEPTED;
}

LONG StatusGetScale(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion) {
  const LONG size = StatusVersionGetSize(id, callerVersion, BASIC_VALUE_SIZE);
  // A negative size is passed back as the failure, and a call without data gets the size without
  // any item being read or command being run.
  if (size < 0 || !data) return size;
  // For the fit type the paper function runs before the items are read, so the factors reported
  // are those that stand after it. This means that a get can run a command and is not a mere read.
  if (BasicGet(context, BASIC_ITEM_SCALE_TYPE) == kScaleFit) ApiRunBuiltInCommand(context, kPaperFunction);
  StatusPutField(data, 4, BasicGet(context, BASIC_ITEM_SCALE_TYPE));
  StatusPutField(data, 8, BasicGet(context, BASIC_ITEM_SCALE_H));
  StatusPutField(data, 12, BasicGet(context, BASIC_ITEM_SCALE_V));
  if (BasicWorkVersion(id, callerVersion) >= 2) StatusPutField(data, 16, BasicGet(context, BASIC_ITEM_SCALE_CENTERING));
  StatusPutField(data, STATUS_FUNCTION_ON, BasicGet(context, BASIC_ITEM_FUNC_SCALE));
  return size;
}

// ---- 12 and 13: cover and mark sheets ----

DWORD StatusSetCover(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *, DWORD) {
  const TypeTrayRow *row = FindTypeTray(id);
  if (!row) return BASIC_REFUSED;
  if (StatusFunctionSwitchedOff(context, id, data)) return BASIC_ACCEPTED;
  const DWORD type = StatusField(data, 4), tray = StatusField(data, 8);
  // The type and the tray must each be acceptable on their own before the trial with both begins.
  if (!BasicCanSet(context, row->type, type) || !BasicCanSet(context, row->tray, tray)) return BASIC_REFUSED;
  // The cover type is judged with the caller's tray in place, on a copy put back afterwards.
  BYTE *copy = DevmodeSnapshotTake(context);
  if (!copy) {
    StatusSetLastError(context, BASIC_ERROR_MEMORY);
    return BASIC_REFUSED;
  }
  // The tray goes in first because the answers below are asked for with it in place.
  BasicPut(context, row->tray, tray);
  // Only cover type 3 is tested for being hidden; other types are refused here only through the
  // duplex test that follows.
  bool refused = type == kCoverBothSides &&
                 BasicNodeAnswer(context, row->type, type) == kNodeHidden;
  if (!refused && BasicGet(context, BASIC_ITEM_FUNC_DUPLEX)) {
    const DWORD duplex = BasicGet(context, BASIC_ITEM_DUPLEX_TYPE);
    // At most one of the three values can match, so the result is set no more than once. With
    // another duplex type the cover type is not tested further.
    for (DWORD bound : kDuplexTypesForCover)
      if (duplex == bound) refused = !OptionOffered(context, row->type, type);
  }
  // Restoring before the result is used gives both outcomes the same start: a refusal leaves no
  // trace of the trial tray, and an acceptance has to write the tray again below.
  DevmodeSnapshotRestore(context, copy, TRUE);
  if (refused) return BASIC_REFUSED;
  BasicPut(context, row->type, type);
  BasicPut(context, row->tray, tray);
  BasicPut(context, row->governing, BasicOnValue(data));
  return BASIC_ACCEPTED;
}

DWORD StatusSetMark(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *, DWORD) {
  const TypeTrayRow *row = FindTypeTray(id);
  if (!row) return BASIC_REFUSED;
  if (StatusFunctionSwitchedOff(context, id, data)) return BASIC_ACCEPTED;
  const DWORD type = StatusField(data, 4), tray = StatusField(data, 8);
  // Unlike the cover, the mark sheet type must be an offered option in every case, and no trial
  // with the tray is made.
  if (!BasicCanSet(context, row->type, type) || !BasicCanSet(context, row->tray, tray) ||
      !OptionOffered(context, row->type, type))
    return BASIC_REFUSED;
  BasicPut(context, row->type, type);
  BasicPut(context, row->tray, tray);
  // When a request with +28 at 0 gets this far, its type and tray are stored but the on/off item
  // keeps its value.
  if (!AskedOff(data)) BasicPut(context, row->governing, BasicOnValue(data));
  return BASIC_ACCEPTED;
}

DWORD StatusCheckTypeTray(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *, DWORD) {
  const TypeTrayRow *row = FindTypeTray(id);
  if (!row) return BASIC_REFUSED;
  if (AskedOff(data)) return BASIC_ACCEPTED;
  // The switch-off case has already returned, so this asks for the governing item to be on and for
  // type and tray to match the request.
  return FunctionStaysOn(context, row->governing, data) && BasicGet(context, row->type) == StatusField(data, 4) &&
                 BasicGet(context, row->tray) == StatusField(data, 8)
             ? BASIC_ACCEPTED
             : BASIC_REFUSED;
}

LONG StatusGetTypeTray(DriverContext *context, DWORD id, StatusData *data, DWORD) {
  const TypeTrayRow *row = FindTypeTray(id);
  if (!row) return -1;
  if (!data) return BASIC_VALUE_SIZE;
  // Type and tray are reported even when the function is off; the caller learns the state from the
  // on/off word.
  StatusPutField(data, 4, BasicGet(context, row->type));
  StatusPutField(data, 8, BasicGet(context, row->tray));
  StatusPutField(data, STATUS_FUNCTION_ON, BasicGet(context, row->governing));
  return BASIC_VALUE_SIZE;
}

// ---- 14: N-up ----

DWORD StatusSetNup(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *, DWORD) {
  if (!StatusVersionAllowsSet(id, data)) return BASIC_REFUSED;
  const DWORD type = StatusField(data, 4);
  // Stands before the switch-off step, so with the kind locked a request of type 0 is refused even
  // when it asks for the function to be turned off.
  if (type == 0 && BasicLockLevel(context) && AdminLockIsNupKindLocked(context)) return BASIC_REFUSED;
  if (StatusFunctionSwitchedOff(context, id, data)) return BASIC_ACCEPTED;
  const DWORD version = BasicWorkVersion(id, data->version);
  if (!BasicCanSet(context, BASIC_ITEM_NUP_TYPE, type)) return BASIC_REFUSED;
  const NupKindRow *kind = FindNupKind(type);
  // Type 129 with API version 14 is refused and with version 15 goes on; rows with 0 are open to
  // every version.
  if (kind && ApiGetVersion() < kind->fromApi) return BASIC_REFUSED;
  // Kept because the kind is written before the type has passed its last test, and has to be put
  // back if that test fails.
  const DWORD previousKind = BasicGet(context, BASIC_ITEM_NUP_KIND);
  if (kind) {
    if (!BasicCanSet(context, BASIC_ITEM_NUP_KIND, kind->kind)) return BASIC_REFUSED;
    // The new kind is stored ahead of the trial below, so the type is judged together with the
    // kind it belongs to.
    BasicPut(context, BASIC_ITEM_NUP_KIND, kind->kind);
  }
  // The frame line counts only from version 2 and for types below 32769; otherwise +8 is ignored
  // and the stored line stays.
  const bool framed = version >= 2 && type < kNupPosterFirst;
  // The type is tried with the N-up function on, because the request may be the one that turns it
  // on and the stored state would give another answer.
  if (StatusTryWithGoverningOn(context, id, BASIC_ITEM_FUNC_NUP, BASIC_ITEM_NUP_TYPE, type) != 1 ||
      (framed && !BasicCanSet(context, BASIC_ITEM_NUP_LINE, StatusField(data, 8)))) {
    // Undoes the early write of the kind. For a type without a kind this only writes back the
    // value already there.
    BasicPut(context, BASIC_ITEM_NUP_KIND, previousKind);
    return BASIC_REFUSED;
  }
  BasicPut(context, BASIC_ITEM_NUP_TYPE, type);
  if (framed) BasicPut(context, BASIC_ITEM_NUP_LINE, StatusField(data, 8));
  BasicPut(context, BASIC_ITEM_FUNC_NUP, BasicOnValue(data));
  return BASIC_ACCEPTED;
}

DWORD StatusCheckNup(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *, DWORD) {
  if (AskedOff(data)) return BASIC_ACCEPTED;
  if (!FunctionStaysOn(context, BASIC_ITEM_FUNC_NUP, data)) return BASIC_REFUSED;
  // Uses the same conditions as the set, so a poster type such as 32769 or a version 1 request is
  // not refused over a line it could not set.
  if (BasicWorkVersion(id, data->version) >= 2 && StatusField(data, 4) < kNupPosterFirst &&
      BasicGet(context, BASIC_ITEM_NUP_LINE) != StatusField(data, 8))
    return BASIC_REFUSED;
  return BASIC_ACCEPTED;
}

LONG StatusGetNup(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion) {
  const LONG size = StatusVersionGetSize(id, callerVersion, BASIC_VALUE_SIZE);
  if (size < 0 || !data) return size;
  StatusPutField(data, 4, BasicGet(context, BASIC_ITEM_NUP_TYPE));
  if (BasicWorkVersion(id, callerVersion) >= 2) StatusPutField(data, 8, BasicGet(context, BASIC_ITEM_NUP_LINE));
  StatusPutField(data, STATUS_FUNCTION_ON, BasicGet(context, BASIC_ITEM_FUNC_NUP));
  return size;
}

// ---- 15: duplex ----

DWORD StatusSetDuplex(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *, DWORD) {
  const DWORD type = StatusField(data, 4);
  // The lock is asked before the switch-off step, so a type that the lock does not leave is
  // refused even in a request to turn duplex off.
  if (BasicLockLevel(context) && AdminLockIsDuplexLocked(context) && !DuplexTypeAllowedByLock(context, type))
    return BASIC_REFUSED;
  if (StatusFunctionSwitchedOff(context, id, data)) return BASIC_ACCEPTED;
  // Two separate tests: the number must suit the item as things stand, and then be accepted with
  // duplex taken as on.
  if (!BasicCanSet(context, BASIC_ITEM_DUPLEX_TYPE, type) ||
      StatusTryWithGoverningOn(context, id, BASIC_ITEM_FUNC_DUPLEX, BASIC_ITEM_DUPLEX_TYPE, type) != 1)
    return BASIC_REFUSED;
  // A model without binding margins takes duplex with no margin asked: the margins are left
  // alone. A margin asked of such a model is refused as ever.
  const bool bound = StatusIsDuplexKindValid(type) && !NoBindingMarginsAsked(context, data);
  LONG odd = 0, even = 0;
  // The margins are converted and tested before the duplex type is written, so a margin out of
  // range leaves duplex as it was.
  if (bound && !TakeMargins(context, data, BASIC_ITEM_MARGIN_ODD, BASIC_ITEM_MARGIN_EVEN, &odd, &even))
    return BASIC_REFUSED;
  BasicPut(context, BASIC_ITEM_DUPLEX_TYPE, type);
  BasicPut(context, BASIC_ITEM_FUNC_DUPLEX, BasicOnValue(data));
  // Called only after both the type and the on/off item are stored, so that it works from the new
  // duplex state.
  DevmodeSyncDuplexField(context->devmode, context);
  if (bound) {
    // The binding margins need the shared margin function on; without it StatusGetDuplex would
    // report them as 0.
    BasicPut(context, BASIC_ITEM_FUNC_MARGIN, 1);
    BasicPut(context, BASIC_ITEM_MARGIN_ODD, (DWORD)odd);
    BasicPut(context, BASIC_ITEM_MARGIN_EVEN, (DWORD)even);
  }
  return BASIC_ACCEPTED;
}

LONG StatusGetDuplex(DriverContext *context, DWORD, StatusData *data, DWORD) {
  if (!data) return BASIC_VALUE_SIZE;
  StatusPutField(data, 4, BasicGet(context, BASIC_ITEM_DUPLEX_TYPE));
  // These two words depend on the margin function, not on duplex, so they can be nonzero while the
  // on/off word is 0.
  PutMargins(context, data, BASIC_ITEM_MARGIN_ODD, BASIC_ITEM_MARGIN_EVEN);
  StatusPutField(data, STATUS_FUNCTION_ON, BasicGet(context, BASIC_ITEM_FUNC_DUPLEX));
  return BASIC_VALUE_SIZE;
}

// ---- 18: shift margins ----

DWORD StatusSetMargin(DriverContext *context, DWORD, StatusData *data, ChangedIdBitmap *, DWORD) {
  // This identifier has no switch-off path: the on/off word is not read, and an accepted set turns
  // the margin function on even with both margins at 0.
  const DWORD direction = StatusField(data, 4);
  LONG x = 0, y = 0;
  // Direction and both margins are judged together before the first write, so a refusal changes
  // none of them.
  if (!BasicCanSet(context, BASIC_ITEM_SHIFT_DIR, direction) ||
      !TakeMargins(context, data, BASIC_ITEM_SHIFT_MARGIN_X, BASIC_ITEM_SHIFT_MARGIN_Y, &x, &y))
    return BASIC_REFUSED;
  BasicPut(context, BASIC_ITEM_SHIFT_DIR, direction);
  BasicPut(context, BASIC_ITEM_SHIFT_MARGIN_X, (DWORD)x);
  BasicPut(context, BASIC_ITEM_SHIFT_MARGIN_Y, (DWORD)y);
  BasicPut(context, BASIC_ITEM_FUNC_MARGIN, 1);
  return BASIC_ACCEPTED;
}

LONG StatusGetMargin(DriverContext *context, DWORD, StatusData *data, DWORD) {
  if (!data) return BASIC_VALUE_SIZE;
  StatusPutField(data, 4, BasicGet(context, BASIC_ITEM_SHIFT_DIR));
  // The margins come back as 0 while the margin function is off, but the direction above is
  // reported regardless.
  PutMargins(context, data, BASIC_ITEM_SHIFT_MARGIN_X, BASIC_ITEM_SHIFT_MARGIN_Y);
  return BASIC_VALUE_SIZE;
}

// ---- 19: sort ----

DWORD StatusSetSort(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *, DWORD) {
  if (!StatusVersionAllowsSet(id, data)) return BASIC_REFUSED;
  if (StatusFunctionSwitchedOff(context, id, data)) return BASIC_ACCEPTED;
  const DWORD type = StatusField(data, 4), sheet = StatusField(data, 8), cycle = StatusField(data, 12);
  if (!BasicCanSet(context, BASIC_ITEM_SORT_TYPE, type)) return BASIC_REFUSED;
  // Sheet and cycle count only when the caller's version has them and the model offers separation
  // sheets. Otherwise they are neither tested nor stored, and a sort request is not refused
  // because of them.
  const bool sheets = BasicWorkVersion(id, data->version) >= 2 && SeparationSheetsOffered(context);
  // The cycle is tested only with sheet value 1; with any other value the number at +12 is
  // ignored.
  if (sheets && (!BasicCanSet(context, BASIC_ITEM_SEPARATION_SHEET, sheet) ||
                 (sheet == 1 && !BasicCanSet(context, BASIC_ITEM_SEPARATION_CYCLE, cycle))))
    return BASIC_REFUSED;
  BasicPut(context, BASIC_ITEM_SORT_TYPE, type);
  if (sheets) {
    BasicPut(context, BASIC_ITEM_SEPARATION_SHEET, sheet);
    // Other sheet values leave the earlier cycle in its item.
    if (sheet == 1) BasicPut(context, BASIC_ITEM_SEPARATION_CYCLE, cycle);
  }
  BasicPut(context, BASIC_ITEM_FUNC_SORT, BasicOnValue(data));
  return BASIC_ACCEPTED;
}

DWORD StatusCheckSort(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *, DWORD) {
  if (AskedOff(data)) return BASIC_ACCEPTED;
  if (!FunctionStaysOn(context, BASIC_ITEM_FUNC_SORT, data)) return BASIC_REFUSED;
  // The sheet is compared only when the set would have stored it, so a model without separation
  // sheets does not fail here.
  if (BasicWorkVersion(id, data->version) >= 2 && SeparationSheetsOffered(context) &&
      BasicGet(context, BASIC_ITEM_SEPARATION_SHEET) != StatusField(data, 8))
    return BASIC_REFUSED;
  return BASIC_ACCEPTED;
}

LONG StatusGetSort(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion) {
  const LONG size = StatusVersionGetSize(id, callerVersion, BASIC_VALUE_SIZE);
  if (size < 0 || !data) return size;
  StatusPutField(data, 4, BasicGet(context, BASIC_ITEM_SORT_TYPE));
  // A version 1 caller gets nothing written at +8 and +12, since its structure does not know these
  // words.
  if (BasicWorkVersion(id, callerVersion) >= 2) {
    const bool sheets = SeparationSheetsOffered(context);
    // On a model without separation sheets the caller reads 0 rather than a value left in the
    // items.
    StatusPutField(data, 8, sheets ? BasicGet(context, BASIC_ITEM_SEPARATION_SHEET) : 0);
    StatusPutField(data, 12, sheets ? BasicGet(context, BASIC_ITEM_SEPARATION_CYCLE) : 0);
  }
  StatusPutField(data, STATUS_FUNCTION_ON, BasicGet(context, BASIC_ITEM_FUNC_SORT));
  return size;
}

// ---- 20 and 21: staple and punch ----

DWORD StatusSetFinisher(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *, DWORD) {
  const FinisherRow *row = FindFinisher(id);
  if (!row) return BASIC_REFUSED;
  if (StatusFunctionSwitchedOff(context, id, data)) return BASIC_ACCEPTED;
  const DWORD type = StatusField(data, 4);
  // The type must pass the plain test and then the trial with its own governing item on, since a
  // type may be judged differently while stapling or punching is off. Both items are written only
  // after that.
  if (!BasicCanSet(context, row->type, type) ||
      StatusTryWithGoverningOn(context, id, row->governing, row->type, type) != 1)
    return BASIC_REFUSED;
  BasicPut(context, row->type, type);
  BasicPut(context, row->governing, BasicOnValue(data));
  return BASIC_ACCEPTED;
}

LONG StatusGetFinisher(DriverContext *context, DWORD id, StatusData *data, DWORD) {
  const FinisherRow *row = FindFinisher(id);
  if (!row) return -1;
  if (!data) return BASIC_VALUE_SIZE;
  // The type is returned whether or not the function is on, so callers must read the on/off word
  // to know if it applies.
  StatusPutField(data, 4, BasicGet(context, row->type));
  StatusPutField(data, STATUS_FUNCTION_ON, BasicGet(context, row->governing));
  return BASIC_VALUE_SIZE;
}
