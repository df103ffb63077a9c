// UTF-8 <-> UTF-16 conversion. Non-strict conversion replaces each maximal ill-formed piece
// of input (and each lone surrogate) by U+FFFD; strict conversion fails with
// ERROR_NO_UNICODE_TRANSLATION instead. Output is appended.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

uint32_t Utf8Decode(std::string_view in, bool strict, std::u16string &out);
uint32_t Utf8Encode(std::u16string_view in, bool strict, std::string &out);

}  // namespace plat
