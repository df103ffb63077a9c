// Windows only: the driver's WCHAR string routines, the same header-only code as on the machine
// (they use only WCHAR and the standard headers).
#pragma once
#include "../../../platform/include/wchar16.h"
