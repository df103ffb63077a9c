// Host side of the system modules: the folder the platform library finds its built system
// modules in, and the host's font files a new machine receives.
#pragma once
#include <string>
#include <vector>

namespace host {

// Host folder "sysmodules" beside the loaded platform library; "" when the library's own path
// cannot be had.
std::string SysModulesFolder();

// Host paths of the free TrueType fonts that every new machine gets in its Fonts folder, as far
// as the host has them (the Debian package fonts-dejavu-core).
std::vector<std::string> MachineFontFiles();

}  // namespace host
