// The maker's data managers, ZMBIDISS.dll and TALVENSV.dll: the transport between a terminal
// server's printer and the print server that shares it. This stand-in serves the print servers
// of print_server.h: the server type and server-side name of a local printer, the server's files,
// its printer data and its devmode, with the misbehaviour a binding asks for (failing steps,
// sizes of 4 GiB, a name without its zero). Every call is appended to the servers' call log.
//
// The connection handle is a record of the server it reaches. TALVENSV's connect takes no server
// data: it reaches the server of the process's last server-type question, as the library keeps
// it.
#include <wchar16.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

#include "companions/zmbidiss/print_server.h"
#include "ui64/devicecomm/data_manager_api.h"
#include "zeptsim/machine.h"

#ifndef DATAMGR_LIBRARY_NAME
// This name starts each line in the servers' call log, so a build that defines it as another
// string can be told apart in the log that both libraries append to.
#define DATAMGR_LIBRARY_NAME "ZMBIDISS"
#endif

#define DATAMGR_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Answers a failing step that a binding asks for, and refusals that have no more exact code.
constexpr DWORD kFailed = 1;
constexpr DWORD kNotFound = 2;        // Windows' ERROR_FILE_NOT_FOUND
constexpr DWORD kBadHandle = 6;       // ERROR_INVALID_HANDLE
constexpr DWORD kBadParameter = 87;   // ERROR_INVALID_PARAMETER
// The bytes lie in memory as 5A 4D 44 53 on a little-endian machine, which reads "ZMDS".
constexpr DWORD kConnectionTag = 0x53444D5A;  // "ZMDS"
// The largest server file, value or devmode served.
constexpr size_t kMaxServed = 16u << 20;
// The one key whose values are served. The comparison is exact, case included, and another key
// answers kNotFound.
constexpr char kDriverKey[] = "PrinterDriverData";

// Connect creates the record and ZMPrintConfigDisConnect frees it. It holds its own copies of both
// names, so a later server-type question does not redirect a connection that is already open.
struct Connection {
  DWORD tag = kConnectionTag;
  std::string server;
  std::string localPrinter;  // UTF-8
};

// Guards the last question and the appends to the call log. Log takes it itself and the mutex is
// not recursive, so no caller may hold it while logging.
std::mutex gLock;
// Set together by a ZMGetServerType call that succeeds; a refused question leaves the former pair
// in place. Both are empty until the first success.
std::string gLastServer, gLastPrinter;

// Asks twice: the one-byte probe only learns the length, then a buffer of length + 1 takes the
// text with its zero, which the last resize drops.
std::string Setting(const std::string &key) {
  char probe[1];
  const DWORD length = ZeptMachineGetSetting(key.c_str(), "", probe, sizeof probe);
  if (!length) return "";
  std::string text(length + 1, '\0');
  ZeptMachineGetSetting(key.c_str(), "", text.data(), (DWORD)text.size());
  text.resize(length);
  return text;
}

std::string Utf8(LPCWSTR s) {
  if (!s) return "";
  const int n = WideCharToMultiByte(CP_UTF8, 0, s, -1, nullptr, 0, nullptr, nullptr);
  // The count includes the zero because the length passed is -1, so 0 is a failure and 1 an empty
  // string. "A1" gives 3 and is cut to 2 below.
  if (n <= 1) return "";
  std::string out((size_t)n, '\0');
  WideCharToMultiByte(CP_UTF8, 0, s, -1, out.data(), n, nullptr, nullptr);
  out.resize((size_t)n - 1);
  return out;
}

// 8-bit text of the machine's code page, at most 260 bytes read, as UTF-8.
std::string AnsiToUtf8(LPCSTR s) {
  if (!s) return "";
  const size_t length = strnlen(s, 260);
  std::string bytes(s, length);
  WCHAR wide[262] = {};
  // A length of 0 must skip the call, which would report it as an error. At most 261 of the 262
  // units are offered, so the zeroed array keeps a zero at its end for Utf8.
  if (length && !MultiByteToWideChar(CP_ACP, 0, bytes.c_str(), (int)length, wide, 261)) return "";
  return Utf8(wide);
}

// Opens and closes the file for each line, so a line is in the file before the call goes on.
// Without a machine root, or when the file cannot be opened, the line is dropped and the call
// itself is not affected.
void Log(const std::string &line) {
  const std::string root = ZeptMachineRoot();
  if (root.empty()) return;
  std::lock_guard<std::mutex> g(gLock);
  if (FILE *f = fopen(printserver::CallLog(root).c_str(), "a")) {
    fprintf(f, "%s %s\n", DATAMGR_LIBRARY_NAME, line.c_str());
    fclose(f);
  }
}

struct Binding {
  std::map<std::string, std::string> entries;
  std::string Text(const char *key) const {
    auto it = entries.find(key);
    return it == entries.end() ? std::string() : it->second;
  }
  bool Fails(const char *step) const {
    // The commas around both the list and the step make only whole words match: "fail=datasize"
    // fails the step "datasize" but not "data".
    return ("," + Text("fail") + ",").find(std::string(",") + step + ",") != std::string::npos;
  }
  // The size reported for `kind` instead of the real one, when the binding names one.
  bool Size(const char *kind, DWORD &size) const {
    uint32_t v = 0;
    // On false, `size` is left untouched and the caller reports the real size.
    if (!printserver::ParseNumber(Text(kind), v)) return false;
    size = v;
    return true;
  }
};

// False when the printer has no binding or its server name is refused. In the second case `b` is
// already filled, which BindingOfConnection, ignoring the result, still makes use of.
bool BindingOf(const std::string &localPrinter, Binding &b) {
  const std::string text = Setting(printserver::BindingKey(localPrinter));
  if (text.empty()) return false;
  b.entries = printserver::Parse(text);
  return printserver::IsServerName(b.Text("server"));
}

Connection *ConnectionOf(HANDLE handle) {
  Connection *c = static_cast<Connection *>(handle);
  return c && c->tag == kConnectionTag ? c : nullptr;
}

// A whole host file of at most kMaxServed bytes.
bool ReadHost(const std::string &path, std::string &bytes) {
  FILE *f = fopen(path.c_str(), "rb");
  if (!f) return false;
  bytes.clear();
  char chunk[4096];
  size_t n;
  bool ok = true;
  while ((n = fread(chunk, 1, sizeof chunk, f)) > 0) {
    // Tested before the append, so `bytes` never grows past the limit: a file of exactly
    // 16,777,216 bytes is served, one byte more is refused. After a refusal `bytes` holds a
    // partial file that callers must not use.
    if (bytes.size() + n > kMaxServed) {
      ok = false;
      break;
    }
    bytes.append(chunk, n);
  }
  // fread gives 0 both at the end of the file and on an error; only ferror tells them apart.
  if (ferror(f)) ok = false;
  fclose(f);
  return ok;
}

bool ServerFile(const Connection &c, LPCSTR serverPath, std::string &bytes) {
  std::string relative;
  // DrivePath turns the server's drive path into one relative to the server's folder. A path it
  // refuses looks to the caller like a missing file.
  if (!printserver::DrivePath(AnsiToUtf8(serverPath), relative)) return false;
  return ReadHost(printserver::ServerFolder(ZeptMachineRoot(), c.server) + "/" + relative, bytes);
}

bool PrinterValue(const Connection &c, LPCSTR printer, LPCSTR value, std::string &bytes) {
  const std::string folder = printserver::PrinterFolder(ZeptMachineRoot(), c.server, AnsiToUtf8(printer));
  // Values are files under the printer's data folder, named by the hex of the value's name, so
  // characters that a host file name cannot hold do no harm.
  return ReadHost(folder + "/data/" + printserver::Hex(AnsiToUtf8(value)), bytes);
}

bool Devmode(const Connection &c, LPCSTR printer, std::string &bytes) {
  return ReadHost(printserver::PrinterFolder(ZeptMachineRoot(), c.server, AnsiToUtf8(printer)) + "/devmode", bytes);
}

// The binding of the connection's printer (the last one asked about), for its misbehaviour.
Binding BindingOfConnection(const Connection &c) {
  // Read anew at each call, so a changed setting acts on connections already open. Without a
  // binding the entries are empty: no step fails and real sizes are reported.
  Binding b;
  BindingOf(c.localPrinter, b);
  return b;
}

// Shared by both connect exports. The call is logged before any check, so refused attempts show in
// the log too, and `*connection` stays null on every failure.
DWORD Connect(DWORD type, HANDLE *connection, const std::string &server, const std::string &printer,
              const char *name) {
  Log(std::string(name) + " " + std::to_string(type & 0xFF) + " " + server);
  if (!connection) return kBadParameter;
  *connection = nullptr;
  Binding b;
  if (server.empty() || !printserver::IsServerName(server)) return kFailed;
  // A printer without a binding does not stop the connection; the binding matters here only for
  // the failure it may ask for.
  if (BindingOf(printer, b) && b.Fails("connect")) return kFailed;
  // A server exists only if the machine settings hold a host record for it.
  if (Setting(printserver::HostKey(server)).empty()) return kNotFound;
  Connection *c = new Connection;
  c->server = server;
  c->localPrinter = printer;
  *connection = c;
  return 0;
}

// Expands a leading "%SystemDrive%" of a local path the way the driver does.
std::u16string LocalPath(LPCSTR local) {
  WCHAR wide[MAX_PATH + 1] = {};
  const size_t length = strnlen(local, MAX_PATH);
  // Accepts 1 to 259 bytes; an empty, longer or unconvertible path gives an empty result, which
  // the caller answers with kBadParameter.
  if (!length || length >= MAX_PATH || !MultiByteToWideChar(CP_ACP, 0, local, (int)length, wide, MAX_PATH)) return u"";
  std::u16string path(wide);
  const std::u16string var = u"%SystemDrive%";
  if (path.size() >= var.size() && WcsNICmp(path.c_str(), var.c_str(), var.size()) == 0) {
    WCHAR windows[MAX_PATH] = {};
    if (GetWindowsDirectoryW(windows, MAX_PATH) < 2) return u"";
    // The first two characters of the Windows folder are the drive: with "C:\Windows",
    // "%SystemDrive%\Temp\a.cfg" becomes "C:\Temp\a.cfg".
    path = std::u16string(windows, 2) + path.substr(var.size());
  }
  return path;
}

}  // namespace

// The server type of local printer `printer` in the low byte (0: not a shared printer), its name
// on the server into `serverName` (260 characters) and the server into `serverData`.
DATAMGR_EXPORT DWORD WINAPI ZMGetServerType(LPCWSTR printer, DWORD nameBytes, DWORD dataBytes, LPWSTR serverName,
                                            BYTE *serverData) {
  const std::string local = Utf8(printer);
  Log("ZMGetServerType " + local);
  Binding b;
  // Every refusal up to the type check returns 0 before either output buffer is touched. Both
  // sizes are in bytes, not characters.
  if (!printer || !serverName || !serverData || nameBytes < DATAMGR_NAME_BYTES || dataBytes < DATAMGR_DATA_BYTES ||
      !BindingOf(local, b))
    return 0;
  uint32_t type = DATAMGR_SERVER_PLAIN;
  if (!b.Text("type").empty() && !printserver::ParseNumber(b.Text("type"), type)) return 0;
  const std::string name = b.Text("name").empty() ? local : b.Text("name");
  WCHAR wide[DATAMGR_NAME_CHARS + 1] = {};
  MultiByteToWideChar(CP_UTF8, 0, name.c_str(), -1, wide, DATAMGR_NAME_CHARS);
  memset(serverName, 0, DATAMGR_NAME_BYTES);
  if (b.Text("noterm") == "1") {
    // The name repeated to fill every character, no zero anywhere.
    const size_t length = WcsLen(wide) ? WcsLen(wide) : 1;
    // "AB" becomes "ABAB..." up to the last character; an empty name gives all X.
    for (DWORD i = 0; i < DATAMGR_NAME_CHARS; i++) serverName[i] = wide[0] ? wide[i % length] : u'X';
  } else {
    // Leaves out the last character, where the memset above has put the zero, so even the longest
    // name ends properly.
    memcpy(serverName, wide, (DATAMGR_NAME_CHARS - 1) * sizeof(WCHAR));
  }
  memset(serverData, 0, DATAMGR_DATA_BYTES);
  const std::string server = b.Text("server");
  // Copied without its zero, which the cleared buffer supplies. This relies on a name that
  // IsServerName accepts fitting in DATAMGR_DATA_BYTES.
  memcpy(serverData, server.c_str(), server.size());
  {
    std::lock_guard<std::mutex> g(gLock);
    gLastServer = server;
    gLastPrinter = local;
  }
  return type;
}

// Clears nothing: it logs the request and succeeds, even for a printer without a binding, unless
// the binding fails "clear".
DATAMGR_EXPORT DWORD WINAPI ZMSaveInformationClear(LPCWSTR printer, DWORD type) {
  const std::string local = Utf8(printer);
  Log("ZMSaveInformationClear " + local + " " + std::to_string(type & 0xFF));
  Binding b;
  if (!printer) return kBadParameter;
  return BindingOf(local, b) && b.Fails("clear") ? kFailed : 0;
}

DATAMGR_EXPORT DWORD WINAPI ZMPrintConfigConnect(DWORD type, HANDLE *connection, BYTE *connectionBuffer) {
  if (connectionBuffer) memset(connectionBuffer, 0, DATAMGR_DATA_BYTES);
  std::string server, printer;
  {
    // The pair is copied under the lock so that it belongs to one question, and the lock is
    // released before Connect, whose logging takes it again.
    std::lock_guard<std::mutex> g(gLock);
    server = gLastServer;
    printer = gLastPrinter;
  }
  return Connect(type, connection, server, printer, "ZMPrintConfigConnect");
}

DATAMGR_EXPORT DWORD WINAPI ZMPrintConfigConnectEx(DWORD type, HANDLE *connection, BYTE *connectionBuffer,
                                                   const BYTE *serverData, DWORD *out) {
  if (connectionBuffer) memset(connectionBuffer, 0, DATAMGR_DATA_BYTES);
  if (out) *out = 0;
  std::string server, printer;
  // Reads at most 33 bytes, so the data need not end in a zero. Null data leaves the server empty,
  // and Connect answers kFailed.
  if (serverData) server.assign((const char *)serverData, strnlen((const char *)serverData, 33));
  {
    std::lock_guard<std::mutex> g(gLock);
    // The server data names no printer, so the last one asked about decides which binding's
    // failures apply.
    printer = gLastPrinter;
  }
  return Connect(type, connection, server, printer, "ZMPrintConfigConnectEx");
}

DATAMGR_EXPORT DWORD WINAPI ZMPrintConfigDisConnect(HANDLE connection, BYTE *, DWORD type) {
  Connection *c = ConnectionOf(connection);
  Log("ZMPrintConfigDisConnect " + std::to_string(type & 0xFF));
  if (!c) return kBadHandle;
  // Must be read before the delete, as it needs the record's printer name. A failing disconnect
  // still frees the record, so the handle is dead whichever code comes back.
  const bool fails = BindingOfConnection(*c).Fails("disconnect");
  c->tag = 0;
  delete c;
  return fails ? kFailed : 0;
}

// The server's version: "major=N platform=N" of its record (default 10 and 2).
DATAMGR_EXPORT DWORD WINAPI ZMClientOSType(HANDLE connection, DWORD type, OSVERSIONINFOW *version) {
  Connection *c = ConnectionOf(connection);
  Log("ZMClientOSType " + std::to_string(type & 0xFF));
  if (!c || !version) return kBadParameter;
  if (BindingOfConnection(*c).Fails("ostype")) return kFailed;
  const auto host = printserver::Parse(Setting(printserver::HostKey(c->server)));
  uint32_t major = 10, platform = 2;
  if (host.count("major")) printserver::ParseNumber(host.at("major"), major);
  if (host.count("platform")) printserver::ParseNumber(host.at("platform"), platform);
  // Clears the whole structure, so the minor version and build read 0, and the size the caller had
  // set is written again.
  memset(version, 0, sizeof *version);
  version->dwOSVersionInfoSize = sizeof *version;
  version->dwMajorVersion = major;
  version->dwPlatformId = platform;
  return 0;
}

DATAMGR_EXPORT DWORD WINAPI ZMRegFileGetSize(HANDLE connection, DWORD type, LPCSTR serverPath, DWORD,
                                             LPCSTR serverPrinter, DWORD *size) {
  Connection *c = ConnectionOf(connection);
  Log("ZMRegFileGetSize " + std::to_string(type & 0xFF) + " " + AnsiToUtf8(serverPath) +
      (serverPrinter ? " " + AnsiToUtf8(serverPrinter) : std::string()));
  if (!c || !serverPath || !size) return kBadParameter;
  *size = 0;
  const Binding b = BindingOfConnection(*c);
  if (b.Fails("filesize")) return kFailed;
  std::string bytes;
  // The file must exist even when the binding names a size of its own; otherwise the answer is
  // kNotFound.
  if (!ServerFile(*c, serverPath, bytes)) return kNotFound;
  if (!b.Size("filesize", *size)) *size = (DWORD)bytes.size();
  return 0;
}

// Writes the server file to the local path (a leading "%SystemDrive%" expanded): the bytes the
// server holds, never more than `size`.
DATAMGR_EXPORT DWORD WINAPI ZMRegFileGetData(HANDLE connection, DWORD type, LPCSTR serverPath, LPCSTR localPath,
                                             DWORD, DWORD, DWORD size) {
  Connection *c = ConnectionOf(connection);
  Log("ZMRegFileGetData " + std::to_string(type & 0xFF) + " " + AnsiToUtf8(serverPath) + " " + AnsiToUtf8(localPath));
  if (!c || !serverPath || !localPath) return kBadParameter;
  if (BindingOfConnection(*c).Fails("filedata")) return kFailed;
  std::string bytes;
  if (!ServerFile(*c, serverPath, bytes)) return kNotFound;
  // A `size` below the file's cuts it short and still succeeds; a larger one adds nothing, so a
  // false size from ZMRegFileGetSize does not lengthen the local file.
  if (bytes.size() > size) bytes.resize(size);
  const std::u16string local = LocalPath(localPath);
  if (local.empty()) return kBadParameter;
  HANDLE file = CreateFileW(local.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return GetLastError() ? GetLastError() : kFailed;
  DWORD written = 0;
  // An empty server file needs no write, as CREATE_ALWAYS has already left an empty local one. A
  // short write counts as a failure, and the partial file stays.
  const BOOL ok = bytes.empty() || (WriteFile(file, bytes.data(), (DWORD)bytes.size(), &written, nullptr) &&
                                    written == bytes.size());
  CloseHandle(file);
  return ok ? 0 : kFailed;
}

DATAMGR_EXPORT DWORD WINAPI ZMGetPrinterDataSize(HANDLE connection, DWORD type, LPCSTR printer, LPCSTR key,
                                                 LPCSTR value, DWORD *size) {
  Connection *c = ConnectionOf(connection);
  Log("ZMGetPrinterDataSize " + std::to_string(type & 0xFF) + " " + AnsiToUtf8(value));
  if (!c || !printer || !key || !value || !size) return kBadParameter;
  *size = 0;
  const Binding b = BindingOfConnection(*c);
  if (b.Fails("datasize")) return kFailed;
  std::string bytes;
  if (strcmp(key, kDriverKey) != 0 || !PrinterValue(*c, printer, value, bytes)) return kNotFound;
  if (!b.Size("datasize", *size)) *size = (DWORD)bytes.size();
  return 0;
}

DATAMGR_EXPORT DWORD WINAPI ZMGetPrinterData(HANDLE connection, DWORD type, LPCSTR printer, LPCSTR key, LPCSTR value,
                                             DWORD size, BYTE *buffer) {
  Connection *c = ConnectionOf(connection);
  Log("ZMGetPrinterData " + std::to_string(type & 0xFF) + " " + AnsiToUtf8(value));
  if (!c || !printer || !key || !value || (size && !buffer)) return kBadParameter;
  if (BindingOfConnection(*c).Fails("data")) return kFailed;
  std::string bytes;
  if (strcmp(key, kDriverKey) != 0 || !PrinterValue(*c, printer, value, bytes)) return kNotFound;
  // The count copied is not reported. A value of 5 bytes with `size` 8 leaves the last 3 bytes of
  // the buffer as they were; with `size` 3 it is cut and the call still answers 0.
  memcpy(buffer, bytes.data(), bytes.size() < size ? bytes.size() : size);
  return 0;
}

DATAMGR_EXPORT DWORD WINAPI ZMDevmodeSize(HANDLE connection, DWORD type, LPCSTR printer, DWORD *size) {
  Connection *c = ConnectionOf(connection);
  Log("ZMDevmodeSize " + std::to_string(type & 0xFF));
  if (!c || !printer || !size) return kBadParameter;
  *size = 0;
  const Binding b = BindingOfConnection(*c);
  if (b.Fails("devmodesize")) return kFailed;
  std::string bytes;
  if (!Devmode(*c, printer, bytes)) return kNotFound;
  // The binding's "devmodesize" replaces only the reported size; ZMDevmode still copies no more
  // than the devmode holds.
  if (!b.Size("devmodesize", *size)) *size = (DWORD)bytes.size();
  return 0;
}

DATAMGR_EXPORT DWORD WINAPI ZMDevmode(HANDLE connection, DWORD type, LPCSTR printer, DWORD size, BYTE *buffer) {
  Connection *c = ConnectionOf(connection);
  Log("ZMDevmode " + std::to_string(type & 0xFF) + " " + std::to_string(size));
  if (!c || !printer || (size && !buffer)) return kBadParameter;
  if (BindingOfConnection(*c).Fails("devmode")) return kFailed;
  std::string bytes;
  if (!Devmode(*c, printer, bytes)) return kNotFound;
  memcpy(buffer, bytes.data(), bytes.size() < size ? bytes.size() : size);
  return 0;
}

// Asks the server to hand the printer's devmode to the client through the named conversion
// export of the interface library; the stand-in records the request.
DATAMGR_EXPORT DWORD WINAPI ZMSetDevmode(DWORD type, LPCWSTR printer, LPCWSTR uiLibrary, LPCWSTR exportName, DWORD,
                                         DWORD) {
  // Takes the local printer's name instead of a connection, so the binding is looked up directly
  // and no earlier connect is needed.
  const std::string local = Utf8(printer);
  Log("ZMSetDevmode " + std::to_string(type & 0xFF) + " " + local + " " + Utf8(uiLibrary) + " " + Utf8(exportName));
  Binding b;
  if (!printer || !uiLibrary || !exportName) return kBadParameter;
  return BindingOf(local, b) && b.Fails("setdevmode") ? kFailed : 0;
}

// Has no data file to give: it logs the call and fails whatever the bindings say, as does
// ZMSaveDevmodeClear.
DATAMGR_EXPORT DWORD WINAPI ZMGetDataFile(void) {
  Log("ZMGetDataFile");
  return kFailed;
}

DATAMGR_EXPORT DWORD WINAPI ZMSaveDevmodeClear(void) {
  Log("ZMSaveDevmodeClear");
  return kFailed;
}
