// The print-method set's shared parts: the separation-cycle hook item and command, the
// remembered colour-matching values of nested pages, and the notifications that the settings
// and graphics libraries answer without a window.
#include <gtest/gtest.h>

#include <windows.h>
#include "core/items/feature_dispatch.h"
#include "core/items/item_predicates.h"
#include "core/items/item_values.h"
#include "core/items/notify_records.h"
#include "core/model/model_nodes.h"
#include "storage/print_type_notify.h"
#include "tests/storage/storage_test_support.h"
#include "ui64/devicecomm/bidi_query.h"

namespace test_print_type_notify {

namespace {

// Item ids for the fixture's Set and Get. The tests below tie the remembered slots to the second
// row: slot 0 of the colour-match memory belongs to item 133 and slot 2 to item 962.
constexpr WORD kCopies = 12, kCycle = 411, kCopyGuardTaken = 541, kWatermarkTaken = 542;
constexpr WORD kMatchAll = 133, kMatchText = 961, kMatchLine = 962, kMatchImage = 963;

class PrintTypeNotifyTest : public storagetest::StorageContextTest {
 protected:
  // The base SetUp has to run first, because the next line already goes through the context.
  // Clearing the memory means that no test starts with a value marked as remembered.
  void SetUp() override {
    StorageContextTest::SetUp();
    context->workArea->colorMatch = {};
  }
  // Everything but the id and the flags stays zero, so a handler under test sees a page without a
  // window or controls.
  static PageRecord MakePage(WORD id, WORD flags) {
    PageRecord page = {};
    page.pageId = id;
    page.flags = flags;
    return page;
  }
  static ControlRecord MakeControl(WORD id) {
    ControlRecord control = {};
    control.controlId = id;
    return control;
  }
};

// The last two number pairs pin the signedness. Compared as unsigned values, 65535 < 1 would give
// 0 and 1 < 32768 would give 1, the opposite of both expected answers.
TEST_F(PrintTypeNotifyTest, SeparationHookComparesCopiesAndCycleAsSigned16Bit) {
  const struct {
    ULONGLONG copies, cycle;
    WORD id;
    LONG expected;
  } rows[] = {
      {2, 3, 1404, 1},       // fewer copies than the cycle
      {3, 3, 1404, 0},       // as many
      {4, 3, 1404, 0},       //
      {0xFFFF, 1, 1404, 1},  // -1 copies
      {1, 0x8000, 1404, 0},  // a cycle of -32768
      {2, 3, 1405, 0},       // the other hook items answer 0
  };
  for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
    Set(kCopies, rows[i].copies);
    Set(kCycle, rows[i].cycle);
    EXPECT_EQ(PrintTypeEvalComputed(context, rows[i].id), rows[i].expected) << "row " << i;
  }
}

// The cycle is preset to 7, a number no row copies, so a 7 afterwards proves that nothing was
// written. 0xFFFF counts as -1 and is refused like 0, yet the command still answers 1, since the
// answer means handled and not copied.
TEST_F(PrintTypeNotifyTest, CycleCommandCopiesOnlyPositiveCopies) {
  const struct {
    ULONGLONG copies, expectedCycle;
  } rows[] = {{4, 4}, {0, 7}, {0xFFFF, 7}, {1, 1}};
  for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
    Set(kCycle, 7);
    Set(kCopies, rows[i].copies);
    EXPECT_EQ(PrintTypeApiOnCommand(context, 901, nullptr), 1) << "row " << i;
    EXPECT_EQ(Get(kCycle), rows[i].expectedCycle) << "row " << i;
  }
  EXPECT_EQ(PrintTypeApiOnCommand(context, 250, nullptr), 0) << "only 901 without a window";
  EXPECT_EQ(PrintTypeApiOnCommand(context, 324, nullptr), 0);
}

TEST_F(PrintTypeNotifyTest, CancelledNestedPageGetsItsRememberedValuesBack) {
  PageRecord nested = MakePage(1002, PAGE_NESTED), plain = MakePage(1010, PAGE_MODAL);
  // The memory and the items are set up afresh for each page, so the outcome for the plain page
  // cannot influence the nested one.
  for (PageRecord *page : {&plain, &nested}) {
    ColorMatchMemory &memory = context->workArea->colorMatch;
    memory = {};
    memory.values[0] = 2;  // mode
    memory.values[2] = 1;  // line
    // Bit n marks values[n] as remembered. Bits 0 and 2 are set here and bit 1 is clear, which is
    // why the text item keeps its 3 while the mode returns to 2 and the line to 1.
    memory.flags = 0x1 | 0x4;
    Set(kMatchAll, 0);
    Set(kMatchText, 3);
    Set(kMatchLine, 0);
    NotifyPage record = {page};
    FeatureDispatchNotify(context, FEATURE_NOTIFY_DIALOG_CANCELLED, &record);
    if (page == &plain) {
      EXPECT_EQ(Get(kMatchAll), 0u) << "a page outside a nested sheet keeps the values";
      EXPECT_EQ(memory.flags, 0x5) << "and the memory";
      continue;
    }
    EXPECT_EQ(Get(kMatchAll), 2u);
    EXPECT_EQ(Get(kMatchLine), 1u);
    EXPECT_EQ(Get(kMatchText), 3u) << "a value not remembered stays";
    EXPECT_EQ(memory.flags, 0) << "the restore ends with the accepted notification, which forgets";
  }
}

TEST_F(PrintTypeNotifyTest, AcceptedNestedPageForgetsTheRememberedValues) {
  PageRecord nested = MakePage(1003, PAGE_NESTED), plain = MakePage(1015, 0);
  // All four marks are set while the values themselves are still 0 from SetUp. If accepting
  // restored values instead of only dropping the marks, the image item's 1 could be overwritten
  // with 0.
  context->workArea->colorMatch.flags = 0xF;
  Set(kMatchImage, 1);
  NotifyPage record = {&plain};
  EXPECT_EQ(PrintTypeRenderOnNotify(context, FEATURE_NOTIFY_DIALOG_ACCEPTED, &record, nullptr), 1);
  EXPECT_EQ(context->workArea->colorMatch.flags, 0xF);
  record.page = &nested;
  EXPECT_EQ(PrintTypeRenderOnNotify(context, FEATURE_NOTIFY_DIALOG_ACCEPTED, &record, nullptr), 1);
  EXPECT_EQ(context->workArea->colorMatch.flags, 0);
  EXPECT_EQ(Get(kMatchImage), 1u);
}

TEST_F(PrintTypeNotifyTest, RefusedResolutionIsReplacedByTheModelDefault) {
  ItemRow *row = ItemFindById(context, 38);
  ASSERT_NE(row, nullptr);
  ULONGLONG expected = ModelGetDefaultValue(38, context);
  // The model's default for a node of type 1 is a UI value, whereas the record carries stored
  // values, so it is mapped before the comparison.
  if (ModelGetNodeType(38, context) == 1) expected = ItemMapUiToStored(context, row, expected);
  // Were the default 1234 itself, the replacement would look right even if the handler did
  // nothing, because the record starts with 1234 in both fields.
  ASSERT_NE(expected, 1234u);
  NotifyMergePrintQuality record = {nullptr, row, 1234, 1234};
  EXPECT_EQ(PrintTypeApiOnNotify(context, FEATURE_NOTIFY_MERGE_PRINT_QUALITY, &record, nullptr), 1);
  EXPECT_EQ(record.replacement, (LONG)expected);
  EXPECT_EQ(record.incoming, 1234);
}

TEST_F(PrintTypeNotifyTest, SmallDefaultOutputPaperIsChosen) {
  // The context's sets are the core's, whose print-method row answers 54.
  const DWORD paper = PaperGetDefaultOutputSize(context);
  // The expected size depends on the context's own paper family, so the test holds for letter and
  // A4 setups alike.
  EXPECT_EQ(paper, PaperUsesLetterSizes(context) ? (DWORD)PAPER_LETTER : (DWORD)PAPER_A4);
}

// Controls 2928 and 2974 follow the copy-guard item, 2088 and 2407 the watermark item. The rows
// that set only the other item show that the two are not mixed up.
TEST_F(PrintTypeNotifyTest, EditPageHidesWhatAPlugInTookOver) {
  const struct {
    WORD page, control;
    ULONGLONG copyGuard, watermark;
    WORD hidden;
  } rows[] = {
      {1003, 2928, 1, 0, 1}, {1003, 2974, 1, 0, 1}, {1003, 2928, 0, 1, 0},  //
      {1003, 2088, 0, 1, 1}, {1003, 2407, 0, 1, 1}, {1003, 2088, 1, 0, 0},  //
      {1003, 2087, 1, 1, 0},                                                // not one of them
      {1004, 2928, 1, 1, 0},                                                // another page
  };
  for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
    Set(kCopyGuardTaken, rows[i].copyGuard);
    Set(kWatermarkTaken, rows[i].watermark);
    PageRecord page = MakePage(rows[i].page, 0);
    ControlRecord control = MakeControl(rows[i].control);
    control.state = 0x4;  // disabled, which stays as it is
    NotifyPageControl record = {&page, &control};
    EXPECT_EQ(PrintTypeRenderOnNotify(context, FEATURE_NOTIFY_CTL_TAKEN_OVER, &record, nullptr), 1) << "row " << i;
    // The low two bits carry the hidden state. A hidden control goes from 0x4 to 0x5, and one left
    // alone stays 0x4.
    EXPECT_EQ(control.state & 0x3, rows[i].hidden) << "row " << i;
    EXPECT_EQ(control.state & 0xC, 0x4) << "row " << i;
  }
}

TEST_F(PrintTypeNotifyTest, ChangedListIsKeptByTheNextRefresh) {
  ControlRecord control = MakeControl(2005);
  // A bit is set beforehand to show that the handler adds its own flag to the others: 0x1 becomes
  // 0x3.
  control.runtimeFlags = 0x1;
  NotifyControl record = {&control};
  EXPECT_EQ(PrintTypeRenderOnNotify(context, FEATURE_NOTIFY_COMBO_CHANGED, &record, nullptr), 1);
  EXPECT_EQ(control.runtimeFlags, 0x1u | CTL_RUNTIME_KEEP_LIST_ONCE);
  EXPECT_EQ(CTL_RUNTIME_KEEP_LIST_ONCE, 0x2u);
}

TEST_F(PrintTypeNotifyTest, OnlyTheSettingsLibraryAnswersTheTrayImportAndRefresh) {
  BidiNotifyTrayDetails details = {0};
  // The graphics side is asked first, while the answer is still 0. After the settings side has
  // written 1, an untouched record could no longer be told apart.
  EXPECT_EQ(PrintTypeRenderOnNotify(context, BIDI_NOTIFY_TRAY_DETAILS, &details, nullptr), 0);
  EXPECT_EQ(details.answer, 0u);
  EXPECT_EQ(PrintTypeApiOnNotify(context, BIDI_NOTIFY_TRAY_DETAILS, &details, nullptr), 1);
  EXPECT_EQ(details.answer, 1u);
  NotifyBidiRefresh refresh = {0, 0};
  EXPECT_EQ(PrintTypeRenderOnNotify(context, FEATURE_NOTIFY_BIDI_REFRESH, &refresh, nullptr), 0);
  // The test printer does not talk back: the refresh without a window counts as done.
  EXPECT_EQ(PrintTypeApiOnNotify(context, FEATURE_NOTIFY_BIDI_REFRESH, &refresh, nullptr), 1);
  EXPECT_EQ(refresh.answer, (LONG)BidiRefreshNoWindow(context));
  EXPECT_EQ(PrintTypeApiOnNotify(context, FEATURE_NOTIFY_HIDDEN_FUNCTION, nullptr, nullptr), 0) << "no pages here";
  EXPECT_EQ(PrintTypeApiOnNotify(context, FEATURE_NOTIFY_RELOAD, nullptr, nullptr), 0);
}

}  // namespace

}  // namespace test_print_type_notify
