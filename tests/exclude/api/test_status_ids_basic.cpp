// The status handlers of identifiers 1-9, 11-15, 18-25 and 27-35 on an open handle's context,
// called as the set core calls them (set, then check) and as the get core does: plain values
// with their devmode field bits, functions switched off whatever else the structure holds, the
// custom paper size in millimetre and inch display units, the N-up kind put back after a
// refusal, duplex with and without binding margins, the resolution list, settings files applied
// and described, version gates and hostile fields.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>
#include <cstring>
#include <string>
#include <vector>

#include <windows.h>
#include <winspool.h>
#include "core/catalogue/lookup_tables.h"
#include "core/context/context_cache.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/devmode/devmode_layout.h"
#include "core/items/item_values.h"
#include "core/items/units.h"
#include "exclude/api/api_shared.h"
#include "exclude/api/status_core.h"
#include "exclude/api/status_handlers.h"
#include "exclude/api/status_patterns.h"
#include "storage/data_dirs.h"
#include "storage/settings_file.h"
#include "core/items/storage_services.h"
#include "tests/exclude/api/api_handle_support.h"

namespace test_status_ids_basic {

namespace {

constexpr BYTE kGuard = 0xCD;
constexpr DWORD kAccepted = 1;
constexpr DWORD kRefused = (DWORD)-1;

// Items the tests read or set directly.
constexpr WORD kItemFields = 6;        // dmFields
constexpr WORD kItemPaper = 8;         // dmPaperSize
constexpr WORD kItemPaperLength = 9;   // dmPaperLength
constexpr WORD kItemPaperWidth = 10;   // dmPaperWidth
constexpr WORD kItemCopies = 12;       // dmCopies
constexpr WORD kItemSource = 13;       // dmDefaultSource
constexpr WORD kItemDuplex = 16;       // dmDuplex
constexpr WORD kItemColor = 15;        // dmColor
constexpr WORD kItemResolutionW = 38;  // zdmDstResolutionW
constexpr WORD kItemOutPaper = 46;     // zdmOutPaperSize
constexpr WORD kItemFuncNup = 56;      // zdmFuncSelectNup
constexpr WORD kItemFuncDuplex = 58;   // zdmFuncSelectDuplex
constexpr WORD kItemFuncSort = 61;     // zdmFuncSelectSort
constexpr WORD kItemFuncMargin = 67;   // zdmFuncSelectMargin
constexpr WORD kItemNupKind = 91;      // zdmNUPPOSTKind
constexpr WORD kItemNupType = 92;      // zdmNUPType
constexpr WORD kItemDuplexType = 94;   // zdmDuplexType
constexpr WORD kItemShiftMarginX = 96;
constexpr WORD kItemSortType = 119;    // zdmSortType
constexpr WORD kItemDspUnit = 171;     // zdmDspUnit: 0 tenths of a millimetre, 1 hundredths of an inch
constexpr WORD kItemPrintMethod = 209;  // zdmPrnMethod
constexpr WORD kItemPaperFreeWidth = 340;
constexpr WORD kItemPaperFreeLength = 341;
constexpr WORD kItemPrintFreeWidth = 344;
constexpr WORD kItemPrintFreeLength = 345;
constexpr WORD kItemNupKindLock = 10421;  // the administrator's N-up kind lock bit
constexpr WORD kItemDuplexLock = 10423;   // the administrator's duplex lock bit

// dmDuplex values.
constexpr DWORD kDuplexSimplex = 1;
constexpr DWORD kDuplexVertical = 2;
constexpr DWORD kDuplexHorizontal = 3;

constexpr DWORD kPaperA4 = 9;
constexpr DWORD kPaperA5 = 11;
constexpr DWORD kPaperUser = 256;

// A caller's structure: the settings-file form is the largest; bytes the handlers must not
// touch keep the guard.
struct Data {
  alignas(4) std::array<BYTE, 824> bytes;
  Data() { bytes.fill(kGuard); }
  Data(DWORD version, std::initializer_list<std::pair<size_t, DWORD>> fields) : Data() {
    Put(0, version);
    for (auto &f : fields) Put(f.first, f.second);
  }
  void Put(size_t offset, DWORD value) { memcpy(bytes.data() + offset, &value, 4); }
  DWORD Get(size_t offset) const {
    DWORD v;
    memcpy(&v, bytes.data() + offset, 4);
    return v;
  }
  void PutText(size_t offset, const std::string &text) { memcpy(bytes.data() + offset, text.c_str(), text.size() + 1); }
  std::string Text(size_t offset, size_t field) const {
    const char *p = (const char *)bytes.data() + offset;
    return std::string(p, strnlen(p, field));
  }
  StatusData *s() { return (StatusData *)bytes.data(); }
};

const StatusHandlerRow *RowOf(DWORD id) {
  StatusHandlerTable table = StatusHandlersBasic();
  for (size_t i = 0; i < table.count; i++)
    if (table.rows[i].id == id) return &table.rows[i];
  return nullptr;
}

class StatusIdsBasic : public apitest::ApiHandleTest {
 protected:
  void SetUp() override {
    ApiHandleTest::SetUp();
    Open(16);
  }
  void TearDown() override {
    Close();
    ApiHandleTest::TearDown();
  }
  // A handle at `version` with its printer opened, as the cores hold it while a handler runs.
  void Open(DWORD version) {
    Close();
    handle = Enable(version);
    ASSERT_NE(0u, handle);
    context = ApiGetContext(handle);
    ASSERT_NE(nullptr, context);
    ASSERT_TRUE(ApiOpenPrinter(context, &printer, nullptr));
  }
  void Close() {
    if (printer) ApiClosePrinter(context, printer);
    printer = nullptr;
  }
  // The sample model with `extra` statements at its end as the printer's model; a new handle.
  void UseModelWith(const std::string &extra) {
    Close();
    std::ifstream in(std::string(ZEPT_SOURCE_DIR) + "/data/models/zept148.zmd", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf() << "\n" << extra;
    std::string path = machine->root() + "/variant.zmd";
    std::ofstream(path, std::ios::binary) << text.str();
    ASSERT_TRUE(prntest::InstallHostFile(*machine, path, prntest::InDriverFolder(u"zept148.zmd")));
    CtxFlushCache(TRUE);
    ModelCacheFreeAll();
    Open(16);
  }
  // The set handler and, when it accepted, the check, as the set core runs them; the last error
  // starts at 7 as the core leaves it.
  DWORD Set(DWORD id, Data &data) {
    const StatusHandlerRow *row = RowOf(id);
    EXPECT_NE(nullptr, row) << id;
    if (!row) return kRefused;
    ApiGetBlock(handle)->lastError = 7;
    DWORD result = row->set(context, id, data.s(), nullptr, 0);
    if (result != kAccepted) return result;
    return row->check ? row->check(context, id, data.s(), nullptr, 0) : kAccepted;
  }
  LONG Get(DWORD id, Data *data, DWORD version) {
    ApiGetBlock(handle)->lastError = 100;
    return RowOf(id)->get(context, id, data ? data->s() : nullptr, version);
  }
  DWORD Item(WORD item) { return (DWORD)ItemGetValueById(context, item, nullptr); }
  void SetItem(WORD item, DWORD value) { ItemSetValueById(context, item, value); }
  DWORD LastError() { return ApiGetBlock(handle)->lastError; }
  std::vector<BYTE> Devmode() {
    const BYTE *dm = CtxGetDevmode(context);
    return std::vector<BYTE>(dm, dm + DevmodeGetTotalSize());
  }
  DWORD Fields() { return Item(kItemFields); }

  DWORD handle = 0;
  DriverContext *context = nullptr;
  HANDLE printer = nullptr;
};

// Plain values: accepted values are written with their dmFields bit and read back; values the
// model refuses, numbers the item cannot hold and items without a node are refused and change
// nothing. A get writes only +4.
TEST_F(StatusIdsBasic, PlainValues) {
  struct Row {
    DWORD id;
    WORD item;
    DWORD value;
    DWORD result;
    DWORD fieldBit;  // dmFields bit an accepted set marks
  };
  static const Row kRows[] = {
      {2, kItemSource, 3, kAccepted, DM_DEFAULTSOURCE},
      {2, kItemSource, 5, kRefused, 0},           // not one of the model's trays
      {2, kItemSource, 0x10003, kRefused, 0},     // would be tray 3 cut to 16 bits
      {5, kItemColor, 1, kAccepted, DM_COLOR},
      {5, kItemColor, 0xFFFFFFFF, kRefused, 0},
      {9, kItemCopies, 12, kAccepted, DM_COPIES},  // 5
      {9, kItemCopies, 1000, kRefused, 0},        // past the model's 999
      {9, kItemCopies, 0x10001, kRefused, 0},     // would be 1 cut to 16 bits
      {3, 54, 1, kAccepted, 0},                   // plain paper, one of the model's media types
      {3, 54, 267, kRefused, 0},                  // prepunched paper: not one of them
      {25, 201, 1, kRefused, 0},                  // 10
      {30, 212, 1, kRefused, 0},                  // an action the model does not offer
      {29, 215, 1, kRefused, 0},                  // the job binder is not installed
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    SetItem(kItemFields, Fields() & ~r.fieldBit);
    const std::vector<BYTE> before = Devmode();
    Data data(1, {{4, r.value}});
    EXPECT_EQ(r.result, Set(r.id, data)) << "row " << i;
    if (r.result == kAccepted) {
      EXPECT_EQ(r.value, Item(r.item)) << "row " << i;
      EXPECT_EQ(r.fieldBit, Fields() & r.fieldBit) << "row " << i;
    } else {
      EXPECT_EQ(7u, LastError()) << "row " << i;
      EXPECT_TRUE(before == Devmode()) << "row " << i;
    }
    Data out;
    EXPECT_EQ(32, Get(r.id, &out, 1)) << "row " << i;
    EXPECT_EQ(Item(r.item), out.Get(4)) << "row " << i;
    for (size_t k = 8; k < 32; k++) EXPECT_EQ(kGuard, out.bytes[k]) << "row " << i << " byte " << k;
    EXPECT_EQ(32, Get(r.id, nullptr, 1)) << "row " << i;
  }
}

// A function asked off (+28 = 0) is switched off and accepted whatever the other fields hold;
// nothing else is written. Duplex also clears the public duplex field.
TEST_F(StatusIdsBasic, FunctionsAskedOffIgnoreTheirOtherFields) {
  struct Row {
    DWORD id;
    WORD governing;
    WORD typeItem;
  };
  static const Row kRows[] = {
      {11, 55, 87}, {12, 65, 124}, {13, 64, 122}, {14, kItemFuncNup, kItemNupType},
      {15, kItemFuncDuplex, kItemDuplexType}, {19, kItemFuncSort, kItemSortType}, {20, 63, 121}, {21, 62, 120},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    SetItem(r.governing, 1);
    const DWORD type = Item(r.typeItem);
    Data data(1, {{4, 0xFFFFFFFF}, {8, 0xFFFFFFFF}, {12, 0xFFFFFFFF}, {16, 0xFFFFFFFF}, {28, 0}});
    EXPECT_EQ(kAccepted, Set(r.id, data)) << "row " << i;
    EXPECT_EQ(0u, Item(r.governing)) << "row " << i;
    EXPECT_EQ(type, Item(r.typeItem)) << "row " << i;
    Data out;
    EXPECT_EQ(32, Get(r.id, &out, 1)) << "row " << i;
    EXPECT_EQ(0u, out.Get(28)) << "row " << i;
  }
  EXPECT_EQ(kDuplexSimplex, Item(kItemDuplex));
}

// A function asked on with a value its model refuses is refused, the devmode unchanged.
TEST_F(StatusIdsBasic, FunctionsAskedOnValidateEveryField) {
  struct Row {
    DWORD id;
    DWORD type;
    DWORD second, third;
  };
  static const Row kRows[] = {
      {11, 1, 401, 401},     // past the model's 400 per cent
      {12, 1, 1, 0},         // no cover node
      {13, 1, 1, 0},         // no mark-sheet node
      {14, 40, 0, 0},        // not an N-up order of the model
      {15, 9, 0, 0},         // not a duplex type of the model
      {15, 1, 400, 400},     // binding margins past the model's 30 mm
      {15, 2, 0xFFFFFFFF, 0xFFFFFFFF},
      {19, 2, 0, 0},         // not a sort type of the model
      {20, 1, 0, 0},         // no staple node
      {21, 1, 0, 0},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    const std::vector<BYTE> before = Devmode();
    Data data(1, {{4, r.type}, {8, r.second}, {12, r.third}, {28, 1}});
    EXPECT_EQ(kRefused, Set(r.id, data)) << "row " << i;
    EXPECT_TRUE(before == Devmode()) << "row " << i;
  }
}

// Sort: the sort type and the function are written; without separation sheets a version-2
// structure reads 0 for them.
TEST_F(StatusIdsBasic, Sort) {
  SetItem(kItemFuncSort, 0);
  Data data(2, {{4, 4}, {8, 1}, {12, 5}, {28, 1}});
  EXPECT_EQ(kAccepted, Set(19, data));
  EXPECT_EQ(4u, Item(kItemSortType));
  EXPECT_EQ(1u, Item(kItemFuncSort));
  Data out;
  EXPECT_EQ(32, Get(19, &out, 2));
  EXPECT_EQ(4u, out.Get(4));
  EXPECT_EQ(0u, out.Get(8));
  EXPECT_EQ(0u, out.Get(12));
  EXPECT_EQ(1u, out.Get(28));
}

// Duplex: long- and short-edge types are taken with the binding margins asked for (here none:
// the margin function goes on with margins of 0), and the public duplex field follows; paper
// that rules duplex out refuses it, and so does the administrator's lock when no type is left.
TEST_F(StatusIdsBasic, Duplex) {
  struct Row {
    DWORD paper;
    DWORD type;
    bool locked;
    DWORD result;
    DWORD dmDuplex;  // after an accepted set
  };
  static const Row kRows[] = {
      {kPaperA4, 1, false, kAccepted, kDuplexHorizontal},  // portrait: type 1 turns on the long edge
      {kPaperA4, 2, false, kAccepted, kDuplexVertical},
      {kPaperA5, 1, false, kRefused, 0},  // A5 turns duplex off
      {kPaperA4, 2, true, kAccepted, kDuplexVertical},  // a type the lock leaves
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    SetItem(kItemFuncDuplex, 0);
    SetItem(kItemPaper, r.paper);
    SetItem(kItemDuplexLock, r.locked ? 1 : 0);
    const std::vector<BYTE> before = Devmode();
    Data data(1, {{4, r.type}, {8, 0}, {12, 0}, {28, 1}});
    EXPECT_EQ(r.result, Set(15, data)) << "row " << i;
    if (r.result != kAccepted) {
      EXPECT_TRUE(before == Devmode()) << "row " << i;
      continue;
    }
    EXPECT_EQ(r.type, Item(kItemDuplexType)) << "row " << i;
    EXPECT_EQ(1u, Item(kItemFuncDuplex)) << "row " << i;
    EXPECT_EQ(r.dmDuplex, Item(kItemDuplex)) << "row " << i;
    EXPECT_EQ(1u, Item(kItemFuncMargin)) << "row " << i;
    Data out;
    EXPECT_EQ(32, Get(15, &out, 1)) << "row " << i;
    EXPECT_EQ(r.type, out.Get(4)) << "row " << i;
    EXPECT_EQ(0u, out.Get(8)) << "row " << i;
    EXPECT_EQ(1u, out.Get(28)) << "row " << i;
  }
}

// Shift margins: hostile numbers are refused before anything is written; a get reads the
// stored 1/1200 inch in tenths of a millimetre only while the margin function is on.
TEST_F(StatusIdsBasic, ShiftMargins) {
  static const DWORD kMargins[][2] = {{0xFFFFFFFF, 0}, {0, 0xFFFFFFFF}, {0x80000000, 0x80000000}, {100, 100}};
  for (size_t i = 0; i < std::size(kMargins); i++) {
    const std::vector<BYTE> before = Devmode();
    Data data(1, {{4, 0}, {8, kMargins[i][0]}, {12, kMargins[i][1]}});
    EXPECT_EQ(kRefused, Set(18, data)) << "row " << i;
    EXPECT_TRUE(before == Devmode()) << "row " << i;
  }
  SetItem(kItemShiftMarginX, 1200);  // one inch
  Data out;
  SetItem(kItemFuncMargin, 0);
  EXPECT_EQ(32, Get(18, &out, 1));
  EXPECT_EQ(0u, out.Get(8));
  EXPECT_EQ(kGuard, out.bytes[28]);  // +28 is not written
  SetItem(kItemFuncMargin, 1);
  EXPECT_EQ(32, Get(18, &out, 1));
  EXPECT_EQ(254u, out.Get(8));
}

// The custom paper size in both display units: Letter's size accepted a tenth below the
// model's largest width, the public fields in tenths of a millimetre and the caller reading
// back its own numbers; the sides ordered (width the shorter) in the caller's structure too;
// sizes outside the extents, zero and hostile numbers refused with the devmode unchanged.
TEST_F(StatusIdsBasic, CustomPaperSizeInBothDisplayUnits) {
  struct Row {
    DWORD unit;  // zdmDspUnit
    DWORD paper, width, length;
    DWORD result;
    DWORD callerWidth, callerLength;  // the structure after the set
    LONG publicWidth, publicLength;   // dmPaperWidth and dmPaperLength (tenths of a millimetre)
  };
  static const Row kRows[] = {
      {0, kPaperUser, 2159, 2794, kAccepted, 2159, 2794, 2159, 2794},  // Letter, millimetres
      {1, kPaperUser, 850, 1100, kAccepted, 850, 1100, 2159, 2794},    // Letter, inches
      {0, kPaperUser, 2970, 2100, kAccepted, 2100, 2970, 2100, 2970},  // A4 given the long way
      {1, kPaperUser, 1100, 850, kAccepted, 850, 1100, 2159, 2794},
      {0, kPaperUser, 900, 1397, kAccepted, 900, 1397, 900, 1397},     // the smallest
      {0, kPaperUser, 2161, 2794, kRefused, 0, 0, 0, 0},               // 5: a tenth too wide
      {1, kPaperUser, 851, 1100, kRefused, 0, 0, 0, 0},                // 2161.5 tenths
      {0, kPaperUser, 899, 1397, kRefused, 0, 0, 0, 0},
      {0, kPaperUser, 0, 2794, kRefused, 0, 0, 0, 0},
      {0, kPaperUser, 0xFFFFFFFF, 0xFFFFFFFF, kRefused, 0, 0, 0, 0},
      {1, kPaperUser, 0x7FFFFFFF, 1100, kRefused, 0, 0, 0, 0},         // 10
      {1, kPaperUser, 2159, 32761, kRefused, 0, 0, 0, 0},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    SetItem(kItemPaper, kPaperA4);
    SetItem(kItemDspUnit, r.unit);
    const std::vector<BYTE> before = Devmode();
    Data data(1, {{4, r.paper}, {8, r.width}, {12, r.length}});
    EXPECT_EQ(r.result, Set(7, data)) << "row " << i;
    if (r.result != kAccepted) {
      EXPECT_TRUE(before == Devmode()) << "row " << i;
      continue;
    }
    EXPECT_EQ(r.callerWidth, data.Get(8)) << "row " << i;
    EXPECT_EQ(r.callerLength, data.Get(12)) << "row " << i;
    EXPECT_EQ(kPaperUser, Item(kItemPaper)) << "row " << i;
    EXPECT_EQ(r.publicWidth, (SHORT)Item(kItemPaperWidth)) << "row " << i;
    EXPECT_EQ(r.publicLength, (SHORT)Item(kItemPaperLength)) << "row " << i;
    EXPECT_EQ((DWORD)(DM_PAPERWIDTH | DM_PAPERLENGTH), Fields() & (DM_PAPERWIDTH | DM_PAPERLENGTH | DM_PAPERSIZE))
        << "row " << i;
    EXPECT_EQ(0u, Item(85)) << "row " << i;  // zdmFuncSelectFreeShortOver
    // The stored user size in 1/1200 inch is the caller's in either unit.
    EXPECT_EQ(UnitDisplayToDevice(context, 0, (LONG)r.callerWidth), (LONG)Item(kItemPaperFreeWidth)) << "row " << i;
    EXPECT_EQ(UnitDisplayToDevice(context, 0, (LONG)r.callerLength), (LONG)Item(kItemPaperFreeLength)) << "row " << i;
    Data out;
    EXPECT_EQ(32, Get(7, &out, 1)) << "row " << i;
    EXPECT_EQ(kPaperUser, out.Get(4)) << "row " << i;
    EXPECT_EQ(r.callerWidth, out.Get(8)) << "row " << i;
    EXPECT_EQ(r.callerLength, out.Get(12)) << "row " << i;
    EXPECT_EQ(0u, out.Get(16)) << "row " << i;
  }
  // A listed paper marks the size field and drops the width and length.
  SetItem(kItemDspUnit, 0);
  Data a5(1, {{4, kPaperA5}});
  EXPECT_EQ(kAccepted, Set(7, a5));
  EXPECT_EQ(kPaperA5, Item(kItemPaper));
  EXPECT_EQ((DWORD)DM_PAPERSIZE, Fields() & (DM_PAPERWIDTH | DM_PAPERLENGTH | DM_PAPERSIZE));
}

// Versions of the paper size: 0 has no structure to set, 2 needs API version 12 and an
// orientation the model describes.
TEST_F(StatusIdsBasic, PaperSizeVersions) {
  struct Row {
    DWORD api;
    DWORD version;
    DWORD result;
  };
  static const Row kRows[] = {
      {16, 0, kRefused},
      {16, 2, kRefused},  // the model has no free-size orientation node
      {11, 2, kRefused},  // version 2 comes with API 12
      {11, 1, kAccepted},
      {16, 5, kRefused},  // a newer caller's structure reads as version 2
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    Open(kRows[i].api);
    Data data(kRows[i].version, {{4, kPaperUser}, {8, 2100}, {12, 2970}, {16, 1}});
    EXPECT_EQ(kRows[i].result, Set(7, data)) << "row " << i;
  }
}

// The output paper size: 448 in a version-1 structure is refused with last error 6, the free
// size is read in display units, the document's size through its public fields.
TEST_F(StatusIdsBasic, OutputPaperSize) {
  Data v1(1, {{4, 448}, {8, 2100}, {12, 2970}});
  EXPECT_EQ(kRefused, Set(8, v1));
  SetItem(kItemDspUnit, 0);
  SetItem(kItemOutPaper, 448);
  SetItem(kItemPrintFreeWidth, (DWORD)UnitDisplayToDevice(context, 0, 2100));
  SetItem(kItemPrintFreeLength, (DWORD)UnitDisplayToDevice(context, 0, 2970));
  Data out;
  EXPECT_EQ(-1, Get(8, &out, 1));
  EXPECT_EQ(6u, LastError());
  EXPECT_EQ(32, Get(8, &out, 2));
  EXPECT_EQ(448u, out.Get(4));
  EXPECT_EQ(2100u, out.Get(8));
  EXPECT_EQ(2970u, out.Get(12));
  SetItem(kItemOutPaper, 1024);
  SetItem(kItemPaperWidth, 2159);
  SetItem(kItemPaperLength, 2794);
  SetItem(kItemDspUnit, 1);
  EXPECT_EQ(32, Get(8, &out, 3));
  EXPECT_EQ(1024u, out.Get(4));
  EXPECT_EQ(850u, out.Get(8));
  EXPECT_EQ(1100u, out.Get(12));
  EXPECT_EQ(0u, out.Get(16));
}

// A get of an identifier whose structure grew, with version 0 and no structure, answers 0; a
// version the API in force does not have answers -1; identifiers without a table their size.
TEST_F(StatusIdsBasic, GetSizesByVersion) {
  Open(11);
  struct Row {
    DWORD id;
    DWORD version;
    LONG size;
  };
  static const Row kRows[] = {
      {7, 0, 0},   {8, 0, 0},   {11, 0, 0},  {14, 0, 0},  {19, 0, 0},  {28, 0, 0},
      {7, 1, 32},  {7, 2, -1},  {8, 2, 32},  {8, 3, -1},  {28, 2, -1}, {11, 2, -1},
      {1, 0, 824}, {2, 0, 32},  {12, 0, 32}, {15, 0, 32}, {18, 0, 32}, {34, 0, 32},
      {35, 0, 32},
  };
  for (size_t i = 0; i < std::size(kRows); i++)
    EXPECT_EQ(kRows[i].size, Get(kRows[i].id, nullptr, kRows[i].version)) << "row " << i;
  // Version 0 with a structure fills version 1's fields.
  Data out;
  EXPECT_EQ(0, Get(7, &out, 0));
  EXPECT_EQ(Item(kItemPaper), out.Get(4));
}

// N-up on a model with N-up types: the kind follows the type; a refusal (a frame line the
// model does not describe, a type newer than the API, type 0 under the kind lock) puts the
// previous kind back.
TEST_F(StatusIdsBasic, NupKindFollowsTheType) {
  UseModelWith(
      "*OpenUI *ZVX_IDC_EDIT_CHOICE_NUP_TYPE: PickOne\n"
      "*ZVX_IDC_EDIT_CHOICE_NUP_TYPE: IDList {IDB_E_LAY_2A_P IDB_E_LAY_4A_P}\n"
      "*DefaultZVX_IDC_EDIT_CHOICE_NUP_TYPE: IDB_E_LAY_2A_P\n"
      "*CloseUI\n");
  struct Row {
    DWORD api;
    DWORD version;
    DWORD type;
    DWORD result;
    DWORD kind;  // zdmNUPPOSTKind afterwards (previous kind 3)
    bool locked;
  };
  static const Row kRows[] = {
      {16, 1, 1, kAccepted, 1, false},
      {16, 1, 33, kAccepted, 2, false},
      {16, 2, 1, kAccepted, 1, false},   // with the frame lines the model offers
      {14, 1, 129, kRefused, 3, false},  // type 129 comes with API 15
      {16, 1, 0, kRefused, 3, true},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    Open(r.api);
    SetItem(kItemNupKind, 3);
    SetItem(kItemFuncNup, 0);
    SetItem(kItemNupKindLock, r.locked ? 1 : 0);
    Data data(r.version, {{4, r.type}, {8, 1}, {28, 1}});
    EXPECT_EQ(r.result, Set(14, data)) << "row " << i;
    EXPECT_EQ(r.kind, Item(kItemNupKind)) << "row " << i;
    if (r.result == kAccepted) {
      EXPECT_EQ(r.type, Item(kItemNupType)) << "row " << i;
      EXPECT_EQ(1u, Item(kItemFuncNup)) << "row " << i;
    }
  }
}

// The resolution as a list of codes: a code sets the horizontal resolution, an unknown code is
// refused with last error 100, a resolution without a code of its own reads -1.
TEST_F(StatusIdsBasic, ResolutionCodes) {
  const WORD code600 = ResolutionFindCode(600, 600), code1200 = ResolutionFindCode(1200, 1200);
  ASSERT_NE(0, code600);
  ASSERT_NE(0, code1200);
  struct Row {
    DWORD code;
    DWORD result;
    DWORD dpi;
  };
  const Row rows[] = {
      {code1200, kAccepted, 1200}, {code600, kAccepted, 600}, {0, kRefused, 600}, {0xFFFF, kRefused, 600}};
  for (size_t i = 0; i < std::size(rows); i++) {
    Data data(1, {{4, rows[i].code}});
    EXPECT_EQ(rows[i].result, Set(34, data)) << "row " << i;
    if (rows[i].result != kAccepted) {
      EXPECT_EQ(100u, LastError()) << "row " << i;
    }
    EXPECT_EQ(rows[i].dpi, Item(kItemResolutionW)) << "row " << i;
    Data out;
    EXPECT_EQ(32, Get(34, &out, 1)) << "row " << i;
    EXPECT_EQ(rows[i].dpi == 600 ? code600 : code1200, out.Get(4)) << "row " << i;
  }
  SetItem(kItemResolutionW, 601);
  Data out;
  EXPECT_EQ(-1, Get(34, &out, 1));
  EXPECT_EQ(32, Get(34, nullptr, 1));
}

// Colour planes: all four off is refused.
TEST_F(StatusIdsBasic, PlanesAllOffRefused) {
  Data data(1, {{4, 0}, {8, 0}, {12, 0}, {16, 0}});
  EXPECT_EQ(kRefused, Set(35, data));
  Data out;
  EXPECT_EQ(32, Get(35, &out, 1));
  for (size_t k = 0; k < 4; k++) EXPECT_LE(out.Get(4 + 4 * k), 1u) << k;
}

// Settings files: one of this driver applied (its copies come in), refused during print
// methods 3, 5 and 7, with a relative, missing or unterminated path (last error 10) and for
// another driver's file (1001), the settings untouched; a get describes a file by its header
// and texts without applying it.
TEST_F(StatusIdsBasic, SettingsFiles) {
  WCHAR dir[MAX_PATH];
  ASSERT_NE(0u, PathGetUserDataDir(dir, MAX_PATH, context));
  CreateDirectoryW(dir, nullptr);
  const std::u16string ours = std::u16string(dir) + u"\\ours.zst";
  const std::u16string foreign = std::u16string(dir) + u"\\foreign.zst";
  const std::u16string section = PrnGetPrinterName(context);
  SetItem(kItemCopies, 7);
  ASSERT_TRUE(SetFileSave(printer, context, ours.c_str(), 0)) << SetFileGetLastError(context);
  ASSERT_TRUE(WritePrivateProfileStringW(section.c_str(), u"wdmPresetName", u"Seven copies", ours.c_str()));
  ASSERT_TRUE(WritePrivateProfileStringW(section.c_str(), u"wdmPresetComment", u"first\\nsecond", ours.c_str()));
  ASSERT_TRUE(WritePrivateProfileStringW(section.c_str(), u"dmCopies", u"3", foreign.c_str()));
  SetItem(kItemCopies, 1);
  auto ansi = [](const std::u16string &w) {
    char out[MAX_PATH * 2];
    WideCharToMultiByte(CP_ACP, 0, w.c_str(), -1, out, sizeof out, nullptr, nullptr);
    return std::string(out);
  };
  struct Row {
    std::string path;  // empty: unterminated
    DWORD method;      // zdmPrnMethod
    DWORD result;
    DWORD error;
  };
  const Row rows[] = {
      {ansi(ours), 5, kRefused, 7},
      {ansi(ours), 3, kRefused, 7},
      {"ours.zst", 0, kRefused, 10},
      {ansi(ours) + "x", 0, kRefused, 10},
      {"", 0, kRefused, 10},
      {ansi(foreign), 0, kRefused, 1001},  // 5
      {ansi(ours), 0, kAccepted, 7},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    SetItem(kItemPrintMethod, r.method);
    const std::vector<BYTE> before = Devmode();
    Data data(1, {});
    if (r.path.empty()) memset(data.bytes.data() + 4, 'a', 260);
    else data.PutText(4, r.path);
    const DWORD result = Set(1, data);
    EXPECT_EQ(r.result, result) << "row " << i;
    EXPECT_EQ(r.error, LastError()) << "row " << i;
    if (result == kAccepted) {
      EXPECT_EQ(7u, Item(kItemCopies)) << "row " << i;
    } else if (r.error != 1001) {
      EXPECT_TRUE(before == Devmode()) << "row " << i;
    }
  }
  // A get describes the file and leaves the settings as they are.
  SetItem(kItemCopies, 2);
  const std::vector<BYTE> before = Devmode();
  Data out(1, {});
  out.PutText(4, ansi(ours));
  EXPECT_EQ(824, Get(1, &out, 1));
  EXPECT_EQ("Seven copies", out.Text(264, 37));
  EXPECT_EQ("first\r\nsecond", out.Text(301, 513));
  EXPECT_EQ(kGuard, out.bytes[816]);
  EXPECT_TRUE(before == Devmode());
  Data other(1, {});
  other.PutText(4, ansi(foreign));
  EXPECT_EQ(-1, Get(1, &other, 1));
  EXPECT_EQ(1001u, LastError());
  EXPECT_TRUE(before == Devmode());
  Data missing(1, {});
  memset(missing.bytes.data() + 4, 'a', 260);
  EXPECT_EQ(-1, Get(1, &missing, 1));
  EXPECT_EQ(10u, LastError());
  EXPECT_EQ(824, Get(1, nullptr, 1));
}

// Paper rotation and scale without nodes in the model: refused; their gets fill by version.
TEST_F(StatusIdsBasic, RotationAndScaleGets) {
  Data rotation(3, {{4, 1}, {8, 2}, {28, 1}});
  EXPECT_EQ(kRefused, Set(28, rotation));
  Data out;
  EXPECT_EQ(32, Get(28, &out, 1));
  EXPECT_EQ(kGuard, out.bytes[8]);  // version 1 has no mode
  EXPECT_EQ(32, Get(28, &out, 3));
  EXPECT_NE(kGuard, out.bytes[8]);
  EXPECT_EQ(kGuard, out.bytes[12]);  // layouts the model does not offer stay as they were
  Data scale;
  EXPECT_EQ(32, Get(11, &scale, 1));
  EXPECT_EQ(kGuard, scale.bytes[16]);
  EXPECT_EQ(32, Get(11, &scale, 2));
  EXPECT_NE(kGuard, scale.bytes[16]);
}

// A job action the model offers: the action word reaches the user settings file only with an
// accepted set; a refused one leaves the file as it was.
TEST_F(StatusIdsBasic, ActionWordSavedOnlyWhenAccepted) {
  UseModelWith(
      "*OpenUI *ZVX_IDC_ACTION_CHOICE_STORED: Boolean\n"
      "*DefaultZVX_IDC_ACTION_CHOICE_STORED: False\n"
      "*CloseUI\n");
  const std::u16string file = PathGetUserSettingsFile(context);
  const std::u16string section = IniGetPrinterSection(context);
  CreateDirectoryW(file.substr(0, file.rfind(u'\\')).c_str(), nullptr);
  auto stored = [&]() {
    WCHAR text[32] = {};
    GetPrivateProfileStringW(section.c_str(), u"zdmAction", u"none", text, 32, file.c_str());
    return std::u16string(text);
  };
  struct Row {
    DWORD value;
    DWORD result;
    bool saved;
  };
  static const Row kRows[] = {{2, kRefused, false}, {0xFFFFFFFF, kRefused, false}, {1, kAccepted, true}};
  for (size_t i = 0; i < std::size(kRows); i++) {
    const std::u16string before = stored();
    Data data(1, {{4, kRows[i].value}});
    EXPECT_EQ(kRows[i].result, Set(32, data)) << "row " << i;
    if (kRows[i].saved) {
      EXPECT_EQ(1u, Item(213)) << "row " << i;
      EXPECT_NE(u"none", stored()) << "row " << i;
    } else {
      EXPECT_EQ(before, stored()) << "row " << i;
    }
  }
}

// Through the whole transaction (the exports' workers): a Letter-sized custom paper in either
// display unit keeps the public fields in tenths of a millimetre after the dependent rules and
// the merge, and reads back in the caller's unit; copies and duplex set one after the other
// hold; a refused settings file leaves the devmode as it was.
TEST_F(StatusIdsBasic, ThroughTheTransaction) {
  struct Row {
    DWORD unit;
    DWORD width, length;
  };
  static const Row kRows[] = {{0, 2159, 2794}, {1, 850, 1100}};
  for (size_t i = 0; i < std::size(kRows); i++) {
    SetItem(kItemDspUnit, kRows[i].unit);
    Data data(1, {{4, kPaperUser}, {8, kRows[i].width}, {12, kRows[i].length}});
    ASSERT_EQ(0, ApiSetStatus(handle, 7, data.s(), nullptr, 0)) << "row " << i << " error " << LastError();
    EXPECT_EQ(kRows[i].unit, Item(kItemDspUnit)) << "row " << i;
    EXPECT_EQ(2159, (SHORT)Item(kItemPaperWidth)) << "row " << i;
    EXPECT_EQ(2794, (SHORT)Item(kItemPaperLength)) << "row " << i;
    Data out;
    EXPECT_EQ(32, ApiGetStatus(handle, 7, out.s(), 1)) << "row " << i;
    EXPECT_EQ(kRows[i].width, out.Get(8)) << "row " << i;
    EXPECT_EQ(kRows[i].length, out.Get(12)) << "row " << i;
  }
  Data a4(1, {{4, kPaperA4}});
  EXPECT_EQ(0, ApiSetStatus(handle, 7, a4.s(), nullptr, 0)) << LastError();
  Data copies(1, {{4, 3}});
  EXPECT_EQ(0, ApiSetStatus(handle, 9, copies.s(), nullptr, 0)) << LastError();
  Data duplex(1, {{4, 2}, {8, 0}, {12, 0}, {28, 1}});
  EXPECT_EQ(0, ApiSetStatus(handle, 15, duplex.s(), nullptr, 0)) << LastError();
  EXPECT_EQ(3u, Item(kItemCopies));
  EXPECT_EQ(1u, Item(kItemFuncDuplex));
  EXPECT_EQ(kDuplexVertical, Item(kItemDuplex));
  SetItem(kItemPrintMethod, 5);
  // As a set stores it: the print method in the user's settings file agrees with the devmode.
  ASSERT_TRUE(WritePrivateProfileStringW(IniGetPrinterSection(context), u"PrnMethod", u"5",
                                         PathGetUserSettingsFile(context)));
  const std::vector<BYTE> before = Devmode();
  Data file(1, {});
  file.PutText(4, "C:\\nowhere.zst");
  EXPECT_EQ(-1, ApiSetStatus(handle, 1, file.s(), nullptr, 0));
  EXPECT_EQ(7u, LastError());
  EXPECT_TRUE(before == Devmode());
}

}  // namespace

}  // namespace test_status_ids_basic
