// The host layer's file helpers: extended attributes, atomic replacement under injected
// faults, and the error table. The host sources are built into this program, since the
// platform library keeps them private.
#include <gtest/gtest.h>
#include <errno.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/host/hostcalls.cpp"
#include "platform/host/hostfs.cpp"
#include "platform/machine/utf.cpp"
#include "tests/support/machine_fixture.h"

namespace test_host {

namespace {

// Runs the host layer's file helpers directly on a scratch folder, without a machine. Each test
// gets a fresh folder and a cleared fault table, and both are cleaned up afterwards, so a fault
// armed by one test can't reach the next. The tests write files through the support helpers, act
// on them through the host calls, and then compare contents, attributes and the sorted folder
// listing. Results are Windows error numbers, with 0 for success.
class HostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so the template has to be a writable array and
    // not a pointer to a literal.
    char tmpl[] = "/tmp/zepthost.XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    host::FaultReset();
  }
  void TearDown() override {
    host::FaultReset();
    std::filesystem::remove_all(dir);
  }
  std::vector<std::string> List() const {
    std::vector<std::string> out;
    host::ListDir(dir, out);
    // A folder is read in no fixed order, so the names are sorted before they are compared.
    std::sort(out.begin(), out.end());
    return out;
  }
  std::string dir;
};

std::string Xattr(const std::string &path, const char *name) {
  std::string v;
  bool found = false;
  EXPECT_EQ(host::GetXattr(path, name, v, found), 0u);
  return found ? v : "<none>";
}

TEST_F(HostTest, ExtendedAttributes) {
  std::string f = dir + "/f";
  zepttest::WriteHostFile(f, "x");
  EXPECT_EQ(Xattr(f, "user.zept.attributes"), "<none>");
  ASSERT_EQ(host::SetXattr(f, "user.zept.attributes", "32", 2), 0u);
  // The length is passed explicitly because the value starts with a NUL byte, which would
  // otherwise end it at once.
  ASSERT_EQ(host::SetXattr(f, "user.zept.sd", "\0\1\2", 3), 0u);
  ASSERT_EQ(host::SetXattr(f, "user.other", "o", 1), 0u);
  EXPECT_EQ(Xattr(f, "user.zept.attributes"), "32");
  EXPECT_EQ(Xattr(f, "user.zept.sd"), std::string("\0\1\2", 3));
  std::vector<std::string> names;
  ASSERT_EQ(host::ListXattrs(f, host::kZeptXattrPrefix, names), 0u);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"user.zept.attributes", "user.zept.sd"}));
  std::string big(3000, 'b');  // ext4 keeps at most one block of attributes per file
  ASSERT_EQ(host::SetXattr(f, "user.zept.sd", big.data(), big.size()), 0u);
  EXPECT_EQ(Xattr(f, "user.zept.sd"), big);

  // A symbolic link's target is never reached.
  std::string link = dir + "/link";
  ASSERT_EQ(symlink(f.c_str(), link.c_str()), 0);
  EXPECT_EQ(Xattr(link, "user.zept.attributes"), "<none>");
  // Setting through the link must fail, and the following read shows that the target still holds
  // 32.
  EXPECT_NE(host::SetXattr(link, "user.zept.attributes", "1", 1), 0u);
  EXPECT_EQ(Xattr(f, "user.zept.attributes"), "32");
  std::string v;
  bool found = true;
  EXPECT_EQ(host::GetXattr(dir + "/missing", "user.zept.sd", v, found), 2u);  // ERROR_FILE_NOT_FOUND
}

TEST_F(HostTest, AtomicWriteKeepsOwnAttributes) {
  std::string f = dir + "/f";
  zepttest::WriteHostFile(f, "old");
  host::SetXattr(f, "user.zept.attributes", "1", 1);
  host::SetXattr(f, "user.other", "o", 1);
  host::AtomicWriteOptions opt;
  opt.keepXattrs = true;
  // The LL suffix makes the product 64-bit: 1.6e18 nanoseconds fits there but not in 32 bits.
  opt.mtimeNs = 1000000000LL * 1600000000;
  // The hook gets the descriptor of the new file before it takes the old one's name, so an
  // attribute set here appears together with the new contents.
  opt.beforeRename = [](const std::string &, int fd) -> host::Err {
    return host::SetXattrFd(fd, "user.zept.created", "7", 1);
  };
  ASSERT_EQ(host::WriteFileAtomic(f, "new", 3, opt), 0u);
  EXPECT_EQ(zepttest::ReadHostFile(f), "new");
  EXPECT_EQ(Xattr(f, "user.zept.attributes"), "1");
  EXPECT_EQ(Xattr(f, "user.zept.created"), "7");
  EXPECT_EQ(Xattr(f, "user.other"), "<none>");  // only the stand-in's own are carried over
  host::Stat st;
  ASSERT_EQ(host::StatPath(f, st), 0u);
  EXPECT_EQ(st.mtimeNs, opt.mtimeNs);
  // A single name in the folder shows that no temporary file is left behind.
  EXPECT_EQ(List(), (std::vector<std::string>{"f"}));
}

TEST_F(HostTest, FailedAtomicWriteLeavesTheOldFile) {
  struct Row {
    const char *call;  // null: the beforeRename hook fails
    int err;
    host::Err result;
  };
  // Each row breaks a different step of the replacement, and the result is the Windows number for
  // the injected errno, such as ENOSPC giving 112. In the last row the hook's own 1006 must come
  // back unchanged.
  const Row rows[] = {
      {"open", EACCES, 5},  // 0
      {"write", ENOSPC, 112},
      {"write", EIO, 31},
      {"fsync", EIO, 31},
      {"rename", EXDEV, 17},
      {nullptr, 0, 1006},  // 5
  };
  std::string f = dir + "/f";
  std::string data(100000, 'n');
  for (size_t i = 0; i < std::size(rows); i++) {
    // The file and its attribute are written anew for each row, so a row that damages them does
    // not spoil the next.
    zepttest::WriteHostFile(f, "old contents");
    host::SetXattr(f, "user.zept.attributes", "2", 1);
    host::AtomicWriteOptions opt;
    opt.keepXattrs = true;
    if (rows[i].call)
      ASSERT_TRUE(host::FaultInject(rows[i].call, 1, rows[i].err)) << "row " << i;
    else
      opt.beforeRename = [](const std::string &, int) -> host::Err { return 1006; };
    EXPECT_EQ(host::WriteFileAtomic(f, data.data(), data.size(), opt), rows[i].result) << "row " << i;
    // The fault is cleared before the checks, so that it can't disturb the calls that inspect the
    // result.
    host::FaultReset();
    EXPECT_EQ(zepttest::ReadHostFile(f), "old contents") << "row " << i;
    EXPECT_EQ(Xattr(f, "user.zept.attributes"), "2") << "row " << i;
    EXPECT_EQ(List(), (std::vector<std::string>{"f"})) << "row " << i;
  }
  EXPECT_FALSE(host::FaultInject("no-such-call", 1, EIO));
}

TEST(HostErrors, Table) {
  struct Row {
    int host;
    host::Err win;
  };
  // Several host errors share one Windows code: EACCES, EPERM and ELOOP all become 5.
  const Row rows[] = {
      {ENOENT, 2}, {ENOTDIR, 3}, {EACCES, 5}, {EPERM, 5}, {ELOOP, 5},  // 0
      {EEXIST, 183}, {ENOTEMPTY, 145}, {ENOSPC, 112}, {ENAMETOOLONG, 206}, {EXDEV, 17},  // 5
      {ESRCH, 31},  // 10: anything else is a general failure
  };
  for (size_t i = 0; i < std::size(rows); i++) EXPECT_EQ(host::FromErrno(rows[i].host), rows[i].win) << "row " << i;
}

TEST_F(HostTest, StatOfMissingAndLinks) {
  host::Stat st;
  // A missing path is a successful stat with exists false, so callers have to look at the flag and
  // not only at the result.
  EXPECT_EQ(host::StatPath(dir + "/none", st), 0u);
  EXPECT_FALSE(st.exists);
  std::string link = dir + "/l";
  // The target is a folder, so isDir being false below shows that the link itself was examined and
  // not what it points to.
  ASSERT_EQ(symlink("/", link.c_str()), 0);
  EXPECT_EQ(host::StatPath(link, st), 0u);
  EXPECT_TRUE(st.isLink);
  EXPECT_FALSE(st.isDir);
  int fd = -1;
  EXPECT_EQ(host::OpenFile(link, host::kRead, 0, fd), 5u);  // ERROR_ACCESS_DENIED
}

}  // namespace

}  // namespace test_host
