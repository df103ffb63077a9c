// The zeptsim tool with page scripts and page drawing: a script's calls reach the printer's
// graphics library with the script's values, page by page; a malformed script prints nothing;
// 'job render' writes the same PNG bytes for the same page and refuses what it cannot draw.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/machine_fixture.h"
#include "tests/support/recorder_printer.h"
#include "tests/support/run_command.h"
#include "tests/support/zeptsim_fixture.h"
#include "zeptsim/users.h"

namespace test_zeptsim_script {

namespace {

using Result = zepttest::CommandResult;
using zepttest::RunZeptsim;

// The source size and the destination of a logged DrvStretchBlt: "48x32 (30,40,78,72)". The
// machine may hand the library a source surface holding only the rows it needs, so the source
// rectangle is compared by its size.
std::string Blt(const std::string &line) {
  int l, t, r, b;
  size_t at = line.find("src=(");
  if (at == std::string::npos || sscanf(line.c_str() + at, "src=(%d,%d,%d,%d)", &l, &t, &r, &b) != 4) return line;
  size_t dst = line.find("dst=(");
  return std::to_string(r - l) + "x" + std::to_string(b - t) + " " +
         (dst == std::string::npos ? "" : line.substr(dst + 4, line.find(')', dst) - dst - 3));
}

std::string Join(const std::vector<std::string> &lines) {
  std::string s;
  for (const std::string &l : lines) s += l + "\n";
  return s;
}

using ZeptsimScriptTest = zepttest::ZeptsimRecorderTest;

// The picture of the demo: 96 x 64 pixels, 24 bits.
const std::string kPicture = std::string(ZEPT_SOURCE_DIR) + "/data/demo/picture.png";

TEST_F(ZeptsimScriptTest, AScriptsImageCallsReachTheLibraryPageByPage) {
  std::string script = File("pictures.gdi",
                            "# three images on two pages\n"
                            "image 10 20 " + kPicture + "\n"
                            "image 5 6 200 100 " + kPicture + "\n"
                            "page\n"
                            "stretchmode COLORONCOLOR\n"
                            "stretch 30 40 48 32 " + kPicture + " 8 4 48 32\n");
  Result r = RunZeptsim(M() + "print Recorder " + script);
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_NE(r.output.find("printed pages 1-2 of 2 as job"), std::string::npos) << r.output;
  std::string drawn = Join(zepttest::RecorderLinesOf({"DrvStartPage", "DrvStretchBlt", "DrvSendPage"}));
  // Each line's source and destination rectangles are the script's, in device pixels.
  const char *kExpected =
      "DrvStartPage\n"
      "DrvStretchBlt format=5 size=96x64 src=(0,0,96,64) dst=(10,20,106,84)";
  EXPECT_EQ(drawn.substr(0, strlen(kExpected)), kExpected) << drawn;
  std::vector<std::string> blts = zepttest::RecorderLinesOf({"DrvStretchBlt"});
  ASSERT_EQ(blts.size(), 3u) << drawn;
  EXPECT_EQ(Blt(blts[1]), "96x64 (5,6,205,106)") << blts[1];
  EXPECT_EQ(Blt(blts[2]), "48x32 (30,40,78,72)") << blts[2];
  EXPECT_EQ(zepttest::RecorderLinesOf({"DrvSendPage"}).size(), 2u) << drawn;

  // Page 2 alone: its calls only.
  zepttest::StartRecorderLog(*machine);
  r = RunZeptsim(M() + "print Recorder " + script + " --pages 2");
  ASSERT_EQ(r.exit, 0) << r.output;
  blts = zepttest::RecorderLinesOf({"DrvStretchBlt"});
  ASSERT_EQ(blts.size(), 1u);
  EXPECT_EQ(Blt(blts[0]), "48x32 (30,40,78,72)") << blts[0];
}

// Fills: each reaches DrvBitBlt with its rectangle, raster operation, the script's colour and the
// clip in force.
TEST_F(ZeptsimScriptTest, AScriptsFillsReachTheLibraryWithTheirBrushAndClip) {
  std::string script = File("fills.gdi",
                            "colour 0000ff\n"
                            "rect 10 20 110 70\n"
                            "clip 0 0 50 50\n"
                            "patblt 5 5 100 100 DSTINVERT\n"
                            "clip none\n"
                            "bitblt 1 2 3 4 BLACKNESS\n");
  Result r = RunZeptsim(M() + "print Recorder " + script);
  ASSERT_EQ(r.exit, 0) << r.output;
  std::vector<std::string> blts = zepttest::RecorderLinesOf({"DrvBitBlt"});
  ASSERT_EQ(blts.size(), 3u) << Join(blts);
  // Up to the clip, which the machine may hand over as it likes.
  for (std::string &b : blts) b = b.substr(0, b.find(" clip="));
  EXPECT_EQ(blts[0], "DrvBitBlt rop4=f0f0 trg=(10,20,110,70) src=none brush=0000ff");
  EXPECT_EQ(blts[2], "DrvBitBlt rop4=0000 trg=(1,2,4,6) src=none brush=none");
  // The clipped inversion paints inside the clip only.
  int l = 0, t = 0, rr = 0, b = 0;
  ASSERT_EQ(sscanf(blts[1].c_str(), "DrvBitBlt rop4=5555 trg=(%d,%d,%d,%d)", &l, &t, &rr, &b), 4) << blts[1];
  EXPECT_TRUE(l >= 5 && t >= 5 && rr <= 50 && b <= 50) << blts[1];
}

TEST_F(ZeptsimScriptTest, CallsTheLibraryRefusesAreNamedByScriptLine) {
  zepttest::StartRecorderLog(*machine);
  setenv("ZEPT_TEST_DDI_REFUSE", "DrvStretchBlt", 1);
  std::string script = File("refused.gdi",
                            "colour 00ff00\n"
                            "image 0 0 " + kPicture + "\n"
                            "image 0 100 " + kPicture + "\n");
  Result r = RunZeptsim(M() + "print Recorder " + script);
  unsetenv("ZEPT_TEST_DDI_REFUSE");
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_NE(r.output.find("zeptsim:   2 script call(s) on page 1, first ERROR_"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("(" + script + ":2, image)"), std::string::npos) << r.output;
}

TEST_F(ZeptsimScriptTest, AMalformedScriptPrintsNothing) {
  struct Row {
    const char *text;
    const char *error;  // after "zeptsim: FILE:"
  };
  const Row kRows[] = {
      {"rect 0 0 10 10\npage\nrect 0 0 10\n", "3: 'rect' takes L T R B"},
      {"image 0 0 nowhere.png\n", "1: cannot read the image "},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    zepttest::StartRecorderLog(*machine);
    std::string script = File("bad" + std::to_string(i) + ".gdi", kRows[i].text);
    Result r = RunZeptsim(M() + "print Recorder " + script);
    EXPECT_EQ(r.exit, 1) << "row " << i << ": " << r.output;
    std::string expected = "zeptsim: " + script + ":" + kRows[i].error;
    EXPECT_EQ(r.output.substr(0, expected.size()), expected) << "row " << i << ": " << r.output;
    EXPECT_TRUE(zepttest::RecorderLinesOf({"DrvStartDoc"}).empty()) << "row " << i;
  }
}

// The width and height of a PNG file and whether it holds a time chunk.
bool PngFacts(const std::string &bytes, uint32_t &width, uint32_t &height, bool &timed) {
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return false;
  auto be32 = [&](size_t at) {
    return uint32_t((unsigned char)bytes[at]) << 24 | uint32_t((unsigned char)bytes[at + 1]) << 16 |
           uint32_t((unsigned char)bytes[at + 2]) << 8 | (unsigned char)bytes[at + 3];
  };
  width = be32(16);
  height = be32(20);
  timed = bytes.find("tIME") != std::string::npos;
  return true;
}

// Adds printer Office (of the sample model) on the machine `m` names, unless `added`, and prints
// the text file `text` on it; the job's number, or "" with the tool's output in `why`.
std::string PrintOnOffice(const std::string &m, const std::string &text, std::string &why, bool added = false) {
  Result r = added ? Result{0, ""} : RunZeptsim(m + "printer add Office");
  if (r.exit == 0) r = RunZeptsim(m + "print Office " + text);
  if (r.exit != 0 || r.output.find(" as job ") == std::string::npos) return why = r.output, "";
  return std::to_string(std::stoul(r.output.substr(r.output.find(" as job ") + 8)));
}

// The host path of job `job`'s spool file on the machine in `root`.
std::string SpoolFileOf(const std::string &root, std::string job) {
  while (job.size() < 5) job = "0" + job;
  return root + "/drive_c/Windows/System32/spool/PRINTERS/" + job + ".SPL";
}

TEST_F(ZeptsimScriptTest, JobRenderWritesTheSameBytesForTheSamePage) {
  // A job of the sample printer: its pages carry drawing records.
  std::string why;
  std::string job = PrintOnOffice(M(), File("one.txt", "one page\n"), why);
  ASSERT_FALSE(job.empty()) << why;
  Result r;
  std::string a = machine->root() + "/a.png", b = machine->root() + "/b.png";
  for (const std::string &out : {a, b}) {
    r = RunZeptsim(M() + "job render Office " + job + " --page 1 --dpi 50 --out " + out);
    ASSERT_EQ(r.exit, 0) << r.output;
  }
  std::string bytes = zepttest::ReadHostFile(a);
  EXPECT_EQ(bytes, zepttest::ReadHostFile(b));
  uint32_t width = 0, height = 0;
  bool timed = true;
  ASSERT_TRUE(PngFacts(bytes, width, height, timed));
  // Letter, the paper of the administrator's locale, at 600 dpi (4900 x 6400 dots) at 50 dpi,
  // rounded up.
  EXPECT_EQ(width, 409u);
  EXPECT_EQ(height, 534u);
  EXPECT_FALSE(timed);
  // A page of black text is written grey (PNG colour type 0); a page with a red box in colour (2).
  EXPECT_EQ(bytes[25], 0);
  std::string other = PrintOnOffice(M(), File("two.txt", "another page\n"), why, true);
  ASSERT_FALSE(other.empty()) << why;
  const unsigned char kRedBox[] = {0xF4, 0, 0, 0, 0, 0, 0, 0, 0xF5, 0, 0, 0, 68, 0, 0, 0,
                                   0x60, 0, 0, 0, 16, 0, 0, 0, 16, 0, 0, 0, 0x58, 0x02, 0x58, 0x02,  // 16 x 16
                                   0x30, 8, 1, 0, 0xFF, 0, 0, 0,                                    // red
                                   0x10, 0, 1, 0, 40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 0, 8, 0, 0, 0,
                                   0, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 0, 8, 0, 0, 0,  // a box (0, 0, 8, 8)
                                   0x61, 0, 0, 0};
  zepttest::WriteHostFile(SpoolFileOf(machine->root(), other), std::string((const char *)kRedBox, sizeof kRedBox));
  r = RunZeptsim(M() + "job render Office " + other + " --page 1 --out " + b);
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_EQ(zepttest::ReadHostFile(b)[25], 2);

  struct Row {
    std::string args;
    int exit;
    std::string says;
  };
  const Row kRows[] = {
      {"job render Office " + job + " --page 1", 2, "usage: zeptsim job render PRINTER JOB --page N --out FILE.png"},
      {"job render Office " + job + " --out " + a + " --page 0", 2, "--page takes a page number from 1"},
      {"job render Office " + job + " --out " + a + " --page 1 --dpi 0", 2, "--dpi takes a number from 1 to 9600"},
      {"job render Office " + job + " --out " + a + " --page 2", 1, "no page 2: the job has 1 page"},
      {"job render Office 999 --out " + a + " --page 1", 1, "no job 999 on printer 'Office'"},
      // 5
      {"job render Office " + job + " --out " + machine->root() + "/no/such/dir/x.png --page 1 --dpi 10", 1,
       "cannot write " + machine->root() + "/no/such/dir/x.png"},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    r = RunZeptsim(M() + kRows[i].args);
    EXPECT_EQ(r.exit, kRows[i].exit) << "row " << i << ": " << r.output;
    EXPECT_NE(r.output.find(kRows[i].says), std::string::npos) << "row " << i << ": " << r.output;
  }
  // A failed render leaves the file it would have written as it was.
  EXPECT_EQ(zepttest::ReadHostFile(a), bytes);

  // A stream cut short: the page is drawn from the records before the fault, which is named.
  std::string spool = SpoolFileOf(machine->root(), job);
  std::string stream = zepttest::ReadHostFile(spool);
  ASSERT_GT(stream.size(), 8u);
  zepttest::WriteHostFile(spool, stream.substr(0, stream.size() - 3));
  std::string cut = machine->root() + "/cut.png";
  r = RunZeptsim(M() + "job render Office " + job + " --page 1 --dpi 50 --out " + cut);
  EXPECT_EQ(r.exit, 1) << r.output;
  EXPECT_NE(r.output.find("malformed job stream at offset"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("; the page is drawn from the records before it"), std::string::npos) << r.output;
  EXPECT_FALSE(zepttest::ReadHostFile(cut).empty());
}

// A text's opaque box drawn over a black square after a hatch fill elsewhere: the printer fills
// the box with the box's own white, not with the hatch the fill left in force (white hatch lines
// over the black), as the raster-only path draws it.
TEST_F(ZeptsimScriptTest, AnOpaqueTextBoxAfterAHatchIsWhite) {
  ASSERT_EQ(RunZeptsim(M() + "printer add Office").exit, 0);
  const std::string script = File("box.gdi",
                                  "brush solid 000000\n"
                                  "rect 600 600 4200 4200\n"
                                  "brush hatch cross 000000\n"
                                  "rect 4300 600 4600 900\n"
                                  "text 1300 1300 100 0 left,top \"DejaVu Sans\" \" \" opaque 1200 1200 3600 3600\n");
  Result r = RunZeptsim(M() + "print Office " + script);
  ASSERT_EQ(r.exit, 0) << r.output;
  const std::string job = std::to_string(std::stoul(r.output.substr(r.output.find(" as job ") + 8)));
  const std::string out = machine->root() + "/box.png";
  r = RunZeptsim(M() + "job render Office " + job + " --page 1 --dpi 50 --out " + out);
  ASSERT_EQ(r.exit, 0) << r.output;
  png_image image = {};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, out.c_str())) << image.message;
  image.format = PNG_FORMAT_GRAY;
  std::vector<png_byte> grey(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, grey.data(), 0, nullptr)) << image.message;
  // At 50 dpi the box covers about 100-300 in both directions (plus the page's margin), the black
  // square around it 50-350: the middle of the box, and a strip of the square beside it.
  auto inked = [&](uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1) {
    size_t n = 0;
    for (uint32_t y = y0; y < y1 && y < image.height; y++)
      for (uint32_t x = x0; x < x1 && x < image.width; x++) n += grey[size_t(y) * image.width + x] < 128;
    return n;
  };
  EXPECT_GT(inked(60, 170, 90, 230), 0u) << "the black square beside the box";
  EXPECT_EQ(inked(170, 170, 240, 240), 0u) << "the box's middle";
}

// A job whose page claims 14000 x 14000 dots (588 MB as RGB) is drawn in bands: the render
// never holds 400 MB, at a small --dpi and a larger one.
TEST_F(ZeptsimScriptTest, JobRenderDrawsAHugePageInBands) {
  std::string why;
  std::string job = PrintOnOffice(M(), File("one.txt", "one page\n"), why);
  ASSERT_FALSE(job.empty()) << why;
  // A job header, one page of a page-begin record (14000 x 14000 dots at 600 dpi) and its end.
  const unsigned char kHuge[] = {0xF4, 0, 0, 0, 0, 0, 0, 0, 0xF5, 0, 0, 0, 20, 0, 0, 0, 0x60, 0, 0, 0,
                                 0xB0, 0x36, 0, 0, 0xB0, 0x36, 0, 0, 0x58, 0x02, 0x58, 0x02, 0x61, 0, 0, 0};
  zepttest::WriteHostFile(SpoolFileOf(machine->root(), job), std::string((const char *)kHuge, sizeof kHuge));
  std::string out = machine->root() + "/huge.png";
  for (const char *dpi : {"12", "50"}) {
    zepttest::CommandResult run = zepttest::RunCommand(std::string(ZEPT_ZEPTSIM_PATH) + " " + M() + "job render Office " +
                                                       job + " --page 1 --dpi " + dpi + " --out " + out + " 2>&1");
    EXPECT_EQ(run.exit, 0) << dpi << ": " << run.output;
    EXPECT_LT(run.peakKiB, 400000) << dpi;
    uint32_t width = 0, height = 0;
    bool timed = true;
    ASSERT_TRUE(PngFacts(zepttest::ReadHostFile(out), width, height, timed)) << dpi;
    const uint32_t side = (14000 * (uint32_t)atoi(dpi) + 599) / 600;
    EXPECT_EQ(width, side) << dpi;
    EXPECT_EQ(height, side) << dpi;
  }
}

}  // namespace

}  // namespace test_zeptsim_script
