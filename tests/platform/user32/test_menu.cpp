// Menus: RT_MENU templates loaded from a bundle, submenus, item states by position and by
// command, destruction, and popup menus tracked with scripted mouse and key input (what is
// chosen, what the owner is told, what cancels), and the context menu request of a right click.
#include <functional>
#include <string>
#include <vector>

#include "tests/support/bundles.h"
#include "tests/support/machine_fixture.h"
#include "zeptsim/ui_input.h"
#include "tests/platform/user32/seen_messages.h"

namespace test_menu {

namespace {

using zepttest::MachineTest;

using zepttest::Seen;
using zepttest::tSeen;

// Messages are logged on arrival, before the window's own answer is decided, so a WM_CONTEXTMENU
// that a window with user data 1 keeps still shows up in tSeen. Any other logged message goes on
// to DefWindowProcW, which is what lets an unanswered context menu request climb to the parent.
LRESULT CALLBACK Recorder(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_COMMAND: case WM_ENTERMENULOOP: case WM_EXITMENULOOP: case WM_INITMENUPOPUP: case WM_UNINITMENUPOPUP:
    case WM_CONTEXTMENU:
      tSeen.push_back({h, msg, wParam, lParam});
      if (msg == WM_CONTEXTMENU && GetWindowLongPtrW(h, GWLP_USERDATA) == 1) return 0;  // shows its own
      break;
  }
  return DefWindowProcW(h, msg, wParam, lParam);
}

// The scripted user of a tracked menu: one step each time the menu's loop would wait; once the
// steps are done, Esc (so that a menu left open ends the test instead of hanging it).
struct Script {
  std::vector<std::function<void()>> steps;
  // Index of the step to run and also the number of steps started; the tracking test compares it
  // with steps.size().
  size_t next = 0;
  int escapes = 0;
};

// Returns TRUE after making input, so that the waiting loop looks at its queue again, and FALSE
// when it has nothing more to offer. The context must point to a Script that lives as long as the
// handler is installed.
BOOL CALLBACK RunStep(void *context) {
  Script &s = *(Script *)context;
  if (s.next < s.steps.size()) {
    // The index moves on before the step's body runs, so a step that leads back into the idle
    // handler cannot start itself again.
    s.steps[s.next++]();
    return TRUE;
  }
  // The old value is compared, so calls with escapes at 0, 1, 2 and 3 still press Esc and the
  // fifth gives up: four presses at most.
  if (s.escapes++ > 3) return FALSE;
  ZeptUiKey(VK_ESCAPE, TRUE);
  ZeptUiKey(VK_ESCAPE, FALSE);
  return TRUE;
}

// The menu source of the tests' bundle: menu 20001 is a bar with one popup.
constexpr const char *kSource =
    "popup \"context\"\n"
    "  item 20003 \"&Maintenance\"\n"
    "  separator\n"
    "  item 20002 \"&Change\\tCtrl+E\" grayed\n"
    "  item 20004 \"C&opy\" checked\n"
    "  popup \"More\"\n"
    "    item 20005 \"Deep\"\n"
    "  end\n"
    "end\n";

// The popup window of the tracked menu (class "#32768"), or null.
HWND PopupWindow() {
  // Walks the top-level windows from the top of the z-order down, so the uppermost visible menu
  // window is the one returned.
  for (HWND t = GetTopWindow(nullptr); t; t = GetWindow(t, GW_HWNDNEXT)) {
    // Room for 15 characters and the terminator. A longer class name is cut short but still cannot
    // equal the six characters of "#32768".
    WCHAR name[16] = {};
    GetClassNameW(t, name, 16);
    if (std::u16string((const char16_t *)name) == u"#32768" && IsWindowVisible(t)) return t;
  }
  return nullptr;
}

// Gives each test a machine holding a data file with the good menu as 20001 and the malformed ones
// from 100 up. Owner windows made through MakeOwner are destroyed in TearDown.
class MenuTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    tSeen.clear();
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = Recorder;
    wc.lpszClassName = u"ZeptMenuOwner";
    RegisterClassExW(&wc);  // once per process; later calls find it registered
    std::vector<uint8_t> bytes;
    std::string why;
    // A fatal failure here skips the test body but not TearDown, which is why module starts as
    // null and is checked before it is freed.
    ASSERT_TRUE(zeptres::CompileMenu(kSource, nullptr, bytes, why)) << why;
    std::vector<zeptres::Resource> others = {Raw(20001, bytes)};
    // The id follows from the row: row 0 becomes menu 100 and row 6 menu 106. The load test counts
    // the same way.
    for (size_t i = 0; i < Malformed().size(); i++) others.push_back(Raw((uint16_t)(100 + i), Malformed()[i]));
    const std::u16string path = u"C:\\Windows\\System32\\zmenu.dll";
    // The file has to exist on the host side of the machine's path before LoadLibraryExW looks for
    // it. It is opened as a data file because only its resources are wanted.
    zepttest::WriteHostFile(machine->HostPath(path), zepttest::BundleBytes({}, others));
    module = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(nullptr, module);
  }
  void TearDown() override {
    // Handlers point to Script objects on a test's stack, which are gone by now, so the handler is
    // removed before any window is destroyed.
    ZeptUiSetIdleHandler(nullptr, nullptr);
    for (HWND h : made)
      if (IsWindow(h)) DestroyWindow(h);
    if (module) FreeLibrary(module);
    MachineTest::TearDown();
  }
  static zeptres::Resource Raw(uint16_t id, std::vector<uint8_t> bytes) {
    zeptres::Resource r;
    // Type 4 is RT_MENU, the resource type LoadMenuW searches.
    r.type = 4, r.id = id, r.bytes = std::move(bytes);
    return r;
  }
  // Templates the loader refuses, as menus 100, 101, ...
  static const std::vector<std::vector<uint8_t>> &Malformed() {
    // Built once and shared by SetUp and the load test, so a row added here gets both its resource
    // and its check.
    static const std::vector<std::vector<uint8_t>> rows = {
        {0, 0},                                       // a header cut short
        {0, 0, 0, 0},                                 // no items
        {1, 0, 4, 0, 0x80, 0, 1, 0, 0, 0},            // the extended template
        {0, 0, 0, 0, 0x80, 0, 1, 0, u'a', 0},         // a text without its end
        {0, 0, 0, 0, 0, 0, 1, 0, 0, 0},               // the last item lacks MF_END
        {0, 0, 0, 0, 0x90, 0, 0, 0},                  // a popup without its items
        {0, 0, 40, 0, 0x80, 0, 1, 0, 0, 0},           // items beyond the resource
    };
    return rows;
  }
  // The owner covers 100..500 by 100..400 on the screen; the clicks and menu positions in the
  // tests are chosen against that rectangle.
  HWND MakeOwner() {
    HWND h = CreateWindowExW(0, u"ZeptMenuOwner", u"", WS_POPUP | WS_VISIBLE, 100, 100, 400, 300, nullptr, nullptr,
                             nullptr, nullptr);
    if (h) made.push_back(h), SetActiveWindow(h);
    return h;
  }
  // Copies the matching records in order of arrival, so index 0 is the first one seen. Check the
  // size before indexing.
  static std::vector<Seen> Only(UINT msg) {
    std::vector<Seen> out;
    for (const Seen &s : tSeen)
      if (s.msg == msg) out.push_back(s);
    return out;
  }
  HMODULE module = nullptr;
  std::vector<HWND> made;
};

TEST_F(MenuTest, TemplatesLoadWithTheirItems) {
  HMENU bar = LoadMenuW(module, MAKEINTRESOURCEW(20001));
  ASSERT_NE(nullptr, bar);
  EXPECT_EQ(1, GetMenuItemCount(bar));
  EXPECT_EQ((UINT)-1, GetMenuItemID(bar, 0)) << "a popup item has no id";
  HMENU popup = GetSubMenu(bar, 0);
  ASSERT_NE(nullptr, popup);
  ASSERT_EQ(5, GetMenuItemCount(popup));
  const struct {
    UINT id;
    UINT state;
    const char16_t *text;
  } rows[] = {
      {20003, MF_ENABLED, u"&Maintenance"},
      {0, MF_SEPARATOR, u""},
      {20002, MF_GRAYED, u"&Change\tCtrl+E"},
      {20004, MF_CHECKED, u"C&opy"},
      {(UINT)-1, MF_POPUP | 1u << 8, u"More"},  // the submenu's item count in the high byte
  };
  for (int i = 0; i < (int)std::size(rows); i++) {
    EXPECT_EQ(rows[i].id, GetMenuItemID(popup, i)) << "item " << i;
    EXPECT_EQ(rows[i].state, GetMenuState(popup, (UINT)i, MF_BYPOSITION)) << "item " << i;
    WCHAR text[32] = {};
    // The returned length leaves out the terminator but counts the ampersand: "&Maintenance" gives
    // 12. The separator gives 0 and an empty text.
    EXPECT_EQ((int)std::u16string(rows[i].text).size(), GetMenuStringW(popup, (UINT)i, text, 32, MF_BYPOSITION));
    EXPECT_EQ(std::u16string(rows[i].text), std::u16string((const char16_t *)text)) << "item " << i;
  }
  // Position 0 exists but is a command, 5 is one past the last item and -1 is no position; all
  // three answer null.
  EXPECT_EQ(nullptr, GetSubMenu(popup, 0)) << "a command has no submenu";
  EXPECT_EQ(nullptr, GetSubMenu(popup, 5));
  EXPECT_EQ(nullptr, GetSubMenu(popup, -1));
  HMENU more = GetSubMenu(popup, 4);
  EXPECT_EQ(20005u, GetMenuItemID(more, 0));
  // By command, the bar's submenus are searched.
  EXPECT_EQ((UINT)MF_CHECKED, GetMenuState(bar, 20004, MF_BYCOMMAND));
  // This item lies two levels below the bar, in "More" inside the popup, so the search has to go
  // deeper than one submenu.
  EXPECT_EQ((UINT)MF_ENABLED, GetMenuState(bar, 20005, MF_BYCOMMAND));
  EXPECT_EQ((UINT)-1, GetMenuState(bar, 1, MF_BYCOMMAND));
  // Each load is a menu of its own.
  HMENU again = LoadMenuW(module, MAKEINTRESOURCEW(20001));
  EXPECT_NE(bar, again);
  EXPECT_TRUE(DestroyMenu(again));
  EXPECT_TRUE(DestroyMenu(bar));
  // Only bar was destroyed; popup and more were handles into it and must have become invalid with
  // it.
  EXPECT_FALSE(IsMenu(popup)) << "the submenus go with their menu";
  EXPECT_FALSE(IsMenu(more));
}

TEST_F(MenuTest, MissingAndMalformedTemplatesLoadNoMenu) {
  SetLastError(0);
  // No resource has this id, unlike the templates below, which are found and then refused. Only
  // the missing one has its error code checked.
  EXPECT_EQ(nullptr, LoadMenuW(module, MAKEINTRESOURCEW(20000)));
  EXPECT_EQ((DWORD)ERROR_RESOURCE_NAME_NOT_FOUND, GetLastError());
  for (size_t i = 0; i < Malformed().size(); i++)
    EXPECT_EQ(nullptr, LoadMenuW(module, MAKEINTRESOURCEW(100 + i))) << "template " << i;
}

TEST_F(MenuTest, EnableAndCheckAnswerThePreviousState) {
  HMENU bar = LoadMenuW(module, MAKEINTRESOURCEW(20001));
  HMENU popup = GetSubMenu(bar, 0);
  ASSERT_NE(nullptr, popup);
  // The rows run in order on one menu and build on each other: row 0 grays item 0, so row 1
  // expects MF_GRAYED as the previous state. Moving a row changes what the later ones must expect.
  const struct {
    HMENU menu;
    UINT item, how;
    BOOL before;
    UINT after;  // the item's state then, by position in the popup
    UINT position;
  } rows[] = {
      {popup, 0, MF_BYPOSITION | MF_GRAYED, MF_ENABLED, MF_GRAYED, 0},
      {popup, 0, MF_BYPOSITION | MF_ENABLED, MF_GRAYED, MF_ENABLED, 0},
      {popup, 2, MF_BYPOSITION | MF_DISABLED, MF_GRAYED, MF_DISABLED, 2},
      {popup, 20002, MF_BYCOMMAND | MF_ENABLED, MF_DISABLED, MF_ENABLED, 2},
      {bar, 20003, MF_BYCOMMAND | MF_GRAYED | MF_DISABLED, MF_ENABLED, MF_GRAYED | MF_DISABLED, 0},  // through the bar
      {popup, 20004, MF_BYCOMMAND | MF_GRAYED, MF_ENABLED, MF_GRAYED | MF_CHECKED, 3},  // the check mark stays
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    // The answer holds only the enabled, grayed or disabled state. In the last row it is
    // MF_ENABLED although the item is checked, while GetMenuState shows both.
    EXPECT_EQ(rows[i].before, EnableMenuItem(rows[i].menu, rows[i].item, rows[i].how)) << "row " << i;
    EXPECT_EQ(rows[i].after, GetMenuState(popup, rows[i].position, MF_BYPOSITION)) << "row " << i;
  }
  // Failure is -1, since 0 is MF_ENABLED and thus a valid previous state.
  EXPECT_EQ(-1, EnableMenuItem(popup, 5, MF_BYPOSITION | MF_GRAYED)) << "no item at 5";
  EXPECT_EQ(-1, EnableMenuItem(popup, 12345, MF_BYCOMMAND | MF_GRAYED));
  EXPECT_EQ(-1, EnableMenuItem(nullptr, 0, MF_BYPOSITION));
  EXPECT_EQ((DWORD)MF_CHECKED, CheckMenuItem(popup, 20004, MF_BYCOMMAND | MF_UNCHECKED));
  EXPECT_EQ((DWORD)MF_UNCHECKED, CheckMenuItem(popup, 0, MF_BYPOSITION | MF_CHECKED));
  // The graying and disabling come from the fifth row above, which reached this item through the
  // bar; setting the check mark must not clear them.
  EXPECT_EQ((UINT)(MF_CHECKED | MF_GRAYED | MF_DISABLED), GetMenuState(popup, 0, MF_BYPOSITION));
  EXPECT_EQ((DWORD)-1, CheckMenuItem(popup, 9, MF_BYPOSITION | MF_CHECKED));
  EXPECT_TRUE(DestroyMenu(bar));
}

TEST_F(MenuTest, DestroyingNoMenuFails) {
  HMENU bar = LoadMenuW(module, MAKEINTRESOURCEW(20001));
  ASSERT_TRUE(DestroyMenu(bar));
  // A handle already destroyed, a null one and one that was never given out must all be refused
  // alike.
  for (HMENU h : {bar, (HMENU)nullptr, (HMENU)(UINT_PTR)0x1234}) {
    SetLastError(0);
    EXPECT_FALSE(DestroyMenu(h));
    EXPECT_EQ((DWORD)ERROR_INVALID_MENU_HANDLE, GetLastError());
    EXPECT_EQ(-1, GetMenuItemCount(h));
    EXPECT_EQ(nullptr, GetSubMenu(h, 0));
  }
  // Menus made in memory behave as loaded ones.
  HMENU made = CreatePopupMenu();
  HMENU sub = CreatePopupMenu();
  EXPECT_TRUE(AppendMenuW(made, MF_STRING, 7, u"Seven"));
  EXPECT_TRUE(AppendMenuW(made, MF_SEPARATOR, 0, nullptr));
  // With MF_POPUP the id argument carries the submenu's handle, and the submenu then belongs to
  // made.
  EXPECT_TRUE(AppendMenuW(made, MF_POPUP | MF_GRAYED, (UINT_PTR)sub, u"Sub"));
  // A menu inside itself would form a loop, and bar was destroyed above. Neither attempt may leave
  // an item behind, hence the count of 3.
  EXPECT_FALSE(AppendMenuW(made, MF_POPUP, (UINT_PTR)made, u"Itself"));
  EXPECT_FALSE(AppendMenuW(made, MF_POPUP, (UINT_PTR)bar, u"Gone"));
  EXPECT_EQ(3, GetMenuItemCount(made));
  // The submenu is empty, so the high byte with its item count is 0 and only the flags remain.
  EXPECT_EQ((UINT)(MF_POPUP | MF_GRAYED), GetMenuState(made, 2, MF_BYPOSITION));
  EXPECT_EQ(sub, GetSubMenu(made, 2));
  EXPECT_TRUE(DestroyMenu(made));
  EXPECT_FALSE(IsMenu(sub));
}

// What the user does with a tracked popup, and what TrackPopupMenu answers and the owner gets.
TEST_F(MenuTest, TrackedPopupsChooseOrCancel) {
  HWND owner = MakeOwner();
  ASSERT_NE(nullptr, owner);
  // Returns a step instead of clicking at once, because the popup's window and item rectangles
  // exist only while the menu is tracked.
  auto clickItem = [](UINT position, UINT button) {
    return [position, button] {
      HWND popup = PopupWindow();
      HMENU menu = popup ? (HMENU)SendMessageW(popup, MN_GETHMENU, 0, 0) : nullptr;
      RECT r{};
      // On failure this leaves only the step, not the test: nothing is clicked, and RunStep's Esc
      // closes the menu afterwards.
      ASSERT_TRUE(GetMenuItemRect(nullptr, menu, position, &r));
      int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
      ZeptUiMouseMove(x, y);
      ZeptUiMouseButton(x, y, button, TRUE);
      ZeptUiMouseButton(x, y, button, FALSE);
    };
  };
  auto key = [](UINT vk) {
    return [vk] {
      ZeptUiKey(vk, TRUE);
      ZeptUiKey(vk, FALSE);
    };
  };
  auto clickAt = [](int x, int y) {
    return [x, y] {
      ZeptUiMouseButton(x, y, ZEPT_UI_LEFT, TRUE);
      ZeptUiMouseButton(x, y, ZEPT_UI_LEFT, FALSE);
    };
  };
  const struct {
    const char *what;
    UINT flags;
    std::vector<std::function<void()>> steps;
    // BOOL is an int, so the column can hold either kind of answer. With TPM_RETURNCMD it is the
    // chosen id, or 0 for none; without it, TRUE even after Esc, and the choice shows only in
    // WM_COMMAND.
    BOOL answer;
    UINT command;  // WM_COMMAND the owner gets (0: none)
  } rows[] = {
      {"click", TPM_LEFTALIGN, {clickItem(0, ZEPT_UI_LEFT)}, TRUE, 20003},
      {"click, id answered", TPM_RETURNCMD, {clickItem(3, ZEPT_UI_LEFT)}, 20004, 0},
      {"grayed item: the menu stays", TPM_RETURNCMD, {clickItem(2, ZEPT_UI_LEFT), key(VK_ESCAPE)}, 0, 0},
      {"separator: the menu stays", TPM_RETURNCMD, {clickItem(1, ZEPT_UI_LEFT)}, 0, 0},
      {"popup item: the menu stays", TPM_RETURNCMD, {clickItem(4, ZEPT_UI_LEFT)}, 0, 0},  // 5
      {"Esc", 0, {key(VK_ESCAPE)}, TRUE, 0},
      {"a click outside", TPM_RETURNCMD, {clickAt(5, 5)}, 0, 0},
      {"right button without TPM_RIGHTBUTTON", TPM_RETURNCMD, {clickItem(0, ZEPT_UI_RIGHT)}, 0, 0},
      {"right button with it", TPM_RETURNCMD | TPM_RIGHTBUTTON, {clickItem(0, ZEPT_UI_RIGHT)}, 20003, 0},
      {"Down twice passes the separator to a grayed item", 0, {key(VK_DOWN), key(VK_DOWN), key(VK_RETURN)}, TRUE, 0},  // 10
      {"Down three times, Enter", 0, {key(VK_DOWN), key(VK_DOWN), key(VK_DOWN), key(VK_RETURN)}, TRUE, 20004},
      {"Up from none: the last item, a popup", TPM_RETURNCMD, {key(VK_UP), key(VK_RETURN)}, 0, 0},
      {"mnemonic", 0, {key('O')}, TRUE, 20004},
      {"mnemonic of a grayed item", TPM_RETURNCMD, {key('C')}, 0, 0},
      {"no notifications", TPM_NONOTIFY, {clickItem(0, ZEPT_UI_LEFT)}, TRUE, 0},  // 15
  };
  // In the keyboard rows nothing is selected at first: Down selects item 0, the next skips
  // separator 1 to grayed item 2, the third reaches item 3, command 20004. Where the steps leave
  // the menu open, RunStep's own Esc ends it.
  for (size_t i = 0; i < std::size(rows); i++) {
    HMENU bar = LoadMenuW(module, MAKEINTRESOURCEW(20001));
    HMENU popup = GetSubMenu(bar, 0);
    Script script{rows[i].steps};
    ZeptUiSetIdleHandler(RunStep, &script);
    tSeen.clear();
    EXPECT_EQ(rows[i].answer, TrackPopupMenu(popup, rows[i].flags, 200, 150, 0, owner, nullptr)) << rows[i].what;
    ZeptUiSetIdleHandler(nullptr, nullptr);
    // Shows that the menu stayed open long enough. If the click on the grayed item had closed it,
    // the Esc step would not have run and next would be 1 instead of 2.
    EXPECT_EQ(rows[i].steps.size(), script.next) << rows[i].what;
    EXPECT_EQ(nullptr, PopupWindow()) << rows[i].what << ": the popup is gone";
    RECT r;
    // Asked before DestroyMenu, so the handle is still valid and the failure means that the menu
    // is no longer shown.
    EXPECT_FALSE(GetMenuItemRect(nullptr, popup, 0, &r)) << rows[i].what;
    EXPECT_TRUE(DestroyMenu(bar));
    // Delivers a WM_COMMAND still waiting in the owner's queue; counting before this could miss
    // it, and would prove little in the rows that expect none.
    ZeptUiPump();
    std::vector<Seen> commands = Only(WM_COMMAND);
    if (rows[i].command) {
      ASSERT_EQ(1u, commands.size()) << rows[i].what;
      // The zero high word and the zero lParam mark the command as coming from a menu, not from a
      // control or an accelerator.
      EXPECT_EQ(MAKEWPARAM(rows[i].command, 0), commands[0].wParam) << rows[i].what;
      EXPECT_EQ(0, commands[0].lParam) << rows[i].what;
    } else {
      EXPECT_EQ(0u, commands.size()) << rows[i].what;
    }
    // The loop messages are expected in all rows, even under TPM_NONOTIFY, which holds back only
    // WM_INITMENUPOPUP and WM_COMMAND here.
    EXPECT_EQ(1u, Only(WM_ENTERMENULOOP).size()) << rows[i].what;
    EXPECT_EQ(1u, Only(WM_EXITMENULOOP).size()) << rows[i].what;
    const bool notify = !(rows[i].flags & TPM_NONOTIFY);
    ASSERT_EQ(notify ? 1u : 0u, Only(WM_INITMENUPOPUP).size()) << rows[i].what;
    if (notify) {
      EXPECT_EQ((WPARAM)popup, Only(WM_INITMENUPOPUP)[0].wParam) << rows[i].what;
    }
  }
}

TEST_F(MenuTest, TheShownPopupIsAWindowAtThePoint) {
  HWND owner = MakeOwner();
  HMENU bar = LoadMenuW(module, MAKEINTRESOURCEW(20001));
  HMENU popup = GetSubMenu(bar, 0);
  bool checked = false;
  Script script{{[&] {
    HWND w = PopupWindow();
    ASSERT_NE(nullptr, w);
    // Set only after the popup was found, so the check after tracking fails if the step never ran
    // or stopped at the assertion.
    checked = true;
    EXPECT_EQ(popup, (HMENU)SendMessageW(w, MN_GETHMENU, 0, 0));
    EXPECT_EQ(owner, GetWindow(w, GW_OWNER));
    EXPECT_EQ(owner, GetActiveWindow()) << "the popup takes no activation";
    RECT wr, first;
    GetWindowRect(w, &wr);
    EXPECT_EQ(300, wr.left);
    EXPECT_EQ(250, wr.top);
    ASSERT_TRUE(GetMenuItemRect(owner, popup, 0, &first));
    // The items begin inside the frame, so a click at the very point where the menu opened chooses
    // nothing.
    EXPECT_GT(first.left, wr.left) << "the point itself is on the frame, no item";
    EXPECT_GT(first.top, wr.top);
    // A second menu cannot be tracked meanwhile.
    SetLastError(0);
    EXPECT_FALSE(TrackPopupMenu(popup, 0, 0, 0, 0, owner, nullptr));
    EXPECT_EQ((DWORD)ERROR_POPUP_ALREADY_ACTIVE, GetLastError());
    ZeptUiKey(VK_ESCAPE, TRUE);
  }}};
  ZeptUiSetIdleHandler(RunStep, &script);
  EXPECT_TRUE(TrackPopupMenu(popup, TPM_RIGHTBUTTON, 300, 250, 0, owner, nullptr));
  EXPECT_TRUE(checked);
  // Near the screen's corner the popup stays on the screen.
  checked = false;
  // The idle handler keeps the address of script, so assigning a new value in place is enough; it
  // also sets next and escapes back to 0.
  script = Script{{[&] {
    RECT wr;
    ASSERT_TRUE(GetWindowRect(PopupWindow(), &wr));
    checked = true;
    // Opened at x = 1020, the popup would run over the right edge, so it is moved left until it
    // ends at 1024.
    EXPECT_EQ(1024, wr.right);
    EXPECT_EQ(760, wr.bottom) << "flipped above the point";
    ZeptUiKey(VK_ESCAPE, TRUE);
  }}};
  EXPECT_TRUE(TrackPopupMenu(popup, 0, 1020, 760, 0, owner, nullptr));
  EXPECT_TRUE(checked);
  ZeptUiSetIdleHandler(nullptr, nullptr);
  EXPECT_TRUE(DestroyMenu(bar));
}

TEST_F(MenuTest, TrackingRefusesBadHandlesAndEndsWithItsOwner) {
  HWND owner = MakeOwner();
  HMENU bar = LoadMenuW(module, MAKEINTRESOURCEW(20001));
  HMENU popup = GetSubMenu(bar, 0);
  const struct {
    HMENU menu;
    HWND window;
    DWORD error;
  } rows[] = {
      {(HMENU)(UINT_PTR)0x1234, owner, ERROR_INVALID_MENU_HANDLE},
      {nullptr, owner, ERROR_INVALID_MENU_HANDLE},
      {popup, (HWND)(UINT_PTR)0x4321, ERROR_INVALID_WINDOW_HANDLE},
      {popup, nullptr, ERROR_INVALID_WINDOW_HANDLE},
  };
  // No idle handler is installed here, since each call must be refused before a menu loop starts
  // waiting.
  for (size_t i = 0; i < std::size(rows); i++) {
    SetLastError(0);
    EXPECT_FALSE(TrackPopupMenu(rows[i].menu, 0, 10, 10, 0, rows[i].window, nullptr)) << "row " << i;
    EXPECT_EQ(rows[i].error, GetLastError()) << "row " << i;
  }
  // The owner destroyed while the menu is shown: the menu is cancelled.
  Script script{{[&] { DestroyWindow(owner); }}};
  ZeptUiSetIdleHandler(RunStep, &script);
  EXPECT_EQ(0, TrackPopupMenu(popup, TPM_RETURNCMD, 10, 10, 0, owner, nullptr));
  ZeptUiSetIdleHandler(nullptr, nullptr);
  EXPECT_EQ(nullptr, PopupWindow());
  // Losing the owner ends the tracking but leaves the menu itself alive, so it still has to be
  // destroyed here.
  EXPECT_TRUE(DestroyMenu(bar));
}

// A right click on a window that shows no context menu of its own: WM_CONTEXTMENU goes from the
// window up to its parent, naming the window and the pointer's screen position.
TEST_F(MenuTest, RightClickAsksForTheContextMenu) {
  HWND owner = MakeOwner();
  // The child is placed in the owner's client area. The owner starts at (100, 100) without a
  // border, so the child covers 110..210 by 120..170 on the screen and the click at (130, 140)
  // hits it. It is not added to made, as it goes with its owner.
  HWND child = CreateWindowExW(0, u"ZeptMenuOwner", u"", WS_CHILD | WS_VISIBLE, 10, 20, 100, 50, owner, nullptr,
                               nullptr, nullptr);
  ASSERT_NE(nullptr, child);
  ZeptUiMouseButton(130, 140, ZEPT_UI_RIGHT, TRUE);
  ZeptUiMouseButton(130, 140, ZEPT_UI_RIGHT, FALSE);
  ZeptUiPump();
  std::vector<Seen> asked = Only(WM_CONTEXTMENU);
  ASSERT_EQ(2u, asked.size());
  EXPECT_EQ(child, asked[0].window);
  EXPECT_EQ(owner, asked[1].window);
  for (const Seen &s : asked) {
    // The request keeps naming the window that was clicked when it reaches the owner, and the
    // position stays in screen coordinates.
    EXPECT_EQ((WPARAM)child, s.wParam);
    EXPECT_EQ(MAKELPARAM(130, 140), s.lParam);
  }
  // A window that shows one keeps the request.
  tSeen.clear();
  // User data 1 makes Recorder answer the request itself, so DefWindowProcW never passes it to the
  // owner and one record is left.
  SetWindowLongPtrW(child, GWLP_USERDATA, 1);
  ZeptUiMouseButton(130, 140, ZEPT_UI_RIGHT, TRUE);
  ZeptUiMouseButton(130, 140, ZEPT_UI_RIGHT, FALSE);
  ZeptUiPump();
  ASSERT_EQ(1u, Only(WM_CONTEXTMENU).size());
  EXPECT_EQ(child, Only(WM_CONTEXTMENU)[0].window);
}

}  // namespace

}  // namespace test_menu
