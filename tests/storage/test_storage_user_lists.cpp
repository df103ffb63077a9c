// The user lists beside the presets: free sizes (their sections, the slots filled once per
// context, the factory defaults, the paper-id table, the unit conversions and the built-in paper
// functions that load them), user watermarks (count, store, delete, reload) and quality
// settings (entries, their files, names and defaults, and paths the list may not lead to).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <windows.h>
#include "core/catalogue/item_lookup.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/devmode/devmode_layout.h"
#include "core/devmode/free_size_slots.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_predicates.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/locale_codes.h"
#include "core/items/notify_records.h"
#include "core/items/storage_services.h"
#include "core/system/paths.h"
#include "storage/free_sizes.h"
#include "storage/presets.h"
#include "storage/quality_lists.h"
#include "storage/settings_file.h"
#include "storage/settings_text.h"
#include "storage/stamps.h"
#include "tests/core/ctx_context_support.h"
#include "tests/storage/storage_test_support.h"
#include "tests/support/child.h"
#include "zeptsim/machine.h"

namespace test_storage_user_lists {

namespace {

using storagetest::SectionKeys;
using zepttest::Narrow;

// Item ids that the tests pass to Set, Get, SetText and Text. Items 8 and 46 feed the built-in
// paper functions, 60, 117 and 118 decide what StampReloadCurrent loads, and 138 is the sample
// value that the quality tests store and read back.
constexpr WORD kPaperSize = 8, kOutPaperSize = 46, kSelectWatermark = 60, kWmKind = 117, kWmId = 118,
               kBrightness = 138, kWmChar = 929, kUserSetName = 927;
// The change flag that FreeSizeReloadAll sets once it has filled the slots. While it is set, a
// further reload leaves the slots as they are; clearing it makes the next call read the settings
// file again.
constexpr DWORD kLoaded = 0x4000000;

// Shared helpers for the list tests. The list functions work on one set of current items: a save
// by index takes its values from them and a load by index writes into them. A test therefore sets
// the items, saves, overwrites them with something else and loads, so that a load that did nothing
// cannot pass.
class UserListsTest : public storagetest::StorageContextTest {
 protected:
  std::string Text(WORD id) const {
    // The buffer starts zeroed, so an item that yields no text reads as an empty string.
    WCHAR buffer[WORK_PATH_CHARS] = {};
    ItemGetText(context, ItemFindById(context, id), buffer);
    return Narrow(buffer);
  }
  // List sections carry the language directly behind their number, with no separator: for the
  // language "xx", entry 1 is [FreeSize1xx]. The counts of free sizes and watermarks sit in a
  // section named by the language alone.
  std::string Section(const std::string &name) { return name + lang; }
  // The settings-file version of the section headers.
  static std::string Version() { return "322"; }
  // Free size items 915-919.
  void SetFreeSize(const char16_t *name, LONG width, LONG length, SHORT tray, SHORT orientation) {
    // These five items are the current free size, separate from the ten slots and from the
    // per-slot items. Setting them changes neither the file nor a slot until a save or a capture
    // runs.
    SetText(ITEM_FREE_SIZE_NAME, name);
    Set(ITEM_FREE_SIZE_WIDTH, (ULONGLONG)width);
    Set(ITEM_FREE_SIZE_LENGTH, (ULONGLONG)length);
    Set(ITEM_FREE_SIZE_TRAY, (ULONGLONG)tray);
    Set(ITEM_FREE_SIZE_ORIENT, (ULONGLONG)orientation);
  }
};

// ---- Free sizes ----

TEST_F(UserListsTest, FreeSizeRoundTripsThroughItsSectionAndPerSlotItems) {
  struct Row {
    LONG n;
    const char16_t *name;
    LONG width, length;
    SHORT tray, orientation;
  };
  // The rows take the first and the last index of the list, 0 and 9, a name of 31 characters (32
  // with its terminator), and an empty name with the smallest size, 1 by 1, which must still come
  // back as a stored size.
  static const Row rows[] = {
      {0, u"Postcard", 4724, 6992, 4, 1},
      {9, u"Banner 32 characters long name!", 14031, 56125, 1, 2},
      {4, u"", 1, 1, 3, 1},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    const Row &row = rows[r];
    SetFreeSize(row.name, row.width, row.length, row.tray, row.orientation);
    ASSERT_TRUE(FreeSizeSaveByIndex(context, row.n)) << "row " << r;
    // The file text is checked apart from the load, so a save and a load that agree on a wrong key
    // still fail. A missing key makes at() throw, which also fails the test.
    const auto keys = SectionKeys(HostText(userFile), Section("FreeSize" + std::to_string(row.n)));
    EXPECT_EQ(keys.count("ZstVersion"), 1u) << "row " << r;
    EXPECT_EQ(keys.at("wdmFreeSizeWidth"), std::to_string(row.width)) << "row " << r;
    EXPECT_EQ(keys.at("wdmFreeSizeLength"), std::to_string(row.length)) << "row " << r;
    // Saving also copies the values into the items that belong to this slot. SetFreeSize touched
    // only the current items, so equal values here come from the save.
    const FreeSizeSlotItems *slotItems = FreeSizeGetSlotItems(row.n);
    EXPECT_EQ(Get(slotItems->width), (ULONGLONG)row.width) << "row " << r;
    EXPECT_EQ(Get(slotItems->orientation), (ULONGLONG)row.orientation) << "row " << r;

    // Different values in all five items, so that each expectation after the load shows that the
    // load wrote that item.
    SetFreeSize(u"other", 100, 200, 2, 2);
    FreeSizeLoadByIndex(context, row.n);
    EXPECT_EQ(Text(ITEM_FREE_SIZE_NAME), Narrow(row.name)) << "row " << r;
    EXPECT_EQ(Get(ITEM_FREE_SIZE_WIDTH), (ULONGLONG)row.width) << "row " << r;
    EXPECT_EQ(Get(ITEM_FREE_SIZE_LENGTH), (ULONGLONG)row.length) << "row " << r;
    EXPECT_EQ(Get(ITEM_FREE_SIZE_TRAY), (ULONGLONG)row.tray) << "row " << r;
    EXPECT_EQ(Get(ITEM_FREE_SIZE_ORIENT), (ULONGLONG)row.orientation) << "row " << r;
  }
  // The printer's name is the printer's after every list transfer.
  EXPECT_EQ(Narrow(PrnGetPrinterName(context)), Narrow(prntest::kPrinter));
}

// The context's printer-name buffer as each settings-file transfer finishes (the written
// notification is raised from inside the transfer, loads included).
std::vector<std::string> g_namesSeen;
// Called by the feature dispatch with the context and a notification code; other codes are
// ignored. It reads the name buffer itself at that moment, so a name swapped for the duration of a
// transfer and put back before it returns would still be recorded. The results go to a global
// because a plain function pointer carries no state of its own.
INT RecordPrinterName(DriverContext *context, DWORD code, void *, void *) {
  if (code == FEATURE_NOTIFY_SETFILE_WRITTEN) g_namesSeen.push_back(Narrow(context->workArea->printerName));
  return 0;
}

TEST_F(UserListsTest, ListTransfersLeaveThePrinterNameUntouchedDuringAndAfter) {
  const std::string printerName = Narrow(PrnGetPrinterName(context));
  ASSERT_EQ(printerName, Narrow(prntest::kPrinter));
  static const FeatureHandlerSet kRecorder[] = {{0, nullptr, nullptr, nullptr, RecordPrinterName}};
  // The context's present handlers are released first, so that the table built next holds the
  // recorder alone.
  FeatureHandlersFree(context);
  ASSERT_EQ(FeatureHandlersCreateFrom(context, kRecorder, 1), (DWORD)ERROR_SUCCESS);
  SetFreeSize(u"Card", 4724, 6992, 4, 1);
  SetText(kWmChar, u"Draft");
  // The order matters: each save comes before the loads of the same entry, so those loads find a
  // section to read. FreeSizeLoadByIndex gives no result, so its wrapper returns TRUE to fit the
  // common signature.
  static const struct {
    const char *what;
    BOOL (*transfer)(DriverContext *);
    const char *section;  // the list section the transfer wrote or read
  } rows[] = {
      {"free size save", [](DriverContext *c) { return FreeSizeSaveByIndex(c, 3); }, "FreeSize3"},
      {"free size load", [](DriverContext *c) { FreeSizeLoadByIndex(c, 3); return TRUE; }, "FreeSize3"},
      {"source free size load", [](DriverContext *c) { return FreeSizeLoadSourceByIndex(c, 3); }, "FreeSize3"},
      {"watermark save", [](DriverContext *c) { return StampSaveByIndex(c, 2); }, "Stamp2"},
      {"watermark load", [](DriverContext *c) { return StampLoadByIndex(c, 2); }, "Stamp2"},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    g_namesSeen.clear();
    EXPECT_TRUE(rows[r].transfer(context)) << "row " << r << " " << rows[r].what;
    // Without a recorded name the loop below would check nothing and pass, so at least one
    // notification is required for each transfer.
    ASSERT_FALSE(g_namesSeen.empty()) << "row " << r << " " << rows[r].what;
    for (const std::string &seen : g_namesSeen) EXPECT_EQ(seen, printerName) << "row " << r << " " << rows[r].what;
    EXPECT_EQ(Narrow(context->workArea->printerName), printerName) << "row " << r << " " << rows[r].what;
    EXPECT_EQ(SectionKeys(HostText(userFile), Section(rows[r].section)).count("ZstVersion"), 1u)
        << "row " << r << " " << rows[r].what;
    // The printer's own section is never written by a list transfer.
    EXPECT_TRUE(SectionKeys(HostText(userFile), printerName).empty()) << "row " << r << " " << rows[r].what;
  }
  // The vector is global and outlives the fixture, so it is left empty.
  g_namesSeen.clear();
}

// Two cases that look alike differ. An index outside 0 to 9 is ignored and the items keep their
// values, while a valid index whose section is absent loads an empty size and so clears name,
// width and orientation.
TEST_F(UserListsTest, FreeSizeOfAMissingSectionOrIndexLoadsEmptyOrNothing) {
  SetFreeSize(u"kept", 100, 200, 2, 2);
  FreeSizeLoadByIndex(context, 10);  // outside the list: nothing happens
  FreeSizeLoadByIndex(context, -1);
  EXPECT_EQ(Text(ITEM_FREE_SIZE_NAME), "kept");
  EXPECT_EQ(Get(ITEM_FREE_SIZE_WIDTH), 100u);
  EXPECT_FALSE(FreeSizeSaveByIndex(context, 10));
  EXPECT_FALSE(FreeSizeSaveByIndex(context, -3));
  // No file yet: the size reads as empty.
  FreeSizeLoadByIndex(context, 3);
  EXPECT_EQ(Text(ITEM_FREE_SIZE_NAME), "");
  EXPECT_EQ(Get(ITEM_FREE_SIZE_WIDTH), 0u);
  EXPECT_EQ(Get(ITEM_FREE_SIZE_ORIENT), 0u);
}

TEST_F(UserListsTest, FreeSizeCountIsTenWhateverTheFileSays) {
  // The user count is fixed at 10, but the factory count depends on the file: a stored 10 gives
  // 10, whereas 3, 11, a negative number and an empty value give 0. A count of 11 is thus not cut
  // to 10 here, unlike in FreeSizeGetCountOf.
  static const struct {
    const char *stored;  // "FreeSizeCount" of the user file and of the factory file
    LONG factory;        // FreeSizeGetFactoryCount
  } rows[] = {{"10", 10}, {"3", 0}, {"11", 0}, {"-10", 0}, {"", 0}};
  const std::u16string factory = PathGetFactorySettingsFile(context);
  for (size_t r = 0; r < std::size(rows); r++) {
    const std::string section = "[" + lang + "]\r\nFreeSizeCount=" + rows[r].stored + "\r\n";
    WriteHost(userFile, section);
    WriteHost(factory, section);
    EXPECT_EQ(FreeSizeGetCount(context), 10) << "row " << r;
    EXPECT_EQ(FreeSizeGetFactoryCount(context), rows[r].factory) << "row " << r;
  }
  // The setter still writes the number it is given, although FreeSizeGetCount goes on reporting
  // 10.
  ASSERT_TRUE(FreeSizeSetCount(context, 7));
  EXPECT_EQ(SectionKeys(HostText(userFile), lang).at("FreeSizeCount"), "7");
}

TEST_F(UserListsTest, ReloadAllFillsTheSlotsOnceAndKeepsTheCurrentSettings) {
  for (LONG n = 0; n < 10; n++) {
    // Each size differs from its neighbours, so a slot filled from the wrong section shows up.
    // Size 3, for example, is "odd", 1003 by 2003, with tray 1 + 3 = 4 and orientation 1 + 1 = 2.
    SetFreeSize(n % 2 ? u"odd" : u"even", 1000 + n, 2000 + n, (SHORT)(1 + n % 4), (SHORT)(1 + n % 2));
    ASSERT_TRUE(FreeSizeSaveByIndex(context, n)) << "size " << n;
  }
  SetFreeSize(u"current", 77, 88, 3, 2);
  // Starts from a list that counts as unread; with the mark still set, the reload would not read
  // the sizes just saved.
  ChangeFlagsClear(context, kLoaded);
  FreeSizeReloadAll(context);
  EXPECT_TRUE(ChangeFlagsGet(context) & kLoaded);
  for (LONG n = 0; n < 10; n++) {
    const FreeSizeSlot *slot = FreeSizeGetSlot(context, n);
    EXPECT_EQ(slot->width, 1000 + n) << "slot " << n;
    EXPECT_EQ(slot->length, 2000 + n) << "slot " << n;
    EXPECT_EQ(slot->tray, 1 + n % 4) << "slot " << n;
    EXPECT_EQ(slot->orientation, 1 + n % 2) << "slot " << n;
    EXPECT_STREQ(slot->name, n % 2 ? "odd" : "even") << "slot " << n;
    // The display name, when the language library gives one, starts with the name.
    if (slot->displayName[0]) {
      EXPECT_EQ(std::string(slot->displayName).rfind(slot->name, 0), 0u) << "slot " << n;
    }
    // The reload fills the per-slot items as well as the slot structures, so both copies have to
    // agree.
    EXPECT_EQ(Get(FreeSizeGetSlotItems(n)->length), (ULONGLONG)(2000 + n)) << "slot " << n;
  }
  // The current size differs from the ten listed ones, so these checks show that loading the list
  // leaves the items the user is editing as they were.
  EXPECT_EQ(Text(ITEM_FREE_SIZE_NAME), "current");
  EXPECT_EQ(Get(ITEM_FREE_SIZE_WIDTH), 77u);
  EXPECT_EQ(Get(ITEM_FREE_SIZE_ORIENT), 2u);

  // The second call reads no file: with the file gone the slots still hold what was read.
  ASSERT_TRUE(DeleteFileW(userFile.c_str()));
  FreeSizeReloadAll(context);
  EXPECT_EQ(FreeSizeGetSlot(context, 3)->width, 1003);
  EXPECT_STREQ(FreeSizeGetSlot(context, 3)->name, "odd");
  // Once the mark is gone the list is read again, and an absent list reads as empty sizes.
  ChangeFlagsClear(context, kLoaded);
  FreeSizeReloadAll(context);
  // An absent list empties the slots rather than keeping what the earlier reload had put there:
  // width 1003 becomes 0.
  EXPECT_EQ(FreeSizeGetSlot(context, 3)->width, 0);
  EXPECT_STREQ(FreeSizeGetSlot(context, 3)->name, "");
}

TEST_F(UserListsTest, SaveAllWritesEverySlotAndKeepsTheCurrentSettings) {
  for (LONG n = 0; n < 10; n++) {
    // The slot is a pointer into the context's own data, so these writes are what FreeSizeSaveAll
    // later finds. The slot is cleared first so that no field keeps an earlier value.
    FreeSizeSlot *slot = FreeSizeGetSlot(context, n);
    *slot = {};
    snprintf(slot->name, sizeof slot->name, "size %ld", (long)n);
    slot->width = 3000 + n;
    slot->length = 4000 + n;
    slot->tray = 2;
    slot->orientation = 1;
  }
  SetFreeSize(u"current", 55, 66, 1, 1);
  FreeSizeSaveAll(context);
  EXPECT_EQ(Text(ITEM_FREE_SIZE_NAME), "current");
  EXPECT_EQ(Get(ITEM_FREE_SIZE_LENGTH), 66u);
  const std::string text = HostText(userFile);
  for (LONG n = 0; n < 10; n++) {
    const auto keys = SectionKeys(text, Section("FreeSize" + std::to_string(n)));
    // The key is counted before it is read, so a size that was not written gives a failed
    // comparison naming its number instead of an exception that ends the loop.
    EXPECT_EQ(keys.count("wdmFreeSizeName") ? keys.at("wdmFreeSizeName") : "", "size " + std::to_string(n))
        << "size " << n;
    EXPECT_EQ(keys.count("wdmFreeSizeWidth") ? keys.at("wdmFreeSizeWidth") : "", std::to_string(3000 + n))
        << "size " << n;
  }
}

TEST_F(UserListsTest, FactoryDefaultsFillMissingKeysWithA4PortraitOnTheBypass) {
  const std::u16string factory = PathGetFactorySettingsFile(context);
  // Section 0 is present but empty, and section 1 lacks the tray. Neither has a ZstVersion key,
  // and the values of section 1 are used all the same.
  WriteHost(factory, "[" + Section("FreeSize0") + "]\r\n" + "[" + Section("FreeSize1") +
                         "]\r\nwdmFreeSizeWidth=5000\r\nwdmFreeSizeLength=7000\r\nwdmFreeSizeOrient=2\r\n");
  FreeSizeLoadFactoryDefaults(context);
  // Defaults apply key by key and not to a size as a whole. Row 1 keeps its 5000 by 7000 and
  // orientation 2 from the file and takes only tray 4 from the defaults. Row 0 with its empty
  // section and row 9 with no section get the full default size.
  static const struct {
    LONG n, width, length;
    SHORT tray, orientation;
  } rows[] = {{0, 9921, 14031, 4, 1}, {1, 5000, 7000, 4, 2}, {9, 9921, 14031, 4, 1}};
  for (size_t r = 0; r < std::size(rows); r++) {
    const FreeSizeSlot *slot = FreeSizeGetSlot(context, rows[r].n);
    EXPECT_EQ(slot->width, rows[r].width) << "row " << r;
    EXPECT_EQ(slot->length, rows[r].length) << "row " << r;
    EXPECT_EQ(slot->tray, rows[r].tray) << "row " << r;
    EXPECT_EQ(slot->orientation, rows[r].orientation) << "row " << r;
    // The factory name carries no size.
    EXPECT_STREQ(slot->displayName, slot->name) << "row " << r;
    EXPECT_EQ(std::string(slot->name).find('('), std::string::npos) << "row " << r;
  }
}

// Loading one factory size treats missing keys in two ways: name, width and length are emptied
// beforehand, while tray and orientation keep the current values. Here only the length is stored,
// so width 100 becomes 0, length becomes 8000, and tray 3 and orientation 2 stay.
TEST_F(UserListsTest, FactoryLoadClearsNameAndSizeButKeepsTrayAndOrientation) {
  const std::u16string factory = PathGetFactorySettingsFile(context);
  WriteHost(factory, "[" + Section("FreeSize2") + "]\r\nZstVersion=" + Version() +
                         "\r\nwdmFreeSizeLength=8000\r\n");
  SetFreeSize(u"mine", 100, 200, 3, 2);
  FreeSizeLoadFactoryByIndex(context, 2);
  EXPECT_EQ(Text(ITEM_FREE_SIZE_NAME), "");
  EXPECT_EQ(Get(ITEM_FREE_SIZE_WIDTH), 0u);
  EXPECT_EQ(Get(ITEM_FREE_SIZE_LENGTH), 8000u);
  EXPECT_EQ(Get(ITEM_FREE_SIZE_TRAY), 3u);
  EXPECT_EQ(Get(ITEM_FREE_SIZE_ORIENT), 2u);
}

// Capture copies the current items into a slot and apply copies a slot back; the source forms do
// the same with the separate source items. The slot number ties the two halves together, so slot 5
// filled from the current items can be written to the source items.
TEST_F(UserListsTest, CaptureAndApplyCarryASlotBothWays) {
  SetFreeSize(u"Photo", 6000, 9000, 2, 2);
  FreeSizeCaptureSlot(context, 5);
  const FreeSizeSlot *slot = FreeSizeGetSlot(context, 5);
  EXPECT_STREQ(slot->name, "Photo");
  EXPECT_EQ(slot->width, 6000);
  EXPECT_EQ(slot->orientation, 2);
  // Captured twice, the display name shows the size once.
  FreeSizeCaptureSlot(context, 5);
  const std::string shown = slot->displayName;
  // An empty display name is accepted, because the language library may give none. When there is
  // one, it has to begin with the plain name.
  if (!shown.empty()) {
    EXPECT_EQ(shown.rfind("Photo", 0), 0u);
  }
  EXPECT_LE(std::count(shown.begin(), shown.end(), '('), 1);
  // The current width is still 6000 at this point, so the 0 seen after the apply can only have
  // travelled from the empty source items through slot 6.
  FreeSizeCaptureSlotFromSource(context, 6);
  FreeSizeApplySlot(context, 6);  // the source items were empty
  EXPECT_EQ(Get(ITEM_FREE_SIZE_WIDTH), 0u);
  FreeSizeApplySlotToSource(context, 5);
  EXPECT_EQ(Get(ITEM_SRC_FREE_SIZE_WIDTH), 6000u);
  EXPECT_EQ(Get(ITEM_SRC_FREE_SIZE_LENGTH), 9000u);
  // No expectation follows these two calls. With a number that has no slot or no per-slot items
  // they need only return.
  FreeSizeCaptureSlot(context, 12);  // no such slot
  FreeSizeStoreSlotItems(context, 10);  // slots 10 and 11 have no per-slot items
}

TEST_F(UserListsTest, GraphicsFormShowsTheNameWithoutTheSize) {
  // A copy of the present variant with one more bit set, so the rest of the driver's layout stays
  // as it was while the display name is built.
  DevmodeVariant plain = *DevmodeGetVariant();
  plain.leavesOut |= DEVMODE_FREE_SIZE_PLAIN_NAME;
  DevmodeSetVariant(&plain);
  SetFreeSize(u"Photo", 6000, 9000, 2, 2);
  FreeSizeCaptureSlot(context, 1);
  // The variant is not tied to the context and would carry over into later tests, so it is put
  // back before the check.
  DevmodeSetVariant(nullptr);
  EXPECT_STREQ(FreeSizeGetSlot(context, 1)->displayName, "Photo");
}

TEST(FreeSizeTables, PaperIdsAndRows) {
  // Papers 384 to 393 map to rows 0 to 9, so 390 gives 390 - 384 = 6, and the papers 256 and 448
  // have the extra rows 10 and 11. An unrelated paper such as 9 also gives row 0, the same as 384,
  // so a caller cannot tell from the row that the paper was no free size.
  static const struct {
    SHORT paper;
    LONG row;
  } toRow[] = {{448, 11}, {256, 10}, {390, 6}, {384, 0}, {393, 9}, {9, 0}, {449, 0}};
  for (size_t r = 0; r < std::size(toRow); r++)
    EXPECT_EQ(PaperIdToFreeSizeIndex(toRow[r].paper, nullptr), toRow[r].row) << "row " << r;
  // The count limits which rows exist: row 10 is paper 256 in a list of 12 but gives 0 in a list
  // of 10. Rows below zero or at the count also give 0, which here means no paper.
  static const struct {
    LONG row, count;
    SHORT paper;
  } fromRow[] = {{0, 12, 384}, {9, 12, 393}, {10, 12, 256}, {11, 12, 448},
                 {12, 12, 0},  {10, 10, 0},  {11, 10, 0},   {3, 10, 387}, {-1, 12, 0}};
  for (size_t r = 0; r < std::size(fromRow); r++)
    EXPECT_EQ(PaperIdFromFreeSizeIndex(fromRow[r].row, fromRow[r].count, nullptr), fromRow[r].paper) << "row " << r;
  // The range test covers just the ten papers 384 to 393. Papers 256 and 448 have rows in the
  // table above but are not free size ids, which is why the two counts below are 10 and 12.
  static const struct {
    SHORT paper;
    BOOL free;
  } ids[] = {{383, FALSE}, {384, TRUE}, {393, TRUE}, {394, FALSE}, {256, FALSE}, {448, FALSE}};
  for (size_t r = 0; r < std::size(ids); r++) EXPECT_EQ(PaperIsFreeSizeId(ids[r].paper), ids[r].free) << "row " << r;
  EXPECT_EQ(PaperGetFreeSizeCount(nullptr), 10);
  EXPECT_EQ(PaperGetFreeSizeIdCount(nullptr), 12);
}

TEST(FreeSizeTables, UnitConversions) {
  // This direction multiplies by 2.54 and rounds up: 1 gives 2.54, so 3, and 827 gives 2100.58, so
  // 2101. For 16909320 the product with 254 is 4294967280, just under the 32-bit limit; a larger
  // input would wrap in 32-bit arithmetic. A result that does not fit is held at 0xFFFFFFFF.
  static const struct {
    DWORD hundredthInch, tenthMm;
  } up[] = {{0, 0}, {1, 3}, {100, 254}, {827, 2101}, {1169, 2970}, {16909320, 42949673}, {0xFFFFFFFF, 0xFFFFFFFF}};
  for (size_t r = 0; r < std::size(up); r++) {
    EXPECT_EQ(UnitHundredthInchToTenthMm(up[r].hundredthInch), up[r].tenthMm) << "row " << r;
  }
  // This direction divides by 2.54 and rounds down: 2100 gives 826.77, so 826. Rounding up one way
  // and down the other keeps the round trip from losing a unit: 827 becomes 2101, and 2101 / 2.54
  // = 827.16 becomes 827 again. The largest input times 100 needs more than 32 bits.
  static const struct {
    DWORD tenthMm, hundredthInch;
  } down[] = {{0, 0}, {2, 0}, {3, 1}, {2970, 1169}, {2100, 826}, {0xFFFFFFFF, 1690932005}};
  for (size_t r = 0; r < std::size(down); r++)
    EXPECT_EQ(UnitTenthMmToHundredthInch(down[r].tenthMm), down[r].hundredthInch) << "row " << r;
  // Every value converts back to at least itself.
  for (DWORD a = 0; a < 3000; a++) EXPECT_GE(UnitTenthMmToHundredthInch(UnitHundredthInchToTenthMm(a)), a) << a;
}

TEST_F(UserListsTest, UserSizeUnitTests) {
  // Both questions need paper 256 first, and only then does item 171 choose between them. For
  // paper 9 and for the free size paper 384 both answers are FALSE, so one being FALSE does not
  // imply the other is TRUE.
  static const struct {
    ULONGLONG paper, unit;  // item 8, item 171 (0 millimetre)
    BOOL inches, mm;
  } rows[] = {{256, 0, FALSE, TRUE}, {256, 1, TRUE, FALSE}, {9, 0, FALSE, FALSE}, {384, 1, FALSE, FALSE}};
  for (size_t r = 0; r < std::size(rows); r++) {
    Set(kPaperSize, rows[r].paper);
    Set(171, rows[r].unit);
    EXPECT_EQ(PaperIsUserSizeInInches(context), rows[r].inches) << "row " << r;
    EXPECT_EQ(PaperIsUserSizeInMm(context), rows[r].mm) << "row " << r;
  }
}

TEST_F(UserListsTest, BuiltInPaperFunctionsLoadTheFreeSizeThePaperNames) {
  for (LONG n = 0; n < 10; n++) {
    // Width and length name the size they belong to: size 6 is 506 by 606. The length is always
    // the width plus 100, which the check further down relies on.
    SetFreeSize(u"listed", 500 + n, 600 + n, 1, 1);
    ASSERT_TRUE(FreeSizeSaveByIndex(context, n));
  }
  // Function 3 looks at item 8 and function 4 at item 46. In the first row paper 386 is size 386 -
  // 384 = 2, so the width is 502; in the second, item 46 holds 390, which is size 6 and width 506.
  // The later rows put a free size in the item the function does not look at, use paper 256, or
  // call function 2, and nothing is loaded.
  static const struct {
    WORD function;
    ULONGLONG paper, outPaper;
    LONG wantWidth;  // -1: the items stay as they were
  } rows[] = {
      {3, 386, 9, 502}, {4, 9, 390, 506}, {3, 393, 384, 509}, {4, 393, 384, 500},
      {3, 9, 390, -1},  {4, 386, 9, -1},  {3, 256, 9, -1},    {2, 386, 386, -1},  // 4
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    SetFreeSize(u"kept", 1, 2, 3, 2);
    Set(kPaperSize, rows[r].paper);
    Set(kOutPaperSize, rows[r].outPaper);
    BuiltInRunPaperFunc(context, rows[r].function);
    if (rows[r].wantWidth < 0) {
      EXPECT_EQ(Text(ITEM_FREE_SIZE_NAME), "kept") << "row " << r;
      EXPECT_EQ(Get(ITEM_FREE_SIZE_WIDTH), 1u) << "row " << r;
    } else {
      EXPECT_EQ(Text(ITEM_FREE_SIZE_NAME), "listed") << "row " << r;
      EXPECT_EQ(Get(ITEM_FREE_SIZE_WIDTH), (ULONGLONG)rows[r].wantWidth) << "row " << r;
      EXPECT_EQ(Get(ITEM_FREE_SIZE_LENGTH), (ULONGLONG)rows[r].wantWidth + 100) << "row " << r;
    }
  }
  // Nothing is checked afterwards: with a null context the call need only return.
  BuiltInRunPaperFunc(nullptr, 3);
}

// ---- User watermarks ----

class StampTest : public UserListsTest {
 protected:
  // Stores watermarks with the texts of `texts` as 0, 1, ...
  void StoreAll(const std::vector<const char16_t *> &texts) {
    for (size_t n = 0; n < texts.size(); n++) {
      SetText(kWmChar, texts[n]);
      // A failing ASSERT leaves this helper but not the test that called it, so the message names
      // the watermark that could not be stored.
      ASSERT_TRUE(StampSaveByIndex(context, (LONG)n)) << "watermark " << n;
    }
  }
  std::string StoredText(LONG n) {
    const auto keys = SectionKeys(HostText(userFile), Section("Stamp" + std::to_string(n)));
    return keys.count("wdmWmChar") ? keys.at("wdmWmChar") : "<none>";
  }
  // The count exactly as written in the file, whereas StampGetCount returns it cut to the list.
  std::string Count() {
    const auto keys = SectionKeys(HostText(userFile), lang);
    return keys.count("StampCount") ? keys.at("StampCount") : "<none>";
  }
};

TEST_F(StampTest, StoringRaisesTheCountOnlyForAWatermarkBeyondIt) {
  StoreAll({u"A", u"B", u"C"});
  EXPECT_EQ(StampGetCount(context), 3);
  // The rows build on each other. With three stored, number 1 leaves the count at 3 and number 5
  // raises it to 5 + 1 = 6, leaving a gap at 3 and 4. Number 256 is accepted but lies past the
  // longest list of 256, numbered 0 to 255, so the count stays 6. Number 257 is refused, and 255
  // raises the count to 256.
  static const struct {
    LONG n;
    BOOL stored;
    LONG count;  // afterwards
  } rows[] = {{1, TRUE, 3}, {5, TRUE, 6}, {256, TRUE, 6}, {257, FALSE, 6}, {-1, FALSE, 6}, {255, TRUE, 256}};
  for (size_t r = 0; r < std::size(rows); r++) {
    SetText(kWmChar, u"X");
    EXPECT_EQ(StampSaveByIndex(context, rows[r].n), rows[r].stored) << "row " << r;
    EXPECT_EQ(StampGetCount(context), rows[r].count) << "row " << r;
    if (rows[r].stored) {
      // A successful save also makes the stored watermark the current one by setting its id.
      EXPECT_EQ(Get(kWmId), (ULONGLONG)rows[r].n) << "row " << r;
      EXPECT_EQ(StoredText(rows[r].n), "X") << "row " << r;
    }
  }
}

TEST_F(StampTest, LoadGivesTheWatermarkBackAndSetsItsId) {
  StoreAll({u"First", u"Second"});
  SetText(kWmChar, u"current");
  // An id no stored watermark has, so the 0 expected below has to come from the load.
  Set(kWmId, 7);
  EXPECT_TRUE(StampLoadByIndex(context, 0));
  EXPECT_EQ(Text(kWmChar), "First");
  EXPECT_EQ(Get(kWmId), 0u);
  // A watermark that was never stored leaves the items and still names the id.
  EXPECT_TRUE(StampLoadByIndex(context, 4));
  EXPECT_EQ(Text(kWmChar), "First");
  EXPECT_EQ(Get(kWmId), 4u);
  // Without a file nothing is read.
  ASSERT_TRUE(DeleteFileW(userFile.c_str()));
  // The result is not looked at here. The text stays as it was, yet the id changes to the number
  // asked for, just as for a watermark that was never stored.
  StampLoadByIndex(context, 1);
  EXPECT_EQ(Text(kWmChar), "First");
  EXPECT_EQ(Get(kWmId), 1u);
}

TEST_F(StampTest, DeleteMovesTheLaterWatermarksDownAndKeepsTheCurrentSettings) {
  // Deleting 1 from A, B, C, D moves C and D down one place and leaves a count of 3. Deleting the
  // last one, 3, has nothing to move. Number 4 equals the count and names no watermark, so it is
  // refused like -1, and the list stays whole.
  static const struct {
    LONG n;
    BOOL deleted;
    std::vector<std::string> texts;  // watermarks 0 .. count - 1 afterwards
  } rows[] = {
      {1, TRUE, {"A", "C", "D"}},
      {0, TRUE, {"B", "C", "D"}},
      {3, TRUE, {"A", "B", "C"}},
      {4, FALSE, {"A", "B", "C", "D"}},
      {-1, FALSE, {"A", "B", "C", "D"}},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    DeleteFileW(userFile.c_str());
    StoreAll({u"A", u"B", u"C", u"D"});
    // Neither this text nor its pairing with id 2 is in the list, so a delete that leaves a moved
    // watermark in the current items is noticed.
    SetText(kWmChar, u"current");
    Set(kWmId, 2);
    EXPECT_EQ(StampDeleteByIndex(context, rows[r].n), rows[r].deleted) << "row " << r;
    EXPECT_EQ(Count(), std::to_string(rows[r].texts.size())) << "row " << r;
    for (size_t k = 0; k < rows[r].texts.size(); k++) EXPECT_EQ(StoredText((LONG)k), rows[r].texts[k]) << "row " << r;
    EXPECT_EQ(Text(kWmChar), "current") << "row " << r;
    EXPECT_EQ(Get(kWmId), 2u) << "row " << r;
  }
}

// A delete cut short at any write (every rename in turn fails) leaves every other watermark in
// the list, and one interrupted for good (the process ends) would too: the count is written
// after the moves and is never lower than the list's final size while they run, as a reader
// beside the delete sees.
TEST_F(StampTest, DeleteCutShortAnywhereLosesNoOtherWatermark) {
  for (int round = 0; round < 3; round++) {
    WriteHost(userFile, "");
    // Six watermarks shrink to five, so 5 is the lowest count a reader may see at any moment of
    // the delete.
    StoreAll({u"A", u"B", u"C", u"D", u"E", u"F"});
    std::atomic<bool> done{false};
    // Starts above any count in this test. The reader uses the same 99 as its default for a
    // missing key, so a key that cannot be found for a moment does not pass for a low count.
    std::atomic<UINT> lowest{99};
    const std::u16string file = userFile, section(lang.begin(), lang.end());
    // Polls the file while the delete runs in the main thread. It catches only the states it
    // happens to meet, so a pass here does not prove the order of writes; the injected failures
    // below test the same rule step by step.
    std::thread reader([&] {
      while (!done) {
        const UINT seen = GetPrivateProfileIntW(section.c_str(), u"StampCount", 99, file.c_str());
        if (seen < lowest) lowest = seen;
      }
    });
    EXPECT_TRUE(StampDeleteByIndex(context, 0));
    // Set after the delete so that the reader watches it from start to end. The join has to come
    // before the result is read and before the captured locals go out of scope.
    done = true;
    reader.join();
    EXPECT_GE(lowest.load(), 5u) << "round " << round;
  }
  // Each pass makes a later rename fail. If the delete performs fewer renames than nth, the fault
  // is not reached and the delete runs through, which the checks below accept too.
  for (int nth = 1; nth <= 24; nth++) {
    WriteHost(userFile, "");
    StoreAll({u"A", u"B", u"C", u"D"});
    ASSERT_TRUE(ZeptFaultInject("rename", nth, 5 /* EIO */));
    StampDeleteByIndex(context, 0);
    // Removed before the list is read back, and before the next pass builds its own list.
    ZeptFaultReset();
    const LONG count = StampGetCount(context);
    std::vector<std::string> listed;
    // The count bounds what a user would see, so a watermark still in its section but beyond the
    // count is treated as lost. Duplicates are allowed: stopped after the first move, the list may
    // read B, B, C, D.
    for (LONG k = 0; k < count; k++) listed.push_back(StoredText(k));
    for (const char *kept : {"B", "C", "D"})
      EXPECT_NE(std::find(listed.begin(), listed.end(), kept), listed.end()) << "rename " << nth << " lost " << kept;
  }
}

TEST_F(StampTest, CountsFromTheFileAreCutToTheList) {
  // Numbers above 256 become 256, and a negative number or text without digits becomes 0, so the
  // result can be used directly as a loop limit.
  static const struct {
    const char *stored;
    LONG count;
  } rows[] = {{"4", 4}, {"256", 256}, {"99999", 256}, {"-4", 0}, {"abc", 0}};
  for (size_t r = 0; r < std::size(rows); r++) {
    WriteHost(userFile, "[" + lang + "]\r\nStampCount=" + rows[r].stored + "\r\n");
    EXPECT_EQ(StampGetCount(context), rows[r].count) << "row " << r;
  }
}

TEST_F(StampTest, ReloadCurrentOnlyForAnOnWatermarkOfAnAllowedKind) {
  StoreAll({u"A", u"B", u"C"});
  // A reload needs the watermark to be switched on and its kind to be 0, 1 or 128; kind 5 leaves
  // the items alone. The stored watermark is chosen by the id, so id 2 brings back "C". Where
  // nothing is loaded, the text stays "current".
  static const struct {
    ULONGLONG on, kind, id;
    const char *text;  // wdmWmChar afterwards
  } rows[] = {{1, 1, 2, "C"}, {1, 128, 1, "B"}, {0, 1, 2, "current"}, {1, 5, 2, "current"}, {1, 0, 0, "A"}};
  for (size_t r = 0; r < std::size(rows); r++) {
    SetText(kWmChar, u"current");
    Set(kSelectWatermark, rows[r].on);
    Set(kWmKind, rows[r].kind);
    Set(kWmId, rows[r].id);
    StampReloadCurrent(context);
    EXPECT_EQ(Text(kWmChar), rows[r].text) << "row " << r;
  }
}

TEST_F(StampTest, FactoryAndGivenFilesLoadByLanguage) {
  const std::u16string factory = PathGetFactorySettingsFile(context);
  WriteHost(factory, "[" + lang + "]\r\nStampCount=2\r\n[" + Section("Stamp1") + "]\r\nZstVersion=" + Version() +
                         "\r\nwdmWmChar=Factory\r\n");
  const std::u16string given = dataDir + u"\\given.ini";
  // A given file is read with the language passed in, here "xx", and not with the context's own,
  // so the section names differ from those of the factory file above.
  WriteHost(given, "[xx]\r\nStampCount=1\r\n[Stamp0xx]\r\nZstVersion=322\r\nwdmWmChar=Given\r\n");
  EXPECT_EQ(StampGetFactoryCount(context), 2);
  EXPECT_TRUE(StampLoadFactoryByIndex(context, 1));
  EXPECT_EQ(Text(kWmChar), "Factory");
  EXPECT_EQ(Get(kWmId), 1u);
  EXPECT_EQ(StampGetCountOf(given.c_str(), u"xx", context), 1);
  EXPECT_TRUE(StampLoadFromFileByIndex(given.c_str(), u"xx", 0, context));
  EXPECT_EQ(Text(kWmChar), "Given");
  // A null file name counts as an empty list and a failed load.
  EXPECT_EQ(StampGetCountOf(nullptr, u"xx", context), 0);
  EXPECT_FALSE(StampLoadFromFileByIndex(nullptr, u"xx", 0, context));
}

// A language name too long for a list section's name loads nothing from a given file and is
// never formatted past the name's buffer; a name that fits but names no section reads as empty
// (a free size then clears its items and does not count as loaded).
TEST_F(StampTest, GivenFilesWithOverlongLanguageNames) {
  const std::u16string given = dataDir + u"\\given.ini";
  std::string size = "[FreeSize1xx]\r\nZstVersion=322\r\n";
  // Relies on the five free size ids being consecutive. The width becomes 4321 and the name
  // "Card"; the other three keys get 1.
  for (WORD id = ITEM_FREE_SIZE_NAME; id <= ITEM_FREE_SIZE_ORIENT; id++)
    size += Key(id) + "=" + (id == ITEM_FREE_SIZE_WIDTH ? "4321" : id == ITEM_FREE_SIZE_NAME ? "Card" : "1") + "\r\n";
  WriteHost(given, "[Stamp0xx]\r\nZstVersion=322\r\nwdmWmChar=Given\r\n" + size);
  // The limits fit a section name of 63 characters and a terminator. "Stamp0" has 6, so 57 more
  // fit and 58 do not. "FreeSize1" has 9, so 54 fit: that section is looked up, not found, and the
  // width is cleared to 0. At 55 nothing is looked up and the width stays 1. A watermark load
  // reports TRUE for a name that fits even without a section.
  static const struct {
    size_t length;  // of the language name ("xx" for 2)
    BOOL stampFits, sizeFits;
    const char *text;  // item 929 afterwards ("current" before)
    ULONGLONG width;   // item 916 afterwards (1 before)
  } rows[] = {
      {2, TRUE, TRUE, "Given", 4321},     {54, TRUE, FALSE, "current", 0},    {55, TRUE, FALSE, "current", 1},
      {57, TRUE, FALSE, "current", 1},    {58, FALSE, FALSE, "current", 1},   {63, FALSE, FALSE, "current", 1},
      {64, FALSE, FALSE, "current", 1},   {200, FALSE, FALSE, "current", 1},  {2000, FALSE, FALSE, "current", 1},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    const std::u16string language = rows[r].length == 2 ? u"xx" : std::u16string(rows[r].length, u'y');
    SetText(kWmChar, u"current");
    EXPECT_EQ(StampLoadFromFileByIndex(given.c_str(), language.c_str(), 0, context), rows[r].stampFits)
        << "row " << r;
    EXPECT_EQ(Text(kWmChar), rows[r].text) << "row " << r;
    Set(ITEM_FREE_SIZE_WIDTH, 1);
    EXPECT_EQ(FreeSizeLoadFromFileByIndex(given.c_str(), language.c_str(), 1, context), rows[r].sizeFits)
        << "row " << r;
    EXPECT_EQ(Get(ITEM_FREE_SIZE_WIDTH), rows[r].width) << "row " << r;
  }
  EXPECT_EQ(FreeSizeGetCountOf(given.c_str(), std::u16string(300, u'y').c_str()), 0);
}

// ---- Quality settings ----

class QualityTest : public UserListsTest {
 protected:
  // Quality entries are listed in the section named after the printer, with no language suffix,
  // unlike free sizes and watermarks.
  std::string Key(const std::string &key) {
    const auto keys = SectionKeys(HostText(userFile), Narrow(prntest::kPrinter));
    return keys.count(key) ? keys.at(key) : "<none>";
  }
};

TEST_F(QualityTest, EntriesRoundTripWithTheirNames) {
  const std::u16string vivid = dataDir + u"\\vivid.zsr", soft = dataDir + u"\\soft.zsr";
  // An append takes the next number from the count and stores a path and a name for it. The item
  // values are not part of the list; a save writes them to the file that the path names.
  ASSERT_TRUE(QualityAppend(context, vivid.c_str(), u"Vivid"));
  ASSERT_TRUE(QualityAppend(context, soft.c_str(), u"Soft"));
  EXPECT_EQ(QualityGetCount(context), 2);
  EXPECT_EQ(Key("QualityList1"), Narrow(soft));
  EXPECT_EQ(Key("QualityList1Name"), "Soft");

  // The first row also renames its entry from "Vivid" to "Vivid+", so the save has to update the
  // name in the list as well as the file.
  static const struct {
    LONG n;
    ULONGLONG brightness;
    const char16_t *name;
  } rows[] = {{0, 12, u"Vivid+"}, {1, 3, u"Soft"}};
  for (size_t r = 0; r < std::size(rows); r++) {
    Set(kBrightness, rows[r].brightness);
    SetText(kUserSetName, rows[r].name);
    ASSERT_TRUE(QualitySaveByIndex(context, rows[r].n)) << "row " << r;
  }
  EXPECT_EQ(Key("QualityList0Name"), "Vivid+");
  for (size_t r = 0; r < std::size(rows); r++) {
    Set(kBrightness, 7);
    SetText(kUserSetName, u"none");
    QualityLoadByIndex(context, rows[r].n);
    EXPECT_EQ(Get(kBrightness), rows[r].brightness) << "row " << r;
    EXPECT_EQ(Text(kUserSetName), Narrow(rows[r].name)) << "row " << r;
  }
  // Items only: the file changes, the name stays.
  Set(kBrightness, 9);
  SetText(kUserSetName, u"unsaved");
  ASSERT_TRUE(QualitySaveItemsByIndex(context, 0));
  EXPECT_EQ(Key("QualityList0Name"), "Vivid+");
  Set(kBrightness, 1);
  QualityLoadByIndex(context, 0);
  EXPECT_EQ(Get(kBrightness), 9u);
}

TEST_F(QualityTest, ServiceLibraryFormSavesTheItemsOnly) {
  const std::u16string path = dataDir + u"\\q.zsr";
  ASSERT_TRUE(QualityAppend(context, path.c_str(), u"Kept"));
  DevmodeVariant itemsOnly = *DevmodeGetVariant();
  // With this bit set, QualitySaveByIndex behaves like QualitySaveItemsByIndex: brightness 11
  // reaches the file while the list keeps the name "Kept".
  itemsOnly.leavesOut |= DEVMODE_QUALITY_SAVE_ITEMS_ONLY;
  DevmodeSetVariant(&itemsOnly);
  Set(kBrightness, 11);
  SetText(kUserSetName, u"Changed");
  // The result is held back so that the variant, which is not tied to the context, is restored
  // before any check.
  const BOOL saved = QualitySaveByIndex(context, 0);
  DevmodeSetVariant(nullptr);
  EXPECT_TRUE(saved);
  EXPECT_EQ(Key("QualityList0Name"), "Kept");
  Set(kBrightness, 1);
  QualityLoadByIndex(context, 0);
  EXPECT_EQ(Get(kBrightness), 11u);
}

TEST_F(QualityTest, PathsOutsideTheDataDirectoriesAreNeverUsed) {
  // A file outside the data directories that a user of the list could name.
  const std::u16string outside = u"C:\\Windows\\outside.zsr";
  WriteHost(outside, "[" + Narrow(prntest::kPrinter) + "]\r\nZstVersion=322\r\nzdmBrightness=15\r\n");
  const std::string before = HostText(outside);
  // Different ways out of the data directory: another absolute path, a step up with "..", a "."
  // step, a bare file name, a network share, and a path that is too long. The "." form is refused
  // even though it does not leave the directory.
  const std::u16string rows[] = {
      outside,
      dataDir + u"\\..\\outside.zsr",
      dataDir + u"\\.\\q.zsr",
      u"outside.zsr",
      u"\\\\server\\share\\q.zsr",
      dataDir + u"\\" + std::u16string(300, u'a') + u".zsr",
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    DeleteFileW(userFile.c_str());
    // The append accepts each of these paths, so the list may hold them. The path is judged when
    // an entry is loaded or saved, and those are the places that must keep the check. The list is
    // deleted for each row so that the new entry is number 0.
    ASSERT_TRUE(QualityAppend(context, rows[r].c_str(), u"Bad")) << "row " << r;
    Set(kBrightness, 4);
    QualityLoadByIndex(context, 0);
    EXPECT_EQ(Get(kBrightness), 4u) << "row " << r;
    EXPECT_EQ(Text(kUserSetName), "Bad") << "row " << r;  // the name is only a name
    EXPECT_FALSE(QualitySaveByIndex(context, 0)) << "row " << r;
    EXPECT_FALSE(QualitySaveItemsByIndex(context, 0)) << "row " << r;
  }
  EXPECT_EQ(HostText(outside), before);

  // A listed path longer than a path may be whose first 259 characters name a trusted file:
  // the entry names no file at all, so that file is neither read nor written.
  const std::u16string prefix = dataDir + u"\\" + std::u16string(MAX_PATH - 6 - dataDir.size(), u'q') + u".zsr";
  // The length works out as d + 1 + (260 - 6 - d) + 4 = 259 for a data directory of d characters,
  // the longest path that fits MAX_PATH with its terminator.
  ASSERT_EQ(prefix.size(), (size_t)MAX_PATH - 1);
  // The header keys and the printer's section are filled in, so that a load reaching this file
  // would change the brightness from 4 to 15 and be noticed.
  WriteHost(prefix, "[" + Narrow(prntest::kPrinter) + "]\r\nZstVersion=322\r\nZstMachine=148\r\nZstLanguage=" +
                        std::to_string(Get(169)) + "\r\nzdmBrightness=15\r\n");
  const std::string prefixBefore = HostText(prefix);
  DeleteFileW(userFile.c_str());
  // The listed path has 259 + 37 + 4 = 300 characters. Cut to 259 it would be exactly the file
  // written above, so an overlong path has to be rejected and not shortened.
  ASSERT_TRUE(QualityAppend(context, (prefix + std::u16string(37, u'z') + u".zsr").c_str(), u"Long"));
  Set(kBrightness, 4);
  QualityLoadByIndex(context, 0);
  EXPECT_EQ(Get(kBrightness), 4u);
  EXPECT_FALSE(QualitySaveByIndex(context, 0));
  EXPECT_EQ(HostText(prefix), prefixBefore);
}

// The driver directory differs from the data directory: an entry there can be appended, but both
// kinds of save refuse it and the file keeps its text.
TEST_F(QualityTest, AnEntryInTheDriverDirectoryIsNeverWritten) {
  const std::u16string inDriverDir = std::u16string(PathGetDriverDir(context)) + u"\\shipped.zsr";
  WriteHost(inDriverDir, "[" + Narrow(prntest::kPrinter) + "]\r\nZstVersion=322\r\nZstMachine=148\r\nZstLanguage=" +
                             std::to_string(Get(169)) + "\r\nzdmBrightness=13\r\n");
  const std::string before = HostText(inDriverDir);
  ASSERT_TRUE(QualityAppend(context, inDriverDir.c_str(), u"Shipped"));
  Set(kBrightness, 5);
  EXPECT_FALSE(QualitySaveByIndex(context, 0));
  EXPECT_FALSE(QualitySaveItemsByIndex(context, 0));
  EXPECT_EQ(HostText(inDriverDir), before);
}

TEST_F(QualityTest, ResetCountKeepsTheKeysForTheNextAppend) {
  const std::u16string a = dataDir + u"\\a.zsr", b = dataDir + u"\\b.zsr";
  ASSERT_TRUE(QualityAppend(context, a.c_str(), u"A"));
  // Sets the count to 0 and leaves the entry's keys in the file. The next append numbers from the
  // count, so it takes number 0 again and overwrites both path and name.
  ASSERT_TRUE(QualityResetCount(context));
  EXPECT_EQ(QualityGetCount(context), 0);
  EXPECT_EQ(Key("QualityList0"), Narrow(a));
  ASSERT_TRUE(QualityAppend(context, b.c_str(), u"B"));
  EXPECT_EQ(QualityGetCount(context), 1);
  EXPECT_EQ(Key("QualityList0"), Narrow(b));
  EXPECT_EQ(Key("QualityList0Name"), "B");
}

TEST_F(QualityTest, DefaultsComeFromTheLanguageSectionOfTheQualityFile) {
  const std::u16string entry = dataDir + u"\\vivid.zsr";
  ASSERT_TRUE(QualityAppend(context, entry.c_str(), u"My vivid"));
  WCHAR zsr[MAX_PATH] = {}, zsq[MAX_PATH] = {};
  // The default values are found in two steps: the entry's path gives the default preset file, and
  // that path gives the quality file. The test derives the name with the same functions, so it
  // does not depend on where the file lies.
  ASSERT_TRUE(PathMakeDefaultPresetFile(zsr, entry.c_str(), MAX_PATH, context));
  ASSERT_TRUE(PathMakeQualityFile(zsq, zsr, MAX_PATH));
  WriteHost(zsq, "[" + lang + "]\r\nzdmBrightness=14\r\nqualityname=Vivid\r\n");
  Set(kBrightness, 2);
  // Loading the defaults takes the brightness from the quality file but the name from the list.
  // The default name "Vivid" arrives only through the separate call below.
  EXPECT_TRUE(QualityLoadDefaultsByIndex(context, 0));
  EXPECT_EQ(Get(kBrightness), 14u);
  EXPECT_EQ(Text(kUserSetName), "My vivid");
  EXPECT_TRUE(QualityLoadDefaultNameByIndex(context, 0));
  EXPECT_EQ(Text(kUserSetName), "Vivid");
  // An entry without a default file leaves the name alone.
  EXPECT_FALSE(QualityLoadDefaultNameByIndex(context, 1));
  EXPECT_EQ(Text(kUserSetName), "Vivid");
}

}  // namespace

namespace {

// ---- Counts read from the file ----

// A count planted in the settings file never reaches past its list: every list reader cuts it
// to the list's size, so no loop over a list runs for billions of entries, and an append to a
// full quality list is refused instead of numbering an entry no reader sees.
TEST_F(QualityTest, EveryListCountReadFromTheFileIsCutToItsList) {
  const std::string printer = Narrow(prntest::kPrinter);
  // Gives the four readers one signature, so that the same stored values can be run against each
  // list with its own section, key and limit.
  struct Reader {
    const char *name;
    std::string section, key;
    LONG (*read)(DriverContext *, LPCWSTR file, LPCWSTR lang);
    LONG max;
  };
  // The free size row uses FreeSizeGetCountOf, because FreeSizeGetCount gives 10 whatever the file
  // holds and would show nothing about the cut.
  const Reader readers[] = {
      {"quality", printer, "QualityCount", [](DriverContext *c, LPCWSTR, LPCWSTR) { return QualityGetCount(c); },
       QUALITY_LIST_MAX},
      {"preset", printer, "Count", [](DriverContext *c, LPCWSTR, LPCWSTR) { return PresetGetCount(c); }, PRESET_MAX},
      {"watermark", lang, "StampCount", [](DriverContext *c, LPCWSTR, LPCWSTR) { return StampGetCount(c); },
       STAMP_LIST_MAX},
      {"free size", lang, "FreeSizeCount", [](DriverContext *, LPCWSTR f, LPCWSTR l) { return FreeSizeGetCountOf(f, l); },
       FREE_SIZE_LIST_COUNT},
  };
  const std::u16string language(lang.begin(), lang.end());
  for (const Reader &reader : readers) {
    // The limit itself is kept and one more is cut back to it. The value 4294967295 gives 0 and
    // not the limit: as a signed 32-bit number it is -1, and negative counts read as 0.
    const struct {
      std::string stored;
      LONG count;
    } rows[] = {{"3", 3}, {std::to_string(reader.max), reader.max}, {std::to_string(reader.max + 1), reader.max},
                {"2000000000", reader.max}, {"4294967295", 0}, {"-7", 0}};
    for (const auto &row : rows) {
      WriteHost(userFile, "[" + reader.section + "]\r\n" + reader.key + "=" + row.stored + "\r\n");
      EXPECT_EQ(reader.read(context, userFile.c_str(), language.c_str()), row.count)
          << reader.name << " " << row.stored;
    }
  }

  // With the count already at the limit the next entry would have that number, one past the last
  // that can be listed. The append has to fail before it writes, so neither the count nor a new
  // key may change.
  WriteHost(userFile, "[" + printer + "]\r\nQualityCount=" + std::to_string(QUALITY_LIST_MAX) + "\r\n");
  const std::u16string extra = dataDir + u"\\extra.zsr";
  EXPECT_FALSE(QualityAppend(context, extra.c_str(), u"Extra"));
  EXPECT_EQ(Key("QualityCount"), std::to_string(QUALITY_LIST_MAX));
  EXPECT_EQ(Key("QualityList" + std::to_string(QUALITY_LIST_MAX)), "<none>");
}

}  // namespace

namespace {

// ---- One writer of a settings file at a time, across processes ----

// A sheets context of the test printer in a child process; null when it cannot be made.
DriverContext *ChildContext(HANDLE *printer) {
  // The caller receives the open handle through the pointer and owns both it and the context. Both
  // children free the context first and close the printer afterwards.
  PRINTER_DEFAULTSW defaults = {nullptr, nullptr, PRINTER_ACCESS_USE};
  if (!OpenPrinterW((LPWSTR)prntest::kPrinter, printer, &defaults)) return nullptr;
  return CtxCreate(*printer, *printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
}

// Appends quality entries "q0" .. "q<count - 1>" to the list.
ZEPT_CHILD(QualityAppender) {
  HANDLE printer = nullptr;
  DriverContext *context = ChildContext(&printer);
  if (!context) return 10;
  // The first argument is the number of entries. The exit code tells the parent what went wrong:
  // 10 means no context, 11 means at least one append failed, and 0 means all were stored.
  const int count = std::stoi(args.at(0));
  int failed = 0;
  for (int i = 0; i < count; i++) {
    const std::u16string n = storagetest::Wide(std::to_string(i));
    if (!QualityAppend(context, (u"C:\\_zept\\q" + n + u".zsr").c_str(), (u"q" + n).c_str())) failed++;
  }
  CtxFree(context, CTX_RELEASE_FREE);
  ClosePrinter(printer);
  return failed ? 11 : 0;
}

// Rewrites section [Other] of the user settings file `rounds` times.
ZEPT_CHILD(SectionRewriter) {
  HANDLE printer = nullptr;
  DriverContext *context = ChildContext(&printer);
  if (!context) return 10;
  const int rounds = std::stoi(args.at(0));
  const std::u16string file = PathGetUserSettingsFile(context);
  int failed = 0;
  for (int i = 0; i < rounds; i++) {
    // Each round composes the section afresh in a zeroed buffer. The cursor starts at 0, is moved
    // on by each put call, and is finally passed as the length to write, so it must not be carried
    // over from the round before.
    std::string composed(INI_BUF_WRITE_BYTES, '\0');
    DWORD cursor = 0;
    IniBufPutSection(&cursor, u"Other", composed.data());
    IniBufPutKey(&cursor, u"round", storagetest::Wide(std::to_string(i)).c_str(), composed.data());
    if (!IniBufWriteSection(context, file.c_str(), u"Other", composed.data(), cursor)) failed++;
  }
  CtxFree(context, CTX_RELEASE_FREE);
  ClosePrinter(printer);
  return failed ? 11 : 0;
}

// A list writer in one process and a whole-section rewrite of the same file in another: every
// one of 1,000 appends (four lists of 250) keeps its keys, and the count names them all.
TEST_F(QualityTest, ListWritesAndASectionRewriteInTwoProcessesLoseNoKey) {
  // Six below the limit, so no append is refused because the list is full; a refusal would make
  // the child exit with 11.
  constexpr int kBatches = 4, kEntries = QUALITY_LIST_MAX - 6;
  for (int batch = 0; batch < kBatches; batch++) {
    WriteHost(userFile, "");
    // Both children are started before either is waited for, so that their writes to the same file
    // can overlap.
    zepttest::Child appender = zepttest::StartChild("QualityAppender", {std::to_string(kEntries)});
    zepttest::Child rewriter = zepttest::StartChild("SectionRewriter", {std::to_string(kEntries)});
    ASSERT_GT(appender.pid, 0);
    ASSERT_GT(rewriter.pid, 0);
    // Both must have ended before the file is read, otherwise a list still being written would
    // look like lost keys.
    EXPECT_EQ(0, zepttest::WaitChild(appender)) << "batch " << batch;
    EXPECT_EQ(0, zepttest::WaitChild(rewriter)) << "batch " << batch;
    EXPECT_EQ(Key("QualityCount"), std::to_string(kEntries)) << "batch " << batch;
    // Losses are counted, so a batch reports one number instead of up to 250 separate failures. If
    // a writer put back a copy of the file read before the other's change, the keys added in
    // between would be missing here.
    int lost = 0;
    for (int i = 0; i < kEntries; i++)
      if (Key("QualityList" + std::to_string(i) + "Name") != "q" + std::to_string(i)) lost++;
    EXPECT_EQ(0, lost) << "batch " << batch;
    // The opposite direction: the last rewrite, round 249, must also survive the appends made
    // around it.
    EXPECT_EQ(storagetest::SectionKeys(HostText(userFile), "Other").at("round"), std::to_string(kEntries - 1));
  }
}

}  // namespace

}  // namespace test_storage_user_lists
