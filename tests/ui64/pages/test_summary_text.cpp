// Settings summaries on a page of real edit and static windows of the test printer's sheets
// context: which lines of the maintenance dialog's status text are shown under which settings,
// the text of the lines (label, then the switched setting's or the switch's value), the overflow
// mark, the plain text controls (item text, own text, line breaks of multi-line edits), the text
// set only when it changed, and the status dialog's paint through the interface library's sets.
#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include <wchar16.h>
#include <windows.h>
#include "core/catalogue/item_lookup.h"
#include "core/catalogue/tables.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "tests/core/ctx_context_support.h"
#include "tests/support/bundles.h"
#include "tests/ui64/pages/summary_fixture.h"
#include "tools/zeptres/bundle_writer.h"
#include "ui64/pages/choice_lists.h"
#include "ui64/pages/control_dispatch.h"
#include "ui64/pages/feature_sets.h"
#include "ui64/pages/summary_text.h"
#include "ui64/ui/resources.h"

namespace test_summary_text {

namespace {

using namespace summarytest;

// Items the conditions read.
constexpr WORD kFuncSelectScale = 55, kFuncSelectNup = 56, kFuncSelectWaterMark = 60, kFuncSelectMark = 64,
               kFuncSelectCover = 65, kFuncSelectMargin = 67, kScaleType = 87, kShiftDir = 95, kDateOn = 100,
               kPageOn = 101, kStringOn = 102, kWmKind = 117, kOSKind = 707;
constexpr WORD kItemPresetComment = 926;  // 513-byte text

// Labels of the fixture strings that only the tests use: one of 9982 characters (with the
// separator the text then holds 9984), one of 9983, and a short one.
constexpr WORD kLabel9982 = 9100, kLabel9983 = 9101, kLabelShort = 9102, kOwnText = 1;

// The fixture page's controls: {id; class; style; kind}.
struct PageControl {
  WORD id;
  const char *cls;
  DWORD style;
  SHORT kind;
};
constexpr DWORD kMultiLine = 0x50A00804;   // WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_READONLY | ES_MULTILINE
constexpr DWORD kSingleLine = 0x50810080;  // WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL
constexpr WORD kDialogId = 320;
constexpr WORD kStatusEdit = 2148, kQualityEdit = 2248, kFixtureEdit = 3001, kItemEdit = 3002, kItemLine = 3003,
               kOwnStatic = 3004, kCombo = 3005, kStaticWithLines = 3006;
static constexpr PageControl kPageControls[] = {
    {kStatusEdit, "Edit", kMultiLine, 62},
    {kQualityEdit, "Edit", kMultiLine, 62},
    {kFixtureEdit, "Edit", kMultiLine, 62},
    {kItemEdit, "Edit", kMultiLine, 62},
    {kItemLine, "Edit", kSingleLine, 61},
    {kOwnStatic, "Static", 0x50000000, 1},
    {kCombo, "ComboBox", 0x50210003, 43},
    {kStaticWithLines, "Static", 0x50000000, 1},
};

inline INT_PTR CALLBACK FixturePageProc(HWND window, UINT message, WPARAM, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrW(window, DWLP_USER, lParam);
    return TRUE;
  }
  return FALSE;
}

// WM_SETTEXT messages that reached a counted window.
int gSetTexts = 0;
WNDPROC gEditProc = nullptr;
LRESULT CALLBACK CountingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETTEXT) gSetTexts++;
  return CallWindowProcW(gEditProc, window, message, wParam, lParam);
}

// The fixture text of a label: its id in angle brackets.
std::u16string Label(WORD id) {
  const std::string digits = std::to_string(id);
  return u"<" + std::u16string(digits.begin(), digits.end()) + u">";
}

class SummaryTest : public ctxtest::SheetContextTest {
 protected:
  void SetUp() override {
    SheetContextTest::SetUp();
    zeptres::StringSet strings;
    for (const SummaryLine &l : kStatusLines) strings[0x409][l.label] = Label(l.label);
    for (const SummaryLine &l : kQualityLines) strings[0x409][l.label] = Label(l.label);
    strings[0x409][kLabel9982] = std::u16string(9982, u'a');
    strings[0x409][kLabel9983] = std::u16string(9983, u'b');
    strings[0x409][kLabelShort] = u"last";
    strings[0x409][kOwnText] = u"own text";
    std::string source = "dialog 0 0 300 300 0x80000040\nfont 9 Segoe UI\n";
    int y = 4;
    for (const PageControl &c : kPageControls) {
      char line[160];
      snprintf(line, sizeof line, "control %u %s 4 %d 280 30 0x%X text %u\n", c.id, c.cls, y, (unsigned)c.style,
               kOwnText);
      source += line;
      y += 34;
    }
    std::vector<uint8_t> dialog;
    std::string why;
    ASSERT_TRUE(zeptres::CompileDialog(source, dialog, why)) << why;
    const std::u16string path = prntest::InDriverFolder(u"zept148rus.dll");
    zepttest::WriteHostFile(machine->HostPath(path), zepttest::BundleBytes(strings, {{5, kDialogId, 0x409, dialog}}));
    module = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    pageWindow = CreateDialogParamW(module, MAKEINTRESOURCEW(kDialogId), nullptr, FixturePageProc, (LPARAM)context);
    ASSERT_NE(pageWindow, nullptr) << GetLastError();
    statusRecord = Record(kStatusLines);
    qualityRecord = Record(kQualityLines);
    for (const PageControl &c : kPageControls) {
      ControlRecord r = {};
      r.controlId = c.id;
      r.aliasId = c.id;
      r.kind = c.kind;
      r.window = GetDlgItem(pageWindow, c.id);
      ASSERT_NE(r.window, nullptr) << c.id;
      controls.push_back(r);
    }
    Control(kStatusEdit)->extra = statusRecord.data();
    Control(kQualityEdit)->extra = qualityRecord.data();
    Control(kItemEdit)->item = ItemFindById(context, kItemPresetComment);
    Control(kItemLine)->item = ItemFindById(context, kItemPresetComment);
    Control(kCombo)->extra = &choiceExtra;
    Control(kStaticWithLines)->extra = qualityRecord.data();
    // The status edit sits on the maintenance dialog's page, the quality edit on the status
    // dialog's; both share the one window.
    pageRows = {{1007, 0, PAGE_MODAL, "ZVX_IDD_MAINTENANCE", 0, controls.data(), (SHORT)controls.size(), pageWindow, 0},
                {1020, 0, PAGE_MODAL, "ZVX_IDD_DIALOG_STATUS", 0, controls.data() + 1, 1, pageWindow, 0}};
    UsePages();
  }
  void TearDown() override {
    if (pageWindow) DestroyWindow(pageWindow);
    if (module) FreeLibrary(module);
    if (context && ownPages) context->pageTable = ownPages;
    SheetContextTest::TearDown();
  }
  // The context's pages: the fixture's rows (and any added to pageRows).
  void UsePages() {
    if (!ownPages) ownPages = context->pageTable;
    pages = {pageRows.size(), pageRows.data()};
    context->pageTable = &pages;
  }
  ControlRecord *Control(WORD id) {
    for (ControlRecord &c : controls)
      if (c.controlId == id) return &c;
    return nullptr;
  }
  std::u16string Text(WORD id) {
    std::vector<WCHAR> buffer(20000);
    GetWindowTextW(GetDlgItem(pageWindow, id), buffer.data(), (int)buffer.size());
    return buffer.data();
  }
  std::u16string Build(WORD id) {
    SummaryBuildText(context, &pageRows[0], Control(id));
    return Text(id);
  }
  void Set(WORD item, ULONGLONG value) { ItemSetValueById(context, item, value); }
  // The positions of the status lines shown, among `from`-`to`.
  std::vector<int> Shown(int from, int to) {
    std::vector<int> out;
    for (int i = from; i <= to; i++)
      if (SummaryLineIsShown(context, kStatusLines, (LONG)std::size(kStatusLines), i)) out.push_back(i);
    return out;
  }
  std::u16string ValueText(WORD symbol) {
    WCHAR buffer[1025] = {};
    ItemFormatValueText(context, symbol, buffer, 1025);
    return buffer;
  }

  HMODULE module = nullptr;
  HWND pageWindow = nullptr;
  std::vector<ControlRecord> controls;
  std::vector<WORD> statusRecord, qualityRecord;
  ChoiceExtra choiceExtra = {CHOICE_EXTRA_KIND, 0, 1, 0};
  std::vector<PageRecord> pageRows;
  PageRowTable pages = {};
  PageRowTable *ownPages = nullptr;
};

std::vector<int> Range(int from, int to) {
  std::vector<int> out;
  for (int i = from; i <= to; i++) out.push_back(i);
  return out;
}
std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> out;
  for (const auto &p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

TEST_F(SummaryTest, LinesShownUnderTheirSettings) {
  struct Setting {
    WORD item;
    ULONGLONG value;
  };
  const struct {
    const char *what;
    std::vector<Setting> settings;
    int from, to;
    std::vector<int> shown;
  } rows[] = {
      {"text watermark", {{kFuncSelectWaterMark, 1}, {kWmKind, 1}}, 21, 43, Range(21, 34)},
      {"image watermark", {{kFuncSelectWaterMark, 1}, {kWmKind, 2}}, 21, 43, Join({{21}, Range(35, 40)})},
      {"overlay", {{kFuncSelectWaterMark, 1}, {kWmKind, 3}}, 21, 43, {21, 41, 42, 43}},
      {"watermark off", {{kFuncSelectWaterMark, 0}, {kWmKind, 2}}, 21, 43, {21}},
      {"margin off", {{kFuncSelectMargin, 0}, {kDateOn, 1}, {kPageOn, 1}, {kStringOn, 1}, {kShiftDir, 1}}, 44, 65,
       {44}},  // 4
      {"margin, date only, shift 3",
       {{kFuncSelectMargin, 1}, {kDateOn, 1}, {kPageOn, 0}, {kStringOn, 0}, {kShiftDir, 3}}, 44, 65,
       Join({Range(44, 51), {54, 57, 58, 59, 62, 63, 64, 65}})},
      {"margin, page and text, shift 2",
       {{kFuncSelectMargin, 1}, {kDateOn, 0}, {kPageOn, 1}, {kStringOn, 1}, {kShiftDir, 2}}, 44, 65,
       Join({Range(44, 48), Range(51, 58), {60, 61}, Range(63, 65)})},
      {"margin, shift 4", {{kFuncSelectMargin, 1}, {kDateOn, 0}, {kPageOn, 0}, {kStringOn, 0}, {kShiftDir, 4}}, 44,
       65, {44, 45, 46, 47, 48, 51, 54, 57, 58, 60, 62, 63, 64, 65}},
      {"scale type 3", {{kScaleType, 3}}, 4, 7, {4, 5, 6}},
      {"scale type 1", {{kScaleType, 1}}, 4, 7, {4, 7}},  // 9
      {"cover and separator on", {{kFuncSelectCover, 1}, {kFuncSelectMark, 1}}, 8, 15, Range(8, 15)},
      // The media-type lines (11, 15) stay while the cover and separator pages are absent.
      {"cover and separator off", {{kFuncSelectCover, 0}, {kFuncSelectMark, 0}}, 8, 15, {8, 11, 12, 15}},
      {"n-up on", {{kFuncSelectNup, 1}}, 16, 20, Range(16, 20)},
      {"n-up off", {{kFuncSelectNup, 0}}, 16, 20, {16, 20}},
      {"system kind 1", {{kOSKind, 1}}, 66, 70, Range(66, 70)},  // 14
      {"system kind 2", {{kOSKind, 2}}, 66, 70, Range(66, 69)},
      {"an unknown stored value", {{kScaleType, 200}}, 4, 7, {4}},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    for (const Setting &s : rows[i].settings) Set(s.item, s.value);
    EXPECT_EQ(Shown(rows[i].from, rows[i].to), rows[i].shown) << "row " << i << ": " << rows[i].what;
  }
  EXPECT_FALSE(SummaryLineIsShown(context, kStatusLines, 71, 71));
  EXPECT_FALSE(SummaryLineIsShown(context, kStatusLines, 71, -1));
}

TEST_F(SummaryTest, MediaTypeLinesFollowThePageThatShowsTheirSetting) {
  // The cover page shows the cover media type in control 2861, the separator page the separator
  // media type in 2863; a cover page whose control shows another setting leaves its line alone.
  ControlRecord cover = {}, mark = {};
  cover.controlId = 2861;
  cover.symbol = 1044;
  mark.controlId = 2863;
  mark.symbol = 1065;
  pageRows.push_back({1030, 0, PAGE_MODAL, "ZVX_IDD_DIALOG_COVER", 0, &cover, 1, nullptr, 0});
  pageRows.push_back({1031, 0, PAGE_MODAL, "ZVX_IDD_DIALOG_MARK", 0, &mark, 1, nullptr, 0});
  UsePages();
  const struct {
    ULONGLONG cover, mark;
    SHORT coverSymbol;
    std::vector<int> shown;
  } rows[] = {
      {0, 0, 1044, {}},
      {1, 0, 1044, {11}},
      {0, 1, 1044, {15}},
      {1, 1, 1044, {11, 15}},
      {0, 0, 1065, {11}},  // both controls show the separator's symbol: line 11 finds no page
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    Set(kFuncSelectCover, rows[i].cover);
    Set(kFuncSelectMark, rows[i].mark);
    cover.symbol = rows[i].coverSymbol;
    std::vector<int> shown;
    for (int line : {11, 15})
      if (SummaryLineIsShown(context, kStatusLines, 71, line)) shown.push_back(line);
    EXPECT_EQ(shown, rows[i].shown) << "row " << i;
  }
}

TEST_F(SummaryTest, LineShowsTheSwitchedSettingWhileTheSwitchIsOn) {
  static constexpr SummaryLine kLines[] = {{253, 425, 426}, {1009, 430, 0}, {1112, 0, 0}, {1001, 0, 370}};
  std::vector<WORD> record = Record(kLines);
  Control(kFixtureEdit)->extra = record.data();
  Set(kFuncSelectCover, 0);
  Set(kScaleType, 3);
  const std::u16string rest = u"\r\n<1009>" + ValueText(430) + u"\r\n<1112>\r\n<1001>" + ValueText(370);
  Set(kFuncSelectScale, 1);
  const std::u16string scaleType = ValueText(426);
  EXPECT_EQ(Build(kFixtureEdit), u"<253>" + scaleType + rest);
  Set(kFuncSelectScale, 0);
  const std::u16string scaleOff = ValueText(425);
  ASSERT_NE(scaleType, scaleOff) << "the two value texts must tell the cases apart";
  EXPECT_EQ(Build(kFixtureEdit), u"<253>" + scaleOff + rest);
}

TEST_F(SummaryTest, TextEndsWithASeparatorWhenItsLastLineIsHidden) {
  Set(kOSKind, 2);
  std::u16string text = Build(kStatusEdit);
  ASSERT_GE(text.size(), 2u);
  EXPECT_EQ(text.substr(text.size() - 2), u"\r\n");
  Set(kOSKind, 1);
  text = Build(kStatusEdit);
  const std::u16string last = u"<1057>" + ValueText(545);
  ASSERT_GE(text.size(), last.size());
  EXPECT_EQ(text.substr(text.size() - last.size()), last);
  // The quality lines have no conditions: 25 lines, 24 separators.
  text = Build(kQualityEdit);
  size_t separators = 0;
  for (size_t at = text.find(u"\r\n"); at != std::u16string::npos; at = text.find(u"\r\n", at + 2)) separators++;
  EXPECT_EQ(separators, 24u);
  EXPECT_EQ(text.substr(0, 5), u"<240>");
  const std::u16string lastQuality = u"\r\n<1115>" + ValueText(144);
  ASSERT_GE(text.size(), lastQuality.size());
  EXPECT_EQ(text.substr(text.size() - lastQuality.size()), lastQuality);
}

TEST_F(SummaryTest, OverflowMarkOnlyWhenLessThanTheLastLinesRoomIsLeft) {
  const struct {
    WORD first;
    std::u16string want;
  } rows[] = {
      {kLabel9982, std::u16string(9982, u'a') + u"\r\nlast"},  // 9984 after the separator: the next line fits
      {kLabel9983, std::u16string(9983, u'b') + u"\r\n" + SUMMARY_OVERFLOW_MARK},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const SummaryLine lines[] = {{rows[i].first, 0, 0}, {kLabelShort, 0, 0}};
    std::vector<WORD> record = Record(lines, 2, 2);
    Control(kFixtureEdit)->extra = record.data();
    EXPECT_EQ(Build(kFixtureEdit), rows[i].want) << "row " << i;
  }
  // Lines that would fill the buffer are cut; the text still ends with the mark.
  std::vector<SummaryLine> many(8, SummaryLine{kLabel9983, 0, 0});
  std::vector<WORD> record = Record(many.data(), many.size(), (SHORT)many.size());
  Control(kFixtureEdit)->extra = record.data();
  const std::u16string text = Build(kFixtureEdit);
  EXPECT_EQ(text, std::u16string(9983, u'b') + u"\r\n" + SUMMARY_OVERFLOW_MARK);
  EXPECT_LT(text.size(), (size_t)SUMMARY_TEXT_CHARS);
}

TEST_F(SummaryTest, PlainTextControls) {
  ItemRow *comment = ItemFindById(context, kItemPresetComment);
  ASSERT_NE(comment, nullptr);
  ItemSetText(context, comment, u"one\\ntwo\\n");
  // A multi-line edit breaks lines at a literal backslash-n; a single-line edit shows it.
  EXPECT_EQ(Build(kItemEdit), u"one\r\ntwo\r\n");
  EXPECT_EQ(Build(kItemLine), u"one\\ntwo\\n");
  // A control whose item has no storage, or with no item, keeps its own text.
  ItemRow noStorage = *comment;
  noStorage.type = ItemTypeMake(ITEM_AREA_NONE, ITEM_KIND_TEXT8_TABLE, 513);
  Control(kOwnStatic)->item = &noStorage;
  EXPECT_EQ(Build(kOwnStatic), u"own text");
  Control(kOwnStatic)->item = nullptr;
  EXPECT_EQ(Build(kOwnStatic), u"own text");
  // ... and a multi-line edit's own text gets its line breaks.
  SetWindowTextW(GetDlgItem(pageWindow, kFixtureEdit), u"a\\nb");
  EXPECT_EQ(Build(kFixtureEdit), u"a\r\nb");
}

TEST_F(SummaryTest, SummaryLinesAreReadOnlyFromTextControls) {
  const SummaryLine *lines = nullptr;
  EXPECT_EQ(SummaryGetLines(Control(kStatusEdit), &lines), 71);
  EXPECT_EQ(lines, (const SummaryLine *)(statusRecord.data() + 2));
  EXPECT_EQ(SummaryGetLines(Control(kStaticWithLines), &lines), 25);
  // The combo box's kind-4 record is its choice record: no lines, and its text is its own.
  EXPECT_EQ(SummaryGetLines(Control(kCombo), &lines), -1);
  EXPECT_EQ(lines, nullptr);
  EXPECT_EQ(SummaryGetLines(Control(kItemEdit), &lines), -1);
  EXPECT_EQ(SummaryGetLines(nullptr, &lines), -1);
  ControlRecord comboWithLines = *Control(kCombo);
  comboWithLines.extra = qualityRecord.data();
  EXPECT_EQ(SummaryGetLines(&comboWithLines, &lines), -1);
  // A negative line count reads as none: the text is empty.
  std::vector<WORD> negative = Record(kQualityLines, std::size(kQualityLines), -3);
  Control(kFixtureEdit)->extra = negative.data();
  EXPECT_EQ(SummaryGetLines(Control(kFixtureEdit), &lines), 0);
  EXPECT_EQ(Build(kFixtureEdit), u"");
}

TEST_F(SummaryTest, TextSetOnlyWhenItChanged) {
  HWND edit = GetDlgItem(pageWindow, kStatusEdit);
  gSetTexts = 0;
  gEditProc = (WNDPROC)SetWindowLongPtrW(edit, GWLP_WNDPROC, (LONG_PTR)CountingProc);
  Set(kFuncSelectMargin, 0);
  Build(kStatusEdit);
  EXPECT_EQ(gSetTexts, 1);
  for (int i = 0; i < 5; i++) SummaryBuildText(context, &pageRows[0], Control(kStatusEdit));
  EXPECT_EQ(gSetTexts, 1);
  Set(kFuncSelectMargin, 1);
  Build(kStatusEdit);
  EXPECT_EQ(gSetTexts, 2);
  // A window text that only starts like the new one differs.
  const std::u16string text = Text(kStatusEdit);
  SetWindowTextW(edit, (text + u"more").c_str());
  gSetTexts = 0;
  EXPECT_EQ(Build(kStatusEdit), text);
  EXPECT_EQ(gSetTexts, 1);
  SetWindowLongPtrW(edit, GWLP_WNDPROC, (LONG_PTR)gEditProc);
  // A control's own text longer than the 1024 characters read stays whole.
  const std::u16string own = std::u16string(1500, u'x');
  SetWindowTextW(GetDlgItem(pageWindow, kOwnStatic), own.c_str());
  EXPECT_EQ(Build(kOwnStatic), own);
}

TEST_F(SummaryTest, StatusDialogRebuildsItsListOnPaint) {
  LONG count = 0;
  const FeatureHandlerSet *sets = UiGetFeatureSets(&count);
  ASSERT_EQ((DWORD)ERROR_SUCCESS, FeatureHandlersCreateFrom(context, sets, count));
  PageRecord *status = &pageRows[1];
  ControlRecord *list = Control(kQualityEdit);
  // Other messages, other pages and other controls leave the text alone; the answer is 0.
  EXPECT_EQ(StatusOnMessage(context, status, list, WM_COMMAND, 0, 0, nullptr), 0);
  EXPECT_EQ(StatusOnMessage(context, &pageRows[0], list, WM_PAINT, 0, 0, nullptr), 0);
  EXPECT_EQ(StatusOnMessage(context, status, Control(kStatusEdit), WM_PAINT, 0, 0, nullptr), 0);
  EXPECT_EQ(StatusOnMessage(context, nullptr, list, WM_PAINT, 0, 0, nullptr), 0);
  EXPECT_EQ(Text(kQualityEdit), u"own text");
  EXPECT_EQ(Text(kStatusEdit), u"own text");
  // The engine offers the paint to the sets before the kind's refresh.
  CtlRefresh(context, status, list);
  const std::u16string text = Text(kQualityEdit);
  EXPECT_EQ(text.substr(0, 5), u"<240>");
  EXPECT_NE(text.find(u"<1124>\r\n<244>"), std::u16string::npos);
  EXPECT_EQ(StatusOnMessage(context, status, list, WM_PAINT, 0, 0, nullptr), 0);
  EXPECT_EQ(Text(kQualityEdit), text);
}

TEST_F(SummaryTest, PaintOfTheAttachedListSetsItsTextOnce) {
  // The status dialog of its own: the engine's window procedure offers the list's paint to the
  // sets, which set the text; later paints find it unchanged.
  LONG count = 0;
  const FeatureHandlerSet *sets = UiGetFeatureSets(&count);
  ASSERT_EQ((DWORD)ERROR_SUCCESS, FeatureHandlersCreateFrom(context, sets, count));
  HWND dialog = CreateDialogParamW(module, MAKEINTRESOURCEW(kDialogId), nullptr, FixturePageProc, (LPARAM)context);
  ASSERT_NE(dialog, nullptr);
  ControlRecord list = *Control(kQualityEdit);
  list.window = GetDlgItem(dialog, kQualityEdit);
  pageRows[1].controls = &list;
  pageRows[1].window = dialog;
  CtlAttach(context, &pageRows[1], &list);
  ShowWindow(dialog, SW_SHOW);
  gSetTexts = 0;
  gEditProc = (WNDPROC)SetWindowLongPtrW(list.window, GWLP_WNDPROC, (LONG_PTR)CountingProc);
  InvalidateRect(list.window, nullptr, TRUE);
  MSG m;
  for (int i = 0; i < 50 && PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE); i++) DispatchMessageW(&m);
  UpdateWindow(list.window);
  UpdateWindow(list.window);
  EXPECT_EQ(gSetTexts, 1);
  WCHAR start[6] = {};
  GetWindowTextW(list.window, start, 6);
  EXPECT_EQ(std::u16string(start), u"<240>");
  SetWindowLongPtrW(list.window, GWLP_WNDPROC, (LONG_PTR)gEditProc);
  DestroyWindow(dialog);
}

// The templates' summary records carry the lines above, word for word (skipped while the page
// has no control rows).
TEST(SummaryRecords, TemplatesCarryTheLinesOfBothLists) {
  const struct {
    WORD pageId, controlId;
    std::vector<WORD> want;
  } rows[] = {
      {1007, kStatusEdit, Record(kStatusLines)},
      {1020, kQualityEdit, Record(kQualityLines)},
  };
  for (const auto &row : rows) {
    const PageRecord *page = nullptr;
    for (ULONGLONG i = 0; i < gPageTable.count; i++)
      if (gPageTable.rows[i].pageId == row.pageId) page = &gPageTable.rows[i];
    ASSERT_NE(page, nullptr) << row.pageId;
    const ControlRecord *control = nullptr;
    for (SHORT i = 0; page->controls && i < page->controlCount; i++)
      if (page->controls[i].controlId == row.controlId) control = &page->controls[i];
    if (!control) {
      std::printf("page %u has no control %u yet\n", row.pageId, row.controlId);
      continue;
    }
    const SummaryLine *lines = nullptr;
    ASSERT_EQ(SummaryGetLines(control, &lines), (LONG)(row.want.size() - 2) / 3) << row.pageId;
    const WORD *words = (const WORD *)control->extra;
    EXPECT_EQ(std::vector<WORD>(words, words + row.want.size()), row.want) << row.pageId;
  }
}

}  // namespace

}  // namespace test_summary_text
