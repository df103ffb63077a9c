// The dialog procedure of the old-style open and save dialogs: the hook sees every message
// first (a non-zero answer keeps it from the dialog); OK takes the name in edt1 as a pattern,
// a folder to move to, or the file (files) chosen, asks the questions the flags ask for and
// fills the caller's record.
#include <algorithm>
#include <map>
#include <mutex>

#include "dlgs.h"
#include "platform/comdlg32/file_dialog.h"

namespace plat::cdlg {

namespace {

// Guards Bound(). The lock is not recursive, so it is held only for the map access itself and
// never across a hook call or a sent message, either of which can re-enter FileDlgProc on the same
// thread.
std::mutex &BindLock() {
  static std::mutex m;
  return m;
}
// The pointers are borrowed: each FileDialog is a local of Run, so an entry must be gone before
// Run returns. Use the map only with BindLock() held.
std::map<HWND, FileDialog *> &Bound() {
  static std::map<HWND, FileDialog *> m;
  return m;
}

// Null for a window that has not had WM_INITDIALOG yet or whose entry was already dropped;
// FileDlgProc then leaves the message unhandled.
FileDialog *StateOf(HWND window) {
  std::lock_guard<std::mutex> g(BindLock());
  auto it = Bound().find(window);
  return it == Bound().end() ? nullptr : it->second;
}

void Bind(HWND window, FileDialog *d) {
  std::lock_guard<std::mutex> g(BindLock());
  if (d) Bound()[window] = d;
  else Bound().erase(window);
}

// The extra character is room for the terminator GetWindowTextW writes: "a.txt" has length 5, gets
// a buffer of 6 and is cut back to the 5 copied. A custom template may lack the control, which
// reads as empty text.
std::u16string ItemText(HWND window, int id) {
  HWND item = GetDlgItem(window, id);
  if (!item) return {};
  int n = GetWindowTextLengthW(item);
  std::u16string text((size_t)std::max(n, 0) + 1, u'\0');
  n = GetWindowTextW(item, text.data(), (int)text.size());
  text.resize((size_t)std::max(n, 0));
  return text;
}

std::u16string Trim(std::u16string s) {
  while (!s.empty() && s.front() == u' ') s.erase(0, 1);
  while (!s.empty() && s.back() == u' ') s.pop_back();
  return s;
}

bool HasWildcard(const std::u16string &s) { return s.find_first_of(u"*?") != std::u16string::npos; }

// Characters no file name holds (the folder separators and a drive's colon are checked apart).
bool NameIsValid(const std::u16string &s) {
  for (size_t i = 0; i < s.size(); i++) {
    char16_t c = s[i];
    if (c < 0x20 || c == u'<' || c == u'>' || c == u'|' || c == u'"' || c == u'/') return false;
    // Only index 1 may hold a colon, so "C:a.txt" passes and "ab:c" does not. Backslashes and
    // wildcards pass here too, since Ok handles them itself.
    if (c == u':' && i != 1) return false;
  }
  return true;
}

int Ask(FileDialog &d, const std::u16string &text, UINT type) {
  int n = GetWindowTextLengthW(d.window);
  std::u16string caption;
  caption.assign((size_t)std::max(n, 0) + 1, u'\0');
  n = GetWindowTextW(d.window, caption.data(), (int)caption.size());
  caption.resize((size_t)std::max(n, 0));
  return MessageBoxW(d.window, text.c_str(), caption.c_str(), type);
}

std::u16string FolderOf(const std::u16string &path) {
  size_t slash = path.rfind(u'\\');
  // A separator at index 2 belongs to the root and must stay: "C:\a.txt" gives "C:\", while
  // "C:\dir\a.txt" gives "C:\dir".
  return slash <= 2 ? path.substr(0, 3) : path.substr(0, slash);
}

bool IsFolder(const std::u16string &path) {
  DWORD a = GetFileAttributesW(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsFile(const std::u16string &path) {
  DWORD a = GetFileAttributesW(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

// The filter pairs of the caller's record (description, patterns), to the empty description.
void ReadFilters(FileDialog &d) {
  const WCHAR *p = d.ofn->lpstrFilter;
  if (!p) return;
  // The list is a run of terminated strings closed by an empty one. For "Text\0*.txt\0\0" p moves
  // on by 5, then by 6, and stops on the closing null.
  while (*p) {
    std::u16string desc = p;
    p += desc.size() + 1;
    std::u16string pattern = p;
    p += pattern.size() + 1;
    d.filters.emplace_back(desc, pattern);
    // With an empty pattern p has already stepped past the closing double null, so another turn of
    // the loop would read beyond the caller's list.
    if (pattern.empty()) break;  // a description without patterns ends the list
  }
}

// An index out of range or a filter without patterns leaves d.patterns as it was, which is why
// Init puts "*.*" there first.
void UseFilter(FileDialog &d, size_t index) {
  if (index < d.filters.size() && !d.filters[index].second.empty()) d.patterns = d.filters[index].second;
}

// Fills the caller's record with `result` and ends the dialog; a buffer too small ends it with
// FNERR_BUFFERTOOSMALL and the size it needs (characters with the terminator) in its first WORD.
void Deliver(FileDialog &d, const std::u16string &result, size_t nameAt, bool single) {
  OPENFILENAMEW *ofn = d.ofn;
  size_t needed = result.size() + 1;
  // nMaxFile counts the terminator, so "C:\a.txt" with its 8 characters needs 9. The offset has to
  // fit the WORD nFileOffset.
  if (needed > ofn->nMaxFile || nameAt > 0xFFFF) {
    if (ofn->nMaxFile >= 1) ofn->lpstrFile[0] = (WCHAR)std::min<size_t>(needed, 0xFFFF);
    d.error = FNERR_BUFFERTOOSMALL;
    // Ending with 0 makes Run return FALSE and publish d.error as the extended error.
    EndDialog(d.window, 0);
    return;
  }
  result.copy(ofn->lpstrFile, result.size());
  ofn->lpstrFile[result.size()] = 0;
  ofn->nFileOffset = (WORD)nameAt;
  ofn->nFileExtension = 0;
  std::u16string name = result.substr(nameAt);
  if (single) {
    // Offsets count from the start of the whole path: in "C:\dir\a.txt" nameAt is 7 and the dot is
    // at 1 within the name, so nFileExtension becomes 9.
    size_t dot = name.rfind(u'.');
    if (dot == std::u16string::npos)
      ofn->nFileExtension = (WORD)std::min<size_t>(result.size(), 0xFFFF);  // no extension: the terminator
    else if (dot + 1 < name.size())
      ofn->nFileExtension = (WORD)(nameAt + dot + 1);  // a name ending in '.' gives 0
    std::u16string ext = dot == std::u16string::npos ? u"" : name.substr(dot + 1);
    ofn->Flags &= ~(DWORD)OFN_EXTENSIONDIFFERENT;
    if (ofn->lpstrDefExt && !FileDlgNameEqual(ext, ofn->lpstrDefExt)) ofn->Flags |= OFN_EXTENSIONDIFFERENT;
    // The title is copied only when the name and its terminator both fit; otherwise the caller's
    // title buffer is left untouched.
    if (ofn->lpstrFileTitle && ofn->nMaxFileTitle > name.size()) {
      name.copy(ofn->lpstrFileTitle, name.size());
      ofn->lpstrFileTitle[name.size()] = 0;
    }
  }
  if (HWND types = GetDlgItem(d.window, cmb1)) {
    LRESULT sel = SendMessageW(types, CB_GETCURSEL, 0, 0);
    // The record counts filters from 1 while the combo box counts from 0. Without filters the
    // caller's index stays.
    if (sel >= 0 && !d.filters.empty()) ofn->nFilterIndex = (DWORD)sel + 1;
  }
  // When the check box is missing or hidden by OFN_HIDEREADONLY, OFN_READONLY keeps the value the
  // caller passed in.
  if (HWND check = GetDlgItem(d.window, chx1); check && !(ofn->Flags & OFN_HIDEREADONLY)) {
    if (IsDlgButtonChecked(d.window, chx1) == BST_CHECKED) ofn->Flags |= OFN_READONLY;
    else ofn->Flags &= ~(DWORD)OFN_READONLY;
  }
  d.error = 0;
  EndDialog(d.window, 1);
}

// OK with several names in edt1: they name files of the current folder.
void OkMultiple(FileDialog &d, const std::vector<std::u16string> &names) {
  // Every name is checked before anything is delivered; the first bad one shows a message and
  // leaves the dialog open with its text unchanged.
  for (const std::u16string &n : names) {
    if (n.find_first_of(u"\\:") != std::u16string::npos || !NameIsValid(n)) {
      Ask(d, n + u"\nThe file name is not valid.", MB_OK | MB_ICONWARNING);
      return;
    }
    std::u16string full = d.folder.size() == 3 ? d.folder + n : d.folder + u'\\' + n;
    if ((d.ofn->Flags & OFN_FILEMUSTEXIST) && !IsFile(full)) {
      Ask(d, n + u"\nFile not found.\nPlease verify the correct file name was given.", MB_OK | MB_ICONWARNING);
      return;
    }
  }
  // The result is the folder followed by the names, all blank-separated: "C:\dir" with a.txt and
  // b.txt gives "C:\dir a.txt b.txt" and nameAt 7. This form is why WantsShort prefers short names
  // for anything with a blank when multiple selection is on.
  std::u16string result = FileDlgShownPath(d, d.folder);
  size_t nameAt = result.size() + 1;
  for (const std::u16string &n : names) result += u' ' + n;
  Deliver(d, result, nameAt, false);
}

// The order of the tests matters: several names, then validity, a pattern, a folder, and last a
// single file. Only Deliver ends the dialog; every other return leaves it open for another try.
void Ok(FileDialog &d) {
  std::u16string text = Trim(ItemText(d.window, edt1));
  if (text.empty()) return;
  DWORD flags = d.ofn->Flags;
  if ((flags & OFN_ALLOWMULTISELECT) && text.find(u' ') != std::u16string::npos && !HasWildcard(text)) {
    std::vector<std::u16string> names;
    for (size_t at = 0; at < text.size();) {
      size_t end = text.find(u' ', at);
      if (end == std::u16string::npos) end = text.size();
      // Runs of blanks yield empty pieces, which are skipped, so two blanks between names still
      // give two names.
      if (end > at) names.push_back(text.substr(at, end - at));
      at = end + 1;
    }
    if (names.size() > 1) return OkMultiple(d, names);
  }
  if (!NameIsValid(text)) {
    Ask(d, text + u"\nThe file name is not valid.", MB_OK | MB_ICONWARNING);
    return;
  }
  if (HasWildcard(text)) {
    // A pattern, perhaps behind a folder: the folder becomes current, the pattern the list's.
    size_t slash = text.rfind(u'\\');
    if (slash != std::u16string::npos) {
      // A separator at 0 stands for the current drive's root and must not become an empty folder.
      // "C:\*.txt" gives "C:", which FileDlgFullPath turns back into "C:\".
      std::u16string folder = slash == 0 ? u"\\" : text.substr(0, slash);
      if (!FileDlgMoveTo(d, folder)) {
        Ask(d, text + u"\nPath does not exist.\nPlease verify the correct path was given.", MB_OK | MB_ICONWARNING);
        return;
      }
      text = text.substr(slash + 1);
    }
    // FileDlgMoveTo has just listed the files with the old patterns, so the list is filled again
    // once the new pattern is set.
    d.patterns = text;
    SetDlgItemTextW(d.window, edt1, text.c_str());
    FileDlgListFiles(d);
    return;
  }
  std::u16string full;
  if (!FileDlgFullPath(d, text, full)) {
    Ask(d, text + u"\nThe file name is not valid.", MB_OK | MB_ICONWARNING);
    return;
  }
  if (IsFolder(full)) {
    FileDlgMoveTo(d, full);
    SetDlgItemTextW(d.window, edt1, d.patterns.c_str());
    return;
  }
  // An existing folder was handled above, so a trailing separator here names a folder that does
  // not exist, and there is no file name to go on with.
  if (full.back() == u'\\') {
    Ask(d, text + u"\nPath does not exist.\nPlease verify the correct path was given.", MB_OK | MB_ICONWARNING);
    return;
  }
  size_t nameAt = full.rfind(u'\\') + 1;
  // The name as typed decides about the extension: a name ending in '.' keeps the dot that the
  // full path lost, and gets no default extension.
  size_t typedAt = text.find_last_of(u"\\:");
  std::u16string typedName = text.substr(typedAt == std::u16string::npos ? 0 : typedAt + 1);
  bool typedDot = typedName.find(u'.') != std::u16string::npos;
  if (!typedName.empty() && typedName.back() == u'.' && full.back() != u'.') full += u'.';
  if (d.ofn->lpstrDefExt && *d.ofn->lpstrDefExt && !typedDot) {
    std::u16string ext = d.ofn->lpstrDefExt;
    // The default extension may come with its dot: ".txt" and "txt" both turn "report" into
    // "report.txt", and "text" gives "report.tex". Text is only added at the end, so nameAt stays
    // right.
    if (ext[0] == u'.') ext.erase(0, 1);
    full += u'.' + ext.substr(0, 3);  // at most three characters are appended
  }
  std::u16string name = full.substr(nameAt);
  if (!(flags & OFN_NOVALIDATE)) {
    bool exists = IsFile(full);
    // OFN_FILEMUSTEXIST includes the path test, so a missing folder is reported as such rather
    // than as a missing file.
    if (!exists && (flags & (OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST)) && !IsFolder(FolderOf(full))) {
      Ask(d, name + u"\nPath does not exist.\nPlease verify the correct path was given.", MB_OK | MB_ICONWARNING);
      return;
    }
    if (!exists && (flags & OFN_FILEMUSTEXIST)) {
      Ask(d, name + u"\nFile not found.\nPlease verify the correct file name was given.", MB_OK | MB_ICONWARNING);
      return;
    }
    // Reached only without OFN_FILEMUSTEXIST, since a missing file has already returned in that
    // case.
    if (!exists && (flags & OFN_CREATEPROMPT) &&
        Ask(d, name + u"\nThis file does not exist.\nDo you want to create the file?", MB_YESNO | MB_ICONQUESTION) !=
            IDYES)
      return;
    if (exists && d.save && (flags & OFN_OVERWRITEPROMPT) &&
        Ask(d, name + u" already exists.\nDo you want to replace it?", MB_YESNO | MB_ICONWARNING) != IDYES)
      return;
  }
  std::u16string result = FileDlgShownPath(d, full);
  // The short form can change the length of the folder part, so the name's offset is found again
  // instead of reusing nameAt.
  Deliver(d, result, result.rfind(u'\\') + 1, true);
}

// The names selected in lst1 into edt1, blank-separated.
void SelectionToEdit(FileDialog &d) {
  HWND list = GetDlgItem(d.window, lst1);
  std::vector<int> picked;
  // LB_GETSELCOUNT and LB_GETSELITEMS work only on multiple-selection lists, so the list's own
  // style decides which way to ask.
  if (GetWindowLongW(list, GWL_STYLE) & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL)) {
    LRESULT n = SendMessageW(list, LB_GETSELCOUNT, 0, 0);
    if (n <= 0) return;
    picked.resize((size_t)n);
    n = SendMessageW(list, LB_GETSELITEMS, picked.size(), (LPARAM)picked.data());
    picked.resize((size_t)std::max<LRESULT>(n, 0));
  } else {
    LRESULT sel = SendMessageW(list, LB_GETCURSEL, 0, 0);
    if (sel >= 0) picked.push_back((int)sel);
  }
  std::u16string text;
  for (int i : picked) {
    LRESULT len = SendMessageW(list, LB_GETTEXTLEN, i, 0);
    if (len < 0) continue;
    std::u16string item((size_t)len + 1, u'\0');
    len = SendMessageW(list, LB_GETTEXT, i, (LPARAM)item.data());
    item.resize((size_t)std::max<LRESULT>(len, 0));
    if (!text.empty()) text += u' ';
    text += item;
  }
  // With nothing selected the typed text stays.
  if (!text.empty()) SetDlgItemTextW(d.window, edt1, text.c_str());
}

// Sent as a message instead of calling Ok, so that a double click passes the caller's hook just
// like a real press of the button.
void PressOk(FileDialog &d) {
  SendMessageW(d.window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)GetDlgItem(d.window, IDOK));
}

bool Command(FileDialog &d, WORD id, WORD code) {
  switch (id) {
    case IDOK: Ok(d); return true;
    case IDCANCEL:
      // Run then reports an extended error of 0, which is how a caller tells a cancelled dialog
      // from a failed one.
      d.error = 0;
      EndDialog(d.window, 0);
      return true;
    case lst1:
      if (code == LBN_SELCHANGE) SelectionToEdit(d);
      if (code == LBN_DBLCLK) {
        SelectionToEdit(d);
        PressOk(d);
      }
      return true;
    case lst2:
      if (code == LBN_DBLCLK) {
        LRESULT sel = SendMessageW(GetDlgItem(d.window, lst2), LB_GETCURSEL, 0, 0);
        // ListFolders fills lst2 and folderEntries in the same order, so the list position indexes
        // the full path directly.
        if (sel >= 0 && (size_t)sel < d.folderEntries.size()) FileDlgMoveTo(d, d.folderEntries[(size_t)sel]);
      }
      return true;
    case cmb1:
      if (code == CBN_SELCHANGE) {
        LRESULT sel = SendMessageW(GetDlgItem(d.window, cmb1), CB_GETCURSEL, 0, 0);
        if (sel >= 0) UseFilter(d, (size_t)sel);
        std::u16string text = Trim(ItemText(d.window, edt1));
        // Only an empty field or a pattern is replaced; a file name already typed survives a
        // change of filter.
        if (text.empty() || HasWildcard(text)) SetDlgItemTextW(d.window, edt1, d.patterns.c_str());
        FileDlgListFiles(d);
      }
      return true;
    case cmb2:
      if (code == CBN_SELCHANGE) {
        WCHAR drive[8] = {};
        HWND drives = GetDlgItem(d.window, cmb2);
        LRESULT sel = SendMessageW(drives, CB_GETCURSEL, 0, 0);
        // At most 6 characters and the terminator fit into drive with room to spare. The first
        // two, such as "c:", become the root "c:\".
        if (sel >= 0 && SendMessageW(drives, CB_GETLBTEXTLEN, sel, 0) < 7) {
          SendMessageW(drives, CB_GETLBTEXT, sel, (LPARAM)drive);
          FileDlgMoveTo(d, std::u16string(drive, 2) + u"\\");
        }
      }
      return true;
    default: return false;
  }
}

// The dialog's own start: texts, flags on its controls, the lists and the starting folder.
void Init(FileDialog &d) {
  OPENFILENAMEW *ofn = d.ofn;
  HWND w = d.window;
  // The caller's title wins, then the caption of the template, and only a window without either
  // gets the built-in text.
  if (ofn->lpstrTitle && *ofn->lpstrTitle) SetWindowTextW(w, ofn->lpstrTitle);
  else if (GetWindowTextLengthW(w) == 0) SetWindowTextW(w, d.save ? u"Save As" : u"Open");
  static constexpr struct {
    int id;
    const char16_t *text;
  } kTexts[] = {{stc3, u"File &name:"}, {0x0444, u"&Folders:"}, {stc2, u"List files of &type:"},
                {stc4, u"Dri&ves:"},    {IDOK, u"OK"},           {IDCANCEL, u"Cancel"},
                {pshHelp, u"&Help"},    {chx1, u"&Read only"}};
  // Only controls without text are filled, so the labels of a custom template are kept.
  for (const auto &t : kTexts)
    if (HWND c = GetDlgItem(w, t.id); c && GetWindowTextLengthW(c) == 0) SetWindowTextW(c, t.text);
  if (HWND c = GetDlgItem(w, chx1)) {
    if (ofn->Flags & OFN_HIDEREADONLY) ShowWindow(c, SW_HIDE);
    CheckDlgButton(w, chx1, (ofn->Flags & OFN_READONLY) ? BST_CHECKED : BST_UNCHECKED);
  }
  if (HWND c = GetDlgItem(w, pshHelp); c && !(ofn->Flags & OFN_SHOWHELP)) ShowWindow(c, SW_HIDE);
  if (HWND files = GetDlgItem(w, lst1)) {
    // LBS_NOTIFY makes the list send the selection and double-click notifications that Command
    // depends on.
    LONG style = GetWindowLongW(files, GWL_STYLE) | LBS_NOTIFY;
    if (ofn->Flags & OFN_ALLOWMULTISELECT) style |= LBS_EXTENDEDSEL;
    else style &= ~(LONG)(LBS_EXTENDEDSEL | LBS_MULTIPLESEL);
    SetWindowLongW(files, GWL_STYLE, style);
  }
  if (HWND folders = GetDlgItem(w, lst2))
    SetWindowLongW(folders, GWL_STYLE, GetWindowLongW(folders, GWL_STYLE) | LBS_NOTIFY);
  ReadFilters(d);
  // nFilterIndex counts from 1, with 0 taken as the first filter. An index past the end also falls
  // back to the first: 3 with two filters gives 2, then 0.
  size_t index = ofn->nFilterIndex ? ofn->nFilterIndex - 1 : 0;
  if (index >= d.filters.size()) index = 0;
  d.patterns = u"*.*";
  UseFilter(d, index);
  if (HWND types = GetDlgItem(w, cmb1)) {
    for (const auto &f : d.filters) SendMessageW(types, CB_ADDSTRING, 0, (LPARAM)f.first.c_str());
    if (!d.filters.empty()) SendMessageW(types, CB_SETCURSEL, index, 0);
  }
  if (HWND drives = GetDlgItem(w, cmb2)) {
    SendMessageW(drives, CB_ADDSTRING, 0, (LPARAM)u"c:");
    SendMessageW(drives, CB_SETCURSEL, 0, 0);
  }
  // The starting name: the caller's (within nMaxFile), else the filter's patterns; without a
  // filter the name stays empty and every file is listed.
  std::u16string name;
  if (ofn->lpstrFile)
    for (DWORD i = 0; i < ofn->nMaxFile && ofn->lpstrFile[i]; i++) name += ofn->lpstrFile[i];
  // A bare pattern given as the starting name overrides the filter's patterns; one with a folder
  // or drive is only shown in the field.
  if (HasWildcard(name) && name.find_first_of(u"\\:") == std::u16string::npos) d.patterns = name;
  if (name.empty() && !d.filters.empty()) name = d.patterns;
  SetDlgItemTextW(w, edt1, name.c_str());
  // This comes last because moving fills the lists and needs the patterns set. d.folder is still
  // empty here, so a relative initial folder is resolved against the process's current directory.
  bool moved = ofn->lpstrInitialDir && *ofn->lpstrInitialDir && FileDlgMoveTo(d, ofn->lpstrInitialDir);
  if (!moved) {
    d.folder = d.startDir;
    if (!FileDlgMoveTo(d, d.startDir)) FileDlgMoveTo(d, u"C:\\");
  }
}

}  // namespace

// Searches by state, not by window, because the entry remains when the hook answers WM_NCDESTROY
// itself. Run calls this while the FileDialog still exists.
void FileDlgForget(const FileDialog *d) {
  std::lock_guard<std::mutex> g(BindLock());
  for (auto it = Bound().begin(); it != Bound().end();) it = it->second == d ? Bound().erase(it) : std::next(it);
}

INT_PTR CALLBACK FileDlgProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_INITDIALOG) {
    FileDialog *d = (FileDialog *)lParam;
    d->window = window;
    Bind(window, d);
    // Runs before the hook, so the hook finds the controls and lists filled and can still change
    // them.
    Init(*d);
    // Set only after Init, so messages that Init's own calls cause do not reach the hook ahead of
    // its WM_INITDIALOG.
    d->hookReady = true;
    // The hook receives the caller's OPENFILENAMEW in lParam, not the FileDialog, and its answer
    // is returned in place of TRUE.
    if (d->hook) return (INT_PTR)d->hook(window, msg, wParam, (LPARAM)d->ofn);
    return TRUE;
  }
  FileDialog *d = StateOf(window);
  if (!d) return FALSE;
  if (d->hook && d->hookReady)
    if (UINT_PTR answer = d->hook(window, msg, wParam, lParam)) return (INT_PTR)answer;
  if (msg == WM_NCDESTROY) Bind(window, nullptr);
  if (msg == WM_COMMAND) return Command(*d, LOWORD(wParam), HIWORD(wParam));
  return FALSE;
}

}  // namespace plat::cdlg
