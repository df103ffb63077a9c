// A printer graphics library for tests. It records every call the machine makes of it, one
// line per call, appended to the host file named by ZEPT_TEST_DDI_LOG, and also serves as the
// printer's configuration library (DrvDocumentEvent). Environment switches:
//   ZEPT_TEST_DDI_BANDING=1      the surface is a banding bitmap of ZEPT_TEST_DDI_BAND rows
//                                (default 500) whose text the library hooks and the engine draws;
//                                each band's count of non-white pixels is recorded
//   ZEPT_TEST_DDI_REFUSE=A,B     the named calls fail ("DrvTextOut", "DrvStartPage", ...;
//                                "event1" for a document event, answered DOCUMENTEVENT_FAILURE)
//   ZEPT_TEST_DDI_PDEVS=1        the lines of the device calls name the device they were made
//                                with: " #n" for the n-th DrvEnablePDEV since DrvEnableDriver
//                                (DrvResetPDEV names the old device, then the new one)
//   ZEPT_TEST_DDI_HOOKS=hex      the hook flags of the surface (in place of the defaults)
//   ZEPT_TEST_DDI_ICM=1          the device manages colour (GCAPS_ICM): the colour-transform
//                                hooks record the colour space and the destination profile and
//                                number the transforms they make 0x1C01, 0x1C02, ...
//   ZEPT_TEST_DDI_ENUM=dir,all   how the transfer hooks enumerate their clip: CD_* direction
//                                and bAll (default 0,0: right-down, the part that matters)
//   ZEPT_TEST_DDI_DELETE_CLIP=1  DrvBitBlt, having recorded its call, deletes the clip it was
//                                handed (EngDeleteClip), as a faulty library might
//   ZEPT_TEST_DDI_TEXT=1         the text lines add the string's first and last glyph position,
//                                its flAccel and ulCharInc, the font's realisation number (kept in
//                                pvConsumer: 1, 2, ... in the order first seen) and the opaque
//                                rectangle and colour
// The path hooks (DrvStrokePath, DrvFillPath, DrvStrokeAndFillPath) record the path's figures,
// points and bounds, their brushes (a pattern asks for its realisation, DrvRealizeBrush) and
// line attributes; the surface hooks them only when ZEPT_TEST_DDI_HOOKS says so.
// The transfer hooks (DrvBitBlt, DrvCopyBits, DrvStretchBltROP) record their clip as
// "trivial", "rect(l,t,r,b)" or "complex#n bounds(l,t,r,b) [rectangles]", n numbering the
// distinct clip ids in the order seen (0 for id 0); on a banding surface they draw through the
// engine.
// The page is 1000 x 1400 pixels at 100 dpi (1400 x 1000 in landscape) on a 24-bit device.
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <windows.h>
#include <winddi.h>
#include <winddiui.h>
#include <winspool.h>

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace {

void Log(const std::string &line) {
  const char *path = getenv("ZEPT_TEST_DDI_LOG");
  if (!path) return;
  if (FILE *f = fopen(path, "a")) {
    fprintf(f, "%s\n", line.c_str());
    fclose(f);
  }
}

bool Refused(const std::string &name) {
  const char *list = getenv("ZEPT_TEST_DDI_REFUSE");
  if (!list) return false;
  std::string all = std::string(",") + list + ",";
  return all.find("," + name + ",") != std::string::npos;
}

// Fails the call `name` when the test asked for it (last error ERROR_GEN_FAILURE).
bool Refuse(const std::string &name) {
  if (!Refused(name)) return false;
  Log(name + " refused");
  SetLastError(ERROR_GEN_FAILURE);
  return true;
}

std::string Utf8(const WCHAR *s, size_t n) {
  std::string out;
  for (size_t i = 0; i < n; ++i) {
    char16_t c = s[i];
    if (c < 0x80) out.push_back((char)c);
    else if (c < 0x800) out += {(char)(0xC0 | (c >> 6)), (char)(0x80 | (c & 0x3F))};
    else out += {(char)(0xE0 | (c >> 12)), (char)(0x80 | ((c >> 6) & 0x3F)), (char)(0x80 | (c & 0x3F))};
  }
  return out;
}

std::string Fmt(const char *format, ...) __attribute__((format(printf, 1, 2)));
std::string Fmt(const char *format, ...) {
  char buf[512];
  va_list ap;
  va_start(ap, format);
  vsnprintf(buf, sizeof buf, format, ap);
  va_end(ap);
  return buf;
}

struct Pdev {
  int serial = 0;  // 1 for the first device since DrvEnableDriver
  HANDLE printer = nullptr;
  HDEV hdev = nullptr;
  HSURF hsurf = nullptr;
  HPALETTE palette = nullptr;
  LONG width = 1000, height = 1400;
  bool banding = false;
  LONG bandRows = 500;
  LONG bandTop = 0;
};

Pdev *PdevOf(SURFOBJ *so) { return so ? (Pdev *)so->dhpdev : nullptr; }

int gSerial = 0;

// " #n" naming the device when the test asked for it.
std::string Tag(const Pdev *p) {
  const char *on = getenv("ZEPT_TEST_DDI_PDEVS");
  if (!on || on[0] != '1') return "";
  return p ? Fmt(" #%d", p->serial) : " #none";
}

void Write(Pdev *p, const std::string &text) {
  DWORD written = 0;
  WritePrinter(p->printer, (LPVOID)text.data(), (DWORD)text.size(), &written);
}

// ---- the hooks ---------------------------------------------------------------------------

DHPDEV APIENTRY EnablePDEV(DEVMODEW *pdm, LPWSTR, ULONG cPat, HSURF *phsurfPatterns, ULONG cjCaps, ULONG *pdevcaps,
                           ULONG cjDevInfo, DEVINFO *pdi, HDEV, LPWSTR pwszDeviceName, HANDLE hDriver) {
  std::string dm = "none";
  bool landscape = false;
  if (pdm) {
    dm = Fmt("size=%u+%u copies=%d orientation=%d paper=%d", pdm->dmSize, pdm->dmDriverExtra, pdm->dmCopies,
             pdm->dmOrientation, pdm->dmPaperSize);
    landscape = pdm->dmOrientation == 2;  // DMORIENT_LANDSCAPE
  }
  Pdev probe;
  probe.serial = ++gSerial;
  Log("DrvEnablePDEV device=" + Utf8(pwszDeviceName, pwszDeviceName ? std::char_traits<char16_t>::length(pwszDeviceName) : 0) +
      " devmode " + dm + Tag(&probe));
  if (Refuse("DrvEnablePDEV")) return nullptr;
  Pdev *p = new Pdev;
  p->serial = probe.serial;
  p->printer = hDriver;
  if (landscape) std::swap(p->width, p->height);
  const char *b = getenv("ZEPT_TEST_DDI_BANDING");
  p->banding = b && b[0] == '1';
  if (const char *rows = getenv("ZEPT_TEST_DDI_BAND")) p->bandRows = atoi(rows) > 0 ? atoi(rows) : 500;
  GDIINFO gi = {};
  gi.ulVersion = 0x500;
  gi.ulTechnology = DT_RASPRINTER;
  gi.ulHorzSize = (ULONG)(-(LONG)(p->width * 254));  // micrometres
  gi.ulVertSize = (ULONG)(-(LONG)(p->height * 254));
  gi.ulHorzRes = p->width;
  gi.ulVertRes = p->height;
  gi.cBitsPixel = 24;
  gi.cPlanes = 1;
  gi.ulNumColors = 0xFFFFFF;
  gi.ulLogPixelsX = gi.ulLogPixelsY = 100;
  gi.ulAspectX = gi.ulAspectY = 100;
  gi.ulAspectXY = 141;
  gi.szlPhysSize = {p->width, p->height};
  gi.ulNumPalReg = 0xFFFFFF;
  memcpy(pdevcaps, &gi, cjCaps < sizeof gi ? cjCaps : sizeof gi);
  DEVINFO di = {};
  p->palette = EngCreatePalette(PAL_BGR, 0, nullptr, 0, 0, 0);
  di.hpalDefault = p->palette;
  di.iDitherFormat = BMF_24BPP;
  if (const char *icm = getenv("ZEPT_TEST_DDI_ICM"); icm && icm[0] == '1') di.flGraphicsCaps |= GCAPS_ICM;
  memcpy(pdi, &di, cjDevInfo < sizeof di ? cjDevInfo : sizeof di);
  for (ULONG i = 0; i < cPat; ++i) phsurfPatterns[i] = nullptr;
  return (DHPDEV)p;
}

VOID APIENTRY CompletePDEV(DHPDEV dhpdev, HDEV hdev) {
  Log("DrvCompletePDEV" + Tag((Pdev *)dhpdev));
  ((Pdev *)dhpdev)->hdev = hdev;
}

BOOL APIENTRY ResetPDEV(DHPDEV oldPdev, DHPDEV newPdev) {
  Log("DrvResetPDEV" + Tag((Pdev *)oldPdev) + Tag((Pdev *)newPdev));
  return !Refuse("DrvResetPDEV");
}

VOID APIENTRY DisablePDEV(DHPDEV dhpdev) {
  Pdev *p = (Pdev *)dhpdev;
  Log("DrvDisablePDEV" + Tag(p));
  EngDeletePalette(p->palette);
  delete p;
}

HSURF APIENTRY EnableSurface(DHPDEV dhpdev) {
  Pdev *p = (Pdev *)dhpdev;
  Log(std::string(p->banding ? "DrvEnableSurface banding" : "DrvEnableSurface device") + Tag(p));
  if (Refuse("DrvEnableSurface")) return nullptr;
  SIZEL size = {p->width, p->height};
  if (p->banding) {
    size.cy = p->bandRows < p->height ? p->bandRows : p->height;
    p->hsurf = (HSURF)EngCreateBitmap(size, 0, BMF_24BPP, BMF_TOPDOWN, nullptr);
    if (p->hsurf) EngMarkBandingSurface(p->hsurf);
  } else {
    p->hsurf = EngCreateDeviceSurface((DHSURF)p, size, BMF_24BPP);
  }
  FLONG hooks = p->banding ? HOOK_TEXTOUT : HOOK_TEXTOUT | HOOK_STRETCHBLT | HOOK_STRETCHBLTROP | HOOK_BITBLT;
  if (const char *h = getenv("ZEPT_TEST_DDI_HOOKS")) hooks = strtoul(h, nullptr, 16);
  if (!p->hsurf || !EngAssociateSurface(p->hsurf, p->hdev, hooks)) return nullptr;
  return p->hsurf;
}

VOID APIENTRY DisableSurface(DHPDEV dhpdev) {
  Pdev *p = (Pdev *)dhpdev;
  Log("DrvDisableSurface" + Tag(p));
  if (p->hsurf) EngDeleteSurface(p->hsurf);
  p->hsurf = nullptr;
}

BOOL APIENTRY StartDoc(SURFOBJ *so, LPWSTR docName, DWORD jobId) {
  Log(Fmt("DrvStartDoc job=%u doc=", jobId) + Utf8(docName, docName ? std::char_traits<char16_t>::length(docName) : 0) +
      Tag(PdevOf(so)));
  if (Refuse("DrvStartDoc")) return FALSE;
  Write(PdevOf(so), "start\n");
  return TRUE;
}

BOOL APIENTRY EndDoc(SURFOBJ *so, FLONG fl) {
  Log(Fmt("DrvEndDoc fl=%u", fl) + Tag(PdevOf(so)));
  if (Refuse("DrvEndDoc")) return FALSE;
  Write(PdevOf(so), "end\n");
  return TRUE;
}

BOOL APIENTRY StartPage(SURFOBJ *so) {
  Log("DrvStartPage" + Tag(PdevOf(so)));
  return !Refuse("DrvStartPage");
}

BOOL APIENTRY SendPage(SURFOBJ *so) {
  Log("DrvSendPage" + Tag(PdevOf(so)));
  if (Refuse("DrvSendPage")) return FALSE;
  Write(PdevOf(so), "page\n");
  return TRUE;
}

BOOL APIENTRY StartBanding(SURFOBJ *so, POINTL *pptl) {
  Log("DrvStartBanding");
  Pdev *p = PdevOf(so);
  p->bandTop = 0;
  *pptl = {0, 0};
  RECTL all = {0, 0, so->sizlBitmap.cx, so->sizlBitmap.cy};
  return EngEraseSurface(so, &all, 0xFFFFFF);
}

BOOL APIENTRY NextBand(SURFOBJ *so, POINTL *pptl) {
  Pdev *p = PdevOf(so);
  // Ink: pixels of the band that are not white.
  long ink = 0;
  for (LONG y = 0; y < so->sizlBitmap.cy; ++y) {
    const BYTE *row = (const BYTE *)so->pvScan0 + (ptrdiff_t)y * so->lDelta;
    for (LONG x = 0; x < so->sizlBitmap.cx * 3; x += 3)
      if (row[x] != 0xFF || row[x + 1] != 0xFF || row[x + 2] != 0xFF) ++ink;
  }
  Log(Fmt("DrvNextBand top=%d ink=%s", p->bandTop, ink ? "yes" : "no"));
  LONG next = p->bandTop + so->sizlBitmap.cy;
  if (next >= p->height) {
    *pptl = {-1, -1};
    return SendPage(so);
  }
  p->bandTop = next;
  *pptl = {0, next};
  RECTL all = {0, 0, so->sizlBitmap.cx, so->sizlBitmap.cy};
  return EngEraseSurface(so, &all, 0xFFFFFF);
}

// Realisations numbered so far.
uintptr_t gFontsSeen = 0;

std::string TextDetails(STROBJ *pstro, FONTOBJ *pfo, RECTL *prclOpaque, BRUSHOBJ *pboOpaque) {
  const char *on = getenv("ZEPT_TEST_DDI_TEXT");
  if (!on || strcmp(on, "1") != 0) return "";
  std::string out;
  if (pstro->cGlyphs && pstro->pgp) {
    const POINTL &a = pstro->pgp[0].ptl, &z = pstro->pgp[pstro->cGlyphs - 1].ptl;
    out += Fmt(" start=(%d,%d) last=(%d,%d)", a.x, a.y, z.x, z.y);
  }
  out += Fmt(" accel=%x inc=%u", (unsigned)pstro->flAccel, (unsigned)pstro->ulCharInc);
  if (!pfo->pvConsumer) pfo->pvConsumer = reinterpret_cast<PVOID>(++gFontsSeen);
  out += Fmt(" font=%u", (unsigned)reinterpret_cast<uintptr_t>(pfo->pvConsumer));
  if (prclOpaque)
    out += Fmt(" opaque=(%d,%d,%d,%d) bk=%06x", prclOpaque->left, prclOpaque->top, prclOpaque->right,
               prclOpaque->bottom, pboOpaque ? (unsigned)pboOpaque->iSolidColor : 0u);
  return out;
}

BOOL APIENTRY TextOut(SURFOBJ *so, STROBJ *pstro, FONTOBJ *pfo, CLIPOBJ *pco, RECTL *prclExtra, RECTL *prclOpaque,
                      BRUSHOBJ *pboFore, BRUSHOBJ *pboOpaque, POINTL *pptlOrg, MIX mix) {
  Pdev *p = PdevOf(so);
  Log(Fmt("DrvTextOut top=%d ", (int)(pstro->rclBkGround.top + (p->banding ? p->bandTop : 0))) + "\"" +
      Utf8(pstro->pwszOrg, pstro->cGlyphs) + "\"" + TextDetails(pstro, pfo, prclOpaque, pboOpaque));
  if (Refuse("DrvTextOut")) return FALSE;
  if (p->banding) return EngTextOut(so, pstro, pfo, pco, prclExtra, prclOpaque, pboFore, pboOpaque, pptlOrg, mix);
  return TRUE;
}

// The distinct clip ids seen, in order.
std::vector<ULONG> gClipIds;

std::string Rect(const RECTL &r) { return Fmt("(%d,%d,%d,%d)", r.left, r.top, r.right, r.bottom); }

std::string Clip(CLIPOBJ *pco) {
  if (!pco || pco->iDComplexity == DC_TRIVIAL) return "trivial";
  if (pco->iDComplexity == DC_RECT) return "rect" + Rect(pco->rclBounds);
  size_t n = 0;
  if (pco->iUniq) {
    while (n < gClipIds.size() && gClipIds[n] != pco->iUniq) ++n;
    if (n == gClipIds.size()) gClipIds.push_back(pco->iUniq);
    ++n;
  }
  ULONG dir = CD_RIGHTDOWN;
  int all = 0;
  if (const char *e = getenv("ZEPT_TEST_DDI_ENUM")) sscanf(e, "%u,%d", &dir, &all);
  std::string out = Fmt("complex#%zu bounds", n) + Rect(pco->rclBounds) + " [";
  ULONG count = CLIPOBJ_cEnumStart(pco, all, CT_RECTANGLES, dir, 0);
  struct {
    ULONG c;
    RECTL r[1];
  } one;
  BOOL more;
  ULONG seen = 0;
  do {
    more = CLIPOBJ_bEnum(pco, sizeof one, (ULONG *)&one);
    if (one.c) out += (seen++ ? " " : "") + Rect(one.r[0]);
  } while (more && seen < 10000);
  return out + "]" + (count == seen ? "" : Fmt(" count=%u", count));
}

// The pixel of a source at (x, y) as the device's colour.
ULONG Pixel(SURFOBJ *src, XLATEOBJ *pxlo, LONG x, LONG y) {
  if (!src || !src->pvScan0 || x < 0 || y < 0 || x >= src->sizlBitmap.cx || y >= src->sizlBitmap.cy) return 0xFFFFFFFF;
  const BYTE *row = (const BYTE *)src->pvScan0 + (ptrdiff_t)y * src->lDelta;
  ULONG v = 0;
  switch (src->iBitmapFormat) {
    case BMF_1BPP: v = (row[x / 8] >> (7 - x % 8)) & 1; break;
    case BMF_4BPP: v = x % 2 ? row[x / 2] & 15 : row[x / 2] >> 4; break;
    case BMF_8BPP: v = row[x]; break;
    case BMF_24BPP: v = row[3 * x] | (row[3 * x + 1] << 8) | (row[3 * x + 2] << 16); break;
    case BMF_32BPP: v = row[4 * x] | (row[4 * x + 1] << 8) | (row[4 * x + 2] << 16); break;
  }
  return pxlo ? XLATEOBJ_iXlate(pxlo, v) : v;
}

std::string Brush(BRUSHOBJ *pbo) { return pbo ? Fmt("%06x", pbo->iSolidColor) : "none"; }

BOOL APIENTRY BitBlt(SURFOBJ *so, SURFOBJ *src, SURFOBJ *mask, CLIPOBJ *pco, XLATEOBJ *pxlo, RECTL *trg,
                     POINTL *ptSrc, POINTL *ptMask, BRUSHOBJ *pbo, POINTL *ptBrush, ROP4 rop4) {
  std::string source = src ? Fmt("src=(%d,%d) first=%06x", ptSrc->x, ptSrc->y, Pixel(src, pxlo, ptSrc->x, ptSrc->y))
                           : std::string("src=none");
  Log(Fmt("DrvBitBlt rop4=%04x trg=", rop4) + Rect(*trg) + " " + source + " brush=" + Brush(pbo) +
      " clip=" + Clip(pco));
  if (const char *d = getenv("ZEPT_TEST_DDI_DELETE_CLIP"); d && d[0] == '1') EngDeleteClip(pco);
  if (Refuse("DrvBitBlt")) return FALSE;
  if (PdevOf(so)->banding) return EngBitBlt(so, src, mask, pco, pxlo, trg, ptSrc, ptMask, pbo, ptBrush, rop4);
  return TRUE;
}

BOOL APIENTRY CopyBits(SURFOBJ *dst, SURFOBJ *src, CLIPOBJ *pco, XLATEOBJ *pxlo, RECTL *trg, POINTL *ptSrc) {
  Log("DrvCopyBits trg=" + Rect(*trg) +
      Fmt(" src=(%d,%d) first=%06x", ptSrc->x, ptSrc->y, Pixel(src, pxlo, ptSrc->x, ptSrc->y)) + " clip=" + Clip(pco));
  if (Refuse("DrvCopyBits")) return FALSE;
  Pdev *p = PdevOf(dst->iType == STYPE_BITMAP && dst->dhpdev ? dst : src);
  if (p && p->banding) return EngCopyBits(dst, src, pco, pxlo, trg, ptSrc);
  return TRUE;
}

BOOL APIENTRY StretchBltROP(SURFOBJ *so, SURFOBJ *src, SURFOBJ *mask, CLIPOBJ *pco, XLATEOBJ *pxlo,
                            COLORADJUSTMENT *pca, POINTL *htOrg, RECTL *dst, RECTL *srcRect, POINTL *ptMask,
                            ULONG mode, BRUSHOBJ *pbo, DWORD rop4) {
  Log(Fmt("DrvStretchBltROP rop4=%04x mode=%u dst=", rop4, mode) + Rect(*dst) + " src=" + Rect(*srcRect) +
      Fmt(" first=%06x", Pixel(src, pxlo, srcRect->left, srcRect->top)) + " brush=" + Brush(pbo) +
      " clip=" + Clip(pco));
  if (Refuse("DrvStretchBltROP")) return FALSE;
  if (PdevOf(so)->banding)
    return EngStretchBltROP(so, src, mask, pco, pxlo, pca, htOrg, dst, srcRect, ptMask, mode, pbo, rop4);
  return TRUE;
}

BOOL APIENTRY StretchBlt(SURFOBJ *, SURFOBJ *src, SURFOBJ *, CLIPOBJ *, XLATEOBJ *pxlo, COLORADJUSTMENT *, POINTL *,
                         RECTL *dst, RECTL *srcRect, POINTL *, ULONG) {
  // The first pixel of the source as the device's colour.
  ULONG first = 0;
  const BYTE *row = (const BYTE *)src->pvScan0;
  switch (src->iBitmapFormat) {
    case BMF_8BPP: first = row[0]; break;
    case BMF_24BPP: first = row[0] | (row[1] << 8) | (row[2] << 16); break;
    case BMF_1BPP: first = row[0] >> 7; break;
    case BMF_4BPP: first = row[0] >> 4; break;
  }
  Log(Fmt("DrvStretchBlt format=%u size=%dx%d src=(%d,%d,%d,%d) dst=(%d,%d,%d,%d) first=%06x", src->iBitmapFormat,
          src->sizlBitmap.cx, src->sizlBitmap.cy, srcRect->left, srcRect->top, srcRect->right, srcRect->bottom,
          dst->left, dst->top, dst->right, dst->bottom, pxlo ? XLATEOBJ_iXlate(pxlo, first) : first));
  return !Refuse("DrvStretchBlt");
}

// A path as "figures=n points=m bounds(l,t,r,b)" (bounds in whole pixels).
std::string PathText(PATHOBJ *ppo) {
  size_t figures = 0, points = 0;
  PATHDATA pd;
  PATHOBJ_vEnumStart(ppo);
  BOOL more;
  do {
    more = PATHOBJ_bEnum(ppo, &pd);
    if (pd.flags & PD_BEGINSUBPATH) ++figures;
    points += pd.count;
  } while (more && points < 1000000);
  RECTFX b;
  PATHOBJ_vGetBounds(ppo, &b);
  return Fmt("figures=%zu points=%zu bounds(%d,%d,%d,%d)", figures, points, b.xLeft >> 4, b.yTop >> 4, b.xRight >> 4,
             b.yBottom >> 4);
}

// A path brush: its solid colour, or "pattern" after asking the library's realisation.
std::string PathBrush(BRUSHOBJ *pbo) {
  if (!pbo) return "none";
  if (pbo->iSolidColor != 0xFFFFFFFF) return Fmt("%06x", pbo->iSolidColor);
  return BRUSHOBJ_pvGetRbrush(pbo) ? "pattern" : "pattern-unrealised";
}

std::string Attrs(LINEATTRS *la) {
  if (!la) return "none";
  if (la->fl & LA_GEOMETRIC)
    return Fmt("geometric width=%g join=%u cap=%u styles=%u", la->elWidth.e, la->iJoin, la->iEndCap, la->cstyle);
  return Fmt("cosmetic fl=%x styles=%u", la->fl, la->cstyle);
}

BOOL APIENTRY RealizeBrush(BRUSHOBJ *pbo, SURFOBJ *, SURFOBJ *pat, SURFOBJ *, XLATEOBJ *pxlo, ULONG iHatch) {
  Log(Fmt("DrvRealizeBrush hatch=%u size=%dx%d format=%u xlate=%s", iHatch, pat ? pat->sizlBitmap.cx : 0,
          pat ? pat->sizlBitmap.cy : 0, pat ? pat->iBitmapFormat : 0, pxlo ? "yes" : "no"));
  if (Refuse("DrvRealizeBrush")) return FALSE;
  return BRUSHOBJ_pvAllocRbrush(pbo, 4) != nullptr;
}

BOOL APIENTRY StrokePath(SURFOBJ *so, PATHOBJ *ppo, CLIPOBJ *pco, XFORMOBJ *pxo, BRUSHOBJ *pbo, POINTL *org,
                         LINEATTRS *la, MIX mix) {
  Log("DrvStrokePath " + PathText(ppo) + " brush=" + PathBrush(pbo) + " " + Attrs(la) + " clip=" + Clip(pco));
  if (Refuse("DrvStrokePath")) return FALSE;
  if (PdevOf(so)->banding) return EngStrokePath(so, ppo, pco, pxo, pbo, org, la, mix);
  return TRUE;
}

BOOL APIENTRY FillPath(SURFOBJ *so, PATHOBJ *ppo, CLIPOBJ *pco, BRUSHOBJ *pbo, POINTL *org, MIX mix, FLONG fl) {
  Log("DrvFillPath " + PathText(ppo) + " brush=" + PathBrush(pbo) + Fmt(" mode=%u", fl) + " clip=" + Clip(pco));
  if (Refuse("DrvFillPath")) return FALSE;
  if (PdevOf(so)->banding) return EngFillPath(so, ppo, pco, pbo, org, mix, fl);
  return TRUE;
}

BOOL APIENTRY StrokeAndFillPath(SURFOBJ *so, PATHOBJ *ppo, CLIPOBJ *pco, XFORMOBJ *pxo, BRUSHOBJ *pboStroke,
                                LINEATTRS *la, BRUSHOBJ *pboFill, POINTL *org, MIX mix, FLONG fl) {
  Log("DrvStrokeAndFillPath " + PathText(ppo) + " stroke=" + PathBrush(pboStroke) + " fill=" + PathBrush(pboFill) +
      " " + Attrs(la) + Fmt(" mode=%u", fl) + " clip=" + Clip(pco));
  if (Refuse("DrvStrokeAndFillPath")) return FALSE;
  if (PdevOf(so)->banding) return EngStrokeAndFillPath(so, ppo, pco, pxo, pboStroke, la, pboFill, org, mix, fl);
  return TRUE;
}

ULONG APIENTRY Escape(SURFOBJ *, ULONG iEsc, ULONG cjIn, PVOID, ULONG cjOut, PVOID) {
  Log(Fmt("DrvEscape %u in=%u out=%u", iEsc, cjIn, cjOut));
  return Refused("DrvEscape") ? 0 : 1;
}

ULONG_PTR gTransforms = 0x1C00;

HANDLE APIENTRY IcmCreateColorTransform(DHPDEV dhpdev, tagLOGCOLORSPACEW *space, PVOID, ULONG, PVOID dest,
                                        ULONG destSize, PVOID, ULONG, DWORD) {
  // The colour space's type is its fourth DWORD; the profile's class is at byte 12.
  const DWORD *words = reinterpret_cast<const DWORD *>(space);
  char profileClass[5] = {};
  if (dest && destSize >= 16) memcpy(profileClass, static_cast<const char *>(dest) + 12, 4);
  Log(Fmt("DrvIcmCreateColorTransform%s space=%08x profile=%u %s", Tag((Pdev *)dhpdev).c_str(),
          space ? words[3] : 0u, destSize, profileClass));
  if (Refuse("DrvIcmCreateColorTransform")) return nullptr;
  return reinterpret_cast<HANDLE>(++gTransforms);
}

BOOL APIENTRY IcmDeleteColorTransform(DHPDEV dhpdev, HANDLE h) {
  Log(Fmt("DrvIcmDeleteColorTransform%s %llx", Tag((Pdev *)dhpdev).c_str(), (unsigned long long)(ULONG_PTR)h));
  return TRUE;
}

template <class F>
PFN Fn(F f) {
  return reinterpret_cast<PFN>(reinterpret_cast<void *>(f));
}

const DRVFN kHooks[] = {
    {INDEX_DrvEnablePDEV,     Fn(EnablePDEV)},
    {INDEX_DrvCompletePDEV,   Fn(CompletePDEV)},
    {INDEX_DrvDisablePDEV,    Fn(DisablePDEV)},
    {INDEX_DrvResetPDEV,      Fn(ResetPDEV)},
    {INDEX_DrvEnableSurface,  Fn(EnableSurface)},  // 5
    {INDEX_DrvDisableSurface, Fn(DisableSurface)},
    {INDEX_DrvStartDoc,       Fn(StartDoc)},
    {INDEX_DrvEndDoc,         Fn(EndDoc)},
    {INDEX_DrvStartPage,      Fn(StartPage)},
    {INDEX_DrvSendPage,       Fn(SendPage)},  // 10
    {INDEX_DrvStartBanding,   Fn(StartBanding)},
    {INDEX_DrvNextBand,       Fn(NextBand)},
    {INDEX_DrvTextOut,        Fn(TextOut)},
    {INDEX_DrvStretchBlt,     Fn(StretchBlt)},
    {INDEX_DrvEscape,         Fn(Escape)},  // 15
    {INDEX_DrvBitBlt,         Fn(BitBlt)},
    {INDEX_DrvCopyBits,       Fn(CopyBits)},
    {INDEX_DrvStretchBltROP,  Fn(StretchBltROP)},
    {INDEX_DrvRealizeBrush,   Fn(RealizeBrush)},  // 20
    {INDEX_DrvStrokePath,     Fn(StrokePath)},
    {INDEX_DrvFillPath,       Fn(FillPath)},
    {INDEX_DrvStrokeAndFillPath, Fn(StrokeAndFillPath)},
    {INDEX_DrvIcmCreateColorTransform, Fn(IcmCreateColorTransform)},
    {INDEX_DrvIcmDeleteColorTransform, Fn(IcmDeleteColorTransform)},  // 25
};

}  // namespace

EXPORT BOOL APIENTRY DrvEnableDriver(ULONG iEngineVersion, ULONG cj, DRVENABLEDATA *pded) {
  Log(Fmt("DrvEnableDriver version=%x", iEngineVersion));
  gSerial = 0;
  gClipIds.clear();
  gTransforms = 0x1C00;
  if (Refuse("DrvEnableDriver") || cj < sizeof(DRVENABLEDATA)) return FALSE;
  pded->iDriverVersion = DDI_DRIVER_VERSION_NT5_01;
  pded->c = sizeof kHooks / sizeof kHooks[0];
  pded->pdrvfn = (DRVFN *)kHooks;
  return TRUE;
}

EXPORT VOID APIENTRY DrvDisableDriver() { Log("DrvDisableDriver"); }

// The configuration library's side: every event is recorded; at the start of a document the
// library sends an escape through the device context, as a printer interface library does.
EXPORT int WINAPI DrvDocumentEvent(HANDLE, HDC hdc, int iEsc, ULONG, PVOID, ULONG, PVOID) {
  Log(Fmt("DrvDocumentEvent %d", iEsc));
  if (Refused(Fmt("event%d", iEsc))) return DOCUMENTEVENT_FAILURE;
  if (iEsc == DOCUMENTEVENT_STARTDOCPRE) ExtEscape(hdc, 122, 4, "abcd", 0, nullptr);
  return DOCUMENTEVENT_SUCCESS;
}
