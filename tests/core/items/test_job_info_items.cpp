// The job-information categories: their items against the item catalogue, and the clearing of
// the items selected by a mask, on the context and on a devmode that leaves.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/catalogue/item_lookup.h"
#include "core/catalogue/item_types.h"
#include "core/items/item_values.h"
#include "core/items/job_info_items.h"
#include "tests/core/item_test_context.h"
#include "tests/support/machine_fixture.h"

namespace test_job_info_items {

namespace {

using itemtest::MakeTestContext;

class JobInfoItems : public zepttest::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    tc = MakeTestContext(false);
    c = &tc->context;
  }
  // Fills every field of the table's items (and of the sources of the sent-only categories)
  // with a non-zero pattern; the telephone line holds 5.
  void Fill() {
    for (const JobInfoCategoryRow &row : kJobInfoCategories) {
      if (!row.item) continue;
      const ItemRow *item = ItemFindById(c, row.item);
      memset(ItemGetAddress(c, item), '7', ItemTypeGetSize(item->type));
    }
    ItemSetValueById(c, 232, 5);
  }
  bool Cleared(const BYTE *buffer, DWORD length, WORD id) const {
    const ItemRow *item = ItemFindById(c, id);
    const BYTE *field = ItemGetBufferAddress(const_cast<BYTE *>(buffer), length, item);
    for (DWORD i = 0; i < ItemTypeGetSize(item->type); i++)
      if (field[i] != 0) return false;
    return true;
  }

  std::unique_ptr<itemtest::TestContext> tc;
  DriverContext *c = nullptr;
};

// Each item the library reads back is an 8-bit text or a byte number of the catalogue, and the
// exchange buffer of a text is twice the item's width.
TEST_F(JobInfoItems, ItemsMatchTheCatalogue) {
  for (size_t r = 0; r < JOB_INFO_CATEGORY_COUNT; r++) {
    const JobInfoCategoryRow &row = kJobInfoCategories[r];
    EXPECT_EQ(JobInfoFindCategory(row.category), &row) << "row " << r;
    if (row.kind == JOB_INFO_SENT_ONLY) continue;
    const ItemRow *item = ItemFindById(c, row.item);
    ASSERT_NE(item, nullptr) << "row " << r;
    DWORD kind = ItemTypeGetKind(item->type);
    if (row.kind == JOB_INFO_TEXT) {
      EXPECT_TRUE(kind == ITEM_KIND_TEXT8 || kind == ITEM_KIND_TEXT8_TABLE) << "row " << r << " kind " << kind;
      EXPECT_EQ(row.bufferBytes, 2 * ItemTypeGetSize(item->type)) << "row " << r;
    } else {
      EXPECT_EQ(ItemTypeGetSize(item->type), 1u) << "row " << r;
    }
  }
  EXPECT_EQ(JobInfoFindCategory(12), nullptr);
  EXPECT_EQ(JobInfoFindCategory(0), nullptr);
}

// Masks select categories by their table row; only categories with a stored item are cleared,
// the texts empty and the telephone line 0. The devmode form clears the same fields of a whole
// buffer, and of a devmode cut to its exchanged 1236 bytes the fields inside them.
TEST_F(JobInfoItems, ClearByMask) {
  const WORD kItems[] = {203, 204, 207, 202, 206, 231, 232, 208, 1112, 1113, 1114, 1250, 169};
  const DWORD kCategoryBit[] = {0x1, 0x2, 0x4, 0x8, 0x10, 0x20, 0x40, 0x80, 0x800, 0x1000, 0x2000, 0, 0};
  static_assert(std::size(kItems) == std::size(kCategoryBit));
  const DWORD masks[] = {0, JOB_INFO_MASK_ALL, JOB_INFO_MASK_SECRETS, 0x40, 0x700, 0x20, 0xffffffff};
  for (size_t r = 0; r < std::size(masks); r++) {
    Fill();
    std::vector<BYTE> whole(c->devmode, c->devmode + DEVMODE_BUFFER_SIZE);
    std::vector<BYTE> exchanged(c->devmode, c->devmode + DEVMODE_TOTAL_SIZE);
    JobInfoClearItemsByMask(c, masks[r]);
    JobInfoClearDevmodeItemsByMask(c, whole.data(), (DWORD)whole.size(), masks[r]);
    JobInfoClearDevmodeItemsByMask(c, exchanged.data(), (DWORD)exchanged.size(), masks[r]);
    for (size_t i = 0; i < std::size(kItems); i++) {
      bool cleared = (masks[r] & kCategoryBit[i]) != 0;
      EXPECT_EQ(Cleared(c->devmode, DEVMODE_BUFFER_SIZE, kItems[i]), cleared) << "row " << r << " item " << kItems[i];
      EXPECT_EQ(Cleared(whole.data(), DEVMODE_BUFFER_SIZE, kItems[i]), cleared)
          << "row " << r << " item " << kItems[i] << " in a whole buffer";
    }
    EXPECT_EQ(0, memcmp(exchanged.data(), whole.data(), DEVMODE_TOTAL_SIZE)) << "row " << r;
    EXPECT_EQ(0, memcmp(whole.data(), c->devmode, DEVMODE_BUFFER_SIZE)) << "row " << r;
  }
}

// One category at a time: the answer, and which item changes.
TEST_F(JobInfoItems, ClearOneCategory) {
  struct Case {
    DWORD category;
    DWORD answer;
    WORD item;  // the item cleared; 0 none
  };
  const Case cases[] = {
      {1, 0, 203},   {2, 0, 204},   {3, 0, 207},   {4, 0, 202},   {5, 0, 206},  // 0
      {6, 0, 231},   {7, 0, 232},   {8, 0, 208},   {9, 0, 1112},  {10, 0, 1113},
      {11, 0, 1114},  // 10
      {256, JOB_INFO_NO_CATEGORY, 0},
      {257, JOB_INFO_NO_CATEGORY, 0},
      {258, JOB_INFO_NO_CATEGORY, 0},
      {0, JOB_INFO_NO_CATEGORY, 0},
      {12, JOB_INFO_NO_CATEGORY, 0},  // 15
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    Fill();
    std::vector<BYTE> before(c->devmode, c->devmode + DEVMODE_BUFFER_SIZE);
    EXPECT_EQ(JobInfoClearCategoryItem(c, cases[r].category), cases[r].answer) << "row " << r;
    if (cases[r].item) {
      EXPECT_TRUE(Cleared(c->devmode, DEVMODE_BUFFER_SIZE, cases[r].item)) << "row " << r;
      const ItemRow *item = ItemFindById(c, cases[r].item);
      BYTE *field = ItemGetAddress(c, item);
      memcpy(field, before.data() + (field - c->devmode), ItemTypeGetSize(item->type));
    }
    EXPECT_EQ(0, memcmp(before.data(), c->devmode, DEVMODE_BUFFER_SIZE)) << "row " << r << ": another field changed";
  }
  EXPECT_EQ(JobInfoClearCategoryItem(nullptr, 1), 0u);
  JobInfoClearItemsByMask(nullptr, JOB_INFO_MASK_ALL);
}

// A devmode shorter than a field's end leaves that field alone and writes nothing past its
// length (the buffer is allocated at exactly the length).
TEST_F(JobInfoItems, ClearWithinTheLength) {
  const ItemRow *telNo = ItemFindById(c, 231);
  const DWORD telNoAt = (DWORD)(ItemGetAddress(c, telNo) - c->devmode);
  struct Case {
    DWORD length;
    bool telNoCleared;
  };
  const Case cases[] = {
      {telNoAt + ItemTypeGetSize(telNo->type), true},
      {telNoAt + ItemTypeGetSize(telNo->type) - 1, false},
      {telNoAt, false},
      {DEVMODE_AREA_BASES_OFFSET, false},  // no area bases: nothing at all
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    Fill();
    std::vector<BYTE> copy(c->devmode, c->devmode + cases[r].length);
    JobInfoClearDevmodeItemsByMask(c, copy.data(), (DWORD)copy.size(), 0xffffffff);
    const BYTE *field = copy.data() + telNoAt;
    bool cleared = cases[r].length > telNoAt && field[0] == 0;
    EXPECT_EQ(cleared, cases[r].telNoCleared) << "row " << r;
  }
  JobInfoClearDevmodeItemsByMask(c, nullptr, DEVMODE_TOTAL_SIZE, JOB_INFO_MASK_ALL);
  JobInfoClearDevmodeItemsByMask(nullptr, c->devmode, DEVMODE_TOTAL_SIZE, JOB_INFO_MASK_ALL);
}

}  // namespace

}  // namespace test_job_info_items
