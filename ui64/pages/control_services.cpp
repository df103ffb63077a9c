// Services of the control kinds: context help, the printer-picture hit test, text measuring,
// control DCs, the owner-drawn push-button face, icon cells, extra records and combo selection.
#include "ui64/pages/control_services.h"

#include "core/catalogue/item_lookup.h"
#include "core/context/driver_paths.h"
#include "core/items/item_values.h"
#include "core/items/services.h"
#include "core/system/memory.h"
#include <wchar16.h>
#include "ui64/pages/control_dispatch.h"

namespace {

constexpr SHORT KIND_GROUP_BOX = 4;
constexpr INT CAPTION_CHARS = 256;
constexpr WORD CAPTION_NONE = 0xffff;  // a button without caption
constexpr WPARAM COMBO_SELECTION_CHANGED = (WPARAM)CBN_SELCHANGE << 16;  // control id 0

bool IsHidden(const ControlRecord *control) { return (control->state & 0x3) != 0; }

ULONGLONG UiValueOf(DriverContext *context, WORD item) { return ItemGetUiValueById(context, item, nullptr); }

// Whether the area's conditions let it count now.
bool AreaApplies(DriverContext *context, const PictureArea *area) {
  if (area->conditionItemA && UiValueOf(context, area->conditionItemA) != 1) return false;
  if (area->conditionItemB && UiValueOf(context, area->conditionItemB) != (ULONGLONG)(LONGLONG)area->conditionValueB)
    return false;
  return true;
}

// The area's rectangle moved by the shifts whose items are on.
RECT ShiftedRect(DriverContext *context, const PictureArea *area) {
  RECT r = area->rect;
  for (const PictureAreaShift *shift = area->shifts; shift && shift->item; shift++) {
    if (UiValueOf(context, shift->item) != 1) continue;
    r.left += shift->dx;
    r.right += shift->dx;
    r.top += shift->dy;
    r.bottom += shift->dy;
  }
  return r;
}

// Areas measured leftwards from the picture's right edge (negative x) hold their right value.
bool AreaHolds(const RECT &r, POINT p) {
  if (p.y < r.top || p.y >= r.bottom) return false;
  return p.x < 0 ? (r.right <= p.x && p.x < r.left) : (r.left <= p.x && p.x < r.right);
}

void Shrink(RECT *r, LONG by) {
  r->left += by;
  r->top += by;
  r->right -= by;
  r->bottom -= by;
}

void Line(HDC dc, COLORREF colour, const POINT *points, int count) {
  HPEN pen = CreatePen(PS_SOLID, 1, colour);
  HGDIOBJ old = SelectObject(dc, pen);
  MoveToEx(dc, points[0].x, points[0].y, nullptr);
  for (int i = 1; i < count; i++) LineTo(dc, points[i].x, points[i].y);
  SelectObject(dc, old);
  DeleteObject(pen);
}

// One line of the 3D frame: left and top edges in `lightColour`, bottom and right in `darkColour`.
void FrameLine(HDC dc, const RECT &r, COLORREF lightColour, COLORREF darkColour) {
  const POINT light[] = {{r.left, r.bottom - 2}, {r.left, r.top}, {r.right - 1, r.top}};
  const POINT dark[] = {{r.left, r.bottom - 1}, {r.right - 1, r.bottom - 1}, {r.right - 1, r.top - 1}};
  Line(dc, lightColour, light, 3);
  Line(dc, darkColour, dark, 3);
}

// The filled triangle that stands for a caption of "<" or ">".
void DrawArrow(HDC dc, RECT text, bool left, bool focused, COLORREF penColour) {
  text.right -= 1;
  if (focused) text.left -= 1;
  LONG w = text.right - text.left;
  LONG top = (text.top + text.bottom) / 2 - w / 2;
  LONG bottom = top + w;
  LONG middle = (top + bottom) / 2;
  POINT points[3];
  if (left) {
    points[0] = {text.left, middle};
    points[1] = {text.right, top};
    points[2] = {text.right, bottom};
  } else {
    points[0] = {text.left, top};
    points[1] = {text.left, bottom};
    points[2] = {text.right, middle};
  }
  HBRUSH brush = CreateSolidBrush(GetSysColor(COLOR_MENUTEXT));
  HPEN pen = CreatePen(PS_SOLID, 1, penColour);
  HGDIOBJ oldBrush = SelectObject(dc, brush);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  Polygon(dc, points, 3);
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(pen);
  DeleteObject(brush);
}

// The caption of the button: the selected caption id's string, "..." for none selected.
void LoadCaption(DriverContext *context, LPWSTR caption) {
  WORD id = context && context->workArea ? context->workArea->buttonCaptionId : 0;
  if (id == 0)
    WcsCpyN(caption, CAPTION_CHARS, W("..."));
  else if (id != CAPTION_NONE)
    ResLoadString(context, id, caption, CAPTION_CHARS, TRUE);
}

// Draws the caption centred in `rect`; returns its width.
INT DrawCaption(DriverContext *context, HWND window, HDC dc, const RECT &rect, bool focused, COLORREF textColour) {
  LPWSTR caption = (LPWSTR)MemAllocZeroed(sizeof(WCHAR) * CAPTION_CHARS);
  if (!caption) return 0;
  LoadCaption(context, caption);
  HFONT font = (HFONT)SendMessageW(window, WM_GETFONT, 0, 0);
  HGDIOBJ oldFont = font ? SelectObject(dc, font) : nullptr;
  SIZE size = {};
  UiMeasureText(dc, caption, &size);
  INT oldMode = SetBkMode(dc, TRANSPARENT);
  RECT text = rect;
  LONG margin = ((rect.bottom - rect.top) - size.cy) / 2;
  text.top += margin;
  text.bottom -= margin;
  const bool leftArrow = WcsCmp(caption, W("<")) == 0;
  if (leftArrow || WcsCmp(caption, W(">")) == 0) {
    DrawArrow(dc, text, leftArrow, focused, textColour);
  } else if (IsWindowEnabled(window)) {
    DrawTextW(dc, caption, -1, &text, DT_CENTER | DT_WORDBREAK | DT_EXPANDTABS);
  } else {
    RECT shadow = {text.left + 1, text.top + 1, text.right + 1, text.bottom + 1};
    SetTextColor(dc, RGB(255, 255, 255));
    DrawTextW(dc, caption, -1, &shadow, DT_CENTER | DT_WORDBREAK | DT_EXPANDTABS);
    SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    DrawTextW(dc, caption, -1, &text, DT_CENTER | DT_WORDBREAK | DT_EXPANDTABS);
    SetTextColor(dc, textColour);
  }
  SetBkMode(dc, oldMode);
  if (oldFont) SelectObject(dc, oldFont);
  MemFree(caption);
  return size.cx;
}

}  // namespace

void CtlShowContextHelp(HWND pageWindow, HWND controlWindow, UINT message) {
  DriverContext *context = pageWindow ? (DriverContext *)GetWindowLongPtrW(pageWindow, DWLP_USER) : nullptr;
  if (!context) return;
  PageRecord *page = PageFindByWindow(context, pageWindow);
  ControlRecord *control = page && controlWindow ? CtlFindByWindow(context, page, controlWindow) : nullptr;
  if (!control || IsHidden(control)) return;
  DWORD ids[4] = {control->controlId, control->helpId, 0, 0};
  UINT command = HELP_WM_HELP;
  HWND helpWindow = controlWindow;
  if (message != WM_HELP) {
    command = HELP_CONTEXTMENU;
    if (control->kind == KIND_GROUP_BOX) helpWindow = pageWindow;
  }
  WinHelpW(helpWindow, PathGetHelpFile(context), command, (ULONG_PTR)ids);
}

const PictureArea *UiPictureHitTest(DriverContext *context, RECT *out, POINT point, const PictureArea *table) {
  for (const PictureArea *area = table; area && area->valueId; area++) {
    if (!AreaApplies(context, area)) continue;
    RECT r = ShiftedRect(context, area);
    if (out) *out = r;
    if (AreaHolds(r, point)) return area;
  }
  return nullptr;
}

INT CtlGetNotifyCode(WPARAM wParam) { return (INT)((wParam >> 16) & 0xFFFF); }

INT CtlIsOwnWindow(void *, HWND window, HWND controlWindow) { return window == controlWindow; }

ListRowColours UiListRowColours(BOOL grey, BOOL selected) {
  return {GetSysColor(grey ? COLOR_BTNFACE : selected ? COLOR_HIGHLIGHT : COLOR_WINDOW),
          GetSysColor(grey ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT)};
}

void UiMeasureText(HDC dc, LPCWSTR text, SIZE *out) {
  if (!out) return;
  *out = {};
  if (text) {
    GetTextExtentPoint32W(dc, text, (INT)WcsLen(text), out);
    return;
  }
  TEXTMETRICW metrics = {};
  if (!GetTextMetricsW(dc, &metrics)) return;
  out->cx = metrics.tmAveCharWidth;
  out->cy = metrics.tmHeight;
}

HDC UiGetControlDC(DriverContext *context, HWND window) {
  if (context && context->workArea && context->workArea->pages.paintDC) return context->workArea->pages.paintDC;
  HDC dc = GetDC(window);
  RECT client = {};
  if (dc && GetClientRect(window, &client)) IntersectClipRect(dc, client.left, client.top, client.right, client.bottom);
  return dc;
}

void UiReleaseControlDC(DriverContext *context, HWND window, HDC dc) {
  if (context && context->workArea && context->workArea->pages.paintDC) return;
  ReleaseDC(window, dc);
}

// `style` is always 2 (the 3D frame), the only face the kinds draw.
INT UiDrawButtonFace(DriverContext *context, PageRecord *, ControlRecord *, HWND window, HDC dc, RECT *rect, INT,
                     BOOL pressed, BOOL focused) {
  if (!dc || !rect) return 0;
  RECT r = *rect;
  const COLORREF textColour = GetTextColor(dc);
  HBRUSH face = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
  HGDIOBJ oldBrush = SelectObject(dc, face);
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
  SelectObject(dc, oldBrush);
  DeleteObject(face);
  if (focused) Shrink(&r, 1);
  if (pressed) {
    FrameLine(dc, r, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNFACE));
    Shrink(&r, 1);
    FrameLine(dc, r, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
  } else {
    FrameLine(dc, r, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_3DDKSHADOW));
    Shrink(&r, 1);
    FrameLine(dc, r, GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNSHADOW));
  }
  INT width = window ? DrawCaption(context, window, dc, r, focused, textColour) : 0;
  if (focused) {
    Shrink(&r, 2);
    DrawFocusRect(dc, &r);
  }
  return width;
}

void UiFillSolidRect(HDC dc, const RECT *rect, COLORREF colour) {
  if (!dc || !rect) return;
  HBRUSH brush = CreateSolidBrush(colour);
  HPEN pen = CreatePen(PS_SOLID, 1, colour);
  HGDIOBJ oldBrush = SelectObject(dc, brush);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  Rectangle(dc, rect->left, rect->top, rect->right, rect->bottom);
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(pen);
  DeleteObject(brush);
}

const IconSizeRow *CtlGetIconSize(WORD controlId) {
  if (!controlId) return nullptr;
  for (const IconSizeRow *row = CtlGetIconSizeTable(); row->controlId; row++)
    if (row->controlId == controlId) return row;
  return nullptr;
}

const void *CtlGetExtra(const ControlRecord *control, WORD kind) {
  if (!control || !control->extra) return nullptr;
  return *(const WORD *)control->extra == kind ? control->extra : nullptr;
}

void CtlSelectComboByData(DriverContext *context, PageRecord *page, WORD controlId, DWORD value) {
  ControlRecord *control = CtlFindById(context, page, controlId);
  if (!control || !control->window) return;
  LRESULT count = SendMessageW(control->window, CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; i++) {
    if ((ULONG_PTR)SendMessageW(control->window, CB_GETITEMDATA, (WPARAM)i, 0) != value) continue;
    SendMessageW(control->window, CB_SETCURSEL, (WPARAM)i, 0);
    CtlDispatchCommand(context, page, control, COMBO_SELECTION_CHANGED, 0);
    return;
  }
}
