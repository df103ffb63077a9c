// The zeptsim tool's preset list marks the user's copies of the driver's default presets and the
// read-only presets, and keeps a read-only default from being overwritten.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/machine_fixture.h"
#include "tests/support/zeptsim_fixture.h"

namespace test_zeptsim_default_presets {

namespace {

using zepttest::CommandResult;
using zepttest::RunZeptsim;

class ZeptsimDefaultPresetTest : public zepttest::ZeptsimOfficeTest {
 protected:
  std::string Drive(const std::string &path) const { return machine->root() + "/drive_c/" + path; }
  // The host path of the list file the tool names in "(list in C:\...)".
  std::string ListFile(const std::string &output) {
    size_t at = output.find("(list in C:\\");
    if (at == std::string::npos) return "";
    size_t end = output.find(')', at);
    std::string path = output.substr(at + 12, end - at - 12);
    for (char &c : path)
      if (c == '\\') c = '/';
    return Drive(path);
  }
};

TEST_F(ZeptsimDefaultPresetTest, ListMarksDefaultAndReadOnlyPresets) {
  CommandResult saved = RunZeptsim(M() + "preset save Office Mine");
  ASSERT_EQ(0, saved.exit) << saved.output;
  CommandResult listed = RunZeptsim(M() + "preset list Office");
  const std::string list = ListFile(listed.output);
  ASSERT_FALSE(list.empty()) << listed.output;
  // Two installed defaults, as the install of the driver's default list leaves them: copies with
  // the extension zsr in the data directory, one of them write-protected.
  zepttest::WriteHostFile(Drive("_zept/fine.zsr"), "[Office]\r\nReadonly=1\r\n");
  zepttest::WriteHostFile(Drive("_zept/draft.zsr"), "[Office]\r\n");
  std::string text = zepttest::ReadHostFile(list);
  // The list's own count, not one of the other lists' ("FreeSizeCount=10").
  size_t count = text.find("\nCount=1");
  ASSERT_NE(std::string::npos, count) << text;
  text.replace(count + 1, 7,
               "Count=3\r\nPresetList1=C:\\_zept\\fine.zsr\r\nPresetList1Name=Fine\r\nPresetList1Comment=\r\n"
               "PresetList2=C:\\_zept\\draft.zsr\r\nPresetList2Name=Draft\r\nPresetList2Comment=");
  zepttest::WriteHostFile(list, text);

  listed = RunZeptsim(M() + "preset list Office");
  ASSERT_EQ(0, listed.exit) << listed.output;
  struct Row {
    const char *line;
    bool present;
  } rows[] = {
      {"user0000.zst\n", true},                  // a user preset: no mark
      {"C:\\_zept\\fine.zsr  default  read-only\n", true},
      {"C:\\_zept\\draft.zsr  default\n", true},
  };
  for (size_t i = 0; i < std::size(rows); i++)
    EXPECT_EQ(rows[i].present, listed.output.find(rows[i].line) != std::string::npos) << "row " << i << "\n"
                                                                                        << listed.output;
  CommandResult overwrite = RunZeptsim(M() + "preset save Office Fine");
  EXPECT_EQ(1, overwrite.exit) << overwrite.output;
  EXPECT_NE(std::string::npos, overwrite.output.find("read-only")) << overwrite.output;
}

}  // namespace

}  // namespace test_zeptsim_default_presets
