// The lists of the old-style open and save dialogs: the folders of the current path with the
// subfolders of the current folder (lst2), the files matching the current patterns (lst1), the
// current folder's text (stc1), and the names and paths the dialog shows.
#include <algorithm>
#include <cwctype>

#include "dlgs.h"
#include "platform/comdlg32/file_dialog.h"

namespace plat::cdlg {

namespace {

bool IsDots(const WCHAR *name) { return name[0] == u'.' && (!name[1] || (name[1] == u'.' && !name[2])); }

std::u16string Join(const std::u16string &folder, const std::u16string &name) {
  return folder.empty() || folder.back() == u'\\' ? folder + name : folder + u'\\' + name;
}

// Walks the entries that `search` (a folder and a pattern) finds.
template <typename F>
void Each(const std::u16string &search, F f) {
  WIN32_FIND_DATAW fd;
  HANDLE h = FindFirstFileW(search.c_str(), &fd);
  if (h == INVALID_HANDLE_VALUE) return;
  do {
    if (!IsDots(fd.cFileName) && !(fd.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM))) f(fd);
  } while (FindNextFileW(h, &fd));
  FindClose(h);
}

void SortNames(std::vector<std::u16string> &names) {
  std::sort(names.begin(), names.end(), FileDlgNameLess);
  names.erase(std::unique(names.begin(), names.end(), FileDlgNameEqual), names.end());
}

void Fill(HWND list, const std::vector<std::u16string> &names) {
  for (const std::u16string &n : names) SendMessageW(list, LB_INSERTSTRING, (WPARAM)-1, (LPARAM)n.c_str());
}

// The shown name of an existing folder or file of a full path (its last component).
std::u16string ShownLast(const FileDialog &d, const std::u16string &path) {
  WIN32_FIND_DATAW fd;
  HANDLE h = FindFirstFileW(path.c_str(), &fd);
  if (h == INVALID_HANDLE_VALUE) return path.substr(path.rfind(u'\\') + 1);
  FindClose(h);
  return FileDlgShownName(d, fd.cFileName, fd.cAlternateFileName);
}

// Fills lst2 and stc1 for the current folder.
void ListFolders(FileDialog &d) {
  d.folderEntries.clear();
  std::u16string root = d.folder.substr(0, 3);
  std::u16string shown = root;
  shown[0] = (char16_t)towlower(shown[0]);
  std::vector<std::u16string> entries = {shown};
  d.folderEntries.push_back(root);
  std::u16string path = root;
  for (size_t at = 3; at < d.folder.size();) {
    size_t end = d.folder.find(u'\\', at);
    if (end == std::u16string::npos) end = d.folder.size();
    path = Join(path, d.folder.substr(at, end - at));
    entries.push_back(ShownLast(d, path));
    d.folderEntries.push_back(path);
    at = end + 1;
  }
  size_t current = entries.size() - 1;
  std::vector<std::u16string> subs;
  Each(Join(d.folder, u"*"), [&](const WIN32_FIND_DATAW &fd) {
    if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
      subs.push_back(FileDlgShownName(d, fd.cFileName, fd.cAlternateFileName));
  });
  SortNames(subs);
  for (const std::u16string &s : subs) {
    entries.push_back(s);
    d.folderEntries.push_back(Join(d.folder, s));
  }
  if (HWND list = GetDlgItem(d.window, lst2)) {
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    Fill(list, entries);
    SendMessageW(list, LB_SETCURSEL, current, 0);
  }
  std::u16string text = FileDlgShownPath(d, d.folder);
  if (!text.empty()) text[0] = (char16_t)towlower(text[0]);
  SetDlgItemTextW(d.window, stc1, text.c_str());
}

}  // namespace

bool FileDlgNameLess(const std::u16string &a, const std::u16string &b) {
  return lstrcmpiW(a.c_str(), b.c_str()) < 0;
}
bool FileDlgNameEqual(const std::u16string &a, const std::u16string &b) {
  return lstrcmpiW(a.c_str(), b.c_str()) == 0;
}

// Whether `text` is shown in its short form: always with OFN_NOLONGNAMES; else a name with a
// blank, unless OFN_LONGNAMES asks for long names without a multiple selection.
static bool WantsShort(const FileDialog &d, const std::u16string &text) {
  DWORD flags = d.ofn->Flags;
  if (flags & OFN_NOLONGNAMES) return true;
  if ((flags & OFN_LONGNAMES) && !(flags & OFN_ALLOWMULTISELECT)) return false;
  return text.find(u' ') != std::u16string::npos;
}

std::u16string FileDlgShownName(const FileDialog &d, const std::u16string &name, const std::u16string &alternate) {
  return WantsShort(d, name) && !alternate.empty() ? alternate : name;
}

std::u16string FileDlgShownPath(const FileDialog &d, const std::u16string &path) {
  if (!WantsShort(d, path)) return path;
  std::vector<WCHAR> buf(path.size() + 1);
  DWORD n = GetShortPathNameW(path.c_str(), buf.data(), (DWORD)buf.size());
  if (n && n < buf.size()) return std::u16string(buf.data(), n);
  // A file that does not exist yet: its folder's short form and the name as typed.
  size_t slash = path.rfind(u'\\');
  if (slash == std::u16string::npos || slash < 3) return path;
  std::u16string folder = path.substr(0, slash);
  buf.assign(folder.size() + 1, 0);
  n = GetShortPathNameW(folder.c_str(), buf.data(), (DWORD)buf.size());
  return n && n < buf.size() ? std::u16string(buf.data(), n) + path.substr(slash) : path;
}

bool FileDlgFullPath(const FileDialog &d, const std::u16string &text, std::u16string &out) {
  if (text.empty()) return false;
  std::u16string joined;
  if (text.size() >= 2 && text[1] == u':')
    joined = text.size() == 2 ? text + u'\\' : text;
  else if (text[0] == u'\\')
    joined = d.folder.substr(0, 2) + text;
  else
    joined = Join(d.folder, text);
  std::vector<WCHAR> buf(joined.size() + MAX_PATH);
  DWORD n = GetFullPathNameW(joined.c_str(), (DWORD)buf.size(), buf.data(), nullptr);
  if (!n || n >= buf.size()) return false;
  out.assign(buf.data(), n);
  return out.size() >= 3 && out[1] == u':' && out[2] == u'\\';
}

bool FileDlgMoveTo(FileDialog &d, const std::u16string &path) {
  std::u16string full;
  if (!FileDlgFullPath(d, path, full)) return false;
  DWORD attrs = GetFileAttributesW(full.c_str());
  if (attrs == INVALID_FILE_ATTRIBUTES || !(attrs & FILE_ATTRIBUTE_DIRECTORY)) return false;
  while (full.size() > 3 && full.back() == u'\\') full.pop_back();
  d.folder = full;
  if (!(d.ofn->Flags & OFN_NOCHANGEDIR)) SetCurrentDirectoryW(full.c_str());
  ListFolders(d);
  FileDlgListFiles(d);
  return true;
}

void FileDlgListFiles(FileDialog &d) {
  HWND list = GetDlgItem(d.window, lst1);
  if (!list) return;
  SendMessageW(list, LB_RESETCONTENT, 0, 0);
  std::vector<std::u16string> names;
  for (size_t at = 0; at <= d.patterns.size();) {
    size_t end = d.patterns.find(u';', at);
    if (end == std::u16string::npos) end = d.patterns.size();
    std::u16string p = d.patterns.substr(at, end - at);
    while (!p.empty() && p.front() == u' ') p.erase(0, 1);
    while (!p.empty() && p.back() == u' ') p.pop_back();
    if (!p.empty() && p.find(u'\\') == std::u16string::npos && p.find(u':') == std::u16string::npos)
      Each(Join(d.folder, p), [&](const WIN32_FIND_DATAW &fd) {
        if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
          names.push_back(FileDlgShownName(d, fd.cFileName, fd.cAlternateFileName));
      });
    at = end + 1;
  }
  SortNames(names);
  Fill(list, names);
}

}  // namespace plat::cdlg
