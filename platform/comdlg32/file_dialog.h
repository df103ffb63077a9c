// The old-style open and save dialogs of the common dialogs: the state of one running dialog,
// its built-in template, its dialog procedure and the folder and file lists it shows.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "commdlg.h"
#include "windows.h"

namespace plat::cdlg {

// One running open or save dialog.
struct FileDialog {
  LPOPENFILENAMEW ofn = nullptr;
  bool save = false;
  LPOFNHOOKPROC hook = nullptr;       // the caller's hook (OFN_ENABLEHOOK), null without one
  bool hookReady = false;             // the hook has been given WM_INITDIALOG
  HWND window = nullptr;
  std::u16string folder;              // the current folder: "C:\" for a root, else no trailing '\'
  std::u16string patterns;            // the current patterns, ';'-separated ("*.zst;*.txt")
  std::vector<std::pair<std::u16string, std::u16string>> filters;  // description and patterns
  std::vector<std::u16string> folderEntries;  // the folder each entry of lst2 stands for
  std::u16string startDir;            // the process's current directory when the dialog began
  DWORD error = 0;                    // the extended error the dialog ends with
};

// The machine's own template of the old-style dialog (the machine's RT_DIALOG layout; the
// texts are set by the dialog itself).
const std::vector<uint8_t> &FileDlgDefaultTemplate();

// The dialog procedure: `lParam` of WM_INITDIALOG is the FileDialog.
INT_PTR CALLBACK FileDlgProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
// Drops what the procedure keeps of a dialog that has ended.
void FileDlgForget(const FileDialog *d);

// Lists (file_dialog_lists.cpp).
// Moves the dialog to `path` (an existing folder, any form GetFullPathNameW takes) and fills the
// lists again; false when it is no folder.
bool FileDlgMoveTo(FileDialog &d, const std::u16string &path);
// Fills lst1 with the files of the current folder matching the current patterns.
void FileDlgListFiles(FileDialog &d);
// The form of a file or folder name the dialog shows and returns (its short name where the
// flags ask for one); `alternate` is the short name the file system keeps (may be empty).
std::u16string FileDlgShownName(const FileDialog &d, const std::u16string &name, const std::u16string &alternate);
// The short form of a full path where the flags ask for it, else the path.
std::u16string FileDlgShownPath(const FileDialog &d, const std::u16string &path);
// The full path of `text` typed in the dialog: absolute, from the current drive's root
// ("\name") or from the current folder; false when it cannot be a path.
bool FileDlgFullPath(const FileDialog &d, const std::u16string &text, std::u16string &out);
// Case-insensitive comparison of names.
bool FileDlgNameLess(const std::u16string &a, const std::u16string &b);
bool FileDlgNameEqual(const std::u16string &a, const std::u16string &b);

}  // namespace plat::cdlg
