// The font substitution set's notifications.
#include "storage/font_subst_notify.h"

INT FontSubOnNotify(DriverContext *, DWORD, void *, void *) { return 0; }
