// 'zeptsim print --escape N=TEXT' and '--passthrough FILE'.
#include "tools/zeptsim/print_escapes.h"

#include <cstring>

#include <wingdi.h>
#include "tools/zeptsim/zeptsim.h"

namespace zeptsim {

namespace {

constexpr int kSettingsFileEscape = 121;  // takes UTF-16
constexpr int kPassThrough = 19;
constexpr size_t kMaxPassthroughBytes = 16u << 20;
constexpr size_t kPiece = 0xFFFF;

// The text escapes the driver takes.
bool IsTextEscape(int n) { return (n >= 111 && n <= 118) || n == kSettingsFileEscape || (n >= 123 && n <= 125); }

void WipeString(std::string &s) {
  volatile char *p = s.data();
  for (size_t i = 0; i < s.size(); i++) p[i] = 0;
  s.clear();
}

}  // namespace

bool PrintExtrasParse(const std::vector<std::string> &escapes, const std::string &passthrough, PrintExtras &out,
                      std::string &why, bool &usage) {
  usage = true;
  for (const std::string &e : escapes) {
    const size_t eq = e.find('=');
    const std::string number = e.substr(0, eq);
    if (eq == std::string::npos || number.empty() || number.size() > 3 ||
        number.find_first_not_of("0123456789") != std::string::npos || !IsTextEscape(std::stoi(number))) {
      why = "--escape takes N=TEXT with N one of 111-118, 121, 123-125";
      return false;
    }
    const std::string text = e.substr(eq + 1);
    if (!IsUtf8(text)) {
      why = "--escape " + number + ": the text is not UTF-8";
      return false;
    }
    std::u16string wide = Widen(text);
    PrintExtras::Escape escape{std::stoi(number), {}};
    if (escape.number == kSettingsFileEscape) {
      escape.bytes.assign(reinterpret_cast<const char *>(wide.c_str()), (wide.size() + 1) * sizeof(char16_t));
    } else {
      // 8-bit text in the machine's ANSI code page, as applications send it.
      const int n = WideCharToMultiByte(CP_ACP, 0, wide.c_str(), int(wide.size() + 1), nullptr, 0, nullptr, nullptr);
      escape.bytes.assign(size_t(n > 0 ? n : 1), '\0');
      if (n > 0) WideCharToMultiByte(CP_ACP, 0, wide.c_str(), int(wide.size() + 1), escape.bytes.data(), n, nullptr, nullptr);
    }
    for (char16_t &c : wide) c = 0;
    out.escapes.push_back(std::move(escape));
  }
  if (!passthrough.empty()) {
    usage = false;
    if (!ReadBoundedHostFile(passthrough, kMaxPassthroughBytes, out.passthrough, why)) return false;
    out.hasPassthrough = true;
  }
  return true;
}

bool PrintExtrasSendEscapes(HDC hdc, const PrintExtras &extras, std::string &why) {
  for (const PrintExtras::Escape &e : extras.escapes) {
    if (ExtEscape(hdc, e.number, int(e.bytes.size()), e.bytes.data(), 0, nullptr) <= 0) {
      why = "the driver refused escape " + std::to_string(e.number) +
            (e.number == kSettingsFileEscape ? " (it takes only a file directly in a data directory of the printer)" : "");
      return false;
    }
  }
  return true;
}

bool PrintExtrasSendPassthrough(HDC hdc, const PrintExtras &extras, std::string &why) {
  if (!extras.hasPassthrough) return true;
  std::string input;
  for (size_t at = 0; at < extras.passthrough.size(); at += kPiece) {
    const size_t n = std::min(kPiece, extras.passthrough.size() - at);
    input.assign(2, '\0');
    const WORD count = WORD(n);
    memcpy(input.data(), &count, 2);
    input.append(extras.passthrough, at, n);
    const int sent = ExtEscape(hdc, kPassThrough, int(input.size()), input.data(), 0, nullptr);
    if (sent != int(n)) {
      why = sent == 0 ? "the driver takes no pass-through bytes (only a job-binder job does)"
                      : "the driver could not send the pass-through bytes: " + WinError(GetLastError());
      return false;
    }
  }
  return true;
}

void PrintExtrasWipe(PrintExtras &extras) {
  for (PrintExtras::Escape &e : extras.escapes) WipeString(e.bytes);
  extras.escapes.clear();
}

}  // namespace zeptsim
