// The measured facts of fonts, kept by their description.
#include "platform/user32/font_facts.h"

#include <cstring>
#include <mutex>
#include <vector>

namespace plat::user {

namespace {

constexpr char16_t kAlphabet[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int kAlphabetLength = 52;

struct Kept {
  static constexpr size_t kRows = 32;  // a few fonts are in use at once
  std::mutex lock;
  struct Row {
    LOGFONTW font;
    FontFacts facts;
  };
  std::vector<Row> rows;
  size_t next = 0;  // the row replaced when full
};

Kept &K() {
  static Kept *k = new Kept;  // never destroyed: windows may paint during process exit
  return *k;
}

bool Measure(HFONT font, FontFacts *out) {
  HDC dc = CreateCompatibleDC(nullptr);
  if (!dc) return false;
  HGDIOBJ old = SelectObject(dc, font);
  bool ok = old && GetTextMetricsW(dc, &out->metrics) &&
            GetTextExtentPoint32W(dc, (LPCWSTR)kAlphabet, kAlphabetLength, &out->alphabet);
  SelectObject(dc, old);
  DeleteDC(dc);
  return ok;
}

}  // namespace

bool FontFactsOf(HFONT font, FontFacts *out) {
  LOGFONTW lf;
  if (!font || GetObjectW(font, sizeof lf, &lf) != (int)sizeof lf) return false;
  Kept &k = K();
  {
    std::lock_guard<std::mutex> g(k.lock);
    for (const Kept::Row &r : k.rows)
      if (memcmp(&r.font, &lf, sizeof lf) == 0) {
        *out = r.facts;
        return true;
      }
  }
  if (!Measure(font, out)) return false;
  std::lock_guard<std::mutex> g(k.lock);
  if (k.rows.size() < Kept::kRows) {
    k.rows.push_back({lf, *out});
  } else {
    k.rows[k.next] = {lf, *out};
    k.next = (k.next + 1) % Kept::kRows;
  }
  return true;
}

}  // namespace plat::user
