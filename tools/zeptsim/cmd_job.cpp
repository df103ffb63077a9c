// zeptsim job decode: the readable listing of a job stream, spooled or in a host file; job list,
// save and delete: the jobs in a printer's queue and their spool files.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <windows.h>
#include <winspool.h>
#include "tools/zeptsim/jobdecode/job_decode.h"
#include "tools/zeptsim/zeptsim.h"
#include "zeptsim/spooler.h"

namespace zeptsim {

namespace {

// The largest job stream: a job's size is a DWORD.
constexpr uint64_t kMaxJobBytes = 0xFFFFFFFFu;

bool OpenPrinterNamed(const std::string &name, HANDLE &h, int &code) {
  std::u16string w = Widen(name);
  PRINTER_DEFAULTSW d = {nullptr, nullptr, PRINTER_ACCESS_USE};
  if (OpenPrinterW((LPWSTR)w.c_str(), &h, &d)) return true;
  DWORD e = GetLastError();
  code = Fail(kFailed, e == ERROR_INVALID_PRINTER_NAME ? "no printer '" + name + "'"
                                                       : "cannot open printer '" + name + "': " + WinError(e));
  return false;
}

std::u16string SpoolFileOf(DWORD job) {
  std::string d = std::to_string(job);
  while (d.size() < 5) d = "0" + d;
  return u"C:\\Windows\\System32\\spool\\PRINTERS\\" + Widen(d) + u".SPL";
}

}  // namespace

// A job id from its decimal text; false when malformed.
bool ParseJobId(const std::string &s, DWORD &id) {
  if (s.empty() || s.size() > 10) return false;
  unsigned long long v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  if (v == 0 || v > 0xFFFFFFFFull) return false;
  id = (DWORD)v;
  return true;
}

// The bytes of a job's spool file, read as the acting user (only the job's owner and
// administrators may); false with the error printed and its exit code in `code`.
bool ReadSpoolFile(const std::string &printer, const std::string &jobText, DWORD job, std::string &bytes, int &code) {
  HANDLE h = nullptr;
  if (!OpenPrinterNamed(printer, h, code)) return false;
  DWORD need = 0;
  BOOL known = GetJobW(h, job, 1, nullptr, 0, &need) || GetLastError() == ERROR_INSUFFICIENT_BUFFER;
  ClosePrinter(h);
  if (!known) {
    code = Fail(kFailed, "no job " + jobText + " on printer '" + printer + "'");
    return false;
  }
  HANDLE f = CreateFileW((LPCWSTR)SpoolFileOf(job).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                         nullptr);
  if (f == INVALID_HANDLE_VALUE) {
    DWORD e = GetLastError();
    code = Fail(kFailed, e == ERROR_ACCESS_DENIED ? "access denied to the spool file of job " + jobText
                                                  : "cannot read the spool file of job " + jobText + ": " +
                                                        WinError(e));
    return false;
  }
  char chunk[65536];
  DWORD got = 0;
  bool ok = true;
  while ((ok = ReadFile(f, chunk, sizeof chunk, &got, nullptr)) && got) bytes.append(chunk, got);
  CloseHandle(f);
  if (!ok) code = Fail(kFailed, "cannot read the spool file of job " + jobText + ": " + WinError(GetLastError()));
  return ok;
}

// Lists the jobs of a printer, one line each: id, status bits, pages, bytes, owner, document.
// Names come from other users: their control characters are shown escaped, never sent to the
// terminal, and the owner column is padded by the columns its name takes.
namespace {

// A job's status by the names of its JOB_STATUS_* bits joined by '|' ("queued" when none is
// set, a bit without a name in hex); with `raw` the number.
std::string JobStatusText(DWORD status, bool raw) {
  char hex[16];
  snprintf(hex, sizeof hex, "0x%08x", (unsigned)status);
  if (raw) return hex;
  static const struct {
    DWORD bit;
    const char *name;
  } kBits[] = {
      {JOB_STATUS_PAUSED, "PAUSED"},     {JOB_STATUS_ERROR, "ERROR"},
      {JOB_STATUS_DELETING, "DELETING"}, {JOB_STATUS_SPOOLING, "SPOOLING"},
      {JOB_STATUS_PRINTING, "PRINTING"}, {JOB_STATUS_OFFLINE, "OFFLINE"},
      {JOB_STATUS_PAPEROUT, "PAPEROUT"}, {JOB_STATUS_PRINTED, "PRINTED"},
      {JOB_STATUS_DELETED, "DELETED"},   {JOB_STATUS_BLOCKED_DEVQ, "BLOCKED_DEVQ"},
      {JOB_STATUS_USER_INTERVENTION, "USER_INTERVENTION"}, {JOB_STATUS_RESTART, "RESTART"},
      {JOB_STATUS_COMPLETE, "COMPLETE"},
  };
  std::string text;
  DWORD rest = status;
  for (const auto &b : kBits)
    if (status & b.bit) {
      text += (text.empty() ? "" : "|") + std::string(b.name);
      rest &= ~b.bit;
    }
  if (rest) {
    snprintf(hex, sizeof hex, "0x%x", (unsigned)rest);
    text += (text.empty() ? "" : "|") + std::string(hex);
  }
  return text.empty() ? "queued" : text;
}

}  // namespace

int CmdJobList(const Args &a) {
  if (a.words.size() != 1) return Fail(kUsage, "usage: zeptsim job list PRINTER [--raw]");
  if (!UseMachine(a)) return kNoMachine;
  HANDLE h = nullptr;
  int code = kOk;
  if (!OpenPrinterNamed(a.words[0], h, code)) return code;
  DWORD need = 0, count = 0;
  EnumJobsW(h, 0, 0xFFFFFFFF, 2, nullptr, 0, &need, &count);
  std::vector<BYTE> buf(need ? need : 1);
  if (!EnumJobsW(h, 0, 0xFFFFFFFF, 2, buf.data(), need, &need, &count)) {
    DWORD e = GetLastError();
    ClosePrinter(h);
    return Fail(kFailed, "cannot list the jobs: " + WinError(e));
  }
  printf("%-6s %-12s %-5s %-10s %s %s\n", "id", "status", "pages", "bytes", Pad("owner", 16).c_str(), "document");
  const JOB_INFO_2W *j = (const JOB_INFO_2W *)buf.data();
  for (DWORD i = 0; i < count; ++i) {
    std::string owner = j[i].pUserName ? Printable(j[i].pUserName) : "";
    std::string document = j[i].pDocument ? Printable(j[i].pDocument) : "";
    printf("%-6u %-12s %-5u %-10u %s %s\n", j[i].JobId, JobStatusText(j[i].Status, a.raw).c_str(), j[i].TotalPages,
           j[i].Size, Pad(owner, 16).c_str(), document.c_str());
  }
  ClosePrinter(h);
  return kOk;
}

// Copies a job's spool file to a host file, read as the acting user (only the job's owner and
// administrators may).
int CmdJobSave(const Args &a) {
  DWORD job = 0;
  if (a.words.size() != 3 || !ParseJobId(a.words[1], job)) return Fail(kUsage, "usage: zeptsim job save PRINTER JOB FILE");
  if (!UseMachine(a)) return kNoMachine;
  std::string bytes;
  int code = kOk;
  if (!ReadSpoolFile(a.words[0], a.words[1], job, bytes, code)) return code;
  FILE *out = fopen(a.words[2].c_str(), "wb");
  if (!out) return Fail(kFailed, "cannot write " + a.words[2] + ": " + HostError(errno));
  bool written = fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  int e = errno;
  if (fclose(out) != 0 && written) written = false, e = errno;
  if (!written) {
    remove(a.words[2].c_str());
    return Fail(kFailed, "cannot write " + a.words[2] + ": " + HostError(e));
  }
  printf("saved job %u (%zu bytes) to %s\n", job, bytes.size(), a.words[2].c_str());
  return kOk;
}

// Deletes a job and its spool file (its owner or an administrator).
int CmdJobDelete(const Args &a) {
  DWORD job = 0;
  if (a.words.size() != 2 || !ParseJobId(a.words[1], job)) return Fail(kUsage, "usage: zeptsim job delete PRINTER JOB");
  if (!UseMachine(a)) return kNoMachine;
  HANDLE h = nullptr;
  int code = kOk;
  if (!OpenPrinterNamed(a.words[0], h, code)) return code;
  BOOL ok = SetJobW(h, job, 0, nullptr, JOB_CONTROL_DELETE);
  DWORD e = GetLastError();
  ClosePrinter(h);
  if (!ok)
    return Fail(kFailed, e == ERROR_ACCESS_DENIED ? "access denied to job " + a.words[1]
                         : e == ERROR_INVALID_PARAMETER ? "no job " + a.words[1] + " on printer '" + a.words[0] + "'"
                                                        : "cannot delete job " + a.words[1] + ": " + WinError(e));
  printf("deleted job %u\n", job);
  return kOk;
}

// Lists the stream of a spooled job (read as the acting user) or of a host file, and exits 1 at
// the first malformed byte, naming its offset. A host file is read as it is decoded, and the
// listing written as it is made.
int CmdJobDecode(const Args &a) {
  DWORD job = 0;
  bool spooled = a.file.empty() && a.words.size() == 2 && ParseJobId(a.words[1], job);
  if (!spooled && (a.file.empty() || !a.words.empty()))
    return Fail(kUsage, "usage: zeptsim job decode PRINTER JOB [--hex] | job decode --file PATH [--hex]");
  std::string bytes;
  FILE *file = nullptr;
  uint64_t size = 0;
  if (spooled) {
    if (!UseMachine(a)) return kNoMachine;
    int code = kOk;
    if (!ReadSpoolFile(a.words[0], a.words[1], job, bytes, code)) return code;
    size = bytes.size();
  } else {
    // A host file is read only when it is a regular file no larger than a job can be.
    std::string why;
    if (!(file = OpenBoundedHostFile(a.file, kMaxJobBytes, size, why))) return Fail(kFailed, why);
  }
  jobdecode::ReadAt read = [&](uint64_t at, uint8_t *out, size_t n, std::string &why) {
    if (!file) return memcpy(out, bytes.data() + at, n), true;
    for (size_t got = 0; got < n;) {
      ssize_t k = pread(fileno(file), out + got, n - got, off_t(at + got));
      if (k < 0 && errno == EINTR) continue;
      if (k <= 0) return why = k < 0 ? HostError(errno) : "the file shrank while it was read", false;
      got += size_t(k);
    }
    return true;
  };
  jobdecode::DecodeOptions options;
  options.hex = a.hex;
  options.keepRecords = false;
  options.listing = [](const std::string &text) { fwrite(text.data(), 1, text.size(), stdout); };
  jobdecode::Result r = jobdecode::Decode(read, size, options);
  if (file) fclose(file);
  if (!r.readError.empty()) return Fail(kFailed, "cannot read " + (spooled ? "the spool file" : a.file) + ": " + r.readError);
  if (!r.ok) {
    char where[64];
    snprintf(where, sizeof where, "malformed job stream at offset 0x%zx (%zu): ", r.errorOffset, r.errorOffset);
    return Fail(kFailed, where + r.error);
  }
  printf("%zu blocks, %zu records, %zu bytes\n", r.blockCount, r.recordCount, size_t(size));
  return kOk;
}

}  // namespace zeptsim

namespace zeptsim {

namespace {

// The form fields of a devmode's public part, as far as its dmSize holds them.
void ShowForm(const DEVMODEW *dm, DWORD bytes) {
  if (bytes < offsetof(DEVMODEW, dmFormName) + sizeof dm->dmFormName ||
      dm->dmSize < offsetof(DEVMODEW, dmFormName) + sizeof dm->dmFormName) {
    printf("form:    (the devmode is too short to hold one)\n");
    return;
  }
  std::u16string name;
  for (size_t i = 0; i < 32 && dm->dmFormName[i]; i++) name.push_back(dm->dmFormName[i]);
  if (!(dm->dmFields & DM_FORMNAME)) {
    printf("form:    none (paper %d)\n", dm->dmPaperSize);
    return;
  }
  printf("form:    \"%s\", paper %d, %d.%d x %d.%d mm\n", Narrow(name).c_str(), dm->dmPaperSize,
         dm->dmPaperWidth / 10, dm->dmPaperWidth % 10, dm->dmPaperLength / 10, dm->dmPaperLength % 10);
}

}  // namespace

// Asks the printer's driver, as the spooler does before it prints a job, whether the job's
// devmode can be printed, and shows the form the driver writes back into it. Nothing is
// stored.
int CmdJobCheck(const Args &a) {
  DWORD job = 0;
  if (a.words.size() != 2 || !ParseJobId(a.words[1], job)) return Fail(kUsage, "usage: zeptsim job check PRINTER JOB");
  if (!UseMachine(a)) return kNoMachine;
  HANDLE h = nullptr;
  int code = kOk;
  if (!OpenPrinterNamed(a.words[0], h, code)) return code;
  BOOL verdict = TRUE;
  DWORD need = 0;
  ZeptCheckJob(h, job, &verdict, nullptr, 0, &need);
  std::vector<DEVMODEW> dm(need / sizeof(DEVMODEW) + 1);
  if (!ZeptCheckJob(h, job, &verdict, (LPBYTE)dm.data(), (DWORD)(dm.size() * sizeof(DEVMODEW)), &need)) {
    DWORD e = GetLastError();
    ClosePrinter(h);
    return Fail(kFailed, e == ERROR_INVALID_PARAMETER ? "no job " + a.words[1] + " on printer '" + a.words[0] + "'"
                                                      : "cannot check job " + a.words[1] + ": " + WinError(e));
  }
  ClosePrinter(h);
  printf("job %u: %s\n", job, verdict ? "accepted" : "held (the driver refuses its settings)");
  if (need == 0)
    printf("form:    (the job has no devmode)\n");
  else
    ShowForm(dm.data(), need);
  return kOk;
}

}  // namespace zeptsim
