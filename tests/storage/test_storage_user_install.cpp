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
#include "core/items/locale_codes.h"
#include "core/system/files.h"
#include "core/system/ini.h"
#include "storage/data_dirs.h"
#include "storage/user_install.h"
#include "tests/core/ctx_context_support.h"
#include "zeptsim/users.h"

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
    PRINTER_DEFAULTSW d = {nullptr, nullptr, admin ? PRINTER_ALL_ACCESS : PRINTER_ACCESS_USE};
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
  ASSERT_EQ(1u, InstallUpdatePerUser(printer, nullptr));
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
  ASSERT_EQ(1u, InstallUpdatePerUser(printer, nullptr));
  const std::string settled = Bytes(bob);
  ASSERT_EQ(1u, InstallUpdatePerUser(printer, nullptr));
  EXPECT_EQ(settled, Bytes(bob));
  EXPECT_FALSE(Exists(UserDir("bob") + u"\\fine.zsq"));
  EXPECT_EQ("5", Ini(UserDir("bob") + u"\\office.zst", kSection, u"zdmStaple"));

  // Alice's first use is her own; bob's files are left as they were.
  As("alice");
  ASSERT_EQ(1u, InstallUpdatePerUser(printer, nullptr));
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
    ASSERT_EQ(1u, InstallUpdatePerUser(printer, nullptr)) << "row " << i;
    SetIni(UserFile("bob"), language, u"ZstVersion", u"322");
    SetIni(UserFile("bob"), kSection, u"DrvInstTime", u"20100101000001");
    SetIni(kMachineFile, kSection, u"DrvInstTime", u"20100101000002");
    DWORD state = 99;
    ASSERT_EQ(1u, InstallGetUserState(printer, &state));
    EXPECT_EQ(rows[i].state, state) << "row " << i;
    ASSERT_EQ(1u, InstallUpdatePerUser(printer, nullptr)) << "row " << i;
    EXPECT_LT("20100101000002", Ini(UserFile("bob"), kSection, u"DrvInstTime")) << "row " << i;
    ASSERT_EQ(1u, InstallGetUserState(printer, &state));
    EXPECT_EQ(0u, state) << "row " << i;
    DeleteFileW(UserFile("bob").c_str());
  }
}

}  // namespace
