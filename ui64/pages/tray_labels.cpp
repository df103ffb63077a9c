// The tray status labels: static controls whose line the library paints instead of the platform.
// A line shows the tray's name, then the paper size loaded in the tray, a small picture of the
// paper's orientation in the feed and "/" with the media type loaded in it. The feature handlers
// of the pages that show tray lines route the labels' paint messages here.
#include "ui64/pages/tray_labels.h"

#include <wchar16.h>
#include "core/catalogue/item_lookup.h"
#include "core/items/control_rules.h"
#include "core/items/item_values.h"
#include "ui64/pages/control_services.h"
#include "ui64/pages/images.h"
#include "ui64/ui/resources.h"

const TrayLabelEntry gTrayLabelTable[59] = {
    {2410, 0},
    {2412, 1},
    {2413, 2},
    {2411, 28},
    {2458, 0},  // 4
    {2459, 1},
    {2460, 2},
    {2461, 28},
    {2462, 0},
    {2463, 1},  // 9
    {2464, 2},
    {2465, 28},
    {2518, 0},
    {2519, 1},
    {2520, 2},  // 14
    {2521, 28},
    {2538, 3},
    {2539, 25},
    {2540, 27},
    {2541, 3},  // 19
    {2542, 25},
    {2543, 27},
    {2544, 3},
    {2545, 25},
    {2546, 27},  // 24
    {2547, 3},
    {2548, 25},
    {2549, 27},
    {2566, 25},
    {2567, 25},  // 29
    {2568, 25},
    {2569, 25},
    {2770, 4},
    {2768, 4},
    {2717, 4},  // 34
    {2809, 29},
    {2718, 4},
    {2810, 29},
    {2772, 0},
    {2782, 1},  // 39
    {2783, 2},
    {2786, 3},
    {2787, 25},
    {2784, 25},
    {2788, 27},  // 44
    {2785, 28},
    {2720, 4},
    {2812, 29},
    {2754, 0},
    {2760, 1},  // 49
    {2761, 2},
    {2764, 3},
    {2765, 25},
    {2762, 25},
    {2766, 27},  // 54
    {2763, 28},
    {2719, 4},
    {2811, 29},
    {0, 0},
};

namespace {

constexpr WORD PAGE_INIT = 1010;             // the initial-settings page: labels show their window text
constexpr WORD CONTROL_PAPER_SIZE = 2168;     // the option dialog's paper-size list
constexpr WORD CONTROL_PAPER_MEDIA = 2170;    // the option dialog's media-type list
constexpr WORD ITEM_TRAY_ORIENT_FIRST = 10143;
constexpr WORD ITEM_TRAY_PAPER_FIRST = 10175;
constexpr WORD ITEM_TRAY_MEDIA_FIRST = 10207;
constexpr DWORD TRAY_COUNT = 32;              // the tray items of each kind
constexpr DWORD TRAY_EXTERNAL = 29;           // the first external tray: a paper name only
constexpr WORD ITEM_MACHINE_TYPE_FEED = 235;
constexpr WORD STRING_LABEL_SEPARATOR = 854;  // follows the label when more than the label shows
constexpr WORD PICTURE_ORIENT_SHORT = 6193;   // the small orientation pictures
constexpr WORD PICTURE_ORIENT_LONG = 6194;
constexpr WCHAR MEDIA_LEAD = W('/');

// The tray's orientation picture: which one shows depends on how the machine feeds its paper.
WORD OrientationPicture(DriverContext *context, DWORD tray) {
  const bool feedOne = ItemGetValueById(context, ITEM_MACHINE_TYPE_FEED, nullptr) == 1;
  const bool turned = ItemGetValueById(context, (WORD)(ITEM_TRAY_ORIENT_FIRST + tray), nullptr) != 0;
  return feedOne == turned ? PICTURE_ORIENT_LONG : PICTURE_ORIENT_SHORT;
}

// The text of the UI value of item `itemId` mapped through the value map of `control`'s item.
void LoadMappedText(DriverContext *context, const ControlRecord *control, WORD itemId, LPWSTR text, INT capacity) {
  const ULONGLONG ui = ItemGetUiValueById(context, itemId, nullptr);
  const ULONGLONG valueId = ItemMapStoredToUi(context, control ? control->item : nullptr, ui);
  text[0] = 0;
  ResLoadString(context, (INT)valueId, text, capacity, TRUE);
}

// The label's text: the window text on the initial-settings page, else the string of the
// control's UI value; the separator string follows unless only the label shows, so that the
// paper name never runs into the tray's name.
void LoadLabel(DriverContext *context, const PageRecord *page, const ControlRecord *control, DWORD style, LPWSTR text) {
  text[0] = 0;
  if (page && page->pageId == PAGE_INIT)
    GetWindowTextW(control->window, text, (INT)WORK_TEXT_CHARS);
  else
    ResLoadString(context, (INT)CtlGetUiValue(context, control), text, (INT)WORK_TEXT_CHARS, TRUE);
  if (style == TRAY_STYLE_LABEL) return;
  const size_t used = WcsLen(text);
  if (used + 1 < WORK_TEXT_CHARS)
    ResLoadString(context, STRING_LABEL_SEPARATOR, text + used, (INT)(WORK_TEXT_CHARS - used), TRUE);
}

// Draws `text` clipped to `rect` at its left edge, centred vertically on a line of `height`.
void DrawCentred(HDC dc, const RECT &rect, LPCWSTR text, LONG height) {
  const LONG top = rect.top + (rect.bottom - rect.top - height) / 2;
  ExtTextOutW(dc, rect.left, top, ETO_CLIPPED, &rect, text, (UINT)WcsLen(text), nullptr);
}

// Paints the label's line into its client area (WM_PAINT).
void PaintLine(DriverContext *context, PageRecord *page, ControlRecord *control, DWORD tray, DWORD style) {
  HWND window = control->window;
  PAINTSTRUCT paint = {};
  BeginPaint(window, &paint);
  HDC dc = UiGetControlDC(context, window);
  if (!dc) {
    EndPaint(window, &paint);
    return;
  }
  const bool disabled = (control->state & CTL_STATE_GREY_MASK) != 0;
  const COLORREF oldText = SetTextColor(dc, GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_MENUTEXT));
  HFONT font = page && page->window ? (HFONT)SendMessageW(page->window, WM_GETFONT, 0, 0) : nullptr;
  HGDIOBJ oldFont = font ? SelectObject(dc, font) : nullptr;
  RECT rect = {};
  GetClientRect(window, &rect);
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  HBRUSH brush = CreateSolidBrush(face);
  if (brush) {
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
  }
  const COLORREF oldBack = SetBkColor(dc, face);

  LPWSTR text = context->workArea->text;
  LoadLabel(context, page, control, style, text);
  SIZE label = {};
  UiMeasureText(dc, text, &label);
  DrawCentred(dc, rect, text, label.cy);

  if (style != TRAY_STYLE_LABEL) {
    rect.left += label.cx;
    const bool external = tray == TRAY_EXTERNAL;
    ControlRecord *paperList = CtlFindById(context, nullptr, CONTROL_PAPER_SIZE);
    ControlRecord *mediaList =
        style == TRAY_STYLE_PAPER_MEDIA && !external ? CtlFindById(context, nullptr, CONTROL_PAPER_MEDIA) : nullptr;
    WCHAR media[WORK_TEXT_CHARS] = {};
    SIZE mediaSize = {};
    if (mediaList) {
      media[0] = MEDIA_LEAD;
      LoadMappedText(context, mediaList, (WORD)(ITEM_TRAY_MEDIA_FIRST + tray), media + 1, (INT)WORK_TEXT_CHARS - 1);
      UiMeasureText(dc, media, &mediaSize);
    }
    if (paperList) {
      // Room kept on the right for the picture's square and the media text; a paper name that
      // fits leaves the rest of the line to them, so they follow it directly.
      LONG reserve = external ? 0 : label.cy + mediaSize.cx;
      LoadMappedText(context, paperList, (WORD)(ITEM_TRAY_PAPER_FIRST + tray), text, (INT)WORK_TEXT_CHARS);
      SIZE paper = {};
      UiMeasureText(dc, text, &paper);
      const LONG remaining = rect.right - rect.left;
      if (paper.cx < remaining - reserve) reserve = remaining - paper.cx;
      RECT box = {rect.left, rect.top + (rect.bottom - rect.top - label.cy) / 2, rect.right - reserve, rect.bottom};
      if (box.right < box.left) box.right = box.left;  // a label wider than the line leaves no room
      DrawTextW(dc, text, -1, &box, DT_END_ELLIPSIS | DT_NOPREFIX);
      rect.left = box.right;
    }
    if (!external) {
      // The image's place is in the DC's coordinates: the current left edge of the line.
      UiDrawImage(context, page, control, dc, &rect, rect.left, rect.top, OrientationPicture(context, tray),
                  PICTURE_OVER_TARGET, 0);
      rect.left += label.cy;
      if (mediaList) DrawCentred(dc, rect, media, label.cy);
    }
  }

  // The colours go back before the DC does: a paint DC of the engine outlives this paint.
  if (oldFont) SelectObject(dc, oldFont);
  SetBkColor(dc, oldBack);
  SetTextColor(dc, oldText);
  UiReleaseControlDC(context, window, dc);
  EndPaint(window, &paint);
}

}  // namespace

INT CtlPaintTrayStatus(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, DWORD tray,
                       DWORD style) {
  if (!context || !context->workArea || !control || !control->window || tray >= TRAY_COUNT) return 0;
  if (message == WM_ERASEBKGND) {
    PostMessageW(control->window, WM_PAINT, 0, 0);
    return 1;
  }
  if (message != WM_PAINT) return 0;
  PaintLine(context, page, control, tray, style);
  return 1;
}

INT CtlPaintTrayStatusPaperMedia(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                                 DWORD tray) {
  return CtlPaintTrayStatus(context, page, control, message, tray, TRAY_STYLE_PAPER_MEDIA);
}

INT CtlPaintTrayStatusPaper(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                            DWORD tray) {
  return CtlPaintTrayStatus(context, page, control, message, tray, TRAY_STYLE_PAPER);
}

INT CtlPaintTrayStatusLabel(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                            DWORD tray) {
  return CtlPaintTrayStatus(context, page, control, message, tray, TRAY_STYLE_LABEL);
}

INT CtlPaintStatusLabels(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message) {
  if (!control && message == WM_ERASEBKGND && page) {
    // The page's own erase: the first shown label of the table on the page is painted.
    for (const TrayLabelEntry *row = gTrayLabelTable; row->controlId; row++) {
      ControlRecord *found = CtlFindById(context, page, row->controlId);
      if (found && !(found->state & CTL_STATE_HIDE_MASK)) {
        control = found;
        message = WM_PAINT;
        break;
      }
    }
  }
  if (!control || (control->state & CTL_STATE_HIDE_MASK)) return 0;
  for (const TrayLabelEntry *row = gTrayLabelTable; row->controlId; row++)
    if (row->controlId == control->controlId)
      return CtlPaintTrayStatusPaperMedia(context, page, control, message, row->tray);
  return 0;
}
