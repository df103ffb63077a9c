// Dialogs: the dialog manager's keys on a fixture dialog, modal loops (nested, ended by
// WM_QUIT, their first paint), dialog units, DWLP_* longs, the *DlgItem* calls and hostile templates.
#include <string>
#include <vector>

#include "tests/support/bundles.h"
#include "tests/support/machine_fixture.h"
#include "zeptsim/ui_input.h"

namespace test_dialog_manager {

namespace {

using zepttest::MachineTest;

const DWORD kPoison = 0xdeadbeef;
const std::u16string kPath = u"C:\\Windows\\System32\\zdlgmgr.dll";
constexpr UINT kEmSetSel = 0x00B1, kBmGetCheck = 0x00F0, kBmSetCheck = 0x00F1, kBmClick = 0x00F5;

enum : WORD { kKeys = 200, kUnits = 201, kDuplicate = 202, kBig = 203, kMnemonics = 204 };

// The fixture's controls answer WM_GETDLGCODE by their id.
LRESULT CodeOf(int id) {
  switch (id) {
    case 101: return DLGC_HASSETSEL | DLGC_WANTCHARS;             // an edit
    case 102: case 103: case 104: case 105: return DLGC_RADIOBUTTON | DLGC_BUTTON;
    case 106: return DLGC_WANTTAB;                                 // keeps Tab for itself
    case IDOK: return DLGC_DEFPUSHBUTTON | DLGC_BUTTON;
    case IDCANCEL: return DLGC_UNDEFPUSHBUTTON | DLGC_BUTTON;
    default: return 0;
  }
}

struct Seen {
  int id;
  UINT msg;
  WPARAM wParam;
};
thread_local std::vector<Seen> tSeen;
thread_local std::vector<int> tCommands;

LRESULT CALLBACK Probe(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  int id = (int)GetWindowLongPtrW(h, GWLP_ID);
  switch (msg) {
    case WM_GETDLGCODE: return CodeOf(id);
    case kBmSetCheck: SetWindowLongPtrW(h, GWLP_USERDATA, (LONG_PTR)wParam); [[fallthrough]];
    case kEmSetSel: case kBmClick: case WM_KEYDOWN: case WM_CHAR: tSeen.push_back({id, msg, wParam}); return 0;
    case kBmGetCheck: return GetWindowLongPtrW(h, GWLP_USERDATA);
    default: return DefWindowProcW(h, msg, wParam, lParam);
  }
}

INT_PTR CALLBACK Commands(HWND h, UINT msg, WPARAM wParam, LPARAM) {
  if (msg == WM_INITDIALOG) return TRUE;
  if (msg == WM_COMMAND) {
    if (HIWORD(wParam) == 0) tCommands.push_back(LOWORD(wParam));  // clicks, not other notifications
    return TRUE;
  }
  if (msg == WM_USER + 5) {
    SetWindowLongPtrW(h, DWLP_MSGRESULT, 99);
    return TRUE;
  }
  return FALSE;
}

std::vector<uint8_t> Dialog(const std::string &source) {
  std::vector<uint8_t> bytes;
  std::string why;
  EXPECT_TRUE(zeptres::CompileDialog(source, bytes, why)) << why;
  return bytes;
}

class DialogTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    tSeen.clear();
    tCommands.clear();
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = Probe;
    wc.lpszClassName = u"ZeptKey";
    static ATOM atom = RegisterClassExW(&wc);
    ASSERT_NE(atom, 0);
    // Styles: 0x50030000 visible tab stop opening a group, 0x50010000 visible tab stop,
    // 0x50000000 visible, 0x58000000 visible and disabled, 0x40010000 hidden tab stop.
    std::vector<zeptres::Resource> dialogs = {
        {5, kKeys, 0x409,
         Dialog("dialog 10 10 200 120 0x90C80000\ncaption 1\n"
                "control 101 ZeptKey 4 4 60 12 0x50030000\n"
                "control 102 ZeptKey 4 20 60 12 0x50030000\n"
                "control 103 ZeptKey 4 32 60 12 0x50000000\n"
                "control 104 ZeptKey 4 44 60 12 0x58000000\n"
                "control 105 ZeptKey 4 56 60 12 0x50000000\n"
                "control 106 ZeptKey 4 70 60 12 0x50030000\n"
                "control 107 ZeptKey 4 84 60 12 0x40010000\n"
                "control 1 ZeptKey 100 100 40 14 0x50030000\n"
                "control 2 ZeptKey 150 100 40 14 0x50010000\n")},
        {5, kUnits, 0x409,
         Dialog("dialog 0 0 100 50 0x80C00000\ncontrol 5 Static 40 16 20 8 0x50000000 text 2\n")},
        {5, kDuplicate, 0x409,
         Dialog("dialog 0 0 100 50 0x80C00000\ncontrol 9 Static 0 0 5 5 0x50000000 text 1\n"
                "control 9 Static 0 10 5 5 0x50000000 text 2\n")},
        {5, kBig, 0x409, Dialog("dialog -32768 -32768 32767 32767 0x80C00000\n"
                                "control 9 Static 32767 32767 32767 32767 0x50000000\n")},
        // Labels before their edits, a check box, a push button, a group box before its radio
        // buttons, a label drawn without prefixes, a disabled label, two labels of one letter
        // and a label with a literal '&'.
        {5, kMnemonics, 0x409,
         Dialog("dialog 0 0 200 200 0x80C00000\ncontrol 301 Static 4 4 40 8 0x50000000 text 11\n"
                "control 302 Edit 50 4 40 12 0x50810080\n"
                "control 303 Button 4 20 60 10 0x50010003 text 12\n"
                "control 304 Button 4 34 40 14 0x50010000 text 13\n"
                "control 305 Button 4 50 90 40 0x50000007 text 14\n"
                "control 306 Button 8 60 60 10 0x50030009 text 15\n"
                "control 307 Button 8 72 60 10 0x50000009 text 16\n"
                "control 308 Static 4 94 40 8 0x50000080 text 17\n"
                "control 309 Edit 50 94 40 12 0x50810080\n"
                "control 310 Static 4 110 40 8 0x58000000 text 18\n"
                "control 311 Edit 50 110 40 12 0x50810080\n"
                "control 312 Static 4 126 40 8 0x50000000 text 19\n"
                "control 313 Edit 50 126 40 12 0x50810080\n"
                "control 314 Static 4 142 40 8 0x50000000 text 20\n"
                "control 315 Edit 50 142 40 12 0x50810080\n"
                "control 316 Static 4 158 40 8 0x50000000 text 21\n"
                "control 317 Edit 50 158 40 12 0x50810080\n")},
    };
    zepttest::WriteHostFile(machine->HostPath(kPath),
                            zepttest::BundleBytes({{0x409,
                                                    {{1, u"Keys"}, {2, u"12"}, {11, u"&Copies:"}, {12, u"&Duplex"},
                                                     {13, u"&Save"}, {14, u"&Layout"}, {15, u"&Portrait"},
                                                     {16, u"La&ndscape"}, {17, u"&Name:"}, {18, u"&Zoom:"},
                                                     {19, u"&Tray:"}, {20, u"&Total:"}, {21, u"A&&B &Q"}}}},
                                                  dialogs));
    module = LoadLibraryExW(kPath.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
  }
  void TearDown() override {
    if (module) FreeLibrary(module);
    MachineTest::TearDown();
  }
  HMODULE module = nullptr;
};

int IdOf(HWND h) { return h ? (int)GetWindowLongPtrW(h, GWLP_ID) : 0; }

// Presses and releases `vk` as the user does, with `modifier` (0: none) held, and lets the
// dialog manager handle the input. False when the key cannot be made.
bool PressKey(UINT vk, UINT modifier) {
  if (modifier) ZeptUiKey(modifier, TRUE);
  const bool made = ZeptUiKey(vk, TRUE) != FALSE;
  ZeptUiKey(vk, FALSE);
  if (modifier) ZeptUiKey(modifier, FALSE);
  ZeptUiPump();
  return made;
}

// Mnemonics as the dialog manager handles them: Alt+letter, or the letter alone while the
// focused control takes no characters, chooses the next usable control marked with that letter:
// a label moves the focus to the tab stop after it, a check box or radio button gets the focus
// and is clicked, a push button is pressed. A label without prefixes, a disabled label and a
// literal "&&" mark nothing; two controls of one letter take turns.
TEST_F(DialogTest, Mnemonics) {
  HWND dlg = CreateDialogParamW(module, MAKEINTRESOURCEW(kMnemonics), nullptr, Commands, 0);
  ASSERT_NE(dlg, nullptr) << GetLastError();
  ZeptUiPump();
  const struct {
    int from;     // the control with the focus before the key
    bool alt;
    UINT vk;
    int focus;    // the control with the focus after it
    int command;  // the WM_COMMAND it made (0: none)
  } rows[] = {
      {303, true, 'C', 302, 0},     // a label: the edit after it
      {302, true, 'D', 303, 303},   // a check box: focused and clicked
      {302, true, 'S', 302, 304},   // a push button: pressed, the focus stays
      {302, true, 'L', 306, 306},   // a group box: the first tab stop after it (a radio button checked by the focus)
      {302, true, 'N', 307, 307},   // a radio button's mnemonic in the middle of its text
      // 5
      {302, true, 'Z', 302, 0},     // the disabled label marks nothing
      {302, true, 'T', 313, 0},     // two labels of one letter: the next after the focus
      {313, true, 'T', 315, 0},
      {315, true, 'T', 313, 0},     // wrapping round
      {302, true, 'B', 302, 0},     // "&&" is a literal '&'
      // 10
      {302, true, 'Q', 317, 0},
      {303, false, 'C', 302, 0},    // a check box takes no characters: the letter alone
      {302, false, 'D', 302, 0},    // an edit takes its characters
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    SetFocus(GetDlgItem(dlg, rows[i].from));
    tCommands.clear();
    ASSERT_TRUE(PressKey(rows[i].vk, rows[i].alt ? VK_MENU : 0)) << "row " << i;
    EXPECT_EQ(IdOf(GetFocus()), rows[i].focus) << "row " << i;
    if (rows[i].command) {
      EXPECT_EQ(tCommands, std::vector<int>{rows[i].command}) << "row " << i;
    }
    else EXPECT_TRUE(tCommands.empty()) << "row " << i;
  }
  EXPECT_EQ(SendMessageW(GetDlgItem(dlg, 303), kBmGetCheck, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageW(GetDlgItem(dlg, 307), kBmGetCheck, 0, 0), BST_CHECKED);
  DestroyWindow(dlg);
}

TEST_F(DialogTest, DialogManagerKeys) {
  HWND dlg = CreateDialogParamW(module, MAKEINTRESOURCEW(kKeys), nullptr, Commands, 0);
  ASSERT_NE(dlg, nullptr) << GetLastError();
  ZeptUiPump();
  EXPECT_EQ(IdOf(GetFocus()), 101) << "WM_INITDIALOG answered TRUE: the first tab stop";
  const struct {
    int from;      // the control with the focus before the key
    UINT vk;
    bool shift;
    int focus;     // the control with the focus after it
    int command;   // the WM_COMMAND it made (0: none)
    UINT sent;     // a message the new focus got (0: none)
  } rows[] = {
      {101, VK_TAB, false, 102, 0, 0},
      {102, VK_TAB, false, 106, 0, 0},
      {106, VK_TAB, false, 106, 0, WM_KEYDOWN},  // DLGC_WANTTAB: the control takes the key
      {IDOK, VK_TAB, false, IDCANCEL, 0, 0},
      {IDCANCEL, VK_TAB, false, 101, 0, kEmSetSel},  // wraps past the hidden tab stop; an edit is selected
      {101, VK_TAB, true, IDCANCEL, 0, 0},
      // 5
      {102, VK_DOWN, false, 103, 0, kBmClick},  // arrows move in the group and click radio buttons
      {103, VK_RIGHT, false, 105, 0, kBmClick},  // past the disabled one
      {105, VK_DOWN, false, 102, 0, kBmClick},   // wraps inside the group
      {102, VK_UP, false, 105, 0, kBmClick},
      {101, VK_RETURN, false, 101, IDOK, 0},     // the default button
      // 10
      {IDCANCEL, VK_RETURN, false, IDCANCEL, IDCANCEL, 0},  // a focused push button
      {101, VK_ESCAPE, false, 101, IDCANCEL, 0},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    SetFocus(GetDlgItem(dlg, rows[i].from));
    tSeen.clear();
    tCommands.clear();
    ASSERT_TRUE(PressKey(rows[i].vk, rows[i].shift ? VK_SHIFT : 0)) << "row " << i;
    EXPECT_EQ(IdOf(GetFocus()), rows[i].focus) << "row " << i;
    if (rows[i].command) {
      ASSERT_EQ(tCommands.size(), 1u) << "row " << i;
      EXPECT_EQ(tCommands[0], rows[i].command) << "row " << i;
    } else {
      EXPECT_TRUE(tCommands.empty()) << "row " << i;
    }
    if (rows[i].sent) {
      bool got = false;
      for (const Seen &s : tSeen) got = got || (s.id == rows[i].focus && s.msg == rows[i].sent);
      EXPECT_TRUE(got) << "row " << i;
    }
  }
  // Tab into a group of radio buttons lands on the one checked and clicks nothing: the group is
  // one tab stop that keeps its choice.
  SendMessageW(GetDlgItem(dlg, 105), kBmSetCheck, BST_CHECKED, 0);
  SetFocus(GetDlgItem(dlg, 101));
  tSeen.clear();
  ZeptUiKey(VK_TAB, TRUE);
  ZeptUiKey(VK_TAB, FALSE);
  ZeptUiPump();
  EXPECT_EQ(IdOf(GetFocus()), 105);
  for (const Seen &s : tSeen) EXPECT_NE(s.msg, kBmClick);
  SendMessageW(GetDlgItem(dlg, 105), kBmSetCheck, BST_UNCHECKED, 0);
  // DM_SETDEFID moves the default button.
  EXPECT_EQ(SendMessageW(dlg, DM_GETDEFID, 0, 0), MAKELRESULT(IDOK, DC_HASDEFID));
  SendMessageW(dlg, DM_SETDEFID, IDCANCEL, 0);
  EXPECT_EQ(SendMessageW(dlg, DM_GETDEFID, 0, 0), MAKELRESULT(IDCANCEL, DC_HASDEFID));
  SetFocus(GetDlgItem(dlg, 101));
  tCommands.clear();
  ZeptUiKey(VK_RETURN, TRUE);
  ZeptUiKey(VK_RETURN, FALSE);
  ZeptUiPump();
  EXPECT_EQ(tCommands, std::vector<int>{IDCANCEL});
  // Tab order queries.
  EXPECT_EQ(IdOf(GetNextDlgTabItem(dlg, nullptr, FALSE)), 101);
  EXPECT_EQ(IdOf(GetNextDlgTabItem(dlg, nullptr, TRUE)), IDCANCEL);
  EXPECT_EQ(IdOf(GetNextDlgGroupItem(dlg, GetDlgItem(dlg, 105), FALSE)), 102);
  EXPECT_EQ(IdOf(GetNextDlgGroupItem(dlg, GetDlgItem(dlg, 102), TRUE)), 105);
  DestroyWindow(dlg);
}

TEST_F(DialogTest, DialogLongsAndItems) {
  HWND dlg = CreateDialogParamW(module, MAKEINTRESOURCEW(kKeys), nullptr, Commands, 0);
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(SendMessageW(dlg, WM_USER + 5, 0, 0), 99) << "a handled message answers DWLP_MSGRESULT";
  EXPECT_EQ((DLGPROC)GetWindowLongPtrW(dlg, DWLP_DLGPROC), Commands);
  EXPECT_EQ(SetWindowLongPtrW(dlg, DWLP_USER, 1234), 0);
  EXPECT_EQ(GetWindowLongPtrW(dlg, DWLP_USER), 1234);
  WCHAR name[16];
  GetClassNameW(dlg, name, 16);
  EXPECT_EQ(std::u16string(name), u"#32770");
  EXPECT_EQ(GetDlgCtrlID(GetDlgItem(dlg, 106)), 106);
  ASSERT_TRUE(CheckDlgButton(dlg, 102, BST_CHECKED));
  EXPECT_EQ(IsDlgButtonChecked(dlg, 102), (UINT)BST_CHECKED);
  ASSERT_TRUE(CheckRadioButton(dlg, 102, 105, 104));
  const struct {
    int id;
    UINT state;
  } radios[] = {{102, BST_UNCHECKED}, {103, BST_UNCHECKED}, {104, BST_CHECKED}, {105, BST_UNCHECKED}, {106, 0}};
  for (size_t i = 0; i < std::size(radios); i++)
    EXPECT_EQ(IsDlgButtonChecked(dlg, radios[i].id), radios[i].state) << "row " << i;
  EXPECT_EQ(SendDlgItemMessageW(dlg, 101, WM_GETDLGCODE, 0, 0), CodeOf(101));
  SetLastError(kPoison);
  EXPECT_EQ(SendDlgItemMessageW(dlg, 999, WM_GETDLGCODE, 0, 0), 0);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_CONTROL_ID_NOT_FOUND);
  // Numbers in item texts.
  const struct {
    const char16_t *text;
    BOOL isSigned;
    UINT value;
    BOOL ok;
  } numbers[] = {
      {u"42", FALSE, 42, TRUE},          {u"  -17 ", TRUE, (UINT)-17, TRUE}, {u"-17", FALSE, 0, FALSE},
      {u"12a", TRUE, 0, FALSE},          {u"", TRUE, 0, FALSE},              {u"4294967295", FALSE, 4294967295u, TRUE},
      // 5
      {u"4294967296", FALSE, 0, FALSE},  {u"2147483648", TRUE, 0, FALSE},    {u"-2147483648", TRUE, 0x80000000u, TRUE},
      {u"+7", TRUE, 7, TRUE},
      // 10: what follows the number is read however long the text is
      {u"1                                                                                x", TRUE, 0, FALSE},
  };
  for (size_t i = 0; i < std::size(numbers); i++) {
    ASSERT_TRUE(SetDlgItemTextW(dlg, 101, numbers[i].text));
    BOOL ok = 2;
    EXPECT_EQ(GetDlgItemInt(dlg, 101, &ok, numbers[i].isSigned), numbers[i].value) << "row " << i;
    EXPECT_EQ(ok, numbers[i].ok) << "row " << i;
  }
  ASSERT_TRUE(SetDlgItemInt(dlg, 101, (UINT)-5, TRUE));
  WCHAR text[16];
  GetDlgItemTextW(dlg, 101, text, 16);
  EXPECT_EQ(std::u16string(text), u"-5");
  ASSERT_TRUE(SetDlgItemInt(dlg, 101, (UINT)-5, FALSE));
  GetDlgItemTextW(dlg, 101, text, 16);
  EXPECT_EQ(std::u16string(text), u"4294967291");
  DestroyWindow(dlg);
}

// What a dialog procedure does with the messages of the answer test: its return value and the
// message result it sets (DWLP_MSGRESULT; kLeave: none), or it destroys its dialog.
constexpr LONG_PTR kLeave = -12345;
struct Act {
  INT_PTR ret;
  LONG_PTR result;
  bool destroy;
};
thread_local Act tAct;

INT_PTR CALLBACK Answers(HWND h, UINT msg, WPARAM, LPARAM) {
  if (msg == WM_INITDIALOG) return TRUE;
  if (msg != WM_APP + 1 && msg != WM_CTLCOLORDLG && msg != WM_GETTEXTLENGTH) return FALSE;
  if (tAct.result != kLeave) SetWindowLongPtrW(h, DWLP_MSGRESULT, tAct.result);
  if (tAct.destroy) DestroyWindow(h);
  return tAct.ret;
}

TEST_F(DialogTest, TheDialogProcedureOrItsMessageResultAnswers) {
  // Rows run in order on one dialog: each message's result starts cleared, whatever the one
  // before left there.
  const struct {
    UINT msg;
    Act act;
    LRESULT answer;
  } rows[] = {
      {WM_APP + 1, {TRUE, 77, false}, 77},         // handled: the message result answers
      {WM_APP + 1, {TRUE, kLeave, false}, 0},      // handled without a result: cleared before the call
      {WM_APP + 1, {FALSE, 55, false}, 0},         // not handled: the default handling answers
      {WM_CTLCOLORDLG, {0x4321, 66, false}, 0x4321},  // a colour message answers the return value
      {WM_GETTEXTLENGTH, {FALSE, 9, false}, 7},     // not handled: the default handling ("caption")
      {WM_GETTEXTLENGTH, {TRUE, 9, false}, 9},
      {WM_APP + 1, {FALSE, 44, true}, 0},          // the procedure destroys its dialog
  };
  HWND dlg = CreateDialogParamW(module, MAKEINTRESOURCEW(kUnits), nullptr, Answers, 0);
  ASSERT_NE(dlg, nullptr);
  ASSERT_TRUE(SetWindowTextW(dlg, u"caption"));
  for (size_t row = 0; row < std::size(rows); row++) {
    tAct = rows[row].act;
    EXPECT_EQ(SendMessageW(dlg, rows[row].msg, 0, 0), rows[row].answer) << "row " << row;
    if (rows[row].act.destroy) {
      EXPECT_FALSE(IsWindow(dlg)) << "row " << row;
      continue;
    }
    const LONG_PTR kept = rows[row].act.result == kLeave ? 0 : rows[row].act.result;
    EXPECT_EQ(GetWindowLongPtrW(dlg, DWLP_MSGRESULT), kept) << "row " << row;
  }
  if (IsWindow(dlg)) DestroyWindow(dlg);
}

TEST_F(DialogTest, DialogUnitsPlaceControls) {
  HWND dlg = CreateDialogParamW(module, MAKEINTRESOURCEW(kUnits), nullptr, nullptr, 0);
  ASSERT_NE(dlg, nullptr);
  // Without a font the system font's base units are 8 x 16: 4 horizontal and 8 vertical
  // dialog units each make 8 and 16 pixels.
  const struct {
    RECT units, pixels;
  } rows[] = {
      {{4, 8, 8, 16}, {8, 16, 16, 32}},
      {{0, 0, 0, 0}, {0, 0, 0, 0}},
      {{1, 1, 3, 3}, {2, 2, 6, 6}},
      {{-4, -8, 0, 0}, {-8, -16, 0, 0}},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    RECT r = rows[i].units;
    ASSERT_TRUE(MapDialogRect(dlg, &r)) << "row " << i;
    EXPECT_EQ(r.left, rows[i].pixels.left) << "row " << i;
    EXPECT_EQ(r.top, rows[i].pixels.top) << "row " << i;
    EXPECT_EQ(r.right, rows[i].pixels.right) << "row " << i;
    EXPECT_EQ(r.bottom, rows[i].pixels.bottom) << "row " << i;
  }
  RECT cr;
  GetClientRect(dlg, &cr);
  EXPECT_EQ(cr.right, 200);
  EXPECT_EQ(cr.bottom, 100);
  HWND label = GetDlgItem(dlg, 5);
  RECT lr;
  GetWindowRect(label, &lr);
  POINT at = {lr.left, lr.top};
  ScreenToClient(dlg, &at);
  EXPECT_EQ(at.x, 80);
  EXPECT_EQ(at.y, 32);
  EXPECT_EQ(lr.right - lr.left, 40);
  EXPECT_EQ(lr.bottom - lr.top, 16);
  EXPECT_EQ(GetDialogBaseUnits(), MAKELONG(8, 16));
  HWND plain = CreateWindowExW(0, u"ZeptKey", u"", WS_POPUP, 0, 0, 5, 5, nullptr, nullptr, nullptr, nullptr);
  RECT r = {1, 1, 1, 1};
  SetLastError(kPoison);
  EXPECT_FALSE(MapDialogRect(plain, &r)) << "no dialog";
  DestroyWindow(plain);
  DestroyWindow(dlg);
}

TEST_F(DialogTest, HostileTemplates) {
  HWND dup = CreateDialogParamW(module, MAKEINTRESOURCEW(kDuplicate), nullptr, nullptr, 0);
  ASSERT_NE(dup, nullptr);
  HWND first = GetWindow(dup, GW_CHILD);
  EXPECT_EQ(GetDlgItem(dup, 9), first) << "a duplicate id finds the first control";
  DestroyWindow(dup);
  HWND big = CreateDialogParamW(module, MAKEINTRESOURCEW(kBig), nullptr, nullptr, 0);
  ASSERT_NE(big, nullptr) << "extreme units are brought within what a window may be";
  RECT r;
  ASSERT_TRUE(GetWindowRect(big, &r));
  EXPECT_LE(r.right - r.left, 1040);
  DestroyWindow(big);
  // A truncated template makes the whole bundle unusable: nothing is half loaded.
  std::vector<uint8_t> cut = Dialog("dialog 0 0 10 10 0x80C00000\ncontrol 1 Static 0 0 5 5 0x50000000\n");
  cut.resize(cut.size() - 10);
  const std::u16string path = u"C:\\Windows\\System32\\zcut.dll";
  zepttest::WriteHostFile(machine->HostPath(path), zepttest::BundleBytes({{0x409, {{1, u"x"}}}}, {{5, 1, 0x409, cut}}));
  HMODULE bad = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (bad) {
    SetLastError(kPoison);
    EXPECT_EQ(CreateDialogParamW(bad, MAKEINTRESOURCEW(1), nullptr, nullptr, 0), nullptr);
    FreeLibrary(bad);
  }
}

// Modal loops: ended by EndDialog from a posted message, nested, and ended by WM_QUIT.
thread_local std::vector<std::string> tLoop;

INT_PTR CALLBACK Modal(HWND h, UINT msg, WPARAM, LPARAM lParam) {
  if (msg == WM_INITDIALOG) {
    SetWindowLongPtrW(h, DWLP_USER, lParam);
    PostMessageW(h, WM_APP, 0, 0);
    return TRUE;
  }
  if (msg != WM_APP) return FALSE;
  LPARAM how = GetWindowLongPtrW(h, DWLP_USER);
  HMODULE module = (HMODULE)GetWindowLongPtrW(h, GWLP_HINSTANCE);
  HWND owner = GetWindow(h, GW_OWNER);
  tLoop.push_back("run " + std::to_string(how) + (owner && !IsWindowEnabled(owner) ? " owner-disabled" : ""));
  switch (how) {
    case 1: EndDialog(h, 42); break;                           // a plain end
    case 2: {                                                  // opens a nested dialog
      INT_PTR inner = DialogBoxParamW(module, MAKEINTRESOURCEW(kUnits), h, Modal, 1);
      tLoop.push_back("inner " + std::to_string(inner));
      EndDialog(h, inner + 1);
      break;
    }
    case 3: {                                                  // the nested dialog quits
      INT_PTR inner = DialogBoxParamW(module, MAKEINTRESOURCEW(kUnits), h, Modal, 4);
      tLoop.push_back("inner " + std::to_string(inner));
      break;                                                   // the outer loop must end too
    }
    case 4: PostQuitMessage(3); break;
  }
  return TRUE;
}

TEST_F(DialogTest, ModalLoops) {
  HWND owner = CreateWindowExW(0, u"ZeptKey", u"", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
  const struct {
    LPARAM how;
    INT_PTR result;
    std::vector<std::string> log;
    bool quit;  // a WM_QUIT is left for the caller's loop
  } rows[] = {
      {1, 42, {"run 1 owner-disabled"}, false},
      {2, 43, {"run 2 owner-disabled", "run 1 owner-disabled", "inner 42"}, false},
      {3, 0, {"run 3 owner-disabled", "run 4 owner-disabled", "inner 0"}, true},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    tLoop.clear();
    EXPECT_EQ(DialogBoxParamW(module, MAKEINTRESOURCEW(kUnits), owner, Modal, rows[i].how), rows[i].result) << "row " << i;
    EXPECT_EQ(tLoop, rows[i].log) << "row " << i;
    EXPECT_TRUE(IsWindowEnabled(owner)) << "row " << i << ": the owner is enabled again";
    MSG m;
    bool quit = PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE) && m.message == WM_QUIT;
    EXPECT_EQ(quit, rows[i].quit) << "row " << i;
    if (quit) { EXPECT_EQ(m.wParam, 3u) << "row " << i; }
  }
  SetLastError(kPoison);
  EXPECT_EQ(DialogBoxParamW(module, MAKEINTRESOURCEW(999), owner, Modal, 1), -1);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_RESOURCE_NAME_NOT_FOUND);
  DestroyWindow(owner);
  SetLastError(kPoison);
  EXPECT_EQ(DialogBoxParamW(module, MAKEINTRESOURCEW(kUnits), owner, Modal, 1), 0) << "an owner that is gone";
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_WINDOW_HANDLE);
}

// A modal dialog is shown and its loop started; its first WM_PAINT comes from the loop when no
// other message waits, so a message posted during WM_INITDIALOG is handled before it. The
// owner's WM_ENTERIDLE comes once nothing is left, paints included.
thread_local std::vector<std::string> tOrder;

INT_PTR CALLBACK PaintOrder(HWND h, UINT msg, WPARAM, LPARAM) {
  switch (msg) {
    case WM_INITDIALOG:
      tOrder.push_back(IsWindowVisible(h) ? "init visible" : "init");
      PostMessageW(h, WM_APP, 0, 0);
      return TRUE;
    case WM_APP: tOrder.push_back("posted"); return TRUE;
    case WM_PAINT: tOrder.push_back("paint"); return FALSE;  // the default paints and validates
    default: return FALSE;
  }
}

LRESULT CALLBACK IdleOwner(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_ENTERIDLE && wParam == MSGF_DIALOGBOX) {
    tOrder.push_back("idle");
    EndDialog((HWND)lParam, 7);
    return 0;
  }
  return DefWindowProcW(h, msg, wParam, lParam);
}

TEST_F(DialogTest, FirstPaintComesFromTheModalLoop) {
  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = IdleOwner;
  wc.lpszClassName = u"ZeptIdleOwner";
  static ATOM atom = RegisterClassExW(&wc);
  ASSERT_NE(atom, 0);
  HWND owner = CreateWindowExW(0, u"ZeptIdleOwner", u"", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr, nullptr,
                               nullptr);
  ASSERT_NE(owner, nullptr);
  tOrder.clear();
  EXPECT_EQ(DialogBoxParamW(module, MAKEINTRESOURCEW(kUnits), owner, PaintOrder, 0), 7);
  EXPECT_EQ(tOrder, (std::vector<std::string>{"init", "posted", "paint", "idle"}));
  DestroyWindow(owner);
}

}  // namespace

}  // namespace test_dialog_manager
