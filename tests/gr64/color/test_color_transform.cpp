// The colour-transform hooks: a transform per request from the destination profile GDI hands
// over, each held until GDI deletes that handle, closed when the Pdev goes unless a reset hands
// it on; the machine's live handle counts show what is open.
#include <gtest/gtest.h>

#include <vector>

#include <icm.h>
#include <zeptsim/icm_control.h>

#include "tests/gr64/pdev_test_support.h"
#include "tests/support/color_profile_bytes.h"

namespace test_color_transform {

namespace {

using zept_test::ProfileBytes;

// Live handle counts of the machine. The tests compare a reading with an earlier one plus or minus
// what the steps should have opened, so none of them depends on the counts starting at zero.
struct Live {
  DWORD profiles = 0, transforms = 0;
  bool operator==(const Live &o) const { return profiles == o.profiles && transforms == o.transforms; }
};
Live LiveNow() {
  Live l;
  ZeptIcmLiveHandles(&l.profiles, &l.transforms);
  return l;
}
// gtest uses this operator to show both counts when a comparison fails, instead of the raw bytes
// of the struct.
std::ostream &operator<<(std::ostream &os, const Live &l) {
  return os << "{profiles " << l.profiles << ", transforms " << l.transforms << "}";
}

class ColorTransformHooks : public pdevtest::PdevTest {
 protected:
  // The source side is described by the colour space alone: source and target profiles go in as
  // null with size 0. The cast is there because the hook takes a non-const pointer; an empty
  // vector arrives as size 0.
  HANDLE Create(Pdev *pdev, const std::vector<uint8_t> &profile, LOGCOLORSPACEW *space) {
    return DrvIcmCreateColorTransform(reinterpret_cast<DHPDEV>(pdev), space, nullptr, 0,
                                      const_cast<uint8_t *>(profile.data()), ULONG(profile.size()), nullptr, 0, 0);
  }
  BOOL Delete(Pdev *pdev, HANDLE h) { return DrvIcmDeleteColorTransform(reinterpret_cast<DHPDEV>(pdev), h); }
};

// One profile and colour space with the outcome of creating a transform from them; the error
// column also picks which branch of the loop runs.
struct CreateRow {
  const char *what;
  std::vector<uint8_t> profile;
  bool badSpace;
  DWORD error;  // ERROR_SUCCESS: a transform
};

TEST_F(ColorTransformHooks, CreateOpensTheDestinationAndLeavesNothingOpenOnFailure) {
  std::vector<uint8_t> damaged = ProfileBytes();
  // Byte 36 begins the file signature in an ICC header, so the profile keeps its full length and
  // fails by content alone.
  damaged[36] = 'X';
  std::vector<uint8_t> truncated = ProfileBytes("prtr", 2, {{0, 40}});
  // 150 bytes keep the 128-byte ICC header whole, so what is missing lies behind it.
  truncated.resize(150);
  const CreateRow rows[] = {
      {"sound printer profile", ProfileBytes(), false, ERROR_SUCCESS},
      {"sound profile with tags", ProfileBytes("prtr", 4, {{0, 24}, {0, 8}}), false, ERROR_SUCCESS},
      {"damaged signature", damaged, false, ERROR_INVALID_PROFILE},
      {"cut short", truncated, false, ERROR_INVALID_PROFILE},
      {"no profile bytes", {}, false, ERROR_INVALID_PARAMETER},
      {"colour space the system refuses", ProfileBytes(), true, ERROR_INVALID_COLORSPACE},  // 5
  };
  Pdev *pdev = Enable().pdev;
  ASSERT_NE(nullptr, pdev);
  for (size_t i = 0; i < std::size(rows); ++i) {
    const CreateRow &r = rows[i];
    LOGCOLORSPACEW space = zept_test::SrgbSpace();
    if (r.badSpace) space.lcsSignature = 0;
    Live before = LiveNow();
    // No row expects this value, so an error left over from an earlier call cannot satisfy the
    // check below.
    SetLastError(0xdeadbeef);
    HANDLE h = Create(pdev, r.profile, &space);
    if (r.error == ERROR_SUCCESS) {
      ASSERT_NE(nullptr, h) << i << " " << r.what << " error " << GetLastError();
      // Both counts rise by one, because the destination profile stays open for as long as its
      // transform does.
      EXPECT_EQ((Live{before.profiles + 1, before.transforms + 1}), LiveNow()) << i;
      EXPECT_TRUE(Delete(pdev, h)) << i;
    } else {
      EXPECT_EQ(nullptr, h) << i << " " << r.what;
      EXPECT_EQ(r.error, GetLastError()) << i << " " << r.what;
    }
    // Holds for both branches: after a delete and after a refused create the counts are back at
    // the row's start.
    EXPECT_EQ(before, LiveNow()) << i << " " << r.what;
    // The Pdev's own table must be empty as well, with neither a transform nor a profile left in
    // any row.
    for (const PdevColorTransform &held : pdev->colorTransforms)
      EXPECT_TRUE(!held.transform && !held.profile) << i << " " << r.what;
  }
}

TEST_F(ColorTransformHooks, EachTransformLivesUntilItsOwnHandleIsDeleted) {
  Pdev *pdev = Enable().pdev;
  ASSERT_NE(nullptr, pdev);
  std::vector<uint8_t> profile = ProfileBytes();
  LOGCOLORSPACEW space = zept_test::SrgbSpace();
  Live start = LiveNow();
  // The same profile and colour space twice must give two separate transforms, not one shared
  // handle.
  HANDLE first = Create(pdev, profile, &space), second = Create(pdev, profile, &space);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_EQ((Live{start.profiles + 2, start.transforms + 2}), LiveNow());
  // GDI's order of deletions, with the handles the hook does not hold in between.
  const struct {
    // The counts after each step are absolute: two transforms are open before the first step, one
    // after it, and none once second is deleted.
    HANDLE handle;
    Live after;
  } steps[] = {
      {first, {start.profiles + 1, start.transforms + 1}},
      {first, {start.profiles + 1, start.transforms + 1}},  // a second delete does nothing
      {nullptr, {start.profiles + 1, start.transforms + 1}},
      {reinterpret_cast<HANDLE>(ULONG_PTR(0x12345)), {start.profiles + 1, start.transforms + 1}},
      {second, start},
      {second, start},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    // The hook returns TRUE for handles it does not hold too, so only the counts tell whether
    // something was closed.
    EXPECT_TRUE(Delete(pdev, steps[i].handle)) << i;
    EXPECT_EQ(steps[i].after, LiveNow()) << i;
  }
}

TEST_F(ColorTransformHooks, FullPdevRefusesWithoutLeaking) {
  Pdev *pdev = Enable().pdev;
  ASSERT_NE(nullptr, pdev);
  std::vector<uint8_t> profile = ProfileBytes();
  LOGCOLORSPACEW space = zept_test::SrgbSpace();
  Live start = LiveNow();
  std::vector<HANDLE> made;
  for (int i = 0; i < kPdevColorTransforms; ++i) made.push_back(Create(pdev, profile, &space));
  for (size_t i = 0; i < made.size(); ++i) ASSERT_NE(nullptr, made[i]) << i;
  EXPECT_EQ(nullptr, Create(pdev, profile, &space)) << "GDI then manages colour itself";
  // The refused create adds nothing: the counts equal the table size exactly.
  EXPECT_EQ((Live{start.profiles + kPdevColorTransforms, start.transforms + kPdevColorTransforms}), LiveNow());
  // Freeing a row in the middle makes the next create find the gap; the index needs a table of at
  // least four rows.
  EXPECT_TRUE(Delete(pdev, made[3]));
  EXPECT_NE(nullptr, Create(pdev, profile, &space)) << "a freed row is used again";
}

TEST_F(ColorTransformHooks, DisableClosesWhatIsHeldAndResetHandsItOn) {
  std::vector<uint8_t> profile = ProfileBytes();
  LOGCOLORSPACEW space = zept_test::SrgbSpace();
  Live start = LiveNow();
  // a is disabled while holding a transform, b resets into c inside a document, and d resets into
  // e outside one.
  Pdev *a = Enable().pdev, *b = Enable().pdev, *c = Enable().pdev, *d = Enable().pdev, *e = Enable().pdev;
  ASSERT_TRUE(a && b && c && d && e);
  ASSERT_NE(nullptr, Create(a, profile, &space));
  DrvDisablePDEV(reinterpret_cast<DHPDEV>(a));
  EXPECT_EQ(start, LiveNow()) << "disabling closes the transform and its profile";

  // A reset inside a document hands the transform to the new Pdev; outside one nothing is
  // handed over and the old Pdev closes it.
  HANDLE kept = Create(b, profile, &space), left = Create(d, profile, &space);
  ASSERT_TRUE(kept && left);
  // The flag must be set before the reset, which reads it to decide on the hand-over.
  b->flags |= PDEV_DOCUMENT_OPEN;
  ASSERT_TRUE(DrvResetPDEV(reinterpret_cast<DHPDEV>(b), reinterpret_cast<DHPDEV>(c)));
  ASSERT_TRUE(DrvResetPDEV(reinterpret_cast<DHPDEV>(d), reinterpret_cast<DHPDEV>(e)));
  // The old Pdevs go after the reset, as GDI does it; b must no longer close what c now holds.
  DrvDisablePDEV(reinterpret_cast<DHPDEV>(b));
  DrvDisablePDEV(reinterpret_cast<DHPDEV>(d));
  EXPECT_EQ((Live{start.profiles + 1, start.transforms + 1}), LiveNow()) << "only the document's was handed on";
  EXPECT_TRUE(Delete(e, left)) << "not held: nothing done";
  // The handle made through b is deleted through c, which shows that the hand-over keeps its
  // value.
  EXPECT_TRUE(Delete(c, kept));
  EXPECT_EQ(start, LiveNow());
}

TEST_F(ColorTransformHooks, BadPdevFailsWithInvalidParameter) {
  std::vector<uint8_t> profile = ProfileBytes();
  LOGCOLORSPACEW space = zept_test::SrgbSpace();
  Pdev *gone = Enable().pdev;
  ASSERT_NE(nullptr, gone);
  DrvDisablePDEV(reinterpret_cast<DHPDEV>(gone));
  Live start = LiveNow();
  // Null and a Pdev that was valid until it was disabled must be refused alike.
  for (Pdev *bad : {static_cast<Pdev *>(nullptr), gone}) {
    SetLastError(0);
    EXPECT_EQ(nullptr, Create(bad, profile, &space));
    EXPECT_EQ(DWORD(ERROR_INVALID_PARAMETER), GetLastError());
    SetLastError(0);
    // With a good Pdev an unknown handle gives TRUE, so FALSE here comes from the Pdev.
    EXPECT_FALSE(Delete(bad, reinterpret_cast<HANDLE>(ULONG_PTR(0x52002))));
    EXPECT_EQ(DWORD(ERROR_INVALID_PARAMETER), GetLastError());
  }
  EXPECT_EQ(start, LiveNow());
}

}  // namespace

}  // namespace test_color_transform
