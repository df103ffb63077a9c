// Transact, Action, Alert and AlertAction execution on a model written for it, the built-in
// functions of item 1018 in the library with pages and in those without, and the sample model's
// rules.
#include <gtest/gtest.h>

#include <vector>

#include "core/items/feature_dispatch.h"
#include "core/model/model_cache.h"
#include "rules/rule_exec.h"
#include "tests/rules/rule_test_support.h"

namespace test_rule_exec {

namespace {

using namespace ruletest;

// Message-box answers IDOK, IDCANCEL and IDYES come from the platform's winuser.h.

constexpr char kExecModel[] =
    "*OpenUI *ZVX_IDC_PRESET_CHOICE_COLOR: PickOne\n"
    "*ZVX_IDC_PRESET_CHOICE_COLOR IDS_COLOR: \"C\"\n*ZVX_IDC_PRESET_CHOICE_COLOR IDS_MONO: \"M\"\n"
    "*DefaultZVX_IDC_PRESET_CHOICE_COLOR: IDS_MONO\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_BASIC_CHOICE_SCALE: Boolean\n*DefaultZVX_IDC_BASIC_CHOICE_SCALE: False\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_EDIT_CHOICE_STAMP: Boolean\n*DefaultZVX_IDC_EDIT_CHOICE_STAMP: False\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_EDIT_CHOICE_DUPLEX: Boolean\n*DefaultZVX_IDC_EDIT_CHOICE_DUPLEX: False\n*CloseUI\n"
    "*Judge 1=IsMono: ZVX_IDC_PRESET_CHOICE_COLOR == IDS_MONO\n"
    "*Judge 2=NoStaple: ZVX_IDC_BASIC_CHOICE_SCALE == 0\n"
    "*Judge 3=IsDuplex: ZVX_IDC_EDIT_CHOICE_DUPLEX == 1\n"
    "*Judge 4=IsPunch: ZVX_IDC_EDIT_CHOICE_STAMP == 1\n"
    "*Action 1=StapleOn: { {ZVX_IDC_BASIC_CHOICE_SCALE 1} }\n"
    "*Action 2=PunchOn: { {ZVX_IDC_EDIT_CHOICE_STAMP 1} }\n"
    "*Action 3=PageInMiddle: { {ZVX_IDC_EDIT_CHOICE_STAMP 1} {ZVX_IDD_FINISH 5} {ZVX_IDC_EDIT_CHOICE_DUPLEX 1} }\n"
    "*Action 4=ColorDefault: { {ZVX_IDC_PRESET_CHOICE_COLOR Default} }\n"
    "*Action 5=ClearDialog: { {ZVX_BuiltInFunc BUILT_IN_FUNC_CLEAR_DIALOG} }\n"
    "*Action 6=DuplexOn: { {ZVX_IDC_EDIT_CHOICE_DUPLEX 1} }\n"
    "*Transact 1=Shared: { {NoStaple StapleOn} {NoStaple PunchOn} {IsDuplex PunchOn} }\n"
    "*Transact 2=Always: { {NULL PunchOn} {IsMono ColorDefault} }\n"
    "*Transact 3=Middle: { {NULL PageInMiddle} {NULL StapleOn} }\n"
    "*Transact 4=BuiltIn: { {NULL ClearDialog} {NULL DuplexOn} }\n"
    "*Transact 5=Reevaluated: { {IsPunch StapleOn} {IsPunch DuplexOn} }\n"
    "*AlertAction 1=Answers: { {IDOKBUTTON Always ZVX_IDD_BASIC ZVX_IDC_PRESET_CHOICE_COLOR}\n"
    "   {IDCANCELBUTTON Middle ZVX_IDD_FINISH ZVX_IDC_FINISH_CHOICE_STAPLE} }\n"
    "*Alert 1=Warnings: { {NULL ZVX_DuplexOnMessage MB_ICONWARNING MB_OK AlertAtOnce NULL}\n"
    "   {IsDuplex ZVX_DuplexSetMessage MB_ICONINFORMATION MB_OK AlertAtOnce NULL}\n"
    "   {IsMono ZVX_SecurityPasswordNullMessage MB_ICONEXCLAMATION MB_OKCANCEL AlertOkApply Answers} }\n"
    "*Exclusive: {\n"
    "  {ZVX_IDC_BASIC_CHOICE_SCALE NULL NULL NULL Warnings Shared NULL NULL}\n"
    "  {ZVX_IDC_EDIT_CHOICE_STAMP NULL NULL NULL NULL Middle NULL NULL}\n"
    "  {ZVX_IDC_EDIT_CHOICE_DUPLEX NULL NULL NULL NULL BuiltIn NULL NULL}\n"
    "  {ZVX_IDC_PRESET_CHOICE_COLOR NULL NULL NULL NULL Reevaluated NULL NULL}\n"
    "}\n";

constexpr char kColor[] = "ZVX_IDC_PRESET_CHOICE_COLOR";
constexpr char kStaple[] = "ZVX_IDC_BASIC_CHOICE_SCALE";  // Booleans with items
constexpr char kPunch[] = "ZVX_IDC_EDIT_CHOICE_STAMP";
constexpr char kDuplex[] = "ZVX_IDC_EDIT_CHOICE_DUPLEX";

struct Items {
  DWORD staple, punch, duplex;
  const char *color;
};

void SetItems(DriverContext *c, const Items &items) {
  SetUi(c, kStaple, items.staple);
  SetUi(c, kPunch, items.punch);
  SetUi(c, kDuplex, items.duplex);
  SetUi(c, kColor, ValueOf(items.color));
}

Items GetItems(DriverContext *c) {
  Items items = {(DWORD)GetUi(c, kStaple), (DWORD)GetUi(c, kPunch), (DWORD)GetUi(c, kDuplex), nullptr};
  items.color = GetUi(c, kColor) == ValueOf("IDS_MONO") ? "IDS_MONO" : "IDS_COLOR";
  return items;
}

// The services of the library with pages, with the focus recorded.
std::vector<std::pair<WORD, WORD>> gFocus;
void RecordFocus(DriverContext *, PageRecord *page, WORD control) { gFocus.push_back({page->pageId, control}); }
const RuleUiServices kPagesLibrary = {RuleRunBuiltInFunc, RecordFocus};

class RuleExec : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = RuleGetUiServices();
    RuleSetUiServices(&kPagesLibrary);
    gFocus.clear();
  }
  void TearDown() override { RuleSetUiServices(saved); }
  const RuleUiServices *saved = nullptr;
};

TEST_F(RuleExec, TransactRuns) {
  struct Row {
    const char *symbol;
    Items before;
    WORD wantPage;
    Items after;
  };
  const Row rows[] = {
      // The first entry holds and makes the shared condition false: the second does not run;
      // the third has its own condition.
      {kStaple, {0, 0, 0, "IDS_COLOR"}, 0, {1, 0, 0, "IDS_COLOR"}},  // 0
      {kStaple, {0, 0, 1, "IDS_COLOR"}, 0, {1, 1, 1, "IDS_COLOR"}},
      {kStaple, {1, 0, 0, "IDS_COLOR"}, 0, {1, 0, 0, "IDS_COLOR"}},  // neither holds
      // A page target in the middle: the actions before it run, nothing after it.
      {kPunch, {0, 0, 0, "IDS_COLOR"}, 1004, {0, 1, 0, "IDS_COLOR"}},
      // Conditions that held before are evaluated afresh.
      {kColor, {0, 1, 0, "IDS_COLOR"}, 0, {1, 1, 1, "IDS_COLOR"}},
      // 5
      {kColor, {0, 0, 0, "IDS_COLOR"}, 0, {0, 0, 0, "IDS_COLOR"}},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    RuleContext rc(kExecModel);
    ASSERT_NE(nullptr, rc.model);
    const Row &r = rows[i];
    SetItems(rc.context, r.before);
    EXPECT_EQ(r.wantPage, RuleRunActions(NodeOf(rc.context, r.symbol), rc.context)) << "row " << i;
    Items after = GetItems(rc.context);
    EXPECT_EQ(r.after.staple, after.staple) << "row " << i;
    EXPECT_EQ(r.after.punch, after.punch) << "row " << i;
    EXPECT_EQ(r.after.duplex, after.duplex) << "row " << i;
    EXPECT_STREQ(r.after.color, after.color) << "row " << i;
    EXPECT_EQ(0, rc.Depth()) << "row " << i;
  }
}

TEST_F(RuleExec, NodesWithoutRecordsAndBySymbol) {
  RuleContext rc(kExecModel);
  EXPECT_EQ(0, RuleRunActions(nullptr, rc.context));
  EXPECT_EQ(0, RuleRunTransact(nullptr, rc.context));
  EXPECT_EQ(0, RuleRunActionsForSymbol(SymbolOf("ZVX_IDC_PRESET_EDIT_COPIES"), rc.context));
  SetItems(rc.context, {0, 0, 0, "IDS_COLOR"});
  EXPECT_EQ(1004, RuleRunActionsForSymbol(SymbolOf(kPunch), rc.context));
  EXPECT_EQ(1u, GetUi(rc.context, kPunch));
}

TEST_F(RuleExec, BuiltInFunctions) {
  // In the library with pages an action on item 1018 runs the function and leaves the item.
  RuleContext rc(kExecModel);
  ChangeFlagsAdd(rc.context, 0);
  ItemSetValueById(rc.context, 1018, 0);
  EXPECT_EQ(0, RuleRunActions(NodeOf(rc.context, kDuplex), rc.context));
  EXPECT_EQ(CHANGE_FLAG_CLEAR_DIALOG, ChangeFlagsGet(rc.context) & CHANGE_FLAG_CLEAR_DIALOG);
  EXPECT_EQ(0u, ItemGetValueById(rc.context, 1018, nullptr));
  EXPECT_EQ(1u, GetUi(rc.context, kDuplex));  // the actions after it still run

  // Without the services an action on item 1018 is an ordinary item action.
  RuleSetUiServices(nullptr);
  RuleContext plain(kExecModel);
  ChangeFlagsAdd(plain.context, 0);
  RuleRunActions(NodeOf(plain.context, kDuplex), plain.context);
  EXPECT_EQ(0u, ChangeFlagsGet(plain.context) & CHANGE_FLAG_CLEAR_DIALOG);
  EXPECT_EQ(2u, ItemGetValueById(plain.context, 1018, nullptr));
}

std::vector<WORD> gCommands;
INT RecordCommand(DriverContext *, WORD code, void *) {
  gCommands.push_back(code);
  return 1;
}
const FeatureHandlerSet kCommandSet[] = {{0, nullptr, RecordCommand, nullptr, nullptr}};

TEST_F(RuleExec, BuiltInFunctionDispatch) {
  RuleContext rc;
  ASSERT_EQ((DWORD)ERROR_SUCCESS, FeatureHandlersCreateFrom(rc.context, kCommandSet, 1));
  struct Row {
    WORD code;
    bool reachesSets;
    DWORD flag;  // change flag added
  };
  const Row rows[] = {
      {BUILT_IN_FUNC_RATE, false, 0},  // 0
      {BUILT_IN_FUNC_CLEAR_DIALOG, false, CHANGE_FLAG_CLEAR_DIALOG},
      {BUILT_IN_FUNC_PAPER_FREESIZEX, false, 0},
      {BUILT_IN_FUNC_PRINT_FREESIZEX, false, 0},
      {100, true, 0},  // BUILT_IN_FUNC_RESET
      // 5
      {312, true, 0},  // BUILT_IN_FUNC_INIT_LOCKINFO
      {10000, true, 0},  // BF_zdmMachineID
      {0, true, 0},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    gCommands.clear();
    ChangeFlagsAdd(rc.context, 0);
    RuleRunBuiltInFunc(rc.context, rows[i].code);
    EXPECT_EQ(rows[i].reachesSets ? std::vector<WORD>{rows[i].code} : std::vector<WORD>{}, gCommands) << "row " << i;
    EXPECT_EQ(rows[i].flag, ChangeFlagsGet(rc.context) & 0xffff0000) << "row " << i;
  }
  RuleRunBuiltInFunc(nullptr, BUILT_IN_FUNC_CLEAR_DIALOG);
  FeatureHandlersFree(rc.context);
}

TEST_F(RuleExec, FirstTrueAlert) {
  RuleContext rc(kExecModel);
  const UiNode *staple = NodeOf(rc.context, kStaple);
  const MessageSymbol *duplexSet = MessageSymbolFindByName(rc.context, "ZVX_DuplexSetMessage");
  const MessageSymbol *password = MessageSymbolFindByName(rc.context, "ZVX_SecurityPasswordNullMessage");
  ASSERT_NE(nullptr, duplexSet);
  ASSERT_NE(nullptr, password);
  struct Row {
    DWORD duplex;
    const char *color;
    WORD want;  // 0: none
  };
  const Row rows[] = {
      {0, "IDS_COLOR", 0},  // the entry without a condition never holds
      {1, "IDS_COLOR", duplexSet->number},
      {1, "IDS_MONO", duplexSet->number},  // the first that holds
      {0, "IDS_MONO", password->number},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    SetItems(rc.context, {0, 0, rows[i].duplex, rows[i].color});
    EXPECT_EQ(rows[i].want, RuleFirstAlertMessage(staple, rc.context)) << "row " << i;
    const AlertRuleEntry *entry = RuleAlertFindFirst(RuleGetAlerts(staple, rc.context), rc.context);
    EXPECT_EQ(rows[i].want, entry ? entry->message : 0) << "row " << i;
  }
  EXPECT_EQ(0, RuleFirstAlertMessage(NodeOf(rc.context, kPunch), rc.context));  // record without alerts
  EXPECT_EQ(0, RuleFirstAlertMessage(nullptr, rc.context));
}

TEST_F(RuleExec, AlertActionTargets) {
  struct Row {
    LONG answer;
    WORD wantPage;
    Items after;
    std::vector<std::pair<WORD, WORD>> focus;  // control ids filled in below
  };
  RuleContext probe(kExecModel);
  SetItems(probe.context, {0, 0, 0, "IDS_MONO"});
  const AlertRuleEntry *alert = RuleAlertFindFirst(RuleGetAlerts(NodeOf(probe.context, kStaple), probe.context),
                                                   probe.context);
  ASSERT_NE(nullptr, alert);
  const AlertActionRuleEntry *ok = ModelAlertActionAt(probe.model, alert->alertAction);
  ASSERT_NE(nullptr, ok);
  const AlertActionRuleEntry *cancel = ModelAlertActionAt(probe.model, ok->next);
  ASSERT_NE(nullptr, cancel);
  EXPECT_EQ(1002, ok->pageId);
  const Row rows[] = {
      {IDOK, 0, {0, 1, 0, "IDS_MONO"}, {{1002, ok->controlId}}},  // 0: the model default is mono
      {IDCANCEL, 1004, {0, 1, 0, "IDS_MONO"}, {{1004, cancel->controlId}}},
      {IDYES, 0, {0, 0, 0, "IDS_MONO"}, {}},  // no such answer: nothing runs
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    RuleContext rc(kExecModel);
    SetItems(rc.context, {0, 0, 0, "IDS_MONO"});
    const AlertRuleEntry *entry = RuleAlertFindFirst(RuleGetAlerts(NodeOf(rc.context, kStaple), rc.context), rc.context);
    ASSERT_NE(nullptr, entry) << "row " << i;
    gFocus.clear();
    EXPECT_EQ(rows[i].wantPage, RuleRunAlertActionFor(nullptr, entry, rows[i].answer, rc.context)) << "row " << i;
    Items after = GetItems(rc.context);
    EXPECT_EQ(rows[i].after.punch, after.punch) << "row " << i;
    EXPECT_STREQ(rows[i].after.color, after.color) << "row " << i;
    EXPECT_EQ(rows[i].focus, gFocus) << "row " << i;
  }
  // A context without pages moves no focus; the Transact still runs.
  RuleContext bare(kExecModel, false);
  SetItems(bare.context, {0, 0, 0, "IDS_MONO"});
  const AlertRuleEntry *entry = RuleAlertFindFirst(RuleGetAlerts(NodeOf(bare.context, kStaple), bare.context), bare.context);
  gFocus.clear();
  EXPECT_EQ(1004, RuleRunAlertAction(entry, IDCANCEL, bare.context));
  EXPECT_TRUE(gFocus.empty());
  EXPECT_EQ(0, RuleRunAlertAction(nullptr, IDOK, bare.context));
}

TEST_F(RuleExec, SampleModelRules) {
  RuleContext rc;
  // A5 paper: NoDuplex holds, so the duplex switch's actions turn it off.
  Settings s;
  s.paper = "IDS_PAPERSIZE_A5";
  s.duplex = 1;
  Apply(rc.context, s);
  EXPECT_EQ(0, RuleRunActions(NodeOf(rc.context, "ZVX_IDC_EDIT_CHOICE_DUPLEX"), rc.context));
  EXPECT_EQ(0u, GetUi(rc.context, "ZVX_IDC_EDIT_CHOICE_DUPLEX"));
  // Secure printing: the password's alert, and Cancel puts the print type back to normal.
  s = Settings();
  s.printType = "IDS_PRINTTYPE_SECURITY";
  Apply(rc.context, s);
  const UiNode *password = NodeOf(rc.context, "ZVX_IDC_PRINTTYPE_EDIT_PASSWORD");
  EXPECT_EQ(MessageSymbolFindByName(rc.context, "ZVX_SecurityPasswordNullMessage")->number,
            RuleFirstAlertMessage(password, rc.context));
  const AlertRuleEntry *alert = RuleAlertFindFirst(RuleGetAlerts(password, rc.context), rc.context);
  EXPECT_EQ(0, RuleRunAlertAction(alert, IDOK, rc.context));
  EXPECT_EQ(ValueOf("IDS_PRINTTYPE_SECURITY"), GetUi(rc.context, "ZVX_IDC_PRESET_CHOICE_PRINTTYPE"));
  EXPECT_EQ(0, RuleRunAlertAction(alert, IDCANCEL, rc.context));
  EXPECT_EQ(ValueOf("IDS_PRINTTYPE_NORMAL"), GetUi(rc.context, "ZVX_IDC_PRESET_CHOICE_PRINTTYPE"));
  // Every item's actions: a custom size with duplex on turns duplex off.
  s = Settings();
  s.paper = "IDS_FREESIZE_INPUT";
  s.duplex = 1;
  Apply(rc.context, s);
  RuleRunAllActions(rc.context);
  EXPECT_EQ(0u, GetUi(rc.context, "ZVX_IDC_EDIT_CHOICE_DUPLEX"));
  EXPECT_EQ(0, rc.Depth());
}

// Two nodes of the free-size width (item 340): the item's own node is disabled while the search
// for the effective node runs and has no actions, the second one has. And an item without a
// slot (1546) with actions.
constexpr char kFreeSizeModel[] =
    "*OpenUI *ZVX_IDC_OPTION_CHOICE_OPTION: Boolean\n*DefaultZVX_IDC_OPTION_CHOICE_OPTION: False\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_BASIC_CHOICE_SCALE: Boolean\n*DefaultZVX_IDC_BASIC_CHOICE_SCALE: False\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_FREE_EDIT_WIDTH1: Numeric\n*NumericValue: 0 \"5 9921 4252 14031 10 0 0 0\"\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_FREE_EDIT_WIDTH2: Numeric\n*NumericValue: 0 \"5 9921 4252 14031 10 0 0 0\"\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_EDIT_CHOICE_STAMP: Boolean\n*DefaultZVX_IDC_EDIT_CHOICE_STAMP: False\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_EDIT_CHOICE_DUPLEX: Boolean\n*DefaultZVX_IDC_EDIT_CHOICE_DUPLEX: False\n*CloseUI\n"
    "*Judge 1=NoPunch: ZVX_IDC_EDIT_CHOICE_STAMP == 0\n"
    "*Action 1=DuplexOn: { {ZVX_IDC_EDIT_CHOICE_DUPLEX 1} }\n"
    "*Action 2=ScaleOn: { {ZVX_IDC_BASIC_CHOICE_SCALE 1} }\n"
    "*Transact 1=Width2: { {NULL DuplexOn} }\n"
    "*Transact 2=Option: { {NULL ScaleOn} }\n"
    "*Exclusive: {\n"
    "  {ZVX_IDC_OPTION_CHOICE_OPTION NULL NULL NULL NULL Option NULL NULL}\n"
    "  {ZVX_IDC_FREE_EDIT_WIDTH1 NoPunch NULL NULL NULL NULL NULL NULL}\n"
    "  {ZVX_IDC_FREE_EDIT_WIDTH2 NULL NULL NULL NULL Width2 NULL NULL}\n"
    "}\n";

// Every item's actions on a listed model, which passes over the items whose node has no actions,
// leave the same settings as on the same model unlisted, which looks up every item; among them
// the free-size width, whose effective node depends on the settings.
TEST_F(RuleExec, AllActionsListedModelAsUnlisted) {
  struct Row {
    const char *model;  // null: the sample model
    Settings settings;
  };
  auto settings = [](const char *paper, DWORD duplex, const char *color, const char *printType, DWORD nup) {
    Settings s;
    s.paper = paper;
    s.duplex = duplex;
    s.color = color;
    s.printType = printType;
    s.nup = nup;
    return s;
  };
  const Row rows[] = {
      {nullptr, settings("IDS_PAPERSIZE_A4", 0, "IDS_COLOR", "IDS_PRINTTYPE_NORMAL", 0)},  // 0
      {nullptr, settings("IDS_PAPERSIZE_A5", 1, "IDS_MONO", "IDS_PRINTTYPE_NORMAL", 2)},
      {nullptr, settings("IDS_FREESIZE_INPUT", 1, "IDS_COLOR", "IDS_PRINTTYPE_NORMAL", 0)},
      {nullptr, settings("IDS_FREESIZE_INPUT", 0, "IDS_MONO", "IDS_PRINTTYPE_SECURITY", 4)},
      {nullptr, settings("IDS_PAPERSIZE_A4", 1, "IDS_COLOR", "IDS_PRINTTYPE_SECURITY", 0)},
      {kFreeSizeModel, Settings()},  // 5
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const std::string text = rows[i].model ? rows[i].model : SampleModelText();
    ModelCacheFreeAll();
    RuleContext listed(text);
    ASSERT_NE(nullptr, listed.model) << "row " << i;
    ModelCacheAdd(listed.model, W("C:\\zept\\RULES148.ZMD"));
    ASSERT_NE(nullptr, ModelCacheSymbolIndex(listed.model)) << "row " << i;
    listed.model = nullptr;  // the list owns it now
    RuleContext unlisted(text);
    ASSERT_EQ(nullptr, ModelCacheSymbolIndex(unlisted.model)) << "row " << i;
    for (RuleContext *rc : {&listed, &unlisted}) {
      Apply(rc->context, rows[i].settings);
      RuleRunAllActions(rc->context);
    }
    EXPECT_EQ(0, memcmp(listed.context->devmode, unlisted.context->devmode, DEVMODE_BUFFER_SIZE)) << "row " << i;
    EXPECT_EQ(GetUi(unlisted.context, kDuplex), GetUi(listed.context, kDuplex)) << "row " << i;
    EXPECT_EQ(0, listed.Depth()) << "row " << i;
    // The free-size model's second width node is the effective one, and item 1546 has actions:
    // both ran.
    if (rows[i].model) {
      EXPECT_EQ(1u, GetUi(unlisted.context, kDuplex)) << "row " << i;
      EXPECT_EQ(1u, GetUi(unlisted.context, kStaple)) << "row " << i;
      EXPECT_EQ(1u, GetUi(listed.context, kStaple)) << "row " << i;
    }
  }
  ModelCacheFreeAll();
}

}  // namespace

}  // namespace test_rule_exec
