// Settings files: which items each flag word transfers, the header that ties a section to the
// model, language and version (and the conversion of an older minor version), the check of
// administrator-locked items, round trips of whole, preset, quality and device settings, the
// last-settings record, and that no password, key or shared user code ever reaches a file.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <windows.h>
#include <winspool.h>
#include "core/catalogue/item_lookup.h"
#include "core/context/context.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/system/paths.h"
#include "core/devmode/devmode_layout.h"
#include "core/devmode/public_fields.h"
#include "core/items/item_values.h"
#include "core/items/storage_services.h"
#include "storage/settings_file.h"
#include "storage/stamps.h"
#include "tests/core/ctx_context_support.h"
#include "tests/storage/storage_test_support.h"

namespace test_storage_settings_file {

namespace {

using ctxtest::ContextTest;
using storagetest::SectionKeys;
using prntest::kPrinter;
using zepttest::Narrow;

constexpr char16_t kFile[] = u"C:\\zept\\settings.zst";
constexpr char16_t kSecondPrinter[] = u"Zept Office 2";

constexpr WORD kOrientation = 7, kDefaultSource = 13, kPresetNo = 37, kNupPostKind = 91, kBrightness = 138,
               kLanguage = 169, kUserCode = 203, kJobPassword = 207, kStoredPassword = 208, kSavePassword = 610,
               kPrintAndSavePassword = 682, kInstallable = 530, kFreeSizeName = 915, kSrcFreeSizeName = 920,
               kWmChar = 929, kConvertVersion = 1020, kWmLinePitch = 1022, kAuthPassword = 1113,
               kAuthNetworkKey = 1114, kLockValue = 1201, kServerUse = 10001, kPrinterMemory = 10012,
               kDllUserCode = 10273, kAuthMode = 10354;
constexpr WORD kSelectNup = 56;
constexpr WORD kLockTray = 10419, kLockNupKind = 10421, kLockNupKindAll = 10422;

class SettingsFileTest : public ContextTest {
 protected:
  void SetUp() override {
    ContextTest::SetUp();
    CreateDirectoryW(u"C:\\zept", nullptr);
    printer = Open(kPrinter);
    context = Make(printer);
    ASSERT_NE(context, nullptr);
    WCHAR dir[MAX_PATH] = {};
    ASSERT_NE(0u, PathGetMachineDir(dir, MAX_PATH, context));
    CreateDirectoryW(dir, nullptr);
  }
  void TearDown() override {
    if (second) CtxFree(second, CTX_RELEASE_FREE);
    if (context) CtxFree(context, CTX_RELEASE_FREE);
    if (secondPrinter) ClosePrinter(secondPrinter);
    ClosePrinter(printer);
    ContextTest::TearDown();
  }
  static DriverContext *Make(HANDLE h) {
    DriverContext *c = CtxCreate(h, h, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
    EXPECT_NE(c, nullptr);
    EXPECT_NE(c ? c->devmode : nullptr, nullptr);
    return c && c->devmode ? c : nullptr;
  }
  // A second local printer of the same driver and its context.
  void MakeSecond() {
    PRINTER_INFO_2W pi = {};
    pi.pPrinterName = (LPWSTR)kSecondPrinter;
    pi.pPortName = (LPWSTR)u"LPT2:";
    pi.pDriverName = (LPWSTR)prntest::kDriver;
    pi.Attributes = PRINTER_ATTRIBUTE_LOCAL;
    HANDLE h = AddPrinterW(nullptr, 2, (LPBYTE)&pi);
    ASSERT_NE(nullptr, h) << GetLastError();
    ClosePrinter(h);
    secondPrinter = Open(kSecondPrinter);
    second = Make(secondPrinter);
    ASSERT_NE(second, nullptr);
  }
  std::string Name(WORD id) const {
    LPCWSTR name = ItemGetName(context, id);
    EXPECT_NE(name, nullptr) << "item " << id;
    return name ? Narrow(name) : std::string();
  }
  ULONGLONG Get(WORD id, DriverContext *c = nullptr) const { return ItemGetValueById(c ? c : context, id, nullptr); }
  void Set(WORD id, ULONGLONG v, DriverContext *c = nullptr) { ItemSetValueById(c ? c : context, id, v); }
  void SetText(WORD id, const char *text) {
    std::vector<char> field(ItemTypeGetSize(ItemFindById(context, id)->type), 0);
    memcpy(field.data(), text, strlen(text));
    Set(id, (ULONGLONG)(ULONG_PTR)field.data());
  }
  std::string Text(const char16_t *path = kFile) { return zepttest::ReadHostFile(machine->HostPath(path)); }
  void Write(const std::string &bytes) { zepttest::WriteHostFile(machine->HostPath(kFile), bytes); }
  std::string Driver() { return Narrow(PrnGetDriverName(context)); }
  std::string Language() { return std::to_string(Get(kLanguage)); }
  // A section with a header of the given version, model and language ("" leaves a key out).
  std::string Section(const std::string &name, const std::string &version, const std::string &machineCode,
                      const std::string &language, const std::string &items) {
    std::string s = "[" + name + "]\r\n";
    if (!version.empty()) s += "ZstVersion=" + version + "\r\n";
    if (!machineCode.empty()) s += "ZstMachine=" + machineCode + "\r\n";
    if (!language.empty()) s += "ZstLanguage=" + language + "\r\n";
    return s + items;
  }

  HANDLE printer = nullptr, secondPrinter = nullptr;
  DriverContext *context = nullptr, *second = nullptr;
};

// Each flag word of a save chooses its section, its header keys and its items.
TEST_F(SettingsFileTest, EachFlagWordWritesItsSectionHeaderAndItems) {
  struct Case {
    DWORD flags;
    const char *section;  // "P" the printer, "L" the last-settings section
    const char *header;   // V version, M model, L language, O OS kind
    std::vector<WORD> present;
    std::vector<WORD> absent;
  };
  const Case cases[] = {
      {0x2, "P", "VMLO", {kOrientation, kDefaultSource, kBrightness, kWmChar, kFreeSizeName, kInstallable},
       {kJobPassword, kAuthPassword, kLockValue, kWmLinePitch, kPrinterMemory, kSavePassword}},
      {0x6, "P", "VMLO", {kOrientation, kDefaultSource, kBrightness}, {kJobPassword, kAuthPassword, kLockValue}},
      {0x20006, "P", "VMLO", {kDefaultSource}, {kOrientation, kBrightness, kWmChar}},
      {0x12, "P", "VMLO", {kBrightness}, {kOrientation, kDefaultSource, kWmChar}},
      {0x22, "P", "V", {kWmChar}, {kWmLinePitch, kOrientation, kDefaultSource, kBrightness}},  // 4
      {0x82, "P", "V", {kFreeSizeName}, {kSrcFreeSizeName, kOrientation}},
      {0x202, "P", "", {kSrcFreeSizeName}, {kFreeSizeName, kOrientation}},
      {0x102, "P", "VMLO", {kPrinterMemory}, {kOrientation, kServerUse, kAuthMode}},
      {0x802, "L", "VMLO", {kDefaultSource}, {kOrientation, kBrightness}},
      {0xA, "P", "", {kOrientation}, {1, kInstallable}},  // 9
  };
  Set(kInstallable, 1);
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &c = cases[r];
    DeleteFileW(kFile);
    EXPECT_TRUE(SetFileTransferItems(printer, kFile, c.flags, context)) << "row " << r;
    EXPECT_EQ(SetFileGetLastError(context), 0u) << "row " << r;
    std::string section = c.section[0] == 'L' ? "ZEPTZsdSection" : Narrow(PrnGetPrinterName(context));
    auto keys = SectionKeys(Text(), section);
    ASSERT_FALSE(keys.empty()) << "row " << r << "\n" << Text();
    std::string header;
    if (keys.count("ZstVersion")) header += "V";
    if (keys.count("ZstMachine")) header += "M";
    if (keys.count("ZstLanguage")) header += "L";
    if (keys.count("ZstOSKind")) header += "O";
    EXPECT_EQ(header, c.header) << "row " << r;
    if (keys.count("ZstVersion")) {
      EXPECT_EQ(keys["ZstVersion"], "322") << "row " << r;
    }
    for (WORD id : c.present) EXPECT_EQ(keys.count(Name(id)), 1u) << "row " << r << " item " << id;
    for (WORD id : c.absent) EXPECT_EQ(keys.count(Name(id)), 0u) << "row " << r << " item " << id;
  }
}

// The item filters on their own, including the items only an install file leaves out.
TEST_F(SettingsFileTest, ItemFilters) {
  struct Case {
    WORD id;
    BOOL install, wholeLoad, notAuthSecret, installable, notLockInfo, wholeSave;
  };
  const Case cases[] = {
      {1, FALSE, FALSE, TRUE, TRUE, TRUE, TRUE},
      {kOrientation, TRUE, TRUE, TRUE, TRUE, TRUE, TRUE},
      {kJobPassword, TRUE, FALSE, TRUE, TRUE, TRUE, FALSE},
      {530, TRUE, TRUE, TRUE, FALSE, TRUE, TRUE},
      {531, TRUE, TRUE, TRUE, FALSE, TRUE, TRUE},  // 4
      {562, TRUE, TRUE, TRUE, FALSE, TRUE, TRUE},
      {563, TRUE, TRUE, TRUE, FALSE, TRUE, TRUE},
      {681, TRUE, TRUE, TRUE, TRUE, TRUE, FALSE},
      {kFreeSizeName, TRUE, TRUE, TRUE, TRUE, TRUE, TRUE},
      {kAuthPassword, TRUE, TRUE, FALSE, TRUE, TRUE, TRUE},  // 9
      {1116, TRUE, TRUE, FALSE, TRUE, TRUE, TRUE},
      {1250, TRUE, FALSE, TRUE, TRUE, TRUE, TRUE},
      {kLockValue, TRUE, TRUE, TRUE, TRUE, FALSE, TRUE},
      {kPrinterMemory, TRUE, FALSE, TRUE, TRUE, TRUE, TRUE},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &c = cases[r];
    ItemRow *row = ItemFindById(context, c.id);
    ASSERT_NE(row, nullptr) << "row " << r;
    EXPECT_EQ(SetFileIsInstallItem(row), c.install) << "row " << r;
    EXPECT_EQ(SetFileIsWholeLoadItem(row), c.wholeLoad) << "row " << r;
    EXPECT_EQ(SetFileIsNotAuthSecret(row), c.notAuthSecret) << "row " << r;
    EXPECT_EQ(SetFileIsInstallableItem(row), c.installable) << "row " << r;
    EXPECT_EQ(SetFileIsNotLockInfoItem(c.id), c.notLockInfo) << "row " << r;
    EXPECT_EQ(SetFileIsWholeSaveItem(row), c.wholeSave) << "row " << r;
  }
  EXPECT_FALSE(SetFileIsWholeLoadItem(nullptr));
  EXPECT_FALSE(SetFileIsInstallableItem(nullptr));
}

// A preset load accepts its own model and language at any version of the same hundreds (an
// older one after the conversion steps) and refuses another model, language or major version,
// or a missing key: nothing is read, the status is 1 and the load reports failure.
TEST_F(SettingsFileTest, HeaderAcceptsTheSameMajorAndRejectsTheRest) {
  struct Case {
    const char *version, *machineCode;
    bool ownLanguage;
    bool accepted;
    bool converted;
  };
  const Case cases[] = {
      {"322", "148", true, true, false},
      {"310", "148", true, true, true},
      {"350", "148", true, true, false},
      {"290", "148", true, false, false},
      {"400", "148", true, false, false},  // 4
      {"322", "149", true, false, false},
      {"322", "148", false, false, false},
      {"", "148", true, false, false},
      {"322", "", true, false, false},
  };
  const std::string printerName = Narrow(PrnGetPrinterName(context));
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &c = cases[r];
    Set(kDefaultSource, 7);
    Set(kConvertVersion, 0);
    const std::string language = c.ownLanguage ? Language() : std::to_string(Get(kLanguage) + 1);
    Write(Section(printerName, c.version, c.machineCode, language, "dmDefaultSource=8\r\n"));
    BOOL ok = SetFileLoad(printer, context, kFile, 0x4);
    EXPECT_EQ(SetFileGetLastError(context), c.accepted ? 0u : 1u) << "row " << r;
    EXPECT_EQ(Get(kDefaultSource), c.accepted ? 8u : 7u) << "row " << r;
    if (!c.accepted) {
      EXPECT_FALSE(ok) << "row " << r;
    }
    if (c.converted)
      EXPECT_GE(Get(kConvertVersion), 311u) << "row " << r;
    else
      EXPECT_EQ(Get(kConvertVersion), 0u) << "row " << r;
  }
}

// A whole-settings load stops with status 3 when a locked item has another value in the file;
// with the lock on the N-up kind of all layouts any kind 1-4 passes.
TEST_F(SettingsFileTest, LockedItemsMustMatchTheFile) {
  struct Case {
    WORD lock, lock2;
    const char *items;
    DWORD status;
  };
  const Case cases[] = {
      {kLockTray, 0, "dmDefaultSource=8\r\n", 3},
      {kLockTray, 0, "dmDefaultSource=7\r\n", 0},
      {kLockTray, 0, "dmOrientation=2\r\n", 3},  // the locked key missing
      {kLockNupKind, kLockNupKindAll, "zdmFuncSelectNup=1\r\nzdmNUPPOSTKind=3\r\ndmDefaultSource=8\r\n", 0},
      {kLockNupKind, 0, "zdmFuncSelectNup=1\r\nzdmNUPPOSTKind=3\r\ndmDefaultSource=8\r\n", 3},  // 4
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &c = cases[r];
    for (WORD id : {kLockTray, kLockNupKind, kLockNupKindAll}) Set(id, 0);
    Set(c.lock, 1);
    if (c.lock2) Set(c.lock2, 1);
    Set(kDefaultSource, 7);
    Set(kNupPostKind, 1);
    Set(kSelectNup, 1);
    Set(kOrientation, 1);
    Write(Section(Driver(), "322", "148", Language(), std::string(c.items) + "dmOrientation=2\r\n"));
    BOOL ok = SetFileLoad(printer, context, kFile, 0);
    EXPECT_EQ(SetFileGetLastError(context), c.status) << "row " << r;
    if (c.status == 3) {
      EXPECT_FALSE(ok) << "row " << r;
      EXPECT_EQ(Get(kOrientation), 1u) << "row " << r << ": nothing is read";
      EXPECT_EQ(Get(kDefaultSource), 7u) << "row " << r;
    }
  }
}

// A path that is not drive-qualified fails with status 0, a file that cannot be read with 2.
TEST_F(SettingsFileTest, UnusablePathsFailCleanly) {
  struct Case {
    const char16_t *path;
    DWORD status;
  };
  const Case cases[] = {
      {u"settings.zst", 0},
      {u"\\\\host\\share\\settings.zst", 0},
      {u"C:\\no such folder\\settings.zst", 2},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    Set(kOrientation, 1);
    EXPECT_FALSE(SetFileLoad(printer, context, cases[r].path, 0x4)) << "row " << r;
    EXPECT_EQ(SetFileGetLastError(context), cases[r].status) << "row " << r;
    EXPECT_FALSE(SetFileSave(printer, context, cases[r].path, 0x4)) << "row " << r;
    EXPECT_EQ(Get(kOrientation), 1u) << "row " << r;
  }
}

// A whole-settings file saved from one printer loads into another printer of the driver; the
// save leaves the saving context's devmode as it was.
TEST_F(SettingsFileTest, WholeSettingsMoveBetweenPrintersOfTheDriver) {
  MakeSecond();
  ItemRow *copiesRow = ItemFindByName(context, u"dmCopies");
  ASSERT_NE(copiesRow, nullptr);
  ItemSetValue(context, copiesRow, 3);
  Set(kOrientation, 2);
  const std::vector<BYTE> before(context->devmode, context->devmode + DevmodeGetBufferSize());
  ASSERT_TRUE(SetFileSave(printer, context, kFile, 0)) << SetFileGetLastError(context);
  EXPECT_EQ(0, memcmp(before.data(), context->devmode, before.size()));
  auto keys = SectionKeys(Text(), Driver());
  EXPECT_EQ(keys["dmCopies"], "3");
  EXPECT_EQ(keys["ZstMachine"], "148");

  SetFileLoad(secondPrinter, second, kFile, 0);
  EXPECT_EQ(SetFileGetLastError(second), 0u);
  EXPECT_EQ(ItemGetValue(second, ItemFindByName(second, u"dmCopies")), 3u);
  EXPECT_EQ(Get(kOrientation, second), 2u);
  EXPECT_EQ(Get(kPresetNo, second) & 0xff, 255u);
}

// Preset, quality and device settings come back as saved; a preset file that lacks one of its
// items still applies the others but reports failure.
TEST_F(SettingsFileTest, PresetQualityAndDeviceRoundTrips) {
  struct Case {
    DWORD flags;
    WORD id;
    ULONGLONG saved, changed;
  };
  const Case cases[] = {
      {0x4, kDefaultSource, 8, 7},
      {0x10, kBrightness, 12, 3},
      {0x100, kPrinterMemory, 64, 16},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &c = cases[r];
    DeleteFileW(kFile);
    Set(c.id, c.saved);
    ASSERT_TRUE(SetFileSave(printer, context, kFile, c.flags)) << "row " << r;
    Set(c.id, c.changed);
    SetFileLoad(printer, context, kFile, c.flags);
    EXPECT_EQ(SetFileGetLastError(context), 0u) << "row " << r;
    EXPECT_EQ(Get(c.id), c.saved) << "row " << r;
  }
  // The file without dmDefaultSource: the other preset items load, the result is failure.
  std::string text = Text();
  DeleteFileW(kFile);
  Set(kDefaultSource, 8);
  Set(kNupPostKind, 2);
  ASSERT_TRUE(SetFileSave(printer, context, kFile, 0x4));
  text = Text();
  size_t at = text.find("dmDefaultSource=");
  ASSERT_NE(at, std::string::npos);
  text.erase(at, text.find('\n', at) - at + 1);
  Write(text);
  Set(kDefaultSource, 7);
  Set(kNupPostKind, 1);
  EXPECT_FALSE(SetFileLoad(printer, context, kFile, 0x4));
  EXPECT_EQ(Get(kDefaultSource), 7u);
  EXPECT_EQ(Get(kNupPostKind), 2u);
}

// The last-settings record goes into "zorlast.txt" beside the user's settings file, in the
// user's own folder, with the header and the preset items only.
TEST_F(SettingsFileTest, LastSettingsRecord) {
  Set(kDefaultSource, 8);
  ASSERT_TRUE(SetFileSaveLastSettings(printer, kFile, 0, context));
  WCHAR dir[MAX_PATH] = {}, last[MAX_PATH] = {};
  ASSERT_NE(PathGetRuleDataDir(dir, MAX_PATH, context), 0u);
  ASSERT_NE(PathJoinDirFile(last, MAX_PATH, dir, u"zorlast.txt"), nullptr);
  EXPECT_EQ(Narrow(dir), "C:\\Users\\Administrator\\_zept");
  auto keys = SectionKeys(Text(last), "ZEPTZsdSection");
  EXPECT_EQ(keys["ZstVersion"], "322");
  EXPECT_EQ(keys["dmDefaultSource"], "8");
  EXPECT_EQ(keys.count(Name(kOrientation)), 0u);
  EXPECT_FALSE(zepttest::HostFileExists(machine->HostPath(kFile)));
}

// No password, key or access code reaches any file, whatever the transfer; the user's code
// stays out of the shared machine data directory.
TEST_F(SettingsFileTest, NoSecretReachesAFile) {
  // With the entry confirmations and the log code: every secret item of every category.
  const WORD secrets[] = {kJobPassword, kStoredPassword, kSavePassword, kPrintAndSavePassword, kAuthPassword,
                          kAuthNetworkKey, 1115, 1116, 10003};
  for (WORD id : secrets) SetText(id, "SECRET");
  SetText(kUserCode, "CODE123");
  SetText(10273, "CODE123");
  const DWORD saves[] = {0, 0x4, 0x10, 0x100, 0x10000};
  for (size_t r = 0; r < std::size(saves); r++) {
    DeleteFileW(kFile);
    SetFileSave(printer, context, kFile, saves[r]);
    EXPECT_EQ(Text().find("SECRET"), std::string::npos) << "row " << r << "\n" << Text();
  }
  DeleteFileW(kFile);
  EXPECT_TRUE(SetFileTransferItemRange(kFile, 0x2, context, u"Range", nullptr, 200, 215));
  EXPECT_TRUE(SetFileTransferItemRange(kFile, 0x2, context, u"Range", nullptr, 600, 690));
  EXPECT_TRUE(SetFileTransferItemRange(kFile, 0x2, context, u"Range", nullptr, 1110, 1120));
  EXPECT_TRUE(SetFileTransferItemRange(kFile, 0x2, context, u"Range", nullptr, 10000, 10280));
  EXPECT_EQ(Text().find("SECRET"), std::string::npos);
  ASSERT_TRUE(SetFileSaveLastSettings(printer, kFile, 0x4, context));
  WCHAR dir[MAX_PATH] = {}, last[MAX_PATH] = {};
  PathGetRuleDataDir(dir, MAX_PATH, context);
  PathJoinDirFile(last, MAX_PATH, dir, u"zorlast.txt");
  EXPECT_EQ(Text(last).find("SECRET"), std::string::npos);
  // The last settings are in the user's own folder: a file of one's own, which keeps the code.
  EXPECT_NE(Text(last).find("CODE123"), std::string::npos);
  // A file of one's own may keep the user's code.
  DeleteFileW(kFile);
  SetFileSave(printer, context, kFile, 0x4);
  EXPECT_NE(Text().find("CODE123"), std::string::npos);
}

// A range transfer keeps the font-list items as they were, and a load of a key not in the file
// reports failure.
TEST_F(SettingsFileTest, RangeTransferKeepsTheFontLists) {
  const WORD fontCount = 10004;
  Set(fontCount, 5);
  Set(kPrinterMemory, 64);
  ASSERT_TRUE(SetFileTransferItemRange(kFile, 0x2, context, u"Range", nullptr, 10004, 10012));
  EXPECT_EQ(Get(fontCount), 5u);
  auto keys = SectionKeys(Text(), "Range");
  EXPECT_EQ(keys[Name(kPrinterMemory)], "64");
  EXPECT_EQ(keys[Name(fontCount)], "0");
  Set(kPrinterMemory, 16);
  EXPECT_TRUE(SetFileTransferItemRange(kFile, 0x1, context, u"Range", nullptr, 10012, 10012));
  EXPECT_EQ(Get(kPrinterMemory), 64u);
  EXPECT_FALSE(SetFileTransferItemRange(kFile, 0x1, context, u"Other", nullptr, 10012, 10012));
}

// The user's function value (only option 7 is on: wdmSpecial8 from "Function8") comes from the
// user-information ini the driver's second ini names, only from inside a data or the driver's
// directory, in the section "SectionName" chooses; otherwise it is 0.
TEST_F(SettingsFileTest, UserFunctionValuesFromTheUserInformationFile) {
  const WORD kSpecial8 = 1176;
  WCHAR dir[MAX_PATH] = {};
  PathGetMachineDir(dir, MAX_PATH, context);
  const std::u16string machineDir(dir), factory = PathGetFactorySettingsFile(context);
  const std::string printerName = Narrow(PrnGetPrinterName(context));
  struct Case {
    std::u16string named;  // the path the driver's second ini names
    std::u16string file;   // where the user-information ini is written
    const char *sectionKind;
    ULONGLONG value;
  };
  const Case cases[] = {
      {machineDir + u"\\userinfo.ini", machineDir + u"\\userinfo.ini", "Printer", 5},
      {machineDir + u"\\userinfo.ini", machineDir + u"\\userinfo.ini", "Driver", 6},
      {machineDir + u"\\userinfo.ini", machineDir + u"\\userinfo.ini", "Other", 0},
      {u"C:\\zept\\userinfo.ini", u"C:\\zept\\userinfo.ini", "Printer", 0},
      {machineDir + u"\\..\\userinfo.ini", machineDir + u"\\..\\userinfo.ini", "Printer", 0},  // 4
      {u"", machineDir + u"\\userinfo.ini", "Printer", 0},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &c = cases[r];
    Set(kSpecial8, 9);
    zepttest::WriteHostFile(machine->HostPath(factory), "[" + printerName + "]\r\nUserInfomationFile=" + Narrow(c.named.c_str()) + "\r\n");
    zepttest::WriteHostFile(machine->HostPath(c.file), std::string("[Common]\r\nSectionName=") + c.sectionKind +
                                                            "\r\n[" + printerName + "]\r\nFunction8=5\r\n[" + Driver() +
                                                            "]\r\nFunction8=6\r\n");
    UserFunctionSettingsLoad(context);
    EXPECT_EQ(Get(kSpecial8), c.value) << "row " << r;
    EXPECT_EQ(Get(1169), 0u) << "row " << r << ": an item whose option is off";
  }
}

// A selected quality setting loads its file's quality items of the scratch area: 32 is the list's
// entry 0, 160 its entry 128; 40 is no quality setting and loads nothing.
TEST_F(SettingsFileTest, SelectedQualitySettingLoadsItsFile) {
  const WORD kUseMacro = 176, kMacro = 179, kBrightnessText = 970;
  WCHAR dir[MAX_PATH] = {};
  PathGetMachineDir(dir, MAX_PATH, context);
  const std::u16string machineDir(dir);
  const std::string printerName = Narrow(PrnGetPrinterName(context));
  std::string list = "[" + Narrow(IniGetPrinterSection(context)) + "]\r\n";
  for (int n : {0, 8, 128}) {
    std::u16string file = machineDir + u"\\q" + std::u16string(1, u'a' + n % 26) + u".zsq";
    list += "QualityList" + std::to_string(n) + "=" + Narrow(file.c_str()) + "\r\n";
    zepttest::WriteHostFile(machine->HostPath(file), Section(printerName, "322", "148", Language(),
                                                             "wdmBrightnessText=" + std::to_string(n / 8 + 3) + "\r\n"));
  }
  zepttest::WriteHostFile(machine->HostPath(PathGetUserSettingsFile(context)), list);
  struct Case {
    DWORD macro;
    ULONGLONG brightness;
  };
  const Case cases[] = {{32, 3}, {160, 19}, {40, 0}};
  for (size_t r = 0; r < std::size(cases); r++) {
    Set(kUseMacro, 1);
    Set(kMacro, cases[r].macro);
    Set(kBrightnessText, 0);
    QualityApplyUserMacroShared(context);
    EXPECT_EQ(Get(kBrightnessText), cases[r].brightness) << "row " << r;
  }
}

}  // namespace

namespace {

// A whole-settings load makes its active watermark an entry of the user watermark list: an
// index beyond the list becomes the next free one. A library whose variant holds item 128 at 0
// during the load's merge gives it back afterwards.
TEST_F(SettingsFileTest, WholeLoadStoresItsWatermarkInTheList) {
  constexpr WORD kSelectWatermark = 60, kWatermarkId = 118, kAdjustMode = 128;
  struct Row {
    LONG listed;  // watermarks in the list before
    ULONGLONG id;
    ULONGLONG wantId;
    LONG wantCount;
    DWORD variantBits;  // DevmodeVariantOmit bits of the library's variant
  };
  const Row rows[] = {
      {0, 7, 0, 1, 0},
      {3, 1, 1, 3, 0},
      {3, 9, 3, 4, 0},
      {2, 5, 2, 3, DEVMODE_OMIT_JOB_INFO | DEVMODE_HOLD_ADJUST_MODE_ON_LOAD},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    const Row &c = rows[r];
    DevmodeVariant variant = *DevmodeGetVariant();
    variant.leavesOut |= c.variantBits;
    DevmodeSetVariant(&variant);
    DeleteFileW(PathGetUserSettingsFile(context));
    for (LONG k = 0; k < c.listed; k++) ASSERT_TRUE(StampSaveByIndex(context, k)) << "row " << r;
    ASSERT_EQ(StampGetCount(context), c.listed) << "row " << r;
    Set(kSelectWatermark, 1);
    Set(kWatermarkId, c.id);
    Set(kAdjustMode, 1);
    ASSERT_TRUE(SetFileSave(printer, context, kFile, 0)) << "row " << r;
    EXPECT_EQ(Get(kWatermarkId), c.id) << "row " << r;  // the save leaves the context as it was
    SetFileLoad(printer, context, kFile, 0);
    EXPECT_EQ(SetFileGetLastError(context), 0u) << "row " << r;
    EXPECT_EQ(Get(kWatermarkId), c.wantId) << "row " << r;
    EXPECT_EQ(StampGetCount(context), c.wantCount) << "row " << r;
    EXPECT_EQ(Get(kAdjustMode), 1u) << "row " << r;
    DevmodeSetVariant(nullptr);
  }
}

}  // namespace

}  // namespace test_storage_settings_file
