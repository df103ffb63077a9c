// Device-font text drawn with the machine's engine fonts.
//
// A face name in device bytes is read in the machine's ANSI code page. The font is realised with
// the em height of the font select as its height, its angle as the escapement and its weight and
// italic flag; the em width is not applied (the engine takes a width as an average character
// width, which the record does not carry).
#include "tools/zeptsim/jobdecode/job_render_machine_font.h"

#include <windows.h>
#include <winddi.h>

#include <cmath>
#include <cstring>
#include <string>

#include "zeptsim/engine.h"

namespace jobdecode {

MachineFonts::~MachineFonts() {
  for (auto &kv : fonts_)
    if (kv.second.font) ZeptEngDeleteFont(kv.second.font);
}

bool MachineFonts::Select(const DeviceFontSpec &font, std::string &used) {
  std::string key = font.face;
  for (unsigned v : {unsigned(font.charset), unsigned(font.family), unsigned(font.flags), unsigned(font.weight),
                     unsigned(font.angle), unsigned(font.emHeight)})
    key += "\x1f" + std::to_string(v);
  auto it = fonts_.find(key);
  if (it == fonts_.end()) {
    Realised r;
    LOGFONTW lf{};
    lf.lfHeight = -LONG(font.emHeight ? font.emHeight : 1);
    lf.lfEscapement = lf.lfOrientation = LONG(font.angle % 360) * 10;
    lf.lfWeight = font.weight ? font.weight : (font.flags & 0x2) ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = (font.flags & 0x1) ? 1 : 0;
    lf.lfCharSet = font.charset;
    lf.lfPitchAndFamily = font.family;
    if (!font.face.empty()) {
      int n = MultiByteToWideChar(CP_ACP, 0, font.face.data(), int(font.face.size()), lf.lfFaceName, LF_FACESIZE - 1);
      lf.lfFaceName[n > 0 ? n : 0] = 0;
    }
    r.font = ZeptEngCreateFont(&lf);
    if (r.font) {
      const IFIMETRICS *ifi = FONTOBJ_pifi(r.font);
      if (ifi && ifi->fwdUnitsPerEm > 0) {
        r.ascent = int32_t(std::lround(double(ifi->fwdWinAscender) * -lf.lfHeight / ifi->fwdUnitsPerEm));
        const WCHAR *family = reinterpret_cast<const WCHAR *>(reinterpret_cast<const BYTE *>(ifi) + ifi->dpwszFamilyName);
        for (size_t i = 0; family[i] && i < 64; i++) r.face += family[i] < 0x80 ? char(family[i]) : '?';
      }
    }
    it = fonts_.emplace(key, r).first;
  }
  current_ = it->second.font;
  ascent_ = it->second.ascent;
  used = it->second.face;
  return current_ != nullptr;
}

bool MachineFonts::Glyph(uint16_t code, GlyphBitmap &bits, int32_t &dx, int32_t &dy) {
  if (!current_) return false;
  WCHAR c = code;
  STROBJ *so = ZeptEngCreateString(current_, &c, 1, 0, 0, nullptr, FALSE);
  if (!so) return false;
  HGLYPH hg = so->pgp ? so->pgp[0].hg : 0;
  bool have = so->pgp != nullptr;
  ZeptEngDeleteString(so);
  void *data = nullptr;
  if (!have || FONTOBJ_cGetGlyphs(current_, FO_GLYPHBITS, 1, &hg, &data) != 1 || !data) return false;
  const GLYPHBITS *gb = static_cast<const GLYPHDATA *>(data)->gdf.pgb;
  if (!gb || gb->sizlBitmap.cx < 0 || gb->sizlBitmap.cy < 0) return false;
  bits.width = uint32_t(gb->sizlBitmap.cx);
  bits.height = uint32_t(gb->sizlBitmap.cy);
  size_t size = (size_t(bits.width) + 7) / 8 * bits.height;
  bits.rows.assign(gb->aj, gb->aj + size);
  dx = gb->ptlOrigin.x;
  dy = gb->ptlOrigin.y;
  return true;
}

}  // namespace jobdecode
