// The machine and user data directories: client folders, the registry value, the default on
// the system drive, profiles through the profile library, fallbacks and buffers that are too
// small.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <wchar16.h>
#include <windows.h>
#include "core/system/data_dirs.h"
#include "core/system/memory.h"
#include "core/system/printer_info.h"
#include "tests/core/ctx_test_support.h"

namespace test_data_dirs {

namespace {

using prntest::kClientPrinter;
using prntest::kPrinter;
using prntest::LightContext;
using zepttest::Narrow;

class DataDirTest : public ctxtest::CtxPrinterTest {};

std::u16string LongFolder(size_t length) {
  std::u16string path = u"C:\\";
  path.append(length - path.size(), u'a');
  return path;
}

TEST_F(DataDirTest, MachineDataDirectory) {
  const std::u16string longOk = LongFolder(212);    // 212 + 47 = 259: below 260
  const std::u16string longRefused = LongFolder(213);
  ASSERT_TRUE(CreateDirectoryW(u"C:\\Windows\\Data", nullptr));
  ASSERT_TRUE(CreateDirectoryW(u"C:\\Client", nullptr));
  ASSERT_TRUE(CreateDirectoryW(longOk.c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryW(longRefused.c_str(), nullptr));
  struct Row {
    bool client;
    const char16_t *registry;     // "_ZEPTDirectory", null: none
    const char16_t *clientValue;  // "_ZEPTDirectoryClient", null: none
    bool userEnv;
    std::u16string want;
  };
  const Row rows[] = {
      {false, nullptr, nullptr, false, u"C:\\_zept"},
      {false, u"", nullptr, false, u"C:\\_zept"},  // an empty registry value is ignored
      {false, u"D:\\Shared\\_zept", nullptr, false, u"D:\\Shared\\_zept"},
      {false, nullptr, u"%SYSTEMROOT%\\Data", false, u"C:\\_zept"},  // only client connections
      {true, nullptr, u"%SYSTEMROOT%\\Data", false, u"C:\\Windows\\Data\\_zept"},
      // 5
      {true, u"E:\\Reg\\_zept", u"%systemroot%\\Missing", false, u"E:\\Reg\\_zept"},
      {true, nullptr, u"C:\\Client\\", false, u"C:\\Client\\_zept"},
      {true, nullptr, u"C:\\Client", false, u"C:\\Client\\_zept"},
      {true, nullptr, u"%USERPROFILE%\\ignored", true, u"C:\\Users\\Administrator\\_zept"},
      {true, nullptr, u"%USERPROFILE%", false, u"C:\\_zept"},  // no profile: refused
      // 10
      {true, nullptr, longOk.c_str(), false, longOk + u"\\_zept"},
      {true, nullptr, longRefused.c_str(), false, u"C:\\_zept"},
      {true, nullptr, u"", false, u"C:\\_zept"},
      {true, u"F:\\R\\_zept", nullptr, false, u"F:\\R\\_zept"},
  };
  HANDLE local = Open(kPrinter);
  HANDLE client = Open(kClientPrinter);
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    HANDLE printer = r.client ? client : local;
    SetRegistryDir(r.registry);
    SetPrinterString(printer, u"_ZEPTDirectoryClient", r.clientValue);
    if (r.userEnv) {
      ASSERT_TRUE(InstallUserEnv()) << "row " << i;
    } else {
      RemoveUserEnv();
    }
    OsResetCachedFacts();  // the profile answers are kept for the process
    WCHAR buffer[MAX_PATH];
    DWORD n = PathGetMachineDataDirOf(buffer, MAX_PATH, printer);
    EXPECT_EQ(Narrow(r.want), Narrow(buffer)) << "row " << i;
    EXPECT_EQ(r.want.size(), n) << "row " << i;
    PRINTER_INFO_2W *info = (PRINTER_INFO_2W *)PrnGetPrinterInfo(printer, 2);
    ASSERT_NE(nullptr, info) << "row " << i;
    PathGetMachineDataDirOfInfo(buffer, MAX_PATH, printer, info);
    EXPECT_EQ(Narrow(r.want), Narrow(buffer)) << "row " << i;
    MemFree(info);
    LightContext c(printer, 0);
    PathGetMachineDataDir(buffer, MAX_PATH, c.get());
    EXPECT_EQ(Narrow(r.want), Narrow(buffer)) << "row " << i;
    PathGetMachineDirOf(buffer, MAX_PATH, printer);
    EXPECT_EQ(Narrow(r.want), Narrow(buffer)) << "row " << i;
    SetPrinterString(printer, u"_ZEPTDirectoryClient", nullptr);
  }
  ClosePrinter(local);
  ClosePrinter(client);
}

// A held call asks the machine data directory of its context once: a change of the registry
// value meanwhile shows after the release; another context and another thread ask afresh.
TEST_F(DataDirTest, HeldCallAsksOnce) {
  HANDLE local = Open(kPrinter);
  LightContext a(local, 0), b(local, 0);
  auto ask = [](DriverContext *c) {
    WCHAR buffer[MAX_PATH] = {};
    DWORD n = PathGetMachineDataDir(buffer, MAX_PATH, c);
    return Narrow(buffer) + ":" + std::to_string(n);
  };
  const std::string one = "D:\\One\\_zept:12", two = "D:\\Two\\_zept:12";
  SetRegistryDir(u"D:\\One\\_zept");
  PathHoldDataDirs(a.get());
  EXPECT_EQ(one, ask(a.get()));
  SetRegistryDir(u"D:\\Two\\_zept");
  EXPECT_EQ(one, ask(a.get()));
  EXPECT_EQ(two, ask(b.get())) << "another context";
  PathHoldDataDirs(b.get());  // holds nothing while a is held
  PathReleaseDataDirs(b.get());
  std::string onThread;
  std::thread([&] { onThread = ask(a.get()); }).join();
  EXPECT_EQ(two, onThread) << "another thread";
  PathHoldDataDirs(a.get());
  PathReleaseDataDirs(a.get());
  EXPECT_EQ(one, ask(a.get())) << "the inner release ends nothing";
  // A smaller buffer is asked afresh.
  WCHAR small[8];
  EXPECT_EQ(0u, PathGetMachineDataDir(small, 8, a.get()));
  PathReleaseDataDirs(a.get());
  EXPECT_EQ(two, ask(a.get()));
  SetRegistryDir(nullptr);
  ClosePrinter(local);
}

TEST_F(DataDirTest, UserDataDirectory) {
  ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
  struct Row {
    const char *user;
    bool userEnv;
    const char16_t *registry;
    const char *major;  // os.major
    std::u16string want;
  };
  const Row rows[] = {
      {"Administrator", true, nullptr, "10", u"C:\\Users\\Administrator\\_zept"},
      {"alice", true, nullptr, "10", u"C:\\Users\\alice\\_zept"},
      {"alice", false, nullptr, "10", u"C:\\_zept\\_zept"},  // the machine directory's own
      {"alice", false, u"D:\\M\\_zept", "10", u"D:\\M\\_zept\\_zept"},
      {"alice", true, nullptr, "4", u"C:\\Windows\\System32\\zorva\\_zept\\alice"},
  };
  HANDLE printer = Open(kPrinter);
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    ASSERT_TRUE(ZeptMachineSetSetting("os.major", r.major)) << "row " << i;
    SetRegistryDir(r.registry);
    if (r.userEnv) {
      ASSERT_TRUE(InstallUserEnv()) << "row " << i;
    } else {
      RemoveUserEnv();
    }
    OsResetCachedFacts();
    ASSERT_TRUE(ZeptProcessSetUser(r.user, 1)) << "row " << i;
    WCHAR buffer[MAX_PATH], profile[MAX_PATH], ofProfile[MAX_PATH] = {};
    DWORD n = PathGetUserDataDirOf(buffer, MAX_PATH, printer);
    // A caller that already has the user's profile forms the same folder from it.
    const BOOL hasProfile = PathGetUserProfileDirStrict(profile, MAX_PATH, printer) != 0;
    DWORD m = hasProfile ? PathGetUserDataDirOfProfile(ofProfile, MAX_PATH, profile) : 0;
    ZeptProcessSetUser("Administrator", 1);
    EXPECT_EQ(Narrow(r.want), Narrow(buffer)) << "row " << i;
    EXPECT_EQ(r.want.size(), n) << "row " << i;
    EXPECT_EQ(r.userEnv, hasProfile != FALSE) << "row " << i;
    if (hasProfile) {
      EXPECT_EQ(Narrow(r.want), Narrow(ofProfile)) << "row " << i;
      EXPECT_EQ(r.want.size(), m) << "row " << i;
    }
  }
  ZeptMachineSetSetting("os.major", "10");
  ClosePrinter(printer);
}

TEST_F(DataDirTest, ProfileDirectoryAndItsFallback) {
  HANDLE printer = Open(kPrinter);
  WCHAR buffer[MAX_PATH];
  RemoveUserEnv();
  OsResetCachedFacts();
  EXPECT_EQ(0u, PathGetUserProfileDirStrict(buffer, MAX_PATH, printer));
  EXPECT_EQ(Narrow(u""), Narrow(buffer));
  EXPECT_EQ(8u, PathGetUserProfileDir(buffer, MAX_PATH, printer));
  EXPECT_EQ(Narrow(u"C:\\_zept"), Narrow(buffer));
  ASSERT_TRUE(InstallUserEnv());
  OsResetCachedFacts();
  EXPECT_EQ(22u, PathGetUserProfileDirStrict(buffer, MAX_PATH, printer));
  EXPECT_EQ(Narrow(u"C:\\Users\\Administrator"), Narrow(buffer));
  ClosePrinter(printer);
}

// The calling thread acts as `user` (the process itself stays the administrator).
void ImpersonateUser(const char *user) {
  ASSERT_TRUE(ZeptProcessSetUser(user, 1));
  ASSERT_TRUE(ImpersonateSelf(SecurityImpersonation));
  ASSERT_TRUE(ZeptProcessSetUser("Administrator", 1));
}

// A process serving several users (the spooler impersonating its clients) gives each its own
// profile, kept per user: users asked before, users added since, the spooler's own identity
// that has none, and the library gone once answers are kept.
TEST_F(DataDirTest, EachUserOfAProcessHasItsOwnProfile) {
  ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
  ASSERT_TRUE(ZeptUserAdd("bob", FALSE));
  enum Op { ASK, AS_USER, REVERT, AS_SPOOLER, BACK_FROM_SPOOLER, ADD_USER, REMOVE_LIBRARY, FORGET };
  struct Step {
    Op op;
    const char *user;         // AS_USER, ADD_USER
    const char16_t *want;     // the strict profile after the step; "" none
  };
  const Step steps[] = {
      {ASK, nullptr, u"C:\\Users\\Administrator"},
      {AS_USER, "alice", u"C:\\Users\\alice"},
      {REVERT, nullptr, u"C:\\Users\\Administrator"},
      {AS_USER, "bob", u"C:\\Users\\bob"},
      {REVERT, nullptr, u"C:\\Users\\Administrator"},
      // 5
      {AS_USER, "alice", u"C:\\Users\\alice"},  // asked before
      {AS_SPOOLER, nullptr, u""},                // SYSTEM has no profile
      {BACK_FROM_SPOOLER, nullptr, u"C:\\Users\\alice"},
      {REVERT, nullptr, u"C:\\Users\\Administrator"},
      {AS_SPOOLER, nullptr, u""},
      // 10
      {BACK_FROM_SPOOLER, nullptr, u"C:\\Users\\Administrator"},
      {ADD_USER, "carol", u"C:\\Users\\Administrator"},
      {AS_USER, "carol", u"C:\\Users\\carol"},  // added after answers were kept
      {REVERT, nullptr, u"C:\\Users\\Administrator"},
      {REMOVE_LIBRARY, nullptr, u"C:\\Users\\Administrator"},  // kept for the process
      // 15
      {AS_USER, "bob", u"C:\\Users\\bob"},
      {REVERT, nullptr, u"C:\\Users\\Administrator"},
      {ADD_USER, "dave", u"C:\\Users\\Administrator"},
      {AS_USER, "dave", u""},  // asked without the library
      {REVERT, nullptr, u"C:\\Users\\Administrator"},
      // 20
      {FORGET, nullptr, u""},
  };
  HANDLE printer = Open(kPrinter);
  std::vector<HANDLE> spoolerTokens;
  for (size_t i = 0; i < std::size(steps); i++) {
    const Step &s = steps[i];
    switch (s.op) {
      case ASK: break;
      case AS_USER: ImpersonateUser(s.user); break;
      case REVERT: ASSERT_TRUE(RevertToSelf()) << "step " << i; break;
      case AS_SPOOLER:
        spoolerTokens.push_back(RevertToPrinterSelf());
        ASSERT_NE(nullptr, spoolerTokens.back()) << "step " << i;
        break;
      case BACK_FROM_SPOOLER:
        ASSERT_TRUE(ImpersonatePrinterClient(spoolerTokens.back())) << "step " << i;
        spoolerTokens.pop_back();
        break;
      case ADD_USER: ASSERT_TRUE(ZeptUserAdd(s.user, FALSE)) << "step " << i; break;
      case REMOVE_LIBRARY: RemoveUserEnv(); break;
      case FORGET: OsResetCachedFacts(); break;
    }
    WCHAR buffer[MAX_PATH];
    WcsCpyN(buffer, MAX_PATH, u"poison");
    DWORD n = PathGetUserProfileDirStrict(buffer, MAX_PATH, printer);
    EXPECT_EQ(Narrow(s.want), Narrow(buffer)) << "step " << i;
    EXPECT_EQ(std::u16string(s.want).size(), n) << "step " << i;
    // The fallback: the machine data directory for a user without a profile.
    PathGetUserProfileDir(buffer, MAX_PATH, printer);
    EXPECT_EQ(Narrow(s.want[0] ? std::u16string(s.want) : u"C:\\_zept"), Narrow(buffer)) << "step " << i;
  }
  ClosePrinter(printer);
}

// Threads acting as different users at once each get their own profile, whichever asks first.
TEST_F(DataDirTest, ThreadsOfDifferentUsersAskTogether) {
  const char *users[] = {"alice", "bob", "carol", "Administrator"};
  for (const char *user : users) ASSERT_TRUE(strcmp(user, "Administrator") == 0 || ZeptUserAdd(user, FALSE));
  HANDLE printer = Open(kPrinter);
  std::atomic<int> ready{0}, wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; t++) {
    const char *user = users[t % std::size(users)];
    threads.emplace_back([&, t, user] {
      while (ready.load() != t) std::this_thread::yield();  // one process user change at a time
      if (strcmp(user, "Administrator") != 0) {
        ZeptProcessSetUser(user, 1);
        ImpersonateSelf(SecurityImpersonation);
        ZeptProcessSetUser("Administrator", 1);
      }
      ready++;
      while (ready.load() < 8) std::this_thread::yield();
      const std::u16string want = std::u16string(u"C:\\Users\\") + std::u16string(user, user + strlen(user));
      for (int k = 0; k < 50; k++) {
        WCHAR buffer[MAX_PATH];
        if (!PathGetUserProfileDirStrict(buffer, MAX_PATH, printer) || want != buffer) wrong++;
      }
      RevertToSelf();
    });
  }
  for (std::thread &t : threads) t.join();
  EXPECT_EQ(0, wrong.load());
  ClosePrinter(printer);
}

TEST_F(DataDirTest, BuffersThatAreTooSmallGiveEmptyPaths) {
  HANDLE printer = Open(kPrinter);
  struct Row {
    int routine;  // 0 default machine, 1 machine of a handle, 2 user data, 3 user data of a profile
    DWORD size;
    DWORD want;   // length, 0: empty
  };
  const Row rows[] = {
      {0, 9, 8},
      {0, 8, 0},
      {1, 9, 8},
      {1, 8, 0},
      {2, 29, 28},  // C:\Users\Administrator\_zept
      // 5
      {2, 28, 0},
      {0, 3, 0},
      {3, 29, 28},
      {3, 28, 0},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    WCHAR buffer[MAX_PATH];
    WcsCpyN(buffer, MAX_PATH, u"poison");
    DWORD n = r.routine == 0   ? PathGetDefaultMachineDataDir(buffer, r.size)
              : r.routine == 1 ? PathGetMachineDataDirOf(buffer, r.size, printer)
              : r.routine == 2 ? PathGetUserDataDirOf(buffer, r.size, printer)
                               : PathGetUserDataDirOfProfile(buffer, r.size, u"C:\\Users\\Administrator");
    EXPECT_EQ(r.want, n) << "row " << i;
    EXPECT_EQ(r.want, (DWORD)WcsLen(buffer)) << "row " << i;
  }
  ClosePrinter(printer);
}

}  // namespace

}  // namespace test_data_dirs
