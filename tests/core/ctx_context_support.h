// Full driver contexts in the tests: the test printers with the sample model installed as
// their data file, a frozen clock, and caches and models emptied between tests.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include <windows.h>
#include "core/context/context.h"
#include "core/context/context_cache.h"
#include "core/model/model_cache.h"
#include "tests/core/ctx_test_support.h"
#include "tests/support/machine_fixture.h"
#include "zeptsim/machine.h"

namespace ctxtest {

class ContextTest : public CtxPrinterTest {
 protected:
  void SetUp() override {
    CtxPrinterTest::SetUp();
    ASSERT_TRUE(prntest::InstallHostFile(*machine, ZEPT_SOURCE_DIR "/data/models/zept148.zmd",
                                         prntest::InDriverFolder(u"zept148.zmd")));
    FILETIME start = {0x10000000, 0x01d00000};
    ZeptClockSet(&start, TRUE);
    CtxFlushCache(TRUE);
  }
  void TearDown() override {
    CtxFlushCache(TRUE);
    ModelCacheFreeAll();
    ZeptClockReset();
    CtxPrinterTest::TearDown();
  }

  // The shipped language and picture libraries of model 148 in the driver folder.
  void InstallShippedLibraries() {
    for (const char16_t *f : {u"zept148rus.dll", u"zept14CrXX.dll"}) {
      const std::u16string name(f);
      const std::string bytes = zepttest::ReadHostFile(ZEPT_BUNDLE_DIR "/" + std::string(name.begin(), name.end()));
      ASSERT_FALSE(bytes.empty());
      zepttest::WriteHostFile(machine->HostPath(prntest::InDriverFolder(f)), bytes);
    }
  }

  // Whether the context sits in cache 1 or 2.
  static bool InCache(DWORD cache, const DriverContext *context) {
    CtxCacheEntry *slots = CtxCacheGetSlots(cache);
    for (DWORD i = 0; i < CTX_CACHE_SLOTS; i++)
      if (slots[i].context == context) return true;
    return false;
  }
  // Tags a context so that a later request can tell whether it got this very context back: a
  // context handed out again keeps the tag, a new one (a copy of the template) has none.
  // Addresses cannot tell them apart, as a freed context's memory may go to the next one. The
  // tag sits at the end of the scratch text, which the cache's paths never write.
  static void Mark(DriverContext *context, WCHAR tag) {
    WCHAR *end = context->workArea->text + WORK_TEXT_CHARS;
    end[-2] = kMarkMagic;
    end[-1] = tag;
  }
  // The tag of a context, -1 when it has none.
  static int MarkOf(const DriverContext *context) {
    const WCHAR *end = context->workArea->text + WORK_TEXT_CHARS;
    return end[-2] == kMarkMagic ? end[-1] : -1;
  }
  static constexpr WCHAR kMarkMagic = 0xFEFD;

  static DWORD CachedCount(DWORD cache) {
    CtxCacheEntry *slots = CtxCacheGetSlots(cache);
    DWORD n = 0;
    for (DWORD i = 0; i < CTX_CACHE_SLOTS; i++) n += slots[i].context ? 1 : 0;
    return n;
  }
};

// A sheets context of the test printer, made for each test and freed after it.
class SheetContextTest : public ContextTest {
 protected:
  void SetUp() override {
    ContextTest::SetUp();
    printer = Open(prntest::kPrinter);
    context = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
    ASSERT_NE(context, nullptr);
    ASSERT_NE(context->devmode, nullptr);
  }
  void TearDown() override {
    if (context) CtxFree(context, CTX_RELEASE_FREE);
    ClosePrinter(printer);
    ContextTest::TearDown();
  }
  HANDLE printer = nullptr;
  DriverContext *context = nullptr;
};

}  // namespace ctxtest
