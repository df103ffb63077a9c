// The capability bundle: every capability answer of a handle in one record, fetched through the
// capability export itself so that its support test, printer opening and last-error rules apply
// to each field. Records lie below 2 GB, so their 32-bit value is their address however the
// caller widens it; a process-wide registry under its own lock knows which values may be freed.
#include "exclude/api/caps_bundle.h"

#include <cstring>
#include <iterator>

#include "core/system/lazy_lock.h"
#include "core/catalogue/context_template.h"
#include "core/catalogue/tables.h"
#include "core/system/memory.h"
#include "exclude/api/api_handles.h"
#include "exclude/api/api_ids.h"

namespace {

// A group of capability identifiers fetched when its status identifier is supported; ids
// end at the first 0.
struct CapsBundleGroup {
  DWORD status;
  DWORD ids[7];
};

constexpr CapsBundleGroup kGroups[] = {
    {1, {1}},
    {2, {2, 3}},
    {3, {4, 5, 127}},
    {4, {6, 7}},
    {5, {8, 107}},
    {6, {9}},  // 5
    {7, {10, 11, 12, 13, 14, 124, 125}},
    {8, {15, 16}},
    {9, {17}},
    {10, {18}},
    {11, {19, 20, 21}},  // 10
    {12, {22}},
    {13, {23}},
    {14, {24, 105, 106}},
    {15, {25, 26, 27, 28, 29, 103, 104}},
    {16, {30}},  // 15
    {17, {31, 32, 33}},
    {18, {34, 35, 36, 37, 38}},
    {19, {39}},
    {20, {40}},
    {21, {41}},  // 20
    {22, {42}},
    {23, {43}},
    {24, {44}},
    {25, {45}},
    {26, {46}},  // 25
    {27, {47}},
    {28, {48, 101, 102}},
    {29, {49}},
    {30, {50}},
    {31, {51}},  // 30
    {32, {52}},
    {33, {53}},
    {34, {54}},
    {35, {55}},
    {13, {56}},  // 35
    {36, {57}},
    // From API version 6 on.
    {20, {66}},
    {21, {67}},
    {38, {60}},
    {257, {257}},  // 40
    {39, {61}},
    {40, {62, 258, 259}},
    {41, {63, 260, 261}},
    {42, {64, 262, 263}},
    {43, {65, 264, 265}},  // 45
    {258, {270}},
    {259, {266, 267}},
    {260, {268, 269}},
    {261, {271, 272}},
    {45, {69}},  // 50
    {263, {273}},
    {264, {274, 275}},
    {46, {70}},
    {47, {71}},
    {48, {72}},  // 55
    {49, {73}},
    {50, {74}},
    {51, {75}},
    {19, {76}},
    {16, {77, 78}},  // 60
    {47, {79}},
    {52, {80}},
    {53, {81}},
    {54, {82}},
    {55, {84}},  // 65
    {56, {85, 86}},
    {57, {87}},
    {58, {88}},
    {59, {89, 90, 91}},
    {60, {92}},  // 70
    {61, {93}},
    {62, {94}},
    {63, {95}},
    {64, {96}},
    {65, {97}},  // 75
    {66, {98}},
    {67, {99, 100}},
    {68, {108, 109}},
    {69, {110}},
    {70, {111}},  // 80
    {71, {112, 113, 114, 115, 116}},
    {72, {117}},
    {73, {118}},
    {74, {119}},
    {75, {120}},  // 85
    {76, {121}},
    {77, {122}},
    {78, {123}},
    {10, {83}},
    {265, {276}},  // 90
    {266, {277}},
    {267, {278, 279}},
    {268, {280}},
    {269, {281, 282}},
    {79, {126}},  // 95
};
constexpr size_t kFirstGroupOfVersion6 = 37;
constexpr DWORD kVersionWide = 6;

// Identifiers fetched only from an API version on.
struct VersionGate {
  DWORD first, last, version;
};
constexpr VersionGate kVersionGates[] = {{124, 125, 16}, {127, 127, 16}, {101, 107, 14}};

// Identifiers fetched only when another answered non-zero; `needEntries`: each must then give a
// list of at least one entry.
struct AnswerGate {
  DWORD gate;
  DWORD first, last;
  bool needEntries;
};
constexpr AnswerGate kAnswerGates[] = {{31, 32, 33, true}, {34, 35, 38, false}, {112, 113, 116, false}};

// Value lists that answer -1 when they have no entry (the enabled print methods, emulations,
// print areas, resolutions, print and balance macros, toner-save values): an empty list, whose
// field stays 0. Id 45 always answers so under driver type 1. Any other negative count fails.
constexpr DWORD kEmptyAnswersMinusOne[] = {18, 45, 47, 54, 266, 268, 275};

bool AnswersMinusOneWhenEmpty(DWORD id) {
  for (DWORD empty : kEmptyAnswersMinusOne)
    if (empty == id) return true;
  return false;
}

template <size_t N>
constexpr bool EveryFieldInOneGroup(const CapsBundleGroup (&groups)[N]) {
  for (const CapsBundleField &f : kCapsBundleFields) {
    int seen = 0;
    for (const CapsBundleGroup &g : groups)
      for (DWORD id : g.ids)
        if (id == f.id) seen++;
    if (seen != 1) return false;
  }
  for (const CapsBundleGroup &g : groups)
    for (DWORD id : g.ids) {
      if (!id) break;
      bool found = false;
      for (const CapsBundleField &f : kCapsBundleFields) found = found || f.id == id;
      if (!found) return false;
    }
  return true;
}
constexpr bool FieldsFollowTheRecord() {
  size_t lists = 0;
  DWORD end = sizeof(BYTE *);
  for (const CapsBundleField &f : kCapsBundleFields) {
    if (f.offset < end) return false;
    bool list = f.kind >= CAPS_FIELD_VALUES;
    DWORD size = f.kind == CAPS_FIELD_PAIR32 ? 8 : 4;
    end = f.offset + size;
    if (list) {
      lists++;
      if (f.pointerOffset % 8 || f.pointerOffset < end || f.pointerOffset > end + 4 || !f.entrySize) return false;
      end = f.pointerOffset + 8;
    }
  }
  return end == sizeof(CapsBundle) && lists == CAPS_BUNDLE_LISTS;
}
static_assert(FieldsFollowTheRecord(), "fields in record order, pointers aligned, 50 lists");
static_assert(EveryFieldInOneGroup(kGroups), "every field is fetched by exactly one group");
static_assert(kGroups[kFirstGroupOfVersion6].status == 20 && kGroups[kFirstGroupOfVersion6].ids[0] == 66 &&
                  kGroups[kFirstGroupOfVersion6 - 1].ids[0] == 57,
              "the groups of version 6 follow the group of id 57");

// ---- records below 2 GB and their registry ----

constexpr UINT_PTR kLowFirst = 0x10000000;  // where the search for room begins
constexpr UINT_PTR kLowEnd = 0x7FFF0000;    // records end below 2 GB
constexpr UINT_PTR kLowStep = 0x10000;      // the allocation unit

struct RegistryNode {
  CapsBundle *record;
  RegistryNode *next;
};

LazyLock gRegistryLock = LAZY_LOCK_INIT;
RegistryNode *gRegistry = nullptr;
UINT_PTR gNextLow = kLowFirst;  // where the last search found room; under the lock

class RegistryLock : LazyLockScope {
 public:
  RegistryLock() : LazyLockScope(gRegistryLock) {}
};

// A zero-filled record in the lowest 2 GB: the first free unit from where the last search
// found room, wrapping once; null when there is none or memory is short.
CapsBundle *RecordAlloc() {
  RegistryLock lock;
  const UINT_PTR start = gNextLow;
  for (UINT_PTR at = start;;) {
    void *p = VirtualAlloc((void *)at, sizeof(CapsBundle), MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    if (p) {
      gNextLow = at + kLowStep < kLowEnd ? at + kLowStep : kLowFirst;
      return (CapsBundle *)p;
    }
    if (GetLastError() != ERROR_INVALID_ADDRESS) return nullptr;
    at += kLowStep;
    if (at + sizeof(CapsBundle) > kLowEnd) at = kLowFirst;
    if (at == start) return nullptr;
  }
}

void RecordFree(CapsBundle *record) { VirtualFree(record, 0, MEM_RELEASE); }

// The list blocks and the bitmap copy, then the record.
void FreeAll(CapsBundle *record) {
  BYTE *base = (BYTE *)record;
  MemFree(record->supportMap);
  for (const CapsBundleField &f : kCapsBundleFields) {
    if (f.kind < CAPS_FIELD_VALUES) continue;
    void *block = nullptr;
    memcpy(&block, base + f.pointerOffset, sizeof block);
    MemFree(block);
  }
  RecordFree(record);
}

BOOL Register(CapsBundle *record) {
  RegistryNode *node = (RegistryNode *)MemAllocZeroed(sizeof(RegistryNode));
  if (!node) return FALSE;
  RegistryLock lock;
  *node = {record, gRegistry};
  gRegistry = node;
  return TRUE;
}

// Takes the record out of the registry; FALSE when it is not there.
BOOL Unregister(const void *record) {
  RegistryNode *found = nullptr;
  {
    RegistryLock lock;
    for (RegistryNode **link = &gRegistry; *link; link = &(*link)->next)
      if ((*link)->record == record) {
        found = *link;
        *link = found->next;
        break;
      }
  }
  MemFree(found);
  return found != nullptr;
}

// ---- the build ----

bool BitSet(const BYTE *map, LONG size, DWORD id) {
  DWORD index = (id - 1) >> 3;
  return id >= 1 && index < (DWORD)size && (map[index] & (0x80 >> ((id - 1) & 7)));
}

bool VersionAllows(DWORD id, DWORD version) {
  for (const VersionGate &g : kVersionGates)
    if (id >= g.first && id <= g.last) return version >= g.version;
  return true;
}

class Builder {
 public:
  Builder(DWORD handle, CapsBundle *record) : handle_(handle), record_(record), base_((BYTE *)record) {}

  bool Run() {
    if (!FetchSupportMap()) return false;
    const DWORD version = ApiGetVersion();
    for (size_t g = 0; g < std::size(kGroups); g++) {
      if (g == kFirstGroupOfVersion6 && version < kVersionWide) break;
      if (!BitSet(record_->supportMap, mapSize_, kGroups[g].status)) continue;
      for (DWORD id : kGroups[g].ids) {
        if (!id) break;
        if (!VersionAllows(id, version)) continue;
        const AnswerGate *gate = GateOf(id);
        if (gate && AnswerOf(gate->gate) == 0) continue;
        if (!Fetch(*CapsBundleFindField(id), gate && gate->needEntries)) return false;
      }
    }
    return true;
  }

 private:
  bool FetchSupportMap() {
    LONG size = ApiGetCaps(handle_, 0, nullptr);
    if (size <= 0) return false;
    BYTE *map = (BYTE *)MemAllocZeroed((SIZE_T)size);
    if (!map) return false;
    if (ApiGetCaps(handle_, 0, map) < 1) {
      MemFree(map);
      return false;
    }
    record_->supportMap = map;
    mapSize_ = size;
    return true;
  }

  static const AnswerGate *GateOf(DWORD id) {
    for (const AnswerGate &g : kAnswerGates)
      if (id >= g.first && id <= g.last) return &g;
    return nullptr;
  }

  LONG AnswerOf(DWORD id) const {
    LONG value = 0;
    memcpy(&value, base_ + CapsBundleFindField(id)->offset, sizeof value);
    return value;
  }

  bool Fetch(const CapsBundleField &f, bool needEntries) {
    switch (f.kind) {
      case CAPS_FIELD_ANSWER: {
        LONG answer = ApiGetCaps(handle_, f.id, nullptr);
        memcpy(base_ + f.offset, &answer, sizeof answer);
        return true;
      }
      case CAPS_FIELD_PAIR16:
      case CAPS_FIELD_PAIR32: {
        BYTE pair[8] = {};
        LONG answer = ApiGetCaps(handle_, f.id, pair);
        if (answer != 0 && answer != -1) memcpy(base_ + f.offset, pair, f.kind == CAPS_FIELD_PAIR16 ? 4 : 8);
        return true;
      }
      default:
        return FetchList(f, needEntries);
    }
  }

  // A list: its count, then a block of that many entries filled by a second call. The block
  // holds what the count sized; an answer above it fails the build.
  bool FetchList(const CapsBundleField &f, bool needEntries) {
    LONG count = ApiGetCaps(handle_, f.id, nullptr);
    if (count < 0) return count == -1 && f.kind == CAPS_FIELD_VALUES && AnswersMinusOneWhenEmpty(f.id);
    if (count == 0) return !needEntries;
    void *block = MemAllocZeroed((SIZE_T)count * f.entrySize);
    if (!block) return false;
    LONG filled = ApiGetCaps(handle_, f.id, block);
    if (filled < 1 || filled > count) {
      MemFree(block);
      return false;
    }
    memcpy(base_ + f.offset, &filled, sizeof filled);
    memcpy(base_ + f.pointerOffset, &block, sizeof block);
    return true;
  }

  DWORD handle_;
  CapsBundle *record_;
  BYTE *base_;
  LONG mapSize_ = 0;
};

}  // namespace

const CapsBundleField *CapsBundleFindField(DWORD id) {
  for (const CapsBundleField &f : kCapsBundleFields)
    if (f.id == id) return &f;
  return nullptr;
}

LONG CapsBundleBuild(DWORD handle) {
  CapsBundle *record = RecordAlloc();
  if (!record) return 0;
  Builder builder(handle, record);
  if (!builder.Run() || !Register(record)) {
    FreeAll(record);
    ApiSetLastError(handle, API_ERROR_INTERNAL);
    return 0;
  }
  return (LONG)(DWORD)(UINT_PTR)record;
}

LONG CapsBundleFree(const void *record) {
  if (record && Unregister(record)) FreeAll((CapsBundle *)record);
  return 1;
}

BOOL CapsBundleIsRegistered(const void *record) {
  if (!record) return FALSE;
  RegistryLock lock;
  for (RegistryNode *n = gRegistry; n; n = n->next)
    if (n->record == record) return TRUE;
  return FALSE;
}

void CapsBundleProcessDetach(void) {
  // The records belong to the program; only the registry's own entries and lock go.
  while (RegistryNode *node = gRegistry) {
    gRegistry = node->next;
    MemFree(node);
  }
  LazyLockRelease(&gRegistryLock);
}
