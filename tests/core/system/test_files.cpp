// File routines and the copy rules, on a temporary machine.
#include <gtest/gtest.h>

#include <string>

#include <windows.h>
#include "core/system/files.h"
#include "tests/support/machine_fixture.h"

namespace test_files {

namespace {

using zepttest::Narrow;

// Runs the file routines against real files on a temporary machine and checks what they return and
// what they leave on disk. Each test starts with an empty folder and works mostly on one source
// and one destination path in it. The fixture's helpers create a file with chosen bytes, time and
// attributes, then read the bytes and time back. Most tests loop over a table whose row index is
// printed on failure, and the copy tests give the two files different contents, so the
// destination's bytes tell whether a copy took place.
const std::u16string kDir = u"C:\\Windows\\Temp\\files";
// Built from kDir, so it has to stay below it: globals of one source file are initialised in the
// order they are defined.
const std::u16string kSource = kDir + u"\\source.zsd";
const std::u16string kDest = kDir + u"\\dest.zsd";
constexpr ULONGLONG kTime = 133801631999990000ULL;  // 2024-12-31 23:59:59.999
// File times count units of 100 ns, so ten million of them make one second.
constexpr ULONGLONG kSecond = 10000000ULL;

class Files : public zepttest::MachineTest {
 protected:
  // The base class goes first because the folder is made on the machine it sets up.
  // CreateDirectoryW fails on an existing folder, so the assertion also proves that no files are
  // left from another test.
  void SetUp() override {
    MachineTest::SetUp();
    ASSERT_TRUE(CreateDirectoryW(kDir.c_str(), nullptr));
  }

  // Creates (or replaces) a file with the given bytes and last-write time (0: the clock's).
  void MakeFile(const std::u16string &path, const std::string &data, ULONGLONG time = 0, DWORD attributes = 0) {
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE) << Narrow(path) << " error " << GetLastError();
    DWORD put = 0;
    ASSERT_TRUE(WriteFile(h, data.data(), (DWORD)data.size(), &put, nullptr));
    // The time is set after the write, which would otherwise move it to the current clock. A
    // FILETIME holds the 64-bit value as two halves, low one first.
    if (time) {
      FILETIME ft = {(DWORD)time, (DWORD)(time >> 32)};
      ASSERT_TRUE(SetFileTime(h, nullptr, nullptr, &ft));
    }
    ASSERT_TRUE(CloseHandle(h));
    // Attributes go on last, when the contents and time are finished. With 0 the file keeps what
    // creation gave it.
    if (attributes) {
      ASSERT_TRUE(SetFileAttributesW(path.c_str(), attributes));
    }
  }

  // The file's bytes, or "<missing>".
  std::string Contents(const std::u16string &path) {
    HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    // Every failure to open gives this text, so a file that another handle keeps locked would read
    // as missing too.
    if (h == INVALID_HANDLE_VALUE) return "<missing>";
    // Holds the few bytes these tests write; longer contents would come back cut to 256.
    char buf[256];
    DWORD got = 0;
    ReadFile(h, buf, sizeof buf, &got, nullptr);
    CloseHandle(h);
    return std::string(buf, got);
  }

  // Gives the last-write time as one 64-bit number, comparable with kTime, or 0 if the file can't
  // be queried.
  ULONGLONG WriteTime(const std::u16string &path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return 0;
    return ((ULONGLONG)data.ftLastWriteTime.dwHighDateTime << 32) | data.ftLastWriteTime.dwLowDateTime;
  }
};

TEST_F(Files, Exists) {
  MakeFile(kSource, "x");
  struct Row {
    std::u16string path;
    BOOL exists;
  };
  const Row rows[] = {
      {kSource, TRUE},
      {kDir + u"\\SOURCE.ZSD", TRUE},
      {kDest, FALSE},
      {kDir + u"\\nodir\\x.zsd", FALSE},
      {kDir, FALSE},  // a directory does not open as a file
  };
  for (size_t i = 0; i < std::size(rows); i++) EXPECT_EQ(FileExists(rows[i].path.c_str()), rows[i].exists) << "row " << i;
  EXPECT_FALSE(FileExists(nullptr));
  // FileIsReadable answers the same, and FALSE for an empty path.
  for (size_t i = 0; i < std::size(rows); i++)
    EXPECT_EQ(FileIsReadable(rows[i].path.c_str()), rows[i].exists) << "row " << i;
  EXPECT_FALSE(FileIsReadable(nullptr));
  EXPECT_FALSE(FileIsReadable(u""));

  // A file held without read sharing does not open.
  HANDLE h = CreateFileW(kSource.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  // The file is still on disk, but the open handle shares nothing, so the answer depends on being
  // able to open it. The check after CloseHandle shows that the handle alone was the cause.
  EXPECT_FALSE(FileExists(kSource.c_str()));
  CloseHandle(h);
  EXPECT_TRUE(FileExists(kSource.c_str()));
}

TEST_F(Files, DeleteForced) {
  // DeleteFileW refuses a read-only file, so success here needs the attribute cleared first.
  MakeFile(kSource, "x", 0, FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN);
  EXPECT_TRUE(FileDeleteForced(kSource.c_str()));
  EXPECT_EQ(GetFileAttributesW(kSource.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_FALSE(FileDeleteForced(kSource.c_str()));
  EXPECT_FALSE(FileDeleteForced(nullptr));
}

TEST_F(Files, DeleteMatching) {
  MakeFile(kDir + u"\\a.tmp", "a");
  MakeFile(kDir + u"\\b.tmp", "b", 0, FILE_ATTRIBUTE_READONLY);
  MakeFile(kDir + u"\\c.ini", "c");
  ASSERT_TRUE(CreateDirectoryW((kDir + u"\\d.tmp").c_str(), nullptr));

  // The matching directory is passed over without turning the result to FALSE.
  EXPECT_TRUE(FileDeleteMatching((kDir + u"\\*.tmp").c_str()));
  EXPECT_EQ(Contents(kDir + u"\\a.tmp"), "<missing>");
  EXPECT_EQ(Contents(kDir + u"\\b.tmp"), "<missing>");
  EXPECT_EQ(Contents(kDir + u"\\c.ini"), "c");
  EXPECT_NE(GetFileAttributesW((kDir + u"\\d.tmp").c_str()), INVALID_FILE_ATTRIBUTES);  // directories stay

  // The directory d.tmp still fits the pattern, so a match that is only a directory counts as
  // nothing deleted.
  EXPECT_FALSE(FileDeleteMatching((kDir + u"\\*.tmp").c_str()));  // nothing left to find
  EXPECT_FALSE(FileDeleteMatching((kDir + u"\\nodir\\*").c_str()));
  EXPECT_FALSE(FileDeleteMatching(nullptr));
}

TEST_F(Files, CopyPlain) {
  MakeFile(kSource, "new", kTime, FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN);
  EXPECT_TRUE(FileCopyPlain(kSource.c_str(), kDest.c_str(), FALSE));
  EXPECT_EQ(Contents(kDest), "new");
  // An exact comparison: the source's read-only and hidden flags must not reach the copy, while
  // its write time must.
  EXPECT_EQ(GetFileAttributesW(kDest.c_str()), (DWORD)FILE_ATTRIBUTE_ARCHIVE);
  EXPECT_EQ(WriteTime(kDest), kTime);

  MakeFile(kDest, "old");
  // TRUE as the last argument forbids replacing an existing destination.
  EXPECT_FALSE(FileCopyPlain(kSource.c_str(), kDest.c_str(), TRUE));
  EXPECT_EQ(Contents(kDest), "old");
  EXPECT_FALSE(FileCopyPlain((kDir + u"\\missing").c_str(), kDest.c_str(), FALSE));
  EXPECT_FALSE(FileCopyPlain(nullptr, kDest.c_str(), FALSE));
}

TEST_F(Files, ClearReadOnly) {
  struct Row {
    DWORD before;
    DWORD after;
  };
  // A file left with no attributes reports FILE_ATTRIBUTE_NORMAL, which is why the first row ends
  // there and not at 0.
  const Row rows[] = {
      {FILE_ATTRIBUTE_READONLY, FILE_ATTRIBUTE_NORMAL},
      {FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_HIDDEN},
      {FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_HIDDEN},
      {FILE_ATTRIBUTE_NORMAL, FILE_ATTRIBUTE_NORMAL},
  };
  MakeFile(kSource, "x");
  for (size_t i = 0; i < std::size(rows); i++) {
    ASSERT_TRUE(SetFileAttributesW(kSource.c_str(), rows[i].before)) << "row " << i;
    EXPECT_TRUE(FileClearReadOnly(kSource.c_str())) << "row " << i;
    EXPECT_EQ(GetFileAttributesW(kSource.c_str()), rows[i].after) << "row " << i;
  }
  // kDest was not created in this test: a missing file and a null path both count as success, so
  // TRUE does not prove that the file exists.
  EXPECT_TRUE(FileClearReadOnly(kDest.c_str()));
  EXPECT_TRUE(FileClearReadOnly(nullptr));
}

TEST_F(Files, CreateDirectory) {
  MakeFile(kSource, "x");
  struct Row {
    std::u16string path;
    BOOL ok;
  };
  // The rows depend on their order, since the first creates the folder that the next two find, the
  // third by a name in other case. The last shows that missing parents are not created.
  const Row rows[] = {
      {kDir + u"\\new", TRUE},
      {kDir + u"\\new", TRUE},  // already there
      {kDir + u"\\NEW", TRUE},
      {kSource, FALSE},          // a file of that name
      {kDir + u"\\no\\deeper", FALSE},
  };
  for (size_t i = 0; i < std::size(rows); i++) EXPECT_EQ(FileCreateDirectory(rows[i].path.c_str()), rows[i].ok) << "row " << i;
  EXPECT_FALSE(FileCreateDirectory(nullptr));
}

TEST_F(Files, ReadAndWrite) {
  HANDLE h = CreateFileW(kSource.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  EXPECT_EQ(FileWrite(h, "hello", 5), 5);
  EXPECT_EQ(FileWrite(h, "", 0), 0);
  // Reading and writing share one file position, which stands after "hello" until it is moved
  // back.
  ASSERT_EQ(SetFilePointer(h, 0, nullptr, FILE_BEGIN), 0u);
  char buf[16] = {0};
  EXPECT_EQ(FileRead(h, buf, sizeof buf), 5);
  EXPECT_EQ(std::string(buf, 5), "hello");
  EXPECT_EQ(FileRead(h, buf, sizeof buf), 0);  // at the end
  // The position is at the end, where an acceptable size gives 0, so the -1 comes from the size
  // itself: 0x80000000 does not fit a signed 32-bit count.
  EXPECT_EQ(FileRead(h, buf, 0x80000000u), -1);
  CloseHandle(h);

  h = CreateFileW(kSource.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  EXPECT_EQ(FileWrite(h, "x", 1), -1);  // not open for writing
  CloseHandle(h);
  EXPECT_EQ(FileRead(INVALID_HANDLE_VALUE, buf, 1), -1);
  EXPECT_EQ(FileWrite(nullptr, "x", 1), -1);
}

TEST_F(Files, CompareTimes) {
  struct Row {
    ULONGLONG first;  // 0: missing
    ULONGLONG second;
    DWORD mode;
    BOOL result;
  };
  const Row rows[] = {
      {kTime, kTime, FILE_TIMES_EQUAL, TRUE},
      {kTime, kTime, FILE_TIMES_NOT_NEWER, TRUE},  // equal times: the second is at least as new
      {kTime - kSecond, kTime, FILE_TIMES_NOT_NEWER, TRUE},
      {kTime + kSecond, kTime, FILE_TIMES_NOT_NEWER, FALSE},
      {kTime - kSecond, kTime, FILE_TIMES_EQUAL, FALSE},
      {kTime + 1, kTime, FILE_TIMES_EQUAL, FALSE},  // 5: 100 ns apart
      {kTime, kTime, 2, FALSE},                     // any other mode
      {0, kTime, FILE_TIMES_EQUAL, FALSE},
      {kTime, 0, FILE_TIMES_NOT_NEWER, FALSE},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    // Leftovers of the previous row must go, because a time of 0 means that the file is absent.
    // MakeFile is skipped for it, as it would take 0 to mean the clock's time.
    DeleteFileW(kSource.c_str());
    DeleteFileW(kDest.c_str());
    if (rows[i].first) MakeFile(kSource, "1", rows[i].first);
    if (rows[i].second) MakeFile(kDest, "2", rows[i].second);
    EXPECT_EQ(FileCompareTimes(kSource.c_str(), kDest.c_str(), rows[i].mode), rows[i].result) << "row " << i;
  }
  EXPECT_FALSE(FileCompareTimes(nullptr, kDest.c_str(), FILE_TIMES_EQUAL));
}

// One setup of the copy-rule tables: the source and destination times (0: missing) and what
// the destination holds afterwards.
struct CopyRow {
  ULONGLONG source;
  ULONGLONG dest;
  DWORD mode;
  DWORD compareMode;  // FileCopyByMode only
  // TRUE also covers a destination left alone on purpose, so only the contents tell whether a copy
  // was made.
  BOOL result;
  const char *after;  // "new": copied, "old": left alone, "<missing>"
};

TEST_F(Files, CopyByMode) {
  // With FILE_COPY_IF_CHANGED the file is kept when the time comparison holds. A source one second
  // older satisfies FILE_TIMES_NOT_NEWER and leaves "old", but fails FILE_TIMES_EQUAL and gives
  // "new". With FILE_COPY_IF_MISSING an existing destination is enough, even without a source.
  const CopyRow rows[] = {
      {kTime, 0, FILE_COPY_IF_MISSING, FILE_TIMES_NOT_NEWER, TRUE, "new"},
      {kTime, kTime - kSecond, FILE_COPY_IF_MISSING, FILE_TIMES_NOT_NEWER, TRUE, "old"},
      {0, 0, FILE_COPY_IF_MISSING, FILE_TIMES_NOT_NEWER, FALSE, "<missing>"},
      {0, kTime, FILE_COPY_IF_MISSING, FILE_TIMES_NOT_NEWER, TRUE, "old"},
      {kTime, kTime - kSecond, FILE_COPY_IF_CHANGED, FILE_TIMES_NOT_NEWER, TRUE, "new"},
      {kTime - kSecond, kTime, FILE_COPY_IF_CHANGED, FILE_TIMES_NOT_NEWER, TRUE, "old"},  // 5
      {kTime, kTime, FILE_COPY_IF_CHANGED, FILE_TIMES_NOT_NEWER, TRUE, "old"},
      {kTime - kSecond, kTime, FILE_COPY_IF_CHANGED, FILE_TIMES_EQUAL, TRUE, "new"},  // times differ
      {kTime, kTime, FILE_COPY_IF_CHANGED, FILE_TIMES_EQUAL, TRUE, "old"},
      {kTime, 0, FILE_COPY_IF_CHANGED, FILE_TIMES_NOT_NEWER, TRUE, "new"},
      {0, kTime, FILE_COPY_IF_CHANGED, FILE_TIMES_NOT_NEWER, FALSE, "old"},  // 10
      {kTime, kTime - kSecond, 7, FILE_TIMES_NOT_NEWER, TRUE, "new"},  // any other mode is mode 2
      {kTime, kTime - kSecond, 0, FILE_TIMES_EQUAL, TRUE, "new"},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    DeleteFileW(kSource.c_str());
    // The previous row may have left a read-only destination, which DeleteFileW would refuse; it
    // would then still be there in rows that need it missing.
    SetFileAttributesW(kDest.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(kDest.c_str());
    if (rows[i].source) MakeFile(kSource, "new", rows[i].source);
    // A read-only destination is replaced all the same.
    if (rows[i].dest) MakeFile(kDest, "old", rows[i].dest, FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(FileCopyByMode(kSource.c_str(), kDest.c_str(), rows[i].mode, rows[i].compareMode), rows[i].result)
        << "row " << i;
    EXPECT_EQ(Contents(kDest), rows[i].after) << "row " << i;
    if (std::string(rows[i].after) == "new") {
      EXPECT_EQ(GetFileAttributesW(kDest.c_str()), (DWORD)FILE_ATTRIBUTE_ARCHIVE) << "row " << i;
    }
  }

  // The same path on both sides is success and touches nothing.
  MakeFile(kSource, "same", kTime);
  std::u16string upper = kDir + u"\\SOURCE.ZSD";
  // The paths differ only in case, so they must be recognised as the same file.
  EXPECT_TRUE(FileCopyByMode(kSource.c_str(), upper.c_str(), FILE_COPY_IF_CHANGED, FILE_TIMES_EQUAL));
  EXPECT_EQ(Contents(kSource), "same");
  EXPECT_FALSE(FileCopyByMode(nullptr, kDest.c_str(), FILE_COPY_IF_MISSING, FILE_TIMES_EQUAL));
}

TEST_F(Files, Sync) {
  // Unlike FileCopyByMode, equal times give FALSE here although nothing failed, while an existing
  // destination under FILE_COPY_IF_MISSING gives TRUE without a copy. The compareMode column is
  // not used.
  const CopyRow rows[] = {
      {kTime, kTime, FILE_COPY_IF_CHANGED, 0, FALSE, "old"},  // equal times: nothing copied
      {kTime - kSecond, kTime, FILE_COPY_IF_CHANGED, 0, TRUE, "new"},  // an older source too
      {kTime, kTime - kSecond, FILE_COPY_IF_CHANGED, 0, TRUE, "new"},
      {0, kTime, FILE_COPY_IF_CHANGED, 0, FALSE, "old"},
      {kTime, 0, FILE_COPY_IF_CHANGED, 0, TRUE, "new"},
      {kTime, kTime - kSecond, FILE_COPY_IF_MISSING, 0, TRUE, "old"},  // 5
      {kTime, 0, FILE_COPY_IF_MISSING, 0, TRUE, "new"},
      {0, 0, FILE_COPY_IF_MISSING, 0, FALSE, "<missing>"},
      {kTime, kTime - kSecond, 0, 0, TRUE, "new"},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    DeleteFileW(kSource.c_str());
    SetFileAttributesW(kDest.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(kDest.c_str());
    if (rows[i].source) MakeFile(kSource, "new", rows[i].source);
    if (rows[i].dest) MakeFile(kDest, "old", rows[i].dest, FILE_ATTRIBUTE_READONLY);
    // The destination comes first here, the reverse of FileCopyByMode.
    EXPECT_EQ(FileSync(kDest.c_str(), kSource.c_str(), rows[i].mode), rows[i].result) << "row " << i;
    EXPECT_EQ(Contents(kDest), rows[i].after) << "row " << i;
    if (std::string(rows[i].after) == "new") {
      // The copy must carry the source's exact time, or the next sync would see a difference and
      // copy again.
      EXPECT_EQ(WriteTime(kDest), rows[i].source) << "row " << i;
      // A second sync finds equal times and copies nothing.
      EXPECT_FALSE(FileSync(kDest.c_str(), kSource.c_str(), FILE_COPY_IF_CHANGED)) << "row " << i;
    }
  }

  // Both paths must be drive-qualified; the same path is success.
  MakeFile(kSource, "new", kTime);
  struct PathRow {
    const WCHAR *dest;
    const WCHAR *source;
    BOOL result;
  };
  // A network path is refused although it is absolute. The row with kSource on both sides gives
  // TRUE despite equal times, so the same-path rule wins over the time comparison.
  const PathRow paths[] = {
      {u"dest.zsd", kSource.c_str(), FALSE},
      {kDest.c_str(), u"source.zsd", FALSE},
      {u"\\\\server\\share\\dest.zsd", kSource.c_str(), FALSE},
      {kSource.c_str(), kSource.c_str(), TRUE},
      {nullptr, kSource.c_str(), FALSE},
  };
  for (size_t i = 0; i < std::size(paths); i++)
    EXPECT_EQ(FileSync(paths[i].dest, paths[i].source, FILE_COPY_IF_CHANGED), paths[i].result) << "row " << i;
}

}  // namespace

}  // namespace test_files
