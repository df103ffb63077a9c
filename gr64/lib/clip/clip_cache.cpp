// The clip cache and the selection of the clip in force.
#include "gr64/lib/clip/clip_cache.h"

#include <cstring>

#include "gr64/lib/path/path_record.h"
#include "gr64/lib/pdev/pdev.h"
#include "gr64/lib/records/records.h"

ClipCache *ClipCacheCreate(Pdev *pdev) {
  ClipCache *cache = static_cast<ClipCache *>(PoolAlloc(pdev->pool, sizeof(ClipCache)));
  if (cache) memset(cache, 0, sizeof *cache);
  return cache;
}

void ClipCacheReset(ClipCache *cache) {
  if (cache) cache->inForce = 0;
}

void ClipCacheFree(Pdev *pdev, ClipCache *cache) { PoolFree(pdev->pool, cache); }

ULONG_PTR ClipCacheLookup(const ClipCache *cache, ULONG clipId, DWORD kind, const RECTL *rect) {
  if (!cache || !cache->inForce || cache->kind != kind) return 0;
  if (kind == CLIP_KIND_RECT)
    return rect && memcmp(&cache->rect, rect, sizeof *rect) == 0 ? cache->token : 0;
  if (kind == CLIP_KIND_PATH) return cache->clipId == clipId ? cache->token : 0;
  return 0;
}

void ClipCacheStore(ClipCache *cache, ULONG clipId, ULONG_PTR token, DWORD kind, const RECTL *rect) {
  cache->inForce = 1;
  cache->clipId = clipId;
  cache->token = token;
  cache->kind = kind;
  if (kind == CLIP_KIND_RECT && rect) cache->rect = *rect;
}

BYTE *ClipRectRecordWrite(Pdev *pdev, const RECTL *rect) {
  return RecRectangle(&pdev->stream, rect, nullptr, kRectClip);
}

// A region goes out as a clip path, cached by the engine's id of the region (0: never cached).
// A record that cannot be placed fails the drawing rather than letting it go out unclipped.
LONG_PTR ClipSelect(Pdev *pdev, CLIPOBJ *clip) {
  ClipCache *cache = pdev->clipCache;
  if (!cache) return kClipFailed;
  const BYTE complexity = clip ? clip->iDComplexity : DC_TRIVIAL;
  if (complexity == DC_RECT) {
    ULONG_PTR token = ClipCacheLookup(cache, clip->iUniq, CLIP_KIND_RECT, &clip->rclBounds);
    if (token) return LONG_PTR(token);
    BYTE *record = ClipRectRecordWrite(pdev, &clip->rclBounds);
    if (!record) return kClipFailed;
    ClipCacheStore(cache, clip->iUniq, ULONG_PTR(record), CLIP_KIND_RECT, &clip->rclBounds);
    return LONG_PTR(record);
  }
  if (complexity == DC_COMPLEX) {
    if (clip->iUniq) {
      ULONG_PTR token = ClipCacheLookup(cache, clip->iUniq, CLIP_KIND_PATH, nullptr);
      if (token) return LONG_PTR(token);
    }
    PATHOBJ *path = CLIPOBJ_ppoGetPath(clip);
    if (!path) return kClipFailed;
    BYTE *record = nullptr;
    const PathWriteResult result = PathRecordEncode(pdev, path, PATH_CLIP, &record);
    EngDeletePath(path);
    if (result == PATH_EMPTY) return kClipEmpty;
    if (result != PATH_WRITTEN) return kClipFailed;
    ClipCacheStore(cache, clip->iUniq, ULONG_PTR(record), CLIP_KIND_PATH, nullptr);
    return LONG_PTR(record);
  }
  if (cache->kind != CLIP_KIND_NONE || complexity != DC_TRIVIAL) {
    if (!RecClipReset(&pdev->stream)) return kClipFailed;
    cache->kind = CLIP_KIND_NONE;
  }
  return 0;
}
