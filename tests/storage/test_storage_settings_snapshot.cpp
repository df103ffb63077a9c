// The settings file read once answers every key as the profile functions answer it: the same
// text, count and untouched rest of the buffer over a hostile file in each encoding, or no answer
// where a name needs a case mapping it does not know. A load of the items through it applies
// what the per-key reads apply.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wchar16.h>
#include <windows.h>
#include "core/system/files.h"
#include "core/system/ini.h"
#include "storage/settings_snapshot.h"
#include "storage/settings_text.h"
#include "tests/support/machine_fixture.h"
#include "zeptsim/machine.h"

namespace test_storage_settings_snapshot {

namespace {

constexpr char16_t kFile[] = u"C:\\zept\\snapshot.ini";

// Lines of blanks, quotes, duplicates, case, an unclosed header, a repeated section, Latin-1
// and beyond-Latin-1 names; CR LF and LF line ends mixed, the last line without one.
const std::u16string kText =
    u"; comment=1\r\n"
    u"orphan=before any section\r\n"
    u"[Main]\r\n"
    u"  Plain = value with blanks   \r\n"
    u"Quoted=\"  inner blanks  \"\n"
    u"Single='x'\r\n"
    u"Mismatch=\"abc'\r\n"
    u"OneQuote=\"\r\n"
    u"EmptyQuotes=\"\"\r\n"
    u"Inner=a\"b\"\r\n"
    u"Empty=\r\n"
    u"NoEquals\r\n"
    u"CASE=Upper\r\n"
    u"case=lower\r\n"
    u"Dup=first\r\n"
    u"Dup=second\r\n"
    u"Eq=a=b\r\n"
    u"\tTabbed\t=\ttabbed\tvalue\t\r\n"
    u";Commented=no\r\n"
    u"Long=" + std::u16string(600, u'L') + u"\r\n"
    u"\u00e9cole=school\r\n"
    u"Kana=\u30be\u3042\r\n"
    u"\r\n"
    u"[ main ]\r\n"
    u"Second=only in the repeat\r\n"
    u"[Other\r\n"
    u"Open=unclosed header\r\n"
    u"[Spaces In Name]\r\n"
    u" k = v \r\n"
    u"[a,b]\r\n"
    u"Bracket=sanitised\r\n"
    u"[\u0393\u0394]\r\n"
    u"Greek=beyond\r\n"
    u"[Last]\n"
    u"End=no line end";

struct Query {
  const char16_t *section, *key, *def;
  DWORD size;
  bool answered;  // false: a name beyond Latin-1 decides it
};

const Query kQueries[] = {
    {u"Main", u"Plain", u"", 64, true},
    {u"  main\t", u" plain ", u"", 64, true},
    {u"MAIN", u"Quoted", u"", 64, true},
    {u"Main", u"Single", u"", 64, true},
    {u"Main", u"Mismatch", u"", 64, true},
    {u"Main", u"OneQuote", u"", 64, true},
    {u"Main", u"EmptyQuotes", u"dflt", 64, true},
    {u"Main", u"Inner", u"", 64, true},
    {u"Main", u"Empty", u"dflt", 64, true},
    {u"Main", u"NoEquals", u"dflt", 64, true},
    {u"Main", u"case", u"", 64, true},
    {u"Main", u"Dup", u"", 64, true},
    {u"Main", u"Eq", u"", 64, true},
    {u"Main", u"Eq=a", u"dflt", 64, true},
    {u"Main", u"Tabbed", u"", 64, true},
    {u"Main", u"Commented", u"dflt", 64, true},
    {u"Main", u";Commented", u"dflt", 64, true},
    {u"Main", u"Long", u"", 1000, true},
    {u"Main", u"Long", u"", 600, true},
    {u"Main", u"Long", u"", 601, true},
    {u"Main", u"Plain", u"", 1, true},
    {u"Main", u"Plain", u"", 2, true},
    {u"Main", u"Quoted", u"", 5, true},
    {u"Main", u"\u00c9COLE", u"", 64, true},
    {u"Main", u"Kana", u"", 64, true},
    {u"Main", u"Second", u"dflt", 64, true},
    {u"Main", u"Missing", u"with trailing  ", 64, true},
    {u"Main", u"Missing", u" \tlead", 64, true},
    {u"Main", u"Missing", u"a long default cut", 6, true},
    {u"Main", u"Missing", nullptr, 64, true},
    {u"Main", u"", u"dflt", 64, true},
    {u"Main", u"orphan", u"dflt", 64, true},
    {u"", u"orphan", u"dflt", 64, true},
    {u"Nowhere", u"Plain", u"absent section", 64, true},
    {u"Other", u"Open", u"", 64, true},
    {u"Spaces In Name", u"k", u"", 64, true},
    {u"a[b", u"Bracket", u"", 64, true},
    {u"a]b", u"Bracket", u"", 64, true},
    {u"Last", u"End", u"", 64, true},
    {u"Last", u"\u0393\u0394", u"dflt", 64, true},  // no key of its length
    {u"Main", u"\u0393\u0394", u"dflt", 64, false},  // "Eq" is of its length
    {u"\u0393\u0394", u"Greek", u"", 64, false},
};

std::string Utf16(const std::u16string &text, bool bigEndian) {
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (char16_t c : text) {
    bytes += (char)(bigEndian ? c >> 8 : c & 0xFF);
    bytes += (char)(bigEndian ? c & 0xFF : c >> 8);
  }
  return bytes;
}

std::string Ansi(const std::u16string &text) {
  const int n = WideCharToMultiByte(CP_ACP, 0, (LPCWSTR)text.c_str(), (int)text.size(), nullptr, 0, nullptr, nullptr);
  std::string bytes((size_t)n, '\0');
  WideCharToMultiByte(CP_ACP, 0, (LPCWSTR)text.c_str(), (int)text.size(), bytes.data(), n, nullptr, nullptr);
  return bytes;
}

class SettingsSnapshotTest : public zepttest::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    CreateDirectoryW(u"C:\\zept", nullptr);
  }
  void TearDown() override {
    ZeptMachineSetSetting("acp", "1252");
    MachineTest::TearDown();
  }
  void Write(const std::string &bytes) { zepttest::WriteHostFile(machine->HostPath(kFile), bytes); }

  // Every query through the snapshot and through the profile functions: the same count and
  // the same buffer, past the terminator included. Without names beyond Latin-1 in the file
  // every query is answered.
  void CompareAll(const char *encoding, bool namesBeyondLatin1 = true) {
    IniSnapshot *snapshot = IniSnapshotRead(kFile);
    ASSERT_NE(nullptr, snapshot) << encoding;
    for (size_t i = 0; i < std::size(kQueries); i++) {
      const Query &q = kQueries[i];
      std::vector<WCHAR> fromSnapshot(q.size + 4, 0xCCCC), fromProfile(q.size + 4, 0xCCCC);
      DWORD copied = 0xDEAD;
      const BOOL answered = IniSnapshotGetString(snapshot, q.section, q.key, q.def, fromSnapshot.data(), q.size, &copied);
      EXPECT_EQ(q.answered || !namesBeyondLatin1, answered != FALSE) << encoding << " query " << i;
      if (!answered) continue;
      const DWORD expected = IniGetString(q.section, q.key, q.def, fromProfile.data(), q.size, kFile);
      EXPECT_EQ(expected, copied) << encoding << " query " << i;
      EXPECT_EQ(fromProfile, fromSnapshot) << encoding << " query " << i;
    }
    IniSnapshotFree(snapshot);
  }
};

TEST_F(SettingsSnapshotTest, AnswersAsTheProfileFunctions) {
  Write(Ansi(kText));
  CompareAll("ansi 1252");
  Write(Utf16(kText, false));
  CompareAll("utf-16le");
  Write(Utf16(kText, true));
  CompareAll("utf-16be");
  // A double-byte code page, whose trail bytes may be brackets.
  ASSERT_TRUE(ZeptMachineSetSetting("acp", "932"));
  Write(Ansi(kText));
  CompareAll("ansi 932");
  // ASCII alone, with the characters some code pages once drew otherwise.
  Write("[Main]\r\nPlain=C:\\path\\~user\r\nQuoted='x'\r\n");
  CompareAll("ascii 932", false);
  ASSERT_TRUE(ZeptMachineSetSetting("acp", "1252"));
  CompareAll("ascii 1252", false);
}

// A file it cannot read leaves the reads to the profile functions; an empty one answers defaults.
TEST_F(SettingsSnapshotTest, FilesItDoesNotRead) {
  EXPECT_EQ(nullptr, IniSnapshotRead(kFile));
  EXPECT_EQ(nullptr, IniSnapshotRead(u"snapshot.ini"));
  EXPECT_EQ(nullptr, IniSnapshotRead(nullptr));
  EXPECT_EQ(nullptr, IniSnapshotRead(u"C:\\zept"));
  Write("");
  IniSnapshot *snapshot = IniSnapshotRead(kFile);
  ASSERT_NE(nullptr, snapshot);
  WCHAR text[8];
  DWORD copied = 0;
  ASSERT_TRUE(IniSnapshotGetString(snapshot, u"Main", u"Key", u"dflt ", text, 8, &copied));
  EXPECT_EQ(4u, copied);
  EXPECT_EQ(std::u16string(u"dflt"), std::u16string(text));
  EXPECT_FALSE(IniSnapshotGetString(snapshot, u"Main", u"Key", u"dflt", text, 0, &copied));
  EXPECT_FALSE(IniSnapshotGetString(nullptr, u"Main", u"Key", u"dflt", text, 8, &copied));
  IniSnapshotFree(snapshot);
}

// A read under the share mode FileExists opens with succeeds in opening exactly when FileExists
// finds the file, whatever handle of it the process holds; the text it reads is the one a read
// under the widest share mode reads; a read whose open succeeds may still have no text.
TEST_F(SettingsSnapshotTest, ReadUnderExistenceShareModeTellsExistence) {
  Write("[Main]\r\nKey=one\r\n");
  struct Row {
    DWORD access, share;  // of a handle the process holds; access 0: none
  } rows[] = {
      {0, 0},
      {GENERIC_READ, FILE_SHARE_READ},
      {GENERIC_READ, 0},
      {GENERIC_WRITE, FILE_SHARE_READ},  // readers may open, but not with FileExists's share mode
      {GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE},
      {GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE},  // 5
      {DELETE, FILE_SHARE_READ},
      {FILE_READ_ATTRIBUTES, 0},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &row = rows[i];
    HANDLE held = INVALID_HANDLE_VALUE;
    if (row.access) {
      held = CreateFileW(kFile, row.access, row.share, nullptr, OPEN_EXISTING, 0, nullptr);
      ASSERT_NE(INVALID_HANDLE_VALUE, held) << "row " << i;
    }
    const BOOL exists = FileExists(kFile);
    BOOL opened = 2;
    IniSnapshot *narrow = IniSnapshotReadShared(kFile, FILE_SHARE_READ, &opened);
    IniSnapshot *wide = IniSnapshotRead(kFile);
    EXPECT_EQ(exists, opened) << "row " << i;
    EXPECT_EQ(opened != FALSE, narrow != nullptr) << "row " << i;
    if (narrow) {
      EXPECT_NE(nullptr, wide) << "row " << i;
    }
    for (IniSnapshot *snapshot : {narrow, wide}) {
      if (!snapshot) continue;
      WCHAR text[8] = {};
      DWORD copied = 0;
      ASSERT_TRUE(IniSnapshotGetString(snapshot, u"Main", u"Key", u"", text, 8, &copied)) << "row " << i;
      EXPECT_EQ(std::u16string(u"one"), std::u16string(text)) << "row " << i;
    }
    IniSnapshotFree(narrow);
    IniSnapshotFree(wide);
    if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
  }
  BOOL opened = 2;
  EXPECT_EQ(nullptr, IniSnapshotReadShared(u"C:\\zept\\missing.ini", FILE_SHARE_READ, &opened));
  EXPECT_FALSE(opened);
  opened = 2;
  EXPECT_EQ(nullptr, IniSnapshotReadShared(u"snapshot.ini", FILE_SHARE_READ, &opened));
  EXPECT_FALSE(opened);
  EXPECT_EQ(nullptr, IniSnapshotReadShared(u"C:\\zept\\missing.ini", FILE_SHARE_READ, nullptr));
  // Too large to be read, yet opened: it exists.
  Write(std::string(((size_t)INI_BUF_FILE_MAX_BYTES) + 1, 'x'));
  opened = FALSE;
  EXPECT_EQ(nullptr, IniSnapshotReadShared(kFile, FILE_SHARE_READ, &opened));
  EXPECT_TRUE(opened);
}

// Each read answers from the bytes it read, in the code page of its time, whatever was read
// before: a change of the same length, a return to earlier bytes, the same bytes under another
// code page, files of the same bytes, more files than are kept. A snapshot taken earlier keeps
// answering from its own bytes.
TEST_F(SettingsSnapshotTest, EachReadAnswersTheBytesItRead) {
  struct Row {
    const char16_t *file;
    const char *acp;
    std::string bytes;
    std::u16string value;  // of [Main] Key
  };
  const char16_t *kOther = u"C:\\zept\\other.ini";
  const std::vector<Row> rows = {
      {kFile, "1252", "[Main]\r\nKey=one\r\n", u"one"},
      {kFile, "1252", "[Main]\r\nKey=two\r\n", u"two"},
      {kFile, "1252", "[Main]\r\nKey=one\r\n", u"one"},
      {kOther, "1252", "[Main]\r\nKey=one\r\n", u"one"},
      {kFile, "1252", "[Main]\r\nKey=\x82\xa0\r\n", u"\u201a\u00a0"},
      {kFile, "932", "[Main]\r\nKey=\x82\xa0\r\n", u"\u3042"},
      {kFile, "1252", "[Main]\r\nKey=\x82\xa0\r\n", u"\u201a\u00a0"},
      {kFile, "1252", "[main]\r\nKey=one\r\n[Main]\r\nKey=two\r\n", u"one"},
      {kFile, "1252", "[Other]\r\nKey=one\r\n[Main]\r\nKey=two\r\n", u"two"},
      {u"C:\\zept\\a.ini", "1252", "[Main]\r\nKey=a\r\n", u"a"},
      {u"C:\\zept\\b.ini", "1252", "[Main]\r\nKey=b\r\n", u"b"},
      {u"C:\\zept\\c.ini", "1252", "[Main]\r\nKey=c\r\n", u"c"},
      {u"C:\\zept\\d.ini", "1252", "[Main]\r\nKey=d\r\n", u"d"},
      {kOther, "1252", "[Main]\r\nKey=one\r\n", u"one"},
      {kFile, "1252", "[Main]\r\nKey=two\r\n", u"two"},
  };
  auto answer = [](IniSnapshot *snapshot) {
    WCHAR text[16] = {};
    DWORD copied = 0;
    if (!IniSnapshotGetString(snapshot, u"Main", u"Key", u"", text, 16, &copied)) return std::u16string(u"<none>");
    return std::u16string(text, copied);
  };
  std::vector<IniSnapshot *> held;
  for (size_t i = 0; i < rows.size(); i++) {
    const Row &row = rows[i];
    ASSERT_TRUE(ZeptMachineSetSetting("acp", row.acp));
    zepttest::WriteHostFile(machine->HostPath(row.file), row.bytes);
    IniSnapshot *snapshot = IniSnapshotRead(row.file);
    ASSERT_NE(nullptr, snapshot) << "row " << i;
    held.push_back(snapshot);
    EXPECT_EQ(row.value, answer(snapshot)) << "row " << i;
    WCHAR profile[16] = {};
    const DWORD copied = IniGetString(u"Main", u"Key", u"", profile, 16, row.file);
    EXPECT_EQ(std::u16string(profile, copied), answer(snapshot)) << "row " << i;
  }
  for (size_t i = 0; i < rows.size(); i++) EXPECT_EQ(rows[i].value, answer(held[i])) << "held row " << i;
  for (IniSnapshot *snapshot : held) IniSnapshotFree(snapshot);
}

// A key is answered from its first entry, and not at all when an entry of its length whose name
// goes beyond Latin-1 comes before that one; case is folded in Latin-1, past 128 characters too.
TEST_F(SettingsSnapshotTest, KeysFollowTheOrderOfTheEntries) {
  const std::u16string longName(200, u'n');
  Write(Utf16(u"[S]\r\n"
              u"Ab=1\r\n"
              u"\u0393b=2\r\n"
              u"Cd=3\r\n"
              u"AB=4\r\n"
              u"\u00e9\u00ff=5\r\n"
              u"Long\u0393=6\r\n"
              u"" + longName + u"=7\r\n"
              u"Longer=8\r\n",
              false));
  struct Row {
    std::u16string key;
    const char16_t *value;  // null: not answered
  } rows[] = {
      {u"ab", u"1"},            // before the name beyond Latin-1
      {u"cd", nullptr},         // after it
      {u"Xy", nullptr},         // missing, but the walk meets it
      {u"\u00c9\u0178", nullptr},  // a key beyond Latin-1 of a length entries have
      {u"Xyz", u"dflt"},        // no entry of its length
      {u"\u0393yz", u"dflt"},
      {u"LONGER", u"8"},        // after a name beyond Latin-1 of another length
      {u"LONGX", nullptr},
      {std::u16string(200, u'N'), u"7"},
      {std::u16string(201, u'N'), u"dflt"},
  };
  IniSnapshot *snapshot = IniSnapshotRead(kFile);
  ASSERT_NE(nullptr, snapshot);
  for (size_t i = 0; i < std::size(rows); i++) {
    WCHAR text[16] = {};
    DWORD copied = 0;
    const BOOL answered = IniSnapshotGetString(snapshot, u"S", rows[i].key.c_str(), u"dflt", text, 16, &copied);
    EXPECT_EQ(rows[i].value != nullptr, answered != FALSE) << "row " << i;
    if (!answered || !rows[i].value) continue;
    EXPECT_EQ(std::u16string(rows[i].value), std::u16string(text, copied)) << "row " << i;
    WCHAR profile[16] = {};
    const DWORD fromProfile = IniGetString(u"S", rows[i].key.c_str(), u"dflt", profile, 16, kFile);
    EXPECT_EQ(std::u16string(profile, fromProfile), std::u16string(text, copied)) << "row " << i;
  }
  IniSnapshotFree(snapshot);
}

// A byte beyond ASCII makes a file's text that of the code page in force: the same bytes read
// again under another code page answer in that one, wherever the byte lies (from the eighth byte
// of the file to its last, at every place of an eight-byte run and after the last whole run).
TEST_F(SettingsSnapshotTest, BytesBeyondAsciiAnywhereFollowTheCodePage) {
  struct Row {
    const char *acp;
    std::u16string one;  // the byte 0xB1 in that code page
  };
  const Row kRows[] = {{"1252", u"\u00b1"}, {"932", u"\uff71"}, {"1252", u"\u00b1"}};
  for (size_t pad = 0; pad < 20; pad++) {
    Write("[A]\r\nK=" + std::string(pad, 'v') + "\xb1");
    for (size_t i = 0; i < std::size(kRows); i++) {
      ASSERT_TRUE(ZeptMachineSetSetting("acp", kRows[i].acp));
      IniSnapshot *snapshot = IniSnapshotRead(kFile);
      ASSERT_NE(nullptr, snapshot);
      WCHAR text[64] = {};
      DWORD copied = 0;
      ASSERT_TRUE(IniSnapshotGetString(snapshot, u"A", u"K", u"", text, 64, &copied));
      EXPECT_EQ(std::u16string(pad, u'v') + kRows[i].one, std::u16string(text, copied)) << "pad " << pad << " row " << i;
      IniSnapshotFree(snapshot);
    }
  }
}

}  // namespace

}  // namespace test_storage_settings_snapshot
