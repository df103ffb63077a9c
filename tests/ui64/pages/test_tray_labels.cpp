// The tray status lines: the initial-settings page (1010) of the shipped libraries with the
// context's own page table, its tray labels subclassed so that their paint messages go to the
// library as the page's feature handler routes them. Golden shots in tests/golden/ui/traylabels_*
// (ZEPT_UPDATE_GOLDEN=1 writes them instead of comparing).
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <wchar16.h>
#include <windows.h>
#include "core/catalogue/item_lookup.h"
#include "core/context/context.h"
#include "core/items/control_rules.h"
#include "core/items/item_values.h"
#include "tests/core/ctx_context_support.h"
#include "tests/support/golden_shot.h"
#include "ui64/pages/tray_labels.h"
#include "ui64/ui/resources.h"
#include "zeptsim/shot.h"

namespace test_tray_labels {

namespace {

constexpr WORD kInitPage = 1010, kOptionPage = 1011;
constexpr WORD kPaperList = 2168, kMediaList = 2170;
constexpr WORD kTray1 = 2410, kTray2 = 2412, kTray4 = 2538, kLargeTray = 2539, kManualTray = 2540;
constexpr WORD kItemPaper = 10175, kItemMedia = 10207, kItemOrient = 10143, kItemFeed = 235, kItemLanguage = 169,
               kItemMachineColour = 234;
constexpr uint32_t kBlue = 0x3A6EA5;  // the feed edge of the orientation pictures

// What the subclassed labels do with a paint message: the table-driven form unless a case
// routes them otherwise (answer 0 to let the static paint itself).
using Painter = std::function<INT(ControlRecord *, UINT)>;
Painter gPainter;
std::vector<std::pair<HWND, ControlRecord *>> gLabels;  // the subclassed labels
std::vector<std::pair<HWND, WNDPROC>> gSaved;

LRESULT CALLBACK LabelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  WNDPROC saved = nullptr;
  for (auto &s : gSaved)
    if (s.first == window) saved = s.second;
  if ((message == WM_PAINT || message == WM_ERASEBKGND) && gPainter) {
    for (auto &l : gLabels)
      if (l.first == window && gPainter(l.second, message)) return message == WM_ERASEBKGND ? 1 : 0;
  }
  return CallWindowProcW(saved, window, message, wParam, lParam);
}

INT_PTR CALLBACK PageProc(HWND window, UINT message, WPARAM, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrW(window, DWLP_USER, lParam);
    return TRUE;
  }
  return FALSE;
}

class TrayLabelTest : public ctxtest::ContextTest {
 protected:
  void SetUp() override {
    ContextTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(InstallShippedLibraries());
    printer = Open(prntest::kPrinter);
    context = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
    ASSERT_NE(context, nullptr);
    ItemSetValueById(context, kItemLanguage, 1);  // English
    ItemSetValueById(context, kItemMachineColour, 1);  // pictures in colour
    page = PageFindById(context, kInitPage);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(CtlFindById(context, nullptr, kPaperList), nullptr);
    ASSERT_NE(CtlFindById(context, nullptr, kMediaList), nullptr);
    module = LoadLibraryExW(prntest::InDriverFolder(u"zept148rus.dll").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    sheet = CreateWindowExW(0, u"Static", u"sheet", WS_POPUP, 0, 0, 480, 400, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(sheet, nullptr);
    pageWindow = CreateDialogParamW(module, MAKEINTRESOURCEW(kInitPage), sheet, PageProc, (LPARAM)context);
    ASSERT_NE(pageWindow, nullptr) << GetLastError();
    page->window = pageWindow;
    for (SHORT i = 0; i < page->controlCount; i++) {
      ControlRecord &c = page->controls[i];
      c.window = GetDlgItem(pageWindow, c.controlId);
      c.state = 0;
    }
    gPainter = [this](ControlRecord *c, UINT m) { return CtlPaintStatusLabels(context, page, c, m); };
    for (const TrayLabelEntry *row = gTrayLabelTable; row->controlId; row++) {
      ControlRecord *c = CtlFindById(context, page, row->controlId);
      if (!c || !c->window) continue;
      gLabels.push_back({c->window, c});
      gSaved.push_back({c->window, (WNDPROC)SetWindowLongPtrW(c->window, GWLP_WNDPROC, (LONG_PTR)LabelProc)});
    }
    // Trays 1-3 and the bypass tray hold A4 plain paper through their own value maps; the other
    // trays, without maps of their own, hold the value ids themselves.
    for (DWORD tray : {0u, 1u, 2u, 28u}) {
      ItemSetValueById(context, (WORD)(kItemPaper + tray), 9);
      ItemSetValueById(context, (WORD)(kItemMedia + tray), 1);
    }
    SetTray(3, 48, 15);   // Letter, thick
    SetTray(4, 46, 17);   // B5, letterhead
    SetTray(25, 40, 11);  // A3, recycled
    SetTray(27, 42, 12);  // A5, special
    SetTray(29, 45, 10);  // B4, plain
    ItemSetValueById(context, kItemFeed, 1);  // with every tray's orientation 0: the portrait picture
    for (DWORD tray = 0; tray < 32; tray++) ItemSetValueById(context, (WORD)(kItemOrient + tray), 0);
    ShowWindow(sheet, SW_SHOW);
    ShowWindow(pageWindow, SW_SHOW);
    Pump();
    Repaint();
  }
  void TearDown() override {
    gPainter = nullptr;
    for (auto &s : gSaved)
      if (IsWindow(s.first)) SetWindowLongPtrW(s.first, GWLP_WNDPROC, (LONG_PTR)s.second);
    gSaved.clear();
    gLabels.clear();
    if (pageWindow) DestroyWindow(pageWindow);
    if (sheet) DestroyWindow(sheet);
    if (module) FreeLibrary(module);
    if (context) {
      if (page) page->window = nullptr;
      ResFreeDlls(context);
      CtxFree(context, CTX_RELEASE_FREE);
    }
    if (printer) ClosePrinter(printer);
    ContextTest::TearDown();
  }

  void SetTray(DWORD tray, ULONGLONG paper, ULONGLONG media) {
    ItemSetValueById(context, (WORD)(kItemPaper + tray), paper);
    ItemSetValueById(context, (WORD)(kItemMedia + tray), media);
  }
  // Paints the page and every label again, and lets the posted paints arrive.
  void Repaint() {
    RedrawWindow(pageWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump();
  }
  static void Pump() {
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
  }
  ControlRecord *Label(WORD id) { return CtlFindById(context, page, id); }
  // The pixels of a window, top-down rows.
  static std::vector<uint32_t> Pixels(HWND window, int *width, int *height) {
    EXPECT_TRUE(ZeptShotPixels(window, nullptr, 0, width, height));
    std::vector<uint32_t> px((size_t)*width * *height);
    EXPECT_TRUE(ZeptShotPixels(window, px.data(), (DWORD)px.size(), width, height));
    return px;
  }
  static std::vector<uint32_t> Pixels(HWND window) {
    int w = 0, h = 0;
    return Pixels(window, &w, &h);
  }
  // The leftmost column holding `colour` (-1: none), and how many pixels have it.
  static int FirstColumnOf(HWND window, uint32_t colour, int *count = nullptr) {
    int w = 0, h = 0;
    const std::vector<uint32_t> px = Pixels(window, &w, &h);
    int first = -1, n = 0;
    for (int y = 0; y < h; y++)
      for (int x = 0; x < w; x++)
        if (px[(size_t)y * w + x] == colour) {
          n++;
          if (first < 0 || x < first) first = x;
        }
    if (count) *count = n;
    return first;
  }
  // The width of `text` in the page's font.
  LONG TextWidth(const std::u16string &text) { return TextSize(text).cx; }
  SIZE TextSize(const std::u16string &text) {
    HDC dc = GetDC(pageWindow);
    HGDIOBJ old = SelectObject(dc, (HFONT)SendMessageW(pageWindow, WM_GETFONT, 0, 0));
    SIZE size = {};
    GetTextExtentPoint32W(dc, text.c_str(), (INT)text.size(), &size);
    SelectObject(dc, old);
    ReleaseDC(pageWindow, dc);
    return size;
  }
  void Shot(HWND window, const std::string &name) {
    const std::string got = machine->HostPath(u"C:\\" + std::u16string(name.begin(), name.end()));
    ASSERT_TRUE(ZeptShotWrite(window, got.c_str())) << name;
    zepttest::ExpectGoldenShot(got, name);
  }
  // Every label of the page painted in `style` (with its table tray, or `tray` when given).
  void PaintAllInStyle(DWORD style, DWORD tray = 0xFFFF) {
    gPainter = [this, style, tray](ControlRecord *c, UINT m) -> INT {
      for (const TrayLabelEntry *row = gTrayLabelTable; row->controlId; row++)
        if (row->controlId == c->controlId)
          return CtlPaintTrayStatus(context, page, c, m, tray == 0xFFFF ? row->tray : tray, style);
      return 0;
    };
    Repaint();
  }

  HANDLE printer = nullptr;
  DriverContext *context = nullptr;
  PageRecord *page = nullptr;
  HMODULE module = nullptr;
  HWND sheet = nullptr, pageWindow = nullptr;
};

TEST_F(TrayLabelTest, TableHoldsTheFiftyEightLabelsInOrder) {
  size_t rows = 0;
  std::set<WORD> ids;
  const std::set<WORD> trays = {0, 1, 2, 3, 4, 25, 27, 28, 29};
  for (const TrayLabelEntry *row = gTrayLabelTable; row->controlId; row++, rows++) {
    EXPECT_TRUE(ids.insert(row->controlId).second) << "row " << rows << " repeats " << row->controlId;
    EXPECT_TRUE(trays.count(row->tray)) << "row " << rows;
  }
  EXPECT_EQ(58u, rows);
  EXPECT_EQ(0, gTrayLabelTable[58].controlId);
  EXPECT_EQ(0, gTrayLabelTable[58].tray);
  // Rows whose order decides which label the page's erase paints, and the tray of each group.
  struct Row {
    size_t index;
    WORD id, tray;
  };
  static constexpr Row kRows[] = {{0, 2410, 0},  {3, 2411, 28},  {16, 2538, 3},  {28, 2566, 25},
                                  {35, 2809, 29}, {45, 2785, 28}, {57, 2811, 29}};
  for (const Row &r : kRows) {
    EXPECT_EQ(r.id, gTrayLabelTable[r.index].controlId) << r.index;
    EXPECT_EQ(r.tray, gTrayLabelTable[r.index].tray) << r.index;
  }
}

TEST_F(TrayLabelTest, MessagesOtherThanPaintAndEraseAreLeftAlone) {
  ControlRecord *c = Label(kTray4);
  EXPECT_EQ(0, CtlPaintTrayStatus(context, page, c, WM_MOUSEMOVE, 3, TRAY_STYLE_PAPER_MEDIA));
  EXPECT_EQ(0, CtlPaintTrayStatus(context, page, nullptr, WM_PAINT, 3, TRAY_STYLE_PAPER_MEDIA));
  EXPECT_EQ(0, CtlPaintTrayStatus(context, page, c, WM_PAINT, 32, TRAY_STYLE_PAPER_MEDIA));  // no such tray
  EXPECT_EQ(1, CtlPaintTrayStatus(context, page, c, WM_PAINT, 3, TRAY_STYLE_PAPER_MEDIA));
  // The erase posts a paint to the label itself.
  Pump();
  EXPECT_EQ(1, CtlPaintTrayStatus(context, page, c, WM_ERASEBKGND, 3, TRAY_STYLE_LABEL));
  MSG m = {};
  ASSERT_TRUE(PeekMessageW(&m, c->window, WM_PAINT, WM_PAINT, PM_REMOVE));
  EXPECT_EQ(c->window, m.hwnd);
  // A control outside the table, and no control at all, are not painted by the table form.
  ControlRecord *border = CtlFindById(context, page, 2589);
  ASSERT_NE(border, nullptr);
  EXPECT_EQ(0, CtlPaintStatusLabels(context, page, border, WM_PAINT));
  EXPECT_EQ(0, CtlPaintStatusLabels(context, page, nullptr, WM_PAINT));
}

// The three styles over the whole page, and the first external tray, which shows its label
// and paper only whatever the style.
TEST_F(TrayLabelTest, StylesAndTheExternalTrayMatchTheirShots) {
  struct Case {
    DWORD style, tray;
    const char *golden;
  };
  static constexpr Case kCases[] = {
      {TRAY_STYLE_PAPER_MEDIA, 0xFFFF, "traylabels_style0.png"},
      {TRAY_STYLE_PAPER, 0xFFFF, "traylabels_style1.png"},
      {TRAY_STYLE_LABEL, 0xFFFF, "traylabels_style2.png"},
      {TRAY_STYLE_PAPER_MEDIA, 29, "traylabels_tray29.png"},
  };
  for (const Case &c : kCases) {
    SCOPED_TRACE(c.golden);
    PaintAllInStyle(c.style, c.tray);
    Shot(pageWindow, c.golden);
    int pictures = 0;
    FirstColumnOf(Label(kTray4)->window, kBlue, &pictures);
    EXPECT_EQ(c.style != TRAY_STYLE_LABEL && c.tray != 29, pictures > 0);
  }
  // Tray 29 in style 0 and style 1 paint alike: no picture, no media.
  PaintAllInStyle(TRAY_STYLE_PAPER, 29);
  const std::vector<uint32_t> paperOnly = Pixels(Label(kTray4)->window);
  PaintAllInStyle(TRAY_STYLE_PAPER_MEDIA, 29);
  EXPECT_EQ(paperOnly, Pixels(Label(kTray4)->window));
}

// A short paper name leaves the rest of the line to the picture and the media text, which then
// follow it directly; a long one is cut with an ellipsis so that both keep their room.
TEST_F(TrayLabelTest, PaperNameLeavesRoomForPictureAndMedia) {
  ControlRecord *c = Label(kTray4);
  const LONG label = TextWidth(u"Tray 4: ");
  const LONG letter = TextWidth(u"Letter");
  // The portrait picture's feed edge starts 3 pixels into its square.
  EXPECT_EQ(label + letter + 3, FirstColumnOf(c->window, kBlue));
  Shot(c->window, "traylabels_short_paper.png");

  SetTray(3, 506, 22);  // Envelope Monarch, cardstock
  RECT r = {};
  GetWindowRect(c->window, &r);
  const SIZE media = TextSize(u"/Cardstock");
  const LONG width = label + TextWidth(u"Envelope") + media.cy + media.cx;  // "Monarch" cannot fit
  SetWindowPos(c->window, nullptr, 0, 0, width, r.bottom - r.top, SWP_NOMOVE | SWP_NOZORDER);
  Repaint();
  int w = 0, h = 0;
  Pixels(c->window, &w, &h);
  ASSERT_EQ(width, w);
  // The picture sits its square (the text height) and the media text from the right edge.
  EXPECT_EQ(w - media.cy - media.cx + 3, FirstColumnOf(c->window, kBlue));
  Shot(c->window, "traylabels_ellipsis.png");
}

// A disabled label is painted in the grey-text colour; a hidden one is left to the static.
TEST_F(TrayLabelTest, DisabledIsGreyAndHiddenIsNotPainted) {
  ControlRecord *c = Label(kTray4);
  const uint32_t grey = GetSysColor(COLOR_GRAYTEXT), text = GetSysColor(COLOR_MENUTEXT);
  auto rgb = [](COLORREF c) { return (uint32_t)GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c); };
  int greyPixels = 0, textPixels = 0;
  FirstColumnOf(c->window, rgb(grey), &greyPixels);
  FirstColumnOf(c->window, rgb(text), &textPixels);
  EXPECT_EQ(0, greyPixels);
  EXPECT_GT(textPixels, 0);
  c->state = 1 << CTL_STATE_GREY_SHIFT;
  Repaint();
  FirstColumnOf(c->window, rgb(grey), &greyPixels);
  FirstColumnOf(c->window, rgb(text), &textPixels);
  EXPECT_GT(greyPixels, 0);
  EXPECT_EQ(0, textPixels);
  Shot(c->window, "traylabels_disabled.png");

  // Hidden: the table form answers 0 and the static paints its own window text, no picture.
  c->state = 1;
  EXPECT_EQ(0, CtlPaintStatusLabels(context, page, c, WM_PAINT));
  Repaint();
  int pictures = 0;
  FirstColumnOf(c->window, kBlue, &pictures);
  EXPECT_EQ(0, pictures);
}

// The page's own erase (no control) paints the first shown label of the table that is on the
// page, and only that one.
TEST_F(TrayLabelTest, PageErasePaintsOnlyTheFirstShownLabel) {
  gPainter = nullptr;  // the statics paint themselves: no line holds a picture
  Repaint();
  std::vector<WORD> painted;
  auto withPicture = [&]() {
    std::vector<WORD> out;
    for (auto &l : gLabels) {
      int n = 0;
      FirstColumnOf(l.first, kBlue, &n);
      if (n) out.push_back(l.second->controlId);
    }
    return out;
  };
  ASSERT_TRUE(withPicture().empty());
  EXPECT_EQ(1, CtlPaintStatusLabels(context, page, nullptr, WM_ERASEBKGND));
  EXPECT_EQ(std::vector<WORD>{kTray1}, withPicture());
  // With the first label hidden, the next of the table on the page.
  Repaint();
  Label(kTray1)->state = 2;
  EXPECT_EQ(1, CtlPaintStatusLabels(context, page, nullptr, WM_ERASEBKGND));
  EXPECT_EQ(std::vector<WORD>{kTray2}, withPicture());
  // A page without any label of the table: nothing.
  PageRecord *option = PageFindById(context, kOptionPage);
  ASSERT_NE(option, nullptr);
  EXPECT_EQ(0, CtlPaintStatusLabels(context, option, nullptr, WM_ERASEBKGND));
}

// Without the option dialog's paper-size list in the context, the picture and the media text
// follow the label directly.
TEST_F(TrayLabelTest, WithoutThePaperListThePictureFollowsTheLabel) {
  ControlRecord *paperList = CtlFindById(context, nullptr, kPaperList);
  paperList->controlId = 0xFFFE;
  Repaint();
  paperList->controlId = kPaperList;
  EXPECT_EQ(TextWidth(u"Tray 4: ") + 3, FirstColumnOf(Label(kTray4)->window, kBlue));
  Shot(Label(kTray4)->window, "traylabels_no_paper_list.png");
}

// On the other pages the label is the string of the control's UI value; the separator follows
// it unless only the label shows.
TEST_F(TrayLabelTest, OtherPagesTakeTheLabelFromTheControlsValue) {
  ControlRecord *c = Label(kTray4);
  ControlRecord bound = *c;
  bound.item = ItemFindById(context, kItemPaper);  // its UI value names "A4"
  PageRecord cover = *page;
  cover.pageId = 1030;
  gPainter = [&](ControlRecord *control, UINT m) -> INT {
    return control == c ? CtlPaintTrayStatus(context, &cover, &bound, m, 3, TRAY_STYLE_PAPER_MEDIA) : 0;
  };
  Repaint();
  EXPECT_EQ(TextWidth(u"A4: ") + TextWidth(u"Letter") + 3, FirstColumnOf(c->window, kBlue));
  // Style 2 draws the bare label: only its pixels differ from a bare "A4" drawn in its place.
  gPainter = [&](ControlRecord *control, UINT m) -> INT {
    return control == c ? CtlPaintTrayStatus(context, &cover, &bound, m, 3, TRAY_STYLE_LABEL) : 0;
  };
  Repaint();
  const std::vector<uint32_t> labelOnly = Pixels(c->window);
  SetWindowTextW(c->window, u"A4");
  gPainter = [&](ControlRecord *control, UINT m) -> INT {
    return control == c ? CtlPaintTrayStatus(context, page, control, m, 3, TRAY_STYLE_LABEL) : 0;
  };
  Repaint();
  EXPECT_EQ(labelOnly, Pixels(c->window));
}

// The orientation picture by the machine's feed type and the tray's orientation: the portrait
// picture's feed edge is 6 pixels long, the landscape one's 10.
TEST_F(TrayLabelTest, PictureByFeedTypeAndOrientation) {
  struct Case {
    ULONGLONG feed, orientation;
    int feedEdge;
  };
  static constexpr Case kCases[] = {{1, 0, 6}, {1, 1, 10}, {0, 0, 10}, {0, 1, 6}, {1, 3, 10}, {0, 3, 6}};
  for (size_t i = 0; i < std::size(kCases); i++) {
    const Case &c = kCases[i];
    ItemSetValueById(context, kItemFeed, c.feed);
    ItemSetValueById(context, (WORD)(kItemOrient + 25), c.orientation);
    ASSERT_EQ(c.feed, ItemGetValueById(context, kItemFeed, nullptr)) << i;
    Repaint();
    int blue = 0;
    FirstColumnOf(Label(kLargeTray)->window, kBlue, &blue);
    EXPECT_EQ(c.feedEdge, blue) << "row " << i;
    FirstColumnOf(Label(kManualTray)->window, kBlue, &blue);  // tray 27 keeps orientation 0
    EXPECT_EQ(c.feed == 1 ? 6 : 10, blue) << "row " << i;
  }
}

}  // namespace

}  // namespace test_tray_labels
