// The engine's device-font questions on a Pdev of the test printer: with no device fonts every
// face is unknown, the kerning list is empty, and bad Pdevs and modes are refused.
#include <gtest/gtest.h>

#include "tests/gr64/pdev_test_support.h"

namespace test_font_queries {

namespace {

using pdevtest::Enabled;
using FontQueryTest = pdevtest::PdevTest;

// Put into the last error before a call, so that finding it afterwards shows the call set no
// error; zero would not tell that apart from a success that clears it.
constexpr DWORD kUntouched = 0xDEADBEEF;

// Each question is asked with start values the answer must overwrite or leave alone. Refusals are
// told apart by the last error: the glyph set mode is known and answers null without an error,
// while the ligature mode and mode 9 set ERROR_INVALID_PARAMETER.
TEST_F(FontQueryTest, NoDeviceFaces) {
  Enabled e = Enable();
  ASSERT_NE(nullptr, e.pdev);
  DHPDEV good = reinterpret_cast<DHPDEV>(e.pdev);
  // Not null, so its refusal has to come from more than a null check.
  DHPDEV bad = reinterpret_cast<DHPDEV>(ULONG_PTR(0x1000));
  struct Row {
    const char *what;
    DHPDEV pdev;
    ULONG face;
    ULONG mode;
    bool answered;   // a non-null answer
    DWORD error;
  };
  // DrvQueryFontTree
  const Row trees[] = {
      {"kerning pairs", good, 0, QFT_KERNPAIRS, true, kUntouched},
      {"kerning pairs of face 7", good, 7, QFT_KERNPAIRS, true, kUntouched},
      {"glyph set", good, 1, QFT_GLYPHSET, false, kUntouched},
      {"ligatures", good, 1, QFT_LIGATURES, false, ERROR_INVALID_PARAMETER},
      {"mode 9", good, 1, 9, false, ERROR_INVALID_PARAMETER},
      {"bad Pdev", bad, 1, QFT_KERNPAIRS, false, ERROR_INVALID_PARAMETER},  // 5
  };
  // Holds the previous kerning answer; the first two rows must give one and the same pointer for
  // faces 0 and 7.
  const void *kerning = nullptr;
  for (size_t r = 0; r < std::size(trees); r++) {
    // Starts at 77 so that the zero expected below proves the call writes the id, on refused rows
    // as well.
    ULONG_PTR id = 77;
    SetLastError(kUntouched);
    PVOID got = DrvQueryFontTree(trees[r].pdev, 0, trees[r].face, trees[r].mode, &id);
    EXPECT_EQ(0u, id) << trees[r].what;
    EXPECT_EQ(trees[r].answered, got != nullptr) << trees[r].what;
    EXPECT_EQ(trees[r].error, GetLastError()) << trees[r].what;
    if (got) {
      const FD_KERNINGPAIR *pair = static_cast<const FD_KERNINGPAIR *>(got);
      // The OR is zero only when all three fields are, which makes the first pair the list's
      // terminator and the list empty.
      EXPECT_EQ(0, pair->wcFirst | pair->wcSecond | pair->fwdKern) << trees[r].what;
      if (kerning) {
        EXPECT_EQ(kerning, got) << trees[r].what << ": the same empty list";
      }
      kerning = got;
    }
  }
  // These two calls fail alike for both handles: with no device fonts a good Pdev has no metrics
  // or glyph data to give.
  for (DHPDEV pdev : {good, bad}) {
    ULONG_PTR id = 77;
    SetLastError(kUntouched);
    EXPECT_EQ(nullptr, DrvQueryFont(pdev, 0, 0, &id));
    EXPECT_EQ(0u, id);
    EXPECT_EQ(DWORD(ERROR_INVALID_PARAMETER), GetLastError());
    SetLastError(kUntouched);
    EXPECT_EQ(LONG(FD_ERROR), DrvQueryFontData(pdev, nullptr, 0, 0, nullptr, nullptr, 0));
    EXPECT_EQ(DWORD(ERROR_INVALID_PARAMETER), GetLastError());
  }
}

// Here a bad Pdev fails without touching the last error, unlike in the font tree query above, so a
// caller cannot rely on the error code alone.
TEST_F(FontQueryTest, AdvanceWidths) {
  Enabled e = Enable();
  ASSERT_NE(nullptr, e.pdev);
  DHPDEV good = reinterpret_cast<DHPDEV>(e.pdev);
  struct Row {
    DHPDEV pdev;
    ULONG mode;
    ULONG count;
    BOOL result;
    DWORD error;
  };
  // The mode is checked even for zero glyphs (row 3). The last row asks for three glyphs, which
  // sets an error on a good Pdev; with a null one the error stays untouched, so the Pdev is judged
  // first.
  const Row rows[] = {
      {good, QAW_GETWIDTHS, 0, TRUE, kUntouched},  // no glyphs: nothing to look up
      {good, QAW_GETEASYWIDTHS, 0, TRUE, kUntouched},
      {good, QAW_GETWIDTHS, 3, FALSE, ERROR_INVALID_PARAMETER},
      {good, 2, 0, FALSE, ERROR_INVALID_PARAMETER},
      {reinterpret_cast<DHPDEV>(ULONG_PTR(0x1000)), QAW_GETWIDTHS, 0, FALSE, kUntouched},
      {nullptr, QAW_GETWIDTHS, 3, FALSE, kUntouched},  // 5
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    HGLYPH glyphs[3] = {1, 2, 3};
    USHORT widths[3] = {9, 9, 9};
    SetLastError(kUntouched);
    EXPECT_EQ(rows[r].result, DrvQueryAdvanceWidths(rows[r].pdev, nullptr, rows[r].mode, glyphs, widths, rows[r].count))
        << "row " << r;
    EXPECT_EQ(rows[r].error, GetLastError()) << "row " << r;
    // No row delivers a width, so the caller's buffer must keep its 9, on success with zero glyphs
    // as on failure.
    EXPECT_EQ(9, widths[0]) << "row " << r;
  }
}

}  // namespace

}  // namespace test_font_queries
