// The colour set of the interface library on the profile list: the commands that show a message
// or choose the combo's entry, the add and modify dialogs' messages, and what the set's
// dispatch hands to the colour adjustment. The context runs the interface library's feature
// sets; texts come from a fixture language library.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wchar16.h>
#include <windows.h>
#include "core/catalogue/item_lookup.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/notify_records.h"
#include "core/system/ini.h"
#include "storage/color_profiles.h"
#include "tests/storage/storage_test_support.h"
#include "tests/support/bundles.h"
#include "tests/support/message_boxes.h"
#include "tools/zeptres/bundle_writer.h"
#include "ui64/pages/color_profile_page.h"
#include "ui64/pages/feature_sets.h"
#include "ui64/ui/resources.h"
#include "zeptsim/ui.h"

namespace test_color_profile_page {

namespace {

using storagetest::Wide;
using zepttest::Narrow;

constexpr WORD kNameItem = 926, kPathItem = 953;  // stand-ins for the edits' items
constexpr WORD kMatchAll = 133;
constexpr WORD kListFull = 10079;
constexpr WORD kPageMode = 4010, kPageAdd = 4011, kPageModify = 4012, kPageRefer = 4003;

using Box = zepttest::LoggedBox;
using zepttest::BoxesSince;

class ColorProfilePageTest : public storagetest::StorageContextTest {
 protected:
  void SetUp() override {
    StorageContextTest::SetUp();
    FeatureHandlersFree(context);
    LONG count = 0;
    const FeatureHandlerSet *sets = UiGetFeatureSets(&count);
    ASSERT_EQ((DWORD)ERROR_SUCCESS, FeatureHandlersCreateFrom(context, sets, count));
    zeptres::StringSet strings;
    strings[0x409][kListFull] = u"The list is full.";
    ResFreeDlls(context);
    zepttest::WriteHostFile(machine->HostPath(PathGetLangResDll(context)), zepttest::BundleBytes(strings, {}));
    name = ColorProfileFindModeControl(context);
    path = ColorProfileFindPathControl(context);
    list = ColorProfileFindListControl(context);
    ASSERT_TRUE(name && path && list);
    name->item = ItemFindById(context, kNameItem);
    path->item = ItemFindById(context, kPathItem);
    list->item = ItemFindById(context, kMatchAll);
  }
  void TearDown() override {
    if (combo && IsWindow(combo)) DestroyWindow(combo);
    if (context) ResFreeDlls(context);
    StorageContextTest::TearDown();
  }
  void Header(const std::string &key, const std::string &value) {
    IniSetString(Wide(lang).c_str(), Wide(key).c_str(), Wide(value).c_str(), userFile.c_str());
  }
  void MakeList(LONG n) {
    for (LONG i = 0; i < n; i++) {
      const std::u16string section = Wide("ColorMatching" + std::to_string(i) + lang);
      IniSetString(section.c_str(), u"zdmColorMatchingMode", Wide("P" + std::to_string(i)).c_str(), userFile.c_str());
    }
    Header("CmmCount", std::to_string(n));
  }
  // A combo window for the list control whose entries carry `data`.
  void MakeCombo(const std::vector<LPARAM> &data) {
    combo = CreateWindowExW(0, u"ComboBox", u"", WS_POPUP | CBS_DROPDOWNLIST, 0, 0, 100, 100, nullptr, nullptr,
                            nullptr, nullptr);
    ASSERT_NE(combo, nullptr);
    for (LPARAM d : data) {
      const LRESULT at = SendMessageW(combo, CB_ADDSTRING, 0, (LPARAM)u"entry");
      SendMessageW(combo, CB_SETITEMDATA, (WPARAM)at, d);
    }
    list->window = combo;
  }
  std::string Text(WORD id) {
    WCHAR text[1025] = {};
    ItemGetText(context, ItemFindById(context, id), text);
    return Narrow(text);
  }

  ControlRecord *name = nullptr, *path = nullptr, *list = nullptr;
  HWND combo = nullptr;
};

// Adding to a full list shows message 10079 captioned with the printer's name and changes
// nothing; the window-free form of the command stays silent.
TEST_F(ColorProfilePageTest, AddToAFullListShowsTheMessage) {
  MakeList(2);
  Header("CmmMax", "3");
  SetText(kNameItem, u"Third");
  const struct {
    INT (*command)(DriverContext *, WORD, void *);
    LONG count;
    size_t boxes;
  } kRows[] = {
      {ColorOnCommand, 3, 0},     // below the maximum: added
      {ColorOnCommand, 3, 1},     // full: the message
      {ColorApiOnCommand, 3, 0},  // full, window-free: silent
  };
  for (size_t r = 0; r < std::size(kRows); r++) {
    const DWORD from = ZeptUiLogCount();
    EXPECT_EQ(kRows[r].command(context, 111, nullptr), 1) << r;
    EXPECT_EQ(ColorProfileGetCount(context), kRows[r].count) << r;
    const std::vector<Box> boxes = BoxesSince(from);
    ASSERT_EQ(boxes.size(), kRows[r].boxes) << r;
    if (!boxes.empty()) {
      EXPECT_EQ(boxes[0].text, u"The list is full.");
      EXPECT_EQ(boxes[0].caption, std::u16string(PrnGetPrinterName(context)));
      EXPECT_EQ(boxes[0].type & 0xF0, (UINT)MB_ICONWARNING);
    }
  }
}

// Deleting the last profile while it is chosen moves the combo to its first entry; deleting an
// earlier one keeps the value (now the next profile). The set's notify 36 runs either way.
TEST_F(ColorProfilePageTest, DeleteChoosesTheFirstEntryWhenTheLastGoes) {
  MakeList(3);
  MakeCombo({1, 565, 566, 567});
  Set(kMatchAll, 202);
  EXPECT_EQ(ColorOnCommand(context, 112, nullptr), 1);
  EXPECT_EQ(ColorProfileGetCount(context), 2);
  EXPECT_EQ(Get(kMatchAll), ItemMapUiToStored(context, list->item, 1));
  Set(kMatchAll, 200);
  EXPECT_EQ(ColorOnCommand(context, 112, nullptr), 1);
  EXPECT_EQ(ColorProfileGetCount(context), 1);
  EXPECT_EQ(Get(kMatchAll), 200u);
  EXPECT_EQ(FileSection(userFile, "ColorMatching0" + lang)["zdmColorMatchingMode"], "P1");
}

// The add dialog's OK adds through the sets and chooses the new entry; the modify dialog's OK
// saves at the combo's choice.
TEST_F(ColorProfilePageTest, DialogOkCommands) {
  MakeList(2);
  SetText(kNameItem, u"New");
  EXPECT_EQ(ColorOnCommand(context, 123, nullptr), 1);
  EXPECT_EQ(ColorProfileGetCount(context), 3);
  EXPECT_EQ(Get(kMatchAll), 202u);
  SetText(kNameItem, u"Changed");
  EXPECT_EQ(ColorOnCommand(context, 122, nullptr), 1);
  EXPECT_EQ(FileSection(userFile, "ColorMatching2" + lang)["zdmColorMatchingMode"], "Changed");
}

// The add and modify dialogs open empty after the clear-dialog function's change flag, which
// they take; without the flag the fields stay. Other pages' messages go to the adjustment.
TEST_F(ColorProfilePageTest, DialogsClearTheirFieldsOnRequest) {
  for (WORD pageId : {kPageAdd, kPageModify}) {
    PageRecord *page = PageFindById(context, pageId);
    ASSERT_NE(page, nullptr);
    CtlFindById(context, page, 2823)->item = ItemFindById(context, kNameItem);
    CtlFindById(context, page, 2825)->item = ItemFindById(context, kPathItem);
    SetText(kNameItem, u"kept");
    SetText(kPathItem, u"C:\\kept.zcm");
    EXPECT_EQ(ColorOnMessage(context, page, nullptr, WM_INITDIALOG, 0, 0, nullptr), 0);
    EXPECT_EQ(Text(kNameItem), "kept");
    ChangeFlagsAdd(context, 0x10000000);
    EXPECT_EQ(ColorOnMessage(context, page, nullptr, WM_INITDIALOG, 0, 0, nullptr), 0);
    EXPECT_EQ(Text(kNameItem), "") << pageId;
    EXPECT_EQ(Text(kPathItem), "") << pageId;
    EXPECT_EQ(ChangeFlagsGet(context) & 0x10000000, 0u) << pageId;
  }
}

// The reference button runs with the file-reference page made the profile file dialog and
// puts its flags back; the mode combo without an item is left alone.
TEST_F(ColorProfilePageTest, ReferenceButtonAndComboWithoutItem) {
  PageRecord *add = PageFindById(context, kPageAdd);
  PageRecord *refer = PageFindById(context, kPageRefer);
  ASSERT_TRUE(add && refer);
  const WORD flags = refer->flags;
  ControlRecord *button = CtlFindById(context, add, 2826);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(ColorOnMessage(context, add, button, WM_COMMAND, 2826, 0, nullptr), 1);
  EXPECT_EQ(refer->flags, flags);
  EXPECT_EQ(ColorOnMessage(context, add, button, WM_LBUTTONDOWN, 0, 0, nullptr), 0);
  PageRecord *mode = PageFindById(context, kPageMode);
  list->item = nullptr;
  EXPECT_EQ(ColorOnMessage(context, mode, list, WM_INITDIALOG, 0, 0, nullptr), 1);
  EXPECT_EQ(ColorOnMessage(context, mode, list, WM_COMMAND, 9999, 0, nullptr), 0);
}

// The set's dispatch: the profile codes, pages and notifications here, the others to the
// colour adjustment (which answers them itself).
TEST_F(ColorProfilePageTest, DispatchRoutesTheProfileCodes) {
  MakeList(2);
  WCHAR text[WORK_TEXT_CHARS] = u"string";
  NotifyDecorateText record = {566, text};
  EXPECT_EQ(ColorOnNotify(context, FEATURE_NOTIFY_DECORATE_TEXT, &record, nullptr), 1);
  EXPECT_EQ(Narrow(text), "P1");
  // Through the whole dispatch, as the resource service raises it.
  WcsCpyN(text, WORK_TEXT_CHARS, u"string");
  record.stringId = 565;
  FeatureDispatchNotify(context, FEATURE_NOTIFY_DECORATE_TEXT, &record);
  EXPECT_EQ(Narrow(text), "P0");
  EXPECT_EQ(ColorOnCommand(context, 124, nullptr), 1);
  EXPECT_EQ(ColorOnCommand(context, 999, nullptr), 0);
}

}  // namespace

}  // namespace test_color_profile_page
