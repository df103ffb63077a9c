// String tables: LoadStringW over the string-table resources of a module loaded as a data file.
//
// Strings are kept in blocks of 16, as on Windows: string id n lies in the RT_STRING resource
// n / 16 + 1, as the (n mod 16)th of the block's counted strings. Only the low 16 bits of the id
// count. Caveats: a missing string also empties a buffer of non-zero capacity (the caller need
// not rely on it); a null buffer or a negative capacity answers 0 with
// ERROR_INVALID_PARAMETER.
#include <cstdint>
#include <cstring>
#include <iterator>

#include "platform/internal/resources.h"
#include "windows.h"
#include "zeptsim/resource_bundle.h"

namespace {

// Where the string blocks found lately stand in their bundles' tables, per thread. A place is
// used only while the row there is the one the resource lookup takes whatever the user's
// language: the block's first row, and its only one or the language-neutral one. So a bundle
// loaded anew where an unloaded one was is never read through a place that is not its own.
struct KnownBlock {
  const uint8_t *bundle;
  uint32_t index;
  WORD block;
};
thread_local KnownBlock tKnown[64];

KnownBlock &KnownFor(const uint8_t *bundle, WORD block) {
  return tKnown[(block ^ ((uintptr_t)bundle >> 4)) % std::size(tKnown)];
}

// The row at `index` of the bundle's table when it is the one the lookup of string block
// `block` takes in any language; false otherwise.
bool SettledBlockAt(const uint8_t *bundle, uint32_t index, WORD block, ZRB_ROW &row) {
  ZRB_HEADER header;
  memcpy(&header, bundle, sizeof header);
  if (index >= header.count) return false;
  auto ofBlock = [&](uint32_t i, ZRB_ROW &r) {
    memcpy(&r, bundle + ZRB_HEADER_SIZE + (size_t)i * ZRB_ROW_SIZE, sizeof r);
    return r.type == (WORD)(ULONG_PTR)RT_STRING && r.id == block;
  };
  ZRB_ROW other;
  if (!ofBlock(index, row) || (index > 0 && ofBlock(index - 1, other))) return false;
  return row.language == 0 || index + 1 == header.count || !ofBlock(index + 1, other);
}

// The bytes of string block `block` of the module, by its remembered place or by the resource
// lookup (whose last error a failure leaves).
bool FindBlock(HINSTANCE module, WORD block, const BYTE *&data, DWORD &size) {
  const uint8_t *bundle = nullptr;
  uint32_t total = 0;
  const bool known = plat::ModuleResourceBytes(module, bundle, total) == 0 && bundle;
  ZRB_ROW row;
  if (known) {
    const KnownBlock &k = KnownFor(bundle, block);
    if (k.bundle == bundle && k.block == block && SettledBlockAt(bundle, k.index, block, row)) {
      data = bundle + row.offset;
      size = row.size;
      return true;
    }
  }
  HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(block), RT_STRING);
  if (!found) return false;
  data = (const BYTE *)LockResource(LoadResource(module, found));
  size = SizeofResource(module, found);
  if (!data) return false;
  if (known && (uintptr_t)found >= (uintptr_t)bundle + ZRB_HEADER_SIZE) {
    const uint32_t index = (uint32_t)(((uintptr_t)found - (uintptr_t)bundle - ZRB_HEADER_SIZE) / ZRB_ROW_SIZE);
    if (SettledBlockAt(bundle, index, block, row)) KnownFor(bundle, block) = {bundle, index, block};
  }
  return true;
}

// The characters and length of string `id` of the module, or false. The last error is that of
// the resource lookup.
bool FindString(HINSTANCE module, UINT id, LPCWSTR &text, int &length) {
  WORD number = (WORD)id;
  const BYTE *data = nullptr;
  DWORD size = 0;
  if (!FindBlock(module, (WORD)(number / ZRB_STRINGS_PER_BLOCK + 1), data, size)) return false;
  // The loader checked every block; the walk stays inside the resource all the same.
  DWORD at = 0;
  for (int i = 0;; i++) {
    if (at + 2 > size) return false;
    WORD count;
    memcpy(&count, data + at, 2);
    if (at + 2 + 2 * (DWORD)count > size) return false;
    if (i == number % ZRB_STRINGS_PER_BLOCK) {
      text = (LPCWSTR)(data + at + 2);
      length = count;
      return true;
    }
    at += 2 + 2 * (DWORD)count;
  }
}

}  // namespace

WINUSERAPI int WINAPI LoadStringW(HINSTANCE hInstance, UINT uID, LPWSTR lpBuffer, int cchBufferMax) {
  if (!lpBuffer || cchBufferMax < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  LPCWSTR text = nullptr;
  int length = 0;
  if (!FindString(hInstance, uID, text, length)) {
    if (cchBufferMax > 0) lpBuffer[0] = 0;
    return 0;
  }
  if (cchBufferMax == 0) {
    memcpy(lpBuffer, &text, sizeof text);  // the buffer receives the read-only pointer
    return length;
  }
  int n = length < cchBufferMax - 1 ? length : cchBufferMax - 1;
  memcpy(lpBuffer, text, (size_t)n * sizeof(WCHAR));
  lpBuffer[n] = 0;
  return n;
}
