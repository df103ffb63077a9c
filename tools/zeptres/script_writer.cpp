// Resource scripts for the Windows resource compiler from what a text source holds.
#include "tools/zeptres/script_writer.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <tuple>

namespace zeptres {

namespace {

constexpr uint16_t kTypeCursor = 1, kTypeIcon = 3, kTypeDialog = 5;

// Style bits the compiler sets by default: a dialog's (WS_POPUP, WS_BORDER, WS_SYSMENU, and
// WS_CAPTION with a caption) and a control's (WS_CHILD, WS_VISIBLE).
constexpr uint32_t kDialogDefaultStyle = 0x80C80000u;
constexpr uint32_t kControlDefaultStyle = 0x50000000u;

std::string Hex(uint32_t v, int digits) {
  char text[16];
  snprintf(text, sizeof text, "0x%0*X", digits, v);
  return text;
}

// A UTF-16 text as a wide string literal.
std::string Quoted(const std::u16string &text) {
  std::string out = "L\"";
  for (char16_t c : text) {
    if (c == u'"') out += "\"\"";
    else if (c == u'\\') out += "\\\\";
    else if (c >= 0x20 && c < 0x7F) out += (char)c;
    else {
      char e[8];
      snprintf(e, sizeof e, "\\x%04X", (unsigned)c);
      out += e;
    }
  }
  return out + "\"";
}

std::u16string Units(const uint16_t *field, size_t capacity) {
  std::u16string s;
  for (size_t i = 0; i < capacity && field[i]; i++) s += (char16_t)field[i];
  return s;
}

// A coordinate: the compiler takes a negative number only in parentheses.
std::string Coordinate(int16_t v) { return v < 0 ? "(" + std::to_string(v) + ")" : std::to_string(v); }

// `style` such that the compiler's default bits `defaults` do not get in.
std::string Style(uint32_t style, uint32_t defaults) {
  std::string out = Hex(style, 8);
  if (uint32_t extra = defaults & ~style) out += " | NOT " + Hex(extra, 8);
  return out;
}

// The text of string `id` in `strings` (empty when there is none or `id` is 0).
std::u16string Text(const std::map<uint16_t, std::u16string> *strings, uint16_t id) {
  if (!id || !strings) return std::u16string();
  auto found = strings->find(id);
  return found == strings->end() ? std::u16string() : found->second;
}

void PutDialog(const Resource &r, const std::map<uint16_t, std::u16string> *strings, std::string &out) {
  const ZRB_DIALOG &h = r.dialog->head;
  out += std::to_string(r.id) + " DIALOGEX " + Coordinate(h.x) + ", " + Coordinate(h.y) + ", " +
         Coordinate(h.cx) + ", " + Coordinate(h.cy) + "\n";
  // Before STYLE: the compiler adds WS_CAPTION to the style when it reads the caption.
  std::u16string caption = Text(strings, h.captionId);
  if (!caption.empty()) out += "CAPTION " + Quoted(caption) + "\n";
  out += "STYLE " + Style(h.style, kDialogDefaultStyle) + "\n";
  out += "EXSTYLE " + Hex(h.exStyle, 8) + "\n";
  if (h.pointSize) out += "FONT " + std::to_string(h.pointSize) + ", " + Quoted(Units(h.face, ZRB_DIALOG_NAME_UNITS)) + "\n";
  out += "BEGIN\n";
  for (const ZRB_DIALOG_ITEM &c : r.dialog->items)
    out += "  CONTROL " + Quoted(Text(strings, c.textId)) + ", " + std::to_string(c.id) + ", " +
           Quoted(Units(c.className, ZRB_DIALOG_NAME_UNITS)) + ", " + Style(c.style, kControlDefaultStyle) + ", " +
           Coordinate(c.x) + ", " + Coordinate(c.y) + ", " + Coordinate(c.cx) + ", " + Coordinate(c.cy) + ", " +
           Hex(c.exStyle, 8) + "\n";
  out += "END\n";
}

// `words` as an inline resource of `type`.
void PutWords(uint16_t id, uint16_t type, const std::vector<uint16_t> &words, std::string &out) {
  out += std::to_string(id) + " " + std::to_string(type) + "\nBEGIN";
  for (size_t i = 0; i < words.size(); i++) {
    out += i % 8 == 0 ? "\n  " : " ";
    out += Hex(words[i], 4);
    if (i + 1 < words.size()) out += ",";
  }
  out += "\nEND\n";
}

uint32_t Get(const std::vector<uint8_t> &b, size_t at, int size) {
  uint32_t v = 0;
  for (int i = size - 1; i >= 0; i--) v = v << 8 | b[at + (size_t)i];
  return v;
}

// The icon or cursor file (the layout the compiler's ICON and CURSOR statements read) of one
// image: the directory header (reserved, type 1 icon or 2 cursor, count 1), the entry (width,
// height and colour count bytes, reserved, then an icon's planes and bit count or a cursor's hot
// spot, the image's size and offset), then the image (a cursor's without its hot spot). False
// when the image is too short for its information header.
bool ImageFile(const Resource &r, std::string &file) {
  const bool cursor = r.type == kTypeCursor;
  const size_t header = cursor ? 4 : 0;  // a cursor image starts with its hot spot
  if (r.bytes.size() < header + 16) return false;
  uint32_t width = Get(r.bytes, header + 4, 4), height = Get(r.bytes, header + 8, 4) / 2;
  uint16_t bits = (uint16_t)Get(r.bytes, header + 14, 2);
  uint32_t size = (uint32_t)(r.bytes.size() - header);
  std::vector<uint8_t> out = {0, 0, (uint8_t)(cursor ? 2 : 1), 0, 1, 0,
                              (uint8_t)(width >= 256 ? 0 : width), (uint8_t)(height >= 256 ? 0 : height),
                              (uint8_t)(bits < 8 ? 1u << bits : 0), 0};
  auto put16 = [&](uint32_t v) { out.push_back((uint8_t)v), out.push_back((uint8_t)(v >> 8)); };
  if (cursor) put16(Get(r.bytes, 0, 2)), put16(Get(r.bytes, 2, 2));
  else put16(Get(r.bytes, 12, 2)), put16(bits);
  put16(size), put16(size >> 16), put16(22), put16(0);
  out.insert(out.end(), r.bytes.begin() + (ptrdiff_t)header, r.bytes.end());
  file.assign(out.begin(), out.end());
  return true;
}

}  // namespace

bool WriteResourceScript(const std::string &sourceName, const StringSet &strings,
                         const std::vector<Resource> &resources, std::string &out, std::vector<ScriptFile> &files,
                         std::string &why) {
  files.clear();
  const std::string stem = std::filesystem::path(sourceName).stem().string();
  out = "// Resource script of " + sourceName + ", written by zeptres.\n";
  std::vector<const Resource *> sorted;
  std::set<uint16_t> languages;
  for (const auto &[language, byId] : strings) languages.insert(language);
  for (const Resource &r : resources) sorted.push_back(&r), languages.insert(r.language);
  std::sort(sorted.begin(), sorted.end(), [](const Resource *a, const Resource *b) {
    return std::tie(a->type, a->id) < std::tie(b->type, b->id);
  });
  for (uint16_t language : languages) {
    out += "\nLANGUAGE " + Hex(language & 0x3FFu, 2) + ", " + Hex(language >> 10, 2) + "\n";
    auto own = strings.find(language);
    const std::map<uint16_t, std::u16string> *texts = own == strings.end() ? nullptr : &own->second;
    if (texts && !texts->empty()) {
      out += "STRINGTABLE\nBEGIN\n";
      for (const auto &[id, text] : *texts) out += "  " + std::to_string(id) + ", " + Quoted(text) + "\n";
      out += "END\n";
    }
    for (const Resource *r : sorted) {
      if (r->language != language) continue;
      const std::string name = "resource " + std::to_string(r->type) + "/" + std::to_string(r->id);
      if (r->type == kTypeDialog) {
        if (!r->dialog) {
          why = name + ": a dialog is written from its source, not from the bundle's layout";
          return false;
        }
        PutDialog(*r, texts, out);
      } else if (!r->path.empty()) {
        // Absolute: the compiler runs in a folder of its own.
        std::error_code ec;
        const std::string path = std::filesystem::absolute(r->path, ec).generic_string();
        if (ec || path.find_first_of("\"\\") != std::string::npos) {
          why = name + ": the path " + r->path + " cannot be quoted in a resource script";
          return false;
        }
        if (r->type == kTypeIcon || r->type == kTypeCursor) {
          // Windows loads an icon or cursor through its group directory, which the compiler
          // makes from an icon or cursor file.
          ScriptFile file;
          file.name = stem + "." + std::to_string(r->language) + "." + std::to_string(r->id) + (r->type == kTypeIcon ? ".ico" : ".cur");
          if (!ImageFile(*r, file.bytes)) {
            why = name + ": the image is too short for its header";
            return false;
          }
          out += std::to_string(r->id) + (r->type == kTypeIcon ? " ICON \"" : " CURSOR \"") + file.name + "\"\n";
          files.push_back(std::move(file));
        } else {
          out += std::to_string(r->id) + " " + std::to_string(r->type) + " \"" + path + "\"\n";
        }
      } else {
        if (r->bytes.size() % 2) {
          why = name + ": an odd number of bytes cannot be written inline";
          return false;
        }
        std::vector<uint16_t> words;
        for (size_t i = 0; i < r->bytes.size(); i += 2) words.push_back((uint16_t)Get(r->bytes, i, 2));
        PutWords(r->id, r->type, words, out);
      }
    }
  }
  return true;
}

}  // namespace zeptres
