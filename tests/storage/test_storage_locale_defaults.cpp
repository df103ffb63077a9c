// First-run locale defaults: the country of the user's locale picks paper and unit; the
// installer's values of "zoruser.ini" are taken once; the user-code values another user wrote
// into that shared file are not taken; the driver keys are copied by mode.
#include <gtest/gtest.h>

#include <string>

#include <windows.h>
#include <winspool.h>
#include "core/catalogue/item_lookup.h"
#include "core/context/context.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/devmode/environment.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/storage_services.h"
#include "core/system/ini.h"
#include "storage/data_dirs.h"
#include "storage/locale_defaults.h"
#include "tests/core/ctx_context_support.h"
#include "zeptsim/users.h"

namespace test_storage_locale_defaults {

namespace {

using ctxtest::SheetContextTest;
using zepttest::Narrow;

constexpr WORD kPaper = 8, kUnit = 171, kLocaleId = 172, kLogCodeUse = 10002, kLogCode = 10003;

class LocaleDefaultsTest : public SheetContextTest {
 protected:
  void SetUp() override {
    SheetContextTest::SetUp();
    if (HasFatalFailure()) return;
    section = context->workArea->printerName;
    ASSERT_FALSE(section.empty());
    WCHAR path[MAX_PATH] = {};
    ASSERT_TRUE(PathMakeMachineDirFile(path, MAX_PATH, u"zoruser.ini", context));
    userIni = path;
    // The machine data directory, as the printer's installation makes it: users read it only.
    PathCreateMachineDataDir(context);
    ASSERT_TRUE(PathSecureMachineDataDir(context));
  }
  void TearDown() override {
    ZeptProcessSetUser("Administrator", 1);
    SheetContextTest::TearDown();
  }
  std::string Read(const std::u16string &file, const char16_t *key, const std::u16string &sect = {}) {
    WCHAR buf[270] = {};
    IniGetString((sect.empty() ? section : sect).c_str(), key, u"(none)", buf, 270, file.c_str());
    return Narrow(buf);
  }
  void AddUser(const char *name, LCID lcid) { ASSERT_TRUE(ZeptUserAddWithLocale(name, FALSE, lcid)) << name; }
  ULONGLONG Get(WORD id) { return ItemGetValueById(context, id, nullptr); }

  std::u16string section, userIni;
};

// Country code 1 and 55 give Letter and inch (digit 1, 5), 49 and 81 A4 and millimetre.
TEST_F(LocaleDefaultsTest, CountryOfTheUsersLocale) {
  struct Row {
    const char *user;
    LCID lcid;
    WORD digit, paper, unit;
  };
  const Row rows[] = {
      {"us", 1033, 1, 1, 1},
      {"de", 1031, 0, 9, 0},
      {"br", 1046, 5, 1, 1},
      {"jp", 1041, 0, 9, 0},
      {"ca", 4105, 2, 1, 1},  // 4: country code 2
  };
  for (const Row &r : rows) AddUser(r.user, r.lcid);
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    ASSERT_TRUE(ZeptProcessSetUser(r.user, 1)) << "row " << i;
    EXPECT_EQ(LocaleGetCountryDigit(context), r.digit) << "row " << i;
    FirstRunRecord record = {};
    EXPECT_EQ(LocaleDeriveDefaults(section.c_str(), context, &record), 1u) << "row " << i;
    EXPECT_EQ(record.country, r.digit) << "row " << i;
    EXPECT_EQ(record.defPaper, r.paper) << "row " << i;
    EXPECT_EQ(record.defUnit, r.unit) << "row " << i;
    ItemSetValueById(context, kLocaleId, 77);
    LocaleApplyCountryDefaults(context);
    EXPECT_EQ(Get(kLocaleId), r.digit) << "row " << i;
  }
}

// The installer's values are taken only while "ZeptInstDone" is 0 and "DispLang" is present,
// and only once.
TEST_F(LocaleDefaultsTest, InstallerValuesTakenOnce) {
  struct Row {
    const char16_t *done;  // null: absent
    const char16_t *lang;  // null: absent
    BOOL taken;
  };
  const Row rows[] = {
      {u"0", u"1", TRUE},
      {nullptr, u"1", FALSE},
      {u"0", nullptr, FALSE},
      {u"1", u"1", FALSE},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    IniSetString(section.c_str(), u"ZeptInstDone", r.done, userIni.c_str());
    IniSetString(section.c_str(), u"DispLang", r.lang, userIni.c_str());
    IniSetString(section.c_str(), u"DefPaper", u"1", userIni.c_str());
    IniSetString(section.c_str(), u"DefUnit", u"1", userIni.c_str());
    FirstRunRecord record = {};
    EXPECT_EQ(LocaleTakeInstallerDefaults(section.c_str(), context, &record), r.taken) << "row " << i;
    if (r.taken) {
      EXPECT_EQ(record.dispLang, 1) << "row " << i;
      EXPECT_EQ(record.defPaper, 1) << "row " << i;
      EXPECT_EQ(record.defUnit, 1) << "row " << i;
      // Recorded in the user's own file, which then applies; the machine's stays for the others.
      WCHAR own[MAX_PATH] = {};
      ASSERT_TRUE(LocaleFirstRunIniPath(section.c_str(), context, own)) << "row " << i;
      EXPECT_NE(std::u16string(own), userIni) << "row " << i;
      EXPECT_EQ(Read(own, u"ZeptInstDone"), "1") << "row " << i;
      EXPECT_EQ(Read(own, u"DefPaper"), "1") << "row " << i;
      EXPECT_EQ(Read(userIni, u"ZeptInstDone"), "0") << "row " << i;
      EXPECT_FALSE(LocaleTakeInstallerDefaults(section.c_str(), context, &record)) << "row " << i << ": taken twice";
      DeleteFileW(own);
    } else {
      EXPECT_EQ(Read(userIni, u"ZeptInstDone"), r.done ? Narrow(r.done) : "(none)") << "row " << i;
    }
  }
}

// The user-code values come from the administrators' install; what an ordinary user writes
// into the shared "zoruser.ini" reaches no other user's first run.
TEST_F(LocaleDefaultsTest, UserCodeWrittenByAUserIsNotTaken) {
  AddUser("mallory", 1033);
  AddUser("bob", 1033);
  struct Row {
    const char16_t *adminUse, *adminFix, *adminCode;  // the install's values (null: none)
    ULONGLONG wantUse;
    BYTE wantFix;
    const char *wantCode;
  };
  const Row rows[] = {
      {nullptr, nullptr, nullptr, 0, 0, ""},
      {u"1", u"0", u"ADM1", 1, 0, "ADM1"},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    ZeptProcessSetUser("Administrator", 1);
    IniSetString(section.c_str(), u"UserCode", r.adminUse, userIni.c_str());
    IniSetString(section.c_str(), u"UserCodeFIX", r.adminFix, userIni.c_str());
    IniSetString(section.c_str(), u"UserCodeString", r.adminCode, userIni.c_str());
    IniSetString(section.c_str(), u"ZeptInstDone", u"0", userIni.c_str());
    IniSetString(section.c_str(), u"DispLang", u"1", userIni.c_str());
    // The shared folder refuses an ordinary user's writes (values unlike those already there: an
    // unchanged value is no write at all); what the user writes into their own file stays theirs.
    ASSERT_TRUE(ZeptProcessSetUser("mallory", 1)) << "row " << i;
    EXPECT_FALSE(IniSetString(section.c_str(), u"UserCode", u"2", userIni.c_str())) << "row " << i;
    EXPECT_FALSE(IniSetString(section.c_str(), u"UserCodeFIX", u"2", userIni.c_str())) << "row " << i;
    EXPECT_FALSE(IniSetString(section.c_str(), u"UserCodeString", u"MALLORY", userIni.c_str())) << "row " << i;
    EXPECT_NE(Read(userIni, u"UserCodeString"), "MALLORY") << "row " << i;
    const std::u16string mallorys = u"C:\\Users\\mallory\\_zept\\zoruser.ini";
    CreateDirectoryW(u"C:\\Users\\mallory\\_zept", nullptr);
    EXPECT_TRUE(IniSetString(section.c_str(), u"UserCode", u"1", mallorys.c_str())) << "row " << i;
    EXPECT_TRUE(IniSetString(section.c_str(), u"UserCodeFIX", u"1", mallorys.c_str())) << "row " << i;
    EXPECT_TRUE(IniSetString(section.c_str(), u"UserCodeString", u"EVIL", mallorys.c_str())) << "row " << i;
    ASSERT_TRUE(ZeptProcessSetUser("bob", 1)) << "row " << i;
    DevmodeSetEnvUserCodeFIX(context, 0);
    context->workArea->userSettingsPath[0] = 0;  // the context is bob's
    LocaleInitFirstRunDefaults(section.c_str(), context);
    // Taken once, recorded in bob's own file; the machine's is left for the other users.
    EXPECT_EQ(Read(u"C:\\Users\\bob\\_zept\\zoruser.ini", u"ZeptInstDone"), "1") << "row " << i;
    EXPECT_EQ(Read(userIni, u"ZeptInstDone"), "0") << "row " << i;
    DeleteFileW(u"C:\\Users\\bob\\_zept\\zoruser.ini");
    EXPECT_EQ(Get(kLogCodeUse), r.wantUse) << "row " << i;
    EXPECT_EQ(Get(ENV_USER_CODE_FIX), r.wantFix) << "row " << i;
    ItemRow *row = ItemFindById(context, kLogCode);
    ASSERT_NE(row, nullptr);
    WCHAR code[64] = {};
    ItemGetText(context, row, code);
    EXPECT_EQ(Narrow(code), r.wantCode) << "row " << i;
  }
}

// Each copy mode writes its keys into the printer's section of the user settings file.
TEST_F(LocaleDefaultsTest, CopyModes) {
  const std::u16string file = PathGetUserSettingsFile(context);
  CreateDirectoryW(file.substr(0, file.rfind(u'\\')).c_str(), nullptr);
  const std::u16string factory = PathGetFactorySettingsFile(context);
  const std::u16string lang = IniGetLanguageSection(context);
  ASSERT_FALSE(lang.empty());
  IniSetString(lang.c_str(), u"MergeKey", u"FactoryKey", factory.c_str());
  IniSetString(lang.c_str(), u"MergeSubKey", u"", factory.c_str());
  IniSetString(lang.c_str(), u"DrvDefJobMergePath2k", u"C:\\Merge2k", factory.c_str());
  IniSetString(lang.c_str(), u"DrvDefJobMergePathnt", u"C:\\MergeNt", factory.c_str());
  struct Row {
    DWORD mode;
    const char16_t *text;
    BOOL ok;
    const char16_t *key;
    const char *want;  // after the call; "(none)": absent
  };
  const Row rows[] = {
      {1, u"a.zst", TRUE, u"DefaultZst", "a.zst"},
      {1, nullptr, FALSE, u"DefaultZst", "a.zst"},
      {3, u"b.zst", TRUE, u"BatchInstZst", "b.zst"},
      {3, u"b.zst", TRUE, u"DefaultZst", "b.zst"},
      {4, nullptr, TRUE, u"BatchInstZst", "(none)"},  // 4
      {4, nullptr, TRUE, u"DefaultZst", "b.zst"},
      {0, nullptr, TRUE, u"MergeKey", "FactoryKey"},
      {0, nullptr, TRUE, u"DrvDefJobMergePath", "C:\\Merge2k"},
      {0, nullptr, TRUE, u"PresetRefresh", "0"},
      {5, u"x", FALSE, u"DefaultZst", "b.zst"},  // 9
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    EXPECT_EQ(SettingsCopyDriverKeys(context, r.mode, r.text), r.ok) << "row " << i;
    EXPECT_EQ(Read(file, r.key), r.want) << "row " << i;
  }
  // An upgrade keeps the user's value where the factory has one and clears it where not.
  IniSetString(section.c_str(), u"MergeKey", u"Mine", file.c_str());
  IniSetString(section.c_str(), u"MergeSubKey", u"MySub", file.c_str());
  EXPECT_TRUE(SettingsCopyDriverKeys(context, 2, nullptr));
  EXPECT_EQ(Read(file, u"MergeKey"), "Mine");
  EXPECT_EQ(Read(file, u"MergeSubKey"), "");
  EXPECT_EQ(Read(file, u"PresetRefresh"), "1");
}

}  // namespace

}  // namespace test_storage_locale_defaults
