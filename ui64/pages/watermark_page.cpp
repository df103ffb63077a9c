// The watermark pages of the interface library.
#include "ui64/pages/watermark_page.h"

INT WatermarkOnMessage(DriverContext *, PageRecord *, ControlRecord *, UINT, WPARAM, LPARAM, void *) { return 0; }
INT WatermarkOnNotify(DriverContext *, DWORD, void *, void *) { return 0; }
INT WatermarkDialogsOnMessage(DriverContext *, PageRecord *, ControlRecord *, UINT, WPARAM, LPARAM) { return 0; }
