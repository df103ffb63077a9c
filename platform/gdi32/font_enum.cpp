// Font family enumeration over the TrueType faces of the machine's Fonts folder.
//
// Caveats: every context sees the same faces (the machine has no device or raster fonts to
// add); the metrics are the face's own in font units at its em size (ntmSizeEM), as a logical
// font of that height would give them.
#include <string>
#include <vector>

#include "platform/gdi32/eng_text.h"
#include "platform/gdi32/gdi_objects.h"
#include "platform/gdi32/printer_dc.h"
#include "windows.h"

namespace {

bool SameFamily(const std::u16string &a, LPCWSTR b) {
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

void CopyName(WCHAR *to, size_t capacity, const std::u16string &from) {
  size_t n = from.size() < capacity - 1 ? from.size() : capacity - 1;
  for (size_t i = 0; i < n; ++i) to[i] = from[i];
  to[n] = 0;
}

void Describe(const plat::eng::FaceSummary &f, ENUMLOGFONTW &lf, NEWTEXTMETRICW &tm) {
  lf = {};
  tm = {};
  LONG height = f.ascender + f.descender;
  lf.elfLogFont.lfHeight = height;
  lf.elfLogFont.lfWeight = f.weight;
  lf.elfLogFont.lfItalic = f.italic ? 1 : 0;
  lf.elfLogFont.lfCharSet = ANSI_CHARSET;
  lf.elfLogFont.lfOutPrecision = 3;  // OUT_STROKE_PRECIS, as Windows reports TrueType faces
  lf.elfLogFont.lfClipPrecision = 2;  // CLIP_STROKE_PRECIS
  lf.elfLogFont.lfQuality = 1;        // DRAFT_QUALITY
  lf.elfLogFont.lfPitchAndFamily = (BYTE)(f.fixedPitch ? FIXED_PITCH : VARIABLE_PITCH);
  CopyName(lf.elfLogFont.lfFaceName, LF_FACESIZE, f.family);
  std::u16string full = f.style.empty() || f.style == u"Regular" ? f.family : f.family + u" " + f.style;
  CopyName(lf.elfFullName, LF_FULLFACESIZE, full);
  CopyName(lf.elfStyle, LF_FACESIZE, f.style);
  tm.tm.tmHeight = height;
  tm.tm.tmAscent = f.ascender;
  tm.tm.tmDescent = f.descender;
  tm.tm.tmInternalLeading = height > f.unitsPerEm ? height - f.unitsPerEm : 0;
  tm.tm.tmAveCharWidth = f.avgCharWidth;
  tm.tm.tmMaxCharWidth = f.maxAdvance;
  tm.tm.tmWeight = f.weight;
  tm.tm.tmDigitizedAspectX = tm.tm.tmDigitizedAspectY = 96;
  tm.tm.tmFirstChar = 0x20;
  tm.tm.tmLastChar = 0xFFFC;
  tm.tm.tmDefaultChar = 0x1F;
  tm.tm.tmBreakChar = 0x20;
  tm.tm.tmItalic = f.italic ? 0xFF : 0;
  // TMPF_FIXED_PITCH is set for a variable-pitch face.
  tm.tm.tmPitchAndFamily = (BYTE)(TMPF_TRUETYPE | TMPF_VECTOR | (f.fixedPitch ? 0 : TMPF_FIXED_PITCH));
  tm.tm.tmCharSet = ANSI_CHARSET;
  tm.ntmFlags = (f.italic ? NTM_ITALIC : 0) | (f.weight >= 700 ? NTM_BOLD : 0);
  if (!tm.ntmFlags) tm.ntmFlags = NTM_REGULAR;
  tm.ntmSizeEM = (UINT)f.unitsPerEm;
  tm.ntmCellHeight = (UINT)height;
  tm.ntmAvgWidth = (UINT)f.avgCharWidth;
}

}  // namespace

WINBASEAPI int WINAPI EnumFontFamiliesW(HDC hdc, LPCWSTR lpLogfont, FONTENUMPROCW lpProc, LPARAM lParam) {
  if (!hdc || (!plat::gdi::DcOf(hdc) && !plat::gdi::IsMemoryDc(hdc))) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  if (!lpProc) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // Families in the order their first face is found; with a family name, each of its styles.
  std::vector<plat::eng::FaceSummary> faces = plat::eng::MachineFaceSummaries();
  std::vector<std::u16string> seen;
  int answer = 1;
  for (const plat::eng::FaceSummary &f : faces) {
    if (lpLogfont && *lpLogfont) {
      if (!SameFamily(f.family, lpLogfont)) continue;
    } else {
      bool known = false;
      for (const std::u16string &s : seen) known = known || s == f.family;
      if (known) continue;
      seen.push_back(f.family);
    }
    ENUMLOGFONTW lf;
    NEWTEXTMETRICW tm;
    Describe(f, lf, tm);
    answer = lpProc(&lf.elfLogFont, &tm.tm, TRUETYPE_FONTTYPE, lParam);
    if (!answer) break;
  }
  return answer;
}
