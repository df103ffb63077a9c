// Stand-ins of the colour-profile requests while the settings API has none: no profile is
// registered. Weak, so the real routines replace them wherever they are linked.
#include "exclude/api/api_shared.h"

__attribute__((weak)) LONG ApiGetColorProfileCount(DriverContext *) { return 0; }
__attribute__((weak)) BOOL ApiGetColorProfileName(DriverContext *, DWORD, LPWSTR text, DWORD chars) {
  if (text && chars) text[0] = 0;
  return FALSE;
}
