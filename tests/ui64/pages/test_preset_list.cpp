// The preset icon list and the toggle list on a live page: the preset list never longer than the
// stored presets, a pick loading its preset (and falling back to the first one, with a beep,
// when the node's alert refuses it), each entry drawn from its preset's settings with the
// settings, change marks, change flags and history left exactly as they were and no box shown;
// the entry texts of the user settings file; the toggle list switching the record's items, none
// past the record; golden shots of both lists.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/items/devmode_history.h"
#include "tests/ui64/pages/lists_fixture.h"

namespace test_preset_list {

namespace {

using namespace liststest;

class PresetListTest : public ListsTest {
 protected:
  std::string PresetName() {
    const BYTE *name = PresetGetNameBuffer(context);
    return name ? std::string((const char *)name) : std::string();
  }
  // Draws entry `index` of the control into a memory DC, as the list asks for it.
  void DrawEntry(ControlRecord *control, UINT index, UINT action, UINT state, ControlMessageProc draw) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 120, 120);
    HGDIOBJ old = SelectObject(dc, bitmap);
    DRAWITEMSTRUCT item = {ODT_LISTBOX, control->controlId, index, action, state, control->window, dc,
                           {0, 0, 108, 107}, (ULONG_PTR)SendMessageW(control->window, LB_GETITEMDATA, index, 0)};
    EXPECT_EQ(draw(context, &page, control, WM_DRAWITEM, control->controlId, (LPARAM)&item), 1);
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
  }
  std::vector<ULONGLONG> States() {
    std::vector<ULONGLONG> out;
    for (ULONGLONG i = 0; i < context->itemTable->count; i++) out.push_back(context->itemTable->rows[i].state);
    return out;
  }
};

// One entry per stored preset while the node offers options: the preset key as text, the value
// id as data; the entry of the item's value selected.
TEST_F(PresetListTest, FillStopsAtTheStoredCount) {
  struct Case {
    std::vector<std::u16string> names;
    std::vector<DWORD> want;
  };
  const Case cases[] = {
      {{u"Office", u"Draft", u"Photo"}, {119, 120, 121}},
      {{}, {}},
      {{u"A", u"B", u"C", u"D", u"E", u"F"}, {119, 120, 121, 122}},  // the node offers four
  };
  Open();
  ControlRecord *control = Ctl(kPresetList);
  for (const Case &c : cases) {
    WritePresets(c.names);
    SetUi(kItemPresetNo, 120);
    CtlPresetListFill(context, &page, control);
    EXPECT_EQ(Entries(kPresetList, false), c.want) << c.names.size();
    EXPECT_EQ(Selection(kPresetList, false), c.want.size() > 1 ? 1 : -1) << c.names.size();
    if (!c.want.empty()) {
      WCHAR text[32] = {};
      SendMessageW(control->window, LB_GETTEXT, 0, (LPARAM)text);
      EXPECT_EQ(std::u16string(text), u"PresetList0");
    }
  }
}

// Picking a preset loads it and keeps it; a pick the node's alert refuses (Cancel) loads the
// first preset instead, with a beep. The history ends as deep as it was.
TEST_F(PresetListTest, PickLoadsThePreset) {
  struct Case {
    const char *what;
    LRESULT pick;
    int answer;  // queued for the alert; 0: none expected
    DWORD want;
    std::string name;
    int beeps;
  };
  const Case cases[] = {
      {"second", 1, 0, 120, "Draft", 0},
      {"third, refused", 2, IDCANCEL, 119, "Office", 1},
      {"third, accepted", 2, IDOK, 121, "Photo", 0},
  };
  WritePresets({u"Office", u"Draft", u"Photo"});
  Open();
  for (const Case &c : cases) {
    SetUi(kItemPresetNo, 119);
    CtlPresetListFill(context, &page, Ctl(kPresetList));
    if (c.answer) {
      ASSERT_TRUE(ZeptUiQueueAnswers(&c.answer, 1));
    }
    const DWORD depth = DevmodeHistoryGetDepth(context);
    const DWORD events = ZeptUiEventCount();
    const DWORD boxes = ZeptUiLogCount();
    Pick(kPresetList, c.pick, false);
    EXPECT_EQ(Ui(kItemPresetNo), c.want) << c.what;
    EXPECT_EQ(PresetName(), c.name) << c.what;
    EXPECT_EQ(Selection(kPresetList, false), (LRESULT)(c.want - 119)) << c.what;
    EXPECT_EQ(DevmodeHistoryGetDepth(context), depth) << c.what;
    EXPECT_EQ(EventsSince(events, "MessageBeep 0xFFFFFFFF"), c.beeps) << c.what;
    const std::vector<Box> shown = BoxesSince(boxes);
    EXPECT_EQ(shown.size(), c.answer ? 1u : 0u) << c.what;
    if (c.answer && shown.size() == 1) {
      EXPECT_EQ(shown[0].text, u"4 in 1 is set.") << c.what;
    }
    EXPECT_EQ(ZeptUiPendingAnswers(), 0u) << c.what;
  }
}

// Drawing the entries (selected or not, whole or a selection change) leaves the settings, the
// items' change marks and state, the change flags, the dirty flag and the history as they were,
// shows no box, and with every history level in use drops none of them.
TEST_F(PresetListTest, DrawingLeavesTheSettingsAsTheyWere) {
  WritePresets({u"Office", u"Draft", u"Photo"});
  Open();
  ControlRecord *control = Ctl(kPresetList);
  SetUi(kItemPresetNo, 120);
  SetUi(kItemColor, 2);  // marked changed
  context->itemTable->rows[0].state &= ~ITEM_STATE_CHANGE_MASK;
  ChangeFlagsAdd(context, 0x10000);
  for (int full = 0; full < 2; full++) {
    if (full)
      while (DevmodeHistoryGetDepth(context) < DEVMODE_HISTORY_DEPTH) DevmodeHistoryPush(context);
    const std::vector<BYTE> devmode(context->devmode, context->devmode + DEVMODE_BUFFER_SIZE);
    const std::vector<ULONGLONG> states = States();
    const DWORD flags = ChangeFlagsGet(context), dirty = context->workArea->dirty;
    const DWORD depth = DevmodeHistoryGetDepth(context);
    const BYTE *oldest = context->workArea->history[depth - 1];
    const DWORD boxes = ZeptUiLogCount();
    struct Draw {
      UINT index, action, state;
    };
    for (const Draw &d : {Draw{0, ODA_DRAWENTIRE, 0}, Draw{1, ODA_DRAWENTIRE, ODS_SELECTED},
                          Draw{1, ODA_SELECT, ODS_SELECTED | ODS_FOCUS}, Draw{2, ODA_FOCUS, ODS_FOCUS}})
      DrawEntry(control, d.index, d.action, d.state, CtlPresetListDraw);
    EXPECT_EQ(std::vector<BYTE>(context->devmode, context->devmode + DEVMODE_BUFFER_SIZE), devmode) << full;
    EXPECT_EQ(States(), states) << full;
    EXPECT_EQ(ChangeFlagsGet(context), flags) << full;
    EXPECT_EQ(context->workArea->dirty, dirty) << full;
    EXPECT_EQ(DevmodeHistoryGetDepth(context), depth) << full;
    EXPECT_EQ(context->workArea->history[depth - 1], oldest) << full;
    EXPECT_EQ(ZeptUiLogCount(), boxes) << full;
  }
}

// The name and comment of an entry's preset; an unknown kind, an entry past the list and an
// entry whose text is no key give empty texts.
TEST_F(PresetListTest, EntryTexts) {
  WritePresets({u"Office", u"Draft"});
  Open();
  HWND list = Window(kPresetList);
  SendMessageW(list, LB_ADDSTRING, 0, (LPARAM)u"PresetList1WithATailTooLongForAnyKey");
  struct Case {
    LONG index;
    DWORD kind;
    std::u16string want;
  };
  const Case cases[] = {
      {1, PRESET_ENTRY_NAME, u"Draft"},  {1, PRESET_ENTRY_COMMENT, u"Comment of Draft"},
      {0, 3, u""},                       {7, PRESET_ENTRY_NAME, u""},
      {2, PRESET_ENTRY_NAME, u""},
  };
  for (const Case &c : cases) {
    std::vector<WCHAR> buffer(PRESET_TEXT_CHARS, u'x');
    PresetReadListEntryText(context, list, c.index, c.kind, buffer.data());
    EXPECT_EQ(std::u16string(buffer.data()), c.want) << c.index << " " << c.kind;
  }
}

// The preset icon list of three presets, the second selected.
TEST_F(PresetListTest, IconListShot) {
  WritePresets({u"Office", u"Draft", u"Photo"});
  SetUi(kItemPresetNo, 120);
  Open();
  ShowWindow(pageWindow, SW_SHOW);
  ZeptUiPump();
  EXPECT_EQ(Selection(kPresetList, false), 1);
  const std::string shot = ShotPath("lists_preset_icons.png");
  ASSERT_TRUE(ZeptShotWrite(Window(kPresetList), shot.c_str()));
  ExpectGoldenShot(shot, "lists_preset_icons.png");
}

// Space and clicks switch the item of the selected entry and mark the sheet changed; without a
// selection, on a disabled list or past the record's entries nothing is switched, but the sheet
// is still marked changed. Other characters are left to the list.
TEST_F(PresetListTest, ToggleListSwitches) {
  struct Case {
    const char *what;
    LRESULT selected;
    UINT message;
    WPARAM wParam;
    bool disabled;
    std::vector<ULONGLONG> want;  // items 349-351 afterwards, from all clear
    int changed;
  };
  const Case cases[] = {
      {"space", 0, WM_CHAR, u' ', false, {1, 0, 0}, 1},
      {"click", 2, WM_LBUTTONUP, 0, false, {0, 0, 1}, 1},
      {"other character", 1, WM_CHAR, u'a', false, {0, 0, 0}, 0},
      {"no selection", -1, WM_CHAR, u' ', false, {0, 0, 0}, 1},
      {"disabled", 1, WM_LBUTTONUP, 0, true, {0, 0, 0}, 1},
      {"past the record", 3, WM_LBUTTONUP, 0, false, {0, 0, 0}, 1},
  };
  Open();
  ControlRecord *control = Ctl(kToggle);
  ASSERT_EQ(Entries(kToggle, false).size(), 4u);
  for (const Case &c : cases) {
    for (WORD i = 0; i < 4; i++) SetUi(kHiddenFunc0 + i, 0);
    SendMessageW(control->window, LB_SETCURSEL, (WPARAM)c.selected, 0);
    control->state = c.disabled ? 0x4 : 0;
    gSeen.sheetChanged = 0;
    EXPECT_EQ(CtlToggleListMessage(context, &page, control, c.message, c.wParam, 0), 0) << c.what;
    for (WORD i = 0; i < 3; i++) EXPECT_EQ(Ui(kHiddenFunc0 + i), c.want[i]) << c.what << " item " << i;
    EXPECT_EQ(Ui(kHiddenFunc0 + 3), 0u) << c.what;
    EXPECT_EQ(gSeen.sheetChanged, c.changed) << c.what;
  }
  control->state = 0;
}

// The toggle list: entries 0 and 2 set, 16 in 1 greyed by duplex, entry 1 selected.
TEST_F(PresetListTest, ToggleListShot) {
  const ItemSymbol *duplex = ItemSymbolFindByName("ZVX_IDC_EDIT_CHOICE_DUPLEX");
  ASSERT_NE(duplex, nullptr);
  SetUi(duplex->itemId, 1);
  SetUi(kHiddenFunc0, 1);
  SetUi(kHiddenFunc0 + 2, 1);
  Open();
  ShowWindow(pageWindow, SW_SHOW);
  SendMessageW(Window(kToggle), LB_SETCURSEL, 1, 0);
  ZeptUiPump();
  const std::string shot = ShotPath("lists_toggle.png");
  ASSERT_TRUE(ZeptShotWrite(Window(kToggle), shot.c_str()));
  ExpectGoldenShot(shot, "lists_toggle.png");
}

}  // namespace

}  // namespace test_preset_list
