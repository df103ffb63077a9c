// Settings summaries: builds the text of a control's summary lines (each line its label and the
// value text of its setting, shown under the line's condition) or, for a text control without
// lines, the text of its item, and sets the window text only when it changed, since the owners
// rebuild it on every paint of the control.
#include "ui64/pages/summary_text.h"

#include <wchar16.h>
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/system/memory.h"
#include "ui64/ui/resources.h"

namespace {

constexpr INT kOwnTextChars = 1025;  // a control's own window text: up to 1024 characters

// Appends `text` to the `length` characters of `buffer`, cut to the room left.
void Append(LPWSTR buffer, INT capacity, INT &length, LPCWSTR text) {
  if (length >= capacity - 1) return;
  WcsCpyN(buffer + length, (size_t)(capacity - length), text);
  length += (INT)WcsLen(buffer + length);
}

// The text of the summary lines into `text` (`capacity` characters).
void BuildLines(DriverContext *context, const SummaryLine *lines, LONG count, LPWSTR text, INT capacity) {
  INT length = 0;
  text[0] = 0;
  for (LONG i = 0; i < count; i++) {
    if (!SummaryLineIsShown(context, lines, count, i)) continue;
    const SummaryLine &line = lines[i];
    if (length < capacity - 1) {
      ResLoadString(context, line.label, text + length, capacity - length, TRUE);
      length += (INT)WcsLen(text + length);
    }
    // A line with a switch shows the setting it switches while the switch is on (or has no
    // switch), and the switch's own text otherwise.
    const ULONGLONG on = line.symbolA ? ItemGetUiValueBySymbol(context, line.symbolA, nullptr) : 1;
    const WORD shown = on == 1 && line.symbolB ? line.symbolB : line.symbolA;
    if (shown && length < capacity - 1) {
      ItemFormatValueText(context, shown, text + length, (DWORD)(capacity - length));
      length += (INT)WcsLen(text + length);
    }
    if (i == count - 1) return;
    Append(text, capacity, length, W("\r\n"));
    if (capacity - length < SUMMARY_MIN_ROOM) {
      Append(text, capacity, length, SUMMARY_OVERFLOW_MARK);
      return;
    }
  }
}

// The text of a control without lines: its item's text when the item has storage, else the
// window's own text.
void BuildPlain(DriverContext *context, const ControlRecord *control, LPWSTR text, INT capacity) {
  text[0] = 0;
  const ItemRow *item = control->item;
  if (item && ItemTypeGetArea(item->type) != ITEM_AREA_NONE) {
    ItemGetText(context, item, text);
    return;
  }
  if (control->window) GetWindowTextW(control->window, text, capacity < kOwnTextChars ? capacity : kOwnTextChars);
}

// Backslash and 'n' become CR LF, in place (both are two characters).
void BreakLines(LPWSTR text) {
  for (; text[0]; text++)
    if (text[0] == W('\\') && text[1] == W('n')) {
      text[0] = W('\r');
      text[1] = W('\n');
      text++;
    }
}

}  // namespace

void SummaryBuildText(DriverContext *context, PageRecord *, ControlRecord *control) {
  if (!context || !control || !control->window) return;
  const SummaryLine *lines = nullptr;
  const LONG count = SummaryGetLines(control, &lines);
  INT capacity = count >= 0 ? SUMMARY_TEXT_CHARS : SUMMARY_PLAIN_TEXT_CHARS;
  // An item's text needs its field's size + 1 characters.
  if (count < 0 && control->item) {
    const INT field = (INT)ItemTypeGetSize(control->item->type) + 1;
    if (field > capacity) capacity = field;
  }
  LPWSTR text = (LPWSTR)MemAllocZeroed(sizeof(WCHAR) * (SIZE_T)capacity);
  LPWSTR current = (LPWSTR)MemAllocZeroed(sizeof(WCHAR) * (SIZE_T)capacity);
  if (text && current) {
    if (count >= 0)
      BuildLines(context, lines, count, text, capacity);
    else
      BuildPlain(context, control, text, capacity);
    if (GetWindowLongW(control->window, GWL_STYLE) & ES_MULTILINE) BreakLines(text);
    // Both texts are read within the same capacity, so a control's own text longer than that
    // compares equal and is not cut.
    GetWindowTextW(control->window, current, capacity);
    if (WcsCmp(text, current) != 0) SetWindowTextW(control->window, text);
  }
  MemFree(text);
  MemFree(current);
}

INT StatusPageOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM,
                        LPARAM) {
  if (control && control->controlId == SUMMARY_STATUS_CONTROL && message == WM_PAINT)
    SummaryBuildText(context, page, control);
  return 0;
}

INT StatusOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam,
                    LPARAM lParam, void *) {
  if (!page || page->pageId != SUMMARY_STATUS_PAGE) return 0;
  return StatusPageOnMessage(context, page, control, message, wParam, lParam);
}

BOOL StatusTakesPage(WORD pageId, UINT) { return pageId == SUMMARY_STATUS_PAGE; }
