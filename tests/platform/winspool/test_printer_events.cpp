// The spooler's calls into a printer's configuration library, through a library that records
// them with the identity each ran as: a new printer's default devmode and initialisation,
// connections with the identity switches, deletion, and the driver upgrade.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <winddiui.h>
#include "tests/support/machine_fixture.h"
#include "zeptsim/users.h"

namespace test_printer_events {

namespace {

using zepttest::MachineTest;

// Set as the last error before a call. Where a call succeeds, finding it unchanged shows that the
// call left the last error alone.
const DWORD kPoison = 0xdeadbeef;
const char kLibrary[] = ZEPT_BINARY_DIR "/tests/platform/winspool/modules/event_driver.so";
// Ends with a backslash because file names are appended to it directly.
const char16_t kFolder[] = u"C:\\Windows\\System32\\spool\\drivers\\x64\\3\\";
const char16_t kDriver[] = u"Event Driver";

// The library writes one line per call to the log file named by ZEPT_TEST_EVENT_LOG, and other
// environment variables switch its behaviour. A test acts, then compares the log with ExpectLines,
// which also empties it, so each check sees just what happened since the last one. Steps whose
// lines do not matter are followed by a bare Lines().
class PrinterEventTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    ASSERT_TRUE(ZeptUserAdd("bob", FALSE));
    // Environment variables outlive a test in the same process, and some tests leave theirs set,
    // so the switches are cleared before the driver is installed.
    for (const char *v : {"ZEPT_TEST_EVENT_REFUSE", "ZEPT_TEST_EVENT_LEVEL1", "ZEPT_TEST_EVENT_STAY", "ZEPT_TEST_EVENT_BIG",
                          "ZEPT_TEST_EVENT_CLAIM"})
      unsetenv(v);
    log = machine->root() + "/events.log";
    setenv("ZEPT_TEST_EVENT_LOG", log.c_str(), 1);
    ASSERT_TRUE(InstallDriver());
    // Drops whatever the installation logged, so that a test starts with an empty log.
    std::filesystem::remove(log);
  }
  void TearDown() override {
    unsetenv("ZEPT_TEST_EVENT_LOG");
    // Several tests end as bob, so the administrator is put back before the base class tears down.
    ZeptProcessSetUser("Administrator", 1);
    MachineTest::TearDown();
  }
  // Copies the recording library into the driver folder and installs the driver (again).
  bool InstallDriver() {
    // The calls that take an error code do not throw. On the first installation there is no old
    // file to remove, and that is no failure.
    std::error_code ec;
    // One library is installed under two names, as the configuration file and as the driver file
    // of the same record.
    for (const char16_t *f : {u"zev_ui.dll", u"zev_gr.dll"}) {
      // A new file in place of the old one: a library still loaded keeps its own.
      std::string host = machine->HostPath(std::u16string(kFolder) + f);
      std::filesystem::remove(host, ec);
      if (!std::filesystem::copy_file(kLibrary, host, ec)) {
        ADD_FAILURE() << "cannot copy the library: " << ec.message();
        return false;
      }
    }
    zepttest::WriteHostFile(machine->HostPath(std::u16string(kFolder) + u"zev.dat"), "data\n");
    DRIVER_INFO_3W di = {};
    di.cVersion = 3;
    di.pName = (LPWSTR)kDriver;
    di.pDriverPath = (LPWSTR)u"zev_gr.dll";
    di.pConfigFile = (LPWSTR)u"zev_ui.dll";
    di.pDataFile = (LPWSTR)u"zev.dat";
    return AddPrinterDriverW(nullptr, 3, (LPBYTE)&di);
  }
  // The caller owns the returned handle and must close it; null means the printer was not added.
  // Without `dm` the spooler asks the library for the default devmode.
  static HANDLE Add(const char16_t *name, DEVMODEW *dm = nullptr) {
    PRINTER_INFO_2W pi = {};
    pi.pPrinterName = (LPWSTR)name;
    pi.pPortName = (LPWSTR)u"LPT1:";
    pi.pDriverName = (LPWSTR)kDriver;
    pi.pDevMode = dm;
    return AddPrinterW(nullptr, 2, (LPBYTE)&pi);
  }
  // The printer's stored default devmode (level 8), empty when none.
  static std::string StoredDevmode(const char16_t *name) {
    HANDLE h = nullptr;
    PRINTER_DEFAULTSW use = {nullptr, nullptr, PRINTER_ACCESS_USE};
    // A text no devmode can equal, so that a missing printer is told from a printer without a
    // devmode, which gives an empty string.
    if (!OpenPrinterW((LPWSTR)name, &h, &use)) return "(no printer)";
    DWORD needed = 0;
    GetPrinterW(h, 8, nullptr, 0, &needed);
    std::vector<BYTE> buf(needed);
    std::string out;
    if (GetPrinterW(h, 8, buf.data(), needed, &needed)) {
      const DEVMODEW *dm = ((const PRINTER_INFO_8W *)buf.data())->pDevMode;
      // Takes the public part and the private bytes behind it: with 8 private bytes the string is
      // sizeof(DEVMODEW) + 8 long.
      if (dm) out.assign((const char *)dm, dm->dmSize + dm->dmDriverExtra);
    }
    ClosePrinter(h);
    return out;
  }
  // Reading also deletes the file. If nothing was logged there is no file, the stream does not
  // open and the list is empty.
  std::vector<std::string> Lines() {
    std::vector<std::string> out;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    std::filesystem::remove(log);
    return out;
  }
  void ExpectLines(const std::vector<std::string> &want, const std::string &what) {
    std::vector<std::string> got = Lines();
    EXPECT_EQ(got.size(), want.size()) << what;
    // Runs to the longer of the two lists, so a missing or surplus line is reported with its text
    // against "(none)".
    for (size_t i = 0; i < std::max(got.size(), want.size()); i++)
      EXPECT_EQ(i < got.size() ? got[i] : "(none)", i < want.size() ? want[i] : "(none)") << what << " line " << i;
  }
  std::string log;
};

// The whole buffer is filled with 0x11 and the public part then zeroed, which leaves the private
// bytes as a recognisable pattern. Version 0x0100 is the one the upgrade test expects to see
// handed to the library for conversion.
std::vector<BYTE> OldDevmode(WORD extra) {
  std::vector<BYTE> b(sizeof(DEVMODEW) + extra, 0x11);
  DEVMODEW *dm = (DEVMODEW *)b.data();
  memset(dm, 0, sizeof *dm);
  dm->dmSpecVersion = DM_SPECVERSION;
  dm->dmSize = sizeof(DEVMODEW);
  dm->dmDriverVersion = 0x0100;
  dm->dmDriverExtra = extra;
  return b;
}

// The devmode is settled before the initialisation event. When the caller gives one, the library
// is not asked to convert and the private bytes are stored unchanged. In the big row the convert
// call appears twice, the second time with enough room, and the stored size is the full 8192
// bytes.
TEST_F(PrinterEventTest, NewPrinterGetsItsDefaultDevmodeThenTheInitialisation) {
  const struct {
    bool given;   // the caller gives a devmode
    bool big;     // the library's devmode needs more than the spooler's first buffer
    std::vector<std::string> lines;
    size_t size;      // of the stored devmode
    std::string tag;  // its first private bytes
  } rows[] = {
      {false, false,
       {"convert 4 Office in=none as=Administrator imp=1",
        "event 3 Office flags=1 as=Administrator imp=1 token=1 open=ok"},
       sizeof(DEVMODEW) + 8, "DEFAULT!"},
      {false, true,
       {"convert 4 Office in=none as=Administrator imp=1", "convert 4 Office in=none as=Administrator imp=1",
        "event 3 Office flags=1 as=Administrator imp=1 token=1 open=ok"},
       8192, "DEFAULT!"},
      {true, false, {"event 3 Office flags=1 as=Administrator imp=1 token=1 open=ok"}, sizeof(DEVMODEW) + 4, "\x11\x11\x11\x11"},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    if (rows[i].big) setenv("ZEPT_TEST_EVENT_BIG", "1", 1);
    else unsetenv("ZEPT_TEST_EVENT_BIG");
    std::vector<BYTE> given = OldDevmode(4);
    HANDLE h = Add(u"Office", rows[i].given ? (DEVMODEW *)given.data() : nullptr);
    ASSERT_NE(h, nullptr) << "row " << i << " " << GetLastError();
    ExpectLines(rows[i].lines, "row " + std::to_string(i));
    std::string dm = StoredDevmode(u"Office");
    EXPECT_EQ(dm.size(), rows[i].size) << "row " << i;
    // Keeps substr within the string when the devmode is missing or short; the size check above
    // has reported that case already.
    if (dm.size() >= sizeof(DEVMODEW) + 4) {
      EXPECT_EQ(dm.substr(sizeof(DEVMODEW), rows[i].tag.size()), rows[i].tag) << "row " << i;
    }
    // The caller acts as itself again.
    HANDLE token = nullptr;
    // A thread that impersonates nobody has no token of its own, so ERROR_NO_TOKEN shows that the
    // identity taken on for the library was given up.
    SetLastError(kPoison);
    EXPECT_FALSE(OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, &token)) << "row " << i;
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_NO_TOKEN) << "row " << i;
    ASSERT_TRUE(DeletePrinter(h)) << "row " << i;
    ClosePrinter(h);
    // The deletion logs an event as well; it is dropped here so that the next row starts empty.
    // Deleting the printer also frees its name for that row.
    Lines();
  }
}

// The printer is still added, but its default devmode stays empty: the result is "" and not "(no
// printer)".
TEST_F(PrinterEventTest, DevmodeClaimingMoreThanItsBufferIsNotStored) {
  setenv("ZEPT_TEST_EVENT_CLAIM", "1", 1);
  HANDLE h = Add(u"Office");
  ASSERT_NE(h, nullptr) << GetLastError();
  ClosePrinter(h);
  EXPECT_EQ(StoredDevmode(u"Office"), "");
}

// A refusal of the event must fail AddPrinterW with the library's error and remove the printer
// again, which is shown by the failed open and then by adding the same name once more.
TEST_F(PrinterEventTest, RefusedInitialisationUndoesThePrinter) {
  setenv("ZEPT_TEST_EVENT_REFUSE", "3", 1);
  SetLastError(kPoison);
  EXPECT_EQ(Add(u"Office"), nullptr);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_DATA) << "the library's own error";
  HANDLE h = nullptr;
  PRINTER_DEFAULTSW use = {nullptr, nullptr, PRINTER_ACCESS_USE};
  SetLastError(kPoison);
  EXPECT_FALSE(OpenPrinterW((LPWSTR)u"Office", &h, &use));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PRINTER_NAME);
  // With the switch still set, the second attempt would be refused like the first.
  unsetenv("ZEPT_TEST_EVENT_REFUSE");
  h = Add(u"Office");
  ASSERT_NE(h, nullptr) << "the name is free again";
  ClosePrinter(h);
}

// The rows build on each other: row 0 makes bob's connection, row 1 finds it there and raises no
// event, row 2 removes it and row 3 has nothing left to remove. The lines show the library entered
// as bob, SYSTEM once it reverts, and bob again when it returns to its client. Row 2 lacks that
// last line because the library stays reverted.
TEST_F(PrinterEventTest, ConnectionsRunAsTheSpoolerForTheClient) {
  HANDLE h = Add(u"Office");
  ASSERT_NE(h, nullptr);
  ClosePrinter(h);
  Lines();
  ASSERT_TRUE(ZeptProcessSetUser("bob", 2));
  const struct {
    bool add;
    const char16_t *name;
    bool stay;  // the library leaves its reverted identity
    BOOL ok;
    DWORD error;
    std::vector<std::string> lines;
  } rows[] = {
      {true, u"office", false, TRUE, kPoison,
       {"event 1 Office flags=0 as=bob imp=1 token=0 open=ok", "reverted as=SYSTEM imp=0", "client as=bob imp=1"}},
      {true, u"Office", false, TRUE, kPoison, {}},  // connected already: no second event
      {false, u"Office", true, TRUE, kPoison,
       {"event 2 Office flags=0 as=bob imp=1 token=0 open=ok", "reverted as=SYSTEM imp=0"}},
      {false, u"Office", false, FALSE, ERROR_INVALID_PRINTER_NAME, {}},  // no connection left
      {true, u"Nowhere", false, FALSE, ERROR_INVALID_PRINTER_NAME, {}},  // 5
      {true, nullptr, false, FALSE, ERROR_INVALID_PRINTER_NAME, {}},
      {false, u"", false, FALSE, ERROR_INVALID_PRINTER_NAME, {}},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    if (rows[i].stay) setenv("ZEPT_TEST_EVENT_STAY", "1", 1);
    else unsetenv("ZEPT_TEST_EVENT_STAY");
    SetLastError(kPoison);
    BOOL ok = rows[i].add ? AddPrinterConnectionW((LPWSTR)rows[i].name) : DeletePrinterConnectionW((LPWSTR)rows[i].name);
    EXPECT_EQ(ok, rows[i].ok) << "row " << i;
    EXPECT_EQ(GetLastError(), rows[i].error) << "row " << i;
    ExpectLines(rows[i].lines, "row " + std::to_string(i));
    // Whatever the library did, the caller is bob again, impersonating nobody.
    WCHAR name[32];
    DWORD n = 32;
    ASSERT_TRUE(GetUserNameW(name, &n));
    EXPECT_EQ(std::u16string(name), u"bob") << "row " << i;
    HANDLE token = nullptr;
    EXPECT_FALSE(OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, &token)) << "row " << i;
  }
}

// The "open=ok" in the logged line shows that the printer could still be opened while the library
// was told of its deletion. Bob's connection disappears with it, without an event 2 line of its
// own.
TEST_F(PrinterEventTest, DeletionIsAnnouncedWhileThePrinterIsThere) {
  HANDLE h = Add(u"Office");
  ASSERT_NE(h, nullptr);
  ClosePrinter(h);
  ASSERT_TRUE(ZeptProcessSetUser("bob", 2));
  ASSERT_TRUE(AddPrinterConnectionW((LPWSTR)u"Office"));
  Lines();
  // Bob may not delete the printer: no event.
  PRINTER_DEFAULTSW all = {nullptr, nullptr, PRINTER_ALL_ACCESS};
  SetLastError(kPoison);
  EXPECT_FALSE(OpenPrinterW((LPWSTR)u"Office", &h, &all));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_ACCESS_DENIED);
  ASSERT_TRUE(ZeptProcessSetUser("Administrator", 1));
  ASSERT_TRUE(OpenPrinterW((LPWSTR)u"Office", &h, &all));
  ASSERT_TRUE(DeletePrinter(h));
  ClosePrinter(h);
  ExpectLines({"event 4 Office flags=1 as=Administrator imp=1 token=0 open=ok"}, "delete");
  EXPECT_EQ(StoredDevmode(u"Office"), "(no printer)");
  // Bob's connection went with the printer.
  ASSERT_TRUE(ZeptProcessSetUser("bob", 2));
  SetLastError(kPoison);
  EXPECT_FALSE(DeletePrinterConnectionW((LPWSTR)u"Office"));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PRINTER_NAME);
}

// Installing the driver again must upgrade both printers and convert their devmodes. Office starts
// from a version 0x0100 devmode and Lab from the library's default, hence in=0x0100 and in=0x0200
// in row 0. By row 1 Office has been converted too and also shows 0x0200. When the library refuses
// level 2, level 1 is tried for the same printer before its conversion.
TEST_F(PrinterEventTest, UpgradeReachesEveryPrinterOfTheDriver) {
  std::vector<BYTE> old = OldDevmode(8);
  for (const char16_t *name : {u"Office", u"Lab"}) {
    HANDLE h = Add(name, name[0] == u'O' ? (DEVMODEW *)old.data() : nullptr);
    ASSERT_NE(h, nullptr);
    ClosePrinter(h);
  }
  Lines();
  const struct {
    bool level1Only;
    std::vector<std::string> lines;
  } rows[] = {
      {false,
       {"upgrade 2 Office driver=Event Driver as=Administrator imp=1",
        "convert 1 Office in=0x0100 as=Administrator imp=1",
        "upgrade 2 Lab driver=Event Driver as=Administrator imp=1",
        "convert 1 Lab in=0x0200 as=Administrator imp=1"}},
      {true,
       {"upgrade 2 Office driver=Event Driver as=Administrator imp=1 refused",
        "upgrade 1 Office driver=- as=Administrator imp=1", "convert 1 Office in=0x0200 as=Administrator imp=1",
        "upgrade 2 Lab driver=Event Driver as=Administrator imp=1 refused",
        "upgrade 1 Lab driver=- as=Administrator imp=1", "convert 1 Lab in=0x0200 as=Administrator imp=1"}},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    if (rows[i].level1Only) setenv("ZEPT_TEST_EVENT_LEVEL1", "1", 1);
    else unsetenv("ZEPT_TEST_EVENT_LEVEL1");
    ASSERT_TRUE(InstallDriver()) << "row " << i << " " << GetLastError();
    ExpectLines(rows[i].lines, "row " + std::to_string(i));
    std::string dm = StoredDevmode(u"Office");
    // Stops the test on a wrong size, since the next lines read a DEVMODEW and 8 private bytes out
    // of the string.
    ASSERT_EQ(dm.size(), sizeof(DEVMODEW) + 8) << "row " << i;
    EXPECT_EQ(((const DEVMODEW *)dm.data())->dmDriverVersion, 0x0200) << "row " << i;
    EXPECT_EQ(dm.substr(sizeof(DEVMODEW), 8), "CONVERTD") << "row " << i;
  }
  // Not an administrator: refused before anything is called.
  ASSERT_TRUE(ZeptProcessSetUser("bob", 2));
  SetLastError(kPoison);
  // The file copy is made on the host and does not depend on bob's rights, so the refusal comes
  // from AddPrinterDriverW.
  EXPECT_FALSE(InstallDriver());
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_ACCESS_DENIED);
  ExpectLines({}, "bob");
}

}  // namespace

}  // namespace test_printer_events
