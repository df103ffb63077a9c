// The zeptsim tool's command line as a user meets it: help for the tool and for each command,
// --version, the exit codes, options as "--name value" and "--name=value", "--" before words
// that look like options, and unknown or inapplicable options refused before anything runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/machine_fixture.h"
#include "tests/support/run_command.h"
#include "tests/support/zeptsim_fixture.h"

namespace test_zeptsim_cli {

namespace {

using Result = zepttest::CommandResult;  // output holds standard output and standard error
using zepttest::RunZeptsim;

class ZeptsimCliTest : public zepttest::ZeptsimOfficeTest {};

struct Row {
  std::string args;
  int exit;
  std::vector<std::string> parts;  // each a part of the output
  std::vector<std::string> absent;  // none of these in the output
};

void Check(const Row *rows, size_t count) {
  for (size_t r = 0; r < count; r++) {
    Result got = RunZeptsim(rows[r].args);
    EXPECT_EQ(got.exit, rows[r].exit) << "row " << r << ": " << got.output;
    for (const std::string &p : rows[r].parts)
      EXPECT_NE(got.output.find(p), std::string::npos) << "row " << r << " lacks '" << p << "': " << got.output;
    for (const std::string &p : rows[r].absent)
      EXPECT_EQ(got.output.find(p), std::string::npos) << "row " << r << " has '" << p << "': " << got.output;
  }
}

// Help and the version need no machine and print to standard output.
TEST(ZeptsimCli, HelpAndVersion) {
  const std::string exitCodes = "exit codes:\n  0  done\n  1  the command failed";
  const Row rows[] = {
      {"--help", 0, {"Usage: zeptsim", "print", "settings", exitCodes, "  3  no machine", "  4  no such user"}, {}},
      {"-h", 0, {"Usage: zeptsim"}, {}},
      {"--version", 0, {"zeptsim "}, {"Usage"}},
      // Each command's help lists its own options with their ranges, and only those.
      {"print --help", 0,
       {"Usage: zeptsim print", "PRINTER", "FILE", "standard input", "--copies N", "1 to 9999", "--pages A-B",
        "--landscape", "--paper PAPER", "--title TEXT", exitCodes},
       {"--raw", "--data", "--printer-default"}},
      {"settings show --help", 0, {"Usage: zeptsim settings show", "--raw", "--all"}, {"--copies"}},
      {"settings set --help", 0, {"--printer-default", "NAME=VALUE"}, {"--raw"}},
      {"settings options --help", 0, {"PRINTER", "ITEM"}, {}},
      {"printer add --help", 0, {"--data FILE", "--driver NAME"}, {"--hex"}},
      {"job decode --help", 0, {"--file PATH", "--hex"}, {}},
      {"job --help", 0, {"decode", "list", "save", "delete", "check"}, {}},
      {"print Office --help", 0, {"--copies N"}, {}},  // 10
      // No command, or a family without its verb.
      {"", 2, {"usage: zeptsim"}, {}},
      {"job", 2, {"usage: zeptsim job VERB"}, {}},
      {"frob", 2, {"unknown command 'frob'", "usage: zeptsim"}, {}},
      {"job frob", 2, {"unknown verb 'frob'", "usage: zeptsim job VERB"}, {}},
      {"jobinfo --help", 0, {"set", "show", "clear"}, {}},  // 15
      {"jobinfo set --help", 0, {"PRINTER", "ENTRY", "CATEGORY=TEXT"}, {"--copies"}},
      {"print --help", 0, {"--escape N=TEXT", "--passthrough FILE"}, {}},
  };
  Check(rows, std::size(rows));
}

// Unknown and inapplicable options, missing values and extra words are errors of the command
// line (exit 2) naming what was wrong and the command's usage; nothing is run.
TEST_F(ZeptsimCliTest, RefusedCommandLines) {
  const std::string text = machine->root() + "/note.txt";
  zepttest::WriteHostFile(text, "hello\n");
  const Row rows[] = {
      {M() + "print Office " + text + " --frob", 2, {"unknown option --frob", "usage: zeptsim print PRINTER FILE..."}, {"printed"}},
      {M() + "print Office " + text + " --frob=2", 2, {"unknown option --frob"}, {"printed"}},
      {M() + "print Office " + text + " --raw", 2, {"unknown option --raw"}, {"printed"}},  // another command's
      {M() + "user list --raw", 2, {"unknown option --raw", "usage: zeptsim user list"}, {"Administrator"}},
      {M() + "job list Office --copies 2", 2, {"unknown option --copies"}, {}},
      {M() + "--frob user list", 2, {"unknown option --frob"}, {"Administrator"}},  // 5
      {M() + "print Office " + text + " --copies", 2, {"--copies needs a value"}, {"printed"}},
      {M() + "printer add Other --driver", 2, {"--driver needs a value"}, {}},
      {M() + "user list extra", 2, {"unexpected word 'extra'"}, {}},
      {M() + "job list", 2, {"PRINTER is required", "usage: zeptsim job list PRINTER"}, {}},
      {M() + "print Office", 2, {"FILE is required"}, {}},  // 10
      {M() + "settings options Office dmCopies --raw", 2, {"unknown option --raw"}, {"not built yet"}},
      {M() + "print Office " + text + " --escape", 2, {"--escape needs a value"}, {"printed"}},
      {M() + "jobinfo show Office --escape 111=x", 2, {"unknown option --escape"}, {}},
  };
  Check(rows, std::size(rows));
  // Nothing was printed by any of them.
  Result jobs = RunZeptsim(M() + "job list Office");
  EXPECT_EQ(jobs.exit, 0) << jobs.output;
  EXPECT_EQ(jobs.output.find(".txt"), std::string::npos) << jobs.output;
}

// Options take their value as "--name value" or "--name=value", anywhere among the words, and
// the tool's own options may follow the command; after "--" every word is a word.
TEST_F(ZeptsimCliTest, OptionFormsAndDoubleDash) {
  const std::string dir = machine->root();
  zepttest::WriteHostFile(dir + "/note.txt", "hello\n");
  zepttest::WriteHostFile(dir + "/--title", "a file named like an option\n");
  const Row rows[] = {
      {M() + "print Office " + dir + "/note.txt --copies=3", 0, {"as job 1 ", "(3 copies asked of the driver)"}, {}},
      {M() + "print --copies 2 Office " + dir + "/note.txt", 0, {"as job 2 ", "(2 copies asked of the driver)"}, {}},
      {M() + "print Office " + dir + "/note.txt --title=Quarterly --pages=1", 0, {"as job 3 "}, {}},
      {"print Office " + dir + "/note.txt " + M(), 0, {"as job 4 "}, {}},  // --machine after the words
      {M() + "print Office " + dir + "/note.txt --copies=0", 2, {"--copies takes"}, {"printed"}},
      {"--machine=" + dir + " job list -- Office", 0, {"Quarterly"}, {}},  // 5
  };
  Check(rows, std::size(rows));
  // In the machine's folder, "--" makes the file named "--title" a file; without it, "--title"
  // is the option and wants a value.
  const std::string inDir = "cd '" + dir + "' && " + ZEPT_ZEPTSIM_PATH + " " + M();
  Result plain = zepttest::RunCommand(inDir + "print Office --title 2>&1");
  EXPECT_EQ(plain.exit, 2) << plain.output;
  EXPECT_NE(plain.output.find("--title needs a value"), std::string::npos) << plain.output;
  Result dashed = zepttest::RunCommand(inDir + "print Office -- --title 2>&1");
  EXPECT_EQ(dashed.exit, 0) << dashed.output;
  EXPECT_NE(dashed.output.find("as job 5 "), std::string::npos) << dashed.output;
  Result listed = RunZeptsim(M() + "job list Office");
  EXPECT_NE(listed.output.find(" --title\n"), std::string::npos) << listed.output;
}

}  // namespace

}  // namespace test_zeptsim_cli
