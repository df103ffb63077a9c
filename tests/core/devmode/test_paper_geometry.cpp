// Paper geometry on the sample model: the source and destination items of every paper in both
// orientations at 600 and 1200 dpi (1200 dpi landscape turns the portrait entry), the
// conditional entry, papers the model does not know, free sizes from their slots (clamped to the
// free-size range, the public-size overflow, the oriented forms, the output paper that follows
// the source), the devmode's own size and the resolution pair.
#include <gtest/gtest.h>

#include <cstring>

#include "core/devmode/devmode_layout.h"
#include "core/devmode/free_size_slots.h"
#include "core/devmode/paper_geometry.h"
#include "core/items/item_values.h"
#include "tests/core/free_size_list.h"
#include "tests/rules/rule_test_support.h"
#include "tests/support/machine_fixture.h"

namespace test_paper_geometry {

namespace {

constexpr WORD kOrientation = 7, kPaperSize = 8, kPaperLength = 9, kPaperWidth = 10, kPrintQuality = 14;
constexpr WORD kYResolution = 17, kFields = 6, kDstResW = 38, kDstResH = 39;

ULONGLONG Get(DriverContext *c, WORD id) { return ItemGetValueById(c, id, nullptr); }
void Set(DriverContext *c, WORD id, ULONGLONG v) { ItemSetValueById(c, id, v); }

// Orientation, resolution and paper as the callers leave them before the geometry runs.
void Prepare(DriverContext *c, SHORT orientation, SHORT dpi, SHORT paper, SHORT output) {
  Set(c, kOrientation, (WORD)orientation);
  Set(c, kPrintQuality, (WORD)dpi);
  DevmodeSyncResolutionFromQuality(CtxGetDevmode(c), c);
  Set(c, kPaperSize, (WORD)paper);
  Set(c, ITEM_OUT_PAPER_SIZE, (WORD)output);
}

// Items from `first`, count of them.
std::vector<ULONGLONG> Items(DriverContext *c, WORD first, WORD count) {
  std::vector<ULONGLONG> v;
  for (WORD i = 0; i < count; i++) v.push_back(Get(c, (WORD)(first + i)));
  return v;
}

struct Entry {
  LONG left, top, printWidth, printHeight, pageWidth, pageHeight;
};

TEST(PaperGeometry, EveryPaperBothOrientationsBothResolutions) {
  // The portrait entries of the sample model at 600 dpi and the paper sizes in 0.1 mm; the
  // landscape entries at 600 dpi are these turned, and at 1200 dpi every number doubles.
  const struct {
    SHORT paper;
    Entry portrait600;
    LONG widthMm, lengthMm;
  } papers[] = {
      {8, {100, 100, 6816, 9721, 7016, 9921}, 2970, 4200},   // A3
      {9, {100, 100, 4760, 6816, 4960, 7016}, 2100, 2970},   // A4
      {11, {100, 100, 3296, 4760, 3496, 4960}, 1480, 2100},  // A5
      {12, {100, 100, 5871, 8398, 6071, 8598}, 2570, 3640},  // B4
      {13, {100, 100, 4099, 5871, 4299, 6071}, 1820, 2570},  // 4: B5
      {1, {100, 100, 4900, 6400, 5100, 6600}, 2159, 2794},   // Letter
      {5, {100, 100, 4900, 8200, 5100, 8400}, 2159, 3556},   // Legal
      {7, {100, 100, 4150, 6100, 4350, 6300}, 1842, 2667},   // Executive
  };
  ruletest::RuleContext rc;
  DriverContext *c = rc.context;
  BYTE *devmode = CtxGetDevmode(c);
  int row = 0;
  for (const auto &p : papers) {
    for (SHORT orientation : {1, 2}) {
      for (SHORT dpi : {600, 1200}) {
        Prepare(c, orientation, dpi, p.paper, p.paper);
        Set(c, kFields, DM_PAPERLENGTH | DM_PAPERWIDTH);
        LONG k = dpi / 600;
        Entry e = p.portrait600;
        // Landscape: the sample's landscape entries (600) and the turned portrait entry (1200)
        // give the same numbers.
        if (orientation == 2) e = {e.top, e.left, e.printHeight, e.printWidth, e.pageHeight, e.pageWidth};
        std::vector<ULONGLONG> page = {(ULONGLONG)(e.pageHeight * k), (ULONGLONG)(e.pageWidth * k),
                                       (ULONGLONG)(e.printHeight * k), (ULONGLONG)(e.printWidth * k),
                                       (ULONGLONG)(e.left * k), (ULONGLONG)(e.top * k)};
        PaperApplySourceSize(p.paper, kPaperSize, c, devmode);
        PaperApplyOutputSize(p.paper, ITEM_OUT_PAPER_SIZE, c, devmode);
        EXPECT_EQ(Items(c, ITEM_SRC_PAPER_LENGTH_DOT, 6), page) << "row " << row;
        EXPECT_EQ(Items(c, ITEM_DST_PAPER_LENGTH_DOT, 6), page) << "row " << row;
        LONG width = orientation == 2 ? p.lengthMm : p.widthMm, length = orientation == 2 ? p.widthMm : p.lengthMm;
        EXPECT_EQ(Get(c, kPaperLength), (ULONGLONG)length) << "row " << row;
        EXPECT_EQ(Get(c, kPaperWidth), (ULONGLONG)width) << "row " << row;
        EXPECT_EQ(Get(c, ITEM_DST_PAPER_LENGTH_MM), (ULONGLONG)length) << "row " << row;
        EXPECT_EQ(Get(c, ITEM_DST_PAPER_WIDTH_MM), (ULONGLONG)width) << "row " << row;
        EXPECT_EQ(Get(c, kFields), (ULONGLONG)DM_PAPERSIZE) << "row " << row;
        row++;
      }
    }
  }
}

TEST(PaperGeometry, ConditionalEntryAndUnknownPapers) {
  ruletest::RuleContext rc;
  DriverContext *c = rc.context;
  PageGeometry g;
  // A4 at 1200 dpi holds only while dmYResolution is 1200 too.
  Prepare(c, 1, 1200, 9, 9);
  EXPECT_TRUE(ModelGetPageGeometry(c, &g, ruletest::ValueOf("IDS_PAPERSIZE_A4")));
  EXPECT_EQ(g.width, 9920);
  Set(c, kYResolution, 600);
  EXPECT_FALSE(ModelGetPageGeometry(c, &g, ruletest::ValueOf("IDS_PAPERSIZE_A4")));
  EXPECT_EQ(g.width, 0);
  // A resolution without entries, a paper without entries, a value id without option, no model.
  const struct {
    SHORT dpi;
    const char *paper;
  } misses[] = {{300, "IDS_PAPERSIZE_A3"}, {600, "IDS_FREESIZE_INPUT"}, {600, "IDS_PAPERSIZE_A6"}};
  for (size_t r = 0; r < std::size(misses); r++) {
    Prepare(c, 1, misses[r].dpi, 9, 9);
    EXPECT_FALSE(ModelGetPageGeometry(c, &g, ruletest::ValueOf(misses[r].paper))) << "row " << r;
  }
  // A paper the model does not know leaves every item and DM_PAPERSIZE as they were.
  Prepare(c, 1, 600, 9, 9);
  BYTE *devmode = CtxGetDevmode(c);
  PaperApplySourceSize(9, kPaperSize, c, devmode);
  PaperApplyOutputSize(9, ITEM_OUT_PAPER_SIZE, c, devmode);
  std::vector<BYTE> before(devmode, devmode + DEVMODE_BUFFER_SIZE);
  Set(c, kFields, 0);
  before.assign(devmode, devmode + DEVMODE_BUFFER_SIZE);
  PaperApplySourceSize(14, kPaperSize, c, devmode);  // Folio: not in the model
  PaperApplyOutputSize(14, ITEM_OUT_PAPER_SIZE, c, devmode);
  EXPECT_EQ(0, memcmp(before.data(), devmode, DEVMODE_TOTAL_SIZE));
  ruletest::RuleContext none("");
  Prepare(none.context, 1, 600, 9, 9);
  EXPECT_FALSE(ModelGetPageGeometry(none.context, &g, ruletest::ValueOf("IDS_PAPERSIZE_A4")));
}

// On a machine, where the free sizes are also kept in the user's list.
class PaperGeometryListTest : public zepttest::MachineTest {};

TEST_F(PaperGeometryListTest, FreeSizes) {
  // Free size 1 (paper 384) in slot 0, in 1/1200 inch; the model has no page entries for custom
  // sizes, so the margins are 0 and the printable area is the page.
  const struct {
    LONG width, length;
    SHORT orientation;
    DWORD mode;   // 1: the oriented form
    SHORT dpi;
    ULONGLONG length40, width41;  // dots
    LONG lengthMm, widthMm;      // public fields afterwards
  } cases[] = {
      {9921, 14031, 1, 0, 600, 7015, 4960, 2970, 2100},
      {9921, 14031, 1, 0, 1200, 14031, 9921, 2970, 2100},
      {9921, 14031, 2, 0, 600, 7015, 4960, 2970, 2100},  // the plain form never exchanges
      {9921, 14031, 2, 1, 600, 4960, 7015, 2100, 2970},  // the oriented form does, before the dots
      {100, 50000, 1, 0, 600, 10202, 2125, 4319, 900},   // 4: clamped to 4250..10204 x 6600..20408
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const auto &k = cases[r];
    ruletest::RuleContext rc;
    DriverContext *c = rc.context;
    BYTE *devmode = CtxGetDevmode(c);
    Prepare(c, k.orientation, k.dpi, 384, 384);
    FreeSizeSlot *slot = FreeSizeGetSlot(c, 0);
    strcpy(slot->name, "Card");
    slot->width = k.width;
    slot->length = k.length;
    slot->tray = 4;
    slot->orientation = 1;
    freesizetest::UseListFile(rc.tc->descriptor);
    freesizetest::StoreSlot(c, 0);
    PaperApplySourceSizeEx(384, kPaperSize, c, devmode, k.mode);
    EXPECT_EQ(Get(c, ITEM_SRC_PAPER_LENGTH_DOT), k.length40) << "row " << r;
    EXPECT_EQ(Get(c, ITEM_SRC_PAPER_LENGTH_DOT + 1), k.width41) << "row " << r;
    EXPECT_EQ(Items(c, ITEM_SRC_PAPER_LENGTH_DOT + 2, 4),
              (std::vector<ULONGLONG>{k.length40, k.width41, 0, 0}))
        << "row " << r;
    EXPECT_EQ((LONG)Get(c, kPaperLength), k.lengthMm) << "row " << r;
    EXPECT_EQ((LONG)Get(c, kPaperWidth), k.widthMm) << "row " << r;
    EXPECT_EQ(Get(c, kFields), (ULONGLONG)(DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH)) << "row " << r;
    EXPECT_EQ(Get(c, ITEM_FREE_SHORT_OVER), 0u) << "row " << r;
    EXPECT_EQ(Get(c, 921), (ULONGLONG)k.width) << "row " << r;  // the slot went to the source items
    // The output paper 1024 with a free-size source copies the source page.
    Set(c, ITEM_OUT_PAPER_SIZE, 1024);
    PaperApplyOutputSizeEx(1024, ITEM_OUT_PAPER_SIZE, c, devmode, k.mode);
    EXPECT_EQ(Items(c, ITEM_DST_PAPER_LENGTH_DOT, 6), Items(c, ITEM_SRC_PAPER_LENGTH_DOT, 6)) << "row " << r;
    // The output paper 384 itself: length at item 39's resolution, width at item 38's.
    Set(c, ITEM_OUT_PAPER_SIZE, 384);
    PaperApplyOutputSizeEx(384, ITEM_OUT_PAPER_SIZE, c, devmode, k.mode);
    bool turned = k.mode == 1 && k.orientation == 2;
    LONG length = turned ? k.width : k.length, width = turned ? k.length : k.width;
    EXPECT_EQ(Get(c, ITEM_DST_PAPER_LENGTH_DOT), (ULONGLONG)(length * k.dpi / 1200)) << "row " << r;
    EXPECT_EQ(Get(c, ITEM_DST_PAPER_LENGTH_DOT + 1), (ULONGLONG)(width * k.dpi / 1200)) << "row " << r;
    EXPECT_EQ(Get(c, ITEM_FREE_SIZE_WIDTH), (ULONGLONG)k.width) << "row " << r;
  }
}

TEST_F(PaperGeometryListTest, FreeSizeAbovePublicFields) {
  // With a free-size range wide enough, a side above 154771 cannot be shown in 0.1 mm: the public
  // length and width are cleared and item 85 records it; the dots keep the real size.
  const struct {
    LONG width, length;
    ULONGLONG over;
  } cases[] = {{100000, 160000, 1}, {100000, 154771, 0}, {154772, 1000, 1}};
  for (size_t r = 0; r < std::size(cases); r++) {
    ruletest::RuleContext rc;
    DriverContext *c = rc.context;
    rc.tc->descriptor.slots[DESC_FREE_WIDTH_MAX].value = 200000;
    rc.tc->descriptor.slots[DESC_FREE_LENGTH_MAX].value = 200000;
    rc.tc->descriptor.slots[DESC_FREE_WIDTH_MIN].value = 0;
    rc.tc->descriptor.slots[DESC_FREE_LENGTH_MIN].value = 0;
    Prepare(c, 1, 600, 385, 385);
    FreeSizeSlot *slot = FreeSizeGetSlot(c, 1);
    slot->width = cases[r].width;
    slot->length = cases[r].length;
    freesizetest::UseListFile(rc.tc->descriptor);
    freesizetest::StoreSlot(c, 1);
    Set(c, kFields, DM_PAPERLENGTH | DM_PAPERWIDTH);
    PaperApplySourceSize(385, kPaperSize, c, CtxGetDevmode(c));
    EXPECT_EQ(Get(c, ITEM_FREE_SHORT_OVER), cases[r].over) << "row " << r;
    EXPECT_EQ(Get(c, ITEM_SRC_PAPER_LENGTH_DOT), (ULONGLONG)(cases[r].length / 2)) << "row " << r;
    EXPECT_EQ(Get(c, ITEM_SRC_PAPER_LENGTH_DOT + 1), (ULONGLONG)(cases[r].width / 2)) << "row " << r;
    DWORD sizeBits = cases[r].over ? 0 : DM_PAPERLENGTH | DM_PAPERWIDTH;
    EXPECT_EQ(Get(c, kFields), (ULONGLONG)(DM_PAPERSIZE | sizeBits)) << "row " << r;
    if (cases[r].over) {
      EXPECT_EQ(Get(c, kPaperLength), 0u) << "row " << r;
      EXPECT_EQ(Get(c, kPaperWidth), 0u) << "row " << r;
    } else {
      EXPECT_GT((SHORT)Get(c, kPaperLength), 0) << "row " << r;
    }
  }
}

TEST(PaperGeometry, UserSizeAndDevmodeSize) {
  ruletest::RuleContext rc;
  DriverContext *c = rc.context;
  BYTE *devmode = CtxGetDevmode(c);
  // Paper 256 takes its slot from items 340-343.
  Prepare(c, 1, 600, 256, 256);
  Set(c, ITEM_PAPER_FREE_SIZE_WIDTH, 6000);
  Set(c, ITEM_PAPER_FREE_SIZE_LENGTH, 12000);
  Set(c, 342, 3);
  PaperApplySourceSize(256, kPaperSize, c, devmode);
  EXPECT_EQ(Items(c, ITEM_SRC_PAPER_LENGTH_DOT, 2), (std::vector<ULONGLONG>{6000, 3000}));
  EXPECT_EQ(FreeSizeApplyTray(c, 256, 0), 3);
  EXPECT_EQ(FreeSizeApplyTray(c, 256, 1), 1);
  EXPECT_EQ(Get(c, 13), 3u);  // dmDefaultSource
  EXPECT_EQ(FreeSizeApplyTray(c, 256, 2), 0);
  EXPECT_EQ(FreeSizeApplyTray(c, 9, 0), 0);
  // The devmode's own length and width (0.1 mm) at dmPrintQuality.
  const struct {
    SHORT dpi, lengthMm, widthMm;
    ULONGLONG length, width;
  } cases[] = {{600, 2970, 2100, 7015, 4960}, {1200, 2970, 2100, 14030, 9920}, {-1, 2970, 2100, 0, 0},
               {600, -5, 2100, 0, 4960}};
  for (size_t r = 0; r < std::size(cases); r++) {
    Set(c, kPrintQuality, (WORD)cases[r].dpi);
    Set(c, kPaperLength, (WORD)cases[r].lengthMm);
    Set(c, kPaperWidth, (WORD)cases[r].widthMm);
    PaperSetSourceFromDevmodeSize(devmode, c);
    EXPECT_EQ(Items(c, ITEM_SRC_PAPER_LENGTH_DOT, 6),
              (std::vector<ULONGLONG>{cases[r].length, cases[r].width, cases[r].length, cases[r].width, 0, 0}))
        << "row " << r;
  }
}

TEST(PaperGeometry, ResolutionPair) {
  ruletest::RuleContext rc;
  DriverContext *c = rc.context;
  BYTE *devmode = CtxGetDevmode(c);
  Set(c, kPrintQuality, 1200);
  DevmodeSyncResolutionFromQuality(devmode, c);
  EXPECT_EQ(Items(c, kDstResW, 2), (std::vector<ULONGLONG>{1200, 1200}));
  EXPECT_EQ(Get(c, kYResolution), 1200u);
  EXPECT_EQ(Get(c, 178), 18u);  // balance macro of a resolution other than 200-600
  Set(c, kDstResW, 600);
  DevmodeSyncResolutionFromDst(devmode, c);
  EXPECT_EQ(Get(c, kDstResH), 600u);
  EXPECT_EQ(Get(c, kPrintQuality), 600u);
  EXPECT_EQ(Get(c, kYResolution), 600u);
}

}  // namespace

}  // namespace test_paper_geometry
