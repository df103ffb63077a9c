// The engine's questions about device fonts. The printer offers the engine no device fonts
// (DEVINFO counts none), so every face asked about is unknown; the answers are those of an
// empty font list.
#include "gr64/lib/pdev/hooks.h"
#include "gr64/lib/pdev/pdev.h"

namespace {

// The empty kerning list, handed out for every face.
constexpr FD_KERNINGPAIR kNoKerningPairs = {};

Pdev *Of(DHPDEV dhpdev) { return reinterpret_cast<Pdev *>(dhpdev); }

}  // namespace

// Every font: the engine caches its glyphs as bitmaps. No argument is looked at.
ULONG APIENTRY DrvGetGlyphMode(DHPDEV, FONTOBJ *) { return FO_GLYPHBITS; }

PIFIMETRICS APIENTRY DrvQueryFont(DHPDEV dhpdev, ULONG_PTR, ULONG, ULONG_PTR *id) {
  if (id) *id = 0;
  if (PdevCheck(Of(dhpdev))) SetLastError(ERROR_INVALID_PARAMETER);  // no such face
  return nullptr;
}

PVOID APIENTRY DrvQueryFontTree(DHPDEV dhpdev, ULONG_PTR, ULONG, ULONG mode, ULONG_PTR *id) {
  if (id) *id = 0;
  if (!PdevCheck(Of(dhpdev))) return nullptr;
  if (mode == QFT_KERNPAIRS) return const_cast<FD_KERNINGPAIR *>(&kNoKerningPairs);
  if (mode == QFT_GLYPHSET) return nullptr;  // no device face has a glyph set
  SetLastError(ERROR_INVALID_PARAMETER);
  return nullptr;
}

LONG APIENTRY DrvQueryFontData(DHPDEV dhpdev, FONTOBJ *, ULONG, HGLYPH, GLYPHDATA *, PVOID, ULONG) {
  if (PdevCheck(Of(dhpdev))) SetLastError(ERROR_INVALID_PARAMETER);  // no such face
  return LONG(FD_ERROR);
}

// A bad Pdev fails without a last error here.
BOOL APIENTRY DrvQueryAdvanceWidths(DHPDEV dhpdev, FONTOBJ *, ULONG mode, HGLYPH *, PVOID, ULONG count) {
  if (!PdevIsValid(Of(dhpdev))) return FALSE;
  if (mode != QAW_GETWIDTHS && mode != QAW_GETEASYWIDTHS) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (count == 0) return TRUE;
  SetLastError(ERROR_INVALID_PARAMETER);  // no such face
  return FALSE;
}
