// 'printer data list' as a user runs it: a printer added through the tool holds what the driver
// publishes about itself, its packed lock values and the model's font lists; a printer-level
// value an administrator writes is what every user's settings show.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/zeptsim_fixture.h"

namespace test_zeptsim_printer_data {

namespace {

using Result = zepttest::CommandResult;

Result RunTool(const std::string &args) { return zepttest::RunZeptsim(args); }

std::vector<std::string> Lines(const std::string &text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The line of `name` in a listing split into its columns (name, type, size, value: the rest of
// the line); empty when none.
std::vector<std::string> Row(const std::string &listing, const std::string &name) {
  for (const std::string &line : Lines(listing)) {
    std::istringstream in(line);
    std::vector<std::string> columns(3);
    if (!(in >> columns[0] >> columns[1] >> columns[2]) || columns[0] != name) continue;
    std::string value;
    std::getline(in >> std::ws, value);
    columns.push_back(value);
    return columns;
  }
  return {};
}

class ZeptsimPrinterDataTest : public zepttest::ZeptsimOfficeTest {};

// After 'printer add' the printer's data holds the published names (two without terminator),
// the packed lock values and the model's font lists with their counts.
TEST_F(ZeptsimPrinterDataTest, ListShowsWhatTheDriverKeepsForANewPrinter) {
  Result list = RunTool(M() + "printer data list Office");
  ASSERT_EQ(list.exit, 0) << list.output;
  struct Want {
    const char *name;
    const char *type;
    const char *size;   // bytes; null: any
    const char *value;  // as shown: strings as quoted text; null: any
  };
  // Strings show as text; their size tells a value stored without its terminator.
  const Want want[] = {
      {"SPLUserModePrinterDriver", "sz", "22", "\"zeptout.DLL\""},
      {"DriverIniFileName", "sz", "22", "\"zeptset.ini\""},
      {"DriverGRFileName", "sz", "22", "\"zeptgr.dll\""},
      {"ZEPTPrinterName", "sz", "14", "\"Office\""},
      {"LogFileName", "sz", "22", "\"zeptgr.log\""},  // 4
      {"DriverName", "sz", nullptr, "\"Zept Z2200\""},
      {"HelpFileName", "sz", nullptr, nullptr},
      {"zdmLockInfo", "binary", nullptr, nullptr},
      {"zdmLock000InfoBit", "binary", nullptr, nullptr},
      {"DeviceFontNum", "binary", "2", nullptr},  // 9
      {"DeviceFont", "binary", nullptr, nullptr},
      {"FontTableNum", "binary", "2", "0500"},
  };
  for (size_t r = 0; r < std::size(want); r++) {
    std::vector<std::string> row = Row(list.output, want[r].name);
    ASSERT_EQ(row.size(), 4u) << "row " << r << " " << want[r].name << "\n" << list.output;
    EXPECT_EQ(row[1], want[r].type) << "row " << r;
    if (want[r].size) {
      EXPECT_EQ(row[2], want[r].size) << "row " << r << " " << want[r].name;
    }
    if (want[r].value) {
      EXPECT_EQ(row[3], want[r].value) << "row " << r << " " << want[r].name;
    }
    if (row[1] == "binary") {
      EXPECT_EQ(std::to_string(row[3].size() / 2), row[2]) << "row " << r << ": the size counts the bytes shown";
    } else {
      EXPECT_EQ(row[3].front(), '"') << "row " << r << ": a string shows as text";
    }
  }
  // The device fonts: as many 68-byte records as their count says, and at least one.
  std::vector<std::string> count = Row(list.output, "DeviceFontNum"), fonts = Row(list.output, "DeviceFont");
  ASSERT_EQ(count[3].size(), 4u);
  unsigned n = std::stoul(count[3].substr(2, 2) + count[3].substr(0, 2), nullptr, 16);
  EXPECT_GT(n, 0u);
  EXPECT_EQ(std::stoul(fonts[2]), n * 68);
}

// An administrator's value of a printer-level item is what a user's settings show, marked as
// differing from the driver's default; a user cannot write printer data.
TEST_F(ZeptsimPrinterDataTest, AnAdministratorsTraySettingShowsInAUsersSettings) {
  ASSERT_EQ(RunTool(M() + "user add alice").exit, 0);
  auto trayLine = [&](const std::string &output) {
    for (const std::string &line : Lines(output))
      if (line.rfind("  zdmTray1Paper ", 0) == 0) return line;
    return std::string();
  };
  // Equal to the driver's default, the item shows with --all only.
  Result before = RunTool(M() + "--as alice settings show Office --all");
  ASSERT_EQ(before.exit, 0) << before.output;
  ASSERT_FALSE(trayLine(before.output).empty()) << before.output;
  EXPECT_EQ(trayLine(before.output)[37], ' ') << trayLine(before.output);
  EXPECT_EQ(trayLine(RunTool(M() + "--as alice settings show Office").output), "");

  Result refused = RunTool(M() + "--as alice printer data set Office Tray1Paper binary 0900");
  EXPECT_EQ(refused.exit, 1) << refused.output;
  Result set = RunTool(M() + "printer data set Office Tray1Paper binary 0900");
  ASSERT_EQ(set.exit, 0) << set.output;
  EXPECT_EQ(Row(RunTool(M() + "printer data list Office").output, "Tray1Paper"),
            (std::vector<std::string>{"Tray1Paper", "binary", "2", "0900"}));

  Result after = RunTool(M() + "--as alice settings show Office");
  ASSERT_EQ(after.exit, 0) << after.output;
  std::string line = trayLine(after.output);
  ASSERT_GT(line.size(), 39u) << after.output;
  EXPECT_EQ(line[37], '*') << line;
  EXPECT_EQ(line.substr(39, 2), "9 ") << line;
}

// Wrong words and unknown printers fail cleanly.
TEST_F(ZeptsimPrinterDataTest, ListRefusals) {
  const struct {
    const char *args;
    int exit;
    const char *message;
  } rows[] = {
      {"printer data list", 2, "PRINTER is required"},
      {"printer data list Office extra", 2, "usage: zeptsim printer data list PRINTER"},
      {"printer data list Nowhere", 1, "no printer 'Nowhere'"},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    Result res = RunTool(M() + rows[r].args);
    EXPECT_EQ(res.exit, rows[r].exit) << "row " << r << ": " << res.output;
    EXPECT_NE(res.output.find(rows[r].message), std::string::npos) << "row " << r << ": " << res.output;
  }
}

}  // namespace

}  // namespace test_zeptsim_printer_data
