// The administrator's install ini: which sections are pending, how the user code, ids and
// authentication keys are checked and consumed, the markers left behind, the network key in
// printer data only in protected form, and a caller that cannot record the consumption
// applying nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <wincrypt.h>
#include <windows.h>
#include <winspool.h>
#include "core/catalogue/item_lookup.h"
#include "core/context/context.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/devmode/environment.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/job_info_items.h"
#include "core/items/storage_services.h"
#include "core/system/ini.h"
#include "storage/data_dirs.h"
#include "storage/install_ini.h"
#include "storage/install_user_code.h"
#include "storage/locale_defaults.h"
#include "tests/core/ctx_context_support.h"
#include "zeptsim/users.h"

namespace test_storage_install_ini {

namespace {

using ctxtest::SheetContextTest;
using zepttest::Narrow;

constexpr WORD kUserId = 202, kUserCode = 203, kOwner = 204, kAuthUser = 1112, kNetKey = 1114;
constexpr WORD kLogCodeUse = 10002, kLogCode = 10003, kAuthMode = 10354, kAuthSecure = 10355;
constexpr char16_t kSystemIni[] = u"C:\\Windows\\System32\\ZEPT.ini";

// A key of the section: name and value.
struct Key {
  const char16_t *name;
  const char16_t *value;
};

class InstallIniTest : public SheetContextTest {
 protected:
  void SetUp() override {
    SheetContextTest::SetUp();
    if (HasFatalFailure()) return;
    section = context->workArea->printerName;
    ASSERT_FALSE(section.empty());
    PathCreateMachineDataDir(context);
    ASSERT_TRUE(PathSecureMachineDataDir(context));
    const std::u16string file = PathGetUserSettingsFile(context);
    CreateDirectoryW(file.substr(0, file.rfind(u'\\')).c_str(), nullptr);
  }
  void TearDown() override {
    ZeptProcessSetUser("Administrator", 1);
    SheetContextTest::TearDown();
  }

  // Writes the install ini as an administrator prepares it: UTF-16 with its byte order mark,
  // one section of the printer's name holding `keys`.
  void WriteIni(const std::vector<Key> &keys, const std::u16string &sect = {}) {
    std::u16string text = u"\xFEFF[" + (sect.empty() ? section : sect) + u"]\r\n";
    for (const Key &k : keys) text += std::u16string(k.name) + u"=" + k.value + u"\r\n";
    SetFileAttributesW(kSystemIni, FILE_ATTRIBUTE_NORMAL);
    HANDLE f = CreateFileW(kSystemIni, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(f, INVALID_HANDLE_VALUE) << GetLastError();
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(f, text.data(), (DWORD)(text.size() * 2), &written, nullptr));
    CloseHandle(f);
  }
  // The raw bytes of a file.
  static std::string Bytes(const char16_t *path) {
    std::string out;
    HANDLE f = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE) return out;
    char buf[4096];
    DWORD got = 0;
    while (ReadFile(f, buf, sizeof buf, &got, nullptr) && got) out.append(buf, got);
    CloseHandle(f);
    return out;
  }
  // A key of the install ini's section; "(none)" when absent.
  std::string IniKey(const char16_t *key, const char16_t *file = kSystemIni) {
    WCHAR buf[300] = {};
    IniGetString(section.c_str(), key, u"(none)", buf, 300, file);
    return Narrow(buf);
  }
  std::string Text(WORD id) {
    WCHAR buf[300] = {};
    ItemRow *row = ItemFindById(context, id);
    if (!row) return "(no item)";
    ItemGetText(context, row, buf);
    return Narrow(buf);
  }
  void SetText(WORD id, const char16_t *text) {
    ItemRow *row = ItemFindById(context, id);
    ASSERT_NE(row, nullptr);
    ItemSetText(context, row, text);
  }
  ULONGLONG Get(WORD id) { return ItemGetValueById(context, id, nullptr); }
  ULONGLONG Ui(WORD id) { return ItemGetUiValueById(context, id, nullptr); }
  // The install ini as only administrators may write it (Everyone reads).
  void ProtectIni() {
    SID_IDENTIFIER_AUTHORITY nt = SECURITY_NT_AUTHORITY, world = SECURITY_WORLD_SID_AUTHORITY;
    PSID admins = nullptr, everyone = nullptr;
    ASSERT_TRUE(AllocateAndInitializeSid(&nt, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS, 0, 0, 0, 0,
                                         0, 0, &admins));
    ASSERT_TRUE(AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone));
    BYTE aclBytes[256];
    PACL acl = (PACL)aclBytes;
    ASSERT_TRUE(InitializeAcl(acl, sizeof aclBytes, ACL_REVISION));
    ASSERT_TRUE(AddAccessAllowedAce(acl, ACL_REVISION, FILE_ALL_ACCESS, admins));
    ASSERT_TRUE(AddAccessAllowedAce(acl, ACL_REVISION, FILE_GENERIC_READ, everyone));
    SECURITY_DESCRIPTOR sd;
    ASSERT_TRUE(InitializeSecurityDescriptor(&sd, SECURITY_DESCRIPTOR_REVISION));
    ASSERT_TRUE(SetSecurityDescriptorDacl(&sd, TRUE, acl, FALSE));
    ASSERT_TRUE(SetFileSecurityW(kSystemIni, DACL_SECURITY_INFORMATION, &sd)) << GetLastError();
    FreeSid(admins);
    FreeSid(everyone);
  }

  std::u16string section;
};

// Which keys make a section pending: the administrator's keys, some only when not empty; the
// driver's own markers and the spool keys never.
TEST_F(InstallIniTest, PendingSections) {
  struct Row {
    std::vector<Key> keys;
    DWORD noPending;
  };
  const Row rows[] = {
      {{}, 1},
      {{{u"SetUserCode", u""}}, 0},
      {{{u"SpoolDirectory", u"D:\\Spool"}, {u"SpoolDirectoryAll", u"ON"}}, 1},
      {{{u"BatchInstallDone", u"1"}, {u"DefaultZstName", u"a.zsb"}, {u"DrvInstSet", u"1"}}, 1},
      {{{u"DefaultZst", u""}, {u"SetUserID", u""}, {u"SetOwnerID", u""}}, 1},  // 4
      {{{u"DefaultZst", u"a.zsb"}}, 0},
      {{{u"SetOwnerID", u"Ann"}}, 0},
      {{{u"SetAuthenticationMode", u""}}, 0},
      {{{u"SetAuthenticationUserName", u""}}, 0},
      {{{u"ZEPTDirectory", u""}}, 0},  // 9
      {{{u"ZEPTDirectoryClient", u"D:\\Data"}}, 0},
      {{{u"SetAuthenticationNetworkKey", u"*"}}, 1},  // reads as the absent default
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    WriteIni(rows[i].keys);
    EXPECT_EQ(InstallSectionHasNoPending(kSystemIni, section.c_str()), rows[i].noPending) << "row " << i;
    EXPECT_EQ(InstallIniHasPendingSettings(section.c_str()), rows[i].noPending == 0) << "row " << i;
    EXPECT_EQ(InstallIniHasPendingSettingsOf(printer), rows[i].noPending == 0) << "row " << i;
  }
  EXPECT_EQ(InstallSectionHasNoPending(kSystemIni, nullptr), 0u);
  // Another printer's section is not this printer's.
  WriteIni({{u"SetUserCode", u"1"}}, u"Other Printer");
  EXPECT_FALSE(InstallIniHasPendingSettings(section.c_str()));
  EXPECT_TRUE(InstallIniHasPendingSettings(u"Other Printer"));
  DeleteFileW(kSystemIni);
  EXPECT_FALSE(InstallIniHasPendingSettings(u"Other Printer"));
}

// "SetUserCode": at most 8 characters are read; digits fix the code, empty clears it, anything
// else is dropped. The key goes in every case.
TEST_F(InstallIniTest, UserCodeValidation) {
  struct Row {
    const char16_t *value;  // null: no key
    DWORD given, flag;
    ULONGLONG use;          // item 10002 afterwards (starts at 7 -> 1 when it was set before)
    const char *code;       // items 203 and 10003
    BYTE printLog;          // environment byte 709
    const char *userIniUse; // "UserCode" of "zoruser.ini"
  };
  const Row rows[] = {
      {u"12345678", 1, 1, 1, "12345678", 1, "1"},  // recorded for every user's document start
      {u"123456789012", 1, 1, 1, "12345678", 1, "1"},  // the first 8 digits
      {u"12AB", 1, 0, 1, "OLD", 0, "(none)"},
      {u"1234 678", 1, 0, 1, "OLD", 0, "(none)"},
      {u"\xFF11\xFF12", 1, 0, 1, "OLD", 0, "(none)"},  // 4: full-width digits are no digits
      {u"", 1, 1, 0, "", 0, "0"},                     // clears the code
      {nullptr, 0, 0, 1, "OLD", 0, "(none)"},
  };
  WCHAR userIni[MAX_PATH] = {};
  ASSERT_TRUE(PathMakeMachineDirFile(userIni, MAX_PATH, u"zoruser.ini", context));
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    DeleteFileW(userIni);
    std::vector<Key> keys = {{u"SetOwnerID", u"Ann"}};
    if (r.value) keys.push_back({u"SetUserCode", r.value});
    WriteIni(keys);
    ItemSetValueById(context, kLogCodeUse, 1);
    SetText(kUserCode, u"OLD");
    SetText(kLogCode, u"OLD");
    DevmodeSetEnvPrintLog(context, 1);
    DWORD given = 9;
    EXPECT_EQ(InstallApplySetUserCode(kSystemIni, section.c_str(), &given, context), 1u) << "row " << i;
    EXPECT_EQ(given, r.given) << "row " << i;
    EXPECT_EQ(InstallIniUserCodeFlag(context), r.flag) << "row " << i;
    EXPECT_EQ(Get(kLogCodeUse), r.use) << "row " << i;
    EXPECT_EQ(Text(kUserCode), r.code) << "row " << i;
    EXPECT_EQ(Text(kLogCode), r.code) << "row " << i;
    EXPECT_EQ(Get(ENV_PRINT_LOG), r.printLog) << "row " << i;
    EXPECT_EQ(IniKey(u"SetUserCode"), "(none)") << "row " << i;
    EXPECT_EQ(IniKey(u"SetOwnerID"), "Ann") << "row " << i << ": another key is left alone";
    EXPECT_EQ(IniKey(u"UserCode", userIni), r.userIniUse) << "row " << i;
  }
}

// The ids and the authentication keys: each key is deleted once read, accepted or not; a
// network key, even an invalid one, turns both modes on and settles their keys unread.
TEST_F(InstallIniTest, IdsAndAuthenticationKeys) {
  const std::u16string name129(129, u'n');
  struct Row {
    std::vector<Key> keys;
    BOOL any;
    BYTE flags;
    const char *userId, *owner, *netKey, *authUser;
    ULONGLONG mode, secure;  // UI values of items 10354 and 10355
    const char *instSet;     // "DrvInstSet" afterwards
  };
  const Row rows[] = {
      {{}, FALSE, 0, "U0", "O0", "K0", "A0", 0, 0, "(none)"},
      {{{u"SetUserID", u"abc123"}, {u"SetOwnerID", u"Owner Name 16byt"}}, TRUE, 0, "abc123", "Owner Name 16byt", "K0", "A0",
       0, 0, "1"},
      {{{u"SetUserID", u"abcdefghi"}, {u"SetOwnerID", u"Owner Name 17byte"}}, TRUE, 0, "U0", "O0", "K0", "A0", 0, 0,
       "(none)"},  // 9 letters, 17 bytes: both refused
      {{{u"SetUserID", u"ab-12"}}, TRUE, 0, "U0", "O0", "K0", "A0", 0, 0, "(none)"},
      {{{u"SetAuthenticationNetworkKey", u"Key123"}, {u"SetAuthenticationMode", u"0"}}, TRUE, 7, "U0", "O0", "Key123",
       "A0", 1, 1, "1"},  // 4: the mode key is deleted unread
      {{{u"SetAuthenticationNetworkKey", u"bad key!"}, {u"SetAuthenticationSecureMode", u"0"}}, TRUE, 0, "U0", "O0",
       "K0", "A0", 1, 1, "(none)"},
      {{{u"SetAuthenticationNetworkKey", u""}}, TRUE, 15, "U0", "O0", "", "A0", 1, 1, "1"},
      {{{u"SetAuthenticationSecureMode", u"2"}}, TRUE, 0, "U0", "O0", "K0", "A0", 1, 0, "(none)"},
      {{{u"SetAuthenticationSecureMode", u"1"}, {u"SetAuthenticationMode", u"0"}}, TRUE, 3, "U0", "O0", "K0", "A0", 1,
       1, "1"},
      {{{u"SetAuthenticationUserName", u"alice7"}}, TRUE, 0x11, "U0", "O0", "K0", "alice7", 1, 0, "1"},  // 9
      {{{u"SetAuthenticationUserName", u""}}, TRUE, 0x31, "U0", "O0", "K0", "", 1, 0, "1"},
      {{{u"SetAuthenticationUserName", name129.c_str()}}, TRUE, 0, "U0", "O0", "K0", "A0", 1, 0, "(none)"},
      {{{u"SetAuthenticationMode", u""}}, TRUE, 1, "U0", "O0", "K0", "A0", 0, 0, "1"},
      {{{u"SetAuthenticationMode", u"1"}}, TRUE, 1, "U0", "O0", "K0", "A0", 1, 0, "1"},
  };
  static const char16_t *const kAll[] = {u"SetUserID", u"SetOwnerID", u"SetAuthenticationMode",
                                         u"SetAuthenticationSecureMode", u"SetAuthenticationNetworkKey",
                                         u"SetAuthenticationUserName"};
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    WriteIni(r.keys);
    SetText(kUserId, u"U0");
    SetText(kOwner, u"O0");
    SetText(kNetKey, u"K0");
    SetText(kAuthUser, u"A0");
    ItemSetUiValueById(context, kAuthMode, 0);
    ItemSetUiValueById(context, kAuthSecure, 0);
    context->workArea->installAuthFlags = 0xC0;
    EXPECT_EQ(InstallApplySetUserIds(kSystemIni, section.c_str(), context), r.any) << "row " << i;
    EXPECT_EQ(AuthFlagsByte(context), r.flags) << "row " << i;
    EXPECT_EQ(Text(kUserId), r.userId) << "row " << i;
    EXPECT_EQ(Text(kOwner), r.owner) << "row " << i;
    EXPECT_EQ(Text(kNetKey), r.netKey) << "row " << i;
    EXPECT_EQ(Text(kAuthUser), r.authUser) << "row " << i;
    EXPECT_EQ(Ui(kAuthMode), r.mode) << "row " << i;
    EXPECT_EQ(Ui(kAuthSecure), r.secure) << "row " << i;
    EXPECT_EQ(IniKey(u"DrvInstSet"), r.instSet) << "row " << i;
    for (const char16_t *key : kAll) EXPECT_EQ(IniKey(key), "(none)") << "row " << i << " " << Narrow(key);
  }
}

// The network key reaches printer data only protected for the user who stored it, and neither
// the install ini nor printer data keeps it in clear text.
TEST_F(InstallIniTest, NetworkKeyStoredOnlyProtected) {
  const char16_t kKey[] = u"NetKey0123456789";
  const std::string clearNarrow = "NetKey0123456789";
  const std::string clearWide(reinterpret_cast<const char *>(kKey), sizeof kKey - 2);
  WriteIni({{u"SetAuthenticationNetworkKey", kKey}, {u"SetUserID", u"ann"}});
  ASSERT_TRUE(InstallApplySetUserIds(kSystemIni, section.c_str(), context));
  EXPECT_EQ(Bytes(kSystemIni).find(clearWide), std::string::npos);
  EXPECT_EQ(Bytes(kSystemIni).find(clearNarrow), std::string::npos);

  BYTE data[1024] = {};
  DWORD type = 0, needed = 0;
  ASSERT_EQ(GetPrinterDataW(printer, (LPWSTR)u"wdmAuthenticationNetworkKey", &type, data, sizeof data, &needed),
            (DWORD)ERROR_SUCCESS);
  EXPECT_EQ(type, (DWORD)REG_BINARY);
  const std::string stored(reinterpret_cast<char *>(data), needed);
  EXPECT_EQ(stored.find(clearNarrow), std::string::npos);
  EXPECT_EQ(stored.find(clearWide), std::string::npos);
  // The writer's data protection opens it to the item's field; another user's does not.
  DATA_BLOB in = {needed, data}, out = {0, nullptr};
  ASSERT_TRUE(CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out));
  ASSERT_EQ(out.cbData, 33u);
  EXPECT_EQ(std::string(reinterpret_cast<char *>(out.pbData)), clearNarrow);
  LocalFree(out.pbData);
  ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
  ASSERT_TRUE(ZeptProcessSetUser("alice", 1));
  out = {0, nullptr};
  EXPECT_FALSE(CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out));
  ZeptProcessSetUser("Administrator", 1);
  // The user id is no secret: stored as it stands under the item's name.
  char id[16] = {};
  ASSERT_EQ(GetPrinterDataW(printer, (LPWSTR)u"zdmUserID", &type, (LPBYTE)id, sizeof id, &needed),
            (DWORD)ERROR_SUCCESS);
  EXPECT_STREQ(id, "ann");
  // An emptied key replaces the stored one, so no later transfer sends the old key again.
  WriteIni({{u"SetAuthenticationNetworkKey", u""}});
  ASSERT_TRUE(InstallApplySetUserIds(kSystemIni, section.c_str(), context));
  ASSERT_EQ(GetPrinterDataW(printer, (LPWSTR)u"wdmAuthenticationNetworkKey", &type, data, sizeof data, &needed),
            (DWORD)ERROR_SUCCESS);
  in = {needed, data};
  ASSERT_TRUE(CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out));
  EXPECT_EQ(out.pbData[0], 0);
  LocalFree(out.pbData);
}

// A whole section is consumed by one initialisation: every key deleted, the markers set, the
// values in the items and printer data; a second initialisation applies nothing.
TEST_F(InstallIniTest, SectionConsumedOnce) {
  WriteIni({{u"SetUserCode", u"12345678"},
            {u"SetUserID", u"ann01"},
            {u"SetOwnerID", u"Ann"},
            {u"SetAuthenticationUserName", u"ann"},
            {u"SpoolDirectory", u"D:\\Spool"}});
  ASSERT_TRUE(InstallIniHasPendingSettingsCtx(context));
  EXPECT_EQ(InstallApplyIniSettings(context), 0u);  // pending without "DefaultZst"
  for (const char16_t *key : {u"SetUserCode", u"SetUserID", u"SetOwnerID", u"SetAuthenticationUserName"})
    EXPECT_EQ(IniKey(key), "(none)") << Narrow(key);
  EXPECT_EQ(IniKey(u"SpoolDirectory"), "(none)");  // the spool keys are consumed too
  EXPECT_EQ(IniKey(u"BatchInstallDone"), "1");
  EXPECT_EQ(IniKey(u"DrvInstSet"), "1");
  EXPECT_TRUE(InstallIsInstSet(kSystemIni, section.c_str()));
  EXPECT_EQ(IniKey(u"BatchInstallDone", PathGetUserSettingsFile(context)), "1");
  DWORD done = 0;
  DWORD type = 0, needed = 0;
  ASSERT_EQ(GetPrinterDataW(printer, (LPWSTR)u"BatchInstallDone", &type, (LPBYTE)&done, 4, &needed),
            (DWORD)ERROR_SUCCESS);
  EXPECT_EQ(done, 1u);
  EXPECT_FALSE(InstallIniHasPendingSettingsCtx(context));
  EXPECT_EQ(Text(kUserCode), "12345678");
  EXPECT_EQ(Text(kUserId), "ann01");
  EXPECT_EQ(Get(kLogCodeUse), 1u);

  // Again: nothing left to apply, the items keep what the user made of them.
  SetText(kUserCode, u"999");
  SetText(kUserId, u"other");
  EXPECT_EQ(InstallApplyIniSettings(context), 1u);
  EXPECT_EQ(Text(kUserCode), "999");
  EXPECT_EQ(Text(kUserId), "other");
  EXPECT_EQ(InstallIniUserCodeFlag(context), 0u);
  EXPECT_EQ(AuthFlagsByte(context), 0);
}

// A caller that cannot write the install ini applies nothing of it and sees nothing pending,
// so nothing repeats in every user's process; an administrator's run then consumes it.
TEST_F(InstallIniTest, UnrecordableIniWaitsForAnAdministrator) {
  ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
  WriteIni({{u"SetUserCode", u"12345678"}, {u"SetAuthenticationNetworkKey", u"Key1"}});
  ProtectIni();
  SetText(kUserCode, u"OLD");
  ASSERT_TRUE(ZeptProcessSetUser("alice", 1));
  EXPECT_FALSE(InstallIniCanRecord(kSystemIni));
  EXPECT_FALSE(InstallIniHasPendingSettings(section.c_str()));
  EXPECT_FALSE(InstallIniHasPendingSettingsOf(printer));
  EXPECT_EQ(InstallApplyIniSettings(context), 1u);
  EXPECT_EQ(InstallApplyIniDefaultSettings(0, context, 0), 0u);
  EXPECT_EQ(Text(kUserCode), "OLD");
  EXPECT_EQ(Text(kNetKey), "");
  ASSERT_TRUE(ZeptProcessSetUser("Administrator", 1));
  EXPECT_EQ(IniKey(u"SetUserCode"), "12345678");
  EXPECT_EQ(IniKey(u"SetAuthenticationNetworkKey"), "Key1");
  EXPECT_TRUE(InstallIniHasPendingSettings(section.c_str()));
  EXPECT_EQ(InstallApplyIniSettings(context), 0u);
  EXPECT_EQ(Text(kUserCode), "12345678");
  EXPECT_EQ(IniKey(u"SetUserCode"), "(none)");
  EXPECT_EQ(IniKey(u"SetAuthenticationNetworkKey"), "(none)");
}

// "DefaultZst" names a file beside the driver or an absolute one, only canonical and never a
// device or network path; a refused name is consumed like a missing one.
TEST_F(InstallIniTest, DefaultZstResolution) {
  const std::u16string driverDir = PathGetDriverDir(context);
  struct Row {
    const char16_t *value;
    bool ok;
    std::u16string want;
  };
  const Row rows[] = {
      {u"pack\\office.zsb", true, driverDir + u"pack\\office.zsb"},
      {u"D:\\Settings\\office.zsb", true, u"D:\\Settings\\office.zsb"},
      {u"..\\..\\office.zsb", false, u""},
      {u"\\\\server\\share\\office.zsb", false, u""},
      {u"\\\\.\\pipe\\office", false, u""},  // 4
      {u"D:\\Settings\\CON.zsb", false, u""},
      {u"D:\\Settings\\com1", false, u""},
      {u"D:\\Settings\\a.zsb:stream", false, u""},
      {u"D:\\Settings\\console.zsb", true, u"D:\\Settings\\console.zsb"},
      {u"", false, u""},  // 9
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    WCHAR out[MAX_PATH] = {u'x'};
    EXPECT_EQ(InstallResolveDefaultZst(out, rows[i].value, context), (BOOL)rows[i].ok) << "row " << i;
    EXPECT_EQ(Narrow(out), Narrow(rows[i].want.c_str())) << "row " << i;
  }
  WriteIni({{u"DefaultZst", u"\\\\server\\share\\office.zsb"}});
  EXPECT_EQ(InstallApplyIniSettings(context), 0u);
  EXPECT_EQ(IniKey(u"DefaultZst"), "(none)");
  EXPECT_EQ(IniKey(u"BatchInstallDone"), "1");
  EXPECT_FALSE(InstallIniHasPendingSettingsCtx(context));
}

// The package and extension tests: a base name, a 1-3 character extension, an existing file.
TEST_F(InstallIniTest, PackageFileNames) {
  const std::u16string dir = PathGetDriverDir(context);
  for (const char16_t *name : {u"office.zsb", u"office.ZSB", u"office.zs", u"office.zsbx", u".zsb"})
    zepttest::WriteHostFile(machine->HostPath(dir + name), "x");
  struct Row {
    const char16_t *name;
    BOOL exists, package;
  };
  const Row rows[] = {
      {u"office.zsb", TRUE, TRUE},
      {u"office.ZSB", TRUE, TRUE},
      {u"office.zs", TRUE, FALSE},
      {u"office.zsbx", FALSE, FALSE},
      {u".zsb", FALSE, FALSE},  // 4: no base name
      {u"missing.zsb", FALSE, FALSE},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const std::u16string path = dir + rows[i].name;
    EXPECT_EQ(FileExistsWithExtension(path.c_str()), rows[i].exists) << "row " << i;
    EXPECT_EQ(PathIsPackageFile(path.c_str()), rows[i].package) << "row " << i;
  }
  EXPECT_FALSE(PathIsPackageFile(nullptr));
}

// The user-code keys go into "zoruser.ini" and into the administrators' copy the first-run
// defaults trust; the rewrite after a rename writes the context's values under the new name
// and takes them back.
TEST_F(InstallIniTest, UserCodeIniAndRenameRewrite) {
  WCHAR userIni[MAX_PATH] = {};
  ASSERT_TRUE(PathMakeMachineDirFile(userIni, MAX_PATH, u"zoruser.ini", context));
  // The administrators' record is the machine's file alone: the driver folder's install ini
  // gets no copy.
  const std::u16string install = PathGetInstallIni(context);
  struct Row {
    ULONGLONG use, country, unit, lang;
    const char16_t *code;
    const char *wantUse, *wantCode, *wantPaper;
  };
  const Row rows[] = {
      {1, 5, 1, 1, u"4321", "1", "4321", "1"},
      {0, 4, 0, 1, u"4321", "0", "", "9"},
      {1, 1, 1, 0, u"", "0", "", "1"},
  };
  const char16_t kNew[] = u"Renamed Printer";
  // As the rename handling calls it: a machine-wide step, on the machine's first-run file.
  context->workArea->usage |= CTX_USAGE_PRINTER_EVENT;
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    ItemSetValueById(context, kLogCodeUse, r.use);
    SetText(kLogCode, r.code);
    ItemSetValueById(context, 172, r.country);
    ItemSetValueById(context, 171, r.unit);
    ItemSetValueById(context, 169, r.lang);
    EXPECT_EQ(LocaleRewriteUserIni(kNew, context), 1u) << "row " << i;
    WCHAR buf[64];
    auto read = [&](const char16_t *file, const char16_t *key) {
      IniGetString(kNew, key, u"(none)", buf, 64, file);
      return Narrow(buf);
    };
    EXPECT_EQ(read(userIni, u"UserCode"), r.wantUse) << "row " << i;
    EXPECT_EQ(read(userIni, u"UserCodeFIX"), r.wantUse) << "row " << i;
    EXPECT_EQ(read(userIni, u"UserCodeString"), r.wantCode) << "row " << i;
    for (const char16_t *key : {u"UserCode", u"UserCodeFIX", u"UserCodeString"})
      EXPECT_EQ(read(install.c_str(), key), "(none)") << "row " << i;
    EXPECT_EQ(read(userIni, u"DefPaper"), r.wantPaper) << "row " << i;
    EXPECT_EQ(read(userIni, u"DefUnit"), std::to_string(r.unit)) << "row " << i;
    EXPECT_EQ(read(userIni, u"DispLang"), std::to_string(r.lang)) << "row " << i;
    EXPECT_EQ(read(userIni, u"ZeptInstDone"), "1") << "row " << i;
  }
  EXPECT_EQ(UserCodeIniWrite(kNew, USER_CODE_INI_NO_CODE, context), TRUE);
  EXPECT_EQ(UserCodeIniWrite(kNew, 1, context), FALSE);
  EXPECT_EQ(UserCodeIniWrite(nullptr, USER_CODE_INI_NO_CODE, context), FALSE);
  WCHAR name[MAX_PATH] = {};
  ASSERT_TRUE(InstallGetPrinterName(printer, name, MAX_PATH));
  EXPECT_EQ(Narrow(name), Narrow(prntest::kPrinter));
  EXPECT_FALSE(InstallGetPrinterName(printer, name, 3));
}

}  // namespace

namespace {

// The administrator's scenario at the storage level: a "ZEPT.ini" with a user code and a
// network key is put on the machine, the printer's initialisation applies it, and a job of
// alice's without a code of her own takes the installed code from the install record; no secret
// item of any category is left in printer data, which every user of the printer reads; the
// section is left with the driver's markers only.
TEST_F(InstallIniTest, UserCodeReachesAUsersContext) {
  ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
  WriteIni({{u"SetUserCode", u"12345678"}, {u"SetAuthenticationNetworkKey", u"NetKey77"}});
  ProtectIni();
  // A code an earlier install kept in printer data.
  ASSERT_EQ(SetPrinterDataW(printer, (LPWSTR)u"zdmUserCode", REG_BINARY, (LPBYTE) "11112222", 9), (DWORD)ERROR_SUCCESS);
  ASSERT_TRUE(InstallIniHasPendingSettingsOf(printer));
  EXPECT_EQ(InstallApplyIniSettings(context), 0u);
  EXPECT_EQ(IniKey(u"SetUserCode"), "(none)");
  EXPECT_EQ(InstallSectionHasNoPending(kSystemIni, section.c_str()), 1u);
  int secrets = 0;
  for (WORD id = 1; id < 12000; id++) {
    const ItemRow *row = ItemFindById(context, id);
    if (!row || !row->side || !row->side->name || !JobInfoIsSecretItem(id)) continue;
    secrets++;
    BYTE value[1024] = {};
    DWORD type = 0, needed = 0;
    const DWORD got = GetPrinterDataW(printer, (LPWSTR)row->side->name, &type, value, sizeof value, &needed);
    const std::string bytes(reinterpret_cast<char *>(value), got == ERROR_SUCCESS ? needed : 0);
    for (const char *secret : {"12345678", "NetKey77", "11112222"}) {
      const std::u16string wide(secret, secret + strlen(secret));
      EXPECT_EQ(bytes.find(secret), std::string::npos) << "item " << id << " " << Narrow(row->side->name);
      EXPECT_EQ(bytes.find(std::string(reinterpret_cast<const char *>(wide.data()), wide.size() * 2)),
                std::string::npos)
          << "item " << id << " " << Narrow(row->side->name);
    }
  }
  EXPECT_GE(secrets, 5);
  CtxFlushCache(TRUE);
  ASSERT_TRUE(ZeptProcessSetUser("alice", 1));
  DriverContext *alice = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
  ASSERT_NE(alice, nullptr);
  DevSettingsLoadByType(alice, (DWORD)DEV_SETTINGS_AREA_ALL);
  EXPECT_EQ(ItemGetValueById(alice, kLogCodeUse, nullptr), 1u);
  // A code of her own wins; without one the installed code is taken.
  ItemSetText(alice, ItemFindById(alice, 203), u"555");
  EXPECT_FALSE(UserCodeTakeInstalled(alice));
  WCHAR code[16] = {};
  ItemGetText(alice, ItemFindById(alice, 203), code);
  EXPECT_EQ(Narrow(code), "555");
  ItemSetText(alice, ItemFindById(alice, 203), u"");
  EXPECT_TRUE(UserCodeTakeInstalled(alice));
  ItemGetText(alice, ItemFindById(alice, 203), code);
  EXPECT_EQ(Narrow(code), "12345678");
  EXPECT_EQ(Get(ENV_PRINT_LOG), 1u);
  EXPECT_FALSE(InstallIniHasPendingSettingsCtx(alice));
  EXPECT_EQ(InstallApplyIniSettings(alice), 1u);  // nothing applied: she cannot record
  EXPECT_EQ(InstallApplyIniDefaultSettings(0, alice, 0), 0u);
  CtxFree(alice, CTX_RELEASE_FREE);
}

// The installed code a job takes when its own is empty: only a code in use of at most 8 digits,
// as the install records it; a job's own code is never replaced.
TEST_F(InstallIniTest, JobTakesOnlyAnInstalledCodeInUse) {
  struct Row {
    const char16_t *use, *code, *own;
    bool taken;
    const char *after;
  };
  const Row kRows[] = {
      {u"1", u"12345678", u"", true, "12345678"},
      {u"0", u"12345678", u"", false, ""},
      {u"1", u"", u"", false, ""},
      {u"1", u"12a4", u"", false, ""},
      {u"1", u"123456789", u"", false, ""},  // longer than a code: planted, not installed
      // 5
      {u"1", u"12345678", u"555", false, "555"},
      {nullptr, nullptr, u"", false, ""},  // no record for the printer
  };
  WCHAR machineIni[MAX_PATH] = {};
  ASSERT_TRUE(PathMakeMachineDirFile(machineIni, MAX_PATH, u"zoruser.ini", context));
  const std::u16string install = machineIni;
  ASSERT_FALSE(install.empty());
  ItemRow *row = ItemFindById(context, 203);
  ASSERT_NE(row, nullptr);
  for (size_t r = 0; r < std::size(kRows); r++) {
    IniSetString(section.c_str(), nullptr, nullptr, install.c_str());
    if (kRows[r].use) {
      ASSERT_TRUE(IniSetString(section.c_str(), u"UserCode", kRows[r].use, install.c_str())) << "row " << r;
      ASSERT_TRUE(IniSetString(section.c_str(), u"UserCodeString", kRows[r].code, install.c_str())) << "row " << r;
    }
    ItemSetText(context, row, kRows[r].own);
    EXPECT_EQ(UserCodeTakeInstalled(context), kRows[r].taken ? TRUE : FALSE) << "row " << r;
    WCHAR code[16] = {};
    ItemGetText(context, row, code);
    EXPECT_EQ(Narrow(code), kRows[r].after) << "row " << r;
  }
}

}  // namespace

namespace {

// A "DefaultZst" naming no file is consumed all the same: the key goes, the section is marked
// done, and the default package that follows removes the marks again.
TEST_F(InstallIniTest, MissingDefaultZstIsConsumed) {
  const std::u16string driverDir = PathGetDriverDir(context);
  WriteIni({{u"DefaultZst", u"missing.zst"}});
  EXPECT_EQ(InstallApplyIniSettings(context), 1u);
  EXPECT_EQ(InstallApplyIniDefaultSettings(0, context, 0), 0u);
  EXPECT_EQ(IniKey(u"DefaultZst"), "(none)");
  EXPECT_EQ(IniKey(u"BatchInstallDone"), "1");
  EXPECT_EQ(IniKey(u"DefaultZstName"), Narrow((driverDir + u"missing.zst").c_str()));
  EXPECT_EQ(IniKey(u"BatchInstallDone", PathGetUserSettingsFile(context)), "1");
  EXPECT_EQ(InstallApplyFactoryPackage(0, 1, context), 1u);
  EXPECT_EQ(IniKey(u"BatchInstallDone"), "(none)");
  EXPECT_EQ(IniKey(u"DefaultZstName"), "(none)");
  EXPECT_FALSE(InstallIniHasPendingSettingsCtx(context));
  EXPECT_EQ(InstallApplyIniDefaultSettings(0, context, 0), 0u);
}

// A whole-settings file named by the install ini is applied once; the install ini's own owner
// and network key win over the file's, the job-information items go to printer data (the key
// protected) and "DrvInstSet" is set; a second initialisation applies nothing.
TEST_F(InstallIniTest, WholeSettingsFileAppliedOnce) {
  const std::u16string driverDir = PathGetDriverDir(context);
  const std::u16string file = driverDir + u"office.zst";
  const std::u16string lang = IniGetLanguageSection(context);
  ASSERT_FALSE(lang.empty());
  ASSERT_TRUE(IniSetString(lang.c_str(), u"zdmOwnerName", u"FileOwner", file.c_str()));
  ASSERT_TRUE(IniSetString(lang.c_str(), u"wdmAuthenticationNetworkKey", u"FileKey", file.c_str()));
  WriteIni({{u"DefaultZst", u"office.zst"}, {u"SetOwnerID", u"IniOwner"}, {u"SetAuthenticationNetworkKey", u"IniKey9"}});
  ASSERT_EQ(InstallApplyIniSettings(context), 1u);
  EXPECT_EQ(InstallApplyIniDefaultSettings(0, context, 0), 1u);
  EXPECT_EQ(Text(kOwner), "IniOwner");
  EXPECT_EQ(Text(kNetKey), "IniKey9");
  EXPECT_EQ(Ui(kAuthMode), 1u);
  EXPECT_EQ(IniKey(u"DefaultZst"), "(none)");
  EXPECT_EQ(IniKey(u"DefaultZstName"), Narrow(file.c_str()));
  EXPECT_EQ(IniKey(u"BatchInstallDone"), "1");
  EXPECT_EQ(IniKey(u"DrvInstSet"), "1");
  const std::u16string userFile = PathGetUserSettingsFile(context);
  EXPECT_EQ(IniKey(u"DefaultZst", userFile.c_str()), Narrow(file.c_str()));
  EXPECT_EQ(IniKey(u"BatchInstZst", userFile.c_str()), Narrow(file.c_str()));
  BYTE data[512] = {};
  DWORD type = 0, needed = 0;
  ASSERT_EQ(GetPrinterDataW(printer, (LPWSTR)u"wdmAuthenticationNetworkKey", &type, data, sizeof data, &needed),
            (DWORD)ERROR_SUCCESS);
  EXPECT_EQ(std::string(reinterpret_cast<char *>(data), needed).find("IniKey9"), std::string::npos);

  SetText(kOwner, u"Changed");
  EXPECT_FALSE(InstallIniHasPendingSettingsCtx(context));
  EXPECT_EQ(InstallApplyIniSettings(context), 1u);
  EXPECT_EQ(InstallApplyIniDefaultSettings(0, context, 0), 0u);
  EXPECT_EQ(Text(kOwner), "Changed");
}

// The factory file's default package: only an existing ".zsb" file is applied; the install
// ini's marks of the printer are removed in every case.
TEST_F(InstallIniTest, FactoryPackage) {
  const std::u16string driverDir = PathGetDriverDir(context);
  const std::u16string factory = PathGetFactorySettingsFile(context);
  const std::u16string lang = IniGetLanguageSection(context);
  const std::u16string userFile = PathGetUserSettingsFile(context);
  for (const char16_t *name : {u"pack.zsb", u"pack.zst"})
    zepttest::WriteHostFile(machine->HostPath(driverDir + name), "[x]\r\n");
  struct Row {
    const char16_t *value;
    DWORD type;
    const char *userDone;  // "BatchInstallDone" of the user settings file afterwards
    BYTE batchByte;        // environment byte 708
    bool printerData;      // printer data "BatchInstallDone" written
  };
  const Row rows[] = {
      {u"pack.zsb", 1, "1", 1, true},
      {u"pack.zsb", 2, "1", 1, false},
      {u"pack.zst", 1, "(none)", 0, false},
      {u"missing.zsb", 1, "(none)", 0, false},
      {u"\\\\server\\share\\pack.zsb", 1, "(none)", 0, false},  // 4
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    ASSERT_TRUE(IniSetString(lang.c_str(), u"DefaultZst", r.value, factory.c_str())) << "row " << i;
    IniSetString(section.c_str(), u"BatchInstallDone", nullptr, userFile.c_str());
    DeletePrinterDataW(printer, (LPWSTR)u"BatchInstallDone");
    DevmodeSetEnvBatchInst(context, 0);
    WriteIni({{u"BatchInstallDone", u"1"}, {u"DefaultZstName", u"old.zst"}, {u"SpoolDirectory", u"D:\\S"}});
    EXPECT_EQ(InstallApplyFactoryPackage(0, r.type, context), 1u) << "row " << i;
    EXPECT_EQ(IniKey(u"BatchInstallDone", userFile.c_str()), r.userDone) << "row " << i;
    EXPECT_EQ(Get(ENV_BATCH_INST), r.batchByte) << "row " << i;
    DWORD done = 0, type = 0, needed = 0;
    EXPECT_EQ(GetPrinterDataW(printer, (LPWSTR)u"BatchInstallDone", &type, (LPBYTE)&done, 4, &needed) ==
                  ERROR_SUCCESS,
              r.printerData)
        << "row " << i;
    EXPECT_EQ(IniKey(u"BatchInstallDone"), "(none)") << "row " << i;
    EXPECT_EQ(IniKey(u"DefaultZstName"), "(none)") << "row " << i;
    EXPECT_EQ(IniKey(u"SpoolDirectory"), "D:\\S") << "row " << i;
  }
}

}  // namespace

}  // namespace test_storage_install_ini
