// Resources of libraries loaded as data files: the soundness check of a resource bundle and the
// functions that find and read its resources.
//
// A handle of a found resource (HRSRC) is the address of its row in the bundle's table; the
// loaded data (HGLOBAL) is the address of its bytes, so LockResource returns it as it is. Both
// stay valid until the module's last FreeLibrary, as on Windows.
//
// Caveats: of the languages of one resource, FindResourceW takes the language-neutral one, else
// the one of the user's default language, else the lowest language id (Windows also tries the
// thread's and the system's languages). Names and types given as strings other than "#number"
// are never found (bundles have numeric ids only). A module without resources (a shared object,
// the executable) answers ERROR_RESOURCE_DATA_NOT_FOUND.
#include <cstring>

#include "platform/internal/resources.h"
#include "windows.h"
#include "zeptsim/resource_bundle.h"

namespace plat {

namespace {

ZRB_ROW RowAt(const uint8_t *bytes, uint32_t index) {
  ZRB_ROW row;
  memcpy(&row, bytes + ZRB_HEADER_SIZE + (size_t)index * ZRB_ROW_SIZE, sizeof row);
  return row;
}

uint32_t CountOf(const uint8_t *bytes) {
  ZRB_HEADER header;
  memcpy(&header, bytes, sizeof header);
  return header.count;
}

// Order of rows: type, id, language.
uint64_t KeyOf(const ZRB_ROW &row) { return (uint64_t)row.type << 32 | (uint64_t)row.id << 16 | row.language; }

// True when a string-table resource holds exactly 16 counted strings.
bool StringBlockIsSound(const uint8_t *data, uint32_t size) {
  uint64_t at = 0;
  for (int i = 0; i < ZRB_STRINGS_PER_BLOCK; i++) {
    if (at + 2 > size) return false;
    uint16_t count;
    memcpy(&count, data + at, 2);
    at += 2 + 2 * (uint64_t)count;
  }
  return at == size;
}

// A resource id from a name argument: the number itself, or the number of a "#number" string;
// 0 when there is none.
WORD IdOf(LPCWSTR name) {
  if (!name) return 0;
  if (IS_INTRESOURCE(name)) return (WORD)(ULONG_PTR)name;
  if (name[0] != u'#' || !name[1]) return 0;
  uint32_t value = 0;
  for (LPCWSTR p = name + 1; *p; p++) {
    if (*p < u'0' || *p > u'9') return 0;
    value = value * 10 + (uint32_t)(*p - u'0');
    if (value > 0xFFFF) return 0;
  }
  return (WORD)value;
}

// The row of a resource handle within the module's table, or -1.
int64_t RowIndexOf(const uint8_t *bytes, uint32_t size, HRSRC info) {
  if (!bytes || !info) return -1;
  uintptr_t at = (uintptr_t)info, base = (uintptr_t)bytes;
  uint32_t count = CountOf(bytes);
  if (at < base + ZRB_HEADER_SIZE || (at - base - ZRB_HEADER_SIZE) % ZRB_ROW_SIZE) return -1;
  uint64_t index = (at - base - ZRB_HEADER_SIZE) / ZRB_ROW_SIZE;
  return index < count && at - base < size ? (int64_t)index : -1;
}

uint32_t Find(HMODULE module, LPCWSTR name, LPCWSTR type, HRSRC &out) {
  out = nullptr;
  const uint8_t *bytes = nullptr;
  uint32_t size = 0;
  if (uint32_t e = ModuleResourceBytes(module, bytes, size)) return e;
  if (!bytes) return ERROR_RESOURCE_DATA_NOT_FOUND;
  WORD typeId = IdOf(type), id = IdOf(name);
  // The rows are in the order of their keys (the bundle was checked so when it was loaded): the
  // first row of the type, then the rows of the resource, one per language, are looked up.
  const uint32_t count = CountOf(bytes);
  auto firstAtLeast = [&](uint64_t key) {
    uint32_t lo = 0, hi = count;
    while (lo < hi) {
      const uint32_t mid = lo + (hi - lo) / 2;
      if (KeyOf(RowAt(bytes, mid)) < key) lo = mid + 1;
      else hi = mid;
    }
    return lo;
  };
  const uint32_t ofType = firstAtLeast((uint64_t)typeId << 32);
  const bool typeSeen = ofType < count && RowAt(bytes, ofType).type == typeId;
  // The resource's rows, one per language in ascending order: [first, end).
  const uint32_t first = typeSeen ? firstAtLeast((uint64_t)typeId << 32 | (uint64_t)id << 16) : count;
  uint32_t end = first;
  while (end < count && RowAt(bytes, end).type == typeId && RowAt(bytes, end).id == id) end++;
  if (first == end) return typeSeen ? ERROR_RESOURCE_NAME_NOT_FOUND : ERROR_RESOURCE_TYPE_NOT_FOUND;
  // The neutral language sorts first. The user's language is asked only when it decides: when
  // there is no neutral row and more than one language.
  uint32_t pick = first;
  if (RowAt(bytes, first).language != 0 && end - first > 1) {
    const LANGID userLanguage = GetUserDefaultLangID();
    for (uint32_t i = first; i < end; i++)
      if (RowAt(bytes, i).language == userLanguage) pick = i;
  }
  out = (HRSRC)(bytes + ZRB_HEADER_SIZE + (size_t)pick * ZRB_ROW_SIZE);
  return 0;
}

// The row of a resource handle of `module`; ERROR_INVALID_HANDLE when it is not one of its rows.
uint32_t RowOf(HMODULE module, HRSRC info, const uint8_t *&bytes, ZRB_ROW &row) {
  uint32_t size = 0;
  if (uint32_t e = ModuleResourceBytes(module, bytes, size)) return e;
  int64_t index = RowIndexOf(bytes, size, info);
  if (index < 0) return ERROR_INVALID_HANDLE;
  row = RowAt(bytes, (uint32_t)index);
  return 0;
}

}  // namespace

bool ResourceBundleIsSound(const uint8_t *bytes, size_t size) {
  if (!bytes || size < ZRB_HEADER_SIZE || size > ZRB_MAX_SIZE) return false;
  ZRB_HEADER header;
  memcpy(&header, bytes, sizeof header);
  if (memcmp(header.magic, ZRB_MAGIC, 4) != 0 || header.version != ZRB_VERSION || header.rowSize != ZRB_ROW_SIZE)
    return false;
  if (header.size != size) return false;
  uint64_t tableEnd = ZRB_HEADER_SIZE + (uint64_t)header.count * ZRB_ROW_SIZE;
  if (tableEnd > size) return false;
  uint64_t previous = 0;
  for (uint32_t i = 0; i < header.count; i++) {
    ZRB_ROW row = RowAt(bytes, i);
    uint64_t key = KeyOf(row);
    if (row.type == 0 || row.id == 0 || row.reserved != 0) return false;
    if (i > 0 && key <= previous) return false;
    previous = key;
    if (row.offset % 4 != 0 || row.offset < tableEnd || (uint64_t)row.offset + row.size > size) return false;
    if (row.type == (WORD)(ULONG_PTR)RT_STRING && !StringBlockIsSound(bytes + row.offset, row.size)) return false;
    if (row.type == (WORD)(ULONG_PTR)RT_DIALOG && !DialogTemplateIsSound(bytes + row.offset, row.size)) return false;
  }
  return true;
}

}  // namespace plat

using namespace plat;

WINBASEAPI HRSRC WINAPI FindResourceW(HMODULE hModule, LPCWSTR lpName, LPCWSTR lpType) {
  HRSRC found = nullptr;
  if (uint32_t e = Find(hModule, lpName, lpType, found)) SetLastError(e);
  return found;
}

WINBASEAPI HGLOBAL WINAPI LoadResource(HMODULE hModule, HRSRC hResInfo) {
  const uint8_t *bytes = nullptr;
  ZRB_ROW row;
  if (uint32_t e = RowOf(hModule, hResInfo, bytes, row)) {
    SetLastError(e);
    return nullptr;
  }
  return (HGLOBAL)(bytes + row.offset);
}

WINBASEAPI LPVOID WINAPI LockResource(HGLOBAL hResData) { return hResData; }

WINBASEAPI DWORD WINAPI SizeofResource(HMODULE hModule, HRSRC hResInfo) {
  const uint8_t *bytes = nullptr;
  ZRB_ROW row;
  if (uint32_t e = RowOf(hModule, hResInfo, bytes, row)) {
    SetLastError(e);
    return 0;
  }
  return row.size;
}
