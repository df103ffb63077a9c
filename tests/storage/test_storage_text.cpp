// The settings file's 8-bit text: section and key lookup with the wrapping cursor, the section
// composer and its bound, and the rewrite that moves the saved section to the front and never
// leaves a half-written file. The machine's profile functions and the byte reader read each
// other's files.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include <wchar16.h>
#include <windows.h>
#include "core/items/item_values.h"
#include "storage/settings_text.h"
#include "tests/core/item_test_context.h"
#include "tests/support/machine_fixture.h"
#include "zeptsim/machine.h"
#include "zeptsim/users.h"

namespace test_storage_text {

namespace {

using zepttest::Narrow;

constexpr char16_t kFile[] = u"C:\\zept\\settings.ini";

class SettingsTextTest : public zepttest::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    CreateDirectoryW(u"C:\\zept", nullptr);
    tc = itemtest::MakeTestContext(false);
  }
  void TearDown() override {
    ZeptFaultReset();
    MachineTest::TearDown();
  }

  void Write(const std::string &bytes) { zepttest::WriteHostFile(machine->HostPath(kFile), bytes); }
  std::string Read() { return zepttest::ReadHostFile(machine->HostPath(kFile)); }

  // A composed section of the given "key=value" pairs.
  static std::string Compose(const char16_t *section, std::initializer_list<std::pair<const char16_t *, const char16_t *>> keys) {
    std::string buffer(INI_BUF_WRITE_BYTES, '\0');
    DWORD cursor = 0;
    EXPECT_TRUE(IniBufPutSection(&cursor, section, buffer.data()));
    for (auto &[k, v] : keys) EXPECT_TRUE(IniBufPutKey(&cursor, k, v, buffer.data()));
    buffer.resize(cursor);
    return buffer;
  }

  bool Save(const char16_t *section, const std::string &composed) {
    return IniBufWriteSection(&tc->context, kFile, section, composed.data(), (DWORD)composed.size());
  }

  // The DACL of a path as the bytes of its descriptor.
  static std::string Dacl(const char16_t *path) {
    DWORD needed = 0;
    GetFileSecurityW(path, DACL_SECURITY_INFORMATION, nullptr, 0, &needed);
    std::string sd(needed, '\0');
    EXPECT_TRUE(GetFileSecurityW(path, DACL_SECURITY_INFORMATION, sd.data(), needed, &needed));
    return sd;
  }
  // The names of the rewrite files left in the folder, space-separated.
  static std::string RewritesLeft() {
    std::string names;
    WIN32_FIND_DATAW found;
    HANDLE find = FindFirstFileW(u"C:\\zept\\*.new", &found);
    if (find == INVALID_HANDLE_VALUE) return names;
    do names += Narrow(found.cFileName) + " ";
    while (FindNextFileW(find, &found));
    FindClose(find);
    return names;
  }

  std::unique_ptr<itemtest::TestContext> tc;
};

// Keys are found in any order: a key behind the cursor after the wrap to the section's start;
// a found key moves the cursor past its line, a missing one sets it to 0. Header names compare
// without case, keys too, and each must be followed directly by ']' or '='.
TEST_F(SettingsTextTest, KeyLookupWithTheWrappingCursor) {
  const char text[] =
      "[Other]\r\nA=other\r\n"
      "[office]   trailing text\r\n"  // the name in other letter case; text after ']' ignored
      "A=1\r\n"
      "B=2\n"                         // LF alone ends a line too
      "c=3\r\n"
      "D =4\r\n"                      // a blank before '=' hides the key
      "E= 5\r\n"
      "F=\r\n"
      "GG=7\r\n"
      "[Next]\r\nZ=9\r\n";
  LPCSTR section = IniBufFindSection(u"Office", text);
  ASSERT_NE(nullptr, section);
  EXPECT_EQ('A', section[0]);
  EXPECT_EQ(nullptr, IniBufFindSection(u" Office", text));
  EXPECT_EQ(nullptr, IniBufFindSection(u"Offic", text));
  EXPECT_EQ(nullptr, IniBufFindSection(u"Missing", text));

  struct Row {
    const char16_t *key;
    DWORD cursorBefore;
    const char *want;  // the default "dflt" when absent
    DWORD cursorAfter;
  };
  const DWORD afterA = 5, afterB = 9, afterC = 14, afterE = 26, afterF = 30, end = 36;
  const Row rows[] = {
      {u"A", 0, "1", afterA},  // 0
      {u"B", afterA, "2", afterB},
      {u"C", afterB, "3", afterC},
      {u"A", afterC, "1", afterA},     // behind the cursor: found after the wrap
      {u"D", afterA, "dflt", afterA},  // absent: scanned to the end and from the start back to the cursor
      {u"E", 0, " 5", afterE},         // 5: the blank after '=' belongs to the value
      {u"F", afterE, "", afterF},      // an empty value is delivered as empty, not as the default
      {u"G", afterF, "dflt", afterF},  // a key's prefix is not the key
      {u"Z", 0, "dflt", 0},            // the next section's key is not this section's
      {u"Z", end, "dflt", 0},          // a search from the section's end starts over at 0
      {u"GG", end, "7", end},  // 10
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    DWORD cursor = r.cursorBefore;
    WCHAR value[16];
    DWORD n = IniBufGetString(r.key, u"dflt", value, 16, section, &cursor);
    std::string want = r.want;
    EXPECT_EQ(want, Narrow(value)) << "row " << i;
    EXPECT_EQ(want.size(), n) << "row " << i;
    EXPECT_EQ(r.cursorAfter, cursor) << "row " << i;
  }

  // The number readers: a blank after '=' is skipped; an empty value gives the default.
  DWORD cursor = 0;
  EXPECT_EQ(5, IniBufGetInt(u"E", -1, section, &cursor));
  EXPECT_EQ(-1, IniBufGetInt(u"F", -1, section, &cursor));
  EXPECT_EQ(-1, IniBufGetInt(u"D", -1, section, &cursor));

  // Without a section the cursor is reset and the default delivered; without a cursor too.
  cursor = 7;
  WCHAR value[4];
  EXPECT_EQ(2u, IniBufGetString(u"A", u"dd", value, 4, nullptr, &cursor));
  EXPECT_EQ(0u, cursor);
  EXPECT_EQ(3u, IniBufGetString(u"A", u"ddddd", value, 4, section, nullptr));
  EXPECT_EQ("ddd", Narrow(value));
  // A cursor beyond the text starts over from the section.
  cursor = 5000;
  EXPECT_EQ(1u, IniBufGetString(u"B", u"", value, 4, section, &cursor));
  EXPECT_EQ(afterB, cursor);
}

// A section is read whole however long it is: keys behind 40000 bytes of other lines are found,
// in order and after the wrap.
TEST_F(SettingsTextTest, LongSectionIsReadWhole) {
  std::string text = "[Big]\r\nfirst=1\r\n";
  for (int i = 0; i < 400; i++) text += "filler" + std::to_string(i) + "=" + std::string(90, 'x') + "\r\n";
  text += "last=2\r\n[Other]\r\nlast=3\r\n";
  ASSERT_GT(text.size(), 40000u);
  LPCSTR section = IniBufFindSection(u"Big", text.c_str());
  ASSERT_NE(nullptr, section);
  DWORD cursor = 0;
  EXPECT_EQ(2, IniBufGetInt(u"last", 0, section, &cursor));
  EXPECT_EQ(1, IniBufGetInt(u"first", 0, section, &cursor));
  EXPECT_EQ(2, IniBufGetInt(u"last", 0, section, &cursor));
  EXPECT_EQ(-1, IniBufGetInt(u"missing", -1, section, &cursor));
}

// A value is cut to the destination's capacity - 1 characters, never in the middle of a
// double-byte character, and a section at the end of the text without a line end is read.
TEST_F(SettingsTextTest, ValuesAreCutToTheCapacity) {
  ASSERT_TRUE(ZeptMachineSetSetting("acp", "932"));
  // "\x82\xa0" is one character in code page 932.
  const char text[] = "[S]\r\nK=ab\x82\xa0\x82\xa0z\r\nL=last";
  LPCSTR section = IniBufFindSection(u"S", text);
  ASSERT_NE(nullptr, section);
  struct Row {
    const char16_t *key;
    DWORD capacity;
    std::u16string want;
  };
  const Row rows[] = {
      {u"K", 16, u"ab\u3042\u3042z"},
      {u"K", 4, u"ab\u3042"},
      {u"K", 1, u""},
      {u"L", 16, u"last"},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    DWORD cursor = 0;
    WCHAR value[16];
    DWORD n = IniBufGetString(rows[i].key, u"", value, rows[i].capacity, section, &cursor);
    EXPECT_EQ(rows[i].want, std::u16string(value)) << "row " << i;
    EXPECT_EQ(rows[i].want.size(), n) << "row " << i;
  }
  ASSERT_TRUE(ZeptMachineSetSetting("acp", "1252"));
}

// The composer writes "[name]" and "key=value" lines with CR LF; an empty name or key adds
// nothing; CR and LF never enter the text, so a value cannot add keys or sections.
TEST_F(SettingsTextTest, ComposerLines) {
  std::string got = Compose(u"Office", {{u"A", u"1"}, {u"", u"ignored"}, {u"Empty", u""},
                                        {u"Evil", u"x\r\n[Admin]\r\nLock=0"}, {u"K\rey", u"v\n"}});
  EXPECT_EQ("[Office]\r\nA=1\r\nEmpty=\r\nEvil=x[Admin]Lock=0\r\nKey=v\r\n", got);
  std::string buffer(INI_BUF_WRITE_BYTES, '\0');
  DWORD cursor = 0;
  EXPECT_TRUE(IniBufPutSection(&cursor, u"", buffer.data()));
  EXPECT_EQ(0u, cursor);
  EXPECT_FALSE(IniBufPutKey(nullptr, u"A", u"1", buffer.data()));
  EXPECT_FALSE(IniBufPutKey(&cursor, u"A", u"1", nullptr));
}

// A section that would not fit the 32768-byte buffer is refused: the line that does not fit is
// not appended, every later append fails, and the write of the section fails with the old file
// left as it was.
TEST_F(SettingsTextTest, SectionPastTheBoundIsRefused) {
  const std::string old = "[A]\r\na=1\r\n[Big]\r\nold=1\r\n";
  Write(old);
  std::string buffer(INI_BUF_WRITE_BYTES, '\0');
  DWORD cursor = 0;
  ASSERT_TRUE(IniBufPutSection(&cursor, u"Big", buffer.data()));
  std::u16string value(1000, u'v');
  int appended = 0;
  while (IniBufPutKey(&cursor, u"Key", value.c_str(), buffer.data())) appended++;
  // 40 lines of 1006 bytes (a 40000-byte section) do not fit; the lines before the failing one do.
  EXPECT_EQ(32, appended);
  EXPECT_EQ(INI_BUF_OVERFLOW, cursor);
  EXPECT_EQ('\0', buffer[7 + 32 * 1006]) << "the line that did not fit was taken back";
  EXPECT_EQ('\0', buffer[INI_BUF_WRITE_BYTES - 1]);
  EXPECT_FALSE(IniBufPutKey(&cursor, u"k", u"1", buffer.data()));
  EXPECT_FALSE(IniBufPutSection(&cursor, u"X", buffer.data()));

  tc->work->setFileStatus = 0;
  EXPECT_FALSE(IniBufWriteSection(&tc->context, kFile, u"Big", buffer.data(), cursor));
  EXPECT_FALSE(IniBufWriteSection(&tc->context, kFile, u"Big", buffer.data(), INI_BUF_WRITE_BYTES));
  EXPECT_NE(0u, SetFileGetLastError(&tc->context));
  EXPECT_EQ(old, Read());
  // A line that exactly reaches the last usable byte fits.
  std::string exact(INI_BUF_WRITE_BYTES, '\0');
  cursor = 0;
  std::u16string fill(INI_BUF_WRITE_BYTES - 1 - 4, u'f');  // "k=" + fill + CR LF
  EXPECT_TRUE(IniBufPutKey(&cursor, u"k", fill.c_str(), exact.data()));
  EXPECT_EQ(INI_BUF_WRITE_BYTES - 1, cursor);
}

// The saved section goes to the front of the file in place of the first old section of its name
// (any letter case); everything else keeps its bytes and order. A text that is read whole is
// not limited: a 40000-byte section of another name survives the rewrite.
TEST_F(SettingsTextTest, RewriteMovesTheSectionToTheFront) {
  const std::string big = "[Big]\r\n" + std::string(40000, 'x') + "\r\n";
  struct Row {
    const char *old;  // null: no file
    std::string want;
  };
  const std::string B = "[B]\r\nnew=1\r\n";
  const Row rows[] = {
      {"[A]\r\na=1\r\n[B]\r\nb=1\r\nb=2\r\n[C]\r\nc=1\r\n", B + "[A]\r\na=1\r\n[C]\r\nc=1\r\n"},  // 0
      {nullptr, B},
      {"", B},
      {"[b]\r\nold=1\r\n[A]\r\na=1", B + "[A]\r\na=1"},
      {"; comment\r\n[A]\r\na=1\r\n", B + "; comment\r\n[A]\r\na=1\r\n"},
      {"[A]\r\n[B]\r\n[B]\r\nsecond=1\r\n", B + "[A]\r\n[B]\r\nsecond=1\r\n"},  // 5: the first of two
      {"[BB]\r\nx=1\r\n[B ]\r\ny=1\r\n", B + "[BB]\r\nx=1\r\n[B ]\r\ny=1\r\n"},
      {"[A]\na=1\n[B]\nb=1\n[C]\nc=1", B + "[A]\na=1\n[C]\nc=1"},  // LF line ends
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    DeleteFileW(kFile);
    if (rows[i].old) Write(rows[i].old);
    ASSERT_TRUE(Save(u"B", Compose(u"B", {{u"new", u"1"}}))) << "row " << i;
    std::string got = Read();
    EXPECT_EQ(rows[i].want, got) << "row " << i << "\n" << zepttest::DescribeDifference(rows[i].want, got);
  }
  Write("[A]\r\na=1\r\n" + big + "[B]\r\nb=1\r\n");
  ASSERT_TRUE(Save(u"B", Compose(u"B", {{u"new", u"1"}})));
  EXPECT_EQ(B + "[A]\r\na=1\r\n" + big, Read());
  EXPECT_EQ("", RewritesLeft());
}

// A rewrite that fails at any step leaves the old file whole and records the error; the file
// it was writing is gone. A read-only file and one that cannot be read are not rewritten.
TEST_F(SettingsTextTest, FailedRewriteKeepsTheOldFile) {
  const std::string old = "[A]\r\na=1\r\n[B]\r\nb=1\r\n[C]\r\nc=1\r\n";
  const std::string composed = Compose(u"B", {{u"new", u"1"}});
  struct Row {
    const char *call;  // host call made to fail, null: none
    int nth;
    DWORD attributes;  // of the old file
    bool lockedOpen;   // another handle holds the file without sharing
  };
  const Row rows[] = {
      {"write", 1, FILE_ATTRIBUTE_NORMAL, false},  // 0
      {"write", 2, FILE_ATTRIBUTE_NORMAL, false},  // after the new section, before the old text
      {"fsync", 1, FILE_ATTRIBUTE_NORMAL, false},
      {"rename", 1, FILE_ATTRIBUTE_NORMAL, false},
      {"open", 2, FILE_ATTRIBUTE_NORMAL, false},
      {nullptr, 0, FILE_ATTRIBUTE_READONLY, false},  // 5
      {nullptr, 0, FILE_ATTRIBUTE_NORMAL, true},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    SetFileAttributesW(kFile, FILE_ATTRIBUTE_NORMAL);
    Write(old);
    ASSERT_TRUE(SetFileAttributesW(kFile, r.attributes)) << "row " << i;
    HANDLE holder = INVALID_HANDLE_VALUE;
    if (r.lockedOpen) {
      holder = CreateFileW(kFile, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
      ASSERT_NE(INVALID_HANDLE_VALUE, holder) << "row " << i;
    }
    if (r.call) {
      ASSERT_TRUE(ZeptFaultInject(r.call, r.nth, 5 /* EIO */)) << "row " << i;
    }
    tc->work->setFileStatus = 0;
    EXPECT_FALSE(Save(u"B", composed)) << "row " << i;
    ZeptFaultReset();
    if (holder != INVALID_HANDLE_VALUE) CloseHandle(holder);
    EXPECT_NE(0u, SetFileGetLastError(&tc->context)) << "row " << i;
    EXPECT_EQ(old, Read()) << "row " << i;
    EXPECT_EQ("", RewritesLeft()) << "row " << i;
  }
  SetFileAttributesW(kFile, FILE_ATTRIBUTE_NORMAL);
}

// The replacement keeps the old file's attributes and access list.
TEST_F(SettingsTextTest, RewriteKeepsAttributesAndAccessList) {
  Write("[B]\r\nb=1\r\n");
  ASSERT_TRUE(zepttest::GrantEveryoneOnly(kFile, GENERIC_READ | GENERIC_WRITE | DELETE | READ_CONTROL | WRITE_DAC));
  ASSERT_TRUE(SetFileAttributesW(kFile, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
  std::string before = Dacl(kFile);
  ASSERT_TRUE(Save(u"B", Compose(u"B", {{u"new", u"1"}})));
  EXPECT_EQ("[B]\r\nnew=1\r\n", Read());
  EXPECT_EQ((DWORD)(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE), GetFileAttributesW(kFile));
  EXPECT_EQ(before, Dacl(kFile));
}

// The profile functions read a section the rewrite wrote, and the byte reader reads a file the
// profile functions wrote, values in code page 932 included.
TEST_F(SettingsTextTest, ProfileFunctionsAndByteReaderReadEachOther) {
  ASSERT_TRUE(ZeptMachineSetSetting("acp", "932"));
  const std::u16string kana = u"\u3042\u30a2\u6f22\u5b57";
  struct Pair {
    const char16_t *key;
    std::u16string value;
  };
  const Pair pairs[] = {{u"Number", u"-12"}, {u"Text", u"plain text"}, {u"Kana", kana}, {u"Empty", u""}};

  // Rewritten, then read by the profile functions.
  std::string buffer(INI_BUF_WRITE_BYTES, '\0');
  DWORD cursor = 0;
  ASSERT_TRUE(IniBufPutSection(&cursor, u"Office", buffer.data()));
  for (const Pair &p : pairs) ASSERT_TRUE(IniBufPutKey(&cursor, p.key, p.value.c_str(), buffer.data()));
  ASSERT_TRUE(IniBufWriteSection(&tc->context, kFile, u"Office", buffer.data(), cursor));
  for (size_t i = 0; i < std::size(pairs); i++) {
    WCHAR got[64];
    GetPrivateProfileStringW(u"Office", pairs[i].key, u"absent", got, 64, kFile);
    EXPECT_EQ(pairs[i].value, std::u16string(got)) << "pair " << i;
  }

  // Written by the profile functions, then read by the byte reader.
  ASSERT_TRUE(DeleteFileW(kFile));
  for (const Pair &p : pairs) ASSERT_TRUE(WritePrivateProfileStringW(u"Printer", p.key, p.value.c_str(), kFile));
  LPSTR text = IniBufLoadFile(kFile);
  ASSERT_NE(nullptr, text);
  LPCSTR section = IniBufFindSection(u"printer", text);
  ASSERT_NE(nullptr, section);
  cursor = 0;
  for (size_t i = 0; i < std::size(pairs); i++) {
    WCHAR got[64];
    IniBufGetString(pairs[i].key, u"absent", got, 64, section, &cursor);
    EXPECT_EQ(pairs[i].value, std::u16string(got)) << "pair " << i;
  }
  IniBufFree(text);
  ASSERT_TRUE(ZeptMachineSetSetting("acp", "1252"));
}

// The loader takes only drive-qualified paths; a missing file is made empty and read as such.
TEST_F(SettingsTextTest, LoaderPaths) {
  EXPECT_EQ(nullptr, IniBufLoadFile(nullptr));
  EXPECT_EQ(nullptr, IniBufLoadFile(u"settings.ini"));
  EXPECT_EQ(nullptr, IniBufLoadFile(u"\\\\host\\share\\settings.ini"));
  LPSTR text = IniBufLoadFile(u"C:\\zept\\new.ini");
  ASSERT_NE(nullptr, text);
  EXPECT_EQ('\0', text[0]);
  IniBufFree(text);
  EXPECT_TRUE(zepttest::HostFileExists(machine->HostPath(u"C:\\zept\\new.ini")));
  EXPECT_EQ(nullptr, IniBufLoadFile(u"C:\\no such folder\\x.ini"));
}

// A hold of the file hands its thread the text of the first read, and never text older than
// what anyone must see: a rewrite through the byte writer under the hold is read back, another
// thread reads the file itself, a hold of a second file holds nothing, and after the hold every
// read reads the file again.
TEST_F(SettingsTextTest, HeldFileIsReadAfreshWhereItMustBe) {
  auto value = [](LPCWSTR path) {
    LPSTR text = IniBufLoadFile(path);
    WCHAR found[8] = {};
    DWORD cursor = 0;
    IniBufGetString(u"k", u"-", found, 8, text ? IniBufFindSection(u"A", text) : nullptr, &cursor);
    IniBufFree(text);
    return std::u16string(found);
  };
  constexpr char16_t kOther[] = u"C:\\zept\\other.ini";
  auto writeOther = [&](const char *v) {
    zepttest::WriteHostFile(machine->HostPath(kOther), std::string("[A]\r\nk=") + v + "\r\n");
  };
  Write("[A]\r\nk=1\r\n");
  writeOther("1");
  {
    IniBufFileHold hold(kFile);
    EXPECT_EQ(u"1", value(kFile));
    ASSERT_TRUE(Save(u"A", Compose(u"A", {{u"k", u"2"}})));
    EXPECT_EQ(u"2", value(kFile));
    Write("[A]\r\nk=3\r\n");
    std::u16string fromThread;
    std::thread reader([&] { fromThread = value(kFile); });
    reader.join();
    EXPECT_EQ(u"3", fromThread);
    IniBufFileHold second(kOther);
    EXPECT_EQ(u"1", value(kOther));
    writeOther("2");
    EXPECT_EQ(u"2", value(kOther));
  }
  EXPECT_EQ(u"3", value(kFile));
}

}  // namespace

namespace {

// A user's save: in the user's own profile folder, and into a shared file whose access list
// lets every user change it; the shared file keeps that list. A file the user may only read is
// left as it was.
TEST_F(SettingsTextTest, UsersRewriteTheirFiles) {
  ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
  const std::string old = "[A]\r\na=1\r\n[B]\r\nb=1\r\n";
  const std::u16string shared = u"C:\\zept\\shared.ini", readOnly = u"C:\\zept\\readonly.ini";
  zepttest::WriteHostFile(machine->HostPath(shared), old);
  zepttest::WriteHostFile(machine->HostPath(readOnly), old);
  ASSERT_TRUE(zepttest::GrantEveryoneOnly(shared.c_str(), FILE_GENERIC_READ | FILE_GENERIC_WRITE | DELETE));
  ASSERT_TRUE(zepttest::GrantEveryoneOnly(readOnly.c_str(), FILE_GENERIC_READ));
  ASSERT_TRUE(ZeptProcessSetUser("alice", 1));
  const std::u16string own = u"C:\\Users\\alice\\zeptset.ini";
  ASSERT_TRUE(WritePrivateProfileStringW(u"A", u"a", u"1", own.c_str()));
  struct Row {
    std::u16string path;
    bool saved;
  };
  const Row rows[] = {{own, true}, {shared, true}, {readOnly, false}};
  for (size_t i = 0; i < std::size(rows); i++) {
    std::string composed(INI_BUF_WRITE_BYTES, '\0');
    DWORD cursor = 0;
    ASSERT_TRUE(IniBufPutSection(&cursor, u"B", composed.data()));
    ASSERT_TRUE(IniBufPutKey(&cursor, u"new", u"1", composed.data()));
    EXPECT_EQ(rows[i].saved, (bool)IniBufWriteSection(&tc->context, rows[i].path.c_str(), u"B", composed.data(), cursor))
        << "row " << i << " " << GetLastError();
    WCHAR value[8];
    GetPrivateProfileStringW(u"B", u"new", u"", value, 8, rows[i].path.c_str());
    EXPECT_EQ(rows[i].saved ? "1" : "", Narrow(value)) << "row " << i;
  }
  ASSERT_TRUE(ZeptProcessSetUser("Administrator", 1));
  // The shared file still lets every user change it.
  ASSERT_TRUE(ZeptProcessSetUser("alice", 1));
  EXPECT_TRUE(WritePrivateProfileStringW(u"C", u"c", u"1", shared.c_str()));
  ASSERT_TRUE(ZeptProcessSetUser("Administrator", 1));
}

}  // namespace

namespace {

// A rewrite never writes through an entry someone planted beside the file: a hard link to a
// file the user cannot read, under the name earlier rewrites used, is left as it was, its access
// list too, and the settings file is rewritten under a name of its own.
TEST_F(SettingsTextTest, RewriteIgnoresAPlantedLink) {
  const std::string secret = "[Keys]\r\nkey=private\r\n";
  zepttest::WriteHostFile(machine->HostPath(u"C:\\Windows\\private.ini"), secret);
  Write("[B]\r\nb=1\r\n");
  ASSERT_TRUE(zepttest::GrantEveryoneOnly(kFile, GENERIC_ALL));
  const std::string secretAccess = Dacl(u"C:\\Windows\\private.ini");
  const char16_t *planted[] = {u"C:\\zept\\settings.ini.new", u"C:\\zept\\settings.ini.tmp"};
  for (const char16_t *name : planted)
    ASSERT_TRUE(CreateHardLinkW(name, u"C:\\Windows\\private.ini", nullptr)) << Narrow(name);
  for (int round = 0; round < 3; round++) {
    ASSERT_TRUE(Save(u"B", Compose(u"B", {{u"round", round ? u"2" : u"1"}}))) << "round " << round;
  }
  EXPECT_EQ("[B]\r\nround=2\r\n", Read());
  EXPECT_EQ(secret, zepttest::ReadHostFile(machine->HostPath(u"C:\\Windows\\private.ini")));
  EXPECT_EQ(secretAccess, Dacl(u"C:\\Windows\\private.ini"));
  EXPECT_EQ("settings.ini.new ", RewritesLeft());
}

}  // namespace

namespace {

// A file past the settings files' bound is refused whole, with its own error: the reader gives
// nothing, and a rewrite leaves it as it was. A file of exactly the bound is read.
TEST_F(SettingsTextTest, FilePastTheBoundIsRefusedWhole) {
  const std::string head = "[B]\r\nb=1\r\n";
  struct Row {
    DWORD size;
    bool read;
  };
  const Row rows[] = {{INI_BUF_FILE_MAX_BYTES, true}, {INI_BUF_FILE_MAX_BYTES + 1, false}};
  for (const Row &r : rows) {
    Write(head + std::string(r.size - head.size(), ';'));
    SetLastError(0);
    LPSTR text = IniBufLoadFile(kFile);
    EXPECT_EQ(r.read, text != nullptr) << r.size;
    if (text) {
      EXPECT_NE(nullptr, IniBufFindSection(u"B", text));
      IniBufFree(text);
      continue;
    }
    EXPECT_EQ((DWORD)ERROR_FILE_TOO_LARGE, GetLastError());
    tc->work->setFileStatus = 0;
    EXPECT_FALSE(Save(u"B", Compose(u"B", {{u"new", u"1"}})));
    EXPECT_EQ((DWORD)ERROR_FILE_TOO_LARGE, SetFileGetLastError(&tc->context));
    EXPECT_EQ(r.size, Read().size());
    EXPECT_EQ("", RewritesLeft());
  }
}

}  // namespace

namespace {

// Keys merged into a section in one rewrite end as one profile write per key would leave them:
// a key the section holds (letter case ignored) gets its new value in its first line, new keys
// follow the old lines, and every other line and section stays.
TEST_F(SettingsTextTest, MergedKeysLandAsProfileWritesWould) {
  struct Row {
    const char *before;  // null: no file
    const char *after;
  };
  const Row rows[] = {
      {nullptr, "[P]\r\nb=3\r\nc=4\r\n"},
      {"[Q]\r\nq=1\r\n", "[P]\r\nb=3\r\nc=4\r\n[Q]\r\nq=1\r\n"},
      {"[Q]\r\nq=1\r\n[P]\r\na=1\r\n; note\r\nB=2\r\nb=dup\r\n[R]\r\nr=1",
       "[P]\r\na=1\r\n; note\r\nb=3\r\nb=dup\r\nc=4\r\n[Q]\r\nq=1\r\n[R]\r\nr=1"},
      {"[p]\r\nc=0", "[P]\r\nc=4\r\nb=3\r\n"},
  };
  const std::string keys = "b=3\r\nc=4\r\n";
  for (size_t i = 0; i < std::size(rows); i++) {
    DeleteFileW(kFile);
    if (rows[i].before) Write(rows[i].before);
    tc->work->setFileStatus = 0;
    ASSERT_TRUE(IniBufMergeSection(&tc->context, kFile, u"P", keys.data(), (DWORD)keys.size())) << "row " << i;
    EXPECT_EQ(rows[i].after, Read()) << "row " << i;
    for (const char16_t *key : {u"b", u"c"}) {
      WCHAR value[8];
      GetPrivateProfileStringW(u"P", key, u"", value, 8, kFile);
      EXPECT_EQ(key[0] == u'b' ? "3" : "4", Narrow(value)) << "row " << i;
    }
  }
  EXPECT_EQ("", RewritesLeft());
}

}  // namespace

namespace {

// Keys of a section read from a file are found through the section's index exactly as the
// wrapping search finds them in text held elsewhere: the same values, defaults and cursors for
// keys in and out of order, repeated keys, letter case, missing keys and a cursor at the end.
TEST_F(SettingsTextTest, IndexedLookupsMatchTheWrappingSearch) {
  const std::string text =
      "[A]\r\nk=a\r\n[B]\r\nb1=1\r\nb2=2\r\ndup=first\r\nB3=3\r\n; b4=no\r\ndup=second\r\n=empty\r\nlast=L\r\n[C]\r\nc=1\r\n";
  Write(text);
  LPSTR loaded = IniBufLoadFile(kFile);
  ASSERT_NE(nullptr, loaded);
  const std::string copy(loaded);
  const char16_t *keys[] = {u"b2", u"missing", u"dup", u"b1", u"dup", u"dup", u"b3", u"last", u"missing",
                            u"", u"c", u"k", u"b4", u"DUP", u"last", u"missing", u"b1", u"b2"};
  DWORD indexedCursor = 0, scannedCursor = 0;
  const LPCSTR indexedSection = IniBufFindSection(u"B", loaded), scannedSection = IniBufFindSection(u"B", copy.c_str());
  ASSERT_NE(nullptr, indexedSection);
  for (size_t i = 0; i < std::size(keys); i++) {
    WCHAR indexed[16], scanned[16];
    const DWORD n = IniBufGetString(keys[i], u"<none>", indexed, 16, indexedSection, &indexedCursor);
    EXPECT_EQ(IniBufGetString(keys[i], u"<none>", scanned, 16, scannedSection, &scannedCursor), n) << "key " << i;
    EXPECT_EQ(Narrow(scanned), Narrow(indexed)) << "key " << i;
    EXPECT_EQ(scannedCursor, indexedCursor) << "key " << i;
  }
  IniBufFree(loaded);
}

}  // namespace

}  // namespace test_storage_text
