// Stroked paths of a job stream as the printer draws them: the line style in force (records
// 0x33-0x36) applied to the subpaths of a path record, giving the pixels the stroke covers.
#pragma once
#include <cstdint>
#include <functional>

#include "tools/zeptsim/jobdecode/job_decode.h"

namespace jobdecode {

// The line style records in force on a page; a page starts solid, one pixel wide, round.
struct LineState {
  uint32_t unit = 1;             // pixels per dash bit
  uint32_t width = 1;            // pixels
  uint32_t dashes = 0xFFFFFFFF;  // on/off bits, most significant first
  uint32_t phase = 0;            // in dash bits
  uint8_t cap = 0;               // 0 round, 1 flat, 2 square
  uint8_t join = 0;              // 0 round, 1 bevel, 2 miter
  double miter = 10.0;           // miter limit (ratio of miter length to width)
};

// Takes the line-style record `r` (0x33-0x36) into `line`; other records leave it alone.
void LineStateTake(LineState &line, const Record &r);

// Calls `run(y, x0, x1)` for the pixels [x0, x1) of line y that stroking the path record `path`
// with `line` covers, each pixel once, rows top to bottom, within rows 0 to `height` - 1.
// Coordinates name pixel centres: a one-pixel line from (x, y) to (x + n, y) covers pixels x
// to x + n - 1 of row y with flat caps.
//
// Caveats: Bezier segments are followed as 16 straight pieces; the dash pattern starts anew at
// its phase on every subpath; in a record of several subpaths with the closed flag every
// subpath is taken as closed. Round caps and joins are 16-sided.
void StrokeRuns(const Record &path, const LineState &line, int64_t height,
                const std::function<void(int64_t, int64_t, int64_t)> &run);

}  // namespace jobdecode
