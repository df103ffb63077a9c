// The status transaction: sets refused by the constraint test, by the handler and by the check
// leave the devmode, the scratch area, the chapter list and the user settings file as they were
// (byte for byte) with the bitmap zeroed and the last error each step names; newer structures in
// modes 1 and 2; gets with null data, version 0, older and newer versions and failing handlers;
// the changed-id bitmap of a dependent identifier; the small routines of the cores.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <windows.h>
#include "core/context/driver_paths.h"
#include "core/context/driver_names.h"
#include "core/devmode/devmode_layout.h"
#include "core/items/item_values.h"
#include "core/items/storage_services.h"
#include "exclude/api/api_handles.h"
#include "exclude/api/api_ids.h"
#include "exclude/api/api_shared.h"
#include "exclude/api/status_core.h"
#include "exclude/api/status_patterns.h"
#include "rules/rule_eval.h"
#include "tests/exclude/api/api_handle_support.h"

namespace test_status_core {

namespace {

using apitest::ApiHandleTest;

constexpr WORD kItemPaperSize = 8;     // dmPaperSize
constexpr WORD kItemCopies = 12;       // dmCopies
constexpr WORD kItemDuplexFunc = 58;   // zdmFuncSelectDuplex
constexpr WORD kItemPresetNo = 37;     // zdmPresetNo
constexpr WORD kItemMarginFunc = 67;   // zdmFuncSelectMargin
constexpr WORD kItemPrintMethod = 209; // zdmPrnMethod
constexpr DWORD kPoison = 77;
constexpr DWORD kFail = (DWORD)-1;

// What the test handlers do, set by each case.
struct HandlerScript {
  DWORD setResult = 1;
  DWORD setError = 0;      // stored by the set handler before it answers (0: none)
  DWORD checkResult = 1;
  LONG getResult = 32;
  bool touchEverything = true;  // the set handler writes devmode, scratch, chapters, print method
  WORD extraItem = 0;           // an item the set handler also changes
  DWORD extraValue = 0;
  int setCalls = 0, checkCalls = 0, getCalls = 0;
  DWORD getVersionSeen = 0;
};
HandlerScript gScript;

DWORD TestSet(DriverContext *context, DWORD, StatusData *data, ChangedIdBitmap *, DWORD) {
  gScript.setCalls++;
  if (gScript.touchEverything) {
    ItemSetValueById(context, kItemCopies, StatusField(data, 4));
    ItemSetValueById(context, kItemPrintMethod, ItemGetValueById(context, kItemPrintMethod, nullptr) == 1 ? 2 : 1);
    if (BYTE *printerArea = DevmodeGetExtension(context)) printerArea[10] ^= 0xA5;
    if (BYTE *scratch = DevmodeGetScratchArea(context)) scratch[100] ^= 0x5A;
    DWORD capacity = 0;
    if (ChapterEntry *list = ApiGetChapterList(context, &capacity)) {
      list[0].page = 7;
      list[capacity].tray = 3;  // the last entry too: the rollback puts back the whole list
    }
  }
  if (gScript.extraItem) ItemSetValueById(context, gScript.extraItem, gScript.extraValue);

  if (gScript.setError) StatusSetLastError(context, gScript.setError);
  return gScript.setResult;
}
DWORD TestCheck(DriverContext *, DWORD, StatusData *, ChangedIdBitmap *, DWORD) {
  gScript.checkCalls++;
  return gScript.checkResult;
}
LONG TestGet(DriverContext *, DWORD id, StatusData *data, DWORD version) {
  gScript.getCalls++;
  gScript.getVersionSeen = version;
  if (gScript.getResult == -2) return StatusVersionGetSize(id, version, 32);  // the table's gate
  if (data) StatusPutField(data, 4, 0xABCD);
  return gScript.getResult;
}

std::vector<BYTE> FileBytes(LPCWSTR path) {
  std::vector<BYTE> out;
  HANDLE f = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  if (f == INVALID_HANDLE_VALUE) return out;
  BYTE buf[4096];
  DWORD got = 0;
  while (ReadFile(f, buf, sizeof buf, &got, nullptr) && got) out.insert(out.end(), buf, buf + got);
  CloseHandle(f);
  return out;
}

class StatusCoreTest : public ApiHandleTest {
 protected:
  void SetUp() override {
    ApiHandleTest::SetUp();
    gScript = HandlerScript();
    handle = Enable(16);
    ASSERT_NE(0u, handle);
    context = ApiGetContext(handle);
    ASSERT_NE(nullptr, context);
    ApiGetBlock(handle)->lastError = kPoison;
  }
  // A record of identifier `id` (its row as the table has it) bound to the test handlers.
  StatusIdRecord Record(DWORD id, WORD governing = 0) {
    row = *StatusIdFind(id)->row;
    row.governingItem = governing;
    return {&row, TestSet, TestCheck, TestGet};
  }
  DWORD LastError() { return ApiGetBlock(handle)->lastError; }

  // Everything a refused set must leave as it was.
  struct State {
    std::vector<BYTE> devmode, scratch, chapters, settingsFile;
    bool operator==(const State &o) const {
      return devmode == o.devmode && scratch == o.scratch && chapters == o.chapters && settingsFile == o.settingsFile;
    }
  };
  State Capture() {
    State s;
    const BYTE *dm = CtxGetDevmode(context);
    // The public and private parts and the printer-level area.
    s.devmode.assign(dm, dm + DevmodeGetTotalSize() + DEVMODE_PRINTER_AREA_SIZE);
    const BYTE *scratch = DevmodeGetScratchArea(context);
    s.scratch.assign(scratch, scratch + DevmodeGetScratchSize());
    DWORD capacity = 0;
    const BYTE *list = (const BYTE *)ApiGetChapterList(context, &capacity);
    if (list) s.chapters.assign(list, list + (capacity + 1) * sizeof(ChapterEntry));
    s.settingsFile = FileBytes(PathGetUserSettingsFile(context));
    return s;
  }
  // The sample model disables the duplex function for a user-defined paper.
  WORD BlockedItem() {
    ItemSetValueById(context, kItemPaperSize, 256);
    const UiNode *node = ApiGetItemNode(kItemDuplexFunc, context);
    return node && RuleIsDisabled(node, 0, context) == 1 ? kItemDuplexFunc : 0;
  }
  // The user settings file with a key of its own, so that its bytes can be compared.
  void SeedSettingsFile() {
    std::u16string path(PathGetUserSettingsFile(context));
    CreateDirectoryW(path.substr(0, path.rfind(u'\\')).c_str(), nullptr);
    ASSERT_TRUE(WritePrivateProfileStringW(u"StatusCoreTest", u"Seed", u"1", PathGetUserSettingsFile(context)));
  }

  DWORD handle = 0;
  DriverContext *context = nullptr;
  StatusIdRow row = {};
};

TEST_F(StatusCoreTest, RefusedSetsLeaveNoTrace) {
  SeedSettingsFile();
  struct Row {
    const char *name;
    WORD governing;
    DWORD setResult, setError, checkResult;
    DWORD error;  // last error afterwards
    int setCalls, checkCalls;
  };
  const Row kRows[] = {
      {"constraint", kItemDuplexFunc, 1, 0, 1, 7, 0, 0},
      {"handler", 0, kFail, 0, 1, 7, 1, 0},
      {"handler with its own error", 0, kFail, 10, 1, 10, 1, 0},
      {"handler answering neither", 0, 0, 0, 1, 7, 1, 0},
      {"check", 0, 1, 0, kFail, 7, 1, 1},
      {"check despite a handler's error", 0, 1, 1001, kFail, 7, 1, 1},
  };
  for (const Row &r : kRows) {
    gScript = HandlerScript();
    gScript.setResult = r.setResult;
    gScript.setError = r.setError;
    gScript.checkResult = r.checkResult;
    StatusIdRecord record = Record(9, r.governing);
    if (r.governing) {
      ASSERT_EQ(kItemDuplexFunc, BlockedItem()) << r.name;
    }
    ApiGetBlock(handle)->lastError = kPoison;
    // The set reads the stores first; what it must leave is the state they hold.
    DevSettingsLoadByType(context, 1);
    State before = Capture();
    ASSERT_FALSE(before.settingsFile.empty()) << r.name;
    BYTE data[32] = {};
    StatusPutField((StatusData *)data, 0, 1);
    StatusPutField((StatusData *)data, 4, 5);
    ChangedIdBitmap bitmap;
    memset(&bitmap, 0xFF, sizeof bitmap);
    EXPECT_EQ(-1, StatusSetCore(handle, &record, (StatusData *)data, &bitmap, 0)) << r.name;
    EXPECT_EQ(r.error, LastError()) << r.name;
    EXPECT_EQ(r.setCalls, gScript.setCalls) << r.name;
    EXPECT_EQ(r.checkCalls, gScript.checkCalls) << r.name;
    State after = Capture();
    EXPECT_EQ(before.devmode, after.devmode) << r.name;
    EXPECT_EQ(before.scratch, after.scratch) << r.name;
    EXPECT_EQ(before.chapters, after.chapters) << r.name;
    EXPECT_EQ(before.settingsFile, after.settingsFile) << r.name;
    ChangedIdBitmap zero;
    memset(&zero, 0, sizeof zero);
    EXPECT_EQ(0, memcmp(&zero, &bitmap, StatusBitmapSize())) << r.name;
  }
}

TEST_F(StatusCoreTest, AcceptedSetKeepsItsChangesAndStoresThePrintMethod) {
  SeedSettingsFile();
  StatusIdRecord record = Record(9);
  ItemSetValueById(context, kItemPresetNo, 3);
  BYTE data[32] = {};
  StatusPutField((StatusData *)data, 0, 1);
  StatusPutField((StatusData *)data, 4, 4);
  // The enable stored the print method already: the key goes, so the set's store shows.
  ASSERT_TRUE(WritePrivateProfileStringW(IniGetPrinterSection(context), u"PrnMethod", nullptr,
                                         PathGetUserSettingsFile(context)));
  std::vector<BYTE> fileBefore = FileBytes(PathGetUserSettingsFile(context));
  EXPECT_EQ(0, StatusSetCore(handle, &record, (StatusData *)data, nullptr, 0));
  EXPECT_EQ(kPoison, LastError());  // the error from before the call stands
  EXPECT_EQ(4u, (DWORD)ItemGetValueById(context, kItemCopies, nullptr));
  EXPECT_EQ(255u, (DWORD)ItemGetUiValueById(context, kItemPresetNo, nullptr) & 0xFF);  // no preset
  EXPECT_EQ(1, gScript.checkCalls);
  EXPECT_NE(fileBefore, FileBytes(PathGetUserSettingsFile(context)));  // the print method went to the file

  // Identifiers 50 and 56 leave the preset number alone.
  for (DWORD id : {50u, 56u}) {
    ItemSetValueById(context, kItemPresetNo, 3);
    StatusIdRecord keep = Record(id);
    StatusPutField((StatusData *)data, 0, keep.row->structVersion);
    EXPECT_EQ(0, StatusSetCore(handle, &keep, (StatusData *)data, nullptr, 0)) << id;
    EXPECT_EQ(3u, (DWORD)ItemGetValueById(context, kItemPresetNo, nullptr)) << id;
  }
}

TEST_F(StatusCoreTest, NewerStructureByMode) {
  struct Row {
    DWORD version, mode;
    LONG result;
    int setCalls;
  };
  // Identifier 8's structure version is 3.
  static const Row kRows[] = {
      {3, 0, 0, 1}, {2, 2, 0, 1}, {0, 2, 0, 1}, {4, 1, 3, 1}, {99, 0, 3, 1}, {4, 2, 3, 0}, {0xFFFFFFFF, 2, 3, 0},
  };
  for (const Row &r : kRows) {
    gScript = HandlerScript();
    StatusIdRecord record = Record(8);
    BYTE data[32] = {};
    StatusPutField((StatusData *)data, 0, r.version);
    StatusPutField((StatusData *)data, 4, 6);
    State before = Capture();
    ApiGetBlock(handle)->lastError = kPoison;
    EXPECT_EQ(r.result, StatusSetCore(handle, &record, (StatusData *)data, nullptr, r.mode)) << r.version;
    EXPECT_EQ(r.setCalls, gScript.setCalls) << r.version;
    EXPECT_EQ(kPoison, LastError()) << r.version;
    if (r.setCalls == 0) {
      EXPECT_TRUE(before == Capture()) << r.version;
    }
  }
}

TEST_F(StatusCoreTest, SetEntryRefusals) {
  BYTE data[32] = {1};
  StatusIdRecord record = Record(9);
  StatusIdRecord noSet = record;
  noSet.set = nullptr;
  StatusIdRow unsupported = *record.row;
  unsupported.supported = 0;
  StatusIdRecord off = {&unsupported, TestSet, TestCheck, TestGet};
  struct Row {
    const char *name;
    const StatusIdRecord *record;
    StatusData *data;
    DWORD error;
  };
  const Row kRows[] = {
      {"no record", nullptr, (StatusData *)data, 100},
      {"unsupported record", &off, (StatusData *)data, 2},
      {"null data", &record, nullptr, 5},
      {"no set handler", &noSet, (StatusData *)data, 100},
  };
  for (const Row &r : kRows) {
    ApiGetBlock(handle)->lastError = kPoison;
    ChangedIdBitmap bitmap;
    memset(&bitmap, 0xFF, sizeof bitmap);
    EXPECT_EQ(-1, StatusSetCore(handle, r.record, r.data, &bitmap, 0)) << r.name;
    EXPECT_EQ(r.error, LastError()) << r.name;
    EXPECT_FALSE(StatusBitmapTest(&bitmap, 1)) << r.name;  // zeroed on every failure
  }
  EXPECT_EQ(0, gScript.setCalls);
  // The export's worker: handle 0, an identifier not supported, 70 and 71 below version 15.
  EXPECT_EQ(-1, ApiSetStatus(0, 9, (StatusData *)data, nullptr, 0));
  EXPECT_EQ(-1, ApiSetStatus(handle, 37, (StatusData *)data, nullptr, 0));
  EXPECT_EQ(2u, LastError());
  EXPECT_EQ(-1, ApiGetStatus(handle, 44, (StatusData *)data, 1));
  EXPECT_EQ(-1, ApiGetStatus(0, 9, (StatusData *)data, 1));
  ApiSetVersion(14);
  StatusIdRecord creep = Record(9);
  row.id = 70;
  ApiGetBlock(handle)->lastError = kPoison;
  EXPECT_EQ(-1, StatusSetCore(handle, &creep, (StatusData *)data, nullptr, 0));
  EXPECT_EQ(2u, LastError());
}

TEST_F(StatusCoreTest, Gets) {
  struct Row {
    const char *name;
    DWORD id;  // its row's structure version: 9 -> 1, 8 -> 3, 7 -> 2
    bool nullData;
    DWORD callerVersion;
    LONG handlerResult;  // -2: the size table's answer
    LONG result;
    DWORD error;         // kPoison: left as it was
    DWORD versionField;  // 0xEEEEEEEE: not written
    int getCalls;
  };
  static const Row kRows[] = {
      {"plain", 9, false, 1, 32, 32, kPoison, 1, 1},
      {"version 0", 9, false, 0, 32, 32, kPoison, 1, 1},
      {"older", 8, false, 2, 32, 32, kPoison, 2, 1},
      {"newer", 8, false, 4, 32, -1, 6, 0xEEEEEEEE, 0},
      {"newer 99", 9, false, 99, 32, -1, 6, 0xEEEEEEEE, 0},
      {"null data", 9, true, 1, 32, 32, kPoison, 0xEEEEEEEE, 1},
      {"handler fails", 9, false, 1, -1, -1, 100, 1, 1},
      {"size table, version 0", 7, false, 0, -2, 0, kPoison, 2, 1},
      {"size table, null data", 7, true, 0, -2, 0, kPoison, 0xEEEEEEEE, 1},
  };
  for (const Row &r : kRows) {
    gScript = HandlerScript();
    gScript.getResult = r.handlerResult;
    StatusIdRecord record = Record(r.id);
    BYTE data[32];
    memset(data, 0xEE, sizeof data);
    ApiGetBlock(handle)->lastError = kPoison;
    EXPECT_EQ(r.result, StatusGetCore(handle, &record, r.nullData ? nullptr : (StatusData *)data, r.callerVersion))
        << r.name;
    EXPECT_EQ(r.error, LastError()) << r.name;
    EXPECT_EQ(r.versionField, StatusField((StatusData *)data, 0)) << r.name;
    EXPECT_EQ(r.getCalls, gScript.getCalls) << r.name;
    if (r.getCalls) {
      EXPECT_EQ(r.callerVersion, gScript.getVersionSeen) << r.name;
    }
  }
  // A version the size table refuses at this API version: last error 6.
  ApiSetVersion(11);
  gScript.getResult = -2;
  StatusIdRecord paper = Record(7);
  BYTE data[32] = {};
  EXPECT_EQ(-1, StatusGetCore(handle, &paper, (StatusData *)data, 2));
  EXPECT_EQ(6u, LastError());
  // No get handler: 100.
  StatusIdRecord noGet = Record(9);
  noGet.get = nullptr;
  ApiGetBlock(handle)->lastError = kPoison;
  EXPECT_EQ(-1, StatusGetCore(handle, &noGet, (StatusData *)data, 1));
  EXPECT_EQ(100u, LastError());
}

TEST_F(StatusCoreTest, BitmapNamesTheDependentIdentifier) {
  // A set of identifier 6 whose handler also changes the copies: identifier 9 is reported, the
  // set identifier and the untouched ones are not.
  gScript.touchEverything = false;
  gScript.extraItem = kItemCopies;
  gScript.extraValue = (DWORD)ItemGetValueById(context, kItemCopies, nullptr) + 1;
  StatusIdRecord record = Record(6);
  BYTE data[32] = {};
  StatusPutField((StatusData *)data, 0, 1);
  ChangedIdBitmap bitmap;
  memset(&bitmap, 0xFF, sizeof bitmap);
  ASSERT_EQ(0, StatusSetCore(handle, &record, (StatusData *)data, &bitmap, 0));
  EXPECT_TRUE(StatusBitmapTest(&bitmap, 9));
  EXPECT_FALSE(StatusBitmapTest(&bitmap, 6));
  EXPECT_FALSE(StatusBitmapTest(&bitmap, 2));
  EXPECT_FALSE(StatusBitmapTest(&bitmap, 67));

  // Below version 6 the bitmap is 32 bytes: nothing past them is written.
  ApiSetVersion(5);
  gScript.extraValue++;
  memset(&bitmap, 0xCC, sizeof bitmap);
  ASSERT_EQ(0, StatusSetCore(handle, &record, (StatusData *)data, &bitmap, 0));
  EXPECT_TRUE(StatusBitmapTest(&bitmap, 9));
  for (size_t i = 32; i < sizeof bitmap.bits; i++) EXPECT_EQ(0xCC, bitmap.bits[i]) << i;
}

TEST_F(StatusCoreTest, SetIdentifierReportsItself) {
  struct Row {
    DWORD id;
    WORD item;       // the item the handler leaves at `value` (0: none)
    DWORD value;
    DWORD requested; // the caller's +4
    bool chapters;   // the handler also changes the chapter list
    DWORD bit;       // the identifier whose bit is asked for
    bool set;
  };
  static const Row kRows[] = {
      {14, 92, 1, 3, false, 14, true},   // N-up asked 3, the rules left 1
      {14, 92, 1, 1, false, 14, false},  // as asked
      {9, 996, 1, 2, true, 67, false},   // the handler's own chapter change is not a consequence
  };
  for (const Row &r : kRows) {
    gScript = HandlerScript();
    gScript.touchEverything = r.chapters;
    gScript.extraItem = r.item;
    gScript.extraValue = r.value;
    StatusIdRecord record = Record(r.id);
    BYTE data[32] = {};
    StatusPutField((StatusData *)data, 0, 1);
    StatusPutField((StatusData *)data, 4, r.requested);
    ChangedIdBitmap bitmap;
    ASSERT_EQ(0, StatusSetCore(handle, &record, (StatusData *)data, &bitmap, 0)) << r.id << " " << r.value;
    EXPECT_EQ(r.set, StatusBitmapTest(&bitmap, r.bit) != FALSE) << r.id << " " << r.value;
  }
}

TEST_F(StatusCoreTest, CustomPaperThroughTheExport) {
  // The paper handler and the core's re-sync and merge together: the public fields hold the
  // user size in tenths of a millimetre, marked as width and length, not as a paper number.
  // 5 x 7 inches in the user's display unit (zdmDspUnit 0: tenths of a millimetre).
  DevSettingsLoadByType(context, 1);
  bool metric = ItemGetValueById(context, 171, nullptr) == 0;
  DWORD width = metric ? 1270 : 500, length = metric ? 1778 : 700;
  BYTE data[32] = {};
  StatusPutField((StatusData *)data, 0, 1);
  StatusPutField((StatusData *)data, 4, 256);
  StatusPutField((StatusData *)data, 8, width);
  StatusPutField((StatusData *)data, 12, length);
  ASSERT_EQ(0, ApiSetStatus(handle, 7, (StatusData *)data, nullptr, 0)) << LastError();
  const DEVMODEW *dm = (const DEVMODEW *)CtxGetDevmode(context);
  EXPECT_EQ(256, dm->dmPaperSize);
  EXPECT_EQ(1270, dm->dmPaperWidth);
  EXPECT_EQ(1778, dm->dmPaperLength);
  EXPECT_EQ((DWORD)(DM_PAPERWIDTH | DM_PAPERLENGTH), dm->dmFields & (DM_PAPERSIZE | DM_PAPERWIDTH | DM_PAPERLENGTH));
  // The get answers the caller's own numbers.
  BYTE back[32] = {};
  EXPECT_EQ(32, ApiGetStatus(handle, 7, (StatusData *)back, 1));
  EXPECT_EQ(width, StatusField((StatusData *)back, 8));
  EXPECT_EQ(length, StatusField((StatusData *)back, 12));
}

TEST_F(StatusCoreTest, HostileStructuresThroughTheHandlers) {
  // Every identifier with a set handler, fed structures no program should send: a refusal
  // leaves no trace, and nothing reads or writes outside the structure.
  SeedSettingsFile();
  struct Pattern {
    const char *name;
    BYTE fill;
    DWORD version;  // written over the fill
  };
  static const Pattern kPatterns[] = {
      {"zeros, version 0", 0x00, 0},
      {"ones, version 99", 0xFF, 99},
      {"ones, version 1 (texts unterminated)", 0xFF, 1},
      {"ones, version 0xFFFFFFFF", 0xFF, 0xFFFFFFFF},
      {"0x7F, version 2", 0x7F, 2},
  };
  constexpr size_t kBytes = 1024;  // past every structure
  int refused = 0, done = 0;
  for (DWORD id = 1; id <= 269; id++) {
    const StatusIdRecord *record = StatusIdFind(id);
    if (!record || !record->set || !ApiIsIdSupported(1, id)) continue;
    for (const Pattern &p : kPatterns) {
      for (DWORD mode : {0u, 2u}) {
        std::vector<BYTE> data(kBytes, p.fill);
        StatusPutField((StatusData *)data.data(), 0, p.version);
        DevSettingsLoadByType(context, 1);
        State before = Capture();
        ChangedIdBitmap bitmap;
        LONG r = ApiSetStatus(handle, id, (StatusData *)data.data(), &bitmap, mode);
        if (r == -1) {
          refused++;
          EXPECT_TRUE(before == Capture()) << id << " " << p.name << " mode " << mode;
        } else {
          done++;
        }
        EXPECT_EQ(-1, ApiGetStatus(handle, id, nullptr, 99)) << id;
        std::vector<BYTE> out(kBytes, 0);
        ApiGetStatus(handle, id, (StatusData *)out.data(), 0);
        ApiGetStatus(handle, id, nullptr, 0);
      }
    }
  }
  // The basic group alone has some 30 identifiers: most such structures are refused, a few
  // (a function switched off) are not.
  EXPECT_GT(refused, 100);
  EXPECT_GT(done, 0);
}

TEST_F(StatusCoreTest, SmallRoutines) {
  BYTE data[32] = {};
  struct Row {
    DWORD version, record, mode, answer;
  };
  static const Row kRows[] = {
      {0, 1, 2, 0}, {1, 1, 2, 0}, {2, 1, 2, 2}, {2, 1, 1, 1}, {2, 1, 0, 1}, {0xFFFFFFFF, 3, 2, 2},
  };
  for (const Row &r : kRows) {
    StatusPutField((StatusData *)data, 0, r.version);
    EXPECT_EQ(r.answer, StatusCompareSetVersion((StatusData *)data, r.record, r.mode)) << r.version << " " << r.mode;
  }
  for (DWORD id : {1u, 9u, 79u, 269u, 0u}) EXPECT_TRUE(ApiIdNeedsPrinter(id));

  ItemSetValueById(context, kItemMarginFunc, 1);
  EXPECT_TRUE(StatusMarginResetPending(context, 14));
  EXPECT_TRUE(StatusMarginResetPending(context, 15));
  EXPECT_FALSE(StatusMarginResetPending(context, 18));
  ItemSetValueById(context, kItemMarginFunc, 0);
  EXPECT_FALSE(StatusMarginResetPending(context, 15));

  BYTE *area = DevmodeGetScratchArea(context);
  ASSERT_NE(nullptr, area);
  EXPECT_EQ(CtxGetDevmode(context) + DEVMODE_TOTAL_SIZE + DEVMODE_PRINTER_AREA_SIZE, area);
  BYTE *copy = ScratchSnapshotTake(context);
  ASSERT_NE(nullptr, copy);
  std::vector<BYTE> before(area, area + DevmodeGetScratchSize());
  area[0] ^= 1;
  area[DevmodeGetScratchSize() - 1] ^= 1;
  ScratchSnapshotRestore(context, copy, TRUE);
  EXPECT_EQ(before, std::vector<BYTE>(area, area + DevmodeGetScratchSize()));
  ScratchSnapshotRestore(context, nullptr, TRUE);
}

}  // namespace

}  // namespace test_status_core
