// The zeptsim tool's 'api ... get' and 'set' over the status identifiers of the sample model:
// answers, last errors, changed identifiers and the structures by field, for accepted and
// refused sets, newer structures in modes 1 and 2, hostile values (margins of 0xFFFFFFFF,
// version 0, a path with CR LF) and the narrower bitmap below version 6. The answers are kept in
// tests/golden/api_status_sample.txt; to renew it after a deliberate change, run the test with
// ZEPT_GOLDEN_WRITE=1. And a second program that sets copies and duplex through the export and
// prints with the devmode it then takes: the job carries both.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <windows.h>
#include <winspool.h>
#include "tests/support/golden_text.h"
#include "tests/support/child.h"
#include "tests/support/run_command.h"
#include "tests/support/zeptsim_fixture.h"

namespace test_zeptsim_api_status {

namespace {

using Result = zepttest::CommandResult;

constexpr char kGolden[] = ZEPT_SOURCE_DIR "/tests/golden/api_status_sample.txt";

class ZeptsimApiStatusTest : public zepttest::ZeptsimOfficeTest {};

typedef DWORD(WINAPI *EnableProc)(LPCSTR);
typedef LONG(WINAPI *InitProc)(DWORD, const DWORD *);
typedef LONG(WINAPI *SetStatusProc)(DWORD, DWORD, void *, void *, DWORD);
typedef LONG(WINAPI *DevmodeProc)(DWORD, DWORD, DEVMODEW *);
typedef LONG(WINAPI *HandleProc)(DWORD);

// A second program: loads the service library, sets the copies and duplex (type args[0], on
// args[1]) through the status export, takes the devmode and prints a page with it. Exit 0 when
// every call answered as it should; the step that failed otherwise.
ZEPT_CHILD(SetStatusThenPrint) {
  WCHAR dir[MAX_PATH];
  DWORD needed = 0;
  if (!GetPrinterDriverDirectoryW(nullptr, nullptr, 1, (LPBYTE)dir, sizeof dir, &needed)) return 10;
  HMODULE lib = LoadLibraryW((std::u16string(dir) + u"\\3\\zeptexc.dll").c_str());
  if (!lib) return 11;
  EnableProc enable = (EnableProc)(void *)GetProcAddress(lib, "ZeptDrvEnable");
  InitProc init = (InitProc)(void *)GetProcAddress(lib, "ZeptDrvInit");
  SetStatusProc set = (SetStatusProc)(void *)GetProcAddress(lib, "ZeptDrvSetStatus");
  DevmodeProc devmode = (DevmodeProc)(void *)GetProcAddress(lib, "ZeptDrvGetDevmode");
  HandleProc disable = (HandleProc)(void *)GetProcAddress(lib, "ZeptDrvDisable");
  if (!enable || !init || !set || !devmode || !disable) return 12;
  DWORD handle = enable("Office");
  const DWORD version[2] = {0, 16};
  if (!handle || init(handle, version) != 1) return 13;
  DWORD copies[8] = {1, 3};
  BYTE bitmap[64] = {};
  if (set(handle, 9, copies, bitmap, 0) != 0) return 14;
  DWORD duplex[8] = {1, (DWORD)std::stoul(args[0])};
  duplex[7] = (DWORD)std::stoul(args[1]);  // the function on or off
  if (set(handle, 15, duplex, bitmap, 0) != 0) return 15;
  std::vector<BYTE> dm(0x2000);
  if (devmode(handle, 4, (DEVMODEW *)dm.data()) <= 0) return 16;
  disable(handle);
  HDC dc = CreateDCW(nullptr, u"Office", nullptr, (const DEVMODEW *)dm.data());
  if (!dc) return 17;
  DOCINFOW doc = {sizeof doc, u"status", nullptr, nullptr, 0};
  if (StartDocW(dc, &doc) <= 0 || StartPage(dc) <= 0) return 18;
  ExtTextOutW(dc, 100, 100, 0, nullptr, u"copies and duplex", 17, nullptr);
  if (EndPage(dc) <= 0 || EndDoc(dc) <= 0) return 19;
  DeleteDC(dc);
  return 0;
}

std::vector<std::string> Lines(const std::string &text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST_F(ZeptsimApiStatusTest, SetsAndGetsOfTheSampleModel) {
  ASSERT_EQ(0, zepttest::RunZeptsim(M() + "driver ini set ZEPTAPIVer 16").exit);
  const char *kRuns[] = {
      // Plain values, a refused value, functions on and off, the custom paper, hostile values.
      "api Office enable init 16 get 9 set 9 value=3 get 9 set 9 value=0 get 9 get 14 1 set 14 type=1 on=1"
      " set 15 type=1 on=1 get 15 1 set 15 type=0xFFFF on=0 get 15 1"
      " set 7 version=1 paper=256 width=2970 length=2100 get 7 1 set 7 version=0 paper=1"
      " set 18 direction=1 margin-x=0xFFFFFFFF margin-y=0xFFFFFFFF set 15 type=1 on=1 odd-margin=0xFFFFFFFF"
      " set 1 'path=C:\\none\\x0d\\x0a.zst' get 7 0 get 7 3 get 37 set 99 +4=1 disable",
      // A newer structure: refused unchanged in mode 2, applied in mode 1; both answer version 1.
      "api Office enable init 16 set 9 version=99 value=5 get 9 1 disable --mode 2",
      "api Office enable init 16 set 9 version=99 value=5 get 9 1 disable --mode 1",
      // Below version 6: a 32-byte bitmap, and identifier 7's version 2 is not available.
      "api Office enable init 5 set 9 value=2 get 7 2 set 7 version=2 paper=1 disable",
  };
  std::string all;
  for (const char *run : kRuns) {
    Result r = zepttest::RunZeptsim(M() + run);
    // A run whose status call answers -1 fails (exit 1), naming how many did.
    ASSERT_TRUE(r.exit == 0 || r.exit == 1) << run << ": " << r.output;
    all += "== " + std::string(run) + "\n" + r.output + "exit " + std::to_string(r.exit) + "\n";
  }
  zepttest::ExpectGoldenText(kGolden, all);
}

TEST_F(ZeptsimApiStatusTest, ASecondProgramPrintsWithTheDevmodeItSet) {
  ASSERT_EQ(0, zepttest::RunZeptsim(M() + "driver ini set ZEPTAPIVer 16").exit);
  struct Row {
    const char *type, *on;
    const char *duplex;  // the job's duplex command
  };
  static const Row kRows[] = {
      {"1", "1", "@PJL SET DUPLEX=ON\\r\\n"},
      {"1", "0", "@PJL SET DUPLEX=OFF\\r\\n"},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    ASSERT_EQ(0, zepttest::RunChild("SetStatusThenPrint", {kRows[i].type, kRows[i].on})) << i;
    Result decoded = zepttest::RunZeptsim(M() + "job decode Office " + std::to_string(i + 1));
    ASSERT_EQ(0, decoded.exit) << decoded.output;
    EXPECT_NE(std::string::npos, decoded.output.find("@PJL SET COPIES=3\\r\\n")) << i << decoded.output;
    EXPECT_NE(std::string::npos, decoded.output.find(kRows[i].duplex)) << i << decoded.output;
  }
}

TEST_F(ZeptsimApiStatusTest, MalformedCallsCallNothing) {
  struct Row {
    const char *args;
    const char *first;  // the first line of the output
  };
  static const Row kRows[] = {
      {"api Office enable get", "zeptsim: 'get' takes an identifier"},
      {"api Office enable get x", "zeptsim: 'get' takes an identifier"},
      {"api Office enable set 9", "zeptsim: 'set' takes FIELD=VALUE after the identifier"},
      {"api Office enable set 9 nosuch=1", "zeptsim: no field 'nosuch'"},
      {"api Office enable set 9 value=x", "zeptsim: 'x' is not a number"},
      {"api Office enable set 9 value=0x100000000", "zeptsim: '0x100000000' is not a number"},
      {"api Office enable set 99 +4096=1", "zeptsim: no byte offset '4096' in a structure"},
      {"api Office enable set 9 value=1 --mode x", "zeptsim: --mode takes a number"},
  };
  for (const Row &r : kRows) {
    Result result = zepttest::RunZeptsim(M() + r.args);
    EXPECT_EQ(2, result.exit) << r.args;
    EXPECT_EQ(r.first, Lines(result.output).empty() ? "" : Lines(result.output)[0]) << r.args;
    EXPECT_EQ(std::string::npos, result.output.find("enable:")) << r.args;
  }
}

}  // namespace

}  // namespace test_zeptsim_api_status
