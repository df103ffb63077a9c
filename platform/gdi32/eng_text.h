// What the machine's text calls ask of the engine's strings beyond what a graphics library sees:
// where a string ends and how far its cell reaches above and below the baseline, to place it
// by the context's text alignment.
#pragma once
#include <string>
#include <vector>

#include "winddi.h"

namespace plat::eng {

struct StringGeometry {
  double end[2] = {0, 0};      // the end of the baseline from its start (pixels, y downwards)
  double ascent[2] = {0, 0};   // from the baseline up to the top of the cell
  double descent[2] = {0, 0};  // from the baseline down to the bottom of the cell
};

// The geometry of a string the engine made; false for anything else.
bool GeometryOf(STROBJ *pstro, StringGeometry &out);
// The geometry ZeptEngCreateString gives a string of a font the engine made, without making
// the string; false for another font or a string the engine refuses.
bool MeasureString(FONTOBJ *pfo, const char16_t *text, ULONG count, const LONG *dx, bool glyphIndices,
                   StringGeometry &out);
// The geometries MeasureString gives every prefix of a string (out[k]: its first k + 1
// characters), in one pass; false as MeasureString.
bool MeasurePrefixes(FONTOBJ *pfo, const char16_t *text, ULONG count, std::vector<StringGeometry> &out);
// The geometry of an empty string of a font the engine made (its cell above and below the
// baseline, no length); false for anything else.
bool CellOf(FONTOBJ *pfo, StringGeometry &out);
// The bounds of the pixels the glyphs of a string the engine made may set (their ink boxes at
// their positions), which reach past the string's cell where a glyph overhangs it; false when
// no glyph has ink.
bool InkBounds(STROBJ *pstro, RECTL &out);

// The metrics (IFIMETRICS) and the transform FONTOBJ_pifi and FONTOBJ_pxoGetXform answer for a
// font the engine made, found in one look-up; false for anything else.
bool FaceOf(FONTOBJ *pfo, const IFIMETRICS *&ifi, XFORML &xform);
// A string of a font the engine made, placed as ZeptEngCreateString places it but without a
// string object, for the machine's own text on its bitmaps: the glyphs' handles and positions
// (the list is kept by the caller from call to call), the cell box the string object's
// rclBkGround holds and the bounds of the glyphs' ink (`inked` false when no glyph has ink).
struct LaidString {
  std::vector<GLYPHPOS> pos;
  RECTL bkGround{};
  RECTL ink{};
  bool inked = false;
};
// False for a font the engine did not make or a string it refuses.
bool LayString(FONTOBJ *pfo, const char16_t *text, ULONG count, LONG x, LONG y, const LONG *dx, bool glyphIndices,
               LaidString &out);
// Sets the pixels of the glyphs of `laid` (a string of `pfo`) inside the disjoint rectangles
// `clip` (`count` of them, inside the bitmap) to `color`, on a bitmap of 32 bits a pixel: the
// pixels EngTextOut sets for the string in a solid colour under R2_COPYPEN through a clip of
// those rectangles. Draws nothing on another bitmap.
void DrawLaidString(SURFOBJ *so, FONTOBJ *pfo, const LaidString &laid, const RECTL *clip, size_t count, ULONG color);

// What font enumeration reports of each TrueType face of the machine's Fonts folder, in file
// name order.
struct FaceSummary {
  std::u16string family, style;
  int weight = 400;
  bool italic = false, fixedPitch = false;
  int unitsPerEm = 0, ascender = 0, descender = 0, avgCharWidth = 0, maxAdvance = 0;
};
std::vector<FaceSummary> MachineFaceSummaries();

}  // namespace plat::eng
