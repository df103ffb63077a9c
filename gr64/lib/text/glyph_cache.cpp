// The glyph cache of a Pdev.
#include "gr64/lib/text/glyph_cache.h"

#include "gr64/lib/pdev/pdev.h"

BOOL GlyphCacheLookup(const Pdev *pdev, DWORD slot, ULONG fontId, WORD generation, WORD code, BYTE glyphMode) {
  if (slot >= kGlyphCacheSlots) return FALSE;
  for (const GlyphCacheEntry *e = pdev->glyphs.heads[slot]; e; e = e->next)
    if (e->fontId == fontId && e->generation == generation && e->code == code && e->glyphMode == glyphMode)
      return TRUE;
  return FALSE;
}

GlyphCacheEntry *GlyphCacheInsert(Pdev *pdev, DWORD slot, ULONG fontId, WORD generation, WORD code, BYTE glyphMode) {
  if (slot >= kGlyphCacheSlots) return nullptr;
  auto *entry = static_cast<GlyphCacheEntry *>(PoolAlloc(pdev->pool, sizeof(GlyphCacheEntry)));
  if (!entry) return nullptr;
  *entry = GlyphCacheEntry{fontId, generation, code, nullptr, glyphMode};
  GlyphCacheEntry **link = &pdev->glyphs.heads[slot];
  while (*link) link = &(*link)->next;
  *link = entry;
  return entry;
}

BOOL GlyphCacheFlush(Pdev *pdev) {
  for (GlyphCacheEntry *&head : pdev->glyphs.heads) {
    GlyphCacheEntry *e = head;
    while (e) {
      GlyphCacheEntry *next = e->next;
      PoolFree(pdev->pool, e);
      e = next;
    }
    head = nullptr;
  }
  pdev->glyphs.generation++;
  return TRUE;
}
