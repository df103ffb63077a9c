// The track bar class of the common controls.
#pragma once
#include "platform/user32/controls.h"

namespace plat::comctl {

// The procedure of the track bar class ("msctls_trackbar32").
plat::user::ControlProc TrackBarControlProc();

}  // namespace plat::comctl
