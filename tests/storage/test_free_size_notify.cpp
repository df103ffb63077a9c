// The custom-paper set's notifications: while the user size is entered in inches on page 1041
// the size edits and spins read and write the inch items 594 and 595, the devmode's paper size
// goes through them exactly both ways, the spins take the dialog's limits, and after the list
// dialog's actions the slots reach their per-slot items. Outside that mode nothing changes.
#include <gtest/gtest.h>

#include <string.h>

#include <winspool.h>
#include "core/devmode/free_size_slots.h"
#include "core/items/notify_records.h"
#include "storage/free_size_notify.h"
#include "storage/free_sizes.h"
#include "tests/storage/free_size_test_support.h"

namespace test_free_size_notify {

namespace {

using namespace freesizetest;

// The arrow-key step's record: a control and a 32-bit value.
struct StepRecord {
  ControlRecord *control;
  LONG value;
};

class FreeSizeNotifyTest : public FreeSizeTest {
 protected:
  void SetUp() override {
    FreeSizeTest::SetUp();
    SetInchPaperMode(true);
    OpenInput(4, 1);  // length 200-2000, width 200-1200 hundredths of an inch
    Set(kItemInchLength, 1170);
    Set(kItemInchWidth, 827);
  }
  // Raises `code` for the control with `value`; the record's value after the answer.
  ULONGLONG Raise(DWORD code, WORD page, WORD control, ULONGLONG value, INT *answer = nullptr) {
    NotifyControlValue record = {Control(page, control), value};
    const INT a = FreeSizeOnNotify(context, code, &record, nullptr);
    if (answer) *answer = a;
    return record.value;
  }
};

TEST_F(FreeSizeNotifyTest, SizeEditsAndSpinsUseTheInchItemsInInchPaperMode) {
  struct Case {
    DWORD code;
    WORD page, control;
    ULONGLONG value;
    ULONGLONG answer;                 // the record's value afterwards
    ULONGLONG inchLength, inchWidth;  // the items afterwards
  };
  const Case cases[] = {
      {38, kInputPage, 2682, 0, 1170, 1170, 827},      // refresh shows the item
      {40, kInputPage, 2690, 0, 827, 1170, 827},       // focus loss compares with the item
      {38, kListPage, 2220, 0, 0, 1170, 827},          // not an edit of page 1041
      {38, kInputPage, 2685, 0, 0, 1170, 827},         // a spin is not an edit
      {39, kInputPage, 2682, 850, 850, 850, 827},      // typed hundredths kept as typed
      {39, kInputPage, 2683, 99999, 99999, 2000, 827}, // beyond the dialog's range: its bound
      {39, kInputPage, 2689, 5, 5, 1170, 200},
      {39, kInputPage, 2689, (ULONGLONG)-40, (ULONGLONG)-40, 1170, 200},
      {41, kInputPage, 2683, 10200, 10200, 850, 827},  // a device value in hundredths
      {41, kInputPage, 2690, 12000, 12000, 1170, 1000},
      {43, kInputPage, 2685, 900, 900, 900, 827},      // spin positions
      {43, kInputPage, 2692, 1100, 1100, 1170, 1100},
      {43, kInputPage, 2682, 1100, 1100, 1170, 827},   // an edit is not a spin
      {51, kListPage, 2220, 0, 1, 1170, 827},          // compare the typed inch text
      {51, kInputPage, 2690, 0, 1, 1170, 827},
      {51, kInputPage, 2685, 0, 0, 1170, 827},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code << " control " << c.control);
    Set(kItemInchLength, 1170);
    Set(kItemInchWidth, 827);
    INT answer = 0;
    EXPECT_EQ(c.answer, Raise(c.code, c.page, c.control, c.value, &answer));
    EXPECT_EQ(1, answer);
    EXPECT_EQ(c.inchLength, Get(kItemInchLength));
    EXPECT_EQ(c.inchWidth, Get(kItemInchWidth));
  }
  // The arrow-key step fills only 32 bits of its slot.
  StepRecord step;
  memset(&step, 0xAB, sizeof step);
  step.control = Control(kInputPage, 2690);
  step.value = 6000;
  EXPECT_EQ(1, FreeSizeOnNotify(context, 55, &step, nullptr));
  EXPECT_EQ(500u, Get(kItemInchWidth));
}

TEST_F(FreeSizeNotifyTest, OutsideInchPaperModeTheItemsStayButTheCodesAreAnswered) {
  const struct {
    const char *why;
    ULONGLONG paper, unit, inputType;
  } modes[] = {{"millimetres", kUserSize, 0, 1}, {"a listed paper", 9, 1, 1}, {"the print size", kUserSize, 1, 2}};
  for (const auto &m : modes) {
    SCOPED_TRACE(m.why);
    Set(kItemPaperSize, m.paper);
    Set(kItemDisplayUnit, m.unit);
    Set(kItemInputType, m.inputType);
    Set(kItemInchLength, 1170);
    Set(kItemInchWidth, 827);
    Set(kItemPaperLength, 30000);
    INT answer = 0;
    EXPECT_EQ(0u, Raise(38, kInputPage, 2682, 0, &answer));
    EXPECT_EQ(1, answer);
    Raise(39, kInputPage, 2682, 700);
    Raise(41, kInputPage, 2689, 9600);
    Raise(43, kInputPage, 2685, 700);
    EXPECT_EQ(1, FreeSizeOnNotify(context, 42, nullptr, nullptr));
    DEVMODEW devmode = {};
    devmode.dmPaperLength = 2970;
    devmode.dmPaperWidth = 2100;
    NotifyDevmode merged = {&devmode};
    EXPECT_EQ(1, FreeSizeOnNotify(context, 44, &merged, nullptr));
    NotifyPaperSourceSize filled = {&devmode, 0};
    EXPECT_EQ(1, FreeSizeOnNotify(context, 45, &filled, nullptr));
    EXPECT_EQ(0, filled.answered);
    EXPECT_EQ(2970, devmode.dmPaperLength);
    EXPECT_EQ(1170u, Get(kItemInchLength));
    EXPECT_EQ(827u, Get(kItemInchWidth));
    EXPECT_EQ(1u, Raise(51, kInputPage, 2682, 0));
  }
}

TEST_F(FreeSizeNotifyTest, DevmodeSizesRoundTripExactlyThroughTheInchItems) {
  // Every hundredth of an inch that a devmode's tenths of a millimetre can hold comes back.
  DEVMODEW devmode = {};
  for (DWORD hundredths = 1; hundredths <= 12900; hundredths++) {
    Set(kItemInchLength, hundredths);
    Set(kItemInchWidth, 12901 - hundredths);
    NotifyPaperSourceSize filled = {&devmode, 0};
    ASSERT_EQ(1, FreeSizeOnNotify(context, 45, &filled, nullptr));
    ASSERT_EQ(1, filled.answered) << hundredths;
    ASSERT_GT(devmode.dmPaperLength, 0) << hundredths;
    Set(kItemInchLength, 0);
    Set(kItemInchWidth, 0);
    NotifyDevmode merged = {&devmode};
    ASSERT_EQ(1, FreeSizeOnNotify(context, 44, &merged, nullptr));
    ASSERT_EQ(hundredths, Get(kItemInchLength));
    ASSERT_EQ(12901 - hundredths, Get(kItemInchWidth));
  }
  // Letter: 8.5 x 11 inches.
  Set(kItemInchLength, 1100);
  Set(kItemInchWidth, 850);
  NotifyPaperSourceSize filled = {&devmode, 0};
  FreeSizeOnNotify(context, 45, &filled, nullptr);
  EXPECT_EQ(2794, devmode.dmPaperLength);
  EXPECT_EQ(2159, devmode.dmPaperWidth);
}

TEST_F(FreeSizeNotifyTest, SizesTheDevmodeCannotHoldAreNeitherTakenNorWritten) {
  // A side that is not positive leaves its item.
  DEVMODEW devmode = {};
  devmode.dmPaperLength = -5;
  devmode.dmPaperWidth = 2159;
  NotifyDevmode merged = {&devmode};
  EXPECT_EQ(1, FreeSizeOnNotify(context, 44, &merged, nullptr));
  EXPECT_EQ(1170u, Get(kItemInchLength));
  EXPECT_EQ(850u, Get(kItemInchWidth));
  devmode.dmPaperLength = 0;
  FreeSizeOnNotify(context, 44, &merged, nullptr);
  EXPECT_EQ(1170u, Get(kItemInchLength));
  NotifyDevmode none = {nullptr};
  EXPECT_EQ(1, FreeSizeOnNotify(context, 44, &none, nullptr));

  // An inch size beyond the 16-bit field, or none yet: the default handling writes the size.
  for (ULONGLONG length : {(ULONGLONG)12901, (ULONGLONG)0, (ULONGLONG)0xFFFFFFFF}) {
    SCOPED_TRACE(length);
    Set(kItemInchLength, length);
    Set(kItemInchWidth, 850);
    devmode.dmPaperLength = 1234;
    devmode.dmPaperWidth = 567;
    NotifyPaperSourceSize filled = {&devmode, 0};
    EXPECT_EQ(1, FreeSizeOnNotify(context, 45, &filled, nullptr));
    EXPECT_EQ(0, filled.answered);
    EXPECT_EQ(1234, devmode.dmPaperLength);
    EXPECT_EQ(567, devmode.dmPaperWidth);
  }
  NotifyPaperSourceSize empty = {nullptr, 0};
  EXPECT_EQ(1, FreeSizeOnNotify(context, 45, &empty, nullptr));
  EXPECT_EQ(1, FreeSizeOnNotify(context, 45, nullptr, nullptr));
}

TEST_F(FreeSizeNotifyTest, SpinsTakeTheDialogsLimitsInDisplayUnits) {
  for (bool inch : {true, false}) {
    SCOPED_TRACE(inch);
    SetInch(inch);
    NotifySpinRange record = {Control(kInputPage, 2685), 77, 66, 0};
    EXPECT_EQ(1, FreeSizeOnNotify(context, 46, &record, nullptr));
    EXPECT_EQ(1u, record.answered);
    LONG upper = 0, lower = 0;
    ASSERT_TRUE(FreeSizeGetControlLimits(context, record.control, &upper, &lower));
    EXPECT_EQ((ULONGLONG)UnitDeviceToDisplay(context, 0, upper), record.upper);
    EXPECT_EQ((ULONGLONG)UnitDeviceToDisplay(context, 0, lower), record.lower);
    if (inch) {
      EXPECT_EQ(2000u, record.upper);
    }
  }
  // No row for the tray: the spin keeps its range.
  OpenInput(5, 1);
  NotifySpinRange record = {Control(kInputPage, 2685), 77, 66, 0};
  EXPECT_EQ(1, FreeSizeOnNotify(context, 46, &record, nullptr));
  EXPECT_EQ(0u, record.answered);
  EXPECT_EQ(77u, record.upper);
  EXPECT_EQ(66u, record.lower);
}

TEST_F(FreeSizeNotifyTest, AnAppliedChangeSyncsTheInchSizesInInchPaperModeOnly) {
  Set(kItemPaperLength, 30000);  // 25 inches: the dialog allows 20
  Set(kItemPaperWidth, 9921);
  EXPECT_EQ(1, FreeSizeOnNotify(context, 42, nullptr, nullptr));
  EXPECT_EQ(2000u, Get(kItemInchLength));
  EXPECT_EQ(827u, Get(kItemInchWidth));
  Set(kItemInputType, 2);
  Set(kItemPaperLength, 14031);
  EXPECT_EQ(1, FreeSizeOnNotify(context, 42, nullptr, nullptr));
  EXPECT_EQ(2000u, Get(kItemInchLength));
}

TEST_F(FreeSizeNotifyTest, AcceptedListDialogStoresEverySlotAndTheGraphicsFormHasNoNodeActions) {
  const LONG count = FreeSizeGetCount(context);
  ASSERT_EQ(10, count);
  auto fill = [&](LONG base) {
    for (LONG n = 0; n < count; n++) {
      FreeSizeSlot *slot = FreeSizeGetSlot(context, n);
      ASSERT_NE(slot, nullptr);
      slot->width = base + n;
      slot->length = base + 100 + n;
    }
  };
  auto stored = [&](LONG n) { return (LONG)Get(FreeSizeGetSlotItems(n)->width); };
  UiNode node = {};
  NotifyNodeActions record = {Page(kListPage), &node};

  fill(5000);
  context->workArea->sheet.accepted = 0;
  EXPECT_EQ(1, FreeSizeOnNotify(context, 47, &record, nullptr));
  for (LONG n = 0; n < count; n++) EXPECT_NE(5000 + n, stored(n)) << n;

  context->workArea->sheet.accepted = 1;
  EXPECT_EQ(0, FreeSizeRenderOnNotify(context, 47, &record, nullptr));
  for (LONG n = 0; n < count; n++) EXPECT_NE(5000 + n, stored(n)) << n;
  record.page = Page(kInputPage);
  EXPECT_EQ(1, FreeSizeOnNotify(context, 47, &record, nullptr));
  for (LONG n = 0; n < count; n++) EXPECT_NE(5000 + n, stored(n)) << n;

  record.page = Page(kListPage);
  EXPECT_EQ(1, FreeSizeOnNotify(context, 47, &record, nullptr));
  for (LONG n = 0; n < count; n++) {
    EXPECT_EQ(5000 + n, stored(n)) << n;
    EXPECT_EQ(5100 + n, (LONG)Get(FreeSizeGetSlotItems(n)->length)) << n;
  }
  NotifyNodeActions none = {nullptr, nullptr};
  EXPECT_EQ(1, FreeSizeOnNotify(context, 47, &none, nullptr));
}

TEST_F(FreeSizeNotifyTest, ThePaperAndPrintSizeControlsReloadTheirFreeSize) {
  // Controls 2017 (paper size) and 2023, 2053 (print size) on any page, found by the node's
  // symbol; the reload clears the edited size's items 915-919 before reading the user's list.
  constexpr WORD kItemPaper = 8, kItemOutPaper = 46, kItemEditedWidth = 916;
  constexpr SHORT kFirstFreeSize = 384;
  const struct {
    WORD control;
    bool reloads;
  } cases[] = {{2017, true}, {2023, true}, {2053, true}, {2018, false}};
  SHORT symbol = 30001;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.control);
    ControlRecord r = {};
    r.controlId = c.control;
    r.symbol = symbol;
    listControls.push_back(r);
    pageRows[0].controls = listControls.data();
    pageRows[0].controlCount = (SHORT)listControls.size();
    Set(kItemPaper, kFirstFreeSize + 2);
    Set(kItemOutPaper, kFirstFreeSize + 3);
    Set(kItemEditedWidth, 777);
    UiNode node = {};
    node.symbol = symbol++;
    NotifyNodeActions record = {Page(kInputPage), &node};
    EXPECT_EQ(1, FreeSizeOnNotify(context, 47, &record, nullptr));
    EXPECT_EQ(c.reloads, Get(kItemEditedWidth) != 777u);
  }
}

TEST_F(FreeSizeNotifyTest, OtherCodesAreLeftToLaterSets) {
  for (DWORD code : {1u, 3u, 36u, 37u, 48u, 50u, 52u, 54u, 56u}) {
    NotifyControlValue record = {Control(kInputPage, 2682), 0};
    EXPECT_EQ(0, FreeSizeOnNotify(context, code, &record, nullptr)) << code;
    EXPECT_EQ(0, FreeSizeRenderOnNotify(context, code, &record, nullptr)) << code;
  }
  // The graphics form answers the rest alike.
  NotifyControlValue record = {Control(kInputPage, 2682), 0};
  EXPECT_EQ(1, FreeSizeRenderOnNotify(context, 38, &record, nullptr));
  EXPECT_EQ(1170u, record.value);
  // No record, no control: answered, nothing read.
  for (DWORD code : {38u, 39u, 40u, 41u, 43u, 46u, 51u, 55u}) {
    EXPECT_EQ(1, FreeSizeOnNotify(context, code, nullptr, nullptr)) << code;
    NotifyControlValue empty = {nullptr, 5};
    EXPECT_EQ(1, FreeSizeOnNotify(context, code, &empty, nullptr)) << code;
  }
  EXPECT_EQ(0, FreeSizeOnNotify(nullptr, 38, &record, nullptr));
}

}  // namespace

}  // namespace test_free_size_notify
