// The file-dialog pages: kinds, the dialog block, running the platform dialogs, remembered
// folders, the chosen file and the registered-file test.
#include "ui64/pages/file_dialogs.h"

#include "ui64/pages/file_dialog_hook.h"

const FileDialogKind gFileDialogKinds[6] = {
    {PAGE_FILE_OPEN, 376, 5002, u"*.zst"},
    {PAGE_FILE_SETTINGS, 376, 5003, u"*.zst"},
    {PAGE_FILE_REFER, 377, 5004, u"*.bmp"},
    {PAGE_FILE_OVERLAY_SAVE, 433, 5008, u"*.zpo"},
    {PAGE_FILE_OVERLAY_REFER, 433, 5009, u"*.zpo"},
    {PAGE_FILE_SAVE, 376, 5010, u"*.zst"},
};

// Interim until the file dialogs are built.
BOOL PageIsFileDialog(const PageRecord *page) { return page && (page->flags & PAGE_FILE_DIALOG_MASK) != 0; }
BOOL PageIsNotFileDialog(const PageRecord *page) { return !PageIsFileDialog(page); }
LPCWSTR FileDlgGetPattern(const PageRecord *) { return u"*.zst"; }
BOOL FileHasPatternExtension(const PageRecord *, LPCWSTR) { return FALSE; }
LPCWSTR FileDlgGetFolderKey(const PageRecord *) { return nullptr; }
void FileDlgRememberFolder(DriverContext *, const PageRecord *, LPCWSTR) {}
DWORD FileDlgGetRememberedFolder(DriverContext *, const PageRecord *, LPWSTR buffer) {
  if (buffer) buffer[0] = 0;
  return 0;
}
void FileDlgFolderOf(LPCWSTR, LPWSTR out, DWORD chars) {
  if (out && chars) out[0] = 0;
}
BOOL FileDlgBlockInit(DriverContext *, const PageRecord *, FileDialogBlock *, HWND, HMODULE) { return FALSE; }
void FileDlgPrepare(DriverContext *, const PageRecord *, FileDialogBlock *) {}
INT FileDlgRun(DriverContext *, const PageRecord *, FileDialogBlock *, LPWSTR) { return 0; }
void FileDlgClearState(DriverContext *, UINT, WPARAM, LPARAM, INT) {}
LPWSTR PresetGetFilePathBuffer(DriverContext *context) {
  return context && context->workArea ? context->workArea->fileDialogs.chosenPath : nullptr;
}
void PresetSetFileNameOffset(DriverContext *, DWORD) {}
DWORD PresetGetFileNameOffset(DriverContext *) { return 0; }
BOOL SetFileIsRegistered(DriverContext *, LPCWSTR) { return FALSE; }
