// A terminal server's printers and their print server through the zeptsim tool: printers bound
// to a server before they are added take the server's configuration at their set-up (files,
// printer data, devmode), the fetched settings reach the first user who applies them, a type 17
// server leaves the printer's first install stamp out as for a client, a type 19 server is only
// told to clear, a name with '|' and ':' fetches nothing, and the command lines refused.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/zeptsim_fixture.h"
#include "zeptsim/users.h"

namespace test_zeptsim_server {

namespace {

using zepttest::CommandResult;
using zepttest::ReadHostFile;
using zepttest::RunZeptsim;
using zepttest::WriteHostFile;

// Fixture for tests that drive the tool by command line. What one command leaves for the next
// lives under the machine's root folder, so the order of the Run calls is part of what each test
// checks.
class ZeptsimServerTest : public zepttest::MachineTest {
 protected:
  void TearDown() override {
    // The current user is state of the process, so it is put back to Administrator before the base
    // class tears the machine down.
    ZeptProcessSetUser("Administrator", 1);
    MachineTest::TearDown();
  }
  std::string M() const { return "--machine " + machine->root() + " "; }
  CommandResult Run(const std::string &args) { return RunZeptsim(M() + args); }
  // A host file in the machine's folder for 'server file'; its path.
  std::string HostFile(const std::string &name, const std::string &bytes) {
    // The file lies beside drive_c, not in it, so a file found later on the machine's drive was
    // put there by the tool and not by this helper.
    const std::string path = machine->root() + "/" + name;
    WriteHostFile(path, bytes);
    return path;
  }
  std::string MachineFile(const std::string &drivePath) { return ReadHostFile(machine->root() + "/drive_c/" + drivePath); }
  // The lines of an ini section of a host file, up to the next section.
  static std::string Section(const std::string &ini, const std::string &name) {
    // The line end is part of the search, so the header has to match as a whole line. The result
    // starts with the header itself: a section without keys still gives a non-empty string.
    const size_t at = ini.find("[" + name + "]\r\n");
    if (at == std::string::npos) return "";
    // Starting at `at + 1` skips this section's own bracket. For "[A]\r\nx=1\r\n[B]\r\n" the
    // result is "[A]\r\nx=1", without the last line end.
    const size_t end = ini.find("\r\n[", at + 1);
    return ini.substr(at, end == std::string::npos ? std::string::npos : end - at);
  }
  // Call it after 'server add SRV', since 'server file' refuses an unknown server, and before
  // 'printer add', whose set-up does the fetching.
  void SetUpServer() {
    // Held in a named string because the table below keeps its c_str() pointers until the loop has
    // ended.
    const std::string preset = "[Shared]\r\nZstVersion=322\r\nZstMachine=148\r\nZstLanguage=1\r\nZstOSKind=2\r\n"
                               "zdmFuncSelectDuplex=1\r\n";
    // The entries of zeptset.ini differ in their paths: PresetList0 is plain, PresetList1 climbs
    // with "..\..\" but ends in x.zst, which the server does have, PresetList2 ends in a name with
    // a colon, and PresetList3 climbs with slashes of both kinds. The server gets no file for the
    // last two.
    const struct {
      const char *name, *path, *bytes;
    } files[] = {
        {"bidi.ini", "C:\\_zept\\zorbidi.ini", "[Shared]\r\nBidiFlag=1\r\n"},
        {"user.ini", "C:\\_zept\\zeptset.ini",
         "[Shared]\r\nCount=4\r\nPresetList0=C:\\_zept\\first.zst\r\nPresetList0Name=First\r\n"
         "PresetList1=..\\..\\x.zst\r\nPresetList1Name=Climber\r\nPresetList2=C:\\_zept\\a:b\r\n"
         "PresetList3=a/../../b\r\nQualityCount=0\r\n"},
        {"first.zst", "C:\\_zept\\first.zst", preset.c_str()},
        {"x.zst", "C:\\_zept\\x.zst", preset.c_str()},
    };
    for (const auto &f : files) {
      // The single quotes keep the backslashes of the drive path intact on the command line.
      CommandResult r = Run("server file SRV '" + std::string(f.path) + "' " + HostFile(f.name, f.bytes));
      ASSERT_EQ(r.exit, 0) << f.path << "\n" << r.output;
    }
  }
};

// Follows one value through the whole path: dmCopies=5 is set on Model, copied into the server's
// devmode for Shared, taken by Office when it is added, and shown at the end as differing from the
// driver's default.
TEST_F(ZeptsimServerTest, SetUpFetchesAndTheFirstUserApplies) {
  struct Step {
    const char *args;
    int exit;
    const char *expect;  // text the output holds
  };
  // Model comes before the devmode step because 'printer:Model' reads that printer's settings.
  // Office is bound to SRV here although no printer of that name exists yet.
  const Step before[] = {
      {"machine set terminal_server 1", 0, ""},
      {"printer add Model", 0, ""},
      {"settings set Model dmCopies=5 --printer-default", 0, ""},
      {"server add SRV", 0, "server SRV: major 10, platform 2"},
      {"server set Office server=SRV name=Shared type=18", 0, "type=18"},  // 4
      {"server devmode SRV Shared printer:Model", 0, "devmode: 1236 bytes"},
      {"server data SRV Shared RAM binary 00000400", 0, "RAM: 4 bytes"},
      {"user add bob", 0, ""},
      {"user add carol", 0, ""},
  };
  for (size_t i = 0; i < std::size(before); i++) {
    CommandResult r = Run(before[i].args);
    // Stops at the first failure, as the later steps build on the earlier ones.
    ASSERT_EQ(r.exit, before[i].exit) << "step " << i << ": " << r.output;
    EXPECT_NE(r.output.find(before[i].expect), std::string::npos) << "step " << i << ": " << r.output;
  }
  SetUpServer();
  // The order matters: bob applies before carol, so his apply uses up the fetched settings and
  // hers ends with exit 1 and an empty preset list.
  const Step steps[] = {
      {"printer add Office", 0, "added"},
      {"printer data get Office TalvenConnection", 0, "binary 01000000"},
      {"printer data get Office TalvenIni", 0, "binary 01000000"},
      {"printer data get Office RAM", 0, "binary 00000400"},
      {"tsfetch Office", 0, "fetch state: 1"},  // 4: fetched already
      {"--as bob tsfetch Office --apply", 0, "apply: done"},
      {"--as bob preset list Office", 0, "First"},
      {"--as bob preset list Office", 0, "Climber"},
      {"--as carol tsfetch Office --apply", 1, "apply: nothing applied"},
      {"--as carol preset list Office", 0, "No presets"},  // 9
      {"settings show Office", 0, "dmCopies                           * 5"},
  };
  for (size_t i = 0; i < std::size(steps); i++) {
    CommandResult r = Run(steps[i].args);
    EXPECT_EQ(r.exit, steps[i].exit) << "step " << i << ": " << r.output;
    EXPECT_NE(r.output.find(steps[i].expect), std::string::npos) << "step " << i << ": " << r.output;
  }
  // Only entries with a plain file name were fetched and listed, all of them in the printer folder.
  CommandResult list = Run("--as bob preset list Office");
  EXPECT_EQ(list.output.find("a:b"), std::string::npos) << list.output;
  EXPECT_NE(MachineFile("_zept/Office/first.zst"), "");
  // Two levels up from C:\_zept\Office is the drive's root, so this is where "..\..\x.zst" would
  // land if the path were followed as written.
  EXPECT_EQ(ReadHostFile(machine->root() + "/drive_c/x.zst"), "");
  // The flag file records the apply.
  EXPECT_NE(Section(MachineFile("_zept/Office/talven.ini"), "talven").find("TalvenFlg=2"), std::string::npos);
}

TEST_F(ZeptsimServerTest, ServerTypesAtSetUp) {
  struct Step {
    const char *args;
    int exit;
  };
  const Step steps[] = {
      {"machine set terminal_server 1", 0},
      {"server add SRV", 0},
      {"server set Plain server=SRV name=Shared type=17", 0},
      {"server set Full server=SRV name=Shared type=18", 0},
      {"server set Clear server=SRV name=Shared type=19", 0},  // 4
      {"server set 'Desk|2:B' server=SRV name=Shared type=17", 0},
  };
  for (size_t i = 0; i < std::size(steps); i++) {
    CommandResult r = Run(steps[i].args);
    ASSERT_EQ(r.exit, steps[i].exit) << "step " << i << ": " << r.output;
  }
  SetUpServer();
  struct Row {
    const char *printer;
    bool fetched;
    bool firstInstall;  // the machine's settings file holds "DrvFirstInstTime" for it
  };
  // Expected results by printer. Clear has no fetched data but does have the stamp, so the two
  // columns are independent of each other.
  const Row rows[] = {
      {"Plain", true, false},  // a type 17 server's printer is stamped as a client's
      {"Full", true, true},
      {"Clear", false, true},
      {"Desk|2:B", false, false},  // type 17; its folder "Desk2:B" cannot be made
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    CommandResult add = Run(std::string("printer add '") + rows[i].printer + "'");
    // Adding the printer has to succeed in the rows without a fetch too.
    ASSERT_EQ(add.exit, 0) << "row " << i << ": " << add.output;
    // The exit code serves as the sign of a fetch: the value can be read where the set-up fetched
    // and is missing where it did not.
    CommandResult flag = Run(std::string("printer data get '") + rows[i].printer + "' TalvenConnection");
    EXPECT_EQ(flag.exit == 0, rows[i].fetched) << "row " << i << ": " << flag.output;
    const std::string section = Section(MachineFile("_zept/zeptset.ini"), rows[i].printer);
    // Checked on its own because a missing section would also hold no "DrvFirstInstTime=", and the
    // rows expecting no stamp would then pass for the wrong reason.
    EXPECT_FALSE(section.empty()) << "row " << i;
    EXPECT_EQ(section.find("DrvFirstInstTime=") != std::string::npos, rows[i].firstInstall) << "row " << i << ":\n"
                                                                                          << section;
  }
  const std::string log = ReadHostFile(machine->root() + "/servers/calls.log");
  EXPECT_NE(log.find("ZMSaveInformationClear Clear 17"), std::string::npos) << log;
  // No logged call may name a path in a folder that starts with Desk, so the odd name is stopped
  // before a server call is made with it.
  EXPECT_EQ(log.find("\\_zept\\Desk"), std::string::npos) << log;
}

TEST_F(ZeptsimServerTest, RefusedCommandLines) {
  // Office, SRV, bob and the host file exist beforehand, so a row is refused for the fault it
  // shows and not for something absent. bob is added without administrator rights, which the two
  // '--as bob' rows rely on.
  ASSERT_EQ(Run("printer add Office").exit, 0);
  ASSERT_EQ(Run("server add SRV").exit, 0);
  ASSERT_TRUE(ZeptUserAdd("bob", FALSE));
  const std::string file = HostFile("f.ini", "x");
  struct Row {
    std::string args;
    int exit;
    const char *expect;
  };
  // Exit 2 goes with a command line that cannot be accepted as written, exit 1 with a well-formed
  // one that is refused. An unknown server gives 2 in 'server set', where it is a key's value, but
  // 1 in 'server file'.
  const Row rows[] = {
      {"server add 'bad name'", 2, "1 to 32 letters"},
      {"server add SRV major=x", 2, "is not major=N"},
      {"server set Office zzz=1", 2, "unknown key 'zzz'"},
      {"server set Office server=SRV type=x", 2, "takes a number"},
      {"server set Office server=SRV fail=bogus", 2, "unknown step 'bogus'"},  // 4
      {"server set Office server=NOPE", 2, "no server 'NOPE'"},
      {"server set Office type=17", 2, "names no server"},
      {"server set Office type", 2, "is not KEY=VALUE"},
      {"server file SRV relative.ini " + file, 2, "no path of the server's drive"},
      {"server file SRV 'C:\\_zept\\..\\..\\x' " + file, 2, "no path of the server's drive"},  // 9
      {"server file NOPE 'C:\\x.ini' " + file, 1, "no server 'NOPE'"},
      {"server data SRV Shared RAM nosuchtype 00", 2, "malformed"},
      {"server devmode SRV Shared printer:Nowhere", 1, "no printer 'Nowhere'"},
      {"--as bob server add SRV2", 1, "needs an administrator"},
      {"--as bob server set Office server=SRV", 1, "needs an administrator"},  // 14
      {"tsfetch Office", 1, "takes nothing from a print server"},
      {"tsfetch Nowhere", 1, "no printer 'Nowhere'"},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    CommandResult r = Run(rows[i].args);
    // EXPECT rather than ASSERT, as the rows do not depend on each other and one failure should
    // not hide the rest.
    EXPECT_EQ(r.exit, rows[i].exit) << "row " << i << ": " << r.output;
    EXPECT_NE(r.output.find(rows[i].expect), std::string::npos) << "row " << i << ": " << r.output;
  }
}

}  // namespace

}  // namespace test_zeptsim_server
