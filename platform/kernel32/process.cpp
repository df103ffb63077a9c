// Processes: the current process and thread, and programs of the machine's drive started with
// CreateProcessW.
//
// A started program is a real host executable stored on the drive. It gets the machine of its
// parent (ZEPT_MACHINE), the parent's environment and its Windows current folder (passed in
// ZEPT_CURRENT_DIR and taken up when the platform library loads), and its arguments split from
// the command line by the rules of the Windows C runtime.
//
// Caveats: handles are never inherited and an explicit environment block is not supported
// (ERROR_NOT_SUPPORTED), nor is CREATE_SUSPENDED; the start-up information is accepted and
// ignored. A host exit status has 8 bits, so exit codes above 255 are cut; a program ended by a
// signal reports the Windows exception code of the matching fault (or the code given to
// TerminateProcess). The main thread of a started process is represented by the process object
// itself (its handle waits like the process's).
#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/internal/handles.h"
#include "platform/internal/host.h"
#include "platform/internal/host_proc.h"
#include "platform/internal/identity.h"
#include "platform/internal/machine.h"
#include "platform/internal/modules.h"
#include "platform/internal/sync.h"
#include "windows.h"
#include "zeptsim/machine.h"

namespace plat {

namespace {

const char kCurrentDirEnv[] = "ZEPT_CURRENT_DIR";
const DWORD kCreateSuspended = 0x00000004;

// Takes up the current folder a parent gave this process, once, when the library loads.
struct CurrentDirFromParent {
  CurrentDirFromParent() {
    std::string dir = host::GetEnv(kCurrentDirEnv);
    if (dir.empty()) return;
    SetCurrentDir(host::Utf8ToUtf16(dir));
    host::SetEnv(kCurrentDirEnv, nullptr);
  }
} gCurrentDirFromParent;

struct ProcessObj : KObject {
  ProcessObj() : KObject(ObjType::Process) {}
  ~ProcessObj() override {
    host::ExitInfo info;
    if (!done) host::PollChild(pid, info);  // collects an ended child; a running one is left alone
  }
  std::mutex m;
  int pid = -1;
  bool done = false;
  DWORD exitCode = STILL_ACTIVE;
  bool terminated = false;  // ended by TerminateProcess with `terminateCode`
  DWORD terminateCode = 0;
};

// Windows exit codes of programs ended by a host signal.
struct SignalRow {
  int signal;
  DWORD code;
};
constexpr SignalRow kSignalCodes[] = {
    {host::kSigSegv, 0xC0000005},  // STATUS_ACCESS_VIOLATION
    {host::kSigBus,  0xC0000005},  // STATUS_ACCESS_VIOLATION
    {host::kSigIll,  0xC000001D},  // STATUS_ILLEGAL_INSTRUCTION
    {host::kSigFpe,  0xC0000094},  // STATUS_INTEGER_DIVIDE_BY_ZERO
    {host::kSigAbrt, 3},           // what the C runtime's abort() exits with
};
const DWORD kOtherSignalCode = 0xC000013A;  // STATUS_CONTROL_C_EXIT

// Collects the end of the process when it has ended (under obj.m). 0 or an error.
uint32_t Refresh(ProcessObj &obj) {
  if (obj.done) return 0;
  host::ExitInfo info;
  if (uint32_t e = host::PollChild(obj.pid, info)) return e;
  if (!info.done) return 0;
  obj.done = true;
  if (obj.terminated) {
    obj.exitCode = obj.terminateCode;
  } else if (info.signalled) {
    obj.exitCode = kOtherSignalCode;
    for (const SignalRow &r : kSignalCodes)
      if (r.signal == info.code) obj.exitCode = r.code;
  } else {
    obj.exitCode = (DWORD)info.code;
  }
  return 0;
}

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

bool HasPath(const std::u16string &name) {
  return name.find_first_of(u"\\/") != std::u16string::npos || (name.size() >= 2 && name[1] == u':');
}

// Splits a command line into arguments by the C runtime's rules: blanks separate arguments,
// quotes group, 2n backslashes before a quote give n and the quote acts, 2n+1 give n and a
// literal quote, other backslashes are literal. The program name (first) ends at the closing
// quote or the first blank and knows no escapes.
std::vector<std::u16string> SplitCommandLine(const std::u16string &cl) {
  std::vector<std::u16string> args;
  size_t i = 0, n = cl.size();
  std::u16string prog;
  if (i < n && cl[i] == u'"') {
    for (i++; i < n && cl[i] != u'"'; i++) prog += cl[i];
    if (i < n) i++;
  }
  for (; i < n && !IsBlank(cl[i]); i++) prog += cl[i];
  args.push_back(prog);
  for (;;) {
    while (i < n && IsBlank(cl[i])) i++;
    if (i >= n) break;
    std::u16string arg;
    bool quoted = false;
    while (i < n && (quoted || !IsBlank(cl[i]))) {
      if (cl[i] == u'\\') {
        size_t k = i;
        while (k < n && cl[k] == u'\\') k++;
        size_t count = k - i;
        if (k < n && cl[k] == u'"') {
          arg.append(count / 2, u'\\');
          if (count % 2) {
            arg += u'"';
            k++;
          }
        } else {
          arg.append(count, u'\\');
        }
        i = k;
      } else if (cl[i] == u'"') {
        if (quoted && i + 1 < n && cl[i + 1] == u'"') {  // "" inside quotes: a literal quote
          arg += u'"';
          i += 2;
          continue;
        }
        quoted = !quoted;
        i++;
      } else {
        arg += cl[i++];
      }
    }
    args.push_back(arg);
  }
  return args;
}

// Finds a program named on the command line: ".exe" is added to a name without extension and
// folder; a name without folder is searched in the executable's folder, the current folder, the
// system folder and the Windows folder. 0, ERROR_FILE_NOT_FOUND or ERROR_PATH_NOT_FOUND.
uint32_t FindProgram(std::u16string name, ResolvedPath &rp) {
  if (name.empty()) return ERROR_FILE_NOT_FOUND;
  if (HasPath(name)) {
    if (uint32_t e = PathResolve(name, rp)) return e;
    return rp.exists ? 0 : ERROR_FILE_NOT_FOUND;
  }
  if (name.back() == u'.')
    name.pop_back();
  else if (name.find(u'.') == std::u16string::npos)
    name += u".exe";
  std::vector<std::u16string> folders;
  std::u16string mainFolder = MainModuleFolder();
  if (!mainFolder.empty()) folders.push_back(mainFolder);
  folders.push_back(CurrentDir());
  folders.push_back(SystemDir());
  folders.push_back(WindowsDir());
  for (const std::u16string &f : folders) {
    std::u16string cand = f + (f.back() == u'\\' ? u"" : u"\\") + name;
    if (PathResolve(cand, rp) == 0 && rp.exists && !rp.isDir) return 0;
  }
  return ERROR_FILE_NOT_FOUND;
}

// The program of a command line without application name: a quoted first token, else the
// shortest blank-ended prefix that names an existing file (Windows' reading of
// "C:\Program Files\x.exe" without quotes).
uint32_t ProgramOfCommandLine(const std::u16string &cl, ResolvedPath &rp) {
  size_t start = 0;
  while (start < cl.size() && IsBlank(cl[start])) start++;
  if (start < cl.size() && cl[start] == u'"') {
    size_t end = cl.find(u'"', start + 1);
    return FindProgram(cl.substr(start + 1, end == std::u16string::npos ? end : end - start - 1), rp);
  }
  uint32_t first = 0;
  for (size_t end = start;; end++) {
    if (end == cl.size() || IsBlank(cl[end])) {
      uint32_t e = FindProgram(cl.substr(start, end - start), rp);
      if (!e && !rp.isDir) return 0;
      if (!first) first = e ? e : ERROR_FILE_NOT_FOUND;
      if (end == cl.size()) break;
    }
  }
  return first;
}

// ERROR_BAD_EXE_FORMAT unless the file is a host executable image.
uint32_t CheckExecutable(const std::string &hostPath) {
  int fd = -1;
  if (uint32_t e = host::OpenFile(hostPath, host::kRead, 0, fd)) return e;
  unsigned char magic[4] = {};
  size_t got = 0;
  uint32_t e = host::Read(fd, magic, sizeof magic, got);
  host::Close(fd);
  if (e) return e;
  return got == 4 && magic[0] == 0x7f && magic[1] == 'E' && magic[2] == 'L' && magic[3] == 'F' ? 0
                                                                                               : ERROR_BAD_EXE_FORMAT;
}

uint32_t Start(LPCWSTR appName, LPWSTR cmdLine, DWORD flags, LPVOID env, LPCWSTR curDir, LPSTARTUPINFOW si,
               LPPROCESS_INFORMATION pi) {
  if (!si || !pi || (!appName && !cmdLine)) return ERROR_INVALID_PARAMETER;
  if (env || (flags & kCreateSuspended)) return ERROR_NOT_SUPPORTED;
  std::u16string cl = cmdLine ? std::u16string(cmdLine) : u"\"" + std::u16string(appName) + u"\"";

  ResolvedPath prog;
  if (appName) {
    // The application name is used as given (no search, no extension added).
    if (uint32_t e = PathResolve(appName, prog)) return e;
    if (!prog.exists) return ERROR_FILE_NOT_FOUND;
  } else if (uint32_t e = ProgramOfCommandLine(cl, prog)) {
    return e;
  }
  if (prog.isDir) return ERROR_ACCESS_DENIED;
  // The image is opened for execution, so the caller needs that right on the file.
  if (uint32_t e = SecCheckFileAccess(prog.host, false, FILE_EXECUTE)) return e;
  if (uint32_t e = CheckExecutable(prog.host)) return e;

  std::u16string dir = CurrentDir();
  if (curDir) {
    ResolvedPath rd;
    if (PathResolve(curDir, rd) || !rd.exists || !rd.isDir) return ERROR_DIRECTORY;
    dir = rd.full;
  }

  std::vector<std::string> argv;
  for (const std::u16string &a : SplitCommandLine(cl)) argv.push_back(host::Utf16ToUtf8(a));
  std::vector<host::EnvChange> changes;
  if (!MachineRoot().empty()) changes.push_back({ZEPT_MACHINE_ENV, MachineRoot()});
  changes.push_back({kCurrentDirEnv, host::Utf16ToUtf8(dir)});

  auto obj = std::make_shared<ProcessObj>();
  if (uint32_t e = host::Spawn(prog.host, argv, changes, obj->pid)) return e;
  HANDLE hp = HandleAdd(obj);
  HANDLE ht = hp ? HandleAdd(obj) : nullptr;
  if (!ht) {
    if (hp) HandleRemove(hp);
    host::KillChild(obj->pid);
    return ERROR_NOT_ENOUGH_MEMORY;
  }
  pi->hProcess = hp;
  pi->hThread = ht;
  pi->dwProcessId = (DWORD)obj->pid;
  pi->dwThreadId = (DWORD)obj->pid;  // a host process's main thread has the process's id
  return 0;
}

}  // namespace

uint32_t ProcessWait(KObject &o, uint32_t ms, uint32_t &err) {
  auto &obj = static_cast<ProcessObj &>(o);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms == INFINITE ? 0 : ms);
  uint32_t nap = 1;
  for (;;) {
    {
      std::lock_guard<std::mutex> g(obj.m);
      if ((err = Refresh(obj))) return WAIT_FAILED;
      if (obj.done) return WAIT_OBJECT_0;
    }
    auto now = std::chrono::steady_clock::now();
    if (ms != INFINITE && now >= deadline) return WAIT_TIMEOUT;
    uint32_t sleep = nap;
    if (ms != INFINITE)
      sleep = (uint32_t)std::min<long long>(
          nap, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count() + 1);
    host::SleepMs(sleep);
    nap = std::min<uint32_t>(nap * 2, 10);
  }
}

}  // namespace plat

using namespace plat;

WINBASEAPI HANDLE WINAPI GetCurrentProcess(void) { return CurrentProcessPseudo(); }
WINBASEAPI HANDLE WINAPI GetCurrentThread(void) { return CurrentThreadPseudo(); }
WINBASEAPI DWORD WINAPI GetCurrentProcessId(void) { return host::ProcessId(); }
WINBASEAPI DWORD WINAPI GetCurrentThreadId(void) { return host::ThreadId(); }

WINBASEAPI BOOL WINAPI CreateProcessW(LPCWSTR appName, LPWSTR cmdLine, LPSECURITY_ATTRIBUTES, LPSECURITY_ATTRIBUTES,
                                      BOOL /*inheritHandles*/, DWORD flags, LPVOID env, LPCWSTR curDir,
                                      LPSTARTUPINFOW si, LPPROCESS_INFORMATION pi) {
  uint32_t err = Start(appName, cmdLine, flags, env, curDir, si, pi);
  if (err) SetLastError(err);
  return err ? FALSE : TRUE;
}

// STILL_ACTIVE while the process runs. The calling process itself is always still active.
WINBASEAPI BOOL WINAPI GetExitCodeProcess(HANDLE h, LPDWORD code) {
  uint32_t err = 0;
  if (!code) {
    err = ERROR_INVALID_PARAMETER;
  } else if (h == CurrentProcessPseudo()) {
    *code = STILL_ACTIVE;
  } else if (auto obj = HandleGetAs<ProcessObj>(h, ObjType::Process)) {
    std::lock_guard<std::mutex> g(obj->m);
    if (!(err = Refresh(*obj))) *code = obj->done ? obj->exitCode : STILL_ACTIVE;
  } else {
    err = ERROR_INVALID_HANDLE;
  }
  if (err) SetLastError(err);
  return err ? FALSE : TRUE;
}

// Ends a started process; its exit code becomes `exitCode`. A process that has already ended
// fails with ERROR_ACCESS_DENIED, as on Windows. Ending the calling process is not supported
// here (ERROR_NOT_SUPPORTED).
WINBASEAPI BOOL WINAPI TerminateProcess(HANDLE h, UINT exitCode) {
  uint32_t err = 0;
  if (h == CurrentProcessPseudo()) {
    err = ERROR_NOT_SUPPORTED;
  } else if (auto obj = HandleGetAs<ProcessObj>(h, ObjType::Process)) {
    std::lock_guard<std::mutex> g(obj->m);
    err = Refresh(*obj);
    if (!err && obj->done) {
      err = ERROR_ACCESS_DENIED;
    } else if (!err) {
      obj->terminated = true;
      obj->terminateCode = exitCode;
      err = host::KillChild(obj->pid);
    }
  } else {
    err = ERROR_INVALID_HANDLE;
  }
  if (err) SetLastError(err);
  return err ? FALSE : TRUE;
}
