// Colour management: opening colour profiles held in memory and making colour transforms, each
// handle counted while it is open.
//
// Caveats: a transform holds its parameters only; the machine converts no colours. Profile files
// (PROFILE_FILENAME) are not read.
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "icm.h"
#include "platform/internal/color_profiles.h"
#include "windows.h"
#include "zeptsim/icm_control.h"

namespace {

// Header fields of a profile: offsets and the sizes the check needs.
constexpr size_t kHeaderSize = 128;
constexpr size_t kTagTableAt = 128;  // u32 tag count, then 12-byte entries
constexpr size_t kTagEntrySize = 12;
constexpr size_t kSizeAt = 0, kVersionAt = 8, kClassAt = 12, kDataSpaceAt = 16, kPcsAt = 20, kMagicAt = 36;
constexpr uint32_t Sig(const char (&s)[5]) {
  return uint32_t(uint8_t(s[0])) << 24 | uint32_t(uint8_t(s[1])) << 16 | uint32_t(uint8_t(s[2])) << 8 |
         uint32_t(uint8_t(s[3]));
}
constexpr uint32_t kMagic = Sig("acsp");
// The profile classes a profile may declare.
constexpr uint32_t kClasses[] = {Sig("scnr"), Sig("mntr"), Sig("prtr"), Sig("link"),
                                 Sig("spac"), Sig("abst"), Sig("nmcl")};

uint32_t Be32(const uint8_t *p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }
void PutBe32(uint8_t *p, uint32_t v) {
  p[0] = uint8_t(v >> 24);
  p[1] = uint8_t(v >> 16);
  p[2] = uint8_t(v >> 8);
  p[3] = uint8_t(v);
}

// True when `n` bytes at `p` hold a profile whose header and tag table are sound: its declared
// size within the bytes given, the signature, a major version of 2 or 4, a known class, and
// every tag inside the declared size.
bool ProfileIsSound(const uint8_t *p, size_t n) {
  if (n < kHeaderSize + 4) return false;
  uint64_t size = Be32(p + kSizeAt);
  if (size < kHeaderSize + 4 || size > n) return false;
  if (Be32(p + kMagicAt) != kMagic) return false;
  if (p[kVersionAt] != 2 && p[kVersionAt] != 4) return false;
  bool known = false;
  for (uint32_t c : kClasses) known = known || Be32(p + kClassAt) == c;
  if (!known) return false;
  uint64_t tags = Be32(p + kTagTableAt);
  if (tags > (size - kTagTableAt - 4) / kTagEntrySize) return false;
  for (uint64_t i = 0; i < tags; ++i) {
    const uint8_t *e = p + kTagTableAt + 4 + i * kTagEntrySize;
    uint64_t offset = Be32(e + 4), length = Be32(e + 8);
    if (offset < kTagTableAt + 4 + tags * kTagEntrySize || offset + length > size) return false;
  }
  return true;
}

struct Profile {
  std::vector<uint8_t> bytes;
  DWORD access = PROFILE_READ;
};
struct Transform {
  LOGCOLORSPACEW source{};
  uint32_t destClass = 0, destDataSpace = 0;
  bool proofed = false;
  DWORD flags = 0;
};

// The open handles of one kind, numbered by twos from a first number of their own; gLock held.
template <class T>
struct HandleTable {
  std::map<uintptr_t, std::unique_ptr<T>> open;
  uintptr_t next;
  uintptr_t Add(std::unique_ptr<T> item) {
    const uintptr_t h = next;
    next += 2;
    open[h] = std::move(item);
    return h;
  }
  T *Find(const void *h) {
    auto it = open.find(reinterpret_cast<uintptr_t>(h));
    return it == open.end() ? nullptr : it->second.get();
  }
};

// The open handles of the process, each kind numbered apart (odd numbers for profiles, even for
// transforms), so a handle of one kind is never taken for the other.
std::mutex gLock;
HandleTable<Profile> gProfiles{{}, 0x51001};
HandleTable<Transform> gTransforms{{}, 0x52002};

// Closes a handle of `table`: FALSE with ERROR_INVALID_HANDLE when it is not open there.
template <class T>
BOOL CloseIn(HandleTable<T> &table, const void *h) {
  std::lock_guard<std::mutex> hold(gLock);
  if (table.open.erase(reinterpret_cast<uintptr_t>(h)) == 0) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  return TRUE;
}

}  // namespace

WINBASEAPI HPROFILE WINAPI OpenColorProfileW(PPROFILE pProfile, DWORD dwDesiredAccess, DWORD, DWORD) {
  DWORD error = ERROR_SUCCESS;
  HPROFILE result = nullptr;
  if (!pProfile || (dwDesiredAccess != PROFILE_READ && dwDesiredAccess != PROFILE_READWRITE)) {
    error = ERROR_INVALID_PARAMETER;
  } else if (pProfile->dwType == PROFILE_FILENAME) {
    error = ERROR_NOT_SUPPORTED;
  } else if (pProfile->dwType != PROFILE_MEMBUFFER || !pProfile->pProfileData || pProfile->cbDataSize == 0) {
    error = ERROR_INVALID_PARAMETER;
  } else {
    const uint8_t *p = static_cast<const uint8_t *>(pProfile->pProfileData);
    if (!ProfileIsSound(p, pProfile->cbDataSize)) {
      error = ERROR_INVALID_PROFILE;
    } else {
      auto profile = std::make_unique<Profile>();
      profile->bytes.assign(p, p + Be32(p + kSizeAt));
      profile->access = dwDesiredAccess;
      std::lock_guard<std::mutex> hold(gLock);
      result = reinterpret_cast<HPROFILE>(gProfiles.Add(std::move(profile)));
    }
  }
  if (!result) SetLastError(error);
  return result;
}

WINBASEAPI BOOL WINAPI CloseColorProfile(HPROFILE hProfile) { return CloseIn(gProfiles, hProfile); }

WINBASEAPI HTRANSFORM WINAPI CreateColorTransformW(LPLOGCOLORSPACEW pLogColorSpace, HPROFILE hDestProfile,
                                                  HPROFILE hTargetProfile, DWORD dwFlags) {
  DWORD error = ERROR_SUCCESS;
  HTRANSFORM result = nullptr;
  std::lock_guard<std::mutex> hold(gLock);
  const Profile *dest = gProfiles.Find(hDestProfile);
  if (!pLogColorSpace || !hDestProfile) {
    error = ERROR_INVALID_PARAMETER;
  } else if (pLogColorSpace->lcsSignature != LCS_SIGNATURE || pLogColorSpace->lcsVersion != 0x400) {
    error = ERROR_INVALID_COLORSPACE;
  } else if (!dest || (hTargetProfile && !gProfiles.Find(hTargetProfile))) {
    error = ERROR_INVALID_HANDLE;
  } else {
    auto t = std::make_unique<Transform>();
    t->source = *pLogColorSpace;
    t->destClass = Be32(dest->bytes.data() + kClassAt);
    t->destDataSpace = Be32(dest->bytes.data() + kDataSpaceAt);
    t->proofed = hTargetProfile != nullptr;
    t->flags = dwFlags;
    result = reinterpret_cast<HTRANSFORM>(gTransforms.Add(std::move(t)));
  }
  if (!result) SetLastError(error);
  return result;
}

WINBASEAPI BOOL WINAPI DeleteColorTransform(HTRANSFORM hxform) { return CloseIn(gTransforms, hxform); }

ZEPTSIMAPI void ZeptIcmLiveHandles(DWORD *profiles, DWORD *transforms) {
  std::lock_guard<std::mutex> hold(gLock);
  if (profiles) *profiles = DWORD(gProfiles.open.size());
  if (transforms) *transforms = DWORD(gTransforms.open.size());
}

std::vector<uint8_t> plat::icm::BuiltInPrinterProfile() {
  std::vector<uint8_t> p(kTagTableAt + 4, 0);
  PutBe32(p.data() + kSizeAt, uint32_t(p.size()));
  p[kVersionAt] = 2;
  p[kVersionAt + 1] = 0x10;
  PutBe32(p.data() + kClassAt, Sig("prtr"));
  PutBe32(p.data() + kDataSpaceAt, Sig("RGB "));
  PutBe32(p.data() + kPcsAt, Sig("XYZ "));
  PutBe32(p.data() + kMagicAt, kMagic);
  return p;
}
