// Colour management: profiles opened from memory (their headers checked), transforms made
// between them, and every handle counted until it is closed.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <icm.h>
#include <windows.h>
#include <zeptsim/icm_control.h>

#include "tests/support/color_profile_bytes.h"

namespace test_color_profiles {

namespace {

using zept_test::ProfileBytes;
using zept_test::PutBe32;

// Preset as the last error before a call, so that the code read afterwards is known to come from
// that call. No row expects this value.
constexpr DWORD kPoison = 0xdeadbeef;

// Asks for one count and passes null for the other. Callers compare with a count taken earlier in
// the same test instead of a fixed number, so handles that were already open do not matter.
DWORD LiveProfiles() {
  DWORD n = 0;
  ZeptIcmLiveHandles(&n, nullptr);
  return n;
}
DWORD LiveTransforms() {
  DWORD n = 0;
  ZeptIcmLiveHandles(nullptr, &n);
  return n;
}

// The bytes come from a function, so the loop builds a fresh buffer for each row and a field
// patched by one row cannot reach another.
struct OpenRow {
  const char *what;
  std::function<std::vector<uint8_t>()> bytes;
  DWORD type;           // PROFILE.dwType
  DWORD access;
  // The value ~0u is a marker and no difference: the loop then passes size 0. With 1, the size
  // passed is one byte short of the buffer, so the length written in the header reaches past it.
  DWORD sizeDelta;      // subtracted from the byte count handed over
  DWORD error;          // ERROR_SUCCESS: a handle
};

TEST(ColorProfiles, OpenFromMemoryChecksTheHeader) {
  auto sound = [] { return ProfileBytes(); };
  // Most refused rows spoil one thing in an otherwise sound profile, so a wrong answer points at
  // one check. In the wrapping row 0xFFFFFFF0 + 0x20 gives 0x10 in 32 bits, which would pass a
  // plain "end <= size" test, so the sum has to be checked without overflow. The tag at offset 128
  // lies on the tag count itself, which follows the 128-byte header.
  const OpenRow rows[] = {
      {"minimal printer profile", sound, PROFILE_MEMBUFFER, PROFILE_READ, 0, ERROR_SUCCESS},
      {"version 4 display profile with two tags, read-write",
       [] { return ProfileBytes("mntr", 4, {{0, 12}, {0, 20}}); }, PROFILE_MEMBUFFER, PROFILE_READWRITE, 0,
       ERROR_SUCCESS},
      {"bytes beyond the declared size are ignored", [] { return ProfileBytes("prtr", 2, {}, 64); },
       PROFILE_MEMBUFFER, PROFILE_READ, 0, ERROR_SUCCESS},
      {"declared size past the bytes given", sound, PROFILE_MEMBUFFER, PROFILE_READ, 1, ERROR_INVALID_PROFILE},
      {"declared size smaller than a header",  // 4
       [] { auto p = ProfileBytes(); PutBe32(p.data(), 100); return p; }, PROFILE_MEMBUFFER, PROFILE_READ, 0,
       ERROR_INVALID_PROFILE},
      {"fewer bytes than a header", [] { return std::vector<uint8_t>(100, 0); }, PROFILE_MEMBUFFER, PROFILE_READ, 0,
       ERROR_INVALID_PROFILE},
      {"signature not acsp", [] { auto p = ProfileBytes(); p[36] = 'x'; return p; }, PROFILE_MEMBUFFER,
       PROFILE_READ, 0, ERROR_INVALID_PROFILE},
      {"major version 3", [] { return ProfileBytes("prtr", 3); }, PROFILE_MEMBUFFER, PROFILE_READ, 0,
       ERROR_INVALID_PROFILE},
      {"unknown class", [] { return ProfileBytes("wxyz"); }, PROFILE_MEMBUFFER, PROFILE_READ, 0,
       ERROR_INVALID_PROFILE},
      {"tag count past the size",  // 9
       [] { auto p = ProfileBytes(); PutBe32(p.data() + 128, 0x7FFFFFFF); return p; }, PROFILE_MEMBUFFER,
       PROFILE_READ, 0, ERROR_INVALID_PROFILE},
      {"tag data past the size", [] { return ProfileBytes("prtr", 2, {{200, 4000}}); }, PROFILE_MEMBUFFER,
       PROFILE_READ, 0, ERROR_INVALID_PROFILE},
      {"tag offset and length wrapping 32 bits", [] { return ProfileBytes("prtr", 2, {{0xFFFFFFF0u, 0x20}}); },
       PROFILE_MEMBUFFER, PROFILE_READ, 0, ERROR_INVALID_PROFILE},
      {"tag inside the tag table", [] { return ProfileBytes("prtr", 2, {{128, 4}}); }, PROFILE_MEMBUFFER,
       PROFILE_READ, 0, ERROR_INVALID_PROFILE},
      {"profile file", sound, PROFILE_FILENAME, PROFILE_READ, 0, ERROR_NOT_SUPPORTED},
      {"unknown profile type", sound, 7, PROFILE_READ, 0, ERROR_INVALID_PARAMETER},  // 14
      {"no access", sound, PROFILE_MEMBUFFER, 0, 0, ERROR_INVALID_PARAMETER},
      {"empty buffer", sound, PROFILE_MEMBUFFER, PROFILE_READ, ~0u, ERROR_INVALID_PARAMETER},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    const OpenRow &r = rows[i];
    // Has to outlive the open call, since PROFILE carries only a pointer into this buffer.
    std::vector<uint8_t> bytes = r.bytes();
    DWORD size = r.sizeDelta == ~0u ? 0 : DWORD(bytes.size()) - r.sizeDelta;
    PROFILE p{r.type, bytes.data(), size};
    DWORD before = LiveProfiles();
    SetLastError(kPoison);
    HPROFILE h = OpenColorProfileW(&p, r.access, 0, CREATE_ALWAYS);  // modes of files only
    if (r.error == ERROR_SUCCESS) {
      // Fatal, so the close below never gets a null handle; a failure here also ends the rows that
      // remain.
      ASSERT_NE(nullptr, h) << i << " " << r.what << " error " << GetLastError();
      EXPECT_EQ(before + 1, LiveProfiles()) << i;
      EXPECT_TRUE(CloseColorProfile(h)) << i;
    } else {
      EXPECT_EQ(nullptr, h) << i << " " << r.what;
      EXPECT_EQ(r.error, GetLastError()) << i << " " << r.what;
    }
    // Checked after both branches: a closed handle must leave the count, and a refused open must
    // not have added to it.
    EXPECT_EQ(before, LiveProfiles()) << i;
  }
  SetLastError(kPoison);
  EXPECT_EQ(nullptr, OpenColorProfileW(nullptr, PROFILE_READ, 0, 0));
  EXPECT_EQ(DWORD(ERROR_INVALID_PARAMETER), GetLastError());
  std::vector<uint8_t> bytes = ProfileBytes();
  // The size is sound and only the pointer is null, the counterpart of the "empty buffer" row,
  // where the pointer is good and the size is 0.
  PROFILE p{PROFILE_MEMBUFFER, nullptr, DWORD(bytes.size())};
  EXPECT_EQ(nullptr, OpenColorProfileW(&p, PROFILE_READ, 0, 0));
  EXPECT_EQ(DWORD(ERROR_INVALID_PARAMETER), GetLastError());
}

TEST(ColorProfiles, ProfileIsCopiedWhenOpened) {
  std::vector<uint8_t> bytes = ProfileBytes();
  PROFILE p{PROFILE_MEMBUFFER, bytes.data(), DWORD(bytes.size())};
  HPROFILE h = OpenColorProfileW(&p, PROFILE_READ, FILE_SHARE_READ, OPEN_EXISTING);
  ASSERT_NE(nullptr, h);
  // Assigning the same number of bytes reuses the vector's storage, so the pointer given to the
  // open call still points at live memory, now filled with 0xEE. An implementation that kept the
  // pointer would read a spoilt header here, and not freed memory.
  bytes.assign(bytes.size(), 0xEE);  // the caller's buffer may go once the handle exists
  LOGCOLORSPACEW space = zept_test::SrgbSpace();
  // The transform serves as the probe: it has to be made from the handle alone, after the source
  // bytes are gone.
  HTRANSFORM t = CreateColorTransformW(&space, h, nullptr, BEST_MODE);
  EXPECT_NE(nullptr, t);
  EXPECT_TRUE(DeleteColorTransform(t));
  EXPECT_TRUE(CloseColorProfile(h));
}

// Handles exist only at run time, so the table names them by small codes, which the lambda in the
// test turns into real ones.
struct TransformRow {
  const char *what;
  bool space;                  // a colour space is given
  DWORD signature, version;    // of the colour space
  int dest;                    // 0 none, 1 the profile, 2 a closed profile, 3 a transform's handle
  int target;                  // as dest
  DWORD error;
};

TEST(ColorProfiles, TransformsCheckTheirArguments) {
  const TransformRow rows[] = {
      {"sRGB to the printer profile", true, LCS_SIGNATURE, 0x400, 1, 0, ERROR_SUCCESS},
      {"proofed on a second profile", true, LCS_SIGNATURE, 0x400, 1, 1, ERROR_SUCCESS},
      {"no colour space", false, 0, 0, 1, 0, ERROR_INVALID_PARAMETER},
      {"colour space signature wrong", true, 0x434F5350, 0x400, 1, 0, ERROR_INVALID_COLORSPACE},
      {"colour space version wrong", true, LCS_SIGNATURE, 0x300, 1, 0, ERROR_INVALID_COLORSPACE},
      {"no destination", true, LCS_SIGNATURE, 0x400, 0, 0, ERROR_INVALID_PARAMETER},  // 5
      {"closed destination", true, LCS_SIGNATURE, 0x400, 2, 0, ERROR_INVALID_HANDLE},
      {"a transform as destination", true, LCS_SIGNATURE, 0x400, 3, 0, ERROR_INVALID_HANDLE},
      {"closed target", true, LCS_SIGNATURE, 0x400, 1, 2, ERROR_INVALID_HANDLE},
  };
  std::vector<uint8_t> bytes = ProfileBytes();
  PROFILE p{PROFILE_MEMBUFFER, bytes.data(), DWORD(bytes.size())};
  HPROFILE open = OpenColorProfileW(&p, PROFILE_READ, 0, 0);
  HPROFILE closed = OpenColorProfileW(&p, PROFILE_READ, 0, 0);
  ASSERT_TRUE(open && closed);
  // The stale value is kept for the rows with code 2. No profile is opened between here and the
  // end of the test, so it cannot come to name a new one.
  ASSERT_TRUE(CloseColorProfile(closed));
  LOGCOLORSPACEW srgb = zept_test::SrgbSpace();
  // Made before the loop, so each row's starting count already includes it. It gives the rows with
  // code 3 a live handle of the wrong kind.
  HTRANSFORM other = CreateColorTransformW(&srgb, open, nullptr, NORMAL_MODE);
  ASSERT_NE(nullptr, other);
  // Code 0, like any code not listed, gives null. As a target null is accepted (row 0), as a
  // destination it is refused (row 5).
  auto handle = [&](int k) -> HANDLE { return k == 1 ? open : k == 2 ? closed : k == 3 ? other : nullptr; };
  for (size_t i = 0; i < std::size(rows); ++i) {
    const TransformRow &r = rows[i];
    // A fresh copy for each row, so a wrong signature or version does not carry over into the next
    // one.
    LOGCOLORSPACEW space = srgb;
    space.lcsSignature = r.signature;
    space.lcsVersion = r.version;
    DWORD before = LiveTransforms();
    SetLastError(kPoison);
    HTRANSFORM t = CreateColorTransformW(r.space ? &space : nullptr, handle(r.dest), handle(r.target), BEST_MODE);
    if (r.error == ERROR_SUCCESS) {
      ASSERT_NE(nullptr, t) << i << " " << r.what << " error " << GetLastError();
      EXPECT_EQ(before + 1, LiveTransforms()) << i;
      EXPECT_TRUE(DeleteColorTransform(t)) << i;
    } else {
      EXPECT_EQ(nullptr, t) << i << " " << r.what;
      EXPECT_EQ(r.error, GetLastError()) << i << " " << r.what;
    }
    EXPECT_EQ(before, LiveTransforms()) << i;
  }
  EXPECT_TRUE(DeleteColorTransform(other));
  EXPECT_TRUE(CloseColorProfile(open));
}

// Follows one profile and one transform through wrong, right and repeated closes. The order
// matters: the wrong-kind calls come while both handles are live, so the successful closes after
// them also show that the refusals left both intact.
TEST(ColorProfiles, EachHandleIsClosedOnceAndOnlyByItsOwnCall) {
  std::vector<uint8_t> bytes = ProfileBytes();
  PROFILE p{PROFILE_MEMBUFFER, bytes.data(), DWORD(bytes.size())};
  DWORD profiles = LiveProfiles(), transforms = LiveTransforms();
  HPROFILE h = OpenColorProfileW(&p, PROFILE_READ, 0, 0);
  LOGCOLORSPACEW srgb = zept_test::SrgbSpace();
  HTRANSFORM t = CreateColorTransformW(&srgb, h, nullptr, BEST_MODE);
  ASSERT_TRUE(h && t);
  SetLastError(kPoison);
  EXPECT_FALSE(DeleteColorTransform(h)) << "a profile is no transform";
  EXPECT_EQ(DWORD(ERROR_INVALID_HANDLE), GetLastError());
  EXPECT_FALSE(CloseColorProfile(t)) << "a transform is no profile";
  EXPECT_EQ(DWORD(ERROR_INVALID_HANDLE), GetLastError());
  EXPECT_TRUE(CloseColorProfile(h)) << "a transform does not hold its profile open";
  // The profile is closed by now, yet its transform must still be counted and must still be
  // deletable.
  EXPECT_EQ(transforms + 1, LiveTransforms());
  EXPECT_TRUE(DeleteColorTransform(t));
  SetLastError(kPoison);
  // The same value that was accepted just before is refused now, so a handle is good for one close
  // only.
  EXPECT_FALSE(DeleteColorTransform(t));
  EXPECT_EQ(DWORD(ERROR_INVALID_HANDLE), GetLastError());
  EXPECT_FALSE(CloseColorProfile(h));
  EXPECT_EQ(DWORD(ERROR_INVALID_HANDLE), GetLastError());
  EXPECT_FALSE(DeleteColorTransform(nullptr));
  // Back to the starting counts exactly: a refused close that still lowered a counter would leave
  // it below the start.
  EXPECT_EQ(profiles, LiveProfiles());
  EXPECT_EQ(transforms, LiveTransforms());
}

}  // namespace

}  // namespace test_color_profiles
