// The public devmode fields checked against the sample model, and synchronised from the items.
#include <gtest/gtest.h>

#include <cstring>

#include "core/devmode/public_fields.h"
#include "core/items/item_values.h"
#include "tests/core/prn_test_support.h"
#include "tests/rules/rule_test_support.h"

namespace test_public_fields {

namespace {

using ruletest::RuleContext;

// Drives the routines that keep a devmode's public fields in order and reads the results back
// through the DEVMODEW view that Dm gives of the context's buffer. The table tests build a new
// context for each row, so no item or field is carried from one row to the next. Values go in
// either as a spoilt public field or as an item set by id, then one routine runs and the field is
// compared. The form name test works instead on a bare DEVMODEW and a context made around an open
// printer handle.
DEVMODEW *Dm(DriverContext *context) { return (DEVMODEW *)context->devmode; }

// A field the model does not accept takes the descriptor default; one it accepts stays.
TEST(PublicFields, CheckAgainstTheSampleModel) {
  // Rows hold captureless lambdas, which convert to plain function pointers, so one row can spoil
  // and check several fields together. The row number r serves only the failure message.
  struct Case {
    const char *name;
    void (*set)(DEVMODEW *dm);
    void (*check)(const DEVMODEW *dm, size_t r);
  };
  const Case cases[] = {
      {"orientation without a node", [](DEVMODEW *dm) { dm->dmOrientation = 2; },
       [](const DEVMODEW *dm, size_t r) {
         // The refused value 2 is replaced by 1, and the field's bit stays set, so the default
         // counts as a given orientation.
         EXPECT_EQ(dm->dmOrientation, 1) << r;
         EXPECT_NE(dm->dmFields & DM_ORIENTATION, 0u) << r;
       }},
      {"paper the PickPage takes", [](DEVMODEW *dm) { dm->dmPaperSize = 8; },
       [](const DEVMODEW *dm, size_t r) { EXPECT_EQ(dm->dmPaperSize, 8) << r; }},
      {"paper out of range", [](DEVMODEW *dm) { dm->dmPaperSize = 200; },
       [](const DEVMODEW *dm, size_t r) { EXPECT_EQ(dm->dmPaperSize, 9) << r; }},
      {"copies in the Numeric range", [](DEVMODEW *dm) { dm->dmCopies = 999; },
       [](const DEVMODEW *dm, size_t r) { EXPECT_EQ(dm->dmCopies, 999) << r; }},
      {"copies past the range", [](DEVMODEW *dm) { dm->dmCopies = 1000; },  // 4
       [](const DEVMODEW *dm, size_t r) { EXPECT_EQ(dm->dmCopies, 1) << r; }},
      {"source the PickSlot takes", [](DEVMODEW *dm) { dm->dmDefaultSource = 261; },
       [](const DEVMODEW *dm, size_t r) { EXPECT_EQ(dm->dmDefaultSource, 261) << r; }},
      {"source 16", [](DEVMODEW *dm) { dm->dmDefaultSource = 16; },
       [](const DEVMODEW *dm, size_t r) { EXPECT_EQ(dm->dmDefaultSource, 7) << r; }},
      {"scale without a node", [](DEVMODEW *dm) { dm->dmScale = 50; },
       [](const DEVMODEW *dm, size_t r) { EXPECT_EQ(dm->dmScale, 100) << r; }},
      {"colour 0", [](DEVMODEW *dm) { dm->dmColor = 0; },  // 8
       [](const DEVMODEW *dm, size_t r) { EXPECT_EQ(dm->dmColor, 1) << r; }},
      {"duplex without a node of its own", [](DEVMODEW *dm) { dm->dmDuplex = 3; },
       [](const DEVMODEW *dm, size_t r) { EXPECT_EQ(dm->dmDuplex, 1) << r; }},
      {"length and width without a node", [](DEVMODEW *dm) { dm->dmPaperLength = 100, dm->dmPaperWidth = 50; },
       [](const DEVMODEW *dm, size_t r) {
         // Here the refused fields end at 0 with both bits clear, unlike the orientation, so the
         // zeros are not offered as an explicit paper size.
         EXPECT_EQ(dm->dmPaperLength, 0) << r;
         EXPECT_EQ(dm->dmPaperWidth, 0) << r;
         EXPECT_EQ(dm->dmFields & (DM_PAPERLENGTH | DM_PAPERWIDTH), 0u) << r;
       }},
      {"empty form name", [](DEVMODEW *dm) { memset(dm->dmFormName, 0, sizeof dm->dmFormName); },
       [](const DEVMODEW *dm, size_t r) {
         // Six bytes are the two letters and the terminating zero in 16-bit units, so a longer
         // name that begins with A4 would fail too.
         EXPECT_EQ(0, memcmp(dm->dmFormName, u"A4", 6)) << r;
         EXPECT_EQ(dm->dmFields & DM_FORMNAME, 0u) << r;
       }},
      // The sample model's sort is its on/off node alone: collation is selectable.
      {"collate off kept", [](DEVMODEW *dm) { dm->dmCollate = 0, dm->dmFields |= DM_COLLATE; },  // 12
       [](const DEVMODEW *dm, size_t r) {
         // Both halves must survive: the value 0 and the bit that says the value was given.
         EXPECT_EQ(dm->dmCollate, 0) << r;
         EXPECT_NE(dm->dmFields & DM_COLLATE, 0u) << r;
       }},
      {"size fields", [](DEVMODEW *dm) { dm->dmSize = 12, dm->dmDriverExtra = 3, dm->dmSpecVersion = 1; },
       [](const DEVMODEW *dm, size_t r) {
         // All three header values are written afresh whatever they held. 220 is the size of the
         // Unicode DEVMODEW, and 220 + 1016 = 1236.
         EXPECT_EQ(dm->dmSize, 220) << r;
         EXPECT_EQ(dm->dmDriverExtra, 1016) << r;
         EXPECT_EQ(dm->dmSpecVersion, 0x401) << r;
       }},
      {"dither and ICM without nodes", [](DEVMODEW *dm) { dm->dmDitherType = 4, dm->dmICMMethod = 0; },
       [](const DEVMODEW *dm, size_t r) {
         EXPECT_EQ(dm->dmDitherType, 1u) << r;
         EXPECT_EQ(dm->dmICMMethod, 1u) << r;
       }},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    RuleContext rc;
    // This pass fills every field the later comparison relies on, so the only odd value left for
    // the second pass is the one the row sets.
    DevmodeCheckPublicFields(rc.context);  // from zeros to the defaults
    cases[r].set(Dm(rc.context));
    DevmodeInitPublicFields(rc.context, PUBLIC_FIELDS_CHECK);
    SCOPED_TRACE(cases[r].name);
    cases[r].check(Dm(rc.context), r);
  }
}

// dmDuplex follows the duplex switch and the binding type, turned by the orientation.
TEST(PublicFields, DuplexFieldFromTheItems) {
  // With the switch on, type 1 gives 3 in portrait and 2 in landscape, and type 3 gives the
  // reverse. With the switch off or the type 0 the field becomes 1, which is simplex.
  struct Case {
    DWORD selected, type;
    short orientation, before, expected;
    DWORD customFunc0;
  };
  const Case cases[] = {
      {0, 1, 1, 2, 1, 0},   {1, 0, 1, 2, 1, 0},   {1, 1, 1, 1, 3, 0},  {1, 1, 2, 1, 2, 0},
      {1, 3, 1, 1, 2, 0},   {1, 3, 2, 1, 3, 0},  // 5
      {1, 17, 2, 1, 1, 1},  // a custom duplex keeps a simplex field
      {1, 17, 2, 3, 2, 1},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    RuleContext rc;
    ItemSetValueById(rc.context, 58, cases[r].selected);
    ItemSetValueById(rc.context, 94, cases[r].type);
    ItemSetValueById(rc.context, 1462, cases[r].customFunc0);
    // The orientation is read from the devmode during the sync, so it has to be in place before
    // the call.
    Dm(rc.context)->dmOrientation = cases[r].orientation;
    // The starting value differs from the expected one except in the custom simplex row, so a sync
    // that wrote nothing would fail the others. In the last row the custom duplex does rewrite a
    // field that was already duplex, from 3 to 2.
    Dm(rc.context)->dmDuplex = cases[r].before;
    DevmodeSyncDuplexField(rc.context->devmode, rc.context);
    EXPECT_EQ(Dm(rc.context)->dmDuplex, cases[r].expected) << "row " << r;
  }
}

TEST(PublicFields, MediaTypeAndIndexes) {
  RuleContext rc;
  DriverContext *c = rc.context;
  ItemSetValueById(c, 54, 0x1234);
  DevmodeSyncMediaTypeField(c->devmode, c);
  EXPECT_EQ(Dm(c)->dmMediaType, 0x1234u);

  // Before items 60 and 118 are set there is no active stamp and the answer is -1. With 1 and 3 in
  // them the answer is 3, the value of item 118.
  EXPECT_EQ(StampGetActiveIndex(c), -1);
  ItemSetValueById(c, 60, 1);
  ItemSetValueById(c, 118, 3);
  EXPECT_EQ(StampGetActiveIndex(c), 3);
  EXPECT_EQ(UserMacroGetIndex(c), -1);
  EXPECT_TRUE(SortIsSelectable(c));  // the sample's sort on/off node
  for (int sort : {0, 1}) {  // the flag and the field follow the sort item
    ItemSetValueById(c, 61, ULONGLONG(sort));
    // The bit is cleared and the field set to the opposite of the sort item, so the routine must
    // write both. For sort 0 the field starts at 1.
    Dm(c)->dmFields &= ~DWORD(DM_COLLATE);
    Dm(c)->dmCollate = short(1 - sort);
    DevmodeSettleCollate(c, c->devmode);
    EXPECT_EQ(Dm(c)->dmCollate, sort);
    EXPECT_NE(Dm(c)->dmFields & DM_COLLATE, 0u);
  }
  EXPECT_EQ(DevmodePublicDefault(c, 14), 600);
  EXPECT_EQ(DevmodePublicDefault(c, 20), 0);  // the form name is text
}

// Null devmodes and contexts are refused quietly.
TEST(PublicFields, NullArguments) {
  RuleContext rc;
  BYTE *dm = rc.context->devmode;
  // The void calls have no result to compare: they pass by returning without touching the null
  // pointer.
  DevmodeMergePublicFields(nullptr, dm, rc.context);
  DevmodeMergePublicFields(dm, nullptr, rc.context);
  DevmodeMergeApplyToItems(dm, nullptr, rc.context);
  DevmodeMergePrintQuality(nullptr, dm, rc.context);
  DevmodeSyncFromItems(nullptr, rc.context, SYNC_AFTER_MERGE);
  DevmodeCheckPublicFields(nullptr);
  EXPECT_FALSE(UserMacroPathIsAllowed(rc.context, nullptr));
}

// A form name in the devmode becomes the name of the machine's built-in form numbered as the
// paper; a paper the list does not reach, no paper, no name or no printer leave it alone.
class FormNameTest : public prntest::PrinterTest {};

TEST_F(FormNameTest, FormNameFollowsThePaper) {
  // The name changes only when all conditions hold: paper 9 turns Old into A4, but the same paper
  // leaves an empty name empty and, without a printer, leaves Old as it is.
  struct Row {
    SHORT paper;
    const char16_t *name;
    bool printer;
    const char16_t *want;
  };
  const Row rows[] = {
      {9, u"Old", true, u"A4"},
      {1, u"Old", true, u"Letter"},
      {41, u"Old", true, u"German Legal Fanfold"},  // the last built-in form
      {42, u"Old", true, u"Old"},
      {0, u"Old", true, u"Old"},
      // 5
      {9, u"", true, u""},
      {9, u"Old", false, u"Old"},
  };
  // One handle serves all rows. Each row's context ends with its loop pass, so none is left
  // holding the handle when it is closed.
  HANDLE printer = Open(prntest::kPrinter);
  ASSERT_NE(nullptr, printer);
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    DEVMODEW dm = {};
    dm.dmPaperSize = r.paper;
    // Copies at most CCHFORMNAME - 1 characters and adds the terminator, so the name fits the
    // fixed array.
    lstrcpynW(dm.dmFormName, r.name, CCHFORMNAME);
    prntest::LightContext c(r.printer ? printer : nullptr, 0);
    DevmodeFormNameFromPaper(c.get(), (BYTE *)&dm);
    EXPECT_EQ(std::u16string(r.want), std::u16string(dm.dmFormName)) << "row " << i;
  }
  ClosePrinter(printer);
}

}  // namespace

}  // namespace test_public_fields
