// The machine setting a printer's print notices are answered from: "notify." + the printer
// name's 8-bit bytes in hex, holding "caps=N values=N [fail=capability|value]". Written by
// 'zeptsim notify set', read by the print-notification library's stand-in.
#pragma once
#include <string>

namespace notifysetting {

inline std::string Key(const std::string &printerBytes) {
  static const char kHex[] = "0123456789abcdef";
  std::string key = "notify.";
  for (unsigned char c : printerBytes) {
    key += kHex[c >> 4];
    key += kHex[c & 15];
  }
  return key;
}

// The word after "NAME=" in the setting's text ("" when absent).
inline std::string Field(const std::string &text, const std::string &name) {
  const std::string at = " " + text;
  const size_t p = at.find(" " + name + "=");
  if (p == std::string::npos) return "";
  const size_t start = p + name.size() + 2;
  const size_t end = at.find(' ', start);
  return at.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

}  // namespace notifysetting
