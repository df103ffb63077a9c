// The picture composition table: how each picture of the pages is placed and combined.
#pragma once
#include <windows.h>

// One picture; picture id 0 ends the table.
typedef struct PictureEntry {
  WORD pictureId;   // also the bitmap id
  WORD linkedId;    // drawn first, as this picture's background; 0 none
  SHORT x;          // offsets added to the drawing position
  SHORT y;
  DWORD flags;      // ORed into the drawing flags
  SHORT width;
  SHORT height;
  DWORD kind;       // 3: `value` is the picture's background colour
  DWORD value;
} PictureEntry;
static_assert(sizeof(PictureEntry) == 24, "picture rows are 24 bytes");

// The rows, ended by picture id 0.
const PictureEntry *UiGetPictureTable();
// The row of `pictureId`, or null.
const PictureEntry *UiFindPicture(DWORD pictureId);
