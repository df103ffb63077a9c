// The old-style common file dialogs (comdlg32): GetOpenFileNameW and GetSaveFileNameW with a
// hook, a custom template and multiple selection, and CommDlgExtendedError.
#include "commdlg.h"
#include "windows.h"

// Interim: the dialogs are not shown yet; every call fails as a dialog that could not start.
WINUSERAPI BOOL WINAPI GetOpenFileNameW(LPOPENFILENAMEW) { return FALSE; }
WINUSERAPI BOOL WINAPI GetSaveFileNameW(LPOPENFILENAMEW) { return FALSE; }
WINUSERAPI DWORD WINAPI CommDlgExtendedError(void) { return CDERR_DIALOGFAILURE; }
