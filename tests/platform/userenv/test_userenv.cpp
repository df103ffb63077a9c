// The machine's user-profile library: installed by ZeptMachineCreate, loaded by name, and
// GetUserProfileDirectoryW answering the profile folder of the token's user (not the caller's)
// by the two-call size rules.
#include <gtest/gtest.h>

#include <string>

#include <userenv.h>
#include <windows.h>
#include "tests/support/machine_fixture.h"
#include "zeptsim/users.h"

namespace test_userenv {

namespace {

using zepttest::Narrow;

typedef BOOL(WINAPI *ProfileDirProc)(HANDLE token, LPWSTR buffer, LPDWORD size);

const DWORD kPoison = 0xdeadbeef;
const WCHAR kFill = 0xA5A5;

class UserEnvTest : public zepttest::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
    library = LoadLibraryW(u"userenv.dll");
    ASSERT_NE(nullptr, library) << GetLastError();
    query = (ProfileDirProc)(void (*)(void))GetProcAddress(library, "GetUserProfileDirectoryW");
    ASSERT_NE(nullptr, query);
  }
  void TearDown() override {
    if (library) FreeLibrary(library);
    ZeptProcessSetUser("Administrator", 1);
    MachineTest::TearDown();
  }
  HMODULE library = nullptr;
  ProfileDirProc query = nullptr;
};

TEST_F(UserEnvTest, InstalledInTheSystemFolder) {
  EXPECT_TRUE(zepttest::HostFileExists(machine->HostPath(u"C:\\Windows\\System32\\userenv.dll")));
  WCHAR path[MAX_PATH] = {};
  ASSERT_NE(0u, GetModuleFileNameW(library, path, MAX_PATH));
  EXPECT_EQ("C:\\Windows\\System32\\userenv.dll", Narrow(path));
}

// Where the token comes from.
enum Source {
  PROCESS_TOKEN,       // OpenProcessToken with TOKEN_QUERY
  CALLER_OF_SPOOLER,   // RevertToPrinterSelf's token of the caller, queried while acting as SYSTEM
  SPOOLER_SELF,        // OpenProcessToken while acting as SYSTEM
  NO_QUERY_RIGHT,      // OpenProcessToken with TOKEN_ADJUST_DEFAULT only
  CLOSED_TOKEN,        // a token handle already closed
  NOT_A_TOKEN,         // a handle of another kind
};

TEST_F(UserEnvTest, ProfileOfTheTokensUserBySize) {
  const std::u16string admin = u"C:\\Users\\Administrator";  // 22 characters
  const std::u16string alice = u"C:\\Users\\alice";          // 14 characters
  struct Row {
    const char *user;  // the process's user
    Source source;
    bool buffer;       // a buffer is passed
    DWORD size;        // *lpcchSize on entry
    BOOL ok;
    DWORD error;       // last error on failure
    DWORD sizeAfter;   // *lpcchSize after the call
    std::u16string want;
  };
  const Row rows[] = {
      {"Administrator", PROCESS_TOKEN, true, MAX_PATH, TRUE, 0, 23, admin},  // 0
      {"Administrator", PROCESS_TOKEN, true, 23, TRUE, 0, 23, admin},
      {"Administrator", PROCESS_TOKEN, true, 22, FALSE, ERROR_INSUFFICIENT_BUFFER, 23, u""},
      {"Administrator", PROCESS_TOKEN, false, 0, FALSE, ERROR_INSUFFICIENT_BUFFER, 23, u""},
      {"alice", PROCESS_TOKEN, true, MAX_PATH, TRUE, 0, 15, alice},
      // 5
      {"alice", PROCESS_TOKEN, true, 15, TRUE, 0, 15, alice},
      {"alice", PROCESS_TOKEN, true, 14, FALSE, ERROR_INSUFFICIENT_BUFFER, 15, u""},
      {"alice", PROCESS_TOKEN, false, MAX_PATH, FALSE, ERROR_INSUFFICIENT_BUFFER, 15, u""},
      {"alice", CALLER_OF_SPOOLER, true, MAX_PATH, TRUE, 0, 15, alice},
      {"Administrator", CALLER_OF_SPOOLER, true, MAX_PATH, TRUE, 0, 23, admin},
      // 10
      {"alice", SPOOLER_SELF, true, MAX_PATH, FALSE, ERROR_FILE_NOT_FOUND, MAX_PATH, u""},
      {"alice", NO_QUERY_RIGHT, true, MAX_PATH, FALSE, ERROR_ACCESS_DENIED, MAX_PATH, u""},
      {"alice", CLOSED_TOKEN, true, MAX_PATH, FALSE, ERROR_INVALID_HANDLE, MAX_PATH, u""},
      {"alice", NOT_A_TOKEN, true, MAX_PATH, FALSE, ERROR_INVALID_HANDLE, MAX_PATH, u""},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    ASSERT_TRUE(ZeptProcessSetUser(r.user, 1)) << "row " << i;
    HANDLE token = nullptr;
    HANDLE spooler = nullptr;  // RevertToPrinterSelf's token, given back afterwards
    switch (r.source) {
      case PROCESS_TOKEN:
        ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) << "row " << i;
        break;
      case CALLER_OF_SPOOLER:
        spooler = RevertToPrinterSelf();
        ASSERT_NE(nullptr, spooler) << "row " << i;
        break;
      case SPOOLER_SELF:
        spooler = RevertToPrinterSelf();
        ASSERT_NE(nullptr, spooler) << "row " << i;
        ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) << "row " << i;
        break;
      case NO_QUERY_RIGHT:
        ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_DEFAULT, &token)) << "row " << i;
        break;
      case CLOSED_TOKEN: {
        HANDLE closed = nullptr;
        ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &closed)) << "row " << i;
        CloseHandle(closed);
        token = closed;
        break;
      }
      case NOT_A_TOKEN:
        token = CreateMutexW(nullptr, FALSE, nullptr);
        ASSERT_NE(nullptr, token) << "row " << i;
        break;
    }
    WCHAR buffer[MAX_PATH];
    for (WCHAR &c : buffer) c = kFill;
    DWORD size = r.size;
    SetLastError(kPoison);
    BOOL ok = query(r.source == CALLER_OF_SPOOLER ? spooler : token, r.buffer ? buffer : nullptr, &size);
    DWORD error = GetLastError();
    if (spooler) {
      EXPECT_TRUE(ImpersonatePrinterClient(spooler)) << "row " << i;
    }
    if (token && r.source != CLOSED_TOKEN) CloseHandle(token);
    EXPECT_EQ(r.ok, ok) << "row " << i;
    EXPECT_EQ(r.ok ? kPoison : r.error, error) << "row " << i;
    EXPECT_EQ(r.sizeAfter, size) << "row " << i;
    if (r.ok) {
      EXPECT_EQ(Narrow(r.want), Narrow(buffer)) << "row " << i;
    } else if (r.buffer) {
      EXPECT_EQ(kFill, buffer[0]) << "row " << i;  // untouched on failure
    }
  }
}

TEST_F(UserEnvTest, NoSizeIsAnInvalidParameter) {
  HANDLE token = nullptr;
  ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token));
  WCHAR buffer[MAX_PATH];
  SetLastError(kPoison);
  EXPECT_FALSE(query(token, buffer, nullptr));
  EXPECT_EQ((DWORD)ERROR_INVALID_PARAMETER, GetLastError());
  CloseHandle(token);
}

}  // namespace

}  // namespace test_userenv
