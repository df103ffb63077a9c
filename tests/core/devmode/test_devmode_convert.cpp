// Devmode conversion: the implied dmSpecVersion values, copies between the 188-, 212- and 220-byte
// layouts (round trips keep the private part), the conversion worker's modes with their sizes
// and last errors, the version rule, and devmodes that lie about their sizes. Every buffer is
// allocated at exactly the length its holder has, with a guard behind it that must stay intact.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/devmode/devmode_convert.h"
#include "core/devmode/devmode_layout.h"
#include "core/items/item_values.h"
#include "rules/rule_eval.h"
#include "tests/rules/rule_test_support.h"

namespace test_devmode_convert {

namespace {

constexpr DWORD kGuard = 32;
constexpr BYTE kGuardByte = 0xEE;
constexpr DWORD kPoison = 0xDEADBEEF;

// A buffer of `length` usable bytes followed by a guard.
struct Buffer {
  std::vector<BYTE> bytes;
  DWORD length;
  explicit Buffer(DWORD n, BYTE fill = 0) : bytes(n + kGuard, kGuardByte), length(n) {
    memset(bytes.data(), fill, n);
  }
  BYTE *data() { return bytes.data(); }
  bool GuardIntact() const {
    for (DWORD i = 0; i < kGuard; i++)
      if (bytes[length + i] != kGuardByte) return false;
    return true;
  }
};

void SetHeader(BYTE *devmode, WORD specVersion, WORD driverVersion, WORD size, WORD extra) {
  DevmodeWrite16(devmode + DEVMODE_OFFSET_SPEC_VERSION, specVersion);
  DevmodeWrite16(devmode + DEVMODE_OFFSET_DRIVER_VERSION, driverVersion);
  DevmodeWrite16(devmode + DEVMODE_OFFSET_SIZE, size);
  DevmodeWrite16(devmode + DEVMODE_OFFSET_DRIVER_EXTRA, extra);
}

WORD Field16(const BYTE *devmode, DWORD offset) { return DevmodeRead16(devmode + offset); }

// A devmode of this driver in a public layout of `size` bytes: a pattern in the public fields
// after the size fields and in the private items, the private header of the driver, and the
// given private layout version.
Buffer DriverDevmode(WORD size, DWORD version = 322, DWORD extraLength = DEVMODE_PRIVATE_SIZE) {
  Buffer b(size + extraLength);
  BYTE *d = b.data();
  for (DWORD i = DEVMODE_SIZE_FIELDS_END; i < size; i++) d[i] = (BYTE)(i * 7 + 1);
  SetHeader(d, size == 188 ? 0x320 : size == 212 ? 0x400 : 0x401, 0x400, size, DEVMODE_PRIVATE_SIZE);
  if (extraLength >= DEVMODE_PRIVATE_SIZE) {
    std::vector<BYTE> full(DEVMODE_BUFFER_SIZE);
    DevmodeBufferInit(full.data());
    DevmodeWriteHeader(full.data(), nullptr);
    BYTE *zeptDM = full.data() + DEVMODE_PUBLIC_SIZE;
    for (DWORD i = 148; i < 998; i++) zeptDM[i] = (BYTE)(i * 13 + 5);
    zeptDM[ZEPTDM_OFFSET_MODEL_CODE] = 148;
    zeptDM[ZEPTDM_OFFSET_DRIVER_TYPE] = 1;
    DevmodeWrite32(zeptDM + ZEPTDM_OFFSET_VERSION, version);
    memcpy(d + size, zeptDM, DEVMODE_PRIVATE_SIZE);
  }
  return b;
}

// An empty output buffer whose header asks for a layout.
Buffer Output(WORD size, WORD extra, WORD driverVersion = 0x400, DWORD length = 0) {
  Buffer b(length ? length : (DWORD)size + extra, 0x55);
  SetHeader(b.data(), 0x999, driverVersion, size, extra);
  return b;
}

TEST(DevmodeConvert, ImpliedSpecVersion) {
  const struct {
    WORD size, stored;
    DWORD length;
    WORD expected;
  } cases[] = {
      {188, 0x111, 188, 0x320}, {212, 0x111, 212, 0x400}, {220, 0x111, 220, 0x401},
      {300, 0x320, 300, 0x320}, {64, 0x401, 72, 0x401},
      {220, 0x401, 71, 0},  // 5: too short to hold the size fields
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    Buffer b(cases[r].length);
    if (cases[r].length >= DEVMODE_SIZE_FIELDS_END) SetHeader(b.data(), cases[r].stored, 0, cases[r].size, 0);
    EXPECT_EQ(DevmodeGetSpecVersion(b.data(), b.length), cases[r].expected) << "row " << r;
  }
  EXPECT_EQ(DevmodeGetSpecVersion(nullptr, 220), 0);
}

TEST(DevmodeConvert, CopiesAcrossLayouts) {
  const struct {
    WORD sourceSize;
    WORD destSize, destExtra;
    LONG expected;       // bytes copied, -1 refused
    DWORD privateBytes;  // of them private
  } cases[] = {
      {220, 220, 1016, 1236, 1016},
      {220, 212, 1016, 1228, 1016},
      {220, 188, 1016, 1204, 1016},
      {188, 220, 1016, 1204, 1016},
      {220, 220, 0, 220, 0},  // 4: a destination without a private part takes the public part only
      {220, 220, 500, 720, 500},
      {212, 220, 1016, -1, 0},  // a 0x400 source is neither 220 bytes nor the 3.51 layout
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const auto &c = cases[r];
    Buffer source = DriverDevmode(c.sourceSize);
    Buffer dest = Output(c.destSize, c.destExtra);
    std::vector<BYTE> before(dest.bytes);
    LONG copied = DevmodeCopyConverted(source.data(), source.length, dest.data(), dest.length);
    EXPECT_EQ(copied, c.expected) << "row " << r;
    EXPECT_TRUE(dest.GuardIntact()) << "row " << r;
    if (copied < 0) {
      EXPECT_EQ(dest.bytes, before) << "row " << r;
      continue;
    }
    // The destination keeps its sizes and driver version and takes the dmSpecVersion of its size.
    EXPECT_EQ(Field16(dest.data(), DEVMODE_OFFSET_SIZE), c.destSize) << "row " << r;
    EXPECT_EQ(Field16(dest.data(), DEVMODE_OFFSET_DRIVER_EXTRA), c.destExtra) << "row " << r;
    EXPECT_EQ(Field16(dest.data(), DEVMODE_OFFSET_DRIVER_VERSION), 0x400) << "row " << r;
    EXPECT_EQ(Field16(dest.data(), DEVMODE_OFFSET_SPEC_VERSION), DevmodeGetSpecVersion(dest.data(), dest.length))
        << "row " << r;
    DWORD pub = std::min(c.sourceSize, c.destSize);
    EXPECT_EQ(0, memcmp(dest.data() + DEVMODE_SIZE_FIELDS_END, source.data() + DEVMODE_SIZE_FIELDS_END,
                        pub - DEVMODE_SIZE_FIELDS_END))
        << "row " << r;
    EXPECT_EQ(0, memcmp(dest.data() + c.destSize, source.data() + c.sourceSize, c.privateBytes)) << "row " << r;
    if (c.privateBytes == DEVMODE_PRIVATE_SIZE) {
      EXPECT_EQ(DevmodeMatchesDriverVersion(dest.data(), dest.length), 1u) << "row " << r;
    }
  }
}

TEST(DevmodeConvert, RoundTripsKeepThePrivatePart) {
  Buffer original = DriverDevmode(220);
  DWORD size = 0;
  // 220 -> 188 + 1016 -> 220 through the worker.
  Buffer small(DEVMODE_PUBLIC_SIZE_351 + DEVMODE_PRIVATE_SIZE);
  size = small.length;
  ASSERT_EQ(DevmodeConvert(u"P", original.data(), small.data(), &size, CDM_CONVERT351), DEVMODE_CONVERT_DONE);
  EXPECT_EQ(size, 1204u);
  EXPECT_EQ(Field16(small.data(), DEVMODE_OFFSET_SIZE), 188);
  EXPECT_EQ(Field16(small.data(), DEVMODE_OFFSET_DRIVER_VERSION), 0x350);
  EXPECT_EQ(0, memcmp(small.data() + 188, original.data() + 220, DEVMODE_PRIVATE_SIZE));
  Buffer back = Output(220, 1016);
  size = back.length;
  ASSERT_EQ(DevmodeConvert(u"P", small.data(), back.data(), &size, CDM_CONVERT), DEVMODE_CONVERT_DONE);
  EXPECT_EQ(size, 1236u);
  EXPECT_EQ(0, memcmp(back.data() + DEVMODE_SIZE_FIELDS_END, original.data() + DEVMODE_SIZE_FIELDS_END,
                      188 - DEVMODE_SIZE_FIELDS_END));
  EXPECT_EQ(0, memcmp(back.data() + 220, original.data() + 220, DEVMODE_PRIVATE_SIZE));
  EXPECT_TRUE(small.GuardIntact() && back.GuardIntact());

  // 220 -> 212 + 1016 through the worker; back through the merge's copy, which takes a 0x400
  // devmode of the same driver version with its private part.
  Buffer mid = Output(212, 1016);
  size = mid.length;
  ASSERT_EQ(DevmodeConvert(u"P", original.data(), mid.data(), &size, CDM_CONVERT), DEVMODE_CONVERT_DONE);
  Buffer driver = Output(220, 1016, 0x400, DEVMODE_BUFFER_SIZE);
  EXPECT_EQ(DevmodeCopyIntoDriverLayout(mid.data(), mid.length, driver.data(), driver.length), 1228);
  EXPECT_EQ(0, memcmp(driver.data() + 220, original.data() + 220, DEVMODE_PRIVATE_SIZE));
  // The worker itself refuses a 0x400 source.
  Buffer again = Output(220, 1016);
  size = again.length;
  SetLastError(kPoison);
  EXPECT_EQ(DevmodeConvert(u"P", mid.data(), again.data(), &size, CDM_CONVERT), DEVMODE_CONVERT_FAILED);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
}

TEST(DevmodeConvert, CopyIntoDriverLayout) {
  const struct {
    WORD sourceSize, sourceExtra, sourceDriverVersion;
    LONG expected;
    bool privateTaken;
  } cases[] = {
      {220, 1016, 0x400, 1236, true},
      {188, 1016, 0x400, 1204, true},
      {212, 1016, 0x400, 1228, true},
      {212, 1016, 0x123, -1, false},  // another driver: its 212 public bytes, no private bytes
      {220, 500, 0x400, -1, false},   // 4
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const auto &c = cases[r];
    Buffer source = DriverDevmode(c.sourceSize);
    SetHeader(source.data(), DevmodeGetSpecVersion(source.data(), source.length), c.sourceDriverVersion,
              c.sourceSize, c.sourceExtra);
    Buffer driver = Output(220, 1016, 0x400, DEVMODE_BUFFER_SIZE);
    std::vector<BYTE> ownPrivate(driver.data() + 220, driver.data() + 1236);
    EXPECT_EQ(DevmodeCopyIntoDriverLayout(source.data(), source.length, driver.data(), driver.length), c.expected)
        << "row " << r;
    EXPECT_EQ(0, memcmp(driver.data() + DEVMODE_SIZE_FIELDS_END, source.data() + DEVMODE_SIZE_FIELDS_END,
                        std::min<WORD>(c.sourceSize, 220) - DEVMODE_SIZE_FIELDS_END))
        << "row " << r;
    const BYTE *expectedPrivate = c.privateTaken ? source.data() + c.sourceSize : ownPrivate.data();
    EXPECT_EQ(0, memcmp(driver.data() + 220, expectedPrivate, DEVMODE_PRIVATE_SIZE)) << "row " << r;
    EXPECT_EQ(Field16(driver.data(), DEVMODE_OFFSET_SIZE), 220) << "row " << r;
  }
}

TEST(DevmodeConvert, WorkerModesSizesAndLastErrors) {
  enum OutKind { NONE, OUT_220, OUT_SHORT_HEADER };
  const struct {
    DWORD mode;
    OutKind out;
    DWORD size;
    LONG result;
    DWORD sizeAfter;
    DWORD error;  // kPoison: untouched
    bool outputUntouched;
  } cases[] = {
      {CDM_CONVERT351, OUT_220, 1203, 0, 1204, ERROR_INSUFFICIENT_BUFFER, true},
      {CDM_CONVERT351, NONE, 5000, 0, 1204, ERROR_INSUFFICIENT_BUFFER, true},
      {CDM_CONVERT351, OUT_220, 1204, 1, 1204, kPoison, false},
      {CDM_DRIVER_DEFAULT, OUT_220, 1235, 0, 1236, ERROR_INSUFFICIENT_BUFFER, true},
      {CDM_DRIVER_DEFAULT, NONE, 1236, 0, 1236, ERROR_INSUFFICIENT_BUFFER, true},  // 4
      {CDM_DRIVER_DEFAULT, OUT_220, 1236, 2, 1236, kPoison, true},
      {CDM_CONVERT, OUT_220, 1236, 1, 1236, kPoison, false},
      {CDM_CONVERT, OUT_220, 1235, 0, 1235, ERROR_INVALID_PARAMETER, true},
      {CDM_CONVERT, NONE, 1236, 0, 1236, ERROR_INVALID_PARAMETER, true},
      {CDM_CONVERT, OUT_SHORT_HEADER, 40, 0, 40, ERROR_INVALID_PARAMETER, true},  // 9
      {8, OUT_220, 1236, 2, 1236, kPoison, true},
  };
  Buffer input = DriverDevmode(220);
  for (size_t r = 0; r < std::size(cases); r++) {
    const auto &c = cases[r];
    // The output buffer is exactly as long as the size the caller passes.
    Buffer out(c.out == NONE ? 0 : c.size, 0x55);
    if (c.out == OUT_220) SetHeader(out.data(), 0x401, 0x400, 220, 1016);
    std::vector<BYTE> before(out.bytes);
    DWORD size = c.size;
    SetLastError(kPoison);
    EXPECT_EQ(DevmodeConvert(u"P", input.data(), c.out == NONE ? nullptr : out.data(), &size, c.mode), c.result)
        << "row " << r;
    EXPECT_EQ(size, c.sizeAfter) << "row " << r;
    EXPECT_EQ(GetLastError(), c.error) << "row " << r;
    EXPECT_TRUE(out.GuardIntact()) << "row " << r;
    if (c.outputUntouched) {
      EXPECT_EQ(out.bytes, before) << "row " << r;
    }
  }
  SetLastError(kPoison);
  EXPECT_EQ(DevmodeConvert(u"P", input.data(), input.data(), nullptr, CDM_CONVERT), 0);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
}

TEST(DevmodeConvert, DevmodesThatLieAboutTheirSizes) {
  // Each source is allocated at `length`; its header claims otherwise.
  const struct {
    WORD size, extra;
    DWORD length;
    LONG expected;
  } cases[] = {
      {220, 1016, 220 + 500, 220},   // private part claimed but not there: public part only
      {220, 0xFFFF, 1236, 220},      // a private part longer than the buffer
      {40, 1016, 1236, -1},          // a public part that cannot hold its own size fields
      {220, 1016, 60, -1},           // a buffer shorter than the size fields
      {188, 1016, 150, 150},         // 4: a 3.51 devmode cut short: what is there of its public part
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const auto &c = cases[r];
    Buffer source(c.length, 0x33);
    if (c.length >= DEVMODE_SIZE_FIELDS_END) SetHeader(source.data(), 0x401, 0x400, c.size, c.extra);
    Buffer dest = Output(220, 1016);
    std::vector<BYTE> destPrivate(dest.data() + 220, dest.data() + 1236);
    EXPECT_EQ(DevmodeCopyConverted(source.data(), source.length, dest.data(), dest.length), c.expected) << "row " << r;
    EXPECT_EQ(0, memcmp(dest.data() + 220, destPrivate.data(), DEVMODE_PRIVATE_SIZE)) << "row " << r;
    EXPECT_TRUE(dest.GuardIntact()) << "row " << r;
  }
  // A destination whose header claims more than its buffer holds is written only within it.
  Buffer source = DriverDevmode(220);
  Buffer dest = Output(220, 1016, 0x400, 700);
  EXPECT_EQ(DevmodeCopyConverted(source.data(), source.length, dest.data(), dest.length), 700);
  EXPECT_TRUE(dest.GuardIntact());
}

TEST(DevmodeConvert, NegotiatedHeader) {
  const struct {
    bool withReference;
    WORD refSize, refExtra, refDriverVersion;
    bool hidden3Func0;
    WORD size, extra, driverVersion;  // of the destination afterwards
  } cases[] = {
      {true, 212, 1016, 0x300, false, 212, 1016, 0x400},
      {true, 220, 0, 0x300, false, 220, 0, 0x300},
      {true, 220, 0, 0x300, true, 220, 1016, 0x400},
      {true, 188, 2000, 0x300, false, 188, 1016, 0x400},
      {false, 0, 0, 0, false, 220, 1016, 0x400},  // 4: no reference: a plain copy
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const auto &c = cases[r];
    auto tc = itemtest::MakeTestContext(false);
    if (c.hidden3Func0) ItemSetValueById(&tc->context, 615, 1);
    Buffer source = DriverDevmode(220);
    Buffer reference(DEVMODE_TOTAL_SIZE);
    SetHeader(reference.data(), 0x401, c.refDriverVersion, c.refSize, c.refExtra);
    Buffer dest(DEVMODE_TOTAL_SIZE, 0x55);
    EXPECT_EQ(DevmodeCopyNegotiated(source.data(), source.length, c.withReference ? reference.data() : nullptr,
                                    reference.length, dest.data(), dest.length, &tc->context),
              1)
        << "row " << r;
    EXPECT_EQ(Field16(dest.data(), DEVMODE_OFFSET_SIZE), c.size) << "row " << r;
    EXPECT_EQ(Field16(dest.data(), DEVMODE_OFFSET_DRIVER_EXTRA), c.extra) << "row " << r;
    EXPECT_EQ(Field16(dest.data(), DEVMODE_OFFSET_DRIVER_VERSION), c.driverVersion) << "row " << r;
    EXPECT_TRUE(dest.GuardIntact()) << "row " << r;
  }
  EXPECT_EQ(DevmodeCopyNegotiated(nullptr, 0, nullptr, 0, nullptr, 0, nullptr), -1);
}

TEST(DevmodeConvert, VersionRule) {
  const struct {
    DWORD a, b;
    LONG expected;
  } cases[] = {
      {310, 322, 1}, {322, 322, 0}, {330, 322, 0}, {250, 322, 2}, {410, 322, 0},
      {150, 250, 2}, {318, 322, 1}, {300, 322, 1}, {0, 322, 2},  // 8: no private part reads 0
  };
  for (size_t r = 0; r < std::size(cases); r++)
    EXPECT_EQ(DevmodeCompareVersions(cases[r].a, cases[r].b), cases[r].expected) << "row " << r;

  const struct {
    DWORD version;
    DWORD length;
    LONG expected;
  } devmodes[] = {{318, 1236, 1}, {322, 1236, 0}, {250, 1236, 2}, {318, 220 + 100, 2}};
  for (size_t r = 0; r < std::size(devmodes); r++) {
    Buffer d = DriverDevmode(220, devmodes[r].version, devmodes[r].length - 220);
    if (devmodes[r].length < 1236) SetHeader(d.data(), 0x401, 0x400, 220, 1016);
    EXPECT_EQ(DevmodeCheckVersion(d.data(), d.length), devmodes[r].expected) << "row " << r;
  }
  EXPECT_EQ(DevmodeCheckVersion(nullptr, 0), -1);
}

// A model whose conversion record turns duplex on at every step.
constexpr char kConversionModel[] =
    "*OpenUI *ZVX_IDC_EDIT_CHOICE_DUPLEX: Boolean\n"
    "*DefaultZVX_IDC_EDIT_CHOICE_DUPLEX: False\n"
    "*CloseUI\n"
    "*Action 1=DuplexOn: { {ZVX_IDC_EDIT_CHOICE_DUPLEX 1} }\n"
    "*Transact 1=Upgrade: { {NULL DuplexOn} }\n"
    "*Exclusive: {\n"
    "  {ZVX_ConvertDevmode NULL NULL NULL NULL Upgrade NULL NULL}\n"
    "}\n";

TEST(DevmodeConvert, OlderPrivateVersions) {
  const struct {
    const char *model;
    DWORD version;
    LONG ran;
    ULONGLONG duplex;
    ULONGLONG convertVersion;  // item 1020 afterwards
    DWORD headerVersion;       // of the context devmode afterwards
  } cases[] = {
      {kConversionModel, 318, 1, 1, 322, 322},
      {kConversionModel, 321, 1, 1, 322, 322},
      {kConversionModel, 322, 0, 0, 0, 0},  // the same version: nothing runs, nothing written
      {kConversionModel, 250, 0, 0, 0, 0},  // too old to convert
      {"", 318, 1, 0, 322, 322},            // 4: no conversion record: only the version moves
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const auto &c = cases[r];
    ruletest::RuleContext rc(c.model);
    Buffer incoming = DriverDevmode(220, c.version);
    BYTE *zeptDM = CtxGetZeptDM(rc.context);
    DevmodeWrite32(zeptDM + ZEPTDM_OFFSET_VERSION, 0);
    EXPECT_EQ(DevmodeConvertIfOlder(incoming.data(), incoming.length, rc.context), c.ran) << "row " << r;
    EXPECT_EQ(ItemGetValueById(rc.context, ruletest::ItemOf("ZVX_IDC_EDIT_CHOICE_DUPLEX"), nullptr), c.duplex)
        << "row " << r;
    EXPECT_EQ(ItemGetValueById(rc.context, 1020, nullptr), c.convertVersion) << "row " << r;
    EXPECT_EQ(DevmodeRead32(zeptDM + ZEPTDM_OFFSET_VERSION), c.headerVersion) << "row " << r;
  }
}

// Conversion rules that test and set wdmConvertVersion. The model language has no name for that
// item, so the rules are written on zdmBuiltInFunc's name and the compiled image is patched to
// address item 1020 instead.
constexpr char kSteppingModel[] =
    "*OpenUI *ZVX_IDC_EDIT_CHOICE_DUPLEX: Boolean\n"
    "*DefaultZVX_IDC_EDIT_CHOICE_DUPLEX: False\n"
    "*CloseUI\n"
    "*Judge 1=AtJump: ZVX_BuiltInFunc == %d\n"
    "*Judge 2=At320: ZVX_BuiltInFunc == 320\n"
    "*Action 1=Jump: { {ZVX_BuiltInFunc 322} }\n"
    "*Action 2=DuplexOn: { {ZVX_IDC_EDIT_CHOICE_DUPLEX 1} }\n"
    "*Transact 1=Upgrade: { {AtJump Jump} {At320 DuplexOn} }\n"
    "*Exclusive: {\n"
    "  {ZVX_ConvertDevmode NULL NULL NULL NULL Upgrade NULL NULL}\n"
    "}\n";

void RetargetToConvertVersion(DriverContext *context) {
  const CompiledModel *model = ModelOfContext(context);
  const ExclusiveRecord *record = ModelFindExclusive((SHORT)ItemSymbolFindByName("ZVX_ConvertDevmode")->symbol, context);
  ASSERT_NE(record, nullptr);
  for (const TransactRuleEntry *entry = ModelTransactAt(model, record->transact); entry;
       entry = ModelTransactAt(model, entry->next)) {
    for (ConditionCell *cell = (ConditionCell *)ModelJudgeAt(model, entry->condition);
         cell && !(cell->op == COND_OP_OPERATOR && cell->arg == COND_END); cell++)
      if (cell->op == COND_OP_ITEM && cell->arg == 1018) cell->arg = 1020;
    for (ActionRuleEntry *action = (ActionRuleEntry *)ModelActionAt(model, entry->action); action;
         action = (ActionRuleEntry *)ModelActionAt(model, action->next))
      if (action->target == 1018) action->target = 1020;
  }
}

TEST(DevmodeConvert, StepsStopWhenARuleMovesTheVersion) {
  const struct {
    int jumpAt;
    DWORD from;
    ULONGLONG duplex;  // set only by the step to 320
  } cases[] = {{319, 318, 0}, {321, 318, 1}, {322, 318, 1}, {319, 320, 0}};
  for (size_t r = 0; r < std::size(cases); r++) {
    char text[sizeof kSteppingModel + 8];
    snprintf(text, sizeof text, kSteppingModel, cases[r].jumpAt);
    ruletest::RuleContext rc(text);
    ASSERT_NE(rc.model, nullptr) << "row " << r;
    RetargetToConvertVersion(rc.context);
    EXPECT_EQ(DevmodeRunConversionSteps(cases[r].from, 322, rc.context), 1) << "row " << r;
    EXPECT_EQ(ItemGetValueById(rc.context, ruletest::ItemOf("ZVX_IDC_EDIT_CHOICE_DUPLEX"), nullptr), cases[r].duplex)
        << "row " << r;
    EXPECT_EQ(ItemGetValueById(rc.context, 1020, nullptr), 322u) << "row " << r;
  }
}

}  // namespace

}  // namespace test_devmode_convert
