// The built graphics library loaded through the machine's loader from the driver folder, as
// the engine loads it: its exported driver-level calls, a Pdev of the test printer made and
// disabled through the hook table, and the library stopped again; a document printed through a
// printer device context of the machine with a reset between its pages.
#include <gtest/gtest.h>

#include <cstring>

#include <winddi.h>

#include "tests/core/ctx_context_support.h"
#include "tests/gr64/channel/channel_support.h"
#include "tools/zeptsim/jobdecode/job_decode.h"

namespace test_loaded_library {

namespace {

typedef BOOL(APIENTRY *QueryDriverInfoFn)(DWORD, PVOID, DWORD, PDWORD);
typedef BOOL(APIENTRY *EnableDriverFn)(ULONG, ULONG, DRVENABLEDATA *);
typedef VOID(APIENTRY *DisableDriverFn)(VOID);
typedef DHPDEV(APIENTRY *EnablePdevFn)(DEVMODEW *, LPWSTR, ULONG, HSURF *, ULONG, ULONG *, ULONG, DEVINFO *, HDEV,
                                        LPWSTR, HANDLE);
typedef VOID(APIENTRY *DisablePdevFn)(DHPDEV);

class LoadedLibraryTest : public ctxtest::ContextTest {
 protected:
  void SetUp() override {
    ctxtest::ContextTest::SetUp();
    ASSERT_TRUE(prntest::InstallHostFile(*machine, ZEPT_ZEPTGR_PATH, prntest::InDriverFolder(u"zeptgr.dll")));
  }
  template <typename Fn>
  static Fn Export(HMODULE module, const char *name) {
    return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
  }
  template <typename Fn>
  static Fn Hook(const DRVENABLEDATA &ded, ULONG index) {
    for (ULONG i = 0; i < ded.c; i++)
      if (ded.pdrvfn[i].iFunc == index) return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(ded.pdrvfn[i].pfn));
    return nullptr;
  }
};

TEST_F(LoadedLibraryTest, EnginePathToAPdev) {
  HMODULE module = LoadLibraryW(prntest::InDriverFolder(u"zeptgr.dll").c_str());
  ASSERT_NE(nullptr, module) << GetLastError();
  auto query = Export<QueryDriverInfoFn>(module, "DrvQueryDriverInfo");
  auto enable = Export<EnableDriverFn>(module, "DrvEnableDriver");
  auto disable = Export<DisableDriverFn>(module, "DrvDisableDriver");
  ASSERT_TRUE(query && enable && disable);

  DWORD answer = 0, needed = 0;
  EXPECT_TRUE(query(DRVQUERY_USERMODE, &answer, sizeof answer, &needed));
  EXPECT_EQ(1u, answer);
  DRVENABLEDATA ded = {};
  ASSERT_TRUE(enable(DDI_DRIVER_VERSION_NT5_01, sizeof ded, &ded));
  EXPECT_EQ(30u, ded.c);
  EXPECT_EQ(0x30101u, ded.iDriverVersion);

  auto enablePdev = Hook<EnablePdevFn>(ded, INDEX_DrvEnablePDEV);
  auto disablePdev = Hook<DisablePdevFn>(ded, INDEX_DrvDisablePDEV);
  ASSERT_TRUE(enablePdev && disablePdev);
  HANDLE printer = Open(prntest::kPrinter);
  ASSERT_NE(nullptr, printer);
  GDIINFO gdi = {};
  DEVINFO dev = {};
  DHPDEV pdev = enablePdev(nullptr, nullptr, 0, nullptr, sizeof gdi, reinterpret_cast<ULONG *>(&gdi), sizeof dev,
                           &dev, nullptr, nullptr, printer);
  ASSERT_NE(nullptr, pdev) << "the library recorded its module handle at its start";
  EXPECT_EQ(600u, gdi.ulLogPixelsX);
  EXPECT_EQ(4760u, gdi.ulHorzRes);
  EXPECT_NE(nullptr, dev.hpalDefault);
  disablePdev(pdev);
  disable();
  ClosePrinter(printer);
  EXPECT_TRUE(FreeLibrary(module));
  EXPECT_EQ(nullptr, GetModuleHandleW(u"zeptgr.dll"));
}

// ResetDCW between two pages of a document, through the machine: the new device takes the job
// over (DrvResetPDEV, then DrvStartDoc without a name), writes to the channel the old one opened,
// and its first page starts again with the JobStart block and without the JOBNAME line; the
// spooler gets one job of two pages.
TEST_F(LoadedLibraryTest, AResetBetweenPagesCarriesTheJobThroughTheMachine) {
  ASSERT_TRUE(prntest::InstallHostFile(*machine, prntest::CompanionFile("zeptout.DLL"),
                                       prntest::InDriverFolder(u"zeptout.DLL")));
  HDC hdc = CreateDCW(u"WINSPOOL", prntest::kPrinter, nullptr, nullptr);
  ASSERT_NE(nullptr, hdc) << GetLastError();
  DOCINFOW di = {sizeof di, u"Reset", nullptr, nullptr, 0};
  int job = StartDocW(hdc, &di);
  ASSERT_GT(job, 0) << GetLastError();
  ASSERT_EQ(1, StartPage(hdc));
  ASSERT_EQ(1, EndPage(hdc));
  ASSERT_EQ(hdc, ResetDCW(hdc, nullptr)) << GetLastError();
  ASSERT_EQ(1, StartPage(hdc));
  ASSERT_EQ(1, EndPage(hdc));
  ASSERT_EQ(1, EndDoc(hdc)) << GetLastError();
  EXPECT_TRUE(DeleteDC(hdc));
  const std::string bytes = channeltest::SpoolBytes(DWORD(job));
  jobdecode::Result r = jobdecode::Decode(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size(), false);
  ASSERT_TRUE(r.ok) << r.error;
  std::string shape;
  for (const jobdecode::Block &b : r.blocks) {
    char word[32];
    snprintf(word, sizeof word, "%s%02X:%u", shape.empty() ? "" : " ", b.type, b.length);
    shape += word;
  }
  EXPECT_EQ(shape, "F3:164 F3:28 F4:71 F0:0 F5:20 F1:1 F3:164 F4:71 F0:0 F5:20 F1:1");
  HANDLE printer = Open(prntest::kPrinter);
  ASSERT_NE(nullptr, printer);
  EXPECT_EQ(2u, channeltest::SpoolPages(printer, DWORD(job)));
  DWORD needed = 0, count = 0;
  EnumJobsW(printer, 0, 10, 1, nullptr, 0, &needed, &count);
  std::vector<BYTE> jobs(needed ? needed : 1);
  ASSERT_TRUE(EnumJobsW(printer, 0, 10, 1, jobs.data(), needed, &needed, &count));
  EXPECT_EQ(1u, count) << "one job";
  ClosePrinter(printer);
}

}  // namespace

}  // namespace test_loaded_library
