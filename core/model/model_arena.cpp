// Chunks start at 1 MB and double up to 4 MB. Blocks that large are mapped on their own as
// fresh zero pages, so a chunk is zero without being filled, its pages become resident only as
// blocks are carved from it, and they go back to the system as soon as the arena is freed: a
// small model touches few pages, and freeing an arena lowers the resident size at once. Blocks
// are carved without filling them again. A block larger than a quarter of a chunk gets a chunk
// of its own.
#include "core/model/model_arena.h"

#include <string.h>

struct ArenaChunk {
  struct ArenaChunk *next;
  SIZE_T size;
};

namespace {

constexpr SIZE_T ARENA_ALIGN = 8;
constexpr SIZE_T ARENA_FIRST_CHUNK = 1024 * 1024;
constexpr SIZE_T ARENA_LAST_CHUNK = 4 * 1024 * 1024;
constexpr SIZE_T ARENA_HEADER = (sizeof(ArenaChunk) + ARENA_ALIGN - 1) & ~(ARENA_ALIGN - 1);

ArenaChunk *ChunkNew(Arena *arena, SIZE_T bytes) {
  if (bytes > ((SIZE_T)1 << 40)) return nullptr;
  ArenaChunk *chunk = (ArenaChunk *)GlobalAlloc(GPTR, ARENA_HEADER + bytes);
  if (!chunk) return nullptr;
  chunk->size = bytes;
  chunk->next = arena->chunks;
  arena->chunks = chunk;
  return chunk;
}

}  // namespace

void *ArenaAlloc(Arena *arena, SIZE_T size) {
  if (size > ((SIZE_T)1 << 40)) return nullptr;
  SIZE_T rounded = (size + ARENA_ALIGN - 1) & ~(ARENA_ALIGN - 1);
  if (rounded == 0) rounded = ARENA_ALIGN;
  if (rounded <= arena->room) {
    void *block = arena->next;
    arena->next += rounded;
    arena->room -= rounded;
    return block;
  }
  if (!arena->chunkSize) arena->chunkSize = ARENA_FIRST_CHUNK;
  if (rounded > arena->chunkSize / 4) {
    // A chunk of its own, behind the newest so that the newest chunk's room stays in use.
    ArenaChunk *chunk = ChunkNew(arena, rounded);
    if (!chunk) return nullptr;
    if (chunk->next) {
      arena->chunks = chunk->next;
      chunk->next = arena->chunks->next;
      arena->chunks->next = chunk;
    }
    return (BYTE *)chunk + ARENA_HEADER;
  }
  ArenaChunk *chunk = ChunkNew(arena, arena->chunkSize);
  if (!chunk) return nullptr;
  arena->next = (BYTE *)chunk + ARENA_HEADER + rounded;
  arena->room = chunk->size - rounded;
  if (arena->chunkSize < ARENA_LAST_CHUNK) arena->chunkSize *= 2;
  return (BYTE *)chunk + ARENA_HEADER;
}

LPSTR ArenaCopy(Arena *arena, LPCSTR text, SIZE_T length) {
  LPSTR copy = (LPSTR)ArenaAlloc(arena, length + 1);
  if (copy && length) memcpy(copy, text, length);
  return copy;
}

void ArenaFree(Arena *arena) {
  for (ArenaChunk *chunk = arena->chunks; chunk;) {
    ArenaChunk *next = chunk->next;
    GlobalFree(chunk);
    chunk = next;
  }
  *arena = Arena{};
}
