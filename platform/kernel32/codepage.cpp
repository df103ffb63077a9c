// Code pages: the machine's ANSI and OEM code pages and conversion between them and UTF-16.
//
// Each code page is a table built on first use from the host's converter: every single byte and
// every lead/trail pair is decoded once, and the reverse map is derived from that (asking the
// converter only for characters with several encodings), so conversions afterwards are table
// lookups and need no lock.
//
// Caveats (differences from Windows):
// - No best-fit mapping: a character without an exact encoding becomes the default character
//   ('?'), where Windows would write a look-alike (U+0100 -> 'A' in 1252) unless
//   WC_NO_BEST_FIT_CHARS is given.
// - A byte that a single-byte code page leaves undefined decodes to the same code point (U+0081
//   for 0x81 in 1252, as Windows does there); for the other single-byte code pages Windows
//   uses private-use characters for some of these bytes.
// - In double-byte code pages an undefined single byte (0x80, 0xA0, 0xFD-0xFF in 932) or pair
//   decodes to the default character (U+30FB in 932, '?' elsewhere) or fails with
//   MB_ERR_INVALID_CHARS; a pair whose second byte cannot be a trail byte (< 0x40) yields the
//   default for the lead byte alone.
// - MB_COMPOSITE, MB_USEGLYPHCHARS, WC_COMPOSITECHECK, WC_DISCARDNS and WC_SEPCHARS are
//   accepted and have no effect.
#include "platform/internal/codepage.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/internal/host_iconv.h"
#include "platform/internal/machine.h"
#include "platform/internal/utf.h"
#include "windows.h"

#ifndef MB_COMPOSITE
#define MB_COMPOSITE 0x00000002
#endif
#ifndef MB_USEGLYPHCHARS
#define MB_USEGLYPHCHARS 0x00000004
#endif
#ifndef WC_DISCARDNS
#define WC_DISCARDNS 0x00000010
#endif
#ifndef WC_SEPCHARS
#define WC_SEPCHARS 0x00000020
#endif
#ifndef WC_DEFAULTCHAR
#define WC_DEFAULTCHAR 0x00000040
#endif
#ifndef WC_COMPOSITECHECK
#define WC_COMPOSITECHECK 0x00000200
#endif

namespace plat {

namespace {

struct CodePageRow {
  uint32_t cp;
  const char *hostName;      // name of the encoding for the host converter
  uint32_t oemCp;            // OEM code page when this is an ANSI code page, else 0
  char16_t unicodeDefault;   // what an undefined sequence decodes to
};

// Sorted by code page (checked below).
constexpr CodePageRow kCodePages[] = {
    {437,  "CP437",  0,    u'?'},
    {737,  "CP737",  0,    u'?'},
    {775,  "CP775",  0,    u'?'},
    {850,  "CP850",  0,    u'?'},
    {852,  "CP852",  0,    u'?'},     // 5
    {857,  "CP857",  0,    u'?'},
    {862,  "CP862",  0,    u'?'},
    {866,  "CP866",  0,    u'?'},
    {874,  "CP874",  874,  u'?'},
    {932,  "CP932",  932,  u'\u30FB'}, // 10
    {936,  "CP936",  936,  u'?'},
    {949,  "CP949",  949,  u'?'},
    {950,  "CP950",  950,  u'?'},
    {1250, "CP1250", 852,  u'?'},
    {1251, "CP1251", 866,  u'?'},     // 15
    {1252, "CP1252", 437,  u'?'},
    {1253, "CP1253", 737,  u'?'},
    {1254, "CP1254", 857,  u'?'},
    {1255, "CP1255", 862,  u'?'},
    {1256, "CP1256", 720,  u'?'},     // 20
    {1257, "CP1257", 775,  u'?'},
    {1258, "CP1258", 1258, u'?'},
};
constexpr size_t kCodePageCount = sizeof kCodePages / sizeof kCodePages[0];

constexpr bool CodePagesSorted() {
  for (size_t i = 1; i < kCodePageCount; i++)
    if (kCodePages[i - 1].cp >= kCodePages[i].cp) return false;
  return true;
}
static_assert(CodePagesSorted(), "kCodePages must be sorted by code page");

const CodePageRow *FindRow(uint32_t cp) {
  for (const CodePageRow &r : kCodePages)
    if (r.cp == cp) return &r;
  return nullptr;
}

// The decoded and reverse maps of one code page. The reverse maps (192 KB) are built on the
// first encoding, so that a process that only decodes or asks for lead bytes never holds them.
struct Table {
  bool dbcs = false;
  bool lead[256] = {};
  bool singleValid[256] = {};
  char16_t single[256] = {};
  std::vector<char16_t> pairs;   // dbcs: [lead << 8 | trail] -> unit; 0 = undefined
  std::once_flag reverseOnce;
  std::vector<uint16_t> encode;  // unit -> byte or (lead << 8 | trail)
  std::vector<uint8_t> encodable;
  char16_t unicodeDefault = u'?';
};

// Records `code` as an encoding of `unit`: its first, or a mark that it has several.
void AddEncoding(Table &t, char16_t unit, uint16_t code) {
  if (t.encodable[unit] == 0) {
    t.encode[unit] = code;
    t.encodable[unit] = 1;
  } else {
    t.encodable[unit] = 2;
  }
}

void BuildReverse(const CodePageRow &row, Table &t) {
  t.encode.assign(0x10000, 0);
  t.encodable.assign(0x10000, 0);  // 0 none, 1 one encoding, 2 several
  for (int b = 0; b < 256; b++)
    if (t.singleValid[b]) AddEncoding(t, t.single[b], (uint16_t)b);
  if (t.dbcs)
    for (uint32_t code = 0x100; code < 0x10000; code++)
      if (char16_t unit = t.pairs[code]) AddEncoding(t, unit, (uint16_t)code);
  // A character with several encodings: the one the host converter chooses, when it is one
  // of them (single bytes were recorded first and win otherwise).
  std::string enc;
  for (uint32_t c = 1; c < 0x10000; c++) {
    if (t.encodable[c] != 2) continue;
    char16_t ch = (char16_t)c;
    if (host::IconvFromUtf16(row.hostName, &ch, 1, enc) != host::IconvStatus::kOk) continue;
    if (enc.size() == 1 && t.singleValid[(uint8_t)enc[0]] && t.single[(uint8_t)enc[0]] == ch) {
      t.encode[c] = (uint8_t)enc[0];
    } else if (enc.size() == 2 && t.dbcs) {
      uint16_t code = (uint16_t)((uint8_t)enc[0] << 8 | (uint8_t)enc[1]);
      if (t.pairs[code] == ch) t.encode[c] = code;
    }
  }
}

void BuildTable(const CodePageRow &row, Table &t) {
  t.unicodeDefault = row.unicodeDefault;
  std::u16string u;
  bool undefined[256] = {};
  for (int b = 0; b < 256; b++) {
    char c = (char)b;
    host::IconvStatus s = host::IconvToUtf16(row.hostName, &c, 1, u);
    if (s == host::IconvStatus::kOk && u.size() == 1) {
      t.single[b] = u[0];
      t.singleValid[b] = true;
    } else if (s == host::IconvStatus::kIncomplete) {
      t.lead[b] = true;
      t.dbcs = true;
    } else {
      undefined[b] = true;
    }
  }
  if (!t.dbcs) {
    for (int b = 0; b < 256; b++)
      if (undefined[b]) {
        t.single[b] = (char16_t)b;
        t.singleValid[b] = true;
      }
  }
  if (t.dbcs) {
    t.pairs.assign(0x10000, 0);
    for (int l = 0; l < 256; l++) {
      if (!t.lead[l]) continue;
      for (int tr = 1; tr < 256; tr++) {
        char pair[2] = {(char)l, (char)tr};
        if (host::IconvToUtf16(row.hostName, pair, 2, u) != host::IconvStatus::kOk || u.size() != 1) continue;
        if (u[0] == 0 || (u[0] >= 0xD800 && u[0] <= 0xDFFF)) continue;
        t.pairs[l << 8 | tr] = u[0];
      }
    }
  }
}

// The table of a supported non-UTF-8 code page, built on first use; null when unsupported.
Table *GetTable(uint32_t cp) {
  static std::once_flag once[kCodePageCount];
  static std::unique_ptr<Table> tables[kCodePageCount];
  for (size_t i = 0; i < kCodePageCount; i++) {
    if (kCodePages[i].cp != cp) continue;
    std::call_once(once[i], [i] {
      auto t = std::make_unique<Table>();
      BuildTable(kCodePages[i], *t);
      tables[i] = std::move(t);
    });
    return tables[i].get();
  }
  return nullptr;
}

// The table with its reverse maps, built on first use; null when unsupported.
const Table *GetEncodingTable(uint32_t cp) {
  Table *t = GetTable(cp);
  if (t) std::call_once(t->reverseOnce, [cp, t] { BuildReverse(*FindRow(cp), *t); });
  return t;
}

bool IsHigh(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLow(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

uint32_t AnsiCodePage() {
  // Every text conversion asks: the setting is read once per generation of the settings (the
  // generation is read first, so an answer stored under it is never older than it).
  static std::atomic<uint64_t> remembered{0};  // generation << 32 | code page; 0: none
  const uint64_t generation = MachineSettingsGeneration();
  const uint64_t known = remembered.load(std::memory_order_acquire);
  if ((uint32_t)known && known >> 32 == generation) return (uint32_t)known;
  long cp = MachineSettingInt("acp", 1252);
  const CodePageRow *r = cp > 0 ? FindRow((uint32_t)cp) : nullptr;
  const uint32_t answer = r && r->oemCp ? r->cp : 1252;
  remembered.store(generation << 32 | answer, std::memory_order_release);
  return answer;
}

uint32_t OemCodePage() { return FindRow(AnsiCodePage())->oemCp; }

uint32_t CodePageResolve(uint32_t cp) {
  switch (cp) {
    case CP_ACP:
    case CP_THREAD_ACP:
      return AnsiCodePage();
    case CP_OEMCP:
      cp = OemCodePage();
      break;
    case CP_UTF8:
      return CP_UTF8;
  }
  return FindRow(cp) && GetTable(cp) ? cp : 0;
}

bool CodePageIsLeadByte(uint32_t cp, uint8_t b) {
  if (cp == CP_UTF8) return false;
  const Table *t = GetTable(cp);
  return t && t->lead[b];
}

namespace {

// Decodes `in` with table `t` into `out`, at most `room` units (each byte gives at most one):
// 0 or ERROR_NO_UNICODE_TRANSLATION (`strict`), `written` the units written.
uint32_t DecodeWithTable(const Table &t, std::string_view in, bool strict, char16_t *out, size_t room,
                         size_t &written) {
  char16_t *o = out;
  char16_t *const end = out + room;
  const unsigned char *p = (const unsigned char *)in.data();
  const size_t n = in.size();
  uint32_t e = 0;
  for (size_t i = 0; i < n && o != end;) {
    uint8_t b = p[i];
    if (t.lead[b]) {
      if (i + 1 < n) {
        char16_t u = t.pairs[b << 8 | p[i + 1]];
        if (u) {
          *o++ = u;
          i += 2;
          continue;
        }
      }
      if (strict) {
        e = ERROR_NO_UNICODE_TRANSLATION;
        break;
      }
      *o++ = t.unicodeDefault;
      i += (i + 1 < n && p[i + 1] >= 0x40) ? 2 : 1;
      continue;
    }
    if (!t.singleValid[b]) {
      if (strict) {
        e = ERROR_NO_UNICODE_TRANSLATION;
        break;
      }
      *o++ = t.unicodeDefault;
    } else {
      *o++ = t.single[b];
    }
    i++;
  }
  written = (size_t)(o - out);
  return e;
}

}  // namespace

uint32_t CodePageDecode(uint32_t cp, std::string_view in, bool strict, std::u16string &out) {
  out.clear();
  if (cp == CP_UTF8) return Utf8Decode(in, strict, out);
  const Table *t = GetTable(cp);
  if (!t) return ERROR_INVALID_PARAMETER;
  out.resize(in.size());
  size_t written = 0;
  uint32_t e = DecodeWithTable(*t, in, strict, out.data(), out.size(), written);
  out.resize(written);
  return e;
}

uint32_t CodePageDecodeInto(uint32_t cp, std::string_view in, char16_t *out, size_t room) {
  const Table *t = cp == CP_UTF8 ? nullptr : GetTable(cp);
  if (!t) {
    std::u16string all;
    CodePageDecode(cp, in, false, all);
    return (uint32_t)all.copy(out, std::min(all.size(), room));
  }
  size_t written = 0;
  DecodeWithTable(*t, in, false, out, room, written);
  return (uint32_t)written;
}

uint32_t CodePageEncode(uint32_t cp, std::u16string_view in, const char *defaultChar, bool strict, std::string &out,
                        bool *usedDefault) {
  out.clear();
  if (usedDefault) *usedDefault = false;
  if (cp == CP_UTF8) return Utf8Encode(in, strict, out);
  const Table *t = GetEncodingTable(cp);
  if (!t) return ERROR_INVALID_PARAMETER;
  std::string def = "?";
  if (defaultChar) {
    uint8_t d = (uint8_t)defaultChar[0];
    def.assign(1, (char)d);
    if (d && t->lead[d] && defaultChar[1]) def += defaultChar[1];
  }
  out.reserve(in.size());
  for (size_t i = 0; i < in.size(); i++) {
    char16_t c = in[i];
    if (c >= 0xD800 && c <= 0xDFFF) {
      // A surrogate pair is one character without an encoding here.
      if (IsHigh(c) && i + 1 < in.size() && IsLow(in[i + 1])) i++;
    } else if (t->encodable[c] || c == 0) {
      uint16_t code = t->encode[c];
      if (code > 0xFF) out += (char)(code >> 8);
      out += (char)(code & 0xFF);
      continue;
    }
    out += def;
    if (usedDefault) *usedDefault = true;
  }
  return 0;
}

size_t CodePageWholeCharPrefix(uint32_t cp, std::string_view s, size_t limit) {
  if (limit >= s.size()) return s.size();
  if (cp == CP_UTF8) {
    while (limit > 0 && ((uint8_t)s[limit] & 0xC0) == 0x80) limit--;
    return limit;
  }
  const Table *t = GetTable(cp);
  if (!t || !t->dbcs) return limit;
  size_t i = 0;
  while (i < s.size()) {
    size_t len = t->lead[(uint8_t)s[i]] && i + 1 < s.size() ? 2 : 1;
    if (i + len > limit) break;
    i += len;
  }
  return i;
}

std::u16string AnsiToWide(std::string_view s) {
  std::u16string out;
  CodePageDecode(AnsiCodePage(), s, false, out);
  return out;
}

std::string WideToAnsi(std::u16string_view s) {
  std::string out;
  CodePageEncode(AnsiCodePage(), s, nullptr, false, out, nullptr);
  return out;
}

}  // namespace plat

// ---- Win32 entry points -------------------------------------------------------------------

WINBASEAPI UINT WINAPI GetACP(void) { return plat::AnsiCodePage(); }

WINBASEAPI UINT WINAPI GetOEMCP(void) { return plat::OemCodePage(); }

WINBASEAPI BOOL WINAPI IsDBCSLeadByteEx(UINT CodePage, BYTE TestChar) {
  uint32_t cp = plat::CodePageResolve(CodePage);
  if (!cp) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return plat::CodePageIsLeadByte(cp, TestChar);
}

WINBASEAPI BOOL WINAPI IsDBCSLeadByte(BYTE TestChar) {
  return plat::CodePageIsLeadByte(plat::AnsiCodePage(), TestChar);
}

WINBASEAPI int WINAPI MultiByteToWideChar(UINT CodePage, DWORD dwFlags, LPCSTR lpMultiByteStr, int cbMultiByte,
                                          LPWSTR lpWideCharStr, int cchWideChar) {
  uint32_t error = 0;
  int result = 0;
  uint32_t cp = plat::CodePageResolve(CodePage);
  const DWORD kAllFlags = MB_PRECOMPOSED | MB_COMPOSITE | MB_USEGLYPHCHARS | MB_ERR_INVALID_CHARS;
  if (!lpMultiByteStr || cbMultiByte == 0 || cbMultiByte < -1 || cchWideChar < 0 ||
      (cchWideChar && !lpWideCharStr) || (const void *)lpMultiByteStr == (const void *)lpWideCharStr || !cp) {
    error = ERROR_INVALID_PARAMETER;
  } else if ((cp == CP_UTF8 && (dwFlags & ~(DWORD)MB_ERR_INVALID_CHARS)) || (dwFlags & ~kAllFlags) ||
             ((dwFlags & MB_PRECOMPOSED) && (dwFlags & MB_COMPOSITE))) {
    error = ERROR_INVALID_FLAGS;
  } else {
    size_t len = cbMultiByte == -1 ? std::char_traits<char>::length(lpMultiByteStr) + 1 : (size_t)cbMultiByte;
    std::u16string out;
    error = plat::CodePageDecode(cp, std::string_view(lpMultiByteStr, len), dwFlags & MB_ERR_INVALID_CHARS, out);
    if (error) {
    } else if (cchWideChar == 0) {
      result = (int)out.size();
    } else if (out.size() > (size_t)cchWideChar) {
      out.copy(lpWideCharStr, (size_t)cchWideChar);
      error = ERROR_INSUFFICIENT_BUFFER;
    } else {
      out.copy(lpWideCharStr, out.size());
      result = (int)out.size();
    }
  }
  if (error) SetLastError(error);
  return result;
}

WINBASEAPI int WINAPI WideCharToMultiByte(UINT CodePage, DWORD dwFlags, LPCWSTR lpWideCharStr, int cchWideChar,
                                          LPSTR lpMultiByteStr, int cbMultiByte, LPCSTR lpDefaultChar,
                                          LPBOOL lpUsedDefaultChar) {
  uint32_t error = 0;
  int result = 0;
  uint32_t cp = plat::CodePageResolve(CodePage);
  const DWORD kAllFlags = WC_COMPOSITECHECK | WC_DISCARDNS | WC_SEPCHARS | WC_DEFAULTCHAR | WC_NO_BEST_FIT_CHARS;
  if (!lpWideCharStr || cchWideChar == 0 || cchWideChar < -1 || cbMultiByte < 0 || (cbMultiByte && !lpMultiByteStr) ||
      (const void *)lpMultiByteStr == (const void *)lpWideCharStr || !cp ||
      (cp == CP_UTF8 && (lpDefaultChar || lpUsedDefaultChar))) {
    error = ERROR_INVALID_PARAMETER;
  } else if (cp == CP_UTF8 ? (dwFlags & ~(DWORD)WC_ERR_INVALID_CHARS) != 0 : (dwFlags & ~kAllFlags) != 0) {
    error = ERROR_INVALID_FLAGS;
  } else {
    size_t len = cchWideChar == -1 ? std::char_traits<char16_t>::length(lpWideCharStr) + 1 : (size_t)cchWideChar;
    std::string out;
    bool used = false;
    error = plat::CodePageEncode(cp, std::u16string_view(lpWideCharStr, len), lpDefaultChar,
                                 dwFlags & WC_ERR_INVALID_CHARS, out, &used);
    if (!error && lpUsedDefaultChar) *lpUsedDefaultChar = used;
    if (error) {
    } else if (cbMultiByte == 0) {
      result = (int)out.size();
    } else if (out.size() > (size_t)cbMultiByte) {
      out.copy(lpMultiByteStr, plat::CodePageWholeCharPrefix(cp, out, (size_t)cbMultiByte));
      error = ERROR_INSUFFICIENT_BUFFER;
    } else {
      out.copy(lpMultiByteStr, out.size());
      result = (int)out.size();
    }
  }
  if (error) SetLastError(error);
  return result;
}

WINBASEAPI NTSTATUS WINAPI RtlMultiByteToUnicodeN(PWCHAR UnicodeString, ULONG MaxBytesInUnicodeString,
                                                  PULONG BytesInUnicodeString, const CHAR *MultiByteString,
                                                  ULONG BytesInMultiByteString) {
  if ((!UnicodeString && MaxBytesInUnicodeString) || (!MultiByteString && BytesInMultiByteString))
    return STATUS_INVALID_PARAMETER;
  const size_t units = plat::CodePageDecodeInto(
      plat::AnsiCodePage(), std::string_view(MultiByteString ? MultiByteString : "", BytesInMultiByteString),
      UnicodeString, MaxBytesInUnicodeString / 2);
  if (BytesInUnicodeString) *BytesInUnicodeString = (ULONG)(units * 2);
  return STATUS_SUCCESS;
}

WINBASEAPI NTSTATUS WINAPI RtlUnicodeToMultiByteN(PCHAR MultiByteString, ULONG MaxBytesInMultiByteString,
                                                  PULONG BytesInMultiByteString, LPCWSTR UnicodeString,
                                                  ULONG BytesInUnicodeString) {
  if ((!MultiByteString && MaxBytesInMultiByteString) || (!UnicodeString && BytesInUnicodeString))
    return STATUS_INVALID_PARAMETER;
  uint32_t cp = plat::AnsiCodePage();
  std::string out;
  plat::CodePageEncode(cp, std::u16string_view(UnicodeString ? UnicodeString : u"", BytesInUnicodeString / 2), nullptr,
                       false, out, nullptr);
  size_t bytes = plat::CodePageWholeCharPrefix(cp, out, MaxBytesInMultiByteString);
  out.copy(MultiByteString, bytes);
  if (BytesInMultiByteString) *BytesInMultiByteString = (ULONG)bytes;
  return STATUS_SUCCESS;
}
