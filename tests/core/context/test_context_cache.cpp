// The context caches: matching by handle, flags, usage, document mode and printer name; the
// capability cache; eviction of the oldest; the 500 ms life on a fake clock; contexts that are
// never cached; release kinds that free at once; a failed model load.
#include <gtest/gtest.h>

#include <string>

#include <windows.h>
#include <winspool.h>
#include "core/catalogue/item_lookup.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/model/model_cache.h"
#include "tests/core/ctx_context_support.h"

namespace test_context_cache {

namespace {

using ctxtest::ContextTest;
using prntest::kClientPrinter;
using prntest::kPrinter;

constexpr DWORD kSheets = CTX_USAGE_SHEETS;
constexpr DWORD kDocument = CTX_USAGE_DOCUMENT;
constexpr DWORD kCaps = CTX_USAGE_CAPABILITIES;

TEST_F(ContextTest, CacheRules) {
  struct Row {
    DWORD usage;         // of the released context
    DWORD mode;          // its document mode
    DWORD release;       // release kind
    DWORD jobBinder;     // zdmJobBinder before the release
    DWORD cache;         // cache that keeps it, 0: freed at release
    DWORD advance;       // milliseconds before the request
    DWORD flags;         // of the request
    DWORD requestUsage;
    DWORD requestMode;
    bool otherHandle;    // the request comes with another handle of the printer
    bool otherPrinter;   // the request names another printer
    bool same;           // the request gets the released context
  };
  const Row rows[] = {
      {kSheets, 0, 0, 0, 2, 100, 0, kSheets, 0, false, false, true},
      {kSheets, 0, 0, 0, 2, 400, 0, kSheets, 0, false, false, true},
      {kSheets, 0, 0, 0, 2, 600, 0, kSheets, 0, false, false, false},  // stale: freed
      {kSheets, 0, 0, 0, 2, 0, 0x300, kSheets, 0, false, false, false},
      {kSheets, 0, 0, 0, 2, 0, 0x200, kSheets, 0, false, false, false},
      // 5
      {kSheets, 0, 0, 0, 2, 0, 0x1B00, kSheets, 0, true, false, true},
      {kSheets, 0, 0, 0, 2, 0, 0x800, kSheets, 0, true, false, false},  // not any handle
      {kSheets, 0, 0, 0, 2, 0, 0, kSheets, 0, true, false, false},
      {kSheets, 0, 0, 0, 2, 0, 0, kDocument, 0, false, false, false},  // usage differs
      {kSheets, 0, 0, 0, 2, 0, 0x1B00, kSheets, 0, false, true, false},  // name differs
      // 10
      {kDocument, 1, 0, 0, 2, 0, 0, kDocument, 2, false, false, false},
      {kDocument, 2, 0, 0, 2, 0, 0, kDocument, 2, false, false, true},
      {kDocument, 1, 0, 0, 2, 0, 0, kDocument, 1, false, false, true},
      {kDocument, 2, 0, 0, 2, 0, 0, kDocument, 0, false, false, true},
      {kCaps, 0, 4, 0, 1, 0, 0, kCaps, 0, false, false, true},
      // 15
      {kCaps, 0, 0, 0, 2, 0, 0, kCaps, 0, false, false, false},  // capability requests look in 1
      {kSheets, 0, 4, 0, 1, 0, 0, kSheets, 0, false, false, false},
      {kSheets, 0, 0, 1, 0, 0, 0, kSheets, 0, false, false, false},  // job binder bit 0
      {kSheets, 0, 0, 2, 2, 0, 0, kSheets, 0, false, false, true},   // other bits cache
      {kCaps, 0, 4, 3, 0, 0, 0, kCaps, 0, false, false, false},
      // 20
      {kSheets, 0, 5, 0, 0, 0, 0, kSheets, 0, false, false, false},
      {kSheets, 0, 1, 0, 0, 0, 0, kSheets, 0, false, false, false},
      {kSheets, 0, 3, 0, 0, 0, 0, kSheets, 0, false, false, false},
      {0x10000, 0, 0, 0, 2, 0, 0, 0x20000000, 0, false, false, true},  // stored as the renderer's
  };
  HANDLE printer = Open(kPrinter);
  HANDLE second = Open(kPrinter);
  HANDLE other = Open(kClientPrinter);
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    DriverContext *released = CtxCreate(printer, printer, 0, 0, r.usage, r.mode, nullptr);
    ASSERT_NE(nullptr, released) << "row " << i;
    ItemSetValueById(released, 704, r.jobBinder);
    Mark(released, (WCHAR)i);
    CtxFree(released, r.release);
    EXPECT_EQ(r.cache == 1, InCache(1, released)) << "row " << i;
    EXPECT_EQ(r.cache == 2, InCache(2, released)) << "row " << i;
    ZeptClockAdvance(r.advance);
    HANDLE handle = r.otherPrinter ? other : r.otherHandle ? second : printer;
    DriverContext *got = CtxCreate(handle, handle, 0, r.flags, r.requestUsage, r.requestMode, nullptr);
    ASSERT_NE(nullptr, got) << "row " << i;
    if (r.cache) {
      EXPECT_EQ(r.same ? (int)i : -1, MarkOf(got)) << "row " << i;
      if (r.same) {
        EXPECT_EQ(released, got) << "row " << i;
      }
    }
    if (r.advance > CTX_CACHE_LIFE_MS) {
      EXPECT_EQ(0u, CachedCount(1) + CachedCount(2)) << "row " << i;
    }
    EXPECT_EQ(handle, got->printer) << "row " << i;  // a hit takes the caller's handles
    EXPECT_EQ(handle, got->printer2) << "row " << i;
    CtxFree(got, CTX_RELEASE_FREE);
    CtxFlushCache(TRUE);
  }
  ClosePrinter(printer);
  ClosePrinter(second);
  ClosePrinter(other);
}

TEST_F(ContextTest, ThirdReleaseEvictsTheOldest) {
  HANDLE printer = Open(kPrinter);
  DriverContext *c[3];
  for (DriverContext *&context : c) {
    context = CtxCreate(printer, printer, 0, 0, kSheets, 0, nullptr);
    ASSERT_NE(nullptr, context);
  }
  for (DriverContext *context : c) {
    CtxFree(context, CTX_RELEASE_CACHE);
    ZeptClockAdvance(100);
  }
  EXPECT_FALSE(InCache(2, c[0]));
  EXPECT_TRUE(InCache(2, c[1]));
  EXPECT_TRUE(InCache(2, c[2]));
  // The third took the first slot, so a request finds it first. 400 ms after the second
  // release that one is still there; 200 ms later it is stale. (The tick count also follows
  // real time, so the exact bounds are tested on the slots themselves below.)
  ZeptClockAdvance(200);
  DriverContext *hit = CtxCreate(printer, printer, 0, 0, kSheets, 0, nullptr);
  EXPECT_EQ(c[2], hit);
  EXPECT_TRUE(InCache(2, c[1]));
  CtxFree(hit, CTX_RELEASE_FREE);
  ZeptClockAdvance(200);
  CtxFlushCache(FALSE);
  EXPECT_EQ(0u, CachedCount(2));
  ClosePrinter(printer);
}

// Slots on their own, with explicit tick counts: the exact 500 ms bound, the wrap of the
// 32-bit counter, and the choice of the slot a release replaces.
TEST(ContextCacheSlots, StaleAndInsert) {
  DriverContext *a = (DriverContext *)0x1000, *b = (DriverContext *)0x2000, *n = (DriverContext *)0x3000;
  struct Row {
    DriverContext *slot0;
    DWORD stamp0;
    DriverContext *slot1;
    DWORD stamp1;
    DWORD now;
    BOOL all;
    DWORD wantStale;         // contexts taken as stale
    DriverContext *evicted;  // by an insert at `now` (after the stale ones were taken)
    DWORD insertedSlot;
  };
  const Row rows[] = {
      {a, 1000, b, 1000, 1500, FALSE, 0, a, 0},  // equal ages: the first slot
      {a, 1000, b, 1000, 1501, FALSE, 2, nullptr, 0},
      {a, 900, b, 1000, 1450, FALSE, 1, nullptr, 0},
      {a, 1000, b, 900, 1450, FALSE, 1, nullptr, 1},
      {a, 1000, b, 1100, 1200, FALSE, 0, a, 0},
      // 5
      {a, 1100, b, 1000, 1200, FALSE, 0, b, 1},
      {nullptr, 0, b, 1000, 1200, FALSE, 0, nullptr, 0},
      {a, 0xffffff00u, b, 0xf0, 0x100, FALSE, 1, nullptr, 0},  // across the wrap: 512 and 16 ms
      {a, 0xfffffff0u, b, 0xfffffff8u, 0x10, FALSE, 0, a, 0},  // across the wrap, a is older
      {a, 0xfffffe00u, nullptr, 0, 0x10, FALSE, 1, nullptr, 0},  // 528 ms across the wrap
      // 10
      {a, 1000, b, 1000, 1000, TRUE, 2, nullptr, 0},
      {a, 5000, b, 1000, 1000, FALSE, 1, nullptr, 0},  // a stamp after `now` counts as old
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    CtxCacheEntry slots[CTX_CACHE_SLOTS] = {{r.slot0, r.stamp0}, {r.slot1, r.stamp1}};
    DriverContext *out[CTX_CACHE_SLOTS] = {};
    EXPECT_EQ(r.wantStale, CtxCacheTakeStale(slots, r.all, r.now, out)) << "row " << i;
    EXPECT_EQ(r.evicted, CtxCacheInsert(slots, n, r.now)) << "row " << i;
    EXPECT_EQ(n, slots[r.insertedSlot].context) << "row " << i;
    EXPECT_EQ(r.now, slots[r.insertedSlot].stamp) << "row " << i;
  }
}

TEST_F(ContextTest, TickCounterWrapDoesNotKeepAContext) {
  HANDLE printer = Open(kPrinter);
  // Just before the 32-bit tick count wraps.
  FILETIME now = {0x10000000, 0x01d00000};
  ZeptClockSet(&now, TRUE);
  DWORD toWrap = 0xffffffffu - GetTickCount();
  ZeptClockAdvance(toWrap - 100);
  DriverContext *context = CtxCreate(printer, printer, 0, 0, kSheets, 0, nullptr);
  ASSERT_NE(nullptr, context);
  CtxFree(context, CTX_RELEASE_CACHE);
  ZeptClockAdvance(300);  // wrapped: the tick count is now below the stamp
  EXPECT_LT(GetTickCount(), CtxCacheGetSlots(2)[0].stamp);
  CtxFlushCache(FALSE);
  EXPECT_TRUE(InCache(2, context));
  ZeptClockAdvance(201);
  CtxFlushCache(FALSE);
  EXPECT_EQ(0u, CachedCount(2));
  ClosePrinter(printer);
}

TEST_F(ContextTest, FailedModelLoadGivesNoContextAndCachesNothing) {
  DRIVER_INFO_3W di = {};
  di.cVersion = 3;
  di.pName = (LPWSTR)u"Zept No Model";
  di.pEnvironment = (LPWSTR)u"Windows x64";
  di.pDriverPath = (LPWSTR)u"zeptgr.dll";
  di.pDataFile = (LPWSTR)u"nomodel1.zmd";
  di.pConfigFile = (LPWSTR)u"zeptui.dll";
  ASSERT_TRUE(AddPrinterDriverW(nullptr, 3, (LPBYTE)&di)) << GetLastError();
  PRINTER_INFO_2W pi = {};
  pi.pPrinterName = (LPWSTR)u"Zept Without Model";
  pi.pPortName = (LPWSTR)u"LPT1:";
  pi.pDriverName = di.pName;
  HANDLE added = AddPrinterW(nullptr, 2, (LPBYTE)&pi);
  ASSERT_NE(nullptr, added);
  ClosePrinter(added);
  HANDLE printer = Open(u"Zept Without Model");
  struct Row {
    DWORD flags;
    bool built;
  };
  const Row rows[] = {
      {0, false},
      {1, false},
      {3, false},
      {0x304, true},  // light kinds need no model
      {5, true},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    DriverContext *context = CtxCreate(printer, printer, 0, rows[i].flags, kSheets, 0, nullptr);
    EXPECT_EQ(rows[i].built, context != nullptr) << "row " << i;
    EXPECT_EQ(0u, CachedCount(1) + CachedCount(2)) << "row " << i;
    if (context) {
      EXPECT_EQ(nullptr, context->model) << "row " << i;
      EXPECT_EQ(nullptr, context->devmode) << "row " << i;
      EXPECT_EQ(nullptr, context->workArea->ruleStack) << "row " << i;
      CtxFree(context, CTX_RELEASE_FREE);
    }
  }
  ClosePrinter(printer);
}

// A data file whose path is shorter than 12 characters has no model-list key: every context
// gets a model of its own, which goes with the context, whichever way the context is released.
TEST_F(ContextTest, ModelOfAShortDataPathGoesWithItsContext) {
  const char text[] = "*FileVersion: 7.61\n*OpenUI *ZVX_IDC_PRESET_CHOICE_COLOR: PickOne\n*CloseUI\n";
  HANDLE file = CreateFileW(u"C:\\ZM.ZMD", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, file);
  DWORD written = 0;
  ASSERT_TRUE(WriteFile(file, text, sizeof text - 1, &written, nullptr));
  CloseHandle(file);
  DRIVER_INFO_3W di = {};
  di.cVersion = 3;
  di.pName = (LPWSTR)u"Zept Short Path";
  di.pEnvironment = (LPWSTR)u"Windows x64";
  di.pDriverPath = (LPWSTR)u"zeptgr.dll";
  di.pDataFile = (LPWSTR)u"C:\\ZM.ZMD";
  di.pConfigFile = (LPWSTR)u"zeptui.dll";
  ASSERT_TRUE(AddPrinterDriverW(nullptr, 3, (LPBYTE)&di)) << GetLastError();
  PRINTER_INFO_2W pi = {};
  pi.pPrinterName = (LPWSTR)u"Zept Short Path";
  pi.pPortName = (LPWSTR)u"LPT1:";
  pi.pDriverName = di.pName;
  HANDLE added = AddPrinterW(nullptr, 2, (LPBYTE)&pi);
  ASSERT_NE(nullptr, added);
  ClosePrinter(added);
  HANDLE printer = Open(u"Zept Short Path");
  const LONG before = ModelUnlistedCount();
  const DWORD releases[] = {CTX_RELEASE_FREE, CTX_RELEASE_KEEP_FONTS, CTX_RELEASE_CACHE,
                            CTX_RELEASE_CAPABILITIES};
  for (size_t i = 0; i < std::size(releases); i++) {
    DriverContext *first = CtxCreate(printer, printer, 0, 0, kSheets, 0, nullptr);
    DriverContext *second = CtxCreate(printer, printer, 0, 0, kSheets, 0, nullptr);
    ASSERT_NE(nullptr, first) << "row " << i;
    ASSERT_NE(nullptr, second) << "row " << i;
    EXPECT_NE(first->model, second->model) << "row " << i;
    EXPECT_EQ(before + 2, ModelUnlistedCount()) << "row " << i;
    CtxFree(first, releases[i]);
    CtxFree(second, releases[i]);
    CtxFlushCache(TRUE);
    EXPECT_EQ(before, ModelUnlistedCount()) << "row " << i;
  }
  ClosePrinter(printer);
}

// The two GDI objects a context holds are deleted with it, however it is released; a context
// kept in a cache keeps them until it leaves.
TEST_F(ContextTest, GdiObjectsGoWithTheirContext) {
  HANDLE printer = Open(kPrinter);
  const DWORD releases[] = {CTX_RELEASE_FREE, CTX_RELEASE_KEEP_FONTS, CTX_RELEASE_CACHE,
                            CTX_RELEASE_CAPABILITIES};
  for (size_t i = 0; i < std::size(releases); i++) {
    DriverContext *context = CtxCreate(printer, printer, 0, 0, kSheets, 0, nullptr);
    ASSERT_NE(nullptr, context) << "row " << i;
    LOGFONTW lf = {};
    lf.lfHeight = -12;
    HFONT objects[2] = {CreateFontIndirectW(&lf), CreateFontIndirectW(&lf)};
    for (int k = 0; k < 2; k++) context->workArea->gdiObjects[k] = objects[k];
    CtxFree(context, releases[i]);
    bool cached = releases[i] == CTX_RELEASE_CACHE || releases[i] == CTX_RELEASE_CAPABILITIES;
    for (HFONT o : objects) EXPECT_EQ(cached ? (DWORD)OBJ_FONT : 0u, GetObjectType(o)) << "row " << i;
    CtxFlushCache(TRUE);
    for (HFONT o : objects) EXPECT_EQ(0u, GetObjectType(o)) << "row " << i;
  }
  ClosePrinter(printer);
}

// A context parked in either cache keeps no authentication password, network key or second
// entry of them (a later caller of the cache could read them); the user name stays, and a
// context freed at once is not touched here (freeing wipes it).
TEST_F(ContextTest, ParkedContextKeepsNoSecrets) {
  HANDLE printer = Open(kPrinter);
  const DWORD releases[] = {CTX_RELEASE_CACHE, CTX_RELEASE_CAPABILITIES};
  for (DWORD release : releases) {
    DriverContext *context = CtxCreate(printer, printer, 0, 0, kSheets, 0, nullptr);
    ASSERT_NE(nullptr, context);
    for (WORD id = 1112; id <= 1116; id++) {
      ItemRow *row = ItemFindById(context, id);
      ASSERT_NE(nullptr, row) << id;
      ASSERT_NE(nullptr, ItemSetText(context, row, u"Secret-42")) << id;
    }
    CtxFree(context, release);
    ASSERT_TRUE(InCache(release == CTX_RELEASE_CAPABILITIES ? 1 : 2, context)) << release;
    for (WORD id = 1112; id <= 1116; id++) {
      const ItemRow *row = ItemFindById(context, id);
      const BYTE *field = ItemGetAddress(context, row);
      const DWORD size = ItemTypeGetSize(row->type);
      bool zero = true;
      for (DWORD k = 0; k < size; k++) zero = zero && field[k] == 0;
      EXPECT_EQ(id != 1112, zero) << "item " << id << " release " << release;
    }
    CtxFlushCache(TRUE);
  }
  ClosePrinter(printer);
}

}  // namespace

}  // namespace test_context_cache
