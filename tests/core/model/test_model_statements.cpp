// Item and command statements: what each leaves in the compile state.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/catalogue/tables.h"
#include "core/model/model_image.h"
#include "core/model/model_names.h"
#include "core/model/model_state.h"
#include "core/system/memory.h"
#include "tests/core/model_test_support.h"

namespace test_model_statements {

namespace {

using zepttest::CompiledFixture;
using zepttest::CompileModelText;

// Symbols and value ids of the catalogue used by the fixtures.
constexpr SHORT kColor = 393;       // ZVX_IDC_PRESET_CHOICE_COLOR, item 15
constexpr SHORT kTray = 370;        // ZVX_IDC_PRESET_CHOICE_SOURCETRAY, item 13
constexpr SHORT kPaper = 377;       // ZVX_IDC_PRESET_CHOICE_PAPERSIZE, item 8
// Value ids, which are not positions: in the list {39, 38} the colour id 38 stands at position 1,
// and a closed item's defaultValue holds that position.
constexpr WORD kMono = 39;
constexpr WORD kColour = 38;

// Walks the payload as a chain of options, so it suits pick-type nodes; Boolean, Numeric and
// String nodes keep other structures behind the same pointer. A null payload gives an empty
// vector. The ids come in chain order, so comparing two vectors checks the order as well as the
// content.
std::vector<WORD> OptionIds(const CompNode *node) {
  std::vector<WORD> ids;
  for (const CompOption *o = (const CompOption *)node->payload; o; o = o->next) ids.push_back(o->valueId);
  return ids;
}

// A null pointer must not reach the std::string constructor, so it becomes a visible word, which
// also keeps it apart from an empty string.
std::string Text(LPCSTR text) { return text ? text : "(none)"; }

// Length 0 is the sign of no text here, so an absent command and an empty one both print as
// "(none)".
std::string Text(const CompText &text) {
  return text.length ? zepttest::CompTextString(text) : "(none)";
}

TEST(ModelStatements, PickOneOptionsAndDefault) {
  CompiledFixture model("items_pickone.zmd");
  ASSERT_NE(model.state, nullptr);
  const CompNode *color = CompFindNode(model.state, kColor);
  ASSERT_NE(color, nullptr);
  EXPECT_EQ(color->type, UI_PICK_ONE);
  EXPECT_EQ(color->itemId, 15);
  EXPECT_EQ(OptionIds(color), (std::vector<WORD>{kMono, kColour}));
  const CompOption *mono = (const CompOption *)color->payload;
  EXPECT_EQ(Text(mono->command), "@PJL SET RENDERMODE=GRAYSCALE\r\n");  // the first stays
  EXPECT_EQ(mono->recordSize, MODEL_OPTION_SIZE_LIST);
  // While the item is open the default is a value id; CloseUI turns it into a position in the
  // option list. Here 1 is the second of {39, 38}, the colour option.
  EXPECT_EQ(color->defaultValue, 1);
  ASSERT_NE(color->commands, nullptr);
  EXPECT_EQ(Text(color->commands->first), "@PJL SET COLOR\r\n");
  EXPECT_EQ(Text(color->commands->second), "@PJL RESET COLOR\r\n");
  // An item opened without a variant number is also reached through the header slot of its item
  // id, so the slot must point to the very node that the symbol lookup finds.
  EXPECT_EQ(model.state->header.slots[ModelSlotIndex(15)], color);

  // The option list stops at its unknown name; a default without an option gives index 0.
  const CompNode *tray = CompFindNode(model.state, kTray);
  ASSERT_NE(tray, nullptr);
  EXPECT_EQ(OptionIds(tray), (std::vector<WORD>{1, 2, 3}));
  // The second option of the list, value id 2. The first one, value id 1, has no command and so
  // reads "(none)" below.
  const CompOption *tray1 = ((const CompOption *)tray->payload)->next;
  EXPECT_EQ(Text(tray1->command), "T1");
  EXPECT_EQ(Text(((const CompOption *)tray->payload)->command), "(none)");
  EXPECT_EQ(tray->defaultValue, 0);
  EXPECT_EQ(model.state->openName, nullptr);
}

// What a node must be after compiling: type is a set of UI_ bits that can be combined, and link is
// the symbol of the node it refers to, or 0 when it refers to none.
struct NodeExpect {
  SHORT symbol;
  WORD type;
  SHORT link;
};

TEST(ModelStatements, TypesAndIdentity) {
  CompiledFixture model("items_types.zmd");
  ASSERT_NE(model.state, nullptr);
  const NodeExpect expected[] = {
      {kColor, UI_PICK_ONE, 0},  // 0
      {480, UI_PICK_ONE | UI_IDENTITY, 0},
      {487, UI_PICK_ONE, 0},
      {511, UI_IDENTITY, 542},
      {416, UI_PICK_ONE | UI_IDENTITY, kColor},
      {542, UI_BOOLEAN, 0},  // 5
  };
  const size_t count = sizeof expected / sizeof expected[0];
  // An assertion, since the loop below follows node->next for count steps without testing for
  // null. It also catches an extra node at the end, which the loop would not reach.
  ASSERT_EQ(zepttest::CountNodes(model.state), (int)count);
  const CompNode *node = model.state->header.firstNode;
  for (size_t i = 0; i < count; i++, node = node->next) {
    EXPECT_EQ(node->symbol, expected[i].symbol) << "row " << i;
    EXPECT_EQ(node->type, expected[i].type) << "row " << i;
    EXPECT_EQ(node->link, expected[i].link) << "row " << i;
  }
  const CompNode *color = CompFindNode(model.state, kColor);
  const CompNode *linked = CompFindNode(model.state, 416);
  // Both nodes point to one option list rather than to equal copies; the cleared payloadOwned
  // marks the linked node as a borrower of it.
  EXPECT_EQ(linked->payload, color->payload);
  EXPECT_FALSE(linked->payloadOwned);
  // The default index taken over from the linked node is converted again at CloseUI, which
  // finds no option with that value id.
  EXPECT_EQ(color->defaultValue, 1);
  // The copied position 1 is looked up as if it were value id 1. No option has that id, so the
  // result falls back to position 0, while the node it came from keeps 1.
  EXPECT_EQ(linked->defaultValue, 0);
  // Item 8's slot holds the Identity node of symbol 416.
  EXPECT_EQ(model.state->header.slots[ModelSlotIndex(8)], linked);
}

TEST(ModelStatements, BooleanNumericString) {
  CompiledFixture model("items_values.zmd");
  ASSERT_NE(model.state, nullptr);
  const CompNode *log = CompFindNode(model.state, 15);
  ASSERT_NE(log, nullptr);
  // The node's type decides what payload points to: a CompBoolean here, a NumericRange or a
  // StringAttr for the nodes below. A cast that does not fit the type would read unrelated memory.
  const CompBoolean *flag = (const CompBoolean *)log->payload;
  ASSERT_NE(flag, nullptr);
  EXPECT_EQ(flag->defaultValue, 1);
  EXPECT_EQ(Text(flag->trueCommand), "LOG ON AGAIN");
  EXPECT_EQ(Text(flag->falseCommand), "LOG OFF");

  const NumericRange *copies = (const NumericRange *)CompFindNode(model.state, 386)->payload;
  ASSERT_NE(copies, nullptr);
  // Both arrays list the fields in the same order, so the index in a failure message names the
  // field: field 4 is maximum, expected to be 999.
  const LONG got[] = {copies->n, copies->q1, copies->defaultValue, copies->minimum,
                      copies->maximum, copies->scale, copies->q6, copies->q7, copies->q8};
  const LONG want[] = {3, 1, 1, 1, 999, 0, 5, 6, 7};
  for (size_t i = 0; i < 9; i++) EXPECT_EQ(got[i], want[i]) << "field " << i;
  const NumericRange *early = (const NumericRange *)CompFindNode(model.state, 440)->payload;
  EXPECT_EQ(early->q1, 2);
  EXPECT_EQ(early->defaultValue, 10);
  EXPECT_EQ(early->minimum, 0);

  const StringAttr *password = (const StringAttr *)CompFindNode(model.state, 799)->payload;
  EXPECT_EQ(password->maxLength, 8);
  EXPECT_EQ(password->input, 2);
  EXPECT_EQ(password->display, 0x100);
  const StringAttr *direct = (const StringAttr *)CompFindNode(model.state, 1581)->payload;
  EXPECT_EQ(direct->maxLength, 16);
  EXPECT_EQ(direct->input, 4);
  EXPECT_EQ(direct->display, 0);  // the bar right after the input word is not seen again
}

// Checks three things that hang on the paper options: their sizes, their chains of page values,
// and the variant node that shares them. The tray's lists of papers are checked at the end.
TEST(ModelStatements, PaperPageValuesAndSlots) {
  CompiledFixture model("paper.zmd");
  ASSERT_NE(model.state, nullptr);
  const CompNode *paper = CompFindNode(model.state, kPaper);
  ASSERT_NE(paper, nullptr);
  EXPECT_EQ(paper->type, UI_PICK_PAGE);
  EXPECT_EQ(OptionIds(paper), (std::vector<WORD>{40, 41, 42}));
  // Position 2 in {40, 41, 42}, that is value id 42.
  EXPECT_EQ(paper->defaultValue, 2);
  const CompOption *a3 = (const CompOption *)paper->payload;
  const CompOption *a4 = a3->next;
  EXPECT_EQ(a3->recordSize, MODEL_OPTION_SIZE_PAGE_SLOT);
  EXPECT_EQ(a3->width, 2970);
  EXPECT_EQ(a3->length, 0);
  EXPECT_EQ(a4->width, 2100);
  EXPECT_EQ(a4->length, 2970);
  EXPECT_EQ(a3->pageValues, nullptr);

  // The numbers of a row fit together: page width 4960 less the left margin 100 on both sides is
  // 4760, and height 7015 less twice the top margin 100 is 6815. The second row takes 50 from each
  // side of 3507 by 2480 and applies under a condition, the colour item standing at mono. The
  // leading nullptr fills the link to the next record and is not compared.
  const CompPageValue expected[] = {
      {nullptr, 600, 2026, 0, 0, 100, 100, 4760, 6815, 4960, 7015},
      {nullptr, 300, 2027, kColor, kMono, 50, 50, 3407, 2380, 3507, 2480},
  };
  const CompPageValue *page = a4->pageValues;
  // The pointer advances together with the row, so after two rows it stands on whatever follows
  // them, which the check behind the loop expects to be null. The assertion inside must come
  // before the fields are read.
  for (size_t i = 0; i < 2; i++, page = page->next) {
    ASSERT_NE(page, nullptr) << "row " << i;
    const LONG got[] = {page->resolution, page->orientation, page->conditionSymbol,
                        page->conditionValue, page->left, page->top, page->printableWidth,
                        page->printableHeight, page->pageWidth, page->pageHeight};
    const CompPageValue &w = expected[i];
    const LONG want[] = {w.resolution, w.orientation, w.conditionSymbol, w.conditionValue, w.left,
                         w.top, w.printableWidth, w.printableHeight, w.pageWidth, w.pageHeight};
    for (size_t f = 0; f < 10; f++) EXPECT_EQ(got[f], want[f]) << "row " << i << " field " << f;
  }
  EXPECT_EQ(page, nullptr);  // the entry with resolution 0 left no record

  // The variant shares the payload and keeps the copied default index.
  const CompNode *variant = CompFindNodeVariant(model.state, kPaper, 2);
  ASSERT_NE(variant, nullptr);
  EXPECT_EQ(variant->payload, paper->payload);
  EXPECT_EQ(variant->defaultValue, 2);
  EXPECT_EQ(model.state->header.slots[ModelSlotIndex(8)], paper);

  const CompNode *tray = CompFindNode(model.state, kTray);
  ASSERT_NE(tray, nullptr);
  const CompOption *tray1 = (const CompOption *)tray->payload;
  // The count is asserted first because it bounds the papers array that is indexed below. The
  // order 41, 40, 42 is not sorted, so it shows that the list is kept as it was given.
  ASSERT_EQ(tray1->count, 3);  // the list with an unknown name left it unchanged
  EXPECT_EQ(tray1->papers[0], 41);
  EXPECT_EQ(tray1->papers[1], 40);
  EXPECT_EQ(tray1->papers[2], 42);
  ASSERT_EQ(tray1->next->count, 1);
  EXPECT_EQ(tray1->next->papers[0], 46);
}

// An entry as text: kinds and fields, nested groups in braces, else branches after '|'.
std::string EntriesText(const CompCommandEntry *entry);

// Writes one group; the number after c is its condition, 0 when it has none. The else part appears
// when it has entries, so an empty else branch looks the same as a missing one. GroupText and
// EntriesText call each other, which is why EntriesText is declared before it is defined, and the
// recursion ends at groups that hold no further group.
std::string GroupText(const CompCommandGroup *group) {
  std::string out = "{c" + std::to_string(group->condition) + " " + EntriesText(group->entries);
  if (group->elseEntries) out += " | " + EntriesText(group->elseEntries);
  return out + "}";
}

std::string EntriesText(const CompCommandEntry *entry) {
  std::string out;
  for (; entry; entry = entry->next) {
    // The space goes in front of each entry but the first, so the text has no trailing blank to
    // allow for in the expected strings. A null chain gives an empty string.
    if (!out.empty()) out += " ";
    switch (entry->kind) {
      case CMD_ENTRY_ITEM:
        out += "item" + std::to_string(entry->itemSymbol) + "/" + std::to_string(entry->n);
        break;
      case CMD_ENTRY_STRING:
        out += "str" + std::to_string(entry->stringNumber);
        break;
      case CMD_ENTRY_GROUP:
        out += GroupText(entry->group);
        break;
      // Any other kind of entry prints as the bare word font, without its details.
      default:
        out += "font";
    }
  }
  return out;
}

TEST(ModelStatements, CommandStringsAndGroups) {
  CompiledFixture model("commands.zmd");
  ASSERT_NE(model.state, nullptr);
  std::vector<std::string> strings;
  for (const CompCommandString *s = model.state->commandStrings; s; s = s->next)
    strings.push_back(std::to_string(s->number) + ":" + s->text + ":" + std::to_string(s->length));
  // The second string numbered 1 is kept at the end of the chain and does not replace the first.
  // Each length is one more than the characters shown, which leaves room for the ending zero:
  // "dup" has 3 characters and length 4, and "@PJL JOB" with its CR and LF has 10 and length 11.
  EXPECT_EQ(strings, (std::vector<std::string>{"1:@PJL JOB\r\n:11", "2:@PJL EOJ\r\n:11", "1:dup:4"}));

  const CompCommandGroup *const *groups = model.state->header.groups;
  ASSERT_NE(groups[CMD_GROUP_JOB_START], nullptr);
  // Read from the outside in: an unconditional group sends string 1, then tests condition 1. If it
  // holds, item 393 is used; if not, the inner group tests condition 7 and takes a font entry or
  // item 386 with n equal to 3. String 2 in a group of its own and two font entries follow.
  EXPECT_EQ(GroupText(groups[CMD_GROUP_JOB_START]),
            "{c0 str1 {c1 item393/0 | {c7 font | item386/3}} {c0 str2} font font}");
  ASSERT_NE(groups[CMD_GROUP_PAGE_END], nullptr);
  EXPECT_EQ(GroupText(groups[CMD_GROUP_PAGE_END]), "{c0 str2}");
  // A group that the text does not set up leaves its place in the array null, so a reader of the
  // header has to test for null first.
  EXPECT_EQ(groups[CMD_GROUP_JOB_END], nullptr);
  EXPECT_EQ(groups[CMD_GROUP_PAGE_START], nullptr);
  EXPECT_EQ(groups[CMD_GROUP_DOC_RESET], nullptr);
}

TEST(ModelStatements, FontsAndLibraryNames) {
  CompiledFixture model("fonts.zmd");
  ASSERT_NE(model.state, nullptr);
  const CompHeader &header = model.state->header;
  ASSERT_EQ(header.deviceFontCount, 2);  // the entry with an empty name ends the list
  EXPECT_EQ(header.deviceFonts[0]->id, 1);
  EXPECT_EQ(Text(header.deviceFonts[0]->name), "Courier");
  EXPECT_EQ(header.deviceFonts[1]->id, 2);
  EXPECT_EQ(Text(header.deviceFonts[1]->name), "Letter Gothic");
  ASSERT_EQ(header.cartridgeFontCount, 1);
  EXPECT_EQ(header.cartridgeFonts[0]->id, 0);
  EXPECT_EQ(Text(header.cartridgeFonts[0]->name), "Bar Code");

  const CompNode *table = CompFindNode(model.state, 878);
  ASSERT_NE(table, nullptr);
  const CompOption *option = (const CompOption *)table->payload;
  ASSERT_NE(option, nullptr);
  EXPECT_EQ(option->recordSize, MODEL_OPTION_SIZE_FONT);
  EXPECT_EQ(option->command.length, 0u);
  // One count bounds two parallel arrays: the face at index 1, "Times New Roman", is paired with
  // the device font at the same index, "Times". The count is asserted before either array is
  // indexed.
  ASSERT_EQ(option->count, 2);
  EXPECT_EQ(Text(option->faces[1]), "Times New Roman");
  EXPECT_EQ(Text(option->deviceFonts[1]), "Times");

  // The assertion has to come first, because building a std::u16string from a null pointer is
  // undefined.
  ASSERT_NE(header.uiResDllName, nullptr);
  EXPECT_EQ(std::u16string(header.uiResDllName), u"zept148res.dll");
  EXPECT_EQ(header.excDepDllName, nullptr);  // the empty name replaced the earlier one
  EXPECT_EQ(std::u16string(header.fileVersion), u"1.00");
}

struct DispatchCase {
  const char *text;
  int nodes;       // nodes after compiling
  bool stillOpen;  // an item is open at the end
};

// An unknown item, a missing item name and a keyword in the wrong case leave no node and nothing
// open. CloseUI accepts a value behind it and may come with no item open. In the last row a
// numbered variant makes a node although no unnumbered one exists.
const DispatchCase kDispatchCases[] = {
    {"*OpenUI *ZVX_IDC_PRESET_CHOICE_COLOR: PickOne\n", 1, true},  // 0
    {"*OpenUI *ZVX_IDC_PRESET_CHOICE_COLOR: PickOne\n*CloseUI: whatever\n", 1, false},
    {"*CloseUI\n*CloseUI\n", 0, false},
    {"*OpenUI *NoSuchItem: PickOne\n*CloseUI\n", 0, false},
    {"*OpenUI: PickOne\n", 0, false},
    {"*Openui *ZVX_IDC_PRESET_CHOICE_COLOR: PickOne\n", 0, false},  // 5
    {"*OpenUI *ZVX_IDC_PRESET_CHOICE_COLOR 3: PickOne\n", 1, true},
};

// Lists of every length around the points where a list stops being scanned and where its table
// grows: a repeated value is dropped wherever the first one stands, the default finds its
// position (also for an Action's Default), and the options keep the order of the text.
TEST(ModelStatements, LongOptionListsKeepFirstOptions) {
  const std::vector<int> kLengths = {1, 15, 16, 17, 32, 33, 63, 64, 65, 66, 128, 129, 300};
  for (size_t row = 0; row < kLengths.size(); row++) {
    const int count = kLengths[row];
    std::vector<WORD> ids;
    std::vector<std::string> names;
    // Collects distinct value ids from the catalogue. Several names can lead to one id, and the
    // compiler would drop such a repeat as a duplicate option, so an id already collected is
    // skipped. The id is taken from the lookup by name rather than from the row itself, so that it
    // is the one the name resolves to.
    for (ULONGLONG i = 0; (int)ids.size() < count && i < gValueSymbolTableA.count; i++) {
      LPCSTR name = gValueSymbolTableA.rows[i].name;
      const ValueSymbol *first = name ? CompValueSymbolByName(name) : nullptr;
      if (!first || std::find(ids.begin(), ids.end(), first->valueId) != ids.end()) continue;
      ids.push_back(first->valueId);
      names.push_back(name);
    }
    // The loop also ends when the catalogue runs out of rows; without this check a shorter list
    // would go on to be tested under the wrong length.
    ASSERT_EQ((int)ids.size(), count) << row;
    std::string text = "*OpenUI *ZVX_IDC_PRESET_CHOICE_COLOR: PickOne\n";
    for (const std::string &name : names)
      text += "*ZVX_IDC_PRESET_CHOICE_COLOR " + name + ": \"first\"\n";
    // Each value again, last to first: every one is dropped.
    for (int i = count; i-- > 0;)
      text += "*ZVX_IDC_PRESET_CHOICE_COLOR " + names[i] + ": \"again\"\n";
    // Names the last option, the one furthest from the start of the list: for a length of 300 the
    // default must come out as position 299.
    text += "*DefaultZVX_IDC_PRESET_CHOICE_COLOR: " + names[count - 1] + "\n";
    text += "*CloseUI\n";
    // Stands after CloseUI, when the default is already a position. The Action must turn it back
    // into the value id of that option, which is compared with ids[count - 1] below.
    text += "*Action 1: { {ZVX_IDC_PRESET_CHOICE_COLOR Default} }\n";
    CompileState *state = CompileModelText(text);
    ASSERT_NE(state, nullptr) << row;
    const CompNode *node = CompFindNode(state, kColor);
    ASSERT_NE(node, nullptr) << row;
    EXPECT_EQ(OptionIds(node), ids) << row;
    // Equal ids alone would not show whether a repeat had overwritten the command of the option it
    // repeats; the command text does.
    for (const CompOption *o = (const CompOption *)node->payload; o; o = o->next)
      EXPECT_EQ(Text(o->command), "first") << row;
    EXPECT_EQ(node->defaultValue, count - 1) << row;
    ASSERT_NE(state->rules[RULE_ACTION], nullptr) << row;
    EXPECT_EQ(state->rules[RULE_ACTION]->entries->field[ACTION_F_VALUE], ids[count - 1]) << row;
    CompileStateFree(state);
  }
}

// An Action's Default reads the default of the item's node as the text stands at the Action: an
// item outside the slot ranges is found by its first node, which a later block's Default
// statement changes (as a value id until that block closes).
TEST(ModelStatements, ActionDefaultFollowsLaterDefaultStatements) {
  const std::string open = "*OpenUI *ZVX_IDC_OPTION_CHOICE_OPTION: PickOne\n";
  const std::string action = "*Action 1: { {ZVX_IDC_OPTION_CHOICE_OPTION Default} }\n";
  // The same Action is placed five times between the blocks, so each copy records the default as
  // it stands at that point of the text.
  const std::string text = open +
                           "*ZVX_IDC_OPTION_CHOICE_OPTION IDS_MONO: \"m\"\n"
                           "*ZVX_IDC_OPTION_CHOICE_OPTION IDS_COLOR: \"c\"\n"
                           "*DefaultZVX_IDC_OPTION_CHOICE_OPTION: IDS_COLOR\n"
                           "*CloseUI\n" +
                           action + open + action +
                           "*DefaultZVX_IDC_OPTION_CHOICE_OPTION: IDS_MONO\n" + action +
                           "*CloseUI\n" + action + open +
                           "*DefaultZVX_IDC_OPTION_CHOICE_OPTION: IDS_FREESIZE_INPUT\n"
                           "*CloseUI\n" + action;
  // Closed with the second option; reopened, unchanged; while open, the value id of IDS_MONO
  // read as a position, past the list; closed again with the first; a default naming no option.
  const std::vector<LONG> expected = {kColour, kColour, 0, kMono, kMono};
  CompileState *state = CompileModelText(text);
  ASSERT_NE(state, nullptr);
  std::vector<LONG> values;
  // Rules with the same number stay in the chain side by side, so all five Actions numbered 1 are
  // found here in text order. A rule without entries is recorded as -1, a value that the expected
  // list does not hold.
  for (const CompRule *rule = state->rules[RULE_ACTION]; rule; rule = rule->next)
    values.push_back(rule->entries ? rule->entries->field[ACTION_F_VALUE] : -1);
  EXPECT_EQ(values, expected);
  CompileStateFree(state);
}

// PageValue lines of two papers taken in turn: each paper keeps its own values in the order
// they were given.
TEST(ModelStatements, PageValuesInTurnKeepTheirOrder) {
  std::string text = "*OpenUI *ZVX_IDC_PRESET_CHOICE_PAPERSIZE: PickPage\n";
  text += "*ZVX_IDC_PRESET_CHOICE_PAPERSIZE IDS_PAPERSIZE_A3: \"A3\"\n";
  text += "*ZVX_IDC_PRESET_CHOICE_PAPERSIZE IDS_PAPERSIZE_A4: \"A4\"\n";
  const int kEach = 40;
  // Two lines for one paper never follow each other directly. Character 15 of the paper's name is
  // the digit after the A, so it picks the base of the second number: for i = 5 the A3 line starts
  // with "5 1005" and the A4 line with "5 2005". Each value thus tells both its paper and its
  // place in the order.
  for (int i = 0; i < kEach; i++)
    for (const char *paper : {"IDS_PAPERSIZE_A3", "IDS_PAPERSIZE_A4"})
      text += std::string("*PageValue p ") + paper +
              ": IDS_RESOLUTION_600 IDC_PRESET_RADIO_PORTRAIT \"" + std::to_string(i) + " " +
              std::to_string(paper[15] == '3' ? 1000 + i : 2000 + i) + " 1 1 1 1\"\n";
  text += "*CloseUI\n";
  CompileState *state = CompileModelText(text);
  ASSERT_NE(state, nullptr);
  const CompNode *paper = CompFindNode(state, kPaper);
  ASSERT_NE(paper, nullptr);
  int row = 0;
  for (const CompOption *o = (const CompOption *)paper->payload; o; o = o->next, row++) {
    LONG base = row == 0 ? 1000 : 2000;
    LONG at = 0;
    // The counter is both the expected left value and the number of records seen. The check after
    // the loop is needed because a chain that ends early would pass each comparison made inside
    // it.
    for (const CompPageValue *p = o->pageValues; p; p = p->next, at++) {
      EXPECT_EQ(p->left, at) << "paper " << row;
      EXPECT_EQ(p->top, base + at) << "paper " << row;
    }
    EXPECT_EQ(at, kEach) << "paper " << row;
  }
  EXPECT_EQ(row, 2);
  CompileStateFree(state);
}

// CompileModelText hands back a state even for texts with a statement that fails, so what went
// wrong shows in the node count and in whether openName is still set.
TEST(ModelStatements, OpenAndClose) {
  for (size_t i = 0; i < sizeof kDispatchCases / sizeof kDispatchCases[0]; i++) {
    CompileState *state = CompileModelText(kDispatchCases[i].text);
    ASSERT_NE(state, nullptr) << "row " << i;
    EXPECT_EQ(zepttest::CountNodes(state), kDispatchCases[i].nodes) << "row " << i;
    EXPECT_EQ(state->openName != nullptr, kDispatchCases[i].stillOpen) << "row " << i;
    CompileStateFree(state);
  }
}

TEST(ModelStatements, DispatchResults) {
  CompileState *state = CompileStateCreate();
  StatementTokens *tokens = TokensCreate();
  const std::string text =
      "*Nothing: x\n*CommandString 1: \"\"\n*CommandString 1: \"a\"\n*OpenUI *NoSuch: PickOne\n";
  ModelReader *reader = ModelReaderOpenMemory((const BYTE *)text.data(), (DWORD)text.size());
  // Reading succeeds for all four statements, and the failures come from dispatching them: an
  // unknown keyword, a command string with empty text and an unknown item. The rejected
  // CommandString 1 does not prevent the next one with the same number from being accepted.
  const LONG expected[] = {MODEL_READ_SYNTAX, MODEL_READ_SYNTAX, MODEL_READ_OK, MODEL_READ_SYNTAX};
  for (size_t i = 0; i < 4; i++) {
    ASSERT_EQ(ModelReadStatement(tokens, reader), MODEL_READ_OK) << "row " << i;
    EXPECT_EQ(ModelDispatchStatement(state, tokens), expected[i]) << "row " << i;
  }
  ModelReaderClose(reader);
  TokensFree(tokens);
  CompileStateFree(state);
}

// A statement inside an item block: only the item's own name, and Default followed directly by
// it, are its option and default statements; every other keyword is one of the table, matched
// whole and by case, or fails.
struct KeywordCase {
  const char *statement;
  LONG result;
  size_t options;    // of the open item once the statement is read
  SHORT defaultAt;   // the item's default position once closed
};

// The item has two options before the row's statement, so 3 means that an option was added and 2
// that none was. Wrong spellings differ in one place each: cut short, lengthened, or with a letter
// changed at the start, middle or end. Row 6 is the correct name of another item, which still
// fails inside this block. A default of 1 is IDS_COLOR; 0 is what remains when no Default was
// accepted.
const KeywordCase kKeywordCases[] = {
    {"*ZVX_IDC_PRESET_CHOICE_COLOR IDS_FREESIZE_INPUT: \"f\"", MODEL_READ_OK, 3, 0},  // 0
    {"*ZVX_IDC_PRESET_CHOICE_COLO IDS_FREESIZE_INPUT: \"f\"", MODEL_READ_SYNTAX, 2, 0},
    {"*ZVX_IDC_PRESET_CHOICE_COLORS IDS_FREESIZE_INPUT: \"f\"", MODEL_READ_SYNTAX, 2, 0},
    {"*ZVX_IDC_PRESET_CHOICE_COLOZ IDS_FREESIZE_INPUT: \"f\"", MODEL_READ_SYNTAX, 2, 0},
    {"*AVX_IDC_PRESET_CHOICE_COLOR IDS_FREESIZE_INPUT: \"f\"", MODEL_READ_SYNTAX, 2, 0},
    {"*ZVX_IDC_PRESET_CHOICE_CALOR IDS_FREESIZE_INPUT: \"f\"", MODEL_READ_SYNTAX, 2, 0},  // 5
    {"*ZVX_IDC_PRESET_CHOICE_SOURCETRAY IDS_FREESIZE_INPUT: \"f\"", MODEL_READ_SYNTAX, 2, 0},
    {"*DefaultZVX_IDC_PRESET_CHOICE_COLOR: IDS_COLOR", MODEL_READ_OK, 2, 1},
    {"*DefaultZVX_IDC_PRESET_CHOICE_COLO: IDS_COLOR", MODEL_READ_SYNTAX, 2, 0},
    {"*DefaultZVX_IDC_PRESET_CHOICE_COLORS: IDS_COLOR", MODEL_READ_SYNTAX, 2, 0},
    {"*DefaulxZVX_IDC_PRESET_CHOICE_COLOR: IDS_COLOR", MODEL_READ_SYNTAX, 2, 0},  // 10
    {"*defaultZVX_IDC_PRESET_CHOICE_COLOR: IDS_COLOR", MODEL_READ_SYNTAX, 2, 0},
    {"*Default: IDS_COLOR", MODEL_READ_SYNTAX, 2, 0},
    {"*DefaultZVX_IDC_PRESET_CHOICE_COLORDefault: IDS_COLOR", MODEL_READ_SYNTAX, 2, 0},
    {"*OptionCommand: {\"a\" \"b\"}", MODEL_READ_OK, 2, 0},
    {"*OptionCommanD: {\"a\" \"b\"}", MODEL_READ_SYNTAX, 2, 0},  // 15
    {"*OptionComman: {\"a\" \"b\"}", MODEL_READ_SYNTAX, 2, 0},
    {"*OptionCommands: {\"a\" \"b\"}", MODEL_READ_SYNTAX, 2, 0},
    {"*OptionCommandOptionCommand: {\"a\" \"b\"}", MODEL_READ_SYNTAX, 2, 0},
    {"*FontCartridge: IDList {}", MODEL_READ_OK, 2, 0},
    {"*FileVersion: 1", MODEL_READ_OK, 2, 0},  // 20
    {"*FileVersio: 1", MODEL_READ_SYNTAX, 2, 0},
    {"*FileVersion1: 1", MODEL_READ_SYNTAX, 2, 0},
    {"*ExcDepDLLName: \"x\"", MODEL_READ_OK, 2, 0},
    {"*UIResDLLName: \"x\"", MODEL_READ_OK, 2, 0},
    {"*UIResDLLNamf: \"x\"", MODEL_READ_SYNTAX, 2, 0},  // 25
    {"*TTFS: x", MODEL_READ_OK, 2, 0},
    {"*TTFs: x", MODEL_READ_SYNTAX, 2, 0},
    {"*T: x", MODEL_READ_SYNTAX, 2, 0},
    {"*CommandString 7: \"x\"", MODEL_READ_OK, 2, 0},
    {"*CommandStrinG 7: \"x\"", MODEL_READ_SYNTAX, 2, 0},  // 30
};

TEST(ModelStatements, KeywordsMatchWhole) {
  for (size_t i = 0; i < sizeof kKeywordCases / sizeof kKeywordCases[0]; i++) {
    // The row's statement is the fifth; the CommandString before it leaves its row remembered.
    const std::string text = std::string("*OpenUI *ZVX_IDC_PRESET_CHOICE_COLOR: PickOne\n"
                                         "*ZVX_IDC_PRESET_CHOICE_COLOR IDS_MONO: \"m\"\n"
                                         "*CommandString 6: \"s\"\n"
                                         "*ZVX_IDC_PRESET_CHOICE_COLOR IDS_COLOR: \"c\"\n") +
                             kKeywordCases[i].statement + "\n*CloseUI\n";
    // The statements are read and dispatched one by one here, instead of through CompileModelText,
    // because the result of each and the option count right after it are needed.
    CompileState *state = CompileStateCreate();
    StatementTokens *tokens = TokensCreate();
    ModelReader *reader = ModelReaderOpenMemory((const BYTE *)text.data(), (DWORD)text.size());
    std::vector<LONG> results;
    std::vector<size_t> options;
    // Stops at the end of the text but also at a statement that cannot be read. The count of six
    // checked afterwards, four statements of setup, the row's own and CloseUI, tells the two apart
    // and makes the indexes 4 and 5 valid.
    while (ModelReadStatement(tokens, reader) == MODEL_READ_OK) {
      results.push_back(ModelDispatchStatement(state, tokens));
      const CompNode *node = CompFindNode(state, kColor);
      options.push_back(node ? OptionIds(node).size() : 0);
    }
    ASSERT_EQ(results.size(), 6u) << "row " << i;
    EXPECT_EQ(results[4], kKeywordCases[i].result) << "row " << i;
    EXPECT_EQ(options[4], kKeywordCases[i].options) << "row " << i;
    // CloseUI must still succeed after a rejected statement: a failure inside the block neither
    // closes the item nor spoils it.
    EXPECT_EQ(results[5], MODEL_READ_OK) << "row " << i;
    EXPECT_EQ(state->openName, nullptr) << "row " << i;
    const CompNode *node = CompFindNode(state, kColor);
    ASSERT_NE(node, nullptr) << "row " << i;
    // Read after CloseUI, since before it the field would hold the value id, 38 for IDS_COLOR, and
    // not its position 1.
    EXPECT_EQ(node->defaultValue, kKeywordCases[i].defaultAt) << "row " << i;
    ModelReaderClose(reader);
    TokensFree(tokens);
    CompileStateFree(state);
  }
}

// An option list takes the first '{' behind the word IDList, wherever it stands.
struct OptionListCase {
  const char *value;
  std::vector<WORD> ids;
};

// A star before the word, and words or quoted text between it and the brace, do no harm. Without a
// brace, or with another word in place of IDList, the list stays empty, even when a valid option
// name follows. The ids 1, 2 and 3 belong to AUTO, TRAY1 and TRAY2.
const OptionListCase kOptionListCases[] = {
    {"IDList {IDS_SOURCE_AUTO IDS_SOURCE_TRAY1}", {1, 2}},  // 0
    {"IDList x {IDS_SOURCE_AUTO}", {1}},
    {"*IDList \"q\" {IDS_SOURCE_TRAY1}", {2}},
    {"IDList{IDS_SOURCE_TRAY2}", {3}},
    {"IDList", {}},
    {"IDList IDS_SOURCE_TRAY1", {}},  // 5
    {"List {IDS_SOURCE_AUTO}", {}},
};

TEST(ModelStatements, OptionListBrace) {
  for (size_t i = 0; i < sizeof kOptionListCases / sizeof kOptionListCases[0]; i++) {
    const std::string text = std::string("*OpenUI *ZVX_IDC_PRESET_CHOICE_SOURCETRAY: PickOne\n"
                                         "*ZVX_IDC_PRESET_CHOICE_SOURCETRAY: ") +
                             kOptionListCases[i].value + "\n*CloseUI\n";
    CompileState *state = CompileModelText(text);
    ASSERT_NE(state, nullptr) << "row " << i;
    const CompNode *tray = CompFindNode(state, kTray);
    // The node comes from OpenUI and exists even when the list gives no options, so an empty list
    // is told apart from a missing item.
    ASSERT_NE(tray, nullptr) << "row " << i;
    EXPECT_EQ(OptionIds(tray), kOptionListCases[i].ids) << "row " << i;
    CompileStateFree(state);
  }
}

// A variant node shares the command pair of the node it copies; when that node gets a new pair
// later (a variant numbered 0, or the item reopened without a number, both reach the first
// node), the variant keeps the pair it took, and the image is written from both.
TEST(ModelStatements, VariantKeepsTheCommandPairItCopied) {
  // In row 0 the new pair stands inside the block numbered 0, yet it lands on the first node. In
  // row 1 variant 2 copies the pair before the item is opened again without a number and given the
  // new one.
  const char *const rows[] = {
      "*OpenUI *ZVX_IDC_PRESET_CHOICE_COLOR 0: PickOne\n*OptionCommand: {\"c\" \"d\"}\n*CloseUI\n",
      "*OpenUI *ZVX_IDC_PRESET_CHOICE_COLOR 2: PickOne\n*CloseUI\n"
      "*OpenUI *ZVX_IDC_PRESET_CHOICE_COLOR: PickOne\n*OptionCommand: {\"c\" \"d\"}\n*CloseUI\n",
  };
  for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
    const std::string text = std::string("*OpenUI *ZVX_IDC_PRESET_CHOICE_COLOR: PickOne\n"
                                         "*OptionCommand: {\"a\" \"b\"}\n*CloseUI\n") +
                             rows[i];
    CompileState *state = CompileModelText(text);
    ASSERT_NE(state, nullptr) << "row " << i;
    const CompNode *owner = CompFindNode(state, kColor);
    ASSERT_NE(owner, nullptr) << "row " << i;
    // Takes the second node of the chain instead of looking the variant up by number, so that one
    // line serves both rows, whose variants are numbered 0 and 2.
    const CompNode *variant = owner->next;
    ASSERT_NE(variant, nullptr) << "row " << i;
    ASSERT_NE(owner->commands, nullptr) << "row " << i;
    ASSERT_NE(variant->commands, nullptr) << "row " << i;
    EXPECT_EQ(Text(owner->commands->first), "c") << "row " << i;
    EXPECT_EQ(Text(variant->commands->first), "a") << "row " << i;
    EXPECT_EQ(Text(variant->commands->second), "b") << "row " << i;
    // Built while the state is still alive, as the nodes and both command pairs are read from it.
    // The image is a separate allocation, released with MemFree and not by CompileStateFree.
    CompiledModel *image = ModelImageBuild(state);
    EXPECT_NE(image, nullptr) << "row " << i;
    MemFree(image);
    CompileStateFree(state);
  }
}

}  // namespace

}  // namespace test_model_statements
