// The README's command blocks run as written: every indented command line of the README, in
// order, on a fresh machine, each succeeding. The blocks' machine folder (/tmp/m) becomes a
// temporary one, `zeptsim` the tool of this build, and the commands run in a scratch folder that
// holds the repository's data/ (so the files they print resolve and the files they write land
// there). Lines that run the project's own scripts (scripts/setup, scripts/demo, scripts/test)
// are the set-up and test commands themselves and are not run here.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/machine_fixture.h"
#include "tests/support/run_command.h"

namespace test_readme_commands {

namespace {

namespace fs = std::filesystem;

// The lines of the README's indented blocks (four spaces after a blank line or another block
// line), in order, without their indent.
std::vector<std::string> BlockLines(const std::string &readme) {
  std::vector<std::string> lines;
  std::istringstream in(readme);
  std::string line;
  bool blank_or_block = true;
  while (std::getline(in, line)) {
    bool block = line.rfind("    ", 0) == 0 && line.find_first_not_of(' ') != std::string::npos;
    if (block && blank_or_block) lines.push_back(line.substr(4));
    blank_or_block = block || line.find_first_not_of(' ') == std::string::npos;
  }
  return lines;
}

std::string ReplaceAll(std::string s, const std::string &from, const std::string &to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
  return s;
}

class ReadmeCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/zeptreadme.XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(tmpl));
    scratch = tmpl;
    fs::create_directory_symlink(std::string(ZEPT_SOURCE_DIR) + "/data", scratch + "/data");
    machine = scratch + "/m";
  }
  void TearDown() override {
    zepttest::RunCommand(std::string(ZEPT_ZEPTSIM_PATH) + " --machine " + machine + " ui close >/dev/null 2>&1");
    std::error_code ec;
    fs::remove_all(scratch, ec);
  }
  std::string scratch, machine;
};

TEST_F(ReadmeCommands, EveryBlockLineRunsOnAFreshMachine) {
  std::vector<std::string> lines = BlockLines(zepttest::ReadHostFile(std::string(ZEPT_SOURCE_DIR) + "/README.md"));
  std::string tool_dir = fs::path(ZEPT_ZEPTSIM_PATH).parent_path().string();
  int run = 0;
  bool saw_path = false;
  for (size_t i = 0; i < lines.size(); i++) {
    const std::string &line = lines[i];
    if (line.rfind("scripts/", 0) == 0 || line.rfind("sudo scripts/", 0) == 0) continue;
    if (line.rfind("export PATH=", 0) == 0) {
      // The tool is where scripts/demo builds it; this build's tool stands in for it.
      EXPECT_NE(std::string::npos, line.find("$PWD/build-rel/tools/zeptsim")) << line;
      saw_path = true;
      continue;
    }
    ASSERT_EQ(0u, line.rfind("zeptsim ", 0)) << "block line " << i << " is neither a script nor a zeptsim command: " << line;
    std::string command = "cd " + scratch + " && PATH=" + tool_dir + ":$PATH " + ReplaceAll(line, "/tmp/m", machine) + " 2>&1";
    zepttest::CommandResult r = zepttest::RunCommand(command);
    EXPECT_EQ(0, r.exit) << "README block line " << i << ": " << line << "\n" << r.output;
    if (r.exit != 0) break;  // the lines after it build on what it did
    run++;
  }
  EXPECT_TRUE(saw_path) << "the README says how to put the tool on the PATH";
  EXPECT_GE(run, 10) << "the README's command blocks were found";
}

// The extraction itself: indented blocks after a blank line, not indented continuation lines of
// a list item.
TEST(ReadmeBlockLines, TakesIndentedBlocksOnly) {
  const char *text =
      "Intro\n\n    zeptsim a\n    zeptsim b\n\nText\n- item\n    continued\n\n    zeptsim c\n";
  std::vector<std::string> want = {"zeptsim a", "zeptsim b", "zeptsim c"};
  EXPECT_EQ(want, BlockLines(text));
}

}  // namespace

}  // namespace test_readme_commands
