// The common controls' window classes that the machine registers beside the standard ones.
#pragma once
#include "platform/user32/controls.h"

namespace plat::comctl {

// The procedure of the tab control class ("SysTabControl32").
plat::user::ControlProc TabControlProc();

}  // namespace plat::comctl
