// Install-time application: the data-directory and spool-directory keys of the factory settings
// file and the install ini (consumed with the file's time kept), the companion files copied from
// the driver directory, a whole-settings file's install subset with its free sizes and
// watermarks, the default files put into place, the printer-level items written back into the
// default settings file, the batch-settings test, and the chapter limits and deferred load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <windows.h>
#include <winspool.h>
#include "core/context/driver_names.h"
#include "core/devmode/environment.h"
#include "core/items/feature_dispatch.h"
#include "core/items/notify_records.h"
#include "core/system/data_dirs.h"
#include "core/system/ini.h"
#include "storage/default_presets.h"
#include "storage/free_sizes.h"
#include "storage/data_dirs.h"
#include "storage/install_apply.h"
#include "storage/printer_data.h"
#include "storage/settings_file.h"
#include "storage/stamps.h"
#include "storage/user_lists_upgrade.h"
#include "tests/storage/storage_test_support.h"

namespace test_storage_install_apply {

namespace {

using storagetest::Wide;
using zepttest::Narrow;

constexpr WORD kUiModeChange = 36, kWmKind = 117, kWmId = 118, kWmChar = 929, kPrinterMemory = 10012,
               kLogCodeUse = 10002, kChapterMax = 994, kChapterTrayMax = 995;
constexpr char16_t kIni[] = u"C:\\Windows\\System32\\ZEPT.ini";
const FILETIME kOldTime = {0x12345678, 0x01c00000};

class InstallApplyTest : public storagetest::StorageContextTest {
 protected:
  void SetUp() override {
    StorageContextTest::SetUp();
    section = Narrow(PrnGetPrinterName(context));
    driverDir = PathGetDriverDir(context);
  }
  void SetOldTime(const char16_t *path) {
    HANDLE h = CreateFileW(path, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    ASSERT_TRUE(SetFileTime(h, nullptr, nullptr, &kOldTime));
    CloseHandle(h);
  }
  bool HasOldTime(const char16_t *path) {
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    return GetFileAttributesExW(path, GetFileExInfoStandard, &data) &&
           CompareFileTime(&data.ftLastWriteTime, &kOldTime) == 0;
  }
  static bool Exists(const std::u16string &path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }
  static std::string Registry(const char16_t *name) {
    WCHAR value[MAX_PATH] = {};
    if (!RegGetDriverValue(name, value, sizeof value)) return "<none>";
    return Narrow(value);
  }
  static std::string PrinterData(HANDLE printer, const char16_t *name) {
    WCHAR value[MAX_PATH] = {};
    if (!PrnGetData(printer, value, sizeof value, name)) return "<none>";
    return Narrow(value);
  }
  // The printer's section of a settings file made of `keys` lines.
  std::string PrinterSection(const std::string &keys) { return "[" + section + "]\r\n" + keys; }

  std::string section;
  std::u16string driverDir;
};

// ---- Data and spool directories ----

// "ZEPTDirectory": an existing local folder (after the "%SYSTEMDRIVE%" and "%SYSTEMROOT%"
// prefixes) becomes the registry value with "\_zept"; an empty value empties it; a missing or
// unusable folder leaves it. The key is consumed in every case and the file's time kept.
TEST_F(InstallApplyTest, DataDirectoryKeys) {
  ASSERT_TRUE(CreateDirectoryW(u"C:\\Data", nullptr));
  ASSERT_TRUE(CreateDirectoryW(u"C:\\Windows\\Zd", nullptr));
  static const struct {
    const char *value;     // null: no key
    const char *registry;  // afterwards ("C:\Old\_zept" before)
  } rows[] = {
      {"%SYSTEMDRIVE%\\Data", "C:\\Data\\_zept"},
      {"%systemdrive%\\Data\\", "C:\\Data\\_zept"},
      {"%SystemRoot%\\Zd", "C:\\Windows\\Zd\\_zept"},
      {"C:\\Data", "C:\\Data\\_zept"},
      {"", ""},  // 4
      {"C:\\Missing", "C:\\Old\\_zept"},
      {"C:\\Windows\\..\\Data", "C:\\Old\\_zept"},
      {"\\\\server\\share", "C:\\Old\\_zept"},
      {"Data", "C:\\Old\\_zept"},
      {"*", "C:\\Old\\_zept"},  // 9
      {nullptr, "C:\\Old\\_zept"},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    ASSERT_TRUE(RegSetDriverValue(DATA_DIR_REGISTRY_VALUE, u"C:\\Old\\_zept", 26)) << "row " << r;
    std::string text = "[" + section + "]\r\nOther=1\r\n";
    if (rows[r].value) text += std::string("ZEPTDirectory=") + rows[r].value + "\r\n";
    WriteHost(kIni, text);
    SetOldTime(kIni);
    EXPECT_TRUE(InstallApplyDataDirectory(printer, PrnGetPrinterName(context), kIni)) << "row " << r;
    EXPECT_EQ(Registry(DATA_DIR_REGISTRY_VALUE), rows[r].registry) << "row " << r;
    const auto keys = FileSection(kIni, section);
    EXPECT_EQ(keys.count("ZEPTDirectory"), 0u) << "row " << r;
    EXPECT_EQ(keys.count("Other"), 1u) << "row " << r;
    EXPECT_TRUE(HasOldTime(kIni)) << "row " << r;
  }
}

// The factory settings file first, the install ini second: the install ini's folder wins, a
// missing one leaves the factory's; both files' keys are consumed.
TEST_F(InstallApplyTest, TheInstallIniWinsOverTheFactoryFile) {
  ASSERT_TRUE(CreateDirectoryW(u"C:\\Data", nullptr));
  ASSERT_TRUE(CreateDirectoryW(u"C:\\Windows\\Zd", nullptr));
  static const struct {
    const char *factory, *ini;  // null: no key
    const char *registry;
  } rows[] = {
      {"C:\\Data", "C:\\Windows\\Zd", "C:\\Windows\\Zd\\_zept"},
      {"C:\\Data", nullptr, "C:\\Data\\_zept"},
      {"C:\\Data", "C:\\Missing", "C:\\Data\\_zept"},
      {nullptr, "", ""},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    ASSERT_TRUE(RegSetDriverValue(DATA_DIR_REGISTRY_VALUE, u"C:\\Old\\_zept", 26)) << "row " << r;
    const std::u16string files[2] = {factoryFile, kIni};
    const char *values[2] = {rows[r].factory, rows[r].ini};
    for (int f = 0; f < 2; f++)
      WriteHost(files[f], PrinterSection(values[f] ? std::string("ZEPTDirectory=") + values[f] + "\r\n" : ""));
    // In the printer initialisation's order.
    EXPECT_EQ(InstallApplyFactoryDataDirectory(printer, PrnGetPrinterName(context), context), 1u) << "row " << r;
    EXPECT_EQ(InstallApplyIniDataDirectory(printer, PrnGetPrinterName(context)), 1u) << "row " << r;
    EXPECT_EQ(Registry(DATA_DIR_REGISTRY_VALUE), rows[r].registry) << "row " << r;
    for (int f = 0; f < 2; f++) EXPECT_TRUE(FileSection(files[f], section).empty()) << "row " << r << " file " << f;
  }
}

// "ZEPTDirectoryClient" goes unexpanded into the printer data of a local printer only, and is
// consumed for every printer; the install ini's form and the factory file's form both apply.
TEST_F(InstallApplyTest, ClientDirectoryAndTheTwoFiles) {
  HANDLE client = Open(prntest::kClientPrinter);
  static const struct {
    bool clientPrinter;
    bool factory;  // the factory settings file rather than the install ini
    const char *value;
    const char *data;  // printer data afterwards
  } rows[] = {
      {false, false, "%SYSTEMDRIVE%\\Clients", "%SYSTEMDRIVE%\\Clients"},
      {false, true, "D:\\Shared", "D:\\Shared"},
      {false, false, "*", "<none>"},
      {false, false, "", "<none>"},
      {true, false, "D:\\Shared", "<none>"},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    HANDLE target = rows[r].clientPrinter ? client : printer;
    PrnDeleteData(target, DATA_DIR_CLIENT_VALUE);
    const std::u16string file = rows[r].factory ? factoryFile : std::u16string(kIni);
    const std::string name = rows[r].clientPrinter ? Narrow(prntest::kClientPrinter) : section;
    WriteHost(file, "[" + name + "]\r\nZEPTDirectoryClient=" + rows[r].value + "\r\n");
    if (rows[r].factory)
      EXPECT_EQ(InstallApplyFactoryDataDirectory(target, Wide(name).c_str(), context), 1u) << "row " << r;
    else
      EXPECT_EQ(InstallApplyIniDataDirectory(target, Wide(name).c_str()), 1u) << "row " << r;
    EXPECT_EQ(PrinterData(target, DATA_DIR_CLIENT_VALUE), rows[r].data) << "row " << r;
    EXPECT_EQ(FileSection(file, name).count("ZEPTDirectoryClient"), 0u) << "row " << r;
  }
  ClosePrinter(client);
  // Without the file nothing is created.
  DeleteFileW(kIni);
  EXPECT_EQ(InstallApplyIniDataDirectory(printer, PrnGetPrinterName(context)), 1u);
  EXPECT_FALSE(Exists(kIni));
}

// "SpoolDirectory" with "SpoolDirectoryAll" exactly "ON" goes into the registry for every
// printer, otherwise into this printer's data; an empty folder with "ON" empties the registry
// value; a missing folder changes nothing. Both keys are consumed with the file's time kept.
TEST_F(InstallApplyTest, SpoolDirectoryKeys) {
  ASSERT_TRUE(CreateDirectoryW(u"C:\\Spool", nullptr));
  static const struct {
    const char *folder;  // null: no key
    const char *all;     // null: no key
    const char *registry;
    const char *data;
  } rows[] = {
      {"%SYSTEMDRIVE%\\Spool", "ON", "C:\\Spool", "<none>"},
      {"C:\\Spool", "on", "C:\\Before", "C:\\Spool"},
      {"C:\\Spool", nullptr, "C:\\Before", "C:\\Spool"},
      {"", "ON", "", "<none>"},
      {"", "OFF", "C:\\Before", "<none>"},  // 4
      {"C:\\Nowhere", "ON", "C:\\Before", "<none>"},
      {"*", "ON", "C:\\Before", "<none>"},
      {nullptr, "ON", "C:\\Before", "<none>"},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    ASSERT_TRUE(RegSetDriverValue(INSTALL_VALUE_SPOOL_DIR, u"C:\\Before", 20)) << "row " << r;
    PrnDeleteData(printer, INSTALL_VALUE_SPOOL_DIR);
    std::string text = "[" + section + "]\r\n";
    if (rows[r].folder) text += std::string("SpoolDirectory=") + rows[r].folder + "\r\n";
    if (rows[r].all) text += std::string("SpoolDirectoryAll=") + rows[r].all + "\r\n";
    WriteHost(kIni, text);
    SetOldTime(kIni);
    EXPECT_EQ(InstallApplySpoolDirectory(kIni, PrnGetPrinterName(context), context), 1u) << "row " << r;
    EXPECT_EQ(Registry(INSTALL_VALUE_SPOOL_DIR), rows[r].registry) << "row " << r;
    EXPECT_EQ(PrinterData(printer, INSTALL_VALUE_SPOOL_DIR), rows[r].data) << "row " << r;
    EXPECT_TRUE(FileSection(kIni, section).empty()) << "row " << r;
    EXPECT_TRUE(HasOldTime(kIni)) << "row " << r;
  }
}

// ---- Companion files ----

// Each listed name is a plain file of the driver directory copied to the name expanded against
// the system directory when the destination is missing or older; names that are no plain file
// name or do not expand to a canonical local path are skipped.
TEST_F(InstallApplyTest, CompanionFilesFromTheDriverDirectory) {
  for (const char16_t *name : {u"comp.dll", u"win.dat", u"up.dat", u"evil.dat", u"keep.dat"})
    WriteHost(driverDir + name, "driver " + Narrow(name));
  WriteHost(u"C:\\Windows\\System32\\keep.dat", "newer");  // written after the driver's copy
  static const struct {
    const char *entry;
    const char16_t *destination;  // null: nothing may be written
    const char *content;
  } rows[] = {
      {"comp.dll", u"C:\\Windows\\System32\\comp.dll", "driver comp.dll"},
      {"%windir%\\win.dat", u"C:\\Windows\\win.dat", "driver win.dat"},
      {"..\\up.dat", u"C:\\Windows\\up.dat", "driver up.dat"},
      {"keep.dat", u"C:\\Windows\\System32\\keep.dat", "newer"},
      {"..\\..\\..\\..\\evil.dat", nullptr, ""},  // 4
      {"C:\\Windows\\..\\evil.dat", nullptr, ""},
      {"evil.dat:stream", nullptr, ""},
      {"%windir%\\sub\\..\\..\\evil.dat", nullptr, ""},
  };
  std::string list = "[" + lang + "]\r\nNumInstallfiles=" + std::to_string(std::size(rows)) + "\r\n";
  for (size_t r = 0; r < std::size(rows); r++)
    list += "Installfiles" + std::to_string(r + 1) + "=" + rows[r].entry + "\r\n";
  WriteHost(factoryFile, list);
  EXPECT_EQ(InstallCopyInstallFiles(factoryFile.c_str(), Wide(lang).c_str(), context), 1u);
  for (size_t r = 0; r < std::size(rows); r++) {
    if (!rows[r].destination) continue;
    EXPECT_EQ(HostText(rows[r].destination), rows[r].content) << "row " << r;
  }
  for (const char16_t *nowhere : {u"C:\\evil.dat", u"C:\\Windows\\evil.dat", u"C:\\Windows\\System32\\evil.dat"})
    EXPECT_FALSE(Exists(nowhere)) << Narrow(nowhere);

  // A count of 0 copies nothing.
  DeleteFileW(u"C:\\Windows\\System32\\comp.dll");
  WriteHost(factoryFile, "[" + lang + "]\r\nNumInstallfiles=0\r\nInstallfiles1=comp.dll\r\n");
  EXPECT_EQ(InstallCopyInstallFiles(factoryFile.c_str(), Wide(lang).c_str(), context), 1u);
  EXPECT_FALSE(Exists(u"C:\\Windows\\System32\\comp.dll"));
}

// The default files: the factory file's "DefaultZst" lists default presets that are copied into
// the data directory; a "DefaultZst" that is not a canonical local path installs nothing.
TEST_F(InstallApplyTest, DefaultFilesOfTheFactoryDefaultZst) {
  WriteHost(driverDir + u"a.zsd", "[" + lang + "]\r\nsetname=Alpha\r\n");
  WriteHost(driverDir + u"defs.zst", "[" + lang + "]\r\nNumDeficonfiles=1\r\nDeficonfiles1=a.zsd\r\n");
  static const struct {
    const char *defaultZst;
    bool copied;
  } rows[] = {
      {"defs.zst", true},
      {"..\\3\\defs.zst", false},
      {"\\\\server\\share\\defs.zst", false},
      {"", false},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    DeleteFileW((dataDir + u"\\a.zsr").c_str());
    WriteHost(factoryFile, "[" + lang + "]\r\nDefaultZst=" + rows[r].defaultZst + "\r\n");
    EXPECT_EQ(InstallApplyDefaultFiles(context, 0), 1u) << "row " << r;
    EXPECT_EQ(Exists(dataDir + u"\\a.zsr"), rows[r].copied) << "row " << r;
  }
}

// ---- A whole-settings file into the user's lists ----

TEST_F(InstallApplyTest, SettingsFileFreeSizesAndWatermarks) {
  const std::u16string file = u"C:\\Windows\\batch.zst";
  const std::string freeWidth = Key(ITEM_FREE_SIZE_WIDTH), freeName = Key(ITEM_FREE_SIZE_NAME);
  std::string text = "[" + lang + "]\r\n" + Key(kUiModeChange) + "=1\r\n" + Key(kPrinterMemory) + "=64\r\n" +
                     Key(kLogCodeUse) + "=1\r\nFreeSizeCount=12\r\nStampCount=2\r\n";
  // Sizes 0-11 whole but size 3, which lacks its tray.
  for (int n = 0; n < 12; n++) {
    text += "[FreeSize" + std::to_string(n) + lang + "]\r\n" + freeName + "=Size" + std::to_string(n) + "\r\n" +
            freeWidth + "=" + std::to_string(5000 + n) + "\r\n" + Key(ITEM_FREE_SIZE_LENGTH) + "=7000\r\n" +
            Key(ITEM_FREE_SIZE_ORIENT) + "=1\r\n";
    if (n != 3) text += Key(ITEM_FREE_SIZE_TRAY) + "=4\r\n";
  }
  WriteHost(userFile, "[FreeSize3" + lang + "]\r\n" + freeName + "=Mine\r\n");
  for (int n = 0; n < 2; n++)
    text += "[Stamp" + std::to_string(n) + lang + "]\r\n" + Key(kWmKind) + "=1\r\n" + Key(kWmChar) + "=Mark" +
            std::to_string(n) + "\r\n";
  WriteHost(file, text);
  Set(kLogCodeUse, 0);
  Set(kWmId, 7);

  EXPECT_EQ(InstallLoadSettingsFile(file.c_str(), Wide(lang).c_str(), context), 1u);
  EXPECT_EQ(Get(kPrinterMemory), 64u);
  EXPECT_EQ(Get(kLogCodeUse), 0u);  // the user-code items are left out
  EXPECT_EQ(DevmodeGetEnvPresentUIMode(context), 1);

  EXPECT_EQ(InstallLoadFreeSizes(file.c_str(), Wide(lang).c_str(), context), 1u);
  for (int n = 0; n < 10; n++) {
    const auto keys = FileSection(userFile, "FreeSize" + std::to_string(n) + lang);
    const bool whole = n != 3;  // the user's own size 3 stays
    EXPECT_EQ(keys.count(freeName) ? keys.at(freeName) : "<none>", whole ? "Size" + std::to_string(n) : "Mine")
        << "size " << n;
    EXPECT_EQ(keys.count(freeWidth) ? keys.at(freeWidth) : "<none>", whole ? std::to_string(5000 + n) : "<none>")
        << "size " << n;
  }
  EXPECT_TRUE(FileSection(userFile, "FreeSize10" + lang).empty());  // only ten sizes

  EXPECT_EQ(InstallLoadStamps(file.c_str(), Wide(lang).c_str(), context), 1u);
  EXPECT_EQ(StampGetCount(context), 2);
  for (int n = 0; n < 2; n++) {
    const auto keys = FileSection(userFile, "Stamp" + std::to_string(n) + lang);
    EXPECT_EQ(keys.count(Key(kWmChar)) ? keys.at(Key(kWmChar)) : "<none>", "Mark" + std::to_string(n)) << n;
  }
  EXPECT_EQ(Get(kWmId), 7u);
  // A user count above the file's stays.
  ASSERT_TRUE(StampSetCount(context, 5));
  EXPECT_EQ(InstallLoadStamps(file.c_str(), Wide(lang).c_str(), context), 1u);
  EXPECT_EQ(StampGetCount(context), 5);
}

// ---- Back into the default settings file ----

TEST_F(InstallApplyTest, PrinterItemsIntoTheDefaultSettingsFile) {
  WriteHost(factoryFile, "[" + lang + "]\r\nDefaultZst=defs.zst\r\n");
  WriteHost(driverDir + u"defs.zst", "[" + lang + "]\r\nNumDeficonfiles=0\r\n");
  Set(kPrinterMemory, 96);
  Set(kLogCodeUse, 1);
  EXPECT_EQ(InstallWriteDefaultZstItems(context), 1u);
  const auto keys = FileSection(driverDir + u"defs.zst", lang);
  for (const char *header : {"ZstVersion", "ZstMachine", "ZstLanguage", "ZstOSKind", "NumDeficonfiles"})
    EXPECT_EQ(keys.count(header), 1u) << header;
  EXPECT_EQ(keys.count(Key(kPrinterMemory)) ? keys.at(Key(kPrinterMemory)) : "<none>", "96");
  EXPECT_EQ(keys.count(Key(kLogCodeUse)), 0u);

  // A "DefaultZst" outside the canonical paths is never written.
  WriteHost(factoryFile, "[" + lang + "]\r\nDefaultZst=..\\..\\outside.zst\r\n");
  EXPECT_EQ(InstallWriteDefaultZstItems(context), 1u);
  EXPECT_FALSE(Exists(u"C:\\Windows\\System32\\spool\\drivers\\outside.zst"));
}

TEST_F(InstallApplyTest, BatchSettingsFileOfTheMachineFile) {
  WCHAR machineFile[MAX_PATH] = {};
  ASSERT_TRUE(PathGetDataFileOf(machineFile, 0, PATH_DATA_MACHINE, printer));
  PathCreateMachineDataDirOf(printer);
  static const struct {
    const char *keys;
    BOOL has;
  } rows[] = {{"BatchInstZst=C:\\b.zst\r\n", TRUE}, {"BatchInstZst=\r\n", FALSE}, {"", FALSE}};
  for (size_t r = 0; r < std::size(rows); r++) {
    WriteHost(machineFile, PrinterSection(rows[r].keys));
    EXPECT_EQ(InstallHasBatchSettingsFile(context), rows[r].has) << "row " << r;
  }
  EXPECT_FALSE(InstallHasBatchSettingsFile(nullptr));
}

// ---- Chapter limits and the deferred load ----

ULONGLONG g_deferredAnswer = 0;
int g_deferredCount = 0;
INT AnswerDeferredLoad(DriverContext *, DWORD code, void *record, void *) {
  if (code == FEATURE_NOTIFY_DEFERRED_LOAD) {
    g_deferredCount++;
    auto *load = (NotifyDeferredLoad *)record;
    EXPECT_EQ(load->value, 1u);
    load->value = g_deferredAnswer;
  }
  return 0;
}

TEST_F(InstallApplyTest, ChapterLimitsAndTheDeferredLoad) {
  // The limits are kept under the items' names; a missing key keeps the item's value, and a
  // number past 16 bits saturates.
  WriteHost(userFile, PrinterSection("wdmChapterMax=5\r\n"));
  Set(kChapterMax, 9);
  Set(kChapterTrayMax, 9);
  ChapterLoadLimits(context);
  EXPECT_EQ(Get(kChapterMax), 5u);
  EXPECT_EQ(Get(kChapterTrayMax), 9u);
  WriteHost(userFile, PrinterSection("wdmChapterMax=\r\nwdmChapterTrayMax=4294967299\r\n"));
  ChapterLoadLimits(context);
  EXPECT_EQ(Get(kChapterMax), 5u);
  EXPECT_EQ(Get(kChapterTrayMax), 0xFFFFu);

  static const FeatureHandlerSet kAnswer[] = {{0, nullptr, nullptr, nullptr, AnswerDeferredLoad}};
  FeatureHandlersFree(context);
  EXPECT_EQ(FeatureRequestDeferredLoad(context), 1u);  // no handler: the preset value
  ASSERT_EQ(FeatureHandlersCreateFrom(context, kAnswer, 1), (DWORD)ERROR_SUCCESS);
  static const ULONGLONG answers[] = {0, 7, 0x100000002ull};
  for (size_t r = 0; r < std::size(answers); r++) {
    g_deferredAnswer = answers[r];
    EXPECT_EQ(FeatureRequestDeferredLoad(context), (DWORD)(answers[r] & 0xffffffff)) << "row " << r;
  }
  // A whole-settings save asks for the deferred settings once before it writes; a list save
  // does not.
  static const struct {
    DWORD flags;
    int requests;
  } saves[] = {{0, 1}, {SETFILE_PRESET, 1}, {SETFILE_QUALITY, 0}, {SETFILE_WATERMARK, 0}};
  for (size_t r = 0; r < std::size(saves); r++) {
    g_deferredCount = 0;
    SetFileSave(printer, context, (dataDir + u"\\saved.zst").c_str(), saves[r].flags);
    EXPECT_EQ(g_deferredCount, saves[r].requests) << "save " << r;
  }
}

}  // namespace

}  // namespace test_storage_install_apply
