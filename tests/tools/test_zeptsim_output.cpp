// What the zeptsim tool shows and what it reads from the host: tables that line up on a
// terminal whatever the names' scripts, names from other users shown with their control
// characters escaped, host files read only when they are regular files of a bounded size, and
// paths the host cannot look up refused with the host's reason.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <windows.h>
#include <winspool.h>
#include "tests/support/machine_fixture.h"
#include "tests/support/run_command.h"
#include "tests/support/zeptsim_fixture.h"
#include "zeptsim/users.h"

namespace test_zeptsim_output {

namespace {

using Result = zepttest::CommandResult;  // output holds standard output and standard error
using zepttest::RunZeptsim;

class ZeptsimOutputTest : public zepttest::ZeptsimOfficeTest {};

std::vector<std::string> Lines(const std::string &text) {
  std::vector<std::string> lines;
  size_t at = 0;
  for (size_t nl; (nl = text.find('\n', at)) != std::string::npos; at = nl + 1) lines.push_back(text.substr(at, nl - at));
  return lines;
}

// The terminal columns of the first `bytes` bytes of a UTF-8 line holding ASCII, Latin letters
// and CJK ideographs (U+3000-U+9FFF, three bytes from E3 to E9: two columns each).
size_t Columns(const std::string &line, size_t bytes) {
  size_t columns = 0;
  for (size_t i = 0; i < bytes && i < line.size(); i++) {
    const unsigned char c = (unsigned char)line[i];
    if ((c & 0xC0) == 0x80) continue;
    columns += c >= 0xE3 && c <= 0xE9 ? 2 : 1;
  }
  return columns;
}

// Spools a small document named `title` as `user`; its job id.
DWORD Spool(const char *user, const std::u16string &title) {
  EXPECT_TRUE(ZeptProcessSetUser(user, 1)) << user;
  HANDLE h = nullptr;
  PRINTER_DEFAULTSW d = {nullptr, nullptr, PRINTER_ACCESS_USE};
  EXPECT_TRUE(OpenPrinterW((LPWSTR)u"Office", &h, &d));
  DOC_INFO_1W di = {(LPWSTR)title.c_str(), nullptr, (LPWSTR)u"RAW"};
  DWORD job = StartDocPrinterW(h, 1, (LPBYTE)&di);
  DWORD written = 0;
  EXPECT_TRUE(WritePrinter(h, (LPVOID)"x", 1, &written));
  EXPECT_TRUE(EndDocPrinter(h));
  ClosePrinter(h);
  EXPECT_TRUE(ZeptProcessSetUser("Administrator", 1));
  return job;
}

// 'job list' and 'user list' pad their columns by the columns a name takes on a terminal, and
// show a document name's control characters escaped: none reaches the terminal.
TEST_F(ZeptsimOutputTest, TablesLineUpAndNamesAreEscaped) {
  for (const char *user : {"alice", "Zoë Müller", "山田太郎"}) {
    Result add = RunZeptsim(M() + "user add '" + user + "'");
    ASSERT_EQ(add.exit, 0) << add.output;
  }
  struct Row {
    const char *owner;
    std::u16string title;
    std::string shown;  // the document column as 'job list' shows it
  };
  const Row rows[] = {
      {"alice", u"plain", "plain"},
      {"Zoë Müller", u"Zoë Müller's letter", "Zoë Müller's letter"},
      {"山田太郎", u"請求書 2024年", "請求書 2024年"},
      {"alice", u"a\r\nb\x1b[2Jc", "a\\r\\nb\\x1b[2Jc"},
      {"alice", u"\x07\x7f\x01\tz\u009b", "\\x07\\x7f\\x01\\tz\\u009b"},
  };
  for (const Row &r : rows) Spool(r.owner, r.title);
  Result list = RunZeptsim(M() + "job list Office");
  ASSERT_EQ(list.exit, 0) << list.output;
  for (char c : list.output) {
    const unsigned char u = (unsigned char)c;
    EXPECT_TRUE(u == '\n' || (u >= 0x20 && u != 0x7F)) << "control byte " << (int)u << " in " << list.output;
  }
  EXPECT_EQ(list.output.find("\xC2\x9B"), std::string::npos) << list.output;  // U+009B, the C1 command start
  const std::vector<std::string> lines = Lines(list.output);
  ASSERT_EQ(lines.size(), std::size(rows) + 1) << list.output;
  const size_t documentColumn = Columns(lines[0], lines[0].find("document"));
  for (size_t r = 0; r < std::size(rows); r++) {
    const std::string &line = lines[r + 1];
    const size_t owner = line.find(rows[r].owner);
    const size_t document = line.rfind(rows[r].shown);
    ASSERT_NE(owner, std::string::npos) << "row " << r << ": " << line;
    ASSERT_NE(document, std::string::npos) << "row " << r << ": " << line;
    EXPECT_EQ(document + rows[r].shown.size(), line.size()) << "row " << r << ": " << line;
    EXPECT_EQ(Columns(line, document), documentColumn) << "row " << r << ": " << list.output;
  }

  // The kind column of 'user list' starts at one column on every line.
  Result users = RunZeptsim(M() + "user list");
  ASSERT_EQ(users.exit, 0) << users.output;
  const std::vector<std::string> userLines = Lines(users.output);
  ASSERT_GE(userLines.size(), 6u) << users.output;
  const size_t kindColumn = Columns(userLines[0], userLines[0].find("kind"));
  for (size_t i = 1; i < userLines.size(); i++) {
    size_t kind = userLines[i].find("administrator");
    if (kind == std::string::npos) kind = userLines[i].find("standard");
    ASSERT_NE(kind, std::string::npos) << "line " << i << ": " << users.output;
    EXPECT_EQ(Columns(userLines[i], kind), kindColumn) << "line " << i << ": " << users.output;
  }
}

// Host files and paths the tool is given: a device, a folder or a missing file for 'job decode
// --file' is refused before anything is read (the device would never end), with the host's
// reason; a data path the host cannot look up fails 'printer add' with the host's reason, not
// an abort. A Windows error is named as the system names it.
TEST_F(ZeptsimOutputTest, HostInputsAreBoundedAndTheirFaultsNamed) {
  const std::string dir = machine->root();
  const std::string longName = dir + "/" + std::string(300, 'a') + ".zmd";
  ASSERT_EQ(symlink((dir + "/loop-b").c_str(), (dir + "/loop-a").c_str()), 0);
  ASSERT_EQ(symlink((dir + "/loop-a").c_str(), (dir + "/loop-b").c_str()), 0);
  zepttest::WriteHostFile(dir + "/model.zmd", zepttest::ReadHostFile(ZEPT_SOURCE_DIR "/data/models/zept148.zmd"));
  struct Row {
    std::string args;
    int exit;
    std::string output;  // a part of the output
  };
  const Row rows[] = {
      {"job decode --file /dev/zero", 1, "/dev/zero is not a regular file"},
      {"job decode --file " + dir, 1, dir + " is a folder"},
      {"job decode --file " + dir + "/missing.bin", 1, "cannot read " + dir + "/missing.bin: No such file or directory"},
      {"job decode --file " + longName, 1, "File name too long"},
      {"job decode --file " + dir + "/loop-a", 1, "Too many levels of symbolic links"},
      {"printer add Other --data " + longName, 1, "cannot use the data file " + longName + ": File name too long"},  // 5
      {"printer add Other --data " + dir + "/loop-a", 1, "Too many levels of symbolic links"},
      {"printer add Other --data " + dir + "/missing.zmd", 1, "no data file"},
      {"printer add Other --data /dev/zero", 1, "no data file"},
      {"printer add Other --data " + dir + "/model.zmd", 0, "printer 'Other' added"},
      // A Windows error by its name, number and text.
      {"machine init " + dir + "/model.zmd", 1,
       "cannot make a machine in " + dir + "/model.zmd: ERROR_DIRECTORY (267): the directory name is invalid"},  // 10
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    Result got = RunZeptsim(M() + rows[r].args);
    EXPECT_EQ(got.exit, rows[r].exit) << "row " << r << ": " << got.output;
    EXPECT_NE(got.output.find(rows[r].output), std::string::npos) << "row " << r << ": " << got.output;
  }
}

}  // namespace

}  // namespace test_zeptsim_output
