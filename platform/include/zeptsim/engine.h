// Control interface of the simulated graphics engine: not part of Windows. The machine's device
// contexts and tests use it to make the objects that Windows' engine makes for a graphics
// library (devices, clip regions, brushes, colour translations, realised fonts, strings and
// transforms) and to see what a library did to its surfaces.
#pragma once
#include "winddi.h"
#include "zeptsim/machine.h"

// A device for the hook table `ded` (copied) of an enabled library and its PDEV; the handle goes
// to EngAssociateSurface and DrvCompletePDEV.
ZEPTSIMAPI HDEV ZeptEngCreateDevice(const DRVENABLEDATA *ded, DHPDEV dhpdev);
ZEPTSIMAPI BOOL ZeptEngSetDevicePdev(HDEV hdev, DHPDEV dhpdev);
ZEPTSIMAPI BOOL ZeptEngDeleteDevice(HDEV hdev);
// The hook flags a library associated with a surface, and whether it marked it for banding.
ZEPTSIMAPI FLONG ZeptEngSurfaceHooks(HSURF hsurf);
ZEPTSIMAPI BOOL ZeptEngSurfaceIsBanding(HSURF hsurf);

// Test state of this process: from now on the engine refuses to make a bitmap whose bits would
// take more than `bytes` (EngCreateBitmap fails with ERROR_NOT_ENOUGH_MEMORY), as on a machine
// short of memory. 0 lifts the limit (the start state).
ZEPTSIMAPI void ZeptEngSetBitmapLimit(ULONGLONG bytes);

// A clip region of `count` rectangles (well ordered; overlaps are merged). No rectangles: an
// empty region. One rectangle gives DC_RECT, more DC_COMPLEX. Free with EngDeleteClip.
ZEPTSIMAPI CLIPOBJ *ZeptEngCreateClip(const RECTL *rects, ULONG count);

// A colour translation from pixels of a bitmap of format `srcFormat` with palette `hpalSrc` to
// one of `dstFormat` with `hpalDst` (null palettes: the format's default palette).
ZEPTSIMAPI XLATEOBJ *ZeptEngCreateXlate(HPALETTE hpalSrc, ULONG srcFormat, HPALETTE hpalDst, ULONG dstFormat);
ZEPTSIMAPI void ZeptEngDeleteXlate(XLATEOBJ *pxlo);

// A brush drawing on `target`: solid with colour `iSolidColor` (a pixel value of the target)
// when `pattern` is null and `iHatch` is HS_DDI_MAX or more; a hatch brush (iHatch below
// HS_DDI_MAX, drawn `fore` on `back`, both target pixel values); or a pattern brush whose
// bitmap `pattern` is copied, with the translation `pxlo` to the target (may be null). The
// library realises a pattern brush through its DrvRealizeBrush hook when asked for it.
ZEPTSIMAPI BRUSHOBJ *ZeptEngCreateBrush(SURFOBJ *target, ULONG iSolidColor, SURFOBJ *pattern, ULONG iHatch,
                                        ULONG fore, ULONG back, XLATEOBJ *pxlo);
ZEPTSIMAPI void ZeptEngDeleteBrush(BRUSHOBJ *pbo);

// A transform (world to device).
ZEPTSIMAPI XFORMOBJ *ZeptEngCreateXform(const XFORML *pxf);
ZEPTSIMAPI void ZeptEngDeleteXform(XFORMOBJ *pxo);

// A font realised for device pixels from a logical font: lfHeight below zero is the em height,
// above zero the cell height, 0 a 12-pixel em; lfEscapement turns the text counter-clockwise
// in tenths of degrees. The face is matched among the TrueType files of the machine's Fonts
// folder. Null with the last error set when no font file can be read.
ZEPTSIMAPI FONTOBJ *ZeptEngCreateFont(const LOGFONTW *plf);
// The same font seen through a world transform (its 2 x 2 part; device pixels per logical
// unit, as SetWorldTransform takes it): the FONTOBJ's transform, the glyphs and the strings'
// positions follow it, so a negative eM11 or eM22 mirrors the text. Null: the identity. A
// transform that is not finite, or shrinks or grows areas by more than a million, is refused
// (ERROR_INVALID_PARAMETER).
ZEPTSIMAPI FONTOBJ *ZeptEngCreateFontEx(const LOGFONTW *plf, const XFORML *world);
ZEPTSIMAPI void ZeptEngDeleteFont(FONTOBJ *pfo);

// Installs a face of the family `family` on the machine: a copy of the TrueType file `source`
// (null: C:\Windows\Fonts\DejaVuSans.ttf) whose names say `family` (at most 31 characters,
// the style kept), written to C:\Windows\Fonts\`fileName` (null: a name made from the
// family). Fonts realised afterwards find the face by that name. FALSE with the last error set:
// ERROR_INVALID_PARAMETER (no or too long a family), ERROR_INVALID_NAME (a file name with a
// path), ERROR_INVALID_DATA (the source is no single TrueType or OpenType font) or the file
// system's error.
ZEPTSIMAPI BOOL ZeptEngInstallFace(LPCWSTR source, LPCWSTR family, LPCWSTR fileName);

// A string of `count` characters of `pfo` starting at the baseline point (x, y). `dx` (may be
// null) gives each character's advance along the baseline in pixels; otherwise the font's own
// advances place the glyphs (SO_FLAG_DEFAULT_PLACEMENT). With `glyphIndices` the string holds
// glyph indices of the font instead of characters.
ZEPTSIMAPI STROBJ *ZeptEngCreateString(FONTOBJ *pfo, LPCWSTR str, ULONG count, LONG x, LONG y, const LONG *dx,
                                       BOOL glyphIndices);
ZEPTSIMAPI void ZeptEngDeleteString(STROBJ *pstro);
