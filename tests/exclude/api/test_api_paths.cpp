// Path and text checks of the settings API: bad characters with double-byte characters, file
// names and extensions, overlay files, absolute paths, and the short and full names of files that
// may not exist yet (made and removed only when this code made them, never past 260 bytes).
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include <windows.h>
#include "exclude/api/api_shared.h"
#include "tests/support/machine_fixture.h"
#include "zeptsim/engine.h"

namespace test_api_paths {

namespace {

using zepttest::MachineTest;

class ApiPaths : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    ASSERT_TRUE(ZeptMachineSetSetting("acp", "932"));
  }
  void TearDown() override {
    ZeptFaultReset();
    MachineTest::TearDown();
  }
  static bool Exists(const char16_t *path) { return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES; }
  static void Make(const char16_t *path) {
    HANDLE h = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    CloseHandle(h);
  }
};

TEST_F(ApiPaths, BadCharactersStepOverDoubleByteCharacters) {
  struct Row {
    const char *path;
    BOOL plain;  // PathIsPlainName
    BOOL valid;  // PathIsValid8
  };
  static const Row kRows[] = {
      {"name.zpo", TRUE, TRUE},
      {"dir\\name.zpo", FALSE, TRUE},
      {"C:\\dir\\name.zpo", FALSE, TRUE},
      {"C:name", FALSE, TRUE},
      {"C:\\a:b", FALSE, FALSE},  // 4: a colon past the drive
      {"a/b", FALSE, FALSE},
      {"a;b", FALSE, FALSE},
      {"a,b", FALSE, FALSE},
      {"a*b", FALSE, FALSE},
      {"a?b", FALSE, FALSE},  // 9
      {"a\"b", FALSE, FALSE},
      {"a<b", FALSE, FALSE},
      {"a>b", FALSE, FALSE},
      {"a|b", FALSE, FALSE},
      {"\x95\x5c", TRUE, TRUE},  // 14: the trail byte is the backslash code
      {"\x81\x7c", TRUE, TRUE},  // the trail byte is the bar code
      {"\x81\x47x", TRUE, TRUE},
      {"a\x81", TRUE, TRUE},     // a lead byte just before the zero
      {"\x81", TRUE, TRUE},
      {"\\\\server\\share", FALSE, TRUE},  // 19
      {"", TRUE, TRUE},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    EXPECT_EQ(kRows[i].plain, PathIsPlainName(kRows[i].path)) << "row " << i;
    EXPECT_EQ(kRows[i].valid, PathIsValid8(kRows[i].path)) << "row " << i;
  }
  EXPECT_FALSE(PathHasNoBadChars(nullptr, TRUE));
  EXPECT_FALSE(PathIsValid8(nullptr));
}

TEST_F(ApiPaths, TextScansEndAtTheZero) {
  struct Row {
    const char *text;
    CHAR c;
    BOOL has;
  };
  static const Row kRows[] = {
      {"abc", 'b', TRUE},
      {"abc", 'd', FALSE},
      {"\x95\x5c", '\\', FALSE},  // inside a double-byte character
      {"\x95\x5c\\", '\\', TRUE},
      {"x\x81", '\x81', TRUE},    // 4: a trailing lead byte is a character of its own
      {"", 'a', FALSE},
  };
  for (size_t i = 0; i < std::size(kRows); i++)
    EXPECT_EQ(kRows[i].has, Str8HasChar(kRows[i].text, kRows[i].c)) << "row " << i;
  // The lead byte before the zero must not carry the scan over the terminator into what follows.
  const char buffer[] = {'a', '\x81', 0, '|', 'z', 0};
  EXPECT_FALSE(Str8HasChar(buffer, '|'));
  EXPECT_TRUE(PathIsPlainName(buffer));
  EXPECT_FALSE(Str8HasChar(nullptr, 'a'));
}

TEST_F(ApiPaths, FileNamesAndExtensions) {
  struct Row {
    const char *path;
    const char *fileName;
    const char *extension;
    DWORD length;
    BOOL zpo;
  };
  static const Row kRows[] = {
      {"C:\\data\\form.zpo", "form.zpo", "zpo", 3, TRUE},
      {"C:\\data\\FORM.ZPO", "FORM.ZPO", "ZPO", 3, TRUE},
      {"C:\\a.b\\form", "form", "", 0, FALSE},  // the dot of a folder is not the file's
      {"C:\\a.b\\c.zpox", "c.zpox", "zpox", 4, FALSE},
      {"form.zpo", "form.zpo", "form.zpo", 0, FALSE},  // 4: no folder part
      {"C:\\x\\y.tar.zpo", "y.tar.zpo", "zpo", 3, TRUE},
      {"C:\\d\\\x95\x5c.zpo", "\x95\x5c.zpo", "zpo", 3, TRUE},  // a trail byte of the backslash code
      {"C:\\d\\a|b.zpo", "a|b.zpo", "zpo", 3, FALSE},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    EXPECT_STREQ(r.fileName, PathFindFileName8(r.path)) << "row " << i;
    DWORD length = 99;
    EXPECT_STREQ(r.extension, PathFindExtension8(r.path, &length)) << "row " << i;
    EXPECT_EQ(r.length, length) << "row " << i;
    EXPECT_EQ(r.zpo, PathIsZpoFile(r.path)) << "row " << i;
  }
}

TEST_F(ApiPaths, AbsolutePaths) {
  struct Row {
    const char16_t *path;
    BOOL absolute;
  };
  static const Row kRows[] = {
      {u"C:\\x", TRUE}, {u"\\\\server\\share", TRUE}, {u"C:x", FALSE}, {u"\\x", FALSE},
      {u"x", FALSE},    {u"", FALSE},
  };
  for (size_t i = 0; i < std::size(kRows); i++) EXPECT_EQ(kRows[i].absolute, PathIsAbsolute(kRows[i].path)) << "row " << i;
  EXPECT_FALSE(PathIsAbsolute(nullptr));
}

TEST_F(ApiPaths, ShortNamesMakeAndRemoveOnlyTheirOwnFiles) {
  ASSERT_TRUE(CreateDirectoryW(u"C:\\work", nullptr));
  Make(u"C:\\work\\kept.txt");
  struct Row {
    const char16_t *path;
    BOOL ok;
    const char16_t *thereAfter;  // a path that must exist afterwards, or null
    const char16_t *goneAfter;   // a path that must not
  };
  static const Row kRows[] = {
      {u"C:\\work\\kept.txt", TRUE, u"C:\\work\\kept.txt", nullptr},
      {u"C:\\work\\new.txt", TRUE, u"C:\\work", u"C:\\work\\new.txt"},
      {u"C:\\work\\sub\\new.txt", TRUE, u"C:\\work", u"C:\\work\\sub"},
      {u"C:\\work\\a\\b\\new.txt", FALSE, u"C:\\work", u"C:\\work\\a"},  // only one missing folder is made
      {u"C:\\work\\kept.txt\\x", FALSE, u"C:\\work\\kept.txt", nullptr},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    WCHAR out[MAX_PATH];
    out[0] = u'#';
    EXPECT_EQ(r.ok, PathGetShortName(r.path, out)) << "row " << i;
    if (r.ok)
      EXPECT_EQ(std::u16string(r.path), out) << "row " << i;
    else
      EXPECT_EQ(0, out[0]) << "row " << i;
    if (r.thereAfter) { EXPECT_TRUE(Exists(r.thereAfter)) << "row " << i; }
    if (r.goneAfter) { EXPECT_FALSE(Exists(r.goneAfter)) << "row " << i; }
  }
}

TEST_F(ApiPaths, HostileNamesAreRefusedCleanly) {
  ASSERT_TRUE(CreateDirectoryW(u"C:\\work", nullptr));
  std::u16string longWide = u"C:\\work\\" + std::u16string(300, u'n');
  std::string longNarrow = "C:\\work\\" + std::string(300, 'n');
  std::string exactNarrow = "C:\\work\\" + std::string(MAX_PATH - 1 - 8, 'n');  // 259 bytes
  WCHAR wide[MAX_PATH];
  char narrow[MAX_PATH];
  EXPECT_FALSE(PathGetShortName(longWide.c_str(), wide));
  EXPECT_EQ(0, wide[0]);
  EXPECT_FALSE(PathGetFullName8(longNarrow.c_str(), narrow));
  EXPECT_EQ(0, narrow[0]);
  EXPECT_FALSE(ApiIsValidFile(nullptr, 3, longNarrow.c_str()));
  EXPECT_FALSE(PathGetFullName8("", narrow));
  EXPECT_FALSE(PathGetFullName8(nullptr, narrow));
  EXPECT_FALSE(PathGetShortName(nullptr, wide));
  // 259 bytes fit: the full name is had, and the file made for it is gone again.
  EXPECT_TRUE(PathGetFullName8(exactNarrow.c_str(), narrow));
  EXPECT_EQ(exactNarrow, narrow);
  std::u16string exactWide(exactNarrow.begin(), exactNarrow.end());
  EXPECT_FALSE(Exists(exactWide.c_str()));
}

TEST_F(ApiPaths, AFileThatAppearsMeanwhileIsLeftAlone) {
  ASSERT_TRUE(CreateDirectoryW(u"C:\\work", nullptr));
  // Another program makes the file between the failed question and the make: the exclusive
  // create fails with "exists", and nothing of that file is removed.
  ASSERT_TRUE(ZeptFaultInject("open", 1, EEXIST));
  WCHAR out[MAX_PATH];
  EXPECT_FALSE(PathGetShortName(u"C:\\work\\raced.txt", out));
  ZeptFaultReset();
  EXPECT_TRUE(Exists(u"C:\\work"));
  Make(u"C:\\work\\raced.txt");
  EXPECT_TRUE(PathGetShortName(u"C:\\work\\raced.txt", out));
  EXPECT_TRUE(Exists(u"C:\\work\\raced.txt"));
}

TEST_F(ApiPaths, FullNamesOfFilesThatDoNotExistYet) {
  ASSERT_TRUE(CreateDirectoryW(u"C:\\work", nullptr));
  ASSERT_TRUE(SetCurrentDirectoryW(u"C:\\work"));
  Make(u"C:\\work\\kept.txt");
  struct Row {
    const char *name;
    BOOL ok;
    const char *full;
  };
  static const Row kRows[] = {
      {"kept.txt", TRUE, "C:\\work\\kept.txt"},
      {"new.txt", TRUE, "C:\\work\\new.txt"},
      {"C:\\work\\sub\\new.txt", TRUE, "C:\\work\\sub\\new.txt"},
      {"C:\\work\\a\\b\\c.txt", FALSE, ""},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    char out[MAX_PATH];
    EXPECT_EQ(kRows[i].ok, PathGetFullName8(kRows[i].name, out)) << "row " << i;
    EXPECT_STREQ(kRows[i].full, out) << "row " << i;
  }
  EXPECT_TRUE(PathGetFullName8("kept.txt", nullptr));
  EXPECT_TRUE(Exists(u"C:\\work\\kept.txt"));
  EXPECT_FALSE(Exists(u"C:\\work\\new.txt"));
  EXPECT_FALSE(Exists(u"C:\\work\\sub"));
}

TEST_F(ApiPaths, OverlayAndBitmapFiles) {
  ASSERT_TRUE(CreateDirectoryW(u"C:\\work", nullptr));
  Make(u"C:\\work\\form.zpo");
  Make(u"C:\\work\\empty.bmp");
  // A bitmap with the 14-byte file header and a 40-byte information header, and one with a
  // 12-byte core header.
  auto writeBmp = [](const char16_t *path, BYTE headerSize) {
    BYTE bytes[64] = {'B', 'M'};
    bytes[14] = headerSize;
    HANDLE h = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(h, bytes, sizeof bytes, &written, nullptr);
    CloseHandle(h);
  };
  writeBmp(u"C:\\work\\info.bmp", 40);
  writeBmp(u"C:\\work\\core.bmp", 12);
  struct Row {
    DWORD kind;
    const char *path;
    BOOL valid;
  };
  static const Row kRows[] = {
      {3, "C:\\work\\form.zpo", TRUE},
      {3, "C:\\work\\none.zpo", FALSE},
      {3, "work\\form.zpo", FALSE},  // not absolute
      {3, "C:\\work\\info.bmp", FALSE},
      {2, "C:\\work\\info.bmp", TRUE},  // 4
      {2, "C:\\work\\core.bmp", FALSE},
      {2, "C:\\work\\empty.bmp", FALSE},
      {2, "C:\\work\\none.bmp", FALSE},
      {1, "C:\\work\\form.zpo", FALSE},
  };
  for (size_t i = 0; i < std::size(kRows); i++)
    EXPECT_EQ(kRows[i].valid, ApiIsValidFile(nullptr, kRows[i].kind, kRows[i].path)) << "row " << i;
}

TEST_F(ApiPaths, InstalledFontFamilies) {
  ASSERT_TRUE(ZeptEngInstallFace(nullptr, u"Form Face", u"form.ttf"));
  ASSERT_TRUE(ZeptEngInstallFace(nullptr, u"@Turned Face", u"turned.ttf"));
  std::string longName(40, 'F');
  struct Row {
    const char *face;
    BOOL installed;
  };
  const Row kRows[] = {
      {"Form Face", TRUE},
      {"DejaVu Sans", TRUE},
      {"form face", FALSE},      // names compare exactly
      {"@Turned Face", FALSE},   // a vertical face never answers
      {"Form", FALSE},           // 4
      {"", FALSE},
      {nullptr, FALSE},
      {longName.c_str(), FALSE},  // longer than a face name can be
  };
  for (size_t i = 0; i < std::size(kRows); i++) EXPECT_EQ(kRows[i].installed, FontIsInstalled(nullptr, kRows[i].face)) << "row " << i;
}

}  // namespace

}  // namespace test_api_paths
