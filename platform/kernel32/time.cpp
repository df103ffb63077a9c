// Clocks, calendar conversion and Sleep. Every clock reads the machine's test clock, so a test
// can fix or move the time (ZeptClockSet, ZeptClockAdvance).
//
// Local time: the machine setting "tz_bias_minutes" (default 0) is the bias of the machine's
// time zone with Windows' sign convention, UTC = local time + bias; a zone east of Greenwich
// (UTC+01:00) has bias -60. There is no daylight saving time.
#include <cstdint>

#include "platform/internal/host.h"
#include "platform/internal/machine.h"
#include "windows.h"

namespace {

constexpr int64_t kTicksPerMs = 10000;                 // 100 ns units
constexpr int64_t kTicksPerDay = 86400LL * 1000 * kTicksPerMs;
constexpr int64_t kTicksPerMinute = 60LL * 1000 * kTicksPerMs;
constexpr WORD kFirstYear = 1601;
constexpr WORD kFirstDayOfWeek = 1;  // 1601-01-01 was a Monday

constexpr WORD kDaysInMonth[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool TimeIsLeapYear(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

WORD TimeDaysInMonth(int64_t year, WORD month) {
  return (WORD)(kDaysInMonth[month - 1] + (month == 2 && TimeIsLeapYear(year) ? 1 : 0));
}

// Days from 1601-01-01 to the first day of `year`.
int64_t TimeDaysBeforeYear(int64_t year) {
  int64_t y = year - kFirstYear;
  return y * 365 + y / 4 - y / 100 + y / 400;
}

// Splits a non-negative count of 100 ns units since 1601 into calendar fields.
void TimeSplit(int64_t ticks, SYSTEMTIME *st) {
  int64_t days = ticks / kTicksPerDay;
  int64_t rest = ticks % kTicksPerDay;
  st->wDayOfWeek = (WORD)((days + kFirstDayOfWeek) % 7);

  // 400-year cycles of 146097 days, then single years.
  int64_t year = kFirstYear + (days / 146097) * 400;
  days %= 146097;
  while (days >= (TimeIsLeapYear(year) ? 366 : 365)) {
    days -= TimeIsLeapYear(year) ? 366 : 365;
    year++;
  }
  WORD month = 1;
  while (days >= TimeDaysInMonth(year, month)) {
    days -= TimeDaysInMonth(year, month);
    month++;
  }
  st->wYear = (WORD)year;
  st->wMonth = month;
  st->wDay = (WORD)(days + 1);
  int64_t ms = rest / kTicksPerMs;
  st->wHour = (WORD)(ms / 3600000);
  st->wMinute = (WORD)(ms / 60000 % 60);
  st->wSecond = (WORD)(ms / 1000 % 60);
  st->wMilliseconds = (WORD)(ms % 1000);
}

// Joins calendar fields into 100 ns units since 1601; false for a field out of range or a
// time past the largest FILETIME value (the day of the week is ignored, as Windows does).
bool TimeJoin(const SYSTEMTIME *st, int64_t &ticks) {
  if (st->wYear < kFirstYear || st->wMonth < 1 || st->wMonth > 12 || st->wDay < 1 ||
      st->wDay > TimeDaysInMonth(st->wYear, st->wMonth) || st->wHour > 23 || st->wMinute > 59 ||
      st->wSecond > 59 || st->wMilliseconds > 999)
    return false;
  int64_t days = TimeDaysBeforeYear(st->wYear);
  for (WORD m = 1; m < st->wMonth; m++) days += TimeDaysInMonth(st->wYear, m);
  days += st->wDay - 1;
  int64_t ms = ((st->wHour * 60LL + st->wMinute) * 60 + st->wSecond) * 1000 + st->wMilliseconds;
  if (days > (INT64_MAX - ms * kTicksPerMs) / kTicksPerDay) return false;  // past the FILETIME range
  ticks = days * kTicksPerDay + ms * kTicksPerMs;
  return true;
}

int64_t TimeLocalNow() {
  int64_t utc = plat::ClockNowFileTime();
  int64_t local = utc - (int64_t)plat::MachineSettingInt("tz_bias_minutes", 0) * kTicksPerMinute;
  return local < 0 ? 0 : local;
}

}  // namespace

WINBASEAPI DWORD WINAPI GetTickCount(void) { return (DWORD)plat::ClockTickMs(); }

WINBASEAPI ULONGLONG WINAPI GetTickCount64(void) { return plat::ClockTickMs(); }

WINBASEAPI void WINAPI GetSystemTimeAsFileTime(LPFILETIME lpSystemTimeAsFileTime) {
  if (!lpSystemTimeAsFileTime) return;
  uint64_t now = (uint64_t)plat::ClockNowFileTime();
  lpSystemTimeAsFileTime->dwLowDateTime = (DWORD)now;
  lpSystemTimeAsFileTime->dwHighDateTime = (DWORD)(now >> 32);
}

WINBASEAPI void WINAPI GetSystemTime(LPSYSTEMTIME lpSystemTime) {
  if (lpSystemTime) TimeSplit(plat::ClockNowFileTime(), lpSystemTime);
}

WINBASEAPI void WINAPI GetLocalTime(LPSYSTEMTIME lpSystemTime) {
  if (lpSystemTime) TimeSplit(TimeLocalNow(), lpSystemTime);
}

WINBASEAPI BOOL WINAPI FileTimeToSystemTime(const FILETIME *lpFileTime, LPSYSTEMTIME lpSystemTime) {
  DWORD error = ERROR_SUCCESS;
  if (!lpFileTime || !lpSystemTime) {
    error = ERROR_INVALID_PARAMETER;
  } else {
    uint64_t ticks = ((uint64_t)lpFileTime->dwHighDateTime << 32) | lpFileTime->dwLowDateTime;
    if (ticks > (uint64_t)INT64_MAX)
      error = ERROR_INVALID_PARAMETER;
    else
      TimeSplit((int64_t)ticks, lpSystemTime);
  }
  if (error != ERROR_SUCCESS) SetLastError(error);
  return error == ERROR_SUCCESS;
}

WINBASEAPI BOOL WINAPI SystemTimeToFileTime(const SYSTEMTIME *lpSystemTime, LPFILETIME lpFileTime) {
  DWORD error = ERROR_SUCCESS;
  int64_t ticks = 0;
  if (!lpSystemTime || !lpFileTime || !TimeJoin(lpSystemTime, ticks)) {
    error = ERROR_INVALID_PARAMETER;
  } else {
    lpFileTime->dwLowDateTime = (DWORD)(uint64_t)ticks;
    lpFileTime->dwHighDateTime = (DWORD)((uint64_t)ticks >> 32);
  }
  if (error != ERROR_SUCCESS) SetLastError(error);
  return error == ERROR_SUCCESS;
}

// Sleeps on the host for the given time; the tick count and an unfrozen system clock move on
// with it. INFINITE never returns, as on Windows; 0 gives up the rest of the time slice.
WINBASEAPI void WINAPI Sleep(DWORD dwMilliseconds) {
  if (dwMilliseconds == INFINITE) {
    for (;;) host::SleepMs(3600 * 1000);
  }
  host::SleepMs(dwMilliseconds);
}
