// Printer device contexts inside the machine: the state of one context and the drawing calls a
// page records, shared by the document calls (printer_dc.cpp) and the drawing calls
// (dc_draw.cpp).
#pragma once
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "windows.h"
#include "winddi.h"
#include "winddiui.h"
#include "winspool.h"
#include "platform/gdi32/gdi_objects.h"

namespace plat::gdi {

struct PathCall;

// The parts of a window's surface nothing has drawn on since the surface was made: they show
// white. A new surface is not filled at once; a blank part is made white when a call that keeps
// or blends what lies under it (text, a transfer, an inverting fill) or a reader of the pixels
// reaches it, while a fill that sets every pixel it touches only takes what it covers off the
// list. A new window's frame and background fills then write its pixels once instead of twice.
//
// It also keeps one rectangle of the surface whose pixels are known to hold one value, the
// largest that the fills setting every pixel they touch have left: a fill of that value inside it
// would change no pixel and is left out (a page's background over the sheet's). Anything else
// drawn there narrows it, after drawing, to its largest part outside what was drawn.
class BlankParts {
 public:
  // All of `so` (a bitmap of 32 bits a pixel) is blank.
  void Reset(SURFOBJ *so);
  bool Any() const { return any_.load(std::memory_order_acquire); }
  // Makes the blank parts inside `bounds` (surface pixels) white: they are blank no longer.
  void Whiten(const RECTL &bounds);
  void WhitenAll();
  // `r` (surface pixels) was set by a fill whatever it held: no longer blank.
  void Covered(const RECTL &r);
  // A fill that sets each pixel of `rects` (cut to `bounds`, which holds them all) to `value`,
  // done by `fill` (false: not done, nothing changed). Left out, answering true, when the
  // rectangle known to hold `value` takes in all of `bounds`.
  template <class Fill>
  bool FillSet(const RECTL &bounds, const RECTL *rects, size_t count, ULONG value, Fill fill) {
    std::lock_guard<std::mutex> g(lock_);
    if (HoldsLocked(bounds, value)) return true;
    if (!fill()) return false;
    SetLocked(bounds, rects, count, value);
    return true;
  }
  // A call that may have changed any pixel inside `bounds` has drawn.
  void Drawn(const RECTL &bounds);

 private:
  // Takes `r` off the blank parts, making what of them it held white first when `whiten`; past
  // the bound on parts, all that is left is made white (lock_ held).
  void TakeOff(const RECTL &r, bool whiten);
  void WhitenLeft();  // makes every blank part white (lock_ held)
  bool HoldsLocked(const RECTL &bounds, ULONG value) const;
  void SetLocked(const RECTL &bounds, const RECTL *rects, size_t count, ULONG value);
  void NarrowLocked(const RECTL &r);  // the known rectangle keeps its largest part outside `r`
  std::mutex lock_;
  std::atomic<bool> any_{false};
  std::vector<RECTL> rects_;  // not overlapping
  std::vector<RECTL> scratch_;  // TakeOff builds the next list here (lock_ held)
  SURFOBJ *so_ = nullptr;
  std::atomic<bool> known_{false};  // the known rectangle is not empty
  RECTL same_{};                    // the rectangle known to hold `sameValue_` in every pixel
  ULONG sameValue_ = 0;
};

// One drawing call of a page, kept in device pixels so that a banding surface can replay the
// page band by band.
struct DrawCall {
  enum Kind { kText, kImage, kBlt, kPath } kind = kText;
  // The context's clip when the call was made (page pixels), with its id; null: no clip.
  std::shared_ptr<const Rects> region;
  ULONG regionId = 0;
  // Text: the font, the start of the baseline (the text alignment already applied), the
  // characters and their advances.
  LOGFONTW font{};
  LONG x = 0, y = 0;
  std::u16string text;
  std::vector<LONG> dx;
  bool glyphIndices = false;
  COLORREF color = 0;
  RECTL clip{};  // ETO_CLIPPED rectangle
  bool clipped = false;
  RECTL opaqueRect{};  // ETO_OPAQUE rectangle (well ordered), filled with `bkColor`
  bool opaque = false;
  COLORREF bkColor = 0xFFFFFF;
  bool world = false;  // the font is seen through the world transform `xform` (GM_ADVANCED)
  XFORML xform{1, 0, 0, 1, 0, 0};
  // Image: top-down rows of `format` (BMF_*), its colours for indexed formats (0x00BBGGRR,
  // as palettes take them), the destination and source rectangles and the ROP3.
  ULONG format = 0;
  SIZEL size{};
  LONG stride = 0;
  std::vector<uint8_t> bits;
  std::vector<ULONG> colors;
  RECTL dst{}, src{};
  DWORD rop3 = 0xCC;
  ULONG mode = COLORONCOLOR;  // stretching mode
  // Bit-block transfers (and pattern stretches): the ROP4, the brush (when the operation uses
  // one) and, with a source, its top left in `bits`.
  ULONG rop4 = 0xCCCC;
  bool brush = false;
  COLORREF brushColor = 0;
  std::shared_ptr<const BrushInfo> pattern;  // a hatched or pattern brush (brushColor unused)
  bool source = false;
  POINTL srcOrg{};
  // Lines, shapes and paths (dc_paths.h).
  std::shared_ptr<const PathCall> path;
};

// The fonts the engine realised for a context's text calls, by logical font and world transform,
// the most recent first, as an engine keeps a device's realisations instead of making one per
// call. They go with the context, and all at once when the machine changed since they were made
// (a font file added or taken away is seen by the next call). The contexts of windows and
// memory contexts, which hand their fonts to no library, also share the realisations made last
// by any of them, so a context opened for one paint or one measure finds the fonts of the one
// before. Implemented in dc_text.cpp.
class RealisedFonts {
 public:
  RealisedFonts() = default;
  RealisedFonts(const RealisedFonts &) = delete;
  RealisedFonts &operator=(const RealisedFonts &) = delete;
  // The font of `lf` seen through the world transform `world` (null: the identity), owned by the
  // cache; null with the last error set when the engine cannot realise it.
  FONTOBJ *Get(const LOGFONTW &lf, const XFORML *world);
  void Clear();
  // The context hands its fonts to no library: it may take and give shared realisations.
  void ShareAmongScreenContexts() { shared_ = true; }

  static constexpr size_t kKept = 8;
  struct Entry {
    LOGFONTW lf;
    bool world;
    FLOATL m[4];  // eM11, eM12, eM21, eM22 of the world transform
    std::shared_ptr<FONTOBJ> font;  // deleted when no cache holds it
  };

 private:
  std::vector<Entry> entries_;
  uint64_t machine_ = 0, changes_ = 0;  // the machine's change stamp the entries were made under
  bool shared_ = false;
};

struct PrinterDc {
  HANDLE printer = nullptr;  // the spooler handle the library gets as hDriver
  std::u16string device;     // printer name
  std::u16string driverName;
  HMODULE graphics = nullptr, config = nullptr;
  PFN_DrvDocumentEvent documentEvent = nullptr;
  std::vector<DRVFN> hooks;  // the table the library returned
  std::vector<uint8_t> devmode;  // the copy handed to the library (empty: none)
  DHPDEV dhpdev = nullptr;
  HDEV hdev = nullptr;
  HSURF hsurf = nullptr;
  SURFOBJ *surface = nullptr;  // locked for the context's life
  FLONG surfaceHooks = 0;
  bool banding = false;
  GDIINFO gdiInfo{};
  // What drawing takes of the library's DEVINFO: the default palette of the surface's colours
  // and the graphics capabilities (the context keeps no more: it is made for every paint).
  HPALETTE devPalette = nullptr;
  FLONG graphicsCaps = 0;
  // Document state.
  bool docOpen = false, pageOpen = false;
  DWORD jobId = 0;
  std::u16string docName;
  // Selected objects and state.
  HGDIOBJ font = nullptr;
  COLORREF textColor = 0;
  COLORREF bkColor = 0xFFFFFF;
  UINT textAlign = 0;  // TA_* flags (SetTextAlign)
  bool info = false;   // an information context: no surface, no documents, no drawing
  HGDIOBJ brush = nullptr;
  COLORREF dcBrushColor = 0xFFFFFF;
  int stretchMode = BLACKONWHITE;
  RealisedFonts fonts;  // the engine's fonts of the text calls and queries
  std::shared_ptr<const Rects> clip;  // null: no clip
  ULONG clipId = 0;
  std::map<std::pair<ULONG, LONG>, ULONG> bandClipIds;  // a clip's id within one band
  // A clip of several rectangles as the last call drawn through it had it: moved by the call's
  // origin and cut to the part of the surface the context may draw on (band pixels). A window's
  // paint draws call after call through one such clip; `id` 0: none kept.
  struct CutClip {
    ULONG id = 0;
    POINTL origin{0, 0};
    RECTL bounds{0, 0, 0, 0};
    Rects rects;
  } cutClip;
  // A pattern brush realised on the surface for the length of one call that fills several
  // rectangles with it (the sides of a focus rectangle), so that each side does not realise it
  // again; `info` null: none.
  struct HeldPattern {
    const BrushInfo *info = nullptr;
    BRUSHOBJ *bo = nullptr;
  } heldPattern;
  // A window's context: the blank parts of the surface it draws on (window_surface.cpp).
  std::shared_ptr<BlankParts> blank;
  // A window's context (window_surface.cpp): its (0, 0) lies at `displayOrigin` of the surface
  // and it draws only inside `displayClip` (surface pixels). Its page is always open.
  bool display = false;
  POINTL displayOrigin{0, 0};
  RECTL displayClip{0, 0, 0, 0};
  int bkMode = OPAQUE;  // SetBkMode; a window context's text fills its cells in OPAQUE mode
  // The page's rectangle in device pixels (a window context: what it may draw on, in its own
  // coordinates).
  RECTL PageRect() const {
    if (display)
      return {displayClip.left - displayOrigin.x, displayClip.top - displayOrigin.y,
              displayClip.right - displayOrigin.x, displayClip.bottom - displayOrigin.y};
    return {0, 0, (LONG)gdiInfo.ulHorzRes, (LONG)gdiInfo.ulVertRes};
  }
  // Where a call's band lies on the context's coordinates: (0, 0) but for window contexts.
  POINTL DrawOrigin() const { return display ? POINTL{-displayOrigin.x, -displayOrigin.y} : POINTL{0, 0}; }
  std::vector<DrawCall> page;  // a banding surface's calls of the open page
  DWORD refused = 0;           // drawing calls the library refused
  // Colour management (icm_dc.cpp): the mode, the selected colour space (null: the stock sRGB
  // space) and the transform the library made for it.
  int icmMode = 1;  // ICM_OFF
  HANDLE colorSpace = nullptr, icmTransform = nullptr;
  // The library's hook `index` as the function type F, or null when it has none.
  template <class F>
  F Hook(ULONG index) const {
    for (const DRVFN &f : hooks)
      if (f.iFunc == index) return reinterpret_cast<F>(reinterpret_cast<void *>(f.pfn));
    return nullptr;
  }
};

// Before a context goes: the library deletes the transform it made for it, and the colour space
// is no longer selected (icm_dc.cpp).
void IcmDcRelease(PrinterDc &dc);

// The live context of a handle, or null (ERROR_INVALID_HANDLE set).
std::shared_ptr<PrinterDc> DcOf(HDC hdc);
// The drawing context of a memory context over its selected bitmap, or null (no error set) when
// `hdc` is no memory context (memory_dc.cpp). DcOf answers it too.
std::shared_ptr<PrinterDc> MemoryDcContext(HDC hdc);
// Window contexts enter and leave the table of contexts (printer_dc.cpp).
HDC AddDisplayContext(std::shared_ptr<PrinterDc> dc);
bool RemoveDisplayContext(HDC hdc);

// The context's clip becomes `r` combined with it by `mode` (RGN_AND to RGN_COPY; without a clip
// the page stands for it), as ExtSelectClipRgn makes it; answers the complexity of the part on
// the page (dc_state.cpp).
int CombineClip(PrinterDc &dc, Rects &&r, int mode);

// The colour `field` of a context (dc_state.cpp): SetColour stores `color` (its low 24 bits) and
// answers the colour it replaced, ColourOf answers it; both CLR_INVALID for a handle that is no
// printer context.
COLORREF SetColour(HDC hdc, COLORREF PrinterDc::*field, COLORREF color);
COLORREF ColourOf(HDC hdc, COLORREF PrinterDc::*field);

// Draws one call on the context's surface: through the library's hook when the surface hooks
// it, else with the engine's own drawing on a bitmap surface. `origin` is the band's top left
// on the page (0, 0 without banding). False when it could not be drawn (last error set).
bool DrawOnSurface(PrinterDc &dc, const DrawCall &call, POINTL origin);

// Text calls (dc_text.cpp). TextWorld: the context's world transform, false when it is the
// identity. TextStart: sets the start of the call's baseline in device pixels for the
// reference point (x, y) (logical; the current position with TA_UPDATECP, which it then
// moves) under the context's text alignment, and with a world transform in `call` its advances
// in device pixels; `call` holds the font, the characters and their advances. False with the
// last error set when the font cannot be realised. MapRect: a logical rectangle in device
// pixels.
bool TextWorld(HDC hdc, XFORML &world);
// The context's font: its logical font and the engine's realisation of it (the context's
// cache holds it); false with the last error set as GetTextMetricsW sets it.
bool ContextFont(PrinterDc &dc, LOGFONTW &lf, FONTOBJ *&font);
// What GetTextMetricsW and GetTextExtentPoint32W answer for a context's font found so; false
// with the last error set where they fail.
bool FontMetrics(const PrinterDc &dc, FONTOBJ *font, const LOGFONTW &lf, TEXTMETRICW &out);
bool StringExtent(FONTOBJ *font, const char16_t *s, size_t n, SIZE &out);
// The widths StringExtent answers for every prefix of s[0, n) (cx[k]: the first k + 1
// characters), in one pass; false where it would fail.
bool PrefixExtents(FONTOBJ *font, const char16_t *s, size_t n, std::vector<LONG> &cx);
// ExtTextOutW on a live context; `lf` is the context's font when the caller found it already
// (null: looked up here), and `width` the string's width as GetTextExtentPoint32W answers it for
// that font when the caller measured it already (null: measured here where it is needed).
BOOL TextOutOn(PrinterDc &dc, HDC hdc, const LOGFONTW *lf, int x, int y, UINT options, const RECT *lprect,
               LPCWSTR lpString, UINT c, const INT *lpDx, const LONG *width = nullptr);
// Places the call's baseline start by the context's alignment; `font` is the realisation of the
// call's font it measured with.
bool TextStart(PrinterDc &dc, HDC hdc, DrawCall &call, LONG x, LONG y, FONTOBJ *&font);
// The same for a string of the realised font `font` without a world transform, without a call:
// the start goes to (outX, outY).
bool TextStartAt(PrinterDc &dc, HDC hdc, FONTOBJ *font, const char16_t *text, UINT count, const LONG *dx,
                 bool glyphIndices, LONG x, LONG y, LONG &outX, LONG &outY);
// The cell a window's text fills in OPAQUE mode, as GetTextMetricsW and GetTextExtentPoint32W
// answer it for the realised font `font`: its ascent, its height and, when `s` is not null, the
// width of s[0, c) (`known` when not null). False where those calls fail.
bool TextCell(FONTOBJ *font, const char16_t *s, UINT c, const LONG *known, LONG &ascent, LONG &height, LONG &width);
RECTL MapRect(const DrawCall &call, const RECTL &r);

// A device-independent bitmap's layout from the header a caller hands in: BI_RGB at 1, 4, 8 or
// 24 bits a pixel (and 32 when `allow32`), one plane, a positive width, a nonzero height, at most
// as many colours as its depth gives. False when the header is malformed.
struct DibLayout {
  ULONG format = 0;
  LONG width = 0;
  int64_t height = 0;  // rows, whichever way they run
  uint64_t stride = 0;  // bytes a row, rounded to 4
  bool bottomUp = false;
  DWORD colorCount = 0;  // the colour table's entries after the header
};
bool DibLayoutOf(const BITMAPINFOHEADER &h, bool allow32, DibLayout &out);

}  // namespace plat::gdi
