// The Windows programming interface as the simulated machine offers it.
#pragma once
#include "windef.h"
#include "winnt.h"
#include "winerror.h"
#include "winbase.h"
#include "winnls.h"
#include "winuser.h"
#include "wingdi.h"
#include "winreg.h"
#include "securitybaseapi.h"
#include "wincrypt.h"
