// Page scripts: each call's words become the values the GDI call receives, pages carry their
// state forward, and a malformed line or a missing image fails naming the file and line.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/zeptsim/pagescript/page_script.h"

namespace test_page_script {

namespace {

using pagescript::Call;
using pagescript::Op;
using pagescript::Script;

// Parses one page that spells each call in several ways, then checks the resulting calls field by
// field against a table with one row per call, in script order.
TEST(PageScript, EachCallGivesTheValuesOfItsGdiCall) {
  const std::string text =
      "# a comment line\n"
      "colour 12ab3C   # trailing comment\n"
      "rect 10 20 110 70\n"
      "patblt -5 6 -7 8 DSTINVERT\n"
      "bitblt 0 0 2147483647 -2147483648 blackness\n"
      "\t image 3 4 pic.png\r\n"
      "stretch 1 2 -30 40 pic.png\n"
      "stretch 1 2 30 40 /abs/other.png 5 6 7 8 0x00EE0086\n"
      "stretch 1 2 30 40 pic.png SRCAND\n"
      "stretchmode halftone\n"
      "clip 1 2 3 4\n"
      "clip diff 5 6 7 8\n"
      "clip none\n"
      "patblt 0 0 1 1 0x005A0049\n"
      "bitblt 1 2 3 4 SRCCOPY pic.png -5 6\n"
      "image 1 2 -3 4 /abs/other.png\n";
  Script s;
  std::string why;
  ASSERT_TRUE(pagescript::Parse("t.gdi", "dir", text, s, why)) << why;
  ASSERT_EQ(s.pages.size(), 1u);
  // Six calls name a file but only two distinct paths come out, listed in order of first use.
  // Relative names are joined to the directory argument and absolute ones stay as they are, so
  // later uses of pic.png share index 0.
  ASSERT_EQ(s.images.size(), 2u);
  EXPECT_EQ(s.images[0], "dir/pic.png");
  EXPECT_EQ(s.images[1], "/abs/other.png");

  // In v only the leading values are listed. An image of -1 means the call has none, ownSize is
  // set when the call gives no width and height, and wholeImage when an image is used without a
  // source position.
  struct Row {
    unsigned line;
    Op op;
    std::vector<int32_t> v;
    uint32_t rop;
    int mode, image;
    bool ownSize, wholeImage;
  };
  // Colours turn from RRGGBB to red in the low byte, so 12ab3C gives 0x3CAB12. A rect gives edges
  // but becomes a position and size: 10 20 110 70 gives 10, 20, 100, 50. A clip keeps its four
  // edges. A stretch or image without a ROP gets the value SRCCOPY gives, and a ROP written in hex
  // passes through unchanged.
  const Row kRows[] = {
      {2, Op::kColour, {0x3CAB12}, 0, 0, -1, false, false},
      {3, Op::kPatBlt, {10, 20, 100, 50}, 0x00F00021, 0, -1, false, false},
      {4, Op::kPatBlt, {-5, 6, -7, 8}, 0x00550009, 0, -1, false, false},
      {5, Op::kBitBlt, {0, 0, INT32_MAX, INT32_MIN}, 0x00000042, 0, -1, false, false},
      {6, Op::kImage, {3, 4}, 0x00CC0020, 0, 0, true, true},
      // 5
      {7, Op::kStretchBlt, {1, 2, -30, 40}, 0x00CC0020, 0, 0, false, true},
      {8, Op::kStretchBlt, {1, 2, 30, 40, 5, 6, 7, 8}, 0x00EE0086, 0, 1, false, false},
      {9, Op::kStretchBlt, {1, 2, 30, 40}, 0x008800C6, 0, 0, false, true},
      {10, Op::kStretchMode, {4}, 0, 0, -1, false, false},
      {11, Op::kClip, {1, 2, 3, 4}, 0, 0, -1, false, false},
      // 10
      {12, Op::kClipMode, {5, 6, 7, 8}, 0, 4, -1, false, false},
      {13, Op::kClipNone, {}, 0, 0, -1, false, false},
      {14, Op::kPatBlt, {0, 0, 1, 1}, 0x005A0049, 0, -1, false, false},
      // 15
      {15, Op::kBitBlt, {1, 2, 3, 4, -5, 6}, 0x00CC0020, 0, 0, false, false},
      {16, Op::kImage, {1, 2, -3, 4}, 0x00CC0020, 0, 1, false, true},
  };
  // The count must match before the loop, which indexes the page's calls by row.
  ASSERT_EQ(s.pages[0].size(), std::size(kRows));
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Call &c = s.pages[0][i];
    const Row &r = kRows[i];
    EXPECT_EQ(c.line, r.line) << "row " << i;
    EXPECT_EQ(c.op, r.op) << "row " << i;
    // The eight value slots are all checked, so a value left over in a slot the call does not use
    // fails the row.
    for (size_t k = 0; k < 8; k++) EXPECT_EQ(c.v[k], k < r.v.size() ? r.v[k] : 0) << "row " << i << " value " << k;
    EXPECT_EQ(c.rop, r.rop) << "row " << i;
    EXPECT_EQ(c.mode, r.mode) << "row " << i;
    EXPECT_EQ(c.image, r.image) << "row " << i;
    EXPECT_EQ(c.ownSize, r.ownSize) << "row " << i;
    EXPECT_EQ(c.wholeImage, r.wholeImage) << "row " << i;
  }
}

// A page printed alone starts from the state the pages before it left: the last colour and
// stretch mode, and the clip calls since the clip was last set whole.
TEST(PageScript, PagesCarryTheStateOfThePagesBeforeThem) {
  // The numbers beside the lines are the ones the expected preludes below refer to, so inserting a
  // line means renumbering both.
  const std::string text =
      "colour ff0000\n"     // 1
      "clip 0 0 10 10\n"    // 2
      "page\n"              // 3
      "colour 00ff00\n"     // 4
      "clip or 20 20 30 30\n"  // 5
      "stretchmode 3\n"     // 6
      "page\n"              // 7
      "clip copy 1 1 2 2\n" // 8
      "clip and 0 0 5 5\n"  // 9
      "page\n"              // 10
      "clip none\n"         // 11
      "page\n";             // 12
  Script s;
  std::string why;
  ASSERT_TRUE(pagescript::Parse("t.gdi", "", text, s, why)) << why;
  // Four page lines separate five pages. The last page is empty because nothing follows the final
  // separator, yet it still counts and has its own prelude.
  ASSERT_EQ(s.pages.size(), 5u);
  ASSERT_EQ(s.preludes.size(), 5u);
  const std::vector<unsigned> kPreludeLines[] = {{}, {1, 2}, {4, 6, 2, 5}, {4, 6, 8, 9}, {4, 6}};
  const size_t kCalls[] = {2, 3, 2, 1, 0};
  for (size_t p = 0; p < 5; p++) {
    std::vector<unsigned> lines;
    // Each call in a prelude keeps its source line, so comparing line numbers shows both which
    // calls were carried over and in what order.
    for (const Call &c : s.preludes[p]) lines.push_back(c.line);
    EXPECT_EQ(lines, kPreludeLines[p]) << "page " << p + 1;
    EXPECT_EQ(s.pages[p].size(), kCalls[p]) << "page " << p + 1;
  }
}

// Compares whole messages, so a change of wording, or a new call name in the list of known calls,
// has to be made here too.
TEST(PageScript, AMalformedLineFailsNamingTheFileAndLine) {
  struct Row {
    const char *text;
    const char *error;  // the whole message
  };
  // Two different range limits are covered. 2147483648 does not fit in 32 bits by itself, while
  // -2147483648 and 2147483647 both fit but are 4294967295 apart, too wide for a 32-bit width.
  // Blank lines count towards the reported line number, and call names, unlike ROP names, must be
  // in lower case.
  const Row kRows[] = {
      {"rect 1 2 3 4\nline 1 2 3 4\n", "s.gdi:2: unknown call 'line' (calls: colour, rect, patblt, bitblt, image, "
                                       "stretch, stretchmode, clip, page, pen, brush, moveto, lineto, rectangle, "
                                       "ellipse, polygon, polyline, bezier, bezierto, path, fillmode, xform, text)"},
      {"rect 1 2 3\n", "s.gdi:1: 'rect' takes L T R B"},
      {"rect 1 2 3 4 5\n", "s.gdi:1: 'rect' takes L T R B"},
      {"rect 1 2 x 4\n", "s.gdi:1: 'rect': 'x' is no 32-bit whole number"},
      {"rect 0 0 2147483648 1\n", "s.gdi:1: 'rect': '2147483648' is no 32-bit whole number"},
      // 5
      {"rect -2147483648 0 2147483647 1\n", "s.gdi:1: 'rect': the rectangle's width or height is beyond 32 bits"},
      {"patblt 0 0 1 1 SRCCOPY\n", "s.gdi:1: 'patblt': the ROP SRCCOPY takes a source, which this call has none of"},
      {"bitblt 0 0 1 1 0x00CC00\n", "s.gdi:1: 'bitblt': unknown ROP '0x00CC00' (a name such as SRCCOPY or PATCOPY, "
                                    "or 0x followed by 8 hex digits)"},
      {"colour red\n", "s.gdi:1: 'colour': 'red' is no colour RRGGBB in hex"},
      {"colour 1234567\n", "s.gdi:1: 'colour': '1234567' is no colour RRGGBB in hex"},
      // 10
      {"stretch 1 2 3 4 a.png 1 2\n", "s.gdi:1: 'stretch' takes X Y W H FILE [SX SY SW SH] [ROP]"},
      {"stretch 1 2 3 4 a.png BOGUS\n", "s.gdi:1: 'stretch': unknown ROP 'BOGUS' (a name such as SRCCOPY or "
                                        "PATCOPY, or 0x followed by 8 hex digits)"},
      {"stretchmode 5\n", "s.gdi:1: 'stretchmode': unknown mode '5' (BLACKONWHITE, WHITEONBLACK, COLORONCOLOR, "
                          "HALFTONE or 1-4)"},
      {"clip all\n", "s.gdi:1: 'clip' takes none, L T R B or MODE L T R B"},
      {"clip union 1 2 3 4\n", "s.gdi:1: 'clip': unknown combination 'union' (and, or, xor, diff, copy)"},
      // 15
      {"clip 1 2 3\n", "s.gdi:1: 'clip' takes none, L T R B or MODE L T R B"},
      {"page now\n", "s.gdi:1: 'page' takes no words"},
      {"bitblt 0 0 1 1 SRCCOPY a.png 1\n", "s.gdi:1: 'bitblt' takes X Y W H ROP [FILE SX SY]"},
      {"patblt 0 0 1 1 PATCOPY a.png 1 1\n", "s.gdi:1: 'patblt' takes X Y W H ROP"},
      {"image 0 0 5 a.png\n", "s.gdi:1: 'image' takes X Y [W H] FILE"},
      // 20
      {"\n\nrect 1 2 3 4\x01\n", "s.gdi:3: a control character in the line"},
      {"RECT 1 2 3 4\n", "s.gdi:1: unknown call 'RECT' (calls: colour, rect, patblt, bitblt, image, stretch, "
                         "stretchmode, clip, page, pen, brush, moveto, lineto, rectangle, ellipse, polygon, "
                         "polyline, bezier, bezierto, path, fillmode, xform, text)"},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    Script s;
    std::string why;
    EXPECT_FALSE(pagescript::Parse("s.gdi", "", kRows[i].text, s, why)) << "row " << i;
    EXPECT_EQ(why, kRows[i].error) << "row " << i;
  }
  // The overlong line is nothing but a comment, which shows that the length limit applies to the
  // raw line and not just to the words of a call.
  Script s;
  std::string why;
  EXPECT_FALSE(pagescript::Parse("s.gdi", "", "rect 1 2 3 4\n# " + std::string(5000, 'x') + "\n", s, why));
  EXPECT_EQ(why, "s.gdi:2: a line longer than 4096 bytes");
}

// Pens, brushes, lines, shapes, paths, fill modes and transforms.
TEST(PageScript, DrawingCallsGiveTheValuesOfTheirGdiCalls) {
  // Every line here is a call, with no comment lines or page breaks, so row i must come from line
  // i + 1 and the table needs no line column.
  const std::string text =
      "pen dash 1 ff0000\n"
      "pen user 6 0000ff flat miter 4 2 1\n"
      "pen solid 3 00ff00 square bevel\n"
      "brush hatch diagcross 102030\n"
      "brush pattern tile.png\n"  // 5
      "brush null\n"
      "brush solid abcdef\n"
      "moveto -1 2\n"
      "lineto 3 -4\n"
      "rectangle 1 2 3 4\n"  // 10
      "ellipse 5 6 7 8\n"
      "polygon 0 0 10 0 5 5\n"
      "bezier 0 0 1 1 2 2 3 3\n"
      "bezierto 1 1 2 2 3 3\n"
      "path strokefill\n"  // 15
      "fillmode winding\n"
      "xform 2 0 0 2.5 -10 1e3\n"
      "xform none\n";
  Script s;
  std::string why;
  ASSERT_TRUE(pagescript::Parse("t.gdi", "dir", text, s, why)) << why;
  ASSERT_EQ(s.pages.size(), 1u);
  // Lists of varying length, such as dash lengths and the points of polygons and curves, go in
  // points; v holds the fixed values.
  struct Row {
    Op op;
    std::vector<int32_t> v;
    int mode;
    bool extended;
    std::vector<int32_t> points;
  };
  // A pen given a cap and join is extended, and its first value combines 0x10000, the style, the
  // cap and the join: user, flat and miter give 7, 0x200 and 0x2000. The plain dash pen has just
  // its style number, 1. For a transform, mode 1 means a matrix is given and 0 means none.
  const Row kRows[] = {
      {Op::kPen, {1, 1, 0x0000FF}, 0, false, {}},
      {Op::kPen, {0x10000 | 7 | 0x200 | 0x2000, 6, 0xFF0000}, 0, true, {4, 2, 1}},
      {Op::kPen, {0x10000 | 0 | 0x100 | 0x1000, 3, 0x00FF00}, 0, true, {}},
      {Op::kBrush, {0x302010, 5}, pagescript::kBrushHatch, false, {}},
      {Op::kBrush, {}, pagescript::kBrushPattern, false, {}},  // 4
      {Op::kBrush, {}, pagescript::kBrushNull, false, {}},
      {Op::kBrush, {0xEFCDAB}, pagescript::kBrushSolid, false, {}},
      {Op::kMoveTo, {-1, 2}, 0, false, {}},
      {Op::kLineTo, {3, -4}, 0, false, {}},
      {Op::kRectangle, {1, 2, 3, 4}, 0, false, {}},  // 9
      {Op::kEllipse, {5, 6, 7, 8}, 0, false, {}},
      {Op::kPolygon, {}, 0, false, {0, 0, 10, 0, 5, 5}},
      {Op::kBezier, {}, 0, false, {0, 0, 1, 1, 2, 2, 3, 3}},
      {Op::kBezierTo, {}, 0, false, {1, 1, 2, 2, 3, 3}},
      {Op::kPath, {}, pagescript::kPathStrokeFill, false, {}},  // 14
      {Op::kFillMode, {2}, 0, false, {}},
      {Op::kXform, {}, 1, false, {}},
      {Op::kXform, {}, 0, false, {}},
  };
  ASSERT_EQ(s.pages[0].size(), std::size(kRows));
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Call &c = s.pages[0][i];
    const Row &r = kRows[i];
    EXPECT_EQ(c.line, i + 1) << "row " << i;
    EXPECT_EQ(c.op, r.op) << "row " << i;
    for (size_t k = 0; k < 8; k++) EXPECT_EQ(c.v[k], k < r.v.size() ? r.v[k] : 0) << "row " << i << " value " << k;
    EXPECT_EQ(c.mode, r.mode) << "row " << i;
    EXPECT_EQ(c.extended, r.extended) << "row " << i;
    EXPECT_EQ(c.points, r.points) << "row " << i;
  }
  // The table has no image column, so the pattern brush's index is checked here, along with the
  // path it refers to.
  EXPECT_EQ(s.pages[0][4].image, 0);
  EXPECT_EQ(s.images, std::vector<std::string>{"dir/tile.png"});
  // The matrix is kept in its own float array, not in v. These values are exact as floats, so
  // comparing for equality works, and 1e3 shows that exponents are accepted.
  const float kXform[6] = {2, 0, 0, 2.5f, -10, 1000};
  for (int k = 0; k < 6; k++) EXPECT_EQ(s.pages[0][16].xform[k], kXform[k]) << k;

  // A page printed alone gets the last brush, pen, fill mode and transform.
  ASSERT_TRUE(pagescript::Parse("t.gdi", "", text + "page\n", s, why)) << why;
  // The script object still holds the first parse, so index 1 is the new page's prelude only if
  // Parse replaces the earlier contents.
  std::vector<unsigned> lines;
  for (const Call &c : s.preludes[1]) lines.push_back(c.line);
  EXPECT_EQ(lines, (std::vector<unsigned>{7, 3, 16, 18}));
}

TEST(PageScript, AMalformedDrawingCallFailsSayingWhy) {
  struct Row {
    const char *text;
    const char *error;
  };
  // Several rows differ by one word or point. Three bezier points are below the minimum and get
  // the usage text, while five pass it but are not 1 + a multiple of 3. Dashes without the user
  // style fail, as does the user style without dashes. 1e39 is a valid number but exceeds the
  // range of a float.
  const Row kRows[] = {
      {"pen wavy 1 000000\n", "s.gdi:1: 'pen': unknown pen style 'wavy' (solid, dash, dot, dashdot, dashdotdot, "
                              "null, insideframe, user)"},
      {"pen solid 1 000000 round\n", "s.gdi:1: 'pen' takes STYLE WIDTH RRGGBB [CAP JOIN [DASH ...]]"},
      {"pen solid 1 000000 round sharp\n", "s.gdi:1: 'pen': unknown join 'sharp' (round, bevel, miter)"},
      {"pen user 1 000000\n", "s.gdi:1: 'pen': the style user takes an end cap, a join and dash lengths"},
      {"pen solid 1 000000 flat round 3 1\n", "s.gdi:1: 'pen': dash lengths go with the style user, and only with it"},
      {"brush hatch dots 000000\n", "s.gdi:1: 'brush': unknown hatch 'dots' (horizontal, vertical, fdiagonal, "
                                    "bdiagonal, cross, diagcross)"},  // 5
      {"brush solid\n", "s.gdi:1: 'brush' takes solid RRGGBB, hatch HATCH RRGGBB, pattern FILE or null"},
      {"polygon 1 2 3\n", "s.gdi:1: 'polygon' takes X Y X Y ..."},
      {"polygon 1 2 3 4 5\n", "s.gdi:1: 'polygon': takes x y pairs: at least 2"},
      {"bezier 0 0 1 1 2 2\n", "s.gdi:1: 'bezier' takes X Y (1 + 3n points)"},
      {"bezier 0 0 1 1 2 2 3 3 4 4\n", "s.gdi:1: 'bezier': takes x y pairs: at least 4, 1 + a multiple of 3"},  // 10
      {"path draw\n", "s.gdi:1: 'path': unknown path step 'draw' (begin, end, close, abort, stroke, fill, "
                      "strokefill)"},
      {"fillmode even\n", "s.gdi:1: 'fillmode': unknown fill mode 'even' (alternate, winding)"},
      {"xform 1 0 0 1 0\n", "s.gdi:1: 'xform' takes M11 M12 M21 M22 DX DY or none"},
      {"xform 1 0 0 1 0 nan\n", "s.gdi:1: 'xform': 'nan' is no finite number"},
      {"xform 1 0 0 1 0 1e39\n", "s.gdi:1: 'xform': '1e39' is no finite number"},  // 15
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    Script s;
    std::string why;
    EXPECT_FALSE(pagescript::Parse("s.gdi", "", kRows[i].text, s, why)) << "row " << i;
    EXPECT_EQ(why, kRows[i].error) << "row " << i;
  }
}

// Parse only records image paths; Load also reads the files, so a missing or unreadable image
// fails at the line that uses it.
TEST(PageScript, ImagesAreReadWhenTheScriptIsLoaded) {
  // The process id in the directory name keeps test processes running at the same time out of each
  // other's files.
  std::string dir = std::filesystem::temp_directory_path() / ("pagescript." + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  FILE *f = fopen((dir + "/not.png").c_str(), "wb");
  ASSERT_TRUE(f);
  fputs("not an image", f);
  // Closing the file flushes the text to disk before Load tries to read it.
  fclose(f);
  struct Row {
    const char *text;
    const char *error;  // after "DIR/s.gdi:"
  };
  // In the second row two lines use the bad file and the first of them is reported. Its expected
  // text stops after the colon, where the message goes on with a reason that is not compared.
  const Row kRows[] = {
      {"rect 0 0 1 1\nimage 0 0 missing.png\n", "2: cannot read the image DIR/missing.png: No such file or directory"},
      {"stretch 0 0 5 5 not.png\nimage 0 0 not.png\n", "1: DIR/not.png is not a readable PNG image: "},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    Script s;
    std::string why;
    // The script text is passed in directly, so s.gdi is never created; its path supplies the
    // directory for image names and the start of the message.
    EXPECT_FALSE(pagescript::Load(dir + "/s.gdi", kRows[i].text, s, why)) << "row " << i;
    std::string expected = dir + "/s.gdi:" + kRows[i].error;
    for (size_t at; (at = expected.find("DIR")) != std::string::npos;) expected.replace(at, 3, dir);
    // Only the start of the message is compared, cut to the expected length.
    EXPECT_EQ(why.substr(0, expected.size()), expected) << "row " << i;
  }
  // Failed expectations in the loop do not end the test, so the directory is still removed after
  // them.
  std::filesystem::remove_all(dir);
}

}  // namespace

}  // namespace test_page_script
