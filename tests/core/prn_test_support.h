// Light driver contexts and an installed printer for the tests of printer facts, OS tests,
// the administrator test and the locks.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <windows.h>
#include <winspool.h>
#include "companions/companion_files.h"
#include "core/catalogue/context_template.h"
#include "tests/support/machine_fixture.h"

namespace prntest {

constexpr char16_t kDriver[] = u"Zept Test Driver";
constexpr char16_t kPrinter[] = u"Zept Office";
constexpr char16_t kClientPrinter[] = u"\\\\printhost\\Zept Shared";
constexpr char16_t kDriverFolder[] = u"C:\\Windows\\System32\\spool\\drivers\\x64\\3\\";

inline std::u16string InDriverFolder(const char16_t *file) { return std::u16string(kDriverFolder) + file; }

// A context with a work area only, its flags set from creation flags the way creation sets
// them: the mutex flag 1 unless 0x100, the administrator-test flag 1 unless 0x200.
struct LightContext {
  DriverContext context = {};
  std::unique_ptr<WorkArea> work = std::make_unique<WorkArea>();
  LightContext(HANDLE printer, DWORD flags) {
    context.printer = printer;
    context.printer2 = printer;
    context.workArea = work.get();
    work->kind = (WORD)(flags & CTX_KIND_MASK);
    work->mutexFlag = (flags & CTX_NO_MUTEX) ? 0 : 1;
    work->adminTestFlag = (flags & CTX_ADMIN) ? 0 : 1;
  }
  DriverContext *get() { return &context; }
};

// Built file of a companion library, from the build's list; "" when not listed.
inline std::string CompanionFile(const std::string &winName) {
  for (const zeptbuild::CompanionFile &f : zeptbuild::kCompanionFiles)
    if (winName == f.winName) return f.host;
  return "";
}

// Copies a host file onto the machine's drive.
inline bool InstallHostFile(const zepttest::TempMachine &machine, const std::string &from, const std::u16string &to) {
  std::string host = machine.HostPath(to);
  if (host.empty() || from.empty()) return false;
  std::error_code ec;
  std::filesystem::copy_file(from, host, std::filesystem::copy_options::overwrite_existing, ec);
  return !ec;
}

// Registers driver `name` with the driver folder's libraries and the sample model.
inline void AddTestDriver(const char16_t *name) {
  DRIVER_INFO_3W di = {};
  di.cVersion = 3;
  di.pName = (LPWSTR)name;
  di.pEnvironment = (LPWSTR)u"Windows x64";
  di.pDriverPath = (LPWSTR)u"zeptgr.dll";
  di.pDataFile = (LPWSTR)u"zept148.zmd";
  di.pConfigFile = (LPWSTR)u"zeptui.dll";
  ASSERT_TRUE(AddPrinterDriverW(nullptr, 3, (LPBYTE)&di)) << GetLastError();
}

// Adds local printer `name` of driver `driver` on LPT1:.
inline void AddLocalPrinter(const char16_t *name, const char16_t *driver, DWORD attributes) {
  PRINTER_INFO_2W pi = {};
  pi.pPrinterName = (LPWSTR)name;
  pi.pPortName = (LPWSTR)u"LPT1:";
  pi.pDriverName = (LPWSTR)driver;
  pi.Attributes = attributes | PRINTER_ATTRIBUTE_LOCAL;
  HANDLE h = AddPrinterW(nullptr, 2, (LPBYTE)&pi);
  ASSERT_NE(nullptr, h) << GetLastError();
  ClosePrinter(h);
}

// Installs the test driver (placeholder library files in the driver folder) and a local
// printer and a client connection using it. The process acts as the administrator.
class PrinterTest : public zepttest::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    for (const char16_t *f : {u"zeptgr.dll", u"zeptui.dll"})
      zepttest::WriteHostFile(machine->HostPath(InDriverFolder(f)), "library");
    ASSERT_NO_FATAL_FAILURE(AddTestDriver(kDriver));
    for (const char16_t *name : {kPrinter, kClientPrinter})
      ASSERT_NO_FATAL_FAILURE(AddLocalPrinter(name, kDriver, PRINTER_ATTRIBUTE_ENABLE_BIDI));
  }

  // Opens a printer with administrator access (closed with ClosePrinter by the caller).
  static HANDLE Open(const char16_t *name) {
    PRINTER_DEFAULTSW d = {nullptr, nullptr, PRINTER_ALL_ACCESS};
    HANDLE h = nullptr;
    EXPECT_TRUE(OpenPrinterW((LPWSTR)name, &h, &d)) << zepttest::Narrow(name) << " " << GetLastError();
    return h;
  }

  bool InstallCompanion() {
    return InstallHostFile(*machine, CompanionFile("zortse.dll"), InDriverFolder(u"zortse.dll"));
  }
};

}  // namespace prntest
