// The cover and chapter pages with the shipped templates and strings: the cover tray lists and
// their default-tray labels (options the rules disable left out), the chapter tray list's group
// labels, the chapter list boxes (placeholder rows, the page field emptied), the warning of the
// chapters check box, the routing of the set's messages and commands, and the drawing of the
// chapter lists; the binding of the pages' controls to their items, and the chapter dialog and a
// cover page run by the page engine on the sample model. Golden shots in tests/golden/ui/chapters_*.png (ZEPT_UPDATE_GOLDEN=1 writes them).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wchar16.h>
#include <windows.h>
#include "core/catalogue/item_lookup.h"
#include "core/context/context.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/devmode/environment.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/option_tables.h"
#include "core/model/model_cache.h"
#include "core/model/model_nodes.h"
#include "core/system/ini.h"
#include "rules/rule_exec.h"
#include "storage/chapter_list.h"
#include "tests/core/ctx_context_support.h"
#include "tests/rules/rule_test_support.h"
#include "tests/support/golden_shot.h"
#include "tests/support/message_boxes.h"
#include "ui64/pages/chapter_page.h"
#include "ui64/pages/feature_sets.h"
#include "ui64/pages/page_bind.h"
#include "ui64/pages/page_proc.h"
#include "ui64/ui/resources.h"
#include "zeptsim/shot.h"
#include "zeptsim/ui.h"
#include "zeptsim/ui_input.h"

namespace test_chapter_page {

namespace {

constexpr WORD kPageCover = 1030, kPageMark = 1031, kPageOverview = 1042, kPageBackCover = 1043,
               kPageChapter = 1044, kPageReverseCover = 4014;
constexpr WORD kCoverTray = 2440, kBackCoverTray = 2752, kMarkTray = 2443, kReverseCoverTray = 2846;
constexpr WORD kAdd = 2792, kDelete = 2802;
constexpr WORD kPageText = 2776, kChapterTray = 2771, kChapterList = 2800, kOverviewList = 2813, kChaptersOn = 2726;
constexpr WORD kItemCoverTray = 125, kItemPageText = 1001, kItemChaptersOn = 69, kItemDefaultSource = 13;
constexpr WORD kItemCoverDef = 10276, kItemMarkDef = 10277, kItemReverseDef = 10288;
constexpr WORD kItemChapterDef[3] = {10278, 10279, 10280}, kItemChapterSep[3] = {10285, 10286, 10287};
constexpr WORD kItemLanguage = 169;

// The cover tray options of the fixture model: value id and stored value.
struct TrayOption {
  WORD valueId;
  SHORT stored;
};
constexpr TrayOption kTray1 = {2, 1}, kTray2 = {3, 3}, kTray3 = {5, 2}, kBypass = {8, 4};

// The cover trays' node with the four trays (added when the sample model has none), the bypass
// tray disabled while duplex printing is on.
const char kCoverNode[] =
    "*OpenUI *ZVX_IDC_COVER_CHOICE_TRAY: PickOne\n"
    "*ZVX_IDC_COVER_CHOICE_TRAY: IDList {IDS_SOURCE_TRAY1 IDS_SOURCE_TRAY2 IDS_SOURCE_TRAY3 IDS_SOURCE_MULTI}\n"
    "*DefaultZVX_IDC_COVER_CHOICE_TRAY: IDS_SOURCE_TRAY1\n"
    "*CloseUI\n";

std::string FixtureModel() {
  std::string text = ruletest::SampleModelText();
  if (text.find("*OpenUI *ZVX_IDC_COVER_CHOICE_TRAY:") == std::string::npos)
    text = ruletest::ReplaceOnce(text, "*% ---- Command strings and command groups",
                                 std::string(kCoverNode) + "*% ---- Command strings and command groups");
  text = ruletest::ReplaceOnce(text, "*Action 1=StapleOff:",
                               "*Item 3=CoverTrayValues: { {IDS_SOURCE_MULTI IsDuplex NULL NULL} }\r\n*Action 1=StapleOff:");
  return ruletest::ReplaceOnce(text, "*Exclusive: {",
                               "*Exclusive: {\r\n  {ZVX_IDC_COVER_CHOICE_TRAY NULL NULL CoverTrayValues NULL NULL NULL NULL}");
}

DriverContext *gContext = nullptr;
PageRecord *gPage = nullptr;

// The page's dialog procedure hands the drawing of its lists to the set, as the page engine does.
INT_PTR CALLBACK PageProc(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) return TRUE;
  if (message == WM_DRAWITEM && gContext && gPage) {
    ControlRecord *control = CtlFindById(gContext, gPage, (WORD)wParam);
    return control ? ChapterOnMessage(gContext, gPage, control, message, wParam, lParam, nullptr) : FALSE;
  }
  return FALSE;
}

class ChapterPageTest : public ctxtest::ContextTest {
 protected:
  void SetUp() override {
    ContextTest::SetUp();
    zepttest::WriteHostFile(machine->HostPath(prntest::InDriverFolder(u"zept148.zmd")), FixtureModel());
    ASSERT_NO_FATAL_FAILURE(InstallShippedLibraries());
    printer = Open(prntest::kPrinter);
    context = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
    ASSERT_NE(context, nullptr);
    ASSERT_NE(context->model, nullptr);
    FeatureHandlersFree(context);
    LONG count = 0;
    const FeatureHandlerSet *sets = UiGetFeatureSets(&count);
    ASSERT_EQ((DWORD)ERROR_SUCCESS, FeatureHandlersCreateFrom(context, sets, count));
    ItemSetValueById(context, kItemLanguage, 1);  // English
    // The chapter list is made for the chapter maximum of its first use: room for 20 chapters.
    ItemSetValueById(context, CHAPTER_ITEM_MAX, 20);
    ItemSetValueById(context, CHAPTER_ITEM_NUM, 1);
    ASSERT_NE(ChapterGetEntry(context, 0), nullptr);
    ItemSetValueById(context, CHAPTER_ITEM_NUM, 0);
    PageBindControls(context, nullptr);
    // Actions on the built-in function item run the commands, as in the interface library.
    savedUi = RuleGetUiServices();
    RuleSetUiServices(&kPagesUi);
    module = LoadLibraryExW(prntest::InDriverFolder(u"zept148rus.dll").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    gContext = context;
  }
  void TearDown() override {
    RuleSetUiServices(savedUi);
    gContext = nullptr;
    gPage = nullptr;
    Close();
    if (module) FreeLibrary(module);
    if (context) {
      ResFreeDlls(context);
      CtxFree(context, CTX_RELEASE_FREE);
    }
    if (printer) ClosePrinter(printer);
    ContextTest::TearDown();
  }
  void Close() {
    if (page) {
      for (SHORT i = 0; i < page->controlCount; i++) page->controls[i].window = nullptr;
      page->window = nullptr;
    }
    if (dialog && IsWindow(dialog)) DestroyWindow(dialog);
    dialog = nullptr;
    page = gPage = nullptr;
  }
  // The shipped template of `pageId` as a dialog, its page record's controls bound to the windows.
  PageRecord *OpenPage(WORD pageId) {
    Close();
    page = PageFindById(context, pageId);
    EXPECT_NE(page, nullptr) << pageId;
    if (!page) return nullptr;
    dialog = CreateDialogParamW(module, MAKEINTRESOURCEW(pageId), nullptr, PageProc, 0);
    EXPECT_NE(dialog, nullptr) << pageId;
    page->window = dialog;
    for (SHORT i = 0; i < page->controlCount; i++) page->controls[i].window = GetDlgItem(dialog, page->controls[i].controlId);
    gPage = page;
    return page;
  }
  ControlRecord *Control(WORD id) { return page ? CtlFindById(context, page, id) : nullptr; }
  // A control that the catalogue leaves without an item, given one (and the cover trays' node).
  ControlRecord *Bind(WORD id, WORD item, bool coverNode = false) {
    ControlRecord *c = Control(id);
    EXPECT_NE(c, nullptr) << id;
    if (!c) return nullptr;
    c->item = ItemFindById(context, item);
    if (coverNode) c->node = (UiNode *)ModelGetNodeBySymbol(context, (SHORT)ItemFindById(context, kItemCoverTray)->uiSymbol);
    return c;
  }
  INT Send(WORD id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return ChapterOnMessage(context, page, Control(id), message, wParam, lParam, nullptr);
  }
  std::vector<std::u16string> Entries(WORD id, UINT countMessage, UINT textMessage) {
    HWND window = GetDlgItem(dialog, id);
    std::vector<std::u16string> out;
    const LRESULT n = SendMessageW(window, countMessage, 0, 0);
    for (LRESULT i = 0; i < n; i++) {
      WCHAR text[WORK_TEXT_CHARS] = {};
      SendMessageW(window, textMessage, (WPARAM)i, (LPARAM)text);
      out.push_back(text);
    }
    return out;
  }
  std::vector<std::u16string> ComboEntries(WORD id) { return Entries(id, CB_GETCOUNT, CB_GETLBTEXT); }
  LRESULT SelectedData(WORD id) {
    HWND window = GetDlgItem(dialog, id);
    const LRESULT sel = SendMessageW(window, CB_GETCURSEL, 0, 0);
    return sel < 0 ? -1 : SendMessageW(window, CB_GETITEMDATA, (WPARAM)sel, 0);
  }
  std::u16string Str(WORD id) {
    WCHAR text[WORK_TEXT_CHARS] = {};
    ResLoadString(context, id, text, WORK_TEXT_CHARS, FALSE);
    return text;
  }
  // An option's text as the lists show it (tray names completed by the decoration).
  std::u16string T(const TrayOption &option) {
    WCHAR text[WORK_TEXT_CHARS] = {};
    ResLoadString(context, option.valueId, text, WORK_TEXT_CHARS, TRUE);
    return text;
  }
  std::u16string Labelled(const TrayOption &option, WORD label) { return T(option) + u"   " + Str(label); }
  void SetDuplex(bool on) {
    ItemRow *row = ItemFindBySymbol(context, (WORD)pagetestSym("ZVX_IDC_EDIT_CHOICE_DUPLEX"));
    ASSERT_NE(row, nullptr);
    ItemSetUiValue(context, row, on ? 1 : 0);
  }
  static SHORT pagetestSym(const char *name) {
    const ItemSymbol *s = ItemSymbolFindByName(name);
    EXPECT_NE(s, nullptr) << name;
    return s ? (SHORT)s->symbol : 0;
  }
  // Chapters {page, kind, tray, print, range} as the context's list.
  struct Chapter {
    WORD page;
    BYTE kind;
    SHORT tray;
    BYTE print;
    const char16_t *range;
  };
  void SetChapters(const std::vector<Chapter> &chapters, WORD max = 10) {
    ItemSetValueById(context, CHAPTER_ITEM_MAX, max);
    ItemSetValueById(context, CHAPTER_ITEM_NUM, chapters.size());
    for (size_t i = 0; i < chapters.size(); i++) {
      ChapterEntry *e = ChapterGetEntry(context, (LONG)i);
      ASSERT_NE(e, nullptr) << i;
      *e = {};
      e->page = chapters[i].page;
      e->kind = chapters[i].kind;
      e->tray = chapters[i].tray;
      e->print = chapters[i].print;
      lstrcpynW(e->range, chapters[i].range, 16);
    }
  }
  // The page as the page engine shows it: its procedure binds the windows and fills the lists.
  HWND OpenLive(WORD pageId) {
    Close();
    context->currentPageId = pageId;
    dialog = CreateDialogParamW(ResLoadLanguageDll(context), MAKEINTRESOURCEW(pageId), nullptr, PageDlgProc,
                                (LPARAM)context);
    EXPECT_NE(dialog, nullptr) << pageId;
    ZeptUiPump();
    page = gPage = PageFindById(context, pageId);
    return dialog;
  }
  // Picks the entry of combo `id` whose data is `data`, as a click on it does.
  void Choose(WORD id, LRESULT data) {
    HWND combo = GetDlgItem(dialog, id);
    const LRESULT count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
    LRESULT index = 0;
    while (index < count && SendMessageW(combo, CB_GETITEMDATA, (WPARAM)index, 0) != data) index++;
    ASSERT_LT(index, count) << id << " has no entry " << data;
    SendMessageW(combo, CB_SETCURSEL, (WPARAM)index, 0);
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), (LPARAM)combo);
  }
  void Click(WORD id) {
    CheckDlgButton(dialog, id, BST_CHECKED);
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)GetDlgItem(dialog, id));
  }
  // Presses button `id` of the chapter dialog with the message boxes answered by `answers`; the
  // texts of the boxes shown. The button runs its model action, which runs chapter command `code`;
  // a model without a node for the button gets the command run directly.
  std::vector<std::u16string> Press(WORD id, WORD code, std::vector<int> answers = {}) {
    if (!answers.empty()) ZeptUiQueueAnswers(answers.data(), (DWORD)answers.size());
    const DWORD from = ZeptUiLogCount();
    const ControlRecord *button = Control(id);
    if (button && button->node) {
      SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)GetDlgItem(dialog, id));
      ZeptUiPump();
    } else {
      EXPECT_EQ(ChapterOnCommand(context, code, nullptr), 1);
    }
    std::vector<std::u16string> texts;
    for (const auto &box : zepttest::BoxesSince(from)) texts.push_back(box.text);
    return texts;
  }
  std::string ChapterKey(DWORD field, DWORD n) {
    WCHAR key[48] = {}, text[64] = {};
    ChapterFormatKey(key, 48, field, n);
    IniGetString(IniGetPrinterSection(context), key, u"<none>", text, 64, PathGetUserSettingsFile(context));
    return std::string(text, text + lstrlenW(text));
  }
  static void Pump() {
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
  }

  static constexpr RuleUiServices kPagesUi = {RuleRunBuiltInFunc, nullptr};
  const RuleUiServices *savedUi = nullptr;
  HANDLE printer = nullptr;
  DriverContext *context = nullptr;
  HMODULE module = nullptr;
  HWND dialog = nullptr;
  PageRecord *page = nullptr;
};

// The templates' controls take the items their symbols name: tray lists and status labels, media
// lists, the print radio lists and the overview's on/off boxes.
TEST_F(ChapterPageTest, TemplatesBindTheirItems) {
  const struct {
    WORD pageId, controlId, item;
  } rows[] = {
      {kPageCover, kCoverTray, 125}, {kPageCover, 2458, 125}, {kPageCover, 2462, 13}, {kPageCover, 2435, 124},
      {kPageCover, 2448, 404},       {kPageMark, kMarkTray, 123}, {kPageMark, 2518, 123}, {kPageMark, 2447, 122},
      {kPageMark, 2526, 406},        {kPageOverview, 2721, 65}, {kPageOverview, 2725, 64}, {kPageOverview, 2713, 37},
      // Fields whose symbols name no item.
      {kPageOverview, 2729, 70},     {kPageOverview, kChaptersOn, 69}, {kPageBackCover, kBackCoverTray, 127},
      {kPageBackCover, 2754, 127},   {kPageBackCover, 2760, 127}, {kPageBackCover, 2747, 126}, {kPageBackCover, 2745, 126},
      {kPageBackCover, 2759, 405},   {kPageChapter, kPageText, 1001}, {kPageChapter, 2778, 1002},
      {kPageChapter, kChapterTray, 1003}, {kPageChapter, 2772, 1003}, {kPageChapter, 2782, 1003},
      {kPageChapter, 2781, 407},     {kPageChapter, 2790, 1004}, {kPageReverseCover, kReverseCoverTray, 408},
      {kPageReverseCover, 2847, 408}, {kPageReverseCover, 2848, 408}, {kPageReverseCover, 2856, 410},
      {kPageReverseCover, 2857, 410}, {kPageReverseCover, 2853, 409},
      // The print radio buttons carry the ids of the values they stand for.
      {kPageCover, 2431, 124},       {kPageCover, 2436, 124},     {kPageMark, 2448, 122},
  };
  for (const auto &r : rows) {
    const ControlRecord *c = CtlFindById(context, PageFindById(context, r.pageId), r.controlId);
    ASSERT_NE(c, nullptr) << r.pageId << " " << r.controlId;
    EXPECT_EQ(c->item ? c->item->id : 0, r.item) << r.pageId << " " << r.controlId;
  }
}

// Each cover tray list marks the default tray of its own item with its own label, only while the
// printer reports that default (its bit of the bidirectional functions).
TEST_F(ChapterPageTest, CoverTrayListsMarkTheirDefaultTray) {
  const struct {
    WORD pageId, controlId, defaultItem;
    BYTE bit;
    WORD label;
  } lists[] = {
      {kPageCover, kCoverTray, kItemCoverDef, 1, 916},
      {kPageBackCover, kBackCoverTray, kItemCoverDef, 1, 916},
      {kPageMark, kMarkTray, kItemMarkDef, 2, 911},
      {kPageReverseCover, kReverseCoverTray, kItemReverseDef, 64, 919},
  };
  for (const auto &l : lists) {
    SCOPED_TRACE(l.controlId);
    ASSERT_NE(OpenPage(l.pageId), nullptr);
    ASSERT_NE(Bind(l.controlId, kItemCoverTray, true), nullptr);
    ItemSetValueById(context, kItemCoverDef, 0);
    ItemSetValueById(context, kItemMarkDef, 0);
    ItemSetValueById(context, kItemReverseDef, 0);
    ItemSetValueById(context, l.defaultItem, (ULONGLONG)kTray3.stored);
    ItemSetValueById(context, kItemCoverTray, (ULONGLONG)kTray2.stored);
    for (BYTE bidi : {(BYTE)0, (BYTE)(0x7f & ~l.bit), l.bit}) {
      DevmodeSetEnvBidiFunc(context, bidi);
      EXPECT_EQ(Send(l.controlId, WM_INITDIALOG), 1);
      const bool marked = bidi == l.bit;
      const std::vector<std::u16string> expected = {
          T(kTray1), T(kTray2), marked ? Labelled(kTray3, l.label) : T(kTray3), T(kBypass)};
      EXPECT_EQ(ComboEntries(l.controlId), expected) << (int)bidi;
      EXPECT_EQ(SelectedData(l.controlId), kTray2.valueId);
    }
  }
}

TEST_F(ChapterPageTest, CoverTrayListLeavesOutDisabledOptionsAndNeedsItemAndNode) {
  ASSERT_NE(OpenPage(kPageCover), nullptr);
  ControlRecord *tray = Bind(kCoverTray, kItemCoverTray, true);
  ASSERT_NE(tray, nullptr);
  DevmodeSetEnvBidiFunc(context, 1);
  ItemSetValueById(context, kItemCoverDef, (ULONGLONG)kBypass.stored);
  SetDuplex(true);
  EXPECT_EQ(CoverFillTrayCombo(context, page, tray, kItemCoverDef, 1, 916), 1);
  EXPECT_EQ(ComboEntries(kCoverTray), (std::vector<std::u16string>{T(kTray1), T(kTray2), T(kTray3)}));
  SetDuplex(false);
  EXPECT_EQ(CoverFillTrayCombo(context, page, tray, kItemCoverDef, 1, 916), 1);
  EXPECT_EQ(ComboEntries(kCoverTray).back(), Labelled(kBypass, 916));

  // Without a node the list is emptied; without an item it is not touched.
  UiNode *node = tray->node;
  tray->node = nullptr;
  EXPECT_EQ(CoverFillTrayCombo(context, page, tray, kItemCoverDef, 1, 916), 1);
  EXPECT_TRUE(ComboEntries(kCoverTray).empty());
  SendMessageW(tray->window, CB_ADDSTRING, 0, (LPARAM)u"kept");
  tray->node = node;
  tray->item = nullptr;
  EXPECT_EQ(CoverFillTrayCombo(context, page, tray, kItemCoverDef, 1, 916), 1);
  EXPECT_EQ(ComboEntries(kCoverTray), (std::vector<std::u16string>{u"kept"}));
}

// The chapter tray list: d1..d3 count while the printer has that many chapter trays and reports
// the group's bit; the trays the printer reports per group (S1..S3) count whatever the defaults.
TEST_F(ChapterPageTest, ChapterTrayLabels) {
  ASSERT_NE(OpenPage(kPageChapter), nullptr);
  ControlRecord *tray = Bind(kChapterTray, kItemCoverTray, true);
  ASSERT_NE(tray, nullptr);
  auto bitOf = [](const TrayOption &o) { return 1u << ((DWORD)TrayNumberFromValue(o.valueId) % 32); };
  const struct {
    const char *name;
    DWORD trayMax;
    BYTE bidi;
    SHORT d[3];
    DWORD s[3];
    WORD expected[4];  // labels of Tray 1, Tray 2, Tray 3, Bypass
  } cases[] = {
      {"three defaults", 3, 4 | 8 | 16, {1, 3, 2}, {0, 0, 0}, {912, 913, 914, 0}},
      {"one chapter tray", 1, 4 | 8 | 16, {1, 3, 2}, {0, 0, 0}, {912, 0, 0, 0}},
      {"defaults not reported", 3, 0, {1, 3, 2}, {0, 0, 0}, {0, 0, 0, 0}},
      {"only group 2 reported", 3, 8, {1, 3, 2}, {0, 0, 0}, {0, 913, 0, 0}},
      {"reported trays", 0, 0, {0, 0, 0}, {bitOf(kBypass), bitOf(kTray1), bitOf(kTray3)}, {913, 0, 914, 912}},
      {"group 1 first", 3, 4 | 8, {4, 4, 0}, {0, bitOf(kTray2), bitOf(kTray2)}, {0, 913, 0, 912}},
      // Without chapter trays a tray stored as 0 is no default whatever the bits say.
      {"no chapter trays", 0, 4 | 8 | 16, {0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}},
  };
  const TrayOption options[] = {kTray1, kTray2, kTray3, kBypass};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    ItemSetUiValueById(context, CHAPTER_ITEM_TRAY_MAX, c.trayMax);
    DevmodeSetEnvBidiFunc(context, c.bidi);
    for (int g = 0; g < 3; g++) {
      ItemSetValueById(context, kItemChapterDef[g], (ULONGLONG)(LONGLONG)c.d[g]);
      ItemSetUiValueById(context, kItemChapterSep[g], c.s[g]);
    }
    for (int o = 0; o < 4; o++) EXPECT_EQ(ChapterTrayLabel(context, tray, options[o].valueId), c.expected[o]) << o;
  }
  // The list shows the labels after three blanks.
  ItemSetUiValueById(context, CHAPTER_ITEM_TRAY_MAX, 3);
  DevmodeSetEnvBidiFunc(context, 4);
  ItemSetValueById(context, kItemChapterDef[0], (ULONGLONG)kTray2.stored);
  for (int g = 0; g < 3; g++) ItemSetUiValueById(context, kItemChapterSep[g], 0);
  EXPECT_EQ(Send(kChapterTray, WM_INITDIALOG), 1);
  EXPECT_EQ(ComboEntries(kChapterTray),
            (std::vector<std::u16string>{T(kTray1), Labelled(kTray2, 912), T(kTray3), T(kBypass)}));
  EXPECT_EQ(Send(kChapterTray, WM_COMMAND, MAKEWPARAM(kChapterTray, CBN_SELCHANGE)), 0);
}

// The lists get one placeholder row per possible chapter (at most 511) with row 0 selected; the
// page field is emptied when the chapter dialog opens.
TEST_F(ChapterPageTest, ListsAndPageFieldAtInit) {
  const struct {
    WORD pageId, list, max;
    LRESULT rows;
  } cases[] = {{kPageChapter, kChapterList, 5, 5}, {kPageOverview, kOverviewList, 30, 30}, {kPageChapter, kChapterList, 65535, 511},
               {kPageChapter, kChapterList, 0, 0}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.max);
    ASSERT_NE(OpenPage(c.pageId), nullptr);
    ItemSetValueById(context, CHAPTER_ITEM_MAX, c.max);
    HWND list = GetDlgItem(dialog, c.list);
    SendMessageW(list, LB_ADDSTRING, 0, (LPARAM)u"stale");
    EXPECT_EQ(Send(c.list, WM_INITDIALOG), 1);
    EXPECT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), c.rows);
    EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), c.rows ? 0 : LB_ERR);
    if (c.rows) {
      EXPECT_EQ(Entries(c.list, LB_GETCOUNT, LB_GETTEXT).back(), u"ABCDEFG");
    }
    EXPECT_EQ(Send(c.list, WM_COMMAND, MAKEWPARAM(c.list, LBN_SELCHANGE)), 0);
  }

  ASSERT_NE(OpenPage(kPageChapter), nullptr);
  ASSERT_NE(Bind(kPageText, kItemPageText), nullptr);
  ItemSetText(context, ItemFindById(context, kItemPageText), u"1-5");
  // The field is emptied through the first control of that id in the table: give it the item too.
  ControlRecord *first = CtlFindById(context, nullptr, kPageText);
  ASSERT_NE(first, nullptr);
  first->item = ItemFindById(context, kItemPageText);
  EXPECT_EQ(Send(kPageText, WM_INITDIALOG), 0);
  WCHAR text[WORK_TEXT_CHARS] = {};
  ItemGetText(context, ItemFindById(context, kItemPageText), text);
  EXPECT_EQ(std::u16string(text), u"");
  // Only the chapter dialog empties it.
  ItemSetText(context, ItemFindById(context, kItemPageText), u"7");
  PageRecord other = *page;
  other.pageId = kPageOverview;
  EXPECT_EQ(ChapterOnPageMessage(context, &other, Control(kPageText), WM_INITDIALOG, 0, 0), 0);
  ItemGetText(context, ItemFindById(context, kItemPageText), text);
  EXPECT_EQ(std::u16string(text), u"7");
}

// Ticking the chapters check box warns once when a chapter is fed from the paper source tray; the
// tick itself goes on.
TEST_F(ChapterPageTest, ChaptersOnWarnsAboutThePaperSourceTray) {
  ASSERT_NE(OpenPage(kPageOverview), nullptr);
  ControlRecord *box = Bind(kChaptersOn, kItemChaptersOn);
  ASSERT_NE(box, nullptr);
  SetChapters({{3, 0, 2, 1, u""}, {5, 0, 4, 0, u""}});
  const struct {
    const char *name;
    bool checked;
    ULONGLONG itemValue;
    LONG source;
    bool warns;
  } cases[] = {
      {"chapter on the source tray", true, 0, 4, true},
      {"no chapter on it", true, 0, 3, false},
      {"automatic source", true, 0, 7, false},
      {"already on", true, 1, 4, false},
      {"unticked", false, 0, 4, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    SendMessageW(box->window, BM_SETCHECK, c.checked ? BST_CHECKED : BST_UNCHECKED, 0);
    ItemSetValue(context, box->item, c.itemValue);
    ItemSetValueById(context, kItemDefaultSource, (ULONGLONG)c.source);
    const DWORD from = ZeptUiLogCount();
    EXPECT_EQ(Send(kChaptersOn, WM_COMMAND, MAKEWPARAM(kChaptersOn, BN_CLICKED)), 0);
    const auto boxes = zepttest::BoxesSince(from);
    ASSERT_EQ(boxes.size(), c.warns ? 1u : 0u);
    if (c.warns) {
      EXPECT_EQ(boxes[0].text, Str(10074));
      EXPECT_TRUE(boxes[0].type & MB_ICONWARNING);
    }
  }
  // No chapters: nothing to warn about.
  SetChapters({});
  SendMessageW(box->window, BM_SETCHECK, BST_CHECKED, 0);
  ItemSetValue(context, box->item, 0);
  ItemSetValueById(context, kItemDefaultSource, 4);
  const DWORD from = ZeptUiLogCount();
  Send(kChaptersOn, WM_COMMAND, MAKEWPARAM(kChaptersOn, BN_CLICKED));
  EXPECT_TRUE(zepttest::BoxesSince(from).empty());
}

// Messages reach the pages of the set only; a command reaches only the control it names; the
// commands go to the chapter dialog (300-302) and to the media-type copies (303-307).
TEST_F(ChapterPageTest, Routing) {
  ASSERT_NE(OpenPage(kPageChapter), nullptr);
  ItemSetValueById(context, CHAPTER_ITEM_MAX, 4);
  ControlRecord *list = Control(kChapterList);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(ChapterOnMessage(context, page, list, WM_INITDIALOG, 0, 0, nullptr), 1);
  PageRecord other = *page;
  other.pageId = 1002;
  EXPECT_EQ(ChapterOnMessage(context, &other, list, WM_INITDIALOG, 0, 0, nullptr), 0);
  EXPECT_EQ(ChapterOnMessage(context, nullptr, list, WM_INITDIALOG, 0, 0, nullptr), 0);
  EXPECT_EQ(ChapterOnMessage(context, page, nullptr, WM_INITDIALOG, 0, 0, nullptr), 0);
  // WM_DRAWITEM is answered even without a drawing record; a WM_COMMAND of another control is not
  // this control's.
  EXPECT_EQ(ChapterOnMessage(context, page, list, WM_DRAWITEM, kChapterList, 0, nullptr), 1);
  EXPECT_EQ(ChapterOnMessage(context, page, list, WM_COMMAND, MAKEWPARAM(kChapterTray, 0), 0, nullptr), 0);

  // The cover set: a tray list fills on WM_INITDIALOG only; other controls are the engine's.
  ASSERT_NE(OpenPage(kPageCover), nullptr);
  ASSERT_NE(Bind(kCoverTray, kItemCoverTray, true), nullptr);
  EXPECT_EQ(Send(kCoverTray, WM_COMMAND, MAKEWPARAM(kCoverTray, CBN_SELCHANGE)), 0);
  EXPECT_EQ(Send(kCoverTray, WM_INITDIALOG), 1);
  EXPECT_EQ(Send(1, WM_INITDIALOG), 0);

  // Commands: codes outside 300-307 are not the set's.
  for (WORD code : {299, 308, 0}) EXPECT_EQ(ChapterOnCommand(context, code, nullptr), 0) << code;
  for (WORD code : {300, 301, 302}) EXPECT_EQ(ChapterOnCommand(context, code, nullptr), 1) << code;
  // The set's row of the interface library's table.
  LONG count = 0;
  const FeatureHandlerSet *sets = UiGetFeatureSets(&count);
  ASSERT_GT(count, FEATURE_SET_CHAPTERS);
  EXPECT_EQ(sets[FEATURE_SET_CHAPTERS].onCommand, &ChapterOnCommand);
  EXPECT_EQ(sets[FEATURE_SET_CHAPTERS].onMessage, &ChapterOnMessage);
  EXPECT_EQ(sets[FEATURE_SET_CHAPTERS].onNotify, &ChapterOnNotify);
}

// The status labels paint with the physical tray of their value.
TEST_F(ChapterPageTest, StatusLabelsAnswerPaintMessages) {
  ASSERT_NE(OpenPage(kPageCover), nullptr);
  for (WORD id : {2458, 2459, 2462, 2463}) {
    ASSERT_NE(Control(id), nullptr) << id;
    EXPECT_EQ(Send(id, WM_PAINT), 1) << id;
    EXPECT_EQ(Send(id, WM_LBUTTONDOWN), 0) << id;
  }
  ASSERT_NE(OpenPage(kPageChapter), nullptr);
  for (WORD id : {2772, 2782}) EXPECT_EQ(Send(id, WM_PAINT), 1) << id;
}

// The chapter dialog's list shows every kind in its colours; the overview's is grey on the
// button face and never highlights.
TEST_F(ChapterPageTest, DrawnLists) {
  SetChapters({{1, 3, 1, 2, u"1-4"}, {5, 0, 3, 1, u""}, {8, 1, 0, 0, u""}, {12, 2, 0, 0, u""}, {20, 0, 2, 0, u""}}, 8);
  for (WORD pageId : {kPageChapter, kPageOverview}) {
    SCOPED_TRACE(pageId);
    ASSERT_NE(OpenPage(pageId), nullptr);
    // The tray column names the tray through the chapter tray list's item.
    ControlRecord *tray = CtlFindById(context, nullptr, kChapterTray);
    ASSERT_NE(tray, nullptr);
    tray->item = ItemFindById(context, kItemCoverTray);
    const WORD listId = pageId == kPageChapter ? kChapterList : kOverviewList;
    EXPECT_EQ(Send(listId, WM_INITDIALOG), 1);
    HWND list = GetDlgItem(dialog, listId);
    SendMessageW(list, LB_SETCURSEL, 1, 0);
    ShowWindow(dialog, SW_SHOW);
    RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump();
    const std::string name = pageId == kPageChapter ? "chapters_dialog_list.png" : "chapters_overview_list.png";
    zepttest::ExpectGoldenShot(list, std::string(ZEPT_BINARY_DIR) + "/" + name, name);

    // Row 1 selected: highlighted on the dialog, button face on the overview.
    int width = 0, height = 0;
    ASSERT_TRUE(ZeptShotPixels(list, nullptr, 0, &width, &height));
    std::vector<uint32_t> px((size_t)width * height);
    ASSERT_TRUE(ZeptShotPixels(list, px.data(), (DWORD)px.size(), &width, &height));
    RECT row = {};
    SendMessageW(list, LB_GETITEMRECT, 1, (LPARAM)&row);
    const COLORREF expected = GetSysColor(pageId == kPageChapter ? COLOR_HIGHLIGHT : COLOR_BTNFACE);
    const uint32_t at = px[(size_t)(row.top + 1) * width + (row.left + 2)];
    EXPECT_EQ(at & 0xffffff, (uint32_t)(GetRValue(expected) << 16 | GetGValue(expected) << 8 | GetBValue(expected)));
  }
}

// Only whole rows and selection changes are painted; a focus change draws the focus rectangle
// alone. Row texts: number, page or range, kind, tray and print (kinds 1 and 2 without the last two).
TEST_F(ChapterPageTest, DrawActions) {
  SetChapters({{5, 0, 3, 1, u""}});
  ASSERT_NE(OpenPage(kPageChapter), nullptr);
  // A 320 x 20 top-down 32-bit row to draw into.
  HDC dc = CreateCompatibleDC(nullptr);
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = 320;
  info.bmiHeader.biHeight = -20;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void *bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_TRUE(bitmap && bits);
  HGDIOBJ old = SelectObject(dc, bitmap);
  const RECT all = {0, 0, 320, 20};
  // As a COLORREF (the section holds blue, green, red bytes).
  auto pixel = [&](int x, int y) {
    const uint32_t v = ((const uint32_t *)bits)[y * 320 + x];
    return (COLORREF)RGB((v >> 16) & 0xff, (v >> 8) & 0xff, v & 0xff);
  };
  auto draw = [&](UINT action, UINT state) {
    FillRect(dc, &all, (HBRUSH)GetStockObject(BLACK_BRUSH));
    DRAWITEMSTRUCT item = {};
    item.CtlType = ODT_LISTBOX;
    item.CtlID = kChapterList;
    item.itemID = 0;
    item.itemAction = action;
    item.itemState = state;
    item.hDC = dc;
    item.rcItem = all;
    ChapterDrawListRow(context, page, Control(kChapterList), &item);
  };
  draw(ODA_FOCUS, 0);
  EXPECT_EQ(pixel(100, 10), RGB(0, 0, 0));  // inside the row: untouched
  draw(ODA_DRAWENTIRE, 0);
  EXPECT_EQ(pixel(100, 0), GetSysColor(COLOR_WINDOW));
  draw(ODA_SELECT, ODS_SELECTED);
  EXPECT_EQ(pixel(100, 0), GetSysColor(COLOR_HIGHLIGHT));
  // The column lines at W * 24 / 320 - 1 and so on, W the row's left plus right.
  draw(ODA_DRAWENTIRE, 0);
  for (int x : {24 - 1, 50 - 1, 142 - 1, 246 - 1}) EXPECT_NE(pixel(x, 2), GetSysColor(COLOR_WINDOW)) << x;
  EXPECT_NE(pixel(100, 19), GetSysColor(COLOR_WINDOW));  // the bottom line
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
}

// The chapter dialog as the page engine runs it on the sample model: the kind, tray and print
// lists set the chapter items, the typed pages reach the page text item, Add keeps a range as one
// chapter and refuses a page inside it, Delete removes the selected chapter, and the list is saved
// to the user's settings file.
TEST_F(ChapterPageTest, ChapterDialogThroughItsControls) {
  ItemSetValueById(context, CHAPTER_ITEM_KIND, 0);
  ItemSetValueById(context, CHAPTER_ITEM_PRINT, 0);
  ItemSetUiValueById(context, CHAPTER_ITEM_TRAY_MAX, 3);
  ASSERT_NE(OpenLive(kPageChapter), nullptr);
  EXPECT_EQ(ComboEntries(2778), (std::vector<std::u16string>{Str(906), Str(907), Str(908), Str(13535)}));
  EXPECT_EQ(ComboEntries(2790), (std::vector<std::u16string>{Str(915), Str(909), Str(910)}));
  EXPECT_EQ(ComboEntries(kChapterTray).size(), 4u);
  EXPECT_EQ(SelectedData(2778), 0);

  Choose(2778, 3);
  Choose(2790, 2);
  Choose(kChapterTray, kTray2.valueId);
  EXPECT_EQ(ItemGetValueById(context, CHAPTER_ITEM_KIND, nullptr), 3u);
  EXPECT_EQ(ItemGetValueById(context, CHAPTER_ITEM_PRINT, nullptr), 2u);
  EXPECT_EQ(ItemGetValueById(context, CHAPTER_ITEM_TRAY, nullptr), (ULONGLONG)kTray2.stored);
  SetDlgItemTextW(dialog, kPageText, u"1-5");
  WCHAR text[WORK_TEXT_CHARS] = {};
  ItemGetText(context, ItemFindById(context, kItemPageText), text);
  EXPECT_EQ(std::u16string(text), u"1-5");
  EXPECT_TRUE(Press(kAdd, 300).empty());
  ASSERT_EQ(ChapterGetNum(context), 1u);
  const ChapterEntry *first = ChapterGetEntry(context, 0);
  EXPECT_EQ(first->page, 1);
  EXPECT_EQ(first->kind, 3);
  EXPECT_EQ(first->tray, kTray2.stored);
  EXPECT_EQ(first->print, 2);
  EXPECT_EQ(std::u16string(first->range), u"1-5");

  // A page inside the range is refused; a single page of kind 0 joins after it.
  SetDlgItemTextW(dialog, kPageText, u"3");
  EXPECT_EQ(Press(kAdd, 300), std::vector<std::u16string>{Str(12045)});
  EXPECT_EQ(ChapterGetNum(context), 1u);
  Choose(2778, 0);
  SetDlgItemTextW(dialog, kPageText, u"8");
  EXPECT_TRUE(Press(kAdd, 300).empty());
  ASSERT_EQ(ChapterGetNum(context), 2u);

  // Delete the range (row 0), confirmed.
  SendDlgItemMessageW(dialog, kChapterList, LB_SETCURSEL, 0, 0);
  EXPECT_EQ(Press(kDelete, 301, {IDOK}), std::vector<std::u16string>{Str(10064)});
  ASSERT_EQ(ChapterGetNum(context), 1u);
  EXPECT_EQ(ChapterGetEntry(context, 0)->page, 8);

  // The user's settings file lives in the machine's data folder.
  WCHAR folder[MAX_PATH] = {};
  ASSERT_NE(0u, PathGetMachineDir(folder, MAX_PATH, context));
  CreateDirectoryW(folder, nullptr);
  ChapterSaveAll(context, nullptr);
  const char *saved[CHAPTER_FIELD_COUNT] = {"8", "3", "0", "2", ""};
  for (DWORD f = 0; f < CHAPTER_FIELD_COUNT; f++) EXPECT_EQ(ChapterKey(f, 0), saved[f]) << f;
  EXPECT_EQ(ChapterKey(CHAPTER_FIELD_PAGE, 1), "<none>");
}

// The back cover page as the page engine runs it on the sample model: its tray list offers the
// model's trays with the printer's default tray marked, its media list the model's media types,
// and its controls set the back cover's items.
TEST_F(ChapterPageTest, BackCoverPageThroughItsControls) {
  ItemSetValueById(context, 127, (ULONGLONG)kTray2.stored);
  ItemSetValueById(context, 126, 2);
  ItemSetValueById(context, 405, 257);  // thick paper
  ItemSetValueById(context, kItemCoverDef, (ULONGLONG)kTray3.stored);
  DevmodeSetEnvBidiFunc(context, 1);
  ASSERT_NE(OpenLive(kPageBackCover), nullptr);
  EXPECT_EQ(ComboEntries(kBackCoverTray),
            (std::vector<std::u16string>{T(kTray1), T(kTray2), Labelled(kTray3, 916), T(kBypass)}));
  EXPECT_EQ(SelectedData(kBackCoverTray), kTray2.valueId);
  EXPECT_EQ(ComboEntries(2759).size(), 4u);
  EXPECT_EQ(SelectedData(2759), 15);  // IDS_MEDIATYPE_THICK
  EXPECT_EQ(IsDlgButtonChecked(dialog, 2746), (UINT)BST_CHECKED);
  EXPECT_EQ(IsDlgButtonChecked(dialog, 2745), (UINT)BST_UNCHECKED);

  Choose(kBackCoverTray, kBypass.valueId);
  EXPECT_EQ(ItemGetValueById(context, 127, nullptr), (ULONGLONG)kBypass.stored);
  Choose(2759, 10);  // IDS_MEDIATYPE_NORMAL
  EXPECT_EQ(ItemGetValueById(context, 405, nullptr), 1u);
  Click(2745);
  EXPECT_EQ(ItemGetValueById(context, 126, nullptr), 3u);
}

}  // namespace

}  // namespace test_chapter_page
