// Status identifier handlers: group Basic (identifiers 1-9, 11-15, 18-25 and 27-35). This file
// holds the group's table, the routines its handlers share, the plain and action values, the
// resolution and the colour planes; the paper and settings-file identifiers and the functions
// have files of their own.
#include "exclude/api/status_ids_basic.h"

#include <algorithm>
#include <iterator>

#include "core/catalogue/item_lookup.h"
#include "core/catalogue/lookup_tables.h"
#include "core/context/switches.h"
#include "core/items/item_predicates.h"
#include "core/items/item_values.h"
#include "core/items/units.h"
#include "core/system/companions.h"
#include "exclude/api/api_devmode.h"
#include "exclude/api/api_handles.h"
#include "exclude/api/api_shared.h"
#include "exclude/api/caps_getters.h"
#include "exclude/api/status_handlers.h"
#include "exclude/api/status_patterns.h"
#include "core/devmode/paper_geometry.h"
#include "rules/item_validate.h"
#include "storage/admin_lock_store.h"

namespace {

// Serves set, check and get requests for status identifiers by tying each identifier to driver
// items held in the DriverContext. kRows binds an identifier to its three handlers, and kPlainRows
// tells the plain and action handlers which item stands behind it. A setter tests the caller's
// words with BasicCanSet before it stores anything, the check compares the request with what the
// items hold afterwards, and a getter called without data returns only the size. The Basic
// routines are also used by the function handlers; they keep no state of their own, so what one
// handler leaves in the items is what the next one sees.
constexpr DWORD kLockLevel = 2;  // the feature level of the administrator locks

// A plain value identifier: its item, the dmFields bit a set marks, and for the job actions
// whether the action word is saved (and whether the job-binder companion must be installed).
struct PlainRow {
  DWORD id;
  WORD item;
  // Handed on to StatusPlainSet; 0 marks an item without a public dmFields bit, such as the media
  // type.
  DWORD fields;
  bool action;
  // Read by StatusSetAction before the value itself is judged; only identifier 29 asks for it.
  bool needsBinder;
};

// An identifier that kRows sends to the plain or action handlers needs a row here as well. Without
// one its set and check refuse and its get returns -1.
static constexpr PlainRow kPlainRows[] = {
    {2, 13, DM_DEFAULTSOURCE, false, false},  // dmDefaultSource
    {3, 54, 0, false, false},                 // zdmMediaType
    {4, 53, 0, false, false},                 // zdmOutputTrayID
    {5, 15, DM_COLOR, false, false},          // dmColor
    {6, 7, DM_ORIENTATION, false, false},     // dmOrientation
    {9, 12, DM_COPIES, false, false},         // dmCopies
    {22, 183, 0, false, false},               // zdmExtOutputDirection
    {23, 184, 0, false, false},               // zdmExtOutputOrderly
    {24, 187, 0, false, false},               // zdmExtOutputWhitePaper
    {25, 201, 0, false, false},               // zdmEmulation
    {27, 173, 0, false, false},               // zdmExtPrintArea
    {29, 215, 0, true, true},                 // zdmActionMarge
    {30, 212, 0, true, false},                // zdmActionProof
    {31, 211, 0, true, false},                // zdmActionSecurity
    {32, 213, 0, true, false},                // zdmActionStored
    {33, 217, 0, true, false},                // zdmActionOverlay
};

// Scans the table from the start and returns a pointer into static data, so there is nothing to
// free. Null means the identifier is not a plain one, and callers must test for it.
const PlainRow *FindPlain(DWORD id) {
  for (const PlainRow &row : kPlainRows)
    if (row.id == id) return &row;
  return nullptr;
}

// The four plane switches of identifier 35 at +4, +8, +12 and +16.
static constexpr WORD kPlaneItems[] = {144, 145, 146, 147};

// Forms of the resolution item (AdminLockGetResolutionKind).
constexpr LONG kResolutionList = 0;
// In this form the caller's word is stored as it comes, while in the list form it is a code that
// the resolution table turns into dots per inch.
constexpr LONG kResolutionNumber = 1;

// Rows must stay in ascending order without duplicates, or the build stops at the assertion below.
// Identifiers 10, 16, 17 and 26 have no row. A new plain identifier goes both here and in
// kPlainRows.
static constexpr StatusHandlerRow kRows[] = {
    {1, StatusSetSettingsFile, StatusCheckSettingsFile, StatusGetSettingsFile},
    {2, StatusSetPlain, StatusCheckPlain, StatusGetPlain},
    {3, StatusSetPlain, StatusCheckPlain, StatusGetPlain},
    {4, StatusSetPlain, StatusCheckPlain, StatusGetPlain},
    {5, StatusSetPlain, StatusCheckPlain, StatusGetPlain},
    {6, StatusSetPlain, StatusCheckPlain, StatusGetPlain},
    {7, StatusSetPaperSize, StatusCheckPaperSize, StatusGetPaperSize},
    {8, StatusSetOutPaperSize, StatusCheckOutPaperSize, StatusGetOutPaperSize},
    {9, StatusSetPlain, StatusCheckPlain, StatusGetPlain},
    {11, StatusSetScale, StatusCheckScale, StatusGetScale},
    {12, StatusSetCover, StatusCheckTypeTray, StatusGetTypeTray},
    {13, StatusSetMark, StatusCheckTypeTray, StatusGetTypeTray},
    {14, StatusSetNup, StatusCheckNup, StatusGetNup},
    {15, StatusSetDuplex, StatusCheckGoverningOn, StatusGetDuplex},
    {18, StatusSetMargin, StatusCheckGoverningOn, StatusGetMargin},
    {19, StatusSetSort, StatusCheckSort, StatusGetSort},
    {20, StatusSetFinisher, StatusCheckGoverningOn, StatusGetFinisher},
    {21, StatusSetFinisher, StatusCheckGoverningOn, StatusGetFinisher},
    {22, StatusSetPlain, StatusCheckPlain, StatusGetPlain},
    {23, StatusSetPlain, StatusCheckPlain, StatusGetPlain},
    {24, StatusSetPlain, StatusCheckPlain, StatusGetPlain},
    {25, StatusSetPlain, StatusCheckPlain, StatusGetPlain},
    {27, StatusSetPlain, StatusCheckPlain, StatusGetPlain},
    {28, StatusSetRotation, StatusCheckRotation, StatusGetRotation},
    {29, StatusSetAction, StatusCheckAction, StatusGetPlain},
    {30, StatusSetAction, StatusCheckAction, StatusGetPlain},
    {31, StatusSetAction, StatusCheckAction, StatusGetPlain},
    {32, StatusSetAction, StatusCheckAction, StatusGetPlain},
    {33, StatusSetAction, StatusCheckAction, StatusGetPlain},
    {34, StatusSetResolution, StatusCheckAccept, StatusGetResolution},
    {35, StatusSetPlanes, StatusCheckPlanes, StatusGetPlanes},
};

// Runs at compile time and compares each row with the one before it. Because the test is >=, a
// repeated identifier fails as well: 9 followed by 11 passes, 9 followed by 9 does not.
constexpr bool RowsAscend() {
  for (size_t i = 1; i < std::size(kRows); i++)
    if (kRows[i - 1].id >= kRows[i].id) return false;
  return true;
}
static_assert(RowsAscend(), "the group's rows ascend by identifier, each once");

}  // namespace

// The table returned points at static rows, so it stays valid without a copy and must not be
// freed.
StatusHandlerTable StatusHandlersBasic(void) { return {kRows, std::size(kRows)}; }

// ---- Shared routines ----

DWORD BasicGet(DriverContext *context, WORD item) { return (DWORD)ItemGetValueById(context, item, nullptr); }

// Stores without any test of its own and reports nothing back, so a number from the caller has to
// pass BasicCanSet first.
void BasicPut(DriverContext *context, WORD item, DWORD value) { ItemSetValueById(context, item, value); }

// Judges in two stages: first whether the number fits the item's storage, then whether the item's
// own rules take it. It writes nothing, which lets a setter test several words before it stores
// the first.
BOOL BasicCanSet(DriverContext *context, WORD item, DWORD value) {
  const ItemRow *row = ItemFindById(context, item);
  if (!row) return FALSE;
  // A caller's number that the item cannot hold is refused rather than cut to a value it never
  // asked for.
  const LONG asSigned = (LONG)value;
  // Signed kinds read the word as a signed number, so 0xFFFFFFFF is -1 and fits an 8-bit signed
  // item, while an unsigned 8-bit item refuses it. A value of 300 fits neither.
  switch (ItemTypeGetKind(row->type)) {
    case ITEM_KIND_I8: if (asSigned < -128 || asSigned > 127) return FALSE; break;
    case ITEM_KIND_I16: if (asSigned < -32768 || asSigned > 32767) return FALSE; break;
    case ITEM_KIND_U8: if (value > 0xFF) return FALSE; break;
    case ITEM_KIND_U16: if (value > 0xFFFF) return FALSE; break;
    // A 32-bit item can hold every pattern the caller's word can have, so there is no range to
    // test.
    case ITEM_KIND_I32: case ITEM_KIND_U32: break;
    // Bit items take only 0 and 1; other kinds go on to ItemCanSet without a range test here.
    default:
      if (ItemTypeIsBit(row->type) && value > 1) return FALSE;
      break;
  }
  // Only an answer of exactly 1 is acceptance; other nonzero answers count as refusal.
  return ItemCanSet(item, value, context) == 1;
}

// An item without a row gives 0, which differs from the hidden answer that StatusSetCover looks
// for.
DWORD BasicNodeAnswer(DriverContext *context, WORD item, DWORD value) {
  const ItemRow *row = ItemFindById(context, item);
  return row ? ItemValidateByNode(row, item, value, context) : 0;
}

// The lock bits are consulted only when the build supports the lock level.
BOOL BasicAdminLocksApply(DriverContext *context) {
  return BasicLockLevel(context) && AdminLockIsAnyInfoBitSet(context);
}

BOOL BasicLockLevel(DriverContext *context) { return BuildLevelIsSupported(context, kLockLevel) != 0; }

// A null buffer serves to ask for the answer or the number of entries alone, as
// DuplexTypeAllowedByLock does before it allocates. Callers have to treat -1 as not available.
LONG BasicCaps(DriverContext *context, DWORD id, void *buffer) {
  CapsGetHandler handler = CapsGetterFor(id);
  return handler ? handler(context, id, buffer) : -1;
}

// The newest version is one less than the entry count of the size table. With 3 entries it is 2,
// so versions 0 and 1 work as 1, 2 stays 2 and 5 is cut to 2. With no entry or a single one the
// result is 1 for any version.
DWORD BasicWorkVersion(DWORD id, DWORD version) {
  DWORD count = 0;
  StatusVersionTable(id, &count);
  const DWORD newest = count > 1 ? count - 1 : 1;
  if (version == 0) return 1;
  return std::min(version, newest);
}

// Metric display units already are tenths of a millimetre and pass unchanged. Otherwise 850
// hundredths of an inch give (850 * 254 + 50) / 100 = 2159, and BasicTenthMmToDisplay turns 2159
// back into 850.
BOOL BasicDisplayToTenthMm(DriverContext *context, DWORD display, LONG *tenths) {
  // Hundredths of an inch to tenths of a millimetre, rounded to the nearest, so that the way
  // back (BasicTenthMmToDisplay) gives the caller's own number.
  const LONGLONG value = UnitIsMetric(context) ? (LONGLONG)display : ((LONGLONG)display * 254 + 50) / 100;
  // On failure the output is left untouched, so the caller must not use it after FALSE.
  if (value > 0x7FFFFFFF) return FALSE;
  *tenths = (LONG)value;
  return TRUE;
}

DWORD BasicTenthMmToDisplay(DriverContext *context, LONG tenths) {
  // A negative length would become a huge unsigned number in the cast below, so it reads as 0.
  if (tenths <= 0) return 0;
  if (UnitIsMetric(context)) return (DWORD)tenths;
  // Adding 127, half of 254, rounds to the nearest: 2159 gives 216027 / 254 = 850.
  return (DWORD)(((LONGLONG)tenths * 100 + 127) / 254);
}

// Any nonzero word counts as on, so 5 is stored as 1.
DWORD BasicOnValue(const StatusData *data) { return StatusField(data, STATUS_FUNCTION_ON) ? 1 : 0; }

// ---- Plain values and job actions ----

DWORD StatusSetPlain(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *, DWORD) {
  const PlainRow *row = FindPlain(id);
  // The range is tested before StatusPlainSet runs, so a number too large for the item is refused
  // before it is stored.
  if (!row || !BasicCanSet(context, row->item, StatusField(data, 4))) return BASIC_REFUSED;
  return StatusPlainSet(context, row->item, data, row->fields);
}

DWORD StatusCheckPlain(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *, DWORD) {
  const PlainRow *row = FindPlain(id);
  return row ? StatusPlainCheck(context, row->item, data) : BASIC_REFUSED;
}

LONG StatusGetPlain(DriverContext *context, DWORD id, StatusData *data, DWORD) {
  const PlainRow *row = FindPlain(id);
  if (!row) return -1;
  // The size query comes after the table lookup, so an unknown identifier gives -1 even without
  // data.
  if (!data) return BASIC_VALUE_SIZE;
  return StatusPlainGet(context, row->item, data);
}

DWORD StatusSetAction(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode) {
  const PlainRow *row = FindPlain(id);
  if (!row) return BASIC_REFUSED;
  // The companion is asked for before the plain path, so without it the item is not touched.
  if (row->needsBinder && !CompanionIsInstalled(COMPANION_JOB_BINDER, context)) return BASIC_REFUSED;
  return StatusSetPlain(context, id, data, bitmap, mode);
}

// The action word reaches the user settings file only once the value stood the check, so a
// refused set leaves the file as it was.
DWORD StatusCheckAction(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode) {
  if (StatusCheckPlain(context, id, data, bitmap, mode) != BASIC_ACCEPTED) return BASIC_REFUSED;
  // Cannot be null here: StatusCheckPlain accepts only an identifier that has a row.
  const PlainRow *plain = FindPlain(id);
  if (ItemRow *row = ItemFindById(context, plain->item)) DevSettingsSaveActionItem(context, row, nullptr);
  return BASIC_ACCEPTED;
}

// ---- Resolution ----

DWORD StatusSetResolution(DriverContext *context, DWORD, StatusData *data, ChangedIdBitmap *, DWORD) {
  const DWORD value = StatusField(data, 4);
  // The form of the item decides how the word is read, and StatusGetResolution switches on the
  // same answer so that both directions agree.
  switch (AdminLockGetResolutionKind(context)) {
    case kResolutionNumber:
      if (!BasicCanSet(context, BASIC_ITEM_DST_RESOLUTION_BOTH, value)) return BASIC_REFUSED;
      BasicPut(context, BASIC_ITEM_DST_RESOLUTION_BOTH, value);
      // The rules run after the new value is stored and before the devmode is synchronised, so the
      // synchronisation sees what they leave behind.
      ApiRunResolutionRules(context);
      DevmodeSyncResolutionFromDst(context->devmode, context);
      return BASIC_ACCEPTED;
    case kResolutionList: {
      const ResolutionEntry *entry = ResolutionFindEntry(value);
      // A code that is not in the table ends here with an error set and no item changed.
      if (!entry) {
        StatusSetLastError(context, BASIC_ERROR_MEMORY);
        return BASIC_REFUSED;
      }
      if (!BasicCanSet(context, BASIC_ITEM_DST_RESOLUTION_W, entry->xDpi)) return BASIC_REFUSED;
      // Only the width item is written; the getter uses that one number for both directions.
      BasicPut(context, BASIC_ITEM_DST_RESOLUTION_W, entry->xDpi);
      DevmodeSyncResolutionFromDst(context->devmode, context);
      return BASIC_ACCEPTED;
    }
    default:
      StatusSetLastError(context, BASIC_ERROR_MEMORY);
      return BASIC_REFUSED;
  }
}

LONG StatusGetResolution(DriverContext *context, DWORD, StatusData *data, DWORD) {
  if (!data) return BASIC_VALUE_SIZE;
  switch (AdminLockGetResolutionKind(context)) {
    case kResolutionNumber:
      StatusPutField(data, 4, BasicGet(context, BASIC_ITEM_DST_RESOLUTION_BOTH));
      return BASIC_VALUE_SIZE;
    case kResolutionList: {
      const LONG dpi = (LONG)BasicGet(context, BASIC_ITEM_DST_RESOLUTION_W);
      // The list form looks up a square resolution: a stored 600 is searched as 600 by 600. Code 0
      // means the table has no match, and the get fails with -1.
      const WORD code = ResolutionFindCode(dpi, dpi);
      if (!code) return -1;
      StatusPutField(data, 4, code);
      return BASIC_VALUE_SIZE;
    }
    default:
      StatusSetLastError(context, BASIC_ERROR_MEMORY);
      return -1;
  }
}

// ---- Colour planes ----

DWORD StatusSetPlanes(DriverContext *context, DWORD, StatusData *data, ChangedIdBitmap *, DWORD) {
  DWORD values[std::size(kPlaneItems)];
  bool any = false;
  for (size_t i = 0; i < std::size(kPlaneItems); i++) {
    values[i] = StatusField(data, 4 + 4 * i);
    any = any || values[i] != 0;
  }
  // A request with all four planes at 0 would leave no plane to print, so it is refused before any
  // item is judged.
  if (!any) return BASIC_REFUSED;
  // All four values are tested before the first is written, so a refusal at the last plane does
  // not leave the earlier ones changed.
  for (size_t i = 0; i < std::size(kPlaneItems); i++)
    if (!BasicCanSet(context, kPlaneItems[i], values[i])) return BASIC_REFUSED;
  for (size_t i = 0; i < std::size(kPlaneItems); i++) BasicPut(context, kPlaneItems[i], values[i]);
  return BASIC_ACCEPTED;
}

DWORD StatusCheckPlanes(DriverContext *context, DWORD, StatusData *data, ChangedIdBitmap *, DWORD) {
  // One plane that differs from the request, for instance because the set did not hold, is enough
  // to refuse.
  for (size_t i = 0; i < std::size(kPlaneItems); i++)
    if (BasicGet(context, kPlaneItems[i]) != StatusField(data, 4 + 4 * i)) return BASIC_REFUSED;
  return BASIC_ACCEPTED;
}

LONG StatusGetPlanes(DriverContext *context, DWORD, StatusData *data, DWORD) {
  if (!data) return BASIC_VALUE_SIZE;
  for (size_t i = 0; i < std::size(kPlaneItems); i++) StatusPutField(data, 4 + 4 * i, BasicGet(context, kPlaneItems[i]));
  return BASIC_VALUE_SIZE;
}
