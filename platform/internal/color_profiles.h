// The machine's colour management inside the platform: the built-in profile that printer
// contexts hand their library as the device's profile.
#pragma once
#include <cstdint>
#include <vector>

namespace plat::icm {

// A small complete profile of the output class ('prtr', RGB data, XYZ connection space) with an
// empty tag table; OpenColorProfileW accepts it.
std::vector<uint8_t> BuiltInPrinterProfile();

}  // namespace plat::icm
