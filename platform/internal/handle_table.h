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
