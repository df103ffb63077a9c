// Resource bundles for tests, built with the writer of tools/zeptres.
#pragma once
#include <string>
#include <vector>

#include "tools/zeptres/bundle_writer.h"

namespace zepttest {

// The bytes of the bundle of `strings` and `others`; fails the test (empty result) when the
// writer refuses them.
std::string BundleBytes(const zeptres::StringSet &strings, const std::vector<zeptres::Resource> &others = {});

}  // namespace zepttest
