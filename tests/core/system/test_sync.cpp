// The library's locks: the cache sections, the named mutex with and without a context, its
// descriptor, the in-process lock taken when the mutex cannot be made, and the mutex shared by
// processes, sessions and libraries.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <windows.h>
#include "core/context/context_cache.h"
#include "core/system/sync.h"
#include "tests/core/prn_test_support.h"
#include "tests/support/child.h"
#include "zeptsim/users.h"

namespace test_sync {

namespace {

using prntest::LightContext;

constexpr DWORD kPoison = 0xdeadbeef;

// Whether another thread finds the named mutex taken.
bool HeldElsewhere() {
  bool held = false;
  std::thread([&] {
    HANDLE h = CreateMutexW(nullptr, FALSE, SYNC_MUTEX_NAME);
    if (!h) return;
    DWORD w = WaitForSingleObject(h, 0);
    held = w == WAIT_TIMEOUT;
    if (w == WAIT_OBJECT_0 || w == WAIT_ABANDONED) ReleaseMutex(h);
    CloseHandle(h);
  }).join();
  return held;
}

bool AwaitFile(const std::string &path, int ms = 20000) {
  for (int waited = 0; waited < ms; waited += 5) {
    if (zepttest::HostFileExists(path)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

int ReadCounter(const std::string &path) {
  std::ifstream f(path);
  int v = 0;
  f >> v;
  return v;
}

class SyncTest : public zepttest::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    SyncInit(CtxCacheInit);
  }
  void TearDown() override {
    SyncDone();
    ZeptProcessSetUser("Administrator", 1);
    MachineTest::TearDown();
  }
};

enum Arg { kNone, kTakes, kSkips };  // no context, creation flags 0, creation flags 0x100

TEST_F(SyncTest, ContextDecidesWhetherTheMutexIsTaken) {
  struct Row {
    Arg acquire, release;
    bool opened;        // the library holds a mutex handle after the acquisition
    bool heldAcquired;  // another thread finds the mutex taken after the acquisition
    bool heldReleased;  // ... and after the release
  };
  const Row rows[] = {
      {kNone, kNone, true, true, false},
      {kTakes, kTakes, true, true, false},
      {kSkips, kSkips, false, false, false},  // neither made nor waited on
      {kNone, kSkips, true, true, true},      // the release with flag 0x100 releases nothing
      {kTakes, kNone, true, true, false},
      // 5
      {kSkips, kNone, false, false, false},   // nothing to release
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    LightContext takes(nullptr, 0), skips(nullptr, CTX_NO_MUTEX);
    auto arg = [&](Arg a) { return a == kNone ? nullptr : a == kTakes ? takes.get() : skips.get(); };
    EXPECT_TRUE(SyncMutexAcquire(arg(r.acquire))) << "row " << i;
    EXPECT_EQ(r.opened, SyncMutexGetHandle() != nullptr) << "row " << i;
    EXPECT_EQ(r.heldAcquired, HeldElsewhere()) << "row " << i;
    SyncMutexRelease(arg(r.release));
    EXPECT_EQ(r.heldReleased, HeldElsewhere()) << "row " << i;
    if (r.heldReleased) SyncMutexRelease(nullptr);
    SyncDone();
    SyncInit(CtxCacheInit);
  }
}

TEST_F(SyncTest, ContextWithoutTheMutexDoesNotWait) {
  // Another thread holds the mutex until the test is done, or for at most 10 s: an acquisition
  // that waited would return only after the release and is caught by order, not by time.
  std::mutex m;
  std::condition_variable cv;
  bool done = false;
  std::atomic<bool> holding{false}, released{false};
  std::thread holder([&] {
    HANDLE h = CreateMutexW(nullptr, FALSE, SYNC_MUTEX_NAME);
    WaitForSingleObject(h, INFINITE);
    holding = true;
    {
      std::unique_lock<std::mutex> g(m);
      cv.wait_for(g, std::chrono::seconds(10), [&] { return done; });
    }
    released = true;
    ReleaseMutex(h);
    CloseHandle(h);
  });
  while (!holding) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  LightContext skips(nullptr, CTX_NO_MUTEX);
  EXPECT_TRUE(SyncMutexAcquire(skips.get()));
  EXPECT_FALSE(released.load());  // returned while the other thread still held the mutex
  SyncMutexRelease(skips.get());
  EXPECT_EQ(nullptr, SyncMutexGetHandle());
  {
    std::lock_guard<std::mutex> g(m);
    done = true;
  }
  cv.notify_one();
  holder.join();
}

TEST_F(SyncTest, MutexIsRecursiveForItsThread) {
  LightContext takes(nullptr, 0), skips(nullptr, CTX_NO_MUTEX);
  EXPECT_TRUE(SyncMutexAcquire(nullptr));
  EXPECT_TRUE(SyncMutexAcquire(takes.get()));
  EXPECT_TRUE(SyncMutexAcquire(skips.get()));  // a routine called by one that holds it
  SyncMutexRelease(skips.get());
  SyncMutexRelease(takes.get());
  EXPECT_TRUE(HeldElsewhere());
  SyncMutexRelease(nullptr);
  EXPECT_FALSE(HeldElsewhere());
}

TEST_F(SyncTest, RepeatedInitKeepsCachedContextsAndTheMutexHandle) {
  DriverContext a = {}, b = {};
  CtxCacheGetSlots(1)[0] = {&a, 11};
  CtxCacheGetSlots(2)[1] = {&b, 22};
  ASSERT_TRUE(SyncMutexAcquire(nullptr));
  SyncMutexRelease(nullptr);
  HANDLE handle = SyncMutexGetHandle();
  ASSERT_NE(nullptr, handle);
  SyncEnter(1);  // a section held meanwhile stays usable
  SyncInit(CtxCacheInit);
  SyncLeave(1);
  EXPECT_EQ(&a, CtxCacheGetSlots(1)[0].context);
  EXPECT_EQ(11u, CtxCacheGetSlots(1)[0].stamp);
  EXPECT_EQ(&b, CtxCacheGetSlots(2)[1].context);
  EXPECT_EQ(handle, SyncMutexGetHandle());
  // After the detach a new attach starts empty.
  SyncDone();
  EXPECT_EQ(nullptr, SyncMutexGetHandle());
  SyncInit(CtxCacheInit);
  for (DWORD cache = 1; cache <= CTX_CACHE_COUNT; cache++)
    for (DWORD slot = 0; slot < CTX_CACHE_SLOTS; slot++)
      EXPECT_EQ(nullptr, CtxCacheGetSlots(cache)[slot].context) << "cache " << cache << " slot " << slot;
  EXPECT_EQ(nullptr, CtxCacheGetSlots(0));
  EXPECT_EQ(nullptr, CtxCacheGetSlots(3));
}

TEST_F(SyncTest, SectionsAreMadeOnceWhenThreadsArriveTogether) {
  const int kThreads = 8, kEach = 400;
  for (DWORD section = 0; section <= 3; section++) {
    SyncDone();  // the sections do not exist: the first SyncEnter or SyncInit makes them
    long counter = 0;
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; t++) {
      threads.emplace_back([&, t] {
        while (!go) std::this_thread::yield();
        if (t % 3 == 0) SyncInit(CtxCacheInit);
        for (int k = 0; k < kEach; k++) {
          SyncEnter(section);
          long v = counter;
          if (k % 50 == 0) std::this_thread::yield();
          counter = v + 1;
          SyncLeave(section);
        }
      });
    }
    go = true;
    for (auto &t : threads) t.join();
    if (section == 1 || section == 2) {
      EXPECT_EQ(kThreads * kEach, counter) << "section " << section;
    }
  }
  SyncDone();
  SyncLeave(1);  // a missing section is not left
  SyncLeave(2);
}

TEST_F(SyncTest, MutexDescriptorLetsEveryoneWaitAndReleaseOnly) {
  ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
  SyncMutexSecurity security;
  ASSERT_TRUE(SyncMutexBuildSecurity(&security));
  BOOL present = FALSE, defaulted = TRUE;
  PACL dacl = nullptr;
  ASSERT_TRUE(GetSecurityDescriptorDacl(&security.descriptor, &present, &dacl, &defaulted));
  EXPECT_TRUE(present);
  ASSERT_NE(nullptr, dacl);
  EXPECT_EQ(1, dacl->AceCount);
  // The creator supplies owner and group; the access check needs them.
  SID_IDENTIFIER_AUTHORITY nt = SECURITY_NT_AUTHORITY;
  PSID system = nullptr;
  ASSERT_TRUE(AllocateAndInitializeSid(&nt, 1, SECURITY_LOCAL_SYSTEM_RID, 0, 0, 0, 0, 0, 0, 0, &system));
  ASSERT_TRUE(SetSecurityDescriptorOwner(&security.descriptor, system, FALSE));
  ASSERT_TRUE(SetSecurityDescriptorGroup(&security.descriptor, system, FALSE));
  struct Row {
    const char *user;
    DWORD desired;
    BOOL granted;
  };
  const Row rows[] = {
      {"alice", SYNCHRONIZE, TRUE},
      {"alice", MUTEX_MODIFY_STATE, TRUE},
      {"alice", SYNCHRONIZE | MUTEX_MODIFY_STATE, TRUE},
      {"alice", MUTEX_ALL_ACCESS, FALSE},
      {"alice", READ_CONTROL, FALSE},
      // 5
      {"alice", WRITE_DAC, FALSE},
      {"alice", DELETE, FALSE},
      {"Administrator", SYNCHRONIZE | MUTEX_MODIFY_STATE, TRUE},
      {"Administrator", WRITE_OWNER, FALSE},
  };
  GENERIC_MAPPING mapping = {STANDARD_RIGHTS_READ | MUTANT_QUERY_STATE, STANDARD_RIGHTS_WRITE,
                             STANDARD_RIGHTS_EXECUTE | SYNCHRONIZE, MUTANT_ALL_ACCESS};
  for (size_t i = 0; i < std::size(rows); i++) {
    ASSERT_TRUE(ZeptProcessSetUser(rows[i].user, 2)) << "row " << i;
    ASSERT_TRUE(ImpersonateSelf(SecurityImpersonation)) << "row " << i;
    HANDLE token = nullptr;
    ASSERT_TRUE(OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, &token)) << "row " << i;
    PRIVILEGE_SET privileges = {};
    DWORD size = sizeof privileges, granted = 0;
    BOOL status = -1;
    EXPECT_TRUE(AccessCheck(&security.descriptor, token, rows[i].desired, &mapping, &privileges, &size, &granted,
                            &status))
        << "row " << i;
    EXPECT_EQ(rows[i].granted, status) << "row " << i;
    CloseHandle(token);
    RevertToSelf();
  }
  FreeSid(system);
  SyncMutexFreeSecurity(&security);
  EXPECT_EQ(nullptr, security.acl);
}

TEST_F(SyncTest, WithoutTheMutexThreadsAreStillSerialised) {
  ASSERT_TRUE(ZeptFaultInject("open", 1, 13));  // the mutex's object cannot be opened
  SetLastError(kPoison);
  EXPECT_FALSE(SyncMutexAcquire(nullptr));
  EXPECT_EQ((DWORD)ERROR_ACCESS_DENIED, GetLastError());
  EXPECT_EQ(nullptr, SyncMutexGetHandle());
  SetLastError(kPoison);
  EXPECT_FALSE(SyncMutexAcquire(nullptr));  // nested: the same lock again, the same reason
  EXPECT_EQ((DWORD)ERROR_ACCESS_DENIED, GetLastError());

  std::atomic<int> other{0};  // 1 waiting, 2 got in, 3 done
  std::thread t([&] {
    other = 1;
    BOOL named = SyncMutexAcquire(nullptr);  // makes the mutex, but only once the lock is free
    other = 2;
    SyncMutexRelease(nullptr);
    other = named ? 3 : 4;
  });
  while (other == 0) std::this_thread::yield();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(1, other.load());
  SyncMutexRelease(nullptr);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(1, other.load());
  SyncMutexRelease(nullptr);
  t.join();
  EXPECT_EQ(3, other.load());
  EXPECT_NE(nullptr, SyncMutexGetHandle());
  // The mutex is used from now on.
  EXPECT_TRUE(SyncMutexAcquire(nullptr));
  EXPECT_TRUE(HeldElsewhere());
  SyncMutexRelease(nullptr);
  EXPECT_FALSE(HeldElsewhere());
}

// ---- between processes, sessions and libraries ---------------------------------------------------

// As user args[2] in session args[3], adds args[1] to the counter in host file args[0] one by
// one under the driver's mutex, reading, pausing and writing back each time.
ZEPT_CHILD(DriverIncrementer) {
  if (!ZeptProcessSetUser(args[2].c_str(), (DWORD)std::stoul(args[3]))) return 10;
  int count = std::stoi(args[1]);
  for (int i = 0; i < count; i++) {
    if (!SyncMutexAcquire(nullptr)) return 11;
    int v = ReadCounter(args[0]);
    std::this_thread::yield();
    std::ofstream(args[0], std::ios::trunc) << v + 1;
    SyncMutexRelease(nullptr);
  }
  SyncDone();
  return 0;
}

TEST_F(SyncTest, ProcessesOfAllSessionsIncrementWithoutLostUpdates) {
  ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
  std::string counter = machine->root() + "/counter.txt";
  std::ofstream(counter) << 0;
  const struct {
    const char *user;
    const char *session;
  } kids[] = {{"Administrator", "1"}, {"alice", "2"}, {"Administrator", "3"}, {"alice", "1"}};
  const int kEach = 30;
  std::vector<zepttest::Child> started;
  for (const auto &k : kids)
    started.push_back(zepttest::StartChild("DriverIncrementer", {counter, std::to_string(kEach), k.user, k.session}));
  for (int i = 0; i < kEach; i++) {  // this process takes part too
    ASSERT_TRUE(SyncMutexAcquire(nullptr)) << "step " << i;
    int v = ReadCounter(counter);
    std::ofstream(counter, std::ios::trunc) << v + 1;
    SyncMutexRelease(nullptr);
  }
  for (size_t c = 0; c < started.size(); c++) EXPECT_EQ(0, zepttest::WaitChild(started[c])) << "child " << c;
  EXPECT_EQ((int)(std::size(kids) + 1) * kEach, ReadCounter(counter));
}

// As alice in session 2: creates host file args[0], takes the driver's mutex, creates args[1],
// releases it.
ZEPT_CHILD(DriverWaiter) {
  if (!ZeptProcessSetUser("alice", 2)) return 10;
  std::ofstream(args[0]) << "ready";
  if (!SyncMutexAcquire(nullptr)) return 11;
  std::ofstream(args[1]) << "got";
  SyncMutexRelease(nullptr);
  SyncDone();
  return 0;
}

typedef BOOL (*TestSyncAcquireFn)(void);
typedef void (*TestSyncVoidFn)(void);
typedef HANDLE (*TestSyncHandleFn)(void);

struct SyncLibrary {
  void *dl = nullptr;
  TestSyncAcquireFn acquire = nullptr;
  TestSyncVoidFn release = nullptr, done = nullptr;
  TestSyncHandleFn handle = nullptr;
  explicit SyncLibrary(const char *path) {
    dl = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!dl) return;
    acquire = (TestSyncAcquireFn)dlsym(dl, "TestSyncAcquire");
    release = (TestSyncVoidFn)dlsym(dl, "TestSyncRelease");
    done = (TestSyncVoidFn)dlsym(dl, "TestSyncDone");
    handle = (TestSyncHandleFn)dlsym(dl, "TestSyncHandle");
  }
  ~SyncLibrary() {
    if (done) done();
    if (dl) dlclose(dl);
  }
  bool Ready() const { return acquire && release && done && handle; }
};

TEST_F(SyncTest, TwoLibrariesOfOneProcessShareTheMutexRecursively) {
  ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
  SyncLibrary a(ZEPT_BINARY_DIR "/tests/core/modules/mod_sync_a.so");
  SyncLibrary b(ZEPT_BINARY_DIR "/tests/core/modules/mod_sync_b.so");
  ASSERT_TRUE(a.Ready()) << dlerror();
  ASSERT_TRUE(b.Ready()) << dlerror();
  // Only the test entries are exported; the core's routines stay inside each library.
  EXPECT_EQ(nullptr, dlsym(a.dl, "SyncMutexAcquire"));

  ASSERT_TRUE(a.acquire());
  ASSERT_TRUE(b.acquire());
  ASSERT_NE(nullptr, a.handle());
  ASSERT_NE(nullptr, b.handle());
  EXPECT_NE(a.handle(), b.handle());  // each library opened its own handle

  std::string dir = machine->root();
  zepttest::Child waiter = zepttest::StartChild("DriverWaiter", {dir + "/ready", dir + "/got"});
  ASSERT_TRUE(AwaitFile(dir + "/ready"));
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  EXPECT_FALSE(zepttest::HostFileExists(dir + "/got"));
  b.release();
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  EXPECT_FALSE(zepttest::HostFileExists(dir + "/got"));  // library A still holds it
  a.release();
  EXPECT_TRUE(AwaitFile(dir + "/got"));
  EXPECT_EQ(0, zepttest::WaitChild(waiter));
}

}  // namespace

}  // namespace test_sync
