// The control-type table and the dispatch of page and control messages on a page of real
// windows: the feature offers and what stops them, the kind reached only for the named control,
// the refused messages, the page repaint, subclassing once, the interim control procedures, and
// the stepping pictures' activate handler on the sample model.
#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <vector>

#include "rules/rule_eval.h"
#include "tests/rules/rule_test_support.h"
#include "tests/ui64/pages/control_page_fixture.h"
#include "ui64/pages/control_dispatch.h"
#include "ui64/pages/button_kinds.h"
#include "ui64/pages/control_window.h"
#include "ui64/pages/page_proc.h"

namespace test_control_dispatch {

namespace {

using namespace pagetest;

std::vector<WORD> CallsOf(const char *who) {
  std::vector<WORD> out;
  for (const Call &c : Calls())
    if (std::string(c.who) == who) out.push_back(c.control);
  return out;
}

TEST(ControlTypes, TableRowsInKindOrder) {
  const SHORT kinds[] = {1,  2,  3,  4,  5,  6,  21, 24, 22, 41, 42, 43, 44, 45, 46, 47,  48,
                         49, 50, 61, 62, 63, 23, 64, 65, 81, 82, 83, 84, 85, 101, 102, 104, 105};
  ASSERT_EQ(gControlTypeTable.count, std::size(kinds));
  for (size_t i = 0; i < std::size(kinds); i++) {
    const ControlTypeEntry &row = gControlTypeTable.rows[i];
    EXPECT_EQ(row.kind, kinds[i]) << "row " << i;
    EXPECT_EQ(ControlTypeFind(kinds[i]), &row) << "row " << i;
    const bool pushButton = kinds[i] == 21 || kinds[i] == 24;
    EXPECT_EQ(row.windowProc, pushButton ? CtlPushButtonWndProc : CtlWindowProc) << "row " << i;
    const ControlActivateProc activate = kinds[i] == 2 || kinds[i] == 3 ? CtlActivateNextOption
                                         : kinds[i] == 22               ? CtlCheckActivate
                                         : kinds[i] == 41               ? CtlRadioActivate
                                                                        : nullptr;
    EXPECT_EQ(row.activate, activate) << "row " << i;
  }
  for (SHORT missing : {0, 7, 25, 103, -1}) EXPECT_EQ(ControlTypeFind(missing), nullptr) << missing;
}

// The built-in table is searched in one step: every 16-bit kind gets the row a search of the rows
// in table order finds, and a table put in its place is searched as it is.
TEST(ControlTypes, EveryKindFindsTheFirstRowInTableOrder) {
  auto inOrder = [](const ControlTypeTable &table, SHORT kind) -> const ControlTypeEntry * {
    for (size_t i = 0; i < table.count; i++)
      if (table.rows[i].kind == kind) return &table.rows[i];
    return nullptr;
  };
  for (LONG kind = -32768; kind <= 32767; kind++) {
    ASSERT_EQ(ControlTypeFind((SHORT)kind), inOrder(gControlTypeTable, (SHORT)kind)) << kind;
    ASSERT_EQ(ControlTypeFindBuiltIn((SHORT)kind), inOrder(gControlTypeTable, (SHORT)kind)) << kind;
  }
  // Another table with a kind twice and one beyond the built-in kinds.
  ControlTypeEntry rows[4] = {};
  const SHORT kinds[] = {43, 300, 43, -5};
  for (size_t i = 0; i < std::size(rows); i++) rows[i].kind = kinds[i];
  const ControlTypeTable other = {std::size(rows), rows};
  const ControlTypeTable *previous = ControlTypeUseTable(&other);
  for (SHORT kind : {43, 300, -5, 1, 0}) EXPECT_EQ(ControlTypeFind(kind), inOrder(other, kind)) << kind;
  ControlTypeUseTable(previous);
  EXPECT_EQ(ControlTypeFind(43), &gControlTypeTable.rows[11]);
}

TEST_F(ControlPageTest, AttachStopsOnlyAtAFeatureAnswerOfOneAndSubclassesOnce) {
  RecordingTypes types;
  ControlRecord *combo = Control(kCombo);
  const LONG_PTR own = GetWindowLongPtrW(combo->window, GWLP_WNDPROC);
  const struct {
    INT feature;
    INT want;
    bool initRuns;
    bool subclassed;  // after the call
  } rows[] = {
      {1, 0, false, false},  // taken care of by a feature: no subclass, no init
      {2, 7, true, true},
      {0, 7, true, true},  // attached again: the init runs again, the subclass stays the first
  };
  Answer().init = 7;
  for (size_t i = 0; i < std::size(rows); i++) {
    Calls().clear();
    Answer().feature = rows[i].feature;
    EXPECT_EQ(rows[i].want, CtlAttach(context, &page, combo)) << "row " << i;
    ASSERT_FALSE(Calls().empty()) << "row " << i;
    EXPECT_EQ(Calls()[0], (Call{"feature", kCombo, WM_INITDIALOG, 0})) << "row " << i;
    EXPECT_EQ(rows[i].initRuns, CallsOf("init") == std::vector<WORD>{kCombo}) << "row " << i;
    EXPECT_EQ(rows[i].subclassed ? own : 0, combo->savedWindowProc) << "row " << i;
    EXPECT_EQ(rows[i].subclassed ? (LONG_PTR)CtlWindowProc : own, GetWindowLongPtrW(combo->window, GWLP_WNDPROC))
        << "row " << i;
    EXPECT_EQ(rows[i].subclassed ? (LONG_PTR)combo : 0, GetWindowLongPtrW(combo->window, GWLP_USERDATA))
        << "row " << i;
  }
  // Push buttons take their own procedure; a kind without a row is left alone.
  Answer().feature = 0;
  CtlAttach(context, &page, Control(kButton));
  EXPECT_EQ((LONG_PTR)CtlPushButtonWndProc, GetWindowLongPtrW(Window(kButton), GWLP_WNDPROC));
  ControlRecord stranger = *Control(kStatic);
  stranger.kind = 7;
  EXPECT_EQ(0, CtlAttach(context, &page, &stranger));
  EXPECT_EQ(0, stranger.savedWindowProc);
}

TEST_F(ControlPageTest, RefreshRunsTheKindUnlessAFeatureAnswersOne) {
  RecordingTypes types;
  for (INT feature : {0, 1, 2}) {
    Calls().clear();
    Answer().feature = feature;
    CtlRefresh(context, &page, Control(kStatic));
    ASSERT_FALSE(Calls().empty());
    EXPECT_EQ(Calls()[0], (Call{"feature", kStatic, WM_PAINT, 0})) << feature;
    EXPECT_EQ(feature != 1, CallsOf("refresh") == std::vector<WORD>{kStatic}) << feature;
  }
}

TEST_F(ControlPageTest, CommandsReachTheKindOfTheNamedControlOnly) {
  RecordingTypes types;
  const struct {
    INT feature;
    INT kind;
    WORD named;
    INT wantNamed;   // result for the named control
    INT wantOthers;  // result for every other control
    bool kindAsked;
    int paints;
  } rows[] = {
      {0, 1, kCombo, 1, 0, true, 1},  // 0
      {0, 0, kCombo, 0, 0, true, 0},
      {0, 3, kCombo, 3, 0, true, 1},  // any non-zero answer repaints
      {2, 1, kCombo, 2, 2, false, 6},  // any feature answer keeps the kind out
      {1, 1, kCombo, 1, 1, false, 6},
      {0, 1, 999, 0, 0, false, 0},  // 5: a control id the page lacks
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    Calls().clear();
    Answer().feature = rows[i].feature;
    Answer().command = rows[i].kind;
    const WPARAM wParam = MAKEWPARAM(rows[i].named, CBN_SELCHANGE);
    for (ControlRecord &c : controls) {
      INT want = c.controlId == rows[i].named ? rows[i].wantNamed : rows[i].wantOthers;
      EXPECT_EQ(want, PageDispatchCommand(context, &page, &c, wParam, 0)) << "row " << i << " control " << c.controlId;
    }
    EXPECT_EQ(kControlCount, CallsOf("feature").size()) << "row " << i;  // every control is offered it
    EXPECT_EQ(rows[i].kindAsked ? std::vector<WORD>{rows[i].named} : std::vector<WORD>{}, CallsOf("command"))
        << "row " << i;
    EXPECT_EQ(rows[i].paints, TakePostedPaints(pageWindow)) << "row " << i;
  }
}

TEST_F(ControlPageTest, ControlMessagesRefusedOfferedAndRepainted) {
  RecordingTypes types;
  const struct {
    WORD control;
    UINT message;
    WORD state;
    INT feature;
    INT kind;
    INT want;
    bool offered;
    bool kindAsked;
    int paints;
  } rows[] = {
      {kIconList, WM_RBUTTONDOWN, 0, 1, 1, 0, false, false, 0},  // 0: never through the page
      {kIconList, WM_LBUTTONDOWN, 0, 0, 1, 1, true, true, 1},
      {kCombo, WM_RBUTTONDOWN, 0, 0, 1, 1, true, true, 1},
      {kCombo, WM_MOUSEMOVE, 1, 1, 1, 0, false, false, 0},  // hidden
      {kCombo, WM_MOUSEMOVE, 2, 0, 1, 1, true, true, 1},  // hidden bits 2: not "hidden"
      {kCombo, WM_MOUSEMOVE, 3, 0, 1, 1, true, true, 1},  // 5
      {kCombo, WM_MOUSEMOVE, 4, 0, 1, 1, true, true, 1},  // disabled only
      {kCombo, WM_MOUSEMOVE, 0, 2, 1, 2, true, false, 1},
      {kCombo, WM_MOUSEMOVE, 0, 0, 0, 0, true, true, 0},
      {kCombo, WM_DRAWITEM, 0, 0, 1, 1, true, true, 0},  // paints itself
      {kCombo, WM_CTLCOLORLISTBOX, 0, 1, 1, 1, true, false, 0},  // 10
      {kScroll, WM_CTLCOLORSCROLLBAR, 0, 0, 1, 1, true, true, 0},
      {kCombo, WM_MEASUREITEM, 0, 0, 1, 1, true, true, 1},
      {kScroll, WM_LBUTTONDOWN, 0, 0, 1, 0, true, false, 0},  // the kind never sees it
      {kScroll, WM_LBUTTONUP, 0, 0, 1, 1, true, true, 1},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    Calls().clear();
    Answer().feature = rows[i].feature;
    Answer().message = rows[i].kind;
    ControlRecord *c = Control(rows[i].control);
    c->state = rows[i].state;
    EXPECT_EQ(rows[i].want, PageDispatchControlMessage(context, &page, c, rows[i].message, 0, 0)) << "row " << i;
    EXPECT_EQ(rows[i].offered, !CallsOf("feature").empty()) << "row " << i;
    EXPECT_EQ(rows[i].kindAsked, !CallsOf("message").empty()) << "row " << i;
    EXPECT_EQ(rows[i].paints, TakePostedPaints(pageWindow)) << "row " << i;
    c->state = 0;
  }
}

// Messages 7 and WM_CHAR only: what a filtered recorder table takes for a control.
BOOL TakesSevenAndChar(UINT message) { return message == 7 || message == WM_CHAR; }

// The control whose kind answers 1 in the test below; every other kind answers 0.
WORD kindAnswering = 0;
INT AnsweringKindMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam,
                         LPARAM lParam) {
  KindMessage(context, page, control, message, wParam, lParam);
  return control->controlId == kindAnswering ? 1 : 0;
}

// A message the page passes on goes to every shown control in table order: the sets first, when
// the table's filter takes the message for a control (or there is no filter), then the kind; a
// hidden control is passed over and the first answer ends the offers.
TEST_F(ControlPageTest, PageOffersEachControlInTableOrder) {
  RecordingTypes types;
  for (ControlTypeEntry &kind : types.rows) kind.message = AnsweringKindMessage;
  const struct {
    bool filtered;
    UINT message;
    WORD hidden;     // a control whose hidden bits say "hidden"; 0 none
    WORD answering;  // the control whose kind answers 1; 0 none
  } rows[] = {
      {true, WM_DELETEITEM, 0, 0},  // 0 left out by the filter: the kinds only
      {true, WM_CTLCOLORSTATIC, kCombo, 0},
      {true, WM_CHAR, 0, 0},  // taken
      {true, 7, kButton, kScroll},
      {false, WM_DELETEITEM, 0, 0},  // no filter
      {false, WM_CTLCOLORSTATIC, 0, kCombo},  // 5
      {true, WM_DELETEITEM, kStatic, kIconList},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    const auto &row = rows[r];
    FeatureSetControlMessageFilter(row.filtered ? kRecorderSet : nullptr, TakesSevenAndChar);
    ASSERT_EQ((DWORD)ERROR_SUCCESS, FeatureHandlersCreateFrom(context, kRecorderSet, 1));
    const bool setsTake = !row.filtered || TakesSevenAndChar(row.message);
    std::vector<Call> want = {{"feature", 0, row.message, 5}};  // the page's own offer
    for (const FixtureControl &c : kControls) {
      if (c.id == row.hidden) continue;
      if (setsTake) want.push_back({"feature", c.id, row.message, 5});
      want.push_back({"message", c.id, row.message, 5});
      if (c.id == row.answering) break;
    }
    if (row.hidden) Control(row.hidden)->state = 1;
    kindAnswering = row.answering;
    Calls().clear();
    const INT_PTR answer = PageDlgProc(pageWindow, row.message, 5, 0);
    EXPECT_EQ(want, Calls()) << "row " << r;
    EXPECT_EQ(row.answering ? 1 : 0, answer) << "row " << r;
    if (row.hidden) Control(row.hidden)->state = 0;
    kindAnswering = 0;
    TakePostedPaints(pageWindow);
  }
  FeatureSetControlMessageFilter(nullptr, nullptr);
}

// A subclassed control's own messages: the sets see those the table's filter takes (every one
// without a filter) before the control does, and an answer of 1 keeps it from the control; any
// other message goes to the control alone, whatever the sets would answer.
TEST_F(ControlPageTest, SubclassedControlOffersItsMessagesToTheSetsTheFilterLets) {
  ControlRecord *combo = Control(kCombo);
  CtlAttach(context, &page, combo);
  ASSERT_EQ((LONG_PTR)CtlWindowProc, GetWindowLongPtrW(combo->window, GWLP_WNDPROC));
  const struct {
    bool filtered;
    INT feature;  // the set's answer
    UINT message;
    bool setsSee;
    bool controlAdds;  // the control took the CB_ADDSTRING
  } rows[] = {
      {true, 1, CB_ADDSTRING, false, true},  // 0 left out by the filter: the sets' answer is never asked
      {true, 1, WM_SETTEXT, false, false},
      {true, 0, 7, true, false},  // taken
      {false, 0, CB_ADDSTRING, true, true},  // no filter
      {false, 1, CB_ADDSTRING, true, false},  // the set's 1 keeps it from the control
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    const auto &row = rows[r];
    FeatureSetControlMessageFilter(row.filtered ? kRecorderSet : nullptr, TakesSevenAndChar);
    ASSERT_EQ((DWORD)ERROR_SUCCESS, FeatureHandlersCreateFrom(context, kRecorderSet, 1));
    SendMessageW(combo->window, CB_RESETCONTENT, 0, 0);
    Answer().feature = row.feature;
    Calls().clear();
    const WPARAM wParam = 0;
    const LPARAM lParam = row.message == CB_ADDSTRING || row.message == WM_SETTEXT ? (LPARAM)u"entry" : 0;
    SendMessageW(combo->window, row.message, wParam, lParam);
    Answer().feature = 0;
    const std::vector<WORD> offered = CallsOf("feature");
    EXPECT_EQ(row.setsSee ? std::vector<WORD>{kCombo} : std::vector<WORD>{}, offered) << "row " << r;
    if (row.message == CB_ADDSTRING) {
      EXPECT_EQ(row.controlAdds ? 1 : 0, SendMessageW(combo->window, CB_GETCOUNT, 0, 0)) << "row " << r;
    }
  }
  FeatureSetControlMessageFilter(nullptr, nullptr);
}

// The page passes over a message that neither the feature sets nor the kinds may take. Every
// message handler of the built-in table answers 0 to each message the table is said not to take,
// whatever the control, and posts nothing; a table put in its place may take every message.
TEST_F(ControlPageTest, BuiltInKindsAnswerZeroToEveryMessageTheyAreSaidNotToTake) {
  std::vector<UINT> passed;
  for (UINT m = 0; m < WM_USER; m++)
    if (!ControlTypeBuiltInMayTake(m)) passed.push_back(m);
  for (UINT m : {WM_DELETEITEM, WM_CTLCOLORSTATIC, WM_CTLCOLORBTN, WM_CTLCOLOREDIT, WM_WINDOWPOSCHANGED})
    EXPECT_FALSE(CtlKindsMayTakeMessage(m)) << m;
  for (size_t i = 0; i < gControlTypeTable.count; i++) {
    const ControlTypeEntry &row = gControlTypeTable.rows[i];
    if (!row.message) continue;
    for (const FixtureControl &f : kControls) {
      ControlRecord c = *Control(f.id);
      c.kind = row.kind;
      for (UINT m : passed)
        for (LPARAM lParam : {(LPARAM)0, (LPARAM)c.window})
          ASSERT_EQ(0, row.message(context, &page, &c, m, (WPARAM)c.controlId, lParam))
              << "kind " << row.kind << " control " << f.id << " message " << m;
    }
  }
  EXPECT_EQ(0, TakePostedPaints(pageWindow));
  RecordingTypes types;
  for (UINT m : {WM_DELETEITEM, WM_CTLCOLORSTATIC, WM_DRAWITEM}) EXPECT_TRUE(CtlKindsMayTakeMessage(m)) << m;
}

// Each kind is said to take only some of the messages a page passes on: its message handler
// answers 0 to every other one, whatever the control, and posts nothing. A kind without a
// handler takes none; what a kind takes the table as a whole may take; a table put in the
// built-in one's place may take every message of every kind.
TEST_F(ControlPageTest, EachBuiltInKindAnswersZeroToTheMessagesItIsSaidNotToTake) {
  std::vector<UINT> messages;
  for (UINT m = 0; m < WM_USER + 0x100; m++) messages.push_back(m);
  for (UINT m = WM_APP; m < WM_APP + 0x20; m++) messages.push_back(m);
  size_t asked = 0;
  for (size_t i = 0; i < gControlTypeTable.count; i++) {
    const ControlTypeEntry &row = gControlTypeTable.rows[i];
    for (UINT m : messages) {
      if (!ControlTypeBuiltInKindMayTake(row.kind, m)) continue;
      EXPECT_TRUE(row.message) << "kind " << row.kind << " message " << m;
      EXPECT_TRUE(ControlTypeBuiltInMayTake(m)) << "kind " << row.kind << " message " << m;
    }
    if (!row.message) continue;
    for (const FixtureControl &f : kControls) {
      ControlRecord c = *Control(f.id);
      c.kind = row.kind;
      for (UINT m : messages) {
        if (ControlTypeBuiltInKindMayTake(row.kind, m)) continue;
        for (LPARAM lParam : {(LPARAM)0, (LPARAM)c.window}) {
          ASSERT_EQ(0, row.message(context, &page, &c, m, (WPARAM)c.controlId, lParam))
              << "kind " << row.kind << " control " << f.id << " message " << m;
          asked++;
        }
      }
    }
  }
  EXPECT_GT(asked, 100000u);
  EXPECT_EQ(0, TakePostedPaints(pageWindow));
  // The messages the kinds of the sheets' first page draw and colour themselves with.
  EXPECT_TRUE(ControlTypeBuiltInKindMayTake(48, WM_DRAWITEM));
  EXPECT_TRUE(ControlTypeBuiltInKindMayTake(47, WM_CTLCOLORLISTBOX));
  EXPECT_TRUE(ControlTypeBuiltInKindMayTake(84, WM_CTLCOLORSCROLLBAR));
  EXPECT_TRUE(ControlTypeBuiltInKindMayTake(21, WM_MEASUREITEM));
  EXPECT_TRUE(ControlTypeBuiltInKindMayTake(63, WM_KILLFOCUS));
  EXPECT_FALSE(CtlKindMayTakeMessage(48, WM_CTLCOLORLISTBOX));
  EXPECT_FALSE(CtlKindMayTakeMessage(7, WM_DRAWITEM));  // no row
  RecordingTypes types;
  EXPECT_TRUE(CtlKindMayTakeMessage(48, WM_CTLCOLORLISTBOX));
  EXPECT_TRUE(CtlKindMayTakeMessage(1, WM_DELETEITEM));
}

// The sets a page's offer of a message reaches for a control follow their control filters: a
// control that neither a set nor its kind may take is passed over, the others are offered the
// message in table order as before. A command reaches the sets for every control they may take it
// for, and the kind of the named control only.
BOOL TakesSevenForComboAndOwnCommands(WORD pageId, WORD controlId, UINT message, BOOL own) {
  if (pageId != kPageId) return TRUE;
  if (message == WM_COMMAND) return own || controlId == kIconList;
  return message == 7 && controlId == kCombo;
}
static const FeatureHandlerSet kFilteredRecorderSet[] = {
    {0, nullptr, nullptr, FeatureOffer, nullptr, FALSE, nullptr, TakesSevenForComboAndOwnCommands}};

TEST_F(ControlPageTest, PageOffersReachTheSetsTheirControlFiltersLet) {
  ASSERT_EQ((DWORD)ERROR_SUCCESS, FeatureHandlersCreateFrom(context, kFilteredRecorderSet, 1));
  const struct {
    bool recordingKinds;
    UINT message;
    WPARAM wParam;
    std::vector<WORD> sets;   // the controls the set is offered the message for
    std::vector<WORD> kinds;  // the controls whose kind is asked
  } rows[] = {
      {true, 7, 0, {kCombo}, {kStatic, kButton, kCombo, kIconList, kScroll, kGroup}},  // 0
      {true, WM_CTLCOLORLISTBOX, 0, {}, {kStatic, kButton, kCombo, kIconList, kScroll, kGroup}},
      {true, WM_COMMAND, MAKEWPARAM(kScroll, 0), {kIconList, kScroll}, {kScroll}},
      {true, WM_COMMAND, MAKEWPARAM(999, 0), {kIconList}, {}},
      {false, 7, 0, {kCombo}, {}},  // the built-in kinds take nothing of it
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    const auto &row = rows[r];
    std::optional<RecordingTypes> types;
    if (row.recordingKinds) types.emplace();
    Calls().clear();
    PageDlgProc(pageWindow, row.message, row.wParam, 0);
    std::vector<WORD> sets = CallsOf("feature");
    if (!sets.empty() && sets.front() == 0) sets.erase(sets.begin());  // the page's own offer
    EXPECT_EQ(row.sets, sets) << "row " << r;
    std::vector<WORD> kinds = CallsOf(row.message == WM_COMMAND ? "command" : "message");
    EXPECT_EQ(row.kinds, kinds) << "row " << r;
    TakePostedPaints(pageWindow);
  }
}

TEST_F(ControlPageTest, KindSlotsWithoutHandlersAnswerZero) {
  // A kind without a row, and the static text, whose row has no command or message handler.
  for (SHORT kind : {7, 1}) {
    ControlRecord c = *Control(kStatic);
    c.kind = kind;
    EXPECT_EQ(0, CtlDispatchCommand(context, &page, &c, MAKEWPARAM(c.controlId, 0), 0)) << kind;
    EXPECT_EQ(0, CtlDispatchMessage(context, &page, &c, WM_MOUSEMOVE, 0, 0)) << kind;
    EXPECT_EQ(0, PageDispatchCommand(context, &page, &c, MAKEWPARAM(c.controlId, 0), 0)) << kind;
  }
  EXPECT_EQ(0, TakePostedPaints(pageWindow));
  EXPECT_EQ(0, CtlDispatchCommand(context, &page, nullptr, 0, 0));
  EXPECT_EQ(0, PageDispatchControlMessage(context, &page, nullptr, WM_MOUSEMOVE, 0, 0));
}

TEST_F(ControlPageTest, ControlProcedureOffersMessagesThenPassesThemOn) {
  ControlRecord *label = Control(kStatic);
  ASSERT_EQ(0, CtlAttach(context, &page, label));
  const struct {
    INT feature;
    LRESULT want;
  } rows[] = {
      {0, 4},  // the static's own answer: the length of "Item"
      {1, 0},  // consumed
      {2, 4},  // only 1 consumes
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    Calls().clear();
    Answer().feature = rows[i].feature;
    EXPECT_EQ(rows[i].want, SendMessageW(label->window, WM_GETTEXTLENGTH, 0, 0)) << "row " << i;
    EXPECT_EQ(Calls(), (std::vector<Call>{{"feature", kStatic, WM_GETTEXTLENGTH, 0}})) << "row " << i;
  }
  // A page the context does not know: straight to the control's own procedure.
  Answer().feature = 1;
  Calls().clear();
  context->pageTable = ownPages;
  EXPECT_EQ(4, SendMessageW(label->window, WM_GETTEXTLENGTH, 0, 0));
  EXPECT_TRUE(Calls().empty());
  context->pageTable = &pages;
  // Without a record both procedures drop the message.
  HWND loose = CreateWindowExW(0, u"Static", u"abc", WS_CHILD, 0, 0, 10, 10, pageWindow, nullptr, nullptr, nullptr);
  ASSERT_NE(loose, nullptr);
  EXPECT_EQ(0, CtlPushButtonWndProc(loose, WM_GETTEXTLENGTH, 0, 0));
  EXPECT_EQ(0, CtlWindowProc(loose, WM_GETTEXTLENGTH, 0, 0));
  EXPECT_TRUE(Calls().empty());
  // With a record the push-button procedure forwards.
  Answer().feature = 0;
  ControlRecord *button = Control(kButton);
  CtlAttach(context, &page, button);
  Calls().clear();
  SendMessageW(button->window, WM_GETTEXTLENGTH, 0, 0);
  EXPECT_EQ(Calls(), (std::vector<Call>{{"feature", kButton, WM_GETTEXTLENGTH, 0}}));
  DestroyWindow(loose);
}

// ---- the stepping pictures -------------------------------------------------------------------

using namespace ruletest;

TEST(ActivateNextOption, StepsWrapsAndSkipsExcludedOptions) {
  RuleContext rc(LockModelText());
  ASSERT_NE(nullptr, rc.model);
  const char *nup = "ZVX_IDC_EDIT_CHOICE_NUP_KIND";
  const char *color = "ZVX_IDC_PRESET_CHOICE_COLOR";
  const struct {
    const char *symbol;
    const char *from;  // null: a value no option has
    DWORD duplex;      // duplex excludes the mono option of the colour list
    INT want;
    const char *to;  // null: unchanged
  } rows[] = {
      {nup, "IDS_NUP_2IN1", 0, 1, "IDS_NUP_4IN1"},  // 0
      {nup, "IDS_NUP_9IN1", 0, 1, "IDS_NUP_16IN1"},
      {nup, "IDS_NUP_16IN1", 0, 1, "IDS_NUP_2IN1"},  // wraps round
      {nup, nullptr, 0, 0, nullptr},
      {color, "IDS_COLOR", 0, 1, "IDS_MONO"},
      {color, "IDS_COLOR", 1, 1, "IDS_COLOR"},  // 5: the single selectable option stays, handled
      {color, "IDS_MONO", 1, 1, "IDS_COLOR"},
      {"ZVX_IDC_PRESET_EDIT_COPIES", nullptr, 0, 0, nullptr},  // not a list
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    SetUi(rc.context, "ZVX_IDC_EDIT_CHOICE_DUPLEX", rows[i].duplex);
    ControlRecord control = {};
    control.symbol = SymbolOf(rows[i].symbol);
    control.item = ItemFindBySymbol(rc.context, (WORD)control.symbol);
    control.node = (UiNode *)NodeOf(rc.context, rows[i].symbol);
    ASSERT_NE(control.node, nullptr) << "row " << i;
    const ULONGLONG before = rows[i].from ? ValueOf(rows[i].from) : 0x7777;
    CtlSetUiValue(rc.context, &control, before);
    const ULONGLONG start = CtlGetUiValue(rc.context, &control);
    EXPECT_EQ(rows[i].want, CtlActivateNextOption(rc.context, nullptr, &control, WM_LBUTTONUP, 0, 0)) << "row " << i;
    EXPECT_EQ(rows[i].to ? (ULONGLONG)ValueOf(rows[i].to) : start, CtlGetUiValue(rc.context, &control)) << "row " << i;
  }
  // No node, no model.
  ControlRecord unbound = {};
  EXPECT_EQ(0, CtlActivateNextOption(rc.context, nullptr, &unbound, WM_LBUTTONUP, 0, 0));
  EXPECT_EQ(0, CtlActivateNextOption(rc.context, nullptr, nullptr, WM_LBUTTONUP, 0, 0));
}

}  // namespace

}  // namespace test_control_dispatch
