// The rule for printer names. Header-only, so that the zeptsim tool checks a name before it
// installs anything for the printer.
#pragma once
#include <cstddef>
#include <string_view>

namespace plat::spool {

constexpr size_t kMaxPrinterNameChars = 220;
constexpr size_t kBadPrinterName = (size_t)-1;

// Checks a printer name: not empty, at most 220 characters, no ',' and no '\' outside a server
// prefix "\\server\". Returns the length of the server prefix ("\\server"; 0 for a local
// printer), or kBadPrinterName.
constexpr size_t PrinterNameServerChars(std::u16string_view name) {
  if (name.empty() || name.size() > kMaxPrinterNameChars) return kBadPrinterName;
  size_t server = 0;
  std::u16string_view local = name;
  if (name.size() > 2 && name[0] == u'\\' && name[1] == u'\\') {
    size_t sep = name.find(u'\\', 2);
    if (sep == std::u16string_view::npos || sep == 2) return kBadPrinterName;
    server = sep;
    local = name.substr(sep + 1);
  }
  if (local.empty()) return kBadPrinterName;
  for (char16_t c : local)
    if (c == u'\\' || c == u',') return kBadPrinterName;
  return server;
}

}  // namespace plat::spool
