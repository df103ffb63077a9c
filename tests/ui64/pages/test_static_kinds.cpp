// The display-only kinds: label texts (one integer directive filled, every other '%' text as it
// stands, the output bounded), the label refresh over the node's options, the page pictures'
// proportions, and the picture composition as its notifications show it: which options are
// drawn, the tone record and the tone answer, the preview's white background, the overlay once
// per paint, and the state put back afterwards.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "core/catalogue/picture_table.h"
#include "tests/ui64/pages/statics_fixture.h"
#include "ui64/pages/static_kinds.h"

namespace test_static_kinds {

namespace {

using namespace statictest;

bool SameRect(const RECT &a, const RECT &b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(LabelFormat, OneIntegerDirectiveOtherTextAsItStands) {
  const struct {
    const char16_t *format;
    LONGLONG value;
    const char16_t *want;
  } rows[] = {
      {u"Copies: %d", 5, u"Copies: 5"},
      {u"%s%n", 5, u"%s%n"},  // no integer directive: nothing is read
      {u"%d%%", 50, u"50%"},
      {u"no directive", 7, u"no directive"},
      {u"Scale (%):", 7, u"Scale (%):"},  // 4
      {u"%d and %d", 3, u"3 and %d"},      // one argument: the second stays text
      {u"%s%d", 7, u"%s7"},
      {u"%05d|%-4d|", 42, u"00042|%-4d|"},
      {u"%x %X %o %u", 255, u"ff %X %o %u"},
      {u"%u", -1, u"4294967295"},  // 9: the 32-bit argument
      {u"%hd", 65535, u"-1"},
      {u"%lld", 123456789012LL, u"123456789012"},
      {u"%I64u", 5, u"5"},
      {u"%d", 123456789012LL, u"-1097262572"},
      {u"%999d", 1, u"%999d"},  // 14: widths past two digits are no directive
      {u"%.99d|", 1, (const char16_t *)nullptr},
      {u"100%", 1, u"100%"},
      {u"%", 1, u"%"},
      {u"%%d", 1, u"%d"},
      {u"", 1, u""},  // 19
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    WCHAR out[256];
    CtlFormatLabel(out, 256, rows[i].format, rows[i].value);
    if (rows[i].want) {
      EXPECT_EQ(std::u16string(out), rows[i].want) << "row " << i;
    } else {
      EXPECT_EQ(std::u16string(out), std::u16string(98, u'0') + u"1|") << "row " << i;
    }
  }
  // Bounded: cut to the buffer, always ended; a null format is the empty text.
  WCHAR small[6] = {u'x', u'x', u'x', u'x', u'x', u'x'};
  CtlFormatLabel(small, 6, u"ab%dcd", 123456);
  EXPECT_EQ(std::u16string(small), u"ab123");
  CtlFormatLabel(small, 6, nullptr, 1);
  EXPECT_EQ(std::u16string(small), u"");
  CtlFormatLabel(small, 1, u"abc", 1);
  EXPECT_EQ(small[0], 0);
  CtlFormatLabel(nullptr, 6, u"abc", 1);  // nothing to write into
}

TEST(PagePictures, ProportionsOfBothLists) {
  const struct {
    DWORD id;
    BOOL page;
    LONG width, height;
  } rows[] = {
      {6001, TRUE, 50, 69}, {6002, TRUE, 68, 50}, {6046, TRUE, 50, 69}, {7414, TRUE, 50, 69}, {7415, TRUE, 68, 50},
      {6047, FALSE, -1, -1}, {0, FALSE, -1, -1}, {6229, FALSE, -1, -1},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    LONG w = -1, h = -1;
    EXPECT_EQ(CtlIsPagePicture(rows[i].id, &w, &h), rows[i].page) << "row " << i;
    EXPECT_EQ(w, rows[i].width) << "row " << i;
    EXPECT_EQ(h, rows[i].height) << "row " << i;
  }
}

TEST_F(StaticsTest, LabelTakesTheLastEnabledOptionsText) {
  ControlRecord *label = Control(kLabel);
  ASSERT_NE(label->node, nullptr);
  const ULONGLONG colour = ValueOf("IDS_COLOR");
  SetUi("ZVX_IDC_PRESET_CHOICE_COLOR", colour);
  const std::string v = std::to_string(colour);
  const std::u16string value(v.begin(), v.end());
  const struct {
    DWORD duplex;  // duplex leaves the mono option out
    std::u16string text;
  } rows[] = {
      // The mono string, the last option's, is no format: only its integer directive is filled.
      {0, u"Mono %s%n " + value + u"% of %d"},
      {1, u"Colour " + value},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    SetUi("ZVX_IDC_EDIT_CHOICE_DUPLEX", rows[i].duplex);
    SetWindowTextW(label->window, u"Template");
    EXPECT_EQ(CtlStaticRefresh(context, &page, label), 1) << "row " << i;
    EXPECT_EQ(WindowText(kLabel), rows[i].text) << "row " << i;
  }
}

TEST_F(StaticsTest, LabelsWithoutTextsKeepTheirTemplateText) {
  // The group box's options (the N-up kinds) have no strings; a control without node none.
  ControlRecord *group = Control(kGroup);
  ASSERT_NE(group->node, nullptr);
  SetWindowTextW(group->window, u"Group");
  EXPECT_EQ(CtlStaticRefresh(context, &page, group), 0);
  EXPECT_EQ(WindowText(kGroup), u"Group");
  ControlRecord *plain = Control(kTabBoth);
  SetWindowTextW(plain->window, u"Plain");
  EXPECT_EQ(CtlStaticRefresh(context, &page, plain), 0);
  EXPECT_EQ(WindowText(kTabBoth), u"Plain");
  // A node that is no list has no options.
  ControlRecord copies = *plain;
  copies.symbol = SymbolOf("ZVX_IDC_PRESET_EDIT_COPIES");
  copies.node = (UiNode *)ModelGetNodeBySymbol(context, copies.symbol);
  ASSERT_NE(copies.node, nullptr);
  EXPECT_EQ(CtlStaticRefresh(context, &page, &copies), 0);
  EXPECT_EQ(WindowText(kTabBoth), u"Plain");
}

TEST_F(StaticsTest, PickOnePictureDrawsOnlyTheCurrentOption) {
  ControlRecord *binding = Control(kBinding);
  ASSERT_NE(binding->node, nullptr);
  const WORD left = ValueOf("IDB_E_DUP_L_P"), top = ValueOf("IDB_E_DUP_T_P");
  const struct {
    const char *value;  // IDB_E_DUP_R_P is no option of the test model
    DWORD buddy;
    std::vector<ULONGLONG> tones;
  } rows[] = {
      {"IDB_E_DUP_T_P", 0, {top}},
      {"IDB_E_DUP_L_P", 0, {left}},
      {"IDB_E_DUP_R_P", 0, {}},  // no option: nothing, no overlay
      {"IDB_E_DUP_R_P", 2122, {left, top}},  // with a buddy every option is drawn
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    SeenList().clear();
    SetUi("ZVX_IDC_EDIT_CHOICE_DUPLEX_TYPE", ValueOf(rows[i].value));
    binding->buddy = (SHORT)rows[i].buddy;
    CtlPaintPicture(context, &page, binding, nullptr, nullptr);
    EXPECT_EQ(ToneValues(), rows[i].tones) << "row " << i;
    EXPECT_TRUE(Overlays().empty()) << "row " << i;
  }
  binding->buddy = 0;
  // A control without node, or whose node has no options, draws nothing.
  ControlRecord bare = *binding;
  bare.node = nullptr;
  SeenList().clear();
  CtlPaintPicture(context, &page, &bare, nullptr, nullptr);
  CtlPaintPicture(context, &page, nullptr, nullptr, nullptr);
  EXPECT_TRUE(SeenList().empty());
}

TEST_F(StaticsTest, ListPictureLayersItsOptionsAndOverlaysTheFirstPagePicture) {
  ControlRecord *printer = Control(kPrinter), *preview = Control(kPreview);
  ASSERT_NE(printer->node, nullptr);
  ASSERT_NE(preview->node, nullptr);
  const WORD base = ValueOf("IDB_M_BASE_VOSK"), tray2 = ValueOf("IDB_M_TRAY2_VOSK"), tray3 = ValueOf("IDB_M_TRAY3_VOSK");
  const WORD landscape = ValueOf("IDB_I_1_M_L"), portrait = ValueOf("IDB_I_POS_2_M_P");
  const struct {
    WORD control;
    DWORD duplex;
    std::vector<ULONGLONG> tones;  // every option is announced before its disabled test
    LONG width, height;            // the overlay's proportions; 0 none
  } rows[] = {
      {kPrinter, 0, {base, tray2, tray3}, 0, 0},
      {kPrinter, 1, {base, tray2, tray3}, 0, 0},
      {kPreview, 0, {landscape, portrait}, 68, 50},  // once, for the first page picture drawn
      {kPreview, 1, {landscape, portrait}, 50, 69},  // the landscape page is left out
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    SeenList().clear();
    SetUi("ZVX_IDC_EDIT_CHOICE_DUPLEX", rows[i].duplex);
    ControlRecord *control = Control(rows[i].control);
    CtlPaintPicture(context, &page, control, nullptr, nullptr);
    EXPECT_EQ(ToneValues(), rows[i].tones) << "row " << i;
    std::vector<const Seen *> overlays = Overlays();
    ASSERT_EQ(overlays.size(), rows[i].width ? 1u : 0u) << "row " << i;
    if (!rows[i].width) continue;
    const Seen &o = *overlays[0];
    EXPECT_EQ(o.control, control) << "row " << i;
    EXPECT_EQ(o.a, (ULONGLONG)rows[i].width) << "row " << i;
    EXPECT_EQ(o.b, (ULONGLONG)rows[i].height) << "row " << i;
    EXPECT_EQ(o.dc, nullptr) << "row " << i;  // drawn into the control's own window
    RECT client = {};
    GetClientRect(control->window, &client);
    EXPECT_TRUE(SameRect(o.rect, client)) << "row " << i;
    const DWORD drawn = rows[i].duplex ? portrait : landscape;
    const PictureEntry *table = UiGetPictureTable();
    EXPECT_TRUE(UiFindPicture(drawn) ? table[o.row].pictureId == drawn : o.row == 0) << "row " << i;
  }
}

TEST_F(StaticsTest, ToneAnswerAndToneRecordHoldForThePaintOnly) {
  ControlRecord *preview = Control(kPreview);
  PictureState &p = context->workArea->pictures;
  p.background = RGB(1, 2, 3);
  const WORD landscape = ValueOf("IDB_I_1_M_L");
  SetUi("ZVX_IDC_EDIT_CHOICE_DUPLEX", 0);
  // A feature answers the tone of the landscape page: the first tone value is answer + 50.
  const struct {
    ULONGLONG answer;
    BYTE first;
  } rows[] = {{10, 60}, {(ULONGLONG)-20, 30}, {(ULONGLONG)-32767, 0}, {32767, 100}, {PICTURE_TONE_NONE, 50}};
  for (size_t i = 0; i < std::size(rows); i++) {
    SeenList().clear();
    p.toneAdjusted = 0;
    ToneAnswer() = rows[i].answer;
    ToneAnswerFor() = landscape;
    CtlPaintPicture(context, &page, preview, nullptr, nullptr);
    std::vector<const Seen *> overlays = Overlays();
    ASSERT_EQ(overlays.size(), 1u) << "row " << i;
    const Seen &o = *overlays[0];
    const BYTE want[6] = {rows[i].first, 50, 50, 50, 50, 50};
    EXPECT_EQ(0, memcmp(o.tones, want, 6)) << "row " << i;
    EXPECT_EQ(o.toneAdjusted, rows[i].answer != PICTURE_TONE_NONE ? 1 : 0) << "row " << i;
    EXPECT_EQ(o.background, RGB(1, 2, 3)) << "row " << i;  // no preview record: the background stays
    // Put back afterwards.
    for (BYTE tone : p.tones) EXPECT_EQ(tone, 50) << "row " << i;
    EXPECT_EQ(p.background, RGB(1, 2, 3)) << "row " << i;
  }
  // The tone record takes six item values + 50, kept within 0-100 whatever the devmode holds;
  // the preview record composes on white.
  const WORD items[6] = {9, 10, 138, 139, 140, 141};  // paper length and width (i16), brightness... (i8)
  WORD toneExtra[] = {EXTRA_PICTURE_TONES, 0, 0, items[0], items[1], items[2], items[3], items[4], items[5]};
  WORD previewExtra[] = {EXTRA_PREVIEW, 915, 71};
  const LONGLONG values[6] = {32767, -32767, -10, 0, 127, -128};
  const BYTE clamped[6] = {100, 0, 40, 50, 100, 0};
  for (int i = 0; i < 6; i++) ItemSetValueById(context, items[i], (ULONGLONG)values[i]);
  ToneAnswer() = PICTURE_TONE_NONE;
  for (const void *extra : {(const void *)toneExtra, (const void *)previewExtra}) {
    SeenList().clear();
    ControlRecord withExtra = *preview;
    withExtra.extra = extra;
    CtlPaintPicture(context, &page, &withExtra, nullptr, nullptr);
    std::vector<const Seen *> overlays = Overlays();
    ASSERT_EQ(overlays.size(), 1u);
    if (extra == toneExtra) {
      for (int i = 0; i < 6; i++) EXPECT_EQ(overlays[0]->tones[i], clamped[i]) << "tone " << i;
      EXPECT_EQ(overlays[0]->background, RGB(1, 2, 3));
    } else {
      EXPECT_EQ(overlays[0]->background, RGB(0xFF, 0xFF, 0xFF));
      for (BYTE tone : overlays[0]->tones) EXPECT_EQ(tone, 50);
    }
    for (BYTE tone : p.tones) EXPECT_EQ(tone, 50);
    EXPECT_EQ(p.background, RGB(1, 2, 3));
  }
}

TEST_F(StaticsTest, GivenDeviceContextIsThePaintDcForTheCompositionOnly) {
  ControlRecord *preview = Control(kPreview);
  SetUi("ZVX_IDC_EDIT_CHOICE_DUPLEX", 0);
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 200, 200);
  HGDIOBJ old = SelectObject(dc, bitmap);
  const RECT rect = {20, 30, 128, 137};
  ASSERT_EQ(context->workArea->pages.paintDC, nullptr);
  CtlPaintPicture(context, &page, preview, dc, &rect);
  std::vector<const Seen *> overlays = Overlays();
  ASSERT_EQ(overlays.size(), 1u);
  EXPECT_EQ(overlays[0]->dc, dc);
  EXPECT_EQ(overlays[0]->paintDC, dc);
  const RECT fromZero = {0, 0, 108, 107};
  EXPECT_TRUE(SameRect(overlays[0]->rect, fromZero));
  EXPECT_EQ(context->workArea->pages.paintDC, nullptr);
  // A device context without a rectangle is refused.
  SeenList().clear();
  CtlPaintPicture(context, &page, preview, dc, nullptr);
  EXPECT_TRUE(SeenList().empty());
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
}

}  // namespace

namespace {

using namespace statictest;

// The options of a list node in the compiled model, for a test to rename: the test model can
// only name pictures that have value names, and the page pictures have none.
std::vector<UiOption *> OptionsOf(DriverContext *context, const UiNode *node) {
  std::vector<UiOption *> out;
  const CompiledModel *model = ModelOfContext(context);
  for (const UiOption *o = ModelOptionAt(model, node->payload, OPTION_KIND_LIST); o && out.size() < 16;
       o = ModelOptionAt(model, o->next, OPTION_KIND_LIST))
    out.push_back(const_cast<UiOption *>(o));
  return out;
}

// The printer picture on its page, drawn into its own window: with both optional trays, and
// alone when the trays' layers are left out; the page preview on white, portrait and landscape.
TEST_F(StaticsTest, GoldenPicturesOnThePage) {
  PlaceBuiltLibraries();
  context->workArea->pictures.background = GetSysColor(COLOR_BTNFACE);
  ShowWindow(sheet, SW_SHOW);
  ShowWindow(pageWindow, SW_SHOW);
  UpdateWindow(sheet);
  UpdateWindow(pageWindow);
  ControlRecord *printer = Control(kPrinter);
  const struct {
    DWORD duplex;  // leaves the optional trays' layers out
    const char *golden;
  } printers[] = {{0, "statics_printer_options.png"}, {1, "statics_printer.png"}};
  for (const auto &row : printers) {
    SetUi("ZVX_IDC_EDIT_CHOICE_DUPLEX", row.duplex);
    InvalidateRect(printer->window, nullptr, TRUE);
    UpdateWindow(printer->window);
    CtlPaintPicture(context, &page, printer, nullptr, nullptr);
    ExpectGoldenShot(printer->window, row.golden);
  }
  ControlRecord *preview = Control(kPreview);
  static constexpr WORD previewExtra[] = {EXTRA_PREVIEW, 915, 71};
  preview->extra = previewExtra;
  std::vector<UiOption *> options = OptionsOf(context, preview->node);
  ASSERT_EQ(options.size(), 2u);
  options[1]->valueId = 0;  // the list ends after the first option
  const struct {
    WORD picture;
    const char *golden;
    LONG width, height;
  } previews[] = {{6001, "statics_preview_portrait.png", 50, 69}, {6002, "statics_preview_landscape.png", 68, 50}};
  for (const auto &row : previews) {
    options[0]->valueId = row.picture;
    SeenList().clear();
    InvalidateRect(preview->window, nullptr, TRUE);
    UpdateWindow(preview->window);
    CtlPaintPicture(context, &page, preview, nullptr, nullptr);
    ExpectGoldenShot(preview->window, row.golden);
    std::vector<const Seen *> overlays = Overlays();
    ASSERT_EQ(overlays.size(), 1u) << row.golden;
    EXPECT_EQ(overlays[0]->a, (ULONGLONG)row.width) << row.golden;
    EXPECT_EQ(overlays[0]->b, (ULONGLONG)row.height) << row.golden;
    EXPECT_EQ(UiGetPictureTable()[overlays[0]->row].pictureId, row.picture) << row.golden;
  }
  // Into a rectangle of a given device context (as a list entry draws it): the page picture is
  // centred in the rectangle, nothing is drawn outside it, and the paint DC is given back.
  BITMAPINFO bi = {};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = 200;
  bi.bmiHeader.biHeight = -200;  // top-down
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  void *bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(bitmap, nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  const RECT all = {0, 0, 200, 200}, rect = {20, 30, 128, 137};
  HBRUSH fill = CreateSolidBrush(RGB(1, 2, 3));
  FillRect(dc, &all, fill);
  DeleteObject(fill);
  options[0]->valueId = 6001;
  CtlPaintPicture(context, &page, preview, dc, &rect);
  const uint32_t *px = (const uint32_t *)bits;
  const uint32_t fillColour = 0x010203;
  int changed = 0, outside = 0;
  for (LONG y = 0; y < 200; y++)
    for (LONG x = 0; x < 200; x++) {
      const bool inside = x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
      const bool differs = (px[(size_t)y * 200 + x] & 0xFFFFFF) != fillColour;
      (inside ? changed : outside) += differs;
    }
  EXPECT_EQ(outside, 0);
  EXPECT_GT(changed, 50 * 69 / 2);
  EXPECT_EQ(context->workArea->pages.paintDC, nullptr);
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(bitmap);
  preview->extra = nullptr;
}

}  // namespace

namespace {

using namespace statictest;

// Icons chosen by the value: a pick-one control shows the icon of its value, unless the rules
// leave that value out; with a buddy every enabled option's icon is drawn, the later over the
// earlier.
TEST_F(StaticsTest, IconsOfTheValueOrOfEveryEnabledOption) {
  ShowWindow(sheet, SW_SHOW);
  ShowWindow(pageWindow, SW_SHOW);
  UpdateWindow(sheet);
  ControlRecord *icon = Control(kIcon);
  const COLORREF none = RGB(1, 2, 3);
  const struct {
    const char *value;
    DWORD duplex;  // leaves the top edge out
    SHORT buddy;
    COLORREF want;
  } rows[] = {
      {"IDB_E_DUP_L_P", 0, 0, kLeftEdgeIcon},
      {"IDB_E_DUP_T_P", 0, 0, kTopEdgeIcon},
      {"IDB_E_DUP_T_P", 1, 0, none},
      {"IDB_E_DUP_R_P", 0, 0, none},  // 3: no option of that value
      {"IDB_E_DUP_R_P", 0, 2122, kTopEdgeIcon},
      {"IDB_E_DUP_R_P", 1, 2122, kLeftEdgeIcon},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    SetUi("ZVX_IDC_EDIT_CHOICE_DUPLEX", rows[i].duplex);
    SetUi("ZVX_IDC_EDIT_CHOICE_DUPLEX_TYPE", ValueOf(rows[i].value));
    icon->buddy = rows[i].buddy;
    HDC dc = GetDC(icon->window);
    RECT all = {0, 0, 16, 16};
    HBRUSH brush = CreateSolidBrush(none);
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    ReleaseDC(icon->window, dc);
    EXPECT_EQ(CtlIconRefresh(context, &page, icon), 0) << "row " << i;
    int w = 0, h = 0;
    ASSERT_TRUE(ZeptShotPixels(icon->window, nullptr, 0, &w, &h));
    std::vector<uint32_t> px((size_t)w * h);
    ASSERT_TRUE(ZeptShotPixels(icon->window, px.data(), (DWORD)px.size(), &w, &h));
    const COLORREF c = rows[i].want;
    EXPECT_EQ(px[(size_t)8 * w + 8], (uint32_t)(GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c))) << "row " << i;
  }
  icon->buddy = 0;
}

}  // namespace

}  // namespace test_static_kinds
