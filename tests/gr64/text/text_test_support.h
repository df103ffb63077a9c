// Text tests: a Pdev drawing on a device surface with engine fonts and strings of the machine's
// faces, the records a text call writes split one by one, and readers of their fields.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gr64/lib/pdev/hooks.h"
#include "gr64/lib/text/font_select.h"
#include "gr64/lib/text/glyph_cache.h"
#include "gr64/lib/text/text_output.h"
#include "tests/gr64/draw_test_support.h"
#include "tests/gr64/text/glyph_expand.h"
#include "zeptsim/engine.h"

namespace texttest {

using drawtest::Bytes;
using drawtest::HexAround;

inline DWORD U16(const std::vector<BYTE> &v, size_t at) { return DWORD(v[at] | v[at + 1] << 8); }
inline DWORD U32(const std::vector<BYTE> &v, size_t at) { return U16(v, at) | U16(v, at + 2) << 16; }
inline LONG I32(const std::vector<BYTE> &v, size_t at) { return LONG(U32(v, at)); }
inline SHORT I16(const std::vector<BYTE> &v, size_t at) { return SHORT(U16(v, at)); }

struct Record {
  BYTE opcode;
  std::vector<BYTE> bytes;
};

// The records of a stretch of stream, by their own lengths; an unknown opcode or a length that
// runs past the end fails the test.
inline std::vector<Record> Split(const std::vector<BYTE> &all) {
  std::vector<Record> out;
  size_t at = 0;
  while (at < all.size()) {
    const BYTE op = all[at];
    size_t length = 0;
    if (at + 16 <= all.size()) {
      if (op == 0x50 || op == 0x56) length = U16(all, at + 14);
      else if ((op >= 0x51 && op <= 0x55) || op == 0x57 || op == 0x10) length = U32(all, at + 4);
    }
    if (op == 0x30) length = all[at + 1];
    if (op == 0x31 || op == 0x32 || op == 0x34 || op == 0x35 || op == 0x37) length = 4;
    if (op == 0x40) length = (6 + U16(all, at + 4) + 3) & ~size_t(3);
    if (!length || at + length > all.size()) {
      ADD_FAILURE() << "unreadable record " << int(op) << " at " << at << " of " << all.size();
      break;
    }
    out.push_back({op, std::vector<BYTE>(all.begin() + at, all.begin() + at + length)});
    at += length;
  }
  return out;
}

inline std::string Opcodes(const std::vector<Record> &records) {
  std::string s;
  char buf[8];
  for (const Record &r : records) {
    snprintf(buf, sizeof buf, "%s%02x", s.empty() ? "" : " ", r.opcode);
    s += buf;
  }
  return s;
}

// The glyph rows a bitmap record carries, expanded from its compression code.
inline bool RowsOf(const std::vector<BYTE> &data, BYTE compression, size_t size, std::vector<BYTE> &rows) {
  if (compression == 0) {
    if (data.size() < size) return false;
    rows.assign(data.begin(), data.begin() + size);
    return true;
  }
  return compression == 2 && glyphtest::Expand(data, size, rows);
}

// The rows of an engine glyph's bits.
inline std::vector<BYTE> BitsRows(const GLYPHBITS *bits) {
  const size_t size = (size_t(bits->sizlBitmap.cx) + 7) / 8 * size_t(bits->sizlBitmap.cy);
  return std::vector<BYTE>(bits->aj, bits->aj + size);
}

class TextTest : public drawtest::DrawTest {
 protected:
  void SetUp() override {
    drawtest::DrawTest::SetUp();
    ASSERT_NE(nullptr, Ready());
    pdev->settings.textAsBitmap = 0;
    pdev->settings.eudc = 0;
    pdev->settings.printMethod = 0;
    pdev->settings.apiUseFlag = 0;
    pdev->settings.judgeHook = 0;
  }
  void TearDown() override {
    for (STROBJ *s : strings) ZeptEngDeleteString(s);
    for (FONTOBJ *f : fonts) ZeptEngDeleteFont(f);
    drawtest::DrawTest::TearDown();
  }
  FONTOBJ *Font(const char16_t *face, LONG height, LONG escapement = 0, BYTE pitch = DEFAULT_PITCH) {
    LOGFONTW lf = {};
    lf.lfHeight = height;
    lf.lfWeight = FW_NORMAL;
    lf.lfEscapement = escapement;
    lf.lfPitchAndFamily = pitch;
    std::u16string name = face;
    name.copy(reinterpret_cast<char16_t *>(lf.lfFaceName), LF_FACESIZE - 1);
    FONTOBJ *f = ZeptEngCreateFont(&lf);
    if (f) fonts.push_back(f);
    return f;
  }
  STROBJ *String(FONTOBJ *font, const std::u16string &text, LONG x, LONG y, const LONG *dx = nullptr,
                 BOOL indices = FALSE) {
    STROBJ *s = ZeptEngCreateString(font, reinterpret_cast<LPCWSTR>(text.data()), ULONG(text.size()), x, y, dx,
                                    indices);
    if (s) strings.push_back(s);
    return s;
  }
  // DrvTextOut in black with the default mix.
  BOOL Text(STROBJ *s, FONTOBJ *f, RECTL *opaque = nullptr, RECTL *extra = nullptr) {
    BRUSHOBJ black = {0, nullptr, 0}, white = {0xFFFFFF, nullptr, 0};
    return DrvTextOut(&device, s, f, nullptr, extra, opaque, &black, opaque ? &white : nullptr, nullptr, 0x0D0D);
  }
  // Puts the black text paint in force, so that later calls write text records only.
  void Prime(FONTOBJ *f) {
    STROBJ *empty = String(f, u"", 0, 0);
    ASSERT_NE(nullptr, empty);
    ASSERT_TRUE(Text(empty, f));
    Written();
  }
  // The bits the engine gives for a glyph.
  static GLYPHBITS *Bits(FONTOBJ *f, HGLYPH hg) {
    GLYPHDATA *data = nullptr;
    if (FONTOBJ_cGetGlyphs(f, FO_GLYPHBITS, 1, &hg, reinterpret_cast<PVOID *>(&data)) != 1 || !data) return nullptr;
    return data->gdf.pgb;
  }
  static bool HasBits(const GLYPHBITS *b) { return b && b->sizlBitmap.cx > 0 && b->sizlBitmap.cy > 0; }

  std::vector<FONTOBJ *> fonts;
  std::vector<STROBJ *> strings;
};

// Metrics of a test-made face: the names and values the font selects read.
struct FaceDesc {
  std::u16string family, face;
  USHORT fsType = 0;
  BYTE charset = ANSI_CHARSET, pitchFamily = FF_SWISS | VARIABLE_PITCH;
  USHORT weight = 400;
  WCHAR defaultChar = 0x1F;
  FWORD average = 1000;
};
// IFIMETRICS with its names behind it, 8-byte aligned.
inline std::vector<ULONGLONG> MakeIfi(const FaceDesc &desc) {
  const size_t base = (sizeof(IFIMETRICS) + 7) & ~size_t(7);
  const size_t size = base + 2 * (desc.family.size() + desc.face.size() + 2);
  std::vector<ULONGLONG> store((size + 7) / 8 + 1, 0);
  auto *ifi = reinterpret_cast<IFIMETRICS *>(store.data());
  ifi->cjThis = ULONG(store.size() * 8);
  BYTE *at = reinterpret_cast<BYTE *>(store.data()) + base;
  ifi->dpwszFamilyName = PTRDIFF(base);
  memcpy(at, desc.family.c_str(), 2 * (desc.family.size() + 1));
  ifi->dpwszFaceName = PTRDIFF(base + 2 * (desc.family.size() + 1));
  memcpy(at + 2 * (desc.family.size() + 1), desc.face.c_str(), 2 * (desc.face.size() + 1));
  ifi->fsType = desc.fsType;
  ifi->jWinCharSet = desc.charset;
  ifi->jWinPitchAndFamily = desc.pitchFamily;
  ifi->usWinWeight = desc.weight;
  ifi->wcDefaultChar = desc.defaultChar;
  ifi->fwdUnitsPerEm = 2048;
  ifi->fwdWinAscender = 1901;
  ifi->fwdWinDescender = 483;
  ifi->fwdAveCharWidth = desc.average;
  return store;
}

}  // namespace texttest
