// The zeptsim tool's 'caps' (the printer's device capabilities as an application asks for
// them, through the driver's configuration library) and 'job check' (the driver's verdict on a
// queued job and the form it writes back).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include <windows.h>
#include <winspool.h>
#include "tests/support/machine_fixture.h"
#include "tests/support/run_command.h"
#include "tests/support/zeptsim_fixture.h"
#include "zeptsim/spooler.h"
#include "zeptsim/users.h"

namespace test_zeptsim_caps {

namespace {

using Result = zepttest::CommandResult;  // output holds standard output and standard error

// Runs the tool with args exactly as given. It is a free function with no access to the fixture,
// so each test puts M() in front itself.
Result RunTool(const std::string &args) { return zepttest::RunZeptsim(args); }

// Every capability of the sample model on a fresh printer: the default devmode and printer data
// its initialisation stored (the duplex unit installed, no colour), the driver's own language (English), the
// model's two output resolutions.
constexpr char kGolden[] = R"(DC_FIELDS            0x0000ff03 ORIENTATION PAPERSIZE COPIES DEFAULTSOURCE PRINTQUALITY COLOR DUPLEX YRESOLUTION TTOPTION COLLATE
DC_PAPERS            9
  8
  9
  11
  12
  13
  1
  5
  7
  256
DC_PAPERSIZE         9
  297.0 x 420.0 mm
  210.0 x 297.0 mm
  148.0 x 210.0 mm
  257.0 x 364.0 mm
  182.0 x 257.0 mm
  215.9 x 279.4 mm
  215.9 x 355.6 mm
  184.2 x 266.7 mm
  0.0 x 0.0 mm
DC_MINEXTENT         90.0 x 139.7 mm
DC_MAXEXTENT         215.9 x 431.9 mm
DC_BINS              5
  7
  1
  3
  2
  4
DC_DUPLEX            1
DC_SIZE              220
DC_EXTRA             1016
DC_VERSION           1025
DC_DRIVER            1024
DC_BINNAMES          5
  "Auto select"
  "Tray 1"
  "Tray 2"
  "Tray 3"
  "Bypass tray"
DC_ENUMRESOLUTIONS   2
  600 x 600 dpi
  1200 x 1200 dpi
DC_FILEDEPENDENCIES  0
DC_TRUETYPE          1 BITMAP
DC_PAPERNAMES        9
  "A3"
  "A4"
  "A5"
  "B4"
  "B5"
  "Letter"
  "Legal"
  "Executive"
  "Custom size"
DC_ORIENTATION       90
DC_COPIES            999
DC_BINADJUST         -1 (not supported)
DC_EMF_COMPLIANT     -1 (not supported)
DC_DATATYPE_PRODUCED -1 (not supported)
DC_COLLATE           1
DC_MANUFACTURER      -1 (not supported)
DC_MODEL             -1 (not supported)
DC_PERSONALITY       1
  "ZEPT"
DC_PRINTRATE         0
DC_PRINTRATEUNIT     1
DC_PRINTERMEM        -1 (not supported)
DC_MEDIAREADY        0
DC_STAPLE            0
DC_PRINTRATEPPM      0
DC_COLORDEVICE       0
DC_NUP               5
  1
  2
  4
  9
  16
DC_MEDIATYPENAMES    -1 (not supported)
DC_MEDIATYPES        -1 (not supported)
)";

// Adds nothing to its base. It gives these tests a suite name of their own, and gtest builds a new
// fixture object for each of them.
class ZeptsimCapsTest : public zepttest::ZeptsimOfficeTest {};

TEST_F(ZeptsimCapsTest, EveryCapabilityOfTheSampleModel) {
  Result caps = RunTool(M() + "caps Office");
  ASSERT_EQ(caps.exit, 0) << caps.output;
  // The whole output is compared, so the order of capabilities, the column padding and the indents
  // all count. The result also holds standard error, so a stray diagnostic would fail the
  // comparison too.
  EXPECT_EQ(caps.output, kGolden) << zepttest::DescribeDifference(kGolden, caps.output);
}

TEST_F(ZeptsimCapsTest, ChosenCapabilitiesAndErrors) {
  // The second row runs as alice, so the account has to exist before the loop starts.
  ASSERT_EQ(RunTool(M() + "user add alice").exit, 0);
  struct Row {
    // Appended directly to M(), which is how a row can place an option such as --as before the
    // command word.
    std::string args;
    int exit;
    const char *output;  // the whole output
  };
  // The first row mixes spellings and asks for copies before size and extra. The full listing
  // prints DC_COPIES after those two, so this row shows that answers follow the order asked. An
  // unsupported capability is still an answer (exit 0, -1), an unknown name is a usage error (exit
  // 2) and an unknown printer is a failure (exit 1).
  const Row rows[] = {
      {"caps Office copies DC_SIZE Dc_Extra", 0, "DC_COPIES            999\nDC_SIZE              220\nDC_EXTRA             1016\n"},
      {"--as alice caps Office enumresolutions", 0, "DC_ENUMRESOLUTIONS   2\n  600 x 600 dpi\n  1200 x 1200 dpi\n"},
      {"caps Office DC_MEDIATYPES", 0, "DC_MEDIATYPES        -1 (not supported)\n"},
      {"caps Office bogus", 2,
       "zeptsim: unknown capability 'bogus' (one of: fields, papers, papersize, minextent, maxextent, bins, duplex, "
       "size, extra, version, driver, binnames, enumresolutions, filedependencies, truetype, papernames, "
       "orientation, copies, binadjust, emf_compliant, datatype_produced, collate, manufacturer, model, personality, "
       "printrate, printrateunit, printermem, mediaready, staple, printrateppm, colordevice, nup, mediatypenames, "
       "mediatypes; with or without DC_, any case)\n"},
      {"caps Nope", 1, "zeptsim: no printer 'Nope'\n"},  // 5
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    Result got = RunTool(M() + rows[r].args);
    EXPECT_EQ(got.exit, rows[r].exit) << "row " << r << ": " << got.output;
    EXPECT_EQ(got.output, rows[r].output) << "row " << r;
  }
}

// Queues a job with `devmode` (null: none) on Office; its id.
DWORD QueueJob(const DEVMODEW *devmode) {
  // Zeroed first, so the members not set below stay zero or null.
  ZEPT_JOB job = {};
  job.pDocument = u"report";
  job.pDevMode = devmode;
  // An id of 0 means the job was not queued; the caller then reports GetLastError.
  return ZeptAddJob(u"Office", &job);
}

// Builds a devmode with the public part only: dmDriverExtra stays zero, so no driver-private bytes
// follow it. The bits in fields say which paper members count, and width and length are in tenths
// of a millimetre.
DEVMODEW PublicDevmode(DWORD fields, SHORT paper, SHORT width, SHORT length) {
  DEVMODEW dm = {};
  dm.dmSpecVersion = DM_SPECVERSION;
  dm.dmSize = sizeof dm;
  dm.dmFields = fields;
  dm.dmPaperSize = paper;
  dm.dmPaperWidth = width;
  dm.dmPaperLength = length;
  return dm;
}

TEST_F(ZeptsimCapsTest, JobCheckShowsTheVerdictAndTheForm) {
  const DEVMODEW a4 = PublicDevmode(DM_PAPERSIZE, 9, 0, 0);
  // 216.3 x 355.1 mm is 0.4 mm wider and 0.5 mm shorter than Legal (215.9 x 355.6). The expected
  // form is Legal with its exact size and paper 5, so a small deviation still matches.
  const DEVMODEW nearLegal = PublicDevmode(DM_PAPERWIDTH | DM_PAPERLENGTH, 0, 2163, 3551);
  // 100.0 x 140.0 mm is far from each size the model lists, so no form is expected and the paper
  // number stays 0.
  const DEVMODEW custom = PublicDevmode(DM_PAPERWIDTH | DM_PAPERLENGTH, 0, 1000, 1400);
  struct Row {
    const DEVMODEW *devmode;
    const char *output;  // after "job N: "
  };
  const Row rows[] = {
      {&a4, "accepted\nform:    \"A4\", paper 9, 210.0 x 297.0 mm\n"},
      {&nearLegal, "accepted\nform:    \"Legal\", paper 5, 215.9 x 355.6 mm\n"},
      {&custom, "accepted\nform:    none (paper 0)\n"},
      {nullptr, "accepted\nform:    (the job has no devmode)\n"},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    // Each row queues its own job, and the expected text is built from the id returned, so no
    // numbering is assumed.
    DWORD job = QueueJob(rows[r].devmode);
    ASSERT_NE(job, 0u) << "row " << r << ": " << GetLastError();
    Result got = RunTool(M() + "job check Office " + std::to_string(job));
    EXPECT_EQ(got.exit, 0) << "row " << r << ": " << got.output;
    EXPECT_EQ(got.output, "job " + std::to_string(job) + ": " + rows[r].output) << "row " << r;
  }
  // Without its model description the driver cannot open the printer: the job would be held.
  DWORD job = QueueJob(&a4);
  // This comes after the rows above because they need the model description and the test does not
  // put it back. The job uses the same A4 devmode that the first row saw accepted, so the missing
  // file alone accounts for the different verdict.
  ASSERT_TRUE(DeleteFileW(u"C:\\Windows\\System32\\spool\\drivers\\x64\\3\\zept148.zmd"));
  Result held = RunTool(M() + "job check Office " + std::to_string(job));
  // A held job is a verdict, not a failure of the tool, so the exit code is still 0. A job that
  // does not exist gives 1, and an id that is not a number gives 2.
  EXPECT_EQ(held.exit, 0) << held.output;
  EXPECT_EQ(held.output, "job " + std::to_string(job) + ": held (the driver refuses its settings)\nform:    none (paper 9)\n");
  Result missing = RunTool(M() + "job check Office 999");
  EXPECT_EQ(missing.exit, 1);
  EXPECT_EQ(missing.output, "zeptsim: no job 999 on printer 'Office'\n");
  EXPECT_EQ(RunTool(M() + "job check Office x").exit, 2);
}

}  // namespace

}  // namespace test_zeptsim_caps
