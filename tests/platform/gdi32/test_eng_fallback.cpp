// The engine's fallbacks for alpha blending, transparent copies, gradients and parallelogram
// transfers: their pixels on bitmaps by the documented rules, the same pixels on a device
// surface through the library's DrvCopyBits (or DrvBitBlt) with the read-back first, and the
// test state that refuses large bitmaps.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/platform/gdi32/engine_support.h"

namespace test_eng_fallback {

namespace {

using engtest::Bitmap;

constexpr DWORD kPoison = 0xdeadbeef;

// A device surface of 16 x 16 24-bit pixels whose contents live in `page`: the library's
// DrvCopyBits reads the page and writes it through the clip; its calls are recorded.
struct Device {
  static Device *current;
  Bitmap page{16, 16, BMF_24BPP};
  std::vector<std::string> calls;
  HDEV hdev = nullptr;
  HSURF hsurf = nullptr;
  SURFOBJ *so = nullptr;
  explicit Device(FLONG hooks) {
    current = this;
    static const DRVFN fns[] = {
        {INDEX_DrvCopyBits, (PFN)(void *)&CopyBits},
        {INDEX_DrvBitBlt, (PFN)(void *)&BitBlt},
    };
    DRVENABLEDATA ded = {DDI_DRIVER_VERSION_NT5_01, 2, (DRVFN *)fns};
    hdev = ZeptEngCreateDevice(&ded, (DHPDEV)this);
    hsurf = EngCreateDeviceSurface((DHSURF)this, SIZEL{16, 16}, BMF_24BPP);
    EngAssociateSurface(hsurf, hdev, hooks);
    so = EngLockSurface(hsurf);
  }
  ~Device() {
    EngUnlockSurface(so);
    EngDeleteSurface(hsurf);
    ZeptEngDeleteDevice(hdev);
    current = nullptr;
  }
  static std::string Rect(const RECTL *r) {
    return "(" + std::to_string(r->left) + "," + std::to_string(r->top) + "," + std::to_string(r->right) + "," +
           std::to_string(r->bottom) + ")";
  }
  static BOOL APIENTRY CopyBits(SURFOBJ *dst, SURFOBJ *src, CLIPOBJ *pco, XLATEOBJ *pxlo, RECTL *r, POINTL *pt) {
    Device *d = current;
    if (src->iType == STYPE_DEVICE) {
      d->calls.push_back("read " + Rect(r) + " from " + std::to_string(pt->x) + "," + std::to_string(pt->y));
      return EngCopyBits(dst, d->page.so(), nullptr, pxlo, r, pt);
    }
    d->calls.push_back("write " + Rect(r));
    return EngCopyBits(d->page.so(), src, pco, pxlo, r, pt);
  }
  static BOOL APIENTRY BitBlt(SURFOBJ *, SURFOBJ *src, SURFOBJ *, CLIPOBJ *pco, XLATEOBJ *pxlo, RECTL *r, POINTL *pt,
                              POINTL *, BRUSHOBJ *, POINTL *, ROP4 rop4) {
    Device *d = current;
    char buf[16];
    snprintf(buf, sizeof buf, "%04x", rop4);
    d->calls.push_back(std::string("bitblt ") + buf + " " + Rect(r));
    return EngBitBlt(d->page.so(), src, nullptr, pco, pxlo, r, pt, nullptr, nullptr, nullptr, rop4);
  }
};
Device *Device::current = nullptr;

// The operations, each drawing into `trg` from the 8 x 8 sources.
struct Sources {
  Bitmap rgb{8, 8, BMF_24BPP}, argb{8, 8, BMF_32BPP}, mask{8, 8, BMF_1BPP};
  Sources() {
    for (LONG y = 0; y < 8; ++y)
      for (LONG x = 0; x < 8; ++x) {
        rgb.Set(x, y, x < 4 ? 0xFF0000 : 0x0000FF);  // red left half, blue right half
        argb.Set(x, y, 0x80800000);                  // red at half coverage, premultiplied
        mask.Set(x, y, y < 4);
      }
    rgb.Set(0, 0, 0x00FF00);  // one green pixel at the top left
  }
};

using Op = std::function<BOOL(SURFOBJ *trg, Sources &s, CLIPOBJ *pco)>;

BLENDOBJ Blend(BYTE sca, BYTE format) {
  BLENDOBJ b = {};
  b.BlendFunction = {AC_SRC_OVER, 0, sca, format};
  return b;
}

// Pixels the operation must leave, by the documented rules, on a white target.
struct Want {
  LONG x, y;
  ULONG value;
};
struct OpRow {
  const char *name;
  Op op;
  std::vector<Want> want;
};

const std::vector<OpRow> &OpRows() {
  static const std::vector<OpRow> rows = {
      // Constant alpha: Dst = Src * a + Dst * (1 - a), a = 128 / 255.
      {"alpha constant",
       [](SURFOBJ *t, Sources &s, CLIPOBJ *co) {
         RECTL d = {2, 2, 10, 10}, r = {0, 0, 8, 8};
         BLENDOBJ b = Blend(128, 0);
         return EngAlphaBlend(t, s.rgb.so(), co, nullptr, &d, &r, &b);
       },
       {{3, 3, 0xFF7F7F}, {9, 9, 0x7F7FFF}, {1, 1, 0xFFFFFF}, {10, 10, 0xFFFFFF}}},
      // Per-pixel alpha, premultiplied: Dst = Src + Dst * (1 - SrcAlpha).
      {"alpha per pixel",
       [](SURFOBJ *t, Sources &s, CLIPOBJ *co) {
         RECTL d = {0, 0, 16, 16}, r = {0, 0, 8, 8};
         BLENDOBJ b = Blend(255, AC_SRC_ALPHA);
         return EngAlphaBlend(t, s.argb.so(), co, nullptr, &d, &r, &b);
       },
       {{0, 0, 0xFF7F7F}, {15, 15, 0xFF7F7F}}},
      // The transparent colour (a source pixel value) leaves the target; the rest is copied,
      // stretched to twice the size.
      {"transparent",
       [](SURFOBJ *t, Sources &s, CLIPOBJ *co) {
         RECTL d = {0, 0, 16, 16}, r = {0, 0, 8, 8};
         return EngTransparentBlt(t, s.rgb.so(), co, nullptr, &d, &r, 0x0000FF, 0);
       },
       {{0, 0, 0x00FF00}, {1, 1, 0x00FF00}, {2, 0, 0xFF0000}, {8, 0, 0xFFFFFF}, {15, 15, 0xFFFFFF}}},
      // Horizontal gradient from black to blue: the first column is the first vertex's colour,
      // columns never get darker, rows are alike; outside the rectangle nothing changes.
      {"gradient rows",
       [](SURFOBJ *t, Sources &, CLIPOBJ *co) {
         TRIVERTEX v[2] = {{0, 0, 0, 0, 0, 0}, {16, 4, 0, 0, 0xFF00, 0}};
         GRADIENT_RECT g = {0, 1};
         RECTL ext = {0, 0, 16, 4};
         return EngGradientFill(t, co, nullptr, v, 2, &g, 1, &ext, nullptr, GRADIENT_FILL_RECT_H);
       },
       {{0, 0, 0x000000}, {0, 3, 0x000000}, {0, 4, 0xFFFFFF}}},
      {"gradient triangle",
       [](SURFOBJ *t, Sources &, CLIPOBJ *co) {
         TRIVERTEX v[3] = {{0, 0, 0xFF00, 0, 0, 0}, {16, 0, 0xFF00, 0, 0, 0}, {0, 16, 0xFF00, 0, 0, 0}};
         GRADIENT_TRIANGLE g = {0, 1, 2};
         RECTL ext = {0, 0, 16, 16};
         return EngGradientFill(t, co, nullptr, v, 3, &g, 1, &ext, nullptr, GRADIENT_FILL_TRIANGLE);
       },
       {{0, 0, 0xFF0000}, {7, 7, 0xFF0000}, {15, 15, 0xFFFFFF}, {9, 9, 0xFFFFFF}}},
      // Parallelogram: the source mirrored left to right at twice its size, through the mask
      // (its top half).
      {"parallelogram",
       [](SURFOBJ *t, Sources &s, CLIPOBJ *co) {
         POINTFIX p[3] = {{LTOFX(16), 0}, {0, 0}, {LTOFX(16), LTOFX(16)}};
         RECTL r = {0, 0, 8, 8};
         POINTL m = {0, 0};
         return EngPlgBlt(t, s.rgb.so(), s.mask.so(), co, nullptr, nullptr, nullptr, p, &r, &m, COLORONCOLOR);
       },
       {{15, 0, 0x00FF00}, {14, 1, 0x00FF00}, {13, 0, 0xFF0000}, {0, 0, 0x0000FF}, {0, 8, 0xFFFFFF},
        {15, 15, 0xFFFFFF}}},
  };
  return rows;
}

TEST(EngFallback, BitmapsGetTheDocumentedPixels) {
  Sources s;
  const std::vector<OpRow> &rows = OpRows();
  for (size_t i = 0; i < rows.size(); ++i) {
    Bitmap trg(16, 16, BMF_24BPP);
    trg.Fill(0xFFFFFF);
    SetLastError(kPoison);
    ASSERT_TRUE(rows[i].op(trg.so(), s, nullptr)) << i << " " << rows[i].name << " " << GetLastError();
    for (const Want &w : rows[i].want)
      EXPECT_EQ(trg.Get(w.x, w.y), w.value) << i << " " << rows[i].name << " at " << w.x << "," << w.y;
    if (std::string(rows[i].name) == "gradient rows")
      for (LONG x = 1; x < 16; ++x) {
        EXPECT_GE(trg.Get(x, 0), trg.Get(x - 1, 0)) << i << " column " << x;
        EXPECT_EQ(trg.Get(x, 0), trg.Get(x, 3)) << i << " column " << x;
        EXPECT_EQ(trg.Get(x, 0) & 0xFFFF00, 0u) << i << " column " << x;
      }
  }
}

// On a device surface the library reads the target's rectangle, then writes it through the
// clip: the page ends as a bitmap would, where the clip lets it.
TEST(EngFallback, DeviceSurfacesGoThroughTheLibrary) {
  Sources s;
  const std::vector<OpRow> &rows = OpRows();
  const RECTL halves[] = {{0, 0, 5, 16}, {11, 0, 16, 16}};
  for (size_t i = 0; i < rows.size(); ++i)
    for (bool clipped : {false, true}) {
      Device dev(HOOK_COPYBITS | HOOK_BITBLT);
      dev.page.Fill(0xFFFFFF);
      Bitmap model(16, 16, BMF_24BPP);
      model.Fill(0xFFFFFF);
      CLIPOBJ *co = clipped ? ZeptEngCreateClip(halves, 2) : nullptr;
      ASSERT_TRUE(rows[i].op(dev.so, s, co)) << i << " " << rows[i].name;
      ASSERT_TRUE(rows[i].op(model.so(), s, co)) << i << " " << rows[i].name;
      for (LONG y = 0; y < 16; ++y)
        for (LONG x = 0; x < 16; ++x)
          ASSERT_EQ(dev.page.Get(x, y), model.Get(x, y)) << i << " " << rows[i].name << " clipped " << clipped
                                                          << " at " << x << "," << y;
      ASSERT_EQ(dev.calls.size(), 2u) << i;
      EXPECT_EQ(dev.calls[0].rfind("read ", 0), 0u) << i << " " << dev.calls[0];
      EXPECT_EQ(dev.calls[1].rfind("write ", 0), 0u) << i << " " << dev.calls[1];
      if (co) EngDeleteClip(co);
    }
}

// Without DrvCopyBits the rectangle starts white and goes back through DrvBitBlt as SRCCOPY.
TEST(EngFallback, WithoutCopyBitsTheReadBackIsWhite) {
  Sources s;
  Device dev(HOOK_BITBLT);
  dev.page.Fill(0x123456);
  RECTL d = {2, 2, 10, 10}, r = {0, 0, 8, 8};
  BLENDOBJ b = Blend(128, 0);
  ASSERT_TRUE(EngAlphaBlend(dev.so, s.rgb.so(), nullptr, nullptr, &d, &r, &b));
  ASSERT_EQ(dev.calls.size(), 1u);
  EXPECT_EQ(dev.calls[0], "bitblt cccc (2,2,10,10)");
  EXPECT_EQ(dev.page.Get(3, 3), 0xFF7F7Fu);  // blended over white, not over the page
  EXPECT_EQ(dev.page.Get(1, 1), 0x123456u);
}

TEST(EngFallback, BadArgumentsFailCleanly) {
  Sources s;
  Bitmap trg(16, 16, BMF_24BPP);
  RECTL d = {0, 0, 8, 8}, inside = {0, 0, 8, 8}, outside = {4, 4, 12, 12}, empty = {3, 3, 3, 9};
  BLENDOBJ constant = Blend(128, 0), perPixel = Blend(255, AC_SRC_ALPHA), badOp = Blend(128, 0);
  badOp.BlendFunction.BlendOp = 1;
  TRIVERTEX v[2] = {{0, 0, 0, 0, 0, 0}, {4, 4, 0, 0, 0, 0}};
  GRADIENT_RECT farVertex = {0, 2};
  POINTFIX p[3] = {{0, 0}, {LTOFX(8), 0}, {0, LTOFX(8)}};
  struct {
    const char *what;
    std::function<BOOL()> call;
  } rows[] = {
      {"source outside its bitmap", [&] { return EngAlphaBlend(trg.so(), s.rgb.so(), nullptr, nullptr, &d, &outside, &constant); }},
      {"per-pixel alpha of a 24-bit source", [&] { return EngAlphaBlend(trg.so(), s.rgb.so(), nullptr, nullptr, &d, &inside, &perPixel); }},
      {"unknown blend operation", [&] { return EngAlphaBlend(trg.so(), s.rgb.so(), nullptr, nullptr, &d, &inside, &badOp); }},
      {"empty target", [&] { return EngTransparentBlt(trg.so(), s.rgb.so(), nullptr, nullptr, &empty, &inside, 0, 0); }},
      {"no source", [&] { return EngTransparentBlt(trg.so(), nullptr, nullptr, nullptr, &d, &inside, 0, 0); }},
      {"vertex out of range", [&] { return EngGradientFill(trg.so(), nullptr, nullptr, v, 2, &farVertex, 1, &d, nullptr, GRADIENT_FILL_RECT_V); }},  // 5
      {"unknown gradient mode", [&] { return EngGradientFill(trg.so(), nullptr, nullptr, v, 2, &farVertex, 0, &d, nullptr, 3); }},
      {"mask of 24 bits", [&] { return EngPlgBlt(trg.so(), s.rgb.so(), s.rgb.so(), nullptr, nullptr, nullptr, nullptr, p, &inside, nullptr, COLORONCOLOR); }},
      {"unknown stretching mode", [&] { return EngPlgBlt(trg.so(), s.rgb.so(), nullptr, nullptr, nullptr, nullptr, nullptr, p, &inside, nullptr, 0); }},
      {"not a surface", [&] { SURFOBJ fake = *trg.so(); return EngAlphaBlend(&fake, s.rgb.so(), nullptr, nullptr, &d, &inside, &constant); }},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    SetLastError(kPoison);
    EXPECT_FALSE(rows[i].call()) << i << " " << rows[i].what;
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER) << i << " " << rows[i].what;
  }
}

// The test state refuses bitmaps the engine would allocate above a size: a fallback on a device
// then fails before it calls the library; caller bits are not counted.
TEST(EngFallback, BitmapLimitRefusesTemporaries) {
  Sources s;
  ZeptEngSetBitmapLimit(200);
  SetLastError(kPoison);
  EXPECT_EQ(EngCreateBitmap(SIZEL{16, 16}, 0, BMF_24BPP, BMF_TOPDOWN, nullptr), nullptr);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_NOT_ENOUGH_MEMORY);
  HBITMAP small = EngCreateBitmap(SIZEL{4, 4}, 0, BMF_24BPP, BMF_TOPDOWN, nullptr);
  EXPECT_NE(small, nullptr);
  std::vector<uint8_t> bits(16 * 48);
  HBITMAP own = EngCreateBitmap(SIZEL{16, 16}, 48, BMF_24BPP, BMF_TOPDOWN, bits.data());
  EXPECT_NE(own, nullptr);
  {
    Device dev(HOOK_COPYBITS);
    RECTL d = {0, 0, 16, 16}, r = {0, 0, 8, 8};
    BLENDOBJ b = Blend(128, 0);
    SetLastError(kPoison);
    EXPECT_FALSE(EngAlphaBlend(dev.so, s.rgb.so(), nullptr, nullptr, &d, &r, &b));
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_NOT_ENOUGH_MEMORY);
    EXPECT_TRUE(dev.calls.empty());
  }
  ZeptEngSetBitmapLimit(0);
  HBITMAP big = EngCreateBitmap(SIZEL{16, 16}, 0, BMF_24BPP, BMF_TOPDOWN, nullptr);
  EXPECT_NE(big, nullptr);
  for (HBITMAP h : {small, own, big})
    if (h) EngDeleteSurface((HSURF)h);
}

}  // namespace

}  // namespace test_eng_fallback
