// zeptsim job render: one page of a queued job drawn from its records, band by band, as a PNG
// file (grey when the page has no colour).
#include <png.h>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/zeptsim/jobdecode/job_decode.h"
#include "tools/zeptsim/jobdecode/job_render.h"
#include "tools/zeptsim/jobdecode/job_render_machine_font.h"
#include "tools/zeptsim/zeptsim.h"

namespace zeptsim {

namespace {

// A whole number from 1 to `most` from its decimal text.
bool Number(const std::string &s, unsigned most, unsigned &v) {
  if (s.empty() || s.size() > 9 || s.find_first_not_of("0123456789") != std::string::npos) return false;
  unsigned long n = std::stoul(s);
  if (n < 1 || n > most) return false;
  v = (unsigned)n;
  return true;
}

// The page's pixels a band holds at most, so that a page of any size is drawn in bounded memory.
constexpr size_t kBandBytes = 16u << 20;

// Draws the page band by band and encodes its rows into `f` through libpng: grey when the page
// has no colour, else RGB. False when libpng gave up (it returns here by a jump, so this function
// keeps no state read after a jump back; its row buffer `grey` is the caller's).
bool EncodePng(png_structp png, png_infop info, FILE *f, jobdecode::PageRenderer &page, std::vector<uint8_t> &grey) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, f);
  png_set_compression_level(png, 6);
  png_set_IHDR(png, info, page.width(), page.height(), 8, page.colour() ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_GRAY,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // The resolution in dots per metre, rounded.
  png_set_pHYs(png, info, png_uint_32((page.dpiX() * 10000ull + 127) / 254),
               png_uint_32((page.dpiY() * 10000ull + 127) / 254), PNG_RESOLUTION_METER);
  png_write_info(png, info);
  const uint32_t width = page.width(), band = page.BandRows(kBandBytes);
  grey.resize(width);
  for (uint32_t y = 0; y < page.height(); y += band) {
    const uint32_t count = std::min(band, page.height() - y);
    const uint8_t *rows = page.Rows(y, count);
    for (uint32_t k = 0; k < count; k++) {
      const uint8_t *rgb = rows + size_t(k) * width * 3;
      if (page.colour()) {
        png_write_row(png, rgb);
        continue;
      }
      for (uint32_t x = 0; x < width; x++) grey[x] = rgb[x * 3];
      png_write_row(png, grey.data());
    }
  }
  png_write_end(png, info);
  return true;
}

// Writes the page as an 8-bit PNG of fixed compression and no time chunk, so that the same page
// gives the same bytes; the file is written beside its name and renamed into place, so a failure
// leaves no half-written image.
bool WritePng(const std::string &path, jobdecode::PageRenderer &page, std::string &why) {
  std::string part = path + ".part";
  FILE *f = fopen(part.c_str(), "wb");
  if (!f) {
    why = "cannot write " + path + ": " + HostError(errno);
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  std::vector<uint8_t> grey;
  bool ok = png && info && EncodePng(png, info, f, page, grey);
  png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
  int e = errno;
  if (fclose(f) != 0 && ok) ok = false, e = errno;
  if (ok && rename(part.c_str(), path.c_str()) != 0) ok = false, e = errno;
  if (!ok) {
    remove(part.c_str());
    why = "cannot write " + path + ": " + HostError(e);
  }
  return ok;
}

}  // namespace

// Draws page --page of a queued job (read as the acting user) into --out. A stream malformed
// after part of the page was read still gives the page drawn up to the fault, and fails naming
// it; records the page holds that are not drawn are named on standard error.
int CmdJobRender(const Args &a) {
  static const char kUsageText[] = "usage: zeptsim job render PRINTER JOB --page N --out FILE.png [--dpi D]";
  uint32_t job = 0;
  unsigned page = 0, dpi = 0;
  if (a.words.size() != 2 || !ParseJobId(a.words[1], job) || a.out.empty()) return Fail(kUsage, kUsageText);
  if (!Number(a.page, 99999999, page)) return Fail(kUsage, "--page takes a page number from 1");
  if (!a.dpi.empty() && !Number(a.dpi, 9600, dpi)) return Fail(kUsage, "--dpi takes a number from 1 to 9600");
  if (!UseMachine(a)) return kNoMachine;
  std::string bytes;
  int code = kOk;
  if (!ReadSpoolFile(a.words[0], a.words[1], job, bytes, code)) return code;
  jobdecode::Result r = jobdecode::Decode((const uint8_t *)bytes.data(), bytes.size(), false);
  bytes = std::string();
  jobdecode::PageRenderer renderer;
  std::string why;
  jobdecode::MachineFonts fonts;  // the machine's faces for the printer's own fonts
  if (!renderer.Begin(r.records, page, dpi, why, &fonts)) {
    if (!r.ok) why += " (the stream is malformed at offset " + std::to_string(r.errorOffset) + ": " + r.error + ")";
    return Fail(kFailed, why);
  }
  for (const jobdecode::NotDrawn &n : renderer.notDrawn())
    fprintf(stderr, "zeptsim: not drawn: %llu %s record(s)%s\n", (unsigned long long)n.count, n.name.c_str(),
            n.marked ? ", marked by boxes" : "");
  if (!WritePng(a.out, renderer, why)) return Fail(kFailed, why);
  printf("page %u of job %u drawn as %s (%u x %u pixels)\n", page, job, a.out.c_str(), renderer.width(),
         renderer.height());
  for (const std::string &n : renderer.notes()) printf("note: %s\n", n.c_str());
  if (!r.ok) {
    char where[80];
    snprintf(where, sizeof where, "malformed job stream at offset 0x%zx (%zu): ", r.errorOffset, r.errorOffset);
    return Fail(kFailed, where + r.error + "; the page is drawn from the records before it");
  }
  return kOk;
}

}  // namespace zeptsim
