// The preset maintenance dialog on a live modal page of a sheets context, with the print-quality
// page (whose controls share the dialog's ids) bound first in the page table: moving and
// deleting entries (the delete alert answered by the responder), an emptied name, registering
// one or several settings files (never past 16 presets, never a file outside the data
// directories), the refresh button, the enable states of the buttons and a hostile selection
// message.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "storage/settings_file.h"
#include "tests/ui64/pages/lists_fixture.h"
#include "tests/ui64/pages/page_fixture.h"
#include "ui64/pages/file_dialogs.h"
#include "ui64/pages/preset_dialog.h"
#include "core/items/feature_dispatch.h"
#include "core/items/notify_records.h"
#include "ui64/pages/engine_services.h"
#include "ui64/pages/summary_text.h"

namespace test_preset_dialog {

namespace {

constexpr WORD kQualityPage = 1006, kPage = PRESET_PAGE_MAINTENANCE;
constexpr WORD kList = 2139, kDelete = 2140, kRefresh = 2141, kLoad = 2142, kBack = 2143, kNext = 2144,
               kName = 2145, kComment = 2146, kStatus = 2148, kSave = 2705, kClose = 8;
constexpr WORD kItemSelection = 1545, kItemName = 925;
constexpr SHORT kFakeLoadKind = 99;
constexpr WORD kCopiesLabel = 30001;

// The model: the maintenance list offers the 16 presets, and the delete button asks (OK or
// Cancel) whenever the selection is not the first preset.
std::string ModelText() {
  using liststest::ReplaceOnce;
  std::string text = zepttest::ReadHostFile(std::string(ZEPT_SOURCE_DIR) + "/data/models/zept148.zmd");
  text = ReplaceOnce(text, "*Judge 9=", "*Judge 10=NotFirst: ZVX_IDC_MAINTENANCE_ICONLIST != IDS_PRESET_KEY1\n*Judge 9=");
  text = ReplaceOnce(text, "*Alert 2=",
                     "*Alert 3=DeleteAlert: { {NotFirst ZVX_DuplexSetMessage MB_ICONEXCLAMATION MB_OKCANCEL "
                     "AlertOkApply NULL} }\n*Alert 2=");
  text = ReplaceOnce(text, "  {ZVX_IDC_PRESET_CHOICE_SOURCETRAY NULL NULL TrayValues",
                     "  {ZVX_IDC_MAINTENANCE_BUTTON_PRESET_DELETE NULL NULL NULL DeleteAlert NULL NULL NULL}\n"
                     "  {ZVX_IDC_PRESET_CHOICE_SOURCETRAY NULL NULL TrayValues");
  std::string keys;
  for (int n = 1; n <= 16; n++) keys += (n > 1 ? " IDS_PRESET_KEY" : "IDS_PRESET_KEY") + std::to_string(n);
  text = ReplaceOnce(text, "*% ---- Print type",
                     "*OpenUI *ZVX_IDC_MAINTENANCE_ICONLIST: PickOne\n*ZVX_IDC_MAINTENANCE_ICONLIST: IDList {" + keys +
                         "}\n*DefaultZVX_IDC_MAINTENANCE_ICONLIST: IDS_PRESET_KEY1\n*CloseUI\n"
                         "*OpenUI *ZVX_IDC_MAINTENANCE_BUTTON_PRESET_DELETE: Boolean\n*CloseUI\n*% ---- Print type");
  return text;
}

// The settings-file dialog of the load button as its hook leaves it: the chosen text, the
// offset of the (first) file name and the accepted flag.
struct FileChoice {
  bool ran = false;
  bool accept = true;
  std::u16string text;
  DWORD offset = 0;
};
FileChoice gChoice;

INT FakeFileDialog(DriverContext *context, PageRecord *, ControlRecord *, WPARAM, LPARAM) {
  gChoice.ran = true;
  lstrcpynW(PresetGetFilePathBuffer(context), gChoice.text.c_str(), WORK_TEXT_CHARS);
  PresetSetFileNameOffset(context, gChoice.offset);
  context->workArea->sheet.accepted = gChoice.accept ? 1 : 0;
  return 1;
}

INT DialogMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam,
                  LPARAM lParam, void *) {
  return PresetDialogOnMessage(context, page, control, message, wParam, lParam);
}

class PresetDialogTest : public ctxtest::SheetContextTest {
 protected:
  void SetUp() override {
    SheetContextTest::SetUp();
    CompileState *state = zepttest::CompileModelText(ModelText());
    model = state ? ModelImageBuild(state) : nullptr;
    CompileStateFree(state);
    ASSERT_NE(model, nullptr);
    ownModel = context->model;
    context->model = model;
    types.assign(gControlTypeTable.rows, gControlTypeTable.rows + gControlTypeTable.count);
    types.push_back({kFakeLoadKind, nullptr, nullptr, nullptr, FakeFileDialog, nullptr, nullptr});
    typeTable = {types.size(), types.data()};
    ownTypes = ControlTypeUseTable(&typeTable);
    BuildPages();
    PlaceLibraries();
    FeatureHandlersFree(context);
    ASSERT_EQ((DWORD)ERROR_SUCCESS, FeatureHandlersCreateFrom(context, &set, 1));
    WCHAR dir[MAX_PATH] = {};
    ASSERT_NE(0u, PathGetMachineDir(dir, MAX_PATH, context));
    CreateDirectoryW(dir, nullptr);
    dataDir = dir;
    gChoice = {};
  }
  void TearDown() override {
    if (IsWindow(window)) DestroyWindow(window);
    if (module) FreeLibrary(module);
    ControlTypeUseTable(ownTypes);
    if (context) {
      ResFreeDlls(context);
      context->pageTable = ownPages;
      context->model = ownModel;
    }
    MemFree(model);
    SheetContextTest::TearDown();
  }

  ControlRecord Row(WORD id, SHORT kind, const char *symbol) {
    ControlRecord c = {};
    c.controlId = id;
    c.aliasId = id;
    c.kind = kind;
    if (symbol) c.symbol = pagetest::Sym(symbol);
    return c;
  }
  void BuildPages() {
    // The print-quality page comes first and holds the same ids: a lookup on any page finds
    // these controls, which have no window and show other items.
    quality = {Row(kList, 1, nullptr), Row(kDelete, 1, nullptr), Row(kBack, 1, nullptr), Row(kNext, 1, nullptr),
               Row(kLoad, 1, nullptr), Row(kName, 1, nullptr), Row(kStatus, 22, nullptr)};
    dialog = {Row(kList, 50, "ZVX_IDC_MAINTENANCE_ICONLIST"),
              Row(kDelete, 21, "ZVX_IDC_MAINTENANCE_BUTTON_PRESET_DELETE"),
              Row(kRefresh, 21, "ZVX_IDC_MAINTENANCE_BUTTON_REFRESH"),
              Row(kLoad, kFakeLoadKind, "ZVX_IDC_MAINTENANCE_BUTTON_PRESET_LOAD"),
              Row(kBack, 21, "ZVX_IDC_MAINTENANCE_BUTTON_MOVEBACK"),
              Row(kNext, 21, "ZVX_IDC_MAINTENANCE_BUTTON_MOVENEXT"),
              Row(kName, 61, "ZVX_IDC_MAINTENANCE_EDIT_PRESETNAME"),
              Row(kComment, 61, "ZVX_IDC_MAINTENANCE_EDIT_HELP"),
              Row(kStatus, 61, "ZVX_IDC_MAINTENANCE_STATUS"),
              Row(kSave, 21, "ZVX_IDC_MAINTENANCE_BUTTON_PRESET_SAVE"),
              Row(kClose, 21, "ZVX_IDD_MAINTENANCE_CLOSE")};
    summary[3] = (WORD)pagetest::Sym("ZVX_IDC_PRESET_EDIT_COPIES");
    dialog[8].extra = summary;
    pages[0] = {};
    pages[0].pageId = kQualityPage;
    pages[0].flags = PAGE_DOCUMENT;
    pages[0].controls = quality.data();
    pages[0].controlCount = (SHORT)quality.size();
    pages[1] = {};
    pages[1].pageId = kPage;
    pages[1].flags = PAGE_MODAL;
    pages[1].controls = dialog.data();
    pages[1].controlCount = (SHORT)dialog.size();
    table = {2, pages};
    ownPages = context->pageTable;
    context->pageTable = &table;
  }
  void PlaceLibraries() {
    const std::string page =
        "dialog 10 10 300 200 0x90C80000\ncaption 1\n"
        "control 2139 ListBox 4 4 80 150 0x50A10051\n"
        "control 2140 Button 90 4 50 14 0x50010000 text 2\n"
        "control 2141 Button 90 20 50 14 0x50010000 text 2\n"
        "control 2142 Button 90 36 50 14 0x50010000 text 2\n"
        "control 2143 Button 90 52 50 14 0x50010000 text 2\n"
        "control 2144 Button 90 68 50 14 0x50010000 text 2\n"
        "control 2705 Button 90 84 50 14 0x50010000 text 2\n"
        "control 2145 Edit 150 4 140 12 0x50010080\n"
        "control 2146 Edit 150 20 140 12 0x50010080\n"
        "control 2148 Edit 150 36 140 100 0x50A10804\n"
        "control 8 Button 240 180 50 14 0x50010000 text 2\n";
    const std::u16string modulePath = u"C:\\Windows\\System32\\zpresetdlg.dll";
    zepttest::WriteHostFile(machine->HostPath(modulePath),
                            zepttest::BundleBytes({{0x409, {{1, u"Presets"}, {2, u"Button"}}}},
                                                  {{5, kPage, 0x409, liststest::Dialog(page)}}));
    module = LoadLibraryExW(modulePath.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    zeptres::StringSet strings = {
        {0x409,
         {{10031, u"No name"}, {10049, u"Presets full"}, {10052, u"Name used twice"}, {10080, u"Delete it?"},
          {kCopiesLabel, u"Copies: "}}}};
    for (WORD n = 0; n < 16; n++) strings[0x409][(uint16_t)(119 + n)] = Key(n, PRESET_KEY_PATH);
    ResFreeDlls(context);
    zepttest::WriteHostFile(machine->HostPath(PathGetLangResDll(context)), zepttest::BundleBytes(strings));
  }

  // Opens the dialog as PageOpenDialog runs it, with `names` registered and entry `selected`
  // chosen in the list (-1: none).
  void Open(const std::vector<std::u16string> &names, LONG selected) {
    if (IsWindow(window)) DestroyWindow(window);
    WritePresets(names);
    ItemSetUiValueById(context, kItemSelection, (ULONGLONG)(119 + (selected < 0 ? 0 : selected)));
    context->currentPageId = kPage;
    window = CreateDialogParamW(module, MAKEINTRESOURCEW(kPage), nullptr, PageDlgProc, (LPARAM)context);
    ASSERT_NE(window, nullptr);
    ZeptUiPump();
    ASSERT_NE(Ctl(kList)->item, nullptr) << "the list is bound";
    ASSERT_EQ(Entries(), (LONG)names.size());
    Select(selected);
  }
  // Picks entry `n` as a user does (the list loads its preset); -1 clears the selection.
  void Select(LONG n) {
    HWND list = GetDlgItem(window, kList);
    SendMessageW(list, LB_SETCURSEL, (WPARAM)n, 0);
    if (n >= 0) PageDlgProc(window, WM_COMMAND, MAKEWPARAM(kList, LBN_SELCHANGE), (LPARAM)list);
    ZeptUiPump();
    ItemSetUiValueById(context, kItemSelection, (ULONGLONG)(n < 0 ? 118 : 119 + n));
  }
  ControlRecord *Ctl(WORD id) { return CtlFindById(context, &pages[1], id); }
  LONG Entries() { return (LONG)SendDlgItemMessageW(window, kList, LB_GETCOUNT, 0, 0); }
  LONG Selection() { return (LONG)SendDlgItemMessageW(window, kList, LB_GETCURSEL, 0, 0); }
  LONG SelectionItem() { return (LONG)(SHORT)ItemGetUiValueById(context, kItemSelection, nullptr) - 119; }
  // The page procedure's answer to a command of control `id`.
  INT_PTR Command(WORD id, WORD notification = BN_CLICKED) {
    const INT_PTR answer = PageDlgProc(window, WM_COMMAND, MAKEWPARAM(id, notification), (LPARAM)GetDlgItem(window, id));
    ZeptUiPump();
    return answer;
  }

  static std::u16string Key(LONG n, DWORD kind) {
    WCHAR key[PRESET_KEY_CHARS] = {};
    PresetFormatKey(key, n, kind);
    return key;
  }
  std::u16string Section() { return IniGetPrinterSection(context); }
  std::u16string ListGet(const std::u16string &key) {
    WCHAR text[PRESET_TEXT_CHARS] = {};
    IniGetString(Section().c_str(), key.c_str(), u"<none>", text, PRESET_TEXT_CHARS, PathGetUserSettingsFile(context));
    return text;
  }
  std::vector<std::u16string> Names() {
    std::vector<std::u16string> out;
    for (LONG n = 0; n < PresetGetCount(context); n++) out.push_back(ListGet(Key(n, PRESET_KEY_NAME)));
    return out;
  }
  std::u16string ItemText(WORD id) {
    WCHAR text[WORK_TEXT_CHARS] = {};
    ItemGetText(context, ItemFindById(context, id), text);
    return text;
  }
  // A settings file of this printer in the data directory (or `dir`), its printer section
  // holding `keys` besides the saved settings.
  std::u16string PutFile(const std::u16string &name, const std::vector<std::pair<std::u16string, std::u16string>> &keys,
                         const std::u16string &dir = u"") {
    const std::u16string path = (dir.empty() ? dataDir : dir) + u"\\" + name;
    EXPECT_TRUE(SetFileSave(printer, context, path.c_str(), SETFILE_PRESET)) << zepttest::Narrow(path);
    for (const auto &k : keys) EXPECT_TRUE(IniSetString(Section().c_str(), k.first.c_str(), k.second.c_str(), path.c_str()));
    return path;
  }
  // The preset list: `names` in order, each with a file of its own and a comment.
  void WritePresets(const std::vector<std::u16string> &names) {
    LPCWSTR file = PathGetUserSettingsFile(context);
    const std::u16string section = Section();
    for (size_t n = 0; n < names.size(); n++) {
      const std::string number = std::to_string(9000 + n);
      const std::u16string path = PutFile(u"user" + std::u16string(number.begin(), number.end()) + u".zst", {});
      ASSERT_TRUE(IniSetString(section.c_str(), Key((LONG)n, PRESET_KEY_PATH).c_str(), path.c_str(), file));
      ASSERT_TRUE(IniSetString(section.c_str(), Key((LONG)n, PRESET_KEY_NAME).c_str(), names[n].c_str(), file));
      const std::u16string comment = u"About " + names[n];
      ASSERT_TRUE(IniSetString(section.c_str(), Key((LONG)n, PRESET_KEY_COMMENT).c_str(), comment.c_str(), file));
    }
    const std::string count = std::to_string(names.size());
    ASSERT_TRUE(IniSetString(section.c_str(), PRESET_KEY_COUNT, std::u16string(count.begin(), count.end()).c_str(), file));
  }
  std::vector<std::u16string> BoxesSince(DWORD from) {
    std::vector<std::u16string> out;
    const DWORD count = ZeptUiLogCount();
    for (DWORD i = from; i < count && count != (DWORD)-1; i++) {
      ZEPT_UI_LOG_ENTRY entry = {};
      std::vector<WCHAR> caption(512), text(2048);
      if (!ZeptUiLogEntry(i, &entry, caption.data(), (DWORD)caption.size(), text.data(), (DWORD)text.size())) break;
      out.push_back(text.data());
    }
    return out;
  }
  static std::vector<std::u16string> Five() { return {u"P0", u"P1", u"P2", u"P3", u"P4"}; }

  FeatureHandlerSet set = {0, nullptr, FeatureNoCommand, DialogMessage, PresetOnNotify};
  CompiledModel *model = nullptr;
  CompiledModel *ownModel = nullptr;
  std::vector<ControlTypeEntry> types;
  ControlTypeTable typeTable = {};
  const ControlTypeTable *ownTypes = nullptr;
  std::vector<ControlRecord> quality, dialog;
  WORD summary[5] = {SUMMARY_EXTRA_KIND, 1, kCopiesLabel, 0, 0};  // one line: the copies
  PageRecord pages[2] = {};
  PageRowTable table = {};
  PageRowTable *ownPages = nullptr;
  HMODULE module = nullptr;
  HWND window = nullptr;
  std::u16string dataDir;
};

// Moving swaps neighbours only from position 1 on, never past the end; the moved preset stays
// selected with its name and comment shown.
TEST_F(PresetDialogTest, MoveBackAndNext) {
  const struct {
    LONG selected;
    WORD button;
    std::vector<std::u16string> want;
    LONG wantSelected;
  } rows[] = {
      {1, kBack, Five(), 1},
      {4, kNext, Five(), 4},
      {0, kNext, Five(), 0},
      {2, kBack, {u"P0", u"P2", u"P1", u"P3", u"P4"}, 1},
      {1, kNext, {u"P0", u"P2", u"P1", u"P3", u"P4"}, 2},
      {3, kNext, {u"P0", u"P1", u"P2", u"P4", u"P3"}, 4},
  };
  for (const auto &r : rows) {
    SCOPED_TRACE(testing::Message() << "from " << r.selected << " button " << r.button);
    Open(Five(), r.selected);
    EXPECT_EQ(Command(r.button), 1);
    EXPECT_EQ(Names(), r.want);
    EXPECT_EQ(Selection(), r.wantSelected);
    EXPECT_EQ(SelectionItem(), r.wantSelected);
    if (r.wantSelected != r.selected) {
      EXPECT_EQ(ItemText(kItemName), u"P" + std::u16string(1, (char16_t)(u'0' + r.selected)));
      EXPECT_EQ(ItemText(926), u"About P" + std::u16string(1, (char16_t)(u'0' + r.selected)));
      EXPECT_EQ(ListGet(Key(r.wantSelected, PRESET_KEY_COMMENT)), ItemText(926)) << "the comment moved along";
    }
  }
}

// Deleting asks the button's alert: OK removes the entry (the later ones move up, the last key
// is emptied), Cancel keeps everything; position 0 is never deleted.
TEST_F(PresetDialogTest, DeleteAsksAndSelectsTheNeighbour) {
  const struct {
    LONG selected;
    int answer;  // queued for the alert; 0: no box expected
    std::vector<std::u16string> want;
    LONG wantSelected;
    INT_PTR handled;
  } rows[] = {
      {4, IDOK, {u"P0", u"P1", u"P2", u"P3"}, 3, 1},
      {2, IDOK, {u"P0", u"P1", u"P3", u"P4"}, 2, 1},
      {2, IDCANCEL, Five(), 2, 1},
      {0, 0, Five(), 0, 0},
  };
  for (const auto &r : rows) {
    SCOPED_TRACE(testing::Message() << "delete " << r.selected << " answer " << r.answer);
    Open(Five(), r.selected);
    if (r.answer) {
      ASSERT_TRUE(ZeptUiQueueAnswers(&r.answer, 1));
    }
    const DWORD boxes = ZeptUiLogCount();
    EXPECT_EQ(PresetDialogOnMessage(context, &pages[1], Ctl(kDelete), WM_COMMAND, MAKEWPARAM(kDelete, BN_CLICKED), 0),
              r.handled);
    ZeptUiPump();
    const auto shown = BoxesSince(boxes);
    ASSERT_EQ(shown.size(), r.answer ? 1u : 0u);
    if (r.answer) {
      EXPECT_EQ(shown[0], u"Delete it?");
    }
    EXPECT_EQ(Names(), r.want);
    EXPECT_EQ(Entries(), (LONG)r.want.size());
    EXPECT_EQ(Selection(), r.wantSelected);
    if (r.answer == IDOK) {
      EXPECT_EQ(SelectionItem(), r.wantSelected);
      EXPECT_EQ(ItemText(kItemName), r.want[(size_t)r.wantSelected]) << "the selected preset is loaded";
      EXPECT_EQ(ListGet(Key(4, PRESET_KEY_PATH)), u"") << "the last key stays, emptied";
      EXPECT_EQ(ListGet(Key(4, PRESET_KEY_NAME)), u"");
    }
    EXPECT_EQ(ZeptUiPendingAnswers(), 0u);
  }
}

// Leaving the name edit saves the selected preset under its new name; an empty name shows
// 10031 and saves nothing; on preset 0 nothing is shown or saved.
TEST_F(PresetDialogTest, LeavingTheNameEdit) {
  const struct {
    LONG selected;
    const char16_t *typed;
    const char16_t *box;  // null: none
    std::u16string stored;
  } rows[] = {
      {3, u"", u"No name", u"P3"},
      {0, u"", nullptr, u"P0"},
      {3, u"Renamed", nullptr, u"Renamed"},
      {0, u"Renamed", nullptr, u"P0"},
  };
  for (const auto &r : rows) {
    SCOPED_TRACE(testing::Message() << r.selected << " '" << zepttest::Narrow(r.typed) << "'");
    Open(Five(), r.selected);
    SetDlgItemTextW(window, kName, r.typed);
    ZeptUiPump();
    EXPECT_EQ(ItemText(kItemName), r.typed) << "the edit's kind stored the text";
    const DWORD boxes = ZeptUiLogCount();
    EXPECT_EQ(Command(kName, EN_KILLFOCUS), 1);
    const auto shown = BoxesSince(boxes);
    ASSERT_EQ(shown.size(), r.box ? 1u : 0u);
    if (r.box) {
      EXPECT_EQ(shown[0], r.box);
      EXPECT_EQ(GetFocus(), GetDlgItem(window, kName));
    }
    EXPECT_EQ(ListGet(Key(r.selected, PRESET_KEY_NAME)), r.stored);
    EXPECT_EQ(Selection(), r.selected);
  }
}

// The comment is saved as the name is; a read-only preset file keeps its bytes (only the list
// takes the new texts), and the copy of an installed default is left for a user file of its own.
TEST_F(PresetDialogTest, LeavingTheCommentEditAndProtectedFiles) {
  Open(Five(), 2);
  SetDlgItemTextW(window, kComment, u"Fresh comment");
  ZeptUiPump();
  EXPECT_EQ(ItemText(926), u"Fresh comment");
  EXPECT_EQ(Command(kComment, EN_KILLFOCUS), 1);
  EXPECT_EQ(ListGet(Key(2, PRESET_KEY_COMMENT)), u"Fresh comment");
  EXPECT_EQ(ListGet(Key(2, PRESET_KEY_NAME)), u"P2");

  const std::u16string readOnly = ListGet(Key(3, PRESET_KEY_PATH));
  ASSERT_TRUE(IniSetString(Section().c_str(), PRESET_KEY_READONLY, u"1", readOnly.c_str()));
  const std::u16string copy = PutFile(u"default1.zsr", {});
  ASSERT_TRUE(IniSetString(Section().c_str(), Key(4, PRESET_KEY_PATH).c_str(), copy.c_str(),
                           PathGetUserSettingsFile(context)));
  const std::string readOnlyBytes = zepttest::ReadHostFile(machine->HostPath(readOnly));
  const std::string copyBytes = zepttest::ReadHostFile(machine->HostPath(copy));
  for (LONG n : {3, 4}) {
    Select(n);
    SetDlgItemTextW(window, kName, u"Renamed");
    EXPECT_EQ(Command(kName, EN_KILLFOCUS), 1);
    EXPECT_EQ(ListGet(Key(n, PRESET_KEY_NAME)), u"Renamed") << n;
  }
  EXPECT_EQ(zepttest::ReadHostFile(machine->HostPath(readOnly)), readOnlyBytes);
  EXPECT_EQ(ListGet(Key(3, PRESET_KEY_PATH)), readOnly);
  EXPECT_EQ(zepttest::ReadHostFile(machine->HostPath(copy)), copyBytes);
  const std::u16string moved = ListGet(Key(4, PRESET_KEY_PATH));
  EXPECT_NE(moved, copy);
  EXPECT_EQ(moved.substr(moved.size() - 4), u".zst");
}

// One chosen file is registered under its section's name, or its file name without the
// extension; a file outside the data directories, a missing one, a cancelled dialog and a full
// list register nothing.
TEST_F(PresetDialogTest, LoadOneFile) {
  const std::u16string named = PutFile(u"b.zsd", {{u"wdmPresetName", u"Bee"}, {u"wdmPresetComment", u"About Bee"}});
  const std::u16string plain = PutFile(u"a.zsd", {});
  for (const char16_t *key : {u"wdmPresetName", u"wdmPresetComment"})
    WritePrivateProfileStringW(Section().c_str(), key, nullptr, plain.c_str());
  ASSERT_EQ(zepttest::ReadHostFile(machine->HostPath(plain)).find("wdmPreset"), std::string::npos);
  CreateDirectoryW(u"C:\\Elsewhere", nullptr);
  const std::u16string outside = PutFile(u"o.zsd", {{u"wdmPresetName", u"Out"}}, u"C:\\Elsewhere");
  const struct {
    std::u16string path;
    bool accept;
    const char16_t *name;  // null: nothing registered
    const char16_t *comment;
  } rows[] = {
      {plain, true, u"a", u""},
      {named, true, u"Bee", u"About Bee"},
      {named, false, nullptr, nullptr},
      {outside, true, nullptr, nullptr},
      {dataDir + u"\\missing.zsd", true, nullptr, nullptr},
  };
  for (const auto &r : rows) {
    SCOPED_TRACE(zepttest::Narrow(r.path));
    Open({u"P0", u"P1", u"P2"}, 1);
    gChoice = {false, r.accept, r.path, (DWORD)(r.path.rfind(u'\\') + 1)};
    EXPECT_EQ(Command(kLoad), 1);
    EXPECT_TRUE(gChoice.ran);
    if (!r.name) {
      EXPECT_EQ(PresetGetCount(context), 3);
      continue;
    }
    ASSERT_EQ(PresetGetCount(context), 4);
    EXPECT_EQ(ListGet(Key(3, PRESET_KEY_PATH)), r.path);
    EXPECT_EQ(ListGet(Key(3, PRESET_KEY_NAME)), r.name);
    EXPECT_EQ(ListGet(Key(3, PRESET_KEY_COMMENT)), r.comment);
    EXPECT_EQ(Entries(), 4);
    EXPECT_EQ(SelectionItem(), 3) << "the new preset is selected";
    EXPECT_EQ(ItemText(kItemName), r.name) << "and loaded";
  }
}

// Several files: each name after the folder is registered in order until the list holds 16;
// then 10049 is shown once and the rest are left out. At 16 the dialog does not even open.
TEST_F(PresetDialogTest, LoadSeveralFilesStopsAt16) {
  for (const char16_t *name : {u"x1.zsd", u"x2.zsd", u"x3.zsd"}) PutFile(name, {});
  std::vector<std::u16string> fourteen;
  for (int n = 0; n < 14; n++) fourteen.push_back(u"N" + std::u16string(1, (char16_t)(u'A' + n)));
  Open(fourteen, 2);
  const std::u16string folder = dataDir;
  gChoice = {false, true, folder + u" x1.zsd x2.zsd x3.zsd", (DWORD)folder.size() + 1};
  const DWORD boxes = ZeptUiLogCount();
  EXPECT_EQ(Command(kLoad), 1);
  EXPECT_EQ(BoxesSince(boxes), std::vector<std::u16string>{u"Presets full"});
  ASSERT_EQ(PresetGetCount(context), 16);
  EXPECT_EQ(ListGet(Key(14, PRESET_KEY_PATH)), folder + u"\\x1.zsd");
  EXPECT_EQ(ListGet(Key(15, PRESET_KEY_PATH)), folder + u"\\x2.zsd");
  EXPECT_EQ(ListGet(Key(15, PRESET_KEY_NAME)), u"x2");
  EXPECT_EQ(ListGet(Key(16, PRESET_KEY_PATH)), u"<none>");
  EXPECT_EQ(Entries(), 16);
  EXPECT_EQ(SelectionItem(), 15);

  gChoice = {false, true, folder + u" x3.zsd", (DWORD)folder.size() + 1};
  EXPECT_EQ(Command(kLoad), 1);
  EXPECT_FALSE(gChoice.ran) << "no dialog at 16";
  EXPECT_EQ(PresetGetCount(context), 16);
}

// A list of names whose folder ends with a backslash, names outside the data directories and
// blanks: only files of the data directories are registered.
TEST_F(PresetDialogTest, FileListPaths) {
  PutFile(u"in.zsd", {});
  CreateDirectoryW(u"C:\\Elsewhere", nullptr);
  PutFile(u"out.zsd", {}, u"C:\\Elsewhere");
  Open({u"P0"}, 0);
  PresetAddFromFileList(context, &pages[1], GetDlgItem(window, kList), (dataDir + u"\\ in.zsd  in.zsd").c_str(),
                        (DWORD)dataDir.size() + 2);
  EXPECT_EQ(PresetGetCount(context), 3);
  EXPECT_EQ(ListGet(Key(1, PRESET_KEY_PATH)), dataDir + u"\\in.zsd");
  PresetAddFromFileList(context, &pages[1], GetDlgItem(window, kList), u"C:\\Elsewhere out.zsd ..\\out.zsd", 13);
  EXPECT_EQ(PresetGetCount(context), 3);
  // An offset past the folder's blank (a clamped offset) makes no list of fragments.
  gChoice = {false, true, dataDir + u"\\in.zsd", 0};
  EXPECT_EQ(Command(kLoad), 1);
  EXPECT_EQ(PresetGetCount(context), 4);
}

// The enable states of the buttons by the selection and the count; controls of other pages,
// and other controls, are left to the model.
TEST_F(PresetDialogTest, ButtonStates) {
  const struct {
    LONG presets;
    LONG selected;  // -1: none
    bool back, next, del, load, save;  // disabled
  } rows[] = {
      {5, 0, true, true, true, false, false},
      {5, -1, true, true, true, false, true},
      {5, 1, true, false, false, false, false},
      {5, 2, false, false, false, false, false},
      {5, 4, false, true, false, false, false},
      {16, 3, false, false, false, true, false},
  };
  for (const auto &r : rows) {
    SCOPED_TRACE(testing::Message() << r.presets << " presets, selected " << r.selected);
    std::vector<std::u16string> names;
    for (LONG n = 0; n < r.presets; n++) names.push_back(u"Q" + std::u16string(1, (char16_t)(u'a' + n)));
    Open(names, r.selected);
    const std::pair<WORD, bool> want[] = {{kBack, r.back}, {kNext, r.next}, {kDelete, r.del},
                                          {kLoad, r.load}, {kSave, r.save}};
    for (const auto &w : want) {
      ControlRecord *control = Ctl(w.first);
      control->state = (WORD)(w.second ? 0x3 : 0x7);  // the opposite greyed state, hidden bits set
      NotifyCtlHiddenState query = {control, &pages[1], 0};
      EXPECT_EQ(PresetOnNotify(context, FEATURE_NOTIFY_CTL_HIDDEN_STATE, &query, nullptr), 1) << w.first;
      EXPECT_EQ(query.handled, 1u);
      EXPECT_EQ(control->state, (WORD)(w.second ? 0x7 : 0x3)) << w.first;
    }
  }
  for (WORD id : {kBack, kDelete, kLoad}) {
    ControlRecord *other = CtlFindById(context, &pages[0], id);
    NotifyCtlHiddenState query = {other, &pages[0], 0};
    EXPECT_EQ(PresetOnNotify(context, FEATURE_NOTIFY_CTL_HIDDEN_STATE, &query, nullptr), 0) << "page 1006";
    EXPECT_EQ(query.handled, 0u);
  }
  NotifyCtlHiddenState query = {Ctl(kRefresh), &pages[1], 0};
  EXPECT_EQ(PresetOnNotify(context, FEATURE_NOTIFY_CTL_HIDDEN_STATE, &query, nullptr), 0);
  EXPECT_EQ(PresetOnNotify(context, 4, &query, nullptr), 0);
}

// Refresh: the printer-level values are kept for the pages (ended by {0, 0}), the defaults are
// installed again, and a name used twice is shown with 10052 once the posted selection arrives.
TEST_F(PresetDialogTest, RefreshKeepsPrinterValuesAndShowsARepeatedName) {
  // A list that was never taken back is freed when the dialog opens.
  context->workArea->savedPrinterValues = (PresetSavedValue *)MemAllocZeroed(2 * sizeof(PresetSavedValue));
  Open({u"Std", u"Twice", u"Other", u"Twice"}, 2);
  EXPECT_EQ(context->workArea->savedPrinterValues, nullptr) << "the dialog starts with none";
  const DWORD boxes = ZeptUiLogCount();
  ASSERT_EQ(PageDlgProc(window, WM_COMMAND, MAKEWPARAM(kRefresh, BN_CLICKED), 0), 1);
  const PresetSavedValue *saved = context->workArea->savedPrinterValues;
  ASSERT_NE(saved, nullptr);
  DWORD listed = 0, printerItems = 0;
  for (const PresetSavedValue *v = saved; v->position || v->uiValue; v++, listed++) {
    ItemRow *row = &context->itemTable->rows[v->position];
    EXPECT_TRUE(DevSettingsIsPrinterItem(context, row) || DevSettingsIsCustomMediaItem(context, row)) << row->id;
    EXPECT_TRUE(ItemTypeGetKind(row->type) < ITEM_KIND_TEXT8 || ItemTypeIsBit(row->type)) << row->id;
    EXPECT_EQ(v->uiValue, (DWORD)ItemGetUiValue(context, row)) << row->id;
  }
  // Every numeric printer-level item is kept; a text one, whose value is no number, is not.
  DWORD textItems = 0;
  for (ULONGLONG i = 0; i < context->itemTable->count; i++) {
    const ItemRow *row = &context->itemTable->rows[i];
    if (!DevSettingsIsPrinterItem(context, row) && !DevSettingsIsCustomMediaItem(context, row)) continue;
    const DWORD kind = ItemTypeGetKind(row->type);
    if (kind >= ITEM_KIND_TEXT8 && kind <= ITEM_KIND_TEXTW_TABLE)
      textItems++;
    else
      printerItems++;
  }
  EXPECT_EQ(listed, printerItems);
  EXPECT_GT(textItems, 0u);
  MSG pending = {};
  ASSERT_TRUE(PeekMessageW(&pending, window, PRESET_MSG_SELECT, PRESET_MSG_SELECT, PM_NOREMOVE));
  EXPECT_EQ(pending.wParam, 3u);
  ZeptUiPump();
  const auto shown = BoxesSince(boxes);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), u"Name used twice");
  EXPECT_EQ(Selection(), 3);
  EXPECT_EQ(SelectionItem(), 3);

  // The values go back into their items once the dialog closed; the list is freed.
  const PresetSavedValue *number = saved;
  while ((number->position || number->uiValue) && ItemTypeIsBit(context->itemTable->rows[number->position].type))
    number++;
  ASSERT_TRUE(number->position || number->uiValue) << "a numeric item is kept";
  ItemRow *first = &context->itemTable->rows[number->position];
  const ULONGLONG kept = ItemGetUiValue(context, first);
  ItemSetUiValue(context, first, kept + 1);
  EXPECT_TRUE(PresetRestoreSavedValues(context));
  EXPECT_EQ(ItemGetUiValue(context, first), kept);
  EXPECT_EQ(context->workArea->savedPrinterValues, nullptr);
  EXPECT_FALSE(PresetRestoreSavedValues(context));
}

// A selection message for a preset past the list shows nothing and selects nothing; the
// status edit's paint is left to the edit; controls of other pages are not the dialog's.
TEST_F(PresetDialogTest, HostileAndForeignMessages) {
  Open(Five(), 2);
  const DWORD boxes = ZeptUiLogCount();
  EXPECT_EQ(PresetDialogOnMessage(context, &pages[1], nullptr, PRESET_MSG_SELECT, 999, 0), 1);
  EXPECT_EQ(PresetDialogOnMessage(context, &pages[1], nullptr, PRESET_MSG_SELECT, (WPARAM)-1, 0), 1);
  EXPECT_TRUE(BoxesSince(boxes).empty());
  EXPECT_EQ(Selection(), 2);
  EXPECT_EQ(PresetDialogOnMessage(context, &pages[1], Ctl(kStatus), WM_PAINT, 0, 0), 0);
  EXPECT_EQ(PresetDialogOnMessage(context, &pages[0], CtlFindById(context, &pages[0], kBack), WM_COMMAND, kBack, 0),
            0);
  EXPECT_EQ(PresetDialogOnMessage(context, &pages[1], Ctl(kBack), WM_COMMAND, kNext, 0), 0) << "another id";
  EXPECT_EQ(PresetDialogOnMessage(context, &pages[1], Ctl(kList), WM_COMMAND, kList, 0), 0) << "the list's own";
  EXPECT_EQ(Names(), Five());
}

// The status edit sums up the selected preset's settings each time it paints, and leaves the
// painting itself to the edit.
TEST_F(PresetDialogTest, StatusEditShowsTheSummaryOnPaint) {
  Open(Five(), 1);
  const struct {
    ULONGLONG copies;
    const char16_t *text;
  } rows[] = {{3, u"Copies: 3"}, {7, u"Copies: 7"}};
  for (const auto &r : rows) {
    ItemSetUiValueById(context, 12, r.copies);  // dmCopies
    EXPECT_EQ(PresetDialogOnMessage(context, &pages[1], Ctl(kStatus), WM_PAINT, 0, 0), 0);
    WCHAR text[64] = {};
    GetDlgItemTextW(window, kStatus, text, 64);
    EXPECT_EQ(std::u16string(text), r.text);
  }
}

}  // namespace

}  // namespace test_preset_dialog
