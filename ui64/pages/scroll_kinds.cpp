// The position kinds: a numeric item shown as the position of a scroll bar, a spin or a track
// bar. Positions are 32-bit throughout: a thumb dragged in a range wider than 16 bits is read
// from the bar's scroll information, since the scroll message carries only 16 bits of it.
#include "ui64/pages/scroll_kinds.h"

#include <climits>

#include "core/catalogue/item_lookup.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_values.h"
#include "core/items/units.h"
#include "commctrl.h"
#include "core/model/model_nodes.h"
#include "ui64/pages/change_cascade.h"
#include "ui64/pages/control_dispatch.h"
#include "ui64/pages/control_services.h"
#include "core/items/display_range.h"
#include "ui64/pages/images.h"
#include "ui64/pages/page_refresh.h"
#include "ui64/ui/resources.h"

namespace {

// Feature notifications raised here.
constexpr DWORD kNotifyDisplayStep = 43;  // {control; display value}: a length spin stepped
constexpr DWORD kNotifySpinRange = 46;    // {control; maximum; minimum; answered}
constexpr DWORD kNotifyReversed = 58;     // {control; answer}: non-zero runs the bar backwards

// Ranges without a numeric node.
constexpr LONG kScrollMinimum = 0, kScrollMaximum = 200, kScrollPage = 20;
constexpr LONG kSpinMinimum = -100, kSpinMaximum = 100;
constexpr LONG kTrackMinimum = 0, kTrackMaximum = 200;
// Steps of a scroll bar without a track bitmap.
constexpr LONG kLineStep = 1, kPageStep = 10;

// Margins of the end buttons' minus and plus glyphs, in pixels.
constexpr LONG kGlyphInset = 4, kGlyphStart = 3, kGlyphThickness = 2;
constexpr INT kFaceStyle = 2;  // the three-dimensional frame of UiDrawButtonFace

// Either of the two bits in mask 0xC counts as disabled, so a control needs only one of them set
// to refuse scrolling.
bool IsDisabled(const ControlRecord *control) { return (control->state & 0xC) != 0; }
// A length control shows its value in the display unit while the item keeps device units. The spin
// functions convert on the way in and on the way out.
bool IsLength(const ControlRecord *control) { return (control->flags & CTL_FLAG_DISPLAY_UNITS) != 0; }

// The control's UI value as the signed 32-bit number the position kinds show.
LONG UiValueOf(const DriverContext *context, const ControlRecord *control) {
  // The cast keeps the low 32 bits and reads them as signed, so a stored 0xFFFFFFFF becomes -1.
  // ValueOfPosition is the way back.
  return (LONG)(DWORD)CtlGetUiValue(context, control);
}

// A position as the item value pattern: a signed 32-bit number.
ULONGLONG ValueOfPosition(LONGLONG position) { return (ULONGLONG)(DWORD)(LONG)position; }

// The value comes in as 64 bits so that a step added at either end of the LONG range cannot
// overflow before it is cut back. The result lies between two LONG bounds and can be narrowed
// again without loss.
LONGLONG Clamp(LONGLONG value, LONG minimum, LONG maximum) {
  if (value < minimum) return minimum;
  if (value > maximum) return maximum;
  return value;
}

// Fails for a control without a node or a node without a numeric range. The init functions then
// keep the default bounds they set beforehand.
BOOL ReadRange(const DriverContext *context, const ControlRecord *control, NumericRange *range) {
  return control->node && ModelReadNumericRange(ModelOfContext(context), control->node, range);
}

// The scroll record of the control when it names a track bitmap (its steps apply only then).
const ScrollExtra *ScrollRecordWithBitmap(const ControlRecord *control) {
  const ScrollExtra *extra = (const ScrollExtra *)CtlGetExtra(control, SCROLL_EXTRA_KIND);
  return extra && extra->trackBitmap ? extra : nullptr;
}

void GetBarRange(HWND window, LONG *minimum, LONG *maximum) {
  // SBM_GETRANGE writes through two int pointers. They start at zero, so a window that does not
  // answer yields the empty range 0 to 0, for which CtlScrollPaint draws nothing.
  int low = 0, high = 0;
  SendMessageW(window, SBM_GETRANGE, (WPARAM)&low, (LPARAM)&high);
  *minimum = low;
  *maximum = high;
}

// The position a thumb message stands for: the signed high word of wParam while the range fits
// 16 bits, else the tracking position of the bar's scroll information.
LONG ThumbPosition(HWND window, WPARAM wParam) {
  LONG minimum = 0, maximum = 0;
  GetBarRange(window, &minimum, &maximum);
  // The SHORT cast restores the sign: a high word of 0xFFFB means position -5.
  const LONG word = (SHORT)HIWORD(wParam);
  // Both ends must fit, since either could be the one the thumb is near. In a range of 0 to 100000
  // a thumb at 70000 would arrive in the message as 4464, which is why the wide case asks the bar
  // itself. If the bar does not answer, the 16-bit word is still used.
  if (minimum >= SHRT_MIN && maximum <= SHRT_MAX) return word;
  SCROLLINFO info = {sizeof info, SIF_TRACKPOS, 0, 0, 0, 0, 0};
  return SendMessageW(window, SBM_GETSCROLLINFO, 0, (LPARAM)&info) ? info.nTrackPos : word;
}


// Works in one direction only: it disables the window of a disabled control but does not enable it
// again when the state clears.
void DisableWindowOfDisabled(const ControlRecord *control) {
  if (IsDisabled(control) && IsWindowEnabled(control->window)) EnableWindow(control->window, FALSE);
}

// Turns visual styles off for a bar that paints itself; a missing theme library is no error.
void TurnThemeOff(HWND window) {
  // The function is looked up at run time, so the module does not depend on the theme library
  // being present. Both the library and the export may be missing, and in either case the bar just
  // keeps its look.
  typedef HRESULT(WINAPI * SetWindowThemeProc)(HWND, LPCWSTR, LPCWSTR);
  HMODULE library = LoadLibraryW(W("UxTheme.DLL"));
  if (!library) return;
  auto setTheme = (SetWindowThemeProc)(void (*)(void))GetProcAddress(library, "SetWindowTheme");
  // A single blank as application name and class list matches no theme section, which leaves the
  // window drawn in the classic style. Null pointers would do the opposite and bring the normal
  // theme back.
  if (setTheme) setTheme(window, W(" "), W(" "));
  FreeLibrary(library);
}

void FillBar(HDC dc, LONG left, LONG top, LONG right, LONG bottom, COLORREF colour) {
  RECT bar = {left, top, right, bottom};
  HBRUSH brush = CreateSolidBrush(colour);
  if (!brush) return;
  FillRect(dc, &bar, brush);
  DeleteObject(brush);
}

// A minus sign across `face` from `from` to `to`, and with `plus` the upright bar of a plus.
void DrawSign(HDC dc, const RECT &face, LONG from, LONG to, bool plus, COLORREF colour) {
  // Half the thickness goes to each side of the middle, so with a thickness of 2 and a middle at
  // 10 the bar covers pixels 9 and 10. FillRect leaves out the bottom and right edges.
  const LONG middleY = (face.top + face.bottom) / 2, middleX = (face.left + face.right) / 2;
  FillBar(dc, from, middleY - kGlyphThickness / 2, to, middleY + kGlyphThickness / 2, colour);
  if (plus)
    FillBar(dc, middleX - kGlyphThickness / 2, face.top + kGlyphInset, middleX + kGlyphThickness / 2,
            face.bottom - kGlyphInset, colour);
}

// The track bitmap at its own size at the track's top-left corner, through an off-screen copy
// of the track area.
void DrawTrackBitmap(DriverContext *context, HDC dc, const RECT &track, WORD bitmapId) {
  const LONG width = track.right - track.left, height = track.bottom - track.top;
  // An empty track, as on a bar too narrow for its two arrows, ends here before any bitmap or
  // device context is created.
  if (width <= 0 || height <= 0) return;
  HBITMAP bitmap = ResLoadBitmap(context, bitmapId);
  if (!bitmap) return;
  HDC source = CreateCompatibleDC(dc);
  HDC buffer = CreateCompatibleDC(dc);
  HBITMAP surface = CreateCompatibleBitmap(dc, width, height);
  if (source && buffer && surface) {
    HGDIOBJ oldSurface = SelectObject(buffer, surface);
    HGDIOBJ oldBitmap = SelectObject(source, bitmap);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    GetDIBits(source, bitmap, 0, 0, nullptr, &info, DIB_RGB_COLORS);
    // The height of a bitmap header is negative for top-down rows, so its absolute value is taken
    // for the copy.
    const LONG bitmapHeight = info.bmiHeader.biHeight < 0 ? -info.bmiHeader.biHeight : info.bmiHeader.biHeight;
    // The present screen content goes into the buffer first, so the part of the track the bitmap
    // does not cover keeps its look. The finished buffer then reaches the screen in a single copy,
    // without flicker.
    BitBlt(buffer, 0, 0, width, height, dc, track.left, track.top, SRCCOPY);
    BitBlt(buffer, 0, 0, info.bmiHeader.biWidth, bitmapHeight, source, 0, 0, SRCCOPY);
    BitBlt(dc, track.left, track.top, width, height, buffer, 0, 0, SRCCOPY);
    // The old objects go back before the clean-up below, because a bitmap still selected into a
    // device context cannot be deleted. The clean-up tests each handle on its own, since any of
    // the three creations may have failed.
    SelectObject(source, oldBitmap);
    SelectObject(buffer, oldSurface);
  }
  if (surface) DeleteObject(surface);
  if (buffer) DeleteDC(buffer);
  if (source) DeleteDC(source);
  DeleteObject(bitmap);
}

// The pressed end button shown over the arrow under a click of a kind-84 bar; its window goes
// back in `scratch->window`.
INT ShowPressedArrow(DriverContext *context, PageRecord *scratch, ControlRecord *control, LPARAM lParam) {
  // Client coordinates are signed, so the low word is widened through SHORT.
  const LONG x = (SHORT)LOWORD(lParam);
  const LONG arrow = UiGetScrollArrowWidth(control);
  RECT client = {}, frame = {};
  if (!GetClientRect(control->window, &client) || !GetWindowRect(control->window, &frame)) return 0;
  // With a client width of 200 and arrows of 17, x up to 17 is the left button, 183 and above the
  // right one, and 18 to 182 returns 0 without a popup.
  const bool left = x <= arrow;
  if (!left && x < client.right - arrow) return 0;  // between the arrows
  const LONG height = client.bottom - client.top;
  const PageRecord *active = PageFindById(context, context->currentPageId);
  // A popup is placed in screen coordinates, hence the window rectangle for its corner, while its
  // height comes from the client area. It is owned by the current page's window when there is one.
  HWND popup = CreateWindowExW(0, W("STATIC"), W(""), WS_POPUP, left ? frame.left : frame.right - arrow, frame.top, arrow,
                               height, active ? active->window : nullptr, nullptr,
                               (HINSTANCE)ResLoadLanguageDll(context), nullptr);
  if (!popup) return 0;
  // Shown without activation, so the focus stays where it was while the button is held.
  ShowWindow(popup, SW_SHOWNOACTIVATE);
  // The plus belongs on the right arrow of a normal bar and on the left arrow of a reversed one.
  // The comparison relies on CtlScrollIsReversed returning exactly 0 or 1.
  const bool plus = left == CtlScrollIsReversed(context, control);
  HDC dc = GetDC(popup);
  if (dc) {
    RECT face = {0, 0, arrow, height};
    UiDrawButtonFace(context, scratch, control, nullptr, dc, &face, kFaceStyle, TRUE, TRUE);
    const COLORREF black = RGB(0, 0, 0);
    const LONG middleY = height / 2, middleX = arrow / 2;
    FillBar(dc, kGlyphInset, middleY - kGlyphThickness / 2, arrow - kGlyphInset, middleY + kGlyphThickness / 2, black);
    if (plus)
      FillBar(dc, middleX - kGlyphThickness / 2, kGlyphInset, middleX + kGlyphThickness / 2, height - kGlyphInset,
              black);
    ReleaseDC(popup, dc);
  }
  // Drops the pending paint of the new window; otherwise the static control would paint itself
  // over the face just drawn.
  ValidateRect(popup, nullptr);
  if (scratch) scratch->window = popup;
  return 1;
}

// Scrolling of kinds 82 and 84: the new position stored through the change cascade.
INT OnHorizontalScroll(DriverContext *context, PageRecord *page, ControlRecord *control, WPARAM wParam) {
  LONG line = kLineStep, pageStep = kPageStep;
  if (const ScrollExtra *extra = ScrollRecordWithBitmap(control)) {
    line = extra->lineStep;
    pageStep = extra->pageStep;
  }
  // Kept in 64 bits so that the steps below cannot overflow before Clamp.
  LONGLONG position = (LONG)SendMessageW(control->window, SBM_GETPOS, 0, 0);
  switch (LOWORD(wParam)) {
    case SB_LINELEFT: position -= line; break;
    case SB_LINERIGHT: position += line; break;
    case SB_PAGELEFT: position -= pageStep; break;
    case SB_PAGERIGHT: position += pageStep; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: position = ThumbPosition(control->window, wParam); break;
    // SB_LEFT and SB_RIGHT move by one position here; they do not jump to the ends of the range.
    case SB_LEFT: position -= 1; break;
    case SB_RIGHT: position += 1; break;
    default: break;  // the end of a scroll stores the position again
  }
  LONG minimum = 0, maximum = 0;
  GetBarRange(control->window, &minimum, &maximum);
  position = Clamp(position, minimum, maximum);
  // The bar of a reversed control holds the mirrored position, so it is mirrored back before
  // storing. In a range of 0 to 200 a thumb at 170 stores 30. Clamping comes first, which keeps
  // the mirrored result inside the range as well.
  if (CtlScrollIsReversed(context, control)) position = CtlScrollMirror(position, minimum, maximum);
  // The value is stored before the page is refreshed, so that the refresh shows the new value and
  // whatever the cascade changed with it.
  CtlApplyValue(context, page, control, ValueOfPosition(position));
  PageRefresh(context, page, 0);
  return 1;
}

}  // namespace

INT CtlScrollInit(DriverContext *context, PageRecord *, ControlRecord *control) {
  if (!control || !control->item) return 0;
  LONG minimum = kScrollMinimum, maximum = kScrollMaximum, pageSize = kScrollPage;
  NumericRange range = {};
  if (ReadRange(context, control, &range)) {
    minimum = range.minimum;
    maximum = range.maximum;
    pageSize = (WORD)range.q6;
  }
  // Only the range is applied; the page and the position travel along unused.
  SCROLLINFO info = {sizeof info, SIF_RANGE, minimum, maximum, (UINT)pageSize, UiValueOf(context, control), 0};
  SendMessageW(control->window, SBM_SETSCROLLINFO, TRUE, (LPARAM)&info);
  SendMessageW(control->window, SBM_ENABLE_ARROWS, ESB_ENABLE_BOTH, 0);
  if (control->kind == CTL_KIND_SLIDER) TurnThemeOff(control->window);
  return 1;
}

INT CtlScrollRefresh(DriverContext *context, PageRecord *, ControlRecord *control) {
  if (!control || !control->window) return 0;
  // The value is set as it is, without mirroring; CtlSliderRefresh is the variant that honours the
  // reversed direction.
  SendMessageW(control->window, SBM_SETPOS, (WPARAM)UiValueOf(context, control), TRUE);
  DisableWindowOfDisabled(control);
  return 1;
}

INT CtlSliderRefresh(DriverContext *context, PageRecord *page, ControlRecord *control) {
  if (!control || !control->window) return 0;
  LONGLONG value = UiValueOf(context, control);
  const bool reversed = CtlScrollIsReversed(context, control);
  if (reversed) {
    LONG minimum = 0, maximum = 0;
    GetBarRange(control->window, &minimum, &maximum);
    // Turns the stored value into the bar's position, the counterpart of the mirroring in
    // OnHorizontalScroll: 30 in 0 to 200 puts the thumb at 170. A stored value outside the range
    // would mirror to a point outside it too, hence the clamp.
    value = Clamp(CtlScrollMirror(value, minimum, maximum), minimum, maximum);
  }
  SendMessageW(control->window, SBM_SETPOS, (WPARAM)(LONG)value, TRUE);
  DisableWindowOfDisabled(control);
  // Painted last, because CtlScrollPaint reads the position back from the bar.
  CtlScrollPaint(context, page, control, reversed ? TRUE : FALSE);
  return 1;
}

INT CtlScrollMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                     WPARAM wParam, LPARAM lParam) {
  if (!control || !control->window) return 0;
  switch (message) {
    case WM_HSCROLL:
      // A page may hold several bars that send the same message; lParam names the sender, and
      // messages of other bars are left unhandled.
      if (!CtlIsOwnWindow(nullptr, (HWND)lParam, control->window) || IsDisabled(control)) return 0;
      return OnHorizontalScroll(context, page, control, wParam);
    case WM_CTLCOLORSCROLLBAR: {
      if (control->kind != CTL_KIND_SLIDER || !CtlIsOwnWindow(nullptr, (HWND)lParam, control->window)) return 0;
      if (!ScrollRecordWithBitmap(control)) return 0;
      HWND pageWindow = page && page->window ? page->window : GetParent(control->window);
      SetWindowLongPtrW(pageWindow, DWLP_MSGRESULT, (LONG_PTR)GetStockObject(NULL_BRUSH));
      return 1;
    }
    case WM_LBUTTONDOWN:
      if (control->kind != CTL_KIND_SLIDER) return 0;
      // The page argument serves as the scratch record here: on success its window field is
      // overwritten with the popup. The caller must pass a record whose window it can spare, and
      // takes over the popup, which is not destroyed here.
      return ShowPressedArrow(context, page, control, lParam);
    default:
      return 0;
  }
}

void CtlScrollPaint(DriverContext *context, PageRecord *page, ControlRecord *control, BOOL reversed) {
  if (!control || !control->window) return;
  const BOOL focus = GetFocus() == control->window;
  HDC dc = UiGetControlDC(context, control->window);
  if (!dc) return;
  LONG minimum = 0, maximum = 0;
  GetBarRange(control->window, &minimum, &maximum);
  const LONGLONG span = (LONGLONG)maximum - minimum;
  const LONGLONG position = Clamp((LONG)SendMessageW(control->window, SBM_GETPOS, 0, 0), minimum, maximum);
  RECT client = {};
  GetClientRect(control->window, &client);
  const LONG arrow = UiGetScrollArrowWidth(control);
  // An empty range paints nothing, which also keeps the division by span below valid.
  if (span > 0) {
    // The travel is the track less one thumb width, the thumb being as wide as an arrow. With a
    // client width of 200 and arrows of 17 it is 149. Position 50 in 0 to 200 puts the thumb's
    // left edge at 17 + 37 = 54, and position 200 at 166, touching the right arrow.
    const LONGLONG travel = (LONGLONG)(client.right - arrow) - (client.left + arrow) - arrow;
    const LONG thumbLeft = (LONG)((client.left + arrow) + travel * (position - minimum) / span);
    const ScrollExtra *extra = ScrollRecordWithBitmap(control);
    if (extra && !PaletteShared(nullptr, -1, 0)) {
      const RECT track = {client.left + arrow, client.top, client.right - arrow, client.bottom};
      DrawTrackBitmap(context, dc, track, extra->trackBitmap);
    }
    const COLORREF glyph = GetSysColor(COLOR_MENUTEXT);
    RECT left = {client.left, client.top, client.left + arrow, client.bottom};
    UiDrawButtonFace(context, page, control, nullptr, dc, &left, kFaceStyle, FALSE, FALSE);
    DrawSign(dc, left, left.left + kGlyphStart, left.right - kGlyphInset, reversed != FALSE, glyph);
    RECT right = {client.right - arrow, client.top, client.right, client.bottom};
    UiDrawButtonFace(context, page, control, nullptr, dc, &right, kFaceStyle, FALSE, FALSE);
    DrawSign(dc, right, right.left + kGlyphInset, right.right - kGlyphStart, reversed == FALSE, glyph);
    // Drawn after the track bitmap, which would otherwise cover it.
    RECT thumb = {thumbLeft, client.top, thumbLeft + arrow, client.bottom};
    UiDrawButtonFace(context, page, control, nullptr, dc, &thumb, kFaceStyle, focus, focus);
  }
  // Pairs with UiGetControlDC above and must be reached on every path after it, including the one
  // for an empty range.
  UiReleaseControlDC(context, control->window, dc);
}

// This painter and the reversed one fix the direction themselves and do not raise the direction
// notification.
void CtlScrollPaintNormal(DriverContext *context, PageRecord *page, ControlRecord *control) {
  CtlScrollPaint(context, page, control, FALSE);
}

void CtlScrollPaintReversed(DriverContext *context, PageRecord *page, ControlRecord *control) {
  CtlScrollPaint(context, page, control, TRUE);
}

// Painting and the hit test of ShowPressedArrow both take the width from here, so the drawn
// buttons and the clickable areas stay the same size. The control plays no part in it.
LONG UiGetScrollArrowWidth(const ControlRecord *) { return GetSystemMetrics(SM_CXHSCROLL); }

INT CtlSpinInit(DriverContext *context, PageRecord *page, ControlRecord *control) {
  if (!control || !control->item) return 0;
  LONG minimum = kSpinMinimum, maximum = kSpinMaximum;
  NumericRange range = {};
  if (ReadRange(context, control, &range)) {
    minimum = range.minimum;
    maximum = range.maximum;
    if (IsLength(control)) CtlGetDisplayRange(context, control, &minimum, &maximum);
  }
  // The bounds are widened with their sign, so negative limits survive the trip through the
  // unsigned record. They go in as proposals, and a handler replaces them by writing its own and
  // setting the last slot to exactly 1; any other answer leaves them as they were.
  ULONGLONG record[4] = {(ULONGLONG)(ULONG_PTR)control, (ULONGLONG)(LONGLONG)maximum, (ULONGLONG)(LONGLONG)minimum,
                         0};
  FeatureDispatchNotify(context, kNotifySpinRange, record);
  if (record[3] == 1) {
    maximum = (LONG)record[1];
    minimum = (LONG)record[2];
  }
  SendMessageW(control->window, SBM_SETRANGE, (WPARAM)minimum, (LPARAM)maximum);
  // The position is set only once the range is in place, since a scroll bar limits its position to
  // its current range.
  CtlRefresh(context, page, control);
  return 0;
}

INT CtlSpinRefresh(DriverContext *context, PageRecord *, ControlRecord *control) {
  if (!control || !control->window) return 0;
  LONG value = UiValueOf(context, control);
  if (IsLength(control)) {
    // The display unit may have changed since the range was set.
    LONG minimum = 0, maximum = 0, shownMinimum = 0, shownMaximum = 0;
    if (CtlGetDisplayRange(context, control, &minimum, &maximum)) {
      GetBarRange(control->window, &shownMinimum, &shownMaximum);
      if (minimum != shownMinimum || maximum != shownMaximum)
        SendMessageW(control->window, SBM_SETRANGE, (WPARAM)minimum, (LPARAM)maximum);
    }
    // The bar of a length control works in display units, so the device value is converted after
    // the range check and before the position is set.
    value = UnitDeviceToDisplay(context, 0, value);
  }
  SendMessageW(control->window, SBM_SETPOS, (WPARAM)value, TRUE);
  DisableWindowOfDisabled(control);
  return 1;
}

INT CtlSpinMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam,
                   LPARAM lParam) {
  if (!control || !control->window || message != WM_VSCROLL) return 0;
  if (!CtlIsOwnWindow(nullptr, (HWND)lParam, control->window) || IsDisabled(control)) return 0;
  const ScrollExtra *extra = ScrollRecordWithBitmap(control);
  // Without a track bitmap the page step is 0, so page clicks leave the position unchanged, unlike
  // the horizontal bar with its fixed fallback of 10.
  const LONG pageStep = extra ? extra->pageStep : 0;
  LONGLONG position = (LONG)SendMessageW(control->window, SBM_GETPOS, 0, 0);
  switch (LOWORD(wParam)) {
    // Up raises the value, although a plain vertical scroll bar counts downwards.
    case SB_LINEUP: position += 1; break;
    case SB_LINEDOWN: position -= 1; break;
    case SB_PAGEUP: position += pageStep; break;
    case SB_PAGEDOWN: position -= pageStep; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: position = ThumbPosition(control->window, wParam); break;
    default: break;
  }
  LONG minimum = 0, maximum = 0;
  GetBarRange(control->window, &minimum, &maximum);
  LONG value = (LONG)Clamp(position, minimum, maximum);
  if (IsLength(control)) {
    ULONGLONG record[2] = {(ULONGLONG)(ULONG_PTR)control, (ULONGLONG)(LONGLONG)value};
    // Raised with the clamped value still in display units, before the conversion and before the
    // item changes. The record is not read back, so a handler cannot alter the value through it.
    FeatureDispatchNotify(context, kNotifyDisplayStep, record);
    value = UnitDisplayToDevice(context, 0, value);
  }
  // Stored straight into the item, without the change cascade and page refresh that the horizontal
  // bars go through. The buddy and the property sheet are therefore told separately below.
  ItemSetUiValue(context, control->item, ValueOfPosition(value));
  HWND pageWindow = page && page->window ? page->window : GetParent(control->window);
  if (control->buddy) {
    const ControlRecord *buddy = page ? CtlFindById(context, page, (WORD)control->buddy) : nullptr;
    // The buddy's window comes from its control record when there is one, else from the dialog by
    // its id, which also works when no page was passed.
    HWND buddyWindow = buddy && buddy->window ? buddy->window : GetDlgItem(pageWindow, (WORD)control->buddy);
    if (buddyWindow) PostMessageW(buddyWindow, WM_PAINT, 0, 0);
  }
  // Tells the property sheet, the parent of the page window, that the page has unsaved changes,
  // which enables its Apply button.
  if (pageWindow) SendMessageW(GetParent(pageWindow), PSM_CHANGED, (WPARAM)pageWindow, 0);
  return 1;
}

INT CtlTrackInit(DriverContext *context, PageRecord *, ControlRecord *control) {
  if (!control || !control->item) return 0;
  LONG minimum = kTrackMinimum, maximum = kTrackMaximum;
  NumericRange range = {};
  if (ReadRange(context, control, &range)) {
    minimum = range.minimum;
    maximum = range.maximum;
  }
  // The 32-bit setters: TBM_SETRANGE carries only 16 bits of each end.
  SendMessageW(control->window, TBM_SETRANGEMIN, FALSE, (LPARAM)minimum);
  // Both ends are set without redrawing, and the position follows last with a redraw. That order
  // matters because a track bar limits its position to the range it has at that moment.
  SendMessageW(control->window, TBM_SETRANGEMAX, FALSE, (LPARAM)maximum);
  SendMessageW(control->window, TBM_SETPOS, TRUE, (LPARAM)UiValueOf(context, control));
  return 1;
}

INT CtlTrackRefresh(DriverContext *context, PageRecord *, ControlRecord *control) {
  if (!control || !control->window) return 0;
  SendMessageW(control->window, TBM_SETPOS, TRUE, (LPARAM)UiValueOf(context, control));
  return 1;
}

INT CtlTrackMessage(DriverContext *context, PageRecord *, ControlRecord *control, UINT message, WPARAM,
                    LPARAM lParam) {
  if (!control || !control->window || message != WM_HSCROLL) return 0;
  if (!CtlIsOwnWindow(nullptr, (HWND)lParam, control->window)) return 0;
  // The message serves only as a signal: the position is read from the track bar in full 32 bits,
  // whatever scroll code wParam carries.
  const LONG position = (LONG)SendMessageW(control->window, TBM_GETPOS, 0, 0);
  ItemSetUiValue(context, control->item, ValueOfPosition(position));
  return 1;
}

BOOL CtlScrollIsReversed(DriverContext *context, ControlRecord *control) {
  // The answer slot starts at 0, so a bar runs forwards unless a handler says otherwise. The
  // result is reduced to 0 or 1, whatever non-zero value was written.
  ULONGLONG record[2] = {(ULONGLONG)(ULONG_PTR)control, 0};
  FeatureDispatchNotify(context, kNotifyReversed, record);
  return record[1] != 0;
}

// Reflects a value about the middle of the range: in 0 to 200, 30 becomes 170, and a second call
// gives 30 again, so the same function serves for showing and for storing. The sum is made in 64
// bits because two large bounds would overflow a LONG.
LONGLONG CtlScrollMirror(LONGLONG value, LONG minimum, LONG maximum) { return (LONGLONG)minimum + maximum - value; }
