// The zeptsim tool's jobs: 'job list', 'job save' and 'job delete' on a spooled document, with
// the owner's rights, errors and exit codes.
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/wait.h>

#include <string>

#include <windows.h>
#include <winspool.h>
#include "tests/support/machine_fixture.h"
#include "tests/support/run_command.h"
#include "zeptsim/spooler.h"
#include "zeptsim/users.h"

namespace test_zeptsim_job {

namespace {

using Result = zepttest::CommandResult;  // output holds standard output and standard error

// The trailing redirection folds standard error into standard output, so a test can look for an
// error message and normal output in the same string.
Result RunTool(const std::string &args) {
  return zepttest::RunCommand(std::string(ZEPT_ZEPTSIM_PATH) + " " + args + " 2>&1");
}

class ZeptsimJobTest : public zepttest::MachineTest {
 protected:
  // Ends with a blank so that a subcommand or a further option such as --as can be appended
  // directly.
  std::string M() const { return "--machine " + machine->root() + " "; }
  // A failed ASSERT leaves the test body at once, possibly while the process still acts as alice.
  // Resetting the user here keeps that from reaching the next test.
  void TearDown() override {
    ZeptProcessSetUser("Administrator", 1);
    MachineTest::TearDown();
  }
};

TEST_F(ZeptsimJobTest, ListSaveDelete) {
  ASSERT_EQ(RunTool(M() + "user add alice").exit, 0);
  ASSERT_EQ(RunTool(M() + "user add bob").exit, 0);
  Result add = RunTool(M() + "printer add Office");
  ASSERT_EQ(add.exit, 0) << add.output;
  // alice prints a document.
  ASSERT_TRUE(ZeptProcessSetUser("alice", 1));
  // The job is spooled from the test process itself, under the user set just above, so alice
  // becomes its owner. The rows below depend on that ownership.
  HANDLE h = nullptr;
  PRINTER_DEFAULTSW d = {nullptr, nullptr, PRINTER_ACCESS_USE};
  ASSERT_TRUE(OpenPrinterW((LPWSTR)u"Office", &h, &d));
  DOC_INFO_1W di = {(LPWSTR)u"Letter", nullptr, (LPWSTR)u"RAW"};
  // StartDocPrinterW returns the job's id, or 0 on failure. The id goes into the tool's arguments
  // and the spool file's name.
  DWORD job = StartDocPrinterW(h, 1, (LPBYTE)&di);
  ASSERT_NE(job, 0u);
  DWORD written = 0;
  ASSERT_TRUE(StartPagePrinter(h));
  // Nine bytes, without the string's terminator; row 5 checks both this count and the saved
  // content.
  ASSERT_TRUE(WritePrinter(h, (LPVOID)"job bytes", 9, &written));
  ASSERT_TRUE(EndPagePrinter(h));
  ASSERT_TRUE(EndDocPrinter(h));
  ClosePrinter(h);
  ASSERT_TRUE(ZeptProcessSetUser("Administrator", 1));

  const std::string id = std::to_string(job), out = machine->root() + "/saved.bin";
  struct Row {
    std::string args;
    int exit;
    const char *output;  // a part of the output
    const char *absent;  // text that must not appear (or null)
  };
  // The rows run in order on one machine and share the job. Bob's refused attempts come before
  // alice's successful ones, and the deletion in row 9 is what rows 10 and 11 observe. Exit code 1
  // means a well-formed request failed, such as the unknown id 99999; 2 means bad usage, such as
  // 12x or id 0.
  const Row rows[] = {
      {M() + "job list Office", 0, "Letter", nullptr},  // 0
      {M() + "job list Office", 0, "alice", nullptr},
      {M() + "job list Nowhere", 1, "no printer 'Nowhere'", nullptr},
      {M() + "job list", 2, "usage: zeptsim job list PRINTER", nullptr},
      {M() + "--as bob job save Office " + id + " " + out, 1, "access denied to the spool file", nullptr},
      {M() + "--as alice job save Office " + id + " " + out, 0, "(9 bytes)", nullptr},  // 5
      {M() + "job save Office 99999 " + out, 1, "no job 99999", nullptr},
      {M() + "job save Office 12x " + out, 2, "usage: zeptsim job save", nullptr},
      {M() + "--as bob job delete Office " + id, 1, "access denied to job", nullptr},
      {M() + "--as alice job delete Office " + id, 0, "deleted job", nullptr},
      {M() + "job list Office", 0, "document", "Letter"},  // 10: gone
      {M() + "job delete Office " + id, 1, "no job", nullptr},
      {M() + "job delete Office 0", 2, "usage: zeptsim job delete", nullptr},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    Result r = RunTool(rows[i].args);
    EXPECT_EQ(r.exit, rows[i].exit) << "row " << i << ": " << r.output;
    EXPECT_NE(r.output.find(rows[i].output), std::string::npos) << "row " << i << ": " << r.output;
    if (rows[i].absent) {
      EXPECT_EQ(r.output.find(rows[i].absent), std::string::npos) << "row " << i << ": " << r.output;
    }
    // Tied to the position of alice's save in the table: a row inserted before it must move this
    // index too.
    if (i == 5) { EXPECT_EQ(zepttest::ReadHostFile(out), "job bytes"); }
  }
  // The deleted job's spool file went with it.
  char five[8];
  // Spool files are named by the id padded to five digits, so job 1 gives 00001.
  snprintf(five, sizeof five, "%05u", job);
  EXPECT_FALSE(zepttest::HostFileExists(machine->root() + "/drive_c/Windows/System32/spool/PRINTERS/" + five + ".SPL"));
}

// 'job list' names a job's status by its JOB_STATUS_* bits ("queued" for none, a bit without a
// name in hex); --raw gives the number.
TEST_F(ZeptsimJobTest, ListNamesTheStatus) {
  Result add = RunTool(M() + "printer add Office");
  ASSERT_EQ(add.exit, 0) << add.output;
  struct Row {
    DWORD status;
    // The closing blank makes the match cover the end of the status text: "PAUSED " would not
    // match a status that continues with another name.
    const char *shown;  // after the id
    const char *raw;
  };
  // The raw values are the bits combined: 0x10 and 0x40 give 0x50, and 0x1000 with the unnamed
  // 0x100000 gives 0x101000.
  const Row rows[] = {
      {0, "queued ", "0x00000000 "},
      {JOB_STATUS_PAUSED, "PAUSED ", "0x00000001 "},
      {JOB_STATUS_BLOCKED_DEVQ, "BLOCKED_DEVQ ", "0x00000200 "},
      {JOB_STATUS_PRINTING | JOB_STATUS_PAPEROUT, "PRINTING|PAPEROUT ", "0x00000050 "},
      {JOB_STATUS_COMPLETE | 0x00100000, "COMPLETE|0x100000 ", "0x00101000 "},
  };
  // Jobs are added in table order to a new printer, and the checks below rely on row r having id r
  // + 1.
  for (const Row &r : rows) {
    ZEPT_JOB job = {};
    job.pDocument = u"report";
    job.Status = r.status;
    ASSERT_NE(ZeptAddJob(u"Office", &job), 0u);
  }
  Result named = RunTool(M() + "job list Office"), raw = RunTool(M() + "job list Office --raw");
  ASSERT_EQ(named.exit, 0) << named.output;
  ASSERT_EQ(raw.exit, 0) << raw.output;
  for (size_t r = 0; r < std::size(rows); r++) {
    char id[16];
    // The leading newline ties the id to the start of a line, and the padding to six columns puts
    // the status right after it. Row 0 searches for a newline, "1", six blanks and then "queued ".
    snprintf(id, sizeof id, "\n%-6zu ", r + 1);
    EXPECT_NE(named.output.find(id + std::string(rows[r].shown)), std::string::npos) << "row " << r << "\n" << named.output;
    EXPECT_NE(raw.output.find(id + std::string(rows[r].raw)), std::string::npos) << "row " << r << "\n" << raw.output;
  }
}

}  // namespace

}  // namespace test_zeptsim_job
