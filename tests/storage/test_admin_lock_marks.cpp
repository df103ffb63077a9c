// Administrator lock marks: the command table against the value symbols and the items, the
// captured values, the reset to the lock default, the marks of preset and quality files as the
// locks go on and off (and the files that never receive them), the marks stripped from a
// package's copies, and the reduced lock set's answers.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <windows.h>
#include <zeptsim/users.h>
#include "core/catalogue/admin_lock_commands.h"
#include "core/catalogue/item_lookup.h"
#include "core/catalogue/item_types.h"
#include "core/context/driver_names.h"
#include "core/items/item_values.h"
#include "core/system/ini.h"
#include "storage/admin_lock_marks.h"
#include "storage/settings_package.h"
#include "tests/storage/storage_test_support.h"

namespace test_admin_lock_marks {

namespace {

using zepttest::Narrow;

constexpr WORD kItemSource = 13;         // dmDefaultSource
constexpr WORD kItemColor = 15;          // dmColor
constexpr WORD kItemResW = 38;           // zdmDstResolutionW
constexpr WORD kItemResH = 39;           // zdmDstResolutionH
constexpr WORD kItemMedia = 54;          // zdmMediaType
constexpr WORD kItemNupOn = 56;          // zdmFuncSelectNup
constexpr WORD kItemNupKind = 91;        // zdmNUPPOSTKind
constexpr WORD kItemNupType = 92;        // zdmNUPType
constexpr WORD kItemResBoth = 152;       // zdmDstResolutionBoth
constexpr WORD kItemPrnMethod = 209;     // zdmPrnMethod
constexpr WORD kItemLockPrnMethod = 689; // zdmLockPrnMethod
constexpr WORD kItemLockDefault = 10418;
constexpr WORD kItemLockTray = 10419;
constexpr WORD kItemLockMedia = 10420;
constexpr WORD kItemLockNup = 10421;
constexpr WORD kItemLockResolution = 10425;
constexpr WORD kItemLockedResolution = 10434;  // zdmLockDstResolutionBoth

const char16_t kAbsent[] = u"<none>";

class AdminLockMarksTest : public storagetest::StorageContextTest {
 protected:
  void SetUp() override {
    StorageContextTest::SetUp();
    ASSERT_TRUE(ZeptProcessSetUser("Administrator", 1));
    context->workArea->adminTestFlag = 1;  // ask who the caller is
    section = IniGetPrinterSection(context);
    language = IniGetLanguageSection(context);
  }

  static std::u16string Num(long n) {
    std::string s = std::to_string(n);
    return std::u16string(s.begin(), s.end());
  }
  void Put(const std::u16string &file, const std::u16string &sect, const std::u16string &key,
           const std::u16string &value) {
    ASSERT_TRUE(IniSetString(sect.c_str(), key.c_str(), value.c_str(), file.c_str()));
  }
  std::u16string Read(const std::u16string &file, const std::u16string &sect, const std::u16string &key) {
    WCHAR text[1024] = {};
    IniGetString(sect.c_str(), key.c_str(), kAbsent, text, 1024, file.c_str());
    return text;
  }
  std::u16string Name(WORD id) { return ItemGetName(context, id); }
  // A file of the data directory holding `keys` in the printer's section.
  std::u16string MakeFile(const std::u16string &name, const std::map<std::u16string, std::u16string> &keys) {
    std::u16string path = dataDir + u"\\" + name;
    for (const auto &[k, v] : keys) Put(path, section, k, v);
    return path;
  }
  void ListPresets(const std::vector<std::u16string> &paths) {
    Put(userFile, section, u"Count", Num((long)paths.size()));
    for (size_t n = 0; n < paths.size(); n++) Put(userFile, section, u"PresetList" + Num((long)n), paths[n]);
  }
  void ListQualities(const std::vector<std::u16string> &paths) {
    Put(userFile, section, u"QualityCount", Num((long)paths.size()));
    for (size_t n = 0; n < paths.size(); n++) Put(userFile, section, u"QualityList" + Num((long)n), paths[n]);
  }
  // The section's keys of a file as "key=value" lines, sorted.
  std::string Keys(const std::u16string &file, const std::u16string &sect) {
    std::string out;
    for (const auto &[k, v] : storagetest::SectionKeys(HostText(file), Narrow(sect))) out += k + "=" + v + ";";
    return out;
  }
  // Locks (or frees) every category but the default settings.
  void LockAll(bool on) {
    for (WORD id = kItemLockTray; id <= 10426; id++) Set(id, on ? 1 : 0);
  }

  std::u16string section, language;
};

// ---- the command table -----------------------------------------------------------------------

TEST_F(AdminLockMarksTest, CommandTablePairsEachCodeWithTheItemOfItsNameOrBit) {
  std::map<WORD, WORD> rows;
  LONG count = 0;
  for (const AdminLockCommandPair *row = AdminLockGetCommandTable(); row->code; row++, count++)
    rows[row->code] = row->item;
  EXPECT_EQ(ADMIN_LOCK_COMMAND_ROWS, count);
  // Of the 1977 codes: 607 name an item, 1176 name a bit of a flag word that an item holds; the
  // other 194 (reserved bits and fields) have no row.
  EXPECT_EQ(1783, count);

  LONG named = 0, bits = 0;
  // Each flag word's items: one area and offset for all its bits.
  std::map<std::string, std::pair<DWORD, DWORD>> wordPlace;
  for (DWORD code = ADMIN_LOCK_COMMAND_FIRST; code <= ADMIN_LOCK_COMMAND_LAST; code++) {
    const ValueSymbol *symbol = ValueSymbolFindByIndex(1018, (WORD)code);
    ASSERT_NE(nullptr, symbol) << code;
    ASSERT_EQ(code, symbol->value) << code;
    const std::string name = std::string(symbol->name).substr(3);  // after "BF_"
    // The item of that name, by its name or by its interface symbol.
    ItemRow *row = ItemFindByName(context, storagetest::Wide(name).c_str());
    const ItemSymbol *byUi = ItemSymbolFindByName(("ZVX_" + name).c_str());
    const WORD item = row ? row->id : (byUi ? byUi->itemId : 0);
    auto it = rows.find((WORD)code);
    if (item) {
      named++;
      ASSERT_NE(rows.end(), it) << symbol->name;
      EXPECT_EQ(item, it->second) << symbol->name;
      continue;
    }
    if (it == rows.end()) continue;
    // A bit of a flag word: "<word>_<n>", reset through the item that holds bit n of the word.
    bits++;
    const size_t cut = name.rfind('_');
    ASSERT_NE(std::string::npos, cut) << symbol->name << " names no item and no bit";
    const std::string word = name.substr(0, cut);
    const DWORD bit = (DWORD)std::stoul(name.substr(cut + 1));
    const ItemRow *held = ItemFindById(context, it->second);
    ASSERT_NE(nullptr, held) << symbol->name;
    const std::string heldName = zepttest::Narrow(ItemGetName(context, held->id));
    EXPECT_EQ(0u, heldName.rfind(word, 0)) << symbol->name << " -> " << heldName;
    ASSERT_TRUE(ItemTypeIsBit(held->type)) << symbol->name;
    EXPECT_EQ(bit, ItemTypeGetBit(held->type)) << symbol->name << " -> " << heldName;
    const std::pair<DWORD, DWORD> place = {ItemTypeGetArea(held->type), held->offset};
    auto [at, first] = wordPlace.emplace(word, place);
    EXPECT_TRUE(first || at->second == place) << symbol->name << ": one word, one place";
  }
  EXPECT_EQ(607, named);
  EXPECT_EQ(count, named + bits);

  const std::pair<WORD, WORD> spots[] = {
      {10000, 35},     // zdmMachineID
      {10019, kItemMedia},
      {10665, 710},    // zdmBiDirect, named by its symbol
      {10020, 55},     // bit 0 of zdmFuncSelect: zdmFuncSelectScale
      {10051, 86},     // bit 31 of zdmFuncSelect
      {11831, 10418},  // bit 0 of zdmLock000InfoBit: the default settings' lock
      {11839, 10426},  // bit 0 of zdmLock001InfoBit: the colour lock
  };
  for (const auto &[code, item] : spots) EXPECT_EQ(item, rows[code]) << code;
  EXPECT_EQ(0u, rows.count(11912)) << "a reserved field";
}

// ---- captured values, the print method, the reset ---------------------------------------------

TEST_F(AdminLockMarksTest, CaptureCopiesTheCurrentValuesWithoutAnyLock) {
  LockAll(false);
  Set(kItemLockDefault, 0);
  const std::pair<WORD, ULONGLONG> from[] = {{kItemSource, 7},    {kItemMedia, 3},   {kItemNupKind, 2},
                                             {kItemPrnMethod, 4}, {kItemLockedResolution, 5}, {kItemColor, 2}};
  for (const auto &[id, v] : from) Set(id, v);
  EXPECT_EQ(1, AdminLockApiOnCommand(context, ADMIN_LOCK_CMD_CAPTURE, nullptr));
  const WORD to[] = {1202, 1203, 1204, 1207, 1208, 1209};
  for (size_t i = 0; i < std::size(to); i++) EXPECT_EQ(from[i].second, Get(to[i])) << "wdmLock item " << to[i];
}

TEST_F(AdminLockMarksTest, PrintMethodKeptUnlessProofMergeOrOverlay) {
  const std::pair<ULONGLONG, ULONGLONG> rows[] = {{1, 1}, {2, 9}, {3, 3}, {5, 9}, {7, 9}, {0, 0}};
  for (size_t r = 0; r < std::size(rows); r++) {
    Set(kItemLockPrnMethod, 9);
    Set(kItemPrnMethod, rows[r].first);
    AdminLockCapturePrnMethod(context);
    EXPECT_EQ(rows[r].second, Get(kItemLockPrnMethod)) << "row " << r;
  }
}

TEST_F(AdminLockMarksTest, ResetToLockDefaultOnlyWhileTheDefaultsAreLocked) {
  constexpr WORD kItemScaleOn = 55;  // zdmFuncSelectScale, bit 0 of the flag word zdmFuncSelect
  Set(kItemMedia, 3);
  Set(kItemScaleOn, 1);
  std::memcpy(context->workArea->lockDefault, context->devmode, DEVMODE_BUFFER_SIZE);
  Set(kItemMedia, 6);
  Set(kItemScaleOn, 0);

  Set(kItemLockDefault, 0);
  EXPECT_EQ(0, AdminLockApiOnCommand(context, 10019, nullptr));
  EXPECT_EQ(6u, Get(kItemMedia));

  Set(kItemLockDefault, 1);
  EXPECT_EQ(0, AdminLockApiOnCommand(context, 11912, nullptr));  // a reserved field: no row
  EXPECT_EQ(1, AdminLockApiOnCommand(context, 10019, nullptr));
  EXPECT_EQ(3u, Get(kItemMedia));
  Set(kItemMedia, 6);
  EXPECT_EQ(1, AdminLockApiOnCommand(context, 10020, nullptr));  // the item that holds the bit
  EXPECT_EQ(1u, Get(kItemScaleOn));
  EXPECT_EQ(6u, Get(kItemMedia)) << "the bit's command resets its item alone";
  EXPECT_EQ(0, AdminLockResetToLockDefault(context, 9999));
}

// ---- the reduced set's answers ----------------------------------------------------------------

TEST_F(AdminLockMarksTest, ReducedSetAnswersOnlyItsCodes) {
  Set(kItemLockDefault, 1);
  struct Row {
    WORD code;
    INT answer;
  };
  const Row commands[] = {{312, 1},   {318, 0},   {322, 0},   {323, 0}, {326, 0},
                          {10000, 1}, {10019, 1}, {11976, 1}, {9999, 0}, {11977, 0},  // 5
                          {0, 0},     {124, 0},   {10020, 1}, {11912, 0}};
  for (size_t r = 0; r < std::size(commands); r++)
    EXPECT_EQ(commands[r].answer, AdminLockApiOnCommand(context, commands[r].code, nullptr)) << "row " << r;
  Set(kItemLockDefault, 0);
  EXPECT_EQ(0, AdminLockApiOnCommand(context, 10000, nullptr));
  EXPECT_EQ(1, AdminLockApiOnCommand(context, 312, nullptr));

  const Row notes[] = {{59, 1}, {60, 1}, {61, 0}, {62, 0}, {63, 0}, {64, 0}, {1, 0}, {2, 0}, {58, 0}, {65, 0}};
  for (size_t r = 0; r < std::size(notes); r++)
    EXPECT_EQ(notes[r].answer, AdminLockApiOnNotify(context, notes[r].code, nullptr, nullptr)) << "note " << r;
  EXPECT_EQ(0, AdminLockApiOnCommand(nullptr, 10000, nullptr));
  EXPECT_EQ(1, AdminLockApiOnNotify(nullptr, 59, nullptr, nullptr));  // nothing to write
}

// ---- preset files -------------------------------------------------------------------------------

TEST_F(AdminLockMarksTest, TrayLockMarksPresetFilesAndUnlockRestoresThem) {
  const std::u16string src = Name(kItemSource), lock = src + u"Lock";
  struct Row {
    const char *what;
    const char16_t *value, *mark;  // the file before (null: no key)
    bool locked;
    ULONGLONG current;
    const char16_t *valueAfter, *markAfter;  // kAbsent: no key
  };
  const Row rows[] = {
      {"lock 7 over 4", u"4", nullptr, true, 7, u"7", u"4"},
      {"unlock brings 4 back", u"7", u"4", false, 7, u"4", kAbsent},
      // The file's own value comes back even when the current value equals it.
      {"unlock while the current value is the file's own", u"7", u"4", false, 4, u"4", kAbsent},
      {"a marked file follows a new locked value, the mark stays", u"7", u"4", true, 1, u"1", u"4"},
      {"lock at the file's own value still keeps the mark", u"7", nullptr, true, 7, u"7", u"7"},
      {"no key, no mark", nullptr, nullptr, true, 7, kAbsent, kAbsent},  // 5
      {"unlock without a mark changes nothing", u"2", nullptr, false, 7, u"2", kAbsent},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    const Row &k = rows[r];
    SCOPED_TRACE(testing::Message() << "row " << r << " " << k.what);
    std::map<std::u16string, std::u16string> keys = {{u"Copies", u"2"}};
    if (k.value) keys[src] = k.value;
    if (k.mark) keys[lock] = k.mark;
    const std::u16string file = MakeFile(u"tray" + Num((long)r) + u".zst", keys);
    ListPresets({file});
    LockAll(false);
    Set(kItemLockTray, k.locked);
    Set(kItemSource, k.current);
    EXPECT_EQ(1, AdminLockApiOnNotify(context, ADMIN_LOCK_NOTIFY_PRESETS, nullptr, nullptr));
    EXPECT_EQ(Narrow(k.valueAfter), Narrow(Read(file, section, src)));
    EXPECT_EQ(Narrow(k.markAfter), Narrow(Read(file, section, lock)));
    EXPECT_EQ("2", Narrow(Read(file, section, u"Copies")));
  }
}

TEST_F(AdminLockMarksTest, CategoriesMarkTheirItemsOnlyWhenLocked) {
  const std::u16string file = MakeFile(u"nup.zst", {{Name(kItemNupOn), u"0"},
                                                    {Name(kItemNupKind), u"0"},
                                                    {Name(kItemNupType), u"1"},
                                                    {Name(kItemMedia), u"1"}});
  ListPresets({file});
  LockAll(false);
  Set(kItemLockNup, 1);
  Set(kItemNupOn, 1);
  Set(kItemNupKind, 2);
  Set(kItemNupType, 1);
  Set(kItemMedia, 5);
  AdminLockWritePresets(context);
  EXPECT_EQ("zdmFuncSelectNup=1;zdmFuncSelectNupLock=0;zdmMediaType=1;zdmNUPPOSTKind=2;zdmNUPPOSTKindLock=0;"
            "zdmNUPType=1;zdmNUPTypeLock=1;",
            Keys(file, section));
  Set(kItemLockNup, 0);
  AdminLockWritePresets(context);
  EXPECT_EQ("zdmFuncSelectNup=0;zdmMediaType=1;zdmNUPPOSTKind=0;zdmNUPType=1;", Keys(file, section));
}

TEST_F(AdminLockMarksTest, MarksGoOnlyIntoListedFilesThatMayBeWritten) {
  const std::u16string src = Name(kItemSource), w = Name(kItemResW);
  const std::map<std::u16string, std::u16string> keys = {{src, u"4"}, {w, u"300"}};
  const std::u16string good = MakeFile(u"good.zst", keys);
  const std::u16string goodQuality = MakeFile(u"good.zsq", keys);
  const std::u16string readOnly = MakeFile(u"readonly.zst", {{src, u"4"}, {u"Readonly", u"1"}});
  CreateDirectoryW(u"C:\\elsewhere", nullptr);
  const std::u16string outside = u"C:\\elsewhere\\p.zst";
  // A path longer than 259 characters whose first 259 name a file that exists.
  std::u16string longDir = dataDir + u"\\" + std::u16string(120, u'd');
  CreateDirectoryW(longDir.c_str(), nullptr);
  const std::u16string cut = longDir + u"\\" + std::u16string(258 - longDir.size(), u'f');
  ASSERT_EQ(259u, cut.size());
  const std::u16string tooLong = cut + std::u16string(41, u'f');
  const std::u16string missing = dataDir + u"\\missing.zst";
  // A second name of a data file, planted in the data directory.
  const std::u16string link = dataDir + u"\\link.zst";
  const std::u16string host = dataDir + u"\\linked.zst";
  for (const auto &file : {outside, cut, host})
    for (const auto &[k, v] : keys) Put(file, section, k, v);
  ASSERT_TRUE(CreateHardLinkW(link.c_str(), host.c_str(), nullptr));

  ListPresets({good, readOnly, outside, tooLong, missing, link, u"relative.zst"});
  ListQualities({outside, tooLong, link, missing, goodQuality});
  LockAll(true);
  Set(kItemSource, 7);
  Set(kItemResW, 1200);
  AdminLockWritePresets(context);
  AdminLockWriteQualitySets(context);

  EXPECT_EQ("7", Narrow(Read(good, section, src)));
  EXPECT_EQ("4", Narrow(Read(good, section, src + u"Lock")));
  EXPECT_EQ("1200", Narrow(Read(goodQuality, section, w)));
  EXPECT_EQ("300", Narrow(Read(goodQuality, section, w + u"Lock")));
  for (const auto &file : {readOnly, outside, cut, host, link}) {
    SCOPED_TRACE(Narrow(file));
    EXPECT_EQ("4", Narrow(Read(file, section, src)));
    EXPECT_EQ("<none>", Narrow(Read(file, section, src + u"Lock")));
    EXPECT_EQ("<none>", Narrow(Read(file, section, w + u"Lock")));
  }
  EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(missing.c_str()));
}

TEST_F(AdminLockMarksTest, CountPastSixteenReadsSixteen) {
  const std::u16string src = Name(kItemSource);
  std::vector<std::u16string> files;
  for (int n = 0; n < 17; n++) files.push_back(MakeFile(u"p" + Num(n) + u".zst", {{src, u"4"}}));
  ListPresets(files);
  Put(userFile, section, u"Count", u"999");
  LockAll(true);
  Set(kItemSource, 7);
  AdminLockWritePresets(context);
  EXPECT_EQ("7", Narrow(Read(files[15], section, src)));
  EXPECT_EQ("4", Narrow(Read(files[16], section, src)));
}

TEST_F(AdminLockMarksTest, CallerWithoutTheRightWritesNothing) {
  const std::u16string src = Name(kItemSource);
  const std::u16string preset = MakeFile(u"user.zst", {{src, u"4"}});
  const std::u16string quality = MakeFile(u"q.zsq", {{Name(kItemResBoth), u"1"}, {Name(kItemResW), u"300"}});
  ListPresets({preset});
  ListQualities({quality});
  LockAll(true);
  Set(kItemSource, 7);
  Set(kItemResBoth, 4);
  const std::string before = HostText(preset) + HostText(quality);
  ASSERT_TRUE(ZeptUserAdd("clerk", FALSE));
  ASSERT_TRUE(ZeptProcessSetUser("clerk", 1));
  ASSERT_FALSE(AdminLockMayWrite(context));
  // A client connection's merge raises 60 and 59 for an ordinary user too: answered, not written.
  EXPECT_EQ(1, AdminLockApiOnNotify(context, ADMIN_LOCK_NOTIFY_QUALITIES, nullptr, nullptr));
  EXPECT_EQ(1, AdminLockApiOnNotify(context, ADMIN_LOCK_NOTIFY_PRESETS, nullptr, nullptr));
  AdminLockWritePresetFileLocks(context, kItemSource, TRUE);
  EXPECT_EQ(1, AdminLockWriteQualityFileLocks(context, kItemResBoth));
  EXPECT_EQ(before, HostText(preset) + HostText(quality));
}

// ---- quality files ------------------------------------------------------------------------------

TEST_F(AdminLockMarksTest, QualityFilesFollowTheResolutionTableFilePerFile) {
  const std::u16string both = Name(kItemResBoth), w = Name(kItemResW), h = Name(kItemResH);
  // The first file lacks zdmDstResolutionBoth: it goes the W and H way, the others through Both.
  const std::u16string plain = MakeFile(u"plain.zsq", {{w, u"300"}, {h, u"300"}});
  const std::u16string coded = MakeFile(u"coded.zsq", {{both, u"1"}, {w, u"300"}, {h, u"300"}});
  const std::u16string onlyBoth = MakeFile(u"only.zsq", {{both, u"1"}});
  ListQualities({plain, coded, onlyBoth});
  LockAll(false);
  Set(kItemLockResolution, 1);
  Set(kItemResBoth, 4);  // 1200 x 1200
  Set(kItemResW, 600);
  Set(kItemResH, 600);
  AdminLockWriteQualitySets(context);
  EXPECT_EQ("zdmDstResolutionH=600;zdmDstResolutionHLock=300;zdmDstResolutionW=600;zdmDstResolutionWLock=300;",
            Keys(plain, section));
  EXPECT_EQ("zdmDstResolutionBoth=4;zdmDstResolutionBothLock=1;zdmDstResolutionH=1200;zdmDstResolutionHLock=300;"
            "zdmDstResolutionW=1200;zdmDstResolutionWLock=300;",
            Keys(coded, section));
  EXPECT_EQ("zdmDstResolutionBoth=4;zdmDstResolutionBothLock=1;", Keys(onlyBoth, section));

  // A new locked resolution rewrites W and H of the marked files; their marks keep the files' own.
  Set(kItemResBoth, 33);  // 150 x 150
  AdminLockWriteQualitySets(context);
  EXPECT_EQ("zdmDstResolutionBoth=33;zdmDstResolutionBothLock=1;zdmDstResolutionH=150;zdmDstResolutionHLock=300;"
            "zdmDstResolutionW=150;zdmDstResolutionWLock=300;",
            Keys(coded, section));

  // Unlocking brings every file's own values back and removes every mark, whatever the current
  // values are.
  Set(kItemLockResolution, 0);
  Set(kItemResBoth, 1);
  AdminLockWriteQualitySets(context);
  EXPECT_EQ("zdmDstResolutionH=300;zdmDstResolutionW=300;", Keys(plain, section));
  EXPECT_EQ("zdmDstResolutionBoth=1;zdmDstResolutionH=300;zdmDstResolutionW=300;", Keys(coded, section));
  EXPECT_EQ("zdmDstResolutionBoth=1;", Keys(onlyBoth, section));
}

TEST_F(AdminLockMarksTest, ResolutionWithoutTableRowLeavesWidthAndHeight) {
  const std::u16string both = Name(kItemResBoth), w = Name(kItemResW), h = Name(kItemResH);
  const std::u16string coded = MakeFile(u"coded.zsq", {{both, u"1"}, {w, u"300"}, {h, u"300"}});
  ListQualities({coded});
  LockAll(false);
  Set(kItemLockResolution, 1);
  Set(kItemResBoth, 99);
  EXPECT_EQ(1, AdminLockWriteQualityFileLocks(context, kItemResBoth));
  EXPECT_EQ("zdmDstResolutionBoth=99;zdmDstResolutionBothLock=1;zdmDstResolutionH=300;zdmDstResolutionW=300;",
            Keys(coded, section));
}

// ---- packages -----------------------------------------------------------------------------------

TEST_F(AdminLockMarksTest, PackageCopiesLoseTheMarksOfLockedCategories) {
  // Stripping serves the user's own exported copies: it runs for every caller, here an ordinary
  // user whose package lies in the user's own folder.
  ASSERT_TRUE(ZeptUserAdd("clerk", FALSE));
  ASSERT_TRUE(ZeptProcessSetUser("clerk", 1));
  context->workArea->userSettingsPath[0] = 0;  // the context is the clerk's
  WCHAR own[MAX_PATH] = {};
  ASSERT_NE(0u, PathGetRuleDataDir(own, MAX_PATH, context));
  const std::u16string userFile = PathGetUserSettingsFile(context);
  const std::u16string folder = std::u16string(own) + u"\\zept\\20110506090703office";
  CreateDirectoryW((std::u16string(own) + u"\\zept").c_str(), nullptr);
  CreateDirectoryW(folder.c_str(), nullptr);
  const std::u16string src = Name(kItemSource), media = Name(kItemMedia);
  const std::u16string digits = u"0123456789ABC";
  auto file = [&](const std::u16string &counter, WCHAR digit, const char16_t *ext) {
    return folder + u"\\Z" + counter + std::u16string(1, digit) + u"." + ext;
  };
  for (WCHAR d : digits) {
    const std::u16string path = file(u"LZ81BR", d, u"zsd");
    Put(path, language, src, u"7");
    Put(path, language, src + u"Lock", u"4");
    Put(path, language, media + u"Lock", u"2");
  }
  for (WCHAR d : std::u16string(u"012")) {
    for (const char16_t *counter : {u"LZ81BR", u"LZ81BS"}) {
      const std::u16string path = file(counter, d, u"zsq");
      for (WORD id : {kItemResBoth, kItemResW, kItemResH}) Put(path, language, Name(id) + u"Lock", u"1");
    }
  }
  Put(userFile, section, u"Count", u"12");
  Put(userFile, section, u"QualityCount", u"2");
  LockAll(false);
  Set(kItemLockTray, 1);
  Set(kItemLockResolution, 1);
  const std::u16string package = file(u"LZ81BR", u'1', u"zsb");
  AdminLockStripPackagePresets(context, package.c_str());
  AdminLockStripPackageQualitySets(context, package.c_str());

  for (size_t i = 0; i < digits.size(); i++) {
    const std::u16string path = file(u"LZ81BR", digits[i], u"zsd");
    SCOPED_TRACE(Narrow(path));
    EXPECT_EQ(i < 12 ? "<none>" : "4", Narrow(Read(path, language, src + u"Lock")));
    EXPECT_EQ("7", Narrow(Read(path, language, src)));
    EXPECT_EQ("2", Narrow(Read(path, language, media + u"Lock")));  // media is not locked
  }
  for (WCHAR d : std::u16string(u"012")) {
    for (const char16_t *counter : {u"LZ81BR", u"LZ81BS"}) {
      const std::u16string path = file(counter, d, u"zsq");
      SCOPED_TRACE(Narrow(path));
      // The quality copies carry the next counter; only the first two are listed.
      const bool stripped = std::u16string(counter) == u"LZ81BS" && d != u'2';
      EXPECT_EQ(stripped ? "<none>" : "1", Narrow(Read(path, language, Name(kItemResW) + u"Lock")));
      EXPECT_EQ(stripped ? "<none>" : "1", Narrow(Read(path, language, Name(kItemResBoth) + u"Lock")));
    }
  }
  // No copy is made where the package has none.
  EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(file(u"LZ81BS", u'3', u"zsq").c_str()));

  // A package path outside the data directories is left alone.
  CreateDirectoryW(u"C:\\elsewhere", nullptr);
  Put(u"C:\\elsewhere\\ZLZ81BR0.zsd", language, src + u"Lock", u"4");
  AdminLockStripPackagePresets(context, u"C:\\elsewhere\\ZLZ81BR1.zsb");
  EXPECT_EQ("4", Narrow(Read(u"C:\\elsewhere\\ZLZ81BR0.zsd", language, src + u"Lock")));
}

}  // namespace

}  // namespace test_admin_lock_marks
