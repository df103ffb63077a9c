// A context for the rule tests: the item-test context with a compiled model (the sample model
// description by default) and a rule stack, plus helpers that address items by UI symbol.
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/catalogue/item_lookup.h"
#include "core/items/item_values.h"
#include "core/model/model_image.h"
#include "core/model/model_nodes.h"
#include "core/system/memory.h"
#include "rules/rule_eval.h"
#include "tests/core/item_test_context.h"
#include "tests/core/model_test_support.h"

namespace ruletest {

inline std::string SampleModelText() {
  std::ifstream in(std::string(ZEPT_SOURCE_DIR) + "/data/models/zept148.zmd", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The sample model without its node of the destination resolution (zdmDstResolutionW), for
// models that describe that item their own way.
inline std::string SampleModelWithoutResolutionNode() {
  std::string text = SampleModelText();
  const size_t open = text.find("*OpenUI *ZVX_IDC_USER_QUALITY_CHOICE_RESOLUTION:");
  const size_t close = open == std::string::npos ? open : text.find("*CloseUI", open);
  const size_t end = close == std::string::npos ? close : text.find('\n', close);
  EXPECT_NE(end, std::string::npos) << "the sample model has no resolution node";
  if (end != std::string::npos) text.erase(open, end + 1 - open);
  return text;
}

struct RuleContext {
  std::unique_ptr<itemtest::TestContext> tc;
  CompiledModel *model = nullptr;
  DriverContext *context = nullptr;

  explicit RuleContext(const std::string &modelText = SampleModelText(), bool withPages = true) {
    tc = itemtest::MakeTestContext(withPages);
    context = &tc->context;
    if (!modelText.empty()) {
      CompileState *state = zepttest::CompileModelText(modelText);
      model = state ? ModelImageBuild(state) : nullptr;
      CompileStateFree(state);
      context->model = model;
    }
    RuleStackAlloc(context);
  }
  ~RuleContext() {
    RuleStackFree(context);
    MemFree(model);
  }
  RuleContext(const RuleContext &) = delete;
  RuleContext &operator=(const RuleContext &) = delete;

  WORD Depth() const { return context->workArea->ruleStackDepth; }
};

// The item shown by a UI symbol name, 0 when the name is unknown.
inline WORD ItemOf(const char *symbol) {
  const ItemSymbol *s = ItemSymbolFindByName(symbol);
  return s ? s->itemId : 0;
}
inline SHORT SymbolOf(const char *symbol) {
  const ItemSymbol *s = ItemSymbolFindByName(symbol);
  return s ? (SHORT)s->symbol : 0;
}
// The model value id of a value name, 0 when unknown.
inline WORD ValueOf(const char *name) {
  const ValueSymbol *v = name ? ValueSymbolFindByName(name) : nullptr;
  return v ? v->valueId : 0;
}
inline void SetUi(DriverContext *context, const char *symbol, ULONGLONG ui) {
  ItemSetUiValueById(context, ItemOf(symbol), ui);
}
inline ULONGLONG GetUi(DriverContext *context, const char *symbol) {
  return ItemGetUiValueById(context, ItemOf(symbol), nullptr);
}
inline const UiNode *NodeOf(DriverContext *context, const char *symbol) {
  return ModelGetNodeBySymbol(context, SymbolOf(symbol));
}

}  // namespace ruletest

namespace ruletest {

inline std::string ReplaceOnce(std::string text, const std::string &from, const std::string &to) {
  size_t at = text.find(from);
  EXPECT_NE(std::string::npos, at) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The sample model with lock conditions and a PickOne item with per-option entries:
// the bypass tray is locked for secure printing, the N-up kind locked in mono, and the mono
// option of the colour item is disabled with duplex, hidden in secure printing and locked with
// N-up.
inline std::string LockModelText() {
  std::string text = SampleModelText();
  text = ReplaceOnce(text, "{IDS_SOURCE_MULTI IsDuplex NULL NULL}", "{IDS_SOURCE_MULTI IsDuplex NULL IsSecurity}");
  text = ReplaceOnce(text, "{ZVX_IDC_EDIT_CHOICE_NUP_KIND NULL NotNup NULL NULL FirstNupOrder NULL NULL}",
                     "{ZVX_IDC_EDIT_CHOICE_NUP_KIND NULL NotNup NULL NULL FirstNupOrder NULL IsMono}\n"
                     "  {ZVX_IDC_PRESET_CHOICE_COLOR NULL NULL ColorValues NULL NULL NULL NULL}");
  text = ReplaceOnce(text, "*Action 1=StapleOff:",
                     "*Item 90=ColorValues: { {IDS_MONO IsDuplex IsSecurity IsNup} }\n*Action 1=StapleOff:");
  return text;
}

// Settings of the sample model's items that its Judges read.
struct Settings {
  const char *paper = "IDS_PAPERSIZE_A4";
  const char *tray = "IDS_SOURCE_AUTO";
  DWORD duplex = 0;
  const char *color = "IDS_COLOR";
  const char *printType = "IDS_PRINTTYPE_NORMAL";
  DWORD nup = 0;
  DWORD duplexUnit = 1;  // the duplex unit installed, as the sample printer comes
};

inline void Apply(DriverContext *context, const Settings &s) {
  SetUi(context, "ZVX_IDC_PRESET_CHOICE_PAPERSIZE", ValueOf(s.paper));
  SetUi(context, "ZVX_IDC_PRESET_CHOICE_SOURCETRAY", ValueOf(s.tray));
  SetUi(context, "ZVX_IDC_EDIT_CHOICE_DUPLEX", s.duplex);
  SetUi(context, "ZVX_IDC_PRESET_CHOICE_COLOR", ValueOf(s.color));
  SetUi(context, "ZVX_IDC_PRESET_CHOICE_PRINTTYPE", ValueOf(s.printType));
  SetUi(context, "ZVX_IDC_EDIT_CHOICE_NUP", s.nup);
  SetUi(context, "ZVX_OptionDuplex", s.duplexUnit);
}

}  // namespace ruletest
