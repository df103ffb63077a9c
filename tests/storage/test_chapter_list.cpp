// The chapter list and its storage: loads and saves of the user settings file (counts, holes,
// long range texts, the language section, hostile numbers and capacities), the tray
// bookkeeping, the re-validation, the media-type copies, the printer's default chapter trays,
// the history copy and the notifications of the full and the reduced handlers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <windows.h>
#include "core/context/driver_names.h"
#include "core/items/control_rules.h"
#include "core/items/feature_dispatch.h"
#include "core/items/notify_records.h"
#include "core/system/ini.h"
#include "core/system/memory.h"
#include "gr64/lib/settings/render_settings.h"
#include "storage/chapter_list.h"
#include "tests/storage/storage_test_support.h"
#include "ui64/devicecomm/bidi_query.h"

namespace test_chapter_list {

namespace {

using storagetest::Wide;

constexpr WORD kItemSelectChapter = 69;
constexpr WORD kMedia[] = {404, 405, 406, 407, 409};
constexpr WORD kDefTrays[] = {10278, 10279, 10280};

// Tray values that are value ids of the tray table (the tray item has no value map), with
// their tray numbers: 6 and 865 are both tray 3.
struct Tray {
  SHORT value;
  LONG number;
};
constexpr Tray kTrays[] = {{2, 0}, {3, 1}, {5, 2}, {6, 3}, {7, 25}, {4, 27}, {8, 28}, {823, 29}, {439, 4}, {839, 5}};

struct Stored {
  std::string page, kind, tray, print, range;
};

class ChapterList : public storagetest::StorageContextTest {
 protected:
  void SetUp() override {
    StorageContextTest::SetUp();
    printerSection = IniGetPrinterSection(context);
    languageSection = IniGetLanguageSection(context);
    ASSERT_FALSE(printerSection.empty());
    ASSERT_FALSE(languageSection.empty());
  }
  void TearDown() override {
    // The history copy of a handler call made by the test.
    if (work) ChapterOnNotify(context, FEATURE_NOTIFY_FREE, nullptr, &work);
    StorageContextTest::TearDown();
  }

  static std::u16string Key(DWORD field, DWORD n) {
    WCHAR key[48];
    ChapterFormatKey(key, 48, field, n);
    return key;
  }
  void WriteKey(const std::u16string &section, const std::u16string &key, const std::string &value) {
    IniSetString(section.c_str(), key.c_str(), Wide(value).c_str(), userFile.c_str());
  }
  // Entry n (0-based) of the file's section; an empty text leaves the key out.
  void Store(const std::u16string &section, DWORD n, const Stored &s) {
    const std::string *values[] = {&s.page, &s.tray, &s.kind, &s.print, &s.range};
    for (DWORD f = 0; f < CHAPTER_FIELD_COUNT; f++)
      if (!values[f]->empty()) WriteKey(section, Key(f, n), *values[f]);
  }
  std::string ReadKey(const std::u16string &section, DWORD field, DWORD n) {
    WCHAR text[700];
    IniGetString(section.c_str(), Key(field, n).c_str(), u"<none>", text, 700, userFile.c_str());
    return zepttest::Narrow(text);
  }
  // The list with `count` used entries of pages 10, 20, ...
  void Fill(DWORD count, DWORD max = 20) {
    Set(CHAPTER_ITEM_MAX, max);
    Set(CHAPTER_ITEM_NUM, count);
    for (DWORD i = 0; i < count; i++) {
      ChapterEntry *e = ChapterGetEntry(context, (LONG)i);
      ASSERT_NE(e, nullptr) << i;
      *e = ChapterEntry{};
      e->page = (WORD)(10 * (i + 1));
    }
  }
  ChapterEntry *Raw() { return (ChapterEntry *)context->workArea->pages.chapterList; }
  DWORD Allocated() { return context->workArea->pages.chapterCount; }
  // Drops the list so that the next use allocates it anew.
  void DropList() {
    MemFree(context->workArea->pages.chapterList);
    context->workArea->pages.chapterList = nullptr;
    context->workArea->pages.chapterCount = 0;
  }
  SHORT Signed(WORD id) { return (SHORT)Get(id); }

  std::u16string printerSection, languageSection;
  void *work = nullptr;  // the set's 8-byte work block
};

TEST_F(ChapterList, KeysNumberTheEntriesFromOneAndFitTheirBuffer) {
  EXPECT_EQ(Key(CHAPTER_FIELD_PAGE, 0), u"wdmChapterPage1");
  EXPECT_EQ(Key(CHAPTER_FIELD_TRAY, 9), u"wdmChapterTray10");
  EXPECT_EQ(Key(CHAPTER_FIELD_KIND, 510), u"wdmChapterKind511");
  EXPECT_EQ(Key(CHAPTER_FIELD_PRINT, 2), u"wdmChapterPrint3");
  EXPECT_EQ(Key(CHAPTER_FIELD_RANGE, 0), u"wdmChapterPageRange1");
  // The last 32-bit entry does not wrap to key 0.
  EXPECT_EQ(Key(CHAPTER_FIELD_PAGE, 0xFFFFFFFFu), u"wdmChapterPage4294967296");
  EXPECT_EQ(Key(CHAPTER_FIELD_COUNT, 0), u"");
  WCHAR small[8];
  ChapterFormatKey(small, 8, CHAPTER_FIELD_PAGE, 0);
  EXPECT_EQ(std::u16string(small), u"wdmChap");
}

TEST_F(ChapterList, EntriesExistBelowTheCountAndWithinTheAllocatedCapacity) {
  // The list is sized by wdmChapterMax at its first use, at most 511 entries and the end mark.
  static const struct {
    DWORD max;
    DWORD allocated;
  } sizes[] = {{0, 1}, {5, 6}, {511, 512}, {512, 512}, {65535, 512}};
  for (const auto &s : sizes) {
    DropList();
    Set(CHAPTER_ITEM_MAX, s.max);
    Set(CHAPTER_ITEM_NUM, 1);
    ChapterGetEntry(context, 0);
    EXPECT_EQ(Allocated(), s.allocated) << s.max;
  }
  // A later, larger wdmChapterMax or wdmChapterNum never reaches past the list.
  DropList();
  Set(CHAPTER_ITEM_MAX, 4);
  Set(CHAPTER_ITEM_NUM, 65535);
  ASSERT_NE(ChapterGetEntry(context, 0), nullptr);
  Set(CHAPTER_ITEM_MAX, 65535);
  EXPECT_NE(ChapterGetEntry(context, 3), nullptr);
  EXPECT_EQ(ChapterGetEntry(context, 4), nullptr);
  EXPECT_EQ(ChapterGetEntry(context, 600), nullptr);
  EXPECT_EQ(ChapterGetEntry(context, -1), nullptr);
  Set(CHAPTER_ITEM_NUM, 2);
  EXPECT_EQ(ChapterGetEntry(context, 2), nullptr);
  EXPECT_EQ(ChapterGetNum(context), 2u);
  EXPECT_EQ(ChapterGetEntry(nullptr, 0), nullptr);
}

// The deferred load reads the limits after the page binding made the list: a list made with
// the limit it had then grows to the limit read (the load then fills it). A printer whose settings
// name no limit gets 99 chapters on 3 trays (with 0 no chapter could ever be added); a limit the
// file names, 0 included, is taken as it is.
TEST_F(ChapterList, TheDeferredLoadGrowsTheListToTheLimitsRead) {
  static const struct {
    const char *max, *trayMax;  // the file's keys; null: absent
    DWORD wantMax, wantTrayMax, allocated;
  } rows[] = {
      {nullptr, nullptr, 99, 3, 100},
      {"7", "2", 7, 2, 8},
      {"0", "0", 0, 0, 1},
      {"600", nullptr, 600, 3, 512},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.max ? row.max : "none");
    IniSetString(printerSection.c_str(), u"wdmChapterMax", nullptr, userFile.c_str());
    IniSetString(printerSection.c_str(), u"wdmChapterTrayMax", nullptr, userFile.c_str());
    if (row.max) WriteKey(printerSection, u"wdmChapterMax", row.max);
    if (row.trayMax) WriteKey(printerSection, u"wdmChapterTrayMax", row.trayMax);
    DropList();
    context->workArea->chapterLoaded = 0;
    Set(CHAPTER_ITEM_TRAY_MAX, 0);
    Set(CHAPTER_ITEM_MAX, 0);
    Set(CHAPTER_ITEM_NUM, 1);
    EXPECT_EQ(ChapterGetEntry(context, 0), nullptr);  // made before the limits: no room yet
    EXPECT_EQ(Allocated(), 1u);
    ChapterLoadDeviceSettingsOnce(context);
    EXPECT_EQ(Get(CHAPTER_ITEM_MAX), row.wantMax);
    EXPECT_EQ(Get(CHAPTER_ITEM_TRAY_MAX), row.wantTrayMax);
    EXPECT_EQ(Allocated(), row.allocated);
  }
}

TEST_F(ChapterList, LoadReadsTheCountedEntriesAndClearsTheRest) {
  for (DWORD i = 0; i < 5; i++)
    Store(printerSection, i, {std::to_string(100 + i), "3", std::to_string(i + 2), "1", std::to_string(100 + i) + "-200"});
  // wdmChapterNum 0: nothing is read or changed, not even entries left from an earlier load.
  Fill(2, 5);
  Set(CHAPTER_ITEM_NUM, 0);
  EXPECT_EQ(ChapterLoadAll(context, nullptr, 0), 0u);
  EXPECT_EQ(Raw()[0].page, 10);
  EXPECT_EQ(Raw()[1].page, 20);

  // wdmChapterNum 3 of 5: keys 1-3 are read, entries 3 and 4 cleared.
  Fill(5, 5);
  Set(CHAPTER_ITEM_NUM, 3);
  EXPECT_EQ(ChapterLoadAll(context, nullptr, 0), 3u);
  for (DWORD i = 0; i < 3; i++) {
    EXPECT_EQ(Raw()[i].page, 100 + i) << i;
    EXPECT_EQ(Raw()[i].kind, 3) << i;
    EXPECT_EQ(Raw()[i].tray, (SHORT)(i + 2)) << i;
    EXPECT_EQ(Raw()[i].print, 1) << i;
    EXPECT_EQ(std::u16string(Raw()[i].range), Wide(std::to_string(100 + i) + "-200")) << i;
  }
  for (DWORD i = 3; i < 5; i++) EXPECT_EQ(Raw()[i].page, 0) << i;
  EXPECT_EQ(Raw()[5].page, 0);
  EXPECT_EQ(Get(CHAPTER_ITEM_NUM), 3u);
}

TEST_F(ChapterList, LoadKeepsTheListsRulesAndEndsItAtTheFirstBadEntry) {
  // Entries 0 and 2 are good; entry 1 is the case; the count tells how many entries stay.
  static const struct {
    const char *what;
    Stored second;
    DWORD kept;
  } rows[] = {
      {"good", {"50", "0", "3", "2", ""}, 3},
      {"missing page", {"", "0", "3", "1", ""}, 1},
      {"page 0", {"0", "0", "3", "1", ""}, 1},
      {"page 30001", {"30001", "0", "3", "1", ""}, 1},
      {"page 30000 above entry 2", {"30000", "0", "3", "1", ""}, 2},
      {"same page as entry 0", {"10", "0", "3", "1", ""}, 1},
      {"below entry 0", {"5", "0", "3", "1", ""}, 1},
      {"negative page", {"-40", "0", "3", "1", ""}, 1},
      {"page that wraps to 50", {"4294967346", "0", "3", "1", ""}, 1},
      {"512 digits", {std::string(512, '9'), "0", "3", "1", ""}, 1},
      {"kind 4", {"50", "4", "3", "1", ""}, 1},
      {"kind -1", {"50", "-1", "3", "1", ""}, 1},
      {"kind that wraps to 0", {"50", "4294967296", "3", "1", ""}, 1},
      {"print 3", {"50", "0", "3", "3", ""}, 1},
      {"print 258", {"50", "0", "3", "258", ""}, 1},
      {"tray beyond 16 bits", {"50", "0", "70000", "1", ""}, 1},
      {"negative tray", {"50", "0", "-7", "1", ""}, 3},
  };
  for (const auto &r : rows) {
    WritePrivateProfileStringW(printerSection.c_str(), nullptr, nullptr, userFile.c_str());
    Store(printerSection, 0, {"10", "0", "3", "1", ""});
    Store(printerSection, 1, r.second);
    Store(printerSection, 2, {"60", "1", "0", "0", ""});
    Fill(3, 10);
    EXPECT_EQ(ChapterLoadAll(context, nullptr, 0), r.kept) << r.what;
    EXPECT_EQ(Get(CHAPTER_ITEM_NUM), r.kept) << r.what;
    EXPECT_EQ(Raw()[0].page, 10) << r.what;
    for (DWORD i = r.kept; i < 10; i++) EXPECT_EQ(Raw()[i].page, 0) << r.what << " entry " << i;
  }
}

TEST_F(ChapterList, RangeTextsAreCutToFifteenCharacters) {
  static const struct {
    std::string stored;
    std::string read;
  } rows[] = {
      {"", ""},
      {"7", "7"},
      {"123456789012345", "123456789012345"},
      {"1234567890123456", "123456789012345"},
      {std::string(600, '8'), std::string(15, '8')},
  };
  for (const auto &r : rows) {
    WritePrivateProfileStringW(printerSection.c_str(), nullptr, nullptr, userFile.c_str());
    Store(printerSection, 0, {"5", "3", "3", "1", r.stored});
    Fill(1, 3);
    memset(Raw()[0].range, 0x41, sizeof Raw()[0].range);  // no terminator before the load
    EXPECT_EQ(ChapterLoadAll(context, nullptr, 0), 1u) << r.stored.size();
    EXPECT_EQ(zepttest::Narrow(Raw()[0].range), r.read) << r.stored.size();
    EXPECT_EQ(Raw()[0].range[15], 0);
  }
}

TEST_F(ChapterList, CapacityBoundsLoadsWhateverTheItemsSay) {
  // 600 stored chapters, some with 600-character range texts; wdmChapterMax 65535.
  std::string text = "[" + zepttest::Narrow(printerSection.c_str()) + "]\r\n";
  for (DWORD i = 0; i < 600; i++) {
    const std::string n = std::to_string(i + 1);
    text += "wdmChapterPage" + n + "=" + n + "\r\nwdmChapterKind" + n + "=3\r\nwdmChapterTray" + n +
            "=3\r\nwdmChapterPrint" + n + "=1\r\nwdmChapterPageRange" + n + "=" +
            (i % 100 ? n : std::string(600, '1')) + "\r\n";
  }
  WriteHost(userFile, text);
  DropList();
  Set(CHAPTER_ITEM_MAX, 65535);
  Set(CHAPTER_ITEM_NUM, 600);
  EXPECT_EQ(ChapterLoadAll(context, nullptr, 0), CHAPTER_LIST_LIMIT);
  EXPECT_EQ(Allocated(), CHAPTER_LIST_LIMIT + 1);
  EXPECT_EQ(Raw()[510].page, 511);
  EXPECT_EQ(std::u16string(Raw()[100].range), std::u16string(15, u'1'));
  EXPECT_EQ(std::u16string(Raw()[101].range), u"102");
  EXPECT_EQ(Raw()[511].page, 0);  // the end mark is never written
  EXPECT_EQ(Get(CHAPTER_ITEM_NUM), CHAPTER_LIST_LIMIT);

  // A list made small keeps its size when wdmChapterMax grows afterwards.
  DropList();
  Set(CHAPTER_ITEM_MAX, 3);
  Set(CHAPTER_ITEM_NUM, 1);
  ASSERT_NE(ChapterGetEntry(context, 0), nullptr);
  Set(CHAPTER_ITEM_MAX, 65535);
  Set(CHAPTER_ITEM_NUM, 600);
  EXPECT_EQ(ChapterLoadAll(context, nullptr, 0), 3u);
  EXPECT_EQ(Raw()[3].page, 0);
  // A limit lowered after the list was made (the limits read 0 without their keys) cuts nothing.
  Set(CHAPTER_ITEM_MAX, 0);
  Set(CHAPTER_ITEM_NUM, 3);
  EXPECT_EQ(ChapterLoadAll(context, nullptr, 0), 3u);
  EXPECT_EQ(Raw()[2].page, 3);
}

TEST_F(ChapterList, FlagEightLoadsFromTheLanguageSectionAndSavesGoToThePrinters) {
  Store(printerSection, 0, {"3", "0", "5", "1", ""});
  Store(languageSection, 0, {"4", "3", "6", "2", "4-9"});
  Fill(1, 5);
  EXPECT_EQ(ChapterLoadAll(context, nullptr, 9), 1u);
  EXPECT_EQ(Raw()[0].page, 4);
  EXPECT_EQ(std::u16string(Raw()[0].range), u"4-9");
  Fill(1, 5);
  EXPECT_EQ(ChapterLoadAll(context, nullptr, 1), 1u);
  EXPECT_EQ(Raw()[0].page, 3);

  Raw()[0].page = 7;
  ChapterSaveAll(context, nullptr);
  EXPECT_EQ(ReadKey(printerSection, CHAPTER_FIELD_PAGE, 0), "7");
  EXPECT_EQ(ReadKey(languageSection, CHAPTER_FIELD_PAGE, 0), "4");
}

TEST_F(ChapterList, SaveWritesUpToTheFirstHoleAndLeavesLaterKeys) {
  Store(printerSection, 4, {"900", "0", "3", "1", "old"});
  Fill(4, 10);
  Raw()[0] = {10, 5, 0, 2, {}};
  Raw()[1] = {12, 0, 3, 1, u"12-15"};
  Raw()[2].page = 0;
  Raw()[3].page = 40;
  ChapterSaveAll(context, nullptr);
  EXPECT_EQ(Get(CHAPTER_ITEM_NUM), 2u);
  const std::vector<std::vector<std::string>> want = {
      {"10", "5", "0", "2", ""}, {"12", "0", "3", "1", "12-15"}, {"0", "0", "0", "0", ""}};
  for (DWORD i = 0; i < 3; i++)
    for (DWORD f = 0; f < CHAPTER_FIELD_COUNT; f++) EXPECT_EQ(ReadKey(printerSection, f, i), want[i][f]) << i << " " << f;
  EXPECT_EQ(ReadKey(printerSection, CHAPTER_FIELD_PAGE, 3), "<none>");
  EXPECT_EQ(ReadKey(printerSection, CHAPTER_FIELD_PAGE, 4), "900");
  EXPECT_EQ(ReadKey(printerSection, CHAPTER_FIELD_RANGE, 4), "old");

  // An unterminated range text is written cut to 15 characters.
  Fill(1, 10);
  Raw()[0].kind = 3;
  for (WCHAR &c : Raw()[0].range) c = u'5';
  ChapterSaveAll(context, nullptr);
  EXPECT_EQ(ReadKey(printerSection, CHAPTER_FIELD_RANGE, 0), std::string(15, '5'));

  // Without entries nothing is written.
  WritePrivateProfileStringW(printerSection.c_str(), nullptr, nullptr, userFile.c_str());
  Set(CHAPTER_ITEM_NUM, 0);
  ChapterSaveAll(context, nullptr);
  EXPECT_EQ(ReadKey(printerSection, CHAPTER_FIELD_PAGE, 0), "<none>");
}

TEST_F(ChapterList, RecountNamesTheDistinctTraysOfKindZeroOnly) {
  for (WORD id : CHAPTER_USE_TRAY_ITEMS) Set(id, 999);
  Fill(7);
  const struct {
    BYTE kind;
    SHORT tray;
  } entries[] = {{1, 2}, {0, 6}, {2, 3}, {3, 5}, {0, 865}, {0, 7}, {0, 6}};
  for (DWORD i = 0; i < 7; i++) {
    Raw()[i].kind = entries[i].kind;
    Raw()[i].tray = entries[i].tray;
  }
  ChapterRecountTrays(context);
  // 6 and 865 are both tray 3: one item.
  EXPECT_EQ(Get(CHAPTER_ITEM_TRAY_NUM), 2u);
  EXPECT_EQ(Signed(CHAPTER_USE_TRAY_ITEMS[0]), 6);
  EXPECT_EQ(Signed(CHAPTER_USE_TRAY_ITEMS[1]), 7);
  EXPECT_EQ(Signed(CHAPTER_USE_TRAY_ITEMS[2]), 999);

  // Ten distinct trays with a tray maximum of 20: the eight items, no ninth.
  Set(CHAPTER_ITEM_TRAY_MAX, 20);
  Fill(10);
  for (DWORD i = 0; i < 10; i++) Raw()[i].tray = kTrays[i].value;
  ChapterRecountTrays(context);
  EXPECT_EQ(Get(CHAPTER_ITEM_TRAY_NUM), 8u);
  for (DWORD i = 0; i < 8; i++) EXPECT_EQ(Signed(CHAPTER_USE_TRAY_ITEMS[i]), kTrays[i].value) << i;

  // An empty list counts no tray.
  Set(CHAPTER_ITEM_NUM, 0);
  ChapterRecountTrays(context);
  EXPECT_EQ(Get(CHAPTER_ITEM_TRAY_NUM), 0u);
}

TEST_F(ChapterList, ValidationKeepsTraysTheRulesAcceptAndRestoresTheDialogItems) {
  // The model has no rules for the chapter items: every tray and print value stays, and the
  // dialog's items get their values back.
  Fill(3);
  for (DWORD i = 0; i < 3; i++) {
    Raw()[i].tray = kTrays[i + 1].value;
    Raw()[i].print = (BYTE)i;
    Set(CHAPTER_USE_TRAY_ITEMS[i], (ULONGLONG)kTrays[i + 1].value);
  }
  Set(CHAPTER_ITEM_TRAY, 8);
  Set(CHAPTER_ITEM_PRINT, 2);
  ChapterValidateTrays(context);
  for (DWORD i = 0; i < 3; i++) {
    EXPECT_EQ(Raw()[i].tray, kTrays[i + 1].value) << i;
    EXPECT_EQ(Raw()[i].print, i) << i;
    EXPECT_EQ(Signed(CHAPTER_USE_TRAY_ITEMS[i]), kTrays[i + 1].value) << i;
  }
  EXPECT_EQ(Signed(CHAPTER_ITEM_TRAY), 8);
  EXPECT_EQ(Get(CHAPTER_ITEM_PRINT), 2u);
}

TEST_F(ChapterList, MediaTypeCommandsCopyTheirItemIntoTheOtherFour) {
  for (WORD code = CHAPTER_COMMAND_COVER_MEDIA; code <= CHAPTER_COMMAND_REVERSE_COVER_MEDIA; code++) {
    for (size_t i = 0; i < std::size(kMedia); i++) Set(kMedia[i], 10 + i);
    const size_t source = code - CHAPTER_COMMAND_COVER_MEDIA;
    EXPECT_EQ(ChapterApiOnCommand(context, code, nullptr), 1) << code;
    for (size_t i = 0; i < std::size(kMedia); i++) EXPECT_EQ(Get(kMedia[i]), 10 + source) << code << " item " << kMedia[i];
  }
  // 305 takes the slip sheets' media type and leaves 406 as it was.
  for (size_t i = 0; i < std::size(kMedia); i++) Set(kMedia[i], 0);
  Set(406, 33);
  ChapterApiOnCommand(context, CHAPTER_COMMAND_MARK_MEDIA, nullptr);
  for (WORD id : kMedia) EXPECT_EQ(Get(id), 33u) << id;
  for (WORD code : {0, 300, 301, 302, 308, 0xFFFF}) EXPECT_EQ(ChapterApiOnCommand(context, code, nullptr), 0) << code;
  CoverSyncMediaTypes(context, 408);  // not a media-type item: nothing changes
  for (WORD id : kMedia) EXPECT_EQ(Get(id), 33u) << id;
  // The context's own handler sets route the built-in function to the chapter set.
  Set(407, 4);
  FeatureDispatchCommand(context, CHAPTER_COMMAND_CHAPTER_MEDIA);
  for (WORD id : kMedia) EXPECT_EQ(Get(id), 4u) << id;
}

TEST_F(ChapterList, DefaultChapterTraysFollowTheCapabilityBits) {
  static const struct {
    DWORD word, group;
    BOOL answer;
  } asks[] = {
      {0x80, 0, TRUE}, {0x40, 0, TRUE}, {0x20, 0, TRUE}, {0x10, 0, FALSE}, {0, 0, FALSE},
      {0x20, 1, TRUE}, {0xC0, 1, FALSE}, {0x40, 2, TRUE}, {0xA0, 2, FALSE}, {0x80, 3, TRUE},
      {0x60, 3, FALSE}, {0xE0, 4, FALSE}, {0xE0, 0xFFFFFFFF, FALSE},
  };
  for (const auto &a : asks) {
    BidiNotifyChapterSeparator record = {a.word, a.group, 77};
    EXPECT_EQ(ChapterApiOnNotify(context, BIDI_NOTIFY_CHAPTER_SEPARATOR, &record, nullptr), 1);
    EXPECT_EQ(record.answer, (ULONGLONG)a.answer) << a.word << " group " << a.group;
  }

  // The first of bits 5, 6, 7 picks the item and the bit of the function byte.
  static const struct {
    DWORD word;
    int item;  // index into kDefTrays, -1 none
    BYTE bit;
  } sets[] = {{0xE0, 0, 4}, {0xC0, 1, 8}, {0x80, 2, 16}, {0x1F, -1, 0}};
  for (const auto &s : sets) {
    for (WORD id : kDefTrays) Set(id, 0);
    BYTE func = 1;
    BidiNotifyChapterDefault record = {s.word, 7, &func};
    EXPECT_EQ(ChapterApiOnNotify(context, BIDI_NOTIFY_CHAPTER_DEFAULT, &record, nullptr), 1);
    EXPECT_EQ(func, 1 | s.bit) << s.word;
    for (int i = 0; i < 3; i++) EXPECT_EQ(Get(kDefTrays[i]), i == s.item ? 7u : 0u) << s.word << " " << i;
  }
  BidiNotifyChapterDefault noByte = {0x20, 9, nullptr};
  EXPECT_EQ(ChapterApiOnNotify(context, BIDI_NOTIFY_CHAPTER_DEFAULT, &noByte, nullptr), 1);
  EXPECT_EQ(Get(kDefTrays[0]), 9u);
  EXPECT_EQ(ChapterApiOnNotify(context, BIDI_NOTIFY_CHAPTER_SEPARATOR, nullptr, nullptr), 1);

  // The reset gives all three the driver's value of device tray 3.
  for (WORD id : kDefTrays) Set(id, 1234);
  EXPECT_EQ(ChapterApiOnNotify(context, BIDI_NOTIFY_CHAPTER_RESET, nullptr, nullptr), 1);
  const ULONGLONG reset = Get(kDefTrays[0]);
  EXPECT_NE(reset, 1234u);
  EXPECT_EQ(Get(kDefTrays[1]), reset);
  EXPECT_EQ(Get(kDefTrays[2]), reset);

  // The graphics library's chapter set leaves them as they are, and passes other codes on.
  const FeatureHandlerSet &render = RenderGetFeatureSets()[FEATURE_SET_CHAPTERS];
  ASSERT_NE(render.onNotify, nullptr);
  for (WORD id : kDefTrays) Set(id, 1234);
  EXPECT_EQ(render.onNotify(context, BIDI_NOTIFY_CHAPTER_RESET, nullptr, nullptr), 1);
  for (WORD id : kDefTrays) EXPECT_EQ(Get(id), 1234u) << id;
  BidiNotifyChapterDefault third = {0x80, 5, nullptr};
  EXPECT_EQ(render.onNotify(context, BIDI_NOTIFY_CHAPTER_DEFAULT, &third, nullptr), 1);
  EXPECT_EQ(Get(kDefTrays[2]), 5u);
}

TEST_F(ChapterList, PrinterLevelAliasModePassesOnlyTheChapterWorkItems) {
  static const struct {
    WORD id;
    INT answer;
    ULONGLONG veto;
  } rows[] = {{994, 1, 1}, {995, 1, 1}, {996, 0, 0}, {1001, 0, 0}, {1009, 0, 0}, {1010, 1, 1}, {69, 1, 1}};
  for (DWORD code : {FEATURE_NOTIFY_SAVE_PRINTER_ITEM, FEATURE_NOTIFY_LOAD_PRINTER_ITEM})
    for (const auto &r : rows) {
      ItemRow *row = ItemFindById(context, r.id);
      ASSERT_NE(row, nullptr) << r.id;
      NotifyPrinterItem full = {NOTIFY_AREA_PRINTER, row, 0}, reduced = full;
      EXPECT_EQ(ChapterOnNotify(context, code, &full, &work), r.answer) << code << " " << r.id;
      EXPECT_EQ(ChapterApiOnNotify(context, code, &reduced, nullptr), r.answer) << code << " " << r.id;
      EXPECT_EQ(full.veto, r.veto) << r.id;
      EXPECT_EQ(reduced.veto, r.veto) << r.id;
    }
  // Settings-file items are never vetoed.
  NotifySetFileItem item = {ItemFindById(context, 994), 0};
  EXPECT_EQ(ChapterOnNotify(context, FEATURE_NOTIFY_SETFILE_ITEM, &item, &work), 0);
  EXPECT_EQ(item.veto, 0u);
}

TEST_F(ChapterList, SettingsFileTransfersLoadOrSaveByTheirFlags) {
  ItemRow *num = ItemFindById(context, CHAPTER_ITEM_NUM);
  ASSERT_NE(num, nullptr);
  const std::u16string file = dataDir + u"\\transfer.ini";
  static const struct {
    DWORD flags;
    bool presetMember;
    char result;  // 'l' loaded, 's' saved, '-' neither
  } rows[] = {
      {1, false, 'l'},     {2, false, 's'},      {9, false, 'l'},     {8 | 2, false, '-'}, {4 | 1, true, 'l'},
      {4 | 1, false, '-'}, {4 | 2, true, 's'},   {4 | 2, false, '-'}, {3, false, '-'},     {0x8001, false, '-'},
      {0, false, '-'},
  };
  for (const auto &r : rows) {
    DeleteFileW(file.c_str());
    IniSetString(printerSection.c_str(), Key(CHAPTER_FIELD_PAGE, 0).c_str(), u"44", file.c_str());
    IniSetString(languageSection.c_str(), Key(CHAPTER_FIELD_PAGE, 0).c_str(), u"44", file.c_str());
    num->state = r.presetMember ? (num->state | 0x4) : (num->state & ~0xcull);
    Fill(1, 3);
    NotifySetFileWritten record = {r.flags, file.c_str()};
    EXPECT_EQ(ChapterApiOnNotify(context, FEATURE_NOTIFY_SETFILE_WRITTEN, &record, nullptr), 0);
    WCHAR page[8];
    IniGetString(printerSection.c_str(), Key(CHAPTER_FIELD_PAGE, 0).c_str(), u"", page, 8, file.c_str());
    const char got = Raw()[0].page == 44 ? 'l' : std::u16string(page) == u"10" ? 's' : '-';
    EXPECT_EQ(got, r.result) << "flags " << r.flags;
  }
  EXPECT_EQ(ChapterApiOnNotify(context, FEATURE_NOTIFY_SETFILE_WRITTEN, nullptr, nullptr), 0);
}

TEST_F(ChapterList, PrinterLevelTransfersOfTheChapterAreaCarryTheList) {
  Store(printerSection, 0, {"21", "0", "3", "1", ""});
  static const struct {
    ULONGLONG area, mode;
    bool carried;
  } rows[] = {{3, 2, true}, {3, 1, false}, {2, 2, false}, {3, 0, false}};
  for (const auto &r : rows) {
    Fill(1, 3);
    NotifyAreaTransfer loaded = {r.area, r.mode};
    EXPECT_EQ(ChapterApiOnNotify(context, FEATURE_NOTIFY_AREA_LOADED, &loaded, nullptr), 0);
    EXPECT_EQ(Raw()[0].page == 21, r.carried) << r.area << " " << r.mode;
    Raw()[0].page = 33;
    NotifyAreaTransfer saved = {r.area, r.mode};
    EXPECT_EQ(ChapterApiOnNotify(context, FEATURE_NOTIFY_AREA_SAVED, &saved, nullptr), 0);
    EXPECT_EQ(ReadKey(printerSection, CHAPTER_FIELD_PAGE, 0) == "33", r.carried) << r.area << " " << r.mode;
    Store(printerSection, 0, {"21", "0", "3", "1", ""});
  }
}

TEST_F(ChapterList, DeferredLoadRunsOncePerContext) {
  context->workArea->chapterLoaded = 0;
  NotifyDeferredLoad first = {1};
  EXPECT_EQ(ChapterApiOnNotify(context, FEATURE_NOTIFY_DEFERRED_LOAD, &first, nullptr), 1);
  EXPECT_EQ(context->workArea->chapterLoaded, 1u);
  // Once loaded the load is not repeated: the limits it read stay changed.
  Set(CHAPTER_ITEM_MAX, 77);
  NotifyDeferredLoad again = {0};
  EXPECT_EQ(ChapterApiOnNotify(context, FEATURE_NOTIFY_DEFERRED_LOAD, &again, nullptr), 1);
  EXPECT_EQ(again.value, 1u);
  EXPECT_EQ(Get(CHAPTER_ITEM_MAX), 77u);

  // The merge step asks for it only while chapters are switched on.
  context->workArea->chapterLoaded = 0;
  Set(kItemSelectChapter, 0);
  EXPECT_EQ(ChapterApiOnNotify(context, FEATURE_NOTIFY_AFTER_MERGE, nullptr, nullptr), 1);
  EXPECT_EQ(context->workArea->chapterLoaded, 0u);
}

TEST_F(ChapterList, HistoryCopiesTheListOutAndBack) {
  work = nullptr;
  EXPECT_EQ(ChapterOnNotify(context, FEATURE_NOTIFY_CREATE, nullptr, &work), 0);
  // No list yet: the push copies nothing.
  DropList();
  EXPECT_EQ(ChapterOnNotify(context, FEATURE_NOTIFY_HISTORY_PUSH, nullptr, &work), 0);
  EXPECT_EQ(work, nullptr);
  Fill(3, 5);
  EXPECT_EQ(ChapterOnNotify(context, FEATURE_NOTIFY_HISTORY_PUSH, nullptr, &work), 0);
  ASSERT_NE(work, nullptr);
  Raw()[1].page = 0;
  Raw()[4].page = 99;
  EXPECT_EQ(ChapterOnNotify(context, FEATURE_NOTIFY_HISTORY_RESTORE, nullptr, &work), 0);
  EXPECT_EQ(Raw()[1].page, 20);
  EXPECT_EQ(Raw()[4].page, 0);
  // A second push reuses the copy.
  void *copy = work;
  EXPECT_EQ(ChapterOnNotify(context, FEATURE_NOTIFY_HISTORY_PUSH, nullptr, &work), 0);
  EXPECT_EQ(work, copy);
  EXPECT_EQ(ChapterOnNotify(context, FEATURE_NOTIFY_FREE, nullptr, &work), 0);
  EXPECT_EQ(work, nullptr);
  // Without a copy the restore changes nothing.
  Raw()[0].page = 5;
  EXPECT_EQ(ChapterOnNotify(context, FEATURE_NOTIFY_HISTORY_RESTORE, nullptr, &work), 0);
  EXPECT_EQ(Raw()[0].page, 5);
  // The reduced handler has no history.
  EXPECT_EQ(ChapterApiOnNotify(context, FEATURE_NOTIFY_HISTORY_PUSH, nullptr, &work), 0);
  EXPECT_EQ(work, nullptr);

  // A copy made before the list grew to the limits read: the next push copies the whole grown
  // list, and the restore brings all of it back.
  DropList();
  context->workArea->chapterLoaded = 0;
  Fill(2, 2);
  EXPECT_EQ(ChapterOnNotify(context, FEATURE_NOTIFY_HISTORY_PUSH, nullptr, &work), 0);
  IniSetString(printerSection.c_str(), u"wdmChapterMax", u"9", userFile.c_str());
  ChapterLoadDeviceSettingsOnce(context);
  ASSERT_EQ(Allocated(), 10u);
  Raw()[7].page = 70;
  EXPECT_EQ(ChapterOnNotify(context, FEATURE_NOTIFY_HISTORY_PUSH, nullptr, &work), 0);
  Raw()[7].page = 0;
  Raw()[8].page = 80;
  EXPECT_EQ(ChapterOnNotify(context, FEATURE_NOTIFY_HISTORY_RESTORE, nullptr, &work), 0);
  EXPECT_EQ(Raw()[7].page, 70);
  EXPECT_EQ(Raw()[8].page, 0);
  EXPECT_EQ(ChapterOnNotify(context, FEATURE_NOTIFY_FREE, nullptr, &work), 0);
}

TEST_F(ChapterList, DialogButtonsRecountOrTakeBackTheCount) {
  PageRecord dialog = {};
  dialog.pageId = 1044;
  PageRecord other = {};
  other.pageId = 1042;
  Fill(3);
  Raw()[0].tray = 6;
  Raw()[1].tray = 7;
  Raw()[2].tray = 6;
  Set(CHAPTER_ITEM_TRAY_NUM, 0);
  context->workArea->chapterCountAtOpen = 5;

  NotifyDialogButton ok = {&other, nullptr, IDOK};
  EXPECT_EQ(ChapterOnNotify(context, FEATURE_NOTIFY_DIALOG_BUTTON, &ok, &work), 0);
  EXPECT_EQ(Get(CHAPTER_ITEM_TRAY_NUM), 0u);
  ok.page = &dialog;
  EXPECT_EQ(ChapterOnNotify(context, FEATURE_NOTIFY_DIALOG_BUTTON, &ok, &work), 0);
  EXPECT_EQ(Get(CHAPTER_ITEM_TRAY_NUM), 2u);
  EXPECT_EQ(Get(CHAPTER_ITEM_NUM), 3u);

  NotifyDialogButton cancel = {&dialog, nullptr, IDCANCEL};
  EXPECT_EQ(ChapterOnNotify(context, FEATURE_NOTIFY_DIALOG_BUTTON, &cancel, &work), 0);
  EXPECT_EQ(Get(CHAPTER_ITEM_NUM), 5u);
  // Opening a dialog (its history push) takes the count Cancel restores: a chapter added and
  // then cancelled goes, the stored ones stay.
  Set(CHAPTER_ITEM_NUM, 3);
  EXPECT_EQ(ChapterOnNotify(context, FEATURE_NOTIFY_HISTORY_PUSH, nullptr, &work), 0);
  Set(CHAPTER_ITEM_NUM, 4);
  EXPECT_EQ(ChapterOnNotify(context, FEATURE_NOTIFY_DIALOG_BUTTON, &cancel, &work), 0);
  EXPECT_EQ(Get(CHAPTER_ITEM_NUM), 3u);
  EXPECT_EQ(ChapterOnNotify(context, FEATURE_NOTIFY_FREE, nullptr, &work), 0);
  EXPECT_EQ(ChapterOnNotify(context, FEATURE_NOTIFY_DIALOG_BUTTON, nullptr, &work), 0);
  // The reduced handler leaves the dialog alone.
  Set(CHAPTER_ITEM_NUM, 3);
  EXPECT_EQ(ChapterApiOnNotify(context, FEATURE_NOTIFY_DIALOG_BUTTON, &cancel, nullptr), 0);
  EXPECT_EQ(Get(CHAPTER_ITEM_NUM), 3u);
}

TEST_F(ChapterList, DeleteIsGreyedWithoutASelectedChapter) {
  HWND box = CreateWindowExW(0, u"LISTBOX", u"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(box, nullptr);
  for (int i = 0; i < 5; i++) SendMessageW(box, LB_ADDSTRING, 0, (LPARAM)u"ABCDEFG");
  ControlRecord controls[2] = {};
  controls[0].controlId = 2800;
  controls[0].window = box;
  controls[1].controlId = 2802;
  PageRecord page = {};
  page.pageId = 1044;
  page.controls = controls;
  page.controlCount = 2;
  Fill(2);
  static const struct {
    int selection;  // -1 none
    bool greyed;
  } rows[] = {{-1, true}, {0, false}, {1, false}, {2, true}, {4, true}};
  for (const auto &r : rows) {
    SendMessageW(box, LB_SETCURSEL, (WPARAM)r.selection, 0);
    controls[1].state = 0x3;
    NotifyCtlHiddenState record = {&controls[1], &page, 0};
    EXPECT_EQ(ChapterOnNotify(context, FEATURE_NOTIFY_CTL_HIDDEN_STATE, &record, &work), 1) << r.selection;
    EXPECT_EQ(record.handled, r.greyed ? 1u : 0u) << r.selection;
    EXPECT_EQ(controls[1].state, r.greyed ? 0x3 | (1 << CTL_STATE_GREY_SHIFT) : 0x3) << r.selection;
  }
  // Other controls are not this set's; without the list the button is greyed.
  NotifyCtlHiddenState list = {&controls[0], &page, 0};
  EXPECT_EQ(ChapterOnNotify(context, FEATURE_NOTIFY_CTL_HIDDEN_STATE, &list, &work), 0);
  controls[0].window = nullptr;
  NotifyCtlHiddenState lone = {&controls[1], &page, 0};
  EXPECT_EQ(ChapterOnNotify(context, FEATURE_NOTIFY_CTL_HIDDEN_STATE, &lone, &work), 1);
  EXPECT_EQ(lone.handled, 1u);
  EXPECT_EQ(ChapterApiOnNotify(context, FEATURE_NOTIFY_CTL_HIDDEN_STATE, &lone, nullptr), 0);
  DestroyWindow(box);
}

TEST_F(ChapterList, OtherCodesPass) {
  for (DWORD code : {0u, 6u, 7u, 14u, 17u, 19u, 22u, 28u, 67u, 0xFFFFFFFFu}) {
    EXPECT_EQ(ChapterOnNotify(context, code, nullptr, &work), 0) << code;
    EXPECT_EQ(ChapterApiOnNotify(context, code, nullptr, nullptr), 0) << code;
  }
}

}  // namespace

}  // namespace test_chapter_list
