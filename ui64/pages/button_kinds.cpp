// Button kinds: the check box and the radio button bound to an item's UI value, and the
// owner-drawn push buttons that run their node's alert and actions, paint their face, caption
// and option images, and step numeric controls while held down.
#include "ui64/pages/button_kinds.h"

#include <wchar16.h>
#include "core/catalogue/item_lookup.h"
#include "core/items/control_rules.h"
#include "core/items/item_values.h"
#include "core/model/model_nodes.h"
#include "rules/rule_eval.h"
#include "ui64/pages/change_cascade.h"
#include "ui64/pages/control_services.h"
#include "ui64/pages/control_window.h"
#include "ui64/pages/images.h"
#include "ui64/ui/resources.h"

namespace {

constexpr INT FACE_STYLE_3D = 2;  // the face style every push button draws
// This id means the button has no caption; CaptionIsEmpty tests for it before trying to load a
// string.
constexpr WORD CAPTION_NONE = 0xffff;
constexpr INT CAPTION_CHARS = 256;     // the caption buffer of the face
constexpr LONG CAPTION_MARGIN = 8;     // text inset of a two-line caption
constexpr LONG CAPTION_LINE_GAP = 7;   // between the two lines
constexpr LONG SEPARATOR_RAISE = 4;    // the separator above the second line
// One of these bits is enough for CtlPushButtonDraw to repaint the whole button; focus and
// selection changes have no partial drawing of their own.
constexpr UINT DRAW_ACTIONS = ODA_DRAWENTIRE | ODA_SELECT | ODA_FOCUS;

HWND PageWindow(const PageRecord *page) { return page ? page->window : nullptr; }

LPWSTR TextBuffer(DriverContext *context) {
  return context && context->workArea ? context->workArea->text : nullptr;
}

// Whether the caption that the face draws for the button (a string, "..." or none) is empty.
bool CaptionIsEmpty(DriverContext *context, const ControlRecord *control) {
  // The choice is passed through the shared work area, so the id has to be read between this call
  // and CtlClearButtonCaption; each path below reaches the clear.
  CtlSelectButtonCaption(context, control);
  const WORD id = context && context->workArea ? context->workArea->buttonCaptionId : 0;
  // Id 0 leaves this false without loading a string, so the button is laid out as one that has a
  // caption.
  bool empty = false;
  if (id == CAPTION_NONE) {
    empty = true;
  } else if (id != 0) {
    WCHAR caption[CAPTION_CHARS] = {};
    ResLoadString(context, id, caption, CAPTION_CHARS, TRUE);
    empty = caption[0] == 0;
  }
  CtlClearButtonCaption(context);
  return empty;
}

// Draws a line of text at `rect`; disabled text gets a white relief one pixel down and right.
void DrawLine(HDC dc, LPCWSTR text, RECT rect, bool enabled, COLORREF textColour) {
  if (enabled) {
    DrawTextW(dc, text, -1, &rect, DT_WORDBREAK);
    return;
  }
  // The white copy has to come first so that the grey text lies over it. A rect starting at 10,10
  // gets its relief at 11,11.
  RECT relief = {rect.left + 1, rect.top + 1, rect.right + 1, rect.bottom + 1};
  SetTextColor(dc, RGB(255, 255, 255));
  DrawTextW(dc, text, -1, &relief, DT_WORDBREAK);
  SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  DrawTextW(dc, text, -1, &rect, DT_WORDBREAK);
  // The caller draws both lines through the same DC, so the colour it read beforehand is put back
  // here.
  SetTextColor(dc, textColour);
}

// The face and both lines of a two-line push button.
void DrawTwoLineCaption(DriverContext *context, PageRecord *page, ControlRecord *control,
                        const CaptionButtonExtra *extra, const DRAWITEMSTRUCT *item, bool pressed, bool focused) {
  HDC dc = item->hDC;
  RECT face = item->rcItem;
  // The face goes down before the text, which is then drawn over it with a transparent background.
  UiDrawButtonFace(context, page, control, nullptr, dc, &face, FACE_STYLE_3D, pressed, focused);
  WCHAR first[WORK_TEXT_CHARS] = {};
  WCHAR second[WORK_TEXT_CHARS] = {};
  ResLoadString(context, extra->firstLineId, first, WORK_TEXT_CHARS, TRUE);
  ResLoadString(context, extra->secondLineId, second, WORK_TEXT_CHARS, TRUE);
  HWND window = control->window ? control->window : item->hwndItem;
  // WM_GETFONT gives null for a control that uses the system font; nothing is selected then, and
  // nothing is put back at the end.
  HFONT font = (HFONT)SendMessageW(window, WM_GETFONT, 0, 0);
  HGDIOBJ oldFont = font ? SelectObject(dc, font) : nullptr;
  const INT oldMode = SetBkMode(dc, TRANSPARENT);
  const COLORREF textColour = GetTextColor(dc);
  const bool enabled = IsWindowEnabled(window) != FALSE;
  RECT text = item->rcItem;
  // The square at the left is as wide as the button is high. In a 200 by 48 button at 0,0 the text
  // area becomes left 48, top 8, right 192, bottom 40.
  text.left += item->rcItem.bottom - item->rcItem.top;  // the image square
  text.top += CAPTION_MARGIN;
  text.right -= CAPTION_MARGIN;
  text.bottom -= CAPTION_MARGIN;
  DrawLine(dc, first, text, enabled, textColour);
  SIZE firstSize = {};
  UiMeasureText(dc, first, &firstSize);
  text.top += firstSize.cy + CAPTION_LINE_GAP;
  DrawLine(dc, second, text, enabled, textColour);
  if (extra->separator) {
    // An enabled button draws the separator with the pen already in the DC; only the disabled one
    // needs a grey pen.
    HPEN grey = enabled ? nullptr : CreatePen(PS_SOLID, 1, GetSysColor(COLOR_GRAYTEXT));
    HGDIOBJ oldPen = grey ? SelectObject(dc, grey) : nullptr;
    MoveToEx(dc, text.left, text.top - SEPARATOR_RAISE, nullptr);
    LineTo(dc, text.right, text.top - SEPARATOR_RAISE);
    if (grey) {
      // GDI does not delete a pen that is still selected into a DC, so the old one goes back
      // first.
      SelectObject(dc, oldPen);
      DeleteObject(grey);
    }
  }
  // The DC belongs to the sender of WM_DRAWITEM and has to be handed back with its mode and font
  // as they were.
  SetBkMode(dc, oldMode);
  if (oldFont) SelectObject(dc, oldFont);
}

// The images of the button's options that the rules do not exclude.
void DrawOptionImages(DriverContext *context, PageRecord *page, ControlRecord *control, bool twoLines,
                      INT captionWidth, const DRAWITEMSTRUCT *item) {
  const UiNode *node = control->node;
  const CompiledModel *model = ModelOfContext(context);
  if (!node || !model) return;
  // The link bits are masked off so that a linked node is compared by its plain type; nodes other
  // than the two pick types have no option images.
  const WORD type = node->type & ~UI_LINK_BITS;
  if (type != UI_PICK_ONE && type != UI_PICK_MANY) return;
  const RECT &r = item->rcItem;
  const LONG width = r.right - r.left;
  const LONG height = r.bottom - r.top;
  LONG x = 0, y = 0;
  DWORD flags = PICTURE_OVER_TARGET;
  if (twoLines) {
    // The point is the centre of the image square, 24,24 in a 200 by 48 button, and the two
    // centring flags make it the middle of the picture.
    x = r.left + height / 2;
    y = r.top + height / 2;
    flags |= PICTURE_CENTRE_X | PICTURE_CENTRE_Y;
  } else {
    // The image square ends where a centred caption begins. In a 200 by 48 button with a caption
    // 60 wide, x is 100 - 30 - 48 = 22 and the square ends at 70; without a caption the square
    // itself is centred, at 100 - 24 = 76.
    x = r.left + (CaptionIsEmpty(context, control) ? width / 2 - height / 2 : width / 2 - captionWidth / 2 - height);
    y = r.top + 2;
  }
  const UiOption *option = ModelGetFirstOption(context, node);
  const LONG count = ListCount(model, option);
  for (LONG n = 0; option && n < count; n++, option = ModelGetNextOption(context, node, option)) {
    const WORD valueId = ModelGetOptionValueId(context, node, option, nullptr);
    // An option without a value id ends the walk, whereas one excluded by the rules is only
    // skipped. The options that remain are all drawn at the same x and y.
    if (!valueId) break;
    if (RuleIsDisabled(node, valueId, context)) continue;
    UiDrawImage(context, page, control, item->hDC, &item->rcItem, x, y, valueId, flags, 0);
  }
}

}  // namespace

INT CtlCheckRefresh(DriverContext *context, PageRecord *page, ControlRecord *control) {
  if (!control || !PageWindow(page)) return 0;
  // The UI value serves directly as the button state: 0 is unchecked, 1 checked and 2
  // undetermined.
  CheckDlgButton(page->window, control->controlId, (UINT)CtlGetUiValue(context, control));
  return 1;
}

INT CtlCheckCommand(DriverContext *context, PageRecord *page, ControlRecord *control, WPARAM wParam, LPARAM) {
  if (!control || !PageWindow(page)) return 0;
  const UINT state = IsDlgButtonChecked(page->window, LOWORD(wParam));
  const ULONGLONG value = CtlGetUiValue(context, control);
  // A value other than 0 and 1 (an undetermined state) does not follow the button.
  if ((state == BST_UNCHECKED && value == 1) || (state == BST_CHECKED && value == 0)) {
    // The 1 returned below says that a change was attempted, not that it was kept: CtlApplyValue
    // puts the old value back when its alert refuses the change.
    CtlApplyValue(context, page, control, value ? 0 : 1);
    return 1;
  }
  return 0;
}

INT CtlCheckActivate(DriverContext *context, PageRecord *page, ControlRecord *control, UINT, WPARAM, LPARAM) {
  if (!control) return 0;
  // The new value is derived from the stored one, not from the button, so this path needs no page
  // window. Every non-zero value, including 2, becomes 0.
  CtlApplyValue(context, page, control, CtlGetUiValue(context, control) ? 0 : 1);
  return 1;
}

INT CtlRadioRefresh(DriverContext *context, PageRecord *page, ControlRecord *control) {
  if (!control || !PageWindow(page)) return 0;
  // A radio button stands for the UI value equal to its own control id, so of several buttons on
  // one item only the one whose id is stored shows as checked.
  const bool selected = CtlGetUiValue(context, control) == control->controlId;
  CheckDlgButton(page->window, control->controlId, selected ? BST_CHECKED : BST_UNCHECKED);
  return 1;
}

INT CtlRadioCommand(DriverContext *context, PageRecord *page, ControlRecord *control, WPARAM wParam, LPARAM) {
  if (!control || !PageWindow(page)) return 0;
  const bool checked = IsDlgButtonChecked(page->window, LOWORD(wParam)) == BST_CHECKED;
  const bool current = CtlGetUiValue(context, control) == control->controlId;
  // When the button and the stored value agree there is nothing to apply, which keeps the alert
  // and the actions from running again.
  if (checked == current) return 0;
  CtlApplyValue(context, page, control, control->controlId);
  return 1;
}

INT CtlRadioActivate(DriverContext *context, PageRecord *page, ControlRecord *control, UINT, WPARAM, LPARAM) {
  if (!control) return 0;
  // Unlike CtlRadioCommand, this does not compare first, so activating the selected button runs
  // its alert and actions again.
  CtlApplyValue(context, page, control, control->controlId);
  return 1;
}

INT CtlPushButtonInit(DriverContext *context, PageRecord *, ControlRecord *control) {
  LPWSTR text = TextBuffer(context);
  if (!control || !text) return 1;
  CtlSelectButtonCaption(context, control);
  const WORD id = context->workArea->buttonCaptionId;
  // Id 0 loads nothing, and the window keeps the text it has.
  if (id) {
    ResLoadString(context, id, text, WORK_TEXT_CHARS, TRUE);
    // An empty caption (id 0xffff, or a string the library lacks) keeps the template's text:
    // the face of an owner-drawn button never shows it, a plain button would lose its label.
    if (text[0] && control->window) SetWindowTextW(control->window, text);
  }
  CtlClearButtonCaption(context);
  return 1;
}

INT CtlCaptionButtonInit(DriverContext *context, PageRecord *, ControlRecord *control) {
  const CaptionButtonExtra *extra = (const CaptionButtonExtra *)CtlGetExtra(control, EXTRA_KIND_CAPTION_BUTTON);
  LPWSTR text = TextBuffer(context);
  if (!extra || !text) return 1;
  ResLoadString(context, extra->firstLineId, text, WORK_TEXT_CHARS, TRUE);
  const size_t length = WcsLen(text);
  // The second line takes the room left after the blank.
  if (length + 2 < WORK_TEXT_CHARS) {
    text[length] = W(' ');
    ResLoadString(context, extra->secondLineId, text + length + 1, (INT)(WORK_TEXT_CHARS - length - 1), TRUE);
  }
  if (control->window) SetWindowTextW(control->window, text);
  return 1;
}

INT CtlPushButtonCommand(DriverContext *context, PageRecord *page, ControlRecord *control, WPARAM, LPARAM) {
  // Zero means that no alert was answered. Every answer from the message box is non-zero, even OK,
  // so the node's actions and event code are then skipped; PageRunNodeAlert has already run the
  // alert's own action.
  if (control && control->node && PageRunNodeAlert(context, page, control->node) == 0)
    PageRunNodeActions(context, page, control->node, control->eventCode);
  return 1;
}

INT CtlPushButtonDraw(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM,
                      LPARAM lParam) {
  if (!control || !lParam) return 0;
  if (message == WM_MEASUREITEM) {
    MEASUREITEMSTRUCT *measure = (MEASUREITEMSTRUCT *)lParam;
    RECT client = {};
    // Reporting the present client size keeps the button at the size its window already has.
    GetClientRect(control->window, &client);
    measure->itemWidth = (UINT)(client.right - client.left);
    measure->itemHeight = (UINT)(client.bottom - client.top);
    return 1;
  }
  if (message != WM_DRAWITEM) return 0;
  const DRAWITEMSTRUCT *item = (const DRAWITEMSTRUCT *)lParam;
  if (!(item->itemAction & DRAW_ACTIONS) || !item->hDC) return 1;
  const bool focused = (item->itemAction & ODA_FOCUS) || (item->itemState & ODS_FOCUS);
  const bool pressed = (item->itemState & ODS_SELECTED) != 0;
  const CaptionButtonExtra *extra = (const CaptionButtonExtra *)CtlGetExtra(control, EXTRA_KIND_CAPTION_BUTTON);
  INT captionWidth = 0;
  if (extra) {
    DrawTwoLineCaption(context, page, control, extra, item, pressed, focused);
  } else {
    RECT face = item->rcItem;
    HWND window = control->window ? control->window : item->hwndItem;
    // The caption choice has to be in place while the face is drawn and is cleared straight after;
    // DrawOptionImages selects it again for its own test.
    CtlSelectButtonCaption(context, control);
    captionWidth = UiDrawButtonFace(context, page, control, window, item->hDC, &face, FACE_STYLE_3D, pressed, focused);
    CtlClearButtonCaption(context);
  }
  // The images come after the face, which would otherwise cover them. The caption width stays 0
  // for a two-line button, whose layout does not use it.
  DrawOptionImages(context, page, control, extra != nullptr, captionWidth, item);
  return 1;
}

LRESULT CALLBACK CtlPushButtonWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!GetWindowLongPtrW(window, GWLP_USERDATA)) return 0;
  return CtlWindowProc(window, message, wParam, lParam);
}

void CtlStepButtonsApply(DriverContext *context, PageRecord *page, ControlRecord *control) {
  const StepButtonExtra *extra = (const StepButtonExtra *)CtlGetExtra(control, EXTRA_KIND_STEP_BUTTONS);
  const CompiledModel *model = ModelOfContext(context);
  if (!extra || !extra->entries || !model) return;
  for (SHORT n = 0; n < extra->count; n++) {
    const StepEntry &entry = extra->entries[n];
    ControlRecord *target = CtlFindById(context, page, (WORD)entry.controlId);
    NumericRange range = {};
    // An entry whose control is not found, or has no item, node or numeric range, is passed over;
    // the remaining entries still step.
    if (!target || !target->item || !target->node || !ModelReadNumericRange(model, target->node, &range)) continue;
    // Values are signed 32-bit patterns; the maximum limits first, so a minimum above it wins.
    LONGLONG value = (LONGLONG)(LONG)(DWORD)CtlGetUiValue(context, target) + entry.step;
    if (value > range.maximum) value = range.maximum;
    if (value < range.minimum) value = range.minimum;
    // The cast through DWORD stores a negative result as its 32-bit pattern without sign
    // extension, -1 as 0xFFFFFFFF, the form the read above expects.
    CtlSetUiValue(context, target, (DWORD)(LONG)value);
  }
}
