// Drawing tests: a completed Pdev of the test printer with a device surface object for the
// hooks, the bytes its stream holds, a builder for expected records, and a way to leave the
// stream without room.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/gr64/pdev_test_support.h"

namespace drawtest {

// Little-endian byte builder for expected records.
struct Bytes {
  std::vector<BYTE> v;
  Bytes &b(std::initializer_list<int> list) {
    for (int x : list) v.push_back(BYTE(x));
    return *this;
  }
  Bytes &w(DWORD x) { return b({int(x & 0xFF), int(x >> 8 & 0xFF)}); }
  Bytes &d(DWORD x) { return b({int(x & 0xFF), int(x >> 8 & 0xFF), int(x >> 16 & 0xFF), int(x >> 24 & 0xFF)}); }
  Bytes &rect(const RECTL &r) { return d(DWORD(r.left)).d(DWORD(r.top)).d(DWORD(r.right)).d(DWORD(r.bottom)); }
  Bytes &zeros(size_t n) {
    v.insert(v.end(), n, 0);
    return *this;
  }
  Bytes &add(const Bytes &other) {
    v.insert(v.end(), other.v.begin(), other.v.end());
    return *this;
  }
};

// Records as the page language lays them out, for the expectations.
inline Bytes Short(int opcode, int value) { return Bytes().b({opcode, value, 0, 0}); }
inline Bytes SolidPattern() { return Bytes().b({0x40, 0, 0, 1, 0, 0, 0, 0}); }
// A colour record from 0x00RRGGBB colours; `second` only when opaque.
inline Bytes Colour(DWORD first, const DWORD *second, int extraFlags = 0) {
  Bytes c;
  const int length = second ? 12 : 8;
  c.b({0x30, length, 0x01 | (second ? 0x08 : 0) | extraFlags, 0});
  c.b({int(first >> 16 & 0xFF), int(first >> 8 & 0xFF), int(first & 0xFF)});
  if (second) c.b({int(*second >> 16 & 0xFF), int(*second >> 8 & 0xFF), int(*second & 0xFF)});
  return c.zeros(length - 4 - (second ? 6 : 3));
}
inline Bytes OpaqueBox(const RECTL &r) { return Bytes().b({0x10, 0, 1, 0}).d(40).rect(r).rect(r); }
inline Bytes ClipRect(const RECTL &r) { return Bytes().b({0x10, 0, 5, 0}).d(24).rect(r); }

inline std::string HexAround(const std::vector<BYTE> &got, const std::vector<BYTE> &want) {
  size_t i = 0;
  while (i < got.size() && i < want.size() && got[i] == want[i]) i++;
  std::string s = "lengths " + std::to_string(got.size()) + " / " + std::to_string(want.size()) +
                  ", first difference at " + std::to_string(i) + ":";
  char buf[16];
  for (size_t k = i >= 8 ? i - 8 : 0; k < i + 8 && k < got.size(); k++) {
    snprintf(buf, sizeof buf, " %02x/", got[k]);
    s += buf;
    if (k < want.size()) {
      snprintf(buf, sizeof buf, "%02x", want[k]);
      s += buf;
    } else {
      s += "-";
    }
  }
  return s;
}

// Every byte the stream holds, block after block.
inline std::vector<BYTE> Buffered(OutputStream *stream) {
  std::vector<BYTE> all;
  for (StreamBlock *block = stream->head; block; block = block->next) {
    BYTE *data = block == &stream->first.link ? stream->first.data : StreamBlockData(block);
    all.insert(all.end(), data, block->cursor);
  }
  return all;
}

// The stream's block allocator of a starved test: the real one while blocks are left.
inline int gBlocksLeft = 0;
inline void *(*gRealAlloc)(void *, SIZE_T) = nullptr;
inline void *CountedAlloc(void *pool, SIZE_T size) {
  if (gBlocksLeft <= 0 || !gRealAlloc) return nullptr;
  gBlocksLeft--;
  return gRealAlloc(pool, size);
}

class DrawTest : public pdevtest::PdevTest {
 protected:
  void TearDown() override {
    if (pdev) pdev->stream.pdev.poolAlloc = savedAlloc;
    pdevtest::PdevTest::TearDown();
  }
  // A completed Pdev drawing on a device surface, nothing in its stream.
  Pdev *Ready() {
    pdevtest::Enabled e = Enable();
    pdev = e.pdev;
    if (!pdev) return nullptr;
    Complete(pdev);
    pdev->settings.rasterOnly = 0;
    pdev->settings.drawNothing = 0;
    device = {};
    device.dhpdev = reinterpret_cast<DHPDEV>(pdev);
    device.iType = STYPE_DEVICE;
    device.iBitmapFormat = BMF_24BPP;
    device.sizlBitmap = {pdev->printableWidth, pdev->printableLength};
    savedAlloc = pdev->stream.pdev.poolAlloc;
    mark = 0;
    return pdev;
  }
  // The bytes written since the last call (or since Ready).
  std::vector<BYTE> Written() {
    std::vector<BYTE> all = Buffered(&pdev->stream);
    std::vector<BYTE> since(all.begin() + std::min(mark, all.size()), all.end());
    mark = all.size();
    return since;
  }
  // Leaves the stream room for records of up to `room` bytes (a multiple of 4) and no memory
  // for another block.
  void Starve(DWORD room) {
    StreamBlock *tail = pdev->stream.tail;
    const DWORD left = DWORD(tail->end - tail->cursor);
    if (left > room + 4) {
      BYTE *filler = StreamReserve(&pdev->stream, left - room - 4);
      if (filler) memset(filler, 0, left - room - 4);
    }
    AllowBlocks(0);
    Written();
  }
  // The stream may open `blocks` more blocks.
  void AllowBlocks(int blocks) {
    gRealAlloc = savedAlloc;
    gBlocksLeft = blocks;
    pdev->stream.pdev.poolAlloc = CountedAlloc;
  }
  void Feed() { pdev->stream.pdev.poolAlloc = savedAlloc; }

  Pdev *pdev = nullptr;
  SURFOBJ device = {};
  size_t mark = 0;
  void *(*savedAlloc)(void *, SIZE_T) = nullptr;
};

}  // namespace drawtest
