// Character set conversion by the host's converter (glibc iconv), one sequence at a time. The
// code page module uses it only to build its per-code-page tables, so no code page is written
// out by hand; nothing else should call it.
#pragma once
#include <cstddef>
#include <string>

namespace host {

enum class IconvStatus {
  kOk,           // the whole input converted
  kInvalid,      // the input holds a sequence the encoding does not define
  kIncomplete,   // the input ends inside a multi-byte sequence
  kUnsupported,  // the host does not know the encoding
};

// Decodes `len` bytes in the host encoding `encoding` (e.g. "CP1252") into UTF-16 code units.
IconvStatus IconvToUtf16(const char *encoding, const char *in, size_t len, std::u16string &out);

// Encodes `len` UTF-16 code units into the host encoding `encoding`.
IconvStatus IconvFromUtf16(const char *encoding, const char16_t *in, size_t len, std::string &out);

}  // namespace host
