// The text writers of the two text paths, and the walk over a string's glyphs they share.
#pragma once
#include <windows.h>
#include <winddi.h>

#include "gr64/lib/text/font_select.h"

struct Pdev;

// a + b wrapped to 32 bits: coordinates GDI hands over are added without overflow.
inline LONG AddWrapped(LONG a, LONGLONG b) { return LONG(LONGLONG(a) + b); }

// One glyph of a string: its index from the start of the string, handle and position.
struct GlyphVisit {
  ULONG index;
  HGLYPH hg;
  POINTL position;
};

// The glyphs of a string in enumeration order: the string's own array when GDI gives one, else
// the engine's batches, at most cGlyphs in all. With default placement and a character
// increment only the first position is taken from GDI; glyph i lies i increments from it along
// the writing direction (x for horizontal text, else y; backwards when reversed).
class GlyphWalk {
 public:
  explicit GlyphWalk(STROBJ *pstro);
  // The next glyph; FALSE at the end or when the enumeration fails (then Failed()).
  BOOL Next(GlyphVisit *glyph);
  BOOL Failed() const { return failed_; }

 private:
  STROBJ *pstro_;
  GLYPHPOS *batch_ = nullptr;
  ULONG batchCount_ = 0, batchAt_ = 0, index_ = 0;
  BOOL more_ = FALSE, failed_ = FALSE, fixed_ = FALSE;
  POINTL first_ = {};
};

// The characters as codes (font kind 2): one string record when the glyphs stand at a fixed
// pitch or on one baseline with 16-bit advances, else one code record per glyph.
BOOL TextStringOut(Pdev *pdev, FONTOBJ *pfo, STROBJ *pstro, const EmSize *em, LONG ascent, FontSelectInfo *info);
// One code record per glyph at the top of its character cell; `positions` (`count` of them, may
// be null) are the glyph positions already collected.
BOOL TextGlyphCodesOut(Pdev *pdev, STROBJ *pstro, const EmSize *em, LONG ascent, FontSelectInfo *info,
                       const POINTL *positions, ULONG count);
// One outline record per glyph (font kind 4); glyphs without outline points write nothing.
BOOL TextOutlineGlyphsOut(Pdev *pdev, FONTOBJ *pfo, STROBJ *pstro, const EmSize *em);

// The glyph-bitmap path's choice between cached strings and one record per glyph.
BOOL TextBitmapGlyphsOut(Pdev *pdev, FONTOBJ *pfo, STROBJ *pstro, const EmSize *em, LONG ascent,
                         const XFORML *xform, FontSelectInfo *info);
// One glyph-bitmap record per glyph: 0x53 with the cache (without data for a glyph the printer
// holds), 0x57 without it.
BOOL TextGlyphBitmapsOut(Pdev *pdev, FONTOBJ *pfo, STROBJ *pstro, const EmSize *em, LONG ascent, BOOL useCache,
                         FontSelectInfo *info);
// A cached-glyph record 0x54 for every glyph the printer does not hold yet.
BOOL TextGlyphsDownload(Pdev *pdev, FONTOBJ *pfo, STROBJ *pstro, FontSelectInfo *info);
// The glyphs downloaded, then one cached-glyph string 0x55.
BOOL TextCachedStringOut(Pdev *pdev, FONTOBJ *pfo, STROBJ *pstro, const EmSize *em, LONG ascent,
                         FontSelectInfo *info);
