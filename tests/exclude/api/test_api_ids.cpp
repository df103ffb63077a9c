// The identifier tables of the settings API: the rows each version reaches, the identifiers
// left unsupported, the governing items, and the status support map of the capability export.
#include <gtest/gtest.h>

#include <cstring>

#include <windows.h>
#include "exclude/api/api_handles.h"
#include "exclude/api/api_ids.h"

namespace test_api_ids {

namespace {

// Checks which status and capability identifiers the settings API knows at a given version. Row
// lookups follow the version set at that moment, while the support answers come from maps built
// earlier, so a test sets a version, builds the maps and may then move to another version. The
// exported status map depends on both: the maps limit its bits, and the current version limits its
// bits and its size.
class ApiIdsTest : public ::testing::Test {
 protected:
  void TearDown() override { ApiResetVersions(); }
  // The support maps as an enable at `max` builds them, then the current version set.
  static void At(DWORD max, DWORD current) {
    // The build uses the version in force, so the maximum has to be set before it and the current
    // version after it.
    ApiSetVersion(max);
    ApiBuildSupportMaps();
    ApiSetVersion(current);
  }
};

TEST_F(ApiIdsTest, RowsByVersion) {
  struct Row {
    DWORD version, id;
    bool status, caps;  // whether a row is found
  };
  // The two tables end at different identifiers for one version: at 3, identifier 35 has a row in
  // both, but 36 only among the capabilities. Version 20 reaches 79 just as 16 does.
  static const Row kRows[] = {
      {0, 1, false, false},     {3, 35, true, true},     {3, 36, false, true},   {3, 257, false, false},
      {3, 56, false, true},     {3, 57, false, false},   {6, 264, true, true},   {6, 265, false, true},  //
      {6, 276, false, false},   {16, 79, true, true},    {16, 80, false, true},  {16, 269, true, true},
      {16, 270, false, true},   {16, 127, false, true},  {16, 128, false, false}, {16, 283, false, false},  //
      {20, 79, true, true},     {16, 0, false, false},   {16, 256, false, false}, {0, CAPS_ID_EXTRA, false, true},
      {16, 0xFFFFFFFF, false, false},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    ApiSetVersion(r.version);
    const StatusIdRecord *s = StatusIdFind(r.id);
    const CapsIdRecord *c = CapsIdFind(r.id);
    EXPECT_EQ(r.status, s != nullptr) << i;
    EXPECT_EQ(r.caps, c != nullptr) << i;
    if (s) { EXPECT_EQ(r.id, s->row->id) << i; }
    if (c) { EXPECT_EQ(r.id, c->row->id) << i; }
  }
}

TEST_F(ApiIdsTest, SupportAtTheHighestVersion) {
  At(16, 16);
  struct Row {
    DWORD kind, id;
    BOOL supported;
  };
  // Kind 1 asks about status identifiers, kind 0 about capabilities. Lying within the version's
  // range is not enough: 37 and 44 are below the last low status identifier, 79, yet unsupported.
  static const Row kRows[] = {
      {1, 1, TRUE},    {1, 36, TRUE},   {1, 37, FALSE},  {1, 44, FALSE},  {1, 263, FALSE},  //
      {1, 262, TRUE},  {1, 269, TRUE},  {1, 80, FALSE},  {1, 270, FALSE}, {1, 0, FALSE},    //
      {0, 58, FALSE},  {0, 59, FALSE},  {0, 68, FALSE},  {0, 273, FALSE}, {0, 127, TRUE},   //
      {0, 282, TRUE},  {0, 283, FALSE}, {0, CAPS_ID_EXTRA, TRUE}, {0, 513, FALSE}, {1, 0xFFFFFFFF, FALSE},
  };
  for (size_t i = 0; i < std::size(kRows); i++)
    EXPECT_EQ(kRows[i].supported, ApiIsIdSupported(kRows[i].kind, kRows[i].id)) << i;
  // Maps built at version 3 hold only that version's identifiers; the extra capability always.
  At(3, 3);
  EXPECT_TRUE(ApiIsIdSupported(1, 35));
  EXPECT_FALSE(ApiIsIdSupported(1, 36));
  EXPECT_TRUE(ApiIsIdSupported(0, 56));
  EXPECT_FALSE(ApiIsIdSupported(0, 57));
  At(0, 0);
  EXPECT_TRUE(ApiIsIdSupported(0, CAPS_ID_EXTRA));
}

TEST_F(ApiIdsTest, CountsAndGoverningItems) {
  ApiSetVersion(10);
  EXPECT_EQ(54u, StatusIdCount(0));
  // This equals the highest status identifier, so it is an upper bound and not a number of rows;
  // the identifiers have a gap below 257.
  EXPECT_EQ(269u, StatusIdCount(1));
  EXPECT_EQ(83u, CapsIdCount(0));
  EXPECT_EQ(282u, CapsIdCount(1));
  EXPECT_EQ(1u, CapsIdCount(2));
  struct Row {
    DWORD id, item, flags;
  };
  static const Row kRows[] = {{12, 65, 3}, {13, 64, 2}, {262, 176, 0}, {79, 543, 0}, {1, 0, 0}, {16, 0, 0}};
  for (size_t i = 0; i < std::size(kRows); i++) {
    // Starts as a non-null dummy, so the null expected for identifiers 1 and 16 must have been
    // written by the call.
    const StatusGoverningRow *row = reinterpret_cast<const StatusGoverningRow *>(1);
    EXPECT_EQ(kRows[i].item, StatusGetGoverningItem(kRows[i].id, &row)) << i;
    EXPECT_EQ(kRows[i].item != 0, row != nullptr) << i;
    if (row) { EXPECT_EQ(kRows[i].flags, row->flags) << i; }
  }
}

TEST_F(ApiIdsTest, StatusSupportMapBySize) {
  struct Row {
    DWORD max, current;
    LONG size;
    DWORD setId, clearId;  // one id whose bit is set, one whose bit is clear
  };
  // Up to version 5 the map takes 32 bytes, enough for 256 identifiers; from 6 it takes 64, as
  // identifiers such as 264 need byte 32.
  static const Row kRows[] = {
      {16, 3, 32, 35, 36},
      {16, 5, 32, 36, 37},
      {16, 6, 64, 264, 263},
      {16, 16, 64, 269, 80},
      {3, 16, 64, 35, 269},  // the maps of version 3 know nothing higher
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    At(r.max, r.current);
    // A null buffer asks for the size alone.
    EXPECT_EQ(r.size, CapsGetStatusSupportMap(nullptr)) << i;
    BYTE map[API_ID_MAP_BYTES + 4];
    // The filler makes a byte written past the reported size visible, and makes bits that should
    // be clear depend on a real write.
    memset(map, 0xCD, sizeof map);
    EXPECT_EQ(r.size, CapsGetStatusSupportMap(map)) << i;
    // Bits run from the highest down, starting at identifier 1. For 35 the index is 34, so byte 4
    // and mask 0x20.
    EXPECT_TRUE(map[(r.setId - 1) >> 3] & (0x80 >> ((r.setId - 1) & 7))) << i;
    EXPECT_FALSE(map[(r.clearId - 1) >> 3] & (0x80 >> ((r.clearId - 1) & 7))) << i;
    EXPECT_EQ(0xCD, map[r.size]) << i << ": written past the map";
  }
}

TEST_F(ApiIdsTest, CapabilityFrontEndWithoutHandle) {
  // With the maps built at 16, the -1 below comes from the handle and not from a low version.
  At(16, 16);
  BYTE map[API_ID_MAP_BYTES];
  static const DWORD kIds[] = {0, 1, 58, CAPS_ID_EXTRA, CAPS_ID_BUNDLE_MAKE};
  for (size_t i = 0; i < std::size(kIds); i++) {
    EXPECT_EQ(-1, ApiGetCaps(0, kIds[i], map)) << i;
    EXPECT_EQ(-1, ApiGetCaps(12345, kIds[i], map)) << i << ": a value never handed out";
  }
}

}  // namespace

}  // namespace test_api_ids
