// The file-dialog pages: the kinds of file dialog, the dialog block and what it is filled with,
// running the platform's old-style open and save dialogs, the folders remembered per kind, the
// file chosen last, and the test whether a settings file is registered as a preset or quality
// setting.
#pragma once
#include <windows.h>

#include <commdlg.h>

#include "core/catalogue/context_template.h"
#include "core/catalogue/tables.h"

// Results of the settings-file dialog's extra buttons, which the page engine carries out after
// the dialog has ended.
constexpr INT FILE_RESULT_SAVE = 5001;
constexpr INT FILE_RESULT_LOAD = 5002;
constexpr INT FILE_RESULT_DELETE = 5003;

// The page flags of the file-dialog pages; PAGE_FILE_PROFILE is not one of them on its own.
constexpr WORD PAGE_FILE_DIALOG_MASK = PAGE_FILE_OPEN | PAGE_FILE_SETTINGS | PAGE_FILE_REFER |
                                       PAGE_FILE_OVERLAY_SAVE | PAGE_FILE_OVERLAY_REFER |
                                       PAGE_FILE_SAVE | PAGE_FILE_FOLDER;

// One kind of file dialog: its page flag, the string ids of its filter description and title,
// and its file pattern.
typedef struct FileDialogKind {
  WORD pageFlag;
  WORD filterStringId;
  WORD titleStringId;
  LPCWSTR pattern;  // "*.zst"
} FileDialogKind;
// The six kinds in order (0x100, 0x200, 0x400, 0x800, 0x1000, 0x2000).
extern const FileDialogKind gFileDialogKinds[6];

// Characters of each text buffer of the dialog block.
constexpr DWORD FILE_DLG_TEXT_CHARS = 1025;
// What a file dialog runs on: the platform's record and its four text buffers, allocated
// zero-filled for one dialog.
typedef struct FileDialogBlock {
  OPENFILENAMEW ofn;
  WCHAR file[FILE_DLG_TEXT_CHARS];
  WCHAR folder[FILE_DLG_TEXT_CHARS];
  WCHAR title[FILE_DLG_TEXT_CHARS];
  WCHAR filter[FILE_DLG_TEXT_CHARS];
} FileDialogBlock;

// Page tests. A file-dialog page has any of the bits of PAGE_FILE_DIALOG_MASK.
BOOL PageIsFileDialog(const PageRecord *page);
BOOL PageIsNotFileDialog(const PageRecord *page);

// The file pattern of a page: its kind's, "*.zcm" or "*.*" (by the file-type combo of the
// page's window) for the colour-profile dialog, "*.zpo" for the overlay page 1037, else "*.zst".
LPCWSTR FileDlgGetPattern(const PageRecord *page);
// TRUE when `tail`, the last four characters of a name, are '.' and the page's pattern extension
// in either case. A null or shorter tail never matches.
BOOL FileHasPatternExtension(const PageRecord *page, LPCWSTR tail);
// The key of the page's remembered folder in the user settings ini, or null.
LPCWSTR FileDlgGetFolderKey(const PageRecord *page);
// Writes the folder of `path` under the page's key in the printer's section of the user settings
// ini; nothing for a page without a key.
void FileDlgRememberFolder(DriverContext *context, const PageRecord *page, LPCWSTR path);
// Reads the page's remembered folder into `buffer` (WORK_PATH_CHARS characters): its length, 0
// without a key or a folder.
DWORD FileDlgGetRememberedFolder(DriverContext *context, const PageRecord *page, LPWSTR buffer);
// The folder part of `path` into `out` (`chars` characters): the path cut before its last
// backslash, a drive root keeping its backslash ("c:\"); empty without a backslash.
void FileDlgFolderOf(LPCWSTR path, LPWSTR out, DWORD chars);

// Fills the block's fixed fields for `page`, owned by `owner`: the record's size, owner,
// instance (the language library), buffers, flags, default extension, custom data (the
// context) and hook. TRUE when the page is a file-dialog page.
BOOL FileDlgBlockInit(DriverContext *context, const PageRecord *page, FileDialogBlock *block, HWND owner,
                      HMODULE language);
// Fills the initial folder, file name, filter and title of the block for `page`.
void FileDlgPrepare(DriverContext *context, const PageRecord *page, FileDialogBlock *block);
// Runs the platform's open or save dialog of the block and keeps what was chosen; the dialog's
// result (non-zero: a file was chosen).
INT FileDlgRun(DriverContext *context, const PageRecord *page, FileDialogBlock *block, LPWSTR file);
// Clears the follow-up dialog guard when `force` is set, on PSN_APPLY and PSN_RESET, and on the
// commands IDOK, IDCANCEL, IDYES, IDNO and IDCLOSE; nothing without a context.
void FileDlgClearState(DriverContext *context, UINT message, WPARAM wParam, LPARAM lParam, INT force);

// The context's chosen-file buffer (WORK_TEXT_CHARS characters): the last file chosen in any
// file dialog. Null without a context.
LPWSTR PresetGetFilePathBuffer(DriverContext *context);
// Where the file name starts in the chosen-file buffer; an offset past the text reads as 0.
void PresetSetFileNameOffset(DriverContext *context, DWORD offset);
DWORD PresetGetFileNameOffset(DriverContext *context);

// TRUE when `path` names one of the files registered as presets or quality settings of the
// printer, whatever its spelling (compared by file identity). Nothing is written.
BOOL SetFileIsRegistered(DriverContext *context, LPCWSTR path);
