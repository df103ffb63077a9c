// The disabled, hidden and lock tests of the sample model's ExclusiveRecords, per node and per
// option, under the settings their Judges read; the usable and effective node lookups.
#include <gtest/gtest.h>

#include "core/catalogue/lookup_tables.h"
#include "tests/rules/rule_test_support.h"

namespace test_rule_tests {

namespace {

using namespace ruletest;

// Picks which of the three condition families a table row checks, so that one table and one loop
// cover all of them. Both helpers below handle LOCKED in their default branch, so an enumerator
// added here would run as the lock test until it gets a case of its own.
enum RuleTest { DISABLED, HIDDEN, LOCKED };

// Asks by node, leaving the rule code to find the node's record. A value of 0 asks about the node
// as a whole, any other value about that one option.
BOOL RunTest(RuleTest test, const UiNode *node, WORD value, DriverContext *context) {
  switch (test) {
    case DISABLED: return RuleIsDisabled(node, value, context);
    case HIDDEN: return RuleIsHidden(node, value, context);
    default: return RuleIsLocked(node, value, context);
  }
}

// Asks the same question of a record the caller has already looked up. PerNodeAndOption expects it
// to agree with RunTest on each row, which ties the node and record entry points together.
BOOL RunRecordTest(RuleTest test, const ExclusiveRecord *record, WORD value, DriverContext *context) {
  switch (test) {
    case DISABLED: return RuleTestDisabled(record, value, context);
    case HIDDEN: return RuleTestHidden(record, value, context);
    default: return RuleTestLocked(record, value, context);
  }
}

// Starts from the default Settings and lets the callback alter them. The parameter is a plain
// function pointer, so the lambdas passed in cannot capture anything.
Settings With(void (*change)(Settings &)) {
  Settings s;
  change(s);
  return s;
}

// All rows share one context, and each applies a complete Settings before asking, so the outcome
// of a row must not depend on the row before it.
TEST(RuleTests, PerNodeAndOption) {
  RuleContext rc(LockModelText());
  ASSERT_NE(nullptr, rc.model);
  const Settings plain;
  const Settings bypass = With([](Settings &s) { s.tray = "IDS_SOURCE_MULTI"; });
  const Settings a5 = With([](Settings &s) { s.paper = "IDS_PAPERSIZE_A5"; });
  const Settings executive = With([](Settings &s) { s.paper = "IDS_PAPERSIZE_EXECUTIVE"; });
  const Settings custom = With([](Settings &s) { s.paper = "IDS_FREESIZE_INPUT"; });
  const Settings duplex = With([](Settings &s) { s.duplex = 1; });
  const Settings nup = With([](Settings &s) { s.nup = 1; });
  const Settings secure = With([](Settings &s) { s.printType = "IDS_PRINTTYPE_SECURITY"; });
  const Settings mono = With([](Settings &s) { s.color = "IDS_MONO"; });
  const Settings noUnit = With([](Settings &s) { s.duplexUnit = 0; });
  struct Row {
    // Points at one of the locals above, which therefore have to outlive the table.
    const Settings *settings;
    const char *symbol;
    const char *value;  // null: the node as a whole
    RuleTest test;
    BOOL want;
  };
  // Most conditions appear both under settings where they hold and under settings where they do
  // not. The mono option of the colour node is hidden under secure, disabled under duplex and
  // locked under nup, so a test that read another family's condition would answer 0 there and
  // fail.
  const Row rows[] = {
      {&bypass, "ZVX_IDC_FINISH_CHOICE_STAPLE", nullptr, DISABLED, 1},  // 0
      {&a5, "ZVX_IDC_FINISH_CHOICE_STAPLE", nullptr, DISABLED, 1},
      {&executive, "ZVX_IDC_FINISH_CHOICE_PUNCH", nullptr, DISABLED, 1},
      {&plain, "ZVX_IDC_FINISH_CHOICE_STAPLE", nullptr, DISABLED, 0},
      {&custom, "ZVX_IDC_EDIT_CHOICE_DUPLEX", nullptr, DISABLED, 1},
      // 5
      {&a5, "ZVX_IDC_EDIT_CHOICE_DUPLEX", nullptr, DISABLED, 1},
      {&plain, "ZVX_IDC_EDIT_CHOICE_DUPLEX", nullptr, DISABLED, 0},
      {&duplex, "ZVX_IDC_PRESET_CHOICE_SOURCETRAY", "IDS_SOURCE_MULTI", DISABLED, 1},
      {&plain, "ZVX_IDC_PRESET_CHOICE_SOURCETRAY", "IDS_SOURCE_MULTI", DISABLED, 0},
      {&duplex, "ZVX_IDC_PRESET_CHOICE_SOURCETRAY", "IDS_SOURCE_TRAY1", DISABLED, 0},  // no entry
      // 10
      {&duplex, "ZVX_IDC_PRESET_CHOICE_SOURCETRAY", nullptr, DISABLED, 0},  // the node has no condition
      {&duplex, "ZVX_IDC_PRESET_CHOICE_PAPERSIZE", "IDS_PAPERSIZE_A5", DISABLED, 1},
      {&duplex, "ZVX_IDC_PRESET_CHOICE_PAPERSIZE", "IDS_FREESIZE_INPUT", DISABLED, 1},
      {&duplex, "ZVX_IDC_PRESET_CHOICE_PAPERSIZE", "IDS_PAPERSIZE_A4", DISABLED, 0},
      {&plain, "ZVX_IDC_EDIT_CHOICE_NUP_KIND", nullptr, HIDDEN, 1},  // greyed until pages are combined
      // 15
      {&nup, "ZVX_IDC_EDIT_CHOICE_NUP_KIND", nullptr, HIDDEN, 0},
      {&plain, "ZVX_IDC_EDIT_CHOICE_NUP_KIND", nullptr, DISABLED, 0},  // hidden is not disabled
      {&plain, "ZVX_IDC_PRINTTYPE_EDIT_PASSWORD", nullptr, HIDDEN, 1},  // greyed but for secure print
      {&secure, "ZVX_IDC_PRESET_CHOICE_SOURCETRAY", "IDS_SOURCE_MULTI", LOCKED, 1},
      {&plain, "ZVX_IDC_PRESET_CHOICE_SOURCETRAY", "IDS_SOURCE_MULTI", LOCKED, 0},
      // 20
      {&mono, "ZVX_IDC_EDIT_CHOICE_NUP_KIND", nullptr, LOCKED, 1},
      {&plain, "ZVX_IDC_EDIT_CHOICE_NUP_KIND", nullptr, LOCKED, 0},
      {&secure, "ZVX_IDC_PRESET_CHOICE_COLOR", "IDS_MONO", HIDDEN, 1},
      {&duplex, "ZVX_IDC_PRESET_CHOICE_COLOR", "IDS_MONO", DISABLED, 1},
      {&nup, "ZVX_IDC_PRESET_CHOICE_COLOR", "IDS_MONO", LOCKED, 1},
      // 25
      {&nup, "ZVX_IDC_PRESET_CHOICE_COLOR", "IDS_COLOR", LOCKED, 0},
      {&plain, "ZVX_IDC_PRESET_EDIT_COPIES", nullptr, DISABLED, 0},  // no record
      {&noUnit, "ZVX_IDC_EDIT_CHOICE_DUPLEX", nullptr, DISABLED, 1},  // no duplex unit
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    Apply(rc.context, *r.settings);
    const UiNode *node = NodeOf(rc.context, r.symbol);
    ASSERT_NE(nullptr, node) << "row " << i;
    WORD value = r.value ? ValueOf(r.value) : 0;
    // A named option that resolved to 0 would silently test the whole node instead. Row 9 shows
    // the danger: IDS_SOURCE_TRAY1 expects 0 and so does the whole node in row 10, so the mistake
    // would pass unnoticed.
    ASSERT_TRUE(!r.value || value) << "row " << i;
    EXPECT_EQ(r.want, RunTest(r.test, node, value, rc.context)) << "row " << i;
    // Not asserted, because the copies row has no record and still expects 0 from the record test.
    const ExclusiveRecord *record = ModelFindExclusive(SymbolOf(r.symbol), rc.context);
    EXPECT_EQ(r.want, RunRecordTest(r.test, record, value, rc.context)) << "row " << i;
    EXPECT_EQ(0, rc.Depth()) << "row " << i;
  }
}

// A null node and a null record both answer FALSE in all three tests, so callers need not check
// their lookups first.
TEST(RuleTests, AbsentNodeRecordOrModel) {
  RuleContext rc;
  for (RuleTest test : {DISABLED, HIDDEN, LOCKED}) {
    EXPECT_FALSE(RunTest(test, nullptr, 0, rc.context));
    EXPECT_FALSE(RunRecordTest(test, nullptr, 0, rc.context));
  }
  // A node whose whole is disabled: an option without an entry stays enabled.
  Apply(rc.context, With([](Settings &s) { s.paper = "IDS_PAPERSIZE_A5"; }));
  const UiNode *duplex = NodeOf(rc.context, "ZVX_IDC_EDIT_CHOICE_DUPLEX");
  EXPECT_TRUE(RuleIsDisabled(duplex, 0, rc.context));
  EXPECT_FALSE(RuleIsDisabled(duplex, 5, rc.context));
  // A context whose model is gone answers 0.
  const ExclusiveRecord *record = RuleGetRecord(rc.context, duplex);
  // A null record also answers FALSE, so without this check the expectation below could pass for
  // the wrong reason.
  ASSERT_NE(nullptr, record);
  // Only the context's pointer is cleared. rc.model still holds the model, which is how the
  // context gets it back at the end.
  rc.context->model = nullptr;
  EXPECT_FALSE(RuleTestDisabled(record, 0, rc.context));
  rc.context->model = rc.model;
}

TEST(RuleTests, SampleJudgesAsWritten) {
  // Judge 9 NoDuplex = IsCustom || (paper == A5) || NoDuplexUnit, evaluated through the duplex
  // record: with the unit for each paper, and without it for any paper.
  RuleContext rc;
  const ExclusiveRecord *record = ModelFindExclusive(SymbolOf("ZVX_IDC_EDIT_CHOICE_DUPLEX"), rc.context);
  ASSERT_NE(nullptr, record);
  const char *papers[] = {"IDS_PAPERSIZE_A3", "IDS_PAPERSIZE_A4", "IDS_PAPERSIZE_A5", "IDS_PAPERSIZE_B4",
                          "IDS_PAPERSIZE_B5", "IDS_PAPERSIZE_LETTER", "IDS_PAPERSIZE_LEGAL",
                          "IDS_PAPERSIZE_EXECUTIVE", "IDS_FREESIZE_INPUT"};
  for (const char *paper : papers) {
    Settings s;
    s.paper = paper;
    Apply(rc.context, s);
    // Compared as std::string because == on two char pointers would compare addresses.
    // IDS_FREESIZE_INPUT stands for the IsCustom term; the unit is present here, so NoDuplexUnit
    // adds nothing.
    BOOL want = std::string(paper) == "IDS_PAPERSIZE_A5" || std::string(paper) == "IDS_FREESIZE_INPUT";
    EXPECT_EQ(want, RuleEvaluateLink(record->disabled, rc.context)) << paper;
    // Keeps the paper and removes only the unit. A4, for example, goes from 0 to true through
    // NoDuplexUnit alone. Changing s does not reach the context until it is applied again.
    s.duplexUnit = 0;
    Apply(rc.context, s);
    EXPECT_TRUE(RuleEvaluateLink(record->disabled, rc.context)) << paper << " without the duplex unit";
  }
}

}  // namespace

namespace {

TEST(RuleTests, CustomMediaRule) {
  // The rule's gate never holds in this build: custom media options answer by their own entries.
  RuleContext rc(LockModelText());
  EXPECT_FALSE(RuleCustomMediaEnabled(rc.context));
  const struct {
    WORD value;
    WORD slot, quot;  // slot 0: none
  } slots[] = {{13708, 1, 1496}, {13709, 2, 1497}, {13723, 16, 1511}, {13724, 0, 0}, {0, 0, 0}};
  // In the rows that have a slot, the slot is the value less 13707 and the quota item the value
  // less 12212: 13723 gives 16 and 1511. 13724 lies just past that range and 0 is no option, so
  // both must find nothing.
  for (size_t i = 0; i < std::size(slots); i++) {
    const CustomMediaSlot *slot = RuleFindCustomMediaSlot(slots[i].value);
    EXPECT_EQ(slots[i].slot, slot ? slot->slot : 0) << "row " << i;
    EXPECT_EQ(slots[i].quot, slot ? slot->quotItem : 0) << "row " << i;
  }
  const ExclusiveRecord *record = ModelFindExclusive(SymbolOf("ZVX_IDC_PRESET_CHOICE_COLOR"), rc.context);
  ASSERT_NE(nullptr, record);
  EXPECT_FALSE(RuleTestDisabled(record, 13708, rc.context));

  // The condition a quota selects: the control of the record's symbol must have its node.
  EXPECT_EQ(0u, RuleGetCustomMediaCondition(rc.context, record, 1496));
  // Zeroed so that the control starts without a node, the state the next expectation needs.
  ControlRecord color = {};
  color.symbol = SymbolOf("ZVX_IDC_PRESET_CHOICE_COLOR");
  rc.tc->controls[0].assign(1, color);
  // The page borrows the array's storage, so controls[0] must not grow or be reassigned after this
  // without setting the pointer and count again.
  rc.tc->pages[0].controls = rc.tc->controls[0].data();
  rc.tc->pages[0].controlCount = 1;
  EXPECT_EQ(0u, RuleGetCustomMediaCondition(rc.context, record, 1496));  // the control has no node yet
  // assign stored a copy of color, so the node has to be set on the record found through the page;
  // setting it on the local would change nothing.
  ControlRecord *control = CtlFindBySymbol(rc.context, nullptr, SymbolOf("ZVX_IDC_PRESET_CHOICE_COLOR"));
  ASSERT_NE(nullptr, control);
  control->node = (UiNode *)NodeOf(rc.context, "ZVX_IDC_PRESET_CHOICE_COLOR");
  Settings duplex;
  duplex.duplex = 1;
  // Duplex is switched on so that the condition found below also evaluates to 1, which shows that
  // it is the right link and not merely a nonzero one.
  Apply(rc.context, duplex);
  struct Row {
    DWORD quota;  // a stored value of dmColor: 1 mono, 2 colour
    bool condition;
  };
  // Quota 1 selects the mono option, which has a disabled condition in this model. Quota 2 selects
  // colour, which yields none, and 7 matches neither, so both give a link of 0.
  const Row rows[] = {{1, true}, {2, false}, {7, false}};
  for (size_t i = 0; i < std::size(rows); i++) {
    // The quota is read from the context's item, not passed in: 1496 is the item that belongs to
    // slot 1, option 13708.
    ItemSetValueById(rc.context, 1496, rows[i].quota);
    ULONGLONG link = RuleGetCustomMediaCondition(rc.context, record, 1496);
    EXPECT_EQ(rows[i].condition, link != 0) << "row " << i;
    if (link) { EXPECT_EQ(1, RuleEvaluateLink(link, rc.context)) << "row " << i; }  // IsDuplex
  }
  EXPECT_EQ(0u, RuleGetCustomMediaCondition(rc.context, nullptr, 1496));
}

}  // namespace

}  // namespace test_rule_tests
