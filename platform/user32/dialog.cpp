// Dialogs: modeless dialogs made from the dialog templates of resource bundles.
//
// A dialog window has the dialog class "#32770"; its controls are child windows with the ids,
// classes, styles and texts of the template's rows. The caption and the controls' texts are
// string ids of the template's own bundle, read in the bundle's language. The dialog procedure
// sees every message first; what it leaves (answers FALSE to) gets the default handling.
//
// Caveats: no control class has behaviour yet (the classes are known by name only); dialog
// units are kept as they are, not mapped to pixels; DWLP_MSGRESULT is not kept, so a message
// the dialog procedure handles answers 0 (WM_SETTEXT: TRUE).
#include <cstring>
#include <string>
#include <vector>

#include "platform/internal/resources.h"
#include "platform/user32/window_table.h"
#include "zeptsim/resource_bundle.h"

namespace plat {

namespace {

bool NameIsSound(const uint16_t *units, bool mayBeEmpty) {
  size_t n = 0;
  while (n < ZRB_DIALOG_NAME_UNITS && units[n]) {
    if (units[n] < 0x20 || (units[n] >= 0x7F && units[n] < 0xA0)) return false;
    n++;
  }
  if (n == ZRB_DIALOG_NAME_UNITS) return false;  // no terminator
  for (size_t i = n; i < ZRB_DIALOG_NAME_UNITS; i++)
    if (units[i]) return false;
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

// The control classes the machine knows.
constexpr const char16_t *kControlClasses[] = {u"Button", u"ComboBox", u"Edit", u"ListBox", u"ScrollBar", u"Static"};

bool SameNoCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); i++) {
    char16_t x = a[i] >= u'a' && a[i] <= u'z' ? a[i] - 32 : a[i];
    char16_t y = b[i] >= u'a' && b[i] <= u'z' ? b[i] - 32 : b[i];
    if (x != y) return false;
  }
  return true;
}

// The known class of a template's name (in its registered spelling), or empty.
std::u16string KnownClass(const uint16_t *units) {
  std::u16string name;
  for (size_t i = 0; i < ZRB_DIALOG_NAME_UNITS && units[i]; i++) name += (char16_t)units[i];
  for (const char16_t *c : kControlClasses)
    if (SameNoCase(name, c)) return c;
  return {};
}

std::u16string StringOf(HINSTANCE module, WORD id) {
  if (!id) return {};
  LPCWSTR text = nullptr;
  int n = LoadStringW(module, id, (LPWSTR)&text, 0);
  return n > 0 && text ? std::u16string(text, (size_t)n) : std::u16string();
}

RECT Units(int16_t x, int16_t y, int16_t cx, int16_t cy) { return RECT{x, y, x + cx, y + cy}; }

LRESULT DialogWindowProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (DLGPROC proc = DialogProcOf(h)) {
    INT_PTR r = proc(h, msg, wParam, lParam);
    if (msg == WM_INITDIALOG) return r;
    if (r) return msg == WM_SETTEXT ? TRUE : 0;
  }
  return DefaultProc(h, msg, wParam, lParam);
}

// Builds the dialog of the template; a Windows error.
uint32_t Create(HINSTANCE module, LPCWSTR name, HWND owner, DLGPROC proc, LPARAM param, HWND &out) {
  out = nullptr;
  HRSRC found = FindResourceW(module, name, RT_DIALOG);
  if (!found) return GetLastError();
  const uint8_t *bytes = (const uint8_t *)LockResource(LoadResource(module, found));
  DWORD size = SizeofResource(module, found);
  if (!bytes || !DialogTemplateIsSound(bytes, size)) return ERROR_INVALID_DATA;
  ZRB_DIALOG head;
  memcpy(&head, bytes, sizeof head);
  std::vector<ZRB_DIALOG_ITEM> items(head.count);
  for (uint16_t i = 0; i < head.count; i++) {
    memcpy(&items[i], bytes + ZRB_DIALOG_HEADER_SIZE + (size_t)i * ZRB_DIALOG_ROW_SIZE, sizeof items[i]);
    if (KnownClass(items[i].className).empty()) return ERROR_CANNOT_FIND_WND_CLASS;
  }
  WindowInit dialog;
  dialog.className = kDialogClass;
  dialog.text = StringOf(module, head.captionId);
  dialog.style = head.style;
  dialog.exStyle = head.exStyle;
  dialog.parent = owner;
  dialog.units = Units(head.x, head.y, head.cx, head.cy);
  dialog.proc = DialogWindowProc;
  dialog.dialogProc = proc;
  HWND h = nullptr;
  if (uint32_t e = WindowAdd(dialog, h)) return e;
  HWND focus = nullptr;
  for (const ZRB_DIALOG_ITEM &item : items) {
    WindowInit control;
    control.className = KnownClass(item.className);
    control.text = StringOf(module, item.textId);
    control.style = item.style | WS_CHILD;
    control.exStyle = item.exStyle;
    control.parent = h;
    control.id = item.id == 0xFFFF ? -1 : item.id;
    control.units = Units(item.x, item.y, item.cx, item.cy);
    HWND c = nullptr;
    if (uint32_t e = WindowAdd(control, c)) {
      DestroyWindow(h);
      return e;
    }
    if (!focus && (item.style & WS_TABSTOP)) focus = c;
  }
  WindowSend(h, WM_INITDIALOG, (WPARAM)focus, param);
  if (!IsWindow(h)) return 0;  // the dialog procedure destroyed it: no dialog, no error
  if (head.style & WS_VISIBLE) WindowActivate(h);
  out = h;
  return 0;
}

}  // namespace

}  // namespace plat::user

WINUSERAPI HWND WINAPI CreateDialogParamW(HINSTANCE hInstance, LPCWSTR lpTemplateName, HWND hWndParent,
                                          DLGPROC lpDialogFunc, LPARAM dwInitParam) {
  HWND h = nullptr;
  if (uint32_t e = plat::user::Create(hInstance, lpTemplateName, hWndParent, lpDialogFunc, dwInitParam, h))
    SetLastError(e);
  return h;
}
