// The custom-paper pages of the interface library: the commands of the model's actions (the
// length order, the rebinding of the size dialog, the trays, the capture), the list dialog of the
// ten sizes opened from its real template (fill, selection, edits, the default button, the
// owner-drawn entries), the size dialog's answers and the unit switch of the unit dialog, also
// against a model whose size edits have ranges and range rows for a tray.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <wchar16.h>
#include <windows.h>
#include "core/catalogue/item_lookup.h"
#include "core/context/driver_paths.h"
#include "core/devmode/free_size_slots.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_values.h"
#include "storage/free_sizes.h"
#include "tests/core/ctx_context_support.h"
#include "tests/platform/gdi32/draw_canvas.h"
#include "tests/storage/free_size_test_support.h"
#include "tests/support/bundles.h"
#include "tools/zeptres/bundle_writer.h"
#include "ui64/pages/feature_sets.h"
#include "ui64/pages/free_size_page.h"
#include "ui64/pages/page_bind.h"
#include "ui64/pages/page_proc.h"
#include "ui64/ui/resources.h"
#include "zeptsim/ui.h"
#include "zeptsim/ui_input.h"

namespace test_free_size_page {

namespace {

constexpr WORD kPageUnit = 1013, kPageList = 1017, kPageInput = 1041;
constexpr WORD kCtlEntryList = 2364, kCtlName = 2365, kCtlListDefault = 2227, kCtlListTray = 2217;
constexpr WORD kItemPaperSize = 8, kItemOutPaperSize = 46, kItemDspUnit = 171, kItemPaperWidth = 340,
               kItemPaperLength = 341, kItemPrintWidth = 344, kItemPrintLength = 345, kItemInchLength = 594,
               kItemInchWidth = 595, kItemInputType = 1019, kItemSeenDspUnit = 1117;
constexpr SHORT kPaperUser = 256, kPaperSlot0 = 384;

// A sheets context of the test printer with the interface library's feature sets, a language
// library with fixture names of the ten sizes and the three dialogs of the custom-paper set built
// from their templates.
class FreeSizePageTest : public ctxtest::SheetContextTest {
 protected:
  void SetUp() override {
    SheetContextTest::SetUp();
    FeatureHandlersFree(context);
    LONG count = 0;
    const FeatureHandlerSet *sets = UiGetFeatureSets(&count);
    ASSERT_EQ((DWORD)ERROR_SUCCESS, FeatureHandlersCreateFrom(context, sets, count));
    WCHAR dir[MAX_PATH] = {};
    ASSERT_NE(0u, PathGetMachineDir(dir, MAX_PATH, context));
    CreateDirectoryW(dir, nullptr);
    PlaceLanguage();
    PageBindControls(context, nullptr);
    for (LONG n = 0; n < FREE_SIZE_LIST_COUNT; n++) SetSlot(n, 1000 + 100 * n, 2000 + 100 * n, (SHORT)(n + 1));
  }
  void TearDown() override {
    for (HWND window : windows)
      if (IsWindow(window)) DestroyWindow(window);
    if (context) ResFreeDlls(context);
    SheetContextTest::TearDown();
  }

  static zeptres::Resource Template(WORD id) {
    std::ifstream in(std::string(ZEPT_SOURCE_DIR "/data/resources/pages/") + std::to_string(id) + ".dlg");
    std::stringstream text;
    text << in.rdbuf();
    zeptres::Resource dialog;
    dialog.type = 5;  // RT_DIALOG
    dialog.id = id;
    dialog.language = 0x409;
    std::string why;
    EXPECT_TRUE(zeptres::CompileDialog(text.str(), dialog.bytes, why)) << why;
    return dialog;
  }
  void PlaceLanguage() {
    zeptres::StringSet strings;
    for (WORD n = 0; n < 10; n++) strings[0x409][(WORD)(109 + n)] = u"Fixture size " + std::u16string(1, u'A' + n);
    ResFreeDlls(context);
    zepttest::WriteHostFile(
        machine->HostPath(PathGetLangResDll(context)),
        zepttest::BundleBytes(strings, {Template(kPageUnit), Template(kPageList), Template(kPageInput)}));
  }

  // A dialog of the set as PageOpenDialog runs it, without the modal loop.
  HWND Open(WORD pageId) {
    context->currentPageId = pageId;
    HWND dialog = CreateDialogParamW(ResLoadLanguageDll(context), MAKEINTRESOURCEW(pageId), nullptr, PageDlgProc,
                                     (LPARAM)context);
    EXPECT_NE(dialog, nullptr);
    windows.push_back(dialog);
    ZeptUiPump();
    return dialog;
  }
  PageRecord *Page(WORD pageId) { return PageFindById(context, pageId); }
  ControlRecord *Control(WORD pageId, WORD id) { return CtlFindById(context, Page(pageId), id); }

  void SetSlot(LONG n, LONG width, LONG length, SHORT tray) {
    FreeSizeSlot *slot = FreeSizeGetSlot(context, n);
    ASSERT_NE(slot, nullptr);
    slot->width = width;
    slot->length = length;
    slot->tray = tray;
  }
  const FreeSizeSlot &Slot(LONG n) { return *FreeSizeGetSlot(context, n); }
  DWORD Value(WORD item) { return (DWORD)ItemGetValueById(context, item, nullptr); }
  void Set(WORD item, ULONGLONG value) { ItemSetValueById(context, item, value); }
  LONG &Current() { return context->workArea->freeSizeCurrentSlot; }
  // The paper is the user size shown in `inch`es, the size dialog edits the paper size, and the
  // unit dialog last saw the other unit.
  void UserPaper(bool inch) {
    Set(kItemPaperSize, (WORD)kPaperUser);
    Set(kItemDspUnit, inch ? 1 : 0);
    Set(kItemSeenDspUnit, inch ? 0 : 1);
    Set(kItemInputType, 1);
  }

  std::vector<HWND> windows;
};

// 202: each (length, width) pair is put in order; only a swap of the list dialog's pair captures
// the current slot; the inch pair only in inch paper mode.
TEST_F(FreeSizePageTest, LengthCommandOrdersEachPair) {
  const struct {
    WORD length, width;
    bool captures;
  } pairs[] = {{ITEM_FREE_SIZE_LENGTH, ITEM_FREE_SIZE_WIDTH, true},
               {kItemPaperLength, kItemPaperWidth, false},
               {kItemPrintLength, kItemPrintWidth, false}};
  for (const auto &pair : pairs) {
    SCOPED_TRACE(pair.length);
    Current() = 4;
    SetSlot(4, 1, 2, 1);
    // Portrait already: nothing moves.
    Set(pair.width, 2100);
    Set(pair.length, 2970);
    EXPECT_EQ(1, FreeSizeOnCommand(context, 202, nullptr));
    EXPECT_EQ(Value(pair.length), 2970u);
    EXPECT_EQ(Value(pair.width), 2100u);
    EXPECT_EQ(Slot(4).length, 2);
    // Landscape: swapped, and the list's pair lands in the slot being edited.
    Set(pair.width, 2970);
    Set(pair.length, 2100);
    EXPECT_EQ(1, FreeSizeOnCommand(context, 202, nullptr));
    EXPECT_EQ(Value(pair.length), 2970u);
    EXPECT_EQ(Value(pair.width), 2100u);
    EXPECT_EQ(Slot(4).length, pair.captures ? 2970 : 2);
    EXPECT_EQ(Slot(4).width, pair.captures ? 2100 : 1);
    Set(pair.width, 0);
    Set(pair.length, 0);
  }
  for (bool inchMode : {false, true}) {
    SCOPED_TRACE(inchMode);
    if (inchMode) UserPaper(true);
    Set(kItemInchLength, 827);
    Set(kItemInchWidth, 1169);
    FreeSizeOnCommand(context, 202, nullptr);
    EXPECT_EQ(Value(kItemInchLength), inchMode ? 1169u : 827u);
    EXPECT_EQ(Value(kItemInchWidth), inchMode ? 827u : 1169u);
  }
}

// 200 and 201 bind the size dialog's controls to the paper size or the print size.
TEST_F(FreeSizePageTest, PaperAndPrintCommandsRebindTheSizeDialog) {
  const struct {
    WORD first, last, paper, print;
  } rows[] = {{2682, 2687, 341, 345}, {2689, 2694, 340, 344}, {2697, 2697, 342, 346},
              {2701, 2702, 343, 347}, {3073, 3074, 1163, 1165}};
  for (WORD code : {201, 200, 201}) {
    EXPECT_EQ(1, FreeSizeOnCommand(context, code, nullptr));
    for (const auto &row : rows)
      for (WORD id = row.first; id <= row.last; id++) {
        const ControlRecord *control = Control(kPageInput, id);
        ASSERT_NE(control, nullptr) << id;
        ASSERT_NE(control->item, nullptr) << id;
        EXPECT_EQ(control->item->id, code == 200 ? row.paper : row.print) << code << " " << id;
      }
  }
}

// 203 and 204 put the tray of the custom size of the paper (print) size into dmDefaultSource; 205
// captures the slot being edited; other codes are not the set's.
TEST_F(FreeSizePageTest, TrayRegisterAndOtherCommands) {
  DEVMODEW *devmode = (DEVMODEW *)context->devmode;
  for (WORD code : {203, 204}) {
    SCOPED_TRACE(code);
    Set(kItemPaperSize, code == 203 ? (WORD)kPaperSlot0 : 9);
    Set(kItemOutPaperSize, code == 204 ? (WORD)kPaperSlot0 : 9);
    SetSlot(0, 2100, 2970, (SHORT)(code - 150));
    devmode->dmDefaultSource = 1;
    EXPECT_EQ(1, FreeSizeOnCommand(context, code, nullptr));
    EXPECT_EQ(devmode->dmDefaultSource, code - 150);
  }
  Current() = 7;
  Set(ITEM_FREE_SIZE_LENGTH, 4321);
  EXPECT_EQ(1, FreeSizeOnCommand(context, 205, nullptr));
  EXPECT_EQ(Slot(7).length, 4321);
  // A current slot outside the ten captures nothing (rows 10 and 11 belong to the user sizes).
  Current() = 10;
  SetSlot(10, 5, 6, 1);
  EXPECT_EQ(1, FreeSizeOnCommand(context, 205, nullptr));
  EXPECT_EQ(Slot(10).length, 6);
  for (WORD code : {0, 199, 206, 327}) EXPECT_EQ(0, FreeSizeOnCommand(context, code, nullptr)) << code;
}

// Opening the list dialog lists the ten sizes, selects the first and shows its values; choosing
// another keeps what was typed for the first and shows the other's.
TEST_F(FreeSizePageTest, ListDialogListsTheTenSizesAndFollowsTheSelection) {
  // Sizes within the edits' ranges: the size edits show lengths and keep them in range.
  for (LONG n = 0; n < FREE_SIZE_LIST_COUNT; n++) SetSlot(n, 7000 + 100 * n, 8000 + 100 * n, (SHORT)(n + 1));
  Current() = 6;
  HWND dialog = Open(kPageList);
  HWND list = GetDlgItem(dialog, kCtlEntryList);
  ASSERT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 10);
  for (LONG n = 0; n < 10; n++) EXPECT_EQ(SendMessageW(list, LB_GETITEMDATA, n, 0), 109 + n);
  WCHAR text[64] = {};
  SendMessageW(list, LB_GETTEXT, 3, (LPARAM)text);
  EXPECT_EQ(std::u16string(text), u"Fixture size D");
  EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(Current(), 0);
  EXPECT_EQ(Value(ITEM_FREE_SIZE_LENGTH), 8000u);
  EXPECT_EQ(Value(ITEM_FREE_SIZE_TRAY), 1u);

  Set(ITEM_FREE_SIZE_LENGTH, 9333);
  SendMessageW(list, LB_SETCURSEL, 3, 0);
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kCtlEntryList, LBN_SELCHANGE), (LPARAM)list);
  EXPECT_EQ(Slot(0).length, 9333);
  EXPECT_EQ(Current(), 3);
  EXPECT_EQ(Value(ITEM_FREE_SIZE_LENGTH), 8300u);
  EXPECT_EQ(Value(ITEM_FREE_SIZE_WIDTH), 7300u);
  EXPECT_EQ(Value(ITEM_FREE_SIZE_TRAY), 4u);

  // The list taking the focus selects the current slot again.
  SendMessageW(list, LB_SETCURSEL, 8, 0);
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kCtlEntryList, LBN_SETFOCUS), (LPARAM)list);
  EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 3);

  // An edit of the name lands in the current slot at once; the tray combo captures the slot
  // selected before the engine stores the new tray.
  SetWindowTextW(GetDlgItem(dialog, kCtlName), u"Poster");
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kCtlName, EN_KILLFOCUS), (LPARAM)GetDlgItem(dialog, kCtlName));
  EXPECT_STREQ(Slot(3).name, "Poster");
  Set(ITEM_FREE_SIZE_WIDTH, 7717);
  EXPECT_EQ(0, FreeSizeListDialogOnMessage(context, Page(kPageList), Control(kPageList, kCtlListTray), WM_COMMAND,
                                           MAKEWPARAM(kCtlListTray, CBN_SELCHANGE), 0));
  EXPECT_EQ(Slot(3).width, 7717);
}

// The default button gives all ten sizes their factory values and selects the first.
TEST_F(FreeSizePageTest, DefaultButtonRestoresAllTenAndSelectsTheFirst) {
  HWND dialog = Open(kPageList);
  HWND list = GetDlgItem(dialog, kCtlEntryList);
  SendMessageW(list, LB_SETCURSEL, 5, 0);
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kCtlEntryList, LBN_SELCHANGE), (LPARAM)list);
  ASSERT_EQ(Current(), 5);
  HWND button = GetDlgItem(dialog, kCtlListDefault);
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kCtlListDefault, BN_CLICKED), (LPARAM)button);
  // No factory file: every size is 9921 x 14031 on tray 4.
  for (LONG n = 0; n < 10; n++) {
    SCOPED_TRACE(n);
    EXPECT_EQ(Slot(n).width, 9921);
    EXPECT_EQ(Slot(n).length, 14031);
    EXPECT_EQ(Slot(n).tray, 4);
  }
  EXPECT_EQ(Current(), 0);
  EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(Value(ITEM_FREE_SIZE_LENGTH), 14031u);
}

// What the list dialog's handler answers: its controls only, with their own ids and messages.
TEST_F(FreeSizePageTest, ListDialogAnswersItsOwnControlsOnly) {
  HWND dialog = Open(kPageList);
  PageRecord *page = Page(kPageList);
  const struct {
    WORD control;
    UINT message;
    WPARAM wParam;
    bool spinWindow;
    INT answer;
  } rows[] = {
      {2220, WM_COMMAND, MAKEWPARAM(2220, EN_CHANGE), false, 1},
      {2400, WM_COMMAND, MAKEWPARAM(2400, EN_KILLFOCUS), false, 1},
      {2220, WM_COMMAND, MAKEWPARAM(2220, EN_SETFOCUS), false, 0},
      {2220, WM_COMMAND, MAKEWPARAM(2224, EN_CHANGE), false, 0},  // another control's command
      {2221, WM_VSCROLL, SB_LINEUP, true, 1},
      {2221, WM_VSCROLL, SB_LINEUP, false, 0},                    // another scroll bar's
      {kCtlEntryList, WM_COMMAND, MAKEWPARAM(kCtlEntryList, LBN_KILLFOCUS), false, 1},
      {kCtlEntryList, WM_COMMAND, MAKEWPARAM(kCtlEntryList, LBN_DBLCLK), false, 0},
      {kCtlEntryList, WM_KEYDOWN, VK_DOWN, false, 0},
      {kCtlListTray, WM_COMMAND, MAKEWPARAM(kCtlListTray, CBN_SELCHANGE), false, 0},
      {1, WM_COMMAND, MAKEWPARAM(1, BN_CLICKED), false, 0},
  };
  for (const auto &row : rows) {
    ControlRecord *control = Control(kPageList, row.control);
    ASSERT_NE(control, nullptr) << row.control;
    const LPARAM lParam = row.spinWindow ? (LPARAM)control->window : (LPARAM)dialog;
    EXPECT_EQ(row.answer, FreeSizeListDialogOnMessage(context, page, control, row.message, row.wParam, lParam))
        << row.control << " " << row.message << " " << row.wParam;
  }
  EXPECT_EQ(0, FreeSizeListDialogOnMessage(context, page, nullptr, WM_COMMAND, MAKEWPARAM(2220, EN_CHANGE), 0));
}

// The entries are drawn by the handler: the current slot highlighted, the others on the window's
// colour, all on the button face while the list is disabled; an entry without data or an action
// other than drawing is not the handler's.
TEST_F(FreeSizePageTest, EntriesAreDrawnByState) {
  HWND dialog = Open(kPageList);
  HWND list = GetDlgItem(dialog, kCtlEntryList);
  ControlRecord *control = Control(kPageList, kCtlEntryList);
  zepttest::Canvas canvas(200, 20);
  ASSERT_TRUE(canvas.ok());
  Current() = 2;
  // Canvas pixels are 0x00RRGGBB.
  auto rgb = [](COLORREF c) { return (uint32_t)GetRValue(c) << 16 | (uint32_t)GetGValue(c) << 8 | GetBValue(c); };
  const uint32_t kMarker = 0x010203;
  const struct {
    UINT action;
    ULONG_PTR data;
    bool disabled;
    INT answer;
    uint32_t background;
  } rows[] = {
      {ODA_DRAWENTIRE, 111, false, 1, rgb(GetSysColor(COLOR_HIGHLIGHT))},
      {ODA_SELECT, 112, false, 1, rgb(GetSysColor(COLOR_WINDOW))},
      {ODA_DRAWENTIRE, 111, true, 1, rgb(GetSysColor(COLOR_BTNFACE))},
      {ODA_DRAWENTIRE, 0, false, 1, kMarker},
      {0, 111, false, 0, kMarker},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.data);
    canvas.Fill(kMarker);
    EnableWindow(list, !row.disabled);
    DRAWITEMSTRUCT item = {};
    item.CtlType = ODT_LISTBOX;
    item.CtlID = kCtlEntryList;
    item.itemID = (UINT)(row.data ? row.data - 109 : 0);
    item.itemAction = row.action;
    item.hwndItem = list;
    item.hDC = canvas.dc;
    item.rcItem = {0, 0, 200, 20};
    item.itemData = row.data;
    EXPECT_EQ(row.answer, FreeSizeListDialogOnMessage(context, Page(kPageList), control, WM_DRAWITEM, kCtlEntryList,
                                                      (LPARAM)&item));
    EXPECT_EQ(canvas.At(199, 0), row.background);
    // The name is drawn: some pixel of the row differs from its background.
    bool text = false;
    for (int x = 0; x < 120 && !text; x++)
      for (int y = 0; y < 20 && !text; y++) text = canvas.At(x, y) != row.background;
    EXPECT_EQ(text, row.answer && row.data != 0);
  }
  EnableWindow(list, TRUE);
}

// The size dialog: edits and spins pass to their kinds and answer 1; the tray, orientation and
// default controls are the set's only in inch paper mode.
TEST_F(FreeSizePageTest, SizeDialogAnswers) {
  HWND dialog = Open(kPageInput);
  PageRecord *page = Page(kPageInput);
  for (bool inchMode : {false, true}) {
    if (inchMode) UserPaper(true);
    const struct {
      WORD control;
      UINT message;
      WPARAM wParam;
      bool spinWindow;
      INT answer;
    } rows[] = {
        {2683, WM_COMMAND, MAKEWPARAM(2683, EN_CHANGE), false, 1},
        {2691, WM_COMMAND, MAKEWPARAM(2691, EN_KILLFOCUS), false, 1},
        {2691, WM_COMMAND, MAKEWPARAM(2691, EN_UPDATE), false, 0},
        {2694, WM_VSCROLL, SB_LINEDOWN, true, 1},
        {2694, WM_VSCROLL, SB_LINEDOWN, false, 0},
        {2697, WM_COMMAND, MAKEWPARAM(2697, CBN_SELCHANGE), false, inchMode},
        {2701, WM_COMMAND, MAKEWPARAM(2701, BN_CLICKED), false, inchMode},
        {2702, WM_COMMAND, MAKEWPARAM(2701, BN_CLICKED), false, 0},  // another control's command
        {2704, WM_COMMAND, MAKEWPARAM(2704, BN_CLICKED), false, inchMode},
        {3073, WM_COMMAND, MAKEWPARAM(3073, BN_CLICKED), false, 0},
    };
    for (const auto &row : rows) {
      ControlRecord *control = Control(kPageInput, row.control);
      ASSERT_NE(control, nullptr) << row.control;
      const LPARAM lParam = row.spinWindow ? (LPARAM)control->window : (LPARAM)dialog;
      EXPECT_EQ(row.answer, FreeSizeInputDialogOnMessage(context, page, control, row.message, row.wParam, lParam))
          << inchMode << " " << row.control << " " << row.wParam;
    }
  }
}

// The unit dialog's OK converts the custom paper size to the new unit: to hundredths of an inch
// through tenths of a millimetre, and back to the device size from the hundredths of an inch.
TEST_F(FreeSizePageTest, UnitSwitchConvertsTheCustomPaperSize) {
  PageRecord *unitPage = Page(kPageUnit);
  ASSERT_NE(unitPage, nullptr);
  auto ok = [&] {
    return FreeSizeOnMessage(context, unitPage, nullptr, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0, nullptr);
  };
  // Millimetres to inches: A4 (9921 x 14031) shows as 8.26 x 11.69 inches.
  UserPaper(true);
  Set(kItemPaperWidth, 9921);
  Set(kItemPaperLength, 14031);
  EXPECT_EQ(0, ok());
  EXPECT_EQ(Value(kItemInchLength), 1169u);
  EXPECT_EQ(Value(kItemInchWidth), 826u);
  EXPECT_EQ(Value(kItemSeenDspUnit), 1u);
  // The same unit again: nothing to convert.
  Set(kItemInchLength, 5);
  EXPECT_EQ(0, ok());
  EXPECT_EQ(Value(kItemInchLength), 5u);

  // Inches to millimetres: the device size is rebuilt from the hundredths of an inch, within a
  // tenth of a millimetre of the size typed.
  UserPaper(false);
  Set(kItemInchLength, 1100);
  Set(kItemInchWidth, 850);
  EXPECT_EQ(0, ok());
  EXPECT_NEAR((double)Value(kItemPaperLength), 13200.0, 1200.0 / 254.0);
  EXPECT_NEAR((double)Value(kItemPaperWidth), 10200.0, 1200.0 / 254.0);
  EXPECT_EQ(Value(kItemSeenDspUnit), 0u);
  // An inch size never entered (0) leaves the device size as it is.
  UserPaper(false);
  Set(kItemInchLength, 0);
  Set(kItemPaperLength, 14031);
  ok();
  EXPECT_EQ(Value(kItemPaperLength), 14031u);

  // Not the paper size's dialog, or not the user size: only the unit seen is updated.
  for (int variant = 0; variant < 2; variant++) {
    UserPaper(true);
    if (variant == 0) Set(kItemInputType, 2);
    if (variant == 1) Set(kItemPaperSize, 9);
    Set(kItemInchLength, 7);
    ok();
    EXPECT_EQ(Value(kItemInchLength), 7u) << variant;
    EXPECT_EQ(Value(kItemSeenDspUnit), 1u) << variant;
  }
  // Only the page's own OK: a control's command or another button does nothing.
  UserPaper(true);
  EXPECT_EQ(0, FreeSizeOnMessage(context, unitPage, nullptr, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0, nullptr));
  EXPECT_EQ(Value(kItemSeenDspUnit), 0u);
}

// The unit dialog opened from its template: its OK reaches the set before the engine closes it.
TEST_F(FreeSizePageTest, UnitDialogOkSwitchesThroughThePage) {
  UserPaper(true);
  Set(kItemPaperWidth, 9921);
  Set(kItemPaperLength, 14032);
  HWND dialog = Open(kPageUnit);
  ASSERT_NE(Page(kPageUnit)->window, nullptr);
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)GetDlgItem(dialog, IDOK));
  ZeptUiPump();
  EXPECT_EQ(Value(kItemSeenDspUnit), 1u);
  EXPECT_EQ(Value(kItemInchLength), 1169u);
}

// The unit switch and the size dialog's inch sync against the range fixture: size edits with
// node ranges (length default 14031, 1200-60000; width default 9921, 1200-36000) and range rows
// for tray 4 portrait.
class FreeSizeUnitTest : public freesizetest::FreeSizeTest {
 protected:
  void SetUp() override {
    FreeSizeTest::SetUp();
    Set(freesizetest::kItemPaperSize, freesizetest::kUserSize);
    Set(freesizetest::kItemInputType, 1);
  }
  // The unit dialog accepted with the display unit now `inch`.
  void SwitchTo(bool inch) {
    Set(freesizetest::kItemDisplayUnit, inch ? 1 : 0);
    ItemSetValueById(context, 1117, inch ? 0 : 1);
    FreeSizeUnitSwitch(context);
  }
};

// To inches: the model's default length converts straight from the device value (14031 is
// 1169.25 hundredths, shown as 1170); another length goes through whole tenths of a millimetre
// (14032 is 297.01 mm, 1169 hundredths) and is held within the edit's range (tray 4: 2.00 to
// 20.00 inches; another tray: the node's 1.00 to 50.00 inches).
TEST_F(FreeSizeUnitTest, MillimetresToInches) {
  const struct {
    SHORT tray;
    DWORD length;
    DWORD inch;
  } rows[] = {
      {5, 14031, 1170},  // the default, straight
      {5, 14032, 1169},  // through tenths of a millimetre
      {4, 14032, 1169},  // within tray 4's range
      {4, 30000, 2000},  // 25 inches, above tray 4's 20
      {4, 1200, 200},    // 1 inch, below tray 4's 2
      {5, 30000, 2500},  // within the node's range
      {5, 72000, 5000},  // 60 inches, above the node's 50
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.length);
    OpenInput(row.tray, 1);
    Set(freesizetest::kItemPaperLength, row.length);
    Set(freesizetest::kItemPaperWidth, 9921);
    SwitchTo(true);
    EXPECT_EQ(Get(freesizetest::kItemInchLength), row.inch) << row.tray;
    EXPECT_EQ(Get(freesizetest::kItemInchWidth), 827u);  // the width's default, straight
  }
}

// Back to millimetres: the device length is rebuilt from the hundredths of an inch and held
// within the device values of the edit's range (tray 4: 50.8 mm to 508.0 mm); the model's default
// length stays as it is whatever the inch item says.
TEST_F(FreeSizeUnitTest, InchesToMillimetres) {
  const struct {
    SHORT tray;
    DWORD length, inch, rebuilt;
  } rows[] = {
      {5, 12000, 1100, 13200},  // 11 inches
      {4, 12000, 2500, 24000},  // 25 inches, held at 508.0 mm
      {4, 12000, 100, 2400},    // 1 inch, raised to 50.8 mm
      {5, 14031, 1100, 14031},  // the default stays
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.inch);
    OpenInput(row.tray, 1);
    Set(freesizetest::kItemPaperLength, row.length);
    Set(freesizetest::kItemInchLength, row.inch);
    SwitchTo(false);
    EXPECT_NEAR((double)Get(freesizetest::kItemPaperLength), (double)row.rebuilt, 1200.0 / 254.0) << row.tray;
  }
}

// In inch paper mode the size dialog's tray, orientation and default controls bring the inch
// sizes up to date from the device sizes; outside it they are left alone.
TEST_F(FreeSizeUnitTest, SizeDialogControlsSyncTheInchSizesInInchMode) {
  PageRecord *page = Page(freesizetest::kInputPage);
  ControlRecord *tray = Control(freesizetest::kInputPage, 2697);
  ASSERT_NE(tray, nullptr);
  for (bool inch : {false, true}) {
    SCOPED_TRACE(inch);
    OpenInput(5, 1);
    SetInch(inch);
    Set(freesizetest::kItemPaperLength, 13200);
    Set(freesizetest::kItemPaperWidth, 10200);
    Set(freesizetest::kItemInchLength, 1);
    Set(freesizetest::kItemInchWidth, 1);
    EXPECT_EQ(inch ? 1 : 0, FreeSizeInputDialogOnMessage(context, page, tray, WM_COMMAND,
                                                         MAKEWPARAM(2697, CBN_SELCHANGE), 0));
    EXPECT_EQ(Get(freesizetest::kItemInchLength), inch ? 1100u : 1u);
    EXPECT_EQ(Get(freesizetest::kItemInchWidth), inch ? 850u : 1u);
  }
}

}  // namespace

}  // namespace test_free_size_page
