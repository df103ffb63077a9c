// Model lists and custom-size limits.
#include "rules/computed/model_lists.h"

#include "core/items/item_predicates.h"
#include "core/items/item_values.h"
#include "rules/computed/item_getters.h"
#include "rules/computed/model_codes.h"
#include "rules/computed/print_orientation.h"
#include "rules/computed/tray_tests.h"

namespace {

constexpr WORD kItemPaperSize = 8;          // dmPaperSize
constexpr WORD kItemOutPaperSize = 46;      // zdmOutPaperSize
// Every tray value is narrowed to SHORT before it is compared with this code, so only the low 16
// bits of an item decide whether the bypass counts as selected.
constexpr SHORT kSourceBypass = 4;

bool IsFreeSizeSlotPaper(SHORT paper) {
  return paper >= PAPER_FREE_SIZE_FIRST && paper <= PAPER_FREE_SIZE_LAST;
}

// Width and orientation items of the custom papers; the free sizes' items follow each other
// four ids apart.
constexpr WORD kItemUserSizeWidth = 340;        // zdmPaperFreeSizeWidth
constexpr WORD kItemUserSizeOrient = 343;       // zdmPaperFreeSizeOrient
constexpr WORD kItemPrintFreeSizeWidth = 344;   // zdmPrintFreeSizeWidth
constexpr WORD kItemPrintFreeSizeOrient = 347;  // zdmPrintFreeSizeOrient
constexpr WORD kItemFreeSize1Width = 1118;      // wdmFreeSize1Width
constexpr WORD kItemFreeSize1Orient = 1121;     // wdmFreeSize1Orient
// Free sizes are addressed by slot, counted from 0 at PAPER_FREE_SIZE_FIRST: slot 2 has its width
// at 1118 + 4 * 2 = 1126 and its orientation at 1121 + 4 * 2 = 1129.
constexpr WORD kFreeSizeItemStride = 4;

// Limits in 1/1200 inch.
constexpr SHORT kWidthLimitFixed = 8501;
// At 1200 units to the inch, 8501 is about 180 mm, 10865 about 230 mm and 12045 about 255 mm. The
// comparisons are strict, so a width equal to its limit does not pass.
constexpr SHORT kWidthLimitFirstGroup = 10865;
constexpr SHORT kWidthLimitSecondGroup = 12045;

// The width of a custom paper as a signed 16-bit number; `known` false for other papers.
SHORT CustomPaperWidth(const DriverContext *context, SHORT paper, bool *known) {
  // Item id 0 doubles as the mark for a paper without a width item, which the callers see as
  // `known` false.
  WORD item = 0;
  if (paper == PAPER_USER_SIZE) item = kItemUserSizeWidth;
  else if (paper == PAPER_PRINT_FREE_SIZE) item = kItemPrintFreeSizeWidth;
  else if (IsFreeSizeSlotPaper(paper))
    item = (WORD)(kItemFreeSize1Width + kFreeSizeItemStride * (paper - PAPER_FREE_SIZE_FIRST));
  *known = item != 0;
  // Values above 32767 turn negative in the cast and so fail every limit comparison.
  return *known ? (SHORT)ItemGetUiValueById(context, item, nullptr) : 0;
}

// Finishers whose paper width limit is 10865, resp. 12045.
bool HasFirstWidthGroupFinisher(const DriverContext *context) {
  return CalcGetOutputOption2TypeFIN3NA(context) || CalcGetOutputOption2TypeFIN2NA(context) ||
         CalcGetOutputOption2TypeFIN4NA2Alt(context) || CalcGetFin2Or4EU(context);
}

bool HasSecondWidthGroupFinisher(const DriverContext *context) {
  return CalcGetOutputOption2TypeFIN3EU(context) || CalcGetOutputOption2TypeFIN2EU(context) ||
         CalcGetOutputOption2TypeFIN4EUAlt(context) || CalcGetFin2Or4NoPunch(context);
}

// Paper classes. Models 144, 158 and 173 share one table; model 162 puts paper 512 in class 1
// first (its later class-3 row is never reached).
#define CLASS_ROWS_1 {8, 1}, {12, 1}, {3, 1}, {5, 1}
#define CLASS_ROWS_2 {9, 2}, {1, 2}
#define CLASS_ROWS_3                                                                        \
  {6, 3}, {11, 3}, {13, 3}, {70, 3}, {88, 3}, {43, 3}, {82, 3}, {7, 3}, {514, 3}, {513, 3}, \
  {14, 3}, {517, 3}, {93, 3}, {384, 3}, {385, 3}, {386, 3}, {387, 3}, {388, 3}, {389, 3},   \
  {390, 3}, {391, 3}, {392, 3}, {393, 3}, {256, 3}, {448, 3}

// The lookup stops at the first matching row and at paper 0, so the {0, 0} row must stay last and
// a repeated paper takes the class of its earlier row. Paper 512 is absent here and therefore has
// no class on the models using this table.
constexpr PaperClassRow kPaperClasses[] = {CLASS_ROWS_1, CLASS_ROWS_2, CLASS_ROWS_3, {0, 0}};
constexpr PaperClassRow kPaperClasses162[] = {
    {512, 1}, CLASS_ROWS_1, CLASS_ROWS_2, {512, 3}, CLASS_ROWS_3, {0, 0}};
#undef CLASS_ROWS_1
#undef CLASS_ROWS_2
#undef CLASS_ROWS_3

// Tray codes end with 0. The bypass code 4 is in neither list, so paper in the bypass never
// satisfies the listed-tray tests.
constexpr WORD kClassTrays144[] = {1, 3, 2, 256, 261, 262, 263, 0};
constexpr WORD kClassTraysLct[] = {1, 3, 2, 256, 11, 0};

// Special pages whose tray counts for the bypass test: {tray getter; the page's switch item}.
struct SpecialPageTray {
  ULONGLONG (*tray)(const DriverContext *);
  WORD funcSelect;
};
// A page's tray matters only while its switch item is 1. Chapters are tested apart from this table
// because they have seven further tray items.
constexpr SpecialPageTray kSpecialPageTrays[] = {
    {CalcGetCoverInputTray,        65},  // zdmFuncSelectCover
    {CalcGetMPInputTray,           64},  // zdmFuncSelectMark
    {CalcGetBackCoverInputTray,    66},  // zdmFuncSelectBack
    {CalcGetReverseCoverInputTray, 70},  // zdmFuncSelectReverseCover
};
constexpr WORD kItemFuncSelectChapter = 69;
constexpr WORD kChapterTrayItems[] = {997, 998, 999, 1005, 1006, 1007, 1008};  // wdmChapterUseTray1-7

}  // namespace

// `extern` gives the const array external linkage, which C++ would otherwise make internal. Keep
// the count equal to the entries: a larger count would append zeros and make paper 0 a member of
// the table.
extern const SHORT gFreeSizePaperIds[FREE_SIZE_PAPER_ID_COUNT] = {
    384, 385, 386, 387, 388, 389, 390, 391, 392, 393, PAPER_USER_SIZE, PAPER_PRINT_FREE_SIZE};

int CalcIsCustomPaper(const DriverContext *, SHORT paper) {
  return PaperIsCustomSizeId(paper) || paper == PAPER_FREE_SIZE_EXTRA ? 1 : 0;
}

int CalcIsFreeSizePaper(const DriverContext *, SHORT paper) {
  return IsFreeSizeSlotPaper(paper) || paper == PAPER_FREE_SIZE_EXTRA ? 1 : 0;
}

// Accepts exactly the papers for which CustomPaperWidth finds a width item; a paper added to one
// must be added to the other.
int PaperIsCustomSizeId(SHORT paper) {
  return IsFreeSizeSlotPaper(paper) || paper == PAPER_USER_SIZE || paper == PAPER_PRINT_FREE_SIZE
             ? 1 : 0;
}

int PaperIsFreeSizeTableId(SHORT paper, const DriverContext *) {
  for (SHORT id : gFreeSizePaperIds) {
    if (id == paper) return 1;
  }
  return 0;
}

int PaperIsSameSizeId(SHORT paper) { return paper == PAPER_SAME_SIZE ? 1 : 0; }

// Returns a zero-based slot, or -1 when the current paper is no free-size slot, so test the result
// before indexing with it.
int PaperGetFreeSizeIndex(const DriverContext *context) {
  SHORT paper = (SHORT)ItemGetValueById(context, kItemPaperSize, nullptr);
  return IsFreeSizeSlotPaper(paper) ? paper - PAPER_FREE_SIZE_FIRST : -1;
}

int PaperGetOutFreeSizeIndex(const DriverContext *context) {
  SHORT paper = (SHORT)ItemGetValueById(context, kItemOutPaperSize, nullptr);
  return IsFreeSizeSlotPaper(paper) ? paper - PAPER_FREE_SIZE_FIRST : -1;
}

// Returns 1 whenever no limit applies: for a paper without a width item, or with neither finisher
// group present. Flag 1 applies the fixed limit without looking at the finishers.
int CalcCustomWidthAboveMin(const DriverContext *context, int flag, SHORT paper) {
  bool known = false;
  SHORT width = CustomPaperWidth(context, paper, &known);
  if (!known) return 1;
  if (flag == 1) return width > kWidthLimitFixed ? 1 : 0;
  // The first group is asked first, so its lower limit wins if both groups match. A width of 11000
  // passes here but fails for a finisher found only in the second group.
  if (HasFirstWidthGroupFinisher(context)) return width > kWidthLimitFirstGroup ? 1 : 0;
  if (HasSecondWidthGroupFinisher(context)) return width > kWidthLimitSecondGroup ? 1 : 0;
  return 1;
}

int CalcCustomWidthAboveMinPunch(const DriverContext *context, int flag, SHORT paper) {
  bool known = false;
  SHORT width = CustomPaperWidth(context, paper, &known);
  if (!known) return 1;
  if (flag == 1) return width > kWidthLimitFixed ? 1 : 0;
  // Only the low byte of the punch type selects the range below.
  BYTE punch = (BYTE)CalcGetPunchType(context);
  // A first-group finisher with a punch code outside its group goes on to the second group.
  if (punch >= 17 && punch <= 19 && HasFirstWidthGroupFinisher(context))
    return width > kWidthLimitFirstGroup ? 1 : 0;
  if (punch >= 33 && punch <= 35 && HasSecondWidthGroupFinisher(context))
    return width > kWidthLimitSecondGroup ? 1 : 0;
  // Reached when punch code and finisher do not pair up; code 18 with only a second-group
  // finisher, for example, leaves the width unlimited.
  return 1;
}

int CalcCustomPaperFeed(const DriverContext *context, SHORT paper) {
  // A custom paper without an orientation item (449) reads as a missing item, 0.
  ULONGLONG orientation = 0;
  if (paper == PAPER_USER_SIZE) {
    orientation = ItemGetValueById(context, kItemUserSizeOrient, nullptr);
  } else if (paper == PAPER_PRINT_FREE_SIZE) {
    orientation = ItemGetValueById(context, kItemPrintFreeSizeOrient, nullptr);
  } else if (IsFreeSizeSlotPaper(paper)) {
    WORD item = (WORD)(kItemFreeSize1Orient + kFreeSizeItemStride * (paper - PAPER_FREE_SIZE_FIRST));
    orientation = ItemGetUiValueById(context, item, nullptr);
  }
  // Only orientation 1 gives 0; every other value, and every paper that is not custom, gives 1.
  return (SHORT)orientation == 1 ? 0 : 1;
}

const PaperClassRow *CalcGetPaperClassTable(const DriverContext *context) {
  if (CalcModelIsOneOf(context, {144, 158, 173})) return kPaperClasses;
  if (CalcGetModelCode(context) == 162) return kPaperClasses162;
  return nullptr;
}

// Covers the same four models as CalcGetPaperClassTable. A model added to only one of them would
// have classes without trays to search, or trays whose papers have no class.
const WORD *CalcGetClassTrayList(const DriverContext *context) {
  if (CalcGetModelCode(context) == 144) return kClassTrays144;
  if (CalcModelIsOneOf(context, {158, 162, 173})) return kClassTraysLct;
  return nullptr;
}

// Class 0 means unclassified, which is also the answer for every paper on a model without a table.
int CalcGetPaperClass(const DriverContext *context, SHORT paper) {
  const PaperClassRow *row = CalcGetPaperClassTable(context);
  for (; row != nullptr && row->paper != 0; row++) {
    if (row->paper == paper) return row->paperClass;
  }
  return 0;
}

int CalcListedTrayHasPaper(const DriverContext *context, SHORT paper, DWORD orientation) {
  for (const WORD *code = CalcGetClassTrayList(context); code != nullptr && *code != 0; code++) {
    WORD trayPaper = 0;
    DWORD trayOrientation = 0;
    // A tray whose paper cannot be obtained is skipped, and the search goes on with the next code.
    if (!CalcGetTrayPaper(context, (SHORT)*code, &trayPaper, &trayOrientation)) continue;
    if ((SHORT)trayPaper == paper && trayOrientation == orientation) return 1;
  }
  return 0;
}

// Pass a class from 1 to 3: class 0 would match a listed tray holding any unclassified paper.
int CalcListedTrayHasClass(const DriverContext *context, int paperClass, DWORD orientation) {
  for (const WORD *code = CalcGetClassTrayList(context); code != nullptr && *code != 0; code++) {
    WORD trayPaper = 0;
    DWORD trayOrientation = 0;
    if (!CalcGetTrayPaper(context, (SHORT)*code, &trayPaper, &trayOrientation)) continue;
    if (CalcGetPaperClass(context, (SHORT)trayPaper) == paperClass && trayOrientation == orientation)
      return 1;
  }
  return 0;
}

int CalcOutPaperClassIs(DriverContext *context, int paperClass) {
  return CalcGetPaperClass(context, (SHORT)PaperGetOutputSize(context)) == paperClass ? 1 : 0;
}

// A bypass in use or an unclassified output paper gives 0. Otherwise the class decides which trays
// can serve the job, and every tray search asks for orientation 0.
int CalcPaperClassTrayOk(DriverContext *context, int flag) {
  if (!CalcBypassNotUsed(context)) return 0;
  SHORT paper = (SHORT)PaperGetOutputSize(context);
  int orientation = CalcPrintPaperOrient(context);
  switch (CalcGetPaperClass(context, paper)) {
    case 1:
      return flag == orientation ? CalcListedTrayHasPaper(context, paper, 0) : 0;
    case 2:
      // With paper 9, a flag equal to the print orientation needs a listed tray holding paper 9
      // itself; a different flag needs one holding a class 1 paper, such as 8.
      return flag == orientation ? CalcListedTrayHasPaper(context, paper, 0)
                                 : CalcListedTrayHasClass(context, 1, 0);
    case 3:
      // Class 3 ignores the flag and accepts a tray of either larger-ranked class, 1 or 2, but not
      // one that holds only class 3 paper.
      return CalcListedTrayHasClass(context, 1, 0) || CalcListedTrayHasClass(context, 2, 0) ? 1 : 0;
    default:
      return 0;
  }
}

int CalcFittingCondition(DriverContext *context) {
  return PaperIsFitToDefaultOutput(context) ? 1 : 0;
}

// The default source decides alone, while special pages and chapters count only with their switch
// at 1. A bypass tray left set for a page that is switched off therefore does no harm.
int CalcBypassNotUsed(const DriverContext *context) {
  if ((SHORT)CalcGetDefaultSource(context) == kSourceBypass) return 0;
  for (const SpecialPageTray &page : kSpecialPageTrays) {
    if ((SHORT)page.tray(context) == kSourceBypass && CalcGetItemValue(context, page.funcSelect) == 1)
      return 0;
  }
  if (((SHORT)CalcGetChapterTray(context) == kSourceBypass || CalcChapterUsesBypass(context)) &&
      CalcGetItemValue(context, kItemFuncSelectChapter) == 1)
    return 0;
  return 1;
}

// Looks at the tray items alone; the caller must check the chapter switch itself.
int CalcChapterUsesBypass(const DriverContext *context) {
  for (WORD item : kChapterTrayItems) {
    if ((SHORT)CalcGetItemValue(context, item) == kSourceBypass) return 1;
  }
  return 0;
}

ULONGLONG CalcGetItemValue(const DriverContext *context, WORD id) {
  return ItemGetValueById(context, id, nullptr);
}

int CalcIsAutoTrayModel(const DriverContext *context) {
  if (CalcModelIsOneOf(context, {142, 144, 146, 149, 150, 151, 158, 160, 162, 164, 165, 166, 167,
                                 170, 173}))
    return 1;
  // These two models qualify only with driver variant 1. Without a descriptor the model code is 0,
  // which matches neither list and gives 0.
  if (CalcModelIsOneOf(context, {145, 148})) return CalcGetDriverVariant(context) == 1 ? 1 : 0;
  return 0;
}
