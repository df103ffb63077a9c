// The zeptsim tool's settings packages as a user works with them: 'package export' saves the
// settings with a package in the machine data directory and a list beside the file, 'package
// delete' removes that package again, and a list that points elsewhere removes no folder.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/support/machine_fixture.h"
#include "tests/support/zeptsim_fixture.h"

namespace test_zeptsim_package {

namespace {

using zepttest::CommandResult;
using zepttest::RunZeptsim;

class ZeptsimPackageTest : public zepttest::ZeptsimOfficeTest {
 protected:
  std::string Drive(const std::string &path) const { return machine->root() + "/drive_c/" + path; }
};

TEST_F(ZeptsimPackageTest, ExportAndDeleteAsAUser) {
  ASSERT_EQ(0, RunZeptsim(M() + "user add alice").exit);
  CommandResult r = RunZeptsim(M() + "--as alice package export Office 'C:\\Users\\alice\\office.zst'");
  ASSERT_EQ(0, r.exit) << r.output;
  std::smatch m;
  const std::regex packageLine(R"(package C:\\Users\\alice\\_zept\\zept\\(\d{14}office)\\(Z[0-9A-Z]{6}1\.zsb))");
  ASSERT_TRUE(std::regex_search(r.output, m, packageLine)) << r.output;
  const std::string folderName = m[1].str(), packageName = m[2].str();
  const std::string folder = "Users/alice/_zept/zept/" + folderName;
  EXPECT_TRUE(zepttest::HostFileExists(Drive(folder + "/" + packageName)));
  EXPECT_TRUE(zepttest::HostFileExists(Drive("Users/alice/office.lst")));
  EXPECT_TRUE(zepttest::HostFileExists(Drive("Users/alice/office.zst")));

  // A list rewritten to point at a file outside the package folders: only the list goes.
  const std::string list = zepttest::ReadHostFile(Drive("Users/alice/office.lst"));
  zepttest::WriteHostFile(Drive("Users/alice/office.lst"),
                          "[ScenarioInstallData]\r\nDefaultZst=C:\\Users\\alice\\ZLZ81BR1.zsb\r\n");
  zepttest::WriteHostFile(Drive("Users/alice/ZLZ81BR1.zsb"), "[x]\r\n");
  struct Row {
    std::string args;
    int exit;
    const char *output;
  };
  const Row rows[] = {
      {"--as alice package delete Office 'C:\\Users\\alice\\office.zst'", 0, "no package folder removed"},
      {"--as alice package delete Office 'C:\\Users\\alice\\office.zst'", 1, "no package list beside"},
      {"--as alice package delete Office office.zst", 2, "is not a path with a drive"},
      {"--as alice package export Office", 2, "FILE is required"},
      {"--as alice package delete Nowhere 'C:\\Users\\alice\\office.zst'", 1, "no printer 'Nowhere'"},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    CommandResult c = RunZeptsim(M() + rows[i].args);
    EXPECT_EQ(rows[i].exit, c.exit) << "row " << i << ": " << c.output;
    EXPECT_NE(std::string::npos, c.output.find(rows[i].output)) << "row " << i << ": " << c.output;
  }
  EXPECT_TRUE(zepttest::HostFileExists(Drive("Users/alice/ZLZ81BR1.zsb")));
  EXPECT_TRUE(zepttest::HostFileExists(Drive(folder + "/" + packageName)));

  // The list as the export wrote it: the package goes with it.
  zepttest::WriteHostFile(Drive("Users/alice/office.lst"), list);
  r = RunZeptsim(M() + "--as alice package delete Office 'C:\\Users\\alice\\office.zst'");
  EXPECT_EQ(0, r.exit) << r.output;
  EXPECT_NE(std::string::npos, r.output.find("package folder C:\\Users\\alice\\_zept\\zept\\" + folderName + " removed")) << r.output;
  EXPECT_FALSE(zepttest::HostFileExists(Drive(folder + "/" + packageName)));
  EXPECT_FALSE(zepttest::HostFileExists(Drive("Users/alice/office.lst")));
}

}  // namespace

}  // namespace test_zeptsim_package
