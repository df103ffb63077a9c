// The output channel's outside parties: the output library writing a job through the spooler
// (short and failing writes included) and the test filter plug-in passing a chain on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gr64/lib/channel/output_channel.h"
#include "tests/gr64/channel/channel_support.h"

namespace channeltest {
namespace test_channel {
namespace {

// The output library as loaded from the drive.
struct Library {
  // The function pointers below are valid only while this module stays loaded, so they must not
  // outlive the struct.
  HMODULE module = nullptr;
  // Both start exports have one signature, which lets a test run the same steps through either.
  SplStartDocFn startDocEx = nullptr, startDoc = nullptr;
  SplWritePrinterFn write = nullptr;
  SplChannelFn startPage = nullptr, endPage = nullptr, endDoc = nullptr, close = nullptr;
  // Succeeds only when the module loads and all seven exports resolve. After a missing export the
  // module stays held, and the destructor releases it.
  bool Load() {
    module = LoadLibraryW((LPCWSTR)InDriverFolder(kLibrary).c_str());
    if (!module) return false;
    startDocEx = ProcOf<SplStartDocFn>(module, "DrvSplStartDocEx");
    startDoc = ProcOf<SplStartDocFn>(module, "DrvSplStartDoc");
    write = ProcOf<SplWritePrinterFn>(module, "DrvSplWritePrinter");
    startPage = ProcOf<SplChannelFn>(module, "DrvSplStartPage");
    endPage = ProcOf<SplChannelFn>(module, "DrvSplEndPage");
    endDoc = ProcOf<SplChannelFn>(module, "DrvSplEndDoc");
    close = ProcOf<SplChannelFn>(module, "DrvSplClose");
    return startDocEx && startDoc && write && startPage && endPage && endDoc && close;
  }
  // Also runs when an ASSERT leaves the test body early, and before TearDown closes the printer.
  ~Library() {
    if (module) FreeLibrary(module);
  }
};

TEST_F(ChannelTest, OutputLibraryPassesTheBytesAndPagesToTheJob) {
  Library lib;
  ASSERT_TRUE(lib.Load());
  // Each start export gets a job of its own, so the bytes and page count checked below come from
  // that export alone.
  for (SplStartDocFn start : {lib.startDocEx, lib.startDoc}) {
    DWORD job = StartJob();
    ASSERT_NE(job, 0u) << GetLastError();
    HANDLE channel = start(printer, job);
    ASSERT_NE(channel, nullptr);
    std::string want;
    for (int page = 1; page <= 2; page++) {
      ASSERT_TRUE(lib.startPage(channel));
      // Page 1 is 5001 bytes of 'b' and page 2 is 5002 bytes of 'c', so lost, repeated or swapped
      // pieces change the comparison.
      std::string bytes(5000 + page, char('a' + page));  // above one spooler piece
      // A leading zero byte shows that the library goes by the size passed in, not by a
      // terminator.
      bytes[0] = '\0';
      DWORD written = 0;
      ASSERT_TRUE(lib.write(channel, bytes.data(), DWORD(bytes.size()), &written));
      EXPECT_EQ(written, bytes.size());
      want += bytes;
      ASSERT_TRUE(lib.endPage(channel));
    }
    EXPECT_TRUE(lib.endDoc(channel));
    EXPECT_TRUE(lib.close(channel));
    // The document was begun by StartJob, not by the library. This call succeeds only if the
    // library's endDoc and close left it open.
    ASSERT_TRUE(EndDocPrinter(printer));
    EXPECT_EQ(SpoolBytes(job), want);
    EXPECT_EQ(SpoolPages(printer, job), 2u);
  }
  // Cleared so that an error left by an earlier call can't satisfy the check on the null printer.
  SetLastError(0);
  EXPECT_EQ(lib.startDoc(nullptr, 1), nullptr);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);
}

// A caller that marks its pages itself keeps them: the library ends only the pages it started.
TEST_F(ChannelTest, OutputLibraryLeavesTheCallersPagesAlone) {
  Library lib;
  ASSERT_TRUE(lib.Load());
  DWORD job = StartJob();
  ASSERT_NE(job, 0u);
  HANDLE channel = lib.startDocEx(printer, job);
  ASSERT_NE(channel, nullptr);
  for (int page = 0; page < 2; page++) {
    // The caller's page has to be open first: that makes the library's own start fail, so the
    // library has no page of its own to end.
    ASSERT_TRUE(StartPagePrinter(printer));
    EXPECT_FALSE(lib.startPage(channel)) << "the spooler has the page open already";
    DWORD written = 0;
    ASSERT_TRUE(lib.write(channel, (LPVOID) "p", 1, &written));
    // Reports success although it ends nothing; the EndPagePrinter that follows would fail if the
    // page had been closed here.
    EXPECT_TRUE(lib.endPage(channel));
    EXPECT_TRUE(EndPagePrinter(printer)) << "the caller's page is still open for it to end";
  }
  lib.endDoc(channel);
  lib.close(channel);
  ASSERT_TRUE(EndDocPrinter(printer));
  EXPECT_EQ(SpoolBytes(job), "pp");
  // One page per loop pass: the library's refused starts add none to the count.
  EXPECT_EQ(SpoolPages(printer, job), 2u);
}

// The spooler may take part of a write: the library offers the rest again and reports exactly
// what was taken, TRUE only for all of it.
TEST_F(ChannelTest, OutputLibraryReportsExactlyTheBytesTaken) {
  struct Row {
    // The meaning of value depends on state: the most bytes taken per call for a short write, the
    // error code for a failing one.
    DWORD state, value;
    BOOL ok;
    DWORD written;
    DWORD error;  // 0: not checked
  };
  const Row kRows[] = {
      {ZEPT_SPOOL_WRITE_NORMAL, 0, TRUE, 10, 0},
      {ZEPT_SPOOL_WRITE_SHORT, 3, TRUE, 10, 0},    // 3 + 3 + 3 + 1
      {ZEPT_SPOOL_WRITE_SHORT, 1, TRUE, 10, 0},
      {ZEPT_SPOOL_WRITE_SHORT, 0, FALSE, 0, ERROR_WRITE_FAULT},  // no progress
      {ZEPT_SPOOL_WRITE_FAIL, ERROR_DISK_FULL, FALSE, 0, ERROR_DISK_FULL},
  };
  Library lib;
  ASSERT_TRUE(lib.Load());
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    DWORD job = StartJob();
    ASSERT_NE(job, 0u) << "row " << i;
    HANDLE channel = lib.startDocEx(printer, job);
    ASSERT_NE(channel, nullptr) << "row " << i;
    // Set only once the job and channel exist, and put back right after the write, so the calls
    // that open and close the job run normally.
    ZeptSpoolSetWriteState(r.state, r.value);
    // A nonzero start value proves that the library stores the count itself, even in the rows that
    // expect 0.
    DWORD written = 0xdeadbeef;
    SetLastError(0);
    BOOL ok = lib.write(channel, (LPVOID) "0123456789", 10, &written);
    // Read at once, before another call can replace it.
    DWORD error = GetLastError();
    ZeptSpoolSetWriteState(ZEPT_SPOOL_WRITE_NORMAL, 0);
    EXPECT_EQ(ok, r.ok) << "row " << i;
    EXPECT_EQ(written, r.written) << "row " << i;
    if (r.error) {
      EXPECT_EQ(error, r.error) << "row " << i;
    }
    lib.endDoc(channel);
    lib.close(channel);
    ASSERT_TRUE(EndDocPrinter(printer)) << "row " << i;
    // This constructor takes the first r.written characters, so a row with 0 expects an empty
    // spool file.
    EXPECT_EQ(SpoolBytes(job), std::string("0123456789", r.written)) << "row " << i;
  }
}

// The test filter: IZEPTGetInterface hands out the table; Open passes the chain on, filter A to
// filter B, B to the output library; the bytes arrive unchanged.
TEST_F(ChannelTest, TestFilterPassesTheChainOn) {
  ASSERT_TRUE(InstallFilter(u"filterA.dll"));
  ASSERT_TRUE(InstallFilter(u"filterB.dll"));
  const std::string a = Narrow(InDriverFolder(u"filterA.dll")), b = Narrow(InDriverFolder(u"filterB.dll")),
                    out = Narrow(InDriverFolder(kLibrary));
  // This reference keeps filter A loaded after its channel is closed, so its log can still be read
  // at the end.
  FilterControl filterA{LoadLibraryA(a.c_str())};
  ASSERT_NE(filterA.module, nullptr);
  // Empties the log and clears any failure setting, so the expected log starts with the first
  // getInterface call.
  filterA.Set(nullptr);
  auto getInterface = ProcOf<FilterGetInterfaceFn>(filterA.module, "IZEPTGetInterface");
  auto dispose = ProcOf<FilterDisposeInterfaceFn>(filterA.module, "IZEPTDisposeInterface");
  ASSERT_NE(getInterface, nullptr);
  ASSERT_NE(dispose, nullptr);
  FilterOps *ops = nullptr;
  // An unsupported version is refused but still logged, hence the "GetInterface 255" line expected
  // below.
  EXPECT_FALSE(getInterface(255, &ops));
  ASSERT_TRUE(getInterface(kFilterInterfaceVersion, &ops));
  ASSERT_NE(ops, nullptr);

  DWORD job = StartJob();
  ASSERT_NE(job, 0u);
  std::vector<std::string> names = {a, b, out};
  // The pointers lead into names, which must outlive the Open call. A loads entry 1 and hands B
  // the chain from there on; the null entry ends the list.
  std::vector<LPSTR> chain = {names[0].data(), names[1].data(), names[2].data(), nullptr};
  ULONGLONG channel = 0;
  ASSERT_TRUE(ops->Open(&channel, chain.data()));
  // B can be found only after A's Open has loaded it. GetModuleHandleW adds no reference, so this
  // handle is good only until A closes its channel.
  FilterControl filterB{GetModuleHandleW((LPCWSTR)InDriverFolder(u"filterB.dll").c_str())};
  ASSERT_NE(filterB.module, nullptr) << "A loads B";
  // Has to come before any page or write: B obtains the library's channel handle here and passes
  // it to each later call.
  ops->StartDoc(channel, printer, job);
  ops->StartPage(channel);
  DWORD written = 0;
  ASSERT_TRUE(ops->Write(channel, (LPVOID) "chained", 7, &written));
  EXPECT_EQ(written, 7u);
  EXPECT_TRUE(ops->EndPage(channel));
  ops->EndDoc(channel);
  // Copied before Close, because A's Close frees B and the log goes with the module.
  std::string logB = filterB.Log();
  ops->Close(channel);
  dispose(ops);
  ASSERT_TRUE(EndDocPrinter(printer));
  EXPECT_EQ(SpoolBytes(job), "chained");
  EXPECT_EQ(SpoolPages(printer, job), 1u);
  const std::string sj = std::to_string(job);
  EXPECT_EQ(filterA.Log(), "GetInterface 255\nGetInterface 256\nOpen " + a + " " + b + " " + out + "\nStartDoc " + sj +
                               "\nStartPage\nWrite 7\nEndPage\nEndDoc\nClose\nDispose\n");
  // B's list starts at its own name, since A passes on the chain without itself. There is no Close
  // line because the copy was taken earlier.
  EXPECT_EQ(logB, "GetInterface 256\nOpen " + b + " " + out + "\nStartDoc " + sj + "\nStartPage\nWrite 7\nEndPage\nEndDoc\n");
  // Comes last, as reading A's log calls into the module.
  FreeLibrary(filterA.module);
}

}  // namespace
}  // namespace test_channel
}  // namespace channeltest
