// Status identifiers of the objects group through the set and get workers of the exports: a
// refused colour leaves the settings as they were with last error 7, the handlers' own last
// errors reach the caller, a preset set keeps its preset number while other sets clear it, and
// the version gate of the header and footer answers last error 6.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <windows.h>
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/devmode/devmode_layout.h"
#include "core/items/item_values.h"
#include "exclude/api/api_handles.h"
#include "exclude/api/status_core.h"
#include "tests/exclude/api/status_objects_support.h"

namespace test_status_ids_objects_core {

namespace {

using statustest::Structure;

constexpr WORD kItemBrightness = 138;  // zdmBrightness
constexpr WORD kItemPresetNo = 37;     // zdmPresetNo
constexpr WORD kItemUseUserMacro = 176;    // zdmUseUserMacro
constexpr WORD kItemUserPrintMacro = 179;  // zdmUserPrintMacro

// The user quality switched to the current settings, which lets colours be set on a model that
// offers the user quality.
class StatusObjectsCoreTest : public statustest::StatusObjectsTest {
 protected:
  void UseCurrentSettingsAsUserQuality() {
    Structure user(32);
    user.Put(12, 160);
    user.Put(28, 1);
    ASSERT_EQ(0, ApiSetStatus(handle, 262, user.data(), nullptr, 0));
    ASSERT_EQ(1, Item(kItemUseUserMacro));
    ASSERT_EQ(160, Item(kItemUserPrintMacro));
  }
};

constexpr char kColorModel[] =
    "*OpenUI *ZVX_IDC_USER_QUALITY_EDIT_BRIGHTNESS: Numeric\n*NumericValue: 3 \"1 0 -50 50 0 0 0 0\"\n*CloseUI\n";

// The sample offers the user quality: a colour is refused with last error 1000 until the user
// quality is the current settings. Then a colour the model takes is set; one it does not take
// leaves the whole devmode as it was and last error 7; a get reports the value.
TEST_F(StatusObjectsCoreTest, ColorThroughTheSetCore) {
  UseModelWith(kColorModel);
  Open(16);
  Structure s(32);
  s.Put16(8, -20);
  EXPECT_EQ(-1, ApiSetStatus(handle, 40, s.data(), nullptr, 0));
  EXPECT_EQ(1000, ApiGetLastErrorOf(handle));
  EXPECT_EQ(0, (SHORT)Item(kItemBrightness));
  UseCurrentSettingsAsUserQuality();
  EXPECT_EQ(0, ApiSetStatus(handle, 40, s.data(), nullptr, 0));
  EXPECT_EQ(-20, (SHORT)Item(kItemBrightness));
  std::vector<BYTE> before(CtxGetDevmode(context), CtxGetDevmode(context) + DevmodeGetBufferSize());
  s.Put16(8, 60);
  EXPECT_EQ(-1, ApiSetStatus(handle, 40, s.data(), nullptr, 0));
  EXPECT_EQ(7, ApiGetLastErrorOf(handle));
  EXPECT_EQ(0, memcmp(before.data(), CtxGetDevmode(context), before.size()));
  Structure got(32, 0);
  EXPECT_EQ(32, ApiGetStatus(handle, 40, got.data(), 0));
  EXPECT_EQ(-20, got.At16(8));
  EXPECT_EQ(1u, got.At(0));  // the record's version
}

// A handler's own last error reaches the caller; a get whose version the API lacks answers 6.
TEST_F(StatusObjectsCoreTest, HandlerErrorsReachTheCaller) {
  struct Row {
    DWORD api;
    DWORD sub;
    LONG result;
    LONG error;
  };
  static const Row kRows[] = {{12, 250, -1, 12}, {11, 250, 0, 0}, {12, 999, 0, 0}};
  for (size_t i = 0; i < std::size(kRows); i++) {
    Open(kRows[i].api);
    ApiGetBlock(handle)->lastError = 0;
    Structure s(300);
    s.Put(4, kRows[i].sub);
    EXPECT_EQ(kRows[i].result, ApiSetStatus(handle, 50, s.data(), nullptr, 0)) << i;
    EXPECT_EQ(kRows[i].error, ApiGetLastErrorOf(handle)) << i;
    ApiDisable(handle);
    handles.pop_back();
  }
  Open(9);
  Structure hf(108, 2);
  EXPECT_EQ(-1, ApiGetStatus(handle, 47, hf.data(), 2));
  EXPECT_EQ(6, ApiGetLastErrorOf(handle));
  EXPECT_EQ(104, ApiGetStatus(handle, 47, nullptr, 1));
}

// A preset set takes the preset's number and keeps it; any other set clears it.
TEST_F(StatusObjectsCoreTest, PresetNumberKeptOnlyByThePreset) {
  UseModelWith(kColorModel);
  Open(16);
  UseCurrentSettingsAsUserQuality();
  std::u16string file = PathGetUserSettingsFile(context);
  CreateDirectoryW(file.substr(0, file.rfind(u'\\')).c_str(), nullptr);
  std::u16string section = IniGetPrinterSection(context);
  ASSERT_TRUE(WritePrivateProfileStringW(section.c_str(), u"Count", u"2", file.c_str()));
  Structure preset(824, 2);
  preset.Put(816, 2);
  EXPECT_EQ(0, ApiSetStatus(handle, 56, preset.data(), nullptr, 0));
  EXPECT_EQ(1, Item(kItemPresetNo));
  preset.Put(816, 3);
  EXPECT_EQ(-1, ApiSetStatus(handle, 56, preset.data(), nullptr, 0));
  EXPECT_EQ(1, Item(kItemPresetNo));
  Structure color(32);
  color.Put16(8, 5);
  EXPECT_EQ(0, ApiSetStatus(handle, 40, color.data(), nullptr, 0));
  EXPECT_NE(1, Item(kItemPresetNo));
}

}  // namespace

}  // namespace test_status_ids_objects_core
