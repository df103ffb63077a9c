// Little-endian building blocks of the hand-made job streams the job reader's tests feed it.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace zepttest {

using Bytes = std::vector<uint8_t>;

inline void Put16(Bytes &b, unsigned v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}
// The low 32 bits of `v` (a negative value as its two's complement).
inline void Put32(Bytes &b, int64_t v) {
  Put16(b, unsigned(v & 0xFFFF));
  Put16(b, unsigned(uint32_t(v) >> 16));
}
// Zeros up to a multiple of 4 bytes.
inline void Pad(Bytes &b) {
  while (b.size() % 4) b.push_back(0);
}
inline Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes b;
  for (const Bytes &p : parts) b.insert(b.end(), p.begin(), p.end());
  return b;
}

}  // namespace zepttest
