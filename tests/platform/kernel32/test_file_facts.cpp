// Opening files of a machine whose folders, attributes and security a process remembers: every
// change made through the machine, in this process or another one, is seen by the next open,
// whose answer is the one a fresh process (which remembers nothing) gives.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include <unistd.h>

#include "tests/support/child.h"
#include "tests/support/machine_fixture.h"
#include "zeptsim/users.h"

namespace test_file_facts {

namespace {

using zepttest::MachineTest;

std::u16string Wide(const std::string &s) { return std::u16string(s.begin(), s.end()); }

// Opens `path` for `access` (existing only, all sharing) and closes it: 0 or the error.
DWORD OpenError(const std::u16string &path, DWORD access) {
  SetLastError(0xDEADBEEF);
  HANDLE h = CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return GetLastError();
  CloseHandle(h);
  return 0;
}

bool MakeFile(const std::u16string &path) {
  HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  DWORD put = 0;
  BOOL ok = WriteFile(h, "data", 4, &put, nullptr);
  CloseHandle(h);
  return ok && put == 4;
}

// The folder `base` with a folder "sub" holding "a.txt".
bool MakeTree(const std::u16string &base) {
  return CreateDirectoryW(base.c_str(), nullptr) && CreateDirectoryW((base + u"\\sub").c_str(), nullptr) &&
         MakeFile(base + u"\\sub\\a.txt");
}

// Opens `path` with `access`, `disposition` and `flags` (all sharing) and closes it; true when
// it opened.
bool OpenAndClose(const std::u16string &path, DWORD access, DWORD disposition, DWORD flags = FILE_ATTRIBUTE_NORMAL) {
  HANDLE h = CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         disposition, flags, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  CloseHandle(h);
  return true;
}

// One change made through the machine below `base` (made by MakeTree); true when it was made.
// Some leave everything as it was ("none", "open-existing", "open-always", and the opens that
// fail as they must: "create-new-existing", "open-missing").
bool Change(const std::string &action, const std::u16string &base) {
  const std::u16string sub = base + u"\\sub", file = sub + u"\\a.txt", other = sub + u"\\b.txt";
  if (action == "none") return true;
  if (action == "open-existing") return OpenAndClose(file, GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING);
  if (action == "open-always") return OpenAndClose(file, GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS);
  if (action == "open-always-new") return OpenAndClose(other, GENERIC_READ, OPEN_ALWAYS);
  if (action == "create-new") return OpenAndClose(other, GENERIC_WRITE, CREATE_NEW);
  if (action == "create-new-existing") return !OpenAndClose(file, GENERIC_WRITE, CREATE_NEW);
  if (action == "open-missing") return !OpenAndClose(other, GENERIC_READ, OPEN_EXISTING);
  if (action == "create-always") return OpenAndClose(file, GENERIC_WRITE, CREATE_ALWAYS);
  if (action == "create-always-read-only")
    return OpenAndClose(file, GENERIC_WRITE, CREATE_ALWAYS, FILE_ATTRIBUTE_READONLY);
  if (action == "truncate") return OpenAndClose(file, GENERIC_WRITE, TRUNCATE_EXISTING);
  if (action == "recreate-read-only")
    return DeleteFileW(file.c_str()) && OpenAndClose(file, GENERIC_WRITE, CREATE_NEW, FILE_ATTRIBUTE_READONLY);
  if (action == "copy-new") return CopyFileW(file.c_str(), other.c_str(), TRUE);
  if (action == "copy-over") return MakeFile(other) && CopyFileW(file.c_str(), other.c_str(), FALSE);
  if (action == "create-folder") return CreateDirectoryW((sub + u"\\new").c_str(), nullptr);
  if (action == "deny-folder") return zepttest::GrantEveryoneOnly(sub.c_str(), 0);
  if (action == "deny-file") return zepttest::GrantEveryoneOnly(file.c_str(), FILE_GENERIC_WRITE);
  if (action == "allow-again") {  // denied, then open to all (a null DACL)
    SECURITY_DESCRIPTOR open;
    return zepttest::GrantEveryoneOnly(sub.c_str(), 0) &&
           InitializeSecurityDescriptor(&open, SECURITY_DESCRIPTOR_REVISION) &&
           SetSecurityDescriptorDacl(&open, TRUE, nullptr, FALSE) &&
           SetFileSecurityW(sub.c_str(), DACL_SECURITY_INFORMATION, &open);
  }
  if (action == "read-only") return SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY);
  if (action == "hide-folder") return SetFileAttributesW(sub.c_str(), FILE_ATTRIBUTE_HIDDEN);
  if (action == "read-only-folder") return SetFileAttributesW(sub.c_str(), FILE_ATTRIBUTE_READONLY);
  if (action == "hide-then-plain-folder")
    return SetFileAttributesW(sub.c_str(), FILE_ATTRIBUTE_HIDDEN) && SetFileAttributesW(sub.c_str(), FILE_ATTRIBUTE_NORMAL);
  if (action == "hide-then-replace-folder")
    return SetFileAttributesW(sub.c_str(), FILE_ATTRIBUTE_HIDDEN) &&
           MoveFileExW(sub.c_str(), (base + u"\\old").c_str(), 0) && CreateDirectoryW(sub.c_str(), nullptr);
  if (action == "folder-becomes-file")
    return MoveFileExW(sub.c_str(), (base + u"\\old").c_str(), 0) && MakeFile(sub);
  if (action == "rename-folder") return MoveFileExW(sub.c_str(), (base + u"\\gone").c_str(), 0);
  if (action == "recase-folder") return MoveFileExW(sub.c_str(), (base + u"\\SUB").c_str(), 0);
  if (action == "delete-file") return DeleteFileW(file.c_str());
  if (action == "host-replace-file") {  // a new host file renamed over it, without the machine
    char host[4096];
    const DWORD n = ZeptHostPathOf(file.c_str(), host, sizeof host);
    if (!n || n >= sizeof host) return false;
    const std::string path(host, n), made = path + ".new";
    zepttest::WriteHostFile(made, "data");
    return rename(made.c_str(), path.c_str()) == 0;
  }
  if (action == "replace-folder")
    return MoveFileExW(sub.c_str(), (base + u"\\old").c_str(), 0) && CreateDirectoryW(sub.c_str(), nullptr) &&
           MakeFile(file) && zepttest::GrantEveryoneOnly(sub.c_str(), 0);
  return false;
}

struct ChangeRow {
  const char *action;
  const char16_t *probe;  // below the base folder
  DWORD access;
  DWORD want;  // the error of the open after the change (0: it opens)
};
constexpr ChangeRow kChanges[] = {
    {"none", u"\\sub\\a.txt", GENERIC_READ, 0},
    {"none", u"\\SUB\\A.TXT", GENERIC_READ, 0},  // names without regard to case
    {"deny-folder", u"\\sub\\a.txt", GENERIC_READ, ERROR_ACCESS_DENIED},
    {"deny-file", u"\\sub\\a.txt", GENERIC_READ, ERROR_ACCESS_DENIED},
    {"deny-file", u"\\sub\\a.txt", GENERIC_WRITE, 0},
    // 5
    {"allow-again", u"\\sub\\a.txt", GENERIC_READ, 0},
    {"read-only", u"\\sub\\a.txt", GENERIC_WRITE, ERROR_ACCESS_DENIED},
    {"read-only", u"\\sub\\a.txt", GENERIC_READ, 0},
    {"rename-folder", u"\\sub\\a.txt", GENERIC_READ, ERROR_PATH_NOT_FOUND},
    {"rename-folder", u"\\gone\\a.txt", GENERIC_READ, 0},
    // 10
    {"recase-folder", u"\\sub\\a.txt", GENERIC_READ, 0},
    {"delete-file", u"\\sub\\a.txt", GENERIC_READ, ERROR_FILE_NOT_FOUND},
    {"replace-folder", u"\\sub\\a.txt", GENERIC_READ, ERROR_ACCESS_DENIED},
    {"replace-folder", u"\\old\\a.txt", GENERIC_READ, 0},
    // 14
    {"open-always", u"\\sub\\a.txt", GENERIC_WRITE, 0},
    {"create-always-read-only", u"\\sub\\a.txt", GENERIC_WRITE, ERROR_ACCESS_DENIED},
    {"create-always-read-only", u"\\sub\\a.txt", GENERIC_READ, 0},
    {"truncate", u"\\sub\\a.txt", GENERIC_WRITE, 0},
    {"recreate-read-only", u"\\sub\\a.txt", GENERIC_WRITE, ERROR_ACCESS_DENIED},
};

std::u16string RowBase(size_t i) { return u"C:\\facts" + Wide(std::to_string(i)); }

}  // namespace

// args: action, base folder (ASCII).
ZEPT_CHILD(FactsChange) { return Change(args[0], Wide(args[1])) ? 0 : 10; }

// args: path (ASCII), access: the error of opening it (0 when it opens).
ZEPT_CHILD(FactsOpen) { return (int)OpenError(Wide(args[0]), (DWORD)std::stoul(args[1])); }

// args: path (ASCII): its attributes as GetFileAttributesW reports them, 255 for none.
ZEPT_CHILD(FactsAttributes) {
  const DWORD attrs = GetFileAttributesW(Wide(args[0]).c_str());
  return attrs == INVALID_FILE_ATTRIBUTES ? 255 : (int)attrs;
}

// A folder's attributes, which a process remembers once asked, follow every change made through
// the machine, here or by another process: the answer is the one a process that remembers
// nothing gives.
TEST_F(MachineTest, FolderAttributesFollowChangesHereAndElsewhere) {
  constexpr DWORD kNone = INVALID_FILE_ATTRIBUTES;
  const struct {
    const char *action;
    const char16_t *probe;  // below the row's folder
    DWORD want;
  } rows[] = {
      {"none", u"\\sub", FILE_ATTRIBUTE_DIRECTORY},
      {"hide-folder", u"\\sub", FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN},
      {"read-only-folder", u"\\SUB", FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY},
      {"hide-then-plain-folder", u"\\sub", FILE_ATTRIBUTE_DIRECTORY},
      {"rename-folder", u"\\sub", kNone},
      {"rename-folder", u"\\gone", FILE_ATTRIBUTE_DIRECTORY},  // 5
      {"hide-then-replace-folder", u"\\sub", FILE_ATTRIBUTE_DIRECTORY},
      {"hide-then-replace-folder", u"\\old", FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN},
      {"folder-becomes-file", u"\\sub", FILE_ATTRIBUTE_ARCHIVE},
  };
  for (int elsewhere = 0; elsewhere < 2; elsewhere++) {
    for (size_t i = 0; i < std::size(rows); i++) {
      const std::u16string base = u"C:\\folderattrs" + Wide(std::to_string(elsewhere * 100 + i));
      const std::string baseText(base.begin(), base.end());
      ASSERT_TRUE(MakeTree(base)) << "row " << i;
      // Asked twice before the change: the second answer is the remembered one.
      ASSERT_EQ((DWORD)FILE_ATTRIBUTE_DIRECTORY, GetFileAttributesW((base + u"\\sub").c_str())) << "row " << i;
      ASSERT_EQ((DWORD)FILE_ATTRIBUTE_DIRECTORY, GetFileAttributesW((base + u"\\sub").c_str())) << "row " << i;
      if (elsewhere) {
        ASSERT_EQ(0, zepttest::RunChild("FactsChange", {rows[i].action, baseText})) << "row " << i;
      } else {
        ASSERT_TRUE(Change(rows[i].action, base)) << "row " << i;
      }
      const std::u16string probe = base + rows[i].probe;
      for (int ask = 0; ask < 2; ask++)
        EXPECT_EQ(rows[i].want, GetFileAttributesW(probe.c_str())) << "row " << i << " elsewhere " << elsewhere;
      EXPECT_EQ(rows[i].want == kNone ? 255 : (int)rows[i].want,
                zepttest::RunChild("FactsAttributes", {std::string(probe.begin(), probe.end())}))
          << "row " << i << " elsewhere " << elsewhere;
    }
  }
}

// A file's attributes, which a process remembers with the file's identity once asked, follow
// every change made through the machine, here or by another process, and a file replaced on
// the host by one that holds none: the answer is the one a process that remembers nothing gives.
TEST_F(MachineTest, FileAttributesFollowChangesHereAndElsewhere) {
  constexpr DWORD kNone = INVALID_FILE_ATTRIBUTES;
  const struct {
    const char *action;
    DWORD want;  // of sub\a.txt after the change
  } rows[] = {
      {"none", FILE_ATTRIBUTE_NORMAL},
      {"read-only", FILE_ATTRIBUTE_READONLY},
      {"create-always-read-only", FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE},
      {"recreate-read-only", FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE},
      {"delete-file", kNone},
      {"host-replace-file", FILE_ATTRIBUTE_ARCHIVE},  // 5: a file the machine did not make
  };
  for (int elsewhere = 0; elsewhere < 2; elsewhere++) {
    for (size_t i = 0; i < std::size(rows); i++) {
      const std::u16string base = u"C:\\fileattrs" + Wide(std::to_string(elsewhere * 100 + i));
      const std::u16string file = base + u"\\sub\\a.txt";
      const std::string baseText(base.begin(), base.end()), fileText(file.begin(), file.end());
      ASSERT_TRUE(MakeTree(base)) << "row " << i;
      // None first, so that each change gives another answer; asked twice before the change: the
      // second answer is the remembered one.
      ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL)) << "row " << i;
      for (int ask = 0; ask < 2; ask++)
        ASSERT_EQ((DWORD)FILE_ATTRIBUTE_NORMAL, GetFileAttributesW(file.c_str())) << "row " << i;
      if (elsewhere) {
        ASSERT_EQ(0, zepttest::RunChild("FactsChange", {rows[i].action, baseText})) << "row " << i;
      } else {
        ASSERT_TRUE(Change(rows[i].action, base)) << "row " << i;
      }
      for (int ask = 0; ask < 2; ask++)
        EXPECT_EQ(rows[i].want, GetFileAttributesW(file.c_str())) << "row " << i << " elsewhere " << elsewhere;
      EXPECT_EQ(rows[i].want == kNone ? 255 : (int)rows[i].want, zepttest::RunChild("FactsAttributes", {fileText}))
          << "row " << i << " elsewhere " << elsewhere;
    }
  }
}

TEST_F(MachineTest, ChangesInThisProcessReachTheNextOpen) {
  for (size_t i = 0; i < std::size(kChanges); i++) {
    const ChangeRow &r = kChanges[i];
    const std::u16string base = RowBase(i);
    ASSERT_TRUE(MakeTree(base)) << "row " << i;
    // Opened twice before the change: the second open answers from what was remembered.
    ASSERT_EQ(0u, OpenError(base + u"\\sub\\a.txt", r.access)) << "row " << i;
    ASSERT_EQ(0u, OpenError(base + u"\\sub\\a.txt", r.access)) << "row " << i;
    ASSERT_TRUE(Change(r.action, base)) << "row " << i;
    EXPECT_EQ(r.want, OpenError(base + r.probe, r.access)) << "row " << i;
    EXPECT_EQ(r.want, OpenError(base + r.probe, r.access)) << "row " << i << " again";
  }
}

TEST_F(MachineTest, ChangesByAnotherProcessReachTheNextOpenAtOnce) {
  for (size_t i = 0; i < std::size(kChanges); i++) {
    const ChangeRow &r = kChanges[i];
    const std::u16string base = RowBase(i);
    const std::string baseText(base.begin(), base.end());
    ASSERT_TRUE(MakeTree(base)) << "row " << i;
    ASSERT_EQ(0u, OpenError(base + u"\\sub\\a.txt", r.access)) << "row " << i;
    ASSERT_EQ(0u, OpenError(base + u"\\sub\\a.txt", r.access)) << "row " << i;
    ASSERT_EQ(0, zepttest::RunChild("FactsChange", {r.action, baseText})) << "row " << i;
    const DWORD got = OpenError(base + r.probe, r.access);
    EXPECT_EQ(r.want, got) << "row " << i;
    // A process that remembers nothing answers the same.
    const std::u16string probe = base + r.probe;
    EXPECT_EQ((int)got, zepttest::RunChild("FactsOpen", {std::string(probe.begin(), probe.end()),
                                                         std::to_string(r.access)}))
        << "row " << i;
  }
}

namespace {

// The machine's change counter, as every process of the machine sees it.
uint64_t ChangeCount() {
  const std::string bytes = zepttest::ReadHostFile(std::string(ZeptMachineRoot()) + "/machine.changes");
  uint64_t n = 0;
  if (bytes.size() >= sizeof n) memcpy(&n, bytes.data(), sizeof n);
  return n;
}

// Each change counts once, told after it is complete; what changes nothing does not count, so
// that other processes keep what they remember.
struct CountRow {
  const char *action;
  uint64_t changes;
};
constexpr CountRow kCounts[] = {
    {"none", 0},
    {"open-existing", 0},
    {"open-always", 0},  // of an existing file
    {"open-always-new", 1},
    {"create-new", 1},
    // 5
    {"create-always", 1},  // of an existing file
    {"truncate", 1},
    {"copy-new", 1},
    {"copy-over", 2},  // the target made, then replaced
    {"create-folder", 1},
    // 10
    {"read-only", 1},
    {"deny-file", 1},
    {"create-new-existing", 0},  // fails
    {"open-missing", 0},         // fails
};

}  // namespace

TEST_F(MachineTest, EachChangeCountsOnceAndOnlyChangesCount) {
  for (size_t i = 0; i < std::size(kCounts); i++) {
    const CountRow &r = kCounts[i];
    for (bool child : {false, true}) {
      const std::u16string base = u"C:\\count" + Wide(std::to_string(i)) + (child ? u"c" : u"");
      const std::string baseText(base.begin(), base.end());
      ASSERT_TRUE(MakeTree(base)) << "row " << i;
      const uint64_t before = ChangeCount();
      if (child)
        ASSERT_EQ(0, zepttest::RunChild("FactsChange", {r.action, baseText})) << "row " << i;
      else
        ASSERT_TRUE(Change(r.action, base)) << "row " << i;
      EXPECT_EQ(r.changes, ChangeCount() - before) << "row " << i << (child ? " in a child" : "");
    }
  }
}

namespace {

// How many times this process has the change counter of the machine at `root` mapped.
int CounterMappings(const std::string &root) {
  const std::string maps = zepttest::ReadHostFile("/proc/self/maps");
  const std::string counter = root + "/machine.changes";
  int n = 0;
  for (size_t at = maps.find(counter); at != std::string::npos; at = maps.find(counter, at + 1)) n++;
  return n;
}

}  // namespace

// Choosing the machine in use again maps nothing anew, and its changes still count.
TEST_F(MachineTest, ChoosingAMachineAgainKeepsItsCounter) {
  const std::string root = ZeptMachineRoot();
  const int mapped = CounterMappings(root);
  ASSERT_EQ(1, mapped);
  for (int i = 0; i < 3; i++) ASSERT_TRUE(ZeptMachineUse(root.c_str())) << "time " << i;
  EXPECT_EQ(mapped, CounterMappings(root));
  EXPECT_EQ(root, ZeptMachineRoot());
  const uint64_t before = ChangeCount();
  ASSERT_TRUE(CreateDirectoryW(u"C:\\again", nullptr));
  EXPECT_EQ(1u, ChangeCount() - before);
}

// A machine made anew at the same root (its counter file replaced) is counted in the new file
// once chosen again, where its other processes count.
TEST_F(MachineTest, AMachineMadeAnewAtItsRootCountsInItsNewCounter) {
  const std::string root = ZeptMachineRoot();
  const std::string counter = root + "/machine.changes";
  ASSERT_EQ(0, unlink(counter.c_str()));
  ASSERT_TRUE(ZeptMachineUse(root.c_str()));
  const uint64_t before = ChangeCount();
  ASSERT_TRUE(CreateDirectoryW(u"C:\\anew", nullptr)) << GetLastError();
  EXPECT_EQ(1u, ChangeCount() - before);
}

TEST_F(MachineTest, RememberedOpensKeepShareModes) {
  ASSERT_TRUE(MakeTree(u"C:\\share"));
  const std::u16string file = u"C:\\share\\sub\\a.txt";
  ASSERT_EQ(0u, OpenError(file, GENERIC_READ));
  HANDLE held = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, held);
  EXPECT_EQ((DWORD)ERROR_SHARING_VIOLATION, OpenError(file, GENERIC_WRITE));
  EXPECT_EQ(0u, OpenError(file, GENERIC_READ));
  CloseHandle(held);
  EXPECT_EQ(0u, OpenError(file, GENERIC_WRITE));
}

TEST_F(MachineTest, ChangeByAnotherThreadReachesOpensThatStartAfterIt) {
  ASSERT_TRUE(MakeTree(u"C:\\race"));
  const std::u16string file = u"C:\\race\\sub\\a.txt";
  std::atomic<int> phase{0};  // 1: the folder is denied; 2: stop
  std::atomic<int> openedAfter{0}, deniedAfter{0};
  std::thread opener([&] {
    while (true) {
      int seen = phase.load();
      if (seen == 2) break;
      DWORD e = OpenError(file, GENERIC_READ);
      if (seen == 1) (e == 0 ? openedAfter : deniedAfter)++;
    }
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_TRUE(zepttest::GrantEveryoneOnly(u"C:\\race\\sub", 0));
  phase = 1;
  while (deniedAfter.load() + openedAfter.load() < 50) std::this_thread::yield();
  phase = 2;
  opener.join();
  EXPECT_EQ(0, openedAfter.load());
}

namespace {

// The first four bytes of `path` opened for reading, or "error N".
std::string OpenedText(const std::u16string &path) {
  HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return "error " + std::to_string(GetLastError());
  char text[4] = {};
  DWORD got = 0;
  ReadFile(h, text, sizeof text, &got, nullptr);
  CloseHandle(h);
  return std::string(text, got);
}

bool MakeFileWith(const std::u16string &path, const char *text) {
  HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  DWORD put = 0;
  BOOL ok = WriteFile(h, text, 4, &put, nullptr);
  CloseHandle(h);
  return ok && put == 4;
}

struct PathRow {
  const char16_t *current;  // the current folder
  const char16_t *path;
  const char *want;  // the file's text or the open's error
};
constexpr PathRow kPaths[] = {
    {u"C:\\pa", u"sub\\a.txt", "aaaa"},
    {u"C:\\pb", u"sub\\a.txt", "bbbb"},  // the same text names another file now
    {u"C:\\pa", u"sub\\a.txt", "aaaa"},
    {u"C:\\pb", u"C:sub\\a.txt", "bbbb"},
    {u"C:\\pa", u"\\pb\\sub\\a.txt", "bbbb"},
    // 5
    {u"C:\\pa", u"C:\\pb\\sub\\a.txt", "bbbb"},
    {u"C:\\pa", u"c:\\pb\\sub\\a.txt", "bbbb"},
    {u"C:\\pa", u"C:/pb/sub/a.txt", "bbbb"},
    {u"C:\\pa", u"C:\\pb\\sub\\..\\sub\\a.txt", "bbbb"},
    {u"C:\\pa", u"C:\\PB\\SUB\\A.TXT", "bbbb"},
    // 10
    {u"C:\\pa", u"C:\\pb\\sub\\a.txt.", "bbbb"},
    {u"C:\\pa", u"C:\\pb\\sub\\nul", ""},  // the null device in any folder
    {u"C:\\pa", u"C:\\pb\\sub\\b.txt", "error 2"},
    {u"C:\\pa", u"C:\\pb\\sub", "error 5"},  // a folder without backup semantics
    {u"C:\\pa", u"C:\\pb\\sub\\a.txt\\x", "error 3"},
    // 15
    {u"C:\\pb", u"c:\\pa\\sub\\a.txt", "aaaa"},  // the same file by either letter
    {u"C:\\pb", u"C:\\pa\\sub\\a.txt", "aaaa"},
};

}  // namespace

// Opens through the same text and through every other form of a path: each names the file a
// process that remembers nothing finds, the second time as the first.
TEST_F(MachineTest, RememberedPathsNameWhatTheirTextNamesNow) {
  ASSERT_TRUE(MakeTree(u"C:\\pa"));
  ASSERT_TRUE(MakeTree(u"C:\\pb"));
  ASSERT_TRUE(DeleteFileW(u"C:\\pa\\sub\\a.txt") && MakeFileWith(u"C:\\pa\\sub\\a.txt", "aaaa"));
  ASSERT_TRUE(DeleteFileW(u"C:\\pb\\sub\\a.txt") && MakeFileWith(u"C:\\pb\\sub\\a.txt", "bbbb"));
  for (size_t i = 0; i < std::size(kPaths); i++) {
    const PathRow &r = kPaths[i];
    ASSERT_TRUE(SetCurrentDirectoryW(r.current)) << "row " << i;
    EXPECT_EQ(r.want, OpenedText(r.path)) << "row " << i;
    EXPECT_EQ(r.want, OpenedText(r.path)) << "row " << i << " again";
  }
}

namespace {

// Reads key "k" of section "s" of the profile file `path`: 0 when it reads "v", else the last
// error of the read.
DWORD ProfileError(const std::u16string &path) {
  WCHAR buf[8] = {};
  SetLastError(0);
  GetPrivateProfileStringW(u"s", u"k", u"", buf, 8, path.c_str());
  return std::u16string(buf) == u"v" ? 0 : GetLastError();
}

// A profile read opens its file as an open for reading does: these rows of kChanges, whose
// changes leave the file's text alone.
constexpr size_t kProfileRows[] = {0, 1, 2, 3, 5, 7, 8, 9, 10, 11, 12, 13};

}  // namespace

// Every change made through the machine, here or by another process, reaches the next profile
// read of a file read before it, as it reaches the next open; also when the file's facts are old
// enough to vouch for the lines kept of it (the access check runs on every read).
TEST_F(MachineTest, ChangesReachTheNextProfileRead) {
  auto baseOf = [](size_t i, bool child) { return RowBase(i) + (child ? u"ini-c" : u"ini"); };
  for (bool child : {false, true}) {
    for (size_t i : kProfileRows) {
      const std::u16string base = baseOf(i, child);
      ASSERT_TRUE(MakeTree(base)) << "row " << i;
      ASSERT_TRUE(WritePrivateProfileStringW(u"s", u"k", u"v", (base + u"\\sub\\a.txt").c_str())) << "row " << i;
    }
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(150));  // past the grain of file times
  for (bool child : {false, true}) {
    for (size_t i : kProfileRows) {
      const ChangeRow &r = kChanges[i];
      ASSERT_EQ((DWORD)GENERIC_READ, r.access) << "row " << i;
      const std::u16string base = baseOf(i, child);
      const std::string baseText(base.begin(), base.end());
      ASSERT_EQ(0u, ProfileError(base + u"\\sub\\a.txt")) << "row " << i;
      ASSERT_EQ(0u, ProfileError(base + u"\\sub\\a.txt")) << "row " << i;
      if (child)
        ASSERT_EQ(0, zepttest::RunChild("FactsChange", {r.action, baseText})) << "row " << i;
      else
        ASSERT_TRUE(Change(r.action, base)) << "row " << i;
      EXPECT_EQ(r.want, ProfileError(base + r.probe)) << "row " << i << (child ? " in a child" : "");
      EXPECT_EQ(r.want, ProfileError(base + r.probe)) << "row " << i << " again";
    }
  }
}

// A profile file named in another letter case than its own is found again after it was read,
// and changes made since, through the machine or on the host, reach the next read.
TEST_F(MachineTest, AProfileNamedInAnotherCaseFollowsItsFile) {
  struct Row {
    const char *change;
    DWORD want;  // 0: the value "v" is read
  };
  const Row rows[] = {
      {"none", 0},
      {"delete", ERROR_FILE_NOT_FOUND},
      {"host delete", ERROR_FILE_NOT_FOUND},
      {"host rewrite", ERROR_FILE_NOT_FOUND},  // the key is gone from the new text
      {"rename", ERROR_FILE_NOT_FOUND},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const std::u16string folder = u"C:\\case" + Wide(std::to_string(i));
    const std::u16string file = folder + u"\\Mixed.ini", asked = folder + u"\\MIXED.INI";
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr)) << "row " << i;
    ASSERT_TRUE(WritePrivateProfileStringW(u"s", u"k", u"v", file.c_str())) << "row " << i;
    ASSERT_EQ(0u, ProfileError(asked)) << "row " << i;
    ASSERT_EQ(0u, ProfileError(asked)) << "row " << i;
    const std::string change = rows[i].change, host = machine->HostPath(file);
    if (change == "delete") {
      ASSERT_TRUE(DeleteFileW(file.c_str())) << "row " << i;
    }
    if (change == "host delete") {
      ASSERT_EQ(0, unlink(host.c_str())) << "row " << i;
    }
    if (change == "host rewrite") zepttest::WriteHostFile(host, "[s]\r\nother=1\r\n");
    if (change == "rename") {
      ASSERT_TRUE(MoveFileExW(file.c_str(), (folder + u"\\else.ini").c_str(), 0)) << "row " << i;
    }
    EXPECT_EQ(rows[i].want, ProfileError(asked)) << "row " << i << ": " << change;
    EXPECT_EQ(rows[i].want, ProfileError(asked)) << "row " << i << ": " << change << " again";
  }
}

// A profile read is checked for the account that reads: another user's private file stays
// closed to the next reader after its owner read it, and open to its owner again.
TEST_F(MachineTest, AProfileReadIsCheckedForTheAccountThatReads) {
  ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
  ASSERT_TRUE(ZeptUserAdd("bob", FALSE));
  const std::u16string file = u"C:\\Users\\alice\\private.ini";
  struct Step {
    const char *user;
    DWORD session;
    DWORD want;
  };
  const Step steps[] = {
      {"alice", 2, 0}, {"alice", 2, 0}, {"bob", 3, ERROR_ACCESS_DENIED}, {"bob", 3, ERROR_ACCESS_DENIED},
      {"alice", 2, 0},
  };
  ASSERT_TRUE(ZeptProcessSetUser("alice", 2));
  ASSERT_TRUE(WritePrivateProfileStringW(u"s", u"k", u"v", file.c_str()));
  // Past the grain of file times: the file's facts vouch for the lines kept of it.
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  for (size_t i = 0; i < std::size(steps); i++) {
    ASSERT_TRUE(ZeptProcessSetUser(steps[i].user, steps[i].session)) << "step " << i;
    EXPECT_EQ(steps[i].want, ProfileError(file)) << "step " << i;
  }
  ZeptProcessSetUser("Administrator", 1);
}

// A name given in another letter case than its file's, or naming no file, is looked up in the
// folder as the folder is now, also when the folder's names were listed before and its facts are
// old enough to vouch for them: files made, renamed and removed on the host reach the next look.
TEST_F(MachineTest, NamesInAnotherCaseFollowTheirFolder) {
  ASSERT_TRUE(CreateDirectoryW(u"C:\\cased", nullptr));
  const std::string folder = machine->HostPath(u"C:\\cased");
  zepttest::WriteHostFile(folder + "/Mixed.txt", "m");
  auto found = [](const char16_t *path) { return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES; };
  const struct {
    const char *change;  // on the host, then the folder's facts grow old
    bool mixed, other, renamed;
  } steps[] = {
      {"none", true, false, false},
      {"make other.txt", true, true, false},
      {"rename Mixed.txt", false, true, true},
      {"remove other.txt", false, false, true},
  };
  for (size_t i = 0; i < std::size(steps); i++) {
    const std::string change = steps[i].change;
    if (change == "make other.txt") zepttest::WriteHostFile(folder + "/other.txt", "o");
    if (change == "rename Mixed.txt") {
      ASSERT_EQ(0, rename((folder + "/Mixed.txt").c_str(), (folder + "/Renamed.txt").c_str()));
    }
    if (change == "remove other.txt") {
      ASSERT_EQ(0, unlink((folder + "/other.txt").c_str()));
    }
    for (int look = 0; look < 2; look++) {
      EXPECT_EQ(steps[i].mixed, found(u"C:\\cased\\MIXED.TXT")) << change << " look " << look;
      EXPECT_EQ(steps[i].other, found(u"C:\\cased\\OTHER.TXT")) << change << " look " << look;
      EXPECT_EQ(steps[i].renamed, found(u"C:\\cased\\RENAMED.TXT")) << change << " look " << look;
      std::this_thread::sleep_for(std::chrono::milliseconds(150));  // past the grain of file times
    }
  }
}

// A name missing from a folder whose names were listed (a look for another case of a name there)
// is found as soon as a file of that very name is made there, on the host or through the
// machine by another process, also when the folder's facts are old enough to vouch for the
// names listed; and missing again once removed.
TEST_F(MachineTest, MissingNamesFollowTheirFolder) {
  ASSERT_TRUE(MakeTree(u"C:\\missing"));
  const std::string folder = machine->HostPath(u"C:\\missing\\sub");
  const std::u16string probe = u"C:\\missing\\sub\\b.txt";
  const struct {
    const char *change;  // then the folder's facts grow old
    bool found;
  } steps[] = {
      {"none", false},
      {"make b.txt on the host", true},
      {"remove b.txt on the host", false},
      {"make b.txt in another process", true},
      {"remove b.txt on the host", false},
  };
  for (size_t i = 0; i < std::size(steps); i++) {
    const std::string change = steps[i].change;
    if (change == "make b.txt on the host") zepttest::WriteHostFile(folder + "/b.txt", "b");
    if (change == "remove b.txt on the host") {
      ASSERT_EQ(0, unlink((folder + "/b.txt").c_str())) << change;
    }
    if (change == "make b.txt in another process") {
      ASSERT_EQ(0, zepttest::RunChild("FactsChange", {"create-new", "C:\\missing"})) << change;
    }
    for (int look = 0; look < 2; look++) {
      // Another case of a name lists the folder's names.
      EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(u"C:\\missing\\sub\\A.TXT")) << change << " look " << look;
      SetLastError(0xDEADBEEF);
      const DWORD attrs = GetFileAttributesW(probe.c_str());
      EXPECT_EQ(steps[i].found, attrs != INVALID_FILE_ATTRIBUTES) << change << " look " << look;
      if (!steps[i].found) {
        EXPECT_EQ((DWORD)ERROR_FILE_NOT_FOUND, GetLastError()) << change << " look " << look;
      }
      EXPECT_EQ(steps[i].found, OpenError(probe, GENERIC_READ) == 0) << change << " look " << look;
      std::this_thread::sleep_for(std::chrono::milliseconds(150));  // past the grain of file times
    }
  }
}

// A name that a folder lacked when it was listed, made on the host later beside names that
// differ from it in case only, names the file of that very name.
TEST_F(MachineTest, AnExactNameWinsOverItsOtherCases) {
  ASSERT_TRUE(MakeTree(u"C:\\cases"));
  const std::string folder = machine->HostPath(u"C:\\cases\\sub");
  ASSERT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(u"C:\\cases\\sub\\A.TXT"));  // lists the folder
  ASSERT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(u"C:\\cases\\sub\\b.txt"));
  std::this_thread::sleep_for(std::chrono::milliseconds(150));  // past the grain of file times
  zepttest::WriteHostFile(folder + "/b.txt", "this one");
  for (const char *other : {"B.TXT", "B.txt", "b.TXT", "B.tXt", "b.Txt", "B.TxT", "b.tXT"})
    zepttest::WriteHostFile(folder + "/" + other, "other");
  for (int look = 0; look < 2; look++) {
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    ASSERT_TRUE(GetFileAttributesExW(u"C:\\cases\\sub\\b.txt", GetFileExInfoStandard, &data)) << "look " << look;
    EXPECT_EQ(8u, data.nFileSizeLow) << "look " << look;
  }
}

// Asking about a file again after a folder of its path was changed on the host (the machine's
// change counter does not move) gives what a process that remembers nothing is told: the
// folders are looked up again wherever the remembered ones no longer lead to the file.
TEST_F(MachineTest, QuestionsAboutAFileFollowFoldersChangedOnTheHost) {
  const struct {
    const char *change;  // on the host, below the row's folder
    DWORD want;          // 0: the file is found
  } rows[] = {
      {"none", 0},
      {"rename sub to SUB", 0},
      {"remove a.txt", ERROR_FILE_NOT_FOUND},
      {"remove sub", ERROR_PATH_NOT_FOUND},
      {"sub becomes a file", ERROR_PATH_NOT_FOUND},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const std::u16string base = u"C:\\asked" + Wide(std::to_string(i)), file = base + u"\\sub\\a.txt";
    ASSERT_TRUE(MakeTree(base)) << "row " << i;
    const DWORD attrs = GetFileAttributesW(file.c_str());
    ASSERT_NE(INVALID_FILE_ATTRIBUTES, attrs) << "row " << i;
    WIN32_FILE_ATTRIBUTE_DATA data;
    ASSERT_TRUE(GetFileAttributesExW(file.c_str(), GetFileExInfoStandard, &data)) << "row " << i;
    const std::string change = rows[i].change, sub = machine->HostPath(base) + "/sub";
    if (change == "rename sub to SUB") {
      ASSERT_EQ(0, rename(sub.c_str(), (sub.substr(0, sub.size() - 3) + "SUB").c_str())) << "row " << i;
    }
    if (change == "remove a.txt") {
      ASSERT_EQ(0, unlink((sub + "/a.txt").c_str())) << "row " << i;
    }
    if (change == "remove sub" || change == "sub becomes a file") {
      ASSERT_EQ(0, unlink((sub + "/a.txt").c_str())) << "row " << i;
      ASSERT_EQ(0, rmdir(sub.c_str())) << "row " << i;
    }
    if (change == "sub becomes a file") zepttest::WriteHostFile(sub, "a file now");
    for (int ask = 0; ask < 2; ask++) {
      SetLastError(0xDEADBEEF);
      const DWORD now = GetFileAttributesW(file.c_str());
      EXPECT_EQ(rows[i].want ? INVALID_FILE_ATTRIBUTES : attrs, now) << change << " ask " << ask;
      if (rows[i].want) {
        EXPECT_EQ(rows[i].want, GetLastError()) << change << " ask " << ask;
      }
      SetLastError(0xDEADBEEF);
      EXPECT_EQ(!rows[i].want, !!GetFileAttributesExW(file.c_str(), GetFileExInfoStandard, &data))
          << change << " ask " << ask;
      if (rows[i].want) {
        EXPECT_EQ(rows[i].want, GetLastError()) << change << " ask " << ask;
      }
    }
  }
}

}  // namespace test_file_facts
