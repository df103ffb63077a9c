// Hash indexes of the compiler: a map of 64-bit keys to records and a map of names to numbers,
// both open-addressed and grown by doubling, so that a lookup costs the same however many
// records a model description has. Each keeps the first record added under a key, which gives
// the first-match rule of every lookup when records are added in the order of the text.
#pragma once
#include <string.h>
#include <windows.h>

// The home slot of a 32-bit hash in a table of `capacity` slots: the hash scaled to the table,
// so that slots keep the order of the hashes.
inline DWORD HomeSlot(DWORD hash, DWORD capacity) {
  return (DWORD)(((ULONGLONG)hash * capacity) >> 32);
}

// 64-bit keys; key 0 is never stored (callers tag their keys so that none is 0).
typedef struct KeyIndexSlot {
  ULONGLONG key;  // 0: empty
  void *value;
} KeyIndexSlot;

typedef struct KeyIndex {
  KeyIndexSlot *slots;  // a key beside its record, so that a lookup touches one line
  DWORD capacity;  // a power of two, or 0 before the first record
  DWORD count;
} KeyIndex;

// The record of `key`, or null.
void *KeyIndexFind(const KeyIndex *index, ULONGLONG key);
// Makes room for `more` further keys, so that adding them cannot fail. FALSE when memory is
// short.
BOOL KeyIndexReserve(KeyIndex *index, DWORD more);
// Adds `value` under `key` unless the key is there already (the first record stays). FALSE when
// memory is short (nothing is added).
BOOL KeyIndexAddFirst(KeyIndex *index, ULONGLONG key, void *value);
// Sets `value` under `key`, replacing a record that is there. FALSE when memory is short.
BOOL KeyIndexSet(KeyIndex *index, ULONGLONG key, void *value);
// The slot of `key` for a lookup and an insertion with one probe: where the key stands (its key
// set; its record may be replaced in place), or the empty slot where it would go (key 0), which
// `KeyIndexFill` fills. The index has room (a record, or KeyIndexReserve); to fill the slot the
// caller has reserved room for one more key. The slot holds until the index changes.
KeyIndexSlot *KeyIndexPlace(KeyIndex *index, ULONGLONG key);
void KeyIndexFill(KeyIndex *index, KeyIndexSlot *slot, ULONGLONG key, void *value);
// Starts fetching the home slot of `key` into the cache, for a lookup a while later: in a large
// index that slot is rarely at hand, and its fetch can overlap the work before the lookup.
void KeyIndexPrefetch(const KeyIndex *index, ULONGLONG key);
// Forgets every record and keeps the room.
void KeyIndexClear(KeyIndex *index);
void KeyIndexFree(KeyIndex *index);

// Names (8-bit, compared exactly) to numbers. The names are not copied: each must live as long
// as the index. A slot is 16 bytes, so that the indexes of large descriptions stay small.
typedef struct NameIndexSlot {
  DWORD hash;  // the high half of the name's hash; 0: empty
  LONG number;
  LPCSTR name;
} NameIndexSlot;

typedef struct NameIndex {
  NameIndexSlot *slots;
  DWORD capacity;  // a power of two, or 0 before the first name
  DWORD count;
} NameIndex;

// A name with its length and hash, made once and looked up in several indexes.
typedef struct NameKey {
  LPCSTR name;
  SIZE_T length;
  ULONGLONG hash;
} NameKey;

// The key of the `length` bytes at `name` (the name stands zero-terminated behind them).
NameKey NameKeyOf(LPCSTR name, SIZE_T length);
// Whether the `length` bytes at `a` and at `b` are the same; each must hold `length` bytes. Eight
// bytes at a time, the last ones read from the end, so that no byte past either is read.
inline BOOL BytesEqual(const void *a, const void *b, SIZE_T length) {
  const BYTE *x = (const BYTE *)a;
  const BYTE *y = (const BYTE *)b;
  if (length >= 8) {
    ULONGLONG u;
    ULONGLONG v;
    for (SIZE_T at = 0; at + 8 < length; at += 8) {
      memcpy(&u, x + at, 8);
      memcpy(&v, y + at, 8);
      if (u != v) return FALSE;
    }
    memcpy(&u, x + length - 8, 8);
    memcpy(&v, y + length - 8, 8);
    return u == v;
  }
  if (length >= 4) {
    DWORD u[2];
    DWORD v[2];
    memcpy(&u[0], x, 4);
    memcpy(&v[0], y, 4);
    memcpy(&u[1], x + length - 4, 4);
    memcpy(&v[1], y + length - 4, 4);
    return u[0] == v[0] && u[1] == v[1];
  }
  for (SIZE_T at = 0; at < length; at++)
    if (x[at] != y[at]) return FALSE;
  return TRUE;
}
// The slot of the key's name, or null.
const NameIndexSlot *NameIndexFindKey(const NameIndex *index, const NameKey *key);
// The slot of `name`, or null.
const NameIndexSlot *NameIndexFind(const NameIndex *index, LPCSTR name);
// Adds the name unless it is there (the first number stays). FALSE when memory is short.
BOOL NameIndexAddFirst(NameIndex *index, LPCSTR name, LONG number);
void NameIndexFree(NameIndex *index);
