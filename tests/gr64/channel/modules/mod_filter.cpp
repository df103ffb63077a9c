// An output filter plug-in for the tests. IZEPTGetInterface (256) hands out the packed
// operations table; every call is recorded in the module's log. Open takes the chain of file
// names that starts with this filter and passes the bytes on to the next name: another filter
// (a library with IZEPTGetInterface), opened with the rest of the chain, or the output library.
// Each copy of the file on the drive loads as its own module with its own log and settings.
//
// Test controls: FilterTestLog copies the log (one line per call), FilterTestSet makes a step
// fail: "interface" (IZEPTGetInterface answers 0), "open" (Open answers 0), "endpage" (EndPage
// answers FALSE), "write" (Write takes one byte less than offered).
#include <windows.h>

#include <cstring>
#include <string>

namespace {

#pragma pack(push, 1)
struct FilterOps {
  DWORD version;
  BOOL(WINAPI *open)(ULONGLONG *channel, LPSTR *names);
  void(WINAPI *close)(ULONGLONG channel);
  void(WINAPI *startDoc)(ULONGLONG channel, HANDLE printer, DWORD job);
  void(WINAPI *endDoc)(ULONGLONG channel);
  void(WINAPI *startPage)(ULONGLONG channel);
  BOOL(WINAPI *endPage)(ULONGLONG channel);
  BOOL(WINAPI *write)(ULONGLONG channel, LPVOID data, DWORD size, LPDWORD written);
};
#pragma pack(pop)
static_assert(offsetof(FilterOps, open) == 4 && offsetof(FilterOps, close) == 12 && offsetof(FilterOps, startDoc) == 20 &&
              offsetof(FilterOps, endDoc) == 28 && offsetof(FilterOps, startPage) == 36 &&
              offsetof(FilterOps, endPage) == 44 && offsetof(FilterOps, write) == 52 && sizeof(FilterOps) == 60);

typedef BOOL(WINAPI *GetInterfaceFn)(DWORD version, FilterOps **ops);
typedef HANDLE(WINAPI *SplStartDocFn)(HANDLE printer, DWORD job);
typedef BOOL(WINAPI *SplWriteFn)(HANDLE channel, LPVOID data, DWORD size, LPDWORD written);
typedef BOOL(WINAPI *SplChannelFn)(HANDLE channel);

std::string g_log;
bool g_failInterface = false, g_failOpen = false, g_failEndPage = false, g_shortWrite = false;

void Log(const std::string &line) { g_log += line + "\n"; }

// The next link of the chain: a filter with its table and channel, or the output library with
// its channel handle.
struct Next {
  HMODULE module = nullptr;
  FilterOps *filter = nullptr;
  ULONGLONG filterChannel = 0;
  HANDLE libraryChannel = nullptr;
};

Next *NextOf(ULONGLONG channel) { return reinterpret_cast<Next *>(channel); }

// An export of the next link as an untyped function, for a cast to its own type.
typedef void (*AnyFn)(void);
AnyFn Proc(Next *next, const char *name) { return reinterpret_cast<AnyFn>(GetProcAddress(next->module, name)); }

BOOL WINAPI Open(ULONGLONG *channel, LPSTR *names) {
  std::string line = "Open";
  for (LPSTR *n = names; n && *n; n++) line += std::string(" ") + *n;
  Log(line);
  if (g_failOpen || !channel || !names || !names[0] || !names[1]) return FALSE;
  Next *next = new Next();
  next->module = LoadLibraryA(names[1]);
  if (!next->module) {
    delete next;
    return FALSE;
  }
  if (auto getInterface = (GetInterfaceFn)Proc(next, "IZEPTGetInterface")) {
    if (!getInterface(256, &next->filter) || !next->filter->open(&next->filterChannel, names + 1)) {
      FreeLibrary(next->module);
      delete next;
      return FALSE;
    }
  }
  *channel = reinterpret_cast<ULONGLONG>(next);
  return TRUE;
}

void WINAPI Close(ULONGLONG channel) {
  Log("Close");
  Next *next = NextOf(channel);
  if (!next) return;
  if (next->filter) {
    next->filter->close(next->filterChannel);
  } else if (auto close = (SplChannelFn)Proc(next, "DrvSplClose")) {
    close(next->libraryChannel);
  }
  FreeLibrary(next->module);
  delete next;
}

void WINAPI StartDoc(ULONGLONG channel, HANDLE printer, DWORD job) {
  Log("StartDoc " + std::to_string(job));
  Next *next = NextOf(channel);
  if (next->filter) {
    next->filter->startDoc(next->filterChannel, printer, job);
  } else if (auto start = (SplStartDocFn)Proc(next, "DrvSplStartDocEx")) {
    next->libraryChannel = start(printer, job);
  }
}

void WINAPI EndDoc(ULONGLONG channel) {
  Log("EndDoc");
  Next *next = NextOf(channel);
  if (next->filter) {
    next->filter->endDoc(next->filterChannel);
  } else if (auto end = (SplChannelFn)Proc(next, "DrvSplEndDoc")) {
    end(next->libraryChannel);
  }
}

void WINAPI StartPage(ULONGLONG channel) {
  Log("StartPage");
  Next *next = NextOf(channel);
  if (next->filter) {
    next->filter->startPage(next->filterChannel);
  } else if (auto start = (SplChannelFn)Proc(next, "DrvSplStartPage")) {
    start(next->libraryChannel);
  }
}

BOOL WINAPI EndPage(ULONGLONG channel) {
  Log("EndPage");
  Next *next = NextOf(channel);
  BOOL ok = TRUE;
  if (next->filter) {
    ok = next->filter->endPage(next->filterChannel);
  } else if (auto end = (SplChannelFn)Proc(next, "DrvSplEndPage")) {
    end(next->libraryChannel);
  }
  return g_failEndPage ? FALSE : ok;
}

BOOL WINAPI Write(ULONGLONG channel, LPVOID data, DWORD size, LPDWORD written) {
  Log("Write " + std::to_string(size));
  Next *next = NextOf(channel);
  DWORD offer = g_shortWrite && size ? size - 1 : size;
  *written = 0;
  if (next->filter) return next->filter->write(next->filterChannel, data, offer, written);
  auto write = (SplWriteFn)Proc(next, "DrvSplWritePrinter");
  return write ? write(next->libraryChannel, data, offer, written) : FALSE;
}

FilterOps g_ops = {0, Open, Close, StartDoc, EndDoc, StartPage, EndPage, Write};

}  // namespace

#define FILTER_EXPORT extern "C" __attribute__((visibility("default")))

FILTER_EXPORT BOOL WINAPI IZEPTGetInterface(DWORD version, FilterOps **ops) {
  Log("GetInterface " + std::to_string(version));
  if (g_failInterface || version != 256 || !ops) return FALSE;
  *ops = &g_ops;
  return TRUE;
}

FILTER_EXPORT void WINAPI IZEPTDisposeInterface(FilterOps *ops) { Log(ops == &g_ops ? "Dispose" : "Dispose other"); }

// Copies the log, zero-terminated, into `buffer` of `size` bytes; returns its full length.
FILTER_EXPORT DWORD FilterTestLog(char *buffer, DWORD size) {
  if (buffer && size) {
    size_t n = g_log.size() < size - 1 ? g_log.size() : size - 1;
    memcpy(buffer, g_log.data(), n);
    buffer[n] = 0;
  }
  return DWORD(g_log.size());
}

// Clears the log and every failure, then sets the one named (null or "": none).
FILTER_EXPORT void FilterTestSet(const char *failure) {
  g_log.clear();
  std::string f = failure ? failure : "";
  g_failInterface = f == "interface";
  g_failOpen = f == "open";
  g_failEndPage = f == "endpage";
  g_shortWrite = f == "write";
}
