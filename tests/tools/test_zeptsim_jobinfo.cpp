// The zeptsim tool's 'jobinfo' and the job information a printed job carries: set, shown with
// the secrets masked, cleared; printed as the user who stored it, as another user, with the
// spooler naming the owner "UNKNOWN", and with the library in each refusing state; 'print
// --escape' and '--passthrough'. The printer's model prints the user code in its job start.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "tests/support/machine_fixture.h"
#include "tests/support/run_command.h"
#include "tests/support/zeptsim_fixture.h"
#include "zeptsim/machine.h"
#include "zeptsim/users.h"

namespace test_zeptsim_jobinfo {

namespace {

using zepttest::CommandResult;
using zepttest::RunZeptsim;

// The sample model whose job start prints the user code as a PJL line.
std::string UserCodeModel() {
  std::string model = zepttest::ReadHostFile(ZEPT_SOURCE_DIR "/data/models/zept148.zmd");
  const std::string start = "*CommandGroup: JobStart {\r\n  Type: StringType 1\r\n";
  const std::string strings = "*% ---- Command strings";
  const size_t at = model.find(start), node = model.find(strings);
  if (at == std::string::npos || node == std::string::npos) return "";
  model.insert(at + start.size(), "  Type: GroupType *ZVX_IDC_USERCODE_EDIT_USERCODE\r\n");
  model.insert(node, "*OpenUI *ZVX_IDC_USERCODE_EDIT_USERCODE: String\r\n"
                     "*OptionCommand: {\"@PJL SET USERCODE=%\"\" \"%\"<0D0A>\"}\r\n*CloseUI\r\n");
  return model;
}

class JobInfoToolTest : public zepttest::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    const std::string model = UserCodeModel();
    ASSERT_FALSE(model.empty());
    modelPath = machine->root() + "/usercode.zmd";
    zepttest::WriteHostFile(modelPath, model);
    textPath = machine->root() + "/page.txt";
    zepttest::WriteHostFile(textPath, "hello\n");
    CommandResult add = RunZeptsim(M() + "printer add Office --data " + modelPath);
    ASSERT_EQ(add.exit, 0) << add.output;
    CommandResult user = RunZeptsim(M() + "user add bob");
    ASSERT_EQ(user.exit, 0) << user.output;
  }
  void TearDown() override {
    ZeptProcessSetUser("Administrator", 1);
    MachineTest::TearDown();
  }
  std::string M() const { return "--machine " + machine->root() + " "; }

  // Prints the text file (with `extra` options, as `as` when given) and returns the job's bytes
  // ("" when printing failed; the tool's output in `output`).
  std::string PrintedJob(const std::string &extra, const std::string &as, std::string &output) {
    const std::string who = as.empty() ? "" : "--as " + as + " ";
    CommandResult printed = RunZeptsim(M() + who + "print Office " + textPath + " " + extra);
    output = printed.output;
    if (printed.exit != 0) return "";
    const size_t at = printed.output.find(" as job ");
    if (at == std::string::npos) return "";
    const std::string job = std::to_string(atoi(printed.output.c_str() + at + 8));
    const std::string saved = machine->root() + "/job" + job + ".bin";
    CommandResult save = RunZeptsim(M() + "job save Office " + job + " " + saved);
    return save.exit == 0 ? zepttest::ReadHostFile(saved) : "";
  }
  static std::string UserCodeLine(const std::string &job) {
    const size_t at = job.find("@PJL SET USERCODE=\"");
    return at == std::string::npos ? "(none)" : job.substr(at, job.find('\n', at) - at + 1);
  }

  std::string modelPath, textPath;
};

// set, show and clear: secrets are masked, other texts shown; bad entries are usage errors.
TEST_F(JobInfoToolTest, SetShowClear) {
  CommandResult set = RunZeptsim(M() + "jobinfo set Office usercode=U7654321 owner=Ann \"authpassword=top secret\"");
  ASSERT_EQ(set.exit, 0) << set.output;
  CommandResult show = RunZeptsim(M() + "jobinfo show Office");
  ASSERT_EQ(show.exit, 0) << show.output;
  EXPECT_EQ(show.output,
            "usercode        ********\n"
            "owner           Ann\n"
            "jobpassword     -\n"
            "userid          -\n"
            "document        -\n"
            "telno           -\n"
            "telline         -\n"
            "storedpassword  -\n"
            "authuser        -\n"
            "authpassword    ********\n"
            "networkkey      -\n");
  // Another user's view is empty.
  CommandResult other = RunZeptsim(M() + "--as bob jobinfo show Office");
  ASSERT_EQ(other.exit, 0) << other.output;
  EXPECT_EQ(other.output.find("Ann"), std::string::npos) << other.output;
  EXPECT_EQ(other.output.find("********"), std::string::npos) << other.output;

  struct Row {
    std::string args;
    int exit;
    std::string says;
  };
  const Row kRows[] = {
      {"jobinfo clear Office owner", 0, ""},
      {"jobinfo set Office colour=red", 2, "'colour' is no category"},
      {"jobinfo set Office usercode", 2, "'usercode' is no CATEGORY=TEXT"},
      {"jobinfo set Office", 2, "usage"},
      {"jobinfo clear Office nothing", 2, "'nothing' is no category"},
      // 5
      {"jobinfo show Nowhere", 1, "no printer 'Nowhere'"},
      {"jobinfo set Office owner=" + std::string(1100, 'x'), 2, "longer than 1024"},
  };
  for (size_t r = 0; r < std::size(kRows); r++) {
    CommandResult got = RunZeptsim(M() + kRows[r].args);
    EXPECT_EQ(got.exit, kRows[r].exit) << "row " << r << ": " << got.output;
    EXPECT_NE(got.output.find(kRows[r].says), std::string::npos) << "row " << r << ": " << got.output;
  }
  show = RunZeptsim(M() + "jobinfo show Office");
  EXPECT_NE(show.output.find("owner           -\n"), std::string::npos) << show.output;
  EXPECT_NE(show.output.find("usercode        ********\n"), std::string::npos) << show.output;
  ASSERT_EQ(RunZeptsim(M() + "jobinfo clear Office").exit, 0);
  show = RunZeptsim(M() + "jobinfo show Office");
  EXPECT_EQ(show.output.find("********"), std::string::npos) << show.output;
}

// The user code stored by a user reaches that user's job and nobody else's; the owner
// "UNKNOWN" counts as the caller; each refusing state of the library leaves the job's own value.
TEST_F(JobInfoToolTest, PrintedJobsCarryTheOwnersUserCode) {
  ASSERT_EQ(RunZeptsim(M() + "jobinfo set Office usercode=U7654321 authpassword=pw").exit, 0);
  struct Row {
    const char *as;       // "" the administrator who stored it
    const char *unknown;  // spool.unknown
    const char *state;    // jobinfo.state
    const char *line;     // "(none)": an empty user code writes no line
  };
  const Row kRows[] = {
      {"", "0", "", "@PJL SET USERCODE=\"U7654321\"\r\n"},
      {"bob", "0", "", "(none)"},
      {"", "1", "", "@PJL SET USERCODE=\"U7654321\"\r\n"},
      {"", "0", "refuse642", "(none)"},
      {"", "0", "answer13", "(none)"},
      // 5
      {"", "0", "empty", "(none)"},
      {"", "0", "huge", "(none)"},
      {"", "0", "failtransform", "@PJL SET USERCODE=\"U7654321\"\r\n"},
  };
  for (size_t r = 0; r < std::size(kRows); r++) {
    ASSERT_EQ(RunZeptsim(M() + "machine set spool.unknown " + kRows[r].unknown).exit, 0) << "row " << r;
    ASSERT_EQ(RunZeptsim(M() + "machine set jobinfo.state " + (kRows[r].state[0] ? kRows[r].state : "\"\"")).exit, 0)
        << "row " << r;
    std::string output;
    const std::string job = PrintedJob("", kRows[r].as, output);
    ASSERT_FALSE(job.empty()) << "row " << r << ": " << output;
    EXPECT_EQ(kRows[r].line, UserCodeLine(job)) << "row " << r;
    EXPECT_EQ(job.find("pw"), std::string::npos) << "row " << r << ": the password in the clear";
  }
}

// --escape sets a job string before the document; the stored job information still wins.
// --passthrough is refused by a job that is no job-binder job; bad options are usage errors.
TEST_F(JobInfoToolTest, PrintEscapesAndPassThrough) {
  struct Row {
    std::string stored;  // the user code in the library ("" none)
    std::string extra;
    int exit;
    std::string line;  // the job's user code line, or the tool's words on failure
  };
  const std::string binary = machine->root() + "/raw.bin";
  zepttest::WriteHostFile(binary, std::string("\x1b%-12345X", 9));
  const Row kRows[] = {
      {"", "--escape 111=E1234567", 0, "@PJL SET USERCODE=\"E1234567\"\r\n"},
      {"", "--escape 111=E123456789", 0, "@PJL SET USERCODE=\"E1234567\"\r\n"},
      {"S7654321", "--escape 111=E1234567", 0, "@PJL SET USERCODE=\"S7654321\"\r\n"},
      {"", "--escape 111=A --escape 112=Owner", 0, "@PJL SET USERCODE=\"A\"\r\n"},
      {"", "--escape 121=C:\\Windows\\win.ini", 1, "the driver refused escape 121"},
      // 5
      {"", "--escape 19=x", 2, "--escape takes N=TEXT"},
      {"", "--escape 111", 2, "--escape takes N=TEXT"},
      {"", "--passthrough " + binary, 1, "takes no pass-through bytes"},
      {"", "--passthrough " + machine->root() + "/missing.bin", 1, "missing.bin"},
  };
  for (size_t r = 0; r < std::size(kRows); r++) {
    ASSERT_EQ(RunZeptsim(M() + "jobinfo clear Office").exit, 0) << "row " << r;
    if (!kRows[r].stored.empty()) {
      ASSERT_EQ(RunZeptsim(M() + "jobinfo set Office usercode=" + kRows[r].stored).exit, 0) << "row " << r;
    }
    std::string output;
    const std::string job = PrintedJob(kRows[r].extra, "", output);
    if (kRows[r].exit == 0) {
      ASSERT_FALSE(job.empty()) << "row " << r << ": " << output;
      EXPECT_EQ(kRows[r].line, UserCodeLine(job)) << "row " << r;
    } else {
      EXPECT_TRUE(job.empty()) << "row " << r;
      EXPECT_NE(output.find(kRows[r].line), std::string::npos) << "row " << r << ": " << output;
    }
  }
}

// The administrator's installed user code reaches the jobs of a user who already has settings
// and stored no code of his own; his own code, once stored, wins. Printer data, which every
// user of the printer reads, holds none of the install's secrets.
TEST_F(JobInfoToolTest, InstalledUserCodeReachesEveryUsersJobs) {
  std::string output;
  ASSERT_EQ("(none)", UserCodeLine(PrintedJob("", "bob", output))) << output;  // bob's settings exist
  ASSERT_EQ(RunZeptsim(M() + "printer delete Office").exit, 0);
  const std::u16string ini =
      u"\xFEFF[Office]\r\nSetUserCode=12345678\r\nSetAuthenticationNetworkKey=NetKey77\r\n"
      u"SetAuthenticationUserName=AuthUser5\r\n";
  const std::string host = machine->root() + "/ZEPT.ini";
  zepttest::WriteHostFile(host, std::string(reinterpret_cast<const char *>(ini.data()), ini.size() * 2));
  ASSERT_EQ(RunZeptsim(M() + "file put " + host + " 'C:\\Windows\\System32\\ZEPT.ini'").exit, 0);
  CommandResult add = RunZeptsim(M() + "printer add Office --data " + modelPath);
  ASSERT_EQ(add.exit, 0) << add.output;

  struct Row {
    const char *as;
    const char *stores;  // the user code the user stores first ("" none)
    const char *line;
  };
  const Row kRows[] = {
      {"bob", "", "@PJL SET USERCODE=\"12345678\"\r\n"},
      {"Administrator", "", "@PJL SET USERCODE=\"12345678\"\r\n"},
      {"bob", "555", "@PJL SET USERCODE=\"555\"\r\n"},
      {"Administrator", "", "@PJL SET USERCODE=\"12345678\"\r\n"},  // bob's code stays his
  };
  for (size_t r = 0; r < std::size(kRows); r++) {
    if (kRows[r].stores[0]) {
      CommandResult set =
          RunZeptsim(M() + "--as " + kRows[r].as + " jobinfo set Office usercode=" + kRows[r].stores);
      ASSERT_EQ(set.exit, 0) << "row " << r << ": " << set.output;
    }
    EXPECT_EQ(kRows[r].line, UserCodeLine(PrintedJob("", kRows[r].as, output))) << "row " << r << ": " << output;
  }

  CommandResult data = RunZeptsim(M() + "printer data list Office");
  ASSERT_EQ(data.exit, 0) << data.output;
  // Each secret as 8-bit and as UTF-16 bytes, in the listing's hex.
  auto hex = [](const std::string &text, bool wide) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : text) {
      out += {digits[c >> 4], digits[c & 15]};
      if (wide) out += "00";
    }
    return out;
  };
  std::string listing = data.output;
  for (char &c : listing) c = char(tolower((unsigned char)c));
  for (const char *secret : {"12345678", "NetKey77"})
    for (bool wide : {false, true})
      EXPECT_EQ(listing.find(hex(secret, wide)), std::string::npos) << secret << "\n" << data.output;
  EXPECT_NE(data.output.find("UserCodeUse"), std::string::npos) << "the code's use is kept\n" << data.output;
}

}  // namespace

}  // namespace test_zeptsim_jobinfo
