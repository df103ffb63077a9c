// Record writers: golden bytes for every form, each record read back by the independent job
// stream reader with the fields written. New pool blocks and the embedded block are filled with
// a pattern first, so a byte a writer leaves unwritten shows in the bytes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "gr64/lib/records/records.h"
#include "tools/zeptsim/jobdecode/job_decode.h"

namespace test_records {

namespace {

constexpr BYTE kPattern = 0xA5;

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

void *PatternAlloc(void *, SIZE_T size) {
  void *p = malloc(size);
  if (p) memset(p, kPattern, size);
  return p;
}
void PatternFree(void *, void *block) { free(block); }

// Little-endian byte builder for the expected records.
struct Bytes {
  std::vector<BYTE> v;
  Bytes &b(std::initializer_list<int> list) {
    for (int x : list) v.push_back(BYTE(x));
    return *this;
  }
  Bytes &w(DWORD x) { return b({int(x & 0xFF), int(x >> 8 & 0xFF)}); }
  Bytes &d(DWORD x) { return b({int(x & 0xFF), int(x >> 8 & 0xFF), int(x >> 16 & 0xFF), int(x >> 24 & 0xFF)}); }
  Bytes &rect(LONG l, LONG t, LONG r, LONG bt) { return d(DWORD(l)).d(DWORD(t)).d(DWORD(r)).d(DWORD(bt)); }
  Bytes &zeros(size_t n) {
    v.insert(v.end(), n, 0);
    return *this;
  }
  Bytes &raw(const void *p, size_t n) {
    v.insert(v.end(), static_cast<const BYTE *>(p), static_cast<const BYTE *>(p) + n);
    return *this;
  }
};

std::string HexAround(const std::vector<BYTE> &a, const std::vector<BYTE> &b) {
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) i++;
  std::string s = "lengths " + std::to_string(a.size()) + " / " + std::to_string(b.size()) + ", first difference at " +
                  std::to_string(i) + ":";
  char buf[16];
  for (size_t k = i >= 8 ? i - 8 : 0; k < i + 8 && k < a.size(); k++) {
    snprintf(buf, sizeof buf, " %02x/%s", a[k], k < b.size() ? "" : "-");
    s += buf;
    if (k < b.size()) {
      snprintf(buf, sizeof buf, "%02x", b[k]);
      s += buf;
    }
  }
  return s;
}

const RECTL kR1 = {10, 20, 110, 220};
const RECTL kR2 = {-5, -6, 7, 8};

std::vector<BYTE> Seq(size_t n, BYTE seed) {
  std::vector<BYTE> v(n);
  for (size_t i = 0; i < n; i++) v[i] = BYTE(seed + i * 7);
  return v;
}

const std::vector<BYTE> kPat32 = Seq(128, 1);
const std::vector<BYTE> kPat16x24 = Seq(768, 3);
const BYTE kPayload[5] = {1, 2, 3, 4, 5};
// An outline of one subpath from (0,0) with one line to (5,-6): six words after the count.
const BYTE kOutline[28] = {6, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                           0, 0, 0, 0, 5, 0, 0, 0, 0xFA, 0xFF, 0xFF, 0xFF};
const LONG kPositions[3] = {100, 130, 145};
const WORD kCodes[3] = {0x41, 0x42, 0x43};
const BYTE kEntries[12] = {1, 0, 2, 0, 0x41, 0, 0xFF, 0xFF, 3, 0, 0x42, 0};
const BYTE kArial[] = "Arial";
const BYTE kCourier[] = "Courier";

RecFontFields Font(const BYTE *face) {
  RecFontFields f = {};
  f.charset = 128;
  f.pitchFamily = 0x31;
  f.flags = RecFontFlags(TRUE, TRUE, 1, 0, FALSE, FALSE);
  f.weight = 700;
  f.angle = 90;
  f.emWidth = 40;
  f.emHeight = 50;
  f.internalLeading = 6;
  f.defaultChar = 0x3F;
  f.face = face;
  return f;
}

RecGlyphBitmapFields Glyph(BYTE flags, DWORD dataLength) {
  RecGlyphBitmapFields g = {};
  g.rect = {13, 14, 21, 19};  // the bitmap's box: its origin and size
  g.cellX = 11, g.cellY = -12;
  g.originX = 13, g.originY = 14;
  g.width = 8, g.height = 5;  // five rows of one byte: the payload, uncompressed
  g.code = 0x3042;
  g.flags = flags;
  g.compression = 0;
  g.data = kPayload;
  g.dataLength = dataLength;
  return g;
}

struct Case {
  const char *name;
  std::function<BYTE *(OutputStream *)> write;
  std::vector<BYTE> expected;
  const char *listing;  // the reader's line for the record, behind its offset
};

std::vector<Case> Cases() {
  std::vector<Case> cases;
  // The examples of the record descriptions.
  cases.push_back({"one colour", [](OutputStream *s) { return RecColor(s, 0, 0x112233, 0, 0); },
                   {0x30, 0x08, 0x01, 0x00, 0x11, 0x22, 0x33, 0x00},
                   "30 colour length 8 flags=0x01 rgb=112233"});
  cases.push_back({"rop F0 as CC", [](OutputStream *s) { return RecRop(s, 0xF0); },
                   {0x31, 0xCC, 0, 0},
                   "31 raster operation length 4 rop3=0xcc"});
  cases.push_back({"32x32 one-bit pattern", [](OutputStream *s) { return RecPattern(s, FALSE, FALSE, 32, kPat32.data()); },
                   Bytes().b({0x40, 0x80, 32, 1}).w(128).raw(kPat32.data(), 128).zeros(2).v,
                   "40 pattern length 136 flags=0x80 size=32 bpp=1"});
  cases.push_back({"A4 page begin", [](OutputStream *s) { return RecPageBegin(s, 4760, 6814, 600, 600); },
                   Bytes().b({0x60, 0, 0, 0}).d(4760).d(6814).w(600).w(600).v,
                   "60 page begin length 16 width=4760 length=6814 xres=600 yres=600"});
  // 4
  cases.push_back({"three colours", [](OutputStream *s) {
                     return RecColor(s, kColorBackground | kColorThird | kColorUsage2, 0xA1B2C3, 0x010203, 0xFFFFFF);
                   },
                   Bytes().b({0x30, 16, 0x59, 0, 0xA1, 0xB2, 0xC3, 1, 2, 3, 0xFF, 0xFF, 0xFF, 0, 0, 0}).v,
                   "30 colour length 16 flags=0x59 rgb=a1b2c3 rgb=010203 rgb=ffffff"});
  cases.push_back({"background colour, host managed", [](OutputStream *s) {
                     return RecColor(s, kColorBackground | kColorHostManaged, 0x000000, 0x808080, 0x123456);
                   },
                   Bytes().b({0x30, 12, 0x89, 0, 0, 0, 0, 0x80, 0x80, 0x80, 0, 0}).v,
                   "30 colour length 12 flags=0x89 rgb=000000 rgb=808080"});
  cases.push_back({"rop kept", [](OutputStream *s) { return RecRop(s, 0x66); }, {0x31, 0x66, 0, 0},
                   "31 raster operation length 4 rop3=0x66"});
  cases.push_back({"opaque", [](OutputStream *s) { return RecBkMode(s, 2); }, {0x32, 2, 0, 0},
                   "32 background mode length 4 opaque"});
  cases.push_back({"line width", [](OutputStream *s) { return RecLineWidth(s, 3, 0x1234, 0xFFFFFFFF); },
                   Bytes().b({0x33, 3}).w(0x1234).d(0xFFFFFFFF).v,
                   "33 line width length 8 dashunit=3 width=4660 dash=0xffffffff"});
  // 9
  cases.push_back({"dash phase", [](OutputStream *s) { return RecDashPhase(s, 5); }, {0x34, 5, 0, 0},
                   "34 dash phase length 4 value=5"});
  cases.push_back({"square cap", [](OutputStream *s) { return RecLineEndCap(s, 2); }, {0x35, 2, 0, 0},
                   "35 line end cap length 4 cap=2"});
  cases.push_back({"miter join", [](OutputStream *s) { return RecLineJoin(s, 2, 2560); },
                   Bytes().b({0x36, 2, 0, 0}).d(2560).v, "36 line join length 8 join=2 miter256=2560"});
  cases.push_back({"clip reset", [](OutputStream *s) { return RecClipReset(s); }, {0x37, 0, 0, 0},
                   "37 clip reset length 4"});
  cases.push_back({"solid brush", [](OutputStream *s) { return RecPattern(s, FALSE, FALSE, 0, nullptr); },
                   {0x40, 0, 0, 1, 0, 0, 0, 0}, "40 pattern length 8 flags=0x00 size=0 bpp=1"});
  // 14
  cases.push_back({"16x16 24-bit managed pattern",
                   [](OutputStream *s) { return RecPattern(s, TRUE, TRUE, 16, kPat16x24.data()); },
                   Bytes().b({0x40, 0xC1, 16, 1}).w(768).raw(kPat16x24.data(), 768).zeros(2).v,
                   "40 pattern length 776 flags=0xc1 size=16 bpp=24"});
  cases.push_back({"opaque box", [](OutputStream *s) { return RecRectangle(s, &kR1, &kR2, kRectOpaqueBox); },
                   Bytes().b({0x10, 0, 1, 0}).d(40).rect(10, 20, 110, 220).rect(-5, -6, 7, 8).v,
                   "10 rectangle length 40 kind=1 rect=(10,20,110,220) rect2=(-5,-6,7,8)"});
  cases.push_back({"clip rectangle", [](OutputStream *s) { return RecRectangle(s, &kR2, nullptr, kRectClip); },
                   Bytes().b({0x10, 0, 5, 0}).d(24).rect(-5, -6, 7, 8).v,
                   "10 rectangle length 24 kind=5 rect=(-5,-6,7,8)"});
  cases.push_back({"drawing rectangle", [](OutputStream *s) { return RecRectangle(s, &kR1, &kR2, kRectDrawing); },
                   Bytes().b({0x10, 0, 6, 0}).d(24).rect(10, 20, 110, 220).v,
                   "10 rectangle length 24 kind=6 rect=(10,20,110,220)"});
  // 18
  cases.push_back({"font select, odd face", [](OutputStream *s) {
                     RecFontFields f = Font(kArial);
                     return RecFontSelect(s, &f);
                   },
                   Bytes().b({0x50, 0, 128, 0x31}).w(0x2027).w(700).w(90).w(40).w(50).w(32).d(0).w(6).w(0x3F)
                       .raw("Arial", 5).zeros(3).v,
                   "50 font select length 32 charset=128 family=0x31 flags=0x2027 weight=700 angle=90 emwidth=40 "
                   "emheight=50 leading=6 defchar=63 face=\"Arial\""});
  cases.push_back({"bitmap font select, odd face", [](OutputStream *s) {
                     RecFontFields f = Font(kCourier);
                     f.flags = RecFontFlags(FALSE, FALSE, 2, 3, TRUE, TRUE);
                     return RecBitmapFontSelect(s, &f);
                   },
                   Bytes().b({0x56, 128, 0x31, 0}).w(0xD8).w(700).w(90).w(40).w(50).w(44).d(0).w(6).w(0x3F)
                       .zeros(8).raw("Courier", 7).zeros(5).v,
                   "56 bitmap font select length 44 charset=128 family=0x31 flags=0x00d8 weight=700 angle=90 "
                   "emwidth=40 emheight=50 leading=6 defchar=63 face=\"Courier\""});
  cases.push_back({"glyph data, code form", [](OutputStream *s) { return RecGlyphData(s, &kR1, -1, 2, 0x1234, FALSE, nullptr, 0); },
                   Bytes().b({0x51, 0, 0, 0}).d(36).rect(10, 20, 110, 220).d(DWORD(-1)).d(2).w(0x1234).zeros(2).v,
                   "51 glyph data length 36 code rect=(10,20,110,220) at=(-1,2) glyph=4660 payload=0"});
  cases.push_back({"glyph data, outline form", [](OutputStream *s) { return RecGlyphData(s, &kR2, 3, 4, 7, TRUE, kOutline, sizeof kOutline); },
                   Bytes().b({0x51, 0, 1, 0}).d(64).rect(-5, -6, 7, 8).d(3).d(4).w(7).zeros(2).raw(kOutline, sizeof kOutline).v,
                   "51 glyph data length 64 outline rect=(-5,-6,7,8) at=(3,4) glyph=7 payload=28 subpaths=1 lines=1 curves=0"});
  // 22
  cases.push_back({"glyph string with positions", [](OutputStream *s) { return RecGlyphString(s, &kR1, 100, 200, 3, kPositions, kCodes); },
                   Bytes().b({0x52, 0, 0x80, 0}).d(48).rect(10, 20, 110, 220).d(100).d(200).w(3).w(0)
                       .w(30).w(15).w(0).w(0x41).w(0x42).w(0x43).v,
                   "52 glyph string length 48 flags=0x80 rect=(10,20,110,220) at=(100,200) glyphs=3 advances=30,15,0 text=\"ABC\""});
  cases.push_back({"glyph string of fixed pitch", [](OutputStream *s) { return RecGlyphStringFixed(s, &kR1, 100, 200, 3, 65, kCodes); },
                   Bytes().b({0x52, 0, 0, 0}).d(44).rect(10, 20, 110, 220).d(100).d(200).w(3).w(0)
                       .w(65).w(0x41).w(0x42).w(0x43).v,
                   "52 glyph string length 44 flags=0x00 rect=(10,20,110,220) at=(100,200) glyphs=3 advance=65 text=\"ABC\""});
  cases.push_back({"glyph bitmap with data", [](OutputStream *s) {
                     RecGlyphBitmapFields g = Glyph(kGlyphCodesUnicode, 5);
                     return RecGlyphBitmap(s, FALSE, &g);
                   },
                   Bytes().b({0x57, 0, 8, 0}).d(72).rect(13, 14, 21, 19).d(11).d(DWORD(-12)).d(64).d(13).d(14)
                       .d(8).d(5).d(5).d(0).w(0x3042).b({0, 0}).raw(kPayload, 5).zeros(3).v,
                   "57 glyph bitmap length 72 flags=0x08 rect=(13,14,21,19) cell=(11,-12) origin=(13,14) size=8x5 "
                   "code=12354 compression=0 data=5 ink=7"});
  cases.push_back({"glyph held by the printer", [](OutputStream *s) {
                     RecGlyphBitmapFields g = Glyph(kGlyphCodesIndex | kGlyphHeld, 5);
                     return RecGlyphBitmap(s, TRUE, &g);
                   },
                   Bytes().b({0x53, 0, 0x44, 0}).d(64).rect(13, 14, 21, 19).d(11).d(DWORD(-12)).d(0).d(13).d(14)
                       .d(8).d(5).d(0).d(0).w(0x3042).b({0, 0}).v,
                   "53 glyph bitmap length 64 flags=0x44 rect=(13,14,21,19) cell=(11,-12) origin=(13,14) size=8x5 "
                   "code=12354 compression=0 data=0"});
  // 26
  cases.push_back({"cached glyph", [](OutputStream *s) { return RecCachedGlyph(s, kGlyphCodesUnicode, 8, 3, 0x41, 0, kPayload, 3, 3); },
                   Bytes().b({0x54, 0, 8, 0}).d(32).d(3).d(8).d(3).d(0).w(0x41).b({0, 0}).raw(kPayload, 3).zeros(1).v,
                   "54 cached glyph length 32 flags=0x08 data=3 size=8x3 code=65 compression=0 ink=4"});
  cases.push_back({"cached glyph string", [](OutputStream *s) { return RecCachedGlyphString(s, 4, &kR2, 7, 8, 2, kEntries); },
                   Bytes().b({0x55, 0, 4, 0}).d(48).rect(-5, -6, 7, 8).d(7).d(8).w(2).w(0).raw(kEntries, 12).v,
                   "55 cached glyph string length 48 flags=0x04 rect=(-5,-6,7,8) at=(7,8) entries=2 [+1,+2 65] [-1,+3 66] "
                   "text=\"AB\""});
  cases.push_back({"page end", [](OutputStream *s) { return RecPageEnd(s); }, {0x61, 0, 0, 0}, "61 page end length 4"});
  return cases;
}

class RecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stream = new OutputStream();
    stream->pdev = {&flags, &page, &jobBinder, nullptr, PatternAlloc, PatternFree, nullptr};
    stream->channel = {reinterpret_cast<HMODULE>(1), &channel, MemoryChannel::Write};
    StreamReset(stream);
    memset(stream->first.data, kPattern, sizeof stream->first.data);
  }
  void TearDown() override {
    StreamFreeBlocks(stream);
    delete stream;
  }
  void Restart() {
    TearDown();
    SetUp();
    channel = MemoryChannel();
  }

  OutputStream *stream = nullptr;
  DWORD flags = 0;
  DWORD page = 2;
  BOOL jobBinder = FALSE;
  MemoryChannel channel;
};

// The listing line of the record at stream offset `at`, without its offset column.
std::string ListingLine(const std::string &listing, size_t at) {
  char prefix[16];
  snprintf(prefix, sizeof prefix, "%08zx    ", at);
  size_t p = listing.find(prefix);
  if (p == std::string::npos) return "";
  size_t start = p + strlen(prefix), end = listing.find('\n', start);
  return listing.substr(start, end - start);
}

TEST_F(RecordsTest, EveryWriterGivesItsGoldenBytesAndDecodesToItsFields) {
  const std::vector<Case> cases = Cases();
  for (size_t i = 0; i < cases.size(); i++) {
    const Case &c = cases[i];
    Restart();
    // A record in the embedded block, then one at the start of a fresh pool block.
    for (int where = 0; where < 2; where++) {
      if (where == 1) {
        ASSERT_NE(StreamReserve(stream, DWORD(stream->tail->end - stream->tail->cursor) - 4), nullptr);
      }
      BYTE *p = c.write(stream);
      ASSERT_NE(p, nullptr) << "case " << i << " " << c.name;
      EXPECT_EQ(where == 1, stream->tail != &stream->first.link) << "case " << i;
      std::vector<BYTE> got(p, p + c.expected.size());
      EXPECT_EQ(got, c.expected) << "case " << i << " " << c.name << " block " << where << ": " << HexAround(got, c.expected);
      EXPECT_EQ(DWORD(stream->tail->cursor - p), DWORD(c.expected.size())) << "case " << i << " " << c.name;
    }
    // Decode a stream of just the record.
    Restart();
    BYTE *p = c.write(stream);
    ASSERT_NE(p, nullptr) << "case " << i;
    ASSERT_TRUE(StreamFlush(stream));
    jobdecode::Result r = jobdecode::Decode(channel.bytes.data(), channel.bytes.size(), false);
    ASSERT_TRUE(r.ok) << "case " << i << " " << c.name << ": " << r.error << " at " << r.errorOffset;
    ASSERT_EQ(r.records.size(), 1u) << "case " << i << " " << c.name;
    EXPECT_EQ(r.records[0].bytes, c.expected) << "case " << i << " " << c.name;
    EXPECT_EQ(ListingLine(r.listing, r.records[0].offset), c.listing) << "case " << i << " " << c.name;
  }
}

// Raster headers: the palette, the flags of each form, where the rows start and the padding
// behind them.
TEST_F(RecordsTest, RasterHeadersLayTheirFormsOut) {
  static const DWORD kPalette2[2] = {0x000000, 0xFF8040};
  struct RasterCase {
    const char *name;
    DWORD format;
    DWORD width, rows;
    const DWORD *palette;
    BOOL grey, rasterOnly;
    DWORD rowsAt, length;
    BYTE flags, byte1, byte3;
    const char *listing;
  };
  const RasterCase kCases[] = {
      {"24 bpp, no palette", 0x4, 2, 2, nullptr, FALSE, FALSE, 56, 72, 0x24, 0, 0,
       "20 raster image length 72 format=0x04 flags=0x24 b1=0x00 b3=0x00 dest=(1,2,3,4) src=(5,6) width=2 rows=2 at=(1,2 2x2)"},
      {"1 bpp with palette", 0x00120300, 32, 2, kPalette2, FALSE, TRUE, 62, 72, 0x00, 0x12, 0x07,
       "20 raster image length 72 format=0x00 flags=0x00 b1=0x12 b3=0x07 dest=(1,2,3,4) src=(5,6) width=32 rows=2 at=(1,2 2x2) palette=2"},
      {"1 bpp, caller without palette", 0x0, 9, 3, nullptr, FALSE, FALSE, 56, 68, 0x20, 0, 0,
       "20 raster image length 68 format=0x00 flags=0x20 b1=0x00 b3=0x00 dest=(1,2,3,4) src=(5,6) width=9 rows=3 at=(1,2 2x2)"},
      {"grey", 0xC4, 3, 1, kPalette2, TRUE, FALSE, 56, 60, 0xF2, 0, 0,
       "20 raster image length 60 format=0x02 flags=0xf2 b1=0x00 b3=0x00 dest=(1,2,3,4) src=(5,6) width=3 rows=1 at=(1,2 2x2)"},
  };
  for (size_t i = 0; i < std::size(kCases); i++) {
    const RasterCase &c = kCases[i];
    Restart();
    RasterHeader h = {};
    h.format = c.format;
    h.dest = {1, 2, 3, 4};
    h.srcX = 5, h.srcY = 6;
    h.width = c.width, h.rows = c.rows;
    h.x = 1, h.y = 2, h.cx = 2, h.cy = 2;
    h.palette = c.palette;
    h.grey = c.grey;
    h.rasterOnly = c.rasterOnly;
    DWORD length = RasterRecordLength(&h);
    ASSERT_EQ(length, c.length) << "case " << i << " " << c.name;
    BYTE *p = StreamReserve(stream, length);
    ASSERT_NE(p, nullptr);
    DWORD rowsAt = RasterHeaderFill(p, &h);
    EXPECT_EQ(rowsAt, c.rowsAt) << "case " << i << " " << c.name;
    DWORD rowBytes = RasterRowBytes(&h);
    for (DWORD k = 0; k < rowBytes * c.rows; k++) p[rowsAt + k] = BYTE(0x11 + k);
    EXPECT_EQ(p[2], c.flags) << "case " << i << " " << c.name;
    if (c.palette && !c.grey) {
      const BYTE kPaletteBytes[6] = {0, 0, 0, 0x40, 0x80, 0xFF};  // blue, green, red
      EXPECT_EQ(memcmp(p + 56, kPaletteBytes, 6), 0) << "case " << i;
    }
    for (DWORD k = rowsAt + rowBytes * c.rows; k < length; k++) EXPECT_EQ(p[k], 0) << "case " << i << " padding byte " << k;
    ASSERT_TRUE(StreamFlush(stream));
    jobdecode::Result r = jobdecode::Decode(channel.bytes.data(), channel.bytes.size(), false);
    ASSERT_TRUE(r.ok) << "case " << i << " " << c.name << ": " << r.error << " at " << r.errorOffset;
    ASSERT_EQ(r.records.size(), 1u) << "case " << i;
    EXPECT_EQ(ListingLine(r.listing, r.records[0].offset), c.listing) << "case " << i << " " << c.name;
  }
}

// Inputs a record cannot carry are refused without reserving anything.
TEST_F(RecordsTest, RefusesWhatNoRecordCanCarry) {
  struct Refused {
    const char *name;
    std::function<BYTE *(OutputStream *)> write;
  };
  const Refused kCases[] = {
      {"pattern size 8", [](OutputStream *s) { return RecPattern(s, FALSE, FALSE, 8, kPat32.data()); }},
      {"pattern without data", [](OutputStream *s) { return RecPattern(s, FALSE, FALSE, 16, nullptr); }},
      {"cached glyph without capacity", [](OutputStream *s) { return RecCachedGlyph(s, 8, 1, 1, 1, 0, kPayload, 3, 0); }},
      {"cached glyph without data", [](OutputStream *s) { return RecCachedGlyph(s, 8, 1, 1, 1, 0, nullptr, 3, 4); }},
      {"cached glyph of length 0", [](OutputStream *s) { return RecCachedGlyph(s, 8, 1, 1, 1, 0, kPayload, 0, 4); }},
      // 5
      {"cached glyph past its capacity", [](OutputStream *s) { return RecCachedGlyph(s, 8, 1, 1, 1, 0, kPayload, 5, 4); }},
      {"glyph string without codes", [](OutputStream *s) { return RecGlyphString(s, &kR1, 0, 0, 2, nullptr, nullptr); }},
      {"rectangle without rectangle", [](OutputStream *s) { return RecRectangle(s, nullptr, nullptr, 1); }},
  };
  for (size_t i = 0; i < std::size(kCases); i++) {
    Restart();
    EXPECT_EQ(kCases[i].write(stream), nullptr) << "case " << i << " " << kCases[i].name;
    EXPECT_EQ(stream->buffered, 0u) << "case " << i << " " << kCases[i].name;
  }
}

// A stream that cannot reserve gives null from every writer, and a face longer than the length
// field allows is cut to fit it.
TEST_F(RecordsTest, FailedReservationAndLongFace) {
  Restart();
  stream->pdev.poolAlloc = [](void *, SIZE_T) -> void * { return nullptr; };
  ASSERT_NE(StreamReserve(stream, DWORD(stream->tail->end - stream->tail->cursor) - 8), nullptr);
  EXPECT_EQ(RecPageBegin(stream, 1, 1, 1, 1), nullptr);
  EXPECT_NE(RecPageEnd(stream), nullptr);  // still fits the embedded block
  EXPECT_EQ(RecColor(stream, 0, 0, 0, 0), nullptr);

  Restart();
  std::vector<BYTE> face(70000, 'x');
  face.back() = 0;
  RecFontFields f = Font(face.data());
  BYTE *p = RecFontSelect(stream, &f);
  ASSERT_NE(p, nullptr);
  DWORD length = DWORD(p[14] | p[15] << 8);
  EXPECT_EQ(length, DWORD(stream->tail->cursor - p));
  EXPECT_EQ(length % 4, 0u);
  EXPECT_GT(length, 0xFF00u);
  ASSERT_TRUE(StreamFlush(stream));
  jobdecode::Result r = jobdecode::Decode(channel.bytes.data(), channel.bytes.size(), false);
  EXPECT_TRUE(r.ok) << r.error << " at " << r.errorOffset;
}

}  // namespace

}  // namespace test_records
