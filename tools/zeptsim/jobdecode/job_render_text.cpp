// Text records drawn.
//
// The printer keeps the glyph bitmaps of records 0x53 and 0x54 for the rest of the page, each
// under the font selected when it came, its code kind and its code; 0x53 records without data
// and the cached strings of 0x55 draw what it keeps. A cached string places its first glyph's
// bitmap at the string's point and each further one at the previous one's place plus its
// entry's offset.
//
// Caveats: text in the printer's own fonts (records 0x52 and the code form of 0x51) is drawn
// with the machine's face nearest the font select, so its shapes and ink only approximate the
// printer's. The pen of such a glyph is its cell's top moved down by the font's ascent across
// the text direction; glyphs follow each other by the record's advances along the baseline (down
// the page for vertical fonts).
#include "tools/zeptsim/jobdecode/job_render_text.h"
#include "tools/zeptsim/jobdecode/job_bytes.h"

#include <cmath>
#include <cstring>

namespace jobdecode {

namespace {

void Put32(uint8_t *p, uint32_t v) {
  for (int i = 0; i < 4; i++) p[i] = uint8_t(v >> (8 * i));
}

constexpr double kPi = 3.14159265358979323846;

// The largest em drawn with the machine's fonts: larger text is marked, not rendered (a glyph of
// that size would be a bitmap of hundreds of megabytes).
constexpr uint16_t kMaxDeviceEm = 8192;

}  // namespace

void TextRenderer::Draw(const Record &r) {
  switch (r.opcode) {
    case 0x50: case 0x56: SelectFont(r); break;
    case 0x51: r.bytes[2] ? Outline(r) : DeviceCode(r); break;
    case 0x52: DeviceString(r); break;
    case 0x53: case 0x57: Bitmap(r); break;
    case 0x54: Cached(r); break;
    case 0x55: CachedString(r); break;
    default: break;
  }
}

void TextRenderer::SelectFont(const Record &r) {
  const uint8_t *b = r.bytes.data();
  bool bitmap = r.opcode == 0x56;
  font_.assign(b, b + r.length);
  spec_ = DeviceFontSpec{};
  size_t face = bitmap ? 32 : 24, n = 0;
  while (face + n + 1 < r.length && (b[face + n] || b[face + n + 1])) n += 2;
  spec_.face.assign(reinterpret_cast<const char *>(b + face), n);
  while (!spec_.face.empty() && spec_.face.back() == 0) spec_.face.pop_back();
  spec_.charset = bitmap ? b[1] : b[2];
  spec_.family = bitmap ? b[2] : b[3];
  spec_.flags = U16(b + 4);
  spec_.weight = U16(b + 6);
  spec_.angle = U16(b + 8);
  spec_.emWidth = U16(b + 10);
  spec_.emHeight = U16(b + 12);
  deviceReady_ = deviceTried_ = false;
}

// Makes the machine's font for the selected font current, once per font select.
bool TextRenderer::UseDeviceFont(const Record &r) {
  if (!deviceTried_) {
    deviceTried_ = true;
    deviceReady_ = fonts_ && !font_.empty() && spec_.emHeight <= kMaxDeviceEm && fonts_->Select(spec_, deviceFace_);
    if (deviceReady_) {
      ascent_ = fonts_->Ascent();
      bool known = false;
      for (const std::string &f : faces_) known |= f == deviceFace_;
      if (!known) faces_.push_back(deviceFace_);
    }
  }
  if (!deviceReady_)
    canvas_.Skip(r.opcode == 0x52 ? "glyph string" : "glyph data", r, true);
  return deviceReady_;
}

void TextRenderer::DeviceGlyph(uint16_t code, double penX, double penY) {
  GlyphBitmap bits;
  int32_t dx = 0, dy = 0;
  approximate_++;
  if (!fonts_->Glyph(code, bits, dx, dy)) {
    missingGlyphs_++;
    return;
  }
  canvas_.Bits(std::llround(penX) + dx, std::llround(penY) + dy, bits);
}

// The pen of a glyph whose cell top is at (x, y): the ascent down across the baseline.
static void PenFromCell(double x, double y, int32_t ascent, uint16_t angle, double &penX, double &penY) {
  double a = angle * kPi / 180;
  penX = x + ascent * std::sin(a);
  penY = y + ascent * std::cos(a);
}

void TextRenderer::DeviceString(const Record &r) {
  if (!UseDeviceFont(r)) return;
  const uint8_t *b = r.bytes.data();
  bool each = b[2] & 0x80, vertical = spec_.flags & 0x80;
  uint32_t count = U16(b + 32), advances = each ? count : 1;
  const uint8_t *codes = b + 36 + 2 * advances;
  double penX = 0, penY = 0, a = spec_.angle * kPi / 180;
  PenFromCell(I32(b + 24), I32(b + 28), ascent_, spec_.angle, penX, penY);
  double ux = vertical ? 0 : std::cos(a), uy = vertical ? 1 : -std::sin(a);
  double along = 0;
  for (uint32_t i = 0; i < count; i++) {
    DeviceGlyph(U16(codes + 2 * i), penX + along * ux, penY + along * uy);
    along += int16_t(U16(b + 36 + 2 * (each ? i : 0)));
  }
}

void TextRenderer::DeviceCode(const Record &r) {
  if (!UseDeviceFont(r)) return;
  const uint8_t *b = r.bytes.data();
  double penX = 0, penY = 0;
  PenFromCell(I32(b + 24), I32(b + 28), ascent_, spec_.angle, penX, penY);
  DeviceGlyph(U16(b + 32), penX, penY);
}

// An outline glyph: its path, relative to the glyph box's corner, filled there.
void TextRenderer::Outline(const Record &r) {
  const uint8_t *b = r.bytes.data();
  uint32_t words = U32(b + 36);
  std::vector<uint8_t> path(28 + (r.length - 40), 0);
  memcpy(path.data() + 28, b + 40, r.length - 40);
  int64_t ox = int64_t(I32(b + 24)) * 16, oy = int64_t(I32(b + 28)) * 16;
  uint32_t o = 28, used = 0, subpaths = 0;
  bool curves = false;
  auto shift = [&](uint32_t at) {
    Put32(path.data() + at, uint32_t(int64_t(I32(path.data() + at)) + ox));
    Put32(path.data() + at + 4, uint32_t(int64_t(I32(path.data() + at + 4)) + oy));
  };
  // The record was checked: the subpaths lie inside it.
  while (used < words && !(subpaths > 1 && words - used == 1) && o + 12 <= path.size()) {
    uint32_t segments = U32(path.data() + o);
    shift(o + 4);
    o += 12, used += 3, subpaths++;
    for (uint32_t s = 0; s < segments && o + 4 <= path.size(); s++) {
      bool curve = U32(path.data() + o) == 1;
      curves |= curve;
      for (uint32_t k = 0; k < (curve ? 3u : 1u); k++) shift(o + 4 + 8 * k);
      o += curve ? 28 : 12, used += curve ? 7 : 3;
    }
  }
  path[0] = curves ? 0x11 : 0x12;
  path[2] = uint8_t(0x2 | 0x8 | (subpaths > 1 ? 0x10 : 0));  // filled by winding, closed
  Put32(path.data() + 4, uint32_t(path.size()));
  memcpy(path.data() + 8, b + 8, 16);
  Put32(path.data() + 24, words);
  Record rec{r.offset, r.page, path[0], uint32_t(path.size()), false, std::move(path)};
  canvas_.FillPath(rec);
}

void TextRenderer::Bitmap(const Record &r) {
  const uint8_t *b = r.bytes.data();
  Key key{font_, uint8_t(b[2] & 0x0C), U16(b + 60)};
  int64_t x = I32(b + 36), y = I32(b + 40);
  if (b[2] & 0x40) {
    auto it = held_.find(key);
    if (it == held_.end()) return canvas_.Skip("glyph bitmap the printer does not hold", r, true);
    return canvas_.Bits(x, y, it->second);
  }
  GlyphBitmap bits;
  std::string why;
  if (!ReadGlyphBitmap(r, bits, why)) return canvas_.Skip("glyph bitmap of unreadable data", r, true);
  canvas_.Bits(x, y, bits);
  if (r.opcode == 0x53) held_[key] = std::move(bits);
}

void TextRenderer::Cached(const Record &r) {
  GlyphBitmap bits;
  std::string why;
  if (!ReadGlyphBitmap(r, bits, why)) return canvas_.Skip("cached glyph of unreadable data", r, false);
  const uint8_t *b = r.bytes.data();
  held_[Key{font_, uint8_t(b[2] & 0x0C), U16(b + 24)}] = std::move(bits);
}

void TextRenderer::CachedString(const Record &r) {
  const uint8_t *b = r.bytes.data();
  uint32_t count = U16(b + 32);
  int64_t x = I32(b + 24), y = I32(b + 28);
  for (uint32_t i = 0; i < count; i++) {
    const uint8_t *e = b + 36 + 6 * i;
    x += int16_t(U16(e)), y += int16_t(U16(e + 2));
    auto it = held_.find(Key{font_, uint8_t(b[2] & 0x0C), U16(e + 4)});
    if (it == held_.end()) {
      notHeld_++;
      continue;
    }
    canvas_.Bits(x, y, it->second);
  }
}

std::vector<std::string> TextRenderer::Notes() const {
  std::vector<std::string> notes;
  if (approximate_) {
    std::string faces;
    for (const std::string &f : faces_) faces += (faces.empty() ? "'" : ", '") + f + "'";
    notes.push_back(std::to_string(approximate_) + " glyph(s) in the printer's own fonts drawn approximately, in the machine's " +
                    faces + (missingGlyphs_ ? " (" + std::to_string(missingGlyphs_) + " without a glyph there)" : ""));
  }
  if (notHeld_)
    notes.push_back(std::to_string(notHeld_) +
                    " glyph(s) of cached strings the printer does not hold, drawn as nothing (glyphs sent without bits)");
  return notes;
}

}  // namespace jobdecode
