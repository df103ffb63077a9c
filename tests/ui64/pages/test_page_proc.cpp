// The page procedure on real dialog windows: the first display (binding, hidden children, the
// posted fit), fitting a page into its client area, hit-testing its controls, the routing of
// commands, the sheet notifications and the deferred conflict message.
#include <functional>

#include "tests/ui64/pages/page_test_fixture.h"

namespace test_page_proc {

namespace {

using namespace pagetest;

// This file's own name for the fixture, so that its tests keep names of their own.
class PageProcTest : public PageEngineTest {};

RECT ClientRectOf(HWND child) {
  RECT r = {};
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, GetParent(child), (POINT *)&r, 2);
  return r;
}

bool Visible(HWND window) { return (GetWindowLongPtrW(window, GWL_STYLE) & WS_VISIBLE) != 0; }

TEST_F(PageProcTest, FirstDisplayBindsHidesAndFits) {
  HWND sheet = MakeSheet();
  ASSERT_NE(sheet, nullptr);
  HWND page = OpenPage(sheet, kPresetPage, false);
  ASSERT_NE(page, nullptr);
  PageRecord *record = Page(kPresetPage);
  EXPECT_EQ(context->currentPageId, kPresetPage);
  EXPECT_EQ(record->window, page);
  EXPECT_EQ(context->workArea->pages.firstPageId, kPresetPage);
  EXPECT_EQ(context->workArea->pages.initialising, 1u);
  EXPECT_FALSE(IsWindowEnabled(page)) << "the page waits disabled for its fit";
  EXPECT_EQ(GetWindowTextLengthW(page), (int)WcsLen(PrnGetPrinterName(context))) << "an untitled page takes the printer's name";
  for (WORD id : {kList, kNameEdit, kHiddenControl, kLabel}) {
    EXPECT_FALSE(Visible(GetDlgItem(page, id))) << "child " << id << " hidden until the fit";
  }
  for (WORD id : {kList, kNameEdit, kHiddenControl}) EXPECT_EQ(Control(kPresetPage, id)->window, GetDlgItem(page, id)) << id;
  EXPECT_TRUE(Queued(page, PAGE_MSG_FIT, 0)) << "the fit is posted";

  ZeptUiPump();
  EXPECT_TRUE(IsWindowEnabled(page));
  EXPECT_EQ(context->workArea->pages.initialising, 0u);
  EXPECT_TRUE(Visible(GetDlgItem(page, kLabel))) << "an unmanaged child is shown by the fit";
  EXPECT_TRUE(Visible(GetDlgItem(page, kList))) << "a managed control is shown by the refresh";
  EXPECT_FALSE(Visible(GetDlgItem(page, kHiddenControl))) << "a control whose state is hidden stays hidden";
  EXPECT_EQ(ItemAnyChanged(context), 0);

  // A second page of the sheet does not take the first page's place.
  OpenPage(sheet, kLayoutPage);
  EXPECT_EQ(context->workArea->pages.firstPageId, kPresetPage);
  EXPECT_EQ(context->currentPageId, kLayoutPage);
}

TEST_F(PageProcTest, MessagesBeforeTheContextAreLeftAlone) {
  // A page whose init parameter carried no context answers nothing afterwards.
  HWND sheet = MakeSheet();
  HWND page = Track(CreateDialogParamW(module, MAKEINTRESOURCEW(kLayoutPage), sheet, PageDlgProc, 0));
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(PageDlgProc(page, WM_COMMAND, PAGE_CMD_PRESS_OK, 0), 0);
  EXPECT_EQ(PageDlgProc(page, WM_PAINT, 0, 0), 0);
  EXPECT_TRUE(gRecorder.seen.empty());
}

TEST_F(PageProcTest, FitScalesOnlyAnOverflowingPage) {
  struct Child {
    WORD id;
    RECT at;    // pixels in the page's client area
    RECT want;  // after the fit
  };
  struct Case {
    const char *name;
    SIZE client;
    std::vector<Child> children;
  } cases[] = {
      {"overflow: halved both ways", {203, 103}, {{kList, {0, 0, 100, 50}, {0, 0, 50, 25}}, {kNameEdit, {100, 50, 400, 200}, {50, 25, 200, 100}}}},
      {"overflow in width only", {203, 103}, {{kList, {10, 10, 300, 90}, {7, 10, 200, 90}}, {kNameEdit, {0, 0, 20, 20}, {0, 0, 13, 20}}}},
      {"fits: untouched", {203, 103}, {{kList, {0, 0, 100, 50}, {0, 0, 100, 50}}, {kNameEdit, {100, 50, 200, 100}, {100, 50, 200, 100}}}},
      {"no width: untouched", {3, 103}, {{kList, {0, 0, 100, 50}, {0, 0, 100, 50}}, {kNameEdit, {100, 50, 400, 200}, {100, 50, 400, 200}}}},
      {"no room at all: untouched", {1, 1}, {{kList, {5, 5, 10, 10}, {5, 5, 10, 10}}, {kNameEdit, {100, 50, 400, 200}, {100, 50, 400, 200}}}},
  };
  HWND sheet = MakeSheet();
  HWND page = OpenPage(sheet, kPresetPage);
  ASSERT_NE(page, nullptr);
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &k = cases[r];
    SCOPED_TRACE(testing::Message() << "row " << r << " " << k.name);
    // Every other child out of the way, at the origin with no size.
    for (HWND child = GetWindow(page, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
      MoveWindow(child, 0, 0, 0, 0, FALSE);
    SetWindowPos(page, nullptr, 0, 0, k.client.cx, k.client.cy, SWP_NOZORDER | SWP_NOMOVE);
    RECT client = {};
    GetClientRect(page, &client);
    ASSERT_EQ(client.right, k.client.cx);
    for (const Child &c : k.children)
      MoveWindow(GetDlgItem(page, c.id), c.at.left, c.at.top, c.at.right - c.at.left, c.at.bottom - c.at.top, FALSE);
    context->workArea->pages.initialising = 1;
    PageFitControls(context, page);
    for (const Child &c : k.children) {
      const RECT got = ClientRectOf(GetDlgItem(page, c.id));
      EXPECT_EQ(got.left, c.want.left) << c.id;
      EXPECT_EQ(got.top, c.want.top) << c.id;
      EXPECT_EQ(got.right, c.want.right) << c.id;
      EXPECT_EQ(got.bottom, c.want.bottom) << c.id;
    }
    EXPECT_EQ(context->workArea->pages.initialising, 0u);
    EXPECT_TRUE(IsWindowEnabled(page));
  }
}

TEST_F(PageProcTest, HitTestTakesTheLastVisibleRow) {
  HWND sheet = MakeSheet();
  HWND page = OpenPage(sheet, kPresetPage);
  ASSERT_NE(page, nullptr);
  // Rows in table order: list, name edit, hidden static. The edit overlaps the list's lower
  // part; the hidden static lies over both.
  MoveWindow(GetDlgItem(page, kList), 10, 10, 100, 100, FALSE);
  MoveWindow(GetDlgItem(page, kNameEdit), 10, 60, 100, 20, FALSE);
  MoveWindow(GetDlgItem(page, kHiddenControl), 0, 0, 200, 200, FALSE);
  PageRecord *record = Page(kPresetPage);
  POINT origin = {0, 0};
  ClientToScreen(page, &origin);
  const struct {
    LONG x, y;  // client coordinates
    WORD want;  // 0: none
  } rows[] = {
      {10, 10, kList},       // the left and top edges are inside
      {109, 59, kList},
      {110, 20, 0},          // the right edge is outside
      {50, 110, 0},          // the bottom edge is outside
      {50, 60, kNameEdit},   // the later row wins where both lie
      {50, 79, kNameEdit},   // 5
      {50, 80, kList},
      {150, 150, 0},         // only the hidden control lies there
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    ControlRecord *hit = PageHitTestControl(record, origin.x + rows[r].x, origin.y + rows[r].y);
    EXPECT_EQ(hit ? hit->controlId : 0, rows[r].want) << "row " << r;
  }
  EXPECT_EQ(PageHitTestControl(nullptr, origin.x + 20, origin.y + 20), nullptr);
  // A row without a window is never hit.
  Control(kPresetPage, kList)->window = nullptr;
  EXPECT_EQ(PageHitTestControl(record, origin.x + 20, origin.y + 20), nullptr);
}

TEST_F(PageProcTest, CommandsReachTheirTargets) {
  HWND sheet = MakeSheet();
  HWND page = OpenPage(sheet, kPresetPage);
  ASSERT_NE(page, nullptr);

  // 32771 presses the sheet's OK button.
  EXPECT_EQ(PageDlgProc(page, WM_COMMAND, PAGE_CMD_PRESS_OK, 0), 0);
  EXPECT_EQ(context->workArea->pages.lastCommandId, PAGE_CMD_PRESS_OK);
  EXPECT_TRUE(Queued(sheet, PSM_PRESSBUTTON, PSBTN_OK));
  ZeptUiPump();
  EXPECT_TRUE(gSheet.Has(PSM_PRESSBUTTON, PSBTN_OK));

  // Help opens the help file at the page's title.
  const DWORD events = ZeptUiEventCount();
  EXPECT_EQ(PageDlgProc(page, WM_COMMAND, PAGE_CMD_HELP, 0), 0);
  char help[64];
  snprintf(help, sizeof help, "WinHelp 0x1 0x%X ", kTitle);
  const auto lines = EventsSince(events, "WinHelp");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind(help, 0), 0u) << lines[0];

  // A command no one takes answers 0; the feature handlers saw it first, page-level.
  gRecorder.seen.clear();
  EXPECT_EQ(PageDlgProc(page, WM_COMMAND, 4242, 0), 0);
  ASSERT_FALSE(gRecorder.seen.empty());
  EXPECT_EQ(gRecorder.seen[0].code, (DWORD)WM_COMMAND);
  EXPECT_EQ(gRecorder.seen[0].control, nullptr);

  // A page-level handler that takes a message ends it with 1.
  gRecorder.answerMessage = WM_COMMAND;
  EXPECT_EQ(PageDlgProc(page, WM_COMMAND, 4242, 0), 1);
  gRecorder.answerMessage = 0;

  // A command of a control is offered to that control once the control kinds exist.
  if (gControlTypeTable.count == 0) GTEST_SKIP() << "the control kinds are not built yet";
  gRecorder.seen.clear();
  PageDlgProc(page, WM_COMMAND, MAKEWPARAM(kNameEdit, EN_CHANGE), (LPARAM)GetDlgItem(page, kNameEdit));
  bool offered = false;
  for (const Seen &s : gRecorder.seen) offered = offered || (s.code == WM_COMMAND && s.control == Control(kPresetPage, kNameEdit));
  EXPECT_TRUE(offered);
}

TEST_F(PageProcTest, SheetNotifications) {
  HWND sheet = MakeSheet();
  HWND first = OpenPage(sheet, kPresetPage);
  HWND second = OpenPage(sheet, kLayoutPage);
  ASSERT_NE(second, nullptr);

  Notify(first, PSN_SETACTIVE);
  EXPECT_EQ(context->currentPageId, kPresetPage) << "activation makes the page current";
  ItemSetValueById(context, 12, 2);
  Notify(second, PSN_SETACTIVE);
  EXPECT_EQ(context->currentPageId, kLayoutPage);
  EXPECT_EQ(ItemAnyChanged(context), 0) << "the activation refreshed the page";

  context->workArea->sheet.accepted = 1;
  Notify(first, PSN_RESET);
  EXPECT_EQ(context->workArea->sheet.accepted, 0u) << "Cancel clears the accepted word";

  const DWORD events = ZeptUiEventCount();
  Notify(first, PSN_HELP);
  EXPECT_EQ(EventsSince(events, "WinHelp 0x1").size(), 1u);
}

TEST_F(PageProcTest, ConflictMessageShowsTheAlert) {
  HWND sheet = MakeSheet();
  HWND page = OpenPage(sheet, kPresetPage);
  AlertRuleEntry alert = {};
  alert.message = 255;  // its text is string 235
  alert.icon = MB_ICONWARNING;
  alert.buttons = MB_OKCANCEL;
  const DWORD boxes = ZeptUiLogCount();
  // Not a control of the page, no alert, or an alert the cascade did not post: nothing shown.
  EXPECT_EQ(PageDlgProc(page, PAGE_MSG_CONFLICT, 4242, (LPARAM)&alert), 0);
  EXPECT_EQ(PageDlgProc(page, PAGE_MSG_CONFLICT, kNameEdit, 0), 0);
  EXPECT_EQ(PageDlgProc(page, PAGE_MSG_CONFLICT, kNameEdit, (LPARAM)&alert), 0);
  EXPECT_TRUE(BoxesSince(boxes).empty());

  PagePostDeferredAlert(context, Page(kPresetPage), kNameEdit, &alert);
  EXPECT_TRUE(Queued(page, PAGE_MSG_CONFLICT, kNameEdit));
  EXPECT_EQ(PageDlgProc(page, PAGE_MSG_CONFLICT, kNameEdit, (LPARAM)&alert), 0);
  const auto shown = BoxesSince(boxes);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, u"Scale out of range");
  EXPECT_EQ(shown[0].caption, std::u16string(PrnGetPrinterName(context)));
  EXPECT_EQ(shown[0].type, (UINT)(MB_OKCANCEL | MB_ICONWARNING));
  EXPECT_EQ(GetFocus(), GetDlgItem(page, kNameEdit)) << "the focus goes back to the control";
}

TEST_F(PageProcTest, HiddenFunctionTrigger) {
  HWND sheet = MakeSheet();
  HWND page = OpenPage(sheet, kPresetPage);
  Control(kPresetPage, kList)->flags |= CTL_FLAG_NO_CONTEXT_HELP;
  MoveWindow(GetDlgItem(page, kList), 10, 10, 50, 50, FALSE);
  const LPARAM inside = MAKELPARAM(20, 20);
  const struct {
    WPARAM keys;
    bool raised;
  } rows[] = {
      {MK_CONTROL | MK_SHIFT, true},
      {MK_CONTROL, false},
      {MK_SHIFT, false},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    gRecorder.seen.clear();
    EXPECT_EQ(PageDlgProc(page, WM_RBUTTONDBLCLK, rows[r].keys, inside), 0);
    const Seen *s = gRecorder.Find('n', 14);
    EXPECT_EQ(s != nullptr, rows[r].raised) << "row " << r;
    if (s) {
      EXPECT_EQ(s->record[0], (ULONGLONG)(ULONG_PTR)Page(kPresetPage));
      EXPECT_EQ(s->record[1], (ULONGLONG)(ULONG_PTR)Control(kPresetPage, kList));
    }
  }
  // A control without the flag raises nothing.
  Control(kPresetPage, kList)->flags = 0;
  gRecorder.seen.clear();
  PageDlgProc(page, WM_RBUTTONDBLCLK, MK_CONTROL | MK_SHIFT, inside);
  EXPECT_FALSE(gRecorder.Has('n', 14));
}

TEST_F(PageProcTest, ChangesAreShownOnPaintAndAfterAFeatureAnswer) {
  HWND sheet = MakeSheet();
  HWND page = OpenPage(sheet, kPresetPage);
  ASSERT_NE(page, nullptr);
  ItemSetValueById(context, 12, 2);
  ASSERT_EQ(ItemAnyChanged(context), 1);
  EXPECT_EQ(PageDlgProc(page, WM_PAINT, 0, 0), 0);
  EXPECT_EQ(ItemAnyChanged(context), 0) << "a paint with changed items refreshes the page";

  // A feature handler that answers a message: the page is refreshed; WM_PAINT still answers 0.
  const struct {
    UINT message;
    INT_PTR answer;
  } rows[] = {{WM_PAINT, 0}, {WM_USER + 50, 1}};
  for (size_t r = 0; r < std::size(rows); r++) {
    gRecorder.answerMessage = rows[r].message;
    ItemSetValueById(context, 12, 3 + r);
    EXPECT_EQ(PageDlgProc(page, rows[r].message, 0, 0), rows[r].answer) << "row " << r;
    EXPECT_EQ(ItemAnyChanged(context), 0) << "row " << r;
  }
  gRecorder.answerMessage = 0;
  // Unanswered, a private message reaches no one.
  EXPECT_EQ(PageDlgProc(page, WM_USER + 50, 0, 0), 0);
}

TEST_F(PageProcTest, ContextHelpOnThePage) {
  HWND sheet = MakeSheet();
  HWND page = OpenPage(sheet, kPresetPage);
  ASSERT_NE(page, nullptr);
  MoveWindow(GetDlgItem(page, kList), 10, 10, 50, 50, FALSE);
  POINT inside = {20, 20};
  ClientToScreen(page, &inside);
  EXPECT_EQ(PageDlgProc(page, WM_CONTEXTMENU, (WPARAM)page, MAKELPARAM(inside.x, inside.y)), 1);
  EXPECT_EQ(PageDlgProc(page, WM_HELP, 0, 0), 1) << "a help message without its record";
  if (gControlTypeTable.count == 0) GTEST_SKIP() << "the control services are not built yet";
  const struct {
    DWORD flags;
    size_t lines;
  } rows[] = {{0, 1}, {CTL_FLAG_NO_CONTEXT_HELP, 0}};
  for (size_t r = 0; r < std::size(rows); r++) {
    Control(kPresetPage, kList)->flags = rows[r].flags;
    const DWORD events = ZeptUiEventCount();
    PageDlgProc(page, WM_CONTEXTMENU, (WPARAM)page, MAKELPARAM(inside.x, inside.y));
    EXPECT_EQ(EventsSince(events, "WinHelp 0xA").size(), rows[r].lines) << "row " << r;
  }
}

// A real property sheet of the platform runs the pages modally; the tests act from the machine's
// idle handler, one step each time the sheet would wait.
std::vector<std::function<void()>> gSteps;
size_t gNextStep = 0;
HWND gRealSheet = nullptr;

int CALLBACK SheetCallback(HWND window, UINT message, LPARAM) {
  if (message == PSCB_INITIALIZED) gRealSheet = window;
  return 0;
}

// When the steps run out a sheet still open is torn down, so that a failing test cannot hang.
BOOL CALLBACK Idle(void *) {
  if (gNextStep < gSteps.size()) {
    gSteps[gNextStep++]();
    return TRUE;
  }
  if (gRealSheet && IsWindow(gRealSheet)) {
    ADD_FAILURE() << "the sheet is still open after the last step";
    DestroyWindow(gRealSheet);
    return TRUE;
  }
  return FALSE;
}

class RealSheetTest : public PageEngineTest {
 protected:
  void SetUp() override {
    PageEngineTest::SetUp();
    gSteps.clear();
    gNextStep = 0;
    gRealSheet = nullptr;
    ZeptUiSetIdleHandler(Idle, nullptr);
  }
  void TearDown() override {
    ZeptUiSetIdleHandler(nullptr, nullptr);
    PageEngineTest::TearDown();
  }
  // Runs a sheet of the fixture pages `ids` with PageDlgEntry as their procedure.
  INT_PTR Run(std::vector<WORD> ids, std::vector<std::function<void()>> steps) {
    std::vector<HPROPSHEETPAGE> made;
    for (WORD id : ids) {
      PROPSHEETPAGEW description = {};
      description.dwSize = sizeof description;
      description.hInstance = module;
      description.pszTemplate = MAKEINTRESOURCEW(id);
      description.pfnDlgProc = PageDlgEntry;
      description.lParam = (LPARAM)context;
      made.push_back(CreatePropertySheetPageW(&description));
    }
    PROPSHEETHEADERW header = {};
    header.dwSize = sizeof header;
    header.dwFlags = PSH_USECALLBACK;
    header.hInstance = module;
    header.pszCaption = u"Printer";
    header.nPages = (UINT)made.size();
    header.phpage = made.data();
    header.pfnCallback = SheetCallback;
    gSteps = std::move(steps);
    gNextStep = 0;
    return PropertySheetW(&header);
  }
  static HWND CurrentPage() { return (HWND)SendMessageW(gRealSheet, PSM_GETCURRENTPAGEHWND, 0, 0); }
};

TEST_F(RealSheetTest, PagesShowActivateAndAcceptInASheet) {
  ItemSetValueById(context, 712, 1);  // a preset edits the sheet: the first page saves nothing
  bool shown = false;
  const INT_PTR result = Run({kLayoutPage, kPresetPage},
                             {[&] {
                                HWND page = CurrentPage();
                                ASSERT_NE(page, nullptr);
                                EXPECT_EQ(context->currentPageId, kLayoutPage);
                                EXPECT_EQ(context->workArea->pages.initialising, 0u) << "fitted before the first wait";
                                EXPECT_TRUE(IsWindowEnabled(page));
                                shown = Visible(GetDlgItem(page, 2100));
                              },
                              [&] { SendMessageW(gRealSheet, PSM_SETCURSEL, 1, 0); },
                              [&] {
                                EXPECT_EQ(context->currentPageId, kPresetPage);
                                EXPECT_EQ(Page(kPresetPage)->window, CurrentPage());
                                EXPECT_TRUE(Visible(GetDlgItem(CurrentPage(), kList)));
                                SendMessageW(gRealSheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
                              }});
  EXPECT_GE(result, 0);
  EXPECT_TRUE(shown) << "the managed control of the first page is shown";
  EXPECT_EQ(context->workArea->pages.firstPageId, kLayoutPage);
  EXPECT_EQ(context->workArea->sheet.accepted, 1u);
  EXPECT_FALSE(gRealSheet && IsWindow(gRealSheet));
}

TEST_F(RealSheetTest, CancelClearsTheAcceptedWord) {
  context->workArea->sheet.accepted = 1;
  Run({kLayoutPage}, {[&] { PostMessageW(gRealSheet, WM_COMMAND, IDCANCEL, 0); }});
  EXPECT_EQ(context->workArea->sheet.accepted, 0u);
}

TEST_F(RealSheetTest, EnterRunsTheSaveButton) {
  WritePresets({u"Standard", u"Draft"});
  SetText(kItemPresetName, u"Fresh");
  ItemSetUiValueById(context, kItemPresetNo, 118);
  ItemSetValueById(context, 712, 1);
  ChangeFlagsAdd(context, PAGE_FLAG_NEW_PRESET_BUTTON | PAGE_FLAG_SAVE_PRESET_BUTTON);
  Run({kLayoutPage},
      {[&] {
         EXPECT_NE(GetDlgItem(gRealSheet, PAGE_BUTTON_NEW_PRESET), nullptr);
         EXPECT_NE(GetDlgItem(gRealSheet, PAGE_BUTTON_SAVE_PRESET), nullptr);
         EXPECT_EQ(GetDlgItem(gRealSheet, IDOK), nullptr) << "OK became the save button";
         SetFocus(CurrentPage());
         ZeptUiKey(VK_RETURN, TRUE);
         ZeptUiKey(VK_RETURN, FALSE);
       },
       [&] {
         EXPECT_EQ(ListGet(PRESET_KEY_COUNT), u"3") << "Enter saved the preset";
         EXPECT_EQ(ListGet(Key(2, PRESET_KEY_NAME)), u"Fresh");
         EXPECT_EQ(ChangeFlagsGet(context) & PAGE_FLAG_BUTTONS_INSTALLED, 0u);
       }});
  EXPECT_FALSE(gRealSheet && IsWindow(gRealSheet)) << "the save pressed the sheet's OK, which closed it";
  EXPECT_EQ(context->workArea->sheet.accepted, 1u);
  EXPECT_EQ(ItemGetUiValueById(context, kItemPresetNo, nullptr), 121u) << "the new preset is selected";
}

TEST_F(RealSheetTest, TheNewPresetButtonReachesThePage) {
  WritePresets({u"Standard"});
  ItemSetValueById(context, 712, 1);
  ChangeFlagsAdd(context, PAGE_FLAG_NEW_PRESET_BUTTON | PAGE_FLAG_SAVE_PRESET_BUTTON);
  Run({kLayoutPage}, {[&] {
                        HWND button = GetDlgItem(gRealSheet, PAGE_BUTTON_NEW_PRESET);
                        ASSERT_NE(button, nullptr);
                        // Posted: the save-preset dialog it opens waits outside this step.
                        PostMessageW(button, BM_CLICK, 0, 0);
                      },
                      [&] {
                        // The save-preset dialog waits above the sheet: the user cancels it.
                        EXPECT_EQ(context->currentPageId, kSavePresetPage);
                        PostMessageW(GetActiveWindow(), WM_COMMAND, IDCANCEL, 0);
                      },
                      [&] {
                        EXPECT_NE(ChangeFlagsGet(context) & PAGE_FLAG_PRESET_SAVING, 0u) << "the page ran the button";
                        EXPECT_EQ(ListGet(PRESET_KEY_COUNT), u"1") << "the save dialog was cancelled";
                        PostMessageW(gRealSheet, WM_COMMAND, IDCANCEL, 0);
                      }});
  EXPECT_EQ(context->workArea->sheet.accepted, 0u);
}

}  // namespace

}  // namespace test_page_proc
