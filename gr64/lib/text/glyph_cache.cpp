// The glyph cache of a Pdev.
#include "gr64/lib/text/glyph_cache.h"

#include "gr64/lib/pdev/pdev.h"

// The glyph mode is compared here but takes no part in GlyphCacheSlot, so entries that differ in
// mode alone share a chain.
BOOL GlyphCacheLookup(const Pdev *pdev, DWORD slot, ULONG fontId, WORD generation, WORD code, BYTE glyphMode) {
  if (slot >= kGlyphCacheSlots) return FALSE;
  for (const GlyphCacheEntry *e = pdev->glyphs.heads[slot]; e; e = e->next)
    if (e->fontId == fontId && e->generation == generation && e->code == code && e->glyphMode == glyphMode)
      return TRUE;
  return FALSE;
}

GlyphCacheEntry *GlyphCacheInsert(Pdev *pdev, DWORD slot, ULONG fontId, WORD generation, WORD code, BYTE glyphMode) {
  if (slot >= kGlyphCacheSlots) return nullptr;
  GlyphCache &cache = pdev->glyphs;
  // Only the newest chunk can have free entries; once its 64 are used, or when a flush has left no
  // chunk, another goes in front.
  if (!cache.chunks || cache.chunks->used == kGlyphChunkEntries) {
    auto *chunk = static_cast<GlyphCacheChunk *>(PoolAlloc(pdev->pool, sizeof(GlyphCacheChunk)));
    if (!chunk) return nullptr;
    chunk->next = cache.chunks;
    chunk->used = 0;
    cache.chunks = chunk;
  }
  GlyphCacheEntry *entry = &cache.chunks->entries[cache.chunks->used++];
  *entry = GlyphCacheEntry{fontId, generation, code, nullptr, glyphMode};
  GlyphCacheEntry **link = &cache.heads[slot];
  while (*link) link = &(*link)->next;
  *link = entry;
  return entry;
}

// The heads point into the freed chunks, so they must be emptied along with them. The generation
// moves on (65535 wraps to 0), so a slot computed before a flush is stale and has to be computed
// again.
BOOL GlyphCacheFlush(Pdev *pdev) {
  GlyphCache &cache = pdev->glyphs;
  for (GlyphCacheChunk *chunk = cache.chunks; chunk;) {
    GlyphCacheChunk *next = chunk->next;
    PoolFree(pdev->pool, chunk);
    chunk = next;
  }
  cache.chunks = nullptr;
  for (GlyphCacheEntry *&head : cache.heads) head = nullptr;
  cache.generation++;
  return TRUE;
}
