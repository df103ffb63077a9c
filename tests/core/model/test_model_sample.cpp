// The driver's sample model description: every statement is read and accepted, and the
// compile state holds what the model declares.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "core/model/judge_compiler.h"
#include "core/model/model_index.h"
#include "core/model/model_names.h"
#include "core/model/model_state.h"
#include "tests/core/model_test_support.h"

namespace test_model_sample {

namespace {

std::string ReadSample() {
  std::ifstream in(std::string(ZEPT_SOURCE_DIR) + "/data/models/zept148.zmd", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ModelSample, EveryStatementIsAccepted) {
  const std::string text = ReadSample();
  ASSERT_FALSE(text.empty());
  ModelReader *reader = ModelReaderOpenMemory((const BYTE *)text.data(), (DWORD)text.size());
  StatementTokens *tokens = TokensCreate();
  CompileState *state = CompileStateCreate();
  int statements = 0;
  for (;;) {
    LONG result = ModelReadStatement(tokens, reader);
    if (result == MODEL_READ_END) break;
    ASSERT_EQ(result, MODEL_READ_OK) << "after statement " << statements;
    EXPECT_EQ(ModelDispatchStatement(state, tokens), MODEL_READ_OK)
        << "statement " << statements << ": " << (const char *)tokens->keyword.text << " "
        << (const char *)tokens->option1.text;
    statements++;
  }
  EXPECT_GT(statements, 150);
  CompileStateFree(state);
  TokensFree(tokens);
  ModelReaderClose(reader);
}

TEST(ModelSample, CompiledContent) {
  const std::string text = ReadSample();
  CompileState *state = zepttest::CompileModelText(text);
  ASSERT_NE(state, nullptr);
  const CompHeader &header = state->header;
  EXPECT_EQ(std::u16string(header.fileVersion), u"7.61");
  const CompNode *paper = CompFindNode(state, 377);
  ASSERT_NE(paper, nullptr);
  int papers = 0;
  for (const CompOption *o = (const CompOption *)paper->payload; o; o = o->next) {
    papers++;
    if (o->valueId != 751) {
      EXPECT_NE(o->pageValues, nullptr) << "paper " << o->valueId;
    }
    EXPECT_GT(o->width, 0) << "paper " << o->valueId;
  }
  EXPECT_EQ(papers, 9);
  EXPECT_EQ(paper->defaultValue, 1);  // A4
  for (int slot = 0; slot < CMD_GROUP_SLOTS; slot++)
    if (slot != CMD_GROUP_DOC_RESET) {
      EXPECT_NE(header.groups[slot], nullptr) << "group " << slot;
    }
  EXPECT_EQ(header.deviceFontCount, 6);
  EXPECT_EQ(header.cartridgeFontCount, 2);
  for (DWORD number = 1; number <= 16; number++)
    EXPECT_NE(JudgeFindByNumber(state, number), nullptr) << "judge " << number;
  // The buttons that run the actions opening their dialogs: the settings-file button (548), the
  // spool-folder button (603), the maintenance buttons of the preset, basic, edit, finishing and
  // others pages (400, 406, 459, 504, 534), the maintenance dialog's load button (700), the
  // print quality page's status button (579) and the limitation dialog's status button (1511);
  // the advanced page's limitation button (1354), the limitation dialog's Restore Defaults
  // (1512), the print quality page's toner saver (570), the user code page's Change button (669)
  // and the user code change dialog's Yes (1566).
  static constexpr SHORT kDialogButtons[] = {548, 603, 400, 406, 459, 504, 534, 700, 579, 1511,
                                             1354, 1512, 570, 669, 1566};
  // The maintenance dialog's delete button (696) asks first.
  constexpr SHORT kDeleteButton = 696;
  int records = 0, dialogButtons = 0, alerts = 0;
  for (const RuleEntry *record = header.exclusives; record; record = record->next) {
    const SHORT symbol = (SHORT)record->field[EXCL_F_SYMBOL];
    EXPECT_NE(symbol, 0) << "record " << records;
    if (std::find(std::begin(kDialogButtons), std::end(kDialogButtons), symbol) != std::end(kDialogButtons)) {
      EXPECT_NE(record->field[EXCL_F_TRANSACT], 0) << "record " << records;
      dialogButtons++;
    }
    if (symbol == kDeleteButton) {
      EXPECT_NE(record->field[EXCL_F_ALERT], 0) << "record " << records;
      alerts++;
    }
    records++;
  }
  // 22 rows of the settings pages and their dialogs (the preset page's own check among them), 19
  // of the feature dialogs (FeatureDialogs), 18 of the buttons that open the print-method,
  // authentication, version, user code, cover and chapter dialogs and run the chapter commands;
  // 75 of the print modes, speeds and toner saving, the tray lines of the initial settings page
  // and the controls of functions or settings this printer does not have (among them the staple
  // and punch position lists and their labels, the cover dialog's preset row, the layout page's
  // vertical shift, repeat and copy guard switch); and at the model's end: the dialogs opened
  // from the sheets, the Defaults buttons of the basic, layout, finishing, other settings, print
  // quality, initial settings and bin names pages and of the cover overview, the device sheet's
  // tray list, 3 of the user code edit and the two N-up order lists, and 8 that hide the layout
  // page's margin edits and labels and the margin dialog's top/bottom row.
  EXPECT_EQ(records, 159);
  EXPECT_EQ(dialogButtons, (int)std::size(kDialogButtons));
  EXPECT_EQ(alerts, 1);
  CompileStateFree(state);
}

// The UI symbol of a catalogue name, or 0.
SHORT SymbolOf(const char *name) {
  const NameKey key = NameKeyOf(name, strlen(name));
  const ItemSymbol *row = CompNameFindKey(&key).item;
  return row ? (SHORT)row->symbol : 0;
}

// The nodes of the feature dialogs: the watermark controls of the layout page and the three
// watermark dialogs, the custom paper dialogs, the unit dialog; and the buttons that run actions:
// each opens its dialog or runs its colour-profile command.
TEST(ModelSample, FeatureDialogs) {
  const std::string text = ReadSample();
  CompileState *state = zepttest::CompileModelText(text);
  ASSERT_NE(state, nullptr);
  static constexpr const char *kNodes[] = {
      "ZVX_IDC_EDIT_CHOICE_STAMP", "ZVX_StampKind", "ZVX_WmID", "ZVX_IDC_EDIT_BUTTON_STAMP_DEL",
      "ZVX_IDC_STAMP_CHAR_EDIT_NAME", "ZVX_IDC_STAMP_CHAR_CHOICE_EFFECT", "ZVX_IDC_STAMP_CHAR_CHOICE_COLOR",
      "ZVX_IDC_STAMP_CHAR_SCROLLBAR_DENSITY", "ZVX_IDC_STAMP_CHAR_SCROLLBAR_ANGLE",
      "ZVX_IDC_STAMP_IMAGE_CHOICE_POSITION", "ZVX_IDC_OVERLAY_EDIT_FILE", "ZVX_RADIOLIST_6",
      "ZVX_IDC_FREESIZE_SPIN_WIDTH_MISC", "ZVX_IDC_FREESIZE_EDIT_NAME", "ZVX_IDC_FREE_SPIN_LENGTH3",
      "ZVX_IDC_FREE_CHOICE_SOURCETRAY", "ZVX_IDC_BASIC_STATIC_PREVIEW2",
  };
  for (const char *name : kNodes) {
    const SHORT symbol = SymbolOf(name);
    ASSERT_NE(symbol, 0) << name;
    EXPECT_NE(CompFindNode(state, symbol), nullptr) << name;
  }
  static constexpr const char *kButtons[] = {
      "ZVX_IDC_STAMP_CHAR_BUTTON_DEFAULT", "ZVX_IDC_STAMP_IMAGE_BUTTON_DEFAULT",
      "ZVX_IDC_STAMP_IMAGE_BUTTON_REFERENCE", "ZVX_IDC_OVERLAY_BUTTON_REFERENCE",
      "ZVX_IDC_FINISH_BUTTON_MARGIN", "ZVX_IDC_EDIT_BUTTON_ILLEGALCOPY_PROTECT",
      "ZVX_IDC_MARGIN_BUTTON_UNIT", "ZVX_IDC_FREESIZE_BUTTON_UNIT", "ZVX_IDC_FREE_BUTTON_UNIT",
      "ZVX_IDC_INIT_BUTTON_FREESIZE", "ZVX_IDC_FREE_BUTTON_FREESIZE", "ZVX_IDC_PRINTQUALITY_BUTTON_USER",
      "ZVX_IDC_EDIT_BUTTON_ICMMODE_ADD", "ZVX_IDC_EDIT_BUTTON_ICMMODE_MOD",
      "ZVX_IDC_EDIT_BUTTON_ICMMODE_DELL", "ZVX_IDD_CMMADDPROFILE_OK", "ZVX_IDD_CMMMODPROFILE_OK",
      "ZVX_IDC_CMM_BUTTON_REFERENCE", "ZVX_IDC_CMM_BUTTON_REFERENCE2",
  };
  for (const char *name : kButtons) {
    const SHORT symbol = SymbolOf(name);
    ASSERT_NE(symbol, 0) << name;
    EXPECT_NE(CompFindNode(state, symbol), nullptr) << name;
    const RuleEntry *row = state->header.exclusives;
    while (row && (SHORT)row->field[EXCL_F_SYMBOL] != symbol) row = row->next;
    ASSERT_NE(row, nullptr) << name;
    EXPECT_NE(row->field[EXCL_F_TRANSACT], 0) << name;
  }
  CompileStateFree(state);
}

}  // namespace

}  // namespace test_model_sample
