// Strokes in the page drawing of the job stream reader: small hand-made pages of 12 x 8 dots
// drawn pixel for pixel (one character a pixel) for widths, caps, joins, dashes and phases, the
// stroke of a stroked and filled path, and strokes through a clip.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/tools/job_bytes.h"
#include "tools/zeptsim/jobdecode/job_decode.h"
#include "tools/zeptsim/jobdecode/job_render.h"

namespace test_job_render_paths {

namespace {

using zepttest::Bytes;
using zepttest::Cat;
using Points = std::vector<std::pair<int, int>>;  // whole pixels

// Writes the low n bytes of v, lowest first: Put(b, 0x0102, 2) adds 02 01.
void Put(Bytes &b, uint64_t v, int n) {
  for (int i = 0; i < n; i++) b.push_back(uint8_t(v >> (8 * i)));
}

// A path record (op 0x12) of open or closed polylines in `mode`.
Bytes Path(uint8_t mode, bool closed, std::initializer_list<Points> subpaths) {
  Bytes subs;
  uint32_t words = 0;
  // The bounds start inside out, so the first point replaces them. The value 1 << 20 has to stay
  // beyond each coordinate used; the farthest here is 100000.
  int l = 1 << 20, t = l, r = -l, bo = -l;
  for (const Points &s : subpaths) {
    // The count leaves out the start point, so a polyline needs at least one point. Two points
    // give 1.
    Put(subs, s.size() - 1, 4);
    for (size_t i = 0; i < s.size(); i++) {
      if (i) Put(subs, 0, 4);
      // Whole pixels become 28.4 coordinates. Negative ones are sent as two's complement: -1
      // becomes 0xFFFFFFF0.
      Put(subs, uint32_t(s[i].first * 16), 4);
      Put(subs, uint32_t(s[i].second * 16), 4);
      // The bounds are those of the points, not of the painted stroke. A line along y = 3 three
      // pixels wide paints rows 2 to 4, though its bounds start and end at 3.
      l = std::min(l, s[i].first), r = std::max(r, s[i].first);
      t = std::min(t, s[i].second), bo = std::max(bo, s[i].second);
    }
    // Three words a point: the start has the count with it, a later one the zero word. A line of
    // two points is 6 words.
    words += uint32_t(3 * s.size());
  }
  bool multi = subpaths.size() > 1;
  // Mode 3 with one closed polyline gives 0x03 | 0x08 = 0x0B. Several polylines add 0x10 and a
  // closing zero word, which the word count includes.
  Bytes b = {0x12, 0, uint8_t(mode | (closed ? 0x08 : 0) | (multi ? 0x10 : 0)), 0};
  Bytes body;
  for (int v : {l, t, r, bo}) Put(body, uint32_t(v), 4);
  Put(body, words + multi, 4);
  body.insert(body.end(), subs.begin(), subs.end());
  if (multi) Put(body, 0, 4);
  // The body is made of 32-bit words, so the length needs no rounding: one line of two points is 8
  // + 16 + 4 + 24 = 52.
  Put(b, 8 + body.size(), 4);
  return Cat({b, body});
}
// The dash mask is read from its top bit, and on a line one pixel wide the unit tells how many
// pixels a bit covers: 0xAAAAAAAA at unit 3 gives three on, three off. A mask with all bits set is
// a solid line.
Bytes LineWidth(uint8_t unit, uint16_t width, uint32_t dashes) {
  Bytes b = {0x33, unit};
  Put(b, width, 2);
  Put(b, dashes, 4);
  return b;
}
// Moves the start into the dash pattern: with four on and four off, phase 2 leaves two on before
// the first gap.
Bytes Phase(uint8_t p) { return {0x34, p, 0, 0}; }
// In the rows below 1 is a flat end and 2 a square one. A row without this record gets round ends,
// which on a line one pixel wide paints the end point too.
Bytes Cap(uint8_t c) { return {0x35, c, 0, 0}; }
// Join 2 is a miter and 1 a bevel. The limit goes in 256ths, so 2560 means 10.
Bytes Join(uint8_t j, int32_t miter256) {
  Bytes b = {0x36, j, 0, 0};
  Put(b, uint32_t(miter256), 4);
  return b;
}
Bytes Black() { return {0x30, 8, 1, 0, 0, 0, 0, 0}; }
// Fill red, stroke blue (stroke and fill colours, no background).
Bytes RedFillBlueStroke() { return {0x30, 12, 0x11, 0, 0xFF, 0, 0, 0, 0, 0xFF, 0, 0}; }
Bytes ClipBox(int l, int t, int r, int bo) {
  Bytes b = {0x10, 0, 5, 0};
  Put(b, 24, 4);
  for (int v : {l, t, r, bo}) Put(b, uint32_t(v), 4);
  return b;
}

// Wraps the records as one page of 12 x 8 dots at 100 dpi. The drawing is built first because its
// byte length goes ahead of it.
Bytes Stream(const Bytes &records) {
  Bytes page = {0x60, 0, 0, 0};
  Put(page, 12, 4);
  Put(page, 8, 4);
  Put(page, 100, 2);
  Put(page, 100, 2);
  Bytes drawing = Cat({page, records, {0x61, 0, 0, 0}});
  Bytes s = {0xF4, 0, 0, 0, 0, 0, 0, 0, 0xF5, 0, 0, 0};
  Put(s, drawing.size(), 4);
  return Cat({s, drawing});
}

// '.' white, '#' black, 'r' red, 'b' blue, '?' anything else.
std::string Art(const jobdecode::Canvas &c) {
  std::string s;
  for (uint32_t y = 0; y < c.height; y++) {
    for (uint32_t x = 0; x < c.width; x++) {
      const uint8_t *p = &c.rgb[(size_t(y) * c.width + x) * 3];
      uint32_t v = uint32_t(p[0]) << 16 | p[1] << 8 | p[2];
      s += v == 0xFFFFFF ? '.' : v == 0 ? '#' : v == 0xFF0000 ? 'r' : v == 0x0000FF ? 'b' : '?';
    }
    s += '\n';
  }
  return s;
}

struct Row {
  const char *what;
  Bytes records;
  const char *art;
};

TEST(JobRenderStrokes, WidthsCapsJoinsAndDashes) {
  // From x = 2 to x = 9: a flat end paints pixels 2 to 8, a round one pixel 9 as well, and a
  // square one at three pixels wide paints 1 to 10.
  const Points across = {{2, 3}, {9, 3}};
  // In the crossing row operation 0x55 inverts the page, so the pixel at (5, 2) would turn white
  // again if both lines painted it. In the last row a mask bit covers 255 pixels and the whole
  // mask 32 * 255 = 8160; with just its first and last bits set, the 12 pixels of the page fall
  // into the long gap.
  const Row rows[] = {
      {"one pixel, flat: the end point left out as the engine leaves it", Cat({Black(), Cap(1), Path(0, false, {across})}),
       "............\n"
       "............\n"
       "............\n"
       "..#######...\n"
       "............\n"
       "............\n"
       "............\n"
       "............\n"},
      {"one pixel, round (cosmetic lines): the end point too", Cat({Black(), Path(0, false, {across})}),
       "............\n"
       "............\n"
       "............\n"
       "..########..\n"
       "............\n"
       "............\n"
       "............\n"
       "............\n"},
      {"three pixels, flat", Cat({Black(), LineWidth(1, 3, 0xFFFFFFFF), Cap(1), Path(0, false, {across})}),
       "............\n"
       "............\n"
       "..#######...\n"
       "..#######...\n"
       "..#######...\n"
       "............\n"
       "............\n"
       "............\n"},
      {"three pixels, square: half the width beyond each end",  // 3
       Cat({Black(), LineWidth(1, 3, 0xFFFFFFFF), Cap(2), Path(0, false, {across})}),
       "............\n"
       "............\n"
       ".##########.\n"
       ".##########.\n"
       ".##########.\n"
       "............\n"
       "............\n"
       "............\n"},
      {"dashes of four on, four off, unit 1",
       Cat({Black(), LineWidth(1, 1, 0xF0F0F0F0), Cap(1), Path(0, false, {{{0, 1}, {12, 1}}})}),
       "............\n"
       "####....####\n"
       "............\n"
       "............\n"
       "............\n"
       "............\n"
       "............\n"
       "............\n"},
      {"the same from phase 2",  // 5
       Cat({Black(), LineWidth(1, 1, 0xF0F0F0F0), Phase(2), Cap(1), Path(0, false, {{{0, 1}, {12, 1}}})}),
       "............\n"
       "##....####..\n"
       "............\n"
       "............\n"
       "............\n"
       "............\n"
       "............\n"
       "............\n"},
      {"one on, one off at unit 3",
       Cat({Black(), LineWidth(3, 1, 0xAAAAAAAA), Cap(1), Path(0, false, {{{0, 1}, {12, 1}}})}),
       "............\n"
       "###...###...\n"
       "............\n"
       "............\n"
       "............\n"
       "............\n"
       "............\n"
       "............\n"},
      {"closed square outline, one pixel", Cat({Black(), Cap(1), Path(0, true, {{{2, 1}, {7, 1}, {7, 5}, {2, 5}}})}),
       "............\n"
       "..######....\n"
       "..#....#....\n"
       "..#....#....\n"
       "..#....#....\n"
       "..######....\n"
       "............\n"
       "............\n"},
      {"three-pixel corner, miter join fills the outer corner",  // 8
       Cat({Black(), LineWidth(1, 3, 0xFFFFFFFF), Cap(1), Join(2, 2560), Path(0, false, {{{1, 6}, {6, 6}, {6, 1}}})}),
       "............\n"
       ".....###....\n"
       ".....###....\n"
       ".....###....\n"
       ".....###....\n"
       ".#######....\n"
       ".#######....\n"
       ".#######....\n"},
      {"the same with a bevel join cuts the corner",
       Cat({Black(), LineWidth(1, 3, 0xFFFFFFFF), Cap(1), Join(1, 2560), Path(0, false, {{{1, 6}, {6, 6}, {6, 1}}})}),
       "............\n"
       ".....###....\n"
       ".....###....\n"
       ".....###....\n"
       ".....###....\n"
       ".#######....\n"
       ".#######....\n"
       ".######.....\n"},
      {"stroke and fill: the fill in the first colour, the outline in the third",  // 10
       Cat({RedFillBlueStroke(), Cap(1), Path(3, true, {{{2, 1}, {7, 1}, {7, 5}, {2, 5}}})}),
       "............\n"
       "..bbbbbb....\n"
       "..brrrrb....\n"
       "..brrrrb....\n"
       "..brrrrb....\n"
       "..bbbbbb....\n"
       "............\n"
       "............\n"},
      {"a stroke through a clip rectangle",
       Cat({Black(), ClipBox(4, 0, 8, 8), LineWidth(1, 3, 0xFFFFFFFF), Cap(1), Path(0, false, {across})}),
       "............\n"
       "............\n"
       "....####....\n"
       "....####....\n"
       "....####....\n"
       "............\n"
       "............\n"
       "............\n"},
      {"crossing strokes paint each pixel once (an inverting operation shows it)",  // 12
       Cat({Black(), Bytes{0x31, 0x55, 0, 0}, Cap(1), Path(0, false, {{{1, 2}, {10, 2}}, {{5, 0}, {5, 7}}})}),
       ".....#......\n"
       ".....#......\n"
       ".#########..\n"
       ".....#......\n"
       ".....#......\n"
       ".....#......\n"
       ".....#......\n"
       "............\n"},
      {"65535 pixels wide from far off the page: the whole page, in bounded time",
       Cat({Black(), LineWidth(255, 65535, 0xFFFFFFFF), Cap(2), Join(2, 0x7FFFFFFF),
            Path(0, false, {{{-100000, 4}, {100000, 4}, {-100000, 5}}})}),
       "############\n"
       "############\n"
       "############\n"
       "############\n"
       "############\n"
       "############\n"
       "############\n"
       "############\n"},
      {"dashes of unit 255 along a line of 200000 pixels, phase 255",  // 14
       Cat({Black(), LineWidth(255, 1, 0x80000001), Phase(255), Cap(1), Path(0, false, {{{-100000, 3}, {100000, 3}}})}),
       "............\n"
       "............\n"
       "............\n"
       "............\n"
       "............\n"
       "............\n"
       "............\n"
       "............\n"},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    Bytes s = Stream(rows[i].records);
    jobdecode::Result r = jobdecode::Decode(s.data(), s.size(), false);
    ASSERT_TRUE(r.ok) << "row " << i << ": " << r.error << " at " << r.errorOffset;
    jobdecode::Canvas c;
    std::vector<jobdecode::NotDrawn> notDrawn;
    std::string why;
    ASSERT_TRUE(jobdecode::RenderPage(r.records, 1, 0, c, notDrawn, why)) << "row " << i << ": " << why;
    EXPECT_EQ(rows[i].art, Art(c)) << "row " << i << ": " << rows[i].what;
    // The last row expects a blank page, so there the empty list is what tells a stroke that was
    // drawn from a record that was passed over.
    EXPECT_TRUE(notDrawn.empty()) << "row " << i;
  }
}

}  // namespace

}  // namespace test_job_render_paths
