// Read-only file mappings.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include <windows.h>
#include "tests/support/machine_fixture.h"

namespace test_mapping {

namespace {

const DWORD kPoison = 0xdeadbeef;

class MappingTest : public zepttest::MachineTest {
 protected:
  // Rewrites m.bin on the host side, then opens it through the emulated API; the caller closes the
  // handle. Sharing read and write lets the tests open the same file a second time while this
  // handle lives.
  HANDLE OpenFile(const std::string &contents, DWORD access = GENERIC_READ) {
    zepttest::WriteHostFile(machine->root() + "/drive_c/m.bin", contents);
    return CreateFileW(u"C:\\m.bin", access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  }
};

TEST_F(MappingTest, CreateRules) {
  // The length is no multiple of 65536, so the size rows test the exact byte count: 70000 fits,
  // while 70001 fails because a read-only mapping cannot grow the file.
  std::string data(70000, 'z');
  HANDLE f = OpenFile(data);
  ASSERT_NE(f, INVALID_HANDLE_VALUE);
  // This handle can write but not read, and even a read-only mapping needs read access to the
  // file.
  HANDLE w = CreateFileW(u"C:\\m.bin", FILE_WRITE_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  // CreateFileW opens a directory only with FILE_FLAG_BACKUP_SEMANTICS.
  HANDLE dir = CreateFileW(u"C:\\Windows", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  ASSERT_NE(w, INVALID_HANDLE_VALUE);
  ASSERT_NE(dir, INVALID_HANDLE_VALUE);
  struct Row {
    HANDLE file;
    DWORD protect;
    DWORD sizeLow;
    const char16_t *name;
    DWORD error;  // 0: made
  };
  const Row rows[] = {
      {f, PAGE_READONLY, 0, nullptr, 0},  // 0
      {f, PAGE_READONLY, 100, nullptr, 0},
      {f, PAGE_READONLY, 70000, nullptr, 0},
      {f, PAGE_READONLY, 70001, nullptr, ERROR_NOT_ENOUGH_MEMORY},
      {f, 0x99, 0, nullptr, ERROR_INVALID_PARAMETER},
      {w, PAGE_READONLY, 0, nullptr, ERROR_ACCESS_DENIED},  // 5
      {dir, PAGE_READONLY, 0, nullptr, ERROR_ACCESS_DENIED},
      {(HANDLE)(ULONG_PTR)0x1230, PAGE_READONLY, 0, nullptr, ERROR_INVALID_HANDLE},
      {f, PAGE_READONLY, 0, u"Local\\name", ERROR_NOT_SUPPORTED},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    SetLastError(kPoison);
    HANDLE m = CreateFileMappingW(rows[i].file, nullptr, rows[i].protect, 0, rows[i].sizeLow, rows[i].name);
    EXPECT_EQ(m != nullptr, rows[i].error == 0) << "row " << i;
    // Unlike most calls, a successful one must set the last error to 0 rather than leave kPoison,
    // since callers read it to tell a new mapping from ERROR_ALREADY_EXISTS.
    EXPECT_EQ(GetLastError(), rows[i].error) << "row " << i;
    if (m) CloseHandle(m);
  }
  CloseHandle(w);
  CloseHandle(dir);
  CloseHandle(f);

  // Size 0 means the whole file, and an empty file gives a section nothing to cover.
  HANDLE empty = OpenFile("");
  SetLastError(kPoison);
  EXPECT_EQ(CreateFileMappingW(empty, nullptr, PAGE_READONLY, 0, 0, nullptr), nullptr);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_FILE_INVALID);
  CloseHandle(empty);
}

TEST_F(MappingTest, ViewsOutliveTheirHandles) {
  // Three full 64 KB steps plus a 10-byte tail: the view at 3 * 65536 has just those 10 bytes,
  // which is also all that the memcmp below reads.
  std::string data(3 * 65536 + 10, 'a');
  // 65536 is no multiple of 26, so the letters shift from one step to the next: offset 0 starts
  // with 'a', 65536 with 'q' and 3 * 65536 with 'w'. A view mapped at the wrong step fails the
  // compare.
  for (size_t i = 0; i < data.size(); i++) data[i] = (char)('a' + i % 26);
  HANDLE f = OpenFile(data);
  HANDLE m = CreateFileMappingW(f, nullptr, PAGE_READONLY, 0, 0, nullptr);
  ASSERT_NE(m, nullptr);
  struct Row {
    DWORD access;
    DWORD offset;
    SIZE_T len;
    DWORD error;  // 0: mapped
  };
  // Offsets must be multiples of 65536, so 100 is refused. 4 * 65536 is aligned but lies past the
  // section's end at 196618, and data.size() + 1 asks for one byte too many.
  const Row rows[] = {
      {FILE_MAP_READ, 0, 0, 0},  // 0
      {FILE_MAP_READ, 65536, 100, 0},
      {FILE_MAP_READ, 3 * 65536, 0, 0},
      {FILE_MAP_READ, 100, 10, 1132},  // ERROR_MAPPED_ALIGNMENT
      {FILE_MAP_READ, 4 * 65536, 0, ERROR_ACCESS_DENIED},
      {FILE_MAP_READ, 0, data.size() + 1, ERROR_ACCESS_DENIED},  // 5
      {FILE_MAP_WRITE, 0, 0, ERROR_ACCESS_DENIED},
      {0x40, 0, 0, ERROR_INVALID_PARAMETER},
  };
  // Holds successful views in row order, so views[0] is the one of the whole file; the checks
  // after the loop rely on that.
  std::vector<const void *> views;
  for (size_t i = 0; i < std::size(rows); i++) {
    SetLastError(kPoison);
    const char *p = (const char *)MapViewOfFile(m, rows[i].access, 0, rows[i].offset, rows[i].len);
    EXPECT_EQ(p != nullptr, rows[i].error == 0) << "row " << i;
    if (!p) {
      EXPECT_EQ(GetLastError(), rows[i].error) << "row " << i;
      continue;
    }
    EXPECT_EQ(memcmp(p, data.data() + rows[i].offset, 10), 0) << "row " << i;
    views.push_back(p);
  }
  SetLastError(kPoison);
  EXPECT_EQ(MapViewOfFile((HANDLE)(ULONG_PTR)0x1230, FILE_MAP_READ, 0, 0, 0), nullptr);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);

  // Closing the handles keeps the views readable; the file stays held for sharing.
  CloseHandle(m);
  CloseHandle(f);
  EXPECT_EQ(((const char *)views[0])[data.size() - 1], data.back());
  SetLastError(kPoison);
  // Share mode 0 asks for the file alone, which fails while the views still hold the first open.
  EXPECT_EQ(CreateFileW(u"C:\\m.bin", GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_SHARING_VIOLATION);
  for (const void *v : views) EXPECT_TRUE(UnmapViewOfFile(v));
  SetLastError(kPoison);
  // The address was released in the loop above, so a second unmap finds no view there.
  EXPECT_FALSE(UnmapViewOfFile(views[0]));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_ADDRESS);
  // The same exclusive open now succeeds, which shows that the views alone were holding the file.
  HANDLE again = CreateFileW(u"C:\\m.bin", GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  EXPECT_NE(again, INVALID_HANDLE_VALUE);
  CloseHandle(again);
}

// A file with a section cannot be cut below the section's size, by any handle of the process:
// the views would then reach past the end of the file.
TEST_F(MappingTest, SectionBlocksTruncation) {
  std::string data(2 * 65536, 'q');
  HANDLE f = OpenFile(data, GENERIC_READ | GENERIC_WRITE);
  ASSERT_NE(f, INVALID_HANDLE_VALUE);
  // The section covers 65636 bytes of a 131072-byte file, so the limit for cutting is seen to be
  // the section's size and not the file's.
  HANDLE m = CreateFileMappingW(f, nullptr, PAGE_READONLY, 0, 65536 + 100, nullptr);
  ASSERT_NE(m, nullptr);
  // Length 0 maps from the offset to the section's end, here 100 bytes, so view[99] is the last
  // valid one.
  const char *view = (const char *)MapViewOfFile(m, FILE_MAP_READ, 0, 65536, 0);
  ASSERT_NE(view, nullptr);
  CloseHandle(m);  // the view keeps the section

  struct Row {
    LONG moveTo;         // SetEndOfFile at this position of f; -1: a second open below
    DWORD disposition;   // of the second open
    DWORD error;         // 0: allowed
  };
  // Order matters: the refused rows must leave the length alone, row 5 then cuts the file to 65636
  // bytes and row 6 grows it to 196608.
  const Row rows[] = {
      {0, 0, ERROR_USER_MAPPED_FILE},  // 0
      {65536 + 99, 0, ERROR_USER_MAPPED_FILE},
      {-1, TRUNCATE_EXISTING, ERROR_USER_MAPPED_FILE},
      {-1, CREATE_ALWAYS, ERROR_USER_MAPPED_FILE},
      {-1, OPEN_EXISTING, 0},
      {65536 + 100, 0, 0},  // 5: not below the section
      {3 * 65536, 0, 0},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    SetLastError(kPoison);
    if (rows[i].moveTo >= 0) {
      ASSERT_NE(SetFilePointer(f, rows[i].moveTo, nullptr, FILE_BEGIN), INVALID_SET_FILE_POINTER) << "row " << i;
      EXPECT_EQ(SetEndOfFile(f) != FALSE, rows[i].error == 0) << "row " << i;
      if (rows[i].error) {
        EXPECT_EQ(GetLastError(), rows[i].error) << "row " << i;
      }
    } else {
      HANDLE h = CreateFileW(u"C:\\m.bin", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                             rows[i].disposition, 0, nullptr);
      EXPECT_EQ(h != INVALID_HANDLE_VALUE, rows[i].error == 0) << "row " << i;
      if (rows[i].error) {
        EXPECT_EQ(GetLastError(), rows[i].error) << "row " << i;
      }
      if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    }
    // This byte is at file offset 65635, the very one that row 1 would cut off.
    EXPECT_EQ(view[99], 'q') << "row " << i;  // still backed by the file
  }
  // The mapping handle is already closed, so this view is the section's last reference.
  EXPECT_TRUE(UnmapViewOfFile(view));
  // Without a section the file may be cut again.
  ASSERT_NE(SetFilePointer(f, 10, nullptr, FILE_BEGIN), INVALID_SET_FILE_POINTER);
  EXPECT_TRUE(SetEndOfFile(f));
  CloseHandle(f);
}

}  // namespace

}  // namespace test_mapping
