// Conversions between stored lengths (1/1200 inch), device dots and the display units (tenths
// of a millimetre or hundredths of an inch), and the integer arithmetic they use.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Mode bits of UnitDisplayToDpi and UnitDpiToDisplay.
enum UnitMode : DWORD {
  UNIT_MODE_METRIC = 0x1,  // tenths of a millimetre
  UNIT_MODE_INCH = 0x2,    // hundredths of an inch
};

constexpr DWORD UNIT_STORED_DPI = 1200;  // stored lengths are in 1/1200 inch

// Base conversions in unsigned 32-bit numbers. They keep the remainder so that no intermediate
// product overflows; a result beyond 32 bits is 0xFFFFFFFF. A resolution that would divide by
// zero (dpi 0, or below 100 for the hundredth-inch forms) gives 0.
DWORD UnitDotsToTenthMm(DWORD value, DWORD dpi);
DWORD UnitDotsToHundredthInch(DWORD value, DWORD dpi);
DWORD UnitTenthMmToDots(DWORD value, DWORD dpi);
DWORD UnitHundredthInchToDots(DWORD value, DWORD dpi);
// c * a / b rounded down; 0 when b or c is 0; 0xFFFFFFFF beyond 32 bits.
DWORD UnitMulDiv(DWORD a, DWORD b, DWORD c);
// a * b / c in signed arithmetic with a 64-bit product; -1 when c is 0; clamped to LONG.
LONG MathMulDivSigned(LONG a, LONG b, LONG c);

// 1 when item 171 zdmDspUnit is 0 (tenths of a millimetre), else 0.
BOOL UnitIsMetric(const DriverContext *context);
// A display value to `dpi`: the even 1/1200-inch value that never shows more than `display`,
// scaled to `dpi`. 0 for a mode without a unit bit.
DWORD UnitDisplayToDpi(DWORD mode, DWORD display, DWORD dpi);
// A value at `dpi` to the smallest display value that covers it.
DWORD UnitDpiToDisplay(DWORD mode, DWORD value, DWORD dpi);
// Stored 1/1200-inch value to the context's display unit; with an item id (non-zero) the
// item's UI value replaces `value`. Negative values give 0.
LONG UnitDeviceToDisplay(DriverContext *context, WORD item, LONG value);
// Display value to 1/1200 inch; with an item id also written as the item's UI value.
// Negative values give 0.
LONG UnitDisplayToDevice(DriverContext *context, WORD item, LONG value);
// The display-unit limits of the free-size items 916 (width) and 917 (length) from the driver
// descriptor, rounded inward; 1, or 0 with the outputs untouched for any other item.
BOOL FreeSizeGetRange(DriverContext *context, WORD item, LONG *minimum, LONG *maximum);
