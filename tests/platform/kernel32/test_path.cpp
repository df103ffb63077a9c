// Windows path names: GetFullPathNameW normalisation, resolution onto the machine (case,
// invalid names, length), GetShortPathNameW, the current folder and the temporary folder.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include <windows.h>
#include "tests/support/machine_fixture.h"

namespace test_path {

namespace {

// Runs the path functions over tables of inputs and expected results and names a failing row by
// its index. The fixture lays out a small C: drive and makes C:\Windows the current folder, which
// the relative inputs start from. Pure text normalisation comes first, then lookups that need the
// files to exist, then the current and temporary folders. The last error is often preset to
// kPoison, so an untouched error can be told from one the call set. The size ladders all test the
// same contract: a length without the terminator when the text fits, else the size needed with it.
const DWORD kPoison = 0xdeadbeef;
// Buffers are filled with this before a call. No expected path begins with it, so finding it still
// in buf[0] means nothing was written.
const char16_t kPattern = 0x5555;

class PathTest : public zepttest::MachineTest {
 protected:
  // The base set-up has to run first, because `machine` is used straight after it.
  void SetUp() override {
    MachineTest::SetUp();
    // Also creates Data, which the file written next needs. The mixed case matters: later rows
    // look up the same names in other cases.
    std::filesystem::create_directories(machine->root() + "/drive_c/Data/Sub");
    zepttest::WriteHostFile(machine->root() + "/drive_c/Data/File.txt", "x");
    // Relative rows depend on this folder: "..\x" becomes C:\x and "C:x" becomes C:\Windows\x.
    ASSERT_TRUE(SetCurrentDirectoryW(u"C:\\Windows"));
  }
};

// Returns the normalised path, or an empty string with the last error in `error`. On success
// `error` is 0 whatever the last error holds. The rows are far shorter than the buffer, so a
// non-zero result can be taken as a length and not as a needed size.
std::u16string Full(const char16_t *in, DWORD *error) {
  char16_t buf[MAX_PATH * 2];
  std::fill(std::begin(buf), std::end(buf), kPattern);
  SetLastError(kPoison);
  DWORD n = GetFullPathNameW(in, (DWORD)std::size(buf), buf, nullptr);
  *error = n ? 0 : GetLastError();
  // Taking exactly n units also tests the count: one too many would pull the terminator into the
  // string.
  return n ? std::u16string(buf, n) : u"";
}

TEST_F(PathTest, FullPathNormalisation) {
  struct Row {
    const char16_t *in;
    const char16_t *out;
    DWORD error;
  };
  const Row rows[] = {
      {u"C:\\a\\b\\..\\c", u"C:\\a\\c", 0},  // 0
      {u"C:\\a\\.\\b", u"C:\\a\\b", 0},
      {u"C:/a/b", u"C:\\a\\b", 0},
      {u"C:\\a\\\\b", u"C:\\a\\b", 0},
      {u"C:\\a\\b.", u"C:\\a\\b", 0},
      {u"C:\\a\\b. . ", u"C:\\a\\b", 0},  // 5: trailing dots and blanks go
      {u"C:\\a.\\b", u"C:\\a\\b", 0},
      {u"file.txt", u"C:\\Windows\\file.txt", 0},
      {u"..\\x", u"C:\\x", 0},
      {u".", u"C:\\Windows", 0},
      {u"\\x", u"C:\\x", 0},  // 10: rooted on the current drive
      {u"C:x", u"C:\\Windows\\x", 0},  // drive-relative on the current drive
      {u"D:x", u"D:\\x", 0},  // another drive: its root
      {u"C:", u"C:\\Windows", 0},
      {u"C:\\a\\..\\..\\..", u"C:\\", 0},
      {u"C:\\a\\", u"C:\\a\\", 0},  // 15: a trailing backslash stays
      {u"C:\\a\\b<c|d", u"C:\\a\\b<c|d", 0},  // names are not checked here
      {u"", u"", ERROR_INVALID_NAME},
      {nullptr, u"", ERROR_INVALID_PARAMETER},
      // Paths already in the normal form keep it; the drive letter goes to upper case.
      {u"c:\\a\\b", u"C:\\a\\b", 0},
      {u"c:\\", u"C:\\", 0},  // 20
      {u"C:\\a b\\.c\\d.e", u"C:\\a b\\.c\\d.e", 0},
      {u"C:\\a\\..", u"C:\\", 0},
      {u"C:\\a\\ ", u"C:\\a", 0},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    DWORD error;
    EXPECT_EQ(zepttest::Narrow(Full(rows[i].in, &error)), zepttest::Narrow(rows[i].out)) << "row " << i;
    EXPECT_EQ(error, rows[i].error) << "row " << i;
  }
}

TEST_F(PathTest, FullPathBufferLadderAndFilePart) {
  const char16_t *in = u"C:\\Data\\f.txt";  // 13 characters
  const DWORD len = 13;
  struct Row {
    bool nullBuffer;
    DWORD size;
    DWORD result;
    bool written;
  };
  // The edge lies between sizes 13 and 14: 13 units hold the characters but not the terminator, so
  // the call asks for 14. With 14 it writes and returns 13.
  const Row rows[] = {
      {true, 0, len + 1, false},  // 0
      {false, 0, len + 1, false},
      {false, len - 1, len + 1, false},
      {false, len, len + 1, false},
      {false, len + 1, len, true},
      {false, len + 2, len, true},  // 5
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    char16_t buf[64];
    std::fill(std::begin(buf), std::end(buf), kPattern);
    // Used only as a recognisable pointer value and never read through. It shows whether the call
    // stored a file part.
    LPWSTR part = (LPWSTR)&kPoison;
    SetLastError(kPoison);
    DWORD n = GetFullPathNameW(in, rows[i].size, rows[i].nullBuffer ? nullptr : buf, &part);
    EXPECT_EQ(n, rows[i].result) << "row " << i;
    // A buffer that is too small is reported by the result alone; the last error stays as it was.
    EXPECT_EQ(GetLastError(), kPoison) << "row " << i;
    if (rows[i].written) {
      EXPECT_EQ(std::u16string(buf), in) << "row " << i;
      // "C:\Data\" takes 8 units, so the file part points at the f inside the caller's own buffer.
      EXPECT_EQ(part, buf + 8) << "row " << i;
    } else {
      EXPECT_EQ(buf[0], kPattern) << "row " << i;
      EXPECT_EQ(part, (LPWSTR)&kPoison) << "row " << i;
    }
  }
  char16_t buf[64];
  // Starts non-null, so the null expected below must have been stored by the call.
  LPWSTR part = buf;
  ASSERT_EQ(GetFullPathNameW(u"C:\\Data\\", 64, buf, &part), 8u);
  EXPECT_EQ(part, nullptr);  // a folder name has no file part
}

TEST_F(PathTest, ResolutionOntoTheMachine) {
  struct Row {
    std::u16string in;
    DWORD attrs;  // INVALID_FILE_ATTRIBUTES: fails with `error`
    DWORD error;
  };
  // 8 + 300 = 308 characters, beyond MAX_PATH. No such file exists either, so its row also shows
  // that the length error wins over "not found".
  const std::u16string longName = u"C:\\Data\\" + std::u16string(300, u'a');
  // Unlike GetFullPathNameW, a lookup rejects characters such as * and <, in a folder name as well
  // as in the last one. A missing folder on the way gives ERROR_PATH_NOT_FOUND, while a missing
  // last component gives ERROR_FILE_NOT_FOUND.
  const Row rows[] = {
      {u"C:\\DATA\\file.TXT", FILE_ATTRIBUTE_ARCHIVE, 0},  // 0: existing components in any case
      {u"c:\\data\\sub", FILE_ATTRIBUTE_DIRECTORY, 0},
      {u"C:\\Data\\File.txt.", FILE_ATTRIBUTE_ARCHIVE, 0},
      {u"C:\\Data\\Sub\\..\\File.txt", FILE_ATTRIBUTE_ARCHIVE, 0},
      {u"C:/Data/Sub/./../File.txt", FILE_ATTRIBUTE_ARCHIVE, 0},
      {u"..\\Data\\File.txt", FILE_ATTRIBUTE_ARCHIVE, 0},  // 5: relative to C:\Windows
      {u"\\Data\\File.txt", FILE_ATTRIBUTE_ARCHIVE, 0},
      {u"C:\\Data\\Fi*e.txt", INVALID_FILE_ATTRIBUTES, ERROR_INVALID_NAME},
      {u"C:\\Data\\a\"b", INVALID_FILE_ATTRIBUTES, ERROR_INVALID_NAME},
      {u"C:\\Da<ta\\File.txt", INVALID_FILE_ATTRIBUTES, ERROR_INVALID_NAME},
      {longName, INVALID_FILE_ATTRIBUTES, ERROR_FILENAME_EXCED_RANGE},  // 10
      {u"\\\\server\\share\\x", INVALID_FILE_ATTRIBUTES, ERROR_BAD_NETPATH},
      {u"Q:\\x", INVALID_FILE_ATTRIBUTES, ERROR_PATH_NOT_FOUND},  // no such drive here
      {u"C:\\Data\\Missing\\x", INVALID_FILE_ATTRIBUTES, ERROR_PATH_NOT_FOUND},
      {u"C:\\Data\\missing", INVALID_FILE_ATTRIBUTES, ERROR_FILE_NOT_FOUND},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    SetLastError(kPoison);
    EXPECT_EQ(GetFileAttributesW(rows[i].in.c_str()), rows[i].attrs) << "row " << i;
    // A successful lookup must leave the last error alone, so kPoison is expected there.
    EXPECT_EQ(GetLastError(), rows[i].error ? rows[i].error : kPoison) << "row " << i;
  }
}

TEST_F(PathTest, ShortPathNames) {
  struct Row {
    const char16_t *in;
    DWORD error;
  };
  const Row rows[] = {
      {u"C:\\Data\\File.txt", 0},  // 0
      {u"..\\data\\file.txt", 0},  // given back as given
      {u"C:\\Data\\none.txt", ERROR_FILE_NOT_FOUND},
      {u"C:\\None\\x.txt", ERROR_PATH_NOT_FOUND},
      {nullptr, ERROR_INVALID_PARAMETER},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    char16_t buf[64];
    std::fill(std::begin(buf), std::end(buf), kPattern);
    SetLastError(kPoison);
    DWORD n = GetShortPathNameW(rows[i].in, buf, 64);
    if (rows[i].error) {
      EXPECT_EQ(n, 0u) << "row " << i;
      EXPECT_EQ(GetLastError(), rows[i].error) << "row " << i;
    } else {
      // The result is the input itself, neither made absolute nor changed to the case on disk, but
      // the file must exist.
      EXPECT_EQ(std::u16string(buf, n), rows[i].in) << "row " << i;
      EXPECT_EQ(buf[n], 0) << "row " << i;
    }
  }
  // Size ladder: 16 characters.
  const char16_t *in = u"C:\\Data\\File.txt";
  const DWORD sizes[] = {0, 15, 16, 17};
  const DWORD results[] = {17, 17, 17, 16};
  for (size_t i = 0; i < std::size(sizes); i++) {
    char16_t buf[32];
    std::fill(std::begin(buf), std::end(buf), kPattern);
    EXPECT_EQ(GetShortPathNameW(in, buf, sizes[i]), results[i]) << "row " << i;
    // Both sides are booleans: the buffer must be untouched exactly when the text did not fit. For
    // size 16 the result 17 is larger, so the pattern stays; for size 17 the result is 16 and the
    // path is written.
    EXPECT_EQ(buf[0] == kPattern, results[i] > sizes[i] || sizes[i] == 0) << "row " << i;
  }
  // The same buffer for both.
  char16_t same[32] = u"C:\\Data\\Sub";
  // Input and output overlap completely, so the call must not damage its input before it has
  // finished with it.
  EXPECT_EQ(GetShortPathNameW(same, same, 32), 11u);
  EXPECT_EQ(std::u16string(same), u"C:\\Data\\Sub");
}

TEST_F(PathTest, CurrentDirectory) {
  struct Row {
    const char16_t *set;
    DWORD error;
    const char16_t *now;  // after the call
  };
  // The order matters, as each row starts from the folder the row before left. "sub" leads to
  // C:\Data\sub, "..\.." to C:\, and "data\" to C:\data, with the case as given and the last
  // backslash dropped. The failing rows after that must not move it, and the size ladder below
  // relies on ending there.
  const Row rows[] = {
      {u"C:\\Data", 0, u"C:\\Data"},  // 0
      {u"sub", 0, u"C:\\Data\\sub"},
      {u"..\\..", 0, u"C:\\"},
      {u"data\\", 0, u"C:\\data"},
      {u"C:\\Data\\File.txt", ERROR_DIRECTORY, u"C:\\data"},
      {u"C:\\Data\\none", ERROR_FILE_NOT_FOUND, u"C:\\data"},  // 5
      {u"C:\\none\\x", ERROR_PATH_NOT_FOUND, u"C:\\data"},
      {u"", ERROR_PATH_NOT_FOUND, u"C:\\data"},
      {nullptr, ERROR_INVALID_PARAMETER, u"C:\\data"},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    SetLastError(kPoison);
    EXPECT_EQ(SetCurrentDirectoryW(rows[i].set) != FALSE, rows[i].error == 0) << "row " << i;
    EXPECT_EQ(GetLastError(), rows[i].error ? rows[i].error : kPoison) << "row " << i;
    char16_t buf[64];
    DWORD n = GetCurrentDirectoryW(64, buf);
    EXPECT_EQ(zepttest::Narrow(std::u16string(buf, n)), zepttest::Narrow(rows[i].now)) << "row " << i;
  }
  // Size ladder on "C:\data" (7 characters).
  const DWORD sizes[] = {0, 6, 7, 8};
  const DWORD results[] = {8, 8, 8, 7};
  for (size_t i = 0; i < std::size(sizes); i++) {
    char16_t buf[16];
    std::fill(std::begin(buf), std::end(buf), kPattern);
    SetLastError(kPoison);
    EXPECT_EQ(GetCurrentDirectoryW(sizes[i], buf), results[i]) << "row " << i;
    EXPECT_EQ(GetLastError(), kPoison) << "row " << i;
    EXPECT_EQ(buf[0] == kPattern, results[i] > sizes[i] || sizes[i] == 0) << "row " << i;
  }
  // Size 0 with no buffer is a valid way to ask for the space needed, terminator included.
  EXPECT_EQ(GetCurrentDirectoryW(0, nullptr), 8u);
}

TEST_F(PathTest, TempPath) {
  const std::u16string want = u"C:\\Windows\\Temp\\";  // 16 characters
  const DWORD sizes[] = {0, 15, 16, 17, 100};
  const DWORD results[] = {17, 17, 17, 16, 16};
  for (size_t i = 0; i < std::size(sizes); i++) {
    char16_t buf[128];
    std::fill(std::begin(buf), std::end(buf), kPattern);
    SetLastError(kPoison);
    EXPECT_EQ(GetTempPathW(sizes[i], buf), results[i]) << "row " << i;
    EXPECT_EQ(GetLastError(), kPoison) << "row " << i;
    // A result below the size means the path fitted; for the smaller sizes the buffer contents are
    // not checked.
    if (results[i] < sizes[i]) {
      EXPECT_EQ(std::u16string(buf), want) << "row " << i;
    }
  }
  // The folder must really exist, and the lookup has to accept the trailing backslash that
  // GetTempPathW returns.
  EXPECT_EQ(GetFileAttributesW(want.c_str()), (DWORD)FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

}  // namespace test_path
