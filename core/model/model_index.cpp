// Open-addressed hash indexes with linear probing, kept at most half full.
#include "core/model/model_index.h"

#include <string.h>

#include "core/system/memory.h"

namespace {

constexpr DWORD INDEX_FIRST_CAPACITY = 64;

// A 64-bit mix of a key (the finaliser of a well-known 64-bit hash), so that keys that differ
// only in their high bits spread over the table.
ULONGLONG KeyMix(ULONGLONG key) {
  key ^= key >> 33;
  key *= 0xff51afd7ed558ccdULL;
  key ^= key >> 33;
  key *= 0xc4ceb9fe1a85ec53ULL;
  key ^= key >> 33;
  return key;
}

// The slot of `key`: where it stands, or the empty slot where it would go.
DWORD KeySlot(const KeyIndex *index, ULONGLONG key) {
  DWORD mask = index->capacity - 1;
  DWORD slot = (DWORD)KeyMix(key) & mask;
  while (index->slots[slot].key && index->slots[slot].key != key) slot = (slot + 1) & mask;
  return slot;
}

BOOL KeyIndexGrow(KeyIndex *index, DWORD capacity) {
  KeyIndexSlot *slots = (KeyIndexSlot *)MemAllocZeroed((SIZE_T)capacity * sizeof(KeyIndexSlot));
  if (!slots) return FALSE;
  KeyIndex grown = {slots, capacity, index->count};
  for (DWORD i = 0; i < index->capacity; i++) {
    if (!index->slots[i].key) continue;
    slots[KeySlot(&grown, index->slots[i].key)] = index->slots[i];
  }
  MemFree(index->slots);
  *index = grown;
  return TRUE;
}

DWORD NameSlot(const NameIndex *index, ULONGLONG hash, LPCSTR name) {
  DWORD mask = index->capacity - 1;
  DWORD slot = (DWORD)hash & mask;
  while (index->slots[slot].hash &&
         (index->slots[slot].hash != hash || strcmp(index->slots[slot].name, name) != 0))
    slot = (slot + 1) & mask;
  return slot;
}

BOOL NameIndexGrow(NameIndex *index, DWORD capacity) {
  NameIndexSlot *slots = (NameIndexSlot *)MemAllocZeroed((SIZE_T)capacity * sizeof(NameIndexSlot));
  if (!slots) return FALSE;
  NameIndex grown = {slots, capacity, index->count};
  for (DWORD i = 0; i < index->capacity; i++) {
    if (!index->slots[i].hash) continue;
    // Names are unique in the index, so the first empty slot of the probe is the place.
    DWORD mask = capacity - 1;
    DWORD slot = (DWORD)index->slots[i].hash & mask;
    while (slots[slot].hash) slot = (slot + 1) & mask;
    slots[slot] = index->slots[i];
  }
  MemFree(index->slots);
  *index = grown;
  return TRUE;
}

}  // namespace

void *KeyIndexFind(const KeyIndex *index, ULONGLONG key) {
  if (!index->capacity || !key) return nullptr;
  DWORD slot = KeySlot(index, key);
  return index->slots[slot].key ? index->slots[slot].value : nullptr;
}

BOOL KeyIndexReserve(KeyIndex *index, DWORD more) {
  if (more > 0x40000000u - index->count) return FALSE;
  DWORD needed = index->count + more;
  DWORD capacity = index->capacity ? index->capacity : INDEX_FIRST_CAPACITY;
  while (needed > capacity / 2) capacity *= 2;
  return capacity == index->capacity || KeyIndexGrow(index, capacity);
}

BOOL KeyIndexAddFirst(KeyIndex *index, ULONGLONG key, void *value) {
  if (!key || !KeyIndexReserve(index, 1)) return FALSE;
  DWORD slot = KeySlot(index, key);
  if (index->slots[slot].key) return TRUE;
  index->slots[slot].key = key;
  index->slots[slot].value = value;
  index->count++;
  return TRUE;
}

BOOL KeyIndexSet(KeyIndex *index, ULONGLONG key, void *value) {
  if (!key || !KeyIndexReserve(index, 1)) return FALSE;
  DWORD slot = KeySlot(index, key);
  if (!index->slots[slot].key) {
    index->slots[slot].key = key;
    index->count++;
  }
  index->slots[slot].value = value;
  return TRUE;
}

KeyIndexSlot *KeyIndexPlace(KeyIndex *index, ULONGLONG key) {
  return &index->slots[KeySlot(index, key)];
}

void KeyIndexFill(KeyIndex *index, KeyIndexSlot *slot, ULONGLONG key, void *value) {
  if (!slot->key) index->count++;
  slot->key = key;
  slot->value = value;
}

void KeyIndexClear(KeyIndex *index) {
  if (index->capacity) memset(index->slots, 0, (SIZE_T)index->capacity * sizeof(KeyIndexSlot));
  index->count = 0;
}

void KeyIndexFree(KeyIndex *index) {
  MemFree(index->slots);
  *index = KeyIndex{};
}

ULONGLONG NameIndexHash(LPCSTR name) {
  // Eight bytes at a time, each step a multiply and a shift, then the finaliser of KeyMix: a
  // byte-at-a-time hash costs a dependent multiply per byte of names 20-40 bytes long.
  size_t length = strlen(name);
  const BYTE *at = (const BYTE *)name;
  ULONGLONG hash = 0x9e3779b97f4a7c15ULL ^ length;
  while (length) {
    ULONGLONG chunk = 0;
    size_t take = length < 8 ? length : 8;
    memcpy(&chunk, at, take);
    hash = (hash ^ chunk) * 0xff51afd7ed558ccdULL;
    hash ^= hash >> 29;
    at += take;
    length -= take;
  }
  hash = KeyMix(hash);
  return hash ? hash : 1;
}

const NameIndexSlot *NameIndexFind(const NameIndex *index, LPCSTR name) {
  if (!index->capacity || !name) return nullptr;
  DWORD slot = NameSlot(index, NameIndexHash(name), name);
  return index->slots[slot].hash ? &index->slots[slot] : nullptr;
}

BOOL NameIndexAddFirst(NameIndex *index, LPCSTR name, LONG number) {
  if (!name) return FALSE;
  if (index->count + 1 > index->capacity / 2) {
    DWORD capacity = index->capacity ? index->capacity * 2 : INDEX_FIRST_CAPACITY;
    if (index->count >= 0x20000000u || !NameIndexGrow(index, capacity)) return FALSE;
  }
  ULONGLONG hash = NameIndexHash(name);
  DWORD slot = NameSlot(index, hash, name);
  if (index->slots[slot].hash) return TRUE;
  index->slots[slot].hash = hash;
  index->slots[slot].name = name;
  index->slots[slot].number = number;
  index->count++;
  return TRUE;
}

void NameIndexFree(NameIndex *index) {
  MemFree(index->slots);
  *index = NameIndex{};
}
