// Draws one page of a decoded job stream as the printer would put it on paper, by the reader's
// own understanding of the records: filled boxes, span lists, raster images, filled paths, the
// clip (rectangle, path or none), solid and pattern paint and the raster operation. Records it
// does not draw are named, with a count, and the ones that carry a rectangle are drawn there as
// a marked box (its outline and diagonals in magenta).
#pragma once
#include <cstdint>
#include <map>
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

// The same page drawn a band of rows at a time: each band replays the page's records onto those
// rows only, so a page of any size takes the memory of one band.
class PageRenderer {
 public:
  // Checks page `page` as RenderPage does (false with the same `why`), and replays it once onto
  // no rows to name what is not drawn and to learn whether it has colour. `records` and `fonts`
  // must outlive the renderer.
  bool Begin(const std::vector<Record> &records, unsigned page, unsigned dpi, std::string &why,
             DeviceFonts *fonts = nullptr);
  // The picture's size and resolution.
  uint32_t width() const { return width_; }
  uint32_t height() const { return height_; }
  unsigned dpiX() const { return dpiX_; }
  unsigned dpiY() const { return dpiY_; }
  // False when every pixel is a grey (red, green and blue equal).
  bool colour() const { return colour_; }
  const std::vector<NotDrawn> &notDrawn() const { return notDrawn_; }
  const std::vector<std::string> &notes() const { return notes_; }
  // How many rows of the picture a band of about `bytes` of the page's pixels makes (at least 1).
  uint32_t BandRows(size_t bytes) const;
  // Rows [row, row + count) of the picture (cut at its end), three bytes red, green, blue each;
  // valid until the next call. Null when no row is asked.
  const uint8_t *Rows(uint32_t row, uint32_t count);

 private:
  // Replays the page onto `band`, whose first row is page row `top`; the number of marked boxes.
  size_t Draw(Canvas &band, int64_t top, std::map<std::string, NotDrawn> *skipped,
              std::vector<std::string> *notes) const;

  std::vector<Record>::const_iterator first_, end_;
  DeviceFonts *fonts_ = nullptr;
  uint32_t pageWidth_ = 0, pageHeight_ = 0, width_ = 0, height_ = 0;
  unsigned dpiX_ = 0, dpiY_ = 0;
  int64_t markThickness_ = 1;
  bool resample_ = false, colour_ = false;
  std::vector<NotDrawn> notDrawn_;
  std::vector<std::string> notes_;
  Canvas band_, out_;
};

}  // namespace jobdecode
