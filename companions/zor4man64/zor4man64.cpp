// The maker's bidirectional-status library: the driver's conversation with a printer. This
// stand-in answers from the printer's script in the machine's settings (printer_script.h), so
// tests and 'zeptsim printer status set' decide what the printer reports, including answers no
// well-behaved printer gives (counts of -1 or far beyond the data, sizes of 4 GiB, names
// without their zero).
//
// The device handle and the session handles are one record per open device; the record's
// header word in the driver's BidiApi is left 0.
#include <windows.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "companions/zor4man64/printer_script.h"
#include "ui64/devicecomm/bidi_api.h"
#include "zeptsim/machine.h"

#ifdef ZOR4MAN_NO_INIT
// The build without the init export keeps the entry points it cannot hand out.
#pragma GCC diagnostic ignored "-Wunused-function"
#endif

namespace {

constexpr DWORD kDeviceTag = 0x4D344F5A;  // "ZO4M"
constexpr DWORD kNotReady = 21;           // Windows' ERROR_NOT_READY

struct Device {
  DWORD tag = kDeviceTag;
  std::map<std::string, std::string> script;

  bool Has(const std::string &key) const { return script.count(key) != 0; }
  std::string Text(const std::string &key) const {
    auto it = script.find(key);
    return it == script.end() ? std::string() : it->second;
  }
  std::vector<uint32_t> List(const std::string &key) const {
    std::vector<uint32_t> values;
    printerscript::ParseList(Text(key), values);
    return values;
  }
  bool Fails(const std::string &step) const {
    const std::string all = "," + Text("fail") + ",";
    return all.find("," + step + ",") != std::string::npos;
  }
};

Device *DeviceOf(HANDLE handle) {
  Device *d = static_cast<Device *>(handle);
  return d && d->tag == kDeviceTag ? d : nullptr;
}

bool ReadScript(LPCWSTR printer, std::map<std::string, std::string> &script) {
  const std::string key = printerscript::SettingKey(printerscript::Utf8(printer));
  char probe[1];
  DWORD length = ZeptMachineGetSetting(key.c_str(), "", probe, sizeof probe);
  if (length == 0) return false;
  std::string text(length + 1, '\0');
  ZeptMachineGetSetting(key.c_str(), "", text.data(), (DWORD)text.size());
  text.resize(length);
  script = printerscript::Parse(text);
  return true;
}

std::string Number(DWORD n) { return std::to_string(n); }

void PutWords(std::string &bytes, const std::vector<uint32_t> &words) {
  for (uint32_t w : words) bytes.append(reinterpret_cast<const char *>(&w), 4);
}

// The answer of query `code`: its bytes and the count it reports.
void Answer(const Device &d, DWORD code, std::string &bytes, INT &count) {
  bytes.clear();
  count = 0;
  auto words = [&](const char *key) {
    std::vector<uint32_t> list = d.List(key);
    PutWords(bytes, list);
    count = (INT)list.size();
  };
  switch (code) {
    case BIDI_Q_TRAYS: words("trays"); break;
    case BIDI_Q_TRAY_PAPER: words("papers"); break;
    case BIDI_Q_TRAY_MEDIA: words("media"); break;
    case BIDI_Q_TRAY_CAPS: words("caps"); break;
    case BIDI_Q_OPTIONS: words("options"); break;
    case BIDI_Q_MEMORY:
      if (d.Has("memory")) {
        uint32_t v = 0;
        printerscript::ParseNumber(d.Text("memory"), v);
        PutWords(bytes, {v});
        count = 1;
      }
      break;
    case BIDI_Q_SYSTEM_VERSION:
      if (d.Has("version")) {
        bytes = d.Text("version");
        bytes += '\0';
        count = 1;
      }
      break;
    case BIDI_Q_CUSTOM_COUNT: {
      words("cmmedia");
      uint32_t n = 0;
      if (d.Has("cmcount") && printerscript::ParseNumber(d.Text("cmcount"), n)) count = (INT)n;
      if (bytes.empty() && count) bytes.assign(4, '\0');
      break;
    }
    case BIDI_Q_CUSTOM_MEDIA: words("cmmedia"); break;
    case BIDI_Q_CUSTOM_CHARSETS: words("cmcharsets"); break;
    case BIDI_Q_CUSTOM_NAMES: {
      const std::string names = d.Text("cmnames");
      if (!d.Has("cmnames")) break;
      size_t at = 0;
      while (true) {
        size_t end = names.find('|', at);
        if (end == std::string::npos) end = names.size();
        bytes += names.substr(at, end - at);
        bytes += '\0';
        count++;
        if (end == names.size()) break;
        at = end + 1;
      }
      if (d.Text("noterm") == "1" && !bytes.empty()) bytes.pop_back();
      break;
    }
    default: break;
  }
  uint32_t v = 0;
  if (d.Has("count." + Number(code)) && printerscript::ParseNumber(d.Text("count." + Number(code)), v)) count = (INT)v;
}

BOOL WINAPI Open(LPCWSTR printer, HANDLE *device, DWORD *usable) {
  if (!device || !usable) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *device = nullptr;
  *usable = 0;
  std::map<std::string, std::string> script;
  if (!printer || !ReadScript(printer, script)) {
    SetLastError(kNotReady);
    return FALSE;
  }
  Device *d = new Device;
  d->script = std::move(script);
  if (d->Fails("open")) {
    delete d;
    SetLastError(kNotReady);
    return FALSE;
  }
  *device = d;
  *usable = d->Text("usable") == "0" ? 0 : 1;
  return TRUE;
}

BOOL WINAPI Close(HANDLE device) {
  Device *d = DeviceOf(device);
  if (!d) return FALSE;
  d->tag = 0;
  delete d;
  return TRUE;
}

BOOL WINAPI StartSession(HANDLE device, HANDLE *session, DWORD, ULONGLONG *out) {
  Device *d = DeviceOf(device);
  if (out) *out = 0;
  if (!d || !session) return FALSE;
  *session = d;
  if (d->Fails("error102")) {
    SetLastError(BIDI_ERROR_SEM_IS_SET);
    return FALSE;
  }
  if (d->Fails("session")) {
    SetLastError(kNotReady);
    return FALSE;
  }
  return TRUE;
}

BOOL WINAPI StartClassSession(HANDLE device, HANDLE *session, WORD cls, DWORD) {
  Device *d = DeviceOf(device);
  if (!d || !session || cls != BIDI_CLASS_DEVICE) return FALSE;
  *session = d;
  if (d->Fails("classsession")) {
    SetLastError(kNotReady);
    return FALSE;
  }
  return TRUE;
}

// Copies the model name, at most `chars` characters; the zero only where it fits, as a device
// with a long name would leave it.
BOOL WINAPI ModelName(HANDLE device, DWORD, LPWSTR buffer, DWORD chars) {
  Device *d = DeviceOf(device);
  if (!d || !buffer || d->Fails("model") || !d->Has("model")) return FALSE;
  const std::string model = d->Text("model");
  DWORD i = 0;
  for (; i < chars && i < model.size(); i++) buffer[i] = (WCHAR)(unsigned char)model[i];
  if (i < chars) buffer[i] = 0;
  return TRUE;
}

INT WINAPI Query(HANDLE session, DWORD code, LPVOID buffer, DWORD size, DWORD *needed) {
  Device *d = DeviceOf(session);
  if (needed) *needed = 0;
  if (!d) return -1;
  if (d->Fails("q" + Number(code))) return -1;
  std::string bytes;
  INT count = 0;
  Answer(*d, code, bytes, count);
  uint32_t reported = (uint32_t)bytes.size();
  if (d->Has("size." + Number(code))) printerscript::ParseNumber(d->Text("size." + Number(code)), reported);
  if (needed) *needed = reported;
  if (buffer && size) memcpy(buffer, bytes.data(), bytes.size() < size ? bytes.size() : size);
  return count;
}

BOOL WINAPI ClassQuery(HANDLE session, WORD cls, DWORD sub, LPVOID buffer, DWORD size, DWORD *needed) {
  Device *d = DeviceOf(session);
  if (needed) *needed = 0;
  if (!d || cls != BIDI_CLASS_DEVICE) return FALSE;
  if (d->Fails("c" + Number(sub))) {
    SetLastError(kNotReady);
    return FALSE;
  }
  std::string bytes;
  if (sub == BIDI_C_MEMORY_TYPE) {
    if (!d->Has("memtype")) return TRUE;
    uint32_t v = 0;
    printerscript::ParseNumber(d->Text("memtype"), v);
    PutWords(bytes, {v});
  } else if (sub == BIDI_C_EMULATION_VERSION || sub == BIDI_C_OTHER) {
    const char *key = sub == BIDI_C_OTHER ? "other" : "emulation";
    if (!d->Has(key)) return TRUE;
    bytes = d->Text(key);
    bytes += '\0';
  } else {
    SetLastError(ERROR_NOT_SUPPORTED);
    return FALSE;
  }
  if (needed) *needed = (DWORD)bytes.size();
  // A call without a buffer asks for the size only.
  if (!buffer && size == 0) return TRUE;
  if (!buffer || size < bytes.size()) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  memcpy(buffer, bytes.data(), bytes.size());
  return TRUE;
}

}  // namespace

#ifndef ZOR4MAN_NO_INIT
// Fills the driver's record of entry points; the header word stays the caller's.
extern "C" __attribute__((visibility("default"))) BOOL WINAPI ZorvaInitializeBidiApiV2W(BidiApi *api) {
  if (!api) return FALSE;
  api->open = Open;
  api->close = Close;
  api->startSession = StartSession;
  api->startClassSession = StartClassSession;
  api->modelName = ModelName;
  api->unused = nullptr;
  api->query = Query;
  api->classQuery = ClassQuery;
  return TRUE;
}
#else
// The build without the init export keeps one export, so the library still loads.
extern "C" __attribute__((visibility("default"))) DWORD WINAPI ZorvaBidiVersion(void) { return 2; }
#endif
