// The driver's sample model description: every statement is read and accepted, and the
// compile state holds what the model declares.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "core/model/judge_compiler.h"
#include "core/model/model_state.h"
#include "tests/core/model_test_support.h"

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
  for (DWORD number = 1; number <= 10; number++)
    EXPECT_NE(JudgeFindByNumber(state, number), nullptr) << "judge " << number;
  // The buttons that run the actions opening their dialogs: the settings-file button (548), the
  // spool-folder button (603), the maintenance buttons of the preset, basic, edit, finishing and
  // others pages (400, 406, 459, 504, 534), the maintenance dialog's load button (700), the
  // print quality page's status button (579) and the limitation dialog's status button (1511).
  static constexpr SHORT kDialogButtons[] = {548, 603, 400, 406, 459, 504, 534, 700, 579, 1511};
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
  EXPECT_EQ(records, 18);
  EXPECT_EQ(dialogButtons, (int)std::size(kDialogButtons));
  EXPECT_EQ(alerts, 1);
  CompileStateFree(state);
}

}  // namespace
