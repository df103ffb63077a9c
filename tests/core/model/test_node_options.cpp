// Nodes of UI symbols and the option walk: the value id of an option record by node type, the
// per-option rule entries it yields, and the next option of list nodes only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/catalogue/item_lookup.h"
#include "core/system/memory.h"
#include "core/model/model_nodes.h"
#include "tests/core/model_test_support.h"

namespace test_node_options {

namespace {

// The options.zmd fixture compiled and written, with a bare context that reads it.
struct OptionsModel {
  CompileState *state = nullptr;
  CompiledModel *model = nullptr;
  DriverContext context = {};
  OptionsModel() {
    state = zepttest::CompileModelText(zepttest::ReadModelFixture("options.zmd"));
    model = state ? ModelImageBuild(state) : nullptr;
    context.model = model;
  }
  ~OptionsModel() {
    CompileStateFree(state);
    MemFree(model);
  }
};

SHORT SymbolOf(const char *item) { return (SHORT)ItemSymbolFindByName(item)->symbol; }
WORD ValueOf(const char *value) { return value ? ValueSymbolFindByName(value)->valueId : 0; }

constexpr char kColor[] = "ZVX_IDC_PRESET_CHOICE_COLOR";          // PickOne with an Item rule
constexpr char kTray[] = "ZVX_IDC_PRESET_CHOICE_SOURCETRAY";      // PickOne without a rule record
constexpr char kOption[] = "ZVX_IDC_OPTION_CHOICE_OPTION";        // PickMany, record without Item rule
constexpr char kPassword[] = "ZVX_IDC_PRINTTYPE_EDIT_PASSWORD";  // String with an Item rule
constexpr char kDuplex[] = "ZVX_IDC_EDIT_CHOICE_DUPLEX";          // Boolean

TEST(NodeOptions, NodeBySymbol) {
  OptionsModel m;
  ASSERT_NE(nullptr, m.model);
  DriverContext empty = {};
  struct Row {
    const DriverContext *context;
    SHORT symbol;
    WORD wantItem;  // 0: no node
  };
  const Row rows[] = {
      {&m.context, SymbolOf(kColor), 15},  // 0
      {&m.context, SymbolOf(kPassword), ItemSymbolFindByName(kPassword)->itemId},
      {&m.context, SymbolOf("ZVX_IDC_PRESET_CHOICE_PAPERSIZE"), 0},  // not in the model
      {&m.context, 0, 0},
      {&empty, SymbolOf(kColor), 0},  // no model
      // 5
      {nullptr, SymbolOf(kColor), 0},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    const UiNode *node = ModelGetNodeBySymbol(r.context, r.symbol);
    EXPECT_EQ(r.wantItem, node ? node->itemId : 0) << "row " << i;
  }
}

TEST(NodeOptions, ValueIdsAndRuleEntries) {
  OptionsModel m;
  ASSERT_NE(nullptr, m.model);
  DriverContext empty = {};
  // Records given instead of the node's own options: only their first u16 is read.
  const WORD record5[4] = {5, 8, 0, 0};
  const WORD record0[4] = {0, 8, 0, 0};
  enum Option { FIRST, SECOND, THIRD, RECORD5, RECORD0, PAYLOAD, NO_OPTION };
  struct Row {
    const char *item;  // null: no node
    Option option;
    bool model;        // the context has the model (else only the node is known)
    bool askList;
    WORD want;
    const char *listFirst;  // value of the first rule entry given back, null: none
  };
  const Row rows[] = {
      {kColor, FIRST, true, true, ValueOf("IDS_MONO"), "IDS_MONO"},  // 0
      {kColor, SECOND, true, true, ValueOf("IDS_COLOR"), "IDS_MONO"},  // the record's list, not the option's entry
      {kColor, SECOND, true, false, ValueOf("IDS_COLOR"), nullptr},
      {kColor, FIRST, false, true, ValueOf("IDS_MONO"), nullptr},  // no model: no list
      {kTray, THIRD, true, true, ValueOf("IDS_SOURCE_TRAY2"), nullptr},  // no rule record
      // 5
      {kOption, SECOND, true, true, ValueOf("IDS_OPTION_TRAY3"), nullptr},  // record without entries
      {kPassword, RECORD5, true, true, 5, "IDS_MONO"},
      {kPassword, RECORD0, true, true, 0, nullptr},  // value id 0: no list
      {kPassword, PAYLOAD, true, true, 0, nullptr},  // the model's record: default 0
      {kDuplex, PAYLOAD, true, true, 0, nullptr},  // Boolean: no value id
      // 10
      {kColor, NO_OPTION, true, true, 0, nullptr},
      {nullptr, RECORD5, true, true, 0, nullptr},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    const UiNode *node = r.item ? ModelGetNodeBySymbol(&m.context, SymbolOf(r.item)) : nullptr;
    ASSERT_TRUE(!r.item || node) << "row " << i;
    const void *option = nullptr;
    SHORT index = 0;
    const UiOption *first = node ? (const UiOption *)ModelGetOptionList(node->itemId, &m.context, &index) : nullptr;
    switch (r.option) {
      case FIRST:
        option = first;
        break;
      case SECOND:
        option = ModelGetNextOption(&m.context, node, first);
        break;
      case THIRD:
        option = ModelGetNextOption(&m.context, node, ModelGetNextOption(&m.context, node, first));
        break;
      case RECORD5:
        option = record5;
        break;
      case RECORD0:
        option = record0;
        break;
      case PAYLOAD:
        option = first;
        break;
      case NO_OPTION:
        break;
    }
    ASSERT_TRUE(r.option == NO_OPTION || option) << "row " << i;
    const ExclusiveOption *list = (const ExclusiveOption *)&record5;  // must be overwritten
    const DriverContext *context = r.model ? &m.context : &empty;
    EXPECT_EQ(r.want, ModelGetOptionValueId(context, node, option, r.askList ? &list : nullptr)) << "row " << i;
    if (!r.askList) continue;
    EXPECT_EQ(r.listFirst != nullptr, list != nullptr) << "row " << i;
    if (r.listFirst && list) {
      EXPECT_EQ(ValueOf(r.listFirst), list->valueId) << "row " << i;
    }
  }
}

TEST(NodeOptions, NextOptionWalksListNodesOnly) {
  OptionsModel m;
  ASSERT_NE(nullptr, m.model);
  struct Row {
    const char *item;
    std::vector<const char *> values;  // the walk from the first option; empty: no next option
  };
  const Row rows[] = {
      {kColor, {"IDS_MONO", "IDS_COLOR"}},  // 0
      {kTray, {"IDS_SOURCE_AUTO", "IDS_SOURCE_TRAY1", "IDS_SOURCE_TRAY2"}},
      {kOption, {"IDS_OPTION_TRAY2", "IDS_OPTION_TRAY3", "IDS_OPTION_DUPLEX"}},
      {kPassword, {}},
      {kDuplex, {}},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    const UiNode *node = ModelGetNodeBySymbol(&m.context, SymbolOf(r.item));
    ASSERT_NE(nullptr, node) << "row " << i;
    SHORT index = 0;
    const UiOption *option = (const UiOption *)ModelGetOptionList(node->itemId, &m.context, &index);
    ASSERT_NE(nullptr, option) << "row " << i;
    if (r.values.empty()) {
      EXPECT_EQ(nullptr, ModelGetNextOption(&m.context, node, option)) << "row " << i;
      continue;
    }
    size_t seen = 0;
    for (; option && seen <= r.values.size(); option = ModelGetNextOption(&m.context, node, option), seen++) {
      if (seen < r.values.size()) {
        EXPECT_EQ(ValueOf(r.values[seen]), ModelGetOptionValueId(&m.context, node, option, nullptr))
            << "row " << i << " option " << seen;
      }
    }
    EXPECT_EQ(r.values.size(), seen) << "row " << i;
  }
  const UiNode *color = ModelGetNodeBySymbol(&m.context, SymbolOf(kColor));
  DriverContext empty = {};
  SHORT index = 0;
  const UiOption *first = (const UiOption *)ModelGetOptionList(color->itemId, &m.context, &index);
  EXPECT_EQ(nullptr, ModelGetNextOption(&empty, color, first));
  EXPECT_EQ(nullptr, ModelGetNextOption(&m.context, nullptr, first));
  EXPECT_EQ(nullptr, ModelGetNextOption(&m.context, color, nullptr));
}

}  // namespace

// Paper and tray lists have larger option records; their walk steps over them whole.
TEST(NodeOptions, PageAndSlotListsWalkTheirOwnRecords) {
  const std::string text =
      "*OpenUI *ZVX_IDC_PRESET_CHOICE_PAPERSIZE: PickPage\n"
      "*ZVX_IDC_PRESET_CHOICE_PAPERSIZE IDS_PAPERSIZE_A3: \"A3\"\n"
      "*ZVX_IDC_PRESET_CHOICE_PAPERSIZE IDS_PAPERSIZE_A4: \"A4\"\n"
      "*ZVX_IDC_PRESET_CHOICE_PAPERSIZE IDS_PAPERSIZE_A5: \"A5\"\n"
      "*CloseUI\n"
      "*OpenUI *ZVX_IDC_PRESET_CHOICE_SOURCETRAY: PickSlot\n"
      "*ZVX_IDC_PRESET_CHOICE_SOURCETRAY IDS_SOURCE_TRAY1: \"T1\"\n"
      "*ZVX_IDC_PRESET_CHOICE_SOURCETRAY IDS_SOURCE_TRAY2: \"T2\"\n"
      "*SlotPaper any IDS_SOURCE_TRAY1: {IDS_PAPERSIZE_A4 IDS_PAPERSIZE_A3}\n"
      "*CloseUI\n";
  CompileState *state = zepttest::CompileModelText(text);
  ASSERT_NE(nullptr, state);
  CompiledModel *model = ModelImageBuild(state);
  ASSERT_NE(nullptr, model);
  DriverContext context = {};
  context.model = model;
  const struct {
    const char *item;
    std::vector<const char *> values;
  } rows[] = {
      {"ZVX_IDC_PRESET_CHOICE_PAPERSIZE", {"IDS_PAPERSIZE_A3", "IDS_PAPERSIZE_A4", "IDS_PAPERSIZE_A5"}},
      {"ZVX_IDC_PRESET_CHOICE_SOURCETRAY", {"IDS_SOURCE_TRAY1", "IDS_SOURCE_TRAY2"}},
  };
  for (const auto &r : rows) {
    const UiNode *node = ModelGetNodeBySymbol(&context, SymbolOf(r.item));
    ASSERT_NE(nullptr, node) << r.item;
    SHORT index = 0;
    const UiOption *option = (const UiOption *)ModelGetOptionList(node->itemId, &context, &index);
    std::vector<WORD> seen;
    for (; option && seen.size() <= r.values.size(); option = ModelGetNextOption(&context, node, option))
      seen.push_back(ModelGetOptionValueId(&context, node, option, nullptr));
    std::vector<WORD> want;
    for (const char *v : r.values) want.push_back(ValueOf(v));
    EXPECT_EQ(want, seen) << r.item;
  }
  CompileStateFree(state);
  MemFree(model);
}

}  // namespace test_node_options
