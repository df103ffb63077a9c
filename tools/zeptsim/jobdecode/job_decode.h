// An independent reader of the driver's job stream: typed blocks and, inside the drawing blocks,
// the records of the page language. It shares nothing with the driver's writers so that it can
// check them; it stops at the first byte that breaks the format and names its offset.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace jobdecode {

// One block of the stream: its header's offset, its type byte and its payload length.
struct Block {
  size_t offset;
  uint8_t type;
  uint32_t length;
};

// One drawing record. `offset` is the stream offset of its first byte; a record whose bytes lie
// in more than one drawing block has `crossesBlock` set and its bytes gathered in `bytes`.
struct Record {
  size_t offset;
  unsigned page;  // 1-based: pages are counted at each page-start block
  uint8_t opcode;
  uint32_t length;
  bool crossesBlock;
  std::vector<uint8_t> bytes;
};

struct Result {
  bool ok = true;
  size_t errorOffset = 0;   // stream offset of the first malformed byte when !ok
  std::string error;        // what is wrong there
  std::vector<Block> blocks;
  std::vector<Record> records;
  std::string listing;      // the readable listing, up to the error
};

// Decodes `size` bytes. With `hex` the listing carries a hex dump of every block.
Result Decode(const uint8_t *data, size_t size, bool hex);

}  // namespace jobdecode
