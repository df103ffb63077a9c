// Memory device contexts and DIB sections: the sources of BitBlt and StretchBlt on a printer
// context. A memory context holds one bitmap at a time (at first a 1 x 1 monochrome one).
//
// Caveats: nothing is drawn on a memory context (the drawing calls refuse one); DIB sections
// only (no device-dependent bitmaps); a DIB section's colours are the ones it was made with.
#include <map>
#include <mutex>

#include "platform/gdi32/gdi_objects.h"
#include "platform/gdi32/printer_dc.h"
#include "platform/internal/engine.h"

namespace plat::gdi {

namespace {

struct MemoryDc {
  HGDIOBJ bitmap = nullptr;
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

bool MemoryDcSelect(HDC hdc, HGDIOBJ h, HGDIOBJ &was) {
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
    MarkSelected(was, -1);
    ++b->selected;
    MarkSelected(h, 1);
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
  gDcs.erase(it);
  return true;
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
  plat::gdi::gDcs[plat::gdi::gNext] = MemoryDc{stock};
  return (HDC)plat::gdi::gNext;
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
