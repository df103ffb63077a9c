// Files and folders: CreateFileW dispositions and share modes, reading and writing, attributes
// and their enforcement, times, copy, move, delete, folders, hard and symbolic links, failed
// writes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include <windows.h>
#include "tests/support/machine_fixture.h"
#include "zeptsim/machine.h"
#include "zeptsim/users.h"

namespace test_file {

namespace {

using zepttest::HostFileExists;
using zepttest::ReadHostFile;
using zepttest::WriteHostFile;

const DWORD kPoison = 0xdeadbeef;

class FileTest : public zepttest::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    std::filesystem::create_directories(Host("t/sub"));
  }
  // Host path of a path below C:\ written with '/'.
  std::string Host(const std::string &rel) const { return machine->root() + "/drive_c/" + rel; }
  // Names of the host folder's entries (to find leftovers).
  std::vector<std::string> HostList(const std::string &rel) const {
    std::vector<std::string> out;
    for (auto &e : std::filesystem::directory_iterator(Host(rel))) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }
};

HANDLE Open(const char16_t *name, DWORD access, DWORD share, DWORD disp, DWORD flags = 0) {
  return CreateFileW(name, access, share, nullptr, disp, flags, nullptr);
}

// ---- CreateFileW -----------------------------------------------------------------------------

TEST_F(FileTest, Dispositions) {
  struct Row {
    DWORD disposition;
    bool exists;
    bool ok;
    DWORD error;
    const char *contentsAfter;  // null: no file
  };
  const Row rows[] = {
      {CREATE_NEW, false, true, 0, ""},  // 0
      {CREATE_NEW, true, false, ERROR_FILE_EXISTS, "hello"},
      {CREATE_ALWAYS, false, true, 0, ""},
      {CREATE_ALWAYS, true, true, ERROR_ALREADY_EXISTS, ""},
      {OPEN_EXISTING, false, false, ERROR_FILE_NOT_FOUND, nullptr},
      {OPEN_EXISTING, true, true, 0, "hello"},  // 5
      {OPEN_ALWAYS, false, true, 0, ""},
      {OPEN_ALWAYS, true, true, ERROR_ALREADY_EXISTS, "hello"},
      {TRUNCATE_EXISTING, false, false, ERROR_FILE_NOT_FOUND, nullptr},
      {TRUNCATE_EXISTING, true, true, 0, ""},
      {0, true, false, ERROR_INVALID_PARAMETER, "hello"},  // 10
      {6, false, false, ERROR_INVALID_PARAMETER, nullptr},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    std::filesystem::remove(Host("t/d.txt"));
    if (r.exists) WriteHostFile(Host("t/d.txt"), "hello");
    SetLastError(kPoison);
    HANDLE h = Open(u"C:\\t\\d.txt", GENERIC_READ | GENERIC_WRITE, 0, r.disposition);
    EXPECT_EQ(h != INVALID_HANDLE_VALUE, r.ok) << "row " << i;
    EXPECT_EQ(GetLastError(), r.error) << "row " << i;
    if (h != INVALID_HANDLE_VALUE) {
      EXPECT_TRUE(CloseHandle(h)) << "row " << i;
    }
    EXPECT_EQ(HostFileExists(Host("t/d.txt")), r.contentsAfter != nullptr) << "row " << i;
    if (r.contentsAfter) {
      EXPECT_EQ(ReadHostFile(Host("t/d.txt")), r.contentsAfter) << "row " << i;
    }

    // The same disposition in a folder that does not exist.
    SetLastError(kPoison);
    h = Open(u"C:\\t\\missing\\d.txt", GENERIC_READ | GENERIC_WRITE, 0, r.disposition);
    EXPECT_EQ(h, INVALID_HANDLE_VALUE) << "row " << i;
    DWORD want = r.disposition >= CREATE_NEW && r.disposition <= TRUNCATE_EXISTING ? ERROR_PATH_NOT_FOUND
                                                                                  : ERROR_INVALID_PARAMETER;
    EXPECT_EQ(GetLastError(), want) << "row " << i;
  }
}

TEST_F(FileTest, OpenRules) {
  WriteHostFile(Host("t/plain.txt"), "x");
  WriteHostFile(Host("t/ro.txt"), "x");
  WriteHostFile(Host("t/hidden.txt"), "x");
  ASSERT_TRUE(SetFileAttributesW(u"C:\\t\\ro.txt", FILE_ATTRIBUTE_READONLY));
  ASSERT_TRUE(SetFileAttributesW(u"C:\\t\\hidden.txt", FILE_ATTRIBUTE_HIDDEN));
  struct Row {
    const char16_t *name;
    DWORD access;
    DWORD disposition;
    DWORD flags;
    DWORD error;  // 0: opens
  };
  const Row rows[] = {
      {u"C:\\t\\sub", GENERIC_READ, OPEN_EXISTING, 0, ERROR_ACCESS_DENIED},  // 0
      {u"C:\\t\\sub", GENERIC_READ, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, 0},
      {u"C:\\t\\sub", GENERIC_READ, CREATE_NEW, FILE_FLAG_BACKUP_SEMANTICS, ERROR_FILE_EXISTS},
      {u"C:\\t\\sub", GENERIC_WRITE, CREATE_ALWAYS, FILE_FLAG_BACKUP_SEMANTICS, ERROR_ACCESS_DENIED},
      {nullptr, GENERIC_READ, OPEN_EXISTING, 0, ERROR_PATH_NOT_FOUND},
      {u"", GENERIC_READ, OPEN_EXISTING, 0, ERROR_PATH_NOT_FOUND},  // 5
      {u"C:\\t\\*.txt", GENERIC_READ, OPEN_EXISTING, 0, ERROR_INVALID_NAME},
      {u"C:\\t\\a|b", GENERIC_READ, CREATE_ALWAYS, 0, ERROR_INVALID_NAME},
      {u"C:\\t\\ro.txt", GENERIC_READ, OPEN_EXISTING, 0, 0},
      {u"C:\\t\\ro.txt", GENERIC_WRITE, OPEN_EXISTING, 0, ERROR_ACCESS_DENIED},
      {u"C:\\t\\ro.txt", FILE_APPEND_DATA, OPEN_EXISTING, 0, ERROR_ACCESS_DENIED},  // 10
      {u"C:\\t\\ro.txt", GENERIC_READ, CREATE_ALWAYS, 0, ERROR_ACCESS_DENIED},
      {u"C:\\t\\ro.txt", FILE_WRITE_ATTRIBUTES, OPEN_EXISTING, 0, 0},
      {u"C:\\t\\hidden.txt", GENERIC_WRITE, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, ERROR_ACCESS_DENIED},
      {u"C:\\t\\hidden.txt", GENERIC_WRITE, CREATE_ALWAYS, FILE_ATTRIBUTE_HIDDEN, 0},
      {u"C:\\t\\plain.txt", GENERIC_READ, TRUNCATE_EXISTING, 0, ERROR_INVALID_PARAMETER},  // 15
      {u"c:/T/PLAIN.TXT", GENERIC_READ, OPEN_EXISTING, 0, 0},
      {u"C:\\t\\plain.txt.", GENERIC_READ, OPEN_EXISTING, 0, 0},
      {u"C:\\t\\ro.txt", GENERIC_WRITE, OPEN_ALWAYS, 0, ERROR_ACCESS_DENIED},
      {u"C:\\t\\ro.txt", GENERIC_READ, OPEN_ALWAYS, 0, 0},  // 19
      {u"C:\\t\\hidden.txt", GENERIC_ALL, OPEN_ALWAYS, 0, 0},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    SetLastError(kPoison);
    HANDLE h = Open(r.name, r.access, FILE_SHARE_READ, r.disposition, r.flags);
    EXPECT_EQ(h != INVALID_HANDLE_VALUE, r.error == 0) << "row " << i;
    if (r.error) {
      EXPECT_EQ(GetLastError(), r.error) << "row " << i;
    }
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  }
  EXPECT_EQ(ReadHostFile(Host("t/ro.txt")), "x");
}

TEST_F(FileTest, NewFileTakesNameAsGivenAndArchive) {
  HANDLE h = Open(u"C:\\T\\New File.TXT", GENERIC_WRITE, 0, CREATE_NEW, FILE_ATTRIBUTE_HIDDEN);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  CloseHandle(h);
  EXPECT_TRUE(HostFileExists(Host("t/New File.TXT")));
  EXPECT_EQ(GetFileAttributesW(u"c:\\t\\new file.txt"), (DWORD)(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
}

// ---- share modes -----------------------------------------------------------------------------

TEST_F(FileTest, ShareModeMatrix) {
  WriteHostFile(Host("t/s.txt"), "data");
  const DWORD R = GENERIC_READ, W = GENERIC_WRITE, RW = GENERIC_READ | GENERIC_WRITE;
  const DWORD SR = FILE_SHARE_READ, SW = FILE_SHARE_WRITE, SD = FILE_SHARE_DELETE;
  struct Row {
    DWORD access1, share1, access2, share2;
    bool second;  // the second open succeeds
  };
  const Row rows[] = {
      {R, SR, R, SR, true},  // 0
      {R, 0, R, SR, false},
      {R, SR, W, SR, false},
      {R, SR | SW, W, SR, true},
      {R, SR | SW, W, 0, false},
      {W, SR, R, SR, false},  // 5: the first writes, the second does not share writing
      {W, SR, R, SR | SW, true},
      {RW, SR | SW, RW, SR | SW, true},
      {R, SR, DELETE, SR, false},
      {R, SR | SD, DELETE, SR, true},
      {DELETE, SR | SW | SD, R, SR | SW, false},  // 10
      {R, 0, FILE_READ_ATTRIBUTES, 0, true},      // attribute-only opens never conflict
      {FILE_READ_ATTRIBUTES, 0, RW, 0, true},
      {FILE_APPEND_DATA, SR, R, SR, false},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    HANDLE a = Open(u"C:\\t\\s.txt", r.access1, r.share1, OPEN_EXISTING);
    ASSERT_NE(a, INVALID_HANDLE_VALUE) << "row " << i;
    SetLastError(kPoison);
    HANDLE b = Open(u"C:\\T\\S.TXT", r.access2, r.share2, OPEN_EXISTING);
    EXPECT_EQ(b != INVALID_HANDLE_VALUE, r.second) << "row " << i;
    if (!r.second) {
      EXPECT_EQ(GetLastError(), (DWORD)ERROR_SHARING_VIOLATION) << "row " << i;
    }
    if (b != INVALID_HANDLE_VALUE) CloseHandle(b);
    CloseHandle(a);
    // Closing releases the entry: an exclusive open now works.
    HANDLE c = Open(u"C:\\t\\s.txt", RW | DELETE, 0, OPEN_EXISTING);
    EXPECT_NE(c, INVALID_HANDLE_VALUE) << "row " << i;
    CloseHandle(c);
  }
}

TEST_F(FileTest, SharingBlocksTruncateDeleteAndReplace) {
  WriteHostFile(Host("t/s.txt"), "keep");
  WriteHostFile(Host("t/other.txt"), "other");
  HANDLE a = Open(u"C:\\t\\s.txt", GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
  ASSERT_NE(a, INVALID_HANDLE_VALUE);
  SetLastError(kPoison);
  EXPECT_EQ(Open(u"C:\\t\\s.txt", GENERIC_WRITE, FILE_SHARE_READ, CREATE_ALWAYS), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_SHARING_VIOLATION);
  SetLastError(kPoison);
  EXPECT_FALSE(DeleteFileW(u"C:\\t\\s.txt"));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_SHARING_VIOLATION);
  SetLastError(kPoison);
  EXPECT_FALSE(CopyFileW(u"C:\\t\\other.txt", u"C:\\t\\s.txt", FALSE));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_SHARING_VIOLATION);
  SetLastError(kPoison);
  EXPECT_FALSE(MoveFileExW(u"C:\\t\\other.txt", u"C:\\t\\s.txt", MOVEFILE_REPLACE_EXISTING));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_SHARING_VIOLATION);
  EXPECT_EQ(ReadHostFile(Host("t/s.txt")), "keep");
  CloseHandle(a);
  EXPECT_TRUE(DeleteFileW(u"C:\\t\\s.txt"));
}

// ---- reading and writing ---------------------------------------------------------------------

TEST_F(FileTest, ReadWriteAccessAndArguments) {
  WriteHostFile(Host("t/rw.txt"), "0123456789");
  HANDLE r = Open(u"C:\\t\\rw.txt", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
  HANDLE w = Open(u"C:\\t\\rw.txt", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
  ASSERT_NE(r, INVALID_HANDLE_VALUE);
  ASSERT_NE(w, INVALID_HANDLE_VALUE);
  char buf[32];
  DWORD n;
  struct Row {
    bool write;
    HANDLE h;
    DWORD len;
    bool nullCount;
    DWORD error;  // 0: succeeds
    DWORD count;
  };
  const Row rows[] = {
      {false, r, 4, false, 0, 4},  // 0
      {false, w, 4, false, ERROR_ACCESS_DENIED, 0},
      {true, r, 4, false, ERROR_ACCESS_DENIED, 0},
      {false, (HANDLE)(ULONG_PTR)0x1230, 4, false, ERROR_INVALID_HANDLE, 0},
      {false, INVALID_HANDLE_VALUE, 4, false, ERROR_INVALID_HANDLE, 0},
      {false, r, 4, true, ERROR_INVALID_PARAMETER, 0},  // 5
      {true, w, 3, false, 0, 3},
      {false, r, 32, false, 0, 6},  // to the end
      {false, r, 32, false, 0, 0},  // at the end: success with nothing
      {true, w, 0, false, 0, 0},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &row = rows[i];
    memset(buf, 0x55, sizeof buf);
    n = kPoison;
    SetLastError(kPoison);
    BOOL ok = row.write ? WriteFile(row.h, "abc", row.len, row.nullCount ? nullptr : &n, nullptr)
                        : ReadFile(row.h, buf, row.len, row.nullCount ? nullptr : &n, nullptr);
    EXPECT_EQ(ok != FALSE, row.error == 0) << "row " << i;
    if (row.error) {
      EXPECT_EQ(GetLastError(), row.error) << "row " << i;
    } else {
      EXPECT_EQ(GetLastError(), kPoison) << "row " << i;  // untouched on success
      EXPECT_EQ(n, row.count) << "row " << i;
    }
  }
  CloseHandle(r);
  CloseHandle(w);
  EXPECT_EQ(ReadHostFile(Host("t/rw.txt")), "abc3456789");
}

TEST_F(FileTest, PointerSizeAndEndOfFile) {
  HANDLE h = Open(u"C:\\t\\p.bin", GENERIC_READ | GENERIC_WRITE, 0, CREATE_NEW);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  DWORD n;
  ASSERT_TRUE(WriteFile(h, "0123456789", 10, &n, nullptr));
  struct Row {
    LONG dist;
    DWORD method;
    DWORD result;  // INVALID_SET_FILE_POINTER on failure
    DWORD error;
  };
  const Row rows[] = {
      {0, FILE_CURRENT, 10, 0},  // 0
      {-3, FILE_END, 7, 0},
      {2, FILE_BEGIN, 2, 0},
      {-3, FILE_BEGIN, INVALID_SET_FILE_POINTER, ERROR_NEGATIVE_SEEK},
      {0, 7, INVALID_SET_FILE_POINTER, ERROR_INVALID_PARAMETER},
      {20, FILE_BEGIN, 20, 0},  // 5: beyond the end is allowed
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    SetLastError(kPoison);
    DWORD pos = SetFilePointer(h, rows[i].dist, nullptr, rows[i].method);
    EXPECT_EQ(pos, rows[i].result) << "row " << i;
    if (rows[i].error) {
      EXPECT_EQ(GetLastError(), rows[i].error) << "row " << i;
    }
  }
  LONG high = 0;
  EXPECT_EQ(SetFilePointer(h, 4, &high, FILE_BEGIN), 4u);
  EXPECT_EQ(high, 0);
  EXPECT_TRUE(SetEndOfFile(h));
  DWORD sizeHigh = kPoison;
  EXPECT_EQ(GetFileSize(h, &sizeHigh), 4u);
  EXPECT_EQ(sizeHigh, 0u);
  LARGE_INTEGER li;
  li.QuadPart = -1;
  EXPECT_TRUE(GetFileSizeEx(h, &li));
  EXPECT_EQ(li.QuadPart, 4);
  SetLastError(kPoison);
  EXPECT_FALSE(GetFileSizeEx(h, nullptr));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
  SetLastError(kPoison);
  EXPECT_EQ(GetFileSize((HANDLE)(ULONG_PTR)0x1230, nullptr), INVALID_FILE_SIZE);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);
  LARGE_INTEGER to, now;
  to.QuadPart = 2;
  EXPECT_TRUE(SetFilePointerEx(h, to, &now, FILE_BEGIN));
  EXPECT_EQ(now.QuadPart, 2);
  EXPECT_TRUE(FlushFileBuffers(h));
  CloseHandle(h);
  EXPECT_EQ(ReadHostFile(Host("t/p.bin")), "0123");

  HANDLE r = Open(u"C:\\t\\p.bin", GENERIC_READ, 0, OPEN_EXISTING);
  SetLastError(kPoison);
  EXPECT_FALSE(SetEndOfFile(r));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_ACCESS_DENIED);
  SetLastError(kPoison);
  EXPECT_FALSE(FlushFileBuffers(r));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_ACCESS_DENIED);
  CloseHandle(r);
}

// Large reads into fresh blocks (their pages are made resident before the read) and into
// blocks written before: every byte read lands where it belongs, and the buffer beyond what the
// file holds stays as it was.
TEST_F(FileTest, LargeReadsIntoFreshBlocks) {
  std::string bytes(300 * 1024, '\0');
  for (size_t i = 0; i < bytes.size(); i++) bytes[i] = (char)(i * 7 + i / 4096);
  WriteHostFile(Host("t/big.bin"), bytes);
  struct Row {
    DWORD start;   // file position before the read
    DWORD buffer;  // the block's size, also the bytes asked for
    DWORD got;     // bytes read
  };
  const Row rows[] = {
      {0, 300 * 1024, 300 * 1024},        // 0: the whole file
      {0, 512 * 1024, 300 * 1024},        // a block larger than the file
      {100 * 1024 + 3, 128 * 1024, 128 * 1024},  // from the middle, odd start
      {200 * 1024, 256 * 1024, 100 * 1024},       // runs into the end
      {300 * 1024 - 10, 64 * 1024, 10},   // ten bytes left
      {300 * 1024, 64 * 1024, 0},         // 5: at the end
      {400 * 1024, 64 * 1024, 0},         // beyond the end
  };
  const uintptr_t page = (uintptr_t)sysconf(_SC_PAGESIZE);
  HANDLE h = Open(u"C:\\t\\big.bin", GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  for (size_t i = 0; i < std::size(rows); i++) {
    for (bool fresh : {true, false}) {
      BYTE *block = (BYTE *)GlobalAlloc(GMEM_FIXED, rows[i].buffer);
      ASSERT_NE(block, nullptr) << "row " << i;
      if (!fresh) memset(block, 0xA5, rows[i].buffer);  // every page resident before the read
      // A fresh block gets a mark only in the pages wholly past the last one the read fills, so
      // that the pages it reads into are still fresh when it starts.
      BYTE *marked = (BYTE *)(((uintptr_t)block + rows[i].got + page - 1) & ~(page - 1));
      BYTE *blockEnd = block + rows[i].buffer;
      BYTE *markedEnd = (BYTE *)((uintptr_t)blockEnd & ~(page - 1));
      if (fresh && marked < markedEnd) memset(marked, 0x5A, markedEnd - marked);
      ASSERT_EQ(SetFilePointer(h, (LONG)rows[i].start, nullptr, FILE_BEGIN), rows[i].start) << "row " << i;
      DWORD got = kPoison;
      EXPECT_TRUE(ReadFile(h, block, rows[i].buffer, &got, nullptr)) << "row " << i;
      EXPECT_EQ(got, rows[i].got) << "row " << i;
      if (got == rows[i].got) {
        EXPECT_EQ(memcmp(block, bytes.data() + rows[i].start, got), 0) << "row " << i << (fresh ? " fresh" : "");
        DWORD tail = rows[i].buffer - got;
        if (!fresh) {
          EXPECT_EQ(std::count(block + got, block + got + tail, (BYTE)0xA5), (long)tail) << "row " << i;
        }
        if (fresh && marked < markedEnd) {
          EXPECT_EQ(std::count(marked, markedEnd, (BYTE)0x5A), markedEnd - marked) << "row " << i << " fresh";
        }
      }
      GlobalFree(block);
    }
  }
  CloseHandle(h);
}

TEST_F(FileTest, AppendOnlyWritesAtTheEnd) {
  WriteHostFile(Host("t/log.txt"), "one\n");
  HANDLE h = Open(u"C:\\t\\log.txt", FILE_APPEND_DATA, 0, OPEN_EXISTING, FILE_FLAG_WRITE_THROUGH);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  SetFilePointer(h, 0, nullptr, FILE_BEGIN);
  DWORD n;
  EXPECT_TRUE(WriteFile(h, "two\n", 4, &n, nullptr));
  CloseHandle(h);
  EXPECT_EQ(ReadHostFile(Host("t/log.txt")), "one\ntwo\n");
}

// ---- attributes ------------------------------------------------------------------------------

TEST_F(FileTest, AttributeRules) {
  WriteHostFile(Host("t/a.txt"), "x");
  struct Row {
    const char16_t *name;
    DWORD set;
    DWORD got;
  };
  const DWORD A = FILE_ATTRIBUTE_ARCHIVE, D = FILE_ATTRIBUTE_DIRECTORY;
  const Row rows[] = {
      {u"C:\\t\\a.txt", FILE_ATTRIBUTE_NORMAL, FILE_ATTRIBUTE_NORMAL},  // 0
      {u"C:\\t\\a.txt", FILE_ATTRIBUTE_READONLY, FILE_ATTRIBUTE_READONLY},
      {u"C:\\t\\a.txt", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | A, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | A},
      {u"C:\\t\\a.txt", FILE_ATTRIBUTE_NORMAL | A, A},
      {u"C:\\t\\a.txt", D, FILE_ATTRIBUTE_NORMAL},  // the folder bit cannot be set
      {u"C:\\t\\a.txt", 0, FILE_ATTRIBUTE_NORMAL},  // 5
      {u"C:\\t\\sub", FILE_ATTRIBUTE_HIDDEN, D | FILE_ATTRIBUTE_HIDDEN},
      {u"C:\\t\\sub", FILE_ATTRIBUTE_NORMAL, D},
      {u"C:\\t\\sub", FILE_ATTRIBUTE_READONLY, D | FILE_ATTRIBUTE_READONLY},
      {u"C:\\t\\sub", 0, D},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    SetLastError(kPoison);
    EXPECT_TRUE(SetFileAttributesW(rows[i].name, rows[i].set)) << "row " << i;
    EXPECT_EQ(GetFileAttributesW(rows[i].name), rows[i].got) << "row " << i;
    EXPECT_EQ(GetLastError(), kPoison) << "row " << i;
  }
  // Files placed by the host count as archive; the drive root as a system folder.
  WriteHostFile(Host("t/host.txt"), "x");
  EXPECT_EQ(GetFileAttributesW(u"C:\\t\\host.txt"), A);
  EXPECT_EQ(GetFileAttributesW(u"C:\\"), D | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);

  struct ErrRow {
    const char16_t *name;
    DWORD error;
  };
  const ErrRow errs[] = {
      {u"C:\\t\\none.txt", ERROR_FILE_NOT_FOUND},  // 0
      {u"C:\\t\\none\\a.txt", ERROR_PATH_NOT_FOUND},
      {u"C:\\t\\a.txt\\b", ERROR_PATH_NOT_FOUND},
      {nullptr, ERROR_PATH_NOT_FOUND},
      {u"", ERROR_PATH_NOT_FOUND},
      {u"C:\\t\\a?.txt", ERROR_INVALID_NAME},  // 5
  };
  for (size_t i = 0; i < std::size(errs); i++) {
    SetLastError(kPoison);
    EXPECT_EQ(GetFileAttributesW(errs[i].name), INVALID_FILE_ATTRIBUTES) << "row " << i;
    EXPECT_EQ(GetLastError(), errs[i].error) << "row " << i;
    SetLastError(kPoison);
    EXPECT_FALSE(SetFileAttributesW(errs[i].name, FILE_ATTRIBUTE_NORMAL)) << "row " << i;
    EXPECT_EQ(GetLastError(), errs[i].error) << "row " << i;
    WIN32_FILE_ATTRIBUTE_DATA d;
    SetLastError(kPoison);
    EXPECT_FALSE(GetFileAttributesExW(errs[i].name, GetFileExInfoStandard, &d)) << "row " << i;
    EXPECT_EQ(GetLastError(), errs[i].error) << "row " << i;
  }
}

TEST_F(FileTest, GetFileAttributesEx) {
  WriteHostFile(Host("t/e.txt"), "12345");
  WIN32_FILE_ATTRIBUTE_DATA d;
  memset(&d, 0x55, sizeof d);
  ASSERT_TRUE(GetFileAttributesExW(u"C:\\t\\e.txt", GetFileExInfoStandard, &d));
  EXPECT_EQ(d.dwFileAttributes, (DWORD)FILE_ATTRIBUTE_ARCHIVE);
  EXPECT_EQ(d.nFileSizeLow, 5u);
  EXPECT_EQ(d.nFileSizeHigh, 0u);
  EXPECT_NE(d.ftLastWriteTime.dwHighDateTime, 0x55555555u);
  SetLastError(kPoison);
  EXPECT_FALSE(GetFileAttributesExW(u"C:\\t\\e.txt", (GET_FILEEX_INFO_LEVELS)1, &d));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
  SetLastError(kPoison);
  EXPECT_FALSE(GetFileAttributesExW(u"C:\\t\\e.txt", GetFileExInfoStandard, nullptr));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_NOACCESS);
}

TEST_F(FileTest, ReadOnlyIsEnforced) {
  WriteHostFile(Host("t/ro.txt"), "old");
  WriteHostFile(Host("t/src.txt"), "new");
  ASSERT_TRUE(SetFileAttributesW(u"C:\\t\\ro.txt", FILE_ATTRIBUTE_READONLY));
  struct Row {
    const char *what;
    BOOL (*call)();
  };
  const Row rows[] = {
      {"open for writing", [] { return (BOOL)(Open(u"C:\\t\\ro.txt", GENERIC_WRITE, 0, OPEN_EXISTING) != INVALID_HANDLE_VALUE); }},
      {"truncate", [] { return (BOOL)(Open(u"C:\\t\\ro.txt", GENERIC_WRITE, 0, TRUNCATE_EXISTING) != INVALID_HANDLE_VALUE); }},
      {"delete", [] { return DeleteFileW(u"C:\\t\\ro.txt"); }},
      {"copy over", [] { return CopyFileW(u"C:\\t\\src.txt", u"C:\\t\\ro.txt", FALSE); }},
      {"move over", [] { return MoveFileExW(u"C:\\t\\src.txt", u"C:\\t\\ro.txt", MOVEFILE_REPLACE_EXISTING); }},
  };
  for (const Row &r : rows) {
    SetLastError(kPoison);
    EXPECT_FALSE(r.call()) << r.what;
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_ACCESS_DENIED) << r.what;
    EXPECT_EQ(ReadHostFile(Host("t/ro.txt")), "old") << r.what;
  }
  // The file itself may be renamed, keeping the attribute; cleared, it may be deleted.
  EXPECT_TRUE(MoveFileExW(u"C:\\t\\ro.txt", u"C:\\t\\ro2.txt", 0));
  EXPECT_EQ(GetFileAttributesW(u"C:\\t\\ro2.txt"), (DWORD)FILE_ATTRIBUTE_READONLY);
  EXPECT_TRUE(SetFileAttributesW(u"C:\\t\\ro2.txt", FILE_ATTRIBUTE_NORMAL));
  EXPECT_TRUE(DeleteFileW(u"C:\\t\\ro2.txt"));
}

// ---- times -----------------------------------------------------------------------------------

FILETIME Ft(int64_t v) { return FILETIME{(DWORD)(uint64_t)v, (DWORD)((uint64_t)v >> 32)}; }
int64_t Val(const FILETIME &f) { return (int64_t)(((uint64_t)f.dwHighDateTime << 32) | f.dwLowDateTime); }

TEST_F(FileTest, TimesFollowTheMachineClock) {
  const int64_t t0 = 133000000000000000LL;  // 2022
  FILETIME now = Ft(t0);
  ZeptClockSet(&now, TRUE);
  HANDLE h = Open(u"C:\\t\\time.txt", GENERIC_READ | GENERIC_WRITE, 0, CREATE_NEW);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  FILETIME c, a, w;
  ASSERT_TRUE(GetFileTime(h, &c, &a, &w));
  EXPECT_EQ(Val(c), t0);
  EXPECT_EQ(Val(w), t0);
  ZeptClockAdvance(5000);
  DWORD n;
  ASSERT_TRUE(WriteFile(h, "x", 1, &n, nullptr));
  ASSERT_TRUE(GetFileTime(h, &c, nullptr, &w));
  EXPECT_EQ(Val(c), t0);
  EXPECT_EQ(Val(w), t0 + 50000000);

  FILETIME setC = Ft(t0 - 1000000000), setW = Ft(t0 - 2000000000), zero = Ft(0);
  ASSERT_TRUE(SetFileTime(h, &setC, nullptr, &setW));
  ASSERT_TRUE(SetFileTime(h, &zero, &zero, &zero));  // zero leaves times alone
  ASSERT_TRUE(GetFileTime(h, &c, nullptr, &w));
  EXPECT_EQ(Val(c), Val(setC));
  EXPECT_EQ(Val(w), Val(setW));
  CloseHandle(h);
  WIN32_FILE_ATTRIBUTE_DATA d;
  ASSERT_TRUE(GetFileAttributesExW(u"C:\\t\\time.txt", GetFileExInfoStandard, &d));
  EXPECT_EQ(Val(d.ftCreationTime), Val(setC));
  EXPECT_EQ(Val(d.ftLastWriteTime), Val(setW));

  HANDLE r = Open(u"C:\\t\\time.txt", GENERIC_READ, 0, OPEN_EXISTING);
  SetLastError(kPoison);
  EXPECT_FALSE(SetFileTime(r, &setC, nullptr, nullptr));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_ACCESS_DENIED);
  CloseHandle(r);
  HANDLE none = Open(u"C:\\t\\time.txt", 0, 0, OPEN_EXISTING);
  SetLastError(kPoison);
  EXPECT_FALSE(GetFileTime(none, &c, nullptr, nullptr));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_ACCESS_DENIED);
  CloseHandle(none);
  SetLastError(kPoison);
  EXPECT_FALSE(GetFileTime((HANDLE)(ULONG_PTR)0x1230, &c, nullptr, nullptr));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);
}

TEST(CompareFileTime, Order) {
  struct Row {
    int64_t a, b;
    LONG result;
  };
  const Row rows[] = {
      {0, 0, 0},  // 0
      {1, 2, -1},
      {2, 1, 1},
      {0x100000000LL, 0xFFFFFFFFLL, 1},  // the high part counts first
      {0x7FFFFFFFFFFFFFFFLL, 0, 1},
      {(int64_t)0x8000000000000000ULL, 1, 1},  // 5: unsigned comparison
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    FILETIME a = Ft(rows[i].a), b = Ft(rows[i].b);
    EXPECT_EQ(CompareFileTime(&a, &b), rows[i].result) << "row " << i;
  }
}

// ---- copy, move, delete, folders -------------------------------------------------------------

TEST_F(FileTest, CopyFile) {
  WriteHostFile(Host("t/src.txt"), "source");
  WriteHostFile(Host("t/dst.txt"), "destination");
  ASSERT_TRUE(SetFileAttributesW(u"C:\\t\\src.txt", FILE_ATTRIBUTE_HIDDEN));
  struct Row {
    const char16_t *from, *to;
    BOOL failIfExists;
    DWORD error;
  };
  const Row rows[] = {
      {u"C:\\t\\src.txt", u"C:\\t\\dst.txt", TRUE, ERROR_FILE_EXISTS},  // 0
      {u"C:\\t\\none.txt", u"C:\\t\\x.txt", FALSE, ERROR_FILE_NOT_FOUND},
      {u"C:\\t\\src.txt", u"C:\\t\\none\\x.txt", FALSE, ERROR_PATH_NOT_FOUND},
      {u"C:\\t\\sub", u"C:\\t\\x.txt", FALSE, ERROR_ACCESS_DENIED},
      {u"C:\\t\\src.txt", u"C:\\t\\sub", FALSE, ERROR_ACCESS_DENIED},
      {u"C:\\t\\src.txt", u"C:\\T\\SRC.TXT", FALSE, ERROR_SHARING_VIOLATION},  // 5
      {nullptr, u"C:\\t\\x.txt", FALSE, ERROR_PATH_NOT_FOUND},
      {u"C:\\t\\src.txt", u"C:\\t\\new.txt", TRUE, 0},
      {u"C:\\t\\src.txt", u"C:\\t\\dst.txt", FALSE, 0},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    SetLastError(kPoison);
    BOOL ok = CopyFileW(rows[i].from, rows[i].to, rows[i].failIfExists);
    EXPECT_EQ(ok != FALSE, rows[i].error == 0) << "row " << i;
    EXPECT_EQ(GetLastError(), rows[i].error ? rows[i].error : kPoison) << "row " << i;
  }
  EXPECT_EQ(ReadHostFile(Host("t/new.txt")), "source");
  EXPECT_EQ(ReadHostFile(Host("t/dst.txt")), "source");
  EXPECT_EQ(GetFileAttributesW(u"C:\\t\\dst.txt"), (DWORD)(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
  WIN32_FILE_ATTRIBUTE_DATA s, d;
  ASSERT_TRUE(GetFileAttributesExW(u"C:\\t\\src.txt", GetFileExInfoStandard, &s));
  ASSERT_TRUE(GetFileAttributesExW(u"C:\\t\\new.txt", GetFileExInfoStandard, &d));
  EXPECT_EQ(Val(d.ftLastWriteTime), Val(s.ftLastWriteTime));
  EXPECT_EQ(HostList("t"), (std::vector<std::string>{"dst.txt", "new.txt", "src.txt", "sub"}));
}

TEST_F(FileTest, MoveFileEx) {
  WriteHostFile(Host("t/a.txt"), "a");
  WriteHostFile(Host("t/b.txt"), "b");
  struct Row {
    const char16_t *from, *to;
    DWORD flags;
    DWORD error;
  };
  const Row rows[] = {
      {u"C:\\t\\a.txt", u"C:\\t\\b.txt", 0, ERROR_ALREADY_EXISTS},  // 0
      {u"C:\\t\\none.txt", u"C:\\t\\x.txt", 0, ERROR_FILE_NOT_FOUND},
      {u"C:\\t\\a.txt", u"C:\\t\\none\\x.txt", 0, ERROR_PATH_NOT_FOUND},
      {u"C:\\t\\a.txt", u"C:\\t\\sub", MOVEFILE_REPLACE_EXISTING, ERROR_ACCESS_DENIED},
      {u"C:\\t\\a.txt", nullptr, 0, ERROR_INVALID_PARAMETER},
      {u"C:\\t\\a.txt", u"C:\\t\\x.txt", 0x80, ERROR_INVALID_PARAMETER},  // 5
      {u"C:\\t\\a.txt", u"C:\\t\\b.txt", MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH, 0},
      {u"C:\\t\\b.txt", u"C:\\t\\sub\\B.txt", 0, 0},
      {u"C:\\t\\sub\\b.txt", u"C:\\t\\sub\\Renamed.TXT", 0, 0},
      {u"C:\\t\\sub\\renamed.txt", u"C:\\t\\sub\\RENAMED.txt", 0, 0},  // a change of case
      {u"C:\\t\\sub", u"C:\\t\\folder", 0, 0},  // 10: folders move too
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    SetLastError(kPoison);
    BOOL ok = MoveFileExW(rows[i].from, rows[i].to, rows[i].flags);
    EXPECT_EQ(ok != FALSE, rows[i].error == 0) << "row " << i;
    EXPECT_EQ(GetLastError(), rows[i].error ? rows[i].error : kPoison) << "row " << i;
  }
  EXPECT_EQ(HostList("t"), (std::vector<std::string>{"folder"}));
  EXPECT_EQ(HostList("t/folder"), (std::vector<std::string>{"RENAMED.txt"}));
  EXPECT_EQ(ReadHostFile(Host("t/folder/RENAMED.txt")), "a");
}

TEST_F(FileTest, DeleteAndFolders) {
  WriteHostFile(Host("t/f.txt"), "x");
  struct Row {
    enum Op { Delete, MakeDir, RemoveDir } op;
    const char16_t *name;
    DWORD error;
  };
  const Row rows[] = {
      {Row::Delete, u"C:\\t\\sub", ERROR_ACCESS_DENIED},  // 0
      {Row::Delete, u"C:\\t\\none.txt", ERROR_FILE_NOT_FOUND},
      {Row::Delete, u"C:\\t\\none\\x.txt", ERROR_PATH_NOT_FOUND},
      {Row::MakeDir, u"C:\\t\\sub", ERROR_ALREADY_EXISTS},
      {Row::MakeDir, u"C:\\t\\f.txt", ERROR_ALREADY_EXISTS},
      {Row::MakeDir, u"C:\\t\\none\\x", ERROR_PATH_NOT_FOUND},  // 5
      {Row::MakeDir, u"C:\\", ERROR_ACCESS_DENIED},
      {Row::MakeDir, u"C:\\t\\new", 0},
      {Row::MakeDir, u"C:\\t\\new\\deeper", 0},
      {Row::RemoveDir, u"C:\\t\\new", ERROR_DIR_NOT_EMPTY},
      {Row::RemoveDir, u"C:\\t\\f.txt", ERROR_DIRECTORY},  // 10
      {Row::RemoveDir, u"C:\\t\\none", ERROR_FILE_NOT_FOUND},
      {Row::RemoveDir, u"C:\\T\\NEW\\DEEPER", 0},
      {Row::RemoveDir, u"C:\\t\\new", 0},
      {Row::Delete, u"C:\\t\\F.TXT", 0},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    SetLastError(kPoison);
    BOOL ok = r.op == Row::Delete ? DeleteFileW(r.name) : r.op == Row::MakeDir ? CreateDirectoryW(r.name, nullptr)
                                                                                : RemoveDirectoryW(r.name);
    EXPECT_EQ(ok != FALSE, r.error == 0) << "row " << i;
    EXPECT_EQ(GetLastError(), r.error ? r.error : kPoison) << "row " << i;
  }
  EXPECT_EQ(HostList("t"), (std::vector<std::string>{"sub"}));

  // A read-only folder, and the current folder, cannot be removed.
  ASSERT_TRUE(CreateDirectoryW(u"C:\\t\\keep", nullptr));
  ASSERT_TRUE(SetFileAttributesW(u"C:\\t\\keep", FILE_ATTRIBUTE_READONLY));
  SetLastError(kPoison);
  EXPECT_FALSE(RemoveDirectoryW(u"C:\\t\\keep"));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_ACCESS_DENIED);
  ASSERT_TRUE(SetCurrentDirectoryW(u"C:\\t\\sub"));
  SetLastError(kPoison);
  EXPECT_FALSE(RemoveDirectoryW(u"C:\\t\\sub"));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_SHARING_VIOLATION);
  ASSERT_TRUE(SetCurrentDirectoryW(u"C:\\"));
}

// ---- hard links ------------------------------------------------------------------------------

// The number of names GetFileInformationByHandle reports for a file (0 when it cannot be opened).
DWORD LinksOf(const char16_t *name) {
  HANDLE h = Open(name, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING);
  if (h == INVALID_HANDLE_VALUE) return 0;
  BY_HANDLE_FILE_INFORMATION info;
  memset(&info, 0xcc, sizeof info);
  DWORD n = GetFileInformationByHandle(h, &info) ? info.nNumberOfLinks : 0;
  CloseHandle(h);
  return n;
}

TEST_F(FileTest, CreateHardLinkRules) {
  WriteHostFile(Host("t/f.txt"), "data");
  WriteHostFile(Host("t/taken.txt"), "other");
  std::filesystem::create_directories(machine->root() + "/drive_d/d");
  struct Row {
    const char16_t *name;  // the new name
    const char16_t *existing;
    DWORD error;
  };
  const Row rows[] = {
      {u"C:\\t\\a.txt", u"C:\\t\\none.txt", ERROR_FILE_NOT_FOUND},  // 0
      {u"C:\\t\\a.txt", u"C:\\t\\none\\x.txt", ERROR_PATH_NOT_FOUND},
      {u"C:\\t\\a.txt", u"C:\\t\\sub", ERROR_ACCESS_DENIED},  // folders have no links
      {u"C:\\t\\taken.txt", u"C:\\t\\f.txt", ERROR_ALREADY_EXISTS},
      {u"C:\\t\\sub", u"C:\\t\\f.txt", ERROR_ALREADY_EXISTS},
      {u"C:\\t\\none\\a.txt", u"C:\\t\\f.txt", ERROR_PATH_NOT_FOUND},  // 5
      {u"D:\\d\\a.txt", u"C:\\t\\f.txt", ERROR_NOT_SAME_DEVICE},
      {nullptr, u"C:\\t\\f.txt", ERROR_PATH_NOT_FOUND},
      {u"C:\\t\\a.txt", nullptr, ERROR_PATH_NOT_FOUND},
      {u"C:\\t\\nul", u"C:\\t\\f.txt", ERROR_INVALID_NAME},
      {u"C:\\t\\sub\\a.txt", u"C:\\T\\F.TXT", 0},  // 10
      {u"C:\\t\\b.txt", u"C:\\t\\sub\\a.txt", 0},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    SetLastError(kPoison);
    EXPECT_EQ(CreateHardLinkW(r.name, r.existing, nullptr) != FALSE, r.error == 0) << "row " << i;
    EXPECT_EQ(GetLastError(), r.error ? r.error : kPoison) << "row " << i;
  }
  // Three names of one file: a write through one is read through the others; deleting one
  // name leaves the others.
  EXPECT_EQ(LinksOf(u"C:\\t\\f.txt"), 3u);
  EXPECT_EQ(LinksOf(u"C:\\t\\taken.txt"), 1u);
  HANDLE h = Open(u"C:\\t\\b.txt", GENERIC_WRITE, 0, TRUNCATE_EXISTING);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  DWORD put = 0;
  ASSERT_TRUE(WriteFile(h, "new", 3, &put, nullptr));
  CloseHandle(h);
  EXPECT_EQ(ReadHostFile(Host("t/f.txt")), "new");
  ASSERT_TRUE(DeleteFileW(u"C:\\t\\f.txt"));
  EXPECT_EQ(ReadHostFile(Host("t/sub/a.txt")), "new");
  EXPECT_EQ(LinksOf(u"C:\\t\\b.txt"), 2u);
  EXPECT_EQ(ReadHostFile(Host("t/taken.txt")), "other");

  SetLastError(kPoison);
  EXPECT_FALSE(GetFileInformationByHandle(INVALID_HANDLE_VALUE, nullptr));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);
}

// Any user may give a file a second name in a folder they may write, but the file keeps its
// own security there: another user's private file stays private, also one the host placed
// without a descriptor of its own (it takes its folder's), and the new folder's rights do not
// reach it.
TEST_F(FileTest, HardLinkKeepsTheFilesSecurity) {
  ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
  ASSERT_TRUE(ZeptUserAdd("bob", FALSE));
  ASSERT_TRUE(ZeptProcessSetUser("alice", 2));
  HANDLE h = Open(u"C:\\Users\\alice\\private.txt", GENERIC_WRITE, 0, CREATE_NEW);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  DWORD put = 0;
  ASSERT_TRUE(WriteFile(h, "alice", 5, &put, nullptr));
  CloseHandle(h);
  WriteHostFile(Host("Users/alice/placed.txt"), "placed");
  ASSERT_TRUE(ZeptProcessSetUser("bob", 3));
  struct Row {
    const char16_t *existing;
    const char16_t *name;
    DWORD access;
  };
  const Row rows[] = {
      {u"C:\\Users\\alice\\private.txt", u"C:\\t\\planted.txt", GENERIC_READ},  // 0
      {u"C:\\Users\\alice\\private.txt", u"C:\\t\\planted.txt", GENERIC_WRITE},
      {u"C:\\Users\\alice\\private.txt", u"C:\\t\\planted.txt", DELETE},
      {u"C:\\Users\\alice\\placed.txt", u"C:\\t\\placed.txt", GENERIC_READ},
      {u"C:\\Users\\alice\\placed.txt", u"C:\\t\\placed.txt", GENERIC_WRITE},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    // C:\t takes its access from the open folders above it: bob may add a name there.
    if (GetFileAttributesW(r.name) == INVALID_FILE_ATTRIBUTES) {
      ASSERT_TRUE(CreateHardLinkW(r.name, r.existing, nullptr)) << "row " << i << " " << GetLastError();
    }
    SetLastError(kPoison);
    EXPECT_EQ(Open(r.name, r.access, 0, OPEN_EXISTING), INVALID_HANDLE_VALUE) << "row " << i;
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_ACCESS_DENIED) << "row " << i;
  }
  ZeptProcessSetUser("Administrator", 1);
  EXPECT_EQ(ReadHostFile(Host("Users/alice/private.txt")), "alice");
  EXPECT_EQ(ReadHostFile(Host("Users/alice/placed.txt")), "placed");
}

// ---- the machine's boundary ------------------------------------------------------------------

TEST_F(FileTest, SymbolicLinksAreNeverFollowed) {
  std::string outside = machine->root() + "/outside.txt";
  WriteHostFile(outside, "secret");
  std::filesystem::create_directories(machine->root() + "/outdir");
  WriteHostFile(machine->root() + "/outdir/x.txt", "secret");
  ASSERT_EQ(symlink(outside.c_str(), Host("t/link.txt").c_str()), 0);
  ASSERT_EQ(symlink((machine->root() + "/outdir").c_str(), Host("t/linkdir").c_str()), 0);
  const char16_t *names[] = {u"C:\\t\\link.txt", u"C:\\t\\LINK.TXT", u"C:\\t\\linkdir\\x.txt", u"C:\\t\\linkdir"};
  for (size_t i = 0; i < std::size(names); i++) {
    SetLastError(kPoison);
    EXPECT_EQ(Open(names[i], GENERIC_READ, 0, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS), INVALID_HANDLE_VALUE) << i;
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_ACCESS_DENIED) << i;
    EXPECT_EQ(GetFileAttributesW(names[i]), INVALID_FILE_ATTRIBUTES) << i;
    EXPECT_FALSE(CopyFileW(names[i], u"C:\\t\\copy.txt", FALSE)) << i;
    EXPECT_FALSE(CreateDirectoryW((std::u16string(names[i]) + u"\\new").c_str(), nullptr)) << i;
  }
  EXPECT_FALSE(Open(u"C:\\t\\link.txt", GENERIC_WRITE, 0, CREATE_ALWAYS) != INVALID_HANDLE_VALUE);
  EXPECT_EQ(ReadHostFile(outside), "secret");
  EXPECT_FALSE(HostFileExists(machine->root() + "/outdir/new"));
}

// ---- reserved device names -------------------------------------------------------------------

enum class Dev { kNone, kNul, kOther };

// Names Windows reserves for devices, in any case, with an extension, trailing dots and blanks;
// and ordinary names close to them.
struct DeviceRow {
  const char16_t *path;
  Dev kind;
};
const DeviceRow kDeviceRows[] = {
    {u"C:\\t\\nul", Dev::kNul},  // 0
    {u"C:\\t\\NUL", Dev::kNul},
    {u"C:\\t\\Nul.txt", Dev::kNul},
    {u"C:\\t\\nul.tar.gz", Dev::kNul},
    {u"C:\\t\\nul. . ", Dev::kNul},
    {u"C:\\t\\nul .txt", Dev::kNul},  // 5
    {u"C:\\t\\nul:", Dev::kNul},
    {u"nul", Dev::kNul},
    {u"C:\\nosuch\\nul", Dev::kNul},
    {u"C:\\t\\con", Dev::kOther},
    {u"C:\\t\\CON.ini", Dev::kOther},  // 10
    {u"C:\\t\\prn", Dev::kOther},
    {u"C:\\t\\aux.log", Dev::kOther},
    {u"C:\\t\\com1", Dev::kOther},
    {u"C:\\t\\COM9.txt", Dev::kOther},
    {u"C:\\t\\lpt1", Dev::kOther},  // 15
    {u"C:\\t\\Lpt9.", Dev::kOther},
    {u"C:\\t\\com10", Dev::kNone},
    {u"C:\\t\\nulx", Dev::kNone},
    {u"C:\\t\\xnul.txt", Dev::kNone},
    {u"C:\\t\\con1.txt", Dev::kNone},  // 20
    {u"C:\\t\\console", Dev::kNone},
    {u"C:\\t\\lpt", Dev::kNone},
    {u"C:\\t\\_aux", Dev::kNone},
};

TEST_F(FileTest, DeviceNamesAreNeverFilesOrFolders) {
  const std::vector<std::string> before = HostList("t");
  const std::vector<std::string> systemBefore = HostList("Windows/System32");
  for (size_t i = 0; i < std::size(kDeviceRows); i++) {
    const DeviceRow &r = kDeviceRows[i];
    SetLastError(kPoison);
    BOOL made = CreateDirectoryW(r.path, nullptr);
    EXPECT_EQ(made != FALSE, r.kind == Dev::kNone) << "row " << i;
    EXPECT_EQ(GetLastError(), r.kind == Dev::kNone ? kPoison : (DWORD)ERROR_INVALID_NAME) << "row " << i;
    if (made) {
      EXPECT_TRUE(RemoveDirectoryW(r.path)) << "row " << i;
    }

    SetLastError(kPoison);
    HANDLE h = Open(r.path, GENERIC_READ | GENERIC_WRITE, 0, CREATE_ALWAYS);
    EXPECT_EQ(h != INVALID_HANDLE_VALUE, r.kind != Dev::kOther) << "row " << i;
    EXPECT_EQ(GetLastError(), r.kind == Dev::kOther ? (DWORD)ERROR_FILE_NOT_FOUND : 0u) << "row " << i;
    if (h != INVALID_HANDLE_VALUE) {
      CloseHandle(h);
    }
    if (r.kind == Dev::kNone) {
      EXPECT_TRUE(DeleteFileW(r.path)) << "row " << i;
    }

    SetLastError(kPoison);  // an ordinary name was deleted above
    EXPECT_EQ(GetFileAttributesW(r.path), INVALID_FILE_ATTRIBUTES) << "row " << i;
    EXPECT_EQ(GetLastError(), r.kind == Dev::kNone ? (DWORD)ERROR_FILE_NOT_FOUND : (DWORD)ERROR_INVALID_NAME) << "row " << i;
  }
  EXPECT_EQ(HostList("t"), before);
  EXPECT_EQ(HostList("Windows/System32"), systemBefore);
  EXPECT_FALSE(HostFileExists(Host("nosuch")));
}

TEST_F(FileTest, NulIsTheNullDevice) {
  // Any disposition opens it, share modes do not apply, and the folder need not exist.
  HANDLE h = Open(u"C:\\t\\nul", GENERIC_READ | GENERIC_WRITE, 0, CREATE_NEW);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  HANDLE h2 = Open(u"C:\\nosuch\\NUL.txt", GENERIC_WRITE, 0, OPEN_EXISTING);
  ASSERT_NE(h2, INVALID_HANDLE_VALUE);
  HANDLE ro = Open(u"nul", GENERIC_READ, FILE_SHARE_READ, TRUNCATE_EXISTING);
  ASSERT_EQ(ro, INVALID_HANDLE_VALUE) << "truncating needs write access, as for a file";
  ro = Open(u"nul", GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
  ASSERT_NE(ro, INVALID_HANDLE_VALUE);

  struct Row {
    HANDLE h;
    DWORD toWrite;  // 0: read instead
    BOOL ok;
    DWORD moved;
    DWORD error;
  };
  const Row rows[] = {
      {h, 5, TRUE, 5, kPoison},  // 0: writes are taken and discarded
      {h, 0, TRUE, 0, kPoison},  // reads find the end at once
      {h2, 3, TRUE, 3, kPoison},
      {ro, 3, FALSE, 0, ERROR_ACCESS_DENIED},
      {ro, 0, TRUE, 0, kPoison},
      {h2, 0, FALSE, 0, ERROR_ACCESS_DENIED},  // 5
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    char buf[8] = "pattern";
    DWORD moved = 77;
    SetLastError(kPoison);
    BOOL ok = r.toWrite ? WriteFile(r.h, "hello", r.toWrite, &moved, nullptr) : ReadFile(r.h, buf, sizeof buf, &moved, nullptr);
    EXPECT_EQ(ok, r.ok) << "row " << i;
    EXPECT_EQ(moved, r.moved) << "row " << i;
    EXPECT_EQ(GetLastError(), r.error) << "row " << i;
    EXPECT_STREQ(buf, "pattern") << "row " << i;
  }
  LARGE_INTEGER size{}, at{}, to{};
  size.QuadPart = 99;
  to.QuadPart = 10;
  EXPECT_TRUE(GetFileSizeEx(h, &size));
  EXPECT_EQ(size.QuadPart, 0);
  EXPECT_TRUE(SetFilePointerEx(h, to, &at, FILE_BEGIN));
  EXPECT_EQ(at.QuadPart, 0);
  EXPECT_TRUE(FlushFileBuffers(h));
  SetLastError(kPoison);
  EXPECT_FALSE(SetEndOfFile(h));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_FUNCTION);
  FILETIME ft;
  SetLastError(kPoison);
  EXPECT_FALSE(GetFileTime(h, &ft, nullptr, nullptr));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_FUNCTION);
  SetLastError(kPoison);
  EXPECT_EQ(CreateFileMappingW(ro, nullptr, PAGE_READONLY, 0, 0, nullptr), nullptr);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_FUNCTION);
  for (HANDLE x : {h, h2, ro}) EXPECT_TRUE(CloseHandle(x));
  EXPECT_EQ(HostList("t"), (std::vector<std::string>{"sub"}));
}

TEST_F(FileTest, DeviceNamesInCopyMoveDeleteAndFolders) {
  WriteHostFile(Host("t/a.txt"), "a");
  // Placed by the host: the stand-in never uses it, as Windows could not have made it.
  std::filesystem::create_directories(Host("t/aux/inner"));
  enum Call { kCopy, kMove, kDelete, kRemoveDir, kCreateFile, kMakeDir, kSetAttrs, kSetCurrent };
  struct Row {
    Call call;
    const char16_t *a, *b;
    DWORD error;  // 0: succeeds
  };
  const Row rows[] = {
      {kCopy, u"C:\\t\\a.txt", u"C:\\t\\nul", 0},  // 0: the copy is discarded
      {kCopy, u"C:\\t\\nul.dat", u"C:\\t\\empty.txt", 0},
      {kCopy, u"C:\\t\\a.txt", u"C:\\t\\com1.txt", ERROR_FILE_NOT_FOUND},
      {kCopy, u"C:\\t\\con", u"C:\\t\\b.txt", ERROR_FILE_NOT_FOUND},
      {kCopy, u"C:\\t\\none.txt", u"C:\\t\\nul", ERROR_FILE_NOT_FOUND},
      {kMove, u"C:\\t\\a.txt", u"C:\\t\\nul", ERROR_INVALID_NAME},  // 5
      {kMove, u"C:\\t\\a.txt", u"C:\\t\\PRN.txt", ERROR_INVALID_NAME},
      {kMove, u"C:\\t\\aux", u"C:\\t\\x", ERROR_INVALID_NAME},
      {kDelete, u"C:\\t\\nul", nullptr, ERROR_INVALID_NAME},
      {kRemoveDir, u"C:\\t\\aux", nullptr, ERROR_INVALID_NAME},
      {kCreateFile, u"C:\\t\\aux\\x.txt", nullptr, ERROR_PATH_NOT_FOUND},  // 10
      {kCreateFile, u"C:\\t\\con\\x.txt", nullptr, ERROR_PATH_NOT_FOUND},
      {kMakeDir, u"C:\\t\\nul\\sub", nullptr, ERROR_PATH_NOT_FOUND},
      {kMakeDir, u"C:\\t\\aux\\inner\\deeper", nullptr, ERROR_PATH_NOT_FOUND},
      {kSetAttrs, u"C:\\t\\lpt2", nullptr, ERROR_INVALID_NAME},
      {kSetCurrent, u"C:\\t\\aux", nullptr, ERROR_INVALID_NAME},  // 15
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    SetLastError(kPoison);
    BOOL ok = FALSE;
    switch (r.call) {
      case kCopy: ok = CopyFileW(r.a, r.b, FALSE); break;
      case kMove: ok = MoveFileExW(r.a, r.b, MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED); break;
      case kDelete: ok = DeleteFileW(r.a); break;
      case kRemoveDir: ok = RemoveDirectoryW(r.a); break;
      case kCreateFile: {
        HANDLE h = Open(r.a, GENERIC_WRITE, 0, CREATE_ALWAYS);
        ok = h != INVALID_HANDLE_VALUE;
        if (ok) CloseHandle(h);
        break;
      }
      case kMakeDir: ok = CreateDirectoryW(r.a, nullptr); break;
      case kSetAttrs: ok = SetFileAttributesW(r.a, FILE_ATTRIBUTE_HIDDEN); break;
      case kSetCurrent: ok = SetCurrentDirectoryW(r.a); break;
    }
    EXPECT_EQ(ok != FALSE, r.error == 0) << "row " << i;
    EXPECT_EQ(GetLastError(), r.error ? r.error : kPoison) << "row " << i;
  }
  EXPECT_EQ(ReadHostFile(Host("t/a.txt")), "a");
  EXPECT_EQ(ReadHostFile(Host("t/empty.txt")), "");
  EXPECT_EQ(HostList("t"), (std::vector<std::string>{"a.txt", "aux", "empty.txt", "sub"}));
  EXPECT_EQ(HostList("t/aux"), (std::vector<std::string>{"inner"}));
}

// ---- failed writes leave the old file whole --------------------------------------------------

TEST_F(FileTest, FailedReplaceKeepsTheOldFile) {
  std::string big(200000, 'n');
  WriteHostFile(Host("t/new.txt"), big);
  struct Row {
    const char *call;
    int nth;
    int err;
    DWORD error;
  };
  const Row rows[] = {
      {"write", 1, ENOSPC, ERROR_DISK_FULL},  // 0
      {"open", 1, EACCES, ERROR_ACCESS_DENIED},
      {"fsync", 1, EIO, ERROR_GEN_FAILURE},
      {"rename", 1, EIO, ERROR_GEN_FAILURE},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    WriteHostFile(Host("t/sub/old.txt"), "old contents");
    ASSERT_TRUE(SetFileAttributesW(u"C:\\t\\sub\\old.txt", FILE_ATTRIBUTE_HIDDEN)) << "row " << i;
    ZeptFaultReset();
    ASSERT_TRUE(ZeptFaultInject(rows[i].call, rows[i].nth, rows[i].err)) << "row " << i;
    SetLastError(kPoison);
    EXPECT_FALSE(CopyFileW(u"C:\\t\\new.txt", u"C:\\t\\sub\\old.txt", FALSE)) << "row " << i;
    EXPECT_EQ(GetLastError(), rows[i].error) << "row " << i;
    ZeptFaultReset();
    EXPECT_EQ(ReadHostFile(Host("t/sub/old.txt")), "old contents") << "row " << i;
    EXPECT_EQ(GetFileAttributesW(u"C:\\t\\sub\\old.txt"), (DWORD)FILE_ATTRIBUTE_HIDDEN) << "row " << i;
    EXPECT_EQ(HostList("t/sub"), (std::vector<std::string>{"old.txt"})) << "row " << i;
  }
  // Without faults the replacement keeps the destination's own facts but takes the source's
  // attributes.
  EXPECT_TRUE(CopyFileW(u"C:\\t\\new.txt", u"C:\\t\\sub\\old.txt", FALSE));
  EXPECT_EQ(ReadHostFile(Host("t/sub/old.txt")), big);
  EXPECT_EQ(HostList("t/sub"), (std::vector<std::string>{"old.txt"}));
}

}  // namespace

}  // namespace test_file
