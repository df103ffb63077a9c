// A sheets context of the test printer whose model is the sample model with picture nodes added
// (the printer picture of three layers, a page preview of a landscape and a portrait page, and a
// pick-one duplex picture), a language library with label strings for option value ids and a
// page of real windows for the display-only and container kinds, and a feature handler set
// that records the picture notifications with the picture state they find.
#pragma once
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include <windows.h>
#include "core/catalogue/item_lookup.h"
#include "core/context/context.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_values.h"
#include "core/model/model_nodes.h"
#include "tests/core/ctx_context_support.h"
#include "tests/rules/rule_test_support.h"
#include "tests/support/bundles.h"
#include "tests/support/golden_shot.h"
#include "tools/zeptres/bundle_writer.h"
#include "ui64/pages/static_kinds.h"
#include "ui64/ui/resources.h"
#include "zeptsim/shot.h"

namespace statictest {

using ruletest::ReplaceOnce;
using ruletest::SymbolOf;
using ruletest::ValueOf;

// The sample model with the rules of the lock tests and three picture nodes. In duplex (a stand-in
// for options not installed) the printer's optional trays, the preview's landscape page and the
// top binding edge are left out.
inline std::string PictureModelText() {
  std::string text = ruletest::LockModelText();
  text = ReplaceOnce(text, "*% ---- Command strings and command groups",
                     "*OpenUI *ZVX_IDC_OPTION_BMP_PRINTER: PickMany\n"
                     "*ZVX_IDC_OPTION_BMP_PRINTER: IDList {IDB_M_BASE_VOSK IDB_M_TRAY2_VOSK IDB_M_TRAY3_VOSK}\n"
                     "*CloseUI\n"
                     "*OpenUI *ZVX_IDC_BASIC_STATIC_PREVIEW: PickMany\n"
                     "*ZVX_IDC_BASIC_STATIC_PREVIEW: IDList {IDB_I_1_M_L IDB_I_POS_2_M_P}\n"
                     "*CloseUI\n"
                     "*% ---- Command strings and command groups");
  text = ReplaceOnce(text, "{IDB_E_DUP_T_P \"@PJL SET BINDING=SHORTEDGE<0D0A>\"} {IDB_E_DUP_R_P \"@PJL SET BINDING=RIGHTEDGE<0D0A>\"}",
                     "{IDB_E_DUP_T_P \"@PJL SET BINDING=SHORTEDGE<0D0A>\"}");
  text = ReplaceOnce(text, "*Action 1=StapleOff:",
                     "*Item 4=PrinterLayers: { {IDB_M_TRAY2_VOSK IsDuplex NULL NULL} {IDB_M_TRAY3_VOSK IsDuplex NULL NULL} }\n"
                     "*Item 5=PreviewPages: { {IDB_I_1_M_L IsDuplex NULL NULL} }\n"
                     "*Item 6=BindingValues: { {IDB_E_DUP_T_P IsDuplex NULL NULL} }\n"
                     "*Action 1=StapleOff:");
  text = ReplaceOnce(text, "  {ZVX_IDC_PRESET_CHOICE_PAPERSIZE NULL NULL PaperValues NULL NULL NULL NULL}",
                     "  {ZVX_IDC_PRESET_CHOICE_PAPERSIZE NULL NULL PaperValues NULL NULL NULL NULL}\n"
                     "  {ZVX_IDC_OPTION_BMP_PRINTER NULL NULL PrinterLayers NULL NULL NULL NULL}\n"
                     "  {ZVX_IDC_BASIC_STATIC_PREVIEW NULL NULL PreviewPages NULL NULL NULL NULL}\n"
                     "  {ZVX_IDC_EDIT_CHOICE_DUPLEX_TYPE NULL NULL BindingValues NULL NULL NULL NULL}");
  return text;
}

// The fixture page's controls: {id; class; style; kind; symbol name; x; y; width; height}.
struct PageControl {
  WORD id;
  const char *cls;
  DWORD style;
  SHORT kind;
  const char *symbol;
  int x, y, cx, cy;
};
constexpr WORD kDialogId = 310;
constexpr WORD kPageId = 9101;
constexpr WORD kLabel = 3001, kGroup = 3002, kPrinter = 3003, kPreview = 3004, kBinding = 3005, kIcon = 3006,
               kTree = 3007, kTab = 3008, kTabA = 3009, kTabB = 3010, kTabBoth = 3011;
static constexpr PageControl kPageControls[] = {
    {kLabel, "Static", 0x50000000, 1, "ZVX_IDC_PRESET_CHOICE_COLOR", 4, 4, 120, 10},
    {kGroup, "Button", 0x50000007, 4, "ZVX_IDC_EDIT_CHOICE_NUP_KIND", 4, 16, 120, 20},
    {kPrinter, "Static", 0x50000000, 2, "ZVX_IDC_OPTION_BMP_PRINTER", 130, 4, 110, 80},
    {kPreview, "Static", 0x50000000, 2, "ZVX_IDC_BASIC_STATIC_PREVIEW", 130, 90, 70, 70},
    {kBinding, "Static", 0x50000000, 2, "ZVX_IDC_EDIT_CHOICE_DUPLEX_TYPE", 210, 90, 40, 40},
    {kIcon, "Static", 0x50000000, 3, "ZVX_IDC_EDIT_CHOICE_DUPLEX_TYPE", 4, 40, 20, 20},
    {kTree, "SysTreeView32", 0x50000007, 105, "", 4, 64, 120, 90},
    {kTab, "SysTabControl32", 0x50000000, 104, "", 4, 160, 120, 50},
    {kTabA, "Button", 0x50010000, 21, "", 10, 180, 40, 14},
    {kTabB, "Button", 0x50010000, 21, "", 60, 180, 40, 14},
    {kTabBoth, "Static", 0x50000000, 1, "", 10, 196, 40, 10},
};

// The label strings of option value ids and the tab captions.
constexpr WORD kTabCaptionA = 13201, kTabCaptionB = 13202;
inline std::string DialogSource() {
  std::string s = "dialog 0 0 252 218 0x40000440\nfont 9 Segoe UI\n";
  for (const PageControl &c : kPageControls) {
    char line[200];
    snprintf(line, sizeof line, "control %u %s %d %d %d %d 0x%X text 1\n", c.id, c.cls, c.x, c.y, c.cx, c.cy,
             (unsigned)c.style);
    s += line;
  }
  return s;
}

// One picture notification seen, with the picture state at that moment.
struct Seen {
  DWORD code;
  ControlRecord *control;
  ULONGLONG a, b;  // 56: value id, -; 7: width, height proportions
  HDC dc;
  RECT rect;
  ULONGLONG row;
  BYTE tones[6];
  BYTE toneAdjusted;
  COLORREF background;
  HDC paintDC;
};
inline std::vector<Seen> &SeenList() {
  static std::vector<Seen> seen;
  return seen;
}
// The answer the recorder gives to notification 56, by value id (PICTURE_TONE_NONE: none).
inline ULONGLONG &ToneAnswer() {
  static ULONGLONG answer = PICTURE_TONE_NONE;
  return answer;
}
inline WORD &ToneAnswerFor() {
  static WORD valueId = 0;
  return valueId;
}

inline INT RecordPictureNotify(DriverContext *context, DWORD code, void *record, void *) {
  if (code != FEATURE_NOTIFY_PICTURE_TONE && code != FEATURE_NOTIFY_PICTURE_OVERLAY) return 0;
  Seen s = {};
  s.code = code;
  if (code == FEATURE_NOTIFY_PICTURE_TONE) {
    auto *r = (NotifyPictureTone *)record;
    s.control = r->control;
    s.a = r->valueId;
    if (r->valueId == ToneAnswerFor()) r->answer = ToneAnswer();
  } else {
    auto *r = (NotifyPictureOverlay *)record;
    s.control = r->control;
    s.a = r->width;
    s.b = r->height;
    s.dc = r->dc;
    s.rect = r->rect ? *r->rect : RECT{-1, -1, -1, -1};
    s.row = r->row;
  }
  const PictureState &p = context->workArea->pictures;
  memcpy(s.tones, p.tones, sizeof s.tones);
  s.toneAdjusted = p.toneAdjusted;
  s.background = p.background;
  s.paintDC = context->workArea->pages.paintDC;
  SeenList().push_back(s);
  return 0;
}
static const FeatureHandlerSet kPictureRecorder[] = {{0, nullptr, nullptr, nullptr, RecordPictureNotify}};

// A 16 x 16 icon image of one colour (24 bits, no transparent pixel), as an icon resource holds it.
inline std::vector<uint8_t> IconOf(COLORREF colour) {
  BITMAPINFOHEADER h = {};
  h.biSize = sizeof h;
  h.biWidth = 16;
  h.biHeight = 32;  // the colour rows and the mask rows
  h.biPlanes = 1;
  h.biBitCount = 24;
  std::vector<uint8_t> out((const uint8_t *)&h, (const uint8_t *)&h + sizeof h);
  for (int i = 0; i < 16 * 16; i++) {
    out.push_back(GetBValue(colour));
    out.push_back(GetGValue(colour));
    out.push_back(GetRValue(colour));
  }
  out.resize(out.size() + 16 * 4, 0);  // the mask: every pixel drawn
  return out;
}
constexpr COLORREF kLeftEdgeIcon = RGB(0xFF, 0, 0), kTopEdgeIcon = RGB(0, 0, 0xFF);

inline INT_PTR CALLBACK FixturePageProc(HWND window, UINT message, WPARAM, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrW(window, DWLP_USER, lParam);
    return TRUE;
  }
  return FALSE;
}

class StaticsTest : public ctxtest::ContextTest {
 protected:
  // The language library's strings: the tab captions and the labels of the colour options.
  static std::vector<std::pair<WORD, std::u16string>> Strings() {
    return {{kTabCaptionA, u"First"}, {kTabCaptionB, u"Second"}, {ValueOf("IDS_COLOR"), u"Colour %d"},
            {ValueOf("IDS_MONO"), u"Mono %s%n %d%% of %d"}};
  }
  void SetUp() override {
    ContextTest::SetUp();
    SeenList().clear();
    ToneAnswer() = PICTURE_TONE_NONE;
    ToneAnswerFor() = 0;
    zepttest::WriteHostFile(machine->HostPath(prntest::InDriverFolder(u"zept148.zmd")), PictureModelText());
    std::vector<uint8_t> dialog;
    std::string why;
    ASSERT_TRUE(zeptres::CompileDialog(DialogSource(), dialog, why)) << why;
    zeptres::StringSet strings;
    for (const auto &[id, text] : Strings()) strings[0x409][id] = text;
    const std::u16string path = prntest::InDriverFolder(u"zept148rus.dll");
    zepttest::WriteHostFile(machine->HostPath(path), zepttest::BundleBytes(strings, {{5, kDialogId, 0x409, dialog},
                                                                     {3, ValueOf("IDB_E_DUP_L_P"), 0x409, IconOf(kLeftEdgeIcon)},
                                                                     {3, ValueOf("IDB_E_DUP_T_P"), 0x409, IconOf(kTopEdgeIcon)}}));
    printer = Open(prntest::kPrinter);
    context = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
    ASSERT_NE(context, nullptr);
    ASSERT_NE(context->model, nullptr);
    module = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    sheet = CreateWindowExW(0, u"Static", u"sheet", WS_POPUP, 0, 0, 500, 460, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(sheet, nullptr);
    pageWindow = CreateDialogParamW(module, MAKEINTRESOURCEW(kDialogId), sheet, FixturePageProc, (LPARAM)context);
    ASSERT_NE(pageWindow, nullptr) << GetLastError();
    for (const PageControl &c : kPageControls) {
      ControlRecord r = {};
      r.controlId = c.id;
      r.aliasId = c.id;
      r.kind = c.kind;
      r.symbol = c.symbol[0] ? SymbolOf(c.symbol) : 0;
      r.window = GetDlgItem(pageWindow, c.id);
      ASSERT_NE(r.window, nullptr) << c.id;
      r.item = r.symbol ? ItemFindBySymbol(context, (WORD)r.symbol) : nullptr;
      r.node = r.symbol ? (UiNode *)ModelGetNodeBySymbol(context, r.symbol) : nullptr;
      controls.push_back(r);
    }
    page = {kPageId, 0, PAGE_DOCUMENT, "ZVX_IDD_STATICS", 0, controls.data(), (SHORT)controls.size(), pageWindow, 0};
    pages = {1, &page};
    ownPages = context->pageTable;
    context->pageTable = &pages;
    ASSERT_EQ((DWORD)ERROR_SUCCESS, FeatureHandlersCreateFrom(context, kPictureRecorder, 1));
  }
  void TearDown() override {
    if (pageWindow) DestroyWindow(pageWindow);
    if (sheet) DestroyWindow(sheet);
    if (module) FreeLibrary(module);
    if (context) {
      if (ownPages) context->pageTable = ownPages;
      CtxFree(context, CTX_RELEASE_FREE);
    }
    if (printer) ClosePrinter(printer);
    ContextTest::TearDown();
  }
  ControlRecord *Control(WORD id) {
    for (ControlRecord &c : controls)
      if (c.controlId == id) return &c;
    return nullptr;
  }
  std::u16string WindowText(WORD id) {
    WCHAR buffer[256] = {};
    GetWindowTextW(GetDlgItem(pageWindow, id), buffer, 256);
    return buffer;
  }
  void SetUi(const char *symbol, ULONGLONG value) { ruletest::SetUi(context, symbol, value); }
  // The shipped language and picture libraries in place of the fixture's, for the pictures.
  void PlaceBuiltLibraries() {
    ResFreeDlls(context);
    if (module) FreeLibrary(module);  // the page is made: its template is no longer needed
    module = nullptr;
    ASSERT_NO_FATAL_FAILURE(InstallShippedLibraries());
  }
  // Compares the shot of `window` with tests/golden/ui/`name` (ZEPT_UPDATE_GOLDEN=1 rewrites it).
  void ExpectGoldenShot(HWND window, const std::string &name) {
    zepttest::ExpectGoldenShot(window, machine->HostPath(u"C:\\" + std::u16string(name.begin(), name.end())), name);
  }
  std::vector<ULONGLONG> ToneValues() {
    std::vector<ULONGLONG> out;
    for (const Seen &s : SeenList())
      if (s.code == FEATURE_NOTIFY_PICTURE_TONE) out.push_back(s.a);
    return out;
  }
  std::vector<const Seen *> Overlays() {
    std::vector<const Seen *> out;
    for (const Seen &s : SeenList())
      if (s.code == FEATURE_NOTIFY_PICTURE_OVERLAY) out.push_back(&s);
    return out;
  }

  HANDLE printer = nullptr;
  DriverContext *context = nullptr;
  HMODULE module = nullptr;
  HWND sheet = nullptr, pageWindow = nullptr;
  std::vector<ControlRecord> controls;
  PageRecord page = {};
  PageRowTable pages = {};
  PageRowTable *ownPages = nullptr;
};

}  // namespace statictest
