// Shots of windows and of the desktop as PNG files, and their comparison with golden images.
// Windows are found through the public window calls only (top-level windows, their rectangles
// and visibility); their pixels come from the surfaces the window contexts draw into.
#include <png.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/internal/window_surface.h"
#include "windows.h"
#include "zeptsim/shot.h"

namespace {

// The desktop shot has this size; it matches the 1024 x 768 that GetSystemMetrics and the desktop
// window's rectangle give.
constexpr int kScreenWidth = 1024, kScreenHeight = 768;
// The largest image the comparison reads (pixels on a side).
constexpr png_uint_32 kMaxReadSide = 16384;

// Rows run from the top down without padding, so pixel (x, y) is px[y * width + x]; each value is
// 0x00RRGGBB.
struct Pixels {
  int width = 0, height = 0;
  std::vector<uint32_t> px;
};

// A COLORREF keeps red in its low byte, so red and blue change places: RGB(0, 120, 215) is
// 0xD77800 and becomes 0x0078D7.
uint32_t Rgb(COLORREF c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }

// The top-level window holding `h`: its surface holds the pixels of `h`.
HWND TopOf(HWND h) {
  HWND top = h;
  // A handle that is gone reads as style 0, which ends the climb.
  while (GetWindowLongPtrW(top, GWL_STYLE) & WS_CHILD) {
    HWND parent = GetParent(top);
    if (!parent) break;
    top = parent;
  }
  return top;
}

// Copies the part `r` (screen pixels) of top-level window `top` into `out` at (ox, oy) of it.
void Blit(HWND top, const RECT &r, Pixels &out, int ox, int oy) {
  RECT wr;
  if (!GetWindowRect(top, &wr)) return;
  const uint32_t *src = nullptr;
  int sw = 0, sh = 0;
  // The surface may be absent or of another size than the window, hence the separate bounds sw and
  // sh below.
  bool painted = plat::gdi::WindowSurfacePixels(top, &src, &sw, &sh);
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) {
      // Clips to the image. In a desktop shot a window at left -10 has r.left and ox both -10, so
      // screen column -10 gives dx -10 and is skipped, while column 0 gives dx 0.
      int dx = x - r.left + ox, dy = y - r.top + oy;
      if (dx < 0 || dy < 0 || dx >= out.width || dy >= out.height) continue;
      // Surface coordinates count from the top-level window's outer corner: a child at screen x
      // 130 in a window at 100 is read from column 30.
      int sx = x - wr.left, sy = y - wr.top;
      // White stands for whatever the surface does not cover.
      uint32_t v = 0xFFFFFF;
      if (painted && sx >= 0 && sy >= 0 && sx < sw && sy < sh) v = src[(size_t)sy * sw + sx] & 0xFFFFFF;
      out.px[(size_t)dy * out.width + dx] = v;
    }
}

// A null handle shoots the desktop. Any other shoots that window's rectangle from its top-level
// window's surface alone, so overlapping top-level windows do not show and visibility is not
// asked.
bool Shoot(HWND hwnd, Pixels &out) {
  if (!hwnd) {
    out.width = kScreenWidth, out.height = kScreenHeight;
    out.px.assign((size_t)out.width * out.height, Rgb(GetSysColor(COLOR_BACKGROUND)));
    // Top-level windows from the bottom of the z-order up.
    std::vector<HWND> order;
    // The walk goes from the top down, so the handles are gathered first and then drawn in
    // reverse: a later Blit overwrites an earlier one, leaving the topmost window on top.
    for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT)) order.push_back(w);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
      if (!IsWindowVisible(*it)) continue;
      RECT r;
      if (!GetWindowRect(*it, &r)) continue;
      Blit(*it, r, out, r.left, r.top);
    }
    return true;
  }
  RECT r;
  if (!IsWindow(hwnd) || !GetWindowRect(hwnd, &r)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return false;
  }
  out.width = std::max<LONG>(r.right - r.left, 0), out.height = std::max<LONG>(r.bottom - r.top, 0);
  // The limit is 67,108,864 pixels, so 8192 x 8192 still passes. The product is taken in 64 bits
  // because two large sides would overflow an int.
  if ((int64_t)out.width * out.height > (int64_t)kMaxReadSide * kMaxReadSide / 4) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return false;
  }
  out.px.assign((size_t)out.width * out.height, 0xFFFFFF);
  Blit(TopOf(hwnd), r, out, 0, 0);
  return true;
}

// Encodes through libpng; false when libpng gave up (it returns here by a jump, so this function
// keeps no state that changes after setting the jump).
bool Encode(png_structp png, png_infop info, FILE *f, const uint32_t *px, int w, int h, std::vector<uint8_t> &row) {
  // A libpng error comes back here with a non-zero value. The row buffer belongs to the caller, so
  // the jump skips no destructor.
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, f);
  png_set_compression_level(png, 6);
  png_set_IHDR(png, info, (png_uint_32)w, (png_uint_32)h, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // 96 dots an inch, in dots per metre.
  png_set_pHYs(png, info, 3780, 3780, PNG_RESOLUTION_METER);
  png_write_info(png, info);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint32_t v = px[(size_t)y * w + x];
      row[(size_t)x * 3] = (uint8_t)(v >> 16), row[(size_t)x * 3 + 1] = (uint8_t)(v >> 8),
                      row[(size_t)x * 3 + 2] = (uint8_t)v;
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  return true;
}

// Writes beside the target and renames at the end, so a failure while encoding leaves a file
// already at `path` as it was.
bool WritePng(const char *path, const uint32_t *px, int w, int h) {
  if (!path || !*path || !px || w < 1 || h < 1) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  std::string part = std::string(path) + ".part";
  FILE *f = fopen(part.c_str(), "wb");
  if (!f) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return false;
  }
  std::vector<uint8_t> row((size_t)w * 3);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool ok = png && info && Encode(png, info, f, px, w, h, row);
  png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
  // Closing flushes the last buffered bytes and can itself fail, so its result counts before the
  // rename.
  if (fclose(f) != 0) ok = false;
  if (ok && rename(part.c_str(), path) != 0) ok = false;
  if (!ok) {
    remove(part.c_str());
    SetLastError(ERROR_WRITE_FAULT);
  }
  return ok;
}

// As in Encode, the buffers are the caller's because of the jump; after a failure `out` may be
// partly filled.
bool Decode(png_structp png, png_infop info, FILE *f, Pixels &out, std::vector<uint8_t> &row) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, f);
  png_read_info(png, info);
  png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
  // Checked before the image is allocated, since the sizes come from the file.
  if (!w || !h || w > kMaxReadSide || h > kMaxReadSide) return false;
  // Any PNG as 8-bit RGB.
  png_set_strip_16(png);
  png_set_strip_alpha(png);
  png_set_palette_to_rgb(png);
  png_set_expand_gray_1_2_4_to_8(png);
  png_set_gray_to_rgb(png);
  // Makes the row size below reflect the conversions asked for above.
  png_read_update_info(png, info);
  // Each row must be exactly three bytes a pixel, or png_read_row would not match the buffer and
  // the indexing below.
  if (png_get_rowbytes(png, info) != (size_t)w * 3) return false;
  out.width = (int)w, out.height = (int)h;
  out.px.assign((size_t)w * h, 0);
  row.resize((size_t)w * 3);
  for (png_uint_32 y = 0; y < h; ++y) {
    png_read_row(png, row.data(), nullptr);
    for (png_uint_32 x = 0; x < w; ++x)
      out.px[(size_t)y * w + x] = ((uint32_t)row[x * 3] << 16) | ((uint32_t)row[x * 3 + 1] << 8) | row[x * 3 + 2];
  }
  return true;
}

bool ReadPng(const char *path, Pixels &out) {
  FILE *f = path ? fopen(path, "rb") : nullptr;
  if (!f) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return false;
  }
  uint8_t sig[8];
  bool ok = fread(sig, 1, 8, f) == 8 && !png_sig_cmp(sig, 0, 8);
  if (ok) {
    // libpng reads the signature itself, so the file goes back to its start.
    rewind(f);
    std::vector<uint8_t> row;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    ok = png && info && Decode(png, info, f, out, row);
    png_destroy_read_struct(png ? &png : nullptr, info ? &info : nullptr, nullptr);
  }
  fclose(f);
  if (!ok) SetLastError(ERROR_INVALID_DATA);
  return ok;
}

}  // namespace

ZEPTSIMAPI BOOL ZeptShotPixels(HWND hwnd, uint32_t *pixels, DWORD capacity, int *width, int *height) {
  Pixels p;
  if (!Shoot(hwnd, p)) return FALSE;
  // The size is given before the capacity is checked, so a caller with a null or too small buffer
  // learns what to allocate.
  if (width) *width = p.width;
  if (height) *height = p.height;
  if (!pixels) return TRUE;
  // Capacity counts pixels, not bytes: the desktop needs 786,432.
  if (capacity < p.px.size()) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  std::copy(p.px.begin(), p.px.end(), pixels);
  return TRUE;
}

// The top byte of each pixel is ignored, as Encode writes only the lower three.
ZEPTSIMAPI BOOL ZeptShotWritePixels(const uint32_t *pixels, int width, int height, const char *pngPath) {
  return WritePng(pngPath, pixels, width, height);
}

ZEPTSIMAPI BOOL ZeptShotWrite(HWND hwnd, const char *pngPath) {
  Pixels p;
  if (!Shoot(hwnd, p)) return FALSE;
  // WritePng refuses a side below 1.
  if (p.px.empty()) {
    // A window of no area is shot as one white pixel.
    p.width = p.height = 1;
    p.px.assign(1, 0xFFFFFF);
  }
  return WritePng(pngPath, p.px.data(), p.width, p.height);
}

// Answers the number of differing pixels, 0 for equal images, or -1 when an image cannot be read
// or the difference image cannot be written.
ZEPTSIMAPI LONG ZeptShotCompare(const char *gotPath, const char *wantPath, const char *diffPath) {
  Pixels got, want;
  if (!ReadPng(gotPath, got) || !ReadPng(wantPath, want)) return -1;
  const int w = std::max(got.width, want.width), h = std::max(got.height, want.height);
  Pixels diff;
  diff.width = w, diff.height = h;
  diff.px.assign((size_t)w * h, 0);
  LONG differing = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      bool inGot = x < got.width && y < got.height, inWant = x < want.width && y < want.height;
      uint32_t g = inGot ? got.px[(size_t)y * got.width + x] : 0, v = inWant ? want.px[(size_t)y * want.width + x] : 0;
      // Images of unequal size differ at every pixel of the larger extent: 100 x 50 against 100 x
      // 60 counts 6000.
      bool same = inGot && inWant && g == v && got.width == want.width && got.height == want.height;
      if (!same) ++differing;
      // Equal pixels are dimmed to a quarter so the red ones stand out; the mask drops bits
      // shifted in from the neighbouring channel, so 0xFFFFFF becomes 0x3F3F3F.
      diff.px[(size_t)y * w + x] = same ? ((g >> 2) & 0x3F3F3F) : 0xFF0000;
    }
  // Equal images write no difference image, and a file already at diffPath is left alone.
  if (differing && diffPath && !WritePng(diffPath, diff.px.data(), w, h)) return -1;
  return differing;
}
