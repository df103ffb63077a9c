// An independent reader of the driver's job stream: typed blocks and, inside the drawing blocks,
// the records of the page language. It shares nothing with the driver's writers so that it can
// check them; it stops at the first byte that breaks the format and names its offset.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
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
  std::string readError;    // when the stream could not be read (then !ok at the offset)
  std::vector<Block> blocks;    // with DecodeOptions::keepRecords
  std::vector<Record> records;  // with DecodeOptions::keepRecords
  size_t blockCount = 0, recordCount = 0;
  std::string listing;      // the readable listing, up to the error (what the sink did not take)
};

// Decodes `size` bytes. With `hex` the listing carries a hex dump of every block.
Result Decode(const uint8_t *data, size_t size, bool hex);

// Reads `n` bytes of the stream at offset `at` into `out`; false with `why` when it cannot.
typedef std::function<bool(uint64_t at, uint8_t *out, size_t n, std::string &why)> ReadAt;
struct DecodeOptions {
  bool hex = false;
  bool keepRecords = true;  // false: only their counts (the blocks' too)
  // Takes the listing a piece at a time as it is made (null: it is kept in the result).
  std::function<void(const std::string &)> listing;
};
// Decodes a stream of `size` bytes read through `read` in order, a block or a megabyte at a
// time: memory holds the longest record and the listing not yet handed to the sink. In a hex
// listing a drawing block's dump comes whole before its records, as from the bytes in memory.
Result Decode(const ReadAt &read, uint64_t size, const DecodeOptions &options);

}  // namespace jobdecode
