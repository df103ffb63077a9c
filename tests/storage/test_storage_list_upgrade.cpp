// Upgrade and repair of the user lists, the working font substitution table with its lookup,
// the device fonts as one list, the default font face and the child window-procedure reset.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <windows.h>
#include "core/catalogue/item_lookup.h"
#include "core/context/context.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/items/devmode_history.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/locale_codes.h"
#include "core/system/ini.h"
#include "core/system/memory.h"
#include "core/system/paths.h"
#include "storage/font_substitution.h"
#include "storage/free_sizes.h"
#include "storage/presets.h"
#include "storage/stamps.h"
#include "storage/user_lists_upgrade.h"
#include "tests/core/ctx_context_support.h"
#include "tests/storage/storage_test_support.h"

namespace test_storage_list_upgrade {

namespace {

using storagetest::SectionKeys;
using zepttest::Narrow;

constexpr WORD kDefaultSource = 13, kMediaType = 54, kPresetName = 925, kPresetComment = 926;
constexpr WORD kWmKind = 117, kWmChar = 929, kWmImage = 930, kWmCharName = 931, kWmImageName = 932, kDensity = 937,
               kWmFontName = 945;
constexpr WORD kFreeWidth = 916, kFreeLength = 917, kFreeTray = 918, kFreeOrient = 919;

class ListUpgradeTest : public storagetest::StorageContextTest {
 protected:
  std::map<std::string, std::string> UserSection(const std::string &name) {
    return SectionKeys(HostText(userFile), name);
  }
  // Removes `key` from section `name` + language of the user settings file.
  void DropUserKey(const std::string &name, WORD id) {
    std::u16string section(name.begin(), name.end()), language(lang.begin(), lang.end());
    section += language;
    ASSERT_TRUE(IniSetString(section.c_str(), ItemGetName(context, id), nullptr, userFile.c_str()));
  }
  // A whole watermark of `kind` in the items.
  void SetStamp(ULONGLONG kind, const char16_t *text) {
    Set(kWmKind, kind);
    SetText(kWmChar, text);
    SetText(kWmCharName, u"name");
    SetText(kWmImage, u"image.bmp");
    SetText(kWmImageName, u"image");
    SetText(kWmFontName, u"Face");
  }
  // Watermarks n = 0.. of kind 1 with the given texts and density base + n.
  void StoreStamps(const std::vector<std::u16string> &texts, ULONGLONG base) {
    for (size_t n = 0; n < texts.size(); n++) {
      SetStamp(1, texts[n].c_str());
      Set(kDensity, base + n);
      ASSERT_TRUE(StampSaveByIndex(context, (LONG)n)) << "watermark " << n;
    }
  }
};

// ---- Upgrade ----

// Every preset is rewritten with the current writer; a file's "Readonly" survives although
// the store rewrites its section, and the context's settings are those of before.
TEST_F(ListUpgradeTest, UpgradeRewritesPresetsAndKeepsReadonly) {
  static const struct {
    const char *readonly;  // "Readonly" put into the preset's file before; null: none
    ULONGLONG source;
  } rows[] = {{"1", 3}, {nullptr, 4}, {"0", 5}};
  const std::u16string printerName = PrnGetPrinterName(context);
  std::vector<std::u16string> paths;
  for (size_t r = 0; r < std::size(rows); r++) {
    ASSERT_TRUE(PresetEnsureUserFile(context, (LONG)r)) << "row " << r;
    Set(kDefaultSource, rows[r].source);
    SetText(kPresetName, u"name");
    SetText(kPresetComment, u"comment");
    ASSERT_TRUE(PresetSaveByIndex(context, (LONG)r)) << "row " << r;
    WCHAR key[PRESET_KEY_CHARS], path[MAX_PATH] = {};
    PresetFormatKey(key, (LONG)r, PRESET_KEY_PATH);
    ASSERT_NE(0u, PresetGetPath(context, key, path)) << "row " << r;
    paths.push_back(path);
    if (rows[r].readonly) {
      std::u16string value(rows[r].readonly, rows[r].readonly + std::strlen(rows[r].readonly));
      ASSERT_TRUE(IniSetString(printerName.c_str(), PRESET_KEY_READONLY, value.c_str(), path));
    }
  }
  ASSERT_TRUE(IniSetString(printerName.c_str(), PRESET_KEY_COUNT, u"3", userFile.c_str()));
  // A key the current writer does not write: the rewrite drops it.
  for (const auto &path : paths) ASSERT_TRUE(IniSetString(printerName.c_str(), u"OldKey", u"x", path.c_str()));
  Set(kDefaultSource, 7);
  Set(kMediaType, 2);

  EXPECT_EQ(UserListsUpgrade(printer, context), 1u);

  EXPECT_EQ(Get(kDefaultSource), 7u);
  EXPECT_EQ(Get(kMediaType), 2u);
  const std::string section = Narrow(printerName.c_str());
  for (size_t r = 0; r < std::size(rows); r++) {
    const auto keys = SectionKeys(HostText(paths[r]), section);
    EXPECT_EQ(keys.count("OldKey"), 0u) << "row " << r;
    EXPECT_EQ(keys.at(Key(kDefaultSource)), std::to_string(rows[r].source)) << "row " << r;
    if (rows[r].readonly)
      EXPECT_EQ(keys.at("Readonly"), rows[r].readonly) << "row " << r;
    else
      EXPECT_EQ(keys.count("Readonly"), 0u) << "row " << r;
  }
}

// Watermarks and free sizes are rewritten in their sections; keys lost are written anew.
TEST_F(ListUpgradeTest, UpgradeRewritesWatermarksAndFreeSizes) {
  StoreStamps({u"A", u"B"}, 10);
  Set(kFreeWidth, 5000);
  Set(kFreeLength, 7000);
  Set(kFreeTray, 2);
  Set(kFreeOrient, 1);
  ASSERT_TRUE(FreeSizeSaveByIndex(context, 4));
  DropUserKey("Stamp1", kDensity);
  SetText(kWmChar, u"current");

  EXPECT_EQ(UserListsUpgrade(printer, context), 1u);

  const auto stamp = UserSection("Stamp1" + lang);
  EXPECT_EQ(stamp.at(Key(kWmChar)), "B");
  EXPECT_EQ(stamp.count(Key(kDensity)), 1u);
  EXPECT_EQ(UserSection("FreeSize4" + lang).at(Key(kFreeWidth)), "5000");
  // The untouched sizes are written too.
  EXPECT_EQ(UserSection("FreeSize9" + lang).count(Key(kFreeWidth)), 1u);
  WCHAR text[64] = {};
  ItemGetText(context, ItemFindById(context, kWmChar), text);
  EXPECT_EQ(Narrow(text), "current");
}

// ---- Repair ----

// A free size lacking its width, length, tray or orientation starts the repair (the name may
// be empty); the repair takes the factory's ten sizes, or none when the factory has no ten.
TEST_F(ListUpgradeTest, RepairOfFreeSizes) {
  std::string factory = "[" + lang + "]\r\nFreeSizeCount=10\r\n";
  for (int n = 0; n < 10; n++)
    factory += "[FreeSize" + std::to_string(n) + lang + "]\r\nZstVersion=322\r\n" + Key(kFreeWidth) + "=" +
               std::to_string(3000 + n) + "\r\n" + Key(kFreeLength) + "=4000\r\n" + Key(kFreeTray) + "=1\r\n" +
               Key(kFreeOrient) + "=1\r\n";
  static const struct {
    const char *factoryCount;
    LONG userSizes;  // sizes stored whole before
    WORD dropped;    // key taken from size 3 afterwards; 0 none
    bool repaired;
    const char *count;  // "FreeSizeCount" afterwards
  } rows[] = {
      {"10", 0, 0, true, "10"},      // no sections at all
      {"10", 10, 0, false, "<none>"},  // complete
      {"10", 10, 915, false, "<none>"},  // only the name is missing
      {"10", 10, kFreeTray, true, "10"},
      {"10", 10, kFreeOrient, true, "10"},
      {"3", 0, 0, true, "0"},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    std::string f = factory;
    f.replace(f.find("FreeSizeCount=10"), 16, std::string("FreeSizeCount=") + rows[r].factoryCount);
    WriteHost(factoryFile, f);
    WriteHost(userFile, "");
    for (LONG n = 0; n < rows[r].userSizes; n++) {
      Set(kFreeWidth, 100 + n);
      Set(kFreeLength, 200);
      Set(kFreeTray, 2);
      Set(kFreeOrient, 2);
      ASSERT_TRUE(FreeSizeSaveByIndex(context, n)) << "row " << r;
    }
    if (rows[r].dropped) DropUserKey("FreeSize3", rows[r].dropped);
    Set(kFreeWidth, 1);

    EXPECT_EQ(FreeSizeNeedsRepair(context), (BOOL)rows[r].repaired) << "row " << r;
    EXPECT_TRUE(UserListsRepair(context)) << "row " << r;

    const auto langKeys = UserSection(lang);
    EXPECT_EQ(langKeys.count("FreeSizeCount") ? langKeys.at("FreeSizeCount") : "<none>", rows[r].count) << "row " << r;
    const auto size3 = UserSection("FreeSize3" + lang);
    const std::string width3 = size3.count(Key(kFreeWidth)) ? size3.at(Key(kFreeWidth)) : "<none>";
    if (!rows[r].repaired)
      EXPECT_EQ(width3, "103") << "row " << r;
    else if (std::string(rows[r].count) == "10")
      EXPECT_EQ(width3, "3003") << "row " << r;
    else
      EXPECT_EQ(width3, rows[r].userSizes ? "103" : "<none>") << "row " << r;
    EXPECT_EQ(Get(kFreeWidth), 1u) << "row " << r;
  }
}

// Which missing watermark keys start the repair: the text keys only for kind 1, the image keys
// only for kind 2, every other key always, and a list without watermarks.
TEST_F(ListUpgradeTest, WatermarkRepairTestByKind) {
  static const struct {
    ULONGLONG kind;
    WORD dropped;  // 0: none
    bool stored;   // false: no watermark at all
    bool repair;
  } rows[] = {
      {1, 0, true, false},         {1, kWmImage, true, false}, {2, kWmImage, true, true},
      {2, kWmChar, true, false},   {1, kWmChar, true, true},   {1, kDensity, true, true},
      {2, kWmFontName, true, true}, {1, kWmKind, true, true},   {1, 0, false, true},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    WriteHost(userFile, "");
    if (rows[r].stored) {
      SetStamp(rows[r].kind, u"text");
      ASSERT_TRUE(StampSaveByIndex(context, 0)) << "row " << r;
      if (rows[r].dropped) DropUserKey("Stamp0", rows[r].dropped);
    }
    EXPECT_EQ(StampNeedsRepair(context), (BOOL)rows[r].repair) << "row " << r;
  }
}

// Three user watermarks, one incomplete, and five factory ones: the count becomes five, the
// incomplete one takes its missing key from the factory watermark of its index and keeps its
// own, and 3 and 4 become the factory's.
TEST_F(ListUpgradeTest, WatermarkRepairCompletesFromTheFactory) {
  StoreStamps({u"F0", u"F1", u"F2", u"F3", u"F4"}, 20);
  ASSERT_EQ(StampGetCount(context), 5);
  WriteHost(factoryFile, HostText(userFile));
  WriteHost(userFile, "");
  StoreStamps({u"U0", u"U1", u"U2"}, 10);
  DropUserKey("Stamp1", kDensity);
  Set(kDensity, 55);

  ASSERT_TRUE(UserListsRepair(context));

  EXPECT_EQ(UserSection(lang).at("StampCount"), "5");
  static const struct {
    int n;
    const char *text, *brightness;
  } rows[] = {{0, "U0", "10"}, {1, "U1", "21"}, {2, "U2", "12"}, {3, "F3", "23"}, {4, "F4", "24"}};
  for (size_t r = 0; r < std::size(rows); r++) {
    const auto keys = UserSection("Stamp" + std::to_string(rows[r].n) + lang);
    EXPECT_EQ(keys.count(Key(kWmChar)) ? keys.at(Key(kWmChar)) : "<none>", rows[r].text) << "row " << r;
    EXPECT_EQ(keys.count(Key(kDensity)) ? keys.at(Key(kDensity)) : "<none>", rows[r].brightness) << "row " << r;
  }
  EXPECT_EQ(Get(kDensity), 55u);
  EXPECT_FALSE(UserListsRepair(nullptr));
  // Complete now: a second repair changes nothing.
  EXPECT_FALSE(StampNeedsRepair(context));
}

// ---- Fonts ----

class FontSubstTest : public ListUpgradeTest {
 protected:
  // Device fonts and option fonts of the given names as the context's loaded lists.
  void SetDeviceFonts(WORD countItem, WORD listItem, const std::vector<const char16_t *> &names) {
    void **slot = CtxGetFontListSlot(context, listItem, FALSE);
    MemFree(*slot);
    auto *list = (DeviceFontEntry *)MemAllocZeroed((names.size() + 1) * sizeof(DeviceFontEntry));
    for (size_t i = 0; i < names.size(); i++) {
      list[i].id = (DWORD)i + 1;
      lstrcpynW(list[i].name, names[i], 32);
    }
    *slot = list;
    Set(countItem, names.size());
  }
  static FontSubstEntry *Table(const std::vector<std::pair<const char16_t *, const char16_t *>> &pairs) {
    auto *table = (FontSubstEntry *)MemAllocZeroed((pairs.size() + 1) * sizeof(FontSubstEntry));
    for (size_t i = 0; i < pairs.size(); i++) {
      lstrcpynW(table[i].face, pairs[i].first, 32);
      lstrcpynW(table[i].deviceFont, pairs[i].second, 32);
    }
    return table;
  }
};

TEST_F(FontSubstTest, DeviceFontsThenOptionFontsAsOneList) {
  SetDeviceFonts(10006, 10007, {u"Courier", u"Gothic"});
  SetDeviceFonts(10008, 10009, {u"Cartridge"});
  EXPECT_EQ(FontGetDeviceFontCount(context), 3);
  static const struct {
    INT i;
    const char *name;
  } rows[] = {{0, "Courier"}, {1, "Gothic"}, {2, "Cartridge"}, {3, ""}, {-1, ""}, {1000, ""}};
  for (size_t r = 0; r < std::size(rows); r++)
    EXPECT_EQ(Narrow(FontGetDeviceFontName(context, rows[r].i)), rows[r].name) << "row " << r;
  SetDeviceFonts(10006, 10007, {});
  EXPECT_EQ(Narrow(FontGetDeviceFontName(context, 0)), "Cartridge");
}

TEST_F(FontSubstTest, LookupTakesTheFirstExactMatchElseTheFirstDeviceFont) {
  SetDeviceFonts(10006, 10007, {u"Courier", u"Gothic"});
  FontSetSubstTable(context, 3, Table({{u"Arial", u"Gothic"}, {u"Times", u"Roman"}, {u"Arial", u"Other"}}));
  static const struct {
    const char16_t *face;
    const char *device;
  } rows[] = {{u"Arial", "Gothic"}, {u"Times", "Roman"}, {u"arial", "Courier"}, {u"Arial ", "Courier"},
              {u"", "Courier"},     {nullptr, "Courier"}};
  for (size_t r = 0; r < std::size(rows); r++)
    EXPECT_EQ(Narrow(FontLookupSubstitute(context, rows[r].face)), rows[r].device) << "row " << r;
  // A printer without device or option fonts: the empty name.
  SetDeviceFonts(10006, 10007, {});
  EXPECT_EQ(Narrow(FontLookupSubstitute(context, u"nothing")), "");
  // A full 32-character face matches exactly, without reading past the entry.
  const char16_t *longFace = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ01234";
  FontSetSubstTable(context, 1, Table({{longFace, u"Long"}}));
  EXPECT_EQ(Narrow(FontLookupSubstitute(context, longFace)), "Long");
}

// The table of before the first change is kept as the saved table through later changes; a
// restoring pop of a level pushed before that change puts it back, a dropping pop of the
// outermost such level frees it, and levels pushed after the change leave it kept.
TEST_F(FontSubstTest, SavedTableThroughChangesAndHistory) {
  static const struct {
    int levelsBefore;  // levels pushed before the first change
    int levelsAfter;   // levels pushed after it
    BOOL restore[2];   // how the levels are popped, innermost first
    const char *live;  // device font of "Arial" after the pops
    ULONGLONG count;
    bool held;  // a saved table is still kept
  } rows[] = {
      {1, 0, {TRUE, TRUE}, "Before", 3, false},
      {1, 0, {FALSE, FALSE}, "Second", 1, false},
      {0, 1, {TRUE, TRUE}, "Second", 1, true},
      {0, 1, {FALSE, FALSE}, "Second", 1, true},
      {2, 0, {FALSE, TRUE}, "Before", 3, false},  // the outer level still gives it back
      {1, 1, {TRUE, FALSE}, "Second", 1, false},
  };
  SetDeviceFonts(10006, 10007, {u"Courier"});
  for (size_t r = 0; r < std::size(rows); r++) {
    // The context's table as loaded, before any change.
    void **live = CtxGetFontListSlot(context, 10005, FALSE);
    MemFree(*live);
    *live = Table({{u"Arial", u"Before"}, {u"Times", u"Roman"}, {u"Gothic", u"Gothic"}});
    Set(10004, 3);
    BOOL held = TRUE;
    FontGetSavedSubstTable(context, nullptr, &held);
    ASSERT_FALSE(held) << "row " << r;
    const void *before = *live;

    for (int i = 0; i < rows[r].levelsBefore; i++) ASSERT_NE(DevmodeHistoryPush(context), 0u) << "row " << r;
    FontSetSubstTable(context, 2, Table({{u"Arial", u"First"}, {u"Times", u"Other"}}));
    for (int i = 0; i < rows[r].levelsAfter; i++) ASSERT_NE(DevmodeHistoryPush(context), 0u) << "row " << r;
    FontSetSubstTable(context, 1, Table({{u"Arial", u"Second"}}));
    EXPECT_EQ(Narrow(FontLookupSubstitute(context, u"Arial")), "Second") << "row " << r;
    EXPECT_EQ(Get(10004), 1u) << "row " << r;
    LONG count = 0;
    EXPECT_EQ((const void *)FontGetSavedSubstTable(context, &count, &held), before) << "row " << r;
    EXPECT_TRUE(held) << "row " << r;
    EXPECT_EQ(count, 3) << "row " << r;

    for (int i = 0; i < rows[r].levelsBefore + rows[r].levelsAfter; i++)
      ASSERT_EQ(DevmodeHistoryPop(context, rows[r].restore[i]), (DWORD)HISTORY_DONE) << "row " << r;
    EXPECT_EQ(Narrow(FontLookupSubstitute(context, u"Arial")), rows[r].live) << "row " << r;
    EXPECT_EQ(Get(10004), rows[r].count) << "row " << r;
    FontGetSavedSubstTable(context, nullptr, &held);
    EXPECT_EQ((bool)held, rows[r].held) << "row " << r;
    // The entry past a shorter table is never read: the count follows the live table.
    EXPECT_EQ(Narrow(FontLookupSubstitute(context, u"Gothic")), rows[r].count == 3 ? "Gothic" : "Courier")
        << "row " << r;
    if (held) {  // no level is left to take it: drop it before the next row
      SavedSubstTable &saved = context->workArea->savedSubst;
      MemFree(saved.table);
      saved = {};
    }
  }
}

// When a full history drops the last level pushed before the change, no level can give the
// saved table back: it is freed, and a later change inside a new level is restored on its own.
TEST_F(FontSubstTest, DroppedLevelFreesTheSavedTable) {
  void **live = CtxGetFontListSlot(context, 10005, FALSE);
  MemFree(*live);
  *live = Table({{u"Arial", u"Before"}});
  Set(10004, 1);
  ASSERT_EQ(DevmodeHistoryPush(context), (DWORD)HISTORY_DONE);
  FontSetSubstTable(context, 1, Table({{u"Arial", u"Second"}}));
  while (DevmodeHistoryGetDepth(context) < DEVMODE_HISTORY_DEPTH) DevmodeHistoryPush(context);
  BOOL held = FALSE;
  FontGetSavedSubstTable(context, nullptr, &held);
  ASSERT_TRUE(held);
  EXPECT_EQ(DevmodeHistoryPush(context), (DWORD)HISTORY_OLDEST_DROPPED);
  FontGetSavedSubstTable(context, nullptr, &held);
  EXPECT_FALSE(held) << "the level that could give it back is gone";
  // A change inside the newest level is kept as saved again, and that level's restore takes it back.
  FontSetSubstTable(context, 1, Table({{u"Arial", u"Third"}}));
  FontGetSavedSubstTable(context, nullptr, &held);
  EXPECT_TRUE(held);
  ASSERT_EQ(DevmodeHistoryPop(context, TRUE), (DWORD)HISTORY_DONE);
  EXPECT_EQ(Narrow(FontLookupSubstitute(context, u"Arial")), "Second");
  while (DevmodeHistoryGetDepth(context) > 0) DevmodeHistoryPop(context, TRUE);
  EXPECT_EQ(Narrow(FontLookupSubstitute(context, u"Arial")), "Second") << "the dropped level took the first table with it";
}

TEST_F(FontSubstTest, TwoChangesKeepTheTableOfBeforeTheFirstAsSaved) {
  void **live = CtxGetFontListSlot(context, 10005, FALSE);
  MemFree(*live);
  *live = Table({{u"Arial", u"Gothic"}, {u"Times", u"Roman"}});
  Set(10004, 2);
  FontSetSubstTable(context, 1, Table({{u"Arial", u"First"}}));
  FontSetSubstTable(context, 1, Table({{u"Arial", u"Second"}}));
  EXPECT_EQ(Narrow(FontLookupSubstitute(context, u"Arial")), "Second");
  EXPECT_EQ(Get(10004), 1u);
  LONG count = 0;
  const FontSubstEntry *saved = FontGetSavedSubstTable(context, &count, nullptr);
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(Narrow(saved[0].deviceFont), "Gothic");
  EXPECT_EQ(Narrow(saved[1].face), "Times");
  // A snapshot of the context's values leaves the saved table as it is.
  ASSERT_EQ(DevmodeSaveSnapshot(context), 1u);
  EXPECT_EQ(FontGetSavedSubstTable(context, nullptr, nullptr), saved);
  // Without a table the printer's default table is the working one; the saved one stays.
  FontSetSubstTable(context, 0, nullptr);
  EXPECT_EQ(FontGetSavedSubstTable(context, nullptr, nullptr), saved);
  EXPECT_NE(Narrow(FontLookupSubstitute(context, u"Arial")), "Second");
  // Bad counts are refused and the table is freed (the sanitizer reports a leak otherwise).
  FontSetSubstTable(context, -1, Table({{u"Arial", u"Bad"}}));
  FontSetSubstTable(context, 0x8000, Table({{u"Arial", u"Bad"}}));
  EXPECT_NE(Narrow(FontLookupSubstitute(context, u"Arial")), "Bad");
}

TEST_F(FontSubstTest, AFirstChangeWithoutATableKeepsNoneAsSaved) {
  void **live = CtxGetFontListSlot(context, 10005, FALSE);
  MemFree(*live);
  *live = nullptr;
  Set(10004, 0);
  FontSetSubstTable(context, 1, Table({{u"Arial", u"Before"}}));
  FontSetSubstTable(context, 1, Table({{u"Arial", u"After"}}));
  LONG count = -1;
  BOOL held = FALSE;
  EXPECT_EQ(FontGetSavedSubstTable(context, &count, &held), nullptr);
  EXPECT_TRUE(held);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(Narrow(FontLookupSubstitute(context, u"Arial")), "After");
}

TEST_F(FontSubstTest, DefaultFaceAndWindowReset) {
  WCHAR face[32] = {};
  FontGetDefaultName(nullptr, face);
  EXPECT_EQ(Narrow(face), "Arial");
  FontGetDefaultName(context, nullptr);  // no buffer: nothing
  // The shipped build names no application classes; a fixture class without such a window
  // leaves the children alone.
  EXPECT_EQ(UiGetWndProcResetClasses().count, 0u);
  EXPECT_EQ(UiRestoreChildWndProcs(context, nullptr), 0u);
  static const LPCWSTR kFixture[] = {u"ZeptFixtureDrawingApp"};
  EXPECT_EQ(UiRestoreChildWndProcsFor(context, nullptr, {kFixture, 1}), 0u);
}

}  // namespace

}  // namespace test_storage_list_upgrade
