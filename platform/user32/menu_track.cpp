// Popup menus on the screen: TrackPopupMenu's window (class "#32768") and its modal loop.
//
// The popup is a topmost window owned by the caller's window, drawn in the machine's menu
// colours, that never takes the activation. While it is shown the loop holds the mouse capture
// and reads every message of the thread first: mouse input over the popup highlights items and
// a button released over one chooses it (the right button too with TPM_RIGHTBUTTON); a press
// outside the popup cancels the menu; Up, Down, Home and End move the highlight, Enter chooses
// the highlighted item, an item's mnemonic (the character after '&') chooses it, Esc and Alt
// cancel. Separators, grayed and disabled items cannot be chosen: the menu stays open. Other
// messages are dispatched as the thread's loop would, and the scripted input's idle handler runs
// whenever the loop would wait (after WM_ENTERIDLE with MSGF_MENU to the owner).
// Caveats: one popup menu is shown at a time in the process; the submenus of popup items are
// not opened; TPM_VERTICAL and the exclusion rectangle are not used.
#include <algorithm>
#include <mutex>

#include "platform/user32/ctl_common.h"
#include "platform/user32/menu_table.h"
#include "platform/user32/window_table.h"

namespace plat::user {

namespace {

// Layout of the popup, in pixels: frame, the check mark's column, the column after the text, the
// height of a separator, and the least width.
constexpr int kFrame = 3, kCheckColumn = 20, kEndColumn = 20, kSeparatorHeight = 9, kMinWidth = 120;

// The menu being tracked.
struct Track {
  HMENU menu = nullptr;
  HWND owner = nullptr;
  HWND popup = nullptr;
  UINT flags = 0;
  std::vector<MenuItemView> items;
  std::vector<RECT> rects;  // of the items, in the popup's client coordinates
  int hot = -1;             // the highlighted item
  bool ended = false;
  UINT chosen = 0;
};

std::mutex gLock;
Track *gTrack = nullptr;  // guarded by gLock; used by the tracking thread only

Track *TrackOf(HWND popup) {
  std::lock_guard<std::mutex> g(gLock);
  return gTrack && gTrack->popup == popup ? gTrack : nullptr;
}

bool Selectable(const MenuItemView &i) { return !(i.flags & (MF_SEPARATOR | MF_POPUP | MF_GRAYED | MF_DISABLED)); }

// The mnemonic of an item's text: the character after a single '&' (lower case), or 0.
char16_t Mnemonic(const std::u16string &text) {
  for (size_t k = 0; k + 1 < text.size(); k++) {
    if (text[k] != u'&') continue;
    if (text[k + 1] == u'&') {
      k++;
      continue;
    }
    char16_t c = text[k + 1];
    return c >= u'A' && c <= u'Z' ? (char16_t)(c + 32) : c;
  }
  return 0;
}

// The item text's label (before a tab) and shortcut (after it).
void SplitText(const std::u16string &text, std::u16string &label, std::u16string &shortcut) {
  size_t tab = text.find(u'\t');
  label = text.substr(0, tab);
  shortcut = tab == std::u16string::npos ? std::u16string() : text.substr(tab + 1);
}

// Lays the items out; the popup's size.
SIZE Layout(Track &t) {
  HFONT font = ctl::FontOr(nullptr);
  int line = std::max(ctl::LineHeight(font) + 6, 18);
  ctl::TextMeasure measure(font);
  int widest = 0;
  for (const MenuItemView &i : t.items) {
    std::u16string label, shortcut;
    SplitText(i.text, label, shortcut);
    label.erase(std::remove(label.begin(), label.end(), u'&'), label.end());
    int w = measure.Width(label);
    if (!shortcut.empty()) w += 24 + measure.Width(shortcut);
    widest = std::max(widest, w);
  }
  int width = std::max(kMinWidth, widest + kCheckColumn + kEndColumn + 2 * kFrame);
  t.rects.clear();
  int y = kFrame;
  for (const MenuItemView &i : t.items) {
    int h = (i.flags & MF_SEPARATOR) ? kSeparatorHeight : line;
    t.rects.push_back(RECT{kFrame, y, width - kFrame, y + h});
    y += h;
  }
  return SIZE{width, y + kFrame};
}

void DrawCheck(HDC dc, const RECT &r, COLORREF colour) {
  HBRUSH b = CreateSolidBrush(colour);
  int x = r.left + (kCheckColumn - 7) / 2, y = (r.top + r.bottom) / 2 - 3;
  static constexpr int kRise[] = {2, 3, 4, 3, 2, 1, 0};  // the tick's rows, left to right
  for (int k = 0; k < 7; k++) {
    RECT dot = {x + k, y + kRise[k], x + k + 1, y + kRise[k] + 3};
    FillRect(dc, &dot, b);
  }
  DeleteObject(b);
}

void Paint(HWND h, WPARAM given) {
  Track *t = TrackOf(h);
  ctl::Painter p(h, given, nullptr);
  HDC dc = p.dc();
  if (!dc) return;
  ctl::FillSys(dc, p.client(), COLOR_MENU);
  ctl::FrameSys(dc, p.client(), COLOR_BTNSHADOW);
  if (!t) return;
  SetBkMode(dc, TRANSPARENT);
  for (size_t k = 0; k < t->items.size() && k < t->rects.size(); k++) {
    const MenuItemView &i = t->items[k];
    RECT r = t->rects[k];
    if (i.flags & MF_SEPARATOR) {
      int mid = (r.top + r.bottom) / 2;
      RECT line = {r.left + 2, mid, r.right - 2, mid + 1};
      ctl::FillSys(dc, line, COLOR_BTNSHADOW);
      continue;
    }
    bool hot = (int)k == t->hot;
    bool grayed = (i.flags & (MF_GRAYED | MF_DISABLED)) != 0;
    if (hot) ctl::FillSys(dc, r, COLOR_HIGHLIGHT);
    COLORREF colour = GetSysColor(grayed ? COLOR_GRAYTEXT : hot ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);
    SetTextColor(dc, colour);
    if (i.flags & MF_CHECKED) DrawCheck(dc, r, colour);
    std::u16string label, shortcut;
    SplitText(i.text, label, shortcut);
    RECT text = {r.left + kCheckColumn, r.top, r.right - kEndColumn, r.bottom};
    DrawTextW(dc, label.c_str(), (int)label.size(), &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if (!shortcut.empty())
      DrawTextW(dc, shortcut.c_str(), (int)shortcut.size(), &text, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (i.flags & MF_POPUP) ctl::Arrow(dc, RECT{r.right - kEndColumn, r.top, r.right, r.bottom}, 3, colour);
  }
}

LRESULT CALLBACK MenuWindowProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      Paint(h, wParam);
      return 0;
    case MN_GETHMENU: {
      Track *t = TrackOf(h);
      return t ? (LRESULT)t->menu : 0;
    }
  }
  return DefWindowProcW(h, msg, wParam, lParam);
}

void SetHot(Track &t, int hot) {
  if (hot == t.hot) return;
  t.hot = hot;
  InvalidateRect(t.popup, nullptr, FALSE);
}

void Choose(Track &t, int k) {
  if (k < 0 || (size_t)k >= t.items.size() || !Selectable(t.items[(size_t)k])) return;  // the menu stays open
  t.chosen = t.items[(size_t)k].id;
  t.ended = true;
}

// The item under a point in the popup's client coordinates, or -1.
int ItemAt(const Track &t, POINT p) {
  for (size_t k = 0; k < t.rects.size(); k++)
    if (ctl::Inside(t.rects[k], p) && !(t.items[k].flags & MF_SEPARATOR)) return (int)k;
  return -1;
}

// The next item from the highlighted one in `step` (+1, -1) that is not a separator.
int NextItem(const Track &t, int step) {
  int n = (int)t.items.size();
  if (n == 0) return -1;
  int k = t.hot;
  for (int tries = 0; tries < n; tries++) {
    k = k < 0 ? (step > 0 ? 0 : n - 1) : (k + step + n) % n;
    if (!(t.items[(size_t)k].flags & MF_SEPARATOR)) return k;
  }
  return -1;
}

bool IsMouse(UINT m) { return (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) || (m >= WM_NCMOUSEMOVE && m <= 0x00A9); }

// Takes a message of the thread as the menu reads it; false when it is left for dispatching.
bool MenuInput(Track &t, MSG &msg) {
  UINT m = msg.message;
  if (IsMouse(m)) {
    POINT p = {GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
    bool client = m >= WM_MOUSEFIRST;
    if (client && m != WM_MOUSEWHEEL) ClientToScreen(msg.hwnd, &p);
    ScreenToClient(t.popup, &p);
    RECT cr;
    GetClientRect(t.popup, &cr);
    bool inside = ctl::Inside(cr, p) && (m != WM_MOUSEWHEEL);
    int item = inside ? ItemAt(t, p) : -1;
    UINT button = client ? m : m - WM_NCMOUSEMOVE + WM_MOUSEMOVE;
    switch (button) {
      case WM_MOUSEMOVE:
        SetHot(t, item);
        break;
      case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: case WM_RBUTTONDOWN: case WM_RBUTTONDBLCLK:
      case WM_MBUTTONDOWN: case WM_MBUTTONDBLCLK:
        if (!inside) t.ended = true;
        else SetHot(t, item);
        break;
      case WM_LBUTTONUP:
        if (inside) Choose(t, item);
        break;
      case WM_RBUTTONUP:
        if (inside && (t.flags & TPM_RIGHTBUTTON)) Choose(t, item);
        break;
    }
    return true;
  }
  switch (m) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      TranslateMessage(&msg);  // characters come back as WM_CHAR, for the mnemonics
      switch (msg.wParam) {
        case VK_ESCAPE: case VK_MENU: t.ended = true; break;
        case VK_UP: SetHot(t, NextItem(t, -1)); break;
        case VK_DOWN: SetHot(t, NextItem(t, +1)); break;
        case VK_HOME: t.hot = -1, SetHot(t, NextItem(t, +1)); break;
        case VK_END: t.hot = -1, SetHot(t, NextItem(t, -1)); break;
        case VK_RETURN: Choose(t, t.hot); break;
      }
      return true;
    case WM_KEYUP: case WM_SYSKEYUP:
      return true;
    case WM_CHAR: case WM_SYSCHAR: {
      char16_t c = (char16_t)msg.wParam;
      if (c < 0x20) return true;
      if (c >= u'A' && c <= u'Z') c = (char16_t)(c + 32);
      for (size_t k = 0; k < t.items.size(); k++)
        if (Mnemonic(t.items[k].text) == c) {
          SetHot(t, (int)k);
          Choose(t, (int)k);
          break;
        }
      return true;
    }
  }
  return false;
}

}  // namespace

ControlProc MenuWindowControlProc() { return MenuWindowProc; }

}  // namespace plat::user

using namespace plat::user;

WINUSERAPI BOOL WINAPI TrackPopupMenu(HMENU hMenu, UINT uFlags, int x, int y, int nReserved, HWND hWnd,
                                      const RECT *prcRect) {
  (void)nReserved, (void)prcRect;
  if (!IsMenu(hMenu)) {
    SetLastError(ERROR_INVALID_MENU_HANDLE);
    return FALSE;
  }
  if (!hWnd || !IsWindow(hWnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  Track t;
  {
    std::lock_guard<std::mutex> g(gLock);
    if (gTrack) {
      SetLastError(ERROR_POPUP_ALREADY_ACTIVE);
      return FALSE;
    }
    gTrack = &t;
  }
  t.menu = hMenu, t.owner = hWnd, t.flags = uFlags;
  const bool notify = !(uFlags & TPM_NONOTIFY);
  SendMessageW(hWnd, WM_ENTERMENULOOP, TRUE, 0);
  if (notify) SendMessageW(hWnd, WM_INITMENUPOPUP, (WPARAM)hMenu, MAKELPARAM(0, FALSE));
  // The owner may have changed the items (or destroyed the menu) on WM_INITMENUPOPUP.
  bool shown = IsWindow(hWnd) && MenuSnapshot(hMenu, t.items);
  if (shown) {
    SIZE size = Layout(t);
    if (uFlags & TPM_CENTERALIGN) x -= size.cx / 2;
    else if (uFlags & TPM_RIGHTALIGN) x -= size.cx;
    if (uFlags & TPM_VCENTERALIGN) y -= size.cy / 2;
    else if (uFlags & TPM_BOTTOMALIGN) y -= size.cy;
    // On the screen: pushed in from the right, flipped above the point when there is no room below.
    const int cxScreen = GetSystemMetrics(SM_CXSCREEN), cyScreen = GetSystemMetrics(SM_CYSCREEN);
    x = std::max(0, std::min(x, cxScreen - (int)size.cx));
    if (y + size.cy > cyScreen) y = y - size.cy >= 0 ? y - size.cy : std::max(0, cyScreen - (int)size.cy);
    y = std::max(0, y);
    t.popup = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, u"#32768", u"", WS_POPUP, x, y, size.cx, size.cy,
                              GetAncestor(hWnd, GA_ROOT), nullptr, nullptr, nullptr);
    shown = t.popup != nullptr;
  }
  bool quit = false;
  int quitCode = 0;
  if (shown) {
    SetWindowPos(t.popup, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    UpdateWindow(t.popup);
    SetCapture(t.popup);
    while (!t.ended) {
      if (!IsWindow(t.popup) || !IsWindow(hWnd) || !IsMenu(hMenu)) break;
      MSG msg;
      if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        SendMessageW(hWnd, WM_ENTERIDLE, MSGF_MENU, (LPARAM)t.popup);
        if (t.ended || !IsWindow(t.popup) || !IsWindow(hWnd)) break;
        if (RunIdle()) continue;
        if (!GetMessageW(&msg, nullptr, 0, 0)) {
          quit = true, quitCode = (int)msg.wParam;
          break;
        }
      } else if (msg.message == WM_QUIT) {
        quit = true, quitCode = (int)msg.wParam;
        break;
      }
      if (MenuInput(t, msg)) continue;
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    if (GetCapture() == t.popup) ReleaseCapture();
    if (IsWindow(t.popup)) DestroyWindow(t.popup);
  }
  {
    std::lock_guard<std::mutex> g(gLock);
    gTrack = nullptr;
  }
  const UINT chosen = t.ended ? t.chosen : 0;
  if (IsWindow(hWnd)) {
    if (notify) SendMessageW(hWnd, WM_UNINITMENUPOPUP, (WPARAM)hMenu, 0);
    SendMessageW(hWnd, WM_EXITMENULOOP, TRUE, 0);
    if (chosen && notify && !(uFlags & TPM_RETURNCMD)) PostMessageW(hWnd, WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
  }
  // The outer loop ends too.
  if (quit) PostQuitMessage(quitCode);
  if (uFlags & TPM_RETURNCMD) return (BOOL)chosen;
  if (!shown) SetLastError(IsWindow(hWnd) ? ERROR_INVALID_MENU_HANDLE : ERROR_INVALID_WINDOW_HANDLE);
  return shown ? TRUE : FALSE;
}

WINUSERAPI BOOL WINAPI GetMenuItemRect(HWND hWnd, HMENU hMenu, UINT uItem, LPRECT lprcItem) {
  (void)hWnd;
  if (!lprcItem) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  RECT r{};
  HWND popup = nullptr;
  {
    std::lock_guard<std::mutex> g(gLock);
    if (!gTrack || gTrack->menu != hMenu || uItem >= gTrack->rects.size()) return FALSE;
    r = gTrack->rects[uItem];
    popup = gTrack->popup;
  }
  POINT origin = {0, 0};
  if (!ClientToScreen(popup, &origin)) return FALSE;
  *lprcItem = RECT{r.left + origin.x, r.top + origin.y, r.right + origin.x, r.bottom + origin.y};
  return TRUE;
}
