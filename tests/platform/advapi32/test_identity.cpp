// The machine's users: default accounts, adding users and their private profiles, the user and
// session of a process (inherited by its children), several users logged on at once.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <windows.h>
#include "tests/support/child.h"
#include "tests/support/machine_fixture.h"
#include "zeptsim/users.h"

namespace test_identity {

namespace {

// Checks the machine's account list, the rules for adding users, and how the user and session of a
// process decide what it may do. Accounts are read through Users and FindUser. The tests of
// several users set two environment variables, start child processes that inherit them, and read
// the verdict from the exit code: whoami compares the identity it sees with its arguments, and
// write returns the Windows error of a file access. Every test starts on a machine of its own, and
// the teardown puts the process back to Administrator.
const DWORD kPoison = 0xdeadbeef;

class IdentityTest : public zepttest::MachineTest {
 protected:
  void TearDown() override {
    // Choosing a user also changes the environment of this process, which later tests and their
    // children would inherit.
    ZeptProcessSetUser("Administrator", 1);
    MachineTest::TearDown();
  }
};

std::vector<ZEPT_USER_INFO> Users() {
  // A null buffer with count 0 asks for the number of users. The value -1 reports an error and
  // becomes an empty list here instead of a huge allocation.
  DWORD n = ZeptUserList(nullptr, 0);
  std::vector<ZEPT_USER_INFO> v(n == (DWORD)-1 ? 0 : n);
  if (!v.empty()) ZeptUserList(v.data(), n);
  return v;
}

const ZEPT_USER_INFO *FindUser(const std::vector<ZEPT_USER_INFO> &v, const char *name) {
  // The result points into the vector passed in, so that vector must outlive it. The comparison
  // respects case: a user added as "alice" is not found as "ALICE".
  for (const ZEPT_USER_INFO &u : v)
    if (strcmp(u.name, name) == 0) return &u;
  return nullptr;
}

// Runs a child body as `user` in `session` (through the inherited environment).
int RunAs(const char *user, const char *session, const std::string &body, const std::vector<std::string> &args) {
  // The old values are copied into strings because setenv may invalidate the pointers getenv
  // returned.
  std::string oldUser = getenv(ZEPT_USER_ENV) ? getenv(ZEPT_USER_ENV) : "";
  std::string oldSession = getenv(ZEPT_SESSION_ENV) ? getenv(ZEPT_SESSION_ENV) : "";
  setenv(ZEPT_USER_ENV, user, 1);
  setenv(ZEPT_SESSION_ENV, session, 1);
  zepttest::Child c = zepttest::StartChild(body, args);
  // The child received its environment when it started, so the parent's can be restored before
  // waiting for it.
  setenv(ZEPT_USER_ENV, oldUser.c_str(), 1);
  setenv(ZEPT_SESSION_ENV, oldSession.c_str(), 1);
  return zepttest::WaitChild(c);
}

// Each byte becomes one UTF-16 unit, which is right for ASCII text only.
std::u16string Wide(const std::string &s) { return std::u16string(s.begin(), s.end()); }

// Exit 0 when the child acts as args[0] in session args[1].
ZEPT_CHILD(whoami) {
  WCHAR name[64];
  DWORD n = 64;
  DWORD session = kPoison;
  // Every failing step has its own exit code, so a failed row tells which check went wrong.
  if (!GetUserNameW(name, &n)) return 10;
  if (!ProcessIdToSessionId(GetCurrentProcessId(), &session)) return 11;
  if (std::u16string(name) != Wide(args.at(0))) return 12;
  return session == std::stoul(args.at(1)) ? 0 : 13;
}

// Creates or opens args[0] for writing and writes to it: 0, or the Windows error.
ZEPT_CHILD(write) {
  // OPEN_ALWAYS creates a missing file and opens an existing one, so the same body tests both
  // rights. The error serves as the exit code; ERROR_ACCESS_DENIED is 5 and fits into the eight
  // bits of an exit status.
  HANDLE h = CreateFileW(Wide(args.at(0)).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return (int)GetLastError();
  DWORD put = 0;
  BOOL ok = WriteFile(h, "data", 4, &put, nullptr);
  CloseHandle(h);
  // 100 marks a file that opened but could not be written, apart from the codes the table expects.
  return ok ? 0 : 100;
}

TEST_F(IdentityTest, DefaultAccounts) {
  std::vector<ZEPT_USER_INFO> v = Users();
  ASSERT_EQ(v.size(), 2u);
  const ZEPT_USER_INFO *admin = FindUser(v, "Administrator"), *system = FindUser(v, "SYSTEM");
  ASSERT_NE(admin, nullptr);
  ASSERT_NE(system, nullptr);
  EXPECT_TRUE(admin->admin);
  // The machine's own numbers stand between this prefix and the closing 500, the well-known number
  // of the built-in administrator.
  EXPECT_EQ(strncmp(admin->sid, "S-1-5-21-", 9), 0) << admin->sid;
  std::string sid = admin->sid;
  EXPECT_EQ(sid.substr(sid.size() - 4), "-500");
  EXPECT_STREQ(admin->profile, "C:\\Users\\Administrator");
  EXPECT_TRUE(system->admin);
  // The well-known SID of the local system account is the same on every machine, and the account
  // has no profile folder.
  EXPECT_STREQ(system->sid, "S-1-5-18");
  EXPECT_STREQ(system->profile, "");
  EXPECT_TRUE(zepttest::HostFileExists(machine->root() + "/drive_c/Users/Administrator"));
  // A second machine has other machine numbers.
  zepttest::TempMachine other;
  // Making the second machine has also made it the current one, so this lists its users and not
  // those of the fixture's machine.
  std::vector<ZEPT_USER_INFO> w = Users();
  const ZEPT_USER_INFO *admin2 = FindUser(w, "Administrator");
  ASSERT_NE(admin2, nullptr);
  EXPECT_STRNE(admin2->sid, sid.c_str());
  // Goes back to the fixture's machine before the second one is destroyed at the end of the scope.
  ZeptMachineUse(machine->root().c_str());
}

TEST_F(IdentityTest, AddUsers) {
  struct Row {
    const char *name;
    BOOL admin;
    DWORD error;
  };
  // The rows build on each other: "ALICE" is refused because row 0 added "alice". Twenty
  // characters are accepted and twenty-one are not. "com10" is an ordinary name, since the device
  // names end at com9, while "aux.x" is still a device name despite its extension.
  const Row rows[] = {
      {"alice", FALSE, 0},  // 0
      {"ALICE", FALSE, ERROR_ALREADY_EXISTS},
      {"SYSTEM", TRUE, ERROR_ALREADY_EXISTS},
      {"Public", FALSE, ERROR_ALREADY_EXISTS},  // the folder exists
      {"", FALSE, ERROR_INVALID_NAME},
      {"a/b", FALSE, ERROR_INVALID_NAME},  // 5
      {"a\\b", FALSE, ERROR_INVALID_NAME},
      {"...", FALSE, ERROR_INVALID_NAME},
      {"abcdefghijklmnopqrstu", FALSE, ERROR_INVALID_NAME},  // 21 characters
      {"abcdefghijklmnopqrst", FALSE, 0},
      {"bob", TRUE, 0},  // 10
      {"tab\tname", FALSE, ERROR_INVALID_NAME},
      {"Zoë", FALSE, 0},
      {"con", FALSE, ERROR_INVALID_NAME},  // device names never become profile folders
      {"NUL", FALSE, ERROR_INVALID_NAME},  // 15
      {"com1", TRUE, ERROR_INVALID_NAME},
      {"aux.x", FALSE, ERROR_INVALID_NAME},
      {"lpt9.", FALSE, ERROR_INVALID_NAME},
      {"com10", FALSE, 0},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    SetLastError(kPoison);
    BOOL ok = ZeptUserAdd(rows[i].name, rows[i].admin);
    EXPECT_EQ(ok, rows[i].error == 0) << "row " << i;
    EXPECT_EQ(GetLastError(), rows[i].error ? rows[i].error : kPoison) << "row " << i;
  }
  SetLastError(kPoison);
  EXPECT_FALSE(ZeptUserAdd(nullptr, FALSE));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_NAME);

  std::vector<ZEPT_USER_INFO> v = Users();
  // Two default accounts plus the five rows that succeed: alice, the name of twenty characters,
  // bob, Zoë and com10.
  ASSERT_EQ(v.size(), 7u);
  std::set<std::string> sids;
  for (const ZEPT_USER_INFO &u : v) sids.insert(u.sid);
  EXPECT_EQ(sids.size(), v.size()) << "SIDs are unique";
  const ZEPT_USER_INFO *alice = FindUser(v, "alice"), *bob = FindUser(v, "bob");
  ASSERT_NE(alice, nullptr);
  ASSERT_NE(bob, nullptr);
  EXPECT_FALSE(alice->admin);
  EXPECT_TRUE(bob->admin);
  std::string as = alice->sid;
  // Added users are numbered from 1001, and alice was the first.
  EXPECT_EQ(as.substr(as.size() - 5), "-1001");
  EXPECT_STREQ(alice->profile, "C:\\Users\\alice");
  struct stat st;
  EXPECT_EQ(stat((machine->root() + "/drive_c/Users/alice").c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));

  // The list is cut at `count` and always tells the full number.
  ZEPT_USER_INFO one[2];
  // The second element is filled with a pattern so that a write beyond the count of 1 shows in its
  // first byte.
  memset(one, 0xA5, sizeof one);
  EXPECT_EQ(ZeptUserList(one, 1), 7u);
  EXPECT_EQ(((BYTE *)&one[1])[0], 0xA5);
  SetLastError(kPoison);
  // A null buffer is accepted with a count of 0, as Users relies on, but not with room claimed for
  // three.
  EXPECT_EQ(ZeptUserList(nullptr, 3), (DWORD)-1);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
}

TEST_F(IdentityTest, ChoosingTheProcessUser) {
  ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
  SetLastError(kPoison);
  EXPECT_FALSE(ZeptProcessSetUser("nobody", 1));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_NO_SUCH_USER);
  ASSERT_TRUE(ZeptProcessSetUser("ALICE", 2));  // names are matched without case
  WCHAR name[32];
  DWORD n = 32;
  ASSERT_TRUE(GetUserNameW(name, &n));
  // The account's own spelling is reported, not the one used to choose it, and the environment
  // gets the same spelling.
  EXPECT_EQ(std::u16string(name), u"alice");
  EXPECT_STREQ(getenv(ZEPT_USER_ENV), "alice");
  EXPECT_STREQ(getenv(ZEPT_SESSION_ENV), "2");
  // Only administrators add users.
  SetLastError(kPoison);
  // The process still acts as alice here, and the refusal must come from that.
  EXPECT_FALSE(ZeptUserAdd("mallory", TRUE));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_ACCESS_DENIED);
}

// Several users logged on at once, each in a session of its own, in processes of their own.
TEST_F(IdentityTest, ChildrenInheritUserAndSession) {
  ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
  ASSERT_TRUE(ZeptUserAdd("bob", FALSE));
  struct Row {
    const char *user;
    const char *session;
    const char *body;
    std::vector<std::string> args;
    int exit;
  };
  // The order matters: row 3 creates the notes file that row 4 may not open and row 7 may. Row 5
  // tries a new file instead, so bob is shown to be refused both writing and creating in alice's
  // profile.
  const Row rows[] = {
      {"alice", "2", "whoami", {"alice", "2"}, 0},  // 0
      {"bob", "3", "whoami", {"bob", "3"}, 0},
      {"SYSTEM", "0", "whoami", {"SYSTEM", "0"}, 0},
      {"alice", "2", "write", {"C:\\Users\\alice\\notes.txt"}, 0},
      {"bob", "3", "write", {"C:\\Users\\alice\\notes.txt"}, ERROR_ACCESS_DENIED},
      {"bob", "3", "write", {"C:\\Users\\alice\\bob.txt"}, ERROR_ACCESS_DENIED},  // 5
      {"bob", "3", "write", {"C:\\Users\\bob\\notes.txt"}, 0},
      {"Administrator", "1", "write", {"C:\\Users\\alice\\notes.txt"}, 0},
      {"nobody", "5", "whoami", {"nobody", "5"}, 0},  // unknown accounts keep their name...
      {"nobody", "5", "write", {"C:\\Users\\alice\\x.txt"}, ERROR_ACCESS_DENIED},  // ...and no rights
      {"nobody", "5", "write", {"C:\\Windows\\Temp\\x.txt"}, 0},  // 10
  };
  for (size_t i = 0; i < std::size(rows); i++)
    EXPECT_EQ(RunAs(rows[i].user, rows[i].session, rows[i].body, rows[i].args), rows[i].exit) << "row " << i;

  // Two users at once.
  std::string oldUser = getenv(ZEPT_USER_ENV) ? getenv(ZEPT_USER_ENV) : "";
  // Unlike RunAs, which waits for each child, this starts both children before waiting for either.
  // The environment is changed between the two starts, so each child keeps the user it was started
  // with.
  setenv(ZEPT_USER_ENV, "alice", 1);
  setenv(ZEPT_SESSION_ENV, "2", 1);
  zepttest::Child a = zepttest::StartChild("whoami", {"alice", "2"});
  setenv(ZEPT_USER_ENV, "bob", 1);
  setenv(ZEPT_SESSION_ENV, "3", 1);
  zepttest::Child b = zepttest::StartChild("whoami", {"bob", "3"});
  setenv(ZEPT_USER_ENV, oldUser.c_str(), 1);
  setenv(ZEPT_SESSION_ENV, "1", 1);
  EXPECT_EQ(zepttest::WaitChild(a), 0);
  EXPECT_EQ(zepttest::WaitChild(b), 0);
}

}  // namespace

}  // namespace test_identity
