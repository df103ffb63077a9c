// The pages of the two sheets handed to the common UI (which pages, the model's exclusions, pages
// the common UI refuses), and the common UI taken from the system folder only.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <compstui.h>
#include <prsht.h>
#include <windows.h>
#include "core/catalogue/item_lookup.h"
#include "core/items/item_values.h"
#include "rules/rule_eval.h"
#include "tests/core/ctx_context_support.h"
#include "ui64/pages/sheet_pages.h"

namespace test_sheet_pages {

namespace {

using ctxtest::SheetContextTest;

constexpr WORD kFinishPage = 1004;

// The common UI's side of the page walk: answers each page, refusing the ones asked for.
struct PageRecorder {
  std::vector<HPROPSHEETPAGE> accepted, refused;
  std::vector<int> refuse;  // 0-based indexes of the calls to refuse
  int calls = 0;
};

LONG_PTR CALLBACK RecordPage(HANDLE sheet, UINT function, LPARAM page, LPARAM) {
  PageRecorder &r = *(PageRecorder *)sheet;
  EXPECT_EQ(function, (UINT)CPSFUNC_ADD_HPROPSHEETPAGE);
  bool refuse = std::find(r.refuse.begin(), r.refuse.end(), r.calls++) != r.refuse.end();
  (refuse ? r.refused : r.accepted).push_back((HPROPSHEETPAGE)page);
  return refuse ? 0 : 0x100 + r.calls;
}

WORD SymbolOf(const char *name) {
  const ItemSymbol *s = ItemSymbolFindByName(name);
  return s ? (WORD)s->symbol : 0;
}

class SheetPagesTest : public SheetContextTest {
 protected:
  void SetUp() override {
    SheetContextTest::SetUp();
    SheetState &sheet = context->workArea->sheet;
    sheet.function = (void *)RecordPage;
    sheet.handle = (HANDLE)&recorder;
  }
  void TearDown() override {
    // As the common UI's sheet would, once done with them.
    for (HPROPSHEETPAGE page : recorder.accepted) EXPECT_TRUE(DestroyPropertySheetPage(page));
    SheetContextTest::TearDown();
  }
  INT PagesWithFlag(WORD flag) const {
    INT n = 0;
    for (ULONGLONG i = 0; i < context->pageTable->count; i++) n += (context->pageTable->rows[i].flags & flag) ? 1 : 0;
    return n;
  }
  PageRecord *Page(WORD id) { return PageFindById(context, id); }
  PageRecorder recorder;
};

TEST_F(SheetPagesTest, PagesOfEachSheet) {
  ASSERT_EQ(PagesWithFlag(PAGE_DOCUMENT), 7);
  ASSERT_EQ(PagesWithFlag(PAGE_DEVICE), 5);
  struct Case {
    const char *name;
    WORD flag;
    std::vector<int> refuse;
    INT added;
  };
  const Case cases[] = {
      {"document sheet", PAGE_DOCUMENT, {}, 7},
      {"device sheet", PAGE_DEVICE, {}, 5},
      {"the common UI refuses two pages", PAGE_DOCUMENT, {1, 6}, 5},
      {"the common UI refuses every page", PAGE_DEVICE, {0, 1, 2, 3, 4}, 0},
      {"no page has the flag", 0x4000, {}, 0},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &k = cases[r];
    SCOPED_TRACE(testing::Message() << "row " << r << " " << k.name);
    for (HPROPSHEETPAGE page : recorder.accepted) EXPECT_TRUE(DestroyPropertySheetPage(page));
    recorder = PageRecorder{};
    recorder.refuse = k.refuse;
    context->workArea->sheet.accepted = 1;
    EXPECT_EQ(SheetAddPages(context, k.flag), k.added);
    EXPECT_EQ(context->workArea->sheet.accepted, 0u) << "a new sheet starts unaccepted";
    EXPECT_EQ(recorder.calls, k.added + (INT)k.refuse.size()) << "every page was offered";
    EXPECT_EQ((INT)recorder.refused.size(), (INT)k.refuse.size());
    // A refused page was destroyed then and there: its handle is no page any more, unless a
    // page made after it was given the same handle again.
    for (HPROPSHEETPAGE page : recorder.refused) {
      if (std::count(recorder.accepted.begin(), recorder.accepted.end(), page)) continue;
      EXPECT_FALSE(DestroyPropertySheetPage(page));
    }
  }
}

TEST_F(SheetPagesTest, NoSheetNoPages) {
  struct Case {
    const char *name;
    bool function, handle, workArea;
  };
  const Case cases[] = {
      {"no stored sheet function", false, true, true},
      {"no stored sheet handle", true, false, true},
      {"no work area", true, true, false},
  };
  for (const Case &k : cases) {
    SheetState &sheet = context->workArea->sheet;
    sheet.function = k.function ? (void *)RecordPage : nullptr;
    sheet.handle = k.handle ? (HANDLE)&recorder : nullptr;
    WorkArea *work = context->workArea;
    if (!k.workArea) context->workArea = nullptr;
    EXPECT_EQ(SheetAddPages(context, PAGE_DOCUMENT), 0) << k.name;
    context->workArea = work;
    EXPECT_EQ(recorder.calls, 0) << k.name;
  }
  EXPECT_EQ(SheetAddPages(nullptr, PAGE_DOCUMENT), 0);
}

// The model leaves a page out when the first condition of its symbol's node holds; the page
// symbol stands in the context's own copy of the page table.
TEST_F(SheetPagesTest, PageExcludedByTheModel) {
  const WORD staple = SymbolOf("ZVX_IDC_FINISH_CHOICE_STAPLE");  // left out with the bypass tray
  ASSERT_NE(staple, 0);
  const WORD tray = ItemSymbolFindByName("ZVX_IDC_PRESET_CHOICE_SOURCETRAY")->itemId;
  const ValueSymbol *bypass = ValueSymbolFindByName("IDS_SOURCE_MULTI");
  const ValueSymbol *automatic = ValueSymbolFindByName("IDS_SOURCE_AUTO");
  ASSERT_TRUE(bypass && automatic);
  struct Case {
    const char *name;
    WORD symbol;
    const ValueSymbol *tray;
    bool excluded;
  };
  const Case cases[] = {
      {"the page's own symbol: no node", Page(kFinishPage)->symbol, bypass, false},
      {"symbol 0", 0, bypass, false},
      {"a node whose condition holds", staple, bypass, true},
      {"a node whose condition does not hold", staple, automatic, false},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &k = cases[r];
    SCOPED_TRACE(testing::Message() << "row " << r << " " << k.name);
    ItemSetUiValueById(context, tray, k.tray->valueId);
    Page(kFinishPage)->symbol = k.symbol;
    EXPECT_EQ(RuleIsExcludedBySymbol(context, k.symbol), (BOOL)k.excluded);
    for (HPROPSHEETPAGE page : recorder.accepted) EXPECT_TRUE(DestroyPropertySheetPage(page));
    recorder = PageRecorder{};
    EXPECT_EQ(SheetAddPages(context, PAGE_DOCUMENT), k.excluded ? 6 : 7);
  }
  EXPECT_FALSE(RuleIsExcludedBySymbol(nullptr, staple));
}

// The common UI's entry: loaded from the system folder on each call and freed again.
struct UiCalls {
  int count = 0;
};
UiCalls gUiCalls;

LONG CALLBACK FailingSheet(PPROPSHEETUI_INFO info, LPARAM) {
  gUiCalls.count++;
  return info->Reason == PROPSHEETUI_REASON_INIT ? -1 : 1;
}

class CommonUiRunTest : public ctxtest::ContextTest {
 protected:
  void SetUp() override {
    ContextTest::SetUp();
    gUiCalls = UiCalls{};
    GetCurrentDirectoryW(MAX_PATH, savedDir);
  }
  void TearDown() override {
    SetCurrentDirectoryW(savedDir);
    ContextTest::TearDown();
  }
  WCHAR savedDir[MAX_PATH] = {};
};

TEST_F(CommonUiRunTest, LoadedFromTheSystemFolderOnly) {
  const std::u16string system = std::u16string(ctxtest::kSystemFolder) + u"compstui.dll";
  DWORD result = 77;
  EXPECT_EQ(SheetRunCommonUi(nullptr, FailingSheet, 0, &result), CPSUI_CANCEL);
  EXPECT_EQ(gUiCalls.count, 1) << "INIT only: the sheet function refused it";
  EXPECT_EQ(GetModuleHandleW(u"compstui.dll"), nullptr) << "freed again";

  // Taken out of the system folder and planted in the current folder: not loaded.
  ASSERT_TRUE(CreateDirectoryW(u"C:\\Planted", nullptr));
  ASSERT_TRUE(MoveFileExW(system.c_str(), u"C:\\Planted\\compstui.dll", 0));
  ASSERT_TRUE(SetCurrentDirectoryW(u"C:\\Planted"));
  gUiCalls = UiCalls{};
  result = 77;
  EXPECT_EQ(SheetRunCommonUi(nullptr, FailingSheet, 0, &result), -1);
  EXPECT_EQ(result, 77u) << "the result is left untouched";
  EXPECT_EQ(gUiCalls.count, 0);

  // No common UI anywhere.
  ASSERT_TRUE(DeleteFileW(u"C:\\Planted\\compstui.dll"));
  EXPECT_EQ(SheetRunCommonUi(nullptr, FailingSheet, 0, &result), -1);
  EXPECT_EQ(result, 77u);
}

}  // namespace

}  // namespace test_sheet_pages
