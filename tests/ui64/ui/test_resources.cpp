// The resource libraries of a context and the texts of the user interface: which libraries
// load (hostile names and damaged files act as missing ones), strings with every decoration
// kind, the decimal comma, and the fixed-point numbers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include <wchar16.h>
#include <windows.h>
#include <winspool.h>
#include "core/catalogue/item_lookup.h"
#include "core/devmode/free_size_slots.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/notify_records.h"
#include "core/items/units.h"
#include "core/model/model_image.h"
#include "core/system/memory.h"
#include "tests/core/ctx_test_support.h"
#include "tests/core/item_test_context.h"
#include "tests/core/model_test_support.h"
#include "tests/support/bundles.h"
#include "ui64/ui/resources.h"

namespace test_resources {

namespace {

using prntest::InDriverFolder;
using prntest::kPrinter;
using zepttest::Narrow;

// Items and values the cases set.
constexpr WORD kItemLanguage = 169;  // 1 English, 0 Japanese, 6 French (decimal comma)
constexpr WORD kItemDisplayUnit = 171;  // 0 metric, otherwise inch
constexpr DWORD kEnglish = 1, kJapanese = 0, kFrench = 6;

// The English test library: short texts whose decorations are easy to read.
std::string EnglishBundle() {
  return zepttest::BundleBytes({{0x409,
                                 {
                                     {29, u"Out 1"},
                                     {41, u"A4"},
                                     {109, u"Free 1"},
                                     {118, u"Free 10"},
                                     {119, u"PresetList0"},
                                     {153, u"mm"},
                                     {154, u"in"},
                                     {565, u"Profile"},
                                     {752, u"Paper "},
                                     {753, u"v1.5 Print "},
                                     {13273, u"L %s-%s"},
                                     {13274, u"bad %d %s"},
                                     {13275, u"one %s"},
                                     {13276, u"%s to %s %%"},
                                     {13708, u"Media"},
                                 }}});
}

class ResourceTest : public ctxtest::CtxPrinterTest {
 protected:
  void SetUp() override {
    CtxPrinterTest::SetUp();
    printer = Open(kPrinter);
    ASSERT_NE(nullptr, printer);
  }
  void TearDown() override {
    if (tc) ResFreeDlls(&tc->context);
    tc.reset();
    CompileStateFree(state);
    MemFree(model);
    ClosePrinter(printer);
    CtxPrinterTest::TearDown();
  }
  // A context of the printer whose model names `resName` (null: no resource library).
  void MakeContext(const char *resName, DWORD language = kEnglish) {
    std::string text = "*OpenUI *ZVX_IDC_PRESET_CHOICE_COLOR: PickOne\n*CloseUI\n";
    if (resName) text = "*UIResDLLName: \"" + std::string(resName) + "\"\n" + text;
    state = zepttest::CompileModelText(text);
    model = state ? ModelImageBuild(state) : nullptr;
    ASSERT_NE(nullptr, model);
    tc = itemtest::MakeTestContext(false);
    tc->context.printer = printer;
    tc->context.printer2 = printer;
    tc->context.model = model;
    ItemSetValueById(&tc->context, kItemLanguage, language);
  }
  void Place(const std::u16string &path, const std::string &bytes) {
    zepttest::WriteHostFile(machine->HostPath(path), bytes);
  }
  DriverContext *context() { return &tc->context; }
  std::u16string Load(INT id, INT capacity = 256, BOOL decorate = TRUE) {
    std::u16string buffer((size_t)capacity + 1, u'#');
    ResLoadString(context(), id, buffer.data(), capacity, decorate);
    EXPECT_EQ(u'#', buffer[(size_t)capacity]) << "string " << id << ": written past the capacity";
    return std::u16string(buffer.c_str());
  }

  HANDLE printer = nullptr;
  CompileState *state = nullptr;
  CompiledModel *model = nullptr;
  std::unique_ptr<itemtest::TestContext> tc;
};

// ---- loading -----------------------------------------------------------------------------------

// Which name and which file make a library that loads. Every refused case acts as a missing
// library: no handle, empty strings.
TEST_F(ResourceTest, LanguageLibraryLoadsOnlyAPlainSoundBundle) {
  const std::u16string parent = u"C:\\Windows\\System32\\spool\\drivers\\x64\\";
  const struct {
    const char *resName;   // the model's UIResDLLName
    DWORD language;        // item 169
    const char16_t *file;  // where the English test bundle is placed (full path)
    const char *damage;    // replaces the bundle's bytes when not null
    bool loads;
  } rows[] = {
      {"zept148res.dll", kEnglish, u"zept148rus.dll", nullptr, true},
      {"zept148res.dll", kJapanese, u"zept148rus.dll", nullptr, false},  // no Japanese library
      {"zept148res.dll", kEnglish, u"zept148rus.dll", "ZRES", false},  // damaged
      {"zept148res.dll", kEnglish, u"zept148rus.dll", "", false},  // empty file
      {nullptr, kEnglish, u"zept148rus.dll", nullptr, false},  // 5: the model names none
      {"..\\zept148res.dll", kEnglish, u"..\\zept148rus.dll", nullptr, false},
      {"x\\zept148res.dll", kEnglish, u"x\\zept148rus.dll", nullptr, false},
      {"x/zept148res.dll", kEnglish, u"x\\zept148rus.dll", nullptr, false},
      {"C:zept148res.dll", kEnglish, u"zept148rus.dll", nullptr, false},
      {"zept..148res.dll", kEnglish, u"zept..148rus.dll", nullptr, false},  // 10
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    MakeContext(rows[i].resName, rows[i].language);
    std::u16string file = rows[i].file;
    std::u16string path = file.rfind(u"..\\", 0) == 0 ? parent + file.substr(3) : InDriverFolder(file.c_str());
    if (file.find(u'\\') != std::u16string::npos && file.rfind(u"..\\", 0) != 0)
      CreateDirectoryW(InDriverFolder(u"x").c_str(), nullptr);
    Place(path, rows[i].damage ? std::string(rows[i].damage) : EnglishBundle());
    HMODULE h = ResLoadLanguageDll(context());
    EXPECT_EQ(rows[i].loads, h != nullptr) << "row " << i;
    EXPECT_EQ(rows[i].loads ? u"A4" : u"", Load(41)) << "row " << i;
    ResFreeDlls(context());
    EXPECT_EQ(nullptr, context()->languageLibrary) << "row " << i;
    DeleteFileW(path.c_str());
    CompileStateFree(state);
    MemFree(model);
    state = nullptr, model = nullptr;
  }
}

// A failed load is tried again; a loaded library is kept until ResFreeDlls releases it.
TEST_F(ResourceTest, FailedLoadIsRetriedAndFreeReleases) {
  MakeContext("zept148res.dll");
  const std::u16string path = InDriverFolder(u"zept148rus.dll");
  EXPECT_EQ(nullptr, ResLoadLanguageDll(context()));
  Place(path, EnglishBundle());
  HMODULE h = ResLoadLanguageDll(context());
  ASSERT_NE(nullptr, h);
  EXPECT_EQ(h, ResLoadLanguageDll(context()));
  EXPECT_EQ(h, GetModuleHandleW(u"zept148rus.dll"));
  ResFreeDlls(context());
  EXPECT_EQ(nullptr, GetModuleHandleW(u"zept148rus.dll"));
  ResFreeDlls(context());  // nothing left to free
}

// The built libraries: both language libraries give the preset keys, the picture library its
// bitmap.
TEST_F(ResourceTest, BuiltLibrariesByLanguage) {
  for (const char16_t *f : {u"zept148rus.dll", u"zept148rjp.dll", u"zept14CrXX.dll"}) {
    std::string bytes = zepttest::ReadHostFile(ZEPT_BUNDLE_DIR "/" + Narrow(f));
    ASSERT_FALSE(bytes.empty()) << Narrow(f);
    Place(InDriverFolder(f), bytes);
  }
  const struct {
    DWORD language;
    const char16_t *unit;  // string 154
  } rows[] = {{kEnglish, u"inch"}, {kJapanese, u"\u30a4\u30f3\u30c1"}};
  for (size_t i = 0; i < std::size(rows); i++) {
    MakeContext("zept148res.dll", rows[i].language);
    for (int n = 0; n < 16; n++)
      EXPECT_EQ("PresetList" + std::to_string(n), Narrow(Load(119 + n))) << "row " << i;
    EXPECT_EQ(Narrow(rows[i].unit), Narrow(Load(154, 256, FALSE))) << "row " << i;
    HMODULE pictures = ResLoadNeutralDll(context());
    ASSERT_NE(nullptr, pictures) << "row " << i;
    EXPECT_NE(nullptr, FindResourceW(pictures, MAKEINTRESOURCEW(8213), RT_BITMAP)) << "row " << i;
    EXPECT_EQ(context()->pictureLibrary, pictures) << "row " << i;
    ResFreeDlls(context());
    EXPECT_EQ(nullptr, context()->pictureLibrary) << "row " << i;
    CompileStateFree(state);
    MemFree(model);
    state = nullptr, model = nullptr;
  }
}

// A language change after a text was loaded (the model defaults load texts before the language
// items are set; a merge may bring another language) loads the library of the new language.
TEST_F(ResourceTest, LanguageChangeLoadsTheOtherLibrary) {
  for (const char16_t *f : {u"zept148rus.dll", u"zept148rjp.dll"})
    Place(InDriverFolder(f), zepttest::ReadHostFile(ZEPT_BUNDLE_DIR "/" + Narrow(f)));
  MakeContext("zept148res.dll", kJapanese);
  const struct {
    DWORD language;
    const char16_t *unit;  // string 154
    const char16_t *loaded, *gone;
  } steps[] = {
      {kJapanese, u"\u30a4\u30f3\u30c1", u"zept148rjp.dll", u"zept148rus.dll"},
      {kEnglish, u"inch", u"zept148rus.dll", u"zept148rjp.dll"},
      {kEnglish, u"inch", u"zept148rus.dll", u"zept148rjp.dll"},  // kept while the language stays
      {kJapanese, u"\u30a4\u30f3\u30c1", u"zept148rjp.dll", u"zept148rus.dll"},
  };
  for (size_t i = 0; i < std::size(steps); i++) {
    ItemSetValueById(context(), kItemLanguage, steps[i].language);
    EXPECT_EQ(Narrow(steps[i].unit), Narrow(Load(154, 256, FALSE))) << "step " << i;
    EXPECT_NE(nullptr, GetModuleHandleW(steps[i].loaded)) << "step " << i;
    EXPECT_EQ(nullptr, GetModuleHandleW(steps[i].gone)) << "step " << i;
  }
}

// ---- strings and decorations ---------------------------------------------------------------------

// A feature handler that rewrites the text of notification 16 with a long text.
INT LongProfileName(DriverContext *, DWORD code, void *record, void *) {
  if (code != FEATURE_NOTIFY_DECORATE_TEXT) return 0;
  NotifyDecorateText *r = (NotifyDecorateText *)record;
  if (r->stringId == 566) WcsCpyN(r->text, WORK_TEXT_CHARS, u"A profile name longer than the buffer");
  return 1;
}

TEST_F(ResourceTest, DecorationKinds) {
  // The French cases read the same texts from the French library's name.
  Place(InDriverFolder(u"zept148rus.dll"), EnglishBundle());
  Place(InDriverFolder(u"zept148rfr.dll"), EnglishBundle());
  struct Row {
    bool library;
    DWORD language;
    DWORD displayUnit;   // item 171: 0 metric
    WORD page;           // the page the context opened last
    INT id;
    INT capacity;
    BOOL decorate;
    const char16_t *want;
  };
  const Row rows[] = {
      // no library: empty, and no decoration
      {false, kEnglish, 0, 0, 29, 64, TRUE, u""},
      {false, kEnglish, 0, 0, 153, 64, TRUE, u""},
      // no decoration asked, or no row for the id
      {true, kEnglish, 0, 0, 29, 64, FALSE, u"Out 1"},
      {true, kEnglish, 0, 0, 41, 64, TRUE, u"A4"},
      // kind 1: ":" and the tray's name; a missing string is still decorated; cut to the capacity
      {true, kEnglish, 0, 0, 29, 64, TRUE, u"Out 1:Upper"},
      {true, kEnglish, 0, 0, 30, 64, TRUE, u":Lower"},  // 5
      {true, kEnglish, 0, 0, 29, 8, TRUE, u"Out 1:U"},
      {true, kEnglish, 0, 0, 29, 6, TRUE, u"Out 1"},
      // kind 2: the size pair in the display unit; the decimal comma after the last '('
      {true, kEnglish, 0, 0, 752, 64, TRUE, u"Paper (210.0 x 297.0mm)"},
      {true, kFrench, 0, 0, 752, 64, TRUE, u"Paper (210,0 x 297,0mm)"},
      {true, kEnglish, 1, 0, 753, 64, TRUE, u"v1.5 Print (1.00 x 2.00in)"},  // 10
      {true, kFrench, 1, 0, 753, 64, TRUE, u"v1.5 Print (1,00 x 2,00in)"},
      {true, kEnglish, 0, 0, 752, 12, TRUE, u"Paper (210."},
      // kind 2 with a free size: the slot's name replaces the text, its size follows
      {true, kEnglish, 0, 0, 109, 64, TRUE, u"Card(210.0 x 297.0mm)"},
      {true, kFrench, 0, 0, 109, 64, TRUE, u"Card(210,0 x 297,0mm)"},
      {true, kEnglish, 1, 0, 118, 64, TRUE, u"Big sheet(1.00 x 2.00in)"},  // 15
      {true, kEnglish, 0, 0, 110, 64, TRUE, u"(0.0 x 0.0mm)"},  // an empty slot; the string is missing
      {true, kEnglish, 0, 0, 109, 6, TRUE, u"Card("},
      {false, kEnglish, 0, 0, 109, 64, TRUE, u""},
      // kind 3: the current unit's name, whichever was asked for
      {true, kEnglish, 0, 0, 154, 64, TRUE, u"mm"},
      {true, kEnglish, 1, 0, 153, 64, TRUE, u"in"},  // 20
      {true, kEnglish, 0, 0, 154, 2, TRUE, u"m"},
      // kind 4: the feature handlers' text, cut to the capacity
      {true, kEnglish, 0, 0, 565, 64, TRUE, u"Profile"},
      {true, kEnglish, 0, 0, 566, 10, TRUE, u"A profile"},
      // kind 5: two text placeholders, zeros outside the free-size pages and without a range
      {true, kEnglish, 0, 0, 13273, 64, TRUE, u"L 0-0"},
      {true, kEnglish, 1, 0, 13273, 64, TRUE, u"L 0.00-0.00"},  // 25
      {true, kFrench, 1, RES_PAGE_FREESIZE_LIST, 13273, 64, TRUE, u"L 0,00-0,00"},
      {true, kEnglish, 0, RES_PAGE_FREESIZE_INPUT, 13273, 64, TRUE, u"L 0-0"},
      // ...any other form leaves the text as it is: no resource text is a printf format
      {true, kEnglish, 0, 0, 13274, 64, TRUE, u"bad %d %s"},
      {true, kEnglish, 0, 0, 13275, 64, TRUE, u"one %s"},
      {true, kEnglish, 0, 0, 13276, 64, TRUE, u"%s to %s %%"},  // 30
      // kind 6: switched off
      {true, kEnglish, 0, 0, 13708, 64, TRUE, u"Media"},
  };
  static FeatureHandlerSet sets[] = {{0, nullptr, nullptr, nullptr, LongProfileName}};
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    MakeContext(r.library ? "zept148res.dll" : "zeptnone.dll", r.language);
    ASSERT_EQ(0u, FeatureHandlersCreateFrom(context(), sets, 1)) << "row " << i;
    ItemSetValueById(context(), kItemDisplayUnit, r.displayUnit);
    context()->currentPageId = r.page;
    ItemSetText(context(), ItemFindById(context(), 1453), u"Upper");
    ItemSetText(context(), ItemFindById(context(), 1454), u"Lower");
    // The paper size pair: 2100 x 2970 tenths of a millimetre; the print size pair: 1 x 2 inches.
    ItemSetUiValueById(context(), 340, UnitDisplayToDevice(context(), 0, r.displayUnit ? 827 : 2100));
    ItemSetUiValueById(context(), 341, UnitDisplayToDevice(context(), 0, r.displayUnit ? 1169 : 2970));
    ItemSetUiValueById(context(), 344, 1200);
    ItemSetUiValueById(context(), 345, 2400);
    // Free size 1: 2100 x 2970 tenths of a millimetre; free size 10: 1 x 2 inches.
    FreeSizeSlot *first = FreeSizeGetSlot(context(), 0), *last = FreeSizeGetSlot(context(), 9);
    strcpy(first->displayName, "Card");
    first->width = UnitDisplayToDevice(context(), 0, r.displayUnit ? 827 : 2100);
    first->length = UnitDisplayToDevice(context(), 0, r.displayUnit ? 1169 : 2970);
    strcpy(last->displayName, "Big sheet");
    last->width = 1200;
    last->length = 2400;
    EXPECT_EQ(Narrow(r.want), Narrow(Load(r.id, r.capacity, r.decorate))) << "row " << i;
    FeatureHandlersFree(context());
    ResFreeDlls(context());
    CompileStateFree(state);
    MemFree(model);
    state = nullptr, model = nullptr;
  }
}

// ---- numbers -------------------------------------------------------------------------------------

TEST_F(ResourceTest, FixedPointNumbers) {
  MakeContext(nullptr);
  const struct {
    LONG scale;
    LONG value;
    DWORD language;
    const char16_t *want;
  } rows[] = {
      {10000, 123456, kEnglish, u"12.3456"},
      {1, 123456, kEnglish, u"123456"},
      {0, 123456, kEnglish, u"123456"},
      {100000, 123456, kEnglish, u"123456"},  // five decimals: the whole value
      {10, 15, kEnglish, u"1.5"},  // 5
      {100, 5, kEnglish, u"0.05"},
      {1000, 1234, kEnglish, u"1.234"},
      {5, 17, kEnglish, u"1.7"},  // a scale above 1 divides by 10 once
      {-10, 7, kEnglish, u"7"},
      {10, -15, kEnglish, u"-1.5"},  // 10
      {100, -5, kEnglish, u"-0.05"},
      {10, -2147483647 - 1, kEnglish, u"-214748364.8"},
      {10, 15, kFrench, u"1,5"},
      {10, 15, kJapanese, u"1.5"},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    ItemSetValueById(context(), kItemLanguage, rows[i].language);
    WCHAR buffer[STR_FIXED_POINT_CHARS];
    StrFormatFixedPoint(buffer, rows[i].scale, rows[i].value, context());
    EXPECT_EQ(Narrow(rows[i].want), Narrow(buffer)) << "row " << i;
  }
}

TEST_F(ResourceTest, PlainFileNames) {
  const struct {
    const char16_t *name;
    BOOL plain;
  } rows[] = {
      {u"zept148res.dll", TRUE}, {u"a", TRUE}, {u".dll", TRUE}, {u"", FALSE}, {nullptr, FALSE},
      {u"..", FALSE}, {u"a..b", FALSE}, {u"a\\b", FALSE}, {u"a/b", FALSE}, {u"C:a", FALSE},
  };
  for (size_t i = 0; i < std::size(rows); i++) EXPECT_EQ(rows[i].plain, ResIsPlainFileName(rows[i].name)) << "row " << i;
}

}  // namespace

}  // namespace test_resources
