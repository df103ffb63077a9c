// A reset in the middle of a job with print-function take-over: the new devmode becomes the
// old job's, keeping its own page, orientation, colour and quality fields; devmodes of another
// colour, resolution or duplex choice, of another size or missing take nothing over.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/catalogue/item_lookup.h"
#include "gr64/lib/pdev/reset_takeover.h"
#include "tests/gr64/pdev_test_support.h"

namespace test_reset_takeover {

namespace {

struct Set {
  WORD item;
  ULONGLONG value;
};

class TakeOverTest : public pdevtest::PdevTest {
 protected:
  // The printer's default devmode with items changed.
  std::vector<BYTE> Devmode(const std::vector<Set> &items) {
    DriverContext *context = CtxOpen(printer, printer, 0, CTX_USAGE_RENDERER_REQUEST);
    std::vector<BYTE> devmode;
    if (!context) return devmode;
    std::vector<BYTE> saved(context->devmode, context->devmode + DEVMODE_BUFFER_SIZE);
    for (const Set &s : items) ItemSetValueById(context, s.item, s.value);
    devmode.assign(context->devmode, context->devmode + DEVMODE_TOTAL_SIZE);
    memcpy(context->devmode, saved.data(), saved.size());  // the cached context stays as it was
    CtxClose(context);
    return devmode;
  }
  // An item's value in a devmode of the driver's layout, through a context holding it.
  ULONGLONG ValueIn(const std::vector<BYTE> &devmode, WORD item) {
    DriverContext *context = CtxOpen(printer, printer, 0, CTX_USAGE_RENDERER_REQUEST);
    if (!context) return ~0ull;
    std::vector<BYTE> saved(context->devmode, context->devmode + DEVMODE_TOTAL_SIZE);
    memcpy(context->devmode, devmode.data(), DEVMODE_TOTAL_SIZE);
    ULONGLONG v = ItemGetValueById(context, item, nullptr);
    if (ItemTypeGetKind(ItemFindById(context, item)->type) == ITEM_KIND_TEXT8_TABLE ||
        ItemTypeGetKind(ItemFindById(context, item)->type) == ITEM_KIND_TEXT8)
      v = std::string(reinterpret_cast<const char *>(v)).size();  // texts: their length
    memcpy(context->devmode, saved.data(), saved.size());
    CtxClose(context);
    return v;
  }
};

TEST_F(TakeOverTest, NewDevmodeBecomesTheOldJobsWithItsOwnPageFields) {
  static const char kCode[64] = "12345";
  struct Row {
    const char *what;
    LONG oldOutPaper;
    bool trayFromNew;
  };
  const Row rows[] = {
      {"output paper as the paper: tray and media from the new devmode", 1024, true},
      {"another output paper: tray and media stay the old job's", 0, false},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    std::vector<BYTE> old = Devmode({{203, reinterpret_cast<ULONG_PTR>(kCode)},  // user code
                                     {7, 1}, {8, 9}, {12, 1}, {53, 1}, {193, 1}, {68, 0},
                                     {46, ULONGLONG(rows[r].oldOutPaper)}});
    std::vector<BYTE> fresh = Devmode({{7, 2}, {8, 11}, {12, 4}, {53, 2}, {193, 0}, {68, 1}, {46, 0}});
    ASSERT_EQ(size_t(DEVMODE_TOTAL_SIZE), old.size());
    ASSERT_EQ(size_t(DEVMODE_TOTAL_SIZE), fresh.size());
    ASSERT_TRUE(DevmodeTakeOverJob(old.data(), fresh.data())) << rows[r].what;
    EXPECT_EQ(5u, ValueIn(fresh, 203)) << rows[r].what << ": the old user code";
    EXPECT_EQ(2u, ValueIn(fresh, 7)) << rows[r].what << ": its own orientation";
    EXPECT_EQ(11u, ValueIn(fresh, 8)) << rows[r].what;
    EXPECT_EQ(4u, ValueIn(fresh, 12)) << rows[r].what;
    EXPECT_EQ(0u, ValueIn(fresh, 193)) << rows[r].what << ": its own EMF bit";
    EXPECT_EQ(1u, ValueIn(fresh, 68)) << rows[r].what << ": its own toner-save bit";
    EXPECT_EQ(rows[r].trayFromNew ? 2u : 1u, ValueIn(fresh, 53)) << rows[r].what;
    EXPECT_EQ(rows[r].trayFromNew ? 0u : ULONGLONG(rows[r].oldOutPaper), ValueIn(fresh, 46)) << rows[r].what;
  }
}

TEST_F(TakeOverTest, AnotherKindOfJobTakesNothing) {
  struct Row {
    const char *what;
    std::vector<Set> change;
  };
  const Row rows[] = {
      {"colour", {{15, 1}}},
      {"resolution", {{14, 1200}}},
      {"duplex", {{58, 1}}},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    std::vector<BYTE> old = Devmode({{7, 1}});
    std::vector<BYTE> fresh = Devmode(rows[r].change);
    std::vector<BYTE> before = fresh;
    EXPECT_FALSE(DevmodeTakeOverJob(old.data(), fresh.data())) << rows[r].what;
    EXPECT_EQ(before, fresh) << rows[r].what;
  }
  std::vector<BYTE> a = Devmode({}), b = Devmode({});
  EXPECT_FALSE(DevmodeTakeOverJob(nullptr, b.data()));
  EXPECT_FALSE(DevmodeTakeOverJob(a.data(), nullptr));
  reinterpret_cast<DEVMODEW *>(b.data())->dmDriverExtra -= 4;  // another size
  std::vector<BYTE> before = b;
  EXPECT_FALSE(DevmodeTakeOverJob(a.data(), b.data()));
  EXPECT_EQ(before, b);
}

// Through the reset: the new Pdev takes the old job-binder bit and print method only when the
// devmode was taken over.
TEST_F(TakeOverTest, ResetTakesTheJobBinderBitWithTheDevmode) {
  for (bool sameKind : {true, false}) {
    std::vector<BYTE> oldDm = Devmode({});
    std::vector<BYTE> newDm = Devmode(sameKind ? std::vector<Set>{} : std::vector<Set>{{15, 1}});
    pdevtest::Enabled a = Enable(reinterpret_cast<const DEVMODEW *>(oldDm.data()));
    pdevtest::Enabled b = Enable(reinterpret_cast<const DEVMODEW *>(newDm.data()));
    ASSERT_TRUE(a.pdev && b.pdev);
    a.pdev->flags |= PDEV_DOCUMENT_OPEN;
    a.pdev->settings.printFuncTakeOver = 1;
    a.pdev->settings.jobBinderBit = TRUE;
    a.pdev->settings.printMethod = 3;
    ASSERT_TRUE(DrvResetPDEV(reinterpret_cast<DHPDEV>(a.pdev), reinterpret_cast<DHPDEV>(b.pdev)));
    EXPECT_EQ(1u, b.pdev->settings.printFuncTakeOver);
    EXPECT_EQ(sameKind ? TRUE : FALSE, b.pdev->settings.jobBinderBit) << sameKind;
    EXPECT_EQ(sameKind ? 3u : 0u, b.pdev->settings.printMethod) << sameKind;
  }
}

}  // namespace

}  // namespace test_reset_takeover
