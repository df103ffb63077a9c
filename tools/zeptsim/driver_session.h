// A printer opened for use by the acting user, with a driver context of it: what the commands
// that work on a user's presets, packages and free sizes start from.
#pragma once
#include <string>
#include <vector>

#include <windows.h>

#include "core/catalogue/context_template.h"

namespace zeptsim {

struct DriverSession {
  std::string printerName;
  std::u16string wideName;
  HANDLE printer = nullptr;
  DriverContext *context = nullptr;

  DriverSession() = default;
  DriverSession(const DriverSession &) = delete;
  DriverSession &operator=(const DriverSession &) = delete;
  ~DriverSession();

  // Opens the printer and builds the context; kOk, or the failure's exit code (its message
  // printed).
  int Open(const std::string &name);
  // Open, then the printer's own settings from its printer data and, in the context's devmode,
  // the settings an application of the user gets now: the user's default, else the printer's,
  // merged by the driver.
  int OpenWithSettings(const std::string &name);
  // DocumentPropertiesW with `in` (or none) into `out` (a whole devmode buffer).
  LONG Merge(BYTE *in, BYTE *out);
};

}  // namespace zeptsim
