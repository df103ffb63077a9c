// The print-method set's page hooks: the hidden-functions and disk-limit dialogs writing their
// printer data (read back through the spooler), the hidden-functions trigger for an
// administrator only, the version dialogs' substitute version, the preset page's lists that
// refresh the page, and the message after an alert; the version and alert commands, the
// printer-options dialog's buttons (against the scripted printer and the job-information
// library's call log), its print-area notice, fit-to-A4 text and tray labels, the
// print-post dialog's bin-name focus, the finishing page's Default button and the user-code
// confirmation. The dialogs run modally; the tests act from the machine's idle handler, one step
// each time a dialog would wait.
#include <functional>
#include <map>

#include "companions/zor4man64/printer_script.h"
#include "core/context/driver_paths.h"
#include "core/devmode/environment.h"
#include "core/model/model_image.h"
#include "core/system/memory.h"
#include "storage/data_dirs.h"
#include "tests/core/model_test_support.h"
#include "tests/core/prn_test_support.h"
#include "tests/support/jobinfo_log.h"
#include "tests/ui64/pages/page_fixture.h"
#include "core/items/item_predicates.h"
#include "core/items/notify_records.h"
#include "tests/ui64/pages/page_test_fixture.h"
#include "ui64/pages/print_type_page.h"
#include "ui64/pages/sub_dialogs.h"

namespace test_print_type_page {

namespace {

using namespace pagetest;

// Page ids for AddPage. Only the hidden-functions, disk-limit and user-code confirmation dialogs
// also get a dialog template in SetUp, because those three are opened modally here; the hooks of
// the other dialogs are called directly.
constexpr WORD kHiddenPage = 1065, kDiskPage = 4029, kVersionPage = 1025, kVersion2Page = 4027;
constexpr WORD kDiskEdit = 3110;
constexpr WORD kOptionsDialog = 1010, kUserIdEdit = 2241, kFitToA4 = 2877;
constexpr WORD kHiddenFunc3 = 450, kHiddenFunc4 = 451, kHiddenFunc5 = 452, kDriverVersion = 1250;
// SetUp puts this string id into the language DLL with the text below, so a box showing that text
// proves that the hook loaded exactly this message.
constexpr WORD kMsgNotSaved = 10210;
constexpr char16_t kNotSavedText[] = u"Not saved";
constexpr WORD kVersionButton = 2112, kPrintArea = 2152, kOptionGroup = 2159, kOptionRefresh = 2160,
               kUserCodeButton = 2570;
constexpr WORD kPrintPostPage = 1015, kFinishPage = 1004, kUserCodePage = 1027, kUserCodeConfirm = 1028;
constexpr WORD kFinishDefault = 2107, kStapleType = 2100, kPunchType = 2102;
constexpr WORD kItemFirstTrayPresent = 10111;  // zdmTrayField0: device tray 3
constexpr WORD kItemPrintArea = 173, kItemPrintPostTrayNo = 1021, kItemSystemVersion = 10271;
// The Default button reads these three items: the lock item decides whether any list actions run,
// and the two select items decide which of the lists take part.
constexpr WORD kItemSelectPunch = 62, kItemSelectStaple = 63, kItemDefaultLocked = 10418;
constexpr char16_t kPrintAreaText[] = u"Print area changed", kQueryFailedText[] = u"No answer";
constexpr char16_t kDriverModel[] = u"ZEPT C5500";

// Two nodes whose actions leave marks (the staple and punch type lists stand in for them), and
// a node whose alert holds while its switch is on; cancelling the alert sets the scale switch.
constexpr char kModel[] =
    "*FileVersion: 7.61\n*UIResDLLName: \"zept148res.dll\"\n"
    "*OpenUI *ZVX_IDC_PRESET_CHOICE_COLOR: PickOne\n"
    "*ZVX_IDC_PRESET_CHOICE_COLOR IDS_COLOR: \"C\"\n*ZVX_IDC_PRESET_CHOICE_COLOR IDS_MONO: \"M\"\n"
    "*DefaultZVX_IDC_PRESET_CHOICE_COLOR: IDS_COLOR\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_EDIT_CHOICE_STAMP: Boolean\n*DefaultZVX_IDC_EDIT_CHOICE_STAMP: False\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_EDIT_CHOICE_DUPLEX: Boolean\n*DefaultZVX_IDC_EDIT_CHOICE_DUPLEX: False\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_EDIT_CHOICE_NUP: Boolean\n*DefaultZVX_IDC_EDIT_CHOICE_NUP: False\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_OTHERS_CHOICE_REVERSAL: Boolean\n*DefaultZVX_IDC_OTHERS_CHOICE_REVERSAL: False\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_FINISH_CHOICE_SORT: Boolean\n*DefaultZVX_IDC_FINISH_CHOICE_SORT: False\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_BASIC_CHOICE_SCALE: Boolean\n*DefaultZVX_IDC_BASIC_CHOICE_SCALE: False\n*CloseUI\n"
    "*Judge 1=SortOn: ZVX_IDC_FINISH_CHOICE_SORT == 1\n"
    "*Action 1=MarkStaple: { {ZVX_IDC_EDIT_CHOICE_STAMP 1} }\n"
    "*Action 2=MarkPunch: { {ZVX_IDC_EDIT_CHOICE_DUPLEX 1} }\n"
    "*Action 3=MarkCancel: { {ZVX_IDC_BASIC_CHOICE_SCALE 1} }\n"
    "*Transact 1=StapleActions: { {NULL MarkStaple} }\n"
    "*Transact 2=PunchActions: { {NULL MarkPunch} }\n"
    "*Transact 3=OnCancel: { {NULL MarkCancel} }\n"
    "*AlertAction 1=Answers: { {IDCANCELBUTTON OnCancel ZVX_IDD_BASIC ZVX_IDC_PRESET_CHOICE_COLOR} }\n"
    "*Alert 1=AskSort: { {SortOn ZVX_ScaleIllegalMessage MB_ICONEXCLAMATION MB_OKCANCEL AlertAtOnce Answers} }\n"
    "*Exclusive: {\n"
    "  {ZVX_IDC_EDIT_CHOICE_NUP NULL NULL NULL NULL StapleActions NULL NULL}\n"
    "  {ZVX_IDC_OTHERS_CHOICE_REVERSAL NULL NULL NULL NULL PunchActions NULL NULL}\n"
    "  {ZVX_IDC_FINISH_CHOICE_SORT NULL NULL NULL AskSort NULL NULL NULL}\n"
    "}\n";
// How the model links them: the NUP node carries StapleActions, which sets STAMP to 1; the
// REVERSAL node carries PunchActions, which sets DUPLEX to 1; the SORT node carries AskSort, whose
// Cancel answer sets SCALE to 1. A mark that reads 1 therefore proves that its node's actions ran.
constexpr char kStapleNode[] = "ZVX_IDC_EDIT_CHOICE_NUP", kPunchNode[] = "ZVX_IDC_OTHERS_CHOICE_REVERSAL",
               kAlertNode[] = "ZVX_IDC_FINISH_CHOICE_SORT", kStapleMark[] = "ZVX_IDC_EDIT_CHOICE_STAMP",
               kPunchMark[] = "ZVX_IDC_EDIT_CHOICE_DUPLEX", kCancelMark[] = "ZVX_IDC_BASIC_CHOICE_SCALE";

// The script for the modal dialogs, shared by the tests and Idle. A test fills the list before the
// call that opens a dialog, and the index afterwards tells how many steps ran. A test that assigns
// a new list must also set the index back to 0, or the new steps are taken as already done.
std::vector<std::function<void()>> gSteps;
size_t gNextStep = 0;

// When the steps run out, a dialog still waiting is ended so that a failing test cannot hang.
BOOL CALLBACK Idle(void *) {
  if (gNextStep < gSteps.size()) {
    // The index moves on before the step runs, so if the step itself makes a dialog wait, the
    // nested idle call takes the next step and not the same one again.
    gSteps[gNextStep++]();
    return TRUE;
  }
  HWND active = GetActiveWindow();
  // Only an enabled popup with a Cancel button counts as a waiting dialog. A window that is
  // disabled because another modal dialog is open above it is passed over.
  if (active && (GetWindowLongPtrW(active, GWL_STYLE) & WS_POPUP) && IsWindowEnabled(active) &&
      GetDlgItem(active, IDCANCEL)) {
    ADD_FAILURE() << "a dialog is still open after the last step";
    // Posted and not sent, so this handler returns first and the dialog ends from its own message
    // loop.
    PostMessageW(active, WM_COMMAND, IDCANCEL, 0);
    return TRUE;
  }
  return FALSE;
}

// Extends the page engine fixture with the pages, texts and single handler set that these hooks
// need. Most tests call the page hook directly through Send and check its answer, the items and
// the printer data; those that open a real dialog drive it through gSteps.
class PrintTypePageTest : public PageEngineTest {
 protected:
  void SetUp() override {
    PageEngineTest::SetUp();
    // A failed ASSERT in the base SetUp only leaves that function, so it has to be checked here
    // before its half-built state is used.
    if (HasFatalFailure()) return;
    AddPage(kHiddenPage, PAGE_MODAL, {Ctl(IDOK, 21), Ctl(IDCANCEL, 21)});
    AddPage(kDiskPage, PAGE_MODAL, {Ctl(kDiskEdit, 1), Ctl(IDOK, 21), Ctl(IDCANCEL, 21)});
    AddPage(kVersionPage, PAGE_MODAL, {});
    AddPage(kVersion2Page, PAGE_MODAL, {});
    // The print area is the one control here bound to an item; its test reads and compares the
    // item's value through the control.
    AddPage(kOptionsDialog, PAGE_MODAL,
            {Ctl(kUserIdEdit, 1), Ctl(kFitToA4, 1), Ctl(kVersionButton, 1), BoundTo(kPrintArea, 1, kItemPrintArea),
             Ctl(kOptionGroup, 1), Ctl(kOptionRefresh, 1), Ctl(kUserCodeButton, 1), Ctl(2410, 1), Ctl(2411, 1),
             Ctl(2538, 1)});
    // The print-post dialog's nine bin-name fields and the ids between and after them.
    std::vector<ControlRecord> binNames;
    // Nineteen consecutive ids: the nine fields are the odd ones from 2193 to 2209, and the even
    // ones as well as 2210 and 2211 exist only to show that the hook ignores them.
    for (WORD id = 2193; id <= 2211; id++) binNames.push_back(Ctl(id, 1));
    AddPage(kPrintPostPage, PAGE_MODAL, binNames);
    AddPage(kFinishPage, PAGE_DOCUMENT, {Ctl(kFinishDefault, 1), Ctl(kStapleType, 1), Ctl(kPunchType, 1)});
    AddPage(kUserCodePage, PAGE_MODAL, {});
    AddPage(kUserCodeConfirm, PAGE_MODAL, {});
    // The preset page gains the source-tray list and a list that does not refresh the page.
    controls[0].push_back(Ctl(2007, 1));
    controls[0].push_back(Ctl(2008, 1));
    // The pointers are taken only after the last control has been added, because a vector that
    // grows may move its elements and leave earlier pointers dangling. A page without controls
    // gets a null pointer and a count of 0.
    for (size_t i = 0; i < pages.size(); i++) {
      pages[i].controls = controls[i].empty() ? nullptr : controls[i].data();
      pages[i].controlCount = (SHORT)controls[i].size();
    }
    // Rebuilt for the same reason: the pages added above may have moved the array, and the count
    // has changed.
    table = {pages.size(), pages.data()};

    // Templates for the dialogs that really open. In the confirmation, controls 6 and 7 are the
    // standard ids IDYES and IDNO, which its test presses.
    std::vector<zeptres::Resource> dialogs = {
        {5, kHiddenPage, 0x409, Dialog(std::string(kModalPage) + kEndButtons)},
        {5, kDiskPage, 0x409,
         Dialog(std::string(kModalPage) + kEndButtons + "control 3110 Edit 4 4 100 12 0x50810080\n")},
        {5, kUserCodeConfirm, 0x409,
         Dialog(std::string(kModalPage) + "control 6 Button 90 80 50 14 0x50010001 text 2\n"
                                          "control 7 Button 145 80 50 14 0x50010000 text 3\n")},
    };
    zeptres::StringSet strings = {
        {0x409, {{1, u"Dialog"}, {2, u"OK"}, {3, u"Cancel"}, {kMsgNotSaved, kNotSavedText}, {kTitle, u"Page"},
                  {10100, u"Letter to A4"}, {10101, u"A4 to Letter"},
                  {10056, kPrintAreaText}, {7002, kQueryFailedText}, {235, u"Sort?"}}}};
    // The loaded language DLL is released before its file is overwritten, then loaded again so
    // that the context sees the new strings and dialogs.
    ResFreeDlls(context);
    zepttest::WriteHostFile(machine->HostPath(PathGetLangResDll(context)), zepttest::BundleBytes(strings, dialogs));
    ASSERT_NE(ResLoadLanguageDll(context), nullptr);

    // Replaces the context's handlers by one set holding just the three hooks under test, so a
    // notification sent through the dispatcher can reach no other feature.
    FeatureHandlersFree(context);
    set = {0, nullptr, PrintTypeOnCommand, PrintTypeOnMessage, PrintTypeOnNotify};
    ASSERT_EQ((DWORD)ERROR_SUCCESS, FeatureHandlersCreateFrom(context, &set, 1));
    // The script is global and outlives a test, so steps left by an earlier one must be dropped
    // before the idle handler is installed.
    gSteps.clear();
    gNextStep = 0;
    ZeptUiSetIdleHandler(Idle, nullptr);
  }
  void TearDown() override {
    // The handler goes first, so no step can run while the fixture is being taken down. Steps may
    // hold references to a test's local variables.
    ZeptUiSetIdleHandler(nullptr, nullptr);
    ZeptMachineSetSetting("jobinfo.log", "");
    ZeptMachineSetSetting("jobinfo.calls", "");
    // Set only when UseTestModel succeeded. The context gets its former model back before the
    // image is freed, so it does not point at freed memory when the base TearDown runs.
    if (model) {
      context->model = savedModel;
      MemFree(model);
    }
    PageEngineTest::TearDown();
  }

  // The job-information library in the driver folder, its call log on and empty.
  void PlaceJobInfoLibrary() {
    ASSERT_TRUE(prntest::InstallHostFile(*machine, prntest::CompanionFile("ZORJC64.DLL"),
                                         prntest::InDriverFolder(u"ZORJC64.DLL")));
    ASSERT_TRUE(ZeptMachineSetSetting("jobinfo.log", "1"));
    // Taking the calls also empties the log, so a test sees only what its own actions cause.
    JobInfoCalls();
  }
  // The calls the job-information library recorded since the last look.
  static std::vector<std::string> JobInfoCalls() { return zepttest::TakeJobInfoCalls(); }
  static bool HasCallStarting(const std::vector<std::string> &calls, const std::string &prefix) {
    for (const std::string &c : calls)
      if (c.rfind(prefix, 0) == 0) return true;
    return false;
  }
  // The bidirectional-status library in the driver folder, the driver's model listed, and the
  // printer's device answering `script` ("KEY=VALUE" entries).
  void PlaceBidiLibrary(const std::vector<std::string> &script) {
    ASSERT_TRUE(prntest::InstallHostFile(*machine, prntest::CompanionFile("zor4man64.dll"),
                                         prntest::InDriverFolder(u"zor4man64.dll")));
    // The folder has to exist first: WritePrivateProfileStringW creates a file when needed but not
    // its directory.
    PathCreateMachineDataDir(context);
    ASSERT_TRUE(WritePrivateProfileStringW(u"Models", prntest::kDriver, kDriverModel,
                                           PathGetFactorySettingsFile(context)));
    std::map<std::string, std::string> map;
    // Splits at the first equals sign, so "trays=3,4,2" becomes the key "trays" with the value
    // "3,4,2". When a key appears twice, the later entry wins.
    for (const std::string &e : script) map[e.substr(0, e.find('='))] = e.substr(e.find('=') + 1);
    // The setting's key is made from the printer name, so a second call for the same printer
    // replaces the earlier script.
    const std::string key = printerscript::SettingKey(printerscript::Utf8(prntest::kPrinter));
    ASSERT_TRUE(ZeptMachineSetSetting(key.c_str(), printerscript::Format(map).c_str()));
  }
  // A device that answers in full. Tests rely on two of its entries: the version V1.23 ends up in
  // the system version item, and tray 3 in the tray list turns kItemFirstTrayPresent to 1 when the
  // trays are read.
  static std::vector<std::string> DeviceScript() {
    return {"model=ZEPT C5500", "trays=3,4,2", "papers=23,22,0", "media=1,3,99", "caps=5,33,520",
            "options=1,104", "memory=262144", "version=V1.23", "emulation=E2.5", "other=OTHER", "memtype=2"};
  }
  // For text items, whose value is the address of their characters. Not for number items, whose
  // value would be taken for an address.
  std::string Text(WORD item) {
    ItemRow *row = nullptr;
    const char *p = (const char *)(ULONG_PTR)ItemGetValueById(context, item, &row);
    // The length is limited by the size of the item's type, so a field filled to its end without a
    // terminator is not read past. An unknown item or a null address gives "(none)", which differs
    // from an empty text.
    return p && row ? std::string(p, strnlen(p, ItemTypeGetSize(row->type))) : std::string("(none)");
  }
  // Replaces the context's model by the test model above.
  void UseTestModel() {
    // The compile state is needed only until the image is built and is freed before the check, so
    // it does not leak when the build fails. The image itself belongs to the fixture, and TearDown
    // frees it.
    CompileState *state = zepttest::CompileModelText(kModel);
    ASSERT_NE(state, nullptr);
    model = ModelImageBuild(state);
    CompileStateFree(state);
    ASSERT_NE(model, nullptr);
    savedModel = context->model;
    context->model = model;
  }
  ItemRow *Row(const char *symbol) { return ItemFindBySymbol(context, (WORD)Sym(symbol)); }
  // Sets the value as the interface shows it, which can differ from the stored value that Set
  // writes.
  void SetUi(const char *symbol, ULONGLONG ui) { ItemSetUiValue(context, Row(symbol), ui); }
  ULONGLONG GetUi(const char *symbol) { return ItemGetUiValue(context, Row(symbol)); }
  UiNode *Node(const char *symbol) { return (UiNode *)ModelGetNodeBySymbol(context, Sym(symbol)); }
  // A stand-in window for a page the hooks act on.
  HWND StandIn(WORD pageId) {
    HWND window = Track(CreateWindowExW(0, u"Static", u"", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr));
    // The page record must point at a real window, because hooks that work on the page's controls
    // reach them through it.
    Page(pageId)->window = window;
    return window;
  }

  decltype(DriverContext::model) savedModel = nullptr;
  decltype(DriverContext::model) model = nullptr;

  ULONGLONG Get(WORD item) { return ItemGetValueById(context, item, nullptr); }
  void Set(WORD item, ULONGLONG value) { ItemSetValueById(context, item, value); }
  // Calls the hook directly, with lParam 0. An answer of 1 means that the hook has dealt with the
  // message, 0 that the usual handling goes on.
  INT Send(WORD pageId, ControlRecord *control, UINT message, WPARAM wParam) {
    return PrintTypeOnPageMessage(context, Page(pageId), control, message, wParam, 0);
  }
  // OK is sent to the page as a whole, without a control. Here 0 lets the dialog end and 1 keeps
  // it open.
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
  // The result is ignored on purpose of use: a value that is already absent is the wanted state
  // too.
  void DropData(LPCWSTR name) { DeletePrinterDataW(printer, (LPWSTR)name); }
  // A stand-in window for the disk-limit dialog: the page's window with the edit 3110.
  HWND DiskWindow(const char16_t *text) {
    HWND window = Track(CreateWindowExW(0, u"Static", u"", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr));
    // The edit must be a child with this id, because both the hook and the tests find it by id
    // through its parent.
    HWND edit = CreateWindowExW(0, u"Edit", text, WS_CHILD | WS_VISIBLE, 4, 4, 100, 12, window, (HMENU)(ULONG_PTR)kDiskEdit,
                                nullptr, nullptr);
    EXPECT_NE(edit, nullptr);
    Page(kDiskPage)->window = window;
    return window;
  }
  std::u16string VersionText() {
    // Zeroed first, so an item that writes no text reads as empty.
    WCHAR text[64] = {};
    ItemGetText(context, ItemFindById(context, kDriverVersion), text);
    return text;
  }
  // Puts `text` on the clipboard as Unicode text (offered as 8-bit text too).
  static void PutClipboard(HWND owner, const char16_t *text) {
    ASSERT_TRUE(OpenClipboard(owner));
    ASSERT_TRUE(EmptyClipboard());
    // Counts the terminator as well: "ab12" needs (4 + 1) * 2 = 10 bytes.
    const SIZE_T bytes = (std::char_traits<char16_t>::length(text) + 1) * sizeof(char16_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    memcpy(GlobalLock(memory), text, bytes);
    GlobalUnlock(memory);
    // After a successful call the system owns the memory, so it must not be freed here.
    EXPECT_NE(SetClipboardData(CF_UNICODETEXT, memory), nullptr);
    ASSERT_TRUE(CloseClipboard());
  }
  static void Press(WORD id) {
    // The active window is the dialog that is waiting at this moment, so a step needs no handle to
    // it.
    HWND dialog = GetActiveWindow();
    ASSERT_NE(dialog, nullptr);
    HWND button = GetDlgItem(dialog, id);
    ASSERT_NE(button, nullptr) << "button " << id;
    // Sent, so the button's command has been handled by the time the step returns.
    SendMessageW(button, BM_CLICK, 0, 0);
  }
};

// Item 450 controls ZMFSave and item 451 controls ZDFSave: on writes 1, off deletes the value. The
// last row does both at once, with 7 replaced by 1 in the first value and 7 removed from the
// second.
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
    // Item 452 on would make OK open the disk-limit dialog, which would wait for a step that this
    // test does not supply.
    Set(kHiddenFunc5, 0);
    const DWORD boxes = ZeptUiLogCount();
    EXPECT_EQ(PressOk(kHiddenPage), 0) << "row " << i << ": the dialog ends";
    EXPECT_EQ(Data(u"ZMFSave"), rows[i].mergeAfter) << "row " << i;
    EXPECT_EQ(Data(u"ZDFSave"), rows[i].diskAfter) << "row " << i;
    EXPECT_TRUE(BoxesSince(boxes).empty()) << "row " << i;
  }
}

TEST_F(PrintTypePageTest, FailedPrinterDataWriteIsShownAndKeepsTheDialog) {
  // A handle opened with use access alone can read printer data but is refused when it writes,
  // which gives a real failure from the spooler.
  PRINTER_DEFAULTSW useOnly = {nullptr, nullptr, PRINTER_ACCESS_USE};
  HANDLE user = nullptr;
  ASSERT_TRUE(OpenPrinterW((LPWSTR)prntest::kPrinter, &user, &useOnly));
  DropData(u"ZMFSave");
  DropData(u"DiskLimit");
  HANDLE own = context->printer;
  // The hooks write through the context's handle, so swapping it is enough to make them fail. The
  // tests' own helpers keep the fixture's handle.
  context->printer = user;
  Set(kHiddenFunc3, 1);
  DWORD boxes = ZeptUiLogCount();
  EXPECT_EQ(PressOk(kHiddenPage), 1);
  std::vector<Box> shown = BoxesSince(boxes);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, kNotSavedText);

  // 300 is a valid limit, so the answer 1 can come only from the refused write and not from the
  // number check.
  DiskWindow(u"300");
  boxes = ZeptUiLogCount();
  EXPECT_EQ(PressOk(kDiskPage), 1);
  shown = BoxesSince(boxes);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, kNotSavedText);
  // Put back before the limited handle is closed, so the context is not left with a closed one.
  context->printer = own;
  ClosePrinter(user);
  EXPECT_EQ(Data(u"ZMFSave"), -1);
  EXPECT_EQ(Data(u"DiskLimit"), -1);
}

// Accepts 0 to 2147483647, the range of a signed 32-bit number; 2147483648 is one too many. A
// refused text keeps the dialog open, stores no printer data and puts the focus back in the edit.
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
    // The focus is taken away first, so finding it in the edit afterwards shows that the hook put
    // it there.
    SetFocus(nullptr);
    EXPECT_EQ(PressOk(kDiskPage), rows[i].handled) << "row " << i;
    EXPECT_EQ(Data(u"DiskLimit"), rows[i].handled ? -1 : rows[i].stored) << "row " << i;
    // Item 681 follows the input even when it is refused: it then holds -1, also for "-5". The
    // value is cut to 32 bits and read as signed, so 0xFFFFFFFF compares equal to -1.
    EXPECT_EQ((LONG)(DWORD)Get(681), (LONG)rows[i].stored) << "row " << i;
    if (rows[i].handled) {
      EXPECT_EQ(GetFocus(), GetDlgItem(window, kDiskEdit)) << "row " << i;
    }
  }
  EXPECT_EQ(Send(kDiskPage, Control(kDiskPage, kDiskEdit), WM_PASTE, 0), 1) << "pasting is refused";
  // A typed character goes on to the edit; only pasting is stopped at this point.
  EXPECT_EQ(Send(kDiskPage, Control(kDiskPage, kDiskEdit), WM_CHAR, '5'), 0);
}

TEST_F(PrintTypePageTest, HiddenFunctionsOpenTheDiskLimitAndStayWhenItIsCancelled) {
  Set(kHiddenFunc3, 0);
  Set(kHiddenFunc4, 0);
  Set(kHiddenFunc5, 1);
  DropData(u"DiskLimit");
  // Cancelling the inner dialog makes the outer OK answer 1, so the hidden-functions dialog stays
  // open and no limit is written.
  gSteps = {[] { Press(IDCANCEL); }};
  EXPECT_EQ(PressOk(kHiddenPage), 1);
  // A step runs only while a dialog waits, so a count of 1 shows that the inner dialog really
  // opened.
  EXPECT_EQ(gNextStep, 1u);
  EXPECT_EQ(Data(u"DiskLimit"), -1);

  gSteps = {[] {
    SetDlgItemTextW(GetActiveWindow(), kDiskEdit, u"750");
    Press(IDOK);
  }};
  // The first round left the index at 1, equal to the size of the new list. Without the reset the
  // step would not run, and Idle would cancel the dialog and report a failure.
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
  // Only source 1 opens the dialog. It comes last, after the two sources that must leave
  // everything as it was.
  for (BYTE source : {0, 2, 1}) {
    SCOPED_TRACE(source);
    DropData(u"ZMFSave");
    gSheet.messages.clear();
    DevmodeSetEnvCallSrc(context, source);
    bool opened = false;
    gSteps = {[&] {
      // Noted while the dialog is open, when the context's current page is the dialog's.
      opened = context->currentPageId == kHiddenPage;
      Press(IDOK);
    }};
    gNextStep = 0;
    NotifyPageControl record = {Page(kPresetPage), Control(kPresetPage, kList)};
    // Goes through the dispatcher, so this also covers the notify hook registered in SetUp. The
    // record names the page and control that the trigger came from.
    FeatureDispatchNotify(context, FEATURE_NOTIFY_HIDDEN_FUNCTION, &record);
    if (source != 1) {
      // The waiting step was not used, so no dialog asked for input.
      EXPECT_EQ(gNextStep, 0u) << "no dialog";
      EXPECT_EQ(Data(u"ZMFSave"), -1);
      EXPECT_FALSE(gSheet.Has(PSM_CHANGED, (WPARAM)page));
      continue;
    }
    EXPECT_TRUE(opened);
    // Pressing OK in the opened dialog runs its own hook, which writes ZMFSave because item 450 is
    // on.
    EXPECT_EQ(Data(u"ZMFSave"), 1);
    // The page also reports a change to its property sheet once the dialog has closed.
    EXPECT_TRUE(gSheet.Has(PSM_CHANGED, (WPARAM)page));
  }
}

// Opening saves the real version in the work area and shows DummyVersion from the factory
// settings; closing puts the real one back. With 9.8.7 configured the item goes from 1.2.3 to
// 9.8.7 and back; without a substitute it stays 1.2.3 throughout.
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
      // The saved copy must be emptied on closing, so a later dialog does not restore an outdated
      // version.
      EXPECT_EQ(context->workArea->savedDriverVersion[0], 0);
    }
  }
  // An empty version comes back empty; Cancel puts it back as well.
  SetText(kDriverVersion, u"");
  // An empty version looks the same as an emptied saved copy, so this case makes sure that 5.0 is
  // not left in the item after closing.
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
    // Cleared for each row, or the change message of the first row would still be found in the
    // later ones.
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

// Answer 1 refuses the paste. "ab-1" fails on its dash, while "ABCdef90-" passes because its dash
// is the ninth character. A letter outside ASCII is refused, and an empty text is let through.
TEST_F(PrintTypePageTest, UserIdTakesPastedLettersAndDigitsOnly) {
  const struct {
    const char16_t *text;
    INT refused;
  } rows[] = {
      {u"ab12", 0}, {u"ab-1", 1}, {u"ABCdef90", 0}, {u"ABCdef90-", 0},  // only the first 8 bytes count
      {u"a b", 1},  {u"", 0},     {u"\u00e9t", 1},
  };
  // The clipboard needs an owner window: if it is opened without one and then emptied,
  // SetClipboardData fails.
  HWND owner = Track(CreateWindowExW(0, u"Static", u"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr));
  for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
    PutClipboard(owner, rows[i].text);
    EXPECT_EQ(Send(kOptionsDialog, Control(kOptionsDialog, kUserIdEdit), WM_PASTE, 0), rows[i].refused) << "row " << i;
  }
}

TEST_F(PrintTypePageTest, FitToA4ShowsTheTextOfThePaperSizesInUse) {
  // Visible, because the hook sets the text only for a visible control, as the end of the test
  // shows.
  HWND window = Track(CreateWindowExW(0, u"Static", u"", WS_POPUP | WS_VISIBLE, 0, 0, 100, 20, nullptr, nullptr, nullptr, nullptr));
  ControlRecord *fit = Control(kOptionsDialog, kFitToA4);
  fit->window = window;
  // The letter family: driver type and locale set, turned round by the hidden function 16.
  const struct {
    ULONGLONG driverType, locale, hidden16;
    bool letter;
  } rows[] = {{0, 0, 0, false}, {1, 1, 0, true}, {1, 1, 1, false}, {0, 1, 1, true}};
  WCHAR text[64] = {};
  // In the third row driver type and locale select the letter sizes and hidden function 16 turns
  // that into A4; in the fourth they do not, and the same switch turns the result into letter.
  for (size_t i = 0; i < std::size(rows); i++) {
    Set(242, rows[i].driverType);
    Set(172, rows[i].locale);
    Set(365, rows[i].hidden16);
    // Checks the test's own premise first, so a wrong paper family is not mistaken for a wrong
    // text.
    ASSERT_EQ(PaperUsesLetterSizes(context) != FALSE, rows[i].letter) << "row " << i;
    // Emptied so that the text of the previous row cannot satisfy this one.
    SetWindowTextW(window, u"");
    EXPECT_EQ(Send(kOptionsDialog, fit, WM_PAINT, 0), 0) << "row " << i << ": the control paints itself";
    GetWindowTextW(window, text, 64);
    EXPECT_EQ(std::u16string(text), rows[i].letter ? u"A4 to Letter" : u"Letter to A4") << "row " << i;
  }
  SetWindowTextW(window, u"");
  ShowWindow(window, SW_HIDE);
  Send(kOptionsDialog, fit, WM_PAINT, 0);
  GetWindowTextW(window, text, 64);
  EXPECT_EQ(std::u16string(text), u"") << "not while hidden";
  fit->window = nullptr;
}

TEST_F(PrintTypePageTest, OptionGroupPaintsTheTrayLabels) {
  HWND window = StandIn(kOptionsDialog);
  ShowWindow(window, SW_SHOW);
  const WORD labels[] = {2410, 2411, 2538};
  for (WORD id : labels) {
    Control(kOptionsDialog, id)->window = CreateWindowExW(0, u"Static", u"", WS_CHILD | WS_VISIBLE, 0, 20 * (id % 10), 150, 18,
                                                          window, (HMENU)(ULONG_PTR)id, nullptr, nullptr);
    ASSERT_NE(Control(kOptionsDialog, id)->window, nullptr);
  }
  Control(kOptionsDialog, 2411)->state = 2;  // hidden by the rules: not painted
  // Whether a label still waits for its paint.
  auto waiting = [&](WORD id) { return GetUpdateRect(Control(kOptionsDialog, id)->window, nullptr, FALSE) != FALSE; };
  auto invalidate = [&] {
    for (WORD id : labels) InvalidateRect(Control(kOptionsDialog, id)->window, nullptr, TRUE);
  };
  ControlRecord *group = Control(kOptionsDialog, kOptionGroup);
  invalidate();
  // A click on the group goes on to the usual handling and leaves all three labels unpainted.
  EXPECT_EQ(Send(kOptionsDialog, group, WM_COMMAND, MAKEWPARAM(kOptionGroup, BN_CLICKED)), 0);
  EXPECT_TRUE(waiting(2410) && waiting(2411) && waiting(2538)) << "only a paint paints";
  // The group's paint also paints the labels that are shown, yet answers 0 so that the group still
  // paints itself. Label 2411 keeps waiting because of its state.
  EXPECT_EQ(Send(kOptionsDialog, group, WM_PAINT, 0), 0);
  EXPECT_FALSE(waiting(2410));
  EXPECT_TRUE(waiting(2411));
  EXPECT_FALSE(waiting(2538));
  // A label's own paint is the label engine's, with its answer.
  invalidate();
  EXPECT_EQ(Send(kOptionsDialog, Control(kOptionsDialog, 2538), WM_PAINT, 0), 1);
  EXPECT_FALSE(waiting(2538));
  EXPECT_TRUE(waiting(2410));
  // The page records must not keep handles to windows that belong to this test alone.
  for (WORD id : labels) Control(kOptionsDialog, id)->window = nullptr;
}

TEST_F(PrintTypePageTest, VersionCommandAndButtonAskThePrinterAndTheJobInformation) {
  PlaceBidiLibrary(DeviceScript());
  PlaceJobInfoLibrary();
  StandIn(kOptionsDialog);
  struct Row {
    const char *what;
    std::function<INT()> run;
    INT answer;
    bool versions;  // the printer was asked for its versions
  };
  // Without a current page the command still answers 1 and still fetches the user code, but does
  // not ask the printer, so the old version text stays.
  const Row rows[] = {
      {"command with a current page", [&] { context->currentPageId = kOptionsDialog;
                                            return PrintTypeOnCommand(context, 250, nullptr); }, 1, true},
      {"command without a current page", [&] { context->currentPageId = 0;
                                               return PrintTypeOnCommand(context, 250, nullptr); }, 1, false},
      {"version button", [&] { return Send(kOptionsDialog, Control(kOptionsDialog, kVersionButton), WM_COMMAND,
                                           MAKEWPARAM(kVersionButton, BN_CLICKED)); }, 1, true},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.what);
    // Known values before each run: "old" shows whether a version was written, and a tray item of
    // 0 shows whether more than the versions was read.
    SetText(kItemSystemVersion, u"old");
    Set(kItemFirstTrayPresent, 0);
    JobInfoCalls();
    EXPECT_EQ(r.run(), r.answer);
    EXPECT_EQ(Text(kItemSystemVersion), r.versions ? "V1.23" : "old");
    EXPECT_EQ(Get(kItemFirstTrayPresent), 0u) << "the versions only, not the trays";
    const std::vector<std::string> calls = JobInfoCalls();
    EXPECT_TRUE(HasCallStarting(calls, "query 1")) << "the user code is fetched:\n" << ::testing::PrintToString(calls);
  }
}

TEST_F(PrintTypePageTest, UserCodeButtonSendsTheEnvironment) {
  PlaceJobInfoLibrary();
  EXPECT_EQ(Send(kOptionsDialog, Control(kOptionsDialog, kUserCodeButton), WM_COMMAND,
                 MAKEWPARAM(kUserCodeButton, BN_CLICKED)),
            0)
      << "the button's own handling goes on";
  // The log entry quotes the printer name, so the comparison also checks that the library was
  // opened for the right printer.
  const std::string open = "open \"" + zepttest::Narrow(prntest::kPrinter) + "\" -> 0";
  // The whole log is compared, order included: the interface is obtained before the printer is
  // opened, and the session is closed before the interface is disposed of.
  EXPECT_EQ(JobInfoCalls(), (std::vector<std::string>{"getinterface 517 -> 0", open, "setenvironment 1 {8 9 0} -> 0",
                                                      "close -> 0", "dispose 517 -> 0"}));
}

TEST_F(PrintTypePageTest, OptionRefreshWarnsWhenThePrinterDoesNotAnswer) {
  StandIn(kOptionsDialog);
  ControlRecord *refresh = Control(kOptionsDialog, kOptionRefresh);
  const struct {
    const char *what;
    std::vector<std::string> script;
    INT handled;
  } rows[] = {
      {"session fails", {"model=ZEPT C5500", "fail=session"}, 1},
      {"printer answers", DeviceScript(), 0},
  };
  for (const auto &r : rows) {
    SCOPED_TRACE(r.what);
    // Each row installs its own script under the same key, so the second row's answering device
    // replaces the failing one.
    PlaceBidiLibrary(r.script);
    // Cleared first, so the value 1 read at the end must come from this refresh.
    DevmodeClearEnvBiDirect(context);
    Set(kItemFirstTrayPresent, 0);
    const DWORD boxes = ZeptUiLogCount();
    EXPECT_EQ(Send(kOptionsDialog, refresh, WM_COMMAND, MAKEWPARAM(kOptionRefresh, BN_CLICKED)), r.handled);
    const std::vector<Box> shown = BoxesSince(boxes);
    if (r.handled) {
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_EQ(shown[0].text, kQueryFailedText);
    } else {
      EXPECT_TRUE(shown.empty());
    }
    EXPECT_EQ(DevmodeGetEnvBiDirect(context), 1) << "on after a failure as after an answer";
    // After a failed session the tray item keeps its 0. With the full script it becomes 1, unlike
    // after the version button, which leaves the trays alone.
    EXPECT_EQ(Get(kItemFirstTrayPresent), r.handled ? 0u : 1u) << "the full refresh reads the trays";
  }
}

TEST_F(PrintTypePageTest, PrintAreaNoticeOnlyForAnotherEntry) {
  // The list's entries carry the print area's values as the interface shows them.
  ControlRecord *area = Control(kOptionsDialog, kPrintArea);
  ASSERT_NE(area->item, nullptr);
  ULONGLONG shownValue[2] = {};
  // Asks the control for the interface value of each stored value, so the test does not assume how
  // the two are related.
  for (ULONGLONG stored : {0ull, 1ull}) {
    Set(kItemPrintArea, stored);
    shownValue[stored] = CtlGetUiValue(context, area);
  }
  ASSERT_NE(shownValue[0], shownValue[1]);
  HWND combo = Track(CreateWindowExW(0, u"ComboBox", u"", WS_POPUP | CBS_DROPDOWNLIST, 0, 0, 100, 80, nullptr, nullptr,
                                     nullptr, nullptr));
  ASSERT_NE(combo, nullptr);
  for (int entry : {0, 1}) {
    const LRESULT at = SendMessageW(combo, CB_ADDSTRING, 0, (LPARAM)(entry ? u"Wide" : u"Standard"));
    // The hook compares the entry's data with the current value, not the entry's text or position,
    // so the data must hold the interface values.
    SendMessageW(combo, CB_SETITEMDATA, (WPARAM)at, (LPARAM)shownValue[entry]);
  }
  area->window = combo;
  const struct {
    ULONGLONG value;
    int selected;
    WORD code;
    bool notice;
  } rows[] = {{0, 1, CBN_SELCHANGE, true}, {1, 1, CBN_SELCHANGE, false}, {1, 0, CBN_SELCHANGE, true},
              {0, 1, CBN_DROPDOWN, false}, {0, -1, CBN_SELCHANGE, false}};
  // Stored 0 with entry 1 selected gives the notice, and stored 1 with entry 1 does not. An opened
  // list or a list without a selection gives none either.
  for (size_t i = 0; i < std::size(rows); i++) {
    Set(kItemPrintArea, rows[i].value);
    // Selecting by message sends no CBN_SELCHANGE, so the row's notification is passed to the hook
    // by hand below.
    SendMessageW(combo, CB_SETCURSEL, (WPARAM)rows[i].selected, 0);
    const DWORD boxes = ZeptUiLogCount();
    EXPECT_EQ(Send(kOptionsDialog, area, WM_COMMAND, MAKEWPARAM(kPrintArea, rows[i].code)), 0)
        << "row " << i << ": the change goes on";
    const std::vector<Box> shown = BoxesSince(boxes);
    ASSERT_EQ(shown.size(), rows[i].notice ? 1u : 0u) << "row " << i;
    if (rows[i].notice) {
      EXPECT_EQ(shown[0].text, kPrintAreaText) << "row " << i;
    }
  }
  area->window = nullptr;
}

// A field that gets the focus stores its place, counted from 1 over every second id: 2201 gives
// (2201 - 2193) / 2 + 1 = 5. Losing the focus stores 0. A text change in a field is answered with
// 1 but leaves the number alone.
TEST_F(PrintTypePageTest, PrintPostBinNameFocusSetsTheTrayNumber) {
  const struct {
    WORD control;
    UINT message;
    WPARAM wParam;
    INT handled;
    ULONGLONG trayNo;  // 7 when left alone
  } rows[] = {
      {2193, WM_SETFOCUS, 0, 0, 1},
      {2201, WM_SETFOCUS, 0, 0, 5},
      {2209, WM_SETFOCUS, 0, 0, 9},
      {2209, WM_KILLFOCUS, 0, 0, 0},
      {2194, WM_SETFOCUS, 0, 0, 7},  // the ids between the fields are not theirs
      {2211, WM_SETFOCUS, 0, 0, 7},  // past the ninth field
      // 6
      {2195, WM_COMMAND, MAKEWPARAM(2195, EN_CHANGE), 1, 7},
      {2195, WM_COMMAND, MAKEWPARAM(2195, EN_UPDATE), 0, 7},
      {2196, WM_COMMAND, MAKEWPARAM(2196, EN_CHANGE), 0, 7},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    // 7 is the result of no row that writes the item, so finding it again means that the hook did
    // not touch it.
    Set(kItemPrintPostTrayNo, 7);
    EXPECT_EQ(Send(kPrintPostPage, Control(kPrintPostPage, rows[i].control), rows[i].message, rows[i].wParam),
              rows[i].handled)
        << "row " << i;
    EXPECT_EQ(Get(kItemPrintPostTrayNo), rows[i].trayNo) << "row " << i;
  }
}

TEST_F(PrintTypePageTest, FinishDefaultRunsTheSwitchedOnListsActionsWhenLocked) {
  UseTestModel();
  // The lists get nodes of the test model, so running a list's actions shows up as a mark that can
  // be read.
  Control(kFinishPage, kStapleType)->node = Node(kStapleNode);
  Control(kFinishPage, kPunchType)->node = Node(kPunchNode);
  ASSERT_NE(Node(kStapleNode), nullptr);
  ASSERT_NE(Node(kPunchNode), nullptr);
  const struct {
    ULONGLONG locked, staple, punch;
    ULONGLONG stapleRan, punchRan;
  } rows[] = {
      {1, 1, 1, 1, 1}, {1, 1, 0, 1, 0}, {1, 0, 1, 0, 1}, {1, 0, 0, 0, 0}, {0, 1, 1, 0, 0},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    Set(kItemDefaultLocked, rows[i].locked);
    Set(kItemSelectStaple, rows[i].staple);
    Set(kItemSelectPunch, rows[i].punch);
    // A mark stays at 1 once set, so both are cleared before each press.
    SetUi(kStapleMark, 0);
    SetUi(kPunchMark, 0);
    // The button is answered with 1 in every row, even when the lock item is off and no actions
    // run.
    EXPECT_EQ(Send(kFinishPage, Control(kFinishPage, kFinishDefault), WM_COMMAND,
                   MAKEWPARAM(kFinishDefault, BN_CLICKED)),
              1)
        << "row " << i;
    EXPECT_EQ(GetUi(kStapleMark), rows[i].stapleRan) << "row " << i;
    EXPECT_EQ(GetUi(kPunchMark), rows[i].punchRan) << "row " << i;
  }
  Set(kItemDefaultLocked, 0);
  // Other controls of the page are the engine's.
  EXPECT_EQ(Send(kFinishPage, Control(kFinishPage, kStapleType), WM_COMMAND, MAKEWPARAM(kStapleType, CBN_SELCHANGE)), 0);
}

TEST_F(PrintTypePageTest, CallAlertCommandAsksTheLastCommandSendersNode) {
  UseTestModel();
  context->currentPageId = kOptionsDialog;
  ControlRecord *sender = Control(kOptionsDialog, kOptionGroup);
  sender->node = Node(kAlertNode);
  ASSERT_NE(sender->node, nullptr);
  const struct {
    WORD lastCommand;
    ULONGLONG alertOn;
    bool shown;
  } rows[] = {{kOptionGroup, 1, true}, {kOptionGroup, 0, false}, {kVersionButton, 1, false}, {4444, 1, false}};
  for (size_t i = 0; i < std::size(rows); i++) {
    SetUi(kAlertNode, rows[i].alertOn);
    SetUi(kCancelMark, 0);
    // The command finds its node through the last command's control on the current page. The
    // version button has no node here and 4444 is no control of the page, so neither asks
    // anything.
    context->workArea->pages.lastCommandId = rows[i].lastCommand;
    gSteps.clear();
    // A step is supplied only when a box is expected. An unexpected one finds no step and is
    // reported and cancelled by Idle.
    if (rows[i].shown) gSteps = {[] { Press(IDCANCEL); }};
    gNextStep = 0;
    const DWORD boxes = ZeptUiLogCount();
    EXPECT_EQ(PrintTypeOnCommand(context, 324, nullptr), 1) << "row " << i;
    EXPECT_EQ(BoxesSince(boxes).size(), rows[i].shown ? 1u : 0u) << "row " << i;
    // Cancel leads from the Answers table through OnCancel to MarkCancel, which sets the scale
    // switch to 1. Without a box it keeps its 0.
    EXPECT_EQ(GetUi(kCancelMark), rows[i].shown ? 1u : 0u) << "row " << i << ": the answer's actions";
  }
  context->currentPageId = 0;
  EXPECT_EQ(PrintTypeOnCommand(context, 324, nullptr), 1) << "no current page";
  // The node belongs to the test model, which TearDown frees, so the control must not keep
  // pointing at it.
  sender->node = nullptr;
}

TEST_F(PrintTypePageTest, UserCodeConfirmationNoKeepsTheInput) {
  const struct {
    WORD press;
    INT handled;
  } rows[] = {{IDNO, 1}, {IDYES, 0}};
  for (const auto &r : rows) {
    SCOPED_TRACE(r.press);
    bool confirming = false;
    gSteps = {[&] {
      // The context's current page while the step runs tells which dialog is waiting: the
      // confirmation and not the user-code page.
      confirming = context->currentPageId == kUserCodeConfirm;
      Press(r.press);
    }};
    gNextStep = 0;
    // OK opens the confirmation. No gives 1, which keeps the user-code dialog and its input; Yes
    // gives 0 and lets it end.
    EXPECT_EQ(PressOk(kUserCodePage), r.handled);
    EXPECT_EQ(gNextStep, 1u);
    EXPECT_TRUE(confirming);
  }
  EXPECT_EQ(Send(kUserCodePage, nullptr, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED)), 0) << "Cancel just ends";
}

// Message 0x8007 is answered with 1 on different pages, with a control or without one, while
// another private message is left alone.
TEST_F(PrintTypePageTest, MessageAfterAnAlertCountsAsHandled) {
  EXPECT_EQ(Send(kPresetPage, Control(kPresetPage, 2007), 0x8007, 10003), 1);
  EXPECT_EQ(Send(kHiddenPage, nullptr, 0x8007, 0), 1);
  EXPECT_EQ(Send(kPresetPage, nullptr, WM_USER + 77, 0), 0);
}

TEST_F(PrintTypePageTest, SeparationCycleCommand) {
  // 5 differs from both copy counts used here, so an unchanged cycle can be told from a rewritten
  // one.
  Set(411, 5);
  Set(12, 0);
  EXPECT_EQ(PrintTypeOnCommand(context, 901, nullptr), 1);
  EXPECT_EQ(Get(411), 5u) << "no copies leave the cycle";
  Set(12, 3);
  EXPECT_EQ(PrintTypeOnCommand(context, 901, nullptr), 1);
  // Command 901 copies item 12 into item 411 when it is not 0, here 3 over the earlier 5.
  EXPECT_EQ(Get(411), 3u);
  // A command that the hook does not know is answered with 0, which leaves it to others.
  EXPECT_EQ(PrintTypeOnCommand(context, 300, nullptr), 0);
}

}  // namespace

}  // namespace test_print_type_page
