// A live page for the tests of the control window procedure and the tooltips: a visible
// stand-in sheet that records PSM_CHANGED, a page dialog of real controls subclassed by
// CtlAttach (the printer picture, the source-tray combo box, a step button, a string edit, a
// numeric edit, an icon list and the owner-drawn scroll bar), the sheets context of the test
// printer with the hand cursors, a frozen clock, and a page procedure that records the page's
// WM_PAINT ticks and reveals tooltips through the page engine's timer.
#pragma once
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include <prsht.h>
#include <windows.h>
#include "core/catalogue/item_lookup.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_values.h"
#include "core/model/model_nodes.h"
#include "tests/core/ctx_context_support.h"
#include "tests/support/bundles.h"
#include "tools/zeptres/bundle_writer.h"
#include "ui64/pages/control_dispatch.h"
#include "ui64/pages/page_proc.h"
#include "zeptsim/machine.h"
#include "zeptsim/ui_input.h"

namespace ctlwndtest {

constexpr WORD kPageId = 9002;
constexpr WORD kDialogId = 301;
constexpr WORD kPicture = 2067, kCombo = 2007, kStep = 2050, kText = 2400, kNumber = 2401, kIcons = 2001,
               kScroll = 2300;
constexpr WORD kRadio1 = 2701, kRadio2 = 2702, kRadio3 = 2703, kOptionPicture = 2562;
constexpr SHORT kRadioSymbol = 777;  // the radio group's symbol, the option picture's buddy
constexpr WORD kItemPassword = 207;  // zdmJOBPassword: 9 bytes of 8-bit text
constexpr WORD kItemCopies = 12;     // dmCopies: numeric
constexpr WORD kBypassString = 8;    // the bypass tray's value and tooltip string

struct FixtureControl {
  WORD id;
  const char *cls;
  DWORD style;
  SHORT kind;
  int x, y, w, h;  // dialog units
};
static constexpr FixtureControl kControls[] = {
    {kPicture, "Static", 0x50000000, 2, 4, 4, 110, 80},
    {kCombo, "ComboBox", 0x50210003, 43, 170, 4, 80, 60},
    {kStep, "Button", 0x5001000B, 21, 120, 24, 30, 14},
    {kText, "Edit", 0x50810080, 61, 120, 44, 45, 12},
    {kNumber, "Edit", 0x50810080, 63, 120, 60, 40, 12},
    {kIcons, "ListBox", 0x50010001, 50, 4, 90, 200, 40},
    {kScroll, "ScrollBar", 0x50000000, 84, 4, 136, 160, 10},
    {kRadio1, "Button", 0x50000009, 41, 170, 70, 40, 10},
    {kRadio2, "Button", 0x50000009, 41, 170, 82, 40, 10},
    {kRadio3, "Button", 0x50000009, 41, 170, 94, 40, 10},
    {kOptionPicture, "Static", 0x50000000, 2, 215, 70, 30, 30},
};
// The step button's extra record: its kind word first.
static const WORD kStepExtra[] = {5, 0, 0, 0};
// Item data of the source-tray combo box entries.
static constexpr DWORD kTrays[] = {2, 3, 5, 8};

// The tick of every WM_PAINT the page received, and every PSM_CHANGED the sheet received.
inline std::vector<DWORD> &PagePaints() {
  static std::vector<DWORD> ticks;
  return ticks;
}
inline std::vector<HWND> &SheetChanges() {
  static std::vector<HWND> pages;
  return pages;
}

inline INT_PTR CALLBACK FixturePageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrW(window, DWLP_USER, lParam);
      return TRUE;
    case WM_PAINT:
      PagePaints().push_back(GetTickCount());
      return FALSE;
    case WM_TIMER:  // the tooltip timer reveals through the page procedure
      return PageDlgProc(window, message, wParam, lParam);
    default:
      return FALSE;
  }
}

inline LRESULT CALLBACK SheetProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == PSM_CHANGED) SheetChanges().push_back((HWND)wParam);
  return DefWindowProcW(window, message, wParam, lParam);
}

// A feature set that takes nothing, in place of the context's own.
inline INT PassOffer(DriverContext *, PageRecord *, ControlRecord *, UINT, WPARAM, LPARAM, void *) { return 0; }
static const FeatureHandlerSet kPassSet[] = {{0, nullptr, nullptr, PassOffer, nullptr}};

inline std::string DialogSource() {
  std::string s = "dialog 0 0 260 160 0x40000440\nfont 9 Segoe UI\n";
  for (const FixtureControl &c : kControls) {
    char line[160];
    snprintf(line, sizeof line, "control %u %s %d %d %d %d 0x%X text 1\n", c.id, c.cls, c.x, c.y, c.w, c.h,
             (unsigned)c.style);
    s += line;
  }
  return s;
}

inline std::string LanguageBundle() {
  std::vector<uint8_t> dialog;
  std::string why;
  EXPECT_TRUE(zeptres::CompileDialog(DialogSource(), dialog, why)) << why;
  return zepttest::BundleBytes(
      {{0x409, {{1, u"Item"}, {kBypassString, u"Bypass Tray"}, {22601, u"Line one\nSecond line is longer"}}}},
      {{5, kDialogId, 0x409, dialog}});
}

class CtlWindowTest : public ctxtest::SheetContextTest {
 protected:
  void SetUp() override {
    SheetContextTest::SetUp();
    FILETIME start = {0, 0x01DB0000};
    ZeptClockSet(&start, TRUE);
    PagePaints().clear();
    SheetChanges().clear();
    const std::u16string path = prntest::InDriverFolder(u"zept148rus.dll");
    zepttest::WriteHostFile(machine->HostPath(path), LanguageBundle());
    module = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = SheetProc;
    wc.lpszClassName = u"CtlWndSheet";
    RegisterClassExW(&wc);
    sheet = CreateWindowExW(0, u"CtlWndSheet", u"sheet", WS_POPUP | WS_VISIBLE, 40, 40, 600, 460, nullptr, nullptr,
                            nullptr, nullptr);
    ASSERT_NE(sheet, nullptr);
    pageWindow = CreateDialogParamW(module, MAKEINTRESOURCEW(kDialogId), sheet, FixturePageProc, (LPARAM)context);
    ASSERT_NE(pageWindow, nullptr) << GetLastError();
    SetWindowPos(pageWindow, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ShowWindow(pageWindow, SW_SHOW);
    for (const FixtureControl &c : kControls) {
      ControlRecord r = {};
      r.controlId = c.id;
      r.kind = c.kind;
      r.aliasId = c.id;
      r.window = GetDlgItem(pageWindow, c.id);
      ASSERT_NE(r.window, nullptr) << c.id;
      controls.push_back(r);
    }
    Control(kStep)->extra = kStepExtra;
    for (WORD radio : {kRadio1, kRadio2, kRadio3}) {
      Control(radio)->symbol = kRadioSymbol;
      Bind(radio, kItemCopies);
    }
    Control(kOptionPicture)->buddy = kRadioSymbol;
    Bind(kText, kItemPassword);
    Bind(kNumber, kItemCopies);
    page = {kPageId, 0, PAGE_DOCUMENT, "ZVX_IDD_TEST", 0, controls.data(), (SHORT)controls.size(), pageWindow, 0};
    pages = {1, &page};
    ownPages = context->pageTable;
    context->pageTable = &pages;
    ASSERT_EQ((DWORD)ERROR_SUCCESS, FeatureHandlersCreateFrom(context, kPassSet, 1));
    PageEngineState &engine = context->workArea->pages;
    engine.cursors[0] = LoadCursorW(nullptr, IDC_HAND);
    engine.cursors[1] = LoadCursorW(nullptr, IDC_SIZEALL);
    arrow = LoadCursorW(nullptr, IDC_ARROW);
    SetCursor(arrow);
    for (ControlRecord &c : controls) CtlAttach(context, &page, &c);
    HWND combo = Window(kCombo);
    for (DWORD tray : kTrays) {
      char16_t name[8] = {u'T', (char16_t)(u'0' + tray), 0};
      const LRESULT at = SendMessageW(combo, CB_ADDSTRING, 0, (LPARAM)name);
      SendMessageW(combo, CB_SETITEMDATA, at, tray);
    }
    SendMessageW(combo, CB_SETCURSEL, 0, 0);
    ZeptUiPump();
    PagePaints().clear();
  }
  void TearDown() override {
    ZeptUiSetIdleHandler(nullptr, nullptr);
    if (context && context->workArea) {
      PageEngineState &engine = context->workArea->pages;
      if (engine.tooltipWindow) DestroyWindow(engine.tooltipWindow);
      engine.tooltipWindow = nullptr;
      engine.tooltipTimer = 0;
    }
    if (pageWindow) DestroyWindow(pageWindow);
    if (sheet) DestroyWindow(sheet);
    if (context && ownPages) context->pageTable = ownPages;
    if (module) FreeLibrary(module);
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
    }
    ZeptClockReset();
    SheetContextTest::TearDown();
  }
  void Bind(WORD controlId, WORD itemId) {
    ControlRecord *c = Control(controlId);
    c->item = ItemFindById(context, itemId);
    c->node = (UiNode *)ModelGetNode(itemId, context);
  }
  ControlRecord *Control(WORD id) {
    for (ControlRecord &c : controls)
      if (c.controlId == id) return &c;
    return nullptr;
  }
  HWND Window(WORD id) { return GetDlgItem(pageWindow, id); }
  RECT ScreenRect(WORD id) {
    RECT r = {};
    GetWindowRect(Window(id), &r);
    return r;
  }
  PageEngineState &Engine() { return context->workArea->pages; }

  HMODULE module = nullptr;
  HWND sheet = nullptr;
  HWND pageWindow = nullptr;
  HCURSOR arrow = nullptr;
  std::vector<ControlRecord> controls;
  PageRecord page = {};
  PageRowTable pages = {};
  PageRowTable *ownPages = nullptr;
};

}  // namespace ctlwndtest
