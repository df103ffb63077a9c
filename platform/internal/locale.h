// The machine's table of locales, shared by the locale calls and the user records.
#pragma once
#include <cstdint>

namespace plat {

// Whether `lcid` names a locale the machine knows.
bool LocaleIsKnown(uint32_t lcid);

}  // namespace plat
