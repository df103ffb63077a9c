// The graphics library's forms of shared settings routines, chosen through each library's
// variant table, against the shared forms on the sample model: the output paper geometry, the
// free-size dimensions and the paper fields of the public merge.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/context/library_start.h"
#include "core/items/services.h"
#include "core/devmode/devmode_layout.h"
#include "core/devmode/free_size_slots.h"
#include "core/devmode/paper_geometry.h"
#include "core/devmode/public_fields.h"
#include "gr64/lib/settings/render_settings.h"
#include "core/items/item_values.h"
#include "core/items/units.h"
#include "core/system/companions.h"
#include "tests/core/free_size_list.h"
#include "tests/rules/rule_test_support.h"
#include "tests/support/machine_fixture.h"
#include "ui64/pages/feature_sets.h"
#include "tests/support/library_variants.h"

namespace test_rendering_forms {

namespace {

constexpr WORD kFields = 6, kOrientation = 7, kPaperSize = 8, kPaperLength = 9, kPaperWidth = 10;
constexpr WORD kPrintQuality = 14, kPaperFreeWidth = 340, kPaperFreeLength = 341;
constexpr SHORT kFreeSize1 = 384;  // slot 0
// Slot 0's size in 1/1200 inch: 210 x 297 mm.
constexpr LONG kSlotWidth = 9921, kSlotLength = 14031;

enum Form { SHARED, RENDERING };
const char *FormName(Form form) { return form == RENDERING ? "rendering" : "shared"; }

ULONGLONG Get(DriverContext *c, WORD id) { return ItemGetValueById(c, id, nullptr); }
void Set(DriverContext *c, WORD id, ULONGLONG v) { ItemSetValueById(c, id, v); }

// On a machine: free size 1 is kept in the user's list as well as in its slot.
class RenderingFormsTest : public zepttest::MachineTest {
 protected:
  void TearDown() override {
    DevmodeSetVariant(nullptr);
    MachineTest::TearDown();
  }
  static void Use(Form form) {
    DevmodeSetVariant(form == RENDERING ? gr::gLibraryVariants.devmode : ui::gLibraryVariants.devmode);
  }
  // Portrait at 600 dpi with the paper and output paper given, and free size 1 in slot 0 and in
  // the list with its own orientation.
  static void Prepare(ruletest::RuleContext &rc, SHORT paper, SHORT output, SHORT slotOrientation) {
    DriverContext *c = rc.context;
    freesizetest::UseListFile(rc.tc->descriptor);
    Set(c, kOrientation, 1);
    Set(c, kPrintQuality, 600);
    DevmodeSyncResolutionFromQuality(CtxGetDevmode(c), c);
    Set(c, kPaperSize, (WORD)paper);
    Set(c, ITEM_OUT_PAPER_SIZE, (WORD)output);
    FreeSizeSlot *slot = FreeSizeGetSlot(c, 0);
    slot->width = kSlotWidth;
    slot->length = kSlotLength;
    slot->tray = 1;
    slot->orientation = slotOrientation;
    freesizetest::StoreSlot(c, 0);
  }
  static std::vector<ULONGLONG> Items(DriverContext *c, WORD first, WORD count) {
    std::vector<ULONGLONG> v;
    for (WORD i = 0; i < count; i++) v.push_back(Get(c, (WORD)(first + i)));
    return v;
  }
};

// Output paper 1024 copies the source geometry whatever the paper in the graphics library (and
// brings a free-size paper's slot into the free-size items); a free-size output paper is turned
// by its slot's orientation there, by the devmode's in the shared oriented form only.
TEST_F(RenderingFormsTest, OutputPaperGeometry) {
  const std::vector<ULONGLONG> kSource = {101, 102, 103, 104, 105, 106};
  const struct {
    Form form;
    SHORT paper, output, slotOrientation;
    bool copiesSource;      // items 47-52 are the source's 40-45
    ULONGLONG slotWidth916;  // item 916 afterwards (0: the slot was not applied)
    ULONGLONG length47, width48;  // when not copied
  } cases[] = {
      {RENDERING, 9, 1024, 1, true, 0, 0, 0},
      {SHARED, 9, 1024, 1, false, 0, 0, 0},  // the shared form computes paper 9's page
      {RENDERING, kFreeSize1, 1024, 1, true, kSlotWidth, 0, 0},
      {SHARED, kFreeSize1, 1024, 1, true, 0, 0, 0},
      {RENDERING, 9, kFreeSize1, 2, false, kSlotWidth, kSlotWidth / 2, kSlotLength / 2},  // 4
      {SHARED, 9, kFreeSize1, 2, false, kSlotWidth, kSlotLength / 2, kSlotWidth / 2},
      {RENDERING, 9, kFreeSize1, 1, false, kSlotWidth, kSlotLength / 2, kSlotWidth / 2},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const auto &k = cases[r];
    SCOPED_TRACE(FormName(k.form));
    Use(k.form);
    ruletest::RuleContext rc;
    DriverContext *c = rc.context;
    Prepare(rc, k.paper, k.output, k.slotOrientation);
    for (WORD i = 0; i < 6; i++) Set(c, (WORD)(ITEM_SRC_PAPER_LENGTH_DOT + i), kSource[i]);
    PaperApplyOutputSize(k.output, ITEM_OUT_PAPER_SIZE, c, CtxGetDevmode(c));
    std::vector<ULONGLONG> dst = Items(c, ITEM_DST_PAPER_LENGTH_DOT, 6);
    if (k.copiesSource) {
      EXPECT_EQ(dst, kSource) << "row " << r;
    } else if (k.length47) {
      EXPECT_EQ(dst[0], k.length47) << "row " << r;
      EXPECT_EQ(dst[1], k.width48) << "row " << r;
    } else {
      EXPECT_NE(dst[0], kSource[0]) << "row " << r;
      EXPECT_GT(dst[0], 0u) << "row " << r;
    }
    EXPECT_EQ(Get(c, ITEM_FREE_SIZE_WIDTH), k.slotWidth916) << "row " << r;
  }
}

// Free-size dimensions in 0.1 mm: the output size (mode 0) follows the slot's own orientation in
// the graphics library; the source size (mode 1) exchanges only sizes taken from the free
// sizes there, never the devmode's own length and width.
TEST_F(RenderingFormsTest, FreeSizeDimensions) {
  const struct {
    Form form;
    DWORD mode;
    DWORD fields;
    SHORT orientation, slotOrientation;
    LONG width, length;
  } cases[] = {
      {RENDERING, 0, DM_PAPERSIZE, 1, 2, 2970, 2100},
      {SHARED, 0, DM_PAPERSIZE, 1, 2, 2100, 2970},
      {RENDERING, 0, DM_PAPERSIZE, 2, 1, 2100, 2970},
      {RENDERING, 1, DM_PAPERLENGTH | DM_PAPERWIDTH, 2, 1, 1000, 2000},
      {SHARED, 1, DM_PAPERLENGTH | DM_PAPERWIDTH, 2, 1, 2000, 1000},  // 4
      {RENDERING, 1, DM_PAPERSIZE, 2, 1, 2970, 2100},
      {SHARED, 1, DM_PAPERSIZE, 2, 1, 2970, 2100},
      {RENDERING, 1, DM_PAPERSIZE, 1, 2, 2100, 2970},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const auto &k = cases[r];
    SCOPED_TRACE(FormName(k.form));
    Use(k.form);
    ruletest::RuleContext rc;
    DriverContext *c = rc.context;
    Prepare(rc, kFreeSize1, kFreeSize1, k.slotOrientation);
    Set(c, kOrientation, (WORD)k.orientation);
    Set(c, kFields, k.fields);
    Set(c, kPaperWidth, 1000);
    Set(c, kPaperLength, 2000);
    PaperSize size = {-1, -1};
    EXPECT_TRUE(FreeSizeGetPageSize(c, &size, kFreeSize1, k.mode)) << "row " << r;
    EXPECT_EQ(size.width, k.width) << "row " << r;
    EXPECT_EQ(size.length, k.length) << "row " << r;
  }
}

// The paper fields of the public merge: an explicit size with a custom paper id is kept in the
// graphics library also under DM_PAPERSIZE, and explicit and free sizes are exchanged in
// landscape there.
TEST_F(RenderingFormsTest, MergedPaperFields) {
  const struct {
    Form form;
    DWORD incomingFields;
    SHORT paper, orientation, length, width;
    // The context devmode before the merge: its fields, paper, length and width.
    DWORD ownFields;
    SHORT ownPaper, ownLength, ownWidth;
    // Afterwards.
    SHORT paperAfter, lengthAfter, widthAfter;
    bool freeItemsSet;  // items 341/340 hold the new length and width
  } cases[] = {
      {RENDERING, DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_ORIENTATION, 256, 2, 2970, 2100,
       DM_PAPERSIZE, 9, 2970, 2100, 256, 2100, 2970, true},
      {SHARED, DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_ORIENTATION, 256, 2, 2970, 2100,
       DM_PAPERSIZE, 9, 2970, 2100, 256, 2970, 2100, true},
      {RENDERING, DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH, kFreeSize1, 1, 2500, 1500,
       DM_PAPERSIZE, 9, 2970, 2100, kFreeSize1, 2500, 1500, true},
      {SHARED, DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH, kFreeSize1, 1, 2500, 1500,
       DM_PAPERSIZE, 9, 2970, 2100, kFreeSize1, 2970, 2100, false},  // the slot's size
      {RENDERING, DM_PAPERSIZE | DM_ORIENTATION, kFreeSize1, 2, 0, 0,  // 4
       DM_PAPERSIZE, 9, 2970, 2100, kFreeSize1, 2100, 2970, false},
      {SHARED, DM_PAPERSIZE | DM_ORIENTATION, kFreeSize1, 2, 0, 0,
       DM_PAPERSIZE, 9, 2970, 2100, kFreeSize1, 2970, 2100, false},
      {RENDERING, DM_ORIENTATION, 0, 2, 0, 0,
       DM_PAPERLENGTH | DM_PAPERWIDTH, 256, 2970, 2100, 256, 2100, 2970, true},
      {SHARED, DM_ORIENTATION, 0, 2, 0, 0,
       DM_PAPERLENGTH | DM_PAPERWIDTH, 256, 2970, 2100, 256, 2970, 2100, false},
      {RENDERING, DM_ORIENTATION, 0, 2, 0, 0,  // 8
       DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH, kFreeSize1, 2970, 2100, kFreeSize1, 2100, 2970, true},
      {RENDERING, DM_ORIENTATION, 0, 2, 0, 0,
       DM_PAPERSIZE, kFreeSize1, 2970, 2100, kFreeSize1, 2100, 2970, false},
      {SHARED, DM_ORIENTATION, 0, 2, 0, 0,
       DM_PAPERSIZE, kFreeSize1, 2970, 2100, kFreeSize1, 2970, 2100, false},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const auto &k = cases[r];
    SCOPED_TRACE(FormName(k.form));
    Use(k.form);
    ruletest::RuleContext rc;
    DriverContext *c = rc.context;
    Prepare(rc, k.ownPaper, 1024, 1);
    DEVMODEW *own = (DEVMODEW *)CtxGetDevmode(c);
    own->dmFields = k.ownFields;
    own->dmPaperLength = k.ownLength;
    own->dmPaperWidth = k.ownWidth;
    Set(c, kPaperFreeLength, 1);
    Set(c, kPaperFreeWidth, 1);
    std::vector<BYTE> incoming(CtxGetDevmode(c), CtxGetDevmode(c) + DEVMODE_TOTAL_SIZE);
    DEVMODEW *d = (DEVMODEW *)incoming.data();
    d->dmFields = k.incomingFields;
    d->dmPaperSize = k.paper;
    d->dmOrientation = k.orientation;
    d->dmPaperLength = k.length;
    d->dmPaperWidth = k.width;
    DevmodeMergePublicFields(CtxGetDevmode(c), incoming.data(), c);
    own = (DEVMODEW *)CtxGetDevmode(c);
    EXPECT_EQ(own->dmPaperSize, k.paperAfter) << "row " << r;
    EXPECT_EQ(own->dmPaperLength, k.lengthAfter) << "row " << r;
    EXPECT_EQ(own->dmPaperWidth, k.widthAfter) << "row " << r;
    if (k.freeItemsSet) {
      EXPECT_EQ(Get(c, kPaperFreeLength), UnitDisplayToDpi(UNIT_MODE_METRIC, (DWORD)k.lengthAfter, UNIT_STORED_DPI))
          << "row " << r;
      EXPECT_EQ(Get(c, kPaperFreeWidth), UnitDisplayToDpi(UNIT_MODE_METRIC, (DWORD)k.widthAfter, UNIT_STORED_DPI))
          << "row " << r;
    } else {
      EXPECT_EQ(Get(c, kPaperFreeLength), 1u) << "row " << r;
    }
  }
}

}  // namespace

}  // namespace test_rendering_forms
