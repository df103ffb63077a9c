// Page scripts: running a page's calls on a device context.
#include <cstring>

#include "tools/zeptsim/pagescript/page_script.h"

namespace pagescript {

static_assert(RGN_AND == 1 && RGN_OR == 2 && RGN_XOR == 3 && RGN_DIFF == 4 && RGN_COPY == 5,
              "clip combinations are kept as their documented values");

namespace {

const char *CallName(Op op) {
  static constexpr const char *kNames[] = {"colour", "patblt", "bitblt", "stretch", "stretchmode", "clip", "clip",
                                           "clip"};
  size_t i = (size_t)op;
  return i < std::size(kNames) ? kNames[i] : "call";
}

}  // namespace

bool Runner::RunPage(const Script &s, size_t page, bool fresh, Refusals &refused, std::string &why) {
  if (page >= s.pages.size()) return true;
  if (fresh)
    for (const Call &c : s.preludes[page])
      if (!Run(s, c, refused, why)) return false;
  for (const Call &c : s.pages[page])
    if (!Run(s, c, refused, why)) return false;
  return true;
}

bool Runner::Run(const Script &s, const Call &c, Refusals &refused, std::string &why) {
  BOOL ok = TRUE;
  SetLastError(0);
  switch (c.op) {
    case Op::kColour: {
      HBRUSH b = CreateSolidBrush((COLORREF)c.v[0]);
      HGDIOBJ old = b ? SelectObject(hdc_, b) : nullptr;
      ok = b && old;
      if (!ok) {
        if (b) DeleteObject(b);
        break;
      }
      if (!selected_) oldBrush_ = old;
      selected_ = true;
      if (brush_) DeleteObject(brush_);
      brush_ = b;
      break;
    }
    case Op::kPatBlt:
      ok = PatBlt(hdc_, c.v[0], c.v[1], c.v[2], c.v[3], c.rop);
      break;
    case Op::kBitBlt:
      ok = BitBlt(hdc_, c.v[0], c.v[1], c.v[2], c.v[3], nullptr, 0, 0, c.rop);
      break;
    case Op::kStretch: {
      if (imageIndex_ != c.image) {
        imageIndex_ = -1;
        if (!ReadImage(s.images[c.image], image_, why)) {
          why = "cannot read the image of " + s.name + ":" + std::to_string(c.line) + " again: " + why;
          return false;
        }
        imageIndex_ = c.image;
      }
      const Image &im = image_;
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
      // Without a source rectangle, the whole image; without a size (image), its own size.
      bool whole = c.wholeImage;
      int w = c.ownSize ? im.width : c.v[2], h = c.ownSize ? im.height : c.v[3];
      ok = StretchDIBits(hdc_, c.v[0], c.v[1], w, h, whole ? 0 : c.v[4], whole ? 0 : c.v[5], whole ? im.width : c.v[6],
                         whole ? im.height : c.v[7], im.rows.data(), bmi, DIB_RGB_COLORS, c.rop) != 0;
      break;
    }
    case Op::kStretchMode:
      ok = SetStretchBltMode(hdc_, c.v[0]) != 0;
      break;
    case Op::kClip:
    case Op::kClipMode: {
      HRGN r = CreateRectRgn(c.v[0], c.v[1], c.v[2], c.v[3]);
      ok = r && (c.op == Op::kClip ? SelectClipRgn(hdc_, r) : ExtSelectClipRgn(hdc_, r, c.mode)) != ERROR;
      if (r) DeleteObject(r);
      break;
    }
    case Op::kClipNone:
      ok = SelectClipRgn(hdc_, nullptr) != ERROR;
      break;
  }
  if (!ok) {
    DWORD e = GetLastError();
    if (!refused.count++) {
      refused.firstLine = c.line;
      refused.firstError = e;
      refused.firstCall = CallName(c.op);
    }
  }
  return true;
}

void Runner::Finish() {
  if (selected_) SelectObject(hdc_, oldBrush_);
  selected_ = false;
  if (brush_) DeleteObject(brush_);
  brush_ = nullptr;
  imageIndex_ = -1;
  image_ = Image();
}

}  // namespace pagescript
