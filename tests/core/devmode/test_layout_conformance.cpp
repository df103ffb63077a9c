// Every area-1 item written through the item setter lands exactly on its published bytes,
// little-endian, and nothing else in the devmode moves; the size constants.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "core/catalogue/item_lookup.h"
#include "core/devmode/devmode_layout.h"
#include "core/items/item_values.h"
#include "tests/core/devmode/layout_table.h"
#include "tests/core/item_test_context.h"

namespace test_layout_conformance {

namespace {

using namespace layouttest;

// A field of the devmode as devmode offset, size and type, for one item (one bit of a bit set).
struct Place {
  DWORD offset, size;
  FieldType type;
  DWORD bit;  // for BITS: the bit number inside the field
};

// Every area-1 item with its place, from the independent table.
std::vector<std::pair<WORD, Place>> AllPlaces() {
  std::vector<std::pair<WORD, Place>> places;
  auto add = [&](const Field *rows, size_t count, DWORD base) {
    for (size_t r = 0; r < count; r++)
      for (WORD id = rows[r].first; id <= rows[r].last; id++)
        places.push_back({id, {base + rows[r].offset, rows[r].size, rows[r].type, (DWORD)(id - rows[r].first)}});
  };
  add(kPublic, std::size(kPublic), 0);
  add(kPrivateHeader, std::size(kPrivateHeader), DEVMODE_PUBLIC_SIZE);
  add(kPrivateItems, std::size(kPrivateItems), DEVMODE_PUBLIC_SIZE);
  for (WORD id = kEnvironmentFirst; id <= kEnvironmentLast; id++)
    places.push_back({id, {DEVMODE_PUBLIC_SIZE + kEnvironmentOffset + (id - kEnvironmentFirst), 1, U8, 0}});
  return places;
}

// The distinctive value of a field of `size` bytes: each byte different and none zero.
ULONGLONG Distinctive(DWORD size) {
  ULONGLONG value = 0;
  for (DWORD i = 0; i < size; i++) value |= (ULONGLONG)(0xA1 + 0x13 * i) << (8 * i);
  return value;
}

// Hex of the bytes around the first difference.
std::string DumpAround(const BYTE *a, const BYTE *b, size_t length) {
  size_t at = 0;
  while (at < length && a[at] == b[at]) at++;
  char text[160];
  snprintf(text, sizeof text, "first difference at %zu:", at);
  std::string out = text;
  for (size_t i = at > 4 ? at - 4 : 0; i < at + 8 && i < length; i++) {
    snprintf(text, sizeof text, " %02x/%02x", a[i], b[i]);
    out += text;
  }
  return out;
}

TEST(DevmodeLayoutConformance, EachItemWritesExactlyItsBytes) {
  auto tc = itemtest::MakeTestContext();
  DriverContext *c = &tc->context;
  std::vector<BYTE> buffer(DEVMODE_BUFFER_SIZE), expected(DEVMODE_BUFFER_SIZE);
  c->devmode = buffer.data();
  auto places = AllPlaces();
  ASSERT_EQ(places.size(), 722u);
  for (size_t r = 0; r < places.size(); r++) {
    const WORD id = places[r].first;
    const Place &p = places[r].second;
    ItemRow *row = ItemFindById(c, id);
    ASSERT_NE(row, nullptr) << "row " << r << " item " << id;
    std::fill(buffer.begin(), buffer.end(), 0);
    std::fill(expected.begin(), expected.end(), 0);
    std::vector<BYTE> text(p.size);
    ULONGLONG value = 0;
    if (p.type == TEXT || p.type == WTEXT) {
      for (DWORD i = 0; i < p.size; i++) text[i] = (BYTE)(0x41 + i % 26);
      value = (ULONGLONG)(ULONG_PTR)text.data();
      memcpy(expected.data() + p.offset, text.data(), p.size);
    } else if (p.type == BITS) {
      value = 1;
      expected[p.offset + p.bit / 8] = (BYTE)(1u << (p.bit % 8));
    } else {
      value = Distinctive(p.size);
      for (DWORD i = 0; i < p.size; i++) expected[p.offset + i] = (BYTE)(value >> (8 * i));
    }
    ItemSetValue(c, row, value);
    EXPECT_EQ(buffer, expected) << "row " << r << " item " << id << ": " << DumpAround(buffer.data(), expected.data(), buffer.size());
    if (p.type != TEXT && p.type != WTEXT) {
      // The value reads back (the signed kinds as their sign-extended 32-bit pattern).
      ULONGLONG back = ItemGetValue(c, row);
      ULONGLONG want = value;
      if (p.type == I8) want = (DWORD)(LONG)(signed char)value;
      if (p.type == I16) want = (DWORD)(LONG)(SHORT)value;
      EXPECT_EQ(back, want) << "row " << r << " item " << id;
    }
  }
}

TEST(DevmodeLayoutConformance, HeaderAndReservedBytesHoldNoItem) {
  // Every area-1 item set to all ones: the header-only fields and the reserved holes stay 0.
  auto tc = itemtest::MakeTestContext();
  DriverContext *c = &tc->context;
  std::vector<BYTE> buffer(DEVMODE_BUFFER_SIZE, 0), ones(2 * 65, 0xff);
  c->devmode = buffer.data();
  for (auto &[id, place] : AllPlaces())
    ItemSetValueById(c, id, place.type == TEXT || place.type == WTEXT ? (ULONGLONG)(ULONG_PTR)ones.data() : ~0ull);
  auto zero = [&](const Range *ranges, size_t count, const char *what) {
    for (size_t r = 0; r < count; r++)
      for (DWORD i = 0; i < ranges[r].size; i++)
        EXPECT_EQ(buffer[DEVMODE_PUBLIC_SIZE + ranges[r].offset + i], 0) << what << " row " << r << " byte " << i;
  };
  zero(kPrivateHeaderOnly, std::size(kPrivateHeaderOnly), "header");
  zero(kPrivateReserved, std::size(kPrivateReserved), "reserved");
  // And the area-1 items cover every other byte of the 1236.
  size_t covered = 0;
  for (DWORD i = 0; i < DEVMODE_TOTAL_SIZE; i++) covered += buffer[i] != 0;
  size_t holes = 0;
  for (const Range &r : kPrivateHeaderOnly) holes += r.size;
  for (const Range &r : kPrivateReserved) holes += r.size;
  EXPECT_EQ(covered + holes, DEVMODE_TOTAL_SIZE);
  // Nothing beyond the exchanged part is touched.
  for (DWORD i = DEVMODE_TOTAL_SIZE; i < DEVMODE_BUFFER_SIZE; i++) ASSERT_EQ(buffer[i], 0) << "byte " << i;
}

TEST(DevmodeLayoutConformance, SizeConstants) {
  struct Case {
    DWORD (*get)(void);
    DWORD value;
  };
  const Case cases[] = {
      {DevmodeGetPublicSize, 220},  // 0
      {DevmodeGetPrivateSize, 1016},
      {DevmodeGetTotalSize, 1236},
      {DevmodeGetExtensionSize, 5264},
      {DevmodeGetBufferSize, 10076},
  };
  for (size_t r = 0; r < std::size(cases); r++) EXPECT_EQ(cases[r].get(), cases[r].value) << "row " << r;
}

}  // namespace

}  // namespace test_layout_conformance
