// Page scripts: running a page's calls on a device context.
#include <cstring>
#include <iterator>
#include <vector>

#include "tools/zeptsim/pagescript/page_script.h"

namespace pagescript {

// Replays one page of a parsed script as GDI calls on a device context and keeps what is needed to
// undo them. RunPage hands each call to Run, which decodes the image a call names, makes the GDI
// call and tallies a refusal instead of stopping. Brush, pen, fill mode, transform, clip and
// stretch mode stay in force between calls and pages until Finish puts them back. One decoded
// image is cached, with a memory context built from it when a blit first needs a source.
static_assert(RGN_AND == 1 && RGN_OR == 2 && RGN_XOR == 3 && RGN_DIFF == 4 && RGN_COPY == 5,
              "clip combinations are kept as their documented values");

namespace {

// The names stand in the order of Op, so a new op needs its name at the same position. The three
// clip ops share one word: kClipNone is 8 and yields "clip".
const char *CallName(Op op) {
  static constexpr const char *kNames[] = {
      "colour",  "patblt",   "bitblt",   "stretch", "image",    "stretchmode", "clip",   "clip",
      "clip",    "pen",      "brush",    "moveto",  "lineto",   "rectangle",   "ellipse", "polygon",
      "polyline", "bezier",  "bezierto", "path",    "fillmode", "xform",
      "text"};
  size_t i = (size_t)op;
  return i < std::size(kNames) ? kNames[i] : "call";
}

// The BITMAPINFO of an image: its header and colours.
std::vector<uint8_t> InfoOf(const Image &im) {
  // The spare colour keeps the buffer at least as large as a BITMAPINFO when the image has no
  // colours. With 256 colours it is 40 + 4 * 257 = 1068 bytes.
  std::vector<uint8_t> info(sizeof(BITMAPINFOHEADER) + sizeof(RGBQUAD) * (im.colors.size() + 1));
  BITMAPINFO *bmi = (BITMAPINFO *)info.data();
  bmi->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bmi->bmiHeader.biWidth = im.width;
  bmi->bmiHeader.biHeight = -im.height;  // top-down rows
  bmi->bmiHeader.biPlanes = 1;
  bmi->bmiHeader.biBitCount = (WORD)im.bits;
  bmi->bmiHeader.biCompression = BI_RGB;
  bmi->bmiHeader.biClrUsed = (DWORD)im.colors.size();
  if (!im.colors.empty()) memcpy(bmi->bmiColors, im.colors.data(), sizeof(RGBQUAD) * im.colors.size());
  return info;
}

// One text call: its font, alignment and colours are set around ExtTextOutW and the context's
// own put back.
BOOL RunText(HDC hdc, const Call &c) {
  LOGFONTW lf{};
  lf.lfHeight = c.v[2];
  lf.lfEscapement = lf.lfOrientation = c.v[3];
  lf.lfWeight = FW_NORMAL;
  // At most 31 units are copied; the zeroed LOGFONTW supplies the terminator.
  c.face.copy((char16_t *)lf.lfFaceName, LF_FACESIZE - 1);
  HFONT font = CreateFontIndirectW(&lf);
  if (!font) return FALSE;
  HGDIOBJ oldFont = SelectObject(hdc, font);
  if (!oldFont) {
    DeleteObject(font);
    return FALSE;
  }
  UINT oldAlign = SetTextAlign(hdc, c.rop);
  COLORREF oldColour = SetTextColor(hdc, c.textColour);
  COLORREF oldBack = SetBkColor(hdc, 0xFFFFFF);
  RECT r = {c.v[4], c.v[5], c.v[6], c.v[7]};
  BOOL ok = ExtTextOutW(hdc, c.v[0], c.v[1], c.opaque ? ETO_OPAQUE : 0, c.opaque ? &r : nullptr,
                        (LPCWSTR)c.text.c_str(), (UINT)c.text.size(), nullptr);
  // Saved before the restoring calls, which may change it, because Run reads the last error after
  // this returns.
  DWORD e = GetLastError();
  SetBkColor(hdc, oldBack);
  SetTextColor(hdc, oldColour);
  SetTextAlign(hdc, oldAlign);
  SelectObject(hdc, oldFont);
  DeleteObject(font);
  SetLastError(e);
  return ok;
}

}  // namespace

// A page past the end draws nothing and succeeds. With `fresh`, preludes must have an entry for
// the page. On a false return, the calls already made stay drawn.
bool Runner::RunPage(const Script &s, size_t page, bool fresh, Refusals &refused, std::string &why) {
  if (page >= s.pages.size()) return true;
  if (fresh)
    for (const Call &c : s.preludes[page])
      if (!Run(s, c, refused, why)) return false;
  for (const Call &c : s.pages[page])
    if (!Run(s, c, refused, why)) return false;
  return true;
}

// The image of a call decoded (the last one is kept).
bool Runner::UseImage(const Script &s, const Call &c, std::string &why) {
  if (imageIndex_ == c.image) return true;
  // Forgotten before decoding, so that a failed read cannot leave a half-filled image_ passing for
  // the cached one.
  imageIndex_ = -1;
  if (memory_) {
    // The section must be out of the context before it can be deleted, and both go because they
    // hold the previous image's pixels.
    SelectObject(memory_, oldBitmap_);
    DeleteDC(memory_);
    memory_ = nullptr;
  }
  if (section_) DeleteObject(section_);
  section_ = nullptr;
  if (!ReadImage(s.images[c.image], image_, why)) {
    why = "cannot read the image of " + s.name + ":" + std::to_string(c.line) + " again: " + why;
    return false;
  }
  imageIndex_ = c.image;
  return true;
}

// A memory context holding the decoded image as a DIB section; false (the machine's error
// left) when the machine cannot make one.
bool Runner::UseSource() {
  // UseImage drops memory_ whenever the image changes, so an existing context already holds the
  // current one.
  if (memory_) return true;
  std::vector<uint8_t> info = InfoOf(image_);
  void *bits = nullptr;
  HDC dc = CreateCompatibleDC(hdc_);
  if (!dc) return false;
  HBITMAP section = CreateDIBSection(dc, (const BITMAPINFO *)info.data(), DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = section ? SelectObject(dc, section) : nullptr;
  if (!section || !bits || !old) {
    if (section) DeleteObject(section);
    DeleteDC(dc);
    return false;
  }
  // The section was made from the same header as the rows, so the layouts agree: 5 pixels of 24
  // bits take 15 bytes, padded to 16 in both.
  memcpy(bits, image_.rows.data(), image_.rows.size());
  memory_ = dc;
  section_ = section;
  oldBitmap_ = old;
  return true;
}

// Selects a brush in place of the script's last one; `own` brushes are deleted with it.
bool Runner::SelectBrush(HBRUSH b, bool own) {
  HGDIOBJ old = b ? SelectObject(hdc_, b) : nullptr;
  if (!old) {
    if (b && own) DeleteObject(b);
    return false;
  }
  // Only the first brush replaced is the context's own; later ones are the script's. The flag is
  // separate from brush_ because a stock brush leaves brush_ null yet still has to be undone.
  if (!selected_) oldBrush_ = old;
  selected_ = true;
  if (brush_) DeleteObject(brush_);
  brush_ = own ? b : nullptr;
  return true;
}

namespace {

// The points of a call as POINTs.
std::vector<POINT> PointsOf(const Call &c) {
  std::vector<POINT> out;
  // Comparing i + 1 with the size handles an empty list and ignores an unpaired last value: 5
  // values give 2 points.
  for (size_t i = 0; i + 1 < c.points.size(); i += 2) out.push_back(POINT{c.points[i], c.points[i + 1]});
  return out;
}

}  // namespace

bool Runner::Run(const Script &s, const Call &c, Refusals &refused, std::string &why) {
  BOOL ok = TRUE;
  // Clears what earlier calls left, as a GDI function can fail without setting an error.
  SetLastError(0);
  if (c.image >= 0 && !UseImage(s, c, why)) return false;
  const Image &im = image_;
  // Without a source rectangle, the whole image.
  int sx = c.wholeImage ? 0 : c.v[4], sy = c.wholeImage ? 0 : c.v[5];
  // The image's size is known only once it is decoded, so a whole-image source is filled in here
  // and not by the parser.
  int sw = c.wholeImage ? im.width : c.v[6], sh = c.wholeImage ? im.height : c.v[7];
  switch (c.op) {
    case Op::kColour:
      ok = SelectBrush(CreateSolidBrush((COLORREF)c.v[0]), true);
      break;
    case Op::kBrush: {
      HBRUSH b = nullptr;
      if (c.mode == kBrushSolid) b = CreateSolidBrush((COLORREF)c.v[0]);
      if (c.mode == kBrushHatch) b = CreateHatchBrush(c.v[1], (COLORREF)c.v[0]);
      if (c.mode == kBrushPattern) {
        std::vector<uint8_t> packed = InfoOf(im);
        // A packed DIB has its pixels directly after the colours, so the spare entry of InfoOf is
        // cut off: with 256 colours the rows start at byte 1064.
        packed.resize(sizeof(BITMAPINFOHEADER) + sizeof(RGBQUAD) * im.colors.size());
        packed.insert(packed.end(), im.rows.begin(), im.rows.end());
        b = CreateDIBPatternBrushPt(packed.data(), DIB_RGB_COLORS);
      }
      ok = c.mode == kBrushNull ? SelectBrush((HBRUSH)GetStockObject(NULL_BRUSH), false) : SelectBrush(b, true);
      break;
    }
    case Op::kPen: {
      HPEN p;
      if (c.extended) {
        LOGBRUSH lb = {BS_SOLID, (COLORREF)c.v[2], 0};
        std::vector<DWORD> dashes(c.points.begin(), c.points.end());
        p = ExtCreatePen((DWORD)c.v[0], (DWORD)c.v[1], &lb, (DWORD)dashes.size(), dashes.empty() ? nullptr : dashes.data());
      } else {
        p = CreatePen(c.v[0], c.v[1], (COLORREF)c.v[2]);
      }
      HGDIOBJ old = p ? SelectObject(hdc_, p) : nullptr;
      ok = old != nullptr;
      if (!ok) {
        if (p) DeleteObject(p);
        break;
      }
      // pen_ is null only until the first pen succeeds, so oldPen_ keeps the context's own. Later
      // pens are deleted once their successor is selected.
      if (!pen_) oldPen_ = old;
      else DeleteObject(pen_);
      pen_ = p;
      break;
    }
    case Op::kMoveTo:
      ok = MoveToEx(hdc_, c.v[0], c.v[1], nullptr);
      break;
    case Op::kLineTo:
      ok = LineTo(hdc_, c.v[0], c.v[1]);
      break;
    case Op::kRectangle:
      ok = Rectangle(hdc_, c.v[0], c.v[1], c.v[2], c.v[3]);
      break;
    case Op::kEllipse:
      ok = Ellipse(hdc_, c.v[0], c.v[1], c.v[2], c.v[3]);
      break;
    case Op::kPolygon:
    case Op::kPolyline:
    case Op::kBezier:
    case Op::kBezierTo: {
      std::vector<POINT> pts = PointsOf(c);
      if (c.op == Op::kPolygon) ok = Polygon(hdc_, pts.data(), (int)pts.size());
      if (c.op == Op::kPolyline) ok = Polyline(hdc_, pts.data(), (int)pts.size());
      if (c.op == Op::kBezier) ok = PolyBezier(hdc_, pts.data(), (DWORD)pts.size());
      if (c.op == Op::kBezierTo) ok = PolyBezierTo(hdc_, pts.data(), (DWORD)pts.size());
      break;
    }
    case Op::kPath: {
      // Indexed by PathStep, so both orders must match: kPathStroke is 4 and picks StrokePath.
      // `mode` must lie in 0 to 6.
      static BOOL(WINAPI *const kSteps[])(HDC) = {BeginPath, EndPath,  CloseFigure,      AbortPath,
                                                  StrokePath, FillPath, StrokeAndFillPath};
      ok = kSteps[c.mode](hdc_);
      break;
    }
    case Op::kFillMode: {
      int old = SetPolyFillMode(hdc_, c.v[0]);
      ok = old != 0;
      // Keeps only the first mode replaced. Going from alternate (1) to winding (2) and back
      // returns 1, then 2, and 1 is kept.
      if (ok && !oldFillMode_) oldFillMode_ = old;
      break;
    }
    case Op::kXform: {
      XFORM identity = {1, 0, 0, 1, 0, 0};
      if (c.mode) {
        XFORM m = {c.xform[0], c.xform[1], c.xform[2], c.xform[3], c.xform[4], c.xform[5]};
        // A world transform is accepted only in GM_ADVANCED, so the mode is set first.
        ok = SetGraphicsMode(hdc_, GM_ADVANCED) && SetWorldTransform(hdc_, &m);
      } else {
        // The way back runs in the opposite order, since GM_COMPATIBLE is refused while the
        // transform is not the identity.
        ok = (GetGraphicsMode(hdc_) != GM_ADVANCED || SetWorldTransform(hdc_, &identity)) &&
             SetGraphicsMode(hdc_, GM_COMPATIBLE);
      }
      // Set even after a refusal, because the graphics mode may have changed before the transform
      // failed.
      transformed_ = true;
      break;
    }
    case Op::kPatBlt:
      ok = PatBlt(hdc_, c.v[0], c.v[1], c.v[2], c.v[3], c.rop);
      break;
    case Op::kBitBlt:
      // UseSource has to run before memory_ is read, which the && guarantees; its failure counts
      // as a refused call.
      ok = (c.image < 0 || UseSource()) &&
           BitBlt(hdc_, c.v[0], c.v[1], c.v[2], c.v[3], c.image < 0 ? nullptr : memory_, c.v[4], c.v[5], c.rop);
      break;
    case Op::kStretchBlt:
      ok = UseSource() && StretchBlt(hdc_, c.v[0], c.v[1], c.v[2], c.v[3], memory_, sx, sy, sw, sh, c.rop);
      break;
    case Op::kImage: {
      std::vector<uint8_t> info = InfoOf(im);
      ok = StretchDIBits(hdc_, c.v[0], c.v[1], c.ownSize ? im.width : c.v[2], c.ownSize ? im.height : c.v[3], sx, sy, sw,
                         sh, im.rows.data(), (const BITMAPINFO *)info.data(), DIB_RGB_COLORS, c.rop) != 0;
      break;
    }
    case Op::kStretchMode: {
      int old = SetStretchBltMode(hdc_, c.v[0]);
      ok = old != 0;
      if (ok && !oldMode_) oldMode_ = old;
      break;
    }
    case Op::kClip:
    case Op::kClipMode: {
      HRGN r = CreateRectRgn(c.v[0], c.v[1], c.v[2], c.v[3]);
      ok = r && (c.op == Op::kClip ? SelectClipRgn(hdc_, r) : ExtSelectClipRgn(hdc_, r, c.mode)) != ERROR;
      // Selecting a clip region copies it, so this one can go at once.
      if (r) DeleteObject(r);
      clipped_ = true;
      break;
    }
    case Op::kClipNone:
      ok = SelectClipRgn(hdc_, nullptr) != ERROR;
      break;
    case Op::kText:
      ok = RunText(hdc_, c);
      break;
  }
  if (!ok) {
    DWORD e = GetLastError();
    // Only the first refusal is described; later ones raise the count. A Refusals passed on from
    // page to page therefore keeps the earliest.
    if (!refused.count++) {
      refused.firstLine = c.line;
      refused.firstError = e;
      refused.firstCall = CallName(c.op);
    }
  }
  return true;
}

// Also run by the destructor, so the device context must outlive the Runner. The fields are reset
// so that a second call restores nothing twice. A page run afterwards needs `fresh` to get the
// earlier pages' state back.
void Runner::Finish() {
  AbortPath(hdc_);
  if (transformed_) {
    XFORM identity = {1, 0, 0, 1, 0, 0};
    if (GetGraphicsMode(hdc_) == GM_ADVANCED) SetWorldTransform(hdc_, &identity);
    SetGraphicsMode(hdc_, GM_COMPATIBLE);
  }
  transformed_ = false;
  if (oldFillMode_) SetPolyFillMode(hdc_, oldFillMode_);
  oldFillMode_ = 0;
  if (pen_) {
    // GDI does not delete an object that is still selected, so the old pen goes back first; the
    // brush below follows the same order.
    SelectObject(hdc_, oldPen_);
    DeleteObject(pen_);
  }
  pen_ = nullptr;
  if (clipped_) SelectClipRgn(hdc_, nullptr);
  clipped_ = false;
  if (oldMode_) SetStretchBltMode(hdc_, oldMode_);
  oldMode_ = 0;
  if (selected_) SelectObject(hdc_, oldBrush_);
  selected_ = false;
  if (brush_) DeleteObject(brush_);
  brush_ = nullptr;
  if (memory_) {
    SelectObject(memory_, oldBitmap_);
    DeleteDC(memory_);
    memory_ = nullptr;
  }
  if (section_) DeleteObject(section_);
  section_ = nullptr;
  // Makes the next UseImage decode again, as the pixels are released here too.
  imageIndex_ = -1;
  image_ = Image();
}

}  // namespace pagescript
