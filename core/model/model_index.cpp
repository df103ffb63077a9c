// Open-addressed hash indexes with linear probing. A key's home slot is taken from the high bits
// of its hash, scaled to the table, so that the slots keep the order of the hashes: growing a
// table moves the records in the order they stand, writing the new table front to back instead
// of at random.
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

// The 128-bit product of two words folded to 64 bits, so that every bit of each reaches the
// result.
ULONGLONG MulFold(ULONGLONG a, ULONGLONG b) {
  unsigned __int128 product = (unsigned __int128)a * b;
  return (ULONGLONG)product ^ (ULONGLONG)(product >> 64);
}

constexpr ULONGLONG NAME_SEED = 0x9e3779b97f4a7c15ULL;
constexpr ULONGLONG NAME_SECRET = 0xa0761d6478bd642fULL;

// The home slot of a key in the index.
DWORD KeyHome(const KeyIndex *index, ULONGLONG key) {
  return HomeSlot((DWORD)(KeyMix(key) >> 32), index->capacity);
}

// The slot of `key`: where it stands, or the empty slot where it would go.
DWORD KeySlot(const KeyIndex *index, ULONGLONG key) {
  DWORD mask = index->capacity - 1;
  DWORD slot = KeyHome(index, key);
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

// The 32 bits of a name's hash kept in its slot; never 0.
DWORD NameSlotHash(ULONGLONG hash) { return (DWORD)(hash >> 32) | 1; }

DWORD NameSlot(const NameIndex *index, const NameKey *key) {
  DWORD mask = index->capacity - 1;
  DWORD hash = NameSlotHash(key->hash);
  DWORD slot = HomeSlot(hash, index->capacity);
  while (index->slots[slot].hash &&
         (index->slots[slot].hash != hash || strcmp(index->slots[slot].name, key->name) != 0))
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
    DWORD slot = HomeSlot(index->slots[i].hash, capacity);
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

void KeyIndexPrefetch(const KeyIndex *index, ULONGLONG key) {
  if (index->capacity)
    __builtin_prefetch(&index->slots[KeyHome(index, key)], 1);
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

NameKey NameKeyOf(LPCSTR name, SIZE_T length) {
  // Sixteen bytes at a time, each step one 64 x 64 -> 128-bit multiply folded to 64 bits with
  // both words: names are 10-40 bytes long, so two or three multiplies in all, and a short chain
  // of them. The last bytes are read whole from the end (overlapping reads), not copied piecewise
  // into a zeroed word, whose read would wait for the partial writes.
  const BYTE *at = (const BYTE *)name;
  SIZE_T left = length;
  ULONGLONG seed = NAME_SEED ^ length;
  ULONGLONG a = 0;
  ULONGLONG b = 0;
  if (left > 16) {
    do {
      memcpy(&a, at, 8);
      memcpy(&b, at + 8, 8);
      seed = MulFold(a ^ NAME_SECRET, b ^ seed) ^ a ^ b;
      at += 16;
      left -= 16;
    } while (left > 16);
    memcpy(&a, at + left - 16, 8);
    memcpy(&b, at + left - 8, 8);
  } else if (left >= 8) {
    memcpy(&a, at, 8);
    memcpy(&b, at + left - 8, 8);
  } else if (left >= 4) {
    DWORD low;
    DWORD high;
    memcpy(&low, at, 4);
    memcpy(&high, at + left - 4, 4);
    a = low;
    b = high;
  } else if (left) {
    a = (ULONGLONG)at[0] << 16 | (ULONGLONG)at[left / 2] << 8 | at[left - 1];
  }
  // The words folded in again, so that no word that zeroes a factor loses the other's bytes.
  ULONGLONG hash = MulFold(NAME_SECRET ^ length, MulFold(a ^ NAME_SECRET, b ^ seed) ^ a ^ b);
  return NameKey{name, length, hash};
}

const NameIndexSlot *NameIndexFindKey(const NameIndex *index, const NameKey *key) {
  if (!index->capacity || !key->name) return nullptr;
  DWORD slot = NameSlot(index, key);
  return index->slots[slot].hash ? &index->slots[slot] : nullptr;
}

const NameIndexSlot *NameIndexFind(const NameIndex *index, LPCSTR name) {
  if (!index->capacity || !name) return nullptr;
  NameKey key = NameKeyOf(name, strlen(name));
  return NameIndexFindKey(index, &key);
}

BOOL NameIndexAddFirst(NameIndex *index, LPCSTR name, LONG number) {
  if (!name) return FALSE;
  // Kept at most three quarters full: a probe stays within a line or two of 16-byte slots.
  if (index->count + 1 > index->capacity / 4 * 3) {
    DWORD capacity = index->capacity ? index->capacity * 2 : INDEX_FIRST_CAPACITY;
    if (index->count >= 0x20000000u || !NameIndexGrow(index, capacity)) return FALSE;
  }
  NameKey key = NameKeyOf(name, strlen(name));
  DWORD slot = NameSlot(index, &key);
  if (index->slots[slot].hash) return TRUE;
  index->slots[slot].hash = NameSlotHash(key.hash);
  index->slots[slot].name = name;
  index->slots[slot].number = number;
  index->count++;
  return TRUE;
}

void NameIndexFree(NameIndex *index) {
  MemFree(index->slots);
  *index = NameIndex{};
}
