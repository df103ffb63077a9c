// The interface library's device-capability answers on the sample model: every index, the
// two-call protocol of the lists, the index's high bits, the answers read from the printer's
// stored data (duplex, colour, N-up under the administrator's lock), the loaded papers and
// the answers that take no devmode.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/catalogue/item_lookup.h"
#include "core/devmode/devmode_layout.h"
#include "core/devmode/free_size_slots.h"
#include "core/items/item_values.h"
#include "rules/device_caps.h"
#include "tests/core/ctx_context_support.h"
#include "ui64/ui/device_capabilities.h"
#include "zeptsim/machine.h"
#include "zeptsim/users.h"

namespace test_device_capabilities {

namespace {

using ctxtest::ContextTest;
using prntest::kPrinter;

constexpr DWORD kFail = (DWORD)-1;
constexpr BYTE kGuard = 0xA5;
constexpr SHORT kMonochrome = 1, kColor = 2;  // dmColor

class DeviceCapsTest : public ContextTest {
 public:
  void SetUp() override {
    ContextTest::SetUp();
    printer = Open(kPrinter);
    ASSERT_NE(printer, nullptr);
  }
  void TearDown() override {
    ClosePrinter(printer);
    ContextTest::TearDown();
  }
  DWORD Ask(DWORD index, void *output = nullptr, const DEVMODEW *devmode = nullptr) {
    return DevCapsQuery(printer, kPrinter, index, output, devmode);
  }
  // Sets (or, with null, deletes) a DWORD of the printer's data.
  void SetData(const char16_t *name, const DWORD *value) {
    if (value)
      ASSERT_EQ((DWORD)ERROR_SUCCESS, SetPrinterDataW(printer, (LPWSTR)name, REG_DWORD, (LPBYTE)value, sizeof *value));
    else
      DeletePrinterDataW(printer, (LPWSTR)name);
  }
  // Stores `devmode` as the printer's devmode.
  void SetStoredDevmode(const std::vector<BYTE> &devmode) {
    DWORD needed = 0;
    GetPrinterW(printer, 2, nullptr, 0, &needed);
    std::vector<BYTE> buffer(needed);
    ASSERT_TRUE(GetPrinterW(printer, 2, buffer.data(), needed, &needed));
    PRINTER_INFO_2W *info = (PRINTER_INFO_2W *)buffer.data();
    std::vector<DEVMODEW> aligned(devmode.size() / sizeof(DEVMODEW) + 1);
    memcpy(aligned.data(), devmode.data(), devmode.size());
    info->pDevMode = aligned.data();
    ASSERT_TRUE(SetPrinterW(printer, 2, buffer.data(), 0)) << GetLastError();
  }
  // The sample model's default devmode (1236 bytes), from a context of the printer.
  std::vector<BYTE> DefaultDevmode(WORD item = 0, BYTE value = 0) {
    DriverContext *context = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
    EXPECT_NE(context, nullptr);
    if (!context) return {};
    std::vector<BYTE> out(context->devmode, context->devmode + DEVMODE_TOTAL_SIZE);
    if (item) *ItemGetBufferAddress(out.data(), DEVMODE_TOTAL_SIZE, ItemFindById(context, item)) = value;
    CtxFree(context, CTX_RELEASE_FREE);
    return out;
  }

  HANDLE printer = nullptr;
};

// Every index on the sample model without a devmode, as the count without a buffer. Lists
// answer their number of entries; the printer has no stored devmode and no "Duplex" data, so
// the colour and duplex answers fail.
TEST_F(DeviceCapsTest, EveryIndexOfTheSampleModel) {
  struct Row {
    DWORD index;
    DWORD answer;
  };
  const Row rows[] = {
      {0, kFail},
      {DC_FIELDS, DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES | DM_DEFAULTSOURCE | DM_PRINTQUALITY | DM_COLOR |
                      DM_DUPLEX | DM_YRESOLUTION | DM_TTOPTION | DM_COLLATE},
      {DC_PAPERS, 9},
      {DC_PAPERSIZE, 9},
      {DC_MINEXTENT, (1397u << 16) | 900},
      {DC_MAXEXTENT, (4319u << 16) | 2159},  // 5
      {DC_BINS, 5},
      {DC_DUPLEX, kFail},
      {DC_SIZE, 220},
      {DC_EXTRA, 1016},
      {DC_VERSION, 0x401},  // 10
      {DC_DRIVER, 0x400},
      {DC_BINNAMES, 5},
      {DC_ENUMRESOLUTIONS, 2},
      {DC_FILEDEPENDENCIES, 0},
      {DC_TRUETYPE, DCTT_BITMAP},  // 15
      {DC_PAPERNAMES, 9},
      {DC_ORIENTATION, 90},
      {DC_COPIES, 999},
      {DC_BINADJUST, kFail},
      {DC_EMF_COMPLIANT, kFail},  // 20
      {DC_DATATYPE_PRODUCED, kFail},
      {DC_COLLATE, 1},  // the model's sort on/off node
      {DC_MANUFACTURER, kFail},
      {DC_MODEL, kFail},
      {DC_PERSONALITY, 1},  // 25
      {DC_PRINTRATE, 0},
      {DC_PRINTRATEUNIT, PRINTRATEUNIT_PPM},
      {DC_PRINTERMEM, kFail},
      {DC_MEDIAREADY, 0},
      {DC_STAPLE, 0},  // 30
      {DC_PRINTRATEPPM, 0},
      {DC_COLORDEVICE, kFail},
      {DC_NUP, 5},
      {DC_MEDIATYPENAMES, kFail},
      {DC_MEDIATYPES, kFail},  // 35
      {36, kFail},
      {0xFFFF, kFail},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    EXPECT_EQ(Ask(rows[r].index), rows[r].answer) << "row " << r << " index " << rows[r].index;
    // Only the low 16 bits of the index count.
    for (DWORD high : {0x10000u, 0xFFFF0000u})
      EXPECT_EQ(Ask(rows[r].index | high), rows[r].answer) << "row " << r << " high bits " << std::hex << high;
  }
}

// The constant answers open no context; the context answers park theirs in the capabilities
// cache, where the next query for the printer finds it.
TEST_F(DeviceCapsTest, ConstantAnswersOpenNoContextAndContextsAreReused) {
  for (DWORD index : {DC_SIZE, DC_EXTRA, DC_VERSION, DC_DRIVER, DC_COPIES, DC_ORIENTATION, DC_MINEXTENT,
                      DC_MAXEXTENT, DC_PERSONALITY, DC_PRINTRATEUNIT, DC_NUP})
    Ask(index);
  EXPECT_EQ(CachedCount(1), 0u);
  EXPECT_EQ(CachedCount(2), 0u);
  ASSERT_EQ(Ask(DC_PAPERS), 9u);
  ASSERT_EQ(CachedCount(1), 1u);
  DriverContext *parked = CtxCacheGetSlots(1)[0].context;
  Mark(parked, u'c');
  ASSERT_EQ(Ask(DC_BINS), 5u);
  EXPECT_EQ(CachedCount(1), 1u);
  EXPECT_EQ(MarkOf(CtxCacheGetSlots(1)[0].context), u'c');
}

// Consecutive queries as the machine's DeviceCapabilitiesW makes them, each through the printer
// opened and closed again: the reopened printer's handle has the closed one's value, so the
// context parked by one query serves the next query of the same user; another user's query gets
// a context of its own, and each user's context serves that user's next query.
TEST_F(DeviceCapsTest, ParkedContextServesTheNextQueryOfItsUser) {
  ASSERT_TRUE(ZeptUserAdd("alice", FALSE)) << GetLastError();
  struct Row {
    const char *user;
    int sameAs;  // the row whose context served this query, -1 for a new one
  };
  const Row rows[] = {
      {"Administrator", -1}, {"Administrator", 0}, {"alice", -1}, {"Administrator", 1}, {"alice", 2},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    ASSERT_TRUE(ZeptProcessSetUser(rows[i].user, 1)) << "row " << i;
    PRINTER_DEFAULTSW use = {nullptr, nullptr, PRINTER_ACCESS_USE};
    HANDLE h = nullptr;
    ASSERT_TRUE(OpenPrinterW((LPWSTR)kPrinter, &h, &use)) << "row " << i << " error " << GetLastError();
    EXPECT_EQ(DevCapsQuery(h, kPrinter, DC_PAPERS, nullptr, nullptr), 9u) << "row " << i;
    ClosePrinter(h);
    // The context just parked is the one with the latest stamp.
    CtxCacheEntry *slots = CtxCacheGetSlots(1);
    CtxCacheEntry *latest = nullptr;
    for (DWORD s = 0; s < CTX_CACHE_SLOTS; s++)
      if (slots[s].context && (!latest || slots[s].stamp > latest->stamp)) latest = &slots[s];
    ASSERT_NE(latest, nullptr) << "row " << i;
    EXPECT_EQ(MarkOf(latest->context), rows[i].sameAs) << "row " << i;
    Mark(latest->context, (WCHAR)i);
    ZeptClockAdvance(10);
  }
  ZeptProcessSetUser("Administrator", 1);
}

// Each list answers the same count with and without a buffer and writes exactly that many
// entries; names are zero-filled slots ending in a terminator.
TEST_F(DeviceCapsTest, ListsAnswerTheSameCountInBothCalls) {
  struct Row {
    DWORD index;
    size_t entry;    // bytes per entry
    DWORD nameChars;  // name slots: characters per slot
  };
  const Row rows[] = {
      {DC_PAPERS, sizeof(WORD), 0},
      {DC_PAPERSIZE, sizeof(POINT), 0},
      {DC_BINS, sizeof(WORD), 0},
      {DC_BINNAMES, 24 * sizeof(WCHAR), 24},
      {DC_ENUMRESOLUTIONS, 2 * sizeof(LONG), 0},
      {DC_PAPERNAMES, 64 * sizeof(WCHAR), 64},  // 5
      {DC_PERSONALITY, 32 * sizeof(WCHAR), 32},
      {DC_MEDIAREADY, 64 * sizeof(WCHAR), 64},
      {DC_NUP, sizeof(DWORD), 0},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    DWORD count = Ask(rows[r].index);
    ASSERT_NE(count, kFail) << "row " << r;
    std::vector<BYTE> buffer((count + 1) * rows[r].entry + 1, kGuard);
    EXPECT_EQ(Ask(rows[r].index, buffer.data()), count) << "row " << r;
    for (size_t i = count * rows[r].entry; i < buffer.size(); i++)
      ASSERT_EQ(buffer[i], kGuard) << "row " << r << ": written past " << count << " entries at byte " << i;
    for (DWORD e = 0; e < count && rows[r].nameChars; e++) {
      const WCHAR *slot = (const WCHAR *)(buffer.data() + e * rows[r].entry);
      EXPECT_EQ(slot[rows[r].nameChars - 1], 0) << "row " << r << " entry " << e;
      size_t length = 0;
      while (slot[length]) length++;
      for (size_t i = length; i < rows[r].nameChars; i++) EXPECT_EQ(slot[i], 0) << "row " << r << " entry " << e;
    }
  }
  // The sample model's values.
  WORD papers[9] = {}, bins[5] = {};
  ASSERT_EQ(Ask(DC_PAPERS, papers), 9u);
  EXPECT_EQ(std::vector<WORD>(papers, papers + 9), (std::vector<WORD>{8, 9, 11, 12, 13, 1, 5, 7, 256}));
  ASSERT_EQ(Ask(DC_BINS, bins), 5u);
  EXPECT_EQ(std::vector<WORD>(bins, bins + 5), (std::vector<WORD>{7, 1, 3, 2, 4}));
  POINT sizes[9] = {};
  ASSERT_EQ(Ask(DC_PAPERSIZE, sizes), 9u);
  EXPECT_EQ(sizes[1].x, 2100);
  EXPECT_EQ(sizes[1].y, 2970);
  LONG resolutions[4] = {};
  ASSERT_EQ(Ask(DC_ENUMRESOLUTIONS, resolutions), 2u);
  EXPECT_EQ(std::vector<LONG>(resolutions, resolutions + 4), (std::vector<LONG>{600, 600, 1200, 1200}));
  WCHAR personality[32];
  memset(personality, 0xA5, sizeof personality);
  ASSERT_EQ(Ask(DC_PERSONALITY, personality), 1u);
  EXPECT_EQ(std::u16string(personality), u"ZEPT");
  CapsExtent extent = {};
  EXPECT_EQ(Ask(DC_MAXEXTENT, &extent), (4319u << 16) | 2159);
  EXPECT_EQ(extent.width, 2159);
  EXPECT_EQ(extent.length, 4319);
}

// DC_DUPLEX reads the printer's "Duplex" value; a zero value still answers 1 under the duplex
// bit (0x20) of the administrator's lock byte.
TEST_F(DeviceCapsTest, DuplexFromThePrintersData) {
  struct Row {
    const DWORD *duplex;  // null: no value
    const DWORD *lock;
    DWORD answer;
  };
  const DWORD zero = 0, one = 1, lockDuplex = 0x20, lockOther = 0xDF;
  const Row rows[] = {
      {nullptr, nullptr, kFail}, {nullptr, &lockDuplex, kFail}, {&zero, nullptr, 0}, {&zero, &lockOther, 0},
      {&zero, &lockDuplex, 1},   {&one, nullptr, 1},           {&one, &lockOther, 1},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    SetData(u"Duplex", rows[r].duplex);
    SetData(u"zdmLock000InfoBit", rows[r].lock);
    EXPECT_EQ(Ask(DC_DUPLEX), rows[r].answer) << "row " << r;
  }
}

// DC_NUP: every page count unless the N-up lock (bit 3 without bit 4) holds; then the counts
// of the stored devmode's kind and of any kind, with the same answer in both calls.
TEST_F(DeviceCapsTest, NupLockedAndNot) {
  struct Row {
    const DWORD *lock;
    BYTE kind;            // zdmNUPPOSTKind of the stored devmode
    bool stored;          // the printer has a stored devmode
    std::vector<DWORD> counts;  // expected values; the answer is their number
  };
  const DWORD unlocked = 0x07, locked = 0x08, lockedAny = 0x18;
  const std::vector<DWORD> all = {1, 2, 4, 9, 16};
  const Row rows[] = {
      {nullptr, 0, false, all},       {&unlocked, 2, true, all},   {&lockedAny, 2, true, all},
      {&locked, 0, true, {1}},        {&locked, 2, true, {1, 4}},  {&locked, 4, true, {1, 16}},  // 5
      {&locked, 9, true, {1}},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    SetData(u"zdmLock000InfoBit", rows[r].lock);
    if (rows[r].stored) SetStoredDevmode(DefaultDevmode(91, rows[r].kind));
    DWORD count = Ask(DC_NUP);
    EXPECT_EQ(count, rows[r].counts.size()) << "row " << r;
    std::vector<DWORD> values(6, 0xA5A5A5A5);
    EXPECT_EQ(Ask(DC_NUP, values.data()), rows[r].counts.size()) << "row " << r;
    std::vector<DWORD> expected = rows[r].counts;
    expected.resize(6, 0xA5A5A5A5);
    EXPECT_EQ(values, expected) << "row " << r;
  }
}

// The N-up lock with no stored devmode: nothing can be read, the answer is 0.
TEST_F(DeviceCapsTest, LockedNupWithoutAStoredDevmode) {
  const DWORD locked = 0x08;
  SetData(u"zdmLock000InfoBit", &locked);
  EXPECT_EQ(Ask(DC_NUP), 0u);
  DWORD values[5] = {};
  EXPECT_EQ(Ask(DC_NUP, values), 0u);
}

// DC_COLORDEVICE from the stored devmode: the machine's colour bit, unless the colour lock
// holds a monochrome devmode; a stored devmode that claims more than the driver's 1236 bytes is
// read only that far.
TEST_F(DeviceCapsTest, ColorDeviceFromTheStoredDevmode) {
  struct Row {
    BYTE colorMachine;
    SHORT dmColor;
    const DWORD *lock;
    DWORD answer;
  };
  const DWORD colorLock = 1, otherLock = 0xFE;
  const Row rows[] = {
      {1, kColor, nullptr, 1},    {0, kColor, nullptr, 0},        {1, kMonochrome, nullptr, 1},
      {1, kMonochrome, &colorLock, 0}, {1, kColor, &colorLock, 1}, {1, kMonochrome, &otherLock, 1},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    std::vector<BYTE> devmode = DefaultDevmode(234, rows[r].colorMachine);
    ((DEVMODEW *)devmode.data())->dmColor = rows[r].dmColor;
    SetStoredDevmode(devmode);
    SetData(u"zdmLock001InfoBit", rows[r].lock);
    EXPECT_EQ(Ask(DC_COLORDEVICE), rows[r].answer) << "row " << r;
  }
  // A stored devmode with 3000 private bytes: only the first 1236 bytes are read.
  std::vector<BYTE> longer = DefaultDevmode(234, 1);
  longer.resize(220 + 3000, 0x01);
  ((DEVMODEW *)longer.data())->dmDriverExtra = 3000;
  SetStoredDevmode(longer);
  SetData(u"zdmLock001InfoBit", nullptr);
  EXPECT_EQ(Ask(DC_COLORDEVICE), 1u);
}

// DC_TRUETYPE and DC_DATATYPE_PRODUCED answer without merging the caller's devmode, so a
// devmode that cannot be merged fails the other context answers but not these.
TEST_F(DeviceCapsTest, AnswersWithoutAMergeIgnoreAnUnmergeableDevmode) {
  DEVMODEW broken = {};
  broken.dmSize = 0;  // too short to hold its own sizes
  EXPECT_EQ(Ask(DC_TRUETYPE, nullptr, &broken), (DWORD)DCTT_BITMAP);
  EXPECT_EQ(Ask(DC_DATATYPE_PRODUCED, nullptr, &broken), kFail);
  for (DWORD index : {DC_FIELDS, DC_PAPERS, DC_BINS, DC_PAPERNAMES, DC_COLLATE, DC_MEDIAREADY, DC_STAPLE})
    EXPECT_EQ(Ask(index, nullptr, &broken), kFail) << "index " << index;
  // A devmode of this driver merges.
  std::vector<BYTE> own = DefaultDevmode();
  EXPECT_EQ(Ask(DC_PAPERS, nullptr, (const DEVMODEW *)own.data()), 9u);
  // The context's own devmode decides DC_TRUETYPE: bit 0 of zdmFrontFunc adds DCTT_SUBDEV.
  DriverContext *context = CtxCreate(printer, printer, 0, 0, CTX_USAGE_CAPABILITIES, 0, nullptr);
  ASSERT_NE(context, nullptr);
  EXPECT_EQ(DevCapsTrueType(context), DCTT_BITMAP);
  ItemSetValueById(context, 348, ItemGetValueById(context, 348, nullptr) | 1);
  EXPECT_EQ(DevCapsTrueType(context), DCTT_BITMAP | DCTT_SUBDEV);
  CtxFree(context, CTX_RELEASE_FREE);
}

// DC_MEDIAREADY lists each loaded paper once, in tray order, from the trays whose field bit is
// set; a free-size paper is named after its slot.
TEST_F(DeviceCapsTest, MediaReadyListsAPaperInTwoTraysOnce) {
  DriverContext *context = CtxCreate(printer, printer, 0, 0, CTX_USAGE_CAPABILITIES, 0, nullptr);
  ASSERT_NE(context, nullptr);
  struct Tray {
    WORD tray;
    DWORD field;
    DWORD paper;
  };
  const Tray trays[] = {{0, 1, 9}, {1, 1, 9}, {2, 0, 8}, {3, 1, 0}, {4, 1, 11}, {31, 1, 385}};
  for (const Tray &t : trays) {
    ItemSetValueById(context, (WORD)(10111 + t.tray), t.field);
    ItemSetValueById(context, (WORD)(10175 + t.tray), t.paper);
    ASSERT_EQ(ItemGetValueById(context, (WORD)(10175 + t.tray), nullptr), t.paper) << "tray " << t.tray;
  }
  // The slots count as loaded from the list, so they keep the name given here.
  ChangeFlagsAdd(context, 0x4000000);
  FreeSizeSlot *slot = FreeSizeGetSlot(context, PaperIdToFreeSizeIndex(385, context));
  ASSERT_NE(slot, nullptr);
  // The longest name the slot holds: 63 characters, as many as the 64-character answer keeps.
  const char longName[] = "Postcard 100 x 148 with a name longer than sixty-four characters in all";
  static_assert(sizeof longName > sizeof slot->displayName, "the name is cut to the slot");
  memcpy(slot->displayName, longName, sizeof slot->displayName - 1);
  slot->displayName[sizeof slot->displayName - 1] = 0;
  EXPECT_EQ(DevCapsMediaReady(context, nullptr), 3);
  std::vector<WCHAR> names(4 * 64, 0xA5A5);
  EXPECT_EQ(DevCapsMediaReady(context, names.data()), 3);
  std::u16string third(names.data() + 2 * 64);
  EXPECT_EQ(third, u"Postcard 100 x 148 with a name longer than sixty-four character");
  EXPECT_EQ(third.size(), 63u);
  EXPECT_EQ(names[3 * 64], 0xA5A5);
  CtxFree(context, CTX_RELEASE_FREE);
}

}  // namespace

}  // namespace test_device_capabilities
