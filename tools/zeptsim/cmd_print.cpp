// zeptsim print: prints host files (or standard input, named "-") on a printer of the machine
// as an application does, through a printer device context: UTF-8 text in a 10-point
// fixed-pitch font (long lines wrapped, a form feed starts a new page), one ExtTextOutW per
// line; a PNG image on a page of its own, fitted and centred, decoded and drawn a strip of rows
// at a time, one StretchDIBits per strip (8 bits per pixel for palette and grey images, else
// 24; transparency composed on white); a page script (a file named *.gdi, see
// pagescript/page_script.h) as its pages of GDI calls. --pages picks pages counted across all files;
// --copies, --landscape and --paper set the devmode's public fields, which the driver merges
// before the device context is made; --title names the document.
//
// Every file is read and checked before anything is printed; printing reads the files again
// and lays the text out a page at a time, up to the last page printed, so memory stays bounded
// by a page (and a strip of an image) whatever the length of the text or the size of an image.
// A PNG is checked by its chunks (whole, with their checksums, and a valid header); what only
// decoding finds fails the job as the image prints, and the job is deleted. What can be read only once
// (standard input, a pipe, a device) is kept as it is checked. Drawing calls the driver refused are summed up by kind after the
// job; on a terminal, a long job shows its progress on standard error.
#include <png.h>
#include <setjmp.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include <windows.h>
#include <winspool.h>
#include "tools/zeptsim/pagescript/page_script.h"
#include "tools/zeptsim/print_escapes.h"
#include "tools/zeptsim/zeptsim.h"
#include "zeptsim/printing.h"

namespace zeptsim {

namespace {

constexpr int kPointSize = 10;
constexpr int kTabStop = 8;
// Largest file read, and largest image decoded (pixels).
constexpr size_t kMaxFileBytes = 64u << 20;
constexpr uint64_t kMaxImagePixels = 40000000;
// Bytes read from a file at a time.
constexpr size_t kChunkBytes = 64u << 10;
// Bytes of the image rows decoded and drawn at a time (at least one row).
constexpr size_t kStripBytes = 512u << 10;
constexpr char kStdinName[] = "-";

// A document named on the command line, as found when it was checked.
struct Source {
  std::string name;  // the host path, or "-" for standard input
  bool png = false;
  uint64_t size = 0;  // its bytes
  int kept = -1;      // its bytes among those kept, when it cannot be read again
  int script = -1;    // a page script: its index among the scripts read
};

// One page: text lines, the image of a source, or a page of a script.
struct Page {
  std::vector<std::u16string> lines;
  int image = -1;  // the index of the PNG source shown on the page
  int script = -1;  // the script and its page drawn on the page
  size_t scriptPage = 0;
};

// Reads a source's bytes a chunk at a time: a host file opened anew, or its kept bytes. A file
// is never read past the largest size taken.
class Input {
 public:
  Input() = default;
  Input(const Input &) = delete;
  Input &operator=(const Input &) = delete;
  ~Input() { Close(); }

  bool Open(const Source &s, const std::vector<std::string> &kept, std::string &why) {
    Close();
    name_ = s.name;
    kept_ = nullptr;
    at_ = 0;
    total_ = 0;
    if (s.kept >= 0) {
      kept_ = &kept[s.kept];
      return true;
    }
    file_ = fopen(s.name.c_str(), "rb");
    if (!file_) why = "cannot read " + s.name + ": " + strerror(errno);
    return file_ != nullptr;
  }
  // The next chunk into `chunk` (empty at the end of the source); false with `why` on a read
  // error or when the source is larger than a document can be.
  bool Read(std::string &chunk, std::string &why) {
    chunk.clear();
    if (kept_) {
      size_t n = std::min(kChunkBytes, kept_->size() - at_);
      chunk.assign(*kept_, at_, n);
      at_ += n;
      return true;
    }
    chunk.resize(kChunkBytes);
    size_t n = fread(chunk.data(), 1, kChunkBytes, file_);
    chunk.resize(n);
    if (n < kChunkBytes && ferror(file_)) {
      why = "cannot read " + name_ + ": " + strerror(errno);
      return false;
    }
    total_ += n;
    if (total_ > kMaxFileBytes) {
      why = name_ + " is larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB";
      return false;
    }
    return true;
  }

 private:
  void Close() {
    if (file_) fclose(file_);
    file_ = nullptr;
  }
  std::string name_;
  FILE *file_ = nullptr;
  const std::string *kept_ = nullptr;
  size_t at_ = 0;
  uint64_t total_ = 0;
};

// A stream read to its end into `out` (`shown` names it): false with `why` on a read error or
// past the largest size.
bool ReadStream(FILE *f, const std::string &shown, std::string &out, std::string &why) {
  char buf[65536];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) {
    out.append(buf, n);
    if (out.size() > kMaxFileBytes) {
      why = shown + " is larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB";
      return false;
    }
  }
  if (ferror(f)) {
    why = "cannot read " + shown + ": " + strerror(errno);
    return false;
  }
  return true;
}

// Keeps the bytes of a source that cannot be read again: standard input (read once, whatever
// the times it is named), or a host file that is no regular file.
bool KeepIfReadOnce(Source &s, std::vector<std::string> &kept, int &stdinKept, std::string &why) {
  if (s.name == kStdinName) {
    if (stdinKept < 0) {
      kept.emplace_back();
      if (!ReadStream(stdin, "standard input", kept.back(), why)) return false;
      stdinKept = (int)kept.size() - 1;
    }
    s.kept = stdinKept;
    return true;
  }
  FILE *f = fopen(s.name.c_str(), "rb");
  if (!f) {
    why = "cannot read " + s.name + ": " + strerror(errno);
    return false;
  }
  struct stat st;
  bool ok = true;
  if (fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) {
    kept.emplace_back();
    ok = ReadStream(f, s.name, kept.back(), why);
    s.kept = (int)kept.size() - 1;
  }
  fclose(f);
  return ok;
}

bool IsPng(const std::string &bytes) { return bytes.size() >= 8 && png_sig_cmp((png_const_bytep)bytes.data(), 0, 8) == 0; }

// A source's bytes in order, taken from its Input a chunk at a time (`first`: a chunk already
// read from it).
class SourceBytes {
 public:
  explicit SourceBytes(Input &in, std::string first = {}) : in_(in), chunk_(std::move(first)) {}
  // Up to `n` bytes into `out`; `got` is less than `n` only at the end of the source. False with
  // `why` on a read error.
  bool Take(uint8_t *out, size_t n, size_t &got, std::string &why) {
    got = 0;
    while (got < n) {
      if (at_ == chunk_.size()) {
        if (end_ || !in_.Read(chunk_, why)) return end_;
        at_ = 0;
        end_ = chunk_.empty();
        if (end_) break;
      }
      size_t k = std::min(n - got, chunk_.size() - at_);
      memcpy(out + got, chunk_.data() + at_, k);
      at_ += k;
      got += k;
    }
    taken_ += got;
    return true;
  }
  uint64_t Taken() const { return taken_; }

 private:
  Input &in_;
  std::string chunk_;
  size_t at_ = 0;
  bool end_ = false;
  uint64_t taken_ = 0;
};

uint32_t Be32(const uint8_t *b) { return (uint32_t)b[0] << 24 | (uint32_t)b[1] << 16 | (uint32_t)b[2] << 8 | b[3]; }

// Reads a PNG's chunks through without decoding its pixels: the signature, a valid header
// (IHDR) first, every chunk whole with a right checksum, a palette before the image data of a
// palette image, image data (IDAT), and the end chunk (IEND). False with `why`.
bool CheckPng(SourceBytes &bytes, std::string &why) {
  uint8_t head[8], ihdr[13] = {};
  size_t got = 0;
  if (!bytes.Take(head, 8, got, why)) return false;
  if (got < 8 || png_sig_cmp(head, 0, 8) != 0) return why = "no PNG signature", false;
  bool palette = false, data = false;
  std::vector<uint8_t> buffer(kChunkBytes);
  for (int index = 0;; ++index) {
    if (!bytes.Take(head, 8, got, why)) return false;
    if (got < 8) return why = "the file ends before its last chunk", false;
    const uint32_t length = Be32(head);
    const std::string type((const char *)head + 4, 4);
    if (length > 0x7FFFFFFFu) return why = "chunk " + std::to_string(index) + " is too long", false;
    if ((index == 0) != (type == "IHDR") || (index == 0 && length != 13))
      return why = "the file does not start with a valid header", false;
    // The chunk checksum is CRC-32 of ISO 3309, zlib's.
    uLong crc = crc32(0, head + 4, 4);
    for (uint32_t left = length; left;) {
      size_t n = std::min<size_t>(left, buffer.size());
      if (!bytes.Take(buffer.data(), n, got, why)) return false;
      if (got < n) return why = "the file ends before its last chunk", false;
      crc = crc32(crc, buffer.data(), (uInt)n);
      if (index == 0) memcpy(ihdr, buffer.data(), 13);
      left -= (uint32_t)n;
    }
    if (!bytes.Take(head, 4, got, why)) return false;
    if (got < 4) return why = "the file ends before its last chunk", false;
    if (Be32(head) != crc) return why = "the checksum of chunk " + std::to_string(index) + " (" + type + ") is wrong", false;
    if (index == 0) {
      const uint32_t width = Be32(ihdr), height = Be32(ihdr + 4);
      const int depth = ihdr[8], color = ihdr[9];
      static const struct {
        int color;
        unsigned depths;  // bit n: depth n allowed
      } kDepths[] = {{0, 0x10116}, {2, 0x10100}, {3, 0x116}, {4, 0x10100}, {6, 0x10100}};
      bool valid = false;
      for (const auto &d : kDepths) valid |= d.color == color && depth <= 16 && ((d.depths >> depth) & 1);
      if (!valid || !width || !height || width > 0x7FFFFFFFu || height > 0x7FFFFFFFu || ihdr[10] || ihdr[11] ||
          ihdr[12] > 1)
        return why = "the file does not start with a valid header", false;
      if ((uint64_t)width * height > kMaxImagePixels)
        return why = "the image is larger than " + std::to_string(kMaxImagePixels) + " pixels", false;
      palette = color != 3;  // only a palette image needs one
    } else if (type == "PLTE") {
      palette = true;
    } else if (type == "IDAT") {
      if (!palette) return why = "the image data comes before the palette", false;
      data = true;
    } else if (type == "IEND") {
      return data || (why = "the file holds no image data", false);
    }
  }
}

// A PNG being decoded: libpng's state, the bytes it reads and what failed. Decoding steps run
// under PngGuarded; libpng leaves a failed step by longjmp, so steps hold no object with a
// destructor.
struct PngDecoder {
  png_structp png = nullptr;
  png_infop info = nullptr;
  SourceBytes *bytes = nullptr;
  std::string why;
  // The image as decoded: 8-bit samples, `channels` a pixel (1 or 2 grey with alpha; 3 or 4 BGR
  // with alpha; 1 palette index), all rows at once for an interlaced image.
  uint32_t width = 0, height = 0;
  int channels = 0;
  bool indexed = false, interlaced = false;
  std::vector<RGBQUAD> colors;  // of an indexed image: its palette or 256 greys
  PngDecoder() = default;
  PngDecoder(const PngDecoder &) = delete;
  PngDecoder &operator=(const PngDecoder &) = delete;
  ~PngDecoder() {
    if (png) png_destroy_read_struct(&png, &info, nullptr);
  }
};

[[noreturn]] void PngFailed(png_structp png, png_const_charp message) {
  PngDecoder *d = (PngDecoder *)png_get_error_ptr(png);
  if (d->why.empty()) d->why = message ? message : "libpng failed";
  png_longjmp(png, 1);
}

void PngWarned(png_structp, png_const_charp) {}

void PngReadBytes(png_structp png, png_bytep out, size_t n) {
  PngDecoder *d = (PngDecoder *)png_get_io_ptr(png);
  size_t got = 0;
  if (!d->bytes->Take(out, n, got, d->why)) png_error(png, "read error");
  if (got < n) png_error(png, "the file ends before its image does");
}

bool PngGuarded(PngDecoder &d, void (*step)(PngDecoder &, void *), void *arg) {
  if (setjmp(png_jmpbuf(d.png))) return false;
  step(d, arg);
  return true;
}

// Reads the image's header and sets libpng's transformations: 16-bit samples scaled to 8,
// small depths unpacked, a transparent colour made an alpha channel, colour as BGR.
void PngStart(PngDecoder &d, void *) {
  png_structp png = d.png;
  png_infop info = d.info;
  png_read_info(png, info);
  d.width = png_get_image_width(png, info);
  d.height = png_get_image_height(png, info);
  // Checked before printing; a file changed since is held to the same bound.
  if ((uint64_t)d.width * d.height > kMaxImagePixels) png_error(png, "the image is larger than it was when checked");
  const int color = png_get_color_type(png, info), depth = png_get_bit_depth(png, info);
  d.interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
  const bool alpha = color != PNG_COLOR_TYPE_PALETTE &&
                     ((color & PNG_COLOR_MASK_ALPHA) || png_get_valid(png, info, PNG_INFO_tRNS));
  png_set_scale_16(png);
  if (color == PNG_COLOR_TYPE_PALETTE) {
    d.indexed = true;
    png_set_packing(png);
    png_colorp entries = nullptr;
    int count = 0;
    png_get_PLTE(png, info, &entries, &count);
    png_bytep opacity = nullptr;  // of the first entries
    int opacities = 0;
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_get_tRNS(png, info, &opacity, &opacities, nullptr);
    d.colors.resize((size_t)std::clamp(count, 0, 256));
    for (size_t i = 0; i < d.colors.size(); ++i) {
      const unsigned a = (int)i < opacities ? opacity[i] : 255;
      auto on_white = [a](unsigned c) { return (BYTE)((c * a + 255 * (255 - a) + 127) / 255); };
      d.colors[i] = RGBQUAD{on_white(entries[i].blue), on_white(entries[i].green), on_white(entries[i].red), 0};
    }
  } else {
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (!(color & PNG_COLOR_MASK_COLOR)) {
      d.indexed = true;
      if (depth < 8) png_set_expand_gray_1_2_4_to_8(png);
      d.colors.resize(256);
      for (int i = 0; i < 256; ++i) d.colors[i] = RGBQUAD{(BYTE)i, (BYTE)i, (BYTE)i, 0};
    } else {
      png_set_bgr(png);
    }
  }
  if (d.interlaced) png_set_interlace_handling(png);
  png_read_update_info(png, info);
  d.channels = png_get_channels(png, info);
  if (png_get_bit_depth(png, info) != 8 || d.channels != (d.indexed ? 1 : 3) + (alpha ? 1 : 0) ||
      png_get_rowbytes(png, info) != (size_t)d.width * d.channels)
    png_error(png, "unexpected pixel layout");
}

struct RowsStep {
  png_bytepp rows;  // where each row goes
  uint32_t count;
};

// Decodes the next rows, or every row of an interlaced image (all its passes).
void PngRows(PngDecoder &d, void *arg) {
  RowsStep *r = (RowsStep *)arg;
  if (d.interlaced) {
    png_read_image(d.png, r->rows);
    return;
  }
  for (uint32_t i = 0; i < r->count; ++i) png_read_row(d.png, r->rows[i], nullptr);
}

// Reads what follows the image data: its end, with the checksums of the last chunks.
void PngEnd(PngDecoder &d, void *) { png_read_end(d.png, nullptr); }

// Prints the PNG of `s` on the open page, fitted into `area` keeping its proportions and
// centred, a strip of rows at a time: each strip is decoded into one buffer (composed on white
// where the image has transparency) and drawn with StretchDIBits. A strip's destination rows
// run from the scaled place of its first source row to that of the row after its last, rounded
// alike for every edge, so the strips tile the image's rectangle without gaps or overlaps (a
// strip scaled to no row is left out). False with `why` when the image cannot be read; `refused`
// counts the strips the driver refused, `error` the first one's error.
bool PrintPng(HDC hdc, const Source &s, const std::vector<std::string> &kept, const RECT &area, uint64_t &refused,
              DWORD &error, std::string &why) {
  Input in;
  if (!in.Open(s, kept, why)) return false;
  SourceBytes bytes(in);
  PngDecoder d;
  d.bytes = &bytes;
  d.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &d, PngFailed, PngWarned);
  d.info = d.png ? png_create_info_struct(d.png) : nullptr;
  if (!d.info) return why = "out of memory", false;
  png_set_read_fn(d.png, &d, PngReadBytes);
  // Every chunk's checksum was checked before printing; the image data still carries the zlib
  // stream's own checksum, which libpng checks.
  png_set_crc_action(d.png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
  if (!PngGuarded(d, PngStart, nullptr)) return why = d.why, false;
  const uint32_t width = d.width, height = d.height;
  const size_t stride = ((size_t)width * (d.indexed ? 1 : 3) + 3) & ~(size_t)3;
  const bool compose = d.channels == 2 || d.channels == 4;
  const size_t decoded = (size_t)width * d.channels;  // bytes of a row as libpng gives it
  const uint32_t stripRows = (uint32_t)std::clamp<size_t>(kStripBytes / stride, 1, height);
  std::vector<uint8_t> strip(stride * stripRows);
  // Rows with alpha are decoded apart and composed into the strip. An interlaced image is
  // decoded whole first (its passes spread over every row), then drawn in strips.
  std::vector<uint8_t> scratch(compose || d.interlaced ? decoded * (d.interlaced ? height : 1) : 0);
  std::vector<png_bytep> rows(d.interlaced ? height : stripRows);

  const int64_t areaW = std::max<int64_t>(area.right - area.left, 1), areaH = std::max<int64_t>(area.bottom - area.top, 1);
  int64_t w = areaW, hgt = (int64_t)height * areaW / width;
  if (hgt > areaH) {
    hgt = areaH;
    w = std::max<int64_t>((int64_t)width * areaH / height, 1);
  }
  hgt = std::max<int64_t>(hgt, 1);
  const int64_t left = area.left + (areaW - w) / 2, top = area.top + (areaH - hgt) / 2;
  auto edge = [&](uint64_t row) { return top + (int64_t)(row * (uint64_t)hgt / height); };

  std::vector<uint8_t> info(sizeof(BITMAPINFOHEADER) + sizeof(RGBQUAD) * (d.colors.size() + 1));
  BITMAPINFO *bmi = (BITMAPINFO *)info.data();
  bmi->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bmi->bmiHeader.biWidth = (LONG)width;
  bmi->bmiHeader.biPlanes = 1;
  bmi->bmiHeader.biBitCount = d.indexed ? 8 : 24;
  bmi->bmiHeader.biCompression = BI_RGB;
  bmi->bmiHeader.biClrUsed = (DWORD)d.colors.size();
  if (!d.colors.empty()) memcpy(bmi->bmiColors, d.colors.data(), sizeof(RGBQUAD) * d.colors.size());

  if (d.interlaced) {
    for (uint32_t y = 0; y < height; ++y) rows[y] = scratch.data() + (size_t)y * decoded;
    RowsStep all{rows.data(), height};
    if (!PngGuarded(d, PngRows, &all)) return why = d.why, false;
  }
  const int color = compose ? d.channels - 1 : d.channels;  // bytes of a pixel in the strip
  for (uint32_t first = 0; first < height;) {
    const uint32_t count = std::min(stripRows, height - first);
    if (!d.interlaced && !compose) {
      // Decoded in place.
      for (uint32_t i = 0; i < count; ++i) rows[i] = strip.data() + (size_t)i * stride;
      RowsStep step{rows.data(), count};
      if (!PngGuarded(d, PngRows, &step)) return why = d.why, false;
    } else {
      for (uint32_t i = 0; i < count; ++i) {
        const uint8_t *from = scratch.data() + (d.interlaced ? (size_t)(first + i) * decoded : 0);
        if (!d.interlaced) {
          png_bytep row = scratch.data();
          RowsStep one{&row, 1};
          if (!PngGuarded(d, PngRows, &one)) return why = d.why, false;
        }
        uint8_t *to = strip.data() + (size_t)i * stride;
        if (!compose) {
          memcpy(to, from, decoded);
          continue;
        }
        for (uint32_t x = 0; x < width; ++x, from += d.channels, to += color) {
          const unsigned a = from[color];
          for (int c = 0; c < color; ++c) to[c] = (uint8_t)((from[c] * a + 255 * (255 - a) + 127) / 255);
        }
      }
    }
    const int64_t y0 = edge(first), y1 = edge((uint64_t)first + count);
    if (y1 > y0) {
      bmi->bmiHeader.biHeight = -(LONG)count;  // top-down rows
      if (!StretchDIBits(hdc, (int)left, (int)y0, (int)w, (int)(y1 - y0), 0, 0, (int)width, (int)count, strip.data(),
                         bmi, DIB_RGB_COLORS, SRCCOPY) &&
          !refused++)
        error = GetLastError();
    }
    first += count;
  }
  if (!PngGuarded(d, PngEnd, nullptr)) return why = d.why, false;
  return true;
}

// The length of `s` without a UTF-8 sequence cut off at its end, so that text read in chunks is
// checked and decoded at character boundaries (the cut bytes go with the next chunk).
size_t WholeCharacters(const std::string &s) {
  const size_t n = s.size();
  for (size_t back = 1; back <= 3 && back <= n; ++back) {
    unsigned char c = (unsigned char)s[n - back];
    if ((c & 0xC0) == 0x80) continue;
    size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    return length > back ? n - back : n;
  }
  return n;
}

// Reads a source through: a PNG image checked by its chunks, a text checked to be UTF-8, a page
// script read into its calls (kept) and its images decoded.
bool CheckSource(Source &s, const std::vector<std::string> &kept, std::vector<pagescript::Script> &scripts,
                 std::string &why) {
  Input in;
  if (!in.Open(s, kept, why)) return false;
  if (pagescript::IsScriptName(s.name)) {
    std::string text, chunk;
    do {
      if (!in.Read(chunk, why)) return false;
      text += chunk;
    } while (!chunk.empty());
    s.size = text.size();
    scripts.emplace_back();
    s.script = (int)scripts.size() - 1;
    return pagescript::Load(s.name, text, scripts.back(), why);
  }
  std::string chunk, text;
  if (!in.Read(chunk, why)) return false;
  s.png = IsPng(chunk);
  const std::string shown = s.name == kStdinName ? "standard input" : s.name;
  if (s.png) {
    SourceBytes bytes(in, std::move(chunk));
    bool ok = CheckPng(bytes, why);
    s.size = bytes.Taken();
    if (!ok) why = shown + " is not a readable PNG image: " + why;
    return ok;
  }
  while (!chunk.empty()) {
    s.size += chunk.size();
    text += chunk;
    size_t whole = WholeCharacters(text);
    if (!IsUtf8(text.substr(0, whole))) {
      why = shown + " is neither UTF-8 text nor a PNG image";
      return false;
    }
    text.erase(0, whole);
    if (!in.Read(chunk, why)) return false;
  }
  if (!IsUtf8(text)) {
    why = shown + " is neither UTF-8 text nor a PNG image";
    return false;
  }
  return true;
}

// Lays out the pages of the sources in turn, one page at a time: text as lines of pages (tabs
// expanded, other control characters dropped, lines wrapped at `columns`, a form feed ends the
// page; a text makes at least one page), an image as a page of its own.
class Layout {
 public:
  Layout(const std::vector<Source> &sources, const std::vector<std::string> &kept,
         const std::vector<pagescript::Script> &scripts, size_t columns, size_t linesPerPage)
      : sources_(sources), kept_(kept), scripts_(scripts), columns_(columns), linesPerPage_(linesPerPage) {}

  // The next page; false at the end of the sources, or with `why` set when a source can no
  // longer be read.
  bool Next(Page &page, std::string &why) {
    while (ready_.empty()) {
      if (script_ >= 0) {
        // A script's pages, one at a time.
        ready_.emplace_back();
        ready_.back().script = script_;
        ready_.back().scriptPage = scriptPage_++;
        if (scriptPage_ == scripts_[script_].pages.size()) script_ = -1;
        continue;
      }
      if (!inText_) {
        if (next_ == sources_.size()) return false;
        const Source &s = sources_[next_++];
        if (s.script >= 0) {
          script_ = s.script;
          scriptPage_ = 0;
          done_ += s.size;
          continue;
        }
        if (s.png) {
          ready_.emplace_back();
          ready_.back().image = (int)(next_ - 1);
          done_ += s.size;
          continue;
        }
        if (!input_.Open(s, kept_, why)) return false;
        inText_ = true;
        page_ = Page();
        line_.clear();
        carry_.clear();
        text_.clear();
        at_ = 0;
      }
      if (at_ == text_.size()) {
        std::string chunk;
        if (!input_.Read(chunk, why)) return false;
        done_ += chunk.size();
        if (chunk.empty()) {
          text_ = Widen(carry_);
          carry_.clear();
          at_ = 0;
          if (text_.empty()) {
            if (!line_.empty()) EndLine();
            ready_.push_back(std::move(page_));
            inText_ = false;
          }
          continue;
        }
        carry_ += chunk;
        size_t whole = WholeCharacters(carry_);
        text_ = Widen(carry_.substr(0, whole));
        carry_.erase(0, whole);
        at_ = 0;
      }
      while (at_ < text_.size() && ready_.empty()) Take(text_[at_++]);
    }
    page = std::move(ready_.front());
    ready_.pop_front();
    return true;
  }
  // The bytes of the sources laid out so far.
  uint64_t Done() const { return done_; }

 private:
  void EndLine() {
    if (page_.lines.size() == linesPerPage_) {
      ready_.push_back(std::move(page_));
      page_ = Page();
    }
    page_.lines.push_back(line_);
    line_.clear();
  }
  void Take(char16_t c) {
    if (c == u'\n') {
      EndLine();
    } else if (c == u'\f') {
      if (!line_.empty()) EndLine();
      ready_.push_back(std::move(page_));
      page_ = Page();
    } else if (c == u'\t') {
      do line_.push_back(u' ');
      while (line_.size() % kTabStop && line_.size() < columns_);
    } else if (c >= 0x20 && c != 0x7F && c != 0xFEFF) {
      line_.push_back(c);
    }
    if (line_.size() >= columns_) EndLine();
  }

  const std::vector<Source> &sources_;
  const std::vector<std::string> &kept_;
  const std::vector<pagescript::Script> &scripts_;
  const size_t columns_, linesPerPage_;
  int script_ = -1;  // the script whose pages are laid out, and its next page
  size_t scriptPage_ = 0;
  size_t next_ = 0;      // the next source
  bool inText_ = false;  // a text is open in input_
  Input input_;
  std::string carry_;    // bytes of a character cut at the end of the last chunk
  std::u16string text_;  // the decoded chunk, and the next character in it
  size_t at_ = 0;
  Page page_;  // the page being filled, and its line
  std::u16string line_;
  std::deque<Page> ready_;  // pages laid out and not yet taken
  uint64_t done_ = 0;
};

// Progress on standard error while pages print, when it is a terminal: shown once a job has
// taken a second, and then at most five times a second.
class Progress {
 public:
  explicit Progress(uint64_t total) : on_(isatty(STDERR_FILENO) == 1), total_(std::max<uint64_t>(total, 1)) {}
  void Show(uint64_t page, uint64_t done) {
    if (!on_) return;
    auto now = std::chrono::steady_clock::now();
    if (now - start_ < std::chrono::seconds(1) || now - last_ < std::chrono::milliseconds(200)) return;
    last_ = now;
    shown_ = true;
    fprintf(stderr, "\rzeptsim: page %llu, %llu%% of the input read ", (unsigned long long)page,
            (unsigned long long)(std::min(done, total_) * 100 / total_));
    fflush(stderr);
  }
  void Clear() {
    if (shown_) fprintf(stderr, "\r\033[K");
    shown_ = false;
  }

 private:
  const bool on_;
  const uint64_t total_;
  const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point last_ = start_;
  bool shown_ = false;
};

// Drawing calls of one kind that failed: how many, on which pages, with the first error.
struct Refused {
  explicit Refused(const char *k) : kind(k) {}
  const char *kind;
  uint64_t count = 0, firstPage = 0, lastPage = 0;
  DWORD error = 0;
  std::string where;  // the first one's place in a script, when it comes from one
  void Add(uint64_t page, DWORD e, const std::string &at = "") {
    if (!count++) {
      firstPage = page;
      error = e;
      where = at;
    }
    lastPage = page;
  }
};

// --pages A-B (or A): the first and last page, both from 1.
bool ParsePages(const std::string &s, unsigned &first, unsigned &last) {
  size_t dash = s.find('-');
  auto number = [](const std::string &t, unsigned &v) {
    if (t.empty() || t.size() > 6 || t.find_first_not_of("0123456789") != std::string::npos) return false;
    v = (unsigned)std::stoul(t);
    return v > 0;
  };
  if (dash == std::string::npos) return number(s, first) && (last = first, true);
  return number(s.substr(0, dash), first) && number(s.substr(dash + 1), last) && first <= last;
}

// The devmode printing starts from: the user's default (level 9), else the printer's (level 2),
// else only the public fields, which the driver completes with its own defaults.
std::vector<uint8_t> StartingDevmode(HANDLE printer, const std::u16string &name) {
  for (DWORD level : {9u, 2u}) {
    DWORD need = 0;
    GetPrinterW(printer, level, nullptr, 0, &need);
    if (!need) continue;
    std::vector<uint8_t> buf(need);
    if (!GetPrinterW(printer, level, buf.data(), need, &need)) continue;
    const DEVMODEW *dm = level == 9 ? *(DEVMODEW *const *)buf.data() : ((const PRINTER_INFO_2W *)buf.data())->pDevMode;
    if (dm && dm->dmSize >= offsetof(DEVMODEW, dmFormName) && dm->dmSize <= sizeof(DEVMODEW))
      return std::vector<uint8_t>((const uint8_t *)dm, (const uint8_t *)dm + dm->dmSize + dm->dmDriverExtra);
  }
  std::vector<uint8_t> out(sizeof(DEVMODEW));
  DEVMODEW *dm = (DEVMODEW *)out.data();
  memcpy(dm->dmDeviceName, name.data(), std::min(name.size(), (size_t)CCHDEVICENAME - 1) * sizeof(WCHAR));
  dm->dmSpecVersion = DM_SPECVERSION;
  dm->dmSize = sizeof(DEVMODEW);
  return out;
}


}  // namespace

int CmdPrint(const Args &a) {
  static const char kUsageText[] =
      "usage: zeptsim print PRINTER FILE... [--copies N] [--pages A-B] [--landscape] [--paper PAPER] [--title TEXT]";
  if (a.words.size() < 2) return Fail(kUsage, kUsageText);
  unsigned first = 1, last = ~0u;
  if (!a.pages.empty() && !ParsePages(a.pages, first, last)) return Fail(kUsage, "--pages takes A-B or A (from 1)");
  PrintExtras extras;
  struct WipeExtras {
    PrintExtras &e;
    ~WipeExtras() { PrintExtrasWipe(e); }
  } wipeExtras{extras};
  {
    std::string why;
    bool usage = false;
    if (!PrintExtrasParse(a.escapes, a.passthrough, extras, why, usage)) return Fail(usage ? kUsage : kFailed, why);
  }
  long copies = 0;
  if (!a.copies.empty()) {
    if (a.copies.size() > 4 || a.copies.find_first_not_of("0123456789") != std::string::npos ||
        (copies = std::stol(a.copies)) < 1)
      return Fail(kUsage, "--copies takes a number from 1 to 9999");
  }
  // Every file is read and checked before anything is printed.
  std::vector<Source> sources(a.words.size() - 1);
  std::vector<std::string> kept;
  std::vector<pagescript::Script> scripts;
  std::string why;
  int stdinKept = -1;
  uint64_t totalBytes = 0;
  for (size_t i = 0; i < sources.size(); ++i) {
    sources[i].name = a.words[i + 1];
    if (!KeepIfReadOnce(sources[i], kept, stdinKept, why) || !CheckSource(sources[i], kept, scripts, why))
      return Fail(kFailed, why);
    totalBytes += sources[i].size;
  }
  if (!UseMachine(a)) return kNoMachine;
  const std::u16string printer = Widen(a.words[0]);
  HANDLE h = nullptr;
  PRINTER_DEFAULTSW use = {nullptr, nullptr, PRINTER_ACCESS_USE};
  if (!OpenPrinterW((LPWSTR)printer.c_str(), &h, &use))
    return Fail(kFailed, GetLastError() == ERROR_INVALID_PRINTER_NAME ? "no printer '" + a.words[0] + "'"
                                                                      : "cannot open printer '" + a.words[0] + "': " +
                                                                            WinError(GetLastError()));
  auto finish = [&](int code) {
    ClosePrinter(h);
    return code;
  };
  std::vector<uint8_t> devmode = StartingDevmode(h, printer);
  DEVMODEW *dm = (DEVMODEW *)devmode.data();
  if (copies) {
    dm->dmCopies = (short)copies;
    dm->dmFields |= DM_COPIES;
  }
  if (a.landscape) {
    dm->dmOrientation = 2;  // DMORIENT_LANDSCAPE
    dm->dmFields |= DM_ORIENTATION;
  }
  if (!a.paper.empty()) {
    const std::vector<Paper> offered = OfferedPapers(h, printer);
    const Paper *chosen = FindPaper(offered, Widen(a.paper));
    if (!chosen)
      return finish(Fail(kFailed, "no paper '" + a.paper + "' on printer '" + a.words[0] +
                                      "'; the papers it offers: " + PaperNamesText(offered)));
    dm->dmPaperSize = chosen->number;
    memset(dm->dmFormName, 0, sizeof dm->dmFormName);
    if (chosen->form.empty()) {
      // A paper of the driver's own (a free size) has no form: its number alone names it.
      dm->dmFields = (dm->dmFields | DM_PAPERSIZE) & ~DM_FORMNAME;
    } else {
      memcpy(dm->dmFormName, chosen->form.data(), std::min(chosen->form.size(), (size_t)CCHFORMNAME - 1) * sizeof(WCHAR));
      dm->dmFields |= DM_PAPERSIZE | DM_FORMNAME;
    }
  }
  // The driver merges the asked fields into its devmode, as for an application, when its
  // configuration library can; the device context is made with what it made of them.
  LONG size = DocumentPropertiesW(nullptr, h, (LPWSTR)printer.c_str(), nullptr, nullptr, 0);
  if (size >= (LONG)offsetof(DEVMODEW, dmFormName) && size <= 0x10000) {
    std::vector<uint8_t> merged((size_t)size);
    if (DocumentPropertiesW(nullptr, h, (LPWSTR)printer.c_str(), (DEVMODEW *)merged.data(), dm,
                            DM_IN_BUFFER | DM_OUT_BUFFER) == 1 &&  // IDOK
        ((DEVMODEW *)merged.data())->dmSize >= offsetof(DEVMODEW, dmFormName) &&
        (size_t)((DEVMODEW *)merged.data())->dmSize + ((DEVMODEW *)merged.data())->dmDriverExtra <= merged.size()) {
      devmode = std::move(merged);
      dm = (DEVMODEW *)devmode.data();
    }
  }
  if (copies) {
    // More copies than the driver takes are refused, saying what the driver made of them.
    int most = DeviceCapabilitiesW(printer.c_str(), nullptr, DC_COPIES, nullptr, nullptr);
    bool changed = (dm->dmFields & DM_COPIES) && dm->dmCopies != copies;
    if (changed || (most > 0 && copies > most)) {
      std::string said = "--copies " + std::to_string(copies) + ": printer '" + a.words[0] + "' takes ";
      said += most > 0 ? "at most " + std::to_string(most) + " copies" : "fewer copies";
      if (changed) said += " (its driver made " + std::to_string(dm->dmCopies) + " of " + std::to_string(copies) + ")";
      return finish(Fail(kFailed, said));
    }
  }
  ClosePrinter(h);

  HDC hdc = CreateDCW(u"WINSPOOL", printer.c_str(), nullptr, dm);
  if (!hdc)
    return Fail(kFailed, "cannot make a device context for printer '" + a.words[0] + "': " + WinError(GetLastError()) +
                             " (the printer's graphics library refused or lacks its entry points)");
  if (std::string refused; !PrintExtrasSendEscapes(hdc, extras, refused)) {
    DeleteDC(hdc);
    return Fail(kFailed, refused + "; nothing was printed");
  }
  const int width = GetDeviceCaps(hdc, HORZRES), height = GetDeviceCaps(hdc, VERTRES);
  const int dpiX = std::max(GetDeviceCaps(hdc, LOGPIXELSX), 1), dpiY = std::max(GetDeviceCaps(hdc, LOGPIXELSY), 1);
  // A quarter-inch margin; the font's em is 10 points, a cell 0.6 em wide and 1.2 em high.
  const int marginX = dpiX / 4, marginY = dpiY / 4;
  const int em = std::max(kPointSize * dpiY / 72, 1);
  const int cellWidth = std::max(em * 6 / 10 * dpiX / dpiY, 1), lineHeight = std::max(em * 12 / 10, 1);
  const size_t columns = (size_t)std::max((width - 2 * marginX) / cellWidth, 1);
  const size_t linesPerPage = (size_t)std::max((height - 2 * marginY) / lineHeight, 1);

  // The pages before the first printed are laid out and dropped; a missing first page is
  // found before the document starts.
  Layout layout(sources, kept, scripts, columns, linesPerPage);
  Progress progress(totalBytes);
  Page page;
  uint64_t n = 0;
  bool have = false;
  while ((have = layout.Next(page, why)) && ++n < first) progress.Show(n, layout.Done());
  if (!have) {
    progress.Clear();
    DeleteDC(hdc);
    if (!why.empty()) return Fail(kFailed, why);
    return Fail(kFailed, "no page in " + a.pages + ": the files make " + std::to_string(n) + " page(s)");
  }

  LOGFONTW lf = {};
  lf.lfHeight = -em;
  lf.lfWeight = FW_NORMAL;
  lf.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
  const char16_t face[] = u"DejaVu Sans Mono";
  memcpy(lf.lfFaceName, face, sizeof face);
  HFONT font = CreateFontIndirectW(&lf);
  HGDIOBJ oldFont = font ? SelectObject(hdc, font) : nullptr;
  const std::string &firstName = a.words[1];
  std::u16string title = !a.title.empty()              ? Widen(a.title)
                         : firstName == kStdinName ? u"(standard input)"
                                                       : Widen(firstName.substr(firstName.find_last_of('/') + 1));
  DOCINFOW di = {sizeof di, title.c_str(), nullptr, nullptr, 0};
  int job = StartDocW(hdc, &di);
  std::string failure;
  if (job <= 0) failure = "cannot start the document: " + WinError(GetLastError());
  std::vector<INT> dx(columns, cellWidth);
  // An image's refused strips count as one refused image; the calls are counted apart.
  Refused text{"text line(s) (ExtTextOutW)"}, images{"image(s) (StretchDIBits)"}, calls{"script call(s)"};
  uint64_t refusedStrips = 0;
  // The script whose pages are being drawn: a page of another source (or another script) puts the
  // device context's objects back first; the first page drawn of a script takes the state of its
  // pages before it.
  pagescript::Runner runner(hdc);
  int drawing = -1;
  bool atEnd = false;
  while (failure.empty()) {
    progress.Show(n, layout.Done());
    if (StartPage(hdc) <= 0) {
      failure = "cannot start page " + std::to_string(n) + ": " + WinError(GetLastError());
      break;
    }
    if (n == first && !PrintExtrasSendPassthrough(hdc, extras, failure)) break;
    if (page.script != drawing) runner.Finish();
    bool fresh = page.script != drawing;
    drawing = page.script;
    if (page.script >= 0) {
      pagescript::Refusals refused;
      if (!runner.RunPage(scripts[page.script], page.scriptPage, fresh, refused, why)) {
        failure = why;
        break;
      }
      for (uint64_t k = 0; k < refused.count; ++k)
        calls.Add(n, refused.firstError,
                  " (" + scripts[page.script].name + ":" + std::to_string(refused.firstLine) + ", " + refused.firstCall + ")");
    } else if (page.image >= 0) {
      uint64_t strips = 0;
      DWORD error = 0;
      const RECT area = {marginX, marginY, std::max(width - marginX, marginX + 1), std::max(height - marginY, marginY + 1)};
      bool read = PrintPng(hdc, sources[page.image], kept, area, strips, error, why);
      if (strips) images.Add(n, error);
      refusedStrips += strips;
      if (!read) {
        failure = "cannot read the image of page " + std::to_string(n) + ": " + why;
        break;
      }
    } else {
      for (size_t i = 0; i < page.lines.size(); ++i) {
        const std::u16string &line = page.lines[i];
        if (line.empty()) continue;
        if (!ExtTextOutW(hdc, marginX, (int)(marginY + i * lineHeight), 0, nullptr, line.c_str(), (UINT)line.size(),
                         dx.data()))
          text.Add(n, GetLastError());
      }
    }
    if (EndPage(hdc) <= 0) {
      failure = "cannot end page " + std::to_string(n) + ": " + WinError(GetLastError());
      break;
    }
    if (n == last) break;
    if (!layout.Next(page, why)) {
      if (!why.empty()) failure = why;
      atEnd = true;
      break;
    }
    ++n;
  }
  progress.Clear();
  runner.Finish();
  if (failure.empty() && EndDoc(hdc) <= 0) failure = "cannot end the document: " + WinError(GetLastError());
  DWORD refusedByDc = ZeptDcRefusedDrawing(hdc);
  if (oldFont) SelectObject(hdc, oldFont);
  DeleteDC(hdc);
  if (font) DeleteObject(font);
  if (!failure.empty()) return Fail(kFailed, failure + " (the job was deleted)");
  std::string range = first == n ? "page " + std::to_string(first)
                                 : "pages " + std::to_string(first) + "-" + std::to_string(n);
  // The count of pages is known when the files were laid out to their end.
  std::string of = atEnd ? " of " + std::to_string(n) : "";
  std::string asked = copies > 1 ? " (" + std::to_string(copies) + " copies asked of the driver)" : "";
  printf("printed %s%s as job %d on '%s'%s\n", range.c_str(), of.c_str(), job, a.words[0].c_str(), asked.c_str());
  fflush(stdout);
  // Refused calls, one line per kind. On a banding surface the driver draws the page's calls as
  // it sends the page: what it refused then shows only in the context's count.
  uint64_t failed = text.count + refusedStrips + calls.count;
  uint64_t inBands = refusedByDc != (DWORD)-1 && refusedByDc > failed ? refusedByDc - failed : 0;
  if (failed + inBands) {
    fprintf(stderr, "zeptsim: the driver refused %llu drawing call(s); the pages were sent without them:\n",
            (unsigned long long)(failed + inBands));
    for (const Refused *r : {&text, &images, &calls}) {
      if (!r->count) continue;
      std::string pages = r->firstPage == r->lastPage
                              ? "page " + std::to_string(r->firstPage)
                              : "pages " + std::to_string(r->firstPage) + "-" + std::to_string(r->lastPage);
      fprintf(stderr, "zeptsim:   %llu %s on %s, first %s%s\n", (unsigned long long)r->count, r->kind, pages.c_str(),
              WinError(r->error).c_str(), r->where.c_str());
    }
    if (inBands)
      fprintf(stderr, "zeptsim:   %llu drawing call(s) as the driver drew the pages in bands\n",
              (unsigned long long)inBands);
  }
  return kOk;
}

}  // namespace zeptsim
