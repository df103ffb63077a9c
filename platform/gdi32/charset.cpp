// Character sets and the code pages that go with them (TranslateCharsetInfo).
//
// Caveat: only the code page bit of the font signature is filled in (fs.fsCsb[0]); Windows also
// sets Unicode subrange bits in fs.fsUsb.
#include "windows.h"
#include "wingdi.h"

namespace {

struct CharsetRow {
  UINT charset;
  UINT codePage;
  int csbBit;  // bit of FONTSIGNATURE.fsCsb[0]
};

constexpr CharsetRow kCharsets[] = {
    {ANSI_CHARSET,        1252, 0},
    {EASTEUROPE_CHARSET,  1250, 1},
    {RUSSIAN_CHARSET,     1251, 2},
    {GREEK_CHARSET,       1253, 3},
    {TURKISH_CHARSET,     1254, 4},   // 5
    {HEBREW_CHARSET,      1255, 5},
    {ARABIC_CHARSET,      1256, 6},
    {BALTIC_CHARSET,      1257, 7},
    {163 /* Vietnamese */, 1258, 8},
    {THAI_CHARSET,        874,  16},  // 10
    {SHIFTJIS_CHARSET,    932,  17},
    {GB2312_CHARSET,      936,  18},
    {HANGEUL_CHARSET,     949,  19},
    {CHINESEBIG5_CHARSET, 950,  20},
    {130 /* Johab */,     1361, 21},  // 15
    {SYMBOL_CHARSET,      42,   31},  // CP_SYMBOL
};

}  // namespace

WINBASEAPI BOOL WINAPI TranslateCharsetInfo(DWORD *lpSrc, LPCHARSETINFO lpCs, DWORD dwFlags) {
  if (!lpCs) return FALSE;
  for (const CharsetRow &r : kCharsets) {
    bool match = false;
    switch (dwFlags) {
      case TCI_SRCCHARSET:
        match = (UINT)(UINT_PTR)lpSrc == r.charset;
        break;
      case TCI_SRCCODEPAGE:
        match = (UINT)(UINT_PTR)lpSrc == r.codePage;
        break;
      case TCI_SRCFONTSIG:
        match = lpSrc && (lpSrc[0] & (1u << r.csbBit));
        break;
      default:
        return FALSE;
    }
    if (!match) continue;
    *lpCs = CHARSETINFO();
    lpCs->ciCharset = r.charset;
    lpCs->ciACP = r.codePage;
    lpCs->fs.fsCsb[0] = 1u << r.csbBit;
    return TRUE;
  }
  return FALSE;
}
