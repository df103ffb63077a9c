// Ini (profile) file access with sanitised section names.
#include "core/system/ini.h"

// Reads and writes profile files through the platform's private-profile functions, giving each
// call a bracket-free copy of the section name held in a local array. Brackets delimit section
// headers in the file, so a name such as "A[1]" is looked up and stored as "A,1,". Reads and
// writes map names the same way, so a value written under a name is found again under it.
LPWSTR IniSanitizeName(LPWSTR name) {
  if (!name) return nullptr;
  for (LPWSTR p = name; *p; p++)
    if (*p == W('[') || *p == W(']')) *p = W(',');
  return name;
}

// A sanitised copy of the section in `copy` (INI_SECTION_CHARS characters); null for a null
// section.
static LPCWSTR IniCopySection(LPCWSTR section, WCHAR (&copy)[INI_SECTION_CHARS]) {
  if (!section) return nullptr;
  DWORD i = 0;
  // Stopping at 260 characters leaves copy[260] for the terminator; longer names that agree in
  // their first 260 characters share one section.
  for (; i < INI_SECTION_CHARS - 1 && section[i]; i++) copy[i] = section[i];
  copy[i] = 0;
  return IniSanitizeName(copy);
}

UINT IniGetInt(LPCWSTR section, LPCWSTR key, INT def, LPCWSTR file) {
  WCHAR copy[INI_SECTION_CHARS];
  return GetPrivateProfileIntW(IniCopySection(section, copy), key, def, file);
}

DWORD IniGetString(LPCWSTR section, LPCWSTR key, LPCWSTR def, LPWSTR buffer, DWORD size, LPCWSTR file) {
  WCHAR copy[INI_SECTION_CHARS];
  return GetPrivateProfileStringW(IniCopySection(section, copy), key, def, buffer, size, file);
}

BOOL IniSetString(LPCWSTR section, LPCWSTR key, LPCWSTR value, LPCWSTR file) {
  WCHAR copy[INI_SECTION_CHARS];
  BOOL result = WritePrivateProfileStringW(IniCopySection(section, copy), key, value, file);
  WritePrivateProfileStringW(nullptr, nullptr, nullptr, file);
  return result;
}
