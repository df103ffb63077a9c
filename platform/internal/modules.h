// Facts about the modules of the process shared with the process functions.
#pragma once
#include <string>

namespace plat {

// Windows path of a host path that lies on one of the machine's drives; "" otherwise.
std::u16string WindowsPathOfHost(const std::string &hostPath);

// Windows folder of the process's executable when it lives on the machine's drive, else "".
std::u16string MainModuleFolder();

}  // namespace plat
