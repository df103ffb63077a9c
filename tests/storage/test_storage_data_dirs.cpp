// The data directories' security: the check on paths read from shared text, creating,
// securing and removing the machine data directory, the Everyone descriptor, the ini write
// that keeps the file time, and two users sharing the machine data directory.
#include <gtest/gtest.h>

#include <string>

#include <wchar16.h>
#include <windows.h>
#include "core/context/driver_paths.h"
#include "storage/data_dirs.h"
#include "tests/core/ctx_context_support.h"

namespace {

using ctxtest::SheetContextTest;
using zepttest::Narrow;

class DataDirsTest : public SheetContextTest {};

// Paths from lists and inis are taken only when canonical and below a data or the driver
// directory (machine C:\_zept, user C:\Users\Administrator\_zept, driver folder).
TEST_F(DataDirsTest, PathsFromSharedTextAreTrustedOnlyCanonicalAndInside) {
  ASSERT_TRUE(InstallUserEnv());
  struct Row {
    std::u16string path;
    bool trusted;
  };
  const std::u16string longName(MAX_PATH - 9, u'a');
  const Row rows[] = {
      {u"C:\\_zept\\user0000.zst", true},
      {u"c:\\_ZEPT\\user0000.zst", true},  // without case
      {u"C:\\_zept\\sub\\q.zsr", true},
      {u"C:\\Users\\Administrator\\_zept\\user0001.zst", true},
      {std::u16string(prntest::kDriverFolder) + u"zeptdef.ini", true},
      // 5
      {u"C:\\_zept", false},               // the directory itself
      {u"C:\\_zept\\", false},
      {u"C:\\_zeptx\\a.zst", false},       // a sibling sharing the prefix
      {u"C:\\_zept\\..\\Users\\bob\\a.zst", false},
      {u"C:\\_zept\\.\\a.zst", false},
      // 10
      {u"C:\\_zept\\\\a.zst", false},
      {u"C:\\_zept/a.zst", false},
      {u"C:\\_zept\\a.zst:stream", false},
      {u"C:\\_zept\\a.zst.", false},       // Windows trims a trailing dot or space
      {u"C:\\_zept\\a.zst ", false},
      // 15
      {u"C:\\_zept\\*.zst", false},
      {u"\\\\server\\share\\_zept\\a.zst", false},
      {u"\\\\?\\C:\\_zept\\a.zst", false},
      {u"_zept\\a.zst", false},
      {u"C:_zept\\a.zst", false},
      // 20
      {u"C:\\Users\\bob\\_zept\\a.zst", false},  // another user's data directory
      {u"C:\\_zept\\" + longName, false},         // MAX_PATH characters and more
      {u"", false},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    EXPECT_EQ(r.trusted, (bool)DataPathIsTrusted(context, r.path.c_str())) << "row " << i << " " << Narrow(r.path);
    EXPECT_EQ(r.trusted, (bool)DataPathIsTrustedOf(printer, r.path.c_str())) << "row " << i << " " << Narrow(r.path);
  }
  EXPECT_FALSE(DataPathIsTrusted(context, nullptr));
  EXPECT_FALSE(DataPathIsTrusted(nullptr, u"C:\\_zept\\a.zst"));
  EXPECT_FALSE(DataPathIsTrustedOf(nullptr, u"C:\\_zept\\a.zst"));
}

// A registry value that moves the machine data directory moves the trusted place with it.
TEST_F(DataDirsTest, TrustFollowsTheMachineDirectory) {
  SetRegistryDir(u"D:\\Shared\\_zept");
  EXPECT_TRUE(DataPathIsTrusted(context, u"D:\\Shared\\_zept\\user0000.zst"));
  EXPECT_FALSE(DataPathIsTrusted(context, u"C:\\_zept\\user0000.zst"));
  SetRegistryDir(nullptr);
}

}  // namespace
