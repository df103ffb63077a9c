// The old-style open and save dialogs, driven as a user drives them (from the machine's idle
// handler while the dialog waits): typed names, the default extension, patterns refilling the
// file list, moving through folders, multiple selection, the questions of the flags (answered
// by the message-box responder), cancel, the hook's place before the dialog, a custom template,
// the errors of CommDlgExtendedError and the look of the machine's own dialog.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <commdlg.h>
#include <dlgs.h>
#include <windows.h>
#include "tests/support/bundles.h"
#include "tests/support/golden_shot.h"
#include "tests/support/machine_fixture.h"
#include "zeptsim/shot.h"
#include "zeptsim/ui.h"
#include "zeptsim/ui_input.h"

namespace test_file_dialog {

namespace {

using zepttest::MachineTest;
using Step = std::function<void(HWND)>;

std::vector<Step> gSteps;
size_t gNext = 0;

// One step each time the file dialog waits (a message box over it is left to its responder);
// when the steps run out while the dialog is open, it is cancelled so a failing test ends.
BOOL CALLBACK Idle(void *) {
  HWND active = GetActiveWindow();
  if (!active || !GetDlgItem(active, edt1)) return FALSE;
  if (gNext < gSteps.size()) {
    gSteps[gNext++](active);
    return TRUE;
  }
  ADD_FAILURE() << "the dialog is still open after the last step";
  SendMessageW(active, WM_COMMAND, IDCANCEL, 0);
  return TRUE;
}

void Type(HWND dlg, const std::u16string &text) { SetDlgItemTextW(dlg, edt1, text.c_str()); }
void Click(HWND dlg, int id) { SendMessageW(GetDlgItem(dlg, id), BM_CLICK, 0, 0); }
void Notify(HWND dlg, int id, WORD code) {
  SendMessageW(dlg, WM_COMMAND, MAKEWPARAM(id, code), (LPARAM)GetDlgItem(dlg, id));
}
void Key(UINT vk) {
  ZeptUiKey(vk, TRUE);
  ZeptUiKey(vk, FALSE);
}

std::u16string Text(HWND dlg, int id) {
  WCHAR buf[1024] = {};
  GetDlgItemTextW(dlg, id, buf, 1024);
  return buf;
}

// The entries of a list box or combo box.
std::vector<std::u16string> Entries(HWND dlg, int id) {
  HWND c = GetDlgItem(dlg, id);
  bool combo = id == cmb1 || id == cmb2;
  std::vector<std::u16string> out;
  LRESULT n = SendMessageW(c, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < n; i++) {
    WCHAR buf[512] = {};
    SendMessageW(c, combo ? CB_GETLBTEXT : LB_GETTEXT, i, (LPARAM)buf);
    out.push_back(buf);
  }
  return out;
}

int Selected(HWND dlg, int id) { return (int)SendMessageW(GetDlgItem(dlg, id), LB_GETCURSEL, 0, 0); }

using Names = std::vector<std::u16string>;

class FileDialogTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    gSteps.clear();
    gNext = 0;
    ASSERT_TRUE(CreateDirectoryW(u"C:\\Data", nullptr));
    ASSERT_TRUE(CreateDirectoryW(u"C:\\Data\\sub", nullptr));
    for (const char16_t *f : {u"C:\\Data\\b.zst", u"C:\\Data\\a.zst", u"C:\\Data\\Long name.zst", u"C:\\Data\\c.txt",
                              u"C:\\Data\\d.LOG", u"C:\\Data\\sub\\d.zst"})
      MakeFile(f);
    filter = std::u16string(u"Settings (*.zst)\0*.zst\0Text\0*.txt;*.log\0All files\0*.*\0\0", 54);
    file[0] = 0;
    ofn = {};
    ofn.lStructSize = sizeof ofn;
    ofn.lpstrFilter = filter.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = file;
    ofn.nMaxFile = 1025;
    ofn.lpstrInitialDir = u"C:\\Data";
    ofn.lpstrDefExt = u"zst";
    ofn.Flags = OFN_HIDEREADONLY;
    ZeptUiSetIdleHandler(Idle, nullptr);
  }
  void TearDown() override {
    ZeptUiSetIdleHandler(nullptr, nullptr);
    if (module) FreeLibrary(module);
    module = nullptr;
    MachineTest::TearDown();
  }
  // A fresh machine for the next row of a table.
  void Fresh() {
    TearDown();
    SetUp();
  }
  static void MakeFile(const char16_t *path) {
    HANDLE h = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    CloseHandle(h);
  }
  BOOL Open(std::vector<Step> steps, bool save = false) {
    gSteps = std::move(steps);
    gNext = 0;
    BOOL ok = save ? GetSaveFileNameW(&ofn) : GetOpenFileNameW(&ofn);
    EXPECT_EQ(gNext, gSteps.size()) << "steps left over";
    return ok;
  }
  static DWORD Boxes() { return ZeptUiLogCount(); }
  // A template library holding the old-style dialog 4001 with the dialog's controls (its lists
  // without LBS_NOTIFY) and a button of its own (5001).
  void LoadTemplates() {
    std::vector<uint8_t> bytes;
    std::string why;
    ASSERT_TRUE(zeptres::CompileDialog("dialog 10 10 240 140 0x80C80000\ncaption 1\nfont 9 Segoe UI\n"
                                       "control 1152 Edit 6 16 90 12 0x50810080\n"
                                       "control 1120 ListBox 6 32 90 68 0x50A10000\n"
                                       "control 1121 ListBox 104 32 90 68 0x50A10000\n"
                                       "control 1088 Static 104 18 90 9 0x50000080\n"
                                       "control 1136 ComboBox 6 110 90 60 0x50210003\n"
                                       "control 1 Button 200 6 36 14 0x50010001 text 2\n"
                                       "control 2 Button 200 24 36 14 0x50010000 text 3\n"
                                       "control 5001 Button 200 42 36 14 0x50010000 text 4\n",
                                       bytes, why))
        << why;
    const std::u16string path = u"C:\\Windows\\System32\\zcdlg.dll";
    zepttest::WriteHostFile(machine->HostPath(path),
                            zepttest::BundleBytes(
                                {{0x409, {{1, u"Templated"}, {2, u"OK"}, {3, u"Cancel"}, {4, u"Save"}}}},
                                {{5, 4001, 0x409, bytes}}));
    module = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
  }

  std::u16string filter;
  WCHAR file[1025];
  OPENFILENAMEW ofn;
  HMODULE module = nullptr;
};

TEST_F(FileDialogTest, ListsOfTheStartingFolderAndATypedName) {
  Names files, folders, types, drives;
  int current = -1;
  std::u16string name, folderText, caption;
  BOOL ok = Open({[&](HWND dlg) {
    files = Entries(dlg, lst1);
    folders = Entries(dlg, lst2);
    current = Selected(dlg, lst2);
    types = Entries(dlg, cmb1);
    drives = Entries(dlg, cmb2);
    name = Text(dlg, edt1);
    folderText = Text(dlg, stc1);
    WCHAR buf[64] = {};
    GetWindowTextW(dlg, buf, 64);
    caption = buf;
    Type(dlg, u"b");
    SetFocus(GetDlgItem(dlg, edt1));
    Key(VK_RETURN);
  }});
  EXPECT_EQ(files, (Names{u"a.zst", u"b.zst", u"LONGNA~1.ZST"})) << "a name with a blank: its short form";
  EXPECT_EQ(folders, (Names{u"c:\\", u"Data", u"sub"}));
  EXPECT_EQ(current, 1) << "the current folder";
  EXPECT_EQ(types, (Names{u"Settings (*.zst)", u"Text", u"All files"}));
  EXPECT_EQ(drives, (Names{u"c:"}));
  EXPECT_EQ(name, u"*.zst") << "no name given: the filter's pattern";
  EXPECT_EQ(folderText, u"c:\\Data");
  EXPECT_EQ(caption, u"Open");
  ASSERT_TRUE(ok);
  EXPECT_EQ(CommDlgExtendedError(), 0u);
  EXPECT_EQ(std::u16string(file), u"C:\\Data\\b.zst") << "the default extension appended";
  EXPECT_EQ(ofn.nFileOffset, 8);
  EXPECT_EQ(ofn.nFileExtension, 10);
  EXPECT_EQ(ofn.nFilterIndex, 1u);
  WCHAR cur[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, cur);
  EXPECT_EQ(std::u16string(cur), u"C:\\Data") << "the current directory follows the dialog";
}

// Without a filter the name starts empty and every file is listed; a caller's name starts the
// edit, a caller's pattern the list, and a title the caption.
TEST_F(FileDialogTest, StartingNameTitleAndNoFilter) {
  const struct {
    bool filter;
    const char16_t *name, *title;
    std::u16string edit;
    Names files;
    const char16_t *caption;
  } rows[] = {
      {false, u"", nullptr, u"", {u"a.zst", u"b.zst", u"c.txt", u"d.LOG", u"LONGNA~1.ZST"}, u"Save As"},
      {true, u"x.zst", u"Keep settings", u"x.zst", {u"a.zst", u"b.zst", u"LONGNA~1.ZST"}, u"Keep settings"},
      {true, u"*.log", u"", u"*.log", {u"d.LOG"}, u"Save As"},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    ofn.lpstrFilter = rows[i].filter ? filter.c_str() : nullptr;
    ofn.lpstrTitle = rows[i].title;
    std::u16string(rows[i].name).copy(file, 16);
    file[std::u16string(rows[i].name).size()] = 0;
    std::u16string edit, caption;
    Names files;
    EXPECT_FALSE(Open(
        {[&](HWND dlg) {
          edit = Text(dlg, edt1);
          files = Entries(dlg, lst1);
          WCHAR buf[64] = {};
          GetWindowTextW(dlg, buf, 64);
          caption = buf;
          Click(dlg, IDCANCEL);
        }},
        true));
    EXPECT_EQ(edit, rows[i].edit) << "row " << i;
    EXPECT_EQ(files, rows[i].files) << "row " << i;
    EXPECT_EQ(caption, rows[i].caption) << "row " << i;
  }
}

// Names typed one after the other (the dialog may stay open after each), with the flags and the
// answers of the questions the flags ask.
TEST_F(FileDialogTest, TypedNamesAndTheQuestionsOfTheFlags) {
  const struct {
    DWORD flags;
    bool save;
    std::vector<std::u16string> typed;  // "<cancel>" presses Cancel
    std::vector<int> answers;           // queued for the message boxes
    DWORD boxes;                        // message boxes shown
    BOOL ok;
    std::u16string result;
    WORD offset, extension;
  } rows[] = {
      // 0: a name with its own extension is kept; a folder typed moves there.
      {0, false, {u"c.txt"}, {}, 0, TRUE, u"C:\\Data\\c.txt", 8, 10},
      {0, false, {u"sub", u"d"}, {}, 0, TRUE, u"C:\\Data\\sub\\d.zst", 12, 14},
      {0, false, {u"sub\\..\\a"}, {}, 0, TRUE, u"C:\\Data\\a.zst", 8, 10},
      {0, false, {u"C:\\Data\\sub\\d.zst"}, {}, 0, TRUE, u"C:\\Data\\sub\\d.zst", 12, 14},
      {0, false, {u"\\Data\\x."}, {}, 0, TRUE, u"C:\\Data\\x.", 8, 0},  // a name ending in '.': 0
      // 5: a missing file with OFN_FILEMUSTEXIST keeps the dialog open.
      {OFN_FILEMUSTEXIST, false, {u"missing", u"a"}, {}, 1, TRUE, u"C:\\Data\\a.zst", 8, 10},
      {OFN_FILEMUSTEXIST, false, {u"missing", u"<cancel>"}, {}, 1, FALSE, u"", 0, 0},
      {OFN_PATHMUSTEXIST, false, {u"nowhere\\x", u"x"}, {}, 1, TRUE, u"C:\\Data\\x.zst", 8, 10},
      {0, false, {u"nowhere\\x"}, {}, 0, TRUE, u"C:\\Data\\nowhere\\x.zst", 16, 18},
      {OFN_CREATEPROMPT, false, {u"new", u"new"}, {IDNO, IDYES}, 2, TRUE, u"C:\\Data\\new.zst", 8, 12},
      // 10: save: an existing file is asked about with OFN_OVERWRITEPROMPT.
      {OFN_OVERWRITEPROMPT, true, {u"a", u"a"}, {IDNO, IDYES}, 2, TRUE, u"C:\\Data\\a.zst", 8, 10},
      {OFN_OVERWRITEPROMPT, true, {u"fresh"}, {}, 0, TRUE, u"C:\\Data\\fresh.zst", 8, 14},
      {0, true, {u"a"}, {}, 0, TRUE, u"C:\\Data\\a.zst", 8, 10},
      {OFN_OVERWRITEPROMPT, false, {u"a"}, {}, 0, TRUE, u"C:\\Data\\a.zst", 8, 10},  // open: never asked
      {0, false, {u"a<b", u"<cancel>"}, {}, 1, FALSE, u"", 0, 0},  // not a name: told
      // 15: a name with a blank is given in its short form unless OFN_LONGNAMES asks otherwise.
      {0, false, {u"Long name.zst"}, {}, 0, TRUE, u"C:\\Data\\LONGNA~1.ZST", 8, 17},
      {OFN_NOLONGNAMES, false, {u"Long name.zst"}, {}, 0, TRUE, u"C:\\Data\\LONGNA~1.ZST", 8, 17},
      {OFN_LONGNAMES, false, {u"Long name.zst"}, {}, 0, TRUE, u"C:\\Data\\Long name.zst", 8, 18},
      {OFN_NOLONGNAMES, false, {u"b"}, {}, 0, TRUE, u"C:\\Data\\b.zst", 8, 10},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const auto &r = rows[i];
    if (i) Fresh();
    ofn.Flags = OFN_HIDEREADONLY | r.flags;
    if (!r.answers.empty()) {
      ASSERT_TRUE(ZeptUiQueueAnswers(r.answers.data(), (DWORD)r.answers.size()));
    }
    DWORD before = Boxes();
    std::vector<Step> steps;
    for (const std::u16string &t : r.typed)
      steps.push_back([t](HWND dlg) {
        if (t == u"<cancel>") return Click(dlg, IDCANCEL);
        Type(dlg, t);
        Click(dlg, IDOK);
      });
    BOOL ok = Open(steps, r.save);
    EXPECT_EQ(ok, r.ok) << "row " << i;
    EXPECT_EQ(CommDlgExtendedError(), 0u) << "row " << i;
    EXPECT_EQ(Boxes() - before, r.boxes) << "row " << i;
    EXPECT_EQ(ZeptUiPendingAnswers(), 0u) << "row " << i;
    if (r.ok) {
      EXPECT_EQ(std::u16string(file), r.result) << "row " << i;
      EXPECT_EQ(ofn.nFileOffset, r.offset) << "row " << i;
      EXPECT_EQ(ofn.nFileExtension, r.extension) << "row " << i;
    }
  }
}

TEST_F(FileDialogTest, PatternsAndFolders) {
  Names afterPattern, afterFolderPattern, inSub, folders, atRoot, afterType;
  int current = -1;
  std::u16string edit;
  BOOL ok = Open({
      [&](HWND dlg) {
        Type(dlg, u"*.txt;*.log");
        Click(dlg, IDOK);
        afterPattern = Entries(dlg, lst1);
        edit = Text(dlg, edt1);
        Type(dlg, u"sub\\*.z*");
        Click(dlg, IDOK);
        afterFolderPattern = Entries(dlg, lst1);
        folders = Entries(dlg, lst2);
        current = Selected(dlg, lst2);
        // Back up through the folder list: a double-click on the drive root.
        SendMessageW(GetDlgItem(dlg, lst2), LB_SETCURSEL, 0, 0);
        Notify(dlg, lst2, LBN_DBLCLK);
        atRoot = Entries(dlg, lst2);
        // Down again into Data\sub, one double-click each.
        for (const char16_t *name : {u"Data", u"sub"}) {
          Names now = Entries(dlg, lst2);
          for (size_t i = 0; i < now.size(); i++)
            if (now[i] == name) SendMessageW(GetDlgItem(dlg, lst2), LB_SETCURSEL, i, 0);
          Notify(dlg, lst2, LBN_DBLCLK);
        }
        inSub = Entries(dlg, lst1);
        // Another file type: the list follows it.
        SendMessageW(GetDlgItem(dlg, cmb1), CB_SETCURSEL, 2, 0);
        Notify(dlg, cmb1, CBN_SELCHANGE);
        afterType = Entries(dlg, lst1);
        Type(dlg, u"..\\c.txt");
        Click(dlg, IDOK);
      },
  });
  EXPECT_EQ(afterPattern, (Names{u"c.txt", u"d.LOG"}));
  EXPECT_EQ(edit, u"*.txt;*.log");
  EXPECT_EQ(afterFolderPattern, (Names{u"d.zst"}));
  EXPECT_EQ(folders, (Names{u"c:\\", u"Data", u"sub"}));
  EXPECT_EQ(current, 2);
  ASSERT_FALSE(atRoot.empty());
  EXPECT_EQ(atRoot[0], u"c:\\");
  EXPECT_NE(std::find(atRoot.begin(), atRoot.end(), u"Data"), atRoot.end()) << "the root's subfolders";
  EXPECT_EQ(inSub, (Names{u"d.zst"}));
  EXPECT_EQ(afterType, (Names{u"d.zst"}));
  ASSERT_TRUE(ok);
  EXPECT_EQ(std::u16string(file), u"C:\\Data\\c.txt");
  EXPECT_EQ(ofn.nFilterIndex, 3u) << "the file type shown when the file was chosen";
}

TEST_F(FileDialogTest, MultipleSelection) {
  const struct {
    DWORD flags;
    bool doubleClick;
    int second;  // the second item picked (the first is item 0)
    std::u16string edit, result;
  } rows[] = {
      {OFN_ALLOWMULTISELECT, false, 1, u"a.zst b.zst", u"C:\\Data a.zst b.zst"},
      {OFN_ALLOWMULTISELECT | OFN_NOLONGNAMES, false, 1, u"a.zst b.zst", u"C:\\Data a.zst b.zst"},
      {OFN_ALLOWMULTISELECT, true, 1, u"a.zst b.zst", u"C:\\Data a.zst b.zst"},  // a double-click is OK
      {0, false, 1, u"b.zst", u"C:\\Data\\b.zst"},  // without the flag one name only
      // Names with blanks are short in a multiple selection, whatever OFN_LONGNAMES says.
      {OFN_ALLOWMULTISELECT | OFN_NOLONGNAMES, false, 2, u"a.zst LONGNA~1.ZST", u"C:\\Data a.zst LONGNA~1.ZST"},
      {OFN_ALLOWMULTISELECT | OFN_LONGNAMES, false, 2, u"a.zst LONGNA~1.ZST", u"C:\\Data a.zst LONGNA~1.ZST"},
      {OFN_LONGNAMES, false, 2, u"Long name.zst", u"C:\\Data\\Long name.zst"},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    if (i) Fresh();
    ofn.Flags = OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | rows[i].flags;
    std::u16string edit;
    LONG style = 0;
    BOOL ok = Open({[&](HWND dlg) {
      HWND list = GetDlgItem(dlg, lst1);
      style = GetWindowLongW(list, GWL_STYLE);
      if (style & LBS_EXTENDEDSEL) {
        SendMessageW(list, LB_SETSEL, TRUE, 0);
        SendMessageW(list, LB_SETSEL, TRUE, rows[i].second);
      } else {
        SendMessageW(list, LB_SETCURSEL, rows[i].second, 0);
      }
      Notify(dlg, lst1, LBN_SELCHANGE);
      edit = Text(dlg, edt1);
      if (rows[i].doubleClick) Notify(dlg, lst1, LBN_DBLCLK);
      else Click(dlg, IDOK);
    }});
    EXPECT_EQ((style & LBS_EXTENDEDSEL) != 0, (rows[i].flags & OFN_ALLOWMULTISELECT) != 0) << "row " << i;
    EXPECT_EQ(edit, rows[i].edit) << "row " << i;
    ASSERT_TRUE(ok) << "row " << i;
    EXPECT_EQ(std::u16string(file), rows[i].result) << "row " << i;
    EXPECT_EQ(ofn.nFileOffset, 8) << "row " << i;
  }
  Fresh();
  // A name of the selection that does not exist is refused with OFN_FILEMUSTEXIST.
  ofn.Flags = OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_ALLOWMULTISELECT;
  DWORD before = Boxes();
  EXPECT_FALSE(Open({[](HWND dlg) {
                       Type(dlg, u"a.zst gone.zst");
                       Click(dlg, IDOK);
                     },
                     [](HWND) { Key(VK_ESCAPE); }}));
  EXPECT_EQ(Boxes() - before, 1u);
  EXPECT_EQ(CommDlgExtendedError(), 0u);
}

TEST_F(FileDialogTest, CancelAndTheErrors) {
  // A failed call first, then a cancel: the error is the last dialog's.
  ofn.lStructSize = 0;
  EXPECT_FALSE(GetOpenFileNameW(&ofn));
  EXPECT_EQ(CommDlgExtendedError(), (DWORD)CDERR_STRUCTSIZE);
  ofn.lStructSize = sizeof ofn;
  std::u16string(u"keep").copy(file, 5);
  file[4] = 0;
  EXPECT_FALSE(Open({[](HWND dlg) { Click(dlg, IDCANCEL); }}));
  EXPECT_EQ(CommDlgExtendedError(), 0u);
  EXPECT_EQ(std::u16string(file), u"keep") << "nothing written on cancel";
  EXPECT_FALSE(Open({[](HWND) { Key(VK_ESCAPE); }}));
  EXPECT_EQ(CommDlgExtendedError(), 0u);
  // The size of the older record is taken too.
  ofn.lStructSize = OPENFILENAME_SIZE_VERSION_400W;
  EXPECT_FALSE(Open({[](HWND dlg) { SendMessageW(dlg, WM_CLOSE, 0, 0); }}));
  EXPECT_EQ(CommDlgExtendedError(), 0u);

  const struct {
    DWORD size, flags;
    bool instance, file;
    LPCWSTR templateName;
    DWORD error;
  } rows[] = {
      {sizeof(OPENFILENAMEW) - 1, 0, false, true, nullptr, CDERR_STRUCTSIZE},
      {sizeof(OPENFILENAMEW) + 8, 0, false, true, nullptr, CDERR_STRUCTSIZE},
      {sizeof(OPENFILENAMEW), OFN_ENABLETEMPLATE, false, true, MAKEINTRESOURCEW(4001), CDERR_NOHINSTANCE},
      {sizeof(OPENFILENAMEW), OFN_ENABLETEMPLATE, true, true, MAKEINTRESOURCEW(4999), CDERR_FINDRESFAILURE},
      {sizeof(OPENFILENAMEW), OFN_ENABLETEMPLATE, true, true, nullptr, CDERR_NOTEMPLATE},
      {sizeof(OPENFILENAMEW), OFN_ENABLEHOOK, false, true, nullptr, CDERR_NOHOOK},  // 5
      {sizeof(OPENFILENAMEW), OFN_ENABLETEMPLATEHANDLE, false, true, nullptr, CDERR_NOHINSTANCE},
      {sizeof(OPENFILENAMEW), 0, false, false, nullptr, CDERR_INITIALIZATION},
  };
  LoadTemplates();
  for (size_t i = 0; i < std::size(rows); i++) {
    ofn.lStructSize = rows[i].size;
    ofn.Flags = rows[i].flags;
    ofn.hInstance = rows[i].instance ? module : nullptr;
    ofn.lpTemplateName = rows[i].templateName;
    ofn.lpstrFile = rows[i].file ? file : nullptr;
    gSteps.clear();
    gNext = 0;
    EXPECT_FALSE(GetOpenFileNameW(&ofn)) << "row " << i;
    EXPECT_EQ(CommDlgExtendedError(), rows[i].error) << "row " << i;
    EXPECT_FALSE(GetSaveFileNameW(&ofn)) << "row " << i;
    EXPECT_EQ(CommDlgExtendedError(), rows[i].error) << "row " << i;
  }
  EXPECT_FALSE(GetOpenFileNameW(nullptr));
  EXPECT_EQ(CommDlgExtendedError(), (DWORD)CDERR_INITIALIZATION);
}

TEST_F(FileDialogTest, BufferTooSmall) {
  const struct {
    DWORD flags, max;
    std::u16string typed;
    bool ok;
    WORD needed;
  } rows[] = {
      {0, 13, u"a", false, 14},  // "C:\Data\a.zst" and its terminator
      {0, 14, u"a", true, 0},
      {OFN_ALLOWMULTISELECT, 19, u"a.zst b.zst", false, 20},
      {OFN_ALLOWMULTISELECT, 20, u"a.zst b.zst", true, 0},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    ofn.Flags = OFN_HIDEREADONLY | rows[i].flags;
    ofn.nMaxFile = rows[i].max;
    file[0] = 0;
    file[rows[i].max] = u'#';
    std::u16string typed = rows[i].typed;
    BOOL ok = Open({[typed](HWND dlg) {
      Type(dlg, typed);
      Click(dlg, IDOK);
    }});
    EXPECT_EQ(ok != FALSE, rows[i].ok) << "row " << i;
    EXPECT_EQ(file[rows[i].max], u'#') << "row " << i << ": past the buffer";
    if (rows[i].ok) {
      EXPECT_EQ(CommDlgExtendedError(), 0u) << "row " << i;
    } else {
      EXPECT_EQ(CommDlgExtendedError(), (DWORD)FNERR_BUFFERTOOSMALL) << "row " << i;
      EXPECT_EQ((WORD)file[0], rows[i].needed) << "row " << i;
    }
  }
}

TEST_F(FileDialogTest, NoChangeDirKeepsTheCurrentDirectory) {
  ASSERT_TRUE(SetCurrentDirectoryW(u"C:\\Windows"));
  ofn.Flags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  WCHAR during[MAX_PATH] = {};
  ASSERT_TRUE(Open({[&](HWND dlg) {
    Type(dlg, u"sub");
    Click(dlg, IDOK);
    GetCurrentDirectoryW(MAX_PATH, during);
    Type(dlg, u"d");
    Click(dlg, IDOK);
  }}));
  EXPECT_EQ(std::u16string(file), u"C:\\Data\\sub\\d.zst");
  WCHAR cur[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, cur);
  EXPECT_EQ(std::u16string(during), u"C:\\Windows");
  EXPECT_EQ(std::u16string(cur), u"C:\\Windows");
  // Without an initial folder that exists: the current directory.
  ofn.lpstrInitialDir = u"C:\\Nowhere";
  std::u16string shown;
  EXPECT_FALSE(Open({[&](HWND dlg) {
    shown = Text(dlg, stc1);
    Click(dlg, IDCANCEL);
  }}));
  EXPECT_EQ(shown, u"c:\\Windows");
}

// What the hook saw, in order, and what the dialog looked like then.
struct HookSeen {
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
  std::u16string file;  // the caller's buffer at that moment
};
std::vector<HookSeen> gHookSeen;
int gRefuseOk = 0;  // how many OKs the hook keeps from the dialog
OPENFILENAMEW *gOfn = nullptr;
Names gFoldersAtInit;

UINT_PTR CALLBACK Hook(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg != WM_INITDIALOG && msg != WM_COMMAND) return 0;
  gHookSeen.push_back({msg, wParam, lParam, gOfn ? std::u16string(gOfn->lpstrFile) : u""});
  if (msg == WM_INITDIALOG) {
    gFoldersAtInit = Entries(dlg, lst2);
    return TRUE;
  }
  if (LOWORD(wParam) == IDOK && gRefuseOk > 0) {
    gRefuseOk--;
    return 1;
  }
  if (LOWORD(wParam) == 5001) {  // the template's own button: OK from the hook
    SendMessageW(dlg, WM_COMMAND, IDOK, 0);
    return 1;
  }
  return 0;
}

TEST_F(FileDialogTest, HookSeesEveryMessageFirst) {
  LoadTemplates();
  gHookSeen.clear();
  gOfn = &ofn;
  gRefuseOk = 1;
  HWND owner = CreateWindowExW(0, u"Static", u"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                               nullptr, nullptr, nullptr);
  ASSERT_NE(owner, nullptr);
  ofn.hwndOwner = owner;
  ofn.hInstance = module;
  ofn.lpTemplateName = MAKEINTRESOURCEW(4001);
  ofn.lpfnHook = Hook;
  ofn.lCustData = 0x1234;
  ofn.Flags = OFN_ENABLEHOOK | OFN_ENABLETEMPLATE | OFN_HIDEREADONLY;
  std::u16string caption, edit;
  bool ownerEnabled = true;
  BOOL ok = Open({[&](HWND dlg) {
                    WCHAR buf[64] = {};
                    GetWindowTextW(dlg, buf, 64);
                    caption = buf;
                    ownerEnabled = IsWindowEnabled(owner) != FALSE;
                    Type(dlg, u"a");
                    Click(dlg, IDOK);  // kept from the dialog by the hook
                    edit = Text(dlg, edt1);
                  },
                  [&](HWND dlg) { Click(dlg, 5001); }});
  ASSERT_TRUE(ok);
  EXPECT_EQ(caption, u"Templated") << "the template's caption without a title";
  EXPECT_FALSE(ownerEnabled) << "modal to the owner";
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_EQ(edit, u"a");
  EXPECT_EQ(std::u16string(file), u"C:\\Data\\a.zst");
  ASSERT_GE(gHookSeen.size(), 4u);
  ASSERT_EQ(gHookSeen[0].msg, (UINT)WM_INITDIALOG);
  EXPECT_EQ(gHookSeen[0].lParam, (LPARAM)&ofn);
  EXPECT_EQ(((OPENFILENAMEW *)gHookSeen[0].lParam)->lCustData, 0x1234);
  EXPECT_EQ(gFoldersAtInit, (Names{u"c:\\", u"Data", u"sub"}))
      << "the lists are filled before the hook's WM_INITDIALOG";
  // OK refused, the button, then OK sent by the hook: seen before the dialog filled the buffer.
  std::vector<WORD> commands;
  for (const HookSeen &s : gHookSeen)
    if (s.msg == WM_COMMAND && (LOWORD(s.wParam) == IDOK || LOWORD(s.wParam) == 5001)) {
      commands.push_back(LOWORD(s.wParam));
      EXPECT_EQ(s.file, u"") << "the hook sees OK before the dialog acts on it";
    }
  EXPECT_EQ(commands, (std::vector<WORD>{IDOK, 5001, IDOK}));
  DestroyWindow(owner);
  gOfn = nullptr;
}

// The middle of item `index` of a list box, in screen coordinates.
POINT ItemPoint(HWND dlg, int id, int index) {
  HWND list = GetDlgItem(dlg, id);
  RECT r = {};
  SendMessageW(list, LB_GETITEMRECT, index, (LPARAM)&r);
  POINT p = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  ClientToScreen(list, &p);
  return p;
}

void ClickAt(POINT p, int times) {
  for (int i = 0; i < times; i++) {
    ZeptUiMouseButton(p.x, p.y, ZEPT_UI_LEFT, TRUE);
    ZeptUiMouseButton(p.x, p.y, ZEPT_UI_LEFT, FALSE);
  }
}

// A user with the mouse on a custom template whose lists do not notify: the dialog makes them
// notify, a click names the file, a double-click in the folders moves, one in the files is OK.
TEST_F(FileDialogTest, MouseOnACustomTemplate) {
  LoadTemplates();
  ofn.hInstance = module;
  ofn.lpTemplateName = MAKEINTRESOURCEW(4001);
  ofn.Flags = OFN_ENABLETEMPLATE | OFN_HIDEREADONLY | OFN_FILEMUSTEXIST;
  std::u16string afterClick;
  Names inSub;
  BOOL ok = Open({[](HWND dlg) { ClickAt(ItemPoint(dlg, lst1, 1), 1); },
                  [&](HWND dlg) {
                    afterClick = Text(dlg, edt1);
                    ClickAt(ItemPoint(dlg, lst2, 2), 2);  // "sub"
                  },
                  [&](HWND dlg) {
                    inSub = Entries(dlg, lst1);
                    ClickAt(ItemPoint(dlg, lst1, 0), 2);
                  }});
  EXPECT_EQ(afterClick, u"b.zst");
  EXPECT_EQ(inSub, (Names{u"d.zst"}));
  ASSERT_TRUE(ok);
  EXPECT_EQ(std::u16string(file), u"C:\\Data\\sub\\d.zst");
}

// What a hook reading the old-style controls finds: the current folder from the folder list
// (entry 0 the drive root, then entries 1 to the selected one, each followed by '\\') and the name.
std::u16string gHookFolder, gHookName;

UINT_PTR CALLBACK ReadingHook(HWND dlg, UINT msg, WPARAM wParam, LPARAM) {
  if (msg != WM_COMMAND || LOWORD(wParam) != IDOK) return 0;
  Names folders = Entries(dlg, lst2);
  int current = Selected(dlg, lst2);
  gHookFolder = folders.empty() ? u"" : folders[0];
  for (int i = 1; i <= current && i < (int)folders.size(); i++) gHookFolder += folders[(size_t)i] + u"\\";
  gHookName = Text(dlg, edt1);
  return 0;
}

// The language library's own templates, with the flags the driver gives them: the settings
// files to add as presets (4001: several, short names) and the folder picker (4015: no filter).
TEST_F(FileDialogTest, TheDriversTemplates) {
  const std::u16string path = u"C:\\Windows\\Temp\\zept148rus.dll";
  zepttest::WriteHostFile(machine->HostPath(path),
                          zepttest::ReadHostFile(std::string(ZEPT_BUNDLE_DIR) + "/zept148rus.dll"));
  module = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(module, nullptr);
  ofn.hInstance = module;
  ofn.lpfnHook = ReadingHook;
  ofn.lpTemplateName = MAKEINTRESOURCEW(4001);
  ofn.Flags = OFN_ENABLEHOOK | OFN_ENABLETEMPLATE | OFN_HIDEREADONLY | OFN_ALLOWMULTISELECT | OFN_NOLONGNAMES;
  ASSERT_EQ(ofn.Flags, 0x40264u);
  ASSERT_TRUE(Open({[](HWND dlg) {
    Type(dlg, u"sub");
    Click(dlg, IDOK);
    Type(dlg, u"..");
    Click(dlg, IDOK);
    HWND list = GetDlgItem(dlg, lst1);
    SendMessageW(list, LB_SETSEL, TRUE, 0);
    SendMessageW(list, LB_SETSEL, TRUE, 2);
    Notify(dlg, lst1, LBN_SELCHANGE);
    Click(dlg, IDOK);
  }}));
  EXPECT_EQ(gHookFolder, u"c:\\Data\\");
  EXPECT_EQ(gHookName, u"a.zst LONGNA~1.ZST");
  EXPECT_EQ(std::u16string(file), u"C:\\Data a.zst LONGNA~1.ZST");

  ofn.lpTemplateName = MAKEINTRESOURCEW(4015);
  ofn.Flags = OFN_ENABLEHOOK | OFN_ENABLETEMPLATE | OFN_HIDEREADONLY;
  ofn.lpstrFilter = nullptr;
  ofn.nFilterIndex = 0;
  ofn.lpstrDefExt = nullptr;
  ofn.lpstrTitle = u"";
  file[0] = 0;
  std::u16string edit;
  Names folders;
  bool hasDefaultButton = false;
  EXPECT_FALSE(Open({[&](HWND dlg) {
    edit = Text(dlg, edt1);
    hasDefaultButton = GetDlgItem(dlg, 2887) != nullptr;
    Type(dlg, u"sub");
    Click(dlg, IDOK);
    folders = Entries(dlg, lst2);
    Click(dlg, IDCANCEL);
  }}));
  EXPECT_EQ(edit, u"");
  EXPECT_TRUE(hasDefaultButton);
  EXPECT_EQ(folders, (Names{u"c:\\", u"Data", u"sub"}));
  EXPECT_EQ(gHookFolder, u"c:\\Data\\") << "the hook saw OK before the dialog moved";
}

// The machine's own dialog looks like a dialog.
TEST_F(FileDialogTest, DefaultDialogShot) {
  ofn.Flags = OFN_HIDEREADONLY | OFN_ALLOWMULTISELECT;
  std::string got = machine->root() + "/comdlg_open.png";
  EXPECT_FALSE(Open({[&](HWND dlg) {
    ZeptUiPump();
    EXPECT_TRUE(ZeptShotWrite(dlg, got.c_str())) << GetLastError();
    Click(dlg, IDCANCEL);
  }}));
  zepttest::ExpectGoldenShot(got, "comdlg_open.png");
}

}  // namespace

}  // namespace test_file_dialog
