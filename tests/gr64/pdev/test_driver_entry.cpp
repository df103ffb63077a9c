// The graphics library's driver-level calls: the driver-information query, enabling the driver
// (engine versions, the record's size, the hook table) and enabling it again while contexts
// are cached; the exported names of the built library.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "core/context/context_cache.h"
#include "tests/gr64/pdev_test_support.h"

namespace test_driver_entry {

namespace {

// Checks the driver-level entry points by calling them directly in the test program, without a
// loader. The first two tests run tables of arguments and prefill outputs and the last error with
// marker values, so a refused call must prove both its error code and that it left the caller's
// memory alone. The third compares the hook table that the enable call hands out, row by row, with
// the expected order. The last uses the printer fixture to park a context in a cache, enables the
// driver again and opens the context once more.
TEST(DriverInfoTest, OnlyTheUserModeQueryIsAnswered) {
  struct Row {
    DWORD query;
    bool buffer;
    DWORD size;
    BOOL result;
    DWORD error;     // when it fails
    DWORD needed;    // 0xEEEEEEEE: untouched
  };
  const Row rows[] = {
      {DRVQUERY_USERMODE, true, 4, TRUE, 0, 4},  // 0
      {DRVQUERY_USERMODE, true, 8, TRUE, 0, 4},
      {DRVQUERY_USERMODE, true, 3, FALSE, ERROR_INSUFFICIENT_BUFFER, 4},
      {DRVQUERY_USERMODE, false, 4, FALSE, ERROR_INSUFFICIENT_BUFFER, 4},
      {DRVQUERY_USERMODE, true, 0, FALSE, ERROR_INSUFFICIENT_BUFFER, 4},
      {0, true, 4, FALSE, ERROR_INVALID_PARAMETER, 0xEEEEEEEE},  // 5
      {2, true, 4, FALSE, ERROR_INVALID_PARAMETER, 0xEEEEEEEE},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    const Row &row = rows[r];
    BYTE buffer[8];
    // The fill makes stray writes visible: after a success with size 8, buffer[4] must still hold
    // 0xA5, so the answer took four bytes however much room was offered.
    memset(buffer, 0xA5, sizeof buffer);
    DWORD needed = 0xEEEEEEEE;
    SetLastError(0xDEADBEEF);
    BOOL got = DrvQueryDriverInfo(row.query, row.buffer ? buffer : nullptr, row.size, &needed);
    EXPECT_EQ(row.result, got) << "row " << r;
    EXPECT_EQ(row.needed, needed) << "row " << r;
    if (got) {
      DWORD answer;
      memcpy(&answer, buffer, 4);
      EXPECT_EQ(1u, answer) << "row " << r;
      EXPECT_EQ(0xA5, buffer[4]) << "row " << r;
    } else {
      EXPECT_EQ(row.error, GetLastError()) << "row " << r;
      for (BYTE b : buffer) EXPECT_EQ(0xA5, b) << "row " << r << ": the buffer is left untouched";
    }
  }
}

TEST(EnableDriverTest, EngineVersionAndRecordSize) {
  struct Row {
    ULONG version;
    ULONG size;
    BOOL result;
    // Compared only when the call fails; the 0 in the succeeding rows is a filler.
    DWORD error;
  };
  // Rows 0 to 2 pass at or above 0x30000, and a size above 16 is accepted too. Row 4 is wrong in
  // both arguments and expects the version error, which pins the version test ahead of the size
  // test.
  const Row rows[] = {
      {0x30000, 16, TRUE, 0},  // 0
      {0x30101, 16, TRUE, 0},
      {0x40000, 64, TRUE, 0},
      {0x2FFFF, 16, FALSE, ERROR_BAD_DRIVER_LEVEL},
      {0x20000, 15, FALSE, ERROR_BAD_DRIVER_LEVEL},
      {0x30000, 15, FALSE, ERROR_INVALID_PARAMETER},  // 5
      {0x30000, 0, FALSE, ERROR_INVALID_PARAMETER},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    DRVENABLEDATA ded;
    memset(&ded, 0xA5, sizeof ded);
    SetLastError(0xDEADBEEF);
    BOOL got = DrvEnableDriver(rows[r].version, rows[r].size, &ded);
    EXPECT_EQ(rows[r].result, got) << "row " << r;
    if (got) {
      // The reported version is fixed, not an echo: asking with 0x30000 or 0x40000 also gives
      // 0x30101.
      EXPECT_EQ(0x30101u, ded.iDriverVersion) << "row " << r;
      EXPECT_EQ(30u, ded.c) << "row " << r;
      EXPECT_EQ(gHookTable, ded.pdrvfn) << "row " << r;
    } else {
      EXPECT_EQ(rows[r].error, GetLastError()) << "row " << r;
      EXPECT_EQ(0xA5A5A5A5u, ded.iDriverVersion) << "row " << r << ": nothing written";
    }
  }
}

TEST(EnableDriverTest, HookTableRowsInOrder) {
  struct Row {
    ULONG index;
    PFN hook;
  };
  // The hooks have different signatures, so they are cast to one pointer type, purely to compare
  // addresses; nothing is called through it.
  auto H = [](auto hook) { return reinterpret_cast<PFN>(reinterpret_cast<void (*)()>(hook)); };
  const Row rows[] = {
      {0, H(DrvEnablePDEV)},       {2, H(DrvDisablePDEV)},   {1, H(DrvCompletePDEV)},   {7, H(DrvResetPDEV)},
      {3, H(DrvEnableSurface)},    {4, H(DrvDisableSurface)}, {33, H(DrvStartPage)},    {32, H(DrvSendPage)},
      {35, H(DrvStartDoc)},        {34, H(DrvEndDoc)},       {57, H(DrvStartBanding)},  {58, H(DrvNextBand)},
      {18, H(DrvBitBlt)},          {20, H(DrvStretchBlt)},   {14, H(DrvStrokePath)},    {15, H(DrvFillPath)},
      {16, H(DrvStrokeAndFillPath)}, {12, H(DrvRealizeBrush)}, {24, H(DrvEscape)},      {37, H(DrvGetGlyphMode)},
      {13, H(DrvDitherColor)},     {19, H(DrvCopyBits)},     {26, H(DrvQueryFont)},     {28, H(DrvQueryFontData)},
      {27, H(DrvQueryFontTree)},   {64, H(DrvIcmCreateColorTransform)}, {65, H(DrvIcmDeleteColorTransform)},
      {69, H(DrvStretchBltROP)},   {53, H(DrvQueryAdvanceWidths)}, {23, H(DrvTextOut)},
  };
  // Must stop the test on a mismatch, because the loop below indexes gHookTable by the length of
  // rows.
  ASSERT_EQ(std::size(rows), size_t(kHookCount));
  std::set<ULONG> seen;
  for (size_t r = 0; r < std::size(rows); r++) {
    EXPECT_EQ(rows[r].index, gHookTable[r].iFunc) << "row " << r;
    EXPECT_EQ(rows[r].hook, gHookTable[r].pfn) << "row " << r;
    // insert reports false in second when the index is already in the set.
    EXPECT_TRUE(seen.insert(gHookTable[r].iFunc).second) << "row " << r << ": index twice";
  }
}

using EnableAgainTest = pdevtest::PdevTest;

// Enabling the driver again sets up only what is missing: a context parked in a cache stays
// there and is handed out again.
TEST_F(EnableAgainTest, CachedContextSurvives) {
  DriverContext *context = CtxOpen(printer, printer, 0, CTX_USAGE_RENDERER_REQUEST);
  ASSERT_NE(nullptr, context);
  // The mark travels with the context, so reading it back later tells the parked context from a
  // newly built one.
  Mark(context, u'P');
  CtxClose(context);
  // Confirms the starting state; without a parked context the second enable would have nothing to
  // preserve.
  ASSERT_TRUE(InCache(2, context));
  DRVENABLEDATA ded = {};
  ASSERT_TRUE(DrvEnableDriver(0x30101, sizeof ded, &ded));
  EXPECT_TRUE(InCache(2, context));
  DriverContext *again = CtxOpen(printer, printer, 0, CTX_USAGE_RENDERER_REQUEST);
  ASSERT_NE(nullptr, again);
  EXPECT_EQ(u'P', MarkOf(again));
  CtxClose(again);
}

}  // namespace

}  // namespace test_driver_entry
