// The tree view class the machine registers beside the standard controls.
#pragma once
#include "platform/user32/controls.h"

namespace plat::comctl {

// The procedure of the tree view class ("SysTreeView32").
plat::user::ControlProc TreeViewProc();

}  // namespace plat::comctl
