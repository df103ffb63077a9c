// The page refresh on real child windows of an open page, with a model written for it and no
// control kinds (every refresh shows up as the feature handlers' WM_PAINT offer): the preset
// drop, rebuilds, tabs, enabling and showing, the lock and information icons with their click,
// the focus walk and the re-entrancy guard.
#include <commctrl.h>

#include "core/items/control_rules.h"
#include "core/items/notify_records.h"
#include "core/model/model_image.h"
#include "core/system/memory.h"
#include "tests/core/model_test_support.h"
#include "tests/ui64/pages/page_fixture.h"
#include "tests/ui64/pages/page_test_fixture.h"

namespace test_page_refresh {

namespace {

using namespace pagetest;

// The stamp switch's node is hidden while duplex is on and greyed while the scale switch is on.
constexpr char kModel[] =
    "*FileVersion: 7.61\n*UIResDLLName: \"zept148res.dll\"\n"
    "*OpenUI *ZVX_IDC_BASIC_CHOICE_SCALE: Boolean\n*DefaultZVX_IDC_BASIC_CHOICE_SCALE: False\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_EDIT_CHOICE_STAMP: Boolean\n*DefaultZVX_IDC_EDIT_CHOICE_STAMP: False\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_EDIT_CHOICE_DUPLEX: Boolean\n*DefaultZVX_IDC_EDIT_CHOICE_DUPLEX: False\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_FINISH_CHOICE_SORT: Boolean\n*DefaultZVX_IDC_FINISH_CHOICE_SORT: False\n*CloseUI\n"
    "*Judge 1=DuplexOn: ZVX_IDC_EDIT_CHOICE_DUPLEX == 1\n"
    "*Judge 2=ScaleOn: ZVX_IDC_BASIC_CHOICE_SCALE == 1\n"
    "*Exclusive: {\n"
    "  {ZVX_IDC_EDIT_CHOICE_STAMP DuplexOn ScaleOn NULL NULL NULL NULL NULL}\n"
    "}\n";
constexpr char kScale[] = "ZVX_IDC_BASIC_CHOICE_SCALE";
constexpr char kStamp[] = "ZVX_IDC_EDIT_CHOICE_STAMP";
constexpr char kDuplex[] = "ZVX_IDC_EDIT_CHOICE_DUPLEX";
constexpr char kSort[] = "ZVX_IDC_FINISH_CHOICE_SORT";
constexpr WORD kInfoText = 235;  // "Scale out of range" in the fixture's language library
constexpr ULONGLONG kNoPreset = 118;

const ControlTypeTable kNoKinds = {0, nullptr};

// The window's own WS_VISIBLE (the fixture shows its page, as a sheet shows its current page).
bool Visible(HWND window) { return (GetWindowLongPtrW(window, GWL_STYLE) & WS_VISIBLE) != 0; }

class RefreshTest : public PageEngineTest {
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
    savedTypes = ControlTypeUseTable(&kNoKinds);
    sheet = MakeSheet();
    window = OpenPage(sheet, kPresetPage);
    ASSERT_NE(window, nullptr);
    // Shown, as the sheet's current page is: only a window on the screen collects update regions.
    ShowWindow(window, SW_SHOWNA);
    ZeptUiPump();
    for (const char *name : {kScale, kStamp, kDuplex, kSort}) Set(name, 0);
    // No preset is current, so that a change drops none (the preset tests choose one).
    ItemSetUiValueById(context, kItemPresetNo, kNoPreset);
    rows.reserve(32);
    ItemClearChangeMarks(context);
    gRecorder.seen.clear();
  }
  void TearDown() override {
    ControlTypeUseTable(savedTypes);
    if (context) context->model = savedModel;
    MemFree(model);
    PageEngineTest::TearDown();
  }

  ItemRow *Row(const char *symbol) { return ItemFindBySymbol(context, (WORD)Sym(symbol)); }
  void Set(const char *symbol, ULONGLONG ui) { ItemSetUiValue(context, Row(symbol), ui); }
  // A child window of the page and its control row; `symbol` binds it to an item and node.
  ControlRecord *Add(WORD id, SHORT kind, const char16_t *cls, RECT r, const char *symbol = nullptr,
                     DWORD style = 0) {
    HWND child = CreateWindowExW(0, cls, u"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, r.left, r.top,
                                 r.right - r.left, r.bottom - r.top, window, (HMENU)(UINT_PTR)id, nullptr, nullptr);
    EXPECT_NE(child, nullptr);
    ControlRecord c = {};
    c.controlId = id;
    c.kind = kind;
    if (symbol) {
      c.symbol = Sym(symbol);
      c.item = Row(symbol);
      c.node = (UiNode *)ModelGetNodeBySymbol(context, c.symbol);
      EXPECT_NE(c.node, nullptr) << symbol;
    }
    rows.push_back(c);
    return &rows.back();
  }
  PageRecord *Make(WORD pageId = 1002) {
    page.pageId = pageId;
    page.window = window;
    page.controls = rows.data();
    page.controlCount = (SHORT)rows.size();
    return &page;
  }
  // Whether the control's refresh ran (the feature handlers were offered its WM_PAINT).
  bool Refreshed(const ControlRecord *control) {
    for (const Seen &s : gRecorder.seen)
      if (s.what == 'm' && s.code == WM_PAINT && s.control == control) return true;
    return false;
  }
  RECT ClientRectOf(HWND child) {
    RECT r = {};
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, window, (POINT *)&r, 2);
    return r;
  }

  CompiledModel *model = nullptr;
  CompiledModel *savedModel = nullptr;
  const ControlTypeTable *savedTypes = nullptr;
  HWND sheet = nullptr, window = nullptr;
  PageRecord page = {};
  std::vector<ControlRecord> rows;
};

TEST_F(RefreshTest, PresetDrop) {
  enum Parent { NONE, PAGE };
  const struct {
    const char *name;
    WORD pageId;
    WORD changed;       // item changed by hand
    ULONGLONG uiMode;   // item 712
    bool markPreset;    // zdmPresetNo carries a change mark too
    Parent parent;      // of a page 1011
    bool dropped;
  } cases[] = {
      {"copies", 1002, 12, 0, false, NONE, true},
      {"paper size", 1002, 8, 0, false, NONE, true},
      {"preset name", 1002, 925, 0, false, NONE, false},
      {"preset comment (the help text)", 1002, 926, 0, false, NONE, false},
      {"UI mode switch", 1002, 36, 0, false, NONE, false},
      {"log code", 1002, 10003, 0, false, NONE, false},  // 5
      {"chapter count", 1002, 996, 0, false, NONE, false},
      {"preset-save page", 1032, 12, 0, false, NONE, false},
      {"maintenance page", 1007, 12, 0, false, NONE, false},
      {"present UI mode", 1002, 12, 1, false, NONE, false},
      {"preset number changed too", 1002, 12, 0, true, NONE, false},  // 10
      {"options dialog on its own", 1011, 12, 0, false, NONE, false},
      {"options page of a sheet", 1011, 12, 0, false, PAGE, true},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const auto &k = cases[r];
    SCOPED_TRACE(testing::Message() << "case " << r << " " << k.name);
    ItemSetUiValueById(context, 712, k.uiMode);
    ItemSetUiValueById(context, kItemPresetNo, 121);
    SetText(kItemPresetName, u"Draft");
    ItemClearChangeMarks(context);
    ItemRow *row = ItemFindById(context, k.changed);
    ASSERT_NE(row, nullptr);
    if (k.changed == kItemPresetName) {
      SetText(kItemPresetName, u"Draft 2");
    } else {
      row->state |= 1;
    }
    if (k.markPreset) ItemFindById(context, kItemPresetNo)->state |= 1;
    PageRecord alone = {};
    alone.pageId = k.pageId;
    HWND child = nullptr;
    if (k.parent == PAGE) {
      child = Track(CreateWindowExW(0, u"STATIC", u"", WS_CHILD, 0, 0, 10, 10, window, nullptr, nullptr, nullptr));
      alone.window = child;
    }
    PageRefresh(context, &alone, 0);
    EXPECT_EQ(ItemGetUiValueById(context, kItemPresetNo, nullptr) & 0xffff, k.dropped ? kNoPreset : 121u);
    WCHAR name[PRESET_TEXT_CHARS] = {};
    ItemGetText(context, ItemFindById(context, kItemPresetName), name);
    if (k.dropped) {
      EXPECT_EQ(std::u16string(name), u"") << "the preset name is cleared";
    }
    EXPECT_EQ(ItemAnyChanged(context), 0) << "every refresh ends with no change marks";
  }
  ItemSetUiValueById(context, 712, 0);
}

TEST_F(RefreshTest, HidingEnablingAndShowing) {
  ControlRecord *stamp = Add(2500, 30, u"BUTTON", {100, 50, 140, 64}, kStamp);
  ControlRecord *plain = Add(2501, 30, u"BUTTON", {100, 80, 140, 94});
  ControlRecord *keptHidden = Add(2502, 30, u"BUTTON", {100, 110, 140, 124}, kStamp, 0);
  keptHidden->flags = 0x80000000;  // refreshed even while hidden
  PageRecord *p = Make();
  const struct {
    ULONGLONG duplex, scale;
    bool hidden, disabled;
  } cases[] = {
      {0, 0, false, false},
      {0, 1, false, true},
      {1, 0, true, true},  // hidden is always disabled too
      {0, 0, false, false},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    SCOPED_TRACE(testing::Message() << "case " << r);
    Set(kDuplex, cases[r].duplex);
    Set(kScale, cases[r].scale);
    gRecorder.seen.clear();
    PageRefresh(context, p, 1);
    HWND w = GetDlgItem(window, 2500);
    EXPECT_EQ(Visible(w), !cases[r].hidden);
    EXPECT_EQ(IsWindowEnabled(w) != FALSE, !cases[r].disabled);
    EXPECT_EQ(stamp->state & 0x3, cases[r].hidden ? 1 : 0);
    EXPECT_EQ((stamp->state >> 2) & 0x3, cases[r].disabled ? 1 : 0);
    EXPECT_EQ(Refreshed(stamp), !cases[r].hidden) << "hidden controls are not refreshed";
    EXPECT_TRUE(Refreshed(keptHidden)) << "unless flagged";
    EXPECT_TRUE(Refreshed(plain));
    EXPECT_TRUE(IsWindowEnabled(plain->window)) << "without a node the feature handlers alone decide";
  }
}

TEST_F(RefreshTest, PartialRefreshTouchesOnlyWhatChanged) {
  ControlRecord *stamp = Add(2500, 30, u"BUTTON", {100, 50, 140, 64}, kStamp);
  ControlRecord *sort = Add(2501, 30, u"BUTTON", {100, 80, 140, 94}, kSort);
  ControlRecord *rebuilt = Add(2502, 30, u"BUTTON", {100, 110, 140, 124});
  rebuilt->flags = 0x10000;
  PageRecord *p = Make();
  PageRefresh(context, p, 1);
  UpdateWindow(window);
  for (const ControlRecord &c : rows) ValidateRect(c.window, nullptr);

  // The sort switch changed: only its control; the stamp's state did not change.
  Set(kSort, 1);
  gRecorder.seen.clear();
  PageRefresh(context, p, 0);
  EXPECT_TRUE(Refreshed(sort));
  EXPECT_FALSE(Refreshed(stamp));
  EXPECT_FALSE(Refreshed(rebuilt));
  // The scale switch greys the stamp control: its state changed.
  Set(kScale, 1);
  gRecorder.seen.clear();
  PageRefresh(context, p, 0);
  EXPECT_TRUE(Refreshed(stamp));
  EXPECT_FALSE(Refreshed(sort));
  // A change class of the control: it is re-attached and the class is used up.
  ChangeFlagsAdd(context, 0x10000);
  gRecorder.seen.clear();
  PageRefresh(context, p, 0);
  EXPECT_TRUE(gRecorder.Find('m', WM_INITDIALOG) && gRecorder.Find('m', WM_INITDIALOG)->control == rebuilt);
  EXPECT_TRUE(Refreshed(rebuilt));
  EXPECT_EQ(ChangeFlagsGet(context) & 0x10000, 0u);
  // A pending update region is reason enough.
  InvalidateRect(sort->window, nullptr, FALSE);
  gRecorder.seen.clear();
  PageRefresh(context, p, 0);
  EXPECT_TRUE(Refreshed(sort));
}

TEST_F(RefreshTest, ListsRebuiltOnAStateChange) {
  ControlRecord *list = Add(2500, 48, u"COMBOBOX", {100, 50, 160, 100}, kStamp, CBS_DROPDOWNLIST);
  ControlRecord *kept = Add(2501, 48, u"COMBOBOX", {100, 110, 160, 160}, kStamp, CBS_DROPDOWNLIST);
  kept->flags = 0x4000000;
  ControlRecord *once = Add(2502, 48, u"COMBOBOX", {100, 170, 160, 220}, kStamp, CBS_DROPDOWNLIST);
  PageRecord *p = Make();
  PageRefresh(context, p, 1);
  once->runtimeFlags = 0x2;  // a feature handler keeps the list once
  Set(kScale, 1);
  gRecorder.seen.clear();
  PageRefresh(context, p, 0);
  std::vector<const ControlRecord *> attached;
  for (const Seen &s : gRecorder.seen)
    if (s.what == 'm' && s.code == WM_INITDIALOG) attached.push_back(s.control);
  EXPECT_EQ(attached, std::vector<const ControlRecord *>{list});
  EXPECT_EQ(once->runtimeFlags & 0x2, 0u) << "the one-time keep is used up";
}

// The refresh that ends a page's first display fills a list box or combo box again only when its
// state changed, or when the settings changed since the page's controls were attached; the
// picture list, whose refresh does not select its value again, is filled again as by any full
// refresh, and so is every list when the settings changed.
TEST_F(RefreshTest, FittingRefreshFillsListsAgainOnlyForAChange) {
  ControlRecord *combo = Add(2500, 43, u"COMBOBOX", {100, 50, 160, 100}, kStamp, CBS_DROPDOWNLIST);
  ControlRecord *drawn = Add(2501, 48, u"COMBOBOX", {100, 110, 160, 160}, kStamp, CBS_DROPDOWNLIST);
  ControlRecord *listBox = Add(2502, 42, u"LISTBOX", {170, 50, 230, 100}, kStamp);
  ControlRecord *pictures = Add(2503, 47, u"LISTBOX", {170, 110, 230, 160}, kStamp);
  ControlRecord *greyed = Add(2504, 43, u"COMBOBOX", {100, 170, 160, 220}, kStamp, CBS_DROPDOWNLIST);
  PageRecord *p = Make();
  PageRefresh(context, p, 1);
  const struct {
    const char *name;
    BOOL listsCurrent;
    bool greyBefore;  // the greyed state stored before the refresh differs from the rules'
    std::vector<const ControlRecord *> want;
  } cases[] = {
      {"settings as attached", TRUE, false, {pictures}},
      {"settings as attached, a greyed state changed", TRUE, true, {pictures, greyed}},
      {"settings changed", FALSE, false, {combo, drawn, listBox, pictures, greyed}},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.name);
    greyed->state = (WORD)((greyed->state & ~CTL_STATE_GREY_MASK) | (k.greyBefore ? 1 << CTL_STATE_GREY_SHIFT : 0));
    gRecorder.seen.clear();
    PageRefreshFitted(context, p, k.listsCurrent);
    std::vector<const ControlRecord *> attached;
    for (const Seen &s : gRecorder.seen)
      if (s.what == 'm' && s.code == WM_INITDIALOG) attached.push_back(s.control);
    EXPECT_EQ(attached, k.want);
    for (const ControlRecord *c : {combo, drawn, listBox, pictures, greyed}) EXPECT_TRUE(Refreshed(c)) << c->controlId;
  }
}

// Through the page procedure: a list attached at WM_INITDIALOG is filled again by the fitting
// only when a setting changed in between (here one its rules do not read).
TEST_F(RefreshTest, FittingAfterTheAttachFillsAListAgainOnlyForAChangedSetting) {
  ControlRecord *combo = Add(2500, 43, u"COMBOBOX", {100, 50, 160, 100}, kStamp, CBS_DROPDOWNLIST);
  PageRecord *shown = PageFindByWindow(context, window);
  ASSERT_NE(shown, nullptr);
  const PageRecord kept = *shown;
  shown->controls = rows.data();
  shown->controlCount = (SHORT)rows.size();
  for (const bool change : {false, true}) {
    SCOPED_TRACE(change ? "a setting changed" : "nothing changed");
    context->currentPageId = shown->pageId;
    gRecorder.seen.clear();
    PageDlgProc(window, WM_INITDIALOG, 0, (LPARAM)context);
    if (change) Set(kSort, 1);
    PageFitControls(context, window);
    int attaches = 0;
    for (const Seen &s : gRecorder.seen) attaches += s.what == 'm' && s.code == WM_INITDIALOG && s.control == combo;
    EXPECT_EQ(attaches, change ? 2 : 1);
    EXPECT_TRUE(Refreshed(combo));
    Set(kSort, 0);
  }
  *shown = kept;
}

// A feature handler hides a control whose part of the interface a plug-in took over: it is
// asked for each control that the rules leave shown.
std::vector<WORD> gAskedToHide;
INT HideTakenOver(DriverContext *, DWORD code, void *record, void *) {
  if (code != FEATURE_NOTIFY_CTL_TAKEN_OVER || !record) return 0;
  const NotifyPageControl *asked = (const NotifyPageControl *)record;
  gAskedToHide.push_back(asked->control->controlId);
  if (asked->control->controlId == 2501) asked->control->state = (WORD)((asked->control->state & ~0x3) | 1);
  return 1;
}

TEST_F(RefreshTest, FeatureHandlersHideWhatAPlugInTookOver) {
  ControlRecord *stamp = Add(2500, 30, u"BUTTON", {100, 50, 140, 64}, kStamp);
  ControlRecord *taken = Add(2501, 30, u"BUTTON", {100, 80, 140, 94});
  ControlRecord *plain = Add(2502, 30, u"BUTTON", {100, 110, 140, 124});
  PageRecord *p = Make();
  FeatureHandlersFree(context);
  FeatureHandlerSet hide = {0, nullptr, nullptr, nullptr, HideTakenOver};
  ASSERT_EQ((DWORD)ERROR_SUCCESS, FeatureHandlersCreateFrom(context, &hide, 1));
  Set(kDuplex, 1);  // the rules hide the stamp switch: the handlers are not asked about it
  gAskedToHide.clear();
  PageRefresh(context, p, 1);
  EXPECT_EQ(gAskedToHide, (std::vector<WORD>{2501, 2502}));
  EXPECT_FALSE(Visible(taken->window));
  EXPECT_FALSE(IsWindowEnabled(taken->window)) << "hidden is disabled too";
  EXPECT_EQ(taken->state & 0x3, 1);
  EXPECT_TRUE(Visible(plain->window));
  EXPECT_FALSE(Visible(stamp->window));
}

TEST_F(RefreshTest, TabHidesControlsOfOtherTabs) {
  ControlRecord *tab = Add(2600, 104, WC_TABCONTROLW, {0, 0, 200, 150});
  ControlRecord *first = Add(2601, 30, u"BUTTON", {20, 40, 60, 54}, kSort);
  ControlRecord *second = Add(2602, 30, u"BUTTON", {20, 70, 60, 84}, kSort);
  static const WORD firstIds[] = {2601}, secondIds[] = {2602};
  struct Entry {
    WORD stringId;
    SHORT count;
    const WORD *controls;
  };
  struct Extra {
    SHORT kind;
    SHORT count;
    const Entry *tabs;
  };
  static const Entry entries[] = {{1, 1, firstIds}, {2, 1, secondIds}};
  static const Extra extra = {6, 2, entries};
  tab->extra = &extra;
  for (int i = 0; i < 2; i++) {
    TCITEMW item = {};
    item.mask = TCIF_TEXT;
    item.pszText = (LPWSTR)u"Tab";
    SendMessageW(tab->window ? tab->window : GetDlgItem(window, 2600), TCM_INSERTITEMW, i, (LPARAM)&item);
  }
  PageRecord *p = Make();
  for (int selected = 0; selected < 2; selected++) {
    SCOPED_TRACE(testing::Message() << "tab " << selected);
    SendMessageW(GetDlgItem(window, 2600), TCM_SETCURSEL, selected, 0);
    PageRefresh(context, p, 1);
    EXPECT_EQ(Visible(first->window), selected == 0);
    EXPECT_EQ(IsWindowEnabled(first->window) != FALSE, selected == 0);
    EXPECT_EQ(Visible(second->window), selected == 1);
    EXPECT_EQ(IsWindowEnabled(second->window) != FALSE, selected == 1);
  }
}

TEST_F(RefreshTest, OptionDialogCancelHiddenAtFirstUse) {
  ControlRecord *cancel = Add(2, 30, u"BUTTON", {100, 50, 140, 64});
  PageRecord *p = Make(1011);
  PageSetOptionFirstUse(context, TRUE);
  PageRefresh(context, p, 1);
  EXPECT_FALSE(Visible(cancel->window));
  EXPECT_FALSE(IsWindowEnabled(cancel->window));
  // The next time the dialog runs on its own, its Cancel button shows again.
  PageSetOptionFirstUse(context, FALSE);
  PageRefresh(context, p, 1);
  EXPECT_TRUE(Visible(cancel->window));
  EXPECT_TRUE(IsWindowEnabled(cancel->window));
}

TEST_F(RefreshTest, LockIconsBesideDisabledControls) {
  ControlRecord *shortOne = Add(2500, 30, u"BUTTON", {100, 50, 140, 64}, kStamp);   // 14 high
  ControlRecord *tall = Add(2501, 30, u"BUTTON", {100, 80, 140, 110}, kStamp);      // 30 high
  ControlRecord *edge = Add(2502, 30, u"BUTTON", {5, 10, 45, 24}, kStamp);          // at the left edge
  ControlRecord *silent = Add(2503, 30, u"BUTTON", {100, 130, 140, 144}, kStamp);   // no text to show
  for (ControlRecord *c : {shortOne, tall, edge}) c->infoStringId = kInfoText;
  PageRecord *p = Make();
  PageRefresh(context, p, 1);
  for (ControlRecord *c : {shortOne, tall, edge, silent}) EXPECT_EQ(PageFindControlIcon(p, c), nullptr);

  Set(kScale, 1);  // greys them all
  PageRefresh(context, p, 0);
  const struct {
    ControlRecord *control;
    RECT want;  // in the page's client area
  } placed[] = {
      {shortOne, {80, 44, 100, 64}},
      {tall, {80, 80, 100, 100}},
      {edge, {0, 4, 20, 24}},
  };
  for (const auto &k : placed) {
    SCOPED_TRACE(testing::Message() << "control " << k.control->controlId);
    HWND icon = PageFindControlIcon(p, k.control);
    ASSERT_NE(icon, nullptr);
    const RECT r = ClientRectOf(icon);
    EXPECT_EQ(r.left, k.want.left);
    EXPECT_EQ(r.top, k.want.top);
    EXPECT_EQ(r.right, k.want.right);
    EXPECT_EQ(r.bottom, k.want.bottom);
    EXPECT_EQ(GetWindow(k.control->window, GW_HWNDNEXT), icon) << "right after the control in the z-order";
    EXPECT_EQ(GetWindowLongPtrW(icon, GWLP_WNDPROC), (LONG_PTR)LockIconWindowProc);
    const LONG_PTR style = GetWindowLongPtrW(icon, GWL_STYLE);
    EXPECT_EQ(style & (WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP), WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);
    EXPECT_EQ(style & SS_TYPEMASK, SS_BITMAP);
  }
  EXPECT_EQ(PageFindControlIcon(p, silent), nullptr);
  // A second refresh keeps one icon per control.
  PageRefresh(context, p, 1);
  int icons = 0;
  for (HWND c = GetWindow(window, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
    if (GetWindowLongPtrW(c, GWLP_USERDATA) == (LONG_PTR)shortOne) icons++;
  EXPECT_EQ(icons, 1);

  // A click on the icon explains why the control is disabled.
  HWND icon = PageFindControlIcon(p, shortOne);
  const DWORD boxes = ZeptUiLogCount();
  SendMessageW(icon, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  SendMessageW(icon, WM_KEYUP, VK_SPACE, 0);
  SendMessageW(icon, WM_KEYUP, VK_RETURN, 0);  // not a click
  const auto shown = BoxesSince(boxes);
  ASSERT_EQ(shown.size(), 2u);
  for (const auto &box : shown) {
    EXPECT_EQ(box.text, u"Scale out of range");
    EXPECT_EQ(box.type, (UINT)MB_ICONINFORMATION);
    EXPECT_EQ(box.caption, std::u16string(PrnGetPrinterName(context)));
  }

  // Enabled again: the icons go, also when another child of the control id 0 comes first and an
  // icon no longer follows its control in the z-order.
  HWND other = CreateWindowExW(0, u"STATIC", u"", WS_CHILD | WS_VISIBLE, 300, 300, 10, 10, window, nullptr, nullptr,
                               nullptr);
  ASSERT_NE(other, nullptr);
  SetWindowPos(other, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  SetWindowPos(PageFindControlIcon(p, tall), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  ASSERT_NE(PageFindControlIcon(p, tall), nullptr);
  Set(kScale, 0);
  PageRefresh(context, p, 0);
  for (ControlRecord *c : {shortOne, tall, edge}) EXPECT_EQ(PageFindControlIcon(p, c), nullptr);
  int left = 0;
  for (HWND c = GetWindow(window, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
    if (GetWindowLongPtrW(c, GWLP_WNDPROC) == (LONG_PTR)LockIconWindowProc) left++;
  EXPECT_EQ(left, 0);
  DestroyWindow(other);
}

TEST_F(RefreshTest, IconShowsTheHandWhileTheMouseIsOverIt) {
  ControlRecord *c = Add(2500, 30, u"BUTTON", {100, 50, 140, 64}, kStamp);
  c->infoStringId = kInfoText;
  PageRecord *p = Make();
  Set(kScale, 1);
  PageRefresh(context, p, 1);
  HWND icon = PageFindControlIcon(p, c);
  ASSERT_NE(icon, nullptr);
  PageEngineState &engine = context->workArea->pages;
  HCURSOR hand = LoadCursorW(nullptr, IDC_HAND), pressed = LoadCursorW(nullptr, IDC_CROSS);
  HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
  ASSERT_NE(hand, nullptr);
  const HCURSOR savedCursors[3] = {engine.cursors[0], engine.cursors[1], engine.currentCursor};
  engine.cursors[0] = hand;
  engine.cursors[1] = pressed;
  engine.currentCursor = arrow;
  SetCursor(arrow);
  RECT r = {};
  GetWindowRect(icon, &r);
  EXPECT_EQ(SendMessageW(icon, WM_NCHITTEST, 0, MAKELPARAM(r.left + 5, r.top + 5)), HTCLIENT);
  EXPECT_EQ(engine.currentCursor, hand);
  EXPECT_EQ(engine.savedCursor, arrow);
  EXPECT_EQ(GetCapture(), icon);
  EXPECT_EQ(SendMessageW(icon, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5)), 1) << "inside: the hand stays";
  SendMessageW(icon, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  EXPECT_EQ(engine.currentCursor, pressed);
  const DWORD boxes = ZeptUiLogCount();
  SendMessageW(icon, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(engine.currentCursor, hand);
  EXPECT_EQ(BoxesSince(boxes).size(), 1u);
  // Leaving the icon gives the capture and the cursor back.
  SetCapture(icon);
  SendMessageW(icon, WM_MOUSEMOVE, 0, MAKELPARAM(-5, 30));
  EXPECT_NE(GetCapture(), icon);
  EXPECT_EQ(engine.currentCursor, arrow);
  EXPECT_EQ(engine.savedCursor, nullptr);
  EXPECT_EQ(SendMessageW(icon, WM_NCPAINT, 1, 0), 0);
  engine.cursors[0] = savedCursors[0];
  engine.cursors[1] = savedCursors[1];
  engine.currentCursor = savedCursors[2];
}

TEST_F(RefreshTest, NoIconsWithoutPermission) {
  ControlRecord *c = Add(2500, 30, u"BUTTON", {100, 50, 140, 64}, kStamp);
  c->infoStringId = kInfoText;
  c->lockStringId = 77;
  c->lockItem = 12;
  PageRecord *p = Make();
  PageRefresh(context, p, 1);
  ItemSetUiValueById(context, 707, 2);
  ItemSetUiValueById(context, 711, 1);
  ItemSetUiValueById(context, 706, 1);
  Set(kScale, 1);
  PageRefresh(context, p, 0);
  EXPECT_FALSE(IsWindowEnabled(c->window));
  EXPECT_EQ(PageFindControlIcon(p, c), nullptr);
  EXPECT_EQ(c->infoStringId, 0);
  EXPECT_EQ(c->lockStringId, 0);
  EXPECT_EQ(c->lockItem, 0);
  // Once cleared, a later change shows no icon either.
  ItemSetUiValueById(context, 706, 0);
  Set(kScale, 0);
  PageRefresh(context, p, 0);
  Set(kScale, 1);
  PageRefresh(context, p, 0);
  EXPECT_EQ(PageFindControlIcon(p, c), nullptr);
  ItemSetUiValueById(context, 707, 0);
  ItemSetUiValueById(context, 711, 0);
}

TEST_F(RefreshTest, SpinOfADisabledEditAndIconLists) {
  ControlRecord *spin = Add(2500, 23, u"SCROLLBAR", {100, 50, 116, 70}, kStamp, SBS_VERT);
  ControlRecord *icons = Add(2501, 50, u"LISTBOX", {10, 80, 90, 150});
  PageRecord *p = Make();
  PageRefresh(context, p, 1);
  EXPECT_TRUE(Refreshed(spin));
  Set(kScale, 1);
  gRecorder.seen.clear();
  PageRefresh(context, p, 0);
  EXPECT_FALSE(IsWindowEnabled(spin->window));
  EXPECT_FALSE(Refreshed(spin)) << "a disabled spin is not refreshed";

  // Only the copies changed: icon lists are not invalidated; another change invalidates them.
  const struct {
    WORD item;
    bool invalidated;
  } cases[] = {{12, false}, {8, true}};
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << "item " << k.item);
    UpdateWindow(window);
    ValidateRect(icons->window, nullptr);
    ItemSetValueById(context, k.item, ItemGetValueById(context, k.item, nullptr));
    PageRefresh(context, p, 0);
    RECT r = {};
    EXPECT_EQ(GetUpdateRect(icons->window, &r, FALSE) != FALSE, k.invalidated);
  }
}

TEST_F(RefreshTest, FocusMovesOffADisabledControl) {
  ControlRecord *stamp = Add(2500, 30, u"BUTTON", {100, 50, 140, 64}, kStamp);
  ControlRecord *next = Add(2501, 30, u"BUTTON", {100, 80, 140, 94});
  PageRecord *p = Make();
  PageRefresh(context, p, 1);
  SetFocus(stamp->window);
  ASSERT_EQ(GetFocus(), stamp->window);
  Set(kScale, 1);
  PageRefresh(context, p, 0);
  EXPECT_EQ(GetFocus(), next->window);
}

TEST_F(RefreshTest, NothingWhileInitialisingOrInsideARefresh) {
  ControlRecord *c = Add(2500, 30, u"BUTTON", {100, 50, 140, 64}, kStamp);
  PageRecord *p = Make();
  PageEngineState &engine = context->workArea->pages;
  for (DWORD *word : {&engine.initialising, &engine.refreshGuard}) {
    *word = 1;
    Set(kSort, 1);
    gRecorder.seen.clear();
    PageRefresh(context, p, 1);
    EXPECT_FALSE(Refreshed(c));
    EXPECT_EQ(ItemAnyChanged(context), 1) << "the marks stay for the next refresh";
    *word = 0;
  }
  PageRefresh(context, p, 1);
  EXPECT_TRUE(Refreshed(c));
  EXPECT_EQ(engine.refreshGuard, 0u);
  PageRefresh(context, nullptr, 1);
}

}  // namespace

}  // namespace test_page_refresh
