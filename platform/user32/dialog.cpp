// Dialogs made from the dialog templates of resource bundles, the dialog window procedure and
// the dialog manager (its keys, the default button, tab and group order).
//
// A dialog window has the dialog class "#32770"; its controls are child windows with the ids,
// classes, styles and texts of the template's rows, placed by dialog units of the template's
// font (the system font's 8 x 16 base units without one). The caption and the controls' texts
// are string ids of the template's own bundle, read in the bundle's language. The dialog
// procedure sees every message first; what it leaves (answers FALSE to) gets the default
// handling, and what it handles answers DWLP_MSGRESULT.
//
// Mnemonics: Alt+letter, or the letter alone while the focused control takes no characters,
// chooses the next usable control (after the focused one, wrapping) whose text marks that letter
// with '&': a label or group box moves the focus to the next tab stop after it, a button is
// clicked (a check box or radio button gets the focus first).
//
// Caveats: WS_EX_CONTROLPARENT child dialogs take part in the tab order and the mnemonics, as on
// Windows, but a group never spans two of them.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/internal/resources.h"
#include "platform/user32/font_facts.h"
#include "platform/user32/window_table.h"
#include "zeptsim/resource_bundle.h"

namespace plat {

namespace {

static_assert(ZRB_DIALOG_NAME_UNITS % 4 == 0, "a name field is whole words of four units");

// A name field: printable units up to a terminator, zeros after it. Names are short, so the zeros
// are checked four units at a time once the terminator's word is done.
bool NameIsSound(const uint16_t *units, bool mayBeEmpty) {
  size_t n = 0;
  while (n < ZRB_DIALOG_NAME_UNITS && units[n]) {
    const uint16_t u = units[n];
    if (u < 0x20 || (u >= 0x7F && u < 0xA0)) return false;
    n++;
  }
  if (n == ZRB_DIALOG_NAME_UNITS) return false;  // no terminator
  size_t i = n + 1;
  for (; i % 4 != 0 && i < ZRB_DIALOG_NAME_UNITS; i++)
    if (units[i]) return false;
  for (; i < ZRB_DIALOG_NAME_UNITS; i += 4) {
    uint64_t word;
    memcpy(&word, units + i, sizeof word);
    if (word) return false;
  }
  return mayBeEmpty || n > 0;
}

}  // namespace

bool DialogTemplateIsSound(const uint8_t *bytes, size_t size) {
  if (!bytes || size < ZRB_DIALOG_HEADER_SIZE) return false;
  ZRB_DIALOG head;
  memcpy(&head, bytes, sizeof head);
  if (head.version != ZRB_DIALOG_VERSION || head.rowSize != ZRB_DIALOG_ROW_SIZE) return false;
  if (size != ZRB_DIALOG_HEADER_SIZE + (size_t)head.count * ZRB_DIALOG_ROW_SIZE) return false;
  if (head.reserved[0] || head.reserved[1] || head.reserved[2] || head.cx < 0 || head.cy < 0) return false;
  if (!NameIsSound(head.face, true) || (head.pointSize == 0 && head.face[0])) return false;
  for (uint16_t i = 0; i < head.count; i++) {
    ZRB_DIALOG_ITEM item;
    memcpy(&item, bytes + ZRB_DIALOG_HEADER_SIZE + (size_t)i * ZRB_DIALOG_ROW_SIZE, sizeof item);
    if (item.reserved || item.cx < 0 || item.cy < 0 || !NameIsSound(item.className, false)) return false;
  }
  return true;
}

}  // namespace plat

namespace plat::user {

namespace {

constexpr char16_t kDialogClass[] = u"#32770";

// Button messages and styles the dialog manager uses.
constexpr UINT kBmGetCheck = 0x00F0, kBmSetCheck = 0x00F1, kBmSetStyle = 0x00F4, kBmClick = 0x00F5;
constexpr UINT kEmSetSel = 0x00B1;
constexpr DWORD kBsPushButton = 0, kBsDefPushButton = 1;
constexpr WORD kBnClicked = 0;

std::u16string StringOf(HINSTANCE module, WORD id) {
  if (!id) return {};
  LPCWSTR text = nullptr;
  int n = LoadStringW(module, id, (LPWSTR)&text, 0);
  return n > 0 && text ? std::u16string(text, (size_t)n) : std::u16string();
}

std::u16string NameOf(const uint16_t *units) {
  size_t n = 0;
  while (n < ZRB_DIALOG_NAME_UNITS && units[n]) n++;
  return std::u16string(units, units + n);
}

int Scale(int v, int mul, int div) {
  int64_t r = (int64_t)v * mul;
  return (int)(r >= 0 ? (r + div / 2) / div : -((-r + div / 2) / div));
}

// The template's font and its base units (the system font's when the template names none).
void FontOf(const ZRB_DIALOG &head, DialogState &dlg) {
  dlg.baseX = 8, dlg.baseY = 16;
  if (!head.pointSize) return;
  LOGFONTW lf = {};
  lf.lfHeight = -Scale(head.pointSize, 96, 72);
  lf.lfWeight = 400;
  lf.lfCharSet = 1;  // DEFAULT_CHARSET
  for (size_t i = 0; i < ZRB_DIALOG_NAME_UNITS && i < LF_FACESIZE - 1 && head.face[i]; i++) lf.lfFaceName[i] = head.face[i];
  HFONT font = CreateFontIndirectW(&lf);
  if (!font) return;
  FontFacts f;
  if (!FontFactsOf(font, &f)) {
    DeleteObject(font);
    return;
  }
  if (f.metrics.tmHeight > 0) {
    dlg.baseX = std::max(1, (int)((f.alphabet.cx / 26 + 1) / 2));
    dlg.baseY = (int)f.metrics.tmHeight;
  }
  dlg.font = font;
}

RECT Pixels(const DialogState &dlg, int x, int y, int cx, int cy) {
  int left = Scale(x, dlg.baseX, 4), top = Scale(y, dlg.baseY, 8);
  return RECT{left, top, left + Scale(cx, dlg.baseX, 4), top + Scale(cy, dlg.baseY, 8)};
}

bool IsDialogWindow(HWND h, DialogState *out = nullptr) {
  std::lock_guard<TableLock> g(Table::lock);
  Window *w = Find(h);
  if (!w || !w->dialog) return false;
  if (out) *out = w->dlg;
  return true;
}

template <typename F>
void WithDialog(HWND h, F f) {
  std::lock_guard<TableLock> g(Table::lock);
  Window *w = Find(h);
  if (w && w->dialog) f(w->dlg);
}

// The controls of a dialog in tab order, looking into child dialogs that hold controls
// (WS_EX_CONTROLPARENT) as Windows does.
void Controls(HWND parent, std::vector<HWND> &out) {
  std::vector<HWND> kids;
  {
    std::lock_guard<TableLock> g(Table::lock);
    Window *w = Find(parent);
    if (!w) return;
    kids = w->children;
  }
  for (HWND c : kids) {
    LONG style = GetWindowLongW(c, GWL_STYLE), ex = GetWindowLongW(c, GWL_EXSTYLE);
    if ((ex & WS_EX_CONTROLPARENT) && (style & WS_VISIBLE) && !(style & WS_DISABLED)) Controls(c, out);
    else out.push_back(c);
  }
}

bool Usable(HWND c) {
  LONG style = GetWindowLongW(c, GWL_STYLE);
  return (style & WS_VISIBLE) && !(style & WS_DISABLED);
}

// Gives a control the focus as the dialog manager does: an edit control's text is selected.
void DialogFocus(HWND dlg, HWND control) {
  if (!control) return;
  LRESULT code = WindowSend(control, WM_GETDLGCODE, 0, 0);
  if (code & DLGC_HASSETSEL) WindowSend(control, kEmSetSel, 0, -1);
  SetFocus(control);
  WithDialog(dlg, [&](DialogState &d) { d.lastFocus = control; });
}

// Makes `id` the default push button: the old one loses BS_DEFPUSHBUTTON, the new one gets it.
void SetDefault(HWND dlg, UINT id) {
  UINT old = 0;
  WithDialog(dlg, [&](DialogState &d) { old = d.defId, d.defId = id; });
  if (HWND b = old ? GetDlgItem(dlg, (int)old) : nullptr)
    if (WindowSend(b, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) WindowSend(b, kBmSetStyle, kBsPushButton, TRUE);
  if (HWND b = id ? GetDlgItem(dlg, (int)id) : nullptr)
    if (WindowSend(b, WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON) WindowSend(b, kBmSetStyle, kBsDefPushButton, TRUE);
}

// Sends the dialog WM_COMMAND for button `id` (BN_CLICKED) unless the button is disabled.
void Press(HWND dlg, int id) {
  HWND b = GetDlgItem(dlg, id);
  if (b && !IsWindowEnabled(b)) return;
  WindowSend(dlg, WM_COMMAND, MAKEWPARAM(id, kBnClicked), (LPARAM)b);
}

char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? (char16_t)(c - u'A' + u'a') : c; }

// The character a control's text marks with a single '&' ("&&" is a literal '&'), lower case;
// 0 without one. Labels drawn without prefixes, and controls of neither kind, have none.
char16_t MnemonicOf(HWND c, LRESULT code) {
  if (!(code & (DLGC_STATIC | DLGC_BUTTON))) return 0;
  WCHAR cls[16] = {};
  GetClassNameW(c, cls, 16);
  const DWORD style = (DWORD)GetWindowLongW(c, GWL_STYLE);
  if (std::u16string(cls) == u"Static") {
    const DWORD type = style & SS_TYPEMASK;  // text kinds: left, centre, right, simple, no wrap
    const bool text = type <= SS_RIGHT || type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP;
    if ((style & SS_NOPREFIX) || !text) return 0;
  }
  WCHAR text[256] = {};
  const int n = GetWindowTextW(c, text, 256);
  for (int i = 0; i + 1 < n; i++) {
    if (text[i] != u'&') continue;
    if (text[i + 1] == u'&') {
      i++;
      continue;
    }
    return Lower(text[i + 1]);
  }
  return 0;
}

// Acts on the mnemonic `ch`; false when no usable control of the dialog marks it.
bool Mnemonic(HWND dlg, char16_t ch) {
  std::vector<HWND> list;
  Controls(dlg, list);
  if (list.empty()) return false;
  const HWND focus = GetFocus();
  auto at = std::find(list.begin(), list.end(), focus);
  const size_t n = list.size(), start = at != list.end() ? (size_t)(at - list.begin()) : n - 1;
  ch = Lower(ch);
  for (size_t step = 1; step <= n; step++) {
    HWND c = list[(start + step) % n];
    if (!Usable(c)) continue;
    const LRESULT code = WindowSend(c, WM_GETDLGCODE, 0, 0);
    if (MnemonicOf(c, code) != ch) continue;
    if (code & DLGC_STATIC) {
      // The focus goes to the next tab stop after the label.
      HWND next = GetNextDlgTabItem(dlg, c, FALSE);
      if (next && next != c) DialogFocus(dlg, next);
    } else if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
      // A push button is pressed where the focus is, as Enter presses the default one.
      WindowSend(GetParent(c), WM_COMMAND, MAKEWPARAM(GetWindowLongPtrW(c, GWLP_ID), kBnClicked), (LPARAM)c);
    } else {
      // A check box or radio button: focused, then clicked (an automatic radio button the focus
      // checked already is not clicked again).
      DialogFocus(dlg, c);
      if (!(code & DLGC_RADIOBUTTON) || WindowSend(c, kBmGetCheck, 0, 0) != BST_CHECKED) WindowSend(c, kBmClick, 0, 0);
    }
    return true;
  }
  return false;
}

}  // namespace

// Builds the dialog of the template; a Windows error. The dialog is shown (when its template
// says WS_VISIBLE and `show`) after WM_INITDIALOG.
uint32_t DialogCreate(HINSTANCE module, LPCWSTR name, HWND owner, DLGPROC proc, LPARAM param, bool show, HWND &out) {
  out = nullptr;
  HRSRC found = FindResourceW(module, name, RT_DIALOG);
  if (!found) return GetLastError();
  const uint8_t *bytes = (const uint8_t *)LockResource(LoadResource(module, found));
  DWORD size = SizeofResource(module, found);
  return DialogCreateFrom(module, bytes, size, owner, proc, param, show, out);
}

size_t DialogTemplateSize(const void *bytes) {
  if (!bytes) return 0;
  ZRB_DIALOG head;
  memcpy(&head, bytes, sizeof head);
  return ZRB_DIALOG_HEADER_SIZE + (size_t)head.count * ZRB_DIALOG_ROW_SIZE;
}

bool DialogTemplateFont(const uint8_t *bytes, size_t size, HFONT *font, int *baseX, int *baseY) {
  if (!DialogTemplateIsSound(bytes, size)) return false;
  SoundTemplateFont(bytes, font, baseX, baseY);
  return true;
}

void SoundTemplateFont(const uint8_t *bytes, HFONT *font, int *baseX, int *baseY) {
  ZRB_DIALOG head;
  memcpy(&head, bytes, sizeof head);
  DialogState dlg;
  FontOf(head, dlg);
  if (baseX) *baseX = dlg.baseX;
  if (baseY) *baseY = dlg.baseY;
  if (font) *font = dlg.font;
  else if (dlg.font) DeleteObject(dlg.font);
}

uint32_t DialogCreateFrom(HINSTANCE module, const uint8_t *bytes, size_t size, HWND owner, DLGPROC proc, LPARAM param,
                          bool show, HWND &out) {
  out = nullptr;
  if (!bytes || !DialogTemplateIsSound(bytes, size)) return ERROR_INVALID_DATA;
  return SoundTemplateCreate(module, bytes, owner, proc, param, show, out);
}

uint32_t SoundTemplateCreate(HINSTANCE module, const uint8_t *bytes, HWND owner, DLGPROC proc, LPARAM param, bool show,
                             HWND &out) {
  out = nullptr;
  ZRB_DIALOG head;
  memcpy(&head, bytes, sizeof head);
  std::vector<ZRB_DIALOG_ITEM> items(head.count);
  std::vector<std::u16string> classes(head.count);
  std::vector<ATOM> atoms(head.count);
  // The distinct classes found so far (a few for many rows), each with the row that named it first.
  std::vector<uint16_t> known;
  for (uint16_t i = 0; i < head.count; i++) {
    memcpy(&items[i], bytes + ZRB_DIALOG_HEADER_SIZE + (size_t)i * ZRB_DIALOG_ROW_SIZE, sizeof items[i]);
    classes[i] = NameOf(items[i].className);
    auto same = std::find_if(known.begin(), known.end(), [&](uint16_t k) { return classes[k] == classes[i]; });
    if (same != known.end()) {
      atoms[i] = atoms[*same];
      continue;
    }
    atoms[i] = ClassAtomOf(classes[i].c_str());
    if (!atoms[i]) return ERROR_CANNOT_FIND_WND_CLASS;
    known.push_back(i);
  }
  if (owner && !IsWindow(owner)) return ERROR_INVALID_WINDOW_HANDLE;
  WindowInit dialog;
  dialog.className = kDialogClass;
  dialog.text = StringOf(module, head.captionId);
  dialog.style = head.style & ~(DWORD)WS_VISIBLE;
  dialog.exStyle = head.exStyle | ((head.style & DS_MODALFRAME) ? WS_EX_DLGMODALFRAME : 0);
  if (head.style & DS_CONTROL) {
    dialog.style &= ~(DWORD)(WS_CAPTION | WS_SYSMENU);
    dialog.exStyle |= WS_EX_CONTROLPARENT;
  }
  dialog.parent = owner;
  dialog.instance = module;
  dialog.dialog = true;
  dialog.dialogProc = proc;
  FontOf(head, dialog.dlg);
  HFONT font = dialog.dlg.font;
  RECT client = Pixels(dialog.dlg, head.x, head.y, head.cx, head.cy);
  RECT frame = {0, 0, client.right - client.left, client.bottom - client.top};
  AdjustWindowRectEx(&frame, dialog.style, FALSE, dialog.exStyle);
  int cx = frame.right - frame.left, cy = frame.bottom - frame.top;
  POINT at = {client.left, client.top};
  if (head.style & DS_CENTER) {
    at = {(1024 - cx) / 2, (768 - cy) / 2};
  } else if (owner && !(head.style & WS_CHILD)) {
    ClientToScreen(owner, &at);
  }
  dialog.rect = {at.x, at.y, at.x + cx, at.y + cy};
  HWND h = nullptr;
  if (uint32_t e = WindowCreate(dialog, h)) {
    if (font) DeleteObject(font);
    return e;
  }
  DialogState units;
  IsDialogWindow(h, &units);
  if (font) WindowSend(h, WM_SETFONT, (WPARAM)font, FALSE);
  for (size_t i = 0; i < items.size(); i++) {
    const ZRB_DIALOG_ITEM &item = items[i];
    WindowInit control;
    control.className = std::move(classes[i]);
    control.atom = atoms[i];
    control.text = StringOf(module, item.textId);
    control.style = item.style | WS_CHILD;
    control.exStyle = item.exStyle | WS_EX_NOPARENTNOTIFY;
    control.parent = h;
    control.instance = module;
    control.id = item.id == 0xFFFF ? -1 : item.id;
    control.rect = Pixels(units, item.x, item.y, item.cx, item.cy);
    HWND c = nullptr;
    if (uint32_t e = WindowCreate(control, c)) {
      DestroyWindow(h);
      return e;
    }
    if (font) WindowSend(c, WM_SETFONT, (WPARAM)font, FALSE);
  }
  HWND first = GetNextDlgTabItem(h, nullptr, FALSE);
  LRESULT focus = WindowSend(h, WM_INITDIALOG, (WPARAM)first, param);
  if (!IsWindow(h)) return 0;  // the dialog procedure destroyed it: no dialog, no error
  if (focus && first) WithDialog(h, [&](DialogState &d) { d.lastFocus = first; });
  if (show && (head.style & WS_VISIBLE)) ShowWindow(h, SW_SHOWNORMAL);
  out = h;
  return 0;
}

}  // namespace plat::user

using namespace plat::user;

WINUSERAPI HWND WINAPI CreateDialogParamW(HINSTANCE hInstance, LPCWSTR lpTemplateName, HWND hWndParent,
                                          DLGPROC lpDialogFunc, LPARAM dwInitParam) {
  HWND h = nullptr;
  if (uint32_t e = DialogCreate(hInstance, lpTemplateName, hWndParent, lpDialogFunc, dwInitParam, true, h))
    SetLastError(e);
  return h;
}

WINUSERAPI HWND WINAPI CreateDialogIndirectParamW(HINSTANCE hInstance, LPCDLGTEMPLATEW lpTemplate, HWND hWndParent,
                                                  DLGPROC lpDialogFunc, LPARAM dwInitParam) {
  HWND h = nullptr;
  const uint8_t *bytes = (const uint8_t *)lpTemplate;
  if (uint32_t e = DialogCreateFrom(hInstance, bytes, DialogTemplateSize(bytes), hWndParent, lpDialogFunc, dwInitParam,
                                    true, h))
    SetLastError(e);
  return h;
}

WINUSERAPI INT_PTR WINAPI DialogBoxParamW(HINSTANCE hInstance, LPCWSTR lpTemplateName, HWND hWndParent,
                                          DLGPROC lpDialogFunc, LPARAM dwInitParam) {
  if (hWndParent && !IsWindow(hWndParent)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  HWND owner = hWndParent ? GetAncestor(hWndParent, GA_ROOT) : nullptr;
  HWND h = nullptr;
  if (uint32_t e = DialogCreate(hInstance, lpTemplateName, owner, lpDialogFunc, dwInitParam, false, h)) {
    SetLastError(e);
    return -1;
  }
  if (!h) return -1;
  return DialogRun(h, owner);
}

WINUSERAPI INT_PTR WINAPI DialogBoxIndirectParamW(HINSTANCE hInstance, LPCDLGTEMPLATEW hDialogTemplate,
                                                  HWND hWndParent, DLGPROC lpDialogFunc, LPARAM dwInitParam) {
  if (hWndParent && !IsWindow(hWndParent)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  HWND owner = hWndParent ? GetAncestor(hWndParent, GA_ROOT) : nullptr;
  const uint8_t *bytes = (const uint8_t *)hDialogTemplate;
  HWND h = nullptr;
  if (uint32_t e = DialogCreateFrom(hInstance, bytes, DialogTemplateSize(bytes), owner, lpDialogFunc, dwInitParam,
                                    false, h)) {
    SetLastError(e);
    return -1;
  }
  if (!h) return -1;
  return DialogRun(h, owner);
}

namespace plat::user {

void WithDialogFocus(HWND dlg, HWND control) {
  WithDialog(dlg, [&](DialogState &d) { d.lastFocus = control; });
}

INT_PTR DialogRun(HWND h, HWND owner, int idleAnswer) {
  WithDialog(h, [](DialogState &d) { d.modal = true; });
  bool ownerWasEnabled = owner && IsWindowEnabled(owner);
  if (ownerWasEnabled) EnableWindow(owner, FALSE);
  DialogState state;
  bool quit = false;
  int quitCode = 0;
  // Shown, not painted here: WM_PAINT comes from the loop when nothing else waits, after the
  // messages the dialog procedure posted during WM_INITDIALOG.
  if (IsDialogWindow(h, &state) && !state.ended) ShowWindow(h, SW_SHOWNORMAL);
  for (;;) {
    if (!IsDialogWindow(h, &state) || state.ended) break;
    MSG msg;
    if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (owner && !(GetWindowLongW(h, GWL_STYLE) & DS_NOIDLEMSG)) WindowSend(owner, WM_ENTERIDLE, 0, (LPARAM)h);
      if (!IsDialogWindow(h, &state) || state.ended) break;
      if (RunIdle()) continue;
      if (idleAnswer) {  // nobody else acts: the box presses its answer
        Press(h, idleAnswer);
        idleAnswer = 0;
        continue;
      }
      if (!GetMessageW(&msg, nullptr, 0, 0)) {
        quit = true, quitCode = (int)msg.wParam;
        break;
      }
    } else if (msg.message == WM_QUIT) {
      quit = true, quitCode = (int)msg.wParam;
      break;
    }
    if (!IsDialogMessageW(h, &msg)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
  INT_PTR result = state.ended ? state.result : 0;
  if (ownerWasEnabled) EnableWindow(owner, TRUE);
  if (IsWindow(h)) DestroyWindow(h);
  // The outer loop ends too.
  if (quit) PostQuitMessage(quitCode);
  return result;
}

}  // namespace plat::user

WINUSERAPI BOOL WINAPI EndDialog(HWND hDlg, INT_PTR nResult) {
  bool found = false, modal = false;
  WithDialog(hDlg, [&](DialogState &d) {
    found = true;
    modal = d.modal;
    d.ended = true;
    d.result = nResult;
  });
  if (!found) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  if (modal) {
    // The owner comes back before the dialog goes, so that it takes the activation.
    HWND owner = GetWindow(hDlg, GW_OWNER);
    if (owner) EnableWindow(owner, TRUE);
    ShowWindow(hDlg, SW_HIDE);
  }
  PostMessageW(hDlg, WM_NULL, 0, 0);  // wakes the modal loop
  return TRUE;
}

// Tab into a group of radio buttons: the focus goes to the group's checked button, so that the
// group is one stop that keeps its choice; `to` itself when it is no radio button, is checked,
// or its group has none checked.
static HWND CheckedOfGroup(HWND hDlg, HWND to) {
  if (!to || !(WindowSend(to, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)) return to;
  if (WindowSend(to, kBmGetCheck, 0, 0) == BST_CHECKED) return to;
  HWND c = to;
  for (int step = 0; step < 0x10000; step++) {
    HWND next = GetNextDlgGroupItem(hDlg, c, FALSE);
    if (!next || next == c || next == to) break;
    c = next;
    if ((WindowSend(c, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) && WindowSend(c, kBmGetCheck, 0, 0) == BST_CHECKED)
      return c;
  }
  return to;
}

WINUSERAPI LRESULT WINAPI DefDlgProcW(HWND hDlg, UINT Msg, WPARAM wParam, LPARAM lParam) {
  bool dialog = false;
  if (DLGPROC proc = DialogProcFor(hDlg, &dialog)) {
    INT_PTR r = proc(hDlg, Msg, wParam, lParam);
    LONG_PTR result = 0;
    const bool alive = DialogResultOf(hDlg, &result);
    if (r || !alive) {
      switch (Msg) {
        case WM_INITDIALOG:
        case WM_COMPAREITEM:
        case WM_VKEYTOITEM:
        case WM_CHARTOITEM:
        case WM_QUERYDRAGICON:
        case WM_CTLCOLORMSGBOX:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSCROLLBAR:
        case WM_CTLCOLORSTATIC:
          return r;
        default:
          return alive ? result : r;
      }
    }
  }
  if (!dialog) return DefWindowProcW(hDlg, Msg, wParam, lParam);
  switch (Msg) {
    case WM_ERASEBKGND: {
      HBRUSH brush = (HBRUSH)WindowSend(hDlg, WM_CTLCOLORDLG, wParam, (LPARAM)hDlg);
      if (!brush) brush = (HBRUSH)DefWindowProcW(hDlg, WM_CTLCOLORDLG, wParam, (LPARAM)hDlg);
      RECT cr;
      GetClientRect(hDlg, &cr);
      FillRect((HDC)wParam, &cr, brush);
      return 1;
    }
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus && IsChild(hDlg, focus)) WithDialog(hDlg, [&](DialogState &d) { d.lastFocus = focus; });
        return 0;
      }
      [[fallthrough]];
    case WM_SETFOCUS: {
      HWND last = nullptr;
      WithDialog(hDlg, [&](DialogState &d) { last = d.lastFocus; });
      if (!last || !IsWindow(last) || !IsChild(hDlg, last)) last = GetNextDlgTabItem(hDlg, nullptr, FALSE);
      if (last && last != hDlg) DialogFocus(hDlg, last);
      else if (Msg == WM_ACTIVATE) SetFocus(hDlg);
      return 0;
    }
    case WM_CLOSE:
      Press(hDlg, IDCANCEL);
      return 0;
    case DM_GETDEFID: {
      UINT id = 0;
      WithDialog(hDlg, [&](DialogState &d) { id = d.defId; });
      return id ? MAKELRESULT(id, DC_HASDEFID) : 0;
    }
    case DM_SETDEFID:
      SetDefault(hDlg, (UINT)wParam);
      return TRUE;
    case WM_NEXTDLGCTL: {
      HWND next = nullptr;
      if (LOWORD(lParam)) next = (HWND)wParam;
      else next = CheckedOfGroup(hDlg, GetNextDlgTabItem(hDlg, GetFocus(), wParam != 0));
      if (next && (next == hDlg || IsChild(hDlg, next))) DialogFocus(hDlg, next);
      return 0;
    }
    case WM_GETFONT: {
      HFONT font = nullptr;
      WithDialog(hDlg, [&](DialogState &d) { font = d.font; });
      return (LRESULT)font;
    }
    case WM_SETFONT:
      return 0;
    case WM_INITDIALOG:
      return 0;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORMSGBOX:
      return DefWindowProcW(hDlg, Msg, wParam, lParam);
    default:
      return DefWindowProcW(hDlg, Msg, wParam, lParam);
  }
}

WINUSERAPI HWND WINAPI GetDlgItem(HWND hDlg, int nIDDlgItem) {
  return Look(hDlg, [nIDDlgItem](const Window *d) -> HWND {
    if (!d) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return nullptr;
    }
    for (HWND c : d->children) {
      const Window *w = Find(c);
      if (w && !w->dying && (WORD)w->id == (WORD)nIDDlgItem) return c;
    }
    SetLastError(ERROR_CONTROL_ID_NOT_FOUND);
    return nullptr;
  });
}

WINUSERAPI int WINAPI GetDlgCtrlID(HWND hWnd) {
  if (!IsWindow(hWnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  return (int)GetWindowLongPtrW(hWnd, GWLP_ID);
}

WINUSERAPI LRESULT WINAPI SendDlgItemMessageW(HWND hDlg, int nIDDlgItem, UINT Msg, WPARAM wParam, LPARAM lParam) {
  HWND item = GetDlgItem(hDlg, nIDDlgItem);
  return item ? SendMessageW(item, Msg, wParam, lParam) : 0;
}

WINUSERAPI BOOL WINAPI SetDlgItemTextW(HWND hDlg, int nIDDlgItem, LPCWSTR lpString) {
  HWND item = GetDlgItem(hDlg, nIDDlgItem);
  return item ? SetWindowTextW(item, lpString) : FALSE;
}

WINUSERAPI UINT WINAPI GetDlgItemTextW(HWND hDlg, int nIDDlgItem, LPWSTR lpString, int cchMax) {
  HWND item = GetDlgItem(hDlg, nIDDlgItem);
  if (!item) {
    if (lpString && cchMax > 0) lpString[0] = 0;
    return 0;
  }
  return (UINT)GetWindowTextW(item, lpString, cchMax);
}

WINUSERAPI BOOL WINAPI SetDlgItemInt(HWND hDlg, int nIDDlgItem, UINT uValue, BOOL bSigned) {
  char digits[16];
  if (bSigned) snprintf(digits, sizeof digits, "%d", (int)uValue);
  else snprintf(digits, sizeof digits, "%u", uValue);
  char16_t text[16] = {};
  for (size_t i = 0; digits[i]; i++) text[i] = (char16_t)digits[i];
  return SetDlgItemTextW(hDlg, nIDDlgItem, text);
}

WINUSERAPI UINT WINAPI GetDlgItemInt(HWND hDlg, int nIDDlgItem, BOOL *lpTranslated, BOOL bSigned) {
  if (lpTranslated) *lpTranslated = FALSE;
  HWND item = GetDlgItem(hDlg, nIDDlgItem);
  if (!item) return 0;
  std::vector<WCHAR> text((size_t)std::max(0, GetWindowTextLengthW(item)) + 1);
  int n = GetWindowTextW(item, text.data(), (int)text.size());
  int i = 0;
  while (i < n && text[i] == u' ') i++;
  bool negative = false;
  if (i < n && (text[i] == u'-' || text[i] == u'+')) {
    if (!bSigned && text[i] == u'-') return 0;
    negative = text[i] == u'-';
    i++;
  }
  int start = i;
  uint64_t v = 0;
  while (i < n && text[i] >= u'0' && text[i] <= u'9') {
    v = v * 10 + (uint64_t)(text[i] - u'0');
    if (v > 0xFFFFFFFFull) return 0;
    i++;
  }
  if (i == start) return 0;
  while (i < n && text[i] == u' ') i++;
  if (i != n) return 0;  // something after the number
  if (bSigned) {
    if (negative ? v > 0x80000000ull : v > 0x7FFFFFFFull) return 0;
    if (lpTranslated) *lpTranslated = TRUE;
    return negative ? (UINT)(-(int64_t)v) : (UINT)v;
  }
  if (lpTranslated) *lpTranslated = TRUE;
  return (UINT)v;
}

WINUSERAPI BOOL WINAPI CheckDlgButton(HWND hDlg, int nIDButton, UINT uCheck) {
  HWND item = GetDlgItem(hDlg, nIDButton);
  if (!item) return FALSE;
  SendMessageW(item, kBmSetCheck, uCheck, 0);
  return TRUE;
}

WINUSERAPI UINT WINAPI IsDlgButtonChecked(HWND hDlg, int nIDButton) {
  HWND item = GetDlgItem(hDlg, nIDButton);
  return item ? (UINT)SendMessageW(item, kBmGetCheck, 0, 0) : 0;
}

WINUSERAPI BOOL WINAPI CheckRadioButton(HWND hDlg, int nIDFirstButton, int nIDLastButton, int nIDCheckButton) {
  std::vector<HWND> kids;
  {
    std::lock_guard<TableLock> g(Table::lock);
    Window *d = Find(hDlg);
    if (!d) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return FALSE;
    }
    kids = d->children;
  }
  for (HWND c : kids) {
    int id = (int)GetWindowLongPtrW(c, GWLP_ID);
    if (id >= nIDFirstButton && id <= nIDLastButton)
      SendMessageW(c, kBmSetCheck, id == nIDCheckButton ? BST_CHECKED : BST_UNCHECKED, 0);
  }
  return TRUE;
}

WINUSERAPI HWND WINAPI GetNextDlgTabItem(HWND hDlg, HWND hCtl, BOOL bPrevious) {
  if (!IsWindow(hDlg)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  std::vector<HWND> list;
  Controls(hDlg, list);
  if (list.empty()) return nullptr;
  size_t n = list.size();
  auto at = std::find(list.begin(), list.end(), hCtl);
  // Without a (known) control the search starts from the last (first) control, so the first
  // (last) tab item comes.
  size_t start = at != list.end() ? (size_t)(at - list.begin()) : bPrevious ? 0 : n - 1;
  for (size_t step = 1; step <= n; step++) {
    size_t i = bPrevious ? (start + n - step % n) % n : (start + step) % n;
    HWND c = list[i];
    if ((GetWindowLongW(c, GWL_STYLE) & WS_TABSTOP) && Usable(c)) return c;
  }
  return hCtl && at != list.end() ? hCtl : nullptr;
}

WINUSERAPI HWND WINAPI GetNextDlgGroupItem(HWND hDlg, HWND hCtl, BOOL bPrevious) {
  if (!IsWindow(hDlg)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  std::vector<HWND> list;
  Controls(hDlg, list);
  auto at = std::find(list.begin(), list.end(), hCtl);
  if (at == list.end()) return list.empty() ? nullptr : list.front();
  // The group: from the nearest WS_GROUP at or before the control up to the next WS_GROUP.
  size_t i = (size_t)(at - list.begin()), first = i;
  while (first > 0 && !(GetWindowLongW(list[first], GWL_STYLE) & WS_GROUP)) first--;
  size_t end = i + 1;
  while (end < list.size() && !(GetWindowLongW(list[end], GWL_STYLE) & WS_GROUP)) end++;
  size_t n = end - first;
  for (size_t step = 1; step < n; step++) {
    size_t k = bPrevious ? first + (i - first + n - step) % n : first + (i - first + step) % n;
    if (Usable(list[k])) return list[k];
  }
  return hCtl;
}

WINUSERAPI BOOL WINAPI IsDialogMessageW(HWND hDlg, LPMSG lpMsg) {
  if (!lpMsg || !IsWindow(hDlg)) return FALSE;
  HWND target = lpMsg->hwnd;
  if (target != hDlg && !IsChild(hDlg, target)) return FALSE;
  UINT m = lpMsg->message;
  if (m == WM_KEYDOWN || m == WM_CHAR || m == WM_SYSCHAR) {
    LRESULT code = WindowSend(target, WM_GETDLGCODE, lpMsg->wParam, (LPARAM)lpMsg);
    if (!(code & DLGC_WANTMESSAGE) && m == WM_KEYDOWN) {
      bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
      switch (lpMsg->wParam) {
        case VK_TAB:
          if (code & DLGC_WANTTAB) break;
          WindowSend(hDlg, WM_NEXTDLGCTL, shift ? 1 : 0, 0);
          return TRUE;
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN: {
          if (code & DLGC_WANTARROWS) break;
          bool back = lpMsg->wParam == VK_LEFT || lpMsg->wParam == VK_UP;
          HWND next = GetNextDlgGroupItem(hDlg, GetFocus(), back);
          if (next && next != GetFocus()) {
            DialogFocus(hDlg, next);
            if (WindowSend(next, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) WindowSend(next, kBmClick, 0, 0);
          }
          return TRUE;
        }
        case VK_RETURN: {
          HWND focus = GetFocus();
          LRESULT fcode = focus ? WindowSend(focus, WM_GETDLGCODE, 0, 0) : 0;
          if (focus && IsChild(hDlg, focus) && (fcode & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) {
            Press(hDlg, (int)GetWindowLongPtrW(focus, GWLP_ID));
          } else {
            LRESULT def = WindowSend(hDlg, DM_GETDEFID, 0, 0);
            Press(hDlg, HIWORD(def) == DC_HASDEFID ? LOWORD(def) : IDOK);
          }
          return TRUE;
        }
        case VK_ESCAPE:
          Press(hDlg, IDCANCEL);
          return TRUE;
        default:
          break;
      }
    }
    // A character: Alt+letter always names a mnemonic, the letter alone when the focused control
    // takes no characters.
    const char16_t ch = (char16_t)lpMsg->wParam;
    if (ch > u' ' && !(code & DLGC_WANTMESSAGE) &&
        (m == WM_SYSCHAR || (m == WM_CHAR && !(code & DLGC_WANTCHARS))) && Mnemonic(hDlg, ch))
      return TRUE;
  }
  TranslateMessage(lpMsg);
  DispatchMessageW(lpMsg);
  return TRUE;
}

WINUSERAPI BOOL WINAPI MapDialogRect(HWND hDlg, LPRECT lpRect) {
  DialogState d;
  if (!IsDialogWindow(hDlg, &d)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  if (!lpRect) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  lpRect->left = Scale(lpRect->left, d.baseX, 4);
  lpRect->right = Scale(lpRect->right, d.baseX, 4);
  lpRect->top = Scale(lpRect->top, d.baseY, 8);
  lpRect->bottom = Scale(lpRect->bottom, d.baseY, 8);
  return TRUE;
}

WINUSERAPI LONG WINAPI GetDialogBaseUnits(void) { return MAKELONG(8, 16); }
