// Command 327 of the watermark set: the current watermark is written back into its own entry of
// the user's list, only while watermarks are on and only for an entry the list holds.
#include <gtest/gtest.h>

#include <string>

#include <windows.h>
#include "core/items/feature_dispatch.h"
#include "storage/stamp_commands.h"
#include "storage/stamps.h"
#include "tests/storage/storage_test_support.h"

namespace test_stamp_commands {

namespace {

using storagetest::SectionKeys;

constexpr WORD kSelectWatermark = 60, kWmId = 118, kWmChar = 929;
constexpr WORD kCommandSave = 327;

class StampCommandTest : public storagetest::StorageContextTest {
 protected:
  // Watermarks 0..count-1 stored with the texts "W0", "W1", ...
  void StoreList(LONG count) {
    for (LONG n = 0; n < count; n++) {
      const std::string text = "W" + std::to_string(n);
      SetText(kWmChar, storagetest::Wide(text).c_str());
      ASSERT_TRUE(StampSaveByIndex(context, n));
    }
  }
  std::string StoredText(LONG n) {
    const auto keys = SectionKeys(HostText(userFile), "Stamp" + std::to_string(n) + lang);
    return keys.count("wdmWmChar") ? keys.at("wdmWmChar") : "<none>";
  }
};

TEST_F(StampCommandTest, SavesTheCurrentWatermarkOnlyWhenOnAndInTheList) {
  static const struct {
    const char *what;
    ULONGLONG on;
    ULONGLONG id;
    bool saved;
  } rows[] = {
      {"on, first entry", 1, 0, true},
      {"on, last entry", 1, 5, true},
      {"off", 0, 2, false},
      {"on, id at the count", 1, 6, false},
      {"on, id far past the count", 1, 255, false},
  };
  for (const auto &row : rows) {
    StoreList(6);
    SetText(kWmChar, u"Changed");
    Set(kSelectWatermark, row.on);
    Set(kWmId, row.id);
    EXPECT_EQ(WatermarkOnCommand(context, kCommandSave, nullptr), 1) << row.what;
    const LONG n = (LONG)row.id;
    if (row.saved) {
      EXPECT_EQ(StoredText(n), "Changed") << row.what;
    } else {
      EXPECT_EQ(StoredText(n), n < 6 ? "W" + std::to_string(n) : "<none>") << row.what;
    }
    // The list never grows through the command.
    EXPECT_EQ(StampGetCount(context), 6) << row.what;
  }
}

TEST_F(StampCommandTest, AnswersOnlyItsOwnCodeAndToleratesNoContext) {
  StoreList(2);
  Set(kSelectWatermark, 1);
  Set(kWmId, 1);
  SetText(kWmChar, u"Changed");
  for (WORD code : {WORD(0), WORD(326), WORD(328), WORD(312)}) EXPECT_EQ(WatermarkOnCommand(context, code, nullptr), 0) << code;
  EXPECT_EQ(StoredText(1), "W1");
  EXPECT_EQ(WatermarkOnCommand(nullptr, kCommandSave, nullptr), 1);
  EXPECT_EQ(WatermarkOnCommand(nullptr, 1, nullptr), 0);
}

// The libraries without pages reach the command through the core's dispatch.
TEST_F(StampCommandTest, TheCoreDispatchRunsTheCommand) {
  StoreList(3);
  Set(kSelectWatermark, 1);
  Set(kWmId, 2);
  SetText(kWmChar, u"Dispatched");
  FeatureDispatchCommand(context, kCommandSave);
  EXPECT_EQ(StoredText(2), "Dispatched");
}

}  // namespace

}  // namespace test_stamp_commands
