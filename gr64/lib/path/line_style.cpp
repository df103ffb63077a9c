// Line attributes into the printer's line style, and the line-style selector.
//
// A dash pattern is 32 bits long: style entries are scaled into it (and the unit of one bit
// grows when they do not fit), spread over the 32 bits by repetition and by lengthening the
// first runs, so the pattern repeats without a seam.
#include "gr64/lib/path/line_style.h"

#include <cmath>
#include <cstring>

#include "gr64/lib/draw/draw_state.h"
#include "gr64/lib/pdev/pdev.h"
#include "gr64/lib/pdev/pool.h"
#include "gr64/lib/records/records.h"

namespace {

// Turns GDI line attributes into a LineStyle and sends that style to the printer as records.
// LineStyleFromAttrs starts from a solid one-pixel line, adds width, join, cap and miter limit,
// then converts dash entries to pixels and has BuildDashes pack them into 32 bits. XformScale256
// supplies the 24.8 scale for geometric widths and dashes. DrawSelectLineStyle later compares the
// finished style with the state cached in the Pdev and writes just the records that differ.
constexpr DWORD kSolid = 0xFFFFFFFF;
constexpr LONG kDefaultMiter = 2560;  // 10.0
constexpr int kBits = 32;

// A float truncated toward zero into [lo, hi]; NaN gives false.
bool Trunc(FLOAT value, LONGLONG lo, LONGLONG hi, LONGLONG *out) {
  if (std::isnan(value)) return false;
  // Clamping happens before the integer cast because converting an infinite or oversized double to
  // LONGLONG is undefined.
  const double t = std::trunc(double(value));
  *out = t <= double(lo) ? lo : t >= double(hi) ? hi : LONGLONG(t);
  return true;
}

WORD JoinOf(ULONG join) { return join == JOIN_BEVEL ? 1 : join == JOIN_MITER ? 2 : 0; }
WORD EndCapOf(ULONG cap) { return cap == ENDCAP_BUTT ? 1 : cap == ENDCAP_SQUARE ? 2 : 0; }

void MakeSolid(LineStyle *style) {
  style->dashBits = kSolid;
  style->dashPhase = 0;
  style->dashUnit = 1;
}

// Pool memory for dash entries, freed on every way out.
struct Entries {
  Pool *pool;
  LONGLONG *e = nullptr;
  explicit Entries(Pool *p) : pool(p) {}
  ~Entries() {
    if (e) PoolFree(pool, e);
  }
  // Call once per object: a second call would overwrite `e` and leak the first block.
  bool Alloc(ULONGLONG count) {
    if (count == 0 || count > 0x1000000) return false;
    e = static_cast<LONGLONG *>(PoolAlloc(pool, SIZE_T(count) * sizeof(LONGLONG)));
    return e != nullptr;
  }
};

// The dash steps on entries already in pixels: the phase from the start gap `gap`, zero entries
// filled, the entries fitted to 32 bits and the bits built. Returns 1 done, 0 solid, -1 failed
// (only where `geometric`).
int BuildDashes(Pdev *pdev, Entries &entries, ULONG n, LONGLONG gap, bool geometric, LineStyle *style) {
  LONGLONG *e = entries.e;
  LONGLONG sum = 0;
  for (ULONG i = 0; i < n; i++) sum += e[i];
  if (sum == 0) return 0;
  // The phase is in 32nds of the pattern and uses the sum before zero entries are filled: gap 3 in
  // a sum of 12 gives 8.
  const LONGLONG phase = gap * kBits / sum;
  // A zero entry copies its next neighbour, the last one its previous, so {12, 0} becomes {12,
  // 12}. The caller guarantees n >= 2, which keeps e[i - 1] in range.
  for (ULONG i = 0; i < n; i++)
    if (e[i] == 0) e[i] = i + 1 < n ? e[i + 1] : e[i - 1];
  LONGLONG total = 0;
  for (ULONG i = 0; i < n; i++) total += e[i];
  if (total == 0) return 0;

  LONGLONG unit = 1;
  // Too long for 32 bits: {48, 24} totals 72, so the unit is 2 and the entries scale to 21 and 10.
  // The missing bit goes to the first entry, giving 22 on and 10 off.
  if (total > kBits) {
    unit = total / kBits;
    if (unit > 255) {
      if (geometric) return -1;
      unit = 255;
    }
    LONGLONG fitted = 0;
    for (ULONG i = 0; i < n; i++) {
      e[i] = (e[i] * kBits / total) & 0xFF;
      if (e[i] < 1) e[i] = 1;
      fitted += e[i];
    }
    // Raising entries to at least one bit can overshoot: {1000, 1, 1, 1} gives 31 + 1 + 1 + 1 =
    // 34.
    if (fitted > kBits) return geometric ? -1 : 0;
    for (ULONG i = 0; fitted < kBits; i = (i + 1) % n, fitted++) e[i]++;
    LONGLONG others = 0;
    for (ULONG i = 0; i + 1 < n; i++) others += e[i];
    e[n - 1] = kBits - others;
    total = kBits;
  }

  // Short patterns repeat r times with k bits left over: {6, 4} gives r = 3, k = 2 and becomes {7,
  // 5, 6, 4, 6, 4}. If the copy cannot be allocated, r and k stay set and the runs below are
  // stretched instead.
  LONGLONG r = kBits / total, k = kBits % total;
  Entries repeated(pdev->pool);
  if (r > 1 && repeated.Alloc(ULONGLONG(n) * ULONGLONG(r) + 1)) {
    const ULONG count = ULONG(n * r);
    for (ULONG i = 0; i < count; i++) repeated.e[i] = e[i % n];
    for (ULONG i = 0; i < count; i++) repeated.e[i] += k / count + (LONGLONG(i) < k % count ? 1 : 0);
    e = repeated.e;
    n = count;
    r = 1;
    k = 0;
  }

  DWORD bits = 0;
  int at = 0;  // bits placed from the top
  bool last = true;
  // Places one run from the top bit down, lengthened by one bit while leftover bits remain. The
  // `at` test also keeps the shift below 32.
  auto run = [&](LONGLONG length, bool on) {
    if (k > 0) {
      length++;
      k--;
    }
    for (LONGLONG b = 0; b < length && at < kBits; b++, at++)
      if (on) bits |= 0x80000000u >> at;
    last = on;
  };
  for (ULONG j = 0; j < n; j += 2) {
    run(e[j] * r, true);
    if (j + 1 < n) run(e[j + 1] * r, false);
  }
  // Bits still left over extend the last run, on or off.
  for (; k > 0 && at < kBits; k--, at++)
    if (last) bits |= 0x80000000u >> at;

  style->dashBits = bits;
  style->dashPhase = SHORT(phase & 0x7FFF);
  style->dashUnit = WORD(unit);
  return 1;
}

}  // namespace

// Returns the scale times 256 (1.5 gives 384), -1 when no scaling applies, or 0 when it is
// unusable. Both diagonal factors must agree, sign included, after truncation to eighths: 2.0 and
// 2.1 pass and average to 524, while a mirrored axis yields 0.
LONG XformScale256(XFORMOBJ *transform) {
  if (!transform) return -1;
  XFORML m = {};
  const ULONG type = XFORMOBJ_iGetXform(transform, &m);
  if (type == GX_IDENTITY || type == DDI_ERROR) return -1;
  LONGLONG x8 = 0, y8 = 0, x = 0, y = 0;
  const LONGLONG big = 0x3FFFFFFF;
  if (!Trunc(m.eM11 * 8, -big, big, &x8) || !Trunc(m.eM22 * 8, -big, big, &y8) || x8 != y8) return 0;
  if (!Trunc(m.eM11 * 256, -big, big, &x) || !Trunc(m.eM22 * 256, -big, big, &y)) return 0;
  return LONG(((x < 0 ? -x : x) + (y < 0 ? -y : y)) / 2);
}

// On FALSE, `style` may already be partly filled, so callers must not use it. Too few dash
// entries, or a cosmetic line without memory for them, leave the line solid and still return TRUE.
BOOL LineStyleFromAttrs(Pdev *pdev, const LINEATTRS *attrs, DWORD colour, XFORMOBJ *transform, LineStyle *style,
                        DWORD *geometricOut) {
  if (geometricOut) *geometricOut = 0;
  if (!pdev || !attrs || !style) return FALSE;
  *style = {};
  MakeSolid(style);
  const bool geometric = (attrs->fl & LA_GEOMETRIC) != 0;
  const bool styled = (attrs->fl & LA_STYLED) != 0;
  if (geometricOut) *geometricOut = geometric ? 1 : 0;

  LONG scale = -1;
  bool scaleObtained = false;
  style->width = 1;
  if (geometric) {
    LONGLONG w = 0;
    if (!Trunc(attrs->elWidth.e, -0x7FFFFFFFLL, 0x7FFFFFFFLL, &w)) return FALSE;
    if (w == 0) w = attrs->elWidth.l;
    if (w >= 1) {
      scale = XformScale256(transform);
      scaleObtained = true;
      if (scale == 0) return FALSE;
      // Width 3 at scale 384 gives 1152 >> 8 = 4. The 64-bit product cannot overflow with the
      // ranges Trunc enforces.
      LONGLONG width = scale == -1 ? w : (w * scale) >> 8;
      if (width > 0x7FFF) width = 0x7FFF;
      style->width = SHORT(width < 1 ? 1 : width);
    }
    style->join = JoinOf(attrs->iJoin);
    style->endCap = EndCapOf(attrs->iEndCap);
  }

  style->miterLimit = kDefaultMiter;
  if (geometric || styled) {
    FLOAT limit = attrs->eMiterLimit;
    if (std::isnan(limit)) {
      if (geometric) return FALSE;
      limit = 10.0f;
    }
    if (limit > 32767.0f) limit = 32767.0f;
    if (limit < 1.0f) limit = 1.0f;
    style->miterLimit = LONG(double(limit) * 256);
  }
  style->solidColor = colour;

  if (!(geometric || styled) || !attrs->pstyle || attrs->cstyle == 0) return TRUE;
  // Dash patterns are accepted for one-pixel lines only; a wider geometric line with a pattern
  // fails here.
  if (style->width != 1) return FALSE;
  ULONG n = attrs->cstyle;
  if (n < 2) return TRUE;
  Entries entries(pdev->pool);
  if (!entries.Alloc(ULONGLONG(n) + 1)) return geometric ? FALSE : TRUE;
  // Cosmetic entries count in fiftieths of an inch, 12 pixels at 600 dpi: {3, 1} becomes {36, 12},
  // then 24 bits on and 8 off.
  const LONGLONG unit = (pdev->settings.resolution ? pdev->settings.resolution : 600) / 50;
  const FLOAT_LONG *in = attrs->pstyle;
  for (ULONG i = 0; i < n; i++) {
    LONGLONG v = 0;
    if (geometric) {
      if (!Trunc(in[i].e, 0, 0xFFFFFF, &v)) return FALSE;
      // A scale of -1 means the entries are already in pixels.
      if (scaleObtained && scale > 0) v = (v * scale) >> 8;
    } else {
      v = in[i].l < 0 ? 0 : LONGLONG(in[i].l) * unit;
    }
    entries.e[i] = v;
  }
  LONGLONG gap = 0;
  if (attrs->fl & LA_STARTGAP) {
    if (geometric) {
      LONGLONG g = 0;
      Trunc(in[0].e, -0x7FFFFFFFLL, 0x7FFFFFFFLL, &g);
      gap = g & 0xFF;
    } else {
      gap = in[0].l & 0xFF;
    }
    // The start gap is not a run, so it is removed and the next entry becomes the first "on" run.
    // The count is tested again because two entries leave just one.
    memmove(entries.e, entries.e + 1, (n - 1) * sizeof(LONGLONG));
    n--;
    if (n < 2) return TRUE;
  }
  const int built = BuildDashes(pdev, entries, n, gap, geometric, style);
  if (built < 0) return FALSE;
  if (built == 0) MakeSolid(style);
  return TRUE;
}

BOOL DrawSelectLineStyle(Pdev *pdev, const LineStyle *style) {
  if (!pdev || !style) return FALSE;
  DrawState *state = &pdev->draw;
  // With no valid cached state every record is written, whatever the cached fields hold.
  const bool all = !state->lineValid;
  OutputStream *stream = &pdev->stream;
  if (all || state->lineWidth != WORD(style->width) || state->lineDashBits != style->dashBits ||
      state->lineDashUnit != style->dashUnit) {
    if (!RecLineWidth(stream, BYTE(style->dashUnit), WORD(style->width), style->dashBits)) return FALSE;
    // The cache changes only after its record is written, so a failed write leaves the difference
    // in place for the next call.
    state->lineWidth = WORD(style->width);
    state->lineDashBits = style->dashBits;
    state->lineDashUnit = style->dashUnit;
  }
  // Compared as the byte that is sent, so phases differing only above the low byte cause no new
  // record.
  if (all || state->lineDashPhase != BYTE(style->dashPhase)) {
    if (!RecDashPhase(stream, BYTE(style->dashPhase))) return FALSE;
    state->lineDashPhase = BYTE(style->dashPhase);
  }
  if (all || state->lineEndCap != BYTE(style->endCap)) {
    if (!RecLineEndCap(stream, BYTE(style->endCap))) return FALSE;
    state->lineEndCap = BYTE(style->endCap);
  }
  // One record carries both join and miter limit, so a change in either resends both.
  if (all || state->lineJoin != BYTE(style->join) || state->lineMiterLimit != DWORD(style->miterLimit)) {
    if (!RecLineJoin(stream, BYTE(style->join), style->miterLimit)) return FALSE;
    state->lineJoin = BYTE(style->join);
    state->lineMiterLimit = DWORD(style->miterLimit);
  }
  // Set only once all records have succeeded; an earlier failure with an invalid cache makes the
  // next call send everything again.
  state->lineValid = 1;
  return TRUE;
}
