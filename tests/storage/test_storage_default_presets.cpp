// Default presets: the install list's flag matrix, the 16-entry limit, default quality files,
// the companion-file merge, the rebuild of the preset list against the install list and the
// once-per-printer refresh.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wchar16.h>
#include <windows.h>
#include <winspool.h>
#include "core/catalogue/item_lookup.h"
#include "core/context/context.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/items/item_values.h"
#include "core/items/storage_services.h"
#include "core/system/ini.h"
#include "storage/default_presets.h"
#include "storage/preset_conditions.h"
#include "storage/presets.h"
#include "storage/quality_lists.h"
#include "storage/settings_file.h"
#include "tests/core/ctx_context_support.h"

namespace test_storage_default_presets {

namespace {

using zepttest::Narrow;

std::u16string Wide(const std::string &s) { return std::u16string(s.begin(), s.end()); }

class DefaultPresetTest : public ctxtest::ContextTest {
 protected:
  void SetUp() override {
    ContextTest::SetUp();
    printer = Open(prntest::kPrinter);
    context = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
    ASSERT_NE(context, nullptr);
    ASSERT_NE(context->devmode, nullptr);
    // The user's own folder, beside the user's list.
    WCHAR dir[MAX_PATH] = {};
    ASSERT_NE(0u, PathGetRuleDataDir(dir, MAX_PATH, context));
    dataDir = dir;
    CreateDirectoryW(dir, nullptr);
    driverDir = PathGetDriverDir(context);
    lang = Narrow(IniGetLanguageSection(context));
    section = Narrow(IniGetPrinterSection(context));
    driver = Narrow(PrnGetDriverName(context));
    // Three default presets beside the driver: B is disabled for this driver, C has no name.
    WriteListed("a.zsd", "setname=Alpha\r\nsetcomment=First\r\nReadonly=1\r\n", "");
    WriteListed("b.zsd", "setname=Beta\r\n", "[disable]\r\n" + driver + "=1\r\n");
    WriteListed("c.zsd", "setcomment=Third\r\n", "[disable]\r\nAnother Driver=1\r\n");
    WriteDefaults(3);
  }
  void TearDown() override {
    PresetSetRefreshUi(nullptr);
    if (context) CtxFree(context, CTX_RELEASE_FREE);
    ClosePrinter(printer);
    ContextTest::TearDown();
  }
  void HostWrite(const std::u16string &path, const std::string &text) {
    zepttest::WriteHostFile(machine->HostPath(path), text);
  }
  bool Exists(const std::u16string &path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }
  void WriteListed(const std::string &name, const std::string &items, const std::string &more) {
    HostWrite(driverDir + Wide(name), "[" + lang + "]\r\n" + items + more);
  }
  std::u16string Defaults() { return driverDir + u"defs.zst"; }
  void WriteDefaults(int count, const std::string &extra = "") {
    std::string text = "[" + lang + "]\r\nNumDeficonfiles=" + std::to_string(count) + "\r\n";
    const char *names[] = {"a.zsd", "b.zsd", "c.zsd"};
    for (int i = 0; i < 3; i++) text += "Deficonfiles" + std::to_string(i + 1) + "=" + names[i] + "\r\n";
    HostWrite(Defaults(), text + extra);
  }
  LPCWSTR ListFile() { return PathGetUserSettingsFile(context); }
  std::string ListGet(const std::u16string &key) {
    WCHAR text[PRESET_TEXT_CHARS] = {};
    IniGetString(Wide(section).c_str(), key.c_str(), u"<none>", text, PRESET_TEXT_CHARS, ListFile());
    return Narrow(text);
  }
  void ListSet(const std::u16string &key, const std::u16string &value) {
    ASSERT_TRUE(IniSetString(Wide(section).c_str(), key.c_str(), value.c_str(), ListFile()));
  }
  static std::u16string Key(LONG n, DWORD kind) {
    WCHAR key[PRESET_KEY_CHARS] = {};
    PresetFormatKey(key, n, kind);
    return key;
  }
  // The names of the list, joined by ','.
  std::string Names() {
    std::string out;
    for (LONG n = 0; n < PresetGetCount(context); n++) out += (n ? "," : "") + ListGet(Key(n, PRESET_KEY_NAME));
    return out;
  }
  // A list of `count` user presets named U0, U1, ...
  void UserList(LONG count) {
    PresetClearAll(context);
    for (LONG n = 0; n < count; n++) {
      std::u16string file = dataDir + u"\\user" + Wide(std::to_string(n)) + u".zst";
      PresetAppend(context, file.c_str(), (u"U" + Wide(std::to_string(n))).c_str(), u"");
    }
  }
  std::u16string Copy(const char16_t *name) { return dataDir + u"\\" + name; }
  std::string Done() {
    WCHAR text[32] = {};
    IniGetString(Wide(lang).c_str(), INSTALL_KEY_PRESET_DONE, u"<none>", text, 32, Defaults().c_str());
    return Narrow(text);
  }

  HANDLE printer = nullptr;
  DriverContext *context = nullptr;
  std::u16string dataDir, driverDir;
  std::string lang, section, driver;
};

TEST_F(DefaultPresetTest, FlagMatrix) {
  struct Row {
    DWORD flags;
    const char *names;  // the list afterwards (it starts with U0)
    const char *done;
    bool copies;        // a.zsr, b.zsr and c.zsr exist afterwards
  } rows[] = {
      {0x01, "Alpha,NoName", "<none>", false},      // emptied; B is disabled for this driver
      {0x101, "Alpha,NoName", "1", false},          // the same, marked
      {0x141, "U0,Alpha,NoName", "1", false},       // filtered, added to the list
      // only missing ones, never the first; copies whose header does not check are written
      {0xC1, "U0,NoName", "<none>", true},
      {0x41, "", "<none>", true},                   // emptied, then nothing added
      {0x02, "U0", "<none>", true},                 // copies only
      {0x22, "U0", "<none>", false},                // copied, then deleted
      {0x11, "Alpha,NoName", "<none>", true},       // registered and installed copies written
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    UserList(1);
    for (const char16_t *f : {u"a.zsr", u"b.zsr", u"c.zsr"}) DeleteFileW(Copy(f).c_str());
    WriteDefaults(3);
    EXPECT_EQ(1u, InstallDefaultPresets(Defaults().c_str(), Wide(lang).c_str(), rows[i].flags, context, 0, nullptr))
        << "row " << i;
    EXPECT_EQ(rows[i].names, Names()) << "row " << i;
    EXPECT_EQ(rows[i].done, Done()) << "row " << i;
    for (const char16_t *f : {u"a.zsr", u"b.zsr", u"c.zsr"})
      EXPECT_EQ(rows[i].copies, Exists(Copy(f))) << "row " << i << " " << Narrow(f);
  }
  // The registered entries point at the installed copies, and the copy of A is read-only.
  UserList(0);
  ASSERT_EQ(1u, InstallDefaultPresets(Defaults().c_str(), Wide(lang).c_str(), 0x13, context, 0, nullptr));
  EXPECT_EQ(Narrow(Copy(u"a.zsr")), ListGet(Key(0, PRESET_KEY_PATH)));
  EXPECT_EQ("First", ListGet(Key(0, PRESET_KEY_COMMENT)));
  EXPECT_FALSE(PresetIsIndexWritable(context, 0));
  EXPECT_TRUE(PresetIsIndexWritable(context, 1) || ListGet(Key(1, PRESET_KEY_PATH)) == Narrow(Copy(u"c.zsr")));
}

TEST_F(DefaultPresetTest, EmptyListsAndLimits) {
  // No entries: 1, no marker.
  WriteDefaults(0);
  UserList(2);
  EXPECT_EQ(1u, InstallDefaultPresets(Defaults().c_str(), Wide(lang).c_str(), 0x141, context, 0, nullptr));
  EXPECT_EQ("<none>", Done());
  EXPECT_EQ("U0,U1", Names());
  // Fifteen presets leave room for one: the second accepted file stops the loop.
  WriteDefaults(3);
  UserList(15);
  EXPECT_EQ(1u, InstallDefaultPresets(Defaults().c_str(), Wide(lang).c_str(), 0x141, context, 0, nullptr));
  EXPECT_EQ(16, PresetGetCount(context));
  EXPECT_EQ("Alpha", ListGet(Key(15, PRESET_KEY_NAME)));
  // A full list receives nothing.
  EXPECT_EQ(1u, InstallDefaultPresets(Defaults().c_str(), Wide(lang).c_str(), 0x141, context, 0, nullptr));
  EXPECT_EQ(16, PresetGetCount(context));
  // Entries that are not plain file names are skipped.
  HostWrite(Defaults(), "[" + lang + "]\r\nNumDeficonfiles=4\r\nDeficonfiles1=..\\a.zsd\r\nDeficonfiles2=C:\\a.zsd\r\n"
                        "Deficonfiles3=sub\\a.zsd\r\nDeficonfiles4=a.zsd\r\n");
  UserList(0);
  EXPECT_EQ(1u, InstallDefaultPresets(Defaults().c_str(), Wide(lang).c_str(), 0x01, context, 0, nullptr));
  EXPECT_EQ("Alpha", Names());
}

TEST_F(DefaultPresetTest, QualityFilesAndCompanionMerge) {
  HostWrite(driverDir + u"q1.zsd", "[" + lang + "]\r\nqualityname=Fine\r\n");
  HostWrite(driverDir + u"q2.zsd", "[" + lang + "]\r\n");
  HostWrite(Defaults(), "[" + lang + "]\r\nNumDefqualityfiles=2\r\nDefqualityfiles1=q1.zsd\r\nDefqualityfiles2=q2.zsd\r\n");
  ASSERT_EQ(1u, InstallDefaultQualityFiles(Defaults().c_str(), Wide(lang).c_str(), 0x101, context));
  EXPECT_EQ(2, QualityGetCount(context));
  WCHAR key[QUALITY_KEY_CHARS] = {};
  EXPECT_EQ("Fine", ListGet(QualityFormatKeyName(key, 0, QUALITY_KEY_NAME)));
  EXPECT_EQ("NoName", ListGet(QualityFormatKeyName(key, 1, QUALITY_KEY_NAME)));
  WCHAR done[8] = {};
  IniGetString(Wide(lang).c_str(), INSTALL_KEY_QUALITY_DONE, u"", done, 8, Defaults().c_str());
  EXPECT_EQ("1", Narrow(done));

  // The companion holds the sections of every listed file under section + file name.
  HostWrite(driverDir + u"zeptdef.ini", "[" + lang + "]\r\nDefaultZst=defs.zst\r\n");
  HostWrite(Defaults(), "[" + lang + "]\r\nNumDeficonfiles=1\r\nDeficonfiles0=pack.txt\r\nDeficonfiles1=a.zsd\r\n");
  HostWrite(driverDir + u"pack.txt", "[conditiona.zsd]\r\nConditionOption0_0=T1\r\n[disablea.zsd]\r\nX Driver=1\r\n[" +
                                        lang + "a.zsd]\r\nsetname=Merged\r\n");
  WCHAR factory[MAX_PATH] = {};
  lstrcpynW(factory, PathGetFactorySettingsFile(context), MAX_PATH);
  if (Narrow(factory) != Narrow(driverDir + u"zeptdef.ini")) GTEST_SKIP() << "factory file elsewhere: " << Narrow(factory);
  EXPECT_EQ(1u, InstallMergeDefaultFileSections(context));
  const std::u16string a = driverDir + u"a.zsd";
  WCHAR text[64] = {};
  IniGetString(u"condition", u"ConditionOption0_0", u"", text, 64, a.c_str());
  EXPECT_EQ("T1", Narrow(text));
  IniGetString(u"disable", u"X Driver", u"", text, 64, a.c_str());
  EXPECT_EQ("1", Narrow(text));
  IniGetString(Wide(lang).c_str(), u"setname", u"", text, 64, a.c_str());
  EXPECT_EQ("Merged", Narrow(text));
}

// A quality file of another model is rebuilt from the machine's default of the same name; a
// file of this model is read as it is.
TEST_F(DefaultPresetTest, RejectedQualityFileIsRebuiltFromTheMachineDefault) {
  constexpr WORD kBrightness = 138;
  const std::string brightness = Narrow(ItemGetName(context, kBrightness));
  ASSERT_FALSE(brightness.empty());
  // The user's quality file; the machine's default of the same name in the shared folder.
  WCHAR machineDir[MAX_PATH] = {};
  ASSERT_NE(0u, PathGetMachineDir(machineDir, MAX_PATH, context));
  CreateDirectoryW(machineDir, nullptr);
  const std::u16string file = Copy(u"soft.zsr"), fallback = std::u16string(machineDir) + u"\\soft.zsq";
  HostWrite(fallback, "[" + lang + "]\r\n" + brightness + "=5\r\n");
  HostWrite(file, "[" + section + "]\r\nZstVersion=322\r\nZstMachine=OTHER\r\n" + brightness + "=11\r\n");
  ItemSetValueById(context, kBrightness, 7);
  EXPECT_TRUE(SetFileLoad(printer, context, file.c_str(), SETFILE_QUALITY | SETFILE_NO_MESSAGE));
  EXPECT_EQ(7u, ItemGetValueById(context, kBrightness, nullptr));  // nothing of either file taken yet
  WCHAR text[16] = {};
  IniGetString(Wide(section).c_str(), Wide(brightness).c_str(), u"", text, 16, file.c_str());
  EXPECT_EQ("5", Narrow(text));
  // The rebuilt file now loads.
  EXPECT_TRUE(SetFileLoad(printer, context, file.c_str(), SETFILE_QUALITY | SETFILE_NO_MESSAGE));
  EXPECT_EQ(5u, ItemGetValueById(context, kBrightness, nullptr));
  // Without a machine default the rejected file stays as it is and the load fails.
  const std::u16string lone = Copy(u"lone.zsr");
  HostWrite(lone, "[" + section + "]\r\nZstVersion=322\r\nZstMachine=OTHER\r\n" + brightness + "=11\r\n");
  const std::string before = zepttest::ReadHostFile(machine->HostPath(lone));
  EXPECT_FALSE(SetFileLoad(printer, context, lone.c_str(), SETFILE_QUALITY | SETFILE_NO_MESSAGE));
  EXPECT_EQ(before, zepttest::ReadHostFile(machine->HostPath(lone)));
}

INT Answer(DriverContext *, void *data) {
  int *state = (int *)data;
  state[1]++;
  return state[0];
}
BOOL Options(DriverContext *, BOOL withDialog, void *data) {
  int *state = (int *)data;
  state[2] += withDialog ? 10 : 1;
  return state[3];
}

TEST_F(DefaultPresetTest, ReinstallAndRefresh) {
  // The user's list: a user preset, the installed A whose watermark is now refused, and C.
  UserList(1);
  ASSERT_EQ(1u, InstallDefaultPresets(Defaults().c_str(), Wide(lang).c_str(), 0x1D3 & ~0x80, context, 0, nullptr));
  ASSERT_EQ("U0,Alpha,NoName", Names());
  ListSet(INSTALL_KEY_DEFAULT_ZST, u"defs.zst");
  const std::string mark = Narrow(ItemGetName(context, 60));
  ASSERT_TRUE(IniSetString(Wide(section).c_str(), Wide(mark).c_str(), u"1", Copy(u"a.zsr").c_str()));
  ItemSetValueById(context, 540, 1);

  int state[4] = {PRESET_ANSWER_CANCEL, 0, 0, 0};
  PresetRefreshUi ui = {Answer, Options, state};
  PresetSetRefreshUi(&ui);
  const std::string before = zepttest::ReadHostFile(machine->HostPath(ListFile()));
  EXPECT_EQ(0u, PresetReinstallDefaults(context, TRUE));  // cancelled: untouched
  EXPECT_EQ(1, state[1]);
  EXPECT_EQ(before, zepttest::ReadHostFile(machine->HostPath(ListFile())));
  // An entry outside the data directories is not read and stays.
  PresetAppend(context, u"C:\\Windows\\elsewhere.zsr", u"Outside", u"");
  state[0] = PRESET_ANSWER_OK;
  EXPECT_EQ(1u, PresetReinstallDefaults(context, TRUE));
  EXPECT_EQ("U0,NoName,Outside", Names());  // A dropped; the first listed file is never added back

  // The refresh: the document sheet's question is not accepted, then a terminal-free device
  // sheet and an accepted device sheet run it once.
  struct Row {
    DWORD mode;
    int accept;
    const char *refreshed;
    int shown;
  } rows[] = {
      {PRESET_REFRESH_DOCUMENT, 0, "<none>", 10},
      {PRESET_REFRESH_DOCUMENT, 1, "1", 10},
      {PRESET_REFRESH_ACCEPTED, 1, "1", 0},  // done before: nothing
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    state[2] = 0;
    state[3] = rows[i].accept;
    EXPECT_TRUE(PresetRefreshDefaults(context, rows[i].mode)) << "row " << i;
    EXPECT_EQ(rows[i].refreshed, ListGet(PRESET_KEY_REFRESH)) << "row " << i;
    EXPECT_EQ(rows[i].shown, state[2]) << "row " << i;
  }
  DWORD type = 0, value = 0, needed = 0;
  ASSERT_EQ((DWORD)ERROR_SUCCESS,
            GetPrinterDataW(printer, (LPWSTR)PRESET_KEY_REFRESH, &type, (LPBYTE)&value, sizeof value, &needed));
  EXPECT_EQ((DWORD)REG_BINARY, type);
  EXPECT_EQ(1u, value);
  // A package-installed printer skips the device sheet's refresh.
  ListSet(PRESET_KEY_REFRESH, u"0");
  ListSet(PRESET_KEY_PACK_DONE, u"1");
  state[2] = 0;
  EXPECT_TRUE(PresetRefreshDefaults(context, PRESET_REFRESH_DEVICE));
  EXPECT_EQ("0", ListGet(PRESET_KEY_REFRESH));
  EXPECT_EQ(0, state[2]);
}

// "DefaultZst" of the user's list file is checked as the install checks it before the
// reinstall reads through it: a value that is not canonical, or names a device, is refused and
// the list stays as it was, even when it leads to the very file of the defaults.
TEST_F(DefaultPresetTest, ReinstallTakesOnlyATrustedDefaultZst) {
  UserList(1);
  std::u16string slashed = Defaults();
  for (char16_t &c : slashed)
    if (c == u'\\') c = u'/';
  slashed[2] = u'\\';
  const std::u16string dotted = dataDir + u"\\..\\" + Defaults().substr(3);
  struct Row {
    std::u16string value;
    DWORD result;
  };
  const Row rows[] = {
      {dotted, 0}, {slashed, 0}, {u"C:\\Windows\\CON\\defs.zst", 0}, {u"defs.zst", 1},
  };
  for (const Row &r : rows) {
    UserList(1);
    ListSet(INSTALL_KEY_DEFAULT_ZST, r.value);
    EXPECT_EQ(r.result, PresetReinstallDefaults(context, FALSE)) << Narrow(r.value);
    EXPECT_EQ(r.result ? "U0,NoName" : "U0", Names()) << Narrow(r.value);
  }
}

}  // namespace

namespace {

// Appending writes the path, the name, the comment and then "Count", in that order, at the
// entry "Count" names (absent, negative or not a number: 0); a list of sixteen, or a "Count"
// above sixteen, receives nothing and the file stays as it was. Clearing keeps the old keys and
// the next append reuses PresetList0.
TEST_F(DefaultPresetTest, AppendStopsAtSixteenAndClearKeepsTheKeys) {
  const struct {
    const char *what;
    const char16_t *count;  // null: no "Count" key
    bool appended;
    LONG at;
  } rows[] = {
      {"no Count", nullptr, true, 0}, {"Count 0", u"0", true, 0},     {"Count -3", u"-3", true, 0},
      {"Count abc", u"abc", true, 0}, {"Count 15", u"15", true, 15},  {"Count 16", u"16", false, 0},
      {"Count 999", u"999", false, 0},
  };
  for (const auto &r : rows) {
    SCOPED_TRACE(r.what);
    HostWrite(ListFile(), "");
    if (r.count) ListSet(PRESET_KEY_COUNT, r.count);
    const std::string before = zepttest::ReadHostFile(machine->HostPath(ListFile()));
    EXPECT_EQ(r.appended, PresetAppend(context, u"C:\\Sets\\new.zst", u"New", u"Fresh") != FALSE);
    const std::string after = zepttest::ReadHostFile(machine->HostPath(ListFile()));
    if (!r.appended) {
      EXPECT_EQ(before, after);
      continue;
    }
    EXPECT_EQ(std::to_string(r.at + 1), ListGet(PRESET_KEY_COUNT));
    EXPECT_EQ("C:\\Sets\\new.zst", ListGet(Key(r.at, PRESET_KEY_PATH)));
    EXPECT_EQ("New", ListGet(Key(r.at, PRESET_KEY_NAME)));
    EXPECT_EQ("Fresh", ListGet(Key(r.at, PRESET_KEY_COMMENT)));
    if (!r.count) {
      // A new section holds its keys in the order they were written.
      const size_t path = after.find("PresetList0="), name = after.find("PresetList0Name="),
                   comment = after.find("PresetList0Comment="), count = after.find("Count=");
      ASSERT_NE(count, std::string::npos);
      EXPECT_LT(path, name);
      EXPECT_LT(name, comment);
      EXPECT_LT(comment, count);
    }
  }
  // Clear, then append: the old keys stay until the append overwrites entry 0.
  HostWrite(ListFile(), "");
  UserList(3);
  PresetClearAll(context);
  EXPECT_EQ("0", ListGet(PRESET_KEY_COUNT));
  EXPECT_EQ("U2", ListGet(Key(2, PRESET_KEY_NAME)));
  EXPECT_TRUE(PresetAppend(context, u"C:\\Sets\\again.zst", u"Again", u""));
  EXPECT_EQ("Again", Names());
  EXPECT_EQ("U1", ListGet(Key(1, PRESET_KEY_NAME)));
  // No context: nothing.
  EXPECT_FALSE(PresetAppend(nullptr, u"C:\\Sets\\x.zst", u"X", u""));
}

}  // namespace

}  // namespace test_storage_default_presets
