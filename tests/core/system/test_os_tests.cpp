// Operating-system version tests, the terminal-server test (the version test of the suite and
// the maker's helper library), the facts kept for the process and the explorer-process test.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <windows.h>
#include <winspool.h>
#include "core/system/os_tests.h"
#include "tests/core/prn_test_support.h"
#include "tests/support/child.h"

namespace test_os_tests {

namespace {

using prntest::InDriverFolder;
using prntest::kPrinter;
using prntest::PrinterTest;

// Version settings of the machine; null leaves a setting as it is.
void SetVersion(const char *major, const char *minor, const char *product = "1", const char *spmajor = "0",
                const char *platform = "2", const char *suite = nullptr) {
  // A failed ASSERT_TRUE returns from this helper alone. The test that called it goes on, with the
  // settings after the failed one not applied.
  ASSERT_TRUE(ZeptMachineSetSetting("os.major", major));
  ASSERT_TRUE(ZeptMachineSetSetting("os.minor", minor));
  ASSERT_TRUE(ZeptMachineSetSetting("os.product", product));
  ASSERT_TRUE(ZeptMachineSetSetting("os.spmajor", spmajor));
  ASSERT_TRUE(ZeptMachineSetSetting("os.platform", platform));
  // A caller that omits the suite keeps the os.suite already in force, so a test whose answer
  // depends on it has to pass one.
  if (suite) {
    ASSERT_TRUE(ZeptMachineSetSetting("os.suite", suite));
  }
}

// The kept facts belong to the process and outlive one test. They are dropped on both sides of
// each test, so it neither inherits an answer worked out under other version settings nor leaves
// one behind.
class OsTest : public zepttest::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    OsResetCachedFacts();
  }
  void TearDown() override {
    OsResetCachedFacts();
    MachineTest::TearDown();
  }
};

TEST_F(OsTest, VersionTests) {
  struct Row {
    const char *major, *minor, *product, *spmajor, *platform;
    BOOL win2000, vista, win9x, beforeSp4, sp4, server52;
  };
  // The two service-pack columns concern 5.0 alone: packs 0 and 3 count as before SP4, 4 as SP4,
  // and 5 as neither. The last column is true for 5.2 when the product is 2 or 3, and from 6.0 on
  // whatever the product, so the 5.2 row with product 1 stays false.
  const Row rows[] = {
      {"10", "0", "1", "0", "2", 1, 1, 0, 0, 0, 1},
      {"4", "0", "1", "6", "2", 0, 0, 0, 0, 0, 0},
      {"4", "10", "1", "0", "1", 0, 0, 1, 0, 0, 0},  // a Windows 98 platform id
      {"5", "0", "1", "0", "2", 1, 0, 0, 1, 0, 0},
      {"5", "0", "3", "3", "2", 1, 0, 0, 1, 0, 0},
      // 5
      {"5", "0", "1", "4", "2", 1, 0, 0, 0, 1, 0},
      {"5", "0", "1", "5", "2", 1, 0, 0, 0, 0, 0},
      {"5", "1", "3", "0", "2", 1, 0, 0, 0, 0, 0},
      {"5", "2", "1", "0", "2", 1, 0, 0, 0, 0, 0},  // a 5.2 workstation
      {"5", "2", "3", "0", "2", 1, 0, 0, 0, 0, 1},
      // 10
      {"5", "2", "2", "0", "2", 1, 0, 0, 0, 0, 1},
      {"6", "0", "1", "0", "2", 1, 1, 0, 0, 0, 1},
      {"6", "1", "3", "1", "2", 1, 1, 0, 0, 0, 1},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    SetVersion(r.major, r.minor, r.product, r.spmajor, r.platform);
    // Needed after each change of version, because the Windows 2000 answer is kept. Without it the
    // 1 found for 10.0 in row 0 would still be given for 4.0 in row 1, which expects 0.
    OsResetCachedFacts();
    EXPECT_EQ(r.win2000, OsIsWin2000OrLater()) << "row " << i;
    EXPECT_EQ(r.vista, OsIsVistaOrLater()) << "row " << i;
    EXPECT_EQ(r.win9x, OsIsWin9x()) << "row " << i;
    EXPECT_EQ(r.beforeSp4, OsIsWin2000BeforeSp4()) << "row " << i;
    EXPECT_EQ(r.sp4, OsIsWin2000Sp4()) << "row " << i;
    EXPECT_EQ(r.server52, OsIsServer52OrNT6()) << "row " << i;
    OSVERSIONINFOW v = {};
    ASSERT_TRUE(OsGetVersion(&v)) << "row " << i;
    EXPECT_EQ((DWORD)std::stoul(r.major), v.dwMajorVersion) << "row " << i;
    EXPECT_EQ((DWORD)std::stoul(r.minor), v.dwMinorVersion) << "row " << i;
  }
  EXPECT_FALSE(OsGetVersion(nullptr));
}

TEST_F(OsTest, Windows2000TestIsDecidedOnce) {
  // Starting from 4.0 makes the kept answer FALSE. This shows that "already decided" is told apart
  // from the answer: a cache that took FALSE for "not asked yet" would ask again and say TRUE
  // under 10.0.
  SetVersion("4", "0");
  EXPECT_FALSE(OsIsWin2000OrLater());
  SetVersion("10", "0");
  EXPECT_FALSE(OsIsWin2000OrLater());  // kept for the process
  EXPECT_TRUE(OsIsVistaOrLater());     // not kept
  OsResetCachedFacts();
  EXPECT_TRUE(OsIsWin2000OrLater());
}

// The printer is opened after the base set-up and closed before the base tear-down, so the handle
// is in use only while the machine exists.
class TerminalServerTest : public PrinterTest {
 protected:
  void SetUp() override {
    PrinterTest::SetUp();
    OsResetCachedFacts();
    printer = Open(kPrinter);
  }
  void TearDown() override {
    ClosePrinter(printer);
    OsResetCachedFacts();
    PrinterTest::TearDown();
  }
  HANDLE printer = nullptr;
};

// State of the helper library's file for a row. With kNoExport a file is there, but it is another
// library, and the expected answer is the same as when the file is missing.
enum Companion { kPresent, kAbsent, kNoExport };

TEST_F(TerminalServerTest, VersionTestOrHelperLibrary) {
  const std::u16string companion = InDriverFolder(u"zortse.dll");
  const std::string noExport = ZEPT_BINARY_DIR "/tests/core/modules/mod_sync_a.so";
  struct Row {
    const char *major, *minor, *product;
    const char *suite;     // os.suite
    const char *terminal;  // the setting the helper library answers from
    bool handle;
    Companion companion;
    BOOL answer;
  };
  // Which source answers depends on version and handle. With a printer, the library decides on 5.2
  // with product 3 and from 6.0 on, the same split as the last column of VersionTests; if it
  // cannot be used the answer is 0. Otherwise the suite decides, and value 16 must be in it: 16
  // and 272 (256 + 16) give 1, while 256 and 0 give 0.
  const Row rows[] = {
      {"10", "0", "1", "272", "0", true, kPresent, 0},
      {"10", "0", "1", "272", "1", true, kPresent, 1},
      {"10", "0", "1", "0", "1", true, kPresent, 1},  // the library answers, not the suite
      {"10", "0", "1", "16", "0", true, kPresent, 0},
      {"10", "0", "1", "16", "1", true, kAbsent, 0},
      // 5
      {"10", "0", "1", "16", "1", true, kNoExport, 0},
      {"10", "0", "1", "16", "0", false, kPresent, 1},  // without a printer: the suite
      {"10", "0", "1", "256", "1", false, kPresent, 0},
      {"5", "1", "1", "0", "1", true, kPresent, 0},  // before Server 2003: the suite
      {"5", "1", "1", "16", "0", true, kPresent, 1},
      // 10
      {"5", "1", "1", "272", "0", true, kAbsent, 1},
      {"5", "2", "1", "0", "1", true, kPresent, 0},
      {"5", "2", "3", "0", "1", true, kPresent, 1},
      {"6", "0", "1", "16", "0", true, kPresent, 0},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    SetVersion(r.major, r.minor, r.product, "0", "2", r.suite);
    ASSERT_TRUE(ZeptMachineSetSetting("terminal_server", r.terminal)) << "row " << i;
    // The row before may have left a library at this path, and a kAbsent row would then find it.
    // The result is ignored since there may be no file to delete.
    DeleteFileW(companion.c_str());
    if (r.companion == kPresent) {
      ASSERT_TRUE(InstallCompanion()) << "row " << i;
    }
    if (r.companion == kNoExport) {
      ASSERT_TRUE(prntest::InstallHostFile(*machine, noExport, companion)) << "row " << i;
    }
    // The uncached test is used here, so each row is worked out from its own settings.
    EXPECT_EQ(r.answer, OsIsTerminalServer(r.handle ? printer : nullptr)) << "row " << i;
  }
}

TEST_F(TerminalServerTest, CachedAnswerIsDecidedOncePerProcess) {
  ASSERT_TRUE(InstallCompanion());
  SetVersion("10", "0");
  ASSERT_TRUE(ZeptMachineSetSetting("terminal_server", "1"));
  // Threads that ask together all get the one answer.
  std::atomic<int> yes{0};
  std::vector<std::thread> threads;
  // Each thread adds 1 for TRUE, so a total below 6 would mean that some thread got an answer
  // before the shared one was settled.
  for (int t = 0; t < 6; t++) threads.emplace_back([&] { yes += OsIsTerminalServerCached(printer) ? 1 : 0; });
  // Joining comes before the total is read, and before the locals captured by reference go out of
  // scope.
  for (auto &t : threads) t.join();
  EXPECT_EQ(6, yes.load());
  ASSERT_TRUE(ZeptMachineSetSetting("terminal_server", "0"));
  EXPECT_TRUE(OsIsTerminalServerCached(printer));  // later changes are not seen
  // Once decided, the handle no longer matters: a null handle gets the kept answer instead of
  // being judged by the suite.
  EXPECT_TRUE(OsIsTerminalServerCached(nullptr));
  // The uncached test sees the new setting, which proves that the change took effect and that the
  // TRUE answers above came from the cache.
  EXPECT_FALSE(OsIsTerminalServer(printer));
  OsResetCachedFacts();
  EXPECT_FALSE(OsIsTerminalServerCached(printer));
  // The same check the other way round: a kept FALSE also survives a change of the setting.
  ASSERT_TRUE(ZeptMachineSetSetting("terminal_server", "1"));
  EXPECT_FALSE(OsIsTerminalServerCached(printer));
}

// Answers whether this process is the explorer process.
ZEPT_CHILD(ExplorerProbe) {
  (void)args;
  // The answer travels back as the exit code. A child is needed because the question concerns the
  // program file of the process that asks, which differs for each row of the test below.
  return OsIsExplorerProcess() ? 1 : 0;
}

TEST_F(OsTest, ExplorerProcessIsTheWindowsDirectorysExplorer) {
  EXPECT_FALSE(OsIsExplorerProcess());  // the test program itself
  struct Row {
    const char16_t *program;
    DWORD answer;
  };
  // The whole path has to match, without regard to case: the right file name in System32 fails,
  // and so does a longer name in the Windows directory.
  const Row rows[] = {
      {u"C:\\Windows\\explorer.exe", 1},
      {u"C:\\Windows\\Explorer.EXE", 1},
      {u"C:\\Windows\\System32\\explorer.exe", 0},
      {u"C:\\Windows\\iexplorer.exe", 0},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    // The running test program is copied to the row's path, so the child contains ExplorerProbe
    // while its own program path is the one to be judged.
    ASSERT_TRUE(prntest::InstallHostFile(*machine, "/proc/self/exe", rows[i].program)) << "row " << i;
    // Held in a writable string because CreateProcessW may modify the command line it is given.
    std::u16string cmd = u"probe --zept-child=ExplorerProbe";
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    ASSERT_TRUE(CreateProcessW(rows[i].program, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        << "row " << i << " " << GetLastError();
    EXPECT_EQ((DWORD)WAIT_OBJECT_0, WaitForSingleObject(pi.hProcess, 60000)) << "row " << i;
    // Neither 0 nor 1, so a call that stored no exit code cannot look like an answer.
    DWORD code = 0xdeadbeef;
    EXPECT_TRUE(GetExitCodeProcess(pi.hProcess, &code)) << "row " << i;
    EXPECT_EQ(rows[i].answer, code) << "row " << i;
    // CreateProcessW hands over two handles, and both are the caller's to close. The program file
    // is deleted last, after the wait for the child.
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    DeleteFileW(rows[i].program);
  }
}

}  // namespace

}  // namespace test_os_tests
