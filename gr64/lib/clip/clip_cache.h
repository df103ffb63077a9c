// The clip last put in force on the page, so that a clip is written again only when it changes.
#pragma once
#include <windows.h>
#include <winddi.h>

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
// Puts `clip` (null: none) in force. -1 failure, 0 no clip in force, else the clip's token.
LONG_PTR ClipSelect(Pdev *pdev, CLIPOBJ *clip);
