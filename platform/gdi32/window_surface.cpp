// The surfaces of top-level windows and the device contexts that draw into them. A surface is
// an engine bitmap of 32 bits a pixel; a window context is a context of the machine's own kind
// (as printer contexts are) with the surface as its device surface and nothing hooked, so every
// drawing call of the machine serves it and the engine draws. Its origin and clip place it on
// the part of the surface its window covers.
#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "platform/gdi32/dc_paths.h"
#include "platform/gdi32/printer_dc.h"
#include "platform/internal/engine.h"
#include "platform/internal/handle_table.h"
#include "platform/internal/window_surface.h"

namespace plat::gdi {

namespace {

// The machine draws windows up to this size (the largest window a dialog template can ask for
// fits many times).
constexpr int kMaxSide = 16384;

// The pixel buffers of surfaces that went, kept for the next surfaces: a window's first paint
// then writes memory the process already has instead of faulting in fresh pages. A buffer holds
// `capacity` pixels; a surface takes the smallest one that fits, all of it blank.
class SpareBuffers {
 public:
  std::unique_ptr<uint32_t[]> Take(size_t pixels, size_t &capacity) {
    std::lock_guard<std::mutex> g(lock_);
    size_t best = kKept;
    for (size_t i = 0; i < count_; ++i)
      if (kept_[i].capacity >= pixels && (best == kKept || kept_[i].capacity < kept_[best].capacity)) best = i;
    if (best == kKept) {
      capacity = pixels;
      return std::unique_ptr<uint32_t[]>(new (std::nothrow) uint32_t[pixels]);
    }
    capacity = kept_[best].capacity;
    std::unique_ptr<uint32_t[]> taken = std::move(kept_[best].pixels);
    kept_[best] = std::move(kept_[--count_]);
    return taken;
  }
  // Keeps the buffer when it is not too large, in place of the oldest kept one when all places
  // are taken.
  void Give(std::unique_ptr<uint32_t[]> pixels, size_t capacity) {
    if (!pixels || capacity > kLargestKept) return;
    std::unique_ptr<uint32_t[]> dropped;  // freed outside the lock
    std::lock_guard<std::mutex> g(lock_);
    if (count_ == kKept) {
      dropped = std::move(kept_[0].pixels);
      for (size_t i = 1; i < kKept; ++i) kept_[i - 1] = std::move(kept_[i]);
      --count_;
    }
    kept_[count_++] = Kept{std::move(pixels), capacity};
  }

 private:
  static constexpr size_t kKept = 2;
  static constexpr size_t kLargestKept = (size_t)1024 * 1024;  // pixels: a screen's worth
  struct Kept {
    std::unique_ptr<uint32_t[]> pixels;
    size_t capacity = 0;
  };
  std::mutex lock_;
  Kept kept_[kKept];
  size_t count_ = 0;
};

// Never destroyed: surfaces still held at exit give their buffers back to it.
SpareBuffers &Spare() {
  static SpareBuffers *spare = new SpareBuffers;
  return *spare;
}

// A surface: its engine bitmap, freed when neither the window nor an open context holds it.
struct Surface {
  std::unique_ptr<uint32_t[]> pixels;  // the bitmap's bits, top row first
  size_t capacity = 0;                 // pixels the buffer holds
  HSURF hsurf = nullptr;
  SURFOBJ *so = nullptr;  // locked for the surface's life
  int width = 0, height = 0;
  BlankParts blank;
  ~Surface() {
    if (so) EngUnlockSurface(so);
    if (hsurf) EngDeleteSurface(hsurf);
    Spare().Give(std::move(pixels), capacity);
  }
  uint32_t *Row(int y) const { return (uint32_t *)((uint8_t *)so->pvScan0 + (ptrdiff_t)so->lDelta * y); }
};

std::mutex gLock;
std::map<uintptr_t, std::shared_ptr<Surface>> gSurfaces;           // by window
// The surface of each open context, by handle (a paint's context is opened and closed in turn).
plat::HandleTable<std::shared_ptr<Surface>> gOpen;

std::shared_ptr<Surface> MakeSurface(int w, int h) {
  auto s = std::make_shared<Surface>();
  s->pixels = Spare().Take((size_t)w * (size_t)h, s->capacity);
  if (!s->pixels) return nullptr;
  uint32_t *first = s->pixels.get();
  s->hsurf = (HSURF)EngCreateBitmap(SIZEL{w, h}, w * 4, BMF_32BPP, BMF_TOPDOWN, first);
  if (!s->hsurf) return nullptr;
  s->so = EngLockSurface(s->hsurf);
  if (!s->so) return nullptr;
  s->width = w;
  s->height = h;
  // A new surface is white, as a window whose background was never erased shows nothing; its
  // pixels are made so as drawing reaches them.
  s->blank.Reset(s->so);
  return s;
}

// The blank parts of a list of them may split into many small ones; past this many, they are
// made white at once.
constexpr size_t kMostBlankParts = 64;

// Adds the parts of `a` outside `b` to `out`.
void AddOutside(const RECTL &a, const RECTL &b, std::vector<RECTL> &out) {
  const RECTL i = eng::Cut(a, b);
  if (eng::Empty(i)) {
    out.push_back(a);
    return;
  }
  if (a.top < i.top) out.push_back({a.left, a.top, a.right, i.top});
  if (i.bottom < a.bottom) out.push_back({a.left, i.bottom, a.right, a.bottom});
  if (a.left < i.left) out.push_back({a.left, i.top, i.left, i.bottom});
  if (i.right < a.right) out.push_back({i.right, i.top, a.right, i.bottom});
}

int64_t Area(const RECTL &r) {
  return eng::Empty(r) ? 0 : (int64_t)(r.right - r.left) * (r.bottom - r.top);
}

void FillWhite(SURFOBJ *so, const RECTL &r) {
  for (LONG y = r.top; y < r.bottom; ++y)
    eng::FillPixels32((uint32_t *)((uint8_t *)so->pvScan0 + (ptrdiff_t)so->lDelta * y) + r.left,
                      (size_t)(r.right - r.left), 0x00FFFFFFu);
}

}  // namespace

void BlankParts::Reset(SURFOBJ *so) {
  std::lock_guard<std::mutex> g(lock_);
  so_ = so;
  rects_.assign(1, RECTL{0, 0, so->sizlBitmap.cx, so->sizlBitmap.cy});
  any_.store(true, std::memory_order_release);
  same_ = {};
  known_.store(false, std::memory_order_release);
}

void BlankParts::Whiten(const RECTL &bounds) {
  if (!Any()) return;
  std::lock_guard<std::mutex> g(lock_);
  TakeOff(bounds, true);
}

void BlankParts::WhitenAll() {
  if (!Any()) return;
  std::lock_guard<std::mutex> g(lock_);
  WhitenLeft();
}

void BlankParts::Covered(const RECTL &r) {
  if (!Any() || eng::Empty(r)) return;
  std::lock_guard<std::mutex> g(lock_);
  TakeOff(r, false);
}

void BlankParts::Drawn(const RECTL &bounds) {
  if (!known_.load(std::memory_order_acquire)) return;
  std::lock_guard<std::mutex> g(lock_);
  NarrowLocked(bounds);
}

void BlankParts::TakeOff(const RECTL &r, bool whiten) {
  // A rectangle that meets no blank part changes nothing.
  if (std::none_of(rects_.begin(), rects_.end(), [&](const RECTL &b) { return !eng::Empty(eng::Cut(b, r)); }))
    return;
  std::vector<RECTL> &left = scratch_;  // the list's storage kept from call to call
  left.clear();
  for (const RECTL &b : rects_) {
    if (const RECTL i = eng::Cut(b, r); whiten && !eng::Empty(i)) FillWhite(so_, i);
    AddOutside(b, r, left);
  }
  rects_.swap(left);
  if (rects_.size() > kMostBlankParts) WhitenLeft();
  if (rects_.empty()) any_.store(false, std::memory_order_release);
}

void BlankParts::WhitenLeft() {
  for (const RECTL &r : rects_) FillWhite(so_, r);
  rects_.clear();
  any_.store(false, std::memory_order_release);
}

bool BlankParts::HoldsLocked(const RECTL &bounds, ULONG value) const {
  return known_.load(std::memory_order_relaxed) && value == sameValue_ && bounds.left >= same_.left &&
         bounds.top >= same_.top && bounds.right <= same_.right && bounds.bottom <= same_.bottom;
}

void BlankParts::SetLocked(const RECTL &bounds, const RECTL *rects, size_t count, ULONG value) {
  for (size_t k = 0; k < count; ++k) {
    const RECTL r = eng::Cut(rects[k], bounds);
    if (eng::Empty(r)) continue;
    if (Any()) TakeOff(r, false);
    const bool known = known_.load(std::memory_order_relaxed);
    if (known && value == sameValue_) {
      if (Area(r) > Area(same_)) same_ = r;  // both hold the value: the larger is kept
      continue;
    }
    if (known) NarrowLocked(r);
    if (!known_.load(std::memory_order_relaxed) || Area(r) > Area(same_)) {
      same_ = r;
      sameValue_ = value;
      known_.store(true, std::memory_order_release);
    }
  }
}

void BlankParts::NarrowLocked(const RECTL &r) {
  const RECTL a = same_, i = eng::Cut(a, r);
  if (eng::Empty(i)) return;
  // The bands above and below `r`, and the parts left and right of it between them.
  const RECTL parts[] = {{a.left, a.top, a.right, i.top},
                         {a.left, i.bottom, a.right, a.bottom},
                         {a.left, i.top, i.left, i.bottom},
                         {i.right, i.top, a.right, i.bottom}};
  RECTL largest{};
  for (const RECTL &p : parts)
    if (Area(p) > Area(largest)) largest = p;
  same_ = largest;
  known_.store(Area(largest) > 0, std::memory_order_release);
}

HDC WindowDcOpen(HWND top, int surfaceWidth, int surfaceHeight, POINT origin, const RECT &clip) {
  if (!top || surfaceWidth < 1 || surfaceHeight < 1 || surfaceWidth > kMaxSide || surfaceHeight > kMaxSide) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  std::shared_ptr<Surface> s;
  {
    std::lock_guard<std::mutex> g(gLock);
    std::shared_ptr<Surface> &slot = gSurfaces[(uintptr_t)top];
    if (!slot || slot->width != surfaceWidth || slot->height != surfaceHeight) {
      std::shared_ptr<Surface> made = MakeSurface(surfaceWidth, surfaceHeight);
      if (!made) {
        if (!slot) gSurfaces.erase((uintptr_t)top);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
      }
      if (slot) {
        int w = std::min(slot->width, surfaceWidth), h = std::min(slot->height, surfaceHeight);
        slot->blank.WhitenAll();
        for (int y = 0; y < h; ++y) memcpy(made->Row(y), slot->Row(y), (size_t)w * 4);
        made->blank.Covered(RECTL{0, 0, w, h});
      }
      slot = made;
    }
    s = slot;
  }
  auto dc = std::make_shared<PrinterDc>();
  dc->display = true;
  dc->displayOrigin = {origin.x, origin.y};
  dc->displayClip = {std::max<LONG>(clip.left, 0), std::max<LONG>(clip.top, 0),
                     std::min<LONG>(clip.right, surfaceWidth), std::min<LONG>(clip.bottom, surfaceHeight)};
  if (dc->displayClip.right < dc->displayClip.left) dc->displayClip.right = dc->displayClip.left;
  if (dc->displayClip.bottom < dc->displayClip.top) dc->displayClip.bottom = dc->displayClip.top;
  dc->hsurf = s->hsurf;
  dc->surface = s->so;
  dc->blank = std::shared_ptr<BlankParts>(s, &s->blank);
  dc->pageOpen = true;
  GDIINFO &gi = dc->gdiInfo;
  gi.ulVersion = 0x4000;
  gi.ulTechnology = DT_RASDISPLAY;
  gi.ulHorzRes = 1024;  // the screen's size, as a window's context reports it
  gi.ulVertRes = 768;
  gi.ulHorzSize = 271;  // millimetres at 96 dots an inch
  gi.ulVertSize = 203;
  gi.ulLogPixelsX = gi.ulLogPixelsY = 96;
  gi.cBitsPixel = 32;
  gi.cPlanes = 1;
  gi.ulNumColors = (ULONG)-1;
  gi.ulAspectX = gi.ulAspectY = 36;
  gi.ulAspectXY = 51;
  gi.szlPhysSize = {0, 0};
  dc->font = GetStockObject(SYSTEM_FONT);
  dc->fonts.ShareAmongScreenContexts();
  dc->brush = GetStockObject(WHITE_BRUSH);
  dc->textColor = 0;
  dc->bkColor = 0xFFFFFF;
  HDC hdc = AddDisplayContext(dc);
  std::lock_guard<std::mutex> g(gLock);
  gOpen.Add((uintptr_t)hdc, std::move(s));
  return hdc;
}

bool WindowDcClose(HDC hdc) {
  std::shared_ptr<PrinterDc> dc = DcOf(hdc);
  if (!dc || !RemoveDisplayContext(hdc)) return false;
  MarkSelected(dc->brush, -1);
  dc->brush = nullptr;
  ForgetPathState(hdc);
  std::lock_guard<std::mutex> g(gLock);
  gOpen.Erase((uintptr_t)hdc);
  return true;
}

bool IsWindowDc(HDC hdc) {
  std::lock_guard<std::mutex> g(gLock);
  return gOpen.Find((uintptr_t)hdc) != nullptr;
}

void WindowSurfaceFree(HWND top) {
  std::lock_guard<std::mutex> g(gLock);
  gSurfaces.erase((uintptr_t)top);
}

bool WindowSurfacePixels(HWND top, const uint32_t **pixels, int *width, int *height) {
  std::lock_guard<std::mutex> g(gLock);
  auto it = gSurfaces.find((uintptr_t)top);
  if (it == gSurfaces.end()) return false;
  it->second->blank.WhitenAll();
  if (pixels) *pixels = it->second->Row(0);
  if (width) *width = it->second->width;
  if (height) *height = it->second->height;
  return true;
}

}  // namespace plat::gdi
