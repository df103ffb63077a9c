// The hook of every file dialog the page engine opens: it checks the typed name, adds or
// replaces the extension, asks before overwriting or deleting, test-loads settings files,
// stores the chosen spool folder and turns the settings-file dialog's three extra buttons into
// the results FILE_RESULT_SAVE, FILE_RESULT_LOAD and FILE_RESULT_DELETE. The name routines are
// the hook's own, given here for their tests.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"
#include "core/catalogue/tables.h"

// Controls of the old-style file dialogs the hook reads.
constexpr WORD FILE_DLG_NAME_EDIT = 1152;       // the file name
constexpr WORD FILE_DLG_FILE_LIST = 1120;       // the files of the current folder
constexpr WORD FILE_DLG_FOLDER_LIST = 1121;     // the folders of the current path, entry 0 the drive root
constexpr WORD FILE_DLG_TYPE_COMBO = 1136;      // the file types
constexpr WORD FILE_DLG_DEFAULT_FOLDER = 2887;  // page 4015: the default spool folder
constexpr WORD FILE_DLG_ALL_PRINTERS = 2897;    // page 4015: the folder applies to all printers
// Paths the hook builds are shorter than this (a longer one gets message 10024).
constexpr DWORD FILE_DLG_PATH_LIMIT = 259;

UINT_PTR CALLBACK FileDlgHookProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Appends the page's pattern extension (".zst") to `name` when its file name has none: the
// backward scan reaches the start or a backslash before any '.'. FALSE when the result would not
// fit `chars` characters (the name is left as it was).
BOOL FileNameAddExtension(const PageRecord *page, LPWSTR name, DWORD chars);
// Replaces the extension of the file name (after the last backslash) by the page's default
// extension ("zst"): the text after its last '.' is cut and replaced; a name without a '.' gets
// the pattern extension. FALSE when the result would not fit.
BOOL FileNameReplaceExtension(const PageRecord *page, LPWSTR name, DWORD chars);
// TRUE when `text` names no file: its file name (after the last '\') is empty or only an
// extension (it begins with '.'). "dir.v2\name" names a file.
BOOL FileNameNamesNoFile(LPCWSTR text);
// The current folder of an old-style dialog: folder-list entry 0 (the drive root) and the
// entries up to the selected one, each followed by '\'. FALSE when it does not fit.
BOOL FileDlgCurrentFolder(HWND dialog, LPWSTR out, DWORD chars);
// The full path of a typed name: the name itself when it starts with '\' (from the drive root
// when `fromRoot`) or has ':' as its second character, else the current folder and the name.
// FALSE when the result would not fit `chars` characters.
BOOL FileDlgFullPath(HWND dialog, LPCWSTR name, BOOL fromRoot, LPWSTR out, DWORD chars);
