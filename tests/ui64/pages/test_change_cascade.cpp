// The change cascade on real page windows with a model written for it: the alert boxes and what
// their answers keep or restore, the deferred alert of a numeric edit and forged copies of its
// message, the page's own check while Apply runs, preset tracking, the UI commands and the
// follow-up dialog guard.
#include <cstring>

#include "core/devmode/devmode_layout.h"
#include "core/items/notify_records.h"
#include "core/model/model_image.h"
#include "core/system/memory.h"
#include "rules/rule_exec.h"
#include "tests/core/model_test_support.h"
#include "tests/ui64/pages/page_fixture.h"
#include "tests/ui64/pages/page_test_fixture.h"

namespace test_change_cascade {

namespace {

using namespace pagetest;

// Four alert nodes (each alert holds once its own item is 1), a node whose actions open a
// follow-up dialog, and the colour, whose actions select presets. The alert answers leave marks: IDOK sets the colour to
// mono, IDCANCEL sets the scale switch; the nodes' own actions set the stamp switch.
constexpr char kModel[] =
    "*FileVersion: 7.61\n*UIResDLLName: \"zept148res.dll\"\n"
    "*OpenUI *ZVX_IDC_PRESET_CHOICE_COLOR: PickOne\n"
    "*ZVX_IDC_PRESET_CHOICE_COLOR IDS_COLOR: \"C\"\n*ZVX_IDC_PRESET_CHOICE_COLOR IDS_MONO: \"M\"\n"
    "*DefaultZVX_IDC_PRESET_CHOICE_COLOR: IDS_COLOR\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_PRESET_ICONLIST: PickOne\n"
    "*ZVX_IDC_PRESET_ICONLIST IDS_PRESET_KEY1: \"1\"\n*ZVX_IDC_PRESET_ICONLIST IDS_PRESET_KEY4: \"4\"\n"
    "*DefaultZVX_IDC_PRESET_ICONLIST: IDS_PRESET_KEY1\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_BASIC_CHOICE_SCALE: Boolean\n*DefaultZVX_IDC_BASIC_CHOICE_SCALE: False\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_EDIT_CHOICE_STAMP: Boolean\n*DefaultZVX_IDC_EDIT_CHOICE_STAMP: False\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_EDIT_CHOICE_DUPLEX: Boolean\n*DefaultZVX_IDC_EDIT_CHOICE_DUPLEX: False\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_FINISH_CHOICE_SORT: Boolean\n*DefaultZVX_IDC_FINISH_CHOICE_SORT: False\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_OTHERS_CHOICE_REVERSAL: Boolean\n*DefaultZVX_IDC_OTHERS_CHOICE_REVERSAL: False\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_BASIC_CHOICE_CENTERING: Boolean\n*DefaultZVX_IDC_BASIC_CHOICE_CENTERING: False\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_EDIT_CHOICE_NUP: Boolean\n*DefaultZVX_IDC_EDIT_CHOICE_NUP: False\n*CloseUI\n"
    "*Judge 1=SortOn: ZVX_IDC_FINISH_CHOICE_SORT == 1\n"
    "*Judge 2=StapleOn: ZVX_IDC_OTHERS_CHOICE_REVERSAL == 1\n"
    "*Judge 3=PunchOn: ZVX_IDC_BASIC_CHOICE_CENTERING == 1\n"
    "*Judge 4=NupOn: ZVX_IDC_EDIT_CHOICE_NUP == 1\n"
    "*Judge 5=IsMono: ZVX_IDC_PRESET_CHOICE_COLOR == IDS_MONO\n"
    "*Judge 6=IsColour: ZVX_IDC_PRESET_CHOICE_COLOR == IDS_COLOR\n"
    "*Judge 7=ScaleOn: ZVX_IDC_BASIC_CHOICE_SCALE == 1\n"
    "*Action 1=MarkOk: { {ZVX_IDC_PRESET_CHOICE_COLOR IDS_MONO} }\n"
    "*Action 2=MarkCancel: { {ZVX_IDC_BASIC_CHOICE_SCALE 1} }\n"
    "*Action 3=MarkActions: { {ZVX_IDC_EDIT_CHOICE_STAMP 1} }\n"
    "*Action 4=OpenFinish: { {ZVX_IDC_EDIT_CHOICE_STAMP 1} {ZVX_IDD_FINISH 5} }\n"
    "*Action 5=ToPreset4: { {ZVX_IDC_PRESET_ICONLIST IDS_PRESET_KEY4} }\n"
    "*Action 6=ToNoPreset: { {ZVX_IDC_PRESET_ICONLIST 118} }\n"
    "*Action 7=ToPastPresets: { {ZVX_IDC_PRESET_ICONLIST 135} }\n"
    "*Transact 1=OnOk: { {NULL MarkOk} }\n"
    "*Transact 2=OnCancel: { {NULL MarkCancel} }\n"
    "*Transact 3=NodeActions: { {NULL MarkActions} }\n"
    "*Transact 4=FollowUp: { {NULL OpenFinish} }\n"
    "*Transact 5=PickPreset: { {IsMono ToPreset4} {IsColour ToNoPreset} {ScaleOn ToPastPresets} }\n"
    "*AlertAction 1=Answers: { {IDOKBUTTON OnOk ZVX_IDD_BASIC ZVX_IDC_PRESET_CHOICE_COLOR}\n"
    "   {IDCANCELBUTTON OnCancel ZVX_IDD_BASIC ZVX_IDC_PRESET_CHOICE_COLOR} }\n"
    "*Alert 1=AskSort: { {SortOn ZVX_ScaleIllegalMessage MB_ICONEXCLAMATION MB_OKCANCEL AlertAtOnce Answers} }\n"
    "*Alert 2=TellStaple: { {StapleOn ZVX_ScaleIllegalMessage MB_ICONINFORMATION MB_OK AlertAtOnce Answers} }\n"
    "*Alert 3=WarnPunch: { {PunchOn ZVX_ScaleIllegalMessage MB_ICONEXCLAMATION MB_OK AlertAtOnce Answers} }\n"
    "*Alert 4=StopNup: { {NupOn ZVX_ScaleIllegalMessage MB_ICONSTOP MB_OK AlertAtOnce Answers} }\n"
    "*Alert 5=QuietStaple: { {StapleOn ZVX_ScaleIllegalMessage MB_ICONINFORMATION MB_OK AlertAtOnce NULL} }\n"
    "*Exclusive: {\n"
    "  {ZVX_IDC_FINISH_CHOICE_SORT NULL NULL NULL AskSort NodeActions NULL NULL}\n"
    "  {ZVX_IDC_OTHERS_CHOICE_REVERSAL NULL NULL NULL TellStaple NodeActions NULL NULL}\n"
    "  {ZVX_IDC_BASIC_CHOICE_CENTERING NULL NULL NULL WarnPunch NodeActions NULL NULL}\n"
    "  {ZVX_IDC_EDIT_CHOICE_NUP NULL NULL NULL StopNup NodeActions NULL NULL}\n"
    "  {ZVX_IDC_EDIT_CHOICE_DUPLEX NULL NULL NULL NULL FollowUp NULL NULL}\n"
    "  {ZVX_IDC_PRESET_CHOICE_COLOR NULL NULL NULL QuietStaple PickPreset NULL NULL}\n"
    "}\n";

constexpr char kSort[] = "ZVX_IDC_FINISH_CHOICE_SORT";
constexpr char kStaple[] = "ZVX_IDC_OTHERS_CHOICE_REVERSAL";
constexpr char kPunch[] = "ZVX_IDC_BASIC_CHOICE_CENTERING";
constexpr char kNup[] = "ZVX_IDC_EDIT_CHOICE_NUP";
constexpr char kDuplex[] = "ZVX_IDC_EDIT_CHOICE_DUPLEX";
constexpr char kColor[] = "ZVX_IDC_PRESET_CHOICE_COLOR";
constexpr char kScale[] = "ZVX_IDC_BASIC_CHOICE_SCALE";
constexpr char kStamp[] = "ZVX_IDC_EDIT_CHOICE_STAMP";
constexpr WORD kMessage = 255;  // ZVX_ScaleIllegalMessage: its text is string 235
constexpr ULONGLONG kNoPreset = 118;

class CascadeTest : public PageEngineTest {
 protected:
  void SetUp() override {
    PageEngineTest::SetUp();
    CompileState *state = zepttest::CompileModelText(kModel);
    ASSERT_NE(state, nullptr);
    model = ModelImageBuild(state);
    CompileStateFree(state);
    ASSERT_NE(model, nullptr);
    savedModel = context->model;
    context->model = model;
    sheet = MakeSheet();
    page = OpenPage(sheet, kPresetPage);
    ASSERT_NE(page, nullptr);
    for (const char *name : {kSort, kStaple, kPunch, kNup, kDuplex, kColor, kScale, kStamp}) Set(name, 0);
    Set(kColor, Value("IDS_COLOR"));
    ItemClearChangeMarks(context);
    gRecorder.seen.clear();
  }
  void TearDown() override {
    if (context) context->model = savedModel;
    MemFree(model);
    PageEngineTest::TearDown();
  }

  static WORD Value(const char *name) {
    const ValueSymbol *v = ValueSymbolFindByName(name);
    return v ? v->valueId : 0;
  }
  ItemRow *Row(const char *symbol) { return ItemFindBySymbol(context, (WORD)Sym(symbol)); }
  void Set(const char *symbol, ULONGLONG ui) { ItemSetUiValue(context, Row(symbol), ui); }
  ULONGLONG Get(const char *symbol) { return ItemGetUiValue(context, Row(symbol)); }
  const UiNode *Node(const char *symbol) { return ModelGetNodeBySymbol(context, Sym(symbol)); }
  // A control of kind `kind` bound to the item and node of `symbol`.
  ControlRecord Bound(const char *symbol, SHORT kind = 48, WORD id = 3333) {
    ControlRecord c = {};
    c.controlId = id;
    c.kind = kind;
    c.symbol = Sym(symbol);
    c.item = Row(symbol);
    c.node = (UiNode *)Node(symbol);
    return c;
  }
  // Turns the page's name edit into a numeric edit of `symbol`.
  ControlRecord *NumericEdit(const char *symbol) {
    ControlRecord *edit = Control(kPresetPage, kNameEdit);
    ControlRecord bound = Bound(symbol, 63, kNameEdit);
    edit->kind = bound.kind;
    edit->symbol = bound.symbol;
    edit->item = bound.item;
    edit->node = bound.node;
    return edit;
  }
  // Answers every message waiting for `window` through the page procedure.
  void Deliver(HWND window) {
    MSG msg = {};
    while (PeekMessageW(&msg, window, 0, 0, PM_REMOVE)) PageDlgProc(window, msg.message, msg.wParam, msg.lParam);
  }

  CompiledModel *model = nullptr;
  CompiledModel *savedModel = nullptr;
  HWND sheet = nullptr, page = nullptr;
};

TEST_F(CascadeTest, AlertAnswersKeepOrRestoreTheValue) {
  const struct {
    const char *name;
    const char *symbol;
    UINT type;   // the box's buttons and icon
    int answer;  // queued for the box
    INT result;
    bool kept;
    bool okMark, cancelMark;  // the AlertAction of the answer ran
  } rows[] = {
      {"ok-cancel answered OK", kSort, MB_OKCANCEL | MB_ICONEXCLAMATION, IDOK, 0, true, true, false},
      {"ok-cancel answered Cancel", kSort, MB_OKCANCEL | MB_ICONEXCLAMATION, IDCANCEL, 1, false, false, true},
      {"OK with information", kStaple, MB_OK | MB_ICONINFORMATION, IDOK, 0, true, true, false},
      {"OK with a warning", kPunch, MB_OK | MB_ICONEXCLAMATION, IDOK, 1, false, true, false},
      {"OK with a stop", kNup, MB_OK | MB_ICONSTOP, IDOK, 1, false, true, false},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    const auto &k = rows[r];
    SCOPED_TRACE(testing::Message() << "row " << r << " " << k.name);
    Set(k.symbol, 0);
    Set(kColor, Value("IDS_COLOR"));
    Set(kScale, 0);
    Set(kStamp, 0);
    gRecorder.seen.clear();
    ControlRecord control = Bound(k.symbol);
    ASSERT_NE(control.node, nullptr);
    ASSERT_TRUE(ZeptUiQueueAnswers(&k.answer, 1));
    const DWORD boxes = ZeptUiLogCount();
    EXPECT_EQ(CtlApplyValue(context, Page(kPresetPage), &control, 1), k.result);
    const auto shown = BoxesSince(boxes);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].type, k.type);
    EXPECT_EQ(shown[0].text, u"Scale out of range");
    EXPECT_EQ(shown[0].caption, std::u16string(PrnGetPrinterName(context)));
    EXPECT_EQ(Get(k.symbol), k.kept ? 1u : 0u);
    EXPECT_EQ(Get(kColor) == Value("IDS_MONO"), k.okMark);
    EXPECT_EQ(Get(kScale), k.cancelMark ? 1u : 0u);
    EXPECT_EQ(Get(kStamp), 0u) << "the node's actions never run once an alert holds";
    const bool refused = k.result == 1;
    // Notification 42 tells the feature sets that a change was applied, whatever the answer.
    EXPECT_TRUE(gRecorder.Has('n', 42));
    const Seen *offered = gRecorder.Find('m', PAGE_MSG_ALERT_REFUSED);
    EXPECT_EQ(offered != nullptr, refused);
    if (offered) {
      EXPECT_EQ(offered->wParam, kMessage);
      EXPECT_EQ(offered->control, &control);
    }
  }
}

TEST_F(CascadeTest, WithoutAnAlertTheNodesActionsAndCommandRun) {
  ControlRecord control = Bound(kSort);
  control.eventCode = 250;
  // Sort off: the alert does not hold; the actions and the control's command run.
  EXPECT_EQ(CtlApplyValue(context, Page(kPresetPage), &control, 0), 0);
  EXPECT_EQ(Get(kStamp), 1u);
  EXPECT_TRUE(gRecorder.Has('n', FEATURE_NOTIFY_NODE_ACTIONS));
  EXPECT_TRUE(gRecorder.Has('c', 250));
  EXPECT_TRUE(gRecorder.Has('n', 42)) << "the change applied";

  // Nothing to check: no page, or a control without a node stores and stops.
  Set(kStamp, 0);
  gRecorder.seen.clear();
  EXPECT_EQ(CtlApplyValue(context, nullptr, &control, 1), 0);
  ControlRecord bare = Bound(kSort);
  bare.node = nullptr;
  EXPECT_EQ(CtlApplyValue(context, Page(kPresetPage), &bare, 1), 0);
  EXPECT_EQ(Get(kSort), 1u);
  EXPECT_EQ(Get(kStamp), 0u);
  EXPECT_TRUE(gRecorder.seen.empty());

  // Store flag 0: the caller stored the value; a refusal does not restore anything.
  const int cancel = IDCANCEL;
  ASSERT_TRUE(ZeptUiQueueAnswers(&cancel, 1));
  EXPECT_EQ(CtlApplyChange(context, Page(kPresetPage), &control, 0, 0), 1);
  EXPECT_EQ(Get(kSort), 1u);
}

TEST_F(CascadeTest, NumericEditAlertIsDeferredToThePage) {
  ControlRecord *edit = NumericEdit(kSort);
  HWND layout = OpenPage(sheet, kLayoutPage);
  ASSERT_NE(layout, nullptr);
  Deliver(page);
  const DWORD boxes = ZeptUiLogCount();
  EXPECT_EQ(CtlApplyValue(context, Page(kPresetPage), edit, 1), 0) << "the answer counts as IDOK";
  EXPECT_TRUE(BoxesSince(boxes).empty()) << "no box from the cascade itself";
  EXPECT_EQ(Get(kSort), 1u);
  EXPECT_EQ(Get(kColor), Value("IDS_MONO")) << "the AlertAction of IDOK ran";
  MSG posted = {};
  ASSERT_TRUE(PeekMessageW(&posted, page, PAGE_MSG_DEFERRED_ALERT, PAGE_MSG_DEFERRED_ALERT, PM_NOREMOVE));
  EXPECT_EQ(posted.wParam, kNameEdit);

  // Forged copies show nothing: a random entry, the entry on another page, another control.
  std::vector<BYTE> junk(64, 0xA5);
  const struct {
    HWND window;
    WPARAM wParam;
    LPARAM lParam;
  } forged[] = {
      {page, kNameEdit, (LPARAM)junk.data()},
      {page, kNameEdit, (LPARAM)0x1234},
      {layout, 2100, posted.lParam},
      {page, kList, posted.lParam},
  };
  for (size_t f = 0; f < std::size(forged); f++)
    EXPECT_EQ(PageDlgProc(forged[f].window, PAGE_MSG_DEFERRED_ALERT, forged[f].wParam, forged[f].lParam), 0);
  EXPECT_TRUE(BoxesSince(boxes).empty());

  // The posted message shows the alert once and gives the focus back to the edit.
  Deliver(page);
  auto shown = BoxesSince(boxes);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].type, (UINT)(MB_OKCANCEL | MB_ICONEXCLAMATION));
  EXPECT_EQ(GetFocus(), GetDlgItem(page, kNameEdit));
  EXPECT_EQ(PageDlgProc(page, PAGE_MSG_DEFERRED_ALERT, kNameEdit, posted.lParam), 0);
  EXPECT_EQ(BoxesSince(boxes).size(), 1u) << "a repeat of the message shows nothing";
}

TEST_F(CascadeTest, ApplyCheckLeavesTheItemTableAsItWas) {
  // The page's own check through a proxy control, as Apply runs it: the colour node's alert
  // holds (information, accepted) and names no AlertAction.
  Set(kStaple, 1);
  ItemClearChangeMarks(context);
  ItemRowTable *table = context->itemTable;
  table->rows[3].state |= 2;  // odd marks and state words must come back as they were
  table->rows[7].state |= 1;
  const std::vector<ItemRow> rowsBefore(table->rows, table->rows + table->count);
  const DWORD size = DEVMODE_BUFFER_SIZE;
  const std::vector<BYTE> devmodeBefore(context->devmode, context->devmode + size);
  ControlRecord proxy = {};
  proxy.node = (UiNode *)Node(kColor);
  context->workArea->pages.applyInProgress = 1;
  const DWORD boxes = ZeptUiLogCount();
  // A page without a window: no repaint behind the box refreshes (and clears the marks).
  ASSERT_EQ(Page(kDevicePage)->window, nullptr);
  EXPECT_EQ(CtlApplyChange(context, Page(kDevicePage), &proxy, 0, 0), 0);
  context->workArea->pages.applyInProgress = 0;
  ASSERT_EQ(BoxesSince(boxes).size(), 1u);
  ASSERT_EQ(table->count, rowsBefore.size());
  for (size_t i = 0; i < rowsBefore.size(); i++)
    EXPECT_EQ(std::memcmp(&table->rows[i], &rowsBefore[i], sizeof(ItemRow)), 0)
        << "row " << i << " item " << table->rows[i].id << " state " << table->rows[i].state << " was "
        << rowsBefore[i].state;
  EXPECT_EQ(std::memcmp(context->devmode, devmodeBefore.data(), size), 0);
}

TEST_F(CascadeTest, PresetSelectionLoadsAndSelects) {
  // The colour's actions select preset 3 (mono), no preset (colour) or a value past the sixteen
  // presets (mono with the scale switch on).
  WritePresets({u"Standard", u"Draft", u"Photo", u"Poster"});
  HWND list = GetDlgItem(page, kList);
  for (const char16_t *name : {u"Standard", u"Draft", u"Photo", u"Poster"}) SendMessageW(list, LB_ADDSTRING, 0, (LPARAM)name);
  ControlRecord colour = Bound(kColor);
  const struct {
    const char *value;
    ULONGLONG scale;
    ULONGLONG stored;  // item 37 afterwards
    LRESULT selected;
    const char16_t *name;
  } rows[] = {
      {"IDS_MONO", 0, 122, 3, u"Poster"},
      {"IDS_COLOR", 0, kNoPreset, LB_ERR, u""},
      {"IDS_MONO", 0, 122, 3, u"Poster"},
      {"IDS_MONO", 1, kNoPreset, LB_ERR, u""},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    SCOPED_TRACE(testing::Message() << "row " << r);
    Set(kScale, rows[r].scale);
    EXPECT_EQ(CtlApplyValue(context, Page(kPresetPage), &colour, Value(rows[r].value)), 0);
    EXPECT_EQ(ItemGetUiValueById(context, kItemPresetNo, nullptr) & 0xffff, rows[r].stored);
    EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), rows[r].selected);
    WCHAR name[PRESET_TEXT_CHARS] = {};
    ItemGetText(context, ItemFindById(context, kItemPresetName), name);
    EXPECT_EQ(std::u16string(name), rows[r].name);
    EXPECT_EQ(ItemAnyChanged(context), 0) << "the page was refreshed in full";
  }
  // A change that leaves the preset as it was loads nothing.
  Set(kScale, 0);
  ItemSetUiValueById(context, kItemPresetNo, 122);
  SetText(kItemPresetName, u"Kept");
  EXPECT_EQ(CtlApplyValue(context, Page(kPresetPage), &colour, Value("IDS_MONO")), 0);
  WCHAR name[PRESET_TEXT_CHARS] = {};
  ItemGetText(context, ItemFindById(context, kItemPresetName), name);
  EXPECT_EQ(std::u16string(name), u"Kept");
}

TEST_F(CascadeTest, UiCommandBranches) {
  const struct {
    DWORD code;
    bool offered;  // reaches the feature handlers' commands (as the 16-bit code)
    bool clearFlag;
  } rows[] = {
      {1, false, false}, {3, false, false}, {4, false, false}, {2, false, true},
      {0, true, false},  {100, true, false}, {327, true, false}, {0x10000 + 250, true, false},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    SCOPED_TRACE(testing::Message() << "row " << r);
    ChangeFlagsAdd(context, 0);
    gRecorder.seen.clear();
    UiRunCommand(context, rows[r].code);
    EXPECT_EQ(gRecorder.Has('c', (WORD)rows[r].code), rows[r].offered);
    EXPECT_EQ((ChangeFlagsGet(context) & CHANGE_FLAG_CLEAR_DIALOG) != 0, rows[r].clearFlag);
  }
  UiRunCommand(nullptr, 0);  // nothing without a context
}

TEST_F(CascadeTest, FollowUpGuard) {
  PageEngineState &engine = context->workArea->pages;
  const UiNode *duplex = Node(kDuplex);
  const UiNode *sort = Node(kSort);
  ASSERT_NE(duplex, nullptr);
  // The follow-up dialog opens (and, cancelled, refreshes the page); the guard ends with it.
  ItemSetValueById(context, 12, 2);
  EXPECT_EQ(PageRunNodeActions(context, Page(kPresetPage), duplex, 0), 1);
  EXPECT_EQ(Get(kStamp), 1u);
  EXPECT_EQ(engine.followUpGuard, 0u);
  EXPECT_EQ(engine.followUpNode, nullptr);
  EXPECT_EQ(ItemAnyChanged(context), 0) << "the cancelled dialog refreshed the page in full";
  // Without a page the actions run but nothing opens.
  EXPECT_EQ(PageRunNodeActions(context, nullptr, duplex, 0), 0);

  // While the node's own dialog is open its actions do nothing.
  engine.followUpGuard = 1;
  engine.followUpNode = duplex;
  Set(kStamp, 0);
  gRecorder.seen.clear();
  EXPECT_EQ(PageRunNodeActions(context, Page(kPresetPage), duplex, 250), 0);
  EXPECT_EQ(Get(kStamp), 0u);
  EXPECT_TRUE(gRecorder.seen.empty());

  // Another node's open dialog: this node runs, and the outer guard comes back afterwards.
  engine.followUpNode = sort;
  EXPECT_EQ(PageRunNodeActions(context, Page(kPresetPage), duplex, 0), 1);
  EXPECT_EQ(engine.followUpGuard, 1u);
  EXPECT_EQ(engine.followUpNode, sort);
  engine.followUpGuard = 0;
  engine.followUpNode = nullptr;
}

TEST_F(CascadeTest, PageRunNodeAlert) {
  const UiNode *sort = Node(kSort);
  EXPECT_EQ(PageRunNodeAlert(context, Page(kPresetPage), sort), 0) << "no alert holds";
  EXPECT_EQ(PageRunNodeAlert(context, Page(kPresetPage), nullptr), 0);
  Set(kSort, 1);
  const int cancel = IDCANCEL;
  ASSERT_TRUE(ZeptUiQueueAnswers(&cancel, 1));
  const DWORD boxes = ZeptUiLogCount();
  EXPECT_EQ(PageRunNodeAlert(context, Page(kPresetPage), sort), IDCANCEL);
  EXPECT_EQ(BoxesSince(boxes).size(), 1u);
  EXPECT_EQ(Get(kScale), 1u) << "the AlertAction of the answer ran";
  EXPECT_EQ(Get(kSort), 1u) << "the alert alone changes no value back";
}

TEST_F(CascadeTest, ChangeMarks) {
  ItemClearChangeMarks(context);
  EXPECT_EQ(ItemAnyChanged(context), 0);
  ItemSetValueById(context, 12, 3);
  EXPECT_EQ(ItemAnyChanged(context), 1);
  ItemClearChangeMarks(context);
  EXPECT_EQ(ItemAnyChanged(context), 0);
  EXPECT_EQ(ItemAnyChanged(nullptr), 0);
}

}  // namespace

}  // namespace test_change_cascade
