// EDIT: single- and multi-line edit controls.
//
// The text is the control's own (WM_SETTEXT / WM_GETTEXT answer it; the window's text is kept
// equal to it). The selection runs from an anchor to the caret; EM_GETSEL answers it in order.
// Lines of a multi-line control end at "\r\n" and, without ES_AUTOHSCROLL, also wrap at the
// control's width after a word.
//
// What the user changes (typing, paste, cut, clear, undo) and EM_REPLACESEL keep to the text
// limit: an insertion that would pass it is cut to fit and the parent gets EN_MAXTEXT. A change
// sends EN_UPDATE, then EN_CHANGE; WM_SETTEXT sends them too, except EN_CHANGE for a multi-line
// control. WM_SETTEXT is not limited, clears the modification flag and the undo buffer.
//
// A password control (ES_PASSWORD, single line) shows its password character ('*' unless
// EM_SETPASSWORDCHAR gives another) for each character, never copies or cuts to the clipboard,
// and EM_SETPASSWORDCHAR with 0 removes ES_PASSWORD (with a character, sets it): the style is
// how tools tell a password control. ES_NUMBER takes typed digits only (pasted text is not
// filtered), ES_READONLY takes no change from the user, ES_UPPERCASE / ES_LOWERCASE convert
// what is typed, pasted or replaced.
//
// Caveats: one level of undo; no IME; no word-break procedure; tab stops are every 8 average
// characters; EM_SETHANDLE, EM_GETHANDLE and EM_FMTLINES are not supported.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/user32/controls.h"
#include "platform/user32/ctl_common.h"

namespace plat::user {

namespace {

using namespace ctl;

// Applies to insertions through ReplaceSel only. Text that arrives with creation or WM_SETTEXT may
// be longer.
constexpr size_t kDefaultLimit = 32767;  // characters, until EM_LIMITTEXT sets another
constexpr int kMargin = 1;

// Start and length index into EditState::text, so a list of these is valid only for the text it
// was built from.
struct Line {
  size_t start = 0, length = 0;  // without the line break
};

// Both ends of the selection stay within the text's length, and lines describes the current text.
// Code that changes the text, the font or the available width therefore has to run Layout before
// anything reads lines again.
struct EditState {
  std::u16string text;
  size_t anchor = 0, caret = 0;
  size_t limit = kDefaultLimit;
  char16_t password = 0;
  bool modified = false;
  bool canUndo = false;
  std::u16string undoText;
  size_t undoAnchor = 0, undoCaret = 0;
  HFONT font = nullptr;
  bool focus = false;
  bool mouseDown = false;
  size_t first = 0;  // top line (multi-line) or first visible character (single line)
  std::vector<Line> lines;
  RECT format = {};  // EM_SETRECT's formatting rectangle ({0} while the client area sets it)
  int marginLeft = kMargin, marginRight = kMargin;
};

// The table owns each state from WM_NCCREATE until WM_NCDESTROY; the procedure and the helpers
// only borrow it for the length of a message.
StateTable<EditState> gStates;

bool Multi(HWND h) { return (StyleOf(h) & ES_MULTILINE) != 0; }

size_t SelMin(const EditState &s) { return std::min(s.anchor, s.caret); }
size_t SelMax(const EditState &s) { return std::max(s.anchor, s.caret); }

// What the control shows for its text (the password character in place of each character).
std::u16string Shown(HWND h, const EditState &s) {
  // The result has exactly one character for each character of the text, so an index into the text
  // is also an index into what is shown. Measuring, hit testing and painting rely on that.
  if (s.password && !Multi(h)) return std::u16string(s.text.size(), s.password);
  return s.text;
}

// A rectangle set by EM_SETRECT replaces the client area and the margins together; the margins
// count only while none is set. When the margins are wider than the client area, the right edge is
// pulled back to the left one, so the width is 0 and not negative.
RECT FormatRect(HWND h, const EditState &s) {
  if (s.format.right > s.format.left) return s.format;
  RECT rc;
  GetClientRect(h, &rc);
  rc.left += s.marginLeft;
  rc.right -= s.marginRight;
  if (rc.right < rc.left) rc.right = rc.left;
  return rc;
}

// Splits the text into lines: at "\r\n", and (wrapping) after the last blank that lets a line fit.
void Layout(HWND h, EditState &s) {
  // At least one line is left in every case: a single-line control gets one line for its whole
  // text, and a multi-line one gets a line for each hard line, even an empty one. For "a\r\n" the
  // result is {0, 1} and {3, 0}, the second being where the caret goes after the break. Callers
  // index lines without testing for an empty list because of this.
  s.lines.clear();
  if (!Multi(h)) {
    s.lines.push_back(Line{0, s.text.size()});
    return;
  }
  // ES_AUTOHSCROLL turns wrapping off, which leaves "\r\n" as the only thing that ends a line.
  bool wrap = !(StyleOf(h) & ES_AUTOHSCROLL);
  RECT fr = FormatRect(h, s);
  int width = fr.right - fr.left;
  TextMeasure m(s.font);
  size_t pos = 0;
  for (;;) {
    size_t brk = s.text.find(u"\r\n", pos);
    size_t end = brk == std::u16string::npos ? s.text.size() : brk;
    // The hard line [pos, end), wrapped into soft lines.
    size_t at = pos;
    // Each turn takes one soft line off the front until the rest fits. Without a positive width,
    // as when the window has no size yet, the hard line stays whole and is not broken into single
    // characters.
    while (wrap && width > 0 && at < end && m.Width(std::u16string_view(s.text).substr(at, end - at)) > width) {
      // The most characters from `at` that fit (widths grow with the count: a binary search).
      size_t lo = 0, hi = end - at;
      // Up to lo characters are known to fit and more than hi are known not to. Rounding mid up
      // makes lo = mid move forward when the two are one apart; rounding down would loop there for
      // good.
      while (lo < hi) {
        size_t mid = (lo + hi + 1) / 2;
        if (m.Width(std::u16string_view(s.text).substr(at, mid)) <= width) lo = mid;
        else hi = mid - 1;
      }
      size_t fit = at + std::max<size_t>(lo, 1);  // not even one character fits: one per line
      size_t cut = fit;
      // The search includes the character at fit, the first that did not fit, so a blank just past
      // the edge still ends the line. With room for three characters, "aaa bbb" has fit = 3, finds
      // the blank at 3 and cuts at 4, giving "aaa " and "bbb". A word with no blank in this line
      // is cut at fit itself.
      size_t blank = s.text.find_last_of(u" \t", fit);
      if (blank != std::u16string::npos && blank >= at && blank < end) {
        cut = blank + 1;
        while (cut < end && s.text[cut] == u' ') cut++;  // blanks stay at the end of the line
      }
      s.lines.push_back(Line{at, cut - at});
      at = cut;
    }
    s.lines.push_back(Line{at, end - at});
    if (brk == std::u16string::npos) break;
    // Steps over both characters of the break. When the break ends the text, pos equals the text's
    // length and the next turn adds the empty last line.
    pos = brk + 2;
  }
}

// Searches from the end for the last line that starts at or before the index. An index on a soft
// wrap, where one line's end is the next one's start, thus belongs to the later line, and an index
// inside a "\r\n" belongs to the line before it.
size_t LineOf(const EditState &s, size_t index) {
  for (size_t i = s.lines.size(); i-- > 0;)
    if (s.lines[i].start <= index) return i;
  return 0;
}

int LineHeightOf(const EditState &s) { return LineHeight(s.font); }

int VisibleLines(HWND h, const EditState &s) {
  RECT fr = FormatRect(h, s);
  // Only whole lines count, so a line cut off at the bottom is not taken as visible. The result is
  // at least 1, so paging and scrolling move even in a very low control. LineHeight never answers
  // 0, which keeps the division valid.
  return std::max(1, (int)(fr.bottom - fr.top) / LineHeightOf(s));
}

// Keeps the caret in view: the top line (multi-line) or first character (single line).
void ScrollToCaret(HWND h, EditState &s) {
  if (Multi(h)) {
    size_t line = LineOf(s, s.caret);
    size_t rows = (size_t)VisibleLines(h, s);
    if (line < s.first) s.first = line;
    else if (line >= s.first + rows) s.first = line - rows + 1;
    // The text may have lost lines since first was set, so it is brought back to a line that
    // exists.
    if (s.first >= s.lines.size()) s.first = s.lines.empty() ? 0 : s.lines.size() - 1;
    return;
  }
  if (s.first > s.caret) s.first = s.caret;
  if (s.first < s.caret) {
    // The view starts later, a character at a time, until the text up to the caret fits in it
    // (a caret at the view's start needs no measuring).
    std::u16string shown = Shown(h, s);
    RECT fr = FormatRect(h, s);
    int width = fr.right - fr.left;
    TextMeasure m(s.font);
    // Text as wide as the rectangle also counts as not fitting, since the caret is drawn just
    // after it and needs a pixel of its own.
    while (s.first < s.caret && m.Width(std::u16string_view(shown).substr(s.first, s.caret - s.first)) >= width)
      s.first++;
  }
  if (s.first > s.text.size()) s.first = s.text.size();
}

void Redraw(HWND h) { InvalidateRect(h, nullptr, TRUE); }

// Keeps the window's own text equal to the control's.
void SyncWindowText(HWND h, const EditState &s) { DefWindowProcW(h, WM_SETTEXT, 0, (LPARAM)s.text.c_str()); }

// Conversion maps one character to one, so the length is unchanged and the limit can be checked
// afterwards. Upper and lower case lie 32 apart, as 'a' (97) and 'A' (65) do. Letters beyond the
// ASCII and Latin-1 ranges tested here stay as they are, and ES_UPPERCASE wins when both styles
// are set.
std::u16string CaseOf(HWND h, std::u16string t) {
  DWORD style = StyleOf(h);
  for (char16_t &c : t) {
    if ((style & ES_UPPERCASE) && ((c >= u'a' && c <= u'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))) c -= 32;
    else if ((style & ES_LOWERCASE) && ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))) c += 32;
  }
  return t;
}

// Replaces the selection with `insert` as the user does: case conversion, the limit (cut to fit
// with EN_MAXTEXT), undo, the modification flag, EN_UPDATE and EN_CHANGE. False when nothing
// changed.
bool ReplaceSel(HWND h, EditState &s, std::u16string insert, bool undoable) {
  insert = CaseOf(h, std::move(insert));
  // The selected characters are about to go, so they do not count against the limit. With a limit
  // of 10, a full text and 3 characters selected, kept is 7 and an insertion of 5 is cut to 3.
  size_t a = SelMin(s), b = SelMax(s);
  size_t kept = s.text.size() - (b - a);
  if (kept + insert.size() > s.limit) {
    size_t room = s.limit > kept ? s.limit - kept : 0;
    if (room < insert.size()) {
      // Never split a line break.
      if (room > 0 && insert[room - 1] == u'\r' && room < insert.size() && insert[room] == u'\n') room--;
      insert.resize(room);
    }
    Notify(h, EN_MAXTEXT);
  }
  // Tested after the cut: an insertion at a full limit ends here without touching the undo buffer,
  // the modification flag or the parent's change notifications. With a selection the work goes on,
  // as an empty insertion then deletes it.
  if (a == b && insert.empty()) return false;
  // The undo buffer is a copy of the whole text and both selection ends, taken before the
  // replacement. A change that cannot be undone must drop the older copy, or a later undo would
  // jump back past that change.
  if (undoable) {
    s.undoText = s.text;
    s.undoAnchor = s.anchor;
    s.undoCaret = s.caret;
    s.canUndo = true;
  } else {
    s.canUndo = false;
    s.undoText.clear();
  }
  s.text.replace(a, b - a, insert);
  s.anchor = s.caret = a + insert.size();
  s.modified = true;
  // The order matters: Layout rebuilds the lines for the new text, ScrollToCaret looks the caret
  // up in them, and the window's text is brought up to date before the parent hears of the change,
  // so a parent that reads it during EN_UPDATE or EN_CHANGE gets the new text.
  Layout(h, s);
  ScrollToCaret(h, s);
  SyncWindowText(h, s);
  Notify(h, EN_UPDATE);
  Redraw(h);
  Notify(h, EN_CHANGE);
  return true;
}

void SetSel(HWND h, EditState &s, size_t anchor, size_t caret) {
  // Callers may pass positions beyond the text, as EM_SETSEL does with a large number; they end up
  // at the text's end. The anchor may lie after the caret, and that order is kept.
  anchor = std::min(anchor, s.text.size());
  caret = std::min(caret, s.text.size());
  // Skips scrolling and repainting when nothing moved, which is the common case for mouse moves
  // within one character.
  if (anchor == s.anchor && caret == s.caret) return;
  s.anchor = anchor;
  s.caret = caret;
  ScrollToCaret(h, s);
  Redraw(h);
}

// ---- clipboard -----------------------------------------------------------------------------

void CopySel(HWND h, const EditState &s) {
  // The password's real characters must not reach the clipboard, where any program could read
  // them.
  if (s.password && !Multi(h)) return;
  size_t a = SelMin(s), b = SelMax(s);
  if (a == b) return;
  std::u16string part = s.text.substr(a, b - a);
  // The clipboard takes a movable global block, and CF_UNICODETEXT must end with a null, hence the
  // extra character.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (part.size() + 1) * sizeof(char16_t));
  if (!block) return;
  memcpy(GlobalLock(block), part.c_str(), (part.size() + 1) * sizeof(char16_t));
  GlobalUnlock(block);
  if (!OpenClipboard(h)) {
    GlobalFree(block);
    return;
  }
  // Once SetClipboardData succeeds the system owns the block and it must not be freed here. If
  // either call fails it still belongs to this function.
  if (!EmptyClipboard() || !SetClipboardData(CF_UNICODETEXT, block)) GlobalFree(block);
  CloseClipboard();
}

bool ClipboardText(HWND h, std::u16string &out) {
  out.clear();
  if (!OpenClipboard(h)) return false;
  bool got = false;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    const char16_t *p = (const char16_t *)GlobalLock(data);
    // A global block can be larger than the text in it, so the text ends at the first null or at
    // the block's end, whichever comes first.
    size_t n = GlobalSize(data) / sizeof(char16_t);
    if (p) {
      size_t len = 0;
      while (len < n && p[len]) len++;
      out.assign(p, len);
      got = true;
    }
    GlobalUnlock(data);
  }
  CloseClipboard();
  return got;
}

// ---- caret movement ------------------------------------------------------------------------

bool IsWordChar(char16_t c) { return c != u' ' && c != u'\t' && c != u'\r' && c != u'\n'; }

// A "\r\n" counts as one step here and in StepRight, so the arrow keys, Backspace and Delete do
// not stop between its two characters or leave half a break behind.
size_t StepLeft(const EditState &s, size_t i) {
  if (i == 0) return 0;
  if (i >= 2 && s.text[i - 1] == u'\n' && s.text[i - 2] == u'\r') return i - 2;
  return i - 1;
}

size_t StepRight(const EditState &s, size_t i) {
  if (i >= s.text.size()) return s.text.size();
  if (s.text[i] == u'\r' && i + 1 < s.text.size() && s.text[i + 1] == u'\n') return i + 2;
  return i + 1;
}

// Skips the blanks before the position, then the word before them, and stops at that word's start.
// Line breaks count as blanks, so the move crosses lines.
size_t WordLeft(const EditState &s, size_t i) {
  while (i > 0 && !IsWordChar(s.text[i - 1])) i--;
  while (i > 0 && IsWordChar(s.text[i - 1])) i--;
  return i;
}

// Goes past the rest of the word and the blanks after it to the start of the next word: in "ab cd"
// position 0 leads to 3.
size_t WordRight(const EditState &s, size_t i) {
  while (i < s.text.size() && IsWordChar(s.text[i])) i++;
  while (i < s.text.size() && !IsWordChar(s.text[i])) i++;
  return i;
}

// The character index nearest to pixel `x` (from the line's left) on line `line`.
size_t IndexAtX(HWND h, const EditState &s, size_t line, int x) {
  const Line &l = s.lines[line];
  std::u16string shown = Shown(h, s);
  TextMeasure m(s.font);
  size_t best = l.start;
  int prev = 0;
  for (size_t i = 1; i <= l.length; i++) {
    int w = m.Width(std::u16string_view(shown).substr(l.start, i));
    // A character's left half belongs to the position before it and its right half to the one
    // after. With characters 6 pixels wide, x = 8 is below the middle of the second, (6 + 12) / 2
    // = 9, and answers position 1; x = 9 answers position 2. An x left of the line answers its
    // start, one beyond it its end.
    if (x < (prev + w) / 2) break;
    best = l.start + i;
    prev = w;
  }
  return best;
}

int XOfIndex(HWND h, const EditState &s, size_t line, size_t index) {
  const Line &l = s.lines[line];
  std::u16string shown = Shown(h, s);
  TextMeasure m(s.font);
  // An index past the line's end is measured as the end. The index must not lie before the line's
  // start, since the subtraction is unsigned; callers pass a line found by LineOf.
  return m.Width(std::u16string_view(shown).substr(l.start, std::min(index, l.start + l.length) - l.start));
}

// The character under client point `pt`.
size_t IndexAtPoint(HWND h, const EditState &s, POINT pt) {
  RECT fr = FormatRect(h, s);
  if (!Multi(h)) {
    TextMeasure m(s.font);
    std::u16string shown = Shown(h, s);
    // Characters scrolled out on the left have a width too. Adding it turns the window's x into an
    // x from the start of the text, which is what IndexAtX measures from.
    int offset = m.Width(std::u16string_view(shown).substr(0, s.first));
    return IndexAtX(h, s, 0, pt.x - fr.left + offset);
  }
  int row = (pt.y - fr.top) / LineHeightOf(s);
  // Integer division rounds towards zero, so a point 5 pixels above the top with lines of 13 would
  // give row 0. Row -1 lets a drag above the text reach the line before the first visible one; the
  // clamp below keeps the result within the lines.
  if (pt.y < fr.top) row = -1;
  int64_t line = (int64_t)s.first + row;
  line = std::clamp<int64_t>(line, 0, (int64_t)s.lines.size() - 1);
  return IndexAtX(h, s, (size_t)line, pt.x - fr.left);
}

void Move(HWND h, EditState &s, size_t to, bool extend) {
  // Without extend the anchor follows the caret and the selection collapses; with it the anchor
  // stays and the selection grows or shrinks at the caret's end.
  SetSel(h, s, extend ? s.anchor : to, to);
}

void KeyDown(HWND h, EditState &s, WPARAM key) {
  bool shift = GetKeyState(VK_SHIFT) < 0, ctrl = GetKeyState(VK_CONTROL) < 0;
  bool multi = Multi(h);
  size_t line = LineOf(s, s.caret);
  switch (key) {
    case VK_LEFT:
    case VK_RIGHT: {
      bool left = key == VK_LEFT;
      size_t to;
      // Left or Right without Shift first collapses a selection to its end on that side, and does
      // not step from the caret. With Ctrl held the move goes by words from the caret in any case.
      if (!shift && s.anchor != s.caret && !ctrl) to = left ? SelMin(s) : SelMax(s);
      else if (ctrl) to = left ? WordLeft(s, s.caret) : WordRight(s, s.caret);
      else to = left ? StepLeft(s, s.caret) : StepRight(s, s.caret);
      Move(h, s, to, shift);
      break;
    }
    case VK_UP:
    case VK_DOWN: {
      if (!multi) {
        KeyDown(h, s, key == VK_UP ? VK_LEFT : VK_RIGHT);
        break;
      }
      bool up = key == VK_UP;
      // On the first or last line the caret has nowhere to go, but moving it to its own place
      // still drops the selection when Shift is up.
      if ((up && line == 0) || (!up && line + 1 >= s.lines.size())) {
        Move(h, s, s.caret, shift);
        break;
      }
      // The column is kept as a pixel position, not a character count, because characters differ
      // in width. It is measured afresh from the caret on each key, so passing through a short
      // line moves the column to that line's end.
      int x = XOfIndex(h, s, line, s.caret);
      Move(h, s, IndexAtX(h, s, up ? line - 1 : line + 1, x), shift);
      break;
    }
    case VK_HOME:
      Move(h, s, ctrl ? 0 : s.lines[line].start, shift);
      break;
    case VK_END:
      Move(h, s, ctrl ? s.text.size() : s.lines[line].start + s.lines[line].length, shift);
      break;
    case VK_PRIOR:
    case VK_NEXT: {
      if (!multi) break;
      int rows = VisibleLines(h, s);
      int64_t to = (int64_t)line + (key == VK_PRIOR ? -rows : rows);
      to = std::clamp<int64_t>(to, 0, (int64_t)s.lines.size() - 1);
      Move(h, s, IndexAtX(h, s, (size_t)to, XOfIndex(h, s, line, s.caret)), shift);
      break;
    }
    case VK_DELETE:
      if (StyleOf(h) & ES_READONLY) break;
      if (shift) {
        SendMessageW(h, WM_CUT, 0, 0);
      } else if (s.anchor != s.caret) {
        ReplaceSel(h, s, u"", true);
      } else if (s.caret < s.text.size()) {
        // With nothing selected, the next character is selected first and then replaced by
        // nothing. ReplaceSel saves that selection, so an undo brings the character back selected.
        // Backspace in Char works the same way to the left.
        s.anchor = StepRight(s, s.caret);
        ReplaceSel(h, s, u"", true);
      }
      break;
    case VK_INSERT:
      if (shift) SendMessageW(h, WM_PASTE, 0, 0);
      else if (ctrl) SendMessageW(h, WM_COPY, 0, 0);
      break;
  }
}

void Char(HWND h, EditState &s, char16_t c) {
  DWORD style = StyleOf(h);
  bool multi = (style & ES_MULTILINE) != 0;
  switch (c) {
    // These go out as messages, so they take the same path as when another window asks for them.
    // They come before the read-only test because copying has to work in a read-only control; cut
    // and paste test the style in their own handlers.
    case 0x03: SendMessageW(h, WM_COPY, 0, 0); return;
    case 0x16: SendMessageW(h, WM_PASTE, 0, 0); return;
    case 0x18: SendMessageW(h, WM_CUT, 0, 0); return;
    case 0x1A: SendMessageW(h, WM_UNDO, 0, 0); return;
  }
  if (style & ES_READONLY) return;
  if (c == 0x08) {
    if (s.anchor == s.caret) {
      if (s.caret == 0) return;
      s.anchor = StepLeft(s, s.caret);
    }
    ReplaceSel(h, s, u"", true);
    return;
  }
  if (c == u'\r' || c == u'\n') {
    // Either character becomes a full "\r\n", the only break Layout knows. A single-line control
    // ignores the key.
    if (multi) ReplaceSel(h, s, u"\r\n", true);
    return;
  }
  if (c == u'\t') {
    if (multi) ReplaceSel(h, s, u"\t", true);
    return;
  }
  if (c < 0x20 || c == 0x7F) return;
  if ((style & ES_NUMBER) && (c < u'0' || c > u'9')) {
    MessageBeep(0xFFFFFFFF);
    return;
  }
  ReplaceSel(h, s, std::u16string(1, c), true);
}

// ---- painting ------------------------------------------------------------------------------

void Paint(HWND h, EditState &s, WPARAM given) {
  Painter p(h, given, s.font);
  HDC dc = p.dc();
  if (!dc) return;
  DWORD style = StyleOf(h);
  bool enabled = IsWindowEnabled(h);
  // The parent is asked with the static colour message for a read-only or disabled control, so
  // such a control normally looks different from one that takes input. The call also sets the text
  // colour on dc, which is read back below.
  HBRUSH bg = ControlBrush(h, dc, (style & ES_READONLY) || !enabled ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT);
  RECT rc = p.client();
  FillRect(dc, &rc, bg);
  if (!enabled) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  COLORREF textColour = enabled ? GetTextColor(dc) : GetSysColor(COLOR_GRAYTEXT);
  RECT fr = FormatRect(h, s);
  std::u16string shown = Shown(h, s);
  int lh = LineHeightOf(s);
  // The selection shows only with the focus unless ES_NOHIDESEL is set. It still exists when
  // hidden, and EM_GETSEL goes on answering it.
  bool showSel = (s.focus || (style & ES_NOHIDESEL)) && s.anchor != s.caret;
  size_t a = SelMin(s), b = SelMax(s);
  int offset = Multi(h) ? 0 : TextWidth(dc, std::u16string_view(shown).substr(0, std::min(s.first, shown.size())));
  UINT align = style & (ES_CENTER | ES_RIGHT);
  int caretX = -1, caretY = 0;
  // The background and the selection are filled first; the runs only draw their glyphs.
  int bkMode = SetBkMode(dc, TRANSPARENT);
  for (size_t i = Multi(h) ? s.first : 0; i < s.lines.size(); i++) {
    int y = fr.top + (int)(i - (Multi(h) ? s.first : 0)) * lh;
    if (y >= fr.bottom) break;
    const Line &l = s.lines[i];
    std::u16string_view text = std::u16string_view(shown).substr(l.start, l.length);
    int width = TextWidth(dc, text);
    int x = fr.left - offset;
    if (align == ES_CENTER) x = fr.left + (fr.right - fr.left - width) / 2;
    else if (align == ES_RIGHT) x = fr.right - width;
    // Runs before, in and after the selection.
    size_t cuts[4] = {l.start, std::clamp(a, l.start, l.start + l.length), std::clamp(b, l.start, l.start + l.length),
                      l.start + l.length};
    int runX = x;
    for (int r = 0; r < 3; r++) {
      if (cuts[r + 1] <= cuts[r]) continue;
      std::u16string_view run = std::u16string_view(shown).substr(cuts[r], cuts[r + 1] - cuts[r]);
      int w = TextWidth(dc, run);
      bool sel = r == 1 && showSel;
      if (sel) {
        RECT hr = {runX, y, runX + w, y + lh};
        FillSys(dc, hr, COLOR_HIGHLIGHT);
        SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
      } else {
        SetTextColor(dc, textColour);
      }
      ExtTextOutW(dc, runX, y, ETO_CLIPPED, &fr, (LPCWSTR)run.data(), (UINT)run.size(), nullptr);
      runX += w;
    }
    // At a soft wrap the caret's index is both the end of one line and the start of the next. The
    // test on the next line's start puts it on the later one, in agreement with LineOf. After a
    // hard break the next start is two further on, so the caret can stand at the line's end.
    if (s.caret >= l.start && s.caret <= l.start + l.length && caretX < 0 &&
        (i + 1 >= s.lines.size() || s.caret < s.lines[i + 1].start)) {
      caretX = x + TextWidth(dc, std::u16string_view(shown).substr(l.start, s.caret - l.start));
      caretY = y;
    }
  }
  // The context may be one the caller handed in, which outlives this paint, so its background mode
  // is put back.
  if (bkMode) SetBkMode(dc, bkMode);
  SetTextColor(dc, textColour);
  if (s.focus && s.anchor == s.caret && caretX >= fr.left - 1 && caretX <= fr.right) {
    RECT caret = {caretX, caretY, caretX + 1, caretY + lh};
    FillSys(dc, caret, COLOR_WINDOWTEXT);
  }
}

LRESULT CALLBACK EditProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    // The state must exist before the default handling runs, since messages sent during it look
    // the state up.
    EditState *s = gStates.Make(h);
    const CREATESTRUCTW *cs = (const CREATESTRUCTW *)lParam;
    DWORD style = StyleOf(h);
    if ((style & ES_PASSWORD) && !(style & ES_MULTILINE)) s->password = u'*';
    // The creation name can be a resource number in place of a pointer, and reading that as a
    // string would fault.
    if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName)) s->text = cs->lpszName;
    s->anchor = s->caret = 0;
    LRESULT r = DefWindowProcW(h, msg, wParam, lParam);
    Layout(h, *s);
    return r;
  }
  EditState *s = gStates.Get(h);
  // Windows can get messages before WM_NCCREATE and after WM_NCDESTROY; without a state these get
  // the default handling.
  if (!s) return DefWindowProcW(h, msg, wParam, lParam);
  bool multi = Multi(h);
  switch (msg) {
    case WM_NCDESTROY:
      // Frees the state, so s must not be used after this line.
      gStates.Drop(h);
      return DefWindowProcW(h, msg, wParam, lParam);
    case WM_SIZE:
      Layout(h, *s);
      ScrollToCaret(h, *s);
      Redraw(h);
      return 0;
    case WM_GETDLGCODE: {
      LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
      if (multi) {
        code |= DLGC_WANTALLKEYS;
        if (const MSG *m = (const MSG *)lParam) {
          // A multi-line control asks for all keys, except that the dialog keeps Tab, Escape and,
          // without ES_WANTRETURN, Enter. That is what lets the keyboard leave the control and
          // reach the default button.
          if (m->message == WM_KEYDOWN &&
              (m->wParam == VK_TAB || m->wParam == VK_ESCAPE ||
               (m->wParam == VK_RETURN && !(StyleOf(h) & ES_WANTRETURN))))
            code &= ~(LRESULT)DLGC_WANTALLKEYS;
        }
      }
      return code;
    }
    case WM_PAINT:
      Paint(h, *s, wParam);
      return 0;
    case WM_ERASEBKGND:
      // Paint fills the whole client area itself, so erasing first would only add flicker.
      return 1;
    case WM_SETFONT:
      // Only the handle is kept. The font stays the sender's and is not deleted here.
      s->font = (HFONT)wParam;
      Layout(h, *s);
      ScrollToCaret(h, *s);
      if (LOWORD(lParam)) Redraw(h);
      return 0;
    case WM_GETFONT:
      return (LRESULT)s->font;
    case WM_ENABLE:
      Redraw(h);
      return 0;

    case WM_SETTEXT: {
      LPCWSTR t = (LPCWSTR)lParam;
      s->text = t ? std::u16string(t) : std::u16string();
      s->anchor = s->caret = 0;
      s->first = 0;
      s->modified = false;
      s->canUndo = false;
      s->undoText.clear();
      Layout(h, *s);
      SyncWindowText(h, *s);
      Notify(h, EN_UPDATE);
      Redraw(h);
      if (!multi) Notify(h, EN_CHANGE);
      return TRUE;
    }
    case WM_GETTEXT: {
      LPWSTR buf = (LPWSTR)lParam;
      if (!buf || wParam == 0) return 0;
      // The sender's size includes the ending null, so one less is copied: "hello" into a buffer
      // of 4 gives "hel" and answers 3.
      size_t n = std::min(s->text.size(), (size_t)wParam - 1);
      s->text.copy((char16_t *)buf, n);
      buf[n] = 0;
      return (LRESULT)n;
    }
    case WM_GETTEXTLENGTH:
      return (LRESULT)s->text.size();

    case EM_GETSEL: {
      size_t a = SelMin(*s), b = SelMax(*s);
      if (wParam) *(DWORD *)wParam = (DWORD)a;
      if (lParam) *(DWORD *)lParam = (DWORD)b;
      // The packed answer has 16 bits for each end, so beyond 65535 it is -1, and only the two
      // pointers give the full positions.
      return (a > 0xFFFF || b > 0xFFFF) ? -1 : MAKELRESULT(a, b);
    }
    case EM_SETSEL: {
      // Both values are read as signed 32-bit numbers, so -1 is recognised whatever the upper half
      // holds. Start -1 drops the selection at the caret; a negative end means the text's end, so
      // (0, -1) selects everything with the caret last.
      int64_t start = (int)wParam, end = (int)lParam;
      size_t len = s->text.size();
      if (start == -1) {
        SetSel(h, *s, s->caret, s->caret);
        return 0;
      }
      size_t a = start < 0 ? len : (size_t)start, b = end < 0 ? len : (size_t)end;
      SetSel(h, *s, a, b);
      return 0;
    }
    case EM_REPLACESEL: {
      LPCWSTR t = (LPCWSTR)lParam;
      ReplaceSel(h, *s, t ? std::u16string(t) : std::u16string(), wParam != 0);
      return 0;
    }
    case EM_GETMODIFY:
      return s->modified ? TRUE : FALSE;
    case EM_SETMODIFY:
      s->modified = wParam != 0;
      return 0;
    case EM_SETREADONLY: {
      DWORD style = StyleOf(h);
      SetStyle(h, wParam ? (style | ES_READONLY) : (style & ~(DWORD)ES_READONLY));
      Redraw(h);
      return TRUE;
    }
    case EM_LIMITTEXT: {
      size_t n = (size_t)(DWORD)wParam;
      s->limit = n ? n : (multi ? 0xFFFFFFFFu : 0x7FFFFFFEu);
      return 0;
    }
    case EM_GETLIMITTEXT:
      return (LRESULT)s->limit;
    case EM_SETPASSWORDCHAR: {
      if (multi) return 0;
      s->password = (char16_t)wParam;
      DWORD style = StyleOf(h);
      SetStyle(h, s->password ? (style | ES_PASSWORD) : (style & ~(DWORD)ES_PASSWORD));
      ScrollToCaret(h, *s);
      Redraw(h);
      return 0;
    }
    case EM_GETPASSWORDCHAR:
      return multi ? 0 : s->password;
    case EM_GETLINECOUNT:
      return multi ? (LRESULT)s->lines.size() : 1;
    case EM_LINEINDEX: {
      if (!multi) return ((int)wParam == -1 || wParam == 0) ? 0 : -1;
      int64_t line = (int)wParam;
      if (line == -1) line = (int64_t)LineOf(*s, s->caret);
      if (line < 0 || (size_t)line >= s->lines.size()) return -1;
      return (LRESULT)s->lines[(size_t)line].start;
    }
    case EM_LINELENGTH: {
      if (!multi) return (LRESULT)s->text.size();
      int64_t index = (int)wParam;
      if (index == -1) {
        // The characters not selected on the lines the selection touches.
        size_t a = SelMin(*s), b = SelMax(*s);
        const Line &la = s->lines[LineOf(*s, a)], &lb = s->lines[LineOf(*s, b)];
        if (a == b) return (LRESULT)la.length;
        // Counts what lies before the selection on its first line and after it on its last. On a
        // line that starts at 10 with length 8, a selection from 12 to 15 gives 2 + 3 = 5.
        return (LRESULT)((a - la.start) + (lb.start + lb.length > b ? lb.start + lb.length - b : 0));
      }
      if (index < 0 || (size_t)index > s->text.size()) return 0;
      return (LRESULT)s->lines[LineOf(*s, (size_t)index)].length;
    }
    case EM_LINEFROMCHAR: {
      if (!multi) return 0;
      int64_t index = (int)wParam;
      if (index < 0) return (LRESULT)LineOf(*s, s->anchor != s->caret ? SelMin(*s) : s->caret);
      return (LRESULT)LineOf(*s, std::min((size_t)index, s->text.size()));
    }
    case EM_GETLINE: {
      LPWSTR buf = (LPWSTR)lParam;
      if (!buf) return 0;
      // The buffer's first WORD carries its size in characters and must be read before the copy
      // overwrites it. A null is added only when there is room left, so callers have to use the
      // returned count.
      size_t room = *(const WORD *)buf;
      size_t line = multi ? (size_t)wParam : 0;
      if (line >= s->lines.size()) return 0;
      const Line &l = s->lines[line];
      size_t n = std::min(room, l.length);
      s->text.copy((char16_t *)buf, n, l.start);
      if (n < room) buf[n] = 0;
      return (LRESULT)n;
    }
    case EM_GETFIRSTVISIBLELINE:
      return (LRESULT)s->first;
    case EM_LINESCROLL: {
      if (!multi) return FALSE;
      int64_t top = (int64_t)s->first + (int)lParam;
      s->first = (size_t)std::clamp<int64_t>(top, 0, (int64_t)s->lines.size() - 1);
      Redraw(h);
      return TRUE;
    }
    case EM_SCROLLCARET:
      ScrollToCaret(h, *s);
      Redraw(h);
      return TRUE;
    case EM_CANUNDO:
      return s->canUndo ? TRUE : FALSE;
    case EM_EMPTYUNDOBUFFER:
      s->canUndo = false;
      s->undoText.clear();
      return 0;
    case EM_UNDO:
    case WM_UNDO: {
      if (!s->canUndo) return FALSE;
      // The undone change can itself be undone (the buffer swaps).
      std::swap(s->text, s->undoText);
      size_t a = s->anchor, c = s->caret;
      s->anchor = std::min(s->undoAnchor, s->text.size());
      s->caret = std::min(s->undoCaret, s->text.size());
      s->undoAnchor = a;
      s->undoCaret = c;
      s->modified = true;
      Layout(h, *s);
      ScrollToCaret(h, *s);
      SyncWindowText(h, *s);
      Notify(h, EN_UPDATE);
      Redraw(h);
      Notify(h, EN_CHANGE);
      return TRUE;
    }
    case EM_GETRECT:
      if (lParam) *(RECT *)lParam = FormatRect(h, *s);
      return 0;
    case EM_SETRECT:
    case EM_SETRECTNP:
      if (lParam) s->format = *(const RECT *)lParam;
      else s->format = RECT{};
      Layout(h, *s);
      if (msg == EM_SETRECT) Redraw(h);
      return 0;
    case EM_SETMARGINS:
      if (wParam & 1) s->marginLeft = (short)LOWORD(lParam);
      if (wParam & 2) s->marginRight = (short)HIWORD(lParam);
      Layout(h, *s);
      Redraw(h);
      return 0;
    case EM_GETMARGINS:
      return MAKELRESULT(s->marginLeft, s->marginRight);

    case WM_COPY:
      CopySel(h, *s);
      return 0;
    case WM_CUT:
      if ((StyleOf(h) & ES_READONLY) || (s->password && !multi)) return 0;
      CopySel(h, *s);
      if (s->anchor != s->caret) ReplaceSel(h, *s, u"", true);
      return 0;
    case WM_CLEAR:
      if (StyleOf(h) & ES_READONLY) return 0;
      if (s->anchor != s->caret) ReplaceSel(h, *s, u"", true);
      return 0;
    case WM_PASTE: {
      if (StyleOf(h) & ES_READONLY) return 0;
      std::u16string t;
      if (!ClipboardText(h, t)) return 0;
      if (!multi) {
        // A single-line control takes a paste only up to the first line break: "ab\r\ncd" inserts
        // "ab".
        size_t cut = t.find_first_of(u"\r\n");
        if (cut != std::u16string::npos) t.resize(cut);
      }
      ReplaceSel(h, *s, t, true);
      return 0;
    }

    case WM_CHAR:
      Char(h, *s, (char16_t)wParam);
      return 0;
    case WM_KEYDOWN:
      KeyDown(h, *s, wParam);
      return 0;
    case WM_SETFOCUS:
      s->focus = true;
      Redraw(h);
      Notify(h, EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      s->focus = false;
      if (s->mouseDown && GetCapture() == h) ReleaseCapture();
      s->mouseDown = false;
      Redraw(h);
      Notify(h, EN_KILLFOCUS);
      return 0;
    case WM_LBUTTONDOWN: {
      if (GetFocus() != h) SetFocus(h);
      POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      size_t at = IndexAtPoint(h, *s, pt);
      // With Shift held the old anchor stays, so the click extends the selection to the point.
      SetSel(h, *s, (wParam & MK_SHIFT) ? s->anchor : at, at);
      // With the capture, moves and the button's release arrive even when the pointer leaves the
      // window, so a drag can go on outside and scroll the text through SetSel.
      SetCapture(h);
      s->mouseDown = true;
      return 0;
    }
    case WM_LBUTTONDBLCLK: {
      POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      size_t at = IndexAtPoint(h, *s, pt);
      size_t a = at, b = at;
      while (a > 0 && IsWordChar(s->text[a - 1])) a--;
      while (b < s->text.size() && IsWordChar(s->text[b])) b++;
      SetSel(h, *s, a, b);
      return 0;
    }
    case WM_MOUSEMOVE:
      if (s->mouseDown) {
        POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        SetSel(h, *s, s->anchor, IndexAtPoint(h, *s, pt));
      }
      return 0;
    case WM_LBUTTONUP:
      if (s->mouseDown) {
        // Cleared before the capture is released, because ReleaseCapture sends WM_CAPTURECHANGED
        // to this window at once.
        s->mouseDown = false;
        if (GetCapture() == h) ReleaseCapture();
      }
      return 0;
    case WM_CAPTURECHANGED:
      // The capture can also be taken by another window in mid-drag. Without this, later moves
      // would go on selecting with no button held.
      s->mouseDown = false;
      return 0;
    default:
      return DefWindowProcW(h, msg, wParam, lParam);
  }
}

}  // namespace

ControlProc EditControlProc() { return EditProc; }

}  // namespace plat::user
