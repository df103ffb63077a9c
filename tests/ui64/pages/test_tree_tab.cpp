// The container kinds on a page of real windows: the tree view's outline of a small page table
// with the controls' values (secrets as "***", controls without a symbol row as "none"), filled
// afresh each time; the tab control's tabs and the groups of controls it shows and hides.
#include <gtest/gtest.h>

#include <commctrl.h>
#include <iterator>
#include <string>
#include <vector>

#include "core/items/item_text.h"
#include "tests/ui64/pages/page_fixture.h"
#include "tests/ui64/pages/statics_fixture.h"
#include "ui64/pages/tree_tab.h"

namespace test_tree_tab {

namespace {

using namespace statictest;

std::u16string Decimal(ULONGLONG value) {
  const std::string s = std::to_string(value);
  return std::u16string(s.begin(), s.end());
}

class TreeTabTest : public StaticsTest {
 protected:
  // The outline as "text" rows, children indented by two blanks; every item's parameter checked.
  std::vector<std::u16string> Outline() {
    HWND tree = Control(kTree)->window;
    std::vector<std::u16string> out;
    auto text = [&](HTREEITEM item) {
      WCHAR buffer[256] = {};
      TVITEMW get = {};
      get.mask = TVIF_TEXT | TVIF_PARAM;
      get.hItem = item;
      get.pszText = buffer;
      get.cchTextMax = 256;
      EXPECT_TRUE(SendMessageW(tree, TVM_GETITEMW, 0, (LPARAM)&get));
      EXPECT_EQ(get.lParam, (LPARAM)context);
      return std::u16string(buffer);
    };
    auto next = [&](UINT relation, HTREEITEM item) {
      return (HTREEITEM)SendMessageW(tree, TVM_GETNEXTITEM, relation, (LPARAM)item);
    };
    for (HTREEITEM root = next(TVGN_ROOT, nullptr); root && out.size() < 100; root = next(TVGN_NEXT, root)) {
      out.push_back(text(root));
      for (HTREEITEM child = next(TVGN_CHILD, root); child && out.size() < 100; child = next(TVGN_NEXT, child)) {
        out.push_back(u"  " + text(child));
        EXPECT_EQ(next(TVGN_CHILD, child), nullptr);
      }
    }
    return out;
  }
  bool Shown(WORD id) { return (GetWindowLongW(GetDlgItem(pageWindow, id), GWL_STYLE) & WS_VISIBLE) != 0; }
};

TEST_F(TreeTabTest, OutlineListsEveryPageAndControlWithSecretsHidden) {
  SetUi("ZVX_IDC_PRESET_CHOICE_COLOR", ValueOf("IDS_MONO"));
  ruletest::SetUi(context, "ZVX_IDC_PRESET_EDIT_COPIES", 12);
  pagetest::FixturePages fixture;
  fixture.Add(1001, {pagetest::Control(2001, SymbolOf("ZVX_IDC_PRESET_CHOICE_COLOR")),
                     pagetest::Control(2002, SymbolOf("ZVX_IDC_PRINTTYPE_EDIT_PASSWORD")),
                     pagetest::Control(2003, SymbolOf("ZVX_IDC_VERSION_EDIT_USERCODE")),
                     pagetest::Control(2004, SymbolOf("ZVX_IDC_OPTION_BMP_PRINTER")),  // no item: value 0
                     pagetest::Control(2005, 0),
                     pagetest::Control(2006, SymbolOf("ZVX_IDC_PRINTTYPE_EDIT_USERID"))});
  fixture.Add(1002, {pagetest::Control(2101, SymbolOf("ZVX_IDC_PRESET_EDIT_COPIES"))});
  fixture.Add(1003, {});
  fixture.Install(context);
  PageRowTable *table = context->pageTable;
  const char *names[] = {"ZVX_IDD_PRESET", "ZVX_IDD_BASIC", nullptr};  // a page without name: empty
  for (ULONGLONG p = 0; p < table->count; p++) table->rows[p].name = names[p];
  // Some text to store in the secrets, which must not show.
  ItemSetText(context, ItemFindBySymbol(context, (WORD)SymbolOf("ZVX_IDC_PRINTTYPE_EDIT_PASSWORD")), u"1234");
  // A text item shows its text, never the address its UI value is.
  ItemSetText(context, ItemFindBySymbol(context, (WORD)SymbolOf("ZVX_IDC_PRINTTYPE_EDIT_USERID")), u"alice");
  const std::u16string colon(1, (char16_t)0xFF1A);
  const std::vector<std::u16string> want = {
      u"ZVX_IDD_PRESET",
      u"  ZVX_IDC_PRESET_CHOICE_COLOR" + colon + Decimal(ValueOf("IDS_MONO")),
      u"  ZVX_IDC_PRINTTYPE_EDIT_PASSWORD" + colon + u"***",
      u"  ZVX_IDC_VERSION_EDIT_USERCODE" + colon + u"***",
      u"  ZVX_IDC_OPTION_BMP_PRINTER" + colon + u"0",
      u"  none",
      u"  ZVX_IDC_PRINTTYPE_EDIT_USERID" + colon + u"alice",
      u"ZVX_IDD_BASIC",
      u"  ZVX_IDC_PRESET_EDIT_COPIES" + colon + u"12",
      u"",
  };
  ControlRecord *tree = Control(kTree);
  for (int fill = 0; fill < 2; fill++) {  // filled afresh: nothing twice
    EXPECT_EQ(CtlTreeFill(context, &page, tree), 0) << "fill " << fill;
    EXPECT_EQ(Outline(), want) << "fill " << fill;
  }
  EXPECT_EQ(CtlTreeMessage(context, &page, tree, WM_NOTIFY, 0, 0), 0);
  // No window or no context: nothing.
  ControlRecord loose = *tree;
  loose.window = nullptr;
  EXPECT_EQ(CtlTreeFill(context, &page, &loose), 0);
  EXPECT_EQ(CtlTreeFill(nullptr, &page, tree), 0);
  EXPECT_EQ(Outline(), want);
  // As the page shows it: the first page opened, the copies selected.
  HWND window = tree->window;
  HTREEITEM first = (HTREEITEM)SendMessageW(window, TVM_GETNEXTITEM, TVGN_ROOT, 0);
  HTREEITEM second = (HTREEITEM)SendMessageW(window, TVM_GETNEXTITEM, TVGN_NEXT, (LPARAM)first);
  EXPECT_TRUE(SendMessageW(window, TVM_EXPAND, TVE_EXPAND, (LPARAM)first));
  EXPECT_TRUE(SendMessageW(window, TVM_SELECTITEM, TVGN_CARET,
                           SendMessageW(window, TVM_GETNEXTITEM, TVGN_CHILD, (LPARAM)second)));
  ShowWindow(sheet, SW_SHOW);
  ShowWindow(pageWindow, SW_SHOW);
  UpdateWindow(sheet);
  SetFocus(window);
  UpdateWindow(window);
  ExpectGoldenShot(window, "statics_tree_outline.png");
}

TEST_F(TreeTabTest, TabsShowTheirControlsAndHideTheOthers) {
  static constexpr WORD first[] = {kTabA, kTabBoth};
  static constexpr WORD second[] = {kTabB, kTabBoth, 999};  // an id the page lacks is passed over
  static constexpr TabEntry tabs[] = {{kTabCaptionA, 2, first}, {kTabCaptionB, 3, second}};
  static constexpr TabExtra extra = {EXTRA_TABS, 2, tabs};
  ControlRecord *tab = Control(kTab);
  tab->extra = &extra;
  EXPECT_EQ(CtlTabInit(context, &page, tab), 0);
  ASSERT_EQ(SendMessageW(tab->window, TCM_GETITEMCOUNT, 0, 0), 2);
  const char16_t *captions[] = {u"First", u"Second"};
  for (int i = 0; i < 2; i++) {
    WCHAR buffer[32] = {};
    TCITEMW item = {};
    item.mask = TCIF_TEXT | TCIF_PARAM;
    item.pszText = buffer;
    item.cchTextMax = 32;
    ASSERT_TRUE(SendMessageW(tab->window, TCM_GETITEMW, i, (LPARAM)&item));
    EXPECT_EQ(std::u16string(buffer), captions[i]) << i;
    EXPECT_EQ(item.lParam, (LPARAM)context) << i;
  }
  const struct {
    INT select;  // -1: no change of selection
    UINT code;
    bool a, b, both;
  } rows[] = {
      {-1, 0, true, false, true},  // after init: tab 0
      {1, TCN_SELCHANGING, true, false, true},  // before the change: nothing
      {1, TCN_SELCHANGE, false, true, true},
      {0, TCN_SELCHANGE, true, false, true},
      {1, NM_CLICK, true, false, true},  // 4: other notifications: nothing
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    if (rows[i].select >= 0) SendMessageW(tab->window, TCM_SETCURSEL, (WPARAM)rows[i].select, 0);
    if (rows[i].code) {
      NMHDR header = {tab->window, kTab, rows[i].code};
      EXPECT_EQ(CtlTabMessage(context, &page, tab, WM_NOTIFY, kTab, (LPARAM)&header), 0) << "row " << i;
    }
    EXPECT_EQ(Shown(kTabA), rows[i].a) << "row " << i;
    EXPECT_EQ(Shown(kTabB), rows[i].b) << "row " << i;
    EXPECT_EQ(Shown(kTabBoth), rows[i].both) << "row " << i;
  }
  EXPECT_EQ(CtlTabMessage(context, &page, tab, WM_NOTIFY, kTab, 0), 0);
  EXPECT_EQ(CtlTabMessage(context, &page, tab, WM_COMMAND, kTab, 0), 0);
  // An index of no tab hides every listed control.
  CtlTabShowPage(&page, tab, 5);
  EXPECT_FALSE(Shown(kTabA) || Shown(kTabB) || Shown(kTabBoth));
  tab->extra = nullptr;
}

TEST_F(TreeTabTest, TabControlWithoutRecordGetsNoTabsAndHidesNothing) {
  ControlRecord *tab = Control(kTab);
  EXPECT_EQ(CtlTabInit(context, &page, tab), 0);
  EXPECT_EQ(SendMessageW(tab->window, TCM_GETITEMCOUNT, 0, 0), 0);
  CtlTabShowPage(&page, tab, 0);
  NMHDR header = {tab->window, kTab, TCN_SELCHANGE};
  CtlTabMessage(context, &page, tab, WM_NOTIFY, kTab, (LPARAM)&header);
  EXPECT_TRUE(Shown(kTabA) && Shown(kTabB) && Shown(kTabBoth));
  // A record of another kind is no tab record.
  static constexpr WORD other[] = {EXTRA_PREVIEW, 1, 2};
  tab->extra = other;
  EXPECT_EQ(CtlTabInit(context, &page, tab), 0);
  EXPECT_EQ(SendMessageW(tab->window, TCM_GETITEMCOUNT, 0, 0), 0);
  tab->extra = nullptr;
}

}  // namespace

}  // namespace test_tree_tab
