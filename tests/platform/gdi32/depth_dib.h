// A memory context over a top-down DIB section of 32, 24, 8 or 1 bits a pixel whose pixels a test
// reads as 0x00RRGGBB (1: black and white; 8: black first, white last, greys between, so the
// colours the tests draw in are exact), for comparing what the same calls leave on each depth.
#pragma once
#include <cstdint>
#include <vector>

#include <windows.h>

namespace zepttest {

struct DepthDib {
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ old = nullptr;
  uint8_t *bits = nullptr;
  std::vector<RGBQUAD> colors;
  int width, height, depth;
  DepthDib(int width, int height, int depth) : width(width), height(height), depth(depth) {
    struct {
      BITMAPINFOHEADER h;
      RGBQUAD colors[256];
    } bi = {};
    bi.h = {sizeof(BITMAPINFOHEADER), width, -height, 1, (WORD)depth, BI_RGB, 0, 0, 0, 0, 0};
    if (depth == 1) {
      colors = {{0, 0, 0, 0}, {0xFF, 0xFF, 0xFF, 0}};
    } else if (depth == 8) {
      for (int i = 0; i < 256; ++i) colors.push_back({(BYTE)i, (BYTE)i, (BYTE)i, 0});
    }
    for (size_t i = 0; i < colors.size(); ++i) bi.colors[i] = colors[i];
    void *p = nullptr;
    bitmap = CreateDIBSection(nullptr, (BITMAPINFO *)&bi, DIB_RGB_COLORS, &p, nullptr, 0);
    bits = (uint8_t *)p;
    dc = CreateCompatibleDC(nullptr);
    if (bitmap && dc) old = SelectObject(dc, bitmap);
  }
  ~DepthDib() {
    if (dc) SelectObject(dc, old), DeleteDC(dc);
    if (bitmap) DeleteObject(bitmap);
  }
  DepthDib(const DepthDib &) = delete;
  DepthDib &operator=(const DepthDib &) = delete;
  bool ok() const { return dc && bits && old; }
  std::vector<uint32_t> Pixels() const {
    const size_t stride = ((size_t)width * depth + 31) / 32 * 4;
    std::vector<uint32_t> out;
    for (int y = 0; y < height; ++y) {
      const uint8_t *row = bits + stride * y;
      for (int x = 0; x < width; ++x) {
        if (depth == 32) {
          out.push_back(((const uint32_t *)row)[x] & 0xFFFFFF);
        } else if (depth == 24) {
          out.push_back(row[3 * x] | row[3 * x + 1] << 8 | (uint32_t)row[3 * x + 2] << 16);
        } else {
          const int index = depth == 8 ? row[x] : (row[x / 8] >> (7 - x % 8)) & 1;
          const RGBQUAD &q = colors[(size_t)index];
          out.push_back(q.rgbBlue | q.rgbGreen << 8 | (uint32_t)q.rgbRed << 16);
        }
      }
    }
    return out;
  }
};

}  // namespace zepttest
