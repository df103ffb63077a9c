// Comparing what the same drawing calls leave on a window and on bitmaps of every depth: a memory
// context over a DIB of 32, 24, 8 or 1 bits a pixel read as 0x00RRGGBB, the old pixels and clip a
// case draws over, a window's pixels read back, and the first pixel where two surfaces differ.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <windows.h>

namespace zepttest {

// A memory context over a top-down DIB section of 32, 24, 8 or 1 bits a pixel (1: black and white;
// 8: black first, white last, greys between, so the colours the tests draw in are exact).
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

// Colours as a surface's pixels (0x00RRGGBB) from a COLORREF.
inline uint32_t SurfaceRgb(COLORREF c) { return (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF); }

// The old pixels a case draws over: `a` everywhere (and past the edges), `b` on the left half.
inline void PaintOldPixels(HDC dc, int width, int height, COLORREF a, COLORREF b) {
  RECT all = {-5, -5, width + 5, height + 5}, left = {0, 0, width / 2, height};
  HBRUSH ab = CreateSolidBrush(a), bb = CreateSolidBrush(b);
  FillRect(dc, &all, ab);
  FillRect(dc, &left, bb);
  DeleteObject(ab);
  DeleteObject(bb);
}

// Clips `dc` to the union of `rects`; none leaves the clip as it is.
inline void SelectClipRects(HDC dc, const std::vector<RECT> &rects) {
  if (rects.empty()) return;
  HRGN rgn = CreateRectRgn(0, 0, 0, 0);
  for (const RECT &r : rects) {
    HRGN piece = CreateRectRgnIndirect(&r);
    CombineRgn(rgn, rgn, piece, RGN_OR);
    DeleteObject(piece);
  }
  ExtSelectClipRgn(dc, rgn, RGN_COPY);
  DeleteObject(rgn);
}

inline LRESULT CALLBACK BareWindowProc(HWND h, UINT msg, WPARAM w, LPARAM l) { return DefWindowProcW(h, msg, w, l); }

// Registers a window class of `name` whose windows do only what the default procedure does.
inline void RegisterBareClass(LPCWSTR name) {
  WNDCLASSW wc = {};
  wc.lpfnWndProc = BareWindowProc;
  wc.lpszClassName = name;
  RegisterClassW(&wc);
}

// What `draw`(window DC) leaves on a new shown popup window of `className` and the given size,
// read back through a 32-bit DIB; empty when the window cannot be made.
template <class Draw>
std::vector<uint32_t> WindowPixels(LPCWSTR className, int width, int height, Draw draw) {
  HWND window = CreateWindowExW(0, className, W(""), WS_POPUP | WS_VISIBLE, 10, 10, width, height, nullptr, nullptr,
                                nullptr, nullptr);
  if (!window) return {};
  HDC dc = GetWindowDC(window);
  draw(dc);
  ReleaseDC(window, dc);
  DepthDib copy(width, height, 32);
  dc = GetWindowDC(window);
  const BOOL copied = BitBlt(copy.dc, 0, 0, width, height, dc, 0, 0, SRCCOPY);
  ReleaseDC(window, dc);
  DestroyWindow(window);
  return copied ? copy.Pixels() : std::vector<uint32_t>();
}

// The first pixel where two surfaces `width` pixels wide differ, as text; empty when none does.
inline std::string FirstDifference(const std::vector<uint32_t> &got, const std::vector<uint32_t> &want, int width) {
  if (got.size() != want.size()) return "sizes " + std::to_string(got.size()) + " and " + std::to_string(want.size());
  for (size_t i = 0; i < got.size(); ++i)
    if (got[i] != want[i])
      return "pixel (" + std::to_string(i % width) + ", " + std::to_string(i / width) + "): " +
             std::to_string(got[i]) + " against " + std::to_string(want[i]);
  return "";
}

}  // namespace zepttest
