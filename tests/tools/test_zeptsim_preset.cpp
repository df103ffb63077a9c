// The zeptsim tool's presets as users work with them: 'preset list|save|load|delete' as the
// acting user, each user's own list on a terminal server, the list every user shares on any
// other machine, a preset file of another model dropped with one warning, and the errors.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/zeptsim_fixture.h"

namespace test_zeptsim_preset {

namespace {

using zepttest::CommandResult;
using zepttest::RunZeptsim;

class ZeptsimPresetTest : public zepttest::ZeptsimOfficeTest {
 protected:
  struct Row {
    std::string args;
    int exit;
    const char *output;  // a part of the output
    bool absent = false;  // the part must not be in the output
  };
  void RunRows(const Row *rows, size_t count) {
    for (size_t i = 0; i < count; i++) {
      CommandResult r = RunZeptsim(M() + rows[i].args);
      EXPECT_EQ(r.exit, rows[i].exit) << "row " << i << ": " << rows[i].args << "\n" << r.output;
      EXPECT_EQ(r.output.find(rows[i].output) == std::string::npos, rows[i].absent)
          << "row " << i << ": " << rows[i].args << "\n" << r.output;
    }
  }
  std::string Drive(const std::string &path) const { return machine->root() + "/drive_c/" + path; }
};

// On a terminal server each user keeps a list of their own: alice's preset is not bob's, a
// preset comes back with its settings, and a deleted one is gone with its file.
TEST_F(ZeptsimPresetTest, EachUserOfATerminalServerHasTheirOwnPresets) {
  const Row rows[] = {
      {"machine set terminal_server 1", 0, ""},  // 0
      {"user add alice", 0, "added"},
      {"user add bob", 0, "added"},
      {"--as alice preset list Office", 0, "No presets of printer Office for alice."},
      {"--as alice settings set Office \"dmDefaultSource=Tray 1\"", 0, "1 Tray 1"},
      {"--as alice preset save Office Mine", 0, "saved for alice in C:\\Users\\alice\\_zept\\user0000.zst"},  // 5
      {"--as alice preset list Office", 0, "   0  Mine"},
      {"--as alice preset list Office", 0, "C:\\Users\\alice\\_zept\\user0000.zst"},
      {"--as bob preset list Office", 0, "No presets of printer Office for bob."},
      {"--as bob preset load Office Mine", 1, "no preset 'Mine' of printer Office"},
      {"--as bob preset delete Office Mine", 1, "no preset 'Mine'"},  // 10
      {"--as bob preset save Office Mine", 0, "C:\\Users\\bob\\_zept\\user0000.zst"},
      {"--as alice settings set Office \"dmDefaultSource=Bypass tray\"", 0, "4 Bypass tray"},
      {"--as alice preset load Office Mine", 0, "loaded and stored as the default settings of alice"},
      {"--as alice settings show Office", 0, "1 Tray 1"},
      {"--as alice preset save Office Other", 0, "user0001.zst"},  // 15
      {"--as alice preset delete Office Mine", 0, "deleted for alice"},
      {"--as alice preset list Office", 0, "   0  Other"},
      {"--as alice preset list Office", 0, "Mine", true},
      {"--as bob preset list Office", 0, "   0  Mine"},
  };
  RunRows(rows, std::size(rows));
  EXPECT_FALSE(zepttest::HostFileExists(Drive("Users/alice/_zept/user0000.zst")));
  EXPECT_TRUE(zepttest::HostFileExists(Drive("Users/bob/_zept/user0000.zst")));

  // Neither may rewrite or read the other's preset files.
  const std::string bobs = Drive("Users/bob/_zept/user0000.zst");
  const std::string before = zepttest::ReadHostFile(bobs);
  const std::string host = machine->root() + "/replacement.zst";
  zepttest::WriteHostFile(host, "[Office]\r\n");
  const Row access[] = {
      {"--as alice file put " + host + " 'C:\\Users\\bob\\_zept\\user0000.zst'", 1, "access denied"},
      {"--as alice file get 'C:\\Users\\bob\\_zept\\user0000.zst' " + host, 1, "access denied"},
      {"--as bob file ls 'C:\\Users\\bob\\_zept'", 0, "user0000.zst"},
  };
  RunRows(access, std::size(access));
  EXPECT_EQ(zepttest::ReadHostFile(bobs), before);
}

// On any machine each user keeps a list of their own in the profile: alice's preset is not bob's
// nor the administrator's. No user may overwrite another's files or the shared settings file;
// the administrator still writes the shared folder.
TEST_F(ZeptsimPresetTest, EveryMachineKeepsEachUsersOwnList) {
  const std::string junk = machine->root() + "/junk.txt";
  zepttest::WriteHostFile(junk, "junk");
  const Row rows[] = {
      {"user add alice", 0, "added"},
      {"user add bob", 0, "added"},
      {"--as alice preset save Office Mine", 0, "C:\\Users\\alice\\_zept\\user0000.zst"},
      {"--as alice preset list Office", 0, "   0  Mine"},
      {"--as bob preset list Office", 0, "No presets of printer Office for bob."},
      {"--as bob preset save Office Theirs", 0, "C:\\Users\\bob\\_zept\\user0000.zst"},  // 5
      {"preset list Office", 0, "No presets of printer Office for Administrator."},
      {"--as bob file put " + junk + " 'C:\\Users\\alice\\_zept\\user0000.zst'", 1, "access denied"},
      {"--as bob file put " + junk + " 'C:\\Users\\alice\\_zept\\zeptset.ini'", 1, "access denied"},
      {"--as bob file put " + junk + " 'C:\\_zept\\zeptset.ini'", 1, "access denied"},
      {"--as bob file put " + junk + " 'C:\\_zept\\user0000.zst'", 1, "access denied"},  // 10
      {"--as alice preset list Office", 0, "   0  Mine"},
      {"file put " + junk + " 'C:\\_zept\\junk.txt'", 0, "to C:\\_zept\\junk.txt"},
  };
  RunRows(rows, std::size(rows));
  EXPECT_NE(zepttest::ReadHostFile(Drive("Users/alice/_zept/user0000.zst")).find("[Office]"), std::string::npos);
}

// A preset whose file belongs to another model: the load warns once, loads preset 0's settings
// in its place and drops the file from the entry, which keeps its name.
TEST_F(ZeptsimPresetTest, PresetOfAnotherModelWarnsOnce) {
  ASSERT_EQ(RunZeptsim(M() + "preset save Office First").exit, 0);
  ASSERT_EQ(RunZeptsim(M() + "preset save Office Foreign").exit, 0);
  const std::string file = Drive("Users/Administrator/_zept/user0001.zst");
  std::string text = zepttest::ReadHostFile(file);
  size_t at = text.find("ZstMachine=148");
  ASSERT_NE(at, std::string::npos) << text;
  text.replace(at, 14, "ZstMachine=7");
  zepttest::WriteHostFile(file, text);
  CommandResult first = RunZeptsim(M() + "preset load Office Foreign");
  EXPECT_EQ(first.exit, 0) << first.output;
  EXPECT_NE(first.output.find("message 10023"), std::string::npos) << first.output;
  const Row again[] = {
      {"preset load Office Foreign", 0, "warning", true},
      {"preset list Office", 0, "   1  Foreign"},
      {"preset list Office", 0, "(no file: preset 0's settings)"},
  };
  RunRows(again, std::size(again));
  // The file itself is left as it was.
  EXPECT_NE(zepttest::ReadHostFile(file).find("ZstMachine=7"), std::string::npos);
}

// A new user's first preset, saved from the document sheet ("New...", "Save as New", a name, OK):
// it gets entry 0 with a file of its own, no warning, and comes back with its settings; the
// sheet then shows it selected in the preset list with its name.
TEST_F(ZeptsimPresetTest, AFirstPresetSavedFromTheSheetKeepsItsSettings) {
  setenv("ZEPTSIM_UI_WATCHDOG", "60", 1);
  const std::string save = machine->root() + "/save.txt", reopen = machine->root() + "/reopen.txt";
  zepttest::WriteHostFile(save, "page 1\nselect 2007 \"Tray 1\"\nclick 2004\nclick 11111\ntype 2452 Mine\nok\n");
  zepttest::WriteHostFile(reopen, "page 1\nexpect 2001 selected PresetList0\nexpect 2408 text Mine\ncancel\n");
  const Row rows[] = {
      {"user add alice", 0, "added"},
      {"--as alice ui open Office document --script " + save, 0, ""},
      {"--as alice ui log", 0, "no message boxes"},
      {"--as alice preset list Office", 0, "   0  Mine                                  C:\\Users\\alice\\_zept\\user0000.zst\n"},
      {"--as alice settings set Office \"dmDefaultSource=Bypass tray\"", 0, "4 Bypass tray"},
      {"--as alice preset load Office Mine", 0, "loaded"},  // 5
      {"--as alice settings show Office", 0, "1 Tray 1"},
      {"--as alice ui open Office document --script " + reopen, 0, ""},
  };
  RunRows(rows, std::size(rows));
  unsetenv("ZEPTSIM_UI_WATCHDOG");
}

// Presets saved with 'preset save' show on the sheet of the shipped printer: in the preset page's
// list and in the basic page's preset combo; choosing one there loads its settings, which the
// sheet's OK hands back, and the layout, finishing and other settings pages name it too.
TEST_F(ZeptsimPresetTest, SavedPresetsShowOnTheSheetAndChoosingOneLoadsIt) {
  setenv("ZEPTSIM_UI_WATCHDOG", "60", 1);
  const std::string fresh = machine->root() + "/fresh.txt", choose = machine->root() + "/choose.txt";
  zepttest::WriteHostFile(fresh, "page 1\nexpect 2001 selected \"\"\npage 2\nexpect 2036 selected \"\"\ncancel\n");
  zepttest::WriteHostFile(choose,
                          "page 2\nselect 2036 Wide\nexpect 2007 selected \"Bypass tray\"\n"
                          "select 2036 Mine\nexpect 2007 selected \"Tray 1\"\npage 1\nexpect 2001 selected PresetList0\n"
                          "expect 2408 text Mine\npage Layout\nexpect 2078 selected Mine\npage Finishing\n"
                          "expect 2095 selected Mine\npage \"Other Settings\"\nexpect 2109 selected Mine\nok\n");
  const Row rows[] = {
      {"user add alice", 0, "added"},
      {"--as alice ui open Office document --script " + fresh, 0, ""},
      {"--as alice settings set Office \"dmDefaultSource=Tray 1\"", 0, "1 Tray 1"},
      {"--as alice preset save Office Mine", 0, "user0000.zst"},
      {"--as alice settings set Office \"dmDefaultSource=Bypass tray\"", 0, "4 Bypass tray"},
      {"--as alice preset save Office Wide", 0, "user0001.zst"},  // 5
      {"--as alice ui open Office document --script " + choose, 0, "* 1 Tray 1"},
  };
  RunRows(rows, std::size(rows));
  unsetenv("ZEPTSIM_UI_WATCHDOG");
}

// Bad words, and a preset marked read-only, fail cleanly and change nothing.
TEST_F(ZeptsimPresetTest, Errors) {
  ASSERT_EQ(RunZeptsim(M() + "preset save Office Kept").exit, 0);
  // The user's set-up has settled (the next command marks the list migrated once).
  ASSERT_EQ(RunZeptsim(M() + "preset list Office").exit, 0);
  const std::string file = Drive("Users/Administrator/_zept/user0000.zst");
  zepttest::WriteHostFile(file, zepttest::ReadHostFile(file) + "Readonly=1\r\n");
  const std::string preset = zepttest::ReadHostFile(file);
  const std::string list = zepttest::ReadHostFile(Drive("Users/Administrator/_zept/zeptset.ini"));
  const Row rows[] = {
      {"preset list", 2, "usage"},  // 0
      {"preset list Missing", 1, "no printer 'Missing'"},
      {"preset save Office", 2, "usage"},
      {"preset save Office \"\"", 2, "non-empty"},
      {"preset save Office " + std::string(37, 'x'), 2, "at most 36 bytes"},
      {"preset save Office \"$(printf 'a\\tb')\"", 2, "control characters"},  // 5
      {"preset save Office \"$(printf '\\300\\200')\"", 2, "UTF-8"},
      {"preset load Office Nothing", 1, "no preset 'Nothing'"},
      {"preset delete Office Nothing", 1, "no preset 'Nothing'"},
      {"--as nobody preset list Office", 4, "no user nobody"},
      {"preset save Office Kept", 1, "preset 'Kept' is read-only"},  // 10
      {"preset delete Office Kept", 1, "preset 'Kept' is read-only"},
      {"preset list Office", 0, "user0000.zst  read-only"},
  };
  RunRows(rows, std::size(rows));
  EXPECT_EQ(zepttest::ReadHostFile(Drive("Users/Administrator/_zept/zeptset.ini")), list);
  EXPECT_EQ(zepttest::ReadHostFile(file), preset);
}

// The list holds 16 presets; a seventeenth is refused, and replacing one by name still works.
TEST_F(ZeptsimPresetTest, TheListHoldsSixteen) {
  for (int i = 0; i < 16; i++) ASSERT_EQ(RunZeptsim(M() + "preset save Office P" + std::to_string(i)).exit, 0) << i;
  const Row rows[] = {
      {"preset save Office P16", 1, "is full (16 presets)"},
      {"preset save Office P3", 0, "replaced"},
      {"preset list Office", 0, "  15  P15"},
      {"preset list Office", 0, "P16", true},
  };
  RunRows(rows, std::size(rows));
}

}  // namespace

namespace {

// Two 'preset save' of different names run at once, eight rounds: every preset is in the list
// afterwards, each at its own index with a file of its own.
TEST_F(ZeptsimPresetTest, TwoSavesAtOnceKeepBothPresets) {
  ASSERT_EQ(RunZeptsim(M() + "user add alice").exit, 0);
  const std::string tool = std::string(ZEPT_ZEPTSIM_PATH) + " " + M() + "--as alice preset save Office ";
  for (int round = 0; round < 8; round++) {
    const std::string r = std::to_string(round);
    CommandResult both = zepttest::RunCommand("(" + tool + "A" + r + " >/dev/null 2>&1 & " + tool + "B" + r +
                                              " >/dev/null 2>&1 & wait)");
    ASSERT_EQ(both.exit, 0) << "round " << round;
  }
  CommandResult list = RunZeptsim(M() + "--as alice preset list Office");
  ASSERT_EQ(list.exit, 0) << list.output;
  for (int round = 0; round < 8; round++)
    for (const char *prefix : {"A", "B"}) {
      const std::string name = prefix + std::to_string(round);
      EXPECT_NE(list.output.find("  " + name + " "), std::string::npos) << name << "\n" << list.output;
    }
  for (int n = 0; n < 16; n++) {
    char file[32];
    snprintf(file, sizeof file, "user%04d.zst", n);
    EXPECT_NE(list.output.find(file), std::string::npos) << file << "\n" << list.output;
  }
}

}  // namespace

}  // namespace test_zeptsim_preset
