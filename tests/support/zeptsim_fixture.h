// Tests of the zeptsim tool as a user runs it: a fresh machine with the sample model's printer
// "Office" added through the tool. Header only: the tool's path is given to each test program.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/support/machine_fixture.h"
#include "tests/support/recorder_printer.h"
#include "tests/support/run_command.h"
#include "zeptsim/users.h"

namespace zepttest {

// Runs the tool with `args`; the output holds standard output and standard error.
inline CommandResult RunZeptsim(const std::string &args) {
  return RunCommand(std::string(ZEPT_ZEPTSIM_PATH) + " " + args + " 2>&1");
}

// The sample model with a node for the preset page's list (16 presets, preset 0 its default), as
// a model with that list has it.
inline std::string SampleModelWithPresetList() {
  std::string ids;
  for (int n = 1; n <= 16; n++) ids += " IDS_PRESET_KEY" + std::to_string(n);
  return ReadHostFile(ZEPT_SOURCE_DIR "/data/models/zept148.zmd") +
         "\r\n*OpenUI *ZVX_IDC_PRESET_ICONLIST: PickOne\r\n*ZVX_IDC_PRESET_ICONLIST: IDList {" + ids +
         "}\r\n*DefaultZVX_IDC_PRESET_ICONLIST: IDS_PRESET_KEY1\r\n*CloseUI\r\n";
}

// A fresh machine holding the built language bundles as C:\Windows\Temp\zept148rus.dll and
// zept148rjp.dll, whose dialog templates 'ui open --dialog' opens.
class ZeptsimBundleTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    for (const char *name : {"zept148rus.dll", "zept148rjp.dll"})
      WriteHostFile(machine->HostPath(std::u16string(u"C:\\Windows\\Temp\\") + std::u16string(name, name + strlen(name))),
                    ReadHostFile(std::string(ZEPT_BUNDLE_DIR) + "/" + name));
    setenv("ZEPTSIM_UI_WATCHDOG", "30", 1);
  }
  void TearDown() override {
    unsetenv("ZEPTSIM_UI_WATCHDOG");
    MachineTest::TearDown();
  }
  std::string M() const { return "--machine " + machine->root() + " "; }
  // Writes a script file; its host path.
  std::string Script(const std::string &text) const {
    std::string path = machine->root() + "/script.txt";
    WriteHostFile(path, text);
    return path;
  }
  // Opens template `id` of `bundle` (its machine path as the shell passes it on) with `script`.
  CommandResult OpenDialog(const std::string &bundle, int id, const std::string &script) const {
    return RunZeptsim(M() + "ui open --dialog " + bundle + " " + std::to_string(id) + " --script " + Script(script));
  }
};

class ZeptsimOfficeTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    CommandResult add = RunZeptsim(M() + "printer add Office");
    ASSERT_EQ(add.exit, 0) << add.output;
  }
  void TearDown() override {
    ZeptProcessSetUser("Administrator", 1);  // a test may have acted as another user
    MachineTest::TearDown();
  }
  // The option that points the tool at this test's machine.
  std::string M() const { return "--machine " + machine->root() + " "; }
};

// The same for tests of the tool's ui sessions: a session that hangs ends on the watchdog, and
// one left open is closed.
class ZeptsimUiSessionTest : public ZeptsimOfficeTest {
 protected:
  void SetUp() override {
    ZeptsimOfficeTest::SetUp();
    setenv("ZEPTSIM_UI_WATCHDOG", "60", 1);
  }
  void TearDown() override {
    RunZeptsim(M() + "ui close");
    unsetenv("ZEPTSIM_UI_WATCHDOG");
    ZeptsimOfficeTest::TearDown();
  }
};

// The tool printing to "Recorder", a printer whose graphics library logs every call it gets.
class ZeptsimRecorderTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    std::string why;
    ASSERT_TRUE(InstallRecorderPrinter(*machine, u"Recorder", why)) << why;
    StartRecorderLog(*machine);
  }
  void TearDown() override {
    unsetenv("ZEPT_TEST_DDI_LOG");
    ZeptProcessSetUser("Administrator", 1);
    MachineTest::TearDown();
  }
  std::string M() const { return "--machine " + machine->root() + " "; }
  // Writes `bytes` to NAME in the machine's folder; its host path.
  std::string File(const std::string &name, const std::string &bytes) const {
    std::string path = machine->root() + "/" + name;
    WriteHostFile(path, bytes);
    return path;
  }
};

}  // namespace zepttest
