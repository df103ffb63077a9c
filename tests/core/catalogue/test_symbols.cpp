// Integrity of the symbol tables, the message table and the page table.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>

#include "core/catalogue/context_template.h"
#include "core/catalogue/item_lookup.h"

namespace test_symbols {

namespace {

// Checks that the symbol, value, message and page tables agree with one another and with the item
// table. References are followed by linear lookups that give null when nothing matches: symbol to
// item, item back to its symbol, value to both, and page to symbol. Totals are exact, so adding or
// removing a row means changing the numbers here too. Small quoted samples then pin single rows,
// which the general rules could not tell from other consistent data.
const ItemDescriptor *FindItem(WORD id) {
  for (ULONGLONG i = 0; i < gItemTable.count; i++)
    if (gItemTable.rows[i].id == id) return &gItemTable.rows[i];
  return nullptr;
}

// Scans for the number instead of using it as an index, because the numbering test proves a
// complete set of numbers but not that the rows stand in that order.
const ItemSymbol *FindSymbol(WORD symbol) {
  for (ULONGLONG i = 0; i < gItemSymbolTable.count; i++)
    if (gItemSymbolTable.rows[i].symbol == symbol) return &gItemSymbolTable.rows[i];
  return nullptr;
}

// Case matters, and a string shorter than the prefix does not match, since the comparison meets
// its terminator first. Both pointers must be non-null.
bool StartsWith(const char *s, const char *prefix) { return strncmp(s, prefix, strlen(prefix)) == 0; }

// No gap is searched for directly: 1700 rows, each numbered from 1 to 1700 and none twice, must
// use every number.
TEST(ItemSymbols, NumberedWithoutGapsAndUniquelyNamed) {
  ASSERT_EQ(gItemSymbolTable.count, 1700u);
  std::set<WORD> numbers;
  std::set<std::string> names;
  for (ULONGLONG i = 0; i < gItemSymbolTable.count; i++) {
    const ItemSymbol &s = gItemSymbolTable.rows[i];
    EXPECT_TRUE(s.symbol >= 1 && s.symbol <= 1700) << "row " << i;
    EXPECT_TRUE(numbers.insert(s.symbol).second) << "row " << i;
    // This has to stop the test, because the next line builds a std::string from the name, which
    // must not be done from null.
    ASSERT_NE(s.name, nullptr) << "row " << i;
    EXPECT_TRUE(names.insert(s.name).second) << "row " << i << " " << s.name;
    EXPECT_EQ(s.reserved, 0u) << "row " << i;
  }
  EXPECT_EQ(numbers.size(), 1700u);
}

TEST(ItemSymbols, NameGroupsAndItems) {
  struct Group {
    const char *prefix;
    size_t rows;
  };
  // No prefix here begins another, so a row counts in at most one group. The four add up to 1398,
  // which leaves 302 of the 1700 symbols, such as IDOKBUTTON, outside them.
  const Group groups[] = {
      {"ZVX_IDC_", 1076},  // 0
      {"ZVX_IDD_", 222},
      {"ZVX_ITEM_", 66},
      {"ZVX_RADIOLIST_", 34},
  };
  size_t counts[std::size(groups)] = {};
  size_t withoutItem = 0;
  for (ULONGLONG i = 0; i < gItemSymbolTable.count; i++) {
    const ItemSymbol &s = gItemSymbolTable.rows[i];
    for (size_t g = 0; g < std::size(groups); g++)
      if (StartsWith(s.name, groups[g].prefix)) counts[g]++;
    // Item 0 marks a symbol without an item. With 1203 of those expected, the other 497 rows must
    // each lead to an existing item.
    if (s.itemId == 0)
      withoutItem++;
    else
      EXPECT_NE(FindItem(s.itemId), nullptr) << "row " << i << " names item " << s.itemId;
  }
  for (size_t g = 0; g < std::size(groups); g++) EXPECT_EQ(counts[g], groups[g].rows) << "group " << g;
  // (The staple and punch check boxes name their switches, items 63 and 62.)
  EXPECT_EQ(withoutItem, 1203u);
}

// Follows the link from item to symbol and back. Only this direction is tested: a symbol may name
// an item whose uiSymbol is a different one.
TEST(ItemSymbols, UiSymbolOfEveryItemNamesThatItem) {
  for (ULONGLONG i = 0; i < gItemTable.count; i++) {
    const ItemDescriptor &d = gItemTable.rows[i];
    if (d.uiSymbol == 0) continue;
    const ItemSymbol *s = FindSymbol(d.uiSymbol);
    ASSERT_NE(s, nullptr) << "row " << i;
    EXPECT_EQ(s->itemId, d.id) << "row " << i << " symbol " << s->name;
  }
}

TEST(ItemSymbols, QuotedRows) {
  struct Row {
    WORD symbol, item;
    const char *name;
  };
  // The sample includes both ends of the numbering, 1 and 1700. Names or items shifted against the
  // numbers could still be unique and complete, and would show only here.
  const Row rows[] = {
      {1, 0, "IDOKBUTTON"},  // 0
      {10, 704, "ZVX_zdmJobBinder"},
      {88, 1, "ZVX_DeviceName"},
      {1555, 1250, "ZVX_IDC_VERSION_EDIT_DRIVER_VERSION"},
      {1556, 0, "ZVX_IDC_VERSION_STATIC_NOTICE1"},
      {1558, 0, "ZVX_IDC_VERSION_STATIC_NOTICE3"},  // 5
      {1700, 0, "ZVX_IDD_DIALOG_ORIENTATION_HELP"},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    const ItemSymbol *s = FindSymbol(rows[r].symbol);
    ASSERT_NE(s, nullptr) << "row " << r;
    EXPECT_EQ(s->itemId, rows[r].item) << "row " << r;
    EXPECT_STREQ(s->name, rows[r].name) << "row " << r;
  }
}

TEST(ValueSymbols, RowsNameExistingItemsAndSymbols) {
  EXPECT_EQ(gValueSymbolTableA.count, 2992u);
  EXPECT_EQ(gValueSymbolTableB.count, 955u);
  std::map<std::string, size_t> resourceGroups;
  size_t itemZero = 0, flagZero = 0, builtIn = 0;
  const ValueSymbolTable *tables[] = {&gValueSymbolTableA, &gValueSymbolTableB};
  for (int t = 0; t < 2; t++) {
    for (ULONGLONG i = 0; i < tables[t]->count; i++) {
      const ValueSymbol &v = tables[t]->rows[i];
      ASSERT_NE(v.name, nullptr) << "table " << t << " row " << i;
      const ItemSymbol *s = FindSymbol(v.symbol);
      ASSERT_NE(s, nullptr) << "table " << t << " row " << i;
      // The OR of the three fields is 0 only if each of them is 0.
      EXPECT_EQ(v.reserved1 | v.reserved2 | v.reserved3, 0u) << "table " << t << " row " << i;
      if (v.itemId == 0) {
        itemZero++;
        std::string name = v.name;
        // Groups by the name up to and including its first underscore, so IDS_HF_STR_FORM_DEFSTR
        // would count under "IDS_". A name without an underscore lands under the empty key,
        // because npos + 1 wraps to 0.
        resourceGroups[name.substr(0, name.find('_') + 1)]++;
        EXPECT_EQ(v.flags, 0u) << "table " << t << " row " << i;
      } else {
        EXPECT_NE(FindItem(v.itemId), nullptr) << "table " << t << " row " << i;
        // The item is stored both here and in the symbol row, and the two copies must agree.
        EXPECT_EQ(s->itemId, v.itemId) << "table " << t << " row " << i;
      }
      if (v.flags == 0) flagZero++;
      if (v.itemId == 1018 && StartsWith(v.name, "BUILT_IN_FUNC_")) builtIn++;
    }
  }
  EXPECT_EQ(itemZero, 432u);
  // One more than the 432 rows without an item, whose flags were all checked to be 0; the extra
  // row is looked up by name below.
  EXPECT_EQ(flagZero, 433u);
  EXPECT_EQ(builtIn, 66u);
  // The four groups add up to 241 + 142 + 39 + 10 = 432, the whole of itemZero, so no resource row
  // has another prefix. A missing group reads as 0 and fails its comparison.
  EXPECT_EQ(resourceGroups["IDB_"], 241u);
  EXPECT_EQ(resourceGroups["IDS_"], 142u);
  EXPECT_EQ(resourceGroups["IDC_"], 39u);
  EXPECT_EQ(resourceGroups["Opt_"], 10u);
  // The one item row without the flag is the default text of the header and footer string.
  const ValueSymbol *text = ValueSymbolFindByName("IDS_HF_STR_FORM_DEFSTR");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->itemId, 114);
  EXPECT_EQ(text->flags, 0u);
}

TEST(MessageSymbols, ThirtyMessagesNumbered255To284) {
  ASSERT_EQ(gMessageSymbolTable.count, 30u);
  for (ULONGLONG i = 0; i < gMessageSymbolTable.count; i++) {
    const MessageSymbol &m = gMessageSymbolTable.rows[i];
    // Fixes the row order as well as the numbers. The sample below relies on it when it takes
    // number - 255 as the index, so 284 reads row 29, the last of the 30.
    EXPECT_EQ(m.number, 255 + i) << "row " << i;
    EXPECT_TRUE(StartsWith(m.name, "ZVX_")) << "row " << i;
    EXPECT_EQ(m.reserved1, 0u) << "row " << i;
  }
  struct Row {
    WORD number, stringId;
    const char *name;
  };
  const Row rows[] = {
      {255, 235, "ZVX_ScaleIllegalMessage"},  // 0
      {259, 239, "ZVX_CopiesIllegalMessage"},
      {283, 10062, "ZVX_OverlaySaveBuffNuffMessage"},
      {284, 10080, "ZVX_DuplexSetMessage"},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    const MessageSymbol &m = gMessageSymbolTable.rows[rows[r].number - 255];
    EXPECT_EQ(m.stringId, rows[r].stringId) << "row " << r;
    EXPECT_STREQ(m.name, rows[r].name) << "row " << r;
  }
}

TEST(PageTable, SeventyNinePages) {
  ASSERT_EQ(gPageTable.count, 79u);
  std::set<WORD> ids;
  size_t modalOnly = 0, fileDialogs = 0;
  const WORD fileBits = PAGE_FILE_OPEN | PAGE_FILE_SETTINGS | PAGE_FILE_REFER | PAGE_FILE_OVERLAY_SAVE |
                        PAGE_FILE_OVERLAY_REFER | PAGE_FILE_SAVE | PAGE_FILE_FOLDER;
  for (ULONGLONG i = 0; i < gPageTable.count; i++) {
    const PageRecord &p = gPageTable.rows[i];
    EXPECT_TRUE(ids.insert(p.pageId).second) << "row " << i;
    const ItemSymbol *s = FindSymbol(p.symbol);
    ASSERT_NE(s, nullptr) << "row " << i;
    EXPECT_STREQ(s->name, p.name) << "row " << i;
    // A page with a template has its control rows (tests/tools/test_control_rows.cpp); the
    // others have none.
    EXPECT_EQ(p.controls == nullptr, p.controlCount == 0) << "row " << i;
    // Needed beside the check above, which a negative count with a non-null pointer would pass, as
    // both sides would be false.
    EXPECT_GE(p.controlCount, 0) << "row " << i;
    EXPECT_EQ(p.window, nullptr) << "row " << i;
    // Compares the whole flag word, so a modal page that also belongs to a sheet, such as 1010, is
    // not counted.
    if (p.flags == PAGE_MODAL) modalOnly++;
    if (p.flags & fileBits) {
      fileDialogs++;
      // Clearing the lowest set bit must leave nothing: 0x0C & 0x0B gives 0x08 and fails. As the
      // whole word is used, a file dialog can carry no other page flag either.
      EXPECT_EQ(p.flags & (p.flags - 1), 0) << "row " << i << ": one file-dialog bit";
    }
  }
  EXPECT_EQ(modalOnly, 56u);  // the advanced page 4019 is also a page of the device sheet
  EXPECT_EQ(fileDialogs, 7u);
}

TEST(PageTable, QuotedRows) {
  struct Row {
    size_t index;
    WORD pageId, flags, title;
    const char *name;
  };
  const Row rows[] = {
      {0, 1001, PAGE_DOCUMENT, 20101, "ZVX_IDD_PRESET"},  // 0
      {1, 1002, PAGE_DOCUMENT | PAGE_PRESET_APPLY, 22001, "ZVX_IDD_BASIC"},
      {6, 1010, PAGE_DOCUMENT | PAGE_MODAL, 20301, "ZVX_IDD_DIALOG_INIT"},
      {7, 1011, PAGE_DEVICE | PAGE_MODAL, 21001, "ZVX_IDD_DIALOG_OPTION"},
      {8, 1009, PAGE_DEVICE, 23201, "ZVX_IDD_TTF"},
      {22, 4004, PAGE_NESTED, 21701, "ZVX_IDD_DIALOG_USER_TTF"},  // 5
      {40, 4015, PAGE_FILE_FOLDER, 0, "ZVX_IDD_DIALOG_CREATE_MIDFILES"},
      {68, 4006, PAGE_MODAL, 0, "ZVX_IDD_DLG_STATUS"},
      {69, 4001, PAGE_FILE_OPEN, 0, "ZVX_FILEOPEN"},
      {74, 4009, PAGE_FILE_SAVE, 0, "ZVX_FILESAVE"},
      {78, 4013, PAGE_MODAL, 0, "ZVX_IDD_DIALOG_ORIENTATION"},  // 10
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    // Reads by position and not by page id, so moving one of these pages within the table fails
    // the test even if its contents stay the same.
    const PageRecord &p = gPageTable.rows[rows[r].index];
    EXPECT_EQ(p.pageId, rows[r].pageId) << "row " << r;
    EXPECT_EQ(p.flags, rows[r].flags) << "row " << r;
    EXPECT_EQ(p.titleStringId, rows[r].title) << "row " << r;
    EXPECT_STREQ(p.name, rows[r].name) << "row " << r;
  }
}

}  // namespace

}  // namespace test_symbols
