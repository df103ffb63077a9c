// The three font lists in printer data: the model's lists written on the first load, golden
// bytes, stored counts that disagree with their lists, missing halves of the substitution
// table, a shorter table replacing a longer one, saves that write only what changed, the
// default table, and the freeing of a context's lists.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <wchar16.h>
#include "core/context/context.h"
#include "core/items/item_values.h"
#include "core/model/model_nodes.h"
#include "storage/font_lists.h"
#include "storage/printer_data.h"
#include "tests/core/ctx_context_support.h"

namespace test_storage_fonts {

namespace {

using prntest::kPrinter;
using zepttest::Narrow;

// The sample model's lists.
struct Font {
  DWORD id;
  const char16_t *name;
};
const Font kModelDeviceFonts[] = {{1, u"Courier"}, {2, u"Helvetica"}, {3, u"Times"},
                                  {4, u"Letter Gothic"}, {5, u"Symbol"}, {6, u"Dingbats"}};
const Font kModelOptionFonts[] = {{101, u"Bar Code 39"}, {102, u"OCR-B"}};
const std::pair<const char16_t *, const char16_t *> kModelTable[] = {
    {u"Arial", u"Helvetica"}, {u"Courier New", u"Courier"}, {u"Times New Roman", u"Times"},
    {u"Symbol", u"Symbol"}, {u"Wingdings", u"Dingbats"}};

// A name as its 64-byte field.
std::string Half(const char16_t *name) {
  std::string out(64, '\0');
  memcpy(out.data(), name, WcsLen(name) * 2);
  return out;
}
std::string Record(DWORD id, const char16_t *name) { return std::string((const char *)&id, 4) + Half(name); }
std::string Records(const Font *fonts, size_t n) {
  std::string out;
  for (size_t i = 0; i < n; i++) out += Record(fonts[i].id, fonts[i].name);
  return out;
}
std::string Count(WORD n) { return std::string((const char *)&n, 2); }

const char16_t *kFontValues[] = {u"DeviceFontNum", u"DeviceFont", u"OptionFontNum", u"OptionFont", u"FontTableNum",
                                 u"LastFontTableNum", u"DefFontTableNum"};

class FontListTest : public ctxtest::ContextTest {
 protected:
  void SetUp() override {
    ContextTest::SetUp();
    printer = Open(kPrinter);
    ASSERT_NE(nullptr, printer);
    context = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
    ASSERT_NE(nullptr, context);
    ClearFontValues();
    FontFreeDeviceLists(context);
  }
  void TearDown() override {
    if (context) CtxFree(context, CTX_RELEASE_FREE);
    ClosePrinter(printer);
    ContextTest::TearDown();
  }

  // Removes every font value of the printer.
  void ClearFontValues() {
    for (const char16_t *name : kFontValues) DeletePrinterDataW(printer, (LPWSTR)name);
    for (int n = 1; n <= 12; n++)
      for (const char16_t *format : {u"TTFontTable", u"DevFontTable", u"TTFontDefTable", u"DevFontDefTable"})
        DeletePrinterDataW(printer, (LPWSTR)(std::u16string(format) + Num(n)).c_str());
  }
  static std::u16string Num(int n) {
    std::string s = std::to_string(n);
    return std::u16string(s.begin(), s.end());
  }
  void Set(const std::u16string &name, const std::string &bytes) {
    ASSERT_EQ((DWORD)ERROR_SUCCESS,
              SetPrinterDataW(printer, (LPWSTR)name.c_str(), REG_BINARY, (LPBYTE)bytes.data(), (DWORD)bytes.size()));
  }
  // The value's bytes; "<none>" when it cannot be read.
  std::string Get(const std::u16string &name) {
    std::string data(70000, '\0');
    DWORD type = 0, needed = 0;
    if (GetPrinterDataW(printer, (LPWSTR)name.c_str(), &type, (LPBYTE)data.data(), (DWORD)data.size(), &needed) !=
        ERROR_SUCCESS)
      return "<none>";
    data.resize(needed);
    return data;
  }
  // Stores a table's pairs 1..n of the given names.
  void SetPairs(const std::vector<std::pair<const char16_t *, const char16_t *>> &pairs, bool isDefault = false) {
    for (size_t i = 0; i < pairs.size(); i++) {
      Set((isDefault ? u"TTFontDefTable" : u"TTFontTable") + Num((int)i + 1), Half(pairs[i].first));
      Set((isDefault ? u"DevFontDefTable" : u"DevFontTable") + Num((int)i + 1), Half(pairs[i].second));
    }
  }

  LONG CountItem(WORD id) { return (SHORT)ItemGetValueById(context, id, nullptr); }
  void *List(WORD id) { return *CtxGetFontListSlot(context, id, FALSE); }
  // The names of the loaded device or option list.
  std::vector<std::u16string> DeviceNames(WORD countItem, WORD listItem) {
    std::vector<std::u16string> out;
    const DeviceFontEntry *list = (const DeviceFontEntry *)List(listItem);
    for (LONG i = 0; list && i < CountItem(countItem); i++) out.push_back(list[i].name);
    return out;
  }
  std::vector<std::u16string> TableFaces() {
    std::vector<std::u16string> out;
    const FontSubstEntry *table = (const FontSubstEntry *)List(10005);
    for (LONG i = 0; table && i < CountItem(10004); i++) out.push_back(std::u16string(table[i].face) + u"=" + table[i].deviceFont);
    return out;
  }

  HANDLE printer = nullptr;
  DriverContext *context = nullptr;
};

// A new printer without font values: the first load writes the model's three lists, reads them
// back and fills the items. Golden bytes of every value.
TEST_F(FontListTest, FirstLoadWritesTheModelsListsGoldenBytes) {
  ASSERT_TRUE(FontLoadAll(printer, context));
  std::map<std::u16string, std::string> want = {
      {u"DeviceFontNum", Count(6)},
      {u"DeviceFont", Records(kModelDeviceFonts, 6)},
      {u"OptionFontNum", Count(2)},
      {u"OptionFont", Records(kModelOptionFonts, 2)},
      {u"FontTableNum", Count(5)},
      {u"LastFontTableNum", Count(5)},
      {u"TTFontTable6", "<none>"},
      {u"DefFontTableNum", "<none>"},
  };
  for (size_t i = 0; i < std::size(kModelTable); i++) {
    want[u"TTFontTable" + Num((int)i + 1)] = Half(kModelTable[i].first);
    want[u"DevFontTable" + Num((int)i + 1)] = Half(kModelTable[i].second);
  }
  for (auto &[name, bytes] : want) {
    std::string got = Get(name);
    EXPECT_EQ(bytes, got) << Narrow(name) << "\n" << zepttest::DescribeDifference(bytes, got);
  }
  EXPECT_EQ(6, CountItem(10006));
  EXPECT_EQ(2, CountItem(10008));
  EXPECT_EQ(5, CountItem(10004));
  EXPECT_EQ(u"Letter Gothic", DeviceNames(10006, 10007)[3]);
  EXPECT_EQ(u"OCR-B", DeviceNames(10008, 10009)[1]);
  EXPECT_EQ(u"Wingdings=Dingbats", TableFaces()[4]);
  // The 4-byte devmode fields of the lists are not used for the references.
  EXPECT_EQ(0u, ItemGetValueById(context, 10007, nullptr));
  EXPECT_EQ(0u, ItemGetValueById(context, 10005, nullptr));
}

// Stored counts and lists that disagree: a list is taken with no more records than both give,
// and every name keeps its terminator. A missing or unreadable count is repaired from the model.
TEST_F(FontListTest, DeviceListCountsAgainstTheirLists) {
  const Font three[] = {{7, u"A"}, {8, u"B"}, {9, u"C"}};
  std::string unterminated = std::string("\x0b\0\0\0", 4);
  for (int i = 0; i < 32; i++) unterminated += std::string("X\0", 2);
  struct Row {
    const char *count;  // bytes of "DeviceFontNum", null: missing
    size_t countBytes;
    std::string list;   // "<none>": missing
    bool loaded;
    std::vector<std::u16string> names;
  };
  const std::vector<std::u16string> model = {u"Courier", u"Helvetica", u"Times", u"Letter Gothic", u"Symbol", u"Dingbats"};
  const Row rows[] = {
      {"\x03\x00", 2, Records(three, 3), true, {u"A", u"B", u"C"}},  // 0
      {"\x05\x00", 2, Records(three, 3), true, {u"A", u"B", u"C"}},   // a count above its list
      {"\x02\x00", 2, Records(three, 3), true, {u"A", u"B"}},         // a count below its list
      {"\x00\x00", 2, Records(three, 3), false, {}},
      {"\x03\x00", 2, "<none>", false, {}},
      {"\x02\x00", 2, Records(three, 1) + std::string(32, 'z'), true, {u"A"}},  // 5: a part record
      {"\x01\x00", 2, unterminated, true, {std::u16string(31, u'X')}},
      {"\xff\xff", 2, Records(three, 3), true, {u"A", u"B", u"C"}},
      {nullptr, 0, Records(three, 3), true, model},                   // repaired from the model
      {"\x03\x00\x00\x00", 4, Records(three, 3), true, model},        // not a 2-byte count
      {"\x02", 1, Records(three, 3), true, {u"A", u"B"}},             // 10
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    ClearFontValues();
    if (r.count) Set(u"DeviceFontNum", std::string(r.count, r.countBytes));
    if (r.list != "<none>") Set(u"DeviceFont", r.list);
    EXPECT_EQ(r.loaded, (bool)FontLoadDeviceList(printer, context)) << "row " << i;
    EXPECT_EQ(r.names, DeviceNames(10006, 10007)) << "row " << i;
    EXPECT_EQ((LONG)r.names.size(), CountItem(10006)) << "row " << i;
    EXPECT_EQ(r.names.empty(), List(10007) == nullptr) << "row " << i;
  }
}

// The substitution table needs both halves of every entry: a missing half, or one longer than 64
// bytes, leaves the table empty for the context and the values as they are.
TEST_F(FontListTest, SubstitutionTableHalves) {
  struct Row {
    const char *count;  // null: missing
    int pairs;          // pairs A=a, B=b, C=c stored (0-3)
    const char16_t *drop;  // a value removed after storing, null: none
    std::string replace;   // new bytes of "DevFontTable2", "": unchanged
    bool loaded;
    std::vector<std::u16string> entries;
  };
  const std::vector<std::u16string> model = {u"Arial=Helvetica", u"Courier New=Courier", u"Times New Roman=Times",
                                             u"Symbol=Symbol", u"Wingdings=Dingbats"};
  const Row rows[] = {
      {"\x03\x00", 3, nullptr, "", true, {u"A=a", u"B=b", u"C=c"}},  // 0
      {"\x03\x00", 3, u"DevFontTable2", "", false, {}},
      {"\x03\x00", 2, nullptr, "", false, {}},  // a count above the pairs stored
      {"\x02\x00", 3, nullptr, "", true, {u"A=a", u"B=b"}},
      {"\x00\x00", 3, nullptr, "", true, {}},
      {"\x03\x00", 3, nullptr, std::string(66, 'x'), false, {}},  // 5: a half longer than 64 bytes
      {"\x03\x00", 3, nullptr, std::string("s\0h\0o\0r\0t\0", 10), true, {u"A=a", u"B=short", u"C=c"}},
      {"\x03\x00", 3, nullptr, std::string(64, 'x'), true, {u"A=a", u"B=" + std::u16string(31, u'\x7878'), u"C=c"}},
      {nullptr, 3, nullptr, "", true, model},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    ClearFontValues();
    if (r.count) Set(u"FontTableNum", std::string(r.count, 2));
    std::vector<std::pair<const char16_t *, const char16_t *>> pairs = {{u"A", u"a"}, {u"B", u"b"}, {u"C", u"c"}};
    pairs.resize(r.pairs);
    SetPairs(pairs);
    if (r.drop) DeletePrinterDataW(printer, (LPWSTR)r.drop);
    if (!r.replace.empty()) Set(u"DevFontTable2", r.replace);
    EXPECT_EQ(r.loaded, (bool)FontLoadSubstTable(printer, context)) << "row " << i;
    EXPECT_EQ(r.entries, TableFaces()) << "row " << i;
    EXPECT_EQ(r.entries.empty(), List(10005) == nullptr) << "row " << i;
  }
}

// A table of 3 entries replaced by one of 2: pairs 1 and 2 hold the new entries, pair 3 is gone
// and both counts are 2. The same through a save of the context's table.
TEST_F(FontListTest, ShorterTableReplacesALongerOne) {
  Set(u"FontTableNum", Count(3));
  Set(u"LastFontTableNum", Count(3));
  SetPairs({{u"A", u"a"}, {u"B", u"b"}, {u"C", u"c"}});
  ASSERT_TRUE(FontLoadSubstTable(printer, context));
  FontSubstEntry *table = (FontSubstEntry *)List(10005);
  WcsCpyN(table[0].face, 32, u"New");
  ItemSetValueById(context, 10004, 2);
  ASSERT_TRUE(FontSaveSubstTable(printer, context, 0));
  EXPECT_EQ(Count(2), Get(u"FontTableNum"));
  EXPECT_EQ(Count(2), Get(u"LastFontTableNum"));
  EXPECT_EQ(Half(u"New"), Get(u"TTFontTable1"));
  EXPECT_EQ(Half(u"b"), Get(u"DevFontTable2"));
  EXPECT_EQ("<none>", Get(u"TTFontTable3"));
  EXPECT_EQ("<none>", Get(u"DevFontTable3"));
  // An empty table stores only its counts.
  ItemSetValueById(context, 10004, 0);
  ASSERT_TRUE(FontSaveSubstTable(printer, context, 0));
  EXPECT_EQ(Count(0), Get(u"FontTableNum"));
  EXPECT_EQ(Count(0), Get(u"LastFontTableNum"));
  EXPECT_EQ("<none>", Get(u"TTFontTable1"));
}

// A save of the changed lists writes nothing while the lists equal the context's snapshot, and
// writes a list once it differs; an empty list is not saved.
TEST_F(FontListTest, SaveOnlyWhatChanged) {
  ASSERT_TRUE(FontLoadAll(printer, context));
  ASSERT_EQ(1u, DevmodeSaveSnapshot(context));
  ClearFontValues();
  EXPECT_TRUE(FontSaveAllChanged(printer, context));
  for (const char16_t *name : kFontValues) EXPECT_EQ("<none>", Get(name)) << Narrow(name);
  EXPECT_EQ("<none>", Get(u"TTFontTable1"));

  DeviceFontEntry *fonts = (DeviceFontEntry *)List(10007);
  fonts[0].id = 99;
  ItemSetValueById(context, 10008, 1);
  EXPECT_TRUE(FontSaveAllChanged(printer, context));
  EXPECT_EQ(Count(6), Get(u"DeviceFontNum"));
  EXPECT_EQ(Record(99, u"Courier"), Get(u"DeviceFont").substr(0, 68));
  EXPECT_EQ(Count(1), Get(u"OptionFontNum"));
  EXPECT_EQ(Record(101, u"Bar Code 39"), Get(u"OptionFont"));
  EXPECT_EQ("<none>", Get(u"FontTableNum"));

  // A context of another kind always writes.
  ClearFontValues();
  context->workArea->kind = 1;
  EXPECT_TRUE(FontSaveDeviceList(printer, context, FONT_SAVE_IF_CHANGED));
  EXPECT_EQ(Count(6), Get(u"DeviceFontNum"));
  context->workArea->kind = 0;
  FontFreeDeviceLists(context);
  EXPECT_FALSE(FontSaveDeviceList(printer, context, 0));
}

// The default table holds the model's table as first installed; loading it makes it the
// working table.
TEST_F(FontListTest, DefaultTable) {
  ASSERT_TRUE(FontInstallDefaultSubstTable(printer, context));
  EXPECT_EQ(Count(5), Get(u"DefFontTableNum"));
  EXPECT_EQ(Half(u"Wingdings"), Get(u"TTFontDefTable5"));
  EXPECT_EQ(Half(u"Dingbats"), Get(u"DevFontDefTable5"));
  EXPECT_EQ("<none>", Get(u"FontTableNum"));
  Set(u"DefFontTableNum", Count(1));
  SetPairs({{u"Mine", u"Ours"}}, true);
  ASSERT_TRUE(FontInstallDefaultSubstTable(printer, context));  // already there: kept
  EXPECT_EQ(Count(1), Get(u"DefFontTableNum"));
  ASSERT_TRUE(FontLoadDefaultSubstTable(printer, context));
  EXPECT_EQ(std::vector<std::u16string>{u"Mine=Ours"}, TableFaces());
  DeletePrinterDataW(printer, (LPWSTR)u"DevFontDefTable1");
  EXPECT_FALSE(FontLoadDefaultSubstTable(printer, context));
  EXPECT_TRUE(TableFaces().empty());
  DeletePrinterDataW(printer, (LPWSTR)u"DefFontTableNum");
  EXPECT_TRUE(FontLoadDefaultSubstTable(printer, context));
}

// Freeing the lists leaves no reference and no count that describes a freed list.
TEST_F(FontListTest, FreeDeviceLists) {
  ASSERT_TRUE(FontLoadAll(printer, context));
  FontFreeDeviceLists(context);
  for (WORD id : {10005, 10007, 10009}) EXPECT_EQ(nullptr, List(id)) << id;
  for (WORD id : {10004, 10006, 10008}) EXPECT_EQ(0, CountItem(id)) << id;
  FontFreeDeviceLists(nullptr);
}

}  // namespace

namespace {

using ctxtest::ContextTest;

// A model without cartridge fonts: the option list stays empty and nothing is stored for it; a
// printer without cartridges is no failure, so the loads report TRUE.
TEST_F(ContextTest, ModelWithoutCartridgeFonts) {
  std::string model = zepttest::ReadHostFile(ZEPT_SOURCE_DIR "/data/models/zept148.zmd");
  size_t line = model.find("*FontCartridge:");
  ASSERT_NE(std::string::npos, line);
  model.erase(line, model.find('\n', line) + 1 - line);
  zepttest::WriteHostFile(machine->HostPath(prntest::InDriverFolder(u"zept148.zmd")), model);
  HANDLE printer = Open(kPrinter);
  DriverContext *context = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
  ASSERT_NE(nullptr, context);
  for (const char16_t *name : kFontValues) DeletePrinterDataW(printer, (LPWSTR)name);
  EXPECT_TRUE(FontLoadAll(printer, context));
  EXPECT_TRUE(FontLoadOptionList(printer, context));
  EXPECT_EQ(nullptr, *CtxGetFontListSlot(context, 10009, FALSE));
  EXPECT_EQ(0u, ItemGetValueById(context, 10008, nullptr));
  BYTE data[4];
  DWORD type = 0, needed = 0;
  EXPECT_EQ((DWORD)ERROR_FILE_NOT_FOUND, GetPrinterDataW(printer, (LPWSTR)u"OptionFontNum", &type, data, 4, &needed));
  EXPECT_EQ(6u, ItemGetValueById(context, 10006, nullptr));
  EXPECT_EQ(5u, ItemGetValueById(context, 10004, nullptr));
  CtxFree(context, CTX_RELEASE_FREE);
  ClosePrinter(printer);
}

}  // namespace

}  // namespace test_storage_fonts
