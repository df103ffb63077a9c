// Ini (profile) file access. The platform's private-profile functions parse the file; every
// access passes the section name through a sanitised copy (cut to 260 characters), since printer
// names, which become section names, may hold brackets. Key names and values pass as they are.
#pragma once
#include <windows.h>

// Characters of the section copy: a section name is cut to 260 characters.
#define INI_SECTION_CHARS 261

// Replaces every '[' and ']' of name by ',' in place; returns name (null for null).
LPWSTR IniSanitizeName(LPWSTR name);

// The key's number (GetPrivateProfileIntW).
UINT IniGetInt(LPCWSTR section, LPCWSTR key, INT def, LPCWSTR file);

// The key's text into buffer (size characters); returns the number of characters copied.
DWORD IniGetString(LPCWSTR section, LPCWSTR key, LPCWSTR def, LPWSTR buffer, DWORD size, LPCWSTR file);

// Writes the key (WritePrivateProfileStringW) and then flushes the file's cached contents;
// returns the write's result.
BOOL IniSetString(LPCWSTR section, LPCWSTR key, LPCWSTR value, LPCWSTR file);
