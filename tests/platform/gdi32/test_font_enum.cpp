// EnumFontFamiliesW: one call per family or per style of a named family, TrueType faces with
// their names and flags, the callback's answer ending the enumeration and becoming the result,
// and the failures for a bad context or a missing callback.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <windows.h>
#include "tests/support/machine_fixture.h"
#include "zeptsim/engine.h"

namespace test_font_enum {

namespace {

// Runs EnumFontFamiliesW on a memory context made anew for each test and checks what reaches the
// callback. Collect is that callback: it gets a Seen through the LPARAM and appends one entry to
// each of its vectors per call, so equal indices describe the same call. Its return value, 7 or 0,
// comes back as the enumeration's result, which tells a run to the end from one the callback
// stopped. Nothing clears a Seen, so each enumeration takes a new one.
class FontEnum : public zepttest::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    dc = CreateCompatibleDC(nullptr);
    ASSERT_NE(dc, nullptr);
  }
  void TearDown() override {
    DeleteDC(dc);
    MachineTest::TearDown();
  }
  struct Seen {
    std::vector<std::u16string> faces, styles;
    std::vector<DWORD> types, flags;
    int stopAfter = 0;  // 0: never stop
  };
  static int CALLBACK Collect(const LOGFONTW *font, const TEXTMETRICW *metrics, DWORD type, LPARAM param) {
    Seen *seen = (Seen *)param;
    // ENUMLOGFONTW starts with a LOGFONTW, and NEWTEXTMETRICW starts with the fields of
    // TEXTMETRICW, so these casts reach the style name and the flags behind them.
    const ENUMLOGFONTW *full = (const ENUMLOGFONTW *)font;
    const NEWTEXTMETRICW *ntm = (const NEWTEXTMETRICW *)metrics;
    seen->faces.push_back(font->lfFaceName);
    seen->styles.push_back(full->elfStyle);
    seen->types.push_back(type);
    seen->flags.push_back(ntm->ntmFlags);
    // Tested after the entry is stored, so stopAfter = 1 leaves exactly one face recorded.
    if (seen->stopAfter && (int)seen->faces.size() == seen->stopAfter) return 0;
    // Any nonzero value goes on; 7 differs from the 1 expected when no family matches and the
    // callback is not called.
    return 7;
  }
  static size_t Count(const std::vector<std::u16string> &v, const std::u16string &x) {
    size_t n = 0;
    for (const auto &s : v) n += s == x;
    return n;
  }
  HDC dc = nullptr;
};

TEST_F(FontEnum, OneCallPerFamilyOrPerStyle) {
  ASSERT_TRUE(ZeptEngInstallFace(nullptr, u"Fresh Face", u"fresh.ttf"));
  ASSERT_TRUE(ZeptEngInstallFace(u"C:\\Windows\\Fonts\\DejaVuSansMono.ttf", u"Fresh Face", u"freshmono.ttf"));
  Seen all;
  EXPECT_EQ(7, EnumFontFamiliesW(dc, nullptr, Collect, (LPARAM)&all));
  ASSERT_FALSE(all.faces.empty());
  EXPECT_EQ(1u, Count(all.faces, u"Fresh Face"));  // two faces, one family
  for (size_t i = 0; i < all.faces.size(); i++) {
    EXPECT_EQ((DWORD)TRUETYPE_FONTTYPE, all.types[i]) << i;
    EXPECT_EQ(1u, Count(all.faces, all.faces[i])) << i;
  }
  Seen family;
  // The lower-case request has to find the family, while the callback still gets the name as it
  // was installed.
  EXPECT_EQ(7, EnumFontFamiliesW(dc, u"fresh face", Collect, (LPARAM)&family));
  ASSERT_EQ(2u, family.faces.size());
  EXPECT_EQ(std::u16string(u"Fresh Face"), family.faces[0]);
  EXPECT_EQ(std::u16string(u"Fresh Face"), family.faces[1]);
  for (size_t i = 0; i < 2; i++) EXPECT_EQ((DWORD)NTM_REGULAR, family.flags[i]) << i;
  Seen none;
  EXPECT_EQ(1, EnumFontFamiliesW(dc, u"No Such Family", Collect, (LPARAM)&none));
  EXPECT_TRUE(none.faces.empty());
}

TEST_F(FontEnum, TheCallbackEndsTheEnumeration) {
  Seen seen;
  seen.stopAfter = 1;
  EXPECT_EQ(0, EnumFontFamiliesW(dc, nullptr, Collect, (LPARAM)&seen));
  EXPECT_EQ(1u, seen.faces.size());
}

TEST_F(FontEnum, BadArguments) {
  struct Row {
    HDC dc;
    bool proc;
    DWORD error;
  };
  const Row kRows[] = {
      {nullptr, true, ERROR_INVALID_HANDLE},
      {(HDC)0x5678, true, ERROR_INVALID_HANDLE},
      {dc, false, ERROR_INVALID_PARAMETER},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    Seen seen;
    // A value no row expects, so an error code left from earlier cannot pass for the one under
    // test.
    SetLastError(0xdeadbeef);
    EXPECT_EQ(0, EnumFontFamiliesW(kRows[i].dc, nullptr, kRows[i].proc ? Collect : nullptr, (LPARAM)&seen)) << "row " << i;
    EXPECT_EQ(kRows[i].error, GetLastError()) << "row " << i;
    EXPECT_TRUE(seen.faces.empty()) << "row " << i;
  }
}

}  // namespace

}  // namespace test_font_enum
