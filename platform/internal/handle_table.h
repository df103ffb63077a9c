// Values kept by handle in a vector sorted by handle: found by halving, with no node per entry,
// for tables whose entries come and go often (a window's context comes and goes with every
// paint). Handles given in increasing order are added at the end. Not locked: its owner's lock
// guards it.
#pragma once
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace plat {

// What a thread found last in a table whose removals are counted: while the count is the one it
// was found under, nothing has left the table since and the answer holds without the table's
// lock (the caller reads the count before its locked look-up, so a removal during it shows).
template <typename Key, typename Value>
struct LastFound {
  Key key{};
  uint64_t removals = 0;
  bool found = false;
  Value value{};
  const Value *Get(const Key &k, uint64_t now) const {
    return found && removals == now && key == k ? &value : nullptr;
  }
  void Set(const Key &k, uint64_t now, const Value &v) {
    key = k;
    removals = now;
    value = v;
    found = true;
  }
  void Forget() { *this = LastFound(); }
};

template <typename Value>
class HandleTable {
 public:
  Value *Find(uintptr_t h) {
    auto it = At(h);
    return it != rows_.end() ? &it->second : nullptr;
  }
  // Adds `value` for `h`, which the table does not hold yet.
  void Add(uintptr_t h, Value value) { rows_.emplace(Below(h), h, std::move(value)); }
  void Erase(uintptr_t h) {
    auto it = At(h);
    if (it != rows_.end()) rows_.erase(it);
  }

 private:
  using Row = std::pair<uintptr_t, Value>;
  typename std::vector<Row>::iterator Below(uintptr_t h) {
    return std::lower_bound(rows_.begin(), rows_.end(), h, [](const Row &r, uintptr_t k) { return r.first < k; });
  }
  typename std::vector<Row>::iterator At(uintptr_t h) {
    auto it = Below(h);
    return it != rows_.end() && it->first == h ? it : rows_.end();
  }
  std::vector<Row> rows_;
};

}  // namespace plat
