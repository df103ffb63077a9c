// Unit conversions of stored lengths and display values.
#include "core/items/units.h"

#include "core/items/item_values.h"

namespace {

constexpr WORD kItemDisplayUnit = 171;      // zdmDspUnit: 0 metric
constexpr WORD kItemFreeSizeWidth = 916;    // wdmFreeSizeWidth
constexpr WORD kItemFreeSizeLength = 917;   // wdmFreeSizeLength
constexpr DWORD kTenthMmPerInch = 254;
constexpr DWORD kHundredthsPerInch = 100;

DWORD Saturate(ULONGLONG value) { return value > 0xffffffffull ? 0xffffffffu : (DWORD)value; }

// c * (a / b) + c * (a mod b) / b, each term in 64 bits.
DWORD MulDivRemainder(DWORD a, DWORD b, DWORD c) {
  return Saturate((ULONGLONG)c * (a / b) + (ULONGLONG)c * (a % b) / b);
}

// One direction of a unit: display value to 1/1200 inch and back.
struct UnitPair {
  DWORD (*toDots)(DWORD value, DWORD dpi);
  DWORD (*toDisplay)(DWORD value, DWORD dpi);
};

// The unit of a mode; metric wins when both bits are given. False for neither.
BOOL UnitPairOfMode(DWORD mode, UnitPair *pair) {
  if (mode & UNIT_MODE_METRIC) {
    *pair = {UnitTenthMmToDots, UnitDotsToTenthMm};
    return TRUE;
  }
  if (mode & UNIT_MODE_INCH) {
    *pair = {UnitHundredthInchToDots, UnitDotsToHundredthInch};
    return TRUE;
  }
  return FALSE;
}

DWORD UnitModeOf(const DriverContext *context) {
  return UnitIsMetric(context) ? UNIT_MODE_METRIC : UNIT_MODE_INCH;
}

}  // namespace

DWORD UnitDotsToTenthMm(DWORD value, DWORD dpi) {
  return dpi ? MulDivRemainder(value, dpi, kTenthMmPerInch) : 0;
}

DWORD UnitDotsToHundredthInch(DWORD value, DWORD dpi) {
  DWORD perHundredth = dpi / kHundredthsPerInch;
  return perHundredth ? value / perHundredth : 0;
}

DWORD UnitTenthMmToDots(DWORD value, DWORD dpi) {
  return MulDivRemainder(value, kTenthMmPerInch, dpi);
}

DWORD UnitHundredthInchToDots(DWORD value, DWORD dpi) {
  return Saturate((ULONGLONG)value * (dpi / kHundredthsPerInch));
}

DWORD UnitMulDiv(DWORD a, DWORD b, DWORD c) {
  if (b == 0 || c == 0) return 0;
  return MulDivRemainder(a, b, c);
}

LONG MathMulDivSigned(LONG a, LONG b, LONG c) {
  if (c == 0) return -1;
  LONGLONG result = (LONGLONG)a * b / c;
  if (result > 0x7fffffffLL) return 0x7fffffff;
  if (result < -0x7fffffffLL - 1) return -0x7fffffff - 1;
  return (LONG)result;
}

BOOL UnitIsMetric(const DriverContext *context) {
  return ItemGetValueById(context, kItemDisplayUnit, nullptr) == 0;
}

DWORD UnitDisplayToDpi(DWORD mode, DWORD display, DWORD dpi) {
  UnitPair unit;
  if (!UnitPairOfMode(mode, &unit)) return 0;
  DWORD n = unit.toDots(display, UNIT_STORED_DPI);
  while (n != 0 && ((n & 1) || unit.toDisplay(n, UNIT_STORED_DPI) > display)) n--;
  return UnitMulDiv(n, UNIT_STORED_DPI, dpi);
}

DWORD UnitDpiToDisplay(DWORD mode, DWORD value, DWORD dpi) {
  UnitPair unit;
  if (!UnitPairOfMode(mode, &unit)) return 0;
  DWORD covered = UnitMulDiv(value, dpi, UNIT_STORED_DPI);
  DWORD display = unit.toDisplay(covered, UNIT_STORED_DPI);
  while (display != 0xffffffffu && unit.toDots(display, UNIT_STORED_DPI) < covered) display++;
  return display;
}

LONG UnitDeviceToDisplay(DriverContext *context, WORD item, LONG value) {
  if (item) value = (LONG)ItemGetUiValueById(context, item, nullptr);
  if (value < 0) return 0;
  return (LONG)UnitDpiToDisplay(UnitModeOf(context), (DWORD)value, UNIT_STORED_DPI);
}

LONG UnitDisplayToDevice(DriverContext *context, WORD item, LONG value) {
  if (value < 0) return 0;
  LONG result = (LONG)UnitDisplayToDpi(UnitModeOf(context), (DWORD)value, UNIT_STORED_DPI);
  if (item) ItemSetUiValueById(context, item, (DWORD)result);
  return result;
}

BOOL FreeSizeGetRange(DriverContext *context, WORD item, LONG *minimum, LONG *maximum) {
  DWORD minSlot, maxSlot;
  if (item == kItemFreeSizeWidth) {
    minSlot = DESC_FREE_WIDTH_MIN;
    maxSlot = DESC_FREE_WIDTH_MAX;
  } else if (item == kItemFreeSizeLength) {
    minSlot = DESC_FREE_LENGTH_MIN;
    maxSlot = DESC_FREE_LENGTH_MAX;
  } else {
    return FALSE;
  }
  if (!context || !context->descriptor) return FALSE;
  UnitPair unit;
  UnitPairOfMode(UnitModeOf(context), &unit);
  DWORD low = (DWORD)context->descriptor->slots[minSlot].value;
  DWORD high = (DWORD)context->descriptor->slots[maxSlot].value;
  DWORD displayLow = unit.toDisplay(low, UNIT_STORED_DPI);
  if (unit.toDots(displayLow, UNIT_STORED_DPI) < low) displayLow++;
  DWORD displayHigh = unit.toDisplay(high, UNIT_STORED_DPI);
  if (unit.toDots(displayHigh, UNIT_STORED_DPI) > high) displayHigh--;
  if (minimum) *minimum = (LONG)displayLow;
  if (maximum) *maximum = (LONG)displayHigh;
  return TRUE;
}
