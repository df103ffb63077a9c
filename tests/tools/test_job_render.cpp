// The page drawing of the job stream reader: small hand-made pages of 8 x 6 dots, each drawn
// pixel for pixel (one character a pixel), for boxes, spans, clips, raster images of each form,
// raster operations, patterns and the records it does not draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/tools/job_bytes.h"
#include "tools/zeptsim/jobdecode/job_decode.h"
#include "tools/zeptsim/jobdecode/job_render.h"

namespace test_job_render {

namespace {

using zepttest::Bytes;
using zepttest::Cat;
using zepttest::Pad;
using zepttest::Put16;
using zepttest::Put32;
// A long-form record: its head, its length filled in, its body, zero padding.
Bytes Long(uint8_t op, uint8_t b2, const Bytes &body) {
  Bytes b = {op, 0, b2, 0};
  // The length counts head, body and padding, rounded up to a multiple of four. Three spans make a
  // body of 16 + 18 = 34 bytes, so 8 + 34 = 42 is written as 44.
  Put32(b, int64_t((8 + body.size() + 3) & ~size_t(3)));
  b.insert(b.end(), body.begin(), body.end());
  Pad(b);
  return b;
}
// The right and bottom edges lie outside the rectangle: Box(2, 1, 5, 3) paints columns 2 to 4 and
// rows 1 and 2.
Bytes Rect4(int l, int t, int r, int bo) {
  Bytes b;
  for (int v : {l, t, r, bo}) Put32(b, v);
  return b;
}

// The record is 4 + 4 + 4 + 2 + 2 = 16 bytes long. The streams built by hand in the last test
// write that length out, so the two must change together.
Bytes PageBegin(uint32_t w, uint32_t h, unsigned res) {
  Bytes b = {0x60, 0, 0, 0};
  Put32(b, w);
  Put32(b, h);
  Put16(b, res);
  Put16(b, res);
  return b;
}
// The colour goes red first, unlike the pixels and palettes of a raster record, which go blue
// first.
Bytes Colour(uint32_t rgb) { return {0x30, 8, 1, 0, uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 0}; }
// Sets a background colour as well, which paints the clear bits of a pattern. After Colour alone
// those bits leave the page as it was.
Bytes Colours(uint32_t fore, uint32_t back) {
  return {0x30, 12, 9, 0, uint8_t(fore >> 16), uint8_t(fore >> 8), uint8_t(fore), uint8_t(back >> 16),
          uint8_t(back >> 8), uint8_t(back), 0, 0};
}
// The operation stays in force for the records after it until another Rop replaces it.
Bytes Rop(uint8_t rop) { return {0x31, rop, 0, 0}; }
// Kind 1 carries the rectangle twice, a body of 32 bytes; kind 5 below takes it once and paints
// nothing itself.
Bytes Box(int l, int t, int r, int bo) { return Long(0x10, 1, Cat({Rect4(l, t, r, bo), Rect4(l, t, r, bo)})); }
Bytes ClipBox(int l, int t, int r, int bo) { return Long(0x10, 5, Rect4(l, t, r, bo)); }
Bytes ClipReset() { return {0x37, 0, 0, 0}; }
// Spans {y, first x, last x}, 16-bit entries in one record.
Bytes Spans(std::initializer_list<std::array<int, 3>> spans) {
  // The bounds are the whole page, whatever the spans are, so the painted pixels follow from the
  // entries.
  Bytes body = Rect4(0, 0, 8, 6);
  for (auto s : spans)
    for (int v : s) Put16(body, unsigned(v));
  return Long(0x13, 0x0A, body);
}
// A path of closed rectangles (28.4 coordinates) in `mode`.
Bytes RectPath(uint8_t mode, std::initializer_list<std::array<int, 4>> rects) {
  // The point data is built apart from the body because its word count and the bounds come ahead
  // of it in the record.
  Bytes subs;
  unsigned words = 0;
  for (auto r : rects) {
    // Three points follow the start point. The fourth side, back to the start, is not sent: the
    // closed flag 0x08 below stands for it.
    Put32(subs, 3);
    Put32(subs, r[0] * 16);
    Put32(subs, r[1] * 16);
    for (auto [x, y] : {std::pair{r[2], r[1]}, {r[2], r[3]}, {r[0], r[3]}}) {
      Put32(subs, 0);
      Put32(subs, x * 16);
      Put32(subs, y * 16);
    }
    // The count and the start point are 3 words, and three later points of 3 words each add 9.
    words += 12;
  }
  // Two or more rectangles need the flag 0x10 and a closing zero word, and that word is part of
  // the count: two rectangles give 24 + 1 = 25.
  bool multi = rects.size() > 1;
  int l = 1 << 30, t = 1 << 30, r = -l, bo = -t;
  for (auto e : rects) l = std::min(l, e[0]), t = std::min(t, e[1]), r = std::max(r, e[2]), bo = std::max(bo, e[3]);
  Bytes body = Rect4(l, t, r, bo);
  Put32(body, words + multi);
  body.insert(body.end(), subs.begin(), subs.end());
  if (multi) Put32(body, 0);
  // Mode 5 with two rectangles gives 0x05 | 0x08 | 0x10 = 0x1D, a clip path; mode 1 gives 0x19, a
  // fill.
  return Long(0x12, uint8_t(mode | 0x08 | (multi ? 0x10 : 0)), body);
}
// A raster record: flags byte, the destination x, y, w, h, the rows sent and the palette.
Bytes Raster(uint8_t flags, int x, int y, int w, int h, uint32_t width, uint32_t rows, const Bytes &palette,
             const Bytes &pixels) {
  Bytes body = Rect4(x, y, x + w, y + h);
  Put32(body, 0);
  Put32(body, 0);
  // The size of the image sent is apart from the w and h it is drawn at. Where they differ the
  // image is stretched: 2 x 2 sent and 4 x 4 drawn makes each pixel a block of two by two.
  Put32(body, width);
  Put32(body, rows);
  for (int v : {x, y, w, h}) Put32(body, v);
  // The palette comes straight before the pixels and is empty for the forms without one. Callers
  // pad each pixel row to four bytes themselves.
  body.insert(body.end(), palette.begin(), palette.end());
  body.insert(body.end(), pixels.begin(), pixels.end());
  return Long(0x20, flags, body);
}
// A record that the page drawing does not draw. Its bounds matter all the same, since they place
// the mark that the tests look for.
Bytes GlyphString(int l, int t, int r, int bo) {
  Bytes body = Rect4(l, t, r, bo);
  Put32(body, l);
  Put32(body, t);
  Put32(body, 0);  // no glyphs
  Put32(body, 0);  // the one advance of a fixed-pitch string
  return Long(0x52, 0, body);
}
// A 16 x 16 one-bit pattern of vertical stripes two dots wide (set, clear, ...).
Bytes StripePattern() {
  // The pattern has 16 rows of two bytes, the 32 written in its head. 0xCC is 11001100 in bits,
  // which gives the stripes.
  Bytes b = {0x40, 0x80, 16, 1};
  Put16(b, 32);
  for (int i = 0; i < 32; i++) b.push_back(0xCC);
  Pad(b);
  return b;
}

// The stream of one page holding `records` (after an 8 x 6 page begin at 100 dpi).
Bytes Stream(const Bytes &records) {
  Bytes drawing = Cat({PageBegin(8, 6, 100), records, {0x61, 0, 0, 0}});
  // The 0xF5 record is followed by the byte length of the drawing, so the drawing has to be
  // complete before this head can be written.
  Bytes s = {0xF4, 0, 0, 0, 0, 0, 0, 0, 0xF5, 0, 0, 0};
  Put32(s, int64_t(drawing.size()));
  s.insert(s.end(), drawing.begin(), drawing.end());
  return s;
}

// One character a pixel: '.' white, '#' black, r g b red green blue, m magenta, other colours '?'.
std::string Art(const jobdecode::Canvas &c) {
  std::string s;
  for (uint32_t y = 0; y < c.height; y++) {
    for (uint32_t x = 0; x < c.width; x++) {
      const uint8_t *p = &c.rgb[(size_t(y) * c.width + x) * 3];
      uint32_t v = uint32_t(p[0]) << 16 | p[1] << 8 | p[2];
      // A colour outside the table, such as a blend of two, stays '?' and fails the comparison, as
      // no expected drawing holds that character.
      char ch = '?';
      struct Named {
        uint32_t rgb;
        char ch;
      };
      // Middle grey, 0x808080, is drawn as '8' for the row with 8-bit grey pixels.
      static const Named kNames[] = {{0xFFFFFF, '.'}, {0x000000, '#'}, {0xFF0000, 'r'}, {0x00FF00, 'g'},
                                     {0x0000FF, 'b'}, {0xFF00FF, 'm'}, {0x808080, '8'}};
      for (const Named &n : kNames)
        if (n.rgb == v) ch = n.ch;
      s += ch;
    }
    s += '\n';
  }
  return s;
}

// Each row goes the whole way: its records are wrapped by Stream, decoded, drawn and turned into
// text by Art. The rows share no state, so one can be added without touching the others.
TEST(JobRender, DrawsEachRecordKindPixelForPixel) {
  // Pixels are blue first, so 0, 0, 0xFF is red. Two pixels take 6 bytes and each row is padded to
  // 8.
  const Bytes kRgb2x2 = {0, 0, 0xFF, 0, 0xFF, 0, 0, 0,  // red, green, padding
                         0xFF, 0, 0, 0, 0, 0, 0, 0};  // blue, black, padding
  struct Row {
    const char *what;
    Bytes records;
    const char *art;
  };
  // The masked image works on a black page. SRCPAINT is an OR, so the mask bits 01 and 10 turn the
  // top right and bottom left pixels white. SRCAND then keeps the image where the page is white:
  // green and blue show, and the red pixel over black stays black.
  const Row kRows[] = {
      {"a box in the paint", Cat({Colour(0xFF0000), Box(2, 1, 5, 3)}),
       "........\n"
       "..rrr...\n"
       "..rrr...\n"
       "........\n"
       "........\n"
       "........\n"},
      {"blackness, then the destination inverted across it",
       Cat({Colour(0x000000), Rop(0x00), Box(0, 0, 4, 6), Colour(0xFFFFFF), Rop(0x55), Box(2, 2, 6, 4)}),
       "####....\n"
       "####....\n"
       "##..##..\n"
       "##..##..\n"
       "####....\n"
       "####....\n"},
      {"a clip rectangle, then the clip reset",
       Cat({Colour(0x0000FF), ClipBox(1, 1, 3, 6), Box(0, 0, 8, 2), ClipReset(), Box(6, 4, 8, 6)}),
       "........\n"
       ".bb.....\n"
       "........\n"
       "........\n"
       "......bb\n"
       "......bb\n"},
      {"a clip path of two rectangles",
       Cat({Colour(0x00FF00), RectPath(5, {{0, 0, 2, 2}, {5, 3, 7, 6}}), Box(1, 1, 8, 5)}),
       "........\n"
       ".g......\n"
       "........\n"
       ".....gg.\n"
       ".....gg.\n"
       "........\n"},
      // 5
      {"spans, last x included", Cat({Colour(0xFF0000), Spans({{1, 1, 3}, {2, 2, 2}, {4, 6, 7}})}),
       "........\n"
       ".rrr....\n"
       "..r.....\n"
       "........\n"
       "......rr\n"
       "........\n"},
      {"a filled path (alternate: the overlap is a hole)", Cat({Colour(0x000000), RectPath(1, {{0, 0, 4, 4}, {2, 2, 6, 6}})}),
       "####....\n"
       "####....\n"
       "##..##..\n"
       "##..##..\n"
       "..####..\n"
       "..####..\n"},
      {"a 24-bit image 1:1 and stretched twice",
       Cat({Raster(0x24, 0, 0, 2, 2, 2, 2, {}, kRgb2x2), Raster(0x24, 3, 1, 4, 4, 2, 2, {}, kRgb2x2)}),
       "rg......\n"
       "b#.rrgg.\n"
       "...rrgg.\n"
       "...bb##.\n"
       "...bb##.\n"
       "........\n"},
      {"one-bit images: with a palette (rows behind it) and without (0 black)",
       Cat({Raster(0x00, 0, 0, 3, 2, 3, 2, {0, 0, 0xFF, 0xFF, 0, 0}, {0xA0, 0, 0, 0, 0x40, 0, 0, 0}),
            Raster(0x20, 4, 3, 4, 1, 4, 1, {}, {0x50, 0, 0, 0})}),
       "brb.....\n"
       "rbr.....\n"
       "........\n"
       "....#.#.\n"
       "........\n"
       "........\n"},
      {"8-bit grey, and 4-bit with a palette",
       Cat({Raster(0x12, 0, 0, 4, 1, 4, 1, {}, {0, 0x80, 0xFF, 0}),
            Raster(0x01, 0, 2, 2, 1, 2, 1,
                   [] {
                     // Sixteen entries of three bytes, blue first, make 48. The pixel byte 0x12
                     // holds two pixels, the left one in its high half, so entry 1 and then entry
                     // 2 are drawn.
                     Bytes p(48, 0);
                     p[3 * 1 + 1] = 0xFF;  // entry 1 green
                     p[3 * 2 + 0] = 0xFF;  // entry 2 blue
                     return p;
                   }(),
                   {0x12, 0, 0, 0})}),
       "#8.#....\n"
       "........\n"
       "gb......\n"
       "........\n"
       "........\n"
       "........\n"},
      // 10
      {"a masked image: the mask by SRCPAINT, the image by SRCAND",
       Cat({Colour(0x000000), Box(0, 0, 8, 6), Rop(0xEE), Raster(0x20, 0, 0, 2, 2, 2, 2, {}, {0x40, 0, 0, 0, 0x80, 0, 0, 0}),
            Rop(0x88), Raster(0x24, 0, 0, 2, 2, 2, 2, {}, {0, 0, 0xFF, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0, 0})}),
       "#g######\n"
       "b#######\n"
       "########\n"
       "########\n"
       "########\n"
       "########\n"},
      {"a stripe pattern, transparent then opaque",
       Cat({Colour(0xFF0000), StripePattern(), Box(0, 0, 8, 2), Colours(0xFF0000, 0x0000FF), Box(0, 3, 8, 4)}),
       "rr..rr..\n"
       "rr..rr..\n"
       "........\n"
       "rrbbrrbb\n"
       "........\n"
       "........\n"},
      {"a record not drawn is a marked box", Cat({GlyphString(1, 1, 6, 5)}),
       "........\n"
       ".mmmmm..\n"
       ".m.m.m..\n"
       ".mm.mm..\n"
       ".mmmmm..\n"
       "........\n"},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    Bytes s = Stream(kRows[i].records);
    jobdecode::Result r = jobdecode::Decode(s.data(), s.size(), false);
    // A stream that did not decode has no records to draw, so the test ends here. The comparison
    // of the drawings below is an expectation, so later rows still run after a mismatch.
    ASSERT_TRUE(r.ok) << "row " << i << ": " << r.error << " at " << r.errorOffset;
    jobdecode::Canvas c;
    std::vector<jobdecode::NotDrawn> notDrawn;
    std::string why;
    // Pages are numbered from 1, and a resolution of 0 keeps the page's own, so one dot becomes
    // one pixel.
    ASSERT_TRUE(jobdecode::RenderPage(r.records, 1, 0, c, notDrawn, why)) << "row " << i << ": " << why;
    EXPECT_EQ(Art(c), kRows[i].art) << "row " << i << ": " << kRows[i].what;
  }
}

// The two glyph strings must come back as a single entry with a count, listed ahead of the
// rectangle kind met later.
TEST(JobRender, NamesWhatItDoesNotDrawAndScalesToTheAskedResolution) {
  // The boxes lie on even coordinates, so at half the resolution no pixel mixes two colours. The 1
  // x 1 rectangle of kind 6 lies inside the first glyph box, which is magenta already.
  Bytes s = Stream(Cat({GlyphString(0, 0, 2, 2), GlyphString(4, 0, 6, 2), Colour(0x000000), Box(0, 2, 4, 6),
                        Long(0x10, 6, Rect4(0, 0, 1, 1))}));
  jobdecode::Result r = jobdecode::Decode(s.data(), s.size(), false);
  ASSERT_TRUE(r.ok) << r.error;
  jobdecode::Canvas c;
  std::vector<jobdecode::NotDrawn> notDrawn;
  std::string why;
  ASSERT_TRUE(jobdecode::RenderPage(r.records, 1, 50, c, notDrawn, why)) << why;
  ASSERT_EQ(notDrawn.size(), 2u);
  EXPECT_EQ(notDrawn[0].name, "glyph string");
  EXPECT_EQ(notDrawn[0].count, 2u);
  EXPECT_TRUE(notDrawn[0].marked);
  EXPECT_EQ(notDrawn[1].name, "rectangle of kind 6");
  EXPECT_EQ(notDrawn[1].count, 1u);
  // At half the resolution each pixel is the mean of four: the marked 2 x 2 boxes are wholly
  // magenta, the black box wholly black.
  EXPECT_EQ(c.width, 4u);
  EXPECT_EQ(c.height, 3u);
  EXPECT_EQ(c.dpiX, 50u);
  EXPECT_EQ(Art(c),
            "m.m.\n"
            "##..\n"
            "##..\n");
}

// Drawn a band of rows at a time (bands of 1, 2 and 5 rows; the page's own resolution, smaller
// and larger) the page is the one drawn whole; the page has colour exactly when one of its
// records can paint one (a mark is magenta), and without it every pixel is a grey.
TEST(JobRender, BandsDrawTheWholePageAndTellWhetherItHasColour) {
  const Bytes kRgb2x2 = {0, 0, 0xFF, 0, 0xFF, 0, 0, 0,  // red, green, padding
                         0xFF, 0, 0, 0, 0, 0, 0, 0};  // blue, black, padding
  struct Row {
    Bytes records;
    bool colour;
  };
  // The raster operation 0x66 is an exclusive or and treats the three channels alike, so grey
  // stays grey in the first row. The last row sends no colour record; its colour comes from the
  // mark.
  const Row kRows[] = {
      {Cat({Colours(0x808080, 0xFFFFFF), Box(1, 1, 6, 5), StripePattern(), RectPath(1, {{2, 0, 7, 6}}), ClipBox(0, 2, 8, 4),
            Spans({{2, 0, 7}, {3, 1, 3}, {5, 0, 7}}), ClipReset(), Rop(0x66), Box(0, 0, 3, 3)}),
       false},
      {Cat({Raster(0x12, 0, 0, 4, 3, 4, 1, {}, {0, 0x80, 0xFF, 0x40}), Raster(0x20, 4, 3, 4, 2, 4, 1, {}, {0x50, 0, 0, 0})}),
       false},
      {Cat({Colour(0xFF0000), Box(1, 1, 6, 5)}), true},
      {Cat({Raster(0x24, 0, 0, 5, 4, 2, 2, {}, kRgb2x2)}), true},
      {Cat({Raster(0x00, 0, 0, 3, 2, 3, 2, {0, 0, 0xFF, 0xFF, 0, 0}, {0xA0, 0, 0, 0, 0x40, 0, 0, 0})}), true},
      // 5: a record not drawn, marked
      {Cat({Box(0, 0, 8, 6), Long(0x10, 6, Rect4(1, 1, 7, 5))}), true},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    Bytes s = Stream(kRows[i].records);
    jobdecode::Result r = jobdecode::Decode(s.data(), s.size(), false);
    ASSERT_TRUE(r.ok) << "row " << i << ": " << r.error;
    // 0 keeps the 100 dpi of the page and 50 halves it. 70 and 250 give ratios of 0.7 and 2.5,
    // where the edges of pixels and dots do not line up.
    for (unsigned dpi : {0u, 50u, 70u, 250u}) {
      jobdecode::Canvas whole;
      std::vector<jobdecode::NotDrawn> notDrawn;
      std::string why;
      ASSERT_TRUE(jobdecode::RenderPage(r.records, 1, dpi, whole, notDrawn, why)) << "row " << i << ": " << why;
      bool grey = true;
      for (size_t at = 0; at < whole.rgb.size(); at += 3)
        grey = grey && whole.rgb[at] == whole.rgb[at + 1] && whole.rgb[at + 1] == whole.rgb[at + 2];
      // Checked one way: colour() tells what the records can paint, so a page without colour must
      // not show a coloured pixel, while nothing is asked of the pixels of the others.
      if (!kRows[i].colour) {
        EXPECT_TRUE(grey) << "row " << i << " at " << dpi << " dpi";
      }
      for (uint32_t band : {1u, 2u, 5u}) {
        // Each band size gets its own renderer: Begin comes first, then Rows is asked for one band
        // after another from the top down.
        jobdecode::PageRenderer page;
        ASSERT_TRUE(page.Begin(r.records, 1, dpi, why)) << why;
        EXPECT_EQ(page.colour(), kRows[i].colour) << "row " << i;
        ASSERT_EQ(page.width(), whole.width);
        ASSERT_EQ(page.height(), whole.height);
        std::vector<uint8_t> rows;
        for (uint32_t y = 0; y < page.height(); y += band) {
          const uint8_t *got = page.Rows(y, band);
          // The last band may reach past the page, so just the rows that are left are copied: with
          // 6 rows and a band of 5, the second call yields 1.
          rows.insert(rows.end(), got, got + size_t(std::min(band, page.height() - y)) * page.width() * 3);
        }
        // Compared as a truth value, so a failure prints the row, resolution and band instead of
        // the pixel bytes.
        EXPECT_TRUE(rows == whole.rgb) << "row " << i << " at " << dpi << " dpi in bands of " << band;
      }
    }
  }
}

// Each stream here must decode; it is RenderPage that refuses, and the exact text of its reason is
// compared.
TEST(JobRender, RefusesPagesItCannotDraw) {
  struct Row {
    Bytes stream;
    unsigned page, dpi;
    const char *why;
  };
  auto bare = [](uint32_t w, uint32_t h) {
    // The drawing is a page begin alone, so the length in the last four bytes is its 16 bytes.
    Bytes s = {0xF4, 0, 0, 0, 0, 0, 0, 0, 0xF5, 0, 0, 0, 16, 0, 0, 0};
    Bytes begin = PageBegin(w, h, 600);
    s.insert(s.end(), begin.begin(), begin.end());
    return s;
  };
  // 20000 x 20000 is exactly 400000000 dots and within the limit, but at 1200 dpi it becomes 40000
  // x 40000 = 1600000000 pixels. The page 0 dots wide has its own row because its area of 0 is
  // below the limit.
  const Row kRows[] = {
      {Stream({}), 2, 0, "no page 2: the job has 1 page"},
      {bare(100000, 100000), 1, 0,
       "page 1 of 100000 x 100000 dots at 600 x 600 dpi cannot be drawn (at most 400000000 dots)"},
      {bare(20000, 20000), 1, 1200, "page 1 at 1200 dpi would be larger than 400000000 pixels"},
      {bare(0, 20), 1, 0, "page 1 of 0 x 20 dots at 600 x 600 dpi cannot be drawn (at most 400000000 dots)"},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    jobdecode::Result r = jobdecode::Decode(kRows[i].stream.data(), kRows[i].stream.size(), false);
    ASSERT_TRUE(r.ok) << "row " << i << ": " << r.error;
    jobdecode::Canvas c;
    std::vector<jobdecode::NotDrawn> notDrawn;
    std::string why;
    EXPECT_FALSE(jobdecode::RenderPage(r.records, kRows[i].page, kRows[i].dpi, c, notDrawn, why)) << "row " << i;
    EXPECT_EQ(why, kRows[i].why) << "row " << i;
  }
}

}  // namespace

}  // namespace test_job_render
