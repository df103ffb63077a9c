// The form the companions' stand-ins keep their state in, in the machine's settings: entries
// KEY=VALUE separated by tabs, under keys that carry names as their UTF-8 bytes in hex.
#pragma once
#include <map>
#include <string>

namespace settingentries {

// A key an entry may have, with what it means (for usage messages).
struct KeyRow {
  const char *key;
  const char *help;
};

// The bytes of a name in lower-case hex.
inline std::string Hex(const std::string &bytes) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out += kHex[c >> 4];
    out += kHex[c & 15];
  }
  return out;
}

// Entries KEY=VALUE separated by tabs (an entry without '=' is skipped).
inline std::map<std::string, std::string> Parse(const std::string &text) {
  std::map<std::string, std::string> entries;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\t', at);
    if (end == std::string::npos) end = text.size();
    const std::string entry = text.substr(at, end - at);
    const size_t eq = entry.find('=');
    if (eq != std::string::npos && eq > 0) entries[entry.substr(0, eq)] = entry.substr(eq + 1);
    at = end + 1;
  }
  return entries;
}

inline std::string Format(const std::map<std::string, std::string> &entries) {
  std::string text;
  for (const auto &[k, v] : entries) {
    if (!text.empty()) text += '\t';
    text += k + "=" + v;
  }
  return text;
}

}  // namespace settingentries
