// How the engine caches glyphs of the fonts the library is handed.
#include "gr64/lib/pdev/hooks.h"

// Every font: the engine caches its glyphs as bitmaps. No argument is looked at.
ULONG APIENTRY DrvGetGlyphMode(DHPDEV, FONTOBJ *) { return FO_GLYPHBITS; }
