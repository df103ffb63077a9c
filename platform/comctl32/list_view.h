// The list view class of the common controls.
#pragma once
#include "platform/user32/controls.h"

namespace plat::comctl {

// The procedure of the list view class ("SysListView32").
plat::user::ControlProc ListViewProc();

}  // namespace plat::comctl
