// The installed-options page run as the page engine's dialog, from the driver's own English
// language bundle, with the sample model given a tray list, its paper and media combos, its
// orientation radios and more option lines (the memory sizes and an option of the remote unit).
// Two of the model's trays are rewritten to the table's trays without tray items.
//
// ZEPT_UPDATE_GOLDEN=1 writes the golden image instead of comparing with it.
#include <algorithm>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <commctrl.h>
#include <prsht.h>
#include <wchar16.h>
#include <windows.h>
#include "core/catalogue/item_lookup.h"
#include "core/context/context.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_values.h"
#include "core/model/model_nodes.h"
#include "tests/core/ctx_context_support.h"
#include "tests/rules/rule_test_support.h"
#include "tests/support/golden_shot.h"
#include "ui64/pages/feature_sets.h"
#include "ui64/pages/options_page.h"
#include "ui64/pages/page_bind.h"
#include "ui64/pages/page_proc.h"
#include "ui64/ui/resources.h"
#include "zeptsim/resource_bundle.h"
#include "zeptsim/shot.h"
#include "zeptsim/ui.h"
#include "zeptsim/ui_input.h"
#include "zeptsim/users.h"

namespace test_options_page {

namespace {

constexpr WORD kPageOptions = 1011;
constexpr WORD kCtlOptions = 2164, kCtlTrays = 2166, kCtlPaper = 2168, kCtlMedia = 2170, kCtlPortrait = 2173,
               kCtlLandscape = 2175, kCtlDefault = 2176, kCtlLock = 2551;
constexpr WORD kItemLanguage = 169, kItemTrayList = 1547, kItemMemory = 10012, kItemMemoryType = 10013,
               kItemDuplex = 10014, kItemOneStep = 10023, kItemRemote = 10062, kItemOneStepCount = 10110;
// The five families of tray items: tray n's item is the family's id + n.
constexpr WORD kField = 10111, kOrient = 10143, kPaper = 10175, kMedia = 10207, kLock = 10239;
constexpr WORD kFamilies[] = {kField, kOrient, kPaper, kMedia, kLock};
// Value ids of the model's trays: tray 1, 2, 3 and the bypass (tray numbers 0, 1, 2, 28), and the
// two trays whose numbers (286, 299) have no tray items.
constexpr WORD kTray1 = 2, kTray2 = 3, kTray3 = 5, kBypass = 8, kNoItems286 = 13551, kNoItems299 = 13552;

// The stand-in property sheet: it records the pages that told it of a change.
std::vector<WPARAM> gChanged;
LRESULT CALLBACK SheetProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == PSM_CHANGED) {
    gChanged.push_back(wParam);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// The sample model with the page's tray list, combos and radios, and more option lines. The
// tray list's second and fifth options stand in for the trays without items (rewritten once
// the model is loaded: the model's names have no value with their ids).
std::string OptionsModelText() {
  std::string text = ruletest::SampleModelText();
  // The sample's own options page nodes give way to the fixture's: only its option list stays.
  const size_t from = text.find("*% ---- Installed options"), to = text.find("*% ---- Duplex and binding edge");
  EXPECT_TRUE(from != std::string::npos && to != std::string::npos && from < to);
  if (from != std::string::npos && to != std::string::npos && from < to)
    text.replace(from, to - from,
                 "*OpenUI *ZVX_IDC_OPTION_CHOICE_OPTION: PickMany\n"
                 "*ZVX_IDC_OPTION_CHOICE_OPTION: IDList {IDS_OPTION_TRAY2 IDS_OPTION_TRAY3 IDS_OPTION_DUPLEX IDS_OPTION_HDD}\n"
                 "*CloseUI\n\n");
  // So does the sample's rule that leaves the trays of uninstalled units out of the tray list.
  const size_t rule = text.find("*% the device sheet's tray list offers"),
               ruleEnd = rule == std::string::npos ? rule : text.find("\n}", rule);
  EXPECT_NE(ruleEnd, std::string::npos);
  if (ruleEnd != std::string::npos) text.erase(rule, ruleEnd + 2 - rule);
  text = ruletest::ReplaceOnce(
      text, "IDList {IDS_OPTION_TRAY2 IDS_OPTION_TRAY3 IDS_OPTION_DUPLEX IDS_OPTION_HDD}",
      "IDList {IDS_OPTION_TRAY2 IDS_OPTION_TRAY3 IDS_OPTION_DUPLEX IDS_OPTION_HDD IDS_OPTION_RAM64 IDS_OPTION_RAM192 "
      "DMMEDIA_ORANGE}");
  return ruletest::ReplaceOnce(
      text, "*% ---- Command strings and command groups",
      "*OpenUI *ZVX_IDC_OPTION_CHOICE_SOURCE: PickOne\n"
      "*ZVX_IDC_OPTION_CHOICE_SOURCE: IDList {IDS_SOURCE_TRAY1 IDS_SOURCE_AUTO IDS_SOURCE_TRAY2 IDS_SOURCE_TRAY3 "
      "IDS_UNKNOWN IDS_SOURCE_MULTI}\n"
      "*CloseUI\n"
      "*OpenUI *ZVX_IDC_OPTION_CHOICE_PAPERSIZE: PickOne\n"
      "*ZVX_IDC_OPTION_CHOICE_PAPERSIZE: IDList {IDS_PAPERSIZE_A3 IDS_PAPERSIZE_A4 IDS_PAPERSIZE_B5 "
      "IDS_PAPERSIZE_LETTER}\n"
      "*CloseUI\n"
      "*OpenUI *ZVX_IDC_OPTION_CHOICE_PAPERMEDIA: PickOne\n"
      "*ZVX_IDC_OPTION_CHOICE_PAPERMEDIA: IDList {IDS_MEDIATYPE_NORMAL IDS_MEDIATYPE_RECYCLED IDS_MEDIATYPE_SPECIAL}\n"
      "*CloseUI\n"
      "*OpenUI *ZVX_RADIOLIST_5: PickOne\n"
      "*ZVX_RADIOLIST_5: IDList {IDC_OPTION_RADIO_PORTRAIT IDC_OPTION_RADIO_LANDSCAPE}\n"
      "*CloseUI\n"
      "*% ---- Command strings and command groups");
}

class OptionsPageTest : public ctxtest::ContextTest {
 protected:
  void SetUp() override {
    ContextTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(InstallShippedLibraries());
    zepttest::WriteHostFile(machine->HostPath(prntest::InDriverFolder(u"zept148.zmd")), OptionsModelText());
    printer = Open(prntest::kPrinter);
    context = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
    ASSERT_NE(context, nullptr);
    ASSERT_NE(context->model, nullptr);
    RewriteTrays();
    ItemSetValueById(context, kItemLanguage, 1);  // English
    FeatureHandlersFree(context);
    LONG count = 0;
    const FeatureHandlerSet *sets = UiGetFeatureSets(&count);
    ASSERT_EQ((DWORD)ERROR_SUCCESS, FeatureHandlersCreateFrom(context, sets, count));
    PageBindControls(context, nullptr);
    ASSERT_TRUE(ZeptProcessSetUser("Administrator", 1));
    context->workArea->adminTestFlag = 1;
    gChanged.clear();
    WNDCLASSW wc = {};
    wc.lpfnWndProc = SheetProc;
    wc.lpszClassName = u"OptionsTestSheet";
    RegisterClassW(&wc);
    sheet = CreateWindowExW(0, u"OptionsTestSheet", u"sheet", WS_POPUP | WS_VISIBLE, 0, 0, 470, 400, nullptr, nullptr,
                            nullptr, nullptr);
    ASSERT_NE(sheet, nullptr);
  }
  void TearDown() override {
    if (pageWindow) DestroyWindow(pageWindow);
    if (sheet) DestroyWindow(sheet);
    if (context) {
      ResFreeDlls(context);
      CtxFree(context, CTX_RELEASE_FREE);
    }
    ClosePrinter(printer);
    ContextTest::TearDown();
  }

  // The tray list's options 2 and 5 become the trays without tray items.
  void RewriteTrays() {
    const UiNode *node = ModelGetNodeBySymbol(context, ruletest::SymbolOf("ZVX_IDC_OPTION_CHOICE_SOURCE"));
    ASSERT_NE(node, nullptr);
    int at = 0;
    for (const UiOption *option = ModelGetFirstOption(context, node); option && at < 6;
         option = ModelGetNextOption(context, node, option), at++) {
      if (at == 1) const_cast<UiOption *>(option)->valueId = kNoItems286;
      if (at == 4) const_cast<UiOption *>(option)->valueId = kNoItems299;
    }
    ASSERT_EQ(at, 6);
  }

  // Opens page 1011 in the stand-in sheet as a property sheet does, and lets it settle.
  void OpenPage() {
    HMODULE language = ResLoadLanguageDll(context);
    ASSERT_NE(language, nullptr);
    PROPSHEETPAGEW description = {};
    description.dwSize = sizeof description;
    description.hInstance = language;
    description.pszTemplate = MAKEINTRESOURCEW(kPageOptions);
    description.pfnDlgProc = PageDlgEntry;
    description.lParam = (LPARAM)context;
    // The page's template made a child without frame, as the sheet makes it (the template is
    // also the installed-options dialog's, a popup).
    HRSRC found = FindResourceW(language, MAKEINTRESOURCEW(kPageOptions), RT_DIALOG);
    ASSERT_NE(found, nullptr);
    const BYTE *bytes = (const BYTE *)LockResource(LoadResource(language, found));
    ASSERT_NE(bytes, nullptr);
    std::vector<BYTE> child(bytes, bytes + SizeofResource(language, found));
    DLGTEMPLATE head;
    memcpy(&head, child.data(), sizeof head);
    head.style = (head.style & ~(DWORD)(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME)) | WS_CHILD | DS_CONTROL;
    memcpy(child.data(), &head, sizeof head);
    pageWindow = CreateDialogIndirectParamW(language, (LPCDLGTEMPLATEW)child.data(), sheet, PageDlgEntry,
                                            (LPARAM)&description);
    ASSERT_NE(pageWindow, nullptr);
    ZeptUiPump();
    // Shown and made the current page, as the sheet does.
    ShowWindow(pageWindow, SW_SHOW);
    PSHNOTIFY active = {};
    active.hdr = {sheet, 0, PSN_SETACTIVE};
    SendMessageW(pageWindow, WM_NOTIFY, 0, (LPARAM)&active);
    ZeptUiPump();
    ASSERT_EQ(Page()->window, pageWindow);
  }
  HWND Item(WORD id) const { return GetDlgItem(pageWindow, id); }
  PageRecord *Page() { return PageFindById(context, kPageOptions); }
  ControlRecord *Control(WORD id) { return CtlFindById(context, Page(), id); }
  ULONGLONG Value(WORD item) { return ItemGetValueById(context, item, nullptr); }
  ULONGLONG Ui(WORD item) { return ItemGetUiValueById(context, item, nullptr); }
  void SetUi(WORD item, ULONGLONG ui) { ItemSetUiValueById(context, item, ui); }

  // Selects the option line with value id `line` and clicks it (or presses the space bar).
  void Click(WORD line, bool space = false) {
    HWND list = Item(kCtlOptions);
    ASSERT_NE(list, nullptr);
    const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    LRESULT index = -1;
    for (LRESULT i = 0; i < count && index < 0; i++)
      if ((WORD)SendMessageW(list, LB_GETITEMDATA, (WPARAM)i, 0) == line) index = i;
    ASSERT_GE(index, 0) << "no line " << line;
    SendMessageW(list, LB_SETCURSEL, (WPARAM)index, 0);
    if (space)
      SendMessageW(list, WM_CHAR, u' ', 0);
    else
      SendMessageW(list, WM_LBUTTONUP, 0, 0);
  }
  // The tray list's rows as their value ids.
  std::vector<WORD> TrayRows() {
    std::vector<WORD> rows;
    HWND list = Item(kCtlTrays);
    const int count = (int)SendMessageW(list, LVM_GETITEMCOUNT, 0, 0);
    for (int i = 0; i < count; i++) {
      LVITEMW item = {};
      item.mask = LVIF_PARAM;
      item.iItem = i;
      SendMessageW(list, LVM_GETITEMW, 0, (LPARAM)&item);
      rows.push_back((WORD)item.lParam);
    }
    return rows;
  }
  // The colour at the right end of option line `line` drawn as the page draws it.
  COLORREF LineBackground(WORD line) {
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = 200;
    bi.bmiHeader.biHeight = -16;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void *bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    DRAWITEMSTRUCT draw = {};
    draw.CtlType = ODT_LISTBOX;
    draw.CtlID = kCtlOptions;
    draw.itemID = 0;
    draw.itemAction = ODA_DRAWENTIRE;
    draw.hwndItem = Item(kCtlOptions);
    draw.hDC = dc;
    draw.rcItem = {0, 0, 200, 16};
    draw.itemData = line;
    EXPECT_EQ(OptionsPageOnMessage(context, Page(), Control(kCtlOptions), WM_DRAWITEM, kCtlOptions, (LPARAM)&draw), 1);
    const uint32_t p = bits ? ((const uint32_t *)bits)[198] : 0;
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return RGB(p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF);
  }

  HANDLE printer = nullptr;
  DriverContext *context = nullptr;
  HWND sheet = nullptr;
  HWND pageWindow = nullptr;
};

// Each option line sets its items by its rule: checking the 64 MB line sets the memory type and
// 64 MB, unchecking it the base type and 32 MB; checking 192 MB applies its check list after
// the line's own values, which leaves 64 MB; unchecking the one-step feed line clears both of its
// items and rebuilds the tray list; the space bar toggles as a click does.
TEST_F(OptionsPageTest, OptionLinesSetTheirItems) {
  struct Case {
    const char *what;
    std::map<WORD, ULONGLONG> before;  // UI values set before the click
    WORD line;
    bool space;
    std::map<WORD, ULONGLONG> after;  // stored values after it
  };
  const std::vector<Case> cases = {
      {"check 64 MB", {{kItemMemoryType, 1}, {kItemMemory, 32}}, 603, false, {{kItemMemoryType, 197}, {kItemMemory, 64}}},
      {"uncheck 64 MB", {{kItemMemoryType, 197}, {kItemMemory, 603}}, 603, false, {{kItemMemoryType, 1}, {kItemMemory, 32}}},
      {"check 192 MB", {{kItemMemoryType, 1}, {kItemMemory, 32}}, 607, false, {{kItemMemoryType, 1}, {kItemMemory, 64}}},
      {"uncheck 192 MB", {{kItemMemoryType, 197}, {kItemMemory, 607}}, 607, false, {{kItemMemoryType, 1}, {kItemMemory, 32}}},
      {"uncheck one step", {{kItemOneStep, 1}, {kItemOneStepCount, 1}}, 143, false, {{kItemOneStep, 0}, {kItemOneStepCount, 0}}},
      {"check one step", {{kItemOneStep, 0}, {kItemOneStepCount, 0}}, 143, false, {{kItemOneStep, 1}, {kItemOneStepCount, 1}}},
      {"two units over one", {{kItemOneStep, 1}, {kItemOneStepCount, 1}}, 144, false, {{kItemOneStep, 1}, {kItemOneStepCount, 2}}},
      {"space checks duplex", {{kItemDuplex, 0}}, 146, true, {{kItemDuplex, 1}}},
      {"space unchecks duplex", {{kItemDuplex, 1}}, 146, true, {{kItemDuplex, 0}}},
      {"a line without a rule", {{kItemDuplex, 1}, {kItemMemory, 32}}, 285, false, {{kItemDuplex, 1}, {kItemMemory, 32}}},
  };
  OpenPage();
  for (const Case &c : cases) {
    for (const auto &[item, ui] : c.before) SetUi(item, ui);
    gChanged.clear();
    Click(c.line, c.space);
    for (const auto &[item, stored] : c.after) EXPECT_EQ(Value(item), stored) << c.what << ": item " << item;
    EXPECT_EQ(gChanged, std::vector<WPARAM>{(WPARAM)pageWindow}) << c.what << ": the sheet is told of the change";
  }
}

// A click while the list is disabled toggles nothing, yet the sheet still hears of a change.
TEST_F(OptionsPageTest, DisabledListTogglesNothing) {
  OpenPage();
  for (bool byWindow : {false, true}) {
    SetUi(kItemDuplex, 0);
    if (byWindow)
      EnableWindow(Item(kCtlOptions), FALSE);
    else
      Control(kCtlOptions)->state |= 0x4;
    gChanged.clear();
    const LRESULT count = SendMessageW(Item(kCtlOptions), LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; i++)
      if (SendMessageW(Item(kCtlOptions), LB_GETITEMDATA, (WPARAM)i, 0) == 146)
        SendMessageW(Item(kCtlOptions), LB_SETCURSEL, (WPARAM)i, 0);
    OptionsPageOnMessage(context, Page(), Control(kCtlOptions), WM_LBUTTONUP, 0, 0);
    EXPECT_EQ(Value(kItemDuplex), 0u) << byWindow;
    EXPECT_EQ(gChanged, std::vector<WPARAM>{(WPARAM)pageWindow}) << byWindow;
    Control(kCtlOptions)->state &= (WORD)~0xC;
    EnableWindow(Item(kCtlOptions), TRUE);
  }
}

// A line with a rule that rebuilds the tray list brings back rows deleted behind its back; the
// default button does the same.
TEST_F(OptionsPageTest, TogglesThatRebuildTheTrayList) {
  OpenPage();
  {
    ASSERT_EQ(TrayRows().size(), 4u);
    SendMessageW(Item(kCtlTrays), LVM_DELETEALLITEMS, 0, 0);
    SetUi(kItemOneStep, 1);
    SetUi(kItemOneStepCount, 1);
    Click(143);
    EXPECT_EQ(TrayRows().size(), 4u) << "rebuilt by the one-step line";
    SendMessageW(Item(kCtlTrays), LVM_DELETEALLITEMS, 0, 0);
    Click(146);
    EXPECT_EQ(TrayRows().size(), 0u) << "the duplex line does not rebuild";
    SendMessageW(Item(kCtlDefault), BM_CLICK, 0, 0);
    EXPECT_EQ(TrayRows().size(), 4u) << "rebuilt by the default button";
  }
}

// Option entries 285-288 without a rule are greyed while the remote unit is missing; lines with a
// rule are not.
TEST_F(OptionsPageTest, RemoteOptionsGreyWithoutTheRemoteUnit) {
  OpenPage();
  {
    const COLORREF window = GetSysColor(COLOR_WINDOW), face = GetSysColor(COLOR_BTNFACE);
    ASSERT_NE(window, face);
    ItemSetValueById(context, kItemRemote, 0);
    for (WORD line : {285, 286, 287, 288}) EXPECT_EQ(LineBackground(line), face) << line;
    for (WORD line : {284, 289, 603, 143}) EXPECT_EQ(LineBackground(line), window) << line;
    ItemSetValueById(context, kItemRemote, 1);
    for (WORD line : {285, 288}) EXPECT_EQ(LineBackground(line), window) << line;
  }
}

// The tray list shows the model's trays but the two without tray items, tray 1 selected; each
// listed tray is marked present, and no item beyond the five families' 32 trays is touched.
TEST_F(OptionsPageTest, TrayListLeavesOutTraysWithoutItems) {
  for (LONG n : {0, 1, 2, 28}) ItemSetValueById(context, (WORD)(kField + n), 0);
  std::map<WORD, ULONGLONG> outside;
  for (WORD family : kFamilies)
    for (LONG n : {32, 286, 299}) outside[(WORD)(family + n)] = Value((WORD)(family + n));
  OpenPage();
  {
    EXPECT_EQ(TrayRows(), (std::vector<WORD>{kTray1, kTray2, kTray3, kBypass}));
    EXPECT_EQ(Ui(kItemTrayList), kTray1);
    for (LONG n : {0, 1, 2, 28}) EXPECT_EQ(Value((WORD)(kField + n)), 1u) << "tray " << n;
    for (const auto &[item, value] : outside) EXPECT_EQ(Value(item), value) << "item " << item;
    // A selection of a row whose parameter names such a tray switches nothing.
    NMLISTVIEW change = {};
    change.hdr = {Item(kCtlTrays), kCtlTrays, LVN_ITEMCHANGED};
    change.iItem = -1;
    change.uNewState = LVIS_SELECTED;
    change.lParam = kNoItems286;
    EXPECT_EQ(OptionsPageOnMessage(context, Page(), Control(kCtlTrays), WM_NOTIFY, kCtlTrays, (LPARAM)&change), 1);
    EXPECT_EQ(Ui(kItemTrayList), kTray1);
  }
  for (const auto &[item, value] : outside) EXPECT_EQ(Value(item), value) << "item " << item;
}

// Selecting a tray in the list shows its items in the combos, radios and lock box; editing those
// stores into the selected tray's items only.
TEST_F(OptionsPageTest, TrayControlsEditTheSelectedTray) {
  const LONG tray = 1;  // tray 2
  SetUi((WORD)(kPaper + tray), 45);  // B4: the combos show it once the tray is selected
  SetUi((WORD)(kMedia + tray), 11);
  ItemSetValueById(context, (WORD)(kOrient + tray), 1);
  ItemSetValueById(context, (WORD)(kLock + tray), 0);
  const ULONGLONG tray1Paper = Value(kPaper), tray1Media = Value(kMedia), tray1Orient = Value(kOrient);
  auto select = [&](WORD id, WORD value) {
    HWND combo = Item(id);
    const LRESULT count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; i++)
      if ((WORD)SendMessageW(combo, CB_GETITEMDATA, (WPARAM)i, 0) == value) SendMessageW(combo, CB_SETCURSEL, (WPARAM)i, 0);
    SendMessageW(pageWindow, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), (LPARAM)combo);
  };
  OpenPage();
  {
    {
        LVITEMW state = {};
        state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        state.state = LVIS_SELECTED | LVIS_FOCUSED;
        SendMessageW(Item(kCtlTrays), LVM_SETITEMSTATE, 1, (LPARAM)&state);
      }
      {
        EXPECT_EQ(Ui(kItemTrayList), kTray2);
        EXPECT_EQ(CtlGetUiValue(context, Control(kCtlPaper)), 45u);
        EXPECT_EQ(CtlGetUiValue(context, Control(kCtlMedia)), 11u);
        EXPECT_EQ(CtlGetUiValue(context, Control(kCtlPortrait)), kCtlLandscape);
        EXPECT_EQ(CtlGetUiValue(context, Control(kCtlLock)), 0u);
        select(kCtlPaper, 48);  // Letter
        select(kCtlMedia, 12);
      }
      {
        EXPECT_EQ(Ui((WORD)(kPaper + tray)), 48u);
        EXPECT_EQ(Ui((WORD)(kMedia + tray)), 12u);
        SendMessageW(Item(kCtlPortrait), BM_CLICK, 0, 0);
      }
      {
        EXPECT_EQ(Value((WORD)(kOrient + tray)), 0u) << "portrait";
        SendMessageW(Item(kCtlLandscape), BM_CLICK, 0, 0);
      }
      {
        EXPECT_EQ(Value((WORD)(kOrient + tray)), 1u) << "landscape";
        SendMessageW(Item(kCtlLock), BM_CLICK, 0, 0);
      }
      {
        EXPECT_EQ(Value((WORD)(kLock + tray)), 1u);
        EXPECT_EQ(Value(kPaper), tray1Paper) << "tray 1 untouched";
        EXPECT_EQ(Value(kMedia), tray1Media);
        EXPECT_EQ(Value(kOrient), tray1Orient);
      }
  }
}

// A tray whose paper or media is not in the combo's list leaves the combo without a selection:
// it never keeps showing the previous tray's entry. Back on a listed value, the entry returns.
TEST_F(OptionsPageTest, TrayComboWithoutItsValueShowsNothing) {
  auto dataOf = [&](WORD id) {
    HWND combo = Item(id);
    std::vector<WORD> data;
    const LRESULT count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; i++) data.push_back((WORD)SendMessageW(combo, CB_GETITEMDATA, (WPARAM)i, 0));
    return data;
  };
  auto selectTray = [&](int row) {
    LVITEMW state = {};
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    state.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(Item(kCtlTrays), LVM_SETITEMSTATE, (WPARAM)row, (LPARAM)&state);
    ZeptUiPump();
  };
  auto selected = [&](WORD id) { return SendMessageW(Item(id), CB_GETCURSEL, 0, 0); };
  OpenPage();
  const std::vector<WORD> papers = dataOf(kCtlPaper), media = dataOf(kCtlMedia);
  ASSERT_GE(papers.size(), 1u);
  ASSERT_GE(media.size(), 1u);
  // Tray 1 shows listed values; tray 2's are outside both lists (the paper and media values
  // the model maps but the combos do not list).
  WORD unlistedPaper = 0, unlistedMedia = 0;
  for (WORD v = 1; v < 200 && !unlistedPaper; v++)
    if (std::find(papers.begin(), papers.end(), v) == papers.end()) {
      SetUi((WORD)(kPaper + 1), v);
      if (Ui((WORD)(kPaper + 1)) == v) unlistedPaper = v;
    }
  for (WORD v = 1; v < 200 && !unlistedMedia; v++)
    if (std::find(media.begin(), media.end(), v) == media.end()) {
      SetUi((WORD)(kMedia + 1), v);
      if (Ui((WORD)(kMedia + 1)) == v) unlistedMedia = v;
    }
  ASSERT_NE(unlistedPaper, 0);
  ASSERT_NE(unlistedMedia, 0);
  SetUi(kPaper, papers[0]);
  SetUi(kMedia, media[0]);
  selectTray(0);
  selectTray(1);
  selectTray(0);
  ASSERT_GE(selected(kCtlPaper), 0);
  ASSERT_GE(selected(kCtlMedia), 0);
  selectTray(1);
  EXPECT_EQ(Ui(kItemTrayList), kTray2);
  EXPECT_EQ(selected(kCtlPaper), -1) << "the previous tray's paper stays shown";
  EXPECT_EQ(selected(kCtlMedia), -1) << "the previous tray's media stays shown";
  selectTray(0);
  EXPECT_EQ((WORD)SendMessageW(Item(kCtlPaper), CB_GETITEMDATA, (WPARAM)selected(kCtlPaper), 0), papers[0]);
  EXPECT_EQ((WORD)SendMessageW(Item(kCtlMedia), CB_GETITEMDATA, (WPARAM)selected(kCtlMedia), 0), media[0]);
}

// The page as the administrator sees it: the option lines with their check pictures, 64 MB
// checked and the remote unit's line greyed; the tray list with each tray's paper, direction
// picture and media.
TEST_F(OptionsPageTest, GoldenShot) {
  SetUi(kItemMemoryType, 197);
  SetUi(kItemMemory, 603);
  ItemSetValueById(context, kItemRemote, 0);
  SetUi(kPaper, 41);
  SetUi(kPaper + 1, 40);
  ItemSetValueById(context, kOrient + 1, 1);
  SetUi(kMedia + 1, 11);
  OpenPage();
  {
    zepttest::ExpectGoldenShot(sheet, machine->HostPath(u"C:\\options_page.png"), "options_page.png");
  }
}

}  // namespace

}  // namespace test_options_page
