// Control rule states, the lock test and the picture and caption tables.
#include "core/items/control_rules.h"

#include "core/catalogue/item_lookup.h"
#include "core/context/switches.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_values.h"
#include "core/items/notify_records.h"
#include "core/model/model_nodes.h"
#include "rules/rule_eval.h"

namespace {

// Feature level of the administrator locks.
constexpr DWORD LEVEL_ADMIN_LOCKS = 2;

// A row is found by the pair of control and valueId, so one control can have a picture for each of
// its values.
struct PictureRow {
  WORD control;
  WORD valueId;
  WORD picture;
  WORD disabledPicture;  // 0 none
  WORD textId;
};

// The search ends at the first row whose valueId is 0, so new rows go before the end row and need
// a non-zero valueId. For example, control 2937 with value 13137 shows picture 7447, or 7451 while
// its grey bits are set.
static constexpr PictureRow kPictureRows[] = {
    {2937, 13137, 7447, 7451, 0},
    {2937, 13138, 7446, 7450, 0},
    {2937, 13139, 7445, 7449, 0},
    {2937, 13140, 7448, 7452, 0},
    {0, 0, 0, 0, 0},  // end
};

struct CaptionRow {
  WORD control;
  WORD caption;  // CTL_CAPTION_NONE: none
};

// The search stops at control 0. A row with CTL_CAPTION_NONE still counts as a match and stores
// that constant, whereas a control without a row leaves the caption id at 0.
static constexpr CaptionRow kCaptionRows[] = {
    {2037, CTL_CAPTION_NONE}, {2038, CTL_CAPTION_NONE}, {2079, CTL_CAPTION_NONE},
    {2080, CTL_CAPTION_NONE}, {2096, CTL_CAPTION_NONE},  // 4
    {2097, CTL_CAPTION_NONE}, {2114, CTL_CAPTION_NONE}, {2115, CTL_CAPTION_NONE},
    {2714, CTL_CAPTION_NONE}, {2715, CTL_CAPTION_NONE},  // 9
    {2003, 13187},            {2002, CTL_CAPTION_NONE}, {2140, 13191},
    {2143, 13189},            {2144, 13190},  // 14
    {2502, 13192},            {2503, 13193},            {2792, 13194},
    {2802, 13195},            {2803, 13196},  // 19
    {2922, CTL_CAPTION_NONE}, {2923, CTL_CAPTION_NONE}, {3114, CTL_CAPTION_NONE},
    {3115, CTL_CAPTION_NONE},
    {0, 0},  // end
};

// A valueId of 0 finds nothing, because the end row stops the loop before its zeros can be
// compared.
const PictureRow *FindPicture(const ControlRecord *control, WORD valueId) {
  if (!control) return nullptr;
  for (const PictureRow *row = kPictureRows; row->valueId; row++)
    if (row->control == control->controlId && row->valueId == valueId) return row;
  return nullptr;
}

// The link bits share the type word with the node type, so they are masked off before the
// comparison.
BOOL IsPickOneOrMany(const UiNode *node) {
  WORD type = node->type & ~UI_LINK_BITS;
  return type == UI_PICK_ONE || type == UI_PICK_MANY;
}

// The longest walk over a record's option entries: one per entry that fits in the image.
DWORD OptionWalkBound(const CompiledModel *model) {
  return model->header.imageSize / sizeof(ExclusiveOption) + 1;
}

enum WhichCondition { DISABLED_CONDITION, HIDDEN_CONDITION };

// Whether the record's condition or one of its options' conditions reads a changed item.
BOOL RecordRefersToChangedItem(const DriverContext *context, const ExclusiveRecord *record,
                               WhichCondition which) {
  const CompiledModel *model = ModelOfContext(context);
  if (!record || !model) return FALSE;
  if (RuleLinkRefersToChangedItem(context, which == DISABLED_CONDITION ? record->disabled : record->hidden))
    return TRUE;
  DWORD bound = OptionWalkBound(model);
  // The bound is tested before each pass, so a chain of next links that loops back on itself still
  // ends.
  for (const ExclusiveOption *option = ModelExclusiveOptionAt(model, record->options); option && bound--;
       option = ModelExclusiveOptionAt(model, option->next))
    if (RuleLinkRefersToChangedItem(context, which == DISABLED_CONDITION ? option->disabled : option->hidden))
      return TRUE;
  return FALSE;
}

}  // namespace

BOOL RuleIsDisabledBySymbol(DriverContext *context, SHORT symbol) {
  if (!symbol) return FALSE;
  const UiNode *node = ModelGetNodeBySymbol(context, symbol);
  return node ? RuleIsDisabled(node, 0, context) : FALSE;
}

// The order matters: a null node gives FALSE even for RULE_VALUE_ALWAYS_DISABLED, and that value
// gives TRUE without evaluating a rule. A disabled node disables all its values; the value's own
// rule is asked only for pick-one and pick-many nodes.
BOOL RuleIsOptionDisabled(DriverContext *context, const UiNode *node, WORD value) {
  if (!node) return FALSE;
  if (value == RULE_VALUE_ALWAYS_DISABLED) return TRUE;
  if (RuleIsDisabled(node, 0, context)) return TRUE;
  return IsPickOneOrMany(node) ? RuleIsDisabled(node, value, context) : FALSE;
}

// The hidden result is kept in the CTL_STATE_GREY bits of control->state, while the disabled
// result is compared with the CTL_STATE_HIDE bits, so the mask names are no guide to which is
// which. A feature that sets record.handled keeps the rules from running, and the function then
// returns whatever the grey bits hold. The same happens for a control without a node.
WORD CtlEvalHiddenState(DriverContext *context, PageRecord *page, ControlRecord *control) {
  if (!control) return 0;
  NotifyCtlHiddenState record = {control, page, 0};
  FeatureDispatchNotify(context, FEATURE_NOTIFY_CTL_HIDDEN_STATE, &record);
  if (!record.handled && control->node) {
    const UiNode *node = control->node;
    WORD state = RuleIsHidden(node, 0, context) ? 1 : 0;
    // The control id serves as the option value here, so one control of a pick node can be hidden
    // while the node itself stays visible.
    if (!state && IsPickOneOrMany(node)) state = RuleIsHidden(node, control->controlId, context) ? 1 : 0;
    // Only the grey bits are replaced; the other state bits, including the stored disabled state,
    // must survive.
    control->state = (WORD)((control->state & ~CTL_STATE_GREY_MASK) | (state << CTL_STATE_GREY_SHIFT));
  }
  return (WORD)((control->state & CTL_STATE_GREY_MASK) >> CTL_STATE_GREY_SHIFT);
}

BOOL RuleRefersToChangedItem(const DriverContext *context, const ConditionCell *code,
                             DWORD cellCount) {
  if (!code) return FALSE;
  for (DWORD i = 0; i < cellCount; i++) {
    WORD op = (WORD)code[i].op;
    // A condition ends either with an end cell or with an operator cell whose argument is
    // COND_END; cells after that belong to something else and must not be read as items.
    if (op == COND_END || (op == COND_OP_OPERATOR && code[i].arg == COND_END)) return FALSE;
    if (op != COND_OP_ITEM) continue;
    const ItemRow *row = ItemFindById(context, code[i].arg);
    if (row && (row->state & ITEM_STATE_CHANGE_MASK) == ITEM_STATE_CHANGED) return TRUE;
  }
  return FALSE;
}

BOOL RuleLinkRefersToChangedItem(const DriverContext *context, ULONGLONG tagged) {
  const CompiledModel *model = ModelOfContext(context);
  const ConditionCell *code = model ? ModelJudgeAt(model, tagged) : nullptr;
  if (!code) return FALSE;
  // The condition carries no length of its own here, so the limit is the number of whole cells
  // between its start and the end of the model image.
  DWORD cells = (DWORD)((const BYTE *)model + model->header.imageSize - (const BYTE *)code) /
                sizeof(ConditionCell);
  return RuleRefersToChangedItem(context, code, cells);
}

// TRUE does not always mean that the state differs: an unchanged result also counts when the
// hidden condition, or that of one of the record's options, reads a changed item.
BOOL CtlHiddenStateChanged(DriverContext *context, PageRecord *page, ControlRecord *control) {
  if (!control) return FALSE;
  // The old state has to be read first, because CtlEvalHiddenState overwrites the grey bits.
  WORD before = (WORD)((control->state & CTL_STATE_GREY_MASK) >> CTL_STATE_GREY_SHIFT);
  if (CtlEvalHiddenState(context, page, control) != before) return TRUE;
  return RecordRefersToChangedItem(context, RuleGetRecord(context, control->node), HIDDEN_CONDITION);
}

// Unlike the hidden test, this leaves control->state as it is, so the answer stays TRUE until the
// caller stores the new disabled state.
BOOL CtlDisabledStateChanged(DriverContext *context, ControlRecord *control) {
  if (!control) return FALSE;
  WORD stored = control->state & CTL_STATE_HIDE_MASK;
  // The masked bits are compared unshifted with 1 or 0, which relies on the disabled state being
  // stored as the value 1.
  if (stored != (RuleIsOptionDisabled(context, control->node, control->controlId) ? 1 : 0)) return TRUE;
  return RecordRefersToChangedItem(context, RuleGetRecord(context, control->node), DISABLED_CONDITION);
}

// Compares results alone, without the changed-item test of the two functions above. It still
// refreshes the grey bits through CtlEvalHiddenState, so a second call no longer reports the same
// hidden change.
BOOL CtlStateDiffers(DriverContext *context, PageRecord *page, ControlRecord *control) {
  if (!control) return FALSE;
  WORD before = (WORD)((control->state & CTL_STATE_GREY_MASK) >> CTL_STATE_GREY_SHIFT);
  if (CtlEvalHiddenState(context, page, control) != before) return TRUE;
  WORD stored = control->state & CTL_STATE_HIDE_MASK;
  return stored != (RuleIsOptionDisabled(context, control->node, control->controlId) ? 1 : 0);
}

// A control without a lock string is never locked. Otherwise the most specific source decides
// alone: the option's lock, then the record's lock, then the control's lock item. An option lock
// that evaluates to FALSE therefore does not fall through to the others.
BOOL CtlIsLocked(DriverContext *context, const ControlRecord *control) {
  if (!control || !BuildLevelIsSupported(context, LEVEL_ADMIN_LOCKS) || !control->lockStringId)
    return FALSE;
  const ExclusiveRecord *record = RuleGetRecord(context, control->node);
  if (record) {
    const ExclusiveOption *option =
        ModelFindExclusiveOption(ModelOfContext(context), record, control->controlId);
    if (option && option->lock) return RuleIsLocked(control->node, control->controlId, context);
    if (record->lock) return RuleIsLocked(control->node, 0, context);
  }
  return control->lockItem && ItemGetValueById(context, control->lockItem, nullptr) != 0;
}

WORD CtlGetValueImageId(const ControlRecord *control, WORD valueId) {
  const PictureRow *row = FindPicture(control, valueId);
  if (!row) return 0;
  // Reads the state that was stored last and evaluates nothing, so CtlEvalHiddenState has to run
  // first for the picture to match the current settings.
  BOOL greyed = (control->state & CTL_STATE_GREY_MASK) != 0;
  return row->disabledPicture && greyed ? row->disabledPicture : row->picture;
}

WORD CtlGetValueTextId(const ControlRecord *control, WORD valueId) {
  const PictureRow *row = FindPicture(control, valueId);
  return row ? row->textId : 0;
}

void CtlSelectButtonCaption(DriverContext *context, const ControlRecord *control) {
  if (!context || !context->workArea) return;
  // Cleared before the search, so that a null or unlisted control does not keep the caption of the
  // previous one.
  context->workArea->buttonCaptionId = 0;
  if (!control) return;
  for (const CaptionRow *row = kCaptionRows; row->control; row++)
    if (row->control == control->controlId) {
      context->workArea->buttonCaptionId = row->caption;
      return;
    }
}

void CtlClearButtonCaption(DriverContext *context) {
  if (context && context->workArea) context->workArea->buttonCaptionId = 0;
}
