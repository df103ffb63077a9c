// Applying commands and the choice trials of the option-exclusion engine on a handle of the test
// printer (sample model): the recorded slots, the companions and the booklet family, updates of
// commands outside the base, and trials, which must leave the whole devmode buffer and the
// recorded slots exactly as they were, whatever they find.
#include <gtest/gtest.h>

#include <errno.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/devmode/devmode_layout.h"
#include "core/items/item_values.h"
#include "exclude/api/exc_api.h"
#include "exclude/exclusion/apply.h"
#include "exclude/exclusion/command_values.h"
#include "exclude/exclusion/set_line.h"
#include "exclude/exclusion/trials.h"
#include "tests/core/ctx_context_support.h"
#include "zeptsim/machine.h"

namespace test_apply {

namespace {

constexpr char kPrinterName[] = "Zept Office";

// The four required commands and a few others.
constexpr char kBase[] =
    "@PJL SET APLPAGESIZE = A4 \r\n"
    "@PJL SET APLPAGELAYOUT = PORTRAIT \r\n"
    "@PJL SET PAPER = SAME \r\n"
    "@PJL SET TRAY = ALL \r\n"
    "@PJL SET DUPLEX = OFF \r\n"
    "@PJL SET OUTBIN = UPPER \r\n"
    "@PJL SET NUP = OFF \r\n"
    "@PJL SET MEDIATYPE = PLAIN \r\n";

class ExcApplyTest : public ctxtest::ContextTest {
 protected:
  void SetUp() override {
    ContextTest::SetUp();
    handle = ExcApiGetExclusive(kPrinterName);
    ASSERT_NE(handle, nullptr);
    ASSERT_NE(handle->context, nullptr);
  }
  void TearDown() override {
    ZeptFaultReset();
    ExcApiFreeExclusive(handle);
    ContextTest::TearDown();
  }
  LONG SetBase(const std::string &text) {
    LONG size = -1;
    return ExcApiSetCommandBase(handle, text.c_str(), &size);
  }
  LONG Item(WORD id) const { return (LONG)ItemGetValueById(handle->context, id, nullptr); }
  void SetItem(WORD id, LONG value) { ItemSetValueById(handle->context, id, (ULONGLONG)(DWORD)value); }
  bool Recorded(DWORD item) const { return ExcHandleIsRecorded(handle, item) != 0; }
  const ExcOption *Command(const char *name) { return ExcOptionFindByName(handle, name, 7); }
  static const ExcValue *Row(const ExcOption *option, const char *text, ULONGLONG value) {
    for (ULONGLONG r = 0; option && r < option->values->count; r++)
      if (std::string(option->values->rows[r].text) == text && option->values->rows[r].value == value)
        return &option->values->rows[r];
    return nullptr;
  }
  // The command set the engine writes for the recorded items.
  std::string WriteAll() {
    ExcText text;
    ExcTextInit(&text);
    EXPECT_EQ(0, ExcWriteAllCommands(&text, handle));
    std::string out(text.buffer ? text.buffer : "");
    ExcTextFree(&text);
    return out;
  }
  // A multi-string as "A|B|C".
  static std::string Entries(const char *text, size_t length) {
    std::string out;
    for (size_t i = 0; i < length && text[i];) {
      size_t n = strnlen(text + i, length - i);
      out += (out.empty() ? "" : "|") + std::string(text + i, n);
      i += n + 1;
    }
    return out;
  }
  std::string ListChoices(const char *name, BOOL trial) {
    ExcText text;
    ExcTextInit(&text);
    EXPECT_EQ(0, ExcListChoices(handle, Command(name), trial, &text));
    std::string out = Entries(text.buffer, (size_t)text.length);
    ExcTextFree(&text);
    return out;
  }
  // Everything a trial must leave alone.
  struct State {
    std::vector<BYTE> devmode, flags;
    std::vector<INT> values;
    bool operator==(const State &o) const { return devmode == o.devmode && flags == o.flags && values == o.values; }
  };
  State Snapshot() const {
    State s;
    BYTE *d = CtxGetDevmode(handle->context);
    s.devmode.assign(d, d + DevmodeGetBufferSize());
    s.flags.assign(handle->recorded, handle->recorded + handle->slotCount);
    s.values.assign(handle->values, handle->values + handle->slotCount);
    return s;
  }
  ExcHandle *handle = nullptr;
};

TEST_F(ExcApplyTest, RecordedSlots) {
  struct Case {
    DWORD item;
    INT value;
    INT recordResult;
    INT differsBefore;  // ExcRecordDiffers before recording
    INT differsOther;   // ... after it, for value + 1
  };
  static const Case kRows[] = {
      {0, 5, -1, 0, 0},    // no slot
      {1, 5, 0, 1, 1},
      {722, -3, 0, 1, 1},
      {724, 2, 0, 1, 1},   // BOOKLET: recorded, never stored
      {725, 1, -1, 0, 0},  // past the slots
      {0xFFFFFFFF, 1, -1, 0, 0},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Case &r = kRows[i];
    EXPECT_EQ(r.differsBefore, ExcRecordDiffers(handle, r.item, r.value)) << "row " << i;
    EXPECT_EQ(r.recordResult, ExcRecordValue(handle, r.item, r.value)) << "row " << i;
    EXPECT_EQ(0, ExcRecordDiffers(handle, r.item, r.value)) << "row " << i;
    EXPECT_EQ(r.differsOther, ExcRecordDiffers(handle, r.item, r.value + 1)) << "row " << i;
  }
  // The booklet slot never reaches the devmode: setting it stores nothing.
  std::vector<BYTE> before(CtxGetDevmode(handle->context), CtxGetDevmode(handle->context) + DevmodeGetBufferSize());
  ExcSetItem(handle, EXC_ITEM_BOOKLET, 1, EXC_APPLY_UPDATE);
  EXPECT_EQ(0, memcmp(before.data(), CtxGetDevmode(handle->context), before.size()));
  EXPECT_TRUE(Recorded(EXC_ITEM_BOOKLET));
}

TEST_F(ExcApplyTest, RequiredCommands) {
  EXPECT_EQ(-1, ExcHasRequiredCommands(handle));
  for (DWORD item : {8u, 7u, 46u}) ExcRecordValue(handle, item, 1);
  EXPECT_EQ(-1, ExcHasRequiredCommands(handle));
  ExcRecordValue(handle, 13, 7);
  EXPECT_EQ(0, ExcHasRequiredCommands(handle));
  EXPECT_EQ(-1, ExcHasRequiredCommands(nullptr));
}

TEST_F(ExcApplyTest, CollateSortRecordsBothItemsAndIsWrittenOnce) {
  ASSERT_GE(SetBase(std::string(kBase) + "@PJL SET COLLATE = SORT \r\n"), 0);
  EXPECT_TRUE(Recorded(61));
  EXPECT_TRUE(Recorded(119));
  EXPECT_EQ(1, Item(61));
  std::string all = WriteAll();
  size_t first = all.find("@PJL SET COLLATE = ");
  ASSERT_NE(first, std::string::npos) << all;
  EXPECT_EQ(std::string::npos, all.find("@PJL SET COLLATE = ", first + 1)) << all;
}

TEST_F(ExcApplyTest, CollateOffSwitchesSortingOffAndKeepsTheSortType) {
  SetItem(119, 4);
  ASSERT_GE(SetBase(std::string(kBase) + "@PJL SET COLLATE = OFF \r\n"), 0);
  EXPECT_EQ(0, Item(61));
  EXPECT_TRUE(Recorded(119));
  EXPECT_EQ(Item(119), handle->values[119 - 1]);
  EXPECT_NE(std::string::npos, WriteAll().find("@PJL SET COLLATE = OFF \r\n"));
}

TEST_F(ExcApplyTest, BookletMovesTheBindingIntoItsFamily) {
  ASSERT_GE(SetBase(std::string(kBase) + "@PJL SET BINDING = LEFT \r\n"), 0);
  ASSERT_TRUE(Recorded(94));
  ExcApplyCommand(handle, Command("BOOKLET"), "BOOKLETC", EXC_APPLY_BASE);
  EXPECT_EQ(19, Item(94));
  EXPECT_EQ(1, handle->values[EXC_ITEM_BOOKLET - 1]);
  // Without a recorded binding the booklet value is only recorded.
  ExcApiSetCommandBase(handle, kBase, nullptr);
  ExcApplyCommand(handle, Command("BOOKLET"), "BOOKLETF", EXC_APPLY_BASE);
  EXPECT_FALSE(Recorded(94));
  EXPECT_EQ(2, handle->values[EXC_ITEM_BOOKLET - 1]);
}

TEST_F(ExcApplyTest, UnknownValuesAndUnrecordedCommandsApplyNothing) {
  ASSERT_GE(SetBase(kBase), 0);
  std::vector<BYTE> flags(handle->recorded, handle->recorded + handle->slotCount);
  // A value text no row carries.
  ExcApplyCommand(handle, Command("DUPLEX"), "SIDEWAYS", EXC_APPLY_UPDATE);
  EXPECT_EQ(0, memcmp(flags.data(), handle->recorded, flags.size()));
  // A command that was not in the base.
  EXPECT_EQ(0, ExcCommandIsApplicable(handle, Command("SCALETYPE")));
  EXPECT_EQ(1, ExcCommandIsApplicable(handle, Command("DUPLEX")));
  LONG size = -1;
  EXPECT_EQ(0, ExcApiUpdateCommand(handle, "@PJL SET SCALETYPE = PAPERSCALE \r\n", &size));
  EXPECT_EQ(0, size);
  EXPECT_EQ(0, memcmp(flags.data(), handle->recorded, flags.size()));
}

TEST_F(ExcApplyTest, AvailabilityOfRows) {
  const ExcOption *outbin = Command("OUTBIN");
  struct Case {
    const char *text;
    ULONGLONG value;
    INT available;
  };
  static const Case kRows[] = {
      {"UPPER", 2, 1},
      {"UPPER", 0, 0},   // alternative row without a condition
      {"INNER", 13, 0},  // the upper bin is not installed
  };
  for (size_t i = 0; i < std::size(kRows); i++)
    EXPECT_EQ(kRows[i].available,
              ExcChoiceIsAvailable(handle->context, outbin, Row(outbin, kRows[i].text, kRows[i].value)))
        << "row " << i;
  SetItem(10056, 1);
  EXPECT_EQ(1, ExcChoiceIsAvailable(handle->context, outbin, Row(outbin, "INNER", 13)));
}

TEST_F(ExcApplyTest, DuplexOnIsRefusedWithoutTheDuplexUnit) {
  ASSERT_GE(SetBase(kBase), 0);
  SetItem(10014, 0);
  State before = Snapshot();
  EXPECT_EQ(0, ExcTryChoice(handle, Command("DUPLEX"), Row(Command("DUPLEX"), "ON", 1)));
  EXPECT_TRUE(before == Snapshot());
  EXPECT_EQ("OFF", ListChoices("DUPLEX", TRUE));
}

TEST_F(ExcApplyTest, OutbinListsUpperOnceAndTheSettingsApiTwice) {
  ASSERT_GE(SetBase(kBase), 0);
  EXPECT_EQ("UPPER", ListChoices("OUTBIN", FALSE));
  char names[64];
  LONG size = -1;
  EXPECT_EQ(0, ExcListChoiceNames(handle->context, 53, sizeof names, names, &size));
  EXPECT_EQ(13, size);
  EXPECT_EQ("UPPER|UPPER", Entries(names, (size_t)size));
}

TEST_F(ExcApplyTest, ChoiceNamesSizes) {
  struct Case {
    WORD item;
    LONG room;
    bool destination;
    LONG result;
    LONG size;
  };
  static const Case kRows[] = {
      {53, 1 << 30, false, 1, 13},  // no destination: room 0, whatever the size says
      {53, 12, true, 1, 13},
      {53, 13, true, 0, 13},
      {62, 64, true, 0, 0},  // no command for the item
      {723, 64, true, 0, 0},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Case &r = kRows[i];
    std::vector<char> buffer(80, (char)0xA5);
    LONG size = -1;
    EXPECT_EQ(r.result, ExcListChoiceNames(handle->context, r.item, r.room, r.destination ? buffer.data() : nullptr,
                                           &size))
        << "row " << i;
    EXPECT_EQ(r.size, size) << "row " << i;
    size_t untouched = r.result == 0 ? (size_t)r.size : 0;
    for (size_t k = untouched; k < buffer.size(); k++) ASSERT_EQ((char)0xA5, buffer[k]) << "row " << i << " byte " << k;
  }
  EXPECT_EQ(0, ExcListChoiceNames(handle->context, 53, 0, nullptr, nullptr) == 1 ? 0 : 1);
}

TEST_F(ExcApplyTest, ScaleRangeNeedsTheScaleType) {
  ASSERT_GE(SetBase(kBase), 0);
  SetItem(87, 0);
  ExcText text;
  ExcTextInit(&text);
  EXPECT_EQ(0, ExcListNumberRange(handle, Command("PAPERSCALEH"), TRUE, &text));
  EXPECT_EQ(0, text.length);
  ExcTextFree(&text);
}

// Every row of every list command, and the limits of every number command, tried on a base:
// nothing of the devmode buffer (printer and scratch areas too) or of the slots changes.
TEST_F(ExcApplyTest, TrialsLeaveEverythingAsItWas) {
  ASSERT_GE(SetBase(std::string(kBase) + "@PJL SET BINDING = LEFT \r\n@PJL SET COLLATE = SORT \r\n"), 0);
  // Options installed, so that rows with conditions are tried too.
  for (WORD option : {10014, 10023, 10056, 10057, 10070}) SetItem(option, 1);
  SetItem(58, 1);
  const ExcOptionTable *table = ExcOptionGetTable();
  int tried = 0, accepted = 0;
  for (ULONGLONG c = 0; c < table->count; c++) {
    const ExcOption *option = &table->rows[c];
    if (option->flags & EXC_OPTION_VALUE_LIST) {
      for (ULONGLONG r = 0; r < option->values->count; r++) {
        State before = Snapshot();
        accepted += ExcTryChoice(handle, option, &option->values->rows[r]);
        ASSERT_TRUE(before == Snapshot()) << option->name << " " << option->values->rows[r].text;
        tried++;
      }
    } else {
      State before = Snapshot();
      ExcTryNumber(handle->context, option, 1);
      ExcTryNumber(handle->context, option, 0x7FFFFFFF);
      ASSERT_TRUE(before == Snapshot()) << option->name;
    }
    State before = Snapshot();
    std::vector<char> out(4096);
    LONG size = 0;
    ExcApiGetCommandValue(handle, option->name, 1, (LONG)out.size(), out.data(), &size);
    ASSERT_TRUE(before == Snapshot()) << option->name << " listed by trial";
  }
  EXPECT_GT(tried, 100);
  // Both answers came: the trials ran, rather than all failing before they began.
  EXPECT_GT(accepted, 0);
  EXPECT_LT(accepted, tried);
}

// A trial whose settings cannot be saved answers 0 and changes nothing.
TEST_F(ExcApplyTest, TrialWithoutMemoryAnswersZero) {
  ASSERT_GE(SetBase(kBase), 0);
  const ExcOption *paper = Command("PAPER");
  const ExcValue *a5 = Row(paper, "A5", 11);
  State before = Snapshot();
  for (int nth = 1; nth <= 2; nth++) {
    ZeptFaultReset();
    ASSERT_TRUE(ZeptFaultInject("alloc", nth, ENOMEM));
    EXPECT_EQ(0, ExcTryChoice(handle, paper, a5)) << "allocation " << nth;
    ZeptFaultReset();
    EXPECT_TRUE(before == Snapshot()) << "allocation " << nth;
  }
  ASSERT_TRUE(ZeptFaultInject("alloc", 1, ENOMEM));
  EXPECT_EQ(0, ExcTryNumber(handle->context, Command("COPIES"), 5));
  ZeptFaultReset();
  EXPECT_TRUE(before == Snapshot());
}

// A change that the rules undo comes back as change text; the base is rebuilt from what the
// engine writes.
TEST_F(ExcApplyTest, RegenerateReportsChangedCommands) {
  ASSERT_GE(SetBase(kBase), 0);
  const char kOld[] = "@PJL SET TRAY = TRAY1 \r\n@PJL SET PAPER = SAME \r\n";
  ASSERT_TRUE(ExcHandleSetBase(handle, kOld, (INT)sizeof kOld));
  ASSERT_EQ(1, ExcRegenerate(handle, nullptr));
  EXPECT_STREQ("@PJL SET TRAY = ALL \r\n", handle->change);
  EXPECT_EQ((INT)strlen(handle->change) + 1, handle->changeLength);
  EXPECT_STREQ("@PJL SET TRAY = ALL \r\n@PJL SET PAPER = SAME \r\n", handle->base);
  EXPECT_EQ(0, ExcRegenerate(handle, nullptr));
  EXPECT_EQ(nullptr, handle->change);
  EXPECT_EQ(0, handle->changeLength);
}

// Memory running out at any allocation of a regeneration leaves the base and the change text
// as they were; an allocation whose failure is survived gives the full answer.
TEST_F(ExcApplyTest, RegenerateWithoutMemoryKeepsTheHandle) {
  ASSERT_GE(SetBase(kBase), 0);
  const char kOld[] = "@PJL SET TRAY = TRAY1 \r\n@PJL SET PAPER = SAME \r\n";
  const char kPending[] = "@PJL SET NUP = OFF \r\n";
  int failures = 0;
  for (int nth = 1; nth <= 48; nth++) {
    ASSERT_TRUE(ExcHandleSetBase(handle, kOld, (INT)sizeof kOld));
    ASSERT_TRUE(ExcHandleSetChange(handle, kPending, (INT)sizeof kPending));
    ASSERT_TRUE(ZeptFaultInject("alloc", nth, ENOMEM));
    INT r = ExcRegenerate(handle, nullptr);
    ZeptFaultReset();
    if (r == 1) {
      EXPECT_STREQ("@PJL SET TRAY = ALL \r\n", handle->change) << "allocation " << nth;
      continue;
    }
    failures++;
    ASSERT_EQ(-1, r) << "allocation " << nth;
    EXPECT_STREQ(kOld, handle->base) << "allocation " << nth;
    EXPECT_EQ((INT)sizeof kOld, handle->baseLength) << "allocation " << nth;
    EXPECT_STREQ(kPending, handle->change) << "allocation " << nth;
    EXPECT_EQ((INT)sizeof kPending, handle->changeLength) << "allocation " << nth;
  }
  EXPECT_GE(failures, 3);
}

}  // namespace

}  // namespace test_apply
