// The control rows of the eleven pages of the document and device sheets, as the static page
// table holds them: their counts, the controls that other code names by id, and the rules every
// row keeps (known symbol and kind, unique ids, spin buddies on the same page).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "core/catalogue/tables.h"

namespace test_sheet_page_controls {

namespace {

// Compares the static page, control, symbol and value tables with literal rows written into the
// tests. Three linear lookups return a pointer into a table, or null for no match, and the tests
// check for null before they use it. A check typically goes from page id to page, from control row
// to symbol number, and from the symbol to its name or item. The tests share nothing but these
// tables and only read them, so they can run in any order.
const PageRecord *FindPage(WORD pageId) {
  for (ULONGLONG i = 0; i < gPageTable.count; i++)
    if (gPageTable.rows[i].pageId == pageId) return &gPageTable.rows[i];
  return nullptr;
}

// The parameter is signed, so the cast compares by 16-bit pattern: -1 is looked up as 65535.
// Without it a negative number would never equal an unsigned one.
const ItemSymbol *FindSymbol(SHORT symbol) {
  for (ULONGLONG i = 0; i < gItemSymbolTable.count; i++)
    if (gItemSymbolTable.rows[i].symbol == (WORD)symbol) return &gItemSymbolTable.rows[i];
  return nullptr;
}

// Control ids are unique only within a page (2007 stands on both 1001 and 1002), so the search
// needs the page. It returns the first match and hides a duplicate, which RowsKeepTheTableRules
// reports. A count of 0 never touches the controls pointer.
const ControlRecord *FindControl(const PageRecord &page, WORD controlId) {
  for (SHORT i = 0; i < page.controlCount; i++)
    if (page.controls[i].controlId == controlId) return &page.controls[i];
  return nullptr;
}

// The kinds that have a row in the control-type table.
constexpr SHORT kKnownKinds[] = {1,  2,  3,  4,  5,  6,  21, 24, 22, 41, 42, 43, 44, 45, 46, 47, 48,
                                 49, 50, 61, 62, 63, 23, 64, 65, 81, 82, 83, 84, 85, 101, 102, 104, 105};

// Every page of the two sheets has its control count; the items its controls show, each once in
// table order, are checked here for the pages after the first three (their own test covers those).
TEST(SheetPageControls, EverySheetPageHasItsControlsAndItems) {
  struct Row {
    WORD pageId;
    SHORT count;
    std::vector<WORD> items;  // empty: not checked here
  };
  // The order of these page rows does not matter, but the order within each item list does: it is
  // the order in which the page's controls first reach each item.
  const Row rows[] = {
      {1001, 42, {}},
      {1002, 54, {}},
      {1003, 45, {}},
      {1004, 30, {37, 61, 63, 62, 925}},  // staple and punch show their switches
      {1005, 20, {37, 183, 184, 192, 193, 187, 201, 925}},
      {1006, 39, {177, 178, 68, 200, 176, 179}},
      {1010, 49, {173, 383, 36, 202}},
      {1011, 27, {1546, 10012, 1547, 1548, 1549, 1550, 1553}},
      {1009, 10, {}},
      {1008, 5, {10001, 10002, 203}},
      {1015, 23, {1453, 1454, 1455, 1456, 1457, 1458, 1459, 1460, 1461}},
      {4019, 2, {}},  // the advanced page: its symbols name no item (the key's is bound at run time)
  };
  // Counting the flagged pages catches a sheet page that was added to the table without a row
  // here. The loop below covers the other direction, since each row's page must exist and carry a
  // sheet flag.
  size_t sheetPages = 0;
  for (ULONGLONG i = 0; i < gPageTable.count; i++)
    if (gPageTable.rows[i].flags & (PAGE_DOCUMENT | PAGE_DEVICE)) sheetPages++;
  EXPECT_EQ(sheetPages, std::size(rows));
  for (const Row &r : rows) {
    // Adds the page id to each failure reported in this pass, as most checks below do not print
    // it.
    SCOPED_TRACE(r.pageId);
    const PageRecord *page = FindPage(r.pageId);
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page->flags & (PAGE_DOCUMENT | PAGE_DEVICE), 0);
    EXPECT_EQ(page->controlCount, r.count);
    // The mismatch is already recorded as a failure. Going on would let the loop below, which runs
    // to the expected count, read past the end of a shorter control array.
    if (page->controlCount != r.count || !page->controls) continue;
    // An empty list has two meanings. For 1001 to 1003 it skips the item check; for 1009 and 4019
    // the loop still runs and must collect nothing.
    if (r.items.empty() && r.pageId != 1009 && r.pageId != 4019) continue;  // 1009, 4019 show none
    std::vector<WORD> items;
    for (SHORT c = 0; c < r.count; c++) {
      const ItemSymbol *symbol = FindSymbol(page->controls[c].symbol);
      ASSERT_NE(symbol, nullptr) << "control " << page->controls[c].controlId;
      // Item 0 means that the symbol names no item, so it is left out. Only the first appearance
      // is kept: controls whose symbols give 37, 0, 61, 37 yield {37, 61}.
      if (symbol->itemId && std::find(items.begin(), items.end(), symbol->itemId) == items.end())
        items.push_back(symbol->itemId);
    }
    EXPECT_EQ(items, r.items);
  }
}

// Picks its pages by flag and not from a list, so a new sheet page falls under these rules without
// a change here.
TEST(SheetPageControls, RowsKeepTheTableRules) {
  for (ULONGLONG i = 0; i < gPageTable.count; i++) {
    const PageRecord &page = gPageTable.rows[i];
    if (!(page.flags & (PAGE_DOCUMENT | PAGE_DEVICE))) continue;
    // The set is made anew for each page because the same id may return on another page. The
    // insert below reports false in its second member when the id was already there.
    std::set<WORD> ids;
    for (SHORT c = 0; c < page.controlCount; c++) {
      const ControlRecord &row = page.controls[c];
      std::string where = std::to_string(page.pageId) + " control " + std::to_string(row.controlId);
      EXPECT_TRUE(ids.insert(row.controlId).second) << where << ": one id per page";
      EXPECT_NE(FindSymbol(row.symbol), nullptr) << where;
      // A search that ends at the end of the array means an unlisted kind, so a control of a new
      // kind needs its number in kKnownKinds first.
      EXPECT_NE(std::find(std::begin(kKnownKinds), std::end(kKnownKinds), row.kind), std::end(kKnownKinds))
          << where << ": kind " << row.kind;
      // Run-time fields start empty; binding fills them in each context's copy.
      EXPECT_EQ(row.aliasId, 0) << where;
      EXPECT_EQ(row.node, nullptr) << where;
      EXPECT_EQ(row.item, nullptr) << where;
      EXPECT_EQ(row.window, nullptr) << where;
      EXPECT_EQ(row.state, 0) << where;
      if (row.kind == 23) {
        // A spin takes its node from the edit it steps, which must be on the same page.
        ASSERT_NE(row.buddy, 0) << where;
        // The lookup covers this page alone, so an edit with the right id on another page does not
        // satisfy it. The assertion before it rules out 0, which would mean that no buddy was set.
        EXPECT_NE(FindControl(page, (WORD)row.buddy), nullptr) << where << ": buddy " << row.buddy;
      }
    }
  }
}

// The expected rows hold symbol names and not symbol numbers. Each is reached through the
// control's number, so renumbering the symbols passes as long as the controls follow, while a
// control tied to another name fails.
TEST(SheetPageControls, ControlsNamedByIdAreWhereTheEngineLooks) {
  struct Row {
    WORD pageId;
    WORD controlId;
    const char *symbol;
    SHORT kind;  // 0: any kind
  };
  // A name may repeat within a page, as ZVX_RADIOLIST_3 does for 2122, 2126, 2127 and 2128: the
  // buttons of one group share a symbol and differ only by control id.
  const Row rows[] = {
      {1001, 2001, "ZVX_IDC_PRESET_ICONLIST", 50},
      {1001, 2007, "ZVX_IDC_PRESET_CHOICE_SOURCETRAY", 0},
      {1001, 2011, "ZVX_IDC_PRESET_CHOICE_OUTPUT", 0},
      {1001, 2017, "ZVX_IDC_PRESET_CHOICE_PAPERSIZE", 0},
      {1001, 2023, "ZVX_IDC_PRESET_CHOICE_PRINTSIZE", 0},
      {1001, 2032, "ZVX_IDC_PRESET_CHOICE_PRINTTYPE", 0},
      {1001, 2408, "ZVX_IDC_PRESET_EDIT_PRESETNAME", 0},
      {1002, 2007, "ZVX_IDC_PRESET_CHOICE_SOURCETRAY2", 0},
      {1002, 2017, "ZVX_IDC_PRESET_CHOICE_PAPERSIZE2", 0},
      {1002, 2036, "ZVX_IDC_BASIC_CHOICE_PRESETNAME", 0},
      {1002, 2039, "ZVX_IDC_BASIC_STATIC_PREVIEW", 0},
      {1002, 2041, "ZVX_IDC_BASIC_CHOICE_PRINT_TYPE", 0},
      {1002, 2053, "ZVX_IDC_BASIC_CHOICE_PRINTSIZE", 0},
      {1002, 2066, "ZVX_IDC_BASIC_CHOICE_OUTPUT", 0},
      {1003, 2085, "ZVX_IDC_EDIT_CHOICE_NUP_TYPE", 47},
      {1003, 2087, "ZVX_IDC_EDIT_CHOICE_DUPLEX_TYPE", 47},
      {1003, 2088, "ZVX_IDC_EDIT_CHOICE_STAMP", 0},
      {1003, 2089, "ZVX_IDC_EDIT_CHOICE_STAMP_TYPE", 0},
      {1003, 2407, "ZVX_IDC_EDIT_BUTTON_OVERLAY", 0},
      {1004, 2095, "ZVX_IDC_FINISH_CHOICE_PRESETNAME", 48},
      {1004, 2096, "ZVX_IDC_FINISH_BUTTON_MAINTENANCE", 21},
      {1004, 2097, "ZVX_IDC_FINISH_BUTTON_PRESETSAVE", 21},
      {1004, 2100, "ZVX_IDC_FINISH_CHOICE_STAPLE_TYPE", 47},
      {1004, 2102, "ZVX_IDC_FINISH_CHOICE_PUNCH_TYPE", 47},
      {1004, 2107, "ZVX_IDC_FINISH_BUTTON_DEFAULT", 21},
      {1004, 2390, "ZVX_IDC_FINISH_EDIT_NAME", 61},
      {1004, 2895, "ZVX_IDC_FINISH_CHOICE_Z_FOLD_TYPE", 47},
      {1005, 2109, "ZVX_IDC_OTHERS_CHOICE_PRESETNAME", 48},
      {1005, 2114, "ZVX_IDC_OTHERS_BUTTON_MAINTENANCE", 21},
      {1005, 2115, "ZVX_IDC_OTHERS_BUTTON_PRESETSAVE", 21},
      {1005, 2391, "ZVX_IDC_OTHERS_EDIT_NAME", 61},
      {1005, 2478, "ZVX_IDC_OTHERS_CHOICE_EMFSPOOL", 22},
      {1006, 2122, "ZVX_RADIOLIST_3", 41},
      {1006, 2126, "ZVX_RADIOLIST_3", 41},
      {1006, 2127, "ZVX_RADIOLIST_3", 41},
      {1006, 2128, "ZVX_RADIOLIST_3", 41},
      {1006, 2133, "ZVX_IDC_PRINTQUALITY_CHOICE_USER", 22},
      {1006, 2134, "ZVX_IDC_PRINTQUALITY_CHOICE_USER_TYPE", 48},
      {1006, 2136, "ZVX_IDC_PRINTQUALITY_BUTTON_USER", 21},
      {1010, 1, "ZVX_IDD_DIALOG_INIT_OK", 21},
      {1010, 2, "ZVX_IDD_DIALOG_INIT_CANCEL", 21},
      {1010, 2112, "ZVX_IDC_OTHERS_BUTTON_VERSION", 21},
      {1010, 2152, "ZVX_IDC_INIT_CHOICE_PRINTAREA", 48},
      {1010, 2159, "ZVX_IDC_INIT_GROUP_OPTION", 4},
      {1010, 2160, "ZVX_IDC_INIT_BUTTON_OPTION", 21},
      {1010, 2241, "ZVX_IDC_PRINTTYPE_EDIT_USERID", 61},
      {1010, 2570, "ZVX_IDC_INIT_BUTTON_USERCODE", 21},
      {1010, 2877, "ZVX_IDC_INIT_CHOICE_A4FIT", 22},
      {1010, 2410, "ZVX_IDC_INIT_STATIC_TRAY1", 1},
      {1010, 2411, "ZVX_IDC_INIT_STATIC_MULTITRAY", 1},
      {1010, 2412, "ZVX_IDC_INIT_STATIC_TRAY2", 1},
      {1010, 2413, "ZVX_IDC_INIT_STATIC_TRAY3", 1},
      {1010, 2538, "ZVX_IDC_INIT_STATIC_TRAY4", 1},
      {1010, 2539, "ZVX_IDC_INIT_STATIC_LCTTRAY", 1},
      {1010, 2540, "ZVX_IDC_INIT_STATIC_MANUALTRAY", 1},
      {1010, 2566, "ZVX_IDC_INIT_STATIC_NTRAY5", 1},
      {1010, 2770, "ZVX_IDC_INIT_STATIC_TRAY5", 1},
      {1011, 1, "ZVX_IDD_DIALOG_OPTION_OK", 21},
      {1011, 2, "ZVX_IDD_DIALOG_OPTION_CANCEL", 21},
      {1011, 2164, "ZVX_IDC_OPTION_CHOICE_OPTION", 42},
      {1011, 2166, "ZVX_IDC_OPTION_CHOICE_SOURCE", 105},
      {1011, 2168, "ZVX_IDC_OPTION_CHOICE_PAPERSIZE", 48},
      {1011, 2170, "ZVX_IDC_OPTION_CHOICE_PAPERMEDIA", 48},
      {1011, 2173, "ZVX_RADIOLIST_5", 41},
      {1011, 2175, "ZVX_RADIOLIST_5", 41},
      {1011, 2176, "ZVX_IDC_OPTION_BUTTON_DEFAULT", 21},
      {1011, 2551, "ZVX_IDC_OPTION_CHOICE_TRAYLOCK", 22},
      {1009, 2380, "ZVX_IDC_TTF_STATIC_LIST", 0},
      {1009, 2382, "ZVX_IDC_TTF_STATIC_TTF", 0},
      {1009, 2383, "ZVX_IDC_TTF_SELECT_TTF", 1},
      {1009, 2384, "ZVX_IDC_TTF_CHOICE_DEVICEFONT", 47},
      {1009, 2385, "ZVX_IDC_TTF_CHOICE_TTF", 47},
      {1009, 2386, "ZVX_IDC_TTF_BUTTON_DEFAULT", 21},
      {1015, 1, "ZVX_IDD_DIALOG_PRINTPOST_OK", 21},
      {1015, 2193, "ZVX_IDC_PRINTPOST_EDIT_TRAYNAME1", 61},
      {1015, 2195, "ZVX_IDC_PRINTPOST_EDIT_TRAYNAME2", 61},
      {1015, 2209, "ZVX_IDC_PRINTPOST_EDIT_TRAYNAME9", 61},
  };
  for (const Row &r : rows) {
    std::string where = std::to_string(r.pageId) + " control " + std::to_string(r.controlId);
    const PageRecord *page = FindPage(r.pageId);
    ASSERT_NE(page, nullptr) << where;
    const ControlRecord *row = FindControl(*page, r.controlId);
    // A missing control is recorded and skipped, so the remaining rows are still checked. A
    // missing page or symbol ends the test at once.
    EXPECT_NE(row, nullptr) << where;
    if (!row) continue;
    const ItemSymbol *symbol = FindSymbol(row->symbol);
    ASSERT_NE(symbol, nullptr) << where;
    // Compares the characters; comparing the pointers would only tell whether both strings share
    // an address.
    EXPECT_STREQ(symbol->name, r.symbol) << where;
    if (r.kind) {
      EXPECT_EQ(row->kind, r.kind) << where;
    }
  }
}

// Matches on the pair of symbol and value id, as the id alone could belong to a value of some
// other symbol.
TEST(SheetPageControls, RadioButtonsStandForTheirValueIds) {
  // A radio button is checked when its item's value id equals its control id, so every radio
  // button must carry the id of one value of its symbol.
  size_t radios = 0;
  // Page 4019 is not in this list. A page that gains radio buttons must be listed here, and the
  // total at the end must be raised with it.
  for (WORD pageId : {1001, 1002, 1003, 1004, 1005, 1006, 1010, 1011, 1009, 1008, 1015}) {
    const PageRecord *page = FindPage(pageId);
    ASSERT_NE(page, nullptr) << pageId;
    for (SHORT c = 0; c < page->controlCount; c++) {
      const ControlRecord &row = page->controls[c];
      if (row.kind != 41) continue;
      radios++;
      // Declared outside both table loops so that a hit in table A survives the pass over table B:
      // the inner loop's condition stops at the first match and then keeps B's loop from running
      // and overwriting the result.
      bool found = false;
      for (const ValueSymbolTable *table : {&gValueSymbolTableA, &gValueSymbolTableB})
        for (ULONGLONG v = 0; v < table->count && !found; v++)
          found = table->rows[v].symbol == (WORD)row.symbol && table->rows[v].valueId == row.controlId;
      EXPECT_TRUE(found) << pageId << " radio " << row.controlId;
    }
  }
  // Without a fixed total the test would also pass if no row had kind 41, because the check inside
  // the loop would never run.
  EXPECT_EQ(radios, 22u);  // orientation 2 + 2, print mode 8, print balance 3, quality 3, display 2, feed
                           // direction 2
}

}  // namespace

}  // namespace test_sheet_page_controls
