// Engine surfaces, palettes, colour translations and the engine's small services (local time,
// code pages).
//
// Caveats: bitmaps live in the process's memory (no sections); EngCreateBitmap with caller bits
// takes the caller's row offset as it stands (negative for bottom-up rows, as Windows reads
// lWidth together with BMF_TOPDOWN).
#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <new>

#include "platform/internal/codepage.h"
#include "platform/internal/engine.h"
#include "windows.h"
#include "winddi.h"
#include "zeptsim/engine.h"

namespace plat::eng {

namespace {

// Guards the surface, palette and device maps and their handle counters. It is not recursive:
// SurfaceByHandle expects the caller to hold it, while SurfaceOf and AddSurface take it themselves
// and would deadlock if called with it held. Translations sit in gXlates, which is used without
// this lock.
std::mutex gHandleLock;
std::map<uintptr_t, Surface *> gSurfaces;  // by handle
// Each counter is raised by 4 before use, so the first surface is 0x5004, and deleting an object
// does not free its number for reuse. After 1024 surfaces the numbers reach the palettes' range;
// the separate maps keep the kinds apart.
uintptr_t gNextSurface = 0x5000;
std::map<uintptr_t, Palette *> gPalettes;  // by handle
uintptr_t gNextPalette = 0x6000;
Registry<Xlate> gXlates;
// Shared pointers, so erasing a handle drops only the map's own reference to the device.
std::map<uintptr_t, std::shared_ptr<Device>> gDeviceHandles;
uintptr_t gNextDevice = 0x7000;

// Largest bitmap the engine makes: 1 GiB of bits.
constexpr uint64_t kMaxBitmapBytes = 1ull << 30;
// The test state's lower limit on the bits the engine allocates (0: none).
std::atomic<uint64_t> gBitmapLimit{0};

struct FormatRow {
  ULONG format;
  int bits;
};
// The list of pixel formats the engine accepts: FormatBits returns 0 for anything else, and the
// create calls refuse it. A new row here also needs a case in GetPixel and PutPixel.
constexpr FormatRow kFormats[] = {
    {BMF_1BPP, 1}, {BMF_4BPP, 4}, {BMF_8BPP, 8}, {BMF_16BPP, 16}, {BMF_24BPP, 24}, {BMF_32BPP, 32},
};

// The caller must hold gHandleLock. A surface deleted while still locked remains in the map, but
// is reported here as unknown.
Surface *SurfaceByHandle(HSURF h) {
  auto it = gSurfaces.find((uintptr_t)h);
  return it == gSurfaces.end() || it->second->deleted ? nullptr : it->second;
}

// Gives the map ownership of the surface. Callers fill in the other fields first, because other
// threads can find the surface as soon as it is in the map.
HSURF AddSurface(Surface *s) {
  std::lock_guard<std::mutex> g(gHandleLock);
  gNextSurface += 4;
  HSURF h = (HSURF)gNextSurface;
  s->so.hsurf = h;
  s->so.iUniq = NextUniq();
  gSurfaces[(uintptr_t)h] = s;
  return h;
}

Palette gDefault1{PAL_INDEXED, {0x000000, 0xFFFFFF}, {0, 0, 0}};
// 16 standard colours, entries 0x00BBGGRR.
Palette gDefault4{PAL_INDEXED,
                  {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
                   0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF},
                  {0, 0, 0}};
// Entry bits are RRRGGGBB, each part stretched to 0..255. Index 0x25 has red 1, green 1 and blue
// 1, giving 36, 36 and 85, stored as 0x552424 with red lowest.
Palette MakeCube() {
  Palette p{PAL_INDEXED, {}, {0, 0, 0}};
  for (ULONG i = 0; i < 256; ++i) {
    ULONG r = ((i >> 5) & 7) * 255 / 7, g = ((i >> 2) & 7) * 255 / 7, b = (i & 3) * 255 / 3;
    p.colors.push_back(r | (g << 8) | (b << 16));
  }
  return p;
}
Palette gDefault8 = MakeCube();
Palette gDefaultDeep{PAL_BGR, {}, {0, 0, 0}};

// Exchanges the lowest and third bytes and clears the top one, turning 0x123456 into 0x563412.
// Applied twice it gives back the 24-bit value, so it serves both directions between palette
// entries and 0x00RRGGBB.
ULONG Swap02(ULONG c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }

}  // namespace

// Skips 0 when the counter wraps round. It is atomic because AddSurface calls it under gHandleLock
// and ZeptEngCreateXlate without it.
ULONG NextUniq() {
  static std::atomic<ULONG> n{1};
  ULONG v = n++;
  return v ? v : n++;
}

// The first entry with this index wins; null means that the library did not list the function.
PFN Device::Hook(ULONG index) const {
  for (const DRVFN &f : hooks)
    if (f.iFunc == index) return f.pfn;
  return nullptr;
}

int FormatBits(ULONG format) {
  for (const FormatRow &r : kFormats)
    if (r.format == format) return r.bits;
  return 0;
}

// Bytes in a row rounded up to a multiple of four: 5 pixels of 24 bits are 120 bits, so 16 bytes.
// Returns 0 for an unknown format or a row too long for a signed 32-bit offset, which lDelta
// needs.
uint64_t FormatStride(ULONG format, uint64_t width) {
  int bits = FormatBits(format);
  if (!bits || width > 0x7FFFFFFF) return 0;
  uint64_t stride = (width * bits + 31) / 32 * 4;
  return stride > 0x7FFFFFFF ? 0 : stride;
}

// Finds the surface by comparing addresses, so an unknown pointer is not dereferenced. Unlike
// SurfaceByHandle, it also finds surfaces deleted while locked. The result is used after
// gHandleLock is released, so the caller's own lock on the surface must keep it alive.
Surface *SurfaceOf(SURFOBJ *so) {
  if (!so) return nullptr;
  std::lock_guard<std::mutex> g(gHandleLock);
  for (auto &kv : gSurfaces)
    if (&kv.second->so == so) return kv.second;
  return nullptr;
}

// The lookup comes first so that the fields of an unknown pointer are not read.
bool IsDrawable(SURFOBJ *so) {
  Surface *s = SurfaceOf(so);
  return s && so->iType == STYPE_BITMAP && FormatBits(so->iBitmapFormat) && so->pvScan0;
}

// Does no bounds check: callers must clip x and y to the bitmap. Rows are counted from pvScan0,
// the top row, and lDelta is negative for bottom-up bitmaps, hence the signed arithmetic.
ULONG GetPixel(const SURFOBJ *so, LONG x, LONG y) {
  const uint8_t *row = (const uint8_t *)so->pvScan0 + (ptrdiff_t)y * so->lDelta;
  switch (so->iBitmapFormat) {
    // The leftmost pixel is the highest bit: x = 10 reads byte 1, shifted right by 5. In the 4-bit
    // case below, even x is likewise the high half of the byte.
    case BMF_1BPP: return (row[x >> 3] >> (7 - (x & 7))) & 1;
    case BMF_4BPP: return (x & 1) ? row[x >> 1] & 0xF : row[x >> 1] >> 4;
    case BMF_8BPP: return row[x];
    case BMF_16BPP: return row[2 * x] | (row[2 * x + 1] << 8);
    case BMF_24BPP: return row[3 * x] | (row[3 * x + 1] << 8) | ((ULONG)row[3 * x + 2] << 16);
    case BMF_32BPP: {
      ULONG v;
      memcpy(&v, row + 4 * x, 4);
      return v;
    }
  }
  return 0;
}

// Bits of v above the pixel's depth are dropped. The 1- and 4-bit formats rewrite a whole byte to
// keep the neighbouring pixels, so two threads must not write pixels that share a byte. Bounds are
// the caller's duty, as in GetPixel.
void PutPixel(SURFOBJ *so, LONG x, LONG y, ULONG v) {
  uint8_t *row = (uint8_t *)so->pvScan0 + (ptrdiff_t)y * so->lDelta;
  switch (so->iBitmapFormat) {
    case BMF_1BPP: {
      uint8_t bit = 0x80 >> (x & 7);
      row[x >> 3] = (v & 1) ? row[x >> 3] | bit : row[x >> 3] & ~bit;
      break;
    }
    case BMF_4BPP:
      row[x >> 1] = (x & 1) ? (row[x >> 1] & 0xF0) | (v & 0xF) : (row[x >> 1] & 0x0F) | ((v & 0xF) << 4);
      break;
    case BMF_8BPP: row[x] = (uint8_t)v; break;
    case BMF_16BPP: row[2 * x] = (uint8_t)v; row[2 * x + 1] = (uint8_t)(v >> 8); break;
    case BMF_24BPP:
      row[3 * x] = (uint8_t)v;
      row[3 * x + 1] = (uint8_t)(v >> 8);
      row[3 * x + 2] = (uint8_t)(v >> 16);
      break;
    case BMF_32BPP: memcpy(row + 4 * x, &v, 4); break;
  }
}

// Gives the same values as GetPixel for n pixels, choosing the format once for the row. The 1- and
// 4-bit formats leave the switch and go pixel by pixel. Neither x nor n may be negative, since the
// 32-bit case converts both to size_t.
void ReadRow(const SURFOBJ *so, LONG x, LONG y, LONG n, ULONG *out) {
  const uint8_t *row = (const uint8_t *)so->pvScan0 + (ptrdiff_t)y * so->lDelta;
  switch (so->iBitmapFormat) {
    case BMF_8BPP:
      for (LONG i = 0; i < n; ++i) out[i] = row[x + i];
      return;
    case BMF_16BPP:
      for (LONG i = 0, b = 2 * x; i < n; ++i, b += 2) out[i] = row[b] | (row[b + 1] << 8);
      return;
    case BMF_24BPP:
      for (LONG i = 0, b = 3 * x; i < n; ++i, b += 3)
        out[i] = row[b] | (row[b + 1] << 8) | ((ULONG)row[b + 2] << 16);
      return;
    case BMF_32BPP: memcpy(out, row + 4 * (size_t)x, 4 * (size_t)n); return;
  }
  for (LONG i = 0; i < n; ++i) out[i] = GetPixel(so, x + i, y);
}

// The counterpart of ReadRow, with the same preconditions; the result matches PutPixel on each
// pixel.
void WriteRow(SURFOBJ *so, LONG x, LONG y, LONG n, const ULONG *in) {
  uint8_t *row = (uint8_t *)so->pvScan0 + (ptrdiff_t)y * so->lDelta;
  switch (so->iBitmapFormat) {
    case BMF_8BPP:
      for (LONG i = 0; i < n; ++i) row[x + i] = (uint8_t)in[i];
      return;
    case BMF_16BPP:
      for (LONG i = 0, b = 2 * x; i < n; ++i, b += 2) row[b] = (uint8_t)in[i], row[b + 1] = (uint8_t)(in[i] >> 8);
      return;
    case BMF_24BPP:
      for (LONG i = 0, b = 3 * x; i < n; ++i, b += 3) {
        row[b] = (uint8_t)in[i];
        row[b + 1] = (uint8_t)(in[i] >> 8);
        row[b + 2] = (uint8_t)(in[i] >> 16);
      }
      return;
    case BMF_32BPP: memcpy(row + 4 * (size_t)x, in, 4 * (size_t)n); return;
  }
  for (LONG i = 0; i < n; ++i) PutPixel(so, x + i, y, in[i]);
}

// Returns a reference to a shared palette, used where no palette handle was given. The deep one
// has no masks, so at 16 bits PaletteColor and PaletteNearest supply their own.
const Palette &DefaultPalette(int bits) {
  switch (bits) {
    case 1: return gDefault1;
    case 4: return gDefault4;
    case 8: return gDefault8;
    default: return gDefaultDeep;
  }
}

// Turns a pixel value into 0x00RRGGBB, the common form between two palettes. An index past the end
// of the table gives black.
ULONG PaletteColor(const Palette &p, ULONG index, int bits) {
  if (p.mode == PAL_INDEXED) return index < p.colors.size() ? Swap02(p.colors[index]) : 0;
  if (p.mode == PAL_RGB) return Swap02(index & 0xFFFFFF);
  if (p.mode == PAL_BITFIELDS || bits == 16) {
    ULONG m[3] = {p.masks[0], p.masks[1], p.masks[2]};
    // No red mask means the 5-5-5 layout; this is how the default palette gets its meaning at 16
    // bits.
    if (!m[0]) m[0] = 0x7C00, m[1] = 0x03E0, m[2] = 0x001F;
    ULONG out = 0;
    for (int c = 0; c < 3; ++c) {
      ULONG mask = m[c];
      if (!mask) continue;
      int shift = __builtin_ctz(mask);
      ULONG max = mask >> shift, v = (index & mask) >> shift;
      // Scales the field to 0..255 and places red at bit 16, green at 8 and blue at 0. A 5-bit red
      // of 16 becomes 16 * 255 / 31 = 131.
      out |= (max ? v * 255 / max : 0) << (16 - 8 * c);
    }
    return out;
  }
  return index & 0xFFFFFF;  // PAL_BGR and the deep default: 0x00RRGGBB already
}

// The way back from PaletteColor: takes 0x00RRGGBB and returns a pixel value or a palette index.
// The masks chosen here must match those of PaletteColor, or colours would shift on a round trip.
ULONG PaletteNearest(const Palette &p, ULONG rgb, int bits) {
  rgb &= 0xFFFFFF;
  if (p.mode == PAL_INDEXED) {
    ULONG best = 0;
    // -1 means that no entry has been measured yet. The strict comparison below gives a tie to the
    // lowest index, and an empty palette yields 0.
    long bestDist = -1;
    for (ULONG i = 0; i < p.colors.size(); ++i) {
      ULONG c = Swap02(p.colors[i]);
      long dr = (long)(c >> 16) - (long)(rgb >> 16), dg = (long)((c >> 8) & 0xFF) - (long)((rgb >> 8) & 0xFF),
           db = (long)(c & 0xFF) - (long)(rgb & 0xFF);
      long d = dr * dr + dg * dg + db * db;
      if (bestDist < 0 || d < bestDist) bestDist = d, best = i;
    }
    return best;
  }
  if (p.mode == PAL_RGB) return Swap02(rgb);
  if (p.mode == PAL_BITFIELDS || bits == 16) {
    ULONG m[3] = {p.masks[0], p.masks[1], p.masks[2]};
    if (!m[0]) m[0] = 0x7C00, m[1] = 0x03E0, m[2] = 0x001F;
    ULONG out = 0;
    for (int c = 0; c < 3; ++c) {
      if (!m[c]) continue;
      int shift = __builtin_ctz(m[c]);
      ULONG max = m[c] >> shift, v = (rgb >> (16 - 8 * c)) & 0xFF;
      // Adding 127 rounds to the nearest step, which undoes the truncation in PaletteColor: 131 on
      // a 5-bit field is (4061 + 127) / 255 = 16 again, where plain division would give 15.
      out |= ((v * max + 127) / 255) << shift;
    }
    return out;
  }
  return rgb;
}

// Only a registered address is cast, so a translation made elsewhere yields null. The cast relies
// on xo lying at the start of Xlate, as ZeptEngCreateXlate hands out &x->xo.
Xlate *XlateOf(XLATEOBJ *xo) { return gXlates.Has(xo) ? reinterpret_cast<Xlate *>(xo) : nullptr; }

// Tries the cheapest way first: unchanged, then table, then a conversion through RGB. The first
// two need only the object's public fields, so they also work for an unregistered object.
ULONG XlateColor(XLATEOBJ *xo, ULONG v) {
  if (!xo || (xo->flXlate & XO_TRIVIAL)) return v;
  if ((xo->flXlate & XO_TABLE) && xo->pulXlate) return v < xo->cEntries ? xo->pulXlate[v] : 0;
  Xlate *x = XlateOf(xo);
  if (!x) return v;
  return PaletteNearest(x->dst, PaletteColor(x->src, v, x->srcBits), x->dstBits);
}

}  // namespace plat::eng

using namespace plat::eng;

// ---- Surfaces --------------------------------------------------------------------------------

ENGAPI HBITMAP APIENTRY EngCreateBitmap(SIZEL sizl, LONG lWidth, ULONG iFormat, FLONG fl, PVOID pvBits) {
  int bits = FormatBits(iFormat);
  if (!bits || sizl.cx <= 0 || sizl.cy <= 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  uint64_t minStride = FormatStride(iFormat, (uint64_t)sizl.cx);
  // Only the size of lWidth counts; the row direction comes from BMF_TOPDOWN below. Widening to 64
  // bits before negating keeps the lowest LONG value from overflowing. Without caller bits lWidth
  // is ignored.
  uint64_t stride = pvBits ? (uint64_t)(lWidth < 0 ? -(int64_t)lWidth : lWidth) : minStride;
  // A caller's row offset must hold a row; the engine's own rows are DWORD aligned.
  if (!minStride || (pvBits && stride < (uint64_t)(sizl.cx * (uint64_t)bits + 7) / 8) ||
      stride * (uint64_t)sizl.cy > kMaxBitmapBytes) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  Surface *s = new (std::nothrow) Surface;
  if (!s) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  uint64_t size = stride * (uint64_t)sizl.cy;
  uint64_t limit = gBitmapLimit.load();
  // The settable limit covers only bits the engine allocates; caller memory is held to
  // kMaxBitmapBytes alone.
  if (!pvBits && limit && size > limit) {
    delete s;
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  uint8_t *base;
  if (pvBits) {
    base = (uint8_t *)pvBits;
  } else {
    try {
      // The bits are zeroed even when BMF_NOZEROINIT is given. A failed allocation throws, and is
      // caught here so that the caller sees an error code; the surface is not in the map yet and
      // must be freed by hand.
      s->own.assign(size, 0);
    } catch (...) {
      delete s;
      SetLastError(ERROR_NOT_ENOUGH_MEMORY);
      return nullptr;
    }
    base = s->own.data();
  }
  bool topDown = (fl & BMF_TOPDOWN) != 0;
  s->so.sizlBitmap = sizl;
  s->so.cjBits = (ULONG)size;
  s->so.pvBits = base;
  // Bottom-up bitmaps have their top row last in memory. With 3 rows of 8 bytes, pvScan0 is base +
  // 16 and lDelta is -8, so row 2 lands on base.
  s->so.pvScan0 = topDown ? base : base + (size - stride);
  s->so.lDelta = topDown ? (LONG)stride : -(LONG)stride;
  s->so.iBitmapFormat = iFormat;
  s->so.iType = STYPE_BITMAP;
  s->so.fjBitmap = (USHORT)(fl & (BMF_TOPDOWN | BMF_NOZEROINIT | BMF_DONTCACHE | BMF_USERMEM));
  return (HBITMAP)AddSurface(s);
}

ENGAPI HSURF APIENTRY EngCreateDeviceSurface(DHSURF dhsurf, SIZEL sizl, ULONG iFormatCompat) {
  if (sizl.cx <= 0 || sizl.cy <= 0 || !FormatBits(iFormatCompat)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  Surface *s = new (std::nothrow) Surface;
  if (!s) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  s->so.dhsurf = dhsurf;
  s->so.sizlBitmap = sizl;
  s->so.iBitmapFormat = iFormatCompat;
  // This type makes IsDrawable refuse the surface: the engine allocates no bits for it.
  s->so.iType = STYPE_DEVICE;
  return AddSurface(s);
}

ENGAPI BOOL APIENTRY EngAssociateSurface(HSURF hsurf, HDEV hdev, FLONG flHooks) {
  std::lock_guard<std::mutex> g(gHandleLock);
  Surface *s = SurfaceByHandle(hsurf);
  auto dev = gDeviceHandles.find((uintptr_t)hdev);
  // Everything is checked before the surface is touched, so a failed call leaves its old device
  // and hooks in place.
  if (!s || dev == gDeviceHandles.end() || (flHooks & ~HOOK_FLAGS)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  s->device = dev->second;
  s->hooks = flHooks;
  s->so.hdev = hdev;
  // A copy taken now: a later ZeptEngSetDevicePdev changes the device but not this field.
  s->so.dhpdev = dev->second->dhpdev;
  return TRUE;
}

ENGAPI BOOL APIENTRY EngMarkBandingSurface(HSURF hsurf) {
  std::lock_guard<std::mutex> g(gHandleLock);
  Surface *s = SurfaceByHandle(hsurf);
  if (!s) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  s->banding = true;
  return TRUE;
}

ENGAPI SURFOBJ *APIENTRY EngLockSurface(HSURF hsurf) {
  std::lock_guard<std::mutex> g(gHandleLock);
  Surface *s = SurfaceByHandle(hsurf);
  if (!s) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // Locks are counted, so each successful call needs its own EngUnlockSurface.
  ++s->locks;
  return &s->so;
}

ENGAPI VOID APIENTRY EngUnlockSurface(SURFOBJ *pso) {
  std::lock_guard<std::mutex> g(gHandleLock);
  for (auto it = gSurfaces.begin(); it != gSurfaces.end(); ++it) {
    Surface *s = it->second;
    // An unknown surface, or one with no lock outstanding, is passed over, and the call then does
    // nothing.
    if (&s->so != pso || s->locks == 0) continue;
    --s->locks;
    // The last unlock completes a deletion that EngDeleteSurface had to put off. The return below
    // matters, as the iterator is invalid after the erase.
    if (s->deleted && s->locks == 0) {
      gSurfaces.erase(it);
      delete s;
    }
    return;
  }
}

// A surface deleted while locked stays readable through its lock until the last unlock.
ENGAPI BOOL APIENTRY EngDeleteSurface(HSURF hsurf) {
  std::lock_guard<std::mutex> g(gHandleLock);
  auto it = gSurfaces.find((uintptr_t)hsurf);
  if (it == gSurfaces.end() || it->second->deleted) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  Surface *s = it->second;
  // Set before the lock count is looked at: from here on SurfaceByHandle hides the surface, so no
  // new locks can be taken and the count can only fall. A second delete fails with
  // ERROR_INVALID_HANDLE.
  s->deleted = true;
  if (s->locks == 0) {
    gSurfaces.erase(it);
    delete s;
  }
  return TRUE;
}

// ---- Palettes and translations ---------------------------------------------------------------

ENGAPI HPALETTE APIENTRY EngCreatePalette(ULONG iMode, ULONG cColors, ULONG *pulColors, FLONG flRed,
                                          FLONG flGreen, FLONG flBlue) {
  Palette p;
  p.mode = iMode;
  switch (iMode) {
    case PAL_INDEXED:
      if (cColors == 0 || cColors > 65536) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
      }
      p.colors.assign(cColors, 0);
      // The colours are copied, so the caller's array need not outlive the call. Without an array
      // all entries stay 0, which is black.
      if (pulColors) std::copy(pulColors, pulColors + cColors, p.colors.begin());
      break;
    case PAL_BITFIELDS:
      if (!flRed || !flGreen || !flBlue) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
      }
      p.masks[0] = flRed, p.masks[1] = flGreen, p.masks[2] = flBlue;
      break;
    case PAL_RGB:
    case PAL_BGR:
    case PAL_CMYK:
      break;
    default:
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
  }
  std::lock_guard<std::mutex> g(gHandleLock);
  gNextPalette += 4;
  gPalettes[gNextPalette] = new Palette(std::move(p));
  return (HPALETTE)gNextPalette;
}

ENGAPI BOOL APIENTRY EngDeletePalette(HPALETTE hpal) {
  std::lock_guard<std::mutex> g(gHandleLock);
  auto it = gPalettes.find((uintptr_t)hpal);
  if (it == gPalettes.end()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // Translations built from this palette go on working, because ZeptEngCreateXlate copies both
  // palettes.
  delete it->second;
  gPalettes.erase(it);
  return TRUE;
}

ENGAPI ULONG APIENTRY XLATEOBJ_iXlate(XLATEOBJ *pxlo, ULONG iColor) {
  // An object that is not trivial, has no table and is not registered cannot be converted, and
  // gets 0xFFFFFFFF. A null object passes the colour through unchanged.
  if (pxlo && !(pxlo->flXlate & (XO_TRIVIAL | XO_TABLE)) && !XlateOf(pxlo)) return 0xFFFFFFFF;
  return XlateColor(pxlo, iColor);
}

ENGAPI ULONG *APIENTRY XLATEOBJ_piVector(XLATEOBJ *pxlo) {
  // The vector belongs to the translation and must not be used after ZeptEngDeleteXlate.
  return pxlo && (pxlo->flXlate & XO_TABLE) ? pxlo->pulXlate : nullptr;
}

ENGAPI ULONG APIENTRY XLATEOBJ_cGetPalette(XLATEOBJ *pxlo, ULONG iPal, ULONG cPal, ULONG *pPal) {
  Xlate *x = XlateOf(pxlo);
  if (!x || (iPal != XO_SRCPALETTE && iPal != XO_DESTPALETTE)) return 0;
  const Palette &p = iPal == XO_SRCPALETTE ? x->src : x->dst;
  // Only indexed palettes have entries to give; others return 0. A null pPal asks for the entry
  // count alone, otherwise at most cPal entries are copied and their number returned.
  if (p.mode != PAL_INDEXED) return 0;
  ULONG n = (ULONG)p.colors.size();
  if (!pPal) return n;
  n = std::min(n, cPal);
  for (ULONG i = 0; i < n; ++i) pPal[i] = Swap02(p.colors[i]);  // as RGB values, blue lowest
  return n;
}

// ---- Devices and translations of the machine's control interface ---------------------------

ZEPTSIMAPI HDEV ZeptEngCreateDevice(const DRVENABLEDATA *ded, DHPDEV dhpdev) {
  if (!ded || (ded->c && !ded->pdrvfn) || ded->c > 1024) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto dev = std::make_shared<Device>();
  // The function table is copied, so the caller's array may go away afterwards. A count of 0 with
  // a null table is accepted and gives a device without hooks.
  dev->hooks.assign(ded->pdrvfn, ded->pdrvfn + ded->c);
  dev->dhpdev = dhpdev;
  std::lock_guard<std::mutex> g(gHandleLock);
  gNextDevice += 4;
  gDeviceHandles[gNextDevice] = dev;
  return (HDEV)gNextDevice;
}

// Affects bitmaps created from now on; 0 lifts this limit, while kMaxBitmapBytes still applies.
ZEPTSIMAPI void ZeptEngSetBitmapLimit(ULONGLONG bytes) { gBitmapLimit = bytes; }

ZEPTSIMAPI BOOL ZeptEngSetDevicePdev(HDEV hdev, DHPDEV dhpdev) {
  std::lock_guard<std::mutex> g(gHandleLock);
  auto it = gDeviceHandles.find((uintptr_t)hdev);
  if (it == gDeviceHandles.end()) return FALSE;
  it->second->dhpdev = dhpdev;
  return TRUE;
}

ZEPTSIMAPI BOOL ZeptEngDeleteDevice(HDEV hdev) {
  std::lock_guard<std::mutex> g(gHandleLock);
  return gDeviceHandles.erase((uintptr_t)hdev) ? TRUE : FALSE;
}

ZEPTSIMAPI FLONG ZeptEngSurfaceHooks(HSURF hsurf) {
  std::lock_guard<std::mutex> g(gHandleLock);
  Surface *s = SurfaceByHandle(hsurf);
  // 0 stands both for an unknown handle and for a surface with no hooks.
  return s ? s->hooks : 0;
}

ZEPTSIMAPI BOOL ZeptEngSurfaceIsBanding(HSURF hsurf) {
  std::lock_guard<std::mutex> g(gHandleLock);
  Surface *s = SurfaceByHandle(hsurf);
  return s && s->banding;
}

ZEPTSIMAPI XLATEOBJ *ZeptEngCreateXlate(HPALETTE hpalSrc, ULONG srcFormat, HPALETTE hpalDst, ULONG dstFormat) {
  int sb = FormatBits(srcFormat), db = FormatBits(dstFormat);
  if (!sb || !db) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  Xlate *x = new Xlate;
  {
    std::lock_guard<std::mutex> g(gHandleLock);
    auto s = gPalettes.find((uintptr_t)hpalSrc), d = gPalettes.find((uintptr_t)hpalDst);
    if ((hpalSrc && s == gPalettes.end()) || (hpalDst && d == gPalettes.end())) {
      delete x;
      SetLastError(ERROR_INVALID_HANDLE);
      return nullptr;
    }
    // Palettes are copied under the lock, so a concurrent EngDeletePalette cannot pull them away.
    // A null handle selects the default palette for that depth.
    x->src = hpalSrc ? *s->second : DefaultPalette(sb);
    x->dst = hpalDst ? *d->second : DefaultPalette(db);
  }
  x->srcBits = sb, x->dstBits = db;
  x->xo.iUniq = NextUniq();
  x->xo.iSrcType = (USHORT)x->src.mode;
  x->xo.iDstType = (USHORT)x->dst.mode;
  // An indexed source has few possible values, so the nearest colours are searched once here and
  // each pixel then costs one lookup.
  if (x->src.mode == PAL_INDEXED) {
    for (size_t i = 0; i < x->src.colors.size(); ++i)
      x->table.push_back(PaletteNearest(x->dst, Swap02(x->src.colors[i]), db));
    x->xo.flXlate = XO_TABLE;
    x->xo.cEntries = (ULONG)x->table.size();
    // Taken only after the last push_back, since growing the vector moves its storage.
    x->xo.pulXlate = x->table.data();
  } else if (sb == db && x->src.mode == x->dst.mode && sb != 16) {
    // XlateColor will hand values through unchanged. 16-bit pairs are kept out and converted
    // through their masks, since two 16-bit layouts can share a mode.
    x->xo.flXlate = XO_TRIVIAL;
  }
  // Added to the flags already set, so a translation to one bit can still carry its table.
  if (db == 1) x->xo.flXlate |= XO_TO_MONO;
  // XlateOf recognises the object only once it is registered; without this, a translation with
  // neither table nor trivial flag would leave colours unconverted.
  gXlates.Add(x);
  return &x->xo;
}

ZEPTSIMAPI void ZeptEngDeleteXlate(XLATEOBJ *pxlo) {
  Xlate *x = reinterpret_cast<Xlate *>(pxlo);
  // Removal from the registry decides who frees the object, so a null, foreign or already deleted
  // pointer is ignored.
  if (pxlo && gXlates.Remove(x)) delete x;
}

// ---- Services --------------------------------------------------------------------------------

ENGAPI VOID APIENTRY EngQueryLocalTime(PENG_TIME_FIELDS ptf) {
  if (!ptf) return;
  SYSTEMTIME st;
  // One call supplies all the fields, so they describe the same moment.
  GetLocalTime(&st);
  ptf->usYear = st.wYear;
  ptf->usMonth = st.wMonth;
  ptf->usDay = st.wDay;
  ptf->usHour = st.wHour;
  ptf->usMinute = st.wMinute;
  ptf->usSecond = st.wSecond;
  ptf->usMilliseconds = st.wMilliseconds;
  ptf->usWeekday = st.wDayOfWeek;
}

ENGAPI VOID APIENTRY EngGetCurrentCodePage(PUSHORT OemCodePage, PUSHORT AnsiCodePage) {
  // Either pointer may be null when that code page is not wanted.
  if (OemCodePage) *OemCodePage = (USHORT)plat::OemCodePage();
  if (AnsiCodePage) *AnsiCodePage = (USHORT)plat::AnsiCodePage();
}

// Converts whole characters only: a double-byte character that does not fit is left out.
ENGAPI VOID APIENTRY EngUnicodeToMultiByteN(LPSTR MultiByteString, ULONG MaxBytesInMultiByteString,
                                            PULONG BytesInMultiByteString, PWSTR UnicodeString,
                                            ULONG BytesInUnicodeString) {
  std::string out;
  if (UnicodeString)
    out = plat::WideToAnsi(std::u16string_view(UnicodeString, BytesInUnicodeString / 2));
  // The whole string is converted first and then cut to the buffer. No terminator is added, and a
  // null buffer reports 0 bytes written, not the size needed.
  size_t n = MultiByteString ? plat::CodePageWholeCharPrefix(plat::AnsiCodePage(), out, MaxBytesInMultiByteString) : 0;
  if (n) memcpy(MultiByteString, out.data(), n);
  if (BytesInMultiByteString) *BytesInMultiByteString = (ULONG)n;
}

ENGAPI VOID APIENTRY EngMultiByteToUnicodeN(LPWSTR UnicodeString, ULONG MaxBytesInUnicodeString,
                                            PULONG BytesInUnicodeString, PCHAR MultiByteString,
                                            ULONG BytesInMultiByteString) {
  std::u16string out;
  if (MultiByteString) out = plat::AnsiToWide(std::string_view(MultiByteString, BytesInMultiByteString));
  // Sizes are in bytes but copying is in 16-bit units: a limit of 7 bytes allows 3 units, and 6 is
  // reported. As above, nothing is terminated and a null buffer gives 0.
  size_t n = UnicodeString ? std::min<size_t>(out.size(), MaxBytesInUnicodeString / 2) : 0;
  if (n) memcpy(UnicodeString, out.data(), n * 2);
  if (BytesInUnicodeString) *BytesInUnicodeString = (ULONG)(n * 2);
}
