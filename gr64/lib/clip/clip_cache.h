// The clip last put in force on the page, so that a clip is written again only when it changes.
#pragma once
#include <windows.h>
#include <winddi.h>

#include "gr64/lib/pdev/pool.h"
#include "gr64/lib/stream/output_stream.h"

struct Pdev;

enum ClipKind : DWORD {
  CLIP_KIND_NONE = 0,
  CLIP_KIND_RECT = 1,
  CLIP_KIND_PATH = 3,
};

struct ClipCache {
  DWORD inForce;   // a clip rectangle or path was written on this page
  ULONG clipId;    // the CLIPOBJ's iUniq
  ULONG_PTR token; // handed back while this clip is in force
  DWORD kind;      // ClipKind
  RECTL rect;      // of a rectangle clip
};

// A cache from the Pdev's pool with nothing in force, or null when the pool is exhausted.
ClipCache *ClipCacheCreate(Pdev *pdev);
// Page start: nothing in force (the kind stays, so the first unclipped drawing writes a reset).
void ClipCacheReset(ClipCache *cache);
void ClipCacheFree(Pdev *pdev, ClipCache *cache);
// The token of the clip in force when it is the one asked for, else 0.
ULONG_PTR ClipCacheLookup(const ClipCache *cache, ULONG clipId, DWORD kind, const RECTL *rect);
void ClipCacheStore(ClipCache *cache, ULONG clipId, ULONG_PTR token, DWORD kind, const RECTL *rect);
// Results of ClipSelect besides a token.
constexpr LONG_PTR kClipFailed = -1;  // the clip cannot be put in force: draw nothing, fail
constexpr LONG_PTR kClipEmpty = -2;   // the clip region is empty: draw nothing, succeed
// Puts `clip` (null: none) in force: a rectangle as a clip rectangle, a region as a clip path,
// no clip as a clip reset, each written only when it differs from the clip in force.
// kClipFailed when its record cannot be placed or the engine gives no path of the region (so
// nothing is ever drawn unclipped), kClipEmpty for a region without area, 0 when no clip is in
// force, else the token of the clip in force.
LONG_PTR ClipSelect(Pdev *pdev, CLIPOBJ *clip);
// Record 0x10 of the clip-rectangle kind with `rect`, or null.
BYTE *ClipRectRecordWrite(Pdev *pdev, const RECTL *rect);

// A span list: the scan lines of a clip region inside a filled rectangle, painted with the
// paint in force. Entries are {y, first x, last x (inclusive)}, three i16, or three i32 when a
// coordinate of the filled rectangle leaves the i16 range.
enum : BYTE {
  kSpanFirst = 0x02,
  kSpanLater = 0x04,
  kSpanLast = 0x08,
  kSpanWide = 0x10,
};
constexpr DWORD kSpanBufferEntries = 2000;  // entries per record but the last
// Record 0x13 of `bytes` entry bytes with `flags` and the filled rectangle as its bounds, or
// null when `bytes` is 0 or there is no room.
BYTE *SpanRecordWrite(OutputStream *stream, DWORD bytes, BYTE flags, const RECTL *filled, const BYTE *entries);
// Writes the region of `clip` cut to `filled` as span records of at most kSpanBufferEntries
// entries, the spans buffered in `pool`. Returns the last record, or null when the region has
// no span inside the rectangle, the pool has no buffer or a record cannot be placed; `placed`
// (may be null) receives the number of records that went out, so that a caller can tell a list
// that was never started from one cut short.
BYTE *SpanListFromClip(OutputStream *stream, Pool *pool, CLIPOBJ *clip, const RECTL *filled, DWORD *placed);
