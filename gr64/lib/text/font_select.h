// The per-call font description of the text output (FontSelectInfo), the memory of the font
// last selected on the page (FontSelectMemo) and the font selects of the outline path and the
// glyph-bitmap path.
#pragma once
#include <windows.h>
#include <winddi.h>

struct Pdev;

constexpr DWORD kFontNameBytes = 260;  // a name field: device bytes, zero-terminated
constexpr DWORD kFontNameUnits = 128;  // UTF-16 units taken from a name

// Font kinds.
enum : signed char {
  FONT_KIND_DEVICE = 2,   // the printer draws the characters with a font of its own
  FONT_KIND_OUTLINE = 4,  // each glyph goes out as an outline
  FONT_KIND_BITMAP = 5,   // glyph bitmaps
};
// Glyph modes: what the codes of pwszOrg are.
enum : BYTE {
  GLYPH_MODE_UNICODE = 2,
  GLYPH_MODE_INDEX = 3,
};

struct FontSelectInfo {
  signed char italic;
  signed char bold;
  signed char fontKind;
  signed char vertical;
  signed char spare;           // always 0
  BYTE charset;
  BYTE pitchFamily;
  signed char bold2;           // the same as bold
  SHORT weight;
  SHORT angle;           // baseline direction, whole degrees counter-clockwise, 0-359
  SHORT emHeight;        // device pixels, low 16 bits
  SHORT emWidth;
  SHORT averageWidth;
  BYTE family[kFontNameBytes];
  BYTE face[kFontNameBytes];
  SHORT internalLeading; // ascent + descent - em height, at least 0
  SHORT defaultChar;
  ULONG fontId;          // iUniq (glyph-bitmap path)
  WORD generation;       // the glyph cache's (glyph-bitmap path)
  BYTE glyphMode;
};

// The font of the last font-select record of the page; DrvStartPage clears `valid`.
struct FontSelectMemo {
  SHORT valid;
  ULONG fontId;
  BYTE glyphMode;
};

// {em width; em height} in device pixels, as DrvTextOut measures them.
struct EmSize {
  LONG width;
  LONG height;
};

// A transform element times a font measure, rounded to whole pixels from FloatScale(f, n × 10).
LONG ScaleRounded(FLOATL f, LONG n);
// TRUE when the transform mirrors (its diagonal elements scaled by 5000 have opposite signs).
BOOL XformMirrors(const XFORML *xform);

// Fills `info` for the outline path and writes the font-select record 0x50 unless the memo
// holds the same font. FALSE when the record cannot be placed.
BOOL TextSelectOutlineFont(Pdev *pdev, STROBJ *pstro, FONTOBJ *pfo, CLIPOBJ *pco, IFIMETRICS *pifi,
                           const XFORML *xform, const EmSize *em, FontSelectInfo *info);
// The same for the glyph-bitmap path: font kind 5 with record 0x56, or kind 2 with 0x50 for the
// printer's resident faces.
BOOL TextSelectBitmapFont(Pdev *pdev, STROBJ *pstro, FONTOBJ *pfo, CLIPOBJ *pco, IFIMETRICS *pifi,
                          const XFORML *xform, const EmSize *em, FontSelectInfo *info);
// TRUE when a zero-terminated name field holds exactly `text`.
BOOL FontNameIs(const BYTE *name, const char *text);
