// The glyph bitmaps the printer holds for the rest of the page, kept as a hash table in the
// Pdev: a glyph sent once is afterwards referred to by its character code only.
#pragma once
#include <windows.h>

struct Pdev;

constexpr DWORD kGlyphCacheSlots = 1024;

struct GlyphCacheEntry {
  ULONG fontId;         // FONTOBJ iUniq
  WORD generation;
  WORD code;
  GlyphCacheEntry *next;
  BYTE glyphMode;       // 2 Unicode, 3 glyph index
};

// Entries are carved from chunks taken from the Pdev's pool, so a flush gives the pool back a
// chunk at a time rather than an entry at a time.
constexpr DWORD kGlyphChunkEntries = 64;
struct GlyphCacheChunk {
  GlyphCacheChunk *next;
  DWORD used;
  GlyphCacheEntry entries[kGlyphChunkEntries];
};

struct GlyphCache {
  GlyphCacheEntry *heads[kGlyphCacheSlots];
  WORD generation;      // starts at 0, wraps
  GlyphCacheChunk *chunks;  // the newest first
};

// The slot of a glyph: (font id + generation + code) & 0x3FF.
inline DWORD GlyphCacheSlot(ULONG fontId, WORD generation, WORD code) {
  return (fontId + generation + code) & (kGlyphCacheSlots - 1);
}
// TRUE when the slot's chain holds the glyph; FALSE for a slot past the table.
BOOL GlyphCacheLookup(const Pdev *pdev, DWORD slot, ULONG fontId, WORD generation, WORD code, BYTE glyphMode);
// A new entry at the end of the slot's chain, or null for a slot past the table or an exhausted
// pool.
GlyphCacheEntry *GlyphCacheInsert(Pdev *pdev, DWORD slot, ULONG fontId, WORD generation, WORD code, BYTE glyphMode);
// Returns every entry to the pool, empties the heads and adds 1 to the generation. TRUE.
BOOL GlyphCacheFlush(Pdev *pdev);
