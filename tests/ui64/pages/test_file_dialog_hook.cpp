// The file dialogs' hook on dialogs made from the language library's templates 4001-4015, run
// by a stand-in for the old-style common dialog: it hands the hook every command first, ends
// on an OK the hook lets through and on Cancel. The folder list and the name edit are filled as
// the old-style dialog fills them; message boxes are answered by the machine's responder, and
// its log tells which messages were shown.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <commdlg.h>
#include <wchar16.h>
#include <windows.h>
#include <winspool.h>
#include "core/catalogue/item_lookup.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/devmode/devmode_layout.h"
#include "core/items/devmode_history.h"
#include "core/items/storage_services.h"
#include "core/system/ini.h"
#include "core/system/paths.h"
#include "storage/presets.h"
#include "storage/printer_data.h"
#include "storage/settings_file.h"
#include "tests/storage/storage_test_support.h"
#include "storage/color_profiles.h"
#include "tests/support/color_profile_bytes.h"
#include "tools/zeptres/bundle_writer.h"
#include "ui64/pages/color_profile_page.h"
#include "ui64/pages/file_dialog_hook.h"
#include "ui64/pages/file_dialogs.h"
#include "ui64/ui/resources.h"
#include "zeptsim/ui.h"
#include "zeptsim/ui_input.h"
#include "zeptsim/users.h"

namespace test_file_dialog_hook {

namespace {

constexpr WORD kOpen = 4001, kSettings = 4002, kRefer = 4003, kOverlaySave = 4007, kOverlayRefer = 4008, kSave = 4009,
               kFolder = 4015;
constexpr WORD kItemSpoolAll = 1106;
constexpr WORD kItemPreset = 60;  // an item of the preset set
// A box whose text is none of the hook's messages (the settings-file code's own).
constexpr WORD kOther = 1;
constexpr WORD kHookMessages[] = {374,   375,   10023, 10024, 10025, 10026, 10027,
                                  10028, 10043, 10049, 10060, 10077, 10200};
constexpr WORD kNotAProfile = 10077;

// What the stand-in dialog did: "ok <name>" when an OK went through to it, "cancel".
std::vector<std::u16string> gEnds;
// The hook the stand-in dialog runs: the engine's, or the profile dialog's.
LPOFNHOOKPROC gHook = FileDlgHookProc;

INT_PTR CALLBACK OldStyleDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    gHook(dialog, message, wParam, lParam);
    return TRUE;
  }
  if (message != WM_COMMAND) return FALSE;
  if (gHook(dialog, message, wParam, lParam)) return TRUE;
  if (LOWORD(wParam) == IDOK) {
    WCHAR name[FILE_DLG_TEXT_CHARS] = {};
    GetDlgItemTextW(dialog, FILE_DLG_NAME_EDIT, name, (int)FILE_DLG_TEXT_CHARS);
    gEnds.push_back(u"ok " + std::u16string(name));
  } else if (LOWORD(wParam) == IDCANCEL) {
    gEnds.push_back(u"cancel");
  }
  return TRUE;
}

class FileDialogHookTest : public storagetest::StorageContextTest {
 protected:
  void SetUp() override {
    StorageContextTest::SetUp();
    gEnds.clear();
    gHook = FileDlgHookProc;
    for (WORD id : {kOpen, kSettings, kRefer, kOverlaySave, kOverlayRefer, kSave, kFolder}) {
      PageRecord page = {};
      page.pageId = id;
      page.flags = id == kOpen           ? PAGE_FILE_OPEN
                   : id == kSettings     ? PAGE_FILE_SETTINGS
                   : id == kRefer        ? PAGE_FILE_REFER
                   : id == kOverlaySave  ? PAGE_FILE_OVERLAY_SAVE
                   : id == kOverlayRefer ? PAGE_FILE_OVERLAY_REFER
                   : id == kSave         ? PAGE_FILE_SAVE
                                         : PAGE_FILE_FOLDER;
      page.name = "file dialog";
      pages.push_back(page);
    }
    table = {pages.size(), pages.data()};
    ownPages = context->pageTable;
    context->pageTable = &table;
    // The language library compiled from the sample model's source: templates and messages.
    ResFreeDlls(context);
    std::string why;
    ASSERT_TRUE(zeptres::CompileFile(ZEPT_SOURCE_DIR "/data/resources/zept148rus.txt",
                                     machine->HostPath(PathGetLangResDll(context)), why))
        << why;
    language = ResLoadLanguageDll(context);
    ASSERT_NE(language, nullptr);
    for (LPCWSTR dir : {u"C:\\hook", u"C:\\hook\\dir.v2", u"C:\\hook\\spool"}) CreateDirectoryW(dir, nullptr);
    WCHAR windows[MAX_PATH] = {};
    PathGetSystemWindowsDir(windows, MAX_PATH);
    windowsDir = windows;
    CreateDirectoryW((windowsDir + u"\\temp").c_str(), nullptr);
  }
  void TearDown() override {
    for (HWND window : windows)
      if (IsWindow(window)) DestroyWindow(window);
    ZeptProcessSetUser("Administrator", 1);
    if (context) {
      ResFreeDlls(context);
      context->pageTable = ownPages;
    }
    StorageContextTest::TearDown();
  }

  // Opens page `pageId`'s dialog with `folders` in the folder list (entry 0 the drive root, the
  // last one selected) and `name` in the name edit.
  HWND Open(WORD pageId, const std::u16string &name = u"",
            const std::vector<std::u16string> &folders = {u"c:\\", u"hook"}) {
    context->currentPageId = pageId;
    block = {};
    block.lStructSize = sizeof block;
    block.lCustData = (LPARAM)context;
    HWND dialog = CreateDialogParamW(language, MAKEINTRESOURCEW(pageId), nullptr, OldStyleDialog, (LPARAM)&block);
    EXPECT_NE(dialog, nullptr) << pageId;
    if (!dialog) return nullptr;
    windows.push_back(dialog);
    for (const std::u16string &folder : folders)
      SendDlgItemMessageW(dialog, FILE_DLG_FOLDER_LIST, LB_ADDSTRING, 0, (LPARAM)folder.c_str());
    SendDlgItemMessageW(dialog, FILE_DLG_FOLDER_LIST, LB_SETCURSEL, folders.size() - 1, 0);
    SetDlgItemTextW(dialog, FILE_DLG_NAME_EDIT, name.c_str());
    return dialog;
  }
  // Sends command `id` with the answers queued for the boxes it shows; the boxes' message ids.
  std::vector<WORD> Press(HWND dialog, WORD id, std::vector<int> answers = {}, WORD code = 0) {
    if (!answers.empty()) {
      EXPECT_TRUE(ZeptUiQueueAnswers(answers.data(), (DWORD)answers.size()));
    }
    const DWORD from = ZeptUiLogCount();
    gEnds.clear();
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, code), 0);
    EXPECT_EQ(0u, ZeptUiPendingAnswers()) << "answers left over";
    std::vector<WORD> shown;
    for (DWORD i = from; i < ZeptUiLogCount(); i++) {
      ZEPT_UI_LOG_ENTRY entry = {};
      std::vector<WCHAR> caption(512), text(2048);
      EXPECT_TRUE(ZeptUiLogEntry(i, &entry, caption.data(), (DWORD)caption.size(), text.data(), (DWORD)text.size()));
      WORD found = kOther;
      for (WORD m : kHookMessages)
        if (Text(m) == text.data()) found = m;
      if (found != kOther) {
        EXPECT_EQ(std::u16string(caption.data()), std::u16string(PrnGetPrinterName(context))) << found;
        EXPECT_EQ(entry.type & 0xF0, (UINT)MB_ICONWARNING) << found;
      }
      shown.push_back(found);
    }
    return shown;
  }
  std::u16string Text(WORD id) {
    WCHAR text[WORK_TEXT_CHARS] = {};
    ResLoadString(context, id, text, (INT)WORK_TEXT_CHARS, TRUE);
    return text;
  }
  static std::u16string Edit(HWND dialog) {
    WCHAR name[FILE_DLG_TEXT_CHARS] = {};
    GetDlgItemTextW(dialog, FILE_DLG_NAME_EDIT, name, (int)FILE_DLG_TEXT_CHARS);
    return name;
  }
  INT Result() const { return context->workArea->fileDialogs.resultCode; }
  DWORD Accepted() const { return context->workArea->sheet.accepted; }
  // A settings file the test loads accept, holding `presetValue` for the preset item.
  void MakeSettingsFile(const std::u16string &path, ULONGLONG presetValue, DWORD flags = 0) {
    const ULONGLONG was = Get(kItemPreset);
    Set(kItemPreset, presetValue);
    ASSERT_TRUE(SetFileSave(printer, context, path.c_str(), flags)) << zepttest::Narrow(path);
    Set(kItemPreset, was);
  }
  std::vector<BYTE> Devmode() const {
    return std::vector<BYTE>(context->devmode, context->devmode + DevmodeGetBufferSize());
  }
  void SetPresetCount(LONG count) {
    const std::string n = std::to_string(count);
    ASSERT_TRUE(
        IniSetString(IniGetPrinterSection(context), PRESET_KEY_COUNT, storagetest::Wide(n).c_str(), userFile.c_str()));
  }
  std::u16string PrinterSpoolValue() {
    WCHAR value[MAX_PATH] = {};
    if (!PrnGetData(printer, value, sizeof value, u"SpoolDirectory")) return u"<unreadable>";
    return value;
  }
  std::u16string MachineSpoolValue() {
    WCHAR value[MAX_PATH] = {};
    if (!RegGetDriverValue(u"SpoolDirectory", value, sizeof value)) return u"<unreadable>";
    return value;
  }
  const PageRecord *Page(WORD id) { return PageFindById(context, id); }

  std::vector<PageRecord> pages;
  PageRowTable table = {};
  PageRowTable *ownPages = nullptr;
  HMODULE language = nullptr;
  OPENFILENAMEW block = {};
  std::vector<HWND> windows;
  std::u16string windowsDir;
};

// The name routines: the extension added and replaced in the file name only, the names that
// name no file, and results that do not fit refused without a change.
TEST_F(FileDialogHookTest, NameRoutines) {
  const PageRecord *settings = Page(kSettings);
  const struct {
    const char16_t *name;
    const char16_t *added;     // FileNameAddExtension
    const char16_t *replaced;  // FileNameReplaceExtension
    BOOL namesNoFile;
  } kRows[] = {
      {u"name", u"name.zst", u"name.zst", FALSE},  // 0
      {u"name.txt", u"name.txt", u"name.zst", FALSE},
      {u"name.", u"name.", u"name.zst", FALSE},
      {u"dir.v2\\name", u"dir.v2\\name.zst", u"dir.v2\\name.zst", FALSE},  // the folder keeps its dot
      {u"dir.v2\\name.bak", u"dir.v2\\name.bak", u"dir.v2\\name.zst", FALSE},
      {u".zst", u".zst", u".zst.zst", TRUE},  // 5: only an extension
      {u"dir\\", u"dir\\.zst", u"dir\\.zst", TRUE},
      {u"dir\\.zst", u"dir\\.zst", u"dir\\.zst.zst", TRUE},
      {u"préset", u"préset.zst", u"préset.zst", FALSE},
      {u"設定.txt", u"設定.txt", u"設定.zst", FALSE},
      {u"", u".zst", u".zst", TRUE},  // 10
  };
  for (size_t r = 0; r < std::size(kRows); r++) {
    WCHAR added[64] = {}, replaced[64] = {};
    WcsCpyN(added, 64, kRows[r].name);
    WcsCpyN(replaced, 64, kRows[r].name);
    EXPECT_TRUE(FileNameAddExtension(settings, added, 64)) << r;
    EXPECT_TRUE(FileNameReplaceExtension(settings, replaced, 64)) << r;
    EXPECT_EQ(std::u16string(added), kRows[r].added) << r;
    EXPECT_EQ(std::u16string(replaced), kRows[r].replaced) << r;
    EXPECT_EQ(FileNameNamesNoFile(kRows[r].name), kRows[r].namesNoFile) << r;
  }
  // "name" plus ".zst" needs nine characters with the terminator.
  WCHAR small[9] = u"name";
  EXPECT_TRUE(FileNameAddExtension(settings, small, 9));
  WCHAR tight[8] = u"name";
  EXPECT_FALSE(FileNameAddExtension(settings, tight, 8));
  EXPECT_EQ(std::u16string(tight), u"name");
  WCHAR cut[8] = u"nam.txt";
  EXPECT_FALSE(FileNameReplaceExtension(settings, cut, 7));
  EXPECT_EQ(std::u16string(cut), u"nam.txt");
}

// The current folder and full paths from the folder list, bounded by the caller's buffer.
TEST_F(FileDialogHookTest, FoldersAndFullPaths) {
  HWND dialog = Open(kSettings, u"", {u"c:\\", u"hook", u"dir.v2"});
  ASSERT_NE(dialog, nullptr);
  WCHAR out[FILE_DLG_TEXT_CHARS];
  ASSERT_TRUE(FileDlgCurrentFolder(dialog, out, FILE_DLG_TEXT_CHARS));
  EXPECT_EQ(std::u16string(out), u"c:\\hook\\dir.v2\\");
  const struct {
    const char16_t *name;
    BOOL fromRoot;
    const char16_t *path;
  } kRows[] = {
      {u"name.zst", FALSE, u"c:\\hook\\dir.v2\\name.zst"},  // 0
      {u"\\name.zst", FALSE, u"\\name.zst"},
      {u"\\name.zst", TRUE, u"c:\\name.zst"},
      {u"d:\\x\\name.zst", TRUE, u"d:\\x\\name.zst"},
      {u"\\\\server\\share\\n.zst", TRUE, u"\\\\server\\share\\n.zst"},
  };
  for (size_t r = 0; r < std::size(kRows); r++) {
    ASSERT_TRUE(FileDlgFullPath(dialog, kRows[r].name, kRows[r].fromRoot, out, FILE_DLG_TEXT_CHARS)) << r;
    EXPECT_EQ(std::u16string(out), kRows[r].path) << r;
  }
  // "c:\hook\dir.v2\" is 15 characters: 16 hold it, 15 do not; the path fails as a whole.
  EXPECT_TRUE(FileDlgCurrentFolder(dialog, out, 16));
  EXPECT_FALSE(FileDlgCurrentFolder(dialog, out, 15));
  EXPECT_EQ(out[0], 0);
  EXPECT_FALSE(FileDlgFullPath(dialog, u"n.zst", FALSE, out, 20));
  EXPECT_EQ(out[0], 0);
  // A folder list longer than the buffer.
  HWND deep = Open(kSettings, u"", {u"c:\\", std::u16string(600, u'f'), std::u16string(600, u'g')});
  ASSERT_NE(deep, nullptr);
  EXPECT_FALSE(FileDlgCurrentFolder(deep, out, FILE_DLG_TEXT_CHARS));
  EXPECT_FALSE(FileDlgFullPath(deep, u"n.zst", FALSE, out, FILE_DLG_TEXT_CHARS));
  // The hook refuses the name in such a folder on every page.
  for (WORD page : {kOpen, kSettings, kRefer, kOverlaySave, kOverlayRefer, kSave}) {
    HWND dialog = Open(page, u"n", {u"c:\\", std::u16string(600, u'f')});
    EXPECT_EQ(Press(dialog, IDOK), std::vector<WORD>{10024}) << page;
    EXPECT_TRUE(gEnds.empty()) << page;
    DestroyWindow(dialog);
  }
}

// The settings-file dialog's Save, Load and Delete buttons and its OK: the messages, the name
// put right and the result the page engine carries out.
TEST_F(FileDialogHookTest, SettingsFileButtons) {
  MakeSettingsFile(u"C:\\hook\\old.zst", 1);
  MakeSettingsFile(u"C:\\hook\\dir.v2\\inner.zst", 1);
  MakeSettingsFile(u"C:\\hook\\設定.zst", 1);
  WriteHost(u"C:\\hook\\junk.zst", "not settings\r\n");
  WriteHost(u"C:\\hook\\locked.zst", "[" + zepttest::Narrow(IniGetPrinterSection(context)) + "]\r\nReadonly=1\r\n");
  WriteHost(u"C:\\hook\\plain.txt", "text\r\n");
  const std::u16string at258 = std::u16string(258 - 12, u'a');  // "c:\hook\" + name + ".zst"
  const std::u16string at259 = std::u16string(259 - 12, u'a');
  const WORD SAVE = (WORD)FILE_RESULT_SAVE, LOAD = (WORD)FILE_RESULT_LOAD, DEL = (WORD)FILE_RESULT_DELETE;
  const struct {
    WORD button;
    std::u16string name;
    std::vector<int> answers;
    std::vector<WORD> boxes;
    INT result;           // the result code afterwards
    std::u16string edit;  // the name edit afterwards
    bool ended;           // the OK went through: the dialog ends (or filters)
  } kRows[] = {
      {SAVE, u"new", {}, {}, SAVE, u"new.zst", true},  // 0: the path gets ".zst"
      {SAVE, u"new.txt", {IDOK}, {10025}, SAVE, u"new.zst", true},
      {SAVE, u"new.txt", {IDCANCEL}, {10025}, 0, u"new.txt", false},
      {SAVE, u"new.", {IDOK}, {10025}, SAVE, u"new.zst", true},
      {SAVE, u"old.zst", {IDOK}, {10026}, SAVE, u"old.zst", true},
      {SAVE, u"old", {IDCANCEL}, {10026}, 0, u"old", false},  // 5
      {SAVE, u"locked.zst", {}, {374}, 0, u"locked.zst", false},
      {SAVE, u".zst", {}, {10024}, 0, u".zst", false},
      {SAVE, u"dir.v2\\", {}, {10024}, 0, u"dir.v2\\", false},
      {SAVE, u"dir.v2\\inner", {IDOK}, {10026}, SAVE, u"dir.v2\\inner.zst", true},
      {SAVE, at258, {}, {}, SAVE, at258 + u".zst", true},  // 10
      {SAVE, at259, {}, {10024}, 0, at259, false},
      {SAVE, u"préset.zst", {}, {}, SAVE, u"préset.zst", true},
      {SAVE, u"設定.zst", {IDOK}, {10026}, SAVE, u"設定.zst", true},
      {SAVE, u"*.zst", {}, {}, 0, u"*.zst", true},      // a filter: the dialog lists the files
      {SAVE, u"ol?.zst", {}, {}, 0, u"ol?.zst", true},  // 15
      {LOAD, u"old", {}, {}, LOAD, u"old.zst", true},   // the OK adds the extension to the name
      {LOAD, u"missing.zst", {}, {10023}, 0, u"missing.zst", false},
      {LOAD, u"設定", {}, {}, LOAD, u"設定.zst", true},
      {LOAD, u".zst", {}, {}, 0, u".zst", false},
      {LOAD, u"dir.v2\\", {}, {}, 0, u"dir.v2\\", false},  // 20
      {LOAD, u"junk.zst", {}, {}, 0, u"junk.zst", false},  // the test load refuses it
      {LOAD, u"plain.txt", {IDCANCEL}, {10025}, 0, u"plain.txt", false},
      {LOAD, u"plain.txt", {IDOK}, {10025, 10023}, 0, u"plain.zst", false},
      {DEL, u"missing.zst", {}, {10027}, 0, u"missing.zst", false},
      {DEL, u".zst", {}, {}, 0, u".zst", false},  // 25
      {DEL, u"old.zst", {IDCANCEL}, {10028}, 0, u"old.zst", false},
      {DEL, u"old.zst", {IDOK}, {10028}, DEL, u"old.zst", true},
      {DEL, u"locked.zst", {}, {374}, 0, u"locked.zst", false},
  };
  for (size_t r = 0; r < std::size(kRows); r++) {
    context->workArea->fileDialogs.resultCode = 0;
    context->workArea->sheet.accepted = 0;
    HWND dialog = Open(kSettings, kRows[r].name);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Press(dialog, kRows[r].button, kRows[r].answers), kRows[r].boxes) << "row " << r;
    EXPECT_EQ(Result(), kRows[r].result) << "row " << r;
    EXPECT_EQ(Edit(dialog), kRows[r].edit) << "row " << r;
    EXPECT_EQ(gEnds.size(), kRows[r].ended ? 1u : 0u) << "row " << r;
    EXPECT_EQ(Accepted(), kRows[r].ended && kRows[r].result ? 1u : 0u) << "row " << r;
    DestroyWindow(dialog);
  }
  // The dialog's OK is its Save button.
  HWND dialog = Open(kSettings, u"fresh");
  EXPECT_EQ(Press(dialog, IDOK), std::vector<WORD>{});
  EXPECT_EQ(Result(), FILE_RESULT_SAVE);
  EXPECT_EQ(gEnds, std::vector<std::u16string>{u"ok fresh.zst"});
}

// A refused test load forgets the button that asked for it: a later OK is the page's own.
TEST_F(FileDialogHookTest, RefusedLoadForgetsTheButton) {
  WriteHost(u"C:\\hook\\junk.zst", "not settings\r\n");
  HWND dialog = Open(kSettings, u"junk.zst");
  EXPECT_EQ(Press(dialog, (WORD)FILE_RESULT_LOAD), std::vector<WORD>{});
  EXPECT_TRUE(gEnds.empty());
  EXPECT_EQ(Result(), 0);
  SetDlgItemTextW(dialog, FILE_DLG_NAME_EDIT, u"other");
  EXPECT_EQ(Press(dialog, IDOK), std::vector<WORD>{});
  EXPECT_EQ(Result(), FILE_RESULT_SAVE);
}

// OK on the pages without buttons: the settings save page, the bitmap page, the overlay pages.
TEST_F(FileDialogHookTest, OkPerPage) {
  MakeSettingsFile(u"C:\\hook\\old.zst", 1);
  MakeSettingsFile(u"C:\\old.zst", 1);
  // A one-pixel bitmap file: the 14-byte file header, a 40-byte information header, one row.
  BITMAPINFOHEADER info = {sizeof(BITMAPINFOHEADER), 1, 1, 1, 24, BI_RGB, 4, 0, 0, 0, 0};
  const DWORD offset = 14 + sizeof info, total = offset + 4;
  std::string bitmap = "BM";
  bitmap += std::string((const char *)&total, 4) + std::string(4, '\0') + std::string((const char *)&offset, 4);
  bitmap += std::string((const char *)&info, sizeof info) + std::string(4, '\0');
  WriteHost(u"C:\\hook\\stamp.bmp", bitmap);
  WriteHost(u"C:\\hook\\fake.bmp", "not a bitmap");
  WriteHost(u"C:\\hook\\form.zpo", "overlay");
  WriteHost(u"C:\\hook\\form.txt", "overlay");
  const std::u16string at259 = std::u16string(259 - 12, u'a');
  ASSERT_EQ(GetACP(), 1252u) << "the rows of the overlay item's 8-bit text";
  const struct {
    WORD page;
    std::u16string name;
    std::vector<int> answers;
    std::vector<WORD> boxes;
    std::u16string end;  // the OK the dialog got ("" none)
    INT result;
    DWORD accepted;
  } kRows[] = {
      {kSave, u"new", {}, {}, u"ok new.zst", FILE_RESULT_SAVE, 0},  // 0: the accepted word stays
      {kSave, u"new.txt", {IDOK}, {10025}, u"ok new.zst", FILE_RESULT_SAVE, 0},
      {kSave, u"new.txt", {IDCANCEL}, {10025}, u"", 0, 0},
      {kSave, u"new.", {IDOK}, {10025}, u"ok new.zst", FILE_RESULT_SAVE, 0},
      {kSave, u"old.txt", {IDOK, IDCANCEL}, {10025, 10026}, u"", 0, 0},          // the new name exists
      {kSave, u"old", {IDOK}, {10026}, u"ok old.zst", FILE_RESULT_SAVE, 0},      // 5
      {kSave, u"\\old", {IDOK}, {10026}, u"ok \\old.zst", FILE_RESULT_SAVE, 0},  // from the drive root
      {kSave, at259, {}, {10024}, u"", 0, 0},
      {kSave, u"x*", {}, {}, u"ok x*", 0, 0},
      {kSave, u"", {}, {10024}, u"", 0, 0},
      {kSave, u"dir.v2\\", {}, {10024}, u"", 0, 0},  // 10
      {kSave, u".zst", {}, {10024}, u"", 0, 0},
      {kRefer, u"stamp.bmp", {}, {}, u"ok stamp.bmp", 0, 1},
      {kRefer, u"stamp", {}, {}, u"ok stamp.bmp", 0, 1},
      {kRefer, u"fake.bmp", {}, {10043}, u"", 0, 0},
      {kRefer, u"none.bmp", {}, {10043}, u"", 0, 0},  // 15
      {kRefer, at259, {}, {10024}, u"", 0, 0},
      {kOverlaySave, u"", {}, {10024}, u"", 0, 0},
      {kOverlaySave, u"new", {}, {}, u"ok new.zpo", 0, 1},
      {kOverlaySave, u"new.txt", {IDOK}, {10060}, u"ok new.zpo", 0, 1},
      {kOverlaySave, u"new.txt", {IDCANCEL}, {10060}, u"", 0, 0},  // 20
      {kOverlaySave, u"form", {IDOK}, {10026}, u"ok form.zpo", 0, 1},
      {kOverlaySave, u"form", {IDCANCEL}, {10026}, u"", 0, 0},
      {kOverlaySave, u"préset", {}, {}, u"ok préset.zpo", 0, 1},  // the overlay item holds 8-bit text
      {kOverlaySave, u"設定", {}, {10024}, u"", 0, 0},
      {kOverlayRefer, u"form", {}, {}, u"ok form.zpo", 0, 1},  // 25
      {kOverlayRefer, u"form.txt", {}, {10024}, u"", 0, 0},
      {kOverlayRefer, u"none", {}, {10043}, u"", 0, 0},
      {kOverlayRefer, u"*.zpo", {}, {}, u"ok *.zpo", 0, 0},
  };
  for (size_t r = 0; r < std::size(kRows); r++) {
    context->workArea->fileDialogs.resultCode = 0;
    context->workArea->sheet.accepted = 0;
    HWND dialog = Open(kRows[r].page, kRows[r].name);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Press(dialog, IDOK, kRows[r].answers), kRows[r].boxes) << "row " << r;
    EXPECT_EQ(gEnds.empty() ? u"" : gEnds[0], kRows[r].end) << "row " << r;
    EXPECT_EQ(Result(), kRows[r].result) << "row " << r;
    EXPECT_EQ(Accepted(), kRows[r].accepted) << "row " << r;
    DestroyWindow(dialog);
  }
}

// The profile dialog's hook on the reference page: a pattern filters, a name is made a full
// path from the folder list and taken only when the file's header is a profile this driver
// accepts; a refused file keeps the dialog open with message 10077.
TEST_F(FileDialogHookTest, ProfileHookTakesOnlyProfiles) {
  pages[2].flags = PAGE_FILE_PROFILE | PAGE_FILE_REFER;
  gHook = ColorProfileFileDlgHook;
  const std::string good = zept_test::DriverProfileBytes(COLOR_PROFILE_CMM_SIGNATURE, COLOR_PROFILE_MAKER_SIGNATURE);
  WriteHost(u"C:\\hook\\good.zcm", good);
  WriteHost(u"C:\\hook\\dir.v2\\inner.zcm", good);
  WriteHost(u"C:\\hook\\\u043f\u0440\u043e\u0444.zcm", good);
  WriteHost(u"C:\\hook\\other.zcm", zept_test::DriverProfileBytes("ABCD", COLOR_PROFILE_MAKER_SIGNATURE));
  const std::u16string longName(FILE_DLG_TEXT_CHARS, u'n');
  const struct {
    std::u16string name;
    std::vector<std::u16string> folders;
    std::vector<WORD> boxes;
    std::vector<std::u16string> ends;
    DWORD accepted;
  } kRows[] = {
      {u"*.zcm", {u"c:\\", u"hook"}, {}, {u"ok *.zcm"}, 0},  // 0: a pattern is the dialog's
      {u"g?od.zcm", {u"c:\\", u"hook"}, {}, {u"ok g?od.zcm"}, 0},
      {u"good.zcm", {u"c:\\", u"hook"}, {}, {u"ok good.zcm"}, 1},
      {u"inner.zcm", {u"c:\\", u"hook", u"dir.v2"}, {}, {u"ok inner.zcm"}, 1},
      {u"\\hook\\good.zcm", {u"c:\\", u"hook", u"dir.v2"}, {}, {u"ok \\hook\\good.zcm"}, 1},
      {u"c:\\hook\\good.zcm", {u"c:\\"}, {}, {u"ok c:\\hook\\good.zcm"}, 1},  // 5
      {u"\u043f\u0440\u043e\u0444.zcm", {u"c:\\", u"hook"}, {}, {u"ok \u043f\u0440\u043e\u0444.zcm"}, 1},
      {u"other.zcm", {u"c:\\", u"hook"}, {kNotAProfile}, {}, 0},  // another module's profile
      {u"missing.zcm", {u"c:\\", u"hook"}, {kNotAProfile}, {}, 0},
      {u"good.zcm", {u"c:\\", u"hook", u"dir.v2"}, {kNotAProfile}, {}, 0},  // not in that folder
      {longName, {u"c:\\", u"hook"}, {kNotAProfile}, {}, 0},                 // 10: too long, never cut
  };
  for (size_t r = 0; r < std::size(kRows); r++) {
    context->workArea->sheet.accepted = 0;
    HWND dialog = Open(kRefer, kRows[r].name, kRows[r].folders);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Press(dialog, IDOK), kRows[r].boxes) << "row " << r;
    EXPECT_EQ(gEnds, kRows[r].ends) << "row " << r;
    EXPECT_EQ(Accepted(), kRows[r].accepted) << "row " << r;
    DestroyWindow(dialog);
  }
  // Cancel clears the accepted flag.
  HWND dialog = Open(kRefer, u"good.zcm");
  EXPECT_EQ(Press(dialog, IDOK), std::vector<WORD>{});
  EXPECT_EQ(Accepted(), 1u);
  EXPECT_EQ(Press(dialog, IDCANCEL), std::vector<WORD>{});
  EXPECT_EQ(gEnds, std::vector<std::u16string>{u"cancel"});
  EXPECT_EQ(Accepted(), 0u);
}

// A new file type in the profile dialog puts its pattern in the name edit and applies it with
// an OK; the page keeps no window afterwards.
TEST_F(FileDialogHookTest, ProfileHookAppliesTheFileType) {
  pages[2].flags = PAGE_FILE_PROFILE | PAGE_FILE_REFER;
  gHook = ColorProfileFileDlgHook;
  HWND dialog = Open(kRefer, u"good.zcm");
  HWND types = GetDlgItem(dialog, FILE_DLG_TYPE_COMBO);
  ASSERT_NE(types, nullptr);
  for (const char16_t *type : {u"profiles", u"all"}) SendMessageW(types, CB_ADDSTRING, 0, (LPARAM)type);
  for (const auto &[index, pattern] : {std::pair{1, u"*.*"}, std::pair{0, u"*.zcm"}}) {
    SendMessageW(types, CB_SETCURSEL, (WPARAM)index, 0);
    gEnds.clear();
    EXPECT_EQ(ColorProfileFileDlgHook(dialog, WM_COMMAND, MAKEWPARAM(FILE_DLG_TYPE_COMBO, CBN_SELCHANGE), (LPARAM)types), 1u);
    EXPECT_EQ(Edit(dialog), pattern);
    EXPECT_EQ(gEnds, std::vector<std::u16string>{u"ok " + std::u16string(pattern)});
    EXPECT_EQ(Page(kRefer)->window, nullptr);
  }
  // Other notifications of the combo and messages the hook does not know go on.
  EXPECT_EQ(ColorProfileFileDlgHook(dialog, WM_COMMAND, MAKEWPARAM(FILE_DLG_TYPE_COMBO, CBN_DROPDOWN), (LPARAM)types), 0u);
  EXPECT_EQ(ColorProfileFileDlgHook(dialog, WM_HELP, 0, 0), 1u);
  EXPECT_EQ(ColorProfileFileDlgHook(dialog, WM_SIZE, 0, 0), 0u);
}

// The open page's multiple selection: the preset limit, and a test load of each name that
// leaves the sheet's settings as they were.
TEST_F(FileDialogHookTest, MultipleSelectionTestLoadsEachName) {
  for (const char16_t *name : {u"a", u"b", u"c", u"d", u"e"})
    MakeSettingsFile(u"C:\\hook\\" + std::u16string(name) + u".zst", 2, SETFILE_PRESET);
  WriteHost(u"C:\\hook\\junk.zst", "not settings\r\n");
  SetPresetCount(12);
  const std::vector<BYTE> before = Devmode();
  const DWORD depth = DevmodeHistoryGetDepth(context);
  const struct {
    std::u16string names;
    std::vector<WORD> boxes;
    std::u16string end;
    DWORD accepted;
  } kRows[] = {
      {u"a b c d e", {10049}, u"", 0},                     // 0
      {u"a b c d", {}, u"ok a.zst b.zst c.zst d.zst", 1},  // sixteen presets
      {u"a b.zst c", {}, u"ok a.zst b.zst c.zst", 1},
      {u"a junk c", {}, u"", 0},     // the second name's load is refused
      {u"a b*", {}, u"ok a b*", 0},  // a filter
  };
  for (size_t r = 0; r < std::size(kRows); r++) {
    context->workArea->sheet.accepted = 0;
    HWND dialog = Open(kOpen, kRows[r].names);
    EXPECT_EQ(Press(dialog, IDOK), kRows[r].boxes) << "row " << r;
    EXPECT_EQ(gEnds.empty() ? u"" : gEnds[0], kRows[r].end) << "row " << r;
    EXPECT_EQ(Accepted(), kRows[r].accepted) << "row " << r;
    EXPECT_TRUE(Devmode() == before) << "row " << r;
    EXPECT_EQ(DevmodeHistoryGetDepth(context), depth) << "row " << r;
    DestroyWindow(dialog);
  }
}

// A single name on the open page is test-loaded (the preset item would change) and the sheet's
// settings are exactly as before, whether the dialog then ends with OK or is cancelled.
TEST_F(FileDialogHookTest, TestLoadLeavesTheSettings) {
  const ULONGLONG other = Get(kItemPreset) ? 0 : 1;
  MakeSettingsFile(u"C:\\hook\\two.zst", other);
  const std::vector<BYTE> before = Devmode();
  // The file does change the item when it is loaded for good.
  ASSERT_EQ(DevmodeHistoryPush(context), (DWORD)HISTORY_DONE);
  SetFileLoad(printer, context, u"C:\\hook\\two.zst", SETFILE_PRESET | SETFILE_DRIVER_SECTION);
  EXPECT_EQ(Get(kItemPreset), other);
  DevmodeHistoryPop(context, TRUE);
  ASSERT_TRUE(Devmode() == before);
  for (WORD page : {kOpen, kSettings}) {
    HWND dialog = Open(page, u"two");
    context->workArea->fileDialogs.resultCode = FILE_RESULT_LOAD;  // the settings page's Load
    EXPECT_EQ(Press(dialog, IDOK), std::vector<WORD>{}) << page;
    EXPECT_EQ(Accepted(), 1u) << page;
    EXPECT_TRUE(Devmode() == before) << page;
    EXPECT_EQ(Press(dialog, IDCANCEL), std::vector<WORD>{}) << page;
    EXPECT_EQ(gEnds, std::vector<std::u16string>{u"cancel"}) << page;
    EXPECT_EQ(Accepted(), 0u) << page;
    EXPECT_TRUE(Devmode() == before) << page;
  }
}

// A test load needs a history level of its own: on a full history the file is refused and no
// level of the dialogs below is dropped.
TEST_F(FileDialogHookTest, TestLoadNeedsAFreeHistoryLevel) {
  MakeSettingsFile(u"C:\\hook\\two.zst", Get(kItemPreset) ? 0 : 1);
  while (DevmodeHistoryGetDepth(context) < DEVMODE_HISTORY_DEPTH)
    ASSERT_EQ(DevmodeHistoryPush(context), (DWORD)HISTORY_DONE);
  const std::vector<BYTE> before = Devmode();
  HWND dialog = Open(kOpen, u"two");
  Press(dialog, IDOK);
  EXPECT_TRUE(gEnds.empty());
  EXPECT_EQ(DevmodeHistoryGetDepth(context), DEVMODE_HISTORY_DEPTH);
  EXPECT_TRUE(Devmode() == before);
  DevmodeHistoryPop(context, TRUE);
  Press(dialog, IDOK);
  EXPECT_EQ(gEnds, std::vector<std::u16string>{u"ok two.zst"});
  EXPECT_EQ(DevmodeHistoryGetDepth(context), DEVMODE_HISTORY_DEPTH - 1);
  while (DevmodeHistoryGetDepth(context)) DevmodeHistoryPop(context, TRUE);
}

// The overlay save page deletes a file inside the dialog after confirmation and lists the
// overlay files again; the page engine has nothing to carry out.
TEST_F(FileDialogHookTest, OverlayDeleteInsideTheDialog) {
  WriteHost(u"C:\\hook\\form.zpo", "overlay");
  HWND dialog = Open(kOverlaySave, u"form.zpo");
  EXPECT_EQ(Press(dialog, (WORD)FILE_RESULT_DELETE, {IDCANCEL}), std::vector<WORD>{10028});
  EXPECT_NE(GetFileAttributesW(u"C:\\hook\\form.zpo"), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(Press(dialog, (WORD)FILE_RESULT_DELETE, {IDOK}), std::vector<WORD>{10028});
  EXPECT_EQ(GetFileAttributesW(u"C:\\hook\\form.zpo"), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(Edit(dialog), u"*.zpo");
  EXPECT_EQ(gEnds, std::vector<std::u16string>{u"ok *.zpo"});
  EXPECT_EQ(Result(), 0);
}

// The dialog's set-up, help, Cancel and the file-type list.
TEST_F(FileDialogHookTest, SetupHelpCancelAndFileTypes) {
  HWND dialog = Open(kSettings, u"name");
  EXPECT_EQ((DriverContext *)GetWindowLongPtrW(dialog, DWLP_USER), context);
  SetWindowLongPtrW(dialog, GWL_EXSTYLE, GetWindowLongPtrW(dialog, GWL_EXSTYLE) | WS_EX_CONTEXTHELP);
  EXPECT_EQ(FileDlgHookProc(dialog, WM_INITDIALOG, 0, (LPARAM)&block), 1u);
  EXPECT_EQ(GetWindowLongPtrW(dialog, GWL_EXSTYLE) & WS_EX_CONTEXTHELP, 0);
  EXPECT_EQ(FileDlgHookProc(dialog, WM_HELP, 0, 0), 1u);
  EXPECT_EQ(FileDlgHookProc(dialog, WM_CONTEXTMENU, 0, 0), 1u);
  context->workArea->sheet.accepted = 1;
  Press(dialog, IDCANCEL);
  EXPECT_EQ(Accepted(), 0u);
  EXPECT_EQ(gEnds, std::vector<std::u16string>{u"cancel"});
  Press(dialog, FILE_DLG_TYPE_COMBO, {}, CBN_SELCHANGE);
  EXPECT_EQ(gEnds, std::vector<std::u16string>{u"ok *.zst"});
  // Without a context the hook lets everything through.
  HWND bare = CreateDialogParamW(language, MAKEINTRESOURCEW(kSettings), nullptr, OldStyleDialog, 0);
  windows.push_back(bare);
  SetDlgItemTextW(bare, FILE_DLG_NAME_EDIT, u"x");
  EXPECT_EQ(FileDlgHookProc(bare, WM_COMMAND, IDOK, 0), 0u);
  EXPECT_EQ(FileDlgHookProc(bare, WM_COMMAND, FILE_RESULT_SAVE, 0), 0u);
  // Nor without the page the dialog runs for.
  context->currentPageId = 0;
  SetDlgItemTextW(dialog, FILE_DLG_NAME_EDIT, u".zst");
  EXPECT_EQ(Press(dialog, IDOK), std::vector<WORD>{});
  EXPECT_EQ(gEnds, std::vector<std::u16string>{u"ok .zst"});
}

// The spool folder picker: the check box follows item 1106; an empty name stores the current
// folder (the Windows "temp" folder as an empty value) for the printer or the machine, and the
// dialog ends as cancelled; a folder that is not absolute or does not exist is refused.
TEST_F(FileDialogHookTest, SpoolFolderAsAdministrator) {
  const std::u16string drive = windowsDir.substr(0, 3), windowsName = windowsDir.substr(3);
  const struct {
    ULONGLONG all;  // item 1106
    std::vector<std::u16string> folders;
    std::u16string name;
    std::vector<WORD> boxes;
    std::u16string printerValue, machineValue;
  } kRows[] = {
      {0, {u"c:\\", u"hook", u"spool"}, u"", {}, u"c:\\hook\\spool", u"<none>"},  // 0
      {0, {u"c:\\", u"hook", u"spool"}, u"*.*", {}, u"c:\\hook\\spool", u"<none>"},
      {1, {u"c:\\", u"hook", u"spool"}, u"", {}, u"<none>", u"c:\\hook\\spool"},
      {0, {drive, windowsName, u"TEMP"}, u"", {}, u"", u"<none>"},
      {1, {drive, windowsName, u"temp"}, u"", {}, u"<none>", u""},
      {0, {u"c:\\"}, u"", {}, u"c:\\", u"<none>"},  // 5: the root keeps its backslash
      {0, {u"hook", u"spool"}, u"", {10024}, u"<none>", u"<none>"},
      {0, {u"c:\\", u"hook", u"gone"}, u"", {10043}, u"<none>", u"<none>"},
      {0, {u"c:\\", std::u16string(600, u'f')}, u"", {10024}, u"<none>", u"<none>"},
  };
  for (size_t r = 0; r < std::size(kRows); r++) {
    // Values no row stores.
    ASSERT_TRUE(PrnSetData(printer, u"<none>", 14, REG_SZ, u"SpoolDirectory"));
    ASSERT_TRUE(RegSetDriverValue(u"SpoolDirectory", u"<none>", 14));
    ItemSetValueById(context, kItemSpoolAll, kRows[r].all);
    HWND dialog = Open(kFolder, kRows[r].name, kRows[r].folders);
    EXPECT_EQ(IsDlgButtonChecked(dialog, FILE_DLG_ALL_PRINTERS), kRows[r].all ? BST_CHECKED : BST_UNCHECKED);
    const bool stored = kRows[r].boxes.empty();
    EXPECT_EQ(Press(dialog, IDOK), kRows[r].boxes) << "row " << r;
    EXPECT_EQ(gEnds, stored ? std::vector<std::u16string>{u"cancel"} : std::vector<std::u16string>{}) << "row " << r;
    EXPECT_EQ(PrinterSpoolValue(), kRows[r].printerValue) << "row " << r;
    EXPECT_EQ(MachineSpoolValue(), kRows[r].machineValue) << "row " << r;
    DestroyWindow(dialog);
  }
}

// The picker's own buttons: the default folder is opened through OK, and the check box sets
// item 1106.
TEST_F(FileDialogHookTest, SpoolFolderButtons) {
  ItemSetValueById(context, kItemSpoolAll, 0);
  HWND dialog = Open(kFolder);
  context->workArea->sheet.accepted = 1;
  Press(dialog, FILE_DLG_DEFAULT_FOLDER);
  EXPECT_EQ(gEnds, std::vector<std::u16string>{u"ok " + windowsDir + u"\\temp"});
  EXPECT_EQ(Accepted(), 0u);
  CheckDlgButton(dialog, FILE_DLG_ALL_PRINTERS, BST_CHECKED);
  Press(dialog, FILE_DLG_ALL_PRINTERS);
  EXPECT_EQ(ItemGetValueById(context, kItemSpoolAll, nullptr), 1u);
  CheckDlgButton(dialog, FILE_DLG_ALL_PRINTERS, BST_UNCHECKED);
  Press(dialog, FILE_DLG_ALL_PRINTERS);
  EXPECT_EQ(ItemGetValueById(context, kItemSpoolAll, nullptr), 0u);
}

// A user who administers neither the printer nor the machine is told that the folder cannot be
// changed, and nothing is written.
TEST_F(FileDialogHookTest, SpoolFolderRefusedToAUser) {
  ASSERT_TRUE(PrnSetData(printer, u"c:\\kept", 16, REG_SZ, u"SpoolDirectory"));
  ASSERT_TRUE(RegSetDriverValue(u"SpoolDirectory", u"c:\\kept", 16));
  ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
  ASSERT_TRUE(ZeptProcessSetUser("alice", 1));
  for (ULONGLONG all : {0ull, 1ull}) {
    ItemSetValueById(context, kItemSpoolAll, all);
    HWND dialog = Open(kFolder, u"", {u"c:\\", u"hook", u"spool"});
    EXPECT_EQ(Press(dialog, IDOK), std::vector<WORD>{10200}) << all;
    EXPECT_TRUE(gEnds.empty()) << all;
    DestroyWindow(dialog);
  }
  ZeptProcessSetUser("Administrator", 1);
  EXPECT_EQ(PrinterSpoolValue(), u"c:\\kept");
  EXPECT_EQ(MachineSpoolValue(), u"c:\\kept");
}

}  // namespace

namespace {

// Deleting a file registered as a preset under another spelling of its path is refused with
// message 375; the registered files are not written.
TEST_F(FileDialogHookTest, DeleteOfARegisteredFile) {
  const std::u16string path = u"C:\\hook\\registered settings.zst";
  MakeSettingsFile(path, 1, SETFILE_PRESET);
  WCHAR shortName[MAX_PATH] = {};
  ASSERT_NE(GetShortPathNameW(path.c_str(), shortName, MAX_PATH), 0u);
  ASSERT_NE(std::u16string(shortName), path) << "the drive keeps short names";
  const std::string bytes = HostText(path);
  const struct {
    std::u16string registered;  // the preset list's spelling
    std::vector<WORD> boxes;
  } kRows[] = {
      {u"c:\\HOOK\\REGISTERED SETTINGS.ZST", {375}},  // 0
      {shortName, {375}},
      {u"C:\\hook\\other.zst", {10028}},
  };
  for (size_t r = 0; r < std::size(kRows); r++) {
    LPCWSTR section = IniGetPrinterSection(context);
    WCHAR key[PRESET_KEY_CHARS] = {};
    PresetFormatKey(key, 0, PRESET_KEY_PATH);
    ASSERT_TRUE(IniSetString(section, key, kRows[r].registered.c_str(), userFile.c_str()));
    SetPresetCount(1);
    HWND dialog = Open(kSettings, u"registered settings.zst");
    const std::vector<int> answers =
        kRows[r].boxes == std::vector<WORD>{10028} ? std::vector<int>{IDCANCEL} : std::vector<int>{};
    EXPECT_EQ(Press(dialog, (WORD)FILE_RESULT_DELETE, answers), kRows[r].boxes) << "row " << r;
    EXPECT_EQ(Result(), 0) << "row " << r;
    EXPECT_EQ(HostText(path), bytes) << "row " << r;
    DestroyWindow(dialog);
  }
}

// A settings file opened on the open page of a printer named other than its driver is saved
// back after its test load.
TEST_F(FileDialogHookTest, OpenPageSavesTheFileBack) {
  ASSERT_NE(std::u16string(PrnGetPrinterName(context)), std::u16string(PrnGetDriverName(context)));
  MakeSettingsFile(u"C:\\hook\\two.zst", 1);
  const std::string bytes = HostText(u"C:\\hook\\two.zst");
  HWND dialog = Open(kOpen, u"two");
  EXPECT_EQ(Press(dialog, IDOK), std::vector<WORD>{});
  EXPECT_EQ(gEnds, std::vector<std::u16string>{u"ok two.zst"});
  const std::string section = "[" + zepttest::Narrow(PrnGetPrinterName(context)) + "]";
  EXPECT_EQ(bytes.find(section), std::string::npos);
  EXPECT_NE(HostText(u"C:\\hook\\two.zst").find(section), std::string::npos);
}

}  // namespace

namespace {

// The real old-style dialogs with the hook, driven from the idle handler: each step acts on the
// file dialog that waits; one still open after the last step is cancelled.
std::vector<std::function<void(HWND)>> gSteps;
size_t gNextStep = 0;
BOOL CALLBACK DriveDialog(void *) {
  HWND dialog = GetActiveWindow();
  if (!dialog || !GetDlgItem(dialog, FILE_DLG_NAME_EDIT)) return FALSE;  // a box takes its answer
  if (gNextStep < gSteps.size()) {
    gSteps[gNextStep++](dialog);
  } else {
    ADD_FAILURE() << "the file dialog is still open after the last step";
    SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
  }
  return TRUE;
}
std::function<void(HWND)> TypeAndPress(const std::u16string &text, WORD button) {
  return [text, button](HWND dialog) {
    SetDlgItemTextW(dialog, FILE_DLG_NAME_EDIT, text.c_str());
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), (LPARAM)GetDlgItem(dialog, button));
  };
}

class RealDialogHookTest : public FileDialogHookTest {
 protected:
  void SetUp() override {
    FileDialogHookTest::SetUp();
    ZeptUiSetIdleHandler(DriveDialog, nullptr);
  }
  void TearDown() override {
    ZeptUiSetIdleHandler(nullptr, nullptr);
    FileDialogHookTest::TearDown();
  }
  // Runs page `id`'s dialog as the page engine does, starting in C:\hook.
  INT Run(WORD id, std::vector<std::function<void(HWND)>> steps) {
    PageRecord *page = PageFindById(context, id);
    FileDlgRememberFolder(context, page, u"C:\\hook\\x");
    context->currentPageId = id;
    context->workArea->fileDialogs.resultCode = 0;
    context->workArea->sheet.accepted = 0;
    run = {};
    EXPECT_TRUE(FileDlgBlockInit(context, page, &run, nullptr, language));
    FileDlgPrepare(context, page, &run);
    gSteps = std::move(steps);
    gNextStep = 0;
    const INT result = FileDlgRun(context, page, &run, run.file);
    EXPECT_EQ(gNextStep, gSteps.size());
    return result;
  }
  FileDialogBlock run = {};
};

// The settings-file dialog's buttons and the save page's OK end the real dialog with the file
// chosen and the result the page engine carries out.
TEST_F(RealDialogHookTest, ButtonsEndTheDialogWithTheirResult) {
  MakeSettingsFile(u"C:\\hook\\old.zst", 1);
  const struct {
    WORD page;
    std::u16string name;
    WORD button;
    std::vector<int> answers;
    INT result;
    std::u16string chosen;
  } kRows[] = {
      {kSettings, u"new", (WORD)FILE_RESULT_SAVE, {}, FILE_RESULT_SAVE, u"c:\\hook\\new.zst"},  // 0
      {kSettings, u"new.txt", (WORD)FILE_RESULT_SAVE, {IDOK}, FILE_RESULT_SAVE, u"c:\\hook\\new.zst"},
      {kSettings, u"old", (WORD)FILE_RESULT_LOAD, {}, FILE_RESULT_LOAD, u"c:\\hook\\old.zst"},
      {kSettings, u"old.zst", (WORD)FILE_RESULT_DELETE, {IDOK}, FILE_RESULT_DELETE, u"c:\\hook\\old.zst"},
      {kSettings, u"fresh", IDOK, {}, FILE_RESULT_SAVE, u"c:\\hook\\fresh.zst"},
      {kSave, u"new", IDOK, {}, FILE_RESULT_SAVE, u"c:\\hook\\new.zst"},  // 5
      {kOpen, u"old", IDOK, {}, 0, u"c:\\hook\\old.zst"},
  };
  for (size_t r = 0; r < std::size(kRows); r++) {
    if (!kRows[r].answers.empty()) {
      ASSERT_TRUE(ZeptUiQueueAnswers(kRows[r].answers.data(), (DWORD)kRows[r].answers.size()));
    }
    EXPECT_NE(0, Run(kRows[r].page, {TypeAndPress(kRows[r].name, kRows[r].button)})) << "row " << r;
    EXPECT_EQ(Result(), kRows[r].result) << "row " << r;
    std::u16string chosen = PresetGetFilePathBuffer(context);
    EXPECT_EQ(WcsICmp(chosen.c_str(), kRows[r].chosen.c_str()), 0) << "row " << r << " " << zepttest::Narrow(chosen);
    EXPECT_EQ(0u, ZeptUiPendingAnswers()) << "row " << r;
  }
}

// A refused name keeps the real dialog open for another; the spool folder picker stores the
// folder it shows and ends as cancelled.
TEST_F(RealDialogHookTest, RefusalsKeepTheDialogAndThePickerStores) {
  const DWORD from = ZeptUiLogCount();
  EXPECT_NE(0, Run(kSettings,
                   {TypeAndPress(u".zst", (WORD)FILE_RESULT_SAVE), TypeAndPress(u"missing", (WORD)FILE_RESULT_LOAD),
                    TypeAndPress(u"kept", (WORD)FILE_RESULT_SAVE)}));
  EXPECT_EQ(ZeptUiLogCount(), from + 2);  // 10024, 10023
  EXPECT_EQ(Result(), FILE_RESULT_SAVE);
  ASSERT_TRUE(PrnSetData(printer, u"C:\\hook\\spool", 28, REG_SZ, u"SpoolDirectory"));
  ItemSetValueById(context, kItemSpoolAll, 0);
  // A typed folder is opened; the empty name then stores it.
  EXPECT_EQ(0, Run(kFolder, {TypeAndPress(u"C:\\hook\\dir.v2", IDOK), TypeAndPress(u"", IDOK)}));
  EXPECT_EQ(WcsICmp(PrinterSpoolValue().c_str(), u"C:\\hook\\dir.v2"), 0) << zepttest::Narrow(PrinterSpoolValue());
}

}  // namespace

namespace {

// The page engine opens the reference page with the profile flag as the profile file dialog: a
// file that is no profile is refused and the dialog stays, a profile ends it chosen.
TEST_F(RealDialogHookTest, ProfileDialogTakesAProfile) {
  pages[2].flags = PAGE_FILE_PROFILE | PAGE_FILE_REFER;
  WriteHost(u"C:\\hook\\good.zcm",
            zept_test::DriverProfileBytes(COLOR_PROFILE_CMM_SIGNATURE, COLOR_PROFILE_MAKER_SIGNATURE));
  WriteHost(u"C:\\hook\\plain.zcm", "not a profile");
  const DWORD from = ZeptUiLogCount();
  EXPECT_NE(0, Run(kRefer, {TypeAndPress(u"C:\\hook\\plain.zcm", IDOK), TypeAndPress(u"C:\\hook\\good.zcm", IDOK)}));
  ASSERT_EQ(ZeptUiLogCount(), from + 1);
  EXPECT_EQ(Accepted(), 1u);
  EXPECT_EQ(WcsICmp(run.file, u"C:\\hook\\good.zcm"), 0) << zepttest::Narrow(run.file);
}

}  // namespace

}  // namespace test_file_dialog_hook
