// Tokens and impersonation: thread and process tokens, token information, GetUserNameW,
// ImpersonateSelf / RevertToSelf, the spooler's RevertToPrinterSelf / ImpersonatePrinterClient
// and their nesting, sessions.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <windows.h>
#include "tests/support/machine_fixture.h"
#include "zeptsim/users.h"

namespace test_token {

namespace {

// Planted in the last error and in out-parameters before a call, so a success that leaves the last
// error alone can be told from one that writes it, and a failure that sets no error shows up too.
const DWORD kPoison = 0xdeadbeef;

// Gives each test a machine with the extra user "alice", added with FALSE where a later test adds
// "bob" with TRUE. The tests switch the process to a user themselves, because the identity belongs
// to the whole process.
class TokenTest : public zepttest::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
  }
  void TearDown() override {
    // Runs even when an ASSERT has left the test body early, so a switched identity does not reach
    // the base class's teardown.
    ZeptProcessSetUser("Administrator", 1);
    MachineTest::TearDown();
  }
};

// The size goes in as a count of characters with room for the terminator. A failed call yields
// "?", which equals none of the names the tests expect.
std::u16string UserName() {
  WCHAR buf[64];
  DWORD n = 64;
  return GetUserNameW(buf, &n) ? std::u16string(buf) : u"?";
}

bool HasThreadToken() {
  HANDLE h;
  // TRUE makes the access check use the process's identity instead of the impersonated one. The
  // result is false for every failure to open, and that includes a token at anonymous level, which
  // exists but cannot be opened.
  if (!OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, &h)) return false;
  CloseHandle(h);
  return true;
}

TEST_F(TokenTest, GetUserNameSizeLadder) {
  ASSERT_TRUE(ZeptProcessSetUser("alice", 1));
  const DWORD need = 6;  // "alice" and its terminator
  struct Row {
    bool buffer;
    DWORD size;
    BOOL ok;
  };
  // The sizes step around the limit: 0 without and with a buffer, then 5, 6 and 7. The size must
  // come back as 6 in every row, so the last row also shows 7 being lowered to what was used.
  const Row rows[] = {
      {false, 0, FALSE},  // 0
      {true, 0, FALSE},
      {true, need - 1, FALSE},
      {true, need, TRUE},
      {true, need + 1, TRUE},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    WCHAR buf[16];
    for (WCHAR &c : buf) c = 0xA5A5;
    DWORD size = rows[i].size;
    SetLastError(kPoison);
    BOOL ok = GetUserNameW(rows[i].buffer ? buf : nullptr, &size);
    EXPECT_EQ(ok, rows[i].ok) << "row " << i;
    EXPECT_EQ(size, need) << "row " << i;
    EXPECT_EQ(GetLastError(), ok ? kPoison : (DWORD)ERROR_INSUFFICIENT_BUFFER) << "row " << i;
    if (ok) {
      EXPECT_EQ(std::u16string(buf), u"alice") << "row " << i;
    }
    // Index 6 is the first unit after the terminator. It must keep its fill even in the last row,
    // where the size of 7 would have allowed a write there.
    EXPECT_EQ(buf[need], 0xA5A5) << "row " << i;
  }
}

TEST_F(TokenTest, ThreadTokenFollowsImpersonation) {
  HANDLE h = (HANDLE)1;
  SetLastError(kPoison);
  EXPECT_FALSE(OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, FALSE, &h));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_NO_TOKEN);
  SetLastError(kPoison);
  // The pseudo-handle of a process is a valid handle of the wrong kind, so the error differs from
  // that of a thread without a token.
  EXPECT_FALSE(OpenThreadToken(GetCurrentProcess(), TOKEN_QUERY, FALSE, &h));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);
  SetLastError(kPoison);
  EXPECT_FALSE(ImpersonateSelf((SECURITY_IMPERSONATION_LEVEL)7));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);

  struct Row {
    SECURITY_IMPERSONATION_LEVEL level;
    DWORD error;  // of OpenThreadToken
  };
  // Anonymous impersonation can be started, but its token cannot be opened; an error of 0 marks
  // the levels where opening works.
  const Row rows[] = {
      {SecurityAnonymous, ERROR_CANT_OPEN_ANONYMOUS},  // 0
      {SecurityIdentification, 0},
      {SecurityImpersonation, 0},
      {SecurityDelegation, 0},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    ASSERT_TRUE(ImpersonateSelf(rows[i].level)) << "row " << i;
    SetLastError(kPoison);
    BOOL ok = OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, &h);
    EXPECT_EQ(ok, rows[i].error == 0) << "row " << i;
    EXPECT_EQ(GetLastError(), rows[i].error ? rows[i].error : kPoison) << "row " << i;
    if (ok) {
      DWORD v = 0, len = 0;
      EXPECT_TRUE(GetTokenInformation(h, TokenType, &v, sizeof v, &len)) << "row " << i;
      EXPECT_EQ(v, (DWORD)TokenImpersonation) << "row " << i;
      EXPECT_TRUE(GetTokenInformation(h, TokenImpersonationLevel, &v, sizeof v, &len)) << "row " << i;
      EXPECT_EQ(v, (DWORD)rows[i].level) << "row " << i;
      CloseHandle(h);
    }
    // Each row has to end its impersonation, or the next one would not start from a thread without
    // a token.
    EXPECT_TRUE(RevertToSelf()) << "row " << i;
    EXPECT_FALSE(HasThreadToken()) << "row " << i;
  }
  // Impersonation belongs to the thread that started it.
  ASSERT_TRUE(ImpersonateSelf(SecurityImpersonation));
  bool other = true;
  // The flag starts as true, so only a real answer from the new thread can clear it. Joining at
  // once makes it safe to read the captured variable afterwards.
  std::thread([&] { other = HasThreadToken(); }).join();
  EXPECT_FALSE(other);
  EXPECT_TRUE(HasThreadToken());
  RevertToSelf();
}

TEST_F(TokenTest, TokenInformationLadder) {
  ASSERT_TRUE(ZeptProcessSetUser("alice", 3));
  HANDLE tok, noQuery;
  ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &tok));
  ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_DUPLICATE, &noQuery));
  DWORD need = 0;
  SetLastError(kPoison);
  EXPECT_FALSE(GetTokenInformation(tok, TokenUser, nullptr, 0, &need));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INSUFFICIENT_BUFFER);
  // The SID takes 8 bytes for revision, count and authority plus five sub-authorities of 4 bytes,
  // 28 in all, placed behind the structure. This is an ASSERT because the rows below derive their
  // sizes from it.
  ASSERT_EQ(need, sizeof(TOKEN_USER) + 8 + 4 * 5);  // S-1-5-21-a-b-c-rid
  struct Row {
    HANDLE token;
    TOKEN_INFORMATION_CLASS cls;
    DWORD size;
    DWORD error;
  };
  // The rows cover sizes one below, at and one above the need, then a class that a primary token
  // lacks, a class number outside the enumeration, a handle opened without TOKEN_QUERY and a
  // handle value that was never opened.
  const Row rows[] = {
      {tok, TokenUser, need - 1, ERROR_INSUFFICIENT_BUFFER},  // 0
      {tok, TokenUser, need, 0},
      {tok, TokenUser, need + 1, 0},
      {tok, TokenSessionId, 4, 0},
      {tok, TokenSessionId, 3, ERROR_INSUFFICIENT_BUFFER},
      {tok, TokenImpersonationLevel, 4, ERROR_INVALID_PARAMETER},  // 5: a primary token
      {tok, (TOKEN_INFORMATION_CLASS)0, 64, ERROR_INVALID_PARAMETER},
      {noQuery, TokenUser, need, ERROR_ACCESS_DENIED},
      {(HANDLE)(ULONG_PTR)0x7ff0, TokenUser, need, ERROR_INVALID_HANDLE},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    BYTE buf[256];
    memset(buf, 0xA5, sizeof buf);
    DWORD len = kPoison;
    SetLastError(kPoison);
    BOOL ok = GetTokenInformation(rows[i].token, rows[i].cls, buf, rows[i].size, &len);
    EXPECT_EQ(ok, rows[i].error == 0) << "row " << i;
    EXPECT_EQ(GetLastError(), rows[i].error ? rows[i].error : kPoison) << "row " << i;
    // The byte right after the size passed in must keep its fill, whether the call succeeds or
    // fails. Every size in the table is well below 256, so the index stays inside the buffer.
    EXPECT_EQ(buf[rows[i].size], 0xA5) << "row " << i;
    if (ok && rows[i].cls == TokenUser) {
      PSID s = ((TOKEN_USER *)buf)->User.Sid;
      EXPECT_TRUE(IsValidSid(s)) << "row " << i;
      EXPECT_EQ(((BYTE *)s)[1], 5) << "row " << i;
    }
    if (ok && rows[i].cls == TokenSessionId) {
      EXPECT_EQ(*(DWORD *)buf, 3u) << "row " << i;
    }
  }
  // Groups: a standard user holds Everyone but not BUILTIN\Administrators.
  BYTE groups[512];
  ASSERT_TRUE(GetTokenInformation(tok, TokenGroups, groups, sizeof groups, &need));
  TOKEN_GROUPS *g = (TOKEN_GROUPS *)groups;
  bool everyone = false, admins = false;
  for (DWORD k = 0; k < g->GroupCount; k++) {
    BYTE *s = (BYTE *)g->Groups[k].Sid;
    // Matches S-1-1-0 byte by byte: one sub-authority, authority 1 in the last of its six bytes,
    // first sub-authority 0.
    everyone = everyone || (s[1] == 1 && s[7] == 1 && s[8] == 0);
    // Matches S-1-5-32-544: the sub-authorities start at bytes 8 and 12, and 544 is 0x220, stored
    // as 0x20, 0x02.
    admins = admins || (s[1] == 2 && s[7] == 5 && s[8] == 0x20 && s[12] == 0x20 && s[13] == 2);
  }
  EXPECT_TRUE(everyone);
  EXPECT_FALSE(admins);
  CloseHandle(tok);
  CloseHandle(noQuery);
}

// The spooler switches to its own identity and back; contexts nest.
// The SID in its binary form (revision 1, sub-authority count, the authority as 48 bits big
// end first, each sub-authority as 32 bits little end first) from its text "S-1-a-s1-...".
std::vector<BYTE> SidBytes(const std::string &text) {
  std::vector<unsigned long long> parts;
  // Starts behind "S-1-". For "S-1-5-18" the pieces are "5" and "18"; after the last one the
  // position becomes 9, past the length of 8, and the loop ends.
  for (size_t at = 4; at <= text.size();) {
    size_t end = text.find('-', at);
    if (end == std::string::npos) end = text.size();
    parts.push_back(std::stoull(text.substr(at, end - at)));
    at = end + 1;
  }
  // The first part is the authority, so it is left out of the count. "S-1-5-18" gives 1, 1, then 0
  // 0 0 0 0 5, then 18 0 0 0: 12 bytes.
  std::vector<BYTE> bytes = {1, (BYTE)(parts.size() - 1)};
  for (int b = 5; b >= 0; b--) bytes.push_back((BYTE)(parts[0] >> (8 * b)));
  for (size_t k = 1; k < parts.size(); k++)
    for (int b = 0; b < 4; b++) bytes.push_back((BYTE)(parts[k] >> (8 * b)));
  return bytes;
}

// Every user's token names the user by the SID the machine lists for it, from the one
// sub-authority of SYSTEM to the five of a domain-style account, the relative ids of the
// administrator and of users added later among them.
TEST_F(TokenTest, TokenUserIsTheListedSidOfEachUser) {
  ASSERT_TRUE(ZeptUserAdd("bob", TRUE));
  ZEPT_USER_INFO users[8];
  const DWORD count = ZeptUserList(users, 8);
  ASSERT_GE(count, 4u);
  // Must hold before the loop, which indexes the array of eight by this count.
  ASSERT_LE(count, 8u);
  std::set<size_t> lengths;
  for (DWORD i = 0; i < count; i++) {
    const ZEPT_USER_INFO &user = users[i];
    ASSERT_EQ(std::string(user.sid).compare(0, 4, "S-1-"), 0) << user.name;
    ASSERT_TRUE(ZeptProcessSetUser(user.name, 1)) << user.name;
    HANDLE tok = nullptr;
    ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &tok)) << user.name;
    BYTE buf[256];
    DWORD len = 0;
    ASSERT_TRUE(GetTokenInformation(tok, TokenUser, buf, sizeof buf, &len)) << user.name;
    CloseHandle(tok);
    PSID sid = ((TOKEN_USER *)buf)->User.Sid;
    const std::vector<BYTE> expected = SidBytes(user.sid);
    // Stops on a wrong length, because the next check reads that many bytes from the SID.
    ASSERT_EQ(GetLengthSid(sid), expected.size()) << user.name;
    EXPECT_EQ(std::vector<BYTE>((BYTE *)sid, (BYTE *)sid + expected.size()), expected) << user.name;
    EXPECT_EQ(len, sizeof(TOKEN_USER) + expected.size()) << user.name;
    lengths.insert(expected.size());
  }
  ZeptProcessSetUser("Administrator", 1);
  EXPECT_GE(lengths.size(), 2u) << "SIDs of more than one length";
}

TEST_F(TokenTest, PrinterSelfNesting) {
  ASSERT_TRUE(ZeptProcessSetUser("alice", 2));
  struct Step {
    int op;  // 0 RevertToPrinterSelf (push the token), 1 ImpersonatePrinterClient (pop),
             // 2 ImpersonateSelf, 3 RevertToSelf
    const char16_t *userAfter;
    bool threadToken;
    DWORD processSession;
  };
  // Step 2 sets aside SYSTEM's own impersonation and step 3 brings it back, still as SYSTEM; only
  // step 5 returns to alice and session 2. Steps 7 and 8 do the same from an impersonating alice,
  // whose thread token is restored as well.
  const Step steps[] = {
      {0, u"SYSTEM", false, 0},  // 0
      {2, u"SYSTEM", true, 0},
      {0, u"SYSTEM", false, 0},
      {1, u"SYSTEM", true, 0},
      {3, u"SYSTEM", false, 0},
      {1, u"alice", false, 2},  // 5
      {2, u"alice", true, 2},
      {0, u"SYSTEM", false, 0},
      {1, u"alice", true, 2},
      {3, u"alice", false, 2},
  };
  // Handles are given back in reverse order, the newest first. The table has three of each
  // operation, so the stack ends empty.
  std::vector<HANDLE> tokens;
  for (size_t i = 0; i < std::size(steps); i++) {
    switch (steps[i].op) {
      case 0: {
        HANDLE t = RevertToPrinterSelf();
        ASSERT_NE(t, nullptr) << "step " << i;
        tokens.push_back(t);
        break;
      }
      case 1:
        ASSERT_FALSE(tokens.empty()) << "step " << i;
        EXPECT_TRUE(ImpersonatePrinterClient(tokens.back())) << "step " << i;
        tokens.pop_back();
        break;
      case 2: EXPECT_TRUE(ImpersonateSelf(SecurityImpersonation)) << "step " << i; break;
      case 3: EXPECT_TRUE(RevertToSelf()) << "step " << i; break;
    }
    EXPECT_EQ(zepttest::Narrow(UserName()), zepttest::Narrow(steps[i].userAfter)) << "step " << i;
    EXPECT_EQ(HasThreadToken(), steps[i].threadToken) << "step " << i;
    DWORD session = kPoison;
    EXPECT_TRUE(ProcessIdToSessionId(GetCurrentProcessId(), &session)) << "step " << i;
    EXPECT_EQ(session, steps[i].processSession) << "step " << i;
  }
  // ImpersonatePrinterClient took the token over.
  HANDLE t = RevertToPrinterSelf();
  ASSERT_TRUE(ImpersonatePrinterClient(t));
  SetLastError(kPoison);
  EXPECT_FALSE(CloseHandle(t));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);
  SetLastError(kPoison);
  EXPECT_FALSE(ImpersonatePrinterClient((HANDLE)(ULONG_PTR)0x7ff0));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);
}

TEST_F(TokenTest, Sessions) {
  ASSERT_TRUE(ZeptProcessSetUser("alice", 4));
  DWORD s = kPoison;
  EXPECT_TRUE(ProcessIdToSessionId(GetCurrentProcessId(), &s));
  EXPECT_EQ(s, 4u);
  SetLastError(kPoison);
  // An id this far above the current one is taken to belong to no process.
  EXPECT_FALSE(ProcessIdToSessionId(GetCurrentProcessId() + 100000, &s));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
  // The console session stays 1 although the process runs in session 4.
  EXPECT_EQ(WTSGetActiveConsoleSessionId(), 1u);
}

}  // namespace

}  // namespace test_token
