// Chunks start at 1 MB and double up to 4 MB. A chunk is taken from the heap unfilled and is
// zeroed in steps just ahead of the carving, so a small model pays for clearing only the memory
// it uses (a compilation keeps several arenas, most of whose first chunk stays unused). Blocks
// are carved without filling them again. A block larger than a quarter of a chunk gets a chunk
// of its own, zeroed whole.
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
constexpr SIZE_T ARENA_ZERO_STEP = 16 * 1024;
constexpr SIZE_T ARENA_HEADER = (sizeof(ArenaChunk) + ARENA_ALIGN - 1) & ~(ARENA_ALIGN - 1);

ArenaChunk *ChunkNew(Arena *arena, SIZE_T bytes) {
  if (bytes > ((SIZE_T)1 << 40)) return nullptr;
  ArenaChunk *chunk = (ArenaChunk *)GlobalAlloc(GMEM_FIXED, ARENA_HEADER + bytes);
  if (!chunk) return nullptr;
  chunk->size = bytes;
  chunk->next = arena->chunks;
  arena->chunks = chunk;
  return chunk;
}

// Carves `rounded` bytes (at most the room) from the newest chunk, zeroing the next step of it
// when the carving passes the zeroed part.
void *Carve(Arena *arena, SIZE_T rounded) {
  BYTE *block = arena->next;
  arena->next += rounded;
  arena->room -= rounded;
  if (arena->next > arena->zeroed) {
    BYTE *to = arena->room > ARENA_ZERO_STEP ? arena->next + ARENA_ZERO_STEP : arena->next + arena->room;
    memset(arena->zeroed, 0, SIZE_T(to - arena->zeroed));
    arena->zeroed = to;
  }
  return block;
}

}  // namespace

void *ArenaAlloc(Arena *arena, SIZE_T size) {
  if (size > ((SIZE_T)1 << 40)) return nullptr;
  SIZE_T rounded = (size + ARENA_ALIGN - 1) & ~(ARENA_ALIGN - 1);
  if (rounded == 0) rounded = ARENA_ALIGN;
  if (rounded <= arena->room) return Carve(arena, rounded);
  if (!arena->chunkSize) arena->chunkSize = ARENA_FIRST_CHUNK;
  if (rounded > arena->chunkSize / 4) {
    // A chunk of its own, behind the newest so that the newest chunk's room stays in use.
    ArenaChunk *chunk = ChunkNew(arena, rounded);
    if (!chunk) return nullptr;
    memset((BYTE *)chunk + ARENA_HEADER, 0, rounded);
    if (chunk->next) {
      arena->chunks = chunk->next;
      chunk->next = arena->chunks->next;
      arena->chunks->next = chunk;
    }
    return (BYTE *)chunk + ARENA_HEADER;
  }
  ArenaChunk *chunk = ChunkNew(arena, arena->chunkSize);
  if (!chunk) return nullptr;
  arena->next = arena->zeroed = (BYTE *)chunk + ARENA_HEADER;
  arena->room = chunk->size;
  if (arena->chunkSize < ARENA_LAST_CHUNK) arena->chunkSize *= 2;
  return Carve(arena, rounded);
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
