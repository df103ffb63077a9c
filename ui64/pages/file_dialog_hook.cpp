// The file dialogs' hook and its name routines.
#include "ui64/pages/file_dialog_hook.h"

#include "ui64/pages/file_dialogs.h"

// Interim until the hook is built: every message goes on to the dialog.
UINT_PTR CALLBACK FileDlgHookProc(HWND, UINT, WPARAM, LPARAM) { return 0; }
BOOL FileNameAddExtension(const PageRecord *, LPWSTR, DWORD) { return FALSE; }
BOOL FileNameReplaceExtension(const PageRecord *, LPWSTR, DWORD) { return FALSE; }
BOOL FileNameNamesNoFile(LPCWSTR) { return TRUE; }
BOOL FileDlgCurrentFolder(HWND, LPWSTR out, DWORD chars) {
  if (out && chars) out[0] = 0;
  return FALSE;
}
BOOL FileDlgFullPath(HWND, LPCWSTR, BOOL, LPWSTR out, DWORD chars) {
  if (out && chars) out[0] = 0;
  return FALSE;
}
