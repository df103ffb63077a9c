// A test printer with the output library and copies of the test filter plug-in on the drive, a
// spooler document to write into, and the spool file's bytes read back.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <windows.h>
#include <winspool.h>
#include "tests/core/prn_test_support.h"
#include "zeptsim/spooler.h"

namespace channeltest {

using prntest::InDriverFolder;

constexpr char16_t kLibrary[] = u"zeptout.DLL";
// The test filter's file, built beside the tests.
constexpr char kFilterBuilt[] = ZEPT_BINARY_DIR "/tests/gr64/channel/modules/mod_filter.so";

// An export of a loaded module as the function type it has.
template <class Fn>
Fn ProcOf(HMODULE module, const char *name) {
  return reinterpret_cast<Fn>(reinterpret_cast<void (*)(void)>(GetProcAddress(module, name)));
}

inline std::string Narrow(const std::u16string &s) { return std::string(s.begin(), s.end()); }

// The spool file of a job, as the calling user reads it; "" when it cannot be read.
inline std::string SpoolBytes(DWORD job) {
  std::string digits = std::to_string(job);
  while (digits.size() < 5) digits = "0" + digits;
  const std::u16string path = u"C:\\Windows\\System32\\spool\\PRINTERS\\" + std::u16string(digits.begin(), digits.end()) + u".SPL";
  HANDLE f = CreateFileW((LPCWSTR)path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (f == INVALID_HANDLE_VALUE) return "";
  std::string out;
  char buf[4096];
  DWORD got = 0;
  while (ReadFile(f, buf, sizeof buf, &got, nullptr) && got) out.append(buf, got);
  CloseHandle(f);
  return out;
}

// The pages the spooler counted for a job.
inline DWORD SpoolPages(HANDLE printer, DWORD job) {
  DWORD need = 0;
  GetJobW(printer, job, 1, nullptr, 0, &need);
  std::vector<BYTE> buf(need ? need : sizeof(JOB_INFO_1W));
  if (!GetJobW(printer, job, 1, buf.data(), DWORD(buf.size()), &need)) return DWORD(-1);
  return reinterpret_cast<JOB_INFO_1W *>(buf.data())->TotalPages;
}

// The test printer with the output library installed beside the driver.
class ChannelTest : public prntest::PrinterTest {
 protected:
  void SetUp() override {
    PrinterTest::SetUp();
    ASSERT_TRUE(prntest::InstallHostFile(*machine, prntest::CompanionFile("zeptout.DLL"), InDriverFolder(kLibrary)));
    printer = Open(prntest::kPrinter);
    ASSERT_NE(printer, nullptr);
  }
  void TearDown() override {
    ZeptSpoolSetWriteState(ZEPT_SPOOL_WRITE_NORMAL, 0);
    if (printer) ClosePrinter(printer);
    PrinterTest::TearDown();
  }
  // Starts a spooler document; the job id, 0 on failure.
  DWORD StartJob(const char16_t *name = u"Report") {
    DOC_INFO_1W di{(LPWSTR)name, nullptr, (LPWSTR)u"RAW"};
    return StartDocPrinterW(printer, 1, (LPBYTE)&di);
  }
  // Installs a copy of the test filter as `file` in the driver folder.
  bool InstallFilter(const char16_t *file) { return prntest::InstallHostFile(*machine, kFilterBuilt, InDriverFolder(file)); }

  HANDLE printer = nullptr;
};

// The test filter's controls in a loaded copy.
struct FilterControl {
  HMODULE module = nullptr;
  void Set(const char *failure) {
    auto set = ProcOf<void (*)(const char *)>(module, "FilterTestSet");
    ASSERT_NE(set, nullptr);
    set(failure);
  }
  std::string Log() {
    auto log = ProcOf<DWORD (*)(char *, DWORD)>(module, "FilterTestLog");
    if (!log) return "(no log)";
    std::string text(log(nullptr, 0) + 1, '\0');
    log(text.data(), DWORD(text.size()));
    text.resize(text.size() - 1);
    return text;
  }
};

}  // namespace channeltest
