// TrueType faces through the host's FreeType. Each face has its own library instance and lock,
// so faces are independent; glyphs are loaded without hinting, so a glyph's shape does not
// depend on the size it was asked at.
#include "platform/internal/host_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_TABLES_H

#include <cmath>
#include <mutex>

namespace host {

// Opens a scalable font from memory, reports its facts and turns glyphs into one-bit images or
// outlines of lines and cubic curves. FontOpen builds the face that the other entry points take,
// and each of those holds the lock for its whole call, because size, transform and glyph slot are
// state of the shared FT_Face. Rendering and outlining both run Prepare, load the glyph, then copy
// the result out before unlocking, since the next load overwrites the slot. The face is closed
// before its library, and the font bytes are freed last.
struct FontFace {
  std::mutex lock;
  std::vector<uint8_t> data;  // FreeType reads the face from these bytes
  FT_Library lib = nullptr;
  FT_Face face = nullptr;
  ~FontFace() {
    if (face) FT_Done_Face(face);
    if (lib) FT_Done_FreeType(lib);
  }
};

namespace {

// Largest em in pixels rendered: keeps a hostile size from asking for a huge bitmap.
constexpr double kMaxPixelsPerEm = 4096;

// Turns each byte into one UTF-16 unit; null gives an empty string. The unsigned cast stops sign
// extension: byte 0xE9 becomes 0x00E9, not 0xFFE9.
std::u16string Widen(const char *s) {
  std::u16string out;
  for (; s && *s; ++s) out.push_back((unsigned char)*s);
  return out;
}

// Sets the size and transform for `m` (em units to pixels); false for a degenerate or
// oversized transform.
bool Prepare(FontFace &f, const double m[4]) {
  double upem = f.face->units_per_EM ? f.face->units_per_EM : 2048;
  double det = std::fabs(m[0] * m[3] - m[1] * m[2]);
  // The square root of the area scale serves as one size for both axes. With 2048 units per em and
  // m = {1/32, 0, 0, 1/128}, det is 1/4096 and s is 32.
  double s = std::sqrt(det) * upem;  // pixels per em
  // Written as a negation so that a NaN size is refused too.
  if (!(s > 1.0 / 64) || s > kMaxPixelsPerEm) return false;
  // A modest determinant can hide a huge stretch along one axis, so each entry left after the size
  // is taken out is bounded as well.
  for (int i = 0; i < 4; ++i)
    if (!std::isfinite(m[i]) || std::fabs(m[i] * upem / s) > 32) return false;
  // The size is in 1/64 points, and at 72 dpi a point is a pixel; width 0 means the same as the
  // height.
  if (FT_Set_Char_Size(f.face, 0, (FT_F26Dot6)std::lround(s * 64), 72, 72)) return false;
  // FreeType already scales by s, so k takes that out of the matrix. In the example above k is 64,
  // leaving 2 across and 0.5 down, stored in 16.16 as 131072 and 32768.
  double k = upem / s;
  FT_Matrix fm;
  fm.xx = (FT_Fixed)std::lround(m[0] * k * 65536);
  fm.xy = (FT_Fixed)std::lround(m[1] * k * 65536);
  fm.yx = (FT_Fixed)std::lround(m[2] * k * 65536);
  fm.yy = (FT_Fixed)std::lround(m[3] * k * 65536);
  FT_Set_Transform(f.face, &fm, nullptr);
  return true;
}

// Carries the output and the current point through FreeType's callbacks, as a conic segment
// arrives without its start point. Add needs an open contour, so MoveTo has to come first.
struct Decomposer {
  GlyphOutline *out;
  double cx = 0, cy = 0;
  static double V(FT_Pos p) { return p / 64.0; }
  void Add(double x, double y, bool control) { out->contours.back().push_back({x, y, control}); }
};

int MoveTo(const FT_Vector *to, void *user) {
  auto *d = static_cast<Decomposer *>(user);
  d->out->contours.emplace_back();
  d->cx = Decomposer::V(to->x), d->cy = Decomposer::V(to->y);
  d->Add(d->cx, d->cy, false);
  return 0;
}
int LineTo(const FT_Vector *to, void *user) {
  auto *d = static_cast<Decomposer *>(user);
  d->cx = Decomposer::V(to->x), d->cy = Decomposer::V(to->y);
  d->Add(d->cx, d->cy, false);
  return 0;
}
// Raises a quadratic curve to a cubic by placing each control point two thirds of the way from an
// end to the quadratic's own. From (0,0) by (3,3) to (6,0) gives controls (2,2) and (4,2). The
// current point is updated last because the first control needs the old one.
int ConicTo(const FT_Vector *c, const FT_Vector *to, void *user) {
  auto *d = static_cast<Decomposer *>(user);
  double qx = Decomposer::V(c->x), qy = Decomposer::V(c->y), ex = Decomposer::V(to->x), ey = Decomposer::V(to->y);
  d->Add(d->cx + 2.0 / 3 * (qx - d->cx), d->cy + 2.0 / 3 * (qy - d->cy), true);
  d->Add(ex + 2.0 / 3 * (qx - ex), ey + 2.0 / 3 * (qy - ey), true);
  d->Add(ex, ey, false);
  d->cx = ex, d->cy = ey;
  return 0;
}
int CubicTo(const FT_Vector *c1, const FT_Vector *c2, const FT_Vector *to, void *user) {
  auto *d = static_cast<Decomposer *>(user);
  d->Add(Decomposer::V(c1->x), Decomposer::V(c1->y), true);
  d->Add(Decomposer::V(c2->x), Decomposer::V(c2->y), true);
  d->cx = Decomposer::V(to->x), d->cy = Decomposer::V(to->y);
  d->Add(d->cx, d->cy, false);
  return 0;
}

// The face's Windows-platform Unicode name `id` (1 family, 2 style), US English first, as
// Windows reads it: the family of a face whose name is not Latin is read whole. Empty when the
// face has none.
std::u16string WindowsName(FT_Face face, FT_UShort id) {
  std::u16string best;
  bool bestEnglish = false;
  FT_UInt n = FT_Get_Sfnt_Name_Count(face);
  for (FT_UInt i = 0; i < n; ++i) {
    FT_SfntName name;
    if (FT_Get_Sfnt_Name(face, i, &name) || name.platform_id != 3 || name.name_id != id) continue;
    if (name.encoding_id != 1 && name.encoding_id != 0 && name.encoding_id != 10) continue;
    bool english = name.language_id == 0x409;
    // The first usable name is kept until the first English one replaces it: of French, German,
    // English, the French is taken, the German skipped and the English wins.
    if (!best.empty() && (bestEnglish || !english)) continue;
    std::u16string s;
    // Units are stored high byte first, so 0x00 0x41 reads as 0x0041; an odd last byte is dropped.
    for (FT_UInt k = 0; k + 1 < name.string_len; k += 2) s.push_back((char16_t)(name.string[k] << 8 | name.string[k + 1]));
    // An empty English record must not displace a name already found.
    if (s.empty()) continue;
    best = s, bestEnglish = english;
  }
  return best;
}

}  // namespace

std::shared_ptr<FontFace> FontOpen(std::vector<uint8_t> data, std::string &error) {
  auto f = std::make_shared<FontFace>();
  f->data = std::move(data);
  if (FT_Init_FreeType(&f->lib)) {
    f->lib = nullptr;
    error = "the font library cannot start";
    return nullptr;
  }
  if (f->data.empty() ||
      FT_New_Memory_Face(f->lib, f->data.data(), (FT_Long)f->data.size(), 0, &f->face) || !FT_IS_SCALABLE(f->face)) {
    // A face that opened but is not scalable is still closed, by FT_Done_FreeType in the
    // destructor.
    f->face = nullptr;
    error = "not a scalable font file";
    return nullptr;
  }
  return f;
}

FontFaceFacts FontFacts(FontFace &f) {
  std::lock_guard<std::mutex> g(f.lock);
  FontFaceFacts r;
  FT_Face face = f.face;
  r.family = WindowsName(face, 1);
  if (r.family.empty()) r.family = Widen(face->family_name);
  r.style = WindowsName(face, 2);
  if (r.style.empty()) r.style = Widen(face->style_name);
  r.unitsPerEm = face->units_per_EM;
  r.maxAdvance = face->max_advance_width;
  r.glyphCount = (uint32_t)face->num_glyphs;
  r.fixedPitch = FT_IS_FIXED_WIDTH(face);
  r.italic = face->style_flags & FT_STYLE_FLAG_ITALIC;
  r.bold = face->style_flags & FT_STYLE_FLAG_BOLD;
  r.bboxXMin = (int)face->bbox.xMin, r.bboxYMin = (int)face->bbox.yMin;
  r.bboxXMax = (int)face->bbox.xMax, r.bboxYMax = (int)face->bbox.yMax;
  r.ascender = face->ascender;
  // FreeType gives depths below the baseline as negative; the sign is turned to match
  // usWinDescent, so -400 becomes 400.
  r.descender = -face->descender;
  r.underlinePosition = face->underline_position;
  r.underlineSize = face->underline_thickness;
  // The table belongs to the face and is not freed here. Its ascent and descent replace the values
  // set above.
  if (auto *os2 = (TT_OS2 *)FT_Get_Sfnt_Table(face, FT_SFNT_OS2)) {
    r.ascender = os2->usWinAscent;
    r.descender = os2->usWinDescent;
    r.typoAscender = os2->sTypoAscender;
    r.typoDescender = os2->sTypoDescender;
    r.typoLineGap = os2->sTypoLineGap;
    r.avgCharWidth = os2->xAvgCharWidth;
    r.weight = os2->usWeightClass;
    r.fsType = os2->fsType;
    r.strikeoutSize = os2->yStrikeoutSize;
    r.strikeoutPosition = os2->yStrikeoutPosition;
    r.firstChar = os2->usFirstCharIndex;
    r.lastChar = os2->usLastCharIndex;
    if (os2->version >= 2) r.xHeight = os2->sxHeight, r.capHeight = os2->sCapHeight;
    for (int i = 0; i < 10; ++i) r.panose[i] = os2->panose[i];
    for (int i = 0; i < 4; ++i) r.vendor[i] = (char)os2->achVendID[i];
  } else {
    r.avgCharWidth = r.maxAdvance / 2;
    r.weight = r.bold ? 700 : 400;
  }
  return r;
}

// Returns 0, the missing-glyph index, for a character the face does not map.
uint32_t FontGlyphIndex(FontFace &f, uint32_t codePoint) {
  std::lock_guard<std::mutex> g(f.lock);
  return FT_Get_Char_Index(f.face, codePoint);
}

bool FontRender(FontFace &f, uint32_t index, const double m[4], GlyphImage &out) {
  std::lock_guard<std::mutex> g(f.lock);
  out = GlyphImage();
  if (index >= (uint32_t)f.face->num_glyphs || !Prepare(f, m)) return false;
  if (FT_Load_Glyph(f.face, index, FT_LOAD_NO_HINTING | FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP)) return false;
  FT_GlyphSlot slot = f.face->glyph;
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_MONO)) return false;
  const FT_Bitmap &bm = slot->bitmap;
  out.left = slot->bitmap_left;
  out.top = slot->bitmap_top;
  out.width = (int)bm.width;
  out.rows = (int)bm.rows;
  // Rows are packed to whole bytes, 10 pixels taking 2, while FreeType's own rows may be padded
  // wider.
  out.pitch = (int)((bm.width + 7) / 8);
  out.advanceX = slot->advance.x / 64.0;
  out.advanceY = slot->advance.y / 64.0;
  out.bits.assign((size_t)out.pitch * out.rows, 0);
  for (int y = 0; y < out.rows; ++y) {
    // A negative pitch means the buffer starts with the bottom row: with 3 rows and pitch -4, the
    // top row is at offset 8. The copy is top row first either way.
    const uint8_t *row = bm.pitch >= 0 ? bm.buffer + (size_t)y * bm.pitch : bm.buffer + (size_t)(bm.rows - 1 - y) * -bm.pitch;
    std::copy(row, row + out.pitch, out.bits.begin() + (size_t)y * out.pitch);
  }
  return true;
}

bool FontOutline(FontFace &f, uint32_t index, const double m[4], GlyphOutline &out) {
  std::lock_guard<std::mutex> g(f.lock);
  out = GlyphOutline();
  if (index >= (uint32_t)f.face->num_glyphs || !Prepare(f, m)) return false;
  if (FT_Load_Glyph(f.face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return false;
  if (f.face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return false;
  // The zero shift and delta leave coordinates in 1/64 pixel, as Decomposer::V expects.
  FT_Outline_Funcs funcs = {MoveTo, LineTo, ConicTo, CubicTo, 0, 0};
  Decomposer d{&out};
  // Contours added before a failure stay in `out`, so it is complete only when this returns true.
  return FT_Outline_Decompose(&f.face->glyph->outline, &funcs, &d) == 0;
}

}  // namespace host
