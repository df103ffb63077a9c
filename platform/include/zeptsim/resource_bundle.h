// Resource bundles: the file format of the machine's resource-only libraries. Not part of
// Windows. A bundle stands where Windows has a library with nothing but a resource section:
// LoadLibraryExW with LOAD_LIBRARY_AS_DATAFILE maps it (it is never executed), and the
// resource functions (FindResourceW, LoadResource, SizeofResource, LoadStringW) read it.
// tools/zeptres writes bundles; the platform's loader reads them.
//
// Layout, little-endian, no padding:
//
//   header, 16 bytes
//     0  4  magic "ZRES"
//     4  2  format version, ZRB_VERSION
//     6  2  size of one table row, 16
//     8  4  number of resources n
//    12  4  size of the whole bundle in bytes
//   table, n rows of 16 bytes from offset 16, in ascending order of (type, id, language), no
//   two rows equal
//     0  2  resource type (RT_* number), not 0
//     2  2  resource id, not 0
//     4  2  language (LANGID; 0 for language-neutral)
//     6  2  reserved, 0
//     8  4  offset of the resource's bytes from the start of the bundle, a multiple of 4,
//           not inside the header or the table
//    12  4  size of the resource's bytes
//   data: each resource's bytes at its offset, inside the bundle
//
// A string table (type RT_STRING) holds the strings of one block of 16 ids, as on Windows:
// resource id k holds the string ids (k - 1) * 16 to (k - 1) * 16 + 15, each as a 16-bit count
// of UTF-16 characters followed by that many characters (no terminator); an absent string has
// count 0. The 16 entries fill the resource exactly.
//
// A dialog template (type RT_DIALOG) is laid out as follows, coordinates in dialog units,
// texts by string id of the bundle's own string tables (so that one layout serves every
// language):
//
//   header, 96 bytes
//     0  2  format version, ZRB_DIALOG_VERSION
//     2  2  size of one control row, 88
//     4  2  number of controls n
//     6  2  caption string id (0: no caption)
//     8  4  window style (WS_*, DS_*)
//    12  4  extended window style
//    16  8  x, y, cx, cy: signed 16-bit; cx and cy not negative
//    24  2  font size in points (0: the system font, and then no face name)
//    26  6  reserved, 0
//    32 64  font face name: 32 UTF-16 units, zero-terminated and zero-filled
//   controls, n rows of 88 bytes from offset 96
//     0  2  control id (0xFFFF: none)
//     2  2  text string id (0: no text)
//     4  4  window style
//     8  4  extended window style
//    12  8  x, y, cx, cy as above
//    20  4  reserved, 0
//    24 64  class name ("Button", "Static", ...): 32 UTF-16 units, not empty, no control
//           characters, zero-terminated and zero-filled
//   The resource is exactly 96 + 88 * n bytes.
//
// A bundle that breaks any of these rules is not loaded at all (ERROR_BAD_EXE_FORMAT), like a
// file that is no library. Version 1 has numeric types and ids only.
#pragma once
#include <stdint.h>

#define ZRB_MAGIC "ZRES"
#define ZRB_VERSION 1
#define ZRB_HEADER_SIZE 16
#define ZRB_ROW_SIZE 16
#define ZRB_STRINGS_PER_BLOCK 16
// The largest bundle the loader reads.
#define ZRB_MAX_SIZE (64u * 1024 * 1024)

typedef struct ZRB_HEADER {
  char magic[4];
  uint16_t version;
  uint16_t rowSize;
  uint32_t count;
  uint32_t size;
} ZRB_HEADER;

typedef struct ZRB_ROW {
  uint16_t type;
  uint16_t id;
  uint16_t language;
  uint16_t reserved;
  uint32_t offset;
  uint32_t size;
} ZRB_ROW;

static_assert(sizeof(ZRB_HEADER) == ZRB_HEADER_SIZE, "bundle header layout");
static_assert(sizeof(ZRB_ROW) == ZRB_ROW_SIZE, "bundle row layout");

#define ZRB_DIALOG_VERSION 1
#define ZRB_DIALOG_HEADER_SIZE 96
#define ZRB_DIALOG_ROW_SIZE 88
#define ZRB_DIALOG_NAME_UNITS 32

typedef struct ZRB_DIALOG {
  uint16_t version;
  uint16_t rowSize;
  uint16_t count;
  uint16_t captionId;
  uint32_t style;
  uint32_t exStyle;
  int16_t x, y, cx, cy;
  uint16_t pointSize;
  uint16_t reserved[3];
  uint16_t face[ZRB_DIALOG_NAME_UNITS];
} ZRB_DIALOG;

typedef struct ZRB_DIALOG_ITEM {
  uint16_t id;
  uint16_t textId;
  uint32_t style;
  uint32_t exStyle;
  int16_t x, y, cx, cy;
  uint32_t reserved;
  uint16_t className[ZRB_DIALOG_NAME_UNITS];
} ZRB_DIALOG_ITEM;

static_assert(sizeof(ZRB_DIALOG) == ZRB_DIALOG_HEADER_SIZE, "dialog header layout");
static_assert(sizeof(ZRB_DIALOG_ITEM) == ZRB_DIALOG_ROW_SIZE, "dialog row layout");
