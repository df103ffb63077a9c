// The private header: its writer in each library's form (golden bytes), the area bases, the
// header readers and checks, and devmodes from outside that are short, inconsistent or of
// another origin. Every hostile buffer is allocated at exactly its length, so a read past it
// is caught by the address sanitizer.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "core/context/library_start.h"
#include "core/items/services.h"
#include "core/system/companions.h"
#include "core/system/memory.h"
#include "core/devmode/devmode_layout.h"
#include "core/devmode/paper_geometry.h"
#include "core/devmode/public_fields.h"
#include "gr64/lib/settings/render_settings.h"
#include "tests/core/item_test_context.h"
#include "ui64/pages/feature_sets.h"
#include "tests/support/library_variants.h"

namespace test_private_header {

namespace {

constexpr DWORD kPrivate = DEVMODE_PUBLIC_SIZE;  // devmode offset of the private part

// Golden private header, bytes 0-147, as the full library writes it.
const BYTE kGoldenFull[148] = {
    'Z', 'E', 'P', 'T', 0, 0, 0, 0,                                  // tag, job binder
    'z', 'e', 'p', 't', 's', 'e', 't', '.', 'i', 'n', 'i', 0, 0, 0, 0, 0,  // settings file
    '0', '1', '.', '0', '0', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,        // first version string
    '0', '1', '.', '0', '0', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,        // second version string
    'Z', 'C', 'O', 'M', 'M', 'O', 'N', 0, 5,                         // common block tag, version
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,                  // request area
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,                  // capability area
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0x5A, 0x45, 0x50, 0x54,                                          // identity
    0xF8, 0x03, 0x00, 0x00,                                          // private size 1016
    0x42, 0x01, 0x00, 0x00,                                          // version 322
    0x00, 0x00, 0xD4, 0x04, 0x64, 0x19,                              // bases 0, 1236, 6500
    0,                                                               // reserved
};
static_assert(sizeof kGoldenFull == 148);

// The same with the common block head of the graphics and service libraries.
std::vector<BYTE> GoldenEmptyBlock() {
  std::vector<BYTE> golden(kGoldenFull, kGoldenFull + sizeof kGoldenFull);
  for (DWORD i = 56; i < 65; i++) golden[i] = 0;
  return golden;
}

std::string Hex(const BYTE *p, size_t n) {
  std::string out;
  char text[4];
  for (size_t i = 0; i < n; i++) {
    snprintf(text, sizeof text, "%02x ", p[i]);
    out += text;
  }
  return out;
}

// A devmode in the driver's layout that passes every check: sizes, header, model code 148 and
// driver type 1.
std::vector<BYTE> GoodDevmode(DWORD length = DEVMODE_TOTAL_SIZE) {
  std::vector<BYTE> devmode(length < DEVMODE_BUFFER_SIZE ? DEVMODE_BUFFER_SIZE : length, 0);
  DevmodeWrite16(&devmode[DEVMODE_OFFSET_SIZE], DEVMODE_PUBLIC_SIZE);
  DevmodeWrite16(&devmode[DEVMODE_OFFSET_DRIVER_EXTRA], DEVMODE_PRIVATE_SIZE);
  DevmodeWriteHeader(devmode.data(), nullptr);
  devmode[kPrivate + ZEPTDM_OFFSET_MODEL_CODE] = 148;
  devmode[kPrivate + ZEPTDM_OFFSET_DRIVER_TYPE] = 1;
  devmode.resize(length);
  return devmode;
}

class VariantTest : public ::testing::Test {
 protected:
  void TearDown() override { DevmodeSetVariant(nullptr); }
};

TEST_F(VariantTest, FreshHeaderOfEachLibrary) {
  struct Case {
    const char *library;
    const LibraryVariants *variants;
    bool fullBlock;
  };
  const Case cases[] = {
      {"zeptui", &ui::gLibraryVariants, true},  // 0
      {"zeptgr", &gr::gLibraryVariants, false},
      {"zeptexc", &exc::gLibraryVariants, false},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    DevmodeSetVariant(cases[r].variants->devmode);
    auto tc = itemtest::MakeTestContext();
    DriverContext *c = &tc->context;
    std::fill(tc->devmode.begin(), tc->devmode.end(), 0xEE);  // the writers must set every byte
    DevmodeBufferInit(c->devmode);
    DevmodeWriteHeader(c->devmode, c);
    ZeptDMWriteCommonHeader(c);
    std::vector<BYTE> golden =
        cases[r].fullBlock ? std::vector<BYTE>(kGoldenFull, kGoldenFull + 148) : GoldenEmptyBlock();
    EXPECT_EQ(0, memcmp(c->devmode + kPrivate, golden.data(), 148))
        << cases[r].library << " row " << r << "\n got  " << Hex(c->devmode + kPrivate, 148) << "\n want "
        << Hex(golden.data(), 148);
    // Nothing else of the buffer is written.
    for (DWORD i = 0; i < DEVMODE_BUFFER_SIZE; i++)
      if (i < kPrivate || i >= kPrivate + 148) {
        ASSERT_EQ(c->devmode[i], 0) << cases[r].library << " byte " << i;
      }
    // The graphics and service libraries do not look for the companion applications.
    EXPECT_EQ(cases[r].variants->devmode->companionInstalled == CompanionNoneInstalled, !cases[r].fullBlock)
        << "row " << r;
  }
}

TEST_F(VariantTest, ChecksAcceptEveryLibrarysHeader) {
  const LibraryVariants *writers[] = {&ui::gLibraryVariants, &gr::gLibraryVariants, &exc::gLibraryVariants};
  for (size_t r = 0; r < std::size(writers); r++) {
    DevmodeSetVariant(writers[r]->devmode);
    auto tc = itemtest::MakeTestContext();
    DriverContext *c = &tc->context;
    DevmodeWrite16(c->devmode + DEVMODE_OFFSET_SIZE, DEVMODE_PUBLIC_SIZE);
    DevmodeWrite16(c->devmode + DEVMODE_OFFSET_DRIVER_EXTRA, DEVMODE_PRIVATE_SIZE);
    DevmodeWriteHeader(c->devmode, c);
    ZeptDMWriteCommonHeader(c);
    c->devmode[kPrivate + ZEPTDM_OFFSET_MODEL_CODE] = 148;
    c->devmode[kPrivate + ZEPTDM_OFFSET_DRIVER_TYPE] = 1;
    // Any library reads it: the checks do not look at the common block.
    for (size_t reader = 0; reader < std::size(writers); reader++) {
      DevmodeSetVariant(writers[reader]->devmode);
      EXPECT_EQ(DevmodeMatchesDriverVersion(c->devmode, DEVMODE_TOTAL_SIZE), 1u) << r << " read by " << reader;
      EXPECT_EQ(DevmodeMatchesDriverModel(c->devmode, DEVMODE_TOTAL_SIZE), 1u) << r << " read by " << reader;
      EXPECT_EQ(DevmodeMatchesDriverSize(c->devmode, DEVMODE_TOTAL_SIZE), 1u) << r << " read by " << reader;
    }
  }
}

TEST(DevmodeHeader, ChecksCompareWithTheDescriptor) {
  enum Change { NONE, IDENTITY, SIZE, VERSION, MODEL, DRIVER_TYPE, ALL_ZERO };
  struct Case {
    Change change;
    DWORD value;
    DWORD version, model, size;  // expected answers
  };
  const Case cases[] = {
      {NONE, 0, 1, 1, 1},  // 0
      {IDENTITY, 0x5450455B, 0, 0, 0},
      {IDENTITY, 0, 0, 0, 0},
      {SIZE, 1015, 0, 1, 0},
      {VERSION, 321, 0, 1, 1},   // an older layout of this model
      {VERSION, 250, 0, 1, 1},   // 5
      {VERSION, 323, 0, 1, 1},
      {MODEL, 147, 0, 0, 0},
      {DRIVER_TYPE, 0, 0, 0, 0},
      {DRIVER_TYPE, 2, 0, 0, 0},
      {ALL_ZERO, 0, 0, 0, 0},    // 10
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    std::vector<BYTE> devmode = GoodDevmode();
    BYTE *zeptDM = devmode.data() + kPrivate;
    switch (cases[r].change) {
      case NONE: break;
      case IDENTITY: DevmodeWrite32(zeptDM + ZEPTDM_OFFSET_IDENTITY, cases[r].value); break;
      case SIZE: DevmodeWrite32(zeptDM + ZEPTDM_OFFSET_PRIVATE_SIZE, cases[r].value); break;
      case VERSION: DevmodeWrite32(zeptDM + ZEPTDM_OFFSET_VERSION, cases[r].value); break;
      case MODEL: zeptDM[ZEPTDM_OFFSET_MODEL_CODE] = (BYTE)cases[r].value; break;
      case DRIVER_TYPE: zeptDM[ZEPTDM_OFFSET_DRIVER_TYPE] = (BYTE)cases[r].value; break;
      case ALL_ZERO: memset(zeptDM, 0, DEVMODE_PRIVATE_SIZE); break;
    }
    EXPECT_EQ(DevmodeMatchesDriverVersion(devmode.data(), DEVMODE_TOTAL_SIZE), cases[r].version) << "row " << r;
    EXPECT_EQ(DevmodeMatchesDriverModel(devmode.data(), DEVMODE_TOTAL_SIZE), cases[r].model) << "row " << r;
    EXPECT_EQ(DevmodeMatchesDriverSize(devmode.data(), DEVMODE_TOTAL_SIZE), cases[r].size) << "row " << r;
  }
  EXPECT_EQ(DevmodeMatchesDriverVersion(nullptr, DEVMODE_TOTAL_SIZE), 0u);
  EXPECT_EQ(DevmodeMatchesDriverModel(nullptr, DEVMODE_TOTAL_SIZE), 0u);
  EXPECT_EQ(DevmodeMatchesDriverSize(nullptr, DEVMODE_TOTAL_SIZE), 0u);
}

TEST(DevmodeHeader, ReadersOfTheHeaderFields) {
  std::vector<BYTE> devmode = GoodDevmode();
  EXPECT_EQ(ZeptDMGetIdentity(devmode.data(), DEVMODE_TOTAL_SIZE), 0x5450455Au);
  EXPECT_EQ(ZeptDMGetPrivateSize(devmode.data(), DEVMODE_TOTAL_SIZE), 1016u);
  EXPECT_EQ(ZeptDMGetVersion(devmode.data(), DEVMODE_TOTAL_SIZE), 322u);
  EXPECT_EQ(ZeptDMGetModelCode(devmode.data(), DEVMODE_TOTAL_SIZE), 148u);
  EXPECT_EQ(ZeptDMGetDriverType(devmode.data(), DEVMODE_TOTAL_SIZE), 1u);
  // The header sits at the devmode's own dmSize: a 3.51 public part puts it at 188.
  std::vector<BYTE> old(188 + DEVMODE_PRIVATE_SIZE, 0);
  DevmodeWrite16(&old[DEVMODE_OFFSET_SIZE], 188);
  DevmodeWrite16(&old[DEVMODE_OFFSET_DRIVER_EXTRA], DEVMODE_PRIVATE_SIZE);
  memcpy(&old[188], &devmode[kPrivate], DEVMODE_PRIVATE_SIZE);
  EXPECT_EQ(ZeptDMGetVersion(old.data(), (DWORD)old.size()), 322u);
  EXPECT_EQ(DevmodeMatchesDriverVersion(old.data(), (DWORD)old.size()), 1u);
}

TEST(DevmodeHeader, HostileDevmodesAreReadOnlyWithinTheirBytes) {
  // Each devmode is a good one changed as the row says and then cut to `length` bytes.
  struct Case {
    DWORD length;
    LONG size, extra;  // dmSize, dmDriverExtra; -1 keeps the good value
    DWORD publicBytes;
    bool hasPrivate;
    DWORD checks;  // expected answer of all three checks
  };
  const Case cases[] = {
      {1236, -1, -1, 220, true, 1},          // 0: the good devmode
      {1235, -1, -1, 220, false, 0},         // one byte short of its private part
      {220, -1, -1, 220, false, 0},          // the public part alone
      {200, -1, -1, 200, false, 0},          // shorter than its public part
      {72, -1, -1, 72, false, 0},            // just the size fields
      {71, -1, -1, 0, false, 0},             // 5: not even its size fields
      {0, -1, -1, 0, false, 0},
      {1236, 0, -1, 0, false, 0},            // dmSize 0
      {1236, 65535, -1, 220, false, 0},      // dmSize 65535
      {1236, 219, -1, 219, false, 0},        // a public size no layout has
      {1236, 221, -1, 220, false, 0},        // 10
      {1236, -1, 65535, 220, false, 0},      // dmDriverExtra larger than the buffer
      {1236, -1, 1017, 220, false, 0},       // one byte larger than the buffer
      {1236, -1, 0, 220, false, 0},          // no private part
      {1236, -1, 591, 220, true, 0},         // a private part too short for the driver type
      {1236, -1, 592, 220, true, 1},         // 15: just long enough for the checks
      {1236, 212, -1, 212, true, 0},         // the header is then read at 212: not this driver's
      {1236, 188, -1, 188, true, 0},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    std::vector<BYTE> good = GoodDevmode();
    if (cases[r].size >= 0) DevmodeWrite16(&good[DEVMODE_OFFSET_SIZE], (WORD)cases[r].size);
    if (cases[r].extra >= 0) DevmodeWrite16(&good[DEVMODE_OFFSET_DRIVER_EXTRA], (WORD)cases[r].extra);
    const DWORD length = cases[r].length;
    std::unique_ptr<BYTE[]> devmode(new BYTE[length ? length : 1]);
    memcpy(devmode.get(), good.data(), length);

    DevmodeView view;
    EXPECT_EQ(DevmodeViewOpen(devmode.get(), length, &view) == TRUE, length >= DEVMODE_SIZE_FIELDS_END) << "row " << r;
    EXPECT_EQ(view.publicBytes, cases[r].publicBytes) << "row " << r;
    EXPECT_EQ(view.privatePart != nullptr, cases[r].hasPrivate) << "row " << r;
    if (view.privatePart) {
      EXPECT_LE(view.privatePart + view.privateBytes, devmode.get() + length) << "row " << r;
    }

    EXPECT_EQ(DevmodeMatchesDriverVersion(devmode.get(), length), cases[r].checks) << "row " << r;
    EXPECT_EQ(DevmodeMatchesDriverModel(devmode.get(), length), cases[r].checks) << "row " << r;
    EXPECT_EQ(DevmodeMatchesDriverSize(devmode.get(), length), cases[r].checks) << "row " << r;
    // The readers never reach past the buffer either.
    ZeptDMGetIdentity(devmode.get(), length);
    ZeptDMGetPrivateSize(devmode.get(), length);
    ZeptDMGetVersion(devmode.get(), length);
    ZeptDMGetModelCode(devmode.get(), length);
    ZeptDMGetDriverType(devmode.get(), length);
    // A refresh of the bases writes only inside a private part that holds them.
    std::vector<BYTE> before(devmode.get(), devmode.get() + length);
    BOOL refreshed = DevmodeRefreshAreaBases(devmode.get(), length);
    EXPECT_EQ(refreshed == TRUE, cases[r].hasPrivate) << "row " << r;
    if (!refreshed && length) {
      EXPECT_EQ(0, memcmp(before.data(), devmode.get(), length)) << "row " << r;
    }
  }
  DevmodeView view;
  EXPECT_FALSE(DevmodeViewOpen(nullptr, 1236, &view));
  EXPECT_FALSE(DevmodeRefreshAreaBases(nullptr, 1236));
}

TEST(DevmodeHeader, AreaBasesAreRewrittenAfterACopyFromOutside) {
  // A stored devmode that carried other bases: the refresh puts the driver's back.
  std::vector<BYTE> devmode = GoodDevmode(DEVMODE_BUFFER_SIZE);
  const WORD foreign[3] = {100, 200, 300};
  itemtest::WriteAreaBases(devmode.data(), foreign);
  ASSERT_TRUE(DevmodeRefreshAreaBases(devmode.data(), DEVMODE_BUFFER_SIZE));
  for (int a = 0; a < 3; a++)
    EXPECT_EQ(DevmodeRead16(&devmode[DEVMODE_AREA_BASES_OFFSET + 2 * a]), itemtest::kAreaBases[a]) << "area " << a;
  // A 3.51 devmode has its private part, and so its bases, at 188.
  std::vector<BYTE> old(188 + DEVMODE_PRIVATE_SIZE, 0);
  DevmodeWrite16(&old[DEVMODE_OFFSET_SIZE], 188);
  DevmodeWrite16(&old[DEVMODE_OFFSET_DRIVER_EXTRA], DEVMODE_PRIVATE_SIZE);
  ASSERT_TRUE(DevmodeRefreshAreaBases(old.data(), (DWORD)old.size()));
  EXPECT_EQ(DevmodeRead16(&old[188 + ZEPTDM_OFFSET_AREA_BASES + 2]), 1236);
  EXPECT_EQ(DevmodeRead16(&old[188 + ZEPTDM_OFFSET_AREA_BASES + 4]), 6500);
}

TEST(DevmodeHeader, WriterAndBufferPreparation) {
  // A new buffer carries the bases and nothing else; the writer adds the fixed header and
  // leaves the job binder 0 right after the tag.
  BYTE *buffer = DevmodeBufferAlloc();
  ASSERT_NE(buffer, nullptr);
  for (int a = 0; a < 3; a++)
    EXPECT_EQ(DevmodeRead16(buffer + DEVMODE_AREA_BASES_OFFSET + 2 * a), itemtest::kAreaBases[a]) << "area " << a;
  DWORD nonZero = 0;
  for (DWORD i = 0; i < DEVMODE_BUFFER_SIZE; i++) nonZero += buffer[i] != 0;
  EXPECT_EQ(nonZero, 4u);  // 0x04D4 and 0x1964
  DevmodeWrite32(buffer + kPrivate + ZEPTDM_OFFSET_JOB_BINDER, 9);
  DevmodeWriteHeader(buffer, nullptr);
  EXPECT_EQ(0, memcmp(buffer + kPrivate, "ZEPT\0\0\0\0", 8));
  MemFree(buffer);
  DevmodeWriteHeader(nullptr, nullptr);  // nothing to write
}

TEST(DevmodeHeader, ContextAddresses) {
  auto tc = itemtest::MakeTestContext();
  DriverContext *c = &tc->context;
  EXPECT_EQ(CtxGetDevmode(c), tc->devmode.data());
  EXPECT_EQ(CtxGetPrivatePart(c), tc->devmode.data() + 220);
  EXPECT_EQ(CtxGetZeptDM(c), tc->devmode.data() + 220);
  EXPECT_EQ(DevmodeGetZeptDM(tc->devmode.data()), tc->devmode.data() + 220);
  EXPECT_EQ(DevmodeGetExtension(c), tc->devmode.data() + 1236);
  // A dmSize from outside does not move the context's private part.
  DevmodeWrite16(c->devmode + DEVMODE_OFFSET_SIZE, 188);
  EXPECT_EQ(CtxGetPrivatePart(c), tc->devmode.data() + 220);
  // A printer-area base that would end past the buffer gives no address.
  const WORD far[3] = {0, 4813, 6500};
  itemtest::WriteAreaBases(c->devmode, far);
  EXPECT_EQ(DevmodeGetExtension(c), nullptr);
  c->devmode = nullptr;
  EXPECT_EQ(CtxGetPrivatePart(c), nullptr);
  EXPECT_EQ(DevmodeGetExtension(c), nullptr);
  EXPECT_EQ(DevmodeGetZeptDM(nullptr), nullptr);
}

}  // namespace

}  // namespace test_private_header
