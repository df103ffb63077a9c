// The sample printer as a user meets it through zeptsim: a scripted tour of every page of both
// sheets and of the dialogs their buttons open, read from the tool's dumps (every check box has a
// label, no list or label shows a raw number or an unresolved string id, the buttons of functions
// the printer lacks are not offered); the tray lines of the initial settings page follow the
// installed tray units; the staple and punch switches of the finishing page reach the sheet's
// settings, the user's stored settings and the job.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/machine_fixture.h"
#include "tests/support/zeptsim_fixture.h"

namespace test_zeptsim_sample_printer {

namespace {

using zepttest::CommandResult;
using zepttest::RunZeptsim;

class ZeptsimSamplePrinter : public zepttest::ZeptsimUiSessionTest {
 protected:
  // The sheet of Office opened with `script`, as alice or, for the device sheet, the administrator.
  CommandResult Open(const std::string &sheet, const std::string &script) const {
    const std::string path = machine->root() + "/script.txt";
    zepttest::WriteHostFile(path, script);
    const std::string as = sheet == "device" ? "" : "--as alice ";
    return RunZeptsim(M() + as + "ui open Office " + sheet + " --script " + path);
  }
  void SetUp() override {
    ZeptsimUiSessionTest::SetUp();
    ASSERT_EQ(RunZeptsim(M() + "user add alice").exit, 0);
  }
};

// The lines of a dump that describe visible controls of visible windows: a window line ends the
// part of a hidden page.
std::vector<std::string> VisibleLines(const std::string &dump) {
  std::vector<std::string> lines;
  std::istringstream in(dump);
  std::string line;
  bool shown = true;
  while (std::getline(in, line)) {
    const size_t indent = line.find_first_not_of(' ');
    if (indent == std::string::npos) continue;
    if (line.compare(indent, 6, "#32770") == 0 && indent <= 2) {
      shown = line.find(" visible") != std::string::npos;
      continue;
    }
    if (shown && line.find(" visible") != std::string::npos && line.find(" hidden") == std::string::npos)
      lines.push_back(line);
  }
  return lines;
}

// The text a dump line quotes, its lines split where the dump shows "\r\n".
std::vector<std::string> QuotedLines(const std::string &line) {
  std::vector<std::string> lines;
  const size_t open = line.find('"'), close = line.find("\" (");
  if (open == std::string::npos || close == std::string::npos || close <= open) return lines;
  const std::string text = line.substr(open + 1, close - open - 1);
  size_t at = 0;
  while (at <= text.size()) {
    size_t end = text.find("\\r\\n", at);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(at, end - at));
    at = end + 4;
  }
  return lines;
}

// What a user should never read on a page: an empty check box or radio button, a list showing a
// bare number, a setting ("Output tray: 24") whose value is a number where a name belongs (only
// a per-cent value is a number), an unresolved string id.
std::string Unreadable(const std::string &line) {
  static const std::regex emptyBox(R"(^\s*Button id=-?\d+ "" .* (un)?checked)");
  static const std::regex numberCombo(R"(^\s*ComboBox id=-?\d+ "\d+" )");
  static const std::regex numberSetting(R"(^\s*([^:]*): (\d+)$)");
  if (line.find("is not string-ID") != std::string::npos) return "an unresolved string id";
  if (std::regex_search(line, emptyBox)) return "a check box without a label";
  if (std::regex_search(line, numberCombo)) return "a list showing a raw number";
  for (const std::string &text : QuotedLines(line)) {
    std::smatch m;
    if (std::regex_match(text, m, numberSetting) && m[1].str().find('%') == std::string::npos)
      return "a raw number for " + m[1].str();
  }
  return "";
}

// The captions of buttons for functions the sample printer does not have: none is offered.
const char *const kAbsentFunctions[] = {"Utilities...", "Extensions...", "Rotation...", "Commands...",
                                        "Collation...", "Tray Feed...", "Offsets...", "Actions...",
                                        "Folding...", "Printer stamp", "Separator sheets", "Bin Names..."};

TEST_F(ZeptsimSamplePrinter, TourOfEveryPageAndDialogReadsAsText) {
  struct Stop {
    const char *sheet;
    std::string script;  // shows the page, opens its dialog when it has one, dumps
  };
  std::vector<Stop> stops;
  for (int page = 1; page <= 7; page++) stops.push_back({"document", "page " + std::to_string(page) + "\ndump\n"});
  for (int page = 1; page <= 4; page++) stops.push_back({"device", "page " + std::to_string(page) + "\ndump\n"});
  // The dialogs the pages open: the preset maintenance and save dialogs, the print method,
  // covers, watermark, version, user code, sign-in and custom size dialogs.
  const struct {
    const char *sheet;
    int page;
    int button;
  } dialogs[] = {{"document", 1, 2002}, {"document", 2, 2038}, {"document", 2, 2042}, {"document", 2, 2061},
                 {"document", 3, 2091}, {"document", 2, 2064}, {"document", 7, 2570}, {"document", 7, 2555},
                 {"document", 7, 2554}, {"device", 1, 2182}};
  for (const auto &d : dialogs)
    stops.push_back({d.sheet, "page " + std::to_string(d.page) + "\nclick " + std::to_string(d.button) + "\ndump\n"});

  for (const Stop &stop : stops) {
    SCOPED_TRACE(std::string(stop.sheet) + ": " + stop.script);
    CommandResult r = Open(stop.sheet, stop.script);
    ASSERT_EQ(r.exit, 0) << r.output;
    const std::vector<std::string> lines = VisibleLines(r.output);
    ASSERT_GT(lines.size(), 5u) << r.output;
    for (const std::string &line : lines) {
      EXPECT_EQ(Unreadable(line), "") << line;
      for (const char *caption : kAbsentFunctions)
        EXPECT_EQ(line.find(std::string("\"") + caption + "\""), std::string::npos) << line;
    }
  }
}

// The initial settings page lists the trays of a three-tray printer with its bypass: tray 1 and
// the bypass always, tray 2 and 3 as their units are installed on the device sheet's options
// page, never a fourth, fifth, external or large-capacity tray or a manual feed slot.
TEST_F(ZeptsimSamplePrinter, InstalledTrayUnitsDecideTheTrayLines) {
  struct Row {
    const char *option;  // the options line clicked first, or none
    std::vector<std::string> listed;
  };
  const Row rows[] = {
      {nullptr, {"Tray 1", "Bypass tray"}},
      {"Tray 2 unit", {"Tray 1", "Tray 2", "Bypass tray"}},
      {"Tray 3 unit", {"Tray 1", "Tray 2", "Tray 3", "Bypass tray"}},
  };
  const std::vector<std::string> trays = {"Tray 1", "Tray 2", "Tray 3", "Tray 4", "Tray 5", "External tray",
                                          "Large capacity tray", "Manual feed", "Bypass tray"};
  for (const Row &row : rows) {
    SCOPED_TRACE(row.option ? row.option : "no unit");
    if (row.option) {
      CommandResult set = Open("device", std::string("page 1\nclick 2164 \"") + row.option + "\"\nok\n");
      ASSERT_EQ(set.exit, 0) << set.output;
    }
    CommandResult r = Open("document", "page 7\ndump\ncancel\n");
    ASSERT_EQ(r.exit, 0) << r.output;
    std::vector<std::string> listed;
    for (const std::string &line : VisibleLines(r.output))
      for (const std::string &tray : trays)
        if (line.find("Static id=") != std::string::npos && line.find("\"" + tray + "\"") != std::string::npos)
          listed.push_back(tray);
    std::vector<std::string> want = row.listed;
    std::sort(listed.begin(), listed.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(listed, want) << r.output;
  }
}

// Staple and punch switched on on the finishing page come back in the sheet's settings; stored as
// the user's settings they show in 'settings show' and the job asks the printer for them. A job
// without them asks for neither.
TEST_F(ZeptsimSamplePrinter, FinishingSwitchesReachTheSettingsAndTheJob) {
  struct Row {
    int control;
    const char *item;
    const char *command;
  };
  const Row rows[] = {
      {2099, "zdmFuncSelectStaple", "@PJL SET STAPLE=LEFTTOP\\r\\n"},
      {2098, "zdmFuncSelectPunch", "@PJL SET PUNCH=ON\\r\\n"},
  };
  const std::string text = machine->root() + "/letter.txt";
  zepttest::WriteHostFile(text, "Dear reader\n");
  ASSERT_EQ(RunZeptsim(M() + "--as alice print Office " + text).exit, 0);
  CommandResult plain = RunZeptsim(M() + "--as alice job decode Office 1");
  ASSERT_EQ(plain.exit, 0) << plain.output;

  int job = 1;
  for (const Row &row : rows) {
    SCOPED_TRACE(row.item);
    EXPECT_EQ(plain.output.find(row.command), std::string::npos) << plain.output;
    CommandResult sheet = Open("document", "page Finishing\nclick " + std::to_string(row.control) +
                                               "\nexpect " + std::to_string(row.control) + " checked\nok\n");
    ASSERT_EQ(sheet.exit, 0) << sheet.output;
    EXPECT_TRUE(std::regex_search(sheet.output, std::regex(std::string(row.item) + R"( +\* 1\n)"))) << sheet.output;

    CommandResult set = RunZeptsim(M() + "--as alice settings set Office " + row.item + "=1");
    ASSERT_EQ(set.exit, 0) << set.output;
    CommandResult shown = RunZeptsim(M() + "--as alice settings show Office");
    EXPECT_TRUE(std::regex_search(shown.output, std::regex(std::string(row.item) + R"( +\* 1\n)"))) << shown.output;
    ASSERT_EQ(RunZeptsim(M() + "--as alice print Office " + text).exit, 0);
    CommandResult decoded = RunZeptsim(M() + "--as alice job decode Office " + std::to_string(++job));
    ASSERT_EQ(decoded.exit, 0) << decoded.output;
    EXPECT_NE(decoded.output.find(row.command), std::string::npos) << decoded.output;
  }
}

}  // namespace

}  // namespace test_zeptsim_sample_printer
