// PropertySheetW: a modal property sheet. The sheet is a dialog window with a tab control
// (ID_PSTAB) holding one tab per page, the page area sized to the largest page template, and
// the buttons OK, Cancel, Apply (ID_APPLY_NOW, unless PSH_NOAPPLYNOW; enabled by PSM_CHANGED)
// and Help (only with PSH_HASHELP; enabled when the active page has PSP_HASHELP).
//
// Pages are dialogs made when first shown (PSP_PREMATURE ones with the sheet), from their
// template with the style forced to a control child; WM_INITDIALOG gets the page's copy of its
// description. The pages hear WM_NOTIFY with a PSHNOTIFY whose hwndFrom is the sheet and
// answer through DWLP_MSGRESULT:
//   showing a page: PSN_KILLACTIVE to the page left (TRUE keeps it), PSN_SETACTIVE to the page
//     shown (0 accepts, -1 passes on to the next page, a template id to that page);
//   OK and Apply: PSN_KILLACTIVE to the active page, then PSN_APPLY (lParam TRUE for OK) to
//     every page made, in order; PSNRET_INVALID stops and shows the refusing page,
//     PSNRET_INVALID_NOCHANGEPAGE stops on the active page; the sheet stays open either way;
//   Cancel: PSN_QUERYCANCEL to the active page (TRUE keeps the sheet), then PSN_RESET to every
//     page made (lParam TRUE for the close button); Help: PSN_HELP to the active page.
// PropertySheetW answers 1 when changes were applied (OK, or a successful Apply before Cancel),
// 0 when none were, ID_PSRESTARTWINDOWS / ID_PSREBOOTSYSTEM when a page asked for it, -1 on
// error. The sheet destroys every page it was given when it ends.
//
// Commands of controls on the sheet other than its own buttons go to the current page.
//
// Keys: the dialog manager's (Enter presses OK, Esc Cancel, Tab through the tab control, the
// page and the buttons), and Ctrl+Tab / Ctrl+PgDn (Ctrl+Shift+Tab / Ctrl+PgUp) for the next
// (previous) page.
//
// Caveats: PSH_MODELESS is refused (-1); PSH_WIZARD sheets run as ordinary sheets (no Back,
// Next or Finish); icons, watermarks and headers are not drawn.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "commctrl.h"
#include "platform/comctl32/sheet_page.h"
#include "platform/user32/window_table.h"
#include "zeptsim/resource_bundle.h"

namespace plat::comctl {

namespace {

constexpr UINT kBnClicked = 0;

struct SheetPage {
  HPROPSHEETPAGE page = nullptr;
  std::vector<uint8_t> tmpl;  // the page's template (found sound), its style forced to a control child
  HWND hwnd = nullptr;        // the page's dialog once made
};

struct Sheet {
  HWND h = nullptr, tab = nullptr;
  HINSTANCE instance = nullptr;
  std::vector<SheetPage> pages;
  int cur = -1;
  HFONT font = nullptr;
  RECT area = {};               // the page area in the sheet's client coordinates
  std::vector<HWND> changed;    // pages that told PSM_CHANGED since the last apply
  bool applied = false;         // an apply has succeeded
  bool ended = false;
  INT_PTR restart = 0;          // ID_PSRESTARTWINDOWS / ID_PSREBOOTSYSTEM asked by a page
};

Sheet *SheetOf(HWND h) { return (Sheet *)GetWindowLongPtrW(h, DWLP_USER); }

int Scale(int v, int mul, int div) { return (int)(((int64_t)v * mul + div / 2) / div); }

std::u16string Caption(HINSTANCE module, LPCWSTR name, bool propTitle) {
  std::u16string text = TextOrString(module, name);
  return propTitle ? text + u" Properties" : text;
}

// A page's template with its style forced to that of a page: a control child, shown by the sheet.
void ForceChild(std::vector<uint8_t> &tmpl) {
  ZRB_DIALOG head;
  memcpy(&head, tmpl.data(), sizeof head);
  head.style &= ~(DWORD)(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | WS_DISABLED | WS_THICKFRAME | DS_MODALFRAME |
                         DS_CENTER);
  head.style |= WS_CHILD | DS_CONTROL;
  head.exStyle &= ~(DWORD)WS_EX_DLGMODALFRAME;
  memcpy(tmpl.data(), &head, sizeof head);
}

// The base units of templates' fonts, kept by the font a template names (its size and face):
// the pages of a sheet mostly share one font, which is then measured once.
class TemplateUnits {
 public:
  void Of(const ZRB_DIALOG &head, const uint8_t *bytes, int *bx, int *by) {
    for (const Row &r : rows_)
      if (r.pointSize == head.pointSize && memcmp(r.face, head.face, sizeof r.face) == 0) {
        *bx = r.bx, *by = r.by;
        return;
      }
    plat::user::SoundTemplateFont(bytes, nullptr, bx, by);
    Row r;
    r.pointSize = head.pointSize;
    memcpy(r.face, head.face, sizeof r.face);
    r.bx = *bx, r.by = *by;
    rows_.push_back(r);
  }

 private:
  struct Row {
    uint16_t pointSize;
    uint16_t face[ZRB_DIALOG_NAME_UNITS];
    int bx, by;
  };
  std::vector<Row> rows_;
};

// The pixel size of a template's client area in its own font.
SIZE TemplatePixels(const std::vector<uint8_t> &tmpl, TemplateUnits &units) {
  int bx = 8, by = 16;
  ZRB_DIALOG head;
  memcpy(&head, tmpl.data(), sizeof head);
  units.Of(head, tmpl.data(), &bx, &by);
  return SIZE{Scale(head.cx, bx, 4), Scale(head.cy, by, 8)};
}

void Answer(HWND h, LRESULT r) { SetWindowLongPtrW(h, DWLP_MSGRESULT, r); }

LRESULT Notify(Sheet &s, HWND page, UINT code, LPARAM lParam) {
  if (!page || !IsWindow(page)) return 0;
  PSHNOTIFY n = {};
  n.hdr.hwndFrom = s.h;
  n.hdr.idFrom = 0;
  n.hdr.code = code;
  n.lParam = lParam;
  return SendMessageW(page, WM_NOTIFY, 0, (LPARAM)&n);
}

int IndexOf(const Sheet &s, HPROPSHEETPAGE page) {
  for (size_t i = 0; i < s.pages.size(); i++)
    if (s.pages[i].page == page) return (int)i;
  return -1;
}

int IndexOfWindow(const Sheet &s, HWND page) {
  for (size_t i = 0; i < s.pages.size(); i++)
    if (page && s.pages[i].hwnd == page) return (int)i;
  return -1;
}

int IndexOfId(const Sheet &s, LRESULT id) {
  if (id <= 0 || id > 0xFFFF) return -1;
  for (size_t i = 0; i < s.pages.size(); i++)
    if (PageTemplateId(*s.pages[i].page) == (WORD)id) return (int)i;
  return -1;
}

HWND CurrentPage(const Sheet &s) {
  return s.cur >= 0 && s.cur < (int)s.pages.size() ? s.pages[(size_t)s.cur].hwnd : nullptr;
}

// Makes page `i`'s dialog when it has none; false when it cannot be made.
bool MakePage(Sheet &s, size_t i) {
  if (s.pages[i].hwnd) return true;
  HPROPSHEETPAGE page = s.pages[i].page;
  if (!PageCallback(*page, PSPCB_CREATE)) return false;
  PROPSHEETPAGEW *psp = page->psp();
  std::vector<uint8_t> tmpl = s.pages[i].tmpl;  // the page's procedure may add or remove pages
  HWND made = nullptr;
  if (plat::user::SoundTemplateCreate(psp->hInstance, tmpl.data(), s.h, psp->pfnDlgProc, (LPARAM)psp, false, made) ||
      !made)
    return false;
  int at = IndexOf(s, page);
  if (at < 0) {
    DestroyWindow(made);
    return false;
  }
  s.pages[(size_t)at].hwnd = made;
  SetWindowPos(made, s.tab, s.area.left, s.area.top, s.area.right - s.area.left, s.area.bottom - s.area.top,
               SWP_NOACTIVATE);
  return true;
}

// Shows page `i` (made and accepted) in place of the current one.
void Show(Sheet &s, int i) {
  HWND old = CurrentPage(s), page = s.pages[(size_t)i].hwnd;
  HWND focus = GetFocus();
  bool focusLeft = !focus || (old && (focus == old || IsChild(old, focus)));
  ShowWindow(page, SW_SHOW);
  if (old && old != page) ShowWindow(old, SW_HIDE);
  s.cur = i;
  SendMessageW(s.tab, TCM_SETCURSEL, (WPARAM)i, 0);
  if (HWND help = GetDlgItem(s.h, IDHELP))
    EnableWindow(help, (s.pages[(size_t)i].page->psp()->dwFlags & PSP_HASHELP) ? TRUE : FALSE);
  if (focusLeft && IsWindowVisible(s.h)) {
    HWND first = GetNextDlgTabItem(page, nullptr, FALSE);
    SetFocus(first ? first : s.tab);
  }
}

// Shows page `to`, or the page its PSN_SETACTIVE passes the activation to (`dir` says which way
// -1 goes). False when no page accepts; the tab then shows the current page again.
bool Activate(Sheet &s, int to, int dir) {
  int candidate = to;
  for (size_t tries = 0; tries <= s.pages.size() && candidate >= 0 && candidate < (int)s.pages.size(); tries++) {
    if (candidate == s.cur && CurrentPage(s)) {
      SendMessageW(s.tab, TCM_SETCURSEL, (WPARAM)s.cur, 0);
      return true;
    }
    HPROPSHEETPAGE page = s.pages[(size_t)candidate].page;
    if (!MakePage(s, (size_t)candidate)) {
      candidate += dir;
      continue;
    }
    candidate = IndexOf(s, page);
    if (candidate < 0) break;
    LRESULT r = Notify(s, s.pages[(size_t)candidate].hwnd, PSN_SETACTIVE, 0);
    candidate = IndexOf(s, page);
    if (candidate < 0) break;
    if (r == 0) {
      Show(s, candidate);
      return true;
    }
    if (r == -1) {
      candidate += dir;
      continue;
    }
    int byId = IndexOfId(s, r);
    if (byId < 0) {  // an answer the contract does not name: the page is shown
      Show(s, candidate);
      return true;
    }
    candidate = byId;
  }
  if (s.cur >= 0) SendMessageW(s.tab, TCM_SETCURSEL, (WPARAM)s.cur, 0);
  return false;
}

// PSN_KILLACTIVE to the current page: true when it lets go.
bool LetGo(Sheet &s) {
  HWND page = CurrentPage(s);
  return !page || Notify(s, page, PSN_KILLACTIVE, 0) == 0;
}

bool SelectPage(Sheet &s, int to) {
  if (to < 0 || to >= (int)s.pages.size()) return false;
  if (to == s.cur) return true;
  if (!LetGo(s)) return false;
  return Activate(s, to, to < s.cur ? -1 : 1);
}

void SetApplyEnabled(Sheet &s, bool on) {
  if (HWND apply = GetDlgItem(s.h, ID_APPLY_NOW)) EnableWindow(apply, on ? TRUE : FALSE);
}

// OK (`ok`) and Apply: true when every page applied.
bool ApplyAll(Sheet &s, bool ok) {
  if (!LetGo(s)) return false;
  for (size_t i = 0; i < s.pages.size(); i++) {
    HWND page = s.pages[i].hwnd;
    if (!page) continue;
    LRESULT r = Notify(s, page, PSN_APPLY, ok ? TRUE : FALSE);
    if (r == PSNRET_INVALID_NOCHANGEPAGE) return false;
    if (r == PSNRET_INVALID) {
      int at = IndexOfWindow(s, page);
      if (at >= 0 && at != s.cur) Activate(s, at, 1);
      return false;
    }
  }
  s.applied = true;
  s.changed.clear();
  SetApplyEnabled(s, false);
  return true;
}

void End(Sheet &s) {
  s.ended = true;
  PostMessageW(s.h, WM_NULL, 0, 0);  // wakes the sheet's loop
}

void Cancel(Sheet &s, bool closeButton) {
  if (HWND page = CurrentPage(s))
    if (Notify(s, page, PSN_QUERYCANCEL, 0)) return;
  for (size_t i = 0; i < s.pages.size(); i++)
    if (HWND page = s.pages[i].hwnd) Notify(s, page, PSN_RESET, closeButton ? TRUE : FALSE);
  End(s);
}

bool AddPage(Sheet &s, HPROPSHEETPAGE page) {
  if (!PageOf(page) || IndexOf(s, page) >= 0) return false;
  SheetPage row;
  row.page = page;
  if (!PageTemplate(*page, row.tmpl)) return false;
  ForceChild(row.tmpl);
  std::u16string title = PageTitle(*page, row.tmpl);
  s.pages.push_back(std::move(row));
  TCITEMW item = {};
  item.mask = TCIF_TEXT;
  item.pszText = (LPWSTR)title.c_str();
  SendMessageW(s.tab, TCM_INSERTITEMW, s.pages.size() - 1, (LPARAM)&item);
  return true;
}

bool RemovePage(Sheet &s, int at, HPROPSHEETPAGE page) {
  if (page) at = IndexOf(s, page);
  if (at < 0 || at >= (int)s.pages.size()) return false;
  page = s.pages[(size_t)at].page;
  if (at == s.cur) {
    // Another page takes the place of the one removed: the next, else the previous.
    bool shown = at + 1 < (int)s.pages.size() && Activate(s, at + 1, 1);
    if (!shown && at > 0) Activate(s, at - 1, -1);
  }
  at = IndexOf(s, page);
  if (at < 0) return false;
  HWND hwnd = s.pages[(size_t)at].hwnd;
  if (s.cur == at) s.cur = -1;  // nothing else could be shown
  s.pages.erase(s.pages.begin() + at);
  if (s.cur > at) s.cur--;
  SendMessageW(s.tab, TCM_DELETEITEM, (WPARAM)at, 0);
  if (s.cur >= 0) SendMessageW(s.tab, TCM_SETCURSEL, (WPARAM)s.cur, 0);
  if (hwnd) {
    s.changed.erase(std::remove(s.changed.begin(), s.changed.end(), hwnd), s.changed.end());
    if (s.changed.empty()) SetApplyEnabled(s, false);
    DestroyWindow(hwnd);
  }
  PageDestroy(page);
  return true;
}

void PressButton(Sheet &s, WPARAM which) {
  int id = 0;
  switch (which) {
    case PSBTN_OK: id = IDOK; break;
    case PSBTN_CANCEL: id = IDCANCEL; break;
    case PSBTN_APPLYNOW: id = ID_APPLY_NOW; break;
    case PSBTN_HELP: id = IDHELP; break;
    default: return;  // the wizard's buttons: this sheet has none
  }
  // A disabled button is not pressed. OK and Cancel are pressed even when no button has their id
  // any more (a page may give the OK button another id and still press OK through the sheet).
  HWND button = GetDlgItem(s.h, id);
  if (button ? !IsWindowEnabled(button) : (id != IDOK && id != IDCANCEL)) return;
  PostMessageW(s.h, WM_COMMAND, MAKEWPARAM(id, kBnClicked), (LPARAM)button);
}

// The sheet's own keys (Ctrl+Tab, Ctrl+PgDn and their reverse), then the dialog manager's.
BOOL SheetDialogMessage(Sheet &s, MSG *msg) {
  if (!msg) return FALSE;
  if (msg->message == WM_KEYDOWN && (msg->hwnd == s.h || IsChild(s.h, msg->hwnd)) &&
      (GetKeyState(VK_CONTROL) & 0x8000)) {
    bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    int dir = 0;
    if (msg->wParam == VK_TAB) dir = shift ? -1 : 1;
    else if (msg->wParam == VK_NEXT) dir = 1;
    else if (msg->wParam == VK_PRIOR) dir = -1;
    if (dir) {
      int n = (int)s.pages.size();
      if (n > 1 && s.cur >= 0 && LetGo(s)) Activate(s, (s.cur + dir + n) % n, dir);
      return TRUE;
    }
  }
  return IsDialogMessageW(s.h, msg);
}

INT_PTR CALLBACK SheetProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  Sheet *s = SheetOf(h);
  if (!s) return FALSE;
  switch (msg) {
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          if (ApplyAll(*s, true)) End(*s);
          return TRUE;
        case IDCANCEL:
          Cancel(*s, false);
          return TRUE;
        case ID_APPLY_NOW:
          ApplyAll(*s, false);
          return TRUE;
        case IDHELP:
          Notify(*s, CurrentPage(*s), PSN_HELP, 0);
          return TRUE;
        default:
          // Commands of other controls on the sheet (buttons a page placed there) go to the page.
          if (HWND page = CurrentPage(*s)) {
            SendMessageW(page, WM_COMMAND, wParam, lParam);
            return TRUE;
          }
          return FALSE;
      }
    case WM_CLOSE: {
      HWND cancel = GetDlgItem(h, IDCANCEL);
      if (cancel && IsWindowEnabled(cancel)) Cancel(*s, true);
      else if (ApplyAll(*s, true)) End(*s);
      return TRUE;
    }
    case WM_NOTIFY: {
      const NMHDR *hdr = (const NMHDR *)lParam;
      if (!hdr || hdr->hwndFrom != s->tab) return FALSE;
      if (hdr->code == TCN_SELCHANGING) {
        Answer(h, LetGo(*s) ? FALSE : TRUE);
        return TRUE;
      }
      if (hdr->code == TCN_SELCHANGE) {
        int to = (int)SendMessageW(s->tab, TCM_GETCURSEL, 0, 0);
        if (to >= 0 && to != s->cur) Activate(*s, to, to < s->cur ? -1 : 1);
        return TRUE;
      }
      return FALSE;
    }
    case WM_GETFONT:
      Answer(h, (LRESULT)s->font);
      return TRUE;
    case PSM_SETCURSEL: {
      int at = lParam ? IndexOf(*s, (HPROPSHEETPAGE)lParam) : (int)wParam;
      Answer(h, SelectPage(*s, at));
      return TRUE;
    }
    case PSM_SETCURSELID:
      Answer(h, SelectPage(*s, IndexOfId(*s, lParam)));
      return TRUE;
    case PSM_ADDPAGE:
      Answer(h, AddPage(*s, (HPROPSHEETPAGE)lParam));
      return TRUE;
    case PSM_REMOVEPAGE:
      RemovePage(*s, (int)wParam, (HPROPSHEETPAGE)lParam);
      Answer(h, 0);
      return TRUE;
    case PSM_CHANGED: {
      HWND page = (HWND)wParam;
      if (IndexOfWindow(*s, page) >= 0) {
        if (std::find(s->changed.begin(), s->changed.end(), page) == s->changed.end()) s->changed.push_back(page);
        SetApplyEnabled(*s, true);
      }
      Answer(h, 0);
      return TRUE;
    }
    case PSM_UNCHANGED: {
      HWND page = (HWND)wParam;
      s->changed.erase(std::remove(s->changed.begin(), s->changed.end(), page), s->changed.end());
      if (s->changed.empty()) SetApplyEnabled(*s, false);
      Answer(h, 0);
      return TRUE;
    }
    case PSM_APPLY:
      Answer(h, ApplyAll(*s, false));
      return TRUE;
    case PSM_PRESSBUTTON:
      PressButton(*s, wParam);
      Answer(h, 0);
      return TRUE;
    case PSM_GETCURRENTPAGEHWND:
      Answer(h, (LRESULT)CurrentPage(*s));
      return TRUE;
    case PSM_GETTABCONTROL:
      Answer(h, (LRESULT)s->tab);
      return TRUE;
    case PSM_QUERYSIBLINGS: {
      LRESULT r = 0;
      for (size_t i = 0; i < s->pages.size() && !r; i++)
        if (HWND page = s->pages[i].hwnd) r = SendMessageW(page, PSM_QUERYSIBLINGS, wParam, lParam);
      Answer(h, r);
      return TRUE;
    }
    case PSM_CANCELTOCLOSE:
      if (HWND ok = GetDlgItem(h, IDOK)) SetWindowTextW(ok, u"Close");
      if (HWND cancel = GetDlgItem(h, IDCANCEL)) EnableWindow(cancel, FALSE);
      Answer(h, 0);
      return TRUE;
    case PSM_SETTITLEW:
      SetWindowTextW(h, Caption(s->instance, (LPCWSTR)lParam, (wParam & PSH_PROPTITLE) != 0).c_str());
      Answer(h, 0);
      return TRUE;
    case PSM_ISDIALOGMESSAGE:
      Answer(h, SheetDialogMessage(*s, (MSG *)lParam));
      return TRUE;
    case PSM_RESTARTWINDOWS:
      s->restart |= ID_PSRESTARTWINDOWS;
      Answer(h, 0);
      return TRUE;
    case PSM_REBOOTSYSTEM:
      s->restart |= ID_PSREBOOTSYSTEM;
      Answer(h, 0);
      return TRUE;
    default:
      return FALSE;
  }
}

// The pages of a header: made from its descriptions (PSH_PROPSHEETPAGE), else its handles.
// False (every page made or given destroyed) when one cannot be made or is no page.
bool CollectPages(LPCPROPSHEETHEADERW head, std::vector<HPROPSHEETPAGE> &out) {
  bool sound = true;
  if (head->dwFlags & PSH_PROPSHEETPAGE) {
    const uint8_t *at = (const uint8_t *)head->ppsp;
    for (UINT i = 0; i < head->nPages && sound; i++) {
      const PROPSHEETPAGEW *psp = (const PROPSHEETPAGEW *)at;
      HPROPSHEETPAGE page = CreatePropertySheetPageW(psp);
      if (page) out.push_back(page), at += psp->dwSize;
      else sound = false;
    }
  } else {
    for (UINT i = 0; i < head->nPages; i++) {
      HPROPSHEETPAGE page = head->phpage[i];
      if (PageOf(page) && std::find(out.begin(), out.end(), page) == out.end()) out.push_back(page);
      else sound = false;
    }
  }
  if (!sound) {
    for (HPROPSHEETPAGE page : out) PageDestroy(page);
    out.clear();
  }
  return sound;
}

// Lays the sheet out around its pages: the tab control, the page area and the buttons.
bool Build(Sheet &s, LPCPROPSHEETHEADERW head, HWND owner) {
  SIZE area = {0, 0};
  TemplateUnits units;
  for (const SheetPage &p : s.pages) {
    SIZE px = TemplatePixels(p.tmpl, units);
    area.cx = std::max(area.cx, px.cx), area.cy = std::max(area.cy, px.cy);
  }
  int bx = 8, by = 16;
  plat::user::SoundTemplateFont(s.pages[0].tmpl.data(), &s.font, &bx, &by);
  ZRB_DIALOG shape = {};
  shape.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
  shape.exStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
  if ((head->dwFlags & PSH_USECALLBACK) && head->pfnCallback)
    head->pfnCallback(nullptr, PSCB_PRECREATE, (LPARAM)&shape);
  DWORD style = (shape.style | WS_POPUP) & ~(DWORD)(WS_VISIBLE | WS_CHILD);
  std::u16string caption = Caption(head->hInstance, head->pszCaption, (head->dwFlags & PSH_PROPTITLE) != 0);
  s.h = CreateWindowExW(shape.exStyle, u"#32770", caption.c_str(), style, 0, 0, 0, 0, owner, nullptr, head->hInstance,
                        nullptr);
  if (!s.h) return false;
  SetWindowLongPtrW(s.h, DWLP_USER, (LONG_PTR)&s);
  SetWindowLongPtrW(s.h, DWLP_DLGPROC, (LONG_PTR)SheetProc);
  int mx = Scale(7, bx, 4), my = Scale(7, by, 8), bw = Scale(50, bx, 4), bh = Scale(14, by, 8), gap = Scale(4, bx, 4);
  s.tab = CreateWindowExW(WS_EX_NOPARENTNOTIFY, WC_TABCONTROLW, u"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP, 0, 0, 0,
                          0, s.h, (HMENU)(LONG_PTR)ID_PSTAB, nullptr, nullptr);
  if (!s.tab) return false;
  SendMessageW(s.tab, WM_SETFONT, (WPARAM)s.font, FALSE);
  RECT outer = {0, 0, area.cx, area.cy};
  SendMessageW(s.tab, TCM_ADJUSTRECT, TRUE, (LPARAM)&outer);
  int tabW = outer.right - outer.left, tabH = outer.bottom - outer.top;
  struct Button {
    int id;
    const char16_t *text;
  };
  std::vector<Button> buttons = {{IDOK, u"OK"}, {IDCANCEL, u"Cancel"}};
  if (!(head->dwFlags & PSH_NOAPPLYNOW)) buttons.push_back({ID_APPLY_NOW, u"&Apply"});
  if (head->dwFlags & PSH_HASHELP) buttons.push_back({IDHELP, u"Help"});
  int buttonsW = (int)buttons.size() * bw + ((int)buttons.size() - 1) * gap;
  int clientW = std::max(tabW, buttonsW) + 2 * mx, clientH = my + tabH + my + bh + my;
  tabW = clientW - 2 * mx;
  MoveWindow(s.tab, mx, my, tabW, tabH, FALSE);
  s.area = RECT{mx - outer.left, my - outer.top, mx - outer.left + area.cx, my - outer.top + area.cy};
  int x = clientW - mx - buttonsW, y = my + tabH + my;
  for (const Button &b : buttons) {
    DWORD bs = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (b.id == IDOK ? WS_GROUP | BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    if (b.id == ID_APPLY_NOW) bs |= WS_DISABLED;
    HWND button = CreateWindowExW(WS_EX_NOPARENTNOTIFY, u"Button", b.text, bs, x, y, bw, bh, s.h, (HMENU)(LONG_PTR)b.id,
                                  nullptr, nullptr);
    if (!button) return false;
    SendMessageW(button, WM_SETFONT, (WPARAM)s.font, FALSE);
    x += bw + gap;
  }
  SendMessageW(s.h, DM_SETDEFID, IDOK, 0);
  RECT frame = {0, 0, clientW, clientH};
  AdjustWindowRectEx(&frame, style, FALSE, shape.exStyle);
  int cx = frame.right - frame.left, cy = frame.bottom - frame.top;
  SetWindowPos(s.h, nullptr, (1024 - cx) / 2, std::max(0, (768 - cy) / 2), cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
  for (size_t i = 0; i < s.pages.size(); i++) {
    std::u16string title = PageTitle(*s.pages[i].page, s.pages[i].tmpl);
    TCITEMW item = {};
    item.mask = TCIF_TEXT;
    item.pszText = (LPWSTR)title.c_str();
    SendMessageW(s.tab, TCM_INSERTITEMW, i, (LPARAM)&item);
  }
  return true;
}

// The sheet's modal loop: until the sheet ends, is destroyed or WM_QUIT comes (posted again).
void Run(Sheet &s, HWND owner) {
  bool ownerWasEnabled = owner && IsWindowEnabled(owner);
  if (ownerWasEnabled) EnableWindow(owner, FALSE);
  plat::user::WithDialogFocus(s.h, s.tab);
  ShowWindow(s.h, SW_SHOWNORMAL);
  UpdateWindow(s.h);
  bool quit = false;
  int quitCode = 0;
  while (!s.ended && IsWindow(s.h)) {
    MSG msg;
    if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (owner) SendMessageW(owner, WM_ENTERIDLE, 0, (LPARAM)s.h);
      if (s.ended || !IsWindow(s.h)) break;
      if (plat::user::RunIdle()) continue;
      if (!GetMessageW(&msg, nullptr, 0, 0)) {
        quit = true, quitCode = (int)msg.wParam;
        break;
      }
    } else if (msg.message == WM_QUIT) {
      quit = true, quitCode = (int)msg.wParam;
      break;
    }
    if (!SheetDialogMessage(s, &msg)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
  // The owner comes back before the sheet goes, so that it takes the activation.
  if (ownerWasEnabled) EnableWindow(owner, TRUE);
  if (IsWindow(s.h)) ShowWindow(s.h, SW_HIDE);
  if (quit) PostQuitMessage(quitCode);
}

void Teardown(Sheet &s) {
  if (s.h && IsWindow(s.h)) {
    DestroyWindow(s.h);  // the pages' dialogs go with it
  }
  for (SheetPage &p : s.pages) PageDestroy(p.page);
  s.pages.clear();
  if (s.font) DeleteObject(s.font);
  s.font = nullptr;
}

}  // namespace

}  // namespace plat::comctl

using namespace plat::comctl;

WINUSERAPI INT_PTR WINAPI PropertySheetW(LPCPROPSHEETHEADERW lppsph) {
  const PROPSHEETHEADERW *head = lppsph;
  if (!head || head->dwSize < PROPSHEETHEADERW_V1_SIZE || head->nPages == 0 || head->nPages > MAXPROPPAGES ||
      !head->ppsp) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return -1;
  }
  std::vector<HPROPSHEETPAGE> given;
  if (!CollectPages(head, given)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return -1;
  }
  Sheet s;
  s.instance = head->hInstance;
  for (HPROPSHEETPAGE page : given) {
    SheetPage row;
    row.page = page;
    if (PageTemplate(*page, row.tmpl)) {
      ForceChild(row.tmpl);
      s.pages.push_back(std::move(row));
    } else {
      PageDestroy(page);  // a page without a usable template is left out
    }
  }
  HWND owner = nullptr;
  if (head->hwndParent) {
    if (!IsWindow(head->hwndParent)) {
      Teardown(s);
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return -1;
    }
    owner = GetAncestor(head->hwndParent, GA_ROOT);
  }
  if (s.pages.empty() || (head->dwFlags & PSH_MODELESS) || !Build(s, head, owner)) {
    DWORD error = s.pages.empty() ? ERROR_RESOURCE_DATA_NOT_FOUND
                  : (head->dwFlags & PSH_MODELESS) ? ERROR_NOT_SUPPORTED : GetLastError();
    Teardown(s);
    SetLastError(error);
    return -1;
  }
  int start = 0;
  if (head->dwFlags & PSH_USEPSTARTPAGE) {
    std::u16string want = TextOrString(head->hInstance, head->pStartPage);
    for (size_t i = 0; i < s.pages.size(); i++)
      if (PageTitle(*s.pages[i].page, s.pages[i].tmpl) == want) start = (int)i;
  } else if (head->nStartPage < s.pages.size()) {
    start = (int)head->nStartPage;
  }
  // PSP_PREMATURE pages are made with the sheet, before any is shown.
  for (size_t i = 0; i < s.pages.size(); i++)
    if (s.pages[i].page->psp()->dwFlags & PSP_PREMATURE) MakePage(s, i);
  if (!Activate(s, start, 1) && !Activate(s, 0, 1)) {
    Teardown(s);
    SetLastError(ERROR_INVALID_DATA);
    return -1;
  }
  if ((head->dwFlags & PSH_USECALLBACK) && head->pfnCallback) head->pfnCallback(s.h, PSCB_INITIALIZED, 0);
  if (!s.ended) Run(s, owner);
  INT_PTR result = s.restart ? s.restart : s.applied ? 1 : 0;
  Teardown(s);
  return result;
}
