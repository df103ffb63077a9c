// The page procedure's tests: a sheets context of the test printer whose page table is a small
// fixture, real dialog windows built from small templates (a stand-in sheet with OK, Cancel and
// Apply, and the pages as its children), a language library with the texts the procedure shows,
// a recording feature handler set, and readers of the responder's and the event log.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <prsht.h>
#include <wchar16.h>
#include <windows.h>
#include "core/catalogue/item_lookup.h"
#include "core/context/context.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/model/model_nodes.h"
#include "core/system/ini.h"
#include "storage/presets.h"
#include "tests/core/ctx_context_support.h"
#include "tests/support/bundles.h"
#include "tests/support/message_boxes.h"
#include "tools/zeptres/bundle_writer.h"
#include "ui64/pages/control_dispatch.h"
#include "ui64/pages/change_cascade.h"
#include "ui64/pages/engine_services.h"
#include "ui64/pages/page_refresh.h"
#include "ui64/pages/tooltips.h"
#include "ui64/pages/page_bind.h"
#include "ui64/pages/page_proc.h"
#include "ui64/ui/resources.h"
#include "zeptsim/ui.h"
#include "zeptsim/ui_input.h"

namespace pagetest {

// Templates of the fixture module: the stand-in sheet and the pages.
constexpr WORD kSheetTemplate = 900;
constexpr WORD kPresetPage = 1001, kLayoutPage = 1002, kOptionPage = 1011, kStampPage = 1023, kOverlayPage = 1037,
               kOtherModal = 1050, kFileOpenPage = 4001, kDevicePage = 1008, kMaintenancePage = 1007,
               kSavePresetPage = 1032;
// Controls of the fixture pages.
constexpr WORD kList = 2001, kNameEdit = 2145, kPresetListBox = 2139, kStampEdit = 2341, kOverlayEdit = 2586, kLabel = 3000,
               kHiddenControl = 2002;
constexpr WORD kTitle = 22600;  // every fixture page's title and help context
constexpr WORD kItemPresetNo = 37, kItemPresetName = 925, kItemStampFile = 940, kItemOverlayFile = 953;

// One event of the recording feature set.
struct Seen {
  char what;  // 'c' command, 'n' notification, 'm' message
  DWORD code;  // command or notification code, or the message
  WPARAM wParam;
  const ControlRecord *control;
  ULONGLONG record[3];  // the notification's first three slots
};

struct Recorder {
  std::vector<Seen> seen;
  UINT answerMessage = 0;  // a page-level message the set answers with 1 (0: none)
  bool Has(char what, DWORD code) const {
    for (const Seen &s : seen)
      if (s.what == what && s.code == code) return true;
    return false;
  }
  const Seen *Find(char what, DWORD code) const {
    for (const Seen &s : seen)
      if (s.what == what && s.code == code) return &s;
    return nullptr;
  }
};
inline Recorder gRecorder;

inline INT RecordCommand(DriverContext *, WORD code, void *) {
  gRecorder.seen.push_back({'c', code, 0, nullptr, {}});
  return 0;
}
inline INT RecordMessage(DriverContext *, PageRecord *, ControlRecord *control, UINT message, WPARAM wParam, LPARAM,
                         void *) {
  gRecorder.seen.push_back({'m', message, wParam, control, {}});
  return gRecorder.answerMessage && message == gRecorder.answerMessage && !control ? 1 : 0;
}
// Notification 14's record holds two slots, 25's three; the others none that matter here.
inline INT RecordNotify(DriverContext *, DWORD code, void *record, void *) {
  Seen s = {'n', code, 0, nullptr, {}};
  const size_t slots = code == 25 ? 3 : code == 14 ? 2 : 0;
  if (record)
    for (size_t i = 0; i < slots; i++) s.record[i] = ((const ULONGLONG *)record)[i];
  gRecorder.seen.push_back(s);
  return 0;
}

// A logged message box.
using Box = zepttest::LoggedBox;
using zepttest::BoxesSince;
// The machine's event lines since `from` that begin with `prefix`.
inline std::vector<std::string> EventsSince(DWORD from, const std::string &prefix) {
  std::vector<std::string> out;
  const DWORD count = ZeptUiEventCount();
  for (DWORD i = from; i < count; i++) {
    char line[512] = {};
    ZeptUiEventLine(i, line, sizeof line);
    if (std::string(line).rfind(prefix, 0) == 0) out.push_back(line);
  }
  return out;
}

// The stand-in sheet's record of what its pages sent it.
struct SheetLog {
  std::vector<std::pair<UINT, WPARAM>> messages;  // PSM_* with wParam
  HWND currentPage = nullptr;                      // the answer to PSM_GETCURRENTPAGEHWND
  bool Has(UINT message, WPARAM wParam) const {
    for (const auto &m : messages)
      if (m.first == message && m.second == wParam) return true;
    return false;
  }
};
inline SheetLog gSheet;

inline INT_PTR CALLBACK SheetProc(HWND window, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) return TRUE;
  if (message >= PSM_SETCURSEL && message <= PSM_GETCURRENTPAGEHWND) {
    gSheet.messages.push_back({message, wParam});
    SetWindowLongPtrW(window, DWLP_MSGRESULT,
                      message == PSM_GETCURRENTPAGEHWND ? (LONG_PTR)gSheet.currentPage : 0);
    return TRUE;
  }
  return FALSE;
}

inline std::vector<uint8_t> Dialog(const std::string &source) {
  std::vector<uint8_t> bytes;
  std::string why;
  EXPECT_TRUE(zeptres::CompileDialog(source, bytes, why)) << why;
  return bytes;
}

// Styles: WS_CHILD | DS_CONTROL pages; WS_POPUP | WS_CAPTION | WS_SYSMENU modal pages and the
// sheet (visible); buttons, edits, statics and lists visible with a tab stop where they take one.
inline const char kChildPage[] = "dialog 0 0 250 200 0x40000400\n";
inline const char kModalPage[] = "dialog 10 10 200 100 0x90C80000\ncaption 1\n";
inline const char kEndButtons[] =
    "control 1 Button 90 80 50 14 0x50010001 text 2\ncontrol 2 Button 145 80 50 14 0x50010000 text 3\n";

class PageEngineTest : public ctxtest::ContextTest {
 protected:
  void SetUp() override {
    ContextTest::SetUp();
    gRecorder = {};
    gSheet = {};
    printer = Open(prntest::kPrinter);
    ASSERT_NE(printer, nullptr);
    context = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
    ASSERT_NE(context, nullptr);
    ASSERT_NE(context->devmode, nullptr);
    BuildPages();
    ownPages = context->pageTable;
    context->pageTable = &table;
    // The first control shows a setting the model has a node for, so that the context counts as
    // bound once bound: the binding then leaves the pages and the change flags alone.
    for (size_t i = 0; i < context->itemTable->count && !pages[0].controls[0].symbol; i++) {
      const WORD symbol = context->itemTable->rows[i].uiSymbol;
      if (symbol && ModelGetNodeBySymbol(context, (SHORT)symbol)) pages[0].controls[0].symbol = (SHORT)symbol;
    }
    ASSERT_NE(pages[0].controls[0].symbol, 0) << "the model has no node";
    PageBindControls(context, nullptr);
    FeatureHandlersFree(context);
    set = {0, nullptr, RecordCommand, RecordMessage, RecordNotify};
    ASSERT_EQ((DWORD)ERROR_SUCCESS, FeatureHandlersCreateFrom(context, &set, 1));
    gRecorder.seen.clear();
    PlaceLibraries();
    WCHAR dir[MAX_PATH] = {};
    ASSERT_NE(0u, PathGetMachineDir(dir, MAX_PATH, context));
    CreateDirectoryW(dir, nullptr);
    dataDir = dir;
  }
  void TearDown() override {
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
      if (IsWindow(*it)) DestroyWindow(*it);
    if (module) FreeLibrary(module);
    if (context) {
      ResFreeDlls(context);
      context->pageTable = ownPages;
      CtxFree(context, CTX_RELEASE_FREE);
    }
    ClosePrinter(printer);
    ContextTest::TearDown();
  }

  static ControlRecord Ctl(WORD id, SHORT kind, WORD state = 0, DWORD flags = 0) {
    ControlRecord c = {};
    c.controlId = id;
    c.aliasId = id;
    c.kind = kind;
    c.state = state;
    c.flags = flags;
    return c;
  }
  void AddPage(WORD id, WORD flags, std::vector<ControlRecord> rows) {
    PageRecord p = {};
    p.pageId = id;
    p.flags = flags;
    p.name = "fixture";
    p.titleStringId = kTitle;
    pages.push_back(p);
    controls.push_back(std::move(rows));
  }
  // A control that shows `itemId`: it carries the item's symbol, so that the binding finds the
  // item again, and it is bound already.
  ControlRecord BoundTo(WORD id, SHORT kind, WORD itemId) {
    ControlRecord c = Ctl(id, kind);
    c.item = ItemFindById(context, itemId);
    c.symbol = c.item ? (SHORT)c.item->uiSymbol : 0;
    return c;
  }
  // The fixture pages; the controls that read texts show text items.
  void BuildPages() {
    ControlRecord name = BoundTo(kNameEdit, 21, kItemPresetName);
    ControlRecord stamp = BoundTo(kStampEdit, 21, kItemOverlayFile);
    ControlRecord overlay = BoundTo(kOverlayEdit, 21, kItemOverlayFile);
    AddPage(kPresetPage, PAGE_DOCUMENT, {Ctl(kList, 50), name, Ctl(kHiddenControl, 1, 0x1)});
    AddPage(kLayoutPage, PAGE_PRESET_APPLY | PAGE_NESTED, {Ctl(2100, 1)});
    AddPage(kDevicePage, PAGE_DEVICE, {Ctl(2200, 1)});
    AddPage(kOptionPage, PAGE_MODAL, {Ctl(IDOK, 30)});
    AddPage(kStampPage, PAGE_MODAL, {stamp});
    AddPage(kOverlayPage, PAGE_MODAL, {overlay});
    AddPage(kOtherModal, PAGE_MODAL, {Ctl(IDOK, 30)});
    AddPage(kFileOpenPage, PAGE_MODAL | PAGE_FILE_OPEN, {});
    ControlRecord maintenanceName = name;
    AddPage(kMaintenancePage, PAGE_MODAL, {Ctl(kPresetListBox, 45), maintenanceName});
    AddPage(kSavePresetPage, PAGE_MODAL, {});
    for (size_t i = 0; i < pages.size(); i++) {
      pages[i].controls = controls[i].empty() ? nullptr : controls[i].data();
      pages[i].controlCount = (SHORT)controls[i].size();
    }
    table = {pages.size(), pages.data()};
  }
  // The dialog module and the language library with the texts the procedure shows.
  void PlaceLibraries() {
    const std::string edit = "Edit";
    std::vector<zeptres::Resource> dialogs = {
        {5, kSheetTemplate, 0x409,
         Dialog("dialog 0 0 300 260 0x90C80000\ncaption 1\n"
                "control 1 Button 130 240 50 14 0x50010001 text 2\n"
                "control 2 Button 185 240 50 14 0x50010000 text 3\n"
                "control 12321 Button 240 240 50 14 0x50010000 text 4\n")},
        {5, kPresetPage, 0x409,
         Dialog(std::string(kChildPage) + "control 2001 ListBox 4 4 100 60 0x50010000\n"
                "control 2145 Edit 4 70 100 12 0x50010000\ncontrol 3000 Static 4 90 100 10 0x50000000 text 5\n"
                "control 2002 Static 4 110 100 10 0x50000000 text 5\n")},
        {5, kLayoutPage, 0x409, Dialog(std::string(kChildPage) + "control 2100 Static 4 4 100 10 0x50000000 text 5\n")},
        {5, kDevicePage, 0x409, Dialog(std::string(kChildPage) + "control 2200 Static 4 4 100 10 0x50000000 text 5\n")},
        {5, kOptionPage, 0x409, Dialog(std::string(kModalPage) + kEndButtons)},
        {5, kStampPage, 0x409,
         Dialog(std::string(kModalPage) + kEndButtons + "control 2341 Edit 4 4 150 12 0x50010000\n")},
        {5, kOverlayPage, 0x409,
         Dialog(std::string(kModalPage) + kEndButtons + "control 2586 Edit 4 4 150 12 0x50010000\n")},
        {5, kOtherModal, 0x409, Dialog(std::string(kModalPage) + kEndButtons)},
        {5, kFileOpenPage, 0x409, Dialog(std::string(kModalPage) + kEndButtons)},
        {5, kMaintenancePage, 0x409,
         Dialog(std::string(kModalPage) + kEndButtons + "control 8 Button 35 80 50 14 0x50010000 text 3\n"
                "control 2139 ListBox 4 4 100 40 0x50010000\ncontrol 2145 Edit 4 50 100 12 0x50010000\n")},
    };
    const std::u16string modulePath = u"C:\\Windows\\System32\\zpagefix.dll";
    zepttest::WriteHostFile(machine->HostPath(modulePath),
                            zepttest::BundleBytes({{0x409, {{1, u"Fixture"}, {2, u"OK"}, {3, u"Cancel"}, {4, u"Apply"},
                                                            {5, u"Label"}}}},
                                                  dialogs));
    module = LoadLibraryExW(modulePath.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    zeptres::StringSet strings = {{0x409,
                                   {
                                       {235, u"Scale out of range"},
                                       {372, u"New Preset"},
                                       {373, u"Save Preset"},
                                       {10024, u"Name taken"},
                                       {10031, u"No name"},
                                       {10032, u"Replace it?"},
                                       {10043, u"Bad file"},
                                       {10049, u"Presets full"},
                                   }}};
    ResFreeDlls(context);
    // The save-preset dialog opens from the language library, as the sub-dialogs do.
    zepttest::WriteHostFile(machine->HostPath(PathGetLangResDll(context)),
                            zepttest::BundleBytes(strings, {{5, kSavePresetPage, 0x409,
                                                             Dialog(std::string(kModalPage) + kEndButtons)}}));
  }

  HWND Track(HWND window) {
    if (window) windows.push_back(window);
    return window;
  }
  // The stand-in sheet (OK 1, Cancel 2, Apply 12321 along its bottom), shown.
  HWND MakeSheet() { return Track(CreateDialogParamW(module, MAKEINTRESOURCEW(kSheetTemplate), nullptr, SheetProc, 0)); }
  // Opens fixture page `pageId` as a child of `sheet` through PageDlgEntry, as a property sheet
  // does; the posted fit stays queued unless `pump`.
  HWND OpenPage(HWND sheet, WORD pageId, bool pump = true) {
    PROPSHEETPAGEW description = {};
    description.dwSize = sizeof description;
    description.hInstance = module;
    description.pszTemplate = MAKEINTRESOURCEW(pageId);
    description.pfnDlgProc = PageDlgEntry;
    description.lParam = (LPARAM)context;
    HWND page = Track(CreateDialogParamW(module, MAKEINTRESOURCEW(pageId), sheet, PageDlgEntry, (LPARAM)&description));
    if (pump) ZeptUiPump();
    return page;
  }
  // A modal page as PageOpenDialog runs it: PageDlgProc with the context as the init parameter.
  HWND OpenModal(WORD pageId) {
    context->currentPageId = pageId;
    HWND page = Track(CreateDialogParamW(module, MAKEINTRESOURCEW(pageId), nullptr, PageDlgProc, (LPARAM)context));
    ZeptUiPump();
    return page;
  }
  PageRecord *Page(WORD pageId) { return PageFindById(context, pageId); }
  ControlRecord *Control(WORD pageId, WORD controlId) { return CtlFindById(context, Page(pageId), controlId); }
  // Sends a property-sheet notification to a page: the procedure's answer and DWLP_MSGRESULT.
  std::pair<LRESULT, LONG_PTR> Notify(HWND page, UINT code) {
    SetWindowLongPtrW(page, DWLP_MSGRESULT, -77);
    PSHNOTIFY notify = {};
    notify.hdr.hwndFrom = GetParent(page);
    notify.hdr.code = code;
    const LRESULT answer = PageDlgProc(page, WM_NOTIFY, 0, (LPARAM)&notify);
    return {answer, GetWindowLongPtrW(page, DWLP_MSGRESULT)};
  }
  std::u16string Section() { return PrnGetPrinterName(context); }
  std::u16string ListGet(const std::u16string &key) {
    WCHAR text[PRESET_TEXT_CHARS] = {};
    IniGetString(Section().c_str(), key.c_str(), u"<none>", text, PRESET_TEXT_CHARS, PathGetUserSettingsFile(context));
    return text;
  }
  static std::u16string Key(LONG n, DWORD kind) {
    WCHAR key[PRESET_KEY_CHARS] = {};
    PresetFormatKey(key, n, kind);
    return key;
  }
  // The preset list: `names` in order, each with a user file of its own, marked read-only when
  // listed.
  void WritePresets(const std::vector<std::u16string> &names, const std::vector<size_t> &readOnly = {}) {
    LPCWSTR file = PathGetUserSettingsFile(context);
    for (size_t n = 0; n < names.size(); n++) {
      const std::string number = std::to_string(9000 + n);
      std::u16string path = dataDir + u"\\user" + std::u16string(number.begin(), number.end()) + u".zst";
      bool locked = false;
      for (size_t r : readOnly) locked = locked || r == n;
      const std::u16string section = Section();
      zepttest::WriteHostFile(machine->HostPath(path), "[" + zepttest::Narrow(section) + "]\r\n" +
                                                           (locked ? "Readonly=1\r\n" : ""));
      ASSERT_TRUE(IniSetString(Section().c_str(), Key((LONG)n, PRESET_KEY_PATH).c_str(), path.c_str(), file));
      ASSERT_TRUE(IniSetString(Section().c_str(), Key((LONG)n, PRESET_KEY_NAME).c_str(), names[n].c_str(), file));
    }
    const std::string count = std::to_string(names.size());
    ASSERT_TRUE(IniSetString(Section().c_str(), PRESET_KEY_COUNT, std::u16string(count.begin(), count.end()).c_str(), file));
  }
  void SetText(WORD item, const char16_t *text) { ItemSetText(context, ItemFindById(context, item), text); }
  // Whether a message is waiting in the queue of `window`.
  static bool Queued(HWND window, UINT message, WPARAM wParam) {
    MSG msg = {};
    if (!PeekMessageW(&msg, window, message, message, PM_NOREMOVE)) return false;
    return msg.wParam == wParam;
  }

  HANDLE printer = nullptr;
  DriverContext *context = nullptr;
  PageRowTable *ownPages = nullptr;
  std::vector<PageRecord> pages;
  std::vector<std::vector<ControlRecord>> controls;
  PageRowTable table = {};
  HMODULE module = nullptr;
  std::vector<HWND> windows;  // destroyed after the test
  FeatureHandlerSet set = {};
  std::u16string dataDir;
};

}  // namespace pagetest
