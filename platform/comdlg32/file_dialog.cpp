// The old-style common file dialogs (comdlg32): GetOpenFileNameW and GetSaveFileNameW with a
// hook, a custom template and multiple selection, and CommDlgExtendedError.
//
// The dialog is old-style whatever the flags say: an OFN_EXPLORER request gets the same dialog
// (caveat), and a custom filter (lpstrCustomFilter) is not shown.
#include <cstddef>

#include "commdlg.h"
#include "platform/comdlg32/file_dialog.h"
#include "windows.h"

namespace plat::cdlg {

namespace {

// The extended error of the calling thread's last dialog.
thread_local DWORD tLastError = 0;

BOOL Fail(DWORD error) {
  tLastError = error;
  return FALSE;
}

bool SizeIsKnown(DWORD size) {
  return size == sizeof(OPENFILENAMEW) || size == OPENFILENAME_SIZE_VERSION_400W;
}

BOOL Run(LPOPENFILENAMEW ofn, bool save) {
  tLastError = 0;
  if (!ofn) return Fail(CDERR_INITIALIZATION);
  if (!SizeIsKnown(ofn->lStructSize)) return Fail(CDERR_STRUCTSIZE);
  if (!ofn->lpstrFile) return Fail(CDERR_INITIALIZATION);
  if ((ofn->Flags & OFN_ENABLEHOOK) && !ofn->lpfnHook) return Fail(CDERR_NOHOOK);
  if (ofn->hwndOwner && !IsWindow(ofn->hwndOwner)) return Fail(CDERR_DIALOGFAILURE);
  HINSTANCE module = nullptr;
  const uint8_t *bytes = FileDlgDefaultTemplate().data();
  if (ofn->Flags & OFN_ENABLETEMPLATEHANDLE) {
    if (!ofn->hInstance) return Fail(CDERR_NOHINSTANCE);
    bytes = (const uint8_t *)ofn->hInstance;
  } else if (ofn->Flags & OFN_ENABLETEMPLATE) {
    if (!ofn->hInstance) return Fail(CDERR_NOHINSTANCE);
    if (!ofn->lpTemplateName) return Fail(CDERR_NOTEMPLATE);
    HRSRC found = FindResourceW(ofn->hInstance, ofn->lpTemplateName, RT_DIALOG);
    if (!found) return Fail(CDERR_FINDRESFAILURE);
    HGLOBAL loaded = LoadResource(ofn->hInstance, found);
    if (!loaded) return Fail(CDERR_LOADRESFAILURE);
    bytes = (const uint8_t *)LockResource(loaded);
    if (!bytes) return Fail(CDERR_LOCKRESFAILURE);
    module = ofn->hInstance;
  }
  FileDialog d;
  d.ofn = ofn;
  d.save = save;
  d.hook = (ofn->Flags & OFN_ENABLEHOOK) ? ofn->lpfnHook : nullptr;
  WCHAR cur[MAX_PATH + 1] = {};
  DWORD n = GetCurrentDirectoryW(MAX_PATH + 1, cur);
  d.startDir = n && n <= MAX_PATH ? std::u16string(cur, n) : u"C:\\";
  INT_PTR r = DialogBoxIndirectParamW(module, (LPCDLGTEMPLATEW)bytes, ofn->hwndOwner, FileDlgProc, (LPARAM)&d);
  FileDlgForget(&d);
  if (ofn->Flags & OFN_NOCHANGEDIR) SetCurrentDirectoryW(d.startDir.c_str());
  if (r == -1) return Fail(CDERR_DIALOGFAILURE);
  if (r != 1) return Fail(d.error);
  return TRUE;
}

}  // namespace

}  // namespace plat::cdlg

WINUSERAPI BOOL WINAPI GetOpenFileNameW(LPOPENFILENAMEW lpofn) { return plat::cdlg::Run(lpofn, false); }
WINUSERAPI BOOL WINAPI GetSaveFileNameW(LPOPENFILENAMEW lpofn) { return plat::cdlg::Run(lpofn, true); }
WINUSERAPI DWORD WINAPI CommDlgExtendedError(void) { return plat::cdlg::tLastError; }
