// The user's colour profiles: the list's keys in the user settings file, entries moved between
// the file and the dialogs' items, deletion, the header test of a profile file, the computed
// items, the remembered and repaired colour-matching values, and the window-free commands and
// notifications of the colour set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wchar16.h>
#include <windows.h>
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/devmode/public_fields.h"
#include "core/items/devmode_history.h"
#include "core/items/feature_dispatch.h"
#include "core/items/notify_records.h"
#include "core/system/ini.h"
#include "core/system/paths.h"
#include "storage/color_profiles.h"
#include "storage/quality_lists.h"
#include "tests/storage/storage_test_support.h"
#include "tests/support/color_profile_bytes.h"

namespace test_color_profiles {

namespace {

using storagetest::Wide;
using zepttest::Narrow;

// Text items that stand in for the dialogs' name and path edits (the build gives the edits none).
constexpr WORD kNameItem = 926;  // 512 characters
constexpr WORD kPathItem = 953;  // 520 characters
constexpr WORD kMatchAll = 133, kMatchText = 961, kMatchLine = 962, kMatchImage = 963;
constexpr WORD kAdjustMode = 128, kAdjustObject = 129;

class ColorProfileTest : public storagetest::StorageContextTest {
 protected:
  void SetUp() override {
    StorageContextTest::SetUp();
    ASSERT_NE(ColorProfileFindModeControl(context), nullptr);
    ASSERT_NE(ColorProfileFindPathControl(context), nullptr);
    ASSERT_NE(ColorProfileFindListControl(context), nullptr);
    context->workArea->colorMatch = {};
  }
  // Binds the two edits to the stand-in items (as the page engine does while a dialog is open)
  // and the profile combo to `listItem`.
  void Bind(WORD listItem = kMatchAll) {
    ColorProfileFindModeControl(context)->item = ItemFindById(context, kNameItem);
    ColorProfileFindPathControl(context)->item = ItemFindById(context, kPathItem);
    ColorProfileFindListControl(context)->item = ItemFindById(context, listItem);
  }
  void Header(const std::string &key, const std::string &value) {
    IniSetString(Wide(lang).c_str(), Wide(key).c_str(), Wide(value).c_str(), userFile.c_str());
  }
  // Profiles "P0".."P<n-1>" with paths "C:\p<i>.zcm", and CmmCount n.
  void MakeList(LONG n) {
    for (LONG i = 0; i < n; i++) {
      const std::string section = "ColorMatching" + std::to_string(i) + lang;
      IniSetString(Wide(section).c_str(), u"zdmColorMatchingMode", Wide("P" + std::to_string(i)).c_str(), userFile.c_str());
      IniSetString(Wide(section).c_str(), u"wdmColorProfilePath", Wide("C:\\p" + std::to_string(i) + ".zcm").c_str(),
                   userFile.c_str());
    }
    Header("CmmCount", std::to_string(n));
  }
  std::map<std::string, std::string> Entry(LONG n) {
    return FileSection(userFile, "ColorMatching" + std::to_string(n) + lang);
  }
  std::string Text(WORD id) {
    WCHAR text[1025] = {};
    ItemGetText(context, ItemFindById(context, id), text);
    return Narrow(text);
  }
  std::string GoodProfile() const {
    return zept_test::DriverProfileBytes(COLOR_PROFILE_CMM_SIGNATURE, COLOR_PROFILE_MAKER_SIGNATURE);
  }
};

// The header test reads the five fields of a profile's header through the wide path: each one
// wrong, a file cut short of the last field, a missing file or folder, no path at all.
TEST_F(ColorProfileTest, HeaderTestChecksTheFiveFields) {
  const std::string good = GoodProfile();
  WriteHost(u"C:\\good.zcm", good);
  EXPECT_TRUE(ColorProfileCheckHeader(u"C:\\good.zcm"));
  // A name outside the ANSI code page is opened by its wide name.
  WriteHost(u"C:\\\u30d7\u30ed\u30d5\u30a1\u30a4\u30eb.zcm", good);
  EXPECT_TRUE(ColorProfileCheckHeader(u"C:\\\u30d7\u30ed\u30d5\u30a1\u30a4\u30eb.zcm"));
  // A header of 52 bytes is enough; one byte less fails.
  WriteHost(u"C:\\short52.zcm", good.substr(0, 52));
  EXPECT_TRUE(ColorProfileCheckHeader(u"C:\\short52.zcm"));
  WriteHost(u"C:\\short51.zcm", good.substr(0, 51));
  EXPECT_FALSE(ColorProfileCheckHeader(u"C:\\short51.zcm"));
  for (DWORD offset : {4u, 7u, 12u, 15u, 16u, 19u, 36u, 39u, 48u, 51u}) {
    std::string bad = good;
    bad[offset] ^= 0x20;
    WriteHost(u"C:\\bad.zcm", bad);
    EXPECT_FALSE(ColorProfileCheckHeader(u"C:\\bad.zcm")) << "byte " << offset;
  }
  // The connection space (bytes 20-23) is not one of the fields: XYZ and Lab both pass.
  std::string lab = good;
  lab.replace(20, 4, "Lab ");
  WriteHost(u"C:\\lab.zcm", lab);
  EXPECT_TRUE(ColorProfileCheckHeader(u"C:\\lab.zcm"));
  for (const char *profileClass : {"mntr", "scnr"}) {
    std::vector<uint8_t> p = zept_test::ProfileBytes(profileClass);
    memcpy(p.data() + 4, COLOR_PROFILE_CMM_SIGNATURE, 4);
    memcpy(p.data() + 48, COLOR_PROFILE_MAKER_SIGNATURE, 4);
    WriteHost(u"C:\\class.zcm", std::string(p.begin(), p.end()));
    EXPECT_FALSE(ColorProfileCheckHeader(u"C:\\class.zcm")) << profileClass;
  }
  EXPECT_FALSE(ColorProfileCheckHeader(u"C:\\missing.zcm"));
  EXPECT_FALSE(ColorProfileCheckHeader(u"C:\\"));
  EXPECT_FALSE(ColorProfileCheckHeader(u""));
  EXPECT_FALSE(ColorProfileCheckHeader(nullptr));
}

// The list's header keys and their defaults; a count outside what an 8-bit item can name is
// taken at the nearest bound.
TEST_F(ColorProfileTest, HeaderKeysAndSectionNames) {
  EXPECT_EQ(ColorProfileGetCount(context), 0);
  EXPECT_EQ(ColorProfileGetDefaultCount(context), 4);
  EXPECT_EQ(ColorProfileGetMax(context), 16);
  Header("CmmDefault", "2");
  Header("CmmMax", "5");
  EXPECT_EQ(ColorProfileGetDefaultCount(context), 2);
  EXPECT_EQ(ColorProfileGetMax(context), 5);
  const struct {
    const char *stored;
    LONG count;
  } kCounts[] = {{"3", 3}, {"-3", 0}, {"56", 56}, {"1000000", 56}, {"junk", 0}};
  for (const auto &row : kCounts) {
    Header("CmmCount", row.stored);
    EXPECT_EQ(ColorProfileGetCount(context), row.count) << row.stored;
  }
  ASSERT_TRUE(ColorProfileSetCount(context, 7));
  EXPECT_EQ(FileSection(userFile, lang)["CmmCount"], "7");
  WCHAR section[64];
  EXPECT_EQ(Narrow(ColorProfileGetSectionName(context, section, 12)), "ColorMatching12" + lang);
}

// Loading: by symbol the edits have no items here, so only the bound form fills them; an index
// past the list loads profile 0, a negative one empties both.
TEST_F(ColorProfileTest, EntriesLoadAndSaveThroughTheBoundItems) {
  MakeList(3);
  SetText(kNameItem, u"typed");
  ColorProfileLoadEntry(context, 1);
  EXPECT_EQ(Text(kNameItem), "typed");
  Bind();
  const struct {
    LONG n;
    const char *name, *path;
  } kLoads[] = {{1, "P1", "C:\\p1.zcm"}, {2, "P2", "C:\\p2.zcm"}, {3, "P0", "C:\\p0.zcm"}, {-1, "", ""}};
  for (const auto &row : kLoads) {
    ColorProfileLoadBoundEntry(context, row.n);
    EXPECT_EQ(Text(kNameItem), row.name) << row.n;
    EXPECT_EQ(Text(kPathItem), row.path) << row.n;
  }
  SetText(kNameItem, u"Renamed");
  SetText(kPathItem, u"C:\\new.zcm");
  ColorProfileSaveEntry(context, 1);
  EXPECT_EQ(Entry(1)["zdmColorMatchingMode"], "Renamed");
  EXPECT_EQ(Entry(1)["wdmColorProfilePath"], "C:\\new.zcm");
  // Outside the list nothing is written.
  const std::string before = HostText(userFile);
  ColorProfileSaveEntry(context, 3);
  ColorProfileSaveEntry(context, -1);
  EXPECT_EQ(HostText(userFile), before);
}

// Deleting profile 2 of 5 moves 3 and 4 down in the file, leaves section 4 as it was and keeps
// what the dialogs' items show.
TEST_F(ColorProfileTest, DeleteMovesTheLaterEntriesInTheFile) {
  MakeList(5);
  Bind();
  SetText(kNameItem, u"shown");
  ColorProfileDeleteEntry(context, 2);
  EXPECT_EQ(ColorProfileGetCount(context), 4);
  EXPECT_EQ(Entry(1)["zdmColorMatchingMode"], "P1");
  EXPECT_EQ(Entry(2)["zdmColorMatchingMode"], "P3");
  EXPECT_EQ(Entry(2)["wdmColorProfilePath"], "C:\\p3.zcm");
  EXPECT_EQ(Entry(3)["zdmColorMatchingMode"], "P4");
  EXPECT_EQ(Entry(4)["zdmColorMatchingMode"], "P4");
  EXPECT_EQ(Text(kNameItem), "shown");
  // Indexes outside the list change nothing.
  const std::string before = HostText(userFile);
  for (LONG n : {-1L, 4L, 100L}) ColorProfileDeleteEntry(context, n);
  EXPECT_EQ(HostText(userFile), before);
  // The last entry goes by the count alone.
  ColorProfileDeleteEntry(context, 3);
  EXPECT_EQ(ColorProfileGetCount(context), 3);
  EXPECT_EQ(Entry(3)["zdmColorMatchingMode"], "P4");
}

// Indexes from stored values and items, the selection of the profile combo and its choice.
TEST_F(ColorProfileTest, IndexesAndSelection) {
  MakeList(3);
  const struct {
    LONG value, index;
  } kValues[] = {{200, 0}, {202, 2}, {203, -1}, {199, -1}, {0, -1}, {255, -1}};
  for (const auto &row : kValues) EXPECT_EQ(ColorProfileIndexFromValue(context, row.value), row.index) << row.value;
  Set(kMatchText, 201);
  EXPECT_EQ(ColorProfileIndexFromItem(context, kMatchText), 1);
  EXPECT_EQ(ColorProfileIndexFromItem(context, 0), -1);
  // Without an item the combo selects nothing.
  EXPECT_EQ(ColorProfileGetSelectedIndex(context), -1);
  Bind(kMatchText);
  EXPECT_EQ(ColorProfileGetSelectedIndex(context), 1);
  ColorProfileSelect(context, 2);
  EXPECT_EQ(Get(kMatchText), 202u);
  EXPECT_EQ(ColorProfileGetSelectedIndex(context), 2);
  // Past the list without a combo window: nothing changes.
  ColorProfileSelect(context, 3);
  EXPECT_EQ(Get(kMatchText), 202u);
}

// Computed items 1292-1294: a default or no profile chosen, a full list, a usable path.
TEST_F(ColorProfileTest, ComputedItems) {
  MakeList(5);
  Header("CmmDefault", "2");
  Header("CmmMax", "6");
  Bind();
  const struct {
    ULONGLONG value;
    LONG item1292;
  } kChoices[] = {{1, 1}, {200, 1}, {201, 1}, {202, 0}, {204, 0}, {205, 1}};
  for (const auto &row : kChoices) {
    Set(kMatchAll, row.value);
    EXPECT_EQ(ColorProfileEvalComputed(context, 1292), row.item1292) << row.value;
  }
  EXPECT_EQ(ColorProfileEvalComputed(context, 1293), 0);
  Header("CmmCount", "6");
  EXPECT_EQ(ColorProfileEvalComputed(context, 1293), 1);
  WriteHost(u"C:\\good.zcm", GoodProfile());
  WriteHost(u"C:\\bad.zcm", GoodProfile().substr(0, 40));
  const struct {
    const char16_t *path;
    LONG item1294;
  } kPaths[] = {{u"C:\\good.zcm", 1}, {u"C:\\bad.zcm", 0}, {u"", 0}, {u"C:\\missing.zcm", 0}};
  for (const auto &row : kPaths) {
    SetText(kPathItem, row.path);
    EXPECT_EQ(ColorProfileEvalComputed(context, 1294), row.item1294) << Narrow(row.path);
  }
  for (WORD id : {1291, 1295, 1307}) EXPECT_EQ(ColorProfileEvalComputed(context, id), 0) << id;
}

// The value kept for the adjustment mode and object, with its flag bit.
TEST_F(ColorProfileTest, RememberValueByModeAndObject) {
  Set(kMatchAll, 201);
  Set(kMatchText, 202);
  Set(kMatchLine, 203);
  Set(kMatchImage, 204);
  const struct {
    ULONGLONG mode, object;
    int slot;
    BYTE flag;
  } kRows[] = {{0, 2, 0, 1}, {1, 0, 1, 2}, {1, 1, 2, 4}, {1, 2, 3, 8}, {1, 3, -1, 0}};
  for (const auto &row : kRows) {
    context->workArea->colorMatch = {};
    Set(kAdjustMode, row.mode);
    Set(kAdjustObject, row.object);
    ColorMatchingRememberValue(context);
    const ColorMatchMemory &m = context->workArea->colorMatch;
    EXPECT_EQ(m.flags, row.flag) << row.mode << "/" << row.object;
    for (int i = 0; i < 4; i++) EXPECT_EQ(m.values[i], i == row.slot ? 201 + i : 0) << i;
  }
}

// Notify 36 repairs values that name a profile past the list from the active quality setting's
// defaults; without a quality setting in use they stay.
TEST_F(ColorProfileTest, MissingProfilesTakeTheQualityDefaults) {
  MakeList(3);
  const std::u16string entry = dataDir + u"\\vivid.zsr";
  ASSERT_TRUE(QualityAppend(context, entry.c_str(), u"Vivid"));
  WCHAR zsr[MAX_PATH] = {}, zsq[MAX_PATH] = {};
  ASSERT_TRUE(PathMakeDefaultPresetFile(zsr, entry.c_str(), MAX_PATH, context));
  ASSERT_TRUE(PathMakeQualityFile(zsq, zsr, MAX_PATH));
  WriteHost(zsq, "[" + lang + "]\r\nzdmColorMatchingMode=1\r\n");
  // The sample model keeps the colour-matching mode out of the quality set; a model may put it in.
  ItemFindById(context, kMatchAll)->state |= 0x10;
  Set(kMatchAll, 203);
  Set(kMatchText, 202);
  // No user quality setting in use.
  Set(176, 0);
  EXPECT_EQ(ColorProfileOnNotify(context, FEATURE_NOTIFY_PUBLIC_APPLIED, nullptr, nullptr), 1);
  EXPECT_EQ(Get(kMatchAll), 203u);
  Set(176, 1);
  ItemSetUiValueById(context, 179, 135);
  ASSERT_EQ(UserMacroGetIndex(context), 0);
  const DWORD depth = DevmodeHistoryGetDepth(context);
  EXPECT_EQ(ColorProfileOnNotify(context, FEATURE_NOTIFY_PUBLIC_APPLIED, nullptr, nullptr), 1);
  EXPECT_EQ(Get(kMatchAll), 1u);
  EXPECT_EQ(Get(kMatchText), 202u);  // profile 2 exists
  EXPECT_EQ(Get(176), 1u);
  EXPECT_EQ(DevmodeHistoryGetDepth(context), depth);
}

// Notify 15 copies the list header into another file: the count from the defaults unless the
// target keeps its own; a key the source lacks is not written.
TEST_F(ColorProfileTest, ImportCopiesTheHeader) {
  const std::u16string source = dataDir + u"\\source.ini", target = dataDir + u"\\target.ini";
  const std::u16string section = Wide(lang);
  IniSetString(section.c_str(), u"CmmMax", u"12", source.c_str());
  IniSetString(section.c_str(), u"CmmDefault", u"3", source.c_str());
  const struct {
    ULONGLONG keep;
    const char *targetCount;  // null: none
    const char *count;
  } kRows[] = {{0, nullptr, "3"}, {0, "7", "3"}, {1, "7", "7"}, {1, nullptr, "3"}, {1, "-1", "3"}};
  for (const auto &row : kRows) {
    DeleteFileW(target.c_str());
    if (row.targetCount) IniSetString(section.c_str(), u"CmmCount", Wide(row.targetCount).c_str(), target.c_str());
    NotifyImportLists record = {source.c_str(), target.c_str(), row.keep};
    EXPECT_EQ(ColorProfileOnNotify(context, FEATURE_NOTIFY_IMPORT_LISTS, &record, nullptr), 1);
    auto keys = FileSection(target, lang);
    EXPECT_EQ(keys["CmmMax"], "12");
    EXPECT_EQ(keys["CmmDefault"], "3");
    EXPECT_EQ(keys["CmmCount"], row.count) << row.keep << " " << (row.targetCount ? row.targetCount : "-");
  }
  // A source without the keys leaves the target's limits alone.
  DeleteFileW(target.c_str());
  IniSetString(section.c_str(), u"CmmMax", u"9", target.c_str());
  const std::u16string empty = dataDir + u"\\empty.ini";
  NotifyImportLists bare = {empty.c_str(), target.c_str(), 0};
  EXPECT_EQ(ColorProfileOnNotify(context, FEATURE_NOTIFY_IMPORT_LISTS, &bare, nullptr), 1);
  EXPECT_EQ(FileSection(target, lang)["CmmMax"], "9");
  EXPECT_EQ(FileSection(target, lang)["CmmCount"], "0");
  EXPECT_EQ(FileSection(target, lang).count("CmmDefault"), 0u);
}

// Notify 16 names profile values by the list's names; other values and slots past the list are
// left to the string's own text.
TEST_F(ColorProfileTest, DecoratedNamesComeFromTheList) {
  MakeList(3);
  const struct {
    ULONGLONG valueId;
    INT handled;
    const char *text;
  } kRows[] = {{565, 1, "P0"}, {567, 1, "P2"}, {568, 0, "string"}, {580, 0, "string"}, {581, 0, "string"}, {564, 0, "string"}};
  for (const auto &row : kRows) {
    WCHAR text[WORK_TEXT_CHARS] = u"string";
    NotifyDecorateText record = {row.valueId, text};
    EXPECT_EQ(ColorProfileOnNotify(context, FEATURE_NOTIFY_DECORATE_TEXT, &record, nullptr), row.handled) << row.valueId;
    EXPECT_EQ(Narrow(text), row.text) << row.valueId;
  }
  EXPECT_EQ(ColorProfileOnNotify(context, 17, nullptr, nullptr), 0);
}

// The window-free commands: an add stores the dialog's fields as a new last entry (nothing
// without the items, nothing in a full list), the profile commands load and save by the item
// of each object, 124 follows the adjustment mode.
TEST_F(ColorProfileTest, WindowFreeCommands) {
  MakeList(2);
  Header("CmmMax", "3");
  EXPECT_EQ(ColorApiOnCommand(context, 111, nullptr), 1);
  EXPECT_EQ(ColorProfileGetCount(context), 2);  // no items: no blank entry
  Bind();
  SetText(kNameItem, u"Added");
  SetText(kPathItem, u"C:\\added.zcm");
  EXPECT_EQ(ColorApiOnCommand(context, 111, nullptr), 1);
  EXPECT_EQ(ColorProfileGetCount(context), 3);
  EXPECT_EQ(Entry(2)["zdmColorMatchingMode"], "Added");
  EXPECT_EQ(ColorApiOnCommand(context, 111, nullptr), 1);  // full
  EXPECT_EQ(ColorProfileGetCount(context), 3);

  Set(kMatchAll, 200);
  Set(kMatchText, 201);
  Set(kMatchLine, 202);
  Set(kMatchImage, 7);
  const struct {
    WORD code;
    const char *name;
  } kLoads[] = {{114, "P0"}, {115, "P1"}, {116, "Added"}, {117, ""}};
  for (const auto &row : kLoads) {
    SetText(kNameItem, u"x");
    EXPECT_EQ(ColorApiOnCommand(context, row.code, nullptr), 1);
    // The load finds the edits by their symbols, which name no item: the bound item stays.
    EXPECT_EQ(Text(kNameItem), "x") << row.code;
  }
  SetText(kNameItem, u"Saved");
  EXPECT_EQ(ColorApiOnCommand(context, 119, nullptr), 1);
  EXPECT_EQ(Entry(1)["zdmColorMatchingMode"], "Saved");
  EXPECT_EQ(ColorApiOnCommand(context, 121, nullptr), 1);  // 7 names no profile
  EXPECT_EQ(Entry(1)["zdmColorMatchingMode"], "Saved");
  // 113 saves at the combo's selection (item 133: profile 0).
  SetText(kNameItem, u"First");
  EXPECT_EQ(ColorApiOnCommand(context, 113, nullptr), 1);
  EXPECT_EQ(Entry(0)["zdmColorMatchingMode"], "First");
  // 112 deletes the selection and remembers the value in effect.
  Set(kAdjustMode, 0);
  EXPECT_EQ(ColorApiOnCommand(context, 112, nullptr), 1);
  EXPECT_EQ(ColorProfileGetCount(context), 2);
  EXPECT_EQ(Entry(0)["zdmColorMatchingMode"], "Saved");
  EXPECT_EQ(context->workArea->colorMatch.flags, 1);
  EXPECT_EQ(ColorApiOnCommand(context, 100, nullptr), 0);
  EXPECT_EQ(ColorApiOnCommand(context, 125, nullptr), 0);
}

}  // namespace

}  // namespace test_color_profiles
