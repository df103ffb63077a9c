// Filling a message text's placeholders without handing the text to a printf formatter.
#include "ui64/ui/message_format.h"

#include <wchar16.h>

namespace {

// A placeholder's widest width; wider widths are not placeholders.
constexpr int kMaxWidth = 999;

// The output being built: appends within the capacity, the last character kept for the
// terminator.
class Output {
 public:
  Output(LPWSTR out, SIZE_T capacity) : out_(out), capacity_(capacity), length_(WcsLen(out)) {
    if (length_ >= capacity_) length_ = capacity_ - 1;
    out_[length_] = 0;
  }
  void Put(WCHAR c) {
    if (length_ + 1 < capacity_) {
      out_[length_++] = c;
      out_[length_] = 0;
    } else {
      cut_ = true;
    }
  }
  void Put(LPCWSTR text, SIZE_T n) {
    for (SIZE_T i = 0; i < n; i++) Put(text[i]);
  }
  void Pad(WCHAR c, int n) {
    for (int i = 0; i < n; i++) Put(c);
  }
  bool cut() const { return cut_; }

 private:
  LPWSTR out_;
  SIZE_T capacity_;
  SIZE_T length_;
  bool cut_ = false;
};

// One parsed placeholder: "%" [flags] [width] [length] conversion.
struct Placeholder {
  SIZE_T length = 0;  // characters from the '%' through the conversion; 0: not a placeholder
  bool left = false;
  bool zero = false;
  int width = 0;
  WCHAR conversion = 0;
};

Placeholder Parse(LPCWSTR p) {
  Placeholder ph;
  SIZE_T i = 1;
  for (;; i++) {
    if (p[i] == W('-')) ph.left = true;
    else if (p[i] == W('0')) ph.zero = true;
    else break;
  }
  while (p[i] >= W('0') && p[i] <= W('9')) {
    ph.width = ph.width * 10 + (p[i] - W('0'));
    if (ph.width > kMaxWidth) return Placeholder();
    i++;
  }
  if (p[i] == W('h') || p[i] == W('l') || p[i] == W('w')) {
    i++;
    if (p[i] == p[i - 1] && p[i] != W('w')) i++;
  }
  if (!p[i]) return Placeholder();
  ph.conversion = p[i];
  ph.length = i + 1;
  return ph;
}

bool IsText(WCHAR c) { return c == W('s') || c == W('S'); }
bool IsNumber(WCHAR c) { return c == W('d') || c == W('i') || c == W('u') || c == W('x') || c == W('X'); }

void PutPadded(Output &out, const Placeholder &ph, LPCWSTR text, SIZE_T n, bool number) {
  int pad = ph.width > (int)n ? ph.width - (int)n : 0;
  if (!ph.left) out.Pad(number && ph.zero ? W('0') : W(' '), pad);
  out.Put(text, n);
  if (ph.left) out.Pad(W(' '), pad);
}

void PutNumber(Output &out, const Placeholder &ph, WORD value) {
  WCHAR digits[8];
  SIZE_T n = 0;
  const unsigned base = ph.conversion == W('x') || ph.conversion == W('X') ? 16 : 10;
  const WCHAR *set = ph.conversion == W('X') ? W("0123456789ABCDEF") : W("0123456789abcdef");
  unsigned v = value;
  do {
    digits[n++] = set[v % base];
    v /= base;
  } while (v);
  WCHAR text[8];
  for (SIZE_T i = 0; i < n; i++) text[i] = digits[n - 1 - i];
  PutPadded(out, ph, text, n, true);
}

}  // namespace

BOOL MsgAppend(LPWSTR out, SIZE_T capacity, LPCWSTR text) {
  if (!out || !capacity) return FALSE;
  Output o(out, capacity);
  if (text) o.Put(text, WcsLen(text));
  return !o.cut();
}

BOOL MsgFormatText(LPCWSTR format, SHORT kind, LPCWSTR text, const WORD *numbers, WORD count, LPWSTR out,
                   SIZE_T capacity) {
  if (!out || !capacity) return FALSE;
  if ((kind == MSG_INSERT_TEXT && !text) || (kind == MSG_INSERT_NUMBERS && (!numbers || !count))) return FALSE;
  Output o(out, capacity);
  if (!format) return TRUE;
  // A list longer than a message carries is formatted with its first number only.
  WORD numbersLeft = kind == MSG_INSERT_NUMBERS ? (count > MSG_NUMBERS_MAX ? 1 : count) : 0;
  WORD nextNumber = 0;
  bool textLeft = kind == MSG_INSERT_TEXT;
  for (LPCWSTR p = format; *p;) {
    if (*p != W('%')) {
      o.Put(*p++);
      continue;
    }
    if (p[1] == W('%')) {
      o.Put(W('%'));
      p += 2;
      continue;
    }
    Placeholder ph = Parse(p);
    if (ph.length && textLeft && IsText(ph.conversion)) {
      PutPadded(o, ph, text, WcsLen(text), false);
      textLeft = false;
    } else if (ph.length && numbersLeft && IsNumber(ph.conversion)) {
      PutNumber(o, ph, numbers[nextNumber++]);
      numbersLeft--;
    } else {
      // Not filled: the placeholder stays as it stands ("%" alone when it does not parse).
      o.Put(p, ph.length ? ph.length : 1);
    }
    p += ph.length ? ph.length : 1;
  }
  return TRUE;
}
