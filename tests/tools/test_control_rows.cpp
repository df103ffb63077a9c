// The control rows of the page templates: the committed tables are what the templates generate,
// the rows agree with the compiled dialogs of both language bundles, the pages carry the
// controls and items they are known by, and faulty templates are refused with their line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/catalogue/tables.h"
#include "tools/zeptres/bundle_writer.h"
#include "tools/zeptres/control_rows_writer.h"
#include "zeptsim/resource_bundle.h"

namespace test_control_rows {

namespace {

std::string ReadText(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

const zeptres::SymbolNames &Names() {
  static zeptres::SymbolNames names = [] {
    zeptres::SymbolNames n;
    for (ULONGLONG i = 0; i < gItemSymbolTable.count; i++)
      if (gItemSymbolTable.rows[i].name) n[gItemSymbolTable.rows[i].name] = {gItemSymbolTable.rows[i].symbol,
                                                                               gItemSymbolTable.rows[i].itemId};
    return n;
  }();
  return names;
}

const PageRecord *Page(WORD id) {
  for (ULONGLONG i = 0; i < gPageTable.count; i++)
    if (gPageTable.rows[i].pageId == id) return &gPageTable.rows[i];
  return nullptr;
}

// The dialogs and strings of one built language bundle.
struct Bundle {
  std::map<uint16_t, std::vector<uint8_t>> dialogs;
  std::set<uint16_t> strings;  // ids with a non-empty text
};

Bundle ReadBundle(const std::string &name) {
  Bundle b;
  std::string bytes = ReadText(std::string(ZEPT_BUNDLE_DIR) + "/" + name);
  if (bytes.size() < ZRB_HEADER_SIZE) return b;
  ZRB_HEADER head;
  memcpy(&head, bytes.data(), sizeof head);
  for (uint32_t i = 0; i < head.count && ZRB_HEADER_SIZE + (i + 1) * ZRB_ROW_SIZE <= bytes.size(); i++) {
    ZRB_ROW row;
    memcpy(&row, bytes.data() + ZRB_HEADER_SIZE + i * ZRB_ROW_SIZE, sizeof row);
    if ((uint64_t)row.offset + row.size > bytes.size()) continue;
    const uint8_t *data = (const uint8_t *)bytes.data() + row.offset;
    if (row.type == 5) b.dialogs[row.id].assign(data, data + row.size);
    if (row.type == 6)
      for (size_t at = 0, k = 0; k < ZRB_STRINGS_PER_BLOCK && at + 2 <= row.size; k++) {
        uint16_t count = (uint16_t)(data[at] | data[at + 1] << 8);
        if (count) b.strings.insert((uint16_t)((row.id - 1) * 16 + k));
        at += 2 + 2 * (size_t)count;
      }
  }
  return b;
}

TEST(ControlRows, CommittedTablesAreWhatTheTemplatesGenerate) {
  const std::string catalogue = std::string(ZEPT_SOURCE_DIR) + "/core/catalogue/";
  std::string source, header, table, why;
  ASSERT_TRUE(zeptres::GenerateControlRows(std::string(ZEPT_SOURCE_DIR) + "/data/resources/pages",
                                           catalogue + "page_table.cpp", Names(), source, header, table, why))
      << why;
  const char *hint = "regenerate with: cmake --build build --target zeptcontrolrows";
  EXPECT_EQ(source, ReadText(catalogue + "control_rows.cpp")) << hint;
  EXPECT_EQ(header, ReadText(catalogue + "control_rows.h")) << hint;
  EXPECT_EQ(table, ReadText(catalogue + "page_table.cpp")) << hint;
}

// Every page with rows has its template in both language bundles; every row's control is a
// control of that template; every text the template names is a string of the bundle.
TEST(ControlRows, RowsAgreeWithTheCompiledDialogsOfBothLanguages) {
  int pagesWithRows = 0;
  for (const char *name : {"zept148rus.dll", "zept148rjp.dll"}) {
    SCOPED_TRACE(name);
    Bundle bundle = ReadBundle(name);
    ASSERT_FALSE(bundle.dialogs.empty());
    pagesWithRows = 0;
    for (ULONGLONG p = 0; p < gPageTable.count; p++) {
      const PageRecord &page = gPageTable.rows[p];
      if (!page.controls) continue;
      pagesWithRows++;
      SCOPED_TRACE(page.pageId);
      auto dialog = bundle.dialogs.find(page.pageId);
      ASSERT_NE(dialog, bundle.dialogs.end());
      const std::vector<uint8_t> &d = dialog->second;
      ASSERT_GE(d.size(), (size_t)ZRB_DIALOG_HEADER_SIZE);
      ZRB_DIALOG head;
      memcpy(&head, d.data(), sizeof head);
      ASSERT_EQ(d.size(), (size_t)ZRB_DIALOG_HEADER_SIZE + head.count * (size_t)ZRB_DIALOG_ROW_SIZE);
      EXPECT_EQ(head.captionId, page.titleStringId);
      // A modal dialog without a title of its own shows the printer's name as its caption.
      if (head.captionId) {
        EXPECT_TRUE(bundle.strings.count(head.captionId));
      } else {
        EXPECT_TRUE(page.flags & PAGE_MODAL);
      }
      EXPECT_LE(head.cx, 252);
      EXPECT_LE(head.cy, 250);  // the sheet still fits a 1024 x 768 screen
      std::set<uint16_t> ids;
      for (uint16_t i = 0; i < head.count; i++) {
        ZRB_DIALOG_ITEM item;
        memcpy(&item, d.data() + ZRB_DIALOG_HEADER_SIZE + i * ZRB_DIALOG_ROW_SIZE, sizeof item);
        ids.insert(item.id);
        if (item.textId) {
          EXPECT_TRUE(bundle.strings.count(item.textId)) << "text " << item.textId;
        }
        EXPECT_LE(item.x + item.cx, head.cx) << "control " << item.id;
        // A combo box's height is its dropped-down height.
        if (std::u16string((const char16_t *)item.className) != u"ComboBox") {
          EXPECT_LE(item.y + item.cy, head.cy) << "control " << item.id;
        }
      }
      for (SHORT c = 0; c < page.controlCount; c++) {
        const ControlRecord &row = page.controls[c];
        EXPECT_TRUE(ids.count(row.controlId)) << "control " << row.controlId;
        if (row.kind == 23) {
          EXPECT_TRUE(ids.count((WORD)row.buddy)) << "spin " << row.controlId;
        }
      }
    }
  }
  EXPECT_GE(pagesWithRows, 1);
}

// The pages of the document sheet: their control counts, the items their controls show (each
// item once, in table order) and the controls other code names by id and symbol.
TEST(ControlRows, PagesCarryTheirControlsAndItems) {
  const struct {
    WORD pageId;
    SHORT count;
    std::vector<WORD> items;
  } pages[] = {
      {1001, 42, {37, 54, 13, 53, 8, 89, 46, 7, 12, 209, 15, 90}},
      {1002, 54, {37, 209, 15, 8, 89, 46, 55, 87, 1544, 65, 64, 7, 12, 88, 54, 13, 53, 90, 925}},
      {1003, 45, {37, 96, 67, 98, 99, 56, 954, 91, 93, 92, 58, 955, 94, 60, 118, 925}},
      {1007, 14, {1545, 925, 926}},
      {1020, 3, {}},
      {1032, 7, {1551}},
      {4031, 21, {}},
      {4032, 3, {}},
  };
  const struct {
    WORD pageId, controlId;
    const char *symbol;
  } named[] = {
      {1001, 2001, "ZVX_IDC_PRESET_ICONLIST"},            {1001, 2002, "ZVX_IDC_PRESET_BUTTON_MAINTENANCE"},
      {1001, 2003, "ZVX_IDC_PRESET_BUTTON_CHANGE"},       {1001, 2004, "ZVX_IDC_PRESET_BUTTON_INIT"},
      {1001, 2007, "ZVX_IDC_PRESET_CHOICE_SOURCETRAY"},   {1001, 2011, "ZVX_IDC_PRESET_CHOICE_OUTPUT"},
      {1001, 2017, "ZVX_IDC_PRESET_CHOICE_PAPERSIZE"},    {1001, 2023, "ZVX_IDC_PRESET_CHOICE_PRINTSIZE"},
      {1001, 2032, "ZVX_IDC_PRESET_CHOICE_PRINTTYPE"},    {1001, 2034, "ZVX_IDC_PRESET_BUTTON_DEFAULT"},
      {1001, 2408, "ZVX_IDC_PRESET_EDIT_PRESETNAME"},     {1001, 3010, "ZVX_IDC_PRESET_BUTTON_UTILITY"},
      {1002, 2007, "ZVX_IDC_PRESET_CHOICE_SOURCETRAY2"},  {1002, 2017, "ZVX_IDC_PRESET_CHOICE_PAPERSIZE2"},
      {1002, 2036, "ZVX_IDC_BASIC_CHOICE_PRESETNAME"},    {1002, 2037, "ZVX_IDC_BASIC_BUTTON_MAINTENANCE"},
      {1002, 2038, "ZVX_IDC_BASIC_BUTTON_PRESETSAVE"},    {1002, 2039, "ZVX_IDC_BASIC_STATIC_PREVIEW"},
      {1002, 2041, "ZVX_IDC_BASIC_CHOICE_PRINT_TYPE"},    {1002, 2053, "ZVX_IDC_BASIC_CHOICE_PRINTSIZE"},
      {1002, 2066, "ZVX_IDC_BASIC_CHOICE_OUTPUT"},        {1002, 2067, "ZVX_IDC_BASIC_BMP_PRINTER"},
      {1002, 2070, "ZVX_IDC_BASIC_CHOICE_SCALE_TYPE"},    {1002, 2388, "ZVX_IDC_BASIC_EDIT_NAME"},
      {1002, 2419, "ZVX_IDC_BASIC_EDIT_SCALE_V"},         {1002, 2421, "ZVX_IDC_BASIC_EDIT_SCALE_H"},
      {1002, 3203, "ZVX_IDC_BASIC_BMP_EXTENSIONS"},       {1003, 2039, "ZVX_IDC_BASIC_STATIC_PREVIEW2"},
      {1003, 2078, "ZVX_IDC_EDIT_CHOICE_PRESETNAME"},     {1003, 2079, "ZVX_IDC_EDIT_BUTTON_MAINTENANCE"},
      {1003, 2080, "ZVX_IDC_EDIT_BUTTON_PRESETSAVE"},     {1003, 2083, "ZVX_IDC_EDIT_CHOICE_NUP_KIND"},
      {1003, 2085, "ZVX_IDC_EDIT_CHOICE_NUP_TYPE"},       {1003, 2087, "ZVX_IDC_EDIT_CHOICE_DUPLEX_TYPE"},
      {1003, 2088, "ZVX_IDC_EDIT_CHOICE_STAMP"},          {1003, 2089, "ZVX_IDC_EDIT_CHOICE_STAMP_TYPE"},
      {1003, 2090, "ZVX_IDC_EDIT_BUTTON_STAMP"},          {1003, 2091, "ZVX_IDC_EDIT_BUTTON_CHARSTAMP"},
      {1003, 2092, "ZVX_IDC_EDIT_BUTTON_IMAGESTAMP"},     {1003, 2093, "ZVX_IDC_EDIT_BUTTON_DEFAULT"},
      {1003, 2389, "ZVX_IDC_EDIT_EDIT_NAME"},             {1003, 2406, "ZVX_IDC_EDIT_BUTTON_STAMP_DEL"},
      {1003, 2407, "ZVX_IDC_EDIT_BUTTON_OVERLAY"},        {1003, 2470, "ZVX_IDC_EDIT_EDIT_MARGIN_FACE"},
      {1003, 2602, "ZVX_IDC_EDIT_EDIT_MARGIN_BACK"},      {1003, 2928, "ZVX_IDC_EDIT_BMP_ILLEGALCOPY_PROTECT"},
      {1003, 2929, "ZVX_IDC_EDIT_CHOICE_ILLEGALCOPY_PROTECT"}, {1003, 2974, "ZVX_IDC_EDIT_BUTTON_ILLEGALCOPY_PROTECT"},
      {1007, 2139, "ZVX_IDC_MAINTENANCE_ICONLIST"},       {1007, 2140, "ZVX_IDC_MAINTENANCE_BUTTON_PRESET_DELETE"},
      {1007, 2141, "ZVX_IDC_MAINTENANCE_BUTTON_REFRESH"}, {1007, 2142, "ZVX_IDC_MAINTENANCE_BUTTON_PRESET_LOAD"},
      {1007, 2143, "ZVX_IDC_MAINTENANCE_BUTTON_MOVEBACK"}, {1007, 2144, "ZVX_IDC_MAINTENANCE_BUTTON_MOVENEXT"},
      {1007, 2145, "ZVX_IDC_MAINTENANCE_EDIT_PRESETNAME"}, {1007, 2146, "ZVX_IDC_MAINTENANCE_EDIT_HELP"},
      {1007, 2148, "ZVX_IDC_MAINTENANCE_STATUS"},         {1007, 2705, "ZVX_IDC_MAINTENANCE_BUTTON_PRESET_SAVE"},
      {1007, 8, "ZVX_IDD_MAINTENANCE_CLOSE"},             {1020, 2248, "ZVX_IDC_STATUS_LIST"},
      {1032, 2452, "ZVX_IDC_SAVE_PRESET_EDIT_PRESETNAME"}, {1032, 2453, "ZVX_IDC_SAVE_PRESET_EDIT_HELP"},
      {1032, 1, "ZVX_IDD_DIALOG_SAVE_PRESET_OK"},         {4031, 3148, "ZVX_IDC_LIMITATION_CHOICE_COMBO_RESOLUTION"},
      {4031, 3150, "ZVX_IDC_LIMITATION_EDIT_NUP"},        {4031, 3157, "ZVX_IDC_LIMITATION_BUTTON_STATUS"},
      {4031, 3158, "ZVX_IDC_LIMITATION_BUTTON_DEFAULT"},  {4031, 1, "ZVX_IDD_DIALOG_LIMITATION_OK"},
      {4032, 3164, "ZVX_IDC_LIMITATION_STATUS_EDIT_LIST"},
  };
  for (const auto &expected : pages) {
    SCOPED_TRACE(expected.pageId);
    const PageRecord *page = Page(expected.pageId);
    ASSERT_NE(page, nullptr);
    if (!page->controls) continue;  // the template comes later
    ASSERT_EQ(page->controlCount, expected.count);
    std::vector<WORD> items;
    std::set<WORD> ids;
    for (SHORT c = 0; c < page->controlCount; c++) {
      const ControlRecord &row = page->controls[c];
      EXPECT_TRUE(ids.insert(row.controlId).second) << "control " << row.controlId << " twice";
      EXPECT_EQ(row.aliasId, 0);
      ASSERT_GE(row.symbol, 1);
      ASSERT_LE((ULONGLONG)row.symbol, gItemSymbolTable.count);
      WORD item = gItemSymbolTable.rows[row.symbol - 1].itemId;
      if (item && std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
    }
    EXPECT_EQ(items, expected.items);
  }
  for (const auto &n : named) {
    const PageRecord *page = Page(n.pageId);
    if (!page || !page->controls) continue;
    const ControlRecord *row = nullptr;
    for (SHORT c = 0; c < page->controlCount; c++)
      if (page->controls[c].controlId == n.controlId) row = &page->controls[c];
    ASSERT_NE(row, nullptr) << n.pageId << " " << n.controlId;
    EXPECT_STREQ(gItemSymbolTable.rows[row->symbol - 1].name, n.symbol) << n.pageId << " " << n.controlId;
  }
  const PageRecord *preset = Page(1001);
  ASSERT_TRUE(preset && preset->controls);
  const ControlRecord &list = preset->controls[0];
  EXPECT_EQ(list.controlId, 2001);
  EXPECT_EQ(list.kind, 50);
  EXPECT_EQ(list.helpId, 10101);
  EXPECT_EQ(list.buddy, 2039);
  EXPECT_EQ(list.eventCode, 1);
  EXPECT_EQ(std::string(gItemSymbolTable.rows[(WORD)list.symbol - 1].name), "ZVX_IDC_PRESET_ICONLIST");
}

// The page preview's extra record: kind 8 and the UI symbols of the watermark items.
// Every page of the table has its template in both language bundles, and the sub-dialogs carry
// every control the symbol catalogue names for them (their symbols share a prefix), with the
// control ids other code and the values' ids fix.
TEST(ControlRows, EveryPageHasItsTemplateAndItsControls) {
  // Without a template: the folder dialog, which the file dialog draws by itself, and the
  // user-code change dialog, made elsewhere.
  const std::set<WORD> without = {4015, 1026};
  for (const char *name : {"zept148rus.dll", "zept148rjp.dll"}) {
    SCOPED_TRACE(name);
    Bundle bundle = ReadBundle(name);
    for (ULONGLONG p = 0; p < gPageTable.count; p++) {
      const WORD id = gPageTable.rows[p].pageId;
      if (!without.count(id)) {
        EXPECT_TRUE(bundle.dialogs.count(id)) << "page " << id;
      }
    }
  }
  const struct {
    WORD pageId;
    std::vector<const char *> prefixes;
    std::vector<std::pair<WORD, const char *>> fixed;  // control id, symbol
  } pages[] = {
      {1012, {"ZVX_IDC_ROTATION_", "ZVX_IDD_DIALOG_ROTATION_"}, {{1, "ZVX_IDD_DIALOG_ROTATION_OK"}}},
      {1014, {"ZVX_IDC_SORT_", "ZVX_IDD_DIALOG_SORT_"},
       {{2184, "ZVX_RADIOLIST_7"}, {2185, "ZVX_RADIOLIST_7"}, {2186, "ZVX_RADIOLIST_7"}}},
      {1016, {"ZVX_IDC_ACTION_", "ZVX_IDD_DIALOG_ACTION_"}, {{2, "ZVX_IDD_DIALOG_ACTION_CANCEL"}}},
      {1018, {"ZVX_IDC_SCALE_", "ZVX_IDD_DIALOG_SCALE_"}, {{9, "ZVX_IDD_DIALOG_SCALE_HELP"}}},
      {1034, {"ZVX_IDC_REMOTE_", "ZVX_IDD_DIALOG_REMOTE_"}, {}},
      {1035, {"ZVX_IDC_ADDRESS_", "ZVX_IDD_DIALOG_ADDRESS_"}, {{8, "ZVX_IDD_DIALOG_ADDRESS_CLOSE"}}},
      {1036, {"ZVX_IDC_ICM_", "ZVX_IDD_DIALOG_ICM_"}, {}},
      {1039, {"ZVX_IDC_INPUT_HF_", "ZVX_IDD_DIALOG_INPUT_HFSTRING_"}, {}},
      {1040, {"ZVX_IDC_COMMAND_", "ZVX_IDD_DIALOG_COMMAND_"},
       {{2669, "ZVX_RADIOLIST_17"}, {2671, "ZVX_RADIOLIST_17"}, {2674, "ZVX_RADIOLIST_17"}}},
      {4006, {"ZVX_IDC_STATUS_MESSAGE"}, {{5005, "ZVX_IDC_STATUS_MESSAGE"}}},
      {4013, {"ZVX_IDC_ORIENTATION_", "ZVX_IDD_DIALOG_ORIENTATION_"},
       {{2840, "ZVX_RADIOLIST_23"}, {2841, "ZVX_RADIOLIST_23"}}},
      {4016, {"ZVX_IDC_MASTERPRINT_"},
       {{2921, "ZVX_IDC_MASTERPRINT_CHOICE_PRESETNAME"}, {2922, "ZVX_IDC_MASTERPRINT_BUTTON_MAINTENANCE"},
        {2923, "ZVX_IDC_MASTERPRINT_BUTTON_PRESETSAVE"}, {2924, "ZVX_IDC_MASTERPRINT_EDIT_NAME"}}},
      {4018, {"ZVX_IDC_PAPER_POS_", "ZVX_IDC_DIALOG_PAPER_POS_", "ZVX_IDD_DIALOG_PAPER_POS_"}, {}},
      {4023, {"ZVX_IDC_UTILITY_", "ZVX_IDD_UTILITY_"}, {}},
      {4025, {"ZVX_IDC_IMAGEOVERLAY_", "ZVX_IDD_DIALOG_IMAGEOVERLAY_"}, {}},
      {4026, {"ZVX_IDC_ROTATION2_", "ZVX_IDD_DIALOG_ROTATION2_"}, {}},
      {4028, {"ZVX_IDC_ROTATION3_", "ZVX_IDD_DIALOG_ROTATION3_"}, {}},
      {4030, {"ZVX_IDC_MASTERPRINT2_"},
       {{3112, "ZVX_IDC_MASTERPRINT2_CHOICE_PRESETNAME"}, {3113, "ZVX_IDC_MASTERPRINT2_EDIT_NAME"},
        {3114, "ZVX_IDC_MASTERPRINT2_BUTTON_MAINTENANCE"}, {3115, "ZVX_IDC_MASTERPRINT2_BUTTON_PRESETSAVE"}}},
      {4033, {"ZVX_IDC_EXTENSIONS_", "ZVX_IDD_DIALOG_EXTENSIONS_"}, {}},
      {4034, {"ZVX_IDC_FOLDING_", "ZVX_IDD_DIALOG_FOLDING_"}, {}},
  };
  for (const auto &expected : pages) {
    SCOPED_TRACE(expected.pageId);
    const PageRecord *page = Page(expected.pageId);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->controls, nullptr);
    std::set<std::string> onPage;
    for (SHORT c = 0; c < page->controlCount; c++)
      onPage.insert(gItemSymbolTable.rows[page->controls[c].symbol - 1].name);
    int named = 0;
    for (ULONGLONG i = 0; i < gItemSymbolTable.count; i++) {
      const char *name = gItemSymbolTable.rows[i].name;
      for (const char *prefix : expected.prefixes)
        if (name && strncmp(name, prefix, strlen(prefix)) == 0) {
          named++;
          EXPECT_TRUE(onPage.count(name)) << name;
        }
    }
    EXPECT_GE(named, 1);
    for (const auto &[controlId, symbol] : expected.fixed) {
      const ControlRecord *row = nullptr;
      for (SHORT c = 0; c < page->controlCount; c++)
        if (page->controls[c].controlId == controlId) row = &page->controls[c];
      ASSERT_NE(row, nullptr) << controlId;
      EXPECT_STREQ(gItemSymbolTable.rows[row->symbol - 1].name, symbol) << controlId;
    }
  }
}

TEST(ControlRows, PreviewRecordNamesTheWatermarkItems) {
  const PageRecord *basic = Page(1002);
  ASSERT_NE(basic, nullptr);
  if (!basic->controls) GTEST_SKIP() << "page 1002 has no template yet";
  const ControlRecord *preview = nullptr;
  for (SHORT c = 0; c < basic->controlCount; c++)
    if (basic->controls[c].controlId == 2039) preview = &basic->controls[c];
  ASSERT_TRUE(preview && preview->extra);
  const WORD *words = (const WORD *)preview->extra;
  EXPECT_EQ(words[0], 8);
  const WORD items[] = {929, 945, 951, 938, 947, 937, 944, 946, 930, 952, 939, 940, 935, 941};
  for (size_t k = 0; k < std::size(items); k++) {
    if (k == 1) continue;  // word 2 is set by the fix-ups whatever it holds
    const ItemSymbol *symbol = nullptr;
    for (ULONGLONG i = 0; i < gItemSymbolTable.count; i++)
      if (gItemSymbolTable.rows[i].symbol == words[k + 1]) symbol = &gItemSymbolTable.rows[i];
    ASSERT_NE(symbol, nullptr) << "word " << k + 1;
    EXPECT_EQ(symbol->itemId, items[k]) << "word " << k + 1;
  }
}

// The summary lines of the maintenance dialog's status edit (2148) and of the status dialog's
// list (2248): kind 4, the line count, then {label, symbol A, symbol B} per line; each symbol
// names the item the line shows, and each label is a string of both language bundles.
TEST(ControlRows, SummaryLinesNameTheirLabelsAndItems) {
  const struct Line {
    size_t line;
    WORD label, itemA, itemB;  // 0: no symbol
  } lines2148[] = {
      {0, 1001, 0, 13},      {3, 1004, 0, 209},     {4, 253, 55, 87},      {7, 1008, 0, 89},  // dmDefaultSource ...
      {11, 1145, 0, 404},    {15, 1145, 0, 406},    {16, 254, 56, 954},    {17, 1201, 0, 91},
      {18, 1201, 0, 954},    {19, 1020, 93, 0},     {21, 256, 60, 0},      {24, 1023, 0, 945},
      {35, 1021, 0, 118},    {42, 1036, 935, 0},    {44, 258, 67, 0},      {45, 1037, 0, 0},
      {59, 1047, 0, 96},     {62, 1050, 0, 97},     {66, 257, 61, 0},      {70, 1057, 193, 0},
  },
    lines2248[] = {
      {0, 240, 0, 38},       {1, 388, 0, 182},      {6, 1149, 68, 200},    {7, 1202, 0, 0},
      {9, 244, 0, 137},      {14, 244, 0, 967},     {20, 1115, 0, 974},    {24, 1115, 0, 975},
  };
  const struct {
    WORD pageId, controlId;
    SHORT count;
    const Line *lines;
    size_t lineCount;
  } lists[] = {
      {1007, 2148, 71, lines2148, std::size(lines2148)},
      {1020, 2248, 25, lines2248, std::size(lines2248)},
  };
  auto itemOf = [](WORD symbol) -> WORD {
    for (ULONGLONG i = 0; i < gItemSymbolTable.count; i++)
      if (gItemSymbolTable.rows[i].symbol == symbol) return gItemSymbolTable.rows[i].itemId;
    return 0xFFFF;  // no such symbol
  };
  const Bundle bundles[] = {ReadBundle("zept148rus.dll"), ReadBundle("zept148rjp.dll")};
  for (const auto &list : lists) {
    SCOPED_TRACE(list.controlId);
    const PageRecord *page = Page(list.pageId);
    ASSERT_TRUE(page && page->controls);
    const ControlRecord *control = nullptr;
    for (SHORT c = 0; c < page->controlCount; c++)
      if (page->controls[c].controlId == list.controlId) control = &page->controls[c];
    ASSERT_TRUE(control && control->extra);
    EXPECT_EQ(control->kind, 61);  // a text edit: its kind leaves the text to the summary
    const WORD *words = (const WORD *)control->extra;
    ASSERT_EQ(words[0], 4);
    ASSERT_EQ((SHORT)words[1], list.count);
    for (SHORT n = 0; n < list.count; n++) {
      const WORD *row = words + 2 + 3 * n;
      for (const Bundle &bundle : bundles) EXPECT_TRUE(bundle.strings.count(row[0])) << "line " << n;
      for (int k = 1; k <= 2; k++) {
        if (!row[k]) continue;
        const WORD item = itemOf(row[k]);
        EXPECT_NE(item, 0xFFFF) << "line " << n << " symbol " << row[k];
        EXPECT_NE(item, 0) << "line " << n << " symbol " << row[k] << " names no item";
      }
    }
    for (size_t i = 0; i < list.lineCount; i++) {
      const Line &expected = list.lines[i];
      const WORD *row = words + 2 + 3 * expected.line;
      EXPECT_EQ(row[0], expected.label) << "line " << expected.line;
      EXPECT_EQ(row[1] ? itemOf(row[1]) : 0, expected.itemA) << "line " << expected.line;
      EXPECT_EQ(row[2] ? itemOf(row[2]) : 0, expected.itemB) << "line " << expected.line;
    }
  }
  // Only these two controls carry summary lines: no other text control has a kind-4 record.
  for (ULONGLONG p = 0; p < gPageTable.count; p++) {
    const PageRecord &page = gPageTable.rows[p];
    for (SHORT c = 0; page.controls && c < page.controlCount; c++) {
      const ControlRecord &control = page.controls[c];
      if (!control.extra || *(const WORD *)control.extra != 4) continue;
      if (control.kind == 1 || control.kind == 61 || control.kind == 62) {
        EXPECT_TRUE(control.controlId == 2148 || control.controlId == 2248) << page.pageId << " " << control.controlId;
      }
    }
  }
}

// The check boxes of the limitation dialog name the lock bit each stands for as their lock item,
// without a lock string (which would show a lock icon beside them).
TEST(ControlRows, LimitationChecksCarryTheirLockBits) {
  const struct {
    WORD controlId, lockItem;
  } checks[] = {
      {3141, 10419}, {3143, 10424}, {3145, 10420}, {3147, 10425}, {3149, 10421},
      {3151, 10422}, {3152, 10423}, {3153, 10426}, {3156, 10418},
  };
  const PageRecord *page = Page(4031);
  ASSERT_TRUE(page && page->controls);
  size_t found = 0;
  for (SHORT c = 0; c < page->controlCount; c++) {
    const ControlRecord &control = page->controls[c];
    EXPECT_EQ(control.lockStringId, 0) << control.controlId;
    WORD expected = 0;
    for (const auto &check : checks)
      if (check.controlId == control.controlId) expected = check.lockItem, found++;
    EXPECT_EQ(control.lockItem, expected) << control.controlId;
    EXPECT_EQ(control.kind == 22, expected != 0) << control.controlId;
  }
  EXPECT_EQ(found, std::size(checks));
}

// A template the generator refuses names its line.
TEST(ControlRows, FaultyTemplatesNameTheirLine) {
  const std::string head = "dialog 0 0 100 100 0x40000440\n";
  const struct {
    std::string body;
    const char *why;  // the start of the message
  } rows[] = {
      {"row ZVX_IDC_PRESET_ICONLIST 50\n",                                         "line 2: 'row' follows the 'control'"},
      {"control 1 Static 0 0 1 1 0\nrow ZVX_NO_SUCH_SYMBOL 1\n",                   "line 3: unknown symbol 'ZVX_NO_SUCH_SYMBOL'"},
      {"control 1 Static 0 0 1 1 0\nrow ZVX_IDC_PRESET_ICONLIST 7\n",              "line 3: unknown control kind '7'"},
      {"control 1 Static 0 0 1 1 0\ncontrol 1 Static 0 0 1 1 0\n",                 "line 3: control id 1 given twice"},
      {"control 65535 Static 0 0 1 1 0\nrow ZVX_IDC_PRESET_ICONLIST 1\n",          "line 3: a managed control needs a control id"},  // 5
      {"control 1 Static 0 0 1 1 0\nrow ZVX_RADIOLIST_1 41\nrow ZVX_RADIOLIST_1 41\n", "line 4: a second 'row'"},
      {"control 1 Static 0 0 1 1 0\nrow ZVX_IDC_PRESET_ICONLIST 1 colour 3\n",     "line 3: unknown row option 'colour'"},
      {"control 1 Static 0 0 1 1 0\nrow ZVX_IDC_PRESET_ICONLIST 1 help\n",         "line 3: 'help' needs a value"},
      {"control 1 Static 0 0 1 1 0\nrow ZVX_IDC_PRESET_ICONLIST 1 buddy ZVX_NONE\n", "line 3: bad value 'ZVX_NONE'"},
      {"control 1 Static 0 0 1 1 0\nrow ZVX_IDC_PRESET_ICONLIST 1 buddy 40000\n",  "line 3: bad value '40000'"},  // 10
      {"control 1 Static 0 0 1 1 0\nrow ZVX_IDC_PRESET_ICONLIST 1 lockitem IDOKBUTTON\n", "line 3: bad value 'IDOKBUTTON'"},
      {"control 1 ScrollBar 0 0 1 1 0\nrow ZVX_IDC_PRESET_SPIN_COPIES 23 buddy 2\n", "line 3: the spin control 1 needs a partner"},
      {"control 1 Static 0 0 1 1 0\nrow ZVX_IDC_PRESET_ICONLIST 2 extra Missing\n", "line 3: no extra record 'Missing'"},
      {"extra A 8 1\nextra A 8 2\n",                                               "line 3: extra record 'A' given twice"},
      {"extra 8 1\n",                                                              "line 2: expected 'extra NAME KIND WORD...'"},  // 15
      {"extra A 8 ZVX_NOT_THERE\n",                                                "line 2: 'ZVX_NOT_THERE' is no number"},
      {"control 1 Static 0 0 1 1 0 colour 2\n",                                    "line 2: unknown control option"},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    zeptres::PageRows page;
    std::string why;
    EXPECT_FALSE(zeptres::ReadPageRows(head + rows[i].body, 1, Names(), page, why)) << "row " << i;
    EXPECT_EQ(0u, why.rfind(rows[i].why, 0)) << "row " << i << ": " << why;
  }
  // A page counts its rows in 16 bits: the 32768th row is refused.
  std::string many = head;
  for (int i = 0; i < 32768; i++) many += "control " + std::to_string(i) + " Static 0 0 1 1 0\nrow ZVX_RADIOLIST_1 41\n";
  zeptres::PageRows page;
  std::string why;
  EXPECT_FALSE(zeptres::ReadPageRows(many, 1, Names(), page, why));
  EXPECT_EQ(0u, why.rfind("line " + std::to_string(2 + 2 * 32767 + 1) + ": more than 32767 rows", 0)) << why;
}

// The dialog resource of a page source is the same with or without its rows and extra records.
TEST(ControlRows, RowsLeaveTheDialogAsItIs) {
  const std::string plain =
      "dialog 0 0 100 100 0x40000440\ncaption 20101\ncontrol 7 ListBox 0 0 10 10 0\ncontrol 8 Static 0 0 10 10 0 text 3\n";
  const std::string managed =
      "dialog 0 0 100 100 0x40000440\ncaption 20101\ncontrol 7 ListBox 0 0 10 10 0\n"
      "row ZVX_IDC_PRESET_ICONLIST 50 extra A\nextra A 8 1 2\ncontrol 8 Static 0 0 10 10 0 text 3\n"
      "row ZVX_IDC_PRESET_STATIC_COPIES 1\n";
  std::vector<uint8_t> a, b;
  std::string why;
  ASSERT_TRUE(zeptres::CompileDialog(plain, a, why)) << why;
  ASSERT_TRUE(zeptres::CompileDialog(managed, b, why)) << why;
  EXPECT_EQ(a, b);
}

// Two sources of one page are refused.
TEST(ControlRows, OneSourcePerPage) {
  const std::string dir = testing::TempDir() + "control_rows_pages";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  for (const char *name : {"/1001.dlg", "/01001.dlg"}) {
    std::ofstream(dir + name) << "dialog 0 0 10 10 0\n";
  }
  std::string source, header, table, why;
  EXPECT_FALSE(zeptres::GenerateControlRows(dir, std::string(ZEPT_SOURCE_DIR) + "/core/catalogue/page_table.cpp",
                                            Names(), source, header, table, why));
  EXPECT_EQ(why, dir + ": two sources of page 1001");
  std::filesystem::remove_all(dir);
}

// Rows, partners by symbol, extra records by name (given after their row) and their output.
TEST(ControlRows, RowsAndExtraRecordsAreWritten) {
  const std::string text =
      "dialog 0 0 100 100 0x40000440\n"
      "control 7 ListBox 0 0 10 10 0\n"
      "row ZVX_IDC_PRESET_ICONLIST 50 help 10101 tip 3 info 4 buddy 2039 event 1 flags 0x80000000 lock 5 lockitem ZVX_IDC_PRESET_EDIT_COPIES extra List\n"
      "control 8 Static 0 0 10 10 0\n"
      "row ZVX_IDC_PRESET_BMP_ORIENTATION 2 buddy ZVX_RADIOLIST_1\n"
      "control 65535 Static 0 0 10 10 0 text 9\n"
      "extra List 8 ZVX_RADIOLIST_1 0 0x10\n";
  zeptres::PageRows page;
  std::string why;
  ASSERT_TRUE(zeptres::ReadPageRows(text, 1001, Names(), page, why)) << why;
  ASSERT_EQ(page.rows.size(), 2u);
  const zeptres::ControlRow &r = page.rows[0];
  EXPECT_EQ(r.symbol, Names().at("ZVX_IDC_PRESET_ICONLIST").symbol);
  EXPECT_EQ(r.controlId, 7);
  EXPECT_EQ(r.kind, 50);
  EXPECT_EQ(r.helpId, 10101);
  EXPECT_EQ(r.tooltipId, 3);
  EXPECT_EQ(r.infoId, 4);
  EXPECT_EQ(r.buddy, 2039);
  EXPECT_EQ(r.eventCode, 1);
  EXPECT_EQ(r.flags, 0x80000000u);
  EXPECT_EQ(r.lockStringId, 5);
  EXPECT_EQ(r.lockItem, 12);  // the item of the copies edit
  EXPECT_EQ(page.rows[1].buddy, Names().at("ZVX_RADIOLIST_1").symbol);
  ASSERT_EQ(page.extras.size(), 1u);
  EXPECT_EQ(page.extras[0].words, (std::vector<uint16_t>{8, Names().at("ZVX_RADIOLIST_1").symbol, 0, 0x10}));
  std::string source = zeptres::ControlRowsSource({page});
  EXPECT_NE(source.find("constexpr WORD kExtra1001_List[] = {8, 383, 0, 16};"), std::string::npos) << source;
  EXPECT_NE(source.find("extern const ControlRecord gControlRows1001[2] = {"), std::string::npos);
  EXPECT_NE(source.find("kExtra1001_List, 0x80000000, 0, nullptr, 0,     5,    12},  // 364 ZVX_IDC_PRESET_ICONLIST"),
            std::string::npos)
      << source;
  EXPECT_NE(zeptres::ControlRowsHeader({page}).find("extern const ControlRecord gControlRows1001[2];"),
            std::string::npos);

  // The page table: the page's row points at the array; other rows have none; a page without a
  // row is refused.
  const std::string table =
      "    {1001,  285, PAGE_DOCUMENT, \"ZVX_IDD_PRESET\", 20101, nullptr, 0, nullptr, 0},  // 0\n"
      "    {1002,  286, PAGE_DOCUMENT, \"ZVX_IDD_BASIC\", 22001, const_cast<ControlRecord *>(gControlRows1002), 9, nullptr, 0},\n";
  std::string out;
  ASSERT_TRUE(zeptres::PageTableWithRows(table, {page}, out, why)) << why;
  EXPECT_EQ(out,
            "    {1001,  285, PAGE_DOCUMENT, \"ZVX_IDD_PRESET\", 20101, const_cast<ControlRecord *>(gControlRows1001), 2, nullptr, 0},  // 0\n"
            "    {1002,  286, PAGE_DOCUMENT, \"ZVX_IDD_BASIC\", 22001, nullptr, 0, nullptr, 0},\n");
  // A page without managed controls has no array.
  zeptres::PageRows bare;
  bare.pageId = 1002;
  EXPECT_EQ(zeptres::ControlRowsSource({bare}).find("gControlRows1002"), std::string::npos);
  EXPECT_EQ(zeptres::ControlRowsHeader({bare}).find("gControlRows1002"), std::string::npos);
  ASSERT_TRUE(zeptres::PageTableWithRows(table, {page, bare}, out, why)) << why;
  EXPECT_NE(out.find("22001, nullptr, 0, nullptr, 0},"), std::string::npos) << out;
  page.pageId = 1999;
  EXPECT_FALSE(zeptres::PageTableWithRows(table, {page}, out, why));
  EXPECT_EQ(why, "page 1999 has no row in the page table");
}

}  // namespace

}  // namespace test_control_rows
