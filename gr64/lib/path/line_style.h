// Line styles: GDI line attributes turned into the printer's width, caps, joins, miter limit and
// 32-bit dash pattern, and the selector that writes the line-style records only when they change.
#pragma once
#include <windows.h>
#include <winddi.h>

struct Pdev;

struct LineStyle {
  WORD dashUnit;     // device pixels per bit of the dash pattern, 1-255
  WORD join;         // 0 round, 1 bevel, 2 miter
  WORD endCap;       // 0 round, 1 flat, 2 square
  SHORT width;       // device pixels, at least 1
  SHORT dashPhase;   // start offset into the dash pattern, in pattern bits
  LONG miterLimit;   // miter limit × 256
  DWORD dashBits;    // on/off pattern, most significant bit first; all ones is solid
  DWORD solidColor;  // the stroke brush's colour, device order
};

// The scale of a transform in 256ths: -1 for none or the identity, 0 when the x and y factors
// differ (compared in truncated eighths), else the mean of |eM11| and |eM22| in 256ths.
LONG XformScale256(XFORMOBJ *transform);

// Converts `attrs` for a stroke in `colour` under `transform`. `geometric` (may be null)
// receives 1 for a geometric line. FALSE when the printer cannot draw the line as asked
// (anisotropic scaling, styled wide lines, dash units above 255, NaN measures, no memory for
// the dashes); a cosmetic line never fails but may be drawn solid.
BOOL LineStyleFromAttrs(Pdev *pdev, const LINEATTRS *attrs, DWORD colour, XFORMOBJ *transform, LineStyle *style,
                        DWORD *geometric);

// Puts a line style in force: the width (0x33), phase (0x34), end cap (0x35) and join (0x36)
// records each written when its values change, all four when none is in force. FALSE when a
// record cannot be placed; what was placed before stays recorded.
BOOL DrawSelectLineStyle(Pdev *pdev, const LineStyle *style);
