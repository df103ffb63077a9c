// Small tables of the property pages: the controls that show items, the items read with an
// absent-key test, the pages whose sub-dialogs change no settings, the custom media slots; see
// core/catalogue/lookup_tables.h.
#include <iterator>

#include "core/catalogue/lookup_tables.h"

namespace {

// Rows {item; page; control}.
static constexpr HomeControlRow kHomeControls[] = {
    { 13, 1002, 2007},  // 0: dmDefaultSource
    { 54, 1002, 2064},  // zdmMediaType
    { 53, 1002, 2066},  // zdmOutputTrayID
    {  8, 1002, 2017},  // dmPaperSize
    { 46, 1002, 2053},  // zdmOutPaperSize
    {209, 1002, 2041},  // 5: zdmPrnMethod
    { 65, 1042, 2071},  // zdmFuncSelectCover
    { 64, 1042, 2073},  // zdmFuncSelectMark
    {128, 1038, 2633},  // zdmAdjustMode
    {129, 1038, 2635},  // zdmAdjustObject
    { 37, 1001, 2001},  // 10: zdmPresetNo
};
static_assert(std::size(kHomeControls) == 11);

// Text items whose settings-file key may be absent without clearing them.
static constexpr WORD kAbsentKeyItems[] = {
    524,   // zdmCopyProtectChar
    1112,  // wdmAuthenticationUserName
};

// Pages of dialogs that change no settings: the status and version dialogs.
static constexpr WORD kPagesWithoutSettings[] = {1020, 1025};

// Rows {slot; media value id; quota item; name item; name-charset item}.
static constexpr CustomMediaSlot kCustomMediaSlots[] = {
    { 1, 13708, 1496, 1512, 1528},  // 0
    { 2, 13709, 1497, 1513, 1529},
    { 3, 13710, 1498, 1514, 1530},
    { 4, 13711, 1499, 1515, 1531},
    { 5, 13712, 1500, 1516, 1532},
    { 6, 13713, 1501, 1517, 1533},  // 5
    { 7, 13714, 1502, 1518, 1534},
    { 8, 13715, 1503, 1519, 1535},
    { 9, 13716, 1504, 1520, 1536},
    {10, 13717, 1505, 1521, 1537},
    {11, 13718, 1506, 1522, 1538},  // 10
    {12, 13719, 1507, 1523, 1539},
    {13, 13720, 1508, 1524, 1540},
    {14, 13721, 1509, 1525, 1541},
    {15, 13722, 1510, 1526, 1542},
    {16, 13723, 1511, 1527, 1543},  // 15
    { 0,     0,    0,    0,    0},
};
static_assert(std::size(kCustomMediaSlots) == CUSTOM_MEDIA_SLOT_COUNT + 1);

// Slot n holds value id 13707 + n and items 1495 + n, 1511 + n and 1527 + n.
constexpr bool CustomMediaSlotsInStep() {
  for (WORD n = 1; n <= CUSTOM_MEDIA_SLOT_COUNT; n++) {
    const CustomMediaSlot &s = kCustomMediaSlots[n - 1];
    if (s.slot != n || s.valueId != 13707 + n || s.quotItem != 1495 + n ||
        s.nameItem != 1511 + n || s.charSetItem != 1527 + n)
      return false;
  }
  return true;
}
static_assert(CustomMediaSlotsInStep());

}  // namespace

const HomeControlRow *ItemGetHomeControlTable(void) { return kHomeControls; }

LONG ItemGetHomeControlCount(void) { return (LONG)std::size(kHomeControls); }

const HomeControlRow *ItemFindHomeControl(WORD itemId) {
  for (const HomeControlRow &row : kHomeControls)
    if (row.itemId == itemId) return &row;
  return nullptr;
}

BOOL ItemNeedsAbsentKeyTest(WORD itemId) {
  for (WORD item : kAbsentKeyItems)
    if (item == itemId) return TRUE;
  return FALSE;
}

BOOL PageChangesSettings(WORD pageId) {
  for (WORD page : kPagesWithoutSettings)
    if (page == pageId) return FALSE;
  return TRUE;
}

const CustomMediaSlot *CustomMediaGetSlotTable(void) { return kCustomMediaSlots; }
