// The devmode's area-1 layout as the item table describes it, checked against the published
// layout of the public devmode and the private part, written out here on its own.
#include <gtest/gtest.h>

#include "core/catalogue/context_template.h"
#include "tests/core/devmode/layout_table.h"

namespace test_devmode_layout {

namespace {

using namespace layouttest;

const ItemDescriptor *Find(WORD id) {
  for (ULONGLONG i = 0; i < gItemTable.count; i++)
    if (gItemTable.rows[i].id == id) return &gItemTable.rows[i];
  return nullptr;
}

DWORD KindOf(FieldType t) {
  switch (t) {
    case U8: return ITEM_KIND_U8;
    case I8: return ITEM_KIND_I8;
    case I16: return ITEM_KIND_I16;
    case U16: return ITEM_KIND_U16;
    case U32: return ITEM_KIND_U32;
    case TEXT: return ITEM_KIND_TEXT8_TABLE;
    case WTEXT: return ITEM_KIND_TEXTW_TABLE;
    case BITS: break;
  }
  return 0;
}

// Checks every item of the rows against the item table; `base` turns a row offset into a
// devmode offset. Returns the number of items checked.
size_t CheckFields(const char *what, const Field *rows, size_t count, DWORD base) {
  size_t items = 0;
  for (size_t r = 0; r < count; r++) {
    const Field &f = rows[r];
    for (WORD id = f.first; id <= f.last; id++, items++) {
      const ItemDescriptor *d = Find(id);
      if (!d) {
        ADD_FAILURE() << what << " row " << r << ": item " << id << " missing";
        continue;
      }
      EXPECT_EQ(ItemTypeGetArea(d->type), (DWORD)ITEM_AREA_DEVMODE) << what << " row " << r << " item " << id;
      EXPECT_EQ(d->offset, base + f.offset) << what << " row " << r << " item " << id;
      EXPECT_EQ(ItemTypeGetSize(d->type), f.size) << what << " row " << r << " item " << id;
      DWORD kind = f.type == BITS ? ITEM_KIND_BIT0 + (id - f.first) : KindOf(f.type);
      EXPECT_EQ(ItemTypeGetKind(d->type), kind) << what << " row " << r << " item " << id;
    }
  }
  return items;
}

TEST(DevmodeLayout, PublicPart) {
  EXPECT_EQ(CheckFields("public", kPublic, std::size(kPublic), 0), 34u);
}

TEST(DevmodeLayout, PrivateHeaderItems) {
  EXPECT_EQ(CheckFields("header", kPrivateHeader, std::size(kPrivateHeader), DEVMODE_PUBLIC_SIZE), 8u);
}

TEST(DevmodeLayout, PrivateItems35To696) {
  EXPECT_EQ(CheckFields("private", kPrivateItems, std::size(kPrivateItems), DEVMODE_PUBLIC_SIZE), 662u);
}

TEST(DevmodeLayout, EnvironmentBytesInIdOrder) {
  // Items 705-722: one byte each from private offset 998 to the end of the private part.
  const Field env[] = {{998, 1, U8, 705, 705}};
  for (WORD k = 0; k < 18; k++) {
    Field f = env[0];
    f.offset += k, f.first += k, f.last += k;
    CheckFields("environment", &f, 1, DEVMODE_PUBLIC_SIZE);
  }
  EXPECT_EQ(Find(722)->offset + 1, DEVMODE_TOTAL_SIZE);
}

TEST(DevmodeLayout, HeaderBytesHoldNoItem) {
  // Tag, identity, size, version, area bases and the reserved bytes are no item's storage.
  const Field holes[] = {
      {0, 4, TEXT, 0, 0},      // 0 tag
      {129, 19, TEXT, 0, 0},   // identity, size, version, bases, reserved
      {968, 30, TEXT, 0, 0},   // reserved
  };
  for (ULONGLONG i = 0; i < gItemTable.count; i++) {
    const ItemDescriptor &d = gItemTable.rows[i];
    if (ItemTypeGetArea(d.type) != ITEM_AREA_DEVMODE) continue;
    DWORD begin = d.offset, end = d.offset + ItemTypeGetSize(d.type);
    for (size_t h = 0; h < std::size(holes); h++) {
      DWORD hb = DEVMODE_PUBLIC_SIZE + holes[h].offset, he = hb + holes[h].size;
      EXPECT_FALSE(begin < he && hb < end) << "hole " << h << " holds item " << d.id;
    }
  }
  EXPECT_EQ(DEVMODE_AREA_BASES_OFFSET, 361u);
}

}  // namespace

}  // namespace test_devmode_layout
