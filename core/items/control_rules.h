// The rule states of controls on the property pages (hidden by the disabled condition, greyed
// by the hidden condition, locked), the tests whether they changed, and the small read-only
// tables that give controls their pictures and button captions.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"
#include "core/model/model_image.h"

// Value id that always counts as disabled.
constexpr WORD RULE_VALUE_ALWAYS_DISABLED = 2478;
// The two 2-bit states of a control's state word.
constexpr WORD CTL_STATE_HIDE_MASK = 0x3;   // from RuleIsOptionDisabled
constexpr WORD CTL_STATE_GREY_MASK = 0xc;   // from CtlEvalHiddenState
constexpr WORD CTL_STATE_GREY_SHIFT = 2;

// RuleIsDisabled (node, 0) of the symbol's node; 0 for symbol 0 or no node.
BOOL RuleIsDisabledBySymbol(DriverContext *context, SHORT symbol);
// No node: 0. Value 2478: 1. Otherwise the node's disabled condition when it holds, else for
// PickOne and PickMany nodes the option's disabled condition, else 0.
BOOL RuleIsOptionDisabled(DriverContext *context, const UiNode *node, WORD value);
// The greyed state (bits 2-3) of the control, which it also stores: notification 3 first; when
// a handler set handled, or the control has no node, the stored state stays; otherwise the
// node's hidden condition, and when that is 0 for PickOne and PickMany nodes the hidden
// condition of the option of the control's id.
WORD CtlEvalHiddenState(DriverContext *context, PageRecord *page, ControlRecord *control);
// 1 when an item cell of the code names an item whose change mark is set; the walk ends at
// the end cell (op 10, or operator 10) or after `cellCount` cells. 0 for null code.
BOOL RuleRefersToChangedItem(const DriverContext *context, const ConditionCell *code,
                             DWORD cellCount);
// The same for Judge code at a tagged link of the context's model.
BOOL RuleLinkRefersToChangedItem(const DriverContext *context, ULONGLONG tagged);
// 1 when the stored greyed state differs from a fresh CtlEvalHiddenState (which stores it), or
// a hidden condition of the node's record or of one of its options reads a changed item.
BOOL CtlHiddenStateChanged(DriverContext *context, PageRecord *page, ControlRecord *control);
// 1 when the stored hidden state (bits 0-1) differs from RuleIsOptionDisabled (node, control
// id), or a disabled condition of the node's record or of one of its options reads a changed
// item. Stores nothing.
BOOL CtlDisabledStateChanged(DriverContext *context, ControlRecord *control);
// The two tests above without their changed-item parts, for a control whose settings are known
// to be as they were when it was last filled: 1 when the greyed state differs from a fresh
// CtlEvalHiddenState (which stores it) or the stored hidden state from RuleIsOptionDisabled.
BOOL CtlStateDiffers(DriverContext *context, PageRecord *page, ControlRecord *control);

// Whether a lockable control is locked at feature level 2: its node's lock condition (for the
// option of the control's id when the record has one with a lock condition, else the record's),
// or, when the node has no record, the value of the control's lock item.
BOOL CtlIsLocked(DriverContext *context, const ControlRecord *control);

// The picture of the control's value (the disabled picture while the control is greyed and the
// row has one); 0 when the picture table has no row for them.
WORD CtlGetValueImageId(const ControlRecord *control, WORD valueId);
// The caption text id of the picture row; 0 when none.
WORD CtlGetValueTextId(const ControlRecord *control, WORD valueId);
// Selects the caption string id of the control's button (CTL_CAPTION_NONE when it has none,
// 0 when the caption table lacks the control).
constexpr WORD CTL_CAPTION_NONE = 0xffff;
void CtlSelectButtonCaption(DriverContext *context, const ControlRecord *control);
void CtlClearButtonCaption(DriverContext *context);
