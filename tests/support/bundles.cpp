// Resource bundles for tests.
#include "tests/support/bundles.h"

#include <gtest/gtest.h>

namespace zepttest {

std::string BundleBytes(const zeptres::StringSet &strings, const std::vector<zeptres::Resource> &others) {
  std::vector<zeptres::Resource> all = zeptres::StringBlocks(strings);
  all.insert(all.end(), others.begin(), others.end());
  std::vector<uint8_t> bytes;
  std::string why;
  EXPECT_TRUE(zeptres::BuildBundle(all, bytes, why)) << why;
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace zepttest
