// The plug-ins registered for one plug-in type, from the registry and the plug-in ini file in
// the driver directory. Strings are 8-bit in the system ANSI code page.
#pragma once
#include <windows.h>

struct PluginEntry {
  LPSTR id;           // registry subkey name or ini id
  LPSTR Name;         // display name, or null
  LPSTR InstallPath;  // full path of the plug-in library, or null
  DWORD ForceRAW;
  DWORD PerPrinter;
};

struct PluginList {
  DWORD count;
  PluginEntry **entries;
};

// A list of plain strings of the same shape.
struct PluginIdList {
  DWORD count;
  LPSTR *strings;
};

// The plug-ins of `type`: registry entries in enumeration order, then the ini file's entries in
// the order of their numbers (an id the registry has is taken from there only). `directory` is
// the driver directory without a trailing backslash. Null when neither source names a plug-in or
// memory runs out.
PluginList *PluginListRead(LPCSTR type, LPCSTR directory);
// Free a list with everything in it; null is accepted.
void PluginListFree(PluginList *list);
void PluginIdListFree(PluginIdList *list);
