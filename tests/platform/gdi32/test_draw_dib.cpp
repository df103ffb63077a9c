// Device-independent bitmaps in and out of memory contexts: GetDIBits reads a bitmap's rows
// (its layout first, then bottom-up or top-down rows in 24 or 32 bits), SetDIBitsToDevice draws
// a band of scan lines unscaled where the whole DIB would put them, and 32-bit DIBs stretch onto
// a 32-bit bitmap.
#include <cstdint>
#include <vector>

#include <windows.h>
#include "tests/platform/gdi32/draw_canvas.h"
#include "tests/support/machine_fixture.h"

namespace test_draw_dib {

namespace {

using zepttest::Canvas;

class DrawDib : public zepttest::MachineTest {};

uint32_t Pixel(int x, int y) { return (uint32_t)(0x100000 * (x + 1) + 0x000100 * (y + 1) + 0x07); }

TEST_F(DrawDib, GetDIBitsReadsRowsInEitherOrder) {
  Canvas c(3, 4);
  ASSERT_TRUE(c.ok());
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 3; ++x) c.Put(x, y, Pixel(x, y));
  BITMAPINFO bi = {};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  ASSERT_NE(GetDIBits(c.dc, c.bitmap, 0, 0, nullptr, &bi, DIB_RGB_COLORS), 0);
  EXPECT_EQ(bi.bmiHeader.biWidth, 3);
  EXPECT_EQ(bi.bmiHeader.biHeight, 4);
  EXPECT_EQ(bi.bmiHeader.biBitCount, 32);
  EXPECT_EQ(bi.bmiHeader.biSizeImage, 48u);
  const struct {
    LONG height;
    WORD bits;
    UINT start, lines;
    int answer;
  } rows[] = {
      {4, 32, 0, 4, 4},   // bottom-up: row 0 of the buffer is the bitmap's bottom row
      {-4, 32, 0, 4, 4},  // top-down
      {4, 24, 1, 2, 2},   // scan lines 1 and 2 from the bottom
      {-4, 24, 3, 9, 1},  // past the end: what there is
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    bi.bmiHeader.biHeight = rows[i].height;
    bi.bmiHeader.biBitCount = rows[i].bits;
    const size_t stride = (3 * rows[i].bits / 8 + 3) & ~3u;
    std::vector<uint8_t> out(stride * 4, 0xEE);
    ASSERT_EQ(GetDIBits(c.dc, c.bitmap, rows[i].start, rows[i].lines, out.data(), &bi, DIB_RGB_COLORS),
              rows[i].answer)
        << i;
    for (int r = 0; r < rows[i].answer; ++r) {
      int scan = (int)rows[i].start + r;
      int y = rows[i].height > 0 ? 3 - scan : scan;
      for (int x = 0; x < 3; ++x) {
        const uint8_t *p = out.data() + stride * r + (size_t)x * rows[i].bits / 8;
        uint32_t got = (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16;
        EXPECT_EQ(got, Pixel(x, y)) << i << " row " << r << " x " << x;
      }
    }
  }
  bi.bmiHeader.biWidth = 5;
  SetLastError(0);
  std::vector<uint8_t> out(256);
  EXPECT_EQ(GetDIBits(c.dc, c.bitmap, 0, 4, out.data(), &bi, DIB_RGB_COLORS), 0);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
  SetLastError(0);
  EXPECT_EQ(GetDIBits(c.dc, (HBITMAP)GetStockObject(WHITE_BRUSH), 0, 4, out.data(), &bi, DIB_RGB_COLORS), 0);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);
}

// A DIB of 2 x 4 pixels (row r, counted from the top, has colour 0x10 * (r + 1) in blue): drawn whole,
// or as a band of its scan lines, each row lands where the whole DIB puts it.
TEST_F(DrawDib, SetDIBitsToDeviceDrawsBandsInPlace) {
  const struct {
    bool bottomUp;
    UINT start, lines;
    int firstRow, lastRow;  // rows from the top drawn
  } rows[] = {
      {true, 0, 4, 0, 3},
      {false, 0, 4, 0, 3},
      {true, 0, 2, 2, 3},   // scan lines 0 and 1 of a bottom-up DIB are its two lowest rows
      {false, 0, 2, 0, 1},  // of a top-down one its two highest
      {true, 2, 2, 0, 1},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    Canvas c(6, 8, 0);
    ASSERT_TRUE(c.ok());
    BITMAPINFO bi = {};
    bi.bmiHeader = {sizeof(BITMAPINFOHEADER), 2, rows[i].bottomUp ? 4 : -4, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    // Only the band's rows are given, in the DIB's order.
    std::vector<uint32_t> bits;
    for (UINT s = rows[i].start; s < rows[i].start + rows[i].lines; ++s) {
      int top = rows[i].bottomUp ? 3 - (int)s : (int)s;
      bits.push_back(0x10u * (top + 1));
      bits.push_back(0x10u * (top + 1));
    }
    EXPECT_EQ(SetDIBitsToDevice(c.dc, 1, 2, 2, 4, 0, 0, rows[i].start, rows[i].lines, bits.data(), &bi, DIB_RGB_COLORS),
              (int)rows[i].lines)
        << i;
    for (int top = 0; top < 4; ++top) {
      uint32_t want = top >= rows[i].firstRow && top <= rows[i].lastRow ? 0x10u * (top + 1) : 0;
      EXPECT_EQ(c.At(1, 2 + top), want) << i << " row " << top;
      EXPECT_EQ(c.At(2, 2 + top), want) << i << " row " << top;
    }
    EXPECT_EQ(c.At(0, 2), 0u) << i;
    EXPECT_EQ(c.At(3, 2), 0u) << i;
  }
}

TEST_F(DrawDib, StretchesA32BitDib) {
  Canvas c(4, 4, 0);
  ASSERT_TRUE(c.ok());
  const uint32_t bits[] = {0x112233, 0x445566};
  BITMAPINFO bi = {};
  bi.bmiHeader = {sizeof(BITMAPINFOHEADER), 2, -1, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  ASSERT_EQ(StretchDIBits(c.dc, 0, 0, 4, 2, 0, 0, 2, 1, bits, &bi, DIB_RGB_COLORS, SRCCOPY), 1);
  EXPECT_EQ(c.At(0, 0), 0x112233u);
  EXPECT_EQ(c.At(1, 1), 0x112233u);
  EXPECT_EQ(c.At(3, 1), 0x445566u);
  EXPECT_EQ(c.At(0, 2), 0u);
}

}  // namespace

}  // namespace test_draw_dib
