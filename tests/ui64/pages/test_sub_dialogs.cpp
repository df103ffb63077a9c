// Dialogs opened on top of a page: modal sub-dialogs and nested sheets of the language library,
// each inside one history level that a cancel restores and an OK keeps, nested several deep and
// refused when the history has no room. The dialogs run modally; the tests act from the
// machine's idle handler, one step each time a dialog would wait.
#include <functional>

#include <commctrl.h>

#include "storage/default_presets.h"
#include "ui64/pages/preset_refresh_ui.h"
#include "core/items/devmode_history.h"
#include "core/items/item_values.h"
#include "core/system/data_dirs.h"
#include "storage/free_sizes.h"
#include "storage/settings_package.h"
#include "ui64/pages/file_dialog_hook.h"
#include "ui64/pages/file_dialogs.h"
#include "tests/ui64/pages/page_test_fixture.h"
#include "tests/support/golden_shot.h"
#include "ui64/pages/sub_dialogs.h"
#include "zeptsim/shot.h"

namespace test_sub_dialogs {

namespace {

using namespace pagetest;

constexpr WORD kNoSettingsPage = 1020, kOptionPageWithoutTemplate = 1012;
constexpr WORD kModalA = 1010, kNestedB = 1003, kNestedC = 1004, kNestedD = 1005, kUnknownPage = 1999;
constexpr UINT kMsgOpen = WM_APP + 1;
constexpr WCHAR kNestedCaption[] = u"More settings";

std::vector<std::function<void()>> gSteps;
size_t gNextStep = 0;

// When the steps run out, a dialog still waiting is ended so that a failing test cannot hang.
BOOL CALLBACK Idle(void *) {
  if (gNextStep < gSteps.size()) {
    gSteps[gNextStep++]();
    return TRUE;
  }
  HWND active = GetActiveWindow();
  if (active && (GetWindowLongPtrW(active, GWL_STYLE) & WS_POPUP) && IsWindowEnabled(active)) {
    ADD_FAILURE() << "a dialog is still open after the last step";
    PostMessageW(active, WM_COMMAND, IDCANCEL, 0);
    return TRUE;
  }
  return FALSE;
}

// The same for file dialogs, which a message box above them leaves to its scripted answer.
BOOL CALLBACK IdleFile(void *) {
  HWND active = GetActiveWindow();
  if (!active || !GetDlgItem(active, FILE_DLG_NAME_EDIT)) return FALSE;
  if (gNextStep < gSteps.size()) {
    gSteps[gNextStep++]();
    return TRUE;
  }
  ADD_FAILURE() << "the file dialog is still open after the last step";
  PostMessageW(active, WM_COMMAND, IDCANCEL, 0);
  return TRUE;
}

// Notifications 34 and 35 with their page record.
struct Closed {
  DWORD code;
  const PageRecord *page;
};
std::vector<Closed> gClosed;
INT RecordClosed(DriverContext *, DWORD code, void *record, void *) {
  if ((code == 34 || code == 35) && record) gClosed.push_back({code, *(const PageRecord *const *)record});
  return 0;
}

// What the opener window opens when it gets kMsgOpen: a dialog opened from inside a running
// dialog, as a button of that dialog would.
struct OpenRequest {
  DriverContext *context;
  WORD mode, pageId;
  HWND owner;
  INT result;
};
LRESULT CALLBACK OpenerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kMsgOpen) {
    OpenRequest *request = (OpenRequest *)lParam;
    request->result = PageOpenDialog(request->context, request->mode, request->pageId, request->owner);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

class SubDialogTest : public PageEngineTest {
 protected:
  void SetUp() override {
    PageEngineTest::SetUp();
    if (HasFatalFailure()) return;
    // Pages 1003-1005 join 1002 in the nested sheet; page 1010 is one more modal dialog.
    AddPage(kNestedB, PAGE_PRESET_APPLY, {Ctl(2110, 1)});
    AddPage(kNestedC, PAGE_PRESET_APPLY, {Ctl(2120, 1)});
    AddPage(kNestedD, PAGE_PRESET_APPLY, {Ctl(2130, 1)});
    AddPage(kModalA, PAGE_MODAL, {Ctl(IDOK, 30)});
    AddPage(kNoSettingsPage, PAGE_MODAL, {});
    AddPage(kOptionPageWithoutTemplate, PAGE_MODAL, {});
    for (size_t i = 0; i < pages.size(); i++) {
      pages[i].controls = controls[i].empty() ? nullptr : controls[i].data();
      pages[i].controlCount = (SHORT)controls[i].size();
    }
    table = {pages.size(), pages.data()};
    // The dialogs run from the language library: it gets the templates besides the texts.
    auto child = [](WORD control, const char *text) {
      return Dialog(std::string(kChildPage) + "caption " + text + "\ncontrol " + std::to_string(control) +
                    " Static 4 4 200 10 0x50000000 text " + text + "\n");
    };
    std::vector<zeptres::Resource> dialogs = {
        {5, kLayoutPage, 0x409, child(2100, "6")},
        {5, kNestedB, 0x409, child(2110, "7")},
        {5, kNestedC, 0x409, child(2120, "8")},
        {5, kNestedD, 0x409, child(2130, "9")},
        {5, kModalA, 0x409, Dialog(std::string(kModalPage) + kEndButtons)},
        {5, kOtherModal, 0x409, Dialog(std::string(kModalPage) + kEndButtons)},
        {5, kOptionPage, 0x409, Dialog(std::string(kModalPage) + kEndButtons)},
        {5, kNoSettingsPage, 0x409, Dialog(std::string(kModalPage) + kEndButtons)},
    };
    zeptres::StringSet strings = {{0x409,
                                   {{1, u"Dialog"},
                                    {2, u"OK"},
                                    {3, u"Cancel"},
                                    {5001, kNestedCaption},
                                    {6, u"Layout"},
                                    {7, u"Finishing"},
                                    {8, u"Quality"},
                                    {9, u"Stamp"},
                                    {kTitle, u"Page"}}}};
    ResFreeDlls(context);
    zepttest::WriteHostFile(machine->HostPath(PathGetLangResDll(context)), zepttest::BundleBytes(strings, dialogs));
    ASSERT_NE(ResLoadLanguageDll(context), nullptr);

    FeatureHandlersFree(context);
    set = {0, nullptr, RecordCommand, RecordMessage, RecordClosed};
    ASSERT_EQ((DWORD)ERROR_SUCCESS, FeatureHandlersCreateFrom(context, &set, 1));
    gClosed.clear();
    gSteps.clear();
    gNextStep = 0;
    ZeptUiSetIdleHandler(Idle, nullptr);

    WNDCLASSW wc = {};
    wc.lpfnWndProc = OpenerProc;
    wc.lpszClassName = u"SubDialogOpener";
    RegisterClassW(&wc);
    opener = Track(CreateWindowExW(0, u"SubDialogOpener", u"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr));
    ASSERT_NE(opener, nullptr);
  }
  void TearDown() override {
    ZeptUiSetIdleHandler(nullptr, nullptr);
    PageEngineTest::TearDown();
  }
  // Runs PageOpenDialog with `steps` acting while it waits; every step must have run.
  INT Open(WORD mode, WORD pageId, HWND owner, std::vector<std::function<void()>> steps) {
    gSteps = std::move(steps);
    gNextStep = 0;
    const INT result = PageOpenDialog(context, mode, pageId, owner);
    EXPECT_EQ(gNextStep, gSteps.size()) << "steps left when the dialog returned";
    return result;
  }
  // Asks the opener to open a dialog from inside the running one.
  void OpenInside(OpenRequest *request) { PostMessageW(opener, kMsgOpen, 0, (LPARAM)request); }
  static void Press(WORD id) {
    HWND dialog = GetActiveWindow();
    ASSERT_NE(dialog, nullptr);
    HWND button = GetDlgItem(dialog, id);
    ASSERT_NE(button, nullptr) << "button " << id;
    SendMessageW(button, BM_CLICK, 0, 0);
  }
  static void PressSheet(int button) { SendMessageW(GetActiveWindow(), PSM_PRESSBUTTON, button, 0); }
  std::vector<BYTE> Devmode() const { return {context->devmode, context->devmode + DEVMODE_BUFFER_SIZE}; }
  ULONGLONG Get(WORD item) { return ItemGetValueById(context, item, nullptr); }
  void Set(WORD item, ULONGLONG value) { ItemSetValueById(context, item, value); }
  // Compares the shot of `window` with tests/golden/ui/`name` (ZEPT_UPDATE_GOLDEN=1 rewrites it).
  void ExpectGoldenShot(HWND window, const std::string &name) {
    zepttest::ExpectGoldenShot(window, machine->HostPath(u"C:\\" + std::u16string(name.begin(), name.end())), name);
  }

  HWND opener = nullptr;
};

// Cancel restores what the dialog changed and raises 34; OK keeps it, raises 35, tells the sheet
// that its page changed and refreshes that page. The page that was current is current again.
TEST_F(SubDialogTest, ModalDialogCancelRestoresOkKeeps) {
  HWND sheet = MakeSheet();
  HWND page = OpenPage(sheet, kPresetPage);
  ASSERT_NE(page, nullptr);
  Set(12, 2);
  const DWORD depth = DevmodeHistoryGetDepth(context);
  for (WORD end : {(WORD)IDCANCEL, (WORD)IDOK}) {
    SCOPED_TRACE(end == IDOK ? "OK" : "Cancel");
    gClosed.clear();
    gSheet = {};
    const std::vector<BYTE> before = Devmode();
    bool inside = false;
    const INT result = Open(DIALOG_MODE_MODAL, kOtherModal, page,
                            {[&] {
                              inside = Page(kOtherModal)->open == 1 && context->currentPageId == kOtherModal &&
                                       DevmodeHistoryGetDepth(context) == depth + 1;
                              Set(12, 7);
                              Press(end);
                            }});
    EXPECT_TRUE(inside) << "the dialog runs open, current and inside a level of its own";
    EXPECT_EQ(result, end);
    EXPECT_EQ(Page(kOtherModal)->open, 0u);
    EXPECT_EQ(context->currentPageId, kPresetPage);
    EXPECT_EQ(DevmodeHistoryGetDepth(context), depth);
    ASSERT_EQ(gClosed.size(), 1u);
    EXPECT_EQ(gClosed[0].code, end == IDOK ? 35u : 34u);
    EXPECT_EQ(gClosed[0].page, Page(kOtherModal));
    if (end == IDCANCEL) {
      EXPECT_EQ(Devmode(), before);
      EXPECT_EQ(Get(12), 2u);
      EXPECT_FALSE(gSheet.Has(PSM_CHANGED, (WPARAM)page));
    } else {
      EXPECT_EQ(Get(12), 7u);
      EXPECT_TRUE(gSheet.Has(PSM_CHANGED, (WPARAM)page)) << "the sheet is told its page changed";
    }
    // Both the restore and the refresh of the page underneath leave no change marked.
    EXPECT_EQ(ItemFindById(context, 12)->state & ITEM_STATE_CHANGE_MASK, 0u);
    EXPECT_EQ(context->workArea->dirty, 0u);
  }
}

// A dialog without an owner keeps an accepted change but tells no sheet; a dialog whose page
// changes no settings (1020) refreshes the page underneath without marking the sheet changed.
TEST_F(SubDialogTest, AcceptedWithoutOwnerOrWithoutSettings) {
  HWND sheet = MakeSheet();
  HWND page = OpenPage(sheet, kPresetPage);
  Open(DIALOG_MODE_MODAL, kOtherModal, nullptr, {[&] { Set(12, 5); Press(IDOK); }});
  EXPECT_EQ(Get(12), 5u);
  EXPECT_TRUE(gSheet.messages.empty());
  EXPECT_EQ(context->currentPageId, kPresetPage);
  EXPECT_NE(ItemFindById(context, 12)->state & ITEM_STATE_CHANGE_MASK, 0u) << "no page was refreshed";

  EXPECT_EQ(Open(DIALOG_MODE_MODAL, kNoSettingsPage, page, {[&] { Set(12, 6); Press(IDOK); }}), IDOK);
  EXPECT_EQ(Get(12), 6u);
  EXPECT_FALSE(gSheet.Has(PSM_CHANGED, (WPARAM)page));
  EXPECT_EQ(ItemFindById(context, 12)->state & ITEM_STATE_CHANGE_MASK, 0u) << "the page underneath was refreshed";
  EXPECT_EQ(gClosed.back().code, 35u);
}

// A page without a template cannot run: the dialog's failure counts as a cancel.
TEST_F(SubDialogTest, ADialogThatCannotRunIsCancelled) {
  Set(12, 3);
  EXPECT_EQ(Open(DIALOG_MODE_MODAL, kOptionPageWithoutTemplate, nullptr, {}), -1);
  EXPECT_EQ(Get(12), 3u);
  ASSERT_EQ(gClosed.size(), 1u);
  EXPECT_EQ(gClosed[0].code, 34u);
}

// An unknown page opens nothing and leaves the history as it was; without the language library
// nothing opens at all.
TEST_F(SubDialogTest, UnknownPageAndNoLanguageLibrary) {
  HWND sheet = MakeSheet();
  OpenPage(sheet, kPresetPage);
  Set(12, 3);
  DevmodeHistoryPush(context);
  Set(12, 4);
  const DWORD depth = DevmodeHistoryGetDepth(context);
  const std::vector<BYTE> before = Devmode();
  const BYTE *newest = context->workArea->history[0];
  const std::vector<BYTE> level(newest, newest + DEVMODE_BUFFER_SIZE);
  EXPECT_EQ(Open(DIALOG_MODE_MODAL, kUnknownPage, nullptr, {}), 0);
  EXPECT_EQ(DevmodeHistoryGetDepth(context), depth);
  EXPECT_EQ(std::vector<BYTE>(context->workArea->history[0], context->workArea->history[0] + DEVMODE_BUFFER_SIZE), level);
  EXPECT_EQ(Get(12), 4u) << "the level of the unknown page gives back what was live";
  EXPECT_EQ(context->currentPageId, kPresetPage);
  EXPECT_TRUE(gClosed.empty());

  ResFreeDlls(context);
  ASSERT_TRUE(DeleteFileW(PathGetLangResDll(context)));
  for (WORD mode : {DIALOG_MODE_MODAL, DIALOG_MODE_PRESET_PAGES}) {
    EXPECT_EQ(Open(mode, mode == DIALOG_MODE_MODAL ? kOtherModal : kNestedB, nullptr, {}), -1);
    EXPECT_EQ(DevmodeHistoryGetDepth(context), depth);
    EXPECT_EQ(Devmode(), before);
    EXPECT_EQ(context->currentPageId, kPresetPage);
    EXPECT_EQ(Page(kOtherModal)->open, 0u);
  }
  EXPECT_TRUE(gClosed.empty());
}

// A dialog opens while it leaves one level free for the work inside it; with fewer it is refused
// and nothing changes.
TEST_F(SubDialogTest, RefusedWhenTheHistoryHasNoRoom) {
  while (DevmodeHistoryGetDepth(context) < DEVMODE_HISTORY_DEPTH - 2) DevmodeHistoryPush(context);
  bool ran = false;
  EXPECT_EQ(Open(DIALOG_MODE_MODAL, kOtherModal, nullptr,
                 {[&] {
                   ran = DevmodeHistoryGetDepth(context) == DEVMODE_HISTORY_DEPTH - 1;
                   // The test load inside still has its level.
                   EXPECT_EQ(DevmodeHistoryPush(context), (DWORD)HISTORY_DONE);
                   DevmodeHistoryPop(context, TRUE);
                   Press(IDCANCEL);
                 }}),
            IDCANCEL);
  EXPECT_TRUE(ran);
  gClosed.clear();
  DevmodeHistoryPush(context);
  const std::vector<BYTE> before = Devmode();
  const DWORD log = ZeptUiLogCount();
  EXPECT_EQ(Open(DIALOG_MODE_MODAL, kOtherModal, nullptr, {}), -1);
  EXPECT_EQ(Open(DIALOG_MODE_PRESET_PAGES, kNestedB, nullptr, {}), -1);
  EXPECT_EQ(DevmodeHistoryGetDepth(context), DEVMODE_HISTORY_DEPTH - 1);
  EXPECT_EQ(Devmode(), before);
  EXPECT_EQ(ZeptUiLogCount(), log);
  EXPECT_TRUE(gClosed.empty());
}

// The nested sheet of the pages flagged 0x10: those pages in table order, the asked page shown
// first, the printer name as caption; mask 0x20 has string 5001 as caption.
TEST_F(SubDialogTest, NestedSheetOfThePresetPages) {
  HWND sheet = MakeSheet();
  HWND page = OpenPage(sheet, kPresetPage);
  Page(kLayoutPage)->window = (HWND)(ULONG_PTR)0x1234;  // a stale window is forgotten
  std::u16string caption;
  LRESULT tabs = 0;
  WORD shown = 0;
  const INT result = Open(DIALOG_MODE_PRESET_PAGES, kNestedC, page,
                          {[&] {
                            HWND nested = GetActiveWindow();
                            WCHAR text[128] = {};
                            GetWindowTextW(nested, text, 128);
                            caption = text;
                            tabs = SendMessageW(PropSheet_GetTabControl(nested), TCM_GETITEMCOUNT, 0, 0);
                            shown = context->currentPageId;
                            EXPECT_EQ(Page(kNestedC)->window, (HWND)SendMessageW(nested, PSM_GETCURRENTPAGEHWND, 0, 0));
                            ExpectGoldenShot(nested, "opendialog_nested_sheet.png");
                            PressSheet(PSBTN_CANCEL);
                          }});
  EXPECT_EQ(caption, PrnGetPrinterName(context));
  EXPECT_EQ(tabs, 4) << "pages 1002-1005";
  EXPECT_EQ(shown, kNestedC);
  EXPECT_EQ(result, 0) << "a cancelled sheet";
  EXPECT_EQ(context->currentPageId, kPresetPage);
  ASSERT_EQ(gClosed.size(), 1u);
  EXPECT_EQ(gClosed[0].code, 34u);

  // A page flagged 0x20 asks for the sheet of the nested pages (here 1002 alone).
  Open(DIALOG_MODE_MODAL, kLayoutPage, page,
       {[&] {
         WCHAR text[128] = {};
         GetWindowTextW(GetActiveWindow(), text, 128);
         caption = text;
         tabs = SendMessageW(PropSheet_GetTabControl(GetActiveWindow()), TCM_GETITEMCOUNT, 0, 0);
         PressSheet(PSBTN_CANCEL);
       }});
  EXPECT_EQ(caption, kNestedCaption);
  EXPECT_EQ(tabs, 1);
}

// Five levels inside each other: the sheet's, a nested sheet, a sub-dialog opened from it, a
// dialog opened from that, and a test load inside the innermost. Each changes a setting of its
// own; cancelled from the inside out, each level gives back exactly its own change.
TEST_F(SubDialogTest, FiveLevelsCancelledOneByOne) {
  // Five settings of the devmode that take a changed value.
  WORD items[5] = {};
  ULONGLONG original[5], changed[5];
  int found = 0;
  for (WORD id : {12, 7, 171, 37, 60, 79, 61, 348}) {
    if (found == 5) break;
    const ULONGLONG was = Get(id), other = was == 1 ? 2 : 1;
    Set(id, other);
    if (Get(id) != other) continue;
    Set(id, was);
    items[found] = id, original[found] = was, changed[found] = other;
    found++;
  }
  ASSERT_EQ(found, 5);
  // Which levels' changes are live: the first `n`.
  auto expectLive = [&](int n, const char *where) {
    for (int i = 0; i < 5; i++) EXPECT_EQ(Get(items[i]), i < n ? changed[i] : original[i]) << where << ", item " << items[i];
  };
  HWND sheet = MakeSheet();
  HWND page = OpenPage(sheet, kPresetPage);
  const DWORD base = DevmodeHistoryGetDepth(context);
  DevmodeHistoryPush(context);  // the sheet's level
  Set(items[0], changed[0]);
  OpenRequest sub = {context, DIALOG_MODE_MODAL, kModalA, nullptr, 99};
  OpenRequest file = {context, DIALOG_MODE_MODAL, kOtherModal, nullptr, 99};
  const INT result =
      Open(DIALOG_MODE_PRESET_PAGES, kNestedB, page,
           {[&] {
              EXPECT_EQ(DevmodeHistoryGetDepth(context), base + 2);
              Set(items[1], changed[1]);
              sub.owner = Page(kNestedB)->window;
              OpenInside(&sub);
            },
            [&] {
              EXPECT_EQ(DevmodeHistoryGetDepth(context), base + 3);
              Set(items[2], changed[2]);
              file.owner = Page(kModalA)->window;
              OpenInside(&file);
            },
            [&] {
              EXPECT_EQ(DevmodeHistoryGetDepth(context), base + 4);
              Set(items[3], changed[3]);
              ASSERT_EQ(DevmodeHistoryPush(context), (DWORD)HISTORY_DONE);  // a test load
              Set(items[4], changed[4]);
              expectLive(5, "five levels deep");
              DevmodeHistoryPop(context, TRUE);
              expectLive(4, "test load undone");
              Press(IDCANCEL);
            },
            [&] {
              expectLive(3, "inner dialog cancelled");
              EXPECT_EQ(context->currentPageId, kModalA);
              Press(IDCANCEL);
            },
            [&] {
              expectLive(2, "sub-dialog cancelled");
              PressSheet(PSBTN_CANCEL);
            }});
  EXPECT_EQ(sub.result, IDCANCEL);
  EXPECT_EQ(file.result, IDCANCEL);
  EXPECT_EQ(result, 0);
  expectLive(1, "nested sheet cancelled");
  EXPECT_EQ(DevmodeHistoryGetDepth(context), base + 1);
  EXPECT_EQ(context->currentPageId, kPresetPage);
  DevmodeHistoryPop(context, TRUE);
  expectLive(0, "sheet cancelled");
  std::vector<DWORD> codes;
  for (const Closed &c : gClosed) codes.push_back(c.code);
  EXPECT_EQ(codes, (std::vector<DWORD>{34, 34, 34}));
}

// The settings-file dialogs of the language library compiled from the sample model's source,
// run by the machine's old-style common dialog with the driver's hook: what their buttons chose
// is carried out once they have ended.
class FileResultTest : public PageEngineTest {
 protected:
  void SetUp() override {
    PageEngineTest::SetUp();
    if (HasFatalFailure()) return;
    AddPage(kSettingsPage, PAGE_MODAL | PAGE_FILE_SETTINGS, {});
    AddPage(kSavePage, PAGE_MODAL | PAGE_FILE_SAVE, {});
    for (size_t i = 0; i < pages.size(); i++) {
      pages[i].controls = controls[i].empty() ? nullptr : controls[i].data();
      pages[i].controlCount = (SHORT)controls[i].size();
    }
    table = {pages.size(), pages.data()};
    ResFreeDlls(context);
    std::string why;
    ASSERT_TRUE(zeptres::CompileFile(ZEPT_SOURCE_DIR "/data/resources/zept148rus.txt",
                                     machine->HostPath(PathGetLangResDll(context)), why))
        << why;
    ASSERT_NE(ResLoadLanguageDll(context), nullptr);
    CreateDirectoryW(kFolder, nullptr);
    // The packages go into the machine's data directory.
    WCHAR data[MAX_PATH] = {};
    ASSERT_NE(0u, PathGetMachineDataDir(data, MAX_PATH, context));
    CreateDirectoryW(data, nullptr);
    // A user's settings file holds the ten free paper sizes, which a package carries.
    WCHAR section[64] = {};
    for (LONG n = 0; n < FreeSizeGetCount(context); n++)
      ASSERT_TRUE(IniSetString(FreeSizeFormatSection(section, n, context), u"ZstVersion", u"322",
                               PathGetUserSettingsFile(context)));
    // The dialogs start in the test's folder.
    for (WORD id : {kSettingsPage, kSavePage}) FileDlgRememberFolder(context, Page(id), u"C:\\sets\\x");
    gSteps.clear();
    gNextStep = 0;
    ZeptUiSetIdleHandler(IdleFile, nullptr);
  }
  void TearDown() override {
    ZeptUiSetIdleHandler(nullptr, nullptr);
    PageEngineTest::TearDown();
  }
  // Runs the file dialog of `pageId`: types `name` and presses `button` when it waits; the boxes
  // it shows get `answers`.
  INT Run(WORD pageId, const std::u16string &name, WORD button, std::vector<int> answers = {}) {
    gSteps = {[name, button, answers] {
      if (!answers.empty()) ZeptUiQueueAnswers(answers.data(), (DWORD)answers.size());
      HWND dialog = GetActiveWindow();
      ASSERT_NE(GetDlgItem(dialog, FILE_DLG_NAME_EDIT), nullptr) << "the file dialog waits";
      SetDlgItemTextW(dialog, FILE_DLG_NAME_EDIT, name.c_str());
      PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), (LPARAM)GetDlgItem(dialog, button));
    }};
    gNextStep = 0;
    const INT result = PageOpenDialog(context, DIALOG_MODE_MODAL, pageId, nullptr);
    EXPECT_EQ(gNextStep, gSteps.size());
    return result;
  }
  ULONGLONG Get(WORD item) { return ItemGetValueById(context, item, nullptr); }
  void Set(WORD item, ULONGLONG value) { ItemSetValueById(context, item, value); }
  static bool Exists(const std::u16string &path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }
  // The package folder a saved file's list file names, or empty.
  std::u16string PackageOf(const std::u16string &saved) {
    WCHAR list[MAX_PATH] = {}, package[MAX_PATH] = {};
    if (!ScenarioListFileName(saved.c_str(), list)) return u"";
    IniGetString(u"ScenarioInstallData", u"DefaultZst", u"", package, MAX_PATH, list);
    return package;
  }
  static std::u16string ListFile(const std::u16string &saved) {
    WCHAR list[MAX_PATH] = {};
    ScenarioListFileName(saved.c_str(), list);
    return list;
  }

  static constexpr WORD kSettingsPage = 4002, kSavePage = 4009;
  static constexpr WCHAR kFolder[] = u"C:\\sets";
  static constexpr WORD kItem = 12;
};

// Save writes the settings file and its package; load reads the file back into the settings and
// keeps them; delete removes the file and its package.
TEST_F(FileResultTest, SaveLoadAndDelete) {
  const std::u16string file = u"C:\\sets\\office.zst";
  Set(kItem, 3);
  EXPECT_EQ(Run(kSettingsPage, u"office", (WORD)FILE_RESULT_SAVE), 1) << "the save's result";
  EXPECT_TRUE(Exists(file));
  const std::u16string package = PackageOf(file);
  ASSERT_FALSE(package.empty()) << "the list file names the package";
  EXPECT_TRUE(Exists(package));
  EXPECT_EQ(ItemFindById(context, kItem)->state & ITEM_STATE_CHANGE_MASK, 0u) << "the saved settings are unmarked";

  Set(kItem, 5);
  const DWORD depth = DevmodeHistoryGetDepth(context);
  EXPECT_NE(Run(kSettingsPage, u"office", (WORD)FILE_RESULT_LOAD), 0);
  EXPECT_EQ(Get(kItem), 3u) << "the loaded settings are kept";
  EXPECT_EQ(DevmodeHistoryGetDepth(context), depth);

  const DWORD boxes = ZeptUiLogCount();
  EXPECT_NE(Run(kSettingsPage, u"office.zst", (WORD)FILE_RESULT_DELETE, {IDOK}), 0);
  EXPECT_EQ(BoxesSince(boxes).size(), 1u) << "the delete is confirmed";
  EXPECT_FALSE(Exists(file));
  EXPECT_FALSE(Exists(package)) << "the package goes with its file";
  EXPECT_FALSE(Exists(ListFile(file)));
  EXPECT_EQ(context->currentPageId, 0);
}

// A file that cannot be deleted keeps its package.
TEST_F(FileResultTest, FailedDeleteKeepsThePackage) {
  const std::u16string file = u"C:\\sets\\kept.zst";
  ASSERT_EQ(Run(kSettingsPage, u"kept", (WORD)FILE_RESULT_SAVE), 1);
  const std::u16string package = PackageOf(file);
  ASSERT_TRUE(Exists(package));
  // Held open without sharing delete: the delete fails.
  HANDLE held = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  Run(kSettingsPage, u"kept.zst", (WORD)FILE_RESULT_DELETE, {IDOK});
  CloseHandle(held);
  EXPECT_TRUE(Exists(file));
  EXPECT_TRUE(Exists(package));
  EXPECT_TRUE(Exists(ListFile(file)));
}

// A save in the settings save dialog that fails shows the system's text of the settings-file
// status with the printer name as caption; the settings-file dialog leaves that to the save.
TEST_F(FileResultTest, FailedSaveInTheSaveDialogIsShown) {
  const std::u16string file = u"C:\\sets\\fixed.zst";
  // A settings file of before, now read-only.
  HANDLE made = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(made, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  WriteFile(made, "[ZEPT]\r\n", 8, &written, nullptr);
  CloseHandle(made);
  ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));
  const DWORD boxes = ZeptUiLogCount();
  // The replace question is answered OK; the save then fails on the read-only file.
  EXPECT_NE(Run(kSavePage, u"fixed", IDOK, {IDOK, IDOK}), 1);
  const std::vector<Box> shown = BoxesSince(boxes);
  ASSERT_EQ(shown.size(), 2u);
  WCHAR system[512] = {};
  FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, SetFileGetLastError(context), 0,
                 system, 512, nullptr);
  EXPECT_NE(system[0], 0) << "the status has a system text";
  EXPECT_EQ(shown[1].text, std::u16string(system));
  EXPECT_EQ(shown[1].caption, std::u16string(PrnGetPrinterName(context)));
  EXPECT_EQ(shown[1].type & 0xF0, (UINT)MB_ICONWARNING);
}

// Cancelling a file dialog opens no file and gives back what was changed inside it.
TEST_F(FileResultTest, CancelledFileDialog) {
  Set(kItem, 4);
  gSteps = {[&] {
    Set(kItem, 6);
    PostMessageW(GetActiveWindow(), WM_COMMAND, IDCANCEL, 0);
  }};
  gNextStep = 0;
  EXPECT_EQ(PageOpenDialog(context, DIALOG_MODE_MODAL, kSavePage, nullptr), 0);
  EXPECT_EQ(gNextStep, 1u);
  EXPECT_EQ(Get(kItem), 4u);
  EXPECT_FALSE(Exists(u"C:\\sets\\office.zst"));
}

// The default-preset refresh's first-use step as the sheets answer it: message 7004, then the
// installed-options dialog with the first-use flag set while it runs (the page refresh hides its
// Cancel button meanwhile), accepted only with OK; the device sheet's variant shows the message alone.
TEST_F(SubDialogTest, PresetRefreshShowsTheOptionsDialogAsAFirstUseStep) {
  SheetInstallPresetRefreshUi();
  PresetRefreshUi *ui = PresetSetRefreshUi(nullptr);
  PresetSetRefreshUi(ui);
  ASSERT_NE(ui, nullptr);
  ASSERT_NE(ui->showOptions, nullptr);
  const struct {
    WORD button;
    BOOL accepted;
  } rows[] = {{IDOK, TRUE}, {IDCANCEL, FALSE}};
  for (const auto &row : rows) {
    const DWORD boxes = ZeptUiLogCount();
    bool flagged = false, current = false;
    gSteps = {[] { Press(IDOK); },  // message 7004
              [&] {
      flagged = context->workArea->cascade.optionFirstUse != 0;
      current = context->currentPageId == kOptionPage;
      Press(row.button);
    }};
    gNextStep = 0;
    EXPECT_EQ(ui->showOptions(context, TRUE, ui->data), row.accepted) << row.button;
    EXPECT_EQ(gNextStep, 2u) << "the dialog ran";
    const auto shown = BoxesSince(boxes);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].type, (UINT)(MB_ICONINFORMATION | MB_OK));
    EXPECT_TRUE(flagged) << "the first-use flag is set while the dialog runs";
    EXPECT_TRUE(current);
    EXPECT_EQ(context->workArea->cascade.optionFirstUse, 0) << "and cleared after it";
  }
  const DWORD boxes = ZeptUiLogCount();
  gSteps = {[] { Press(IDOK); }};
  gNextStep = 0;
  EXPECT_FALSE(ui->showOptions(context, FALSE, ui->data));
  EXPECT_EQ(BoxesSince(boxes).size(), 1u) << "the message alone";
  // The drop question: message 10017 with OK and Cancel, its answer passed on.
  ASSERT_NE(ui->askDrop, nullptr);
  for (WORD answer : {IDOK, IDCANCEL}) {
    gSteps = {[answer] { Press(answer); }};
    gNextStep = 0;
    EXPECT_EQ(ui->askDrop(context, ui->data), answer == IDOK ? PRESET_ANSWER_OK : PRESET_ANSWER_CANCEL);
  }
  PresetSetRefreshUi(nullptr);
}

}  // namespace

}  // namespace test_sub_dialogs
