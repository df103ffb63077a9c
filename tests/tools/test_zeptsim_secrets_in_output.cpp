// Secrets given to the system through the tool -- a user code, a secure-print (job) password, a
// network key and an authentication password, by the administrator's install ini, the
// job-information library, the settings, the settings API and escapes before a printed
// document -- show in no output of the tool, in no log the system keeps (message boxes, the
// job-information library's calls, job records, the job's decoded stream), in no settings file
// it exports and in no file of the machine, except the user code in the two stores the install
// keeps it in for every user.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/machine_fixture.h"
#include "tests/support/secret_scan.h"
#include "tests/support/zeptsim_fixture.h"
#include "zeptsim/users.h"

namespace test_zeptsim_secrets_in_output {

namespace {

using zepttest::CommandResult;
using zepttest::RunZeptsim;

class ZeptsimSecretsTest : public zepttest::MachineTest {
 protected:
  void TearDown() override {
    ZeptProcessSetUser("Administrator", 1);
    MachineTest::TearDown();
  }
  std::string M() const { return "--machine " + machine->root() + " "; }
};

TEST_F(ZeptsimSecretsTest, NoSecretInAnyOutputLogOrFile) {
  const std::string userCode = "86420975", jobPassword = "7392581", networkKey = "NkSecret42",
                    authPassword = "AuPass8642";
  const std::u16string ini = u"\xFEFF[Office]\r\nSetUserCode=86420975\r\nSetAuthenticationNetworkKey=NkSecret42\r\n";
  const std::string iniHost = machine->root() + "/ZEPT.ini", note = machine->root() + "/note.txt";
  zepttest::WriteHostFile(iniHost, std::string(reinterpret_cast<const char *>(ini.data()), ini.size() * 2));
  zepttest::WriteHostFile(note, "one line\n");

  struct Step {
    std::string args;
    int exit;  // -1: a refusal is the driver's to give; the output is still looked at
  };
  const Step steps[] = {
      {"file put " + iniHost + " 'C:\\Windows\\System32\\ZEPT.ini'", 0},
      {"printer add Office", 0},
      {"driver ini set ZEPTAPIVer 16", 0},
      {"user add alice", 0},
      {"jobinfo log on", 0},
      // 5
      {"--as alice jobinfo set Office usercode=" + userCode + " jobpassword=" + jobPassword +
           " networkkey=" + networkKey + " authpassword=" + authPassword,
       0},
      {"--as alice settings set Office zdmUserCode=" + userCode + " zdmJOBPassword=" + jobPassword, 0},
      {"--as alice api Office enable init 16 set 10 version=3 method=1 job-password=" + jobPassword +
           " set 60 mode=1 network-key=" + networkKey + " set 59 mode=1 user=alice password=" + authPassword +
           " get 10 3 get 59 1 get 60 1 disable",
       -1},
      {"--as alice print Office " + note + " --escape 111=" + userCode + " --escape 113=" + jobPassword +
           " --escape 124=" + networkKey + " --escape 125=" + authPassword,
       0},
      {"--as alice jobinfo show Office", 0},
      // 10
      {"--as alice usercode show Office", 0},
      {"--as alice ui log", 0},
      {"jobinfo log", 0},
      {"job list Office", 0},
      {"job decode Office 1", 0},
      {"printer data list Office", 0},
      {"--as alice settings show Office --all", 0},
      // 15
      {"--as alice settings export Office 'C:\\Users\\alice\\out.zst'", 0},
  };
  std::string seen;
  for (size_t r = 0; r < std::size(steps); r++) {
    CommandResult got = RunZeptsim(M() + steps[r].args);
    if (steps[r].exit >= 0) {
      EXPECT_EQ(steps[r].exit, got.exit) << "step " << r << ": " << got.output;
    }
    seen += got.output;
    if (r == 0) std::filesystem::remove(iniHost);  // the host copy the administrator wrote
  }
  for (const std::string &secret : {userCode, jobPassword, networkKey, authPassword}) {
    EXPECT_EQ(seen.find(secret), std::string::npos) << secret << "\n" << seen;
    for (const std::string &form : {secret, zepttest::Wide(secret)}) {
      for (const std::string &file : zepttest::FilesHolding(machine->root(), form)) {
        // The user-code ini and the install's record for every user of the printer hold the
        // installed code by design.
        const bool store = secret == userCode && (file.ends_with("/_zept/zoruser.ini") ||
                                                  file.ends_with("/spool/drivers/x64/3/zorinst.ini"));
        EXPECT_TRUE(store) << secret << " in " << file;
      }
    }
  }
}

}  // namespace

}  // namespace test_zeptsim_secrets_in_output
