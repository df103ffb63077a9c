// Colour management of printer contexts: colour spaces and the ICM mode, and the library's
// colour-transform hooks called for them, in order, when the device manages colour.
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <windows.h>
#include <wingdi.h>

#include "tests/support/machine_fixture.h"
#include "tests/support/recorder_printer.h"

namespace test_icm_dc {

namespace {

// Drives printer contexts through ICM modes and colour spaces and compares the recorder printer's
// log with the transform hooks expected, in order. The environment variables set before a context
// is created choose whether the device manages colour and which hook refuses. NewLines hands out
// just the log lines added since its previous call, so a test calls it once after CreateDCW to
// drop what came before its first step. The last test looks at return values, error codes and the
// life of colour space handles instead of the log.
constexpr DWORD kPoison = 0xdeadbeef;
constexpr char16_t kPrinter[] = u"Recorder";

// Each line gets its newline, the last one too, so expected texts must end in one, and no lines at
// all give an empty string.
std::string Join(const std::vector<std::string> &lines) {
  std::string s;
  for (const std::string &l : lines) s += l + "\n";
  return s;
}

// Fills a record that CreateColorSpaceW accepts; the fields not set here stay zero.
// BadArgumentsFailCleanly starts from it and spoils one field per row.
LOGCOLORSPACEW Space(LCSCSTYPE type) {
  LOGCOLORSPACEW s{};
  s.lcsSignature = LCS_SIGNATURE;
  s.lcsVersion = 0x400;
  s.lcsSize = sizeof s;
  s.lcsCSType = type;
  s.lcsIntent = LCS_GM_GRAPHICS;
  return s;
}

class IcmDcTest : public zepttest::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    std::string why;
    ASSERT_TRUE(zepttest::InstallRecorderPrinter(*machine, kPrinter, why)) << why;
    zepttest::StartRecorderLog(*machine);
  }
  void TearDown() override {
    // The environment belongs to the whole process, so a value left here would reach the tests
    // that run afterwards.
    for (const char *v : {"ZEPT_TEST_DDI_LOG", "ZEPT_TEST_DDI_REFUSE", "ZEPT_TEST_DDI_ICM"}) unsetenv(v);
    MachineTest::TearDown();
  }
  // The transform calls recorded since the last look, with the device's end.
  std::string NewLines() {
    // This reads the matching lines from the start of the log each time, and `seen` skips those
    // already handed out: with 3 seen and 5 found, the last 2 are returned. The log must only grow
    // during a test, or the start iterator would pass the end.
    std::vector<std::string> all = zepttest::RecorderLinesOf({"DrvIcm", "DrvDisablePDEV"});
    std::vector<std::string> fresh(all.begin() + long(seen), all.end());
    seen = all.size();
    return Join(fresh);
  }
  size_t seen = 0;
};

// One call on the context and the hook calls it makes.
struct Step {
  const char *what;
  // Takes both the context and the second colour space, which exist only after the table is built;
  // a step ignores what it does not need.
  std::function<int(HDC, HCOLORSPACE)> call;
  int result;
  const char *lines;
};

// The space field follows the lcsCSType of the selected space, in hexadecimal: LCS_CALIBRATED_RGB
// is 0, hence the eight zeros in the other text.
const char kCreateSrgb[] = "DrvIcmCreateColorTransform space=73524742 profile=132 prtr\n";
const char kCreateCalibrated[] = "DrvIcmCreateColorTransform space=00000000 profile=132 prtr\n";

TEST_F(IcmDcTest, TransformFollowsModeAndColourSpace) {
  setenv("ZEPT_TEST_DDI_ICM", "1", 1);
  // The mode is captured by value because the returned function runs long after this helper's
  // argument is gone.
  auto mode = [](int m) { return [m](HDC dc, HCOLORSPACE) { return SetICMMode(dc, m); }; };
  // SetColorSpace returns the space selected before, a handle the table cannot know, so success is
  // reduced to 1.
  auto select = [](HDC dc, HCOLORSPACE cs) { return SetColorSpace(dc, cs) != nullptr ? 1 : 0; };
  // The steps share one context and each relies on the state left by those before, so they cannot
  // be reordered alone. Three of them create a transform (1, 4 and 10), and the deletions name
  // 1c01, 1c02 and 1c03 in that same order; one more creation in between would shift the later
  // numbers.
  const Step steps[] = {
      {"query at first", mode(ICM_QUERY), ICM_OFF, ""},
      {"on: a transform for sRGB", mode(ICM_ON), TRUE, kCreateSrgb},
      {"on again: nothing", mode(ICM_ON), TRUE, ""},
      {"query", mode(ICM_QUERY), ICM_ON, ""},
      {"another space: the old transform goes, a new one comes", select, 1,  // 4
       "DrvIcmDeleteColorTransform 1c01\n"
       "DrvIcmCreateColorTransform space=00000000 profile=132 prtr\n"},
      {"the same space again: nothing", select, 1, ""},
      {"off", mode(ICM_OFF), TRUE, "DrvIcmDeleteColorTransform 1c02\n"},
      {"off again: nothing", mode(ICM_OFF), TRUE, ""},
      {"done outside the context: nothing to delete", mode(ICM_DONE_OUTSIDEDC), TRUE, ""},
      {"query", mode(ICM_QUERY), ICM_OFF, ""},  // 9
      {"on with the selected space", mode(ICM_ON), TRUE, kCreateCalibrated},
      {"the context goes: its transform before its device",
       [](HDC dc, HCOLORSPACE) { return DeleteDC(dc); }, TRUE,
       "DrvIcmDeleteColorTransform 1c03\nDrvDisablePDEV\n"},
  };
  HDC dc = CreateDCW(u"WINSPOOL", kPrinter, nullptr, nullptr);
  ASSERT_NE(nullptr, dc);
  LOGCOLORSPACEW calibrated = Space(LCS_CALIBRATED_RGB);
  HCOLORSPACE cs = CreateColorSpaceW(&calibrated);
  ASSERT_NE(nullptr, cs);
  NewLines();
  for (size_t i = 0; i < std::size(steps); ++i) {
    EXPECT_EQ(steps[i].result, steps[i].call(dc, cs)) << i << " " << steps[i].what;
    EXPECT_EQ(steps[i].lines, NewLines()) << i << " " << steps[i].what;
  }
  // The last step has already deleted dc, so there is no DeleteDC here.
  EXPECT_TRUE(DeleteColorSpace(cs)) << "no longer selected once the context is gone";
}

struct DeviceRow {
  const char *what;
  const char *icm;     // ZEPT_TEST_DDI_ICM
  const char *refuse;  // ZEPT_TEST_DDI_REFUSE
  const char *lines;   // from ICM on to the context's end
};

TEST_F(IcmDcTest, OnlyADeviceThatManagesColourIsAsked) {
  const DeviceRow rows[] = {
      {"device without colour management", "0", "", "DrvDisablePDEV\n"},
      {"library refuses the transform: nothing to delete", "1", "DrvIcmCreateColorTransform",
       "DrvIcmCreateColorTransform space=73524742 profile=132 prtr\nDrvIcmCreateColorTransform refused\n"
       "DrvDisablePDEV\n"},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    // Both variables are overwritten for each row, the empty refusal included, so no row inherits
    // the setting of the one before.
    setenv("ZEPT_TEST_DDI_ICM", rows[i].icm, 1);
    setenv("ZEPT_TEST_DDI_REFUSE", rows[i].refuse, 1);
    HDC dc = CreateDCW(u"WINSPOOL", kPrinter, nullptr, nullptr);
    ASSERT_NE(nullptr, dc) << i;
    NewLines();
    // The mode turns on whether or not a transform comes of it: both rows expect TRUE here and
    // ICM_ON from the query, and turning it off then logs no deletion.
    EXPECT_EQ(TRUE, SetICMMode(dc, ICM_ON)) << i;
    EXPECT_EQ(ICM_ON, SetICMMode(dc, ICM_QUERY)) << i << " on, with the host managing colour";
    EXPECT_EQ(TRUE, SetICMMode(dc, ICM_OFF)) << i;
    EXPECT_TRUE(DeleteDC(dc)) << i;
    std::string lines = NewLines();
    // The refusal's own line names the refused call.
    EXPECT_EQ(rows[i].lines, lines) << i << " " << rows[i].what;
  }
}

TEST_F(IcmDcTest, BadArgumentsFailCleanly) {
  HDC dc = CreateDCW(u"WINSPOOL", kPrinter, nullptr, nullptr);
  ASSERT_NE(nullptr, dc);
  struct {
    const char *what;
    LOGCOLORSPACEW space;
    bool given;
  } spaces[] = {
      {"no record", Space(LCS_sRGB), false},
      {"signature", Space(LCS_sRGB), true},
      {"version", Space(LCS_sRGB), true},
      {"size", Space(LCS_sRGB), true},
  };
  // Each row from 1 on breaks a single field of an otherwise valid record, so a failure points at
  // that check; row 0 passes a null pointer instead. The size of 40 is smaller than the structure,
  // which holds a file name of MAX_PATH characters.
  spaces[1].space.lcsSignature = 0x434F5350;
  spaces[2].space.lcsVersion = 0x300;
  spaces[3].space.lcsSize = 40;
  for (size_t i = 0; i < std::size(spaces); ++i) {
    SetLastError(kPoison);
    EXPECT_EQ(nullptr, CreateColorSpaceW(spaces[i].given ? &spaces[i].space : nullptr)) << i << spaces[i].what;
    EXPECT_EQ(DWORD(ERROR_INVALID_PARAMETER), GetLastError()) << i << spaces[i].what;
  }

  SetLastError(kPoison);
  EXPECT_EQ(0, SetICMMode(dc, 9));
  EXPECT_EQ(DWORD(ERROR_INVALID_PARAMETER), GetLastError());
  SetLastError(kPoison);
  EXPECT_EQ(0, SetICMMode(reinterpret_cast<HDC>(ULONG_PTR(0x777)), ICM_ON));
  EXPECT_EQ(DWORD(ERROR_INVALID_HANDLE), GetLastError());

  LOGCOLORSPACEW s = Space(LCS_WINDOWS_COLOR_SPACE);
  HCOLORSPACE cs = CreateColorSpaceW(&s);
  ASSERT_NE(nullptr, cs);
  HCOLORSPACE stock = GetColorSpace(dc);
  ASSERT_NE(nullptr, stock);
  SetLastError(kPoison);
  // The refused handle must leave the selection alone: the next SetColorSpace still returns the
  // stock space as the previous one.
  EXPECT_EQ(nullptr, SetColorSpace(dc, reinterpret_cast<HCOLORSPACE>(ULONG_PTR(0x999))));
  EXPECT_EQ(DWORD(ERROR_INVALID_PARAMETER), GetLastError());
  EXPECT_EQ(stock, SetColorSpace(dc, cs));
  EXPECT_EQ(cs, GetColorSpace(dc));
  SetLastError(kPoison);
  EXPECT_FALSE(DeleteColorSpace(cs)) << "selected";
  EXPECT_EQ(DWORD(ERROR_INVALID_PARAMETER), GetLastError());
  // Selecting the stock space again releases cs, and only then does its deletion succeed. A second
  // deletion fails with ERROR_INVALID_HANDLE, unlike the ERROR_INVALID_PARAMETER given while it
  // was selected.
  EXPECT_EQ(cs, SetColorSpace(dc, stock));
  EXPECT_TRUE(DeleteColorSpace(cs));
  SetLastError(kPoison);
  EXPECT_FALSE(DeleteColorSpace(cs));
  EXPECT_EQ(DWORD(ERROR_INVALID_HANDLE), GetLastError());
  // Deleting the stock space reports success but has no effect, as the context still returns the
  // same handle.
  EXPECT_TRUE(DeleteColorSpace(stock)) << "the stock space stays";
  EXPECT_EQ(stock, GetColorSpace(dc));
  EXPECT_TRUE(DeleteDC(dc));
}

}  // namespace

}  // namespace test_icm_dc
