// Engine fonts and strings: fonts realised from the machine's TrueType files, their metrics
// (IFIMETRICS), transforms and glyphs (bitmaps and outlines), strings with their glyph
// positions, and the engine's own text drawing on bitmaps.
//
// Caveats: glyphs are rendered one bit per pixel without hinting; bold and italic faces that
// the Fonts folder lacks are simulated (bold by a second pass one pixel to the right, italic by
// a shear); a string's rectangle is its cell box (advances by ascent and descent), not the
// union of its glyphs' ink.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <list>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/gdi32/eng_text.h"
#include "platform/internal/engine.h"
#include "platform/internal/host_font.h"
#include "platform/internal/machine.h"
#include "windows.h"
#include "winddi.h"
#include "zeptsim/engine.h"

namespace plat::eng {

namespace {

constexpr double kPi = 3.14159265358979323846;

// std::lround (halves away from zero) without a call into the library, for the positions and
// advances a string's placement rounds: below 2^52 the truncation and the fraction left are
// exact, so the result is the same; anything else goes to std::lround.
inline long RoundToLong(double v) {
  if (!(std::fabs(v) < 4503599627370496.0)) return std::lround(v);
  long i = (long)v;
  const double frac = v - (double)i;
  if (frac >= 0.5) ++i;
  else if (frac <= -0.5) --i;
  return i;
}

struct FaceFile {
  std::shared_ptr<host::FontFace> face;
  host::FontFaceFacts facts;
  ULONG id = 0;
  uint64_t size = 0, written = 0;  // of the file read, to notice a file replaced in place
};

// A run of set pixels in row `y` of a glyph's bitmap: columns [x0, x1).
struct GlyphRun {
  LONG y, x0, x1;
};

struct GlyphEntry {
  GLYPHDATA gd{};      // gdf holds the bits
  GLYPHDATA gdPath{};  // gdf holds the outline
  std::vector<uint8_t> bits;  // GLYPHBITS with its rows
  std::vector<GlyphRun> runs;  // the set pixels of the bits, row by row, left to right
  // The same pixels as offsets (in pixels) from the top left of the glyph's box on a bitmap of
  // 32 bits a pixel whose rows are `pixelStride` pixels apart (0: none made yet).
  std::vector<ptrdiff_t> pixels;
  ptrdiff_t pixelStride = 0;
  PATHOBJ *path = nullptr;    // outline, made on demand
  bool rendered = false, ok = false;
};

// The glyphs of one face at one transform, shared by every font realised so: the same text
// drawn by call after call is rendered once. The entries never move while the store lives.
// Glyph handles below 65536 (every glyph index a face has, and every 16-bit code a caller
// hands in) are found in pages of a table, a character's glyph index in pages of another, so a
// string costs no search per character; other handles go to a map.
struct GlyphStore {
  static constexpr size_t kPage = 256;
  static constexpr uint32_t kUnknown = 0xFFFFFFFF;
  ULONG face = 0;
  double m[4] = {1, 0, 0, 1};
  bool simBold = false;
  // The realisation's id: every font made with this face, transform and simulation carries it
  // as its iUniq, so a driver's per-font state (glyphs sent, the font selected) holds across
  // calls that realise the same font again.
  ULONG uniq = 0;
  std::mutex lock;
  std::unique_ptr<GlyphEntry[]> pages[65536 / kPage];
  std::map<HGLYPH, GlyphEntry> far;
  std::unique_ptr<uint32_t[]> indexPages[65536 / kPage];  // kUnknown: not looked up yet

  // The entry of `hg`, made empty (not rendered) on first use.
  GlyphEntry &Entry(HGLYPH hg) {
    if (hg >= 65536) return far[hg];
    std::unique_ptr<GlyphEntry[]> &page = pages[hg / kPage];
    if (!page) page = std::make_unique<GlyphEntry[]>(kPage);
    return page[hg % kPage];
  }
  // The glyph index of a character of the face, looked up once.
  uint32_t Index(host::FontFace &face, char16_t c) {
    std::unique_ptr<uint32_t[]> &page = indexPages[c / kPage];
    if (!page) {
      page = std::make_unique<uint32_t[]>(kPage);
      std::fill(page.get(), page.get() + kPage, kUnknown);
    }
    uint32_t &index = page[c % kPage];
    if (index == kUnknown) index = host::FontGlyphIndex(face, c);
    return index;
  }
  ~GlyphStore() {
    for (auto &page : pages)
      if (page)
        for (size_t i = 0; i < kPage; ++i)
          if (page[i].path) EngDeletePath(page[i].path);
    for (auto &kv : far)
      if (kv.second.path) EngDeletePath(kv.second.path);
  }
};

struct Font {
  FONTOBJ fo{};
  FaceFile file;
  std::vector<uint8_t> ifi;
  Xform *xform = nullptr;
  double m[4] = {1, 0, 0, 1};  // font units to pixels, y upwards (for rendering)
  double x[4] = {1, 0, 0, 1};  // font units to pixels, y downwards, column form, no shear
  double angle = 0;            // radians, counter-clockwise (the escapement)
  double ascent = 0, descent = 0;
  bool simBold = false;
  std::shared_ptr<GlyphStore> glyphs;
  // The geometries of the strings measured with the font's own advances, by text: a window's
  // labels are measured again at every paint. They go with the realisation (a font made anew,
  // of another size or from a file replaced, measures afresh).
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::u16string_view s) const { return std::hash<std::u16string_view>()(s); }
  };
  std::mutex measuredLock;
  std::unordered_map<std::u16string, StringGeometry, TextHash, std::equal_to<>> measured;
  // The placements of the strings drawn with the font's own advances, by text: a window's labels
  // are placed again at every paint, at the same or another start.
  std::mutex laidLock;
  std::unordered_map<std::u16string, std::shared_ptr<const struct Layout>, TextHash, std::equal_to<>> laid;
};

// Strings longer than this are measured each time; past this many kept, a font's kept
// measures start again.
constexpr ULONG kMostMeasuredChars = 256;
constexpr size_t kMostMeasured = 1024;

struct Str {
  STROBJ so{};
  Font *font = nullptr;
  std::u16string text;
  std::vector<GLYPHPOS> pos;
  size_t next = 0;
  StringGeometry geometry;
  RECTL ink{};  // the glyphs' ink at their positions, when `inked`
  bool inked = false;
};

Registry<Font> gFonts;
Registry<Str> gStrings;

// Faces of the machine's Fonts folder, by host path (kept for the life of the process, read
// again when the file at the path changed size or time), and the
// list of the folder's faces with the machine's change stamp it was read under: the folder is
// read again only once a change was made on the machine, such as a font file added.
std::mutex gFaceLock;
std::map<std::string, FaceFile> gFaces;
struct FaceList {
  plat::FactsStamp stamp;
  std::vector<FaceFile> faces;
};
FaceList gFaceList;

// The glyph stores of the fonts realised last, so that a font made again for the next call
// finds its glyphs rendered; older stores live on only while a font still uses them. Never
// destroyed: fonts may be deleted at exit.
constexpr size_t kKeptGlyphStores = 16;
std::mutex gStoreLock;
std::list<std::shared_ptr<GlyphStore>> &RecentStores() {
  static auto *stores = new std::list<std::shared_ptr<GlyphStore>>;
  return *stores;
}

std::shared_ptr<GlyphStore> StoreFor(ULONG face, const double m[4], bool simBold) {
  std::lock_guard<std::mutex> g(gStoreLock);
  auto &stores = RecentStores();
  for (auto it = stores.begin(); it != stores.end(); ++it) {
    const GlyphStore &st = **it;
    if (st.face == face && st.simBold == simBold && std::equal(m, m + 4, st.m)) {
      stores.splice(stores.begin(), stores, it);
      return stores.front();
    }
  }
  auto st = std::make_shared<GlyphStore>();
  st->face = face;
  std::copy(m, m + 4, st->m);
  st->simBold = simBold;
  st->uniq = NextUniq();
  stores.push_front(st);
  if (stores.size() > kKeptGlyphStores) stores.pop_back();
  return st;
}

bool ReadWhole(const std::u16string &path, std::vector<uint8_t> &out) {
  HANDLE h = CreateFileW((LPCWSTR)path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER size;
  bool ok = GetFileSizeEx(h, &size) && size.QuadPart > 0 && size.QuadPart < (64 << 20);
  if (ok) {
    out.resize((size_t)size.QuadPart);
    DWORD got = 0;
    ok = ReadFile(h, out.data(), (DWORD)out.size(), &got, nullptr) && got == out.size();
  }
  CloseHandle(h);
  return ok;
}

// Every readable TrueType face of C:\Windows\Fonts, in file name order, read from the folder.
std::vector<FaceFile> ReadMachineFaces() {
  struct Found {
    std::u16string name;
    uint64_t size, written;
    bool operator<(const Found &o) const { return name < o.name; }
  };
  std::vector<Found> names;
  WIN32_FIND_DATAW fd;
  HANDLE find = FindFirstFileW(u"C:\\Windows\\Fonts\\*", &fd);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      std::u16string n = (const char16_t *)fd.cFileName;
      if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && n.size() > 4) {
        std::u16string ext = n.substr(n.size() - 4);
        for (auto &c : ext) c = (c >= u'A' && c <= u'Z') ? c + 32 : c;
        if (ext == u".ttf" || ext == u".otf")
          names.push_back({n, (uint64_t)fd.nFileSizeHigh << 32 | fd.nFileSizeLow,
                           (uint64_t)fd.ftLastWriteTime.dwHighDateTime << 32 | fd.ftLastWriteTime.dwLowDateTime});
      }
    } while (FindNextFileW(find, &fd));
    FindClose(find);
  }
  std::sort(names.begin(), names.end());
  std::vector<FaceFile> out;
  for (const Found &n : names) {
    std::u16string path = u"C:\\Windows\\Fonts\\" + n.name;
    char hostPath[4096];
    if (!ZeptHostPathOf((LPCWSTR)path.c_str(), hostPath, sizeof hostPath)) continue;
    {
      std::lock_guard<std::mutex> g(gFaceLock);
      auto it = gFaces.find(hostPath);
      if (it != gFaces.end() && it->second.size == n.size && it->second.written == n.written) {
        out.push_back(it->second);
        continue;
      }
    }
    std::vector<uint8_t> data;
    if (!ReadWhole(path, data)) continue;
    std::string err;
    FaceFile f;
    f.face = host::FontOpen(std::move(data), err);
    if (!f.face) continue;
    f.facts = host::FontFacts(*f.face);
    if (f.facts.unitsPerEm <= 0) continue;
    f.id = NextUniq();
    f.size = n.size;
    f.written = n.written;
    std::lock_guard<std::mutex> g(gFaceLock);
    gFaces[hostPath] = f;
    out.push_back(f);
  }
  return out;
}

// The faces of C:\Windows\Fonts, read again only when the machine's change stamp moved since the
// last reading (the stamp is taken before reading, so a change made meanwhile is seen next time).
std::vector<FaceFile> MachineFaces() {
  plat::FactsStamp stamp = plat::MachineFactsStamp();
  if (stamp.valid()) {
    std::lock_guard<std::mutex> g(gFaceLock);
    if (gFaceList.stamp == stamp) return gFaceList.faces;
  }
  std::vector<FaceFile> faces = ReadMachineFaces();
  if (stamp.valid()) {
    std::lock_guard<std::mutex> g(gFaceLock);
    gFaceList.stamp = stamp;
    gFaceList.faces = faces;
  }
  return faces;
}

bool SameName(const std::u16string &a, const WCHAR *b) {
  size_t n = 0;
  while (n < LF_FACESIZE && b[n]) ++n;
  if (a.size() != n) return false;
  for (size_t i = 0; i < n; ++i) {
    char16_t x = a[i], y = b[i];
    if (x >= u'A' && x <= u'Z') x += 32;
    if (y >= u'A' && y <= u'Z') y += 32;
    if (x != y) return false;
  }
  return true;
}

// The face for a logical font: the named family in the wanted style, then the named family,
// then a face of the wanted pitch, then the first face.
bool ChooseFace(const LOGFONTW &lf, FaceFile &out) {
  std::vector<FaceFile> faces = MachineFaces();
  if (faces.empty()) return false;
  bool bold = lf.lfWeight >= FW_SEMIBOLD, italic = lf.lfItalic != 0;
  bool fixed = (lf.lfPitchAndFamily & 3) == FIXED_PITCH || (lf.lfPitchAndFamily & 0xF0) == FF_MODERN;
  auto score = [&](const FaceFile &f) {
    int s = 0;
    if (SameName(f.facts.family, lf.lfFaceName)) s += 100;
    if (f.facts.fixedPitch == fixed) s += 10;
    if (f.facts.bold == bold) s += 2;
    if (f.facts.italic == italic) s += 1;
    return s;
  };
  const FaceFile *best = &faces[0];
  for (const FaceFile &f : faces)
    if (score(f) > score(*best)) best = &f;
  out = *best;
  return true;
}

void BuildIfi(Font &f) {
  const host::FontFaceFacts &t = f.file.facts;
  std::u16string family = t.family, style = t.style;
  std::u16string face = style.empty() || style == u"Regular" || style == u"Book" ? family : family + u" " + style;
  std::u16string unique = face;
  size_t base = (sizeof(IFIMETRICS) + 7) & ~size_t(7);
  size_t size = base + 2 * (family.size() + style.size() + face.size() + unique.size() + 4);
  f.ifi.assign((size + 7) & ~size_t(7), 0);
  IFIMETRICS *ifi = reinterpret_cast<IFIMETRICS *>(f.ifi.data());
  ifi->cjThis = (ULONG)f.ifi.size();
  size_t at = base;
  auto put = [&](const std::u16string &s) {
    PTRDIFF off = (PTRDIFF)at;
    memcpy(f.ifi.data() + at, s.c_str(), 2 * (s.size() + 1));
    at += 2 * (s.size() + 1);
    return off;
  };
  ifi->dpwszFamilyName = put(family);
  ifi->dpwszStyleName = put(style);
  ifi->dpwszFaceName = put(face);
  ifi->dpwszUniqueName = put(unique);
  ifi->jWinCharSet = ANSI_CHARSET;
  ifi->jWinPitchAndFamily = t.fixedPitch ? (FIXED_PITCH | FF_MODERN) : (VARIABLE_PITCH | FF_SWISS);
  ifi->usWinWeight = (USHORT)t.weight;
  ifi->flInfo = FM_INFO_TECH_TRUETYPE | FM_INFO_ARB_XFORMS | FM_INFO_1BPP | FM_INFO_RETURNS_OUTLINES |
                FM_INFO_RETURNS_BITMAPS | (t.fixedPitch ? FM_INFO_CONSTANT_WIDTH : 0);
  ifi->fsSelection = (USHORT)((t.italic ? FM_SEL_ITALIC : 0) | (t.bold ? FM_SEL_BOLD : 0) |
                              (!t.italic && !t.bold ? FM_SEL_REGULAR : 0));
  ifi->fsType = (USHORT)(t.fsType & (FM_TYPE_LICENSED | FM_READONLY_EMBED | FM_EDITABLE_EMBED));
  ifi->fwdUnitsPerEm = (FWORD)std::min(t.unitsPerEm, 32767);
  ifi->fwdLowestPPEm = 8;
  ifi->fwdWinAscender = (FWORD)t.ascender;
  ifi->fwdWinDescender = (FWORD)t.descender;
  ifi->fwdMacAscender = (FWORD)t.typoAscender;
  ifi->fwdMacDescender = (FWORD)t.typoDescender;
  ifi->fwdMacLineGap = (FWORD)t.typoLineGap;
  ifi->fwdTypoAscender = (FWORD)t.typoAscender;
  ifi->fwdTypoDescender = (FWORD)t.typoDescender;
  ifi->fwdTypoLineGap = (FWORD)t.typoLineGap;
  ifi->fwdAveCharWidth = (FWORD)t.avgCharWidth;
  ifi->fwdMaxCharInc = (FWORD)t.maxAdvance;
  ifi->fwdCapHeight = (FWORD)t.capHeight;
  ifi->fwdXHeight = (FWORD)t.xHeight;
  ifi->fwdUnderscoreSize = (FWORD)t.underlineSize;
  ifi->fwdUnderscorePosition = (FWORD)t.underlinePosition;
  ifi->fwdStrikeoutSize = (FWORD)t.strikeoutSize;
  ifi->fwdStrikeoutPosition = (FWORD)t.strikeoutPosition;
  ifi->chFirstChar = 0x20;
  ifi->chLastChar = 0xFF;
  ifi->chDefaultChar = 0x1F;
  ifi->chBreakChar = 0x20;
  ifi->wcFirstChar = t.firstChar;
  ifi->wcLastChar = t.lastChar;
  ifi->wcDefaultChar = 0x1F;
  ifi->wcBreakChar = 0x20;
  ifi->ptlBaseline = {1, 0};
  ifi->ptlAspect = {1, 1};
  ifi->ptlCaret = {0, 1};
  ifi->rclFontBox = {t.bboxXMin, t.bboxYMax, t.bboxXMax, t.bboxYMin};
  memcpy(ifi->achVendId, t.vendor, 4);
  memcpy(&ifi->panose, t.panose, sizeof(PANOSE));
}

// Renders a glyph into its cache entry (under the lock of the font's glyph store).
GlyphEntry &Glyph(Font &f, HGLYPH hg) {
  GlyphEntry &e = f.glyphs->Entry(hg);
  if (e.rendered) return e;
  e.rendered = true;
  e.gd.hg = hg;
  host::GlyphImage img;
  if (!host::FontRender(*f.file.face, hg, f.m, img)) return e;
  int w = img.width + (f.simBold && img.width ? 1 : 0), h = img.rows;
  size_t pitch = ((size_t)w + 7) / 8;
  e.bits.assign(offsetof(GLYPHBITS, aj) + std::max<size_t>(pitch * h, 1), 0);
  GLYPHBITS *gb = reinterpret_cast<GLYPHBITS *>(e.bits.data());
  gb->ptlOrigin = {img.left, -img.top};
  gb->sizlBitmap = {w, h};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < img.width; ++x)
      if (img.bits[(size_t)y * img.pitch + x / 8] & (0x80 >> (x % 8))) {
        for (int b = 0; b <= (f.simBold ? 1 : 0); ++b)
          gb->aj[(size_t)y * pitch + (x + b) / 8] |= (uint8_t)(0x80 >> ((x + b) % 8));
      }
  e.gd.gdf.pgb = gb;
  // The runs the engine's own text drawing fills, found once.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w;) {
      auto set = [&](int i) { return (gb->aj[(size_t)y * pitch + i / 8] & (0x80 >> (i % 8))) != 0; };
      if (!set(x)) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < w && set(x)) ++x;
      e.runs.push_back({y, start, x});
    }
  e.gd.fxD = (FIX)std::lround(std::hypot(img.advanceX, img.advanceY) * 16);
  e.gd.fxA = LTOFX(img.left);
  e.gd.fxAB = LTOFX(img.left + w);
  e.gd.fxInkTop = LTOFX(img.top);
  e.gd.fxInkBottom = LTOFX(img.top - h);
  e.gd.rclInk = {img.left, -img.top, img.left + w, -img.top + h};
  e.gd.ptqD.x.QuadPart = (LONGLONG)std::llround(img.advanceX * 65536 * 16);
  e.gd.ptqD.y.QuadPart = (LONGLONG)std::llround(-img.advanceY * 65536 * 16);
  e.ok = true;
  return e;
}

// The font's cell from the baseline: up by the ascent, down by the descent (pixels, y downwards).
void Cell(const Font &f, StringGeometry &g) {
  const host::FontFaceFacts &t = f.file.facts;
  const double down[2] = {f.x[1], f.x[3]};  // per font unit
  g.ascent[0] = -t.ascender * down[0], g.ascent[1] = -t.ascender * down[1];
  g.descent[0] = t.descender * down[0], g.descent[1] = t.descender * down[1];
}

PATHOBJ *GlyphPath(Font &f, GlyphEntry &e) {
  if (e.path) return e.path;
  host::GlyphOutline out;
  if (!host::FontOutline(*f.file.face, e.gd.hg, f.m, out)) return nullptr;
  PATHOBJ *po = EngCreatePath();
  if (!po) return nullptr;
  auto fx = [](double x, double y) { return POINTFIX{(FIX)std::lround(x * 16), (FIX)std::lround(-y * 16)}; };
  for (const auto &c : out.contours) {
    if (c.empty()) continue;
    PATHOBJ_bMoveTo(po, fx(c[0].x, c[0].y));
    for (size_t i = 1; i < c.size();) {
      if (c[i].control && i + 2 < c.size()) {
        POINTFIX b[3] = {fx(c[i].x, c[i].y), fx(c[i + 1].x, c[i + 1].y), fx(c[i + 2].x, c[i + 2].y)};
        PATHOBJ_bPolyBezierTo(po, b, 3);
        i += 3;
      } else {
        POINTFIX p = fx(c[i].x, c[i].y);
        PATHOBJ_bPolyLineTo(po, &p, 1);
        ++i;
      }
    }
    PATHOBJ_bCloseFigure(po);
  }
  e.path = po;
  return po;
}

// Where the glyphs of a string go from (x, y) on: the baseline's direction on the page (y
// downwards), the distance along it, and how the glyphs step.
struct Placement {
  double ux = 1, uy = 0;
  bool horizontal = false, vertical = false, reversed = false;
  bool fixed = false;  // a fixed-pitch font placed by its own advances along an axis
  double px = 0;       // distance along the baseline to the end
  LONG inc = 0;        // the first glyph's advance in whole pixels
  bool equal = true;   // every advance the same
  // With positions: the bounds of the glyphs' ink boxes at them; `inked` false when no glyph
  // has ink.
  RECTL ink{};
  bool inked = false;
};

// Places the glyphs of `text` (characters, or glyph indices with `glyphIndices`) by their own
// advances or by `dx`; their handles and positions go to `pos` when given (with the bounds of
// their ink), and the distance along the baseline after each glyph to `along` (a string of the
// first k glyphs ends at along[k - 1]).
Placement Place(Font &f, const char16_t *text, ULONG count, LONG x, LONG y, const LONG *dx, bool glyphIndices,
                GLYPHPOS *pos, double *along = nullptr) {
  Placement p;
  // The baseline's direction on the page (y downwards), from the font's transform.
  double bx = f.x[0], by = f.x[2], len = std::hypot(bx, by);
  p.ux = bx / len, p.uy = by / len;
  const double eps = 1e-9;
  p.horizontal = std::fabs(p.uy) < eps, p.vertical = std::fabs(p.ux) < eps;
  p.reversed = p.horizontal ? p.ux < 0 : p.vertical && p.uy < 0;
  // A fixed-pitch font placed by its own advances along an axis steps by whole pixels.
  p.fixed = f.file.facts.fixedPitch && !dx && (p.horizontal || p.vertical);
  std::lock_guard<std::mutex> g(f.glyphs->lock);
  for (ULONG i = 0; i < count; ++i) {
    HGLYPH hg = glyphIndices ? text[i] : f.glyphs->Index(*f.file.face, text[i]);
    GlyphEntry &e = Glyph(f, hg);
    if (pos) {
      GLYPHPOS &gp = pos[i];
      gp.hg = hg;
      gp.pgdf = e.ok ? &e.gd.gdf : nullptr;
      gp.ptl = {(LONG)RoundToLong(x + p.px * p.ux), (LONG)RoundToLong(y + p.px * p.uy)};
      const RECTL &ink = e.gd.rclInk;
      if (e.ok && ink.right > ink.left && ink.bottom > ink.top) {
        auto at = [](int64_t v) { return (LONG)std::clamp<int64_t>(v, INT32_MIN, INT32_MAX); };
        const RECTL r = {at((int64_t)gp.ptl.x + ink.left), at((int64_t)gp.ptl.y + ink.top),
                         at((int64_t)gp.ptl.x + ink.right), at((int64_t)gp.ptl.y + ink.bottom)};
        p.ink = p.inked ? Join(p.ink, r) : r;
        p.inked = true;
      }
    }
    double adv = dx ? dx[i] : e.gd.fxD / 16.0;
    if (!pos && !p.fixed) {  // a measure: the whole-pixel steps count only for a string's placement
      p.px += adv;
    } else {
      LONG r = (LONG)RoundToLong(adv);
      if (i == 0) p.inc = r;
      else if (r != p.inc) p.equal = false;
      p.px += p.fixed ? r : adv;
    }
    if (along) along[i] = p.px;
  }
  return p;
}

// A string's placement from the start of its baseline: each glyph's handle, definition,
// distance along the baseline and ink box, and what Place answers of the whole string.
struct Layout {
  struct Laid {
    HGLYPH hg;
    GLYPHDEF *pgdf;
    double along;  // from the start to the glyph's origin
    RECTL ink;     // the glyph's ink box from its origin; `inked` false when it has none
    bool inked;
  };
  Placement p;
  std::vector<Laid> glyphs;
};

// Place with positions for a string of characters placed by the font's own advances, taken
// from the font's kept layout of the text when there is one: each position is rounded from the
// same start and the same distance as Place rounds it, so the positions and the ink are the same.
Placement PlaceKept(Font &f, const char16_t *text, ULONG count, LONG x, LONG y, GLYPHPOS *pos) {
  const std::u16string_view key(text, count);
  std::shared_ptr<const Layout> layout;
  {
    std::lock_guard<std::mutex> g(f.laidLock);
    if (auto it = f.laid.find(key); it != f.laid.end()) layout = it->second;
  }
  if (!layout) {
    auto made = std::make_shared<Layout>();
    std::vector<double> along(count);
    made->p = Place(f, text, count, x, y, nullptr, false, pos, along.data());
    made->glyphs.reserve(count);
    {
      std::lock_guard<std::mutex> g(f.glyphs->lock);
      for (ULONG i = 0; i < count; ++i) {
        const GLYPHPOS &gp = pos[i];
        const GlyphEntry &e = Glyph(f, gp.hg);
        const RECTL &ink = e.gd.rclInk;
        made->glyphs.push_back({gp.hg, gp.pgdf, i ? along[i - 1] : 0.0, ink,
                                e.ok && ink.right > ink.left && ink.bottom > ink.top});
      }
    }
    std::lock_guard<std::mutex> g(f.laidLock);
    if (f.laid.size() >= kMostMeasured) f.laid.clear();
    f.laid.emplace(key, made);
    return made->p;
  }
  Placement p = layout->p;
  p.ink = {};
  p.inked = false;
  for (ULONG i = 0; i < count; ++i) {
    const Layout::Laid &l = layout->glyphs[i];
    GLYPHPOS &gp = pos[i];
    gp.hg = l.hg;
    gp.pgdf = l.pgdf;
    gp.ptl = {(LONG)RoundToLong(x + l.along * p.ux), (LONG)RoundToLong(y + l.along * p.uy)};
    if (l.inked) {
      auto at = [](int64_t v) { return (LONG)std::clamp<int64_t>(v, INT32_MIN, INT32_MAX); };
      const RECTL r = {at((int64_t)gp.ptl.x + l.ink.left), at((int64_t)gp.ptl.y + l.ink.top),
                       at((int64_t)gp.ptl.x + l.ink.right), at((int64_t)gp.ptl.y + l.ink.bottom)};
      p.ink = p.inked ? Join(p.ink, r) : r;
      p.inked = true;
    }
  }
  return p;
}

}  // namespace

std::vector<FaceSummary> MachineFaceSummaries() {
  std::vector<FaceSummary> out;
  for (const FaceFile &f : MachineFaces()) {
    const host::FontFaceFacts &t = f.facts;
    out.push_back({t.family, t.style, t.weight, t.italic, t.fixedPitch, t.unitsPerEm, t.ascender, t.descender,
                   t.avgCharWidth, t.maxAdvance});
  }
  return out;
}

}  // namespace plat::eng

using namespace plat::eng;

ZEPTSIMAPI FONTOBJ *ZeptEngCreateFontEx(const LOGFONTW *plf, const XFORML *world) {
  if (!plf) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // Heights and widths far beyond any page are refused rather than rendered.
  if (plf->lfHeight < -100000 || plf->lfHeight > 100000 || plf->lfWidth < -100000 || plf->lfWidth > 100000) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // The world part: device pixels per logical unit (column form, y downwards).
  double w[4] = {1, 0, 0, 1};
  if (world) {
    w[0] = world->eM11, w[1] = world->eM21, w[2] = world->eM12, w[3] = world->eM22;
    double det = w[0] * w[3] - w[1] * w[2];
    bool finite = std::isfinite(w[0]) && std::isfinite(w[1]) && std::isfinite(w[2]) && std::isfinite(w[3]);
    if (!finite || std::fabs(det) < 1e-6 || std::fabs(det) > 1e6) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
    }
  }
  FaceFile file;
  if (!ChooseFace(*plf, file)) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return nullptr;
  }
  const host::FontFaceFacts &t = file.facts;
  double upem = t.unitsPerEm;
  double cell = std::max(1, t.ascender + t.descender);
  double em = plf->lfHeight < 0 ? -plf->lfHeight : plf->lfHeight > 0 ? plf->lfHeight * upem / cell : 12;
  double emX = plf->lfWidth ? std::fabs((double)plf->lfWidth) * upem / std::max(1, t.avgCharWidth) : em;
  Font *f = new (std::nothrow) Font;
  if (!f) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  f->file = file;
  f->angle = (plf->lfEscapement % 3600) / 10.0 * kPi / 180;
  double ax = emX / upem, ay = em / upem, c = std::cos(f->angle), s = std::sin(f->angle);
  bool simItalic = plf->lfItalic && !t.italic, simBold = plf->lfWeight >= FW_SEMIBOLD && !t.bold;
  double k = simItalic ? 0.2 : 0;
  // Font units (y downwards) to logical units: scale, italic shear, then the escapement; then
  // the world part. `x` leaves out the shear (the transform the FONTOBJ reports).
  auto mul = [](const double a[4], const double b[4], double out[4]) {
    out[0] = a[0] * b[0] + a[1] * b[2], out[1] = a[0] * b[1] + a[1] * b[3];
    out[2] = a[2] * b[0] + a[3] * b[2], out[3] = a[2] * b[1] + a[3] * b[3];
  };
  const double rot[4] = {c, s, -s, c};
  const double scale[4] = {ax, 0, 0, ay}, sheared[4] = {ax, -k * ay, 0, ay};
  double lx[4], ls[4], x[4], xs[4];
  mul(rot, scale, lx);
  mul(rot, sheared, ls);
  mul(w, lx, x);
  mul(w, ls, xs);
  // Rendering takes font units y upwards to pixels y upwards.
  f->m[0] = xs[0], f->m[1] = -xs[1], f->m[2] = -xs[2], f->m[3] = xs[3];
  f->x[0] = x[0], f->x[1] = x[1], f->x[2] = x[2], f->x[3] = x[3];
  f->simBold = simBold;
  f->glyphs = StoreFor(file.id, f->m, simBold);
  f->ascent = t.ascender * ay;
  f->descent = t.descender * ay;
  f->xform = NewXform(XFORML{(FLOATL)x[0], (FLOATL)x[2], (FLOATL)x[1], (FLOATL)x[3], 0, 0});
  BuildIfi(*f);
  f->fo.iUniq = f->glyphs->uniq;
  f->fo.iFace = 1;
  f->fo.cxMax = (ULONG)std::lround(t.maxAdvance * std::hypot(x[0], x[2])) + (simBold ? 1 : 0);
  f->fo.flFontType = FO_TYPE_TRUETYPE | (simBold ? FO_SIM_BOLD : 0) | (simItalic ? FO_SIM_ITALIC : 0);
  f->fo.iTTUniq = file.id;
  f->fo.iFile = file.id;
  f->fo.sizLogResPpi = {96, 96};
  gFonts.Add(f);
  return &f->fo;
}

ZEPTSIMAPI FONTOBJ *ZeptEngCreateFont(const LOGFONTW *plf) { return ZeptEngCreateFontEx(plf, nullptr); }

ZEPTSIMAPI void ZeptEngDeleteFont(FONTOBJ *pfo) {
  Font *f = reinterpret_cast<Font *>(pfo);
  if (!pfo || !gFonts.Remove(f)) return;
  ZeptEngDeleteXform(&f->xform->xo);
  delete f;
}

static Font *FontOf(FONTOBJ *pfo) { return gFonts.Has(pfo) ? reinterpret_cast<Font *>(pfo) : nullptr; }
static Str *StrOf(STROBJ *pstro) { return gStrings.Has(pstro) ? reinterpret_cast<Str *>(pstro) : nullptr; }

ENGAPI IFIMETRICS *APIENTRY FONTOBJ_pifi(FONTOBJ *pfo) {
  Font *f = FontOf(pfo);
  return f ? reinterpret_cast<IFIMETRICS *>(f->ifi.data()) : nullptr;
}

ENGAPI XFORMOBJ *APIENTRY FONTOBJ_pxoGetXform(FONTOBJ *pfo) {
  Font *f = FontOf(pfo);
  return f && f->xform ? &f->xform->xo : nullptr;
}

// One glyph at a time, as Windows asks: *ppvGlyph receives its GLYPHDATA; FO_GLYPHBITS fills
// gdf.pgb, FO_PATHOBJ gdf.ppo (the outline in 28.4 device units from the glyph's origin).
ENGAPI ULONG APIENTRY FONTOBJ_cGetGlyphs(FONTOBJ *pfo, ULONG iMode, ULONG cGlyph, HGLYPH *phg, PVOID *ppvGlyph) {
  Font *f = FontOf(pfo);
  if (!f || cGlyph != 1 || !phg || !ppvGlyph || (iMode != FO_GLYPHBITS && iMode != FO_PATHOBJ)) return 0;
  std::lock_guard<std::mutex> g(f->glyphs->lock);
  GlyphEntry &e = Glyph(*f, *phg);
  if (!e.ok) return 0;
  if (iMode == FO_PATHOBJ) {
    PATHOBJ *po = GlyphPath(*f, e);
    if (!po) return 0;
    e.gdPath = e.gd;
    e.gdPath.gdf.ppo = po;
    *ppvGlyph = &e.gdPath;
    return 1;
  }
  *ppvGlyph = &e.gd;
  return 1;
}

namespace plat::eng {
namespace {

// Places a string of `f` from (x, y) on as ZeptEngCreateString places it: the glyphs' handles and
// positions go to `pos` (count of them), with what the string object tells of the whole string.
struct Laid {
  Placement p;
  RECTL bkGround{};
  StringGeometry geometry;
};
Laid LayOut(Font &f, const char16_t *text, ULONG count, LONG x, LONG y, const LONG *dx, bool glyphIndices,
            GLYPHPOS *pos) {
  Laid out;
  out.p = !dx && !glyphIndices && count <= kMostMeasuredChars ? PlaceKept(f, text, count, x, y, pos)
                                                              : Place(f, text, count, x, y, dx, glyphIndices, pos);
  const double ux = out.p.ux, uy = out.p.uy, px = out.p.px;
  // The cell box: from the start to the end along the baseline, ascent above, descent below.
  const host::FontFaceFacts &t = f.file.facts;
  double down[2] = {f.x[1], f.x[3]};  // per font unit
  double along[2][2] = {{0, 0}, {px * ux, px * uy}};
  double l = 1e300, top = 1e300, r = -1e300, b = -1e300;
  for (auto &a : along)
    for (double d : {-(double)t.ascender, (double)t.descender}) {
      double X = x + a[0] + d * down[0], Y = y + a[1] + d * down[1];
      l = std::min(l, X), r = std::max(r, X), top = std::min(top, Y), b = std::max(b, Y);
    }
  Cell(f, out.geometry);
  out.geometry.end[0] = px * ux, out.geometry.end[1] = px * uy;
  auto clampL = [](double v) { return (LONG)std::clamp(v, -2147483648.0, 2147483647.0); };
  out.bkGround = {clampL(std::floor(l)), clampL(std::floor(top)), clampL(std::ceil(r)), clampL(std::ceil(b))};
  return out;
}

}  // namespace
}  // namespace plat::eng

ZEPTSIMAPI STROBJ *ZeptEngCreateString(FONTOBJ *pfo, LPCWSTR str, ULONG count, LONG x, LONG y, const LONG *dx,
                                       BOOL glyphIndices) {
  Font *f = FontOf(pfo);
  if (!f || (count && !str) || count > 65536) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  Str *s = new (std::nothrow) Str;
  if (!s) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  s->font = f;
  s->text.assign((const char16_t *)str, count);
  s->pos.resize(count);
  const Laid laid = LayOut(*f, s->text.data(), count, x, y, dx, glyphIndices != FALSE, s->pos.data());
  const Placement &p = laid.p;
  s->ink = p.ink;
  s->inked = p.inked;
  s->geometry = laid.geometry;
  STROBJ &so = s->so;
  so.cGlyphs = count;
  so.flAccel = (dx ? 0 : SO_FLAG_DEFAULT_PLACEMENT) | (glyphIndices ? SO_GLYPHINDEX_TEXTOUT : 0);
  if (p.horizontal) so.flAccel |= SO_HORIZONTAL;
  else if (p.vertical) so.flAccel |= SO_VERTICAL;
  if (p.reversed) so.flAccel |= SO_REVERSED;
  so.ulCharInc = p.fixed && p.equal && count && p.inc > 0 ? (ULONG)p.inc : 0;
  so.rclBkGround = laid.bkGround;
  so.pgp = s->pos.empty() ? nullptr : s->pos.data();
  so.pwszOrg = (LPWSTR)s->text.data();
  gStrings.Add(s);
  return &s->so;
}

bool plat::eng::LayString(FONTOBJ *pfo, const char16_t *text, ULONG count, LONG x, LONG y, const LONG *dx,
                          bool glyphIndices, LaidString &out) {
  Font *f = FontOf(pfo);
  if (!f || (count && !text) || count > 65536) return false;
  out.pos.resize(count);
  const Laid laid = LayOut(*f, text, count, x, y, dx, glyphIndices, out.pos.data());
  out.bkGround = laid.bkGround;
  out.ink = laid.p.ink;
  out.inked = laid.p.inked;
  return true;
}

ZEPTSIMAPI void ZeptEngDeleteString(STROBJ *pstro) {
  Str *s = reinterpret_cast<Str *>(pstro);
  if (pstro && gStrings.Remove(s)) delete s;
}

ENGAPI VOID APIENTRY STROBJ_vEnumStart(STROBJ *pstro) {
  if (Str *s = StrOf(pstro)) s->next = 0;
}

// Glyph positions in batches of at most 32; TRUE while more batches follow.
ENGAPI BOOL APIENTRY STROBJ_bEnum(STROBJ *pstro, ULONG *pc, PGLYPHPOS *ppgpos) {
  Str *s = StrOf(pstro);
  if (!s || !pc || !ppgpos) return (BOOL)DDI_ERROR;
  size_t n = std::min<size_t>(32, s->pos.size() - s->next);
  *pc = (ULONG)n;
  *ppgpos = n ? s->pos.data() + s->next : nullptr;
  s->next += n;
  return s->next < s->pos.size();
}

bool plat::eng::FaceOf(FONTOBJ *pfo, const IFIMETRICS *&ifi, XFORML &xform) {
  Font *f = FontOf(pfo);
  if (!f || !f->xform) return false;
  ifi = reinterpret_cast<const IFIMETRICS *>(f->ifi.data());
  xform = f->xform->m;
  return true;
}

bool plat::eng::CellOf(FONTOBJ *pfo, StringGeometry &out) {
  Font *f = FontOf(pfo);
  if (!f) return false;
  out = StringGeometry();
  Cell(*f, out);
  return true;
}

bool plat::eng::MeasureString(FONTOBJ *pfo, const char16_t *text, ULONG count, const LONG *dx, bool glyphIndices,
                              StringGeometry &out) {
  Font *f = FontOf(pfo);
  if (!f || (count && !text) || count > 65536) return false;
  const bool keep = !dx && !glyphIndices && count <= kMostMeasuredChars;
  const std::u16string_view key(text, count);
  if (keep) {
    std::lock_guard<std::mutex> g(f->measuredLock);
    if (auto it = f->measured.find(key); it != f->measured.end()) {
      out = it->second;
      return true;
    }
  }
  const Placement p = Place(*f, text, count, 0, 0, dx, glyphIndices, nullptr);
  out = StringGeometry();
  Cell(*f, out);
  out.end[0] = p.px * p.ux, out.end[1] = p.px * p.uy;
  if (keep) {
    std::lock_guard<std::mutex> g(f->measuredLock);
    if (f->measured.size() >= kMostMeasured) f->measured.clear();
    f->measured.emplace(key, out);
  }
  return true;
}

bool plat::eng::MeasurePrefixes(FONTOBJ *pfo, const char16_t *text, ULONG count, std::vector<StringGeometry> &out) {
  Font *f = FontOf(pfo);
  if (!f || (count && !text) || count > 65536) return false;
  StringGeometry cell;
  Cell(*f, cell);
  out.assign(count, cell);
  // A prefix ends where MeasureString's placement of it alone ends: the same sums in the same
  // order.
  std::vector<double> along(count);
  const Placement p = Place(*f, text, count, 0, 0, nullptr, false, nullptr, along.data());
  for (ULONG k = 0; k < count; ++k) out[k].end[0] = along[k] * p.ux, out[k].end[1] = along[k] * p.uy;
  return true;
}

bool plat::eng::GeometryOf(STROBJ *pstro, StringGeometry &out) {
  Str *s = StrOf(pstro);
  if (!s) return false;
  out = s->geometry;
  return true;
}

bool plat::eng::InkBounds(STROBJ *pstro, RECTL &out) {
  Str *s = StrOf(pstro);
  if (!s || !s->inked) return false;
  out = s->ink;
  return true;
}

// The same batches; the glyph definitions of the positions are left as they are.
ENGAPI BOOL APIENTRY STROBJ_bEnumPositionsOnly(STROBJ *pstro, ULONG *pc, PGLYPHPOS *ppgpos) {
  return STROBJ_bEnum(pstro, pc, ppgpos);
}

namespace plat::eng {
namespace {

// The pixels of a glyph whose box lies inside the bitmap and the clip, at (ox, oy) for its box's
// top left, by `rop` on a bitmap of 32 bits a pixel (under the lock of the font's glyph store).
void StoreGlyph(SURFOBJ *pso, GlyphEntry &e, const SolidRop &rop, int64_t ox, int64_t oy) {
  if (rop.keep == 0 && pso->lDelta % 4 == 0) {
    // A copy of the colour (the text of a window): the glyph's pixels are stored from its top
    // left, by their offsets on a bitmap of this row length, found once.
    const ptrdiff_t stride = pso->lDelta / 4;
    if (e.pixelStride != stride) {
      e.pixels.clear();
      for (const GlyphRun &run : e.runs)
        for (LONG x = run.x0; x < run.x1; ++x) e.pixels.push_back((ptrdiff_t)run.y * stride + x);
      e.pixelStride = stride;
    }
    uint32_t *const corner = SolidRop::At(pso, (LONG)ox, (LONG)oy);
    const uint32_t v = rop.flip;
    for (const ptrdiff_t offset : e.pixels) corner[offset] = v;
    return;
  }
  for (const GlyphRun &run : e.runs) rop.Row(pso, (LONG)(oy + run.y), (LONG)(ox + run.x0), (LONG)(ox + run.x1));
}

}  // namespace
}  // namespace plat::eng

void plat::eng::DrawLaidString(SURFOBJ *so, FONTOBJ *pfo, const LaidString &laid, const RECTL *clip, size_t count,
                               ULONG color) {
  Font *f = FontOf(pfo);
  if (!f || !count || so->iBitmapFormat != BMF_32BPP || !so->pvScan0) return;
  SolidRop copy;
  copy.flip = color;
  std::lock_guard<std::mutex> g(f->glyphs->lock);
  for (const GLYPHPOS &gp : laid.pos) {
    GlyphEntry &e = Glyph(*f, gp.hg);
    if (!e.ok) continue;
    const GLYPHBITS *gb = reinterpret_cast<const GLYPHBITS *>(e.bits.data());
    const int64_t ox = (int64_t)gp.ptl.x + gb->ptlOrigin.x, oy = (int64_t)gp.ptl.y + gb->ptlOrigin.y;
    const RECTL &first = clip[0];
    if (count == 1 && ox >= first.left && oy >= first.top && ox + gb->sizlBitmap.cx <= first.right &&
        oy + gb->sizlBitmap.cy <= first.bottom) {
      StoreGlyph(so, e, copy, ox, oy);
      continue;
    }
    // Each run cut to each rectangle of the clip, as a clip of several rectangles fills spans.
    for (const GlyphRun &run : e.runs) {
      const int64_t yy = oy + run.y;
      for (size_t k = 0; k < count; ++k) {
        const RECTL &c = clip[k];
        if (yy < c.top || yy >= c.bottom) continue;
        const int64_t x0 = std::max<int64_t>(c.left, ox + run.x0), x1 = std::min<int64_t>(c.right, ox + run.x1);
        if (x0 < x1) copy.Row(so, (LONG)yy, (LONG)x0, (LONG)x1);
      }
    }
  }
}

ENGAPI BOOL APIENTRY EngTextOut(SURFOBJ *pso, STROBJ *pstro, FONTOBJ *pfo, CLIPOBJ *pco, RECTL *prclExtra,
                                RECTL *prclOpaque, BRUSHOBJ *pboFore, BRUSHOBJ *pboOpaque, POINTL *pptlOrg, MIX mix) {
  Str *s = StrOf(pstro);
  Font *f = FontOf(pfo);
  if (!IsDrawable(pso) || !s || !f || !pboFore || (prclOpaque && !pboOpaque)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (prclOpaque) FillRect(pso, *prclOpaque, pco, pboOpaque, pptlOrg, ROP3_PATCOPY);
  // The glyphs' runs, then the extra rectangles' rows, filled as they are found.
  const ULONG rop3 = Rop3FromMix(mix & 0xFF);
  SpanFill fill(pso, pco, pboFore, pptlOrg, rop3);
  // Through a clip of one rectangle with a solid colour on a bitmap of 32 bits a pixel (a
  // window's text), a glyph whose box lies inside the clip has its runs written straight in:
  // the same pixels in the same order as the spans, without cutting each run to the clip.
  RECTL inside{};
  size_t clipRects = 0;
  EachClipRect(pco, RECTL{0, 0, pso->sizlBitmap.cx, pso->sizlBitmap.cy}, pso, [&](const RECTL &r) {
    if (clipRects++ == 0) inside = r;
  });
  SolidRop direct;
  BrushSampler foreColor;
  foreColor.color = pboFore->iSolidColor;
  const bool straight = clipRects == 1 && pboFore->iSolidColor != 0xFFFFFFFF && pso->pvScan0 &&
                        direct.Make(pso, rop3, foreColor);
  {
    std::lock_guard<std::mutex> g(f->glyphs->lock);
    for (const GLYPHPOS &gp : s->pos) {
      GlyphEntry &e = Glyph(*f, gp.hg);
      if (!e.ok) continue;
      const GLYPHBITS *gb = reinterpret_cast<const GLYPHBITS *>(e.bits.data());
      int64_t ox = (int64_t)gp.ptl.x + gb->ptlOrigin.x, oy = (int64_t)gp.ptl.y + gb->ptlOrigin.y;
      if (straight && ox >= inside.left && oy >= inside.top && ox + gb->sizlBitmap.cx <= inside.right &&
          oy + gb->sizlBitmap.cy <= inside.bottom) {
        StoreGlyph(pso, e, direct, ox, oy);
        continue;
      }
      for (const GlyphRun &run : e.runs) {
        int64_t yy = oy + run.y;
        if (yy < 0 || yy >= pso->sizlBitmap.cy) continue;
        int64_t x0 = std::max<int64_t>(0, ox + run.x0), x1 = std::min<int64_t>(pso->sizlBitmap.cx, ox + run.x1);
        if (x0 < x1) fill({(LONG)yy, (LONG)x0, (LONG)x1});
      }
    }
  }
  for (const RECTL *r = prclExtra; r && (r->left || r->top || r->right || r->bottom); ++r) {
    LONG t = std::max(0L, (long)std::min(r->top, r->bottom)), b = std::min<LONG>(pso->sizlBitmap.cy, std::max(r->top, r->bottom));
    LONG l = std::max(0L, (long)std::min(r->left, r->right)), rr = std::min<LONG>(pso->sizlBitmap.cx, std::max(r->left, r->right));
    for (LONG y = t; y < b && l < rr; ++y) fill({y, l, rr});
  }
  return TRUE;
}
