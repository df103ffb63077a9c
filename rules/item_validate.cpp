// Candidate validation, the validated setters and the public-field checks.
#include "rules/item_validate.h"

#include "core/catalogue/item_lookup.h"
#include "core/catalogue/lookup_tables.h"
#include "core/items/item_values.h"
#include "core/model/model_nodes.h"
#include "rules/rule_eval.h"

namespace {

constexpr WORD ITEM_ORIENTATION = 7;
constexpr WORD ITEM_PAPER_SIZE = 8;
constexpr WORD ITEM_DEFAULT_SOURCE = 13;
constexpr WORD ITEM_PRINT_QUALITY = 14;
constexpr WORD ITEM_COLOR = 15;
constexpr WORD ITEM_DUPLEX = 16;
constexpr WORD ITEM_TT_OPTION = 18;
constexpr WORD ITEM_ICM_METHOD = 27;
constexpr WORD ITEM_ICM_INTENT = 28;
constexpr WORD ITEM_MEDIA_TYPE = 29;
constexpr WORD ITEM_DITHER_TYPE = 30;
constexpr WORD ITEM_PRESET_NO = 37;
constexpr WORD ITEM_NUP_KIND = 91;
constexpr WORD ITEM_NUP_TYPE = 92;
constexpr WORD ITEM_SCALE_H = 89;
constexpr WORD ITEM_SCALE_V = 90;
constexpr WORD ITEM_USER_PRINT_MACRO = 179;
constexpr DWORD USER_MACRO_CURRENT = 160;  // the user quality is the current settings

// The node's type without the Identity and TypeUnknown bits.
constexpr WORD NODE_TYPE_MASK = 0xcfff;

BOOL IsListType(WORD type) {
  return type == UI_PICK_ONE || type == UI_PICK_MANY || type == UI_PICK_PAGE || type == UI_PICK_SLOT;
}

BOOL HasValueMap(const ItemRow *row) { return row && row->side && row->side->valueMap; }

DWORD MergeFlags(const DriverContext *context) {
  return context && context->workArea ? context->workArea->mergeFlags : 0;
}

// The first option of the node, or null when it has none.
const UiOption *FirstOption(const DriverContext *context, const UiNode *node) {
  const CompiledModel *model = ModelOfContext(context);
  if (!model || !node) return nullptr;
  ModelOptionKind kind = ModelOptionKindOf(node->type);
  return kind == OPTION_KIND_NONE ? nullptr : ModelOptionAt(model, node->payload, kind);
}

// Item rules of the list types, keyed by item id, and the switch item that turns each on.
enum ItemRuleKind { RULE_NUP, RULE_SWITCHED_DISABLED, RULE_COLOR_MATCHING };
struct ItemRule {
  WORD item;
  WORD switchItem;  // 0: none
  ItemRuleKind kind;
};
static constexpr ItemRule kItemRules[] = {
    {ITEM_NUP_TYPE, 56, RULE_NUP},
    {94, 58, RULE_SWITCHED_DISABLED},   // zdmDuplexType / zdmFuncSelectDuplex
    {120, 62, RULE_SWITCHED_DISABLED},  // zdmPunchType / zdmFuncSelectPunch
    {121, 63, RULE_SWITCHED_DISABLED},  // zdmStapleType / zdmFuncSelectStaple
    {511, 78, RULE_SWITCHED_DISABLED},  // zdmFoldType / zdmFuncSelectFold
    {522, 516, RULE_SWITCHED_DISABLED},  // zdmCopyProtectTileMask / ...SelectMaskPattern
    {133, 0, RULE_COLOR_MATCHING},      // zdmColorMatchingMode
    {961, 0, RULE_COLOR_MATCHING},      // wdmColorMatchingText
    {962, 0, RULE_COLOR_MATCHING},      // wdmColorMatchingLine
    {963, 0, RULE_COLOR_MATCHING},      // wdmColorMatchingImage
};

const ItemRule *FindItemRule(WORD id) {
  for (const ItemRule &rule : kItemRules)
    if (rule.item == id) return &rule;
  return nullptr;
}

// A switch is on when its node exists, is neither disabled nor hidden as a whole, and its value
// is not 0.
BOOL SwitchIsOn(DriverContext *context, WORD item) {
  const UiNode *node = ModelGetNode(item, context);
  return node && !RuleIsDisabled(node, 0, context) && !RuleIsHidden(node, 0, context) &&
         ItemGetValueById(context, item, nullptr) != 0;
}

// The N-up adjustment for a candidate N-up type.
void NupAdjust(DriverContext *context, const UiNode *node, DWORD candidate, WORD valueId) {
  LONG current = (LONG)ItemGetValueById(context, ITEM_NUP_KIND, nullptr);
  if (current != 1 && current != 2 && current != 3 && current != 4 && current != 9 && current != 10 &&
      current != 11)
    return;
  LONG kind = NupKindFromType(candidate, nullptr);
  BOOL portrait = ItemGetValueById(context, ITEM_ORIENTATION, nullptr) == 1;
  if (kind != current) {
    if (kind) ItemSetValueById(context, ITEM_NUP_KIND, (ULONGLONG)kind);
    if (kind == 1) ItemSetValueById(context, ITEM_NUP_TYPE, portrait ? 1 : 3);
    return;
  }
  if (!RuleIsDisabled(node, valueId, context)) return;
  if (current == 1) ItemSetValueById(context, ITEM_NUP_TYPE, portrait ? 1 : 3);
  if (current == 10) ItemSetValueById(context, ITEM_NUP_TYPE, portrait ? 161 : 163);
  if (current == 11) ItemSetValueById(context, ITEM_NUP_TYPE, portrait ? 129 : 130);
}

// Maps a list candidate to its value id; FALSE when the item's map has no entry for it.
BOOL MapCandidate(DriverContext *context, const ItemRow *row, DWORD candidate, WORD *valueId,
                  DWORD *mapped) {
  *mapped = 0;
  *valueId = (WORD)candidate;
  if (!HasValueMap(row)) return TRUE;
  DWORD ui = (DWORD)ItemMapStoredToUi(context, row, candidate);
  if (ui == candidate && !ItemHasUiValue(context, row, candidate)) return FALSE;
  *mapped = ui;
  *valueId = (WORD)ui;
  return TRUE;
}

// Boolean, Numeric and the other non-list types.
DWORD ValidateScalar(DriverContext *context, const UiNode *node, WORD type, DWORD candidate) {
  if (type == UI_BOOLEAN) return ItemIsBoolValue(candidate);
  if (type == UI_NUMERIC) {
    NumericRange range;
    return ModelReadNumericRange(ModelOfContext(context), node, &range) &&
           ModelRangeContains(&range, (LONG)candidate);
  }
  return CANDIDATE_OK;
}

// The preset number's rule of a rejected candidate: 119-134 stand for 0-15 and 118 for 255;
// numbers 0-127 and those whose low byte is 255 stay, others become 0.
void PresetNumberReset(DriverContext *context, DWORD candidate) {
  DWORD number = candidate;
  if (number >= PRESET_VALUE_ID_BASE && number <= PRESET_VALUE_ID_BASE + 15) number -= PRESET_VALUE_ID_BASE;
  else if (number == PRESET_VALUE_ID_NONE) number = 255;
  if (number <= 127 || (number & 0xff) == 255) return;
  ItemSetUiValueById(context, ITEM_PRESET_NO, 0);
}

// Steps 1 and 2 of the setters: the row and the node, or the setter result that stops.
DWORD SetterLookup(WORD id, DriverContext *context, ItemRow **row, const UiNode **node) {
  *row = ItemFindById(context, id);
  *node = nullptr;
  if (!*row || !(*row)->uiSymbol) return SETTER_NO_SYMBOL;
  *node = ModelGetEffectiveNode(id, context);
  if (!*node || (*node)->type == UI_TYPE_UNKNOWN) return SETTER_NO_NODE;
  return 0;
}

}  // namespace

BOOL ModelOptionListContains(const DriverContext *context, const UiNode *node, WORD valueId) {
  const CompiledModel *model = ModelOfContext(context);
  if (!model || !node) return FALSE;
  ModelOptionKind kind = ModelOptionKindOf(node->type);
  DWORD bound = model->header.imageSize / MODEL_OPTION_SIZE_LIST + 1;
  for (const UiOption *option = FirstOption(context, node); option && bound--;
       option = ModelOptionAt(model, option->next, kind))
    if ((WORD)option->valueId == valueId) return TRUE;
  return FALSE;
}

BOOL ItemIsBoolValue(DWORD value) { return value == 0 || value == 1; }

BOOL ModelRangeContains(const NumericRange *range, LONG value) {
  return range && range->minimum <= value && value <= range->maximum;
}

LONG NupKindFromType(DWORD type, LONG *pages) {
  if (pages) *pages = type == 3 ? 2 : 1;
  switch (type) {
    case 1: case 2: case 3: return 1;
    case 33: case 34: case 37: case 38: return 2;
    case 65: case 66: case 69: case 70: return 3;
    case 97: case 98: case 101: case 102: return 4;
    case 129: case 130: return 11;
    case 161: case 162: case 163: case 164: return 10;
    case 32769: case 32770: case 32771: return 9;
    default: return 0;
  }
}

DWORD ItemValidateCandidate(const ItemRow *row, WORD id, DWORD candidate, DriverContext *context,
                            const UiNode *node) {
  WORD type = node ? (WORD)(node->type & NODE_TYPE_MASK) : 0;
  if (!IsListType(type)) return ValidateScalar(context, node, type, candidate);
  WORD valueId = 0;
  DWORD mapped = 0;
  // The user quality "current settings" is no stored setting: no option of the list names it.
  if (id == ITEM_USER_PRINT_MACRO && candidate == USER_MACRO_CURRENT) return CANDIDATE_OK;
  if (!MapCandidate(context, row, candidate, &valueId, &mapped)) return CANDIDATE_REJECTED;
  if (!FirstOption(context, node)) return mapped ? CANDIDATE_OK : CANDIDATE_REJECTED;
  if (!ModelOptionListContains(context, node, valueId)) return CANDIDATE_REJECTED;
  const ItemRule *rule = FindItemRule(id);
  if (rule && rule->kind == RULE_NUP) {
    if (SwitchIsOn(context, rule->switchItem)) NupAdjust(context, node, candidate, valueId);
    return CANDIDATE_OK;
  }
  if (rule && rule->kind == RULE_SWITCHED_DISABLED) {
    if (!SwitchIsOn(context, rule->switchItem)) return CANDIDATE_OK;
    return RuleIsDisabled(node, valueId, context) ? CANDIDATE_DISABLED : CANDIDATE_OK;
  }
  if (rule && rule->kind == RULE_COLOR_MATCHING && candidate >= 200 && candidate <= 215) return CANDIDATE_OK;
  if (RuleIsDisabled(node, valueId, context)) return CANDIDATE_DISABLED;
  if (RuleIsHidden(node, valueId, context)) return CANDIDATE_HIDDEN;
  return CANDIDATE_OK;
}

DWORD ItemValidateCandidateBasic(const ItemRow *row, WORD id, DWORD candidate, DriverContext *context) {
  const UiNode *node = ModelGetEffectiveNode(id, context);
  WORD type = node ? (WORD)(node->type & NODE_TYPE_MASK) : 0;
  if (node && !IsListType(type)) return ValidateScalar(context, node, type, candidate);
  if (!node && !HasValueMap(row)) return CANDIDATE_OK;
  WORD valueId = 0;
  DWORD mapped = 0;
  if (!MapCandidate(context, row, candidate, &valueId, &mapped)) return CANDIDATE_REJECTED;
  if (!node || !FirstOption(context, node)) return mapped ? CANDIDATE_OK : CANDIDATE_REJECTED;
  return ModelOptionListContains(context, node, valueId) && !RuleIsDisabled(node, valueId, context);
}

void ItemResetToModelDefault(DriverContext *context, const ItemRow *row) {
  if (!row) return;
  ItemSetUiValue(context, (ItemRow *)row, ModelGetDefaultValue(row->id, context));
}

void ItemResetOrClampScale(DriverContext *context, const ItemRow *row, WORD id, DWORD candidate) {
  if (id == ITEM_SCALE_H || id == ITEM_SCALE_V) {
    const UiNode *node = ModelGetEffectiveNode(id, context);
    NumericRange range;
    if (node && (node->type & NODE_TYPE_MASK) == UI_NUMERIC &&
        ModelReadNumericRange(ModelOfContext(context), node, &range)) {
      LONG value = (LONG)candidate;
      if (value < range.minimum) {
        ItemSetUiValueById(context, id, (ULONGLONG)(LONGLONG)range.minimum);
        return;
      }
      if (value > range.maximum) {
        ItemSetUiValueById(context, id, (ULONGLONG)(LONGLONG)range.maximum);
        return;
      }
    }
  }
  ItemResetToModelDefault(context, row);
}

DWORD ItemValidateOrReset(WORD id, DWORD candidate, DriverContext *context) {
  ItemRow *row;
  const UiNode *node;
  if (DWORD stop = SetterLookup(id, context, &row, &node)) return stop;
  DWORD result = ItemValidateCandidate(row, id, candidate, context, node);
  if (result == CANDIDATE_OK || result == CANDIDATE_HIDDEN) return SETTER_HANDLED;
  if (id == ITEM_PRESET_NO) {
    PresetNumberReset(context, candidate);
    return SETTER_HANDLED;
  }
  DWORD flags = MergeFlags(context);
  if (result == CANDIDATE_DISABLED && (flags & MERGE_KEEP_DISABLED)) return SETTER_HANDLED;
  if (flags & MERGE_CLAMP_SCALE) ItemResetOrClampScale(context, row, id, candidate);
  else ItemResetToModelDefault(context, row);
  return SETTER_HANDLED;
}

DWORD ItemCanSet(WORD id, DWORD candidate, DriverContext *context) {
  ItemRow *row;
  const UiNode *node;
  if (DWORD stop = SetterLookup(id, context, &row, &node)) return stop;
  DWORD result = ItemValidateCandidate(row, id, candidate, context, node);
  return result == CANDIDATE_OK || result == CANDIDATE_HIDDEN;
}

DWORD ItemValidateOrResetBasic(WORD id, DWORD candidate, DriverContext *context) {
  ItemRow *row;
  const UiNode *node;
  if (DWORD stop = SetterLookup(id, context, &row, &node)) return stop;
  if (ItemValidateCandidateBasic(row, id, candidate, context)) return SETTER_HANDLED;
  if (HasValueMap(row) && (node->type & (UI_PICK_ONE | UI_PICK_MANY)))
    return ItemHasUiValue(context, row, candidate) ? 1 : 0;
  if (id == ITEM_PRESET_NO) PresetNumberReset(context, candidate);
  else ItemResetToModelDefault(context, row);
  return SETTER_HANDLED;
}

DWORD ItemCanSetBasic(WORD id, DWORD candidate, DriverContext *context) {
  ItemRow *row;
  const UiNode *node;
  if (DWORD stop = SetterLookup(id, context, &row, &node)) return stop;
  return ItemValidateCandidateBasic(row, id, candidate, context) ? 1 : 0;
}

// Public fields.

BOOL DevmodeIsStdDefaultSource(LONG value) {
  SHORT v = (SHORT)value;
  return (v >= 1 && v <= 15) || ItemIsAllowedValue(ITEM_DEFAULT_SOURCE, v);
}
BOOL DevmodeIsStdOrientOrColor(LONG value) {
  SHORT v = (SHORT)value;
  return v == 1 || v == 2;
}
BOOL DevmodeIsStdPaperSize(LONG value) {
  SHORT v = (SHORT)value;
  return (v >= 1 && v <= 118) || ItemIsAllowedValue(ITEM_PAPER_SIZE, v);
}
BOOL DevmodeIsStdPrintQuality(LONG value) { return ItemIsAllowedValue(ITEM_PRINT_QUALITY, (SHORT)value); }
BOOL DevmodeIsStdDuplex(LONG value) {
  SHORT v = (SHORT)value;
  return v >= 1 && v <= 3;
}
BOOL DevmodeIsStdTTOption(LONG value) {
  SHORT v = (SHORT)value;
  return v >= 1 && v <= 4;
}
BOOL DevmodeIsStdICMMethod(LONG value) {
  return (value >= 1 && value <= 4) || ItemIsAllowedValue(ITEM_ICM_METHOD, value);
}
BOOL DevmodeIsStdICMIntent(LONG value) {
  return (value >= 1 && value <= 2) || ItemIsAllowedValue(ITEM_ICM_INTENT, value);
}
BOOL DevmodeIsStdMediaType(LONG value) {
  return (value >= 1 && value <= 3) || ItemIsAllowedValue(ITEM_MEDIA_TYPE, value);
}
BOOL DevmodeIsStdDitherType(LONG value) {
  return (value >= 1 && value <= 4) || value == 10 || ItemIsAllowedValue(ITEM_DITHER_TYPE, value);
}
BOOL DevmodeIsDmresQuality(LONG value) { return value >= -4 && value <= -1; }

namespace {

typedef BOOL (*StdRangeProc)(LONG value);

// The model's check of the item, or the fixed range when the model does not show it.
BOOL CheckField(WORD item, LONG value, DriverContext *context, StdRangeProc range) {
  DWORD result = ItemCanSetBasic(item, (DWORD)value, context);
  if (result == SETTER_NO_SYMBOL || result == SETTER_NO_NODE) return range(value);
  return result == 1;
}

BOOL NoRange(LONG) { return FALSE; }

}  // namespace

BOOL DevmodeIsValidDefaultSource(LONG value, DriverContext *context) {
  return CheckField(ITEM_DEFAULT_SOURCE, value, context, DevmodeIsStdDefaultSource);
}
BOOL DevmodeIsValidOrientation(LONG value, DriverContext *context) {
  DWORD result = ItemValidateOrResetBasic(ITEM_ORIENTATION, (DWORD)value, context);
  if (result == SETTER_NO_SYMBOL || result == SETTER_NO_NODE) return DevmodeIsStdOrientOrColor(value);
  return result == 1;
}
BOOL DevmodeIsValidPaperSize(LONG value, DriverContext *context) {
  return CheckField(ITEM_PAPER_SIZE, value, context, NoRange);
}
BOOL DevmodeIsValidFormName(LPCWSTR, DriverContext *) { return TRUE; }
BOOL DevmodeIsValidPrintQuality(LONG value, DriverContext *context) {
  return CheckField(ITEM_PRINT_QUALITY, value, context, DevmodeIsStdPrintQuality);
}
BOOL DevmodeIsValidDuplex(LONG value, DriverContext *context) {
  return CheckField(ITEM_DUPLEX, value, context, DevmodeIsStdDuplex);
}
BOOL DevmodeIsValidColor(LONG value, DriverContext *context) {
  return CheckField(ITEM_COLOR, value, context, DevmodeIsStdOrientOrColor);
}
BOOL DevmodeIsValidTTOption(LONG value, DriverContext *context) {
  return CheckField(ITEM_TT_OPTION, value, context, DevmodeIsStdTTOption);
}
BOOL DevmodeIsValidICMMethod(LONG value, DriverContext *context) {
  return CheckField(ITEM_ICM_METHOD, value, context, DevmodeIsStdICMMethod);
}
BOOL DevmodeIsValidICMIntent(LONG value, DriverContext *context) {
  return CheckField(ITEM_ICM_INTENT, value, context, DevmodeIsStdICMIntent);
}
BOOL DevmodeIsValidMediaType(LONG value, DriverContext *context) {
  return CheckField(ITEM_MEDIA_TYPE, value, context, DevmodeIsStdMediaType);
}
BOOL DevmodeIsValidDitherType(LONG value, DriverContext *context) {
  return CheckField(ITEM_DITHER_TYPE, value, context, DevmodeIsStdDitherType);
}
