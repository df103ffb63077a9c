// Integer arithmetic for placing text: lengths, baseline angles in whole degrees and scaled
// sines, from two constant tables instead of floating-point trigonometry.
#pragma once
#include <windows.h>
#include <winddi.h>

constexpr int kTanTableSize = 450;  // tenths of a degree, 0.0-44.9
constexpr int kSinTableSize = 91;   // whole degrees, 0-90

// round(tan(i / 10 degree) × 32767).
extern const SHORT TanTable[kTanTableSize];
// round(sin(i degree) × 16384), entry 21 being 5871.
extern const LONG SinTable[kSinTableSize];

// f × n in single precision, truncated toward zero; saturated at the 32-bit range, 0 for NaN.
LONG FloatScale(FLOATL f, LONG n);
// Length of (a, b) rounded up to a whole number, worked in 64 bits; at most 0x7FFFFFFF.
LONG IntLength(LONG a, LONG b);
// Direction of (x, y) in whole degrees, -180..180 (atan2 rounded). Components beyond 16 bits
// are halved together until both fit, so the direction is kept.
SHORT AngleFromVector(LONG x, LONG y);
// The largest index i in [low, high) with TanTable[i] < value, searched in quarters; `low` when
// there is none. Never reads entry `high`.
int TanTableSearch(int low, int high, LONG value);
// sin and cos of whole degrees times 16384; degrees outside 0-359 are taken modulo 360.
LONG SinScaled(LONG degrees);
LONG CosScaled(LONG degrees);
