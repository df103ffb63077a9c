// The font substitution page: the device page 1009, where the table is edited, and the nested
// page 4004 of the document sheet, where it is only shown.
//
// A row of list 2385 is the TrueType face padded with blanks to 31 characters, " > " and the
// device font that replaces the face. The rows are the page's copy of the working table: every
// device-font choice commits them all at once, keeping only the faces whose device font is not
// the first one. A row too short to hold a device part (not one this page wrote) counts as the
// first device font and is never read past its end.
#include "ui64/pages/control_services.h"
#include "ui64/pages/font_subst_page.h"

#include <prsht.h>

#include "core/catalogue/item_lookup.h"
#include "core/system/memory.h"
#include "storage/font_substitution.h"
#include "ui64/pages/control_dispatch.h"
#include "ui64/pages/font_combos.h"
#include "ui64/pages/page_refresh.h"

namespace {

constexpr WORD kPageDeviceFonts = 1009, kPageDocumentFonts = 4004;
constexpr WORD kCtlRows = 2385, kCtlDeviceFonts = 2384, kCtlDefault = 2386;
constexpr WORD kCtlDeviceFace = 2383, kCtlDocumentFace = 2291;  // the selected family's static

constexpr DWORD kFaceChars = LF_FACESIZE - 1;  // a face or device font name: 31 characters
constexpr DWORD kTrueTypeColumns = 32;         // the row cut here is the TrueType part
constexpr DWORD kDeviceColumn = 34;            // the device part starts here
constexpr DWORD kDeviceDrawChars = 32;
constexpr DWORD kRowChars = WORK_TEXT_CHARS;

// Text of list entry `index` into `text` (kRowChars); its length, or -1 when the entry is
// missing or longer than a row.
LONG ListText(HWND list, LRESULT index, LPWSTR text) {
  text[0] = 0;
  const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, (WPARAM)index, 0);
  if (length < 0 || length >= (LRESULT)kRowChars) return -1;
  if (SendMessageW(list, LB_GETTEXT, (WPARAM)index, (LPARAM)text) < 0) return -1;
  text[length] = 0;
  return (LONG)length;
}

// The TrueType part of a row: cut at column 32, trailing blanks removed, at most a face name.
// Only the face's own characters are written, so a zero-filled entry stays zero past them.
void TrueTypePart(LPCWSTR row, LPWSTR face) {
  DWORD n = 0;
  while (n < kTrueTypeColumns && row[n]) n++;
  while (n && row[n - 1] == W(' ')) n--;
  if (n > kFaceChars) n = kFaceChars;
  for (DWORD i = 0; i < n; i++) face[i] = row[i];
  face[n] = 0;
}

// The device part of a row of `length` characters, or null when the row has none.
LPCWSTR DevicePart(LPCWSTR row, LONG length) { return length >= (LONG)kDeviceColumn ? row + kDeviceColumn : nullptr; }

bool SameText(LPCWSTR a, LPCWSTR b) {
  for (;; a++, b++) {
    if (*a != *b) return false;
    if (!*a) return true;
  }
}

// Copies at most `limit` characters and the terminator.
void CopyCut(LPWSTR to, LPCWSTR from, DWORD limit) {
  DWORD n = 0;
  for (; n < limit && from[n]; n++) to[n] = from[n];
  to[n] = 0;
}

// The first entry of `list` whose text equals `text` exactly, or -1.
LRESULT FindEntry(HWND list, LPCWSTR text) {
  const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
  WCHAR entry[kRowChars];
  for (LRESULT i = 0; i < count; i++)
    if (ListText(list, i, entry) >= 0 && SameText(entry, text)) return i;
  return -1;
}

HWND Item(const PageRecord *page, WORD id) { return page->window ? GetDlgItem(page->window, id) : nullptr; }

// The selected family in the static that the page has.
void ShowFace(PageRecord *page, LPCWSTR row) {
  WCHAR face[LF_FACESIZE];
  TrueTypePart(row, face);
  HWND label = Item(page, kCtlDeviceFace);
  if (!label) label = Item(page, kCtlDocumentFace);
  if (label) SetWindowTextW(label, face);
}

void SheetChanged(const PageRecord *page) {
  if (page->window) SendMessageW(GetParent(page->window), PSM_CHANGED, (WPARAM)page->window, 0);
}

// List 2385 rebuilt from the screen's families and the working table; row 0 selected.
void InitRows(DriverContext *context, PageRecord *page, HWND rows) {
  if (!rows || !context->workArea) return;
  SendMessageW(rows, WM_SETREDRAW, FALSE, 0);
  SendMessageW(rows, LB_RESETCONTENT, 0, 0);
  FontEnumRecord record = {context, rows, context->workArea->text, LB_ADDSTRING, TRUE};
  if (HDC screen = GetDC(nullptr)) {
    EnumFontFamiliesW(screen, nullptr, (FONTENUMPROCW)FontSubEnumProc, (LPARAM)&record);
    ReleaseDC(nullptr, screen);
  }
  SendMessageW(rows, WM_SETREDRAW, TRUE, 0);
  SendMessageW(rows, LB_SETCURSEL, 0, 0);
  WCHAR row[kRowChars];
  ListText(rows, 0, row);
  ShowFace(page, row);
  if (HWND devices = Item(page, kCtlDeviceFonts)) {
    SendMessageW(devices, LB_SETTOPINDEX, 0, 0);
    SendMessageW(devices, LB_SETCURSEL, (WPARAM)-1, 0);
  }
  InvalidateRect(rows, nullptr, TRUE);
}

// List 2384: every device and option font but the vertical ones.
void InitDeviceFonts(DriverContext *context, HWND devices) {
  if (!devices) return;
  SendMessageW(devices, WM_SETREDRAW, FALSE, 0);
  SendMessageW(devices, LB_RESETCONTENT, 0, 0);
  const INT count = FontGetDeviceFontCount(context);
  WCHAR name[LF_FACESIZE];
  for (INT i = 0; i < count; i++) {
    CopyCut(name, FontGetDeviceFontName(context, i), kFaceChars);
    if (name[0] && name[0] != W('@')) SendMessageW(devices, LB_ADDSTRING, 0, (LPARAM)name);
  }
  SendMessageW(devices, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(devices, nullptr, TRUE);
}

// A family chosen in list 2385: its face in the static, its device font in list 2384.
void OnRowSelected(PageRecord *page, HWND rows) {
  const LRESULT selected = SendMessageW(rows, LB_GETCURSEL, 0, 0);
  WCHAR row[kRowChars];
  const LONG length = selected < 0 ? -1 : ListText(rows, selected, row);
  if (length < 0) return;
  ShowFace(page, row);
  HWND devices = Item(page, kCtlDeviceFonts);
  LPCWSTR device = DevicePart(row, length);
  if (!devices || !device) return;
  const LRESULT entry = FindEntry(devices, device);
  SendMessageW(devices, LB_SETCURSEL, (WPARAM)entry, 0);
  // A read-only list cannot be scrolled by the user: the device font is brought to its top.
  if (!IsWindowEnabled(devices) && entry >= 0) SendMessageW(devices, LB_SETTOPINDEX, (WPARAM)entry, 0);
}

// A device font chosen in list 2384 for the selected family: the row, then the working table.
void OnDeviceChosen(DriverContext *context, PageRecord *page, HWND devices) {
  HWND rows = Item(page, kCtlRows);
  if (!rows) return;
  const LRESULT selected = SendMessageW(rows, LB_GETCURSEL, 0, 0);
  const LRESULT chosen = SendMessageW(devices, LB_GETCURSEL, 0, 0);
  if (selected < 0 || chosen < 0) return;
  WCHAR row[kRowChars], device[kRowChars];
  const LONG length = ListText(rows, selected, row);
  if (!DevicePart(row, length) || ListText(devices, chosen, device) < 0) return;
  CopyCut(row + kDeviceColumn, device, kFaceChars);
  SendMessageW(rows, LB_INSERTSTRING, (WPARAM)selected, (LPARAM)row);
  SendMessageW(rows, LB_DELETESTRING, (WPARAM)(selected + 1), 0);
  SendMessageW(rows, LB_SETCURSEL, (WPARAM)selected, 0);
  FontSubCommitList(context, rows);
  SheetChanged(page);
}

// The default button: the printer's default table, the rows rebuilt from it.
void OnDefault(DriverContext *context, PageRecord *page) {
  FontSetSubstTable(context, 0, nullptr);
  CtlAttach(context, page, CtlFindById(context, page, kCtlRows));
  SheetChanged(page);
  PageRefresh(context, page, 1);
}

// Text at the left of `rect`, vertically centred, clipped and opaque in `clip`.
void DrawCentred(HDC dc, LONG left, const RECT &rect, const RECT &clip, LPCWSTR text, DWORD length) {
  SIZE size = {};
  GetTextExtentPoint32W(dc, text, (int)length, &size);
  const LONG top = rect.top + ((rect.bottom - rect.top) - size.cy) / 2;
  ExtTextOutW(dc, left, top, ETO_CLIPPED | ETO_OPAQUE, &clip, text, (UINT)length, nullptr);
}

void DrawLine(HDC dc, LONG x0, LONG y0, LONG x1, LONG y1) {
  MoveToEx(dc, x0, y0, nullptr);
  LineTo(dc, x1, y1);
}

// One entry of either list: device fonts plain, substitution rows in two columns.
void DrawEntry(ControlRecord *control, const DRAWITEMSTRUCT *item) {
  HDC dc = item->hDC;
  const RECT &rect = item->rcItem;
  if ((item->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) && item->itemID != (UINT)-1) {
    const bool disabled = item->hwndItem ? !IsWindowEnabled(item->hwndItem) : (item->itemState & ODS_DISABLED) != 0;
    const bool selected = (item->itemState & ODS_SELECTED) != 0;
    const ListRowColours colours = UiListRowColours(disabled, selected);
    const COLORREF background = colours.background;
    if (HBRUSH brush = CreateSolidBrush(background)) {
      FillRect(dc, &rect, brush);
      DeleteObject(brush);
    }
    SetTextColor(dc, colours.text);
    const COLORREF previous = SetBkColor(dc, background);
    WCHAR row[kRowChars];
    const LONG length = ListText(item->hwndItem, (LRESULT)item->itemID, row);
    if (length >= 0 && control->controlId == kCtlDeviceFonts) {
      DrawCentred(dc, rect.left, rect, rect, row, (DWORD)length < kDeviceDrawChars ? (DWORD)length : kDeviceDrawChars);
    } else if (length >= 0) {
      const DWORD face = (DWORD)length < kTrueTypeColumns ? (DWORD)length : kTrueTypeColumns;
      DrawCentred(dc, rect.left, rect, rect, row, face);
      const LONG middle = (rect.left + rect.right) / 2;
      DrawLine(dc, middle - 1, rect.top, middle - 1, rect.bottom);
      if (LPCWSTR device = DevicePart(row, length)) {
        const RECT right = {middle, rect.top, rect.right, rect.bottom};
        DrawCentred(dc, middle, rect, right, device, (DWORD)(length - (LONG)kDeviceColumn));
      }
      DrawLine(dc, rect.left, rect.bottom - 1, rect.right, rect.bottom - 1);
    }
    SetTextColor(dc, GetSysColor(COLOR_MENUTEXT));
    SetBkColor(dc, previous);
  }
  if ((item->itemAction & ODA_FOCUS) || (item->itemState & ODS_FOCUS)) DrawFocusRect(dc, &rect);
}

}  // namespace

INT FontSubOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam,
                     LPARAM lParam, void *) {
  if (!page || (page->pageId != kPageDeviceFonts && page->pageId != kPageDocumentFonts)) return 0;
  return FontSubPageOnMessage(context, page, control, message, wParam, lParam);
}

BOOL FontSubTakesPage(WORD pageId, UINT) { return pageId == kPageDeviceFonts || pageId == kPageDocumentFonts; }

INT FontSubPageOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                         WPARAM wParam, LPARAM lParam) {
  if (!context || !page || !control) return 0;
  if (message == WM_COMMAND && LOWORD(wParam) != control->controlId) return 0;
  const WORD id = control->controlId;
  if (id == kCtlDefault) {
    if (message != WM_COMMAND) return 0;
    OnDefault(context, page);
    return 1;
  }
  if (id != kCtlRows && id != kCtlDeviceFonts) return 0;
  HWND list = control->window ? control->window : Item(page, id);
  switch (message) {
    case WM_INITDIALOG:
      if (id == kCtlRows)
        InitRows(context, page, list);
      else
        InitDeviceFonts(context, list);
      return 1;
    case WM_COMMAND:
      if (HIWORD(wParam) != LBN_SELCHANGE || !list) return 0;
      if (id == kCtlRows)
        OnRowSelected(page, list);
      else
        OnDeviceChosen(context, page, list);
      return 1;
    case WM_DRAWITEM:
      if (lParam && ((const DRAWITEMSTRUCT *)lParam)->hDC) DrawEntry(control, (const DRAWITEMSTRUCT *)lParam);
      return 1;
    default:
      return 0;
  }
}

void FontSubCommitList(DriverContext *context, HWND list) {
  if (!context || !list) return;
  const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
  if (count < 0) return;
  WCHAR first[LF_FACESIZE];
  CopyCut(first, FontGetDeviceFontName(context, 0), kFaceChars);
  WCHAR row[kRowChars];
  // The rows whose device font is not the first one become the table's entries.
  auto differs = [&](LRESULT i, LPCWSTR *device) {
    const LONG length = ListText(list, i, row);
    *device = length < 0 ? nullptr : DevicePart(row, length);
    return *device && !SameText(*device, first);
  };
  LONG k = 0;
  LPCWSTR device = nullptr;
  for (LRESULT i = 0; i < count; i++) k += differs(i, &device) ? 1 : 0;
  // One zeroed entry more than needed: with k = 0 the table is an empty one, not a missing one.
  FontSubstEntry *table = (FontSubstEntry *)MemAllocZeroed((SIZE_T)(k + 1) * sizeof(FontSubstEntry));
  if (!table) {
    FontSetSubstTable(context, 0, nullptr);
    return;
  }
  LONG n = 0;
  for (LRESULT i = 0; i < count && n < k; i++) {
    if (!differs(i, &device)) continue;
    TrueTypePart(row, table[n].face);
    CopyCut(table[n].deviceFont, device, kFaceChars);
    n++;
  }
  FontSetSubstTable(context, n, table);
}
