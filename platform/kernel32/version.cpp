// Operating-system version facts and the version test. The facts are the machine settings
// "os.major", "os.minor", "os.build", "os.platform", "os.product", "os.suite", "os.spmajor",
// "os.spminor" and "os.csd" (the service-pack text, UTF-8).
#include <cstdint>
#include <mutex>
#include <string>

#include "platform/internal/host.h"
#include "platform/internal/machine.h"
#include "windows.h"

namespace {

// The version record of the machine as its settings give it now.
void VersionReadSettings(OSVERSIONINFOEXW &v) {
  v.dwMajorVersion = (DWORD)plat::MachineSettingInt("os.major", 10);
  v.dwMinorVersion = (DWORD)plat::MachineSettingInt("os.minor", 0);
  v.dwBuildNumber = (DWORD)plat::MachineSettingInt("os.build", 19045);
  v.dwPlatformId = (DWORD)plat::MachineSettingInt("os.platform", VER_PLATFORM_WIN32_NT);
  std::u16string csd = host::Utf8ToUtf16(plat::MachineSetting("os.csd", ""));
  size_t n = csd.size() < 127 ? csd.size() : 127;
  for (size_t i = 0; i < 128; i++) v.szCSDVersion[i] = i < n ? csd[i] : 0;
  v.wServicePackMajor = (WORD)plat::MachineSettingInt("os.spmajor", 0);
  v.wServicePackMinor = (WORD)plat::MachineSettingInt("os.spminor", 0);
  v.wSuiteMask = (WORD)plat::MachineSettingInt("os.suite", VER_SUITE_TERMINAL | VER_SUITE_SINGLEUSERTS);
  v.wProductType = (BYTE)plat::MachineSettingInt("os.product", VER_NT_WORKSTATION);
  v.wReserved = 0;
}

// The version record of the machine, read once per generation of the settings (the generation
// is read first, so a record kept under it is never older than it): a changed setting shows at
// the next call.
void VersionRead(OSVERSIONINFOEXW &v) {
  struct Kept {
    std::mutex lock;
    bool valid = false;
    uint64_t generation = 0;
    OSVERSIONINFOEXW record;
  };
  static Kept *kept = new Kept;  // never destroyed: asked during exit too
  const uint64_t generation = plat::MachineSettingsGeneration();
  {
    std::lock_guard<std::mutex> g(kept->lock);
    if (kept->valid && kept->generation == generation) {
      v = kept->record;
      return;
    }
  }
  VersionReadSettings(v);
  std::lock_guard<std::mutex> g(kept->lock);
  kept->valid = true;
  kept->generation = generation;
  kept->record = v;
}

// Bit position of each type's 3-bit condition in the condition mask: the type's bit number.
struct VersionType {
  DWORD type;
  unsigned shift;
};
constexpr VersionType kVersionTypes[] = {
    {VER_MINORVERSION, 0},
    {VER_MAJORVERSION, 3},
    {VER_BUILDNUMBER, 6},
    {VER_PLATFORMID, 9},
    {VER_SERVICEPACKMINOR, 12},  // 4
    {VER_SERVICEPACKMAJOR, 15},
    {VER_SUITENAME, 18},
    {VER_PRODUCT_TYPE, 21},
};
static_assert([] {
  for (unsigned i = 0; i < std::size(kVersionTypes); i++)
    if (kVersionTypes[i].type != (1u << i) || kVersionTypes[i].shift != 3 * i) return false;
  return true;
}());

BYTE VersionCondition(ULONGLONG mask, DWORD type) {
  for (const VersionType &t : kVersionTypes)
    if (t.type == type) return (BYTE)((mask >> t.shift) & 7);
  return 0;
}

enum VersionResult { kVersionMatch, kVersionMismatch, kVersionBadArgs };

// Compares the machine's value with the wanted one by a numeric condition.
VersionResult VersionCompare(DWORD have, DWORD want, BYTE condition) {
  bool ok;
  switch (condition) {
    case VER_EQUAL: ok = have == want; break;
    case VER_GREATER: ok = have > want; break;
    case VER_GREATER_EQUAL: ok = have >= want; break;
    case VER_LESS: ok = have < want; break;
    case VER_LESS_EQUAL: ok = have <= want; break;
    default: return kVersionBadArgs;
  }
  return ok ? kVersionMatch : kVersionMismatch;
}

// The suite test: VER_AND needs every wanted suite bit, VER_OR at least one of them.
VersionResult VersionCompareSuite(WORD have, WORD want, BYTE condition) {
  switch (condition) {
    case VER_AND: return (have & want) == want ? kVersionMatch : kVersionMismatch;
    case VER_OR: return (have & want) != 0 ? kVersionMatch : kVersionMismatch;
    default: return kVersionBadArgs;
  }
}

// Major version, minor version, service-pack major and minor form one ordered value: the
// first tested level whose values differ decides, with that level's own condition; when the
// values are equal the next tested level decides; the last tested level stands.
struct VersionLevel {
  DWORD type;
  DWORD OSVERSIONINFOEXW::*dword;
  WORD OSVERSIONINFOEXW::*word;
};
constexpr VersionLevel kVersionLevels[] = {
    {VER_MAJORVERSION, &OSVERSIONINFOEXW::dwMajorVersion, nullptr},
    {VER_MINORVERSION, &OSVERSIONINFOEXW::dwMinorVersion, nullptr},
    {VER_SERVICEPACKMAJOR, nullptr, &OSVERSIONINFOEXW::wServicePackMajor},
    {VER_SERVICEPACKMINOR, nullptr, &OSVERSIONINFOEXW::wServicePackMinor},
};

DWORD VersionLevelValue(const VersionLevel &l, const OSVERSIONINFOEXW &v) {
  return l.dword ? v.*(l.dword) : v.*(l.word);
}

VersionResult VersionCompareLevels(const OSVERSIONINFOEXW &have, const OSVERSIONINFOEXW &want,
                                   DWORD typeMask, ULONGLONG conditions) {
  VersionResult result = kVersionMatch;
  for (const VersionLevel &l : kVersionLevels) {
    if (!(typeMask & l.type)) continue;
    DWORD h = VersionLevelValue(l, have), w = VersionLevelValue(l, want);
    result = VersionCompare(h, w, VersionCondition(conditions, l.type));
    if (result == kVersionBadArgs || h != w) break;
  }
  return result;
}

}  // namespace

WINBASEAPI BOOL WINAPI GetVersionExW(LPOSVERSIONINFOW lpVersionInformation) {
  DWORD error = ERROR_SUCCESS;
  if (!lpVersionInformation) {
    error = ERROR_INVALID_PARAMETER;
  } else if (lpVersionInformation->dwOSVersionInfoSize != sizeof(OSVERSIONINFOW) &&
             lpVersionInformation->dwOSVersionInfoSize != sizeof(OSVERSIONINFOEXW)) {
    error = ERROR_INSUFFICIENT_BUFFER;
  } else {
    OSVERSIONINFOEXW v;
    VersionRead(v);
    DWORD size = lpVersionInformation->dwOSVersionInfoSize;
    v.dwOSVersionInfoSize = size;
    // The record's own size says how much the caller has room for.
    const BYTE *from = (const BYTE *)&v;
    BYTE *to = (BYTE *)lpVersionInformation;
    for (DWORD i = 0; i < size; i++) to[i] = from[i];
  }
  if (error != ERROR_SUCCESS) SetLastError(error);
  return error == ERROR_SUCCESS;
}

// Sets the 3-bit condition of one version type in the mask (ORed in, as Windows does: setting
// a type twice combines the bits). A mask naming several types sets the highest of them; type
// 0 or condition 0 leaves the mask unchanged.
WINBASEAPI ULONGLONG WINAPI VerSetConditionMask(ULONGLONG ConditionMask, DWORD TypeMask, BYTE Condition) {
  Condition &= 7;
  if (!TypeMask || !Condition) return ConditionMask;
  for (size_t i = std::size(kVersionTypes); i-- > 0;) {
    if (TypeMask & kVersionTypes[i].type) return ConditionMask | ((ULONGLONG)Condition << kVersionTypes[i].shift);
  }
  return ConditionMask;
}

// Caveat: a tested type whose condition is 0 or does not suit it (VER_AND/VER_OR for a number,
// a comparison for the suite) fails with ERROR_BAD_ARGUMENTS, as does an empty type mask.
WINBASEAPI BOOL WINAPI VerifyVersionInfoW(LPOSVERSIONINFOEXW lpVersionInformation, DWORD dwTypeMask,
                                          DWORDLONG dwlConditionMask) {
  VersionResult result = kVersionMatch;
  if (!lpVersionInformation || !(dwTypeMask & 0xFF)) result = kVersionBadArgs;
  for (const VersionType &t : kVersionTypes) {
    if (result == kVersionBadArgs) break;
    if (!(dwTypeMask & t.type)) continue;
    BYTE c = VersionCondition(dwlConditionMask, t.type);
    bool suits = t.type == VER_SUITENAME ? (c == VER_AND || c == VER_OR) : (c >= VER_EQUAL && c <= VER_LESS_EQUAL);
    if (!suits) result = kVersionBadArgs;
  }

  OSVERSIONINFOEXW have;
  if (result == kVersionMatch) {
    VersionRead(have);
    const OSVERSIONINFOEXW &want = *lpVersionInformation;
    struct Single {
      DWORD type;
      DWORD have;
      DWORD want;
    };
    const Single singles[] = {
        {VER_BUILDNUMBER, have.dwBuildNumber, want.dwBuildNumber},
        {VER_PLATFORMID, have.dwPlatformId, want.dwPlatformId},
        {VER_PRODUCT_TYPE, have.wProductType, want.wProductType},
    };
    result = VersionCompareLevels(have, want, dwTypeMask, dwlConditionMask);
    for (const Single &s : singles) {
      if (result != kVersionMatch) break;
      if (dwTypeMask & s.type) result = VersionCompare(s.have, s.want, VersionCondition(dwlConditionMask, s.type));
    }
    if (result == kVersionMatch && (dwTypeMask & VER_SUITENAME))
      result = VersionCompareSuite(have.wSuiteMask, want.wSuiteMask,
                                   VersionCondition(dwlConditionMask, VER_SUITENAME));
  }
  if (result != kVersionMatch) SetLastError(result == kVersionBadArgs ? ERROR_BAD_ARGUMENTS : ERROR_OLD_WIN_VERSION);
  return result == kVersionMatch;
}
