// The build-option set of the interface library built for tests with the authentication
// plug-in's page: the fixed set with that option on. Linked in place of build_flag.cpp.
#include "core/context/build_options.h"

BOOL BuildFlagIsSet(DWORD option) {
  return BuildOptionInFixedSet(option) || option == BUILD_OPTION_AUTH_UI ? 1 : 0;
}
