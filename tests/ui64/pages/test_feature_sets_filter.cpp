// The interface library's sets and the messages they take for a control: every message the
// filter leaves out is answered 0 by every set for every control of every page, and changes no
// setting; the messages the sets do take pass the filter.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include <windows.h>
#include "core/catalogue/item_lookup.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_values.h"
#include "tests/core/ctx_context_support.h"
#include "ui64/pages/change_cascade.h"
#include "ui64/pages/engine_services.h"
#include "ui64/pages/feature_sets.h"
#include "ui64/pages/page_bind.h"

namespace test_feature_sets_filter {

namespace {

class FeatureSetsFilter : public ctxtest::SheetContextTest {
 protected:
  // The library's own sets on a context whose pages are bound, as the sheet has them.
  void BindWithLibrarySets() {
    FeatureHandlersFree(context);
    ASSERT_EQ((DWORD)ERROR_SUCCESS, FeatureHandlersCreateFrom(context, gUiFeatureSets, FEATURE_SET_COUNT));
    PageBindControls(context, nullptr);
    pages = context->pageTable;
    ASSERT_NE(nullptr, pages);
    sets = FeatureGetContextSets(context);
    ASSERT_NE(nullptr, sets);
  }
  // Calls f(page, index, control) for each control of every page.
  template <class F>
  void EachControl(F f) {
    for (ULONGLONG p = 0; p < pages->count; p++) {
      PageRecord *page = &pages->rows[p];
      for (LONG c = 0; c < page->controlCount; c++)
        if (ControlRecord *control = PageGetControl(page, c)) f(page, c, control);
    }
  }
  const PageRowTable *pages = nullptr;
  FeatureHandlerHeader *sets = nullptr;
};

TEST_F(FeatureSetsFilter, MessagesLeftOutReachNoSet) {
  // Messages a page receives about its controls in great numbers, and others no set takes.
  const UINT leftOut[] = {WM_DELETEITEM, WM_CTLCOLORMSGBOX, WM_CTLCOLOREDIT, WM_CTLCOLORLISTBOX, WM_CTLCOLORBTN,
                          WM_CTLCOLORDLG, WM_CTLCOLORSCROLLBAR, WM_CTLCOLORSTATIC, WM_WINDOWPOSCHANGING,
                          WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE, WM_SHOWWINDOW, WM_ENABLE, WM_DESTROY, WM_NCDESTROY,
                          WM_NCCALCSIZE, WM_NCPAINT, WM_GETTEXTLENGTH, WM_SETTEXT, WM_GETTEXT, WM_SETFONT,
                          WM_CANCELMODE, WM_STYLECHANGING, WM_STYLECHANGED, WM_PARENTNOTIFY, CB_ADDSTRING,
                          CB_GETITEMDATA, CB_SETITEMDATA, WM_COMPAREITEM, WM_CHARTOITEM, WM_VKEYTOITEM};
  const UINT taken[] = {WM_INITDIALOG, WM_COMMAND, WM_NOTIFY, WM_PAINT, WM_ERASEBKGND, WM_DRAWITEM, WM_MEASUREITEM,
                        WM_CHAR, WM_PASTE, WM_SETFOCUS, WM_KILLFOCUS, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN,
                        WM_VSCROLL, WM_HSCROLL, WM_KEYDOWN, WM_MOUSEMOVE, WM_HELP, WM_CONTEXTMENU, WM_TIMER,
                        PAGE_MSG_ALERT_REFUSED, PRESET_MSG_SELECT, WM_APP + 7};
  for (UINT m : leftOut) EXPECT_FALSE(UiControlMessageTaken(m)) << m;
  for (UINT m : taken) EXPECT_TRUE(UiControlMessageTaken(m)) << m;

  BindWithLibrarySets();
  if (HasFatalFailure()) return;
  const std::vector<BYTE> before(context->devmode, context->devmode + DEVMODE_BUFFER_SIZE);
  size_t offers = 0;
  EachControl([&](PageRecord *page, LONG, ControlRecord *control) {
    for (UINT m : leftOut) {
      for (DWORD s = 0; s < sets->count; s++) {
        const FeatureHandlerSet &set = sets->rows[s];
        if (!set.onMessage) continue;
        EXPECT_EQ(0, set.onMessage(context, page, control, m, 0, 0, set.work))
            << "page " << page->pageId << " control " << control->controlId << " message " << m << " set " << s;
        offers++;
      }
    }
  });
  EXPECT_GT(offers, 10000u);
  EXPECT_EQ(0, memcmp(before.data(), context->devmode, DEVMODE_BUFFER_SIZE));
}

// A set that takes only its own control's commands answers 0 to the command of any other
// control, of the page's end buttons or of a menu, offered for each control of every page, and
// changes no setting; the preset set, whose icon list takes its menu's commands, is offered all.
TEST_F(FeatureSetsFilter, OwnCommandsOnlySetsIgnoreOtherCommands) {
  BindWithLibrarySets();
  if (HasFatalFailure()) return;
  EXPECT_FALSE(sets->rows[FEATURE_SET_PRESETS].ownCommandsOnly);
  const WORD codes[] = {BN_CLICKED, CBN_SELCHANGE, EN_KILLFOCUS, EN_CHANGE, EN_UPDATE, LBN_DBLCLK};
  const std::vector<BYTE> before(context->devmode, context->devmode + DEVMODE_BUFFER_SIZE);
  const DWORD flags = ChangeFlagsGet(context);
  size_t offers = 0;
  EachControl([&](PageRecord *page, LONG c, ControlRecord *control) {
    const ControlRecord *next = PageGetControl(page, (c + 1) % page->controlCount);
    const WORD others[] = {next ? next->controlId : (WORD)0, IDOK, IDCANCEL, 0, 40001, 1002};
    for (WORD id : others) {
      if (id == control->controlId) continue;
      for (WORD code : codes) {
        for (DWORD s = 0; s < sets->count; s++) {
          const FeatureHandlerSet &set = sets->rows[s];
          if (!set.onMessage || !set.ownCommandsOnly) continue;
          EXPECT_EQ(0, set.onMessage(context, page, control, WM_COMMAND, MAKEWPARAM(id, code), 0, set.work))
              << "page " << page->pageId << " control " << control->controlId << " command " << id << " code "
              << code << " set " << s;
          offers++;
        }
      }
    }
  });
  EXPECT_GT(offers, 100000u);
  EXPECT_EQ(0, memcmp(before.data(), context->devmode, DEVMODE_BUFFER_SIZE));
  EXPECT_EQ(flags, ChangeFlagsGet(context));
}

// A set answers 0 to every message of a page its page filter leaves out, for the page itself and
// for each of its controls (their own commands among them), and changes no setting; every set of
// the library names its pages, and each page of the sheets is taken by some set or by none.
TEST_F(FeatureSetsFilter, SetsAnswerNothingOnThePagesTheyLeaveOut) {
  BindWithLibrarySets();
  if (HasFatalFailure()) return;
  for (DWORD s = 0; s < sets->count; s++) EXPECT_NE(nullptr, sets->rows[s].pagesTaken) << "set " << s;
  const UINT messages[] = {WM_INITDIALOG, WM_COMMAND, WM_NOTIFY, WM_PAINT, WM_ERASEBKGND, WM_DRAWITEM,
                           WM_MEASUREITEM, WM_CHAR, WM_PASTE, WM_SETFOCUS, WM_KILLFOCUS, WM_LBUTTONUP,
                           WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_VSCROLL, WM_HSCROLL, WM_KEYDOWN, WM_MOUSEMOVE,
                           WM_HELP, WM_CONTEXTMENU, WM_TIMER, WM_CTLCOLORSTATIC, WM_CTLCOLORLISTBOX,
                           PAGE_MSG_ALERT_REFUSED, PRESET_MSG_SELECT, WM_APP + 7};
  const WORD codes[] = {BN_CLICKED, CBN_SELCHANGE, EN_KILLFOCUS, EN_CHANGE};
  const std::vector<BYTE> before(context->devmode, context->devmode + DEVMODE_BUFFER_SIZE);
  const DWORD flags = ChangeFlagsGet(context);
  size_t offers = 0, pagesTaken = 0;
  for (ULONGLONG p = 0; p < pages->count; p++) {
    PageRecord *page = &pages->rows[p];
    bool taken = false;
    for (DWORD s = 0; s < sets->count; s++) {
      const FeatureHandlerSet &set = sets->rows[s];
      for (UINT m : messages) {
        if (set.pagesTaken(page->pageId, m)) {
          taken = true;
          continue;
        }
        auto expectNothing = [&](ControlRecord *control, WPARAM wParam) {
          EXPECT_EQ(0, set.onMessage(context, page, control, m, wParam, 0, set.work))
              << "page " << page->pageId << " control " << (control ? control->controlId : 0) << " message " << m
              << " set " << s;
          offers++;
        };
        expectNothing(nullptr, 0);
        for (LONG c = 0; c < page->controlCount; c++) {
          ControlRecord *control = PageGetControl(page, c);
          if (!control) continue;
          if (m != WM_COMMAND) {
            expectNothing(control, 0);
            continue;
          }
          for (WORD code : codes) expectNothing(control, MAKEWPARAM(control->controlId, code));
        }
      }
    }
    if (taken) pagesTaken++;
  }
  EXPECT_GT(offers, 100000u);
  EXPECT_GT(pagesTaken, 10u);
  EXPECT_EQ(0, memcmp(before.data(), context->devmode, DEVMODE_BUFFER_SIZE));
  EXPECT_EQ(flags, ChangeFlagsGet(context));
}

// A set's control filter leaves out only what its handler answers 0 to and does nothing with:
// every message, for each control of every page the set takes (its own commands and those of
// other controls and of menus among them), that the filter leaves out is answered 0 and changes
// no setting. The messages the first page of the document sheet lives on pass the filters only
// where a set acts on them.
TEST_F(FeatureSetsFilter, SetsAnswerNothingToTheControlMessagesTheirFiltersLeaveOut) {
  BindWithLibrarySets();
  if (HasFatalFailure()) return;
  const UINT messages[] = {WM_INITDIALOG, WM_COMMAND, WM_NOTIFY, WM_PAINT, WM_ERASEBKGND, WM_DRAWITEM,
                           WM_MEASUREITEM, WM_CHAR, WM_PASTE, WM_SETFOCUS, WM_KILLFOCUS, WM_LBUTTONUP,
                           WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_VSCROLL, WM_HSCROLL, WM_KEYDOWN,
                           WM_MOUSEMOVE, WM_HELP, WM_CONTEXTMENU, WM_TIMER, WM_GETFONT, WM_SETREDRAW,
                           PAGE_MSG_ALERT_REFUSED, PRESET_MSG_SELECT, WM_APP + 7, WM_USER + 5};
  const WORD codes[] = {BN_CLICKED, CBN_SELCHANGE, EN_KILLFOCUS, EN_CHANGE, EN_UPDATE};
  const std::vector<BYTE> before(context->devmode, context->devmode + DEVMODE_BUFFER_SIZE);
  const DWORD flags = ChangeFlagsGet(context);
  size_t offers = 0, filtered = 0;
  for (DWORD s = 0; s < sets->count; s++) {
    const FeatureHandlerSet &set = sets->rows[s];
    if (!set.onMessage || !set.controlsTaken) continue;
    filtered++;
    EachControl([&](PageRecord *page, LONG c, ControlRecord *control) {
      const ControlRecord *next = PageGetControl(page, (c + 1) % page->controlCount);
      for (UINT m : messages) {
        if (set.pagesTaken && !set.pagesTaken(page->pageId, m)) continue;
        std::vector<WPARAM> wParams = {0, 1};
        if (m == WM_COMMAND) {
          wParams.clear();
          const WORD ids[] = {control->controlId, next ? next->controlId : (WORD)0, IDOK, 20002, 20003};
          for (WORD id : ids)
            for (WORD code : codes) wParams.push_back(MAKEWPARAM(id, code));
        }
        for (WPARAM wParam : wParams) {
          const BOOL own = m == WM_COMMAND && LOWORD(wParam) == control->controlId;
          if (set.controlsTaken(page->pageId, control->controlId, m, own)) continue;
          EXPECT_EQ(0, set.onMessage(context, page, control, m, wParam, 0, set.work))
              << "page " << page->pageId << " control " << control->controlId << " message " << m << " wParam "
              << wParam << " set " << s;
          offers++;
        }
      }
    });
  }
  EXPECT_EQ(2u, filtered);
  EXPECT_GT(offers, 10000u);
  EXPECT_EQ(0, memcmp(before.data(), context->devmode, DEVMODE_BUFFER_SIZE));
  EXPECT_EQ(flags, ChangeFlagsGet(context));

  // Painting, colouring and the edits' notifications of the first page reach neither set; the
  // icon list's menu, a refreshing list's choice and an alert's refusal do.
  const FeatureHandlerSet &presets = sets->rows[FEATURE_SET_PRESETS];
  const FeatureHandlerSet &printType = sets->rows[FEATURE_SET_PRINT_METHOD];
  const struct {
    const FeatureHandlerSet *set;
    WORD control;
    UINT message;
    WPARAM wParam;
    bool taken;
  } rows[] = {
      {&presets, 2005, WM_PAINT, 0, false},  // 0
      {&presets, 2019, WM_COMMAND, MAKEWPARAM(2029, EN_CHANGE), false},
      {&presets, 2001, WM_COMMAND, MAKEWPARAM(20002, 0), true},
      {&presets, 2002, WM_COMMAND, MAKEWPARAM(2002, BN_CLICKED), true},
      {&presets, 2001, WM_RBUTTONDOWN, 0, true},
      {&presets, 2005, WM_APP + 7, 0, true},  // 5
      {&printType, 2005, WM_NOTIFY, 0, false},
      {&printType, 2007, WM_COMMAND, MAKEWPARAM(2007, CBN_SELCHANGE), true},
      {&printType, 2005, WM_COMMAND, MAKEWPARAM(2005, CBN_SELCHANGE), false},
      {&printType, 2007, WM_COMMAND, MAKEWPARAM(2017, CBN_SELCHANGE), false},
      {&printType, 2019, PAGE_MSG_ALERT_REFUSED, 0, true},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    const BOOL own = rows[r].message == WM_COMMAND && LOWORD(rows[r].wParam) == rows[r].control;
    EXPECT_EQ(rows[r].taken, rows[r].set->controlsTaken(1001, rows[r].control, rows[r].message, own) != FALSE)
        << "row " << r;
  }
}

}  // namespace

}  // namespace test_feature_sets_filter
