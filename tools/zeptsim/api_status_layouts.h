// The fields of each status identifier's structure by name, so `zeptsim api get/set` can print
// and fill them: one table per group of identifiers, one row per field.
#pragma once
#include <cstddef>
#include <cstdint>

enum class StatusFieldKind : uint8_t {
  U32,   // unsigned 32-bit number
  I32,   // signed 32-bit number
  I16,   // signed 16-bit number
  U16,   // unsigned 16-bit number
  U8,    // one byte
  Text,  // ANSI text, zero-terminated inside `size` bytes
};

struct StatusFieldRow {
  uint32_t id;            // status identifier
  const char *name;       // field name as typed on the command line (lower case, dashes)
  uint16_t offset;        // byte offset in the structure
  StatusFieldKind kind;
  uint16_t size;          // bytes (texts: the field's size)
  uint32_t fromVersion;   // structure version that has the field (1: always)
};

struct StatusFieldTable {
  const StatusFieldRow *rows;
  size_t count;
};

StatusFieldTable StatusFieldsBasic();    // 1-9, 11-15, 18-25, 27-35
StatusFieldTable StatusFieldsJob();      // 10, 16, 17, 26, 59-79
StatusFieldTable StatusFieldsObjects();  // 38-58, 257-269
