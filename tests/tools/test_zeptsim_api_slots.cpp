// The zeptsim tool's 'api' against hostile settings files: what an enable leaves in the user's
// settings file (the API's watermark slot, the quality slot only where entry 0 allows one) and
// that hostile chapter limits and pages in that file neither stop the enable nor reach past the
// chapter list.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/run_command.h"
#include "tests/support/zeptsim_fixture.h"

namespace test_zeptsim_api_slots {

namespace {

using Result = zepttest::CommandResult;

class ZeptsimApiSlots : public zepttest::ZeptsimOfficeTest {
 protected:
  // The administrator's own settings file of the printers, as the API's contexts find it.
  static constexpr const char *kSettings = "'C:\\Users\\Administrator\\_zept\\zeptset.ini'";
  std::string Host(const std::string &name) const { return machine->root() + "/" + name; }
  void PutSettings(const std::string &text) {
    zepttest::WriteHostFile(Host("put.ini"), text);
    Result r = zepttest::RunZeptsim(M() + "file put " + Host("put.ini") + " " + kSettings);
    ASSERT_EQ(0, r.exit) << r.output;
  }
  std::string GetSettings() {
    Result r = zepttest::RunZeptsim(M() + "file get " + kSettings + " " + Host("got.ini"));
    EXPECT_EQ(0, r.exit) << r.output;
    return zepttest::ReadHostFile(Host("got.ini"));
  }
};

TEST_F(ZeptsimApiSlots, EnableWithHostileSettingsFiles) {
  ASSERT_EQ(0, zepttest::RunZeptsim(M() + "driver ini set ZEPTAPIVer 16").exit);
  // A first enable makes the settings file and its watermark slot.
  Result first = zepttest::RunZeptsim(M() + "api Office enable disable");
  ASSERT_EQ(0, first.exit) << first.output;
  ASSERT_NE(std::string::npos, GetSettings().find("[Stamp256us]"));
  struct Row {
    const char *keys;       // the printer section's keys before the enable
    const char *slot;       // the QualityList128 line afterwards, or null when there is none
  };
  static const Row kRows[] = {
      {"QualityList0=C:\\data\\def.zsq\r\n", "QualityList128=C:\\data\\dey.zsq"},
      {"QualityList0=.zsq\r\n", nullptr},
      {"QualityList0=C:\\a.b\\c\r\n", nullptr},
      {"QualityList0=C:\\x\\defy.zsq\r\n", nullptr},  // the slot would be entry 0's own file
      {"wdmChapterMax=4294967295\r\nwdmChapterTrayMax=99999999999\r\nwdmChapterPage1=4294967295\r\n"
       "wdmChapterPageRange1=1-4294967295\r\n",
       nullptr},
      {"wdmChapterMax=-5\r\nQualityList0=\xff\xfe.zsq\r\n", "y.zsq"},  // 5: any character before the dot
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    PutSettings(std::string("[Office]\r\n") + kRows[i].keys);
    Result r = zepttest::RunZeptsim(M() + "api Office check enable init 9 lasterror disable");
    EXPECT_EQ(0, r.exit) << i << ": " << r.output;
    EXPECT_EQ("check: 16 (API version 16)\nenable: 1\ninit 9: 1\nlasterror 1: 0\ndisable 1: 1\n", r.output) << i;
    std::string after = GetSettings();
    if (kRows[i].slot)
      EXPECT_NE(std::string::npos, after.find(kRows[i].slot)) << i << ": " << after;
    else
      EXPECT_EQ(std::string::npos, after.find("QualityList128=")) << i << ": " << after;
    EXPECT_NE(std::string::npos, after.find("[Stamp256us]")) << i;
  }
}

}  // namespace

}  // namespace test_zeptsim_api_slots
