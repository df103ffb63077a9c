// Pages of pens, brushes and paths as they come out: a page script printed on the sample printer
// as drawing records and again in raster-only mode (the engine draws the page), each page drawn
// from its job stream by the reader. Solid fills and a 32-pixel pattern come out the same pixel
// for pixel; strokes within a pixel; hatches (enlarged on purpose) and dashes (their unit differs
// on purpose) inside their shapes and nowhere else.
#include <gtest/gtest.h>
#include <png.h>

#include <string>
#include <vector>

#include "tests/support/run_command.h"
#include "tests/support/zeptsim_fixture.h"
#include "tools/zeptsim/jobdecode/job_decode.h"
#include "tools/zeptsim/jobdecode/job_render.h"

namespace test_zeptsim_seen_paths {

namespace {

using zepttest::RunZeptsim;

// Stands for bare paper: the tests count a pixel of any other colour as ink.
constexpr uint32_t kWhite = 0xFFFFFF;

// The colour as 0xRRGGBB, from rows of three bytes a pixel with no padding: bytes 20 60 C0 give
// 0x2060C0. Nothing checks the range, so the caller must keep x and y inside the canvas.
uint32_t At(const jobdecode::Canvas &c, int64_t x, int64_t y) {
  const uint8_t *p = &c.rgb[(size_t(y) * c.width + size_t(x)) * 3];
  return uint32_t(p[0]) << 16 | p[1] << 8 | p[2];
}

// True when a pixel within one of (x, y) has colour `v`.
bool Near(const jobdecode::Canvas &c, int64_t x, int64_t y, uint32_t v) {
  for (int64_t dy = -1; dy <= 1; dy++)
    for (int64_t dx = -1; dx <= 1; dx++) {
      int64_t px = x + dx, py = y + dy;
      // The range tests come before At in the chain because At indexes unchecked. Signed
      // coordinates let -1 be seen as off the page; at corner (0, 0) only four of the nine pixels
      // are looked at.
      if (px >= 0 && py >= 0 && px < int64_t(c.width) && py < int64_t(c.height) && At(c, px, py) == v) return true;
    }
  return false;
}

class ZeptsimSeenPathsTest : public zepttest::ZeptsimOfficeTest {
 protected:
  void SetUp() override {
    ZeptsimOfficeTest::SetUp();
    Set("zdmMachineTypeColor=1 --printer-default");
  }
  // A setting stays on the printer for the prints after it. The ASSERT leaves only this helper, so
  // a test has to ask HasFatalFailure before it relies on the result.
  void Set(const std::string &setting) {
    zepttest::CommandResult r = RunZeptsim(M() + "settings set Office " + setting);
    ASSERT_EQ(r.exit, 0) << r.output;
  }
  // The pages of `script` printed on A5, drawn from the job's stream, and each page's opcodes.
  void Print(const std::string &script, std::vector<jobdecode::Canvas> &pages, std::vector<std::string> &ops) {
    zepttest::CommandResult r = RunZeptsim(M() + "print Office " + script + " --paper A5");
    ASSERT_EQ(r.exit, 0) << r.output;
    size_t at = r.output.find(" as job ");
    ASSERT_NE(at, std::string::npos) << r.output;
    std::string saved = machine->root() + "/job.bin";
    // The marker is 8 characters long, so at + 8 is the first digit of the job number; stoul stops
    // at the first non-digit, which drops whatever text follows.
    r = RunZeptsim(M() + "job save Office " + std::to_string(std::stoul(r.output.substr(at + 8))) + " " + saved);
    ASSERT_EQ(r.exit, 0) << r.output;
    std::string bytes = zepttest::ReadHostFile(saved);
    jobdecode::Result decoded = jobdecode::Decode((const uint8_t *)bytes.data(), bytes.size(), false);
    ASSERT_TRUE(decoded.ok) << decoded.error << " at " << decoded.errorOffset;
    // The last record's page number serves as the page count. A stream without records gives 0 and
    // adds no page, which the caller's size check then reports.
    for (unsigned p = 1; p <= (decoded.records.empty() ? 0 : decoded.records.back().page); p++) {
      jobdecode::Canvas c;
      std::vector<jobdecode::NotDrawn> notDrawn;
      std::string why;
      ASSERT_TRUE(jobdecode::RenderPage(decoded.records, p, 0, c, notDrawn, why)) << why;
      // The message is built only when the check fails, so notDrawn[0] is read only when there is
      // an entry.
      EXPECT_TRUE(notDrawn.empty()) << "page " << p << ": " << notDrawn[0].name;
      pages.push_back(std::move(c));
      std::string list;
      for (const jobdecode::Record &rec : decoded.records)
        if (rec.page == p) list += " " + std::to_string(rec.opcode);
      // Opcodes are in decimal with a space on both sides, as in " 17 32 ", so a search for " 17 "
      // cannot match inside 117.
      ops.push_back(list + " ");
    }
  }
  // A 32 x 32 two-grey PNG: a checker of 4-pixel cells with a bar across row 1.
  std::string PatternPng() {
    std::vector<uint8_t> grey(32 * 32);
    for (int y = 0; y < 32; y++)
      for (int x = 0; x < 32; x++) grey[size_t(y) * 32 + size_t(x)] = ((x / 4 + y / 4) % 2 || y == 1) ? 0 : 255;
    png_image image;
    // libpng's simplified API needs the structure zeroed before its version and size are set.
    memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = image.height = 32;
    image.format = PNG_FORMAT_GRAY;
    std::string path = machine->root() + "/checker.png";
    // EXPECT, since ASSERT cannot be used in a function that returns a value. The 32 after the
    // pixels is the row stride.
    EXPECT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, grey.data(), 32, nullptr)) << image.message;
    return path;
  }
};

// How a page's two renderings are judged: equal at each pixel; each differing colour found within
// one pixel in the other; or not compared with each other at all, with ink allowed only inside the
// listed boxes.
enum Compare { kExact, kWithinAPixel, kInsideShapes };

TEST_F(ZeptsimSeenPathsTest, RecordsAndRasterOnlyComeOutAlike) {
  std::string script = machine->root() + "/shapes.gdi";
  // The self-crossing polygon is drawn before and after the switch to winding, which decides
  // whether its centre is filled. Back in alternate mode, the path's inner rectangle becomes a
  // hole in the outer one. PatternPng writes its file while this string is built, so it exists
  // before the print.
  zepttest::WriteHostFile(script,
                          "# page 1: solid fills and a 32-pixel pattern\n"
                          "pen null 1 000000\n"
                          "brush solid 30a050\n"
                          "rectangle 100 100 700 500\n"
                          "polygon 1100 100 1400 1000 800 400 1800 400 1000 1000\n"
                          "fillmode winding\n"
                          "polygon 1100 1100 1400 2000 800 1400 1800 1400 1000 2000\n"
                          "fillmode alternate\n"
                          "brush solid 2060c0\n"
                          "path begin\n"
                          "rectangle 100 1100 700 1700\n"
                          "rectangle 250 1250 550 1550\n"
                          "path end\n"
                          "path fill\n"
                          "brush pattern " + PatternPng() + "\n"
                          "rectangle 100 2100 1500 2700\n"
                          "page\n"
                          "# page 2: strokes\n"
                          "pen solid 1 000000\n"
                          "moveto 100 100\n"
                          "lineto 1700 900\n"
                          "pen solid 24 c02080\n"
                          "moveto 100 1100\n"
                          "lineto 1700 1100\n"
                          "pen solid 40 2060c0 flat miter\n"
                          "polyline 100 1500 500 1200 900 1500 1300 1200\n"
                          "pen solid 12 000000\n"
                          "bezier 100 2200 600 1600 1100 2800 1600 2200\n"
                          "page\n"
                          "# page 3: hatches and dashes, each inside its box\n"
                          "pen null 1 000000\n"
                          "brush hatch horizontal 2060c0\n"
                          "rectangle 100 100 500 500\n"
                          "brush hatch vertical 2060c0\n"
                          "rectangle 600 100 1000 500\n"
                          "brush hatch fdiagonal 2060c0\n"
                          "rectangle 1100 100 1500 500\n"
                          "brush hatch bdiagonal 2060c0\n"
                          "rectangle 100 600 500 1000\n"
                          "brush hatch cross 2060c0\n"
                          "rectangle 600 600 1000 1000\n"
                          "brush hatch diagcross 2060c0\n"
                          "rectangle 1100 600 1500 1000\n"
                          "pen dash 1 000000\n"
                          "moveto 100 1200\n"
                          "lineto 1500 1200\n"
                          "pen user 16 e03020 round round 60 40\n"
                          "moveto 100 1400\n"
                          "lineto 1500 1400\n");
  std::vector<jobdecode::Canvas> records, raster;
  std::vector<std::string> recordOps, rasterOps;
  Set("zdmImagePrint=0");
  Print(script, records, recordOps);
  Set("zdmImagePrint=1");
  Print(script, raster, rasterOps);
  if (HasFatalFailure()) return;
  // Page 3's shapes, with room for the wide dashed line's round ends.
  const int64_t boxes[][4] = {{100, 100, 500, 500},  {600, 100, 1000, 500},  {1100, 100, 1500, 500},
                              {100, 600, 500, 1000}, {600, 600, 1000, 1000}, {1100, 600, 1500, 1000},
                              {99, 1199, 1501, 1201}, {91, 1391, 1509, 1409}};
  // Entries follow the script's page order, as the loop pairs them by index.
  struct Page {
    const char *what;
    Compare compare;
  } const pages[] = {{"solid fills and a pattern", kExact}, {"strokes", kWithinAPixel}, {"hatches and dashes", kInsideShapes}};
  ASSERT_EQ(records.size(), std::size(pages));
  ASSERT_EQ(raster.size(), std::size(pages));
  for (size_t i = 0; i < std::size(pages); i++) {
    // Path records in the first job and none in the second show that the two jobs took different
    // ways; otherwise the comparison could match one way of printing with itself.
    EXPECT_TRUE(recordOps[i].find(" 17 ") != std::string::npos || recordOps[i].find(" 18 ") != std::string::npos)
        << "page " << i + 1 << " holds no path record:" << recordOps[i];
    EXPECT_TRUE(rasterOps[i].find(" 17 ") == std::string::npos && rasterOps[i].find(" 18 ") == std::string::npos)
        << "page " << i + 1 << " of the raster-only job:" << rasterOps[i];
    const jobdecode::Canvas &a = records[i], &b = raster[i];
    // The loop reads both canvases at the same x and y, so their sizes must agree first.
    ASSERT_EQ(a.width, b.width) << i;
    ASSERT_EQ(a.height, b.height) << i;
    uint64_t bad = 0, inkA = 0, inkB = 0;
    int64_t fx = -1, fy = -1;
    for (int64_t y = 0; y < int64_t(a.height); y++)
      for (int64_t x = 0; x < int64_t(a.width); x++) {
        const uint32_t ca = At(a, x, y), cb = At(b, x, y);
        inkA += ca != kWhite;
        inkB += cb != kWhite;
        bool ok = ca == cb;
        // Asked both ways: beside an edge, white is easily found nearby, but the other page's ink
        // must be found too. A one-pixel horizontal line moved by one row passes, by two rows
        // fails.
        if (!ok && pages[i].compare == kWithinAPixel) ok = Near(b, x, y, ca) && Near(a, x, y, cb);
        if (pages[i].compare == kInsideShapes) {
          bool inside = false;
          // Right and bottom edges are excluded. The 16-wide line at y 1400 reaches 8 to each
          // side, 1392 to 1408, and its box of 1391 to 1409 leaves one pixel to spare.
          for (const auto &r : boxes) inside = inside || (x >= r[0] && x < r[2] && y >= r[1] && y < r[3]);
          // Replaces the equality result, so stray ink outside the boxes fails even when both jobs
          // have it.
          ok = inside || (ca == kWhite && cb == kWhite);
        }
        // bad++ runs only for a failing pixel, and its old value of 0 keeps the position of the
        // first one.
        if (!ok && !bad++) fx = x, fy = y;
      }
    // Two blank pages would pass the comparison, so each must hold ink.
    EXPECT_GT(inkA, 0u) << "page " << i + 1;
    EXPECT_GT(inkB, 0u) << "page " << i + 1;
    EXPECT_EQ(bad, 0u) << "page " << i + 1 << " (" << pages[i].what << "): " << bad << " pixels, the first at (" << fx
                       << "," << fy << ") printed " << std::hex << (fx < 0 ? 0 : At(a, fx, fy)) << " raster "
                       << (fx < 0 ? 0 : At(b, fx, fy));
  }
  // Each hatch box holds ink in both jobs.
  for (size_t k = 0; k < 6; k++) {
    // The first six boxes are the hatches; the last two hold the dashed lines. The page check
    // accepts an empty box, so a lost hatch would show only here.
    const auto &r = boxes[k];
    uint64_t inkA = 0, inkB = 0;
    for (int64_t y = r[1]; y < r[3]; y++)
      for (int64_t x = r[0]; x < r[2]; x++) inkA += At(records[2], x, y) != kWhite, inkB += At(raster[2], x, y) != kWhite;
    EXPECT_GT(inkA, 0u) << "hatch " << k;
    EXPECT_GT(inkB, 0u) << "hatch " << k;
  }
}

}  // namespace

}  // namespace test_zeptsim_seen_paths
