// The text writers of the outline path: characters as codes for the printer's own fonts (one
// string record or one code record per glyph) and glyphs as outlines.
#include <cstring>

#include "gr64/lib/path/path_record.h"
#include "gr64/lib/pdev/pdev.h"
#include "gr64/lib/records/records.h"
#include "gr64/lib/text/text_angle.h"
#include "gr64/lib/text/text_output.h"

namespace {

// Without pwszOrg the code is the low 16 bits of the glyph handle.
WORD CodeOf(const STROBJ *pstro, ULONG index, HGLYPH hg) {
  return pstro->pwszOrg ? WORD(pstro->pwszOrg[index]) : WORD(hg);
}

bool FitsShort(LONGLONG v) { return v >= -32768 && v <= 32767; }

// The top of the character cell of a glyph at `p`: moved back by the ascent along the text's up
// direction.
POINTL CellTop(POINTL p, LONG ascent, SHORT angle) {
  // The sines are scaled by 16384, hence the shift by 14. With ascent 100, angle 0 moves the point
  // 100 up, and angle 90 moves it 100 to the left.
  return {LONG(p.x - ((LONGLONG(ascent) * SinScaled(angle)) >> 14)),
          LONG(p.y - ((LONGLONG(ascent) * CosScaled(angle)) >> 14))};
}

BOOL OutOfMemory() {
  SetLastError(ERROR_NOT_ENOUGH_MEMORY);
  return FALSE;
}

}  // namespace

// With pgp set, the whole string is one batch and Next never enumerates; otherwise the enumeration
// is restarted here, so a second walk over the same string begins at its first glyph.
GlyphWalk::GlyphWalk(STROBJ *pstro) : pstro_(pstro) {
  fixed_ = (pstro->flAccel & SO_FLAG_DEFAULT_PLACEMENT) && pstro->ulCharInc;
  if (pstro->pgp) {
    batch_ = pstro->pgp;
    batchCount_ = pstro->cGlyphs;
  } else {
    STROBJ_vEnumStart(pstro);
    more_ = TRUE;
  }
}

BOOL GlyphWalk::Next(GlyphVisit *glyph) {
  if (index_ >= pstro_->cGlyphs) return FALSE;
  // A loop rather than a test, because a batch may come back empty while more are promised.
  while (batchAt_ >= batchCount_) {
    if (!more_) return FALSE;
    ULONG count = 0;
    GLYPHPOS *batch = nullptr;
    const BOOL more = STROBJ_bEnum(pstro_, &count, &batch);
    // DDI_ERROR is non-zero and would pass for "more to come", so it is tested first. Next returns
    // FALSE for a failure as well as at the end; callers tell them apart with Failed().
    if (more == BOOL(DDI_ERROR) || (count && !batch)) {
      failed_ = TRUE;
      return FALSE;
    }
    more_ = more;
    batch_ = batch;
    batchCount_ = count;
    batchAt_ = 0;
  }
  const GLYPHPOS &gp = batch_[batchAt_++];
  glyph->index = index_;
  glyph->hg = gp.hg;
  glyph->position = gp.ptl;
  if (index_ == 0) first_ = gp.ptl;
  // With a fixed increment, later positions are worked out from the first glyph, not read from the
  // batch: increment 12 puts index 3 at 36 from the first, or -36 when reversed.
  if (fixed_ && index_ > 0) {
    LONGLONG step = LONGLONG(index_) * pstro_->ulCharInc;
    if (pstro_->flAccel & SO_REVERSED) step = -step;
    glyph->position = first_;
    if (pstro_->flAccel & SO_HORIZONTAL) glyph->position.x = AddWrapped(first_.x, step);
    else glyph->position.y = AddWrapped(first_.y, step);
  }
  index_++;
  return TRUE;
}

// Tries the most compact form first: a fixed advance, then a string with one coordinate per glyph,
// then one code record per glyph.
BOOL TextStringOut(Pdev *pdev, FONTOBJ *, STROBJ *pstro, const EmSize *em, LONG ascent, FontSelectInfo *info) {
  const FLONG accel = pstro->flAccel;
  const ULONG count = pstro->cGlyphs;
  if (!count) return TRUE;
  // A count past 16 bits, or codes GDI does not give, go out glyph by glyph.
  const bool stringForm = count <= 0xFFFF && pstro->pwszOrg;
  const WORD *codes = reinterpret_cast<const WORD *>(pstro->pwszOrg);

  if ((accel & SO_FLAG_DEFAULT_PLACEMENT) && pstro->ulCharInc) {
    // The 32767 limit lets the advance fit a SHORT with either sign. A larger one goes glyph by
    // glyph, where GlyphWalk computes the steps in 64 bits.
    if (stringForm && pstro->ulCharInc <= 32767) {
      SHORT advance = SHORT(pstro->ulCharInc);
      if (accel & SO_REVERSED) advance = SHORT(-advance);
      const RECTL &box = pstro->rclBkGround;
      return RecGlyphStringFixed(&pdev->stream, &box, box.left, box.top, WORD(count), advance, codes) != nullptr;
    }
    return TextGlyphCodesOut(pdev, pstro, em, ascent, info, nullptr, 0);
  }

  if (info->angle != 0 || !(accel & (SO_HORIZONTAL | SO_VERTICAL)))
    return TextGlyphCodesOut(pdev, pstro, em, ascent, info, nullptr, 0);

  // One baseline: every position, then the advances along it if they fit 16 bits.
  const SIZE_T bytes = SIZE_T(count) * (sizeof(POINTL) + sizeof(LONG));
  // One block holds the points and, behind them, the coordinates that `along` points to, so
  // freeing `positions` releases both.
  auto *positions = static_cast<POINTL *>(PoolAlloc(pdev->pool, bytes));
  if (!positions) return OutOfMemory();
  LONG *along = reinterpret_cast<LONG *>(positions + count);
  ULONG collected = 0;
  GlyphWalk walk(pstro);
  GlyphVisit glyph;
  while (walk.Next(&glyph)) positions[collected++] = glyph.position;
  if (walk.Failed()) {
    PoolFree(pdev->pool, positions);
    return FALSE;
  }
  const bool horizontal = (accel & SO_HORIZONTAL) != 0;
  // The walk may end early without failing; the string record needs a position for each of its
  // `count` codes.
  bool oneLine = stringForm && collected == count;
  for (ULONG k = 0; oneLine && k < collected; k++) {
    along[k] = horizontal ? positions[k].x : positions[k].y;
    if (k == 0) continue;
    const bool sameLine = horizontal ? positions[k].y == positions[0].y : positions[k].x == positions[0].x;
    // `along` keeps absolute coordinates; it is the step between neighbours that must fit 16 bits.
    // From 100 to 40100 the step is 40000, which rules out the string form.
    oneLine = sameLine && FitsShort(LONGLONG(along[k]) - along[k - 1]);
  }
  BOOL ok;
  if (oneLine) {
    // The angle is 0 on this path, so the cell top lies straight above the baseline, as CellTop
    // would place it.
    const LONG top = AddWrapped(positions[0].y, -LONGLONG(ascent));
    ok = RecGlyphString(&pdev->stream, &pstro->rclBkGround, positions[0].x, top, WORD(count), along, codes) != nullptr;
  } else {
    // The positions already collected are handed over, which spares a second walk.
    ok = TextGlyphCodesOut(pdev, pstro, em, ascent, info, positions, collected);
  }
  PoolFree(pdev->pool, positions);
  return ok;
}

BOOL TextGlyphCodesOut(Pdev *pdev, STROBJ *pstro, const EmSize *em, LONG ascent, FontSelectInfo *info,
                       const POINTL *positions, ULONG count) {
  auto one = [&](ULONG index, HGLYPH hg, POINTL p) {
    const POINTL top = CellTop(p, ascent, info->angle);
    // The rectangle is em width by em height from the cell top and is not turned with the angle.
    const RECTL rect = {top.x, top.y, AddWrapped(top.x, em->width), AddWrapped(top.y, em->height)};
    return RecGlyphData(&pdev->stream, &rect, top.x, top.y, CodeOf(pstro, index, hg), FALSE, nullptr, 0) != nullptr;
  };
  if (positions) {
    for (ULONG k = 0; k < count && k < pstro->cGlyphs; k++)
      if (!one(k, pstro->pgp ? pstro->pgp[k].hg : 0, positions[k])) return FALSE;
    return TRUE;
  }
  GlyphWalk walk(pstro);
  GlyphVisit glyph;
  while (walk.Next(&glyph))
    if (!one(glyph.index, glyph.hg, glyph.position)) return FALSE;
  return !walk.Failed();
}

BOOL TextOutlineGlyphsOut(Pdev *pdev, FONTOBJ *pfo, STROBJ *pstro, const EmSize *) {
  GlyphWalk walk(pstro);
  GlyphVisit glyph;
  while (walk.Next(&glyph)) {
    GLYPHDATA *data = nullptr;
    HGLYPH hg = glyph.hg;
    if (FONTOBJ_cGetGlyphs(pfo, FO_PATHOBJ, 1, &hg, reinterpret_cast<PVOID *>(&data)) != 1 || !data ||
        !data->gdf.ppo)
      return FALSE;
    PATHOBJ *path = data->gdf.ppo;
    RECTFX bounds = {};
    PATHOBJ_vGetBounds(path, &bounds);
    // Path bounds are in sixteenths of a pixel, and the shift rounds down: a yTop of -40 (-2.5
    // pixels) becomes -3.
    const LONG x = AddWrapped(glyph.position.x, bounds.xLeft >> 4), y = AddWrapped(glyph.position.y, bounds.yTop >> 4);
    const RECTL box = {x, y, AddWrapped(x, (LONGLONG(bounds.xRight) - bounds.xLeft) >> 4),
                       AddWrapped(y, (LONGLONG(bounds.yBottom) - bounds.yTop) >> 4)};
    BYTE *buffer = PathBufferAlloc(pdev, path->cCurves);
    if (!buffer) return OutOfMemory();
    // The negated bounds corner is passed in the path's own sixteenths, unshifted, while the
    // record's box and origin are in whole pixels.
    const DWORD encoded = PathDataEncode(pdev, path, nullptr, buffer, -bounds.xLeft, -bounds.yTop);
    // A path that encodes to nothing writes no record and counts as success, so the walk goes on
    // to the next glyph.
    const BOOL ok = !encoded || RecGlyphData(&pdev->stream, &box, x, y, CodeOf(pstro, glyph.index, glyph.hg), TRUE,
                                             buffer, encoded) != nullptr;
    PoolFree(pdev->pool, buffer);
    if (!ok) return FALSE;
  }
  return !walk.Failed();
}
