// Raster output of GDI bitmaps on a Pdev of the test printer: which source goes out straight and
// which through a copy, the records each operation writes (read back by the independent
// job-stream reader), masks, mirrored and reduced stretches, the row-by-row way out when no
// temporary bitmap can be made, hostile rectangles and origins, and the band loop of
// raster-only printing sending each band.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gr64/lib/raster/raster.h"
#include "gr64/lib/surface/surface.h"
#include "tests/gr64/pdev_test_support.h"
#include "tools/zeptsim/jobdecode/job_decode.h"

namespace test_raster_out {

namespace {

struct MemoryChannel {
  std::vector<BYTE> bytes;
  static BOOL WINAPI Write(HANDLE handle, LPVOID data, DWORD size, LPDWORD written) {
    auto *self = static_cast<MemoryChannel *>(handle);
    const BYTE *p = static_cast<const BYTE *>(data);
    self->bytes.insert(self->bytes.end(), p, p + size);
    *written = size;
    return TRUE;
  }
};

DWORD U32(const std::vector<BYTE> &b, size_t at) {
  return DWORD(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | DWORD(b[at + 3]) << 24);
}

// An engine bitmap, locked, filled row by row by `pixel` (the byte at x of row y, x counting
// bytes), deleted at the end of its scope.
struct Bitmap {
  HBITMAP handle = nullptr;
  SURFOBJ *so = nullptr;
  Bitmap(ULONG format, LONG cx, LONG cy, bool topDown, const std::function<BYTE(LONG, LONG)> &pixel) {
    handle = EngCreateBitmap(SIZEL{cx, cy}, 0, format, topDown ? BMF_TOPDOWN : 0, nullptr);
    if (!handle) return;
    so = EngLockSurface(reinterpret_cast<HSURF>(handle));
    const LONG bytes = LONG((LONGLONG(cx) * BitsOf(format) + 7) / 8);
    for (LONG y = 0; y < cy; y++) {
      BYTE *row = static_cast<BYTE *>(so->pvScan0) + LONGLONG(so->lDelta) * y;
      for (LONG x = 0; x < bytes; x++) row[x] = pixel(x, y);
    }
  }
  ~Bitmap() {
    if (so) EngUnlockSurface(so);
    if (handle) EngDeleteSurface(reinterpret_cast<HSURF>(handle));
  }
  static LONG BitsOf(ULONG format) {
    switch (format) {
      case BMF_1BPP: return 1;
      case BMF_4BPP: return 4;
      case BMF_8BPP: return 8;
      case BMF_16BPP: return 16;
      case BMF_24BPP: return 24;
      default: return 32;
    }
  }
};

// A translation by table.
struct Table {
  std::vector<ULONG> entries;
  XLATEOBJ xlate = {};
  explicit Table(std::vector<ULONG> e, FLONG extra = 0) : entries(std::move(e)) {
    xlate.flXlate = XO_TABLE | extra;
    xlate.cEntries = ULONG(entries.size());
    xlate.pulXlate = entries.data();
  }
};
std::vector<ULONG> GreyRamp(DWORD n) {
  std::vector<ULONG> t(n);
  for (DWORD i = 0; i < n; i++) {
    DWORD v = i * 255 / (n - 1);
    t[i] = v | v << 8 | v << 16;
  }
  return t;
}

// The pixel bytes of the test sources: distinct for every byte of a small bitmap.
BYTE Px(LONG x, LONG y) { return BYTE(1 + x + 16 * y); }

// The rows a record should carry: `rows` rows of `bytes` bytes picked by `at` (source byte of
// record row r, byte i), each padded to 4.
std::vector<BYTE> Rows(LONG rows, LONG bytes, const std::function<BYTE(LONG, LONG)> &at) {
  std::vector<BYTE> v;
  for (LONG r = 0; r < rows; r++) {
    for (LONG i = 0; i < bytes; i++) v.push_back(at(i, r));
    while (v.size() % 4) v.push_back(0);
  }
  return v;
}

class RasterOutTest : public pdevtest::PdevTest {
 protected:
  void SetUp() override {
    pdevtest::PdevTest::SetUp();
    pdevtest::Enabled e = Enable();
    ASSERT_NE(e.pdev, nullptr);
    pdev = e.pdev;
    Complete(pdev);
    pdev->settings.emfSpool = 0;
    Colour(true);
    pdev->stream.channel = {reinterpret_cast<HMODULE>(1), &channel, MemoryChannel::Write};
  }
  void TearDown() override {
    if (pdev && PdevIsValid(pdev)) {
      pdev->stream.pdev.poolAlloc = savedAlloc ? savedAlloc : pdev->stream.pdev.poolAlloc;
      StreamFreeBlocks(&pdev->stream);
      StreamReset(&pdev->stream);
      pdev->stream.channel = {};
    }
    pdevtest::PdevTest::TearDown();
  }
  // A colour page on a colour machine, or grey output.
  void Colour(bool colour) {
    pdev->settings.colorMachine = colour ? 1 : 0;
    pdev->settings.color = colour ? DMCOLOR_COLOR : DMCOLOR_MONOCHROME;
  }
  // The records written since the last call.
  std::vector<jobdecode::Record> Records() {
    EXPECT_TRUE(StreamFlush(&pdev->stream));
    jobdecode::Result r = jobdecode::Decode(channel.bytes.data(), channel.bytes.size(), false);
    EXPECT_TRUE(r.ok) << r.error << " at " << r.errorOffset;
    channel.bytes.clear();
    return r.records;
  }
  void RefuseTemporaries() { pdev->hdev = nullptr; }  // a temporary cannot be tied to the device
  void RefusePoolBlocks() {
    savedAlloc = pdev->stream.pdev.poolAlloc;
    pdev->stream.pdev.poolAlloc = [](void *, SIZE_T) -> void * { return nullptr; };
  }

  Pdev *pdev = nullptr;
  MemoryChannel channel;
  void *(*savedAlloc)(void *, SIZE_T) = nullptr;
};

// What a raster record says, for comparison.
struct Image {
  BYTE b1, b2, b3;
  RECTL dest;
  LONG srcX, srcY;
  DWORD width, rows;
  DWORD paletteBytes;
  std::vector<BYTE> rowBytes;
};

std::string Check(const jobdecode::Record &rec, const Image &e) {
  const std::vector<BYTE> &b = rec.bytes;
  if (rec.opcode != 0x20) return "opcode " + std::to_string(rec.opcode);
  std::string s;
  auto field = [&](const char *name, DWORD got, DWORD want) {
    if (got != want) s += std::string(" ") + name + "=" + std::to_string(LONG(got)) + " want " + std::to_string(LONG(want));
  };
  field("b1", b[1], e.b1);
  field("flags", b[2], e.b2);
  field("b3", b[3], e.b3);
  field("left", U32(b, 8), DWORD(e.dest.left));
  field("top", U32(b, 12), DWORD(e.dest.top));
  field("right", U32(b, 16), DWORD(e.dest.right));
  field("bottom", U32(b, 20), DWORD(e.dest.bottom));
  field("srcX", U32(b, 24), DWORD(e.srcX));
  field("srcY", U32(b, 28), DWORD(e.srcY));
  field("width", U32(b, 32), e.width);
  field("rows", U32(b, 36), e.rows);
  field("x", U32(b, 40), DWORD(e.dest.left));
  field("y", U32(b, 44), DWORD(e.dest.top));
  field("cx", U32(b, 48), DWORD(e.dest.right - e.dest.left));
  field("cy", U32(b, 52), DWORD(e.dest.bottom - e.dest.top));
  const size_t at = 56 + e.paletteBytes;
  if (b.size() < at + e.rowBytes.size() ||
      !std::equal(e.rowBytes.begin(), e.rowBytes.end(), b.begin() + LONG(at)))
    s += " rows differ";
  return s;
}

// RasterCopyOut: a source of a printable format, the size sent and origin 0,0 goes out from its
// own rows; a 24-bit cut goes out straight from the source's rows; anything else through a copy.
TEST_F(RasterOutTest, CopiesGoOutStraightOrThroughACopy) {
  struct Case {
    const char *name;
    ULONG format;
    LONG cx, cy;
    bool topDown, colour, rasterOnly;
    std::vector<ULONG> table;  // none: no translation
    POINTL origin;
    RECTL dest;
    Image expected;
  };
  const auto rows24 = [](LONG x0, LONG y0, LONG w, LONG h) {
    return Rows(h, 3 * w, [=](LONG i, LONG r) { return Px(3 * x0 + i, y0 + r); });
  };
  const Case kCases[] = {
      {"24 bits as they are", BMF_24BPP, 3, 2, true, true, false, {}, {0, 0}, {10, 20, 13, 22},
       {0, 0x24, 0, {10, 20, 13, 22}, 0, 0, 3, 2, 0, rows24(0, 0, 3, 2)}},
      {"a bottom-up source reads the same", BMF_24BPP, 3, 2, false, true, false, {}, {0, 0}, {10, 20, 13, 22},
       {0, 0x24, 0, {10, 20, 13, 22}, 0, 0, 3, 2, 0, rows24(0, 0, 3, 2)}},
      {"24 bits in raster-only mode on grey output", BMF_24BPP, 3, 2, true, false, true, {}, {0, 0}, {0, 0, 3, 2},
       {0, 0x32, 0x04, {0, 0, 3, 2}, 0, 0, 3, 2, 0,
        Rows(2, 3, [](LONG i, LONG r) { return BYTE((306 * Px(3 * i + 2, r) + 601 * Px(3 * i + 1, r) + 117 * Px(3 * i, r)) >> 10); })}},
      // A cut of a 24-bit source: one record from the source's rows, never grey, no mark.
      {"24-bit cut", BMF_24BPP, 4, 3, false, false, true, {}, {1, 1}, {5, 6, 7, 8},
       {0, 0x24, 0, {5, 6, 7, 8}, 0, 0, 2, 2, 0, rows24(1, 1, 2, 2)}},
      {"24-bit cut, edges given the other way round", BMF_24BPP, 4, 3, true, true, false, {}, {2, 0}, {7, 8, 5, 5},
       {0, 0x24, 0, {5, 5, 7, 8}, 0, 0, 2, 3, 0, rows24(2, 0, 2, 3)}},
      // 5
      {"32 bits copied to 24", BMF_32BPP, 2, 2, true, true, false, {}, {0, 0}, {0, 0, 2, 2},
       {0, 0x24, 0, {0, 0, 2, 2}, 0, 0, 2, 2, 0,
        Rows(2, 6, [](LONG i, LONG r) { return Px(4 * (i / 3) + i % 3, r); })}},
      {"8 bits with the grey ramp: no palette", BMF_8BPP, 5, 1, true, true, false, GreyRamp(256), {0, 0},
       {0, 0, 5, 1}, {0, 0x22, 0, {0, 0, 5, 1}, 0, 0, 5, 1, 0, Rows(1, 5, Px)}},
      {"8 bits with two colours: 256-entry palette", BMF_8BPP, 5, 1, true, true, false, {0xFF0000, 0x0000FF}, {0, 0},
       {0, 0, 5, 1}, {0, 0x02, 0, {0, 0, 5, 1}, 0, 0, 5, 1, 768, Rows(1, 5, Px)}},
      {"8 bits from an origin inside: a copy of the part there", BMF_8BPP, 5, 3, true, true, false, GreyRamp(256),
       {3, 1}, {0, 0, 10, 10}, {0, 0x22, 0, {0, 0, 2, 2}, 0, 0, 2, 2, 0,
        Rows(2, 2, [](LONG i, LONG r) { return Px(3 + i, 1 + r); })}},
      {"one bit, black and white: no palette", BMF_1BPP, 16, 1, true, true, false, GreyRamp(2), {0, 0},
       {0, 0, 16, 1}, {0, 0x20, 0, {0, 0, 16, 1}, 0, 0, 16, 1, 0, Rows(1, 2, Px)}},
      // 10
      {"one bit, two colours: palette and the two-byte shift", BMF_1BPP, 16, 2, true, true, false,
       {0xFF0000, 0x0000FF}, {0, 0}, {0, 0, 16, 2},
       {0, 0x00, 0, {0, 0, 16, 2}, 0, 0, 16, 2, 6, Rows(2, 2, Px)}},
  };
  for (size_t i = 0; i < std::size(kCases); i++) {
    const Case &c = kCases[i];
    Colour(c.colour);
    pdev->settings.rasterOnly = c.rasterOnly;
    Bitmap source(c.format, c.cx, c.cy, c.topDown, Px);
    ASSERT_NE(source.so, nullptr) << "case " << i;
    Table table(c.table);
    POINTL origin = c.origin;
    RECTL dest = c.dest;
    EXPECT_TRUE(RasterCopyOut(pdev, c.table.empty() ? nullptr : &table.xlate, source.so, &origin, &dest))
        << "case " << i << " " << c.name;
    std::vector<jobdecode::Record> records = Records();
    ASSERT_EQ(records.size(), 1u) << "case " << i << " " << c.name;
    EXPECT_EQ(Check(records[0], c.expected), "") << "case " << i << " " << c.name;
  }
}

// The writer follows the settings at document start: print methods 5 and 7, the API-use flag
// and the judge-hook item choose the single-piece writer, which sends the rows as they are; the
// chunked writer turns a 24-bit image into grey for grey output.
TEST_F(RasterOutTest, TheWriterFollowsTheDocumentSettings) {
  struct Case {
    const char *name;
    DWORD printMethod, apiUse, judgeHook;
    BYTE flags;
  };
  const Case kCases[] = {
      {"chunked", 0, 0, 0, 0x32},       {"print method 5", 5, 0, 0, 0x24}, {"print method 7", 7, 0, 0, 0x24},
      {"API-use flag", 0, 1, 0, 0x24},  {"judge hook", 0, 0, 1, 0x24},     {"print method 6", 6, 0, 0, 0x32},
  };
  for (size_t i = 0; i < std::size(kCases); i++) {
    const Case &c = kCases[i];
    Colour(false);
    pdev->settings.rasterOnly = 1;
    pdev->settings.printMethod = c.printMethod;
    pdev->settings.apiUseFlag = c.apiUse;
    pdev->settings.judgeHook = c.judgeHook;
    Bitmap source(BMF_24BPP, 2, 2, true, Px);
    POINTL origin = {0, 0};
    RECTL dest = {0, 0, 2, 2};
    EXPECT_TRUE(RasterCopyOut(pdev, nullptr, source.so, &origin, &dest)) << "case " << i << " " << c.name;
    std::vector<jobdecode::Record> records = Records();
    ASSERT_EQ(records.size(), 1u) << "case " << i << " " << c.name;
    EXPECT_EQ(records[0].bytes[2], c.flags) << "case " << i << " " << c.name;
    EXPECT_EQ(records[0].bytes[3], 0x04) << "case " << i << " " << c.name << ": the raster-only mark";
  }
}

// RasterBltOut: the source of a bit-block transfer keeps 24 bits on grey output; a masked
// transfer sends the mask first (ROP 0xEE), set bits marking the pixels to paint, then the
// masked source (ROP 0x88).
TEST_F(RasterOutTest, BitBlockTransferSources) {
  struct Case {
    const char *name;
    ROP4 rop4;
    bool masked;
    std::vector<BYTE> maskRow;   // the mask image's first row
    std::vector<BYTE> imageRow;  // the image's first row
  };
  // The source: 8 pixels of one-bit... 24 bits wide 8 × 1, pixel x holding bytes Px(3x..3x+2).
  // The mask: its first four pixels set.
  const std::vector<BYTE> source = Rows(1, 24, [](LONG i, LONG) { return Px(i, 0); });
  std::vector<BYTE> sourceWhereClear = source, sourceWhereSet = source;
  for (int k = 0; k < 12; k++) sourceWhereClear[k] = 0xFF;
  for (int k = 12; k < 24; k++) sourceWhereSet[k] = 0xFF;
  const Case kCases[] = {
      {"unmasked", 0xCCCC, false, {}, source},
      {"source where the mask is set", 0xAACC, true, {0xF0, 0, 0, 0}, sourceWhereSet},
      {"source where the mask is clear", 0xCCAA, true, {0x0F, 0, 0, 0}, sourceWhereClear},
      {"a mask without a masking ROP is ignored", 0xCCCC, true, {}, source},
  };
  for (size_t i = 0; i < std::size(kCases); i++) {
    const Case &c = kCases[i];
    Colour(false);
    pdev->draw.ropValid = 0;
    Bitmap src(BMF_24BPP, 8, 1, true, Px);
    Bitmap mask(BMF_1BPP, 8, 1, true, [](LONG, LONG) { return BYTE(0xF0); });
    RECTL target = {30, 40, 38, 41};
    POINTL origin = {0, 0}, maskOrigin = {0, 0};
    EXPECT_TRUE(RasterBltOut(pdev, nullptr, src.so, &target, &origin, c.masked ? mask.so : nullptr, &maskOrigin,
                             c.rop4))
        << "case " << i << " " << c.name;
    std::vector<jobdecode::Record> records = Records();
    const bool maskSent = !c.maskRow.empty();
    ASSERT_EQ(records.size(), maskSent ? 4u : 1u) << "case " << i << " " << c.name;
    size_t k = 0;
    if (maskSent) {
      EXPECT_EQ(records[0].bytes, (std::vector<BYTE>{0x31, 0xEE, 0, 0})) << "case " << i;
      EXPECT_EQ(Check(records[1], {0, 0x20, 0, {30, 40, 38, 41}, 0, 0, 8, 1, 0, c.maskRow}), "") << "case " << i;
      EXPECT_EQ(records[2].bytes, (std::vector<BYTE>{0x31, 0x88, 0, 0})) << "case " << i;
      k = 3;
    }
    EXPECT_EQ(Check(records[k], {0, 0xA4, 0, {30, 40, 38, 41}, 0, 0, 8, 1, 0, c.imageRow}), "")
        << "case " << i << " " << c.name;
  }
}

// RasterStretchOut: a source sent whole is stretched by the printer; a mirrored destination, a
// part of the source or a host reduction goes through a copy; without temporaries a 24-bit
// source goes out row by row and a one-bit one fails.
TEST_F(RasterOutTest, Stretches) {
  struct Case {
    const char *name;
    ULONG format;
    LONG cx, cy;
    RECTL dest, src;
    bool reduce, noTemporaries;
    BOOL ok;
    Image expected;
  };
  // Record rows of w × h pixels: pixel (x, y) from source pixel (x·step + offset, y·step + offset),
  // x counted from the right when mirrored. The engine samples a reduction at pixel centres.
  const auto rows24 = [](LONG w, LONG h, LONG step, bool mirror, LONG offset = 0) {
    return Rows(h, 3 * w, [=](LONG i, LONG r) {
      LONG px = i / 3;
      if (mirror) px = w - 1 - px;
      return Px(3 * (px * step + offset) + i % 3, r * step + offset);
    });
  };
  const Case kCases[] = {
      {"whole source stretched by the printer", BMF_24BPP, 3, 1, {100, 100, 106, 102}, {0, 0, 3, 1}, false, false, TRUE,
       {0, 0x24, 0, {100, 100, 106, 102}, 0, 0, 3, 1, 0, rows24(3, 1, 1, false)}},
      {"mirrored: a flipped copy, positive width", BMF_24BPP, 3, 1, {103, 100, 100, 101}, {0, 0, 3, 1}, false, false,
       TRUE, {0, 0x24, 0, {100, 100, 103, 101}, 0, 0, 3, 1, 0, rows24(3, 1, 1, true)}},
      {"source rectangle clamped into the bitmap", BMF_24BPP, 3, 2, {0, 0, 3, 2}, {-5, -5, 30, 30}, false, false, TRUE,
       {0, 0x24, 0, {0, 0, 3, 2}, 0, 0, 3, 2, 0, rows24(3, 2, 1, false)}},
      {"reduced on the host to the destination size", BMF_24BPP, 4, 4, {0, 0, 2, 2}, {0, 0, 4, 4}, true, false, TRUE,
       {0, 0x24, 0, {0, 0, 2, 2}, 0, 0, 2, 2, 0, rows24(2, 2, 2, false, 1)}},
      {"without temporaries: rows as they are", BMF_24BPP, 3, 1, {103, 100, 100, 101}, {0, 0, 3, 1}, false, true,
       TRUE, {0, 0x24, 0, {100, 100, 103, 101}, 0, 0, 3, 1, 0, rows24(3, 1, 1, false)}},
      // 5
      {"one bit without temporaries", BMF_1BPP, 32, 8, {0, 0, -32, 8}, {0, 0, 32, 8}, false, true, FALSE, {}},
      {"an empty source", BMF_24BPP, 3, 1, {0, 0, 3, 1}, {3, 0, 3, 1}, false, false, FALSE, {}},
  };
  for (size_t i = 0; i < std::size(kCases); i++) {
    const Case &c = kCases[i];
    pdev->settings.pageUnscaled = c.reduce;
    pdev->draw.ropValid = 1;
    pdev->draw.rop3 = 0xCC;
    HDEV hdev = pdev->hdev;
    if (c.noTemporaries) RefuseTemporaries();
    Bitmap source(c.format, c.cx, c.cy, false, Px);
    ASSERT_NE(source.so, nullptr) << "case " << i;
    RECTL dest = c.dest, src = c.src;
    EXPECT_EQ(RasterStretchOut(pdev, nullptr, source.so, nullptr, nullptr, &dest, &src, nullptr, nullptr, 0xCCCC), c.ok)
        << "case " << i << " " << c.name;
    pdev->hdev = hdev;
    std::vector<jobdecode::Record> records = Records();
    ASSERT_EQ(records.size(), c.ok ? 1u : 0u) << "case " << i << " " << c.name;
    if (c.ok) {
      EXPECT_EQ(Check(records[0], c.expected), "") << "case " << i << " " << c.name;
    }
  }
}

// A masked stretch: the mask image (inverted for 0xCCAA) at the destination with the source's
// size, then the source painted where the mask is clear, white elsewhere, stretched by the
// printer.
TEST_F(RasterOutTest, AMaskedStretch) {
  Bitmap source(BMF_24BPP, 4, 1, true, Px);
  Bitmap mask(BMF_1BPP, 4, 1, true, [](LONG, LONG) { return BYTE(0xC0); });  // pixels 0 and 1 set
  RECTL dest = {0, 0, 8, 2}, src = {0, 0, 4, 1};
  POINTL maskOrigin = {0, 0};
  pdev->draw.ropValid = 0;
  ASSERT_TRUE(RasterStretchOut(pdev, nullptr, source.so, nullptr, nullptr, &dest, &src, mask.so, &maskOrigin, 0xCCAA));
  std::vector<jobdecode::Record> records = Records();
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0].bytes, (std::vector<BYTE>{0x31, 0xEE, 0, 0}));
  EXPECT_EQ(Check(records[1], {0, 0x20, 0, {0, 0, 8, 2}, 0, 0, 4, 1, 0, {0x30, 0, 0, 0}}), "");
  EXPECT_EQ(records[2].bytes, (std::vector<BYTE>{0x31, 0x88, 0, 0}));
  std::vector<BYTE> row = Rows(1, 12, [](LONG i, LONG) { return i < 6 ? BYTE(0xFF) : Px(i, 0); });
  EXPECT_EQ(Check(records[3], {0, 0x24, 0, {0, 0, 8, 2}, 0, 0, 4, 1, 0, row}), "");
}

// A stretch whose copy finds no room for a temporary bitmap of its size: a one- or four-bit
// source is tried at 1/2, 1/3, 1/4 and 1/5 of its size and sent reduced from the first that can
// be made; none, or a size that reduces to nothing, fails.
TEST_F(RasterOutTest, AStretchWithoutRoomIsReduced) {
  struct Case {
    const char *name;
    ULONG format;
    LONG cx, cy;
    ULONGLONG limit;  // bytes of the largest bitmap the engine makes
    BOOL ok;
    DWORD width, rows;
  };
  const Case kCases[] = {
      {"one bit at half size", BMF_1BPP, 64, 64, 200, TRUE, 32, 32},      // 512 bytes refused, 128 made
      {"one bit at a third", BMF_1BPP, 64, 64, 100, TRUE, 21, 21},        // 128 refused, 84 made
      {"four bits at a third", BMF_4BPP, 50, 50, 399, TRUE, 16, 16},     // 400 bytes refused, 128 made
      {"no size fits", BMF_1BPP, 64, 64, 10, FALSE, 0, 0},
      {"too small to reduce", BMF_1BPP, 1, 1, 1, FALSE, 0, 0},
  };
  for (size_t i = 0; i < std::size(kCases); i++) {
    const Case &c = kCases[i];
    Bitmap source(c.format, c.cx, c.cy, true, Px);
    ASSERT_NE(source.so, nullptr) << "case " << i;
    RECTL dest = {c.cx, 0, 0, c.cy}, src = {0, 0, c.cx, c.cy};  // mirrored: a copy is needed
    ZeptEngSetBitmapLimit(c.limit);
    const BOOL ok = RasterStretchOut(pdev, nullptr, source.so, nullptr, nullptr, &dest, &src, nullptr, nullptr, 0xCCCC);
    ZeptEngSetBitmapLimit(0);
    EXPECT_EQ(ok, c.ok) << "case " << i << " " << c.name;
    std::vector<jobdecode::Record> records = Records();
    ASSERT_EQ(records.size(), c.ok ? 1u : 0u) << "case " << i << " " << c.name;
    if (!c.ok) continue;
    const std::vector<BYTE> &b = records[0].bytes;
    EXPECT_EQ(b[1], 0x02) << "case " << i << ": reduced on the host";
    EXPECT_EQ(U32(b, 32), c.width) << "case " << i << " " << c.name;
    EXPECT_EQ(U32(b, 36), c.rows) << "case " << i << " " << c.name;
    EXPECT_EQ(U32(b, 16) - U32(b, 8), DWORD(c.cx)) << "case " << i << ": the destination keeps its size";
  }
}

// RasterRowsOut of 8- and 24-bit sources: the rows of the source rectangle, cut at its left edge,
// unscaled, one reservation each; an 8-bit source with its translation's palette unless the
// caller says it is the grey ramp.
TEST_F(RasterOutTest, RowsOfTheSourceRectangle) {
  struct Case {
    const char *name;
    ULONG format;
    bool topDown;
    RECTL src;
    BOOL greyRamp;
    Image expected;
  };
  const RECTL dest = {50, 60, 10, 20};  // given the other way round
  const Case kCases[] = {
      {"24 bits from inside", BMF_24BPP, false, {1, 1, 3, 3}, FALSE,
       {0, 0x24, 0, {10, 20, 50, 60}, 0, 0, 2, 2, 0, Rows(2, 6, [](LONG i, LONG r) { return Px(3 + i, 1 + r); })}},
      {"8 bits with a palette", BMF_8BPP, true, {2, 0, 5, 1}, FALSE,
       {0, 0x02, 0, {10, 20, 50, 60}, 0, 0, 3, 1, 768, Rows(1, 3, [](LONG i, LONG r) { return Px(2 + i, r); })}},
      {"8 bits of the grey ramp", BMF_8BPP, true, {2, 0, 5, 1}, TRUE,
       {0, 0x22, 0, {10, 20, 50, 60}, 0, 0, 3, 1, 0, Rows(1, 3, [](LONG i, LONG r) { return Px(2 + i, r); })}},
  };
  for (size_t i = 0; i < std::size(kCases); i++) {
    const Case &c = kCases[i];
    Colour(false);  // the row writer never converts to grey
    Bitmap source(c.format, 5, 4, c.topDown, Px);
    Table table({0xFF0000, 0x00FF00, 0x0000FF});
    RECTL d = dest, src = c.src;
    BYTE *record = RasterRowsOut(pdev, source.so, &d, &src, &table.xlate, nullptr, nullptr, c.greyRamp);
    ASSERT_NE(record, nullptr) << "case " << i << " " << c.name;
    EXPECT_EQ(pdev->stream.records, int(1 + c.expected.rows)) << "case " << i << " " << c.name;
    std::vector<jobdecode::Record> records = Records();
    ASSERT_EQ(records.size(), 1u) << "case " << i << " " << c.name;
    EXPECT_EQ(Check(records[0], c.expected), "") << "case " << i << " " << c.name;
  }
}

// RasterRowsOut of a 32-bit source: each row converted to 24 bits; a source shrunk in both
// directions is halved, every second row and pixel, exactly rows / 2 rows for an odd height.
TEST_F(RasterOutTest, RowsOf32BitSources) {
  struct Case {
    const char *name;
    LONG cx, cy;
    RECTL dest;
    bool halved;
    DWORD width, rows;
  };
  const Case kCases[] = {
      {"odd height halved", 4, 5, {0, 0, 2, 2}, true, 2, 2},
      {"wider destination: not halved", 4, 5, {0, 0, 8, 2}, false, 4, 5},
      {"one pixel halved to nothing", 1, 1, {0, 0, 0, 0}, true, 0, 0},
  };
  for (size_t i = 0; i < std::size(kCases); i++) {
    const Case &c = kCases[i];
    Bitmap source(BMF_32BPP, c.cx, c.cy, true, Px);
    RECTL dest = c.dest, src = {0, 0, c.cx, c.cy};
    BYTE *record = RasterRowsOut(pdev, source.so, &dest, &src, nullptr, nullptr, nullptr, FALSE);
    std::vector<jobdecode::Record> records = Records();
    if (c.width == 0) {
      EXPECT_EQ(record, nullptr) << "case " << i << " " << c.name;
      EXPECT_TRUE(records.empty()) << "case " << i << " " << c.name;
      continue;
    }
    ASSERT_NE(record, nullptr) << "case " << i << " " << c.name;
    ASSERT_EQ(records.size(), 1u) << "case " << i << " " << c.name;
    const LONG step = c.halved ? 2 : 1;
    Image e = {BYTE(c.halved ? 2 : 0), 0x24, 0, dest, 0, 0, c.width, c.rows, 0,
               Rows(LONG(c.rows), LONG(3 * c.width), [=](LONG k, LONG r) { return Px(4 * step * (k / 3) + k % 3, step * r); })};
    EXPECT_EQ(Check(records[0], e), "") << "case " << i << " " << c.name;
  }
}

// Hostile input fails cleanly and writes nothing: origins outside the source, sources that are
// not GDI bitmaps, sizes no bitmap holds, and temporaries that cannot be made.
TEST_F(RasterOutTest, HostileInputFailsCleanly) {
  Bitmap src24(BMF_24BPP, 4, 4, true, Px);
  Bitmap src1(BMF_1BPP, 32, 4, true, Px);
  SURFOBJ device = *src24.so;
  device.iType = STYPE_DEVICE;
  device.pvScan0 = nullptr;
  struct Case {
    const char *name;
    std::function<BOOL(Pdev *)> call;
  };
  const Case kCases[] = {
      {"copy from an origin right of the source",
       [&](Pdev *p) { POINTL o = {4, 0}; RECTL d = {0, 0, 4, 4}; return RasterCopyOut(p, nullptr, src24.so, &o, &d); }},
      {"copy from a negative origin",
       [&](Pdev *p) { POINTL o = {0, -1}; RECTL d = {0, 0, 1, 1}; return RasterCopyOut(p, nullptr, src1.so, &o, &d); }},
      {"copy of an empty rectangle",
       [&](Pdev *p) { POINTL o = {0, 0}; RECTL d = {5, 5, 5, 9}; return RasterCopyOut(p, nullptr, src1.so, &o, &d); }},
      {"copy from a device surface",
       [&](Pdev *p) { POINTL o = {0, 0}; RECTL d = {0, 0, 4, 4}; return RasterCopyOut(p, nullptr, &device, &o, &d); }},
      {"blit from an origin below the source",
       [&](Pdev *p) { POINTL o = {0, 9}; RECTL t = {0, 0, 4, 4};
                      return RasterBltOut(p, nullptr, src24.so, &t, &o, nullptr, nullptr, 0xCCCC); }},
      // 5
      {"blit of a huge rectangle",
       [&](Pdev *p) { POINTL o = {0, 0}; RECTL t = {-0x7FFFFFFF, 0, 0x7FFFFFFF, 4};
                      return RasterBltOut(p, nullptr, src24.so, &t, &o, nullptr, nullptr, 0xCCCC); }},
      {"blit from a device surface",
       [&](Pdev *p) { POINTL o = {0, 0}; RECTL t = {0, 0, 4, 4};
                      return RasterBltOut(p, nullptr, &device, &t, &o, nullptr, nullptr, 0xCCCC); }},
      {"blit without temporaries",
       [&](Pdev *p) { p->hdev = nullptr; POINTL o = {1, 0}; RECTL t = {0, 0, 2, 2};
                      return RasterBltOut(p, nullptr, src24.so, &t, &o, nullptr, nullptr, 0xCCCC); }},
      {"stretch onto a huge rectangle",
       [&](Pdev *p) { RECTL d = {0x7FFFFFFF, 0, -0x7FFFFFFF, 4}, s = {0, 0, 4, 4};
                      return RasterStretchOut(p, nullptr, src24.so, nullptr, nullptr, &d, &s, nullptr, nullptr, 0xCCCC); }},
      {"stretch from a device surface",
       [&](Pdev *p) { RECTL d = {0, 0, 4, 4}, s = {0, 0, 4, 4};
                      return RasterStretchOut(p, nullptr, &device, nullptr, nullptr, &d, &s, nullptr, nullptr, 0xCCCC); }},
      // 10
      {"rows of a source rectangle outside the bitmap",
       [&](Pdev *p) { RECTL d = {0, 0, 4, 4}, s = {2, 2, 6, 6};
                      return BOOL(RasterRowsOut(p, src24.so, &d, &s, nullptr, nullptr, nullptr, FALSE) != nullptr); }},
      {"rows of a one-bit source",
       [&](Pdev *p) { RECTL d = {0, 0, 4, 4}, s = {0, 0, 4, 4};
                      return BOOL(RasterRowsOut(p, src1.so, &d, &s, nullptr, nullptr, nullptr, FALSE) != nullptr); }},
      {"a cut reaching past the bitmap",
       [&](Pdev *p) { POINTL o = {1, 1}; RECTL d = {0, 0, 4, 4};
                      return BOOL(RasterCropOut24(p, src24.so, &o, &d) != nullptr); }},
  };
  for (size_t i = 0; i < std::size(kCases); i++) {
    HDEV hdev = pdev->hdev;
    EXPECT_FALSE(kCases[i].call(pdev)) << "case " << i << " " << kCases[i].name;
    pdev->hdev = hdev;
    EXPECT_EQ(pdev->stream.buffered, 0u) << "case " << i << " " << kCases[i].name;
    EXPECT_EQ(pdev->flags & PDEV_WRITE_FAILED, 0u) << "case " << i << " " << kCases[i].name;
  }
  // A temporary is refused for sizes no bitmap holds, and leaves nothing behind.
  HBITMAP bitmap = reinterpret_cast<HBITMAP>(1);
  EXPECT_EQ(TempSurfaceCreate(pdev, 0x7FFFFFFF, 0x7FFFFFFF, BMF_24BPP, &bitmap), nullptr);
  EXPECT_EQ(bitmap, nullptr);
  EXPECT_EQ(TempSurfaceCreate(pdev, 4, 0, BMF_24BPP, &bitmap), nullptr);
  SURFOBJ *temp = TempSurfaceCreate(pdev, 5, 3, BMF_4BPP, &bitmap);
  ASSERT_NE(temp, nullptr);
  EXPECT_EQ(temp->sizlBitmap.cx, 5);
  EXPECT_EQ(temp->lDelta, 4) << "top-down rows of 20 bits rounded up to 32";
  EXPECT_EQ(temp->iBitmapFormat, ULONG(BMF_4BPP));
  TempSurfaceDelete(temp, bitmap);
}

class BandOutputTest : public RasterOutTest {
 protected:
  // The banding bitmap of a raster-only page of `width` × `length` dots, its loop run to the
  // end; the origins it gave back.
  std::vector<POINTL> RunBands(bool mono, LONG width, LONG length, BOOL *lastResult) {
    pdev->settings.rasterOnly = 1;
    pdev->settings.colorProcess = mono ? 1 : 2;
    pdev->settings.color = mono ? DMCOLOR_MONOCHROME : DMCOLOR_COLOR;
    pdev->bandWidth = width;
    pdev->bandLength = length;
    std::vector<POINTL> origins;
    HSURF hsurf = DrvEnableSurface(reinterpret_cast<DHPDEV>(pdev));
    if (!hsurf) return origins;
    SURFOBJ *so = EngLockSurface(hsurf);
    POINTL origin;
    if (!DrvStartBanding(so, &origin)) return origins;
    for (int bands = 0; bands < 50 && origin.y != -1; bands++) {
      memset(so->pvBits, 0, so->cjBits);  // the engine draws the band black
      *lastResult = DrvNextBand(so, &origin);
      origins.push_back(origin);
    }
    EngUnlockSurface(so);
    return origins;
  }
};

// Each band goes out as one raster image at its place, also the band wholly below a page whose
// length is a multiple of the band height; the band bitmap is drawn black by the test, so the
// rows are all zero.
TEST_F(BandOutputTest, EachBandIsSentAtItsPlace) {
  struct Case {
    const char *name;
    bool mono;
    LONG width, length;
    std::vector<RECTL> bands;
    BYTE flags;
  };
  const Case kCases[] = {
      {"one-bit bands", true, 64, 100, {{0, 0, 64, 100}, {0, 100, 64, 200}}, 0x20},
      {"a page of one and a half bands", true, 4760, 800, {{0, 0, 4760, 544}, {0, 544, 4760, 1088}}, 0x20},
      {"24-bit bands on a colour page", false, 40, 30, {{0, 0, 40, 30}, {0, 30, 40, 60}}, 0x24},
  };
  for (size_t i = 0; i < std::size(kCases); i++) {
    const Case &c = kCases[i];
    BOOL last = FALSE;
    std::vector<POINTL> origins = RunBands(c.mono, c.width, c.length, &last);
    ASSERT_EQ(origins.size(), c.bands.size()) << "case " << i << " " << c.name;
    EXPECT_EQ(origins.back().y, -1) << "case " << i;
    EXPECT_EQ(origins.back().x, -1) << "case " << i;
    std::vector<jobdecode::Record> records = Records();
    std::vector<const jobdecode::Record *> images;
    for (const auto &r : records)
      if (r.opcode == 0x20) images.push_back(&r);
    ASSERT_EQ(images.size(), c.bands.size()) << "case " << i << " " << c.name;
    for (size_t b = 0; b < images.size(); b++) {
      const RECTL &band = c.bands[b];
      const LONG w = band.right - band.left, h = band.bottom - band.top;
      const LONG rowBytes = c.mono ? (w + 31) / 32 * 4 : (3 * w + 3) / 4 * 4;
      Image e = {0, c.flags, 0x04, band, 0, 0, DWORD(w), DWORD(h), 0, std::vector<BYTE>(size_t(rowBytes) * h, 0)};
      EXPECT_EQ(Check(*images[b], e), "") << "case " << i << " band " << b;
    }
    DrvDisableSurface(reinterpret_cast<DHPDEV>(pdev));
  }
}

// A band that cannot be placed fails the page: nothing of it stays buffered, the loop ends and
// the document takes no more bytes.
TEST_F(BandOutputTest, ABandThatCannotBeSentFailsThePage) {
  RefusePoolBlocks();
  BOOL last = TRUE;
  std::vector<POINTL> origins = RunBands(true, 4760, 800, &last);
  ASSERT_EQ(origins.size(), 1u);
  EXPECT_FALSE(last);
  EXPECT_EQ(origins[0].y, -1);
  EXPECT_NE(pdev->flags & PDEV_WRITE_FAILED, 0u);
  EXPECT_EQ(pdev->stream.buffered, 0u);
  DrvDisableSurface(reinterpret_cast<DHPDEV>(pdev));
}

}  // namespace

}  // namespace test_raster_out
