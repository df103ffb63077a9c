// Font selection of the two text paths: the FontSelectInfo of a call, the font kind by the face's
// embedding rights and names, and the font-select record unless the page's memo has the font.
#include "gr64/lib/text/font_select.h"

#include <cstring>
#include <string>

#include "gr64/lib/pdev/pdev.h"
#include "gr64/lib/records/records.h"
#include "gr64/lib/text/device_text.h"
#include "gr64/lib/text/glyph_cache.h"
#include "gr64/lib/text/text_angle.h"

namespace {

constexpr USHORT kReadonlyEmbed = 0x4;  // FM_READONLY_EMBED
constexpr USHORT kEditableEmbed = 0x8;  // FM_EDITABLE_EMBED
constexpr DWORD kPrintMethodMerge = 5;

// A face name: its UTF-16 units (at most 128) and their device bytes in a zero-filled field,
// with the byte offset where each unit's bytes end, so the field can be cut between characters.
struct FontName {
  WCHAR units[kFontNameUnits + 1];
  DWORD unitCount;
  WORD ends[kFontNameUnits];
  DWORD length;  // device bytes
};

// The name at `offset` inside the metrics (an offset outside them gives an empty name).
LPCWSTR IfiName(const IFIMETRICS *pifi, PTRDIFF offset) {
  if (offset <= 0 || ULONG_PTR(offset) + sizeof(WCHAR) > pifi->cjThis) return nullptr;
  return reinterpret_cast<LPCWSTR>(reinterpret_cast<const BYTE *>(pifi) + offset);
}

void ConvertName(const IFIMETRICS *pifi, PTRDIFF offset, BYTE *field, FontName *name) {
  memset(field, 0, kFontNameBytes);
  name->unitCount = 0;
  name->length = 0;
  LPCWSTR source = IfiName(pifi, offset);
  if (source) {
    const DWORD room = DWORD((pifi->cjThis - ULONG(offset)) / sizeof(WCHAR));
    while (name->unitCount < kFontNameUnits && name->unitCount < room && source[name->unitCount]) {
      const WCHAR unit = source[name->unitCount];
      name->units[name->unitCount] = unit;
      name->length += UnicodeToDeviceBytes(field + name->length, &unit, sizeof unit, kDeviceTextMode);
      name->ends[name->unitCount++] = WORD(name->length);
    }
  }
  name->units[name->unitCount] = 0;
}

bool Contains(const FontName &name, const WCHAR *text) {
  const DWORD n = DWORD(std::char_traits<WCHAR>::length(text));
  for (DWORD i = 0; i + n <= name.unitCount; i++)
    if (memcmp(name.units + i, text, n * sizeof(WCHAR)) == 0) return true;
  return false;
}
bool Equals(const FontName &name, const WCHAR *text) {
  const DWORD n = DWORD(std::char_traits<WCHAR>::length(text));
  return name.unitCount == n && memcmp(name.units, text, n * sizeof(WCHAR)) == 0;
}
bool DigitsOnly(const FontName &name) {
  if (!name.unitCount) return false;
  for (DWORD i = 0; i < name.unitCount; i++)
    if (name.units[i] < W('0') || name.units[i] > W('9')) return false;
  return true;
}
// Ｄ Ｆ Ｇ as code-page-932 pairs.
bool BeginsFullWidthDfg(const BYTE *field) {
  static constexpr BYTE kDfg[] = {0x82, 0x63, 0x82, 0x65, 0x82, 0x66};
  return memcmp(field, kDfg, sizeof kDfg) == 0;
}

bool EudcOn(const Pdev *pdev) { return pdev->settings.eudc != 0; }
bool WindowsSixOrLater(const Pdev *pdev) { return pdev->osVersion.dwMajorVersion >= 6; }

// The name tests shared by both names: "EUDC", the full-width Ｄ Ｆ Ｇ and the private-font mark.
void NameKindTests(const Pdev *pdev, const FontName &name, const BYTE *field, signed char *kind) {
  if (Equals(name, W("EUDC"))) {
    if (EudcOn(pdev)) *kind = FONT_KIND_OUTLINE;
    else if (*kind == FONT_KIND_OUTLINE) *kind = FONT_KIND_DEVICE;
  }
  if (*kind != FONT_KIND_OUTLINE && BeginsFullWidthDfg(field)) *kind = FONT_KIND_OUTLINE;
  if (EudcOn(pdev) && Contains(name, W("\u5916\u5B57"))) *kind = FONT_KIND_OUTLINE;
}

// Appends `suffix` to a name field, cutting the name between characters to keep it and the
// terminating zero inside the field.
void AppendSuffix(BYTE *field, FontName *name, const char *suffix) {
  const DWORD n = DWORD(strlen(suffix));
  DWORD keep = name->length;
  for (DWORD units = name->unitCount; keep + n + 1 > kFontNameBytes;) keep = --units ? name->ends[units - 1] : 0;
  memset(field + keep, 0, kFontNameBytes - keep);
  memcpy(field + keep, suffix, n);
  name->length = keep + n;
}

// What both paths fill alike.
void FillCommon(STROBJ *pstro, FONTOBJ *pfo, const IFIMETRICS *pifi, const XFORML *xform, const EmSize *em,
                FontSelectInfo *info) {
  info->italic = (pfo->flFontType & FO_SIM_ITALIC) ? 1 : 0;
  info->bold = (pfo->flFontType & FO_SIM_BOLD) ? 1 : 0;
  info->bold2 = info->bold;
  info->vertical = (pstro->flAccel & SO_VERTICAL) ? 1 : 0;
  info->spare = 0;
  info->weight = SHORT(pifi->usWinWeight);
  info->charset = pifi->jWinCharSet;
  info->pitchFamily = pifi->jWinPitchAndFamily;
  info->defaultChar = SHORT(pifi->wcDefaultChar);
  const SHORT g = AngleFromVector(FloatScale(xform->eM11, 5000), FloatScale(xform->eM12, 5000));
  info->angle = SHORT(g > 0 ? 360 - g : -g);
  info->emHeight = SHORT(em->height);
  info->emWidth = SHORT(em->width);
  const LONG average = pifi->fwdAveCharWidth;
  info->averageWidth = SHORT(IntLength(ScaleRounded(xform->eM11, average), ScaleRounded(xform->eM12, average)));
  info->glyphMode = (pstro->flAccel & SO_GLYPHINDEX_TEXTOUT) ? GLYPH_MODE_INDEX : GLYPH_MODE_UNICODE;
}

// The memo test and the record: TRUE without a record when the memo holds the font; else the
// memo takes it (unless `noMemo`) and the record is written.
BOOL SelectRecord(Pdev *pdev, FONTOBJ *pfo, const FontSelectInfo *info, BOOL bitmapRecord, BOOL noMemo) {
  FontSelectMemo &memo = pdev->fontMemo;
  if (noMemo) {
    memo.valid = 0;
  } else {
    if (memo.valid && memo.fontId == pfo->iUniq && memo.glyphMode == info->glyphMode) return TRUE;
    memo.fontId = pfo->iUniq;
    memo.glyphMode = info->glyphMode;
    memo.valid = 1;
  }
  RecFontFields fields = {};
  fields.charset = info->charset;
  fields.pitchFamily = info->pitchFamily;
  fields.flags = RecFontFlags(info->italic, info->bold, info->fontKind, info->glyphMode, info->vertical, info->spare);
  fields.weight = WORD(info->weight);
  fields.angle = WORD(info->angle);
  fields.emWidth = WORD(info->emWidth);
  fields.emHeight = WORD(info->emHeight);
  fields.internalLeading = WORD(info->internalLeading);
  fields.defaultChar = WORD(info->defaultChar);
  fields.face = info->face;
  BYTE *record = bitmapRecord ? RecBitmapFontSelect(&pdev->stream, &fields) : RecFontSelect(&pdev->stream, &fields);
  if (!record) {
    memo.valid = 0;  // the printer did not get the font
    return FALSE;
  }
  return TRUE;
}

}  // namespace

// Tenths rounded half away from zero, so that a measure does not shrink when the transform's
// element is negative (a font turned or mirrored keeps its size).
LONG ScaleRounded(FLOATL f, LONG n) {
  const LONGLONG tenths = FloatScale(f, n * 10);
  return LONG(tenths < 0 ? -((-tenths + 5) / 10) : (tenths + 5) / 10);
}

BOOL XformMirrors(const XFORML *xform) {
  const LONG x = FloatScale(xform->eM11, 5000), y = FloatScale(xform->eM22, 5000);
  return (x > 0 && y < 0) || (x < 0 && y > 0);
}

BOOL FontNameIs(const BYTE *name, const char *text) {
  return strncmp(reinterpret_cast<const char *>(name), text, kFontNameBytes) == 0;
}

BOOL TextSelectOutlineFont(Pdev *pdev, STROBJ *pstro, FONTOBJ *pfo, CLIPOBJ *, IFIMETRICS *pifi, const XFORML *xform,
                           const EmSize *em, FontSelectInfo *info) {
  FillCommon(pstro, pfo, pifi, xform, em, info);
  const USHORT embed = WindowsSixOrLater(pdev) ? kReadonlyEmbed : kReadonlyEmbed | kEditableEmbed;
  signed char kind = (pifi->fsType & embed) ? FONT_KIND_OUTLINE : FONT_KIND_DEVICE;
  if (XformMirrors(xform)) kind = FONT_KIND_OUTLINE;

  FontName family, face;
  ConvertName(pifi, pifi->dpwszFamilyName, info->family, &family);
  NameKindTests(pdev, family, info->family, &kind);
  if (kind != FONT_KIND_OUTLINE) {
    const bool temporary = Contains(family, W(".tmp")) || Contains(family, W(".TMP"));
    if (WindowsSixOrLater(pdev) ? temporary || Contains(family, W("___")) || DigitsOnly(family) : temporary)
      kind = FONT_KIND_OUTLINE;
  }
  ConvertName(pifi, pifi->dpwszFaceName, info->face, &face);
  NameKindTests(pdev, face, info->face, &kind);
  const PdevSettings &s = pdev->settings;
  if ((s.printMethod == kPrintMethodMerge || s.apiUseFlag || s.judgeHook) && kind != FONT_KIND_OUTLINE &&
      (Contains(face, W(".tmp")) || Contains(face, W(".TMP"))))
    kind = FONT_KIND_OUTLINE;
  if (pstro->flAccel & SO_GLYPHINDEX_TEXTOUT) kind = FONT_KIND_OUTLINE;

  BOOL eudcText = FALSE;
  if (EudcOn(pdev)) {
    if (pstro->pwszOrg)
      for (ULONG i = 0; i < pstro->cGlyphs; i++)
        if (pstro->pwszOrg[i] >= 0xE000 && pstro->pwszOrg[i] <= 0xF8FF) {
          eudcText = TRUE;
          kind = FONT_KIND_OUTLINE;
          break;
        }
    if (Equals(family, W("EUDC")) || Equals(face, W("EUDC"))) eudcText = TRUE;
  }
  info->fontKind = kind;
  const BOOL perCall = eudcText && kind == FONT_KIND_OUTLINE;
  if (perCall) {
    char suffix[12];
    static constexpr char kHex[] = "0123456789abcdef";
    char digits[8];
    int n = 0;
    ULONG id = pfo->iUniq;
    do {
      digits[n++] = kHex[id & 0xF];
      id >>= 4;
    } while (id);
    int at = 0;
    suffix[at++] = '_';
    while (n) suffix[at++] = digits[--n];
    suffix[at] = 0;
    AppendSuffix(info->family, &family, suffix);
    AppendSuffix(info->face, &face, suffix);
  }
  return SelectRecord(pdev, pfo, info, FALSE, perCall);
}

BOOL TextSelectBitmapFont(Pdev *pdev, STROBJ *pstro, FONTOBJ *pfo, CLIPOBJ *, IFIMETRICS *pifi, const XFORML *xform,
                          const EmSize *em, FontSelectInfo *info) {
  // The printer's resident faces in code-page-932 bytes, each also in its vertical form.
  static constexpr const char *kResident[] = {
      "\x96\xBE\x92\xA9",          // 明朝
      "@\x96\xBE\x92\xA9",
      "\xBA\xDE\xBC\xAF\xB8",      // ｺﾞｼｯｸ
      "@\xBA\xDE\xBC\xAF\xB8",
  };
  FillCommon(pstro, pfo, pifi, xform, em, info);
  FontName family, face;
  ConvertName(pifi, pifi->dpwszFamilyName, info->family, &family);
  ConvertName(pifi, pifi->dpwszFaceName, info->face, &face);
  signed char kind = FONT_KIND_BITMAP;
  for (const char *name : kResident)
    if (FontNameIs(info->family, name)) kind = FONT_KIND_DEVICE;
  if (kind != FONT_KIND_DEVICE)
    for (const char *name : kResident)
      if (FontNameIs(info->face, name)) kind = FONT_KIND_DEVICE;
  info->fontKind = kind;
  info->fontId = pfo->iUniq;
  info->generation = pdev->glyphs.generation;
  return SelectRecord(pdev, pfo, info, kind == FONT_KIND_BITMAP, FALSE);
}
