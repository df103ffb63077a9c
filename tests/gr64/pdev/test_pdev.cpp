// The Pdev's life on the test printer: enabling with and without a devmode, the module handle,
// the validity test every hook applies (a damaged, stray or disabled Pdev is refused without
// being read), the hooks still to be built, completing, resetting and disabling.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "tests/gr64/pdev_test_support.h"

namespace test_pdev {

namespace {

using pdevtest::Enabled;
using pdevtest::PdevTest;

// Every hook called with a Pdev (through a surface where the hook takes one), as the engine
// would; each answers whether it reported success.
struct HookCall {
  const char *name;
  std::function<bool(Pdev *)> call;
};

SURFOBJ SurfaceOf(Pdev *pdev) {
  SURFOBJ so = {};
  so.dhpdev = reinterpret_cast<DHPDEV>(pdev);
  return so;
}
DHPDEV Dh(Pdev *pdev) { return reinterpret_cast<DHPDEV>(pdev); }

// The hooks built here, checking their Pdev the same way.
const HookCall kBuiltHooks[] = {
    {"DrvTextOut", [](Pdev *p) {
       SURFOBJ s = SurfaceOf(p);
       return DrvTextOut(&s, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0) != 0;
     }},
    {"DrvStartDoc", [](Pdev *p) { SURFOBJ s = SurfaceOf(p); return DrvStartDoc(&s, (LPWSTR)u"Doc", 1) != 0; }},
    {"DrvIcmCreateColorTransform", [](Pdev *p) {
       return DrvIcmCreateColorTransform(Dh(p), nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0) != nullptr;
     }},
    {"DrvIcmDeleteColorTransform", [](Pdev *p) { return DrvIcmDeleteColorTransform(Dh(p), nullptr) != 0; }},
    {"DrvEndDoc", [](Pdev *p) { SURFOBJ s = SurfaceOf(p); return DrvEndDoc(&s, 0) != 0; }},
    {"DrvStartPage", [](Pdev *p) { SURFOBJ s = SurfaceOf(p); return DrvStartPage(&s) != 0; }},
    {"DrvSendPage", [](Pdev *p) { SURFOBJ s = SurfaceOf(p); return DrvSendPage(&s) != 0; }},
    {"DrvResetPDEV", [](Pdev *p) { return DrvResetPDEV(Dh(p), Dh(p)) != 0; }},
    {"DrvEnableSurface", [](Pdev *p) { return DrvEnableSurface(Dh(p)) != nullptr; }},
    {"DrvStartBanding", [](Pdev *p) { SURFOBJ s = SurfaceOf(p); POINTL o; return DrvStartBanding(&s, &o) != 0; }},
    {"DrvNextBand", [](Pdev *p) { SURFOBJ s = SurfaceOf(p); POINTL o; return DrvNextBand(&s, &o) != 0; }},
    {"DrvQueryFont", [](Pdev *p) { ULONG_PTR id = 5; return DrvQueryFont(Dh(p), 0, 0, &id) != nullptr || id != 0; }},
    {"DrvQueryFontData", [](Pdev *p) { return DrvQueryFontData(Dh(p), nullptr, 0, 0, nullptr, nullptr, 0) != LONG(FD_ERROR); }},
    {"DrvQueryFontTree", [](Pdev *p) { ULONG_PTR id = 5; return DrvQueryFontTree(Dh(p), 0, 0, 2, &id) != nullptr || id != 0; }},
    {"DrvEscape", [](Pdev *p) { SURFOBJ s = SurfaceOf(p); return DrvEscape(&s, 122, 0, nullptr, 0, nullptr) != 0; }},
    {"DrvBitBlt", [](Pdev *p) {
       SURFOBJ s = SurfaceOf(p);
       return DrvBitBlt(&s, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0xCCCC) != 0;
     }},
    {"DrvCopyBits", [](Pdev *p) { SURFOBJ s = SurfaceOf(p); return DrvCopyBits(&s, nullptr, nullptr, nullptr, nullptr, nullptr) != 0; }},
    {"DrvRealizeBrush", [](Pdev *p) {
       SURFOBJ s = SurfaceOf(p);
       return DrvRealizeBrush(nullptr, &s, nullptr, nullptr, nullptr, 0) != 0;
     }},
    {"DrvStrokePath", [](Pdev *p) {
       SURFOBJ s = SurfaceOf(p);
       // A bad Pdev gives DDI_ERROR to the path hooks.
       return DrvStrokePath(&s, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0) == TRUE;
     }},
    {"DrvFillPath", [](Pdev *p) {
       SURFOBJ s = SurfaceOf(p);
       return DrvFillPath(&s, nullptr, nullptr, nullptr, nullptr, 0, 0) == TRUE;
     }},
    {"DrvStrokeAndFillPath", [](Pdev *p) {
       SURFOBJ s = SurfaceOf(p);
       return DrvStrokeAndFillPath(&s, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0) ==
              TRUE;
     }},
    {"DrvStretchBlt", [](Pdev *p) {
       SURFOBJ s = SurfaceOf(p);
       return DrvStretchBlt(&s, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0) != 0;
     }},
    {"DrvStretchBltROP", [](Pdev *p) {
       SURFOBJ s = SurfaceOf(p);
       return DrvStretchBltROP(&s, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0,
                               nullptr, 0xCCCC) != 0;
     }},
};

TEST_F(PdevTest, EnabledPdevHoldsItsSignaturesAndSettings) {
  Enabled e = Enable();
  ASSERT_NE(nullptr, e.pdev);
  Pdev *p = e.pdev;
  EXPECT_EQ(PdevSignature, p->signature);
  EXPECT_EQ(PdevSignature, p->signatureEnd);
  EXPECT_TRUE(PdevIsValid(p));
  EXPECT_EQ(printer, p->printer);
  EXPECT_EQ(printer, p->stream.printer);
  EXPECT_EQ(pdevtest::TestModule(), p->module);
  EXPECT_NE(nullptr, p->context);
  EXPECT_NE(nullptr, p->pool);
  EXPECT_NE(nullptr, p->clipCache);
  EXPECT_NE(nullptr, p->palette);
  EXPECT_EQ(nullptr, p->devmode) << "no devmode, no copy";
  EXPECT_EQ(0u, p->flags);
  EXPECT_EQ(0u, p->pageCount);
  EXPECT_GT(p->osVersion.dwMajorVersion, 0u);
  EXPECT_STREQ("zeptout.DLL", zepttest::Narrow(p->outputLibrary ? p->outputLibrary : u"").c_str());
  // The stream's links lead back to this Pdev.
  EXPECT_EQ(&p->flags, p->stream.pdev.flags);
  EXPECT_EQ(&p->pageCount, p->stream.pdev.pageCount);
  EXPECT_EQ(&p->settings.jobBinderBit, p->stream.pdev.jobBinder);
  EXPECT_EQ(p->pool, p->stream.pdev.pool);
  EXPECT_EQ(&p->commands, p->stream.pdev.commands);
  EXPECT_EQ(p, p->commands.owner);
  // The command templates find the named strings' rows through the Pdev, before any escape 122.
  WORD stringId = 0;
  ASSERT_NE(nullptr, p->commands.namedStringId);
  EXPECT_TRUE(p->commands.namedStringId(p->commands.owner, 733, &stringId));
  EXPECT_EQ(15001, stringId);
  EXPECT_FALSE(p->commands.namedStringId(p->commands.owner, 999, &stringId));
  EXPECT_NE(nullptr, p->commands.loadString);
  // Stream blocks come from the Pdev's pool.
  void *block = p->stream.pdev.poolAlloc(p->stream.pdev.pool, 64);
  ASSERT_NE(nullptr, block);
  p->stream.pdev.poolFree(p->stream.pdev.pool, block);
}

TEST_F(PdevTest, DevmodeIsCopiedIntoThePool) {
  std::vector<BYTE> devmode = DefaultDevmode();
  ASSERT_EQ(size_t(DEVMODE_TOTAL_SIZE), devmode.size());
  Enabled e = Enable(reinterpret_cast<const DEVMODEW *>(devmode.data()));
  ASSERT_NE(nullptr, e.pdev);
  ASSERT_NE(nullptr, e.pdev->devmode);
  EXPECT_NE(devmode.data(), e.pdev->devmode);
  EXPECT_EQ(0, memcmp(devmode.data(), e.pdev->devmode, devmode.size()));
}

TEST_F(PdevTest, NoModuleHandleNoPdev) {
  LibProcessDetach();  // forgets the module handle
  EXPECT_EQ(nullptr, Enable().pdev);
  LibProcessAttach(nullptr, &gr::gLibraryVariants);
  EXPECT_EQ(nullptr, Enable().pdev);
}

TEST_F(PdevTest, PrinterWithoutModelGivesNoPdev) {
  ASSERT_TRUE(DeleteFileW(prntest::InDriverFolder(u"zept148.zmd").c_str()));
  EXPECT_EQ(nullptr, Enable().pdev);
}

// A Pdev whose first or last word was overwritten, one freed by DrvDisablePDEV, a copy of a
// live Pdev at another address, and null all fail every hook with ERROR_INVALID_PARAMETER.
TEST_F(PdevTest, EveryHookRefusesAnInvalidPdev) {
  Enabled e = Enable();
  ASSERT_NE(nullptr, e.pdev);
  Pdev *p = e.pdev;
  Enabled gone = Enable();
  ASSERT_NE(nullptr, gone.pdev);
  DrvDisablePDEV(Dh(gone.pdev));
  std::vector<BYTE> copy(reinterpret_cast<BYTE *>(p), reinterpret_cast<BYTE *>(p) + sizeof(Pdev));

  struct Case {
    const char *what;
    std::function<Pdev *()> pdev;
    std::function<void()> undo;
  };
  const Case cases[] = {
      {"last word", [&] { p->signatureEnd ^= 1; return p; }, [&] { p->signatureEnd ^= 1; }},
      {"first word", [&] { p->signature = 0; return p; }, [&] { p->signature = PdevSignature; }},
      {"disabled", [&] { return gone.pdev; }, [] {}},
      {"copy", [&] { return reinterpret_cast<Pdev *>(copy.data()); }, [] {}},
      {"null", [] { return nullptr; }, [] {}},
  };
  for (size_t c = 0; c < std::size(cases); c++) {
    for (const HookCall &hook : kBuiltHooks) {
      Pdev *bad = cases[c].pdev();
      SetLastError(0xDEADBEEF);
      bool ok = hook.call(bad);
      cases[c].undo();
      EXPECT_FALSE(ok) << cases[c].what << ": " << hook.name;
      EXPECT_EQ(DWORD(ERROR_INVALID_PARAMETER), GetLastError()) << cases[c].what << ": " << hook.name;
    }
    // Hooks without a result leave the Pdev alone.
    Pdev *bad = cases[c].pdev();
    SetLastError(0xDEADBEEF);
    DrvCompletePDEV(Dh(bad), reinterpret_cast<HDEV>(ULONG_PTR(0x1234)));
    EXPECT_EQ(DWORD(ERROR_INVALID_PARAMETER), GetLastError()) << cases[c].what;
    SetLastError(0xDEADBEEF);
    DrvDisablePDEV(Dh(bad));
    EXPECT_EQ(DWORD(ERROR_INVALID_PARAMETER), GetLastError()) << cases[c].what;
    cases[c].undo();
  }
  // Nothing was freed or changed.
  EXPECT_TRUE(PdevIsValid(p));
  EXPECT_EQ(nullptr, p->hdev);
  EXPECT_NE(nullptr, p->context);
}

TEST_F(PdevTest, FixedAnswersNeedNoPdev) {
  EXPECT_EQ(ULONG(FO_GLYPHBITS), DrvGetGlyphMode(nullptr, nullptr));
  EXPECT_EQ(ULONG(DCR_HALFTONE), DrvDitherColor(nullptr, 0, 0x123456, nullptr));
}

TEST_F(PdevTest, CompleteStoresTheDevice) {
  Enabled e = Enable();
  ASSERT_NE(nullptr, e.pdev);
  HDEV hdev = reinterpret_cast<HDEV>(ULONG_PTR(0x4242));
  DrvCompletePDEV(Dh(e.pdev), hdev);
  EXPECT_EQ(hdev, e.pdev->hdev);
}

TEST_F(PdevTest, DisableFreesAndForgets) {
  Enabled e = Enable();
  ASSERT_NE(nullptr, e.pdev);
  Pdev *p = e.pdev;
  DrvDisablePDEV(Dh(p));
  EXPECT_FALSE(PdevIsValid(p));  // looked up, not read
  // The context went back to the cache.
  EXPECT_EQ(1u, CachedCount(2));
}

TEST_F(PdevTest, ResetBeforeTheDocumentChangesNothing) {
  Enabled a = Enable(), b = Enable();
  ASSERT_NE(nullptr, a.pdev);
  ASSERT_NE(nullptr, b.pdev);
  a.pdev->pageCount = 3;
  a.pdev->jobId = 9;
  EXPECT_TRUE(DrvResetPDEV(Dh(a.pdev), Dh(b.pdev)));
  EXPECT_EQ(0u, b.pdev->pageCount);
  EXPECT_EQ(0u, b.pdev->jobId);
  EXPECT_EQ(0u, a.pdev->flags);
  EXPECT_EQ(0u, b.pdev->flags);
}

// In the middle of a job the new Pdev takes the page counter, the job, the open channel, the
// job name, the colour transforms and the glyph generation; both are marked carried over.
TEST_F(PdevTest, ResetMidJobHandsTheJobOver) {
  Enabled a = Enable(), b = Enable();
  ASSERT_NE(nullptr, a.pdev);
  ASSERT_NE(nullptr, b.pdev);
  Pdev *old = a.pdev, *p = b.pdev;
  old->flags |= PDEV_DOCUMENT_OPEN | PDEV_PAGE_OPEN;
  old->pageCount = 2;
  old->jobId = 17;
  old->stream.channel.handle = reinterpret_cast<HANDLE>(ULONG_PTR(0x5150));
  old->filter.inUse = 1;
  old->filter.ops = reinterpret_cast<FilterOps *>(ULONG_PTR(0x6160));
  static const char kName[] = "Report";
  old->jobName = static_cast<LPSTR>(PoolAlloc(old->pool, sizeof kName));
  memcpy(old->jobName, kName, sizeof kName);
  old->jobNameLength = SHORT(strlen(kName));
  old->colorTransforms[1].transform = reinterpret_cast<HANDLE>(ULONG_PTR(0x7170));
  old->glyphs.generation = 41;
  ASSERT_TRUE(GlyphCacheInsert(old, 5, 1, 41, 'A', 2));

  ASSERT_TRUE(DrvResetPDEV(Dh(old), Dh(p)));
  EXPECT_EQ(2u, p->pageCount);
  EXPECT_EQ(17u, p->jobId);
  EXPECT_EQ(DWORD(PDEV_DOCUMENT_OPEN | PDEV_JOB_CARRIED_OVER), p->flags);
  EXPECT_TRUE(old->flags & PDEV_JOB_CARRIED_OVER);
  EXPECT_EQ(old->stream.channel.handle, p->stream.channel.handle);
  EXPECT_EQ(1u, p->filter.inUse);
  EXPECT_EQ(old->filter.ops, p->filter.ops);
  ASSERT_NE(nullptr, p->jobName);
  EXPECT_NE(old->jobName, p->jobName) << "a copy in the new pool";
  EXPECT_EQ(std::string(kName), std::string(p->jobName, size_t(p->jobNameLength)));
  EXPECT_EQ(reinterpret_cast<HANDLE>(ULONG_PTR(0x7170)), p->colorTransforms[1].transform);
  EXPECT_EQ(nullptr, old->colorTransforms[1].transform);
  EXPECT_EQ(42, p->glyphs.generation) << "the old cache was flushed";
  EXPECT_FALSE(GlyphCacheLookup(old, 5, 1, 41, 'A', 2));
  EXPECT_EQ(p->stream.head, p->stream.tail);
  EXPECT_EQ(0u, p->stream.buffered);
}

// The flags the new Pdev takes from the old one: the open document and a failed write (a
// document that lost bytes stays cut off on the channel it hands over), not an open page.
TEST_F(PdevTest, ResetCarriesTheDocumentAndWriteFailedFlags) {
  struct Row {
    DWORD old, want;
  };
  const Row kRows[] = {
      {PDEV_DOCUMENT_OPEN, PDEV_DOCUMENT_OPEN | PDEV_JOB_CARRIED_OVER},
      {PDEV_DOCUMENT_OPEN | PDEV_WRITE_FAILED, PDEV_DOCUMENT_OPEN | PDEV_WRITE_FAILED | PDEV_JOB_CARRIED_OVER},
      {PDEV_DOCUMENT_OPEN | PDEV_PAGE_OPEN | PDEV_WRITE_FAILED,
       PDEV_DOCUMENT_OPEN | PDEV_WRITE_FAILED | PDEV_JOB_CARRIED_OVER},
      {PDEV_WRITE_FAILED, 0},  // no document: nothing is handed over
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    Enabled a = Enable(), b = Enable();
    ASSERT_NE(nullptr, a.pdev) << "row " << i;
    ASSERT_NE(nullptr, b.pdev) << "row " << i;
    a.pdev->flags = kRows[i].old;
    ASSERT_TRUE(DrvResetPDEV(Dh(a.pdev), Dh(b.pdev))) << "row " << i;
    EXPECT_EQ(kRows[i].want, b.pdev->flags) << "row " << i;
    DrvDisablePDEV(Dh(a.pdev));
    DrvDisablePDEV(Dh(b.pdev));
  }
}

// A Pdev made by the reset takes the job strings the old context was given, raster-only or not:
// the job start it repeats carries them.
TEST_F(PdevTest, ResetTakesTheJobStrings) {
  for (SHORT rasterOnly : {0, 1}) {
    Enabled a = Enable(), b = Enable();
    ASSERT_NE(nullptr, a.pdev);
    ASSERT_NE(nullptr, b.pdev);
    ASSERT_NE(a.pdev->context, b.pdev->context);
    a.pdev->flags |= PDEV_DOCUMENT_OPEN;
    static const char kOwner[64] = "Owner";  // the item copies its whole field
    ItemSetValueById(a.pdev->context, 204, reinterpret_cast<ULONG_PTR>(kOwner));  // zdmOwnerName
    ItemSetValueById(a.pdev->context, 232, 3);                                    // zdmTelLine
    b.pdev->settings.rasterOnly = rasterOnly;
    static const char kNone[64] = "";
    ItemSetValueById(b.pdev->context, 204, reinterpret_cast<ULONG_PTR>(kNone));
    ItemSetValueById(b.pdev->context, 232, 0);
    ASSERT_TRUE(DrvResetPDEV(Dh(a.pdev), Dh(b.pdev)));
    const char *owner = reinterpret_cast<const char *>(ItemGetValueById(b.pdev->context, 204, nullptr));
    ASSERT_NE(nullptr, owner);
    EXPECT_EQ(std::string(kOwner), std::string(owner)) << rasterOnly;
    EXPECT_EQ(3u, ItemGetValueById(b.pdev->context, 232, nullptr)) << rasterOnly;
    DrvDisablePDEV(Dh(a.pdev));
    DrvDisablePDEV(Dh(b.pdev));
  }
}

TEST(PoolTest, BlocksLinkedFreedAndDestroyed) {
  Pool *pool = PoolCreate();
  ASSERT_NE(nullptr, pool);
  EXPECT_EQ(nullptr, pool->first);
  void *a = PoolAlloc(pool, 16);
  void *b = PoolAlloc(pool, 0);
  void *c = PoolAlloc(pool, 100);
  ASSERT_TRUE(a && b && c);
  memset(a, 0x11, 16);
  memset(c, 0x33, 100);
  // Sizes whose block would not fit an address are refused.
  EXPECT_EQ(nullptr, PoolAlloc(pool, SIZE_T(-1)));
  EXPECT_EQ(nullptr, PoolAlloc(pool, SIZE_T(-1) - 7));
  EXPECT_EQ(nullptr, PoolAlloc(nullptr, 8));
  // A pointer the pool does not hold is ignored; the middle block leaves the list.
  int outside = 0;
  PoolFree(pool, &outside);
  PoolFree(pool, static_cast<BYTE *>(a) + 1);
  PoolFree(pool, nullptr);
  PoolFree(pool, b);
  PoolFree(pool, b);  // no longer held
  EXPECT_EQ(0x11, static_cast<BYTE *>(a)[15]);
  EXPECT_EQ(0x33, static_cast<BYTE *>(c)[99]);
  PoolDestroy(pool);  // a and c go with it (the leak check sees any left)
  PoolDestroy(nullptr);
}

}  // namespace

}  // namespace test_pdev
