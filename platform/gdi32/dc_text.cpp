// Text state and font queries of printer and information contexts: the text alignment that
// places ExtTextOutW's reference point, the background colour of ETO_OPAQUE, and the metrics,
// extents and face name of the selected font as the engine realises it for the device.
//
// Caveats: TA_RTLREADING changes nothing; under a world transform that turns or shears, the
// opaque and clip rectangles become the device rectangles around their corners, and the
// advances given with the text are scaled by the transform's length along the baseline. Memory contexts have no text state
// (ERROR_INVALID_HANDLE). Metrics are those of the face at the context's device pixels, without
// hinting: tmExternalLeading comes from the face's typographic line gap.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>

#include "platform/gdi32/dc_paths.h"
#include "platform/gdi32/eng_text.h"
#include "platform/gdi32/printer_dc.h"
#include "platform/internal/machine.h"
#include "zeptsim/engine.h"

namespace plat::gdi {

bool ContextFont(PrinterDc &dc, LOGFONTW &lf, FONTOBJ *&font) {
  if (!FontInfoOf(dc.font, lf)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return false;
  }
  font = dc.fonts.Get(lf, nullptr);
  return font != nullptr;
}

namespace {

// Longest string the queries measure (the engine's limit for one string).
constexpr int kMaxMeasured = 65536;

// A realised font (the context's cache holds it).
struct Measured {
  FONTOBJ *font = nullptr;
};

// The geometry of a string of the font from (0, 0) on, as the engine would place it.
bool Measure(Measured &m, const char16_t *text, size_t count, const LONG *dx, bool glyphIndices,
             eng::StringGeometry &g) {
  if (eng::MeasureString(m.font, text, (ULONG)count, dx, glyphIndices, g)) return true;
  SetLastError(ERROR_INVALID_PARAMETER);
  return false;
}

// Rounds away from zero: a cell reaching a fraction of a pixel further takes the whole pixel.
double Away(double v) { return v >= 0 ? std::ceil(v) : std::floor(v); }

LONG ClampL(double v) { return (LONG)std::clamp(v, -2147483648.0, 2147483647.0); }

// The extent GetTextExtentPoint32W answers for a string of this geometry.
SIZE ExtentOf(const eng::StringGeometry &g) {
  double up = std::hypot(g.ascent[0], g.ascent[1]), down = std::hypot(g.descent[0], g.descent[1]);
  return {ClampL(std::round(std::hypot(g.end[0], g.end[1]))), ClampL(std::round(up) + std::lround(down))};
}

bool SameFont(const LOGFONTW &a, const LOGFONTW &b) { return memcmp(&a, &b, sizeof a) == 0; }

// The face's metrics of a realised font and its pixels per font unit across (`sx`) and along
// (`sy`) the baseline, the same at any escapement; false when the font tells none.
bool FaceScale(FONTOBJ *font, const IFIMETRICS *&ifi, double &sx, double &sy) {
  XFORML x;
  if (!eng::FaceOf(font, ifi, x)) return false;
  sx = std::hypot(x.eM11, x.eM12), sy = std::hypot(x.eM21, x.eM22);
  return true;
}

// The ascent and descent in pixels, as GetTextMetricsW answers them.
LONG AscentOf(const IFIMETRICS &ifi, double sy) { return std::lround(ifi.fwdWinAscender * sy); }
LONG DescentOf(const IFIMETRICS &ifi, double sy) { return std::lround(ifi.fwdWinDescender * sy); }

}  // namespace

namespace {

bool Matches(const RealisedFonts::Entry &e, const LOGFONTW &lf, bool world, const FLOATL m[4]) {
  return e.world == world && SameFont(e.lf, lf) && std::equal(m, m + 4, e.m);
}

// Finds the entry of a font in `entries` and moves it to the front; false when it is not there.
bool ToFront(std::vector<RealisedFonts::Entry> &entries, const LOGFONTW &lf, bool world, const FLOATL m[4]) {
  for (size_t i = 0; i < entries.size(); ++i)
    if (Matches(entries[i], lf, world, m)) {
      std::rotate(entries.begin(), entries.begin() + i, entries.begin() + i + 1);
      return true;
    }
  return false;
}

// Puts an entry in front, the oldest leaving past kKept.
void PutFront(std::vector<RealisedFonts::Entry> &entries, RealisedFonts::Entry e) {
  if (entries.size() == RealisedFonts::kKept) entries.pop_back();
  entries.insert(entries.begin(), std::move(e));
}

// The realisations the screen contexts share, with the machine's change stamp they were made
// under. Never destroyed: contexts may go at exit.
struct SharedFonts {
  std::mutex lock;
  FactsStamp stamp;
  std::vector<RealisedFonts::Entry> entries;
};
SharedFonts &Shared() {
  static auto *shared = new SharedFonts;
  return *shared;
}

}  // namespace

FONTOBJ *RealisedFonts::Get(const LOGFONTW &lf, const XFORML *world) {
  const FactsStamp stamp = MachineFactsStamp();
  if (!stamp.valid() || stamp.machine != machine_ || stamp.changes != changes_) {
    Clear();
    machine_ = stamp.machine;
    changes_ = stamp.changes;
  }
  const FLOATL m[4] = {world ? world->eM11 : 1, world ? world->eM12 : 0, world ? world->eM21 : 0,
                       world ? world->eM22 : 1};
  const bool hasWorld = world != nullptr;
  if (ToFront(entries_, lf, hasWorld, m)) return entries_.front().font.get();
  const bool sharing = shared_ && stamp.valid();
  if (sharing) {
    SharedFonts &s = Shared();
    std::lock_guard<std::mutex> g(s.lock);
    if (!(s.stamp == stamp)) {
      s.entries.clear();
      s.stamp = stamp;
    }
    if (ToFront(s.entries, lf, hasWorld, m)) {
      PutFront(entries_, s.entries.front());
      return entries_.front().font.get();
    }
  }
  FONTOBJ *made = ZeptEngCreateFontEx(&lf, world);
  if (!made) return nullptr;
  Entry e{lf, hasWorld, {m[0], m[1], m[2], m[3]}, std::shared_ptr<FONTOBJ>(made, ZeptEngDeleteFont)};
  // Without a change stamp nothing can be kept: the font lives until the next call.
  if (!stamp.valid()) Clear();
  PutFront(entries_, e);
  if (sharing) {
    SharedFonts &s = Shared();
    std::lock_guard<std::mutex> g(s.lock);
    if (s.stamp == stamp) PutFront(s.entries, std::move(e));
  }
  return made;
}

void RealisedFonts::Clear() { entries_.clear(); }

bool TextWorld(HDC hdc, XFORML &world) {
  XFORM w;
  WorldTransformOf(hdc, w);
  world = {w.eM11, w.eM12, w.eM21, w.eM22, w.eDx, w.eDy};
  return !(w.eM11 == 1 && w.eM12 == 0 && w.eM21 == 0 && w.eM22 == 1 && w.eDx == 0 && w.eDy == 0);
}

bool TextCell(FONTOBJ *font, const char16_t *s, UINT c, const LONG *known, LONG &ascent, LONG &height, LONG &width) {
  const IFIMETRICS *ifi = nullptr;
  double sx = 0, sy = 0;
  if (!font || !FaceScale(font, ifi, sx, sy)) return false;
  ascent = AscentOf(*ifi, sy);
  height = ascent + DescentOf(*ifi, sy);
  if (!s) return true;
  if (known) {
    width = *known;
    return true;
  }
  Measured m{font};
  eng::StringGeometry g;
  if (c > (UINT)kMaxMeasured || !Measure(m, s, c, nullptr, false, g)) return false;
  width = ExtentOf(g).cx;
  return true;
}

RECTL MapRect(const DrawCall &call, const RECTL &r) {
  if (!call.world) return r;
  const XFORML &w = call.xform;
  double l = 1e300, t = 1e300, rr = -1e300, b = -1e300;
  for (double x : {(double)r.left, (double)r.right})
    for (double y : {(double)r.top, (double)r.bottom}) {
      double X = x * w.eM11 + y * w.eM21 + w.eDx, Y = x * w.eM12 + y * w.eM22 + w.eDy;
      l = std::min(l, X), rr = std::max(rr, X), t = std::min(t, Y), b = std::max(b, Y);
    }
  return {ClampL(std::round(l)), ClampL(std::round(t)), ClampL(std::round(rr)), ClampL(std::round(b))};
}

namespace {

// The start of the baseline (device pixels) of a string of the realised font `font` whose
// reference point is (x, y) under the context's alignment, through the world transform `world`
// (null: none); with one, `scale` becomes the transform's length along the baseline.
bool StartOf(PrinterDc &dc, HDC hdc, FONTOBJ *font, const char16_t *text, size_t count, const LONG *dx,
             bool glyphIndices, const XFORML *world, LONG x, LONG y, LONG &outX, LONG &outY, double &scale) {
  // With TA_UPDATECP the current position is the reference point.
  POINT cp = {x, y};
  bool updateCp = (dc.textAlign & TA_UPDATECP) && GetCurrentPositionEx(hdc, &cp);
  // The placement is measured in logical units, with the font as the application made it. The
  // string itself is measured only where its length counts: an alignment along the baseline,
  // the current position moved, or advances to scale.
  Measured m;
  m.font = font;
  eng::StringGeometry g;
  if ((dc.textAlign & TA_CENTER) != TA_LEFT || updateCp || world) {
    if (!Measure(m, text, count, dx, glyphIndices, g)) return false;
  } else if (!eng::CellOf(m.font, g)) {
    return false;
  }
  double ox = 0, oy = 0;
  switch (dc.textAlign & TA_CENTER) {
    case TA_CENTER: ox = -g.end[0] / 2, oy = -g.end[1] / 2; break;
    case TA_RIGHT: ox = -g.end[0], oy = -g.end[1]; break;
  }
  double vx = 0, vy = 0;
  switch (dc.textAlign & TA_BASELINE) {
    case TA_BASELINE: break;
    case TA_BOTTOM: vx = -g.descent[0], vy = -g.descent[1]; break;
    default: vx = -g.ascent[0], vy = -g.ascent[1]; break;  // TA_TOP
  }
  if (!world) {
    outX = ClampL((double)cp.x + std::lround(ox) + Away(vx));
    outY = ClampL((double)cp.y + std::lround(oy) + Away(vy));
  } else {
    // Logical to device: the start, the font (through the world part) and the advances.
    const XFORML &w = *world;
    double lx = cp.x + ox + vx, ly = cp.y + oy + vy;
    outX = ClampL(std::round(lx * w.eM11 + ly * w.eM21 + w.eDx));
    outY = ClampL(std::round(lx * w.eM12 + ly * w.eM22 + w.eDy));
    double len = std::hypot(g.end[0], g.end[1]);
    double ux = len > 0 ? g.end[0] / len : 1, uy = len > 0 ? g.end[1] / len : 0;
    scale = std::hypot(ux * w.eM11 + uy * w.eM21, ux * w.eM12 + uy * w.eM22);
  }
  if (updateCp) {
    // Left-aligned text moves the position to its end, right-aligned text back by its length.
    double k = (dc.textAlign & TA_CENTER) == TA_LEFT ? 1 : (dc.textAlign & TA_CENTER) == TA_RIGHT ? -1 : 0;
    MoveToEx(hdc, ClampL(std::round(cp.x + k * g.end[0])), ClampL(std::round(cp.y + k * g.end[1])), nullptr);
  }
  return true;
}

}  // namespace

bool TextStart(PrinterDc &dc, HDC hdc, DrawCall &call, LONG x, LONG y, FONTOBJ *&font) {
  font = dc.fonts.Get(call.font, nullptr);
  if (!font) return false;
  double scale = 1;
  if (!StartOf(dc, hdc, font, call.text.data(), call.text.size(), call.dx.empty() ? nullptr : call.dx.data(),
               call.glyphIndices, call.world ? &call.xform : nullptr, x, y, call.x, call.y, scale))
    return false;
  if (call.world)
    for (LONG &d : call.dx) d = ClampL(std::round(d * scale));
  return true;
}

bool TextStartAt(PrinterDc &dc, HDC hdc, FONTOBJ *font, const char16_t *text, UINT count, const LONG *dx,
                 bool glyphIndices, LONG x, LONG y, LONG &outX, LONG &outY) {
  double scale = 1;
  return StartOf(dc, hdc, font, text, count, dx, glyphIndices, nullptr, x, y, outX, outY, scale);
}

}  // namespace plat::gdi

using plat::gdi::DcOf;
using plat::gdi::PrinterDc;

WINBASEAPI UINT WINAPI SetTextAlign(HDC hdc, UINT align) {
  std::shared_ptr<PrinterDc> dc = DcOf(hdc);
  if (!dc) return GDI_ERROR;
  UINT was = dc->textAlign;
  dc->textAlign = align & TA_MASK;
  return was;
}

WINBASEAPI UINT WINAPI GetTextAlign(HDC hdc) {
  std::shared_ptr<PrinterDc> dc = DcOf(hdc);
  return dc ? dc->textAlign : GDI_ERROR;
}

WINBASEAPI COLORREF WINAPI SetBkColor(HDC hdc, COLORREF color) {
  return plat::gdi::SetColour(hdc, &PrinterDc::bkColor, color);
}

WINBASEAPI COLORREF WINAPI GetBkColor(HDC hdc) { return plat::gdi::ColourOf(hdc, &PrinterDc::bkColor); }

bool plat::gdi::FontMetrics(const PrinterDc &dc, FONTOBJ *font, const LOGFONTW &lf, TEXTMETRICW &out) {
  const IFIMETRICS *ifi = nullptr;
  double sx = 0, sy = 0;
  if (!FaceScale(font, ifi, sx, sy)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return false;
  }
  TEXTMETRICW tm{};
  tm.tmAscent = AscentOf(*ifi, sy);
  tm.tmDescent = DescentOf(*ifi, sy);
  tm.tmHeight = tm.tmAscent + tm.tmDescent;
  tm.tmInternalLeading = std::max<LONG>(0, tm.tmHeight - (LONG)std::lround(ifi->fwdUnitsPerEm * sy));
  double typo = (double)ifi->fwdTypoAscender - ifi->fwdTypoDescender + ifi->fwdTypoLineGap;
  tm.tmExternalLeading = std::max<LONG>(0, (LONG)std::lround((typo - ifi->fwdWinAscender - ifi->fwdWinDescender) * sy));
  tm.tmAveCharWidth = std::lround(ifi->fwdAveCharWidth * sx);
  tm.tmMaxCharWidth = std::lround(ifi->fwdMaxCharInc * sx);
  tm.tmWeight = (font->flFontType & FO_SIM_BOLD) ? FW_BOLD : ifi->usWinWeight;
  tm.tmOverhang = 0;
  tm.tmDigitizedAspectX = (LONG)dc.gdiInfo.ulLogPixelsX;
  tm.tmDigitizedAspectY = (LONG)dc.gdiInfo.ulLogPixelsY;
  tm.tmFirstChar = ifi->wcFirstChar;
  tm.tmLastChar = ifi->wcLastChar;
  tm.tmDefaultChar = ifi->wcDefaultChar;
  tm.tmBreakChar = ifi->wcBreakChar;
  tm.tmItalic = (lf.lfItalic || (ifi->fsSelection & FM_SEL_ITALIC)) ? 1 : 0;
  tm.tmUnderlined = lf.lfUnderline ? 1 : 0;
  tm.tmStruckOut = lf.lfStrikeOut ? 1 : 0;
  bool fixed = (ifi->jWinPitchAndFamily & 3) == FIXED_PITCH;
  tm.tmPitchAndFamily = (BYTE)((ifi->jWinPitchAndFamily & 0xF0) | TMPF_VECTOR | TMPF_TRUETYPE | (fixed ? 0 : TMPF_FIXED_PITCH));
  tm.tmCharSet = ifi->jWinCharSet;
  out = tm;
  return true;
}

WINBASEAPI BOOL WINAPI GetTextMetricsW(HDC hdc, LPTEXTMETRICW lptm) {
  using namespace plat::gdi;
  std::shared_ptr<PrinterDc> dc = DcOf(hdc);
  if (!dc) return FALSE;
  if (!lptm) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  LOGFONTW lf;
  FONTOBJ *font = nullptr;
  return ContextFont(*dc, lf, font) && FontMetrics(*dc, font, lf, *lptm);
}

WINBASEAPI BOOL WINAPI GetTextExtentPoint32W(HDC hdc, LPCWSTR lpString, int c, LPSIZE psizl) {
  using namespace plat::gdi;
  std::shared_ptr<PrinterDc> dc = DcOf(hdc);
  if (!dc) return FALSE;
  if (!psizl || c < 0 || c > kMaxMeasured || (c && !lpString)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  LOGFONTW lf;
  FONTOBJ *font = nullptr;
  return ContextFont(*dc, lf, font) && StringExtent(font, (const char16_t *)lpString, (size_t)c, *psizl);
}

bool plat::gdi::StringExtent(FONTOBJ *font, const char16_t *s, size_t n, SIZE &out) {
  if (n > (size_t)kMaxMeasured || (n && !s)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  Measured m{font};
  plat::eng::StringGeometry g;
  if (!Measure(m, s, n, nullptr, false, g)) return false;
  out = ExtentOf(g);
  return true;
}

bool plat::gdi::PrefixExtents(FONTOBJ *font, const char16_t *s, size_t n, std::vector<LONG> &cx) {
  if (n > (size_t)kMaxMeasured || (n && !s)) return false;
  std::vector<eng::StringGeometry> g;
  if (!eng::MeasurePrefixes(font, s, (ULONG)n, g)) return false;
  cx.resize(n);
  for (size_t k = 0; k < n; ++k) cx[k] = ExtentOf(g[k]).cx;
  return true;
}

WINBASEAPI int WINAPI GetTextFaceW(HDC hdc, int c, LPWSTR lpName) {
  using namespace plat::gdi;
  std::shared_ptr<PrinterDc> dc = DcOf(hdc);
  if (!dc) return 0;
  if (c < 0 || (lpName && c == 0)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  LOGFONTW lf;
  FONTOBJ *font = nullptr;
  if (!ContextFont(*dc, lf, font)) return 0;
  const IFIMETRICS *ifi = FONTOBJ_pifi(font);
  const char16_t *name = (const char16_t *)((const BYTE *)ifi + ifi->dpwszFamilyName);
  int n = (int)std::char_traits<char16_t>::length(name) + 1;
  if (!lpName) return n;
  int k = std::min(n, c);
  memcpy(lpName, name, sizeof(WCHAR) * (size_t)(k - 1));
  lpName[k - 1] = 0;
  return k;
}
