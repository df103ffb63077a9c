// Ini (profile) file access with sanitised section names.
#include "core/system/ini.h"

#include "core/system/memory.h"

LPWSTR IniSanitizeName(LPWSTR name) {
  if (!name) return nullptr;
  for (LPWSTR p = name; *p; p++)
    if (*p == W('[') || *p == W(']')) *p = W(',');
  return name;
}

// A sanitised copy of the section in a zeroed block of INI_SECTION_CHARS characters, or null
// when the block cannot be allocated. A null section stays null (*failed tells the two apart).
static LPWSTR IniCopySection(LPCWSTR section, BOOL *failed) {
  *failed = FALSE;
  if (!section) return nullptr;
  LPWSTR copy = (LPWSTR)MemAllocZeroed(INI_SECTION_CHARS * sizeof(WCHAR));
  if (!copy) {
    *failed = TRUE;
    return nullptr;
  }
  for (DWORD i = 0; i < INI_SECTION_CHARS - 1 && section[i]; i++) copy[i] = section[i];
  return IniSanitizeName(copy);
}

UINT IniGetInt(LPCWSTR section, LPCWSTR key, INT def, LPCWSTR file) {
  BOOL failed;
  LPWSTR copy = IniCopySection(section, &failed);
  if (failed) return (UINT)def;
  UINT value = GetPrivateProfileIntW(copy, key, def, file);
  MemFree(copy);
  return value;
}

DWORD IniGetString(LPCWSTR section, LPCWSTR key, LPCWSTR def, LPWSTR buffer, DWORD size, LPCWSTR file) {
  BOOL failed;
  LPWSTR copy = IniCopySection(section, &failed);
  if (failed) {
    if (!buffer || !size) return 0;
    for (DWORD i = 0; i < size; i++) buffer[i] = 0;
    DWORD n = 0;
    for (; def && def[n] && n < size - 1; n++) buffer[n] = def[n];
    return n;
  }
  DWORD n = GetPrivateProfileStringW(copy, key, def, buffer, size, file);
  MemFree(copy);
  return n;
}

BOOL IniSetString(LPCWSTR section, LPCWSTR key, LPCWSTR value, LPCWSTR file) {
  BOOL failed;
  LPWSTR copy = IniCopySection(section, &failed);
  if (failed) return FALSE;
  BOOL result = WritePrivateProfileStringW(copy, key, value, file);
  WritePrivateProfileStringW(nullptr, nullptr, nullptr, file);
  MemFree(copy);
  return result;
}
