// Per-user first use and migrations on a terminal server: two users each get their own settings
// file and list files from the machine's, once; the machine's file set up again brings the
// user's up to date; the list-entry and LocalAppDataLow migrations run once and take only plain
// file names from old places; a client connection's settings get a version check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <windows.h>
#include <winspool.h>
#include "core/context/context.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/items/locale_codes.h"
#include "core/system/files.h"
#include "core/system/ini.h"
#include "core/system/memory.h"
#include "core/system/printer_info.h"
#include "storage/data_dirs.h"
#include "storage/user_install.h"
#include "tests/core/ctx_context_support.h"
#include "zeptsim/users.h"

namespace test_storage_user_install {

namespace {

using zepttest::Narrow;
using std::u16string;

constexpr char16_t kMachineDir[] = u"C:\\_zept";
constexpr char16_t kMachineFile[] = u"C:\\_zept\\zeptset.ini";
constexpr char16_t kSection[] = u"Zept Office";
constexpr char16_t kEarly[] = u"20100101000000";

u16string UserDir(const char *user) {
  u16string dir = u"C:\\Users\\";
  for (const char *p = user; *p; p++) dir += (char16_t)*p;
  return dir + u"\\_zept";
}
u16string UserFile(const char *user) { return UserDir(user) + u"\\zeptset.ini"; }
u16string LowDir(const char *user) {
  u16string dir = u"C:\\Users\\";
  for (const char *p = user; *p; p++) dir += (char16_t)*p;
  return dir + u"\\AppData\\LocalLow\\_zept";
}

std::string Ini(const u16string &file, const u16string &section, const char16_t *key) {
  WCHAR buffer[300] = {};
  GetPrivateProfileStringW(section.c_str(), key, u"(none)", buffer, 300, file.c_str());
  return Narrow(buffer);
}
void SetIni(const u16string &file, const u16string &section, const char16_t *key, const u16string &value) {
  ASSERT_TRUE(WritePrivateProfileStringW(section.c_str(), key, value.c_str(), file.c_str())) << Narrow(file);
}
bool Exists(const u16string &path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The whole file, "" when it cannot be read.
std::string Bytes(const u16string &path) {
  HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return "";
  std::string out(1 << 20, '\0');
  DWORD got = 0;
  ReadFile(h, out.data(), (DWORD)out.size(), &got, nullptr);
  CloseHandle(h);
  out.resize(got);
  return out;
}

// The owner of a path, as the bytes of its SID; empty when unreadable.
std::vector<BYTE> OwnerOf(const u16string &path) {
  DWORD needed = 0;
  GetFileSecurityW(path.c_str(), OWNER_SECURITY_INFORMATION, nullptr, 0, &needed);
  std::vector<BYTE> sd(needed);
  PSID owner = nullptr;
  BOOL defaulted = FALSE;
  if (!needed || !GetFileSecurityW(path.c_str(), OWNER_SECURITY_INFORMATION, sd.data(), needed, &needed) ||
      !GetSecurityDescriptorOwner(sd.data(), &owner, &defaulted) || !owner)
    return {};
  return std::vector<BYTE>((BYTE *)owner, (BYTE *)owner + GetLengthSid(owner));
}

class UserInstallTest : public ctxtest::ContextTest {
 protected:
  void SetUp() override {
    ContextTest::SetUp();
    if (HasFatalFailure()) return;
    SetTerminalServer(true);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
    ASSERT_TRUE(ZeptUserAdd("bob", FALSE));
    HANDLE admin = Open(prntest::kPrinter);
    ASSERT_TRUE(PathCreateMachineDataDirOf(admin));
    language = LangCodeFromPrinterHelpFileName(admin);
    ClosePrinter(admin);
  }
  void TearDown() override {
    if (printer) ClosePrinter(printer);
    ContextTest::TearDown();
  }

  // Acts as `user` with a printer handle opened for that user.
  void As(const char *user, const char16_t *name = prntest::kPrinter) {
    if (printer) ClosePrinter(printer);
    printer = nullptr;
    ASSERT_TRUE(ZeptProcessSetUser(user, 1)) << user;
    CtxFlushCache(TRUE);
    const bool admin = std::string(user) == "Administrator";
    PRINTER_DEFAULTSW d = {nullptr, nullptr, (ACCESS_MASK)(admin ? PRINTER_ALL_ACCESS : PRINTER_ACCESS_USE)};
    ASSERT_TRUE(OpenPrinterW((LPWSTR)name, &printer, &d)) << user << " " << GetLastError();
  }

  // A machine file with one preset and one quality setting, their files in the machine data
  // directory, and the administrator's default and batch settings files.
  void WriteMachineLists() {
    SetIni(kMachineFile, kSection, u"DrvFirstInstTime", kEarly);
    SetIni(kMachineFile, kSection, u"DrvInstTime", kEarly);
    SetIni(kMachineFile, kSection, u"Count", u"1");
    SetIni(kMachineFile, kSection, u"PresetList0", u"C:\\_zept\\office.zst");
    SetIni(kMachineFile, kSection, u"PresetList0Name", u"Office");
    SetIni(kMachineFile, kSection, u"PresetList0Comment", u"for letters");
    SetIni(kMachineFile, kSection, u"QualityCount", u"1");
    SetIni(kMachineFile, kSection, u"QualityList0", u"C:\\_zept\\fine.zst");
    SetIni(kMachineFile, kSection, u"QualityList0Name", u"Fine");
    SetIni(kMachineFile, kSection, u"DefaultZst", u"batch.zst");
    SetIni(kMachineFile, kSection, u"BatchInstZst", u"batch.zst");
    SetIni(u"C:\\_zept\\office.zst", kSection, u"zdmStaple", u"2");
    SetIni(u"C:\\_zept\\office.zst", u"condition", u"ConditionOption0_0", u"Duplex");
    SetIni(u"C:\\_zept\\office.zst", u"disable", u"Other Driver", u"1");
    SetIni(u"C:\\_zept\\office.zsd", language, u"zdmStaple", u"2");
    SetIni(u"C:\\_zept\\fine.zst", kSection, u"zdmQuality", u"3");
    SetIni(u"C:\\_zept\\fine.zst", u"disable", u"Other Driver", u"1");
    SetIni(u"C:\\_zept\\fine.zsq", language, u"zdmQuality", u"3");
  }

  HANDLE printer = nullptr;
  u16string language;
};

// The user's state follows the stamps of the two files and the printer data "AdminChange".
TEST_F(UserInstallTest, StateFollowsTheStamps) {
  struct Row {
    bool userFile;
    const char16_t *user, *first, *latest;
    int adminChange;  // -1: no value
    DWORD state;
  };
  const Row rows[] = {
      {false, nullptr, kEarly, kEarly, -1, 1},  // no per-user file: first use
      {true, nullptr, kEarly, kEarly, -1, 1},   // no user stamp
      {true, u"20150101000000", u"20150102000000", nullptr, -1, 1},  // older than the first set-up
      {true, u"20150102000000", u"20150102000000", nullptr, -1, 0},
      {true, u"20150102000000", u"20150101000000", u"20150103000000", -1, 2},
      // 5
      {true, u"20150102000000", u"20150101000000", u"20150103000000", 1, 3},
      {true, u"20150102000000", u"20150101000000", u"20150103000000", 0, 2},
      {true, u"20150102000000", u"20150101000000", u"20150102000000", 1, 0},  // the same stamp
      {true, u"20150102000000", u"20150101000000", u"20150101000000", 1, 0},  // older
      {true, u"20150102000000xx", u"20150101000000", u"20150102000000yy", 1, 0},  // 14 characters compared
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    As("Administrator");
    DeletePrinterDataW(printer, (LPWSTR)u"AdminChange");
    if (r.adminChange >= 0) {
      DWORD value = (DWORD)r.adminChange;
      ASSERT_EQ((DWORD)ERROR_SUCCESS, SetPrinterDataW(printer, (LPWSTR)u"AdminChange", REG_BINARY, (LPBYTE)&value, 4));
    }
    DeleteFileW(kMachineFile);
    if (r.first) SetIni(kMachineFile, kSection, u"DrvFirstInstTime", r.first);
    if (r.latest) SetIni(kMachineFile, kSection, u"DrvInstTime", r.latest);
    As("bob");
    DeleteFileW(UserFile("bob").c_str());
    if (r.userFile) {
      CreateDirectoryW(UserDir("bob").c_str(), nullptr);
      SetIni(UserFile("bob"), kSection, u"DrvInstType", u"1");
      if (r.user) SetIni(UserFile("bob"), kSection, u"DrvInstTime", r.user);
    }
    DWORD state = 99;
    EXPECT_EQ(1u, InstallGetUserState(printer, &state)) << "row " << i;
    EXPECT_EQ(r.state, state) << "row " << i;
  }
  DWORD state = 99;
  EXPECT_EQ(0u, InstallGetUserState(printer, nullptr));
  EXPECT_EQ(0u, InstallGetUserState(nullptr, &state));
  EXPECT_EQ(0u, state);
}

// Two users of a terminal server: each one's first use makes a settings file and list files of
// their own, owned by that user; the other user's are untouched; a later call copies nothing.
TEST_F(UserInstallTest, TwoUsersFirstUseOnce) {
  WriteMachineLists();
  const u16string bob = UserFile("bob"), alice = UserFile("alice");
  As("bob");
  ASSERT_EQ(1u, InstallUpdateUserTerminalServer(printer, nullptr));
  // Bob's own settings file: stamps, job folders, the lists pointing into his directory.
  EXPECT_EQ(Narrow(kEarly) < Ini(bob, kSection, u"DrvInstTime"), true) << Ini(bob, kSection, u"DrvInstTime");
  EXPECT_EQ("C:\\Users\\bob\\_zept\\ZMP", Ini(bob, kSection, u"DrvDefJobMergePath"));
  EXPECT_EQ("C:\\Users\\bob\\_zept\\PREVIEW", Ini(bob, kSection, u"DrvDefPreviewPath"));
  EXPECT_EQ("1", Ini(bob, kSection, u"Count"));
  EXPECT_EQ("C:\\Users\\bob\\_zept\\office.zst", Ini(bob, kSection, u"PresetList0"));
  EXPECT_EQ("Office", Ini(bob, kSection, u"PresetList0Name"));
  EXPECT_EQ("for letters", Ini(bob, kSection, u"PresetList0Comment"));
  EXPECT_EQ("C:\\Users\\bob\\_zept\\fine.zst", Ini(bob, kSection, u"QualityList0"));
  EXPECT_EQ("Fine", Ini(bob, kSection, u"QualityList0Name"));
  EXPECT_EQ("batch.zst", Ini(bob, kSection, u"BatchInstZst"));
  EXPECT_EQ("1", Ini(bob, kSection, u"LocalLowCorrectDone"));
  EXPECT_EQ("1", Ini(bob, language, u"LocalLowCorrectDone"));
  // The list files and the entries' sections.
  EXPECT_EQ("2", Ini(UserDir("bob") + u"\\office.zsd", language, u"zdmStaple"));
  EXPECT_EQ("3", Ini(UserDir("bob") + u"\\fine.zsq", language, u"zdmQuality"));
  EXPECT_EQ("2", Ini(UserDir("bob") + u"\\office.zst", kSection, u"zdmStaple"));
  EXPECT_EQ("Duplex", Ini(UserDir("bob") + u"\\office.zst", u"condition", u"ConditionOption0_0"));
  EXPECT_EQ("1", Ini(UserDir("bob") + u"\\office.zst", u"disable", u"Other Driver"));
  EXPECT_EQ("3", Ini(UserDir("bob") + u"\\fine.zst", kSection, u"zdmQuality"));
  EXPECT_EQ("(none)", Ini(UserDir("bob") + u"\\fine.zst", u"disable", u"Other Driver"));  // qualities: printer only
  // Owned by bob: the same owner as a file bob makes himself, not alice's.
  const u16string probe = UserDir("bob") + u"\\probe.txt";
  SetIni(probe, u"x", u"y", u"z");
  const std::vector<BYTE> bobOwner = OwnerOf(probe);
  ASSERT_FALSE(bobOwner.empty());
  for (const char16_t *f : {u"\\zeptset.ini", u"\\office.zsd", u"\\fine.zsq", u"\\office.zst"})
    EXPECT_EQ(bobOwner, OwnerOf(UserDir("bob") + f)) << Narrow(f);
  DeleteFileW(probe.c_str());
  EXPECT_FALSE(Exists(alice));
  DWORD state = 99;
  ASSERT_EQ(1u, InstallGetUserState(printer, &state));
  EXPECT_EQ(0u, state);

  // Later calls copy nothing: a list file bob deleted stays deleted, his lists stay as they are.
  ASSERT_TRUE(DeleteFileW((UserDir("bob") + u"\\fine.zsq").c_str()));
  SetIni(UserDir("bob") + u"\\office.zst", kSection, u"zdmStaple", u"5");
  ASSERT_EQ(1u, InstallUpdateUserTerminalServer(printer, nullptr));
  const std::string settled = Bytes(bob);
  ASSERT_EQ(1u, InstallUpdateUserTerminalServer(printer, nullptr));
  EXPECT_EQ(settled, Bytes(bob));
  EXPECT_FALSE(Exists(UserDir("bob") + u"\\fine.zsq"));
  EXPECT_EQ("5", Ini(UserDir("bob") + u"\\office.zst", kSection, u"zdmStaple"));

  // Alice's first use is her own; bob's files are left as they were.
  As("alice");
  ASSERT_EQ(1u, InstallUpdateUserTerminalServer(printer, nullptr));
  EXPECT_EQ("C:\\Users\\alice\\_zept\\office.zst", Ini(alice, kSection, u"PresetList0"));
  EXPECT_EQ("2", Ini(UserDir("alice") + u"\\office.zst", kSection, u"zdmStaple"));
  EXPECT_TRUE(Exists(UserDir("alice") + u"\\fine.zsq"));
  EXPECT_NE(bobOwner, OwnerOf(alice));
  EXPECT_EQ("", Bytes(bob));  // alice cannot even read bob's file
  As("bob");
  EXPECT_EQ(settled, Bytes(bob));
}

// The machine's file set up again after the user's: state 2 refreshes the user's file, state 3
// (the administrator's change) re-initialises it; both bring the user's stamp up to date.
TEST_F(UserInstallTest, MachineSetUpAgain) {
  const struct Row {
    int adminChange;
    DWORD state;
  } rows[] = {{0, 2}, {1, 3}};
  for (size_t i = 0; i < std::size(rows); i++) {
    As("Administrator");
    DWORD value = (DWORD)rows[i].adminChange;
    ASSERT_EQ((DWORD)ERROR_SUCCESS, SetPrinterDataW(printer, (LPWSTR)u"AdminChange", REG_BINARY, (LPBYTE)&value, 4));
    WriteMachineLists();
    SetIni(kMachineFile, language, u"ZstVersion", u"322");
    As("bob");
    ASSERT_EQ(1u, InstallUpdateUserTerminalServer(printer, nullptr)) << "row " << i;
    SetIni(UserFile("bob"), language, u"ZstVersion", u"322");
    SetIni(UserFile("bob"), kSection, u"DrvInstTime", u"20100101000001");
    As("Administrator");  // only an administrator writes the machine's file
    SetIni(kMachineFile, kSection, u"DrvInstTime", u"20100101000002");
    As("bob");
    DWORD state = 99;
    ASSERT_EQ(1u, InstallGetUserState(printer, &state));
    EXPECT_EQ(rows[i].state, state) << "row " << i;
    ASSERT_EQ(1u, InstallUpdateUserTerminalServer(printer, nullptr)) << "row " << i;
    EXPECT_LT("20100101000002", Ini(UserFile("bob"), kSection, u"DrvInstTime")) << "row " << i;
    ASSERT_EQ(1u, InstallGetUserState(printer, &state));
    EXPECT_EQ(0u, state) << "row " << i;
    DeleteFileW(UserFile("bob").c_str());
  }
}

// Off a terminal server a user's first use takes the shared folder's lists once: taking them
// again (a first use seen again) keeps the presets the user has since saved.
TEST_F(UserInstallTest, SharedListsAreTakenOnce) {
  SetTerminalServer(false);
  if (HasFatalFailure()) return;
  As("Administrator");
  WriteMachineLists();
  As("bob");
  ASSERT_EQ(1u, InstallUpdateUserTerminalServer(printer, nullptr));
  ASSERT_EQ("1", Ini(UserFile("bob"), kSection, u"Count"));
  SetIni(UserFile("bob"), kSection, u"Count", u"2");
  SetIni(UserFile("bob"), kSection, u"PresetList1", u"C:\\Users\\bob\\_zept\\user0001.zst");
  SetIni(UserFile("bob"), kSection, u"PresetList1Name", u"Mine");
  DWORD needed = 0;
  GetPrinterW(printer, 2, nullptr, 0, &needed);
  std::vector<BYTE> info(needed);
  ASSERT_TRUE(GetPrinterW(printer, 2, info.data(), needed, &needed));
  InstallCopySharedListsToUser(printer, (const PRINTER_INFO_2W *)info.data());
  EXPECT_EQ("2", Ini(UserFile("bob"), kSection, u"Count"));
  EXPECT_EQ("Mine", Ini(UserFile("bob"), kSection, u"PresetList1Name"));
}

// The list-entry migration moves entries that still point into the machine data directory to the
// user's, once; an incomplete entry stops it with 3, which makes the next update a first use.
TEST_F(UserInstallTest, ListEntriesMoveOutOfTheMachineDirectory) {
  struct Row {
    const char16_t *preset;      // PresetList0; null: missing
    const char16_t *presetName;  // PresetList0Name; null: missing
    DWORD result;
    const char *presetAfter;     // PresetList0 afterwards
  };
  const Row rows[] = {
      {u"C:\\_zept\\office.zst", u"Office", 0, "C:\\Users\\bob\\_zept\\office.zst"},
      {u"C:\\Users\\bob\\_zept\\own.zst", u"Own", 0, "C:\\Users\\bob\\_zept\\own.zst"},  // already the user's
      {u"c:\\_ZEPT\\office.zst", u"Office", 0, "C:\\Users\\bob\\_zept\\office.zst"},      // without case
      {u"C:\\_zept\\office.zst", nullptr, 3, "C:\\Users\\bob\\_zept\\office.zst"},         // no name
      {nullptr, u"Office", 3, "(none)"},                                                    // no entry
      // 5
      {u"office.zst", u"Office", 3, "office.zst"},                                          // no backslash
      {u"C:\\_zept\\..", u"Up", 0, "C:\\_zept\\.."},                                        // no plain name: left
  };
  WriteMachineLists();
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    As("bob");
    const u16string bob = UserFile("bob");
    DeleteFileW(bob.c_str());
    DeleteFileW((UserDir("bob") + u"\\office.zst").c_str());
    CreateDirectoryW(UserDir("bob").c_str(), nullptr);
    SetIni(bob, kSection, u"Count", u"1");
    if (r.preset) SetIni(bob, kSection, u"PresetList0", r.preset);
    if (r.presetName) SetIni(bob, kSection, u"PresetList0Name", r.presetName);
    SetIni(bob, kSection, u"QualityCount", u"1");
    SetIni(bob, kSection, u"QualityList0", u"C:\\_zept\\fine.zst");
    SetIni(bob, kSection, u"QualityList0Name", u"Fine");
    PRINTER_INFO_2W *info = (PRINTER_INFO_2W *)PrnGetPrinterInfo(printer, 2);
    ASSERT_NE(nullptr, info);
    EXPECT_EQ(2u, InstallGetTsIniState(printer, info)) << "row " << i;
    EXPECT_EQ(r.result, InstallMigrateTsIni(printer, info)) << "row " << i;
    EXPECT_EQ(r.presetAfter, Ini(bob, kSection, u"PresetList0")) << "row " << i;
    const bool moved = r.presetAfter == std::string("C:\\Users\\bob\\_zept\\office.zst");
    EXPECT_EQ(moved ? "2" : "(none)", Ini(UserDir("bob") + u"\\office.zst", kSection, u"zdmStaple")) << "row " << i;
    EXPECT_EQ(moved ? "Duplex" : "(none)", Ini(UserDir("bob") + u"\\office.zst", u"condition", u"ConditionOption0_0"))
        << "row " << i;
    if (r.result == 0) {
      EXPECT_EQ("C:\\Users\\bob\\_zept\\fine.zst", Ini(bob, kSection, u"QualityList0")) << "row " << i;
      EXPECT_EQ("3", Ini(UserDir("bob") + u"\\fine.zst", kSection, u"zdmQuality")) << "row " << i;
      EXPECT_EQ("C:\\Users\\bob\\_zept\\ZMP", Ini(bob, kSection, u"DrvDefJobMergePath")) << "row " << i;
      EXPECT_EQ("1", Ini(bob, kSection, u"TSIniCorrectDone")) << "row " << i;
      EXPECT_EQ(0u, InstallGetTsIniState(printer, info)) << "row " << i;
    } else {
      EXPECT_EQ("(none)", Ini(bob, kSection, u"TSIniCorrectDone")) << "row " << i;
      // The update that follows is a first use: the machine's lists are copied again.
      DeleteFileW((UserDir("bob") + u"\\office.zsd").c_str());
      SetIni(bob, kSection, u"DrvInstTime", u"20200101000000");
      DWORD state = 99;
      ASSERT_EQ(1u, InstallGetUserState(printer, &state));
      ASSERT_EQ(0u, state) << "row " << i;
      EXPECT_EQ(1u, InstallUpdateUserTerminalServer(printer, nullptr)) << "row " << i;
      EXPECT_TRUE(Exists(UserDir("bob") + u"\\office.zsd")) << "row " << i;
      EXPECT_EQ("C:\\Users\\bob\\_zept\\office.zst", Ini(bob, kSection, u"PresetList0")) << "row " << i;
      EXPECT_EQ("Office", Ini(bob, kSection, u"PresetList0Name")) << "row " << i;
    }
    MemFree(info);
  }
  // Without a per-user file, or without a list, there is nothing to migrate; without printer
  // information nothing is done.
  DeleteFileW(UserFile("bob").c_str());
  PRINTER_INFO_2W *info = (PRINTER_INFO_2W *)PrnGetPrinterInfo(printer, 2);
  EXPECT_EQ(3u, InstallGetTsIniState(printer, info));
  SetIni(UserFile("bob"), kSection, u"DrvInstType", u"1");
  EXPECT_EQ(3u, InstallGetTsIniState(printer, info));
  EXPECT_EQ(0u, InstallGetTsIniState(printer, nullptr));
  EXPECT_EQ(0u, InstallMigrateTsIni(printer, nullptr));
  MemFree(info);
}

// The LocalAppDataLow migration copies the old sections once and moves what they point to in the
// old folder by plain file names only; without an old file it still marks both sections done.
TEST_F(UserInstallTest, LocalAppDataLowMovesOnce) {
  As("bob");
  const u16string low = LowDir("bob"), old = LowDir("bob") + u"\\zeptset.ini", bob = UserFile("bob");
  for (const char16_t *d : {u"C:\\Users\\bob\\AppData", u"C:\\Users\\bob\\AppData\\LocalLow"})
    ASSERT_TRUE(CreateDirectoryW(d, nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
  ASSERT_TRUE(CreateDirectoryW(low.c_str(), nullptr));
  SetIni(old, kSection, u"Count", u"2");
  SetIni(old, kSection, u"PresetList0", low + u"\\mine.zst");
  SetIni(old, kSection, u"PresetList0Name", u"Mine");
  SetIni(old, kSection, u"PresetList1", u"C:\\_zept\\office.zst");  // not in the old folder: kept
  SetIni(old, kSection, u"QualityCount", u"1");
  SetIni(old, kSection, u"QualityList0", low + u"\\q.zst");
  SetIni(old, kSection, u"DrvDefJobMergePath", low + u"\\ZMP");
  SetIni(old, kSection, u"DrvDefPreviewPath", u"D:\\elsewhere\\PREVIEW");
  SetIni(old, kSection, u"DefaultZst", u"batch.zst");
  SetIni(low + u"\\mine.zst", kSection, u"zdmStaple", u"4");
  SetIni(low + u"\\mine.zst", u"disable", u"Other Driver", u"1");
  SetIni(low + u"\\q.zst", kSection, u"zdmQuality", u"2");
  SetIni(old, language, u"StampCount", u"1");
  SetIni(old, language, u"Mark", u"m");
  SetIni(old, u"Stamp0" + language, u"zdmWmText", u"DRAFT");
  SetIni(old, u"Stamp1" + language, u"zdmWmText", u"beyond the count");
  SetIni(old, u"PrinterInformation", u"ZORVAINFO", u"info");
  // The default settings file lists files of the system directory the user kept copies of.
  As("Administrator");
  const u16string batch = prntest::InDriverFolder(u"batch.zst");
  SetIni(batch, language, u"NumDeficonfiles", u"3");
  SetIni(batch, language, u"Deficonfiles1", u"%sysdir%icon.bmp");
  SetIni(batch, language, u"Deficonfiles2", u"%sysdir%..\\..\\escape.bmp");
  SetIni(batch, language, u"Deficonfiles3", u"plain.bmp");
  SetIni(batch, language, u"NumDefqualityfiles", u"1");
  SetIni(batch, language, u"Defqualityfiles1", u"%SYSDIR%q.zsq");
  As("bob");
  for (const char16_t *f : {u"\\icon.bmp", u"\\plain.bmp", u"\\q.zsq"}) SetIni(low + f, u"f", u"k", u"v");
  SetIni(u"C:\\Users\\bob\\AppData\\escape.bmp", u"f", u"k", u"v");

  PRINTER_INFO_2W *info = (PRINTER_INFO_2W *)PrnGetPrinterInfo(printer, 2);
  ASSERT_NE(nullptr, info);
  ASSERT_EQ(1u, InstallMigrateLocalLow(printer, info));
  const u16string dir = UserDir("bob");
  EXPECT_EQ(Narrow(dir + u"\\mine.zst"), Ini(bob, kSection, u"PresetList0"));
  EXPECT_EQ("Mine", Ini(bob, kSection, u"PresetList0Name"));
  EXPECT_EQ("C:\\_zept\\office.zst", Ini(bob, kSection, u"PresetList1"));
  EXPECT_EQ(Narrow(dir + u"\\q.zst"), Ini(bob, kSection, u"QualityList0"));
  EXPECT_EQ(Narrow(dir + u"\\ZMP"), Ini(bob, kSection, u"DrvDefJobMergePath"));
  EXPECT_EQ("D:\\elsewhere\\PREVIEW", Ini(bob, kSection, u"DrvDefPreviewPath"));
  EXPECT_EQ("4", Ini(dir + u"\\mine.zst", kSection, u"zdmStaple"));
  EXPECT_EQ("1", Ini(dir + u"\\mine.zst", u"disable", u"Other Driver"));
  EXPECT_EQ("2", Ini(dir + u"\\q.zst", kSection, u"zdmQuality"));
  EXPECT_EQ("m", Ini(bob, language, u"Mark"));
  EXPECT_EQ("DRAFT", Ini(bob, u"Stamp0" + language, u"zdmWmText"));
  EXPECT_EQ("(none)", Ini(bob, u"Stamp1" + language, u"zdmWmText"));
  EXPECT_EQ("info", Ini(bob, u"PrinterInformation", u"ZORVAINFO"));
  EXPECT_TRUE(Exists(dir + u"\\icon.bmp"));
  EXPECT_TRUE(Exists(dir + u"\\q.zsq"));
  EXPECT_FALSE(Exists(dir + u"\\plain.bmp"));        // not a system-directory entry
  EXPECT_FALSE(Exists(u"C:\\Users\\bob\\escape.bmp"));  // no way out of the folder
  EXPECT_FALSE(Exists(dir + u"\\escape.bmp"));
  EXPECT_EQ("1", Ini(bob, kSection, u"LocalLowCorrectDone"));
  EXPECT_EQ("1", Ini(bob, language, u"LocalLowCorrectDone"));

  // Once: a changed old file is not read again.
  SetIni(old, kSection, u"PresetList0Name", u"Changed");
  const std::string settled = Bytes(bob);
  ASSERT_EQ(1u, InstallMigrateLocalLow(printer, info));
  EXPECT_EQ(settled, Bytes(bob));

  // Alice has no old file: both sections are marked all the same.
  As("alice");
  ASSERT_EQ(1u, InstallMigrateLocalLow(printer, info));
  EXPECT_EQ("1", Ini(UserFile("alice"), kSection, u"LocalLowCorrectDone"));
  EXPECT_EQ("1", Ini(UserFile("alice"), language, u"LocalLowCorrectDone"));
  EXPECT_EQ("(none)", Ini(UserFile("alice"), kSection, u"Count"));
  MemFree(info);
}

// One check works out its files once for all its steps: for a local printer, the same printer
// renamed and a client connection with its own data directory, a machine file set up after the
// user's is seen through that printer's own files and section, the user's file is brought up to
// date, and the check that follows finds it current.
TEST_F(UserInstallTest, OneCheckReadsItsOwnPrinterFiles) {
  As("Administrator");
  ASSERT_TRUE(CreateDirectoryW(u"C:\\ClientData", nullptr));
  ASSERT_TRUE(CreateDirectoryW(u"C:\\ClientData\\_zept", nullptr));
  HANDLE client = Open(prntest::kClientPrinter);
  SetPrinterString(client, u"_ZEPTDirectoryClient", u"C:\\ClientData");
  ClosePrinter(client);
  struct Row {
    const char16_t *printer;
    const char16_t *renameTo;  // null: kept
    const char16_t *machineFile;
  };
  const Row rows[] = {
      {prntest::kPrinter, nullptr, kMachineFile},
      {prntest::kPrinter, u"Zept Renamed", kMachineFile},
      {prntest::kClientPrinter, nullptr, u"C:\\ClientData\\_zept\\zeptset.ini"},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    As("Administrator", r.printer);
    if (r.renameTo) {
      PRINTER_INFO_2W *info = (PRINTER_INFO_2W *)PrnGetPrinterInfo(printer, 2);
      ASSERT_NE(nullptr, info);
      info->pPrinterName = (LPWSTR)r.renameTo;
      ASSERT_TRUE(SetPrinterW(printer, 2, (LPBYTE)info, 0)) << GetLastError();
      MemFree(info);
    }
    const char16_t *name = r.renameTo ? r.renameTo : r.printer;
    As("bob", name);
    PRINTER_INFO_2W *info = (PRINTER_INFO_2W *)PrnGetPrinterInfo(printer, 2);
    ASSERT_NE(nullptr, info);
    const u16string section = info->pPrinterName;
    // Bob is set up, then the machine's file is set up again: a refresh is due.
    ASSERT_EQ(1u, InstallUpdateUserTerminalServer(printer, info)) << "row " << i;
    SetIni(UserFile("bob"), section, u"DrvInstTime", u"20100101000001");
    SetIni(UserFile("bob"), language, u"ZstVersion", u"322");
    As("Administrator", name);
    SetIni(r.machineFile, language, u"ZstVersion", u"322");
    SetIni(r.machineFile, section, u"DrvFirstInstTime", kEarly);
    SetIni(r.machineFile, section, u"DrvInstTime", u"20100101000002");
    As("bob", name);
    DWORD state = 99;
    ASSERT_EQ(1u, InstallGetUserStateFor(printer, &state, info)) << "row " << i;
    EXPECT_EQ(2u, state) << "row " << i;
    EXPECT_EQ(3u, InstallGetTsIniState(printer, info)) << "row " << i;  // no list to move
    ASSERT_EQ(1u, InstallUpdateUserTerminalServer(printer, info)) << "row " << i;
    EXPECT_LT("20100101000002", Ini(UserFile("bob"), section, u"DrvInstTime")) << "row " << i;
    ASSERT_EQ(1u, InstallGetUserStateFor(printer, &state, info)) << "row " << i;
    EXPECT_EQ(0u, state) << "row " << i;
    // Up to date: a second check writes nothing.
    const std::string settled = Bytes(UserFile("bob"));
    ASSERT_EQ(1u, InstallUpdateUserTerminalServer(printer, info)) << "row " << i;
    EXPECT_EQ(settled, Bytes(UserFile("bob"))) << "row " << i;
    MemFree(info);
  }
}

// The check reads its markers as the profile functions read a number, whatever text a marker
// holds: a marker that reads as 0 (missing, empty, no digits) lets the migration run and be
// marked again; any other number leaves the file as it was.
TEST_F(UserInstallTest, MarkersReadAsNumbers) {
  const char16_t *values[] = {u"1", u"0", u"", u"007", u"00", u"+1", u"-1", u" 2 ", u"\"1\"", u"'0'", u"abc",
                              u"12ab", u"4294967296", u"99999999999", u"0x1"};
  const u16string bob = UserFile("bob");
  As("bob");
  PRINTER_INFO_2W *info = (PRINTER_INFO_2W *)PrnGetPrinterInfo(printer, 2);
  ASSERT_NE(nullptr, info);
  ASSERT_EQ(1u, InstallUpdateUserTerminalServer(printer, info));
  for (size_t i = 0; i < std::size(values); i++) {
    for (const u16string &section : {u16string(kSection), language})
      SetIni(bob, section, u"LocalLowCorrectDone", values[i]);
    const bool due = GetPrivateProfileIntW(kSection, u"LocalLowCorrectDone", 0, bob.c_str()) == 0;
    const std::string before = Ini(bob, kSection, u"LocalLowCorrectDone");
    ASSERT_EQ(1u, InstallUpdateUserTerminalServer(printer, info)) << "value " << i;
    for (const u16string &section : {u16string(kSection), language})
      EXPECT_EQ(due ? "1" : before, Ini(bob, section, u"LocalLowCorrectDone")) << "value " << i;
  }
  MemFree(info);
}

// A section longer than the copy bound is refused whole, never cut; a shorter one is copied.
TEST_F(UserInstallTest, SectionCopiesAreBounded) {
  const struct Row {
    size_t chars;  // characters of the section's one value
    bool copied;
  } rows[] = {{100, true}, {USER_SECTION_COPY_CHARS - 100, true}, {USER_SECTION_COPY_CHARS + 10, false}};
  for (size_t i = 0; i < std::size(rows); i++) {
    As("bob");
    const u16string low = LowDir("bob"), old = low + u"\\zeptset.ini";
    for (const char16_t *d : {u"C:\\Users\\bob\\AppData", u"C:\\Users\\bob\\AppData\\LocalLow", low.c_str()})
      CreateDirectoryW(d, nullptr);
    DeleteFileW(old.c_str());
    DeleteFileW(UserFile("bob").c_str());
    const u16string value(rows[i].chars - 12, u'v');  // "Big=" + value + terminators
    SetIni(old, kSection, u"Big", value);
    SetIni(old, kSection, u"Small", u"s");
    ASSERT_EQ(1u, InstallMigrateLocalLow(printer, nullptr)) << "row " << i;
    EXPECT_EQ(rows[i].copied ? "s" : "(none)", Ini(UserFile("bob"), kSection, u"Small")) << "row " << i;
    EXPECT_EQ("1", Ini(UserFile("bob"), kSection, u"LocalLowCorrectDone")) << "row " << i;
  }
}

// Entries of the shared machine list that point outside the trusted folders, or whose names are
// not plain, are not copied into the user's list or folder.
TEST_F(UserInstallTest, UntrustedMachineEntriesAreNotCopied) {
  WriteMachineLists();
  SetIni(kMachineFile, kSection, u"Count", u"3");
  SetIni(kMachineFile, kSection, u"PresetList0", u"C:\\Users\\alice\\_zept\\hers.zst");
  SetIni(kMachineFile, kSection, u"PresetList1", u"C:\\_zept\\..\\secret.zst");
  SetIni(kMachineFile, kSection, u"PresetList2", u"C:\\_zept\\office.zst");
  SetIni(kMachineFile, kSection, u"PresetList2Name", u"Office");
  As("alice");
  CreateDirectoryW(UserDir("alice").c_str(), nullptr);
  SetIni(UserDir("alice") + u"\\hers.zsd", language, u"zdmStaple", u"9");
  SetIni(UserDir("alice") + u"\\hers.zst", kSection, u"zdmStaple", u"9");
  As("bob");
  ASSERT_EQ(1u, InstallUpdateUserTerminalServer(printer, nullptr));
  const u16string bob = UserFile("bob");
  EXPECT_EQ("(none)", Ini(bob, kSection, u"PresetList0"));
  EXPECT_EQ("(none)", Ini(bob, kSection, u"PresetList1"));
  EXPECT_EQ("C:\\Users\\bob\\_zept\\office.zst", Ini(bob, kSection, u"PresetList2"));
  EXPECT_FALSE(Exists(UserDir("bob") + u"\\hers.zsd"));
  EXPECT_FALSE(Exists(UserDir("bob") + u"\\hers.zst"));
  EXPECT_FALSE(Exists(UserDir("bob") + u"\\secret.zsd"));
  EXPECT_TRUE(Exists(UserDir("bob") + u"\\office.zsd"));
}

// A held settings path serves the holding call only: the caller switched during the hold gets
// the first answer, the caller after the last release (holds nest) gets its own file again.
TEST_F(UserInstallTest, HeldSettingsPathEndsWithTheCall) {
  As("alice");
  DriverContext *context = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
  ASSERT_NE(nullptr, context);
  struct Step {
    int hold;          // +1 hold, -1 release, 0 neither
    const char *user;  // the caller from this step on
    const char16_t *want;
  };
  const u16string alice = UserFile("alice"), bob = UserFile("bob");
  const Step steps[] = {
      {0, "bob", bob.c_str()},       // unheld: every ask is the caller's
      {1, "alice", alice.c_str()},   // the hold's first answer
      {1, "bob", alice.c_str()},     // nested: still the first answer
      {-1, "bob", alice.c_str()},    // one hold left
      {-1, "bob", bob.c_str()},      // released: the next caller's own
      {1, "alice", alice.c_str()},   // a new hold works it out again
      {-1, "alice", alice.c_str()},
      {-1, "bob", bob.c_str()},      // a release too many holds nothing
  };
  for (size_t i = 0; i < std::size(steps); i++) {
    const Step &s = steps[i];
    ASSERT_TRUE(ZeptProcessSetUser(s.user, 1)) << "step " << i;
    if (s.hold > 0) PathHoldUserSettingsFile(context);
    if (s.hold < 0) PathReleaseUserSettingsFile(context);
    EXPECT_EQ(Narrow(s.want), Narrow(PathGetUserSettingsFile(context))) << "step " << i;
  }
  CtxFree(context, CTX_RELEASE_FREE);
}

// A user without a profile has nothing to set up; the printer may be used and nothing is written.
TEST_F(UserInstallTest, NoProfileNothingToDo) {
  WriteMachineLists();
  As("bob");
  RemoveUserEnv();
  OsResetCachedFacts();  // the profile answers are kept for the process
  EXPECT_EQ(1u, InstallUpdateUserTerminalServer(printer, nullptr));
  EXPECT_FALSE(Exists(UserFile("bob")));
  WCHAR buffer[MAX_PATH];
  EXPECT_EQ(0u, PathGetLocalAppDataLow(buffer, MAX_PATH));
  ASSERT_TRUE(InstallUserEnv());
  OsResetCachedFacts();
  EXPECT_EQ(1u, PathGetLocalAppDataLow(buffer, MAX_PATH));
  EXPECT_EQ("C:\\Users\\bob\\AppData\\LocalLow", Narrow(buffer));
  EXPECT_EQ(0u, PathGetLocalAppDataLow(buffer, 10));
  EXPECT_EQ(0u, PathGetLocalAppDataLow(nullptr, MAX_PATH));
}

// A client connection whose client data directory is set gets the version check of its settings
// there: an older minor version is upgraded, the same version and driver text leave the file
// alone, a missing version initialises the printer.
TEST_F(UserInstallTest, ClientConnectionVersionCheck) {
  struct Row {
    const char16_t *version;    // "ZstVersion"; null: missing
    const char16_t *installed;  // "DrvInstVersion"
    bool written;
  };
  const Row rows[] = {
      {u"321", u"7.61", true},
      {u"322", u"7.61", false},
      {u"322", u"7.60", true},
      {u"322", u"7.61X", true},
      {nullptr, u"7.61", true},
      // 5
      {u"222", u"7.61", true},   // another major version: initialised
      {u"323", u"7.61", false},  // newer minor: nothing to do
  };
  As("Administrator");
  ASSERT_TRUE(CreateDirectoryW(u"C:\\ClientData", nullptr));
  HANDLE client = Open(prntest::kClientPrinter);
  SetPrinterString(client, u"_ZEPTDirectoryClient", u"C:\\ClientData");
  ClosePrinter(client);
  const u16string file = u"C:\\ClientData\\_zept\\zeptset.ini";
  ASSERT_TRUE(CreateDirectoryW(u"C:\\ClientData\\_zept", nullptr));
  As("bob", prntest::kClientPrinter);
  PRINTER_INFO_2W *info = (PRINTER_INFO_2W *)PrnGetPrinterInfo(printer, 2);
  ASSERT_NE(nullptr, info);
  const u16string section = info->pPrinterName;
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    DeleteFileW(file.c_str());
    if (r.version) SetIni(file, section, u"ZstVersion", r.version);
    SetIni(file, section, u"DrvInstVersion", r.installed);
    const std::string before = Bytes(file);
    EXPECT_EQ(1u, InstallUpdateClientConnection(printer, info)) << "row " << i;
    if (r.written) {
      EXPECT_EQ("322", Ini(file, section, u"ZstVersion")) << "row " << i;
      EXPECT_EQ("7.61", Ini(file, section, u"DrvInstVersion")) << "row " << i;
    } else {
      EXPECT_EQ(before, Bytes(file)) << "row " << i;
    }
  }
  // Without a usable client directory, and for a local printer, there is nothing to check.
  DeleteFileW(file.c_str());
  As("Administrator", prntest::kClientPrinter);
  SetPrinterString(printer, u"_ZEPTDirectoryClient", u"C:\\Missing");
  As("bob", prntest::kClientPrinter);
  EXPECT_EQ(1u, InstallUpdateClientConnection(printer, info));
  EXPECT_FALSE(Exists(file));
  MemFree(info);
  As("bob");
  EXPECT_EQ(1u, InstallUpdateClientConnection(printer, nullptr));
  EXPECT_FALSE(Exists(file));
}

}  // namespace

}  // namespace test_storage_user_install
