// Devmode retrieval of the settings API and its shared routines: the OS-kind byte, the shift
// and margin resets.
#include <gtest/gtest.h>

#include <windows.h>
#include "core/devmode/environment.h"
#include "core/items/item_values.h"
#include "core/model/model_nodes.h"
#include "exclude/api/api_devmode.h"
#include "tests/exclude/api/api_handle_support.h"
#include "zeptsim/machine.h"

namespace {

using apitest::ApiHandleTest;

class ApiDevmodeTest : public ApiHandleTest {
 protected:
  void TearDown() override {
    ZeptMachineSetSetting("os.platform", "2");
    ZeptMachineSetSetting("os.major", "10");
    ZeptMachineSetSetting("os.minor", "0");
    ApiHandleTest::TearDown();
  }
};

TEST_F(ApiDevmodeTest, OsKindByteFollowsTheRunningSystem) {
  struct Row {
    const char *platform, *major, *minor;
    BYTE kind;
  };
  static const Row kRows[] = {
      {"2", "10", "0", 2}, {"2", "5", "0", 2}, {"2", "4", "0", 1}, {"2", "3", "51", 1},
      {"1", "4", "10", 3},  //
      {"1", "4", "0", 0},  {"1", "4", "90", 3},
  };
  DWORD handle = Enable(16);
  ASSERT_NE(0u, handle);
  DriverContext *context = ApiGetContext(handle);
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    ASSERT_TRUE(ZeptMachineSetSetting("os.platform", r.platform)) << i;
    ASSERT_TRUE(ZeptMachineSetSetting("os.major", r.major)) << i;
    ASSERT_TRUE(ZeptMachineSetSetting("os.minor", r.minor)) << i;
    DevmodeSetEnvOSKind(context, 0x55);
    DevmodeSetEnvOsKindAuto(context);
    EXPECT_EQ(r.kind, DevmodeGetEnvOSKind(context)) << i;
    DevmodeSetEnvOSKind(context, 0x55);
    DevmodeRefreshOsFields(context);
    EXPECT_EQ(r.kind, DevmodeGetEnvOSKind(context)) << i;
  }
}

TEST_F(ApiDevmodeTest, ShiftItemsBackToModelDefaults) {
  DWORD handle = Enable(16);
  ASSERT_NE(0u, handle);
  DriverContext *context = ApiGetContext(handle);
  const WORD kItems[] = {95, 96};
  for (WORD item : kItems) ItemSetValueById(context, item, 7);
  ApiResetShiftItems(context);
  for (WORD item : kItems) {
    ItemRow *row = nullptr;
    ULONGLONG stored = ItemGetValueById(context, item, &row);
    ASSERT_NE(nullptr, row) << item;
    EXPECT_EQ(ItemMapUiToStored(context, row, ModelGetDefaultValue(item, context)), stored) << item;
    EXPECT_NE(7u, stored) << item;
  }
  ApiResetShiftItems(nullptr);
}

}  // namespace
