// 'settings export' and 'settings import': a user's whole settings written to a settings file
// and loaded on another printer of the driver reach the job printed there; a file of another
// model, a missing file and a path without a drive are refused with nothing stored.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/machine_fixture.h"
#include "tests/support/run_command.h"
#include "tests/support/zeptsim_fixture.h"

namespace test_zeptsim_settings_file {

namespace {

using Result = zepttest::CommandResult;

Result RunTool(const std::string &args) { return zepttest::RunZeptsim(args); }

class ZeptsimSettingsFileTest : public zepttest::ZeptsimOfficeTest {
 protected:
  void SetUp() override {
    ZeptsimOfficeTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_EQ(RunTool(M() + "user add alice").exit, 0);
    Result annex = RunTool(M() + "printer add Annex");
    ASSERT_EQ(annex.exit, 0) << annex.output;
  }
  std::string Host(const char16_t *path) { return machine->HostPath(path); }
};

TEST_F(ZeptsimSettingsFileTest, ExportedSettingsReachAJobOnAnotherPrinter) {
  Result set = RunTool(M() + "--as alice settings set Office dmCopies=3 zdmJOBPassword=1234");
  ASSERT_EQ(set.exit, 0) << set.output;
  Result exported = RunTool(M() + "--as alice settings export Office 'C:\\zept-office.zst'");
  ASSERT_EQ(exported.exit, 0) << exported.output;
  const std::string text = zepttest::ReadHostFile(Host(u"C:\\zept-office.zst"));
  EXPECT_NE(text.find("\r\ndmCopies=3\r\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("1234"), std::string::npos) << text;
  EXPECT_EQ(text.find("Password="), std::string::npos) << text;

  Result imported = RunTool(M() + "--as alice settings import Annex 'C:\\zept-office.zst'");
  ASSERT_EQ(imported.exit, 0) << imported.output;
  EXPECT_NE(imported.output.find("status 0\n"), std::string::npos) << imported.output;

  std::string letter = machine->root() + "/letter.txt";
  zepttest::WriteHostFile(letter, "Dear reader\n");
  Result print = RunTool(M() + "--as alice print Annex " + letter);
  ASSERT_EQ(print.exit, 0) << print.output;
  ASSERT_NE(print.output.find("as job 1 "), std::string::npos) << print.output;
  Result decoded = RunTool(M() + "--as alice job decode Annex 1");
  ASSERT_EQ(decoded.exit, 0) << decoded.output;
  EXPECT_NE(decoded.output.find("@PJL SET COPIES=3\\r\\n"), std::string::npos) << decoded.output;
}

// Refused imports: the status word and the exit, and the user's default is not touched; a file
// past the settings files' size limit is refused whole with its own message.
TEST_F(ZeptsimSettingsFileTest, RefusedImportsStoreNothing) {
  Result exported = RunTool(M() + "--as alice settings export Office 'C:\\zept-office.zst'");
  ASSERT_EQ(exported.exit, 0) << exported.output;
  std::string text = zepttest::ReadHostFile(Host(u"C:\\zept-office.zst"));
  size_t at = text.find("ZstMachine=148");
  ASSERT_NE(at, std::string::npos) << text;
  text.replace(at, 14, "ZstMachine=149");
  zepttest::WriteHostFile(Host(u"C:\\zept-other.zst"), text);
  // The driver's own file, grown past the 16 MiB a settings file may hold.
  const std::string own = zepttest::ReadHostFile(Host(u"C:\\zept-office.zst"));
  zepttest::WriteHostFile(Host(u"C:\\zept-huge.zst"), own + std::string((16u << 20) + 1 - own.size(), ';'));
  struct Row {
    std::string args;
    int exit;
    const char *output;
  };
  const Row rows[] = {
      {"--as alice settings import Annex 'C:\\zept-other.zst'", 1, "status 1\n"},
      {"--as alice settings import Annex 'C:\\no-folder\\x.zst'", 1,
       "cannot read the settings file C:\\no-folder\\x.zst: ERROR_PATH_NOT_FOUND (3)"},
      {"--as alice settings import Annex zept-office.zst", 2, "is not a path with a drive"},
      {"--as alice settings import Annex", 2, "FILE is required"},
      {"--as alice settings export Annex office.zst", 2, "is not a path with a drive"},  // 4
      {"--as alice settings import Annex C:office.zst", 2, "is not a path with a drive"},
      {"--as alice settings import Annex 'C:\\zept-huge.zst'", 1, "larger than a settings file may be (16 MiB)"},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    Result got = RunTool(M() + rows[r].args);
    EXPECT_EQ(got.exit, rows[r].exit) << "row " << r << ": " << got.output;
    EXPECT_NE(got.output.find(rows[r].output), std::string::npos) << "row " << r << ": " << got.output;
  }
  Result show = RunTool(M() + "--as alice settings show Annex");
  ASSERT_EQ(show.exit, 0) << show.output;
  EXPECT_EQ(show.output.find("your stored default"), std::string::npos) << show.output;
}

}  // namespace

}  // namespace test_zeptsim_settings_file
