// The fixed build-option set as the code tests it. Nothing changes the set at run time.
#include "core/context/build_options.h"

BOOL BuildFlagIsSet(DWORD option) { return BuildOptionInFixedSet(option) ? 1 : 0; }
