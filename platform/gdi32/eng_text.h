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
