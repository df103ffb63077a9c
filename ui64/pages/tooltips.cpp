// The pages' own tooltips: a light-yellow popup prepared hidden for the control under the mouse,
// revealed by the page's one-second timer and replaced as soon as the mouse moves to another
// control, list entry, icon cell or tray area.
#include "ui64/pages/tooltips.h"

#include "core/context/driver_names.h"
#include "core/items/control_rules.h"
#include "core/items/devmode_history.h"
#include "ui64/pages/control_services.h"
#include "ui64/pages/preset_list.h"
#include "ui64/ui/resources.h"

namespace {

constexpr WORD kCtlPrinterPicture = 2067;     // ZVX_IDC_BASIC_BMP_PRINTER
constexpr WORD kCtlExtensionsPicture = 3203;  // ZVX_IDC_BASIC_BMP_EXTENSIONS
constexpr SHORT kKindCombo = 43;
constexpr SHORT kKindComboOwner = 48;
constexpr SHORT kKindIconList = 50;
// The popup's margins around the text, and the room kept to the work area's edges.
constexpr LONG kPadWidth = 8, kPadHeight = 6;
constexpr LONG kEdgeX = 16, kEdgeY = 12;
constexpr COLORREF kTooltipColour = RGB(255, 255, 216);

PageEngineState &Engine(DriverContext *context) { return context->workArea->pages; }

bool IsCombo(const ControlRecord *control) { return control->kind == kKindCombo || control->kind == kKindComboOwner; }

// The text's extent, one line per `separator`; a line feed right after a carriage-return
// separator belongs to it.
SIZE MeasureLines(HDC dc, LPCWSTR text, WCHAR separator) {
  SIZE total = {0, 0};
  SIZE average = {};
  UiMeasureText(dc, nullptr, &average);
  LPCWSTR line = text;
  for (;;) {
    LPCWSTR end = line;
    while (*end && *end != separator) end++;
    SIZE extent = {0, average.cy};
    if (end > line) GetTextExtentPoint32W(dc, line, (int)(end - line), &extent);
    if (extent.cx > total.cx) total.cx = extent.cx;
    // A tooltip string's lines share one height; a comment's lines each count their own.
    total.cy += separator == W('\n') ? average.cy : extent.cy;
    if (!*end) break;
    line = end + 1;
    if (separator == W('\r') && *line == W('\n')) line++;
  }
  return total;
}

// Every backslash followed by "n" becomes a carriage return and a line feed (same length).
void ExpandLineBreaks(LPWSTR text) {
  for (DWORD i = 0; text[i]; i++) {
    if (text[i] != W('\\') || text[i + 1] != W('n')) continue;
    text[i] = W('\r');
    text[i + 1] = W('\n');
  }
}

// The icon list's tooltip: the comment of the preset under (x, y), whose anchor moves to the
// centre of its cell; FALSE when the point is on no entry. `x`, `y` are page coordinates.
bool IconListText(DriverContext *context, ControlRecord *control, HWND pageWindow, LONG *x, LONG *y, LPWSTR text) {
  text[0] = 0;
  RECT r = {};
  GetWindowRect(control->window, &r);
  MapWindowPoints(nullptr, pageWindow, (POINT *)&r, 2);
  const IconSizeRow *cell = CtlGetIconSize(control->controlId);
  if (!cell || cell->width == 0) return false;
  const LONG dx = *x - r.left;
  if (dx < 0 || *y >= r.top + cell->height) return false;
  const LONG column = dx / cell->width;
  const LONG index = column + (LONG)SendMessageW(control->window, LB_GETTOPINDEX, 0, 0);
  if (index < 0 || index >= (LONG)SendMessageW(control->window, LB_GETCOUNT, 0, 0)) return false;
  *x = r.left + column * cell->width + cell->width / 2;
  *y = r.top + cell->height / 2;
  DevmodeHistoryPush(context);
  PresetReadListEntryText(context, control->window, index, PRESET_ENTRY_COMMENT, text);
  DevmodeHistoryPop(context, TRUE);
  ExpandLineBreaks(text);
  return true;
}

// A combo box entry's text: its value's text string, else the entry's own text.
void ComboEntryText(DriverContext *context, ControlRecord *control, LONG index, LPWSTR text) {
  text[0] = 0;
  const LRESULT data = SendMessageW(control->window, CB_GETITEMDATA, index, 0);
  const WORD textId = data != CB_ERR ? CtlGetValueTextId(control, (WORD)data) : (WORD)0;
  if (textId) {
    ResLoadString(context, textId, text, WORK_TEXT_CHARS, TRUE);
    return;
  }
  const LRESULT length = SendMessageW(control->window, CB_GETLBTEXTLEN, index, 0);
  if (length > 0 && length < (LRESULT)WORK_TEXT_CHARS) SendMessageW(control->window, CB_GETLBTEXT, index, (LPARAM)text);
}

// The work area for popups: the screen without the taskbar's side.
RECT WorkLimits() {
  RECT limits = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  const LONG middleX = limits.right / 2, middleY = limits.bottom / 2;
  HWND taskbar = FindWindowW(W("Shell_TrayWnd"), nullptr);
  RECT bar = {};
  if (!taskbar || !GetWindowRect(taskbar, &bar)) return limits;
  if (bar.left > middleX) limits.right = bar.left;
  if (bar.right < middleX) limits.left = bar.right;
  if (bar.bottom < middleY) limits.top = bar.bottom;
  if (bar.top > middleY) limits.bottom = bar.top;
  return limits;
}

// Removes the popup and its timer; a popup that was shown leaves its area to be repainted.
void DestroyPopup(PageEngineState &engine, HWND pageWindow) {
  const bool pending = engine.tooltipTimer != 0;
  // The timer runs on the page of the control the tooltip belongs to.
  HWND page = engine.tooltipControlWindow ? GetParent(engine.tooltipControlWindow) : nullptr;
  if (!page) page = pageWindow;
  if (pending) {
    KillTimer(page, engine.tooltipTimer);
    engine.tooltipTimer = 0;
  }
  if (engine.tooltipWindow) {
    DestroyWindow(engine.tooltipWindow);
    engine.tooltipWindow = nullptr;
    if (!pending && page) PostMessageW(page, WM_PAINT, 0, 0);
  }
  engine.tooltipControlId = 0;
  engine.tooltipKey = 0;
  engine.tooltipControl = nullptr;
  engine.tooltipControlWindow = nullptr;
}

}  // namespace

void UiUpdateTooltip(DriverContext *context, ControlRecord *control, HWND pageWindow, LONG x, LONG y,
                     LONG listIndex) {
  if (!context || !context->workArea) return;
  PageEngineState &engine = Engine(context);
  LONG key = x;
  if (control && (control->controlId == kCtlPrinterPicture || control->controlId == kCtlExtensionsPicture)) key = y;
  const bool pending = engine.tooltipTimer != 0;
  if (control && IsCombo(control)) {
    if (listIndex >= 0) {
      key = listIndex;
    } else {
      listIndex = control->window ? (LONG)SendMessageW(control->window, CB_GETCURSEL, 0, 0) : -1;
      if (listIndex < 0) listIndex = -1;
    }
  }
  if (control && engine.tooltipWindow && control->controlId == engine.tooltipControlId && key == engine.tooltipKey)
    return;
  // A removal during the pending second is left to the timer's check of the cursor.
  if (!control && engine.tooltipWindow && pending) return;
  DestroyPopup(engine, pageWindow);
  if (!control || !control->window || !pageWindow) return;
  const bool combo = IsCombo(control);
  const bool iconList = control->kind == kKindIconList;
  if (!control->tooltipStringId && !(combo && listIndex >= 0) && !iconList) return;

  HDC dc = CreateCompatibleDC(nullptr);
  if (!dc) return;
  HFONT font = (HFONT)SendMessageW(pageWindow, WM_GETFONT, 0, 0);
  HGDIOBJ previousFont = font ? SelectObject(dc, font) : nullptr;
  LPWSTR text = context->workArea->text;
  SIZE size = {};
  bool show = true;
  if (control->tooltipStringId) {
    ResLoadString(context, control->tooltipStringId, text, WORK_TEXT_CHARS, TRUE);
    size = MeasureLines(dc, text, W('\n'));
  } else if (combo) {
    ComboEntryText(context, control, listIndex, text);
    UiMeasureText(dc, text, &size);
  } else {
    show = IconListText(context, control, pageWindow, &x, &y, text);
    size = MeasureLines(dc, text, W('\r'));
    if (size.cx == 0) show = false;
  }
  if (previousFont) SelectObject(dc, previousFont);
  DeleteDC(dc);
  if (!show) return;

  const RECT limits = WorkLimits();
  POINT pos = {x, y};
  ClientToScreen(pageWindow, &pos);
  if (pos.x + size.cx + kEdgeX > limits.right) {
    pos.x = limits.right - size.cx - kEdgeX;
    if (pos.x < limits.left + kEdgeX) pos.x = limits.left + kEdgeX;
  }
  if (pos.y + size.cy + kEdgeY > limits.bottom) {
    pos.y = limits.bottom - size.cy - kEdgeY;
    if (pos.y < limits.top + kEdgeY) pos.y = limits.top + kEdgeY;
  }
  HWND popup = CreateWindowExW(0, W("STATIC"), text, WS_POPUP | WS_BORDER, pos.x, pos.y, size.cx + kPadWidth,
                               size.cy + kPadHeight, pageWindow, nullptr, ResLoadLanguageDll(context), nullptr);
  if (!popup) return;
  SendMessageW(popup, WM_SETFONT, (WPARAM)font, FALSE);
  engine.tooltipWindow = popup;
  engine.tooltipControlId = control->controlId;
  engine.tooltipKey = key;
  engine.tooltipControl = control;
  engine.tooltipControlWindow = control->window;
  engine.tooltipTimer = SetTimer(pageWindow, TOOLTIP_TIMER_ID, TOOLTIP_DELAY_MS, nullptr);
}

void UiHideTooltip(DriverContext *context, ControlRecord *control, HWND pageWindow, LONG x, LONG y) {
  UiUpdateTooltip(context, control, pageWindow, x, y, -1);
}

void UiPaintTooltip(DriverContext *context) {
  if (!context || !context->workArea) return;
  HWND popup = Engine(context).tooltipWindow;
  if (!popup) return;
  HDC dc = GetDC(popup);
  if (!dc) return;
  LPWSTR text = context->workArea->text;
  GetWindowTextW(popup, text, WORK_TEXT_CHARS);
  HFONT copy = nullptr;
  HGDIOBJ previousFont = nullptr;
  LOGFONTW face = {};
  HFONT font = (HFONT)SendMessageW(popup, WM_GETFONT, 0, 0);
  if (font && GetObjectW(font, sizeof face, &face)) {
    face.lfHeight = UiAdjustFontHeight(dc, face.lfHeight);
    copy = CreateFontIndirectW(&face);
    if (copy) previousFont = SelectObject(dc, copy);
  }
  RECT client = {};
  GetClientRect(popup, &client);
  if (HBRUSH brush = CreateSolidBrush(kTooltipColour)) {
    FillRect(dc, &client, brush);
    DeleteObject(brush);
  }
  const COLORREF previousColour = SetTextColor(dc, RGB(0, 0, 0));
  const int previousMode = SetBkMode(dc, TRANSPARENT);
  RECT inner = {client.left + 2, client.top + 2, client.right - 2, client.bottom - 2};
  DrawTextW(dc, text, -1, &inner, DT_NOPREFIX | DT_NOCLIP | DT_EXPANDTABS);
  SetBkMode(dc, previousMode);
  SetTextColor(dc, previousColour);
  if (previousFont) SelectObject(dc, previousFont);
  if (copy) DeleteObject(copy);
  ReleaseDC(popup, dc);
  ValidateRect(popup, nullptr);
}

LONG UiAdjustFontHeight(HDC, LONG height) { return height; }
