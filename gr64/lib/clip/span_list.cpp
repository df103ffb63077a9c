// Span lists: a clip region cut to a filled rectangle, one entry per scan line of each of its
// rectangles.
#include <algorithm>
#include <cstring>

#include "gr64/lib/clip/clip_cache.h"
#include "gr64/lib/records/records.h"

namespace {

constexpr LONG kI16Min = -0x8000, kI16Max = 0x7FFF;

bool FitsI16(LONG v) { return v >= kI16Min && v <= kI16Max; }

void Put32(BYTE *p, DWORD v) {
  p[0] = BYTE(v);
  p[1] = BYTE(v >> 8);
  p[2] = BYTE(v >> 16);
  p[3] = BYTE(v >> 24);
}

// A rectangle with its edges in order.
RECTL Ordered(const RECTL &r) {
  return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
          std::max(r.top, r.bottom)};
}

// The entry buffer and the records it has sent.
struct SpanWriter {
  OutputStream *stream;
  const RECTL *filled;
  BYTE *buffer;
  DWORD entrySize;
  BYTE wide;
  DWORD count = 0;
  DWORD placed = 0;
  BYTE *last = nullptr;

  bool Send(BYTE endFlag) {
    const BYTE flags = BYTE((placed ? kSpanLater : kSpanFirst) | endFlag | wide);
    BYTE *record = SpanRecordWrite(stream, count * entrySize, flags, filled, buffer);
    if (!record) return false;
    placed++;
    last = record;
    count = 0;
    return true;
  }
  bool Add(LONG y, LONG x0, LONG x1) {
    if (count == kSpanBufferEntries && !Send(0)) return false;
    BYTE *e = buffer + count * entrySize;
    const LONG values[3] = {y, x0, x1};
    for (int i = 0; i < 3; i++) {
      if (wide) {
        Put32(e + 4 * i, DWORD(values[i]));
      } else {
        e[2 * i] = BYTE(values[i]);
        e[2 * i + 1] = BYTE(values[i] >> 8);
      }
    }
    count++;
    return true;
  }
};

}  // namespace

BYTE *SpanRecordWrite(OutputStream *stream, DWORD bytes, BYTE flags, const RECTL *filled, const BYTE *entries) {
  if (!bytes || !filled || !entries || bytes > 0xFFFFFFFF - 27) return nullptr;
  const DWORD length = RecRound4(24 + bytes);
  BYTE *p = StreamReserve(stream, length);
  if (!p) return nullptr;
  p[0] = kRecSpanList;
  p[1] = 0;
  p[2] = flags;
  p[3] = 0;
  Put32(p + 4, length);
  Put32(p + 8, DWORD(filled->left));
  Put32(p + 12, DWORD(filled->top));
  Put32(p + 16, DWORD(filled->right));
  Put32(p + 20, DWORD(filled->bottom));
  memcpy(p + 24, entries, bytes);
  memset(p + 24 + bytes, 0, length - 24 - bytes);
  return p;
}

BYTE *SpanListFromClip(OutputStream *stream, Pool *pool, CLIPOBJ *clip, const RECTL *filled, DWORD *placed) {
  if (placed) *placed = 0;
  if (!stream || !clip || !filled) return nullptr;
  const RECTL cut = Ordered(*filled);
  const bool wide = !FitsI16(cut.left) || !FitsI16(cut.top) || !FitsI16(cut.right) || !FitsI16(cut.bottom);
  const DWORD entrySize = wide ? 12 : 6;
  auto *buffer = static_cast<BYTE *>(PoolAlloc(pool, SIZE_T(kSpanBufferEntries) * entrySize));
  if (!buffer) return nullptr;
  SpanWriter writer{stream, filled, buffer, entrySize, BYTE(wide ? kSpanWide : 0)};

  bool ok = true;
  CLIPOBJ_cEnumStart(clip, FALSE, CT_RECTANGLES, CD_ANY, 0);
  struct {
    ULONG c;
    RECTL rect;
  } one;
  BOOL more;
  do {
    one.c = 0;
    more = CLIPOBJ_bEnum(clip, sizeof one, reinterpret_cast<ULONG *>(&one));
    if (one.c == 0) continue;
    // Cut to the filled rectangle; right and bottom edges are exclusive.
    const RECTL r = Ordered(one.rect);
    const LONG top = std::max(r.top, cut.top), bottom = std::min(r.bottom, cut.bottom);
    const LONG left = std::max(r.left, cut.left), right = std::min(r.right, cut.right);
    if (top >= bottom || left >= right) continue;
    for (LONG y = top; ok && y < bottom; y++) ok = writer.Add(y, left, right - 1);
  } while (ok && more);
  if (ok && writer.count) ok = writer.Send(kSpanLast);
  PoolFree(pool, buffer);
  if (placed) *placed = writer.placed;
  return ok && writer.count == 0 && writer.placed ? writer.last : nullptr;
}
