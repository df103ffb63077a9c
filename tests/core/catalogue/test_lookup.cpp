// Lookups of items, symbols, messages, pages and controls, and item storage addresses.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/catalogue/item_lookup.h"
#include "tests/core/item_test_context.h"

namespace test_lookup {

namespace {

using itemtest::MakeTestContext;

TEST(ItemFindById, RealTable) {
  auto tc = MakeTestContext();
  struct Case {
    WORD id;
    bool found;
  };
  const Case cases[] = {
      {0, false},  // 0
      {1, true},
      {722, true},
      {1555, true},
      {1556, false},
      {1989, false},  // 5
      {9999, false},
      {10000, false},
      {10001, true},
      {10434, true},
      {10435, false},  // 10
      {0xffff, false},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    ItemRow *row = ItemFindById(&tc->context, cases[r].id);
    EXPECT_EQ(row != nullptr, cases[r].found) << "row " << r;
    if (row) {
      EXPECT_EQ(row->id, cases[r].id) << "row " << r;
    }
  }
  EXPECT_EQ(ItemFindById(&tc->context, 10001), &tc->rows[1555]);
  EXPECT_EQ(ItemFindById(&tc->context, 10434), &tc->rows.back());
  // Every id of the table finds its own row.
  for (size_t i = 0; i < tc->rows.size(); i++)
    ASSERT_EQ(ItemFindById(&tc->context, tc->rows[i].id), &tc->rows[i]) << "row " << i;
  EXPECT_EQ(ItemFindById(nullptr, 1), nullptr);
}

TEST(ItemFindById, TinyTables) {
  // A table with gaps in both ranges: positions miss and the search decides.
  ItemRow rows[] = {
      {1, 0, 0, 0, 0, nullptr, nullptr, 0, 0, nullptr, 0},
      {2, 0, 0, 0, 0, nullptr, nullptr, 0, 0, nullptr, 0},
      {5, 0, 0, 0, 0, nullptr, nullptr, 0, 0, nullptr, 0},
      {10001, 0, 0, 0, 0, nullptr, nullptr, 0, 0, nullptr, 0},
      {10003, 0, 0, 0, 0, nullptr, nullptr, 0, 0, nullptr, 0},
  };
  ItemRowTable table = {std::size(rows), rows};
  struct Case {
    WORD base, id;
    int row;  // -1: none
  };
  const Case cases[] = {
      {2, 1, 0},  // 0
      {2, 2, 1},
      {2, 3, -1},
      {2, 5, 2},
      {2, 10001, 3},
      {2, 10002, -1},  // 5
      {2, 10003, 4},
      {2, 10004, -1},
      {0, 10001, 3},  // a base of 0 still finds the row by search
      {0, 4, -1},
      {2, 0, -1},  // 10
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    ItemRow *row = ItemTableFindById(&table, cases[r].base, cases[r].id);
    EXPECT_EQ(row, cases[r].row < 0 ? nullptr : &rows[cases[r].row]) << "row " << r;
  }
  ItemRowTable empty = {0, rows};
  EXPECT_EQ(ItemTableFindById(&empty, 2, 1), nullptr);
  EXPECT_EQ(ItemTableFindById(nullptr, 2, 1), nullptr);
  // Counts are read as signed 16-bit numbers: 0x10000 rows read as none.
  ItemRowTable wrapped = {0x10000, rows};
  EXPECT_EQ(ItemTableFindById(&wrapped, 2, 1), nullptr);
}

TEST(ItemFindBySymbol, RowSymbolThenSymbolTable) {
  auto tc = MakeTestContext();
  // Symbol 37 is carried by item 40; symbol 1 names no item; 0 finds nothing.
  struct Case {
    WORD symbol, item;
  };
  const Case cases[] = {
      {383, 7},  // 0
      {37, 40},
      {0, 0},
      {1, 0},
      {1701, 0},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    ItemRow *row = ItemFindBySymbol(&tc->context, cases[r].symbol);
    EXPECT_EQ(row ? row->id : 0, cases[r].item) << "row " << r;
  }
  // A symbol no row carries but whose symbol row names an item gives that item.
  ItemRow *target = ItemFindById(&tc->context, 10239);
  ASSERT_NE(target, nullptr);
  WORD symbol = target->uiSymbol;
  ASSERT_NE(symbol, 0);
  target->uiSymbol = 0;
  EXPECT_EQ(ItemFindBySymbol(&tc->context, symbol), target);
  EXPECT_EQ(ItemFindBySymbol(nullptr, 383), nullptr);
}

// The index answers as the linear search does: for every symbol of the real tables, and on small
// tables where a symbol is carried by several rows or named by several symbol rows.
TEST(ItemSymbolIndex, AnswersAsTheSearch) {
  auto tc = MakeTestContext();
  // One row gives its symbol up: the symbol table then decides for it.
  ItemRow *moved = ItemFindById(&tc->context, 10239);
  ASSERT_NE(moved, nullptr);
  const WORD movedSymbol = moved->uiSymbol;
  moved->uiSymbol = 0;
  ItemSymbolIndex index;
  ASSERT_TRUE(ItemSymbolIndexBuild(&tc->context, &index));
  std::vector<WORD> symbols = {0, 1, 0xffff};
  for (const ItemRow &row : tc->rows) symbols.push_back(row.uiSymbol);
  const ItemSymbolTable *named = CtxGetTemplate()->itemSymbols;
  for (ULONGLONG i = 0; i < named->count; i++) symbols.push_back(named->rows[i].symbol);
  for (WORD symbol : symbols)
    ASSERT_EQ(ItemSymbolIndexFind(&tc->context, &index, symbol), ItemFindBySymbol(&tc->context, symbol))
        << "symbol " << symbol;
  EXPECT_EQ(ItemSymbolIndexFind(&tc->context, &index, movedSymbol), moved);
  EXPECT_EQ(ItemSymbolIndexFind(nullptr, &index, 383), nullptr);
  ItemSymbolIndexFree(&index);
  // An index that was never built (or ran out of memory) searches.
  ItemSymbolIndex none = {};
  EXPECT_EQ(ItemSymbolIndexFind(&tc->context, &none, 383), ItemFindBySymbol(&tc->context, 383));

  ItemRow rows[] = {
      {1, 0, 0, 0, 0, nullptr, nullptr, 0, 0, nullptr, 0},
      {2, 7, 0, 0, 0, nullptr, nullptr, 0, 0, nullptr, 0},
      {3, 9, 0, 0, 0, nullptr, nullptr, 0, 0, nullptr, 0},
      {4, 7, 0, 0, 0, nullptr, nullptr, 0, 0, nullptr, 0},
      {5, 0xffff, 0, 0, 0, nullptr, nullptr, 0, 0, nullptr, 0},
  };
  ItemRowTable table = {std::size(rows), rows};
  const ItemSymbol symbolRows[] = {
      {3, 7, 0, "a"},    // behind a row carrying 7: not used
      {0, 11, 0, "b"},   // names no item: the later row of 11 is not used either
      {5, 11, 0, "c"},
      {4, 12, 0, "d"},
      {2, 12, 0, "e"},
      {9, 13, 0, "f"},   // an item not in the table
  };
  const ItemSymbolTable symbolTable = {std::size(symbolRows), symbolRows};
  DriverContext small = {};
  small.itemTable = &table;
  small.itemSymbols = &symbolTable;
  const struct {
    WORD symbol;
    int row;  // -1: none
  } cases[] = {
      {7, 1},  // 0: the first of two rows
      {9, 2},
      {0xffff, 4},
      {11, -1},
      {12, 3},
      {13, -1},  // 5
      {0, -1},
      {8, -1},
  };
  ASSERT_TRUE(ItemSymbolIndexBuild(&small, &index));
  for (size_t r = 0; r < std::size(cases); r++) {
    ItemRow *expected = cases[r].row < 0 ? nullptr : &rows[cases[r].row];
    EXPECT_EQ(ItemFindBySymbol(&small, cases[r].symbol), expected) << "row " << r;
    EXPECT_EQ(ItemSymbolIndexFind(&small, &index, cases[r].symbol), expected) << "row " << r;
  }
  ItemSymbolIndexFree(&index);
  EXPECT_EQ(index.rows, nullptr);
  // Tables without rows (an empty context) index to nothing.
  DriverContext empty = {};
  const ItemSymbolTable noSymbols = {0, nullptr};
  empty.itemSymbols = &noSymbols;
  ASSERT_TRUE(ItemSymbolIndexBuild(&empty, &index));
  EXPECT_EQ(ItemSymbolIndexFind(&empty, &index, 7), nullptr);
  ItemSymbolIndexFree(&index);
}

TEST(ItemNames, ByNameAndById) {
  auto tc = MakeTestContext();
  struct Case {
    WORD id;
    const char16_t *name;
  };
  const Case cases[] = {
      {7, u"dmOrientation"},  // 0
      {37, u"zdmPresetNo"},
      {233, u"zdmZEPTVer"},
      {1018, u"wdmBuiltInFunc"},
      {704, nullptr},   // no name
      {1556, nullptr},  // 5: not in the table
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    LPCWSTR name = ItemGetName(&tc->context, cases[r].id);
    if (!cases[r].name) {
      EXPECT_EQ(name, nullptr) << "row " << r;
      continue;
    }
    ASSERT_NE(name, nullptr) << "row " << r;
    EXPECT_EQ(std::u16string(name), cases[r].name) << "row " << r;
    ItemRow *row = ItemFindByName(&tc->context, cases[r].name);
    ASSERT_NE(row, nullptr) << "row " << r;
    EXPECT_EQ(row->id, cases[r].id) << "row " << r;
  }
  EXPECT_EQ(ItemFindByName(&tc->context, u"dmorientation"), nullptr);
  EXPECT_EQ(ItemFindByName(&tc->context, u"dmOrientationX"), nullptr);
}

TEST(ItemSymbolLookups, ByIdAndName) {
  struct Case {
    WORD symbol;
    const char *name;
    WORD item;
  };
  const Case cases[] = {
      {10, "ZVX_zdmJobBinder", 704},  // 0
      {1700, "ZVX_IDD_DIALOG_ORIENTATION_HELP", 0},
      {285, "ZVX_IDD_PRESET", 0},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const ItemSymbol *byId = ItemSymbolFindById(cases[r].symbol);
    const ItemSymbol *byName = ItemSymbolFindByName(cases[r].name);
    ASSERT_NE(byId, nullptr) << "row " << r;
    EXPECT_EQ(byId, byName) << "row " << r;
    EXPECT_STREQ(byId->name, cases[r].name) << "row " << r;
    EXPECT_EQ(byId->itemId, cases[r].item) << "row " << r;
  }
  EXPECT_EQ(ItemSymbolFindById(0), nullptr);
  EXPECT_EQ(ItemSymbolFindById(1701), nullptr);
  EXPECT_EQ(ItemSymbolFindByName("zvx_zdmJobBinder"), nullptr);
  EXPECT_EQ(ItemSymbolFindByName(nullptr), nullptr);
}

TEST(ValueSymbolLookups, FirstTableBeforeSecond) {
  struct Case {
    WORD item, valueId;
    const char *name;
    WORD symbol;
    DWORD value;
  };
  // dmDefaultSource has rows in both tables; the first table's rows carry the stored values.
  const Case cases[] = {
      {13, 2, "IDS_SOURCE_TRAY1", 370, 1},  // 0
      {13, 1, "IDS_SOURCE_AUTO", 370, 7},
      {13, 8, "IDS_SOURCE_MULTI", 370, 4},
      {704, 0, "ZDMJOBBINDER_OFF", 10, 0},
      {704, 8, "ZDMJOBBINDER_QWENDARO2", 10, 6},
      {1018, 100, "BUILT_IN_FUNC_RESET", 130, 100},  // 5
      {114, 744, "IDS_HF_STR_FORM_DEFSTR", 1139, 0},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const ValueSymbol *v = ValueSymbolFindByIndex(cases[r].item, cases[r].valueId);
    ASSERT_NE(v, nullptr) << "row " << r;
    EXPECT_STREQ(v->name, cases[r].name) << "row " << r;
    EXPECT_EQ(v->symbol, cases[r].symbol) << "row " << r;
    EXPECT_EQ(v->value, cases[r].value) << "row " << r;
  }
  EXPECT_EQ(ValueSymbolFindByIndex(13, 4), nullptr);
  EXPECT_EQ(ValueSymbolFindByName("ZDMJOBBINDER_off"), nullptr);
  const ValueSymbol *byName = ValueSymbolFindByName("ZDMJOBBINDER_QW4PASS");
  ASSERT_NE(byName, nullptr);
  EXPECT_EQ(byName->itemId, 704);
  EXPECT_EQ(byName->value, 11u);
}

// The driver's own tables are searched by item: for every row's item and value, its
// neighbours and ids no table holds, the answer is the first match of a search of both whole
// tables.
TEST(ValueSymbolLookups, SearchByItemFindsTheFirstMatch) {
  const ContextTemplate *t = CtxGetTemplate();
  const ValueSymbolTable *tables[] = {t->valueSymbolsA, t->valueSymbolsB};
  size_t asked = 0, found = 0;
  auto check = [&](WORD item, WORD valueId) {
    const ValueSymbol *want = ValueSymbolTablesFindByIndex(tables[0], tables[1], item, valueId);
    EXPECT_EQ(want, ValueSymbolFindByIndex(item, valueId)) << "item " << item << " value " << valueId;
    asked++;
    found += want != nullptr;
  };
  for (const ValueSymbolTable *table : tables) {
    ASSERT_NE(nullptr, table);
    for (DWORD i = 0; i < table->count; i++) {
      const ValueSymbol &row = table->rows[i];
      for (int delta : {-1, 0, 1}) check(row.itemId, (WORD)(row.valueId + delta));
      check((WORD)(row.itemId + 1), row.valueId);
    }
  }
  for (WORD item : {(WORD)0, (WORD)1, (WORD)0xffff}) check(item, 0);
  EXPECT_GT(found, asked / 3);
}

TEST(ValueSymbolLookups, TinyTablesFirstMatchWins) {
  const ValueSymbol a[] = {
      {5, 1, 10, 0, 1, 0, "FIVE_TEN_A", 1, 0},
      {5, 1, 10, 0, 1, 0, "FIVE_TEN_A2", 2, 0},
  };
  const ValueSymbol b[] = {
      {5, 1, 10, 0, 1, 0, "FIVE_TEN_B", 3, 0},
      {5, 1, 11, 0, 1, 0, "FIVE_ELEVEN_B", 4, 0},
      {6, 1, 10, 0, 1, 0, "FIVE_TEN_A", 5, 0},
  };
  ValueSymbolTable ta = {std::size(a), a}, tb = {std::size(b), b};
  EXPECT_EQ(ValueSymbolTablesFindByIndex(&ta, &tb, 5, 10), &a[0]);
  EXPECT_EQ(ValueSymbolTablesFindByIndex(&ta, &tb, 5, 11), &b[1]);
  EXPECT_EQ(ValueSymbolTablesFindByIndex(&ta, &tb, 6, 11), nullptr);
  EXPECT_EQ(ValueSymbolTablesFindByName(&ta, &tb, "FIVE_TEN_A"), &a[0]);
  EXPECT_EQ(ValueSymbolTablesFindByName(&ta, &tb, "FIVE_TEN_B"), &b[0]);
  EXPECT_EQ(ValueSymbolTablesFindByIndex(nullptr, &tb, 5, 10), &b[0]);
}

TEST(MessageSymbolLookups, ContextOrTemplate) {
  auto tc = MakeTestContext();
  const MessageSymbol mine[] = {
      {300, 1, 0, "ZVX_MineMessage", {}},
  };
  MessageSymbolTable table = {std::size(mine), mine};
  struct Case {
    bool withOwnTable;
    WORD number;
    const char *name;
    bool found;
  };
  const Case cases[] = {
      {false, 255, "ZVX_ScaleIllegalMessage", true},  // 0
      {false, 284, "ZVX_DuplexSetMessage", true},
      {false, 300, "ZVX_MineMessage", false},
      {true, 300, "ZVX_MineMessage", true},
      {true, 255, "ZVX_ScaleIllegalMessage", false},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    tc->context.messageSymbols = cases[r].withOwnTable ? &table : CtxGetTemplate()->messageSymbols;
    const MessageSymbol *byId = MessageSymbolFindById(&tc->context, cases[r].number);
    const MessageSymbol *byName = MessageSymbolFindByName(&tc->context, cases[r].name);
    EXPECT_EQ(byId != nullptr, cases[r].found) << "row " << r;
    EXPECT_EQ(byId, byName) << "row " << r;
  }
  // Without a context the template's table is searched.
  EXPECT_NE(MessageSymbolFindById(nullptr, 270), nullptr);
  EXPECT_EQ(MessageSymbolFindById(nullptr, 254), nullptr);
  EXPECT_STREQ(MessageSymbolFindByName(nullptr, "ZVX_NupOnMessage")->name, "ZVX_NupOnMessage");

  tc->context.messageSymbols = CtxGetTemplate()->messageSymbols;
  struct Index {
    LONG index;
    WORD number;  // 0: none
  };
  const Index indexes[] = {
      {0, 255},  // 0
      {29, 284},
      {30, 0},
      {-1, 0},
  };
  EXPECT_EQ(MessageSymbolGetCount(&tc->context), 30);
  EXPECT_EQ(MessageSymbolGetCount(nullptr), 30);
  for (size_t r = 0; r < std::size(indexes); r++) {
    const MessageSymbol *m = MessageSymbolGetRow(&tc->context, indexes[r].index);
    EXPECT_EQ(m ? m->number : 0, indexes[r].number) << "row " << r;
  }
}

// A context whose pages carry a few controls, to exercise the control lookups.
struct PagesWithControls {
  std::unique_ptr<itemtest::TestContext> tc = MakeTestContext();
  ControlRecord first[2] = {}, second[3] = {};
  HWND windows[3] = {(HWND)0x1000, (HWND)0x2000, (HWND)0x3000};

  PagesWithControls() {
    // Only the controls below: the pages' own rows are left out.
    for (PageRecord &page : tc->pages) page.controls = nullptr, page.controlCount = 0;
    first[0].controlId = 2001, first[0].symbol = 500;
    first[1].controlId = 2002, first[1].symbol = 501, first[1].window = windows[0];
    second[0].controlId = 2002, second[0].symbol = 600;
    second[1].controlId = 2010, second[1].symbol = 501, second[1].window = windows[1];
    second[2].controlId = 2011, second[2].symbol = 1555;
    tc->pages[0].controls = first, tc->pages[0].controlCount = 2;
    tc->pages[3].controls = second, tc->pages[3].controlCount = 3;
    tc->pages[3].window = windows[2];
  }
};

TEST(PageLookups, ByIdWindowAndName) {
  PagesWithControls p;
  DriverContext *c = &p.tc->context;
  struct Case {
    WORD pageId;
    int index;  // -1 none
  };
  const Case cases[] = {
      {1001, 0},  // 0
      {1004, 3},
      {4013, 78},
      {1000, -1},
      {0, -1},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    PageRecord *page = PageFindById(c, cases[r].pageId);
    EXPECT_EQ(page, cases[r].index < 0 ? nullptr : &p.tc->pages[cases[r].index]) << "row " << r;
  }
  EXPECT_EQ(PageFindByWindow(c, p.windows[2]), &p.tc->pages[3]);
  EXPECT_EQ(PageFindByWindow(c, p.windows[0]), nullptr);
  EXPECT_EQ(PageFindByWindow(c, nullptr), nullptr);
  EXPECT_EQ(PageFindByName(c, "ZVX_IDD_FINISH"), &p.tc->pages[3]);
  EXPECT_EQ(PageFindByName(c, "ZVX_IDD_finish"), nullptr);
  // Without a context the template's pages are searched.
  const PageRecord *t = PageFindByName(nullptr, "ZVX_FILESAVE");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->pageId, 4009);
  EXPECT_EQ(t, &CtxGetTemplate()->pageTable->rows[74]);
}

TEST(PageLookups, GetControlChecksTheIndex) {
  PagesWithControls p;
  struct Case {
    int page;
    LONG index;
    int control;  // -1 none
  };
  const Case cases[] = {
      {0, 0, 0},  // 0
      {0, 1, 1},
      {0, 2, -1},  // equal to the count
      {0, -1, -1},
      {1, 0, -1},  // a page without controls
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    ControlRecord *control = PageGetControl(&p.tc->pages[cases[r].page], cases[r].index);
    EXPECT_EQ(control, cases[r].control < 0 ? nullptr : &p.first[cases[r].control]) << "row " << r;
  }
  EXPECT_EQ(PageGetControl(nullptr, 0), nullptr);
}

TEST(ControlLookups, OnePageOrAllPagesFirstMatchWins) {
  PagesWithControls p;
  DriverContext *c = &p.tc->context;
  PageRecord *page0 = &p.tc->pages[0], *page3 = &p.tc->pages[3];
  EXPECT_EQ(CtlFindById(c, nullptr, 2002), &p.first[1]);
  EXPECT_EQ(CtlFindById(c, page3, 2002), &p.second[0]);
  EXPECT_EQ(CtlFindById(c, page0, 2010), nullptr);
  EXPECT_EQ(CtlFindById(c, nullptr, 2010), &p.second[1]);
  EXPECT_EQ(CtlFindById(c, nullptr, 9999), nullptr);
  EXPECT_EQ(CtlFindBySymbol(c, nullptr, 501), &p.first[1]);
  EXPECT_EQ(CtlFindBySymbol(c, page3, 501), &p.second[1]);
  EXPECT_EQ(CtlFindByWindow(c, nullptr, p.windows[1]), &p.second[1]);
  EXPECT_EQ(CtlFindByWindow(c, page0, p.windows[1]), nullptr);
  EXPECT_EQ(CtlFindByWindow(c, nullptr, nullptr), nullptr);
  EXPECT_EQ(CtlFindBySymbolName(c, nullptr, "ZVX_IDC_VERSION_EDIT_DRIVER_VERSION"), &p.second[2]);
  EXPECT_EQ(CtlFindBySymbolName(c, page0, "ZVX_IDC_VERSION_EDIT_DRIVER_VERSION"), nullptr);
  EXPECT_EQ(CtlFindBySymbolName(c, nullptr, "ZVX_NO_SUCH_SYMBOL"), nullptr);
}

TEST(PageLookups, ContextWithoutPageTable) {
  auto tc = MakeTestContext(false);
  DriverContext *c = &tc->context;
  EXPECT_EQ(PageFindById(c, 1001), nullptr);
  EXPECT_EQ(PageFindByWindow(c, (HWND)0x1000), nullptr);
  EXPECT_EQ(PageFindByName(c, "ZVX_IDD_PRESET"), nullptr);
  EXPECT_EQ(CtlFindById(c, nullptr, 2001), nullptr);
  EXPECT_EQ(CtlFindBySymbol(c, nullptr, 500), nullptr);
  EXPECT_EQ(CtlFindBySymbolName(c, nullptr, "ZVX_IDC_VERSION_EDIT_DRIVER_VERSION"), nullptr);
  // Items, symbols and messages do not need pages.
  EXPECT_NE(ItemFindById(c, 10001), nullptr);
  EXPECT_NE(ItemFindBySymbol(c, 383), nullptr);
  EXPECT_NE(MessageSymbolFindById(c, 255), nullptr);
}

TEST(ItemAddresses, OneItemInEachArea) {
  auto tc = MakeTestContext();
  DriverContext *c = &tc->context;
  struct Case {
    WORD id;
    DWORD devmodeOffset;  // buffer start + area base + item offset
  };
  const Case cases[] = {
      {7, 76},                  // 0: dmOrientation, area 1
      {704, 224},               // zdmJobBinder in the private part
      {722, 1235},              // last environment byte
      {10001, 1236 + 0},        // first printer-level item
      {1453, 1236 + 860},
      {723, 6500 + 0},          // 5: first scratch item
      {953, 6500 + 1384},
      {1555, 6500 + 3574},      // last scratch item
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    ItemRow *row = ItemFindById(c, cases[r].id);
    ASSERT_NE(row, nullptr) << "row " << r;
    DWORD expected = cases[r].devmodeOffset;
    EXPECT_EQ(ItemGetAddress(c, row), tc->devmode.data() + expected) << "row " << r;
    EXPECT_EQ(ItemGetSavedAddress(c, row), tc->previous.data() + expected) << "row " << r;
    EXPECT_EQ(ItemGetLockDefaultAddress(c, row), tc->lockDefault.data() + expected) << "row " << r;
  }
}

TEST(ItemAddresses, EveryRowLiesInsideTheBuffer) {
  auto tc = MakeTestContext();
  for (size_t i = 0; i < tc->rows.size(); i++) {
    BYTE *p = ItemGetAddress(&tc->context, &tc->rows[i]);
    ASSERT_NE(p, nullptr) << "row " << i;
    EXPECT_LE(p + ItemTypeGetSize(tc->rows[i].type), tc->devmode.data() + DEVMODE_BUFFER_SIZE) << "row " << i;
  }
}

TEST(ItemAddresses, FailCleanly) {
  auto tc = MakeTestContext();
  DriverContext *c = &tc->context;
  // The rows that end their areas: the scratch area's at 3576, the printer area's at 5264.
  ItemRow *scratch = nullptr, *printer = nullptr;
  for (ItemRow &row : tc->rows) {
    DWORD end = row.offset + ItemTypeGetSize(row.type);
    if (ItemTypeGetArea(row.type) == ITEM_AREA_SCRATCH && end == DEVMODE_SCRATCH_AREA_SIZE) scratch = &row;
    if (ItemTypeGetArea(row.type) == ITEM_AREA_PRINTER && end == DEVMODE_PRINTER_AREA_SIZE) printer = &row;
  }
  ASSERT_TRUE(scratch && printer);

  // Storage area 0 has no address.
  ItemRow none = *scratch;
  none.type = ItemTypeMake(ITEM_AREA_NONE, ITEM_KIND_U8, 1);
  EXPECT_EQ(ItemGetAddress(c, &none), nullptr);
  EXPECT_EQ(ItemGetAddress(c, nullptr), nullptr);
  EXPECT_EQ(ItemGetAddress(nullptr, scratch), nullptr);

  // Bases that would put a value past the end of the buffer give no address.
  struct Case {
    WORD bases[3];
    bool scratchOk, printerOk;
  };
  const Case cases[] = {
      {{0, 1236, 6500}, true, true},  // 0
      {{0, 1236, 6501}, false, true},  // the scratch area one byte too far
      {{0, 1236, 0xffff}, false, true},
      {{0, 4812, 6500}, true, true},   // the printer area's end on the buffer's end
      {{0, 4813, 6500}, true, false},  // 5: one byte further
      {{0, 0xffff, 6500}, true, false},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    itemtest::WriteAreaBases(tc->devmode.data(), cases[r].bases);
    EXPECT_EQ(ItemGetAddress(c, scratch) != nullptr, cases[r].scratchOk) << "row " << r;
    EXPECT_EQ(ItemGetAddress(c, printer) != nullptr, cases[r].printerOk) << "row " << r;
  }

  // A light context has no devmode; a work area without buffers has no saved addresses.
  c->devmode = nullptr;
  EXPECT_EQ(ItemGetAddress(c, scratch), nullptr);
  c->workArea->previousValues = nullptr;
  c->workArea->lockDefault = nullptr;
  EXPECT_EQ(ItemGetSavedAddress(c, scratch), nullptr);
  EXPECT_EQ(ItemGetLockDefaultAddress(c, scratch), nullptr);
  c->workArea = nullptr;
  EXPECT_EQ(ItemGetSavedAddress(c, scratch), nullptr);
}

TEST(ItemAddresses, BasesAreReadFromTheAddressedBuffer) {
  // A buffer at an odd address with its own bases: the bases are read without alignment.
  std::vector<BYTE> storage(DEVMODE_BUFFER_SIZE + 1, 0);
  BYTE *buffer = storage.data() + 1;
  const WORD bases[3] = {0, 1000, 6000};
  itemtest::WriteAreaBases(buffer, bases);
  ItemRow row = {};
  row.type = ItemTypeMake(ITEM_AREA_PRINTER, ITEM_KIND_U16, 2);
  row.offset = 10;
  EXPECT_EQ(ItemGetBufferAddress(buffer, DEVMODE_BUFFER_SIZE, &row), buffer + 1010);
  row.type = ItemTypeMake(ITEM_AREA_SCRATCH, ITEM_KIND_U16, 2);
  EXPECT_EQ(ItemGetBufferAddress(buffer, DEVMODE_BUFFER_SIZE, &row), buffer + 6010);
  // A buffer too small to hold the header gives nothing.
  EXPECT_EQ(ItemGetBufferAddress(buffer, DEVMODE_AREA_BASES_OFFSET + 5, &row), nullptr);
}

}  // namespace

}  // namespace test_lookup
