// The print-method set's page hooks: the hidden-functions and disk-limit dialogs writing their
// printer data (read back through the spooler), the hidden-functions trigger for an
// administrator only, the version dialogs' substitute version, the preset page's lists that
// refresh the page, and the message after an alert. The dialogs run modally; the tests act from
// the machine's idle handler, one step each time a dialog would wait.
#include <functional>

#include "core/devmode/environment.h"
#include "core/items/item_predicates.h"
#include "core/items/notify_records.h"
#include "tests/ui64/pages/page_test_fixture.h"
#include "ui64/pages/print_type_page.h"
#include "ui64/pages/sub_dialogs.h"

namespace {

using namespace pagetest;

constexpr WORD kHiddenPage = 1065, kDiskPage = 4029, kVersionPage = 1025, kVersion2Page = 4027;
constexpr WORD kDiskEdit = 3110;
constexpr WORD kOptionsDialog = 1010, kUserIdEdit = 2241, kFitToA4 = 2877;
constexpr WORD kHiddenFunc3 = 450, kHiddenFunc4 = 451, kHiddenFunc5 = 452, kDriverVersion = 1250;
constexpr WORD kMsgNotSaved = 10210;
constexpr char16_t kNotSavedText[] = u"Not saved";

std::vector<std::function<void()>> gSteps;
size_t gNextStep = 0;

// When the steps run out, a dialog still waiting is ended so that a failing test cannot hang.
BOOL CALLBACK Idle(void *) {
  if (gNextStep < gSteps.size()) {
    gSteps[gNextStep++]();
    return TRUE;
  }
  HWND active = GetActiveWindow();
  if (active && (GetWindowLongPtrW(active, GWL_STYLE) & WS_POPUP) && IsWindowEnabled(active) &&
      GetDlgItem(active, IDCANCEL)) {
    ADD_FAILURE() << "a dialog is still open after the last step";
    PostMessageW(active, WM_COMMAND, IDCANCEL, 0);
    return TRUE;
  }
  return FALSE;
}

class PrintTypePageTest : public PageEngineTest {
 protected:
  void SetUp() override {
    PageEngineTest::SetUp();
    if (HasFatalFailure()) return;
    AddPage(kHiddenPage, PAGE_MODAL, {Ctl(IDOK, 21), Ctl(IDCANCEL, 21)});
    AddPage(kDiskPage, PAGE_MODAL, {Ctl(kDiskEdit, 1), Ctl(IDOK, 21), Ctl(IDCANCEL, 21)});
    AddPage(kVersionPage, PAGE_MODAL, {});
    AddPage(kVersion2Page, PAGE_MODAL, {});
    AddPage(kOptionsDialog, PAGE_MODAL, {Ctl(kUserIdEdit, 1), Ctl(kFitToA4, 1)});
    // The preset page gains the source-tray list and a list that does not refresh the page.
    controls[0].push_back(Ctl(2007, 1));
    controls[0].push_back(Ctl(2008, 1));
    for (size_t i = 0; i < pages.size(); i++) {
      pages[i].controls = controls[i].empty() ? nullptr : controls[i].data();
      pages[i].controlCount = (SHORT)controls[i].size();
    }
    table = {pages.size(), pages.data()};

    std::vector<zeptres::Resource> dialogs = {
        {5, kHiddenPage, 0x409, Dialog(std::string(kModalPage) + kEndButtons)},
        {5, kDiskPage, 0x409,
         Dialog(std::string(kModalPage) + kEndButtons + "control 3110 Edit 4 4 100 12 0x50810080\n")},
    };
    zeptres::StringSet strings = {
        {0x409, {{1, u"Dialog"}, {2, u"OK"}, {3, u"Cancel"}, {kMsgNotSaved, kNotSavedText}, {kTitle, u"Page"},
                  {10100, u"Letter to A4"}, {10101, u"A4 to Letter"}}}};
    ResFreeDlls(context);
    zepttest::WriteHostFile(machine->HostPath(PathGetLangResDll(context)), zepttest::BundleBytes(strings, dialogs));
    ASSERT_NE(ResLoadLanguageDll(context), nullptr);

    FeatureHandlersFree(context);
    set = {0, nullptr, PrintTypeOnCommand, PrintTypeOnMessage, PrintTypeOnNotify};
    ASSERT_EQ((DWORD)ERROR_SUCCESS, FeatureHandlersCreateFrom(context, &set, 1));
    gSteps.clear();
    gNextStep = 0;
    ZeptUiSetIdleHandler(Idle, nullptr);
  }
  void TearDown() override {
    ZeptUiSetIdleHandler(nullptr, nullptr);
    PageEngineTest::TearDown();
  }

  ULONGLONG Get(WORD item) { return ItemGetValueById(context, item, nullptr); }
  void Set(WORD item, ULONGLONG value) { ItemSetValueById(context, item, value); }
  INT Send(WORD pageId, ControlRecord *control, UINT message, WPARAM wParam) {
    return PrintTypeOnPageMessage(context, Page(pageId), control, message, wParam, 0);
  }
  INT PressOk(WORD pageId) { return Send(pageId, nullptr, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED)); }
  // A printer data value as a number; -1 when it is absent, -2 when it is not a 4-byte number.
  LONGLONG Data(LPCWSTR name) {
    DWORD type = 0, value = 0, needed = 0;
    const DWORD status = GetPrinterDataW(printer, (LPWSTR)name, &type, (BYTE *)&value, sizeof value, &needed);
    if (status == ERROR_FILE_NOT_FOUND) return -1;
    return status == ERROR_SUCCESS && type == REG_DWORD && needed == 4 ? (LONGLONG)value : -2;
  }
  void PutData(LPCWSTR name, DWORD value) {
    ASSERT_EQ(SetPrinterDataW(printer, (LPWSTR)name, REG_DWORD, (BYTE *)&value, sizeof value), (DWORD)ERROR_SUCCESS);
  }
  void DropData(LPCWSTR name) { DeletePrinterDataW(printer, (LPWSTR)name); }
  // A stand-in window for the disk-limit dialog: the page's window with the edit 3110.
  HWND DiskWindow(const char16_t *text) {
    HWND window = Track(CreateWindowExW(0, u"Static", u"", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr));
    HWND edit = CreateWindowExW(0, u"Edit", text, WS_CHILD | WS_VISIBLE, 4, 4, 100, 12, window, (HMENU)(ULONG_PTR)kDiskEdit,
                                nullptr, nullptr);
    EXPECT_NE(edit, nullptr);
    Page(kDiskPage)->window = window;
    return window;
  }
  std::u16string VersionText() {
    WCHAR text[64] = {};
    ItemGetText(context, ItemFindById(context, kDriverVersion), text);
    return text;
  }
  // Puts `text` on the clipboard as Unicode text (offered as 8-bit text too).
  static void PutClipboard(HWND owner, const char16_t *text) {
    ASSERT_TRUE(OpenClipboard(owner));
    ASSERT_TRUE(EmptyClipboard());
    const SIZE_T bytes = (std::char_traits<char16_t>::length(text) + 1) * sizeof(char16_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    memcpy(GlobalLock(memory), text, bytes);
    GlobalUnlock(memory);
    EXPECT_NE(SetClipboardData(CF_UNICODETEXT, memory), nullptr);
    ASSERT_TRUE(CloseClipboard());
  }
  static void Press(WORD id) {
    HWND dialog = GetActiveWindow();
    ASSERT_NE(dialog, nullptr);
    HWND button = GetDlgItem(dialog, id);
    ASSERT_NE(button, nullptr) << "button " << id;
    SendMessageW(button, BM_CLICK, 0, 0);
  }
};

TEST_F(PrintTypePageTest, HiddenFunctionsWriteOrDeleteTheirPrinterData) {
  const struct {
    ULONGLONG merge, disk;
    LONGLONG mergeBefore, diskBefore;  // -1: absent before
    LONGLONG mergeAfter, diskAfter;
  } rows[] = {
      {1, 1, -1, -1, 1, 1},   // written
      {0, 0, 5, 6, -1, -1},   // deleted
      {0, 0, -1, -1, -1, -1}, // already absent: nothing to delete, no complaint
      {1, 0, 7, 7, 1, -1},    //
  };
  for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
    for (auto [name, before] : {std::pair{u"ZMFSave", rows[i].mergeBefore}, std::pair{u"ZDFSave", rows[i].diskBefore}}) {
      if (before < 0) DropData(name);
      else PutData(name, (DWORD)before);
    }
    Set(kHiddenFunc3, rows[i].merge);
    Set(kHiddenFunc4, rows[i].disk);
    Set(kHiddenFunc5, 0);
    const DWORD boxes = ZeptUiLogCount();
    EXPECT_EQ(PressOk(kHiddenPage), 0) << "row " << i << ": the dialog ends";
    EXPECT_EQ(Data(u"ZMFSave"), rows[i].mergeAfter) << "row " << i;
    EXPECT_EQ(Data(u"ZDFSave"), rows[i].diskAfter) << "row " << i;
    EXPECT_TRUE(BoxesSince(boxes).empty()) << "row " << i;
  }
}

TEST_F(PrintTypePageTest, FailedPrinterDataWriteIsShownAndKeepsTheDialog) {
  PRINTER_DEFAULTSW useOnly = {nullptr, nullptr, PRINTER_ACCESS_USE};
  HANDLE user = nullptr;
  ASSERT_TRUE(OpenPrinterW((LPWSTR)prntest::kPrinter, &user, &useOnly));
  DropData(u"ZMFSave");
  DropData(u"DiskLimit");
  HANDLE own = context->printer;
  context->printer = user;
  Set(kHiddenFunc3, 1);
  DWORD boxes = ZeptUiLogCount();
  EXPECT_EQ(PressOk(kHiddenPage), 1);
  std::vector<Box> shown = BoxesSince(boxes);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, kNotSavedText);

  DiskWindow(u"300");
  boxes = ZeptUiLogCount();
  EXPECT_EQ(PressOk(kDiskPage), 1);
  shown = BoxesSince(boxes);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, kNotSavedText);
  context->printer = own;
  ClosePrinter(user);
  EXPECT_EQ(Data(u"ZMFSave"), -1);
  EXPECT_EQ(Data(u"DiskLimit"), -1);
}

TEST_F(PrintTypePageTest, DiskLimitTakesOnlyANumber) {
  const struct {
    const char16_t *text;
    INT handled;
    LONGLONG stored;
  } rows[] = {
      {u"", 1, -1},        {u"abc", 1, -1},       {u"-5", 1, -1},  {u"2147483648", 1, -1},
      {u"500", 0, 500},    {u"0", 0, 0},          {u"2147483647", 0, 2147483647},
  };
  for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
    DropData(u"DiskLimit");
    HWND window = DiskWindow(rows[i].text);
    SetFocus(nullptr);
    EXPECT_EQ(PressOk(kDiskPage), rows[i].handled) << "row " << i;
    EXPECT_EQ(Data(u"DiskLimit"), rows[i].handled ? -1 : rows[i].stored) << "row " << i;
    EXPECT_EQ((LONG)(DWORD)Get(681), (LONG)rows[i].stored) << "row " << i;
    if (rows[i].handled) {
      EXPECT_EQ(GetFocus(), GetDlgItem(window, kDiskEdit)) << "row " << i;
    }
  }
  EXPECT_EQ(Send(kDiskPage, Control(kDiskPage, kDiskEdit), WM_PASTE, 0), 1) << "pasting is refused";
  EXPECT_EQ(Send(kDiskPage, Control(kDiskPage, kDiskEdit), WM_CHAR, '5'), 0);
}

TEST_F(PrintTypePageTest, HiddenFunctionsOpenTheDiskLimitAndStayWhenItIsCancelled) {
  Set(kHiddenFunc3, 0);
  Set(kHiddenFunc4, 0);
  Set(kHiddenFunc5, 1);
  DropData(u"DiskLimit");
  gSteps = {[] { Press(IDCANCEL); }};
  EXPECT_EQ(PressOk(kHiddenPage), 1);
  EXPECT_EQ(gNextStep, 1u);
  EXPECT_EQ(Data(u"DiskLimit"), -1);

  gSteps = {[] {
    SetDlgItemTextW(GetActiveWindow(), kDiskEdit, u"750");
    Press(IDOK);
  }};
  gNextStep = 0;
  EXPECT_EQ(PressOk(kHiddenPage), 0);
  EXPECT_EQ(gNextStep, 1u);
  EXPECT_EQ(Data(u"DiskLimit"), 750);
}

TEST_F(PrintTypePageTest, HiddenTriggerOpensTheDialogForTheAdministratorOnly) {
  HWND sheet = MakeSheet();
  HWND page = OpenPage(sheet, kPresetPage);
  ASSERT_NE(page, nullptr);
  gSheet.currentPage = page;
  Set(kHiddenFunc3, 1);
  Set(kHiddenFunc5, 0);
  for (BYTE source : {0, 2, 1}) {
    SCOPED_TRACE(source);
    DropData(u"ZMFSave");
    gSheet.messages.clear();
    DevmodeSetEnvCallSrc(context, source);
    bool opened = false;
    gSteps = {[&] {
      opened = context->currentPageId == kHiddenPage;
      Press(IDOK);
    }};
    gNextStep = 0;
    NotifyPageControl record = {Page(kPresetPage), Control(kPresetPage, kList)};
    FeatureDispatchNotify(context, FEATURE_NOTIFY_HIDDEN_FUNCTION, &record);
    if (source != 1) {
      EXPECT_EQ(gNextStep, 0u) << "no dialog";
      EXPECT_EQ(Data(u"ZMFSave"), -1);
      EXPECT_FALSE(gSheet.Has(PSM_CHANGED, (WPARAM)page));
      continue;
    }
    EXPECT_TRUE(opened);
    EXPECT_EQ(Data(u"ZMFSave"), 1);
    EXPECT_TRUE(gSheet.Has(PSM_CHANGED, (WPARAM)page));
  }
}

TEST_F(PrintTypePageTest, VersionDialogsShowTheSubstituteWhileOpen) {
  SetText(kDriverVersion, u"1.2.3");
  LPCWSTR factory = PathGetFactorySettingsFile(context);
  for (WORD pageId : {kVersionPage, kVersion2Page}) {
    for (const char16_t *dummy : {u"9.8.7", u""}) {
      SCOPED_TRACE(std::to_string(pageId) + (dummy[0] ? " substitute" : " none"));
      ASSERT_TRUE(IniSetString(u"common", u"DummyVersion", dummy[0] ? dummy : nullptr, factory));
      EXPECT_EQ(Send(pageId, nullptr, WM_INITDIALOG, 0), 0) << "the dialog goes on initialising";
      EXPECT_EQ(VersionText(), dummy[0] ? dummy : u"1.2.3");
      EXPECT_EQ(PressOk(pageId), 0);
      EXPECT_EQ(VersionText(), u"1.2.3");
      EXPECT_EQ(context->workArea->savedDriverVersion[0], 0);
    }
  }
  // An empty version comes back empty; Cancel puts it back as well.
  SetText(kDriverVersion, u"");
  ASSERT_TRUE(IniSetString(u"common", u"DummyVersion", u"5.0", factory));
  Send(kVersionPage, nullptr, WM_INITDIALOG, 0);
  EXPECT_EQ(VersionText(), u"5.0");
  EXPECT_EQ(Send(kVersionPage, nullptr, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED)), 0);
  EXPECT_EQ(VersionText(), u"");
}

TEST_F(PrintTypePageTest, PresetPageListsRefreshThePage) {
  HWND sheet = MakeSheet();
  HWND page = OpenPage(sheet, kPresetPage);
  ASSERT_NE(page, nullptr);
  const struct {
    WORD control, code;
    INT handled;
  } rows[] = {{2007, CBN_SELCHANGE, 1}, {2007, CBN_DROPDOWN, 0}, {2008, CBN_SELCHANGE, 0}};
  for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
    gSheet.messages.clear();
    EXPECT_EQ(Send(kPresetPage, Control(kPresetPage, rows[i].control), WM_COMMAND,
                   MAKEWPARAM(rows[i].control, rows[i].code)),
              rows[i].handled)
        << "row " << i;
    EXPECT_EQ(gSheet.Has(PSM_CHANGED, (WPARAM)page), rows[i].handled == 1) << "row " << i;
  }
  // Another control's command offered with this control is not its own.
  EXPECT_EQ(Send(kPresetPage, Control(kPresetPage, 2007), WM_COMMAND, MAKEWPARAM(2008, CBN_SELCHANGE)), 0);
}

TEST_F(PrintTypePageTest, UserIdTakesPastedLettersAndDigitsOnly) {
  const struct {
    const char16_t *text;
    INT refused;
  } rows[] = {
      {u"ab12", 0}, {u"ab-1", 1}, {u"ABCdef90", 0}, {u"ABCdef90-", 0},  // only the first 8 bytes count
      {u"a b", 1},  {u"", 0},     {u"\u00e9t", 1},
  };
  HWND owner = Track(CreateWindowExW(0, u"Static", u"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr));
  for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
    PutClipboard(owner, rows[i].text);
    EXPECT_EQ(Send(kOptionsDialog, Control(kOptionsDialog, kUserIdEdit), WM_PASTE, 0), rows[i].refused) << "row " << i;
  }
}

TEST_F(PrintTypePageTest, FitToA4ShowsTheTextOfThePaperSizesInUse) {
  HWND window = Track(CreateWindowExW(0, u"Static", u"", WS_POPUP | WS_VISIBLE, 0, 0, 100, 20, nullptr, nullptr, nullptr, nullptr));
  ControlRecord *fit = Control(kOptionsDialog, kFitToA4);
  fit->window = window;
  EXPECT_EQ(Send(kOptionsDialog, fit, WM_PAINT, 0), 0) << "the control paints itself";
  WCHAR text[64] = {};
  GetWindowTextW(window, text, 64);
  EXPECT_EQ(std::u16string(text), PaperUsesLetterSizes(context) ? u"A4 to Letter" : u"Letter to A4");
  SetWindowTextW(window, u"");
  ShowWindow(window, SW_HIDE);
  Send(kOptionsDialog, fit, WM_PAINT, 0);
  GetWindowTextW(window, text, 64);
  EXPECT_EQ(std::u16string(text), u"") << "not while hidden";
  fit->window = nullptr;
}

TEST_F(PrintTypePageTest, MessageAfterAnAlertCountsAsHandled) {
  EXPECT_EQ(Send(kPresetPage, Control(kPresetPage, 2007), 0x8007, 10003), 1);
  EXPECT_EQ(Send(kHiddenPage, nullptr, 0x8007, 0), 1);
  EXPECT_EQ(Send(kPresetPage, nullptr, WM_USER + 77, 0), 0);
}

TEST_F(PrintTypePageTest, SeparationCycleCommand) {
  Set(411, 5);
  Set(12, 0);
  EXPECT_EQ(PrintTypeOnCommand(context, 901, nullptr), 1);
  EXPECT_EQ(Get(411), 5u) << "no copies leave the cycle";
  Set(12, 3);
  EXPECT_EQ(PrintTypeOnCommand(context, 901, nullptr), 1);
  EXPECT_EQ(Get(411), 3u);
  EXPECT_EQ(PrintTypeOnCommand(context, 300, nullptr), 0);
}

}  // namespace
