// The glyph bitmap compressor: the token form byte for byte, capacity limits and round trips
// through a reader written from the token table.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "gr64/lib/text/glyph_compress.h"
#include "tests/gr64/text/glyph_expand.h"

namespace test_glyph_compress {

namespace {

using Data = std::vector<BYTE>;

Data Compress(const Data &source, size_t capacity, LONGLONG *result) {
  Data out(capacity + 8, 0xA5);
  *result = GlyphBitsCompress(source.data(), source.size(), out.data(), capacity);
  for (size_t k = capacity; k < out.size(); k++)
    EXPECT_EQ(out[k], 0xA5) << "byte " << k << " written past the capacity";
  if (*result < 0) return {};
  out.resize(size_t(*result));
  return out;
}

Data Repeat(size_t n, BYTE b) { return Data(n, b); }
Data Cat(std::initializer_list<Data> parts) {
  Data d;
  for (const Data &p : parts) d.insert(d.end(), p.begin(), p.end());
  return d;
}

TEST(GlyphCompress, TokensByteForByte) {
  struct Row {
    Data source, tokens;
  };
  const Row kRows[] = {
      {{0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x12, 0x34, 0x00}, {0x92, 0xFF, 0x01, 0x12, 0x34}},
      {{0x41, 0x43, 0x43, 0x43, 0x00}, {0x00, 0x41, 0x81, 0x43}},
      {Cat({Repeat(20, 0), Repeat(20, 5)}), {0xFF, 0x05, 0x0B, 0x05}},
      {{0x41, 0x43, 0x43, 0x43}, {0x03, 0x41, 0x43, 0x43, 0x43}},
      {{0x41, 0x43, 0x43, 0x43, 0x00, 0x01}, {0x00, 0x41, 0x81, 0x43, 0x08, 0x01}},
      // 5
      {{0x01, 0x02, 0x03, 0x04, 0x04, 0x04, 0x04, 0x05}, {0x02, 0x01, 0x02, 0x03, 0x82, 0x04, 0x00, 0x05}},
      {Cat({Repeat(15, 0), {0x09}}), {0x78, 0x00, 0x09}},               // zero field 15, extension 00
      {Repeat(9, 0x33), {0x87, 0x00, 0x33}},                           // length field 7, extension 00
      {{}, {}},
      {Repeat(40, 0), {}},
      // 10
      {{0x41, 0x41, 0x42}, {0x02, 0x41, 0x41, 0x42}},                  // a pair stays in a literal
      {{0x41, 0x43, 0x43, 0x43, 0x41}, {0x04, 0x41, 0x43, 0x43, 0x43, 0x41}},  // three, then non-zero
      {Cat({Repeat(14, 0), {0x07}}), {0x70, 0x07}},
      {Cat({Repeat(15 + 255, 0), {0x07}}), {0x78, 0xFF, 0x00, 0x07}},  // extension 255 is FF 00
      {Repeat(2 + 7 + 254, 0x11), {0x87, 0xFE, 0x11}},
      // 15
      {Repeat(2 + 7 + 255, 0x11), {0x87, 0xFF, 0x00, 0x11}},
      {{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08}, {0x07, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08}},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    LONGLONG n = 0;
    const Data got = Compress(kRows[i].source, 4096, &n);
    EXPECT_EQ(n, LONGLONG(kRows[i].tokens.size())) << "row " << i;
    EXPECT_EQ(got, kRows[i].tokens) << "row " << i;
    Data back;
    ASSERT_TRUE(glyphtest::Expand(got, kRows[i].source.size(), back)) << "row " << i;
    EXPECT_EQ(back, kRows[i].source) << "row " << i;
  }
}

TEST(GlyphCompress, CapacityIsNeverPassed) {
  const Data source = {0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x12, 0x34, 0x00};  // 5 bytes of tokens
  for (size_t capacity = 0; capacity <= 6; capacity++) {
    LONGLONG n = 0;
    Compress(source, capacity, &n);
    EXPECT_EQ(n, capacity < 5 ? -1 : 5) << "capacity " << capacity;
    Data out(capacity + 1, 0);
    EXPECT_EQ(GlyphBitmapCompress(nullptr, source.data(), out.data(), capacity, 3, 3), capacity < 5 ? 0u : 5u)
        << "capacity " << capacity;
  }
  // An all-zero glyph gives nothing to send, whatever the room.
  const Data zeros(64, 0);
  Data out(64, 0);
  EXPECT_EQ(GlyphBitmapCompress(nullptr, zeros.data(), out.data(), 64, 8, 8), 0u);
  EXPECT_EQ(GlyphBitsCompress(nullptr, 0, nullptr, 0), 0);
  EXPECT_EQ(GlyphBitsCompress(nullptr, 4, out.data(), 64), -1);
}

TEST(GlyphCompress, OutputsPast64KiBAreCountedExactly) {
  // Incompressible bytes: one literal per 8 bytes grows the output past 16 bits.
  std::mt19937 random(7);
  Data source(80000);
  for (BYTE &b : source) b = BYTE(random() % 255 + 1);
  for (size_t k = 1; k < source.size(); k++)
    if (source[k] == source[k - 1]) source[k] = BYTE(source[k] % 255 + 1);
  LONGLONG n = 0;
  const Data got = Compress(source, source.size() * 2, &n);
  ASSERT_GT(n, 65536);
  Data back;
  ASSERT_TRUE(glyphtest::Expand(got, source.size(), back));
  EXPECT_EQ(back, source);
  // Within the raw size it does not fit: the caller sends the rows raw.
  Data raw(source.size(), 0);
  EXPECT_EQ(GlyphBitmapCompress(nullptr, source.data(), raw.data(), raw.size(), 1, source.size()), 0u);
}

TEST(GlyphCompress, RoundTripsRandomAndGlyphShapedBytes) {
  std::mt19937 random(2026);
  for (int round = 0; round < 400; round++) {
    Data source(random() % 300);
    const int kind = round % 4;
    for (size_t k = 0; k < source.size(); k++) {
      switch (kind) {
        case 0: source[k] = BYTE(random()); break;                         // noise
        case 1: source[k] = BYTE(random() % 3 == 0 ? 0 : random() % 4); break;  // few values, many repeats
        case 2: source[k] = (k / 4) % 5 == 0 ? 0 : BYTE(0xFF >> (random() % 8)); break;  // rows of a stem
        default: source[k] = random() % 7 ? 0 : BYTE(random() % 256); break;      // sparse
      }
    }
    LONGLONG n = 0;
    const Data got = Compress(source, source.size() * 2 + 16, &n);
    ASSERT_GE(n, 0) << "round " << round;
    Data back;
    ASSERT_TRUE(glyphtest::Expand(got, source.size(), back)) << "round " << round;
    ASSERT_EQ(back, source) << "round " << round;
    // A run never covers fewer than three bytes and a literal never holds a zero byte.
    for (size_t pos = 0; pos < got.size();) {
      const BYTE head = got[pos++];
      size_t zeros = head >> 3 & 0xF, code = head & 7;
      if (zeros == 15) glyphtest::ReadExtension(got, pos, zeros);
      if (code == 7) glyphtest::ReadExtension(got, pos, code);
      if (head & 0x80) {
        EXPECT_GE(code, 1u) << "round " << round;
        pos++;
      } else {
        for (size_t k = 0; k <= code; k++) ASSERT_NE(got[pos++], 0) << "round " << round;
      }
    }
  }
}

}  // namespace

}  // namespace test_glyph_compress
