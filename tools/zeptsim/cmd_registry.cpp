// zeptsim registry ... and the value text forms shared with 'printer data'.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <windows.h>
#include <winreg.h>
#include "tools/zeptsim/zeptsim.h"

namespace zeptsim {

namespace {

// Value types by their names on the command line.
struct TypeRow {
  const char *name;
  DWORD type;
};
// Read in both directions: ParseValue looks up the name, FormatValue the number. A type without a
// row cannot be set, but is still shown, as "type" and its number. Names must hold no space,
// because 'printer data list' cuts FormatValue's text at the first one.
constexpr TypeRow kTypes[] = {
    {"sz",        REG_SZ},
    {"expand_sz", REG_EXPAND_SZ},
    {"binary",    REG_BINARY},
    {"dword",     REG_DWORD},
    {"multi_sz",  REG_MULTI_SZ},
};

struct RootRow {
  const char *name;
  const char *shortName;
  HKEY key;
};
const RootRow kRoots[] = {
    {"HKEY_LOCAL_MACHINE", "HKLM", HKEY_LOCAL_MACHINE},
    {"HKEY_CURRENT_USER",  "HKCU", HKEY_CURRENT_USER},
    {"HKEY_USERS",         "HKU",  HKEY_USERS},
    {"HKEY_CLASSES_ROOT",  "HKCR", HKEY_CLASSES_ROOT},
};

// The length test comes first so that b[i] stays inside its string. The casts matter because
// toupper is undefined for negative char values, which UTF-8 bytes can be.
bool SameNoCase(const std::string &a, const char *b) {
  if (a.size() != strlen(b)) return false;
  for (size_t i = 0; i < a.size(); i++)
    if (toupper((unsigned char)a[i]) != toupper((unsigned char)b[i])) return false;
  return true;
}

// Splits "HKLM\SOFTWARE\X" into its root and the path below it.
bool SplitKeyPath(const std::string &path, HKEY &root, std::u16string &sub) {
  // Without a backslash sep is npos, so substr takes the whole text: "HKLM" alone gives the root
  // and an empty sub. "HKLM\SOFTWARE\X" gives "HKLM" and "SOFTWARE\X". An unknown root leaves both
  // outputs untouched.
  size_t sep = path.find('\\');
  std::string first = path.substr(0, sep);
  for (const RootRow &r : kRoots) {
    if (SameNoCase(first, r.name) || SameNoCase(first, r.shortName)) {
      root = r.key;
      sub = sep == std::string::npos ? std::u16string() : Widen(path.substr(sep + 1));
      return true;
    }
  }
  return false;
}

std::string ErrorText(LONG e) { return WinError((DWORD)e); }

}  // namespace

// Turns command line text into the bytes the registry and printer data calls store. The type is
// set and the bytes are cleared before the text is checked, so use them only when the result is
// true.
bool ParseValue(const std::string &typeName, const std::string &text, unsigned &type, std::string &bytes) {
  const TypeRow *row = nullptr;
  for (const TypeRow &r : kTypes)
    if (SameNoCase(typeName, r.name)) row = &r;
  if (!row) return false;
  type = row->type;
  bytes.clear();
  switch (type) {
    case REG_DWORD: {
      char *end = nullptr;
      // Base 0 takes decimal, 0x hex and octal with a leading 0: "0x10" gives 16, "010" gives 8.
      // Empty text needs its own test, since end then points at the terminator just as after a
      // complete number.
      unsigned long long v = strtoull(text.c_str(), &end, 0);
      if (text.empty() || *end || v > 0xffffffffull) return false;
      DWORD d = (DWORD)v;
      bytes.assign((const char *)&d, 4);
      return true;
    }
    case REG_BINARY:
      // "0aff" gives the two bytes 0a and ff; empty text gives a value of no bytes. Both digits
      // are tested because strtoul would also take a sign or a space.
      if (text.size() % 2) return false;
      for (size_t i = 0; i < text.size(); i += 2) {
        if (!isxdigit((unsigned char)text[i]) || !isxdigit((unsigned char)text[i + 1])) return false;
        bytes += (char)strtoul(text.substr(i, 2).c_str(), nullptr, 16);
      }
      return true;
    case REG_MULTI_SZ: {
      // Strings separated by '|'.
      std::u16string w = Widen(text);
      for (char16_t &c : w)
        if (c == u'|') c = u'\0';
      // Each string ends with a null and one more ends the list: "a|b" becomes a, 0, b, 0, 0,
      // which is 10 bytes. Empty text gets the final null alone.
      if (!w.empty()) w += u'\0';
      w += u'\0';
      bytes.assign((const char *)w.data(), w.size() * 2);
      return true;
    }
    default: {
      std::u16string w = Widen(text);
      // The extra unit stores the terminator: "ab" takes 6 bytes.
      bytes.assign((const char *)w.c_str(), (w.size() + 1) * 2);
      return true;
    }
  }
}

// The reverse of ParseValue, as type name, space and text. Strings of odd size and dwords not 4
// bytes long fall through to hex, so malformed data can still be shown.
std::string FormatValue(unsigned type, const std::string &bytes) {
  std::string typeText = "type" + std::to_string(type);
  for (const TypeRow &r : kTypes)
    if (r.type == type) typeText = r.name;
  std::string text;
  if ((type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ) && bytes.size() % 2 == 0) {
    std::u16string w((const char16_t *)bytes.data(), bytes.size() / 2);
    while (!w.empty() && w.back() == u'\0') w.pop_back();
    // Trailing nulls are gone by now, so only separators become bars: a, 0, b, 0, 0 reads "a|b".
    for (char16_t &c : w)
      if (c == u'\0') c = u'|';
    text = Printable(w);  // a value may hold a name with control characters
  } else if (type == REG_DWORD && bytes.size() == 4) {
    DWORD d;
    memcpy(&d, bytes.data(), 4);
    text = std::to_string(d);
  } else {
    text = HexBytes(bytes.data(), bytes.size());
  }
  return typeText + " " + text;
}

int CmdRegistryGet(const Args &a) {
  if (a.words.size() != 2) return Fail(kUsage, "usage: zeptsim registry get KEY VALUE");
  if (!UseMachine(a)) return kNoMachine;
  HKEY root = nullptr, k = nullptr;
  std::u16string sub;
  if (!SplitKeyPath(a.words[0], root, sub)) return Fail(kUsage, "unknown root key in " + a.words[0] + " (HKLM, HKCU, HKU)");
  LONG e = RegOpenKeyExW(root, sub.c_str(), 0, KEY_QUERY_VALUE, &k);
  if (e == ERROR_FILE_NOT_FOUND) return Fail(kFailed, "no key " + a.words[0]);
  if (e) return Fail(kFailed, "cannot open " + a.words[0] + ": " + ErrorText(e));
  std::u16string name = Widen(a.words[1]);
  DWORD type = 0, size = 0;
  e = RegQueryValueExW(k, name.c_str(), nullptr, &type, nullptr, &size);
  // The first query gives only type and size. If it fails, its error is kept and the second is
  // skipped.
  std::string bytes(size, '\0');
  if (!e) e = RegQueryValueExW(k, name.c_str(), nullptr, &type, (LPBYTE)bytes.data(), &size);
  RegCloseKey(k);
  if (e == ERROR_FILE_NOT_FOUND) return Fail(kFailed, "no value " + a.words[1] + " in " + a.words[0]);
  if (e) return Fail(kFailed, "cannot read " + a.words[1] + ": " + ErrorText(e));
  // The second query sets size to the bytes it returned, which can be fewer than were reserved.
  bytes.resize(size);
  printf("%s\n", FormatValue(type, bytes).c_str());
  return kOk;
}

// The value is parsed before the machine is opened, so a malformed one is refused without touching
// it.
int CmdRegistrySet(const Args &a) {
  if (a.words.size() != 4) return Fail(kUsage, "usage: zeptsim registry set KEY VALUE TYPE DATA");
  DWORD type = 0;
  std::string bytes;
  if (!ParseValue(a.words[2], a.words[3], type, bytes))
    return Fail(kUsage, "bad value '" + a.words[3] + "' of type " + a.words[2] + " (sz, expand_sz, dword, binary as hex, multi_sz as a|b)");
  if (!UseMachine(a)) return kNoMachine;
  HKEY root = nullptr, k = nullptr;
  std::u16string sub;
  if (!SplitKeyPath(a.words[0], root, sub)) return Fail(kUsage, "unknown root key in " + a.words[0] + " (HKLM, HKCU, HKU)");
  // Opens the key or creates it when missing, so setting a value works on a new path where
  // 'registry get' reports no key.
  LONG e = RegCreateKeyExW(root, sub.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &k, nullptr);
  if (e == ERROR_ACCESS_DENIED) return Fail(kFailed, "access denied to " + a.words[0]);
  if (e) return Fail(kFailed, "cannot open " + a.words[0] + ": " + ErrorText(e));
  e = RegSetValueExW(k, Widen(a.words[1]).c_str(), 0, type, (const BYTE *)bytes.data(), (DWORD)bytes.size());
  RegCloseKey(k);
  if (e) return Fail(kFailed, "cannot write " + a.words[1] + ": " + ErrorText(e));
  return kOk;
}

}  // namespace zeptsim
