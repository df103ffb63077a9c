// Host side of the engine's fonts: TrueType files rasterised by the host's FreeType. Faces are
// opened from bytes the caller read (so the machine's file rights apply), and every answer is
// plain data: the engine never sees a FreeType type.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace host {

struct FontFace;  // an open face (opaque)

struct FontFaceFacts {
  std::u16string family, style;
  int unitsPerEm = 0;
  int ascender = 0, descender = 0;       // of the OS/2 table's Windows metrics (both >= 0)
  int typoAscender = 0, typoDescender = 0, typoLineGap = 0;
  int avgCharWidth = 0, maxAdvance = 0;
  int xHeight = 0, capHeight = 0;
  int underlineSize = 0, underlinePosition = 0, strikeoutSize = 0, strikeoutPosition = 0;
  int weight = 400;
  uint16_t fsType = 0;
  bool fixedPitch = false, italic = false, bold = false;
  uint8_t panose[10] = {};
  char vendor[4] = {};
  uint32_t glyphCount = 0;
  uint16_t firstChar = 0x20, lastChar = 0xFFFD;
  int bboxXMin = 0, bboxYMin = 0, bboxXMax = 0, bboxYMax = 0;
};

// A glyph rendered one bit per pixel: rows top to bottom, `pitch` bytes each, the most
// significant bit leftmost; `left` and `top` place the bitmap from the origin (top upwards).
struct GlyphImage {
  int left = 0, top = 0, width = 0, rows = 0, pitch = 0;
  std::vector<uint8_t> bits;
  double advanceX = 0, advanceY = 0;  // in pixels, y upwards
};

// An outline in pixels (y upwards): contours of points, each point on the curve or a cubic
// control point (quadratic arcs are raised to cubic ones).
struct GlyphOutline {
  struct Point {
    double x, y;
    bool control;
  };
  std::vector<std::vector<Point>> contours;
};

// Opens the first face of a font file's bytes; null with `error` set when the host cannot.
std::shared_ptr<FontFace> FontOpen(std::vector<uint8_t> data, std::string &error);
FontFaceFacts FontFacts(FontFace &face);
// Glyph index of a character (0 when the face lacks it).
uint32_t FontGlyphIndex(FontFace &face, uint32_t codePoint);
// Renders glyph `index` at the 2 x 2 transform `m` (pixels per em unit scaled: xx, xy, yx, yy,
// y upwards). False when the glyph cannot be rendered.
bool FontRender(FontFace &face, uint32_t index, const double m[4], GlyphImage &out);
bool FontOutline(FontFace &face, uint32_t index, const double m[4], GlyphOutline &out);

}  // namespace host
