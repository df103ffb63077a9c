// Resolution codes, finisher output trays, N-up choices and the paper class list; see
// core/catalogue/lookup_tables.h.
#include <iterator>

#include "core/catalogue/lookup_tables.h"
#include "core/items/item_predicates.h"
#include "core/items/item_values.h"

namespace {

// Codes and their resolutions, in the order the code walks of one dpi follow.
static constexpr ResolutionEntry kResolutions[] = {
    { 6,  200,  200},  // 0
    { 1,  300,  300},
    { 2,  400,  400},
    { 3,  600,  600},
    { 4, 1200, 1200},
    { 5, 2400, 2400},  // 5
    {17,  600,  600},
    {18,  600,  600},
    {19,  600,  600},
    {33,  150,  150},
    {34,  300,  300},  // 10
    {35,  300,  300},
    {36,  600,  600},
    {37, 1200, 1200},
    {20,  600,  600},
    { 0,    0,    0},
};
static_assert(std::size(kResolutions) == 15 + 1);

constexpr bool ResolutionCodesUnique() {
  for (size_t r = 0; kResolutions[r].code != 0; r++)
    for (size_t s = 0; s < r; s++)
      if (kResolutions[s].code == kResolutions[r].code) return false;
  return true;
}
static_assert(ResolutionCodesUnique());

constexpr WORD NONE = FINISHER_TRAY_NONE;

// Finisher option items in the order they are tried, with their first and second tray values.
static constexpr FinisherTrayRow kFinisherTrays[] = {
    {10049, NONE,  5},      // 0
    {10050, NONE,  7},
    {10058,   31, 32},
    {10059,   33, 34},
    {10060, NONE, 36},
    {10061,   37, 38},      // 5
    {10074,   31, 32},
    {10075,   31, 32},
    {10076,   31, 32},
    {10077,   31, 32},
    {10078,    6,  7},      // 10
    {10079,    6,  7},
    {10080,    6,  7},
    {10081,    6,  7},
    {10082,   39, 40},
    {10083,   42, 43},      // 15
    {10084,   44, 45},
    {10086,   39, 40},
    {10087,   39, 40},
    {10088,   39, 40},
    {10089,   39, 40},      // 20
    {10090,   42, 43},
    {10091,   42, 43},
    {10092,   42, 43},
    {10093,   42, 43},
    {10094,   44, 45},      // 25
    {10095,   44, 45},
    {10096,   44, 45},
    {10097,   44, 45},
    {10098, NONE, 33},
    {10099, NONE, 33},      // 30
    {10100, NONE, 33},
    {10101, NONE, 33},
    {10102, NONE, 33},
    {10103, NONE, 33},
    {FINISHER_TRAY_NONE, 0, 0},
};
static_assert(std::size(kFinisherTrays) == 35 + 1);

// Rows {zdmNUPPOSTKind the row belongs to (0: any); pages per sheet}.
static constexpr NupTableRow kNupTable[] = {
    {0,  1},
    {1,  2},
    {2,  4},
    {3,  9},
    {4, 16},
};

static constexpr WORD kPaperClassList[] = {8, 12, 3, 517, 0};

}  // namespace

const ResolutionEntry *ResolutionGetTable(void) { return kResolutions; }

const ResolutionEntry *ResolutionFindEntry(DWORD code) {
  for (const ResolutionEntry *e = kResolutions; e->code != 0; e++)
    if (e->code == code) return e;
  return nullptr;
}

WORD ResolutionFindCode(LONG xDpi, LONG yDpi) {
  if (xDpi == 0 || yDpi == 0) return 0;
  for (const ResolutionEntry *e = kResolutions; e->code != 0; e++)
    if (e->xDpi == xDpi && e->yDpi == yDpi) return e->code;
  return 0;
}

WORD ResolutionFindFirstCode(LONG dpi) {
  for (const ResolutionEntry *e = kResolutions; e->code != 0; e++)
    if (e->xDpi == dpi) return e->code;
  return 0;
}

WORD ResolutionFindNextCode(LONG dpi, DWORD code) {
  const ResolutionEntry *e = ResolutionFindEntry(code);
  if (!e) return 0;
  for (e++; e->code != 0; e++)
    if (e->xDpi == dpi) return e->code;
  return 0;
}

const FinisherTrayRow *FinisherTrayFindInstalled(const DriverContext *context) {
  const FinisherTrayRow *row = kFinisherTrays;
  for (; row->item != FINISHER_TRAY_NONE; row++)
    if (ItemGetValueById(context, row->item, nullptr) != 0) break;
  return row;
}

// FINISHER_TRAY_NONE marks a missing tray and is never a tray value itself.
BOOL FinisherTrayIsValue(DWORD trayValue, DWORD which) {
  if (which != FINISHER_TRAY_SECOND && which != FINISHER_TRAY_FIRST) return FALSE;
  if (trayValue == FINISHER_TRAY_NONE) return FALSE;
  for (const FinisherTrayRow *row = kFinisherTrays; row->item != FINISHER_TRAY_NONE; row++) {
    WORD tray = which == FINISHER_TRAY_SECOND ? row->secondTray : row->firstTray;
    if (tray == trayValue) return TRUE;
  }
  return FALSE;
}

const NupTableRow *CapsGetNupTable(DWORD *count) {
  if (count) *count = (DWORD)std::size(kNupTable);
  return kNupTable;
}

const WORD *PaperGetClassList(void) { return kPaperClassList; }

// Only the default outputs 9 and 1 take the list; for any other the list would be searched for a
// marker 1027 and the part behind it, which this list does not have.
BOOL PaperIsInClassListFor(DWORD defaultOutput, LONG paper) {
  if (defaultOutput != PAPER_A4 && defaultOutput != PAPER_LETTER) return FALSE;
  for (const WORD *p = kPaperClassList; *p != 0; p++)
    if (*p == paper) return TRUE;
  return FALSE;
}

BOOL PaperIsInClassList(DriverContext *context, LONG paper) {
  return PaperIsInClassListFor(PaperGetDefaultOutputSize(context), paper);
}
