// Control rule states on the sample model: the hidden state from the disabled condition, the
// greyed state from the hidden condition, their change tests, the lock test, and the picture and
// caption tables.
#include <gtest/gtest.h>

#include "core/items/control_rules.h"
#include "core/items/feature_dispatch.h"
#include "core/items/notify_records.h"
#include "tests/rules/rule_test_support.h"

namespace test_control_rules {

namespace {

using namespace ruletest;

// Checks how conditions in the sample model decide whether a control or one of its options is
// disabled, greyed or locked, and how fixed tables pick its picture and caption. A test applies
// settings to the context, builds a zeroed control record tied to a model node by symbol, calls
// one rule routine and compares the answer. The record's state word is checked as well, because
// some routines store the fresh state in it and others must leave it alone. The change tests also
// depend on the change marks in the context's item rows, so the order of their steps matters.
ControlRecord ControlFor(DriverContext *context, const char *symbol, WORD controlId) {
  ControlRecord control = {};
  control.symbol = SymbolOf(symbol);
  control.controlId = controlId;
  control.node = (UiNode *)NodeOf(context, symbol);
  return control;
}

TEST(ControlRules, OptionDisabled) {
  RuleContext rc(LockModelText());
  ASSERT_NE(nullptr, rc.model);
  // Two settings switch conditions on: duplex disables the mono option, and A5 paper disables the
  // duplex control itself. The plain settings serve the rows that expect no.
  Settings duplex;
  duplex.duplex = 1;
  Settings a5;
  a5.paper = "IDS_PAPERSIZE_A5";
  const Settings plain;
  struct Row {
    const Settings *settings;
    const char *symbol;  // null: no node
    const char *value;
    BOOL want;
  };
  // The value picks whose condition is asked. Under duplex the colour node answers 1 for mono and
  // 0 for colour, while the A5 row passes no value and gets the node's own answer.
  const Row rows[] = {
      {&plain, nullptr, "IDS_MONO", 0},  // 0
      {&plain, "ZVX_IDC_PRESET_EDIT_COPIES", nullptr, 0},
      {&a5, "ZVX_IDC_EDIT_CHOICE_DUPLEX", nullptr, 1},  // the node's own condition
      {&duplex, "ZVX_IDC_PRESET_CHOICE_COLOR", "IDS_MONO", 1},  // PickOne: the option's
      {&duplex, "ZVX_IDC_PRESET_CHOICE_COLOR", "IDS_COLOR", 0},
      // 5
      {&duplex, "ZVX_IDC_PRESET_CHOICE_SOURCETRAY", "IDS_SOURCE_MULTI", 0},  // PickSlot: no option test
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    Apply(rc.context, *r.settings);
    const UiNode *node = r.symbol ? NodeOf(rc.context, r.symbol) : nullptr;
    WORD value = r.value ? ValueOf(r.value) : 0;
    EXPECT_EQ(r.want, RuleIsOptionDisabled(rc.context, node, value)) << "row " << i;
  }
  // 2478 is disabled for every node, without evaluating.
  EXPECT_TRUE(RuleIsOptionDisabled(rc.context, NodeOf(rc.context, "ZVX_IDC_PRESET_EDIT_COPIES"), 2478));
  // The missing node is decisive: even the value that is disabled for every node gives no here.
  EXPECT_FALSE(RuleIsOptionDisabled(rc.context, nullptr, 2478));
  Apply(rc.context, a5);
  EXPECT_TRUE(RuleIsDisabledBySymbol(rc.context, SymbolOf("ZVX_IDC_EDIT_CHOICE_DUPLEX")));
  EXPECT_FALSE(RuleIsDisabledBySymbol(rc.context, SymbolOf("ZVX_IDC_PRESET_EDIT_COPIES")));
  // Symbol 0 names no control and is answered with no, not treated as an error.
  EXPECT_FALSE(RuleIsDisabledBySymbol(rc.context, 0));
  EXPECT_FALSE(RuleIsDisabledBySymbol(rc.context, SymbolOf("ZVX_IDC_PRESET_CHOICE_PAPERSIZE_LIST")));
}

// The handler set holds plain functions, so the answer wanted by the current row reaches the
// handler through this global. It must be set before the evaluation and is put back to 0 at the
// end of the test.
INT gHandled = 0;
INT HandleHiddenState(DriverContext *, DWORD code, void *record, void *) {
  // The record's type depends on the notification code, so it is cast only after the code has
  // matched.
  if (code == FEATURE_NOTIFY_CTL_HIDDEN_STATE) ((NotifyCtlHiddenState *)record)->handled = gHandled;
  return 0;
}
const FeatureHandlerSet kHiddenStateSet[] = {{0, nullptr, nullptr, nullptr, HandleHiddenState}};

TEST(ControlRules, HiddenStateAndChanges) {
  RuleContext rc(LockModelText());
  // The handler must be registered before the rows run, since the row with handled 1 depends on
  // its reply. The count 1 is the length of the set array.
  ASSERT_EQ((DWORD)ERROR_SUCCESS, FeatureHandlersCreateFrom(rc.context, kHiddenStateSet, 1));
  // An option's value doubles as the control id of its button. The colour row with this id takes
  // the mono option's condition and is greyed, while the same symbol with id 1 is not.
  const WORD mono = ValueOf("IDS_MONO");
  struct Row {
    const char *symbol;
    WORD controlId;
    const char *printType;
    DWORD nup;
    INT handled;
    // Bits 0x4 and 0x8 carry the greyed state and the answer is the resulting word shifted right
    // by two: 0x4 gives 1 and 0x8 gives 2. The low two bits belong to the hidden state and are
    // kept, so 0x7 becomes 0x3 when the control is no longer greyed.
    WORD storedBefore;  // state word before the call
    WORD want;          // greyed state answered
    WORD stateAfter;
  };
  const Row rows[] = {
      {"ZVX_IDC_PRINTTYPE_EDIT_PASSWORD", 1, "IDS_PRINTTYPE_NORMAL", 0, 0, 0x0, 1, 0x4},  // 0
      {"ZVX_IDC_PRINTTYPE_EDIT_PASSWORD", 1, "IDS_PRINTTYPE_SECURITY", 0, 0, 0x7, 0, 0x3},
      {"ZVX_IDC_PRINTTYPE_EDIT_PASSWORD", 1, "IDS_PRINTTYPE_SECURITY", 0, 1, 0x8, 2, 0x8},  // handled: kept
      {"ZVX_IDC_PRESET_CHOICE_COLOR", mono, "IDS_PRINTTYPE_SECURITY", 0, 0, 0, 1, 0x4},  // the option's
      {"ZVX_IDC_PRESET_CHOICE_COLOR", 1, "IDS_PRINTTYPE_SECURITY", 0, 0, 0, 0, 0x0},
      // 5
      {"ZVX_IDC_EDIT_CHOICE_NUP_KIND", 1, "IDS_PRINTTYPE_NORMAL", 0, 0, 0, 1, 0x4},
      {nullptr, 1, "IDS_PRINTTYPE_SECURITY", 0, 0, 0x8, 2, 0x8},  // no node: kept
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    Settings s;
    s.printType = r.printType;
    s.nup = r.nup;
    Apply(rc.context, s);
    gHandled = r.handled;
    ControlRecord control = r.symbol ? ControlFor(rc.context, r.symbol, r.controlId) : ControlRecord{};
    // Set again because the row without a symbol starts from an empty record, which has no id.
    control.controlId = r.controlId;
    control.state = r.storedBefore;
    EXPECT_EQ(r.want, CtlEvalHiddenState(rc.context, nullptr, &control)) << "row " << i;
    EXPECT_EQ(r.stateAfter, control.state) << "row " << i;
  }
  gHandled = 0;
  FeatureHandlersFree(rc.context);
}

TEST(ControlRules, StateChangeTests) {
  RuleContext rc(LockModelText());
  Settings plain;
  plain.printType = "IDS_PRINTTYPE_SECURITY";  // the password box enabled
  // The settings go in before the marks are cleared, otherwise these writes would themselves count
  // as changes in the checks below.
  Apply(rc.context, plain);
  // Clear every change mark: the snapshot state.
  for (ULONGLONG i = 0; i < rc.context->itemTable->count; i++) rc.context->itemTable->rows[i].state &= ~3ull;
  ControlRecord password = ControlFor(rc.context, "ZVX_IDC_PRINTTYPE_EDIT_PASSWORD", 1);
  ControlRecord staple = ControlFor(rc.context, "ZVX_IDC_FINISH_CHOICE_STAPLE", 1);
  ControlRecord copies = ControlFor(rc.context, "ZVX_IDC_PRESET_EDIT_COPIES", 1);
  // Baseline: the stored states are 0, the fresh ones are too and no item is marked, so none of
  // the tests reports a change.
  EXPECT_FALSE(CtlHiddenStateChanged(rc.context, nullptr, &password));
  EXPECT_FALSE(CtlDisabledStateChanged(rc.context, &staple));
  EXPECT_FALSE(CtlDisabledStateChanged(rc.context, &copies));
  // A stored state that differs from the fresh one.
  staple.state = 1;
  EXPECT_TRUE(CtlDisabledStateChanged(rc.context, &staple));
  EXPECT_EQ(1, staple.state);  // stores nothing
  // Put back by hand, since the disabled test left the differing state in the record.
  staple.state = 0;
  password.state = 0x4;
  EXPECT_TRUE(CtlHiddenStateChanged(rc.context, nullptr, &password));
  EXPECT_EQ(0, password.state);  // the fresh state is stored
  // The same question now gives no, because the call before it stored the fresh state.
  EXPECT_FALSE(CtlHiddenStateChanged(rc.context, nullptr, &password));
  // An item the condition reads changed without changing the answer.
  SetUi(rc.context, "ZVX_IDC_PRESET_CHOICE_SOURCETRAY", ValueOf("IDS_SOURCE_TRAY2"));
  EXPECT_TRUE(CtlDisabledStateChanged(rc.context, &staple));  // NoStaple reads the tray
  // The tray is marked as changed, but the password box's condition does not read it.
  EXPECT_FALSE(CtlHiddenStateChanged(rc.context, nullptr, &password));
  SetUi(rc.context, "ZVX_IDC_PRESET_CHOICE_PRINTTYPE", ValueOf("IDS_PRINTTYPE_NORMAL"));
  // Normal printing greys the password box, so its fresh state also differs from the stored 0.
  EXPECT_TRUE(CtlHiddenStateChanged(rc.context, nullptr, &password));
  // Two items are marked by now, yet the copies box depends on neither.
  EXPECT_FALSE(CtlDisabledStateChanged(rc.context, &copies));
  // An option entry's condition: the colour record's mono entry is hidden by IsSecurity.
  ControlRecord color = ControlFor(rc.context, "ZVX_IDC_PRESET_CHOICE_COLOR", 1);
  // The record's id is 1, not the mono value, so the test looks through the conditions of the
  // option entries too. The print type is still marked from the earlier step.
  EXPECT_TRUE(CtlHiddenStateChanged(rc.context, nullptr, &color));
  EXPECT_FALSE(CtlDisabledStateChanged(rc.context, &color));  // IsDuplex reads nothing changed
  SetUi(rc.context, "ZVX_IDC_EDIT_CHOICE_DUPLEX", 0);
  EXPECT_TRUE(CtlDisabledStateChanged(rc.context, &color));
}

TEST(ControlRules, RefersToChangedItem) {
  RuleContext rc;
  for (ULONGLONG i = 0; i < rc.context->itemTable->count; i++) rc.context->itemTable->rows[i].state &= ~3ull;
  // Once the marks are cleared this write makes item 40 the only changed item, while 41 stays
  // unchanged.
  ItemSetValueById(rc.context, 40, 1);
  struct Row {
    // A cell is an operation and its operand: 1 reads an item, 2 is a constant and {3, 10} ends
    // the code. In the first row item 41 is passed over as unchanged and item 40 gives the yes.
    std::vector<ConditionCell> code;
    BOOL want;
  };
  const Row rows[] = {
      {{{1, 41}, {1, 40}, {3, 1}, {3, 10}}, 1},  // 0
      {{{1, 41}, {2, 40}, {3, 1}, {3, 10}}, 0},  // a constant is no item
      {{{1, 41}, {3, 10}, {1, 40}}, 0},          // the walk ends at the end cell
      {{{1, 41}, {10, 0}, {1, 40}}, 0},          // or at op 10
      {{{1, 2000}, {1, 40}}, 1},                 // unknown ids are passed over
      // 5
      {{}, 0},
  };
  for (size_t i = 0; i < std::size(rows); i++)
    EXPECT_EQ(rows[i].want, RuleRefersToChangedItem(rc.context, rows[i].code.data(), (DWORD)rows[i].code.size()))
        << "row " << i;
  // A null code pointer gives no even with a count of 4, so the count alone does not start the
  // walk.
  EXPECT_FALSE(RuleRefersToChangedItem(rc.context, nullptr, 4));
}

TEST(ControlRules, Locks) {
  RuleContext rc(LockModelText());
  const WORD multi = ValueOf("IDS_SOURCE_MULTI");
  struct Row {
    const char *symbol;  // null: no node
    WORD controlId;
    // Zero means the control cannot be locked: the first two rows differ only in this value and
    // answer 1 and 0.
    WORD lockString;
    WORD lockItem;
    DWORD lockItemValue;
    const char *printType;
    const char *color;
    BOOL want;
  };
  // A lock condition on the record or option outranks the lock item. The fifth row has item 40 at
  // 1 and still answers 0, because its own condition does not hold in colour. Without such a
  // condition the lock item decides, with nonzero meaning locked.
  const Row rows[] = {
      {"ZVX_IDC_PRESET_CHOICE_SOURCETRAY", multi, 1, 0, 0, "IDS_PRINTTYPE_SECURITY", "IDS_COLOR", 1},  // 0
      {"ZVX_IDC_PRESET_CHOICE_SOURCETRAY", multi, 0, 0, 0, "IDS_PRINTTYPE_SECURITY", "IDS_COLOR", 0},  // not lockable
      {"ZVX_IDC_PRESET_CHOICE_SOURCETRAY", multi, 1, 0, 0, "IDS_PRINTTYPE_NORMAL", "IDS_COLOR", 0},
      {"ZVX_IDC_EDIT_CHOICE_NUP_KIND", 1, 1, 0, 0, "IDS_PRINTTYPE_NORMAL", "IDS_MONO", 1},  // record's lock
      {"ZVX_IDC_EDIT_CHOICE_NUP_KIND", 1, 1, 40, 1, "IDS_PRINTTYPE_NORMAL", "IDS_COLOR", 0},
      // 5: records without lock conditions, or no record: the lock item
      {"ZVX_IDC_PRESET_CHOICE_SOURCETRAY", 2, 1, 40, 1, "IDS_PRINTTYPE_NORMAL", "IDS_COLOR", 1},
      {"ZVX_IDC_PRESET_EDIT_COPIES", 2, 1, 40, 1, "IDS_PRINTTYPE_NORMAL", "IDS_COLOR", 1},
      {"ZVX_IDC_PRESET_EDIT_COPIES", 2, 1, 40, 0, "IDS_PRINTTYPE_NORMAL", "IDS_COLOR", 0},
      {nullptr, 2, 1, 0, 1, "IDS_PRINTTYPE_NORMAL", "IDS_COLOR", 0},
      {nullptr, 2, 1, 40, 1, "IDS_PRINTTYPE_NORMAL", "IDS_COLOR", 1},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    Settings s;
    s.printType = r.printType;
    s.color = r.color;
    Apply(rc.context, s);
    // Item 40 is written even for rows that name no lock item. The row with lock item 0 and value
    // 1 thus shows that 0 stands for no item.
    ItemSetValueById(rc.context, 40, r.lockItemValue);
    ControlRecord control = r.symbol ? ControlFor(rc.context, r.symbol, r.controlId) : ControlRecord{};
    control.controlId = r.controlId;
    control.lockStringId = r.lockString;
    control.lockItem = r.lockItem;
    EXPECT_EQ(r.want, CtlIsLocked(rc.context, &control)) << "row " << i;
  }
  EXPECT_FALSE(CtlIsLocked(rc.context, nullptr));
}

TEST(ControlRules, PictureAndCaptionTables) {
  RuleContext rc;
  ControlRecord control = {};
  control.controlId = 2937;
  struct Row {
    WORD control, value, state, picture, text;
  };
  // The pictures do not follow the order of the values: 13137 to 13139 count down from 7447 to
  // 7445, and 13140 gives 7448. Greyed pictures lie four higher, as 7447 becomes 7451, and either
  // 0x4 or 0x8 selects them. An unlisted value or control gives 0.
  const Row rows[] = {
      {2937, 13137, 0, 7447, 0}, {2937, 13138, 0, 7446, 0}, {2937, 13139, 0, 7445, 0},
      {2937, 13140, 0, 7448, 0}, {2937, 13137, 0x4, 7451, 0},  // 4: greyed
      {2937, 13140, 0x8, 7452, 0}, {2937, 13137, 0x3, 7447, 0},  // hidden alone is not greyed
      {2937, 13141, 0, 0, 0},      {2938, 13137, 0, 0, 0},       // 8
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    control.controlId = rows[i].control;
    control.state = rows[i].state;
    EXPECT_EQ(rows[i].picture, CtlGetValueImageId(&control, rows[i].value)) << "row " << i;
    EXPECT_EQ(rows[i].text, CtlGetValueTextId(&control, rows[i].value)) << "row " << i;
  }
  const struct {
    WORD control, caption;
  } captions[] = {{2003, 13187}, {2140, 13191}, {2803, 13196}, {2037, 0xffff}, {3115, 0xffff}, {1234, 0}};
  for (size_t i = 0; i < std::size(captions); i++) {
    // The field starts from 77 for each control, so a call that left it alone would show. Control
    // 1234 is not in the table and must end at 0, not at the old caption.
    rc.context->workArea->buttonCaptionId = 77;
    control.controlId = captions[i].control;
    CtlSelectButtonCaption(rc.context, &control);
    EXPECT_EQ(captions[i].caption, rc.context->workArea->buttonCaptionId) << "row " << i;
  }
  CtlClearButtonCaption(rc.context);
  EXPECT_EQ(0, rc.context->workArea->buttonCaptionId);
}

}  // namespace

}  // namespace test_control_rules
