// A bump allocator for the records of one compilation: blocks are carved from large chunks,
// zeroed a step at a time just ahead of the carving, and all of them are given back at once when the compilation is freed, so that the many
// small records of a model description cost neither a heap call each nor a walk to free them.
#pragma once
#include <windows.h>

struct ArenaChunk;

typedef struct Arena {
  struct ArenaChunk *chunks;  // the newest first
  BYTE *next;                 // the free room of the newest chunk
  SIZE_T room;                // its bytes
  SIZE_T chunkSize;           // the size of the next chunk, grown as the arena grows
  BYTE *zeroed;               // the newest chunk is zero from `next` up to here
} Arena;

// A zero-filled block of `size` bytes, aligned for any record of the compiler, or null when
// memory is short. It lives until ArenaFree.
void *ArenaAlloc(Arena *arena, SIZE_T size);
// A copy of `length` bytes with a 0 byte behind them, or null.
LPSTR ArenaCopy(Arena *arena, LPCSTR text, SIZE_T length);
// Gives back every block.
void ArenaFree(Arena *arena);
