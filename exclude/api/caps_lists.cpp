// The list and name routines of the capability getters. See caps_lists.h.
#include "exclude/api/caps_lists.h"

#include <climits>
#include <cstring>
#include <map>
#include <mutex>
#include <utility>

#include "core/catalogue/item_lookup.h"
#include "core/catalogue/tables.h"
#include "core/items/item_text.h"
#include "core/items/services.h"
#include "core/model/model_nodes.h"
#include "core/system/memory.h"
#include "core/system/thread_values.h"
#include "exclude/api/api_shared.h"
#include "exclude/api/node_queries.h"
#include "rules/available_values.h"

namespace {

constexpr WORD kItemOutputTray = 53;  // zdmOutputTrayID
constexpr INT kStringUnknown = 204;   // IDS_UNKNOWN
// At most one non-zero output tray besides the default lists the default alone.
constexpr LONG kTrayListMinimum = 2;

// The calling thread's fill bound, kept plus one so that a thread that set none is unbounded.
void SetFillCapacity(LONG entries) {
  ThreadValueSet(THREAD_VALUE_CAPS_FILL, entries == CAPS_FILL_UNBOUNDED ? 0 : (ULONG_PTR)entries + 1);
}

std::mutex gCountsLock;
std::map<std::pair<DWORD, DWORD>, LONG> gCounts;

// A zero-filled array of `count` elements (at least one), or null.
template <typename T>
T *AllocArray(LONG count) {
  if (count < 0 || (ULONGLONG)count > 0x10000000ull / sizeof(T)) return nullptr;
  return (T *)MemAllocZeroed(sizeof(T) * (SIZE_T)(count ? count : 1));
}

LONG Bounded(LONG count) { return count < CapsFillCapacity() ? count : CapsFillCapacity(); }

// Loads a resource string and converts it into the slot; FALSE when it does not fit.
BOOL LoadNameInto(DriverContext *context, INT stringId, BYTE *slot, DWORD slotBytes, DWORD loadChars) {
  WCHAR *text = AllocArray<WCHAR>((LONG)loadChars);
  if (!text) {
    memset(slot, 0, slotBytes);
    return FALSE;
  }
  ResLoadString(context, stringId, text, (INT)loadChars, TRUE);
  text[loadChars - 1] = 0;
  BOOL ok = CapsConvertName(text, slot, slotBytes);
  MemFree(text);
  return ok;
}

// The node of an item's option list when it is PickOne with options.
const UiNode *PickOneNode(DriverContext *context, WORD item, const CompiledModel **model, const UiOption **first,
                          LONG *count) {
  *model = context ? ModelOfContext(context) : nullptr;
  const UiNode *node = *model ? ModelGetEffectiveNode(item, context) : nullptr;
  if (!node || (node->type & ~UI_LINK_BITS) != UI_PICK_ONE) return nullptr;
  *first = ModelOptionAt(*model, node->payload, OPTION_KIND_LIST);
  *count = ListCount(*model, *first);
  return *first && *count > 0 ? node : nullptr;
}

// The number of entries of the item's full value and name lists; FALSE when the two do not
// match (one can be read and the other not, or their lengths differ). An item the model gives no
// list (neither can be read) has empty lists: none of its available values is known by name.
BOOL FullListCount(DriverContext *context, DWORD id, WORD item, DWORD slot, CapsValueListProc values,
                   CapsNameListProc names, LONG *full) {
  LONG c = CapsWidenValueList(context, id, nullptr, item, values);
  LONG d = CapsConvertNameList(context, id, nullptr, slot, item, names);
  if (c < 0 && d < 0) c = d = 0;
  if (c < 0 || c != d) return FALSE;
  *full = c;
  return TRUE;
}

}  // namespace

LONG CapsFillCapacity(void) {
  ULONG_PTR value = ThreadValueGet(THREAD_VALUE_CAPS_FILL);
  return value ? (LONG)(value - 1) : CAPS_FILL_UNBOUNDED;
}

CapsFillLimit::CapsFillLimit(LONG entries) : saved_(CapsFillCapacity()) { SetFillCapacity(entries < 0 ? 0 : entries); }
CapsFillLimit::~CapsFillLimit() { SetFillCapacity(saved_); }

void CapsRememberCount(DWORD handle, DWORD id, LONG count) {
  std::lock_guard<std::mutex> hold(gCountsLock);
  gCounts[{handle, id}] = count;
}

BOOL CapsGetRememberedCount(DWORD handle, DWORD id, LONG *count) {
  std::lock_guard<std::mutex> hold(gCountsLock);
  auto it = gCounts.find({handle, id});
  if (it == gCounts.end()) return FALSE;
  *count = it->second;
  return TRUE;
}

BOOL CapsConvertName(LPCWSTR text, BYTE *slot, DWORD slotBytes) {
  memset(slot, 0, slotBytes);
  if (!text || !slotBytes) return FALSE;
  int n = WideCharToMultiByte(CP_ACP, 0, text, -1, (LPSTR)slot, (int)slotBytes, nullptr, nullptr);
  if (n <= 0) {
    memset(slot, 0, slotBytes);
    return FALSE;
  }
  return TRUE;
}

WORD ValueNameStringTable(WORD valueId) {
  // The core's table of value strings is this table: a value it does not list maps to itself.
  WORD stringId = ItemValueStringId(valueId);
  return valueId && stringId != valueId ? stringId : 0;
}

LONG CapsListAvailableValues(DriverContext *context, DWORD, DWORD *output, WORD item) {
  LONG n = 0;
  LONG asked = ItemListAvailableValues(context, item, 0, nullptr, &n);
  if (item == kItemOutputTray) n++;
  if (asked != AVAILABLE_VALUES_MORE || n == 0) return 0;
  LONG *values = AllocArray<LONG>(n);
  if (item == kItemOutputTray) {
    LONG written = 0;
    if (output && Bounded(1) > 0) output[written++] = 0;
    if (!values) return output ? written : n;
    LONG got = 0;
    ItemListAvailableValues(context, item, n, values, &got);
    LONG nonZero = 0;
    for (LONG i = 0; i < got; i++)
      if (values[i] != 0) nonZero++;
    LONG answer = nonZero + 1;
    if (answer <= kTrayListMinimum) answer = 1;
    if (output && answer > 1)
      for (LONG i = 0; i < got && written < Bounded(answer); i++)
        if (values[i] != 0) output[written++] = (DWORD)values[i];
    MemFree(values);
    return output ? written : answer;
  }
  if (!values) return 0;
  LONG got = 0;
  LONG r = ItemListAvailableValues(context, item, n, values, &got);
  if (r != AVAILABLE_VALUES_COPIED) got = 0;
  LONG written = 0;
  if (output)
    for (; written < got && written < Bounded(got); written++) output[written] = (DWORD)values[written];
  MemFree(values);
  return output ? written : got;
}

LONG CapsWidenValueList(DriverContext *context, DWORD, DWORD *output, WORD item, CapsValueListProc values) {
  LONG n = values(context, nullptr, item);
  if (n <= 0 || !output) return n;
  WORD *wide = AllocArray<WORD>(n);
  if (!wide) return -1;
  LONG got = values(context, wide, item);
  LONG written = 0;
  if (got > 0)
    for (; written < got && written < n && written < Bounded(got); written++) output[written] = wide[written];
  MemFree(wide);
  return got < 0 ? -1 : written;
}

LONG CapsConvertNameList(DriverContext *context, DWORD, BYTE *output, DWORD slot, WORD item,
                         CapsNameListProc names) {
  LONG n = names(context, nullptr, slot, item);
  if (n <= 0 || !output) return n;
  WCHAR *wide = AllocArray<WCHAR>(n * (LONG)slot);
  if (!wide) return -1;
  LONG got = names(context, wide, slot, item);
  LONG written = 0;
  LONG answer = got < 0 ? -1 : 0;
  for (; written < got && written < n && written < Bounded(got); written++) {
    WCHAR *name = wide + (size_t)written * slot;
    name[slot - 1] = 0;
    if (!CapsConvertName(name, output + (size_t)written * slot, slot)) {
      answer = -1;
      break;
    }
  }
  MemFree(wide);
  return answer < 0 ? -1 : written;
}

LONG CapsListAvailableNames(DriverContext *context, DWORD id, BYTE *output, WORD item, DWORD slot,
                            CapsValueListProc values, CapsNameListProc names) {
  LONG count = CapsListAvailableValues(context, id, nullptr, item);
  if (count == 0) return -1;
  // The count answers as the fill will: both fail when the full lists do not match.
  LONG full = 0;
  {
    CapsFillLimit unbounded(CAPS_FILL_UNBOUNDED);
    if (!FullListCount(context, id, item, slot, values, names, &full)) return -1;
  }
  if (!output) return count;
  // The same lists without a bound: the bound applies to the caller's slots only.
  LONG limit = CapsFillCapacity();
  DWORD *available = AllocArray<DWORD>(count);
  DWORD *all = AllocArray<DWORD>(full);
  BYTE *allNames = AllocArray<BYTE>(full * (LONG)slot);
  LONG answer = -1;
  if (available && all && allNames) {
    {
      CapsFillLimit sized(count);
      count = CapsListAvailableValues(context, id, available, item);
    }
    CapsFillLimit unbounded(CAPS_FILL_UNBOUNDED);
    LONG c = full ? CapsWidenValueList(context, id, all, item, values) : 0;
    LONG d = full ? CapsConvertNameList(context, id, allNames, slot, item, names) : 0;
    if (c == full && d == full) {
      answer = 0;
      bool failed = false;
      for (LONG i = 0; i < count && i < limit; i++) {
        BYTE *out = output + (size_t)i * slot;
        LONG j = 0;
        while (j < full && all[j] != available[i]) j++;
        if (j < full) {
          memcpy(out, allNames + (size_t)j * slot, slot);
        } else if (!LoadNameInto(context, kStringUnknown, out, slot, CAPS_LOAD_CHARS)) {
          failed = true;
        }
        answer++;
      }
      if (failed) answer = -1;
    }
  }
  MemFree(available);
  MemFree(all);
  MemFree(allNames);
  return answer;
}

LONG CapsListOptionValues(DriverContext *context, WORD *output, WORD item) {
  const CompiledModel *model = nullptr;
  const UiOption *option = nullptr;
  LONG count = 0;
  const UiNode *node = PickOneNode(context, item, &model, &option, &count);
  if (!node) return -1;
  LONG n = 0;
  for (; option && n < count; option = ModelOptionAt(model, option->next, OPTION_KIND_LIST), n++) {
    const ValueSymbol *symbol = ValueSymbolFindByIndex(item, (WORD)option->valueId);
    if (!symbol || !symbol->flags) return -1;
    if (output) output[n] = (WORD)symbol->value;
  }
  return n;
}

LONG CapsListOptionNames(DriverContext *context, WCHAR *output, DWORD slotChars, WORD item) {
  const CompiledModel *model = nullptr;
  const UiOption *option = nullptr;
  LONG count = 0;
  if (!slotChars || !PickOneNode(context, item, &model, &option, &count)) return -1;
  LONG n = 0;
  for (; option && n < count; option = ModelOptionAt(model, option->next, OPTION_KIND_LIST), n++)
    if (output) {
      WCHAR *slot = output + (size_t)n * slotChars;
      memset(slot, 0, sizeof(WCHAR) * slotChars);
      ResLoadString(context, (WORD)option->valueId, slot, (INT)slotChars, TRUE);
      slot[slotChars - 1] = 0;
    }
  return n;
}

LONG CapsListEnabledNames(DriverContext *context, DWORD, BYTE *output, WORD item, DWORD slot, DWORD mode) {
  LONG count = ApiListEnabledChoices(context, nullptr, item);
  if (count == -1) return -1;
  if (!output) return count;
  if (mode != CAPS_NAMES_BY_TABLE && mode != CAPS_NAMES_BY_VALUE_ID) return -1;
  LONG *values = AllocArray<LONG>(count);
  if (!values) return -1;
  LONG got = ApiListEnabledChoices(context, values, item);
  // Enabled choices depend on the context's settings alone, so the two readings agree; a
  // second reading that differs is not trusted beyond the first's count.
  if (got > count) got = count;
  const ItemRow *row = ItemFindById(context, item);
  const ValueMapEntry *map = row && row->side ? row->side->valueMap : nullptr;
  bool failed = got < 0;
  LONG written = 0;
  for (; written < got && written < Bounded(got); written++) {
    BYTE *out = output + (size_t)written * slot;
    memset(out, 0, slot);
    for (const ValueMapEntry *e = map; e && e->valueId != 0; e++) {
      if (e->value != (DWORD)values[written]) continue;
      if (mode == CAPS_NAMES_BY_TABLE) {
        WORD stringId = ValueNameStringTable(e->valueId);
        if (stringId && !LoadNameInto(context, stringId, out, slot, slot)) failed = true;
        // Later rows of the same value may still name it: the last found wins.
      } else {
        if (!LoadNameInto(context, e->valueId, out, slot, slot)) failed = true;
        break;
      }
    }
  }
  MemFree(values);
  return failed ? -1 : written;
}
