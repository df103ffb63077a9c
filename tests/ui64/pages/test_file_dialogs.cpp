// The file-dialog pages on a sheets context of the test printer with small page tables: the
// kinds and their patterns, remembered folders in the user settings ini, the dialog block and
// what it is prepared with (the spool-folder picker as an administrator and as a user), running
// the dialogs, the follow-up guard, the chosen file and the registered-file test.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <prsht.h>
#include <shlobj.h>
#include <dlgs.h>
#include <windows.h>
#include "core/catalogue/item_lookup.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/system/ini.h"
#include "core/system/paths.h"
#include "storage/color_profiles.h"
#include "storage/printer_data.h"
#include "tests/storage/storage_test_support.h"
#include "tests/support/bundles.h"
#include "tests/support/color_profile_bytes.h"
#include "tests/ui64/pages/page_fixture.h"
#include "tools/zeptres/bundle_writer.h"
#include "ui64/pages/file_dialog_hook.h"
#include "ui64/pages/file_dialogs.h"
#include "ui64/ui/resources.h"
#include "zeptsim/ui.h"
#include "zeptsim/ui_input.h"
#include "zeptsim/users.h"

namespace test_file_dialogs {

namespace {

using pagetest::Control;
using pagetest::FixturePages;

constexpr WORD kStampPage = 1023, kOverlayPage = 1037, kProfilePage = 4011;
constexpr WORD kStampEdit = 2341, kOverlayEdit = 2586, kProfileEdit = 2825;
constexpr WORD kItemOverlayPath = 953, kItemFormName = 20, kItemSpoolAll = 1106;

// The file-dialog pages as the table has them, and the profile reference dialog.
struct PageCase {
  WORD pageId;
  WORD flags;
  const char16_t *pattern;
  const char16_t *folderKey;  // null: none
  bool fileDialog;
};
const PageCase kPages[] = {
    {4001, PAGE_FILE_OPEN, u"*.zst", u"OpenFilePath", true},
    {4002, PAGE_FILE_SETTINGS, u"*.zst", u"SaveFilePath", true},
    {4003, PAGE_FILE_REFER, u"*.bmp", u"RefFilePath", true},
    {4007, PAGE_FILE_OVERLAY_SAVE, u"*.zpo", nullptr, true},
    {4008, PAGE_FILE_OVERLAY_REFER, u"*.zpo", u"ZporefPath", true},
    {4009, PAGE_FILE_SAVE, u"*.zst", u"ZstSavePath", true},
    {4015, PAGE_FILE_FOLDER, u"*.zst", nullptr, true},
    {4003, PAGE_FILE_PROFILE | PAGE_FILE_REFER, u"*.zcm", nullptr, true},
    {4003, PAGE_FILE_PROFILE, u"*.zcm", nullptr, false},
    {kOverlayPage, PAGE_MODAL, u"*.zpo", nullptr, false},
    {1050, PAGE_MODAL, u"*.zst", nullptr, false},
};

std::u16string Str(LPCWSTR text) { return text ? std::u16string(text) : std::u16string(u"(null)"); }

// The filter list as its pairs' texts, up to the empty text that ends it.
std::vector<std::u16string> FilterTexts(LPCWSTR filter) {
  std::vector<std::u16string> out;
  for (LPCWSTR p = filter; p && *p; p += out.back().size() + 1) out.emplace_back(p);
  return out;
}

class FileDialogTest : public storagetest::StorageContextTest {
 protected:
  void SetUp() override {
    StorageContextTest::SetUp();
    section = IniGetPrinterSection(context);
    zeptres::StringSet strings = {{0x409,
                                   {
                                       {376, u"Settings Files"},
                                       {377, u"Bitmap Files"},
                                       {433, u"Overlay Files"},
                                       {917, u"Colour Profile"},
                                       {918, u"Profiles"},
                                       {920, u"All Files"},
                                       {5002, u"Open"},
                                       {5003, u"Open or Save"},
                                       {5004, u"Reference"},
                                       {5008, u"Save Overlay"},
                                       {5009, u"Open Overlay"},
                                       {5010, u"Save As"},
                                       {10024, u"Bad name"},
                                   }}};
    ResFreeDlls(context);
    zepttest::WriteHostFile(machine->HostPath(PathGetLangResDll(context)), zepttest::BundleBytes(strings));
    pages.Add(kStampPage, {Control(kStampEdit)}, PAGE_MODAL);
    pages.Add(kOverlayPage, {Control(kOverlayEdit)}, PAGE_MODAL);
    pages.Add(kProfilePage, {Control(kProfileEdit)}, PAGE_MODAL);
    for (const PageCase &c : kPages)
      if (c.pageId >= 4000 && c.pageId != 4003 && !pages.Page(c.pageId)) pages.Add(c.pageId, {}, c.flags);
    pages.Add(4003, {}, PAGE_FILE_REFER);
    pages.Install(context);
    pages.At(kStampPage, kStampEdit)->item = ItemFindById(context, kItemOverlayPath);
    pages.At(kOverlayPage, kOverlayEdit)->item = ItemFindById(context, kItemFormName);
    pages.At(kProfilePage, kProfileEdit)->item = ItemFindById(context, kItemOverlayPath);
    CreateDirectoryW(u"C:\\Data", nullptr);
    Documents();
  }
  void TearDown() override {
    ZeptProcessSetUser("Administrator", 1);
    pages.Remove();
    StorageContextTest::TearDown();
  }
  PageRecord *Page(WORD id) { return pages.Page(id); }
  PageRecord Flagged(WORD id, WORD flags) {
    PageRecord p = {};
    p.pageId = id;
    p.flags = flags;
    return p;
  }
  // The user's documents folder, made for the test: the folder a dialog opens in when there is
  // no better one.
  std::u16string Documents() {
    WCHAR path[MAX_PATH] = {};
    EXPECT_EQ(S_OK, SHGetFolderPathW(nullptr, CSIDL_PERSONAL | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, path));
    EXPECT_NE(0, path[0]);
    return path;
  }
  std::u16string UserKey(const char16_t *key) {
    WCHAR value[MAX_PATH] = {};
    GetPrivateProfileStringW(section.c_str(), key, u"", value, MAX_PATH, userFile.c_str());
    return value;
  }
  void PutFile(const std::u16string &path, const std::string &bytes) {
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, h) << GetLastError();
    DWORD written = 0;
    WriteFile(h, bytes.data(), (DWORD)bytes.size(), &written, nullptr);
    CloseHandle(h);
  }
  // Prepares the block of page `id` as PageOpenDialog does.
  void Prepare(PageRecord *page) {
    block = {};
    ASSERT_TRUE(FileDlgBlockInit(context, page, &block, nullptr, nullptr));
    FileDlgPrepare(context, page, &block);
  }

  FixturePages pages;
  std::u16string section;
  FileDialogBlock block = {};
};

// Patterns, folder keys and the file-dialog test per page flag: the profile bit is tested first,
// so a reference page flagged for profiles is the profile dialog; page 1037 has the overlay's.
TEST_F(FileDialogTest, KindsPatternsAndFolderKeysPerPageFlag) {
  for (const PageCase &c : kPages) {
    PageRecord page = Flagged(c.pageId, c.flags);
    SCOPED_TRACE(testing::Message() << c.pageId << " flags 0x" << std::hex << c.flags);
    EXPECT_EQ(Str(c.pattern), Str(FileDlgGetPattern(&page)));
    EXPECT_EQ(Str(c.folderKey), Str(FileDlgGetFolderKey(&page)));
    EXPECT_EQ(c.fileDialog, PageIsFileDialog(&page) != 0);
    EXPECT_EQ(!c.fileDialog, PageIsNotFileDialog(&page) != 0);
  }
  EXPECT_EQ(u"*.zst", Str(FileDlgGetPattern(nullptr)));
  EXPECT_FALSE(PageIsFileDialog(nullptr));
  EXPECT_EQ(nullptr, FileDlgGetFolderKey(nullptr));
  // The six rows in order, each kind's texts.
  const WORD flags[6] = {0x100, 0x200, 0x400, 0x800, 0x1000, 0x2000};
  const WORD titles[6] = {5002, 5003, 5004, 5008, 5009, 5010};
  for (int i = 0; i < 6; i++) {
    EXPECT_EQ(flags[i], gFileDialogKinds[i].pageFlag);
    EXPECT_EQ(titles[i], gFileDialogKinds[i].titleStringId);
  }
}

// The profile dialog's pattern follows the selection of its file-type combo: the profiles
// first, all files second; without a window it is the profiles'.
TEST_F(FileDialogTest, ProfilePatternFollowsTheFileTypeCombo) {
  HWND dialog =
      CreateWindowExW(0, u"Static", u"dlg", WS_OVERLAPPED, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(nullptr, dialog);
  HWND combo = CreateWindowExW(0, u"ComboBox", u"", WS_CHILD | CBS_DROPDOWNLIST, 0, 0, 100, 100, dialog,
                               (HMENU)(INT_PTR)FILE_DLG_TYPE_COMBO, nullptr, nullptr);
  ASSERT_NE(nullptr, combo);
  SendMessageW(combo, CB_ADDSTRING, 0, (LPARAM)u"Profiles");
  SendMessageW(combo, CB_ADDSTRING, 0, (LPARAM)u"All Files");
  PageRecord page = Flagged(4003, PAGE_FILE_PROFILE | PAGE_FILE_REFER);
  EXPECT_EQ(u"*.zcm", Str(FileDlgGetPattern(&page)));
  page.window = dialog;
  SendMessageW(combo, CB_SETCURSEL, 1, 0);
  EXPECT_EQ(u"*.*", Str(FileDlgGetPattern(&page)));
  EXPECT_FALSE(FileHasPatternExtension(&page, u".zcm"));
  SendMessageW(combo, CB_SETCURSEL, 0, 0);
  EXPECT_EQ(u"*.zcm", Str(FileDlgGetPattern(&page)));
  EXPECT_TRUE(FileHasPatternExtension(&page, u".ZCM"));
  DestroyWindow(dialog);
}

// The last four characters of a name against the page's extension: '.' then each letter as it
// is or in upper case.
TEST_F(FileDialogTest, PatternExtensionOfANameTail) {
  PageRecord settings = Flagged(4002, PAGE_FILE_SETTINGS), bitmap = Flagged(4003, PAGE_FILE_REFER);
  struct Case {
    const PageRecord *page;
    const char16_t *name;
    bool match;
  } cases[] = {
      {&settings, u"x.ZsT", true}, {&settings, u"x.zst", true}, {&settings, u"a.ZST", true},
      {&settings, u"x.zs", false}, {&settings, u".zs", false},  {&settings, u"zst", false},
      {&settings, u"xzzst", false}, {&settings, u"x.zsx", false}, {&settings, u"x.bmp", false},
      {&bitmap, u"a.BMP", true},   {&bitmap, u"a.zst", false},  {&settings, u"", false},
  };
  for (const Case &c : cases) {
    std::u16string name = c.name;
    LPCWSTR tail = name.size() >= 4 ? name.c_str() + name.size() - 4 : name.c_str();
    EXPECT_EQ(c.match, FileHasPatternExtension(c.page, tail) != 0) << zepttest::Narrow(Str(c.name));
  }
  EXPECT_FALSE(FileHasPatternExtension(&settings, nullptr));
  EXPECT_TRUE(FileHasPatternExtension(nullptr, u".zst"));
}

// The folder of a path: cut before its last backslash, a drive root keeping its own; nothing
// without a backslash or when the folder does not fit.
TEST_F(FileDialogTest, FolderOfAPath) {
  const std::pair<const char16_t *, const char16_t *> cases[] = {
      {u"c:\\a.zst", u"c:\\"},          {u"c:\\d\\a", u"c:\\d"},       {u"a.zst", u""},
      {u"\\\\srv\\s\\f", u"\\\\srv\\s"}, {u"C:\\dir.v2\\name", u"C:\\dir.v2"}, {u"c:\\d\\", u"c:\\d"},
      {u"", u""},
  };
  for (const auto &c : cases) {
    WCHAR out[MAX_PATH] = {u'x'};
    FileDlgFolderOf(c.first, out, MAX_PATH);
    EXPECT_EQ(std::u16string(c.second), std::u16string(out)) << zepttest::Narrow(Str(c.first));
  }
  WCHAR small[5] = {u'x'};
  FileDlgFolderOf(u"c:\\dir\\a.zst", small, 5);
  EXPECT_EQ(u"", std::u16string(small));
  FileDlgFolderOf(u"c:\\dr\\a.zst", small, 5);
  EXPECT_EQ(u"", std::u16string(small));
  FileDlgFolderOf(u"c:\\d\\a.zst", small, 5);
  EXPECT_EQ(u"c:\\d", std::u16string(small));
  WCHAR out[4] = {u'x'};
  FileDlgFolderOf(nullptr, out, 4);
  EXPECT_EQ(0, out[0]);
}

// Each kind remembers its folder under its own key of the printer's section; the overlay save
// page has no key and writes nothing.
TEST_F(FileDialogTest, RememberedFoldersPerKind) {
  int n = 0;
  for (const PageCase &c : kPages) {
    if (c.pageId < 4000 || (c.flags & PAGE_FILE_PROFILE)) continue;
    PageRecord page = Flagged(c.pageId, c.flags);
    const std::u16string folder = u"C:\\Kind" + std::u16string(1, (char16_t)(u'A' + n++));
    FileDlgRememberFolder(context, &page, (folder + u"\\file.zst").c_str());
    WCHAR back[WORK_PATH_CHARS] = {u'x'};
    const DWORD length = FileDlgGetRememberedFolder(context, &page, back);
    SCOPED_TRACE(c.pageId);
    if (c.folderKey) {
      EXPECT_EQ(folder, UserKey(c.folderKey));
      EXPECT_EQ(folder, std::u16string(back));
      EXPECT_EQ(folder.size(), length);
    } else {
      EXPECT_EQ(0u, length);
      EXPECT_EQ(0, back[0]);
    }
  }
  // The keys are the kinds' own: a later kind did not overwrite an earlier one.
  EXPECT_EQ(u"C:\\KindA", UserKey(u"OpenFilePath"));
  EXPECT_EQ(u"C:\\KindB", UserKey(u"SaveFilePath"));
  // A root folder keeps its backslash; a name without a folder leaves the key as it was.
  PageRecord open = Flagged(4001, PAGE_FILE_OPEN);
  FileDlgRememberFolder(context, &open, u"D:\\a.zst");
  EXPECT_EQ(u"D:\\", UserKey(u"OpenFilePath"));
  FileDlgRememberFolder(context, &open, u"a.zst");
  EXPECT_EQ(u"D:\\", UserKey(u"OpenFilePath"));
}

// The fixed fields of the block: the whole record, the buffers, the old-style hooked template of
// the page, several files with short names only on page 4001.
TEST_F(FileDialogTest, BlockFixedFields) {
  HWND owner = (HWND)(INT_PTR)0x1234;
  HMODULE language = (HMODULE)(INT_PTR)0x5678;
  const std::pair<WORD, DWORD> flags[] = {{4001, 0x40264}, {4002, 0x64}, {4009, 0x64}, {4015, 0x64}};
  for (const auto &f : flags) {
    FileDialogBlock b;
    memset(&b, 0xCC, sizeof b);
    ASSERT_TRUE(FileDlgBlockInit(context, Page(f.first), &b, owner, language)) << f.first;
    EXPECT_EQ(152u, b.ofn.lStructSize);
    EXPECT_EQ(owner, b.ofn.hwndOwner);
    EXPECT_EQ((HINSTANCE)language, b.ofn.hInstance);
    EXPECT_EQ(b.filter, b.ofn.lpstrFilter);
    EXPECT_EQ(nullptr, b.ofn.lpstrCustomFilter);
    EXPECT_EQ(1u, b.ofn.nFilterIndex);
    EXPECT_EQ(b.file, b.ofn.lpstrFile);
    EXPECT_EQ(1025u, b.ofn.nMaxFile);
    EXPECT_EQ(nullptr, b.ofn.lpstrFileTitle);
    EXPECT_EQ(b.folder, b.ofn.lpstrInitialDir);
    EXPECT_EQ(b.title, b.ofn.lpstrTitle);
    EXPECT_EQ(f.second, b.ofn.Flags) << f.first;
    EXPECT_EQ((LPARAM)context, b.ofn.lCustData);
    EXPECT_EQ(&FileDlgHookProc, b.ofn.lpfnHook);
    EXPECT_EQ(MAKEINTRESOURCEW(f.first), b.ofn.lpTemplateName);
    EXPECT_EQ(0, b.file[0]);
    EXPECT_EQ(0, b.filter[0]);
    if (f.first == 4015) {
      EXPECT_EQ(nullptr, b.ofn.lpstrDefExt);
    }
    else EXPECT_EQ(u"zst", Str(b.ofn.lpstrDefExt));
  }
  FileDialogBlock b = {};
  EXPECT_TRUE(FileDlgBlockInit(context, Page(4003), &b, owner, language));
  EXPECT_EQ(u"bmp", Str(b.ofn.lpstrDefExt));
  EXPECT_FALSE(FileDlgBlockInit(context, Page(kStampPage), &b, owner, language));
  EXPECT_FALSE(FileDlgBlockInit(context, nullptr, &b, owner, language));
  EXPECT_FALSE(FileDlgBlockInit(context, Page(4001), nullptr, owner, language));
}

// Without a named file: the kind's filter pair, title and pattern as the file name, and the
// remembered folder, or the documents folder when none is remembered.
TEST_F(FileDialogTest, PrepareSettingsKindsFromTheRememberedFolder) {
  const struct {
    WORD pageId;
    std::vector<std::u16string> filter;
    const char16_t *title;
  } cases[] = {
      {4001, {u"Settings Files", u"*.zst"}, u"Open"},
      {4002, {u"Settings Files", u"*.zst"}, u"Open or Save"},
      {4009, {u"Settings Files", u"*.zst"}, u"Save As"},
      {4008, {u"Overlay Files", u"*.zpo"}, u"Open Overlay"},
  };
  ItemSetText(context, ItemFindById(context, kItemFormName), u"");  // the overlay reference names no file
  for (const auto &c : cases) {
    SCOPED_TRACE(c.pageId);
    Prepare(Page(c.pageId));
    EXPECT_EQ(c.filter, FilterTexts(block.filter));
    // description NUL pattern NUL NUL
    const size_t end = c.filter[0].size() + 1 + c.filter[1].size() + 1;
    EXPECT_EQ(0, block.filter[end - 1]);
    EXPECT_EQ(0, block.filter[end]);
    EXPECT_EQ(std::u16string(c.title), std::u16string(block.title));
    EXPECT_EQ(c.filter[1], std::u16string(block.file));
    EXPECT_EQ(Documents(), std::u16string(block.folder));
    // A remembered folder wins, whether or not it still exists.
    FileDlgRememberFolder(context, Page(c.pageId), u"C:\\Gone\\Away\\x.zst");
    Prepare(Page(c.pageId));
    EXPECT_EQ(u"C:\\Gone\\Away", std::u16string(block.folder));
  }
}

// A named file gives its folder when it can be read; a missing one the documents folder, except
// on the overlay save page, whose path is taken as it is.
TEST_F(FileDialogTest, PrepareNamedFiles) {
  PutFile(u"C:\\Data\\stamp.bmp", "BM");
  ItemRow *overlay = ItemFindById(context, kItemOverlayPath);
  ItemRow *form = ItemFindById(context, kItemFormName);
  // The stamp image (control 2341), readable and missing.
  ItemSetText(context, overlay, u"C:\\Data\\stamp.bmp");
  Prepare(Page(4003));
  EXPECT_EQ(u"C:\\Data\\stamp.bmp", std::u16string(block.file));
  EXPECT_EQ(u"C:\\Data", std::u16string(block.folder));
  EXPECT_EQ((std::vector<std::u16string>{u"Bitmap Files", u"*.bmp"}), FilterTexts(block.filter));
  EXPECT_EQ(u"Reference", std::u16string(block.title));
  ItemSetText(context, overlay, u"C:\\Missing\\stamp.bmp");
  Prepare(Page(4003));
  EXPECT_EQ(u"C:\\Missing\\stamp.bmp", std::u16string(block.file));
  EXPECT_EQ(Documents(), std::u16string(block.folder));
  // The overlay save page (item 953): a missing file still gives its folder; empty: the pattern.
  Prepare(Page(4007));
  EXPECT_EQ(u"C:\\Missing", std::u16string(block.folder));
  EXPECT_EQ(u"Save Overlay", std::u16string(block.title));
  ItemSetText(context, overlay, u"");
  Prepare(Page(4007));
  EXPECT_EQ(u"*.zpo", std::u16string(block.file));
  EXPECT_EQ(Documents(), std::u16string(block.folder));
  // The overlay reference page (control 2586).
  ItemSetText(context, form, u"C:\\Data\\stamp.bmp");
  Prepare(Page(4008));
  EXPECT_EQ(u"C:\\Data\\stamp.bmp", std::u16string(block.file));
  EXPECT_EQ(u"C:\\Data", std::u16string(block.folder));
  // Without the page of the control: the pattern.
  pages.At(kStampPage, kStampEdit)->item = nullptr;
  Prepare(Page(4003));
  EXPECT_EQ(u"*.bmp", std::u16string(block.file));
}

// The profile dialog: two filter pairs, its own title, and the path control's text or "*.zcm".
TEST_F(FileDialogTest, PrepareProfileDialog) {
  PageRecord *page = Page(4003);
  page->flags = PAGE_FILE_PROFILE | PAGE_FILE_REFER;
  ItemSetText(context, ItemFindById(context, kItemOverlayPath), u"");
  Prepare(page);
  EXPECT_EQ((std::vector<std::u16string>{u"Profiles", u"*.zcm", u"All Files", u"*.*"}), FilterTexts(block.filter));
  EXPECT_EQ(u"Colour Profile", std::u16string(block.title));
  EXPECT_EQ(u"*.zcm", std::u16string(block.file));
  EXPECT_EQ(u"zcm", Str(block.ofn.lpstrDefExt));
  EXPECT_EQ(Documents(), std::u16string(block.folder));
  PutFile(u"C:\\Data\\p.zcm", "acsp");
  ItemSetText(context, ItemFindById(context, kItemOverlayPath), u"C:\\Data\\p.zcm");
  Prepare(page);
  EXPECT_EQ(u"C:\\Data\\p.zcm", std::u16string(block.file));
  EXPECT_EQ(u"C:\\Data", std::u16string(block.folder));
}

// The spool-folder picker. Machine value, printer value, the Windows directory's temp folder or
// the Windows directory; the missing values are created empty where the caller may write.
class SpoolFolderTest : public FileDialogTest {
 protected:
  void SetUp() override {
    FileDialogTest::SetUp();
    WCHAR dir[MAX_PATH] = {};
    PathGetSystemWindowsDir(dir, MAX_PATH);
    windows = dir;
    temp = windows + u"\\temp";
  }
  // Reads a value: whether it exists and its text.
  static bool Machine(std::u16string *text) {
    WCHAR value[MAX_PATH] = {};
    const bool found = RegGetDriverValue(u"SpoolDirectory", value, sizeof value - sizeof(WCHAR));
    *text = value;
    return found;
  }
  bool Printer(std::u16string *text) {
    WCHAR value[MAX_PATH] = {};
    const bool found = PrnGetData(context->printer, value, sizeof value - sizeof(WCHAR), u"SpoolDirectory");
    *text = value;
    return found;
  }
  void CheckPicker() {
    EXPECT_EQ(0, block.file[0]);
    EXPECT_EQ(nullptr, block.ofn.lpstrFilter);
    EXPECT_EQ(0u, block.ofn.nFilterIndex);
    EXPECT_EQ(nullptr, block.ofn.lpstrDefExt);
    EXPECT_EQ(0, block.title[0]);
  }
  std::u16string windows, temp;
};

TEST_F(SpoolFolderTest, MachineValueAppliesToAllPrinters) {
  ASSERT_TRUE(RegSetDriverValue(u"SpoolDirectory", u"D:\\Spool", 18));
  ItemSetValueById(context, kItemSpoolAll, 0);
  Prepare(Page(4015));
  EXPECT_EQ(u"D:\\Spool", std::u16string(block.folder));
  EXPECT_EQ(1u, ItemGetValueById(context, kItemSpoolAll, nullptr));
  CheckPicker();
}

TEST_F(SpoolFolderTest, PrinterValueWhenTheMachineHasNone) {
  ASSERT_TRUE(PrnSetData(context->printer, u"E:\\Mine", 16, REG_SZ, u"SpoolDirectory"));
  ItemSetValueById(context, kItemSpoolAll, 1);
  Prepare(Page(4015));
  EXPECT_EQ(u"E:\\Mine", std::u16string(block.folder));
  EXPECT_EQ(0u, ItemGetValueById(context, kItemSpoolAll, nullptr));
  std::u16string text;
  EXPECT_TRUE(Machine(&text));  // created empty
  EXPECT_EQ(u"", text);
  CheckPicker();
}

TEST_F(SpoolFolderTest, NeitherValueGivesTheTempFolderOrTheWindowsDirectory) {
  CreateDirectoryW(temp.c_str(), nullptr);
  ASSERT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(temp.c_str()));
  Prepare(Page(4015));
  EXPECT_EQ(temp, std::u16string(block.folder));
  std::u16string text;
  EXPECT_TRUE(Machine(&text));
  EXPECT_EQ(u"", text);
  EXPECT_TRUE(Printer(&text));
  EXPECT_EQ(u"", text);
  ASSERT_TRUE(RemoveDirectoryW(temp.c_str()));
  Prepare(Page(4015));
  EXPECT_EQ(windows, std::u16string(block.folder));
  CheckPicker();
}

// A stored folder too long for the picker's buffer (1100 characters) cannot be read: the picker
// opens on the fallback folder as when there is none, and leaves the value as it is while it
// creates the other level's missing value empty.
TEST_F(SpoolFolderTest, ValueTooLongIsLeftAsItIs) {
  const std::u16string tooLong = u"D:\\" + std::u16string(1097, u'a');
  ASSERT_EQ(1100u, tooLong.size());
  const DWORD bytes = (DWORD)((tooLong.size() + 1) * sizeof(WCHAR));
  RemoveDirectoryW(temp.c_str());
  for (const bool machineLevel : {true, false}) {
    SCOPED_TRACE(machineLevel ? "machine value" : "printer value");
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, REG_DRIVER_KEY, 0, KEY_WRITE, &key) == ERROR_SUCCESS) {
      RegDeleteValueW(key, u"SpoolDirectory");
      RegCloseKey(key);
    }
    PrnDeleteData(context->printer, u"SpoolDirectory");
    if (machineLevel)
      ASSERT_TRUE(RegSetDriverValue(u"SpoolDirectory", tooLong.c_str(), bytes));
    else
      ASSERT_TRUE(PrnSetData(context->printer, tooLong.c_str(), bytes, REG_SZ, u"SpoolDirectory"));
    ItemSetValueById(context, kItemSpoolAll, 1);
    Prepare(Page(4015));
    EXPECT_EQ(windows, std::u16string(block.folder));
    EXPECT_EQ(0u, ItemGetValueById(context, kItemSpoolAll, nullptr));
    CheckPicker();
    WCHAR stored[2048] = {};
    if (machineLevel) {
      EXPECT_TRUE(RegGetDriverValue(u"SpoolDirectory", stored, sizeof stored));
      EXPECT_EQ(tooLong, std::u16string(stored));
      std::u16string text;
      EXPECT_TRUE(Printer(&text));  // the missing printer value is still created empty
      EXPECT_EQ(u"", text);
    } else {
      EXPECT_TRUE(PrnGetData(context->printer, stored, sizeof stored, u"SpoolDirectory"));
      EXPECT_EQ(tooLong, std::u16string(stored));
      std::u16string text;
      EXPECT_TRUE(Machine(&text));
      EXPECT_EQ(u"", text);
    }
  }
}

// A user may not create the values: the picker still opens on what can be read.
TEST_F(SpoolFolderTest, UserReadsWithoutCreating) {
  ASSERT_TRUE(ZeptUserAdd("bob", FALSE));
  RemoveDirectoryW(temp.c_str());
  ASSERT_TRUE(ZeptProcessSetUser("bob", 1));
  Prepare(Page(4015));
  EXPECT_EQ(windows, std::u16string(block.folder));
  std::u16string text;
  EXPECT_FALSE(Machine(&text));
  ZeptProcessSetUser("Administrator", 1);
  ASSERT_TRUE(RegSetDriverValue(u"SpoolDirectory", u"D:\\Spool", 18));
  ASSERT_TRUE(ZeptProcessSetUser("bob", 1));
  Prepare(Page(4015));
  EXPECT_EQ(u"D:\\Spool", std::u16string(block.folder));
  EXPECT_EQ(1u, ItemGetValueById(context, kItemSpoolAll, nullptr));
}

// The follow-up guard is cleared when forced, on Apply and Reset, and on the closing commands.
TEST_F(FileDialogTest, ClearStateOnClosingMessages) {
  NMHDR apply = {nullptr, 0, (UINT)PSN_APPLY}, reset = {nullptr, 0, (UINT)PSN_RESET},
        other = {nullptr, 0, (UINT)PSN_SETACTIVE};
  const struct {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    INT force;
    bool clears;
  } cases[] = {
      {0, 0, 0, 1, true},
      {0, 0, 0, 0, false},
      {WM_NOTIFY, 0, (LPARAM)&apply, 0, true},
      {WM_NOTIFY, 0, (LPARAM)&reset, 0, true},
      {WM_NOTIFY, 0, (LPARAM)&other, 0, false},
      {WM_NOTIFY, 0, 0, 0, false},
      {WM_COMMAND, IDOK, 0, 0, true},
      {WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0, 0, true},
      {WM_COMMAND, IDYES, 0, 0, true},
      {WM_COMMAND, IDNO, 0, 0, true},
      {WM_COMMAND, IDCLOSE, 0, 0, true},
      {WM_COMMAND, 3, 0, 0, false},
      {WM_COMMAND, 5001, 0, 0, false},
      {WM_INITDIALOG, IDOK, 0, 0, false},
  };
  PageEngineState &state = context->workArea->pages;
  for (const auto &c : cases) {
    state.followUpGuard = 1;
    state.followUpNode = &state;
    FileDlgClearState(context, c.message, c.wParam, c.lParam, c.force);
    EXPECT_EQ(c.clears ? 0u : 1u, state.followUpGuard) << c.message << " " << c.wParam;
    EXPECT_EQ(c.clears, state.followUpNode == nullptr);
  }
  FileDlgClearState(nullptr, 0, 0, 0, 1);
}

// A dialog that cannot run clears the follow-up guard and chooses nothing.
TEST_F(FileDialogTest, RunFailureClearsTheGuard) {
  Prepare(Page(4002));
  block.ofn.lStructSize = 12;  // no dialog takes this record
  PageEngineState &state = context->workArea->pages;
  state.followUpGuard = 1;
  state.followUpNode = &state;
  LPWSTR chosen = PresetGetFilePathBuffer(context);
  lstrcpynW(chosen, u"C:\\Data\\before.zst", WORK_TEXT_CHARS);
  EXPECT_EQ(0, FileDlgRun(context, Page(4002), &block, block.file));
  EXPECT_EQ(0u, state.followUpGuard);
  EXPECT_EQ(nullptr, state.followUpNode);
  EXPECT_EQ(u"C:\\Data\\before.zst", std::u16string(chosen));
}

// The chosen file and its name's offset belong to the context; an offset past the text reads 0.
TEST_F(FileDialogTest, ChosenFileAndOffset) {
  LPWSTR chosen = PresetGetFilePathBuffer(context);
  ASSERT_EQ(context->workArea->fileDialogs.chosenPath, chosen);
  lstrcpynW(chosen, u"C:\\Data\\a.zst", WORK_TEXT_CHARS);
  PresetSetFileNameOffset(context, 8);
  EXPECT_EQ(8u, PresetGetFileNameOffset(context));
  PresetSetFileNameOffset(context, 13);
  EXPECT_EQ(13u, PresetGetFileNameOffset(context));
  PresetSetFileNameOffset(context, 14);
  EXPECT_EQ(0u, PresetGetFileNameOffset(context));
  chosen[0] = 0;
  PresetSetFileNameOffset(context, 8);
  EXPECT_EQ(0u, PresetGetFileNameOffset(context));
  EXPECT_EQ(nullptr, PresetGetFilePathBuffer(nullptr));
  EXPECT_EQ(0u, PresetGetFileNameOffset(nullptr));
  PresetSetFileNameOffset(nullptr, 3);
}

// Registered files are told by identity, whatever the spelling; nothing of the lists' files or
// of the user settings ini changes.
TEST_F(FileDialogTest, RegisteredFilesByIdentity) {
  CreateDirectoryW(u"C:\\Data\\Sets", nullptr);
  PutFile(u"C:\\Data\\Sets\\office.zst", "[ZEPT]\r\nA=1\r\n");
  PutFile(u"C:\\Data\\Sets\\quality.zst", "[ZEPT]\r\nB=2\r\n");
  PutFile(u"C:\\Data\\Sets\\other.zst", "[ZEPT]\r\nC=3\r\n");
  const LPCWSTR s = section.c_str(), f = userFile.c_str();
  WritePrivateProfileStringW(s, u"Count", u"2", f);
  WritePrivateProfileStringW(s, u"PresetList0", u"C:\\Data\\Sets\\Missing.zst", f);
  WritePrivateProfileStringW(s, u"PresetList1", u"C:\\Data\\Sets\\office.zst", f);
  WritePrivateProfileStringW(s, u"QualityCount", u"2", f);
  WritePrivateProfileStringW(s, u"QualityList0", u"C:\\Data\\Sets\\quality.zst", f);
  // Listed under its short name, asked for under its long one; and the other way round.
  PutFile(u"C:\\Data\\Sets\\Long Quality Name.zst", "[ZEPT]\r\nD=4\r\n");
  PutFile(u"C:\\Data\\Sets\\Office Settings.zst", "[ZEPT]\r\nE=5\r\n");
  WCHAR shortQuality[MAX_PATH] = {}, shortOffice[MAX_PATH] = {};
  ASSERT_NE(0u, GetShortPathNameW(u"C:\\Data\\Sets\\Long Quality Name.zst", shortQuality, MAX_PATH));
  ASSERT_NE(0u, GetShortPathNameW(u"C:\\Data\\Sets\\Office Settings.zst", shortOffice, MAX_PATH));
  ASSERT_NE(std::u16string(shortOffice), u"C:\\Data\\Sets\\Office Settings.zst");
  WritePrivateProfileStringW(s, u"QualityList1", shortQuality, f);
  WritePrivateProfileStringW(s, u"Count", u"3", f);
  WritePrivateProfileStringW(s, u"PresetList2", u"C:\\Data\\Sets\\Office Settings.zst", f);
  WritePrivateProfileStringW(nullptr, nullptr, nullptr, f);
  const char16_t *files[] = {u"C:\\Data\\Sets\\office.zst", u"C:\\Data\\Sets\\quality.zst",
                             u"C:\\Data\\Sets\\other.zst", userFile.c_str()};
  std::vector<std::string> before;
  std::vector<FILETIME> times;
  for (const char16_t *file : files) {
    before.push_back(HostText(file));
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    ASSERT_TRUE(GetFileAttributesExW(file, GetFileExInfoStandard, &data));
    times.push_back(data.ftLastWriteTime);
  }
  const std::pair<const char16_t *, bool> cases[] = {
      {u"C:\\Data\\Sets\\office.zst", true},
      {u"c:\\DATA\\sets\\OFFICE.ZST", true},
      {u"C:\\Data\\Sets\\..\\Sets\\office.zst", true},
      {u"C:\\Data\\Sets\\quality.zst", true},
      {u"C:\\Data\\Sets\\other.zst", false},
      {u"C:\\Data\\Sets\\Missing.zst", false},
      {u"", false},
      {u"C:\\Data\\Sets\\Long Quality Name.zst", true},
      {u"c:\\data\\sets\\long quality name.ZST", true},
      {shortOffice, true},
  };
  for (const auto &c : cases)
    EXPECT_EQ(c.second, SetFileIsRegistered(context, c.first) != 0) << zepttest::Narrow(Str(c.first));
  EXPECT_FALSE(SetFileIsRegistered(context, nullptr));
  EXPECT_FALSE(SetFileIsRegistered(nullptr, u"C:\\Data\\Sets\\office.zst"));
  for (size_t i = 0; i < before.size(); i++) {
    EXPECT_EQ(before[i], HostText(files[i])) << i;
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    ASSERT_TRUE(GetFileAttributesExW(files[i], GetFileExInfoStandard, &data));
    EXPECT_EQ(0, CompareFileTime(&times[i], &data.ftLastWriteTime)) << i;
  }
}


// The real open and save dialogs, driven from the idle handler: each step acts on the dialog
// that is waiting. A dialog still open after the last step is cancelled so a failing test ends.
std::vector<std::function<void(HWND)>> gSteps;
size_t gNextStep = 0;
BOOL CALLBACK DriveDialog(void *) {
  HWND dialog = GetActiveWindow();
  const bool fileDialog = dialog && GetDlgItem(dialog, edt1);
  if (gNextStep < gSteps.size() && fileDialog) {
    gSteps[gNextStep++](dialog);
    return TRUE;
  }
  if (fileDialog) {
    ADD_FAILURE() << "the file dialog is still open after the last step";
    SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    return TRUE;
  }
  return FALSE;  // a message box takes its scripted answer
}
std::function<void(HWND)> Type(const std::u16string &text) {
  return [text](HWND dialog) {
    SetDlgItemTextW(dialog, edt1, text.c_str());
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)GetDlgItem(dialog, IDOK));
  };
}
std::function<void(HWND)> Cancel() {
  return [](HWND dialog) { SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0); };
}

class RunDialogTest : public FileDialogTest {
 protected:
  void SetUp() override {
    FileDialogTest::SetUp();
    gSteps.clear();
    gNextStep = 0;
    ZeptUiSetIdleHandler(DriveDialog, nullptr);
    CreateDirectoryW(u"C:\\Data\\Pick", nullptr);
    PutFile(u"C:\\Data\\Pick\\s.bmp", "BM");
    PutFile(u"C:\\Data\\Pick\\a.zst", "[ZEPT]\r\n");
    PutFile(u"C:\\Data\\Pick\\b.zst", "[ZEPT]\r\n");
  }
  void TearDown() override {
    ZeptUiSetIdleHandler(nullptr, nullptr);
    FileDialogTest::TearDown();
  }
  // Prepares page `id` and runs its dialog with `steps`; the machine's own template stands for
  // the page's, which this fixture's language library does not hold.
  INT Run(WORD id, std::vector<std::function<void(HWND)>> steps) {
    Prepare(Page(id));
    block.ofn.Flags &= ~(DWORD)OFN_ENABLETEMPLATE;
    gSteps = std::move(steps);
    gNextStep = 0;
    const INT result = FileDlgRun(context, Page(id), &block, block.file);
    EXPECT_EQ(gSteps.size(), gNextStep);
    return result;
  }
  std::u16string Chosen() { return PresetGetFilePathBuffer(context); }
  std::u16string ItemText(WORD id) {
    WCHAR text[WORK_TEXT_CHARS] = {};
    ItemGetText(context, ItemFindById(context, id), text);
    return text;
  }
};

// An opened file goes into the page's item, its folder is remembered and it becomes the chosen
// file with the offset of its name.
TEST_F(RunDialogTest, OpenStoresRemembersAndKeepsTheChosenFile) {
  ItemSetText(context, ItemFindById(context, kItemOverlayPath), u"C:\\Data\\Pick\\s.bmp");
  ASSERT_NE(0, Run(4003, {Type(u"s.bmp")}));
  EXPECT_EQ(u"C:\\Data\\Pick\\s.bmp", ItemText(kItemOverlayPath));
  EXPECT_EQ(u"C:\\Data\\Pick", UserKey(u"RefFilePath"));
  EXPECT_EQ(u"C:\\Data\\Pick\\s.bmp", Chosen());
  EXPECT_EQ(13u, PresetGetFileNameOffset(context));
}

// The save dialogs save: a new name is taken with the default extension.
TEST_F(RunDialogTest, SaveDialogTakesANewName) {
  FileDlgRememberFolder(context, Page(4009), u"C:\\Data\\Pick\\x");
  ASSERT_NE(0, Run(4009, {Type(u"new")}));
  EXPECT_EQ(u"C:\\Data\\Pick\\new.zst", Chosen());
  EXPECT_EQ(u"C:\\Data\\Pick", UserKey(u"ZstSavePath"));
}

// Several files at once: the chosen text is the folder and the names; the folder remembered is
// the folder, not the text.
TEST_F(RunDialogTest, SeveralFilesRememberTheirFolder) {
  FileDlgRememberFolder(context, Page(4001), u"C:\\Data\\Pick\\x");
  ASSERT_NE(0, Run(4001, {Type(u"a.zst b.zst")}));
  const std::u16string chosen = Chosen();
  const DWORD offset = PresetGetFileNameOffset(context);
  ASSERT_GT(offset, 0u);
  EXPECT_EQ(u' ', chosen[offset - 1]);
  EXPECT_EQ(u"a.zst b.zst", chosen.substr(offset));
  const std::u16string folder = chosen.substr(0, offset - 1);
  EXPECT_EQ(folder, UserKey(u"OpenFilePath"));
  EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(folder.c_str())) << zepttest::Narrow(folder);
}

// A path the page's item cannot hold is refused with message 10024 and stored nowhere.
TEST_F(RunDialogTest, PathTooLongForTheItemIsNotStored) {
  ItemSetText(context, ItemFindById(context, kItemFormName), u"C:\\Data\\Pick\\s.bmp");  // 31 characters at most
  lstrcpynW(PresetGetFilePathBuffer(context), u"before", WORK_TEXT_CHARS);
  // 8.3 names throughout: the old-style dialog gives them as they are.
  CreateDirectoryW(u"C:\\Data\\Pick\\FOLDER01", nullptr);
  CreateDirectoryW(u"C:\\Data\\Pick\\FOLDER01\\FOLDER02", nullptr);
  PutFile(u"C:\\Data\\Pick\\FOLDER01\\FOLDER02\\O.ZPO", "ZPO");
  const DWORD boxes = ZeptUiLogCount();
  EXPECT_EQ(0, Run(4008, {Type(u"C:\\Data\\Pick\\FOLDER01\\FOLDER02\\O.ZPO")}));
  EXPECT_EQ(u"C:\\Data\\Pick\\s.bmp", ItemText(kItemFormName));
  EXPECT_EQ(u"before", Chosen());
  EXPECT_EQ(u"", UserKey(u"ZporefPath"));
  ASSERT_EQ(boxes + 1, ZeptUiLogCount());
  ZEPT_UI_LOG_ENTRY entry = {};
  WCHAR caption[MAX_PATH] = {}, text[MAX_PATH] = {};
  ASSERT_TRUE(ZeptUiLogEntry(boxes, &entry, caption, MAX_PATH, text, MAX_PATH));
  EXPECT_EQ(u"Bad name", std::u16string(text));
  EXPECT_EQ(std::u16string(PrnGetPrinterName(context)), std::u16string(caption));
  // A shorter one fits.
  ASSERT_NE(0, Run(4008, {Type(u"C:\\Data\\Pick\\s.bmp")}));
  EXPECT_EQ(u"C:\\Data\\Pick\\s.bmp", ItemText(kItemFormName));
}

// An 8-bit item cannot hold a name outside the code page: it would name another file.
TEST_F(RunDialogTest, NameOutsideTheCodePageIsNotStored) {
  PutFile(u"C:\\Data\\Pick\\pr\u00e9\u8a2d.bmp", "BM");  // in neither the Western nor the Japanese code page
  ItemSetText(context, ItemFindById(context, kItemOverlayPath), u"C:\\Data\\Pick\\s.bmp");
  const DWORD boxes = ZeptUiLogCount();
  EXPECT_EQ(0, Run(4003, {Type(u"pr\u00e9\u8a2d.bmp")}));
  EXPECT_EQ(u"C:\\Data\\Pick\\s.bmp", ItemText(kItemOverlayPath));
  EXPECT_EQ(boxes + 1, ZeptUiLogCount());  // message 10024
  // A name the code page has is stored.
  PutFile(u"C:\\Data\\Pick\\pr\u00e9set.bmp", "BM");
  PutFile(u"C:\\Data\\Pick\\\u8a2d\u5b9a.bmp", "BM");
  const std::u16string name = GetACP() == 932 ? u"\u8a2d\u5b9a.bmp" : u"pr\u00e9set.bmp";
  ASSERT_NE(0, Run(4003, {Type(name)}));
  EXPECT_EQ(u"C:\\Data\\Pick\\" + name, ItemText(kItemOverlayPath));
}

// The profile dialog borrows the reference page: what it chooses is the chosen file only, never
// the stamp image of the reference page, and no folder is remembered for it.
TEST_F(RunDialogTest, ProfileDialogLeavesTheStampImageAlone) {
  PutFile(u"C:\\Data\\Pick\\p.zcm",
          zept_test::DriverProfileBytes(COLOR_PROFILE_CMM_SIGNATURE, COLOR_PROFILE_MAKER_SIGNATURE));
  ItemSetText(context, ItemFindById(context, kItemOverlayPath), u"C:\\Data\\Pick\\s.bmp");
  Page(4003)->flags = PAGE_FILE_PROFILE | PAGE_FILE_REFER;
  ASSERT_NE(0, Run(4003, {Type(u"p.zcm")}));
  EXPECT_EQ(u"C:\\Data\\Pick\\p.zcm", Chosen());
  EXPECT_EQ(u"C:\\Data\\Pick\\s.bmp", ItemText(kItemOverlayPath));
  EXPECT_EQ(u"", UserKey(u"RefFilePath"));
}

// Cancel ends the follow-up dialog's guard too: the hook clears it on the Cancel command.
TEST_F(RunDialogTest, CancelClearsTheGuard) {
  PageEngineState &state = context->workArea->pages;
  state.followUpGuard = 1;
  state.followUpNode = &state;
  EXPECT_EQ(0, Run(4002, {Cancel()}));
  EXPECT_EQ(0u, state.followUpGuard);
  EXPECT_EQ(nullptr, state.followUpNode);
}

// The spool-folder picker opens over stored folders too long for it at both levels, and leaves
// them as they are.
TEST_F(RunDialogTest, SpoolPickerOpensOverFoldersTooLong) {
  const std::u16string tooLong = u"D:\\" + std::u16string(1097, u'b');
  const DWORD bytes = (DWORD)((tooLong.size() + 1) * sizeof(WCHAR));
  ASSERT_TRUE(RegSetDriverValue(u"SpoolDirectory", tooLong.c_str(), bytes));
  ASSERT_TRUE(PrnSetData(context->printer, tooLong.c_str(), bytes, REG_SZ, u"SpoolDirectory"));
  EXPECT_EQ(0, Run(4015, {Cancel()}));
  WCHAR machine[2048] = {}, printer[2048] = {};
  EXPECT_TRUE(RegGetDriverValue(u"SpoolDirectory", machine, sizeof machine));
  EXPECT_TRUE(tooLong == machine);
  EXPECT_TRUE(PrnGetData(context->printer, printer, sizeof printer, u"SpoolDirectory"));
  EXPECT_TRUE(tooLong == printer);
}

}  // namespace

}  // namespace test_file_dialogs
