// Draws one page of a decoded job stream as the printer would put it on paper, by the reader's
// own understanding of the records: filled boxes, span lists, raster images, filled paths, the
// clip (rectangle, path or none), solid and pattern paint and the raster operation. Records it
// does not draw are named, with a count, and the ones that carry a rectangle are drawn there as
// a marked box (its outline and diagonals in magenta).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/zeptsim/jobdecode/job_decode.h"

namespace jobdecode {

class DeviceFonts;

// Pixels, top row first, three bytes red, green, blue each.
struct Canvas {
  uint32_t width = 0, height = 0;
  unsigned dpiX = 0, dpiY = 0;
  std::vector<uint8_t> rgb;
};

// A kind of record the page holds that was not drawn, and how many of it.
struct NotDrawn {
  std::string name;
  uint64_t count;
  bool marked;  // drawn as marked boxes
};

// The largest page drawn, in pixels at its own resolution.
constexpr uint64_t kMaxRenderPixels = 400000000;

// Draws page `page` (from 1) of `records` onto white at `dpi` dots per inch (0: the page's own
// resolution; otherwise the page is drawn at its own resolution and then averaged or repeated
// to the asked one). False with `why` when the page is missing, has no page-begin record or is
// too large. Text in the printer's own fonts is drawn with `fonts` (null: marked as not drawn);
// `notes`, when given, receives remarks on what is drawn only approximately.
bool RenderPage(const std::vector<Record> &records, unsigned page, unsigned dpi, Canvas &out,
                std::vector<NotDrawn> &notDrawn, std::string &why, DeviceFonts *fonts = nullptr,
                std::vector<std::string> *notes = nullptr);

}  // namespace jobdecode
