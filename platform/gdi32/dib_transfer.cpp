// Device-independent bitmaps in and out of the machine's bitmaps: GetDIBits copies a bitmap's
// rows out (as 24- or 32-bit colours, or in its own indexed format with its colours), and
// SetDIBitsToDevice draws a band of a DIB's rows unscaled (through StretchDIBits).
//
// Caveats: GetDIBits takes the bitmap's own width and height only; a 16-bit bitmap is read as
// 5-5-5.
#include <algorithm>
#include <cstring>

#include "platform/gdi32/gdi_objects.h"
#include "platform/gdi32/printer_dc.h"
#include "platform/internal/engine.h"

namespace plat::gdi {

namespace {

// Pixel x of a bitmap row as 0x00RRGGBB.
uint32_t RgbAt(const Bitmap &b, const uint8_t *row, LONG x) {
  auto fromRef = [](ULONG c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); };
  switch (b.format) {
    case BMF_32BPP: {
      uint32_t v;
      memcpy(&v, row + 4 * (size_t)x, 4);
      return v & 0xFFFFFF;
    }
    case BMF_24BPP: return ((uint32_t)row[3 * x + 2] << 16) | ((uint32_t)row[3 * x + 1] << 8) | row[3 * x];
    case BMF_16BPP: {
      uint16_t v;
      memcpy(&v, row + 2 * (size_t)x, 2);
      auto widen = [](uint32_t c) { return (c << 3) | (c >> 2); };
      return (widen(v >> 10 & 31) << 16) | (widen(v >> 5 & 31) << 8) | widen(v & 31);
    }
  }
  int bits = eng::FormatBits(b.format);
  unsigned index = (row[(size_t)x * bits / 8] >> (8 - bits - (x * bits) % 8)) & ((1u << bits) - 1);
  return index < b.colors.size() ? fromRef(b.colors[index]) : 0;
}

}  // namespace

}  // namespace plat::gdi

WINBASEAPI int WINAPI GetDIBits(HDC hdc, HBITMAP hbm, UINT start, UINT cLines, LPVOID lpvBits, LPBITMAPINFO lpbmi,
                                UINT usage) {
  using namespace plat::gdi;
  if (!IsMemoryDc(hdc) && !DcOf(hdc)) return 0;
  std::shared_ptr<Bitmap> b = BitmapOf(hbm);
  if (!b) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  if (!lpbmi || lpbmi->bmiHeader.biSize < sizeof(BITMAPINFOHEADER) || usage != DIB_RGB_COLORS) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  BITMAPINFOHEADER &h = lpbmi->bmiHeader;
  const int ownBits = plat::eng::FormatBits(b->format);
  if (!lpvBits) {
    // The bitmap's own layout, bottom-up.
    h.biWidth = b->size.cx;
    h.biHeight = b->size.cy;
    h.biPlanes = 1;
    h.biBitCount = (WORD)ownBits;
    h.biCompression = BI_RGB;
    h.biSizeImage = (DWORD)(((uint64_t)b->size.cx * ownBits + 31) / 32 * 4 * b->size.cy);
    h.biClrUsed = 0;
    return b->size.cy;
  }
  const bool same = h.biBitCount == ownBits && ownBits <= 8;
  if (h.biPlanes != 1 || h.biCompression != BI_RGB || (h.biBitCount != 24 && h.biBitCount != 32 && !same) ||
      h.biWidth != b->size.cx || (h.biHeight != b->size.cy && h.biHeight != -b->size.cy)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const bool bottomUp = h.biHeight > 0;
  const uint64_t stride = ((uint64_t)h.biWidth * h.biBitCount + 31) / 32 * 4;
  const LONG height = b->size.cy;
  if (start >= (UINT)height) return 0;
  const UINT n = std::min<UINT>(cLines, (UINT)height - start);
  uint8_t *out = (uint8_t *)lpvBits;
  if (same) {
    RGBQUAD *table = (RGBQUAD *)((uint8_t *)lpbmi + h.biSize);
    for (size_t i = 0; i < b->colors.size(); ++i) {
      ULONG c = b->colors[i];
      table[i] = {(BYTE)(c >> 16), (BYTE)(c >> 8), (BYTE)c, 0};
    }
  }
  for (UINT i = 0; i < n; ++i) {
    // Scan line start + i: counted from the bottom of a bottom-up DIB.
    LONG scan = (LONG)(start + i);
    const uint8_t *row = b->Row(bottomUp ? height - 1 - scan : scan);
    uint8_t *o = out + stride * i;
    if (same) {
      memcpy(o, row, (size_t)std::min<uint64_t>(stride, (uint64_t)b->stride));
      continue;
    }
    for (LONG x = 0; x < b->size.cx; ++x) {
      uint32_t v = RgbAt(*b, row, x);
      uint8_t *p = o + (size_t)x * (h.biBitCount / 8);
      p[0] = (uint8_t)v, p[1] = (uint8_t)(v >> 8), p[2] = (uint8_t)(v >> 16);
      if (h.biBitCount == 32) p[3] = 0;
    }
  }
  return (int)n;
}

WINBASEAPI int WINAPI SetDIBitsToDevice(HDC hdc, int xDest, int yDest, DWORD w, DWORD h, int xSrc, int ySrc,
                                        UINT StartScan, UINT cLines, const VOID *lpvBits, const BITMAPINFO *lpbmi,
                                        UINT ColorUse) {
  if (!lpvBits || !lpbmi || lpbmi->bmiHeader.biSize < sizeof(BITMAPINFOHEADER) || w > INT32_MAX || h > INT32_MAX ||
      cLines > INT32_MAX || StartScan > INT32_MAX) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const BITMAPINFOHEADER &src = lpbmi->bmiHeader;
  const bool bottomUp = src.biHeight > 0;
  // The rows given are the scan lines [StartScan, StartScan + cLines); the source rectangle's
  // rows, counted the way the DIB's scan lines run, are cut to them.
  int64_t a = std::max<int64_t>(ySrc, StartScan), b = std::min<int64_t>((int64_t)ySrc + h, (int64_t)StartScan + cLines);
  if (!w || a >= b) return 0;
  // A copy of the header of cLines rows (the colour table after it).
  DWORD colours = src.biBitCount <= 8 ? (src.biClrUsed ? src.biClrUsed : 1u << src.biBitCount) : 0;
  if (colours > 256) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::vector<uint8_t> info(src.biSize + 4 * (size_t)colours);
  memcpy(info.data(), lpbmi, info.size());
  BITMAPINFOHEADER &band = *(BITMAPINFOHEADER *)info.data();
  band.biHeight = bottomUp ? (LONG)cLines : -(LONG)cLines;
  band.biSizeImage = 0;
  // Where the cut rows land: a bottom-up source's highest scan line is its top.
  int64_t top = bottomUp ? (int64_t)yDest + ((int64_t)ySrc + h - b) : (int64_t)yDest + (a - ySrc);
  int drawn = StretchDIBits(hdc, xDest, (int)top, (int)w, (int)(b - a), xSrc, (int)(a - StartScan), (int)w, (int)(b - a),
                            lpvBits, (const BITMAPINFO *)info.data(), ColorUse, SRCCOPY);
  return drawn ? (int)cLines : 0;
}
