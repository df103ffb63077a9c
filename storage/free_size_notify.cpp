// The custom-paper set's notifications.
#include "storage/free_size_notify.h"

INT FreeSizeOnNotify(DriverContext *, DWORD, void *, void *) { return 0; }
INT FreeSizeRenderOnNotify(DriverContext *, DWORD, void *, void *) { return 0; }
