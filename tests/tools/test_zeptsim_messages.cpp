// What the tool says when a command fails, and its exit status: each message names the real
// cause (a missing file, a folder that is not there, a Windows error by name, number and text,
// the pages a job has, the names a word may take), and a value the driver does not take exits 1
// however it is written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/machine_fixture.h"
#include "tests/support/run_command.h"
#include "tests/support/zeptsim_fixture.h"

namespace test_zeptsim_messages {

namespace {

using Result = zepttest::CommandResult;  // output holds standard output and standard error
using zepttest::RunZeptsim;

class ZeptsimMessagesTest : public zepttest::ZeptsimOfficeTest {
 protected:
  void SetUp() override {
    ZeptsimOfficeTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_EQ(RunZeptsim(M() + "user add alice").exit, 0);
  }
};

struct Row {
  std::string args;
  int exit;
  std::vector<std::string> parts;   // each a part of the output
  std::vector<std::string> absent;  // none of these in the output
};

void Check(const std::vector<Row> &rows) {
  for (size_t r = 0; r < rows.size(); r++) {
    Result got = RunZeptsim(rows[r].args);
    EXPECT_EQ(got.exit, rows[r].exit) << "row " << r << " (" << rows[r].args << "): " << got.output;
    for (const std::string &p : rows[r].parts)
      EXPECT_NE(got.output.find(p), std::string::npos) << "row " << r << " lacks '" << p << "': " << got.output;
    for (const std::string &p : rows[r].absent)
      EXPECT_EQ(got.output.find(p), std::string::npos) << "row " << r << " has '" << p << "': " << got.output;
  }
}

TEST_F(ZeptsimMessagesTest, FailuresNameTheirCause) {
  // A two-page job of alice's.
  const std::string text = machine->root() + "/two-pages.txt";
  zepttest::WriteHostFile(text, "page one\n\fpage two\n");
  Result printed = RunZeptsim(M() + "--as alice print Office " + text);
  ASSERT_EQ(printed.exit, 0) << printed.output;
  ASSERT_NE(printed.output.find("as job 1 "), std::string::npos) << printed.output;
  const std::string script = machine->root() + "/click.txt";
  zepttest::WriteHostFile(script, "click 99999\n");
  const std::string existing = machine->root();

  const std::vector<Row> rows = {
      // A file that is not there is named before the driver is asked; the driver's status is
      // shown with what it means.
      {M() + "--as alice settings import Office 'C:\\Users\\alice\\nosuch.ini'", 1,
       {"cannot read the settings file C:\\Users\\alice\\nosuch.ini: ERROR_FILE_NOT_FOUND (2)", "nothing stored"},
       {"another model", "status"}},
      {M() + "--as alice settings export Office 'C:\\nosuchdir\\x.zst'", 1,
       {"cannot write the settings file C:\\nosuchdir\\x.zst: ERROR_PATH_NOT_FOUND (3)"}, {}},
      // A standard user's change of a printer's data: the Windows error by name, number and text.
      {M() + "--as alice printer data set Office Tray1Paper binary 0900", 1,
       {"zeptsim: ", "printer 'Office'", "ERROR_ACCESS_DENIED (5): access is denied"}, {}},
      // A control id past the ids there are is a control that is not there.
      {M() + "--as alice ui open Office document --script " + script, 1,
       {"zeptsim: script line 1: no control 99999"}, {"needs a control id"}},  // 3
      {M() + "--as alice job render Office 1 --page 3 --out " + machine->root() + "/p.png", 1,
       {"no page 3: the job has 2 pages"}, {"no drawing records"}},
      // Capabilities by name: an unknown one is refused with the names there are.
      {M() + "caps Office nonsense", 2, {"unknown capability 'nonsense'", "papers", "binnames", "mediatypes"}, {}},
      {"caps --help", 0, {"papers", "binnames", "mediatypes", "DC_"}, {}},
      // A value the driver does not take exits 1, by name or by number, and stores nothing.
      {M() + "--as alice settings set Office dmPaperSize=Bogus", 1,
       {"dmPaperSize=Bogus", "nothing stored", "A4"}, {"stored for"}},
      {M() + "--as alice settings set Office dmPaperSize=9999", 1, {"dmPaperSize=9999", "nothing stored"}, {"stored for"}},
      // A machine is never made over another one: its users, printers and jobs would stay.
      {"machine init " + existing, 1, {"a machine already exists in " + existing}, {"machine ready"}},  // 9
      // The settings API's answers by what they mean, and an error exits 1.
      {M() + "--as alice api Office check", 0, {"check: 3 (API version 3)"}, {}},
      {M() + "--as alice api Office get 99999", 1, {"get 99999: -1 (failed)", "error -1 (not kept below API version 9, or no such handle)"}, {}},
  };
  Check(rows);

  // The existing machine kept its user and its job.
  Result users = RunZeptsim(M() + "user list");
  EXPECT_NE(users.output.find("alice"), std::string::npos) << users.output;
}

// Every command takes a paper by its form name and by its short name, any case, and lists the
// papers the same way when it takes none of them.
TEST_F(ZeptsimMessagesTest, PaperNamesAgreeAcrossCommands) {
  const std::string text = machine->root() + "/note.txt";
  zepttest::WriteHostFile(text, "note\n");
  const std::string papers =
      "A3, A4, A5, B4 (JIS) or B4, B5 (JIS) or B5, Letter, Legal, Executive, Custom size";
  const std::vector<Row> rows = {
      {M() + "--as alice settings set Office dmPaperSize=B4", 0, {"dmPaperSize                        12 "}, {}},
      {M() + "--as alice settings set Office 'dmPaperSize=B4 (JIS)'", 0, {"dmPaperSize                        12 "}, {}},
      {M() + "--as alice settings set Office dmFormName=b4", 0, {"dmPaperSize 12 "}, {}},
      {M() + "--as alice settings set Office 'dmFormName=B4 (JIS)'", 0, {"dmPaperSize 12 "}, {}},
      {M() + "--as alice print Office " + text + " --paper B4", 0, {"as job 1 "}, {}},
      {M() + "--as alice print Office " + text + " --paper 'b4 (jis)'", 0, {"as job 2 "}, {}},  // 5
      {M() + "--as alice print Office " + text + " --paper 'Custom size'", 0, {"as job 3 "}, {}},
      // A paper of the driver's own has no form to name.
      {M() + "--as alice settings set Office 'dmFormName=Custom size'", 1, {"a paper without a form"}, {}},
      // One list of the names, wherever a name is refused.
      {M() + "--as alice settings set Office dmPaperSize=Tabloid", 1, {"names no paper of the printer (" + papers + ")"}, {}},
      {M() + "--as alice settings set Office dmFormName=Tabloid", 1, {"names no paper of the printer (" + papers + ")"}, {}},
      {M() + "--as alice print Office " + text + " --paper Tabloid", 1, {"the papers it offers: " + papers + "\n"}, {}},
  };
  Check(rows);
  // Both jobs named B4 went out on paper 12.
  for (const char *job : {"1", "2"}) {
    Result check = RunZeptsim(M() + "--as alice job check Office " + job);
    EXPECT_NE(check.output.find("\"B4 (JIS)\", paper 12"), std::string::npos) << job << ": " << check.output;
  }
}

}  // namespace

}  // namespace test_zeptsim_messages
