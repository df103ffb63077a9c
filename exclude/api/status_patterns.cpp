// What the status identifier handlers share: the caller's fields and the changed-id bitmap, the
// per-version size tables, the plain and function patterns, the trial with a function on, the
// checked conversions and the texts.
#include "exclude/api/status_patterns.h"

#include <cstring>
#include <iterator>

#include "core/context/context.h"
#include "core/devmode/devmode_layout.h"
#include "core/devmode/public_fields.h"
#include "core/items/item_values.h"
#include "core/items/units.h"
#include "core/model/model_image.h"
#include "exclude/api/api_devmode.h"
#include "exclude/api/api_handles.h"
#include "exclude/api/caps_getters.h"
#include "exclude/api/devmode_snapshot.h"
#include "rules/device_caps.h"
#include "rules/item_validate.h"
#include "rules/rule_exec.h"

namespace {

// Building blocks that the identifier handlers call, resting on raw field access by byte offset.
// The version tables serve two gates: StatusVersionAllowsSet, which takes a newer caller's
// structure by its newest known row, and StatusVersionGetSize, which refuses it. The plain
// functions form a trio over one item: set judges and writes, check compares, get reads back.
// StatusTryWithGoverningOn changes the live settings to answer a question and has to restore them.
// Set and check functions answer 1 or kFail, while the trial answers 1 or 0.
constexpr DWORD kFail = (DWORD)-1;
constexpr DWORD kVersionWideBitmap = 6;
constexpr DWORD kVersionWideExtents = 16;
constexpr DWORD kVersionLastErrors = 9;
constexpr DWORD kErrorVersion = 6;
constexpr DWORD kIdDuplex = 15;
// Capabilities of the custom paper extents: the largest and the smallest, 16-bit pairs below
// the wide version, 32-bit pairs from it.
constexpr DWORD kCapsExtentLargest = 13;
constexpr DWORD kCapsExtentSmallest = 14;
constexpr DWORD kCapsExtentLargestWide = 124;
constexpr DWORD kCapsExtentSmallestWide = 125;
// Upper bound for walking the model's node chain in StatusRunItemRules.
constexpr DWORD kMaxNodeSteps = 0x10000;
constexpr ULONGLONG kLongMax = 0x7FFFFFFF;  // LONG is 32 bits on the target

// Size tables by structure version (row 0 is always {0, 0}).
constexpr StatusVersionRow kVersions7[] = {{0, 0}, {32, 1}, {32, 12}};
constexpr StatusVersionRow kVersions8[] = {{0, 0}, {32, 1}, {32, 10}, {32, 12}};
// A row is the structure's size and the API version it needs, and its index is the structure
// version: version 2 of identifier 10 has 408 bytes and needs API version 10. Rows may share a
// size and still differ in the API version.
constexpr StatusVersionRow kVersions10[] = {{0, 0}, {392, 1}, {408, 10}, {484, 14}};
constexpr StatusVersionRow kVersions11[] = {{0, 0}, {32, 1}, {32, 14}};
constexpr StatusVersionRow kVersions14[] = {{0, 0}, {32, 1}, {32, 10}};
constexpr StatusVersionRow kVersions16[] = {{0, 0}, {372, 1}, {412, 3}, {420, 10}};
constexpr StatusVersionRow kVersions19[] = {{0, 0}, {32, 1}, {32, 10}};
constexpr StatusVersionRow kVersions28[] = {{0, 0}, {32, 1}, {32, 12}, {32, 14}};
constexpr StatusVersionRow kVersions47[] = {{0, 0}, {104, 8}, {108, 10}};
// Version 1 has size 0, so a set with it is refused just like one with version 0.
constexpr StatusVersionRow kVersions56[] = {{0, 0}, {0, 0}, {824, 11}};
constexpr StatusVersionRow kVersions67[] = {{0, 0}, {36, 13}, {40, 15}};

// The count includes row 0, so the newest structure version is count - 1.
typedef struct StatusVersionTableRow {
  DWORD id;
  const StatusVersionRow *rows;
  DWORD count;
} StatusVersionTableRow;

template <size_t N>
constexpr StatusVersionTableRow Table(DWORD id, const StatusVersionRow (&rows)[N]) {
  // The count comes from the array's type, so adding a version row needs no change here.
  return {id, rows, (DWORD)N};
}

// {identifier, its rows}
constexpr StatusVersionTableRow kVersionTables[] = {
    Table(7, kVersions7),
    Table(8, kVersions8),
    Table(10, kVersions10),
    Table(11, kVersions11),
    Table(14, kVersions14),
    Table(16, kVersions16),
    Table(19, kVersions19),
    Table(28, kVersions28),
    Table(47, kVersions47),
    Table(56, kVersions56),
    Table(67, kVersions67),
};

// The row a caller's version selects: a version past the table is a newer caller's structure,
// which begins with the newest layout known here.
const StatusVersionRow *RowOfVersion(DWORD id, DWORD version) {
  // Identifier 16 has four rows, so version 7 selects row 3 with 420 bytes. Null means that the
  // identifier has no table.
  DWORD count = 0;
  const StatusVersionRow *rows = StatusVersionTable(id, &count);
  if (!rows) return nullptr;
  return &rows[version < count ? version : count - 1];
}

BOOL BitmapBitOf(DWORD id, DWORD *byte, BYTE *bit) {
  // Identifiers start at 1 and fill a byte from its highest bit: 1 is byte 0, bit 0x80, and 16 is
  // byte 1, bit 0x01. Identifier 0 has no bit.
  if (id == 0) return FALSE;
  DWORD index = (id - 1) >> 3;
  // Keeps the access inside the bitmap: 32 bytes reach up to identifier 256, 64 bytes up to 512.
  if (index >= StatusBitmapSize()) return FALSE;
  *byte = index;
  *bit = (BYTE)(0x80 >> ((id - 1) & 7));
  return TRUE;
}

// The two sides of an extent capability as signed numbers.
BOOL ExtentOf(DriverContext *context, DWORD capability, BOOL wide, LONG *width, LONG *length) {
  // `wide` must match the capability, because the getter writes into a buffer whose layout depends
  // on it. The outputs are set only when TRUE is returned.
  CapsGetHandler getter = CapsGetterFor(capability);
  if (!getter) return FALSE;
  if (wide) {
    LONG pair[2] = {0, 0};
    if (getter(context, capability, pair) == -1) return FALSE;
    *width = pair[0];
    *length = pair[1];
  } else {
    CapsExtent extent = {0, 0};
    if (getter(context, capability, &extent) == -1) return FALSE;
    *width = extent.width;
    *length = extent.length;
  }
  return TRUE;
}

// 1/1200 inch of a display value in 64 bits (no saturation), to tell what leaves 32 bits.
ULONGLONG ExactDots(DWORD display, BOOL metric) {
  // Metric values are tenths of a millimetre, so 254 gives 1200; the others are hundredths of an
  // inch, so 100 gives 1200. The cast comes before the multiplication, which would otherwise wrap
  // in 32 bits.
  return metric ? (ULONGLONG)display * UNIT_STORED_DPI / 254 : (ULONGLONG)display * (UNIT_STORED_DPI / 100);
}

}  // namespace

DWORD StatusField(const StatusData *data, size_t offset) {
  // Copied bytewise, so the offset needs no alignment. There is no bounds check: the caller must
  // know that the structure reaches four bytes past the offset.
  DWORD value;
  memcpy(&value, (const BYTE *)data + offset, sizeof value);
  return value;
}

void StatusPutField(StatusData *data, size_t offset, DWORD value) {
  memcpy((BYTE *)data + offset, &value, sizeof value);
}

void StatusSetLastError(DriverContext *context, DWORD code) {
  ApiBlock *block = ApiGetBlockOfContext(context);
  // The handle keeps a last error from version 9 on, as the export's own setter does.
  if (block && ApiGetVersion() >= kVersionLastErrors) block->lastError = code;
}

DWORD StatusBitmapSize(void) { return ApiGetVersion() < kVersionWideBitmap ? 32 : 64; }

// A null bitmap or an identifier outside it is ignored, so callers need not test for either.
void StatusBitmapSet(ChangedIdBitmap *bitmap, DWORD id) {
  DWORD byte;
  BYTE bit;
  if (bitmap && BitmapBitOf(id, &byte, &bit)) bitmap->bits[byte] |= bit;
}

BOOL StatusBitmapTest(const ChangedIdBitmap *bitmap, DWORD id) {
  DWORD byte;
  BYTE bit;
  return bitmap && BitmapBitOf(id, &byte, &bit) && (bitmap->bits[byte] & bit) ? TRUE : FALSE;
}

// Null with a count of 0 says that the identifier has no versions; both gates then let it through
// without a version test.
const StatusVersionRow *StatusVersionTable(DWORD id, DWORD *count) {
  for (const StatusVersionTableRow &t : kVersionTables)
    if (t.id == id) {
      if (count) *count = t.count;
      return t.rows;
    }
  if (count) *count = 0;
  return nullptr;
}

// The version is the structure's first field. For identifier 7, version 2 is accepted from API
// version 12 on, and so is version 5, which falls back to the same row.
BOOL StatusVersionAllowsSet(DWORD id, const StatusData *data) {
  if (!data) return FALSE;
  const StatusVersionRow *row = RowOfVersion(id, StatusField(data, 0));
  if (!row) return TRUE;
  // Row 0 (and a version without a structure) describes nothing a set could read.
  return row->size != 0 && row->apiVersion <= ApiGetVersion();
}

// There is no fallback to the newest row here: for identifier 7, version 3 gives -1 although a set
// would take it. An identifier without a table gets plainSize whatever the version.
LONG StatusVersionGetSize(DWORD id, DWORD version, LONG plainSize) {
  DWORD count = 0;
  const StatusVersionRow *rows = StatusVersionTable(id, &count);
  if (!rows) return plainSize;
  if (version >= count || rows[version].apiVersion > ApiGetVersion()) return -1;
  return (LONG)rows[version].size;
}

// Only an answer of 1 from ItemCanSet lets the value through, and nothing is written otherwise.
DWORD StatusPlainSet(DriverContext *context, WORD item, const StatusData *data, DWORD fields) {
  DWORD value = StatusField(data, 4);
  if (ItemCanSet(item, value, context) != 1) return kFail;
  ItemSetValueById(context, item, value);
  if (fields) {
    // A bit in dmFields marks a public DEVMODE member as initialised. The bits are added, so those
    // already set stay.
    if (DEVMODEW *dm = (DEVMODEW *)CtxGetDevmode(context)) dm->dmFields |= fields;
  }
  return 1;
}

// Compares with what the item holds now, so a value that was changed after the set makes the check
// fail.
DWORD StatusPlainCheck(DriverContext *context, WORD item, const StatusData *data) {
  return (DWORD)ItemGetValueById(context, item, nullptr) == StatusField(data, 4) ? 1 : kFail;
}

LONG StatusPlainGet(DriverContext *context, WORD item, StatusData *data) {
  if (data) StatusPutField(data, 4, (DWORD)ItemGetValueById(context, item, nullptr));
  return STATUS_VALUE_FORM_SIZE;
}

// TRUE means that the request is finished: the function was asked to be off and now is. FALSE
// tells the handler to carry on, either because the field is not 0 or because the identifier has
// no governing item.
BOOL StatusFunctionSwitchedOff(DriverContext *context, DWORD id, const StatusData *data) {
  DWORD governing = StatusGetGoverningItem(id, nullptr);
  if (!governing || StatusField(data, STATUS_FUNCTION_ON) != 0) return FALSE;
  ItemSetValueById(context, (WORD)governing, 0);
  // Duplex is also kept in a public field, which has to follow the item.
  if (id == kIdDuplex) DevmodeSyncDuplexField(CtxGetDevmode(context), context);
  return TRUE;
}

DWORD StatusCheckAccept(DriverContext *, DWORD, StatusData *, ChangedIdBitmap *, DWORD) { return 1; }

// An identifier without a governing item fails. A request for off passes whatever the item holds;
// a request for on needs a non-zero item.
DWORD StatusCheckGoverningOn(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *, DWORD) {
  DWORD governing = StatusGetGoverningItem(id, nullptr);
  if (!governing) return kFail;
  if (StatusField(data, STATUS_FUNCTION_ON) == 0) return 1;
  return ItemGetValueById(context, (WORD)governing, nullptr) != 0 ? 1 : kFail;
}

// 0 means equal or no version given, 1 an older caller and 2 a newer one: caller version 1 against
// record version 3 gives 1.
DWORD StatusCompareGetVersion(DWORD, DWORD recordVersion, DWORD callerVersion) {
  if (callerVersion == 0 || callerVersion == recordVersion) return 0;
  return callerVersion < recordVersion ? 1 : 2;
}

// The limits come from the capabilities, 16-bit or 32-bit depending on the API version, and both
// ends are included. A zero side is refused up front, and a limit that cannot be read refuses the
// size.
BOOL StatusPaperSizeInRange(DriverContext *context, LONG width, LONG length) {
  if (width == 0 || length == 0) return FALSE;
  BOOL wide = ApiGetVersion() >= kVersionWideExtents;
  LONG maxWidth, maxLength, minWidth, minLength;
  if (!ExtentOf(context, wide ? kCapsExtentLargestWide : kCapsExtentLargest, wide, &maxWidth, &maxLength) ||
      !ExtentOf(context, wide ? kCapsExtentSmallestWide : kCapsExtentSmallest, wide, &minWidth, &minLength))
    return FALSE;
  return width >= minWidth && width <= maxWidth && length >= minLength && length <= maxLength;
}

// An item may have several nodes, so the walk goes on after a match and runs their actions in
// chain order.
void StatusRunItemRules(DriverContext *context, WORD item) {
  const CompiledModel *model = context ? context->model : nullptr;
  if (!model || !item) return;
  // The model's links were checked when it was loaded (every walk ends); the step bound only
  // keeps a damaged image from holding the call.
  DWORD steps = 0;
  for (const UiNode *node = ModelNodeAt(model, model->header.firstNode); node && steps < kMaxNodeSteps;
       node = ModelNodeAt(model, node->next), steps++)
    if (node->itemId == item) RuleRunActions(node, context);
}

// Answers whether the type value could be set if the function were on. With the function already
// on it answers 1 at once, without judging the value.
DWORD StatusTryWithGoverningOn(DriverContext *context, DWORD id, WORD governingItem, WORD typeItem, DWORD typeValue) {
  if (ItemGetValueById(context, governingItem, nullptr) != 0) return 1;
  BYTE *copy = DevmodeSnapshotTake(context);
  if (!copy) {
    StatusSetLastError(context, API_ERROR_INTERNAL);
    return 0;
  }
  BYTE *devmode = CtxGetDevmode(context);
  // The order matters: the function and its type are written first, then the rules and the merge
  // react to them, and the result is read last.
  ItemSetValueById(context, governingItem, 1);
  ItemSetValueById(context, typeItem, typeValue);
  if (id == kIdDuplex) DevmodeSyncDuplexField(devmode, context);
  StatusRunItemRules(context, governingItem);
  DevmodeSyncDuplexField(devmode, context);
  ApiRemergeDevmode(context, nullptr);
  DWORD result =
      ItemGetValueById(context, governingItem, nullptr) != 0 && ItemCanSet(typeItem, typeValue, context) == 1 ? 1 : 0;
  // Comes after the result, which has to be read from the trial settings.
  DevmodeSnapshotRestore(context, copy, TRUE);
  return result;
}

BOOL StatusDisplayToDevice(DriverContext *context, DWORD display, LONG *device) {
  // Tested before the conversion, as its result could not show the overflow. In inches,
  // 178,956,970 gives 2,147,483,640 and fits; one more does not.
  if (ExactDots(display, UnitIsMetric(context)) > kLongMax) return FALSE;
  *device = UnitDisplayToDevice(context, 0, (LONG)display);
  return TRUE;
}

LONG StatusDeviceToDisplay(DriverContext *context, LONG device) { return UnitDeviceToDisplay(context, 0, device); }

// Margins are metric whatever unit the context displays, so 254 gives 1200 device units.
BOOL StatusMarginToDevice(DWORD tenthsMm, LONG *device) {
  if (ExactDots(tenthsMm, TRUE) > kLongMax) return FALSE;
  *device = (LONG)UnitDisplayToDpi(UNIT_MODE_METRIC, tenthsMm, UNIT_STORED_DPI);
  return TRUE;
}

DWORD StatusMarginToDisplay(LONG device) {
  // Caught before the cast, which would turn a negative margin into a huge one.
  return device <= 0 ? 0 : UnitDpiToDisplay(UNIT_MODE_METRIC, (DWORD)device, UNIT_STORED_DPI);
}

BOOL StatusTextTake(const StatusData *data, size_t offset, size_t field, LPSTR out, size_t outSize) {
  if (!data || !out || outSize == 0 || field == 0) return FALSE;
  const BYTE *text = (const BYTE *)data + offset;
  // The search stays within the field, so a text without a terminator there is refused instead of
  // being read on into the next field. A 33-byte field holds at most 32 bytes of text.
  const void *end = memchr(text, 0, field);
  if (!end) return FALSE;
  size_t length = (size_t)((const BYTE *)end - text);
  // A text too long for the buffer is refused rather than cut, and `out` stays unchanged.
  if (length + 1 > outSize) return FALSE;
  memcpy(out, text, length + 1);
  return TRUE;
}

void StatusTextPut(StatusData *data, size_t offset, size_t field, LPCSTR text) {
  if (!data || field == 0) return;
  BYTE *out = (BYTE *)data + offset;
  size_t n = 0;
  if (text) {
    // Whole characters only: a double-byte character that would not fit with the terminator
    // is left out.
    while (text[n]) {
      // A lead byte directly before the terminator counts as one byte; a step of 2 would jump over
      // the end of the text.
      size_t step = IsDBCSLeadByte((BYTE)text[n]) && text[n + 1] ? 2 : 1;
      // One byte stays free for the terminator. In a 33-byte field, a double-byte character after
      // 31 bytes would need 33 and is dropped, leaving 31.
      if (n + step > field - 1) break;
      n += step;
    }
    memcpy(out, text, n);
  }
  // Reached for a null text too, which gives an empty field. Bytes behind the terminator keep
  // their old content.
  out[n] = 0;
}
