// When a summary line is shown: the conditions of the lines of the maintenance dialog's status
// text, keyed by the line's label and the how-many-th line with that label it is, and the
// media-type lines that find their condition through the page showing their setting.
#include <iterator>

#include "core/catalogue/item_lookup.h"
#include "core/items/item_values.h"
#include "ui64/pages/control_services.h"
#include "ui64/pages/summary_text.h"

namespace {

// Items the conditions read (stored values).
constexpr WORD kItemFuncSelectNup = 56;         // zdmFuncSelectNup
constexpr WORD kItemFuncSelectWaterMark = 60;   // zdmFuncSelectWaterMark
constexpr WORD kItemFuncSelectMark = 64;        // zdmFuncSelectMark
constexpr WORD kItemFuncSelectCover = 65;       // zdmFuncSelectCover
constexpr WORD kItemFuncSelectMargin = 67;      // zdmFuncSelectMargin
constexpr WORD kItemScaleType = 87;             // zdmScaleType
constexpr WORD kItemShiftDir = 95;              // zdmShiftDir
constexpr WORD kItemHFFuncSelectDate = 100;     // zdmHFFuncSelectDate
constexpr WORD kItemHFFuncSelectPage = 101;     // zdmHFFuncSelectPage
constexpr WORD kItemHFFuncSelectString = 102;   // zdmHFFuncSelectString
constexpr WORD kItemWmKind = 117;               // zdmWmKind
constexpr WORD kItemOSKind = 707;               // zdmOSKind

// The stored value of `item` is one of `values` (bit v: value v). Item 0: no test.
struct ValueTest {
  WORD item;
  DWORD values;
};
constexpr DWORD Is(DWORD value) { return 1u << value; }
constexpr DWORD IsEither(DWORD a, DWORD b) { return Is(a) | Is(b); }

constexpr ValueTest kScale3 = {kItemScaleType, Is(3)};
constexpr ValueTest kScale1 = {kItemScaleType, Is(1)};
constexpr ValueTest kCover = {kItemFuncSelectCover, Is(1)};
constexpr ValueTest kMark = {kItemFuncSelectMark, Is(1)};
constexpr ValueTest kNup = {kItemFuncSelectNup, Is(1)};
constexpr ValueTest kWatermark = {kItemFuncSelectWaterMark, Is(1)};
constexpr ValueTest kWmText = {kItemWmKind, Is(1)};
constexpr ValueTest kWmImage = {kItemWmKind, Is(2)};
constexpr ValueTest kWmOverlay = {kItemWmKind, Is(3)};
constexpr ValueTest kMargin = {kItemFuncSelectMargin, Is(1)};
constexpr ValueTest kDate = {kItemHFFuncSelectDate, Is(1)};
constexpr ValueTest kPage = {kItemHFFuncSelectPage, Is(1)};
constexpr ValueTest kString = {kItemHFFuncSelectString, Is(1)};
constexpr ValueTest kShiftX13 = {kItemShiftDir, IsEither(1, 3)};
constexpr ValueTest kShiftX24 = {kItemShiftDir, IsEither(2, 4)};
constexpr ValueTest kShiftY12 = {kItemShiftDir, IsEither(1, 2)};
constexpr ValueTest kShiftY34 = {kItemShiftDir, IsEither(3, 4)};
constexpr ValueTest kOS1 = {kItemOSKind, Is(1)};
constexpr ValueTest kNone = {0, 0};

// The condition of the `occurrence`-th line (from 0) with `label`: both tests hold.
struct LineCondition {
  WORD label;
  BYTE occurrence;
  ValueTest first;
  ValueTest second;
};

// Labels without a row here, and occurrences beyond the rows of a label, are always shown.
static constexpr LineCondition kLineConditions[] = {
    {1006, 0, kScale3,    kNone},       // 0  scale down
    {1007, 0, kScale3,    kNone},       //    scale across
    {1008, 0, kScale1,    kNone},       //    scale
    {1010, 0, kCover,     kNone},       //    cover tray
    {1011, 0, kCover,     kNone},       //    cover kind
    {1016, 0, kMark,      kNone},       // 5  separator tray
    {1017, 0, kMark,      kNone},       //    separator paper
    {1201, 0, kNup,       kNone},       //    n-up order
    {1201, 1, kNup,       kNone},       //    n-up kind
    {1020, 0, kNup,       kNone},       //    n-up border
    {1021, 0, kWatermark, kWmText},     // 10 text watermark
    {1022, 0, kWatermark, kWmText},
    {1023, 0, kWatermark, kWmText},
    {1024, 0, kWatermark, kWmText},
    {1025, 0, kWatermark, kWmText},
    {1026, 0, kWatermark, kWmText},     // 15
    {1027, 0, kWatermark, kWmText},
    {1028, 0, kWatermark, kWmText},
    {1029, 0, kWatermark, kWmText},
    {1030, 0, kWatermark, kWmText},
    {1031, 0, kWatermark, kWmText},     // 20
    {1032, 0, kWatermark, kWmText},
    {1033, 0, kWatermark, kWmText},
    {1021, 1, kWatermark, kWmImage},    //    image watermark
    {1030, 1, kWatermark, kWmImage},
    {1034, 0, kWatermark, kWmImage},    // 25
    {1031, 1, kWatermark, kWmImage},
    {1032, 1, kWatermark, kWmImage},
    {1033, 1, kWatermark, kWmImage},
    {1035, 0, kWatermark, kWmOverlay},  //    overlay
    {1036, 0, kWatermark, kWmOverlay},  // 30
    {1033, 2, kWatermark, kWmOverlay},
    {1037, 0, kMargin,    kNone},       //    header and footer
    {1038, 0, kMargin,    kNone},
    {1039, 0, kMargin,    kNone},
    {1040, 0, kMargin,    kNone},       // 35
    {1043, 0, kMargin,    kDate},
    {1044, 0, kMargin,    kDate},
    {1041, 0, kMargin,    kNone},
    {1043, 1, kMargin,    kPage},
    {1044, 1, kMargin,    kPage},       // 40
    {1042, 0, kMargin,    kNone},
    {1043, 2, kMargin,    kString},
    {1044, 2, kMargin,    kString},
    {1045, 0, kMargin,    kNone},       //    binding margin
    {1046, 0, kMargin,    kNone},       // 45
    {1047, 0, kMargin,    kShiftX13},
    {1048, 0, kMargin,    kShiftX24},
    {1049, 0, kMargin,    kShiftY12},
    {1050, 0, kMargin,    kShiftY34},
    {1051, 0, kMargin,    kNone},       // 50
    {1052, 0, kMargin,    kNone},
    {1053, 0, kMargin,    kNone},
    {1057, 0, kOS1,       kNone},       //    spooling as EMF
};

constexpr bool ConditionsUnique() {
  for (size_t i = 0; i < std::size(kLineConditions); i++)
    for (size_t j = i + 1; j < std::size(kLineConditions); j++)
      if (kLineConditions[i].label == kLineConditions[j].label &&
          kLineConditions[i].occurrence == kLineConditions[j].occurrence)
        return false;
  return true;
}
static_assert(ConditionsUnique(), "one condition per label and occurrence");

// The media-type lines: the line whose symbol B is the symbol of `controlId` on `pageId` takes
// `test`.
constexpr WORD kLabelMediaType = 1145;
struct MediaTypeLine {
  WORD pageId;
  WORD controlId;
  ValueTest test;
};
static constexpr MediaTypeLine kMediaTypeLines[] = {
    {1030, 2861, kCover},  // cover page
    {1031, 2863, kMark},   // separator page
};

BOOL Holds(DriverContext *context, const ValueTest &test) {
  if (!test.item) return TRUE;
  const ULONGLONG value = ItemGetValueById(context, test.item, nullptr);
  return value < 32 && (test.values & Is((DWORD)value));
}

BOOL MediaTypeLineIsShown(DriverContext *context, const SummaryLine &line) {
  for (const MediaTypeLine &media : kMediaTypeLines) {
    // Without the page there is no control to compare with (a search without a page would look
    // at every page).
    PageRecord *page = PageFindById(context, media.pageId);
    ControlRecord *control = page ? CtlFindById(context, page, media.controlId) : nullptr;
    if (control && control->symbol && (WORD)control->symbol == line.symbolB) return Holds(context, media.test);
  }
  return TRUE;
}

}  // namespace

LONG SummaryGetLines(const ControlRecord *control, const SummaryLine **lines) {
  if (lines) *lines = nullptr;
  if (!control || (control->kind != 1 && control->kind != 61 && control->kind != 62)) return -1;
  const WORD *record = (const WORD *)CtlGetExtra(control, SUMMARY_EXTRA_KIND);
  if (!record) return -1;
  const SHORT count = (SHORT)record[1];
  if (lines) *lines = (const SummaryLine *)(record + 2);
  return count > 0 ? count : 0;
}

BOOL SummaryLineIsShown(DriverContext *context, const SummaryLine *lines, LONG count, LONG index) {
  if (!lines || index < 0 || index >= count) return FALSE;
  const SummaryLine &line = lines[index];
  if (line.label == kLabelMediaType) return MediaTypeLineIsShown(context, line);
  LONG occurrence = 0;
  for (LONG i = 0; i < index; i++) occurrence += lines[i].label == line.label ? 1 : 0;
  for (const LineCondition &condition : kLineConditions)
    if (condition.label == line.label && condition.occurrence == occurrence)
      return Holds(context, condition.first) && Holds(context, condition.second);
  return TRUE;
}
