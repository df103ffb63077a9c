// The zeptsim tool's 'print': the calls a printer's graphics library receives for text (pages
// picked, copies asked, lines wrapped) and for PNG images of 8 and 24 bits, from files and from
// standard input; files and options it refuses before anything is printed, and why; refused
// drawing calls summed up by kind; 'job decode PRINTER JOB' on the spooled job.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <windows.h>
#include <winspool.h>
#include "tests/support/machine_fixture.h"
#include "tests/support/recorder_printer.h"
#include "tests/support/run_command.h"
#include "tests/support/zeptsim_fixture.h"
#include "zeptsim/users.h"

namespace test_zeptsim_print {

namespace {

using Result = zepttest::CommandResult;  // output holds standard output and standard error
using zepttest::RecorderLinesOf;

Result RunTool(const std::string &args) {
  return zepttest::RunCommand(std::string(ZEPT_ZEPTSIM_PATH) + " " + args + " 2>&1");
}

std::string Join(const std::vector<std::string> &lines) {
  std::string s;
  for (const std::string &l : lines) s += l + "\n";
  return s;
}

// ---- a small PNG writer (stored deflate blocks) -------------------------------------------

uint32_t Crc(const std::string &bytes) {
  uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) {
    c ^= b;
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
  }
  return ~c;
}

std::string Be32(uint32_t v) { return {(char)(v >> 24), (char)(v >> 16), (char)(v >> 8), (char)v}; }

std::string Chunk(const std::string &type, const std::string &data) {
  return Be32((uint32_t)data.size()) + type + data + Be32(Crc(type + data));
}

// The zlib stream of `raw` in stored blocks.
std::string Stored(const std::string &raw) {
  uint32_t a = 1, b = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  std::string z = "\x78\x01";
  size_t at = 0;
  do {
    size_t n = std::min<size_t>(raw.size() - at, 65535);
    z += (char)(at + n == raw.size() ? 1 : 0);  // the last block is final
    z += {(char)(n & 0xFF), (char)(n >> 8), (char)(~n & 0xFF), (char)((~n >> 8) & 0xFF)};
    z += raw.substr(at, n);
    at += n;
  } while (at < raw.size());
  return z + Be32((b << 16) | a);
}

// A PNG of `width` x `height` pixels; `rows` holds each row's bytes without the filter byte;
// `extra` chunks go after the palette (a transparency chunk). `cut` keeps only that many bytes
// of the compressed image data (its chunk still whole, with a right checksum).
std::string Png(uint32_t width, uint32_t height, int colorType, const std::string &palette, const std::string &rows,
                int depth = 8, const std::string &extra = "", int interlace = 0, size_t cut = std::string::npos) {
  std::string raw;
  size_t rowBytes = rows.size() / height;
  for (uint32_t y = 0; y < height; ++y) raw += '\0' + rows.substr(y * rowBytes, rowBytes);
  std::string ihdr = Be32(width) + Be32(height) + std::string{(char)depth, (char)colorType, 0, 0, (char)interlace};
  std::string png = "\x89PNG\r\n\x1a\n";
  png += Chunk("IHDR", ihdr);
  if (!palette.empty()) png += Chunk("PLTE", palette);
  return png + extra + Chunk("IDAT", Stored(raw).substr(0, cut)) + Chunk("IEND", "");
}

using ZeptsimPrintTest = zepttest::ZeptsimRecorderTest;

TEST_F(ZeptsimPrintTest, TextPagesArePickedAndEachLineIsOneTextCall) {
  std::string text = File("four.txt", "one\n\fpage two\n\fpage three\tend\n\fpage four\n");
  Result r = RunTool(M() + "print Recorder " + text + " --pages 2-3 --copies 2 --title Four");
  ASSERT_EQ(r.exit, 0) << r.output;
  // Printing stops after the last page asked for: the pages after it are not laid out or counted.
  EXPECT_NE(r.output.find("printed pages 2-3 as job"), std::string::npos) << r.output;
  // 100 dpi: a quarter-inch margin of 25 pixels, lines 15 pixels apart.
  EXPECT_EQ(Join(RecorderLinesOf({"DrvEnablePDEV device", "DrvStartDoc", "DrvStartPage", "DrvTextOut", "DrvSendPage",
                                  "DrvEndDoc"})),
            "DrvEnablePDEV device=Recorder devmode size=220+0 copies=2 orientation=0 paper=0\n"
            "DrvStartDoc job=1 doc=Four\n"
            "DrvStartPage\n"
            "DrvTextOut top=25 \"page two\"\n"
            "DrvSendPage\n"
            "DrvStartPage\n"
            "DrvTextOut top=25 \"page three      end\"\n"
            "DrvSendPage\n"
            "DrvEndDoc fl=0\n");
}

TEST_F(ZeptsimPrintTest, LongLinesWrapAndOptionsSetTheDevmode) {
  std::string text = File("long.txt", std::string(200, 'x') + "\nshort\n");
  zepttest::StartRecorderLog(*machine);
  Result r = RunTool(M() + "print Recorder " + text + " --landscape --paper A4");
  ASSERT_EQ(r.exit, 0) << r.output;
  // Landscape: 1400 pixels across, (1400 - 50) / 7 = 192 columns of 10-point cells.
  EXPECT_EQ(Join(RecorderLinesOf({"DrvEnablePDEV device", "DrvTextOut"})),
            "DrvEnablePDEV device=Recorder devmode size=220+0 copies=0 orientation=2 paper=9\n"
            "DrvTextOut top=25 \"" + std::string(192, 'x') + "\"\n"
            "DrvTextOut top=40 \"xxxxxxxx\"\n"
            "DrvTextOut top=55 \"short\"\n");
}

struct ImageRow {
  const char *what;
  std::string png;
  const char *want;
};

TEST_F(ZeptsimPrintTest, PngImagesAreFittedCentredAndKeepTheirDepth) {
  const ImageRow rows[] = {
      {"palette", Png(2, 2, 3, "\x12\x34\x56\xAB\xCD\xEF", std::string("\x00\x01\x01\x00", 4)),
       "DrvStretchBlt format=3 size=2x2 src=(0,0,2,2) dst=(25,225,975,1175) first=123456"},
      {"rgb", Png(4, 2, 2, "", std::string("\x12\x34\x56", 3) + std::string(21, '\xFF')),
       "DrvStretchBlt format=5 size=4x2 src=(0,0,4,2) dst=(25,462,975,937) first=123456"},
      {"grey", Png(1, 2, 0, "", std::string("\x80\x00", 2)),
       "DrvStretchBlt format=3 size=1x2 src=(0,0,1,2) dst=(162,25,837,1375) first=808080"},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    zepttest::StartRecorderLog(*machine);
    std::string path = File("image" + std::to_string(i) + ".png", rows[i].png);
    Result r = RunTool(M() + "print Recorder " + path);
    ASSERT_EQ(r.exit, 0) << i << " " << rows[i].what << ": " << r.output;
    EXPECT_EQ(Join(RecorderLinesOf({"DrvStartPage", "DrvStretchBlt", "DrvSendPage"})),
              std::string("DrvStartPage\n") + rows[i].want + "\nDrvSendPage\n")
        << i << " " << rows[i].what;
  }
}

// Samples of every depth and kind are drawn as 8-bit palette or grey indexes or 24-bit colour,
// transparency composed on white.
TEST_F(ZeptsimPrintTest, PngSamplesOfEveryKindAreDrawnOnWhite) {
  const ImageRow rows[] = {
      {"rgba half red", Png(1, 1, 6, "", std::string("\xFF\x00\x00\x80", 4)),
       "DrvStretchBlt format=5 size=1x1 src=(0,0,1,1) dst=(25,225,975,1175) first=ff7f7f"},
      {"grey and alpha, clear", Png(1, 1, 4, "", std::string("\x00\x00", 2)),
       "DrvStretchBlt format=3 size=1x1 src=(0,0,1,1) dst=(25,225,975,1175) first=ffffff"},
      {"rgb of 16 bits", Png(1, 1, 2, "", "\x12\x34\x56\x78\x9A\xBC", 16),
       "DrvStretchBlt format=5 size=1x1 src=(0,0,1,1) dst=(25,225,975,1175) first=12569a"},
      {"palette entry clear", Png(1, 1, 3, "\x12\x34\x56", std::string(1, '\0'), 8, Chunk("tRNS", std::string(1, '\0'))),
       "DrvStretchBlt format=3 size=1x1 src=(0,0,1,1) dst=(25,225,975,1175) first=ffffff"},
      {"grey of 1 bit", Png(8, 1, 0, "", "\x80", 1),  // 4
       "DrvStretchBlt format=3 size=8x1 src=(0,0,8,1) dst=(25,641,975,759) first=ffffff"},
      {"grey value transparent", Png(1, 1, 0, "", "\x40", 8, Chunk("tRNS", std::string("\x00\x40", 2))),
       "DrvStretchBlt format=3 size=1x1 src=(0,0,1,1) dst=(25,225,975,1175) first=ffffff"},
      {"interlaced", Png(1, 1, 0, "", "\x40", 8, "", 1),
       "DrvStretchBlt format=3 size=1x1 src=(0,0,1,1) dst=(25,225,975,1175) first=404040"},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    zepttest::StartRecorderLog(*machine);
    std::string path = File("kind" + std::to_string(i) + ".png", rows[i].png);
    Result r = RunTool(M() + "print Recorder " + path);
    ASSERT_EQ(r.exit, 0) << i << " " << rows[i].what << ": " << r.output;
    EXPECT_EQ(Join(RecorderLinesOf({"DrvStretchBlt"})), std::string(rows[i].want) + "\n") << i << " " << rows[i].what;
  }
}

std::string QueuedJobs(const char16_t *printer);

// One DrvStretchBlt as the recorder logged it.
struct Blt {
  long cx = 0, cy = 0, src[4] = {}, dst[4] = {};
  unsigned long first = 0;
};

std::vector<Blt> BltsLogged() {
  std::vector<Blt> out;
  for (const std::string &line : RecorderLinesOf({"DrvStretchBlt"})) {
    Blt b;
    if (sscanf(line.c_str(), "DrvStretchBlt format=%*u size=%ldx%ld src=(%ld,%ld,%ld,%ld) dst=(%ld,%ld,%ld,%ld) first=%lx",
               &b.cx, &b.cy, &b.src[0], &b.src[1], &b.src[2], &b.src[3], &b.dst[0], &b.dst[1], &b.dst[2], &b.dst[3],
               &b.first) == 11)
      out.push_back(b);
  }
  return out;
}

// A large image is decoded and drawn a strip of rows at a time: the strips come in order, each
// a bitmap of its own rows, and their destinations tile the rectangle the whole image is fitted
// into, one strip's bottom the next one's top. Each row's first pixel names the row, so the
// rows each strip holds show. A strip scaled to no device row is left out (a wide image of few
// device rows).
TEST_F(ZeptsimPrintTest, LargePngImagesArePrintedInStripsThatTileTheirRectangle) {
  auto rgbRows = [](uint32_t width, uint32_t height) {
    std::string rows((size_t)width * height * 3, '\0');
    for (uint32_t y = 0; y < height; ++y)
      rows.replace((size_t)y * width * 3, 3, {(char)(y >> 16), (char)(y >> 8), (char)y});
    return rows;
  };
  std::string grey((size_t)30000 * 100, '\0');
  for (uint32_t y = 0; y < 100; ++y) grey[(size_t)y * 30000] = (char)y;
  struct Row {
    const char *what;
    std::string png;
    long width, height;
    long rect[4];        // where the whole image goes
    unsigned long mask;  // of the first pixel: the row it names
    size_t calls;
    bool everyStrip;  // every strip is drawn
  };
  const Row rows[] = {
      {"rgb, a short last strip", Png(600, 400, 2, "", rgbRows(600, 400)), 600, 400, {25, 383, 975, 1016}, 0xFFFFFF, 2,
       true},
      {"one column", Png(1, 300000, 2, "", rgbRows(1, 300000)), 1, 300000, {499, 25, 500, 1375}, 0xFFFFFF, 3, true},
      {"wide, three device rows", Png(30000, 100, 0, "", grey), 30000, 100, {25, 698, 975, 701}, 0xFF, 3, false},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row &row = rows[i];
    zepttest::StartRecorderLog(*machine);
    Result r = RunTool(M() + "print Recorder " + File("strips" + std::to_string(i) + ".png", row.png));
    ASSERT_EQ(r.exit, 0) << i << " " << row.what << ": " << r.output;
    std::vector<Blt> blts = BltsLogged();
    ASSERT_EQ(blts.size(), row.calls) << i << " " << row.what;
    long next = 0;  // the first row not yet drawn
    for (size_t k = 0; k < blts.size(); ++k) {
      const Blt &b = blts[k];
      const long named = (long)(b.first & row.mask);
      EXPECT_TRUE(b.cx == row.width && b.src[0] == 0 && b.src[1] == 0 && b.src[2] == row.width && b.src[3] == b.cy)
          << i << " strip " << k;
      EXPECT_EQ(b.dst[0], row.rect[0]) << i << " strip " << k;
      EXPECT_EQ(b.dst[2], row.rect[2]) << i << " strip " << k;
      EXPECT_EQ(b.dst[1], k ? blts[k - 1].dst[3] : row.rect[1]) << i << " strip " << k;
      EXPECT_GT(b.dst[3], b.dst[1]) << i << " strip " << k;
      if (row.everyStrip) {
        EXPECT_EQ(named, next) << i << " strip " << k;
      } else {
        EXPECT_GE(named, next) << i << " strip " << k;
      }
      next = named + b.cy;
    }
    EXPECT_EQ(blts.back().dst[3], row.rect[3]) << i;
    if (row.everyStrip) {
      EXPECT_EQ(next, row.height) << i;
    }
  }
}

// Image data found damaged only as the image prints fails the print: the page is not sent and
// the job is deleted, whatever the strips drawn before.
TEST_F(ZeptsimPrintTest, ImageDataFoundDamagedAsItPrintsDeletesTheJob) {
  const std::string rows(600 * 400 * 3, '\x20');
  std::string damaged = Png(600, 400, 2, "", rows);
  // The second stored block's length and its complement no longer agree.
  const size_t block = 8 + 25 + 8 + 2 + 5 + 65535;
  damaged[block + 3] ^= 0x01;
  damaged.replace(damaged.size() - 12 - 4, 4, Be32(Crc(damaged.substr(8 + 25 + 4, damaged.size() - 12 - 4 - (8 + 25 + 4)))));
  struct Row {
    const char *what;
    std::string png;
    size_t strips;  // drawn before the fault
  };
  const Row cases[] = {
      {"data ends early", Png(600, 400, 2, "", rows, 8, "", 0, 650000), 1},
      {"damaged block", damaged, 0},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    zepttest::StartRecorderLog(*machine);
    std::string name = "damaged" + std::to_string(i) + ".png";
    Result r = RunTool(M() + "print Recorder " + File(name, cases[i].png));
    EXPECT_EQ(r.exit, 1) << i << " " << cases[i].what << ": " << r.output;
    EXPECT_NE(r.output.find("cannot read the image of page 1: "), std::string::npos) << i << ": " << r.output;
    EXPECT_NE(r.output.find("(the job was deleted)"), std::string::npos) << i << ": " << r.output;
    EXPECT_EQ(RecorderLinesOf({"DrvStretchBlt"}).size(), cases[i].strips) << i << " " << cases[i].what;
    EXPECT_TRUE(RecorderLinesOf({"DrvSendPage"}).empty()) << i << " " << cases[i].what;
    EXPECT_EQ(QueuedJobs(u"Recorder").find(name), std::string::npos) << i << " " << cases[i].what;
  }
}

TEST_F(ZeptsimPrintTest, BadFilesAndOptionsPrintNothing) {
  std::string text = File("one.txt", "one page\n");
  std::string damaged = File("bad.png", Png(2, 2, 2, "", std::string(12, '\x10')).substr(0, 40));
  std::string huge = File("huge.png", Png(100000, 100000, 0, "", std::string(100000, '\0')).substr(0, 60));
  std::string binary = File("binary.bin", std::string("\xFF\xFE\x00\x80", 4));
  std::string flipped = Png(2, 2, 2, "", std::string(12, '\x10'));
  flipped[8 + 25 + 8 + 10] ^= 0x04;  // a pixel of the image data, under the chunk's checksum
  flipped = File("flipped.png", flipped);
  std::string endless = Png(2, 2, 2, "", std::string(12, '\x10'));
  endless = File("endless.png", endless.substr(0, endless.size() - 12));
  struct Row {
    std::string args;
    int exit;
    std::string output;
  };
  const Row rows[] = {
      {"print Recorder " + damaged, 1, "is not a readable PNG image"},
      {"print Recorder " + huge, 1, "is not a readable PNG image"},
      {"print Recorder " + binary, 1, "neither UTF-8 text nor a PNG image"},
      {"print Recorder " + machine->root() + "/missing.txt", 1, "missing.txt: No such file or directory"},
      {"print Recorder " + text + " --pages 9-10", 1, "no page in 9-10: the files make 1 page(s)"},  // 5
      {"print Recorder " + text + " --pages 3-2", 2, "--pages takes"},
      {"print Recorder " + text + " --copies 0", 2, "--copies takes"},
      {"print Recorder " + text + " --paper Nonsense", 1,
       "no paper 'Nonsense' on printer 'Recorder'; the papers it offers: Letter, Letter Small, Tabloid,"},
      {"print Nowhere " + text, 1, "no printer 'Nowhere'"},
      {"print Recorder", 2, "usage: zeptsim print"},  // 10
      {"print Recorder " + machine->root(), 1, "cannot read " + machine->root() + ": Is a directory"},
      {"print Recorder - < " + binary, 1, "standard input is neither UTF-8 text nor a PNG image"},
      {"print Recorder " + flipped, 1, "is not a readable PNG image: the checksum of chunk 1 (IDAT) is wrong"},
      {"print Recorder " + endless, 1, "is not a readable PNG image: the file ends before its last chunk"},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    Result r = RunTool(M() + rows[i].args);
    EXPECT_EQ(r.exit, rows[i].exit) << i << ": " << r.output;
    EXPECT_NE(r.output.find(rows[i].output), std::string::npos) << i << ": " << r.output;
  }
  EXPECT_TRUE(RecorderLinesOf({"DrvStartDoc"}).empty());
  Result jobs = RunTool(M() + "job list Recorder");
  EXPECT_EQ(jobs.output.find("one.txt"), std::string::npos) << jobs.output;
}

TEST_F(ZeptsimPrintTest, RefusedCallsAreReportedAndAFailedPageDeletesTheJob) {
  std::string text = File("two.txt", "one\n\ftwo\n");
  setenv("ZEPT_TEST_DDI_REFUSE", "DrvTextOut", 1);
  Result r = RunTool(M() + "print Recorder " + text);
  EXPECT_EQ(r.exit, 0) << r.output;
  EXPECT_NE(r.output.find("the driver refused 2 drawing call(s)"), std::string::npos) << r.output;
  setenv("ZEPT_TEST_DDI_REFUSE", "DrvSendPage", 1);
  r = RunTool(M() + "print Recorder " + text + " --title Second");
  EXPECT_EQ(r.exit, 1) << r.output;
  EXPECT_NE(r.output.find("cannot end page 1"), std::string::npos) << r.output;
  unsetenv("ZEPT_TEST_DDI_REFUSE");
  Result jobs = RunTool(M() + "job list Recorder");
  EXPECT_NE(jobs.output.find("two.txt"), std::string::npos) << jobs.output;
  EXPECT_EQ(jobs.output.find("Second"), std::string::npos) << jobs.output;
}

// The lines the tool wrote to standard error ("zeptsim: ...").
std::string ToolLines(const std::string &output) {
  std::string out;
  size_t at = 0;
  while (at < output.size()) {
    size_t end = output.find('\n', at);
    if (end == std::string::npos) end = output.size();
    if (output.compare(at, 8, "zeptsim:") == 0) out += output.substr(at, end - at) + "\n";
    at = end + 1;
  }
  return out;
}

// The queued jobs of `printer`: "document pages" per job.
std::string QueuedJobs(const char16_t *printer) {
  HANDLE h = nullptr;
  PRINTER_DEFAULTSW d = {nullptr, nullptr, PRINTER_ACCESS_USE};
  if (!OpenPrinterW((LPWSTR)printer, &h, &d)) return "cannot open the printer";
  DWORD need = 0, count = 0;
  EnumJobsW(h, 0, 0xFFFFFFFF, 2, nullptr, 0, &need, &count);
  std::vector<BYTE> buf(need ? need : 1);
  std::string out;
  if (EnumJobsW(h, 0, 0xFFFFFFFF, 2, buf.data(), need, &need, &count)) {
    const JOB_INFO_2W *jobs = (const JOB_INFO_2W *)buf.data();
    for (DWORD i = 0; i < count; ++i) {
      for (const char16_t *c = jobs[i].pDocument; c && *c; ++c) out += (char)*c;
      out += " " + std::to_string(jobs[i].TotalPages) + "\n";
    }
  }
  ClosePrinter(h);
  return out;
}

TEST_F(ZeptsimPrintTest, RefusedCallsAreSummedUpByKind) {
  std::string lines;
  for (int i = 1; i <= 4; ++i) lines += "line " + std::to_string(i) + "\n";
  std::string text = File("three.txt", lines + "\f" + lines + "\f" + lines);
  std::string image = File("dot.png", Png(1, 1, 0, "", std::string(1, '\x40')));
  struct Row {
    const char *what;
    const char *banding;  // ZEPT_TEST_DDI_BANDING
    const char *refuse;   // ZEPT_TEST_DDI_REFUSE
    std::string files;
    const char *want;  // the tool's lines on standard error
  };
  const Row rows[] = {
      {"text lines", "0", "DrvTextOut", text,
       "zeptsim: the driver refused 12 drawing call(s); the pages were sent without them:\n"
       "zeptsim:   12 text line(s) (ExtTextOutW) on pages 1-3, first ERROR_GEN_FAILURE (31): a device attached to the system is not functioning\n"},
      {"text and an image", "0", "DrvTextOut,DrvStretchBlt", image + " " + text + " " + image,
       "zeptsim: the driver refused 14 drawing call(s); the pages were sent without them:\n"
       "zeptsim:   12 text line(s) (ExtTextOutW) on pages 2-4, first ERROR_GEN_FAILURE (31): a device attached to the system is not functioning\n"
       "zeptsim:   2 image(s) (StretchDIBits) on pages 1-5, first ERROR_GEN_FAILURE (31): a device attached to the system is not functioning\n"},
      {"in bands", "1", "DrvTextOut", text,
       "zeptsim: the driver refused 12 drawing call(s); the pages were sent without them:\n"
       "zeptsim:   12 drawing call(s) as the driver drew the pages in bands\n"},
      {"none refused", "0", "", text, ""},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    zepttest::StartRecorderLog(*machine);
    setenv("ZEPT_TEST_DDI_BANDING", rows[i].banding, 1);
    setenv("ZEPT_TEST_DDI_REFUSE", rows[i].refuse, 1);
    Result r = RunTool(M() + "print Recorder " + rows[i].files);
    EXPECT_EQ(r.exit, 0) << i << " " << rows[i].what << ": " << r.output;
    EXPECT_EQ(ToolLines(r.output), rows[i].want) << i << " " << rows[i].what << ": " << r.output;
    // Standard error is no terminal here: no progress is shown.
    EXPECT_EQ(r.output.find('\r'), std::string::npos) << i << " " << rows[i].what;
  }
  unsetenv("ZEPT_TEST_DDI_BANDING");
  unsetenv("ZEPT_TEST_DDI_REFUSE");
}

TEST_F(ZeptsimPrintTest, OnlyThePagesUpToTheLastAskedAreLaidOut) {
  std::string small = File("four.txt", "one\fTWO\fthree\ffour\n");
  // Sixteen million form feeds after page two: a page each.
  std::string feeds = File("feeds.txt", "one\fTWO\f" + std::string(16u << 20, '\f'));
  struct Row {
    std::string args;
    const char *printed;  // the tool's report
    const char *drawn;    // the text calls the driver received
    const char *job;      // the queued job's name and page count
  };
  const Row rows[] = {
      {feeds + " --pages 2-2", "printed page 2 as job", "DrvTextOut top=25 \"TWO\"\n", "feeds.txt 1\n"},
      {feeds + " --pages 1-2", "printed pages 1-2 as job", "DrvTextOut top=25 \"one\"\nDrvTextOut top=25 \"TWO\"\n",
       "feeds.txt 2\n"},
      {small + " --pages 3-9", "printed pages 3-4 of 4 as job", "DrvTextOut top=25 \"three\"\nDrvTextOut top=25 \"four\"\n",
       "four.txt 2\n"},
      {small + " --pages 4", "printed page 4 as job", "DrvTextOut top=25 \"four\"\n", "four.txt 1\n"},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    zepttest::StartRecorderLog(*machine);
    Result r = RunTool(M() + "print Recorder " + rows[i].args);
    ASSERT_EQ(r.exit, 0) << i << ": " << r.output;
    EXPECT_NE(r.output.find(rows[i].printed), std::string::npos) << i << ": " << r.output;
    EXPECT_EQ(Join(RecorderLinesOf({"DrvTextOut"})), rows[i].drawn) << i;
    std::string jobs = QueuedJobs(u"Recorder");
    EXPECT_EQ(jobs.substr(jobs.rfind('\n', jobs.size() - 2) + 1), rows[i].job) << i << ": " << jobs;
  }
}

TEST_F(ZeptsimPrintTest, StandardInputIsADocument) {
  std::string text = File("in.txt", "from standard input\n");
  std::string other = File("other.txt", "from a file\n");
  std::string image = File("in.png", Png(1, 1, 0, "", std::string(1, '\x40')));
  struct Row {
    std::string args;
    const char *printed;
    const char *calls;  // DrvStartDoc, DrvTextOut and DrvStretchBlt
    const char *pipe = "";  // a command whose output is piped into the tool
  };
  const Row rows[] = {
      {"- < " + text, "printed page 1 of 1", "DrvStartDoc job=1 doc=(standard input)\nDrvTextOut top=25 \"from standard input\"\n"},
      {other + " - < " + text, "printed pages 1-2 of 2",
       "DrvStartDoc job=2 doc=other.txt\nDrvTextOut top=25 \"from a file\"\nDrvTextOut top=25 \"from standard input\"\n"},
      {"- --title Piped < " + image, "printed page 1 of 1",
       "DrvStartDoc job=3 doc=Piped\nDrvStretchBlt format=3 size=1x1 src=(0,0,1,1) dst=(25,225,975,1175) first=404040\n"},
      {"- < /dev/null", "printed page 1 of 1", "DrvStartDoc job=4 doc=(standard input)\n"},
      // A pipe named as a file can be read only once, as standard input.
      {"/dev/stdin", "printed page 1 of 1", "DrvStartDoc job=5 doc=stdin\nDrvTextOut top=25 \"piped\"\n",
       "printf 'piped\\n' | "},
      {"- " + other + " -", "printed pages 1-3 of 3",
       "DrvStartDoc job=6 doc=(standard input)\nDrvTextOut top=25 \"twice\"\nDrvTextOut top=25 \"from a file\"\n"
       "DrvTextOut top=25 \"twice\"\n",
       "printf 'twice' | "},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    zepttest::StartRecorderLog(*machine);
    Result r = zepttest::RunCommand(std::string(rows[i].pipe) + ZEPT_ZEPTSIM_PATH + " " + M() + "print Recorder " +
                                    rows[i].args + " 2>&1");
    ASSERT_EQ(r.exit, 0) << i << ": " << r.output;
    EXPECT_NE(r.output.find(rows[i].printed), std::string::npos) << i << ": " << r.output;
    EXPECT_EQ(Join(RecorderLinesOf({"DrvStartDoc", "DrvTextOut", "DrvStretchBlt"})), rows[i].calls) << i;
  }
}

// The sample model's printer: the forms and copies its driver takes, and its check of a job.
class ZeptsimPrintOfficeTest : public zepttest::ZeptsimOfficeTest {};

TEST_F(ZeptsimPrintOfficeTest, FormsAndCopiesTheDriverDoesNotTakeAreRefusedSayingWhy) {
  std::string text = machine->root() + "/letter.txt";
  zepttest::WriteHostFile(text, "Dear reader\n");
  struct Row {
    std::string args;
    int exit;
    const char *output;
  };
  const Row rows[] = {
      {" --paper Tabloid", 1,
       "zeptsim: no paper 'Tabloid' on printer 'Office'; the papers it offers: A3, A4, A5, B4 (JIS) or B4, B5 (JIS) or "
       "B5, Letter, Legal, Executive, Custom size\n"},
      {" --copies 1000", 1, "zeptsim: --copies 1000: printer 'Office' takes at most 999 copies (its driver made "},
      {" --copies 999 --paper letter", 0, "printed page 1 of 1 as job 1 on 'Office' (999 copies asked of the driver)"},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    Result r = RunTool(M() + "print Office " + text + rows[i].args);
    EXPECT_EQ(r.exit, rows[i].exit) << i << ": " << r.output;
    EXPECT_NE(r.output.find(rows[i].output), std::string::npos) << i << ": " << r.output;
  }
  EXPECT_EQ(QueuedJobs(u"Office"), "letter.txt 1\n");
}

TEST_F(ZeptsimPrintTest, JobDecodeReadsTheSpooledJobAsItsOwner) {
  ASSERT_EQ(RunTool(M() + "user add alice").exit, 0);
  ASSERT_EQ(RunTool(M() + "user add bob").exit, 0);
  std::string text = File("a.txt", "a\n");
  Result r = RunTool(M() + "--as alice print Recorder " + text);
  ASSERT_EQ(r.exit, 0) << r.output;
  // The recorder's spooled bytes are no job stream: the decoder read them and says where.
  struct Row {
    std::string args;
    int exit;
    const char *output;
  } rows[] = {
      {"--as alice job decode Recorder 1", 1, "malformed job stream at offset 0x0"},
      {"--as bob job decode Recorder 1", 1, "access denied to the spool file of job 1"},
      {"job decode Recorder 7", 1, "no job 7"},
      {"job decode Recorder", 2, "usage: zeptsim job decode PRINTER JOB"},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    Result d = RunTool(M() + rows[i].args);
    EXPECT_EQ(d.exit, rows[i].exit) << i << ": " << d.output;
    EXPECT_NE(d.output.find(rows[i].output), std::string::npos) << i << ": " << d.output;
  }
}

// The driver's check of a printed job judges the settings it was printed with.
TEST_F(ZeptsimPrintOfficeTest, JobCheckJudgesThePaperTheJobWasPrintedOn) {
  std::string text = machine->root() + "/a.txt";
  zepttest::WriteHostFile(text, "a\n");
  struct Row {
    const char *paper;
    const char *form;  // after "job N: accepted\nform:    "
  };
  const Row rows[] = {
      {"Letter", "\"Letter\", paper 1, 215.9 x 279.4 mm\n"},
      {"A5", "\"A5\", paper 11, 148.0 x 210.0 mm\n"},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    Result print = RunTool(M() + "print Office " + text + " --paper " + rows[i].paper);
    ASSERT_EQ(print.exit, 0) << i << ": " << print.output;
    const std::string job = std::to_string(i + 1);
    Result check = RunTool(M() + "job check Office " + job);
    EXPECT_EQ(check.exit, 0) << i << ": " << check.output;
    EXPECT_EQ(check.output, "job " + job + ": accepted\nform:    " + rows[i].form) << i;
  }
}

}  // namespace

}  // namespace test_zeptsim_print
