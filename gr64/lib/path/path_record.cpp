// Encoding of engine paths into path records.
//
// A record is {u8 opcode; u8 0; u8 flags; u8 0; u32 length; bounds; u32 word count} followed by
// its subpaths, each {u32 segments; i32 start x, y; segments}, a line segment {u32 0; x; y}, a
// Bezier segment {u32 1; three points}, coordinates in the engine's 28.4 fixed point.
#include "gr64/lib/path/path_record.h"

#include "gr64/lib/pdev/pdev.h"
#include "gr64/lib/pdev/pool.h"
#include "gr64/lib/records/records.h"

namespace {

constexpr DWORD kHeader = 28;
constexpr DWORD kLineBytes = 12;
constexpr DWORD kBezierBytes = 28;
constexpr DWORD kSubpathBytes = 12;

enum : BYTE {
  kPathClosed = 0x08,
  kPathSeveral = 0x10,
};

void Put32(BYTE *p, DWORD v) {
  p[0] = BYTE(v);
  p[1] = BYTE(v >> 8);
  p[2] = BYTE(v >> 16);
  p[3] = BYTE(v >> 24);
}

// Writes segments and subpaths into the reservation [cursor, end), refusing to pass its end.
struct Encoder {
  BYTE *cursor;
  BYTE *end;
  LONG dx = 0, dy = 0;  // added to every coordinate
  BYTE *subpath = nullptr;  // the open subpath's segment count, or null
  DWORD segments = 0;
  DWORD subpaths = 0, lines = 0, beziers = 0;
  bool closed = false;

  bool Room(DWORD bytes) const { return DWORD(end - cursor) >= bytes; }
  void Point(const POINTFIX &p) {
    Put32(cursor, DWORD(p.x) + DWORD(dx));
    Put32(cursor + 4, DWORD(p.y) + DWORD(dy));
    cursor += 8;
  }
  bool Begin(const POINTFIX &start) {
    End();
    if (!Room(kSubpathBytes)) return false;
    subpath = cursor;
    Put32(cursor, 0);
    cursor += 4;
    Point(start);
    segments = 0;
    subpaths++;
    return true;
  }
  void End() {
    if (subpath) Put32(subpath, segments);
    subpath = nullptr;
  }
  bool Line(const POINTFIX &p) {
    if (!Room(kLineBytes)) return false;
    Put32(cursor, 0);
    cursor += 4;
    Point(p);
    segments++;
    lines++;
    return true;
  }
  bool Bezier(const POINTFIX *p) {
    if (!Room(kBezierBytes)) return false;
    Put32(cursor, 1);
    cursor += 4;
    for (int i = 0; i < 3; i++) Point(p[i]);
    segments++;
    beziers++;
    return true;
  }
  // One batch of the engine's walk. The first point of a batch that begins a subpath is its
  // start; a Bezier batch holds three points per segment behind it.
  bool Batch(const PATHDATA &data) {
    const POINTFIX *points = data.pptfx;
    ULONG count = data.count;
    if (count && !points) return false;
    if (data.flags & PD_BEGINSUBPATH) {
      if (!count || !Begin(points[0])) return false;
      points++;
      count--;
    } else if (count && !subpath) {
      return false;  // segments outside any subpath
    }
    if (data.flags & PD_BEZIERS) {
      if (count % 3) return false;
      for (ULONG i = 0; i < count; i += 3)
        if (!Bezier(points + i)) return false;
    } else {
      for (ULONG i = 0; i < count; i++)
        if (!Line(points[i])) return false;
    }
    if (data.flags & PD_CLOSEFIGURE) closed = true;
    if (data.flags & PD_ENDSUBPATH) End();
    return true;
  }
  // The word count a record or buffer gives for what was written: 3 a line, 7 a curve, 3 a
  // subpath, and 1 more when there are several.
  DWORD Words() const { return 3 * lines + 7 * beziers + 3 * subpaths + (subpaths > 1 ? 1 : 0); }
};

// Walks the batches of `path` in the engine's order, each handed to `visit`, which returns false
// to stop the walk (then false). `data` is left holding the last batch walked.
template <class Visit>
bool WalkBatches(PATHOBJ *path, PATHDATA &data, Visit &&visit) {
  PATHOBJ_vEnumStart(path);
  BOOL more;
  do {
    data = {};
    more = PATHOBJ_bEnum(path, &data);
    if (!visit(data)) return false;
  } while (more);
  return true;
}

// A 28.4 coordinate in whole pixels (arithmetic shift).
LONG Whole(FIX v) { return LONG(v) >> 4; }

// Fills in a record's header behind its encoded data of `used` bytes.
void PutHeader(BYTE *record, const Encoder &enc, BYTE flags, const RECTFX &bounds, DWORD used) {
  record[0] = enc.beziers ? kRecCurvePath : kRecPolylinePath;
  record[1] = 0;
  record[2] = flags;
  record[3] = 0;
  Put32(record + 4, RecRound4(used));
  Put32(record + 8, DWORD(Whole(bounds.xLeft)));
  Put32(record + 12, DWORD(Whole(bounds.yTop)));
  Put32(record + 16, DWORD(Whole(bounds.xRight)));
  Put32(record + 20, DWORD(Whole(bounds.yBottom)));
  Put32(record + 24, enc.Words());
}

// The reservation of one record for a path of `curves` curves.
DWORD Reserved(ULONG curves) { return 40 * curves + 40; }

}  // namespace

BYTE *PathRecordAlloc(Pdev *pdev, ULONG curves) {
  const ULONGLONG size = 40ull * curves + 40;
  if (size > 0xFFFFFFFFull) return nullptr;
  return StreamReserve(&pdev->stream, DWORD(size));
}

PathWriteResult PathRecordEncode(Pdev *pdev, PATHOBJ *path, BYTE mode, BYTE **out) {
  if (out) *out = nullptr;
  if (!path) return PATH_FAILED;
  BYTE *record = PathRecordAlloc(pdev, path->cCurves);
  if (!record) return PATH_FAILED;
  Encoder enc{record + kHeader, record + Reserved(path->cCurves)};
  PATHDATA data;
  if (!WalkBatches(path, data, [&](const PATHDATA &batch) { return enc.Batch(batch); })) {
    StreamTrim(&pdev->stream, record);
    return PATH_FAILED;
  }
  enc.End();
  // Nothing to draw, or a walk that ended on an empty batch closing no subpath.
  if (enc.subpaths == 0 || (data.count == 0 && !(data.flags & PD_ENDSUBPATH))) {
    StreamTrim(&pdev->stream, record);
    return PATH_EMPTY;
  }
  const DWORD used = DWORD(enc.cursor - record);
  RECTFX bounds = {};
  PATHOBJ_vGetBounds(path, &bounds);
  const bool several = enc.subpaths > 1;
  PutHeader(record, enc, BYTE((mode & 0x7) | (enc.closed ? kPathClosed : 0) | (several ? kPathSeveral : 0)), bounds,
            used);
  StreamTrim(&pdev->stream, record + used);
  if (out) *out = record;
  return PATH_WRITTEN;
}

BYTE *PathRecordWritePerSubpath(Pdev *pdev, PATHOBJ *path, BYTE mode) {
  if (!path) return nullptr;
  RECTFX bounds = {};
  PATHOBJ_vGetBounds(path, &bounds);
  BYTE *first = nullptr, *record = nullptr;
  Encoder enc{nullptr, nullptr};
  auto finish = [&] {
    enc.End();
    const DWORD used = DWORD(enc.cursor - record);
    PutHeader(record, enc, BYTE((mode & 0x7) | (enc.closed ? kPathClosed : 0)), bounds, used);
    StreamTrim(&pdev->stream, record + used);
    record = nullptr;
  };
  auto fail = [&]() -> BYTE * {
    // Every record of the path is given back.
    if (first) StreamTrim(&pdev->stream, first);
    else if (record) StreamTrim(&pdev->stream, record);
    return nullptr;
  };
  PATHDATA data;
  const bool walked = WalkBatches(path, data, [&](const PATHDATA &batch) {
    if ((batch.flags & PD_BEGINSUBPATH) && record) finish();
    if (!record && batch.count) {
      record = PathRecordAlloc(pdev, path->cCurves);
      if (!record) return false;
      if (!first) first = record;
      enc = Encoder{record + kHeader, record + Reserved(path->cCurves)};
    }
    if (record && !enc.Batch(batch)) return false;
    if (record && (batch.flags & PD_ENDSUBPATH)) finish();
    return true;
  });
  if (!walked) return fail();
  if (record) finish();
  return first;
}

DWORD PathDataEncode(Pdev *, PATHOBJ *path, BOOL *closed, BYTE *buffer, LONG dx, LONG dy) {
  if (closed) *closed = FALSE;
  if (!path || !buffer) return 0;
  Encoder enc{buffer + 4, buffer + 40ull * path->cCurves + 16};
  enc.dx = dx;
  enc.dy = dy;
  PATHDATA data;
  if (!WalkBatches(path, data, [&](const PATHDATA &batch) { return batch.count != 0 && enc.Batch(batch); })) return 0;
  enc.End();
  Put32(buffer, enc.Words());
  if (closed) *closed = enc.closed ? TRUE : FALSE;
  return RecRound4(DWORD(enc.cursor - buffer));
}

BYTE *PathBufferAlloc(Pdev *pdev, ULONG curves) {
  const ULONGLONG size = 40ull * curves + 16;
  if (!pdev || size > 0xFFFFFFFFull) return nullptr;
  return static_cast<BYTE *>(PoolAlloc(pdev->pool, SIZE_T(size)));
}

BYTE *PathRecordWrite(Pdev *pdev, PATHOBJ *path, BYTE mode) {
  BYTE *record = nullptr;
  PathRecordEncode(pdev, path, mode, &record);
  // A stroke of several closed figures goes out a figure at a time, so each closes on itself.
  if (record && mode == PATH_STROKE && (record[2] & (kPathClosed | kPathSeveral)) == (kPathClosed | kPathSeveral)) {
    StreamTrim(&pdev->stream, record);
    return PathRecordWritePerSubpath(pdev, path, mode);
  }
  return record;
}

BOOL PathFitsDevice(const Pdev *pdev, const PATHOBJ *path) {
  return !(pdev->settings.largePathsToEngine && path && path->cCurves > kPathDeviceCurves);
}
