// The resolution fallback: the page limits by load share and output paper, zoom and posters,
// device-independent quality codes, the administrator's lock in both modes, and the geometry the
// fallback re-derives on the sample model.
#include <gtest/gtest.h>

#include "core/catalogue/lookup_tables.h"
#include "core/devmode/devmode_layout.h"
#include "core/items/item_values.h"
#include "rules/computed/resolution_fallback.h"
#include "tests/rules/computed/computed_test_context.h"
#include "tests/rules/rule_test_support.h"

namespace test_resolution_fallback {

namespace {

// Checks when a 1200 dpi job must drop to 600. The tests store page geometry, load share and
// resolution under these item ids, call the fallback, and expect 0 for "keep the resolution" or
// 600 for the dpi to use instead. They then read the items back, because the call can also rewrite
// the stored resolution. The first two tests write the geometry themselves, while the last lets
// the sample model derive it.
enum : WORD {
  PRINT_QUALITY = 14,
  DST_RES_W = 38,
  DST_RES_H = 39,
  SRC_LENGTH = 40,
  SRC_WIDTH = 41,
  OUT_PAPER = 46,
  DST_LENGTH = 47,
  DST_WIDTH = 48,
  SCALE_ON = 55,
  NUP_ON = 56,
  SCALE_TYPE = 87,
  SCALE_H = 89,
  SCALE_V = 90,
  NUP_POST_KIND = 91,
  NUP_TYPE = 92,
  LOAD_SHARE = 227,
  // The bit switches the lock on. The item after it takes a resolution code from the lookup table,
  // not a dpi number.
  LOCK_RESOLUTION_BIT = 10425,
  LOCK_RESOLUTION = 10434,
};

// Sides in dots at the job's resolution, for the document's page and the output page.
struct Page {
  ULONGLONG srcLength, srcWidth, dstLength, dstWidth;
};
// Stays below the limits in the rows that use it, so a fallback there could not come from the page
// size.
constexpr Page kSmall = {10000, 8000, 10000, 8000};

// Rows sit on both sides of each limit. With load share 16, a side of 30708 passes and 30709 falls
// back; with load share 0, 32124 passes and 32125 falls back.
TEST(ResolutionFallback, PageLimits) {
  // Without a model the geometry items keep the values set here.
  const struct {
    SHORT dpi;
    BYTE loadShare;
    WORD outPaper;
    Page page;
    // Zoom and poster items that enlarge the source page. A length of 16000 at 200 % counts as
    // 32000 and falls back, although the page alone would pass.
    computedtest::Settings more;
    SHORT expected;
  } cases[] = {
      {600, 16, 9, {40000, 40000, 40000, 40000}, {}, 0},  // 600 dpi never looks at the page
      {1200, 16, 9, {1000, 1000, 1000, 30709}, {}, 600},
      {1200, 16, 9, {1000, 1000, 30708, 30708}, {}, 0},
      {1200, 0, 9, {1000, 1000, 1000, 32124}, {}, 0},
      {1200, 0, 9, {1000, 1000, 32125, 1000}, {}, 600},  // 4
      {1200, 1, 1024, {32124, 32124, 90000, 90000}, {}, 0},  // on the document's paper: source only
      {1200, 2, 1024, {32125, 1000, 0, 0}, {}, 600},
      {1200, 18, 9, {16000, 10000, 1000, 1000}, {{SCALE_ON, 1}, {SCALE_TYPE, 1}, {SCALE_H, 200}}, 600},
      {1200, 18, 9, {16000, 10000, 1000, 1000}, {{SCALE_ON, 1}, {SCALE_TYPE, 2}, {SCALE_H, 200}}, 0},
      {1200, 18, 9, {16000, 10000, 1000, 1000},  // 9: independent: 10000 x 400 %
       {{SCALE_ON, 1}, {SCALE_TYPE, 3}, {SCALE_H, 100}, {SCALE_V, 400}}, 600},
      {1200, 18, 9, {16000, 10000, 1000, 1000}, {{SCALE_TYPE, 1}, {SCALE_H, 200}}, 0},  // zoom off
      {1200, 17, 9, {20000, 15000, 1000, 1000}, {{NUP_ON, 1}, {NUP_POST_KIND, 9}, {NUP_TYPE, 32769}}, 0},
      {1200, 17, 9, {16000, 16000, 1000, 1000}, {{NUP_ON, 1}, {NUP_POST_KIND, 9}, {NUP_TYPE, 32769}}, 600},
      {1200, 17, 9, {16000, 15000, 1000, 1000}, {{NUP_ON, 1}, {NUP_POST_KIND, 9}, {NUP_TYPE, 32770}}, 600},
      {1200, 17, 9, {16000, 15000, 1000, 1000}, {{NUP_ON, 1}, {NUP_POST_KIND, 8}, {NUP_TYPE, 32770}}, 0},  // 14
      {-1, 16, 9, {1000, 1000, 1000, 30709}, {}, 600},  // a quality code counts as above 600 dpi
      {-1, 16, 9, kSmall, {}, 0},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const auto &c = cases[r];
    // The extra items go in while the context is built. They share no id with the items written
    // below, so neither step overwrites the other.
    auto tc = computedtest::MakeModelContext(148, 1, c.more);
    DriverContext *ctx = &tc->context;
    // The cast stores -1 as 0xFFFF, and the checks below cast back to SHORT to get -1 again.
    computedtest::Set(tc, PRINT_QUALITY, (WORD)c.dpi);
    computedtest::Set(tc, LOAD_SHARE, c.loadShare);
    computedtest::Set(tc, OUT_PAPER, c.outPaper);
    computedtest::Set(tc, SRC_LENGTH, c.page.srcLength);
    computedtest::Set(tc, SRC_WIDTH, c.page.srcWidth);
    computedtest::Set(tc, DST_LENGTH, c.page.dstLength);
    computedtest::Set(tc, DST_WIDTH, c.page.dstWidth);
    EXPECT_EQ(CalcResolutionFallback(ctx, RESOLUTION_BY_PRINT_QUALITY), c.expected) << "row " << r;
    // Runs on the same context after the first call, so the first must not leave a change that
    // alters this answer.
    EXPECT_EQ(CalcResolutionOverCheck(ctx, RESOLUTION_BY_PRINT_QUALITY), c.expected) << "row " << r;
    // The resolution items follow dmPrintQuality.
    EXPECT_EQ((SHORT)ItemGetValueById(ctx, DST_RES_W, nullptr), c.dpi) << "row " << r;
    EXPECT_EQ((SHORT)ItemGetValueById(ctx, DST_RES_H, nullptr), c.dpi) << "row " << r;
  }
}

TEST(ResolutionFallback, AdministratorsLock) {
  // Taken from the table instead of being written as a literal. The assertion stops the test if no
  // code is found, since most rows need a real one.
  const WORD code1200 = ResolutionFindFirstCode(1200);
  ASSERT_NE(code1200, 0);
  const struct {
    // 0 selects the print quality item, 1 the horizontal destination resolution.
    DWORD selector;
    SHORT previous;
    WORD lockCode;
    Page page;
    // The answer depends on the value stored before the lock was applied. With a page too large, a
    // previous 300 gives 600 in exact mode, because 300 is not 600, but 0 in at-least mode,
    // because 300 is already low enough. A previous 600 gives 0 in both.
    SHORT exact, atLeast;
    SHORT after;  // the selected item afterwards
  } cases[] = {
      {0, 600, code1200, {1000, 1000, 40000, 1000}, 0, 0, 1200},  // exact leaves the locked 1200
      {0, 1200, code1200, {1000, 1000, 40000, 1000}, 600, 600, 1200},
      {0, 300, code1200, {1000, 1000, 40000, 1000}, 600, 0, 1200},
      {0, 300, code1200, kSmall, 0, 0, 1200},
      {1, 600, code1200, {1000, 1000, 40000, 1000}, 0, 0, 1200},  // 4: by zdmDstResolutionW
      {0, 1200, 0xFFFF, {1000, 1000, 40000, 1000}, 600, 600, 1200},  // a code without entry: no lock
      {0, 600, 0xFFFF, {1000, 1000, 40000, 1000}, 0, 0, 600},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const auto &c = cases[r];
    WORD selected = c.selector == 0 ? PRINT_QUALITY : DST_RES_W;
    for (DWORD mode : {RESOLUTION_FALLBACK_EXACT, RESOLUTION_FALLBACK_AT_LEAST}) {
      // Built anew for each mode, because the call replaces the previous value with the locked
      // one.
      auto tc = computedtest::MakeModelContext(148, 1,
                                               {{LOAD_SHARE, 16},
                                                {OUT_PAPER, 9},
                                                {LOCK_RESOLUTION_BIT, 1},
                                                {LOCK_RESOLUTION, c.lockCode},
                                                {SRC_LENGTH, c.page.srcLength},
                                                {SRC_WIDTH, c.page.srcWidth},
                                                {DST_LENGTH, c.page.dstLength},
                                                {DST_WIDTH, c.page.dstWidth}});
      computedtest::Set(tc, selected, (WORD)c.previous);
      SHORT expected = mode == RESOLUTION_FALLBACK_EXACT ? c.exact : c.atLeast;
      EXPECT_EQ(CalcResolutionFallbackEx(&tc->context, c.selector, mode), expected) << "row " << r << " mode " << mode;
      EXPECT_EQ((SHORT)ItemGetValueById(&tc->context, selected, nullptr), c.after) << "row " << r;
      // Print quality must follow even when the other item was selected: row 4 stores 600 in the
      // destination resolution and finds 1200 in both.
      EXPECT_EQ((SHORT)ItemGetValueById(&tc->context, PRINT_QUALITY, nullptr), c.after) << "row " << r;
    }
  }
}

TEST(ResolutionFallback, SampleModelGeometry) {
  // A3 at 1200 dpi is 19842 x 14032 dots: it fits, but not zoomed to 200 %.
  const struct {
    computedtest::Settings zoom;
    SHORT expected;
  } cases[] = {{{}, 0}, {{{SCALE_ON, 1}, {SCALE_TYPE, 1}, {SCALE_H, 200}}, 600}};
  for (size_t r = 0; r < std::size(cases); r++) {
    // Unlike the tests above, no length or width is written here; they follow from paper,
    // orientation and resolution.
    ruletest::RuleContext rc;
    DriverContext *c = rc.context;
    for (const auto &s : cases[r].zoom) ItemSetValueById(c, s.first, s.second);
    ItemSetValueById(c, 7, 1);
    ItemSetValueById(c, 8, 8);
    ItemSetValueById(c, OUT_PAPER, 8);
    ItemSetValueById(c, LOAD_SHARE, 16);
    ItemSetValueById(c, PRINT_QUALITY, 1200);
    EXPECT_EQ(CalcResolutionFallback(c, RESOLUTION_BY_PRINT_QUALITY), cases[r].expected) << "row " << r;
    // The same sizes are expected in both rows, so zoom leaves these items alone and enters only
    // the limit check: 19842 at 200 % is 39684, above the 30708 allowed at load share 16.
    EXPECT_EQ(ItemGetValueById(c, SRC_LENGTH, nullptr), 19842u) << "row " << r;
    EXPECT_EQ(ItemGetValueById(c, DST_WIDTH, nullptr), 14032u) << "row " << r;
    EXPECT_EQ(ItemGetValueById(c, 17, nullptr), 1200u) << "row " << r;  // dmYResolution
  }
}

}  // namespace

}  // namespace test_resolution_fallback
