// The built-in page hook on real page windows: the overlay caption of page 1003 unless the
// overlay button's node is disabled, the two feed captions of page 1011 swapped by
// zdmMachineTypeFeed, missing dialog items skipped, and every other call (a control's message,
// another message, no context) touching nothing. The answer is always 0.
#include <gtest/gtest.h>

#include <string>

#include <windows.h>
#include "core/catalogue/item_lookup.h"
#include "core/items/control_rules.h"
#include "core/items/item_values.h"
#include "core/items/services.h"
#include "core/model/model_nodes.h"
#include "tests/support/bundles.h"
#include "tests/storage/storage_test_support.h"
#include "tests/ui64/pages/page_fixture.h"

namespace test_page_builtin_hook {

namespace {

using pagetest::Control;
using pagetest::FixturePages;
using pagetest::Sym;

constexpr WORD kItemLanguage = 169;
constexpr WORD kDocumentStart = 101;

class HookTest : public storagetest::StorageContextTest {
 protected:
  void SetUp() override {
    StorageContextTest::SetUp();
    zepttest::WriteHostFile(machine->HostPath(prntest::InDriverFolder(u"zept148rus.dll")),
                            zepttest::BundleBytes({{0x409,
                                                    {
                                                        {563, u"Stamp/overlay"},
                                                        {13724, u"Feed one"},
                                                        {13725, u"Feed two"},
                                                    }}}));
    Set(kItemLanguage, 1);
    window = CreateWindowExW(0, u"Static", u"page", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr,
                             nullptr, nullptr);
    ASSERT_NE(nullptr, window);
    for (WORD id : {2088, 2173, 2175})
      CreateWindowExW(0, u"Button", u"old", WS_CHILD | WS_VISIBLE, 0, 0, 80, 20, window, (HMENU)(INT_PTR)id,
                      nullptr, nullptr);
  }
  void TearDown() override {
    pages.Remove();
    if (window) DestroyWindow(window);
    StorageContextTest::TearDown();
  }
  std::u16string Caption(WORD id) {
    WCHAR text[64] = {};
    GetWindowTextW(GetDlgItem(window, id), text, 64);
    return text;
  }
  std::u16string Text(INT id) {
    WCHAR text[WORK_TEXT_CHARS] = {};
    ResLoadString(context, id, text, WORK_TEXT_CHARS, TRUE);
    return text;
  }
  void ResetCaptions() {
    for (WORD id : {2088, 2173, 2175}) SetWindowTextW(GetDlgItem(window, id), u"old");
  }

  FixturePages pages;
  HWND window = nullptr;
};

TEST_F(HookTest, OverlayCaption) {
  ASSERT_NE(std::u16string::npos, Text(563).find(u"Stamp/overlay"));
  // The sample model disables the duplex node on A5 paper.
  const UiNode *disabled = ModelGetNodeBySymbol(context, Sym("ZVX_IDC_EDIT_CHOICE_DUPLEX"));
  ASSERT_NE(nullptr, disabled);
  ItemSetUiValueById(context, 8, ValueSymbolFindByName("IDS_PAPERSIZE_A5")->valueId);
  ASSERT_TRUE(RuleIsOptionDisabled(context, disabled, 2407));
  const UiNode *enabled = ModelGetNodeBySymbol(context, Sym("ZVX_IDC_PRESET_EDIT_COPIES"));
  ASSERT_NE(nullptr, enabled);

  pages.Add(1003, {Control(2407, 0, 61), Control(2088, 0, 41)});
  pages.Add(1001, {Control(2407, 0, 61)});
  pages.Add(1005, {Control(2088, 0, 41)});  // no overlay button
  pages.Install(context);
  const struct {
    WORD page;
    const UiNode *node;
    bool set;
  } rows[] = {
      {1003, nullptr, true},  // without a node: not disabled
      {1003, enabled, true},
      {1003, disabled, false},
      {1001, nullptr, false},  // another page
      {1005, nullptr, false},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    ResetCaptions();
    PageRecord *page = pages.Page(rows[i].page);
    page->window = window;
    if (ControlRecord *button = pages.At(rows[i].page, 2407)) button->node = (UiNode *)rows[i].node;
    EXPECT_EQ(0, PageBuiltinHook(context, page, nullptr, WM_INITDIALOG)) << "row " << i;
    EXPECT_EQ(rows[i].set ? Text(563) : u"old", Caption(2088)) << "row " << i;
    EXPECT_EQ(u"old", Caption(2173)) << "row " << i;
  }
}

TEST_F(HookTest, FeedCaptionsFollowTheMachineType) {
  pages.Add(1011, {Control(2173, Sym("ZVX_RADIOLIST_5"), 21), Control(2175, Sym("ZVX_RADIOLIST_5"), 21)});
  pages.Install(context);
  PageRecord *page = pages.Page(1011);
  page->window = window;
  const std::u16string one = Text(13724), two = Text(13725);
  ASSERT_NE(std::u16string::npos, one.find(u"Feed one"));
  for (ULONGLONG feed : {0ull, 1ull, 0ull}) {
    ResetCaptions();
    Set(235, feed);
    EXPECT_EQ(0, PageBuiltinHook(context, page, nullptr, WM_INITDIALOG));
    EXPECT_EQ(feed ? one : two, Caption(2173)) << "feed " << feed;
    EXPECT_EQ(feed ? two : one, Caption(2175)) << "feed " << feed;
    EXPECT_EQ(u"old", Caption(2088));
  }
  // A page window without the second button: the first still gets its caption.
  DestroyWindow(GetDlgItem(window, 2175));
  ResetCaptions();
  Set(235, 0);
  EXPECT_EQ(0, PageBuiltinHook(context, page, nullptr, WM_INITDIALOG));
  EXPECT_EQ(two, Caption(2173));
  // A page that is not open has no window to set captions in.
  page->window = nullptr;
  ResetCaptions();
  EXPECT_EQ(0, PageBuiltinHook(context, page, nullptr, WM_INITDIALOG));
  EXPECT_EQ(u"old", Caption(2173));
}

// Only a page's WM_INITDIALOG acts; the document-start call has no context and gets 0.
TEST_F(HookTest, OtherCallsTouchNothing) {
  pages.Add(1011, {Control(2173, 0, 21), Control(2175, 0, 21)});
  pages.Install(context);
  PageRecord *page = pages.Page(1011);
  page->window = window;
  ControlRecord *control = pages.At(1011, 2173);
  const struct {
    DriverContext *context;
    PageRecord *page;
    ControlRecord *control;
    UINT message;
  } rows[] = {
      {context, page, control, WM_INITDIALOG},
      {context, page, nullptr, WM_COMMAND},
      {context, nullptr, nullptr, WM_INITDIALOG},
      {nullptr, page, nullptr, WM_INITDIALOG},
      {nullptr, nullptr, nullptr, kDocumentStart},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    ResetCaptions();
    EXPECT_EQ(0, PageBuiltinHook(rows[i].context, rows[i].page, rows[i].control, rows[i].message)) << "row " << i;
    EXPECT_EQ(u"old", Caption(2173)) << "row " << i;
    EXPECT_EQ(u"old", Caption(2175)) << "row " << i;
  }
}

}  // namespace

}  // namespace test_page_builtin_hook
