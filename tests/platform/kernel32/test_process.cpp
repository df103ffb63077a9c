// Processes: starting a program of the drive, its current folder and arguments, waiting for it,
// its exit code and ending it.
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/machine_fixture.h"

namespace test_process {

namespace {

using zepttest::MachineTest;
using zepttest::GrantEveryoneOnly;
using zepttest::Narrow;

// Starts copies of a small helper program from the test drive and checks how they are found, what
// they see and how they end. The fixture installs the copies; Start launches one and Finish waits
// for it, reads its exit code and closes both handles, so a successful Start has to be followed by
// Finish. The helper answers through its exit code or through a report file that the test reads
// back. The current folder belongs to the whole test process, so tests that change it set it to
// System32 again before they check results.
const DWORD kPoison = 0xdeadbeef;
// ZEPT_BINARY_DIR has to be a string literal, as the compiler joins it to the text after it. This
// is a host path, used only as the source of the copies.
const std::string kProgram = ZEPT_BINARY_DIR "/tests/platform/kernel32/modules/mod_prog";

class ProcessTest : public MachineTest {
 protected:
  // The base set-up comes first because HostPath needs `machine`, and the folders must exist
  // before files are copied into them.
  void SetUp() override {
    MachineTest::SetUp();
    // The blank in "Program Files" is needed by the rows on quoting and on splitting the command
    // line.
    for (const char16_t *dir : {u"C:\\Tools", u"C:\\Work", u"C:\\Program Files"})
      std::filesystem::create_directory(machine->HostPath(dir));
    for (const char16_t *exe : {u"C:\\Tools\\zprog.exe", u"C:\\Program Files\\zprog.exe"}) {
      std::string host = machine->HostPath(exe);
      std::filesystem::copy_file(kProgram, host);
      chmod(host.c_str(), 0755);
    }
    // Can be found like a program but holds no program image, for the row that expects
    // ERROR_BAD_EXE_FORMAT.
    zepttest::WriteHostFile(machine->HostPath(u"C:\\Tools\\text.exe"), "not a program");
  }

  // Starts a program; true with `pi` filled, else false with `err`.
  bool Start(const char16_t *app, std::u16string cmd, const char16_t *dir, PROCESS_INFORMATION &pi,
             DWORD &err) {
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    // The structure is zeroed, so wShowWindow is 0, which is SW_HIDE.
    si.dwFlags = STARTF_USESHOWWINDOW;
    // Filled with junk instead of zeros, so `pi` must not be used unless the start succeeded.
    memset(&pi, 0xA5, sizeof pi);
    SetLastError(kPoison);
    // An empty `cmd` is passed as a null pointer, not as an empty string. CreateProcessW takes a
    // writable command line, which is why `cmd` is a copy owned by this method. The null
    // environment hands on the caller's own.
    BOOL ok = CreateProcessW(app, cmd.empty() ? nullptr : cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, dir,
                             &si, &pi);
    // Read at once, before another call can change it.
    err = GetLastError();
    return ok;
  }

  // Waits for a started program and closes its handles; its exit code.
  DWORD Finish(PROCESS_INFORMATION &pi) {
    // The limit of 20 seconds turns a program that hangs into a failed check. The checks here do
    // not leave the method, so the handles are closed even then.
    EXPECT_EQ((DWORD)WAIT_OBJECT_0, WaitForSingleObject(pi.hProcess, 20000));
    // If the exit code cannot be read, kPoison is returned, which matches no expected code.
    DWORD code = kPoison;
    EXPECT_TRUE(GetExitCodeProcess(pi.hProcess, &code));
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return code;
  }
};

// ---- finding the program --------------------------------------------------------------------------

struct StartRow {
  const char16_t *app;      // application name (null: none)
  const char16_t *cmd;      // command line ("": none)
  const char16_t *current;  // this process's current folder while starting (null: default)
  DWORD result;             // exit code, or the error when `fails`
  bool fails;
};
// With an application name, the first word of the command line is only the program's argument 0,
// so "zprog exit 7" ends with 7. Without one, the program is taken from the command line: "zprog"
// gains .exe and is found in the current folder. Both rows that expect 100 give the program
// something other than "exit" as its first argument: "Files\zprog.exe" in one, nothing in the
// other.
const StartRow kStartRows[] = {
    {u"C:\\Tools\\zprog.exe", u"zprog exit 7", nullptr, 7, false},
    {nullptr, u"C:\\Tools\\zprog.exe exit 3", nullptr, 3, false},
    {nullptr, u"\"C:\\Tools\\zprog.exe\" exit 5", nullptr, 5, false},
    {nullptr, u"zprog exit 4", u"C:\\Tools", 4, false},
    {nullptr, u"ZPROG.EXE exit 9", u"C:\\Tools", 9, false},
    // 5
    // Found; the program's argument split cuts the unquoted path in two, as on Windows.
    {nullptr, u"C:\\Program Files\\zprog.exe exit 8", nullptr, 100, false},
    {u"zprog.exe", u"", u"C:\\Tools", 100, false},
    {nullptr, u"zprog exit 4", nullptr, ERROR_FILE_NOT_FOUND, true},
    {u"C:\\Tools\\none.exe", u"none", nullptr, ERROR_FILE_NOT_FOUND, true},
    {u"C:\\NoFolder\\zprog.exe", u"zprog", nullptr, ERROR_PATH_NOT_FOUND, true},
    // 10
    {u"C:\\Tools\\text.exe", u"text", nullptr, ERROR_BAD_EXE_FORMAT, true},
    {u"C:\\Tools", u"tools", nullptr, ERROR_ACCESS_DENIED, true},
    {nullptr, u"", nullptr, ERROR_INVALID_PARAMETER, true},
};

TEST_F(ProcessTest, FindsAndRunsThePrograms) {
  for (size_t i = 0; i < std::size(kStartRows); i++) {
    const StartRow &r = kStartRows[i];
    if (r.current) SetCurrentDirectoryW(r.current);
    PROCESS_INFORMATION pi;
    DWORD err = 0;
    bool ok = Start(r.app, r.cmd, nullptr, pi, err);
    // Done before any check, so neither `continue` nor a failing assertion can leave the next
    // start in the wrong folder.
    SetCurrentDirectoryW(u"C:\\Windows\\System32");
    if (r.fails) {
      EXPECT_FALSE(ok) << "row " << i;
      EXPECT_EQ(r.result, err) << "row " << i;
      continue;
    }
    // Has to stop the test on failure, because `pi` then holds no usable handles for Finish.
    ASSERT_TRUE(ok) << "row " << i << " error " << err;
    EXPECT_NE(nullptr, pi.hProcess) << "row " << i;
    EXPECT_NE(nullptr, pi.hThread) << "row " << i;
    // Here the first thread carries the same id as its process.
    EXPECT_EQ(pi.dwProcessId, pi.dwThreadId) << "row " << i;
    EXPECT_EQ(r.result, Finish(pi)) << "row " << i;
  }
}

// Starting a program needs the right to execute its file.
TEST_F(ProcessTest, ProgramNeedsExecuteRight) {
  const struct {
    DWORD granted;
    DWORD error;  // 0: runs
  } rows[] = {
      {FILE_GENERIC_READ, ERROR_ACCESS_DENIED},
      {FILE_GENERIC_READ | FILE_GENERIC_EXECUTE, 0},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    // Sets the rights anew for each row, so the second row can run what the first was refused.
    // Reading alone is not enough to start a program.
    ASSERT_TRUE(GrantEveryoneOnly(u"C:\\Tools\\zprog.exe", rows[i].granted)) << "row " << i;
    PROCESS_INFORMATION pi;
    DWORD err = 0;
    bool ok = Start(u"C:\\Tools\\zprog.exe", u"zprog exit 7", nullptr, pi, err);
    EXPECT_EQ(ok, rows[i].error == 0) << "row " << i;
    if (!ok) {
      EXPECT_EQ(rows[i].error, err) << "row " << i;
      continue;
    }
    EXPECT_EQ(7u, Finish(pi)) << "row " << i;
  }
}

TEST_F(ProcessTest, BadArguments) {
  // A command line that would work, so each row fails only because of the one argument it spoils.
  std::u16string cmd = u"C:\\Tools\\zprog.exe exit 1";
  STARTUPINFOW si = {};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi;
  // The written \0 and the literal's own terminator give the two zeros that end an environment
  // block.
  WCHAR env[] = u"A=1\0";
  struct Row {
    LPVOID env;
    DWORD flags;
    LPSTARTUPINFOW si;
    LPPROCESS_INFORMATION pi;
    const char16_t *dir;
    DWORD error;
  };
  // A folder that does not exist and a path that names a file give the same ERROR_DIRECTORY when
  // passed as the new program's current folder.
  const Row rows[] = {
      {nullptr, 0, nullptr, &pi, nullptr, ERROR_INVALID_PARAMETER},
      {nullptr, 0, &si, nullptr, nullptr, ERROR_INVALID_PARAMETER},
      {env, 0, &si, &pi, nullptr, ERROR_NOT_SUPPORTED},
      {nullptr, 0x4 /* CREATE_SUSPENDED */, &si, &pi, nullptr, ERROR_NOT_SUPPORTED},
      {nullptr, 0, &si, &pi, u"C:\\NoFolder", ERROR_DIRECTORY},
      // 5
      {nullptr, 0, &si, &pi, u"C:\\Tools\\zprog.exe", ERROR_DIRECTORY},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    SetLastError(kPoison);
    EXPECT_FALSE(CreateProcessW(nullptr, cmd.data(), nullptr, nullptr, FALSE, r.flags, r.env, r.dir, r.si, r.pi))
        << "row " << i;
    EXPECT_EQ(r.error, GetLastError()) << "row " << i;
  }
  DWORD code;
  SetLastError(kPoison);
  // A handle value that this test never obtained from a call; it must be refused, not waited on or
  // ended.
  EXPECT_FALSE(GetExitCodeProcess((HANDLE)(uintptr_t)0x7ff0, &code));
  EXPECT_EQ((DWORD)ERROR_INVALID_HANDLE, GetLastError());
  SetLastError(kPoison);
  EXPECT_FALSE(TerminateProcess((HANDLE)(uintptr_t)0x7ff0, 1));
  EXPECT_EQ((DWORD)ERROR_INVALID_HANDLE, GetLastError());
}

// ---- what the program sees -----------------------------------------------------------------------

std::vector<std::string> Lines(const std::string &text) {
  std::vector<std::string> out;
  size_t pos = 0;
  // A final newline adds no empty line: for "a\nb\n" the second pass sets pos to 4, the size, and
  // the loop ends with a and b. Empty lines in the middle are kept.
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    // A last line without a newline runs to the end of the text; pos then passes the size and the
    // loop stops.
    if (end == std::string::npos) end = text.size();
    out.push_back(text.substr(pos, end - pos));
    pos = end + 1;
  }
  return out;
}

struct ArgRow {
  const char16_t *tail;          // the command line after "zprog report FILE"
  std::vector<std::string> args;  // the arguments the program gets after FILE
};
const ArgRow kArgRows[] = {
    {u"", {}},
    {u" a  b\tc", {"a", "b", "c"}},
    {u" \"a b\" c", {"a b", "c"}},
    {u" a\\\\\\\"b", {"a\\\"b"}},
    {u" a\\\\\"b c\"", {"a\\b c"}},
    // 5
    {u" C:\\x\\ \"y\"\"z\"", {"C:\\x\\", "y\"z"}},
    {u" \"q\"\"q\"", {"q\"q"}},
    {u" \u00e9t\u00e9", {"\xc3\xa9t\xc3\xa9"}},
};

TEST_F(ProcessTest, ProgramSeesFolderMachineAndArguments) {
  std::string report = machine->root() + "/report.txt";
  for (size_t i = 0; i < std::size(kArgRows); i++) {
    // Without this, a program that wrote nothing could pass on the report of the row before.
    std::filesystem::remove(report);
    // The host path is widened character by character and stands unquoted, so it must be plain
    // ASCII without blanks. The program path has a blank and needs its quotes.
    std::u16string cmd = u"\"C:\\Program Files\\zprog.exe\" report " + std::u16string(report.begin(), report.end()) +
                         kArgRows[i].tail;
    PROCESS_INFORMATION pi;
    DWORD err = 0;
    // The folder is given as "c:\work\" and must be seen as "C:\work": the drive letter is raised
    // and the last backslash goes, but the name keeps the case given here, not that on disk.
    ASSERT_TRUE(Start(nullptr, cmd, u"c:\\work\\", pi, err)) << "row " << i << " error " << err;
    EXPECT_EQ(0u, Finish(pi)) << "row " << i;
    std::vector<std::string> lines = Lines(zepttest::ReadHostFile(report));
    ASSERT_GE(lines.size(), 5u) << "row " << i;
    EXPECT_EQ("C:\\work", lines[0]) << "row " << i;
    EXPECT_EQ(machine->root(), lines[1]) << "row " << i;
    EXPECT_EQ("C:\\Program Files\\zprog.exe", lines[2]) << "row " << i;
    EXPECT_EQ("report", lines[3]) << "row " << i;
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 5, lines.end()), kArgRows[i].args) << "row " << i;
  }
}

TEST_F(ProcessTest, ProgramInheritsTheCurrentFolder) {
  std::string report = machine->root() + "/report.txt";
  ASSERT_TRUE(SetCurrentDirectoryW(u"C:\\Tools"));
  std::u16string cmd = u"zprog report " + std::u16string(report.begin(), report.end());
  PROCESS_INFORMATION pi;
  DWORD err = 0;
  // With no folder passed, the program takes over the caller's. The same folder is also what lets
  // the bare name "zprog" be found.
  bool ok = Start(nullptr, cmd, nullptr, pi, err);
  SetCurrentDirectoryW(u"C:\\Windows\\System32");
  ASSERT_TRUE(ok) << err;
  EXPECT_EQ(0u, Finish(pi));
  // at() throws on an empty report, where plain indexing would read past the end.
  EXPECT_EQ("C:\\Tools", Lines(zepttest::ReadHostFile(report)).at(0));
}

// ---- waiting and ending ---------------------------------------------------------------------------

TEST_F(ProcessTest, WaitTimesOutThenTerminateEndsIt) {
  PROCESS_INFORMATION pi;
  DWORD err = 0;
  ASSERT_TRUE(Start(u"C:\\Tools\\zprog.exe", u"zprog sleep", nullptr, pi, err)) << err;
  DWORD code = kPoison;
  EXPECT_TRUE(GetExitCodeProcess(pi.hProcess, &code));
  // While the program runs, the query succeeds and gives STILL_ACTIVE in place of an exit code.
  EXPECT_EQ((DWORD)STILL_ACTIVE, code);
  EXPECT_EQ((DWORD)WAIT_TIMEOUT, WaitForSingleObject(pi.hProcess, 0));
  auto t0 = std::chrono::steady_clock::now();
  EXPECT_EQ((DWORD)WAIT_TIMEOUT, WaitForSingleObject(pi.hThread, 60));
  // Five milliseconds of slack allow for differences between the clocks. There is no upper bound,
  // since a busy host may wake the thread late.
  EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(55));
  EXPECT_TRUE(TerminateProcess(pi.hProcess, 42));
  EXPECT_EQ((DWORD)WAIT_OBJECT_0, WaitForSingleObject(pi.hThread, 20000));
  // Once the thread handle is signalled the process handle must be too, so a wait of 0 is enough.
  EXPECT_EQ((DWORD)WAIT_OBJECT_0, WaitForSingleObject(pi.hProcess, 0));
  SetLastError(kPoison);
  // Ending a finished process is refused and must not replace its code: Finish still reads 42, not
  // 43.
  EXPECT_FALSE(TerminateProcess(pi.hProcess, 43));
  EXPECT_EQ((DWORD)ERROR_ACCESS_DENIED, GetLastError());
  EXPECT_EQ(42u, Finish(pi));
}

// Starting programs while another thread changes the environment: the child's environment is
// taken as one consistent copy (the host may move its table of variables on every change).
TEST_F(ProcessTest, StartWhileTheEnvironmentChanges) {
  std::atomic<bool> stop{false};
  std::atomic<int> added{0};
  std::thread writer([&] {
    // Each round uses a new name, so the environment keeps growing while programs are being
    // started.
    for (int i = 0; !stop.load(); i++) {
      std::string n = "ZEPT_RACE_" + std::to_string(i);
      std::u16string name(n.begin(), n.end());
      if (!SetEnvironmentVariableW(name.c_str(), u"x")) break;
      // Stored only after the variable was set, so the names from 0 to added - 1 are the ones to
      // remove.
      added = i + 1;
    }
  });
  const size_t kStarts = 12;
  for (size_t i = 0; i < kStarts; i++) {
    PROCESS_INFORMATION pi;
    DWORD err = 0;
    ASSERT_TRUE(Start(u"C:\\Tools\\zprog.exe", u"zprog exit 6", nullptr, pi, err)) << "start " << i << " error " << err;
    EXPECT_EQ(6u, Finish(pi)) << "start " << i;
  }
  // Must come before join, as the writer otherwise stops only when setting a variable fails.
  stop = true;
  writer.join();
  // Runs after join, when `added` is final. The variables live in the test process itself and
  // would otherwise be passed to programs started later; a null value deletes one.
  for (int i = 0; i < added.load(); i++) {
    std::string n = "ZEPT_RACE_" + std::to_string(i);
    std::u16string name(n.begin(), n.end());
    SetEnvironmentVariableW(name.c_str(), nullptr);
  }
}

TEST_F(ProcessTest, CurrentProcess) {
  DWORD code = kPoison;
  EXPECT_TRUE(GetExitCodeProcess(GetCurrentProcess(), &code));
  EXPECT_EQ((DWORD)STILL_ACTIVE, code);
  EXPECT_EQ((DWORD)WAIT_TIMEOUT, WaitForSingleObject(GetCurrentProcess(), 0));
  SetLastError(kPoison);
  // A thread waiting without limit for its own end would never return, so the call has to fail at
  // once.
  EXPECT_EQ(WAIT_FAILED, WaitForSingleObject(GetCurrentThread(), INFINITE));
  EXPECT_EQ((DWORD)ERROR_INVALID_PARAMETER, GetLastError());
}

}  // namespace

}  // namespace test_process
