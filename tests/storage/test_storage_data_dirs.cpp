// The data directories' security: the check on paths read from shared text, creating,
// securing and removing the machine data directory, the Everyone descriptor, the ini write
// that keeps the file time, and two users sharing the machine data directory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wchar16.h>
#include <windows.h>
#include "core/context/driver_paths.h"
#include "core/system/ini.h"
#include "storage/data_dirs.h"
#include "tests/core/ctx_context_support.h"
#include "zeptsim/users.h"

namespace test_storage_data_dirs {

namespace {

using ctxtest::SheetContextTest;
using zepttest::Narrow;

// The machine directory's list as DaclOf shows it.
constexpr char kMachineDacl[] = "3:1200a9 3:1f01ff 3:1f01ff";

class DataDirsTest : public SheetContextTest {
 protected:
  void TearDown() override {
    ZeptProcessSetUser("Administrator", 1);
    SetRegistryDir(nullptr);
    SheetContextTest::TearDown();
  }
  // The stored descriptor of a path (owner, group and DACL), empty when it cannot be read.
  static std::vector<BYTE> SecurityOf(const char16_t *path) {
    DWORD needed = 0;
    const SECURITY_INFORMATION info = OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION |
                                      DACL_SECURITY_INFORMATION;
    GetFileSecurityW(path, info, nullptr, 0, &needed);
    std::vector<BYTE> bytes(needed);
    if (!needed || !GetFileSecurityW(path, info, bytes.data(), needed, &needed)) bytes.clear();
    return bytes;
  }
  // Whether the owner of path is BUILTIN\Administrators.
  static bool OwnedByAdministrators(const char16_t *path) {
    std::vector<BYTE> sd = SecurityOf(path);
    PSID owner = nullptr;
    BOOL defaulted = FALSE;
    if (sd.empty() || !GetSecurityDescriptorOwner(sd.data(), &owner, &defaulted) || !owner) return false;
    SID_IDENTIFIER_AUTHORITY nt = SECURITY_NT_AUTHORITY;
    PSID admins = nullptr;
    AllocateAndInitializeSid(&nt, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS, 0, 0, 0, 0, 0, 0, &admins);
    bool same = EqualSid(owner, admins);
    FreeSid(admins);
    return same;
  }
  // Gives path a DACL of one entry: full control for `sid`.
  static bool GrantOnly(const char16_t *path, PSID sid) {
    BYTE aclBytes[64];
    PACL acl = (PACL)aclBytes;
    SECURITY_DESCRIPTOR sd;
    return InitializeAcl(acl, sizeof aclBytes, ACL_REVISION) &&
           AddAccessAllowedAce(acl, ACL_REVISION, GENERIC_ALL, sid) &&
           InitializeSecurityDescriptor(&sd, SECURITY_DESCRIPTOR_REVISION) &&
           SetSecurityDescriptorDacl(&sd, TRUE, acl, FALSE) && SetFileSecurityW(path, DACL_SECURITY_INFORMATION, &sd);
  }
  // The DACL of path as "flags:mask" per entry; "null" for a null DACL.
  static std::string DaclOf(const char16_t *path) {
    std::vector<BYTE> sd = SecurityOf(path);
    BOOL present = FALSE, defaulted = FALSE;
    PACL acl = nullptr;
    if (sd.empty() || !GetSecurityDescriptorDacl(sd.data(), &present, &acl, &defaulted)) return "unreadable";
    if (!present || !acl) return "null";
    std::string out;
    for (DWORD i = 0; i < acl->AceCount; i++) {
      ACCESS_ALLOWED_ACE *ace = nullptr;
      if (!GetAce(acl, i, (LPVOID *)&ace)) return "bad";
      char text[40];
      snprintf(text, sizeof text, "%s%u:%x", i ? " " : "", ace->Header.AceFlags, (unsigned)ace->Mask);
      out += text;
    }
    return out;
  }
  static bool WriteText(const char16_t *path, const char *text, DWORD disposition = CREATE_ALWAYS) {
    HANDLE h = CreateFileW(path, GENERIC_WRITE, 0, nullptr, disposition, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    DWORD put = 0;
    BOOL ok = WriteFile(h, text, (DWORD)strlen(text), &put, nullptr);
    CloseHandle(h);
    return ok;
  }
  static std::string ReadText(const char16_t *path) {
    HANDLE h = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return "<unreadable>";
    char buffer[256];
    DWORD got = 0;
    ReadFile(h, buffer, sizeof buffer, &got, nullptr);
    CloseHandle(h);
    return std::string(buffer, got);
  }
};

// Paths from lists and inis are taken only when canonical and below a data or the driver
// directory (machine C:\_zept, user C:\Users\Administrator\_zept, driver folder).
TEST_F(DataDirsTest, PathsFromSharedTextAreTrustedOnlyCanonicalAndInside) {
  ASSERT_TRUE(InstallUserEnv());
  struct Row {
    std::u16string path;
    bool trusted;
    bool forWrite = false;  // also as a file to write
  };
  const std::u16string longName(MAX_PATH - 9, u'a');
  const Row rows[] = {
      {u"C:\\_zept\\user0000.zst", true, true},
      {u"c:\\_ZEPT\\user0000.zst", true, true},  // without case
      {u"C:\\_zept\\sub\\q.zsr", true, true},
      {u"C:\\Users\\Administrator\\_zept\\user0001.zst", true, true},
      {std::u16string(prntest::kDriverFolder) + u"zeptdef.ini", true, false},  // read only
      // 5
      {u"C:\\_zept", false},               // the directory itself
      {u"C:\\_zept\\", false},
      {u"C:\\_zeptx\\a.zst", false},       // a sibling sharing the prefix
      {u"C:\\_zept\\..\\Users\\bob\\a.zst", false},
      {u"C:\\_zept\\.\\a.zst", false},
      // 10
      {u"C:\\_zept\\\\a.zst", false},
      {u"C:\\_zept/a.zst", false},
      {u"C:\\_zept\\a.zst:stream", false},
      {u"C:\\_zept\\a.zst.", false},       // Windows trims a trailing dot or space
      {u"C:\\_zept\\a.zst ", false},
      // 15
      {u"C:\\_zept\\*.zst", false},
      {u"\\\\server\\share\\_zept\\a.zst", false},
      {u"\\\\?\\C:\\_zept\\a.zst", false},
      {u"_zept\\a.zst", false},
      {u"C:_zept\\a.zst", false},
      // 20
      {u"C:\\Users\\bob\\_zept\\a.zst", false},  // another user's data directory
      {u"C:\\_zept\\" + longName, false},         // MAX_PATH characters and more
      {u"", false},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    EXPECT_EQ(r.trusted, (bool)DataPathIsTrusted(context, r.path.c_str())) << "row " << i << " " << Narrow(r.path);
    EXPECT_EQ(r.trusted, (bool)DataPathIsTrustedOf(printer, r.path.c_str())) << "row " << i << " " << Narrow(r.path);
    EXPECT_EQ(r.forWrite, (bool)DataPathIsTrustedForWrite(context, r.path.c_str())) << "row " << i;
  }
  EXPECT_FALSE(DataPathIsTrusted(context, nullptr));
  EXPECT_FALSE(DataPathIsTrusted(nullptr, u"C:\\_zept\\a.zst"));
  EXPECT_FALSE(DataPathIsTrustedOf(nullptr, u"C:\\_zept\\a.zst"));
  EXPECT_FALSE(DataPathIsTrustedForWrite(nullptr, u"C:\\_zept\\a.zst"));
}

// A registry value that moves the machine data directory moves the trusted place with it.
TEST_F(DataDirsTest, TrustFollowsTheMachineDirectory) {
  SetRegistryDir(u"D:\\Shared\\_zept");
  EXPECT_TRUE(DataPathIsTrusted(context, u"D:\\Shared\\_zept\\user0000.zst"));
  EXPECT_FALSE(DataPathIsTrusted(context, u"C:\\_zept\\user0000.zst"));
  SetRegistryDir(nullptr);
}

// The machine directory's descriptor: Everyone read and execute, the Administrators and SYSTEM
// full control, all inherited; a shared state file's: Everyone read and write (no delete, no
// change of list or owner), the same two full, none inherited; each list of exactly its size.
// The owner descriptor names the Administrators.
TEST_F(DataDirsTest, Descriptors) {
  SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY, nt = SECURITY_NT_AUTHORITY;
  PSID everyoneSid = nullptr, adminsSid = nullptr, systemSid = nullptr;
  ASSERT_TRUE(AllocateAndInitializeSid(&world, 1, 0, 0, 0, 0, 0, 0, 0, 0, &everyoneSid));
  ASSERT_TRUE(AllocateAndInitializeSid(&nt, 2, 32, 544, 0, 0, 0, 0, 0, 0, &adminsSid));
  ASSERT_TRUE(AllocateAndInitializeSid(&nt, 1, 18, 0, 0, 0, 0, 0, 0, 0, &systemSid));
  const PSID sids[] = {everyoneSid, adminsSid, systemSid};
  struct Row {
    PSECURITY_DESCRIPTOR (*make)();
    BYTE flags;
    DWORD masks[3];
  };
  const Row rows[] = {
      {SecurityCreateEveryoneDescriptor, 3, {0x1200A9, 0x1F01FF, 0x1F01FF}},
      {SecurityCreateSharedFileDescriptor, 0, {0x12019F, 0x1F01FF, 0x1F01FF}},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    PSECURITY_DESCRIPTOR made = rows[r].make();
    ASSERT_NE(made, nullptr) << "row " << r;
    EXPECT_TRUE(IsValidSecurityDescriptor(made));
    BOOL present = FALSE, defaulted = TRUE;
    PACL acl = nullptr;
    ASSERT_TRUE(GetSecurityDescriptorDacl(made, &present, &acl, &defaulted));
    EXPECT_TRUE(present);
    EXPECT_FALSE(defaulted);
    ASSERT_NE(acl, nullptr);
    EXPECT_EQ(acl->AclRevision, ACL_REVISION);
    ASSERT_EQ(acl->AceCount, 3) << "row " << r;
    // The list header, then per entry its header and mask and a SID of 12, 16 and 12 bytes.
    EXPECT_EQ(acl->AclSize, 8 + (8 + 12) + (8 + 16) + (8 + 12)) << "row " << r;
    // Everyone's entry never grants delete or a change of the list or the owner.
    for (DWORD i = 0; i < 3; i++) {
      ACCESS_ALLOWED_ACE *ace = nullptr;
      ASSERT_TRUE(GetAce(acl, i, (LPVOID *)&ace));
      EXPECT_EQ(ace->Header.AceType, ACCESS_ALLOWED_ACE_TYPE) << "row " << r << " entry " << i;
      EXPECT_EQ(ace->Header.AceFlags, rows[r].flags) << "row " << r << " entry " << i;
      EXPECT_EQ(ace->Mask, rows[r].masks[i]) << "row " << r << " entry " << i;
      EXPECT_TRUE(EqualSid(sids[i], (PSID)&ace->SidStart)) << "row " << r << " entry " << i;
      if (i == 0) {
        EXPECT_EQ(ace->Mask & (DELETE | WRITE_DAC | WRITE_OWNER), 0u) << "row " << r;
      }
    }
    SecurityFreeDescriptor(made);
  }
  for (PSID sid : sids) FreeSid(sid);
  PSECURITY_DESCRIPTOR owner = SecurityCreateAdminOwnerDescriptor();
  ASSERT_NE(owner, nullptr);
  PSID ownerSid = nullptr;
  BOOL defaulted = FALSE;
  ASSERT_TRUE(GetSecurityDescriptorOwner(owner, &ownerSid, &defaulted));
  ASSERT_NE(ownerSid, nullptr);
  EXPECT_EQ(GetLengthSid(ownerSid), 16u);
  SecurityFreeOwnerDescriptor(owner);
  SecurityFreeDescriptor(nullptr);
  SecurityFreeOwnerDescriptor(nullptr);
}

// Creating the machine directory twice succeeds both times and leaves one hidden directory
// owned by the Administrators with the machine directory's list; an ordinary user creates it
// but neither gives it away nor sets that list; a file under its name is no directory.
TEST_F(DataDirsTest, CreatingTheMachineDirectory) {
  ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
  struct Row {
    const char *user;
    const char16_t *registry;  // where the directory is
    bool fileInTheWay;
    DWORD result;
    bool adminOwner;
  };
  const Row rows[] = {
      {"Administrator", nullptr, false, 1, true},
      {"Administrator", nullptr, false, 1, true},  // again
      {"alice", u"C:\\Users\\alice\\_zept", false, 1, false},  // she cannot give it away
      {"Administrator", u"C:\\Blocked\\_zept", true, 0, false},
      {"Administrator", u"C:\\Missing\\Parent\\_zept", false, 0, false},
  };
  ASSERT_TRUE(CreateDirectoryW(u"C:\\Blocked", nullptr));
  ASSERT_TRUE(WriteText(u"C:\\Blocked\\_zept", "x"));
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    SetRegistryDir(r.registry);
    ASSERT_TRUE(ZeptProcessSetUser(r.user, 1)) << "row " << i;
    EXPECT_EQ(PathCreateMachineDataDirOf(printer), r.result) << "row " << i;
    EXPECT_EQ(PathCreateMachineDataDir(context), r.result) << "row " << i;
    ZeptProcessSetUser("Administrator", 1);
    if (!r.result) continue;
    const char16_t *dir = r.registry ? r.registry : u"C:\\_zept";
    const DWORD attrs = GetFileAttributesW(dir);
    EXPECT_EQ(attrs, (DWORD)(FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN)) << "row " << i;
    EXPECT_EQ(OwnedByAdministrators(dir), r.adminOwner) << "row " << i;
    EXPECT_EQ(DaclOf(dir) == kMachineDacl, r.adminOwner) << "row " << i << " " << DaclOf(dir);
  }
  EXPECT_EQ(ReadText(u"C:\\Blocked\\_zept"), "x");
  EXPECT_EQ(PathCreateMachineDataDir(nullptr), 0u);
}

// Securing, by an administrator, sets the owner and list of the directory and of every file
// directly in it (a file a user made there before keeps neither that user as owner nor a list
// of its own) and creates the shared state file with its own list; nothing below is touched.
// Afterwards users read the files, write only the shared state file, and create nothing.
TEST_F(DataDirsTest, SecuringCoversTheDirectoryAndItsFiles) {
  ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
  ASSERT_EQ(PathCreateMachineDataDirOf(printer), 1u);
  // The directory's list changed behind the driver's back (a null list: open to all).
  PSECURITY_DESCRIPTOR open = SecurityCreateAdminOwnerDescriptor();
  ASSERT_TRUE(SetFileSecurityW(u"C:\\_zept", DACL_SECURITY_INFORMATION, open));  // no DACL: a null one
  SecurityFreeOwnerDescriptor(open);
  EXPECT_EQ(DaclOf(u"C:\\_zept"), "null");
  ASSERT_TRUE(ZeptProcessSetUser("alice", 1));
  ASSERT_TRUE(WriteText(u"C:\\_zept\\alice.zst", "alice"));
  ASSERT_TRUE(CreateDirectoryW(u"C:\\_zept\\sub", nullptr));
  ASSERT_TRUE(WriteText(u"C:\\_zept\\sub\\deep.zst", "deep"));
  // An ordinary user's process secures nothing.
  EXPECT_FALSE(PathSecureMachineDataDirOf(printer));
  EXPECT_EQ(DaclOf(u"C:\\_zept"), "null");
  EXPECT_EQ(GetFileAttributesW(u"C:\\_zept\\zorbidi.ini"), INVALID_FILE_ATTRIBUTES);
  ZeptProcessSetUser("Administrator", 1);
  const char16_t *below[] = {u"C:\\_zept\\sub", u"C:\\_zept\\sub\\deep.zst"};
  std::vector<std::vector<BYTE>> before;
  for (const char16_t *e : below) before.push_back(SecurityOf(e));
  EXPECT_TRUE(PathSecureMachineDataDirOf(printer));
  EXPECT_TRUE(PathSecureMachineDataDir(context));
  for (const char16_t *path : {u"C:\\_zept", u"C:\\_zept\\alice.zst"}) {
    EXPECT_EQ(DaclOf(path), kMachineDacl) << Narrow(path);
    EXPECT_TRUE(OwnedByAdministrators(path)) << Narrow(path);
  }
  EXPECT_EQ(DaclOf(u"C:\\_zept\\zorbidi.ini"), "0:12019f 0:1f01ff 0:1f01ff");
  for (size_t i = 0; i < std::size(below); i++) EXPECT_EQ(SecurityOf(below[i]), before[i]) << "entry " << i;

  PSECURITY_DESCRIPTOR everyone = SecurityCreateEveryoneDescriptor();
  struct Row {
    int op;  // 0 read, 1 rewrite, 2 create, 3 delete, 4 change the list
    const char16_t *path;
    bool allowed;
  };
  const Row rows[] = {
      {0, u"C:\\_zept\\alice.zst", true},  // 0
      {1, u"C:\\_zept\\alice.zst", false},  // her old file is the administrators' now
      {4, u"C:\\_zept\\alice.zst", false},
      {2, u"C:\\_zept\\new.zst", false},
      {1, u"C:\\_zept\\zorbidi.ini", true},
      {3, u"C:\\_zept\\zorbidi.ini", false},  // 5
      {4, u"C:\\_zept\\zorbidi.ini", false},
      {3, u"C:\\_zept\\alice.zst", false},
  };
  ASSERT_TRUE(ZeptProcessSetUser("alice", 1));
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    bool ok = false;
    switch (r.op) {
      case 0: ok = ReadText(r.path) != "<unreadable>"; break;
      case 1: ok = WriteText(r.path, "rewritten", OPEN_EXISTING); break;
      case 2: ok = WriteText(r.path, "new", CREATE_NEW); break;
      case 3: ok = DeleteFileW(r.path); break;
      case 4: ok = SetFileSecurityW(r.path, DACL_SECURITY_INFORMATION, everyone); break;
    }
    EXPECT_EQ(ok, r.allowed) << "row " << i;
  }
  ZeptProcessSetUser("Administrator", 1);
  SecurityFreeDescriptor(everyone);
}

// The default directory is removed only when the registry value moved the machine directory
// elsewhere; its tree goes, links lose only their names.
TEST_F(DataDirsTest, RemovingTheDefaultDirectory) {
  ASSERT_TRUE(WriteText(u"C:\\Windows\\outside.txt", "outside"));
  struct Row {
    const char16_t *registry;
    BOOL removed;
  };
  const Row rows[] = {
      {nullptr, FALSE},             // local printers still use the default
      {u"", FALSE},                 // an empty value is no value
      {u"c:\\_ZEPT", FALSE},        // the default itself
      {u"D:\\Moved\\_zept", TRUE},
      {u"D:\\Moved\\_zept", FALSE},  // nothing left to remove
  };
  ASSERT_TRUE(CreateDirectoryW(u"C:\\_zept", nullptr));
  ASSERT_TRUE(CreateDirectoryW(u"C:\\_zept\\a", nullptr));
  ASSERT_TRUE(CreateDirectoryW(u"C:\\_zept\\a\\b", nullptr));
  ASSERT_TRUE(WriteText(u"C:\\_zept\\zeptset.ini", "[x]"));
  ASSERT_TRUE(WriteText(u"C:\\_zept\\a\\b\\user0000.zst", "[y]"));
  ASSERT_TRUE(CreateHardLinkW(u"C:\\_zept\\a\\link.txt", u"C:\\Windows\\outside.txt", nullptr));
  for (size_t i = 0; i < std::size(rows); i++) {
    SetRegistryDir(rows[i].registry);
    EXPECT_EQ(PathRemoveDefaultMachineDataDir(), rows[i].removed) << "row " << i;
    const bool exists = GetFileAttributesW(u"C:\\_zept") != INVALID_FILE_ATTRIBUTES;
    EXPECT_EQ(exists, i < 3) << "row " << i;
  }
  EXPECT_EQ(ReadText(u"C:\\Windows\\outside.txt"), "outside");
  EXPECT_FALSE(FileDeleteTreeContents(u"C:\\_zept"));  // cannot be listed
  EXPECT_FALSE(FileDeleteTreeContents(nullptr));
}

// An entry whose path would pass MAX_PATH characters is skipped, never overrun.
TEST_F(DataDirsTest, DeletingSkipsEntriesTooLongForItsBuffer) {
  std::u16string dir = u"C:\\" + std::u16string(240, u'd');
  ASSERT_TRUE(CreateDirectoryW(dir.c_str(), nullptr));
  const std::u16string shortName = dir + u"\\short.txt";
  ASSERT_TRUE(WriteText(shortName.c_str(), "s"));
  // The machine makes no such path; the host places it.
  const std::string longHost = machine->HostPath(dir) + "/" + std::string(20, 'n');  // 244 + 21 characters
  zepttest::WriteHostFile(longHost, "l");
  ASSERT_EQ(zepttest::ReadHostFile(longHost), "l");
  EXPECT_TRUE(FileDeleteTreeContents(dir.c_str()));
  EXPECT_EQ(GetFileAttributesW(shortName.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(zepttest::ReadHostFile(longHost), "l");
}

// The ini write keeps the last-write time of an existing file, creates a missing one, and
// refuses a file with a second name.
TEST_F(DataDirsTest, IniWriteKeepingTheTime) {
  ASSERT_TRUE(CreateDirectoryW(u"C:\\_zept", nullptr));
  ASSERT_TRUE(WriteText(u"C:\\Windows\\admin.ini", "[Install]\r\nKey=kept\r\n"));
  ASSERT_TRUE(CreateHardLinkW(u"C:\\_zept\\linked.ini", u"C:\\Windows\\admin.ini", nullptr));
  ASSERT_TRUE(WriteText(u"C:\\_zept\\old.ini", "[Install]\r\nKey=1\r\n"));
  const FILETIME old = {0x12345678, 0x01c00000};
  HANDLE h = CreateFileW(u"C:\\_zept\\old.ini", GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  ASSERT_TRUE(SetFileTime(h, nullptr, nullptr, &old));
  CloseHandle(h);
  struct Row {
    const char16_t *path;
    const char16_t *value;  // null deletes
    BOOL result;
    const char16_t *read;   // the key afterwards
    bool oldTime;
  };
  const Row rows[] = {
      {u"C:\\_zept\\old.ini", u"2", TRUE, u"2", true},
      {u"C:\\_zept\\old.ini", nullptr, TRUE, u"", true},
      {u"C:\\_zept\\new.ini", u"3", TRUE, u"3", false},
      {u"C:\\_zept\\linked.ini", u"planted", FALSE, u"kept", false},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    EXPECT_EQ(IniSetStringKeepTime(u"Install", u"Key", r.value, r.path), r.result) << "row " << i;
    WCHAR read[32] = {};
    IniGetString(u"Install", u"Key", u"", read, 32, r.path);
    EXPECT_EQ(Narrow(read), Narrow(r.read)) << "row " << i;
    if (r.oldTime) {
      WIN32_FILE_ATTRIBUTE_DATA data = {};
      ASSERT_TRUE(GetFileAttributesExW(r.path, GetFileExInfoStandard, &data)) << "row " << i;
      EXPECT_EQ(CompareFileTime(&data.ftLastWriteTime, &old), 0) << "row " << i;
    }
  }
  EXPECT_EQ(ReadText(u"C:\\Windows\\admin.ini"), "[Install]\r\nKey=kept\r\n");
  EXPECT_FALSE(IniSetStringKeepTime(u"Install", u"Key", u"x", nullptr));
}

// Two users of the machine directory made at install: each may read the files there but create
// or change none, nor change the directory's owner or list; each user's own directory is closed
// to the other. A hard link that bob
// planted under a fixed name to a file outside keeps that file's security and content through
// the install-time creation and securing, a time-keeping ini write and the removal of the
// default directory.
TEST_F(DataDirsTest, TwoUsersAndAPlantedLink) {
  ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
  ASSERT_TRUE(ZeptUserAdd("bob", FALSE));
  ASSERT_TRUE(WriteText(u"C:\\Windows\\System32\\secret.ini", "[s]\r\nk=admin\r\n"));
  PSECURITY_DESCRIPTOR adminOnly = SecurityCreateAdminOwnerDescriptor();
  ASSERT_NE(adminOnly, nullptr);
  {
    // Administrators alone may use it.
    SID_IDENTIFIER_AUTHORITY nt = SECURITY_NT_AUTHORITY;
    PSID admins = nullptr;
    ASSERT_TRUE(AllocateAndInitializeSid(&nt, 2, 32, 544, 0, 0, 0, 0, 0, 0, &admins));
    ASSERT_TRUE(GrantOnly(u"C:\\Windows\\System32\\secret.ini", admins));
    FreeSid(admins);
  }
  SecurityFreeOwnerDescriptor(adminOnly);
  const std::vector<BYTE> secretSecurity = SecurityOf(u"C:\\Windows\\System32\\secret.ini");

  // Before the install bob makes the default directory and plants the link under a fixed name.
  ASSERT_TRUE(ZeptProcessSetUser("bob", 3));
  ASSERT_TRUE(CreateDirectoryW(u"C:\\_zept", nullptr));
  ASSERT_TRUE(CreateHardLinkW(u"C:\\_zept\\zeptset.ini", u"C:\\Windows\\System32\\secret.ini", nullptr));
  ZeptProcessSetUser("Administrator", 1);
  EXPECT_EQ(PathCreateMachineDataDirOf(printer), 1u);
  EXPECT_TRUE(PathSecureMachineDataDirOf(printer));
  EXPECT_FALSE(IniSetStringKeepTime(u"s", u"k", u"install", u"C:\\_zept\\zeptset.ini"));
  EXPECT_EQ(DataFileOpen(u"C:\\_zept\\zeptset.ini", GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_ACCESS_DENIED);

  // A shared file the administrator put there; the users create nothing in the shared folder.
  ASSERT_TRUE(WriteText(u"C:\\_zept\\user0000.zst", "shared"));
  ASSERT_TRUE(ZeptProcessSetUser("alice", 2));
  EXPECT_FALSE(WriteText(u"C:\\_zept\\user0001.zst", "alice"));
  ASSERT_TRUE(ZeptProcessSetUser("bob", 3));
  EXPECT_FALSE(WriteText(u"C:\\_zept\\user0001.zst", "bob"));
  PSECURITY_DESCRIPTOR everyone = SecurityCreateEveryoneDescriptor();
  PSECURITY_DESCRIPTOR owner = SecurityCreateAdminOwnerDescriptor();
  struct Row {
    const char *user;
    DWORD session;
    int op;  // 0 read, 1 rewrite, 2 change the list, 3 change the owner
    const char16_t *path;
    bool allowed;
  };
  const Row rows[] = {
      {"bob", 3, 0, u"C:\\_zept\\user0000.zst", true},  // 0
      {"bob", 3, 1, u"C:\\_zept\\user0000.zst", false},
      {"bob", 3, 2, u"C:\\_zept\\user0000.zst", false},
      {"bob", 3, 2, u"C:\\_zept", false},
      {"bob", 3, 3, u"C:\\_zept", false},
      {"alice", 2, 2, u"C:\\_zept", false},  // 5
      {"bob", 3, 0, u"C:\\_zept\\zeptset.ini", false},     // the planted name keeps the file's rights
      {"bob", 3, 1, u"C:\\_zept\\zeptset.ini", false},
      {"bob", 3, 1, u"C:\\Users\\alice\\_zept\\user0000.zst", false},
      {"alice", 2, 1, u"C:\\Users\\alice\\_zept\\user0000.zst", true},
      {"alice", 2, 2, u"C:\\Users\\alice\\_zept\\user0000.zst", true},  // 10: her own file's list
  };
  ASSERT_TRUE(InstallUserEnv());
  ASSERT_TRUE(ZeptProcessSetUser("alice", 2));
  ASSERT_TRUE(CreateDirectoryW(u"C:\\Users\\alice\\_zept", nullptr));
  ASSERT_TRUE(WriteText(u"C:\\Users\\alice\\_zept\\user0000.zst", "alice"));
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    ASSERT_TRUE(ZeptProcessSetUser(r.user, r.session)) << "row " << i;
    bool ok = false;
    switch (r.op) {
      case 0: ok = ReadText(r.path) != "<unreadable>"; break;
      case 1: ok = WriteText(r.path, "rewritten", OPEN_EXISTING); break;
      case 2: ok = SetFileSecurityW(r.path, DACL_SECURITY_INFORMATION, everyone); break;
      case 3: ok = SetFileSecurityW(r.path, OWNER_SECURITY_INFORMATION, owner); break;
    }
    EXPECT_EQ(ok, r.allowed) << "row " << i;
  }
  ZeptProcessSetUser("Administrator", 1);
  SecurityFreeDescriptor(everyone);
  SecurityFreeOwnerDescriptor(owner);

  // The administrator moves the machine directory: the default tree goes, the file stays.
  SetRegistryDir(u"C:\\Moved\\_zept");
  EXPECT_TRUE(PathRemoveDefaultMachineDataDir());
  EXPECT_EQ(GetFileAttributesW(u"C:\\_zept"), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(ReadText(u"C:\\Windows\\System32\\secret.ini"), "[s]\r\nk=admin\r\n");
  EXPECT_EQ(SecurityOf(u"C:\\Windows\\System32\\secret.ini"), secretSecurity);
}

}  // namespace

}  // namespace test_storage_data_dirs
