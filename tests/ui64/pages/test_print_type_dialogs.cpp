// The print-method, password, advanced and authentication dialogs opened from their real
// templates in a full sheets context: a password confirmed by its second entry, mistyped or
// cancelled; merge names against the merge folder; the typing and paste filters of the name,
// password and key fields; the authentication texts handed to the job-information library and
// wiped from the context; the network key asked again on Apply; the focus after an alert.
// Modal dialogs run for real: the tests act from the machine's idle handler while one waits.
#include <gtest/gtest.h>

#include <errno.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <prsht.h>
#include <wchar16.h>
#include <windows.h>
#include "core/catalogue/item_lookup.h"
#include "core/catalogue/item_types.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/system/ini.h"
#include "storage/sheet_apply.h"
#include "tests/core/ctx_context_support.h"
#include "tests/support/bundles.h"
#include "tests/support/jobinfo_log.h"
#include "tests/support/message_boxes.h"
#include "tools/zeptres/bundle_writer.h"
#include "ui64/pages/change_cascade.h"
#include "ui64/pages/feature_sets.h"
#include "ui64/pages/page_bind.h"
#include "ui64/pages/page_proc.h"
#include "ui64/pages/page_refresh.h"
#include "ui64/pages/print_type_page.h"
#include "ui64/pages/sub_dialogs.h"
#include "ui64/ui/resources.h"
#include "zeptsim/machine.h"
#include "zeptsim/ui.h"
#include "zeptsim/ui_input.h"

namespace test_print_type_dialogs {

namespace {

// Each id serves twice: it names the template script under data/resources/pages, for example
// 4005.dlg, and it is the resource id under which PageDlgProc's dialog is created. A page used by
// a test therefore also has to be in the list PlaceLanguage compiles.
constexpr WORD kPagePrintType = 1019, kPagePassword = 4005, kPageAdvanced = 4019, kPageAuthAgain = 4020,
               kPageKeyAgain = 4021, kPageAuth = 4022;
// Which password field a print method uses shows in the test tables: method 1 goes with
// kCtlPassword1, 3 with kCtlPassword3, 9 with kCtlPassword9, and 0, 8 and 10 with
// kCtlPasswordOther. The last three fields share one item, so they differ in the window but not in
// the stored value.
constexpr WORD kCtlUserId = 2241, kCtlMerge = 2243, kCtlPassword1 = 2245, kCtlPassword3 = 2533, kCtlPassword9 = 3060,
               kCtlPasswordOther = 3108, kCtlOwner = 2423, kCtlDocument = 2532, kCtlName8 = 3058, kCtlName9 = 3059,
               kCtlName10 = 3107, kCtlConfirm = 2527, kCtlKey = 2988, kCtlAuthAgain = 2996, kCtlKeyAgain = 2999,
               kCtlAuthUser = 3003, kCtlAuthPassword = 3006;
// kItemJobPassword holds only the password of method 1; the other password fields write
// kItemStoredPassword. The two "again" items hold the second entries of the authentication
// password and of the network key, and the tests expect them wiped after the comparison.
constexpr WORD kItemMethod = 209, kItemCharSet = 686, kItemJobPassword = 207, kItemStoredPassword = 208,
               kItemMergeName = 205, kItemAuthUser = 1112, kItemAuthPassword = 1113, kItemKey = 1114,
               kItemAuthAgain = 1115, kItemKeyAgain = 1116, kItemAuthMode = 10354, kItemSecureMode = 10355,
               kItemUserCharSet = 613, kItemPasswordCharSet = 614;

// The script of the running test, consumed by Idle one entry per wait. An empty list switches Idle
// off, so modeless tests can pump messages without anything being pressed for them.
std::vector<std::function<void()>> gSteps;
// Index of the next step to run. It equals gSteps.size() once the script is used up, which is what
// the tests compare at the end.
size_t gNextStep = 0;
// The idle callback is a plain function that ignores its argument, so it reaches the fixture's
// context through this global. SetUp refreshes it for each test because each test has its own
// context.
DriverContext *gContext = nullptr;

// One step each time a page dialog waits (message boxes answer by themselves); a dialog still
// open after the last step is cancelled.
BOOL CALLBACK Idle(void *) {
  // The window is looked up anew at each wait, so one script can run across nested dialogs: when
  // OK opens the second-entry dialog, that one is active and receives the next step.
  HWND active = GetActiveWindow();
  // FALSE tells the caller that nothing was done. The empty check comes first, so the page lookup
  // is not made with a context while no script is running.
  if (gSteps.empty() || !active || !PageFindByWindow(gContext, active)) return FALSE;
  if (gNextStep < gSteps.size()) {
    // The index is raised before the step's body runs. If a step itself leads to a nested wait,
    // the inner call takes the following step instead of repeating this one.
    gSteps[gNextStep++]();
    return TRUE;
  }
  // Only a popup dialog is cancelled here. Without this a script that is one step short would
  // leave the modal loop waiting forever; with it the test fails and goes on.
  if (GetWindowLongPtrW(active, GWL_STYLE) & WS_POPUP) {
    ADD_FAILURE() << "a dialog is still open after the last step";
    PostMessageW(active, WM_COMMAND, IDCANCEL, 0);
    return TRUE;
  }
  return FALSE;
}

// Row 9 of the interface library's sets as the print-method set hands its dialogs' messages on.
INT DialogMessages(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam,
                   LPARAM lParam, void *) {
  // The trailing set argument is dropped and everything else is passed through, since the handler
  // takes no such argument. The return value is the handler's own, so 1 still means handled.
  return PrintTypeDialogOnMessage(context, page, control, message, wParam, lParam);
}

// The stand-in property sheet of the advanced page: it shows `gShownPage`.
HWND gShownPage = nullptr;
// Only the question for the current page is answered, because the apply code has to learn from the
// sheet which page window is showing. Other messages get the default treatment.
LRESULT CALLBACK SheetProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == PSM_GETCURRENTPAGEHWND) return (LRESULT)gShownPage;
  return DefWindowProcW(window, message, wParam, lParam);
}

// Fixture for dialogs that run against compiled templates. Open creates a dialog without a modal
// loop, for tests that send messages to its fields directly. Run blocks inside PageOpenDialog
// while Idle plays the script. The small accessors read and write items by id, so a test can
// compare what the window shows with what the context holds.
class PrintTypeDialogsTest : public ctxtest::SheetContextTest {
 protected:
  // The order matters: the context comes first, then the handler rows, then the language file,
  // then the binding of the controls, and the idle handler last, when gContext and the empty
  // script are in place. A failed ASSERT here skips the test body, but TearDown still runs.
  void SetUp() override {
    SheetContextTest::SetUp();
    gContext = context;
    ASSERT_TRUE(prntest::InstallHostFile(*machine, prntest::CompanionFile("ZORJC64.DLL"),
                                         prntest::InDriverFolder(u"ZORJC64.DLL")));
    // The tests check that character set items become different from 0. With a code page whose set
    // is 0 they could not tell a written item from an untouched one.
    ASSERT_TRUE(ZeptMachineSetSetting("acp", "932"));  // a code page whose character set is not 0
    ASSERT_TRUE(ZeptMachineSetSetting("jobinfo.log", "1"));
    // The base fixture's handlers are released before new ones are created from the changed rows,
    // so the context does not hold two sets.
    FeatureHandlersFree(context);
    LONG count = 0;
    const FeatureHandlerSet *sets = UiGetFeatureSets(&count);
    // The library's table is const, so it is copied before row 9 is changed. The copy is a fixture
    // member and therefore lasts until after TearDown.
    rows.assign(sets, sets + count);
    rows[9].onMessage = DialogMessages;
    ASSERT_EQ((DWORD)ERROR_SUCCESS, FeatureHandlersCreateFrom(context, rows.data(), (LONG)rows.size()));
    WCHAR dir[MAX_PATH] = {};
    ASSERT_NE(0u, PathGetMachineDir(dir, MAX_PATH, context));
    // The result is ignored on purpose: the call also fails when the directory exists already, and
    // that is just as good.
    CreateDirectoryW(dir, nullptr);
    PlaceLanguage();
    PageBindControls(context, nullptr);
    gSteps.clear();
    gNextStep = 0;
    ZeptUiSetIdleHandler(Idle, nullptr);
    // Reading the log also empties it, so calls logged during set-up do not count towards a test's
    // own.
    Calls();
  }
  // The idle handler goes first, so that no step can run while windows are being destroyed. The
  // machine settings and faults are then put back before the base fixture takes the context down.
  void TearDown() override {
    ZeptUiSetIdleHandler(nullptr, nullptr);
    gSteps.clear();
    // Windows go in reverse order of creation, so the advanced page is destroyed before the sheet
    // that owns it. The IsWindow check skips those already gone, for example because their owner
    // was destroyed.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
      if (IsWindow(*it)) DestroyWindow(*it);
    // The context can still be null when the base set-up failed, since TearDown runs in that case
    // too.
    if (context) ResFreeDlls(context);
    ZeptMachineSetSetting("jobinfo.log", "");
    ZeptMachineSetSetting("jobinfo.calls", "");
    ZeptMachineSetSetting("jobinfo.state", "");
    // A test that stops between injecting a fault and resetting it would otherwise pass the
    // failing allocation on to the next test.
    ZeptFaultReset();
    SheetContextTest::TearDown();
  }

  // Reads the dialog script from the source tree and compiles it into resource bytes. A compile
  // error is recorded with the page id and the reason, but the resource is still returned, so one
  // bad template does not hide errors in the others.
  static zeptres::Resource Template(WORD id) {
    std::ifstream in(std::string(ZEPT_SOURCE_DIR "/data/resources/pages/") + std::to_string(id) + ".dlg");
    std::stringstream text;
    text << in.rdbuf();
    zeptres::Resource dialog;
    dialog.type = 5;  // RT_DIALOG
    dialog.id = id;
    // 0x409 is US English, the same language as the string table placed next to the dialogs in
    // PlaceLanguage.
    dialog.language = 0x409;
    std::string why;
    EXPECT_TRUE(zeptres::CompileDialog(text.str(), dialog.bytes, why)) << id << ": " << why;
    return dialog;
  }
  void PlaceLanguage() {
    // Each alert gets a different text, so comparing the text of a message box is enough to prove
    // which alert was raised.
    zeptres::StringSet strings = {{0x409,
                                   {{10034, u"Passwords differ"},
                                    {10050, u"Merge file exists"},
                                    {10051, u"Bad merge name"},
                                    {12013, u"Authentication passwords differ"},
                                    {12014, u"Keys differ"}}}};
    // The loaded library is released before its file is overwritten; otherwise the context could
    // go on using the old copy.
    ResFreeDlls(context);
    zepttest::WriteHostFile(machine->HostPath(PathGetLangResDll(context)),
                            zepttest::BundleBytes(strings, {Template(kPagePrintType), Template(kPagePassword),
                                                            Template(kPageAdvanced), Template(kPageAuthAgain),
                                                            Template(kPageKeyAgain), Template(kPageAuth)}));
  }

  // A dialog as PageOpenDialog runs it, without the modal loop; `owner` for a sheet's page.
  HWND Open(WORD pageId, HWND owner = nullptr) {
    // The create parameter carries only the context, so the page id has to travel inside it. It
    // must be set before the dialog is created, because the dialog procedure already runs during
    // creation.
    context->currentPageId = pageId;
    HWND dialog = CreateDialogParamW(ResLoadLanguageDll(context), MAKEINTRESOURCEW(pageId), owner, PageDlgProc,
                                     (LPARAM)context);
    EXPECT_NE(dialog, nullptr) << pageId;
    windows.push_back(dialog);
    // Messages posted during creation are worked off here, so the caller finds a dialog that has
    // settled.
    ZeptUiPump();
    return dialog;
  }
  // Runs the modal dialog `pageId` while `steps` act in the dialogs that wait.
  INT Run(WORD pageId, std::vector<std::function<void()>> steps) {
    // The control states follow the settings of this run.
    steps.insert(steps.begin(), [this] { PageRefresh(context, PageFindByWindow(context, GetActiveWindow()), 1); });
    // The script is moved into the global list with the refresh step in front. A run with two
    // steps thus has three entries, and the modal loop's first wait always does the refresh.
    gSteps = std::move(steps);
    gNextStep = 0;
    // This call returns only when the dialog has ended. All steps, including those in dialogs
    // opened on top of it, run inside it.
    const INT result = PageOpenDialog(context, DIALOG_MODE_MODAL, pageId, nullptr);
    // A dialog that closes too early, for example because OK was accepted where a refusal was
    // expected, shows up here as unused steps.
    EXPECT_EQ(gNextStep, gSteps.size()) << "steps left when the dialog ended";
    // Emptying the list makes Idle inactive again, so messages pumped between two runs cannot
    // trigger anything.
    gSteps.clear();
    return result;
  }
  // Returns a step rather than acting at once. The text is captured by copy because the step runs
  // later, and the active window is looked up only then, so the same helper serves the first and
  // the second dialog. The field's whole text is replaced, not appended to.
  static std::function<void()> Type(WORD id, std::u16string text) {
    return [id, text] {
      HWND field = GetDlgItem(GetActiveWindow(), id);
      ASSERT_NE(field, nullptr) << "field " << id;
      SetWindowTextW(field, text.c_str());
    };
  }
  static std::function<void()> Press(WORD id) {
    // The click is posted, not sent. Sending OK would run the command inside the step and, where
    // it opens a second dialog, keep the step from returning until that dialog closed. Posting
    // lets the step end first.
    return [id] { PostMessageW(GetActiveWindow(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); };
  }
  // The page dialog that waits now.
  WORD ActivePage() {
    const PageRecord *page = PageFindByWindow(context, GetActiveWindow());
    // 0 stands for no page dialog, which equals none of the page ids and so fails a comparison
    // with one.
    return page ? page->pageId : 0;
  }
  static std::u16string FieldText(HWND dialog, WORD id) {
    WCHAR text[300] = {};
    GetDlgItemTextW(dialog, id, text, 300);
    return text;
  }

  PageRecord *Page(WORD pageId) { return PageFindById(context, pageId); }
  ControlRecord *Control(WORD pageId, WORD id) { return CtlFindById(context, Page(pageId), id); }
  // For text items this value is the address of the field's bytes, which Text and Wiped rely on;
  // for numeric items it is the number itself.
  ULONGLONG Get(WORD item) { return ItemGetValueById(context, item, nullptr); }
  void Set(WORD item, ULONGLONG value) { ItemSetValueById(context, item, value); }
  void SetText(WORD item, const char16_t *text) { ItemSetText(context, ItemFindById(context, item), text); }
  // Reads the bytes only up to the size of the item's type, so a field filled to its last byte
  // without a terminator is not read past its end. An item without storage gives "(none)", which
  // cannot be mistaken for an empty text.
  std::string Text(WORD item) {
    ItemRow *row = nullptr;
    const char *p = (const char *)ItemGetValueById(context, item, &row);
    return p && row ? std::string(p, strnlen(p, ItemTypeGetSize(row->type))) : std::string("(none)");
  }
  // Every byte of the item's field is zero.
  bool Wiped(WORD item) {
    // The whole field is checked, not just its text. A field whose first byte was zeroed while the
    // rest of the password stayed behind reads as empty through Text but fails here.
    ItemRow *row = nullptr;
    const char *p = (const char *)ItemGetValueById(context, item, &row);
    if (!p || !row) return false;
    for (DWORD i = 0; i < ItemTypeGetSize(row->type); i++)
      if (p[i]) return false;
    return true;
  }
  // The second entry of the password dialog belongs to no item, so it is checked directly in the
  // context's work area, again byte by byte.
  bool ConfirmWiped() {
    for (CHAR c : context->workArea->passwordConfirm)
      if (c) return false;
    return true;
  }
  // The job-information library's calls since the last look.
  static std::string Calls() { return zepttest::TakeJobInfoLog(); }
  // Places `text` on the clipboard, owned by a window of the test.
  void SetClipboard(const std::u16string &text) {
    // The owner window is created on first use and kept for the rest of the test. Adding it to the
    // window list leaves its destruction to TearDown.
    if (!clipOwner) {
      clipOwner = CreateWindowExW(0, u"Static", u"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
      windows.push_back(clipOwner);
    }
    ASSERT_TRUE(OpenClipboard(clipOwner));
    ASSERT_TRUE(EmptyClipboard());
    // The size counts the terminator: "Ann" takes 4 characters, or 8 bytes. The clipboard requires
    // movable memory.
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(WCHAR));
    WCHAR *p = (WCHAR *)GlobalLock(data);
    memcpy(p, text.c_str(), (text.size() + 1) * sizeof(WCHAR));
    GlobalUnlock(data);
    // After a successful call the memory belongs to the clipboard, so it is not freed here.
    ASSERT_NE(SetClipboardData(CF_UNICODETEXT, data), nullptr);
    CloseClipboard();
  }
  // An empty file at `path`, its folders made first.
  static void MakeFile(const std::u16string &path) {
    // The search starts at index 3 to skip the drive root. For C:\Jobs\old.zmp the next backslash
    // is at index 7, so C:\Jobs is created and the file name is left alone. Folders that exist
    // already make the call fail without harm.
    for (size_t at = path.find(u'\\', 3); at != std::u16string::npos; at = path.find(u'\\', at + 1))
      CreateDirectoryW(path.substr(0, at).c_str(), nullptr);
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    CloseHandle(file);
  }
  // The caller notes ZeptUiLogCount before it acts and passes it in, so only boxes raised since
  // then are returned, in the order of the log.
  std::vector<std::u16string> Boxes(DWORD from) {
    std::vector<std::u16string> out;
    for (const auto &box : zepttest::BoxesSince(from)) out.push_back(box.text);
    return out;
  }

  std::vector<FeatureHandlerSet> rows;
  // Kept in order of creation, because TearDown relies on walking it backwards.
  std::vector<HWND> windows;
  HWND clipOwner = nullptr;
};

// Each field shows the item the dialogs read: several symbols name no item of their own.
TEST_F(PrintTypeDialogsTest, FieldsAreBoundToTheirItems) {
  const struct {
    WORD page, control, item;
  } fields[] = {
      {kPagePrintType, kCtlUserId, 202},       {kPagePrintType, kCtlMerge, 205},
      {kPagePrintType, kCtlPassword1, 207},    {kPagePrintType, kCtlOwner, 204},
      {kPagePrintType, kCtlDocument, 206},     {kPagePrintType, kCtlName8, 206},
      {kPagePrintType, kCtlName9, 206},        {kPagePrintType, kCtlName10, 206},
      {kPagePrintType, kCtlPassword3, 208},    {kPagePrintType, kCtlPassword9, 208},
      {kPagePrintType, kCtlPasswordOther, 208}, {kPageAdvanced, kCtlKey, kItemKey},
      {kPageAuthAgain, kCtlAuthAgain, kItemAuthAgain}, {kPageKeyAgain, kCtlKeyAgain, kItemKeyAgain},
      {kPageAuth, kCtlAuthUser, kItemAuthUser}, {kPageAuth, kCtlAuthPassword, kItemAuthPassword},
  };
  for (const auto &f : fields) {
    // The lookup works without any dialog being open, since SetUp has already bound the controls
    // of the pages.
    const ControlRecord *control = Control(f.page, f.control);
    ASSERT_NE(control, nullptr) << f.page << " " << f.control;
    ASSERT_NE(control->item, nullptr) << f.page << " " << f.control;
    EXPECT_EQ(control->item->id, f.item) << f.page << " " << f.control;
  }
  // The password dialog's second entry belongs to no item and is no managed control.
  EXPECT_EQ(Control(kPagePassword, kCtlConfirm), nullptr);
  // Secrets are shown as password characters.
  HWND dialog = Open(kPagePrintType);
  for (WORD id : {kCtlPassword1, kCtlPassword3, kCtlPassword9, kCtlPasswordOther})
    EXPECT_EQ(GetWindowLongPtrW(GetDlgItem(dialog, id), GWL_STYLE) & ES_PASSWORD, ES_PASSWORD) << id;
  EXPECT_EQ(GetWindowLongPtrW(GetDlgItem(dialog, kCtlOwner), GWL_STYLE) & ES_PASSWORD, 0) << "names are readable";
}

// Each case types a first password, presses OK and notes which page is then active. Depending on
// the case it confirms, mistypes or cancels there. A refused case needs further steps, because the
// first dialog is still open and has to be inspected and then cancelled.
TEST_F(PrintTypeDialogsTest, PasswordNeedsAMatchingSecondEntry) {
  // "pw12x" begins with the whole first entry, so a comparison that stopped at the end of "pw12"
  // would wrongly accept it. "pw13" has the same length and differs only in its last character.
  const struct {
    const char *what;
    ULONGLONG method;
    WORD field, item;
    const char16_t *second;  // null: the password dialog is cancelled
    bool accepted;
  } cases[] = {
      {"stored job, confirmed", 3, kCtlPassword3, kItemStoredPassword, u"pw12", true},
      {"print and save, confirmed", 10, kCtlPasswordOther, kItemStoredPassword, u"pw12", true},
      {"stored job, mistyped", 3, kCtlPassword3, kItemStoredPassword, u"pw13", false},
      {"save, longer second entry", 9, kCtlPassword9, kItemStoredPassword, u"pw12x", false},
      {"normal, cancelled", 0, kCtlPasswordOther, kItemStoredPassword, nullptr, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    Set(kItemMethod, c.method);
    // The item and the edited flag are cleared because the cases share one context; a password
    // accepted in an earlier case would otherwise still be there.
    SetText(c.item, u"");
    ChangeFlagsClear(context, PRINT_TYPE_FLAG_PASSWORD_EDITED);
    const DWORD from = ZeptUiLogCount();
    WORD secondPage = 0, pageAfter = 0, focusAfter = 0;
    // The starting value is not empty, so the later check for an empty field cannot pass when the
    // step that reads it never ran.
    std::u16string fieldAfter = u"<unset>";
    std::string itemAfter;
    // The third step notes the page after OK was posted. By the next wait the click has been
    // handled, so the step sees whatever dialog it opened.
    std::vector<std::function<void()>> steps = {Type(c.field, u"pw12"), Press(IDOK),
                                                [&] { secondPage = ActivePage(); }};
    if (c.second) {
      steps.push_back(Type(kCtlConfirm, c.second));
      steps.push_back(Press(IDOK));
    } else {
      steps.push_back(Press(IDCANCEL));
    }
    if (!c.accepted) {
      // The print-method dialog stays, its password emptied and focused.
      steps.push_back([&] {
        pageAfter = ActivePage();
        fieldAfter = FieldText(GetActiveWindow(), c.field);
        itemAfter = Text(c.item);
        focusAfter = (WORD)GetDlgCtrlID(GetFocus());
      });
      steps.push_back(Press(IDCANCEL));
    }
    // With the refresh added by Run, a confirmed case uses 6 steps and a mistyped one 8. The steps
    // capture local variables by reference, which is sound because they all run before this call
    // returns.
    const INT result = Run(kPagePrintType, steps);
    EXPECT_EQ(secondPage, kPagePassword);
    EXPECT_EQ(result, c.accepted ? IDOK : IDCANCEL);
    EXPECT_TRUE(ConfirmWiped()) << "the second entry is wiped after the comparison";
    const auto boxes = Boxes(from);
    if (c.accepted) {
      EXPECT_EQ(Text(c.item), "pw12");
      EXPECT_TRUE(boxes.empty());
      EXPECT_EQ(ChangeFlagsGet(context) & PRINT_TYPE_FLAG_PASSWORD_EDITED, 0u);
    } else {
      EXPECT_EQ(pageAfter, kPagePrintType);
      EXPECT_EQ(fieldAfter, u"");
      EXPECT_EQ(itemAfter, "");
      EXPECT_EQ(focusAfter, c.field);
      // A cancelled second entry is no mismatch, so it empties the password without any message.
      EXPECT_EQ(boxes, c.second ? std::vector<std::u16string>{u"Passwords differ"} : std::vector<std::u16string>{});
    }
  }
}

// Without an edited password, with an empty one or in a field the model's rules disable (the
// sample model's security password outside secure print), OK asks nothing; Cancel forgets the
// edit.
TEST_F(PrintTypeDialogsTest, NoSecondEntryWithoutAnEditedPassword) {
  // The four runs go from no edit, through an edit that leaves the field empty, to an edit that is
  // cancelled and finally one in a disabled field. Each script ends after a single button, so an
  // unexpected second dialog would be reported by Idle.
  Set(kItemMethod, 3);
  SetText(kItemStoredPassword, u"old1");
  EXPECT_EQ(Run(kPagePrintType, {Press(IDOK)}), IDOK);
  EXPECT_EQ(Text(kItemStoredPassword), "old1");
  EXPECT_EQ(Run(kPagePrintType, {Type(kCtlPassword3, u""), Press(IDOK)}), IDOK);
  EXPECT_EQ(ChangeFlagsGet(context) & PRINT_TYPE_FLAG_PASSWORD_EDITED, 0u);
  EXPECT_EQ(Run(kPagePrintType, {Type(kCtlPassword3, u"new2"), Press(IDCANCEL)}), IDCANCEL);
  EXPECT_EQ(ChangeFlagsGet(context) & PRINT_TYPE_FLAG_PASSWORD_EDITED, 0u);
  Set(kItemMethod, 0);
  bool disabled = false;
  // Setting the text from the program works on a disabled field as well, so the field really
  // changes here although a user could not type into it.
  EXPECT_EQ(Run(kPagePrintType, {[&] { disabled = !IsWindowEnabled(GetDlgItem(GetActiveWindow(), kCtlPassword1)); },
                                 Type(kCtlPassword1, u"new3"), Press(IDOK)}),
            IDOK);
  EXPECT_TRUE(disabled);
  EXPECT_EQ(ChangeFlagsGet(context) & PRINT_TYPE_FLAG_PASSWORD_EDITED, 0u);
}

// Without memory to keep the first entry the password is not confirmed: the dialog stays.
TEST_F(PrintTypeDialogsTest, ConfirmationWithoutBuffersRefuses) {
  Set(kItemMethod, 9);
  WORD pageAfter = 0;
  bool secondOpened = false;
  const INT result = Run(kPagePrintType, {Type(kCtlPassword9, u"pw12"),
                                          [] {
                                            // The fault is armed in the same step that posts OK,
                                            // so the typing before it still has its memory.
                                            ZeptFaultInject("alloc", 1, ENOMEM);
                                            PostMessageW(GetActiveWindow(), WM_COMMAND, IDOK, 0);
                                          },
                                          [&] {
                                            secondOpened = ActivePage() == kPagePassword;
                                            pageAfter = ActivePage();
                                            // The fault is lifted before the dialog is cancelled,
                                            // so closing it is not affected by the failing
                                            // allocation.
                                            ZeptFaultReset();
                                          },
                                          Press(IDCANCEL)});
  EXPECT_FALSE(secondOpened);
  EXPECT_EQ(pageAfter, kPagePrintType);
  EXPECT_EQ(result, IDCANCEL);
}

TEST_F(PrintTypeDialogsTest, MergeNameIsCheckedAgainstTheMergeFolder) {
  LPCWSTR section = IniGetPrinterSection(context);
  LPCWSTR file = PathGetUserSettingsFile(context);
  WCHAR windowsDir[MAX_PATH] = {};
  ASSERT_NE(GetWindowsDirectoryW(windowsDir, MAX_PATH), 0u);
  // The table and the files below spell out C:\Windows, so the test stops here if the machine uses
  // another directory.
  ASSERT_EQ(std::u16string(windowsDir), u"C:\\Windows");
  MakeFile(u"C:\\Windows\\Temp\\Zmp\\taken.zmp");
  MakeFile(u"C:\\Jobs\\old.zmp");
  MakeFile(u"C:\\Windows\\Merge\\old.job");
  // The paths show how the folder is formed: <OSDRIVE>\Jobs becomes C:\Jobs and <OS>\Merge becomes
  // C:\Windows\Merge. With no path set, the folder is C:\Windows\Temp\Zmp. The extension defaults
  // to zmp; with "job" the name "old" is looked up as old.job, the only file placed in the Merge
  // folder.
  const struct {
    const char *what;
    const char16_t *path, *extension;  // null: not in the settings file
    const char16_t *name;
    const char16_t *message;  // null: accepted
  } cases[] = {
      {"forbidden character", nullptr, nullptr, u"a:b", u"Bad merge name"},
      {"each forbidden character", nullptr, nullptr, u"a|b", u"Bad merge name"},
      {"existing file in the default folder", nullptr, nullptr, u"taken", u"Merge file exists"},
      {"new name", nullptr, nullptr, u"fresh", nullptr},
      {"drive of the Windows directory", u"<OSDRIVE>\\Jobs", nullptr, u"old", u"Merge file exists"},
      {"folder under the Windows directory, own extension", u"<OS>\\Merge", u"job", u"old", u"Merge file exists"},
      {"plain folder", u"C:\\Jobs", nullptr, u"old", u"Merge file exists"},
      {"plain folder, new name", u"C:\\Jobs", nullptr, u"new", nullptr},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // A null value removes the key, so a case without a setting does not inherit the one from the
    // case before.
    IniSetString(section, u"DrvDefJobMergePath", c.path, file);
    IniSetString(section, u"DrvDefJobMergeFileExt", c.extension, file);
    Set(kItemMethod, 5);
    // Cleared before each run so that a value other than 0 afterwards must come from this run.
    Set(kItemCharSet, 0);
    const DWORD from = ZeptUiLogCount();
    WORD focusAfter = 0;
    std::vector<std::function<void()>> steps = {Type(kCtlMerge, c.name), Press(IDOK)};
    if (c.message) {
      // The focus is read while the refusing dialog is still open; after the cancel there would be
      // no field left to ask.
      steps.push_back([&] { focusAfter = (WORD)GetDlgCtrlID(GetFocus()); });
      steps.push_back(Press(IDCANCEL));
    }
    const INT result = Run(kPagePrintType, steps);
    EXPECT_EQ(result, c.message ? IDCANCEL : IDOK);
    EXPECT_EQ(Boxes(from), c.message ? std::vector<std::u16string>{c.message} : std::vector<std::u16string>{});
    if (c.message) {
      EXPECT_EQ(focusAfter, kCtlMerge);
    }
    // An accepted merge name sets the character set of the texts.
    if (!c.message) {
      EXPECT_NE(Get(kItemCharSet), 0u);
    }
  }
}

// The paste filters of the print-method dialog: the field's text after the paste.
TEST_F(PrintTypeDialogsTest, PasteRules) {
  HWND dialog = Open(kPagePrintType);
  const struct {
    WORD field;
    std::u16string clipboard;
    bool refused;
  } cases[] = {
      {kCtlUserId, u"ab12", false},
      {kCtlUserId, u"ab-1", true},
      {kCtlUserId, u"a b", true},
      {kCtlPassword1, u"1234", true},
      {kCtlPassword3, u"1234", true},
      {kCtlPassword9, u"1234", true},
      {kCtlPasswordOther, u"1234", true},
      {kCtlOwner, u"Ann", false},
      {kCtlOwner, u"An\"n", true},
      {kCtlOwner, u"0123456789abcdef\"", false},  // the quote is past the 16 bytes looked at
      {kCtlDocument, u"Report", false},
      {kCtlDocument, u"Report\"", true},
      {kCtlName8, u"tab\there", true},
      {kCtlName9, u"esc\x1b", true},
      {kCtlName10, u"Plan", false},
      {kCtlMerge, u"job", false},
      {kCtlMerge, u"job\r\n@PJL", true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.field << " " << std::string(c.clipboard.begin(), c.clipboard.end()));
    HWND field = GetDlgItem(dialog, c.field);
    ASSERT_NE(field, nullptr);
    SetWindowTextW(field, u"");
    SetClipboard(c.clipboard);
    SendMessageW(field, WM_PASTE, 0, 0);
    if (c.refused) {
      // A refused paste drops the whole text, not only the offending characters: "ab-1" leaves the
      // field empty rather than showing "ab1".
      EXPECT_EQ(FieldText(dialog, c.field), u"");
    } else {
      EXPECT_NE(FieldText(dialog, c.field), u"");
    }
  }
}

// Typing into the print-method dialog's fields: quotes and control characters stay out of the
// names; the edit's own shortcuts still work.
TEST_F(PrintTypeDialogsTest, TypingRules) {
  HWND dialog = Open(kPagePrintType);
  const struct {
    WORD field;
    WCHAR c;
    bool refused;
  } cases[] = {
      {kCtlOwner, u'"', true},      {kCtlDocument, u'"', true}, {kCtlMerge, u'"', true},  {kCtlName8, u'"', true},
      {kCtlName9, u'"', true},      {kCtlName10, u'"', true},   {kCtlOwner, u'a', false}, {kCtlMerge, 0x1B, true},
      {kCtlDocument, u'\t', true},  {kCtlUserId, 0x1B, true},   {kCtlUserId, u'7', false},
      {kCtlPassword1, u'"', false},  // passwords take any character the model allows
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.field << " " << (int)c.c);
    HWND field = GetDlgItem(dialog, c.field);
    SetWindowTextW(field, u"");
    // The message is sent straight to the field, so its filter has finished by the time the text
    // is read.
    SendMessageW(field, WM_CHAR, c.c, 0);
    EXPECT_EQ(FieldText(dialog, c.field).empty(), c.refused);
  }
  // Ctrl+V still pastes, through the paste filter.
  HWND owner = GetDlgItem(dialog, kCtlOwner);
  SetWindowTextW(owner, u"");
  SetClipboard(u"Ann");
  // 0x16 is the character Ctrl+V produces. It is a control character, yet the typing filter has to
  // let it through, because the edit control turns it into the paste.
  SendMessageW(owner, WM_CHAR, 0x16, 0);
  EXPECT_EQ(FieldText(dialog, kCtlOwner), u"Ann");
}

TEST_F(PrintTypeDialogsTest, AuthenticationHandsTheTextsOverAndWipesThem) {
  Set(kItemAuthMode, 1);
  WORD secondPage = 0;
  // The second-entry page is noted between the first OK and the typing, so the test proves that
  // the same password was asked for again and not simply accepted.
  const INT result = Run(kPageAuth, {Type(kCtlAuthUser, u"alice"), Type(kCtlAuthPassword, u"s3cret"), Press(IDOK),
                                     [&] { secondPage = ActivePage(); }, Type(kCtlAuthAgain, u"s3cret"),
                                     Press(IDOK)});
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(secondPage, kPageAuthAgain);
  const std::string calls = Calls();
  // In the library's log, entry 9 carries the user name and entry 10 the password.
  EXPECT_NE(calls.find("set 9 kind"), std::string::npos) << calls;
  EXPECT_NE(calls.find("\"alice\""), std::string::npos) << calls;
  EXPECT_NE(calls.find("set 10 kind"), std::string::npos) << calls;
  EXPECT_EQ(calls.find("s3cret"), std::string::npos) << "the log never shows the password";
  EXPECT_NE(calls.find("close"), std::string::npos) << calls;
  EXPECT_EQ(Text(kItemAuthUser), "alice");
  EXPECT_TRUE(Wiped(kItemAuthPassword)) << "handed over, then wiped";
  EXPECT_TRUE(Wiped(kItemAuthAgain));
  EXPECT_NE(Get(kItemUserCharSet), 0u);
  EXPECT_NE(Get(kItemPasswordCharSet), 0u);

  // The sheet's Apply leaves the handed-over password with the library rather than sending the
  // emptied field; a password typed again is sent again.
  SheetSaveByKind(context);
  // The item is empty at this point, so sending it again would replace the password the library
  // already holds.
  EXPECT_EQ(Calls().find("set 10 kind"), std::string::npos);
  ItemSetText(context, ItemFindById(context, kItemAuthPassword), u"n3w");
  SheetSaveByKind(context);
  EXPECT_NE(Calls().find("set 10 kind"), std::string::npos);
}

TEST_F(PrintTypeDialogsTest, AuthenticationPasswordMistypedOrCancelledKeepsTheDialog) {
  // The null entry stands for cancelling the second dialog. Both cases expect the same state
  // afterwards and differ only in the message box.
  for (const char16_t *second : {u"other", (const char16_t *)nullptr}) {
    SCOPED_TRACE(second ? "mistyped" : "cancelled");
    Set(kItemAuthMode, 1);
    const DWORD from = ZeptUiLogCount();
    WORD pageAfter = 0, focusAfter = 0;
    std::vector<std::function<void()>> steps = {Type(kCtlAuthUser, u"alice"), Type(kCtlAuthPassword, u"s3cret"),
                                                Press(IDOK)};
    if (second) {
      steps.push_back(Type(kCtlAuthAgain, second));
      steps.push_back(Press(IDOK));
    } else {
      steps.push_back(Press(IDCANCEL));
    }
    std::u16string shown = u"<unset>";
    steps.push_back([&] {
      pageAfter = ActivePage();
      focusAfter = (WORD)GetDlgCtrlID(GetFocus());
      shown = FieldText(GetActiveWindow(), kCtlAuthPassword);
    });
    steps.push_back(Press(IDCANCEL));
    EXPECT_EQ(Run(kPageAuth, steps), IDCANCEL);
    EXPECT_EQ(pageAfter, kPageAuth);
    EXPECT_EQ(focusAfter, kCtlAuthPassword);
    EXPECT_EQ(shown, u"");
    EXPECT_EQ(Boxes(from),
              second ? std::vector<std::u16string>{u"Authentication passwords differ"} : std::vector<std::u16string>{});
    // Taking the log also empties it, so the second pass does not see calls from the first.
    EXPECT_EQ(Calls().find("set 10"), std::string::npos) << "nothing was handed over";
    EXPECT_TRUE(Wiped(kItemAuthAgain));
  }
}

// Without authentication the password is not asked again; without a user name the library is
// told so; an empty password is sent empty.
TEST_F(PrintTypeDialogsTest, AuthenticationWithoutModeOrTexts) {
  Set(kItemAuthMode, 0);
  // The script ends after one OK, so a second dialog opened in spite of mode 0 would fail the run.
  EXPECT_EQ(Run(kPageAuth, {Type(kCtlAuthPassword, u"s3cret"), Press(IDOK)}), IDOK);
  Set(kItemAuthMode, 1);
  // Discards what the run without authentication logged, so that the checks below look only at the
  // next run.
  Calls();
  EXPECT_EQ(Run(kPageAuth, {Type(kCtlAuthUser, u""), Type(kCtlAuthPassword, u""), Press(IDOK)}), IDOK);
  const std::string calls = Calls();
  // An empty user name is reported with a notify for entry 9 instead of a set, while the empty
  // password still goes out as a set for entry 10.
  EXPECT_NE(calls.find("notify 9"), std::string::npos) << calls;
  EXPECT_EQ(calls.find("set 9 kind"), std::string::npos) << calls;
  EXPECT_NE(calls.find("set 10 kind"), std::string::npos) << calls;
  EXPECT_TRUE(Wiped(kItemAuthUser));
  EXPECT_TRUE(Wiped(kItemAuthPassword));
}

TEST_F(PrintTypeDialogsTest, AuthenticationFieldFilters) {
  HWND dialog = Open(kPageAuth);
  HWND user = GetDlgItem(dialog, kCtlAuthUser), password = GetDlgItem(dialog, kCtlAuthPassword);
  SendMessageW(user, WM_CHAR, u'"', 0);
  EXPECT_EQ(FieldText(dialog, kCtlAuthUser), u"");
  SendMessageW(user, WM_CHAR, u'b', 0);
  EXPECT_EQ(FieldText(dialog, kCtlAuthUser), u"b");
  SendMessageW(password, WM_CHAR, 0x1B, 0);
  EXPECT_EQ(FieldText(dialog, kCtlAuthPassword), u"");
  // The quote is refused in the user name but accepted in the password, so the two fields must not
  // share one filter.
  SendMessageW(password, WM_CHAR, u'"', 0);
  EXPECT_EQ(FieldText(dialog, kCtlAuthPassword), u"\"");
  SetWindowTextW(password, u"");
  SetClipboard(u"pasted");
  SendMessageW(password, WM_PASTE, 0, 0);
  EXPECT_EQ(FieldText(dialog, kCtlAuthPassword), u"") << "no paste into the password";
  SetWindowTextW(user, u"");
  SetClipboard(u"bob");
  SendMessageW(user, WM_PASTE, 0, 0);
  EXPECT_EQ(FieldText(dialog, kCtlAuthUser), u"bob");
  SetWindowTextW(user, u"");
  SetClipboard(u"b\"ob");
  SendMessageW(user, WM_PASTE, 0, 0);
  EXPECT_EQ(FieldText(dialog, kCtlAuthUser), u"");
  // The confirmation fields.
  HWND again = GetDlgItem(Open(kPageAuthAgain), kCtlAuthAgain);
  SendMessageW(again, WM_CHAR, 0x1B, 0);
  // The clipboard still holds the text from the last paste above. Only the x typed afterwards may
  // remain, which proves that neither the Escape character nor the paste left anything.
  SendMessageW(again, WM_PASTE, 0, 0);
  SendMessageW(again, WM_CHAR, u'x', 0);
  WCHAR text[16] = {};
  GetWindowTextW(again, text, 16);
  EXPECT_EQ(std::u16string(text), u"x");
  HWND keyAgain = GetDlgItem(Open(kPageKeyAgain), kCtlKeyAgain);
  // 0xE9 lies outside ASCII and is refused, whereas the tilde, 0x7E, is the last printable ASCII
  // character and must still be accepted.
  SendMessageW(keyAgain, WM_CHAR, 0xE9, 0);
  SendMessageW(keyAgain, WM_CHAR, u'~', 0);
  GetWindowTextW(keyAgain, text, 16);
  EXPECT_EQ(std::u16string(text), u"~");
}

// Apply of the advanced page asks for the network key again only under both authentication
// modes; a mismatch or a cancel empties the key and keeps the page.
TEST_F(PrintTypeDialogsTest, NetworkKeyAskedAgainOnApply) {
  WNDCLASSW sheetClass = {};
  sheetClass.lpfnWndProc = SheetProc;
  sheetClass.lpszClassName = u"PrintTypeTestSheet";
  RegisterClassW(&sheetClass);
  HWND sheet = CreateWindowExW(0, u"PrintTypeTestSheet", u"Sheet", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 400,
                               nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(sheet, nullptr);
  // The sheet is recorded before the page, so TearDown destroys the page first.
  windows.push_back(sheet);
  HWND page = Open(kPageAdvanced, sheet);
  gShownPage = page;
  const struct {
    const char *what;
    ULONGLONG mode, secure;
    const char16_t *key;
    const char16_t *second;  // null: no second dialog expected; u"": cancelled
    LONG_PTR result;         // the apply result; -1: the engine goes on
    const char16_t *message;
  } cases[] = {
      {"confirmed", 1, 1, u"key-1", u"key-1", -1, nullptr},
      {"mistyped", 1, 1, u"key-1", u"key-2", PSNRET_INVALID_NOCHANGEPAGE, u"Keys differ"},
      {"cancelled", 1, 1, u"key-1", u"", PSNRET_INVALID_NOCHANGEPAGE, nullptr},
      {"no secure mode", 1, 0, u"key-1", nullptr, -1, nullptr},
      {"no authentication", 0, 1, u"key-1", nullptr, -1, nullptr},
      {"no key", 1, 1, u"", nullptr, -1, nullptr},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    Set(kItemAuthMode, c.mode);
    Set(kItemSecureMode, c.secure);
    // The item and the window text are set separately, so that both start each case with the same
    // key whatever the previous case emptied.
    SetText(kItemKey, c.key);
    SetWindowTextW(GetDlgItem(page, kCtlKey), c.key);
    // The field took the focus: the key counts as edited.
    SetFocus(nullptr);
    // The focus was dropped just before because a refused case leaves it on this field, and
    // setting the focus to a window that already has it brings no notification and so no edited
    // flag.
    SetFocus(GetDlgItem(page, kCtlKey));
    ASSERT_NE(ChangeFlagsGet(context) & PRINT_TYPE_FLAG_KEY_EDITED, 0u);
    WORD secondPage = 0;
    gSteps.clear();
    // The script is filled directly, without Run, because the second dialog is opened by the apply
    // notification and not by PageOpenDialog in the test. A case that expects no second dialog
    // leaves the list empty.
    if (c.second) {
      gSteps.push_back([&] { secondPage = ActivePage(); });
      if (c.second[0]) {
        gSteps.push_back(Type(kCtlKeyAgain, c.second));
        gSteps.push_back(Press(IDOK));
      } else {
        gSteps.push_back(Press(IDCANCEL));
      }
    }
    gNextStep = 0;
    const DWORD from = ZeptUiLogCount();
    // A known value is stored first, so a refusal result read afterwards was written by this call
    // and not left over from the case before.
    SetWindowLongPtrW(page, DWLP_MSGRESULT, -1);
    PSHNOTIFY notify = {};
    notify.hdr.hwndFrom = sheet;
    notify.hdr.code = PSN_APPLY;
    // The notification goes straight to the handler. It returns only after a second dialog, if one
    // opens, has closed, so all steps have run by then.
    const INT handled =
        PrintTypeDialogOnMessage(context, Page(kPageAdvanced), nullptr, WM_NOTIFY, 0, (LPARAM)&notify);
    EXPECT_EQ(gNextStep, gSteps.size());
    gSteps.clear();
    EXPECT_EQ(secondPage, c.second ? kPageKeyAgain : 0);
    // Only a refusal counts as handled. In the other cases 0 lets the normal apply processing
    // continue.
    EXPECT_EQ(handled, c.result >= 0 ? 1 : 0);
    if (c.result >= 0) {
      EXPECT_EQ(GetWindowLongPtrW(page, DWLP_MSGRESULT), c.result);
    }
    EXPECT_EQ(Boxes(from), c.message ? std::vector<std::u16string>{c.message} : std::vector<std::u16string>{});
    EXPECT_TRUE(Wiped(kItemKeyAgain));
    if (c.result >= 0) {
      EXPECT_TRUE(Wiped(kItemKey));
      EXPECT_EQ(FieldText(page, kCtlKey), u"");
      EXPECT_EQ(GetDlgCtrlID(GetFocus()), kCtlKey);
      EXPECT_NE(ChangeFlagsGet(context) & PRINT_TYPE_FLAG_KEY_EDITED, 0u) << "asked again on the next Apply";
    } else {
      // Copying the characters one by one to bytes is exact here, because the keys in the table
      // are plain ASCII.
      EXPECT_EQ(Text(kItemKey), std::string(c.key, c.key + WcsLen(c.key)));
      EXPECT_EQ(ChangeFlagsGet(context) & PRINT_TYPE_FLAG_KEY_EDITED, 0u);
    }
  }
  // Cancel of the sheet forgets the edit.
  ChangeFlagsAdd(context, PRINT_TYPE_FLAG_KEY_EDITED);
  PSHNOTIFY reset = {};
  reset.hdr.hwndFrom = sheet;
  reset.hdr.code = PSN_RESET;
  // The return value stays 0 although the flag is cleared, so the engine still does its own work
  // for the cancelled sheet.
  EXPECT_EQ(PrintTypeDialogOnMessage(context, Page(kPageAdvanced), nullptr, WM_NOTIFY, 0, (LPARAM)&reset), 0);
  EXPECT_EQ(ChangeFlagsGet(context) & PRINT_TYPE_FLAG_KEY_EDITED, 0u);
  // The key field takes printable ASCII only and no paste.
  HWND key = GetDlgItem(page, kCtlKey);
  SetWindowTextW(key, u"");
  SendMessageW(key, WM_CHAR, 0xE9, 0);
  SendMessageW(key, WM_CHAR, u'k', 0);
  SetClipboard(u"pasted");
  // The field already holds the accepted k, so the check below shows both that the paste added
  // nothing and that it did not clear the field.
  SendMessageW(key, WM_PASTE, 0, 0);
  EXPECT_EQ(FieldText(page, kCtlKey), u"k");
}

// After an alert refused a change: the user id or the method's password, emptied, gets the focus.
TEST_F(PrintTypeDialogsTest, FocusAfterAnAlert) {
  HWND dialog = Open(kPagePrintType);
  // Alerts 256 and 257 send the focus to the user id and leave the passwords alone. For the other
  // alerts the current method selects the field: 1, 3 and 9 have their own, while 0 and 8 fall to
  // kCtlPasswordOther.
  const struct {
    const char *what;
    WORD alert;  // message number (256: string 10003, 257: 10004)
    ULONGLONG method;
    WORD focus;
    bool emptied;
  } cases[] = {
      {"proof without user id", 256, 2, kCtlUserId, false},
      {"security without user id", 257, 1, kCtlUserId, false},
      {"other alert, security print", 258, 1, kCtlPassword1, true},
      {"other alert, stored job", 258, 3, kCtlPassword3, true},
      {"other alert, save", 258, 9, kCtlPassword9, true},
      {"other alert, normal", 258, 0, kCtlPasswordOther, true},
      {"unknown message number", 9999, 8, kCtlPasswordOther, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    Set(kItemMethod, c.method);
    SetText(kItemJobPassword, u"pw12");
    SetText(kItemStoredPassword, u"pw34");
    // The focus starts on a field that no case expects, so finding it in the right place means
    // that the handler moved it.
    SetFocus(GetDlgItem(dialog, kCtlOwner));
    EXPECT_EQ(PrintTypeDialogOnMessage(context, Page(kPagePrintType), Control(kPagePrintType, IDOK),
                                       PAGE_MSG_ALERT_REFUSED, c.alert, 0),
              1);
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), c.focus);
    // Only the item behind the focused field has to be wiped. For method 1 that is
    // kItemJobPassword, for the other methods kItemStoredPassword.
    const WORD item = c.focus == kCtlPassword1 ? kItemJobPassword : kItemStoredPassword;
    if (c.emptied) {
      EXPECT_TRUE(Wiped(item));
      EXPECT_EQ(FieldText(dialog, c.focus), u"");
    } else {
      EXPECT_EQ(Text(kItemJobPassword), "pw12");
      EXPECT_EQ(Text(kItemStoredPassword), "pw34");
    }
  }
  // The authentication dialog: handled, the focus left alone for alerts it does not name.
  HWND auth = Open(kPageAuth);
  SetFocus(GetDlgItem(auth, kCtlAuthPassword));
  // The same alert number that moves the focus in the print-method dialog is only acknowledged
  // here, since this page has no user id field of that kind.
  EXPECT_EQ(PrintTypeDialogOnMessage(context, Page(kPageAuth), nullptr, PAGE_MSG_ALERT_REFUSED, 256, 0), 1);
  EXPECT_EQ(GetDlgCtrlID(GetFocus()), kCtlAuthPassword);
  // Other pages are not the dialogs'.
  EXPECT_EQ(PrintTypeDialogOnMessage(context, Page(1001), nullptr, PAGE_MSG_ALERT_REFUSED, 256, 0), 0);
  // A message that comes without a page is reported as not handled.
  EXPECT_EQ(PrintTypeDialogOnMessage(context, nullptr, nullptr, PAGE_MSG_ALERT_REFUSED, 256, 0), 0);
}

}  // namespace

}  // namespace test_print_type_dialogs
