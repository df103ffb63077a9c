// Settings packages: the time counter and its base-36 digits, the list file's name, an export
// at a fixed local time (the files it makes and what they name), exports that cannot be made,
// and the deletion of a package, including a list file that points elsewhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <windows.h>
#include <zeptsim/machine.h>
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/items/locale_codes.h"
#include "core/system/data_dirs.h"
#include "core/system/ini.h"
#include "storage/settings_package.h"
#include "tests/core/ctx_context_support.h"

namespace test_storage_settings_package {

namespace {

using zepttest::Narrow;

// Pins four helpers that package names are built from: the counter taken from a SYSTEMTIME, its
// six base-36 digits, the one-digit file suffix, and the decimal stamp. The fixture below relies
// on the same moment, 6 May 2011 09:07:03, so LZ81BR and 20110506090703 return there in file and
// folder names.
TEST(SettingsPackageNames, CounterDigitsAndSteps) {
  struct Row {
    WORD year, month, day, hour, minute, second;
    DWORD value;
    const char *digits;
  };
  // With 31-day months a year is 372 days. For the first row, 41 * 372 + 4 * 31 + 5 = 15381 days,
  // times 86400 plus 32823 seconds gives 1328951223. The counter therefore orders and labels times
  // but is not a Unix time.
  const Row rows[] = {
      {2011, 5, 6, 9, 7, 3, 1328951223u, "LZ81BR"},
      {1970, 1, 1, 0, 0, 0, 0u, "000000"},
      {1970, 1, 1, 0, 0, 35, 35u, "00000Z"},
      // Every month counts 31 days: 1 February follows 31 January by one day.
      {1970, 2, 1, 0, 0, 0, 31u * 86400u, "01LEO0"},
      // From 36^6 seconds on only the low six digits stay.
      {2038, 12, 31, 23, 59, 59, 2217715199u, "0ODBZZ"},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    SYSTEMTIME t = {};
    t.wYear = rows[r].year, t.wMonth = rows[r].month, t.wDay = rows[r].day;
    t.wHour = rows[r].hour, t.wMinute = rows[r].minute, t.wSecond = rows[r].second;
    DWORD value = ScenarioTimeCounter(&t);
    EXPECT_EQ(rows[r].value, value) << "row " << r;
    // Six digits and a terminator. The zeroed buffer keeps the string ended for Narrow.
    WCHAR digits[7] = {};
    StrFormatBase36(value, digits);
    EXPECT_EQ(rows[r].digits, Narrow(digits)) << "row " << r;
    // Reading the digits back gives the value modulo 36^6.
    DWORD back = 0;
    // The largest six-digit value is 36^6 - 1 = 2176782335, which fits in a DWORD, so this sum
    // cannot wrap. Comparing with '9' is enough to tell digits from letters because the letters
    // have higher codes.
    for (int i = 0; i < 6; i++) back = back * 36 + (digits[i] <= u'9' ? digits[i] - u'0' : digits[i] - u'A' + 10);
    EXPECT_EQ(value % 2176782336u, back) << "row " << r;
  }

  struct Step {
    const char16_t *from, *up;
  };
  // Each row is walked up and then back down, so the decrement must undo the increment exactly,
  // carries included: 0ZZZZZ carries through five places to 100000, and ZZZZZZ wraps to 000000 and
  // back.
  const Step steps[] = {
      {u"00000Z", u"000010"}, {u"ZZZZZZ", u"000000"}, {u"LZ81BR", u"LZ81BS"},
      {u"0000A9", u"0000AA"}, {u"0ZZZZZ", u"100000"},
  };
  for (size_t r = 0; r < std::size(steps); r++) {
    WCHAR d[7] = {};
    lstrcpynW(d, steps[r].from, 7);
    StrIncrementBase36(d);
    EXPECT_EQ(Narrow(steps[r].up), Narrow(d)) << "step " << r;
    StrDecrementBase36(d);
    EXPECT_EQ(Narrow(steps[r].from), Narrow(d)) << "step " << r;
  }

  // One character numbers a file, so only 0 to 35 have a digit and anything outside yields 0. That
  // limits one counter value to 36 files, which the row with 37 quality settings below runs into.
  const std::pair<LONG, WCHAR> fileDigits[] = {{0, u'0'}, {9, u'9'}, {10, u'A'}, {35, u'Z'}, {36, 0}, {-1, 0}};
  for (size_t r = 0; r < std::size(fileDigits); r++)
    EXPECT_EQ(fileDigits[r].second, ScenarioFileDigit(fileDigits[r].first)) << "digit " << r;

  // The third member of SYSTEMTIME is the day of the week, so this reads as Friday 5, then day 6
  // of May.
  SYSTEMTIME t = {2011, 5, 5, 6, 9, 7, 3, 0};
  WCHAR stamp[16] = {};
  InstallStamp(&t, stamp);
  EXPECT_EQ("20110506090703", Narrow(stamp));
}

TEST(SettingsPackageNames, ListFileName) {
  // The first three letters of the extension become lst and any tail stays, as zstx gives lstx. A
  // shorter or empty extension is replaced whole, and a dot in a folder name does not count as
  // one.
  const std::pair<const char16_t *, const char *> rows[] = {
      {u"C:\\d\\office.zst", "C:\\d\\office.lst"},
      {u"C:\\d\\a.b.zstx", "C:\\d\\a.b.lstx"},
      {u"C:\\d\\short.z", "C:\\d\\short.lst"},
      {u"C:\\d.e\\noext", "C:\\d.e\\noext.lst"},
      {u"C:\\d\\trailing.", "C:\\d\\trailing.lst"},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    WCHAR out[MAX_PATH] = {};
    EXPECT_TRUE(ScenarioListFileName(rows[r].first, out)) << "row " << r;
    EXPECT_EQ(rows[r].second, Narrow(out)) << "row " << r;
  }
  // The path has 3 + 255 = 258 characters and fits in MAX_PATH with its terminator, but four more
  // for .lst do not. The call must then fail and leave the output empty, not cut short.
  std::u16string longest = u"C:\\" + std::u16string(MAX_PATH - 5, u'x');
  WCHAR out[MAX_PATH] = {};
  EXPECT_FALSE(ScenarioListFileName(longest.c_str(), out));
  EXPECT_EQ(0, out[0]);
}

// Prepares a context with a stopped clock, so that the package folder and file names can be
// written down in advance. The tests fill the user's settings file first and export afterwards.
class SettingsPackageTest : public ctxtest::SheetContextTest {
 protected:
  void SetUp() override {
    // The base class has to run first, since the path and section lookups below use its context.
    SheetContextTest::SetUp();
    // The user's own folder, where the user's settings file and packages live.
    WCHAR dir[MAX_PATH] = {};
    ASSERT_NE(0u, PathGetRuleDataDir(dir, MAX_PATH, context));
    dataDir = dir;
    userFile = PathGetUserSettingsFile(context);
    lang = LangGetCode(context);
    printerSection = IniGetPrinterSection(context);
    language = IniGetLanguageSection(context);
    SYSTEMTIME t = {2011, 5, 5, 6, 9, 7, 3, 0};
    FILETIME ft = {};
    ASSERT_TRUE(SystemTimeToFileTime(&t, &ft));
    ZeptClockSet(&ft, TRUE);
    saved = dataDir + u"\\office.zst";
    // The folder name is the stamp of the fixed time followed by the saved file's name without its
    // extension. Changing either the clock or the saved name means changing this too.
    packageDir = dataDir + u"\\zept\\20110506090703office";
  }

  void Put(const std::u16string &file, const std::u16string &section, const std::u16string &key,
           const std::u16string &value) {
    // A failed ASSERT leaves only this helper, not the calling test, which goes on with the value
    // unwritten.
    ASSERT_TRUE(IniSetString(section.c_str(), key.c_str(), value.c_str(), file.c_str()));
  }
  std::string Get(const std::u16string &file, const std::u16string &section, const std::u16string &key) {
    WCHAR text[1024] = {};
    IniGetString(section.c_str(), key.c_str(), u"<none>", text, 1024, file.c_str());
    return Narrow(text);
  }
  // A user settings file with ten free sizes, one watermark, `presets` presets and `qualities`
  // quality settings, each with a file of its own in the data directory.
  void FillUserLists(int presets, int qualities) {
    // No count is written for the free sizes, unlike the stamps, presets and quality settings. The
    // export is expected to work out the count of 10 itself.
    for (int n = 0; n < 10; n++) Put(userFile, u"FreeSize" + Num(n) + lang, u"ZstVersion", u"322");
    Put(userFile, language, u"StampCount", u"1");
    Put(userFile, u"Stamp0" + lang, u"StampText", u"DRAFT");
    Put(userFile, printerSection, u"Count", Num(presets));
    for (int k = 0; k < presets; k++) {
      std::u16string file = dataDir + u"\\user" + Num(1000 + k) + u".zst";
      // The value differs for each preset, so an exported file can be traced to its source: preset
      // 10 has Copies 11 and must turn up in the file with digit A.
      Put(file, printerSection, u"Copies", Num(k + 1));
      // Only the first preset has this section, which shows that a condition is carried over for
      // its own preset and does not leak into others.
      if (k == 0) Put(file, u"condition", u"Media", u"2");
      Put(userFile, printerSection, u"PresetList" + Num(k), file);
      Put(userFile, printerSection, u"PresetList" + Num(k) + u"Name", u"Preset " + Num(k));
      Put(userFile, printerSection, u"PresetList" + Num(k) + u"Comment", u"Note " + Num(k));
    }
    Put(userFile, printerSection, u"QualityCount", Num(qualities));
    for (int k = 0; k < qualities; k++) {
      std::u16string file = dataDir + u"\\quality" + Num(k) + u".zst";
      Put(file, printerSection, u"Brightness", Num(10 + k));
      Put(userFile, printerSection, u"QualityList" + Num(k), file);
      Put(userFile, printerSection, u"QualityList" + Num(k) + u"Name", u"Q" + Num(k));
    }
  }
  static std::u16string Num(int n) {
    std::string s = std::to_string(n);
    return std::u16string(s.begin(), s.end());
  }
  // The names in a folder of the machine, sorted; empty when the folder is missing.
  std::vector<std::string> Listing(const std::u16string &dir) {
    std::vector<std::string> names;
    std::error_code ec;
    // With an error code passed in, a folder that cannot be opened gives an end iterator instead
    // of an exception, so the loop is skipped.
    for (const auto &e : std::filesystem::directory_iterator(machine->HostPath(dir), ec))
      names.push_back(e.path().filename().string());
    // Directory order is unspecified, and the test compares the whole list.
    std::sort(names.begin(), names.end());
    return names;
  }
  // True for folders as well as files; the tests use it for both.
  bool Exists(const std::u16string &path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

  std::u16string dataDir, userFile, lang, printerSection, language, saved, packageDir;
};

TEST_F(SettingsPackageTest, ExportAtFixedTime) {
  // Eleven presets take the file digits past 9 to A, and the two quality settings need a second
  // counter value.
  FillUserLists(11, 2);
  ASSERT_EQ(TRUE, ScenarioSaveWithPackage(printer, context, saved.c_str()));

  // A name is Z, the six counter digits and one file digit. Presets use LZ81BR with digits 0 to A,
  // while quality settings start again at 0 under the next counter, LZ81BS. The package's own
  // settings file shares the stem ZLZ81BR1 with the second preset and differs only by extension.
  const std::vector<std::string> files = {
      "ZLZ81BR0.zsd", "ZLZ81BR1.zsb", "ZLZ81BR1.zsd", "ZLZ81BR2.zsd", "ZLZ81BR3.zsd", "ZLZ81BR4.zsd",
      "ZLZ81BR5.zsd", "ZLZ81BR6.zsd", "ZLZ81BR7.zsd", "ZLZ81BR8.zsd", "ZLZ81BR9.zsd", "ZLZ81BRA.zsd",
      "ZLZ81BS0.zsq", "ZLZ81BS1.zsq"};
  EXPECT_EQ(files, Listing(packageDir));

  const std::u16string package = packageDir + u"\\ZLZ81BR1.zsb";
  const std::u16string list = dataDir + u"\\office.lst";
  struct Key {
    std::u16string file, section, key;
    std::string value;
  };
  // Keys count from 1 but file digits from 0, so OtherFiles11 names the file ending in A. Quality
  // files follow the presets as 12 and 13, and the missing 14 shows that the list stops there. The
  // list file holds full paths, while the package refers to its files through %sysdir%. Values
  // read from the printer section of a source file are expected in the language section of the
  // exported one.
  const Key keys[] = {
      {list, u"ScenarioInstallData", u"ZORVAZEPTDriverFileList", "1"},
      {list, u"ScenarioInstallData", u"DefaultZst", Narrow(package.c_str())},
      {list, u"ScenarioInstallData", u"OtherFiles1", Narrow((packageDir + u"\\ZLZ81BR0.zsd").c_str())},
      {list, u"ScenarioInstallData", u"OtherFiles11", Narrow((packageDir + u"\\ZLZ81BRA.zsd").c_str())},
      {list, u"ScenarioInstallData", u"OtherFiles12", Narrow((packageDir + u"\\ZLZ81BS0.zsq").c_str())},
      {list, u"ScenarioInstallData", u"OtherFiles13", Narrow((packageDir + u"\\ZLZ81BS1.zsq").c_str())},
      {list, u"ScenarioInstallData", u"OtherFiles14", "<none>"},
      {list, u"ScenarioInstallData", u"DriverType", "ZEPT"},
      {list, u"ScenarioInstallData", u"DriverVersion", "7.61"},
      {package, language, u"NumDeficonfiles", "11"},
      {package, language, u"Deficonfiles1", "%sysdir%ZLZ81BR0.zsd"},
      {package, language, u"Deficonfiles11", "%sysdir%ZLZ81BRA.zsd"},
      {package, language, u"NumDefqualityfiles", "2"},
      {package, language, u"Defqualityfiles2", "%sysdir%ZLZ81BS1.zsq"},
      {package, language, u"FreeSizeCount", "10"},
      {package, language, u"StampCount", "1"},
      {package, u"Stamp0" + lang, u"StampText", "DRAFT"},
      {package, u"FreeSize9" + lang, u"ZstVersion", "322"},
      {package, u"ScenarioInstallData", u"DefaultZstName", Narrow(saved.c_str())},
      {package, u"ScenarioInstallData", u"ZstFileOSVersion", "1"},
      {packageDir + u"\\ZLZ81BR0.zsd", language, u"Copies", "1"},
      {packageDir + u"\\ZLZ81BR0.zsd", language, u"setname", "Preset 0"},
      {packageDir + u"\\ZLZ81BR0.zsd", language, u"setcomment", "Note 0"},
      {packageDir + u"\\ZLZ81BR0.zsd", u"condition", u"Media", "2"},
      {packageDir + u"\\ZLZ81BRA.zsd", language, u"Copies", "11"},
      {packageDir + u"\\ZLZ81BRA.zsd", u"condition", u"Media", "<none>"},
      {packageDir + u"\\ZLZ81BS1.zsq", language, u"Brightness", "11"},
      {packageDir + u"\\ZLZ81BS1.zsq", language, u"qualityname", "Q1"},
      {packageDir + u"\\ZLZ81BS1.zsq", u"ScenarioInstallData", u"DefaultZstName", "<none>"},
      {saved, u"ScenarioInstallData", u"DriverType", "ZEPT"},
  };
  for (size_t r = 0; r < std::size(keys); r++)
    EXPECT_EQ(keys[r].value, Get(keys[r].file, keys[r].section, keys[r].key)) << "key row " << r;
  // The package's language section holds the header of a settings file.
  EXPECT_NE("<none>", Get(package, language, u"ZstVersion"));
}

TEST_F(SettingsPackageTest, ExportThatCannotBeMadeLeavesNoFolder) {
  struct Row {
    const char *what;
    int presets, qualities;
    bool dropFreeSize, untrustedPreset;
  };
  const Row rows[] = {
      {"37 quality settings", 1, 37, false, false},
      {"a free size section missing", 1, 1, true, false},
      {"a preset outside the data directories", 1, 1, false, true},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    // Refilling also writes back the FreeSize4 section that an earlier row removed.
    FillUserLists(rows[r].presets, rows[r].qualities);
    // A null key deletes the whole section, leaving a gap among the ten sizes.
    if (rows[r].dropFreeSize)
      WritePrivateProfileStringW((u"FreeSize4" + lang).c_str(), nullptr, nullptr, userFile.c_str());
    // Must come after the fill, which writes a valid path to the same key.
    if (rows[r].untrustedPreset) Put(userFile, printerSection, u"PresetList0", u"C:\\elsewhere\\p.zst");
    // Without this, a file saved by an earlier row would satisfy the last check of this one.
    DeleteFileW((dataDir + u"\\office.zst").c_str());
    // The result reports the saving of the settings file, so it stays TRUE although no package is
    // made.
    EXPECT_EQ(TRUE, ScenarioSaveWithPackage(printer, context, saved.c_str())) << rows[r].what;
    EXPECT_FALSE(Exists(packageDir)) << rows[r].what;
    EXPECT_FALSE(Exists(dataDir + u"\\office.lst")) << rows[r].what;
    // The settings file itself is saved all the same.
    EXPECT_TRUE(Exists(saved)) << rows[r].what;
    // Drops the preset and quality entries of this row, 37 of them in the first, so that the next
    // starts from its own lists.
    WritePrivateProfileStringW(printerSection.c_str(), nullptr, nullptr, userFile.c_str());
  }
}

TEST_F(SettingsPackageTest, DeleteActsOnlyOnPackageFolders) {
  FillUserLists(1, 1);
  ASSERT_EQ(TRUE, ScenarioSaveWithPackage(printer, context, saved.c_str()));
  const std::u16string list = dataDir + u"\\office.lst";
  const std::u16string package = packageDir + u"\\ZLZ81BR1.zsb";
  ASSERT_TRUE(Exists(package));

  // A folder the list must never reach, holding a file named like a package.
  const std::u16string outside = dataDir + u"\\keep";
  CreateDirectoryW(outside.c_str(), nullptr);
  // Writing a key is what creates this file. It bears the real package's name, so the name alone
  // cannot tell the two apart.
  Put(outside + u"\\ZLZ81BR1.zsb", u"x", u"y", u"z");
  const std::u16string deeper = packageDir + u"\\inner";

  struct Row {
    std::u16string defaultZst;
    bool packageRemoved;
  };
  // The only row that removes the package is last, because the others check that the folder is
  // still there. They cover a matching name in another folder, a path that leaves zept through ..,
  // a wrong file name in the right folder, a folder one level too deep, and no path at all.
  const Row rows[] = {
      {outside + u"\\ZLZ81BR1.zsb", false},
      {dataDir + u"\\zept\\..\\keep\\ZLZ81BR1.zsb", false},
      {packageDir + u"\\office.zst", false},
      {deeper + u"\\ZLZ81BR1.zsb", false},
      {u"", false},
      {package, true},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    // A null value removes the key, which is how the empty row is set up. Each pass deletes the
    // list file, so from the second row on this write no longer finds the one the export made.
    ASSERT_TRUE(IniSetString(u"ScenarioInstallData", u"DefaultZst",
                             rows[r].defaultZst.empty() ? nullptr : rows[r].defaultZst.c_str(), list.c_str()))
        << "row " << r;
    // DeleteFileW refuses a read-only file, so the list goes away only if the deletion clears the
    // attribute first.
    SetFileAttributesW(list.c_str(), FILE_ATTRIBUTE_READONLY);
    // Leaving a folder alone is not a failure: the call succeeds and the list file goes in every
    // row, whether or not the package does.
    EXPECT_TRUE(ScenarioDeletePackage(saved.c_str(), context)) << "row " << r;
    EXPECT_FALSE(Exists(list)) << "row " << r;
    EXPECT_EQ(!rows[r].packageRemoved, Exists(packageDir)) << "row " << r;
    EXPECT_TRUE(Exists(outside + u"\\ZLZ81BR1.zsb")) << "row " << r;
  }
  // Without a list file there is nothing to do.
  EXPECT_TRUE(ScenarioDeletePackage(saved.c_str(), context));
}

TEST(SettingsPackageFiles, RemoveFolderOf) {
  // A bare file name has no folder part to remove, so the call must refuse it, just as it refuses
  // a null path.
  EXPECT_FALSE(FileRemoveFolderOf(u"nofolder.zsb"));
  EXPECT_FALSE(FileRemoveFolderOf(nullptr));
}

}  // namespace

}  // namespace test_storage_settings_package
