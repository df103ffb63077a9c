// The zeptsim tool's 'api' calls of the devmode export and the capability bundle: requests by
// flags with the devmode kept in a host file and merged back from one, files that cannot be a
// devmode, and the bundle of the sample model decoded field by field and freed at versions 5 and
// 16.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include <windows.h>
#include <winspool.h>
#include "tests/support/golden_text.h"
#include "tests/support/run_command.h"
#include "tests/support/zeptsim_fixture.h"

namespace test_zeptsim_api_bundle {

namespace {

using Result = zepttest::CommandResult;

constexpr size_t CAPS_BUNDLE_FIELD_LINES = 150;  // one line per field of the record
constexpr char kGolden[] = ZEPT_SOURCE_DIR "/tests/golden/api_caps_bundle.txt";

class ZeptsimApiBundle : public zepttest::ZeptsimOfficeTest {
 protected:
  void SetUp() override {
    ZeptsimOfficeTest::SetUp();
    ASSERT_EQ(0, zepttest::RunZeptsim(M() + "driver ini set ZEPTAPIVer 16").exit);
  }
  std::string Host(const std::string &name) const { return machine->root() + "/" + name; }
  static size_t Lines(const std::string &text, const std::string &prefix) {
    std::istringstream in(text);
    size_t n = 0;
    for (std::string line; std::getline(in, line);) n += line.compare(0, prefix.size(), prefix) == 0;
    return n;
  }
};

TEST_F(ZeptsimApiBundle, DevmodeRequestsAndFiles) {
  const std::string kept = Host("kept.dm");
  Result r = zepttest::RunZeptsim(M() + "api Office enable init 16 devmode 4 --out " + kept +
                                  " lasterror devmode 0x10 lasterror devmode 8 lasterror disable");
  ASSERT_EQ(0, r.exit) << r.output;
  const char *kLines[] = {"devmode 0x4: 1236 fields=", "lasterror 1: 0\n", "devmode 0x10: -1\nlasterror 1: 1\n",
                          "devmode 0x8: -1\nlasterror 1: 5\n"};
  for (size_t i = 0; i < std::size(kLines); i++) EXPECT_NE(std::string::npos, r.output.find(kLines[i])) << i << r.output;
  std::string bytes = zepttest::ReadHostFile(kept);
  ASSERT_EQ(1236u, bytes.size());

  // A custom paper in the kept devmode comes back through request 8.
  DEVMODEW dm;
  memcpy(&dm, bytes.data(), sizeof dm);
  dm.dmFields = (dm.dmFields | DM_PAPERLENGTH | DM_PAPERWIDTH) & ~(DWORD)DM_PAPERSIZE;
  dm.dmPaperWidth = 1500;
  dm.dmPaperLength = 2500;
  memcpy(bytes.data(), &dm, sizeof dm);
  zepttest::WriteHostFile(Host("custom.dm"), bytes);
  r = zepttest::RunZeptsim(M() + "api Office enable init 16 devmode 8 --in " + Host("custom.dm") + " disable");
  ASSERT_EQ(0, r.exit) << r.output;
  EXPECT_NE(std::string::npos, r.output.find("devmode 0x8: 1236 fields=0x")) << r.output;
  EXPECT_NE(std::string::npos, r.output.find(" length=2500 width=1500 ")) << r.output;

  // Files that cannot be a devmode never reach the library.
  struct Row {
    std::string bytes;
    const char *message;
  };
  std::string longer = bytes;
  WORD extra = 2000;
  memcpy(longer.data() + offsetof(DEVMODEW, dmDriverExtra), &extra, sizeof extra);
  const Row kRows[] = {
      {std::string(10, 'x'), "is too short for a devmode (10 bytes)"},
      {longer, "declares 2220 bytes of devmode but holds 1236"},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    zepttest::WriteHostFile(Host("bad.dm"), kRows[i].bytes);
    r = zepttest::RunZeptsim(M() + "api Office enable devmode 8 --in " + Host("bad.dm"));
    EXPECT_EQ(1, r.exit) << i << r.output;
    EXPECT_NE(std::string::npos, r.output.find(kRows[i].message)) << i << r.output;
  }
  EXPECT_EQ(2, zepttest::RunZeptsim(M() + "api Office enable devmode").exit);
  EXPECT_EQ(2, zepttest::RunZeptsim(M() + "api Office enable devmode x1").exit);
}

// Each field decoded and the record freed, at versions 16 and 5; the fields are kept in
// tests/golden/api_caps_bundle.txt (renewed with ZEPT_GOLDEN_WRITE=1 after a deliberate change).
TEST_F(ZeptsimApiBundle, BundleDecodedAndFreed) {
  const char *kVersions[] = {"16", "5"};
  std::string all;
  for (const char *version : kVersions) {
    Result r = zepttest::RunZeptsim(M() + "api Office enable init " + version + " bundle lasterror");
    ASSERT_EQ(0, r.exit) << version << r.output;
    EXPECT_NE(std::string::npos, r.output.find("bundle 1: a record below 2 GB\n  support map: ")) << r.output;
    EXPECT_EQ(CAPS_BUNDLE_FIELD_LINES, Lines(r.output, "  ") - 1) << version << r.output;
    EXPECT_EQ(1u, Lines(r.output, "bundle free: 1")) << version << r.output;
    size_t at = r.output.find("support map: ");
    EXPECT_EQ(std::string(version) == "5" ? 64u : 128u, r.output.find('\n', at) - at - strlen("support map: "));
    all += "== version " + std::string(version) + "\n" + r.output;
  }
  zepttest::ExpectGoldenText(kGolden, all);
  Result r = zepttest::RunZeptsim(M() + "api Office bundle");
  EXPECT_EQ(0, r.exit) << r.output;
  EXPECT_EQ("bundle 0: -1\n", r.output);
}

}  // namespace

}  // namespace test_zeptsim_api_bundle
