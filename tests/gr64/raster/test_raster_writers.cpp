// Raster record writers: golden bytes of each image form through each writer, the pieces large
// images are placed in, and what a writer failing part-way leaves in the stream. Every stream is
// read back by the independent job-stream reader. Pool blocks are filled with a pattern first,
// so a byte a writer leaves unwritten shows in the bytes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "gr64/lib/raster/raster.h"
#include "gr64/lib/raster/raster_writers.h"
#include "gr64/lib/records/records.h"
#include "gr64/lib/stream/output_stream.h"
#include "tools/zeptsim/jobdecode/job_decode.h"

namespace test_raster_writers {

namespace {

constexpr BYTE kPattern = 0xA5;

// A channel that keeps what it is sent, and can refuse from a given byte on.
struct MemoryChannel {
  std::vector<BYTE> bytes;
  size_t failFrom = SIZE_MAX;
  static BOOL WINAPI Write(HANDLE handle, LPVOID data, DWORD size, LPDWORD written) {
    auto *self = static_cast<MemoryChannel *>(handle);
    *written = 0;
    if (self->bytes.size() + size > self->failFrom) return FALSE;
    const BYTE *p = static_cast<const BYTE *>(data);
    self->bytes.insert(self->bytes.end(), p, p + size);
    *written = size;
    return TRUE;
  }
};

// A pool that fills its blocks with a pattern and can refuse blocks above a size or from the
// n-th allocation on.
struct TestPool {
  size_t refuseAbove = SIZE_MAX;
  int refuseFrom = -1;  // 0-based count of allocations
  int count = 0;
  static void *Alloc(void *pool, SIZE_T size) {
    auto *self = static_cast<TestPool *>(pool);
    const int n = self->count++;
    if (size > self->refuseAbove || (self->refuseFrom >= 0 && n >= self->refuseFrom)) return nullptr;
    void *p = malloc(size);
    if (p) memset(p, kPattern, size);
    return p;
  }
  static void Free(void *, void *block) { free(block); }
};

struct Bytes {
  std::vector<BYTE> v;
  Bytes &b(std::initializer_list<int> list) {
    for (int x : list) v.push_back(BYTE(x));
    return *this;
  }
  Bytes &d(DWORD x) { return b({int(x & 0xFF), int(x >> 8 & 0xFF), int(x >> 16 & 0xFF), int(x >> 24 & 0xFF)}); }
  Bytes &raw(const std::vector<BYTE> &x) {
    v.insert(v.end(), x.begin(), x.end());
    return *this;
  }
  Bytes &zeros(size_t n) {
    v.insert(v.end(), n, 0);
    return *this;
  }
};

std::string HexAround(const std::vector<BYTE> &a, const std::vector<BYTE> &b) {
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) i++;
  std::string s = "lengths " + std::to_string(a.size()) + " / " + std::to_string(b.size()) + ", first difference at " +
                  std::to_string(i) + ":";
  // Got/expected byte pairs around it, "--" past an end.
  auto hex = [](const std::vector<BYTE> &v, size_t k) {
    char buf[4] = "--";
    if (k < v.size()) snprintf(buf, sizeof buf, "%02x", v[k]);
    return std::string(buf);
  };
  for (size_t k = i >= 8 ? i - 8 : 0; k < i + 8 && (k < a.size() || k < b.size()); k++) s += " " + hex(a, k) + "/" + hex(b, k);
  return s;
}

class RasterWritersTest : public ::testing::Test {
 protected:
  void SetUp() override { Restart(); }
  void TearDown() override { Drop(); }
  void Drop() {
    if (!stream) return;
    StreamFreeBlocks(stream);
    delete stream;
    stream = nullptr;
  }
  void Restart() {
    Drop();
    pool = TestPool();
    channel = MemoryChannel();
    flags = 0;
    stream = new OutputStream();
    memset(stream->first.data, kPattern, sizeof stream->first.data);
    stream->pdev = {&flags, &page, &binder, &pool, TestPool::Alloc, TestPool::Free, nullptr};
    stream->channel = {reinterpret_cast<HMODULE>(1), &channel, MemoryChannel::Write};
    StreamReset(stream);
  }
  jobdecode::Result Decoded() {
    EXPECT_TRUE(StreamFlush(stream));
    return jobdecode::Decode(channel.bytes.data(), channel.bytes.size(), false);
  }

  OutputStream *stream = nullptr;
  TestPool pool;
  MemoryChannel channel;
  DWORD flags = 0, page = 2;
  BOOL binder = FALSE;
};

enum Writer { kChunked, kSingle, kRows };
const char *const kWriterNames[] = {"chunked", "single piece", "row by row"};

// Source rows as the surface holds them: `rows` rows of `stride` bytes, each row's pixel bytes
// followed by 0xEE filler that must never reach the record.
std::vector<BYTE> Surface(const std::vector<std::vector<BYTE>> &rows, size_t stride) {
  std::vector<BYTE> s;
  for (const auto &r : rows) {
    s.insert(s.end(), r.begin(), r.end());
    s.insert(s.end(), stride - r.size(), 0xEE);
  }
  return s;
}

const DWORD kRedBlue[2] = {0xFF0000, 0x0000FF};
std::vector<DWORD> Palette16() {
  std::vector<DWORD> p(16);
  for (DWORD i = 0; i < 16; i++) p[i] = i * 0x010203;
  return p;
}
const std::vector<DWORD> kPalette16 = Palette16();

TEST_F(RasterWritersTest, EachFormGivesItsGoldenBytes) {
  struct Case {
    const char *name;
    Writer writer;
    RasterWriteMode mode;  // single piece, grey output, raster only
    DWORD flags, width;
    std::vector<std::vector<BYTE>> rows;  // pixel bytes of each source row, top row first
    bool bottomUp;
    const DWORD *palette;
    // Expected: the three flag bytes, the palette bytes and the rows as the record holds them.
    BYTE b1, b2, b3;
    std::vector<BYTE> paletteBytes, rowBytes;
  };
  const Case kCases[] = {
      {"24-bit on a colour page", kChunked, {FALSE, FALSE, FALSE}, 0x4, 2,
       {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}, false, nullptr,
       0, 0x24, 0, {}, {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0}},
      // White, red, green and blue (blue, green, red bytes) become grey bytes.
      {"24-bit on grey output", kChunked, {FALSE, TRUE, FALSE}, 0x4, 4,
       {{0xFF, 0xFF, 0xFF, 0, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0}}, false, nullptr,
       0, 0x32, 0, {}, {0xFF, 76, 149, 29}},
      {"24-bit grey output, odd width padded", kChunked, {FALSE, TRUE, TRUE}, 0x4, 3,
       {{0, 0, 0, 0xFF, 0xFF, 0xFF, 0x80, 0x80, 0x80}, {0x10, 0x20, 0x30, 0, 0, 0, 0, 0, 0}}, false, nullptr,
       0, 0x32, 0x04, {}, {0, 0xFF, 0x80, 0, 0x22, 0, 0, 0}},
      {"24-bit of a bit-block transfer stays 24-bit", kChunked, {FALSE, TRUE, FALSE}, 0x84, 1,
       {{0, 0, 0xFF}}, false, nullptr,
       0, 0xA4, 0, {}, {0, 0, 0xFF, 0}},
      {"single piece sends the rows as they are", kSingle, {TRUE, TRUE, TRUE}, 0x4, 1,
       {{0, 0, 0xFF}}, false, nullptr,
       0, 0x24, 0x04, {}, {0, 0, 0xFF, 0}},
      // 5
      {"row by row: no grey, no raster-only mark", kRows, {FALSE, TRUE, TRUE}, 0x4, 1,
       {{0, 0, 0xFF}}, false, nullptr,
       0, 0x24, 0, {}, {0, 0, 0xFF, 0}},
      // One bit with a palette: the rows start two bytes into the header's last word and the
      // record ends with two zero bytes.
      {"one bit with a palette", kChunked, {FALSE, FALSE, TRUE}, 0x0, 9,
       {{0xA5, 0x80}, {0x5A, 0x00}}, false, kRedBlue,
       0, 0x00, 0x04, {0, 0, 0xFF, 0xFF, 0, 0}, {0xA5, 0x80, 0, 0, 0x5A, 0, 0, 0, 0, 0}},
      {"one bit with a palette, row by row", kRows, {FALSE, FALSE, TRUE}, 0x0, 9,
       {{0xA5, 0x80}, {0x5A, 0x00}}, false, kRedBlue,
       0, 0x00, 0, {0, 0, 0xFF, 0xFF, 0, 0}, {0xA5, 0x80, 0, 0, 0x5A, 0, 0, 0, 0, 0}},
      {"one bit with a palette, single piece", kSingle, {TRUE, FALSE, FALSE}, 0x0, 9,
       {{0xA5, 0x80}, {0x5A, 0x00}}, false, kRedBlue,
       0, 0x00, 0, {0, 0, 0xFF, 0xFF, 0, 0}, {0xA5, 0x80, 0, 0, 0x5A, 0, 0, 0, 0, 0}},
      {"one bit without palette, bottom-up source", kChunked, {FALSE, FALSE, FALSE}, 0x0, 8,
       {{0x01}, {0x02}, {0x03}}, true, nullptr,
       0, 0x20, 0, {}, {0x01, 0, 0, 0, 0x02, 0, 0, 0, 0x03, 0, 0, 0}},
      // 10
      {"eight bits without palette (grey ramp)", kChunked, {FALSE, TRUE, FALSE}, 0x2, 5,
       {{1, 2, 3, 4, 5}}, false, nullptr,
       0, 0x22, 0, {}, {1, 2, 3, 4, 5, 0, 0, 0}},
      {"four bits, host-managed colours", kChunked, {FALSE, FALSE, FALSE}, 0x801, 3,
       {{0x12, 0x30}}, false, kPalette16.data(),
       0, 0x01, 0x08,
       {0, 0, 0, 3, 2, 1, 6, 4, 2, 9, 6, 3, 12, 8, 4, 15, 10, 5, 18, 12, 6, 21, 14, 7,
        24, 16, 8, 27, 18, 9, 30, 20, 10, 33, 22, 11, 36, 24, 12, 39, 26, 13, 42, 28, 14, 45, 30, 15},
       {0x12, 0x30, 0, 0}},
      {"reduced on the host", kChunked, {FALSE, FALSE, FALSE}, 0x20004, 1,
       {{9, 8, 7}}, false, nullptr,
       2, 0x24, 0, {}, {9, 8, 7, 0}},
  };
  for (size_t i = 0; i < std::size(kCases); i++) {
    const Case &c = kCases[i];
    Restart();
    const size_t stride = (c.rows[0].size() + 3 + 4) & ~size_t(3);  // wider than a record row
    // A bottom-up surface holds its top row last and steps back from it.
    std::vector<std::vector<BYTE>> stored(c.rows);
    if (c.bottomUp) stored.assign(c.rows.rbegin(), c.rows.rend());
    std::vector<BYTE> surface = Surface(stored, stride);
    RasterImage image = {};
    image.x = 100, image.y = -20, image.cx = 40, image.cy = 30;
    image.srcX = 3, image.srcY = 4;
    image.srcWidth = c.width;
    image.rows = DWORD(c.rows.size());
    image.flags = c.flags;
    image.scan0 = c.bottomUp ? surface.data() + (c.rows.size() - 1) * stride : surface.data();
    image.delta = c.bottomUp ? -LONG(stride) : LONG(stride);
    image.palette = c.palette;
    BYTE *record = nullptr;
    switch (c.writer) {
      case kChunked: record = RasterWriteChunked(stream, c.mode, image); break;
      case kSingle: record = RasterWriteSingle(stream, c.mode, image); break;
      case kRows: record = RasterRecordWriteRows(stream, image); break;
    }
    ASSERT_NE(record, nullptr) << "case " << i << " " << c.name;
    const size_t body = 56 + c.paletteBytes.size() + c.rowBytes.size();
    const DWORD length = DWORD((body + 3) & ~size_t(3));
    Bytes e;
    e.b({0x20, c.b1, c.b2, c.b3}).d(length);
    e.d(100).d(DWORD(-20)).d(140).d(10).d(3).d(4).d(c.width).d(DWORD(c.rows.size()));
    e.d(100).d(DWORD(-20)).d(40).d(30).raw(c.paletteBytes).raw(c.rowBytes).zeros(length - body);
    jobdecode::Result r = Decoded();
    ASSERT_TRUE(r.ok) << "case " << i << " " << c.name << ": " << r.error << " at " << r.errorOffset;
    ASSERT_EQ(r.records.size(), 1u) << "case " << i << " " << c.name;
    EXPECT_EQ(r.records[0].bytes, e.v) << "case " << i << " " << c.name << " (" << kWriterNames[c.writer]
                                       << "): " << HexAround(r.records[0].bytes, e.v);
  }
}

// Rows go out in pieces of at most 1 MiB (one row at a time when a row is larger), the row
// writer one row at a time; the record reads the same whichever way it was placed. The stream
// counts reservations (and bytes) since its last flush, which comes only when more than 1 MiB
// is held.
TEST_F(RasterWritersTest, LargeImagesArePlacedInPieces) {
  struct Case {
    const char *name;
    Writer writer;
    BOOL grey;
    DWORD width, rows;
    int reservations;  // since the last flush
    DWORD held;        // bytes since the last flush
  };
  const Case kCases[] = {
      {"3000-pixel rows of 9000 bytes: 116 rows a piece", kChunked, FALSE, 3000, 200, 1 + 2, 56 + 1800000},
      {"as grey, rows of 3000 bytes: 349 rows a piece", kChunked, TRUE, 3000, 400, 1 + 2, 56 + 1200000},
      {"exactly one piece", kChunked, FALSE, 3000, 116, 1 + 1, 56 + 1044000},
      // The second row's piece flushes the first.
      {"rows above 1 MiB: one a piece", kChunked, FALSE, 350000, 2, 1, 1050000},
      {"row by row", kRows, FALSE, 3000, 5, 1 + 5, 56 + 45000},
      // 5
      {"single piece", kSingle, FALSE, 3000, 300, 1, 56 + 2700000},
  };
  for (size_t i = 0; i < std::size(kCases); i++) {
    const Case &c = kCases[i];
    Restart();
    const size_t stride = size_t(c.width) * 3;  // a multiple of 4 for these widths
    std::vector<BYTE> pixels(stride * c.rows);
    for (size_t k = 0; k < pixels.size(); k++) pixels[k] = BYTE(k * 7 + k / stride);
    RasterImage image = {};
    image.cx = LONG(c.width), image.cy = LONG(c.rows);
    image.srcWidth = c.width, image.rows = c.rows;
    image.flags = kImageFormat24;
    image.scan0 = pixels.data();
    image.delta = LONG(stride);
    const RasterWriteMode mode = {c.writer == kSingle, c.grey, FALSE};
    BYTE *record = c.writer == kRows ? RasterRecordWriteRows(stream, image)
                   : c.writer == kSingle ? RasterWriteSingle(stream, mode, image)
                                         : RasterWriteChunked(stream, mode, image);
    ASSERT_NE(record, nullptr) << "case " << i << " " << c.name;
    EXPECT_EQ(stream->records, c.reservations) << "case " << i << " " << c.name;
    EXPECT_EQ(stream->buffered, c.held) << "case " << i << " " << c.name;
    jobdecode::Result r = Decoded();
    ASSERT_TRUE(r.ok) << "case " << i << " " << c.name << ": " << r.error << " at " << r.errorOffset;
    ASSERT_EQ(r.records.size(), 1u) << "case " << i << " " << c.name;
    const std::vector<BYTE> &bytes = r.records[0].bytes;
    const size_t rowSize = c.grey ? (c.width + 3) & ~3u : stride;
    ASSERT_EQ(bytes.size(), 56 + rowSize * c.rows) << "case " << i << " " << c.name;
    if (c.grey) {
      // Each row's first and last pixel from their blue, green and red bytes.
      for (DWORD row = 0; row < c.rows; row += c.rows - 1) {
        const BYTE *first = &pixels[row * stride], *last = first + stride - 3;
        EXPECT_EQ(bytes[56 + row * rowSize], BYTE((306 * first[2] + 601 * first[1] + 117 * first[0]) >> 10))
            << "case " << i << " row " << row;
        EXPECT_EQ(bytes[56 + row * rowSize + c.width - 1], BYTE((306 * last[2] + 601 * last[1] + 117 * last[0]) >> 10))
            << "case " << i << " row " << row;
      }
    } else {
      EXPECT_EQ(memcmp(bytes.data() + 56, pixels.data(), pixels.size()), 0) << "case " << i << " " << c.name;
    }
  }
}

// A large image is never held whole: pieces already placed go out as later ones need room.
TEST_F(RasterWritersTest, ALargeImageIsNotHeldWhole) {
  const DWORD width = 3000, rows = 600;  // 9000-byte rows: five pieces of 116 rows and one of 20
  std::vector<BYTE> pixels(size_t(width) * 3 * rows, 0x3C);
  RasterImage image = {};
  image.cx = LONG(width), image.cy = LONG(rows);
  image.srcWidth = width, image.rows = rows;
  image.flags = kImageFormat24;
  image.scan0 = pixels.data();
  image.delta = LONG(width * 3);
  ASSERT_TRUE(RasterImageWrite(stream, RasterWriteMode{FALSE, FALSE, FALSE}, image));
  EXPECT_LT(stream->buffered, pixels.size() / 2);
  jobdecode::Result r = Decoded();
  ASSERT_TRUE(r.ok) << r.error << " at " << r.errorOffset;
  ASSERT_EQ(r.records.size(), 1u);
  EXPECT_TRUE(r.records[0].crossesBlock);
  EXPECT_EQ(r.records[0].bytes.size(), 56 + pixels.size());
}

// A writer failing part-way: without a flush on the way its part is taken back and the row
// writer places the whole record; when part of it was flushed, the page fails; when neither
// writer can place it, nothing of it stays and the image is not sent. A record placed before
// stays in every case.
TEST_F(RasterWritersTest, AWriterFailingPartWay) {
  struct Case {
    const char *name;
    size_t refuseAbove;
    int refuseFrom;
    size_t channelFailFrom;
    DWORD rows;
    BOOL ok;
    bool writeFailed;
    int records;  // reservations in the stream afterwards (the ROP record's included)
  };
  const Case kCases[] = {
      {"pieces refused: row by row instead", 64 * 1024, -1, SIZE_MAX, 100, TRUE, false, 1 + 1 + 100},
      {"no block at all: not sent", SIZE_MAX, 0, SIZE_MAX, 100, FALSE, false, 1},
      {"the third piece refused after a flush", SIZE_MAX, 2, SIZE_MAX, 600, FALSE, true, 0},
      {"the channel fails while a piece flushes", SIZE_MAX, -1, 100000, 600, FALSE, true, 0},
  };
  const DWORD width = 3000;
  for (size_t i = 0; i < std::size(kCases); i++) {
    const Case &c = kCases[i];
    Restart();
    ASSERT_NE(RecRop(stream, 0x66), nullptr);
    pool.refuseAbove = c.refuseAbove;
    pool.refuseFrom = c.refuseFrom;
    channel.failFrom = c.channelFailFrom;
    std::vector<BYTE> pixels(size_t(width) * 3 * c.rows);
    for (size_t k = 0; k < pixels.size(); k++) pixels[k] = BYTE(k % 251);
    RasterImage image = {};
    image.cx = LONG(width), image.cy = LONG(c.rows);
    image.srcWidth = width, image.rows = c.rows;
    image.flags = kImageFormat24;
    image.scan0 = pixels.data();
    image.delta = LONG(width * 3);
    EXPECT_EQ(RasterImageWrite(stream, RasterWriteMode{FALSE, FALSE, TRUE}, image), c.ok) << "case " << i << " " << c.name;
    EXPECT_EQ((flags & kPdevWriteFailed) != 0, c.writeFailed) << "case " << i << " " << c.name;
    EXPECT_EQ(stream->records, c.records) << "case " << i << " " << c.name;
    pool.refuseAbove = SIZE_MAX;
    pool.refuseFrom = -1;
    if (c.writeFailed) {
      // What reached the channel reads up to the cut record.
      EXPECT_EQ(stream->buffered, 0u) << "case " << i << " " << c.name;
      jobdecode::Result r = jobdecode::Decode(channel.bytes.data(), channel.bytes.size(), false);
      EXPECT_FALSE(r.ok) << "case " << i << " " << c.name;
      ASSERT_GE(r.records.size(), 1u) << "case " << i << " " << c.name;
      EXPECT_EQ(r.records[0].opcode, 0x31) << "case " << i << " " << c.name;
      EXPECT_GE(r.errorOffset, r.records[0].offset + 4) << "case " << i << " " << c.name;
      continue;
    }
    jobdecode::Result r = Decoded();
    ASSERT_TRUE(r.ok) << "case " << i << " " << c.name << ": " << r.error << " at " << r.errorOffset;
    ASSERT_EQ(r.records.size(), c.ok ? 2u : 1u) << "case " << i << " " << c.name;
    EXPECT_EQ(r.records[0].opcode, 0x31) << "case " << i << " " << c.name;
    if (c.ok) {
      const std::vector<BYTE> &bytes = r.records[1].bytes;
      ASSERT_EQ(bytes.size(), 56 + pixels.size()) << "case " << i << " " << c.name;
      EXPECT_EQ(bytes[3], 0) << "case " << i << ": the row writer leaves the raster-only mark clear";
      EXPECT_EQ(memcmp(bytes.data() + 56, pixels.data(), pixels.size()), 0) << "case " << i << " " << c.name;
    }
  }
}

// Images no record can carry are refused without placing anything.
TEST_F(RasterWritersTest, RefusesWhatNoRecordCanCarry) {
  static const BYTE kRow[8] = {};
  struct Case {
    const char *name;
    DWORD flags, width, rows;
    const BYTE *scan0;
  };
  const Case kCases[] = {
      {"no pixels in a row", 0x4, 0, 1, kRow},
      {"format code 3", 0x3, 1, 1, kRow},
      {"format code 5", 0x5, 1, 1, kRow},
      {"rows without a scan line", 0x4, 1, 1, nullptr},
      {"past 4 GiB", 0x4, 0x10000000, 16, kRow},
      // 5
      {"a row past 32 bits", 0x4, 0xFFFFFFFF, 1, kRow},
  };
  for (size_t i = 0; i < std::size(kCases); i++) {
    const Case &c = kCases[i];
    Restart();
    RasterImage image = {};
    image.srcWidth = c.width, image.rows = c.rows;
    image.flags = c.flags;
    image.scan0 = c.scan0;
    for (int single = 0; single < 2; single++) {
      EXPECT_FALSE(RasterImageWrite(stream, RasterWriteMode{single, FALSE, FALSE}, image)) << "case " << i << " " << c.name;
      EXPECT_EQ(stream->buffered, 0u) << "case " << i << " " << c.name;
      EXPECT_EQ(flags, 0u) << "case " << i << " " << c.name;
    }
  }
}

// The palette of a translation: its entries (zero beyond its count), none without a table, for
// 24 bits, or for the grey ramp of its size.
TEST(RasterPaletteTest, FromTheTranslationTable) {
  auto ramp = [](DWORD n) {
    std::vector<ULONG> t(n);
    for (DWORD i = 0; i < n; i++) {
      DWORD v = i * 255 / (n - 1);
      t[i] = v | v << 8 | v << 16;
    }
    return t;
  };
  struct Case {
    const char *name;
    std::vector<ULONG> table;
    FLONG xlateFlags;
    DWORD flags;
    BOOL sent;
  };
  std::vector<ULONG> nearRamp = ramp(256);
  nearRamp[255] = 0x01FFFFFF;  // a top byte set: not the ramp
  const Case kCases[] = {
      {"two colours", {0xFF0000, 0x0000FF}, XO_TABLE, 0x0, TRUE},
      {"black and white is the ramp", ramp(2), XO_TABLE, 0x0, FALSE},
      {"16-entry ramp", ramp(16), XO_TABLE, 0x1, FALSE},
      {"256-entry ramp", ramp(256), XO_TABLE, 0x82, FALSE},
      {"ramp of another size", ramp(16), XO_TABLE, 0x2, TRUE},
      // 5
      {"ramp with a top byte", nearRamp, XO_TABLE, 0x2, TRUE},
      {"24 bits", {1, 2}, XO_TABLE, 0x4, FALSE},
      {"no table", {}, XO_TRIVIAL, 0x2, FALSE},
      {"longer table than the format", {1, 2, 3, 4}, XO_TABLE, 0x0, TRUE},
  };
  for (size_t i = 0; i < std::size(kCases); i++) {
    const Case &c = kCases[i];
    std::vector<ULONG> table = c.table;
    XLATEOBJ xlate = {};
    xlate.flXlate = c.xlateFlags;
    xlate.cEntries = ULONG(table.size());
    xlate.pulXlate = table.empty() ? nullptr : table.data();
    DWORD palette[256];
    memset(palette, 0xCD, sizeof palette);
    EXPECT_EQ(RasterPaletteFrom(&xlate, c.flags, palette), c.sent) << "case " << i << " " << c.name;
    const DWORD size = 1u << RasterFormatBits(c.flags);
    for (DWORD k = 0; c.sent && k < size; k++)
      EXPECT_EQ(palette[k], k < table.size() ? table[k] : 0u) << "case " << i << " entry " << k;
  }
  EXPECT_FALSE(RasterPaletteFrom(nullptr, 0x2, nullptr)) << "no translation";
}

}  // namespace

}  // namespace test_raster_writers
