// Memory device contexts, DIB sections and compatible bitmaps. A memory context holds one bitmap
// at a time (at first a 1 x 1 monochrome one); it is the source of BitBlt and StretchBlt, and is
// drawn on as a window's context is: its drawing context has the selected bitmap as an engine
// surface (made again when another bitmap is selected). Lines, shapes and paths go to the bitmap
// directly (paths.cpp).
//
// Caveats: a DIB section's colours are the ones it was made with, but the engine draws on a 4- or
// 8-bit bitmap in the default palette of its depth; a compatible bitmap is a top-down 32-bit
// bitmap (or a monochrome one, compatible with a memory context holding its first bitmap).
#include <map>
#include <mutex>

#include "platform/gdi32/gdi_objects.h"
#include "platform/gdi32/printer_dc.h"
#include "platform/internal/engine.h"

namespace plat::gdi {

namespace {

struct MemoryDc {
  HGDIOBJ bitmap = nullptr;
  // The drawing context over the selected bitmap, made on first use.
  std::shared_ptr<PrinterDc> ctx;
  HSURF hsurf = nullptr;
  SURFOBJ *so = nullptr;
  HGDIOBJ wrapped = nullptr;  // the bitmap `so` shows
  void DropSurface() {
    if (so) EngUnlockSurface(so);
    if (hsurf) EngDeleteSurface(hsurf);
    so = nullptr;
    hsurf = nullptr;
    wrapped = nullptr;
    if (ctx) ctx->surface = nullptr, ctx->hsurf = nullptr;
  }
};

std::mutex gLock;
std::map<uintptr_t, MemoryDc> gDcs;
uintptr_t gNext = 0x20000000;

// Largest DIB section: 256 MiB of bits.
constexpr uint64_t kMaxSectionBytes = 256ull << 20;

}  // namespace

bool IsMemoryDc(HDC hdc) {
  std::lock_guard<std::mutex> g(gLock);
  return gDcs.count((uintptr_t)hdc) != 0;
}

std::shared_ptr<Bitmap> MemoryDcBitmap(HDC hdc) {
  HGDIOBJ h;
  {
    std::lock_guard<std::mutex> g(gLock);
    auto it = gDcs.find((uintptr_t)hdc);
    if (it == gDcs.end()) {
      SetLastError(ERROR_INVALID_HANDLE);
      return nullptr;
    }
    h = it->second.bitmap;
  }
  return BitmapOf(h);
}

bool MemoryDcSelect(HDC hdc, HGDIOBJ h, DWORD type, HGDIOBJ &was) {
  // Fonts and regions go to the drawing context.
  if (type == OBJ_FONT || type == OBJ_REGION) return false;
  std::lock_guard<std::mutex> g(gLock);
  auto it = gDcs.find((uintptr_t)hdc);
  if (it == gDcs.end()) return false;
  std::shared_ptr<Bitmap> b = BitmapOf(h);
  // A bitmap is selected into one memory context at a time.
  if (!b || (b->selected && h != it->second.bitmap && h != StockBitmap())) {
    SetLastError(ERROR_INVALID_HANDLE);
    was = nullptr;
    return true;
  }
  was = it->second.bitmap;
  if (h != was) {
    if (std::shared_ptr<Bitmap> old = BitmapOf(was)) --old->selected;
    ++b->selected;
    MarkSwapped(was, h);
    it->second.bitmap = h;
  }
  return true;
}

bool MemoryDcDelete(HDC hdc) {
  std::lock_guard<std::mutex> g(gLock);
  auto it = gDcs.find((uintptr_t)hdc);
  if (it == gDcs.end()) return false;
  if (std::shared_ptr<Bitmap> b = BitmapOf(it->second.bitmap)) --b->selected;
  MarkSelected(it->second.bitmap, -1);
  it->second.DropSurface();
  gDcs.erase(it);
  return true;
}

std::shared_ptr<PrinterDc> MemoryDcContext(HDC hdc) {
  HGDIOBJ brush = MemoryDcBrush(hdc);
  std::lock_guard<std::mutex> g(gLock);
  auto it = gDcs.find((uintptr_t)hdc);
  if (it == gDcs.end()) return nullptr;
  MemoryDc &m = it->second;
  if (!m.ctx) {
    m.ctx = std::make_shared<PrinterDc>();
    PrinterDc &dc = *m.ctx;
    dc.display = true;
    dc.pageOpen = true;
    dc.font = GetStockObject(SYSTEM_FONT);
    dc.fonts.ShareAmongScreenContexts();
    GDIINFO &gi = dc.gdiInfo;
    gi.ulTechnology = DT_RASDISPLAY;
    gi.ulLogPixelsX = gi.ulLogPixelsY = 96;
    gi.cPlanes = 1;
    gi.ulAspectX = gi.ulAspectY = 36;
    gi.ulAspectXY = 51;
  }
  m.ctx->brush = brush;
  if (m.wrapped != m.bitmap || !m.so) {
    m.DropSurface();
    std::shared_ptr<Bitmap> b = BitmapOf(m.bitmap);
    if (b) {
      m.hsurf = (HSURF)EngCreateBitmap(b->size, b->stride, b->format, b->bottomUp ? 0 : BMF_TOPDOWN, b->bits.data());
      m.so = m.hsurf ? EngLockSurface(m.hsurf) : nullptr;
    }
    if (!m.so) {
      m.DropSurface();
      return nullptr;
    }
    m.wrapped = m.bitmap;
    PrinterDc &dc = *m.ctx;
    dc.hsurf = m.hsurf;
    dc.surface = m.so;
    dc.displayClip = {0, 0, b->size.cx, b->size.cy};
    dc.gdiInfo.ulHorzRes = (ULONG)b->size.cx;
    dc.gdiInfo.ulVertRes = (ULONG)b->size.cy;
    dc.gdiInfo.cBitsPixel = (ULONG)eng::FormatBits(b->format);
  }
  return m.ctx;
}

}  // namespace plat::gdi

using namespace plat::gdi;

WINBASEAPI HDC WINAPI CreateCompatibleDC(HDC hdc) {
  if (hdc && !DcOf(hdc) && !IsMemoryDc(hdc)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  HBITMAP stock = StockBitmap();
  std::lock_guard<std::mutex> g(plat::gdi::gLock);
  plat::gdi::gNext += 4;
  MemoryDc dc;
  dc.bitmap = stock;
  plat::gdi::gDcs[plat::gdi::gNext] = dc;
  return (HDC)plat::gdi::gNext;
}

WINBASEAPI HBITMAP WINAPI CreateCompatibleBitmap(HDC hdc, int cx, int cy) {
  using namespace plat::gdi;
  ULONG format = BMF_32BPP;
  if (IsMemoryDc(hdc)) {
    std::shared_ptr<Bitmap> b = MemoryDcBitmap(hdc);
    if (b) format = b->format;
  } else if (std::shared_ptr<PrinterDc> dc = DcOf(hdc)) {
    if (dc->surface) format = dc->surface->iBitmapFormat;
  } else {
    return nullptr;
  }
  if (cx < 0 || cy < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // No pixels: a 1 x 1 monochrome bitmap, as Windows makes one.
  if (!cx || !cy) cx = cy = 1, format = BMF_1BPP;
  uint64_t stride = plat::eng::FormatStride(format, (uint64_t)cx);
  if (!stride || stride * (uint64_t)cy > kMaxSectionBytes) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  auto b = std::make_shared<Bitmap>();
  b->format = format;
  b->size = {cx, cy};
  b->stride = (LONG)stride;
  try {
    b->bits.assign(stride * (uint64_t)cy, 0);
  } catch (...) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  if (format == BMF_1BPP) b->colors = {0x000000, 0xFFFFFF};
  if (format == BMF_4BPP || format == BMF_8BPP) {
    int bits = format == BMF_4BPP ? 4 : 8;
    const plat::eng::Palette &p = plat::eng::DefaultPalette(bits);
    for (ULONG i = 0; i < (1u << bits); ++i) {
      ULONG rgb = plat::eng::PaletteColor(p, i, bits);
      b->colors.push_back(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
    }
  }
  return (HBITMAP)AddBitmap(std::move(b));
}

WINBASEAPI HBITMAP WINAPI CreateDIBSection(HDC hdc, const BITMAPINFO *pbmi, UINT usage, VOID **ppvBits,
                                           HANDLE hSection, DWORD offset) {
  (void)hdc;
  (void)offset;
  auto fail = [&](DWORD e) -> HBITMAP {
    if (ppvBits) *ppvBits = nullptr;
    SetLastError(e);
    return nullptr;
  };
  if (!pbmi || usage != DIB_RGB_COLORS || hSection) return fail(ERROR_INVALID_PARAMETER);
  const BITMAPINFOHEADER &h = pbmi->bmiHeader;
  DibLayout dib;
  if (!DibLayoutOf(h, true, dib)) return fail(ERROR_INVALID_PARAMETER);
  if (dib.stride * (uint64_t)dib.height > kMaxSectionBytes) return fail(ERROR_NOT_ENOUGH_MEMORY);
  auto b = std::make_shared<Bitmap>();
  b->format = dib.format;
  b->size = {dib.width, (LONG)dib.height};
  b->stride = (LONG)dib.stride;
  b->bottomUp = dib.bottomUp;
  try {
    b->bits.assign(dib.stride * dib.height, 0);
  } catch (...) {
    return fail(ERROR_NOT_ENOUGH_MEMORY);
  }
  const RGBQUAD *quads = (const RGBQUAD *)((const uint8_t *)pbmi + h.biSize);
  for (DWORD i = 0; i < dib.colorCount; ++i)
    b->colors.push_back(quads[i].rgbRed | ((ULONG)quads[i].rgbGreen << 8) | ((ULONG)quads[i].rgbBlue << 16));
  void *bits = b->bits.data();
  HBITMAP hbm = (HBITMAP)AddBitmap(std::move(b));
  if (ppvBits) *ppvBits = bits;
  return hbm;
}
