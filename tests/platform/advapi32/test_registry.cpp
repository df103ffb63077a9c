// Registry conformance: values of every type, the size protocol of queries and enumerations,
// keys without regard to case, deleted keys and handles, and the access of a user who is not an
// administrator.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <windows.h>
#include <winreg.h>
#include "tests/support/child.h"
#include "tests/support/machine_fixture.h"
#include "zeptsim/users.h"

namespace test_registry {

namespace {

// Checks the registry calls against a fresh test machine: values and their types, the size
// protocol, names without case, deletion, enumeration, and the rights of an administrator and an
// ordinary user. Most tests create keys through Create and Set, then run a table of calls and
// compare result codes, reported sizes and buffer contents. As switches the process user in the
// middle of a test, and handles opened afterwards carry that user's rights. The last part opens a
// key, changes its path here or in a child process, and opens it again, so that anything
// remembered from the first opening has to be given up.
constexpr DWORD kPoison = 0xdeadbeef;
// Fills buffers before a call, so that bytes the call should have left alone can be recognised.
constexpr BYTE kPattern = 0xa5;

// The length is explicit, so zero bytes inside the data are kept and compared.
std::string Bytes(const void *p, size_t n) { return std::string((const char *)p, n); }
// Gives the raw UTF-16 bytes, two for each unit. "LogFile" makes 16 bytes with its terminator and
// 14 without.
std::string Wide(const std::u16string &s, bool terminator = true) {
  return Bytes(s.c_str(), (s.size() + (terminator ? 1 : 0)) * 2);
}

class RegistryTest : public zepttest::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    // Alice is not an administrator; the access tests switch to her. Adding her needs the
    // administrator, who is the user at this point.
    ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
  }
  void TearDown() override {
    // A test may end while acting as alice, and the next SetUp could not add a user as her.
    ZeptProcessSetUser("Administrator", 1);
    MachineTest::TearDown();
  }
  // Returns nothing because an ASSERT macro needs a void function. A failure leaves this helper,
  // not the test that called it.
  static void As(const char *user) { ASSERT_TRUE(ZeptProcessSetUser(user, 1)) << user; }

  HKEY Create(HKEY root, const char16_t *path, REGSAM sam = KEY_ALL_ACCESS) {
    // Stays null when the creation fails, which is reported without stopping the test. The caller
    // owns the handle and closes it.
    HKEY k = nullptr;
    EXPECT_EQ(RegCreateKeyExW(root, path, 0, nullptr, 0, sam, nullptr, &k, nullptr), ERROR_SUCCESS)
        << zepttest::Narrow(path);
    return k;
  }
  void Set(HKEY k, const char16_t *name, DWORD type, const std::string &data) {
    // The size is taken from the string as it is, so the caller decides whether a text value
    // carries its terminator.
    EXPECT_EQ(RegSetValueExW(k, name, 0, type, (const BYTE *)data.data(), (DWORD)data.size()), ERROR_SUCCESS);
  }
};

TEST_F(RegistryTest, ValuesOfEveryTypeRoundTrip) {
  struct Row {
    const char16_t *name;
    DWORD type;
    std::string data;
  };
  const DWORD one = 1, big = 0x89abcdef;
  // Values must come back byte for byte. The unterminated text stays 22 bytes long with no
  // terminator added, the list has 12 bytes including its closing zeros, and the expandable text
  // keeps its percent signs. An empty name stands for the key's default value.
  const Row rows[] = {
      {u"Text", REG_SZ, Wide(u"C:\\Windows\\temp\\PrintLog")},  // 0
      {u"Empty text", REG_SZ, Wide(u"")},
      {u"Unterminated", REG_SZ, Wide(u"zeptout.DLL", false)},
      {u"One", REG_DWORD, Bytes(&one, 4)},
      {u"Big", REG_DWORD, Bytes(&big, 4)},
      {u"Blob", REG_BINARY, std::string("\x00\x01\xff\x7f", 4)},  // 5
      {u"No bytes", REG_BINARY, std::string()},
      {u"List", REG_MULTI_SZ, Wide(std::u16string(u"a\0bc\0", 5))},
      {u"", REG_SZ, Wide(u"default value")},
      {u"Expand", REG_EXPAND_SZ, Wide(u"%SYSTEMROOT%")},
  };
  HKEY k = Create(HKEY_LOCAL_MACHINE, u"SOFTWARE\\ZeptTest\\Values");
  // All values are written before the first is read, so one that overwrote another would be
  // noticed.
  for (size_t i = 0; i < std::size(rows); i++) Set(k, rows[i].name, rows[i].type, rows[i].data);
  for (size_t i = 0; i < std::size(rows); i++) {
    BYTE buf[64];
    memset(buf, kPattern, sizeof buf);
    DWORD type = kPoison, size = sizeof buf;
    ASSERT_EQ(RegQueryValueExW(k, rows[i].name, nullptr, &type, buf, &size), ERROR_SUCCESS) << "row " << i;
    EXPECT_EQ(type, rows[i].type) << "row " << i;
    ASSERT_EQ(size, rows[i].data.size()) << "row " << i;
    EXPECT_EQ(Bytes(buf, size), rows[i].data) << "row " << i;
    // The longest value, the path, takes 50 bytes, so there is a pattern byte left in the 64-byte
    // buffer after every row.
    EXPECT_EQ(buf[size], kPattern) << "row " << i << ": written past the value";
  }
  // Setting again replaces type and data.
  Set(k, u"one", REG_SZ, Wide(u"x"));
  DWORD type = 0, size = 0;
  // The value was first made as "One" and replaced as "one". The new text also takes 4 bytes, like
  // the DWORD before it, so the type is what proves the change.
  EXPECT_EQ(RegQueryValueExW(k, u"ONE", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, (DWORD)REG_SZ);
  EXPECT_EQ(size, 4u);
  RegCloseKey(k);
}

TEST_F(RegistryTest, QueryValueSizeLadder) {
  HKEY k = Create(HKEY_LOCAL_MACHINE, u"SOFTWARE\\ZeptTest");
  const std::string value = Wide(u"LogFile");  // 16 bytes
  Set(k, u"Name", REG_SZ, value);
  const DWORD n = (DWORD)value.size();
  struct Row {
    HKEY key;          // null: the test key
    bool buffer;       // pass a buffer
    bool sizePointer;  // pass the size pointer
    DWORD size;        // size passed in
    LONG result;
    DWORD sizeOut;     // size reported (kPoison: untouched)
    bool filled;
  };
  const HKEY bad = (HKEY)(ULONG_PTR)0x7ff0;
  // With n = 16, no buffer asks for the size, and 0 or 15 bytes are too few: the call then fails
  // but still reports 16. A buffer without a size pointer is an error, whereas leaving out both is
  // a plain test for existence. An invalid handle leaves the size as passed in.
  const Row rows[] = {
      {nullptr, false, true, 0, ERROR_SUCCESS, n, false},  // 0: size only
      {nullptr, true, true, 0, ERROR_MORE_DATA, n, false},
      {nullptr, true, true, n - 1, ERROR_MORE_DATA, n, false},
      {nullptr, true, true, n, ERROR_SUCCESS, n, true},
      {nullptr, true, true, n + 1, ERROR_SUCCESS, n, true},
      {nullptr, true, false, 0, ERROR_INVALID_PARAMETER, kPoison, false},  // 5
      {nullptr, false, false, 0, ERROR_SUCCESS, kPoison, false},
      {bad, true, true, n, ERROR_INVALID_HANDLE, n, false},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    BYTE buf[64];
    memset(buf, kPattern, sizeof buf);
    DWORD size = r.sizePointer ? r.size : kPoison;
    DWORD type = kPoison;
    SetLastError(kPoison);
    LONG rc = RegQueryValueExW(r.key ? r.key : k, u"Name", nullptr, &type, r.buffer ? buf : nullptr,
                               r.sizePointer ? &size : nullptr);
    EXPECT_EQ(rc, r.result) << "row " << i;
    EXPECT_EQ(GetLastError(), kPoison) << "row " << i << ": the registry leaves the last error alone";
    if (r.sizePointer) {
      EXPECT_EQ(size, r.sizeOut) << "row " << i;
    }
    // The type is reported along with the size even when the buffer was too small.
    if (r.result == ERROR_SUCCESS || r.result == ERROR_MORE_DATA) {
      EXPECT_EQ(type, (DWORD)REG_SZ) << "row " << i;
    }
    // For rows that are not filled this shows that the complete value did not reach the buffer.
    EXPECT_EQ(Bytes(buf, n) == value, r.filled) << "row " << i;
    if (r.filled) {
      // Row 4 offers 17 bytes, and the seventeenth must keep its pattern.
      EXPECT_EQ(buf[n], kPattern) << "row " << i;
    }
  }
  DWORD size = 8;
  EXPECT_EQ(RegQueryValueExW(k, u"Missing", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
  DWORD reserved = 0;
  // The reserved parameter must be null; a pointer to a zero is refused too.
  EXPECT_EQ(RegQueryValueExW(k, u"Name", &reserved, nullptr, nullptr, &size), ERROR_INVALID_PARAMETER);
  RegCloseKey(k);
}

TEST_F(RegistryTest, KeysAndValueNamesIgnoreCaseAndKeepTheirSpelling) {
  HKEY k = Create(HKEY_LOCAL_MACHINE, u"Software\\ZORVA\\ZeptDrv");
  Set(k, u"_ZEPTDirectory", REG_SZ, Wide(u"D:\\data"));
  RegCloseKey(k);
  // The second spelling ends in a backslash, which is accepted when opening a key.
  const char16_t *spellings[] = {u"SOFTWARE\\zorva\\zeptdrv", u"software\\ZORVA\\ZEPTDRV\\", u"SoftWare\\Zorva\\ZeptDrv"};
  for (size_t i = 0; i < std::size(spellings); i++) {
    HKEY h = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, spellings[i], 0, KEY_READ, &h), ERROR_SUCCESS) << "row " << i;
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueExW(h, u"_zeptdirectory", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS) << "row " << i;
    // Seven characters and the terminator, two bytes each.
    EXPECT_EQ(size, 16u) << "row " << i;
    RegCloseKey(h);
  }
  // Enumeration reports the names as first created.
  HKEY sw = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Zorva", 0, KEY_READ, &sw), ERROR_SUCCESS);
  WCHAR name[32];
  // The count goes in as room including the terminator and comes back as the length without it,
  // hence 32 in and 8 out for "ZeptDrv" plus its missing eighth unit's place is not counted.
  DWORD cch = 32;
  ASSERT_EQ(RegEnumKeyExW(sw, 0, name, &cch, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_EQ(std::u16string(name, cch), u"ZeptDrv");
  cch = 32;
  DWORD vcch = 32;
  HKEY drv = nullptr;
  ASSERT_EQ(RegOpenKeyW(sw, u"zeptdrv", &drv), ERROR_SUCCESS);
  ASSERT_EQ(RegEnumValueW(drv, 0, name, &vcch, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
  // The length was reported by the call, so the comparison covers exactly the name.
  EXPECT_EQ(std::u16string(name, vcch), u"_ZEPTDirectory");
  RegCloseKey(drv);
  RegCloseKey(sw);
}

TEST_F(RegistryTest, CreateReportsDispositionAndMakesIntermediateKeys) {
  HKEY k = nullptr;
  DWORD disp = kPoison;
  ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\A\\B\\C", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, &disp),
            ERROR_SUCCESS);
  // A, B and C are all missing before this call, and one call makes the three of them.
  EXPECT_EQ(disp, (DWORD)REG_CREATED_NEW_KEY);
  RegCloseKey(k);
  ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, u"software\\a\\b\\c", 0, nullptr, 0, KEY_READ, nullptr, &k, &disp),
            ERROR_SUCCESS);
  // The lower-case path must lead to the same key instead of making a second one.
  EXPECT_EQ(disp, (DWORD)REG_OPENED_EXISTING_KEY);
  RegCloseKey(k);
  // B was never named as a target, so opening it proves that the key in between is a real one.
  ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\A\\B", 0, KEY_READ, &k), ERROR_SUCCESS);
  RegCloseKey(k);
}

TEST_F(RegistryTest, BadPathsAndHandles) {
  struct Row {
    HKEY root;
    const char16_t *path;
    LONG result;
  };
  const HKEY bad = (HKEY)(ULONG_PTR)0x7ff0;
  // A missing key and a malformed path give different errors: a leading or doubled backslash is
  // ERROR_BAD_PATHNAME, not a key that was not found.
  const Row rows[] = {
      {HKEY_LOCAL_MACHINE, u"SOFTWARE\\Missing", ERROR_FILE_NOT_FOUND},  // 0
      {HKEY_LOCAL_MACHINE, u"\\SOFTWARE", ERROR_BAD_PATHNAME},
      {HKEY_LOCAL_MACHINE, u"SOFTWARE\\\\Classes", ERROR_BAD_PATHNAME},
      {bad, u"SOFTWARE", ERROR_INVALID_HANDLE},
      {nullptr, u"SOFTWARE", ERROR_INVALID_HANDLE},
      {HKEY_LOCAL_MACHINE, u"SOFTWARE\\Classes", ERROR_SUCCESS},  // 5
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    // Starts as a non-null value, so the check below proves that a failed open writes null.
    HKEY k = (HKEY)(ULONG_PTR)kPoison;
    EXPECT_EQ(RegOpenKeyExW(rows[i].root, rows[i].path, 0, KEY_READ, &k), rows[i].result) << "row " << i;
    if (rows[i].result == ERROR_SUCCESS)
      RegCloseKey(k);
    else
      EXPECT_EQ(k, nullptr) << "row " << i;
  }
  EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE", 0, KEY_READ, nullptr), ERROR_INVALID_PARAMETER);
  // A closed handle stays invalid; predefined keys close without effect.
  HKEY k = Create(HKEY_LOCAL_MACHINE, u"SOFTWARE\\ZeptTest");
  EXPECT_EQ(RegCloseKey(k), ERROR_SUCCESS);
  // The number of a closed handle must not be accepted again, neither for closing nor for a query.
  EXPECT_EQ(RegCloseKey(k), ERROR_INVALID_HANDLE);
  DWORD size = 0;
  EXPECT_EQ(RegQueryValueExW(k, u"x", nullptr, nullptr, nullptr, &size), ERROR_INVALID_HANDLE);
  EXPECT_EQ(RegCloseKey(HKEY_LOCAL_MACHINE), ERROR_SUCCESS);
  // Closing the predefined key returned success, and it still has to work as a root afterwards.
  EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE", 0, KEY_READ, &k), ERROR_SUCCESS);
  RegCloseKey(k);
  // RegOpenKeyW without a subkey gives back the handle it was passed.
  HKEY same = nullptr;
  EXPECT_EQ(RegOpenKeyW(HKEY_LOCAL_MACHINE, nullptr, &same), ERROR_SUCCESS);
  EXPECT_EQ(same, HKEY_LOCAL_MACHINE);
}

TEST_F(RegistryTest, DeleteKeysAndValues) {
  HKEY parent = Create(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Del");
  // The child is made relative to the open parent handle, not by its full path.
  HKEY child = Create(parent, u"Child");
  Set(child, u"v", REG_DWORD, std::string(4, '\1'));
  EXPECT_EQ(RegDeleteKeyW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Del"), ERROR_ACCESS_DENIED) << "a key with subkeys stays";
  // Deleting ignores case as well, since the value was set as "v".
  EXPECT_EQ(RegDeleteValueW(child, u"V"), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteValueW(child, u"V"), ERROR_FILE_NOT_FOUND);
  // Gives the key a value again, to show that values, unlike subkeys, do not prevent its deletion.
  Set(child, u"w", REG_DWORD, std::string(4, '\2'));
  HKEY sub = nullptr;
  // The same missing path is opened twice and once more after the key is deleted. The answer must
  // then change to ERROR_KEY_DELETED, so a remembered "not found" must not be given out.
  EXPECT_EQ(RegOpenKeyExW(child, u"x\\y", 0, KEY_READ, &sub), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegOpenKeyExW(child, u"x\\y", 0, KEY_READ, &sub), ERROR_FILE_NOT_FOUND);
  // The deletion succeeds although a handle to the key is still open.
  EXPECT_EQ(RegDeleteKeyW(parent, u"CHILD"), ERROR_SUCCESS);
  // The open handle of the deleted key reports it.
  DWORD size = 0;
  EXPECT_EQ(RegQueryValueExW(child, u"w", nullptr, nullptr, nullptr, &size), ERROR_KEY_DELETED);
  EXPECT_EQ(RegSetValueExW(child, u"w", 0, REG_SZ, (const BYTE *)u"", 2), ERROR_KEY_DELETED);
  EXPECT_EQ(RegOpenKeyExW(child, u"x", 0, KEY_READ, &sub), ERROR_KEY_DELETED);
  EXPECT_EQ(RegOpenKeyExW(child, u"x\\y", 0, KEY_READ, &sub), ERROR_KEY_DELETED);
  EXPECT_EQ(RegDeleteKeyW(parent, u"Child"), ERROR_FILE_NOT_FOUND);
  // A handle to a deleted key still has to be closed, and closing it succeeds.
  EXPECT_EQ(RegCloseKey(child), ERROR_SUCCESS);
  // A re-created key does not bring the old values back.
  child = Create(parent, u"Child");
  EXPECT_EQ(RegQueryValueExW(child, u"w", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
  RegCloseKey(child);
  RegCloseKey(parent);
  // SOFTWARE has subkeys here, so it cannot be deleted even by the administrator.
  EXPECT_EQ(RegDeleteKeyW(HKEY_LOCAL_MACHINE, u"SOFTWARE"), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegDeleteKeyW(HKEY_LOCAL_MACHINE, nullptr), ERROR_INVALID_PARAMETER);
}

TEST_F(RegistryTest, EnumKeysInNameOrder) {
  HKEY k = Create(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Enum");
  // Created out of order on purpose, so that enumeration by creation would start with "beta" and
  // fail.
  const char16_t *names[] = {u"beta", u"Alpha", u"gamma-long-name"};
  // Create returns an open handle, which is closed at once; the keys remain.
  for (const char16_t *n : names) RegCloseKey(Create(k, n));
  struct Row {
    DWORD index;
    DWORD cch;
    LONG result;
    const char16_t *name;
    DWORD cchOut;
  };
  // On success the count becomes the length without the terminator, and on failure it keeps the
  // value passed in. "Alpha" needs room for 6 units: 6 succeeds and reports 5, while 5 fails.
  const Row rows[] = {
      {0, 32, ERROR_SUCCESS, u"Alpha", 5},  // 0
      {1, 32, ERROR_SUCCESS, u"beta", 4},
      {2, 32, ERROR_SUCCESS, u"gamma-long-name", 15},
      {3, 32, ERROR_NO_MORE_ITEMS, nullptr, 32},
      {0, 6, ERROR_SUCCESS, u"Alpha", 5},
      {0, 5, ERROR_MORE_DATA, nullptr, 5},  // 5: no room for the terminator
      {2, 1, ERROR_MORE_DATA, nullptr, 1},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    WCHAR buf[32];
    memset(buf, kPattern, sizeof buf);
    DWORD cch = rows[i].cch;
    FILETIME ft = {};
    EXPECT_EQ(RegEnumKeyExW(k, rows[i].index, buf, &cch, nullptr, nullptr, nullptr, &ft), rows[i].result) << "row " << i;
    EXPECT_EQ(cch, rows[i].cchOut) << "row " << i;
    if (rows[i].name) {
      EXPECT_EQ(std::u16string(buf), rows[i].name) << "row " << i;
      // The time of the last write has to be filled in; any real date has a non-zero high part.
      EXPECT_NE(ft.dwHighDateTime, 0u) << "row " << i;
    }
  }
  DWORD cch = 32;
  // The name buffer is required, unlike the class and time parameters, which the other calls leave
  // null.
  EXPECT_EQ(RegEnumKeyExW(k, 0, nullptr, &cch, nullptr, nullptr, nullptr, nullptr), ERROR_INVALID_PARAMETER);
  RegCloseKey(k);
}

TEST_F(RegistryTest, EnumValuesInOrderOfCreation) {
  HKEY k = Create(HKEY_LOCAL_MACHINE, u"SOFTWARE\\EnumValues");
  // "Zeta" comes first by creation and last by name, so the two orders can be told apart.
  Set(k, u"Zeta", REG_DWORD, std::string(4, '\1'));
  Set(k, u"alpha", REG_SZ, Wide(u"abc"));
  Set(k, u"zeta", REG_DWORD, std::string(4, '\2'));  // replaces, keeps its place
  struct Row {
    DWORD index;
    DWORD cchName;
    bool data;
    DWORD cbData;
    LONG result;
    const char16_t *name;
    DWORD cbOut;
  };
  // Name and data have separate limits. With 7 bytes for 8 bytes of data the call reports
  // ERROR_MORE_DATA but still delivers the name and the needed size. With 5 units for "alpha" and
  // its terminator the name does not fit, and the data size stays at 16.
  const Row rows[] = {
      {0, 16, true, 16, ERROR_SUCCESS, u"Zeta", 4},  // 0
      {1, 16, true, 16, ERROR_SUCCESS, u"alpha", 8},
      {1, 16, false, 0, ERROR_SUCCESS, u"alpha", 8},
      {1, 16, true, 7, ERROR_MORE_DATA, u"alpha", 8},
      {1, 5, true, 16, ERROR_MORE_DATA, nullptr, 16},
      {2, 16, true, 16, ERROR_NO_MORE_ITEMS, nullptr, 16},  // 5
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    WCHAR name[16];
    BYTE data[16];
    memset(data, kPattern, sizeof data);
    DWORD cch = rows[i].cchName, cb = rows[i].cbData, type = kPoison;
    EXPECT_EQ(RegEnumValueW(k, rows[i].index, name, &cch, nullptr, &type, rows[i].data ? data : nullptr, &cb),
              rows[i].result)
        << "row " << i;
    EXPECT_EQ(cb, rows[i].cbOut) << "row " << i;
    // This includes row 3, where the call fails and the name is valid all the same.
    if (rows[i].name) {
      EXPECT_EQ(std::u16string(name, cch), rows[i].name) << "row " << i;
    }
  }
  RegCloseKey(k);
}

TEST_F(RegistryTest, CurrentUserIsTheUsersOwnHive) {
  HKEY k = Create(HKEY_CURRENT_USER, u"Software\\ZORVA\\PrintLog");
  // The explicit length is needed because the data contains zero bytes, at which a plain string
  // would end.
  Set(k, u"MaxLogFileSize", REG_DWORD, std::string("\x40\0\0\0", 4));
  RegCloseKey(k);
  ZEPT_USER_INFO users[4];
  DWORD n = ZeptUserList(users, 4);
  ASSERT_NE(n, (DWORD)-1);
  std::string adminSid;
  // The list returns the full number of users even when it is cut, so the loop is also limited to
  // the size of the array.
  for (DWORD i = 0; i < n && i < 4; i++)
    if (std::string(users[i].name) == "Administrator") adminSid = users[i].sid;
  ASSERT_FALSE(adminSid.empty());
  // The current user's hive is the key below HKEY_USERS named by the user's SID, so the same key
  // is opened here by its second path.
  std::u16string path(adminSid.begin(), adminSid.end());
  path += u"\\Software\\ZORVA\\PrintLog";
  ASSERT_EQ(RegOpenKeyExW(HKEY_USERS, path.c_str(), 0, KEY_READ, &k), ERROR_SUCCESS);
  DWORD size = 0;
  EXPECT_EQ(RegQueryValueExW(k, u"MaxLogFileSize", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
  RegCloseKey(k);
  // Another user sees an empty hive of their own.
  As("alice");
  // The same path led to a key for the administrator a moment ago, so the current-user root must
  // follow the process user.
  EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\ZORVA\\PrintLog", 0, KEY_READ, &k), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryTest, AccessOfAUserWhoIsNotAnAdministrator) {
  HKEY k = Create(HKEY_LOCAL_MACHINE, u"SOFTWARE\\ZORVA\\ZeptDrv");
  Set(k, u"v", REG_DWORD, std::string(4, '\1'));
  RegCloseKey(k);
  ZEPT_USER_INFO users[4];
  DWORD n = ZeptUserList(users, 4);
  std::u16string adminHive;
  // The SID is copied now, while the process is still the administrator, and stays in a string
  // that outlives the table pointing to it.
  for (DWORD i = 0; i < n && i < 4; i++)
    if (std::string(users[i].name) == "Administrator") adminHive.assign(users[i].sid, users[i].sid + strlen(users[i].sid));
  RegCloseKey(Create(HKEY_CURRENT_USER, u"Software"));  // the administrator's hive exists
  As("alice");
  struct Row {
    HKEY root;
    const char16_t *path;
    REGSAM sam;
    LONG result;
  };
  // An ordinary user may read a machine key, but any request containing a write or delete right is
  // refused as a whole. The user's own hive gives full access, the administrator's hive not even
  // reading, and the root above both can be opened.
  const Row rows[] = {
      {HKEY_LOCAL_MACHINE, u"SOFTWARE\\ZORVA\\ZeptDrv", KEY_READ, ERROR_SUCCESS},  // 0
      {HKEY_LOCAL_MACHINE, u"SOFTWARE\\ZORVA\\ZeptDrv", KEY_QUERY_VALUE, ERROR_SUCCESS},
      {HKEY_LOCAL_MACHINE, u"SOFTWARE\\ZORVA\\ZeptDrv", KEY_SET_VALUE, ERROR_ACCESS_DENIED},
      {HKEY_LOCAL_MACHINE, u"SOFTWARE\\ZORVA\\ZeptDrv", KEY_WRITE, ERROR_ACCESS_DENIED},
      {HKEY_LOCAL_MACHINE, u"SOFTWARE\\ZORVA\\ZeptDrv", KEY_ALL_ACCESS, ERROR_ACCESS_DENIED},
      {HKEY_LOCAL_MACHINE, u"SOFTWARE\\ZORVA\\ZeptDrv", GENERIC_WRITE, ERROR_ACCESS_DENIED},  // 5
      {HKEY_LOCAL_MACHINE, u"SOFTWARE\\ZORVA\\ZeptDrv", DELETE, ERROR_ACCESS_DENIED},
      {HKEY_LOCAL_MACHINE, u"SOFTWARE\\ZORVA\\ZeptDrv", GENERIC_READ, ERROR_SUCCESS},
      {HKEY_LOCAL_MACHINE, u"SOFTWARE\\ZORVA\\ZeptDrv", MAXIMUM_ALLOWED, ERROR_SUCCESS},
      {HKEY_CURRENT_USER, u"", KEY_ALL_ACCESS, ERROR_SUCCESS},
      {HKEY_USERS, adminHive.c_str(), KEY_READ, ERROR_ACCESS_DENIED},  // 10
      {HKEY_USERS, u"", KEY_READ, ERROR_SUCCESS},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    HKEY h = nullptr;
    EXPECT_EQ(RegOpenKeyExW(rows[i].root, rows[i].path, 0, rows[i].sam, &h), rows[i].result) << "row " << i;
    // A refused open leaves the handle null, so there is nothing to close.
    if (h) RegCloseKey(h);
  }
  // A handle holds only what it was granted: MAXIMUM_ALLOWED on a machine key reads only.
  ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\ZORVA\\ZeptDrv", 0, MAXIMUM_ALLOWED, &k), ERROR_SUCCESS);
  DWORD size = 0;
  EXPECT_EQ(RegQueryValueExW(k, u"v", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
  const DWORD two = 2;
  // The open succeeded, so it is the rights kept with the handle that refuse this write.
  EXPECT_EQ(RegSetValueExW(k, u"v", 0, REG_DWORD, (const BYTE *)&two, 4), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegDeleteValueW(k, u"v"), ERROR_ACCESS_DENIED);
  RegCloseKey(k);
  // A predefined root is never opened explicitly, yet the user's rights still apply to it.
  EXPECT_EQ(RegSetValueExW(HKEY_LOCAL_MACHINE, u"v", 0, REG_DWORD, (const BYTE *)&two, 4), ERROR_ACCESS_DENIED);
  HKEY made = nullptr;
  EXPECT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\ZORVA\\New", 0, nullptr, 0, KEY_READ, nullptr, &made, nullptr),
            ERROR_ACCESS_DENIED);
  // The key has no subkeys, so this refusal comes from the missing right and not from the rule
  // that protects parents.
  EXPECT_EQ(RegDeleteKeyW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\ZORVA\\ZeptDrv"), ERROR_ACCESS_DENIED);
  // The user's own hive is theirs.
  HKEY mine = Create(HKEY_CURRENT_USER, u"Software\\ZORVA\\PrintLog");
  Set(mine, u"MaxLogFileSize", REG_DWORD, std::string(4, '\x40'));
  RegCloseKey(mine);
  // Deleting right after closing also shows that alice may remove keys from her hive, not just
  // write values.
  EXPECT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, u"Software\\ZORVA\\PrintLog"), ERROR_SUCCESS);
  // Back as the administrator, the machine key is unchanged.
  As("Administrator");
  ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\ZORVA\\ZeptDrv", 0, KEY_READ, &k), ERROR_SUCCESS);
  DWORD v = 0;
  size = 4;
  EXPECT_EQ(RegQueryValueExW(k, u"v", nullptr, nullptr, (BYTE *)&v, &size), ERROR_SUCCESS);
  // The value was written as four bytes of 1, which read as one DWORD give this number.
  EXPECT_EQ(v, 0x01010101u);
  RegCloseKey(k);
}

TEST_F(RegistryTest, AdministratorHandleOpenedForReadingCannotWrite) {
  // The key is created even though the handle asks for reading only; the limit applies to later
  // use of the handle.
  HKEY k = Create(HKEY_LOCAL_MACHINE, u"SOFTWARE\\ZeptTest", KEY_READ);
  const DWORD one = 1;
  EXPECT_EQ(RegSetValueExW(k, u"v", 0, REG_DWORD, (const BYTE *)&one, 4), ERROR_ACCESS_DENIED);
  WCHAR name[8];
  DWORD cch = 8;
  // Reading is allowed, and since the key has no subkeys the enumeration ends at once instead of
  // being denied.
  EXPECT_EQ(RegEnumKeyExW(k, 0, name, &cch, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
  RegCloseKey(k);
  // The opposite case: this handle may set values but not read them, not even their size.
  ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\ZeptTest", 0, KEY_SET_VALUE, &k), ERROR_SUCCESS);
  EXPECT_EQ(RegSetValueExW(k, u"v", 0, REG_DWORD, (const BYTE *)&one, 4), ERROR_SUCCESS);
  DWORD size = 0;
  EXPECT_EQ(RegQueryValueExW(k, u"v", nullptr, nullptr, nullptr, &size), ERROR_ACCESS_DENIED);
  // Null data with a length of 4 is an invalid memory access, reported apart from a missing right.
  EXPECT_EQ(RegSetValueExW(k, u"w", 0, REG_BINARY, nullptr, 4), ERROR_NOACCESS);
  RegCloseKey(k);
}

}  // namespace

// ---- keys changed after they were opened ----------------------------------------------------

namespace {

// Key "a\b" below HKLM\SOFTWARE\<base> with the DWORD value "v" = `value`.
bool MakeWalkKey(const std::u16string &base, DWORD value) {
  // One call makes the missing keys on the path, and an existing value is overwritten.
  HKEY k = nullptr;
  if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, (u"SOFTWARE\\" + base + u"\\a\\b").c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                      nullptr, &k, nullptr) != ERROR_SUCCESS)
    return false;
  LSTATUS e = RegSetValueExW(k, u"v", 0, REG_DWORD, (const BYTE *)&value, sizeof value);
  RegCloseKey(k);
  return e == ERROR_SUCCESS;
}

// One change of the keys made by MakeWalkKey; true when it was made.
bool ChangeWalkKey(const std::string &action, const std::u16string &base) {
  // The values 2, 3 and 4 each belong to one action, so the value read afterwards tells which key
  // was found.
  const std::u16string a = u"SOFTWARE\\" + base + u"\\a";
  if (action == "none") return true;
  if (action == "create") return MakeWalkKey(base, 4);
  if (action == "delete") return RegDeleteKeyW(HKEY_LOCAL_MACHINE, (a + u"\\b").c_str()) == ERROR_SUCCESS;
  if (action == "recreate")
    return RegDeleteKeyW(HKEY_LOCAL_MACHINE, (a + u"\\b").c_str()) == ERROR_SUCCESS && MakeWalkKey(base, 2);
  // The inner key goes first, because a key with subkeys cannot be deleted. Both are then made
  // again.
  if (action == "recreate-parent")
    return RegDeleteKeyW(HKEY_LOCAL_MACHINE, (a + u"\\b").c_str()) == ERROR_SUCCESS &&
           RegDeleteKeyW(HKEY_LOCAL_MACHINE, a.c_str()) == ERROR_SUCCESS && MakeWalkKey(base, 3);
  // An unknown action counts as a failure, so a misspelt table entry cannot pass as "none".
  return false;
}

// Opens "a\b" below `base` and reads "v": 0 and the value, or the error.
DWORD ReadWalkKey(const std::u16string &base, DWORD &value) {
  // Cleared first, so an error leaves 0, the value the table expects for missing keys.
  value = 0;
  HKEY k = nullptr;
  // The path is spelled in capitals while the keys were made in lower case, so the lookup has to
  // ignore case.
  LSTATUS e = RegOpenKeyExW(HKEY_LOCAL_MACHINE, (u"SOFTWARE\\" + base + u"\\A\\B").c_str(), 0, KEY_READ, &k);
  if (e) return (DWORD)e;
  DWORD size = sizeof value;
  e = RegQueryValueExW(k, u"v", nullptr, nullptr, (BYTE *)&value, &size);
  RegCloseKey(k);
  return (DWORD)e;
}

// One case of the walk test: the keys present before, the change, and what the next opening must
// give.
struct WalkRow {
  const char *action;
  DWORD error;  // of the open after the change
  DWORD value;  // then read
  int start = 2;  // keys of the path "a\b" made before (2: both, with "v" 1)
};
// Rows without a start value begin with both keys. Rows 5 and 6 create the same path, once with
// neither key present and once with "a" alone, so a missing key is remembered at different depths.
constexpr WalkRow kWalkRows[] = {
    {"none", 0, 1},
    {"delete", ERROR_FILE_NOT_FOUND, 0},
    {"recreate", 0, 2},
    {"recreate-parent", 0, 3},
    {"none", ERROR_FILE_NOT_FOUND, 0, 0},
    // 5: keys missing before
    {"create", 0, 4, 0},
    {"create", 0, 4, 1},
    {"none", ERROR_FILE_NOT_FOUND, 0, 1},
};

}  // namespace

// args: action, base key name (ASCII).
ZEPT_CHILD(RegistryWalkChange) {
  // The exit code 0 reports that the change was made; the parent stops the test on any other.
  return ChangeWalkKey(args[0], std::u16string(args[1].begin(), args[1].end())) ? 0 : 10;
}

namespace {

// A key opened before is found anew after a change of the keys on its path, made here or by
// another process: a deleted key is gone, a key made again is the new one, and a key missing
// before is found once made.
TEST_F(RegistryTest, OpensFindTheKeysAsTheyAreNow) {
  // The whole table runs twice: first with the change made in this process, then in a child.
  for (bool child : {false, true}) {
    for (size_t i = 0; i < std::size(kWalkRows); i++) {
      const WalkRow &r = kWalkRows[i];
      // Every case gets a key of its own, such as "Walk2" and "Walk2c", so nothing remembered from
      // one case can affect another.
      const std::string baseText = "Walk" + std::to_string(i) + (child ? "c" : "");
      const std::u16string base(baseText.begin(), baseText.end());
      const DWORD before = r.start == 2 ? 0 : ERROR_FILE_NOT_FOUND;
      if (r.start > 0) {
        ASSERT_TRUE(MakeWalkKey(base, 1)) << "row " << i;
      }
      if (r.start == 1) {
        // Leaves "a" in place without "b", the starting state of one key.
        ASSERT_EQ(ERROR_SUCCESS, RegDeleteKeyW(HKEY_LOCAL_MACHINE, (u"SOFTWARE\\" + base + u"\\a\\b").c_str()));
      }
      DWORD value = 0;
      // Opened twice before the change, so that the second opening can use what the first left
      // behind, whether a key found or a key missing.
      ASSERT_EQ(before, ReadWalkKey(base, value)) << "row " << i;
      ASSERT_EQ(before, ReadWalkKey(base, value)) << "row " << i;
      if (child)
        ASSERT_EQ(0, zepttest::RunChild("RegistryWalkChange", {r.action, baseText})) << "row " << i;
      else
        ASSERT_TRUE(ChangeWalkKey(r.action, base)) << "row " << i;
      // This opening must see the change at once, with no delay and no notice from the process
      // that made it.
      EXPECT_EQ(r.error, ReadWalkKey(base, value)) << "row " << i << (child ? " in a child" : "");
      EXPECT_EQ(r.value, value) << "row " << i << (child ? " in a child" : "");
    }
  }
}

}  // namespace

}  // namespace test_registry
