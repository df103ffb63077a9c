// A memory context over a top-down 32-bit DIB section whose pixels a test reads (0x00RRGGBB),
// for the drawing tests of windows' calls.
#pragma once
#include <cstdint>
#include <string>

#include <windows.h>

namespace zepttest {

// Tests draw through `dc` and read the result straight from `bits`, the memory of the DIB section
// selected into it. The constructor fills the surface, and ok() tells whether each step of making
// it worked, so check it before At, Put or Ink. Ink and InkOutside then reduce the pixels to a box
// or a count.
struct Canvas {
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ old = nullptr;
  uint32_t *bits = nullptr;
  int width = 0, height = 0;
  Canvas(int w, int h, uint32_t fill = 0xFFFFFF) : width(w), height(h) {
    BITMAPINFO bi = {};
    // The negative height puts row 0 first, and 32-bit rows need no padding, so pixel (x, y) is at
    // y * width + x.
    bi.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void *p = nullptr;
    bitmap = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &p, nullptr, 0);
    bits = (uint32_t *)p;
    dc = CreateCompatibleDC(nullptr);
    if (bitmap && dc) old = SelectObject(dc, bitmap);
    Fill(fill);
  }
  ~Canvas() {
    // The old bitmap goes back first, because a bitmap still selected into a context cannot be
    // deleted.
    if (dc) SelectObject(dc, old), DeleteDC(dc);
    if (bitmap) DeleteObject(bitmap);
  }
  Canvas(const Canvas &) = delete;
  Canvas &operator=(const Canvas &) = delete;
  bool ok() const { return dc && bitmap && bits && old; }
  void Fill(uint32_t v) {
    // The constructor calls this even when no bitmap was made.
    if (bits)
      for (int i = 0; i < width * height; ++i) bits[i] = v;
  }
  // Drops the unused top byte. Coordinates are not checked.
  uint32_t At(int x, int y) const { return bits[(size_t)y * width + x] & 0xFFFFFF; }
  void Put(int x, int y, uint32_t v) { bits[(size_t)y * width + x] = v; }
  // The smallest rectangle holding every pixel other than `background`; empty when none.
  RECT Ink(uint32_t background = 0xFFFFFF) const {
    // Starts inside out so that the first hit sets all four sides: a lone pixel at (3, 2) gives
    // (3,2,4,3).
    RECT r = {width, height, 0, 0};
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        if (At(x, y) != background) {
          if (x < r.left) r.left = x;
          if (y < r.top) r.top = y;
          if (x + 1 > r.right) r.right = x + 1;
          if (y + 1 > r.bottom) r.bottom = y + 1;
        }
    if (r.right <= r.left) r = {0, 0, 0, 0};
    return r;
  }
  // Pixels other than `background` outside `inside`.
  int InkOutside(const RECT &inside, uint32_t background = 0xFFFFFF) const {
    int n = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        if (At(x, y) != background && (x < inside.left || x >= inside.right || y < inside.top || y >= inside.bottom))
          ++n;
    return n;
  }
};

inline std::string Str(const RECT &r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom) + ")";
}

}  // namespace zepttest
