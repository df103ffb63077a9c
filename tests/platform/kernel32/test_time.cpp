// Clocks, calendar conversion and Sleep against the machine's test clock.
#include <gtest/gtest.h>

#include <cstring>

#include <windows.h>
#include "tests/support/machine_fixture.h"
#include "zeptsim/machine.h"

namespace test_time {

namespace {

// Checks the conversions between FILETIME and SYSTEMTIME in both directions against one shared
// table, then the clock functions against a clock the tests set themselves. The conversion tests
// are plain tests, since their results depend on the arguments alone. The tests that read or move
// the clock use the fixture and take their start times from the same table. They set the clock
// frozen when they need exact values and running when bounds will do, then step it by milliseconds
// and read it back through the Windows calls.
class TimeTest : public zepttest::MachineTest {};

// The cast to DWORD keeps the low 32 bits and the shift brings down the high ones, so
// 0x8000000000000000 becomes low 0, high 0x80000000.
FILETIME MakeFileTime(ULONGLONG v) { return FILETIME{(DWORD)v, (DWORD)(v >> 32)}; }
// The high half is widened before the shift, because shifting a 32-bit DWORD by 32 is undefined.
ULONGLONG FileTimeValue(const FILETIME &ft) { return ((ULONGLONG)ft.dwHighDateTime << 32) | ft.dwLowDateTime; }

struct CalendarRow {
  ULONGLONG ticks;  // 100 ns units since 1601, whole milliseconds
  SYSTEMTIME st;    // year, month, day of week, day, hour, minute, second, ms
};

// Other tests pick rows by position (0, 3, 4, 5 and 7), so a new row belongs at the end. Tick
// values must be whole milliseconds, or the conversion back from SYSTEMTIME could not reproduce
// them. That is why the last row subtracts 5807 from the largest signed value, leaving
// 9223372036854770000.
const CalendarRow kCalendar[] = {
    {0ULL, {1601, 1, 1, 1, 0, 0, 0, 0}},
    {315359999990000ULL, {1601, 12, 1, 31, 23, 59, 59, 999}},
    {94405824000000000ULL, {1900, 3, 4, 1, 0, 0, 0, 0}},  // 1900 has no 29 February
    {116444736000000000ULL, {1970, 1, 4, 1, 0, 0, 0, 0}},
    {125963012967890000ULL, {2000, 2, 2, 29, 12, 34, 56, 789}},
    {133801631999990000ULL, {2024, 12, 2, 31, 23, 59, 59, 999}},  // 5
    {157519333230000000ULL, {2100, 2, 0, 28, 1, 2, 3, 0}},
    {0x7FFFFFFFFFFFFFFFULL - 5807, {30828, 9, 4, 14, 2, 48, 5, 477}},  // the last millisecond
};

std::string Describe(const SYSTEMTIME &s) {
  char buf[96];
  snprintf(buf, sizeof buf, "%04u-%02u-%02u %02u:%02u:%02u.%03u dow %u", s.wYear, s.wMonth, s.wDay, s.wHour,
           s.wMinute, s.wSecond, s.wMilliseconds, s.wDayOfWeek);
  return buf;
}

// A byte comparison is enough because SYSTEMTIME is eight WORDs with no padding between them.
bool SameTime(const SYSTEMTIME &a, const SYSTEMTIME &b) { return memcmp(&a, &b, sizeof a) == 0; }

TEST(Time, FileTimeToSystemTimeTable) {
  for (size_t i = 0; i < std::size(kCalendar); i++) {
    FILETIME ft = MakeFileTime(kCalendar[i].ticks);
    SYSTEMTIME st;
    // The fill makes a field that the call leaves unwritten show up as 0xA5A5 in the comparison.
    memset(&st, 0xA5, sizeof st);
    // A marker value, so that the check below can tell that success leaves the last error as it
    // was.
    SetLastError(0xdeadbeef);
    ASSERT_TRUE(FileTimeToSystemTime(&ft, &st)) << "row " << i;
    EXPECT_EQ(GetLastError(), 0xdeadbeefu) << "row " << i;
    EXPECT_TRUE(SameTime(st, kCalendar[i].st)) << "row " << i << ": " << Describe(st);
  }
}

TEST(Time, SystemTimeToFileTimeTable) {
  for (size_t i = 0; i < std::size(kCalendar); i++) {
    SYSTEMTIME st = kCalendar[i].st;
    // No row of the table falls on a Saturday, so 6 is a wrong day of the week for each of them
    // and must not change the result.
    st.wDayOfWeek = 6;  // ignored
    FILETIME ft = MakeFileTime(0xA5A5A5A5A5A5A5A5ULL);
    SetLastError(0xdeadbeef);
    ASSERT_TRUE(SystemTimeToFileTime(&st, &ft)) << "row " << i;
    EXPECT_EQ(GetLastError(), 0xdeadbeefu) << "row " << i;
    EXPECT_EQ(FileTimeValue(ft), kCalendar[i].ticks) << "row " << i;
  }
}

TEST(Time, SubMillisecondPartIsDropped) {
  // 9999 ticks is one short of a millisecond, so rounding up instead of cutting off would give 1
  // here.
  FILETIME ft = MakeFileTime(116444736000000000ULL + 9999);
  SYSTEMTIME st;
  ASSERT_TRUE(FileTimeToSystemTime(&ft, &st));
  EXPECT_EQ(st.wMilliseconds, 0);
  // The largest accepted value lies 5807 ticks past the table's last row, less than a millisecond,
  // so it converts to that same row.
  ft = MakeFileTime(0x7FFFFFFFFFFFFFFFULL);
  ASSERT_TRUE(FileTimeToSystemTime(&ft, &st));
  EXPECT_TRUE(SameTime(st, kCalendar[7].st)) << Describe(st);
}

TEST(Time, FileTimeToSystemTimeRejectsNegativeValues) {
  // Both values have the top bit set: read as signed numbers they are the lowest possible value
  // and -1.
  const ULONGLONG bad[] = {0x8000000000000000ULL, 0xFFFFFFFFFFFFFFFFULL};
  for (size_t i = 0; i < std::size(bad); i++) {
    FILETIME ft = MakeFileTime(bad[i]);
    SYSTEMTIME st;
    memset(&st, 0xA5, sizeof st);
    SetLastError(0xdeadbeef);
    EXPECT_FALSE(FileTimeToSystemTime(&ft, &st)) << "row " << i;
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER) << "row " << i;
    // A failed call must leave the output alone, so the year still holds the fill bytes.
    EXPECT_EQ(st.wYear, 0xA5A5) << "row " << i;
  }
  // Each pointer is tried as null while the other one is valid, so a failure can only come from
  // the null.
  SYSTEMTIME st;
  FILETIME ft = MakeFileTime(0);
  SetLastError(0xdeadbeef);
  EXPECT_FALSE(FileTimeToSystemTime(nullptr, &st));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
  SetLastError(0xdeadbeef);
  EXPECT_FALSE(FileTimeToSystemTime(&ft, nullptr));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
}

TEST(Time, SystemTimeToFileTimeValidatesFields) {
  struct Row {
    SYSTEMTIME st;
    BOOL ok;
  };
  // A rejected row breaks one limit and is otherwise plausible, so it shows which check is at
  // work. For row 15, one more millisecond than the table's last entry gives 9223372036854780000
  // ticks, above the signed 64-bit maximum of 9223372036854775807.
  const Row rows[] = {
      {{2000, 0, 0, 1, 0, 0, 0, 0}, FALSE},  // month 0
      {{2000, 13, 0, 1, 0, 0, 0, 0}, FALSE},
      {{2000, 1, 0, 0, 0, 0, 0, 0}, FALSE},  // day 0
      {{2000, 1, 0, 32, 0, 0, 0, 0}, FALSE},
      {{2000, 4, 0, 31, 0, 0, 0, 0}, FALSE},
      {{1900, 2, 0, 29, 0, 0, 0, 0}, FALSE},  // 5
      {{2000, 2, 0, 29, 0, 0, 0, 0}, TRUE},
      {{2000, 2, 0, 30, 0, 0, 0, 0}, FALSE},
      {{2001, 2, 0, 29, 0, 0, 0, 0}, FALSE},
      {{2000, 1, 0, 1, 24, 0, 0, 0}, FALSE},
      {{2000, 1, 0, 1, 0, 60, 0, 0}, FALSE},  // 10
      {{2000, 1, 0, 1, 0, 0, 60, 0}, FALSE},
      {{2000, 1, 0, 1, 0, 0, 0, 1000}, FALSE},
      {{1600, 12, 0, 31, 23, 59, 59, 999}, FALSE},
      {{1601, 1, 9, 1, 0, 0, 0, 0}, TRUE},  // the day of the week is not checked
      {{30828, 9, 0, 14, 2, 48, 5, 478}, FALSE},  // 15: past the last FILETIME value
      {{30829, 1, 0, 1, 0, 0, 0, 0}, FALSE},
      {{65535, 12, 0, 31, 23, 59, 59, 999}, FALSE},
      {{2000, 12, 0, 31, 23, 59, 59, 999}, TRUE},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    FILETIME ft = MakeFileTime(0xA5A5A5A5A5A5A5A5ULL);
    SetLastError(0xdeadbeef);
    BOOL ok = SystemTimeToFileTime(&rows[i].st, &ft);
    EXPECT_EQ(ok, rows[i].ok) << "row " << i << ": " << Describe(rows[i].st);
    // Accepted dates are converted back to catch a wrong tick count. The day of the week is left
    // out of the comparison because the rows hold arbitrary values there.
    if (ok) {
      EXPECT_EQ(GetLastError(), 0xdeadbeefu) << "row " << i;
      SYSTEMTIME back;
      ASSERT_TRUE(FileTimeToSystemTime(&ft, &back)) << "row " << i;
      EXPECT_EQ(back.wYear, rows[i].st.wYear) << "row " << i;
      EXPECT_EQ(back.wDay, rows[i].st.wDay) << "row " << i;
    } else {
      EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER) << "row " << i;
      EXPECT_EQ(FileTimeValue(ft), 0xA5A5A5A5A5A5A5A5ULL) << "row " << i;
    }
  }
  SYSTEMTIME st = kCalendar[0].st;
  SetLastError(0xdeadbeef);
  EXPECT_FALSE(SystemTimeToFileTime(&st, nullptr));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
}

TEST_F(TimeTest, FixedClockDrivesSystemAndLocalTime) {
  FILETIME now = MakeFileTime(kCalendar[5].ticks);  // 2024-12-31 23:59:59.999 UTC
  // TRUE freezes the clock, which is what allows exact comparisons in the rest of the test.
  ZeptClockSet(&now, TRUE);

  FILETIME ft = MakeFileTime(0);
  GetSystemTimeAsFileTime(&ft);
  EXPECT_EQ(FileTimeValue(ft), kCalendar[5].ticks);
  SYSTEMTIME st;
  GetSystemTime(&st);
  EXPECT_TRUE(SameTime(st, kCalendar[5].st)) << Describe(st);

  struct Row {
    const char *bias;  // "tz_bias_minutes", null: unset
    SYSTEMTIME local;
  };
  const Row rows[] = {
      {nullptr, {2024, 12, 2, 31, 23, 59, 59, 999}},
      {"0", {2024, 12, 2, 31, 23, 59, 59, 999}},
      {"-60", {2025, 1, 3, 1, 0, 59, 59, 999}},  // UTC+01:00 crosses into the new year
      {"300", {2024, 12, 2, 31, 18, 59, 59, 999}},  // UTC-05:00
      {"-330", {2025, 1, 3, 1, 5, 29, 59, 999}},
  };
  // Local time is UTC minus the bias in minutes: -330 adds five and a half hours to 23:59:59.999
  // and gives 05:29:59.999 the next day. The row without a bias has to come first, since a setting
  // stays in force for the rows after it.
  for (size_t i = 0; i < std::size(rows); i++) {
    if (rows[i].bias) {
      ASSERT_TRUE(ZeptMachineSetSetting("tz_bias_minutes", rows[i].bias)) << "row " << i;
    }
    memset(&st, 0xA5, sizeof st);
    GetLocalTime(&st);
    EXPECT_TRUE(SameTime(st, rows[i].local)) << "row " << i << ": " << Describe(st);
  }

  // One millisecond carries 23:59:59.999 over into the new year and changes all the date and time
  // fields at once.
  ZeptClockAdvance(1);
  GetSystemTime(&st);
  EXPECT_EQ(st.wYear, 2025);
  EXPECT_EQ(st.wMilliseconds, 0);
}

TEST_F(TimeTest, RunningClockFollowsTheSetTime) {
  FILETIME now = MakeFileTime(kCalendar[4].ticks);
  ZeptClockSet(&now, FALSE);
  FILETIME ft;
  GetSystemTimeAsFileTime(&ft);
  ULONGLONG t = FileTimeValue(ft);
  EXPECT_GE(t, kCalendar[4].ticks);
  // The clock keeps running after it is set, so the test allows up to 60 seconds, at 10000000
  // ticks each, for a slow machine.
  EXPECT_LT(t, kCalendar[4].ticks + 60ULL * 10000000);
}

TEST_F(TimeTest, TickCountAdvancesAndWraps) {
  ULONGLONG a = GetTickCount64();
  ZeptClockAdvance(5000);
  ULONGLONG b = GetTickCount64();
  EXPECT_GE(b - a, 5000u);
  // The upper bound is the 5000 ms step plus 60 seconds of real time.
  EXPECT_LT(b - a, 65000u);

  // Past 2^32 ms the 32-bit count is the low half of the 64-bit one.
  ZeptClockAdvance(0xFFFFFFFF);
  // The 32-bit count is read between two 64-bit readings, so it must lie between them even though
  // time goes on.
  ULONGLONG before = GetTickCount64();
  DWORD low = GetTickCount();
  ULONGLONG after = GetTickCount64();
  EXPECT_GT(before, 0xFFFFFFFFULL);
  // The subtraction is done modulo 2^32, so it holds even if the low half wraps between the
  // readings: 3 minus 0xFFFFFFFE gives 5.
  EXPECT_LE((DWORD)(low - (DWORD)before), after - before);
}

TEST_F(TimeTest, SleepMovesTheTickCountUnlessTheClockIsFrozen) {
  ULONGLONG a = GetTickCount64();
  Sleep(30);
  EXPECT_GE(GetTickCount64() - a, 30u);
  // A frozen clock stops the system time and the tick count alike; only advancing moves them.
  FILETIME now = MakeFileTime(kCalendar[3].ticks);
  ZeptClockSet(&now, TRUE);
  ULONGLONG b = GetTickCount64();
  Sleep(30);
  // Exact equality is right here, since with the clock frozen Sleep must return without moving the
  // count.
  EXPECT_EQ(GetTickCount64(), b);
  FILETIME ft;
  GetSystemTimeAsFileTime(&ft);
  EXPECT_EQ(FileTimeValue(ft), kCalendar[3].ticks);
  ZeptClockAdvance(250);
  EXPECT_EQ(GetTickCount64(), b + 250);
  GetSystemTimeAsFileTime(&ft);
  // 250 ms is 2500000 ticks of 100 ns, the same step the tick count has just shown.
  EXPECT_EQ(FileTimeValue(ft), kCalendar[3].ticks + 250 * 10000);
}

}  // namespace

}  // namespace test_time
