// The bit-block transfer hooks with sources: the records of a whole operation, state first
// (background mode, brush, colour, ROP, clip in each hook's order) and the images behind it:
// a masked DrvBitBlt, plain and mirrored stretches, a stretch with a mask, a copy, and the
// hostile sources that fail cleanly after their state.
#include <gtest/gtest.h>

#include <vector>

#include "gr64/lib/draw/draw_state.h"
#include "tests/gr64/draw_test_support.h"

namespace test_blt_images {

namespace {

using drawtest::Bytes;
using drawtest::Colour;
using drawtest::HexAround;
using drawtest::Short;
using drawtest::SolidPattern;

// Also passed by address, since Colour takes the background as a pointer; nullptr in that place
// goes with a transparent background, as in the 0xAACC row.
const DWORD kWhite = 0xFFFFFF;

// Gives each byte of the small sources its own value, so a swapped or shifted pixel shows in the
// comparison. A row of four 24-bit pixels holds 1 to 12 and the next row 17 to 28, so no source
// byte equals the 0xFF that masking puts in.
BYTE Px(LONG x, LONG y) { return BYTE(1 + x + 16 * y); }

// A locked top-down engine bitmap whose byte x of row y is `pixel(x, y)`.
struct Bitmap {
  // Both stay null when creation fails, so the tests check `so` before use and the destructor
  // releases only what was obtained.
  HBITMAP handle = nullptr;
  SURFOBJ *so = nullptr;
  Bitmap(ULONG format, LONG cx, LONG cy, BYTE (*pixel)(LONG, LONG)) {
    handle = EngCreateBitmap(SIZEL{cx, cy}, 0, format, BMF_TOPDOWN, nullptr);
    if (!handle) return;
    so = EngLockSurface(reinterpret_cast<HSURF>(handle));
    // Bytes that hold pixels, without the row padding: 4 pixels take 1 byte at 1 bpp and 12
    // otherwise. The second case holds for 24 bpp only.
    const LONG bytes = format == BMF_1BPP ? (cx + 7) / 8 : cx * 3;
    for (LONG y = 0; y < cy; y++)
      for (LONG x = 0; x < bytes; x++) static_cast<BYTE *>(so->pvScan0)[y * so->lDelta + x] = pixel(x, y);
  }
  ~Bitmap() {
    // The lock is given back before the surface is deleted, so `so` must not be used after this
    // object's scope ends.
    if (so) EngUnlockSurface(so);
    if (handle) EngDeleteSurface(reinterpret_cast<HSURF>(handle));
  }
};

// A raster record of one row: `flags` its third byte, placed at x, y, w × h, `width` pixels of
// the source per row.
Bytes Image(BYTE flags, LONG x, LONG y, LONG w, LONG h, DWORD width, std::vector<BYTE> row) {
  while (row.size() % 4) row.push_back(0);
  // The length counts the whole record: 56 bytes ahead of the pixels plus the padded row. Four
  // 24-bit pixels give 56 + 12 = 68, a one-byte mask row padded to four gives 60. The target
  // appears twice, first as corners, then as position and size.
  Bytes r;
  r.b({0x20, 0, flags, 0}).d(DWORD(56 + row.size())).rect({x, y, x + w, y + h}).d(0).d(0).d(width).d(1);
  r.d(DWORD(x)).d(DWORD(y)).d(DWORD(w)).d(DWORD(h));
  r.v.insert(r.v.end(), row.begin(), row.end());
  return r;
}

// The expected source row, with pixels from `whiteFrom` up to but excluding `whiteTo` turned
// white; the defaults give an empty range. Mirroring reverses the pixels but keeps the byte order
// inside each, so four pixels start 10, 11, 12, 7, 8, 9. The white range counts output positions,
// not source positions.
std::vector<BYTE> Row24(LONG pixels, bool mirrored, LONG whiteFrom = -1, LONG whiteTo = -1) {
  std::vector<BYTE> row;
  for (LONG p = 0; p < pixels; p++) {
    const LONG from = mirrored ? pixels - 1 - p : p;
    for (LONG k = 0; k < 3; k++) row.push_back(p >= whiteFrom && p < whiteTo ? 0xFF : Px(3 * from + k, 0));
  }
  return row;
}

class BltImagesTest : public drawtest::DrawTest {
 protected:
  // The base fixture and Ready() come first because the settings are written through `pdev`. A
  // failed assertion here keeps the test body from running, so the tests use `pdev` unchecked.
  void SetUp() override {
    drawtest::DrawTest::SetUp();
    ASSERT_NE(nullptr, Ready());
    pdev->settings.colorMachine = 1;
    pdev->settings.color = DMCOLOR_COLOR;
    pdev->settings.pageUnscaled = 0;
  }
};

TEST_F(BltImagesTest, OperationsWriteTheirStateThenTheirImages) {
  Bitmap source(BMF_24BPP, 4, 1, Px);
  Bitmap mask(BMF_1BPP, 4, 1, [](LONG, LONG) { return BYTE(0xC0); });  // pixels 0 and 1 set
  ASSERT_TRUE(source.so && mask.so);
  BRUSHOBJ brush = {0x123456, nullptr, 0};

  enum Hook { BITBLT, STRETCH, STRETCH_ROP, COPY };
  struct Row {
    const char *name;
    Hook hook;
    RECTL target;
    bool masked;
    ROP4 rop4;
    Bytes expected;
  };
  // Only the unmasked DrvBitBlt row expects exactly this sequence; the other rows spell out their
  // own, because order and content differ by hook.
  const Bytes imageState = Short(0x32, 2).add(Short(0x31, 0xCC)).add(Colour(kWhite, &kWhite));
  // Masked rows work in two steps: OR with the mask image turns the marked pixels white, then AND
  // with the source image leaves the source there, while its whitened pixels keep the destination.
  // For 0xCCAA the mask bits 1100 invert to 0011, sent as 0x30, so pixels 2 and 3 are painted and
  // source pixels 0 and 1 go out white. For 0xAACC the mask goes out as 0xC0 and pixels 2 and 3
  // are white.
  const Row rows[] = {
      {"DrvBitBlt unmasked", BITBLT, {30, 40, 34, 41}, false, 0xCCCC,
       Bytes(imageState).add(Image(0xA4, 30, 40, 4, 1, 4, Row24(4, false)))},
      // With the mask: its set pixels mark where the source goes (inverted for 0xCCAA), the
      // masked ROP in force before the images, the images OR-ed then AND-ed in.
      {"DrvBitBlt source where the mask is clear", BITBLT, {30, 40, 34, 41}, true, 0xCCAA,
       Short(0x32, 2).add(Short(0x31, 0xAA)).add(Colour(kWhite, &kWhite)).add(Short(0x31, 0xEE))
           .add(Image(0x20, 30, 40, 4, 1, 4, {0x30})).add(Short(0x31, 0x88))
           .add(Image(0xA4, 30, 40, 4, 1, 4, Row24(4, false, 0, 2)))},
      {"DrvBitBlt source where the mask is set, transparent", BITBLT, {30, 40, 34, 41}, true, 0xAACC,
       Short(0x32, 1).add(Short(0x31, 0xCC)).add(Colour(kWhite, nullptr)).add(Short(0x31, 0xEE))
           .add(Image(0x20, 30, 40, 4, 1, 4, {0xC0})).add(Short(0x31, 0x88))
           .add(Image(0xA4, 30, 40, 4, 1, 4, Row24(4, false, 2, 4)))},
      {"DrvStretchBlt stretched by the printer", STRETCH, {100, 100, 108, 102}, false, 0,
       Short(0x31, 0xCC).add(Image(0x24, 100, 100, 8, 2, 4, Row24(4, false)))},
      // 4
      {"DrvStretchBlt mirrored: a flipped copy at positive width", STRETCH, {104, 100, 100, 101}, false, 0,
       Short(0x31, 0xCC).add(Image(0x24, 100, 100, 4, 1, 4, Row24(4, true)))},
      {"DrvStretchBlt with a mask paints where the mask is clear", STRETCH, {0, 0, 8, 2}, true, 0,
       Short(0x31, 0xCC).add(Short(0x31, 0xEE)).add(Image(0x20, 0, 0, 8, 2, 4, {0x30})).add(Short(0x31, 0x88))
           .add(Image(0x24, 0, 0, 8, 2, 4, Row24(4, false, 0, 2)))},
      {"DrvStretchBltROP with a brush", STRETCH_ROP, {0, 0, 4, 1}, false, 0xCCAA,
       Short(0x32, 2).add(SolidPattern()).add(Colour(0x123456, &kWhite)).add(Short(0x31, 0xCC))
           .add(Image(0x24, 0, 0, 4, 1, 4, Row24(4, false)))},
      {"DrvCopyBits", COPY, {7, 8, 11, 9}, false, 0, Short(0x31, 0xCC).add(Image(0x24, 7, 8, 4, 1, 4, Row24(4, false)))},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    const Row &row = rows[r];
    // Forgets the state the previous row left in force; otherwise records that had not changed
    // would be left out and the result would depend on row order.
    DrawStateClear(&pdev->draw);
    Written();
    // The hooks take non-const pointers, so each call gets fresh copies. The source rectangle
    // covers the whole 4 × 1 bitmap, which makes any larger target a stretch.
    RECTL target = row.target, sourceRect = {0, 0, 4, 1};
    POINTL origin = {0, 0}, maskOrigin = {0, 0};
    SURFOBJ *m = row.masked ? mask.so : nullptr;
    BOOL ok = FALSE;
    switch (row.hook) {
      case BITBLT:
        ok = DrvBitBlt(&device, source.so, m, nullptr, nullptr, &target, &origin, &maskOrigin, nullptr, nullptr,
                       row.rop4);
        break;
      case STRETCH:
        ok = DrvStretchBlt(&device, source.so, m, nullptr, nullptr, nullptr, nullptr, &target, &sourceRect,
                           &maskOrigin, COLORONCOLOR);
        break;
      case STRETCH_ROP:
        ok = DrvStretchBltROP(&device, source.so, m, nullptr, nullptr, nullptr, nullptr, &target, &sourceRect,
                              &maskOrigin, COLORONCOLOR, &brush, row.rop4);
        break;
      case COPY:
        ok = DrvCopyBits(&device, source.so, nullptr, nullptr, &target, &origin);
        break;
    }
    EXPECT_TRUE(ok) << "row " << r << " " << row.name;
    std::vector<BYTE> got = Written();
    EXPECT_EQ(row.expected.v, got) << "row " << r << " " << row.name << ": " << HexAround(got, row.expected.v);
  }
}

// Sources a caller may get wrong: origins outside the source, empty and huge rectangles. Each
// fails without an image; only the state records may have gone out.
TEST_F(BltImagesTest, HostileSourcesFailWithoutAnImage) {
  Bitmap source(BMF_24BPP, 4, 2, Px);
  Bitmap empty(BMF_24BPP, 1, 1, Px);
  ASSERT_TRUE(source.so && empty.so);
  // A copy of the surface header with its size set to zero. It shares the pixels of `empty`, which
  // remains the owner, and the original header stays intact for unlocking.
  SURFOBJ emptySource = *empty.so;
  emptySource.sizlBitmap = {0, 0};
  struct Row {
    const char *name;
    bool stretch;
    SURFOBJ *src;
    RECTL target, sourceRect;
    POINTL origin;
  };
  // The span from `small` to `big` is 4294967295, which does not fit in a LONG and would wrap to
  // -1 in 32-bit arithmetic.
  const LONG big = 0x7FFFFFFF, small = LONG(0x80000000);
  // DrvBitBlt rows leave the source rectangle zeroed and stretch rows the origin, as their hook is
  // not given that value. An origin of x = 4 is the first column past a source 4 pixels wide.
  const Row rows[] = {
      {"origin right of the source", false, source.so, {0, 0, 4, 2}, {}, {4, 0}},
      {"origin above the source", false, source.so, {0, 0, 4, 2}, {}, {0, -1}},
      {"origin far outside", false, source.so, {0, 0, 4, 2}, {}, {big, small}},
      {"a target past 32 bits", false, source.so, {small, small, big, big}, {}, {0, 0}},
      {"an empty source", false, &emptySource, {0, 0, 4, 2}, {}, {0, 0}},
      // 5
      {"stretch of an empty source rectangle", true, source.so, {0, 0, 4, 2}, {2, 0, 2, 2}, {}},
      {"stretch of a source rectangle outside the bitmap", true, source.so, {0, 0, 4, 2}, {10, 10, 20, 20}, {}},
      {"stretch onto a target past 32 bits", true, source.so, {small, 0, big, 2}, {0, 0, 4, 2}, {}},
      {"stretch of an empty source", true, &emptySource, {0, 0, 4, 2}, {0, 0, 4, 2}, {}},
  };
  // The drawing state is not cleared between rows, so which state records appear depends on the
  // rows before; the output is therefore searched for images instead of compared byte for byte.
  for (size_t r = 0; r < std::size(rows); r++) {
    const Row &row = rows[r];
    Written();
    RECTL target = row.target, sourceRect = row.sourceRect;
    POINTL origin = row.origin;
    const BOOL ok = row.stretch ? DrvStretchBlt(&device, row.src, nullptr, nullptr, nullptr, nullptr, nullptr, &target,
                                                &sourceRect, nullptr, COLORONCOLOR)
                                : DrvBitBlt(&device, row.src, nullptr, nullptr, nullptr, &target, &origin, nullptr,
                                            nullptr, nullptr, 0xCCCC);
    EXPECT_FALSE(ok) << "row " << r << " " << row.name;
    const std::vector<BYTE> got = Written();
    // Steps through the output by record, since a plain byte search could take a colour value for
    // an image. A record starting with 0x30 has its length in the second byte; otherwise the step
    // is 4. 0x20 is the first byte that Image() writes. Testing `at + 4` against the size also
    // copes with empty output, where `size() - 4` would wrap around.
    for (size_t at = 0; at + 4 <= got.size(); at += got[at] == 0x30 ? got[at + 1] : 4)
      EXPECT_NE(0x20, got[at]) << "row " << r << " " << row.name << ": an image at " << at;
  }
}

}  // namespace

}  // namespace test_blt_images
