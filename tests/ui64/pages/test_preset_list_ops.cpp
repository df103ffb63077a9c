// The preset list operations on the user settings file of the test printer, with a plain list
// box showing the keys as the maintenance dialog does: name searches and their tie-breaks,
// duplicate names posted to the dialog, moving and renaming entries by their list keys,
// deleting by moving to the end, removing the last entry (never below an empty list, never a
// file deleted), and list texts that name no preset key changing nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wchar16.h>
#include <windows.h>
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/system/ini.h"
#include "storage/presets.h"
#include "tests/storage/storage_test_support.h"
#include "ui64/pages/engine_services.h"
#include "ui64/pages/preset_list_ops.h"

namespace test_preset_list_ops {

namespace {

using storagetest::Wide;
using zepttest::Narrow;

class PresetListOpsTest : public storagetest::StorageContextTest {
 protected:
  void SetUp() override {
    StorageContextTest::SetUp();
    section = IniGetPrinterSection(context);
    parent = CreateWindowExW(0, u"Static", u"dlg", WS_OVERLAPPED, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(parent, nullptr);
    list = CreateWindowExW(0, u"ListBox", u"", WS_CHILD, 0, 0, 100, 100, parent, nullptr, nullptr, nullptr);
    ASSERT_NE(list, nullptr);
  }
  void TearDown() override {
    if (parent) DestroyWindow(parent);
    StorageContextTest::TearDown();
  }
  static std::u16string Key(LONG n, DWORD kind) {
    WCHAR key[PRESET_KEY_CHARS] = {};
    PresetFormatKey(key, n, kind);
    return key;
  }
  std::u16string Get(const std::u16string &key) {
    std::vector<WCHAR> text(2048);
    IniGetString(section.c_str(), key.c_str(), u"<none>", text.data(), (DWORD)text.size(), userFile.c_str());
    return text.data();
  }
  void Put(const std::u16string &key, const std::u16string &value) {
    ASSERT_TRUE(IniSetString(section.c_str(), key.c_str(), value.c_str(), userFile.c_str()));
  }
  // A fresh list of `names`: entry n's file is "<data>\p<n>.zst", its comment "c<name>". The list
  // box shows the keys of the `shown` first entries (all when -1).
  void List(const std::vector<std::u16string> &names, LONG shown = -1) {
    WriteHost(userFile, "");
    for (size_t n = 0; n < names.size(); n++) {
      Put(Key((LONG)n, PRESET_KEY_PATH), Path((LONG)n));
      Put(Key((LONG)n, PRESET_KEY_NAME), names[n]);
      Put(Key((LONG)n, PRESET_KEY_COMMENT), u"c" + names[n]);
    }
    Put(PRESET_KEY_COUNT, Wide(std::to_string(names.size())));
    std::vector<std::u16string> keys;
    for (size_t n = 0; n < names.size() && (shown < 0 || (LONG)n < shown); n++) keys.push_back(Key((LONG)n, 0));
    Show(keys);
  }
  void Show(const std::vector<std::u16string> &keys) {
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    for (const std::u16string &k : keys) SendMessageW(list, LB_ADDSTRING, 0, (LPARAM)k.c_str());
  }
  std::u16string Path(LONG n) { return dataDir + u"\\p" + Wide(std::to_string(n)) + u".zst"; }
  // Entry n as "path|name|comment" with the data directory cut off the path.
  std::string Entry(LONG n) {
    std::u16string path = Get(Key(n, PRESET_KEY_PATH));
    if (path.rfind(dataDir, 0) == 0) path = path.substr(dataDir.size());
    return Narrow(path + u"|" + Get(Key(n, PRESET_KEY_NAME)) + u"|" + Get(Key(n, PRESET_KEY_COMMENT)));
  }
  std::string ListText() { return HostText(userFile); }

  std::u16string section;
  HWND parent = nullptr, list = nullptr;
};

// Exact, case-sensitive name searches: the first match unless the preferred entry matches too;
// the duplicate search gives the second entry of the first equal pair. Stored names count with
// their first 259 characters, and only the entries within "Count" (999 reads as 16).
TEST_F(PresetListOpsTest, NameSearches) {
  List({u"Standard", u"Draft", u"Twin", u"Photo", u"twin", u"Twin", u"Eco"});
  const struct {
    const char16_t *name;
    LONG preferred, want;
  } rows[] = {
      {u"Twin", -1, 2}, {u"Twin", 5, 5},    {u"Twin", 3, 2},  {u"Twin", 2, 2}, {u"twin", -1, 4},
      {u"TWIN", -1, -1}, {u"Eco", 6, 6},    {u"Eco", 40, 6},  {u"", -1, -1},   {u"Nobody", -1, -1},
  };
  for (const auto &r : rows)
    EXPECT_EQ(r.want, PresetFindByName(context, r.name, r.preferred)) << Narrow(r.name) << " " << r.preferred;
  EXPECT_EQ(5, PresetFindDuplicateName(context));

  // Names that differ only in case are different names.
  List({u"Standard", u"Draft", u"draft", u"DRAFT"});
  EXPECT_EQ(-1, PresetFindDuplicateName(context));
  // The first pair found is the one of the lowest first index.
  List({u"Standard", u"A", u"B", u"B", u"A"});
  EXPECT_EQ(4, PresetFindDuplicateName(context));

  // A stored name of 300 characters matches its first 259 characters only.
  const std::u16string longName(300, u'n');
  List({u"Standard", longName, longName.substr(0, 280)});
  EXPECT_EQ(1, PresetFindByName(context, longName.substr(0, 259).c_str(), -1));
  EXPECT_EQ(-1, PresetFindByName(context, longName.c_str(), -1));
  EXPECT_EQ(-1, PresetFindByName(context, longName.substr(0, 260).c_str(), -1));
  EXPECT_EQ(2, PresetFindDuplicateName(context));  // equal in their first 259 characters

  // Entries past "Count" are not searched; a "Count" of 999 reads as 16.
  List({u"Standard", u"Draft", u"Photo"});
  Put(Key(16, PRESET_KEY_NAME), u"Draft");
  Put(Key(3, PRESET_KEY_NAME), u"Photo");
  EXPECT_EQ(-1, PresetFindDuplicateName(context));
  EXPECT_EQ(-1, PresetFindByName(context, u"Ghost", -1));
  Put(PRESET_KEY_COUNT, u"999");
  EXPECT_EQ(3, PresetFindDuplicateName(context));
  EXPECT_EQ(1, PresetFindByName(context, u"Draft", 16));

  EXPECT_EQ(-1, PresetFindByName(nullptr, u"Draft", -1));
  EXPECT_EQ(-1, PresetFindByName(context, nullptr, -1));
  EXPECT_EQ(-1, PresetFindDuplicateName(nullptr));
}

// The duplicate's index is posted to the dialog (WM_APP+4); without a duplicate nothing is.
TEST_F(PresetListOpsTest, SelectByNamePostsTheDuplicate) {
  const auto posted = [&](WPARAM *index) {
    MSG msg = {};
    if (!PeekMessageW(&msg, parent, PRESET_MSG_SELECT, PRESET_MSG_SELECT, PM_REMOVE)) return false;
    *index = msg.wParam;
    EXPECT_EQ(msg.lParam, 0);
    return true;
  };
  WPARAM index = 0;
  List({u"Standard", u"Draft", u"Photo", u"Draft"});
  EXPECT_EQ(3, PresetSelectByName(context, parent, -1));
  ASSERT_TRUE(posted(&index));
  EXPECT_EQ(3u, index);
  EXPECT_FALSE(posted(&index));
  List({u"Standard", u"Draft", u"Photo"});
  EXPECT_EQ(-1, PresetSelectByName(context, parent, -1));
  EXPECT_FALSE(posted(&index));
  EXPECT_EQ(-1, PresetSelectByName(nullptr, parent, -1));
}

// Moving swaps the values of the two entries' keys, the keys keep their numbers; renaming
// writes one entry's name and comment. Both free the preset snapshots.
TEST_F(PresetListOpsTest, MoveAndRename) {
  List({u"Standard", u"Draft", u"Photo", u"Eco"});
  PresetSnapshotItems(context, Key(1, 0).c_str(), PRESET_SNAPSHOT_CAPTURE);
  ASSERT_EQ(1, PresetSnapshotItems(context, Key(1, 0).c_str(), PRESET_SNAPSHOT_APPLY));
  PresetSwapListEntries(context, list, 1, 2);
  EXPECT_EQ("\\p2.zst|Photo|cPhoto", Entry(1));
  EXPECT_EQ("\\p1.zst|Draft|cDraft", Entry(2));
  EXPECT_EQ("\\p0.zst|Standard|cStandard", Entry(0));
  EXPECT_EQ("\\p3.zst|Eco|cEco", Entry(3));
  EXPECT_EQ("4", Narrow(Get(PRESET_KEY_COUNT)));
  EXPECT_EQ(0, PresetSnapshotItems(context, Key(1, 0).c_str(), PRESET_SNAPSHOT_APPLY));

  PresetSnapshotItems(context, Key(3, 0).c_str(), PRESET_SNAPSHOT_CAPTURE);
  ASSERT_EQ(1, PresetSnapshotItems(context, Key(3, 0).c_str(), PRESET_SNAPSHOT_APPLY));
  PresetSetListEntryText(context, list, 3, u"Economy", u"Less toner");
  EXPECT_EQ("\\p3.zst|Economy|Less toner", Entry(3));
  EXPECT_EQ(0, PresetSnapshotItems(context, Key(3, 0).c_str(), PRESET_SNAPSHOT_APPLY));
  PresetSetListEntryText(context, list, 3, nullptr, nullptr);
  EXPECT_EQ("\\p3.zst||", Entry(3));

  // A key that is missing reads as empty and takes the other's value; values of 1024
  // characters move whole.
  const std::u16string big(1024, u'v');
  Put(u"KeyA", big);
  PresetSwapKeyValues(context, section.c_str(), u"KeyA", u"KeyB");
  EXPECT_EQ(u"", Get(u"KeyA"));
  EXPECT_EQ(big, Get(u"KeyB"));
}

// Deleting position 2 of four: the entries after it move up in their order, the old last keys
// stay with empty values and "Count" is 3. Position 0 and positions outside the list are
// refused.
TEST_F(PresetListOpsTest, DeleteMovesTheEntryToTheEndAndRemovesIt) {
  List({u"Standard", u"Draft", u"Photo", u"Eco"});
  EXPECT_TRUE(PresetDeleteListEntry(context, list, 2, 4));
  EXPECT_EQ("\\p0.zst|Standard|cStandard", Entry(0));
  EXPECT_EQ("\\p1.zst|Draft|cDraft", Entry(1));
  EXPECT_EQ("\\p3.zst|Eco|cEco", Entry(2));
  EXPECT_EQ("||", Entry(3));  // present, empty
  EXPECT_EQ("3", Narrow(Get(PRESET_KEY_COUNT)));

  const struct {
    const char *what;
    LONG p, count;
    const char16_t *lastText;  // the list text at position 3
  } refused[] = {
      {"the built-in preset", 0, 4, u"PresetList3"}, {"before the list", -1, 4, u"PresetList3"},
      {"past the list", 4, 4, u"PresetList3"},       {"far past", 7, 4, u"PresetList3"},
      {"more than Count", 2, 5, u"PresetList3"},     {"less than Count", 1, 3, u"PresetList3"},
      {"no key on the way", 1, 4, u"Eco"},
  };
  for (const auto &r : refused) {
    List({u"Standard", u"Draft", u"Photo", u"Eco"});
    Show({Key(0, 0), Key(1, 0), Key(2, 0), r.lastText});
    const std::string before = ListText();
    EXPECT_FALSE(PresetDeleteListEntry(context, list, r.p, r.count)) << r.what;
    EXPECT_EQ(before, ListText()) << r.what;
  }
  // The last one.
  List({u"Standard", u"Draft", u"Photo"});
  EXPECT_TRUE(PresetDeleteListEntry(context, list, 2, 3));
  EXPECT_EQ("2", Narrow(Get(PRESET_KEY_COUNT)));
  EXPECT_EQ("\\p1.zst|Draft|cDraft", Entry(1));
}

// Removing the last entry empties its keys, keeps its whole-settings file as it was and lowers
// "Count"; an entry that is not the last, and any entry of an empty list, is left alone, so
// "Count" never goes below 0. A "Count" above 16 counts as 16.
TEST_F(PresetListOpsTest, RemoveLastEntry) {
  List({u"Standard", u"Draft", u"Photo"});
  WriteHost(Path(2), "[" + Narrow(section) + "]\r\nA=1\r\n");
  const std::string file = HostText(Path(2));
  PresetRemoveLastListEntry(context, list, 2);
  EXPECT_EQ("||", Entry(2));
  EXPECT_EQ("2", Narrow(Get(PRESET_KEY_COUNT)));
  EXPECT_EQ(file, HostText(Path(2)));
  // A path outside the data directories is not opened; the entry still goes.
  List({u"Standard", u"Draft"});
  Put(Key(1, PRESET_KEY_PATH), u"C:\\Windows\\elsewhere.zst");
  PresetRemoveLastListEntry(context, list, 1);
  EXPECT_EQ("||", Entry(1));
  EXPECT_EQ("1", Narrow(Get(PRESET_KEY_COUNT)));

  struct Row {
    const char *what;
    const char16_t *count;
    LONG position;
  } refused[] = {{"not the last", u"3", 1}, {"Count 0", u"0", 0}, {"no Count", nullptr, 0}, {"Count -2", u"-2", 0}};
  for (const Row &r : refused) {
    List({u"Standard", u"Draft", u"Photo"});
    if (r.count)
      Put(PRESET_KEY_COUNT, r.count);
    else
      ASSERT_TRUE(IniSetString(section.c_str(), PRESET_KEY_COUNT, nullptr, userFile.c_str()));
    const std::string before = ListText();
    PresetRemoveLastListEntry(context, list, r.position);
    EXPECT_EQ(before, ListText()) << r.what;
  }

  std::vector<std::u16string> names;
  for (int n = 0; n < 16; n++) names.push_back(u"N" + Wide(std::to_string(n)));
  List(names);
  Put(PRESET_KEY_COUNT, u"999");
  PresetRemoveLastListEntry(context, list, 15);
  EXPECT_EQ("15", Narrow(Get(PRESET_KEY_COUNT)));
  EXPECT_EQ("||", Entry(15));
}

// A list text that is not one of the keys PresetList0 .. PresetList15 changes nothing.
TEST_F(PresetListOpsTest, TextsThatAreNoKeysChangeNothing) {
  std::vector<std::u16string> names;
  for (int n = 0; n < 16; n++) names.push_back(u"N" + Wide(std::to_string(n)));
  List(names);
  const std::u16string texts[] = {u"PresetList16", u"PresetList01", u"presetlist1", u"PresetList1Name",
                                  u"Count",        u"",             u"PresetList-1", u"PresetList15 "};
  const std::string before = ListText();
  for (const std::u16string &text : texts) {
    Show({Key(1, 0), text});
    PresetSwapListEntries(context, list, 0, 1);
    PresetSwapListEntries(context, list, 1, 0);
    PresetSetListEntryText(context, list, 1, u"X", u"Y");
    PresetRemoveLastListEntry(context, list, 1);
    EXPECT_FALSE(PresetDeleteListEntry(context, list, 1, 2));
    EXPECT_EQ(before, ListText()) << Narrow(text);
    WCHAR key[PRESET_KEY_CHARS] = {u'x'};
    LONG n = 7;
    EXPECT_FALSE(PresetListKeyAt(list, 1, key, &n)) << Narrow(text);
    EXPECT_EQ(u"", std::u16string(key));
    EXPECT_EQ(-1, n);
  }
  // Positions past the list, and no list.
  Show({Key(0, 0)});
  PresetSwapListEntries(context, list, 0, 3);
  PresetSetListEntryText(context, list, 5, u"X", u"Y");
  PresetSetListEntryText(context, nullptr, 0, u"X", u"Y");
  EXPECT_EQ(before, ListText());
  WCHAR key[PRESET_KEY_CHARS] = {};
  LONG n = -1;
  EXPECT_TRUE(PresetListKeyAt(list, 0, key, &n));
  EXPECT_EQ(u"PresetList0", std::u16string(key));
  EXPECT_EQ(0, n);
}

}  // namespace

}  // namespace test_preset_list_ops
