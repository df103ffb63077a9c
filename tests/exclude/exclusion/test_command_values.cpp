// The routines of the command table on the sample model and on fixture models with nodes for
// the number commands, the printer values and the watermark items: lookups, the value rows for
// a text and for a stored value, node conversions (scaling, zero factors, over-long numbers),
// the writers, printer values, booklet families and watermark blocks. The command set written
// for the sample model is kept in tests/golden/exc_base_sample.txt; to renew it after a
// deliberate change, run the test with ZEPT_GOLDEN_WRITE=1.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "exclude/exclusion/command_values.h"
#include "exclude/exclusion/exc_handle.h"
#include "tests/support/golden_text.h"
#include "tests/rules/rule_test_support.h"

namespace test_command_values {

namespace {

constexpr char kGolden[] = ZEPT_SOURCE_DIR "/tests/golden/exc_base_sample.txt";

// Nodes the fixture model adds to the sample model: number commands with their scale factors
// (MARGINODD a length with q7 = q8 = 1, MARGINEVEN with q7 = 0, PAPERSCALEW scaled by 5/2,
// PAPERSCALEH without a range), the printer values, and the watermark items that the sample has no
// node for (page range, font name, colour parts).
const char kExtraNodes[] =
    "*OpenUI *ZVX_IDC_MARGIN_EDIT_FACE_MM: Numeric\n"
    "*NumericValue: 3 \"1 0 0 500 0 0 1 1\"\n"
    "*OptionCommand: {\"@PJL SET MARGINODD = \" \" <0D0A>\"}\n"
    "*CloseUI\n"
    "*OpenUI *ZVX_IDC_MARGIN_EDIT_BACK_MM: Numeric\n"
    "*NumericValue: 3 \"1 0 0 500 0 0 0 1\"\n"
    "*OptionCommand: {\"@PJL SET MARGINEVEN = \" \" <0D0A>\"}\n"
    "*CloseUI\n"
    "*OpenUI *ZVX_IDC_PRESET_EDIT_SCALE: Numeric\n"
    "*NumericValue: 3 \"1 100 25 400 0 0 2 5\"\n"
    "*OptionCommand: {\"@PJL SET PAPERSCALEW = \" \" <0D0A>\"}\n"
    "*CloseUI\n"
    "*OpenUI *ZVX_IDC_SCALE_EDIT_LENGTH: Numeric\n"
    "*OptionCommand: {\"@PJL SET PAPERSCALEH = \" \" <0D0A>\"}\n"
    "*CloseUI\n"
    "*OpenUI *ZVX_IDC_OPTION_CHOICE_TOTALRAM: PickOne\n"
    "*ZVX_IDC_OPTION_CHOICE_TOTALRAM IDS_OPTION_RAM64: \"64MB\"\n"
    "*ZVX_IDC_OPTION_CHOICE_TOTALRAM IDS_OPTION_RAM128: \"128MB\"\n"
    "*DefaultZVX_IDC_OPTION_CHOICE_TOTALRAM: IDS_OPTION_RAM64\n"
    "*CloseUI\n"
    "*OpenUI *ZVX_IDC_USERCODE_EDIT_USERCODE: String\n"
    "*StringValue: 8 Numeric\n"
    "*CloseUI\n"
    "*OpenUI *ZVX_IDC_STAMP_CHAR_CHOICE_PAGE: Boolean\n"
    "*ZVX_IDC_STAMP_CHAR_CHOICE_PAGE True: \"FIRST\"\n"
    "*ZVX_IDC_STAMP_CHAR_CHOICE_PAGE False: \"ALL\"\n"
    "*OptionCommand: {\"@PJL SET WMKPAGE = \" \" <0D0A>\"}\n"
    "*CloseUI\n"
    "*OpenUI *ZVX_WmStartPage: Numeric\n"
    "*NumericValue: 3 \"1 1 1 999 0 0 1 1\"\n"
    "*OptionCommand: {\"@PJL SET WMKSTART = \" \" <0D0A>\"}\n"
    "*CloseUI\n"
    "*OpenUI *ZVX_WmEndPage: Numeric\n"
    "*NumericValue: 3 \"1 1 1 999 0 0 1 1\"\n"
    "*OptionCommand: {\"@PJL SET WMKEND = \" \" <0D0A>\"}\n"
    "*CloseUI\n"
    "*OpenUI *ZVX_WmFontName: String\n"
    "*StringValue: 31 Numeric\n"
    "*OptionCommand: {\"@PJL SET WMKFONT = %\"\" \"%\" <0D0A>\"}\n"
    "*CloseUI\n"
    "*OpenUI *ZVX_WmColorR: Numeric\n"
    "*NumericValue: 3 \"1 0 0 255 0 0 1 1\"\n"
    "*OptionCommand: {\"@PJL SET WMKRED = \" \" <0D0A>\"}\n"
    "*CloseUI\n"
    "*OpenUI *ZVX_WmColorG: Numeric\n"
    "*NumericValue: 3 \"1 0 0 255 0 0 1 1\"\n"
    "*OptionCommand: {\"@PJL SET WMKGREEN = \" \" <0D0A>\"}\n"
    "*CloseUI\n"
    "*OpenUI *ZVX_WmColorB: Numeric\n"
    "*NumericValue: 3 \"1 0 0 255 0 0 1 1\"\n"
    "*OptionCommand: {\"@PJL SET WMKBLUE = \" \" <0D0A>\"}\n"
    "*CloseUI\n";

// `text` without the sample's own node of `symbol` (from its OpenUI to its CloseUI line).
std::string WithoutNode(std::string text, const std::string &symbol) {
  const size_t at = text.find("*OpenUI *" + symbol + ":");
  const size_t close = at == std::string::npos ? at : text.find("*CloseUI", at);
  EXPECT_NE(close, std::string::npos) << symbol;
  if (close != std::string::npos) text.erase(at, text.find('\n', close) + 1 - at);
  return text;
}

// The sample model with the nodes above in place of the sample's own nodes of those controls.
std::string FixtureModelText() {
  std::string text = ruletest::SampleModelText();
  for (const char *symbol : {"ZVX_IDC_MARGIN_EDIT_FACE_MM", "ZVX_IDC_MARGIN_EDIT_BACK_MM",
                             "ZVX_IDC_OPTION_CHOICE_TOTALRAM", "ZVX_IDC_USERCODE_EDIT_USERCODE"})
    text = WithoutNode(text, symbol);
  return ruletest::ReplaceOnce(text, "*% ---- Command strings and command groups",
                               std::string(kExtraNodes) + "*% ---- Command strings and command groups");
}

// A handle on a test context of a model, with its recorded slots.
struct HandleContext {
  ruletest::RuleContext rc;
  std::vector<BYTE> recorded = std::vector<BYTE>(EXC_SLOT_COUNT);
  std::vector<INT> values = std::vector<INT>(EXC_SLOT_COUNT);
  ExcHandle handle{};

  explicit HandleContext(const std::string &model = FixtureModelText()) : rc(model) {
    handle.context = rc.context;
    handle.slotCount = EXC_SLOT_COUNT;
    handle.recorded = recorded.data();
    handle.values = values.data();
  }
  DriverContext *context() { return rc.context; }
  void Record(DWORD item, INT value) {
    recorded[item - 1] = 1;
    values[item - 1] = value;
  }
  // Stores and records.
  void Set(DWORD item, INT value) {
    ItemSetValueById(rc.context, (WORD)item, (ULONGLONG)(DWORD)value);
    Record(item, value);
  }
};

struct Text {
  ExcText text{};
  Text() { EXPECT_EQ(ExcTextInit(&text), 0); }
  ~Text() { ExcTextFree(&text); }
  std::string str() const { return std::string(text.buffer, (size_t)text.length); }
};

const ExcOption *Command(const char *name) {
  return ExcOptionFindByName(nullptr, name, EXC_KIND_COMMAND | EXC_KIND_PRINTER_OPTION | EXC_KIND_PRINTER_VALUE);
}

INT RowOf(const ExcOption *option) {
  return option ? (INT)(option - ExcOptionGetTable()->rows) : -1;
}

std::string Line(const std::string &name, const std::string &value) {
  return "@PJL SET " + name + " = " + value + " \r\n";
}

TEST(CommandValues, FindByNameAndItem) {
  HandleContext hc;
  struct Row {
    const char *name;
    ULONGLONG kind;
    INT row;  // -1: none
  };
  const Row rows[] = {
      {"TRAYPAPER1", EXC_KIND_COMMAND, -1},  // 0: a printer value, not a command
      {"TRAYPAPER1", EXC_KIND_PRINTER_VALUE, 6},
      {"COLLATE", EXC_KIND_COMMAND | EXC_KIND_PRINTER_OPTION, 0},
      {"COLLATE", EXC_KIND_PRINTER_VALUE, -1},
      {"BOOKLET", EXC_KIND_COMMAND, 37},
      {"MEMORYSIZE", EXC_KIND_PRINTER_OPTION, -1},  // 5
      {"MEMORYSIZE", EXC_KIND_PRINTER_VALUE, 4},
      {"collate", EXC_KIND_COMMAND, -1},
      {"COLLATE ", EXC_KIND_COMMAND, -1},
      {"", EXC_KIND_COMMAND, -1},
      {nullptr, EXC_KIND_COMMAND, -1},  // 10
  };
  for (size_t r = 0; r < std::size(rows); r++)
    EXPECT_EQ(RowOf(ExcOptionFindByName(&hc.handle, rows[r].name, rows[r].kind)), rows[r].row) << "row " << r;

  struct ItemRow {
    DWORD item;
    ULONGLONG kind;
    INT row;
  };
  const ItemRow items[] = {
      {119, EXC_KIND_COMMAND, 0},
      {61, EXC_KIND_COMMAND, -1},  // a companion has no row of its own
      {10175, EXC_KIND_COMMAND, -1},
      {10175, EXC_KIND_PRINTER_VALUE, 6},
      {724, EXC_KIND_COMMAND, 37},
      {0, EXC_KIND_COMMAND, -1},  // 5
  };
  for (size_t r = 0; r < std::size(items); r++)
    EXPECT_EQ(RowOf(ExcOptionFindFirstByItem(items[r].item, items[r].kind, hc.context())), items[r].row)
        << "item row " << r;
  EXPECT_EQ(ExcCompanionOwnerItem(61), 119u);
  EXPECT_EQ(ExcCompanionOwnerItem(119), 0u);
  EXPECT_EQ(ExcCompanionOwnerItem(0), 0u);

  INT count = 0;
  const DWORD *required = ExcRequiredCommandItems(&count);
  EXPECT_EQ(std::vector<DWORD>(required, required + count), (std::vector<DWORD>{8, 7, 46, 13}));
}

// The row an applied text chooses: the first of that text whose condition holds, else the
// first of that text.
TEST(CommandValues, ChoiceFindByText) {
  struct Row {
    const char *command;
    const char *text;
    std::vector<std::pair<WORD, DWORD>> settings;
    LONGLONG value;  // -1: none
  };
  const std::vector<Row> rows = {
      {"OUTBIN", "UPPER", {}, 2},  // 0: never the alternative row
      {"PAPER", "CUSTOM", {}, 256},
      {"TRAY", "TRAY3", {}, 2},  // its condition fails: still the only row of the text
      {"TRAY", "TRAY3", {{10023, 1}, {10110, 2}}, 2},
      {"BINDING", "LEFT", {{58, 0}}, 3},
      {"BINDING", "LEFT", {{58, 1}}, 3},  // 5
      {"NUP", "2IN1P1", {}, 1},
      {"COLLATE", "OFF", {}, 0},
      {"TRAY", "tray1", {}, -1},
      {"TRAY", "", {}, -1},
      {"COPIES", "1", {}, -1},  // 10: a node-based command has no rows
  };
  for (size_t r = 0; r < rows.size(); r++) {
    ruletest::RuleContext rc;
    for (const auto &s : rows[r].settings) ItemSetValueById(rc.context, s.first, s.second);
    const ExcValue *row = ExcChoiceFindByText(rc.context, Command(rows[r].command), rows[r].text);
    EXPECT_EQ(row ? (LONGLONG)row->value : -1, rows[r].value) << "row " << r;
  }
  ruletest::RuleContext rc;
  EXPECT_EQ(ExcChoiceFindByText(rc.context, nullptr, "A4"), nullptr);
  EXPECT_EQ(ExcChoiceFindByText(rc.context, Command("PAPER"), nullptr), nullptr);
}

// The row that writes a stored value, with the companions recorded in the handle.
TEST(CommandValues, ChoiceTextTable) {
  struct Row {
    const char *command;
    DWORD value;
    std::vector<std::pair<DWORD, INT>> recorded;
    bool withHandle;
    const char *text;  // null: none
    INT index;
  };
  const std::vector<Row> rows = {
      {"OUTBIN", 2, {}, true, "UPPER", 0},  // 0
      {"OUTBIN", 0, {}, true, "UPPER", 6},   // the alternative row writes a stored 0
      {"PAPER", 386, {}, true, "CUSTOM", 21},
      {"PAPER", 256, {}, false, "CUSTOM", 18},
      {"COLLATE", 1, {{61, 0}}, true, "OFF", 2},  // sorting off: OFF whatever is stored
      {"COLLATE", 1, {{61, 1}}, true, "SORT", 0},  // 5
      {"COLLATE", 1, {}, true, "SORT", 0},          // unrecorded companions agree
      {"COLLATE", 1, {{61, 0}}, false, "SORT", 0},  // without a handle every companion agrees
      {"COLLATE", 7, {{61, 1}}, true, nullptr, -1},  // OFF's companion disagrees too
      {"NUP", 33, {{56, 0}}, true, "OFF", 15},
      {"NUP", 33, {{56, 1}, {91, 2}}, true, "4IN1P1", 3},  // 10
      {"NUP", 3, {}, true, "2IN1P1", 2},
      {"TRAY", 99, {}, true, nullptr, -1},
      {"COPIES", 1, {}, true, nullptr, -1},
  };
  for (size_t r = 0; r < rows.size(); r++) {
    HandleContext hc;
    for (const auto &rec : rows[r].recorded) hc.Record(rec.first, rec.second);
    char text[16];
    memset(text, '#', sizeof text);
    INT index = -5;
    const INT size = ExcChoiceText(rows[r].withHandle ? &hc.handle : nullptr, Command(rows[r].command),
                                   rows[r].value, sizeof text, text, FALSE, &index);
    if (rows[r].text) {
      EXPECT_EQ(size, (INT)strlen(rows[r].text) + 1) << "row " << r;
      EXPECT_STREQ(text, rows[r].text) << "row " << r;
    } else {
      EXPECT_EQ(size, 0) << "row " << r;
    }
    EXPECT_EQ(index, rows[r].index) << "row " << r;
  }
  // The size ladder: too small copies nothing; no room and no destination give the size.
  HandleContext hc;
  const ExcOption *paper = Command("PAPER");
  char text[8];
  memset(text, '#', sizeof text);
  EXPECT_EQ(ExcChoiceText(&hc.handle, paper, 256, 6, text, FALSE, nullptr), 7);
  EXPECT_EQ(text[0], '#');
  EXPECT_EQ(ExcChoiceText(&hc.handle, paper, 256, 7, text, FALSE, nullptr), 7);
  EXPECT_STREQ(text, "CUSTOM");
  EXPECT_EQ(ExcChoiceText(&hc.handle, paper, 256, 100, nullptr, FALSE, nullptr), 7);
  // No row of the table has a name of its own.
  EXPECT_EQ(ExcChoiceText(&hc.handle, paper, 256, sizeof text, text, TRUE, nullptr), 0);
}

// The booklet families: a binding value moves into the family of the recorded BOOKLET value,
// and the recorded binding gives back its family.
TEST(CommandValues, BookletAndBinding) {
  struct Row {
    LONGLONG booklet;  // -1: not recorded
    DWORD binding;
    DWORD expected;
  };
  const Row rows[] = {
      {1, 3, 19}, {0, 3, 3}, {-1, 3, 3}, {2, 1, 20}, {2, 19, 22},  // 0
      {0, 21, 2}, {1, 5, 17}, {3, 3, 3}, {2, 0, 20}, {1, 2, 18},   // 5: other values count as TOP
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    HandleContext hc;
    if (rows[r].booklet >= 0) hc.Record(EXC_ITEM_BOOKLET, (INT)rows[r].booklet);
    EXPECT_EQ(ExcBookletBindingValue(&hc.handle, rows[r].binding), rows[r].expected) << "row " << r;
  }
  EXPECT_EQ(ExcBookletBindingValue(nullptr, 3), 3u);

  struct FromRow {
    LONGLONG binding;  // -1: not recorded
    INT booklet;
    INT expected;
  };
  const FromRow from[] = {
      {21, 0, 2}, {18, 0, 1}, {3, 2, 0}, {1, 1, 0}, {22, 0, 2},  // 0
      {5, 1, 1}, {-1, 2, 2}, {16, 2, 2}, {0, 1, 1},              // 5: no family: unchanged
  };
  for (size_t r = 0; r < std::size(from); r++) {
    HandleContext hc;
    if (from[r].binding >= 0) hc.Record(EXC_ITEM_DUPLEX_TYPE, (INT)from[r].binding);
    hc.Record(EXC_ITEM_BOOKLET, from[r].booklet);
    ExcBookletFromBinding(&hc.handle);
    EXPECT_EQ(hc.values[EXC_ITEM_BOOKLET - 1], from[r].expected) << "from row " << r;
  }
  // Without a recorded BOOKLET nothing is recorded.
  HandleContext hc;
  hc.Record(EXC_ITEM_DUPLEX_TYPE, 21);
  ExcBookletFromBinding(&hc.handle);
  EXPECT_EQ(hc.recorded[EXC_ITEM_BOOKLET - 1], 0);
  ExcBookletFromBinding(nullptr);
}

TEST(CommandValues, FindNode) {
  HandleContext hc;
  const UiNode *copies = ExcFindNode(hc.context(), 12, 0);
  ASSERT_NE(copies, nullptr);
  EXPECT_EQ(copies->itemId, 12);
  EXPECT_NE(copies->commands, 0u);
  // Another link symbol: the item's first node in the model's order.
  const UiNode *first = ExcFindNode(hc.context(), 12, 7);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->itemId, 12);
  EXPECT_EQ(ExcFindNode(hc.context(), 95, 0), nullptr);  // no node of the item
  EXPECT_EQ(ExcFindNode(hc.context(), 0, 0), nullptr);
  EXPECT_EQ(ExcFindNode(nullptr, 12, 0), nullptr);
  ruletest::RuleContext bare("");
  EXPECT_EQ(ExcFindNode(bare.context, 12, 0), nullptr);
}

// Number texts through nodes: the length item (special kind 2) scales by the resolution, the
// other by q8/q7; a zero factor, a number over 10 digits or a result beyond 32 bits gives no
// value, so the command stays unapplied.
TEST(CommandValues, NumberConversions) {
  struct Row {
    DWORD item;
    DWORD resolution;  // zdmDstResolutionW
    const char *text;
    INT result;
    DWORD value;
  };
  const Row rows[] = {
      {98, 600, "600", 0, 1200},  // 0: a length at 600 dpi: 1/1200 inch
      {98, 1200, "600", 0, 600},
      {98, 600, "0", 0, 0},
      {98, 0, "600", -1, 0},  // zero resolution
      {98, 0, "0", 0, 0},
      {99, 600, "10", -1, 0},  // 5: q7 = 0
      {99, 600, "0", 0, 0},
      {89, 600, "100", 0, 250},  // × 5 ÷ 2
      {89, 600, "1", 0, 2},
      {90, 600, "4294967295", 0, 4294967295u},  // no range: as it stands
      {90, 600, "4294967296", -1, 0},  // 10: beyond 32 bits
      {90, 600, "99999999999", -1, 0},  // 11 digits
      {90, 600, "00000000000000000042", 0, 42},  // leading zeros carry no digit
      {89, 600, "1717986918", 0, 4294967295u},
      {89, 600, "1717986919", -1, 0},  // × 5 ÷ 2 passes 32 bits
      {90, 600, "12abc", 0, 12},  // 15
      {90, 600, "abc", 0, 0},
      {90, 600, "-5", 0, 0},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    HandleContext hc;
    ItemSetValueById(hc.context(), 38, rows[r].resolution);
    const UiNode *node = ExcFindNode(hc.context(), rows[r].item, 0);
    ASSERT_NE(node, nullptr) << "row " << r;
    DWORD value = 77;
    EXPECT_EQ(ExcNodeTextToValue(hc.context(), node, EXC_VALUE_TYPE_NUMBER, rows[r].text, &value), rows[r].result)
        << "row " << r;
    EXPECT_EQ(value, rows[r].value) << "row " << r;
  }
  HandleContext hc;
  const UiNode *node = ExcFindNode(hc.context(), 90, 0);
  DWORD value = 77;
  EXPECT_EQ(ExcNodeTextToValue(hc.context(), node, EXC_VALUE_TYPE_CHOICE, "1", &value), -1);
  EXPECT_EQ(ExcNodeTextToValue(hc.context(), nullptr, EXC_VALUE_TYPE_NUMBER, "1", &value), -1);
  EXPECT_EQ(ExcNodeTextToValue(hc.context(), node, EXC_VALUE_TYPE_NUMBER, nullptr, &value), -1);
}

TEST(CommandValues, ValueToTextTable) {
  struct Row {
    DWORD item;
    DWORD resolution;
    ULONGLONG type;
    DWORD value;
    const char *text;  // null: none
  };
  const Row rows[] = {
      {98, 600, EXC_VALUE_TYPE_NUMBER, 1200, "600"},  // 0
      {98, 600, EXC_VALUE_TYPE_NUMBER, 1, "1"},        // a non-zero value never becomes 0
      {98, 600, EXC_VALUE_TYPE_NUMBER, 0, "0"},
      {98, 0, EXC_VALUE_TYPE_NUMBER, 1200, nullptr},   // zero resolution
      {99, 600, EXC_VALUE_TYPE_NUMBER, 10, nullptr},   // q7 = 0
      {89, 600, EXC_VALUE_TYPE_NUMBER, 250, "100"},    // 5
      {89, 600, EXC_VALUE_TYPE_NUMBER, 4294967295u, "1717986918"},
      {90, 600, EXC_VALUE_TYPE_NUMBER, 4294967295u, "4294967295"},  // no range: as it stands
      {10012, 600, EXC_VALUE_TYPE_CHOICE, 605, "128MB"},  // the option of that value id
      {10012, 600, EXC_VALUE_TYPE_CHOICE, 607, nullptr},
      {941, 600, EXC_VALUE_TYPE_BOOLEAN, 1, "FIRST"},  // 10
      {941, 600, EXC_VALUE_TYPE_BOOLEAN, 0, "ALL"},
      {941, 600, 2, 0, nullptr},  // no such value type
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    HandleContext hc;
    ItemSetValueById(hc.context(), 38, rows[r].resolution);
    const UiNode *node = ExcFindNode(hc.context(), rows[r].item, 0);
    ASSERT_NE(node, nullptr) << "row " << r;
    char text[32];
    memset(text, '#', sizeof text);
    const INT size = ExcNodeValueToText(hc.context(), node, rows[r].value, rows[r].type, sizeof text, text);
    if (rows[r].text) {
      EXPECT_EQ(size, (INT)strlen(rows[r].text) + 1) << "row " << r;
      EXPECT_STREQ(text, rows[r].text) << "row " << r;
    } else {
      EXPECT_EQ(size, 0) << "row " << r;
      EXPECT_EQ(text[0], '#') << "row " << r;
    }
  }
}

// Quoted texts: the item's 8-bit text between double quotes, none when empty; the size counts
// both quotes.
TEST(CommandValues, QuotedText) {
  HandleContext hc;
  const UiNode *node = ExcFindNode(hc.context(), 203, 0);
  ASSERT_NE(node, nullptr);
  char text[16];
  EXPECT_EQ(ExcNodeValueToText(hc.context(), node, 0, EXC_VALUE_TYPE_QUOTED_TEXT, sizeof text, text), 0);
  char code[9] = "12345678";
  ItemSetValueById(hc.context(), 203, (ULONGLONG)(ULONG_PTR)code);
  memset(text, '#', sizeof text);
  EXPECT_EQ(ExcNodeValueToText(hc.context(), node, 0, EXC_VALUE_TYPE_QUOTED_TEXT, 10, text), 11);
  EXPECT_EQ(text[0], '#');
  EXPECT_EQ(ExcNodeValueToText(hc.context(), node, 0, EXC_VALUE_TYPE_QUOTED_TEXT, 11, text), 11);
  EXPECT_STREQ(text, "\"12345678\"");
}

TEST(CommandValues, PrinterValues) {
  struct Row {
    const char *command;
    std::vector<std::pair<WORD, ULONGLONG>> settings;
    INT room;
    INT result;
    INT size;
    const char *text;
  };
  static char code[9] = "4711";
  const std::vector<Row> rows = {
      {"TRAYPAPER1", {{10175, 9}}, 16, 0, 3, "A4"},  // 0
      {"TRAYPAPER1", {{10175, 9}}, 2, 1, 3, nullptr},
      {"TRAYPAPER1", {{10175, 4242}}, 16, 0, 0, nullptr},  // no row
      {"MULTIPAPERMEDIA", {{10235, 258}}, 16, 0, 8, "SPECIAL"},
      {"MEMORYSIZE", {{10012, 128}}, 16, 0, 6, "128MB"},
      {"MEMORYSIZE", {{10012, 192}}, 16, 0, 0, nullptr},  // 5: no option of the model
      {"USERCODE", {}, 16, 0, 0, nullptr},                   // empty user code
      {"USERCODE", {{203, (ULONGLONG)(ULONG_PTR)code}}, 16, 0, 7, "\"4711\""},
      {"USERCODE", {{203, (ULONGLONG)(ULONG_PTR)code}}, 0, 1, 7, nullptr},
  };
  for (size_t r = 0; r < rows.size(); r++) {
    HandleContext hc;
    for (const auto &s : rows[r].settings) ItemSetValueById(hc.context(), s.first, s.second);
    char text[16];
    memset(text, '#', sizeof text);
    INT size = -5;
    const ExcOption *command = ExcOptionFindByName(&hc.handle, rows[r].command, EXC_KIND_PRINTER_VALUE);
    ASSERT_NE(command, nullptr) << "row " << r;
    EXPECT_EQ(ExcFormatPrinterValue(hc.context(), command, rows[r].room, text, &size), rows[r].result) << "row " << r;
    EXPECT_EQ(size, rows[r].size) << "row " << r;
    if (rows[r].text)
      EXPECT_STREQ(text, rows[r].text) << "row " << r;
    else
      EXPECT_EQ(text[0], '#') << "row " << r;
  }
  // A null destination is room 0: the size, and 1 when there is a text.
  HandleContext hc;
  ItemSetValueById(hc.context(), 10175, 9);
  INT size = 0;
  EXPECT_EQ(ExcFormatPrinterValue(hc.context(), Command("TRAYPAPER1"), 1000, nullptr, &size), 1);
  EXPECT_EQ(size, 3);
}

// Node lines: the node's strings bracket the value text; a value that has no text, or a node
// without command text, writes nothing.
TEST(CommandValues, WriteNodeAndChoiceCommands) {
  struct Row {
    const char *command;
    DWORD value;
    std::string expected;
  };
  const std::vector<Row> rows = {
      {"MARGINODD", 1200, Line("MARGINODD", "600")},  // 0
      {"MARGINEVEN", 10, ""},                         // q7 = 0: no text, no line
      {"PAPERSCALEW", 250, Line("PAPERSCALEW", "100")},
      {"SIMPLEXBINDING", 4, Line("SIMPLEXBINDING", "BOTTOM")},
      {"DUPLEX", 1, Line("DUPLEX", "ON")},
      {"PAPER", 390, Line("PAPER", "CUSTOM")},  // 5
      {"TRAY", 5, ""},                          // no row: nothing
  };
  for (size_t r = 0; r < rows.size(); r++) {
    HandleContext hc;
    ItemSetValueById(hc.context(), 38, 600);
    Text out;
    ASSERT_EQ(ExcTextAppend(&out.text, "before\r\n"), 0);
    const ExcOption *command = Command(rows[r].command);
    ASSERT_NE(command, nullptr) << "row " << r;
    const INT result = (command->flags & EXC_OPTION_NODE_VALUE)
                           ? ExcWriteNodeCommand(&out.text, &hc.handle, command, rows[r].value)
                           : ExcWriteChoiceCommand(&out.text, &hc.handle, command, rows[r].value);
    EXPECT_EQ(result, 0) << "row " << r;
    EXPECT_EQ(out.str(), "before\r\n" + rows[r].expected) << "row " << r;
    EXPECT_EQ(out.text.buffer[out.text.length], 0) << "row " << r;
  }
  {
    // A node without command text writes nothing, not its bare value.
    HandleContext hc(ruletest::ReplaceOnce(FixtureModelText(),
                                           "*OptionCommand: {\"@PJL SET PAPERSCALEW = \" \" <0D0A>\"}\n", ""));
    Text out;
    EXPECT_EQ(ExcWriteNodeCommand(&out.text, &hc.handle, Command("PAPERSCALEW"), 250), 0);
    EXPECT_EQ(out.text.length, 0);
  }
  Text out;
  EXPECT_EQ(ExcWriteChoiceCommand(&out.text, nullptr, Command("DUPLEX"), 1), -1);
  EXPECT_EQ(ExcWriteNodeCommand(&out.text, nullptr, Command("COPIES"), 1), -1);
  EXPECT_EQ(ExcWriteAllCommands(&out.text, nullptr), -1);
  EXPECT_EQ(out.text.length, 0);
}

// The sample model's COPIES node has zero scale factors: its value has no text, so no line;
// MARGINODD has no node.
TEST(CommandValues, SampleCopiesHasNoText) {
  HandleContext hc(ruletest::SampleModelText());
  DWORD value = 5;
  const UiNode *node = ExcFindNode(hc.context(), 12, 0);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(ExcNodeTextToValue(hc.context(), node, EXC_VALUE_TYPE_NUMBER, "2", &value), -1);
  EXPECT_EQ(ExcNodeTextToValue(hc.context(), node, EXC_VALUE_TYPE_NUMBER, "0", &value), 0);
  Text out;
  EXPECT_EQ(ExcWriteNodeCommand(&out.text, &hc.handle, Command("COPIES"), 2), 0);
  EXPECT_EQ(out.text.length, 0);
  // No node at all: nothing either.
  EXPECT_EQ(ExcWriteNodeCommand(&out.text, &hc.handle, Command("MARGINODD"), 2), 0);
  EXPECT_EQ(out.text.length, 0);
}

// The command set: item order, COLLATE written once (at its companion when that is recorded),
// rows without text left out, the terminating zero counted.
TEST(CommandValues, WriteAllCommands) {
  {
    HandleContext hc;
    Text out;
    ASSERT_EQ(ExcWriteAllCommands(&out.text, &hc.handle), 0);
    EXPECT_EQ(out.text.length, 1);  // an empty set
  }
  HandleContext hc;
  ItemSetValueById(hc.context(), 38, 600);
  hc.Record(119, 1);    // COLLATE = SORT
  hc.Record(61, 1);     // its companion: written here, at 61
  hc.Record(58, 1);     // DUPLEX
  hc.Record(13, 7);     // TRAY
  hc.Record(98, 2400);  // MARGINODD
  hc.Record(99, 10);    // MARGINEVEN: no text
  hc.Record(95, 3);     // SIMPLEXBINDING
  hc.Record(724, 1);    // BOOKLET
  hc.Record(56, 1);     // no command, no owner
  Text out;
  ASSERT_EQ(ExcWriteAllCommands(&out.text, &hc.handle), 0);
  const std::string expected = Line("TRAY", "ALL") + Line("DUPLEX", "ON") + Line("COLLATE", "SORT") +
                               Line("SIMPLEXBINDING", "LEFT") + Line("MARGINODD", "1200") +
                               Line("BOOKLET", "BOOKLETC") + std::string(1, '\0');
  EXPECT_EQ(out.str(), expected);

  // With 61 recorded as 0, COLLATE is written at 61 as OFF.
  hc.Record(61, 0);
  Text off;
  ASSERT_EQ(ExcWriteAllCommands(&off.text, &hc.handle), 0);
  EXPECT_NE(off.str().find(Line("DUPLEX", "ON") + Line("COLLATE", "OFF") + Line("SIMPLEXBINDING", "LEFT")),
            std::string::npos);
  // Only the companion recorded: COLLATE with 0 for its own value.
  HandleContext only;
  only.Record(61, 0);
  Text onlyOut;
  ASSERT_EQ(ExcWriteAllCommands(&onlyOut.text, &only.handle), 0);
  EXPECT_EQ(onlyOut.str(), Line("COLLATE", "OFF") + std::string(1, '\0'));
}

// The command base of the sample model: every command of the table recorded with the values
// of a plain job, written in item order.
TEST(CommandValues, SampleBaseGolden) {
  HandleContext hc(ruletest::SampleModelText());
  const std::pair<DWORD, INT> settings[] = {
      {7, 1},     {8, 9},    {12, 1},    {13, 7},   {14, 600}, {15, 1},   {17, 600}, {38, 600},
      {39, 600},  {46, 1024}, {53, 2},   {54, 1},   {58, 0},   {61, 0},   {119, 1},  {87, 0},
      {55, 0},    {89, 100}, {90, 100},  {92, 0},   {56, 0},   {93, 0},   {94, 1},   {95, 3},
      {98, 0},    {99, 0},   {724, 0},
  };
  for (const auto &s : settings) {
    if (s.first <= EXC_ITEM_LAST_STORED) ItemSetValueById(hc.context(), (WORD)s.first, (DWORD)s.second);
    hc.Record(s.first, s.second);
  }
  Text out;
  ASSERT_EQ(ExcWriteAllCommands(&out.text, &hc.handle), 0);
  ASSERT_GT(out.text.length, 0);
  const std::string base(out.text.buffer, (size_t)out.text.length - 1);  // without the zero
  EXPECT_EQ(out.text.buffer[out.text.length - 1], 0);
  zepttest::ExpectGoldenText(kGolden, base);
}

// Watermark blocks: the rows of the selector and of both, the page range only with a page
// value, the strings' own quotes given way to the value's, a row without text left out, the
// block ended by a counted zero.
TEST(CommandValues, WatermarkBlocks) {
  HandleContext hc;
  DriverContext *c = hc.context();
  char text[33] = "CONFIDENTIAL";
  char file[521] = "seal.bmp";
  char font[32] = "Courier";
  ItemSetValueById(c, 929, (ULONGLONG)(ULONG_PTR)text);
  ItemSetValueById(c, 930, (ULONGLONG)(ULONG_PTR)file);
  ItemSetValueById(c, 945, (ULONGLONG)(ULONG_PTR)font);
  const std::pair<WORD, DWORD> numbers[] = {{941, 0}, {942, 2}, {943, 5}, {939, 0}, {935, 1}, {937, 50},
                                            {952, 120}, {938, 0}, {944, 45}, {946, 36}, {951, 1},
                                            {948, 255}, {949, 0}, {950, 16}};
  for (const auto &n : numbers) ItemSetValueById(c, n.first, n.second);

  const std::string both = Line("WMKORDER", "PAPER") + Line("WMKPOS", "CENTER") + Line("WMKOPAQUE", "ON");
  const std::string textRows = Line("WMKDENSITY", "50") + Line("WMKEFFECT", "NONE") + Line("WMKANGLE", "45") +
                               Line("WMKFONT", "\"Courier\"") + Line("WMKPOINT", "36") +
                               Line("WMKSTYLE", "BOLD") + Line("WMKRED", "255") + Line("WMKGREEN", "0") +
                               Line("WMKBLUE", "16");
  const std::string range = Line("WMKSTART", "2") + Line("WMKEND", "5");
  const std::string zero(1, '\0');
  {
    Text out;
    ASSERT_EQ(ExcWriteWatermarkCommands(&out.text, c, EXC_WATERMARK_TEXT), 0);
    EXPECT_EQ(out.str(), Line("WMKCHAR", "\"CONFIDENTIAL\"") + Line("WMKPAGE", "ALL") + both + textRows + zero);
  }
  ItemSetValueById(c, 941, 1);
  {
    Text out;
    ASSERT_EQ(ExcWriteWatermarkCommands(&out.text, c, EXC_WATERMARK_TEXT), 0);
    EXPECT_EQ(out.str(), Line("WMKCHAR", "\"CONFIDENTIAL\"") + Line("WMKPAGE", "FIRST") + range + both +
                             textRows + zero);
    // Two blocks form a multi-string.
    ASSERT_EQ(ExcWriteWatermarkCommands(&out.text, c, EXC_WATERMARK_IMAGE), 0);
    const std::string image = Line("WMKIMAGE", "\"seal.bmp\"") + Line("WMKPAGE", "FIRST") + range + both +
                              Line("WMKSCALE", "120") + zero;
    EXPECT_EQ(out.str(), Line("WMKCHAR", "\"CONFIDENTIAL\"") + Line("WMKPAGE", "FIRST") + range + both +
                             textRows + zero + image);
  }
  // An empty text leaves its row out; the page row without a text is left out and skips nothing.
  text[0] = 0;
  ItemSetValueById(c, 929, (ULONGLONG)(ULONG_PTR)text);
  ItemSetValueById(c, 939, 64);  // a position the model has no option for
  {
    Text out;
    ASSERT_EQ(ExcWriteWatermarkCommands(&out.text, c, EXC_WATERMARK_TEXT), 0);
    EXPECT_EQ(out.str(), Line("WMKPAGE", "FIRST") + range + Line("WMKORDER", "PAPER") + Line("WMKOPAQUE", "ON") +
                             textRows + zero);
  }
  // Nodes without command text write nothing, not their bare values: only the literal line.
  std::string bare = ruletest::SampleModelText();
  for (size_t at; (at = bare.find("*OptionCommand: {\"@PJL SET WMK")) != std::string::npos;)
    bare.erase(at, bare.find('\n', at) + 1 - at);
  {
    HandleContext model(bare);
    Text out;
    ASSERT_EQ(ExcWriteWatermarkCommands(&out.text, model.context(), EXC_WATERMARK_TEXT), 0);
    EXPECT_EQ(out.str(), Line("WMKORDER", "PAPER") + zero);
  }
  // The sample model's own block, on a context whose watermark items hold 0: every option has its
  // text, and the items the model has no node for (page range, font name, colours) are left out.
  HandleContext sample(ruletest::SampleModelText());
  Text out;
  ASSERT_EQ(ExcWriteWatermarkCommands(&out.text, sample.context(), EXC_WATERMARK_TEXT), 0);
  EXPECT_EQ(out.str(), Line("WMKORDER", "PAPER") + Line("WMKPOS", "CENTER") + Line("WMKOPAQUE", "OFF") +
                           Line("WMKDENSITY", "0") + Line("WMKEFFECT", "NONE") + Line("WMKANGLE", "0") +
                           Line("WMKPOINT", "0") + Line("WMKSTYLE", "NORMAL") + zero);
  EXPECT_EQ(ExcWriteWatermarkCommands(&out.text, nullptr, EXC_WATERMARK_TEXT), -1);
}

// Every option of the sample model's watermark lists has its text in the block.
TEST(CommandValues, SampleWatermarkOptionTexts) {
  struct Row {
    WORD item;
    DWORD value;
    const char *name;
    const char *text;
  };
  static constexpr Row kRows[] = {
      {939, 0, "WMKPOS", "CENTER"},        {939, 1, "WMKPOS", "TOPLEFT"},
      {939, 2, "WMKPOS", "TOPCENTER"},     {939, 4, "WMKPOS", "TOPRIGHT"},
      {939, 8, "WMKPOS", "BOTTOMLEFT"},    {939, 16, "WMKPOS", "BOTTOMCENTER"},
      {939, 32, "WMKPOS", "BOTTOMRIGHT"},  {938, 0, "WMKEFFECT", "NONE"},
      {938, 1, "WMKEFFECT", "RECTANGLE"},  {938, 2, "WMKEFFECT", "CIRCLE"},
      {938, 3, "WMKEFFECT", "OUTLINE"},    {951, 0, "WMKSTYLE", "NORMAL"},
      {951, 1, "WMKSTYLE", "BOLD"},        {951, 2, "WMKSTYLE", "ITALIC"},
      {951, 3, "WMKSTYLE", "BOLDITALIC"},  {935, 1, "WMKOPAQUE", "ON"},
      {937, 75, "WMKDENSITY", "75"},       {944, 90, "WMKANGLE", "90"},
      {946, 120, "WMKPOINT", "120"},
  };
  HandleContext sample(ruletest::SampleModelText());
  DriverContext *c = sample.context();
  for (const Row &row : kRows) {
    const DWORD before = (DWORD)ItemGetValueById(c, row.item, nullptr);
    ItemSetValueById(c, row.item, row.value);
    Text out;
    ASSERT_EQ(ExcWriteWatermarkCommands(&out.text, c, EXC_WATERMARK_TEXT), 0);
    EXPECT_NE(out.str().find(Line(row.name, row.text)), std::string::npos) << row.name << " " << row.value;
    ItemSetValueById(c, row.item, before);
  }
  // The image block's scale and its file in quotes.
  char file[521] = "seal.bmp";  // the item copies its whole field
  ItemSetValueById(c, 930, (ULONGLONG)(ULONG_PTR)file);
  ItemSetValueById(c, 952, 150);
  Text out;
  ASSERT_EQ(ExcWriteWatermarkCommands(&out.text, c, EXC_WATERMARK_IMAGE), 0);
  EXPECT_EQ(out.str(), Line("WMKIMAGE", "\"seal.bmp\"") + Line("WMKORDER", "PAPER") + Line("WMKPOS", "CENTER") +
                           Line("WMKOPAQUE", "OFF") + Line("WMKSCALE", "150") + std::string(1, '\0'));
}

}  // namespace

}  // namespace test_command_values
