// Page scripts: reading the text into calls, and the images they name.
#include "tools/zeptsim/pagescript/page_script.h"

#include <png.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string_view>

namespace pagescript {

namespace {

using Words = std::vector<std::string_view>;

// ROP codes by name: the documented 32-bit codes of the raster operations.
struct RopName {
  const char *name;
  uint32_t code;
};
constexpr RopName kRops[] = {
    {"SRCCOPY",     0x00CC0020}, {"SRCPAINT",   0x00EE0086}, {"SRCAND",    0x008800C6},
    {"SRCINVERT",   0x00660046}, {"SRCERASE",   0x00440328}, {"NOTSRCCOPY", 0x00330008},
    {"NOTSRCERASE", 0x001100A6}, {"MERGECOPY",  0x00C000CA}, {"MERGEPAINT", 0x00BB0226},
    {"PATCOPY",     0x00F00021}, {"PATPAINT",   0x00FB0A09}, {"PATINVERT",  0x005A0049},
    {"DSTINVERT",   0x00550009}, {"BLACKNESS",  0x00000042}, {"WHITENESS",  0x00FF0062},
};

// Stretch modes (SetStretchBltMode) and clip combinations (ExtSelectClipRgn: RGN_AND 1 to
// RGN_COPY 5) by name.
struct ModeName {
  const char *name;
  int value;
};
// StretchMode also accepts each value as a single digit, so the values here must stay below 10.
constexpr ModeName kStretchModes[] = {
    {"BLACKONWHITE", 1}, {"WHITEONBLACK", 2}, {"COLORONCOLOR", 3}, {"HALFTONE", 4},
};
// No value may be 0, because Clip reads a mode of 0 as a word that matched nothing. Clip compares
// these names exactly, so unlike the pen and brush names they must be in lower case.
constexpr ModeName kClipModes[] = {
    {"and", 1}, {"or", 2}, {"xor", 3}, {"diff", 4}, {"copy", 5},
};

// Pen styles, caps and joins, hatches, path steps and fill modes by name, with their
// documented values.
constexpr ModeName kPenStyles[] = {
    {"solid", 0}, {"dash", 1}, {"dot", 2}, {"dashdot", 3}, {"dashdotdot", 4}, {"null", 5}, {"insideframe", 6},
    {"user", 7},
};
// Caps and joins use bits that no pen style uses, so Pen can combine the three with a plain or.
constexpr ModeName kCaps[] = {{"round", 0x000}, {"square", 0x100}, {"flat", 0x200}};
constexpr ModeName kJoins[] = {{"round", 0x0000}, {"bevel", 0x1000}, {"miter", 0x2000}};
constexpr ModeName kHatches[] = {
    {"horizontal", 0}, {"vertical", 1}, {"fdiagonal", 2}, {"bdiagonal", 3}, {"cross", 4}, {"diagcross", 5},
};
constexpr ModeName kPathSteps[] = {
    {"begin", kPathBegin}, {"end", kPathEnd},   {"close", kPathClose},          {"abort", kPathAbort},
    {"stroke", kPathStroke}, {"fill", kPathFill}, {"strokefill", kPathStrokeFill},
};
constexpr ModeName kFillModes[] = {{"alternate", 1}, {"winding", 2}};

// Most points of one polygon, polyline or Bezier call.
constexpr size_t kMaxPoints = 1000;

// Compares without regard to case. The lengths are compared first, since a view into the line has
// no terminating zero and a prefix must not match.
bool SameText(std::string_view a, const char *b) {
  size_t n = strlen(b);
  if (a.size() != n) return false;
  for (size_t i = 0; i < n; i++)
    if (tolower((unsigned char)a[i]) != tolower((unsigned char)b[i])) return false;
  return true;
}

// A decimal 32-bit signed value.
bool Int32(std::string_view w, int32_t &v) {
  size_t i = w.size() && (w[0] == '-' || w[0] == '+') ? 1 : 0;
  // A lone sign is refused. At most ten digits are taken, leading zeros included, which keeps the
  // sum far inside 64 bits, so the range can be checked after the loop.
  if (i == w.size() || w.size() - i > 10) return false;
  int64_t n = 0;
  for (size_t j = i; j < w.size(); j++) {
    if (w[j] < '0' || w[j] > '9') return false;
    n = n * 10 + (w[j] - '0');
  }
  if (w[0] == '-') n = -n;
  // The sign is already applied here, so -2147483648 passes while 2147483648 is refused. On
  // failure v keeps its old value.
  if (n < INT32_MIN || n > INT32_MAX) return false;
  v = (int32_t)n;
  return true;
}

// Looks a word up in a table whose length is deduced from the argument; v is left alone when no
// name matches.
template <size_t N>
bool Named(std::string_view w, const ModeName (&table)[N], int &v) {
  for (const ModeName &m : table)
    if (SameText(w, m.name)) return v = m.value, true;
  return false;
}

template <size_t N>
std::string Names(const ModeName (&table)[N]) {
  std::string out;
  for (const ModeName &m : table) out += (out.empty() ? "" : ", ") + std::string(m.name);
  return out;
}

// A finite decimal number (a transform element).
bool Float(std::string_view w, float &v) {
  // The copy gives strtod the terminating zero that a view lacks.
  std::string text(w);
  char *end = nullptr;
  errno = 0;
  double d = strtod(text.c_str(), &end);
  // The word must be consumed to its end. The range test is written as a negation so that NaN, for
  // which every comparison is false, fails along with the infinities. The bounds lie just inside
  // the float range, so the cast below cannot overflow.
  if (text.empty() || *end || errno || !(d > -3.4e38 && d < 3.4e38)) return false;
  v = (float)d;
  return true;
}

// Takes exactly the given number of digits, in either case and without a prefix. Eight digits fill
// the 32 bits, so no caller may ask for more. After a failure v may hold part of the value.
bool Hex(std::string_view w, size_t digits, uint32_t &v) {
  if (w.size() != digits) return false;
  v = 0;
  for (char c : w) {
    int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (d < 0) return false;
    v = v << 4 | (uint32_t)d;
  }
  return true;
}

// A ROP by name or as 0x followed by eight hex digits.
bool Rop(std::string_view w, uint32_t &v) {
  // Names are tried first. The hex form needs exactly ten characters, and that length is tested
  // before any character is indexed, so short or empty words are refused cleanly.
  for (const RopName &r : kRops)
    if (SameText(w, r.name)) return v = r.code, true;
  return w.size() == 10 && w[0] == '0' && (w[1] == 'x' || w[1] == 'X') && Hex(w.substr(2), 8, v);
}

// True when the ROP's result does not depend on a source: its ROP3 gives the same bit for a
// source bit of 0 and 1 in each of the four pattern-destination combinations.
bool TakesNoSource(uint32_t rop) {
  uint32_t rop3 = rop >> 16 & 0xFF;
  // Bit number 4P + 2S + D of the ROP3 holds the result for those inputs. Shifting by 2 lays the
  // S=1 bits over the S=0 bits, and 0x33 keeps those four. PATCOPY, 0xF0, gives 0x30 on both sides
  // and needs no source; SRCCOPY, 0xCC, gives 0x33 against 0 and does.
  return ((rop3 >> 2) & 0x33) == (rop3 & 0x33);
}

// Turns lines into calls on the pages of a Script. Line is called for each line in order and
// Finish once after the last. Besides the script it keeps the latest drawing state, from which
// each new page gets its prelude. Name, folder and script are held by reference and must outlive
// the parser.
class Parser {
 public:
  Parser(const std::string &name, const std::string &folder, Script &out) : name_(name), folder_(folder), out_(out) {}

  bool Line(unsigned number, std::string_view text, std::string &why) {
    // Set before anything can fail, since Fail and ImageIndex both read it.
    line_ = number;
    Words w;
    size_t i = 0;
    while (i < text.size()) {
      while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) i++;
      // A # starts a comment only where a word would begin; inside a word, as in a#b, it is an
      // ordinary character.
      if (i == text.size() || text[i] == '#') break;
      // Quotes count only at the start of a word and have no escapes. They allow blanks, a # or
      // nothing at all in a word, so an empty word can reach the call parsers. Text right after
      // the closing quote starts a new word.
      if (text[i] == '"') {
        size_t close = text.find('"', i + 1);
        if (close == std::string_view::npos) return Fail(why, "a quoted word without its closing quote");
        w.push_back(text.substr(i + 1, close - i - 1));
        i = close + 1;
        continue;
      }
      size_t start = i;
      while (i < text.size() && text[i] != ' ' && text[i] != '\t') i++;
      w.push_back(text.substr(start, i - start));
    }
    // Blank and comment lines succeed without adding a call.
    if (w.empty()) return true;
    for (const Command &c : kCommands) {
      if (w[0] != c.name) continue;
      size_t args = w.size() - 1;
      // This check lets a call's parser index the words up to its least count without testing.
      // Parsers with optional words must still test for the counts in between.
      if (args < c.least || args > c.most)
        return Fail(why, "'" + std::string(c.name) + "' takes " + c.usage);
      // Everything starts at zero, and the parsers rely on it: they set only the fields their form
      // of the call uses.
      Call call{};
      call.line = number;
      std::string what;
      // A parser failing without saying why was given words in a number its call does not take.
      if (!(this->*c.parse)(w, call, what))
        return Fail(why, "'" + std::string(c.name) + (what.empty() ? "' takes " + std::string(c.usage) : "': " + what));
      // A page break has already changed the pages itself; adding it would put an empty call on
      // the new page.
      if (c.parse != &Parser::PageBreak) Add(call);
      return true;
    }
    std::string calls;
    for (const Command &c : kCommands) calls += (calls.empty() ? "" : ", ") + std::string(c.name);
    return Fail(why, "unknown call '" + std::string(w[0]) + "' (calls: " + calls + ")");
  }

  // Gives a script without any calls one empty page, so a parsed script has at least one.
  void Finish() {
    if (out_.pages.empty()) NewPage();
  }

 private:
  struct Command {
    const char *name;
    size_t least, most;  // words after the name
    const char *usage;
    // Returns false on failure; leaving the string empty makes Line report the usage text instead.
    bool (Parser::*parse)(const Words &, Call &, std::string &);
  };
  // The count must match the table below. A larger count would leave entries with a null name,
  // which Line would then compare with the word.
  static const Command kCommands[23];

  bool Fail(std::string &why, const std::string &what) {
    why = name_ + ":" + std::to_string(line_) + ": " + what;
    return false;
  }

  // Adds one prelude and one page together, so the two lists keep the same length and share their
  // indexes.
  void NewPage() {
    // The new page's prelude: the last colour and stretch mode, and the clip calls since the
    // clip was last set whole, of every page so far.
    std::vector<Call> prelude;
    // Line numbers start at 1, so a line of 0 means that no such call has been seen yet.
    if (colour_.line) prelude.push_back(colour_);
    if (mode_.line) prelude.push_back(mode_);
    for (const Call *c : {&pen_, &fillMode_, &xform_})
      if (c->line) prelude.push_back(*c);
    // The clip calls keep their script order because combining regions depends on it: "and"
    // followed by "or" can leave a different region than "or" followed by "and".
    prelude.insert(prelude.end(), clips_.begin(), clips_.end());
    out_.preludes.push_back(std::move(prelude));
    out_.pages.emplace_back();
  }

  // Appends a call to the current page, making the first page on demand, and remembers the calls
  // that later pages must start with.
  void Add(const Call &c) {
    if (out_.pages.empty()) NewPage();
    out_.pages.back().push_back(c);
    // Both calls share one slot, so the later of a colour and a brush replaces the earlier one in
    // the next prelude.
    if (c.op == Op::kColour || c.op == Op::kBrush) colour_ = c;
    if (c.op == Op::kPen) pen_ = c;
    if (c.op == Op::kFillMode) fillMode_ = c;
    if (c.op == Op::kXform) xform_ = c;
    if (c.op == Op::kStretchMode) mode_ = c;
    // A plain clip, none, or the mode copy (5) makes earlier clip calls irrelevant, so the list
    // restarts. The next line then stores the plain clip or copy, while none leaves the list
    // empty. A clip followed by "and" and "or" keeps three calls; a copy after them leaves one.
    if (c.op == Op::kClip || c.op == Op::kClipNone || (c.op == Op::kClipMode && c.mode == 5)) clips_.clear();
    if (c.op == Op::kClip || c.op == Op::kClipMode) clips_.push_back(c);
  }

  // The caller must make sure that the words from `from` on number at least `count` and that v has
  // room for them. Values before a bad word are already written when it fails.
  bool Numbers(const Words &w, size_t from, size_t count, int32_t *v, std::string &what) {
    for (size_t i = 0; i < count; i++)
      if (!Int32(w[from + i], v[i])) {
        what = "'" + std::string(w[from + i]) + "' is no 32-bit whole number";
        return false;
      }
    return true;
  }

  bool RopWord(std::string_view word, uint32_t &rop, std::string &what) {
    if (Rop(word, rop)) return true;
    what = "unknown ROP '" + std::string(word) + "' (a name such as SRCCOPY or PATCOPY, or 0x followed by 8 hex digits)";
    return false;
  }

  // Returns the index of an image path, adding it on first use, so repeated uses share one entry.
  // Paths are compared as text only: a.png and ./a.png become two entries.
  int ImageIndex(std::string_view word) {
    std::string path(word);
    // Relative paths are taken from the script's folder. Indexing an empty std::string at 0 yields
    // a zero character, so an empty word is no special case here.
    if (path[0] != '/' && !folder_.empty()) path = folder_ + "/" + path;
    for (size_t i = 0; i < out_.images.size(); i++)
      if (out_.images[i] == path) return (int)i;
    out_.images.push_back(path);
    // Grows together with the image list, so an image's index also finds the line to blame when it
    // cannot be read.
    firstUse_.push_back(line_);
    return (int)out_.images.size() - 1;
  }

  bool Colour(const Words &w, Call &c, std::string &what) {
    uint32_t rgb;
    if (!Hex(w[1], 6, rgb)) {
      what = "'" + std::string(w[1]) + "' is no colour RRGGBB in hex";
      return false;
    }
    c.op = Op::kColour;
    // Red and blue change places and green stays: FF8000 becomes 0x000080FF.
    c.v[0] = (int32_t)((rgb >> 16) | (rgb & 0xFF00) | (rgb & 0xFF) << 16);  // COLORREF 0x00BBGGRR
    return true;
  }

  bool Rect(const Words &w, Call &c, std::string &what) {
    int32_t r[4];
    if (!Numbers(w, 1, 4, r, what)) return false;
    // Subtracted in 64 bits because two valid edges can lie up to 4294967295 apart. The edges 10
    // 20 110 70 give width 100 and height 50; a right edge left of the left one gives a negative
    // width, which is kept.
    int64_t width = (int64_t)r[2] - r[0], height = (int64_t)r[3] - r[1];
    if (width < INT32_MIN || width > INT32_MAX || height < INT32_MIN || height > INT32_MAX) {
      what = "the rectangle's width or height is beyond 32 bits";
      return false;
    }
    // A rect has no operation of its own: it is stored as a pattern blit with PATCOPY, from edges
    // turned into origin and size.
    c.op = Op::kPatBlt;
    c.v[0] = r[0], c.v[1] = r[1], c.v[2] = (int32_t)width, c.v[3] = (int32_t)height;
    c.rop = 0x00F00021;  // PATCOPY
    return true;
  }

  bool Blt(const Words &w, Call &c, std::string &what) {
    // The table allows five to eight arguments for bitblt, but only five, or eight with a file and
    // its source point, make a complete call.
    if (w.size() != 6 && w.size() != 9) return false;
    if (!Numbers(w, 1, 4, c.v, what) || !RopWord(w[5], c.rop, what)) return false;
    c.op = w[0] == "patblt" ? Op::kPatBlt : Op::kBitBlt;
    if (w.size() == 9) {
      c.image = ImageIndex(w[6]);
      return Numbers(w, 7, 2, c.v + 4, what);
    }
    // Without a file only operations that ignore the source are accepted, such as PATCOPY or
    // BLACKNESS. With a file any ROP is allowed, so this test comes after that case.
    if (!TakesNoSource(c.rop)) {
      what = "the ROP " + std::string(w[5]) + " takes a source, which this call has none of";
      return false;
    }
    return true;
  }

  bool ImageCall(const Words &w, Call &c, std::string &what) {
    // X Y FILE, or X Y W H FILE.
    if (w.size() != 4 && w.size() != 6) return false;
    // All words between the call's name and the file are numbers: two for a position, four for a
    // position and size.
    if (!Numbers(w, 1, w.size() - 2, c.v, what)) return false;
    c.op = Op::kImage;
    c.rop = 0x00CC0020;  // SRCCOPY
    c.image = ImageIndex(w.back());
    // Without W and H the size fields stay zero, and this flag records that the script gave no
    // size.
    c.ownSize = w.size() == 4;
    c.wholeImage = true;
    return true;
  }

  bool Stretch(const Words &w, Call &c, std::string &what) {
    // X Y W H FILE, then a source rectangle of four numbers, a ROP, or both.
    size_t args = w.size() - 1;
    // Seven or eight arguments would be an incomplete source rectangle.
    if (args != 5 && args != 6 && args != 9 && args != 10) return false;
    if (!Numbers(w, 1, 4, c.v, what)) return false;
    c.image = ImageIndex(w[5]);
    if (args >= 9 && !Numbers(w, 6, 4, c.v + 4, what)) return false;
    c.rop = 0x00CC0020;
    // When there is a ROP it is the last word, at index 6 without a source rectangle and at index
    // 10 with one. Otherwise SRCCOPY stands.
    if ((args == 6 || args == 10) && !RopWord(w[args], c.rop, what)) return false;
    c.wholeImage = args < 9;
    c.op = Op::kStretchBlt;
    return true;
  }

  bool StretchMode(const Words &w, Call &c, std::string &what) {
    c.op = Op::kStretchMode;
    // A mode is given by name in any case or by its digit, so COLORONCOLOR and 3 both store 3.
    for (const ModeName &m : kStretchModes)
      if (SameText(w[1], m.name) || (w[1].size() == 1 && w[1][0] == '0' + m.value)) return c.v[0] = m.value, true;
    what = "unknown mode '" + std::string(w[1]) + "' (BLACKONWHITE, WHITEONBLACK, COLORONCOLOR, HALFTONE or 1-4)";
    return false;
  }

  bool Clip(const Words &w, Call &c, std::string &what) {
    if (w.size() == 2) {
      if (w[1] != "none") return false;
      c.op = Op::kClipNone;
      return true;
    }
    size_t at = 1;
    c.op = Op::kClip;
    // Six words mean that a mode precedes the rectangle, which moves the first number from word 1
    // to word 2.
    if (w.size() == 6) {
      c.op = Op::kClipMode;
      for (const ModeName &m : kClipModes)
        if (w[1] == m.name) c.mode = m.value;
      if (!c.mode) {
        what = "unknown combination '" + std::string(w[1]) + "' (and, or, xor, diff, copy)";
        return false;
      }
      at = 2;
    } else if (w.size() != 5) {
      return false;
    }
    return Numbers(w, at, 4, c.v, what);
  }

  // text X Y SIZE ANGLE ALIGN FACE STRING, then the options "colour RRGGBB" and
  // "opaque L T R B" in any order.
  bool TextCall(const Words &w, Call &c, std::string &what) {
    int32_t n[4];
    if (!Numbers(w, 1, 4, n, what)) return false;
    // The lowest 32-bit value has no positive counterpart, so it cannot be negated below. The
    // angle is multiplied by ten: 214748364 still fits as 2147483640, while one more would
    // overflow.
    if (n[2] == INT32_MIN || n[3] < -214748364 || n[3] > 214748364) {
      what = "the size or the angle is beyond what a logical font holds";
      return false;
    }
    c.op = Op::kText;
    // A logical font takes a negative height as character height rather than cell height, and
    // angles in tenths of a degree. Size 12 at angle 90 is stored as -12 and 900.
    c.v[0] = n[0], c.v[1] = n[1], c.v[2] = -n[2], c.v[3] = n[3] * 10;
    // A text call has no raster operation, so its alignment flags are kept in the rop field.
    if (!Alignment(w[5], c.rop, what)) return false;
    if (!Utf16(w[6], c.face, what)) return false;
    // LF_FACESIZE includes the terminating zero, and the length is counted in UTF-16 units, so a
    // character outside the basic plane counts twice.
    if (c.face.size() >= LF_FACESIZE) {
      what = "a face name of more than " + std::to_string(LF_FACESIZE - 1) + " characters";
      return false;
    }
    if (!Utf16(w[7], c.text, what)) return false;
    // Each round consumes one option with its values. An option given twice overwrites the first,
    // and one with too few words after it ends in the error branch.
    for (size_t at = 8; at < w.size();) {
      if (w[at] == "colour" && at + 1 < w.size()) {
        uint32_t rgb;
        if (!Hex(w[at + 1], 6, rgb)) {
          what = "'" + std::string(w[at + 1]) + "' is no colour RRGGBB in hex";
          return false;
        }
        c.textColour = (rgb >> 16) | (rgb & 0xFF00) | (rgb & 0xFF) << 16;
        at += 2;
      } else if (w[at] == "opaque" && at + 4 < w.size()) {
        // The opaque rectangle goes into the last four values, behind position, size and angle.
        if (!Numbers(w, at + 1, 4, c.v + 4, what)) return false;
        c.opaque = true;
        at += 5;
      } else {
        what = "unknown option '" + std::string(w[at]) + "' (colour RRGGBB, opaque L T R B)";
        return false;
      }
    }
    return true;
  }

  bool ColourWord(std::string_view w, int32_t &v, std::string &what) {
    uint32_t rgb;
    if (!Hex(w, 6, rgb)) {
      what = "'" + std::string(w) + "' is no colour RRGGBB in hex";
      return false;
    }
    v = (int32_t)((rgb >> 16) | (rgb & 0xFF00) | (rgb & 0xFF) << 16);  // COLORREF 0x00BBGGRR
    return true;
  }

  // Looks a word up and, when it is unknown, lists all names of the table in the message, so a new
  // table entry shows up there by itself.
  template <size_t N>
  bool NameWord(std::string_view w, const ModeName (&table)[N], const char *kind, int &v, std::string &what) {
    if (Named(w, table, v)) return true;
    what = "unknown " + std::string(kind) + " '" + std::string(w) + "' (" + Names(table) + ")";
    return false;
  }

  // pen STYLE WIDTH RRGGBB [CAP JOIN [DASH ...]]
  bool Pen(const Words &w, Call &c, std::string &what) {
    // Five words would be an end cap without its join.
    if (w.size() == 5) return false;
    int style = 0, cap = 0, join = 0;
    if (!NameWord(w[1], kPenStyles, "pen style", style, what) || !Numbers(w, 2, 1, c.v + 1, what) ||
        !ColourWord(w[3], c.v[2], what))
      return false;
    c.op = Op::kPen;
    c.extended = w.size() > 4;
    if (c.extended) {
      if (!NameWord(w[4], kCaps, "end cap", cap, what) || !NameWord(w[5], kJoins, "join", join, what)) return false;
      // Geometric pens combine everything in one value: dash, flat and bevel give 0x1 | 0x200 |
      // 0x1000 | 0x10000 = 0x11201.
      c.v[0] = style | cap | join | 0x10000;  // PS_GEOMETRIC
      for (size_t i = 6; i < w.size(); i++) {
        int32_t d;
        if (!Numbers(w, i, 1, &d, what)) return false;
        c.points.push_back(d);
      }
      // True in both wrong cases: style user without dash lengths, and dash lengths with another
      // style.
      if ((style == 7) != !c.points.empty()) {
        what = "dash lengths go with the style user, and only with it";
        return false;
      }
    } else {
      if (style == 7) {
        what = "the style user takes an end cap, a join and dash lengths";
        return false;
      }
      c.v[0] = style;
    }
    return true;
  }

  // left, right or center and top, baseline or bottom, joined by a comma, in any order; what
  // is left out is left or top.
  static bool Alignment(std::string_view word, uint32_t &align, std::string &what) {
    // The order matters: the first three entries are horizontal and the last three vertical, and
    // the index test below relies on that split.
    static constexpr ModeName kParts[] = {
        {"left", TA_LEFT}, {"right", TA_RIGHT}, {"center", TA_CENTER},
        {"top", TA_TOP},   {"baseline", TA_BASELINE}, {"bottom", TA_BOTTOM},
    };
    align = 0;
    // One flag for each direction, so that "left,right" or "top,top" is refused instead of having
    // its bits mixed.
    bool across = false, up = false;
    const std::string whole(word);
    while (!word.empty()) {
      size_t comma = word.find(',');
      // Without a comma the count is npos, and substr then takes the whole rest.
      std::string_view part = word.substr(0, comma);
      const ModeName *m = nullptr;
      for (const ModeName &k : kParts)
        if (SameText(part, k.name)) m = &k;
      bool vertical = m && (m - kParts) >= 3;
      if (!m || (vertical ? up : across)) {
        what = "unknown alignment '" + whole + "' (left, right or center and top, baseline or bottom)";
        return false;
      }
      (vertical ? up : across) = true;
      align |= (uint32_t)m->value;
      word = comma == std::string_view::npos ? std::string_view() : word.substr(comma + 1);
    }
    return true;
  }

  // UTF-8 to UTF-16; false for bytes that are no UTF-8.
  static bool Utf16(std::string_view in, std::u16string &out, std::string &what) {
    out.clear();
    for (size_t i = 0; i < in.size();) {
      unsigned char b = (unsigned char)in[i];
      // The lead byte tells how many continuation bytes follow; -1 marks a byte that cannot start
      // a character.
      int more = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
      uint32_t cp = more == 0 ? b : more == 1 ? b & 0x1F : more == 2 ? b & 0x0F : b & 0x07;
      // The last continuation byte must lie inside the input, which is checked before the loop
      // reads any of them.
      bool ok = more >= 0 && i + more < in.size() + (more ? 0 : 1);
      for (int k = 1; ok && k <= more; k++) {
        unsigned char t = (unsigned char)in[i + k];
        ok = (t & 0xC0) == 0x80;
        cp = cp << 6 | (t & 0x3F);
      }
      // The least code point for each length. Anything lower is an overlong form, such as C0 80
      // for zero, and is refused.
      static constexpr uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
      if (!ok || cp < kLeast[more < 0 ? 0 : more] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        what = "the text is no UTF-8";
        return false;
      }
      if (cp >= 0x10000) {
        // Code points above 0xFFFF become a surrogate pair. For U+1F600 the offset is 0xF600: its
        // upper bits, 0x3D, give D83D and its lower ten, 0x200, give DE00.
        out.push_back((char16_t)(0xD800 + ((cp - 0x10000) >> 10)));
        out.push_back((char16_t)(0xDC00 + ((cp - 0x10000) & 0x3FF)));
      } else {
        out.push_back((char16_t)cp);
      }
      i += (size_t)more + 1;
    }
    return true;
  }

  // brush solid RRGGBB | hatch HATCH RRGGBB | pattern FILE | null
  bool BrushCall(const Words &w, Call &c, std::string &what) {
    c.op = Op::kBrush;
    // The comma sets the kind before the rest is parsed. A known kind with the wrong number of
    // words falls through to the final return, which leads to the usage message.
    if (w[1] == "solid" && w.size() == 3) return c.mode = kBrushSolid, ColourWord(w[2], c.v[0], what);
    if (w[1] == "hatch" && w.size() == 4)
      return c.mode = kBrushHatch, NameWord(w[2], kHatches, "hatch", c.v[1], what) && ColourWord(w[3], c.v[0], what);
    if (w[1] == "pattern" && w.size() == 3) return c.mode = kBrushPattern, c.image = ImageIndex(w[2]), true;
    if (w[1] == "null" && w.size() == 2) return c.mode = kBrushNull, true;
    return false;
  }

  bool Point(const Words &w, Call &c, std::string &what) {
    // Two table entries share this parser, so the call's own name decides the operation; Box does
    // the same.
    c.op = w[0] == "moveto" ? Op::kMoveTo : Op::kLineTo;
    return Numbers(w, 1, 2, c.v, what);
  }

  // The four edges are kept as given, unlike Rect, which stores a width and height.
  bool Box(const Words &w, Call &c, std::string &what) {
    c.op = w[0] == "rectangle" ? Op::kRectangle : Op::kEllipse;
    return Numbers(w, 1, 4, c.v, what);
  }

  bool Points(const Words &w, Call &c, std::string &what) {
    static const struct {
      const char *name;
      Op op;
      size_t least, step, first;  // points: at least, a multiple of step after `first`
    } kKinds[] = {{"polygon", Op::kPolygon, 2, 1, 0}, {"polyline", Op::kPolyline, 2, 1, 0},
                  {"bezier", Op::kBezier, 4, 3, 1}, {"bezierto", Op::kBezierTo, 3, 3, 0}};
    size_t args = w.size() - 1;
    for (const auto &k : kKinds) {
      if (w[0] != k.name) continue;
      size_t n = args / 2;
      // The point minimum is tested before `first` is subtracted, so the unsigned difference
      // cannot wrap. A bezier has its start and three points for each curve, so 7 points pass as
      // (7 - 1) % 3 = 0; a bezierto starts at the current position and takes 6.
      if (args % 2 || n < k.least || (n - k.first) % k.step) {
        what = "takes x y pairs: at least " + std::to_string(k.least) +
               (k.step > 1 ? ", " + std::string(k.first ? "1 + " : "") + "a multiple of 3" : std::string());
        return false;
      }
      c.op = k.op;
      // Sized before Numbers writes through the pointer. The coordinates stay interleaved, x
      // before y.
      c.points.resize(args);
      return Numbers(w, 1, args, c.points.data(), what);
    }
    return false;
  }

  bool PathCall(const Words &w, Call &c, std::string &what) {
    c.op = Op::kPath;
    return NameWord(w[1], kPathSteps, "path step", c.mode, what);
  }

  bool FillMode(const Words &w, Call &c, std::string &what) {
    c.op = Op::kFillMode;
    return NameWord(w[1], kFillModes, "fill mode", c.v[0], what);
  }

  bool Xform(const Words &w, Call &c, std::string &what) {
    c.op = Op::kXform;
    // For none the mode stays 0, which tells it apart from a matrix, marked with 1 below.
    if (w.size() == 2) return w[1] == "none";
    if (w.size() != 7) return false;
    for (size_t i = 0; i < 6; i++)
      if (!Float(w[1 + i], c.xform[i])) {
        what = "'" + std::string(w[1 + i]) + "' is no finite number";
        return false;
      }
    c.mode = 1;
    return true;
  }

  bool PageBreak(const Words &, Call &, std::string &) {
    // A break before any call still leaves an empty first page, so a script that begins with a
    // page break has two pages.
    if (out_.pages.empty()) NewPage();
    NewPage();
    return true;
  }

 public:
  std::vector<unsigned> firstUse_;  // the first line naming each image

 private:
  const std::string &name_, &folder_;
  Script &out_;
  unsigned line_ = 0;
  // Copies rather than pointers into the pages, because those vectors move their elements as they
  // grow.
  Call colour_{}, mode_{}, pen_{}, fillMode_{}, xform_{};
  std::vector<Call> clips_;
};

// Line takes the first entry with a matching name and lists the names in this order for an unknown
// call. The counts leave out the name itself and must agree with what the parser indexes.
const Parser::Command Parser::kCommands[23] = {
    {"colour",      1, 1,  "RRGGBB",                                &Parser::Colour},
    {"rect",        4, 4,  "L T R B",                               &Parser::Rect},
    {"patblt",      5, 5,  "X Y W H ROP",                           &Parser::Blt},
    {"bitblt",      5, 8,  "X Y W H ROP [FILE SX SY]",              &Parser::Blt},
    {"image",       3, 5,  "X Y [W H] FILE",                        &Parser::ImageCall},
    {"stretch",     5, 10, "X Y W H FILE [SX SY SW SH] [ROP]",      &Parser::Stretch},
    {"stretchmode", 1, 1,  "MODE",                                  &Parser::StretchMode},
    {"clip",        1, 5,  "none, L T R B or MODE L T R B",         &Parser::Clip},
    {"page",        0, 0,  "no words",                              &Parser::PageBreak},
    {"pen",         3, 22, "STYLE WIDTH RRGGBB [CAP JOIN [DASH ...]]", &Parser::Pen},
    {"brush",       1, 3,  "solid RRGGBB, hatch HATCH RRGGBB, pattern FILE or null", &Parser::BrushCall},
    {"moveto",      2, 2,  "X Y",                                   &Parser::Point},
    {"lineto",      2, 2,  "X Y",                                   &Parser::Point},
    {"rectangle",   4, 4,  "L T R B",                               &Parser::Box},
    {"ellipse",     4, 4,  "L T R B",                               &Parser::Box},
    {"polygon",     4, 2 * kMaxPoints, "X Y X Y ...",               &Parser::Points},
    {"polyline",    4, 2 * kMaxPoints, "X Y X Y ...",               &Parser::Points},
    {"bezier",      8, 2 * kMaxPoints, "X Y (1 + 3n points)",       &Parser::Points},
    {"bezierto",    6, 2 * kMaxPoints, "X Y (3n points)",           &Parser::Points},
    {"path",        1, 1,  "begin, end, close, abort, stroke, fill or strokefill", &Parser::PathCall},
    {"fillmode",    1, 1,  "alternate or winding",                  &Parser::FillMode},
    {"xform",       1, 6,  "M11 M12 M21 M22 DX DY or none",         &Parser::Xform},
    {"text",        7, 14, "X Y SIZE ANGLE ALIGN FACE STRING [colour RRGGBB] [opaque L T R B]", &Parser::TextCall},
};

// Splits the text into lines, checks each one and hands it to the parser. The script is reset
// first; after a failure it may hold the calls read so far.
bool ParseText(const std::string &name, const std::string &folder, const std::string &text, Script &out,
               std::vector<unsigned> *firstUse, std::string &why) {
  out = Script();
  out.name = name;
  Parser p(name, folder, out);
  size_t at = 0;
  unsigned number = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    // The last line needs no newline, and a newline at the very end does not start another line.
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + at, end - at);
    number++;
    // Accepts lines ending in CR LF. Only this one CR is dropped; any other is refused as a
    // control character below.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() > kMaxLineBytes) {
      why = name + ":" + std::to_string(number) + ": a line longer than " + std::to_string(kMaxLineBytes) + " bytes";
      return false;
    }
    // Tabs pass as blanks. The unsigned cast lets bytes from 0x80 up through, which UTF-8 text
    // needs.
    for (char ch : line)
      if ((unsigned char)ch < 0x20 && ch != '\t') {
        why = name + ":" + std::to_string(number) + ": a control character in the line";
        return false;
      }
    if (!p.Line(number, line, why)) return false;
    at = end + 1;
  }
  p.Finish();
  if (firstUse) *firstUse = p.firstUse_;
  return true;
}

}  // namespace

// The ending is matched with its case, and a name consisting of the ending alone does not count.
bool IsScriptName(const std::string &name) { return name.size() > 4 && name.compare(name.size() - 4, 4, ".gdi") == 0; }

// Only lists the images that the script names, without opening them; Load also tries to read them.
bool Parse(const std::string &name, const std::string &folder, const std::string &text, Script &out,
           std::string &why) {
  return ParseText(name, folder, text, out, nullptr, why);
}

bool Load(const std::string &path, const std::string &text, Script &out, std::string &why) {
  size_t slash = path.find_last_of('/');
  // The folder of a/b.gdi is a, that of b.gdi is empty, and for /b.gdi the root slash is kept,
  // since an empty folder would mean a relative path.
  std::string folder = slash == std::string::npos ? "" : slash == 0 ? "/" : path.substr(0, slash);
  std::vector<unsigned> firstUse;
  if (!ParseText(path, folder, text, out, &firstUse, why)) return false;
  // Each image is decoded once only to report problems now, with the line that first names it; the
  // pixels are dropped again.
  for (size_t i = 0; i < out.images.size(); i++) {
    Image im;
    if (!ReadImage(out.images[i], im, why)) {
      why = path + ":" + std::to_string(firstUse[i]) + ": " + why;
      return false;
    }
  }
  return true;
}

bool ReadImage(const std::string &path, Image &out, std::string &why) {
  FILE *f = fopen(path.c_str(), "rb");
  if (!f) {
    why = "cannot read the image " + path + ": " + strerror(errno);
    return false;
  }
  png_image image;
  // libpng's simplified interface requires a zeroed structure with its version set before the
  // first call.
  memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  bool ok = png_image_begin_read_from_stdio(&image, f);
  // Checked after reading the header and before any pixel buffer is allocated. The product is
  // taken in 64 bits, as two 32-bit factors can overflow.
  if (ok && (!image.width || !image.height || (uint64_t)image.width * image.height > kMaxImagePixels)) {
    png_image_free(&image);
    fclose(f);
    why = path + " is larger than " + std::to_string(kMaxImagePixels) + " pixels";
    return false;
  }
  if (ok) {
    // Grey images are read with a colour table as well as palette ones; everything else becomes
    // 24-bit.
    bool indexed = (image.format & PNG_FORMAT_FLAG_COLORMAP) || !(image.format & PNG_FORMAT_FLAG_COLOR);
    out.width = (int)image.width;
    out.height = (int)image.height;
    out.bits = indexed ? 8 : 24;
    image.format = indexed ? PNG_FORMAT_BGR_COLORMAP : PNG_FORMAT_BGR;
    // Rows are padded to a multiple of four bytes, as in Windows bitmaps: 5 pixels of 24 bits take
    // 15 bytes and get 16.
    size_t stride = ((size_t)image.width * (indexed ? 1 : 3) + 3) & ~(size_t)3;
    out.rows.assign(stride * image.height, 0);
    std::vector<uint8_t> colormap(indexed ? PNG_IMAGE_COLORMAP_SIZE(image) : 0);
    // Transparent pixels are blended onto white, as neither output format has an alpha channel.
    png_color white = {255, 255, 255};
    ok = png_image_finish_read(&image, &white, out.rows.data(), (png_int_32)stride, indexed ? colormap.data() : nullptr);
    out.colors.clear();
    // The buffer has room for the largest colour table, so the loop stops at the number of entries
    // actually used. Its bytes come as blue, green, red, the order of RGBQUAD's fields.
    for (size_t i = 0; ok && i + 2 < colormap.size() && out.colors.size() < image.colormap_entries; i += 3)
      out.colors.push_back(RGBQUAD{colormap[i], colormap[i + 1], colormap[i + 2], 0});
  }
  if (!ok) why = path + " is not a readable PNG image: " + image.message;
  png_image_free(&image);
  // Reading through the stdio interface leaves the file open, so it is closed here on success and
  // failure alike.
  fclose(f);
  return ok;
}

}  // namespace pagescript
