// Sub-dialogs, nested sheets and file dialogs opened on top of a page.
#include "ui64/pages/sub_dialogs.h"

// Interim: every dialog counts as cancelled.
INT PageOpenDialog(DriverContext *, WORD, WORD, HWND) { return DIALOG_CANCELLED; }
