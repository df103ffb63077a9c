// 8.3 short names of the machine's drive: the aliases made from long names (long bases, several
// dots, blanks, characters an 8.3 name may not hold, non-ASCII), numbered collisions past ~9,
// stability and release on delete and rename; opening, testing and deleting through an alias in
// any case; GetShortPathNameW and GetLongPathNameW with their errors; FindFirstFileW's alternate
// name; one file identity under every spelling; aliases seen alike by two processes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <windows.h>
#include "tests/support/child.h"
#include "tests/support/machine_fixture.h"

namespace test_short_names {

namespace {

const DWORD kPoison = 0xdeadbeef;

std::u16string Wide(const std::string &s) { return std::u16string(s.begin(), s.end()); }
std::string Narrow(const std::u16string &s) { return zepttest::Narrow(s); }

// Makes the file `path` holding `text`.
bool MakeFile(const std::u16string &path, const std::string &text = "x") {
  HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  DWORD put = 0;
  bool ok = WriteFile(h, text.data(), (DWORD)text.size(), &put, nullptr) && put == text.size();
  return CloseHandle(h) && ok;
}

// The short form of `path`; "" with the error in `error` on failure.
std::u16string ShortOf(const std::u16string &path, DWORD *error = nullptr) {
  char16_t buf[MAX_PATH];
  SetLastError(kPoison);
  DWORD n = GetShortPathNameW(path.c_str(), buf, MAX_PATH);
  if (error) *error = n ? 0 : GetLastError();
  return n && n < MAX_PATH ? std::u16string(buf, n) : u"";
}

std::u16string LongOf(const std::u16string &path, DWORD *error = nullptr) {
  char16_t buf[MAX_PATH];
  SetLastError(kPoison);
  DWORD n = GetLongPathNameW(path.c_str(), buf, MAX_PATH);
  if (error) *error = n ? 0 : GetLastError();
  return n && n < MAX_PATH ? std::u16string(buf, n) : u"";
}

// The last component of a path.
std::u16string Leaf(const std::u16string &path) { return path.substr(path.rfind(u'\\') + 1); }

// What FindFirstFileW reports for `path`: the long and the alternate name.
bool Found(const std::u16string &path, std::u16string &name, std::u16string &alt) {
  WIN32_FIND_DATAW d;
  HANDLE h = FindFirstFileW(path.c_str(), &d);
  if (h == INVALID_HANDLE_VALUE) return false;
  name = (const char16_t *)d.cFileName;
  alt = (const char16_t *)d.cAlternateFileName;
  return FindClose(h) != FALSE;
}

// The contents of the file at `path`; "" when it cannot be opened.
std::string Contents(const std::u16string &path) {
  HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return "";
  char buf[64];
  DWORD got = 0;
  ReadFile(h, buf, sizeof buf, &got, nullptr);
  CloseHandle(h);
  return std::string(buf, got);
}

class ShortNames : public zepttest::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    ASSERT_TRUE(CreateDirectoryW(u"C:\\T", nullptr));
  }
};

// Each name in a folder of its own: its alias ("" when the name is a valid 8.3 name and keeps
// itself), as GetShortPathNameW and FindFirstFileW give it.
TEST_F(ShortNames, AliasesFollowTheRule) {
  const struct {
    const char16_t *name, *alias;
  } rows[] = {
      {u"Long File Name.txt", u"LONGFI~1.TXT"},  // 0: a long base with blanks
      {u"document.html", u"DOCUME~1.HTM"},        // a long extension: its first three
      {u"a.b.c.d", u"ABC~1.D"},                   // several dots: the last one starts the extension
      {u"my file.tar.gz", u"MYFILE~1.GZ"},
      {u"x+y,z;w=[v].txt", u"X_Y_Z_~1.TXT"},      // characters an 8.3 name may not hold
      {u"pr\u00e9set.zst", u"PR_SET~1.ZST"},      // 5: non-ASCII
      {u"\u8a2d\u5b9a.zst", u"__~1.ZST"},
      {u"\U0001F600.txt", u"_~1.TXT"},            // a surrogate pair is one character
      {u".profile", u"PROFIL~1"},                 // a leading dot starts no extension
      {u"ab.cdef.ghijk", u"ABCDEF~1.GHI"},
      {u"a b", u"AB~1"},                          // 10
      {u"1234567890", u"123456~1"},
      {u"abc.defg", u"ABC~1.DEF"},
      {u"file.txt", u""},                         // valid 8.3 names, in any case
      {u"README.TXT", u""},
      {u"ab~cd.x", u""},                          // 15
      {u"Data", u""},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const std::u16string folder = u"C:\\T\\" + Wide(std::to_string(i));
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr)) << i;
    const std::u16string path = folder + u"\\" + rows[i].name;
    ASSERT_TRUE(MakeFile(path)) << i;
    const std::u16string alias = rows[i].alias;
    EXPECT_EQ(Narrow(ShortOf(path)), Narrow(folder + u"\\" + (alias.empty() ? rows[i].name : alias))) << i;
    std::u16string name, alt;
    ASSERT_TRUE(Found(path, name, alt)) << i;
    EXPECT_EQ(Narrow(name), Narrow(rows[i].name)) << i;
    EXPECT_EQ(Narrow(alt), Narrow(alias)) << i;
    if (!alias.empty()) {
      EXPECT_EQ(Contents(folder + u"\\" + alias), "x") << i;
    }
  }
}

// Names that share an alias's start are numbered in the order they are made, skipping a long
// name that is itself such an alias; from ~10 the base gives up a character. An alias stays
// while its file exists, is free again once it is deleted, and a listing agrees.
TEST_F(ShortNames, CollisionsAreNumberedAndStable) {
  ASSERT_TRUE(MakeFile(u"C:\\T\\LONGFI~3.TXT", "literal"));
  std::vector<std::u16string> aliases;
  for (int i = 1; i <= 12; i++) {
    const std::u16string path = u"C:\\T\\Long File " + Wide(std::to_string(i)) + u".txt";
    ASSERT_TRUE(MakeFile(path, std::to_string(i))) << i;
    aliases.push_back(Leaf(ShortOf(path)));
  }
  const std::vector<std::u16string> want = {
      u"LONGFI~1.TXT", u"LONGFI~2.TXT", u"LONGFI~4.TXT", u"LONGFI~5.TXT", u"LONGFI~6.TXT", u"LONGFI~7.TXT",
      u"LONGFI~8.TXT", u"LONGFI~9.TXT", u"LONGF~10.TXT", u"LONGF~11.TXT", u"LONGF~12.TXT", u"LONGF~13.TXT"};
  for (size_t i = 0; i < want.size(); i++) EXPECT_EQ(Narrow(aliases[i]), Narrow(want[i])) << i;
  EXPECT_EQ(Contents(u"C:\\T\\LONGFI~3.TXT"), "literal") << "a long name comes before any alias";
  EXPECT_EQ(Contents(u"C:\\T\\longf~10.txt"), "9");

  // Every listed name carries the alias it was given.
  WIN32_FIND_DATAW d;
  HANDLE h = FindFirstFileW(u"C:\\T\\Long File *", &d);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  int listed = 0;
  do {
    std::u16string name = (const char16_t *)d.cFileName;
    int n = std::stoi(Narrow(name.substr(10, name.size() - 14)));
    EXPECT_EQ(Narrow((const char16_t *)d.cAlternateFileName), Narrow(want[n - 1])) << Narrow(name);
    listed++;
  } while (FindNextFileW(h, &d));
  FindClose(h);
  EXPECT_EQ(listed, 12);

  // Deleting the second frees ~2 for the next name; the others keep theirs.
  ASSERT_TRUE(DeleteFileW(u"C:\\T\\Long File 2.txt"));
  DWORD error = 0;
  EXPECT_EQ(ShortOf(u"C:\\T\\LONGFI~2.TXT", &error), u"");
  EXPECT_EQ(error, (DWORD)ERROR_FILE_NOT_FOUND);
  ASSERT_TRUE(MakeFile(u"C:\\T\\Long File 13.txt", "13"));
  EXPECT_EQ(Narrow(ShortOf(u"C:\\T\\Long File 13.txt")), "C:\\T\\LONGFI~2.TXT");
  for (size_t i = 0; i < want.size(); i++) {
    if (i == 1) continue;
    EXPECT_EQ(Contents(u"C:\\T\\" + want[i]), std::to_string(i + 1)) << i;
  }

  // Names made together and first needed by a listing are numbered oldest first.
  ASSERT_TRUE(CreateDirectoryW(u"C:\\T\\batch", nullptr));
  for (const char16_t *n : {u"C:\\T\\batch\\Zebra stripes.txt", u"C:\\T\\batch\\zebra Spots.txt"})
    ASSERT_TRUE(MakeFile(n));
  std::u16string name, alt;
  ASSERT_TRUE(Found(u"C:\\T\\batch\\zebra Spots.txt", name, alt));
  EXPECT_EQ(Narrow(alt), "ZEBRAS~2.TXT");
  EXPECT_EQ(Narrow(Leaf(ShortOf(u"C:\\T\\batch\\Zebra stripes.txt"))), "ZEBRAS~1.TXT");
}

// Every call that takes a path takes an alias for any component, in any case; deleting through
// an alias deletes the file and frees the alias.
TEST_F(ShortNames, PathsTakeAliasesForAnyComponent) {
  ASSERT_TRUE(CreateDirectoryW(u"C:\\T\\Settings Folder", nullptr));
  ASSERT_TRUE(MakeFile(u"C:\\T\\Settings Folder\\Office settings.zst", "zst"));
  const std::u16string spellings[] = {
      u"C:\\T\\SETTIN~1\\OFFICE~1.ZST",
      u"c:\\t\\settin~1\\office~1.zst",
      u"C:\\T\\Settings Folder\\OFFICE~1.ZST",
      u"C:\\T\\settin~1\\Office Settings.zst",
      u"C:/T/SETTIN~1/../SETTIN~1/OFFICE~1.ZST",
  };
  for (const std::u16string &p : spellings) {
    EXPECT_EQ(Contents(p), "zst") << Narrow(p);
    SetLastError(kPoison);
    EXPECT_EQ(GetFileAttributesW(p.c_str()), (DWORD)FILE_ATTRIBUTE_ARCHIVE) << Narrow(p);
  }
  EXPECT_EQ(GetFileAttributesW(u"C:\\T\\SETTIN~1"), (DWORD)FILE_ATTRIBUTE_DIRECTORY);
  // An alias names an existing file: it cannot be made anew.
  HANDLE h = CreateFileW(u"C:\\T\\SETTIN~1\\OFFICE~1.ZST", GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
  EXPECT_EQ(h, INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_FILE_EXISTS);
  // Aliases that name nothing.
  const struct {
    const char16_t *path;
    DWORD error;
  } missing[] = {
      {u"C:\\T\\SETTIN~2\\OFFICE~1.ZST", ERROR_PATH_NOT_FOUND},
      {u"C:\\T\\SETTIN~1\\OFFICE~2.ZST", ERROR_FILE_NOT_FOUND},
      {u"C:\\T\\SETTIN~1\\OFFICE~1.ZS", ERROR_FILE_NOT_FOUND},
  };
  for (const auto &m : missing) {
    SetLastError(kPoison);
    EXPECT_EQ(GetFileAttributesW(m.path), INVALID_FILE_ATTRIBUTES) << Narrow(m.path);
    EXPECT_EQ(GetLastError(), m.error) << Narrow(m.path);
  }
  ASSERT_TRUE(DeleteFileW(u"c:\\t\\settin~1\\office~1.zst"));
  EXPECT_EQ(GetFileAttributesW(u"C:\\T\\Settings Folder\\Office settings.zst"), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetFileAttributesW(u"C:\\T\\SETTIN~1\\OFFICE~1.ZST"), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_FILE_NOT_FOUND);
  ASSERT_TRUE(RemoveDirectoryW(u"C:\\T\\SETTIN~1"));
  EXPECT_EQ(GetFileAttributesW(u"C:\\T\\Settings Folder"), INVALID_FILE_ATTRIBUTES);
}

// A rename gives the new name its own alias and frees the old one; a folder renamed keeps the
// aliases of what it holds.
TEST_F(ShortNames, RenamesMakeNewAliases) {
  ASSERT_TRUE(CreateDirectoryW(u"C:\\T\\Long Folder", nullptr));
  ASSERT_TRUE(MakeFile(u"C:\\T\\Long Folder\\First long name.txt"));
  ASSERT_TRUE(MakeFile(u"C:\\T\\Long Folder\\First long one.txt", "second"));
  EXPECT_EQ(Narrow(ShortOf(u"C:\\T\\Long Folder\\First long name.txt")), "C:\\T\\LONGFO~1\\FIRSTL~1.TXT");
  EXPECT_EQ(Narrow(ShortOf(u"C:\\T\\Long Folder\\First long one.txt")), "C:\\T\\LONGFO~1\\FIRSTL~2.TXT");
  ASSERT_TRUE(MoveFileExW(u"C:\\T\\LONGFO~1\\FIRSTL~1.TXT", u"C:\\T\\Long Folder\\Other name.txt", 0));
  EXPECT_EQ(Narrow(ShortOf(u"C:\\T\\Long Folder\\Other name.txt")), "C:\\T\\LONGFO~1\\OTHERN~1.TXT");
  EXPECT_EQ(GetFileAttributesW(u"C:\\T\\LONGFO~1\\FIRSTL~1.TXT"), INVALID_FILE_ATTRIBUTES);
  ASSERT_TRUE(MoveFileExW(u"C:\\T\\Long Folder", u"C:\\T\\Renamed Folder", 0));
  EXPECT_EQ(Narrow(ShortOf(u"C:\\T\\Renamed Folder\\First long one.txt")), "C:\\T\\RENAME~1\\FIRSTL~2.TXT");
  EXPECT_EQ(Contents(u"C:\\T\\RENAME~1\\FIRSTL~2.TXT"), "second");
}

// GetShortPathNameW and GetLongPathNameW undo each other; 8.3 components and relative parts stay
// as given; the long form takes each name's stored case; sizes and errors as documented.
TEST_F(ShortNames, ShortAndLongFormsRoundTrip) {
  ASSERT_TRUE(CreateDirectoryW(u"C:\\T\\Program Data", nullptr));
  ASSERT_TRUE(CreateDirectoryW(u"C:\\T\\Program Data\\sub", nullptr));
  ASSERT_TRUE(MakeFile(u"C:\\T\\Program Data\\sub\\Settings File.zst"));
  const struct {
    const char16_t *in, *shortForm, *longForm;
  } rows[] = {
      {u"C:\\T\\Program Data\\sub\\Settings File.zst", u"C:\\T\\PROGRA~1\\sub\\SETTIN~1.ZST",
       u"C:\\T\\Program Data\\sub\\Settings File.zst"},
      {u"c:\\t\\program data\\SUB\\settings file.zst", u"c:\\t\\PROGRA~1\\SUB\\SETTIN~1.ZST",
       u"c:\\T\\Program Data\\sub\\Settings File.zst"},
      {u"C:\\T\\progra~1\\Sub\\SETTIN~1.ZST", u"C:\\T\\progra~1\\Sub\\SETTIN~1.ZST",
       u"C:\\T\\Program Data\\sub\\Settings File.zst"},
      {u"C:\\T\\Program Data\\", u"C:\\T\\PROGRA~1\\", u"C:\\T\\Program Data\\"},
      {u"..\\T\\Program Data\\sub", u"..\\T\\PROGRA~1\\sub", u"..\\T\\Program Data\\sub"},
      {u"C:/T/Program Data/sub", u"C:/T/PROGRA~1/sub", u"C:/T/Program Data/sub"},
  };
  ASSERT_TRUE(SetCurrentDirectoryW(u"C:\\Windows"));
  for (size_t i = 0; i < std::size(rows); i++) {
    EXPECT_EQ(Narrow(ShortOf(rows[i].in)), Narrow(rows[i].shortForm)) << i;
    EXPECT_EQ(Narrow(LongOf(rows[i].in)), Narrow(rows[i].longForm)) << i;
    EXPECT_EQ(Narrow(LongOf(ShortOf(rows[i].in))), Narrow(rows[i].longForm)) << i;
  }
  // Errors: a file or folder that is not there (the long form's code for a missing folder is
  // not documented: it only fails), no path.
  const struct {
    const char16_t *in;
    DWORD shortError, longError;  // 0: fails with any code
  } errors[] = {
      {u"C:\\T\\Program Data\\none.zst", ERROR_FILE_NOT_FOUND, ERROR_FILE_NOT_FOUND},
      {u"C:\\T\\PROGRA~1\\SETTIN~2.ZST", ERROR_FILE_NOT_FOUND, ERROR_FILE_NOT_FOUND},
      {u"C:\\T\\PROGRA~2\\sub", ERROR_PATH_NOT_FOUND, 0},
  };
  for (const auto &e : errors) {
    DWORD error = 0;
    EXPECT_EQ(ShortOf(e.in, &error), u"") << Narrow(e.in);
    EXPECT_EQ(error, e.shortError) << Narrow(e.in);
    EXPECT_EQ(LongOf(e.in, &error), u"") << Narrow(e.in);
    if (e.longError) {
      EXPECT_EQ(error, e.longError) << Narrow(e.in);
    }
  }
  SetLastError(kPoison);
  EXPECT_EQ(GetLongPathNameW(nullptr, nullptr, 0), 0u);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
  // Sizes: the length when it fits, else the size needed with the terminator.
  const char16_t *in = u"C:\\T\\PROGRA~1\\sub";  // long form: 21 characters
  const DWORD sizes[] = {0, 21, 22};
  const DWORD results[] = {22, 22, 21};
  for (size_t i = 0; i < std::size(sizes); i++) {
    char16_t buf[32] = {};
    EXPECT_EQ(GetLongPathNameW(in, buf, sizes[i]), results[i]) << i;
  }
  char16_t same[64] = u"C:\\T\\PROGRA~1\\sub";
  EXPECT_EQ(GetLongPathNameW(same, same, 64), 21u);
  EXPECT_EQ(Narrow(same), "C:\\T\\Program Data\\sub");
}

// Patterns match long names only: an alias's "~1" finds nothing.
TEST_F(ShortNames, PatternsMatchLongNamesOnly) {
  ASSERT_TRUE(MakeFile(u"C:\\T\\Long File Name.txt"));
  ASSERT_EQ(Narrow(ShortOf(u"C:\\T\\Long File Name.txt")), "C:\\T\\LONGFI~1.TXT");
  WIN32_FIND_DATAW d;
  SetLastError(kPoison);
  EXPECT_EQ(FindFirstFileW(u"C:\\T\\*~1*", &d), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_FILE_NOT_FOUND);
  std::u16string name, alt;
  ASSERT_TRUE(Found(u"C:\\T\\LONGFI~1.TXT", name, alt)) << "a name without wildcards is a path";
  EXPECT_EQ(Narrow(name), "Long File Name.txt");
  EXPECT_EQ(Narrow(alt), "LONGFI~1.TXT");
}

// The volume and file index of a file are the same under its long name, its alias and either
// in another case.
TEST_F(ShortNames, OneIdentityUnderEverySpelling) {
  ASSERT_TRUE(MakeFile(u"C:\\T\\Registered preset.zst"));
  const char16_t *spellings[] = {u"C:\\T\\Registered preset.zst", u"C:\\T\\REGIST~1.ZST",
                                 u"c:\\t\\regist~1.zst", u"C:\\T\\REGISTERED PRESET.ZST"};
  BY_HANDLE_FILE_INFORMATION first = {};
  for (size_t i = 0; i < std::size(spellings); i++) {
    HANDLE h = CreateFileW(spellings[i], GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE) << i;
    BY_HANDLE_FILE_INFORMATION info = {};
    ASSERT_TRUE(GetFileInformationByHandle(h, &info)) << i;
    CloseHandle(h);
    if (i == 0) first = info;
    EXPECT_EQ(info.dwVolumeSerialNumber, first.dwVolumeSerialNumber) << i;
    EXPECT_EQ(info.nFileIndexHigh, first.nFileIndexHigh) << i;
    EXPECT_EQ(info.nFileIndexLow, first.nFileIndexLow) << i;
  }
}

// args: a path and the short form it must have; 0 when it has it and opens under it.
ZEPT_CHILD(ShortFormIs) {
  const std::u16string path = Wide(args[0]), want = Wide(args[1]);
  if (ShortOf(path) != want) return 1;
  return Contents(want).empty() ? 2 : 0;
}

// Aliases belong to the machine: another process finds the ones this one gave, and this one finds
// those another gave first.
TEST_F(ShortNames, TwoProcessesSeeTheSameAliases) {
  ASSERT_TRUE(MakeFile(u"C:\\T\\Shared settings A.zst"));
  ASSERT_EQ(Narrow(ShortOf(u"C:\\T\\Shared settings A.zst")), "C:\\T\\SHARED~1.ZST");
  EXPECT_EQ(0, zepttest::RunChild("ShortFormIs", {"C:\\T\\Shared settings A.zst", "C:\\T\\SHARED~1.ZST"}));
  ASSERT_TRUE(MakeFile(u"C:\\T\\Shared settings B.zst"));
  EXPECT_EQ(0, zepttest::RunChild("ShortFormIs", {"C:\\T\\Shared settings B.zst", "C:\\T\\SHARED~2.ZST"}));
  ASSERT_TRUE(MakeFile(u"C:\\T\\Shared settings C.zst"));
  EXPECT_EQ(Narrow(ShortOf(u"C:\\T\\Shared settings B.zst")), "C:\\T\\SHARED~2.ZST");
  EXPECT_EQ(Narrow(ShortOf(u"C:\\T\\Shared settings C.zst")), "C:\\T\\SHARED~3.ZST");
  EXPECT_EQ(0, zepttest::RunChild("ShortFormIs", {"C:\\T\\Shared settings C.zst", "C:\\T\\SHARED~3.ZST"}));
}

}  // namespace

}  // namespace test_short_names
