// The script a simulated printer answers the bidirectional-status library with: entries
// KEY=VALUE kept in one machine setting per printer ("printer.status." + the printer name's
// UTF-8 bytes in hex), separated by tabs. Written by 'zeptsim printer status', read by the
// library's stand-in.
#pragma once
#include <windows.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "companions/setting_entries.h"

namespace printerscript {

// The keys a script may hold, with what they answer.
using settingentries::KeyRow;
inline constexpr KeyRow kKeys[] = {
    {"model", "the device's model name (slot 4)"},
    {"usable", "0: the device opens unusable (default 1)"},
    {"trays", "device tray codes, comma-separated (query 1)"},
    {"papers", "device paper codes per tray (query 20)"},
    {"media", "device media codes per tray (query 21)"},
    {"caps", "capability words per tray (query 23)"},
    {"options", "device option codes (query 2)"},
    {"memory", "memory size in bytes (query 11)"},
    {"version", "system version text (query 8)"},
    {"emulation", "emulation version text (class query 2)"},
    {"other", "other text (class query 259)"},
    {"memtype", "memory type (class query 258)"},
    {"cmcount", "custom media count (query 80; default: the entries of cmmedia)"},
    {"cmmedia", "custom media codes (query 81)"},
    {"cmnames", "custom media names, '|'-separated (query 82)"},
    {"cmcharsets", "custom media character sets (query 83)"},
    {"noterm", "1: the last custom media name comes without its zero"},
    {"count.CODE", "the entry count query CODE reports (e.g. count.1=-1)"},
    {"size.CODE", "the needed size query CODE reports (e.g. size.1=4294967295)"},
    {"fail", "steps that fail, comma-separated: open, model, session, error102, classsession, qCODE, cCODE"},
};

// Whether `key` is one of kKeys (count.N and size.N with a decimal N).
inline bool IsKnownKey(const std::string &key) {
  for (const char *prefix : {"count.", "size."}) {
    const std::string p(prefix);
    if (key.compare(0, p.size(), p) == 0) {
      if (key.size() == p.size() || key.size() > p.size() + 10) return false;
      for (size_t i = p.size(); i < key.size(); i++)
        if (key[i] < '0' || key[i] > '9') return false;
      return true;
    }
  }
  for (const KeyRow &r : kKeys)
    if (key == r.key && key.find('.') == std::string::npos) return true;
  return false;
}

inline std::string SettingKey(const std::string &printerUtf8) {
  return "printer.status." + settingentries::Hex(printerUtf8);
}

using settingentries::Format;
using settingentries::Parse;

// A decimal number, possibly negative, as its low 32 bits; false when malformed or beyond
// 64 bits.
inline bool ParseNumber(const std::string &s, uint32_t &value) {
  size_t i = 0;
  bool negative = false;
  if (i < s.size() && s[i] == '-') {
    negative = true;
    i++;
  }
  if (i == s.size() || s.size() - i > 19) return false;
  uint64_t v = 0;
  for (; i < s.size(); i++) {
    if (s[i] < '0' || s[i] > '9') return false;
    v = v * 10 + (uint64_t)(s[i] - '0');
  }
  value = (uint32_t)(negative ? (uint64_t)0 - v : v);
  return true;
}

// A comma-separated list of numbers (empty text: none); false when an entry is malformed.
inline bool ParseList(const std::string &s, std::vector<uint32_t> &values) {
  values.clear();
  if (s.empty()) return true;
  size_t at = 0;
  while (true) {
    size_t end = s.find(',', at);
    if (end == std::string::npos) end = s.size();
    uint32_t v = 0;
    if (!ParseNumber(s.substr(at, end - at), v)) return false;
    values.push_back(v);
    if (end == s.size()) return true;
    at = end + 1;
  }
}

// UTF-16 to UTF-8 (a lone surrogate becomes U+FFFD).
inline std::string Utf8(const char16_t *s) {
  if (!s || !s[0]) return {};
  int n = WideCharToMultiByte(CP_UTF8, 0, s, -1, nullptr, 0, nullptr, nullptr);
  if (n <= 1) return {};
  std::string out((size_t)n, '\0');
  WideCharToMultiByte(CP_UTF8, 0, s, -1, out.data(), n, nullptr, nullptr);
  out.resize((size_t)n - 1);
  return out;
}

}  // namespace printerscript
