// The preset controls of the settings pages on small page tables of a sheets context with the
// interface library's feature sets: the combos and name edits kept in step, the maintenance and
// change buttons, the preset page's icon list and buttons, the focus requests after a refused
// save and the save-preset dialog's check of the name. Page 1006 carries the maintenance page's
// control ids too, so that a lookup on the wrong page shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <prsht.h>
#include <windows.h>
#include "core/context/driver_names.h"
#include "core/items/feature_dispatch.h"
#include "core/model/model_nodes.h"
#include "core/system/ini.h"
#include "storage/presets.h"
#include "core/system/memory.h"
#include "tests/core/model_test_support.h"
#include "tests/storage/storage_test_support.h"
#include "tests/support/bundles.h"
#include "tests/ui64/pages/page_fixture.h"
#include "ui64/pages/change_cascade.h"
#include "ui64/pages/control_dispatch.h"
#include "ui64/pages/feature_sets.h"
#include "ui64/pages/page_refresh.h"
#include "ui64/pages/preset_controls.h"
#include "ui64/ui/resources.h"
#include "tools/zeptres/bundle_writer.h"
#include "zeptsim/ui.h"
#include "zeptsim/ui_input.h"

namespace test_preset_controls {

namespace {

using pagetest::Control;
using pagetest::FixturePages;

constexpr WORD kPresetNo = 37, kDefaultSource = 13, kPaperSize = 8, kPresetName = 925, kPresetComment = 926,
               kWatermarkOn = 60, kWmKind = 117, kWmId = 118;
constexpr UINT kFocusName = WM_APP + 7;

// A model whose preset combos of the basic and edit pages list all 16 presets (the sample
// model has no node for them).
std::string ComboModelText() {
  std::string ids;
  for (int n = 1; n <= 16; n++) ids += " IDS_PRESET_KEY" + std::to_string(n);
  std::string text;
  for (const char *symbol : {"ZVX_IDC_BASIC_CHOICE_PRESETNAME", "ZVX_IDC_EDIT_CHOICE_PRESETNAME"})
    text += std::string("*OpenUI *") + symbol + ": PickOne\n*" + symbol + ": IDList {" + ids + "}\n*Default" + symbol +
            ": IDS_PRESET_KEY1\n*CloseUI\n";
  return text;
}

// The sheet the pages sit in: it counts the PSM_CHANGED each page sends it.
std::vector<WPARAM> gChanged;
LRESULT CALLBACK SheetProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == PSM_CHANGED) {
    gChanged.push_back(wParam);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

class PresetControlsTest : public storagetest::StorageContextTest {
 protected:
  void SetUp() override {
    StorageContextTest::SetUp();
    gChanged.clear();
    WNDCLASSW wc = {};
    wc.lpfnWndProc = SheetProc;
    wc.lpszClassName = u"PresetTestSheet";
    RegisterClassW(&wc);
    sheet = CreateWindowExW(0, u"PresetTestSheet", u"sheet", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 600, 400, nullptr,
                            nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, sheet);
    // The language library: the list keys of the presets and the messages of the save check.
    zeptres::StringSet strings = {{0x409, {{564, u"Copy of "}, {10024, u"Cannot write"}, {10032, u"Replace?"},
                                           {10049, u"Presets full"}, {10052, u"Another preset"}}}};
    for (int n = 0; n < 16; n++) strings[0x409][(WORD)(119 + n)] = u"PresetList" + storagetest::Wide(std::to_string(n));
    // The icon list's menu from its source, its texts with the mnemonics M and C.
    strings[0x409][20101] = u"Presets";
    strings[0x409][20124] = u"&Manage presets...";
    strings[0x409][20104] = u"&Change settings...";
    zeptres::Resource menu;
    menu.type = 4, menu.id = 20001, menu.language = 0x409;
    std::string why;
    ASSERT_TRUE(zeptres::CompileMenu(zepttest::ReadHostFile(ZEPT_SOURCE_DIR "/data/resources/menus/20001.menu"),
                                     &strings[0x409], menu.bytes, why))
        << why;
    ResFreeDlls(context);
    zepttest::WriteHostFile(machine->HostPath(PathGetLangResDll(context)), zepttest::BundleBytes(strings, {menu}));
    ASSERT_NE(nullptr, ResLoadLanguageDll(context));  // loaded now: the combo model names no library
    FeatureHandlersFree(context);
    LONG n = 0;
    const FeatureHandlerSet *sets = UiGetFeatureSets(&n);
    ASSERT_EQ((DWORD)ERROR_SUCCESS, FeatureHandlersCreateFrom(context, sets, n));
  }
  void TearDown() override {
    if (comboModel) {
      context->model = realModel;
      MemFree(comboModel);
    }
    // The windows first: a subclassed control's procedure reads its record until the end.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
      if (IsWindow(*it)) DestroyWindow(*it);
    if (sheet) DestroyWindow(sheet);
    pages.Remove();
    ResFreeDlls(context);
    StorageContextTest::TearDown();
  }

  // A control bound to `item` (without a node).
  ControlRecord Bound(WORD id, SHORT kind, WORD item) {
    ControlRecord c = Control(id, 0, kind);
    c.item = ItemFindById(context, item);
    return c;
  }
  // A control of the real pages with its control symbol, bound as the binding leaves it.
  ControlRecord Real(WORD id, SHORT kind, SHORT symbol) {
    ControlRecord c = Control(id, symbol, kind);
    c.item = ItemFindBySymbol(context, (WORD)symbol);
    c.node = (UiNode *)ModelGetNodeBySymbol(context, symbol);
    return c;
  }
  // The pages of most tests: the preset page, the basic and edit pages with their combos, name
  // edits and maintenance buttons, the print-quality page with its look-alike ids, the
  // maintenance page and the save-preset dialog.
  void StandardPages() {
    pages.Add(1001, {Control(2001, 0, 50), Control(2002, 0, 21), Control(2003, 0, 21), Control(2004, 0, 21),
                     Control(2034, 0, 21), Control(3010, 0, 21)});
    pages.Add(1002, {Real(2036, 48, 405), Control(2037, 0, 21), Real(2388, 61, 456)});
    pages.Add(1006, {Bound(2139, 1, kPaperSize), Control(2145, 0, 1)});
    pages.Add(1007, {Bound(2139, 50, kPresetNo), Bound(2145, 61, kPresetName)});
    pages.Add(1003, {Real(2078, 48, 458), Control(2079, 0, 21), Real(2389, 61, 501)});
    pages.Add(1032, {Bound(2452, 61, kPresetComment), Control(IDOK, 0, 21)});
    pages.Install(context);
  }
  // Opens a fixture page as a child of the sheet, with a window for each of its controls.
  HWND Open(WORD pageId) {
    PageRecord *page = pages.Page(pageId);
    HWND window = CreateWindowExW(0, u"Static", u"page", WS_CHILD | WS_VISIBLE, 0, 0, 500, 300, sheet, nullptr,
                                  nullptr, nullptr);
    windows.push_back(window);
    page->window = window;
    for (SHORT i = 0; i < page->controlCount; i++) {
      ControlRecord &c = page->controls[i];
      const char16_t *cls = c.kind == 48 ? u"ComboBox" : c.kind == 50 ? u"ListBox" : c.kind == 61 ? u"Edit" : u"Button";
      const DWORD style = c.kind == 48 ? CBS_DROPDOWNLIST : c.kind == 50 ? LBS_NOTIFY : 0;
      c.window = CreateWindowExW(0, cls, u"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, 4, 4 + 30 * i, 200,
                                 c.kind == 48 ? 200 : 24, window, (HMENU)(INT_PTR)c.controlId, nullptr, nullptr);
      windows.push_back(c.window);
    }
    return window;
  }
  INT Send(WORD pageId, WORD controlId, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    ControlRecord *control = controlId ? pages.At(pageId, controlId) : nullptr;
    return PresetOnMessage(context, pages.Page(pageId), control, message, wParam, lParam, nullptr);
  }
  INT Command(WORD pageId, WORD controlId, WORD code = 0) {
    return Send(pageId, controlId, WM_COMMAND, MAKEWPARAM(controlId, code), 0);
  }
  HWND Window(WORD pageId, WORD controlId) { return pages.At(pageId, controlId)->window; }

  std::u16string Section() { return PrnGetPrinterName(context); }
  void ListSet(const std::u16string &key, const std::u16string &value) {
    ASSERT_TRUE(IniSetString(Section().c_str(), key.c_str(), value.c_str(), userFile.c_str()));
  }
  static std::u16string Key(LONG n, DWORD kind = PRESET_KEY_PATH) {
    WCHAR key[PRESET_KEY_CHARS] = {};
    PresetFormatKey(key, n, kind);
    return key;
  }
  void SetCount(LONG count) { ListSet(PRESET_KEY_COUNT, storagetest::Wide(std::to_string(count))); }
  // Presets 0 .. names.size() - 1, each a user file holding its own input tray (n + 2); the
  // listed ones are marked read-only.
  void SavePresets(const std::vector<std::u16string> &names, const std::vector<LONG> &readOnly = {}) {
    for (size_t n = 0; n < names.size(); n++) {
      ASSERT_TRUE(PresetEnsureUserFile(context, (LONG)n)) << n;
      Set(kDefaultSource, n + 2);
      SetText(kPresetName, names[n].c_str());
      SetText(kPresetComment, u"");
      ASSERT_TRUE(PresetSaveByIndex(context, (LONG)n)) << n;
      SetCount((LONG)n + 1);
    }
    for (LONG n : readOnly) {
      WCHAR path[MAX_PATH] = {};
      ASSERT_NE(0u, PresetGetPath(context, Key(n).c_str(), path));
      ASSERT_TRUE(IniSetString(Section().c_str(), PRESET_KEY_READONLY, u"1", path));
    }
    PresetSnapshotItems(context, nullptr, PRESET_SNAPSHOT_FREE);
  }
  std::vector<std::u16string> Names(int count) {
    std::vector<std::u16string> names;
    for (int n = 0; n < count; n++) names.push_back(u"Preset " + storagetest::Wide(std::to_string(n)));
    return names;
  }
  ULONGLONG Ui(WORD id) { return ItemGetUiValueById(context, id, nullptr); }
  void SetUi(WORD id, ULONGLONG v) { ItemSetUiValueById(context, id, v); }
  std::u16string Text(WORD id) {
    WCHAR text[PRESET_TEXT_CHARS] = {};
    ItemGetText(context, ItemFindById(context, id), text);
    return text;
  }
  static std::u16string WindowText(HWND window) {
    WCHAR text[512] = {};
    GetWindowTextW(window, text, 512);
    return text;
  }
  static std::u16string ComboText(HWND combo, LRESULT i) {
    WCHAR text[512] = {};
    SendMessageW(combo, CB_GETLBTEXT, (WPARAM)i, (LPARAM)text);
    return text;
  }
  static bool Queued(HWND window, UINT message, WPARAM wParam) {
    MSG msg = {};
    if (!PeekMessageW(&msg, window, message, message, PM_NOREMOVE)) return false;
    return msg.wParam == wParam;
  }
  static void Drain(HWND window) {
    MSG msg = {};
    while (PeekMessageW(&msg, window, WM_COMMAND, WM_COMMAND, PM_REMOVE)) {
    }
  }

  // Puts the combo model in place of the context's while `run` runs, with the combos' nodes.
  template <typename Run>
  void WithComboModel(Run run) {
    if (!comboModel) {
      CompileState *state = zepttest::CompileModelText(ComboModelText());
      ASSERT_NE(nullptr, state);
      comboModel = ModelImageBuild(state);
      CompileStateFree(state);
      ASSERT_NE(nullptr, comboModel);
      realModel = context->model;
    }
    context->model = comboModel;
    for (const auto &c : {std::pair<WORD, WORD>{1002, 2036}, {1003, 2078}})
      if (ControlRecord *combo = pages.At(c.first, c.second))
        combo->node = (UiNode *)ModelGetNodeBySymbol(context, combo->symbol);
    run();
    context->model = realModel;
  }

  FixturePages pages;
  HWND sheet = nullptr;
  std::vector<HWND> windows;
  CompiledModel *comboModel = nullptr;
  CompiledModel *realModel = nullptr;
};

// A combo offers one entry per option of its node only while the list has presets: the
// model's node lists all 16 presets, the list 3. Each entry shows the preset's name and carries
// its value id; the current preset is selected. A combo without an item is left to its kind.
TEST_F(PresetControlsTest, ComboListsOnlyThePresetsOfTheList) {
  StandardPages();
  const ControlRecord *combo = pages.At(1002, 2036);
  ASSERT_EQ(ItemFindById(context, kPresetNo), combo->item);
  ASSERT_EQ(ItemFindById(context, kPresetName), pages.At(1002, 2388)->item);
  SavePresets({u"Standard", u"Two-sided", u"Booklet"});
  SetUi(kPresetNo, 120);
  Open(1002);
  WithComboModel([&] {
    LONG options = 0;
    for (const UiOption *o = ModelGetFirstOption(context, combo->node); o; o = ModelGetNextOption(context, combo->node, o))
      options++;
    EXPECT_EQ(16, options);
    EXPECT_EQ(1, Send(1002, 2036, WM_INITDIALOG));
  });
  HWND window = Window(1002, 2036);
  ASSERT_EQ(3, SendMessageW(window, CB_GETCOUNT, 0, 0));
  const char16_t *expected[] = {u"Standard", u"Two-sided", u"Booklet"};
  for (int i = 0; i < 3; i++) {
    EXPECT_EQ(expected[i], ComboText(window, i)) << i;
    EXPECT_EQ(119 + i, SendMessageW(window, CB_GETITEMDATA, i, 0)) << i;
  }
  EXPECT_EQ(1, SendMessageW(window, CB_GETCURSEL, 0, 0));

  // Filled again it holds the entries once; no preset selects no entry.
  SetUi(kPresetNo, 118);
  WithComboModel([&] { EXPECT_EQ(1, Send(1002, 2036, WM_INITDIALOG)); });
  EXPECT_EQ(3, SendMessageW(window, CB_GETCOUNT, 0, 0));
  EXPECT_EQ(CB_ERR, SendMessageW(window, CB_GETCURSEL, 0, 0));

  // A hostile count is read as 16: never more entries than presets.
  SetCount(999);
  WithComboModel([&] { EXPECT_EQ(1, Send(1002, 2036, WM_INITDIALOG)); });
  EXPECT_EQ(16, SendMessageW(window, CB_GETCOUNT, 0, 0));

  pages.At(1002, 2036)->item = nullptr;
  EXPECT_EQ(0, Send(1002, 2036, WM_INITDIALOG));
}

// Choosing preset 2 loads it, makes it current, re-fills the name controls of every open page
// and tells the sheet once; choosing the current one again does nothing. Commands of other
// controls are not the combo's.
TEST_F(PresetControlsTest, ChoosingAPresetLoadsItOnce) {
  StandardPages();
  SavePresets({u"Standard", u"Two-sided", u"Booklet"});
  PresetLoadByIndex(context, 0);
  SetUi(kPresetNo, 119);
  HWND basic = Open(1002);
  Open(1003);
  WithComboModel([&] {
    for (WORD p : {1002, 1003}) Send(p, p == 1002 ? 2036 : 2078, WM_INITDIALOG);
    SendMessageW(Window(1002, 2036), CB_SETCURSEL, 2, 0);
    EXPECT_EQ(0, Send(1002, 2036, WM_COMMAND, MAKEWPARAM(2037, CBN_SELCHANGE)));
    EXPECT_EQ(119u, Ui(kPresetNo));
    EXPECT_EQ(1, Command(1002, 2036, CBN_SELCHANGE));
  });
  EXPECT_EQ(121u, Ui(kPresetNo));
  EXPECT_EQ(4u, Get(kDefaultSource));
  EXPECT_EQ(u"Booklet", Text(kPresetName));
  ASSERT_EQ(1u, gChanged.size());
  EXPECT_EQ((WPARAM)basic, gChanged[0]);
  // The other page's combo follows.
  EXPECT_EQ(2, SendMessageW(Window(1003, 2078), CB_GETCURSEL, 0, 0));

  Set(kDefaultSource, 7);
  WithComboModel([&] { EXPECT_EQ(1, Command(1002, 2036, CBN_SELCHANGE)); });
  EXPECT_EQ(1u, gChanged.size());
  EXPECT_EQ(7u, Get(kDefaultSource));
}

// A name edit that loses the focus has its kind finish the name (the blanks around it go) and
// re-fills the preset controls of every open page; its other notifications are the kind's.
TEST_F(PresetControlsTest, NameEditKeepsEveryPageInStep) {
  StandardPages();
  SavePresets({u"Standard", u"Two-sided"});
  SetUi(kPresetNo, 120);
  Open(1002);
  Open(1003);
  SetWindowTextW(Window(1002, 2388), u"  Letters ");
  EXPECT_EQ(0, Command(1002, 2388, EN_CHANGE));
  CtlDispatchCommand(context, pages.Page(1002), pages.At(1002, 2388), MAKEWPARAM(2388, EN_CHANGE), 0);
  HWND other = Window(1003, 2078);
  SendMessageW(other, CB_ADDSTRING, 0, (LPARAM)u"stale");
  EXPECT_EQ(0, Send(1002, 2388, WM_COMMAND, MAKEWPARAM(2036, EN_KILLFOCUS)));
  EXPECT_EQ(1, SendMessageW(other, CB_GETCOUNT, 0, 0));
  WithComboModel([&] { EXPECT_EQ(1, Command(1002, 2388, EN_KILLFOCUS)); });
  EXPECT_EQ(u"Letters", Text(kPresetName));
  EXPECT_EQ(u"Letters", WindowText(Window(1002, 2388)));
  // The other page's combo shows the list again, on the current preset.
  ASSERT_EQ(2, SendMessageW(other, CB_GETCOUNT, 0, 0));
  EXPECT_EQ(u"Two-sided", ComboText(other, 1));
  EXPECT_EQ(1, SendMessageW(other, CB_GETCURSEL, 0, 0));
}

// The engine's own rules drop the preset when a setting it fixes (here the paper size) is
// changed by hand; the name change alone keeps it.
TEST_F(PresetControlsTest, HandChangeOfThePaperDropsThePreset) {
  StandardPages();
  SavePresets({u"Standard", u"Two-sided"});
  Open(1002);
  const struct {
    WORD item;
    bool drops;
  } rows[] = {{kPaperSize, true}, {kPresetName, false}};
  for (const auto &row : rows) {
    PresetLoadByIndex(context, 1);
    SetUi(kPresetNo, 120);
    ItemClearChangeMarks(context);
    if (row.item == kPaperSize) {
      Set(kPaperSize, Get(kPaperSize) == 9 ? 1 : 9);
    } else {
      SetText(kPresetName, u"Renamed");
    }
    PageRefresh(context, pages.Page(1002), 0);
    EXPECT_EQ(row.drops ? 118u : 120u, Ui(kPresetNo)) << row.item;
  }
}

// A refused save puts the focus into the page's name edit (the save dialog's name edit on page
// 1032); page 1001 has none and leaves the message to the next cases.
TEST_F(PresetControlsTest, RefusedSaveFocusesTheNameEdit) {
  pages.Add(1001, {Control(2001, 0, 50)});
  pages.Add(1002, {Control(2036, 0, 48), Control(2388, 0, 61)});
  pages.Add(1003, {Control(2078, 0, 48), Control(2389, 0, 61)});
  pages.Add(1042, {Control(2713, 0, 48)});  // without its name edit
  pages.Add(1032, {Control(2452, 0, 61)});
  pages.Install(context);
  const struct {
    WORD page, edit;
    INT answer;
  } rows[] = {{1002, 2388, 1}, {1003, 2389, 1}, {1042, 0, 1}, {1032, 2452, 1}, {1001, 0, 0}};
  for (const auto &row : rows) {
    Open(row.page);
    SetFocus(sheet);
    EXPECT_EQ(row.answer, Send(row.page, 0, kFocusName)) << row.page;
    if (row.edit) {
      EXPECT_EQ(Window(row.page, row.edit), GetFocus()) << row.page;
    }
  }
  EXPECT_EQ(0, PresetOnMessage(context, nullptr, nullptr, kFocusName, 0, 0, nullptr));
  // The change cascade offers the same message after a refused alert, with the alert's message
  // number: that is no refused save, and the focus stays where the alert left it.
  for (WORD page : {1002, 1003}) {
    HWND elsewhere = Window(page, page == 1002 ? 2036 : 2078);
    SetFocus(elsewhere);
    EXPECT_EQ(0, Send(page, page == 1002 ? 2036 : 2078, kFocusName, 10025)) << page;
    EXPECT_EQ(elsewhere, GetFocus()) << page;
  }
}

// The maintenance button opens the dialog on the current preset (the maintenance page's list,
// not page 1006's look-alike control); afterwards the pages show what the dialog left selected,
// preset 0 when that entry is gone.
TEST_F(PresetControlsTest, MaintenanceButtonShowsWhatTheDialogLeft) {
  StandardPages();
  SavePresets(Names(5));
  Open(1002);
  const ULONGLONG paper = Get(kPaperSize);
  const struct {
    LONG countAfter;  // the list's count when the dialog closes
    ULONGLONG expected;
  } rows[] = {{5, 123}, {4, 119}};
  for (const auto &row : rows) {
    SetCount(5);
    PresetLoadByIndex(context, 4);
    SetUi(kPresetNo, 123);
    SetUi(kPresetNo, 123);
    SetCount(row.countAfter);
    EXPECT_EQ(1, Command(1002, 2037));
    EXPECT_EQ(row.expected, Ui(kPresetNo)) << row.countAfter;
    EXPECT_EQ(row.expected - 119 + 2, Get(kDefaultSource)) << row.countAfter;
    EXPECT_EQ(paper, Get(kPaperSize));
  }
  EXPECT_EQ(0, Send(1002, 2037, WM_COMMAND, MAKEWPARAM(2036, 0)));
}

// The change buttons choose the edit sheet's save buttons: only "save" with 16 presets and a
// writable current one, only "new" for a read-only one or none, both otherwise; the button
// that restores the defaults also leaves the edit page's default button to run.
TEST_F(PresetControlsTest, ChangeButtonsChooseTheSaveButtons) {
  pages.Add(1001, {Control(2001, 0, 50), Control(2003, 0, 21), Control(2004, 0, 21)});
  pages.Install(context);  // no edit page: the sheet does not open
  Open(1001);
  const struct {
    LONG count;
    ULONGLONG current;
    bool readOnly;
    WORD button;
    DWORD flags;
  } rows[] = {
      {16, 121, false, 2003, 0x40000000}, {16, 121, true, 2003, 0x80000000}, {3, 121, false, 2003, 0xC0000000},
      {3, 118, false, 2003, 0x80000000},  {3, 120, false, 2004, 0xE000082D},
  };
  for (const auto &row : rows) {
    SavePresets(Names(3), row.readOnly ? std::vector<LONG>{2} : std::vector<LONG>{});
    SetCount(row.count);
    SetUi(kPresetNo, row.current);
    ChangeFlagsAdd(context, 0);
    context->workArea->sheet.accepted = 1;
    EXPECT_EQ(1, Command(1001, row.button)) << row.flags;
    EXPECT_EQ(row.flags, ChangeFlagsGet(context)) << std::hex << row.flags;
  }
  ChangeFlagsAdd(context, 0);
}

// A cancelled edit sheet keeps a user watermark that still exists (reloaded) and turns off one
// whose index is past the watermark list.
TEST_F(PresetControlsTest, CancelledEditSheetPutsTheWatermarkRight) {
  pages.Add(1001, {Control(2001, 0, 50), Control(2003, 0, 21)});
  pages.Install(context);
  Open(1001);
  SavePresets(Names(2));
  SetUi(kPresetNo, 119);
  Set(kWatermarkOn, 1);
  Set(kWmKind, 1);
  Set(kWmId, 40);  // no such user watermark
  context->workArea->sheet.accepted = 0;
  EXPECT_EQ(1, Command(1001, 2003));
  EXPECT_EQ(0u, Get(kWatermarkOn));
  EXPECT_EQ(0u, Get(kWmId));
  ChangeFlagsAdd(context, 0);
}

// The scripted user of the icon list's menu: one key, then Esc until the menu is gone.
struct MenuKeys {
  WORD key;
  int steps = 0;
};
BOOL MenuStep(void *context) {
  MenuKeys &m = *(MenuKeys *)context;
  if (m.steps++ > 5) return FALSE;
  const WORD key = m.steps == 1 ? m.key : (WORD)VK_ESCAPE;
  ZeptUiKey(key, TRUE);
  ZeptUiKey(key, FALSE);
  return TRUE;
}

// The preset page: the default button loads preset 0 and lets the engine go on; a control left
// to run its actions runs at the page's next own message; the icon list's menu commands and
// double click post the button commands, the double click only while the change button is
// enabled; a right click selects the entry under the cursor unless the list is disabled.
TEST_F(PresetControlsTest, PresetPageButtonsAndIconList) {
  StandardPages();
  SavePresets(Names(3));
  HWND page = Open(1001);
  PresetLoadByIndex(context, 2);
  SetUi(kPresetNo, 121);
  EXPECT_EQ(0, Command(1001, 2034));
  EXPECT_EQ(119u, Ui(kPresetNo));
  EXPECT_EQ(2u, Get(kDefaultSource));

  ChangeFlagsAdd(context, 0x20000000 | 2037);
  EXPECT_EQ(0, Send(1001, 0, WM_PAINT));
  EXPECT_EQ(0u, ChangeFlagsGet(context) & 0x20000000);
  ChangeFlagsAdd(context, 0);

  Drain(page);
  EXPECT_EQ(0, Send(1001, 2001, WM_COMMAND, 20002));
  EXPECT_TRUE(Queued(page, WM_COMMAND, 2003));
  Drain(page);
  EXPECT_EQ(0, Send(1001, 2001, WM_COMMAND, 20003));
  EXPECT_TRUE(Queued(page, WM_COMMAND, 2002));
  Drain(page);
  EXPECT_EQ(0, Send(1001, 2001, WM_COMMAND, 2001));
  EXPECT_FALSE(Queued(page, WM_COMMAND, 2003));
  for (BOOL enabled : {TRUE, FALSE}) {
    EnableWindow(Window(1001, 2003), enabled);
    Drain(page);
    EXPECT_EQ(0, Send(1001, 2001, WM_LBUTTONDBLCLK));
    EXPECT_EQ(enabled == TRUE, Queued(page, WM_COMMAND, 2003));
  }

  HWND list = Window(1001, 2001);
  for (const char16_t *s : {u"a", u"b", u"c"}) SendMessageW(list, LB_ADDSTRING, 0, (LPARAM)s);
  const LRESULT itemHeight = SendMessageW(list, LB_GETITEMHEIGHT, 0, 0);
  ASSERT_GT(itemHeight, 0);
  const LPARAM third = MAKELPARAM(5, (WORD)(itemHeight * 2 + 1));
  for (BOOL enabled : {FALSE, TRUE}) {
    SendMessageW(list, LB_SETCURSEL, 0, 0);
    EnableWindow(list, enabled);
    MenuKeys keys{VK_ESCAPE};  // the menu is dismissed
    ZeptUiSetIdleHandler(MenuStep, &keys);
    EXPECT_EQ(0, Send(1001, 2001, WM_RBUTTONDOWN, 0, third));
    ZeptUiSetIdleHandler(nullptr, nullptr);
    EXPECT_EQ(enabled ? 1 : 0, keys.steps > 0 ? 1 : 0);
    EXPECT_EQ(enabled ? 2 : 0, SendMessageW(list, LB_GETCURSEL, 0, 0));
  }
  Drain(page);
}

// The icon list's menu offers the maintenance dialog and the change button's sheet, each only
// while its button is enabled; the entry chosen posts its command to the page.
TEST_F(PresetControlsTest, IconListMenuFollowsTheButtons) {
  StandardPages();
  HWND page = Open(1001);
  HWND list = Window(1001, 2001);
  SendMessageW(list, LB_ADDSTRING, 0, (LPARAM)u"a");
  const struct {
    BOOL maintenance, change;
    WORD key;      // the mnemonic typed
    WPARAM posted;  // the command the page gets; 0 none
  } rows[] = {
      {TRUE, TRUE, 'M', 20003}, {TRUE, TRUE, 'C', 20002}, {FALSE, TRUE, 'M', 0}, {TRUE, FALSE, 'C', 0},
      {FALSE, TRUE, 'C', 20002},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    EnableWindow(Window(1001, 2002), rows[r].maintenance);
    EnableWindow(Window(1001, 2003), rows[r].change);
    Drain(page);
    MenuKeys keys{rows[r].key};
    ZeptUiSetIdleHandler(MenuStep, &keys);
    EXPECT_EQ(0, Send(1001, 2001, WM_RBUTTONDOWN, 0, MAKELPARAM(5, 5)));
    ZeptUiSetIdleHandler(nullptr, nullptr);
    EXPECT_GT(keys.steps, 0) << "row " << r << ": no menu was tracked";
    MSG msg = {};
    const bool got = PeekMessageW(&msg, page, WM_COMMAND, WM_COMMAND, PM_NOREMOVE);
    EXPECT_EQ(rows[r].posted != 0, got) << "row " << r;
    if (got) {
      EXPECT_EQ(rows[r].posted, msg.wParam) << "row " << r;
    }
  }
  Drain(page);
}

// The save dialog's check, as a table: the name typed, the current preset, the list's count and
// write protection decide the message, whether the dialog stays open and the preset saved.
TEST_F(PresetControlsTest, SaveDialogChecksTheName) {
  StandardPages();
  Open(1032);
  struct Row {
    const char16_t *name;
    ULONGLONG current;
    LONG count;
    LONG readOnly;  // -1 none
    int answer;     // the answer queued for the question; 0 none asked
    INT keeps;
    WORD message;
    ULONGLONG after;
  };
  const Row rows[] = {
      {u"Preset 7", 123, 8, -1, 0, 1, 10052, 123},       // 0: another preset's name
      {u"New name", 123, 8, -1, 0, 0, 0, 123},           // preset 4 saved under the new name
      {u"Preset 4", 123, 8, -1, 0, 0, 0, 123},           // its own name
      {u"New name", 118, 16, -1, 0, 1, 10049, 118},      // no room for a new one
      {u"New name", 118, 8, -1, 0, 0, 0, 118},           // a new preset
      {u"Preset 0", 118, 8, -1, 0, 0, 0, 119},           // 5: preset 0: no question
      {u"Preset 0", 118, 8, 0, 0, 1, 10024, 118},        // preset 0 cannot be written
      {u"Preset 5", 118, 8, -1, IDYES, 0, 10032, 124},   // replace preset 5
      {u"Preset 5", 118, 8, -1, IDNO, 1, 10032, 118},
      {u"Preset 4", 123, 8, 4, 0, 1, 10024, 123},        // the current one is read-only
      {u"New name", 123, 16, -1, 0, 0, 0, 123},          // 10: full, but the current one is renamed
      {u"New name", 125, 3, -1, 0, 0, 0, 118},           // a current value past the list: a new preset
      {u"Preset 6", 125, 3, -1, 0, 0, 0, 118},           // its name is no listed preset's either
  };
  SavePresets(Names(16));
  for (size_t r = 0; r < std::size(rows); r++) {
    const Row &row = rows[r];
    for (LONG n = 0; n < 16; n++) {
      WCHAR path[MAX_PATH] = {};
      PresetGetPath(context, Key(n).c_str(), path);
      IniSetString(Section().c_str(), PRESET_KEY_READONLY, n == row.readOnly ? u"1" : u"0", path);
    }
    SetCount(row.count);
    SetText(kPresetName, row.name);
    SetUi(kPresetNo, row.current);
    if (row.answer) {
      ASSERT_TRUE(ZeptUiQueueAnswers(&row.answer, 1));
    }
    const DWORD before = ZeptUiLogCount();
    SetFocus(sheet);
    EXPECT_EQ(row.keeps, PresetSaveDialogCheck(context, pages.Page(1032))) << "row " << r;
    EXPECT_EQ(row.after, Ui(kPresetNo)) << "row " << r;
    const DWORD shown = ZeptUiLogCount() - before;
    ASSERT_EQ(row.message ? 1u : 0u, shown) << "row " << r;
    if (row.message) {
      ZEPT_UI_LOG_ENTRY entry = {};
      WCHAR caption[256] = {}, text[256] = {};
      ASSERT_TRUE(ZeptUiLogEntry(ZeptUiLogCount() - 1, &entry, caption, 256, text, 256));
      EXPECT_EQ(Section(), std::u16string(caption)) << "row " << r;
      EXPECT_EQ((UINT)MB_ICONWARNING, entry.type & MB_ICONMASK) << "row " << r;
      EXPECT_EQ(row.message == 10032 ? (UINT)MB_YESNO : (UINT)MB_OK, entry.type & MB_TYPEMASK) << "row " << r;
    }
    if (row.keeps) {
      EXPECT_EQ(Window(1032, 2452), GetFocus()) << "row " << r;
    }
  }
}

// The save dialog's page-level messages: a pending "no current preset" applies first; its
// first display proposes "Copy of" a name that a preset has already, nothing for a new name;
// OK runs the check; the controls' own messages are not the set's.
TEST_F(PresetControlsTest, SaveDialogMessages) {
  StandardPages();
  SavePresets(Names(3));
  Open(1032);
  SetUi(kPresetNo, 120);
  ChangeFlagsAdd(context, 0x10000000);
  SetText(kPresetComment, u"untouched");
  SetText(kPresetName, u"Brand new");
  EXPECT_EQ(0, Send(1032, 0, WM_INITDIALOG));
  EXPECT_EQ(118u, Ui(kPresetNo));
  EXPECT_EQ(0u, ChangeFlagsGet(context) & 0x10000000);
  EXPECT_EQ(u"untouched", Text(kPresetComment));

  SetText(kPresetName, u"Preset 1");
  EXPECT_EQ(0, Send(1032, 0, WM_INITDIALOG));
  EXPECT_EQ(u"Copy of Preset 1", Text(kPresetComment));

  // Preset 1's name with no preset current asks; No keeps the dialog open.
  const int no = IDNO;
  ASSERT_TRUE(ZeptUiQueueAnswers(&no, 1));
  EXPECT_EQ(1, Send(1032, 0, WM_COMMAND, IDOK));
  EXPECT_EQ(0, Send(1032, IDOK, WM_COMMAND, IDOK));
  EXPECT_EQ(0, Send(1032, 0, WM_COMMAND, IDCANCEL));
}

}  // namespace

}  // namespace test_preset_controls
