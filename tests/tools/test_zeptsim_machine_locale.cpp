// 'zeptsim machine set lcid': the machine's locale, which the driver's printer set-up asks for
// its country defaults, and the devmode of a printer added under English (United Kingdom), which
// the Windows build's spooler test compares with Wine's (tests/windows/office_devmode_en_gb.txt).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/zeptsim_fixture.h"

namespace test_zeptsim_machine_locale {

namespace {

using zepttest::RunZeptsim;

// A fresh machine in a host folder of its own, removed afterwards.
struct FreshMachine {
  std::string dir;
  explicit FreshMachine(int n)
      : dir((std::filesystem::temp_directory_path() /
             ("zeptsim-locale." + std::to_string(getpid()) + "." + std::to_string(n)))
                .string()) {
    std::filesystem::remove_all(dir);
    EXPECT_EQ(0, RunZeptsim("machine init " + dir).exit);
  }
  ~FreshMachine() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::string M() const { return "--machine " + dir + " "; }
};

TEST(ZeptsimMachineLocale, SetAndRefused) {
  FreshMachine m(0);
  const struct {
    const char *value;
    int exit;
    const char *output;  // a part of the output
  } rows[] = {
      {"0x0809", 0, ""},
      {"1031", 0, ""},  // decimal: German (Germany)
      {"12345", 2, "this machine knows no locale 12345"},
      {"-1033", 2, "this machine knows no locale -1033"},
      {"0x", 2, "this machine knows no locale 0x"},
      {"en-GB", 2, "this machine knows no locale en-GB"},
  };
  for (const auto &row : rows) {
    zepttest::CommandResult r = RunZeptsim(m.M() + "machine set lcid " + row.value);
    EXPECT_EQ(row.exit, r.exit) << row.value << ": " << r.output;
    EXPECT_NE(std::string::npos, r.output.find(row.output)) << row.value << ": " << r.output;
  }
  // The last accepted value stays.
  zepttest::CommandResult show = RunZeptsim(m.M() + "machine show");
  EXPECT_NE(std::string::npos, show.output.find("  lcid             1031 ")) << show.output;
}

// The paper of a new printer follows the machine's locale: Letter where the country code is 1
// or 2, else the model's A4.
TEST(ZeptsimMachineLocale, NewPrinterPaperFollowsTheLocale) {
  const struct {
    const char *lcid;  // null: the default
    int paper;         // dmPaperSize, byte 0x4E of the dump
  } rows[] = {
      {nullptr, 1},
      {"0x1009", 1},  // English (Canada): country 2
      {"0x0809", 9},
      {"0x0407", 9},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    FreshMachine m((int)i + 1);
    if (rows[i].lcid) {
      ASSERT_EQ(0, RunZeptsim(m.M() + "machine set lcid " + rows[i].lcid).exit);
    }
    ASSERT_EQ(0, RunZeptsim(m.M() + "printer add Office").exit);
    zepttest::CommandResult dump = RunZeptsim(m.M() + "settings show Office --raw");
    ASSERT_EQ(0, dump.exit) << dump.output;
    // The line of offset 0x40: dmSpecVersion ... dmOrientation, dmPaperSize at its bytes 14-15.
    size_t at = dump.output.find("\n0040  ");
    ASSERT_NE(std::string::npos, at) << dump.output;
    EXPECT_EQ(rows[i].paper, std::stoi(dump.output.substr(at + 7 + 28, 2), nullptr, 16)) << "row " << i;
  }
}

// The machine's devmode that the Windows build's spooler test compares with Wine's.
TEST(ZeptsimMachineLocale, OfficeDevmodeUnderEnglishUnitedKingdom) {
  FreshMachine m(9);
  ASSERT_EQ(0, RunZeptsim(m.M() + "machine set lcid 0x0809").exit);
  ASSERT_EQ(0, RunZeptsim(m.M() + "printer add Office").exit);
  zepttest::CommandResult dump = RunZeptsim(m.M() + "settings show Office --raw");
  ASSERT_EQ(0, dump.exit) << dump.output;
  const std::string path = std::string(ZEPT_SOURCE_DIR) + "/tests/windows/office_devmode_en_gb.txt";
  std::ifstream in(path);
  std::stringstream kept;
  kept << in.rdbuf();
  EXPECT_EQ(kept.str(), dump.output)
      << "the machine's devmode changed: if the change is meant, write it again with\n"
         "  zeptsim machine init DIR; zeptsim --machine DIR machine set lcid 0x0809;\n"
         "  zeptsim --machine DIR printer add Office; zeptsim --machine DIR settings show Office --raw > "
      << path;
}

}  // namespace

}  // namespace test_zeptsim_machine_locale
