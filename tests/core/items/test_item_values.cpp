// Item values: reading and writing by kind and area, value maps, change marks and flags, the
// coupling of zdmScaleH and zdmScaleV, texts, display texts and character sets.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include <wchar16.h>

#include "core/catalogue/item_lookup.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "tests/core/item_test_context.h"
#include "tests/support/machine_fixture.h"

namespace test_item_values {

namespace {

using itemtest::kAreaBases;
using itemtest::MakeTestContext;

// The bytes of an item's field in a buffer, found from the catalogue's area and offset.
const BYTE *FieldBytes(const std::vector<BYTE> &buffer, const ItemRow *row) {
  // Areas are numbered from 1 and kAreaBases from 0, hence the - 1. There is no range check, so
  // the row must lie inside the buffer, as rows taken from the catalogue do in these tests.
  return buffer.data() + kAreaBases[ItemTypeGetArea(row->type) - 1] + row->offset;
}

// Each row writes a value and then looks at it twice, through ItemGetValueById and as raw bytes. A
// mistake that the setter and getter share would cancel out in the first check but not in the
// second.
TEST(ItemValues, ReadWriteEveryKindAndArea) {
  struct Case {
    WORD id;
    ULONGLONG write;
    // Signed kinds are sign-extended to 32 bits and no further: 0xfffe in an i16 reads as
    // 0xfffffffe, with the upper half of the 64-bit result zero. Unsigned kinds keep their bits,
    // so 0x8001 in a u16 reads as 0x8001.
    ULONGLONG read;           // ItemGetValueById afterwards
    BYTE bytes[4];            // the field's first bytes afterwards
    DWORD byteCount;
  };
  // A write keeps only the low bytes that fit the field. 0x12345 into an i16 leaves 0x2345, stored
  // low byte first as 45 23, and 0x180000001 into a u32 loses bit 32.
  const Case cases[] = {
      {   37, 0xff,        0xffffffff, {0xff},                   1},  // 0 area 1 i8
      {   37, 0x17f,       0x7f,       {0x7f},                   1},
      {    7, 0xfffe,      0xfffffffe, {0xfe, 0xff},             2},  // i16
      {    7, 0x12345,     0x2345,     {0x45, 0x23},             2},
      {   87, 0x1ff,       0xff,       {0xff},                   1},  // u8
      {   92, 0xffff,      0xffff,     {0xff, 0xff},             2},  // 5 u16
      {    6, 0x180000001, 0x80000001, {0x01, 0x00, 0x00, 0x80}, 4},  // u32
      {10281, 0x80,        0xffffff80, {0x80},                   1},  // area 2 i8
      {10004, 0x8000,      0xffff8000, {0x00, 0x80},             2},  // i16
      {10289, 0xffffffff,  0xffffffff, {0xff, 0xff, 0xff, 0xff}, 4},  // i32
      {10001, 0x80,        0x80,       {0x80},                   1},  // 10 u8
      { 1494, 0x8001,      0x8001,     {0x01, 0x80},             2},  // u16
      { 1496, 0xfedcba98,  0xfedcba98, {0x98, 0xba, 0xdc, 0xfe}, 4},  // u32
      {  970, 0xfe,        0xfffffffe, {0xfe},                   1},  // area 3 i8
      {  997, 0x7fff,      0x7fff,     {0xff, 0x7f},             2},  // i16
      {  934, 0xab,        0xab,       {0xab},                   1},  // 15 u8
      {  918, 0xbeef,      0xbeef,     {0xef, 0xbe},             2},  // u16
      {  916, 0x01020304,  0x01020304, {0x04, 0x03, 0x02, 0x01}, 4},  // u32
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &c = cases[r];
    auto tc = MakeTestContext();
    // Starts as null so that the assertion below catches a lookup that found no row, before
    // FieldBytes would use it.
    ItemRow *row = nullptr;
    ItemSetValueById(&tc->context, c.id, c.write);
    EXPECT_EQ(ItemGetValueById(&tc->context, c.id, &row), c.read) << "row " << r;
    ASSERT_NE(row, nullptr) << "row " << r;
    EXPECT_EQ(std::memcmp(FieldBytes(tc->devmode, row), c.bytes, c.byteCount), 0) << "row " << r;
    // The saved buffer and the lock-default devmode are untouched by a live write.
    EXPECT_EQ(ItemGetSavedValueById(&tc->context, c.id, nullptr), 0u) << "row " << r;
    EXPECT_EQ(ItemGetLockDefaultValueById(&tc->context, c.id, nullptr), 0u) << "row " << r;
  }
}

// Kinds 16 to 47 are the single bits 0 to 31 of a 32-bit word. Kind 47 is bit 31, so it sits in
// byte 3 with mask 0x80; kind 24 is bit 8, so it is byte 1 with mask 0x01.
TEST(ItemValues, BitItemsInTheirWords) {
  struct Case {
    WORD id;
    DWORD byte;  // byte of the 32-bit word at the offset
    BYTE mask;
  };
  const Case cases[] = {
      {   55, 0, 0x01},  // 0 area 1 kind 16
      {   62, 0, 0x80},  //   kind 23
      {   63, 1, 0x01},  //   kind 24
      {   71, 2, 0x01},  //   kind 32
      {   79, 3, 0x01},  //   kind 40
      {   86, 3, 0x80},  // 5 kind 47
      { 1462, 0, 0x01},  //   area 2
      { 1493, 3, 0x80},
      {10355, 0, 0x02},
      {  723, 0, 0x01},  //   area 3
      {  754, 3, 0x80},  // 10
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &c = cases[r];
    auto tc = MakeTestContext();
    ItemRow *row = ItemFindById(&tc->context, c.id);
    ASSERT_NE(row, nullptr) << "row " << r;
    BYTE *word = tc->devmode.data() + kAreaBases[ItemTypeGetArea(row->type) - 1] + row->offset;
    std::memset(word, 0, 4);
    // Starts the byte with the item's bit off and its seven neighbours on. Setting the item must
    // then give exactly 0xff, and clearing it must bring back ~mask, so a write that disturbs a
    // neighbour is seen.
    word[c.byte] = (BYTE)~c.mask;  // the other bits of the word stay as they are
    ItemSetValue(&tc->context, row, 7);  // any non-zero value sets the bit
    EXPECT_EQ(word[c.byte], 0xff) << "row " << r;
    // A bit item reads as 0 or 1, whatever non-zero value was written: the 7 from above comes back
    // as 1.
    EXPECT_EQ(ItemGetValue(&tc->context, row), 1u) << "row " << r;
    ItemSetValue(&tc->context, row, 0);
    EXPECT_EQ(word[c.byte], (BYTE)~c.mask) << "row " << r;
    EXPECT_EQ(ItemGetValue(&tc->context, row), 0u) << "row " << r;
  }
}

// The live, saved and lock-default values sit in three separate buffers. A write to the saved one
// must not show in the live one, and must neither mark the row nor raise dirty.
TEST(ItemValues, SavedAndLockDefaultBuffers) {
  auto tc = MakeTestContext();
  ItemSetSavedValueById(&tc->context, 7, 0xfffe);
  EXPECT_EQ(ItemGetSavedValueById(&tc->context, 7, nullptr), 0xfffffffeu);
  EXPECT_EQ(ItemGetValueById(&tc->context, 7, nullptr), 0u);
  ItemRow *row = ItemFindById(&tc->context, 7);
  EXPECT_EQ(row->state & ITEM_STATE_CHANGE_MASK, 0u) << "a saved write leaves no mark";
  EXPECT_EQ(tc->work->dirty, 0u);
  // The buffer is filled by hand: 76 is the offset of item 7 within area 1, and the 2 goes into
  // the low byte of its 16-bit field.
  tc->lockDefault[kAreaBases[0] + 76] = 2;
  EXPECT_EQ(ItemGetLockDefaultValueById(&tc->context, 7, nullptr), 2u);
}

// Input that names no usable field must give 0 and leave dirty at 0. That covers an unknown id,
// null arguments, a row beyond the buffer and a bit outside its own field.
TEST(ItemValues, MissingRowsAndNonNumericKinds) {
  auto tc = MakeTestContext();
  ItemRow *row = nullptr;
  EXPECT_EQ(ItemGetValueById(&tc->context, 9999, &row), 0u);
  EXPECT_EQ(row, nullptr);
  EXPECT_EQ(ItemSetValueById(&tc->context, 9999, 5), 0u);
  EXPECT_EQ(tc->work->dirty, 0u);
  EXPECT_EQ(ItemGetValue(nullptr, nullptr), 0u);
  EXPECT_EQ(ItemSetValue(nullptr, nullptr, 1), 0u);
  // A text item reads as the address of its field.
  row = ItemFindById(&tc->context, 114);
  // The result points into tc->devmode, so it is good only as long as this context lives.
  EXPECT_EQ(ItemGetValue(&tc->context, row), (ULONGLONG)(ULONG_PTR)FieldBytes(tc->devmode, row));
  // A row whose area lies outside the buffer reads 0 and takes no write.
  ItemRow bad = *row;
  // The change is made on a copy, so the catalogue row stays usable. An offset equal to the buffer
  // size is already the first position outside it.
  bad.offset = DEVMODE_BUFFER_SIZE;
  EXPECT_EQ(ItemGetValue(&tc->context, &bad), 0u);
  EXPECT_EQ(ItemSetValue(&tc->context, &bad, 1), 0u);
  // A one-bit kind whose byte lies past its field's size has no field.
  ItemRow narrow = *ItemFindById(&tc->context, 86);
  // Kind 40 is bit 24, which lives in byte 3, but a size of 2 leaves only bytes 0 and 1. The write
  // has to be refused rather than land in the next field.
  narrow.type = ItemTypeMake(1, 40, 2);
  EXPECT_EQ(ItemSetValue(&tc->context, &narrow, 1), 0u);
  EXPECT_EQ(tc->work->dirty, 0u);
}

TEST(ItemValues, WritingZeroToTextClearsAllBytes) {
  auto tc = MakeTestContext();
  ItemRow *row = ItemFindById(&tc->context, 114);  // zdmHFString, 33 bytes
  // Uses the row's offset without an area base, which matches the field only for an area that
  // starts at 0.
  BYTE *field = tc->devmode.data() + row->offset;
  // Fills the whole field first, so that a clear which only wrote a terminator into byte 0 would
  // fail in the loop below.
  std::memset(field, 'x', 33);
  ItemSetValue(&tc->context, row, 0);
  for (int i = 0; i < 33; i++) EXPECT_EQ(field[i], 0) << "byte " << i;
  EXPECT_EQ(row->state & ITEM_STATE_CHANGE_MASK, ITEM_STATE_CHANGED);
  EXPECT_EQ(tc->work->dirty, 1u);
  // A non-zero value is the address of the bytes to copy.
  BYTE source[33];
  // The source has to be as long as the field, because all 33 bytes are copied and no terminator
  // stops the copy.
  std::memset(source, 'y', sizeof source);
  ItemSetValue(&tc->context, row, (ULONGLONG)(ULONG_PTR)source);
  EXPECT_EQ(std::memcmp(field, source, 33), 0);
}

// Items 92 and 94 have one value list per orientation, so the same stored 33 is 6249 in portrait
// and 6292 in landscape. The way back must use the same list, or the stored value would not
// return.
TEST(ItemValues, ValueMapsInBothOrientations) {
  struct Case {
    WORD id;
    SHORT orientation;  // dmOrientation
    ULONGLONG stored;
    ULONGLONG ui;       // ItemMapStoredToUi
    BOOL has;           // ItemHasUiValue
    ULONGLONG back;     // ItemMapUiToStored (ui)
  };
  // Row 3 does not round-trip: stored 5 has no UI id and passes through as 5, but 5 is also the UI
  // id of stored 2, so mapping back gives 2.
  const Case cases[] = {
      { 7, 1,     1, 2026,  TRUE,     1},  // 0
      { 7, 1,     2, 2027,  TRUE,     2},
      { 7, 1,     9,    9, FALSE,     9},  // no entry: unchanged
      {13, 1,     5,    5, FALSE,     2},  // value id 0xffff: unchanged; 5 is the id of 2
      {13, 1,     1,    2,  TRUE,     1},
      {92, 1,    33, 6249,  TRUE,    33},  // 5 portrait list
      {92, 2,    33, 6292,  TRUE,    33},  // landscape list
      {92, 2, 32769, 6304,  TRUE, 32769},
      {92, 1, 32769, 6263,  TRUE, 32769},
      {94, 1,     1, 6329,  TRUE,     1},
      {94, 2,     1, 6343,  TRUE,     1},  // 10
      {94, 2,    17, 6345,  TRUE,    17},
      {94, 2,     0,    0, FALSE,     0},  // value id 0xffff
      {89, 1,   150,  150, FALSE,   150},  // no map
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &c = cases[r];
    auto tc = MakeTestContext();
    // Has to come before the mapping calls, since they choose the list from the live orientation
    // in item 7.
    ItemSetValueById(&tc->context, 7, (ULONGLONG)(WORD)c.orientation);
    ItemRow *row = ItemFindById(&tc->context, c.id);
    EXPECT_EQ(ItemMapStoredToUi(&tc->context, row, c.stored), c.ui) << "row " << r;
    EXPECT_EQ(ItemHasUiValue(&tc->context, row, c.stored), c.has) << "row " << r;
    EXPECT_EQ(ItemMapUiToStored(&tc->context, row, c.ui), c.back) << "row " << r;
    if (c.id == 7) continue;  // writing the orientation would change the list
    ItemSetUiValue(&tc->context, row, c.ui);
    EXPECT_EQ(ItemGetValue(&tc->context, row), c.back) << "row " << r;
    EXPECT_EQ(ItemGetUiValue(&tc->context, row), c.ui) << "row " << r;
  }
  // UI values compare as 16-bit numbers; without a row values pass unchanged.
  auto tc = MakeTestContext();
  ItemRow *row = ItemFindById(&tc->context, 7);
  // 0x10000 + 2027 has 2027 in its low 16 bits, so it matches the entry for landscape and gives 2.
  EXPECT_EQ(ItemMapUiToStored(&tc->context, row, 0x10000 + 2027), 2u);
  EXPECT_EQ(ItemMapStoredToUi(&tc->context, nullptr, 42), 42u);
  EXPECT_EQ(ItemMapUiToStored(&tc->context, nullptr, 42), 42u);
  EXPECT_FALSE(ItemHasUiValue(&tc->context, nullptr, 1));
  // By symbol and by control.
  ItemSetValueById(&tc->context, 7, 2);
  EXPECT_EQ(ItemGetUiValueBySymbol(&tc->context, row->uiSymbol, nullptr), 2027u);
  // Only the item pointer is filled in; the control calls reach the value, its map and its
  // orientation through that row.
  ControlRecord control = {};
  control.item = row;
  EXPECT_EQ(CtlGetUiValue(&tc->context, &control), 2027u);
  CtlSetUiValue(&tc->context, &control, 2026);
  EXPECT_EQ(ItemGetValue(&tc->context, row), 1u);
  EXPECT_EQ(CtlGetUiValue(&tc->context, nullptr), 0u);
}

// A write marks the row as changed and sets dirty in every step, even when no flag is added. The
// row's run-time flags decide only what goes into the change-flag word and what the call returns.
TEST(ItemValues, ChangeMarksAndFlags) {
  struct Step {
    DWORD rowFlags;  // run-time flags of the written row
    DWORD before;    // change-flag word before the write
    DWORD result;    // ItemSetValue's answer
    DWORD after;
  };
  // The added part is rowFlags & 0x11f0000. If it is not zero, the call returns the whole new
  // word: 0x11234 leaves 0x10000, which joins the old 5 as 0x10005. If it is zero, the call
  // returns 0, not the old word, as in the two rows that start from 5.
  const Step steps[] = {
      {0,                  0x00000000, 0,          0x00000000},  // 0 no flags: 0
      {0x10000,            0x00000000, 0x10000,    0x00010000},
      {0x20000,            0x00010000, 0x30000,    0x00030000},  // high bits accumulate
      {0x1000000,          0x00030000, 0x1030000,  0x01030000},
      {0x80000000,         0x00000005, 0,          0x00000005},  // bit 31 adds nothing
      {0x400000,           0x00000005, 0,          0x00000005},  // 5 owned by the pages
      {0x10000 | 0x1234,   0x00000005, 0x10005,    0x00010005},  // only 0x11f0000 is added
  };
  for (size_t r = 0; r < std::size(steps); r++) {
    auto tc = MakeTestContext();
    ItemRow *row = ItemFindById(&tc->context, 12);
    row->runtimeFlags = steps[r].rowFlags;
    tc->work->changeFlags = steps[r].before;
    EXPECT_EQ(ItemSetValue(&tc->context, row, 3), steps[r].result) << "row " << r;
    EXPECT_EQ(ChangeFlagsGet(&tc->context), steps[r].after) << "row " << r;
    EXPECT_EQ(row->state & ITEM_STATE_CHANGE_MASK, ITEM_STATE_CHANGED) << "row " << r;
    EXPECT_EQ(tc->work->dirty, 1u) << "row " << r;
  }
  // The change mark replaces bits 0-1 only.
  auto tc = MakeTestContext();
  ItemRow *row = ItemFindById(&tc->context, 12);
  // Bits 0-1 start as binary 10, so an OR would leave 11. The expected 0x3fd shows that they are
  // cleared to 0x3fc first and then set to 1.
  row->state = 0x3fe;
  ItemSetValue(&tc->context, row, 1);
  EXPECT_EQ(row->state, 0x3fdu);
}

// The word holds a code in its low part and separate flags above it. Adding replaces the code but
// only if the new one is not zero: 0x80000000 keeps the code 0x22.
TEST(ItemValues, ChangeFlagsAddAndClear) {
  struct Step {
    DWORD op;  // 0 add, 1 clear
    DWORD arg;
    DWORD word;  // afterwards
  };
  const Step steps[] = {
      {0, 0x00020000, 0x00020000},  // 0
      {0, 0x00000011, 0x00020011},
      {0, 0x40000022, 0x40020022},  // a new code replaces the old one; high bits add
      {0, 0x80000000, 0xc0020022},
      {1, 0x00000022, 0xc0020000},
      {1, 0x40000000, 0x80020000},  // 5
      {0, 0x00000000, 0x00000000},  // 0 clears the whole word
  };
  // One context is shared by all steps, so each expected word builds on the step before it, and
  // the order of the table matters.
  auto tc = MakeTestContext();
  for (size_t r = 0; r < std::size(steps); r++) {
    if (steps[r].op == 0)
      EXPECT_EQ(ChangeFlagsAdd(&tc->context, steps[r].arg), steps[r].word) << "row " << r;
    else
      ChangeFlagsClear(&tc->context, steps[r].arg);
    EXPECT_EQ(ChangeFlagsGet(&tc->context), steps[r].word) << "row " << r;
  }
  // Masks of 0x10000000 and more clear the history copies too; smaller ones do not.
  for (DWORD &saved : tc->work->savedChangeFlags) saved = 0xffffffff;
  ChangeFlagsClear(&tc->context, 0x08000000);
  for (DWORD saved : tc->work->savedChangeFlags) EXPECT_EQ(saved, 0xffffffffu);
  // 0x30000000 reaches the limit, so its two bits are taken out of each history copy: 0xffffffff
  // becomes 0xcfffffff.
  ChangeFlagsClear(&tc->context, 0x30000000);
  for (DWORD saved : tc->work->savedChangeFlags) EXPECT_EQ(saved, 0xcfffffffu);
  EXPECT_EQ(ChangeFlagsAdd(nullptr, 1), 0u);
  EXPECT_EQ(ChangeFlagsGet(nullptr), 0u);
  SetFileSetLastError(&tc->context, 7);
  EXPECT_EQ(SetFileGetLastError(&tc->context), 7u);
}

// With scale type 1 a write to item 89 also writes item 90, as a full write with its own change
// mark and flags. With types 0 and 2, item 90 keeps its 100.
TEST(ItemValues, ScaleCoupling) {
  struct Case {
    ULONGLONG scaleType;
    ULONGLONG setH;
    ULONGLONG wantV;
  };
  const Case cases[] = {
      {1, 150, 150},  // 0 coupled
      {0, 150, 100},
      {2, 150, 100},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    auto tc = MakeTestContext();
    ItemSetValueById(&tc->context, 87, cases[r].scaleType);
    ItemSetValueById(&tc->context, 90, 100);
    ItemRow *v = ItemFindById(&tc->context, 90);
    // The setup write above has just marked this row as changed, so the mark is reset. The flag is
    // attached only now, so that a 0x40000 in the word can come only from the write under test.
    v->state = 0;
    v->runtimeFlags = 0x40000;
    DWORD result = ItemSetValueById(&tc->context, 89, cases[r].setH);
    EXPECT_EQ(ItemGetValueById(&tc->context, 89, nullptr), cases[r].setH) << "row " << r;
    EXPECT_EQ(ItemGetValueById(&tc->context, 90, nullptr), cases[r].wantV) << "row " << r;
    BOOL coupled = cases[r].scaleType == 1;
    EXPECT_EQ(v->state & ITEM_STATE_CHANGE_MASK, coupled ? ITEM_STATE_CHANGED : 0) << "row " << r;
    EXPECT_EQ(ChangeFlagsGet(&tc->context), coupled ? 0x40000u : 0u) << "row " << r;
    // The return value speaks for item 89 alone. In the coupled case the word holds 0x40000 from
    // item 90 while the call still returns 0, so a caller that needs both has to read the word.
    EXPECT_EQ(result, 0u) << "row " << r << ": zdmScaleH itself carries no flags";
  }
}

// The machine fixture is needed because 8-bit text depends on the code page, which the tests
// switch through the acp setting.
class ItemText : public zepttest::MachineTest {};

TEST_F(ItemText, SetAndGetByKindAndCodePage) {
  struct Case {
    const char *acp;
    WORD id;
    std::u16string text;
    std::string field;       // 8-bit fields: the bytes stored (zero-filled after)
    std::u16string read;     // ItemGetText afterwards
  };
  // The field of item 202 has 9 bytes. Eight letters plus one two-byte character would need 10, so
  // the character is dropped whole and the last byte is zero; seven letters plus that character
  // fill all 9, with no terminator.
  const Case cases[] = {
      {"1252",  202, u"abc",               "abc",                u"abc"},  // 0 9 bytes
      {"1252",  202, u"abcdefghijk",       "abcdefghi",          u"abcdefghi"},  // cut, unterminated
      {"1252",  202, u"caf\u00e9",         "caf\xe9",            u"caf\u00e9"},
      {"932",   202, u"\u3042\u3044",      "\x82\xa0\x82\xa2",   u"\u3042\u3044"},
      {"932",   202, u"abcdefgh\u3042",    "abcdefgh",           u"abcdefgh"},  // half a character never stored
      {"932",   202, u"abcdefg\u3042",     "abcdefg\x82\xa0",    u"abcdefg\u3042"},  // 5 fills exactly
      {"932",  1453, u"\u30c8\u30ec\u30a4", "\x83g\x83\x8c\x83""C", u"\u30c8\u30ec\u30a4"},  // area 2
      {"1252",  915, u"",                   "",                   u""},  // area 3
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &c = cases[r];
    ASSERT_TRUE(ZeptMachineSetSetting("acp", c.acp)) << "row " << r;
    auto tc = MakeTestContext();
    ItemRow *row = ItemFindById(&tc->context, c.id);
    DWORD size = ItemTypeGetSize(row->type);
    const BYTE *field = FieldBytes(tc->devmode, row);
    // Old bytes must not survive behind a shorter text; the 'z' filling makes any that do visible
    // in the loop below.
    std::memset((void *)field, 'z', size);
    EXPECT_EQ(ItemSetText(&tc->context, row, c.text.c_str()), field) << "row " << r;
    EXPECT_EQ(std::string((const char *)field, c.field.size()), c.field) << "row " << r;
    for (DWORD i = (DWORD)c.field.size(); i < size; i++) EXPECT_EQ(field[i], 0) << "row " << r;
    EXPECT_EQ(row->state & ITEM_STATE_CHANGE_MASK, ITEM_STATE_CHANGED) << "row " << r;
    // A field without a terminator can give one character for each byte, so the reader needs size
    // + 1 places to end the text itself.
    std::u16string buffer(size + 1, u'#');
    EXPECT_EQ(ItemGetText(&tc->context, row, buffer.data()), field) << "row " << r;
    EXPECT_EQ(std::u16string(buffer.c_str()), c.read) << "row " << r;
  }
}

TEST_F(ItemText, WideFieldsAndOtherKinds) {
  auto tc = MakeTestContext();
  ItemRow *row = ItemFindById(&tc->context, 20);  // dmFormName, 64 bytes
  // The field holds 32 wide characters, one of them kept for the terminator, so 40 are cut to 31.
  // Unlike the 8-bit fields, a wide field is stored with its terminator even when the text is too
  // long.
  std::u16string longText(40, u'w');
  const BYTE *field = FieldBytes(tc->devmode, row);
  ItemSetText(&tc->context, row, longText.c_str());
  WCHAR buffer[65];
  ItemGetText(&tc->context, row, buffer);
  EXPECT_EQ(std::u16string(buffer), std::u16string(31, u'w')) << "size / 2 - 1 characters";
  EXPECT_EQ(field[62], 0);
  EXPECT_EQ(field[63], 0);
  // An unterminated wide field is read only up to its size.
  std::memset((void *)field, 'a', 64);
  ItemGetText(&tc->context, row, buffer);
  // All 32 places are read when none holds a terminator; the buffer of 65 leaves room for the one
  // that is added.
  EXPECT_EQ(WcsLen(buffer), 32u);
  // Other kinds read "wrong"; missing arguments give null.
  ItemRow *number = ItemFindById(&tc->context, 12);
  EXPECT_NE(ItemGetText(&tc->context, number, buffer), nullptr);
  EXPECT_EQ(std::u16string(buffer), u"wrong");
  EXPECT_EQ(ItemGetText(&tc->context, nullptr, buffer), nullptr);
  EXPECT_EQ(ItemGetText(&tc->context, row, nullptr), nullptr);
  EXPECT_EQ(ItemSetText(&tc->context, nullptr, u"x"), nullptr);
  EXPECT_EQ(CtlGetText(&tc->context, 0xfffe, buffer), nullptr);
  // Text kinds take a string id; without a resource library the text is empty.
  ItemSetText(&tc->context, ItemFindById(&tc->context, 202), u"abc");
  ItemSetUiValueOrTextById(&tc->context, 202, 1234);
  // For a text item this value is the address of the field, so it is not zero even though the text
  // is empty. The next check looks at the first byte itself.
  EXPECT_EQ(ItemGetValueById(&tc->context, 202, nullptr) != 0, true);
  EXPECT_EQ(tc->devmode[kAreaBases[0] + 597], 0);
  // The same call on a number item goes through its value map: 2027 is the UI id of 2, so 2 is
  // stored.
  ItemSetUiValueOrTextById(&tc->context, 7, 2027);
  EXPECT_EQ(ItemGetValueById(&tc->context, 7, nullptr), 2u);
}

// The UI type is passed in directly, so no compiled model is needed. Where it does not suit the
// item, as with a string type on a number, the text is "wrong" and not a failure.
TEST(ItemFormat, ValueTexts) {
  struct Case {
    WORD id;
    DWORD uiType;
    ULONGLONG stored;
    DWORD language;      // zdmLanguageID
    DWORD unit;          // zdmDspUnit
    bool displayUnits;   // run-time bit 31
    DWORD size;
    std::u16string want;
  };
  // In row 0 the stored 2 maps to UI value 2027, whose string id is 13480. A stored 9 has no UI
  // value and appears as itself. Item 96 counts 1200 to the inch, so 1200 shows as 25.4 or 1.00,
  // depending on the unit.
  const Case cases[] = {
      {  7, FORMAT_UI_PICK_ONE,  2, 1, 0, false, 64, u"13480 is not string-ID"},  // 0 mapped id
      {  7, FORMAT_UI_PICK_MANY, 9, 1, 0, false, 64, u"9 is not string-ID"},
      {  7, FORMAT_UI_PICK_ONE,  2, 1, 0, false,  5, u"1348"},  // cut to the size
      { 12, FORMAT_UI_BOOLEAN,   1, 1, 0, false, 64, u""},      // strings come from resources
      { 12, FORMAT_UI_NUMERIC,  42, 1, 0, false, 64, u"42"},
      { 96, FORMAT_UI_NUMERIC, 1200, 1, 0, true, 64, u"25.4"},  // 5 tenths of a millimetre
      { 96, FORMAT_UI_NUMERIC, 1200, 1, 1, true, 64, u"1.00"},  // hundredths of an inch
      { 96, FORMAT_UI_NUMERIC, 1200, 4, 0, true, 64, u"25,4"},  // decimal comma
      { 96, FORMAT_UI_NUMERIC, 1200, 16, 1, true, 64, u"1.00"},
      {117, FORMAT_UI_NONE,      1, 1, 0, false, 64, u"文字ｽﾀﾝﾌﾟ"},
      {117, FORMAT_UI_NONE,      3, 1, 0, false, 64, u"合成"},  // 10
      {117, FORMAT_UI_NONE,      4, 1, 0, false, 64, u""},
      {118, FORMAT_UI_NONE,      5, 1, 0, false, 64, u""},
      { 12, FORMAT_UI_NONE,  0xfffb, 1, 0, false, 64, u"-5"},
      { 12, 0x20,                7, 1, 0, false, 64, u"7"},
      { 12, FORMAT_UI_STRING,    7, 1, 0, false, 64, u"wrong"},  // 15 a String node on a number
      {  4, FORMAT_UI_STRING,    7, 1, 0, false,  4, u"wro"},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &c = cases[r];
    auto tc = MakeTestContext();
    ItemSetValueById(&tc->context, 169, c.language);
    ItemSetValueById(&tc->context, 171, c.unit);
    ItemRow *row = ItemFindById(&tc->context, c.id);
    // Without this bit the number would not be converted to a display unit; the OR keeps the row's
    // other run-time flags.
    if (c.displayUnits) row->runtimeFlags |= ITEM_RUNTIME_DISPLAY_UNITS;
    ItemSetValue(&tc->context, row, c.stored);
    std::u16string buffer(c.size, u'#');
    DWORD n = ItemFormatValueTextByType(&tc->context, row, c.uiType, 0, buffer.data(), c.size);
    EXPECT_EQ(std::u16string(buffer.c_str()), c.want) << "row " << r;
    // The result is the number of characters written after any cut, without the terminator: a size
    // of 5 gives "1348" and 4.
    EXPECT_EQ(n, c.want.size()) << "row " << r;
  }
  // The text of a String node.
  auto tc = MakeTestContext();
  ItemRow *row = ItemFindById(&tc->context, 202);
  ItemSetText(&tc->context, row, u"user");
  WCHAR buffer[16];
  ItemFormatValueTextByType(&tc->context, row, FORMAT_UI_STRING, 0, buffer, 16);
  EXPECT_EQ(std::u16string(buffer), u"user");
  EXPECT_EQ(ItemFormatValueText(&tc->context, row->uiSymbol, buffer, 16), 4u);
  EXPECT_EQ(std::u16string(buffer), u"user") << "a text item without a node shows its text";
  ItemSetValueById(&tc->context, 12, 3);
  ItemFormatValueText(&tc->context, ItemFindById(&tc->context, 12)->uiSymbol, buffer, 16);
  EXPECT_EQ(std::u16string(buffer), u"3") << "without a node a number prints as it is";
  EXPECT_EQ(ItemFormatValueText(&tc->context, 0, buffer, 16), 0u);
  // Some UI values have a string id that differs from their own number; one that has none, such as
  // 2283, comes back unchanged.
  EXPECT_EQ(ItemValueStringId(2284), 261);
  EXPECT_EQ(ItemValueStringId(3228), 13652);
  EXPECT_EQ(ItemValueStringId(2283), 2283);
}

class Charsets : public zepttest::MachineTest {};

TEST_F(Charsets, FromCodePageAndAuthentication) {
  struct Case {
    const char *acp;
    DWORD value;
  };
  // The values are the program's own numbering, not the code page numbers. 0 means that the code
  // page has no entry.
  const Case cases[] = {
      {"932",  1},  // 0
      {"1252", 2},
      {"1250", 3},
      {"1253", 4},
      {"1251", 5},
      {"1254", 6},  // 5
      {"1257", 7},
      {"936",  8},
      {"950",  9},
      {"1255", 10},
      {"1256", 11},  // 10
      {"874",  12},
      {"949",  13},
      {"1258", 0},   // Vietnamese has no value
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    ASSERT_TRUE(ZeptMachineSetSetting("acp", cases[r].acp)) << "row " << r;
    EXPECT_EQ(CharsetFromCodePage(), cases[r].value) << "row " << r;
  }
  // The loop ends on 1258, which has no value, so a code page with a known result (932 gives 1) is
  // set before the items are checked.
  ASSERT_TRUE(ZeptMachineSetSetting("acp", "932"));
  auto tc = MakeTestContext();
  // Bit 1 of the mask selects item 614 and bit 0 item 613. The first call must leave 613 at 0,
  // which shows that only the selected item is written.
  AuthSetCharsetItems(&tc->context, 0x2);
  EXPECT_EQ(ItemGetValueById(&tc->context, 613, nullptr), 0u);
  EXPECT_EQ(ItemGetValueById(&tc->context, 614, nullptr), 1u);
  AuthSetCharsetItems(&tc->context, 0x1);
  EXPECT_EQ(ItemGetValueById(&tc->context, 613, nullptr), 1u);

  struct Auth {
    DWORD mode, secure;
    const char16_t *user, *password, *key;
    DWORD mask, want;
  };
  // Bit 0 stands for the user, bit 1 for the password and bit 2 for the key, each set when its
  // text is not empty. Row 3 has no user, so 7 becomes 6; in row 2 the key is filled in but secure
  // is 0, so 3 remains.
  const Auth auths[] = {
      {0, 1, u"u", u"p", u"k", 7, 0},  // 0 authentication off
      {1, 1, u"u", u"p", u"k", 7, 7},
      {1, 0, u"u", u"p", u"k", 7, 3},  // the key counts only in secure mode
      {1, 1, u"",  u"p", u"k", 7, 6},
      {1, 1, u"u", u"",  u"",  7, 1},
      {1, 1, u"u", u"p", u"k", 2, 2},  // 5 only what the mask asks
  };
  for (size_t r = 0; r < std::size(auths); r++) {
    const Auth &a = auths[r];
    auto ac = MakeTestContext();
    ItemSetValueById(&ac->context, 10354, a.mode);
    ItemSetValueById(&ac->context, 10355, a.secure);
    ItemSetText(&ac->context, ItemFindById(&ac->context, 1112), a.user);
    ItemSetText(&ac->context, ItemFindById(&ac->context, 1113), a.password);
    ItemSetText(&ac->context, ItemFindById(&ac->context, 1114), a.key);
    EXPECT_EQ(AuthGetEnteredFields(&ac->context, a.mask), a.want) << "row " << r;
  }
}

}  // namespace

}  // namespace test_item_values
