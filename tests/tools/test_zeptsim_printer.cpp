// The zeptsim printer and registry commands, run as the built tool on a fresh machine.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <windows.h>
#include <winspool.h>
#include "tests/support/machine_fixture.h"
#include "tests/support/run_command.h"
#include "zeptsim/spooler.h"
#include "zeptsim/users.h"

namespace test_zeptsim_printer {

namespace {

// Outcome of one run of the tool. The code stays -1 until Run fills it in; out and err are kept
// apart so that a test can tell a report from an error message.
struct Result {
  int code = -1;
  std::string out, err;
};

// Makes one shell word of `s`. Inside single quotes the shell takes each character literally, so
// only a quote needs care: it closes the word, adds an escaped quote and opens the word again. The
// text it's becomes 'it'\''s'. The backslashes, '|', line feeds and escape bytes in the tables
// below reach the tool unchanged because of this.
std::string Quote(const std::string &s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Shared base of the printer tests. One machine is used from two sides: Run starts the tool as a
// separate process on the machine's root folder, while the tests also call the Windows API in
// their own process. What one side stores, the other is expected to see.
class ZeptsimPrinterTest : public zepttest::MachineTest {
 protected:
  // The base SetUp must run first, since the lines after it need `machine`. The tests use alice as
  // the user who is not an administrator.
  void SetUp() override {
    MachineTest::SetUp();
    ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
    // Lies beside drive_c and not below it, so the error output of a run never shows up as a
    // change in DriveFiles.
    errFile = machine->root() + "/stderr.txt";
  }

  // Runs the tool on this machine with `args`.
  Result Run(const std::vector<std::string> &args, bool withMachine = true) {
    std::string cmd = Quote(ZEPT_ZEPTSIM_PATH);
    // The machine option goes before the command words. A test that passes its own --machine in
    // `args` turns this one off.
    if (withMachine) cmd += " --machine " + Quote(machine->root());
    for (const std::string &a : args) cmd += " " + Quote(a);
    // The leading space matters: without it the 2 would join the last quoted argument, and the
    // shell would redirect standard output instead. The redirection truncates the file, so its
    // text belongs to this run and not to an earlier one.
    cmd += " 2>" + Quote(errFile);
    zepttest::CommandResult run = zepttest::RunCommand(cmd);
    Result r;
    r.code = run.exit;
    r.out = run.output;
    r.err = zepttest::ReadHostFile(errFile);
    return r;
  }

  // A model description other than the sample: the sample with one more comment line.
  static std::string OtherModel() {
    // The added line changes the bytes but defines no item, so the text still works as a model
    // description while a byte comparison tells it from the sample.
    return zepttest::ReadHostFile(ZEPT_SOURCE_DIR "/data/models/zept148.zmd") + "*% another model\n";
  }

  // Every file of the machine's drive and its contents, by host path below the drive.
  std::map<std::string, std::string> DriveFiles() {
    // Keys are relative paths and the map keeps them sorted, so two listings can be compared entry
    // by entry. Directories are not listed; a new empty folder would go unnoticed.
    std::map<std::string, std::string> files;
    const std::filesystem::path drive = machine->root() + "/drive_c";
    for (const auto &e : std::filesystem::recursive_directory_iterator(drive))
      if (e.is_regular_file())
        files[std::filesystem::relative(e.path(), drive).string()] = zepttest::ReadHostFile(e.path().string());
    return files;
  }

  // The first difference between two listings of the drive, or "".
  static std::string FirstChange(const std::map<std::string, std::string> &before,
                                 const std::map<std::string, std::string> &after) {
    // The first pass finds new and changed files, the second removed ones. If b is gone and c has
    // appeared, the result is "new file c", because the first pass returns before the second
    // starts. A path in the result makes a failed comparison name the file.
    for (const auto &[path, bytes] : after) {
      auto was = before.find(path);
      if (was == before.end()) return "new file " + path;
      if (was->second != bytes) return "changed file " + path;
    }
    for (const auto &[path, bytes] : before)
      if (!after.count(path)) return "removed file " + path;
    return "";
  }

  // Host path of a file in the driver folder. The name is widened one char at a time, which is
  // right for ASCII names only.
  std::string DriverFolderFile(const char *name) {
    return machine->HostPath(std::u16string(u"C:\\Windows\\System32\\spool\\drivers\\x64\\3\\") +
                             std::u16string(name, name + strlen(name)));
  }

  std::string errFile;
};

// Checks the same installation three ways: the files on the host, the driver record read through
// the spooler API, and the text of 'printer show'.
TEST_F(ZeptsimPrinterTest, AddInstallsTheDriverFilesAndTheModelDescription) {
  std::string model = machine->root() + "/sample.zmd";
  const std::string text = OtherModel();
  zepttest::WriteHostFile(model, text);
  Result r = Run({"printer", "add", "Office", "--data", model});
  ASSERT_EQ(r.code, 0) << r.err;
  for (const char *f : {"zeptgr.dll", "zeptui.dll", "zeptexc.dll", "sample.zmd"})
    EXPECT_TRUE(zepttest::HostFileExists(DriverFolderFile(f))) << f;
  // The model must arrive under its own file name and byte for byte. OtherModel differs from the
  // sample, so an installed copy of the sample would fail here.
  EXPECT_EQ(zepttest::ReadHostFile(DriverFolderFile("sample.zmd")), text);
  // The spooler of this process sees the printer the tool added.
  HANDLE h = nullptr;
  // The printer was added as "Office"; opening "office" also checks that names are matched without
  // regard to case.
  ASSERT_TRUE(OpenPrinterW((LPWSTR)u"office", &h, nullptr));
  DWORD needed = 0;
  // Sizing call: with no buffer it is expected to fail and only report the bytes needed, so its
  // result is not checked. The second call fills a buffer of that size.
  GetPrinterDriverW(h, nullptr, 3, nullptr, 0, &needed);
  std::vector<BYTE> buf(needed);
  ASSERT_TRUE(GetPrinterDriverW(h, nullptr, 3, buf.data(), needed, &needed));
  // The strings of the record lie in `buf` too, so the pointers in `di` are good only while `buf`
  // lives and is not resized.
  const DRIVER_INFO_3W *di = (const DRIVER_INFO_3W *)buf.data();
  const std::u16string folder = u"C:\\Windows\\System32\\spool\\drivers\\x64\\3\\";
  EXPECT_EQ(std::u16string(di->pDriverPath), folder + u"zeptgr.dll");
  EXPECT_EQ(std::u16string(di->pConfigFile), folder + u"zeptui.dll");
  EXPECT_EQ(std::u16string(di->pDataFile), folder + u"sample.zmd");
  std::vector<std::u16string> deps;
  // The dependent files are strings laid end to end, closed by an empty one. Each step skips a
  // string and its NUL: from "a", NUL, "bc", NUL, NUL the loop takes a and bc, then stops at the
  // empty string.
  for (LPCWSTR f = di->pDependentFiles; f && *f; f += lstrlenW(f) + 1) deps.push_back(f);
  ASSERT_FALSE(deps.empty());
  EXPECT_EQ(deps[0], folder + u"zeptexc.dll");
  ClosePrinter(h);
  Result show = Run({"printer", "show", "Office"});
  ASSERT_EQ(show.code, 0) << show.err;
  EXPECT_NE(show.out.find("data file: C:\\Windows\\System32\\spool\\drivers\\x64\\3\\sample.zmd"), std::string::npos)
      << show.out;
  EXPECT_NE(show.out.find("dependent file: C:\\Windows\\System32\\spool\\drivers\\x64\\3\\zeptexc.dll"),
            std::string::npos)
      << show.out;
}

// The rows run in order on one machine, so the printers pile up and share one driver folder. Each
// row therefore uses a new printer name, and later rows also show that a further add works when
// the driver files are already there.
TEST_F(ZeptsimPrinterTest, AddChoosesTheDriverNameAndTheDataFile) {
  const std::string sample = zepttest::ReadHostFile(ZEPT_SOURCE_DIR "/data/models/zept148.zmd");
  // Stops early if the sample could not be read; the comparisons of contents below would mean
  // little against an empty text.
  ASSERT_FALSE(sample.empty());
  std::string model = machine->root() + "/other.zmd";
  const std::string other = OtherModel();
  zepttest::WriteHostFile(model, other);
  struct Row {
    std::vector<std::string> args;
    const char *show;        // the printer's name for 'printer show'
    const char *driver;      // its driver
    const char *dataFile;    // the driver's data file in the driver folder
    // Points at `sample` or `other`, which both outlive the table.
    const std::string *contents;
    const char *printed;     // in the tool's report
  };
  // In the rows with --data the expected text ends in a line feed right after the file name. This
  // proves that the note about the sample model description is not printed for a file the user
  // chose. The second row looks its printer up in another letter case than it was added in.
  const Row rows[] = {
      {{"printer", "add", "Office"}, "Office", "Zept Z2200", "zept148.zmd", &sample,
       "added with driver 'Zept Z2200' and data file zept148.zmd (the sample model description)"},  // 0
      {{"printer", "add", "\\\\PrintHost\\Queue"}, "\\\\printhost\\queue", "Zept Z2200", "zept148.zmd", &sample,
       "data file zept148.zmd (the sample model description)"},
      {{"printer", "add", "Hall", "--driver", "Zept Z2510"}, "Hall", "Zept Z2510", "zept148.zmd", &sample,
       "added with driver 'Zept Z2510'"},
      {{"printer", "add", "Lab", "--data", model}, "Lab", "Zept Z2200", "other.zmd", &other,
       "added with driver 'Zept Z2200' and data file other.zmd\n"},
      {{"printer", "add", "Store", "--driver", "Zept Z2500", "--data", model}, "Store", "Zept Z2500", "other.zmd",
       &other, "added with driver 'Zept Z2500' and data file other.zmd\n"},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    Result add = Run(r.args);
    ASSERT_EQ(add.code, 0) << "row " << i << ": " << add.err;
    EXPECT_NE(add.out.find(r.printed), std::string::npos) << "row " << i << ": " << add.out;
    EXPECT_EQ(*r.contents, zepttest::ReadHostFile(DriverFolderFile(r.dataFile))) << "row " << i;
    Result show = Run({"printer", "show", r.show});
    ASSERT_EQ(show.code, 0) << "row " << i << ": " << show.err;
    // The line feeds on both sides tie the match to a whole line, so a longer driver name that
    // merely starts with the expected one does not pass.
    EXPECT_NE(show.out.find(std::string("\ndriver: ") + r.driver + "\n"), std::string::npos) << "row " << i << ": " << show.out;
    EXPECT_NE(show.out.find(std::string("data file: C:\\Windows\\System32\\spool\\drivers\\x64\\3\\") + r.dataFile),
              std::string::npos)
        << "row " << i << ": " << show.out;
  }
}

// Set and get are separate processes, so a value can only come back if the first run stored it in
// the machine.
TEST_F(ZeptsimPrinterTest, PrinterDataAndRegistryValuesRoundTrip) {
  ASSERT_EQ(Run({"printer", "add", "Office"}).code, 0);
  struct Row {
    std::vector<std::string> set;
    std::vector<std::string> get;
    std::string printed;
  };
  // Several rows read by another spelling than they wrote: "ram" for "RAM", the long root key name
  // for HKLM, and a lower-case key path. A dword may be given in hex but is printed in decimal, so
  // 0x40 comes back as 4 * 16 = 64.
  const Row rows[] = {
      {{"printer", "data", "set", "Office", "RAM", "binary", "00400000"},  // 0
       {"printer", "data", "get", "office", "ram"}, "binary 00400000\n"},
      {{"printer", "data", "set", "Office", "Logging", "dword", "2"}, {"printer", "data", "get", "Office", "Logging"},
       "dword 2\n"},
      {{"printer", "data", "set", "Office", "HelpFileName", "sz", "zept.hlp"},
       {"printer", "data", "get", "Office", "HelpFileName"}, "sz zept.hlp\n"},
      {{"registry", "set", "HKLM\\SOFTWARE\\ZORVA\\ZeptDrv", "_ZEPTDirectory", "sz", "C:\\Data"},
       {"registry", "get", "HKEY_LOCAL_MACHINE\\software\\zorva\\zeptdrv", "_ZEPTDirectory"}, "sz C:\\Data\n"},
      {{"registry", "set", "HKCU\\Software\\ZORVA\\PrintLog", "MaxLogFileSize", "dword", "0x40"},
       {"registry", "get", "HKCU\\Software\\ZORVA\\PrintLog", "MaxLogFileSize"}, "dword 64\n"},
      {{"registry", "set", "HKLM\\SOFTWARE\\Lists", "Names", "multi_sz", "a|b"},  // 5
       {"registry", "get", "HKLM\\SOFTWARE\\Lists", "Names"}, "multi_sz a|b\n"},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    Result s = Run(rows[i].set);
    EXPECT_EQ(s.code, 0) << "row " << i << ": " << s.err;
    Result g = Run(rows[i].get);
    EXPECT_EQ(g.code, 0) << "row " << i << ": " << g.err;
    EXPECT_EQ(g.out, rows[i].printed) << "row " << i;
  }
}

TEST_F(ZeptsimPrinterTest, ClearErrorsAndExitCodes) {
  // Many rows need this printer to exist, so that their refusal comes from the data name, the
  // value or the user and not from a missing printer.
  ASSERT_EQ(Run({"printer", "add", "Office"}).code, 0);
  struct Row {
    std::vector<std::string> args;
    bool withMachine;
    // Across the rows, 1 stands for a request that was understood but refused or not found, 2 for
    // a malformed command line or value, 3 for a missing machine and 4 for an unknown user.
    int code;
    const char *message;
  };
  // The bytes C0 80 in the last row are an overlong form of NUL, which is not valid UTF-8. If the
  // name were cut there it would become "Office", which exists, and the command would succeed; the
  // row expects it to fail.
  const Row rows[] = {
      {{"--machine", "/nonexistent/machine", "printer", "show", "Office"}, false, 3, "no machine"},  // 0
      {{"printer", "show", "Missing"}, true, 1, "no printer 'Missing'"},
      {{"printer", "data", "get", "Office", "Missing"}, true, 1, "no printer data 'Missing'"},
      {{"printer", "data", "get", "Missing", "RAM"}, true, 1, "no printer 'Missing'"},
      {{"printer", "add", "OFFICE"}, true, 1, "exists already"},
      {{"printer", "add", "bad,name"}, true, 1, "bad printer name"},  // 5
      {{"printer", "add", "Other", "--data", "/nonexistent/model.zmd"}, true, 1, "no data file"},
      {{"printer", "data", "set", "Office", "RAM", "dword", "many"}, true, 2, "bad value"},
      {{"printer", "data", "frob", "Office"}, true, 2, "usage"},
      {{"registry", "get", "HKXX\\SOFTWARE", "v"}, true, 2, "unknown root key"},
      {{"registry", "get", "HKLM\\SOFTWARE\\Nope", "v"}, true, 1, "no key"},  // 10
      {{"registry", "get", "HKLM\\SOFTWARE", "Nope"}, true, 1, "no value"},
      {{"--as", "nobody", "printer", "show", "Office"}, true, 4, "nobody"},
      {{"--as", "alice", "printer", "data", "set", "Office", "RAM", "dword", "1"}, true, 1, "access denied"},
      {{"--as", "alice", "registry", "set", "HKLM\\SOFTWARE\\X", "v", "dword", "1"}, true, 1, "access denied"},
      {{"--as", "alice", "printer", "add", "Mine"}, true, 1, "needs an administrator"},  // 15
      {{"printer", "add", "Other", "--driver"}, true, 2, "--driver needs a value"},
      {{"--as", "alice", "machine", "set", "terminal_server", "1"}, true, 1, "needs an administrator"},
      {{"printer", "show", "Office\xc0\x80more"}, true, 1, "no printer"},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    Result r = Run(rows[i].args, rows[i].withMachine);
    EXPECT_EQ(r.code, rows[i].code) << "row " << i << ": " << r.err;
    EXPECT_NE(r.err.find(rows[i].message), std::string::npos) << "row " << i << ": " << r.err;
  }
  // What a user who is not an administrator may do.
  Result own = Run({"--as", "alice", "registry", "set", "HKCU\\Software\\X", "v", "dword", "1"});
  EXPECT_EQ(own.code, 0) << own.err;
  Result read = Run({"--as", "alice", "printer", "show", "Office"});
  EXPECT_EQ(read.code, 0) << read.err;
  // The refused setting stayed as it was.
  Result show = Run({"machine", "show"});
  EXPECT_NE(show.out.find("terminal_server  0 "), std::string::npos) << show.out;
}

// A printer name with control characters (CR, LF, ESC and others) is taken, but every line the
// tool prints shows them escaped: nothing of the name reaches the terminal as a control.
TEST_F(ZeptsimPrinterTest, ControlCharactersInNamesAreShownEscaped) {
  struct Row {
    std::string name;
    std::string shown;
  };
  // CR, LF and tab have short escapes; other controls are written as \x and two hex digits. In the
  // source literals a hex escape runs on as long as hex digits follow, so the character after \x1b
  // or \x07 must not be one: '[' and 'T' end it.
  const Row rows[] = {
      {"Fake\rOffice", "Fake\\rOffice"},
      {"Two\nLines", "Two\\nLines"},
      {"Red\x1b[31mText", "Red\\x1b[31mText"},
      {"Bell\x07Tab\t", "Bell\\x07Tab\\t"},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &row = rows[i];
    Result add = Run({"printer", "add", row.name});
    ASSERT_EQ(add.code, 0) << "row " << i << ": " << add.err;
    EXPECT_EQ(add.out.find(row.name), std::string::npos) << "row " << i << ": " << add.out;
    EXPECT_NE(add.out.find("printer '" + row.shown + "' added"), std::string::npos) << "row " << i << ": " << add.out;
    Result show = Run({"printer", "show", row.name});
    ASSERT_EQ(show.code, 0) << "row " << i << ": " << show.err;
    EXPECT_EQ(show.out.find(row.name), std::string::npos) << "row " << i << ": " << show.out;
    EXPECT_NE(show.out.find("name: " + row.shown + "\n"), std::string::npos) << "row " << i << ": " << show.out;
    // A second add of the same name must fail, which brings the name into an error message and so
    // covers the error output as well.
    Result again = Run({"printer", "add", row.name});
    EXPECT_EQ(again.code, 1) << "row " << i;
    EXPECT_EQ(again.err.find(row.name), std::string::npos) << "row " << i << ": " << again.err;
    EXPECT_NE(again.err.find("'" + row.shown + "' exists already"), std::string::npos) << "row " << i << ": " << again.err;
    // This loop has to let line feeds through because they end the tool's own lines, so the name
    // with a line feed is caught by the searches for the raw name above. The cast keeps bytes from
    // 0x80 up from counting as negative where char is signed.
    for (char c : show.out + add.out + again.err)
      EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << "row " << i << ": control " << int(c);
  }
}

// 'printer list': every printer of the machine with its driver and queued jobs, for any user;
// 'printer show' names what was installed and counts the printer data 'printer data list' shows.
TEST_F(ZeptsimPrinterTest, ListAndShowSayWhatIsInstalled) {
  // Must run before the first add: the message for an empty list appears only while the machine
  // has no printer.
  Result empty = Run({"printer", "list"});
  ASSERT_EQ(empty.code, 0) << empty.err;
  EXPECT_EQ(empty.out, "(no printers: add one with 'zeptsim printer add NAME')\n");
  ASSERT_EQ(Run({"printer", "add", "Office"}).code, 0);
  ASSERT_EQ(Run({"printer", "add", "Annex West"}).code, 0);
  // The job is queued from the test process, and the tool must count it when it lists the
  // printers.
  ZEPT_JOB job = {};
  job.pDocument = u"report";
  ASSERT_NE(ZeptAddJob(u"Annex West", &job), 0u);
  // Printers are expected in the order they were added, not sorted: Office stands before Annex
  // West. The texts are compared whole, so the column widths count as well.
  const std::string want = std::string("name                     driver                   jobs\n") +
                           "Office                   Zept Z2200               0\n" +
                           "Annex West               Zept Z2200               1\n";
  for (const char *user : {"Administrator", "alice"}) {
    Result list = Run({"--as", user, "printer", "list"});
    ASSERT_EQ(list.code, 0) << user << ": " << list.err;
    EXPECT_EQ(list.out, want) << user;
  }
  // The list takes no name; an extra argument is a usage error.
  EXPECT_EQ(Run({"printer", "list", "Office"}).code, 2);

  Result show = Run({"printer", "show", "Office"});
  ASSERT_EQ(show.code, 0) << show.err;
  Result data = Run({"printer", "data", "list", "Office"});
  ASSERT_EQ(data.code, 0) << data.err;
  // Works because each value takes one line: a heading and 12 values give 13 line feeds, so 12
  // values.
  const size_t values = (size_t)std::count(data.out.begin(), data.out.end(), '\n') - 1;  // less the heading
  EXPECT_NE(show.out.find("printer data: " + std::to_string(values) + " values (see 'zeptsim printer data list Office')\n"),
            std::string::npos)
      << show.out;
  for (const char *value : {": binary ", ": sz ", ": dword "})
    EXPECT_EQ(show.out.find(value), std::string::npos) << "no value of the data itself: " << show.out;
  // Keeps the output a summary: it must stay below 30 lines, however much printer data there is.
  EXPECT_LT(std::count(show.out.begin(), show.out.end(), '\n'), 30) << show.out;
}

// A refused 'printer add' writes nothing: names that are not plain Windows file names (on the
// host '\\' and ':' are ordinary characters, and the tool reads the name as UTF-8), and any add by
// a standard user.
TEST_F(ZeptsimPrinterTest, RefusedAddLeavesTheDriveUnchanged) {
  // The accepted add puts the driver files and the sample on the drive before the listing is
  // taken, so the listing holds files that a refused add could overwrite. It also makes "OFFICE" a
  // duplicate name in the table.
  ASSERT_EQ(Run({"printer", "add", "Office"}).code, 0);
  const std::map<std::string, std::string> before = DriveFiles();
  struct Row {
    const char *user;
    std::string hostName;  // the --data file's name on the host
    const char *printer;   // null: a new name
    int code;
    const char *message;
  };
  // C0 AE and C1 9C are overlong forms of '.' and '\', so a lenient decoder would read that name
  // as "..\..\evil.zmd". Its literal is split before "evil" because the 'e' would otherwise be
  // taken as another hex digit. The row of alice with backslashes expects 2 and not 1: a bad file
  // name is reported ahead of the missing administrator rights.
  const Row rows[] = {
      {"Administrator", "..\\..\\..\\..\\..\\..\\evil.zmd", nullptr, 2, "holds '\\', '/' or ':'"},  // 0
      {"Administrator", "..\\..\\..\\..\\userenv.dll", nullptr, 2, "holds '\\', '/' or ':'"},
      {"Administrator", "C:evil.zmd", nullptr, 2, "holds '\\', '/' or ':'"},
      {"Administrator", "\xc0\xae\xc0\xae\xc1\x9c\xc0\xae\xc0\xae\xc1\x9c" "evil.zmd", nullptr, 2, "not UTF-8"},
      {"Administrator", "evil..zmd", nullptr, 2, "holds '..'"},
      {"Administrator", "nul.zmd", nullptr, 2, "reserved device name"},  // 5
      {"Administrator", "evil.zmd.", nullptr, 2, "ends with a dot or a space"},
      {"Administrator", "a|b.zmd", nullptr, 2, "holds one of"},
      {"Administrator", "tab\tname.zmd", nullptr, 2, "control character"},
      {"alice", "zept148.zmd", nullptr, 1, "needs an administrator"},
      {"alice", "..\\..\\..\\..\\userenv.dll", nullptr, 2, "holds '\\', '/' or ':'"},  // 10
      {"alice", "mine.zmd", nullptr, 1, "needs an administrator"},
      {"Administrator", "zept148.zmd", "OFFICE", 1, "exists already"},
      {"Administrator", "zept148.zmd", "bad,name", 1, "bad printer name"},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    // A folder for each row, because some host names occur more than once. It lies outside
    // drive_c, so the input file itself does not count as a change.
    const std::string dir = machine->root() + "/in" + std::to_string(i);
    std::filesystem::create_directory(dir);
    const std::string data = dir + "/" + r.hostName;
    // The text differs from the sample, so a refused add that still wrote zept148.zmd would be
    // seen as a changed file and not pass as an identical copy.
    zepttest::WriteHostFile(data, OtherModel());
    // Makes sure the refusal is about the name and not about a data file that could not be found.
    ASSERT_TRUE(zepttest::HostFileExists(data)) << "row " << i;
    const std::string printer = r.printer ? r.printer : "Refused " + std::to_string(i);
    Result add = Run({"--as", r.user, "printer", "add", printer, "--data", data});
    EXPECT_EQ(add.code, r.code) << "row " << i << ": " << add.err;
    EXPECT_NE(add.err.find(r.message), std::string::npos) << "row " << i << ": " << add.err;
    // Each row is compared with the one listing taken at the start, so a file left behind by one
    // row makes the later rows fail too; look at the first failing row.
    EXPECT_EQ(FirstChange(before, DriveFiles()), "") << "row " << i;
    // Only generated names such as "Refused 3" are looked up. "OFFICE" names the printer that was
    // added above, so showing it would succeed.
    if (!r.printer) {
      EXPECT_NE(Run({"printer", "show", printer}).code, 0) << "row " << i;
    }
  }
}

// A data file that defines no item is no model description: the add is refused and nothing is
// installed or compiled.
TEST_F(ZeptsimPrinterTest, DataFileWithoutItemsIsRefused) {
  ASSERT_EQ(Run({"printer", "add", "Office"}).code, 0);
  const std::map<std::string, std::string> before = DriveFiles();
  const std::string sample = zepttest::ReadHostFile(ZEPT_SOURCE_DIR "/data/models/zept148.zmd");
  // The two UTF-16 texts start with their byte order marks, FF FE for little-endian and FE FF for
  // big-endian.
  std::string random, utf16le = "\xff\xfe", utf16be = "\xfe\xff";
  // A fixed seed gives the same bytes on every run, so a failure can be repeated. The arithmetic
  // wraps at 32 bits, and the top byte is taken because the low bits of such a generator repeat
  // after short periods. The first byte is 0xd3.
  uint32_t seed = 12345;
  for (int i = 0; i < 8192; i++) {
    seed = seed * 1103515245u + 12345u;
    random += (char)(seed >> 24);
  }
  // Each byte of the sample becomes one 16-bit unit: 'A' turns into 41 00 and 00 41. The braces
  // build a string of exactly two characters, so the NUL is kept.
  for (char c : sample) {
    utf16le += std::string{c, '\0'};
    utf16be += std::string{'\0', c};
  }
  struct Row {
    std::string text;
    const char *what;
  };
  const Row rows[] = {
      {random, "random bytes"},  // 0
      {utf16le, "UTF-16 little-endian text"},
      {utf16be, "UTF-16 big-endian text"},
      {std::string(4096, '\0'), "NUL bytes"},
      {"", "an empty file"},
      {"model description\n", "plain text"},  // 5
      {"*% no items\n*FileVersion: 7.61\n", "a version and no item"},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const std::string data = machine->root() + "/empty" + std::to_string(i) + ".zmd";
    zepttest::WriteHostFile(data, rows[i].text);
    const std::string printer = "Empty " + std::to_string(i);
    Result add = Run({"printer", "add", printer, "--data", data});
    // The code is 1, as for other refused requests: the command line is well formed and only the
    // content of the file is at fault.
    EXPECT_EQ(add.code, 1) << "row " << i << " (" << rows[i].what << "): " << add.err;
    EXPECT_NE(add.err.find("defines no item"), std::string::npos) << "row " << i << ": " << add.err;
    EXPECT_EQ(FirstChange(before, DriveFiles()), "") << "row " << i;
    EXPECT_NE(Run({"printer", "show", printer}).code, 0) << "row " << i;
  }
}

}  // namespace

namespace {

// The resource libraries of the sample model: the English and Japanese language libraries and
// the picture library in the driver folder, named by the two naming rules from the model's
// "zept148res.dll", and the help file named after the English one.
TEST_F(ZeptsimPrinterTest, AddInstallsTheResourceLibraries) {
  ASSERT_EQ(Run({"printer", "add", "Office"}).code, 0);
  HANDLE h = nullptr;
  ASSERT_TRUE(OpenPrinterW((LPWSTR)u"Office", &h, nullptr));
  DWORD needed = 0, type = 0;
  GetPrinterDriverW(h, nullptr, 3, nullptr, 0, &needed);
  std::vector<BYTE> buf(needed);
  ASSERT_TRUE(GetPrinterDriverW(h, nullptr, 3, buf.data(), needed, &needed));
  const DRIVER_INFO_3W *di = (const DRIVER_INFO_3W *)buf.data();
  const std::u16string folder = u"C:\\Windows\\System32\\spool\\drivers\\x64\\3\\";
  // The driver record holds the full path of the help file, while the printer data read below
  // holds the bare file name.
  EXPECT_EQ(zepttest::Narrow(folder + u"zept148rus.hlp"), zepttest::Narrow(di->pHelpFile));
  std::vector<std::u16string> deps;
  for (LPCWSTR f = di->pDependentFiles; f && *f; f += lstrlenW(f) + 1) deps.push_back(f);
  WCHAR help[64] = {};
  // The size is given in bytes, not characters: 64 characters of two bytes make 128.
  ASSERT_EQ((DWORD)ERROR_SUCCESS, GetPrinterDataW(h, (LPWSTR)u"HelpFileName", &type, (LPBYTE)help, sizeof help, &needed));
  EXPECT_EQ("zept148rus.hlp", zepttest::Narrow(help));
  ClosePrinter(h);

  const struct {
    const char16_t *file;
    bool language;  // a language library with the preset keys
    const char16_t *page;  // string 15002
  } rows[] = {
      {u"zept148rus.dll", true, u"Page"},
      {u"zept148rjp.dll", true, u"\u30da\u30fc\u30b8"},
      {u"zept14CrXX.dll", false, nullptr},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const std::u16string path = folder + rows[i].file;
    EXPECT_NE(std::find(deps.begin(), deps.end(), path), deps.end()) << "row " << i;
    // Loaded as data, the library is mapped for its resources only and none of its code runs.
    HMODULE m = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(nullptr, m) << "row " << i;
    WCHAR text[64];
    if (rows[i].language) {
      // The sixteen preset names have consecutive ids: 119 gives PresetList0 and 134 gives
      // PresetList15.
      for (int n = 0; n < 16; n++) {
        ASSERT_GT(LoadStringW(m, 119 + n, text, 64), 0) << "row " << i << " preset " << n;
        EXPECT_EQ("PresetList" + std::to_string(n), zepttest::Narrow(text)) << "row " << i;
      }
      ASSERT_GT(LoadStringW(m, 15002, text, 64), 0) << "row " << i;
      EXPECT_EQ(zepttest::Narrow(rows[i].page), zepttest::Narrow(text)) << "row " << i;
      // Every value id of the sample model has its text.
      for (UINT id : {1, 2, 3, 5, 8, 38, 39, 40, 41, 42, 45, 46, 48, 49, 53, 57, 64, 65, 66, 67, 143, 144, 145, 146,
                      501, 751, 6327, 6328, 6329})
        EXPECT_GT(LoadStringW(m, id, text, 64), 0) << "row " << i << " string " << id;
    } else {
      // LoadStringW returns 0 when there is no such string, so this shows that the picture library
      // does not carry the preset names.
      EXPECT_EQ(0, LoadStringW(m, 119, text, 64)) << "row " << i;
      HRSRC bitmap = FindResourceW(m, MAKEINTRESOURCEW(8213), RT_BITMAP);
      ASSERT_NE(nullptr, bitmap) << "row " << i;
      const BYTE *bytes = (const BYTE *)LockResource(LoadResource(m, bitmap));
      // The size is checked before the first byte is read. A bitmap resource has no file header;
      // it begins with the 40-byte information header, whose first field is its own size in
      // little-endian order, so the first byte is 40.
      ASSERT_GE(SizeofResource(m, bitmap), 40u) << "row " << i;
      EXPECT_EQ(40, bytes[0]) << "row " << i << ": a bitmap resource starts with its information header";
    }
    // `bytes` points into the mapped library, so it must not be used after this call.
    EXPECT_TRUE(FreeLibrary(m)) << "row " << i;
  }
}

}  // namespace

}  // namespace test_zeptsim_printer
