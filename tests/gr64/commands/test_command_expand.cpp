// Command template expansion on full contexts of a test printer: the template forms, the value
// writers and special kinds on a fixture model, the PJL lines, values from outside that try to
// add lines, the date at a frozen clock, both passes over the sample model's groups, and the
// blocks the stream writes from them.
#include <gtest/gtest.h>

#include <winspool.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/catalogue/item_lookup.h"
#include "core/context/driver_paths.h"
#include "core/items/item_values.h"
#include "core/model/model_image.h"
#include "core/model/model_nodes.h"
#include "core/system/memory.h"
#include "gr64/lib/commands/command_groups.h"
#include "gr64/lib/stream/output_stream.h"
#include "tests/gr64/model_context_support.h"
#include "tests/rules/rule_test_support.h"
#include "tools/zeptsim/jobdecode/job_decode.h"

namespace test_command_expand {

namespace {

using prntest::kPrinter;

// An empty or unreadable file is reported here but does not stop the test, since gtest's ASSERT
// macros cannot be used in a function that returns a value.
std::string ReadText(const std::string &path) {
  std::string text = zepttest::ReadHostFile(path);
  EXPECT_FALSE(text.empty()) << path;
  return text;
}

// The tests append their own command group to this text, so each table row can supply just the
// body of the group it is about.
std::string FixtureModel() { return ReadText(ZEPT_SOURCE_DIR "/tests/gr64/commands/fixtures/templates.zmd"); }
std::string SampleModel() { return ReadText(ZEPT_SOURCE_DIR "/data/models/zept148.zmd"); }

using ruletest::ItemOf;
using ruletest::ValueOf;

// Both passes of one group: the results, the lengths and the written text.
struct Expansion {
  // The lengths start at -1, so a pass that never reported its length differs from one that
  // reported an empty text.
  int measured = 0, written = 0;
  int measuredLength = -1, writtenLength = -1;
  std::string text;
  // True when a zero directly follows the text and no byte behind the given capacity was changed.
  bool terminated = false;
};

// Runs the measuring pass with no buffer, then the writing pass with exactly the measured length
// plus one for the final zero. If measuring fails the second pass is skipped and written stays 0,
// so callers have to look at measured first.
Expansion Expand(DriverContext *context, int slot, const CmdPdev *pdev = nullptr) {
  Expansion e;
  e.measured = CmdGroupWrite(context, pdev, slot, 0, nullptr, &e.measuredLength);
  if (e.measured < 0 || e.measuredLength < 0) return e;
  // Sixteen guard bytes follow the capacity. For the text "A" the length is 1, the capacity 2 and
  // the buffer 18 bytes, of which bytes 2 to 17 must still hold 0xA5 afterwards.
  std::vector<char> buffer(size_t(e.measuredLength) + 1 + 16, char(0xA5));
  e.written = CmdGroupWrite(context, pdev, slot, e.measuredLength + 1, buffer.data(), &e.writtenLength);
  // The text is taken only when the reported length lies inside the buffer; otherwise text stays
  // empty and terminated stays false.
  if (e.writtenLength >= 0 && e.writtenLength <= e.measuredLength) {
    e.text.assign(buffer.data(), size_t(e.writtenLength));
    e.terminated = buffer[size_t(e.writtenLength)] == 0;
  }
  for (size_t i = size_t(e.measuredLength) + 1; i < buffer.size(); i++)
    if (buffer[i] != char(0xA5)) e.terminated = false;  // a byte past the capacity
  return e;
}

// Named strings of a Pdev: value id 731 is listed with string id 15000.
struct NamedStrings {
  // False makes Load return 0 while Lookup still lists the id, as when the language library cannot
  // be found.
  bool withLibrary = true;
  // The owner is not used, because whether a value is listed does not depend on the library. For
  // an unlisted value the string id is left untouched.
  static BOOL Lookup(const void *, WORD valueId, WORD *stringId) {
    if (valueId != 731) return FALSE;
    *stringId = 15000;
    return TRUE;
  }
  // Returns the number of characters without the zero: "Page-A" copies seven units and returns 6.
  // Buffers below eight units are refused with 0.
  static int Load(const void *owner, DriverContext *, WORD id, LPWSTR buffer, int chars) {
    const auto *self = static_cast<const NamedStrings *>(owner);
    if (!self->withLibrary || id != 15000 || chars < 8) return 0;
    memcpy(buffer, u"Page-A", 7 * sizeof(WCHAR));
    return 6;
  }
};

class CommandExpandTest : public modeltest::ModelContextTest {
 public:
  // The context holds bare pointers into the two vectors of this class, so they are cleared while
  // the context still exists. The check on context allows for a fixture without one, and a test
  // may call this itself between rows.
  void TearDown() override {
    if (context) SetFonts({}, {});
    ModelContextTest::TearDown();
  }

  // The printer's device fonts and substitution table as the context holds them.
  void SetFonts(const std::vector<std::pair<DWORD, std::u16string>> &fonts,
                const std::vector<std::pair<std::u16string, std::u16string>> &table) {
    // Entries start zeroed and at most 32 units of a name are copied, so a shorter name is
    // followed by zeros. Assigning may move the vector's storage, which is why the context's
    // pointers are written again on each call.
    devFonts.assign(fonts.size(), DeviceFontEntry{});
    for (size_t i = 0; i < fonts.size(); i++) {
      devFonts[i].id = fonts[i].first;
      memcpy(devFonts[i].name, fonts[i].second.data(), std::min<size_t>(fonts[i].second.size(), 32) * 2);
    }
    substTable.assign(table.size(), FontSubstEntry{});
    for (size_t i = 0; i < table.size(); i++) {
      memcpy(substTable[i].face, table[i].first.data(), std::min<size_t>(table[i].first.size(), 32) * 2);
      memcpy(substTable[i].deviceFont, table[i].second.data(), std::min<size_t>(table[i].second.size(), 32) * 2);
    }
    *CtxGetFontListSlot(context, 10007, FALSE) = devFonts.empty() ? nullptr : devFonts.data();
    *CtxGetFontListSlot(context, 10005, FALSE) = substTable.empty() ? nullptr : substTable.data();
    // The counts live in items of their own: 10006 goes with the font list in slot 10007, and
    // 10004 with the table in slot 10005. Pointer and count have to change together, or a writer
    // would walk past the end of the list.
    ItemSetValueById(context, 10006, ULONGLONG(devFonts.size()));
    ItemSetValueById(context, 10004, ULONGLONG(substTable.size()));
  }

  // Text items take a pointer instead of a number. The buffer is zero-filled, so a text must be
  // shorter than 512 bytes to have its final zero.
  void SetText(WORD item, const std::string &text) {
    std::vector<char> field(512, 0);
    memcpy(field.data(), text.data(), std::min(text.size(), field.size()));
    ItemSetValueById(context, item, ULONGLONG(field.data()));
  }

  // A null name deletes the printer data, so a row without a log file does not inherit the one of
  // the row before. The size is in bytes and counts the zero: "zeptgr.log" has 10 characters and
  // is stored as 22 bytes.
  void SetLogFileName(const char16_t *name) {
    WCHAR value[] = u"LogFileName";
    if (name)
      ASSERT_EQ(SetPrinterDataW(printer, value, REG_SZ, (LPBYTE)name, DWORD((std::char_traits<char16_t>::length(name) + 1) * 2)),
                DWORD(ERROR_SUCCESS));
    else
      DeletePrinterDataW(printer, value);
  }

  // These are members because the context points into them: they must stay unchanged from SetFonts
  // until the last expansion that reads them.
  std::vector<DeviceFontEntry> devFonts;
  std::vector<FontSubstEntry> substTable;
};

// Keeps the low byte of each unit, which is right for ASCII text only. Null gives an empty string.
std::string Narrow(LPCWSTR text) {
  std::string s;
  for (; text && *text; text++) s += char(*text);
  return s;
}

// The forms of a template and every value writer, on the fixture model.
TEST_F(CommandExpandTest, TemplatesWriteTheirValues) {
  const WORD kColor = ItemOf("ZVX_IDC_PRESET_CHOICE_COLOR"), kDuplex = ItemOf("ZVX_IDC_EDIT_CHOICE_DUPLEX");
  const WORD kCopies = ItemOf("ZVX_IDC_PRESET_EDIT_COPIES"), kResolutionY = ItemOf("ZVX_YResolution");
  const WORD kPassword = ItemOf("ZVX_IDC_PRINTTYPE_EDIT_PASSWORD"), kFontTable = ItemOf("ZVX_RADIOLIST_8");
  // These items are addressed by number, the others by the symbols the model uses.
  const WORD kMarginX = 96, kMarginY = 97, kMarginOdd = 98, kShiftDir = 95, kDstResolution = 38;
  using Set = std::function<void(CommandExpandTest *)>;
  // The setters below only build a function. It runs later, once the row's model is loaded,
  // because loading decides which context the value goes into.
  auto color = [=](const char *v) { return [=](CommandExpandTest *t) { ItemSetUiValueById(t->context, kColor, ValueOf(v)); }; };
  // Applies a and then b, for rows that need two settings at once.
  auto both = [](Set a, Set b) { return [=](CommandExpandTest *t) { a(t), b(t); }; };
  Set duplexOn = [=](CommandExpandTest *t) { ItemSetValueById(t->context, kDuplex, 1); };
  Set none = [](CommandExpandTest *) {};
  // The value passes through DWORD, so a negative number is stored zero-extended: -7 becomes
  // 0xFFFFFFF9 in 64 bits. The writer has to read it back as a signed 32-bit number to print a
  // minus sign.
  auto value = [](WORD item, LONG v) { return [=](CommandExpandTest *t) { ItemSetValueById(t->context, item, ULONGLONG(DWORD(v))); }; };
  // A length of 1200 is one inch: at the destination resolution of 600 it comes out as 600. The
  // shift direction decides the sign, so 4 turns the left-right margin into -600, while 3 leaves
  // it at 600 and gives -600 for the top-bottom one.
  auto margins = [=](LONG shift) {
    return [=](CommandExpandTest *t) {
      ItemSetValueById(t->context, kDstResolution, 600);
      ItemSetValueById(t->context, kMarginX, 1200);
      ItemSetValueById(t->context, kMarginY, 1200);
      ItemSetValueById(t->context, kMarginOdd, 1200);
      ItemSetValueById(t->context, kShiftDir, ULONGLONG(shift));
    };
  };
  auto password = [=](std::string text) { return [=](CommandExpandTest *t) { t->SetText(kPassword, text); }; };
  auto fontTable = [=](const char *v) { return [=](CommandExpandTest *t) { ItemSetUiValueById(t->context, kFontTable, ValueOf(v)); }; };
  // String 1 is "A", 3 is "B" and 4 is "C". With mono and duplex both on the result is "A", since
  // the first true condition wins; duplex alone gives "B" and neither gives "C".
  const char *kElseIf = "Command: IsMono { Type: StringType 1 } ElseIf: IsDuplex { Type: StringType 3 } Else { Type: StringType 4 }";

  struct Row {
    const char *name;
    std::string body;  // of the JobStart group
    Set set;
    // 1 means there is text, 0 that the group expands to nothing, and -1 that it failed. A
    // template whose value is empty can still give 1, as the password made of control bytes does
    // with its bare affixes.
    int result;        // of the measuring pass
    std::string text;
  };
  // Where an entry writes nothing, a StringType 1 behind it often shows that expansion goes on:
  // the text is then "A". Scaling truncates towards zero: 5 times 3 over 2 gives 7, and -7 gives
  // -10. Control bytes are dropped from outside values but quotes stay, so the password 12"34
  // keeps its inner quote.
  const Row kRows[] = {
      {"literal without Judge", "Type: StringType 1", none, 1, "A"},
      {"empty literal", "Type: StringType 2", none, 0, ""},
      {"undefined literal", "Type: StringType 9 Type: StringType 1", none, 1, "A"},
      {"false Judge without else", "Command: IsMono { Type: StringType 1 }", none, 0, ""},
      {"else-if: the first true Judge", kElseIf, both(color("IDS_MONO"), duplexOn), 1, "A"},
      // 5
      {"else-if: the second", kElseIf, duplexOn, 1, "B"},
      {"else-if: the innermost else", kElseIf, none, 1, "C"},
      {"option with affixes", "Type: GroupType *ZVX_IDC_PRESET_CHOICE_COLOR", color("IDS_MONO"), 1, "[MONO]"},
      {"identity node for any number", "Type: GroupType *ZVX_IDC_BASIC_CHOICE_COLOR 7", color("IDS_COLOR"), 1, "COLOR"},
      {"no option of the value", "Type: GroupType *ZVX_YResolution Type: StringType 1", value(kResolutionY, 12345), 1, "A"},
      // 10
      {"PickMany writes nothing", "Type: GroupType *ZVX_IDC_OPTION_CHOICE_OPTION Type: StringType 1", none, 1, "A"},
      {"number times 3 over 2", "Type: GroupType *ZVX_IDC_PRESET_EDIT_COPIES", value(kCopies, 5), 1, "C=7;"},
      {"negative number", "Type: GroupType *ZVX_IDC_PRESET_EDIT_COPIES", value(kCopies, -7), 1, "C=-10;"},
      {"divisor 0: unscaled", "Type: GroupType *ZVX_IDC_BASIC_EDIT_COPIES", value(kCopies, 5), 1, "5"},
      {"Boolean true", "Type: GroupType *ZVX_IDC_EDIT_CHOICE_DUPLEX", duplexOn, 1, "D1"},
      // 15
      {"Boolean without false string", "Type: GroupType *ZVX_IDC_EDIT_CHOICE_DUPLEX", none, 0, ""},
      {"one inch at 600 dpi", "Type: GroupType *ZVX_IDC_MARGIN_EDIT_FACE_MM", margins(4), 1, "600"},
      {"shift to the left", "Type: GroupType *ZVX_IDC_MARGIN_EDIT_MARGIN", margins(4), 1, "-600"},
      {"shift to the top only", "Type: GroupType *ZVX_IDC_MARGIN_EDIT_MARGIN", margins(3), 1, "600"},
      {"shift to the top", "Type: GroupType *ZVX_IDC_MARGIN_EDIT_MARGIN_TB", margins(3), 1, "Y=-600"},
      // 20
      {"length without range", "Type: GroupType *ZVX_IDC_MARGIN_EDIT_BACK_MM Type: StringType 1", margins(0), 1, "A"},
      {"item without node", "Type: StringType 1 Type: GroupType *ZVX_IDC_PRESET_EDIT_SCALE", none, -1, ""},
      {"symbol without item", "Type: GroupType *ZVX_IDC_FINISH_CHOICE_STAPLE", none, -1, ""},
      {"no node of the number", "Type: GroupType *ZVX_IDC_PRESET_EDIT_COPIES 2", none, -1, ""},
      {"failure inside a nested group", "Command: NULL { Type: GroupType *ZVX_IDC_PRESET_EDIT_SCALE } Type: StringType 1", none, -1, ""},
      // 25
      {"password with a quote", "Type: GroupType *ZVX_IDC_PRINTTYPE_EDIT_PASSWORD", password("12\"34"), 1, "K=\"12\"34\""},
      {"password that would end the line", "Type: GroupType *ZVX_IDC_PRINTTYPE_EDIT_PASSWORD", password("1\r\n@PJ\x1b" "E"), 1,
       "K=\"1@PJE\""},
      {"empty password", "Type: GroupType *ZVX_IDC_PRINTTYPE_EDIT_PASSWORD", password(""), 0, ""},
      {"password of control bytes only", "Type: GroupType *ZVX_IDC_PRINTTYPE_EDIT_PASSWORD", password("\r\n\x7f"), 1, "K=\"\""},
      {"font option without pairs", "Type: GroupType *ZVX_RADIOLIST_8", fontTable("IDC_USER_TTF_RADIO_BEST"), 1, "BEST"},
      // 30
      {"font option with pairs", "Type: GroupType *ZVX_RADIOLIST_8", fontTable("IDC_USER_TTF_RADIO_TABLE"), 1,
       "TABLE@PJL SET SUBFONTTABLE = \"Times New Roman+Times/Ari\"al+Hel@PJLvetica\" \r\n"},
      {"device fonts", "Type: FontType", none, 1, "@PJL SET DEVFONTID = \"12+Alpha/7+Be@PJLta\" \r\n"},
  };
  const std::string fixture = FixtureModel();
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    // Each row gets a fresh context, so a value set by one row cannot reach the next. gtest's own
    // TearDown then still cleans up after the last row.
    TearDown();
    SetUp();
    // The row's body becomes the whole JobStart group. The model has to be in place before the
    // fonts and the setter, which write into its context.
    UseModel(fixture + "*CommandGroup: JobStart {\n" + r.body + "\n}\n");
    // Every row sees the same fonts. The id 0x3FFFF has 0xFFFF in its low word and must not be
    // listed, so the font line holds only 12 and 7. One name in each list carries a line break
    // that must not reach the text.
    SetFonts({{12, u"Alpha"}, {0x3FFFF, u"Hidden"}, {7, u"Be\r\n@PJLta"}},
             {{u"Times New Roman", u"Times"}, {u"Ari\"al", u"Hel\n@PJLvetica"}});
    r.set(this);
    Expansion e = Expand(context, CMD_GROUP_JOB_START);
    EXPECT_EQ(e.measured, r.result) << "row " << i << " " << r.name;
    // A failed row has no text: Expand returned before the writing pass.
    if (r.result < 0) continue;
    // The writing pass reports success as 0, also where the measuring pass gave 1.
    EXPECT_EQ(e.written, 0) << "row " << i << " " << r.name;
    EXPECT_EQ(e.writtenLength, e.measuredLength) << "row " << i << " " << r.name;
    EXPECT_TRUE(e.terminated) << "row " << i << " " << r.name;
    EXPECT_EQ(e.text, r.text) << "row " << i << " " << r.name;
  }
}

// The PJL lines that stand alone: no device font line without fonts or when every id is hidden,
// no substitution line without a table.
TEST_F(CommandExpandTest, FontLinesWithoutFonts) {
  // Each row brings its own fonts and table, either of which may be empty; SetFonts then stores a
  // null pointer and a count of 0.
  struct Row {
    const char *name;
    std::vector<std::pair<DWORD, std::u16string>> fonts;
    std::vector<std::pair<std::u16string, std::u16string>> table;
    const char *body;
    std::string text;
  };
  const Row kRows[] = {
      {"no device fonts", {}, {{u"A", u"B"}}, "Type: FontType", ""},
      {"every id hidden", {{0xFFFF, u"A"}, {0x1FFFF, u"B"}}, {}, "Type: FontType", ""},
      {"one font, a long name cut to 32 bytes", {{0, std::u16string(40, u'n')}}, {}, "Type: FontType",
       "@PJL SET DEVFONTID = \"0+" + std::string(32, 'n') + "\" \r\n"},
      {"no substitution table", {}, {}, "Type: GroupType *ZVX_RADIOLIST_8", "TABLE"},
  };
  const std::string fixture = FixtureModel();
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    // The PageStart group is used here, so the font lines are also seen outside JobStart.
    UseModel(fixture + "*CommandGroup: PageStart {\n" + r.body + "\n}\n");
    SetFonts(r.fonts, r.table);
    // Set for every row, though only the row with the ZVX_RADIOLIST_8 template reads it. With no
    // table that option still writes its own string, "TABLE", without the line behind it.
    ItemSetUiValueById(context, ItemOf("ZVX_RADIOLIST_8"), ValueOf("IDC_USER_TTF_RADIO_TABLE"));
    Expansion e = Expand(context, CMD_GROUP_PAGE_START);
    // Rows with and without text share this check, so it only rules out failure; the text
    // comparison below tells them apart.
    EXPECT_GE(e.measured, 0) << "row " << i << " " << r.name;
    EXPECT_EQ(e.writtenLength, e.measuredLength) << "row " << i << " " << r.name;
    EXPECT_EQ(e.text, r.text) << "row " << i << " " << r.name;
  }
}

// The special kinds that write names, paths and the time, with values from outside that try to
// start a line of their own.
TEST_F(CommandExpandTest, SpecialKindsWriteNamesPathsAndTheDate) {
  // The third field is the day of the week, which SystemTimeToFileTime ignores, and the fourth is
  // the day: this is 31 January 2024, 13:05:09.
  SYSTEMTIME when = {2024, 1, 3, 31, 13, 5, 9, 0};
  FILETIME frozen;
  ASSERT_TRUE(SystemTimeToFileTime(&when, &frozen));
  // With a frozen clock both passes see the same second. A running one could change the text
  // between measuring and writing.
  ZeptClockSet(&frozen, TRUE);
  // The expected paths come from the driver's own functions, so the test does not depend on where
  // the host keeps its files. The two assertions below keep an empty path from matching an equally
  // empty result.
  const std::string settings = Narrow(PathGetUserSettingsFile(context));
  const std::string driverDir = Narrow(PathGetDriverDir(context));
  ASSERT_FALSE(settings.empty());
  ASSERT_FALSE(driverDir.empty());
  NamedStrings named;
  // The structure points at named, so changing withLibrary after the table also changes what this
  // Pdev answers.
  const CmdPdev pdev = {&named, NamedStrings::Lookup, NamedStrings::Load};
  const WORD kPageForm = ItemOf("ZVX_IDC_HF_CHOICE_PAGE_FORM");

  struct Row {
    const char *name;
    const char *symbol;
    const char16_t *logFile;  // printer data "LogFileName"; null: none
    const char16_t *printerName, *driverName;
    const char *pageForm;
    // Null means there are no named strings to ask, and a listed page form then falls back to its
    // own string in the model.
    const CmdPdev *pdev;
    std::string text;
  };
  // The library file name is the log file name with its last three characters replaced:
  // "zeptgr.log" gives "zeptgr.DLL". A name of just three characters, such as "log", is written
  // unchanged. Without a log file the entry writes nothing at all, not even "L=" and ";".
  const Row kRows[] = {
      {"date and time", "ZVX_PrintMethodTime", nullptr, nullptr, nullptr, nullptr, nullptr,
       "@PJL SET DATE = \"2024/01/31\" \r\nT=\"13:05:09\";"},
      {"driver and printer names", "ZVX_DeviceName", nullptr, u"Office \"2\"", u"Zept \"Z\" 2200", nullptr, nullptr,
       "@PJL SET ZEPTDRIVERNAME = \"Zept \"Z\" 2200\" \r\nN=\"Office \"2\"\";"},
      {"names that would add lines", "ZVX_DeviceName", nullptr, u"Of\r\n@PJL SET X=1\r\nfice", u"Z\x1b" u"E\n", nullptr, nullptr,
       "@PJL SET ZEPTDRIVERNAME = \"ZE\" \r\nN=\"Of@PJL SET X=1fice\";"},
      {"user settings file", "ZVX_IniFileName", nullptr, nullptr, nullptr, nullptr, nullptr, "I=" + settings + ";"},
      {"log file", "ZVX_LogFileName", u"zeptgr.log", nullptr, nullptr, nullptr, nullptr, "L=zeptgr.log;"},
      // 5
      {"log file that would add a line", "ZVX_LogFileName", u"a.log\r\n@PJL RESET", nullptr, nullptr, nullptr, nullptr,
       "L=a.log@PJL RESET;"},
      {"library file", "ZVX_DriverFileName", u"zeptgr.log", nullptr, nullptr, nullptr, nullptr, "F=zeptgr.DLL;"},
      {"library file of three characters", "ZVX_DriverFileName", u"log", nullptr, nullptr, nullptr, nullptr, "F=log;"},
      {"no log file: nothing, affixes included", "ZVX_LogFileName", nullptr, nullptr, nullptr, nullptr, nullptr, ""},
      {"driver directory", "ZVX_DitherFileName", nullptr, nullptr, nullptr, nullptr, nullptr, "P=" + driverDir + ";"},
      // 10
      {"listed page form", "ZVX_IDC_HF_CHOICE_PAGE_FORM", nullptr, nullptr, nullptr, "IDS_HF_PAGE_FORM_ALPHABET", &pdev, "[Page-A]"},
      {"page form with its own string", "ZVX_IDC_HF_CHOICE_PAGE_FORM", nullptr, nullptr, nullptr, "IDS_HF_PAGE_FORM_HYPHEN", &pdev,
       "[HYPHEN]"},
      {"page form without named strings", "ZVX_IDC_HF_CHOICE_PAGE_FORM", nullptr, nullptr, nullptr, "IDS_HF_PAGE_FORM_ALPHABET",
       nullptr, "[ALPHA]"},
      {"page form of no option", "ZVX_IDC_HF_CHOICE_PAGE_FORM", nullptr, nullptr, nullptr, "IDS_HF_PAGE_FORM_CHAR", &pdev, ""},
  };
  const std::string fixture = FixtureModel();
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    UseModel(fixture + "*CommandGroup: JobStart {\nType: GroupType *" + r.symbol + "\n}\n");
    SetLogFileName(r.logFile);
    // Read after UseModel, because the names are written straight into the work area of the
    // context the row expands with.
    WorkArea *work = context->workArea;
    // The zero is copied along, so nothing of a longer earlier name can show behind a shorter one.
    if (r.printerName) memcpy(work->printerName, r.printerName, (std::char_traits<char16_t>::length(r.printerName) + 1) * 2);
    if (r.driverName) memcpy(work->driverName, r.driverName, (std::char_traits<char16_t>::length(r.driverName) + 1) * 2);
    if (r.pageForm) ItemSetUiValueById(context, kPageForm, ValueOf(r.pageForm));
    Expansion e = Expand(context, CMD_GROUP_JOB_START, r.pdev);
    // A row may expand to nothing, so 0 is accepted as well as 1.
    EXPECT_GE(e.measured, 0) << "row " << i << " " << r.name;
    EXPECT_EQ(e.writtenLength, e.measuredLength) << "row " << i << " " << r.name;
    EXPECT_TRUE(e.terminated) << "row " << i << " " << r.name;
    EXPECT_EQ(e.text, r.text) << "row " << i << " " << r.name;
  }
  // A missing language library leaves the listed form's affixes around an empty text.
  named.withLibrary = false;
  // The model of the last table row is still loaded and has the page form template. Only the value
  // has to go back to the listed form, since that row left it on one without an option.
  ItemSetUiValueById(context, kPageForm, ValueOf("IDS_HF_PAGE_FORM_ALPHABET"));
  // A failed load differs from having no named strings: with a null Pdev the same value gave
  // "[ALPHA]", while here the lookup succeeds and the text between the affixes is empty.
  EXPECT_EQ(Expand(context, CMD_GROUP_JOB_START, &pdev).text, "[]");
}

// Kinds that only the settings storage knows (8 and 11), and no kind at all, leave the value to the
// writer of the node's UiType: the printer name item's wide text as a plain string.
TEST_F(CommandExpandTest, OtherKindsWriteByUiType) {
  UseModel(FixtureModel() + "*CommandGroup: JobStart {\nType: GroupType *ZVX_DeviceName\n}\n");
  // The item's row is changed directly, so that one template can be expanded under several kinds
  // without loading another model.
  ItemRow *row = ItemFindById(context, 1);
  ASSERT_NE(row, nullptr);
  const std::u16string name = u"Wide\r\n@PJL \"Name\"";
  // The vector is longer than the name, so zeros follow it, and it lives until the end of the test
  // because the item was given its address.
  std::vector<char16_t> field(32, 0);
  memcpy(field.data(), name.data(), name.size() * 2);
  ItemSetValueById(context, 1, ULONGLONG(field.data()));
  struct Row {
    DWORD kind;
    std::string text;
  };
  // Kind 4 gives the same text as the other three. In each case the line break is dropped and the
  // quotes remain.
  const Row kRows[] = {{8, "N=Wide@PJL \"Name\";"}, {11, "N=Wide@PJL \"Name\";"}, {0, "N=Wide@PJL \"Name\";"}, {4, "N=Wide@PJL \"Name\";"}};
  for (size_t i = 0; i < std::size(kRows); i++) {
    // Takes effect at once: the next expansion reads the kind from this row.
    row->special = kRows[i].kind;
    Expansion e = Expand(context, CMD_GROUP_JOB_START);
    EXPECT_EQ(e.measured, 1) << "row " << i;
    EXPECT_EQ(e.writtenLength, e.measuredLength) << "row " << i;
    EXPECT_EQ(e.text, kRows[i].text) << "row " << i;
  }
  row->special = 3;
}

// The writing pass never passes its capacity, fails when the text does not fit, and an entry of
// an unknown kind stops the expansion.
TEST_F(CommandExpandTest, WritingPassKeepsToItsCapacity) {
  UseModel(FixtureModel() + "*CommandGroup: JobStart {\nType: StringType 1\nType: StringType 3\nType: StringType 4\n}\n");
  int length = -1;
  ASSERT_EQ(CmdGroupWrite(context, nullptr, CMD_GROUP_JOB_START, 0, nullptr, &length), 1);
  // "ABC" has three bytes; the length leaves out the zero, so the smallest capacity that fits is
  // 4.
  ASSERT_EQ(length, 3);
  // Capacities 1 to 3 are too small, 4 fits exactly and 5 leaves one byte to spare.
  for (int capacity = 1; capacity <= 5; capacity++) {
    std::vector<char> buffer(8, char(0xA5));
    int written = -1;
    int result = CmdGroupWrite(context, nullptr, CMD_GROUP_JOB_START, capacity, buffer.data(), &written);
    EXPECT_EQ(result, capacity >= 4 ? 0 : -1) << "capacity " << capacity;
    // Checked for failing calls as well: even a pass that gives up must leave the bytes from its
    // capacity onwards alone.
    for (int k = capacity; k < 8; k++) EXPECT_EQ(buffer[size_t(k)], char(0xA5)) << "capacity " << capacity << " byte " << k;
    if (capacity >= 4) {
      // Read as a C string, so this also needs the zero after the C.
      EXPECT_EQ(std::string(buffer.data()), "ABC");
    }
  }
  // The second entry's kind becomes one no writer knows.
  const CommandGroup *group = ModelCommandGroupAt(model, model->header.groups[CMD_GROUP_JOB_START]);
  ASSERT_NE(group, nullptr);
  // Entries form a chain inside the model image: the group refers to the first one, and each
  // entry's next to the one after it.
  const CommandEntry *first = ModelCommandEntryAt(model, group->entries);
  ASSERT_NE(first, nullptr);
  auto *second = const_cast<CommandEntry *>(ModelCommandEntryAt(model, first->next));
  ASSERT_NE(second, nullptr);
  // The first entry is still valid here, but one unknown kind makes the whole group fail instead
  // of returning the text before it.
  second->kind = 7;
  EXPECT_EQ(CmdGroupWrite(context, nullptr, CMD_GROUP_JOB_START, 0, nullptr, &length), -1);
  // No model or no group: empty text, result 0.
  EXPECT_EQ(CmdGroupWrite(context, nullptr, CMD_GROUP_PAGE_END, 0, nullptr, &length), 0);
  // The variable served the calls above, so this shows that an absent group reports a length of 0
  // itself.
  EXPECT_EQ(length, 0);
}

// Every group of the sample model gives the same text in both passes over a grid of settings,
// without a control byte that the model's own strings do not bring.
TEST_F(CommandExpandTest, SampleGroupsAgreeInBothPasses) {
  UseModel(SampleModel());
  // Set once, since the model stays loaded for the whole grid. The font with id 0xFFFF is one that
  // must not be listed.
  SetFonts({{1, u"Courier"}, {2, u"Helvetica"}, {0xFFFF, u"Gone"}}, {{u"Arial", u"Helvetica"}});
  const WORD kColor = ItemOf("ZVX_IDC_PRESET_CHOICE_COLOR"), kPrintType = ItemOf("ZVX_IDC_PRESET_CHOICE_PRINTTYPE");
  const WORD kDuplex = ItemOf("ZVX_IDC_EDIT_CHOICE_DUPLEX"), kPaper = ItemOf("ZVX_IDC_PRESET_CHOICE_PAPERSIZE");
  const WORD kSource = ItemOf("ZVX_IDC_PRESET_CHOICE_SOURCETRAY"), kCopies = ItemOf("ZVX_IDC_PRESET_EDIT_COPIES");
  const WORD kPassword = ItemOf("ZVX_IDC_PRINTTYPE_EDIT_PASSWORD");
  const char *colours[] = {"IDS_COLOR", "IDS_MONO"};
  const char *types[] = {"IDS_PRINTTYPE_NORMAL", "IDS_PRINTTYPE_SECURITY"};
  const char *papers[] = {"IDS_PAPERSIZE_A4", "IDS_PAPERSIZE_LETTER", "IDS_FREESIZE_INPUT", "IDS_PAPERSIZE_A3"};
  const char *sources[] = {"IDS_SOURCE_AUTO", "IDS_SOURCE_MULTI", "IDS_SOURCE_TRAY3"};
  // A plain password, an empty one and one with a line break inside, to go through both print
  // types.
  const char *passwords[] = {"1234", "", "12\r\n@PJ"};
  const LONG copies[] = {1, 999};
  int cells = 0;
  for (const char *colour : colours)
    for (const char *type : types)
      for (int duplex = 0; duplex < 2; duplex++)
        for (const char *paper : papers)
          for (const char *source : sources)
            for (const char *pw : passwords)
              for (LONG n : copies) {
                // Every setting is written again for each cell, so no cell depends on the order of
                // the loops.
                ItemSetUiValueById(context, kColor, ValueOf(colour));
                ItemSetUiValueById(context, kPrintType, ValueOf(type));
                ItemSetValueById(context, kDuplex, ULONGLONG(duplex));
                ItemSetUiValueById(context, kPaper, ValueOf(paper));
                ItemSetUiValueById(context, kSource, ValueOf(source));
                ItemSetValueById(context, kCopies, ULONGLONG(n));
                SetText(kPassword, pw);
                // Names the settings in failure messages; without it a failure could not be traced
                // to one of the 576 cells.
                const std::string cell = std::string(colour) + " " + type + " " + std::to_string(duplex) + " " + paper + " " +
                                         source + " [" + pw + "] " + std::to_string(n);
                for (int slot : {CMD_GROUP_JOB_START, CMD_GROUP_PAGE_START, CMD_GROUP_PAGE_END}) {
                  Expansion e = Expand(context, slot);
                  ASSERT_GE(e.measured, 0) << cell << " slot " << slot;
                  // The measuring result must agree with the length: 1 exactly when there is text.
                  EXPECT_EQ(e.measured, e.measuredLength > 0 ? 1 : 0) << cell << " slot " << slot;
                  EXPECT_EQ(e.written, 0) << cell << " slot " << slot;
                  EXPECT_EQ(e.writtenLength, e.measuredLength) << cell << " slot " << slot;
                  EXPECT_TRUE(e.terminated) << cell << " slot " << slot;
                  // In the sample model all three groups write something under every setting of
                  // the grid, so an empty text here means a lost template.
                  EXPECT_GT(e.measuredLength, 0) << cell << " slot " << slot;
                  // Lines end with CR LF; the only other control bytes are the escape and the form feed
                  // of the model's strings.
                  for (size_t k = 0; k < e.text.size(); k++) {
                    // Taken as an unsigned byte, since a char above 0x7F may be negative and would
                    // then count as a control byte.
                    BYTE c = BYTE(e.text[k]);
                    // A CR counts as a line end only with an LF right behind it, and an LF only
                    // with a CR right before it; a single one of either fails the check below.
                    bool lineEnd = (c == '\r' && k + 1 < e.text.size() && e.text[k + 1] == '\n') ||
                                   (c == '\n' && k > 0 && e.text[k - 1] == '\r');
                    if (c < 0x20 && !lineEnd) {
                      EXPECT_TRUE(c == 0x1B || c == 0x0C) << cell << " slot " << slot << " byte " << k;
                    }
                  }
                  // Both passwords that begin with 1 also share the 2, so the search text stops
                  // there. The empty password is left out.
                  if (slot == CMD_GROUP_JOB_START && std::string(type) == "IDS_PRINTTYPE_SECURITY" && pw[0] == '1') {
                    EXPECT_NE(e.text.find("@PJL SET HOLDKEY=\"12"), std::string::npos) << cell;
                  }
                }
                cells++;
              }
  // The product is 576 and guards against a list that has become empty, which would let the loops
  // pass without testing anything.
  EXPECT_EQ(cells, 2 * 2 * 2 * 4 * 3 * 3 * 2);
}

// The stream's group writers send the expanded text in their blocks, which the job stream
// reader shows.
struct MemoryChannel {
  // Collects what the stream sends, in order and without gaps, so the decoder can read it as one
  // job. It reports each write as complete.
  std::vector<BYTE> bytes;
  static BOOL WINAPI Write(HANDLE handle, LPVOID data, DWORD size, LPDWORD written) {
    // The handle given to the stream is the address of the channel object itself.
    auto *self = static_cast<MemoryChannel *>(handle);
    self->bytes.insert(self->bytes.end(), static_cast<BYTE *>(data), static_cast<BYTE *>(data) + size);
    *written = size;
    return TRUE;
  }
};

TEST_F(CommandExpandTest, StreamBlocksCarryTheSampleTemplates) {
  // The settings below fix the expected text: COLOR, 600, one copy, collating on, A4 and automatic
  // source. Duplex is not set, and the job text shows it as OFF.
  UseModel(SampleModel());
  SetFonts({{1, u"Courier"}, {2, u"Helvetica"}}, {});
  ItemSetUiValueById(context, ItemOf("ZVX_IDC_PRESET_CHOICE_COLOR"), ValueOf("IDS_COLOR"));
  ItemSetUiValueById(context, ItemOf("ZVX_YResolution"), ValueOf("DMRESO_600DPI"));
  ItemSetValueById(context, ItemOf("ZVX_IDC_PRESET_EDIT_COPIES"), 1);
  ItemSetValueById(context, ItemOf("ZVX_IDC_FINISH_CHOICE_SORT"), 1);
  ItemSetUiValueById(context, ItemOf("ZVX_IDC_PRESET_CHOICE_PAPERSIZE"), ValueOf("IDS_PAPERSIZE_A4"));
  ItemSetUiValueById(context, ItemOf("ZVX_IDC_PRESET_CHOICE_SOURCETRAY"), ValueOf("IDS_SOURCE_AUTO"));
  MemoryChannel channel;
  // The stream keeps the addresses of these variables, so they have to live until the last write.
  DWORD flags = 0, page = 1;
  BOOL binder = FALSE;
  auto stream = std::make_unique<OutputStream>();
  stream->pdev = {&flags, &page, &binder, nullptr, nullptr, nullptr, nullptr};
  stream->channel = {reinterpret_cast<HMODULE>(1), &channel, MemoryChannel::Write};
  // Comes after the Pdev and channel fields are filled in and before the first block is written.
  StreamReset(stream.get());
  ASSERT_TRUE(StreamWriteJobStart(stream.get(), context));
  ASSERT_TRUE(StreamWritePageStart(stream.get(), context));
  ASSERT_TRUE(StreamWritePageEnd(stream.get(), context));
  jobdecode::Result r = jobdecode::Decode(channel.bytes.data(), channel.bytes.size(), false);
  ASSERT_TRUE(r.ok) << r.error << " at " << r.errorOffset;
  // Three writer calls give four blocks: job start, page start, an empty block of type 0xF0 and
  // the page end with its form feed. A fixed count is needed before the blocks are indexed below.
  ASSERT_EQ(r.blocks.size(), 4u);
  const std::string job = "\x1b%-12345X@PJL\r\n@PJL JOB\r\n@PJL SET RENDERMODE=COLOR\r\n@PJL SET RESOLUTION=600\r\n@PJL SET COPIES=1\r\n"
                          "@PJL SET COLLATE=ON\r\n@PJL SET DUPLEX=OFF\r\n@PJL ENTER LANGUAGE=ZPDL\r\n";
  // The device font line belongs to the page start here, with both fonts of SetFonts in list
  // order, joined by a slash.
  const std::string pageStart = "@PJL COMMENT PAGE START\r\n@PJL SET PAPER=A4\r\n@PJL SET MEDIASOURCE=AUTO\r\n"
                                "@PJL SET DEVFONTID = \"1+Courier/2+Helvetica\" \r\n";
  const struct {
    BYTE type;
    std::string text;
  } kBlocks[] = {{0xF3, job}, {0xF4, pageStart}, {0xF0, ""}, {0xF1, "\x0c"}};
  for (size_t i = 0; i < std::size(kBlocks); i++) {
    EXPECT_EQ(r.blocks[i].type, kBlocks[i].type) << "block " << i;
    // The payload begins 8 bytes after the block's offset, and the block's length counts the
    // payload alone; the 0xF0 block therefore compares as an empty string.
    const BYTE *payload = channel.bytes.data() + r.blocks[i].offset + 8;
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(payload), r.blocks[i].length), kBlocks[i].text) << "block " << i;
  }
  // The listing shows line breaks as the visible characters \r\n, hence the doubled backslashes in
  // the search text.
  EXPECT_NE(r.listing.find("text \"@PJL COMMENT PAGE START\\r\\n@PJL SET PAPER=A4\\r\\n"), std::string::npos) << r.listing;
}

}  // namespace

}  // namespace test_command_expand
