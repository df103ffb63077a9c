// Colour dithering is left to the engine's halftoning.
#include "gr64/lib/pdev/hooks.h"

// Every colour: DCR_HALFTONE. Nothing is checked or written.
ULONG APIENTRY DrvDitherColor(DHPDEV, ULONG, ULONG, ULONG *) { return DCR_HALFTONE; }
