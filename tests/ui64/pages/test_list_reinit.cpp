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
    pages.Remove();
    if (page) DestroyWindow(page);
    StorageContextTest::TearDown();
  }
  HWND Child(const char16_t *cls, WORD id, DWORD style = 0) {
    return CreateWindowExW(0, cls, u"", WS_CHILD | WS_VISIBLE | style, 0, 0, 100, 100, page,
                           (HMENU)(INT_PTR)id, nullptr, nullptr);
  }

  FixturePages pages;
  HWND page = nullptr;
};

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
