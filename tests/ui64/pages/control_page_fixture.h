// A page of real windows for the control dispatch and service tests: a dialog built from a
// template in the test, the sheets context of the test printer in its DWLP_USER, a fixture page
// record whose control rows are bound to the dialog's items, a feature handler set that records
// what it is offered, and a control-type table whose kinds record their calls.
#pragma once
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include <windows.h>
#include "core/items/feature_dispatch.h"
#include "tests/core/ctx_context_support.h"
#include "tests/support/bundles.h"
#include "ui64/pages/control_dispatch.h"

namespace pagetest {

// The fixture page's controls: {id; class; style; kind}.
struct FixtureControl {
  WORD id;
  const char *cls;
  DWORD style;
  SHORT kind;
  WORD helpId;
};
constexpr WORD kPageId = 9001;
constexpr WORD kDialogId = 300;
constexpr WORD kStatic = 2039, kButton = 2050, kCombo = 2007, kIconList = 2001, kScroll = 2300, kGroup = 2400;
static constexpr FixtureControl kControls[] = {
    {kStatic, "Static", 0x50000000, 1, 10139},
    {kButton, "Button", 0x5001000B, 21, 10150},    // owner-drawn push button
    {kCombo, "ComboBox", 0x50210003, 41, 10107},   // drop-down list
    {kIconList, "ListBox", 0x50010001, 50, 10101},
    {kScroll, "ScrollBar", 0x50000000, 84, 10300},
    {kGroup, "Button", 0x50000007, 4, 10400},     // group box
};
constexpr size_t kControlCount = std::size(kControls);

// One offer or handler call seen.
struct Call {
  const char *who;  // "feature", "init", "refresh", "command", "message"
  WORD control;
  UINT message;
  WPARAM wParam;
  bool operator==(const Call &) const = default;
};

inline std::vector<Call> &Calls() {
  static std::vector<Call> calls;
  return calls;
}

// What the recorders answer: the feature set for every offer, each kind handler by slot.
struct Answers {
  INT feature = 0;
  INT init = 0, refresh = 0, command = 0, message = 0;
};
inline Answers &Answer() {
  static Answers a;
  return a;
}

inline INT FeatureOffer(DriverContext *, PageRecord *, ControlRecord *control, UINT message, WPARAM wParam, LPARAM,
                        void *) {
  Calls().push_back({"feature", control ? control->controlId : (WORD)0, message, wParam});
  return Answer().feature;
}
static const FeatureHandlerSet kRecorderSet[] = {{0, nullptr, nullptr, FeatureOffer, nullptr}};

inline INT KindInit(DriverContext *, PageRecord *, ControlRecord *control) {
  Calls().push_back({"init", control->controlId, 0, 0});
  return Answer().init;
}
inline INT KindRefresh(DriverContext *, PageRecord *, ControlRecord *control) {
  Calls().push_back({"refresh", control->controlId, 0, 0});
  return Answer().refresh;
}
inline INT KindCommand(DriverContext *, PageRecord *, ControlRecord *control, WPARAM wParam, LPARAM) {
  Calls().push_back({"command", control->controlId, WM_COMMAND, wParam});
  return Answer().command;
}
inline INT KindMessage(DriverContext *, PageRecord *, ControlRecord *control, UINT message, WPARAM wParam, LPARAM) {
  Calls().push_back({"message", control->controlId, message, wParam});
  return Answer().message;
}

// The built-in table with recording handlers in every slot but activate and the window procedure.
struct RecordingTypes {
  std::vector<ControlTypeEntry> rows;
  ControlTypeTable table = {};
  const ControlTypeTable *previous = nullptr;
  RecordingTypes() {
    rows.assign(gControlTypeTable.rows, gControlTypeTable.rows + gControlTypeTable.count);
    for (ControlTypeEntry &row : rows) {
      row.init = KindInit;
      row.refresh = KindRefresh;
      row.command = KindCommand;
      row.message = KindMessage;
    }
    table = {rows.size(), rows.data()};
    previous = ControlTypeUseTable(&table);
  }
  ~RecordingTypes() { ControlTypeUseTable(previous); }
};

inline INT_PTR CALLBACK FixturePageProc(HWND window, UINT message, WPARAM, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrW(window, DWLP_USER, lParam);
    return TRUE;
  }
  return FALSE;
}

inline std::string DialogSource() {
  std::string s = "dialog 0 0 252 218 0x40000440\nfont 9 Segoe UI\n";
  int y = 4;
  for (const FixtureControl &c : kControls) {
    char line[160];
    snprintf(line, sizeof line, "control %u %s 4 %d 120 %d 0x%X text 1\n", c.id, c.cls, y,
             c.kind == 41 ? 60 : 14, (unsigned)c.style);
    s += line;
    y += 20;
  }
  return s;
}

// Strings of the language library the context reads (the button captions among them).
inline std::string LanguageBundle() {
  std::vector<uint8_t> dialog;
  std::string why;
  EXPECT_TRUE(zeptres::CompileDialog(DialogSource(), dialog, why)) << why;
  return zepttest::BundleBytes({{0x409, {{1, u"Item"}, {13192, u"<"}, {13193, u">"}, {13194, u"Go"}}}},
                               {{5, kDialogId, 0x409, dialog}});
}

// Posted WM_PAINT messages waiting for `window`, taken from the queue.
inline int TakePostedPaints(HWND window) {
  int n = 0;
  MSG m;
  while (n < 100 && PeekMessageW(&m, window, WM_PAINT, WM_PAINT, PM_REMOVE)) n++;
  return n;
}

class ControlPageTest : public ctxtest::SheetContextTest {
 protected:
  void SetUp() override {
    SheetContextTest::SetUp();
    Calls().clear();
    Answer() = Answers();
    const std::u16string path = prntest::InDriverFolder(u"zept148rus.dll");
    zepttest::WriteHostFile(machine->HostPath(path), LanguageBundle());
    module = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    sheet = CreateWindowExW(0, u"Static", u"sheet", WS_POPUP, 0, 0, 500, 460, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(sheet, nullptr);
    pageWindow = CreateDialogParamW(module, MAKEINTRESOURCEW(kDialogId), sheet, FixturePageProc, (LPARAM)context);
    ASSERT_NE(pageWindow, nullptr) << GetLastError();
    for (const FixtureControl &c : kControls) {
      ControlRecord r = {};
      r.controlId = c.id;
      r.kind = c.kind;
      r.aliasId = c.id;
      r.helpId = c.helpId;
      r.window = GetDlgItem(pageWindow, c.id);
      ASSERT_NE(r.window, nullptr) << c.id;
      controls.push_back(r);
    }
    page = {kPageId, 0, PAGE_DOCUMENT, "ZVX_IDD_TEST", 0, controls.data(), (SHORT)controls.size(), pageWindow, 0};
    pages = {1, &page};
    ownPages = context->pageTable;
    context->pageTable = &pages;
    ASSERT_EQ((DWORD)ERROR_SUCCESS, FeatureHandlersCreateFrom(context, kRecorderSet, 1));
    TakePostedPaints(pageWindow);
  }
  void TearDown() override {
    if (pageWindow) DestroyWindow(pageWindow);
    if (sheet) DestroyWindow(sheet);
    if (context && ownPages) context->pageTable = ownPages;
    if (module) FreeLibrary(module);
    SheetContextTest::TearDown();
  }
  ControlRecord *Control(WORD id) {
    for (ControlRecord &c : controls)
      if (c.controlId == id) return &c;
    return nullptr;
  }
  HWND Window(WORD id) { return GetDlgItem(pageWindow, id); }

  HMODULE module = nullptr;
  HWND sheet = nullptr;
  HWND pageWindow = nullptr;
  std::vector<ControlRecord> controls;
  PageRecord page = {};
  PageRowTable pages = {};
  PageRowTable *ownPages = nullptr;
};

}  // namespace pagetest
