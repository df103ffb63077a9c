// zeptsim ui with the fixture dialog (every standard control, enabled and disabled): a scripted
// session made of mouse and keyboard input with its golden dump, Tab order, Enter and Esc; a
// hosted session driven by later commands; scripts naming absent controls, a script that never
// ends (stopped by the watchdog), truncated bundles.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "tests/support/machine_fixture.h"
#include "tests/support/run_command.h"
#include "tests/support/zeptsim_fixture.h"
#include "tools/zeptres/bundle_writer.h"

namespace test_zeptsim_ui_session {

namespace {

using zepttest::CommandResult;
using zepttest::RunZeptsim;

const char kBundle[] = "C:\\\\Windows\\\\Temp\\\\fixture.dll";  // as the shell passes it on

class ZeptsimUi : public zepttest::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    std::string why;
    bundlePath = machine->HostPath(u"C:\\Windows\\Temp\\fixture.dll");
    ASSERT_TRUE(zeptres::CompileFile(std::string(ZEPT_SOURCE_DIR) + "/tests/fixtures/ui/fixture.txt", bundlePath, why))
        << why;
    setenv("ZEPTSIM_UI_WATCHDOG", "30", 1);
  }
  void TearDown() override {
    RunZeptsim(M() + "ui close");
    unsetenv("ZEPTSIM_UI_WATCHDOG");
    MachineTest::TearDown();
  }
  std::string M() const { return "--machine " + machine->root() + " "; }
  std::string Script(const std::string &name, const std::string &text) const {
    std::string path = machine->root() + "/" + name;
    zepttest::WriteHostFile(path, text);
    return path;
  }
  CommandResult Run(const std::string &script, const std::string &bundle = kBundle, const char *id = "100") {
    return RunZeptsim(M() + "ui open --dialog " + bundle + " " + id + " --script " + Script("s.txt", script));
  }
  std::string bundlePath;
};

// A session as a user makes it: the copies typed, Tab to the password (typed, never shown), a
// box checked, a radio button, a list entry and a drop-down entry chosen; Enter ends it with OK.
TEST_F(ZeptsimUi, ScriptedSessionMatchesItsGoldenDump) {
  CommandResult r = Run(
      "type 1020 3\n"
      "expect 1020 text 3\n"
      "tab\n"
      "expect 1022 focused\n"
      "type 1022 \"s3cret word\"\n"
      "check 1001\n"
      "check 1004\n"
      "select 1030 Letter\n"
      "select 1040 Draft\n"
      "expect 1001 checked\n"
      "expect 1003 unchecked\n"
      "expect 1040 text Draft\n"
      "dump\n"
      "key enter\n");
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_EQ(r.output.find("s3cret"), std::string::npos) << "a password edit's text is never shown";
  std::string want = zepttest::ReadHostFile(std::string(ZEPT_SOURCE_DIR) + "/tests/golden/ui_fixture_session.txt");
  EXPECT_EQ(r.output, want);
}

// Esc and the Cancel action end the dialog with IDCANCEL; the OK action with IDOK; a script that
// ends with the dialog open closes it as its close box would.
TEST_F(ZeptsimUi, EndingTheDialog) {
  const struct {
    const char *script;
    const char *ended;
  } rows[] = {
      {"key esc\n", "dialog ended: 2\n"},
      {"cancel\n", "dialog ended: 2\n"},
      {"ok\n", "dialog ended: 1\n"},
      {"check 1001\n", "dialog ended: 2\n"},
      {"# nothing\n\n", "dialog ended: 2\n"},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    CommandResult r = Run(rows[i].script);
    EXPECT_EQ(r.exit, 0) << i << " " << r.output;
    EXPECT_EQ(r.output, rows[i].ended) << i;
  }
}

// Scripts that cannot run end with a message naming the line, never a crash; nothing else runs.
TEST_F(ZeptsimUi, BadScriptsFailCleanly) {
  const struct {
    const char *script;
    const char *message;
  } rows[] = {
      {"click 4242\n", "script line 1: no control 4242 in the window"},
      {"check 1001\nselect 1030 Tabloid\n", "script line 2: control 1030 has no entry \"Tabloid\""},
      {"select 1001 A4\n", "script line 1: control 1001 is no list"},
      {"jump 1020\n", "script line 1: unknown action 'jump'"},
      {"type 1020 \"open\n", "script line 1: unclosed quote"},
      {"expect 1001 checked\n", "script line 1: expected control 1001 checked, found unchecked"},
      {"expect 1022 text x\n", "script line 1: control 1022 is a password edit: its text is not shown"},
      {"key hyperspace\n", "script line 1: unknown key 'hyperspace'"},
      {"wait forever\n", "script line 1: usage: wait MS (0-65535)"},
      {"answer maybe\n", "script line 1: unknown answer 'maybe'"},  // 9
      {"apply\n", "script line 1: no Apply button"},
      // Steps that send keys after their click refuse a control that would not take them.
      {"select 1041 Auto\n", "script line 1: control 1041 is disabled"},
      {"select 1031 \"Tray 2\"\n", "script line 1: control 1031 is disabled"},
      {"type 1021 abc\n", "script line 1: control 1021 is disabled"},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    CommandResult r = Run(rows[i].script);
    EXPECT_EQ(r.exit, 1) << i << " " << r.output;
    EXPECT_EQ(r.output, std::string("zeptsim: ") + rows[i].message + "\n") << i;
  }
  // A bundle that is cut short, or a dialog it does not hold.
  std::string bytes = zepttest::ReadHostFile(bundlePath);
  zepttest::WriteHostFile(machine->HostPath(u"C:\\Windows\\Temp\\cut.dll"), bytes.substr(0, bytes.size() / 2));
  const struct {
    const char *bundle, *id;
  } opens[] = {
      {"C:\\\\Windows\\\\Temp\\\\cut.dll", "100"},
      {kBundle, "999"},
      {"C:\\\\Windows\\\\Temp\\\\none.dll", "100"},
  };
  for (size_t i = 0; i < std::size(opens); ++i) {
    CommandResult r = Run("ok\n", opens[i].bundle, opens[i].id);
    EXPECT_EQ(r.exit, 1) << i << " " << r.output;
    EXPECT_EQ(r.output.rfind("zeptsim: cannot ", 0), 0u) << i << " " << r.output;
  }
  CommandResult r = RunZeptsim(M() + "ui open --dialog " + kBundle + " 0x64 --script -");
  EXPECT_EQ(r.exit, 2) << r.output;
}

// A script that never ends (its pipe stays open without a line) is stopped by the watchdog.
TEST_F(ZeptsimUi, WatchdogStopsANeverEndingScript) {
  std::string fifo = machine->root() + "/endless";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  int keep = open(fifo.c_str(), O_RDWR | O_NONBLOCK);  // a writer that never writes
  ASSERT_GE(keep, 0);
  setenv("ZEPTSIM_UI_WATCHDOG", "2", 1);
  auto start = std::chrono::steady_clock::now();
  CommandResult r = RunZeptsim(M() + "ui open --dialog " + kBundle + " 100 --script " + fifo);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  close(keep);
  EXPECT_EQ(r.exit, 1) << r.output;
  EXPECT_EQ(r.output, "zeptsim: the script was stopped by the watchdog after 2 s\n");
  EXPECT_LT(seconds, 20);
}

// A hosted session: opened once, driven by later commands, seen in dumps and shots, closed.
TEST_F(ZeptsimUi, HostedSession) {
  CommandResult r = RunZeptsim(M() + "ui open --dialog " + kBundle + " 100");
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_EQ(r.output, "session open\n");
  r = RunZeptsim(M() + "ui open --dialog " + kBundle + " 100");
  EXPECT_EQ(r.exit, 1) << r.output;
  EXPECT_NE(r.output.find("already open"), std::string::npos) << r.output;
  const struct {
    const char *args;
    int exit;
    const char *output;
  } rows[] = {
      {"ui do type 1020 \"12\"", 0, ""},
      {"ui do check 1001", 0, ""},
      {"ui do expect 1020 text 12", 0, ""},
      {"ui do click 4242", 1, "zeptsim: no control 4242 in the window\n"},
      {"ui do click 99999", 1, "zeptsim: no control 99999 in the window\n"},  // past the ids there are
      {"ui do click x", 1, "zeptsim: 'click' needs a control id\n"},
      {"ui do expect 1001 unchecked", 1, "zeptsim: expected control 1001 unchecked, found checked\n"},
      {"ui do type 1022 hidden", 0, ""},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    r = RunZeptsim(M() + rows[i].args);
    EXPECT_EQ(r.exit, rows[i].exit) << i << " " << r.output;
    EXPECT_EQ(r.output, rows[i].output) << i;
  }
  r = RunZeptsim(M() + "ui dump");
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_NE(r.output.find("Edit id=1020 \"12\""), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("Button id=1001 \"Print on both sides\""), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("Edit id=1022 (password)"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("hidden\" "), std::string::npos) << r.output;
  std::string png = machine->root() + "/desk.png";
  r = RunZeptsim(M() + "ui shot --out " + png);
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_EQ(zepttest::ReadHostFile(png).substr(1, 3), "PNG");
  r = RunZeptsim(M() + "ui shot 4242 --out " + png);
  EXPECT_EQ(r.exit, 1) << r.output;
  r = RunZeptsim(M() + "ui close");
  EXPECT_EQ(r.exit, 0) << r.output;
  r = RunZeptsim(M() + "ui dump");
  EXPECT_EQ(r.exit, 1) << r.output;
  EXPECT_NE(r.output.find("no ui session is open"), std::string::npos) << r.output;
}

}  // namespace

}  // namespace test_zeptsim_ui_session
