// What the status handlers share: the changed-id bitmap by version, the size tables and their
// gates, the plain and function patterns on a live handle, the paper extents, the trial with a
// function on (which leaves the devmode as it was), the checked conversions and the texts.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include <windows.h>
#include "core/devmode/devmode_layout.h"
#include "core/items/item_values.h"
#include "exclude/api/api_handles.h"
#include "exclude/api/api_ids.h"
#include "exclude/api/caps_getters.h"
#include "exclude/api/status_handlers.h"
#include "exclude/api/status_patterns.h"
#include "rules/device_caps.h"
#include "rules/item_validate.h"
#include "tests/exclude/api/api_handle_support.h"
#include "zeptsim/machine.h"

namespace test_status_patterns {

namespace {

using apitest::ApiHandleTest;

constexpr WORD kItemCopies = 12;        // dmCopies
constexpr WORD kItemDuplexFunc = 58;    // zdmFuncSelectDuplex
constexpr WORD kItemDuplexType = 94;    // zdmDuplexType
// Preset into lastError before a call; it differs from 100 and 6, the codes written below, so a
// write that never happened would show as 77.
constexpr DWORD kPoison = 77;

// A caller's structure of `size` bytes starting one byte into its buffer, so every field is
// misaligned as a caller may lay it out.
struct Misaligned {
  // One byte more than asked for, because data() skips the first; the zero fill means that fields
  // a test does not set read as 0.
  explicit Misaligned(size_t size) : bytes(size + 1, 0) {}
  // Points into bytes, so it is good only while this object lives and the vector keeps its size.
  StatusData *data() { return (StatusData *)(bytes.data() + 1); }
  std::vector<BYTE> bytes;
};

class StatusPatternsTest : public ::testing::Test {
 protected:
  // Tests here change the version with ApiSetVersion, which would otherwise carry over into the
  // next test.
  void TearDown() override { ApiResetVersions(); }
};

// Identifiers count from 1 and fill each byte from its high bit: byte (id - 1) / 8, bit 0x80 >>
// ((id - 1) % 8). For 269 that is 268 / 8 = 33, remainder 4, so 0x08. Identifier 0 and those past
// the bitmap have no bit.
TEST_F(StatusPatternsTest, BitmapByVersion) {
  struct Row {
    DWORD version, id;
    LONG byte;  // -1: no bit
    BYTE bit;
  };
  static const Row kRows[] = {
      {5, 1, 0, 0x80},   {5, 9, 1, 0x80},    {5, 16, 1, 0x01},  {5, 256, 31, 0x01}, {5, 257, -1, 0},
      {6, 257, 32, 0x80}, {16, 269, 33, 0x08}, {16, 512, 63, 0x01}, {16, 513, -1, 0}, {16, 0, -1, 0},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    ApiSetVersion(r.version);
    // 32 bytes hold identifiers 1 to 256 and 64 bytes hold 1 to 512, which is why 257 has no bit
    // at version 5 but is the first bit of byte 32 at version 6.
    EXPECT_EQ(r.version < 6 ? 32u : 64u, StatusBitmapSize()) << i;
    ChangedIdBitmap bitmap;
    memset(&bitmap, 0, sizeof bitmap);
    StatusBitmapSet(&bitmap, r.id);
    ChangedIdBitmap want;
    memset(&want, 0, sizeof want);
    if (r.byte >= 0) want.bits[r.byte] = r.bit;
    // Comparing the whole structure also catches a stray bit elsewhere, such as one set past the
    // 32 bytes in use below version 6.
    EXPECT_EQ(0, memcmp(&want, &bitmap, sizeof want)) << i;
    EXPECT_EQ(r.byte >= 0, StatusBitmapTest(&bitmap, r.id) != FALSE) << i;
  }
  StatusBitmapSet(nullptr, 1);
  EXPECT_FALSE(StatusBitmapTest(nullptr, 1));
}

// A set and a get are gated differently. For identifier 10, structure version 3 needs API version
// 14: at 13 the set is refused and the size is -1, at 14 the set passes and the size is 484. A
// structure version past the table still passes for a set but gets -1 as its size. A size of 0
// marks a structure version that the table lists without a layout.
TEST_F(StatusPatternsTest, VersionGates) {
  struct Row {
    DWORD apiVersion, id, structVersion;
    BOOL set;
    LONG getSize;
  };
  static const Row kRows[] = {
      {16, 9, 0, TRUE, 32},   {16, 9, 99, TRUE, 32},  // no table: the plain size
      {16, 7, 0, FALSE, 0},   {16, 7, 1, TRUE, 32},   {11, 7, 2, FALSE, -1}, {12, 7, 2, TRUE, 32},
      {16, 7, 3, TRUE, -1},   {16, 7, 99, TRUE, -1},  // past the table: a newer caller
      {13, 10, 3, FALSE, -1}, {14, 10, 3, TRUE, 484}, {9, 10, 2, FALSE, -1}, {10, 10, 2, TRUE, 408},
      {16, 56, 1, FALSE, 0},  {10, 56, 2, FALSE, -1}, {11, 56, 2, TRUE, 824},
      {7, 47, 1, FALSE, -1},  {8, 47, 1, TRUE, 104},  {14, 67, 2, FALSE, -1}, {15, 67, 2, TRUE, 40},
      {16, 67, 0, FALSE, 0},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    ApiSetVersion(r.apiVersion);
    Misaligned m(32);
    // The structure version sits at offset 0; the set gate reads it from there, while the size
    // lookup takes it as an argument.
    StatusPutField(m.data(), 0, r.structVersion);
    EXPECT_EQ(r.set, StatusVersionAllowsSet(r.id, m.data())) << i;
    EXPECT_EQ(r.getSize, StatusVersionGetSize(r.id, r.structVersion, 32)) << i;
  }
  EXPECT_FALSE(StatusVersionAllowsSet(9, nullptr));
  // Each table ends at the structure version of the identifier's row.
  ApiSetVersion(16);
  for (DWORD id = 1; id <= 269; id++) {
    DWORD count = 0;
    const StatusVersionRow *rows = StatusVersionTable(id, &count);
    const StatusIdRecord *record = StatusIdFind(id);
    if (!rows) {
      EXPECT_EQ(0u, count) << id;
      continue;
    }
    ASSERT_NE(nullptr, record) << id;
    // Rows are indexed by structure version starting at 0, so a highest version of 2 means three
    // rows. Row 0 is a placeholder of size 0.
    EXPECT_EQ(record->row->structVersion + 1, count) << id;
    EXPECT_EQ(0u, rows[0].size) << id;
  }
}

// The answer is 0 for equal versions, 1 for a caller older than the record and 2 for a newer one.
// A caller version of 0 also answers 0, although it is below the record. The comparison is
// unsigned: 0xFFFFFFFF counts as newer, not as -1.
TEST_F(StatusPatternsTest, CompareGetVersion) {
  struct Row {
    DWORD record, caller, answer;
  };
  static const Row kRows[] = {{1, 0, 0}, {1, 1, 0}, {3, 2, 1}, {2, 3, 2}, {1, 99, 2}, {3, 0xFFFFFFFF, 2}};
  for (const Row &r : kRows) EXPECT_EQ(r.answer, StatusCompareGetVersion(9, r.record, r.caller)) << r.caller;
}

// Margins go from tenths of a millimetre to 1/1200 inch: 254 tenths are one inch, so 254 * 1200 /
// 254 = 1200.
TEST_F(StatusPatternsTest, ConversionsRefuseWhatLeaves32Bits) {
  LONG device = -5;
  EXPECT_TRUE(StatusMarginToDevice(254, &device));
  EXPECT_EQ(1200, device);
  EXPECT_EQ(254u, StatusMarginToDisplay(device));
  // The display value is unsigned, so a negative device margin becomes 0 rather than a huge
  // number.
  EXPECT_EQ(0u, StatusMarginToDisplay(-3));
  device = -5;
  EXPECT_FALSE(StatusMarginToDevice(0xFFFFFFFF, &device));
  EXPECT_FALSE(StatusMarginToDevice(0x80000000, &device));
  // A refused conversion leaves the caller's variable alone; -5 was put back above to show it.
  EXPECT_EQ(-5, device);
  // The largest margin that still fits converts without saturating.
  EXPECT_TRUE(StatusMarginToDevice(400000000, &device));
  // 400000000 * 1200 / 254 is about 1889763779, which fits a LONG although the product before the
  // division does not.
  EXPECT_GT(device, 0);
}

TEST_F(StatusPatternsTest, TextsEndInsideTheirField) {
  Misaligned m(40);
  BYTE *field = (BYTE *)m.data() + 8;
  // Room for eight characters and the terminator, half of what the 16-byte field can hold, so both
  // limits can be tested separately.
  char out[9];
  memset(field, 'A', 16);
  EXPECT_FALSE(StatusTextTake(m.data(), 8, 16, out, sizeof out));  // no terminator inside
  field[8] = 0;
  EXPECT_TRUE(StatusTextTake(m.data(), 8, 16, out, sizeof out));
  EXPECT_STREQ("AAAAAAAA", out);
  field[8] = 'A';
  field[9] = 0;
  EXPECT_FALSE(StatusTextTake(m.data(), 8, 16, out, sizeof out));  // nine do not fit eight
  field[0] = 0;
  EXPECT_TRUE(StatusTextTake(m.data(), 8, 16, out, sizeof out));
  EXPECT_STREQ("", out);

  memset(m.bytes.data(), 0x55, m.bytes.size());
  StatusTextPut(m.data(), 8, 6, "abcdefgh");
  // Six bytes are compared, so the terminator that takes the field's last byte is checked too.
  EXPECT_EQ(0, memcmp("abcde", field, 6));
  EXPECT_EQ(0x55, field[6]);  // nothing past the field
  EXPECT_EQ(0x55, field[-1]);
  StatusTextPut(m.data(), 8, 6, nullptr);
  EXPECT_EQ(0, field[0]);
}

// ---- On a live handle ----

class StatusPatternsHandleTest : public ApiHandleTest {
 protected:
  // A failed assertion here keeps the test body from running, so the tests can use context without
  // checking it.
  void SetUp() override {
    ApiHandleTest::SetUp();
    handle = Enable(16);
    ASSERT_NE(0u, handle);
    context = ApiGetContext(handle);
    ASSERT_NE(nullptr, context);
  }
  LONG Item(WORD id) { return (LONG)ItemGetValueById(context, id, nullptr); }
  // Returns a copy, so that a snapshot taken before a call can be compared with the state after
  // it.
  std::vector<BYTE> Devmode() {
    const BYTE *dm = CtxGetDevmode(context);
    return std::vector<BYTE>(dm, dm + DevmodeGetTotalSize());
  }
  DWORD handle = 0;
  DriverContext *context = nullptr;
};

// In code page 932 the byte 0x82 leads a two-byte character. A field of 4 leaves 3 bytes for text,
// which would cut that character in half, so it is dropped whole; a field of 5 takes all four
// bytes and the terminator.
TEST_F(StatusPatternsHandleTest, TextCutKeepsWholeDoubleByteCharacters) {
  ASSERT_TRUE(ZeptMachineSetSetting("acp", "932"));
  Misaligned m(16);
  BYTE *field = (BYTE *)m.data() + 4;
  memset(m.bytes.data(), 0x55, m.bytes.size());
  // "ab" then a double-byte character: at 4 bytes only "ab" and the terminator fit.
  StatusTextPut(m.data(), 4, 4, "ab\x82\xa0");
  EXPECT_EQ(0, memcmp("ab\0", field, 3));
  StatusTextPut(m.data(), 4, 5, "ab\x82\xa0");
  EXPECT_EQ(0, memcmp("ab\x82\xa0\0", field, 5));
  ASSERT_TRUE(ZeptMachineSetSetting("acp", "1252"));
}

TEST_F(StatusPatternsHandleTest, PlainSetCheckGet) {
  DEVMODEW *dm = (DEVMODEW *)CtxGetDevmode(context);
  // Cleared first, so that finding the bit set afterwards proves StatusPlainSet put it there.
  dm->dmFields &= ~(DWORD)DM_COPIES;
  Misaligned m(32);
  StatusPutField(m.data(), 0, 1);
  StatusPutField(m.data(), 4, 3);
  EXPECT_EQ(1u, StatusPlainSet(context, kItemCopies, m.data(), DM_COPIES));
  EXPECT_EQ(3, Item(kItemCopies));
  EXPECT_EQ((DWORD)DM_COPIES, dm->dmFields & DM_COPIES);
  EXPECT_EQ(1u, StatusPlainCheck(context, kItemCopies, m.data()));
  // The item now holds 4 while the structure still asks for 3, so the check must report a
  // difference.
  ItemSetValueById(context, kItemCopies, 4);
  EXPECT_EQ((DWORD)-1, StatusPlainCheck(context, kItemCopies, m.data()));
  // A value the model refuses writes nothing.
  std::vector<BYTE> before = Devmode();
  StatusPutField(m.data(), 4, 0xFFFFFFFF);
  EXPECT_EQ((DWORD)-1, StatusPlainSet(context, kItemCopies, m.data(), DM_COPIES));
  EXPECT_EQ(before, Devmode());
  // The get writes +4 only; a null structure asks for the size.
  memset(m.bytes.data(), 0xEE, m.bytes.size());
  EXPECT_EQ(32, StatusPlainGet(context, kItemCopies, m.data()));
  // 4 is the value stored before the refused set, which also shows that the refusal did not
  // disturb the item.
  EXPECT_EQ(4u, StatusField(m.data(), 4));
  EXPECT_EQ(0xEEEEEEEEu, StatusField(m.data(), 0));
  EXPECT_EQ(0xEEEEEEEEu, StatusField(m.data(), 8));
  EXPECT_EQ(32, StatusPlainGet(context, kItemCopies, nullptr));
}

TEST_F(StatusPatternsHandleTest, FunctionOffAndGoverningCheck) {
  Misaligned m(32);
  StatusPutField(m.data(), 0, 1);
  StatusPutField(m.data(), 4, 0xFFFF);  // a type nobody offers: not looked at when switching off
  ItemSetValueById(context, kItemDuplexFunc, 1);
  // The on field is still 0 here, yet nothing is switched off, because identifier 9 has no
  // function item to switch.
  EXPECT_FALSE(StatusFunctionSwitchedOff(context, 9, m.data()));  // no governing item
  StatusPutField(m.data(), STATUS_FUNCTION_ON, 1);
  EXPECT_FALSE(StatusFunctionSwitchedOff(context, 15, m.data()));
  EXPECT_EQ(1, Item(kItemDuplexFunc));
  EXPECT_EQ(1u, StatusCheckGoverningOn(context, 15, m.data(), nullptr, 0));
  StatusPutField(m.data(), STATUS_FUNCTION_ON, 0);
  EXPECT_TRUE(StatusFunctionSwitchedOff(context, 15, m.data()));
  EXPECT_EQ(0, Item(kItemDuplexFunc));
  EXPECT_EQ(1, ((DEVMODEW *)CtxGetDevmode(context))->dmDuplex);  // simplex

  struct Row {
    DWORD id, on, item, answer;
  };
  // The on field is compared as a truth value: 2 in the structure matches an item of 1. On in the
  // structure with the item off answers -1.
  static const Row kRows[] = {
      {9, 1, 1, (DWORD)-1}, {9, 0, 1, (DWORD)-1},  // no governing item
      {15, 0, 0, 1}, {15, 1, 1, 1}, {15, 1, 0, (DWORD)-1}, {15, 2, 1, 1},
  };
  for (const Row &r : kRows) {
    StatusPutField(m.data(), STATUS_FUNCTION_ON, r.on);
    ItemSetValueById(context, kItemDuplexFunc, r.item);
    EXPECT_EQ(r.answer, StatusCheckGoverningOn(context, r.id, m.data(), nullptr, 0)) << r.id << " " << r.on;
  }
  EXPECT_EQ(1u, StatusCheckAccept(context, 9, nullptr, nullptr, 0));
}

TEST_F(StatusPatternsHandleTest, PaperSizeWithinTheExtents) {
  for (DWORD version : {15u, 16u}) {
    ApiSetVersion(version);
    // Below version 16 the 16-bit pairs of capabilities 13 and 14, from 16 the wide ones.
    struct {
      LONG width, length;
    } large = {0, 0}, small = {0, 0};
    if (version < 16) {
      CapsExtent l16 = {0, 0}, s16 = {0, 0};
      ASSERT_NE(-1, CapsGetterFor(13)(context, 13, &l16));
      ASSERT_NE(-1, CapsGetterFor(14)(context, 14, &s16));
      large = {l16.width, l16.length};
      small = {s16.width, s16.length};
    } else {
      ASSERT_NE(-1, CapsGetterFor(124)(context, 124, &large));
      ASSERT_NE(-1, CapsGetterFor(125)(context, 125, &small));
    }
    // The rows below step one unit outside each edge, which only tests the limits if the two
    // extents really differ.
    ASSERT_LT(small.width, large.width);
    ASSERT_LT(small.length, large.length);
    struct Row {
      LONG width, length;
      BOOL in;
    };
    // Both extents belong to the range, and each side is checked on its own: one unit outside in
    // either direction is enough to refuse the size.
    const Row kRows[] = {
        {small.width, small.length, TRUE},          {large.width, large.length, TRUE},
        {small.width - 1, small.length, FALSE}, {small.width, small.length - 1, FALSE},
        {large.width + 1, large.length, FALSE}, {large.width, large.length + 1, FALSE},
        {0, small.length, FALSE},                   {small.width, 0, FALSE},
        {-1, -1, FALSE},
    };
    for (size_t i = 0; i < std::size(kRows); i++)
      EXPECT_EQ(kRows[i].in, StatusPaperSizeInRange(context, kRows[i].width, kRows[i].length)) << version << " " << i;
  }
}

TEST_F(StatusPatternsHandleTest, TrialLeavesTheDevmode) {
  // Starting with the function off forces the trial to switch it on for itself and then undo that.
  ItemSetValueById(context, kItemDuplexFunc, 0);
  std::vector<BYTE> before = Devmode();
  DWORD reachable = 0;
  for (DWORD type = 0; type < 32; type++) {
    DWORD answer = StatusTryWithGoverningOn(context, 15, kItemDuplexFunc, kItemDuplexType, type);
    EXPECT_EQ(before, Devmode()) << type;
    if (answer == 1) reachable++;
  }
  // Without an accepted type, the comparisons above would prove nothing about undoing a successful
  // trial.
  EXPECT_GT(reachable, 0u);
  EXPECT_EQ(0u, StatusTryWithGoverningOn(context, 15, kItemDuplexFunc, kItemDuplexType, 0xFFFF));
  // Already on: answered at once.
  ItemSetValueById(context, kItemDuplexFunc, 1);
  // The same type 0xFFFF was refused just above; with the function already on, the type does not
  // decide the answer.
  EXPECT_EQ(1u, StatusTryWithGoverningOn(context, 15, kItemDuplexFunc, kItemDuplexType, 0xFFFF));
}

// Unit 0 counts tenths of a millimetre and unit 1 hundredths of an inch, so 254 and 100 both mean
// one inch, 1200 device units. Values whose result would leave 32 bits are refused.
TEST_F(StatusPatternsHandleTest, DisplayUnitsChecked) {
  struct Row {
    DWORD unit;  // zdmDspUnit
    DWORD display;
    BOOL ok;
    LONG device;
  };
  static const Row kRows[] = {
      {0, 254, TRUE, 1200},       {1, 100, TRUE, 1200},        {0, 0, TRUE, 0},
      {0, 0xFFFFFFFF, FALSE, 0},  {1, 0xFFFFFFFF, FALSE, 0},   {1, 0x80000000, FALSE, 0},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    ItemSetValueById(context, 171, r.unit);
    // Not 0, since 0 is a proper result in the third row; -7 surviving shows that a refusal wrote
    // nothing.
    LONG device = -7;
    EXPECT_EQ(r.ok, StatusDisplayToDevice(context, r.display, &device)) << i;
    EXPECT_EQ(r.ok ? r.device : -7, device) << i;
    if (r.ok) {
      EXPECT_EQ((LONG)r.display, StatusDeviceToDisplay(context, device)) << i;
    }
  }
}

TEST_F(StatusPatternsHandleTest, LastErrorFromTheContext) {
  ApiBlock *block = ApiGetBlock(handle);
  block->lastError = kPoison;
  StatusSetLastError(context, 100);
  EXPECT_EQ(100u, block->lastError);
  ApiSetVersion(8);  // no last errors kept below version 9
  StatusSetLastError(context, 6);
  // Still the 100 from the call at version 16: the 6 was dropped.
  EXPECT_EQ(100u, block->lastError);
}

// A record carries a handler only where its group has a row for the identifier and the slot bit is
// set; otherwise the pointer must be null, so callers can test it before calling.
TEST_F(StatusPatternsHandleTest, RecordsBoundToTheirGroups) {
  for (DWORD id = 1; id <= 269; id++) {
    const StatusIdRecord *record = StatusIdFind(id);
    if (!record) continue;
    const StatusHandlerRow *h = StatusHandlersFor(id);
    BYTE slots = record->row->slots;
    EXPECT_EQ(h && (slots & STATUS_SLOT_SET) ? h->set : nullptr, record->set) << id;
    EXPECT_EQ(h && (slots & STATUS_SLOT_CHECK) ? h->check : nullptr, record->check) << id;
    EXPECT_EQ(h && (slots & STATUS_SLOT_GET) ? h->get : nullptr, record->get) << id;
    if (h) {
      EXPECT_EQ(id, h->id);
    }
  }
}

}  // namespace

}  // namespace test_status_patterns
