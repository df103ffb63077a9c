// Critical sections, one-time initialisation, mutexes (within a process and between processes)
// and waiting.
#include <atomic>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/child.h"
#include "tests/support/machine_fixture.h"
#include "zeptsim/users.h"

namespace test_sync {

namespace {

using zepttest::MachineTest;

// Exercises locks by making threads of this process, and then separate child processes, compete
// for them. The ZEPT_CHILD bodies run in those children, report through their exit codes and
// signal progress with files in the machine's root directory. Tests wait for such a file before
// relying on what the child has done. kPoison is stored as the last error before a call, so that
// the value read afterwards must have been set by that call.
const DWORD kPoison = 0xdeadbeef;

// Waits (bounded) until a host file exists.
bool AwaitFile(const std::string &path, int ms = 10000) {
  // Counts the requested sleeps and not the clock: the default allows 2000 checks, and the real
  // time may be somewhat longer.
  for (int waited = 0; waited < ms; waited += 5) {
    if (zepttest::HostFileExists(path)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

// A missing or empty file reads as 0.
int ReadCounter(const std::string &path) {
  std::ifstream f(path);
  int v = 0;
  f >> v;
  return v;
}

// ---- critical sections --------------------------------------------------------------------------

TEST_F(MachineTest, CriticalSectionIsRecursiveAndExclusive) {
  CRITICAL_SECTION cs;
  ASSERT_TRUE(InitializeCriticalSectionAndSpinCount(&cs, 4000));
  EXPECT_EQ(4000u, cs.SpinCount);
  EnterCriticalSection(&cs);
  // The owner may enter again; each entry raises the count and needs its own leave.
  EXPECT_TRUE(TryEnterCriticalSection(&cs));
  EXPECT_EQ(2, cs.RecursionCount);
  // Starts at -1 so that a thread that never stored its result is not mistaken for FALSE.
  std::atomic<int> otherGot{-1};
  std::thread([&] { otherGot = TryEnterCriticalSection(&cs); }).join();
  EXPECT_EQ(FALSE, otherGot.load());
  LeaveCriticalSection(&cs);
  LeaveCriticalSection(&cs);
  std::thread([&] {
    otherGot = TryEnterCriticalSection(&cs);
    // The section has to be free again before it is deleted below, and only this thread can leave
    // it.
    if (otherGot) LeaveCriticalSection(&cs);
  }).join();
  EXPECT_EQ(TRUE, otherGot.load());
  DeleteCriticalSection(&cs);
}

TEST_F(MachineTest, CriticalSectionLosesNoUpdates) {
  static CRITICAL_SECTION cs;  // zero-filled: usable without initialisation
  // Deliberately a plain long: the critical section is its only protection.
  long counter = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; t++)
    threads.emplace_back([&] {
      for (int i = 0; i < 5000; i++) {
        EnterCriticalSection(&cs);
        // Reading and writing back are separate steps, with a yield between them on every 64th
        // pass, so a broken lock would lose updates and the total would fall short of 4 * 5000 =
        // 20000.
        long v = counter;
        if (i % 64 == 0) std::this_thread::yield();
        counter = v + 1;
        LeaveCriticalSection(&cs);
      }
    });
  for (auto &t : threads) t.join();
  EXPECT_EQ(20000, counter);
  DeleteCriticalSection(&cs);
}

TEST_F(MachineTest, LeaveByNonOwnerIsIgnored) {
  CRITICAL_SECTION cs;
  InitializeCriticalSection(&cs);
  EnterCriticalSection(&cs);
  // This thread does not own the section, so its leave must change nothing. The next thread would
  // get in if it had released the section.
  std::thread([&] { LeaveCriticalSection(&cs); }).join();
  std::atomic<int> otherGot{-1};
  std::thread([&] { otherGot = TryEnterCriticalSection(&cs); }).join();
  EXPECT_EQ(FALSE, otherGot.load());
  LeaveCriticalSection(&cs);
  DeleteCriticalSection(&cs);
}

// ---- one-time initialisation -------------------------------------------------------------------

std::atomic<int> gOnceCalls{0};
// Hands its parameter back as the context, so a caller can check that it received the result of
// this very run.
BOOL WINAPI OnceInit(PINIT_ONCE, PVOID param, PVOID *ctx) {
  gOnceCalls++;
  // Keeps the first run going long enough for the other threads to arrive while it is still in
  // progress.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  *ctx = param;
  return TRUE;
}
// Sets an error before failing, so the test can check that the code reaches the caller of
// InitOnceExecuteOnce unchanged.
BOOL WINAPI OnceFail(PINIT_ONCE, PVOID, PVOID *) {
  gOnceCalls++;
  SetLastError(ERROR_NOT_ENOUGH_MEMORY);
  return FALSE;
}

TEST_F(MachineTest, InitOnceRunsOnceForRacingThreads) {
  static INIT_ONCE once = INIT_ONCE_STATIC_INIT;
  // The counter is shared by the tests using these callbacks, so each sets it back first.
  gOnceCalls = 0;
  static int target;
  std::vector<std::thread> threads;
  std::atomic<int> good{0};
  for (int t = 0; t < 6; t++)
    threads.emplace_back([&] {
      PVOID ctx = nullptr;
      // Counts a thread only if it also got the context, which the five threads that did not run
      // the initialiser must receive too.
      if (InitOnceExecuteOnce(&once, OnceInit, &target, &ctx) && ctx == &target) good++;
    });
  for (auto &t : threads) t.join();
  EXPECT_EQ(1, gOnceCalls.load());
  EXPECT_EQ(6, good.load());
}

TEST_F(MachineTest, InitOnceFailureLetsTheNextCallTryAgain) {
  INIT_ONCE once = INIT_ONCE_STATIC_INIT;
  gOnceCalls = 0;
  SetLastError(kPoison);
  EXPECT_FALSE(InitOnceExecuteOnce(&once, OnceFail, nullptr, nullptr));
  EXPECT_EQ((DWORD)ERROR_NOT_ENOUGH_MEMORY, GetLastError());
  static int target;
  PVOID ctx = nullptr;
  // A failed run leaves the object uninitialised, so this call runs an initialiser again: two
  // calls in total.
  EXPECT_TRUE(InitOnceExecuteOnce(&once, OnceInit, &target, &ctx));
  EXPECT_EQ(&target, ctx);
  EXPECT_EQ(2, gOnceCalls.load());
}

// ---- mutex names ----------------------------------------------------------------------------------

struct NameRow {
  const char16_t *first;   // created first (null: nothing)
  const char16_t *second;  // then created
  DWORD error;             // last error of the second creation (0: a new mutex)
};
// Defined before the table, which stores a pointer into this string while it is being initialised.
const std::u16string kLongName(MAX_PATH + 1, u'x');
// A name without a prefix means the same as Local\, and in session 1 also the same as Session\1\.
// Where two spellings meet in one mutex, the second creation reports ERROR_ALREADY_EXISTS.
const NameRow kNameRows[] = {
    {nullptr, u"zt_plain", 0},
    {u"zt_same", u"zt_same", ERROR_ALREADY_EXISTS},
    {u"zt_case", u"ZT_CASE", 0},  // names are case-sensitive
    {u"Global\\zt_g", u"Global\\zt_g", ERROR_ALREADY_EXISTS},
    {u"Global\\zt_gl", u"Local\\zt_gl", 0},
    // 5
    {u"Local\\zt_l", u"zt_l", ERROR_ALREADY_EXISTS},
    {u"Local\\zt_s", u"Session\\1\\zt_s", ERROR_ALREADY_EXISTS},
    {u"global\\zt_p", u"GLOBAL\\zt_p", ERROR_ALREADY_EXISTS},  // prefixes ignore case
    {nullptr, u"Nowhere\\zt_x", 0},  // another folder: made global under the whole name
    {nullptr, u"Global\\", ERROR_INVALID_NAME},
    // 10
    {nullptr, kLongName.c_str(), ERROR_FILENAME_EXCED_RANGE},
    {nullptr, u"zt sp\u00e9cial/\u4e2d*?", 0},
    {u"Nowhere\\zt_f", u"Nowhere\\zt_f", ERROR_ALREADY_EXISTS},
    {u"Nowhere\\zt_fg", u"Global\\zt_fg", 0},  // the folder is part of the name
    {u"Nowhere\\zt_fc", u"NOWHERE\\zt_fc", 0},  // and compares with case
    // 15
    {u"A\\B\\zt_deep", u"A\\B\\zt_deep", ERROR_ALREADY_EXISTS},
    {nullptr, u"Global\\Nowhere\\zt_x", ERROR_PATH_NOT_FOUND},
    {nullptr, u"Local\\Nowhere\\zt_x", ERROR_PATH_NOT_FOUND},
    {nullptr, u"Nowhere\\", ERROR_INVALID_NAME},
};

TEST_F(MachineTest, MutexNames) {
  for (size_t i = 0; i < std::size(kNameRows); i++) {
    const NameRow &r = kNameRows[i];
    // Stays open across the second creation; closing it earlier would remove the mutex and make
    // the second one new.
    HANDLE first = r.first ? CreateMutexW(nullptr, FALSE, r.first) : nullptr;
    if (r.first) {
      ASSERT_NE(nullptr, first) << "row " << i;
    }
    // A new mutex must reset the last error to 0, which shows only because another value was there
    // before.
    SetLastError(kPoison);
    HANDLE second = CreateMutexW(nullptr, FALSE, r.second);
    EXPECT_EQ(r.error, GetLastError()) << "row " << i;
    // ERROR_ALREADY_EXISTS comes with a valid handle, so it does not count as a failed creation.
    bool fails = r.error != 0 && r.error != ERROR_ALREADY_EXISTS;
    EXPECT_EQ(fails, second == nullptr) << "row " << i;
    if (second) CloseHandle(second);
    if (first) CloseHandle(first);
  }
}

TEST_F(MachineTest, OpenMutexFindsOnlyLiveMutexes) {
  SetLastError(kPoison);
  EXPECT_EQ(nullptr, OpenMutexW(SYNCHRONIZE, FALSE, u"zt_none"));
  EXPECT_EQ((DWORD)ERROR_FILE_NOT_FOUND, GetLastError());
  SetLastError(kPoison);
  EXPECT_EQ(nullptr, OpenMutexW(SYNCHRONIZE, FALSE, nullptr));
  EXPECT_EQ((DWORD)ERROR_INVALID_PARAMETER, GetLastError());

  // Created as owned, so the release further down has something to give up.
  HANDLE h = CreateMutexW(nullptr, TRUE, u"zt_live");
  ASSERT_NE(nullptr, h);
  HANDLE o = OpenMutexW(SYNCHRONIZE | MUTEX_MODIFY_STATE, FALSE, u"zt_live");
  ASSERT_NE(nullptr, o);
  // Ownership belongs to the thread and not to the handle, so either handle can release it.
  EXPECT_TRUE(ReleaseMutex(o));  // the same mutex through another handle
  CloseHandle(o);
  CloseHandle(h);
  // Its last handle is gone, and so is the mutex.
  SetLastError(kPoison);
  EXPECT_EQ(nullptr, OpenMutexW(SYNCHRONIZE, FALSE, u"zt_live"));
  EXPECT_EQ((DWORD)ERROR_FILE_NOT_FOUND, GetLastError());
}

// ---- ownership within a process ------------------------------------------------------------------

TEST_F(MachineTest, MutexIsRecursiveForItsOwner) {
  // The cast gives both list elements the same type; a bare nullptr would keep the list type from
  // being deduced.
  for (const char16_t *name : {(const char16_t *)nullptr, u"zt_rec"}) {
    std::string label = name ? "named" : "unnamed";
    HANDLE h = CreateMutexW(nullptr, TRUE, name);
    ASSERT_NE(nullptr, h) << label;
    EXPECT_EQ((DWORD)WAIT_OBJECT_0, WaitForSingleObject(h, 0)) << label;
    // A mutex that did not recognise its owner would block here forever.
    EXPECT_EQ((DWORD)WAIT_OBJECT_0, WaitForSingleObject(h, INFINITE)) << label;
    // Three releases match three acquisitions: the creation as owner and the two waits. The
    // fourth, below, must fail.
    for (int i = 0; i < 3; i++) EXPECT_TRUE(ReleaseMutex(h)) << label << " release " << i;
    SetLastError(kPoison);
    EXPECT_FALSE(ReleaseMutex(h)) << label;
    EXPECT_EQ((DWORD)ERROR_NOT_OWNER, GetLastError()) << label;
    CloseHandle(h);
  }
}

TEST_F(MachineTest, MutexExcludesOtherThreadsUntilReleased) {
  for (const char16_t *name : {(const char16_t *)nullptr, u"zt_thr"}) {
    std::string label = name ? "named" : "unnamed";
    HANDLE h = CreateMutexW(nullptr, TRUE, name);
    ASSERT_NE(nullptr, h) << label;
    DWORD zero = 0, timed = 0, releaseErr = 0, later = 0;
    // Starts as TRUE so that the later check needs a FALSE actually returned by the call.
    BOOL released = TRUE;
    std::thread([&] {
      zero = WaitForSingleObject(h, 0);
      auto t0 = std::chrono::steady_clock::now();
      timed = WaitForSingleObject(h, 60);
      // Allows five milliseconds less than the requested 60, for differences between clocks.
      EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(55)) << label;
      SetLastError(kPoison);
      released = ReleaseMutex(h);
      releaseErr = GetLastError();
    }).join();
    EXPECT_EQ((DWORD)WAIT_TIMEOUT, zero) << label;
    EXPECT_EQ((DWORD)WAIT_TIMEOUT, timed) << label;
    EXPECT_FALSE(released) << label;
    EXPECT_EQ((DWORD)ERROR_NOT_OWNER, releaseErr) << label;
    // Still succeeds, which shows that the other thread's failed release took nothing from the
    // owner.
    EXPECT_TRUE(ReleaseMutex(h)) << label;
    std::thread([&] {
      later = WaitForSingleObject(h, 1000);
      // Released before the thread ends, as the mutex would otherwise be left abandoned.
      ReleaseMutex(h);
    }).join();
    EXPECT_EQ((DWORD)WAIT_OBJECT_0, later) << label;
    CloseHandle(h);
  }
}

TEST_F(MachineTest, ThreadEndingWhileOwningAbandonsTheMutex) {
  for (const char16_t *name : {(const char16_t *)nullptr, u"zt_aband"}) {
    std::string label = name ? "named" : "unnamed";
    HANDLE h = CreateMutexW(nullptr, FALSE, name);
    ASSERT_NE(nullptr, h) << label;
    // Takes the mutex and ends without releasing it, which is what abandons it.
    std::thread([&] { EXPECT_EQ((DWORD)WAIT_OBJECT_0, WaitForSingleObject(h, 1000)) << label; }).join();
    // WAIT_ABANDONED still grants ownership, so a release must follow. The state is reported once:
    // the next wait returns WAIT_OBJECT_0.
    EXPECT_EQ((DWORD)WAIT_ABANDONED, WaitForSingleObject(h, 1000)) << label;
    EXPECT_TRUE(ReleaseMutex(h)) << label;
    EXPECT_EQ((DWORD)WAIT_OBJECT_0, WaitForSingleObject(h, 1000)) << label;
    EXPECT_TRUE(ReleaseMutex(h)) << label;
    CloseHandle(h);
  }
}

TEST_F(MachineTest, WaitOnBadHandlesFails) {
  // A null handle, a value with no open object behind it, and one that is not a multiple of four,
  // as handle values are.
  HANDLE rows[] = {nullptr, (HANDLE)(uintptr_t)0x7ffc, (HANDLE)(uintptr_t)3};
  for (size_t i = 0; i < std::size(rows); i++) {
    SetLastError(kPoison);
    EXPECT_EQ(WAIT_FAILED, WaitForSingleObject(rows[i], 0)) << "row " << i;
    EXPECT_EQ((DWORD)ERROR_INVALID_HANDLE, GetLastError()) << "row " << i;
    SetLastError(kPoison);
    EXPECT_FALSE(ReleaseMutex(rows[i])) << "row " << i;
    EXPECT_EQ((DWORD)ERROR_INVALID_HANDLE, GetLastError()) << "row " << i;
  }
}

// ---- between processes ---------------------------------------------------------------------------

const char16_t kSharedName[] = u"Global\\zt_shared";

// Adds `count` to the counter in host file args[0] one by one under the shared mutex, each
// time reading, pausing and writing back, so that an unprotected update would be lost.
ZEPT_CHILD(Incrementer) {
  int count = std::stoi(args[1]);
  HANDLE h = CreateMutexW(nullptr, FALSE, kSharedName);
  if (!h) return 10;
  for (int i = 0; i < count; i++) {
    // The wait is bounded so that a stuck mutex ends the child with its own exit code instead of
    // hanging the test.
    if (WaitForSingleObject(h, 20000) != WAIT_OBJECT_0) return 11;
    int v = ReadCounter(args[0]);
    std::this_thread::yield();
    // The temporary stream is closed at the end of this statement, so the new value is in the file
    // before the mutex is released.
    std::ofstream(args[0], std::ios::trunc) << v + 1;
    if (!ReleaseMutex(h)) return 12;
  }
  CloseHandle(h);
  return 0;
}

// Takes the shared mutex, writes "intact" to host file args[0], creates the host file args[1]
// (ready) and holds the mutex until it is killed or the host file args[2] appears (then
// releases it and ends).
ZEPT_CHILD(Holder) {
  HANDLE h = CreateMutexW(nullptr, FALSE, kSharedName);
  if (!h || WaitForSingleObject(h, 10000) != WAIT_OBJECT_0) return 10;
  // Written before the ready file, so whoever sees "ready" can count on the data being there and
  // the mutex being held.
  std::ofstream(args[0], std::ios::trunc) << "intact";
  std::ofstream(args[1]) << "ready";
  // If the file never appears the process ends still owning the mutex, with an exit code different
  // from that of a failed release.
  if (!AwaitFile(args[2], 20000)) return 11;
  return ReleaseMutex(h) ? 0 : 12;
}

// Acts as the administrator in session args[0], creates the mutex named args[1] (UTF-8) and
// answers 1 when it already existed and is held elsewhere, 2 when it was new (and free).
ZEPT_CHILD(SessionProbe) {
  // Comes before the creation because the session decides which mutex a Local or unprefixed name
  // refers to.
  if (!ZeptProcessSetUser("Administrator", (DWORD)std::stoul(args[0]))) return 10;
  // Each byte becomes one UTF-16 unit, which suits the ASCII names passed by the test.
  std::u16string name(args[1].begin(), args[1].end());
  HANDLE h = CreateMutexW(nullptr, FALSE, name.c_str());
  if (!h) return 11;
  // Read straight after the creation, before the wait can change it.
  DWORD created = GetLastError();
  DWORD wait = WaitForSingleObject(h, 0);
  // Stays 12 when the two findings do not fit together, for example when the mutex already existed
  // but was free.
  int answer = 12;
  if (created == ERROR_ALREADY_EXISTS && wait == WAIT_TIMEOUT) answer = 1;
  if (created == ERROR_SUCCESS && wait == WAIT_OBJECT_0) answer = 2;
  CloseHandle(h);
  return answer;
}

TEST_F(MachineTest, SessionsShareGlobalAndFolderNamesOnly) {
  struct Row {
    const char *name;
    const char *session;  // of the probing process; this process is in session 1
    int answer;           // 1 shared, 2 a mutex of its own
  };
  const Row rows[] = {
      {"Mrwnwm\\zt_folder", "2", 1},
      {"Mrwnwm\\zt_folder1", "1", 1},
      {"Global\\zt_sess", "2", 1},
      {"Local\\zt_sess", "2", 2},
      {"Local\\zt_sess1", "1", 1},
      // 5
      {"zt_sess_plain", "2", 2},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    std::u16string name(rows[i].name, rows[i].name + strlen(rows[i].name));
    // Created as owned, so a child that reaches the same mutex times out on its zero wait, while
    // one with its own mutex gets it.
    HANDLE h = CreateMutexW(nullptr, TRUE, name.c_str());
    ASSERT_NE(nullptr, h) << "row " << i;
    EXPECT_EQ(rows[i].answer, zepttest::RunChild("SessionProbe", {rows[i].session, rows[i].name})) << "row " << i;
    EXPECT_TRUE(ReleaseMutex(h)) << "row " << i;
    CloseHandle(h);
  }
}

TEST_F(MachineTest, ProcessesIncrementWithoutLostUpdates) {
  std::string counter = machine->root() + "/counter.txt";
  // Written and closed before any child starts, so each of them finds a number to read.
  std::ofstream(counter) << 0;
  HANDLE h = CreateMutexW(nullptr, FALSE, kSharedName);  // keeps the mutex alive throughout
  ASSERT_NE(nullptr, h);
  const int kChildren = 4, kEach = 40;
  std::vector<zepttest::Child> kids;
  for (int c = 0; c < kChildren; c++) kids.push_back(zepttest::StartChild("Incrementer", {counter, std::to_string(kEach)}));
  // With the parent's 40 steps the total is (4 + 1) * 40 = 200.
  for (int i = 0; i < kEach; i++) {  // the parent takes part too
    ASSERT_EQ((DWORD)WAIT_OBJECT_0, WaitForSingleObject(h, 20000)) << "step " << i;
    int v = ReadCounter(counter);
    std::ofstream(counter, std::ios::trunc) << v + 1;
    ASSERT_TRUE(ReleaseMutex(h));
  }
  // All children must have ended before the counter is read for the final check.
  for (int c = 0; c < kChildren; c++) EXPECT_EQ(0, zepttest::WaitChild(kids[c])) << "child " << c;
  EXPECT_EQ((kChildren + 1) * kEach, ReadCounter(counter));
  CloseHandle(h);
}

TEST_F(MachineTest, OtherProcessTimesOutThenGetsTheMutex) {
  std::string dir = machine->root();
  HANDLE h = CreateMutexW(nullptr, FALSE, kSharedName);
  ASSERT_NE(nullptr, h);
  zepttest::Child kid = zepttest::StartChild("Holder", {dir + "/data", dir + "/ready", dir + "/go"});
  // The ready file appears only after the child has taken the mutex, so the timeouts below cannot
  // come too early.
  ASSERT_TRUE(AwaitFile(dir + "/ready"));
  EXPECT_EQ((DWORD)WAIT_TIMEOUT, WaitForSingleObject(h, 0));
  auto t0 = std::chrono::steady_clock::now();
  EXPECT_EQ((DWORD)WAIT_TIMEOUT, WaitForSingleObject(h, 80));
  EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(75));
  // Lets the holder release the mutex; it polls for this file, hence the generous wait that
  // follows.
  std::ofstream(dir + "/go") << "go";
  EXPECT_EQ((DWORD)WAIT_OBJECT_0, WaitForSingleObject(h, 10000));
  EXPECT_TRUE(ReleaseMutex(h));
  // Exit code 0 also confirms that the holder's own release succeeded.
  EXPECT_EQ(0, zepttest::WaitChild(kid));
  CloseHandle(h);
}

TEST_F(MachineTest, KilledHolderAbandonsTheMutex) {
  std::string dir = machine->root();
  HANDLE h = CreateMutexW(nullptr, FALSE, kSharedName);
  ASSERT_NE(nullptr, h);
  // No one creates the "never" file, so the holder keeps the mutex until it is killed.
  zepttest::Child kid = zepttest::StartChild("Holder", {dir + "/data", dir + "/ready", dir + "/never"});
  ASSERT_TRUE(AwaitFile(dir + "/ready"));
  // A waiter in this process is already waiting when the holder dies.
  DWORD waited = 0;
  std::string seen;
  std::thread waiter([&] {
    waited = WaitForSingleObject(h, 20000);
    // Read while owning the mutex, to show that the data the dead holder wrote is still there.
    seen = zepttest::ReadHostFile(dir + "/data");
    // Releases in the thread that owns it; ending without this would abandon the mutex a second
    // time.
    ReleaseMutex(h);
  });
  // Gives the waiter time to enter its wait before the holder dies.
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  zepttest::KillChild(kid);
  // 128 plus the signal number is the usual form for a process ended by a signal; 9 is SIGKILL.
  EXPECT_EQ(128 + 9, zepttest::WaitChild(kid));
  // Joined before the checks, since the thread writes the variables they read.
  waiter.join();
  EXPECT_EQ((DWORD)WAIT_ABANDONED, waited);
  EXPECT_EQ("intact", seen);
  // Released properly once: no longer abandoned.
  EXPECT_EQ((DWORD)WAIT_OBJECT_0, WaitForSingleObject(h, 1000));
  EXPECT_TRUE(ReleaseMutex(h));
  CloseHandle(h);
}

}  // namespace

namespace {

TEST_F(MachineTest, OpenMutexHonoursTheCreatorsDescriptor) {
  ASSERT_TRUE(ZeptUserAdd("zt_plain", FALSE));
  // Grants everyone these two rights and no more, so a request that goes beyond them must be
  // refused.
  zepttest::EveryoneOnlyDescriptor desc(SYNCHRONIZE | MUTEX_MODIFY_STATE);
  ASSERT_TRUE(desc.ok);
  SECURITY_ATTRIBUTES sa = {sizeof sa, &desc.sd, FALSE};
  HANDLE h = CreateMutexW(&sa, FALSE, u"Global\\zt_secured");
  ASSERT_NE(nullptr, h);
  struct Row {
    const char *user;
    DWORD desired;
    DWORD error;  // 0: the open succeeds
  };
  // An open succeeds only if every requested right is granted: MUTEX_ALL_ACCESS includes the two
  // allowed rights but asks for more, so it fails as a whole.
  const Row rows[] = {
      {"zt_plain", SYNCHRONIZE, 0},
      {"zt_plain", SYNCHRONIZE | MUTEX_MODIFY_STATE, 0},
      {"zt_plain", MUTEX_ALL_ACCESS, ERROR_ACCESS_DENIED},
      {"zt_plain", WRITE_DAC, ERROR_ACCESS_DENIED},
      {"Administrator", MUTEX_ALL_ACCESS, ERROR_ACCESS_DENIED},  // not the owner, no entry for it
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    // Only the open runs as the row's user; the mutex was created beforehand.
    ASSERT_TRUE(ZeptProcessSetUser(rows[i].user, 1)) << "row " << i;
    SetLastError(kPoison);
    HANDLE o = OpenMutexW(rows[i].desired, FALSE, u"Global\\zt_secured");
    // Saved before the user is switched back, as that call could change the last error.
    DWORD err = GetLastError();
    // Switched back before any check, so the rest of the loop runs as the administrator again
    // whatever the outcome.
    ZeptProcessSetUser("Administrator", 1);
    if (rows[i].error) {
      EXPECT_EQ(nullptr, o) << "row " << i;
      EXPECT_EQ(rows[i].error, err) << "row " << i;
    } else {
      EXPECT_NE(nullptr, o) << "row " << i;
    }
    if (o) CloseHandle(o);
  }
  CloseHandle(h);
}

}  // namespace

}  // namespace test_sync
