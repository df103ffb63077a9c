// Conversion between UTF-16 and the 8-bit code pages of the machine, with Windows' rules, for
// every platform module (file names in the ANSI code page, ini files, narrow string formatting).
// The Win32 entry points (MultiByteToWideChar ...) are thin size-rule wrappers over these.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

// The machine's ANSI code page: setting "acp" (1252 when unset or not supported).
uint32_t AnsiCodePage();
// The OEM code page that goes with the ANSI code page (437 for 1252, 932 for 932 ...).
uint32_t OemCodePage();

// Resolves CP_ACP, CP_OEMCP and CP_THREAD_ACP; 0 when `cp` is not a supported code page.
// Supported: 437, 850, 932, 936, 949, 950, 1250-1258 and CP_UTF8.
uint32_t CodePageResolve(uint32_t cp);

// True when `b` starts a double-byte character in the (resolved) code page `cp`.
bool CodePageIsLeadByte(uint32_t cp, uint8_t b);

// Decodes `in` (code page `cp`, resolved) into UTF-16, replacing an undefined sequence by the
// code page's default character; with `strict` an undefined sequence fails instead with
// ERROR_NO_UNICODE_TRANSLATION. Returns 0 or that error.
uint32_t CodePageDecode(uint32_t cp, std::string_view in, bool strict, std::u16string &out);
// The same without `strict`, straight into `out`: the first `room` units of the text; returns
// the units written.
uint32_t CodePageDecodeInto(uint32_t cp, std::string_view in, char16_t *out, size_t room);

// Encodes `in` into code page `cp` (resolved). A character the code page lacks becomes
// `defaultChar` (its first character; null: '?') and sets *usedDefault (when given). With
// `strict` (UTF-8 only) a lone surrogate fails with ERROR_NO_UNICODE_TRANSLATION. For UTF-8 a
// lone surrogate otherwise becomes U+FFFD. Returns 0 or that error.
uint32_t CodePageEncode(uint32_t cp, std::u16string_view in, const char *defaultChar, bool strict, std::string &out,
                        bool *usedDefault);

// Length of the longest prefix of the encoded text `s` (code page `cp`) that is no longer than
// `limit` bytes and ends on a character boundary.
size_t CodePageWholeCharPrefix(uint32_t cp, std::string_view s, size_t limit);

// Conversions in the ANSI code page that never fail (undefined sequences become defaults).
std::u16string AnsiToWide(std::string_view s);
std::string WideToAnsi(std::u16string_view s);

}  // namespace plat
