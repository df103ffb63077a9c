// The text writers of the glyph-bitmap path: glyph bitmaps compressed for the printer, which
// keeps every glyph it is sent for the rest of the page; the glyph cache remembers which, so a
// glyph held is afterwards named by its code only.
#include <cstring>

#include "gr64/lib/pdev/pdev.h"
#include "gr64/lib/records/records.h"
#include "gr64/lib/text/glyph_cache.h"
#include "gr64/lib/text/glyph_compress.h"
#include "gr64/lib/text/text_angle.h"
#include "gr64/lib/text/text_output.h"

namespace {

WORD CodeOf(const STROBJ *pstro, ULONG index, HGLYPH hg) {
  return pstro->pwszOrg ? WORD(pstro->pwszOrg[index]) : WORD(hg);
}
BYTE FlagsOf(const FontSelectInfo *info) {
  return info->glyphMode == GLYPH_MODE_INDEX ? kGlyphCodesIndex : kGlyphCodesUnicode;
}
bool FitsShort(LONGLONG v) { return v >= -32768 && v <= 32767; }

// The bits GDI gives for a glyph, or null for a glyph without bits (none, or an empty bitmap).
GLYPHBITS *BitsOf(FONTOBJ *pfo, HGLYPH hg) {
  GLYPHDATA *data = nullptr;
  if (FONTOBJ_cGetGlyphs(pfo, FO_GLYPHBITS, 1, &hg, reinterpret_cast<PVOID *>(&data)) != 1 || !data) return nullptr;
  GLYPHBITS *bits = data->gdf.pgb;
  if (!bits || bits->sizlBitmap.cx <= 0 || bits->sizlBitmap.cy <= 0) return nullptr;
  return bits;
}

// A glyph's bits ready for a record: compressed when that gains within the raw size, else raw.
struct PreparedBits {
  BYTE *buffer;       // from the pool
  DWORD dataLength;   // exact
  DWORD recordSize;   // room the data takes in a record
  BYTE compression;   // 0 raw, 2 compressed
};

// FALSE when the buffer cannot be had (the pool is exhausted, or the glyph is past what a
// record can carry).
BOOL PrepareBits(Pdev *pdev, const GLYPHBITS *bits, PreparedBits *out) {
  const ULONGLONG rowBytes = (ULONGLONG(bits->sizlBitmap.cx) + 7) / 8;
  const ULONGLONG size = rowBytes * ULONGLONG(bits->sizlBitmap.cy);
  const ULONGLONG capacity = (size + 3) & ~3ull;
  if (capacity > 0xFFFFFF00ull) return FALSE;
  out->buffer = static_cast<BYTE *>(PoolAlloc(pdev->pool, SIZE_T(capacity)));
  if (!out->buffer) return FALSE;
  memset(out->buffer, 0, SIZE_T(capacity));
  const SIZE_T n = GlyphBitmapCompress(pdev, bits->aj, out->buffer, SIZE_T(capacity), SIZE_T(bits->sizlBitmap.cy),
                                       SIZE_T(rowBytes));
  if (n) {
    out->dataLength = DWORD(n);
    out->recordSize = RecRound4(DWORD(n));
    out->compression = 2;
  } else {
    memcpy(out->buffer, bits->aj, SIZE_T(size));
    out->dataLength = DWORD(size);
    out->recordSize = DWORD(capacity);
    out->compression = 0;
  }
  return TRUE;
}

}  // namespace

BOOL TextGlyphBitmapsOut(Pdev *pdev, FONTOBJ *pfo, STROBJ *pstro, const EmSize *, LONG ascent, BOOL useCache,
                         FontSelectInfo *info) {
  const BYTE flags = FlagsOf(info);
  GlyphWalk walk(pstro);
  GlyphVisit glyph;
  while (walk.Next(&glyph)) {
    const GLYPHBITS *bits = BitsOf(pfo, glyph.hg);
    if (!bits) continue;
    const WORD code = CodeOf(pstro, glyph.index, glyph.hg);
    RecGlyphBitmapFields fields = {};
    fields.originX = AddWrapped(glyph.position.x, bits->ptlOrigin.x);
    fields.originY = AddWrapped(glyph.position.y, bits->ptlOrigin.y);
    fields.rect = {fields.originX, fields.originY, AddWrapped(fields.originX, bits->sizlBitmap.cx),
                   AddWrapped(fields.originY, bits->sizlBitmap.cy)};
    fields.cellX = LONG(glyph.position.x - ((LONGLONG(ascent) * SinScaled(info->angle)) >> 14));
    fields.cellY = LONG(glyph.position.y - ((LONGLONG(ascent) * CosScaled(info->angle)) >> 14));
    fields.width = DWORD(bits->sizlBitmap.cx);
    fields.height = DWORD(bits->sizlBitmap.cy);
    fields.code = code;
    fields.flags = flags;
    if (useCache) {
      const WORD generation = pdev->glyphs.generation;
      if (GlyphCacheLookup(pdev, GlyphCacheSlot(pfo->iUniq, generation, code), pfo->iUniq, generation, code,
                           info->glyphMode)) {
        fields.flags = BYTE(flags | kGlyphHeld);
        if (!RecGlyphBitmap(&pdev->stream, TRUE, &fields)) return FALSE;
        continue;
      }
    }
    PreparedBits prepared = {};
    if (!PrepareBits(pdev, bits, &prepared)) {
      GlyphCacheFlush(pdev);
      if (!PrepareBits(pdev, bits, &prepared)) return FALSE;
    }
    fields.compression = prepared.compression;
    fields.data = prepared.buffer;
    fields.dataLength = prepared.dataLength;
    const BOOL written = RecGlyphBitmap(&pdev->stream, useCache, &fields) != nullptr;
    PoolFree(pdev->pool, prepared.buffer);
    if (!written) return FALSE;
    if (useCache) {
      const WORD generation = pdev->glyphs.generation;
      if (!GlyphCacheInsert(pdev, GlyphCacheSlot(pfo->iUniq, generation, code), pfo->iUniq, generation, code,
                            info->glyphMode))
        GlyphCacheFlush(pdev);
    }
  }
  return !walk.Failed();
}

BOOL TextGlyphsDownload(Pdev *pdev, FONTOBJ *pfo, STROBJ *pstro, FontSelectInfo *info) {
  const BYTE flags = FlagsOf(info);
  GlyphWalk walk(pstro);
  GlyphVisit glyph;
  while (walk.Next(&glyph)) {
    // A glyph the printer holds had bits when it was sent: the cache is asked first, so a held
    // glyph costs no request for its bits.
    const WORD code = CodeOf(pstro, glyph.index, glyph.hg);
    const WORD generation = pdev->glyphs.generation;
    const DWORD slot = GlyphCacheSlot(pfo->iUniq, generation, code);
    if (GlyphCacheLookup(pdev, slot, pfo->iUniq, generation, code, info->glyphMode)) continue;
    const GLYPHBITS *bits = BitsOf(pfo, glyph.hg);
    if (!bits) continue;
    PreparedBits prepared = {};
    if (!PrepareBits(pdev, bits, &prepared)) return FALSE;
    const BOOL written =
        RecCachedGlyph(&pdev->stream, flags, DWORD(bits->sizlBitmap.cx), DWORD(bits->sizlBitmap.cy), code,
                       prepared.compression, prepared.buffer, prepared.dataLength, prepared.recordSize) != nullptr;
    PoolFree(pdev->pool, prepared.buffer);
    if (!written) return FALSE;
    if (!GlyphCacheInsert(pdev, slot, pfo->iUniq, generation, code, info->glyphMode)) return FALSE;
  }
  return !walk.Failed();
}

BOOL TextCachedStringOut(Pdev *pdev, FONTOBJ *pfo, STROBJ *pstro, const EmSize *em, LONG ascent,
                         FontSelectInfo *info) {
  if (!TextGlyphsDownload(pdev, pfo, pstro, info)) {
    GlyphCacheFlush(pdev);
    return TextGlyphBitmapsOut(pdev, pfo, pstro, em, ascent, FALSE, info);
  }
  const ULONG count = pstro->cGlyphs;
  BYTE *entries = static_cast<BYTE *>(PoolAlloc(pdev->pool, RecRound4(6 * count)));
  if (!entries) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return FALSE;
  }
  const RECTL &box = pstro->rclBkGround;
  POINTL start = {box.left, box.top}, previous = start;
  ULONG n = 0;
  bool fits = true;
  GlyphWalk walk(pstro);
  GlyphVisit glyph;
  while (fits && walk.Next(&glyph)) {
    LONGLONG dx = 0, dy = 0;
    if (const GLYPHBITS *bits = BitsOf(pfo, glyph.hg)) {
      const POINTL p = {AddWrapped(glyph.position.x, bits->ptlOrigin.x),
                        AddWrapped(glyph.position.y, bits->ptlOrigin.y)};
      if (glyph.index == 0) {
        start = p;
      } else {
        dx = LONGLONG(p.x) - previous.x;
        dy = LONGLONG(p.y) - previous.y;
      }
      previous = p;
    }
    fits = FitsShort(dx) && FitsShort(dy);
    BYTE *e = entries + 6 * n++;
    const WORD code = CodeOf(pstro, glyph.index, glyph.hg);
    const WORD words[3] = {WORD(dx), WORD(dy), code};
    for (int k = 0; k < 3; k++) {
      e[2 * k] = BYTE(words[k]);
      e[2 * k + 1] = BYTE(words[k] >> 8);
    }
  }
  BOOL ok;
  if (walk.Failed()) {
    ok = FALSE;
  } else if (!fits) {
    // A step past 16 bits: the glyphs, all held now, go out one by one.
    ok = TextGlyphBitmapsOut(pdev, pfo, pstro, em, ascent, TRUE, info);
  } else {
    ok = RecCachedGlyphString(&pdev->stream, FlagsOf(info), &box, start.x, start.y, WORD(n), entries) != nullptr;
  }
  PoolFree(pdev->pool, entries);
  return ok;
}

BOOL TextBitmapGlyphsOut(Pdev *pdev, FONTOBJ *pfo, STROBJ *pstro, const EmSize *em, LONG ascent,
                         const XFORML *xform, FontSelectInfo *info) {
  const BOOL useCache = !FontNameIs(info->family, "EUDC") && !FontNameIs(info->face, "EUDC") && !XformMirrors(xform);
  if (!useCache || info->angle != 0 || (pstro->flAccel & SO_VERTICAL) || pstro->cGlyphs > 0xFFFF)
    return TextGlyphBitmapsOut(pdev, pfo, pstro, em, ascent, useCache, info);
  return TextCachedStringOut(pdev, pfo, pstro, em, ascent, info);
}
