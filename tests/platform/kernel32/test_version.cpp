// Operating-system version facts, the condition mask and the version test.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

#include <windows.h>
#include "tests/support/machine_fixture.h"
#include "zeptsim/machine.h"

namespace test_version {

namespace {

// Checks how condition masks are packed, what GetVersionExW reports and how VerifyVersionInfoW
// compares a wanted version with the machine's. The reported version comes from machine settings,
// so a test either keeps the default workstation, 10.0 build 19045, or first calls the fixture's
// helper to turn the machine into a 5.2 server. The verification tests describe their cases as
// table rows; a shared runner turns each row into a request structure and a condition mask, makes
// the call and checks both the result and the last error.
class VersionTest : public zepttest::MachineTest {
 protected:
  // Windows Server 2003 SP2 (5.2) with the terminal-server suite.
  void UseServer52() {
    // Settings are passed as text, numbers included, and the suite is written in hexadecimal: 0x10
    // is the terminal-server bit that the tests expect back in wSuiteMask.
    const char *const settings[][2] = {
        {"os.major", "5"},   {"os.minor", "2"},    {"os.build", "3790"},   {"os.platform", "2"},
        {"os.product", "3"}, {"os.suite", "0x10"}, {"os.spmajor", "2"},    {"os.spminor", "0"},
        {"os.csd", "Service Pack 2"},
    };
    for (const auto &s : settings) ASSERT_TRUE(ZeptMachineSetSetting(s[0], s[1])) << s[0];
  }
};

// One comparison to put into a mask: a VER_ type bit and the operator to use for it.
struct Cond {
  DWORD type;
  BYTE condition;
};

// A condition mask of up to four types (rows of type 0 add nothing).
ULONGLONG Conditions(std::initializer_list<Cond> list) {
  ULONGLONG m = 0;
  // Each call returns the mask with one more condition in it, so the result has to be fed into the
  // next call.
  for (const Cond &c : list) m = VerSetConditionMask(m, c.type, c.condition);
  return m;
}

TEST(Version, SetConditionMaskPacking) {
  struct Row {
    ULONGLONG in;
    DWORD type;
    BYTE condition;
    ULONGLONG out;
  };
  // Each type owns three bits of the mask, at three times the position of its type bit.
  // VER_MAJORVERSION is 2, bit 1, so its condition starts at bit 3, and VER_GREATER_EQUAL, which
  // is 3, becomes 0x18. For the same reason 0x0B, cut to its low three bits, gives 0x18 as well.
  const Row rows[] = {
      {0, VER_MINORVERSION, VER_EQUAL, 0x1},
      {0, VER_MAJORVERSION, VER_GREATER_EQUAL, 0x18},
      {0, VER_BUILDNUMBER, VER_GREATER, 0x80},
      {0, VER_PLATFORMID, VER_EQUAL, 0x200},
      {0, VER_SERVICEPACKMINOR, VER_LESS, 0x4000},
      {0, VER_SERVICEPACKMAJOR, VER_LESS_EQUAL, 0x28000},  // 5
      {0, VER_SUITENAME, VER_AND, 0x180000},
      {0, VER_SUITENAME, VER_OR, 0x1C0000},
      {0, VER_PRODUCT_TYPE, VER_EQUAL, 0x200000},
      {0x1, VER_MINORVERSION, VER_GREATER, 0x3},  // ORed into the existing bits
      {0x5, 0, VER_EQUAL, 0x5},                   // 10: no type
      {0x5, VER_MAJORVERSION, 0, 0x5},            // no condition
      {0, VER_MAJORVERSION, 0x0B, 0x18},          // only the low three bits count
      {0, VER_MAJORVERSION | VER_MINORVERSION, VER_EQUAL, 0x8},  // the highest type named
      {0, 0x100, VER_EQUAL, 0},
      {0xFFFF000000000000ULL, VER_MINORVERSION, VER_EQUAL, 0xFFFF000000000001ULL},  // 15
  };
  for (size_t i = 0; i < std::size(rows); i++)
    EXPECT_EQ(VerSetConditionMask(rows[i].in, rows[i].type, rows[i].condition), rows[i].out) << "row " << i;
}

TEST_F(VersionTest, GetVersionExSizeLadder) {
  struct Row {
    DWORD size;
    BOOL ok;
  };
  // Only the exact sizes of the two structures are accepted; one byte more or less fails, and so
  // does any size in between.
  const Row rows[] = {
      {0, FALSE},
      {sizeof(OSVERSIONINFOW) - 1, FALSE},
      {sizeof(OSVERSIONINFOW), TRUE},
      {sizeof(OSVERSIONINFOW) + 1, FALSE},
      {sizeof(OSVERSIONINFOEXW) - 1, FALSE},
      {sizeof(OSVERSIONINFOEXW), TRUE},  // 5
      {sizeof(OSVERSIONINFOEXW) + 1, FALSE},
      {0xFFFFFFFF, FALSE},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    // The buffer is larger than either structure whatever size is claimed, so the 16 bytes at the
    // end can reveal a write past the end.
    BYTE buf[sizeof(OSVERSIONINFOEXW) + 16];
    memset(buf, 0xA5, sizeof buf);
    OSVERSIONINFOEXW *v = (OSVERSIONINFOEXW *)buf;
    // The size goes in after the fill, since the call reads it from the structure to learn which
    // layout the caller has.
    v->dwOSVersionInfoSize = rows[i].size;
    SetLastError(0xdeadbeef);
    BOOL ok = GetVersionExW((LPOSVERSIONINFOW)v);
    EXPECT_EQ(ok, rows[i].ok) << "row " << i;
    if (!ok) {
      EXPECT_EQ(GetLastError(), (DWORD)ERROR_INSUFFICIENT_BUFFER) << "row " << i;
      // On failure the version fields must not be touched, so the fill bytes are still there.
      EXPECT_EQ(v->dwMajorVersion, 0xA5A5A5A5u) << "row " << i;
      continue;
    }
    EXPECT_EQ(GetLastError(), 0xdeadbeefu) << "row " << i;
    EXPECT_EQ(v->dwOSVersionInfoSize, rows[i].size) << "row " << i;
    EXPECT_EQ(v->dwMajorVersion, 10u) << "row " << i;
    EXPECT_EQ(v->dwMinorVersion, 0u) << "row " << i;
    EXPECT_EQ(v->dwBuildNumber, 19045u) << "row " << i;
    EXPECT_EQ(v->dwPlatformId, (DWORD)VER_PLATFORM_WIN32_NT) << "row " << i;
    EXPECT_EQ(v->szCSDVersion[0], 0) << "row " << i;
    // Everything from the claimed size onwards must keep its fill. With the smaller structure this
    // covers the suite, product and service-pack fields, which its caller has no room for.
    for (size_t k = rows[i].size; k < sizeof buf; k++) ASSERT_EQ(buf[k], 0xA5) << "row " << i << " byte " << k;
    // These fields exist only in the extended structure; for the smaller one the same bytes have
    // just been checked as untouched.
    if (rows[i].size == sizeof(OSVERSIONINFOEXW)) {
      EXPECT_EQ(v->wSuiteMask, VER_SUITE_TERMINAL | VER_SUITE_SINGLEUSERTS) << "row " << i;
      EXPECT_EQ(v->wProductType, VER_NT_WORKSTATION) << "row " << i;
      EXPECT_EQ(v->wServicePackMajor, 0) << "row " << i;
      EXPECT_EQ(v->wReserved, 0) << "row " << i;
    }
  }
  SetLastError(0xdeadbeef);
  EXPECT_FALSE(GetVersionExW(nullptr));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
}

TEST_F(VersionTest, GetVersionExFollowsTheMachine) {
  UseServer52();
  OSVERSIONINFOEXW v;
  // The fill matters for the text field: the service-pack name is short, so a zero in its last
  // element shows that the rest was cleared too.
  memset(&v, 0xA5, sizeof v);
  v.dwOSVersionInfoSize = sizeof v;
  ASSERT_TRUE(GetVersionExW((LPOSVERSIONINFOW)&v));
  EXPECT_EQ(v.dwMajorVersion, 5u);
  EXPECT_EQ(v.dwMinorVersion, 2u);
  EXPECT_EQ(v.dwBuildNumber, 3790u);
  EXPECT_EQ(v.wProductType, VER_NT_SERVER);
  EXPECT_EQ(v.wSuiteMask, VER_SUITE_TERMINAL);
  EXPECT_EQ(v.wServicePackMajor, 2);
  EXPECT_EQ(v.wServicePackMinor, 0);
  EXPECT_EQ(std::u16string(v.szCSDVersion), u"Service Pack 2");
  EXPECT_EQ(v.szCSDVersion[127], 0);

  // A service-pack text longer than the field is cut to 127 characters.
  ASSERT_TRUE(ZeptMachineSetSetting("os.csd", std::string(200, 'x').c_str()));
  // The structure is used again as it is, because its size field still holds the right value.
  ASSERT_TRUE(GetVersionExW((LPOSVERSIONINFOW)&v));
  // The string is read up to its terminator, so a length of 127 also proves that the last of the
  // 128 elements is zero.
  EXPECT_EQ(std::u16string(v.szCSDVersion), std::u16string(127, u'x'));
}

// One case for the runner. Rows are filled by position, and conditions left out are zero, which
// adds nothing to the mask. The type mask is kept apart from the conditions so that a row can name
// a type without giving it a condition, or the reverse.
struct VerifyRow {
  DWORD typeMask;
  Cond conditions[4];
  DWORD major, minor, spMajor, spMinor, build, platform;
  WORD suite;
  BYTE product;
  DWORD error;  // 0: the test passes
};

// Runs each row against the machine as it is set up at the time of the call, so a test must change
// the settings first. Fields that the row's type mask does not name are still filled in, mostly
// with zeros, and must not affect the outcome.
void RunVerifyRows(const VerifyRow *rows, size_t count) {
  for (size_t i = 0; i < count; i++) {
    const VerifyRow &r = rows[i];
    OSVERSIONINFOEXW want;
    memset(&want, 0, sizeof want);
    want.dwOSVersionInfoSize = sizeof want;
    want.dwMajorVersion = r.major;
    want.dwMinorVersion = r.minor;
    want.wServicePackMajor = (WORD)r.spMajor;
    want.wServicePackMinor = (WORD)r.spMinor;
    want.dwBuildNumber = r.build;
    want.dwPlatformId = r.platform;
    want.wSuiteMask = r.suite;
    want.wProductType = r.product;
    SetLastError(0xdeadbeef);
    ULONGLONG mask = Conditions({r.conditions[0], r.conditions[1], r.conditions[2], r.conditions[3]});
    BOOL ok = VerifyVersionInfoW(&want, r.typeMask, mask);
    // The error column gives both expectations: zero means the call succeeds and leaves the marker
    // in place, anything else is the last error of a failed call.
    EXPECT_EQ(ok, r.error == 0) << "row " << i;
    EXPECT_EQ(GetLastError(), r.error ? r.error : 0xdeadbeefu) << "row " << i;
  }
}

constexpr DWORD kMaj = VER_MAJORVERSION, kMin = VER_MINORVERSION, kSpMaj = VER_SERVICEPACKMAJOR,
                kSpMin = VER_SERVICEPACKMINOR;
constexpr BYTE kGE = VER_GREATER_EQUAL, kEQ = VER_EQUAL, kGT = VER_GREATER, kLE = VER_LESS_EQUAL;
constexpr DWORD kOld = ERROR_OLD_WIN_VERSION, kBad = ERROR_BAD_ARGUMENTS;

TEST_F(VersionTest, VerifyOnServer52WithTerminalSuite) {
  UseServer52();
  // Major, minor and service pack are compared in turn, and a later one counts only while the
  // earlier ones are equal. Asking for at least 4.3 passes on 5.2 because 5 exceeds 4, although 2
  // is below 3. For suites, VER_AND needs all the wanted bits, so wanting none passes, while
  // VER_OR needs one of them. Product types compare as numbers, so a server, 3, satisfies "at
  // least domain controller", 2. The last four rows are malformed requests, which give a different
  // error from a version that does not match.
  const VerifyRow rows[] = {
      {kMaj | kMin, {{kMaj, kGE}, {kMin, kGE}}, 5, 1, 0, 0, 0, 0, 0, 0, 0},
      {kMaj | kMin | kSpMaj, {{kMaj, kGE}, {kMin, kGE}, {kSpMaj, kGE}}, 5, 2, 2, 0, 0, 0, 0, 0, 0},
      {kMaj | kMin | kSpMaj, {{kMaj, kGE}, {kMin, kGE}, {kSpMaj, kGE}}, 5, 2, 3, 0, 0, 0, 0, 0, kOld},
      {kMaj | kMin, {{kMaj, kGE}, {kMin, kGE}}, 6, 0, 0, 0, 0, 0, 0, 0, kOld},
      {kMaj | kMin, {{kMaj, kGE}, {kMin, kGE}}, 4, 3, 0, 0, 0, 0, 0, 0, 0},  // a larger major decides
      {kMaj | kMin, {{kMaj, kEQ}, {kMin, kEQ}}, 5, 2, 0, 0, 0, 0, 0, 0, 0},   // 5
      {kMaj | kMin, {{kMaj, kGT}, {kMin, kGT}}, 5, 1, 0, 0, 0, 0, 0, 0, 0},   // equal major: minor decides
      {kMaj | kMin, {{kMaj, kGT}, {kMin, kGT}}, 5, 2, 0, 0, 0, 0, 0, 0, kOld},
      {kMaj | kMin, {{kMaj, kLE}, {kMin, kLE}}, 5, 1, 0, 0, 0, 0, 0, 0, kOld},
      {kMin, {{kMin, kGE}}, 0, 3, 0, 0, 0, 0, 0, 0, kOld},                   // minor alone
      {kMin, {{kMin, kEQ}}, 0, 2, 0, 0, 0, 0, 0, 0, 0},                      // 10
      {kSpMaj, {{kSpMaj, kGE}}, 0, 0, 1, 0, 0, 0, 0, 0, 0},
      {kMaj | kMin | kSpMaj | kSpMin, {{kMaj, kGE}, {kMin, kGE}, {kSpMaj, kGE}, {kSpMin, kGE}}, 5, 2, 2, 1, 0, 0, 0,
       0, kOld},
      {VER_SUITENAME, {{VER_SUITENAME, VER_AND}}, 0, 0, 0, 0, 0, 0, VER_SUITE_TERMINAL, 0, 0},
      {VER_SUITENAME, {{VER_SUITENAME, VER_AND}}, 0, 0, 0, 0, 0, 0, VER_SUITE_TERMINAL | VER_SUITE_SINGLEUSERTS, 0,
       kOld},
      {VER_SUITENAME, {{VER_SUITENAME, VER_OR}}, 0, 0, 0, 0, 0, 0, VER_SUITE_TERMINAL | VER_SUITE_SINGLEUSERTS, 0,
       0},  // 15
      {VER_SUITENAME, {{VER_SUITENAME, VER_OR}}, 0, 0, 0, 0, 0, 0, VER_SUITE_ENTERPRISE, 0, kOld},
      {VER_SUITENAME, {{VER_SUITENAME, VER_AND}}, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {VER_PRODUCT_TYPE, {{VER_PRODUCT_TYPE, kEQ}}, 0, 0, 0, 0, 0, 0, 0, VER_NT_SERVER, 0},
      {VER_PRODUCT_TYPE, {{VER_PRODUCT_TYPE, kEQ}}, 0, 0, 0, 0, 0, 0, 0, VER_NT_WORKSTATION, kOld},
      {VER_PRODUCT_TYPE, {{VER_PRODUCT_TYPE, kGE}}, 0, 0, 0, 0, 0, 0, 0, VER_NT_DOMAIN_CONTROLLER, 0},  // 20
      {VER_BUILDNUMBER, {{VER_BUILDNUMBER, kGE}}, 0, 0, 0, 0, 3790, 0, 0, 0, 0},
      {VER_BUILDNUMBER, {{VER_BUILDNUMBER, kGT}}, 0, 0, 0, 0, 3790, 0, 0, 0, kOld},
      {VER_PLATFORMID, {{VER_PLATFORMID, kEQ}}, 0, 0, 0, 0, 0, VER_PLATFORM_WIN32_NT, 0, 0, 0},
      {kMaj | kMin | VER_PRODUCT_TYPE | VER_SUITENAME,
       {{kMaj, kGE}, {kMin, kGE}, {VER_PRODUCT_TYPE, kEQ}, {VER_SUITENAME, VER_AND}}, 5, 0, 0, 0, 0, 0,
       VER_SUITE_TERMINAL, VER_NT_SERVER, 0},
      {kMaj | kMin | VER_PRODUCT_TYPE | VER_SUITENAME,
       {{kMaj, kGE}, {kMin, kGE}, {VER_PRODUCT_TYPE, kEQ}, {VER_SUITENAME, VER_AND}}, 5, 0, 0, 0, 0, 0,
       VER_SUITE_TERMINAL, VER_NT_WORKSTATION, kOld},  // 25
      {0, {{kMaj, kGE}}, 5, 0, 0, 0, 0, 0, 0, 0, kBad},
      {kMaj | kMin, {{kMin, kGE}}, 5, 0, 0, 0, 0, 0, 0, 0, kBad},  // no condition for the major version
      {VER_SUITENAME, {{VER_SUITENAME, kEQ}}, 0, 0, 0, 0, 0, 0, VER_SUITE_TERMINAL, 0, kBad},
      {kMaj, {{kMaj, VER_AND}}, 5, 0, 0, 0, 0, 0, 0, 0, kBad},
  };
  RunVerifyRows(rows, std::size(rows));

  SetLastError(0xdeadbeef);
  // The type and the mask are valid, so only the null pointer can make this fail. The error
  // differs from that of GetVersionExW, which reports ERROR_INVALID_PARAMETER for null.
  EXPECT_FALSE(VerifyVersionInfoW(nullptr, kMaj, Conditions({{kMaj, kGE}})));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_BAD_ARGUMENTS);
}

TEST_F(VersionTest, VerifyOnDefaultWorkstation) {
  // No settings are changed here, so the rows meet version 10.0. Wanting 10.1 fails because the
  // major versions are equal and 0 is below 1. In the last row the suite matches but the product
  // type does not, and one failed condition is enough to fail the whole test.
  const VerifyRow rows[] = {
      {kMaj | kMin, {{kMaj, kGE}, {kMin, kGE}}, 5, 0, 0, 0, 0, 0, 0, 0, 0},  // Windows 2000 or later
      {kMaj | kMin, {{kMaj, kGE}, {kMin, kGE}}, 10, 1, 0, 0, 0, 0, 0, 0, kOld},
      {VER_SUITENAME, {{VER_SUITENAME, VER_AND}}, 0, 0, 0, 0, 0, 0, VER_SUITE_TERMINAL, 0, 0},
      {VER_PRODUCT_TYPE, {{VER_PRODUCT_TYPE, kEQ}}, 0, 0, 0, 0, 0, 0, 0, VER_NT_WORKSTATION, 0},
      {VER_SUITENAME | VER_PRODUCT_TYPE, {{VER_SUITENAME, VER_AND}, {VER_PRODUCT_TYPE, kEQ}}, 0, 0, 0, 0, 0, 0,
       VER_SUITE_TERMINAL, VER_NT_SERVER, kOld},
  };
  RunVerifyRows(rows, std::size(rows));
}

}  // namespace

}  // namespace test_version
