// Formatted text of windows (DrawTextW), the background mode of text, and the ABC widths of
// characters.
//
// DrawTextW lays its text out in the rectangle: lines broken at line ends (unless DT_SINGLELINE)
// and between words (DT_WORDBREAK), tabs expanded to every eighth average character width
// (DT_EXPANDTABS; DT_TABSTOP takes the count from bits 8-15), '&' marking the next character
// for an underline and "&&" standing for '&' (unless DT_NOPREFIX), a line too wide for the
// rectangle cut and ended with "..." (DT_END_ELLIPSIS). Lines are placed left, centred or right;
// a single line also top, centred or at the bottom. The text is clipped to the rectangle
// unless DT_NOCLIP; DT_CALCRECT measures without drawing.
//
// Caveats: a word wider than the rectangle stays whole on its line (clipped); DT_WORD_ELLIPSIS,
// DT_PATH_ELLIPSIS, DT_MODIFYSTRING, DT_RTLREADING and DT_HIDEPREFIX draw as without them.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi32/printer_dc.h"
#include "zeptsim/engine.h"

namespace plat::gdi {

namespace {

// Most characters DrawTextW lays out.
constexpr int kMaxDrawChars = 65536;
// Most characters of one GetCharABCWidthsW call.
constexpr UINT kMaxAbcRange = 65536;

// A line of the laid-out text: characters [from, to) of the text with its prefixes resolved, or
// its own characters once cut to fit with "..." (`cut`).
struct Line {
  size_t from = 0, to = 0;
  bool cut = false;
  std::u16string own;
  std::vector<size_t> underline;  // characters of the line with a prefix underline
  LONG width = 0;
  std::u16string_view Text(std::u16string_view all) const { return cut ? std::u16string_view(own) : all.substr(from, to - from); }
};

// Measures text laid out as DrawTextW does, tabs included, with the context's font (found once:
// it stays the same while DrawTextW measures), so a width once measured of a piece of the text
// is kept, and the widths of the prefixes of a paragraph's rest (that breaking lines between
// words asks one after another) are measured in one pass.
struct Measurer {
  Measurer(FONTOBJ *f, std::u16string_view text) : font(f), text(text) {}
  FONTOBJ *font;
  std::u16string_view text;  // the text laid out: the pieces of it measured are kept
  bool tabs = false;
  LONG tabWidth = 0;
  bool ok = true;
  struct Known {
    const char16_t *s;
    size_t n;
    LONG width;
  };
  std::vector<Known> known;  // pieces of `text`, by their characters
  const char16_t *prefixFrom = nullptr;  // the text whose prefixes `prefixes` holds
  size_t prefixCount = 0;
  std::vector<LONG> prefixes;
  LONG Plain(const char16_t *s, size_t n) {
    if (!n) return 0;
    const bool keep = s >= text.data() && s + n <= text.data() + text.size();
    if (keep)
      for (const Known &k : known)
        if (k.n == n && std::char_traits<char16_t>::compare(k.s, s, n) == 0) return k.width;
    SIZE sz{};
    if (!StringExtent(font, s, n, sz)) {
      ok = false;
      return sz.cx;
    }
    if (keep) known.push_back({s, n, sz.cx});
    return sz.cx;
  }
  // The width of the first n characters of s[0, count), without tabs as with them.
  LONG Prefix(const char16_t *s, size_t count, size_t n) {
    if (tabs || !n) return Width(std::u16string_view(s, n));
    if (s != prefixFrom || count != prefixCount) {
      prefixFrom = s;
      prefixCount = count;
      if (!PrefixExtents(font, s, count, prefixes)) prefixes.clear();
    }
    return n <= prefixes.size() ? prefixes[n - 1] : Plain(s, n);
  }
  // The width of text starting at x = 0.
  LONG Width(std::u16string_view s) {
    if (!tabs) return Plain(s.data(), s.size());
    LONG x = 0;
    size_t start = 0;
    for (size_t i = 0; i <= s.size(); ++i) {
      if (i < s.size() && s[i] != u'\t') continue;
      x += Plain(s.data() + start, i - start);
      if (i < s.size() && tabWidth > 0) x = (x / tabWidth + 1) * tabWidth;
      start = i + 1;
    }
    return x;
  }
};

// The text with its prefixes resolved: its characters, and the positions of those underlined.
void ResolvePrefixes(std::u16string_view in, std::u16string &out, std::vector<size_t> &marks) {
  out.clear();
  marks.clear();
  out.reserve(in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    if (in[i] == u'&' && i + 1 < in.size()) {
      ++i;
      if (in[i] != u'&') marks.push_back(out.size());
    }
    out.push_back(in[i]);
  }
}

Line MakeLine(const std::vector<size_t> &marks, size_t from, size_t to) {
  Line l;
  l.from = from;
  l.to = to;
  for (size_t i : marks)
    if (i >= from && i < to) l.underline.push_back(i - from);
  return l;
}

// Breaks a paragraph [from, to) into lines no wider than `width` between words.
void WrapParagraph(Measurer &m, std::u16string_view s, const std::vector<size_t> &marked, size_t from, size_t to,
                   LONG width, std::vector<Line> &out) {
  size_t start = from;
  while (true) {
    // Leading spaces of a continued line go.
    if (start != from)
      while (start < to && s[start] == u' ') ++start;
    if (start >= to) {
      if (start == from) out.push_back(MakeLine(marked, from, from));
      return;
    }
    const char16_t *rest = s.data() + start;
    if (m.Prefix(rest, to - start, to - start) <= width) {
      out.push_back(MakeLine(marked, start, to));
      return;
    }
    // The longest run of whole words that fits; at least one word.
    size_t end = start, i = start;
    while (i < to) {
      while (i < to && s[i] == u' ') ++i;
      size_t wordEnd = i;
      while (wordEnd < to && s[wordEnd] != u' ') ++wordEnd;
      if (end != start && m.Prefix(rest, to - start, wordEnd - start) > width) break;
      end = wordEnd;
      i = wordEnd;
      if (m.Prefix(rest, to - start, end - start) > width) break;
    }
    size_t trimmed = end;
    while (trimmed > start && s[trimmed - 1] == u' ') --trimmed;
    out.push_back(MakeLine(marked, start, trimmed));
    start = end;
    if (!m.ok) return;
  }
}

// Cuts a line to fit `width` with "..." at its end.
void EndEllipsis(Measurer &m, std::u16string_view all, Line &l, LONG width) {
  static const std::u16string kDots = u"...";
  const std::u16string_view text = l.Text(all);
  size_t lo = 0, hi = text.size();  // the longest prefix that fits with the dots
  while (lo < hi) {
    size_t mid = (lo + hi + 1) / 2;
    if (m.Width(std::u16string(text.substr(0, mid)) + kDots) <= width) lo = mid;
    else hi = mid - 1;
  }
  l.own = std::u16string(text.substr(0, lo)) + kDots;
  l.cut = true;
  l.underline.erase(std::remove_if(l.underline.begin(), l.underline.end(), [&](size_t i) { return i >= lo; }),
                    l.underline.end());
}

}  // namespace

}  // namespace plat::gdi

using plat::gdi::DcOf;
using plat::gdi::PrinterDc;

WINBASEAPI int WINAPI SetBkMode(HDC hdc, int mode) {
  std::shared_ptr<PrinterDc> dc = DcOf(hdc);
  if (!dc) return 0;
  if (mode != TRANSPARENT && mode != OPAQUE) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  int was = dc->bkMode;
  dc->bkMode = mode;
  return was;
}

WINBASEAPI COLORREF WINAPI GetTextColor(HDC hdc) { return plat::gdi::ColourOf(hdc, &PrinterDc::textColor); }

WINBASEAPI int WINAPI GetBkMode(HDC hdc) {
  std::shared_ptr<PrinterDc> dc = DcOf(hdc);
  return dc ? dc->bkMode : 0;
}

WINUSERAPI int WINAPI DrawTextW(HDC hdc, LPCWSTR lpchText, int cchText, LPRECT lprc, UINT format) {
  using namespace plat::gdi;
  std::shared_ptr<PrinterDc> dc = DcOf(hdc);
  if (!dc) return 0;
  if (!lprc || cchText < -1 || (cchText && !lpchText)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  size_t n = cchText == -1 ? std::char_traits<char16_t>::length((const char16_t *)lpchText) : (size_t)cchText;
  if (n > (size_t)kMaxDrawChars) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // The context's font, found once for the measures and the lines drawn.
  LOGFONTW lf;
  FONTOBJ *font = nullptr;
  TEXTMETRICW tm;
  if (!ContextFont(*dc, lf, font) || !FontMetrics(*dc, font, lf, tm)) return 0;
  const LONG lineHeight = tm.tmHeight + ((format & DT_EXTERNALLEADING) ? tm.tmExternalLeading : 0);
  // The caller's text, or a copy with its prefixes resolved when it has any.
  std::u16string_view text((const char16_t *)lpchText, n);
  std::u16string resolved;
  std::vector<size_t> marked;
  if (!(format & DT_NOPREFIX) && text.find(u'&') != std::u16string_view::npos) {
    ResolvePrefixes(text, resolved, marked);
    text = resolved;
  }
  Measurer m{font, text};
  m.tabs = (format & DT_EXPANDTABS) != 0;
  int tabChars = (format & DT_TABSTOP) ? (int)((format >> 8) & 0xFF) : 8;
  m.tabWidth = (tabChars ? tabChars : 8) * std::max<LONG>(tm.tmAveCharWidth, 1);
  const RECT box = *lprc;
  const LONG width = box.right - box.left;

  // Lines: the paragraphs between line ends, each broken between words when asked.
  std::vector<Line> lines;
  if (format & DT_SINGLELINE) {
    lines.push_back(MakeLine(marked, 0, text.size()));
  } else {
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
      if (i < text.size() && text[i] != u'\r' && text[i] != u'\n') continue;
      if (format & DT_WORDBREAK) WrapParagraph(m, text, marked, start, i, width, lines);
      else lines.push_back(MakeLine(marked, start, i));
      if (i + 1 < text.size() && text[i] == u'\r' && text[i + 1] == u'\n') ++i;
      start = i + 1;
    }
  }
  // The lines are measured where their widths count: the rectangle asked for, a line placed by
  // its width or cut to fit, the stops after its tabs. A line drawn from the left without tabs is
  // not (its text's cell, where one is filled, is measured with it).
  const bool widths = (format & (DT_CALCRECT | DT_CENTER | DT_RIGHT | DT_END_ELLIPSIS)) || m.tabs;
  LONG widest = 0;
  for (Line &l : lines) {
    if (!widths) break;
    l.width = m.Width(l.Text(text));
    if ((format & DT_END_ELLIPSIS) && l.width > width) {
      EndEllipsis(m, text, l, std::max<LONG>(width, 0));
      l.width = m.Width(l.Text(text));
    }
    widest = std::max(widest, l.width);
  }
  if (!m.ok) return 0;
  const LONG height = lineHeight * (LONG)lines.size();
  if (format & DT_CALCRECT) {
    lprc->right = box.left + widest;
    lprc->bottom = box.top + height;
    return height;
  }
  LONG y = box.top;
  const bool single = (format & DT_SINGLELINE) != 0;
  if (single && (format & DT_VCENTER)) y = box.top + (box.bottom - box.top - lineHeight) / 2;
  else if (single && (format & DT_BOTTOM)) y = box.bottom - lineHeight;
  const LONG firstY = y;

  // Draw from the top left of each line's cell; the context's alignment is put back after.
  const UINT align = dc->textAlign;
  dc->textAlign = TA_LEFT | TA_TOP | TA_NOUPDATECP;
  const UINT clipFlag = (format & DT_NOCLIP) ? 0 : ETO_CLIPPED;
  bool ok = true;
  for (const Line &l : lines) {
    const std::u16string_view lineText = l.Text(text);
    LONG x = box.left;
    if (format & DT_CENTER) x = box.left + (width - l.width) / 2;
    else if (format & DT_RIGHT) x = box.right - l.width;
    // Tab-separated pieces are drawn at their stops.
    LONG pos = 0;
    size_t start = 0;
    for (size_t i = 0; i <= lineText.size(); ++i) {
      if (i < lineText.size() && !(m.tabs && lineText[i] == u'\t')) continue;
      // A piece's width was measured with its line's (a line without tabs is one piece), when
      // the lines were; the text's cell takes it from here.
      LONG pieceWidth = 0;
      if (widths) pieceWidth = m.tabs ? m.Plain(lineText.data() + start, i - start) : l.width;
      if (i > start)
        ok &= TextOutOn(*dc, hdc, &lf, x + pos, y, clipFlag, &box, (LPCWSTR)(lineText.data() + start),
                        (UINT)(i - start), nullptr, widths && m.ok ? &pieceWidth : nullptr) != FALSE;
      pos += pieceWidth;
      if (i < lineText.size() && m.tabWidth > 0) pos = (pos / m.tabWidth + 1) * m.tabWidth;
      start = i + 1;
    }
    // Prefix underlines: a line of one pixel under the character, in the text colour.
    for (size_t u : l.underline) {
      LONG x0 = x + m.Width(lineText.substr(0, u)), x1 = x + m.Width(lineText.substr(0, u + 1));
      RECT r = {x0, y + tm.tmAscent + 1, x1, y + tm.tmAscent + 2};
      if (clipFlag)
        r = {std::max(r.left, box.left), std::max(r.top, box.top), std::min(r.right, box.right),
             std::min(r.bottom, box.bottom)};
      if (r.left >= r.right || r.top >= r.bottom) continue;
      COLORREF bk = SetBkColor(hdc, GetTextColor(hdc));
      ok &= TextOutOn(*dc, hdc, &lf, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr) != FALSE;
      SetBkColor(hdc, bk);
    }
    y += lineHeight;
  }
  dc->textAlign = align;
  if (!ok) return 0;
  if (single && (format & (DT_VCENTER | DT_BOTTOM))) return firstY - box.top + lineHeight;
  return height;
}

WINBASEAPI BOOL WINAPI GetCharABCWidthsW(HDC hdc, UINT wFirst, UINT wLast, LPABC lpABC) {
  using namespace plat::gdi;
  std::shared_ptr<PrinterDc> dc = DcOf(hdc);
  if (!dc) return FALSE;
  if (!lpABC || wLast < wFirst || wLast - wFirst >= kMaxAbcRange || wLast > 0xFFFF) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  LOGFONTW lf;
  if (GetObjectW(dc->font, sizeof lf, &lf) != (int)sizeof lf) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  FONTOBJ *font = dc->fonts.Get(lf, nullptr);
  if (!font) return FALSE;
  for (UINT c = wFirst; c <= wLast; ++c) {
    WCHAR ch = (WCHAR)c;
    STROBJ *str = ZeptEngCreateString(font, &ch, 1, 0, 0, nullptr, FALSE);
    ULONG count = 0;
    GLYPHPOS *pos = nullptr;
    GLYPHDATA *gd = nullptr;
    bool got = str && STROBJ_bEnum(str, &count, &pos) != (BOOL)DDI_ERROR && count == 1 &&
               FONTOBJ_cGetGlyphs(font, FO_GLYPHBITS, 1, &pos->hg, (PVOID *)&gd) == 1 && gd;
    ABC abc{};
    if (got) {
      LONG advance = (LONG)std::lround(gd->fxD / 16.0);
      if (gd->rclInk.right > gd->rclInk.left) {
        abc.abcA = gd->rclInk.left;
        abc.abcB = (UINT)(gd->rclInk.right - gd->rclInk.left);
        abc.abcC = advance - abc.abcA - (int)abc.abcB;
      } else {
        abc.abcB = (UINT)std::max<LONG>(advance, 0);  // a blank glyph is all advance
      }
    }
    if (str) ZeptEngDeleteString(str);
    if (!got) {
      SetLastError(ERROR_INVALID_HANDLE);
      return FALSE;
    }
    lpABC[c - wFirst] = abc;
  }
  return TRUE;
}
