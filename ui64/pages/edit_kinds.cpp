// The edit kinds. Text edits store what is typed at once, cut to what the item holds, and trim
// blanks when they lose the focus. Numeric edits store every value typed that the item can hold
// (rules and alerts wait for the focus loss), refuse other input by restoring the text they last
// accepted, and keep partial input (a number followed by the separator) through refreshes.
#include "ui64/pages/edit_kinds.h"

#include <cstring>
#include <iterator>

#include <wchar16.h>

#include "core/catalogue/item_lookup.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/locale_codes.h"
#include "core/items/strconv.h"
#include "core/items/units.h"
#include "core/model/model_nodes.h"
#include "ui64/pages/change_cascade.h"
#include "ui64/pages/control_services.h"
#include "core/items/display_range.h"
#include "ui64/ui/resources.h"

namespace {

constexpr INT TEXT_CHARS = WORK_TEXT_CHARS;  // every text buffer of the edits
constexpr INT UNIT_CHARS = 16;               // the unit string as the text limit counts it
constexpr INT LIMIT_CAPPED = 260;            // text limit of controls flagged CONTROL_LIMIT_CAPPED
constexpr INT LIMIT_WITHOUT_RANGE = 6;       // text limit of a numeric edit without a range

// ControlRecord flags read here.
constexpr DWORD CONTROL_LENGTH = 0x80000000;      // shows a length item in the display unit
constexpr DWORD CONTROL_KEEP_BLANKS = 0x800000;   // blanks around the text stay at focus loss
constexpr DWORD CONTROL_LIMIT_CAPPED = 0x400000;  // the text limit stops at 260 characters
constexpr WORD EXTRA_CHOICE_OPTIONS = 4;          // a text edit with it belongs to a feature page
constexpr SHORT DISPLAY_PASSWORD = 0x100;         // StringAttr display bit of a password
constexpr WORD ITEM_DISPLAY_UNIT = 171;           // zdmDspUnit

// Feature notifications of the numeric edit, each with the record {control; value}.
constexpr DWORD NOTIFY_SHOWN_VALUE = 38;     // refresh: a display value to show instead
constexpr DWORD NOTIFY_TYPED_VALUE = 39;     // typing: the parsed display value
constexpr DWORD NOTIFY_COMPARE_VALUE = 40;   // focus loss: a display value to compare with
constexpr DWORD NOTIFY_STORE_VALUE = 41;     // focus loss: the device value about to be stored
constexpr DWORD NOTIFY_KEEP_INCH_TEXT = 51;  // refresh in inches: keep text of two decimals

// Largest integer parts of a length whose 1/1200-inch value stays within a signed 32-bit number.
constexpr LONG LENGTH_MAX_MM = 45455070;
constexpr LONG LENGTH_MAX_INCH = 1789569;

bool IsHidden(const ControlRecord *control) { return (control->state & 0x3) != 0; }
bool IsLength(const ControlRecord *control) { return (control->flags & CONTROL_LENGTH) != 0; }
bool HasFocus(const ControlRecord *control) { return control->window && GetFocus() == control->window; }
bool IsMultiLine(HWND window) { return (GetWindowLongPtrW(window, GWL_STYLE) & ES_MULTILINE) != 0; }
bool IsStored(const ItemRow *row) { return row && ItemTypeGetArea(row->type) != ITEM_AREA_NONE; }
DWORD KindOf(const ItemRow *row) { return ItemTypeGetKind(row->type); }
DWORD SizeOf(const ItemRow *row) { return ItemTypeGetSize(row->type); }
bool IsWideText(const ItemRow *row) { return KindOf(row) == ITEM_KIND_TEXTW || KindOf(row) == ITEM_KIND_TEXTW_TABLE; }
bool IsInteger(const ItemRow *row) { return KindOf(row) >= ITEM_KIND_I8 && KindOf(row) <= ITEM_KIND_U32; }
bool ChangeMarked(const ItemRow *row) { return row && (row->state & ITEM_STATE_CHANGE_MASK) == ITEM_STATE_CHANGED; }

BOOL RangeOf(DriverContext *context, const ControlRecord *control, NumericRange *range) {
  return control->node && ModelReadNumericRange(ModelOfContext(context), control->node, range);
}
BOOL StringAttrOf(DriverContext *context, const ControlRecord *control, StringAttr *attr) {
  return control->node && ModelReadStringAttr(ModelOfContext(context), control->node, attr);
}

// Whether `value` fits the integer field of the row's kind.
bool FitsItem(const ItemRow *row, LONGLONG value) {
  switch (KindOf(row)) {
    case ITEM_KIND_I8: return value >= -128 && value <= 127;
    case ITEM_KIND_I16: return value >= -32768 && value <= 32767;
    case ITEM_KIND_I32: return value >= (LONGLONG)INT32_MIN && value <= INT32_MAX;
    case ITEM_KIND_U8: return value >= 0 && value <= 255;
    case ITEM_KIND_U16: return value >= 0 && value <= 65535;
    case ITEM_KIND_U32: return value >= 0 && value <= INT32_MAX;
    default: return false;
  }
}

// The item's UI value as the signed number the edit shows (16- and 8-bit signed kinds read as
// sign-extended 32-bit patterns).
LONG UiValueOf(DriverContext *context, const ControlRecord *control) {
  return (LONG)(DWORD)CtlGetUiValue(context, control);
}

// Display scale of a length control: tenths of a millimetre or hundredths of an inch.
LONG LengthScale(DriverContext *context) { return UnitIsMetric(context) ? 10 : 100; }

// Raises a notification with the record {control; value}; the answer, 0 when nobody set one.
LONGLONG Notify(DriverContext *context, DWORD code, ControlRecord *control, LONGLONG value) {
  ULONGLONG record[2] = {(ULONGLONG)(ULONG_PTR)control, (ULONGLONG)value};
  FeatureDispatchNotify(context, code, record);
  return (LONGLONG)record[1];
}

// Every "\r\n" of an edit's text becomes the stored form "\\n" (in place: the lengths match).
void EncodeLineBreaks(LPWSTR text) {
  for (; *text; text++)
    if (text[0] == W('\r') && text[1] == W('\n')) text[0] = W('\\'), text[1] = W('n');
}
// Every stored "\\n" becomes "\r\n" (in place).
void DecodeLineBreaks(LPWSTR text) {
  for (; *text; text++)
    if (text[0] == W('\\') && text[1] == W('n')) text[0] = W('\r'), text[1] = W('\n');
}

// Cuts `text` (a buffer of TEXT_CHARS characters) to what the row's field holds: 8-bit kinds to size - 1 bytes of the ANSI code
// page on a character boundary, wide kinds to size / 2 - 1 characters.
void CutToItem(const ItemRow *row, LPWSTR text) {
  const DWORD size = SizeOf(row);
  if (IsWideText(row)) {
    const size_t limit = size / 2 ? size / 2 - 1 : 0;
    if (WcsLen(text) > limit) text[limit] = 0;
    return;
  }
  if (size == 0 || size > (DWORD)TEXT_CHARS * 2) return;
  CHAR bytes[TEXT_CHARS * 2 + 1] = {};
  StrWideToAnsi(bytes, text, (INT)size - 1);  // zero-filled: the cut text stays terminated
  StrAnsiToWide(text, bytes, TEXT_CHARS);
}

// Reads the item's text into `buffer` (TEXT_CHARS characters); false when it cannot.
bool ReadItemText(DriverContext *context, const ItemRow *row, LPWSTR buffer) {
  buffer[0] = 0;
  if (!IsStored(row) || SizeOf(row) + 1 > (DWORD)TEXT_CHARS) return false;
  return ItemGetText(context, row, buffer) != nullptr;
}

// The number text of `value` with the control's scale and the range's unit suffix.
void FormatNumber(DriverContext *context, const ControlRecord *control, const NumericRange *range, LONG value,
                  LPWSTR buffer) {
  const LONG scale = IsLength(control) ? LengthScale(context) : range ? range->scale : 1;
  StrFormatFixedPoint(buffer, scale, value, context);
  if (!range || !range->n) return;
  const size_t used = WcsLen(buffer);
  ResLoadString(context, (WORD)range->n, buffer + used, TEXT_CHARS - (INT)used, TRUE);
}

// The edit's text as the field should show the item now: the display value of a length
// control, the UI value of the others.
void FormatCurrent(DriverContext *context, const ControlRecord *control, const NumericRange *range, LONG device,
                   LPWSTR buffer) {
  FormatNumber(context, control, range, IsLength(control) ? UnitDeviceToDisplay(context, 0, device) : device,
               buffer);
}

// Parses a numeric edit's text: `display` the number typed (in display units for a length
// control), `device` the value to store. False when the number leaves 32 bits.
bool ParseTyped(DriverContext *context, const ControlRecord *control, const NumericRange *range, LPCWSTR text,
                LONG *display, LONG *device) {
  const LONG scale = IsLength(control) ? LengthScale(context) : range ? range->scale : 1;
  if (!NumParseDisplayText(text, scale, context, display)) return false;
  *device = IsLength(control) ? UnitDisplayToDevice(context, 0, *display) : *display;
  return true;
}

// Whether a parsed value may be stored in the control's item: it fits the item's width, and a
// length is not negative and keeps its 1/1200-inch value within 32 bits.
bool Acceptable(DriverContext *context, const ControlRecord *control, LONG display, LONG device) {
  if (IsLength(control)) {
    if (display < 0 || device < 0) return false;
    const LONG scale = LengthScale(context);
    if (display / scale > (scale == 10 ? LENGTH_MAX_MM : LENGTH_MAX_INCH)) return false;
  }
  return FitsItem(control->item, device);
}

// Remembers `text` as the one the numeric edit last accepted.
void KeepAccepted(DriverContext *context, const ControlRecord *control, LPCWSTR text) {
  if (!context->workArea) return;
  EditTypingState &kept = context->workArea->edits;
  kept.window = WcsCpyN(kept.text, std::size(kept.text), text) ? control->window : nullptr;
}

// Puts back the text the numeric edit last accepted when it is still acceptable, else the text
// of the item's value; the caret goes to its end. The text put back is not refused again: a
// restore inside a restore does nothing.
void RestoreAccepted(DriverContext *context, const ControlRecord *control, const NumericRange *range) {
  if (!context->workArea || context->workArea->edits.restoring) return;
  EditTypingState &kept = context->workArea->edits;
  WCHAR text[TEXT_CHARS];
  LONG display = 0, device = 0;
  if (kept.window == control->window && ParseTyped(context, control, range, kept.text, &display, &device) &&
      Acceptable(context, control, display, device))
    WcsCpyN(text, TEXT_CHARS, kept.text);
  else
    FormatCurrent(context, control, range, UiValueOf(context, control), text);
  kept.restoring = 1;
  SetWindowTextW(control->window, text);
  kept.restoring = 0;
  const LPARAM end = (LPARAM)WcsLen(text);
  SendMessageW(control->window, EM_SETSEL, (WPARAM)end, end);
}

// The refresh's step for a length control whose field is empty: a value outside the node's
// range is pulled onto the nearer bound; then the display value, held inside the display range.
LONG ShownLength(DriverContext *context, ControlRecord *control, const NumericRange *range, bool empty,
                 LONG current) {
  if (range && empty && !IsHidden(control)) {
    if (current > range->maximum) current = range->maximum;
    else if (current < range->minimum) current = range->minimum;
    if (current != UiValueOf(context, control)) CtlSetUiValue(context, control, (DWORD)current);
  }
  LONG display = UnitDeviceToDisplay(context, 0, current);
  LONG low = 0, high = 0;
  if (range && CtlGetDisplayRange(context, control, &low, &high)) {
    if (current <= range->maximum && display > high) display = high;
    else if (current >= range->minimum && display < low) display = low;
  }
  return display;
}

}  // namespace

BOOL NumParseDisplayText(LPCWSTR text, LONG scale, DriverContext *context, LONG *value) {
  *value = 0;
  if (!text) return TRUE;
  int decimals = 0;
  for (LONG s = scale; s > 1 && s % 10 == 0; s /= 10) decimals++;
  const WCHAR separator = LangUsesDecimalComma(context) ? W(',') : W('.');
  bool negative = false;
  while (*text && (*text < W('0') || *text > W('9'))) negative |= *text++ == W('-');
  if (!*text) return TRUE;
  // The magnitude may reach 2^31 (the negative bound); past it the text is refused.
  constexpr LONGLONG LIMIT = (LONGLONG)INT32_MAX + 1;
  LONGLONG magnitude = 0;
  bool over = false;
  for (; *text >= W('0') && *text <= W('9'); text++) {
    magnitude = magnitude * 10 + (*text - W('0'));
    over |= magnitude > LIMIT;
    if (over) magnitude = LIMIT + 1;  // stays past the limit without overflowing
  }
  int given = 0;
  if (*text == separator)
    for (text++; given < decimals && *text >= W('0') && *text <= W('9'); text++, given++) {
      magnitude = magnitude * 10 + (*text - W('0'));
      over |= magnitude > LIMIT;
      if (over) magnitude = LIMIT + 1;
    }
  for (; given < decimals; given++) {
    magnitude *= 10;
    over |= magnitude > LIMIT;
    if (over) magnitude = LIMIT + 1;
  }
  const LONGLONG result = negative ? -magnitude : magnitude;
  if (over || result > INT32_MAX) return FALSE;
  *value = (LONG)result;
  return TRUE;
}

INT CtlEditInit(DriverContext *context, PageRecord *, ControlRecord *control) {
  if (!context || !control || !control->window) return 0;
  StringAttr attr;
  if (StringAttrOf(context, control, &attr)) {
    INT limit = attr.maxLength;
    if (limit > LIMIT_CAPPED && (control->flags & CONTROL_LIMIT_CAPPED)) limit = LIMIT_CAPPED;
    SendMessageW(control->window, EM_LIMITTEXT, (WPARAM)limit, 0);
    // Any attribute set with the password bit still hides the text.
    if ((attr.display & DISPLAY_PASSWORD) && SendMessageW(control->window, EM_GETPASSWORDCHAR, 0, 0) != W('*'))
      SendMessageW(control->window, EM_SETPASSWORDCHAR, (WPARAM)W('*'), 0);
    return 0;
  }
  const ItemRow *row = control->item;
  if (!row) return 0;
  const DWORD size = SizeOf(row);
  const DWORD limit = IsWideText(row) ? (size / 2 ? size / 2 - 1 : 0) : (size ? size - 1 : 0);
  SendMessageW(control->window, EM_LIMITTEXT, (WPARAM)limit, 0);
  return 0;
}

INT CtlEditRefresh(DriverContext *context, PageRecord *, ControlRecord *control) {
  if (!context || !control || !control->window) return 0;
  // The text of an edit with choice options belongs to its feature page.
  if (CtlGetExtra(control, EXTRA_CHOICE_OPTIONS)) return 0;
  WCHAR text[TEXT_CHARS], shown[TEXT_CHARS];
  if (!ReadItemText(context, control->item, text)) return 0;
  if (IsMultiLine(control->window)) DecodeLineBreaks(text);
  GetWindowTextW(control->window, shown, TEXT_CHARS);
  if (WcsCmp(text, shown) != 0) SetWindowTextW(control->window, text);
  return 1;
}

INT CtlEditCommand(DriverContext *context, PageRecord *, ControlRecord *control, WPARAM wParam, LPARAM) {
  if (!context || !control || !control->window || !IsStored(control->item)) return 0;
  ItemRow *row = control->item;
  const WORD code = HIWORD(wParam);
  WCHAR text[TEXT_CHARS], stored[TEXT_CHARS];
  if (code == EN_CHANGE || code == EN_UPDATE) {
    GetWindowTextW(control->window, text, TEXT_CHARS);
    if (IsMultiLine(control->window)) EncodeLineBreaks(text);
    CutToItem(row, text);
    if (!ReadItemText(context, row, stored) || WcsCmp(text, stored) != 0) ItemSetText(context, row, text);
    return 1;
  }
  if (code != EN_KILLFOCUS) return 0;
  const DWORD room = SizeOf(row) + 1 < (DWORD)TEXT_CHARS ? SizeOf(row) + 1 : (DWORD)TEXT_CHARS;
  GetWindowTextW(control->window, text, (INT)room);
  const bool multiLine = IsMultiLine(control->window);
  if (multiLine) EncodeLineBreaks(text);
  if (control->flags & CONTROL_KEEP_BLANKS) return 0;
  const size_t length = WcsLen(text);
  size_t first = 0, end = length;
  while (first < end && (text[first] == W(' ') || text[first] == W('\t'))) first++;
  while (end > first && (text[end - 1] == W(' ') || text[end - 1] == W('\t'))) end--;
  if (end - first == length) return 0;
  memmove(text, text + first, (end - first) * sizeof(WCHAR));
  text[end - first] = 0;
  CutToItem(row, text);
  ItemSetText(context, row, text);
  if (multiLine) DecodeLineBreaks(text);
  SetWindowTextW(control->window, text);
  return 0;
}

INT CtlNumEditInit(DriverContext *context, PageRecord *, ControlRecord *control) {
  if (!context || !control || !control->window) return 0;
  NumericRange range;
  INT limit = LIMIT_WITHOUT_RANGE;
  if (RangeOf(context, control, &range)) {
    WCHAR unit[UNIT_CHARS] = {};
    if (range.n) ResLoadString(context, (WORD)range.n, unit, UNIT_CHARS, TRUE);
    limit = range.q1 > 0 ? range.q1 + (INT)WcsLen(unit) : (INT)WcsLen(unit);
  }
  SendMessageW(control->window, EM_LIMITTEXT, (WPARAM)limit, 0);
  return 0;
}

INT CtlNumEditRefresh(DriverContext *context, PageRecord *, ControlRecord *control) {
  if (!context || !control || !control->window || !control->item) return 0;
  NumericRange range;
  const NumericRange *ranged = RangeOf(context, control, &range) ? &range : nullptr;
  const bool length = IsLength(control);
  WCHAR text[TEXT_CHARS];
  GetWindowTextW(control->window, text, TEXT_CHARS);
  // A text typed in the unit that has just changed means nothing any more.
  if (length && ChangeMarked(ItemFindById(context, ITEM_DISPLAY_UNIT))) text[0] = 0;
  const bool empty = text[0] == 0;
  LONG typedDisplay = 0, typed = 0;
  const bool parsed = ParseTyped(context, control, ranged, text, &typedDisplay, &typed);

  const LONGLONG answer = Notify(context, NOTIFY_SHOWN_VALUE, control, 0);
  LONG current = UiValueOf(context, control);
  if (answer) current = length ? UnitDisplayToDevice(context, 0, (LONG)answer) : (LONG)answer;

  bool equivalent = false;
  if (length && !UnitIsMetric(context) && Notify(context, NOTIFY_KEEP_INCH_TEXT, control, 0)) {
    LONG hundredths = 0;
    equivalent = NumParseDisplayText(text, 100, context, &hundredths) &&
                 hundredths == UnitDeviceToDisplay(context, 0, current);
  }
  const bool focused = HasFocus(control);
  if ((!empty || focused) && (!ChangeMarked(control->item) || focused) &&
      ((parsed && typed == current) || equivalent))
    return 1;

  WCHAR shown[TEXT_CHARS];
  if (length) FormatNumber(context, control, ranged, ShownLength(context, control, ranged, empty, current), shown);
  else FormatNumber(context, control, ranged, current, shown);
  if (WcsCmp(shown, text) != 0) SetWindowTextW(control->window, shown);
  return 1;
}

INT CtlNumEditCommand(DriverContext *context, PageRecord *, ControlRecord *control, WPARAM wParam, LPARAM) {
  if (!context || !control || !control->window || IsHidden(control)) return 0;
  NumericRange range;
  const NumericRange *ranged = RangeOf(context, control, &range) ? &range : nullptr;
  const WORD code = HIWORD(wParam);
  WCHAR text[TEXT_CHARS];
  if (code == EN_UPDATE) {
    if (!ranged || !range.n) return 0;
    WCHAR unit[TEXT_CHARS] = {};
    ResLoadString(context, (WORD)range.n, unit, TEXT_CHARS, TRUE);
    GetWindowTextW(control->window, text, TEXT_CHARS);
    const size_t textLength = WcsLen(text), unitLength = WcsLen(unit);
    const bool suffixed = unitLength && textLength >= unitLength && !WcsCmp(text + textLength - unitLength, unit);
    const size_t characters = range.q1 > 0 ? (size_t)range.q1 : 0;
    SendMessageW(control->window, EM_LIMITTEXT, (WPARAM)(characters + (suffixed ? unitLength : 0)), 0);
    return 0;
  }
  if (code != EN_CHANGE || !control->item) return 0;
  if (!IsInteger(control->item)) return 1;
  GetWindowTextW(control->window, text, TEXT_CHARS);
  LONG display = 0, device = 0;
  if (!ParseTyped(context, control, ranged, text, &display, &device) ||
      !Acceptable(context, control, display, device)) {
    RestoreAccepted(context, control, ranged);
    return 0;
  }
  KeepAccepted(context, control, text);
  const LONG current = UiValueOf(context, control);
  if (IsLength(control) && display == UnitDeviceToDisplay(context, 0, current)) return 0;
  if (device == current) return 0;
  Notify(context, NOTIFY_TYPED_VALUE, control, display);
  CtlSetUiValue(context, control, (DWORD)device);
  return 1;
}

INT CtlNumEditMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM,
                      LPARAM) {
  if (message != WM_KILLFOCUS || !context || !control || !control->window || !control->item) return 0;
  NumericRange range;
  if (!RangeOf(context, control, &range)) return 0;
  const bool length = IsLength(control);
  WCHAR text[TEXT_CHARS], shown[TEXT_CHARS];
  GetWindowTextW(control->window, text, TEXT_CHARS);
  LONG value = UiValueOf(context, control);

  // A length whose text still shows the item's value keeps the value it stands for.
  bool keep = false;
  if (length) {
    FormatCurrent(context, control, &range, value, shown);
    keep = WcsCmp(text, shown) == 0;
  }
  LONG display = 0, device = value;
  if (!keep && IsInteger(control->item)) {
    if (ParseTyped(context, control, &range, text, &display, &device) &&
        Acceptable(context, control, display, device)) {
      const LONGLONG answer = Notify(context, NOTIFY_COMPARE_VALUE, control, 0);
      const LONG current = answer ? (length ? UnitDisplayToDevice(context, 0, (LONG)answer) : (LONG)answer) : value;
      if (device != current) {
        if (answer) Notify(context, NOTIFY_STORE_VALUE, control, device);
        CtlSetUiValue(context, control, (DWORD)device);
      }
    } else {
      RestoreAccepted(context, control, &range);
      device = value;
    }
  }
  CtlApplyChange(context, page, control, (DWORD)device, 0);

  // The free-size dialogs hold a length inside the range the dialog allows.
  LONG low = 0, high = 0;
  if (page && length && (page->pageId == RES_PAGE_FREESIZE_LIST || page->pageId == RES_PAGE_FREESIZE_INPUT) &&
      CtlGetDisplayRange(context, control, &low, &high)) {
    const LONG shownDisplay = UnitDeviceToDisplay(context, 0, UiValueOf(context, control));
    if (shownDisplay < low || shownDisplay > high) {
      const LONG bound = UnitDisplayToDevice(context, 0, shownDisplay < low ? low : high);
      Notify(context, NOTIFY_STORE_VALUE, control, bound);
      CtlSetUiValue(context, control, (DWORD)bound);
    }
  }
  control->item->state = (control->item->state & ~ITEM_STATE_CHANGE_MASK) | ITEM_STATE_CHANGED;
  InvalidateRect(control->window, nullptr, TRUE);
  return 0;
}
