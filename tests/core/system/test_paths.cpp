// Path builders and file-name splitters: fit rules, parent-relative paths and name parts.
#include <gtest/gtest.h>

#include <string>

#include <windows.h>
#include "core/system/paths.h"
#include "tests/support/machine_fixture.h"

namespace test_paths {

namespace {

using zepttest::Narrow;

// Not zero, so a buffer that was never written differs from one that was set to the empty string.
constexpr WCHAR kPattern = 0xA5A5;
const std::u16string kSystemDir = u"C:\\Windows\\System32";

// Output buffer that starts out filled with the pattern. Its 300 characters match the largest size
// the tests pass to the builders.
struct Buffer {
  WCHAR chars[300];
  Buffer() {
    for (WCHAR &c : chars) c = kPattern;
  }
  // Looking at the first character is enough to tell the two outcomes apart, because storing an
  // empty string puts a zero there.
  bool Untouched() const { return chars[0] == kPattern; }
  // Reads up to the first zero, so it may be called only after a terminator has been stored in the
  // buffer.
  std::u16string Text() const { return chars; }
};

// Expected text of a builder: nullptr means "left untouched".
void Check(const Buffer &b, const char16_t *want, size_t row) {
  // Null and "" are different expectations: null means that the builder must not write at all, ""
  // that it must leave a terminated empty string.
  if (!want) {
    EXPECT_TRUE(b.Untouched()) << "row " << row;
  } else {
    EXPECT_EQ(Narrow(b.Text()), Narrow(want)) << "row " << row;
  }
}

TEST(Paths, JoinDirFileFitRules) {
  // "C:\Windows\System32" (19) + "\" + "zordb.ini" (9) + terminator = 30 characters.
  struct Row {
    const WCHAR *dir;
    const WCHAR *name;
    DWORD size;
    bool nullBuffer;
    const char16_t *want;
  };
  // A result that does not fit is never cut short; the buffer becomes empty instead. A null
  // directory empties it too, while size 0 or a null name leaves it alone. With an empty name the
  // backslash is still added, so 19 + 1 + 1 = 21 characters are needed.
  const Row rows[] = {
      {kSystemDir.c_str(), u"zordb.ini", 30, false, u"C:\\Windows\\System32\\zordb.ini"},
      {kSystemDir.c_str(), u"zordb.ini", 29, false, u""},  // one too small
      {kSystemDir.c_str(), u"zordb.ini", 31, false, u"C:\\Windows\\System32\\zordb.ini"},
      {kSystemDir.c_str(), u"zordb.ini", 19, false, u""},  // the directory alone does not fit
      {kSystemDir.c_str(), u"zordb.ini", 20, false, u""},
      {kSystemDir.c_str(), u"", 21, false, u"C:\\Windows\\System32\\"},  // 5
      {kSystemDir.c_str(), u"zordb.ini", 0, false, nullptr},
      {kSystemDir.c_str(), nullptr, 30, false, nullptr},
      {nullptr, u"zordb.ini", 30, false, u""},  // no directory
      {kSystemDir.c_str(), u"zordb.ini", 30, true, nullptr},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    Buffer b;
    // For the null-buffer row b is not handed over at all, so the later check finds it untouched.
    LPWSTR buffer = rows[i].nullBuffer ? nullptr : b.chars;
    EXPECT_EQ(PathJoinDirFile(buffer, rows[i].size, rows[i].dir, rows[i].name), buffer) << "row " << i;
    Check(b, rows[i].want, i);
  }
}

TEST(Paths, JoinDirFileInPlace) {
  Buffer b;
  std::u16string dir = u"C:\\data";
  dir.copy(b.chars, dir.size());
  // std::u16string::copy stores no terminator, so it is added by hand.
  b.chars[dir.size()] = 0;
  // Output and directory are the same memory, so the directory must not be cleared or overwritten
  // before it has been used.
  PathJoinDirFile(b.chars, 300, b.chars, u"zeptset.ini");
  EXPECT_EQ(Narrow(b.Text()), "C:\\data\\zeptset.ini");
}

TEST(Paths, SystemAndWindowsDirectories) {
  struct Row {
    int builder;  // 0 system dir, 1 shared Windows dir, 2 system dir file, 3 Windows dir file
    DWORD size;
    const char16_t *want;
  };
  // The sizes come in pairs around the exact fit, terminator included: 19 + 1 = 20 for the system
  // directory, 10 + 1 = 11 for the Windows directory, 19 + 1 + 8 + 1 = 29 for ZEPT.ini and 10 + 1
  // + 9 + 1 = 21 for zordb.ini. One less gives an empty string.
  const Row rows[] = {
      {0, 20, u"C:\\Windows\\System32"},
      {0, 19, u""},
      {0, 0, nullptr},
      {1, 11, u"C:\\Windows"},
      {1, 10, u""},
      {2, 29, u"C:\\Windows\\System32\\ZEPT.ini"},  // 5: exactly the size needed
      {2, 28, u""},                              // one character too small
      {2, 0, nullptr},
      {3, 21, u"C:\\Windows\\zordb.ini"},
      {3, 20, u""},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    Buffer b;
    // Starts as null, so a row whose builder number matches no case fails the pointer check below.
    LPWSTR got = nullptr;
    switch (rows[i].builder) {
      case 0: got = PathGetSystemDir(b.chars, rows[i].size, nullptr); break;
      case 1: got = PathGetSystemWindowsDir(b.chars, rows[i].size); break;
      case 2: got = PathMakeSystemDirFile(b.chars, rows[i].size, u"ZEPT.ini"); break;
      case 3: got = PathMakeWindowsDirFile(b.chars, rows[i].size, u"zordb.ini"); break;
    }
    EXPECT_EQ(got, b.chars) << "row " << i;
    Check(b, rows[i].want, i);
  }
  // A null buffer is handed back as null, and a null name leaves the buffer as it was, as with
  // PathJoinDirFile.
  EXPECT_EQ(PathMakeSystemDirFile(nullptr, 29, u"ZEPT.ini"), nullptr);
  Buffer b;
  PathMakeSystemDirFile(b.chars, 29, nullptr);
  EXPECT_TRUE(b.Untouched());
}

TEST(Paths, ResolveParentRelative) {
  // The system directory C:\Windows\System32 has two backslashes.
  struct Row {
    const WCHAR *path;
    DWORD size;
    const char16_t *want;
  };
  // Each leading "..\" takes one part off the system directory: one leaves C:\Windows\, two leave
  // C:\, and a third finds no backslash to cut at, so the result is empty. The prefix must be
  // exactly two dots and a backslash. The exact fit for a.ttf is 22 characters plus the
  // terminator. A null path empties the buffer, unlike a null name in PathJoinDirFile.
  const Row rows[] = {
      {u"..\\..\\zorva\\zordb.ini", 300, u"C:\\zorva\\zordb.ini"},  // two levels: the drive root
      {u"..\\Fonts\\a.ttf", 300, u"C:\\Windows\\Fonts\\a.ttf"},
      {u"..\\", 300, u"C:\\Windows\\"},
      {u"..\\..\\..\\x.ini", 300, u""},  // more parts than backslashes
      {u"zordb.ini", 300, u""},          // no parent part
      {u".\\zordb.ini", 300, u""},  // 5
      {u"../zordb.ini", 300, u""},
      {u"..zordb.ini", 300, u""},
      {u"", 300, u""},
      {u"..\\Fonts\\a.ttf", 23, u"C:\\Windows\\Fonts\\a.ttf"},  // exactly the size needed
      {u"..\\Fonts\\a.ttf", 22, u""},  // 10
      {u"..\\Fonts\\a.ttf", 0, nullptr},
      {nullptr, 300, u""},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    Buffer b;
    EXPECT_EQ(PathResolveParentRelative(b.chars, rows[i].size, rows[i].path), b.chars) << "row " << i;
    Check(b, rows[i].want, i);
  }
}

TEST(Paths, FileNameParts) {
  struct Row {
    const WCHAR *path;
    const char16_t *fileName;   // null: null result
    // The results point into the path given and are not copies. The base name's text therefore
    // runs on through the extension, and its length alone tells where it ends.
    const char16_t *extension;  // from the returned pointer
    DWORD extensionLength;
    const char16_t *base;       // from the returned pointer
    DWORD baseLength;
    BOOL shortExtension;
  };
  // The extension starts after the last '.', but the base name stops at the first: archive.tar.gz
  // gives "gz" and a base length of 7. Dots in a directory name do not count. A short extension
  // has two or three characters in these rows, and needs a base name in front: ".ini" fails
  // although its extension has three.
  const Row rows[] = {
      {u"C:\\dir\\zeptset.ini", u"zeptset.ini", u"ini", 3, u"zeptset.ini", 7, TRUE},
      {u"zeptset.ini", u"zeptset.ini", u"ini", 3, u"zeptset.ini", 7, TRUE},
      {u"C:\\dir\\archive.tar.gz", u"archive.tar.gz", u"gz", 2, u"archive.tar.gz", 7, TRUE},
      {u"C:\\dir\\page.html", u"page.html", u"html", 4, u"page.html", 4, FALSE},
      {u"C:\\dir\\.ini", u".ini", u"ini", 3, u".ini", 0, FALSE},  // empty base name
      {u"C:\\dir\\name.", u"name.", u"", 0, u"name.", 4, FALSE},  // 5
      {u"C:\\dir.d\\README", u"README", u"", 0, u"README", 6, FALSE},  // no '.' in the file name
      {u"C:\\dir\\", u"", u"", 0, u"C:\\dir\\", 0, FALSE},  // empty file name: the path itself
      {u"", u"", u"", 0, u"", 0, FALSE},
      {nullptr, nullptr, nullptr, 0, nullptr, 0, FALSE},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    LPCWSTR name = PathGetFileName(r.path);
    // Neither 0 nor a length used in the table, so the checks below show that both lengths are
    // stored even when the path is null.
    DWORD extLength = 77, baseLength = 77;
    LPCWSTR ext = PathGetExtension(r.path, &extLength);
    LPCWSTR base = PathGetBaseName(r.path, &baseLength);
    // A null path is handled apart because the text comparisons need real strings; the lengths are
    // checked for both cases further down.
    if (!r.path) {
      EXPECT_EQ(name, nullptr) << "row " << i;
      EXPECT_EQ(ext, nullptr) << "row " << i;
      EXPECT_EQ(base, nullptr) << "row " << i;
    } else {
      ASSERT_NE(name, nullptr) << "row " << i;
      ASSERT_NE(ext, nullptr) << "row " << i;
      ASSERT_NE(base, nullptr) << "row " << i;
      EXPECT_EQ(Narrow(name), Narrow(r.fileName)) << "row " << i;
      EXPECT_EQ(Narrow(ext), Narrow(r.extension)) << "row " << i;
      EXPECT_EQ(Narrow(base), Narrow(r.base)) << "row " << i;
    }
    EXPECT_EQ(extLength, r.extensionLength) << "row " << i;
    EXPECT_EQ(baseLength, r.baseLength) << "row " << i;
    EXPECT_EQ(PathHasShortExtension(r.path), r.shortExtension) << "row " << i;
  }
  EXPECT_NE(PathGetExtension(u"a.b", nullptr), nullptr);  // the length pointer is optional
}

TEST(Paths, ReplaceExtension) {
  struct Row {
    const WCHAR *path;
    const WCHAR *extension;
    DWORD size;
    BOOL ok;
    const char16_t *want;  // null: untouched
  };
  // The part after the last '.' of the file name is replaced, so a.b.c becomes a.b.zsr, and a name
  // that ends in '.' gets no second one. The fit counts the new text: C:\d\std.zsq needs 12 + 1 =
  // 13 characters, C:\d\README.zsq needs 15 + 1 = 16. A failure empties the buffer, except with
  // size 0, where nothing may be stored.
  const Row rows[] = {
      {u"C:\\d\\std.zsd", u"zsq", 300, TRUE, u"C:\\d\\std.zsq"},
      {u"C:\\d\\a.b.c", u"zsr", 300, TRUE, u"C:\\d\\a.b.zsr"},
      {u"C:\\d\\page.html", u"zsq", 300, TRUE, u"C:\\d\\page.zsq"},
      {u"C:\\d.x\\README", u"zsq", 300, TRUE, u"C:\\d.x\\README.zsq"},  // no '.': appended
      {u"C:\\d\\name.", u"zsq", 300, TRUE, u"C:\\d\\name.zsq"},
      {u"C:\\d\\std.zsd", u"", 300, TRUE, u"C:\\d\\std."},  // 5
      {u"C:\\d\\std.zsd", u"zsq", 13, TRUE, u"C:\\d\\std.zsq"},  // exactly the size needed
      {u"C:\\d\\std.zsd", u"zsq", 12, FALSE, u""},
      {u"C:\\d\\README", u"zsq", 16, TRUE, u"C:\\d\\README.zsq"},
      {u"C:\\d\\README", u"zsq", 15, FALSE, u""},
      {u"", u"zsq", 300, FALSE, u""},  // 10
      {nullptr, u"zsq", 300, FALSE, u""},
      {u"C:\\d\\std.zsd", nullptr, 300, FALSE, u""},
      {u"C:\\d\\std.zsd", u"zsq", 0, FALSE, nullptr},
      {u"C:\\d\\", u"zsq", 300, FALSE, u""},  // no file name
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    Buffer b;
    EXPECT_EQ(PathReplaceExtension(b.chars, rows[i].path, rows[i].extension, rows[i].size), rows[i].ok) << "row " << i;
    Check(b, rows[i].want, i);
  }

  Buffer b;
  std::u16string path = u"C:\\d\\std.zsd";
  path.copy(b.chars, path.size());
  b.chars[path.size()] = 0;
  EXPECT_TRUE(PathReplaceExtension(b.chars, b.chars, u"zsr", 300));  // in place
  EXPECT_EQ(Narrow(b.Text()), "C:\\d\\std.zsr");

  Buffer q;
  // Works like PathReplaceExtension with "zsq" as the fixed extension; the directory and the base
  // name are kept.
  EXPECT_TRUE(PathMakeQualityFile(q.chars, u"C:\\d\\High.zsd", 300));
  EXPECT_EQ(Narrow(q.Text()), "C:\\d\\High.zsq");
}

TEST(Paths, JoinDirFileExtension) {
  struct Row {
    const WCHAR *dir;
    const WCHAR *path;
    DWORD size;
    BOOL ok;
    const char16_t *want;
  };
  // The path gives its file name alone: its directory is dropped and its extension replaced, so
  // C:\drv\std.zsd ends up as C:\data\std.zsr, which takes 15 + 1 = 16 characters. A null
  // directory is a failure here and returns FALSE, like a path without a file name.
  const Row rows[] = {
      {u"C:\\data", u"C:\\drv\\std.zsd", 300, TRUE, u"C:\\data\\std.zsr"},
      {u"C:\\data", u"std.zsd", 300, TRUE, u"C:\\data\\std.zsr"},
      {u"C:\\data", u"C:\\drv\\std.zsd", 16, TRUE, u"C:\\data\\std.zsr"},
      {u"C:\\data", u"C:\\drv\\std.zsd", 15, FALSE, u""},
      {nullptr, u"C:\\drv\\std.zsd", 300, FALSE, u""},
      {u"C:\\data", u"C:\\drv\\", 300, FALSE, u""},  // 5: no file name
      {u"C:\\data", nullptr, 300, FALSE, u""},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    Buffer b;
    EXPECT_EQ(PathJoinDirFileExtension(b.chars, rows[i].size, rows[i].dir, rows[i].path, u"zsr"), rows[i].ok)
        << "row " << i;
    Check(b, rows[i].want, i);
  }
}

TEST(Paths, DriveQualifiedAndSame) {
  struct Row {
    const WCHAR *first;
    const WCHAR *second;
    BOOL qualified;  // of first
    BOOL same;
  };
  // Qualified means a drive letter with its colon, so a \\server path is not. The comparison
  // ignores case and covers the whole text. Two empty paths are the same, but null and an empty
  // path are not.
  const Row rows[] = {
      {u"C:\\a\\b.ini", u"c:\\A\\B.INI", TRUE, TRUE},
      {u"C:\\a\\b.ini", u"C:\\a\\b.in", TRUE, FALSE},
      {u"b.ini", u"b.ini", FALSE, TRUE},
      {u"\\\\server\\share", u"\\\\server\\share", FALSE, TRUE},
      {u"", u"", FALSE, TRUE},
      {nullptr, u"", FALSE, FALSE},  // 5
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    EXPECT_EQ(PathIsDriveQualified(rows[i].first), rows[i].qualified) << "row " << i;
    EXPECT_EQ(PathIsSame(rows[i].first, rows[i].second), rows[i].same) << "row " << i;
  }
}

}  // namespace

}  // namespace test_paths
