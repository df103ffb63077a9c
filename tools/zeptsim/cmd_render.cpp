// zeptsim job render: one page of a queued job drawn from its records, as a PNG file.
#include <png.h>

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

// Encodes the canvas into `f` through libpng; false when libpng gave up (it returns here by a
// jump, so this function keeps no state that changes after setting the jump).
bool EncodePng(png_structp png, png_infop info, FILE *f, const jobdecode::Canvas &c) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, f);
  png_set_compression_level(png, 6);
  png_set_IHDR(png, info, c.width, c.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  // The resolution in dots per metre, rounded.
  png_set_pHYs(png, info, png_uint_32((c.dpiX * 10000ull + 127) / 254), png_uint_32((c.dpiY * 10000ull + 127) / 254),
               PNG_RESOLUTION_METER);
  png_write_info(png, info);
  for (uint32_t y = 0; y < c.height; y++) png_write_row(png, c.rgb.data() + size_t(y) * c.width * 3);
  png_write_end(png, info);
  return true;
}

// Writes the canvas as an 8-bit RGB PNG of fixed compression and no time chunk, so that the same
// page gives the same bytes; the file is written beside its name and renamed into place, so a
// failure leaves no half-written image.
bool WritePng(const std::string &path, const jobdecode::Canvas &c, std::string &why) {
  std::string part = path + ".part";
  FILE *f = fopen(part.c_str(), "wb");
  if (!f) {
    why = "cannot write " + path + ": " + HostError(errno);
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool ok = png && info && EncodePng(png, info, f, c);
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
  jobdecode::Canvas canvas;
  std::vector<jobdecode::NotDrawn> notDrawn;
  std::string why;
  jobdecode::MachineFonts fonts;  // the machine's faces for the printer's own fonts
  std::vector<std::string> notes;
  if (!jobdecode::RenderPage(r.records, page, dpi, canvas, notDrawn, why, &fonts, &notes)) {
    if (!r.ok) why += " (the stream is malformed at offset " + std::to_string(r.errorOffset) + ": " + r.error + ")";
    return Fail(kFailed, why);
  }
  for (const jobdecode::NotDrawn &n : notDrawn)
    fprintf(stderr, "zeptsim: not drawn: %llu %s record(s)%s\n", (unsigned long long)n.count, n.name.c_str(),
            n.marked ? ", marked by boxes" : "");
  if (!WritePng(a.out, canvas, why)) return Fail(kFailed, why);
  printf("page %u of job %u drawn as %s (%u x %u pixels)\n", page, job, a.out.c_str(), canvas.width, canvas.height);
  for (const std::string &n : notes) printf("note: %s\n", n.c_str());
  if (!r.ok) {
    char where[80];
    snprintf(where, sizeof where, "malformed job stream at offset 0x%zx (%zu): ", r.errorOffset, r.errorOffset);
    return Fail(kFailed, where + r.error + "; the page is drawn from the records before it");
  }
  return kOk;
}

}  // namespace zeptsim
