// Import of the factory settings file into a settings file: the free-size and watermark lists
// with the language keys (only into a missing or outdated target), the version, the batch file's
// free sizes with the factory file's marker, and the colour-matching entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <windows.h>
#include "core/items/feature_dispatch.h"
#include "core/items/notify_records.h"
#include "storage/factory_import.h"
#include "storage/free_sizes.h"
#include "tests/storage/storage_test_support.h"

namespace test_storage_factory_import {

namespace {

using storagetest::Wide;
using zepttest::Narrow;

constexpr char16_t kTarget[] = u"C:\\Windows\\target.ini";
// The write time BatchFreeSizes stamps on the factory file before the import. It lies in the past,
// low half first, so a marker write that let the time move would compare as different.
const FILETIME kOldTime = {0x12345678, 0x01c00000};

// One import notification as the recorder heard it. The paths are kept as narrow strings of their
// own, so a test can compare them after the import call has returned.
struct ImportSeen {
  std::string source, target;
  ULONGLONG mode;
};
// Global because the handler is a plain function with no access to the fixture. It outlives a
// single test, so SetUp clears it, and the table test clears it again for each row.
std::vector<ImportSeen> g_imports;
// Notifications with other codes are ignored, so the size of g_imports counts list imports alone.
// The 0 is returned in either case.
INT RecordImport(DriverContext *, DWORD code, void *record, void *) {
  if (code == FEATURE_NOTIFY_IMPORT_LISTS) {
    auto *r = (NotifyImportLists *)record;
    g_imports.push_back({Narrow(r->sourcePath), Narrow(r->targetPath), r->mode});
  }
  return 0;
}

// Replaces the context's feature handlers with the recorder, so a test can check both what reached
// the target file and which notification was sent on the way.
class FactoryImportTest : public storagetest::StorageContextTest {
 protected:
  void SetUp() override {
    StorageContextTest::SetUp();
    static const FeatureHandlerSet kRecorder[] = {{0, nullptr, nullptr, nullptr, RecordImport}};
    // The existing handlers are freed first and a set with the recorder as its single row takes
    // their place.
    FeatureHandlersFree(context);
    ASSERT_EQ(FeatureHandlersCreateFrom(context, kRecorder, 1), (DWORD)ERROR_SUCCESS);
    g_imports.clear();
    // The tests append file names to this directly, without adding a separator of their own.
    driverDir = PathGetDriverDir(context);
  }
  std::string Value(const std::u16string &file, const std::string &section, const std::string &key) {
    const auto keys = FileSection(file, section);
    return keys.count(key) ? keys.at(key) : "<none>";
  }
  // Writes two free sizes and one stamp, with deliberate gaps: no length for either size, no
  // "bIsBIDISupportForZEPTFont", no key 1098 in the stamp, and a "ZstVersion" in FreeSize0 but not
  // in FreeSize1. The list test checks how such gaps arrive in the target.
  void WriteFactory() {
    WriteHost(factoryFile, "[" + lang + "]\r\nFreeSizeCount=2\r\nStampCount=1\r\nZstVersion=322\r\n" +
                               "bIsBIDISupportForZEPTModel=1\r\n" +
                               "[FreeSize0" + lang + "]\r\nZstVersion=322\r\n" + Key(ITEM_FREE_SIZE_NAME) + "=A\r\n" +
                               Key(ITEM_FREE_SIZE_WIDTH) + "=100\r\n" +
                               "[FreeSize1" + lang + "]\r\n" + Key(ITEM_FREE_SIZE_NAME) + "=B\r\n" +
                               "[Stamp0" + lang + "]\r\n" + Key(117) + "=1\r\n" + Key(929) + "=Top\r\n");
  }
  std::u16string driverDir;
};

// A missing or outdated target takes the lists and the language keys (each list item's key,
// also when empty; a section's "ZstVersion" only when set); a current one only hears the
// notification.
TEST_F(FactoryImportTest, ListsIntoMissingOrOutdatedTargets) {
  // The factory file has version 322. A target at 321 counts as current, one at 211 as outdated,
  // and a target without "ZstVersion" is handled like a missing file. The expected mode is 1 where
  // the lists are skipped and 0 where they are imported.
  static const struct {
    const char *target;  // null: no target file
    ULONGLONG mode;
    bool imported;
  } rows[] = {
      {nullptr, 0, true},
      {"ZstVersion=322\r\n", 1, false},
      {"ZstVersion=321\r\n", 1, false},  // the same major version
      {"ZstVersion=211\r\n", 0, true},
      {"Other=1\r\n", 0, true},
  };
  WriteFactory();
  for (size_t r = 0; r < std::size(rows); r++) {
    // Lists left by the row before would make a skipped import look like a performed one.
    DeleteFileW(kTarget);
    if (rows[r].target) WriteHost(kTarget, "[" + lang + "]\r\n" + rows[r].target);
    g_imports.clear();
    EXPECT_TRUE(FactoryImportLists(kTarget, factoryFile.c_str(), context)) << "row " << r;
    // The notification is expected once even when the lists are skipped. This is an ASSERT because
    // the next lines index the first element.
    ASSERT_EQ(g_imports.size(), 1u) << "row " << r;
    EXPECT_EQ(g_imports[0].mode, rows[r].mode) << "row " << r;
    EXPECT_EQ(g_imports[0].source, Narrow(factoryFile)) << "row " << r;
    EXPECT_EQ(g_imports[0].target, Narrow(kTarget)) << "row " << r;
    const std::string fs0 = "FreeSize0" + lang, fs1 = "FreeSize1" + lang, st0 = "Stamp0" + lang;
    if (!rows[r].imported) {
      // The target's own section was written by the row, so the absence of FreeSize0 is what shows
      // that no list was copied.
      EXPECT_TRUE(FileSection(kTarget, fs0).empty()) << "row " << r;
      continue;
    }
    EXPECT_EQ(Value(kTarget, lang, "FreeSizeCount"), "2") << "row " << r;
    EXPECT_EQ(Value(kTarget, lang, "StampCount"), "1") << "row " << r;
    EXPECT_EQ(Value(kTarget, lang, "ZstVersion"), "322") << "row " << r;
    EXPECT_EQ(Value(kTarget, lang, "bIsBIDISupportForZEPTModel"), "1") << "row " << r;
    // The factory file lacks this key, yet it arrives as an empty value instead of staying absent.
    EXPECT_EQ(Value(kTarget, lang, "bIsBIDISupportForZEPTFont"), "") << "row " << r;
    EXPECT_EQ(Value(kTarget, fs0, "ZstVersion"), "322") << "row " << r;
    EXPECT_EQ(Value(kTarget, fs0, Key(ITEM_FREE_SIZE_NAME)), "A") << "row " << r;
    EXPECT_EQ(Value(kTarget, fs0, Key(ITEM_FREE_SIZE_WIDTH)), "100") << "row " << r;
    EXPECT_EQ(Value(kTarget, fs0, Key(ITEM_FREE_SIZE_LENGTH)), "") << "row " << r;
    EXPECT_EQ(Value(kTarget, fs1, "ZstVersion"), "<none>") << "row " << r;
    EXPECT_EQ(Value(kTarget, fs1, Key(ITEM_FREE_SIZE_NAME)), "B") << "row " << r;
    EXPECT_EQ(Value(kTarget, st0, Key(929)), "Top") << "row " << r;
    EXPECT_EQ(Value(kTarget, st0, Key(1098)), "") << "row " << r;
  }
}

// A value is copied whole or not at all; counts past the lists' bounds stop at the bounds.
TEST_F(FactoryImportTest, LongValuesAndCountsStayBounded) {
  // The longest value still copied is two characters shorter than FACTORY_VALUE_CHARS; one
  // character more and it is dropped.
  static const struct {
    size_t length;
    bool copied;
  } rows[] = {{1000, true}, {FACTORY_VALUE_CHARS - 2, true}, {FACTORY_VALUE_CHARS - 1, false}, {5000, false}};
  for (size_t r = 0; r < std::size(rows); r++) {
    const std::string text(rows[r].length, 'x');
    // The count claims 500 sizes although one section exists, so the bound has to come from the
    // import and not from the file.
    WriteHost(factoryFile, "[" + lang + "]\r\nFreeSizeCount=500\r\nZstVersion=322\r\n[FreeSize0" + lang + "]\r\n" +
                               Key(ITEM_FREE_SIZE_NAME) + "=" + text + "\r\n");
    DeleteFileW(kTarget);
    EXPECT_TRUE(FactoryImportLists(kTarget, factoryFile.c_str(), context)) << "row " << r;
    // A refused value leaves no key at all, neither a shortened text nor an empty one.
    EXPECT_EQ(Value(kTarget, "FreeSize0" + lang, Key(ITEM_FREE_SIZE_NAME)), rows[r].copied ? text : "<none>")
        << "row " << r;
    // The stored count is the bounded one, 10, so the valid indexes are 0 to 9 and FreeSize10 is
    // the first that must not appear.
    EXPECT_EQ(Value(kTarget, lang, "FreeSizeCount"), "10") << "row " << r;
    EXPECT_TRUE(FileSection(kTarget, "FreeSize10" + lang).empty()) << "row " << r;
  }
  EXPECT_FALSE(FactoryImportLists(nullptr, factoryFile.c_str(), context));
  EXPECT_FALSE(FactoryImportLists(kTarget, factoryFile.c_str(), nullptr));
}

TEST_F(FactoryImportTest, VersionOnly) {
  WriteFactory();
  // At version 100 this target would be outdated for a list import, so the missing FreeSize0 below
  // shows that the version was updated without the lists.
  WriteHost(kTarget, "[" + lang + "]\r\nZstVersion=100\r\nKeep=1\r\n");
  EXPECT_TRUE(FactoryImportVersion(kTarget, factoryFile.c_str(), context));
  EXPECT_EQ(Value(kTarget, lang, "ZstVersion"), "322");
  EXPECT_EQ(Value(kTarget, lang, "Keep"), "1");
  EXPECT_TRUE(FileSection(kTarget, "FreeSize0" + lang).empty());
  EXPECT_TRUE(g_imports.empty());
}

// The batch file's free-size keys that hold a value reach the target; the factory file is
// marked with its time kept. A "DefaultZst" that is not a canonical local path copies nothing.
TEST_F(FactoryImportTest, BatchFreeSizes) {
  // The found flag is both the expected return value and whether the batch file's values arrive in
  // the target.
  static const struct {
    const char *defaultZst;
    BOOL found;
  } rows[] = {{"batch.zst", TRUE}, {"..\\..\\batch.zst", FALSE}, {"", FALSE}};
  // FreeSize0 has an empty length, which must not overwrite the target's. FreeSize2 lies past the
  // factory file's FreeSizeCount of 2, so its name must not be copied.
  WriteHost(driverDir + u"batch.zst", "[FreeSize0" + lang + "]\r\n" + Key(ITEM_FREE_SIZE_WIDTH) + "=5000\r\n" +
                                          Key(ITEM_FREE_SIZE_LENGTH) + "=\r\n[FreeSize1" + lang + "]\r\n" +
                                          Key(ITEM_FREE_SIZE_NAME) + "=X\r\n[FreeSize2" + lang + "]\r\n" +
                                          Key(ITEM_FREE_SIZE_NAME) + "=Past\r\n");
  for (size_t r = 0; r < std::size(rows); r++) {
    // Written anew for each row, so the marker checked below comes from this row's import.
    WriteHost(factoryFile, "[" + lang + "]\r\nFreeSizeCount=2\r\nDefaultZst=" + rows[r].defaultZst + "\r\n");
    HANDLE h = CreateFileW(factoryFile.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    ASSERT_TRUE(SetFileTime(h, nullptr, nullptr, &kOldTime));
    // The handle was opened without sharing, so it has to be closed before the import can open the
    // factory file.
    CloseHandle(h);
    // The length 777 is set beforehand to show that an empty batch value leaves an existing one
    // alone.
    WriteHost(kTarget, "[FreeSize0" + lang + "]\r\n" + Key(ITEM_FREE_SIZE_LENGTH) + "=777\r\n");

    EXPECT_EQ(FactoryImportBatchFreeSizes(kTarget, factoryFile.c_str(), context), rows[r].found) << "row " << r;
    const std::string fs0 = "FreeSize0" + lang, fs1 = "FreeSize1" + lang;
    EXPECT_EQ(Value(kTarget, fs0, Key(ITEM_FREE_SIZE_WIDTH)), rows[r].found ? "5000" : "<none>") << "row " << r;
    EXPECT_EQ(Value(kTarget, fs0, Key(ITEM_FREE_SIZE_LENGTH)), "777") << "row " << r;
    EXPECT_EQ(Value(kTarget, fs1, Key(ITEM_FREE_SIZE_NAME)), rows[r].found ? "X" : "<none>") << "row " << r;
    EXPECT_TRUE(FileSection(kTarget, "FreeSize2" + lang).empty()) << "row " << r;
    // The marker is expected in the rows that return FALSE too, so it records that the step ran,
    // not that sizes were found.
    EXPECT_EQ(Value(factoryFile, "BatchInstallDone", "BatchInstallDone"), "1") << "row " << r;
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    ASSERT_TRUE(GetFileAttributesExW(factoryFile.c_str(), GetFileExInfoStandard, &data)) << "row " << r;
    EXPECT_EQ(CompareFileTime(&data.ftLastWriteTime, &kOldTime), 0) << "row " << r;
  }
}

// The build does not import colour-matching entries; the import itself appends the default
// file's entries after the target's, up to 16, with the profile paths in the driver directory.
TEST_F(FactoryImportTest, ColorMatching) {
  const std::u16string defaults = driverDir + u"defs.zst";
  std::string text = "[" + lang + "]\r\nCmmCount=3\r\n";
  for (int k = 0; k < 3; k++)
    text += "[ColorMatching" + std::to_string(k) + lang + "]\r\nzdmColorMatchingMode=" + std::to_string(200 + k) +
            "\r\nwdmColorProfilePath=prof" + std::to_string(k) + ".icm\r\n";
  WriteHost(defaults, text);
  // With 14 entries counted and a limit of 16, two of the three defaults fit: entry 0 goes to
  // index 14, entry 1 to 15, and entry 2 is dropped.
  WriteHost(kTarget, "[" + lang + "]\r\nCmmCount=14\r\n");
  // This call must return FALSE and leave the count at 14; the append below relies on that
  // starting value.
  EXPECT_FALSE(FactoryImportColorMatching(kTarget, defaults.c_str(), context));
  EXPECT_EQ(Value(kTarget, lang, "CmmCount"), "14");

  EXPECT_TRUE(FactoryImportColorMatchingFrom(kTarget, defaults.c_str(), context));
  EXPECT_EQ(Value(kTarget, lang, "CmmCount"), "16");
  static const struct {
    int index;
    const char *mode;
    const char *file;  // null: no entry
  } rows[] = {{14, "200", "prof0.icm"}, {15, "201", "prof1.icm"}, {16, nullptr, nullptr}};
  for (size_t r = 0; r < std::size(rows); r++) {
    const std::string section = "ColorMatching" + std::to_string(rows[r].index) + lang;
    if (!rows[r].mode) {
      EXPECT_TRUE(FileSection(kTarget, section).empty()) << "row " << r;
      continue;
    }
    EXPECT_EQ(Value(kTarget, section, "zdmColorMatchingMode"), rows[r].mode) << "row " << r;
    // The defaults name the profile by its bare file name; the target receives it with the driver
    // directory in front.
    EXPECT_EQ(Value(kTarget, section, "wdmColorProfilePath"), Narrow(driverDir) + rows[r].file) << "row " << r;
  }
}

}  // namespace

}  // namespace test_storage_factory_import
