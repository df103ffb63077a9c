// The Windows programming interface as the simulated machine offers it.
#pragma once
#include "windef.h"
#include "winnt.h"
#include "winerror.h"
#include "winbase.h"
#include "winnls.h"
#include "wingdi.h"
#if __has_include("winreg.h")
#include "winreg.h"
#endif
#if __has_include("securitybaseapi.h")
#include "securitybaseapi.h"
#endif
#if __has_include("wincrypt.h")
#include "wincrypt.h"
#endif
