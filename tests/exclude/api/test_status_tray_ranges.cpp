// The user-size ranges of the tray information (status identifier 63): the tray's rows for the
// Windows NT family in table order, the first of orientation 1 into the first half and the first
// of any other orientation into the second, converted to the display unit; rows of other trays,
// of Windows 9x only, and rows after both halves are written are passed over.
#include "tests/exclude/api/status_job_support.h"

#include <cstring>

#include "storage/free_size_ranges.h"

namespace statusjobtest {
namespace test_status_tray_ranges {
namespace {

using TrayRangeTest = StatusJobTest;

// Multiples of 1200 (an inch) are whole tenths of a millimetre: 254 each.
static constexpr FreeSizeRangeRow kRows[] = {
    {1, 1, 1, 1200, 1200, 1200, 1200, 0, 0, 0, 0},      // Windows 9x only
    {3, 2, 1, 2400, 2400, 2400, 2400, 0, 0, 0, 0},      // another tray
    {3, 1, 2, 36000, 4800, 24000, 3600, 0, 0, 0, 0},    // landscape: the second half
    {2, 1, 1, 24000, 2400, 14400, 3600, 0, 0, 0, 0},    // portrait: the first half
    {3, 1, 1, 48000, 1200, 48000, 1200, 0, 0, 0, 0},    // both halves written: never reached
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

TEST_F(TrayRangeTest, TheTraysRowsFillTheTwoHalves) {
  FreeSizeSetRangeTablesForTest(nullptr, kRows);
  Data g(56, 1);
  g.Put(4, 1);
  memset(g.bytes.data() + 8, 0xEE, 48);
  const LONG size = Get(63, &g, 1);
  FreeSizeSetRangeTablesForTest(nullptr, nullptr);
  ASSERT_EQ(56, size);
  const DWORD expected[8] = {5080, 508, 3048, 762, 7620, 1016, 5080, 762};
  for (size_t k = 0; k < 8; k++) EXPECT_EQ(expected[k], g.At(24 + 4 * k)) << "+" << 24 + 4 * k;
}

}  // namespace
}  // namespace test_status_tray_ranges
}  // namespace statusjobtest
