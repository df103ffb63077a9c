// Integrity of the compiled-in item table and its value maps.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/catalogue/context_template.h"
#include "core/catalogue/value_maps.h"

namespace test_item_catalogue {

namespace {

const ItemDescriptor *Rows() { return gItemTable.rows; }
size_t Count() { return (size_t)gItemTable.count; }

const ItemDescriptor *Find(WORD id) {
  for (size_t i = 0; i < Count(); i++)
    if (Rows()[i].id == id) return &Rows()[i];
  return nullptr;
}

TEST(ItemCatalogue, IdsAreDenseInTwoRanges) {
  ASSERT_EQ(Count(), 1989u);
  for (size_t i = 0; i < Count(); i++) {
    WORD expected = i < 1555 ? (WORD)(i + 1) : (WORD)(10001 + (i - 1555));
    ASSERT_EQ(Rows()[i].id, expected) << "row " << i;
  }
  EXPECT_EQ(gItemHighIdBase, 1555);
  EXPECT_EQ(ItemDescriptorsHighIdBase(Rows(), Count()), 1555);
}

TEST(ItemCatalogue, ItemsWithoutNameAreTheUnnamedRanges) {
  size_t unnamed = 0;
  for (size_t i = 0; i < Count(); i++) {
    WORD id = Rows()[i].id;
    bool expectUnnamed = (id >= 704 && id <= 914) || (id >= 1544 && id <= 1555);
    EXPECT_EQ(Rows()[i].name == nullptr, expectUnnamed) << "row " << i << " id " << id;
    if (!Rows()[i].name) unnamed++;
  }
  EXPECT_EQ(unnamed, 223u);
}

TEST(ItemCatalogue, NamesAreUniqueSettingsKeys) {
  std::set<std::u16string> names;
  for (size_t i = 0; i < Count(); i++) {
    if (!Rows()[i].name) continue;
    EXPECT_TRUE(names.insert(Rows()[i].name).second) << "row " << i;
  }
  // The name of item 233 is the one settings files carry.
  ASSERT_NE(Find(233), nullptr);
  EXPECT_EQ(std::u16string(Find(233)->name), u"zdmZEPTVer");
}

TEST(ItemCatalogue, AreaAgreesWithIdRange) {
  struct Range {
    WORD first, last;
    DWORD area;
  };
  const Range ranges[] = {
      {1, 722, ITEM_AREA_DEVMODE},        // 0
      {723, 1452, ITEM_AREA_SCRATCH},
      {1453, 1543, ITEM_AREA_PRINTER},
      {1544, 1555, ITEM_AREA_SCRATCH},
      {10001, 10434, ITEM_AREA_PRINTER},
  };
  size_t covered = 0;
  for (size_t r = 0; r < std::size(ranges); r++) {
    for (WORD id = ranges[r].first; id <= ranges[r].last; id++) {
      const ItemDescriptor *d = Find(id);
      ASSERT_NE(d, nullptr) << "range " << r << " id " << id;
      EXPECT_EQ(ItemTypeGetArea(d->type), ranges[r].area) << "range " << r << " id " << id;
      covered++;
    }
  }
  EXPECT_EQ(covered, Count());
}

TEST(ItemCatalogue, SizeMatchesKind) {
  struct KindWidth {
    DWORD kind, width;
  };
  const KindWidth widths[] = {
      {ITEM_KIND_I8, 1},  // 0
      {ITEM_KIND_I16, 2},
      {ITEM_KIND_I32, 4},
      {ITEM_KIND_U8, 1},
      {ITEM_KIND_U16, 2},
      {ITEM_KIND_U32, 4},  // 5
  };
  std::map<DWORD, size_t> perKind;
  for (size_t i = 0; i < Count(); i++) {
    DWORD type = Rows()[i].type;
    DWORD kind = ItemTypeGetKind(type), size = ItemTypeGetSize(type);
    EXPECT_EQ(type & 0x00ff0000u, 0u) << "row " << i;
    perKind[ItemTypeIsBit(type) ? (DWORD)ITEM_KIND_BIT0 : kind]++;
    if (ItemTypeIsBit(type)) {
      EXPECT_TRUE(size == 1 || size == 2 || size == 4) << "row " << i;
      EXPECT_LT(ItemTypeGetBit(type), size * 8) << "row " << i << ": bit outside its field";
    } else if (kind == ITEM_KIND_TEXT8_TABLE || kind == ITEM_KIND_TEXTW_TABLE) {
      EXPECT_GT(size, 0u) << "row " << i;
      if (kind == ITEM_KIND_TEXTW_TABLE) {
        EXPECT_EQ(size % 2, 0u) << "row " << i;
      }
    } else {
      auto w = std::find_if(std::begin(widths), std::end(widths),
                            [&](const KindWidth &k) { return k.kind == kind; });
      ASSERT_NE(w, std::end(widths)) << "row " << i << " kind " << kind;
      EXPECT_EQ(size, w->width) << "row " << i;
    }
  }
  // Rows per kind as the table holds them.
  const KindWidth counts[] = {
      {ITEM_KIND_I8, 35},  // 0
      {ITEM_KIND_I16, 63},
      {ITEM_KIND_I32, 1},
      {ITEM_KIND_U8, 150},
      {ITEM_KIND_U16, 153},
      {ITEM_KIND_U32, 136},  // 5
      {ITEM_KIND_TEXT8_TABLE, 76},
      {ITEM_KIND_TEXTW_TABLE, 2},
      {ITEM_KIND_BIT0, 1373},
  };
  for (size_t r = 0; r < std::size(counts); r++)
    EXPECT_EQ(perKind[counts[r].kind], counts[r].width) << "row " << r;
}

TEST(ItemCatalogue, AreasEndAtTheirSizes) {
  const DWORD sizes[4] = {0, DEVMODE_TOTAL_SIZE, DEVMODE_PRINTER_AREA_SIZE,
                          DEVMODE_SCRATCH_AREA_SIZE};
  DWORD end[4] = {};
  for (size_t i = 0; i < Count(); i++) {
    DWORD area = ItemTypeGetArea(Rows()[i].type);
    ASSERT_GE(area, 1u) << "row " << i;
    DWORD e = Rows()[i].offset + ItemTypeGetSize(Rows()[i].type);
    EXPECT_LE(e, sizes[area]) << "row " << i;
    end[area] = std::max(end[area], e);
  }
  EXPECT_EQ(end[1], 1236u);
  EXPECT_EQ(end[2], 5264u);
  EXPECT_EQ(end[3], 3576u);
}

struct Field {
  DWORD begin, end;
  WORD id;
};

std::vector<Field> Fields(DWORD area, bool bits) {
  std::vector<Field> out;
  for (size_t i = 0; i < Count(); i++) {
    const ItemDescriptor &d = Rows()[i];
    if (ItemTypeGetArea(d.type) != area || (bool)ItemTypeIsBit(d.type) != bits) continue;
    out.push_back({d.offset, d.offset + ItemTypeGetSize(d.type), d.id});
  }
  std::sort(out.begin(), out.end(), [](const Field &a, const Field &b) { return a.begin < b.begin; });
  return out;
}

TEST(ItemCatalogue, NonBitFieldsDoNotOverlap) {
  for (DWORD area = 1; area <= 3; area++) {
    std::vector<Field> f = Fields(area, false);
    for (size_t i = 1; i < f.size(); i++)
      EXPECT_LE(f[i - 1].end, f[i].begin) << "area " << area << ": items " << f[i - 1].id << " and "
                                          << f[i].id;
  }
}

TEST(ItemCatalogue, BitsOfOneFieldShareItsWidthAndDiffer) {
  std::map<std::pair<DWORD, DWORD>, DWORD> width;  // (area, offset) -> size
  std::set<std::tuple<DWORD, DWORD, DWORD>> bits;
  for (size_t i = 0; i < Count(); i++) {
    const ItemDescriptor &d = Rows()[i];
    if (!ItemTypeIsBit(d.type)) continue;
    auto key = std::make_pair(ItemTypeGetArea(d.type), d.offset);
    auto it = width.emplace(key, ItemTypeGetSize(d.type)).first;
    EXPECT_EQ(it->second, ItemTypeGetSize(d.type)) << "row " << i;
    EXPECT_TRUE(bits.emplace(key.first, key.second, ItemTypeGetBit(d.type)).second) << "row " << i;
  }
  // Bit fields never overlap one another.
  for (DWORD area = 1; area <= 3; area++) {
    DWORD lastEnd = 0, lastOffset = 0;
    for (auto &[key, size] : width) {
      if (key.first != area) continue;
      EXPECT_LE(lastEnd, key.second) << "area " << area << " offsets " << lastOffset << ", " << key.second;
      lastEnd = key.second + size;
      lastOffset = key.second;
    }
  }
}

TEST(ItemCatalogue, OnlyKnownBitFieldsShareBytesWithOtherItems) {
  // A bit field may lie on the byte of another item; both then read the same byte.
  struct Shared {
    DWORD area, offset;
    WORD byteItem;
  };
  const Shared shared[] = {
      {ITEM_AREA_SCRATCH, 1333, 939},  // 0
  };
  size_t found = 0;
  for (DWORD area = 1; area <= 3; area++) {
    std::vector<Field> plain = Fields(area, false), bitFields = Fields(area, true);
    for (const Field &b : bitFields)
      for (const Field &p : plain)
        if (b.begin < p.end && p.begin < b.end) {
          bool known = std::any_of(std::begin(shared), std::end(shared), [&](const Shared &s) {
            return s.area == area && s.offset == b.begin && s.byteItem == p.id;
          });
          EXPECT_TRUE(known) << "bit item " << b.id << " lies on item " << p.id;
          found++;
        }
  }
  EXPECT_GE(found, std::size(shared));
}

TEST(ItemCatalogue, RowValuesAreInRange) {
  const std::set<ULONGLONG> states = {0, 0x4, 0x10, 0x40, 0x44};
  for (size_t i = 0; i < Count(); i++) {
    const ItemDescriptor &d = Rows()[i];
    EXPECT_LE(d.storeMode, 2u) << "row " << i;
    EXPECT_TRUE(states.count(d.initialState)) << "row " << i;
    EXPECT_LE(d.special, 13u) << "row " << i;
    EXPECT_NE(d.special, 4u) << "row " << i;
    if (d.storeMode == ITEM_STORE_INI) {
      EXPECT_NE(d.key, nullptr) << "row " << i;
    }
  }
}

// Splits the pool into its lists: index of each list's first row.
std::vector<DWORD> PoolListStarts() {
  std::vector<DWORD> starts;
  DWORD start = 0;
  for (DWORD i = 0; i < VALUE_MAP_POOL_SIZE; i++)
    if (gValueMapPool[i].valueId == 0) {
      starts.push_back(start);
      start = i + 1;
    }
  return starts;
}

TEST(ValueMaps, SeventyTwoItemsWithOnlyNupAndDuplexLandscapeLists) {
  std::vector<DWORD> starts = PoolListStarts();
  std::set<DWORD> pointedTo;
  size_t withMap = 0;
  for (size_t i = 0; i < Count(); i++) {
    const ItemDescriptor &d = Rows()[i];
    if (!d.valueMap) continue;
    withMap++;
    ASSERT_GE(d.valueMap, gValueMapPool) << "row " << i;
    DWORD at = (DWORD)(d.valueMap - gValueMapPool);
    ASSERT_LT(at, VALUE_MAP_POOL_SIZE) << "row " << i;
    EXPECT_TRUE(std::binary_search(starts.begin(), starts.end(), at)) << "row " << i;
    pointedTo.insert(at);
  }
  EXPECT_EQ(withMap, 72u);
  // The lists nobody points to are the landscape lists right after the lists of 92 and 94.
  std::set<DWORD> second;
  for (WORD id : {92, 94}) {
    DWORD at = (DWORD)(Find(id)->valueMap - gValueMapPool);
    auto it = std::find(starts.begin(), starts.end(), at);
    ASSERT_NE(it + 1, starts.end()) << "item " << id;
    second.insert(*(it + 1));
  }
  for (DWORD s : starts)
    EXPECT_EQ(pointedTo.count(s) == 0, second.count(s) == 1) << "list at " << s;
  EXPECT_EQ(second.size(), 2u);
}

TEST(ValueMaps, QuotedMaps) {
  struct Pair {
    WORD item;
    DWORD value, valueId;
  };
  const Pair pairs[] = {
      {7, 1, 2026},                // 0
      {7, 2, 2027},
      {37, 0, 119},
      {37, 15, 134},
      {13, 1, 2},
      {13, 2, 5},                  // 5
      {13, 3, 3},
      {13, 4, 8},
      {13, 7, 1},
      {13, 5, ITEM_VALUE_NONE},
      {13, 299, ITEM_VALUE_NONE},  // 10
      {10012, 32, 602},
      {54, 300, 50077},
  };
  for (size_t r = 0; r < std::size(pairs); r++) {
    const ItemDescriptor *d = Find(pairs[r].item);
    ASSERT_TRUE(d && d->valueMap) << "row " << r;
    const ValueMapEntry *e = d->valueMap;
    while (e->valueId != 0 && e->value != pairs[r].value) e++;
    EXPECT_EQ(e->valueId, pairs[r].valueId) << "row " << r;
  }
}

TEST(ValueMaps, LandscapeListsFollowThePortraitLists) {
  struct Case {
    WORD item;
    DWORD value, portrait, landscape;
  };
  const Case cases[] = {
      {92, 33, 6249, 6292},  // 0
      {92, 32769, 6263, 6304},
      {94, 1, 6329, 6343},
      {94, 22, 6330, 6330},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const ValueMapEntry *e = Find(cases[r].item)->valueMap;
    DWORD found[2] = {};
    for (int list = 0; list < 2; list++, e++)
      for (; e->valueId != 0; e++)
        if (e->value == cases[r].value) found[list] = e->valueId;
    EXPECT_EQ(found[0], cases[r].portrait) << "row " << r;
    EXPECT_EQ(found[1], cases[r].landscape) << "row " << r;
  }
}

}  // namespace

}  // namespace test_item_catalogue
