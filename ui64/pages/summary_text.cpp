// Settings summaries (interim: texts are not rebuilt yet).
#include "ui64/pages/summary_text.h"

void SummaryBuildText(DriverContext *, PageRecord *, ControlRecord *) {}
INT StatusOnMessage(DriverContext *, PageRecord *, ControlRecord *, UINT, WPARAM, LPARAM, void *) { return 0; }
INT StatusPageOnMessage(DriverContext *, PageRecord *, ControlRecord *, UINT, WPARAM, LPARAM) { return 0; }
