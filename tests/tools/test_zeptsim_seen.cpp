// Pages as they come out: a PNG image and page scripts of clipped fills and images, printed on
// the sample printer as drawing records and again in raster-only mode (the engine draws the page
// and the driver sends it as band images), each page drawn from its job stream by the reader.
// Unscaled pages must come out the same pixel for pixel, stretched ones within a stated
// tolerance; both must show what was drawn where it was drawn.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/run_command.h"
#include "tests/support/zeptsim_fixture.h"
#include "tools/zeptsim/jobdecode/job_decode.h"
#include "tools/zeptsim/jobdecode/job_render.h"

namespace test_zeptsim_seen {

namespace {

using zepttest::RunZeptsim;

// Differing pixels allowed on a page with stretched images, per million pixels drawn on it: the
// printer and the engine may round a source position differently where a stretch's step falls
// exactly between two source pixels.
constexpr uint64_t kStretchedDifferPerMillion = 1000;

class ZeptsimSeenTest : public zepttest::ZeptsimOfficeTest {
 protected:
  void SetUp() override {
    ZeptsimOfficeTest::SetUp();
    // A colour machine: images keep their colours, as the fills do.
    Set("zdmMachineTypeColor=1 --printer-default");
  }
  void Set(const std::string &setting) {
    zepttest::CommandResult r = RunZeptsim(M() + "settings set Office " + setting);
    ASSERT_EQ(r.exit, 0) << r.output;
  }
  std::string File(const std::string &name, const std::string &text) const {
    std::string path = machine->root() + "/" + name;
    zepttest::WriteHostFile(path, text);
    return path;
  }
  // Prints `files` on A5 paper and gives the job's pages drawn from its stream, with the records
  // of each page by opcode.
  struct Printed {
    std::vector<jobdecode::Canvas> pages;
    std::vector<std::string> opcodes;  // per page: the opcodes of its drawing records, in hex
  };
  void Print(const std::string &files, Printed &out) {
    zepttest::CommandResult r = RunZeptsim(M() + "print Office " + files + " --paper A5");
    ASSERT_EQ(r.exit, 0) << r.output;
    size_t at = r.output.find(" as job ");
    ASSERT_NE(at, std::string::npos) << r.output;
    std::string job = std::to_string(std::stoul(r.output.substr(at + 8)));
    std::string saved = machine->root() + "/job" + job + ".bin";
    r = RunZeptsim(M() + "job save Office " + job + " " + saved);
    ASSERT_EQ(r.exit, 0) << r.output;
    std::string bytes = zepttest::ReadHostFile(saved);
    jobdecode::Result decoded = jobdecode::Decode((const uint8_t *)bytes.data(), bytes.size(), false);
    ASSERT_TRUE(decoded.ok) << decoded.error << " at " << decoded.errorOffset;
    unsigned pages = decoded.records.empty() ? 0 : decoded.records.back().page;
    for (unsigned p = 1; p <= pages; p++) {
      jobdecode::Canvas c;
      std::vector<jobdecode::NotDrawn> notDrawn;
      std::string why;
      ASSERT_TRUE(jobdecode::RenderPage(decoded.records, p, 0, c, notDrawn, why)) << why;
      EXPECT_TRUE(notDrawn.empty()) << "page " << p << ": " << notDrawn[0].name;
      out.pages.push_back(std::move(c));
      std::string ops;
      for (const jobdecode::Record &rec : decoded.records)
        if (rec.page == p) {
          char hex[4];
          snprintf(hex, sizeof hex, "%02X ", rec.opcode);
          ops += hex;
        }
      out.opcodes.push_back(ops);
    }
  }
};

// The colour of a pixel as 0xRRGGBB.
uint32_t At(const jobdecode::Canvas &c, uint32_t x, uint32_t y) {
  const uint8_t *p = &c.rgb[(size_t(y) * c.width + x) * 3];
  return uint32_t(p[0]) << 16 | p[1] << 8 | p[2];
}

TEST_F(ZeptsimSeenTest, PagesPrintedAsRecordsAndAsRasterComeOutAlike) {
  std::string picture = std::string(ZEPT_SOURCE_DIR) + "/data/demo/picture.png";  // 96 x 64, RGB
  std::string fills = File("fills.gdi",
                           "# fills through rectangular and complex clips\n"
                           "colour ff0000\n"
                           "clip 100 100 700 500\n"
                           "rect 0 0 2000 2000\n"
                           "colour 0000ff\n"
                           "clip or 900 100 1300 300\n"
                           "clip diff 300 200 400 260\n"
                           "patblt 50 150 1500 100 PATCOPY\n"
                           "clip none\n"
                           "bitblt 150 600 400 200 BLACKNESS\n"
                           "bitblt 200 650 100 50 WHITENESS\n"
                           "bitblt 100 700 600 50 DSTINVERT\n");
  std::string images = File("images.gdi",
                            "image 100 100 " + picture + "\n"
                            "bitblt 300 100 96 64 SRCCOPY " + picture + " 0 0\n"
                            "clip 100 300 148 364\n"
                            "bitblt 100 300 96 64 SRCCOPY " + picture + " 0 0\n"
                            "page\n"
                            "clip none\n"
                            "stretch 100 100 288 192 " + picture + "\n"
                            "stretch 500 100 -200 150 " + picture + " 10 10 50 40\n"
                            "image 100 400 500 300 " + picture + "\n");
  // Both jobs hold the same four pages: the fills, the two pages of images and the PNG.
  Printed records, raster;
  Set("zdmImagePrint=0");
  Print(fills + " " + images + " " + picture, records);
  Set("zdmImagePrint=1");
  Print(fills + " " + images + " " + picture, raster);
  if (HasFatalFailure()) return;
  struct Probe {
    uint32_t x, y, rgb;  // rgb 0: anything but white
  };
  struct Row {
    const char *what;
    bool stretched;
    const char *op;  // a record the page must hold in the job of drawing records
    std::vector<Probe> probes;
  };
  const Row kRows[] = {
      {"clipped fills", false, "10 ",
       {{150, 150, 0x0000FF}, {150, 300, 0xFF0000}, {350, 220, 0xFF0000}, {1000, 200, 0x0000FF},
        {1000, 400, 0xFFFFFF}, {160, 610, 0x000000}, {210, 660, 0xFFFFFF}, {120, 720, 0x000000},
        {220, 720, 0xFFFFFF}}},
      {"unscaled images, one clipped", false, "20 ", {{100, 100, 0}, {300, 100, 0}, {101, 301, 0}, {148, 300, 0xFFFFFF}}},
      {"stretched and mirrored images", true, "20 ", {{100, 100, 0}, {499, 100, 0}, {599, 699, 0}}},
      {"a PNG fitted to the page", true, "20 ", {}},
  };
  ASSERT_EQ(records.pages.size(), std::size(kRows));
  ASSERT_EQ(raster.pages.size(), std::size(kRows));
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &row = kRows[i];
    // The two jobs took their own ways: drawing records, and band images only.
    EXPECT_NE(records.opcodes[i].find(row.op), std::string::npos) << "page " << i + 1 << ": " << records.opcodes[i];
    EXPECT_EQ(raster.opcodes[i].find("10 "), std::string::npos) << "page " << i + 1 << ": " << raster.opcodes[i];
    const jobdecode::Canvas &a = records.pages[i], &b = raster.pages[i];
    ASSERT_EQ(a.width, b.width) << "page " << i + 1;
    ASSERT_EQ(a.height, b.height) << "page " << i + 1;
    uint64_t differ = 0, drawn = 0;
    uint32_t firstX = 0, firstY = 0;
    for (uint32_t y = 0; y < a.height; y++)
      for (uint32_t x = 0; x < a.width; x++) {
        uint32_t ca = At(a, x, y), cb = At(b, x, y);
        drawn += ca != 0xFFFFFF || cb != 0xFFFFFF;
        if (ca != cb && !differ++) firstX = x, firstY = y;
      }
    EXPECT_GT(drawn, 0u) << "page " << i + 1 << ": nothing drawn";
    uint64_t allowed = row.stretched ? drawn * kStretchedDifferPerMillion / 1000000 : 0;
    EXPECT_LE(differ, allowed) << "page " << i + 1 << " (" << row.what << "): " << differ << " of " << drawn
                               << " pixels differ, the first at (" << firstX << "," << firstY << ")";
    // What was drawn is where it was drawn.
    for (size_t k = 0; k < row.probes.size(); k++) {
      const Probe &pr = row.probes[k];
      uint32_t c = At(a, pr.x, pr.y);
      if (pr.rgb) {
        EXPECT_EQ(c, pr.rgb) << "page " << i + 1 << " probe " << k;
      } else {
        EXPECT_NE(c, 0xFFFFFFu) << "page " << i + 1 << " probe " << k;
      }
    }
  }
}

// A page printed alone is drawn in the state the pages before it left: the same pixels as when the
// whole script is printed.
TEST_F(ZeptsimSeenTest, APagePrintedAloneTakesTheStateOfThePagesBeforeIt) {
  std::string script = File("state.gdi",
                            "colour 008000\n"
                            "clip 100 100 400 400\n"
                            "clip or 600 100 900 400\n"
                            "stretchmode COLORONCOLOR\n"
                            "rect 0 0 50 50\n"
                            "page\n"
                            "rect 0 0 2000 2000\n");
  Printed whole, alone;
  Print(script, whole);
  Print(script + " --pages 2", alone);
  if (HasFatalFailure()) return;
  ASSERT_EQ(whole.pages.size(), 2u);
  ASSERT_EQ(alone.pages.size(), 1u);
  EXPECT_EQ(whole.pages[1].rgb, alone.pages[0].rgb);
  EXPECT_EQ(At(alone.pages[0], 150, 150), 0x008000u);
  EXPECT_EQ(At(alone.pages[0], 500, 150), 0xFFFFFFu);
}

// Rectangles off the page, negative and huge, source origins outside the image and empty sources
// and destinations: refused or drawn, each job stream stays whole in both ways of printing.
TEST_F(ZeptsimSeenTest, HostileCallsLeaveWholeJobStreams) {
  std::string picture = std::string(ZEPT_SOURCE_DIR) + "/data/demo/picture.png";
  std::string script = File("hostile.gdi",
                            "colour 00a000\n"
                            "rect -100 -100 50 50\n"
                            "rect 2147483000 0 2147483647 10\n"
                            "patblt 200 200 -20 -20 PATCOPY\n"
                            "bitblt 300 300 100 100 SRCCOPY " + picture + " 200 200\n"
                            "bitblt 300 300 100 100 SRCCOPY " + picture + " -5 -5\n"
                            "stretch 400 0 100 100 " + picture + " 90 60 50 50\n"
                            "stretch 500 0 0 0 " + picture + "\n"
                            "stretch 600 0 10 10 " + picture + " 5 5 0 0\n"
                            "stretch 700 0 -2147483648 10 " + picture + "\n"
                            "image 0 500 -96 -64 " + picture + "\n"
                            "clip 50 50 10 10\n"
                            "rect 0 0 100 100\n");
  for (const char *mode : {"zdmImagePrint=0", "zdmImagePrint=1"}) {
    Set(mode);
    Printed printed;
    Print(script, printed);  // decodes the stream whole and draws its page
    if (HasFatalFailure()) return;
    ASSERT_EQ(printed.pages.size(), 1u) << mode;
    EXPECT_EQ(At(printed.pages[0], 10, 10), 0x00A000u) << mode;
  }
}

}  // namespace

}  // namespace test_zeptsim_seen
