// The documents folder of SHGetFolderPathW: per user (the process's user, a token's user), made
// only with CSIDL_FLAG_CREATE, E_FAIL for one that does not exist, and the argument errors.
#include <string>

#include <shlobj.h>
#include <windows.h>
#include "tests/support/machine_fixture.h"
#include "zeptsim/users.h"

namespace test_folders {

namespace {

using zepttest::MachineTest;

class FoldersTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
    ASSERT_TRUE(ZeptUserAdd("bob", FALSE));
  }
  void TearDown() override {
    ZeptProcessSetUser("Administrator", 1);
    MachineTest::TearDown();
  }
  // The answer and the path of one call.
  static HRESULT Get(int csidl, HANDLE token, std::u16string &path) {
    WCHAR buf[MAX_PATH];
    buf[0] = u'?';
    HRESULT hr = SHGetFolderPathW(nullptr, csidl, token, SHGFP_TYPE_CURRENT, buf);
    path = buf;
    return hr;
  }
  static bool IsFolder(const std::u16string &path) {
    DWORD a = GetFileAttributesW(path.c_str());
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
  }
};

TEST_F(FoldersTest, EachUserHasDocumentsInTheProfile) {
  const struct {
    const char *user;
    const char16_t *documents;
  } rows[] = {{"alice", u"C:\\Users\\alice\\Documents"}, {"bob", u"C:\\Users\\bob\\Documents"}};
  for (const auto &r : rows) {
    ASSERT_TRUE(ZeptProcessSetUser(r.user, 2)) << r.user;
    std::u16string path;
    // A new profile comes with its documents folder.
    EXPECT_EQ(Get(CSIDL_PERSONAL, nullptr, path), S_OK) << r.user;
    EXPECT_EQ(path, r.documents) << r.user;
    ASSERT_TRUE(ZeptProcessSetUser("Administrator", 1));
    ASSERT_TRUE(RemoveDirectoryW(r.documents)) << r.user;
    ASSERT_TRUE(ZeptProcessSetUser(r.user, 2)) << r.user;
    // Missing: E_FAIL and no path; nothing is made without the create flag.
    EXPECT_EQ(Get(CSIDL_PERSONAL, nullptr, path), E_FAIL) << r.user;
    EXPECT_EQ(path, u"") << r.user;
    EXPECT_FALSE(IsFolder(r.documents)) << r.user;
    // The create flag makes it, as the user (in the user's own profile).
    EXPECT_EQ(Get(CSIDL_PERSONAL | CSIDL_FLAG_CREATE, nullptr, path), S_OK) << r.user;
    EXPECT_EQ(path, r.documents) << r.user;
    EXPECT_TRUE(IsFolder(r.documents)) << r.user;
    EXPECT_EQ(Get(CSIDL_PERSONAL, nullptr, path), S_OK) << r.user;
    EXPECT_EQ(path, r.documents) << r.user;
    // The process's token names the same user.
    HANDLE token = nullptr;
    ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token));
    EXPECT_EQ(Get(CSIDL_PERSONAL, token, path), S_OK) << r.user;
    EXPECT_EQ(path, r.documents) << r.user;
    CloseHandle(token);
  }
  // Bob cannot make alice's folder: her profile is hers.
  ASSERT_TRUE(ZeptProcessSetUser("Administrator", 1));
  ASSERT_TRUE(RemoveDirectoryW(u"C:\\Users\\alice\\Documents"));
  ASSERT_TRUE(ZeptProcessSetUser("alice", 2));
  HANDLE alice = nullptr;
  ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &alice));
  ASSERT_TRUE(ZeptProcessSetUser("bob", 3));
  std::u16string path;
  EXPECT_EQ(Get(CSIDL_PERSONAL | CSIDL_FLAG_CREATE, alice, path), HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED));
  EXPECT_EQ(path, u"");
  EXPECT_EQ(Get(CSIDL_PERSONAL | CSIDL_FLAG_DONT_VERIFY, alice, path), S_OK) << "the path without the folder";
  EXPECT_EQ(path, u"C:\\Users\\alice\\Documents");
  CloseHandle(alice);
}

TEST_F(FoldersTest, BadArguments) {
  std::u16string path;
  WCHAR buf[MAX_PATH];
  EXPECT_EQ(Get(0x0026, nullptr, path), E_INVALIDARG) << "a folder the machine does not know";
  EXPECT_EQ(path, u"");
  EXPECT_EQ(SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, 7, buf), E_INVALIDARG) << "an unknown type";
  EXPECT_EQ(SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, nullptr), E_INVALIDARG);
  EXPECT_EQ(Get(CSIDL_PERSONAL, (HANDLE)(uintptr_t)0x7777, path), HRESULT_FROM_WIN32(ERROR_INVALID_HANDLE));
  HANDLE token = nullptr;
  ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_DEFAULT, &token));
  EXPECT_EQ(Get(CSIDL_PERSONAL, token, path), HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED)) << "no TOKEN_QUERY";
  CloseHandle(token);
  // An account without a profile folder has no documents folder.
  ASSERT_TRUE(ZeptProcessSetUser("SYSTEM", 0));
  EXPECT_EQ(Get(CSIDL_PERSONAL | CSIDL_FLAG_CREATE, nullptr, path), E_FAIL);
}

}  // namespace

}  // namespace test_folders
