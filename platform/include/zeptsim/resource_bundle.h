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
