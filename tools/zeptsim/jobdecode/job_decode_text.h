// The text records of the page language (font selects, glyph codes and strings, glyph bitmaps
// and cached glyphs), read and checked on their own terms, and the glyph bitmaps' compressed
// data expanded to rows. Shares nothing with the driver's writers or its compressor.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/zeptsim/jobdecode/job_decode.h"

namespace jobdecode {

// The largest glyph bitmap expanded, in bytes of rows: far above any glyph of a page, and a bound
// on what a few bytes of tokens may make the reader allocate.
constexpr uint64_t kMaxGlyphBytes = uint64_t(64) << 20;

// Expands compressed glyph data (`size` bytes of tokens) into `raw` bytes: each token's zero bytes
// and its run or literal, the rest zero. False with the offset in `data` of the faulty token
// byte and what is wrong: a token cut short, or output past `raw` bytes.
bool ExpandGlyphData(const uint8_t *data, size_t size, size_t raw, std::vector<uint8_t> &out, size_t &at,
                     std::string &why);

// A glyph bitmap: `height` rows of (width + 7) / 8 bytes, the leftmost pixel in the top bit.
struct GlyphBitmap {
  uint32_t width = 0, height = 0;
  std::vector<uint8_t> rows;
};

// The bitmap carried by a checked glyph-bitmap record with data (0x53, 0x57) or a cached-glyph
// record (0x54), its data expanded when compressed. False with `why` for a record without data or
// with data that does not give the glyph's rows.
bool ReadGlyphBitmap(const Record &record, GlyphBitmap &out, std::string &why);

// Checks a text record (opcodes 0x50-0x57) of `len` bytes, whose length field is known to be
// `len`, and appends its description to `text`. False with the record offset `at` of the
// first faulty byte and `what` is wrong there.
bool CheckTextRecord(const uint8_t *b, uint32_t len, std::string &text, uint32_t &at, std::string &what);

}  // namespace jobdecode
