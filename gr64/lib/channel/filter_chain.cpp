// The output filter chain.
#include "gr64/lib/channel/filter_chain.h"

#include <cstring>

#include "core/system/memory.h"

namespace {

LPSTR Copy(LPCSTR text) {
  SIZE_T n = strlen(text) + 1;
  auto *s = static_cast<LPSTR>(MemAllocZeroed(n));
  if (s) memcpy(s, text, n);
  return s;
}

}  // namespace

PluginIdList *FilterChainBuild(const PluginList *filters, LPCSTR libraryPath) {
  if (!filters || !libraryPath) return nullptr;
  DWORD paths = 0;
  // This condition must stay the same as the one in the copying loop below, or that loop would
  // write past the array.
  for (DWORD i = 0; i < filters->count; i++)
    if (filters->entries[i] && filters->entries[i]->InstallPath) paths++;
  auto *chain = static_cast<PluginIdList *>(MemAllocZeroed(sizeof(PluginIdList)));
  if (!chain) return nullptr;
  chain->strings = static_cast<LPSTR *>(MemAllocZeroed(SIZE_T(paths + 2) * sizeof(LPSTR)));
  if (!chain->strings) {
    PluginIdListFree(chain);
    return nullptr;
  }
  // Two filters with paths give a count of 4: their paths at 0 and 1, the library at 2, null at 3.
  chain->count = paths + 2;  // the last entry stays null
  DWORD next = 0;
  bool ok = true;
  for (DWORD i = 0; ok && i < filters->count; i++) {
    const PluginEntry *e = filters->entries[i];
    // The first failed copy ends the loop, and the whole chain is given up.
    if (e && e->InstallPath) ok = (chain->strings[next++] = Copy(e->InstallPath)) != nullptr;
  }
  if (ok) ok = (chain->strings[next] = Copy(libraryPath)) != nullptr;
  if (!ok) {
    // Slots not reached are still null from the zeroed allocation.
    PluginIdListFree(chain);
    return nullptr;
  }
  return chain;
}
