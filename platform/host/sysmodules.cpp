// The platform library's own location, through the dynamic loader.
#include "platform/internal/host_sysmodules.h"

#include <dlfcn.h>
#include <unistd.h>

namespace host {

std::string SysModulesFolder() {
  Dl_info info;
  if (!dladdr(reinterpret_cast<void *>(&SysModulesFolder), &info) || !info.dli_fname) return "";
  std::string self = info.dli_fname;
  size_t slash = self.rfind('/');
  if (slash == std::string::npos) return "sysmodules";
  return self.substr(0, slash + 1) + "sysmodules";
}

std::vector<std::string> MachineFontFiles() {
  static constexpr const char *kFonts[] = {
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
      "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
  };
  std::vector<std::string> out;
  for (const char *f : kFonts)
    if (access(f, R_OK) == 0) out.push_back(f);
  return out;
}

}  // namespace host
