// Raster operations of bit-block transfers onto contexts the engine draws (memory contexts over
// 32-bit bitmaps): every ROP3 code applied bit by bit to pattern, source and destination, the
// named codes against their documented Boolean definitions, and transfers between memory and
// pattern-only operations.
#include <cstdint>
#include <string>

#include <windows.h>
#include "tests/platform/gdi32/draw_canvas.h"
#include "tests/support/machine_fixture.h"

namespace test_draw_rop3 {

namespace {

using zepttest::Canvas;

class DrawRop3 : public zepttest::MachineTest {};

// A ROP3 code is the truth table of its function: bit i of the code is the result for pattern,
// source and destination bits (i >> 2 & 1, i >> 1 & 1, i & 1). With pattern 0xF0, source 0xCC and
// destination 0xAA in every byte, each bit position takes one row of the table, so the result
// of code c is c in every byte.
TEST_F(DrawRop3, EveryCodeFollowsItsTruthTable) {
  Canvas src(1, 1, 0xCCCCCC), dst(256, 1, 0xAAAAAA);
  ASSERT_TRUE(src.ok() && dst.ok());
  HBRUSH brush = CreateSolidBrush(0xF0F0F0);
  HGDIOBJ was = SelectObject(dst.dc, brush);
  for (uint32_t rop = 0; rop < 256; ++rop) {
    // The low word of a ROP code is its operation string, unused by the machine: 0 stands in.
    ASSERT_TRUE(BitBlt(dst.dc, (int)rop, 0, 1, 1, src.dc, 0, 0, rop << 16)) << rop;
    EXPECT_EQ(dst.At((int)rop, 0), rop * 0x010101u) << "ROP3 " << rop;
  }
  SelectObject(dst.dc, was);
  DeleteObject(brush);
}

// The named codes, on colours whose channels differ, against the Boolean functions Windows gives
// for them.
TEST_F(DrawRop3, NamedCodesMatchTheirDefinitions) {
  constexpr uint32_t P = 0x5A3C96, S = 0x123456, D = 0x9ABCDE, M = 0xFFFFFF;
  const struct {
    const char *name;
    DWORD rop;
    uint32_t want;
  } rows[] = {
      {"BLACKNESS", BLACKNESS, 0},
      {"NOTSRCERASE", NOTSRCERASE, ~(S | D) & M},
      {"NOTSRCCOPY", NOTSRCCOPY, ~S & M},
      {"SRCERASE", SRCERASE, S & ~D & M},
      {"DSTINVERT", DSTINVERT, ~D & M},
      {"PATINVERT", PATINVERT, P ^ D},
      {"SRCINVERT", SRCINVERT, S ^ D},
      {"SRCAND", SRCAND, S & D},
      {"MERGEPAINT", MERGEPAINT, (~S | D) & M},
      {"MERGECOPY", MERGECOPY, P & S},
      {"SRCCOPY", SRCCOPY, S},
      {"SRCPAINT", SRCPAINT, S | D},
      {"PATCOPY", PATCOPY, P},
      {"PATPAINT", PATPAINT, (P | ~S | D) & M},
      {"WHITENESS", WHITENESS, M},
  };
  Canvas src(1, 1, S), dst(1, 1, D);
  ASSERT_TRUE(src.ok() && dst.ok());
  HBRUSH brush = CreateSolidBrush(RGB(0x5A, 0x3C, 0x96));  // the pixel 0x5A3C96
  HGDIOBJ was = SelectObject(dst.dc, brush);
  for (size_t i = 0; i < std::size(rows); ++i) {
    dst.Put(0, 0, D);
    EXPECT_TRUE(BitBlt(dst.dc, 0, 0, 1, 1, src.dc, 0, 0, rows[i].rop)) << i << " " << rows[i].name;
    EXPECT_EQ(dst.At(0, 0), rows[i].want) << i << " " << rows[i].name;
    // The codes without a source do the same through PatBlt.
    if (((rows[i].rop >> 18) ^ (rows[i].rop >> 16)) & 0x33) continue;
    dst.Put(0, 0, D);
    EXPECT_TRUE(PatBlt(dst.dc, 0, 0, 1, 1, rows[i].rop)) << i << " " << rows[i].name;
    EXPECT_EQ(dst.At(0, 0), rows[i].want) << i << " PatBlt " << rows[i].name;
  }
  SelectObject(dst.dc, was);
  DeleteObject(brush);
}

// Transfers between memory contexts: the source's pixels land where asked, cut to both bitmaps;
// a context copies onto itself as if through a copy; a monochrome mask and an image make a
// transparent picture (SRCAND, then SRCPAINT), as icons are drawn.
TEST_F(DrawRop3, TransfersBetweenMemoryContexts) {
  Canvas src(4, 4), dst(8, 8, 0x000000);
  ASSERT_TRUE(src.ok() && dst.ok());
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) src.Put(x, y, (uint32_t)(x << 16 | y << 8 | 1));
  ASSERT_TRUE(BitBlt(dst.dc, 6, 6, 4, 4, src.dc, 0, 0, SRCCOPY));
  EXPECT_EQ(dst.At(6, 6), 0x000001u);
  EXPECT_EQ(dst.At(7, 7), 0x010101u);
  EXPECT_EQ(dst.At(5, 5), 0u);
  // Negative extents reach left of and above both points.
  dst.Fill(0);
  ASSERT_TRUE(BitBlt(dst.dc, 4, 4, -2, -2, src.dc, 4, 4, SRCCOPY));
  EXPECT_EQ(dst.At(2, 2), 0x020201u);
  EXPECT_EQ(dst.At(3, 3), 0x030301u);
  EXPECT_EQ(dst.At(4, 4), 0u);
  // A context onto itself, overlapping: the result is that of copying the source first.
  ASSERT_TRUE(BitBlt(src.dc, 1, 0, 3, 1, src.dc, 0, 0, SRCCOPY));
  EXPECT_EQ(src.At(1, 0), 0x000001u);
  EXPECT_EQ(src.At(2, 0), 0x010001u);
  EXPECT_EQ(src.At(3, 0), 0x020001u);

  // Mask (white: background shows) and image (black where the background shows).
  Canvas mask(2, 1), image(2, 1), target(2, 1, 0x336699);
  ASSERT_TRUE(mask.ok() && image.ok() && target.ok());
  mask.Put(0, 0, 0xFFFFFF), mask.Put(1, 0, 0x000000);
  image.Put(0, 0, 0x000000), image.Put(1, 0, 0xCC0000);
  ASSERT_TRUE(BitBlt(target.dc, 0, 0, 2, 1, mask.dc, 0, 0, SRCAND));
  ASSERT_TRUE(BitBlt(target.dc, 0, 0, 2, 1, image.dc, 0, 0, SRCPAINT));
  EXPECT_EQ(target.At(0, 0), 0x336699u);
  EXPECT_EQ(target.At(1, 0), 0xCC0000u);
}

// A compatible bitmap of a 32-bit context keeps the colours drawn on it; one of no pixels is still
// a bitmap (1 x 1).
TEST_F(DrawRop3, CompatibleBitmapsTakeTheContextsFormat) {
  Canvas colour(2, 1);
  ASSERT_TRUE(colour.ok());
  const struct {
    const char *what;
    HDC of;
    uint32_t dark, light;  // 0x203040 and 0xE0D0C0 after a round trip
  } rows[] = {
      {"from a 32-bit memory context", colour.dc, 0x203040, 0xE0D0C0},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    HBITMAP bm = CreateCompatibleBitmap(rows[i].of, 2, 1);
    ASSERT_NE(bm, nullptr) << i;
    HDC mem = CreateCompatibleDC(nullptr);
    HGDIOBJ was = SelectObject(mem, bm);
    ASSERT_NE(was, nullptr) << i;
    colour.Put(0, 0, 0x203040), colour.Put(1, 0, 0xE0D0C0);
    EXPECT_TRUE(BitBlt(mem, 0, 0, 2, 1, colour.dc, 0, 0, SRCCOPY)) << i;
    colour.Fill(0x777777);
    EXPECT_TRUE(BitBlt(colour.dc, 0, 0, 2, 1, mem, 0, 0, SRCCOPY)) << i;
    EXPECT_EQ(colour.At(0, 0), rows[i].dark) << i << " " << rows[i].what;
    EXPECT_EQ(colour.At(1, 0), rows[i].light) << i << " " << rows[i].what;
    SelectObject(mem, was);
    DeleteDC(mem);
    DeleteObject(bm);
  }
  HBITMAP none = CreateCompatibleBitmap(colour.dc, 0, 5);
  EXPECT_NE(none, nullptr);
  DeleteObject(none);
  // Bad arguments.
  SetLastError(0);
  EXPECT_EQ(CreateCompatibleBitmap(colour.dc, -1, 4), nullptr);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
  SetLastError(0);
  EXPECT_EQ(CreateCompatibleBitmap((HDC)(uintptr_t)0x123456, 4, 4), nullptr);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);
}

}  // namespace

}  // namespace test_draw_rop3
