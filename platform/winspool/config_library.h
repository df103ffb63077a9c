// The printer's configuration library (its driver's pConfigFile), loaded into the calling
// process for the spooler calls that the library answers.
#pragma once
#include <cstdint>

#include "windows.h"
#include "winspool.h"

namespace plat::spool {

// A printer reached by handle or by name, with its configuration library loaded; both are
// released with the object.
class ConfigLibrary {
 public:
  ConfigLibrary() = default;
  ConfigLibrary(const ConfigLibrary &) = delete;
  ConfigLibrary &operator=(const ConfigLibrary &) = delete;
  ~ConfigLibrary();

  // Opens the printer named `name` when `printer` is null (for use), then loads the library.
  // 0, or the Windows error of the step that failed.
  uint32_t Load(HANDLE printer, LPCWSTR name);
  HANDLE printer() const { return printer_; }
  // The library's export `name`; null when it has none.
  FARPROC Find(const char *name) const;

 private:
  HANDLE printer_ = nullptr;
  bool opened_ = false;
  HMODULE module_ = nullptr;
};

}  // namespace plat::spool
