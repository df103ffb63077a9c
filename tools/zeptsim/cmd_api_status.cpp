// zeptsim api get/set: a program reading and changing one status identifier through the
// service library's exports. The structure is laid out by the named fields of its identifier
// (api_status_layouts.h); an identifier without named fields shows its bytes in hex.
#include "tools/zeptsim/cmd_api_status.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tools/zeptsim/api_status_layouts.h"
#include "tools/zeptsim/zeptsim.h"
#include "tools/zeptsim/library_export.h"

namespace zeptsim {

namespace {

typedef LONG(WINAPI *GetStatusProc)(DWORD, DWORD, void *, DWORD);
typedef LONG(WINAPI *SetStatusProc)(DWORD, DWORD, void *, void *, DWORD);
typedef LONG(WINAPI *LastErrorProc)(DWORD);

constexpr size_t kStructureBytes = 4096;  // larger than any status structure
constexpr size_t kBitmapBytes = 64;
constexpr size_t kPlainBytes = 32;

// A decimal or 0x-hexadecimal number, negative allowed, within 32 bits (signed or unsigned).
bool ParseValue(const std::string &s, DWORD &out) {
  if (s.empty() || s.size() > 11) return false;
  char *end = nullptr;
  bool negative = s[0] == '-';
  if (negative) {
    long long v = strtoll(s.c_str(), &end, 0);
    if (*end || v < -0x80000000LL) return false;
    out = (DWORD)(LONG)v;
    return true;
  }
  if (s[0] == '+') return false;
  unsigned long long v = strtoull(s.c_str(), &end, 0);
  if (*end || v > 0xFFFFFFFFull) return false;
  out = (DWORD)v;
  return true;
}

// The named fields of an identifier, from whichever group holds it.
std::vector<StatusFieldRow> FieldsOf(DWORD id) {
  std::vector<StatusFieldRow> rows;
  for (StatusFieldTable t : {StatusFieldsBasic(), StatusFieldsJob(), StatusFieldsObjects()})
    for (size_t k = 0; k < t.count; k++)
      if (t.rows[k].id == id) rows.push_back(t.rows[k]);
  return rows;
}

const StatusFieldRow *FieldNamed(const std::vector<StatusFieldRow> &rows, const std::string &name) {
  for (const StatusFieldRow &r : rows)
    if (name == r.name) return &r;
  return nullptr;
}

size_t KindBytes(const StatusFieldRow &r) {
  switch (r.kind) {
    case StatusFieldKind::U32:
    case StatusFieldKind::I32: return 4;
    case StatusFieldKind::I16:
    case StatusFieldKind::U16: return 2;
    case StatusFieldKind::U8: return 1;
    case StatusFieldKind::Text: return r.size;
  }
  return 4;
}

// Bytes the structure of an identifier spans by its fields (32 at least).
size_t StructureBytes(const std::vector<StatusFieldRow> &rows) {
  size_t n = kPlainBytes;
  for (const StatusFieldRow &r : rows) n = std::max(n, (size_t)r.offset + KindBytes(r));
  return std::min(n, kStructureBytes);
}

// A text value in the system's 8-bit code page; \xNN stands for the byte NN (a CR LF is
// \x0d\x0a), every other backslash for itself, as paths have them.
void TextValue(const std::string &utf8, std::string &out) {
  std::u16string wide = Widen(utf8);
  int n = WideCharToMultiByte(CP_ACP, 0, wide.c_str(), (int)wide.size(), nullptr, 0, nullptr, nullptr);
  std::string ansi((size_t)std::max(n, 0), '\0');
  if (n > 0) WideCharToMultiByte(CP_ACP, 0, wide.c_str(), (int)wide.size(), ansi.data(), n, nullptr, nullptr);
  out.clear();
  for (size_t k = 0; k < ansi.size(); k++) {
    if (ansi[k] == '\\' && k + 3 < ansi.size() && ansi[k + 1] == 'x' && isxdigit((unsigned char)ansi[k + 2]) &&
        isxdigit((unsigned char)ansi[k + 3])) {
      out += (char)strtoul(ansi.substr(k + 2, 2).c_str(), nullptr, 16);
      k += 3;
    } else {
      out += ansi[k];
    }
  }
}

// Writes one FIELD=VALUE into the structure; false with `why` for an unknown field or value.
// "version" is the first field, "+N" a 32-bit number at byte N.
bool PutField(BYTE *s, const std::vector<StatusFieldRow> &rows, const std::string &word, std::string &why) {
  size_t eq = word.find('=');
  std::string name = word.substr(0, eq), value = word.substr(eq + 1);
  const StatusFieldRow *row = FieldNamed(rows, name);
  DWORD number = 0;
  if (!row && (name == "version" || (name.size() > 1 && name[0] == '+'))) {
    DWORD offset = 0;
    if (name != "version" && (!ParseValue(name.substr(1), offset) || offset > kStructureBytes - 4)) {
      why = "no byte offset '" + name.substr(1) + "' in a structure";
      return false;
    }
    if (!ParseValue(value, number)) {
      why = "'" + value + "' is not a number";
      return false;
    }
    memcpy(s + offset, &number, 4);
    return true;
  }
  if (!row) {
    why = "no field '" + name + "'";
    return false;
  }
  if (row->kind == StatusFieldKind::Text) {
    std::string text;
    TextValue(value, text);
    // As given: a text as long as its field stays without its zero.
    memset(s + row->offset, 0, row->size);
    memcpy(s + row->offset, text.data(), std::min(text.size(), (size_t)row->size));
    return true;
  }
  if (!ParseValue(value, number)) {
    why = "'" + value + "' is not a number";
    return false;
  }
  memcpy(s + row->offset, &number, KindBytes(*row));
  return true;
}

DWORD Read32(const BYTE *f) { return f[0] | f[1] << 8 | f[2] << 16 | (DWORD)f[3] << 24; }

std::string TextOf(const BYTE *field, size_t size) {
  std::string text;
  size_t k = 0;
  for (; k < size && field[k]; k++) {
    char hex[8];
    unsigned char c = field[k];
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
      text += (char)c;
    } else {
      snprintf(hex, sizeof hex, "\\x%02x", c);
      text += hex;
    }
  }
  return "\"" + text + "\"" + (k == size ? " (unterminated)" : "");
}

// Fields that hold a secret (passwords, the network key) are never printed in the clear.
bool IsSecretField(const char *name) {
  return strstr(name, "password") != nullptr || strcmp(name, "network-key") == 0;
}

// The structure's fields by name (those of its version), or its bytes in hex.
void PrintStructure(const BYTE *s, const std::vector<StatusFieldRow> &rows, size_t bytes) {
  DWORD version = 0;
  memcpy(&version, s, 4);
  if (rows.empty()) {
    printf("  bytes:");
    for (size_t k = 0; k < bytes; k++) printf("%s%02x", k % 4 ? "" : " ", s[k]);
    printf("\n");
    return;
  }
  if (!FieldNamed(rows, "version")) printf("  version=%lu\n", (unsigned long)version);
  for (const StatusFieldRow &r : rows) {
    if (r.fromVersion > (version ? version : 1)) continue;
    const BYTE *f = s + r.offset;
    printf("  %s=", r.name);
    switch (r.kind) {
      case StatusFieldKind::U32: printf("%lu\n", (unsigned long)Read32(f)); break;
      case StatusFieldKind::I32: printf("%ld\n", (long)(LONG)Read32(f)); break;
      case StatusFieldKind::I16: printf("%d\n", (int)(SHORT)(f[0] | f[1] << 8)); break;
      case StatusFieldKind::U16: printf("%u\n", (unsigned)(f[0] | f[1] << 8)); break;
      case StatusFieldKind::U8: printf("%u\n", (unsigned)f[0]); break;
      case StatusFieldKind::Text:
        if (IsSecretField(r.name))
          printf("(hidden, %zu characters)\n", strnlen((const char *)f, r.size));
        else
          printf("%s\n", TextOf(f, r.size).c_str());
        break;
    }
  }
}

// The identifiers whose bits are set, in order.
std::string ChangedIds(const BYTE *bitmap) {
  std::string list;
  for (DWORD id = 1; id <= kBitmapBytes * 8; id++)
    if (bitmap[(id - 1) >> 3] & (0x80 >> ((id - 1) & 7))) list += " " + std::to_string(id);
  return list.empty() ? " -" : list;
}

}  // namespace

int ApiStatusCallWords(const std::vector<std::string> &words, size_t i, std::string &why) {
  const std::string &call = words[i];
  DWORD n = 0;
  if (i + 1 >= words.size() || !ParseValue(words[i + 1], n)) {
    why = "'" + call + "' takes an identifier";
    return -1;
  }
  int taken = 1;
  if (call == "get") {
    if (i + 2 < words.size() && ParseValue(words[i + 2], n)) taken++;
    return taken;
  }
  while (i + 1 + taken < words.size() && words[i + 1 + taken].find('=') != std::string::npos) taken++;
  if (taken == 1) {
    why = "'set' takes FIELD=VALUE after the identifier";
    return -1;
  }
  // Every field must be one the structure has, with a value of its kind.
  DWORD id = 0;
  ParseValue(words[i + 1], id);
  std::vector<StatusFieldRow> rows = FieldsOf(id);
  std::vector<BYTE> s(kStructureBytes, 0);
  for (int k = 2; k <= taken; k++)
    if (!PutField(s.data(), rows, words[i + k], why)) return -1;
  return taken;
}

std::string ApiErrorText(LONG error) {
  struct Meaning {
    LONG error;
    const char *text;
  };
  static const Meaning kMeanings[] = {
      // The API keeps last errors from its version 9 on; before that, as for an unknown handle,
      // it answers -1.
      {-1, "not kept below API version 9, or no such handle"},
      {2, "not supported at this API version"},
      {5, "no structure given"},
      {6, "the structure's version is not available here"},
      {7, "refused: a conflict, a value not taken or a failed check"},
      {10, "the settings file's path or file"},
      {100, "internal error"},
      {200, "communication with the printer"},
      {1000, "colour and resolution locked by the user's quality macro"},
      {1001, "a settings file of another driver"},
      {1002, "a job action in a terminal-server session"},
  };
  for (const Meaning &m : kMeanings)
    if (m.error == error) return std::to_string(error) + " (" + m.text + ")";
  return std::to_string(error);
}

bool ApiStatusCall(HMODULE module, DWORD handle, const std::vector<std::string> &words, size_t i, DWORD mode,
                   bool &failed, std::string &why) {
  GetStatusProc get = ExportOf<GetStatusProc>(module, "ZeptDrvGetStatus");
  SetStatusProc set = ExportOf<SetStatusProc>(module, "ZeptDrvSetStatus");
  LastErrorProc lastError = ExportOf<LastErrorProc>(module, "ZeptDrvGetLastError");
  if (!get || !set || !lastError) {
    why = "the service library lacks the status exports";
    return false;
  }
  DWORD id = 0;
  ParseValue(words[i + 1], id);
  std::vector<StatusFieldRow> rows = FieldsOf(id);
  std::vector<BYTE> s(kStructureBytes, 0);
  if (words[i] == "get") {
    DWORD version = 0;
    if (i + 2 < words.size()) ParseValue(words[i + 2], version);
    memcpy(s.data(), &version, 4);
    LONG r = get(handle, id, s.data(), version);
    failed = r == -1;
    printf("get %lu: %ld%s error %s\n", (unsigned long)id, (long)r, failed ? " (failed)" : "",
           ApiErrorText(lastError(handle)).c_str());
    PrintStructure(s.data(), rows, r > 0 && (size_t)r <= kStructureBytes ? (size_t)r : StructureBytes(rows));
    return true;
  }
  // A structure of the newest version its fields name, every field not given 0.
  DWORD version = 1;
  for (const StatusFieldRow &r : rows) version = std::max(version, r.fromVersion);
  memcpy(s.data(), &version, 4);
  int taken = ApiStatusCallWords(words, i, why);
  for (int k = 2; k <= taken; k++) PutField(s.data(), rows, words[i + k], why);
  BYTE bitmap[kBitmapBytes] = {};
  LONG r = set(handle, id, s.data(), bitmap, mode);
  failed = r == -1;
  printf("set %lu: %ld%s error %s changed%s\n", (unsigned long)id, (long)r, failed ? " (failed)" : "",
         ApiErrorText(lastError(handle)).c_str(), ChangedIds(bitmap).c_str());
  PrintStructure(s.data(), rows, StructureBytes(rows));
  return true;
}

}  // namespace zeptsim
