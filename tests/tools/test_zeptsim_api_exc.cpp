// The zeptsim tool's 'api PRINTER exc' (a program loading the service library and calling the
// option-exclusion API, every text asked for its size first): the values of each of the 38
// commands with and without trial, kept in tests/golden/exc_values_sample.txt (to renew it
// after a deliberate change, run the test with ZEPT_GOLDEN_WRITE=1); a second program setting
// a base, updating DUPLEX, reading the change and printing with the driver's devmode; and the
// tool's usage errors.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "exclude/exclusion/option_table.h"
#include "tests/support/golden_text.h"
#include "tests/support/run_command.h"
#include "tests/support/zeptsim_fixture.h"

namespace test_zeptsim_api_exc {

namespace {

using Result = zepttest::CommandResult;

constexpr char kGolden[] = ZEPT_SOURCE_DIR "/tests/golden/exc_values_sample.txt";

// A5 paper turns duplex printing off (a rule of the sample model).
constexpr char kBase[] =
    "@PJL SET APLPAGESIZE = A4 \r\n"
    "@PJL SET APLPAGELAYOUT = PORTRAIT \r\n"
    "@PJL SET PAPER = SAME \r\n"
    "@PJL SET TRAY = ALL \r\n"
    "@PJL SET DUPLEX = ON \r\n"
    "@PJL SET BINDING = LEFT \r\n"
    "@PJL SET NUP = OFF \r\n"
    "@PJL SET SCALETYPE = PAPERSCALE \r\n"
    "@PJL SET COLLATE = OFF \r\n"
    "@PJL SET SRCRESOLUTIONW = 600 \r\n";

class ZeptsimApiExcTest : public zepttest::ZeptsimOfficeTest {
 protected:
  std::string File(const std::string &name, const std::string &bytes) const {
    std::string path = machine->root() + "/" + name;
    zepttest::WriteHostFile(path, bytes);
    return path;
  }
};

TEST_F(ZeptsimApiExcTest, ValuesOfEveryCommandWithAndWithoutTrial) {
  std::string base = File("base.txt", kBase);
  std::string calls;
  const ExcOptionTable *table = ExcOptionGetTable();
  ASSERT_EQ(38u, table->count);
  for (ULONGLONG i = 0; i < table->count; i++) calls += std::string(" values ") + table->rows[i].name;
  std::string all;
  for (const char *trial : {"", " --trial"}) {
    Result r = zepttest::RunZeptsim(M() + "api Office exc base " + base + calls + trial);
    ASSERT_EQ(r.exit, 0) << r.output;
    all += r.output;
  }
  zepttest::ExpectGoldenText(kGolden, all);
}

// A second program, another process, works on the printer while the first is gone.
TEST_F(ZeptsimApiExcTest, SecondProgramUpdatesReadsTheChangeAndPrints) {
  std::string base = File("base.txt", kBase);
  std::string devmode = machine->root() + "/devmode.bin";
  Result r = zepttest::RunZeptsim(M() + "api Office exc base " + base +
                                  " update '@PJL SET APLPAGESIZE = A5' change update '@PJL SET DUPLEX = ON' change"
                                  " getbase devmode --out " + devmode);
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_EQ("exclusive: a handle\n"
            "base: 0 size 0\n"
            "update: 1 size 25\n"
            "change: 1 size 25 then 0 size 25\n"
            "  @PJL SET DUPLEX = OFF \n"
            "update: 1 size 25\n"
            "change: 1 size 25 then 0 size 25\n"
            "  @PJL SET DUPLEX = OFF \n"
            "getbase: 1 size 273 then 0 size 273\n"
            "  @PJL SET APLPAGESIZE = A5 \n"
            "  @PJL SET APLPAGELAYOUT = PORTRAIT \n"
            "  @PJL SET PAPER = SAME \n"
            "  @PJL SET TRAY = ALL \n"
            "  @PJL SET DUPLEX = OFF \n"
            "  @PJL SET BINDING = LEFT \n"
            "  @PJL SET NUP = OFF \n"
            "  @PJL SET SCALETYPE = PAPERSCALE \n"
            "  @PJL SET COLLATE = OFF \n"
            "  @PJL SET SRCRESOLUTIONW = 600 \n"
            "devmode: 1 size 1172 then 0 name=\"Office\" size=156 extra=1016 paper=1 orientation=1 duplex=1 copies=1\n",
            r.output);
  // The program prints with the settings of the driver's devmode: its paper and copies.
  std::ifstream in(devmode, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(1172u, bytes.size());
  EXPECT_EQ(std::string("Office"), std::string(bytes.c_str()));
  short paper = 0, copies = 0;
  memcpy(&paper, bytes.data() + 32 + 14, sizeof paper);
  memcpy(&copies, bytes.data() + 32 + 22, sizeof copies);
  // The printer's stored settings, not the handle's: the machine's Letter.
  ASSERT_EQ(1, paper);
  ASSERT_EQ(1, copies);
  std::string text = File("page.txt", "one page\n");
  Result print = zepttest::RunZeptsim(M() + "print Office " + text + " --paper Letter --copies " + std::to_string(copies));
  ASSERT_EQ(print.exit, 0) << print.output;
  EXPECT_NE(print.output.find("as job"), std::string::npos) << print.output;
}

TEST_F(ZeptsimApiExcTest, PrinterValuesOptionsWatermarksAndIni) {
  Result r = zepttest::RunZeptsim(M() + "api Office exc option TRAY option PAPER value USERCODE value NOSUCH"
                                        " watermarks ini");
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_EQ("exclusive: a handle\n"
            "option TRAY: 1 size 17 then 0 size 17\n"
            "  \"ALL\"\n"
            "  \"TRAY1\"\n"
            "  \"MULTI\"\n"
            "option PAPER: 1 size 108 then 0 size 108\n"
            "  \"SAME\"\n  \"A4\"\n  \"A5\"\n  \"A6\"\n  \"JISB5\"\n  \"LETTER\"\n  \"LEGAL\"\n  \"HALFLETTER\"\n"
            "  \"EXECUTIVE\"\n  \"FGL\"\n  \"FOLIO\"\n  \"FOOLSCAP\"\n  \"COM10\"\n  \"MONARCH\"\n  \"DL\"\n  \"C6\"\n"
            "  \"C5\"\n  \"K16\"\n  \"CUSTOM\"\n"
            "value USERCODE: 0 size 0\n"
            "value NOSUCH: 0 size 0\n"
            "watermarks text: 0 size 0\n"
            "ini: 1 size 41 then 0 size 41\n"
            "  C:\\Users\\Administrator\\_zept\\zeptset.ini\n",
            r.output);
}

TEST_F(ZeptsimApiExcTest, UsageAndFailures) {
  struct Case {
    std::string args;
    int exit;
    const char *output;  // a part of the output
  };
  const Case kCases[] = {
      {"api Office exc", 2, "usage: zeptsim api PRINTER exc CALL..."},
      {"api Office exc frobnicate", 2, "unknown call 'frobnicate'"},
      {"api Office exc base", 2, "'base' takes a word"},
      {"api Office exc values", 2, "'values' takes a word"},
      {"api Office exc base /nonexistent/base.txt", 1, "zeptsim: "},
      {"api Nobody exc getbase", 0, "exclusive: null\n"},
      {"api Nobody exc devmode ini", 0, "devmode: 1 size 1172 then -1\n"},
  };
  for (size_t i = 0; i < std::size(kCases); i++) {
    Result r = zepttest::RunZeptsim(M() + kCases[i].args);
    EXPECT_EQ(kCases[i].exit, r.exit) << "case " << i << ": " << r.output;
    EXPECT_NE(r.output.find(kCases[i].output), std::string::npos) << "case " << i << ": " << r.output;
  }
}

}  // namespace

}  // namespace test_zeptsim_api_exc
