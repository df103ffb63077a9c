// Profile (ini) files: reads and writes with Windows' rules, UTF-16 and code page 932 files,
// atomic replacement when a write fails, and concurrent writers in several processes.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <windows.h>
#include "tests/support/child.h"
#include "tests/support/machine_fixture.h"

namespace test_ini {

namespace {

using zepttest::DescribeDifference;
using zepttest::MachineTest;
using zepttest::Narrow;
using zepttest::ReadHostFile;
using zepttest::WriteHostFile;

// Checks the profile calls against files whose exact bytes are known, mostly t.ini in the
// machine's Windows folder. The two big tables each start a row from a fresh file, make one call
// and compare the return value, the last error and either the buffer or the file's bytes. Later
// tests cover encodings, device names, failed writes and writers in several processes or threads.
// The last two check that reads never return outdated lines after the file or the code page has
// changed. The poison value stands for a last error that the call leaves untouched.
const DWORD kPoison = 0xdeadbeef;
// Fills read buffers before a call, so that a character written past the given size can be
// noticed.
const WCHAR kWPattern = 0xA5A5;

// Taken before and after an operation, two such sets show whether a temporary or an unwanted file
// was left in the folder. Only the folder's own entries are listed, not those of its subfolders.
std::set<std::string> FolderNames(const std::string &dir) {
  std::set<std::string> names;
  for (const auto &e : std::filesystem::directory_iterator(dir)) names.insert(e.path().filename().string());
  return names;
}

class Ini : public MachineTest {
 protected:
  std::string WinDirHost() { return machine->HostPath(u"C:\\Windows"); }
  // The calls pass the bare name t.ini, which resolves to the Windows folder, so this is the same
  // file seen from the host side.
  std::string IniHost() { return WinDirHost() + "/t.ini"; }
  // Gives a test a known code page and a known file, or no file when text is null. The code page
  // setting outlasts a row, so null has to put back 1252 explicitly or a row after a 932 one would
  // inherit that. A failed assertion here leaves only this function, not the calling test.
  void Reset(const char *acp, const std::string *text) {
    ASSERT_TRUE(ZeptMachineSetSetting("acp", acp ? acp : "1252"));
    std::error_code ec;
    // The error code overload keeps a file that does not exist yet from throwing.
    std::filesystem::remove(IniHost(), ec);
    if (text) WriteHostFile(IniHost(), *text);
  }
};

// ---- reads -----------------------------------------------------------------------------------

enum class Read { kString, kInt, kSection, kNames };

// One read call and all it should produce. The size field does double duty: for kInt it is the
// default value, since that call has no buffer. The expected buffer is a counted string because
// lists contain NULs, and it may be shorter than size, in which case only its own length is
// compared.
struct ReadRow {
  const char *acp;  // null: 1252
  const char *text; // null: no file
  Read call;
  const char16_t *app, *key, *def;
  DWORD size;       // buffer size in characters (kInt: the default)
  DWORD want;
  std::u16string buf;  // expected buffer start (lists with their NULs)
  DWORD error;      // kPoison: unchanged
};

// A value that does not fit is cut to size - 1 characters and a list to size - 2, with
// ERROR_MORE_DATA: "abcdef" in 4 characters gives "abc" and returns 3, and the keys a, b and d in
// 4 characters give "a" and return 2. A missing key or section yields the default without its
// trailing spaces, but a list of a missing section is empty and ignores the default. Single values
// lose one matching pair of quotes, while whole sections keep them.
const ReadRow kReadRows[] = {
    {nullptr, "[s]\r\nk=v\r\n", Read::kString, u"s", u"k", u"d", 16, 1, u"v", kPoison},
    {nullptr, "[Sec]\r\nKey=v\r\n", Read::kString, u"sEC", u"kEY", u"d", 16, 1, u"v", kPoison},
    {nullptr, "[ s ]\r\n  k  =  v w  \r\n", Read::kString, u"s", u"k", u"d", 16, 3, u"v w", kPoison},
    {nullptr, "[s]\r\nk=\"q v\"\r\n", Read::kString, u"s", u"k", u"d", 16, 3, u"q v", kPoison},
    {nullptr, "[s]\r\nk='x'\r\n", Read::kString, u"s", u"k", u"d", 16, 1, u"x", kPoison},
    // 5
    {nullptr, "[s]\r\nk=\"x'\r\n", Read::kString, u"s", u"k", u"d", 16, 3, u"\"x'", kPoison},
    {nullptr, "[s]\r\nk=\"\r\n", Read::kString, u"s", u"k", u"d", 16, 1, u"\"", kPoison},
    {nullptr, "[s]\r\nk=\r\n", Read::kString, u"s", u"k", u"d", 16, 0, std::u16string(1, 0), kPoison},
    {nullptr, "[s]\r\nk=v\r\n", Read::kString, u"s", u"z", u"dflt  ", 16, 4, std::u16string(u"dflt\0", 5), ERROR_FILE_NOT_FOUND},
    {nullptr, "[s]\r\nk=v\r\n", Read::kString, u"s", u"z", nullptr, 16, 0, std::u16string(1, 0), ERROR_FILE_NOT_FOUND},
    // 10
    {nullptr, "[s]\r\nk=v\r\n", Read::kString, u"t", u"k", u"d", 16, 1, u"d", ERROR_FILE_NOT_FOUND},
    {nullptr, nullptr, Read::kString, u"s", u"k", u"d", 16, 1, u"d", ERROR_FILE_NOT_FOUND},
    {nullptr, "[s]\r\nk=abcdef\r\n", Read::kString, u"s", u"k", u"d", 4, 3, std::u16string(u"abc\0", 4), ERROR_MORE_DATA},
    {nullptr, "[s]\r\nk=abcdef\r\n", Read::kString, u"s", u"k", u"d", 7, 6, std::u16string(u"abcdef\0", 7), kPoison},
    {nullptr, "[s]\r\nk=abcdef\r\n", Read::kString, u"s", u"k", u"d", 1, 0, std::u16string(1, 0), ERROR_MORE_DATA},
    // 15
    {nullptr, "[s]\r\nk=v\r\n", Read::kString, u"s", u"z", u"abcdef", 3, 2, std::u16string(u"ab\0", 3), ERROR_FILE_NOT_FOUND},
    {nullptr, "[s]\r\na=1\r\nb=2\r\n;c=3\r\nd\r\n", Read::kString, u"s", nullptr, u"d", 16, 6, std::u16string(u"a\0b\0d\0\0", 7), kPoison},
    {nullptr, "[s]\r\na=1\r\nb=2\r\nd\r\n", Read::kString, u"s", nullptr, u"d", 4, 2, std::u16string(u"a\0\0\0", 4), ERROR_MORE_DATA},
    {nullptr, "[s]\r\na=1\r\nb=2\r\nd\r\n", Read::kString, u"s", nullptr, u"d", 5, 3, std::u16string(u"a\0b\0\0", 5), ERROR_MORE_DATA},
    {nullptr, "[s]\r\na=1\r\n", Read::kString, u"t", nullptr, u"d", 16, 0, std::u16string(u"\0\0", 2), kPoison},
    // 20
    {nullptr, "[one]\r\nx=1\r\n[two]\r\n", Read::kString, nullptr, nullptr, u"d", 16, 8, std::u16string(u"one\0two\0\0", 9), kPoison},
    {nullptr, nullptr, Read::kString, nullptr, nullptr, u"d", 16, 0, std::u16string(u"\0\0", 2), ERROR_FILE_NOT_FOUND},
    {nullptr, "[one]\r\n[two]\r\n", Read::kNames, nullptr, nullptr, nullptr, 16, 8, std::u16string(u"one\0two\0\0", 9), kPoison},
    {nullptr, "[one]\r\n[two]\r\n", Read::kNames, nullptr, nullptr, nullptr, 6, 4, std::u16string(u"one\0\0\0", 6), ERROR_MORE_DATA},
    {nullptr, "[s]\r\na = 1 \r\nb=\"2\"\r\n;x\r\nc\r\n", Read::kSection, u"S", nullptr, nullptr, 32, 12, std::u16string(u"a=1\0b=\"2\"\0c\0\0", 13), kPoison},
    // 25
    {nullptr, "[s]\r\na=1\r\nb=2\r\n", Read::kSection, u"s", nullptr, nullptr, 6, 4, std::u16string(u"a=1\0\0\0", 6), ERROR_MORE_DATA},
    {nullptr, "[s]\r\na=1\r\n", Read::kSection, u"t", nullptr, nullptr, 6, 0, std::u16string(u"\0\0", 2), kPoison},
    {nullptr, "[s]\r\nk=42\r\n", Read::kInt, u"s", u"k", nullptr, 9, 42, u"", kPoison},
    {nullptr, "[s]\r\nk=-5\r\n", Read::kInt, u"s", u"k", nullptr, 9, (DWORD)-5, u"", kPoison},
    {nullptr, "[s]\r\nk=+7\r\n", Read::kInt, u"s", u"k", nullptr, 9, 7, u"", kPoison},
    // 30
    {nullptr, "[s]\r\nk=12abc\r\n", Read::kInt, u"s", u"k", nullptr, 9, 12, u"", kPoison},
    {nullptr, "[s]\r\nk=0x10\r\n", Read::kInt, u"s", u"k", nullptr, 9, 0, u"", kPoison},
    {nullptr, "[s]\r\nk=abc\r\n", Read::kInt, u"s", u"k", nullptr, 9, 0, u"", kPoison},
    {nullptr, "[s]\r\nk=\r\n", Read::kInt, u"s", u"k", nullptr, 9, 9, u"", kPoison},
    {nullptr, "[s]\r\nk=1\r\n", Read::kInt, u"s", u"z", nullptr, 9, 9, u"", ERROR_FILE_NOT_FOUND},
    // 35
    {nullptr, "[s]\r\nk=\"15\"\r\n", Read::kInt, u"s", u"k", nullptr, 9, 15, u"", kPoison},
    {nullptr, nullptr, Read::kInt, u"s", u"k", nullptr, 9, 9, u"", ERROR_FILE_NOT_FOUND},
    {nullptr, "k=v\r\n[s]\r\n", Read::kString, u"s", u"k", u"d", 16, 1, u"d", ERROR_FILE_NOT_FOUND},
    {nullptr, "[s]\r\nk=1\r\nk=2\r\n", Read::kString, u"s", u"k", u"d", 16, 1, u"1", kPoison},
    {nullptr, "[s]\nk=v", Read::kString, u"s", u"k", u"d", 16, 1, u"v", kPoison},
    // 40
    {nullptr, "[s\r\nk=v\r\n", Read::kString, u"s", u"k", u"d", 16, 1, u"v", kPoison},
    {nullptr, "[s]\r\n;k=v\r\n", Read::kString, u"s", u";k", u"d", 16, 1, u"d", ERROR_FILE_NOT_FOUND},
    {nullptr, "[s]\r\nk=a=b\r\n", Read::kString, u"s", u"k", u"d", 16, 3, u"a=b", kPoison},
    {nullptr, "[s]\r\nk=v\r\n", Read::kString, u" s ", u" k ", u"d", 16, 1, u"v", kPoison},
    {nullptr, "[s]\r\nk=\xe9\x80\r\n", Read::kString, u"s", u"k", u"d", 16, 2, u"\u00e9\u20ac", kPoison},
    // 45: code page 932, with trail bytes that look like '\' and ']'
    {"932", "[\x83\x5c]\r\n\x95\x5c=\x8e\x9a\r\n", Read::kString, u"\u30bd", u"\u8868", u"d", 16, 1, u"\u5b57", kPoison},
    {"932", "[\x81\x5d]\r\nk=v\r\n", Read::kString, u"\u2010", u"k", u"d", 16, 1, u"v", kPoison},
    {"932", "[\x81\x5d]\r\n[\x83\x5c]\r\n", Read::kNames, nullptr, nullptr, nullptr, 16, 4, std::u16string(u"\u2010\0\u30bd\0\0", 5), kPoison},
};

TEST_F(Ini, ReadTable) {
  for (size_t i = 0; i < std::size(kReadRows); i++) {
    const ReadRow &r = kReadRows[i];
    std::string text = r.text ? r.text : "";
    Reset(r.acp, r.text ? &text : nullptr);
    WCHAR buf[64];
    // The whole array is refilled for each row, so text left by an earlier row can't satisfy a
    // later one.
    std::fill(std::begin(buf), std::end(buf), kWPattern);
    SetLastError(kPoison);
    DWORD got = 0;
    switch (r.call) {
      case Read::kString:
        got = GetPrivateProfileStringW(r.app, r.key, r.def, buf, r.size, u"t.ini");
        break;
      case Read::kInt:
        // Here the row's size is the default: an empty value or a missing key gives 9, while text
        // that does not start with a number gives 0.
        got = GetPrivateProfileIntW(r.app, r.key, (INT)r.size, u"t.ini");
        break;
      case Read::kSection:
        got = GetPrivateProfileSectionW(r.app, buf, r.size, u"t.ini");
        break;
      case Read::kNames:
        got = GetPrivateProfileSectionNamesW(buf, r.size, u"t.ini");
        break;
    }
    EXPECT_EQ(got, r.want) << "row " << i;
    EXPECT_EQ(GetLastError(), r.error) << "row " << i;
    // An integer read has no buffer, so the checks below do not apply to it.
    if (r.call == Read::kInt) continue;
    // The comparison goes by length and not up to the first NUL, so that the terminators inside
    // and at the end of a list are checked as well.
    EXPECT_EQ(std::u16string(buf, r.buf.size()), r.buf) << "row " << i << ": " << Narrow(std::u16string(buf, r.buf.size()));
    // The character just past the buffer is checked only where the expected text fills the whole
    // size. With size 4 and "abc" plus its NUL, buf[4] must still hold the pattern; a row with
    // size 16 and a short value is skipped.
    if (r.buf.size() < std::size(buf) && r.buf.size() >= r.size) {
      EXPECT_EQ(buf[r.size], kWPattern) << "row " << i;
    }
  }
}

TEST_F(Ini, ReadBufferEdgeCases) {
  std::string text = "[s]\r\nk=v\r\n";
  Reset(nullptr, &text);
  WCHAR buf[4] = {kWPattern, kWPattern, kWPattern, kWPattern};
  struct Row {
    LPWSTR out;
    DWORD size;
    DWORD want;
    DWORD error;
  };
  // A null buffer and a zero size are both refused with 0 and ERROR_INVALID_PARAMETER, even though
  // the key exists. Two characters are exactly enough for "v" and its NUL, so the last row
  // succeeds.
  const Row rows[] = {
      {nullptr, 4, 0, ERROR_INVALID_PARAMETER},
      {buf, 0, 0, ERROR_INVALID_PARAMETER},
      {buf, 2, 1, kPoison},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    SetLastError(kPoison);
    EXPECT_EQ(GetPrivateProfileStringW(u"s", u"k", u"d", rows[i].out, rows[i].size, u"t.ini"), rows[i].want) << "row " << i;
    EXPECT_EQ(GetLastError(), rows[i].error) << "row " << i;
  }
  // Only the last row may write to buf, and only to its first two characters.
  EXPECT_EQ(buf[2], kWPattern);
  SetLastError(kPoison);
  EXPECT_EQ(GetPrivateProfileSectionNamesW(nullptr, 10, u"t.ini"), 0u);
}

// ---- writes ----------------------------------------------------------------------------------

enum class Write { kString, kSection };

// One write call with the file's bytes before and after. A null before means that the file does
// not exist, and a null after that it must not have been created. The length matters for section
// lists only, because their embedded NULs would end the text early.
struct WriteRow {
  const char *acp;
  const char *before;  // null: no file
  Write call;
  const char16_t *app, *key;
  const char16_t *value;  // kSection: a double-NUL list (valueLen characters), null deletes
  size_t valueLen;
  BOOL want;
  DWORD error;
  const char *after;  // null: no file afterwards
};

// Lines that a write does not concern keep their exact bytes, including comments, odd spacing and
// bare line feeds. A new key goes after the section's last line but before the blank lines that
// follow it: z=3 lands between x=1 and the empty line ahead of [b]. An unterminated last line gets
// an ending only when something is added after it, so replacing x=1 at the end of the file leaves
// x=2 unterminated. Deleting from a file that does not exist succeeds and creates nothing.
const WriteRow kWriteRows[] = {
    {nullptr, nullptr, Write::kString, u"s", u"k", u"v", 0, TRUE, kPoison, "[s]\r\nk=v\r\n"},
    {nullptr, "; c1\r\n[s]\r\nk=old\r\nother = x \r\n", Write::kString, u"s", u"k", u"new", 0, TRUE, kPoison, "; c1\r\n[s]\r\nk=new\r\nother = x \r\n"},
    {nullptr, "[S]\r\nKey=1\r\n", Write::kString, u"s", u"key", u"2", 0, TRUE, kPoison, "[S]\r\nKey=2\r\n"},
    {nullptr, "[a]\r\nx=1\r\n\r\n[b]\r\ny=2\r\n", Write::kString, u"a", u"z", u"3", 0, TRUE, kPoison, "[a]\r\nx=1\r\nz=3\r\n\r\n[b]\r\ny=2\r\n"},
    {nullptr, "[a]\nx=1", Write::kString, u"b", u"k", u"v", 0, TRUE, kPoison, "[a]\nx=1\r\n[b]\r\nk=v\r\n"},
    // 5
    {nullptr, "[a]\r\nx=1\r\ny=2\r\n", Write::kString, u"a", u"x", nullptr, 0, TRUE, kPoison, "[a]\r\ny=2\r\n"},
    {nullptr, "[a]\r\nx=1\r\n[b]\r\ny=2\r\n", Write::kString, u"A", nullptr, nullptr, 0, TRUE, kPoison, "[b]\r\ny=2\r\n"},
    {nullptr, "[a]\r\nx=1\r\n", Write::kString, u"a", u"q", nullptr, 0, TRUE, kPoison, "[a]\r\nx=1\r\n"},
    {nullptr, nullptr, Write::kString, u"a", u"q", nullptr, 0, TRUE, kPoison, nullptr},
    {nullptr, "[a]\r\nx=1\r\n", Write::kString, nullptr, nullptr, nullptr, 0, FALSE, kPoison, "[a]\r\nx=1\r\n"},  // a flush
    // 10
    {nullptr, "[a]\r\nx=1\r\n", Write::kString, nullptr, u"x", u"2", 0, FALSE, ERROR_INVALID_PARAMETER, "[a]\r\nx=1\r\n"},
    {nullptr, "[a]\r\nx=1\r\n", Write::kString, u"a", u"x", u"2\r\n[b]", 0, FALSE, ERROR_INVALID_PARAMETER, "[a]\r\nx=1\r\n"},
    {nullptr, "[a]\nx=1\n", Write::kString, u"a", u"x", u"2", 0, TRUE, kPoison, "[a]\nx=2\n"},
    {nullptr, "garbage line\r\n[a]\r\n  weird ] [ \r\nx=1\r\n", Write::kString, u"a", u"y", u"2", 0, TRUE, kPoison, "garbage line\r\n[a]\r\n  weird ] [ \r\nx=1\r\ny=2\r\n"},
    {nullptr, "[a]\r\n  x = 1 \r\n", Write::kString, u"a", u"x", u"1", 0, TRUE, kPoison, "[a]\r\n  x = 1 \r\n"},
    // 15
    {nullptr, "[a]\r\nx=1\r\n;c\r\ny=2\r\n\r\n[b]\r\nz=3\r\n", Write::kSection, u"a", nullptr, u"p=1\0q=2\0", 9, TRUE, kPoison, "[a]\r\np=1\r\nq=2\r\n\r\n[b]\r\nz=3\r\n"},
    {nullptr, "[b]\r\nz=3", Write::kSection, u"a", nullptr, u"p=1\0", 5, TRUE, kPoison, "[b]\r\nz=3\r\n[a]\r\np=1\r\n"},
    {nullptr, "[a]\r\nx=1\r\n[b]\r\nz=3\r\n", Write::kSection, u"a", nullptr, nullptr, 0, TRUE, kPoison, "[b]\r\nz=3\r\n"},
    {nullptr, "[a]\r\nx=1\r\n", Write::kSection, u"a", nullptr, u"\0", 1, TRUE, kPoison, "[a]\r\n"},
    {"932", nullptr, Write::kString, u"\u30bd", u"\u8868", u"\u5b57", 0, TRUE, kPoison, "[\x83\x5c]\r\n\x95\x5c=\x8e\x9a\r\n"},
    // 20
    {nullptr, nullptr, Write::kString, u" a ", u" k ", u"v", 0, TRUE, kPoison, "[a]\r\nk=v\r\n"},
    {nullptr, nullptr, Write::kString, u"a", u"k", u"\"q\"", 0, TRUE, kPoison, "[a]\r\nk=\"q\"\r\n"},
    {nullptr, "[a]\r\nx=1\r\n", Write::kSection, u"a", nullptr, u"p=1\nq\0", 6, FALSE, ERROR_INVALID_PARAMETER, "[a]\r\nx=1\r\n"},
    {nullptr, "[a]\r\nx=1", Write::kString, u"a", u"y", u"2", 0, TRUE, kPoison, "[a]\r\nx=1\r\ny=2\r\n"},
    {nullptr, "[a]\r\nx=1", Write::kString, u"a", u"x", u"2", 0, TRUE, kPoison, "[a]\r\nx=2"},
    // 25
    {nullptr, "[a]\r\nx=1\r\n", Write::kString, u"a", u"x", u"\u0100", 0, TRUE, kPoison, "[a]\r\nx=?\r\n"},
    // The value already held by a later key or a later section of the name is no reason to keep
    // the first; a value differing in case only is written.
    {nullptr, "[a]\r\nx=1\r\nx=2\r\n", Write::kString, u"a", u"x", u"2", 0, TRUE, kPoison, "[a]\r\nx=2\r\nx=2\r\n"},
    {nullptr, "[a]\r\nx=2\r\n[A]\r\nx=1\r\n", Write::kString, u"a", u"x", u"1", 0, TRUE, kPoison, "[a]\r\nx=1\r\n[A]\r\nx=1\r\n"},
    {nullptr, "[a]\r\nx=V\r\n", Write::kString, u"a", u"X", u"v", 0, TRUE, kPoison, "[a]\r\nx=v\r\n"},
    {nullptr, "[a]\r\nx=\"v\"\r\n", Write::kString, u"a", u"x", u"v", 0, TRUE, kPoison, "[a]\r\nx=v\r\n"},
};

TEST_F(Ini, WriteTable) {
  for (size_t i = 0; i < std::size(kWriteRows); i++) {
    const WriteRow &r = kWriteRows[i];
    std::string before = r.before ? r.before : "";
    Reset(r.acp, r.before ? &before : nullptr);
    // Built from pointer and length so that the NULs between entries survive. In "p=1", "q=2" the
    // 9 characters are two entries of four, with their NULs, and the literal's own terminator.
    std::u16string list(r.value ? r.value : u"", r.valueLen);
    list += u'\0';
    SetLastError(kPoison);
    // A null value must stay null for the section call, because null deletes the section while an
    // empty list keeps its bare header.
    BOOL ok = r.call == Write::kString ? WritePrivateProfileStringW(r.app, r.key, r.value, u"t.ini")
                                       : WritePrivateProfileSectionW(r.app, r.value ? list.c_str() : nullptr, u"t.ini");
    EXPECT_EQ(ok, r.want) << "row " << i;
    EXPECT_EQ(GetLastError(), r.error) << "row " << i;
    // Existence is compared first, so a row that expects no file is checked without trying to read
    // one.
    EXPECT_EQ(zepttest::HostFileExists(IniHost()), r.after != nullptr) << "row " << i;
    if (r.after) {
      std::string got = ReadHostFile(IniHost());
      EXPECT_EQ(got, r.after) << "row " << i << "\n" << DescribeDifference(r.after, got);
    }
  }
}

TEST_F(Ini, WrittenValuesReadBack) {
  ASSERT_TRUE(WritePrivateProfileStringW(u"sec", u"key", u"  padded  ", u"t.ini"));
  WCHAR buf[32];
  // The padding does not survive the round trip: 6 is the length of "padded" alone. Section and
  // key are also found under another letter case.
  EXPECT_EQ(GetPrivateProfileStringW(u"SEC", u"KEY", u"", buf, 32, u"t.ini"), 6u);
  EXPECT_EQ(std::u16string(buf), u"padded");
  // The literal's own terminator follows the NUL written out after b=2, and together they make the
  // double NUL that ends the list.
  ASSERT_TRUE(WritePrivateProfileSectionW(u"list", u"a=1\0b=2\0", u"t.ini"));
  EXPECT_EQ(GetPrivateProfileIntW(u"list", u"b", 0, u"t.ini"), 2u);
}

TEST_F(Ini, PathsAndMissingFolders) {
  struct Row {
    const char16_t *file;
    BOOL want;
    DWORD error;
    const char16_t *hostOf;  // Windows path expected to hold the file afterwards
  };
  // A bare name goes to the Windows folder, a full path is used as given, and forward slashes and
  // other letter cases reach the same folder. A missing folder is not created: the write fails,
  // whether one level is missing or two.
  const Row rows[] = {
      {u"rel.ini", TRUE, kPoison, u"C:\\Windows\\rel.ini"},
      {u"C:\\Users\\Public\\abs.ini", TRUE, kPoison, u"C:\\Users\\Public\\abs.ini"},
      {u"c:/users/public/fwd.ini", TRUE, kPoison, u"C:\\Users\\Public\\fwd.ini"},
      {u"C:\\NoSuchFolder\\x.ini", FALSE, ERROR_PATH_NOT_FOUND, nullptr},
      {u"C:\\NoSuchFolder\\Deeper\\x.ini", FALSE, ERROR_PATH_NOT_FOUND, nullptr},  // 4
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    SetLastError(kPoison);
    EXPECT_EQ(WritePrivateProfileStringW(u"s", u"k", u"v", rows[i].file), rows[i].want) << "row " << i;
    EXPECT_EQ(GetLastError(), rows[i].error) << "row " << i;
    if (rows[i].hostOf) {
      EXPECT_EQ(ReadHostFile(machine->HostPath(rows[i].hostOf)), "[s]\r\nk=v\r\n") << "row " << i;
    }
  }
  WCHAR buf[8];
  SetLastError(kPoison);
  // The read still delivers the default, one character long, but reports that the folder is
  // missing. A missing file in an existing folder gives ERROR_FILE_NOT_FOUND instead, as the read
  // table shows.
  EXPECT_EQ(GetPrivateProfileStringW(u"s", u"k", u"d", buf, 8, u"C:\\NoSuchFolder\\x.ini"), 1u);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_PATH_NOT_FOUND);
}

TEST_F(Ini, DeviceNamesAreNeverProfileFiles) {
  struct Row {
    const char16_t *file;
    DWORD writeError;  // 0: writes succeed (and are discarded)
    DWORD readError;
  };
  // A device name counts in any letter case, in any folder and with an extension, so NUL.ini is
  // the null device and Lpt1.ini a port. Only the null device accepts writes. A device name in the
  // place of a folder makes the path itself invalid, hence the other error in the last row.
  const Row rows[] = {
      {u"nul", 0, ERROR_FILE_NOT_FOUND},  // 0: the null device reads as an empty file
      {u"C:\\Users\\Public\\NUL.ini", 0, ERROR_FILE_NOT_FOUND},
      {u"con.ini", ERROR_FILE_NOT_FOUND, ERROR_FILE_NOT_FOUND},
      {u"C:\\Users\\Public\\com1", ERROR_FILE_NOT_FOUND, ERROR_FILE_NOT_FOUND},
      {u"Lpt1.ini", ERROR_FILE_NOT_FOUND, ERROR_FILE_NOT_FOUND},
      {u"C:\\Users\\Public\\aux\\x.ini", ERROR_PATH_NOT_FOUND, ERROR_PATH_NOT_FOUND},  // 5
  };
  // Both folders the rows could write to are recorded up front. Comparing them at the end shows
  // that no call created a file, not even the writes that report success.
  const std::set<std::string> windows = FolderNames(WinDirHost());
  const std::set<std::string> pub = FolderNames(machine->HostPath(u"C:\\Users\\Public"));
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    // A successful write leaves the last error alone, so the poison value is expected then.
    const DWORD want = r.writeError ? r.writeError : kPoison;
    SetLastError(kPoison);
    EXPECT_EQ(WritePrivateProfileStringW(u"s", u"k", u"v", r.file), r.writeError == 0) << "row " << i;
    EXPECT_EQ(GetLastError(), want) << "row " << i;
    SetLastError(kPoison);
    EXPECT_EQ(WritePrivateProfileSectionW(u"s", u"a=1\0", r.file), r.writeError == 0) << "row " << i;
    EXPECT_EQ(GetLastError(), want) << "row " << i;
    SetLastError(kPoison);
    // A null key asks for the whole section to be deleted, which has to treat a device name the
    // same way as the two writes above.
    EXPECT_EQ(WritePrivateProfileStringW(u"s", nullptr, nullptr, r.file), r.writeError == 0) << "row " << i;
    EXPECT_EQ(GetLastError(), want) << "row " << i;
    WCHAR buf[8];
    SetLastError(kPoison);
    EXPECT_EQ(GetPrivateProfileStringW(u"s", u"k", u"d", buf, 8, r.file), 1u) << "row " << i;
    EXPECT_EQ(std::u16string(buf), u"d") << "row " << i;
    EXPECT_EQ(GetLastError(), r.readError) << "row " << i;
  }
  EXPECT_EQ(FolderNames(WinDirHost()), windows);
  EXPECT_EQ(FolderNames(machine->HostPath(u"C:\\Users\\Public")), pub);
}

// ---- UTF-16 files ----------------------------------------------------------------------------

enum class Enc { kAnsi1252, kUtf16Le, kUtf16Be };
// Indexed by the value of Enc, so the order has to follow the enumerators.
const char *const kEncNames[] = {"8-bit", "UTF-16LE", "UTF-16BE"};

// `text` as a file in `enc`: UTF-16 with its byte order mark, 8-bit text Latin-1 only.
std::string EncodedFile(Enc enc, const std::u16string &text) {
  std::string out = enc == Enc::kUtf16Le ? "\xff\xfe" : enc == Enc::kUtf16Be ? "\xfe\xff" : "";
  for (char16_t c : text) {
    if (enc == Enc::kAnsi1252) {
      // In the 8-bit form a unit is stored as one byte, which is right only below 0x100. A larger
      // one is reported as a failure but still written, cut to its low byte.
      EXPECT_LT(c, 0x100) << "8-bit fixture text";
      out += (char)c;
      continue;
    }
    char lo = (char)(c & 0xFF), hi = (char)(c >> 8);
    out += enc == Enc::kUtf16Be ? hi : lo;
    out += enc == Enc::kUtf16Be ? lo : hi;
  }
  return out;
}

// The byte order mark decides how the file is read and written, so the result has to be the same
// under both code pages. The added characters would not all survive a conversion to either of
// them.
TEST_F(Ini, Utf16FilesAreReadAndWrittenAsUtf16) {
  const char *acps[] = {"1252", "932"};
  for (Enc enc : {Enc::kUtf16Le, Enc::kUtf16Be})
    for (size_t i = 0; i < std::size(acps); i++) {
      const std::string where = std::string("acp ") + acps[i] + " " + kEncNames[(int)enc];
      std::string text = EncodedFile(enc, u"; \u3042\r\n[s\u00e9]\r\nk=\u00e9\u3042\r\n");
      Reset(acps[i], &text);
      WCHAR buf[16];
      // The section is stored with a small e acute and asked for with the capital, so matching
      // without regard to case has to reach beyond ASCII.
      EXPECT_EQ(GetPrivateProfileStringW(u"S\u00c9", u"k", u"", buf, 16, u"t.ini"), 2u) << where;
      EXPECT_EQ(std::u16string(buf), u"\u00e9\u3042") << where;
      ASSERT_TRUE(WritePrivateProfileStringW(u"s\u00e9", u"n", u"\u4e2d", u"t.ini")) << where;
      // This value is a surrogate pair, and both of its halves must be written in the file's byte
      // order.
      ASSERT_TRUE(WritePrivateProfileStringW(u"new", u"k", u"\U0001F600", u"t.ini")) << where;
      std::string want = EncodedFile(enc, u"; \u3042\r\n[s\u00e9]\r\nk=\u00e9\u3042\r\nn=\u4e2d\r\n[new]\r\nk=\U0001F600\r\n");
      std::string got = ReadHostFile(IniHost());
      EXPECT_EQ(got, want) << where << "\n" << DescribeDifference(want, got);
    }
}

// Every read and write keeps the file in the encoding it has.
TEST_F(Ini, EachFileKeepsItsEncoding) {
  // The text stays within Latin-1 so that the same rows can run in all three encodings. Its last
  // line has no ending, which makes the row that appends a section supply one first.
  const std::u16string before = u"; c\u00e9\r\n[s]\r\nk=\u00e9\r\nj=2\r\n\r\n[t]\r\nx=1";
  struct Row {
    Write call;
    const char16_t *app, *key, *value;  // kSection: value is a one-entry list, null deletes
    const char16_t *after;
  };
  // Removing or replacing a section leaves the blank line between s and t in place, so deleting t
  // makes the file end with that empty line.
  const Row rows[] = {
      {Write::kString, u"s", u"n", u"v", u"; c\u00e9\r\n[s]\r\nk=\u00e9\r\nj=2\r\nn=v\r\n\r\n[t]\r\nx=1"},
      {Write::kString, u"S", u"K", u"\u00f1", u"; c\u00e9\r\n[s]\r\nk=\u00f1\r\nj=2\r\n\r\n[t]\r\nx=1"},
      {Write::kString, u"s", u"j", nullptr, u"; c\u00e9\r\n[s]\r\nk=\u00e9\r\n\r\n[t]\r\nx=1"},
      {Write::kString, u"t", nullptr, nullptr, u"; c\u00e9\r\n[s]\r\nk=\u00e9\r\nj=2\r\n\r\n"},
      {Write::kString, u"u\u00e9", u"k", u"v", u"; c\u00e9\r\n[s]\r\nk=\u00e9\r\nj=2\r\n\r\n[t]\r\nx=1\r\n[u\u00e9]\r\nk=v\r\n"},
      {Write::kSection, u"s", nullptr, u"a=\u00e9", u"; c\u00e9\r\n[s]\r\na=\u00e9\r\n\r\n[t]\r\nx=1"},  // 5
      {Write::kSection, u"t", nullptr, nullptr, u"; c\u00e9\r\n[s]\r\nk=\u00e9\r\nj=2\r\n\r\n"},
  };
  for (Enc enc : {Enc::kAnsi1252, Enc::kUtf16Le, Enc::kUtf16Be}) {
    const char *name = kEncNames[(int)enc];
    std::string text = EncodedFile(enc, before);
    Reset(nullptr, &text);
    WCHAR buf[32];
    EXPECT_EQ(GetPrivateProfileStringW(u"s", u"k", u"", buf, 32, u"t.ini"), 1u) << name;
    EXPECT_EQ(std::u16string(buf), u"\u00e9") << name;
    EXPECT_EQ(GetPrivateProfileIntW(u"s", u"j", 0, u"t.ini"), 2u) << name;
    // Two one-letter names with a NUL each make 4; the final NUL is not counted, but the next line
    // checks that it is there.
    EXPECT_EQ(GetPrivateProfileSectionNamesW(buf, 32, u"t.ini"), 4u) << name;
    EXPECT_EQ(std::u16string(buf, 5), std::u16string(u"s\0t\0\0", 5)) << name;
    EXPECT_EQ(GetPrivateProfileSectionW(u"t", buf, 32, u"t.ini"), 4u) << name;
    EXPECT_EQ(std::u16string(buf, 5), std::u16string(u"x=1\0\0", 5)) << name;
    for (size_t i = 0; i < std::size(rows); i++) {
      const Row &r = rows[i];
      // Each row starts again from the original text, so its expected result does not depend on
      // the rows before it.
      Reset(nullptr, &text);
      // Adds one NUL to the entry; the one that c_str() supplies ends the list.
      std::u16string list = r.value ? std::u16string(r.value) + u'\0' : u"";
      BOOL ok = r.call == Write::kString ? WritePrivateProfileStringW(r.app, r.key, r.value, u"t.ini")
                                         : WritePrivateProfileSectionW(r.app, r.value ? list.c_str() : nullptr, u"t.ini");
      EXPECT_TRUE(ok) << name << " row " << i;
      std::string want = EncodedFile(enc, r.after), got = ReadHostFile(IniHost());
      EXPECT_EQ(got, want) << name << " row " << i << "\n" << DescribeDifference(want, got);
    }
  }
}

// ---- failures and concurrency ----------------------------------------------------------------

TEST_F(Ini, FailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
  std::string text = "[s]\r\nk=old\r\n; keep\r\n";
  Reset(nullptr, &text);
  std::set<std::string> before = FolderNames(WinDirHost());
  // The fault makes a host write fail while the new contents are being stored. The old file has to
  // stay complete, since a reader could otherwise find a half-written one.
  ASSERT_TRUE(ZeptFaultInject("write", 1, 5 /* EIO */));
  SetLastError(kPoison);
  EXPECT_FALSE(WritePrivateProfileStringW(u"s", u"k", u"new", u"t.ini"));
  // The exact code is left open: the call only has to set some error that is neither the poison
  // value nor zero.
  EXPECT_NE(GetLastError(), kPoison);
  EXPECT_NE(GetLastError(), 0u);
  // Cleared before the files are inspected and before the later write, which is expected to
  // succeed.
  ZeptFaultReset();
  EXPECT_EQ(ReadHostFile(IniHost()), text);
  EXPECT_EQ(FolderNames(WinDirHost()), before);
  WCHAR buf[8];
  // Reading through the API as well as from the host shows that the failed value was not kept in
  // memory either.
  EXPECT_EQ(GetPrivateProfileStringW(u"s", u"k", u"", buf, 8, u"t.ini"), 3u);
  EXPECT_EQ(std::u16string(buf), u"old");
  EXPECT_TRUE(WritePrivateProfileStringW(u"s", u"k", u"new", u"t.ini"));
  EXPECT_EQ(FolderNames(WinDirHost()), before);
}

TEST_F(Ini, ReadOnlyFileRefusesWrites) {
  std::string text = "[s]\r\nk=old\r\n";
  Reset(nullptr, &text);
  // The attribute is set through the Windows call, and the write has to honor it with
  // ERROR_ACCESS_DENIED and leave the bytes as they were. Reading stays possible.
  ASSERT_TRUE(SetFileAttributesW(u"C:\\Windows\\t.ini", FILE_ATTRIBUTE_READONLY));
  SetLastError(kPoison);
  EXPECT_FALSE(WritePrivateProfileStringW(u"s", u"k", u"new", u"t.ini"));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_ACCESS_DENIED);
  EXPECT_EQ(ReadHostFile(IniHost()), text);
  WCHAR buf[8];
  EXPECT_EQ(GetPrivateProfileStringW(u"s", u"k", u"", buf, 8, u"t.ini"), 3u);
}

// Together these give the 80 keys that both concurrency tests expect at the end.
const int kWriters = 4;
const int kKeysEach = 20;

// Writer 2 with k 13 gives "w2k13". The letter between the numbers keeps every pair distinct, so
// no writer touches another's key. Widening char by char is enough because the name is pure ASCII.
std::u16string KeyName(int writer, int k) {
  std::string s = "w" + std::to_string(writer) + "k" + std::to_string(k);
  return std::u16string(s.begin(), s.end());
}

// Writes its own keys into the shared file, one call each.
ZEPT_CHILD(IniWriter) {
  int writer = std::stoi(args.at(0));
  for (int k = 0; k < kKeysEach; k++) {
    std::u16string key = KeyName(writer, k);
    if (!WritePrivateProfileStringW(u"shared", key.c_str(), u"1", u"shared.ini")) return 1;
  }
  return 0;
}

// Asks for the key list of the section and counts its NULs. The returned length leaves out the
// final one, so there is exactly one per key: a, b and d come back as 6 characters with 3 NULs.
// The 80 names of at most 5 characters need under 500, so the list is never cut short here.
int CountKeys() {
  std::vector<WCHAR> buf(8192);
  DWORD n = GetPrivateProfileStringW(u"shared", nullptr, u"", buf.data(), (DWORD)buf.size(), u"shared.ini");
  int count = 0;
  for (DWORD i = 0; i < n; i++)
    if (buf[i] == 0) count++;
  return count;
}

TEST_F(Ini, ConcurrentWritersInSeveralProcessesLoseNothing) {
  std::vector<zepttest::Child> children;
  // All children are started before the first wait, so that their writes overlap. Waiting inside
  // this loop would run them one after another and prove nothing.
  for (int w = 0; w < kWriters; w++) children.push_back(zepttest::StartChild("IniWriter", {std::to_string(w)}));
  for (int w = 0; w < kWriters; w++) EXPECT_EQ(zepttest::WaitChild(children[w]), 0) << "writer " << w;
  // Each call changes one key in a file shared by all. Two writers starting from the same old
  // contents would drop one of the keys, and the count would fall below 80.
  EXPECT_EQ(CountKeys(), kWriters * kKeysEach);
  for (int w = 0; w < kWriters; w++)
    for (int k = 0; k < kKeysEach; k++)
      EXPECT_EQ(GetPrivateProfileIntW(u"shared", KeyName(w, k).c_str(), 0, u"shared.ini"), 1u) << "writer " << w << " key " << k;
}

TEST_F(Ini, ConcurrentWritersInThreadsLoseNothing) {
  std::vector<std::thread> threads;
  for (int w = 0; w < kWriters; w++)
    threads.emplace_back([w] {
      for (int k = 0; k < kKeysEach; k++) WritePrivateProfileStringW(u"shared", KeyName(w, k).c_str(), u"1", u"shared.ini");
    });
  for (auto &t : threads) t.join();
  EXPECT_EQ(CountKeys(), kWriters * kKeysEach);
}

// Runs in a separate process, so it can't profit from anything the parent holds in memory. Exit
// code 0 means that it read the newest value.
ZEPT_CHILD(IniReadOne) {
  (void)args;
  WCHAR buf[16];
  GetPrivateProfileStringW(u"s", u"k", u"", buf, 16, u"seen.ini");
  return std::u16string(buf) == u"fresh" ? 0 : 1;
}

TEST_F(Ini, WriteIsSeenAtOnceByAnotherProcess) {
  ASSERT_TRUE(WritePrivateProfileStringW(u"s", u"k", u"stale", u"seen.ini"));
  WCHAR buf[16];
  GetPrivateProfileStringW(u"s", u"k", u"", buf, 16, u"seen.ini");  // would fill any cache
  ASSERT_TRUE(WritePrivateProfileStringW(u"s", u"k", u"fresh", u"seen.ini"));
  EXPECT_EQ(zepttest::RunChild("IniReadOne"), 0);
}

// Writes a value of three characters, the same length as the others in the test, so the size of
// the file does not give the change away.
ZEPT_CHILD(IniWriteOne) {
  return WritePrivateProfileStringW(u"s", u"k", args.at(0) == "b" ? u"bbb" : u"ccc", u"t.ini") ? 0 : 1;
}

// A file whose kept lines its facts vouch for (old times) is read again when another process
// writes it through the profile calls, or when a file of the same size and the same write time
// is renamed over it (a new inode), and a write of this process is read back at once.
TEST_F(Ini, ReadsOfAKeptFileSeeReplacements) {
  // The buffer starts zeroed, so the result is a valid string whatever the call does. The last
  // error is not looked at, only the value.
  auto read = [] {
    WCHAR buf[16] = {};
    GetPrivateProfileStringW(u"s", u"k", u"", buf, 16, u"t.ini");
    return std::u16string(buf);
  };
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  // Puts known bytes in place and sets the write time an hour back, so that the file looks long
  // unchanged.
  auto keep = [&](const std::string &text) {
    WriteHostFile(IniHost(), text);
    std::filesystem::last_write_time(IniHost(), old);
  };
  const std::string one = "[s]\r\nk=aaa\r\n";
  Reset(nullptr, &one);
  std::filesystem::last_write_time(IniHost(), old);
  // Setting the write time back does not set back the inode's change time, which the host updates
  // to the present. The pause lets that time age as well before the first read.
  std::this_thread::sleep_for(std::chrono::milliseconds(250));
  // The second of the two reads is the one that may be answered from kept lines, so both have to
  // be right before the file is changed.
  EXPECT_EQ(read(), u"aaa");
  EXPECT_EQ(read(), u"aaa");

  EXPECT_EQ(zepttest::RunChild("IniWriteOne", {"b"}), 0);
  EXPECT_EQ(read(), u"bbb");
  keep("[s]\r\nk=aaa\r\n");
  std::this_thread::sleep_for(std::chrono::milliseconds(250));
  EXPECT_EQ(read(), u"aaa");
  EXPECT_EQ(read(), u"aaa");

  // The same size and write time, another inode.
  const std::string side = WinDirHost() + "/side.tmp";
  WriteHostFile(side, "[s]\r\nk=zzz\r\n");
  std::filesystem::last_write_time(side, old);
  // A rename brings along the size and the write time of side.tmp, and both equal those of the old
  // file. Only the inode's identity and its change time are left to show that the contents are
  // new.
  std::filesystem::rename(side, IniHost());
  EXPECT_EQ(read(), u"zzz");

  // After a write of its own this process must not return the lines it held before, and the next
  // two lines ask the same once another process has written.
  ASSERT_TRUE(WritePrivateProfileStringW(u"s", u"k", u"yyy", u"t.ini"));
  EXPECT_EQ(read(), u"yyy");
  EXPECT_EQ(zepttest::RunChild("IniWriteOne", {"c"}), 0);
  EXPECT_EQ(read(), u"ccc");
}

// Reads see every change of the file's bytes, however it was made: rewritten in place with the
// same size and its write time put back, written through the profile calls and then overwritten
// in place at once, or read under another ANSI code page.
TEST_F(Ini, ReadsSeeEveryChangeOfTheBytes) {
  auto read = [] {
    WCHAR buf[16] = {};
    GetPrivateProfileStringW(u"s", u"k", u"", buf, 16, u"t.ini");
    return std::u16string(buf);
  };
  // Opening for both input and output does not truncate, so the inode stays the same and only the
  // given bytes are replaced. The text must therefore be as long as the file, or old bytes would
  // remain at the end. The stream closes when the lambda returns, so the bytes are written out
  // before the next read.
  auto overwriteInPlace = [&](const std::string &text) {
    std::fstream f(IniHost(), std::ios::in | std::ios::out | std::ios::binary);
    ASSERT_TRUE(f.is_open());
    f.write(text.data(), (std::streamsize)text.size());
  };
  const std::string one = "[s]\r\nk=one\r\n";
  Reset(nullptr, &one);
  // Old write and change times: the file's facts vouch for the bytes read.
  auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  std::filesystem::last_write_time(IniHost(), old);
  std::this_thread::sleep_for(std::chrono::milliseconds(250));
  EXPECT_EQ(read(), u"one");
  EXPECT_EQ(read(), u"one");
  overwriteInPlace("[s]\r\nk=two\r\n");
  // With size, inode and write time all as before, the change time is the one fact here that still
  // differs.
  std::filesystem::last_write_time(IniHost(), old);
  EXPECT_EQ(read(), u"two");

  ASSERT_TRUE(WritePrivateProfileStringW(u"s", u"k", u"abc", u"t.ini"));
  EXPECT_EQ(read(), u"abc");
  // Follows the write and the read without a pause, so the file's times may be too close together
  // to show the change, and the read must still return the new bytes.
  overwriteInPlace("[s]\r\nk=xyz\r\n");
  EXPECT_EQ(read(), u"xyz");

  const std::string e9 = "[s]\r\nk=\xE9\r\n";
  Reset("1252", &e9);
  std::filesystem::last_write_time(IniHost(), old);
  EXPECT_EQ(read(), u"\u00E9");
  EXPECT_EQ(read(), u"\u00E9");
  // Nothing about the file changes here, only the code page. Lines decoded under 1252 must not be
  // reused, since the byte E9 now stands for U+0439 and not U+00E9.
  ASSERT_TRUE(ZeptMachineSetSetting("acp", "1251"));
  EXPECT_EQ(read(), u"\u0439");  // the same byte in Cyrillic
}

}  // namespace

}  // namespace test_ini
