// Text of a page drawn from its records, as the printer would: glyph bitmaps where they are placed
// (kept for the rest of the page when the record asks), cached glyphs referred to by code,
// outline glyphs filled as paths, and the printer's own fonts approximated by the machine's.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "tools/zeptsim/jobdecode/job_decode.h"
#include "tools/zeptsim/jobdecode/job_decode_text.h"

namespace jobdecode {

// What the page offers the text drawing; everything paints with the paint, raster operation
// and clip in force.
class TextCanvas {
 public:
  virtual ~TextCanvas() = default;
  // Paints the set pixels of `bits`, its top-left pixel at (x, y).
  virtual void Bits(int64_t x, int64_t y, const GlyphBitmap &bits) = 0;
  // Fills a path record (the layout of opcodes 0x11 and 0x12) by the winding rule.
  virtual void FillPath(const Record &path) = 0;
  // A record not drawn: named and counted, and marked by a box at its rectangle (at +8) when
  // `boxed`.
  virtual void Skip(const std::string &name, const Record &record, bool boxed) = 0;
};

// A font the printer is asked for by a font-select record.
struct DeviceFontSpec {
  std::string face;  // device bytes
  uint8_t charset = 0, family = 0;
  uint16_t flags = 0, weight = 0, angle = 0, emWidth = 0, emHeight = 0;
};

// Fonts that stand in for the printer's own.
class DeviceFonts {
 public:
  virtual ~DeviceFonts() = default;
  // Makes the nearest font to `font` current; false when there is none. `used` names its face.
  virtual bool Select(const DeviceFontSpec &font, std::string &used) = 0;
  // The current font's ascent in pixels.
  virtual int32_t Ascent() = 0;
  // Character `code` of the current font: its bits and the offset of their top-left pixel from
  // the pen on the baseline. False for a character without a glyph.
  virtual bool Glyph(uint16_t code, GlyphBitmap &bits, int32_t &dx, int32_t &dy) = 0;
};

// Draws the text records of one page, in order.
class TextRenderer {
 public:
  // `fonts` may be null: text in the printer's fonts is then marked, not drawn.
  TextRenderer(TextCanvas &canvas, DeviceFonts *fonts) : canvas_(canvas), fonts_(fonts) {}

  // Draws or takes note of one text record (opcodes 0x50-0x57).
  void Draw(const Record &r);

  // Remarks for the reader of the picture: text drawn only approximately, glyphs referred to but
  // never sent.
  std::vector<std::string> Notes() const;

 private:
  using Key = std::tuple<std::string, uint8_t, uint16_t>;  // font select, code kind, code

  void SelectFont(const Record &r);
  bool UseDeviceFont(const Record &r);
  void DeviceGlyph(uint16_t code, double penX, double penY);
  void DeviceString(const Record &r);
  void DeviceCode(const Record &r);
  void Outline(const Record &r);
  void Bitmap(const Record &r);
  void Cached(const Record &r);
  void CachedString(const Record &r);

  TextCanvas &canvas_;
  DeviceFonts *fonts_;
  std::string font_;  // the last font-select record's bytes
  DeviceFontSpec spec_;
  bool deviceReady_ = false, deviceTried_ = false;
  std::string deviceFace_;
  int32_t ascent_ = 0;
  std::map<Key, GlyphBitmap> held_;
  uint64_t approximate_ = 0, missingGlyphs_ = 0, notHeld_ = 0;
  std::vector<std::string> faces_;  // machine faces used, in order of first use
};

}  // namespace jobdecode
