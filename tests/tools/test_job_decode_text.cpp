// The reader's text records: glyph data expanded token by token (each token kind, extensions,
// data cut short, counts past the glyph), and the text records checked and listed, with every
// malformed field failing at its own offset.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "gr64/lib/text/glyph_compress.h"
#include "tests/tools/job_bytes.h"
#include "tools/zeptsim/jobdecode/job_decode.h"
#include "tools/zeptsim/jobdecode/job_decode_text.h"

namespace test_job_decode_text {

namespace {

using zepttest::Bytes;
using zepttest::Cat;
using zepttest::Put16;
using zepttest::Put32;

// Reads two hex digits as one byte and skips spaces between pairs, so "92 FF" gives 0x92 and 0xFF.
// The loop needs two characters left, so a lone last digit is dropped.
Bytes Hex(const std::string &s) {
  Bytes b;
  for (size_t i = 0; i + 1 < s.size();) {
    if (s[i] == ' ') {
      i++;
      continue;
    }
    b.push_back(uint8_t(std::stoul(s.substr(i, 2), nullptr, 16)));
    i += 2;
  }
  return b;
}
Bytes Repeat(uint8_t v, size_t n) { return Bytes(n, v); }
// Overwrites two bytes in place, low byte first: 300 (0x12C) is stored as 2C 01. The buffer does
// not grow, so at + 1 must already lie inside it.
void Set16(Bytes &b, size_t at, unsigned v) {
  b[at] = uint8_t(v);
  b[at + 1] = uint8_t(v >> 8);
}
void Set32(Bytes &b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; i++) b[at + i] = uint8_t(v >> (8 * i));
}
// Records end on a multiple of four bytes. The filler must be zero, since the reader rejects a
// nonzero byte there as a reserved byte.
void Pad(Bytes &b) {
  while (b.size() % 4) b.push_back(0);
}

// Pins the token layout by example. In a token's first byte, bit 7 picks a run over a literal,
// bits 3 to 6 count zeros written first, and bits 0 to 2 code the data length: the code plus 1 for
// a literal, plus 2 for a run. Whatever the tokens leave unwritten, up to raw, comes out as zeros.
TEST(GlyphExpand, EachTokenKindGivesItsBytes) {
  struct Row {
    // A token is its first byte, the zero-count extension, the length extension, then the data. A
    // field at its maximum (15 zeros or length code 7) must have an extension, even if that is
    // just 00. Each FF in it adds 255 and calls for another byte; the first lower byte is added
    // and ends it.
    Bytes data;
    size_t raw;
    Bytes want;
  };
  // Row 0: 92 is a run with two zeros and code 2, so 00 00 and four FF; 01 is a literal of two
  // bytes, 12 34; the ninth byte is filled with 00. Row 2: FF has both fields at their maximum, so
  // 05 gives 15 + 5 = 20 zeros and 0B gives 7 + 11 + 2 = 20 copies of the last 05.
  const Row kRows[] = {
      {Hex("92 FF 01 12 34"), 9, Hex("00 00 FF FF FF FF 12 34 00")},  // zeros and a run, a literal, a zero left
      {Hex("00 41 81 43"), 5, Hex("41 43 43 43 00")},
      {Hex("FF 05 0B 05"), 40, Cat({Repeat(0, 20), Repeat(5, 20)})},  // both counts extended
      {Hex("03 41 43 43 43"), 4, Hex("41 43 43 43")},                // a literal holding a group of three
      {Hex("00 41 81 43 08 01"), 6, Hex("41 43 43 43 00 01")},
      // 5
      {Hex("02 01 02 03 82 04 00 05"), 8, Hex("01 02 03 04 04 04 04 05")},
      {Hex("78 00 07"), 16, Cat({Repeat(0, 15), {7}})},    // fifteen zeros: the field 15 and extension 0
      {Hex("87 00 AA"), 9, Repeat(0xAA, 9)},                // a run of nine: length code 7 and extension 0
      {Hex("78 FF 03 01"), 274, Cat({Repeat(0, 273), {1}})},  // an extension over two bytes: 15 + 255 + 3
      {Hex("87 FF 00 55"), 264, Repeat(0x55, 264)},         // 7 + 255 + 0 + 2 copies
      // 10
      {{}, 4, Repeat(0, 4)},                                 // an all-zero glyph has no tokens
      {Hex("06 01 02 03 04 05 06 07"), 7, Hex("01 02 03 04 05 06 07")},  // the longest literal without extension
      {Hex("07 01 09 08 07 06 05 04 03 02 01 00 11"), 12, Hex("09 08 07 06 05 04 03 02 01 11 00 00")},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    std::vector<uint8_t> out;
    size_t at = 99;
    std::string why;
    ASSERT_TRUE(jobdecode::ExpandGlyphData(kRows[i].data.data(), kRows[i].data.size(), kRows[i].raw, out, at, why))
        << "row " << i << ": " << why << " at " << at;
    EXPECT_EQ(out, kRows[i].want) << "row " << i;
  }
}

TEST(GlyphExpand, CutAndOverlongTokensFailAtTheirOffset) {
  struct Row {
    Bytes data;
    size_t raw;
    // Offset in the packed data of the first byte of the failing token, not of the byte that is
    // lacking or too much.
    size_t at;
    const char *says;
  };
  // Row 7: 00 41 fills the one-byte glyph, so the token at offset 2 fails when it would write byte
  // 1. Row 8: the thousand FF bytes claim 15 + 255000 zeros for a 100-byte glyph. Row 11: 07 01
  // asks for 7 + 1 + 1 = 9 literal bytes, and one is there.
  const Row kRows[] = {
      {Hex("03 41 43"), 4, 0, "literal of 4 bytes cut after 2"},
      {Hex("81"), 3, 0, "run token without its byte"},
      {Hex("78"), 20, 0, "zero-count extension cut"},
      {Hex("78 FF"), 300, 0, "zero-count extension cut"},
      {Hex("07"), 20, 0, "length extension cut"},
      // 5
      {Hex("81 FF"), 2, 0, "token writes 0 zero and 3 data bytes at byte 0 of a 2-byte glyph"},
      {Hex("78 00 01"), 15, 0, "token writes 15 zero and 1 data bytes"},
      {Hex("00 41 00 42"), 1, 2, "at byte 1 of a 1-byte glyph"},
      {Cat({Hex("78"), Repeat(0xFF, 1000), Hex("00 01")}), 100, 0, "of a 100-byte glyph"},  // a count far past the glyph
      {Cat({Hex("87"), Repeat(0xFF, 20000), Hex("00 01")}), 16, 0, "of a 16-byte glyph"},
      // 10
      {Hex("80 01"), 0, 0, "of a 0-byte glyph"},
      {Hex("00 41 07 01 02"), 40, 2, "literal of 9 bytes cut after 1"},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    std::vector<uint8_t> out;
    // No row expects 99, so a failure that leaves the offset unset cannot pass for offset 0.
    size_t at = 99;
    std::string why;
    EXPECT_FALSE(jobdecode::ExpandGlyphData(kRows[i].data.data(), kRows[i].data.size(), kRows[i].raw, out, at, why))
        << "row " << i;
    EXPECT_EQ(at, kRows[i].at) << "row " << i << ": " << why;
    EXPECT_NE(why.find(kRows[i].says), std::string::npos) << "row " << i << ": " << why;
    // Even on failure the output must stay within the glyph, so a token's counts have to be
    // checked against raw before its bytes are written.
    EXPECT_LE(out.size(), kRows[i].raw) << "row " << i;
  }
}

// The driver's compressor read back by this reader: random bytes, sparse glyph-like rows, long
// runs and zero stretches past the extensions' first byte, each expanding to its source.
TEST(GlyphExpand, ReadsTheDriversCompressorBack) {
  // A fixed seed gives the same bytes on each run, so a failing row can be reproduced.
  std::mt19937 rng(37);
  struct Row {
    const char *kind;
    size_t size;
  };
  const Row kRows[] = {{"random", 1}, {"random", 37}, {"random", 4096}, {"sparse", 64}, {"sparse", 3000},
                       {"runs", 700}, {"runs", 70000}, {"zeros", 600}};
  for (size_t i = 0; i < std::size(kRows); i++) {
    Bytes src(kRows[i].size);
    std::string kind = kRows[i].kind;
    for (size_t k = 0; k < src.size(); k++) {
      // Drawn for each byte whatever the kind, so the random numbers a row gets depend on the
      // sizes of the rows before it.
      uint32_t v = rng();
      // Sparse rows keep about one byte in five. Runs cycle through 00, 55 and AA, with a divisor
      // that grows by one every 97 bytes from 3 to 302, so run lengths vary. The zeros row of 600
      // has a single 1 at index 300: the 300 zeros before it need the extension FF 1E (15 + 255 +
      // 30).
      if (kind == "random") src[k] = uint8_t(v);
      else if (kind == "sparse") src[k] = v % 5 == 0 ? uint8_t(v >> 8) : 0;
      else if (kind == "runs") src[k] = uint8_t((k / (3 + (k / 97) % 300)) % 3 * 0x55);
      else src[k] = k == src.size() - 300 ? 1 : 0;
    }
    Bytes packed(src.size() * 2 + 16);
    LONGLONG n = GlyphBitsCompress(src.data(), src.size(), packed.data(), packed.size());
    // A negative result means the compressor failed. It must stop the test here, because the cast
    // to size_t below would turn it into a huge length.
    ASSERT_GE(n, 0) << "row " << i;
    Bytes out;
    size_t at = 0;
    std::string why;
    ASSERT_TRUE(jobdecode::ExpandGlyphData(packed.data(), size_t(n), src.size(), out, at, why))
        << "row " << i << " " << kind << ": " << why << " at " << at;
    EXPECT_EQ(out, src) << "row " << i << " " << kind;
  }
}

// Hand-made text records.
Bytes Head(uint8_t op, uint8_t b1, uint8_t b2, uint8_t b3) { return {op, b1, b2, b3}; }
Bytes Rect4(int l, int t, int r, int bo) {
  Bytes b;
  for (int v : {l, t, r, bo}) Put32(b, v);
  return b;
}
// Font select 0x50 (or 0x56 with `bitmap`) of `face`, flags, angle and em height.
Bytes Font(bool bitmap, const std::string &face, unsigned flags, unsigned angle, unsigned em) {
  // The two forms place charset 128 and family 0x31 differently: at bytes 1 and 2 for 0x56, at
  // bytes 2 and 3 for 0x50.
  Bytes b = bitmap ? Head(0x56, 128, 0x31, 0) : Head(0x50, 0, 128, 0x31);
  Put16(b, flags);
  Put16(b, 400);
  Put16(b, angle);
  Put16(b, em);
  Put16(b, em);
  Put16(b, 0);  // the length, below
  Put32(b, 0);
  Put16(b, 3);  // internal leading
  Put16(b, 0x1F);
  // The name starts at offset 32 in the bitmap form and at 24 in the other.
  if (bitmap) b.resize(32, 0);
  b.insert(b.end(), face.begin(), face.end());
  if (face.size() % 2) b.push_back(0);  // the name is read in pairs of bytes, up to a zero pair
  // The fields before the name have even length, so this zero leaves the size odd and Pad must add
  // at least one more. That completes the zero pair ending the name: "Arial" goes from 24 + 5 to
  // 31 and then to 32.
  b.push_back(0);
  Pad(b);
  // The font record keeps its length as 16 bits at offset 14; the other text records keep 32 bits
  // at offset 4. It is written last, when the padding is counted.
  Set16(b, 14, unsigned(b.size()));
  return b;
}
// A glyph string 0x52: one advance for all, or one per glyph.
Bytes String52(bool each, const std::vector<int> &advances, const std::u16string &text) {
  // The advances start at offset 36 and the 16-bit codes follow directly. Without 0x80 the reader
  // expects exactly one advance, even for empty text, so the caller must pass a list that fits
  // `each`.
  Bytes b = Head(0x52, 0, each ? 0x80 : 0, 0);
  Put32(b, 0);
  Bytes r = Rect4(10, 20, 60, 40);
  b.insert(b.end(), r.begin(), r.end());
  Put32(b, 10);
  Put32(b, 20);
  Put16(b, unsigned(text.size()));
  Put16(b, 0);
  for (int a : advances) Put16(b, unsigned(a));
  for (char16_t c : text) Put16(b, c);
  Pad(b);
  Set32(b, 4, uint32_t(b.size()));
  return b;
}
// A glyph bitmap 0x53/0x57 at (x, y) of w x h pixels with `data` in `compression`; `flags`
// with 0x40 for a glyph the printer holds (no data).
Bytes Bitmap(uint8_t op, uint8_t flags, int x, int y, uint32_t w, uint32_t h, uint8_t compression, const Bytes &data) {
  // The offsets the malformed rows aim at: rectangle 8, cell 24, data offset 32, origin 36, width
  // 44, height 48, data length 52, code 60, compression 62, data 64.
  Bytes b = Head(op, 0, flags, 0);
  Put32(b, 0);
  Bytes r = Rect4(x, y, x + int(w), y + int(h));
  b.insert(b.end(), r.begin(), r.end());
  Put32(b, x);
  // Differs from the origin's y, so the listing test notices if cell and origin are swapped: y = 4
  // gives cell=(3,-1) and origin=(3,4).
  Put32(b, y - 5);
  // Data starts right behind the 64 bytes of fields. A glyph the printer holds must have 0 here.
  Put32(b, (flags & 0x40) ? 0 : 64);
  Put32(b, x);
  Put32(b, y);
  Put32(b, w);
  Put32(b, h);
  Put32(b, uint32_t(data.size()));
  Put32(b, 0);
  Put16(b, 'A');
  b.push_back(compression);
  b.push_back(0);
  b.insert(b.end(), data.begin(), data.end());
  Pad(b);
  Set32(b, 4, uint32_t(b.size()));
  return b;
}
// Has no rectangle or position: data length at 8, width at 12, height at 16, code at 24,
// compression at 26, data from 28.
Bytes Cached54(uint8_t flags, uint32_t w, uint32_t h, uint8_t compression, const Bytes &data) {
  Bytes b = Head(0x54, 0, flags, 0);
  Put32(b, 0);
  Put32(b, uint32_t(data.size()));
  Put32(b, w);
  Put32(b, h);
  Put32(b, 0);
  Put16(b, 'B');
  b.push_back(compression);
  b.push_back(0);
  b.insert(b.end(), data.begin(), data.end());
  Pad(b);
  Set32(b, 4, uint32_t(b.size()));
  return b;
}
// Each entry is three 16-bit values: x offset, y offset and character code. Offsets are signed, so
// -1 is stored as FFFF and listed as -1. The entry count is at 32 and the entries start at 36.
Bytes Cached55(uint8_t flags, const std::vector<std::array<int, 3>> &entries) {
  Bytes b = Head(0x55, 0, flags, 0);
  Put32(b, 0);
  Bytes r = Rect4(0, 0, 30, 20);
  b.insert(b.end(), r.begin(), r.end());
  Put32(b, 4);
  Put32(b, 6);
  Put16(b, unsigned(entries.size()));
  Put16(b, 0);
  for (auto e : entries)
    for (int v : e) Put16(b, unsigned(v));
  Pad(b);
  Set32(b, 4, uint32_t(b.size()));
  return b;
}
// An outline glyph 0x51 of closed squares (28.4 units from the glyph box's corner).
Bytes Outline51(const std::vector<int> &squares, int wordsExtra = 0) {
  Bytes path;
  // A square takes 12 words: three up front and three for each of its three lines. No line leads
  // back to the start. A side of 48 is three pixels in 28.4 units, which matches the rectangle
  // from 2 to 5.
  for (int s : squares) {
    Put32(path, 3);
    Put32(path, 0);
    Put32(path, 0);
    for (auto [x, y] : {std::pair{s, 0}, {s, s}, {0, s}}) {
      Put32(path, 0);
      Put32(path, x);
      Put32(path, y);
    }
  }
  Bytes b = Head(0x51, 0, 1, 0);
  Put32(b, 0);
  Bytes r = Rect4(2, 2, 5, 5);
  b.insert(b.end(), r.begin(), r.end());
  Put32(b, 2);
  Put32(b, 2);
  Put16(b, 'o');
  Put16(b, 0);
  // Word count at offset 36: 12 for one square, 25 for two, as several subpaths add one.
  // wordsExtra raises the count without adding bytes, which makes the reader look for a further
  // subpath behind the record's end.
  Put32(b, int64_t(12 * squares.size() + (squares.size() > 1) + wordsExtra));
  b.insert(b.end(), path.begin(), path.end());
  Set32(b, 4, uint32_t(b.size()));
  return b;
}
// Wraps one record in a drawing block: F5, three zero bytes and the payload length, eight bytes in
// front of the record.
Bytes Block(const Bytes &payload) {
  Bytes b = {0xF5, 0, 0, 0};
  Put32(b, int64_t(payload.size()));
  b.insert(b.end(), payload.begin(), payload.end());
  return b;
}

TEST(JobDecodeText, ListsEachTextRecord) {
  struct Row {
    Bytes record;
    const char *says;
  };
  // Each text is a part of the listing, not a full line. In row 6, 82 FF expands to four FF bytes,
  // hence ink=32. In row 9, 28 C0 gives five zeros and C0, which fills three rows of two bytes. In
  // row 11, payload=52 is the 48 path bytes plus the word count.
  const Row kRows[] = {
      {Font(false, "Courier", 0x0008, 0, 50), "flags=0x0008 weight=400 angle=0 emwidth=50 emheight=50 leading=3 defchar=31 face=\"Courier\""},
      {Font(true, "\x96\xbe\x92\xa9", 0x2023, 90, 33), "charset=128 family=0x31 flags=0x2023 weight=400 angle=90 emwidth=33 emheight=33 leading=3 defchar=31 face=\"\\x96\\xbe\\x92\\xa9\""},
      {String52(false, {12}, u"Hi"), "flags=0x00 rect=(10,20,60,40) at=(10,20) glyphs=2 advance=12 text=\"Hi\""},
      {String52(true, {11, 7, 0}, u"a\"\u00e9"), "glyphs=3 advances=11,7,0 text=\"a\\\"\\u00e9\""},
      {String52(false, {9}, u""), "glyphs=0 advance=9 text=\"\""},  // an empty string keeps its one advance
      // 5
      {Bitmap(0x57, 0x08, 3, 4, 8, 2, 0, Hex("F0 0F")), "flags=0x08 rect=(3,4,11,6) cell=(3,-1) origin=(3,4) size=8x2 code=65 compression=0 data=2 ink=8"},
      {Bitmap(0x53, 0x04, 0, 0, 16, 2, 2, Hex("82 FF")), "size=16x2 code=65 compression=2 data=2 ink=32"},
      {Bitmap(0x53, 0x48, 0, 0, 16, 2, 0, {}), "flags=0x48 rect=(0,0,16,2)"},
      {Bitmap(0x57, 0x08, 0, 0, 0, 0, 0, {}), "size=0x0 code=65 compression=0 data=0 ink=0"},  // a blank glyph
      {Cached54(0x08, 9, 3, 2, Hex("28 C0")), "flags=0x08 data=2 size=9x3 code=66 compression=2 ink=2"},
      // 10
      {Cached55(0x04, {{0, 0, 'x'}, {7, -1, 'y'}}), "flags=0x04 rect=(0,0,30,20) at=(4,6) entries=2 [+0,+0 120] [+7,-1 121] text=\"xy\""},
      {Outline51({48}), "outline rect=(2,2,5,5) at=(2,2) glyph=111 payload=52 subpaths=1 lines=3 curves=0"},
      {Outline51({48, 32}), "payload=100 subpaths=2 lines=6 curves=0"},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    Bytes s = Block(kRows[i].record);
    jobdecode::Result r = jobdecode::Decode(s.data(), s.size(), false);
    ASSERT_TRUE(r.ok) << "row " << i << ": " << r.error << " at " << r.errorOffset;
    // Exactly one record shows that its length field covered the whole block, padding included.
    ASSERT_EQ(r.records.size(), 1u) << "row " << i;
    EXPECT_NE(r.listing.find(kRows[i].says), std::string::npos) << "row " << i << "\n" << r.listing;
  }
}

TEST(JobDecodeText, MalformedTextRecordsFailAtTheirField) {
  const size_t D = 8;  // the records start behind the drawing block's header
  // Takes the record by value, so `font` stays unchanged for the next row. It overwrites bytes
  // without inserting, so the length field keeps its old value unless a row patches that too.
  auto with = [](Bytes b, size_t at, std::initializer_list<uint8_t> v) {
    for (uint8_t x : v) b[at++] = x;
    return b;
  };
  Bytes font = Font(false, "Arial", 0x2200, 0, 40);
  Bytes huge = Bitmap(0x53, 0x08, 0, 0, 0, 0, 2, Hex("81 FF"));
  Set32(huge, 44, 30000), Set32(huge, 48, 30000);  // 112 MB of rows from two bytes
  // Right and bottom must follow the new size, or the rectangle check would fail first and the
  // size limit would not be reached.
  Set32(huge, 16, 30000), Set32(huge, 20, 30000);
  Bytes bare = Outline51({48});
  bare.resize(36);
  // The length is set to the 36 bytes left, so the lack of a path is the one thing wrong.
  Set32(bare, 4, 36);
  Bytes unterminated = Font(false, "Ab", 0x0008, 0, 40);  // the name pair runs into the record's end
  unterminated[26] = 'c', unterminated[27] = 'd';
  struct Row {
    const char *name;
    Bytes record;
    size_t at;
    const char *says;
  };
  // Offsets count from the record's start. Where bytes are appended (rows 5 and 27), the length
  // field is raised to match, so the block still adds up and the fields alone disagree. Row 22: 00
  // 01 fills one of two bytes, and the run at data offset 2 fails at 64 + 2 = 66. Row 29: nine
  // entries need 36 + 54 = 90 bytes, padded to 92.
  const Row kRows[] = {
      {"unknown font flag", with(font, 4, {0x00, 0x23}), 4, "font flags 0x2300"},
      {"bold without its copy", with(font, 4, {0x02, 0x20}), 4, "bold without its copy"},
      {"printer font marked 0x2000", with(font, 4, {0x08, 0x20}), 4, "0x2000 must mark"},
      {"two font kinds", with(font, 4, {0x0C, 0x00}), 4, "two font kinds"},
      {"angle of 360 degrees", with(font, 8, {0x68, 0x01}), 8, "angle 360"},
      // 5
      {"font length against its name", Cat({with(font, 14, {40, 0}), Bytes(8, 0)}), 14, "record length 40, the fields give 32"},
      {"face name without an end", unterminated, 14, "record length 28"},
      {"glyph form 2", with(Outline51({48}), 2, {2}), 2, "glyph form 2"},
      {"code glyph with a payload", with(Outline51({48}), 2, {0}), 4, "record length 88, the fields give 36"},
      {"outline glyph without its path", bare, 4, "outline glyph without its path"},
      // 10
      {"outline word count", with(Outline51({48}), 36, {11}), 36, "outline word count 11, the subpaths hold 12"},
      {"outline segment kind", with(Outline51({48}), 52, {2}), 52, "outline segment kind 2"},
      {"outline past the record", Outline51({48}, 3), 88, "outline subpath runs past the record"},
      {"string flags", with(String52(true, {1, 0}, u"ab"), 2, {0x40}), 2, "glyph string flags 0x40"},
      {"fixed-pitch string without its advance", with(String52(true, {1, 2, 0}, u"abc"), 2, {0}), 4, "record length 48, the fields give 44"},
      // 15
      {"last advance not 0", String52(true, {1, 5}, u"ab"), 38, "last advance 5"},
      {"bitmap without a code kind", Bitmap(0x57, 0x00, 0, 0, 8, 1, 0, {1}), 2, "no code kind"},
      {"held glyph in a record not kept", Bitmap(0x57, 0x48, 0, 0, 8, 1, 0, {}), 2, "does not keep"},
      {"held glyph with data offset", with(Bitmap(0x53, 0x48, 0, 0, 8, 1, 0, {}), 32, {64}), 32, "data offset 64"},
      {"compression code 1", Bitmap(0x57, 0x08, 0, 0, 8, 1, 1, {1}), 62, "compression code 1"},
      // 20
      {"rectangle not the bitmap's box", with(Bitmap(0x57, 0x08, 0, 0, 8, 1, 0, {1}), 16, {9}), 16, "rectangle value 9"},
      {"raw data of the wrong length", Bitmap(0x57, 0x08, 0, 0, 8, 2, 0, {1}), 52, "is 2 bytes, not 1"},
      {"compressed data past the glyph", Bitmap(0x53, 0x08, 0, 0, 8, 2, 2, Hex("00 01 81 FF")), 66, "token writes"},
      {"compressed data cut", Bitmap(0x53, 0x08, 0, 0, 8, 4, 2, Hex("02 01 02")), 64, "literal of 3 bytes cut"},
      {"giant glyph", huge, 52, "larger than"},
      // 25
      {"cached glyph without data", Cached54(0x08, 8, 1, 0, {}), 8, "without data"},
      {"cached data past the record", with(Cached54(0x08, 8, 1, 0, {1}), 8, {40}), 8, "data length 40 past the record"},
      {"cached record longer than its data", Cat({with(Cached54(0x08, 8, 1, 0, {1}), 4, {36}), Bytes(4, 0)}), 4, "record length 36"},
      {"cached flags", Cached54(0x18, 8, 1, 0, {1}), 2, "cached glyph flags 0x18"},
      {"cached string count past the record", with(Cached55(0x08, {{0, 0, 'a'}}), 32, {9}), 4, "the fields give 92"},
      // 30
      {"padding behind glyph data", with(Bitmap(0x57, 0x08, 0, 0, 8, 1, 0, {1}), 65, {7}), 65, "reserved byte"},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    Bytes s = Block(kRows[i].record);
    jobdecode::Result r = jobdecode::Decode(s.data(), s.size(), false);
    EXPECT_FALSE(r.ok) << "row " << i << " " << kRows[i].name;
    if (!*kRows[i].says) continue;  // failing at all is the point
    // The reader reports offsets from the start of the stream, so the block header's eight bytes
    // are added.
    EXPECT_EQ(r.errorOffset, D + kRows[i].at) << "row " << i << " " << kRows[i].name << ": " << r.error;
    EXPECT_NE(r.error.find(kRows[i].says), std::string::npos) << "row " << i << " " << kRows[i].name << ": " << r.error;
  }
}

// A glyph record's bitmap as the renderer reads it: raw rows as they are, compressed ones
// expanded, records without data refused.
TEST(JobDecodeText, ReadsTheBitmapOfAGlyphRecord) {
  struct Row {
    Bytes record;
    bool ok;
    uint32_t width, height;
    Bytes rows;
  };
  // Rows are whole bytes, so 12 pixels take two bytes and two rows take four. In the second
  // record, 81 81 is a run of three 81 and 00 10 a literal, giving 81 81 81 10. The last record
  // decodes without error but has no bitmap to read.
  const Row kRows[] = {
      {Bitmap(0x57, 0x08, 1, 1, 12, 2, 0, Hex("FF F0 80 10")), true, 12, 2, Hex("FF F0 80 10")},
      {Bitmap(0x53, 0x08, 1, 1, 12, 2, 2, Hex("81 81 00 10")), true, 12, 2, Hex("81 81 81 10")},
      {Cached54(0x04, 3, 3, 2, Hex("10 E0")), true, 3, 3, Hex("00 00 E0")},
      {Bitmap(0x53, 0x48, 1, 1, 12, 2, 0, {}), false, 0, 0, {}},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    Bytes s = Block(kRows[i].record);
    jobdecode::Result r = jobdecode::Decode(s.data(), s.size(), false);
    ASSERT_TRUE(r.ok) << "row " << i << ": " << r.error;
    jobdecode::GlyphBitmap g;
    std::string why;
    ASSERT_EQ(jobdecode::ReadGlyphBitmap(r.records[0], g, why), kRows[i].ok) << "row " << i << ": " << why;
    // After a refusal there is nothing to compare in `g`.
    if (!kRows[i].ok) continue;
    EXPECT_EQ(g.width, kRows[i].width) << "row " << i;
    EXPECT_EQ(g.height, kRows[i].height) << "row " << i;
    EXPECT_EQ(g.rows, kRows[i].rows) << "row " << i;
  }
}

}  // namespace

}  // namespace test_job_decode_text
