// The printer's configuration library in the caller's process: DeviceCapabilitiesW, and the
// spooler's DevQueryPrintEx check of a complete job on a printer with
// PRINTER_ATTRIBUTE_ENABLE_DEVQ (the form written back, a refused job held).
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <windows.h>
#include <wingdi.h>
#include <winspool.h>
#include "tests/support/machine_fixture.h"
#include "tests/support/run_command.h"
#include "zeptsim/spooler.h"
#include "zeptsim/users.h"

namespace test_config_library {

namespace {

constexpr char16_t kOffice[] = u"Office";
constexpr char16_t kModel[] = u"C:\\Windows\\System32\\spool\\drivers\\x64\\3\\zept148.zmd";
constexpr char16_t kModelCache[] = u"C:\\Windows\\System32\\spool\\drivers\\x64\\3\\zept148.BCS";

class ConfigLibraryTest : public zepttest::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    zepttest::CommandResult add = zepttest::RunCommand(std::string(ZEPT_ZEPTSIM_PATH) + " --machine " +
                                                       machine->root() + " printer add Office 2>&1");
    ASSERT_EQ(add.exit, 0) << add.output;
    PRINTER_DEFAULTSW d = {nullptr, nullptr, PRINTER_ALL_ACCESS};
    ASSERT_TRUE(OpenPrinterW((LPWSTR)kOffice, &printer, &d)) << GetLastError();
  }
  void TearDown() override {
    ClosePrinter(printer);
    MachineTest::TearDown();
  }
  // Sets the printer's attributes and stored devmode.
  void Configure(DWORD attributes, const DEVMODEW *devmode) {
    DWORD needed = 0;
    GetPrinterW(printer, 2, nullptr, 0, &needed);
    std::vector<BYTE> buffer(needed);
    ASSERT_TRUE(GetPrinterW(printer, 2, buffer.data(), needed, &needed));
    PRINTER_INFO_2W *info = (PRINTER_INFO_2W *)buffer.data();
    info->Attributes = attributes;
    info->pDevMode = (LPDEVMODEW)devmode;
    ASSERT_TRUE(SetPrinterW(printer, 2, buffer.data(), 0)) << GetLastError();
  }
  // Prints a one-page document; its job id.
  DWORD Print() {
    DOC_INFO_1W di = {(LPWSTR)u"report", nullptr, (LPWSTR)u"RAW"};
    DWORD job = StartDocPrinterW(printer, 1, (LPBYTE)&di);
    EXPECT_NE(job, 0u) << GetLastError();
    DWORD written = 0;
    EXPECT_TRUE(StartPagePrinter(printer));
    EXPECT_TRUE(WritePrinter(printer, (LPVOID)"page", 4, &written));
    EXPECT_TRUE(EndPagePrinter(printer));
    EXPECT_TRUE(EndDocPrinter(printer)) << GetLastError();
    return job;
  }
  // The job's status and its devmode's public part (zero without one).
  DWORD JobStatus(DWORD job, DEVMODEW *devmode) {
    DWORD needed = 0;
    GetJobW(printer, job, 2, nullptr, 0, &needed);
    std::vector<BYTE> buffer(needed);
    EXPECT_TRUE(GetJobW(printer, job, 2, buffer.data(), needed, &needed)) << GetLastError();
    const JOB_INFO_2W *info = (const JOB_INFO_2W *)buffer.data();
    memset(devmode, 0, sizeof *devmode);
    if (info->pDevMode) memcpy(devmode, info->pDevMode, sizeof *devmode);
    return info->Status;
  }

  HANDLE printer = nullptr;
};

DEVMODEW PaperDevmode(SHORT paper) {
  DEVMODEW dm = {};
  dm.dmSpecVersion = DM_SPECVERSION;
  dm.dmSize = sizeof dm;
  dm.dmFields = DM_PAPERSIZE;
  dm.dmPaperSize = paper;
  return dm;
}

TEST_F(ConfigLibraryTest, DeviceCapabilitiesAsksTheConfigurationLibrary) {
  EXPECT_EQ(DeviceCapabilitiesW(kOffice, nullptr, DC_COPIES, nullptr, nullptr), 999);
  EXPECT_EQ(DeviceCapabilitiesW(kOffice, nullptr, DC_PAPERS, nullptr, nullptr), 9);
  WORD papers[10] = {};
  EXPECT_EQ(DeviceCapabilitiesW(kOffice, nullptr, DC_PAPERS, (LPWSTR)papers, nullptr), 9);
  EXPECT_EQ(papers[1], 9);
  EXPECT_EQ(DeviceCapabilitiesW(kOffice, nullptr, 0, nullptr, nullptr), -1);
  SetLastError(0);
  EXPECT_EQ(DeviceCapabilitiesW(u"Nope", nullptr, DC_COPIES, nullptr, nullptr), -1);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PRINTER_NAME);
  EXPECT_EQ(DeviceCapabilitiesW(nullptr, nullptr, DC_COPIES, nullptr, nullptr), -1);
}

// The process keeps the configuration library loaded between calls, with what it holds: the
// model it loaded serves the next call, which needs no cache file (taken away behind the
// machine's back before each call). A change of the printer's settings or data, or of the
// machine's files, lets the library go, and the next call loads the model again, writing its
// cache file; so does a change another process of the machine makes (its printer data, a job
// it prints).
TEST_F(ConfigLibraryTest, TheLibraryIsKeptBetweenCallsUntilSomethingChanges) {
  std::string cacheFile = machine->HostPath(kModelCache);
  ASSERT_FALSE(cacheFile.empty());
  const DEVMODEW a4 = PaperDevmode(9);
  const std::string tool = std::string(ZEPT_ZEPTSIM_PATH) + " --machine " + machine->root() + " ";
  enum Change { kNone, kPrinterData, kPrinterSettings, kFileMade, kDataByAnother, kJobByAnother };
  struct Row {
    Change change;
    bool loadedAgain;
  };
  const Row rows[] = {
      {kNone, true},  // the first call loads the library
      {kNone, false},
      {kNone, false},
      {kPrinterData, true},
      {kNone, false},
      {kPrinterSettings, true},  // 5
      {kNone, false},
      {kFileMade, true},
      {kNone, false},
      {kDataByAnother, true},  // 10
      {kNone, false},
      {kJobByAnother, true},
      {kNone, false},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    switch (rows[r].change) {
      case kNone:
        break;
      case kPrinterData: {
        DWORD value = (DWORD)r;
        ASSERT_EQ(SetPrinterDataW(printer, (LPWSTR)u"TestValue", REG_DWORD, (LPBYTE)&value, sizeof value), 0u);
        break;
      }
      case kPrinterSettings:
        Configure(PRINTER_ATTRIBUTE_LOCAL, &a4);
        break;
      case kFileMade: {
        HANDLE f = CreateFileW((LPCWSTR)u"C:\\Windows\\Temp\\made.txt", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(f, INVALID_HANDLE_VALUE);
        CloseHandle(f);
        break;
      }
      case kDataByAnother: {
        zepttest::CommandResult set =
            zepttest::RunCommand(tool + "printer data set Office TestValue dword " + std::to_string(r) + " 2>&1");
        ASSERT_EQ(set.exit, 0) << "row " << r << ": " << set.output;
        break;
      }
      case kJobByAnother: {
        std::string text = machine->root() + "/page.txt";
        zepttest::WriteHostFile(text, "one page\n");
        zepttest::CommandResult print = zepttest::RunCommand(tool + "print Office " + text + " 2>&1");
        ASSERT_EQ(print.exit, 0) << "row " << r << ": " << print.output;
        break;
      }
    }
    std::error_code ec;
    std::filesystem::remove(cacheFile, ec);
    EXPECT_EQ(DeviceCapabilitiesW(kOffice, nullptr, DC_PAPERS, nullptr, nullptr), 9) << "row " << r;
    EXPECT_EQ(std::filesystem::exists(cacheFile), rows[r].loadedAgain) << "row " << r;
  }
}

// A change of the printer's driver is seen by the next call: it loads the configuration library
// of the driver the printer has now, here a copy of the library under another name.
TEST_F(ConfigLibraryTest, TheNextCallLoadsTheDriverThePrinterHasNow) {
  DWORD needed = 0;
  GetPrinterDriverW(printer, nullptr, 2, nullptr, 0, &needed);
  std::vector<BYTE> buffer(needed);
  ASSERT_TRUE(GetPrinterDriverW(printer, nullptr, 2, buffer.data(), needed, &needed)) << GetLastError();
  DRIVER_INFO_2W own = *(const DRIVER_INFO_2W *)buffer.data();
  const std::u16string ownConfig = (const char16_t *)own.pConfigFile;
  const std::u16string copyConfig = ownConfig.substr(0, ownConfig.rfind(u'\\') + 1) + u"copyui.dll";
  std::error_code ec;
  std::filesystem::copy_file(machine->HostPath(ownConfig), machine->HostPath(copyConfig), ec);
  ASSERT_FALSE(ec) << ec.message();
  DRIVER_INFO_2W copy = own;
  copy.pName = (LPWSTR)u"Copied Driver";
  copy.pConfigFile = (LPWSTR)copyConfig.c_str();
  ASSERT_TRUE(AddPrinterDriverW(nullptr, 2, (LPBYTE)&copy)) << GetLastError();
  auto useDriver = [&](LPCWSTR name) {
    DWORD size = 0;
    GetPrinterW(printer, 2, nullptr, 0, &size);
    std::vector<BYTE> info(size);
    ASSERT_TRUE(GetPrinterW(printer, 2, info.data(), size, &size));
    ((PRINTER_INFO_2W *)info.data())->pDriverName = (LPWSTR)name;
    ASSERT_TRUE(SetPrinterW(printer, 2, info.data(), 0)) << GetLastError();
  };
  struct Row {
    LPCWSTR driver;  // null: unchanged
    bool copyLoaded;
  };
  const std::u16string ownName = (const char16_t *)own.pName;
  const Row rows[] = {
      {nullptr, false}, {nullptr, false}, {u"Copied Driver", true}, {nullptr, true}, {(LPCWSTR)ownName.c_str(), false},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    if (rows[r].driver) useDriver(rows[r].driver);
    EXPECT_EQ(DeviceCapabilitiesW(kOffice, nullptr, DC_PAPERS, nullptr, nullptr), 9) << "row " << r;
    // A library let go is unloaded at the next load, so only the one in use stays loaded.
    EXPECT_EQ(GetModuleHandleW((LPCWSTR)copyConfig.c_str()) != nullptr, rows[r].copyLoaded) << "row " << r;
  }
}

// Printer handles get their values as Windows gives them: a closed handle's value goes to the
// next printer opened (the last closed first), and stays invalid until then.
TEST_F(ConfigLibraryTest, ClosedHandleValuesAreGivenOutAgain) {
  PRINTER_DEFAULTSW use = {nullptr, nullptr, PRINTER_ACCESS_USE};
  HANDLE a = nullptr, b = nullptr;
  ASSERT_TRUE(OpenPrinterW((LPWSTR)kOffice, &a, &use));
  ASSERT_TRUE(OpenPrinterW((LPWSTR)kOffice, &b, &use));
  ASSERT_NE(a, b);
  ASSERT_TRUE(ClosePrinter(a));
  ASSERT_TRUE(ClosePrinter(b));
  DWORD needed = 0;
  SetLastError(0);
  EXPECT_FALSE(GetPrinterW(a, 2, nullptr, 0, &needed));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);
  EXPECT_FALSE(ClosePrinter(b));
  // Opened again while both stay open: the last closed value first, then the other.
  const HANDLE expected[] = {b, a};
  HANDLE opened[std::size(expected)] = {};
  for (size_t r = 0; r < std::size(expected); r++) {
    ASSERT_TRUE(OpenPrinterW((LPWSTR)kOffice, &opened[r], &use)) << "row " << r;
    EXPECT_EQ(opened[r], expected[r]) << "row " << r;
  }
  for (HANDLE h : opened) EXPECT_TRUE(ClosePrinter(h));
}

TEST_F(ConfigLibraryTest, CompleteJobsAreCheckedOnlyOnADevqPrinter) {
  const DEVMODEW a4 = PaperDevmode(9);
  struct Row {
    DWORD attributes;
    bool removeModel;
    DWORD blocked;        // JOB_STATUS_BLOCKED_DEVQ or 0
    const char16_t *form;  // the form name in the job's devmode afterwards
  };
  const Row rows[] = {
      {PRINTER_ATTRIBUTE_LOCAL, false, 0, u""},
      {PRINTER_ATTRIBUTE_LOCAL | PRINTER_ATTRIBUTE_ENABLE_DEVQ, false, 0, u"A4"},
      {PRINTER_ATTRIBUTE_LOCAL | PRINTER_ATTRIBUTE_ENABLE_DEVQ, true, JOB_STATUS_BLOCKED_DEVQ, u""},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    Configure(rows[r].attributes, &a4);
    if (rows[r].removeModel) {
      ASSERT_TRUE(DeleteFileW((LPCWSTR)kModel));
    }
    DWORD job = Print();
    DEVMODEW after;
    EXPECT_EQ(JobStatus(job, &after) & JOB_STATUS_BLOCKED_DEVQ, rows[r].blocked) << "row " << r;
    EXPECT_EQ(std::u16string(after.dmFormName), rows[r].form) << "row " << r;
    EXPECT_EQ((after.dmFields & DM_FORMNAME) != 0, rows[r].form[0] != 0) << "row " << r;
    EXPECT_EQ(after.dmPaperSize, 9) << "row " << r;
  }
}

}  // namespace

}  // namespace test_config_library
