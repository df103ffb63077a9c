// The list re-initialisers on small page tables of a full context: the preset icon lists'
// correction of a selection past the end of the user's list (open pages only), and the
// watermark list emptied whether its page is open or not, while a watermark is on.
#include <gtest/gtest.h>

#include <windows.h>
#include "core/context/driver_names.h"
#include "core/system/ini.h"
#include "tests/storage/storage_test_support.h"
#include "tests/ui64/pages/page_fixture.h"
#include "ui64/pages/list_reinit.h"
#include "ui64/pages/table_fixups.h"

namespace test_list_reinit {

namespace {

using pagetest::Control;
using pagetest::FixturePages;
using pagetest::Sym;

class ReinitTest : public storagetest::StorageContextTest {
 protected:
  void SetUp() override {
    StorageContextTest::SetUp();
    page = CreateWindowExW(0, u"Static", u"page", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr,
                           nullptr, nullptr);
    ASSERT_NE(nullptr, page);
  }
  void TearDown() override {
    // The windows first: a subclassed control's procedure reads its record until the end.
    if (page) DestroyWindow(page);
    pages.Remove();
    StorageContextTest::TearDown();
  }
  HWND Child(const char16_t *cls, WORD id, DWORD style = 0) {
    return CreateWindowExW(0, cls, u"", WS_CHILD | WS_VISIBLE | style, 0, 0, 100, 100, page,
                           (HMENU)(INT_PTR)id, nullptr, nullptr);
  }

  FixturePages pages;
  HWND page = nullptr;
};

// Each fixed list re-attaches (here: subclasses) the listed controls of open pages only.
TEST_F(ReinitTest, FixedListsReattachControlsOfOpenPages) {
  pages.Add(1001, {Control(2007), Control(2017), Control(2023), Control(2011), Control(2001, 0, 50),
                   Control(2099)});
  pages.Add(1002, {Control(2007), Control(2017), Control(2053), Control(2066), Control(2036, 0, 42)});
  pages.Add(1003, {Control(2087, 0, 47), Control(2089, 0, 41)});
  pages.Install(context);
  pages.Page(1001)->window = page;
  pages.Page(1003)->window = page;
  for (WORD p : {1001, 1002, 1003})
    for (SHORT c = 0; c < pages.Page(p)->controlCount; c++) {
      ControlRecord &control = pages.Page(p)->controls[c];
      control.window = Child(u"Static", control.controlId);
      ASSERT_NE(nullptr, control.window);
    }
  Set(37, (ULONGLONG)-1);
  CtlReinitSourceTrays(context);
  CtlReinitPaperSizes(context);
  CtlReinitOutputTrays(context);
  CtlReinitLayoutTypes(context);
  CtlReinitPresetNames(context);
  const struct {
    WORD page, control;
    bool attached;
  } rows[] = {
      {1001, 2007, true},  // 0
      {1001, 2017, true},
      {1001, 2023, true},
      {1001, 2011, true},
      {1001, 2001, true},
      {1001, 2099, false},  // 5: in no list
      {1002, 2007, false},  // the page is not open
      {1002, 2017, false},
      {1002, 2053, false},
      {1002, 2066, false},
      {1002, 2036, false},  // 10
      {1003, 2087, true},   // its partner 2085 is missing
      {1003, 2089, false},
  };
  for (size_t i = 0; i < std::size(rows); i++)
    EXPECT_EQ(rows[i].attached, pages.At(rows[i].page, rows[i].control)->savedWindowProc != 0) << "row " << i;
  // A list ends at its first pair with page 0.
  static constexpr PageControlPair kList[] = {{1003, 2089}, {0, 2099}, {1001, 2099}};
  CtlReinitList(context, kList);
  EXPECT_NE(0, pages.At(1003, 2089)->savedWindowProc);
  EXPECT_EQ(0, pages.At(1001, 2099)->savedWindowProc);
}

// A selection at or past the preset count falls back to the first preset; no preset stays.
TEST_F(ReinitTest, PresetIconListsCorrectTheSelection) {
  const SHORT iconList = Sym("ZVX_IDC_PRESET_ICONLIST");
  pages.Add(1001, {Control(2001, iconList, 50)});
  pages.Add(1002, {Control(2036, Sym("ZVX_IDC_BASIC_CHOICE_PRESETNAME"), 42)});
  pages.Install(context);
  PageTablesFixUp(context);
  for (WORD p : {1001, 1002}) pages.Page(p)->controls[0].item = ItemFindById(context, 37);
  ASSERT_TRUE(IniSetString(IniGetPrinterSection(context), u"Count", u"3", userFile.c_str()));
  const struct {
    bool open;
    ULONGLONG stored, want;
  } rows[] = {
      {true, 3, 0},  // 0: the preset just deleted
      {true, 9, 0},
      {true, 2, 2},
      {true, (ULONGLONG)-1, 0xffffffff},  // no preset
      {false, 5, 5},  // the page is not open
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    pages.Page(1001)->window = rows[i].open ? page : nullptr;
    Set(37, rows[i].stored);
    CtlReinitPresetNames(context);
    EXPECT_EQ(rows[i].want, Get(37)) << "row " << i;
  }
  // The combos of the other pages only re-initialise: they never correct.
  pages.Page(1001)->window = nullptr;
  pages.Page(1002)->window = page;
  Set(37, 7);
  CtlReinitPresetNames(context);
  EXPECT_EQ(7u, Get(37));
}

TEST_F(ReinitTest, StampListEmptiedWhileAWatermarkIsOn) {
  pages.Add(1003, {Control(2089, Sym("ZVX_IDC_EDIT_CHOICE_STAMP_TYPE"), 41)});
  pages.Install(context);
  HWND combo = Child(u"ComboBox", 2089, CBS_DROPDOWNLIST);
  ASSERT_NE(nullptr, combo);
  pages.At(1003, 2089)->window = combo;
  const struct {
    ULONGLONG watermark;
    bool open;
    LRESULT count;
  } rows[] = {
      {1, true, 0},
      {1, false, 0},  // its page need not be open
      {0, true, 2},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    SendMessageW(combo, CB_ADDSTRING, 0, (LPARAM)u"one");
    SendMessageW(combo, CB_ADDSTRING, 0, (LPARAM)u"two");
    pages.Page(1003)->window = rows[i].open ? page : nullptr;
    Set(60, rows[i].watermark);
    CtlReinitStampList(context);
    EXPECT_EQ(rows[i].count, SendMessageW(combo, CB_GETCOUNT, 0, 0)) << "row " << i;
  }
  // Neither a context without the page nor a null context is touched.
  pages.Remove();
  CtlReinitStampList(context);
  CtlReinitStampList(nullptr);
  CtlReinitPresetNames(nullptr);
  CtlReinitList(nullptr, nullptr);
}

}  // namespace

}  // namespace test_list_reinit
