// zeptsim connection add|delete, printer delete and driver upgrade: run as the acting user,
// with a printer whose configuration library records the events and identities (the spooler's
// side is pinned in tests/platform/winspool/test_printer_events.cpp), and with the built driver.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <windows.h>
#include <winspool.h>
#include "tests/support/zeptsim_fixture.h"

namespace test_zeptsim_connection {

namespace {

using zepttest::RunZeptsim;

// One shared library stands in for both the driver and the configuration file of "Event Driver",
// so SetUp copies it just once.
const char kLibrary[] = ZEPT_BINARY_DIR "/tests/platform/winspool/modules/event_driver.so";
const char16_t kFolder[] = u"C:\\Windows\\System32\\spool\\drivers\\x64\\3\\";

// Adds a second printer, Lab, beside the Office printer the tests also use. Lab's driver writes
// its events to a log, which Lines() hands to the tests one command at a time.
class ZeptsimConnectionTest : public zepttest::ZeptsimOfficeTest {
 protected:
  void SetUp() override {
    ZeptsimOfficeTest::SetUp();
    ASSERT_TRUE(ZeptUserAdd("bob", FALSE));
    log = machine->root() + "/events.log";
    // Set before the driver and printer are added. Programs started from this process inherit the
    // variable, so they can find the same log.
    setenv("ZEPT_TEST_EVENT_LOG", log.c_str(), 1);
    // The files must be in the driver folder before AddPrinterDriverW, because the structure below
    // gives bare file names without a path.
    std::filesystem::copy_file(kLibrary, machine->HostPath(std::u16string(kFolder) + u"zev_ui.dll"));
    zepttest::WriteHostFile(machine->HostPath(std::u16string(kFolder) + u"zev.dat"), "data\n");
    DRIVER_INFO_3W di = {};
    di.cVersion = 3;
    di.pName = (LPWSTR)u"Event Driver";
    di.pDriverPath = (LPWSTR)u"zev_ui.dll";
    di.pConfigFile = (LPWSTR)u"zev_ui.dll";
    di.pDataFile = (LPWSTR)u"zev.dat";
    ASSERT_TRUE(AddPrinterDriverW(nullptr, 3, (LPBYTE)&di));
    PRINTER_INFO_2W pi = {};
    pi.pPrinterName = (LPWSTR)u"Lab";
    pi.pPortName = (LPWSTR)u"LPT1:";
    pi.pDriverName = (LPWSTR)u"Event Driver";
    HANDLE h = AddPrinterW(nullptr, 2, (LPBYTE)&pi);
    ASSERT_NE(h, nullptr);
    ClosePrinter(h);
    // Drops whatever adding the printer logged, so the first Lines() holds only the tested
    // command's events. Removing a file that does not exist is no error here.
    std::filesystem::remove(log);
  }
  void TearDown() override {
    // The environment belongs to the process and outlives the test; left set, it would still name
    // a log in this test's machine folder.
    unsetenv("ZEPT_TEST_EVENT_LOG");
    ZeptsimOfficeTest::TearDown();
  }
  // Reading consumes the log: the file is removed, so the next call returns only newer lines. A
  // missing log gives an empty vector, which is how a command without events looks.
  std::vector<std::string> Lines() {
    std::vector<std::string> out;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    std::filesystem::remove(log);
    return out;
  }
  std::string log;
};

// The rows build on each other. Bob's second add succeeds without an event because the connection
// exists, his delete needs that connection, and the administrator's printer delete makes the
// repeated one fail.
TEST_F(ZeptsimConnectionTest, CommandsRunAsTheActingUser) {
  const struct {
    const char *args;
    int exit;
    const char *output;
    std::vector<std::string> events;
  } rows[] = {
      {"--as bob connection add Lab", 0, "connected to 'Lab'\n",
       {"event 1 Lab flags=0 as=bob imp=1 token=0 open=ok", "reverted as=SYSTEM imp=0", "client as=bob imp=1"}},
      {"--as bob connection add Lab", 0, "connected to 'Lab'\n", {}},
      {"connection delete Lab", 1, "zeptsim: no connection to 'Lab'\n", {}},  // the administrator has none
      {"--as bob connection delete Lab", 0, "disconnected from 'Lab'\n",
       {"event 2 Lab flags=0 as=bob imp=1 token=0 open=ok", "reverted as=SYSTEM imp=0", "client as=bob imp=1"}},
      {"--as bob connection add Nowhere", 1, "zeptsim: no printer 'Nowhere'\n", {}},  // 5
      {"--as bob printer delete Lab", 1, "zeptsim: deleting a printer needs an administrator\n", {}},
      {"printer delete Lab", 0, "printer 'Lab' deleted\n",
       {"event 4 Lab flags=1 as=Administrator imp=1 token=0 open=ok"}},
      {"printer delete Lab", 1, "zeptsim: no printer 'Lab'\n", {}},
      {"connection add", 2, nullptr, {}},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    zepttest::CommandResult r = RunZeptsim(M() + rows[i].args);
    EXPECT_EQ(r.exit, rows[i].exit) << "row " << i << ": " << r.output;
    // A null output leaves the text unchecked, as for the usage error; comparing a std::string
    // with a null pointer would be undefined.
    if (rows[i].output) {
      EXPECT_EQ(r.output, rows[i].output) << "row " << i;
    }
    // Runs even when the checks above fail, so one row's events never spill into the next.
    EXPECT_EQ(Lines(), rows[i].events) << "row " << i;
  }
}

TEST_F(ZeptsimConnectionTest, DriverUpgradeIsForAdministrators) {
  zepttest::CommandResult r = RunZeptsim(M() + "--as bob driver upgrade");
  EXPECT_EQ(r.exit, 1) << r.output;
  EXPECT_EQ(r.output, "zeptsim: upgrading a driver needs an administrator\n");
  r = RunZeptsim(M() + "driver upgrade");
  EXPECT_EQ(r.exit, 0) << r.output;
  EXPECT_EQ(r.output, "driver 'Zept Z2200' installed again; its printers are upgraded\n");
  // Covers both upgrade commands, since nothing has read the log in between. Lab uses "Event
  // Driver", not the upgraded "Zept Z2200", so it must get no event.
  EXPECT_TRUE(Lines().empty()) << "the other driver's printers are not upgraded";
  r = RunZeptsim(M() + "printer show Office");
  EXPECT_EQ(r.exit, 0) << r.output;
  EXPECT_NE(r.output.find("driver: Zept Z2200"), std::string::npos) << r.output;
}

}  // namespace

}  // namespace test_zeptsim_connection
