// Host side of the system modules: the folder the platform library finds its built system
// modules in.
#pragma once
#include <string>

namespace host {

// Host folder "sysmodules" beside the loaded platform library; "" when the library's own path
// cannot be had.
std::string SysModulesFolder();

}  // namespace host
