// The maker's print-notification library: which of the two job notices (completion, error) a
// printer supports, and which the user chose. This stand-in answers from the machine setting of
// notify_setting.h. The value export takes no printer: it answers for the printer of the
// process's last capability call, as the library keeps it.
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include "companions/zmpninf/notify_setting.h"
#include "zeptsim/machine.h"

namespace {

constexpr DWORD kFailed = 1;
constexpr DWORD kNoSetting = 2;
// The longest printer name the library takes, with its zero.
constexpr size_t kMaxName = 260;

std::mutex gLock;
std::string gLastPrinter;

bool ReadSetting(const std::string &printer, std::string &text) {
  const std::string key = notifysetting::Key(printer);
  DWORD length = ZeptMachineGetSetting(key.c_str(), "", nullptr, 0);
  if (!length) return false;
  text.assign(length + 1, '\0');
  ZeptMachineGetSetting(key.c_str(), "", text.data(), (DWORD)text.size());
  text.resize(length);
  return true;
}

bool Number(const std::string &s, DWORD &value) {
  if (s.empty() || s.size() > 10) return false;
  char *end = nullptr;
  unsigned long long v = strtoull(s.c_str(), &end, 0);
  if (*end || v > 0xFFFFFFFFull) return false;
  value = (DWORD)v;
  return true;
}

}  // namespace

// The printer's notices: bit 0 job completion, bit 1 job error. 0 for success.
extern "C" __attribute__((visibility("default"))) DWORD WINAPI ZMGetPrintNotificationCapability(const char *printer,
                                                                                                DWORD *capability) {
  if (!printer || !capability || strnlen(printer, kMaxName) == kMaxName) return kFailed;
  std::string text;
  if (!ReadSetting(printer, text)) return kNoSetting;
  {
    std::lock_guard<std::mutex> g(gLock);
    gLastPrinter = printer;
  }
  if (notifysetting::Field(text, "fail") == "capability") return kFailed;
  DWORD caps = 0;
  if (!Number(notifysetting::Field(text, "caps"), caps)) return kFailed;
  *capability = caps;
  return 0;
}

// The notices the user chose for the printer of the last capability call. 0 for success.
extern "C" __attribute__((visibility("default"))) DWORD WINAPI ZMGetPrintNotificationValue(DWORD *value) {
  if (!value) return kFailed;
  std::string printer;
  {
    std::lock_guard<std::mutex> g(gLock);
    printer = gLastPrinter;
  }
  std::string text;
  if (printer.empty() || !ReadSetting(printer, text)) return kNoSetting;
  if (notifysetting::Field(text, "fail") == "value") return kFailed;
  DWORD values = 0;
  if (!Number(notifysetting::Field(text, "values"), values)) return kFailed;
  *value = values;
  return 0;
}
