// The environment bytes: their defaults for a real context of each library form, the accessors
// (each touches its own byte and marks nothing changed), which bytes a merge keeps, and the
// accessors of single private fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/catalogue/item_lookup.h"
#include "core/context/context.h"
#include "core/devmode/devmode_layout.h"
#include "core/devmode/environment.h"
#include "core/items/item_values.h"
#include "core/system/companions.h"
#include "tests/core/ctx_context_support.h"
#include "tests/core/item_test_context.h"

namespace test_environment {

namespace {

using itemtest::MakeTestContext;

// Items 705 to 722 take one byte each from here, so item 722 sits at 1218 + 17 = 1235, the last
// byte of the 1236-byte exchanged part.
constexpr DWORD kEnvStart = 1218;  // devmode offset of item 705

typedef void (*EnvSetter)(DriverContext *, BYTE);
typedef BYTE (*EnvGetter)(const DriverContext *);
typedef void (*EnvFixed)(DriverContext *);

// One row ties an item number to the functions that write and read its byte. The clear and on
// pointers are either both set or both null, which lets the test check only clear before it calls
// the pair.
struct Accessors {
  WORD item;
  EnvSetter set;
  EnvGetter get;    // null when the byte has no context getter
  EnvFixed clear;   // null when it has no fixed setters
  EnvFixed on;
};

// Rows run in item order without gaps, so the row number in a failure message is the item minus
// 705: row 5 is item 710.
const Accessors kAccessors[] = {
    {705, DevmodeSetEnvQWInstalled, nullptr, DevmodeClearEnvQWInstalled, DevmodeSetEnvQWInstalledOn},  // 0
    {706, DevmodeSetEnvCallSrc, DevmodeGetEnvCallSrc, DevmodeClearEnvCallSrc, DevmodeSetEnvCallSrcOn},
    {707, DevmodeSetEnvOSKind, DevmodeGetEnvOSKind, nullptr, nullptr},
    {708, DevmodeSetEnvBatchInst, nullptr, DevmodeClearEnvBatchInst, DevmodeSetEnvBatchInstOn},
    {709, DevmodeSetEnvPrintLog, DevmodeGetEnvPrintLog, DevmodeClearEnvPrintLog, DevmodeSetEnvPrintLogOn},
    {710, DevmodeSetEnvBiDirect, DevmodeGetEnvBiDirect, DevmodeClearEnvBiDirect, DevmodeSetEnvBiDirectOn},  // 5
    {711, DevmodeSetEnvNoPermission, DevmodeGetEnvNoPermission, DevmodeClearEnvNoPermission,
     DevmodeSetEnvNoPermissionOn},
    {712, DevmodeSetEnvPresentUIMode, DevmodeGetEnvPresentUIMode, DevmodeClearEnvPresentUIMode,
     DevmodeSetEnvPresentUIModeOn},
    {713, DevmodeSetEnvBidiSupport, nullptr, DevmodeClearEnvBidiSupport, DevmodeSetEnvBidiSupportOn},
    {714, DevmodeSetEnvServerClientMode, DevmodeGetEnvServerClientMode, DevmodeClearEnvServerClientMode,
     DevmodeSetEnvServerClientModeOn},
    {715, DevmodeSetEnvUserCodeFIX, nullptr, DevmodeClearEnvUserCodeFIX, DevmodeSetEnvUserCodeFIXOn},  // 10
    {716, DevmodeSetEnvUserCodeGet, DevmodeGetEnvUserCodeGet, DevmodeClearEnvUserCodeGet,
     DevmodeSetEnvUserCodeGetOn},
    {717, DevmodeSetEnvJBInstalled, nullptr, DevmodeClearEnvJBInstalled, DevmodeSetEnvJBInstalledOn},
    {718, DevmodeSetEnvPropertyType, nullptr, DevmodeClearEnvPropertyType, DevmodeSetEnvPropertyTypeOn},
    {719, DevmodeSetEnvUserCodeDLL, nullptr, DevmodeClearEnvUserCodeDLL, DevmodeSetEnvUserCodeDLLOn},
    {720, DevmodeSetEnvTSE, DevmodeGetEnvTSE, nullptr, nullptr},  // 15
    {721, DevmodeSetEnvAdmin, DevmodeGetEnvAdmin, nullptr, nullptr},
    {722, DevmodeSetEnvBidiFunc, DevmodeGetEnvBidiFunc, nullptr, nullptr},
};

// Each row gets a fresh context, so neither bytes nor change marks from one accessor can hide or
// fake the effect of the next.
TEST(EnvironmentBytes, EachAccessorTouchesItsOwnByteAndMarksNothing) {
  ASSERT_EQ(std::size(kAccessors), 18u);
  for (size_t r = 0; r < std::size(kAccessors); r++) {
    const Accessors &a = kAccessors[r];
    auto tc = MakeTestContext();
    DriverContext *c = &tc->context;
    // The snapshot is taken before the first setter because the comparison is against what the
    // context starts with, which need not be zero.
    std::vector<BYTE> before = tc->devmode;
    // Item 710, for example, gives 1218 + 5 = 1223.
    const DWORD at = kEnvStart + (a.item - 705);
    // Compares the whole buffer with the snapshot, letting only the byte at this offset differ. A
    // failed ASSERT leaves just the lambda, so the remaining steps of the row still run.
    auto onlyThisByte = [&](BYTE value, const char *step) {
      for (DWORD i = 0; i < DEVMODE_BUFFER_SIZE; i++)
        ASSERT_EQ(tc->devmode[i], i == at ? value : before[i]) << "row " << r << " " << step << " byte " << i;
    };
    // 0x5A differs from both 0 and 1, so the later clear and on steps each have to change the byte
    // to pass.
    a.set(c, 0x5A);
    onlyThisByte(0x5A, "set");
    if (a.get) {
      EXPECT_EQ(a.get(c), 0x5A) << "row " << r;
    }
    if (a.clear) {
      a.clear(c);
      onlyThisByte(0, "clear");
      a.on(c);
      onlyThisByte(1, "on");
    }
    // The bytes are written directly: no change mark, no dirty flag.
    EXPECT_EQ(ItemFindById(c, a.item)->state & ITEM_STATE_CHANGE_MASK, 0u) << "row " << r;
    EXPECT_EQ(c->workArea->dirty, 0u) << "row " << r;
    // Reading by item number must find the same byte the accessor wrote. Rows with fixed setters
    // ended on the on step and hold 1; the others still hold 0x5A from the plain setter.
    EXPECT_EQ(ItemGetValueById(c, a.item, nullptr), a.clear ? 1u : 0x5Au) << "row " << r;
  }
  // The two fixed OS kinds.
  auto tc = MakeTestContext();
  DevmodeSetEnvOsKindOld(&tc->context);
  EXPECT_EQ(DevmodeGetEnvOSKind(&tc->context), 1);
  DevmodeSetEnvOsKindNT5(&tc->context);
  EXPECT_EQ(DevmodeGetEnvOSKind(&tc->context), 2);
  // A light context has no devmode: getters read 0, setters do nothing.
  tc->context.devmode = nullptr;
  DevmodeSetEnvTSE(&tc->context, 1);
  // There is no result to compare for these two calls; they pass by returning although the devmode
  // pointer is null.
  DevmodeSetEnvFlags(&tc->context);
  EXPECT_EQ(DevmodeGetEnvTSE(&tc->context), 0);
}

TEST(EnvironmentBytes, OnlyTheContextsOwnBytesSurviveAForeignPrivatePart) {
  // Eleven bytes are carried over by a merge; the other seven are computed again. None is ever
  // taken from the incoming devmode.
  const WORD kept[] = {706, 707, 708, 709, 710, 711, 714, 718, 720, 721, 722};
  std::vector<BYTE> devmode(DEVMODE_BUFFER_SIZE, 0);
  // The range runs past both ends of the environment: 700 to 704 and 723 to 725 must report origin
  // 0, refuse the write and read as -1.
  for (WORD item = 700; item <= 725; item++) {
    bool isKept = std::find(std::begin(kept), std::end(kept), item) != std::end(kept);
    bool isEnv = item >= 705 && item <= 722;
    EXPECT_EQ(DevmodeEnvOrigin(item), isKept ? ENV_KEPT : isEnv ? ENV_RECOMPUTED : 0) << "item " << item;
    // The low byte of the item number serves as the value, so 706 writes 0xC2. Recomputed items
    // refuse the write just as items outside the environment do.
    EXPECT_EQ(DevmodeWriteEnvByte(devmode.data(), item, (BYTE)item) == TRUE, isKept) << "item " << item;
    // A kept byte comes back unsigned, 194 for item 706, so it cannot be confused with the -1 that
    // means the item is not carried over.
    EXPECT_EQ(DevmodeReadEnvByte(devmode.data(), item), isKept ? (LONG)(BYTE)item : -1) << "item " << item;
  }
  EXPECT_EQ(DevmodeReadEnvByte(nullptr, 706), -1);
  EXPECT_FALSE(DevmodeWriteEnvByte(nullptr, 706, 1));

  // The context's environment put back over a private part from elsewhere.
  auto tc = MakeTestContext();
  DriverContext *c = &tc->context;
  // Values 1 to 18 are all different, so a byte restored to the wrong position would show.
  for (WORD k = 0; k < 18; k++) tc->devmode[kEnvStart + k] = (BYTE)(k + 1);
  // The copy must be made before the fill below, which also overwrites the environment bytes at
  // the end of the private part.
  std::vector<BYTE> saved = tc->devmode;
  memset(c->devmode + DEVMODE_PUBLIC_SIZE, 0x77, DEVMODE_PRIVATE_SIZE);  // a foreign private part
  // Unlike the single-byte writer above, this restores all eighteen bytes, including the seven
  // that a merge computes again.
  DevmodeCopyEnvBytes(c->devmode, saved.data());
  for (WORD k = 0; k < 18; k++) EXPECT_EQ(tc->devmode[kEnvStart + k], k + 1) << "byte " << k;
  // The byte just before the environment keeps the foreign fill, so the copy does not start too
  // early.
  EXPECT_EQ(tc->devmode[kEnvStart - 1], 0x77);
}

// Raw devmode accessors and numbered items are played against each other: what one side writes,
// the other reads, so both must agree on offset and width.
TEST(PrivateFields, AccessorsAddressTheirItems) {
  auto tc = MakeTestContext();
  DriverContext *c = &tc->context;
  BYTE *d = c->devmode;
  DevmodeSetFrontFunc(d, 0x12345678);
  EXPECT_EQ(ItemGetValueById(c, 348, nullptr), 0x12345678u);
  // The accessor handles the whole word while the item stands for a single bit of it, so mask 1 <<
  // 13 reads as 1 through item 166.
  DevmodeSetQualityFunc(d, 1u << 13);
  EXPECT_EQ(ItemGetValueById(c, 166, nullptr), 1u);  // zdmQualityFuncTextBitmapSupport
  EXPECT_EQ(DevmodeGetQualityFunc(d), 1u << 13);
  DevmodeSetHidden2Func(d, 1u << 7);
  EXPECT_EQ(ItemGetValueById(c, 454, nullptr), 1u);  // zdmHidden2Func7
  EXPECT_EQ(DevmodeGetHidden2Func(d), 1u << 7);
  DevmodeSetLockPrnMethod(d, 3);
  EXPECT_EQ(ItemGetValueById(c, 689, nullptr), 3u);
  ItemSetValueById(c, 91, 4);
  EXPECT_EQ(DevmodeGetNUPPOSTKind(d), 4);
  // The opposite direction: writing 1 to the item sets bit 1 of the field, so the accessor returns
  // 2.
  ItemSetValueById(c, 235, 1);  // the second machine-type bit
  EXPECT_EQ(DevmodeGetMachineTypeBits(d), 2);
  ItemSetValueById(c, 15, 2);
  EXPECT_EQ(DevmodeGetColor(d), 2);
  // Read again after all the other writes, to show that none of them spilled into these two
  // fields.
  EXPECT_EQ(DevmodeGetFrontFunc(d), 0x12345678u);
  EXPECT_EQ(DevmodeGetLockPrnMethod(d), 3);
  EXPECT_EQ(DevmodeGetFrontFunc(nullptr), 0u);
  DevmodeSetFrontFunc(nullptr, 1);
}

// The setter copies one bit from the same position in flags into the word, setting or clearing it,
// and leaves the other bits alone. Row 3 starts from 4, takes bit 1 out of flags 3 and ends at 6;
// row 4 finds bit 1 clear in flags 1 and so clears it in the word.
TEST(PrivateFields, SupportFunc2SelectBitsOneAtATime) {
  struct Case {
    DWORD word, bit, flags, after;
  };
  const Case cases[] = {
      {0x00000000, 0, 0x1, 0x00000001},  // 0
      {0x00000000, 0, 0x2, 0x00000000},  // only bit 0 is taken
      {0xffffffff, 0, 0x0, 0xfffffffe},
      {0x00000004, 1, 0x3, 0x00000006},
      {0xffffffff, 1, 0x1, 0xfffffffd},
      {0x00000000, 2, 0x4, 0x00000000},  // 5: other bits are not set this way
  };
  auto tc = MakeTestContext();
  for (size_t r = 0; r < std::size(cases); r++) {
    // The full word is written first, so rows can share one context without inheriting the
    // previous result.
    DevmodeWrite32(tc->devmode.data() + 1020, cases[r].word);
    DevmodeSetSupportFunc2SelectBit(tc->devmode.data(), cases[r].bit, cases[r].flags);
    EXPECT_EQ(DevmodeGetSupportFunc2Select(tc->devmode.data()), cases[r].after) << "row " << r;
    // Item 562 is bit 0 of the same word: for row 3 the word is 6 and the item reads 0.
    EXPECT_EQ(ItemGetValueById(&tc->context, 562, nullptr), cases[r].after & 1) << "row " << r;
  }
}

TEST(PrivateFields, ResolutionFieldsAndBalanceMacro) {
  auto tc = MakeTestContext();
  DriverContext *c = &tc->context;
  DevmodeSetPrintQuality(c, 600);
  DevmodeSetYResolution(c, 1200);
  // A negative value checks that the field is signed and comes back as -3, not as 65533.
  DevmodeSetDstResolutionW(c, -3);
  DevmodeSetDstResolutionH(c, 400);
  EXPECT_EQ(DevmodeGetPrintQuality(c), 600);
  EXPECT_EQ(ItemGetValueById(c, 17, nullptr), 1200u);
  EXPECT_EQ(DevmodeGetDstResolutionW(c), -3);
  EXPECT_EQ(DevmodeGetDstResolutionH(c), 400);
  // The setters go through the item setter, which marks the items changed.
  for (WORD id : {14, 17, 38, 39}) EXPECT_EQ(ItemFindById(c, id)->state & ITEM_STATE_CHANGE_MASK, ITEM_STATE_CHANGED) << id;
  EXPECT_EQ(DevmodeGetForcedResolution(c), 0u);

  struct Case {
    LONG dpi;
    BYTE userMacro, before, after;
  };
  // The resolution is matched exactly, not by range: 400 and 600 give 17, while 599, which lies
  // between them, gives 18, as do 0 and 1200.
  const Case cases[] = {
      {200, 0, 0, 17},  // 0
      {300, 0, 0, 17},
      {400, 0, 0, 17},
      {600, 0, 0, 17},
      {1200, 0, 0, 18},
      {0, 0, 0, 18},     // 5
      {599, 0, 0, 18},
      {600, 1, 5, 5},    // a user macro keeps its value
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    // Both items are set anew in each row because the context is shared. A nonzero item 176 makes
    // the call leave item 178 as it was, which is why the last row expects its own starting value
    // of 5.
    ItemSetValueById(c, 176, cases[r].userMacro);
    ItemSetValueById(c, 178, cases[r].before);
    DevmodeSetBalanceMacro(c, cases[r].dpi);
    EXPECT_EQ(ItemGetValueById(c, 178, nullptr), cases[r].after) << "row " << r;
  }
}

TEST(PrivateFields, DefaultOtherTextByDriverType) {
  struct Case {
    BYTE driverType;
    const char *text;
  };
  const Case cases[] = {
      {0, "A203050207d014"},  // 0
      {1, "A202050207d014"},
      {2, "A202050207d014"},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    auto tc = MakeTestContext();
    DriverContext *c = &tc->context;
    ItemSetValueById(c, 242, cases[r].driverType);
    // Fills all 33 bytes of the field with nonzero data, so anything the default text failed to
    // overwrite would remain visible.
    std::vector<BYTE> junk(33, 'x');
    // A text item takes the address of its bytes, passed as an integer, in place of a number.
    ItemSetValueById(c, 10274, (ULONGLONG)(ULONG_PTR)junk.data());
    DevmodeSetDefaultOtherText(c);
    ItemRow *row = ItemFindById(c, 10274);
    const BYTE *field = ItemGetAddress(c, row);
    ASSERT_NE(field, nullptr);
    // 1236 + 249 = 1485, which is beyond the exchanged part of the devmode.
    EXPECT_EQ(field, tc->devmode.data() + 1236 + 249) << "row " << r;  // in the printer-level area
    // The default text has 14 characters, so the other 19 bytes of the field must have been
    // cleared to zero.
    std::vector<BYTE> want(33, 0);
    memcpy(want.data(), cases[r].text, strlen(cases[r].text));
    EXPECT_EQ(std::vector<BYTE>(field, field + 33), want) << "row " << r;
    EXPECT_EQ(row->state & ITEM_STATE_CHANGE_MASK, ITEM_STATE_CHANGED) << "row " << r;
  }
}

// The defaults on a real context of the printer, for each library's companion test.
class EnvironmentDefaults : public ctxtest::ContextTest {
 protected:
  // The variant is set without reference to a context, so it outlives the contexts made here.
  // Resetting it keeps the form without companions from leaking into later tests.
  void TearDown() override {
    DevmodeSetVariant(nullptr);
    ContextTest::TearDown();
  }
  // Creates the key if needed and overwrites the value. A failed ASSERT returns from this helper
  // only, so the calling test carries on.
  static void Register(const char16_t *key, const char16_t *value, DWORD data) {
    HKEY k = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExW(HKEY_LOCAL_MACHINE, key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k,
                                             nullptr));
    ASSERT_EQ(ERROR_SUCCESS, RegSetValueExW(k, value, 0, REG_DWORD, (const BYTE *)&data, sizeof data));
    RegCloseKey(k);
  }
};

TEST_F(EnvironmentDefaults, DevmodeSetEnvFlags) {
  struct Case {
    const char16_t *printer;
    bool lookForCompanions;  // the interface library's form
    DWORD jobBinder, preview;  // registered values, 0: none
    BYTE uiModeChange, logCodeUse;
    BYTE env[18];  // 705-722 afterwards
  };
  // Row 1 registers both values and gets 705 and 717 set; row 2 has the same registrations but
  // does not look, so both stay 0. Row 3 shows that the Preview value alone sets 705, and that the
  // two item flags turn on 712 and 715. Row 4 differs from row 0 only in the client printer, which
  // sets 714.
  const Case cases[] = {
      // printer                   look   jb  qw  36 10002  705 706 707 708 709 710 711 712 713 714 715 716 717 718 719 720 721 722
      {prntest::kPrinter,          true,  0,  0,  0, 0,    {0,  1,  2,  1,  0,  0,  0,  0,  1,  0,  0,  0,  0,  0,  0,  0,  1,  0x33}},  // 0
      {prntest::kPrinter,          true,  3,  1,  0, 0,    {1,  1,  2,  1,  0,  0,  0,  0,  1,  0,  0,  0,  1,  0,  0,  0,  1,  0x33}},
      {prntest::kPrinter,          false, 3,  1,  0, 0,    {0,  1,  2,  1,  0,  0,  0,  0,  1,  0,  0,  0,  0,  0,  0,  0,  1,  0x33}},
      {prntest::kPrinter,          true,  0,  7,  1, 1,    {1,  1,  2,  1,  0,  0,  0,  1,  1,  0,  1,  0,  0,  0,  0,  0,  1,  0x33}},
      {prntest::kClientPrinter,    true,  0,  0,  0, 0,    {0,  1,  2,  1,  0,  0,  0,  0,  1,  1,  0,  0,  0,  0,  0,  0,  1,  0x33}},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &k = cases[r];
    // Both values are written in every row, even as 0, because otherwise the registration of an
    // earlier row would still be found. A stored 0 counts as not installed.
    Register(u"Software\\ZORVA\\Plexavine\\JobBinder", u"INSTALL_COUNT", k.jobBinder);
    Register(u"Software\\ZORVA\\Plexavine\\Preview", u"VERSION", k.preview);
    // Static storage keeps the structure valid after the loop body ends, as the variant stays
    // selected until the next row or TearDown replaces it.
    static constexpr DevmodeVariant kNone = {ZeptDMWriteCommonBlockEmpty, CompanionNoneInstalled, 0,
                                                 nullptr, nullptr, nullptr, nullptr};
    DevmodeSetVariant(k.lookForCompanions ? nullptr : &kNone);
    HANDLE printer = Open(k.printer);
    DriverContext *c = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
    ASSERT_NE(c, nullptr) << "row " << r;
    // Whatever the bytes held before, each is written except 722.
    memset(c->devmode + kEnvStart, 0x33, 18);
    // These two items are inputs to the call below, so they must be set after the context exists
    // and before the flags are computed.
    ItemSetValueById(c, 36, k.uiModeChange);
    ItemSetValueById(c, 10002, k.logCodeUse);
    DevmodeSetEnvFlags(c);
    // The 0x33 expected for item 722 is the fill value itself, which proves that the call left
    // that byte alone.
    for (int b = 0; b < 18; b++) EXPECT_EQ(c->devmode[kEnvStart + b], k.env[b]) << "row " << r << " item " << 705 + b;
    CtxFree(c, CTX_RELEASE_FREE);
    ClosePrinter(printer);
  }
}

}  // namespace

}  // namespace test_environment
