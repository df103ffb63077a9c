// The standard control classes by name.
#include "platform/user32/controls.h"

namespace plat::user {

ControlProc ControlProcOf(const char16_t *) { return nullptr; }

}  // namespace plat::user
