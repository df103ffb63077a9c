// The demo's letter printed three ways on the sample printer and drawn from each job stream by the
// reader: as text in the printer's own fonts (the text-as-bitmap switch off), as glyph bitmaps
// the printer keeps (the switch on), and in raster-only mode (the engine draws the text and the
// driver sends band images). The glyph bitmaps must come out exactly as the raster page; the
// printer's fonts, drawn with the machine's faces, close to it and said to be approximate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/run_command.h"
#include "tests/support/zeptsim_fixture.h"
#include "tools/zeptsim/jobdecode/job_decode.h"
#include "tools/zeptsim/jobdecode/job_render.h"
#include "tools/zeptsim/jobdecode/job_render_machine_font.h"

namespace test_zeptsim_text {

namespace {

using zepttest::RunZeptsim;

const std::string kLetter = std::string(ZEPT_SOURCE_DIR) + "/data/demo/letter.txt";

struct Page {
  jobdecode::Canvas canvas;
  std::string opcodes;  // of its drawing records, in hex
  std::vector<jobdecode::NotDrawn> notDrawn;
  std::vector<std::string> notes;
};

class ZeptsimTextTest : public zepttest::ZeptsimOfficeTest {
 protected:
  void Set(const std::string &setting) {
    zepttest::CommandResult r = RunZeptsim(M() + "settings set Office " + setting);
    ASSERT_EQ(r.exit, 0) << r.output;
  }
  // Prints the letter on A5 paper and draws its one page; `refused` when the driver turned its
  // text down.
  void Print(Page &out, bool &refused) {
    zepttest::CommandResult r = RunZeptsim(M() + "print Office " + kLetter + " --paper A5");
    ASSERT_EQ(r.exit, 0) << r.output;
    refused = r.output.find("text line(s) (ExtTextOutW)") != std::string::npos;
    size_t at = r.output.find(" as job ");
    ASSERT_NE(at, std::string::npos) << r.output;
    std::string job = std::to_string(std::stoul(r.output.substr(at + 8)));
    std::string saved = machine->root() + "/job" + job + ".bin";
    r = RunZeptsim(M() + "job save Office " + job + " " + saved);
    ASSERT_EQ(r.exit, 0) << r.output;
    std::string bytes = zepttest::ReadHostFile(saved);
    jobdecode::Result decoded = jobdecode::Decode((const uint8_t *)bytes.data(), bytes.size(), false);
    ASSERT_TRUE(decoded.ok) << decoded.error << " at " << decoded.errorOffset;
    jobdecode::MachineFonts fonts;
    std::string why;
    ASSERT_TRUE(jobdecode::RenderPage(decoded.records, 1, 0, out.canvas, out.notDrawn, why, &fonts, &out.notes)) << why;
    for (const jobdecode::Record &rec : decoded.records) {
      char hex[4];
      snprintf(hex, sizeof hex, "%02X ", rec.opcode);
      out.opcodes += hex;
    }
  }
};

struct Ink {
  int64_t l = 1 << 30, t = 1 << 30, r = -1, b = -1;
  uint64_t count = 0;
};
Ink InkOf(const jobdecode::Canvas &c) {
  Ink k;
  for (uint32_t y = 0; y < c.height; y++)
    for (uint32_t x = 0; x < c.width; x++) {
      const uint8_t *p = &c.rgb[(size_t(y) * c.width + x) * 3];
      if (p[0] == 0xFF && p[1] == 0xFF && p[2] == 0xFF) continue;
      k.count++;
      k.l = std::min<int64_t>(k.l, x), k.t = std::min<int64_t>(k.t, y);
      k.r = std::max<int64_t>(k.r, x + 1), k.b = std::max<int64_t>(k.b, y + 1);
    }
  return k;
}

TEST_F(ZeptsimTextTest, TheLetterAsTextAsGlyphBitmapsAndAsRaster) {
  Page raster, bitmaps, text;
  bool refused = false;
  Set("zdmImagePrint=1");
  Print(raster, refused);
  Set("zdmImagePrint=0 zdmHiddenFunc26=1");
  Print(bitmaps, refused);
  if (HasFatalFailure()) return;
  if (refused) GTEST_SKIP() << "the driver does not take text yet";
  Set("zdmHiddenFunc26=0");
  Print(text, refused);
  if (HasFatalFailure()) return;
  ASSERT_FALSE(refused);

  // Each job took its own way.
  EXPECT_EQ(raster.opcodes.find("5"), std::string::npos) << raster.opcodes;
  for (const char *op : {"56 ", "54 ", "55 "})
    EXPECT_NE(bitmaps.opcodes.find(op), std::string::npos) << op << ": " << bitmaps.opcodes;
  for (const char *op : {"50 ", "52 "}) EXPECT_NE(text.opcodes.find(op), std::string::npos) << op << ": " << text.opcodes;
  EXPECT_EQ(bitmaps.opcodes.find("20 "), std::string::npos) << bitmaps.opcodes;
  EXPECT_EQ(text.opcodes.find("20 "), std::string::npos) << text.opcodes;
  for (const Page *p : {&raster, &bitmaps, &text})
    EXPECT_TRUE(p->notDrawn.empty()) << p->notDrawn[0].name;

  // The glyph bitmaps are the engine's own pixels, where the engine put them.
  ASSERT_EQ(bitmaps.canvas.width, raster.canvas.width);
  ASSERT_EQ(bitmaps.canvas.height, raster.canvas.height);
  Ink ink = InkOf(raster.canvas);
  EXPECT_GT(ink.count, 1000u);
  uint64_t differ = 0;
  for (size_t i = 0; i < raster.canvas.rgb.size(); i++) differ += bitmaps.canvas.rgb[i] != raster.canvas.rgb[i];
  EXPECT_EQ(differ, 0u) << "bytes of the glyph-bitmap page that differ from the raster page";

  // The printer's fonts, drawn with the machine's faces: the same lines, said to be approximate.
  ASSERT_FALSE(text.notes.empty());
  EXPECT_NE(text.notes[0].find("drawn approximately, in the machine's 'DejaVu Sans Mono'"), std::string::npos)
      << text.notes[0];
  Ink near = InkOf(text.canvas);
  EXPECT_NEAR(double(near.count), double(ink.count), ink.count * 0.05);
  EXPECT_NEAR(near.l, ink.l, 2);
  EXPECT_NEAR(near.t, ink.t, 2);
  EXPECT_NEAR(near.r, ink.r, 2);
  EXPECT_NEAR(near.b, ink.b, 2);
}

}  // namespace

}  // namespace test_zeptsim_text
