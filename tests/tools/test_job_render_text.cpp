// Text drawn from a page's records: glyph bitmaps exactly where they are placed, glyphs the
// printer keeps and draws again by code, outline glyphs filled, and text in the printer's own
// fonts drawn with the machine's faces and noted as approximate.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "tests/support/machine_fixture.h"
#include "tests/tools/job_bytes.h"
#include "tools/zeptsim/jobdecode/job_decode.h"
#include "tools/zeptsim/jobdecode/job_render.h"
#include "tools/zeptsim/jobdecode/job_render_machine_font.h"

namespace test_job_render_text {

namespace {

using zepttest::Bytes;
using zepttest::Cat;
using zepttest::Pad;
using zepttest::Put16;
using zepttest::Put32;
void SetLength(Bytes &b) {
  Pad(b);
  uint32_t n = uint32_t(b.size());
  for (int i = 0; i < 4; i++) b[4 + i] = uint8_t(n >> (8 * i));
}
void Rect4(Bytes &b, int l, int t, int r, int bo) {
  for (int v : {l, t, r, bo}) Put32(b, v);
}

Bytes Colour(uint32_t rgb) { return {0x30, 8, 1, 0, uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 0}; }
Bytes ClipBox(int l, int t, int r, int bo) {
  Bytes b = {0x10, 0, 5, 0, 24, 0, 0, 0};
  Rect4(b, l, t, r, bo);
  return b;
}
// Font select: 0x56 (glyph bitmaps) or 0x50, of `face` at `em` pixels and `angle` degrees.
Bytes Font(bool bitmap, const std::string &face, unsigned em = 10, unsigned angle = 0) {
  Bytes b = bitmap ? Bytes{0x56, 0, 0x22, 0} : Bytes{0x50, 0, 0, 0x22};
  Put16(b, bitmap ? 0x2000 : 0x0008);
  Put16(b, 400);
  Put16(b, angle);
  Put16(b, em);
  Put16(b, em);
  Put16(b, 0);
  Put32(b, 0);
  Put16(b, 0);
  Put16(b, 0x1F);
  if (bitmap) b.resize(32, 0);
  b.insert(b.end(), face.begin(), face.end());
  if (face.size() % 2) b.push_back(0);
  b.push_back(0);
  Pad(b);
  b[14] = uint8_t(b.size());
  return b;
}
// A glyph bitmap record (0x53 kept, 0x57 not) of code `code` at (x, y), w x h pixels; no
// `data` with `held`.
Bytes Glyph(uint8_t op, uint16_t code, int x, int y, uint32_t w, uint32_t h, uint8_t compression, const Bytes &data,
            bool held = false) {
  Bytes b = {op, 0, uint8_t(held ? 0x48 : 0x08), 0, 0, 0, 0, 0};
  Rect4(b, x, y, x + int(w), y + int(h));
  Put32(b, x);
  Put32(b, y);
  Put32(b, held ? 0 : 64);
  Put32(b, x);
  Put32(b, y);
  Put32(b, w);
  Put32(b, h);
  Put32(b, int64_t(data.size()));
  Put32(b, 0);
  Put16(b, code);
  b.push_back(compression);
  b.push_back(0);
  b.insert(b.end(), data.begin(), data.end());
  SetLength(b);
  return b;
}
Bytes Cached(uint16_t code, uint32_t w, uint32_t h, const Bytes &rows) {
  Bytes b = {0x54, 0, 0x08, 0, 0, 0, 0, 0};
  Put32(b, int64_t(rows.size()));
  Put32(b, w);
  Put32(b, h);
  Put32(b, 0);
  Put16(b, code);
  b.push_back(0);
  b.push_back(0);
  b.insert(b.end(), rows.begin(), rows.end());
  SetLength(b);
  return b;
}
Bytes CachedString(int x, int y, std::initializer_list<std::array<int, 3>> entries) {
  Bytes b = {0x55, 0, 0x08, 0, 0, 0, 0, 0};
  Rect4(b, 0, 0, 8, 6);
  Put32(b, x);
  Put32(b, y);
  Put16(b, unsigned(entries.size()));
  Put16(b, 0);
  for (auto e : entries)
    for (int v : e) Put16(b, unsigned(v));
  SetLength(b);
  return b;
}
// An outline glyph: a closed square of `side` pixels from the glyph box's corner (x, y).
Bytes OutlineSquare(int x, int y, int side) {
  Bytes b = {0x51, 0, 1, 0, 0, 0, 0, 0};
  Rect4(b, x, y, x + side, y + side);
  Put32(b, x);
  Put32(b, y);
  Put16(b, 'o');
  Put16(b, 0);
  Put32(b, 12);
  Put32(b, 3);
  Put32(b, 0);
  Put32(b, 0);
  for (auto [px, py] : {std::pair{side, 0}, {side, side}, {0, side}}) {
    Put32(b, 0);
    Put32(b, px * 16);
    Put32(b, py * 16);
  }
  SetLength(b);
  return b;
}
// A device-font string 0x52 from the cell top (x, y): one advance for all glyphs.
Bytes DeviceString(int x, int y, int advance, const std::u16string &text, int right = 0, int bottom = 0) {
  Bytes b = {0x52, 0, 0, 0, 0, 0, 0, 0};
  Rect4(b, x, y, right ? right : x + 1, bottom ? bottom : y + 1);
  Put32(b, x);
  Put32(b, y);
  Put16(b, unsigned(text.size()));
  Put16(b, 0);
  Put16(b, unsigned(advance));
  for (char16_t c : text) Put16(b, c);
  SetLength(b);
  return b;
}

// The stream of one page of `w` x `h` dots at 100 dpi holding `records`.
Bytes Stream(const Bytes &records, uint32_t w = 8, uint32_t h = 6) {
  Bytes drawing = {0x60, 0, 0, 0};
  Put32(drawing, w);
  Put32(drawing, h);
  Put16(drawing, 100);
  Put16(drawing, 100);
  drawing = Cat({drawing, records, {0x61, 0, 0, 0}});
  Bytes s = {0xF4, 0, 0, 0, 0, 0, 0, 0, 0xF5, 0, 0, 0};
  Put32(s, int64_t(drawing.size()));
  s.insert(s.end(), drawing.begin(), drawing.end());
  return s;
}

// One character a pixel: '.' white, '#' black, 'r' red, 'm' magenta, other colours '?'.
std::string Art(const jobdecode::Canvas &c) {
  std::string s;
  for (uint32_t y = 0; y < c.height; y++) {
    for (uint32_t x = 0; x < c.width; x++) {
      const uint8_t *p = &c.rgb[(size_t(y) * c.width + x) * 3];
      uint32_t v = uint32_t(p[0]) << 16 | p[1] << 8 | p[2];
      s += v == 0xFFFFFF ? '.' : v == 0 ? '#' : v == 0xFF0000 ? 'r' : v == 0xFF00FF ? 'm' : '?';
    }
    s += '\n';
  }
  return s;
}

struct Drawn {
  bool ok = false;
  std::string why;
  jobdecode::Canvas canvas;
  std::vector<jobdecode::NotDrawn> notDrawn;
  std::vector<std::string> notes;
};
Drawn Draw(const Bytes &stream, jobdecode::DeviceFonts *fonts = nullptr) {
  Drawn d;
  jobdecode::Result r = jobdecode::Decode(stream.data(), stream.size(), false);
  if (!r.ok) {
    d.why = "decode: " + r.error;
    return d;
  }
  d.ok = jobdecode::RenderPage(r.records, 1, 0, d.canvas, d.notDrawn, d.why, fonts, &d.notes);
  return d;
}

TEST(JobRenderText, DrawsGlyphBitmapsWhereTheyArePlaced) {
  struct Row {
    const char *what;
    Bytes records;
    const char *art;
  };
  const Row kRows[] = {
      {"a raw glyph at its origin, in the paint", Cat({Colour(0xFF0000), Glyph(0x57, 'A', 2, 1, 3, 2, 0, {0xE0, 0xA0})}),
       "........\n"
       "..rrr...\n"
       "..r.r...\n"
       "........\n"
       "........\n"
       "........\n"},
      {"a compressed glyph: zeros, then a run", Glyph(0x57, 'A', 1, 2, 6, 3, 2, {0x88, 0x08}),
       "........\n"
       "........\n"
       "........\n"
       ".....#..\n"
       ".....#..\n"
       "........\n"},
      {"a glyph kept, then drawn again by its code alone",
       Cat({Font(true, "F"), Glyph(0x53, 'A', 0, 0, 2, 2, 0, {0xC0, 0x40}), Glyph(0x53, 'A', 5, 3, 2, 2, 0, {}, true)}),
       "##......\n"
       ".#......\n"
       "........\n"
       ".....##.\n"
       "......#.\n"
       "........\n"},
      {"a cached string: each glyph the previous one's place plus its offset",
       Cat({Font(true, "F"), Cached('B', 1, 2, {0x80, 0x80}), Cached('C', 2, 1, {0xC0}),
            CachedString(1, 1, {{0, 0, 'B'}, {2, 0, 'C'}, {3, 2, 'B'}})}),
       "........\n"
       ".#.##...\n"
       ".#......\n"
       "......#.\n"
       "......#.\n"
       "........\n"},
      {"a glyph across the page's corner and through the clip",
       Cat({ClipBox(0, 0, 8, 5), Glyph(0x57, 'A', -1, -1, 3, 3, 0, {0xE0, 0xE0, 0xE0}),
            Glyph(0x57, 'A', 6, 4, 3, 2, 0, {0xE0, 0xE0})}),
       "##......\n"
       "##......\n"
       "........\n"
       "........\n"
       "......##\n"
       "........\n"},
      // 5
      {"an outline glyph filled from its box's corner", OutlineSquare(2, 1, 3),
       "........\n"
       "..###...\n"
       "..###...\n"
       "..###...\n"
       "........\n"
       "........\n"},
      {"a record not kept (0x57) is not drawn again by its code",
       Cat({Font(true, "F"), Glyph(0x57, 'A', 0, 0, 1, 1, 0, {0x80}), CachedString(4, 4, {{0, 0, 'A'}})}),
       "#.......\n"
       "........\n"
       "........\n"
       "........\n"
       "........\n"
       "........\n"},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    Drawn d = Draw(Stream(kRows[i].records));
    ASSERT_TRUE(d.ok) << "row " << i << ": " << d.why;
    EXPECT_EQ(Art(d.canvas), kRows[i].art) << "row " << i << ": " << kRows[i].what;
    EXPECT_TRUE(d.notDrawn.empty()) << "row " << i << ": " << d.notDrawn[0].name;
  }
}

// Glyphs referred to but never sent are named: a held glyph is marked by its box, a cached
// string's glyph noted; a new font select hides the glyphs kept under the earlier one.
TEST(JobRenderText, NamesGlyphsThePrinterDoesNotHold) {
  Bytes records = Cat({Font(true, "F"), Cached('B', 1, 1, {0x80}), Font(true, "G"),
                       CachedString(0, 0, {{0, 0, 'B'}, {1, 0, ' '}}), Glyph(0x53, 'Q', 2, 2, 4, 3, 0, {}, true)});
  Drawn d = Draw(Stream(records));
  ASSERT_TRUE(d.ok) << d.why;
  EXPECT_EQ(Art(d.canvas),
            "........\n"
            "........\n"
            "..mmmm..\n"
            "..mmmm..\n"
            "..mmmm..\n"
            "........\n");
  ASSERT_EQ(d.notDrawn.size(), 1u);
  EXPECT_EQ(d.notDrawn[0].name, "glyph bitmap the printer does not hold");
  EXPECT_TRUE(d.notDrawn[0].marked);
  ASSERT_EQ(d.notes.size(), 1u);
  EXPECT_NE(d.notes[0].find("2 glyph(s) of cached strings the printer does not hold"), std::string::npos) << d.notes[0];
}

// The machine's faces stand in for the printer's fonts: the ink of a string lies in its glyphs'
// cells along the text direction, each glyph at its advance, and the picture says it is
// approximate. Without fonts the strings are marked.
class JobRenderDeviceText : public zepttest::MachineTest {};

struct Ink {
  int64_t l = 1 << 30, t = 1 << 30, r = -1, b = -1;
  uint64_t count = 0;
};
Ink InkIn(const jobdecode::Canvas &c, int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
  Ink k;
  for (int64_t y = std::max<int64_t>(y0, 0); y < std::min<int64_t>(y1, c.height); y++)
    for (int64_t x = std::max<int64_t>(x0, 0); x < std::min<int64_t>(x1, c.width); x++) {
      const uint8_t *p = &c.rgb[(size_t(y) * c.width + size_t(x)) * 3];
      if (p[0] == 0xFF && p[1] == 0xFF && p[2] == 0xFF) continue;
      k.count++;
      k.l = std::min(k.l, x), k.t = std::min(k.t, y), k.r = std::max(k.r, x + 1), k.b = std::max(k.b, y + 1);
    }
  return k;
}

TEST_F(JobRenderDeviceText, DrawsPrinterFontTextWithTheMachinesFaces) {
  struct Row {
    const char *what;
    Bytes records;
    std::array<int, 4> cellsA, cellsB;  // where the first and second glyph's ink must lie
  };
  // "DejaVu Sans" at an em of 40 pixels: an ascent of about 37.
  const Row kRows[] = {
      {"a fixed-pitch string across the page", Cat({Font(false, "DejaVu Sans", 40), DeviceString(20, 10, 50, u"HH")}),
       {20, 10, 70, 60}, {70, 10, 120, 60}},
      {"the same turned a quarter: up the page", Cat({Font(false, "DejaVu Sans", 40, 90), DeviceString(10, 190, 50, u"HH")}),
       {10, 140, 60, 190}, {10, 90, 60, 140}},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    jobdecode::MachineFonts fonts;
    Drawn d = Draw(Stream(kRows[i].records, 200, 200), &fonts);
    ASSERT_TRUE(d.ok) << "row " << i << ": " << d.why;
    EXPECT_TRUE(d.notDrawn.empty()) << "row " << i;
    Ink all = InkIn(d.canvas, 0, 0, 200, 200);
    auto [al, at, ar, ab] = kRows[i].cellsA;
    auto [bl, bt, br, bb] = kRows[i].cellsB;
    Ink a = InkIn(d.canvas, al, at, ar, ab), b = InkIn(d.canvas, bl, bt, br, bb);
    EXPECT_GT(a.count, 100u) << "row " << i << ": " << kRows[i].what;
    EXPECT_EQ(a.count, b.count) << "row " << i << ": the same glyph twice";
    EXPECT_EQ(a.count + b.count, all.count) << "row " << i << ": ink outside the cells";
    // The ink of an H is taller than wide upright, and wider than tall turned.
    bool upright = i == 0;
    EXPECT_EQ(a.b - a.t > a.r - a.l, upright) << "row " << i;
    ASSERT_EQ(d.notes.size(), 1u) << "row " << i;
    EXPECT_NE(d.notes[0].find("2 glyph(s) in the printer's own fonts drawn approximately, in the machine's 'DejaVu Sans'"),
              std::string::npos)
        << "row " << i << ": " << d.notes[0];
  }

  // Without fonts, or at a size no font is drawn at, the string is a marked box at its rectangle.
  jobdecode::MachineFonts fonts;
  for (auto [em, withFonts] : {std::pair{40, false}, {60000, true}}) {
    Drawn none = Draw(Stream(Cat({Font(false, "DejaVu Sans", unsigned(em)), DeviceString(1, 1, 3, u"H", 5, 4)})),
                      withFonts ? &fonts : nullptr);
    ASSERT_TRUE(none.ok) << em << ": " << none.why;
    ASSERT_EQ(none.notDrawn.size(), 1u) << em;
    EXPECT_EQ(none.notDrawn[0].name, "glyph string") << em;
    EXPECT_TRUE(none.notes.empty()) << em;
    EXPECT_EQ(InkIn(none.canvas, 0, 0, 8, 6).l, 1) << em;
  }
}

}  // namespace

}  // namespace test_job_render_text
