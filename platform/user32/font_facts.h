// What the window system measures of a font: its text metrics and the average width of the
// alphabet (dialog base units). The facts follow from the font's description alone (the
// machine's font files do not change), so they are kept by description: a font made again
// after another was deleted under the same handle is measured by what it is.
#pragma once
#include "windows.h"

namespace plat::user {

struct FontFacts {
  TEXTMETRICW metrics;
  SIZE alphabet;  // extent of "A".."Z" "a".."z"
};

// The facts of `font` (null or gone: false, nothing kept).
bool FontFactsOf(HFONT font, FontFacts *out);

}  // namespace plat::user
