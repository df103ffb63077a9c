// Colour profiles for tests, built here byte by byte: a header and a tag table, each field
// settable so that a test can damage exactly one.
#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "icm.h"

namespace zept_test {

struct ProfileTag {
  uint32_t offset, length;
};

inline void PutBe32(uint8_t *p, uint32_t v) {
  p[0] = uint8_t(v >> 24), p[1] = uint8_t(v >> 16), p[2] = uint8_t(v >> 8), p[3] = uint8_t(v);
}
// A profile of class `profileClass` with `tags`: a tag of offset 0 gets room of its length behind
// the tag table (after the previous such tag); other offsets are written as given, whether or not
// they lie inside. `padding` zero bytes follow the profile, outside its declared size.
inline std::vector<uint8_t> ProfileBytes(const char *profileClass = "prtr", uint8_t majorVersion = 2,
                                         std::vector<ProfileTag> tags = {}, uint32_t padding = 0) {
  size_t tableEnd = 132 + 12 * tags.size();
  size_t end = tableEnd;
  for (ProfileTag &t : tags)
    if (t.offset == 0) {
      t.offset = uint32_t(end);
      end += t.length;
    }
  std::vector<uint8_t> p(end + padding, 0);
  PutBe32(p.data(), uint32_t(end));
  p[8] = majorVersion;
  memcpy(p.data() + 12, profileClass, 4);
  memcpy(p.data() + 16, "RGB ", 4);
  memcpy(p.data() + 20, "XYZ ", 4);
  memcpy(p.data() + 36, "acsp", 4);
  PutBe32(p.data() + 128, uint32_t(tags.size()));
  for (size_t i = 0; i < tags.size(); ++i) {
    memcpy(p.data() + 132 + 12 * i, "desc", 4);
    PutBe32(p.data() + 136 + 12 * i, tags[i].offset);
    PutBe32(p.data() + 140 + 12 * i, tags[i].length);
  }
  return p;
}

// The header bytes of a profile made for this driver: `ProfileBytes` of the output class with
// the driver's module and manufacturer signatures, as a string of bytes to write.
inline std::string DriverProfileBytes(const char *cmm, const char *maker) {
  std::vector<uint8_t> p = ProfileBytes("prtr");
  memcpy(p.data() + 4, cmm, 4);
  memcpy(p.data() + 48, maker, 4);
  return std::string(p.begin(), p.end());
}

// The sRGB logical colour space applications select by default.
inline LOGCOLORSPACEW SrgbSpace() {
  LOGCOLORSPACEW s{};
  s.lcsSignature = LCS_SIGNATURE;
  s.lcsVersion = 0x400;
  s.lcsSize = sizeof s;
  s.lcsCSType = LCS_sRGB;
  s.lcsIntent = LCS_GM_IMAGES;
  return s;
}

}  // namespace zept_test
