// Resource libraries of a context, the strings of the user interface and their decorations.
#include "ui64/ui/resources.h"

#include <algorithm>
#include <array>
#include <iterator>

#include <wchar16.h>

#include "core/catalogue/item_lookup.h"
#include "core/context/context.h"
#include "core/context/driver_paths.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/locale_codes.h"
#include "core/items/notify_records.h"
#include "core/items/strconv.h"
#include "core/items/units.h"
#include "core/devmode/free_size_slots.h"
#include "core/model/model_nodes.h"
#include "storage/free_size_ranges.h"

namespace {

constexpr WORD kItemLanguageId = 169;  // zdmLanguageID

enum DecorationKind : INT {
  DECORATE_ITEM_TEXT = 1,  // ":" and the text of the item
  DECORATE_FREE_SIZE = 2,  // a free-size slot (1-10) or a size pair (11, 12)
  DECORATE_UNIT_NAME = 3,  // the name of the current display unit
  DECORATE_FEATURE = 4,    // offered to the feature handlers
  DECORATE_RANGE = 5,      // the allowed range of a free size
  DECORATE_NONE = 6,       // the custom media names, switched off in this build
};

// One row per string id: {string id; item or slot; kind}, ended by a zero string id. The first
// row of an id applies.
struct TextDecoration {
  INT stringId;
  INT itemOrSlot;
  INT kind;
};

static constexpr TextDecoration kTextDecorations[] = {
    {    29,  1453, DECORATE_ITEM_TEXT},  // 0
    {    30,  1454, DECORATE_ITEM_TEXT},
    {    31,  1455, DECORATE_ITEM_TEXT},
    {    32,  1456, DECORATE_ITEM_TEXT},
    {    33,  1457, DECORATE_ITEM_TEXT},
    {    34,  1458, DECORATE_ITEM_TEXT},  // 5
    {    35,  1459, DECORATE_ITEM_TEXT},
    {    36,  1460, DECORATE_ITEM_TEXT},
    {    37,  1461, DECORATE_ITEM_TEXT},
    {   813,  1453, DECORATE_ITEM_TEXT},
    {   814,  1454, DECORATE_ITEM_TEXT},  // 10
    {   815,  1455, DECORATE_ITEM_TEXT},
    {   816,  1456, DECORATE_ITEM_TEXT},
    {   817,  1457, DECORATE_ITEM_TEXT},
    {   818,  1458, DECORATE_ITEM_TEXT},
    {   819,  1459, DECORATE_ITEM_TEXT},  // 15
    {   820,  1460, DECORATE_ITEM_TEXT},
    {   821,  1461, DECORATE_ITEM_TEXT},
    { 50017,  1453, DECORATE_ITEM_TEXT},
    { 50018,  1454, DECORATE_ITEM_TEXT},
    { 50019,  1455, DECORATE_ITEM_TEXT},  // 20
    { 50020,  1456, DECORATE_ITEM_TEXT},
    { 50021,  1457, DECORATE_ITEM_TEXT},
    { 50022,  1458, DECORATE_ITEM_TEXT},
    { 50023,  1459, DECORATE_ITEM_TEXT},
    { 50024,  1460, DECORATE_ITEM_TEXT},  // 25
    { 50025,  1461, DECORATE_ITEM_TEXT},
    {   109,     1, DECORATE_FREE_SIZE},
    {   110,     2, DECORATE_FREE_SIZE},
    {   111,     3, DECORATE_FREE_SIZE},
    {   112,     4, DECORATE_FREE_SIZE},  // 30
    {   113,     5, DECORATE_FREE_SIZE},
    {   114,     6, DECORATE_FREE_SIZE},
    {   115,     7, DECORATE_FREE_SIZE},
    {   116,     8, DECORATE_FREE_SIZE},
    {   117,     9, DECORATE_FREE_SIZE},  // 35
    {   118,    10, DECORATE_FREE_SIZE},
    {   752,    11, DECORATE_FREE_SIZE},
    { 13379,    11, DECORATE_FREE_SIZE},
    {   753,    12, DECORATE_FREE_SIZE},
    { 13383,    12, DECORATE_FREE_SIZE},  // 40
    {   153,     0, DECORATE_UNIT_NAME},
    {   154,     0, DECORATE_UNIT_NAME},
    {   565,     0, DECORATE_FEATURE},
    {   566,     0, DECORATE_FEATURE},
    {   567,     0, DECORATE_FEATURE},  // 45
    {   568,     0, DECORATE_FEATURE},
    {   569,     0, DECORATE_FEATURE},
    {   570,     0, DECORATE_FEATURE},
    {   571,     0, DECORATE_FEATURE},
    {   572,     0, DECORATE_FEATURE},  // 50
    {   573,     0, DECORATE_FEATURE},
    {   574,     0, DECORATE_FEATURE},
    {   575,     0, DECORATE_FEATURE},
    {   576,     0, DECORATE_FEATURE},
    {   577,     0, DECORATE_FEATURE},  // 55
    {   578,     0, DECORATE_FEATURE},
    {   579,     0, DECORATE_FEATURE},
    {   580,     0, DECORATE_FEATURE},
    { 13273,     0, DECORATE_RANGE},
    { 13274,     0, DECORATE_RANGE},  // 60
    { 13275,     0, DECORATE_RANGE},
    { 13276,     0, DECORATE_RANGE},
    { 13708,  1512, DECORATE_NONE},
    { 13709,  1513, DECORATE_NONE},
    { 13710,  1514, DECORATE_NONE},  // 65
    { 13711,  1515, DECORATE_NONE},
    { 13712,  1516, DECORATE_NONE},
    { 13713,  1517, DECORATE_NONE},
    { 13714,  1518, DECORATE_NONE},
    { 13715,  1519, DECORATE_NONE},  // 70
    { 13716,  1520, DECORATE_NONE},
    { 13717,  1521, DECORATE_NONE},
    { 13718,  1522, DECORATE_NONE},
    { 13719,  1523, DECORATE_NONE},
    { 13720,  1524, DECORATE_NONE},  // 75
    { 13721,  1525, DECORATE_NONE},
    { 13722,  1526, DECORATE_NONE},
    { 13723,  1527, DECORATE_NONE},
    {     0,     0, 0},
};
static_assert(std::size(kTextDecorations) == 80, "79 rows and the end row");

// Slots of the size pairs of decoration kind 2.
constexpr INT kSlotPaperSize = 11;
constexpr INT kSlotPrintSize = 12;

// Items of the size pairs, the free-size dialogs' trays and orientations, and the input type.
constexpr WORD kItemPaperFreeSizeWidth = 340;
constexpr WORD kItemPaperFreeSizeLength = 341;
constexpr WORD kItemPaperFreeSizeTray = 342;
constexpr WORD kItemPaperFreeSizeOrient = 343;
constexpr WORD kItemPrintFreeSizeWidth = 344;
constexpr WORD kItemPrintFreeSizeLength = 345;
constexpr WORD kItemPrintFreeSizeTray = 346;
constexpr WORD kItemPrintFreeSizeOrient = 347;
constexpr WORD kItemFreeSizeTray = 918;
constexpr WORD kItemFreeSizeOrient = 919;
constexpr WORD kItemInputFreeSizeType = 1019;

// Unit names and the range texts that ask for the length (the others ask for the width).
constexpr INT kStringMillimetre = 153;
constexpr INT kStringInch = 154;
constexpr INT kUnitNameChars = 16;
constexpr INT kStringLengthRangeFirst = 13273;
constexpr INT kStringLengthRangeLast = 13274;

// The rows ordered by string id, and by position within an id: the first entry of an id is the
// row that applies. Every string the pages show asks for its decoration.
struct DecorationKey {
  INT stringId;
  INT row;
};
constexpr size_t kDecorationRows = std::size(kTextDecorations) - 1;
constexpr bool OnlyTheEndRowIsZero() {
  for (size_t i = 0; i < kDecorationRows; i++)
    if (kTextDecorations[i].stringId == 0) return false;
  return kTextDecorations[kDecorationRows].stringId == 0;
}
static_assert(OnlyTheEndRowIsZero(), "the zero string id ends the table");
constexpr bool KeyBefore(const DecorationKey &a, const DecorationKey &b) {
  return a.stringId < b.stringId || (a.stringId == b.stringId && a.row < b.row);
}
constexpr std::array<DecorationKey, kDecorationRows> kDecorationsById = [] {
  std::array<DecorationKey, kDecorationRows> keys{};
  for (size_t i = 0; i < kDecorationRows; i++) keys[i] = {kTextDecorations[i].stringId, (INT)i};
  std::sort(keys.begin(), keys.end(), KeyBefore);
  return keys;
}();

const TextDecoration *DecorationOf(INT stringId) {
  const DecorationKey *at = std::lower_bound(kDecorationsById.begin(), kDecorationsById.end(),
                                             DecorationKey{stringId, 0}, KeyBefore);
  return at != kDecorationsById.end() && at->stringId == stringId ? &kTextDecorations[at->row] : nullptr;
}

// Appends `more` to the text in `buffer`, cut to `capacity`.
void TextAppend(LPWSTR buffer, INT capacity, LPCWSTR more) {
  size_t used = WcsLen(buffer);
  for (; *more && used + 1 < (size_t)capacity; more++) buffer[used++] = *more;
  buffer[used] = 0;
}

// Copies `text` into `buffer`, cut to `capacity`.
void TextSet(LPWSTR buffer, INT capacity, LPCWSTR text) {
  buffer[0] = 0;
  TextAppend(buffer, capacity, text);
}

// Loads a library of the driver directory as a data file. `path` comes from the path builders,
// which put the model's name after the driver directory.
HMODULE ResLoadDataLibrary(DriverContext *context, LPWSTR (*pathOf)(DriverContext *)) {
  LPCWSTR name = ModelGetUIResDLLName(context);
  if (!ResIsPlainFileName(name)) return nullptr;
  LPCWSTR path = pathOf(context);
  if (!path || !path[0]) return nullptr;
  return LoadLibraryExW(path, nullptr, LOAD_LIBRARY_AS_DATAFILE);
}

// Kind 1: ":" and the item's text.
void DecorateItemText(DriverContext *context, INT item, LPWSTR buffer, INT capacity) {
  TextAppend(buffer, capacity, W(":"));
  const ItemRow *row = ItemFindById(context, (WORD)item);
  WCHAR text[WORK_TEXT_CHARS];
  text[0] = 0;
  // The item's text fills its field's size + 1 characters.
  if (row && ItemTypeGetSize(row->type) < WORK_TEXT_CHARS && ItemGetText(context, row, text)) TextAppend(buffer, capacity, text);
}

// The name of the current display unit (at most 16 characters).
void UnitName(DriverContext *context, WCHAR (&name)[kUnitNameChars + 1]) {
  ResLoadString(context, UnitIsMetric(context) ? kStringMillimetre : kStringInch, name, kUnitNameChars + 1, FALSE);
}

// Kind 2's size: "(W x L" in display units with one (metric) or two (inch) decimals, the
// unit's name and ")", then the decimal-comma rule. Width and length in display units.
void AppendSize(DriverContext *context, LONG width, LONG length, LPWSTR buffer, INT capacity) {
  WCHAR size[96];
  if (UnitIsMetric(context))
    wsprintfW(size, W("(%ld.%01d x %ld.%01d"), width / 10, (INT)(width % 10), length / 10, (INT)(length % 10));
  else
    wsprintfW(size, W("(%ld.%02d x %ld.%02d"), width / 100, (INT)(width % 100), length / 100, (INT)(length % 100));
  WCHAR unit[kUnitNameChars + 1];
  UnitName(context, unit);
  TextAppend(buffer, capacity, size);
  TextAppend(buffer, capacity, unit);
  TextAppend(buffer, capacity, W(")"));
  StrApplyDecimalComma(context, buffer);
}

// Kind 2 with a size pair: the size held in the paper's or the print size's items.
void DecorateSizePair(DriverContext *context, INT slot, LPWSTR buffer, INT capacity) {
  WORD widthItem = slot == kSlotPaperSize ? kItemPaperFreeSizeWidth : kItemPrintFreeSizeWidth;
  WORD lengthItem = slot == kSlotPaperSize ? kItemPaperFreeSizeLength : kItemPrintFreeSizeLength;
  AppendSize(context, UnitDeviceToDisplay(context, widthItem, 0), UnitDeviceToDisplay(context, lengthItem, 0), buffer,
             capacity);
}

// Kind 2 with one of the ten free sizes (slot 1-10 of the row, the work area's slot 0-9): the
// slot's name, then its size, each side held within the allowed range of the slot's tray and
// orientation.
void DecorateFreeSizeSlot(DriverContext *context, INT slot, LPWSTR buffer, INT capacity) {
  const FreeSizeSlot *s = FreeSizeGetSlot(context, slot - 1);
  if (!s) return;
  WCHAR name[FREE_SIZE_TEXT_BYTES];
  StrAnsiToWideField(name, FREE_SIZE_TEXT_BYTES, s->displayName, FREE_SIZE_TEXT_BYTES - 1);
  TextSet(buffer, capacity, name);
  LONG width = s->width, length = s->length;
  const struct {
    LONG *value;
    BOOL length;
  } sides[] = {{&width, FALSE}, {&length, TRUE}};
  for (const auto &side : sides) {
    LONG upper = 0, lower = 0;
    if (!FreeSizeGetTrayRange(context, (SHORT)s->tray, (SHORT)s->orientation, &upper, &lower, side.length)) continue;
    if (*side.value > upper) *side.value = upper;
    if (*side.value < lower) *side.value = lower;
  }
  AppendSize(context, UnitDeviceToDisplay(context, 0, width), UnitDeviceToDisplay(context, 0, length), buffer,
             capacity);
}

// Kind 4: the feature handlers may rewrite the text. They get a buffer of the work area's text
// size, whatever the caller's capacity, and the result is cut to that capacity.
void DecorateByFeature(DriverContext *context, INT stringId, LPWSTR buffer, INT capacity) {
  WCHAR text[WORK_TEXT_CHARS];
  TextSet(text, WORK_TEXT_CHARS, buffer);
  NotifyDecorateText record = {(ULONGLONG)stringId, text};
  FeatureDispatchNotify(context, FEATURE_NOTIFY_DECORATE_TEXT, &record);
  text[WORK_TEXT_CHARS - 1] = 0;
  TextSet(buffer, capacity, text);
}

// One bound of a range in display units as text: one decimal dropped when it is ".0" (metric),
// two decimals (inch).
void RangeBoundText(DriverContext *context, LONG bound, WCHAR (&text)[STR_FIXED_POINT_CHARS]) {
  BOOL metric = UnitIsMetric(context);
  StrFormatFixedPoint(text, metric ? 10 : 100, UnitDeviceToDisplay(context, 0, bound), context);
  size_t n = WcsLen(text);
  if (metric && n >= 2 && text[n - 1] == W('0')) text[n - 2] = 0;
}

// Fills the two "%s" placeholders of `format` with `first` and `second` into `buffer`; FALSE,
// with the buffer untouched, when the format has another number of placeholders or any other
// '%' form: texts from resources are never taken as printf formats.
BOOL FillTwoPlaceholders(LPCWSTR format, LPCWSTR first, LPCWSTR second, LPWSTR buffer, INT capacity) {
  INT count = 0;
  for (LPCWSTR p = format; *p; p++) {
    if (*p != W('%')) continue;
    if (p[1] != W('s')) return FALSE;
    count++;
    p++;
  }
  if (count != 2) return FALSE;
  WCHAR out[WORK_TEXT_CHARS];
  out[0] = 0;
  INT filled = 0;
  for (LPCWSTR p = format; *p; p++) {
    if (*p == W('%')) {
      TextAppend(out, WORK_TEXT_CHARS, filled++ == 0 ? first : second);
      p++;
      continue;
    }
    WCHAR one[2] = {*p, 0};
    TextAppend(out, WORK_TEXT_CHARS, one);
  }
  TextSet(buffer, capacity, out);
  return TRUE;
}

// Kind 5: the text is a format filled with the minimum and the maximum of the free-size range
// of the page the context opened last.
void DecorateRange(DriverContext *context, INT stringId, LPWSTR buffer, INT capacity) {
  BOOL length = stringId == kStringLengthRangeFirst || stringId == kStringLengthRangeLast;
  BOOL known = TRUE;
  WORD tray = 0, orientation = 0;
  if (context->currentPageId == RES_PAGE_FREESIZE_LIST) {
    tray = kItemFreeSizeTray;
    orientation = kItemFreeSizeOrient;
  } else if (context->currentPageId == RES_PAGE_FREESIZE_INPUT) {
    BOOL paper = ItemGetUiValueById(context, kItemInputFreeSizeType, nullptr) == 1;
    tray = paper ? kItemPaperFreeSizeTray : kItemPrintFreeSizeTray;
    orientation = paper ? kItemPaperFreeSizeOrient : kItemPrintFreeSizeOrient;
  } else {
    known = FALSE;
  }
  LONG upper = 0, lower = 0;
  if (known) {
    WORD trayValue = (WORD)ItemGetUiValueById(context, tray, nullptr);
    WORD orientationValue = (WORD)ItemGetUiValueById(context, orientation, nullptr);
    if (!FreeSizeGetTrayRange(context, (SHORT)trayValue, (SHORT)orientationValue, &upper, &lower, length)) upper = lower = 0;
  }
  WCHAR minimum[STR_FIXED_POINT_CHARS], maximum[STR_FIXED_POINT_CHARS];
  RangeBoundText(context, lower, minimum);
  RangeBoundText(context, upper, maximum);
  WCHAR format[WORK_TEXT_CHARS];
  TextSet(format, WORK_TEXT_CHARS, buffer);
  FillTwoPlaceholders(format, minimum, maximum, buffer, capacity);
}

}  // namespace

BOOL ResIsPlainFileName(LPCWSTR name) {
  if (!name || !name[0]) return FALSE;
  for (LPCWSTR p = name; *p; p++) {
    if (*p == W('\\') || *p == W('/') || *p == W(':')) return FALSE;
    if (p[0] == W('.') && p[1] == W('.')) return FALSE;
  }
  return TRUE;
}

HMODULE ResLoadLanguageDll(DriverContext *context) {
  if (!context || !context->workArea) return nullptr;
  // The library is named after the language item, which a merge or the first-run defaults may
  // change after a text was loaded: a library of another language is let go.
  WORD language = (WORD)ItemGetValueById(context, kItemLanguageId, nullptr);
  if (context->languageLibrary && context->workArea->languageLibraryId != language) {
    FreeLibrary(context->languageLibrary);
    context->languageLibrary = nullptr;
  }
  if (!context->languageLibrary) {
    context->languageLibrary = ResLoadDataLibrary(context, PathGetLangResDll);
    context->workArea->languageLibraryId = language;
  }
  return context->languageLibrary;
}

HMODULE ResLoadNeutralDll(DriverContext *context) {
  if (!context) return nullptr;
  if (!context->pictureLibrary) context->pictureLibrary = ResLoadDataLibrary(context, PathGetNeutralResDll);
  return context->pictureLibrary;
}

void ResFreeDlls(DriverContext *context) {
  if (context) CtxLibrariesFree(context);
}

void ResLoadString(DriverContext *context, INT stringId, LPWSTR buffer, INT capacity, BOOL decorate) {
  if (!buffer || capacity <= 0) return;
  buffer[0] = 0;
  HMODULE library = ResLoadLanguageDll(context);
  if (!library) return;
  LoadStringW(library, (UINT)stringId, buffer, capacity);
  if (decorate) ResDecorateText(context, stringId, buffer, capacity);
}

void ResDecorateText(DriverContext *context, INT stringId, LPWSTR buffer, INT capacity) {
  if (!context || !buffer || capacity <= 0) return;
  const TextDecoration *row = DecorationOf(stringId);
  if (!row) return;
  switch (row->kind) {
    case DECORATE_ITEM_TEXT:
      DecorateItemText(context, row->itemOrSlot, buffer, capacity);
      break;
    case DECORATE_FREE_SIZE:
      if (row->itemOrSlot == kSlotPaperSize || row->itemOrSlot == kSlotPrintSize)
        DecorateSizePair(context, row->itemOrSlot, buffer, capacity);
      else
        DecorateFreeSizeSlot(context, row->itemOrSlot, buffer, capacity);
      break;
    case DECORATE_UNIT_NAME: {
      WCHAR unit[kUnitNameChars + 1];
      UnitName(context, unit);
      TextSet(buffer, capacity, unit);
      break;
    }
    case DECORATE_FEATURE:
      DecorateByFeature(context, stringId, buffer, capacity);
      break;
    case DECORATE_RANGE:
      DecorateRange(context, stringId, buffer, capacity);
      break;
    default:
      break;
  }
}

void StrFormatFixedPoint(LPWSTR buffer, LONG scale, LONG value, DriverContext *context) {
  if (!buffer) return;
  INT decimals = 0;
  for (LONG s = scale; s > 1; s /= 10) decimals++;
  if (decimals < 1 || decimals > 4) {
    wsprintfW(buffer, W("%ld"), value);
  } else {
    static constexpr LONG kPowers[] = {1, 10, 100, 1000, 10000};
    static constexpr LPCWSTR kFormats[] = {nullptr, W("%s%ld.%01ld"), W("%s%ld.%02ld"), W("%s%ld.%03ld"), W("%s%ld.%04ld")};
    // Negative values keep their sign in front of the whole number.
    LONGLONG magnitude = value < 0 ? -(LONGLONG)value : value;
    LONG whole = (LONG)(magnitude / kPowers[decimals]);
    LONG fraction = (LONG)(magnitude % kPowers[decimals]);
    wsprintfW(buffer, kFormats[decimals], value < 0 ? W("-") : W(""), whole, fraction);
  }
  StrApplyDecimalComma(context, buffer);
}

void StrApplyDecimalComma(DriverContext *context, LPWSTR text) {
  if (!text || !context || !LangUsesDecimalComma(context)) return;
  LPWSTR from = WcsRChr(text, W('('));
  for (LPWSTR p = from ? from : text; *p; p++)
    if (*p == W('.')) *p = W(',');
}
