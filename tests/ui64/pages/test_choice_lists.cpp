// The choice lists on a live page: filling from the node's options by the rules, the selection
// by the item's value (16-bit items compared on their low word in combo boxes only), the user's
// picks through the page procedure (select, re-select, a hidden option, a page that is not the
// active one), and the owner-drawn combo and picture lists against golden shots.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "core/catalogue/item_types.h"
#include "tests/ui64/pages/lists_fixture.h"
#include "ui64/pages/tooltips.h"

namespace test_choice_lists {

namespace {

using namespace liststest;

class ChoiceListsTest : public ListsTest {
 protected:
  WORD ItemOf(const char *symbol) {
    const ItemSymbol *s = ItemSymbolFindByName(symbol);
    return s ? s->itemId : 0;
  }
  void Mono(bool on) { SetUi(ItemOf("ZVX_IDC_PRESET_CHOICE_COLOR"), Value(on ? "IDS_MONO" : "IDS_COLOR")); }
  void Duplex(bool on) { SetUi(ItemOf("ZVX_IDC_EDIT_CHOICE_DUPLEX"), on ? 1 : 0); }
  std::u16string ComboText(WORD id, LRESULT index) {
    WCHAR text[64] = {};
    SendMessageW(Window(id), CB_GETLBTEXT, (WPARAM)index, (LPARAM)text);
    return text;
  }
  // The first devmode row of one of `kinds` whose stored value is its own (no value map).
  ItemRow *PlainItemOfKind(std::initializer_list<DWORD> kinds) {
    for (ULONGLONG i = 0; i < context->itemTable->count; i++) {
      ItemRow *row = &context->itemTable->rows[i];
      bool wanted = false;
      for (DWORD kind : kinds) wanted = wanted || ItemTypeGetKind(row->type) == kind;
      if (wanted && ItemTypeGetArea(row->type) == ITEM_AREA_DEVMODE &&
          (!row->side || !row->side->valueMap))
        return row;
    }
    return nullptr;
  }
};

// Every kind lists the node's options that the rules do not leave out, in model order, each
// with its value id; an option that is only greyed stays. Combo boxes and list boxes show the
// option's string; the picture lists' entries have no text.
TEST_F(ChoiceListsTest, FillTakesTheOptionsTheRulesLeave) {
  struct Case {
    bool mono, duplex;
    std::vector<DWORD> want;
  };
  const Case cases[] = {
      {false, false, {kNup2, kNup4, kNup9, kNup16}},
      {true, false, {kNup2, kNup4, kNup16}},
      {true, true, {kNup2, kNup4, kNup16}},
  };
  Open();
  for (const Case &c : cases) {
    Mono(c.mono);
    Duplex(c.duplex);
    for (WORD id : {kCombo, kDrawnCombo, kList, kTextList, kToggle}) {
      ControlRecord *control = Ctl(id);
      ASSERT_NE(control->window, nullptr) << id;
      const bool combo = id == kCombo || id == kDrawnCombo;
      const ControlTypeEntry *row = ControlTypeFind(control->kind);
      ASSERT_NE(row, nullptr);
      row->init(context, &page, control);
      EXPECT_EQ(Entries(id, combo), c.want) << "control " << id << " mono " << c.mono;
    }
    EXPECT_EQ(ComboText(kCombo, 1), u"4 in 1");
    WCHAR text[32] = {u'x'};
    SendMessageW(Window(kTextList), LB_GETTEXT, 0, (LPARAM)text);
    EXPECT_EQ(std::u16string(text), u"");
  }
  CtlPictureListFill(context, &page, Ctl(kPictureList));
  EXPECT_EQ(Entries(kPictureList, false), (std::vector<DWORD>{kDuplexLong, kDuplexShort, kDuplexRight}));
}

// A combo box's fill selects the entry of the item's value, none when the rules left its option
// out, also over an earlier selection; a sorted combo box, whose entries do not follow the
// options' order, selects the entry whose data is the value.
TEST_F(ChoiceListsTest, ComboFillSelectsTheItemsValue) {
  Open();
  ControlRecord *combo = Ctl(kCombo);
  HWND sortedWindow = CreateWindowExW(0, u"COMBOBOX", u"", WS_CHILD | CBS_DROPDOWNLIST | CBS_SORT, 4, 200, 90, 80,
                                      GetParent(combo->window), nullptr, nullptr, nullptr);
  ASSERT_NE(sortedWindow, nullptr);
  ControlRecord sorted = *combo;
  sorted.window = sortedWindow;
  sorted.savedWindowProc = 0;
  struct Case {
    bool mono;
    WORD value;
    LRESULT want, wantSorted;  // "16 in 1" sorts first
  };
  const Case cases[] = {
      {false, kNup2, 0, 1}, {false, kNup9, 2, 3}, {false, kNup16, 3, 0}, {true, kNup16, 2, 0}, {true, kNup9, -1, -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "mono " << c.mono << " value " << c.value);
    Mono(c.mono);
    SetUi(combo->item->id, c.value);
    for (HWND w : {combo->window, sortedWindow}) SendMessageW(w, CB_SETCURSEL, 0, 0);
    CtlComboFill(context, &page, combo);
    CtlComboFill(context, &page, &sorted);
    EXPECT_EQ(Selection(kCombo, true), c.want);
    EXPECT_EQ(SendMessageW(sortedWindow, CB_GETCURSEL, 0, 0), c.wantSorted);
    const LRESULT at = SendMessageW(sortedWindow, CB_GETCURSEL, 0, 0);
    if (at >= 0) {
      EXPECT_EQ(SendMessageW(sortedWindow, CB_GETITEMDATA, (WPARAM)at, 0), (LRESULT)c.value);
    }
  }
  DestroyWindow(sortedWindow);
}

// A control without an item is left alone; a node without options empties the list.
TEST_F(ChoiceListsTest, FillWithoutItemOrOptions) {
  Open();
  ControlRecord bare = *Ctl(kCombo);
  bare.item = nullptr;
  CtlComboFill(context, &page, &bare);
  EXPECT_EQ(Entries(kCombo, true).size(), 4u);
  ControlRecord noNode = *Ctl(kList);
  noNode.node = nullptr;
  CtlListFill(context, &page, &noNode);
  EXPECT_TRUE(Entries(kList, false).empty());
  EXPECT_EQ(Selection(kList, false), LB_ERR);
}

// The selection follows the item's value: a combo box compares only the low word of 16-bit
// items, so an i16 -1 selects the entry 65535; a list box compares the whole value. No entry:
// the combo and list boxes clear their selection; the owner-drawn combo keeps its own and
// looks again only for an item with a change mark.
TEST_F(ChoiceListsTest, SelectionByValueWidth) {
  Open();
  // A 16-bit signed item, and an item compared whole (both hold -1 as 0xFFFFFFFF).
  ItemRow *i16 = PlainItemOfKind({ITEM_KIND_I16});
  ItemRow *i32 = PlainItemOfKind({ITEM_KIND_I32, ITEM_KIND_U32, ITEM_KIND_I8});
  ASSERT_NE(i16, nullptr);
  ASSERT_NE(i32, nullptr);
  ItemSetUiValue(context, i16, (ULONGLONG)-1);
  ItemSetUiValue(context, i32, (ULONGLONG)-1);
  struct Case {
    WORD id;
    ItemRow *item;
    bool marked;
    LRESULT before, want;
  };
  const Case cases[] = {
      {kCombo, i16, true, 0, 1},          {kCombo, i32, true, 0, -1},
      {kList, i16, true, 0, -1},          {kList, i32, true, 0, -1},
      {kDrawnCombo, i16, true, 0, 1},     {kDrawnCombo, i32, true, 0, 0},
      {kDrawnCombo, i16, false, 0, 0},
  };
  for (const Case &c : cases) {
    const bool combo = c.id != kList;
    HWND w = Window(c.id);
    SendMessageW(w, combo ? CB_RESETCONTENT : LB_RESETCONTENT, 0, 0);
    for (DWORD data : {1u, 65535u}) {
      const LRESULT at = SendMessageW(w, combo ? CB_ADDSTRING : LB_ADDSTRING, 0, (LPARAM)u"entry");
      SendMessageW(w, combo ? CB_SETITEMDATA : LB_SETITEMDATA, (WPARAM)at, (LPARAM)data);
    }
    SendMessageW(w, combo ? CB_SETCURSEL : LB_SETCURSEL, (WPARAM)c.before, 0);
    c.item->state = (c.item->state & ~ITEM_STATE_CHANGE_MASK) | (c.marked ? ITEM_STATE_CHANGED : 0);
    ControlRecord bound = *Ctl(c.id);
    bound.item = c.item;
    ControlTypeFind(bound.kind)->refresh(context, &page, &bound);
    EXPECT_EQ(Selection(c.id, combo), c.want)
        << "control " << c.id << (c.item == i16 ? " i16" : " i32") << (c.marked ? " marked" : "");
  }
}

// The user's picks in a combo box, through the page procedure. A new option is stored and
// raises notification 67; 4 in 1 shows its information alert and is kept; picking it again
// shows the alert again; a greyed option shows the control's information text and changes
// nothing, its entry giving way to the old value's (none: no selection); on a page that is not
// the sheet's active page nothing happens; without an information text a greyed option is
// stored like any other.
TEST_F(ChoiceListsTest, ComboPicks) {
  struct Case {
    const char *what;
    WORD control;
    bool duplex;
    bool mono;
    DWORD before;        // the item's value before the pick
    DWORD pick;          // the value of the entry picked
    bool otherPage;
    bool noInfoText;
    DWORD want;          // the item's value after the pick
    LRESULT wantIndex;   // the entry selected after it
    std::u16string box;  // the text of the one box shown; empty: none
    int notified;        // notifications 67
  };
  const Case cases[] = {
      {"select", kCombo, false, false, kNup2, kNup9, false, false, kNup9, 2, u"", 1},
      {"alert", kDrawnCombo, false, false, kNup2, kNup4, false, false, kNup4, 1, u"4 in 1 is set.", 1},
      {"re-select", kCombo, false, false, kNup4, kNup4, false, false, kNup4, 1, u"4 in 1 is set.", 0},
      {"hidden", kDrawnCombo, true, false, kNup2, kNup16, false, false, kNup2, 0, u"16 in 1 needs one-sided printing.", 0},
      {"hidden, old value left out", kCombo, true, true, kNup9, kNup16, false, false, kNup9, -1,
       u"16 in 1 needs one-sided printing.", 0},
      {"hidden, no text", kCombo, true, false, kNup2, kNup16, false, true, kNup16, 3, u"", 1},
      {"inactive page", kCombo, false, false, kNup2, kNup9, true, false, kNup2, 2, u"", 0},
  };
  Open();
  for (const Case &c : cases) {
    Mono(c.mono);
    Duplex(c.duplex);
    SetUi(kItemNupKind, c.before);
    ControlRecord *control = Ctl(c.control);
    control->infoStringId = c.noInfoText ? 0 : kInfoText;
    CtlComboFill(context, &page, control);
    const std::vector<DWORD> entries = Entries(c.control, true);
    LRESULT index = -1;
    for (size_t i = 0; i < entries.size(); i++)
      if (entries[i] == c.pick) index = (LRESULT)i;
    ASSERT_GE(index, 0) << c.what;
    context->currentPageId = c.otherPage ? kPageId + 1 : kPageId;
    gSeen = {};
    const DWORD boxes = ZeptUiLogCount();
    Pick(c.control, index, true);
    EXPECT_EQ(Ui(kItemNupKind), c.want) << c.what;
    EXPECT_EQ(Selection(c.control, true), c.wantIndex) << c.what;
    const std::vector<Box> shown = BoxesSince(boxes);
    if (c.box.empty()) {
      EXPECT_TRUE(shown.empty()) << c.what;
    } else {
      ASSERT_EQ(shown.size(), 1u) << c.what;
      EXPECT_EQ(shown[0].text, c.box) << c.what;
      if (c.box == u"16 in 1 needs one-sided printing.") {
        EXPECT_EQ(shown[0].caption, u"Information") << c.what;
        EXPECT_EQ(shown[0].type, (UINT)(MB_ICONINFORMATION | MB_OK)) << c.what;
      }
    }
    EXPECT_EQ(gSeen.Count(FEATURE_NOTIFY_COMBO_CHANGED), c.notified) << c.what;
    if (c.notified) {
      EXPECT_EQ(gSeen.comboChanged[0], control) << c.what;
    }
  }
  context->currentPageId = kPageId;
}

// The user's picks in the list kinds, on any page: a new option is stored; the current one
// picked again does nothing (not even its alert); a greyed option shows the information text
// and selects the current value's entry again.
TEST_F(ChoiceListsTest, ListPicks) {
  struct Case {
    const char *what;
    WORD control;
    WORD item;
    bool duplex;
    DWORD before, pick, want;
    LRESULT wantIndex;
    int boxes;
  };
  const Case cases[] = {
      {"select", kList, kItemNupKind, false, kNup2, kNup4, kNup4, 1, 1},
      {"re-select", kList, kItemNupKind, false, kNup4, kNup4, kNup4, 1, 0},
      {"picture list", kPictureList, kItemDuplexType, false, kDuplexLong, kDuplexRight, kDuplexRight, 2, 0},
      {"hidden", kTextList, kItemNupKind, true, kNup9, kNup16, kNup9, 2, 1},
  };
  Open();
  context->currentPageId = kPageId + 1;
  for (const Case &c : cases) {
    Duplex(c.duplex);
    SetUi(c.item, c.before);
    ControlRecord *control = Ctl(c.control);
    ControlTypeFind(control->kind)->init(context, &page, control);
    const std::vector<DWORD> entries = Entries(c.control, false);
    LRESULT index = -1;
    for (size_t i = 0; i < entries.size(); i++)
      if (entries[i] == c.pick) index = (LRESULT)i;
    ASSERT_GE(index, 0) << c.what;
    const DWORD boxes = ZeptUiLogCount();
    Pick(c.control, index, false);
    EXPECT_EQ(Ui(c.item), c.want) << c.what;
    EXPECT_EQ(Selection(c.control, false), c.wantIndex) << c.what;
    EXPECT_EQ(BoxesSince(boxes).size(), (size_t)c.boxes) << c.what;
  }
  context->currentPageId = kPageId;
}

// Other notifications and a pick without a selection are not the lists' business.
TEST_F(ChoiceListsTest, CommandsOtherThanSelectionChanges) {
  Open();
  SetUi(kItemNupKind, kNup2);
  for (WORD id : {kCombo, kList}) {
    const bool combo = id == kCombo;
    ControlRecord *control = Ctl(id);
    const ControlCommandProc command =
        combo ? CtlComboCommand : CtlListCommand;
    SendMessageW(Window(id), combo ? CB_SETCURSEL : LB_SETCURSEL, 2, 0);
    EXPECT_EQ(command(context, &page, control, MAKEWPARAM(id, combo ? CBN_DROPDOWN : LBN_DBLCLK), 0), 0);
    SendMessageW(Window(id), combo ? CB_SETCURSEL : LB_SETCURSEL, (WPARAM)-1, 0);
    EXPECT_EQ(command(context, &page, control, MAKEWPARAM(id, combo ? CBN_SELCHANGE : LBN_SELCHANGE), 0), 0);
    EXPECT_EQ(Ui(kItemNupKind), kNup2);
  }
}

// The owner-drawn combo dropped down with duplex on: 16 in 1 greyed behind the mark, the
// selected entry highlighted, and the selected entry's tooltip prepared beside the list.
TEST_F(ChoiceListsTest, DroppedDownComboShot) {
  Duplex(true);
  SetUi(kItemNupKind, kNup4);
  Open();
  ShowWindow(pageWindow, SW_SHOW);
  ZeptUiPump();
  SendMessageW(Window(kDrawnCombo), CB_SHOWDROPDOWN, TRUE, 0);
  ZeptUiPump();
  EXPECT_EQ(context->workArea->pages.tooltipControlId, kDrawnCombo);
  const std::string shot = ShotPath("lists_combo_dropped.png");
  ASSERT_TRUE(ZeptShotWrite(nullptr, shot.c_str()));
  SendMessageW(Window(kDrawnCombo), CB_SHOWDROPDOWN, FALSE, 0);
  ExpectGoldenShot(shot, "lists_combo_dropped.png");
}

// The picture list (each duplex binding's picture over the entry's fill, the short edge
// selected) and the text list of a kind-47 list without the picture flag (16 in 1 greyed with
// the mark, 4 in 1 selected).
TEST_F(ChoiceListsTest, PictureListsShot) {
  Duplex(true);
  SetUi(kItemNupKind, kNup4);
  SetUi(kItemDuplexType, kDuplexShort);
  Open();
  ShowWindow(pageWindow, SW_SHOW);
  ZeptUiPump();
  EXPECT_EQ(Selection(kPictureList, false), 1);
  const std::string shot = ShotPath("lists_picture_lists.png");
  ASSERT_TRUE(ZeptShotWrite(sheet, shot.c_str()));
  ExpectGoldenShot(shot, "lists_picture_lists.png");
}

// The list colour answers only the control's own list: the button-face brush while disabled.
TEST_F(ChoiceListsTest, ListColour) {
  Open();
  ControlRecord *control = Ctl(kPictureList);
  SetWindowLongPtrW(pageWindow, DWLP_MSGRESULT, 0);
  EXPECT_EQ(CtlPictureListDraw(context, &page, control, WM_CTLCOLORLISTBOX, 0, (LPARAM)Window(kList)), 0);
  EXPECT_EQ(CtlPictureListDraw(context, &page, control, WM_CTLCOLORLISTBOX, 0, (LPARAM)control->window), 1);
  EXPECT_EQ(GetWindowLongPtrW(pageWindow, DWLP_MSGRESULT), (LONG_PTR)GetStockObject(WHITE_BRUSH));
  control->state |= 0x4;
  EXPECT_EQ(CtlPictureListDraw(context, &page, control, WM_CTLCOLORLISTBOX, 0, (LPARAM)control->window), 1);
  EXPECT_EQ(GetWindowLongPtrW(pageWindow, DWLP_MSGRESULT), (LONG_PTR)context->workArea->gdiObjects[0]);
  control->state &= ~0x4;
}

// An entry text longer than the buffer is not read.
TEST_F(ChoiceListsTest, EntryTextReadOnlyWhenItFits) {
  Open();
  HWND w = Window(kList);
  SendMessageW(w, LB_RESETCONTENT, 0, 0);
  SendMessageW(w, LB_ADDSTRING, 0, (LPARAM)u"PresetList12");
  WCHAR buffer[13] = {u'x'};
  EXPECT_TRUE(CtlReadEntryText(w, FALSE, 0, buffer, 13));
  EXPECT_EQ(std::u16string(buffer), u"PresetList12");
  EXPECT_FALSE(CtlReadEntryText(w, FALSE, 0, buffer, 12));
  EXPECT_EQ(buffer[0], 0);
  EXPECT_FALSE(CtlReadEntryText(w, FALSE, 5, buffer, 13));
}

}  // namespace

}  // namespace test_choice_lists
