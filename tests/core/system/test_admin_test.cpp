// The administrator test: a context made as administrator answers without asking, otherwise
// the caller's identity decides.
#include <gtest/gtest.h>

#include <windows.h>
#include "core/system/admin_test.h"
#include "tests/core/prn_test_support.h"
#include "zeptsim/users.h"

namespace test_admin_test {

namespace {

using prntest::LightContext;

constexpr DWORD kPoison = 0xdeadbeef;

class AdminTest : public zepttest::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
    ASSERT_TRUE(ZeptUserAdd("bob", TRUE));
  }
  void TearDown() override {
    ZeptProcessSetUser("Administrator", 1);
    MachineTest::TearDown();
  }
};

TEST_F(AdminTest, AnswersForTheCaller) {
  enum Ctx { kNone, kFlags0, kFlags200, kFlags300 };
  struct Row {
    const char *user;
    DWORD session;
    Ctx context;
    DWORD answer;
  };
  const Row rows[] = {
      {"Administrator", 1, kNone, 1},
      {"alice", 1, kNone, 0},
      {"bob", 2, kNone, 1},
      {"Administrator", 1, kFlags0, 1},
      {"alice", 1, kFlags0, 0},
      // 5
      {"alice", 1, kFlags200, 1},  // made as administrator: the caller is not asked
      {"alice", 3, kFlags300, 1},
      {"bob", 1, kFlags0, 1},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    ASSERT_TRUE(ZeptProcessSetUser(r.user, r.session)) << "row " << i;
    DWORD flags = r.context == kFlags200 ? 0x200 : r.context == kFlags300 ? 0x300 : 0;
    LightContext c(nullptr, flags);
    SetLastError(kPoison);
    EXPECT_EQ(r.answer, SecurityIsAdministrator(r.context == kNone ? nullptr : c.get())) << "row " << i;
    if (r.context == kFlags200 || r.context == kFlags300) {
      EXPECT_EQ(kPoison, GetLastError()) << "row " << i;  // nothing was asked
    }
    // The check leaves the thread as it found it: not impersonating.
    HANDLE token = nullptr;
    SetLastError(kPoison);
    EXPECT_FALSE(OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, &token)) << "row " << i;
    EXPECT_EQ((DWORD)ERROR_NO_TOKEN, GetLastError()) << "row " << i;
    if (token) CloseHandle(token);
    if (r.context != kFlags200 && r.context != kFlags300) {
      EXPECT_EQ(r.answer, SecurityCheckAdministrators()) << "row " << i;
    }
  }
}

}  // namespace

}  // namespace test_admin_test
