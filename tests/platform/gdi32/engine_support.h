// Bitmaps for the engine tests: made, locked and freed together, with pixel access that does
// not go through the engine.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include <windows.h>
#include <winddi.h>
#include "zeptsim/engine.h"

namespace engtest {

// A locked engine bitmap (top-down unless asked otherwise).
class Bitmap {
 public:
  Bitmap(LONG cx, LONG cy, ULONG format, bool topDown = true) {
    h_ = (HSURF)EngCreateBitmap(SIZEL{cx, cy}, 0, format, topDown ? BMF_TOPDOWN : 0, nullptr);
    so_ = h_ ? EngLockSurface(h_) : nullptr;
  }
  ~Bitmap() {
    if (so_) EngUnlockSurface(so_);
    if (h_) EngDeleteSurface(h_);
  }
  Bitmap(const Bitmap &) = delete;
  Bitmap &operator=(const Bitmap &) = delete;
  SURFOBJ *so() const { return so_; }
  HSURF handle() const { return h_; }
  int Bits() const {
    switch (so_->iBitmapFormat) {
      case BMF_1BPP: return 1;
      case BMF_4BPP: return 4;
      case BMF_8BPP: return 8;
      case BMF_16BPP: return 16;
      case BMF_24BPP: return 24;
      default: return 32;
    }
  }
  // Pixel value as stored (index, or blue | green << 8 | red << 16).
  ULONG Get(LONG x, LONG y) const {
    const uint8_t *row = (const uint8_t *)so_->pvScan0 + (ptrdiff_t)y * so_->lDelta;
    int bits = Bits();
    if (bits < 8) {
      size_t bit = (size_t)x * bits;
      return (row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
    }
    ULONG v = 0;
    for (int i = 0; i < bits / 8; ++i) v |= (ULONG)row[(size_t)x * (bits / 8) + i] << (8 * i);
    return v;
  }
  void Set(LONG x, LONG y, ULONG v) {
    uint8_t *row = (uint8_t *)so_->pvScan0 + (ptrdiff_t)y * so_->lDelta;
    int bits = Bits();
    if (bits < 8) {
      size_t bit = (size_t)x * bits;
      uint8_t mask = (uint8_t)(((1u << bits) - 1) << (8 - bits - bit % 8));
      row[bit / 8] = (uint8_t)((row[bit / 8] & ~mask) | ((v << (8 - bits - bit % 8)) & mask));
      return;
    }
    for (int i = 0; i < bits / 8; ++i) row[(size_t)x * (bits / 8) + i] = (uint8_t)(v >> (8 * i));
  }
  void Fill(ULONG v) {
    for (LONG y = 0; y < so_->sizlBitmap.cy; ++y)
      for (LONG x = 0; x < so_->sizlBitmap.cx; ++x) Set(x, y, v);
  }
  // Count of pixels equal to v.
  int Count(ULONG v) const {
    int n = 0;
    for (LONG y = 0; y < so_->sizlBitmap.cy; ++y)
      for (LONG x = 0; x < so_->sizlBitmap.cx; ++x) n += Get(x, y) == v;
    return n;
  }

 private:
  HSURF h_ = nullptr;
  SURFOBJ *so_ = nullptr;
};

// The same operation per bit as a lookup in the ROP3 truth table, written apart from the
// engine: bit (P << 2 | S << 1 | D) of the code gives the result bit.
inline ULONG RopByTable(ULONG rop, ULONG p, ULONG s, ULONG d, int bits) {
  ULONG out = 0;
  for (int b = 0; b < bits; ++b) {
    int idx = (int)((((p >> b) & 1) << 2) | (((s >> b) & 1) << 1) | ((d >> b) & 1));
    out |= ((rop >> idx) & 1) << b;
  }
  return out;
}

}  // namespace engtest
