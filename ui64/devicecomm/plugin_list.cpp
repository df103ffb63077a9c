// Plug-in list reader: registry key HKLM "Software\ZORVA\ZeptPlugins\<type>" (one subkey per
// plug-in) merged with the plug-in ini file "<driver directory>\ZEPTPLUG.ini".
//
// Caveats: the registry is opened for reading only (full access is refused to ordinary users,
// who print too). A plug-in library is loaded from the path given here, so a registry path must
// be absolute and an ini path must stay inside the driver directory; an entry with any other path
// is left out.
#include "ui64/devicecomm/plugin_list.h"

#include <cstring>
#include <string>

#include "core/system/memory.h"

namespace {

constexpr DWORD kMaxId = 250;         // longest id or ini string, in characters
constexpr DWORD kMaxValueBytes = 252; // a registry string with its terminator stays below this
constexpr DWORD kMaxIniIds = 4096;    // ini ids read at most, whatever Count says

const WCHAR kPluginsKey[] = W("Software\\ZORVA\\ZeptPlugins\\");

std::basic_string<WCHAR> Wide(LPCSTR text) {
  int n = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
  if (n <= 0) return W("");
  std::basic_string<WCHAR> w(size_t(n), W('\0'));
  MultiByteToWideChar(CP_ACP, 0, text, -1, w.data(), n);
  w.resize(size_t(n - 1));
  return w;
}

// A new 8-bit copy of `text`, or null.
LPSTR DupAnsi(LPCWSTR text) {
  int n = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (n <= 0) return nullptr;
  auto *s = static_cast<LPSTR>(MemAllocZeroed(SIZE_T(n)));
  if (s) WideCharToMultiByte(CP_ACP, 0, text, -1, s, n, nullptr, nullptr);
  return s;
}

LPSTR DupAnsi(const std::string &text) {
  auto *s = static_cast<LPSTR>(MemAllocZeroed(text.size() + 1));
  if (s) memcpy(s, text.c_str(), text.size() + 1);
  return s;
}

// Appends `item` to an array of `count` pointers, growing it in powers of two.
template <typename T>
bool Append(T **&items, DWORD &count, T *item) {
  if ((count & (count - 1)) == 0) {
    DWORD capacity = count ? count * 2 : 1;
    auto **grown = static_cast<T **>(MemAllocZeroed(SIZE_T(capacity) * sizeof(T *)));
    if (!grown) return false;
    if (count) memcpy(grown, items, SIZE_T(count) * sizeof(T *));
    MemFree(items);
    items = grown;
  }
  items[count++] = item;
  return true;
}

bool AppendString(PluginIdList *list, LPSTR s) {
  if (!s || !Append(list->strings, list->count, s)) {
    MemFree(s);
    return false;
  }
  return true;
}

PluginIdList *NewIdList() { return static_cast<PluginIdList *>(MemAllocZeroed(sizeof(PluginIdList))); }

bool IsAbsolute(LPCSTR path) {
  bool drive = ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')) && path[1] == ':' &&
               (path[2] == '\\' || path[2] == '/');
  bool unc = path[0] == '\\' && path[1] == '\\' && path[2];
  return drive || unc;
}

// A relative path that names nothing outside its base: no root, no drive, no "..".
bool StaysInside(const std::string &path) {
  if (!path.empty() && (path[0] == '\\' || path[0] == '/')) return false;
  if (path.find(':') != std::string::npos) return false;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find_first_of("\\/", start);
    if (end == std::string::npos) end = path.size();
    if (path.compare(start, end - start, "..") == 0 && end - start == 2) return false;
    start = end + 1;
  }
  return true;
}

// The ids under the type's registry key, in the registry's order; null when there are none.
PluginIdList *RegIdList(const std::basic_string<WCHAR> &typeKey) {
  HKEY key;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, typeKey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return nullptr;
  PluginIdList *ids = NewIdList();
  bool ok = ids != nullptr;
  for (DWORD index = 0; ok; index++) {
    WCHAR name[kMaxId + 1];
    DWORD cch = kMaxId + 1;
    LSTATUS e = RegEnumKeyExW(key, index, name, &cch, nullptr, nullptr, nullptr, nullptr);
    if (e == ERROR_MORE_DATA) continue;
    if (e != ERROR_SUCCESS) break;
    ok = AppendString(ids, DupAnsi(name));
  }
  RegCloseKey(key);
  if (!ok || ids->count == 0) {
    PluginIdListFree(ids);
    return nullptr;
  }
  return ids;
}

bool InList(const PluginIdList *ids, LPCSTR id) {
  for (DWORD i = 0; ids && i < ids->count; i++)
    if (lstrcmpiA(ids->strings[i], id) == 0) return true;
  return false;
}

DWORD IniString(const std::basic_string<WCHAR> &section, LPCWSTR key, const std::basic_string<WCHAR> &file, std::string &out) {
  WCHAR buf[kMaxId + 2];
  DWORD n = GetPrivateProfileStringW(section.c_str(), key, W(""), buf, kMaxId + 2, file.c_str());
  if (n > kMaxId) return n;
  LPSTR s = DupAnsi(buf);
  out = s ? s : "";
  MemFree(s);
  return n;
}

// The ini's ids of the type, without empty or over-long ones and without those the registry has.
PluginIdList *IniIdList(const std::basic_string<WCHAR> &type, const std::basic_string<WCHAR> &file, const PluginIdList *regIds, bool &ok) {
  UINT count = GetPrivateProfileIntW(type.c_str(), W("Count"), 0, file.c_str());
  if (count > kMaxIniIds) count = kMaxIniIds;
  PluginIdList *ids = nullptr;
  for (UINT i = 0; i < count; i++) {
    std::string key = "PluginID" + std::to_string(i), id;
    DWORD n = IniString(type, Wide(key.c_str()).c_str(), file, id);
    if (n == 0 || n > kMaxId || InList(regIds, id.c_str())) continue;
    if (!ids && !(ids = NewIdList())) return ok = false, nullptr;
    if (!AppendString(ids, DupAnsi(id))) {
      ok = false;
      break;
    }
  }
  if (!ok || (ids && ids->count == 0)) {
    PluginIdListFree(ids);
    return nullptr;
  }
  return ids;
}

void EntryFree(PluginEntry *e) {
  if (!e) return;
  MemFree(e->id);
  MemFree(e->Name);
  MemFree(e->InstallPath);
  MemFree(e);
}

// A registry string below 252 bytes with its terminator; null when absent, of another type or
// longer.
LPSTR RegString(HKEY key, LPCWSTR name) {
  WCHAR buf[1024];
  DWORD type = 0, cb = sizeof buf - sizeof(WCHAR);
  if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE *>(buf), &cb) != ERROR_SUCCESS) return nullptr;
  if (type != REG_SZ && type != REG_EXPAND_SZ) return nullptr;
  buf[cb / sizeof(WCHAR)] = 0;
  LPSTR s = DupAnsi(buf);
  if (s && strlen(s) + 1 >= kMaxValueBytes) {
    MemFree(s);
    return nullptr;
  }
  return s;
}

DWORD RegNumber(HKEY key, LPCWSTR name) {
  DWORD value = 0, type = 0, cb = sizeof value;
  if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE *>(&value), &cb) != ERROR_SUCCESS ||
      type != REG_DWORD || cb != sizeof value)
    return 0;
  return value;
}

// The registry entry of `id`: null in `entry` when its key cannot be opened or its install path
// is not absolute; false when memory ran out.
bool RegEntry(const std::basic_string<WCHAR> &typeKey, LPCSTR id, PluginEntry *&entry) {
  entry = nullptr;
  HKEY key;
  std::basic_string<WCHAR> path = typeKey + W("\\") + Wide(id);
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return true;
  auto *e = static_cast<PluginEntry *>(MemAllocZeroed(sizeof(PluginEntry)));
  bool ok = e && (e->id = DupAnsi(std::string(id)));
  if (ok) {
    e->Name = RegString(key, W("Name"));
    e->InstallPath = RegString(key, W("InstallPath"));
    e->ForceRAW = RegNumber(key, W("ForceRAW"));
    e->PerPrinter = RegNumber(key, W("PerPrinter"));
  }
  RegCloseKey(key);
  if (!ok || (e->InstallPath && !IsAbsolute(e->InstallPath))) {
    EntryFree(e);
    return ok;
  }
  entry = e;
  return true;
}

// The ini entry of `id`; its install path is the driver directory, a backslash and the ini's
// relative path. Null in `entry` when that path would leave the directory.
bool IniEntry(LPCSTR directory, const std::basic_string<WCHAR> &file, LPCSTR id, PluginEntry *&entry) {
  entry = nullptr;
  std::basic_string<WCHAR> section = Wide(id);
  std::string name, relative;
  DWORD nameLength = IniString(section, W("Name"), file, name);
  DWORD pathLength = IniString(section, W("InstallPath"), file, relative);
  if (pathLength <= kMaxId && !StaysInside(relative)) return true;
  auto *e = static_cast<PluginEntry *>(MemAllocZeroed(sizeof(PluginEntry)));
  bool ok = e && (e->id = DupAnsi(std::string(id)));
  if (ok && nameLength > 0 && nameLength <= kMaxId) ok = (e->Name = DupAnsi(name)) != nullptr;
  if (ok && pathLength <= kMaxId) ok = (e->InstallPath = DupAnsi(std::string(directory) + "\\" + relative)) != nullptr;
  if (ok) {
    e->ForceRAW = GetPrivateProfileIntW(section.c_str(), W("ForceRAW"), 0, file.c_str());
    e->PerPrinter = GetPrivateProfileIntW(section.c_str(), W("PerPrinter"), 0, file.c_str());
  }
  if (!ok) {
    EntryFree(e);
    return false;
  }
  entry = e;
  return true;
}

bool AppendEntry(PluginList *list, PluginEntry *entry) {
  if (!entry) return true;
  if (!Append(list->entries, list->count, entry)) {
    EntryFree(entry);
    return false;
  }
  return true;
}

}  // namespace

PluginList *PluginListRead(LPCSTR type, LPCSTR directory) {
  if (!type || !directory) return nullptr;
  std::basic_string<WCHAR> typeWide = Wide(type);
  std::basic_string<WCHAR> typeKey = kPluginsKey + typeWide;
  std::basic_string<WCHAR> file = Wide(directory) + W("\\ZEPTPLUG.ini");

  bool ok = true;
  PluginIdList *regIds = RegIdList(typeKey);
  PluginIdList *iniIds = IniIdList(typeWide, file, regIds, ok);
  PluginList *list = nullptr;
  if (ok && (regIds || iniIds)) {
    list = static_cast<PluginList *>(MemAllocZeroed(sizeof(PluginList)));
    ok = list != nullptr;
  }
  for (DWORD i = 0; ok && regIds && i < regIds->count; i++) {
    PluginEntry *entry;
    ok = RegEntry(typeKey, regIds->strings[i], entry) && AppendEntry(list, entry);
  }
  for (DWORD i = 0; ok && iniIds && i < iniIds->count; i++) {
    PluginEntry *entry;
    ok = IniEntry(directory, file, iniIds->strings[i], entry) && AppendEntry(list, entry);
  }
  PluginIdListFree(regIds);
  PluginIdListFree(iniIds);
  if (!ok) {
    PluginListFree(list);
    return nullptr;
  }
  return list;
}

void PluginListFree(PluginList *list) {
  if (!list) return;
  for (DWORD i = 0; i < list->count; i++) EntryFree(list->entries[i]);
  MemFree(list->entries);
  MemFree(list);
}

void PluginIdListFree(PluginIdList *list) {
  if (!list) return;
  for (DWORD i = 0; i < list->count; i++) MemFree(list->strings[i]);
  MemFree(list->strings);
  MemFree(list);
}
