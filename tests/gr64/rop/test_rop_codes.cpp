// Raster-operation translation: the ROP3 of a GDI ROP code, the MIX of a pattern-only ROP3 and
// the ROP3 sent for a MIX, checked against the Boolean functions the codes stand for.
#include <gtest/gtest.h>

#include "gr64/lib/rop/rop_codes.h"

namespace test_rop_codes {

namespace {

// Bit i of a ROP3 is its result for pattern (i >> 2) & 1, source (i >> 1) & 1, destination
// i & 1.
int RopBit(BYTE rop3, int p, int s, int d) { return (rop3 >> (p << 2 | s << 1 | d)) & 1; }
bool UsesSource(BYTE rop3) {
  for (int p = 0; p < 2; p++)
    for (int d = 0; d < 2; d++)
      if (RopBit(rop3, p, 0, d) != RopBit(rop3, p, 1, d)) return true;
  return false;
}

TEST(RopCodesTest, Rop3OfARopCode) {
  const DWORD rows[][2] = {
      {0x00CC0020, 0xCC},  // SRCCOPY
      {0x00EE0086, 0xEE},  // SRCPAINT
      {0x008800C6, 0x88},  // SRCAND
      {0x00F00021, 0xF0},  // PATCOPY
      {0x00000042, 0x00},  // BLACKNESS
      {0xFF5500FF, 0x55},  // bits beyond 16-23 ignored
  };
  for (size_t r = 0; r < std::size(rows); r++) EXPECT_EQ(rows[r][1], Rop3FromRopCode(rows[r][0])) << "row " << r;
}

// Exactly the sixteen ROP3 codes that ignore the source have a MIX, 1 to 16 once each; sent
// back as a ROP3 the MIX applies the same function with the source in place of the pattern.
TEST(RopCodesTest, PatternOnlyCodesRoundTripThroughTheirMix) {
  int seen[17] = {};
  for (int rop = 0; rop < 256; rop++) {
    const BYTE mix = MixFromRop3(BYTE(rop));
    if (UsesSource(BYTE(rop))) {
      EXPECT_EQ(0, mix) << "rop " << rop;
      continue;
    }
    ASSERT_GE(mix, 1) << "rop " << rop;
    ASSERT_LE(mix, 16) << "rop " << rop;
    seen[mix]++;
    const BYTE sent = RopFromMix(mix);
    for (int i = 0; i < 8; i++) {
      const int p = i >> 2 & 1, s = i >> 1 & 1, d = i & 1;
      EXPECT_EQ(RopBit(BYTE(rop), s, 0, d), RopBit(sent, p, s, d)) << "rop " << rop << " bit " << i;
    }
  }
  for (int m = 1; m <= 16; m++) EXPECT_EQ(1, seen[m]) << "mix " << m;
}

TEST(RopCodesTest, NamedValues) {
  struct Row {
    ROP4 rop4;
    WORD mixPair;
  };
  const Row pairs[] = {
      {0x0000, 0x0101},  // BLACKNESS both ways
      {0xF0F0, 0x0D0D},  // PATCOPY: R2_COPYPEN
      {0xAAF0, 0x0B0D},  // transparent background: R2_NOP
      {0x5555, 0x0606},  // DSTINVERT
      {0xCCCC, 0x0000},  // a source code has no MIX
      {0x1FFFF, 0x1010}, // bits above 15 ignored
  };
  for (size_t r = 0; r < std::size(pairs); r++) EXPECT_EQ(pairs[r].mixPair, MixFromRop4(pairs[r].rop4)) << "row " << r;

  const ULONG mixes[][2] = {{0, 0xCC}, {1, 0x00}, {11, 0xAA}, {13, 0xCC}, {16, 0xFF}, {17, 0xCC}, {0xFFFFFFFF, 0xCC}};
  for (size_t r = 0; r < std::size(mixes); r++) EXPECT_EQ(mixes[r][1], RopFromMix(mixes[r][0])) << "mix row " << r;
}

}  // namespace

}  // namespace test_rop_codes
