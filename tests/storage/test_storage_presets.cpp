// Presets: the list keys and count, round trips through user preset files, the snapshots that
// spare a second read, a preset of another model dropped once, the watermark check, user file
// names, write protection, the paths a list may name, the machine copy of a default preset's
// language data, and two users of a terminal server each with their own presets.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <wchar16.h>
#include <windows.h>
#include <winspool.h>
#include "core/catalogue/item_lookup.h"
#include "core/catalogue/item_types.h"
#include "core/context/context.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/system/ini.h"
#include "storage/presets.h"
#include "storage/settings_file.h"
#include "storage/stamps.h"
#include "tests/core/ctx_context_support.h"
#include "zeptsim/users.h"

namespace test_storage_presets {

namespace {

using zepttest::Narrow;

// ASCII text as a wide string (the paths and names of these tests are ASCII).
std::u16string Widen16(const std::string &s) { return std::u16string(s.begin(), s.end()); }

std::u16string UserFileName(int i) {
  char name[32];
  snprintf(name, sizeof name, "user%04d.zst", i);
  return Widen16(name);
}

constexpr WORD kCopies = 12, kDefaultSource = 13, kMediaType = 54, kSelectScale = 55, kSelectNup = 56, kSelectPoster = 57,
               kWatermarkOn = 60, kWmKind = 117, kWmId = 118, kWmDensity = 937, kLanguage = 169, kPresetName = 925,
               kPresetComment = 926;

class PresetTest : public ctxtest::ContextTest {
 protected:
  void SetUp() override {
    ContextTest::SetUp();
    printer = Open(prntest::kPrinter);
    MakeContext();
    // The user's own files live beside the user settings file, in the user's folder.
    WCHAR dir[MAX_PATH] = {};
    ASSERT_NE(0u, PathGetRuleDataDir(dir, MAX_PATH, context));
    dataDir = dir;
    CreateDirectoryW(dir, nullptr);
  }
  void TearDown() override {
    FreeContext();
    ClosePrinter(printer);
    ContextTest::TearDown();
  }
  void MakeContext() {
    context = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
    ASSERT_NE(context, nullptr);
    ASSERT_NE(context->devmode, nullptr);
  }
  void FreeContext() {
    if (context) CtxFree(context, CTX_RELEASE_FREE);
    context = nullptr;
  }

  std::u16string InDataDir(const char16_t *name) const { return dataDir + u"\\" + name; }
  std::u16string Section() { return PrnGetPrinterName(context); }
  LPCWSTR ListFile() { return PathGetUserSettingsFile(context); }
  void ListSet(const std::u16string &key, const std::u16string &value) {
    ASSERT_TRUE(IniSetString(Section().c_str(), key.c_str(), value.c_str(), ListFile()));
  }
  std::string ListGet(const std::u16string &key) {
    WCHAR text[PRESET_TEXT_CHARS] = {};
    IniGetString(Section().c_str(), key.c_str(), u"<none>", text, PRESET_TEXT_CHARS, ListFile());
    return Narrow(text);
  }
  static std::u16string Key(LONG n, DWORD kind = PRESET_KEY_PATH) {
    WCHAR key[PRESET_KEY_CHARS] = {};
    PresetFormatKey(key, n, kind);
    return key;
  }
  std::string HostText(const std::u16string &path) { return zepttest::ReadHostFile(machine->HostPath(path)); }
  void HostWrite(const std::u16string &path, const std::string &text) {
    zepttest::WriteHostFile(machine->HostPath(path), text);
  }
  ULONGLONG Get(WORD id) { return ItemGetValueById(context, id, nullptr); }
  void Set(WORD id, ULONGLONG v) { ItemSetValueById(context, id, v); }
  std::string Text(WORD id) {
    WCHAR text[PRESET_TEXT_CHARS] = {};
    ItemGetText(context, ItemFindById(context, id), text);
    return Narrow(text);
  }
  void SetText(WORD id, const char16_t *text) { ASSERT_NE(nullptr, ItemSetText(context, ItemFindById(context, id), text)); }
  // The settings-file header of this driver's model and language, for files written by hand.
  std::string Header(const std::string &machineCode) {
    return "ZstVersion=322\r\nZstMachine=" + machineCode + "\r\nZstLanguage=" + std::to_string(Get(kLanguage)) +
           "\r\nZstOSKind=" + std::to_string(Get(707)) + "\r\n";
  }
  // A preset file written by hand: its printer section with the header and `items`.
  void WritePreset(const std::u16string &path, const std::string &machineCode, const std::string &items) {
    HostWrite(path, "[" + Narrow(Section()) + "]\r\n" + Header(machineCode) + items);
  }
  // Preset n: a user file of its own holding the given settings, with its name and comment.
  void SavePreset(LONG n, ULONGLONG source, ULONGLONG media, const char16_t *name, const char16_t *comment) {
    ASSERT_TRUE(PresetEnsureUserFile(context, n)) << n;
    Set(kDefaultSource, source);
    Set(kMediaType, media);
    SetText(kPresetName, name);
    SetText(kPresetComment, comment);
    ASSERT_TRUE(PresetSaveByIndex(context, n)) << n << " status " << SetFileGetLastError(context);
    ListSet(PRESET_KEY_COUNT, std::u16string(1, (char16_t)(u'0' + n + 1)));
  }

  HANDLE printer = nullptr;
  DriverContext *context = nullptr;
  std::u16string dataDir;
};

// Keys are "PresetList" and n in decimal with the kind's suffix; "Count" is clamped to the 16
// entries of the list.
TEST_F(PresetTest, KeysAndCount) {
  struct KeyCase {
    LONG n;
    DWORD kind;
    const char *key;
  };
  const KeyCase keys[] = {
      {0, PRESET_KEY_PATH, "PresetList0"},       {7, PRESET_KEY_NAME, "PresetList7Name"},
      {15, PRESET_KEY_COMMENT, "PresetList15Comment"}, {10, 9, "PresetList10"},
  };
  for (size_t r = 0; r < std::size(keys); r++) EXPECT_EQ(Narrow(Key(keys[r].n, keys[r].kind)), keys[r].key) << "row " << r;

  struct CountCase {
    const char16_t *count;  // null: absent
    LONG expected;
  };
  const CountCase counts[] = {{nullptr, 0}, {u"3", 3}, {u"16", 16}, {u"17", 16}, {u"99999", 16}, {u"-4", 0}, {u"x", 0}};
  for (size_t r = 0; r < std::size(counts); r++) {
    IniSetString(Section().c_str(), PRESET_KEY_COUNT, counts[r].count, ListFile());
    EXPECT_EQ(PresetGetCount(context), counts[r].expected) << "row " << r;
  }
}

// A preset saved into its user file comes back with its settings, name and comment, and only
// the preset items are taken from it; the list names the file.
TEST_F(PresetTest, SaveAndLoadRoundTrip) {
  SavePreset(0, 3, 5, u"Draft", u"two-sided, plain");
  SavePreset(1, 2, 7, u"Letterhead", u"tray 3");
  EXPECT_EQ(ListGet(Key(0)), Narrow(InDataDir(u"user0000.zst")));
  EXPECT_EQ(ListGet(Key(1)), Narrow(InDataDir(u"user0001.zst")));
  EXPECT_EQ(ListGet(Key(1, PRESET_KEY_NAME)), "Letterhead");
  EXPECT_EQ(ListGet(Key(1, PRESET_KEY_COMMENT)), "tray 3");
  std::string file = HostText(InDataDir(u"user0000.zst"));
  EXPECT_NE(file.find("dmDefaultSource=3"), std::string::npos) << file;

  struct Case {
    LONG n;
    ULONGLONG source, media;
    const char *name, *comment;
  };
  const Case cases[] = {{0, 3, 5, "Draft", "two-sided, plain"}, {1, 2, 7, "Letterhead", "tray 3"}, {0, 3, 5, "Draft", "two-sided, plain"}};
  for (size_t r = 0; r < std::size(cases); r++) {
    Set(kDefaultSource, 1);
    Set(kMediaType, 0);
    Set(kCopies, 7);
    EXPECT_EQ(PresetLoadByIndex(context, cases[r].n), 0u) << "row " << r;
    EXPECT_EQ(Get(kCopies), 7u) << "row " << r << ": not a preset item";
    EXPECT_EQ(Get(kDefaultSource), cases[r].source) << "row " << r;
    EXPECT_EQ(Get(kMediaType), cases[r].media) << "row " << r;
    EXPECT_EQ(Text(kPresetName), cases[r].name) << "row " << r;
    EXPECT_EQ(Text(kPresetComment), cases[r].comment) << "row " << r;
  }
  // Indexes outside the list empty the name and comment and load nothing.
  for (LONG n : {16, -1}) {
    Set(kDefaultSource, 1);
    EXPECT_EQ(PresetLoadByIndex(context, n), 0u) << n;
    EXPECT_EQ(Text(kPresetName), "") << n;
    EXPECT_EQ(Text(kPresetComment), "") << n;
    EXPECT_EQ(Get(kDefaultSource), 1u) << n;
  }
}

// The second load of a preset reads no file; a save of any preset frees every snapshot, so the
// next load reads the file again. A one-bit member is restored alone, the other bits of its
// word keep their values at the time of the restore.
TEST_F(PresetTest, SnapshotsSpareTheSecondRead) {
  Set(kSelectNup, 1);
  Set(kSelectScale, 0);
  SavePreset(0, 3, 5, u"A", u"");
  SavePreset(1, 2, 7, u"B", u"");
  ASSERT_EQ(PresetLoadByIndex(context, 0), 0u);
  ASSERT_EQ(Get(kDefaultSource), 3u);
  // The file changes behind the context's back: the snapshot answers.
  WritePreset(InDataDir(u"user0000.zst"), "148", "dmDefaultSource=4\r\nzdmFuncSelectNup=0\r\n");
  Set(kDefaultSource, 1);
  Set(kSelectNup, 0);
  Set(kSelectPoster, 1);  // not a member, shares the word of zdmFuncSelectNup
  EXPECT_EQ(PresetSnapshotItems(context, Key(0).c_str(), PRESET_SNAPSHOT_APPLY), 1);
  EXPECT_EQ(Get(kDefaultSource), 3u);
  EXPECT_EQ(Get(kSelectNup), 1u);
  EXPECT_EQ(Get(kSelectPoster), 1u) << "a non-member bit of the same word stays as it is";
  // Keys other than the sixteen have no slot.
  EXPECT_EQ(PresetSnapshotItems(context, u"PresetList16", PRESET_SNAPSHOT_APPLY), 0);
  EXPECT_EQ(PresetSnapshotItems(context, u"presetlist0", PRESET_SNAPSHOT_APPLY), 0);

  // Saving preset 1 frees the snapshot of preset 0 too.
  ASSERT_TRUE(PresetSaveItemsByIndex(context, 1));
  EXPECT_EQ(PresetSnapshotItems(context, Key(0).c_str(), PRESET_SNAPSHOT_APPLY), 0);
  Set(kDefaultSource, 1);
  PresetLoadByIndex(context, 0);
  EXPECT_EQ(Get(kDefaultSource), 4u) << "the file is read again after a save";
  EXPECT_EQ(Get(kSelectNup), 0u);

  // Storing or deleting a user watermark changes the list file: the snapshots go too.
  using ListChange = BOOL (*)(DriverContext *, LONG);
  const ListChange changes[] = {StampSaveByIndex, StampDeleteByIndex};
  for (size_t r = 0; r < std::size(changes); r++) {
    PresetLoadByIndex(context, 1);
    ASSERT_EQ(PresetSnapshotItems(context, Key(1).c_str(), PRESET_SNAPSHOT_APPLY), 1) << "row " << r;
    EXPECT_TRUE(changes[r](context, 0)) << "row " << r;
    EXPECT_EQ(PresetSnapshotItems(context, Key(1).c_str(), PRESET_SNAPSHOT_APPLY), 0) << "row " << r;
  }
}

// A preset file of another model, or one that is gone, is dropped from its entry: preset
// 0 is loaded in its place, the entry keeps its name, and the message comes once.
TEST_F(PresetTest, PresetOfAnotherModelIsDroppedOnce) {
  SavePreset(0, 3, 5, u"Base", u"");
  struct Case {
    const char *machineCode;  // null: no file at all
    DWORD message;
  };
  const Case cases[] = {{"999", PRESET_MESSAGE_DROPPED}, {nullptr, PRESET_MESSAGE_DROPPED}, {"148", 0}};
  for (size_t r = 0; r < std::size(cases); r++) {
    PresetSnapshotItems(context, nullptr, PRESET_SNAPSHOT_FREE);
    const std::u16string path = InDataDir(u"other.zst");
    DeleteFileW(path.c_str());
    if (cases[r].machineCode) WritePreset(path, cases[r].machineCode, "dmDefaultSource=2\r\n");
    ListSet(Key(1), path);
    ListSet(Key(1, PRESET_KEY_NAME), u"Foreign");
    Set(kDefaultSource, 1);
    EXPECT_EQ(PresetLoadByIndex(context, 1), cases[r].message) << "row " << r;
    EXPECT_EQ(Get(kDefaultSource), cases[r].message ? 3u : 2u) << "row " << r;
    EXPECT_EQ(Text(kPresetName), "Foreign") << "row " << r;
    EXPECT_EQ(ListGet(Key(1)), cases[r].message ? "" : Narrow(path)) << "row " << r;
    // Loading it again, from the snapshot or from the emptied entry, says nothing more.
    EXPECT_EQ(PresetLoadByIndex(context, 1), 0u) << "row " << r;
    PresetSnapshotItems(context, nullptr, PRESET_SNAPSHOT_FREE);
    Set(kDefaultSource, 1);
    EXPECT_EQ(PresetLoadByIndex(context, 1), 0u) << "row " << r;
    EXPECT_EQ(Get(kDefaultSource), cases[r].message ? 3u : 2u) << "row " << r;
  }
}

// A preset file that cannot be used just now is not lost: held open by another handle without
// read sharing, or written in another display language, it is passed over for preset 0 with
// the message, and its entry keeps naming it, so the preset loads again once it can.
TEST_F(PresetTest, APresetThatCannotBeUsedNowKeepsItsEntry) {
  SavePreset(0, 3, 5, u"Base", u"");
  enum Obstacle { kHeld, kOtherLanguage };
  const Obstacle cases[] = {kHeld, kOtherLanguage};
  const std::u16string path = InDataDir(u"mine.zst");
  for (size_t r = 0; r < std::size(cases); r++) {
    PresetSnapshotItems(context, nullptr, PRESET_SNAPSHOT_FREE);
    // The preset's file is written in the display language of the moment.
    const ULONGLONG language = Get(kLanguage), written = cases[r] == kOtherLanguage ? language + 1 : language;
    Set(kLanguage, written);
    WritePreset(path, "148", "dmDefaultSource=2\r\n");
    Set(kLanguage, language);
    ListSet(Key(1), path);
    HANDLE holder = INVALID_HANDLE_VALUE;
    if (cases[r] == kHeld) {
      holder = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
      ASSERT_NE(INVALID_HANDLE_VALUE, holder) << "row " << r;
    }
    Set(kDefaultSource, 1);
    EXPECT_EQ(PresetLoadByIndex(context, 1), PRESET_MESSAGE_DROPPED) << "row " << r;
    EXPECT_EQ(Get(kDefaultSource), 3u) << "row " << r;
    EXPECT_EQ(ListGet(Key(1)), Narrow(path)) << "row " << r;
    if (holder != INVALID_HANDLE_VALUE) CloseHandle(holder);
    // Back in the file's language, or with the file free again, the preset loads.
    Set(kLanguage, written);
    PresetSnapshotItems(context, nullptr, PRESET_SNAPSHOT_FREE);
    Set(kDefaultSource, 1);
    EXPECT_EQ(PresetLoadByIndex(context, 1), 0u) << "row " << r;
    EXPECT_EQ(Get(kDefaultSource), 2u) << "row " << r;
    Set(kLanguage, language);
  }
}

// A preset whose user watermark is no longer in the list comes back with the watermark off and
// index 0; one still in the list keeps it and gets that watermark's settings from the list.
TEST_F(PresetTest, WatermarkCheckAfterLoad) {
  // Three user watermarks, told apart by their density.
  for (LONG w = 0; w < 3; w++) {
    Set(kWmKind, 1);
    Set(kWmDensity, 10 + 10 * (ULONGLONG)w);
    ASSERT_TRUE(StampSaveByIndex(context, w)) << w;
  }
  struct Case {
    const char16_t *stampCount;  // null: absent
    ULONGLONG on, id;
    ULONGLONG onAfter, idAfter, density;
  };
  const Case cases[] = {
      {nullptr, 1, 0, 0, 0, 99}, {u"2", 1, 2, 0, 0, 99}, {u"3", 1, 2, 1, 2, 30}, {u"3", 1, 1, 1, 1, 20}, {u"3", 0, 2, 0, 0, 99},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    IniSetString(IniGetLanguageSectionName(context), u"StampCount", cases[r].stampCount, ListFile());
    PresetSnapshotItems(context, nullptr, PRESET_SNAPSHOT_FREE);
    Set(kWatermarkOn, cases[r].on);
    Set(kWmKind, 1);
    Set(kWmId, cases[r].id);
    SavePreset(0, 3, 5, u"W", u"");
    Set(kWatermarkOn, 1);
    Set(kWmId, 9);
    Set(kWmDensity, 99);
    PresetLoadByIndex(context, 0);
    EXPECT_EQ(Get(kWatermarkOn), cases[r].onAfter) << "row " << r;
    EXPECT_EQ(Get(kWmId), cases[r].idAfter) << "row " << r;
    EXPECT_EQ(Get(kWmDensity), cases[r].density) << "row " << r;
  }
}

// An entry without a path loads preset 0's settings under its own name and comment.
TEST_F(PresetTest, EmptyEntryLoadsPresetZero) {
  SavePreset(0, 3, 5, u"Base", u"base comment");
  ListSet(Key(4), u"");
  ListSet(Key(4, PRESET_KEY_NAME), u"Mine");
  ListSet(Key(4, PRESET_KEY_COMMENT), u"my comment");
  Set(kDefaultSource, 1);
  EXPECT_EQ(PresetLoadByIndex(context, 4), 0u);
  EXPECT_EQ(Get(kDefaultSource), 3u);
  EXPECT_EQ(Text(kPresetName), "Mine");
  EXPECT_EQ(Text(kPresetComment), "my comment");
}

// The next user file name is the first whose printer section has no model code: files of other
// printers are shared.
TEST_F(PresetTest, UserFileNames) {
  const std::string own = "[" + Narrow(Section()) + "]\r\nZstMachine=148\r\n";
  const std::string other = "[Some Other Printer]\r\nZstMachine=148\r\n";
  const std::string zero = "[" + Narrow(Section()) + "]\r\nZstMachine=0\r\n";
  struct Case {
    std::vector<std::string> files;  // user0000.zst, user0001.zst, ...; "" absent
    const char16_t *expected;
  };
  const Case cases[] = {
      {{}, u"user0000.zst"},
      {{own}, u"user0001.zst"},
      {{own, "", own}, u"user0001.zst"},
      {{other, own}, u"user0000.zst"},
      {{own, zero}, u"user0001.zst"},
      {{own, own, own}, u"user0003.zst"},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    for (int i = 0; i < 4; i++) {
      const std::u16string path = InDataDir(UserFileName(i).c_str());
      DeleteFileW(path.c_str());
      if (i < (int)cases[r].files.size() && !cases[r].files[i].empty()) HostWrite(path, cases[r].files[i]);
    }
    WCHAR buffer[PRESET_TEXT_CHARS];
    ASSERT_TRUE(PresetMakeUserFileName(context, buffer)) << "row " << r;
    EXPECT_EQ(Narrow(buffer), Narrow(InDataDir(cases[r].expected))) << "row " << r;
  }
}

// With all 10000 user file names taken for the printer there is no name: the entry stays as it
// was and the save is refused with a status, never written over another preset's file.
TEST_F(PresetTest, NoFreeUserFileNameIsRefused) {
  const std::string own = "[" + Narrow(Section()) + "]\r\nZstMachine=148\r\n";
  // The folder's host path is looked up once: each lookup lists the folder.
  const std::string hostDir = machine->HostPath(dataDir);
  for (int i = 0; i <= PRESET_USER_FILE_LAST; i++) zepttest::WriteHostFile(hostDir + "/" + Narrow(UserFileName(i)), own);
  WCHAR buffer[PRESET_TEXT_CHARS];
  EXPECT_FALSE(PresetMakeUserFileName(context, buffer));
  EXPECT_EQ(buffer[0], 0);
  ListSet(Key(2), u"");
  EXPECT_FALSE(PresetEnsureUserFile(context, 2));
  EXPECT_EQ(SetFileGetLastError(context), (DWORD)ERROR_FILE_EXISTS);
  EXPECT_EQ(ListGet(Key(2)), "");
  EXPECT_FALSE(PresetSaveByIndex(context, 2));
  EXPECT_EQ(HostText(InDataDir(u"user0000.zst")), own);
}

// Storing a preset whose entry names the installed default's copy (".zsr") first moves the
// entry to a new user file: the copy is never written and the entry keeps its name.
TEST_F(PresetTest, InstalledCopyIsNeverOverwritten) {
  struct Case {
    const char16_t *file;
    bool moved;
  };
  const Case cases[] = {{u"office.zsr", true}, {u"OFFICE.ZSR", true}, {u"kept.zst", false}};
  for (size_t r = 0; r < std::size(cases); r++) {
    const std::u16string path = InDataDir(cases[r].file);
    WritePreset(path, "148", "dmDefaultSource=2\r\n");
    const std::string before = HostText(path);
    ListSet(Key(0), path);
    ListSet(Key(0, PRESET_KEY_NAME), u"Installed");
    ASSERT_TRUE(PresetEnsureUserFile(context, 0)) << "row " << r;
    const std::string entry = ListGet(Key(0));
    EXPECT_EQ(entry == Narrow(path), !cases[r].moved) << "row " << r << ": " << entry;
    Set(kDefaultSource, 3);
    ASSERT_TRUE(PresetSaveItemsByIndex(context, 0)) << "row " << r;
    EXPECT_EQ(ListGet(Key(0, PRESET_KEY_NAME)), "Installed") << "row " << r;
    if (cases[r].moved) {
      EXPECT_EQ(HostText(path), before) << "row " << r;
      EXPECT_NE(HostText(Widen16(entry)).find("dmDefaultSource=3"), std::string::npos) << "row " << r;
    } else {
      EXPECT_NE(HostText(path).find("dmDefaultSource=3"), std::string::npos) << "row " << r;
    }
  }
}

// "Readonly" = 1 in the printer's section of a preset file protects it; entries outside the
// list are never writable, an empty entry is.
TEST_F(PresetTest, WriteProtection) {
  struct Case {
    const char *readonly;  // null: no key; "-": no path in the entry
    LONG n;
    BOOL writable;
  };
  const Case cases[] = {
      {"1", 0, FALSE}, {"0", 0, TRUE}, {nullptr, 0, TRUE}, {"2", 0, TRUE}, {"-", 3, TRUE}, {nullptr, 16, FALSE}, {nullptr, -1, FALSE},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &c = cases[r];
    const std::u16string path = InDataDir(u"guarded.zst");
    WritePreset(path, "148", c.readonly && c.readonly[0] != '-' ? std::string("Readonly=") + c.readonly + "\r\n" : "");
    if (c.n >= 0 && c.n < PRESET_MAX) ListSet(Key(c.n), c.readonly && c.readonly[0] == '-' ? u"" : path);
    EXPECT_EQ(PresetIsIndexWritable(context, c.n), c.writable) << "row " << r;
    if (c.n >= 0 && c.n < PRESET_MAX && !(c.readonly && c.readonly[0] == '-')) {
      EXPECT_EQ(PresetIsFileWritable(context, path.c_str()), c.writable) << "row " << r;
    }
  }
}

// The list sits in a file every user of the directory may write: a path it names is used only
// when trusted and at most 259 characters, however long the entry. Any other counts as an empty
// entry, so neither a load reads nor a save writes through it.
TEST_F(PresetTest, ListPathsMustBeTrustedAndShortEnough) {
  const std::u16string d = dataDir;
  struct Case {
    std::u16string path;
    bool used;
  };
  const Case cases[] = {
      {d + u"\\user0000.zst", true},
      {d + u"\\sub\\p.zst", true},
      {u"C:\\elsewhere\\p.zst", false},
      {d + u"\\..\\p.zst", false},
      {d + u"\\p.zst:stream", false},  // 4
      {d + u"X\\p.zst", false},
      {d + u"\\" + std::u16string(259 - d.size() - 1, u'a'), true},
      {d + u"\\" + std::u16string(260 - d.size() - 1, u'a'), false},
      {d + u"\\" + std::u16string(2000, u'a'), false},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    ListSet(Key(5), cases[r].path);
    WCHAR path[MAX_PATH] = {};
    const DWORD length = PresetGetPath(context, Key(5).c_str(), path);
    EXPECT_EQ(Narrow(path), cases[r].used ? Narrow(cases[r].path) : "") << "row " << r;
    EXPECT_EQ(length, cases[r].used ? cases[r].path.size() : 0u) << "row " << r;
  }

  // A list naming a file outside: the load does not read it, the save goes to a user file.
  CreateDirectoryW(u"C:\\elsewhere", nullptr);
  const std::u16string outside = u"C:\\elsewhere\\p.zst";
  WritePreset(outside, "148", "dmDefaultSource=2\r\n");
  const std::string before = HostText(outside);
  ListSet(Key(0), outside);
  Set(kDefaultSource, 3);
  EXPECT_EQ(PresetLoadByIndex(context, 0), 0u);
  EXPECT_EQ(Get(kDefaultSource), 3u);
  EXPECT_FALSE(PresetSaveItemsByIndex(context, 0));
  ASSERT_TRUE(PresetEnsureUserFile(context, 0));
  EXPECT_EQ(ListGet(Key(0)), Narrow(InDataDir(u"user0000.zst")));
  ASSERT_TRUE(PresetSaveItemsByIndex(context, 0));
  EXPECT_EQ(HostText(outside), before);
}

// A file of the driver directory may be read as a preset but is never written, not even by an
// administrator: storing the entry moves it to a user file.
TEST_F(PresetTest, DriverDirectoryFilesAreNeverWritten) {
  const std::u16string driverFile = prntest::InDriverFolder(u"preset.zst");
  WritePreset(driverFile, "148", "dmDefaultSource=2\r\n");
  const std::string before = HostText(driverFile);
  ListSet(Key(0), driverFile);
  Set(kDefaultSource, 3);
  EXPECT_EQ(PresetLoadByIndex(context, 0), 0u);
  EXPECT_EQ(Get(kDefaultSource), 2u);
  Set(kDefaultSource, 3);
  EXPECT_FALSE(PresetSaveItemsByIndex(context, 0));
  ASSERT_TRUE(PresetEnsureUserFile(context, 0));
  EXPECT_EQ(ListGet(Key(0)), Narrow(InDataDir(u"user0000.zst")));
  ASSERT_TRUE(PresetSaveItemsByIndex(context, 0));
  EXPECT_EQ(HostText(driverFile), before);
}

// The machine copy of a default preset (".zsd" beside nothing, in the machine data directory)
// gives its language section; without one nothing changes.
TEST_F(PresetTest, DefaultPresetLanguageData) {
  const std::string language = Narrow(LangGetSection(context));
  WCHAR machineDir[MAX_PATH] = {};
  ASSERT_NE(0u, PathGetMachineDir(machineDir, MAX_PATH, context));
  CreateDirectoryW(machineDir, nullptr);
  HostWrite(std::u16string(machineDir) + u"\\office.zsd",
            "[" + language + "]\r\n" + Header("148") + "dmDefaultSource=2\r\n");
  struct Case {
    const char16_t *entry;  // the entry's file in the user's directory; null: empty entry
    ULONGLONG source;
  };
  const Case cases[] = {{u"office.zsr", 2}, {u"OFFICE.zst", 2}, {u"missing.zsr", 1}, {u"nodot", 1}, {nullptr, 1}};
  for (size_t r = 0; r < std::size(cases); r++) {
    PresetSnapshotItems(context, nullptr, PRESET_SNAPSHOT_FREE);
    ListSet(Key(2), cases[r].entry ? InDataDir(cases[r].entry) : u"");
    ListSet(Key(2, PRESET_KEY_NAME), u"Office default");
    Set(kDefaultSource, 1);
    PresetLoadDefaultsByIndex(context, 2);
    EXPECT_EQ(Get(kDefaultSource), cases[r].source) << "row " << r;
    if (cases[r].source != 1) {
      EXPECT_EQ(Text(kPresetName), "Office default") << "row " << r;
    }
  }
}

// On a terminal server each user keeps presets in the data directory of their profile: two
// users each save presets; neither sees the other's list, neither can rewrite or delete the
// other's files, and a list entry naming the other's file is not used.
TEST_F(PresetTest, TwoUsersOfATerminalServer) {
  FreeContext();
  SetTerminalServer(true);
  ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
  ASSERT_TRUE(ZeptUserAdd("bob", FALSE));
  struct User {
    const char *name;
    ULONGLONG source;
    std::u16string file;
  };
  User users[] = {{"alice", 3, u""}, {"bob", 2, u""}};
  for (User &u : users) {
    ASSERT_TRUE(ZeptProcessSetUser(u.name, 2));
    MakeContext();
    WCHAR dir[MAX_PATH] = {};
    ASSERT_NE(0u, PathGetUserDataDir(dir, MAX_PATH, context)) << u.name;
    ASSERT_TRUE(CreateDirectoryW(dir, nullptr)) << u.name << " " << GetLastError();
    EXPECT_EQ(PresetGetCount(context), 0) << u.name << " sees no list of the other";
    SavePreset(0, u.source, 5, u"Mine", u"");
    u.file = Widen16(ListGet(Key(0)));
    EXPECT_EQ(u.file, std::u16string(dir) + u"\\user0000.zst") << u.name;
    FreeContext();
  }
  ASSERT_TRUE(ZeptProcessSetUser("bob", 2));
  MakeContext();
  const std::u16string &alices = users[0].file;
  HANDLE h = CreateFileW(alices.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  EXPECT_EQ(h, INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_ACCESS_DENIED);
  if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  EXPECT_FALSE(DeleteFileW(alices.c_str()));
  // Bob's list naming alice's file: never read, never written.
  ListSet(Key(1), alices);
  WCHAR path[MAX_PATH] = {};
  EXPECT_EQ(PresetGetPath(context, Key(1).c_str(), path), 0u);
  Set(kDefaultSource, 1);
  PresetLoadByIndex(context, 1);
  EXPECT_EQ(Get(kDefaultSource), 2u) << "bob's preset 0 in its place";
  ASSERT_TRUE(PresetEnsureUserFile(context, 1));
  EXPECT_NE(Widen16(ListGet(Key(1))), alices);
  FreeContext();
  ASSERT_TRUE(ZeptProcessSetUser("alice", 2));
  MakeContext();
  Set(kDefaultSource, 1);
  PresetLoadByIndex(context, 0);
  EXPECT_EQ(Get(kDefaultSource), 3u) << "alice's preset is hers as she saved it";
}

}  // namespace

}  // namespace test_storage_presets
