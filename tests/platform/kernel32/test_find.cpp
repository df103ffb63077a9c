// Folder listings: FindFirstFileW / FindNextFileW / FindClose with the file system's wildcard
// rules.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <windows.h>
#include "tests/support/machine_fixture.h"

namespace test_find {

namespace {

// Checks which names a wildcard pattern finds, in what order, and which error each kind of failure
// leaves. The fixture fills C:\t with files whose letter cases and extensions set the rules apart,
// and Names runs a whole listing from first call to close and reduces it to one string. The tables
// compare that string and the error row by row, while the later tests call the API directly for
// entry data, bad handles and a file deleted during a listing. The last-error value is poisoned
// before the calls whose error is checked, so a call that sets nothing is told apart from one that
// reports success.
const DWORD kPoison = 0xdeadbeef;

class FindTest : public zepttest::MachineTest {
 protected:
  // The base SetUp has to run first because it provides the machine whose root is used here.
  // Creating Sub also creates t, the folder the files go into.
  void SetUp() override {
    MachineTest::SetUp();
    std::string t = machine->root() + "/drive_c/t";
    std::filesystem::create_directories(t + "/Sub");
    // Each file holds its own name as contents, so its size is the length of its name: a.txt has 5
    // bytes, which DataAndHandles relies on.
    for (const char *n : {"a.txt", "B.TXT", "ab.txt", "abc.txt", "README", "x.tar.gz", "a.txtx", "file1.dat"})
      zepttest::WriteHostFile(t + "/" + n, n);
  }
};

// Every name a pattern finds, in order ("|"-joined), or the error.
std::string Names(const char16_t *pattern, DWORD *error) {
  WIN32_FIND_DATAW d;
  memset(&d, 0x55, sizeof d);
  SetLastError(kPoison);
  HANDLE h = FindFirstFileW(pattern, &d);
  *error = 0;
  if (h == INVALID_HANDLE_VALUE) {
    *error = GetLastError();
    return "";
  }
  std::string out;
  do {
    if (!out.empty()) out += "|";
    out += zepttest::Narrow(d.cFileName);
    // The record is filled with junk again before each step, so a call that returns success
    // without writing the name can't pass by leaving the previous one in place.
    memset(&d, 0x55, sizeof d);
    SetLastError(kPoison);
  } while (FindNextFileW(h, &d));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_NO_MORE_FILES);
  EXPECT_TRUE(FindClose(h));
  return out;
}

TEST_F(FindTest, Patterns) {
  struct Row {
    const char16_t *pattern;
    const char *names;
    DWORD error;
  };
  const Row rows[] = {
      {u"C:\\t\\*", ".|..|a.txt|a.txtx|ab.txt|abc.txt|B.TXT|file1.dat|README|Sub|x.tar.gz", 0},  // 0
      {u"C:\\t\\*.*", ".|..|a.txt|a.txtx|ab.txt|abc.txt|B.TXT|file1.dat|README|Sub|x.tar.gz", 0},
      {u"C:\\t\\*.txt", "a.txt|ab.txt|abc.txt|B.TXT", 0},
      {u"C:\\t\\*.TXT", "a.txt|ab.txt|abc.txt|B.TXT", 0},
      {u"C:\\t\\*.", ".|..|README|Sub", 0},
      {u"C:\\t\\?.txt", "a.txt|B.TXT", 0},  // 5
      {u"C:\\t\\a?.txt", "a.txt|ab.txt", 0},
      {u"C:\\t\\a??.txt", "a.txt|ab.txt|abc.txt", 0},
      {u"C:\\t\\*.gz", "x.tar.gz", 0},
      {u"C:\\t\\x.*", "x.tar.gz", 0},
      {u"C:\\t\\*.tar", "", ERROR_FILE_NOT_FOUND},  // 10
      {u"C:\\t\\file?.dat", "file1.dat", 0},
      {u"C:\\t\\readme", "README", 0},  // a plain name finds itself in its stored case
      {u"C:\\T\\SUB", "Sub", 0},
      {u"C:\\t\\none.txt", "", ERROR_FILE_NOT_FOUND},
      {u"C:\\t\\*.none", "", ERROR_FILE_NOT_FOUND},  // 15
      {u"C:\\t\\none\\*", "", ERROR_PATH_NOT_FOUND},
      {u"C:\\t\\a.txt\\*", "", ERROR_PATH_NOT_FOUND},
      {u"C:\\t\\", "", ERROR_FILE_NOT_FOUND},
      {u"C:\\t\\Sub\\*", ".|..", 0},
      {u"", "", ERROR_PATH_NOT_FOUND},  // 20
      {u"C:\\t\\a|*", "", ERROR_INVALID_NAME},
      {u"c:/t/a*.txt", "a.txt|ab.txt|abc.txt", 0},
      {u"C:\\t\\Sub\\..\\B*", "B.TXT", 0},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    DWORD error;
    EXPECT_EQ(Names(rows[i].pattern, &error), rows[i].names) << "row " << i;
    EXPECT_EQ(error, rows[i].error) << "row " << i;
  }
}

TEST_F(FindTest, RelativePatternsAndTheDriveRoot) {
  ASSERT_TRUE(SetCurrentDirectoryW(u"C:\\t"));
  DWORD error;
  EXPECT_EQ(Names(u"*.txt", &error), "a.txt|ab.txt|abc.txt|B.TXT");
  // A drive letter without a backslash is relative to the current folder of that drive, here C:\t.
  EXPECT_EQ(Names(u"C:a.*", &error), "a.txt|a.txtx");
  EXPECT_EQ(Names(u"Sub\\*", &error), ".|..");
  // The root has no "." and "..".
  std::string root = Names(u"C:\\*", &error);
  // Both dot entries would show up as ".|" in the joined string, so one search rules out the two
  // of them.
  EXPECT_EQ(root.find(".|"), std::string::npos) << root;
  EXPECT_NE(root.find("Windows"), std::string::npos) << root;
}

TEST_F(FindTest, DataAndHandles) {
  ASSERT_TRUE(SetFileAttributesW(u"C:\\t\\a.txt", FILE_ATTRIBUTE_HIDDEN));
  WIN32_FIND_DATAW d;
  memset(&d, 0x55, sizeof d);
  HANDLE h = FindFirstFileW(u"C:\\t\\a.txt", &d);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  EXPECT_EQ(d.dwFileAttributes, (DWORD)FILE_ATTRIBUTE_HIDDEN);
  EXPECT_EQ(d.nFileSizeLow, 5u);
  EXPECT_EQ(d.nFileSizeHigh, 0u);
  EXPECT_EQ(d.cAlternateFileName[0], 0);
  WIN32_FILE_ATTRIBUTE_DATA a;
  ASSERT_TRUE(GetFileAttributesExW(u"C:\\t\\a.txt", GetFileExInfoStandard, &a));
  EXPECT_EQ(d.ftLastWriteTime.dwLowDateTime, a.ftLastWriteTime.dwLowDateTime);
  EXPECT_EQ(d.ftCreationTime.dwHighDateTime, a.ftCreationTime.dwHighDateTime);
  SetLastError(kPoison);
  // A null record is refused with its own error while the handle is still good, and the FindClose
  // below shows that the refusal did not use the handle up.
  EXPECT_FALSE(FindNextFileW(h, nullptr));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
  EXPECT_TRUE(FindClose(h));

  struct Row {
    HANDLE h;
  };
  // Row 0 is the handle closed just above, so it covers both stepping and closing after a close;
  // the others are null, the invalid marker and an arbitrary number.
  const Row bad[] = {{h}, {nullptr}, {INVALID_HANDLE_VALUE}, {(HANDLE)(ULONG_PTR)0x1230}};
  for (size_t i = 0; i < std::size(bad); i++) {
    SetLastError(kPoison);
    EXPECT_FALSE(FindNextFileW(bad[i].h, &d)) << "row " << i;
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE) << "row " << i;
    SetLastError(kPoison);
    EXPECT_FALSE(FindClose(bad[i].h)) << "row " << i;
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE) << "row " << i;
  }
  SetLastError(kPoison);
  EXPECT_EQ(FindFirstFileW(nullptr, &d), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_PATH_NOT_FOUND);
  SetLastError(kPoison);
  EXPECT_EQ(FindFirstFileW(u"C:\\t\\*", nullptr), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
}

TEST_F(FindTest, EntriesDeletedMeanwhileAreSkipped) {
  WIN32_FIND_DATAW d;
  HANDLE h = FindFirstFileW(u"C:\\t\\a*.txt", &d);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  EXPECT_EQ(zepttest::Narrow(d.cFileName), "a.txt");
  // The listing is already open and a.txt delivered when ab.txt goes, so the next step must pass
  // over it and return abc.txt.
  ASSERT_TRUE(DeleteFileW(u"C:\\t\\ab.txt"));
  ASSERT_TRUE(FindNextFileW(h, &d));
  EXPECT_EQ(zepttest::Narrow(d.cFileName), "abc.txt");
  EXPECT_FALSE(FindNextFileW(h, &d));
  FindClose(h);
}

// A pattern longer than a path may be is refused before it is matched against any name.
TEST_F(FindTest, OverlongPatterns) {
  struct Row {
    size_t stars;  // '*' after "C:\\t\\"
    const char *found;
    DWORD error;
  };
  // The prefix is 5 characters long, so 200 stars make a pattern of 205, under MAX_PATH (260), and
  // MAX_PATH stars make 265, over it. Any run of stars within the limit finds the same names as a
  // single one.
  const Row rows[] = {
      {1, ".|..|a.txt|a.txtx|ab.txt|abc.txt|B.TXT|file1.dat|README|Sub|x.tar.gz", 0},
      {200, ".|..|a.txt|a.txtx|ab.txt|abc.txt|B.TXT|file1.dat|README|Sub|x.tar.gz", 0},
      {MAX_PATH, "", ERROR_FILENAME_EXCED_RANGE},
      {400000, "", ERROR_FILENAME_EXCED_RANGE},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    std::u16string pattern = u"C:\\t\\" + std::u16string(rows[i].stars, u'*');
    DWORD error = 0;
    EXPECT_EQ(Names(pattern.c_str(), &error), rows[i].found) << "row " << i;
    EXPECT_EQ(error, rows[i].error) << "row " << i;
  }
}

}  // namespace

}  // namespace test_find
