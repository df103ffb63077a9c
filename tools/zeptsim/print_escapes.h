// What 'zeptsim print' sends the driver besides the pages: text escapes before the document
// (--escape N=TEXT) and raw bytes on page 1 (--passthrough FILE).
#pragma once
#include <string>
#include <vector>

#include <windows.h>

namespace zeptsim {

struct PrintExtras {
  struct Escape {
    int number;
    std::string bytes;  // the escape's input: 8-bit text or, for 121, UTF-16, with its terminator
  };
  std::vector<Escape> escapes;
  std::string passthrough;  // the bytes of --passthrough, empty when not given
  bool hasPassthrough = false;
};

// Checks and converts the options; false with `why` (a usage error when `usage` is set).
bool PrintExtrasParse(const std::vector<std::string> &escapes, const std::string &passthrough, PrintExtras &out,
                      std::string &why, bool &usage);
// Sends the escapes; false with `why` at the first the driver refuses.
bool PrintExtrasSendEscapes(HDC hdc, const PrintExtras &extras, std::string &why);
// Sends the pass-through bytes in pieces of at most 65535 bytes; false with `why` when the
// driver refuses a piece.
bool PrintExtrasSendPassthrough(HDC hdc, const PrintExtras &extras, std::string &why);
// Wipes the escapes' texts (they may hold passwords).
void PrintExtrasWipe(PrintExtras &extras);

}  // namespace zeptsim
