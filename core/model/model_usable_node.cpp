// The node lookups that test the disabled and hidden conditions through the rule engine.
#include "core/model/model_nodes.h"
#include "rules/rule_eval.h"

namespace {

BOOL TestDisabled(DriverContext *context, const ExclusiveRecord *record, DWORD value) {
  return RuleTestDisabled(record, (WORD)value, context);
}

BOOL TestHidden(DriverContext *context, const ExclusiveRecord *record, DWORD value) {
  return RuleTestHidden(record, (WORD)value, context);
}

constexpr ModelConditionTests kRuleTests = {TestDisabled, TestHidden};

}  // namespace

const UiNode *ModelFindUsableNode(WORD itemId, DriverContext *context, DWORD flags) {
  return ModelFindUsableNodeWith(itemId, context, flags, &kRuleTests);
}

const UiNode *ModelGetEffectiveNode(WORD itemId, DriverContext *context) {
  // Every item but the free-size width and length has its one node: asked in one step.
  if (itemId != ITEM_PAPER_FREE_SIZE_WIDTH && itemId != ITEM_PAPER_FREE_SIZE_LENGTH)
    return ModelImageGetNode(itemId, ModelOfContext(context));
  return ModelGetEffectiveNodeWith(itemId, context, &kRuleTests);
}
