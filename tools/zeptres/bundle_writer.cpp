// Resource bundles from resources in memory and from the text sources of data/resources.
#include "tools/zeptres/bundle_writer.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>

#include "tools/zeptres/script_writer.h"
#include "zeptsim/resource_bundle.h"

namespace zeptres {

// Compiles a text source of strings, files, dialogs and menus into a binary resource bundle or a
// resource script and writes it to disk. CompileFile drives the work: ReadSource fills a string
// set, kept per language, and a list of resources; for a bundle, StringBlocks then turns the
// strings into resources and BuildBundle sorts, checks and lays out the lot. Dialogs are compiled
// when their statement is met, but menus wait until the whole source is read, because they may
// name strings by id. Functions with a 'why' parameter return false and explain there, and
// ReadSource puts the line number in front of messages from the menu and dialog compilers.
bool ParseNumber(const std::string &word, uint32_t max, uint32_t &value) {
  if (word.empty()) return false;
  // A bare "0x" is too short to count as hexadecimal, so it is read as decimal and fails at the
  // 'x'.
  int base = word.size() > 2 && (word.compare(0, 2, "0x") == 0 || word.compare(0, 2, "0X") == 0) ? 16 : 10;
  size_t start = base == 16 ? 2 : 0;
  uint64_t v = 0;
  for (size_t i = start; i < word.size(); i++) {
    char c = word[i];
    int d = c >= '0' && c <= '9' ? c - '0' : base == 16 && c >= 'a' && c <= 'f' ? c - 'a' + 10
            : base == 16 && c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (d < 0) return false;
    v = v * (uint64_t)base + (uint64_t)d;
    // Checking after each digit keeps v within 32 bits before the next multiplication, so a word
    // of any length cannot overflow the 64-bit v. The caller's value is left untouched on failure.
    if (v > max) return false;
  }
  value = (uint32_t)v;
  return true;
}

// Replaces the contents of bytes with the whole file. An empty file is a success with no bytes; a
// file that cannot be opened leaves bytes as it was.
bool ReadHostFile(const std::string &path, std::vector<uint8_t> &bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// Writes to a temporary name beside the target and renames it over the target at the end, so a
// failed write leaves an existing file at path as it was.
bool WriteHostFile(const std::string &path, const std::string &bytes, std::string &why) {
  const std::string temp = path + ".new";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), (std::streamsize)bytes.size());
    // Closing flushes the buffered data, so the test below also sees errors that only show up
    // then. It also ends the use of the file before it is removed or renamed.
    out.close();
    if (!out) {
      std::error_code ec;
      std::filesystem::remove(temp, ec);
      why = "cannot write " + temp;
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    why = "cannot write " + path;
    return false;
  }
  return true;
}

namespace {

constexpr uint16_t kTypeMenu = 4;
constexpr uint16_t kTypeDialog = 5;
constexpr uint16_t kTypeString = 6;

struct TypeName {
  const char *name;
  uint16_t type;
};
// The words a 'file' statement accepts in place of a type number. Strings have no entry because
// they come from 'string' statements; "dialog" is listed so that ReadSource can answer it with its
// own message.
constexpr TypeName kTypeNames[] = {
    {"cursor", 1},
    {"bitmap", 2},
    {"icon",   3},
    {"menu",   4},
    {"dialog", 5},
    {"rcdata", 10},
};

// Stores the low byte first, whatever the host's byte order. The caller must have sized out to
// hold both bytes.
void Put16(std::vector<uint8_t> &out, size_t at, uint16_t v) {
  out[at] = (uint8_t)v;
  out[at + 1] = (uint8_t)(v >> 8);
}

void Put32(std::vector<uint8_t> &out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; i++) out[at + i] = (uint8_t)(v >> (8 * i));
}

// A signed 16-bit coordinate (decimal, optionally negative); false for anything else.
bool ParseCoordinate(const std::string &word, int16_t &value) {
  bool negative = !word.empty() && word[0] == '-';
  uint32_t v = 0;
  // The limit depends on the sign because the 16-bit range is lopsided: -32768 passes and 32768
  // does not. A lone "-" leaves an empty word, which ParseNumber refuses.
  if (!ParseNumber(negative ? word.substr(1) : word, negative ? 0x8000 : 0x7FFF, v)) return false;
  value = (int16_t)(negative ? -(int32_t)v : (int32_t)v);
  return true;
}

// UTF-8 to UTF-16; false for malformed text.
bool Utf8ToUtf16(const std::string &in, std::u16string &out) {
  out.clear();
  for (size_t i = 0; i < in.size();) {
    unsigned char c = (unsigned char)in[i];
    uint32_t cp;
    int extra;
    if (c < 0x80) cp = c, extra = 0;
    else if ((c & 0xE0) == 0xC0) cp = c & 0x1F, extra = 1;
    else if ((c & 0xF0) == 0xE0) cp = c & 0x0F, extra = 2;
    else if ((c & 0xF8) == 0xF0) cp = c & 0x07, extra = 3;
    else return false;
    for (int k = 1; k <= extra; k++) {
      // A sequence cut off by the end of the text is malformed; this test also keeps the read
      // below inside the string.
      if (i + (size_t)k >= in.size()) return false;
      unsigned char t = (unsigned char)in[i + (size_t)k];
      if ((t & 0xC0) != 0x80) return false;
      cp = cp << 6 | (t & 0x3F);
    }
    // The smallest code point that needs each sequence length, indexed by the number of
    // continuation bytes. It rejects overlong forms: C0 80 decodes to 0, which is below 0x80.
    static constexpr uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    if (cp >= 0x10000) {
      // Splits a code point above 0xFFFF into a surrogate pair. For U+1F600 the remainder is
      // 0xF600, whose upper part 0x3D gives D83D and whose lower ten bits 0x200 give DE00.
      cp -= 0x10000;
      out += (char16_t)(0xD800 + (cp >> 10));
      out += (char16_t)(0xDC00 + (cp & 0x3FF));
    } else {
      out += (char16_t)cp;
    }
    i += 1 + (size_t)extra;
  }
  return true;
}

// Resolves the escapes of a string statement's text; false for an unknown escape.
bool Unescape(const std::string &in, std::string &out) {
  out.clear();
  for (size_t i = 0; i < in.size(); i++) {
    if (in[i] != '\\') {
      out += in[i];
      continue;
    }
    // Steps onto the character after the backslash; a backslash that ends the text has nothing to
    // escape and is an error.
    if (++i == in.size()) return false;
    switch (in[i]) {
      case '\\': out += '\\'; break;
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 's': out += ' '; break;
      default: return false;
    }
  }
  return true;
}

// True when a string block holds exactly 16 counted strings.
bool StringBlockIsSound(const std::vector<uint8_t> &bytes) {
  size_t at = 0;
  for (int i = 0; i < ZRB_STRINGS_PER_BLOCK; i++) {
    if (at + 2 > bytes.size()) return false;
    // Moves past the 16-bit count and that many 16-bit units. A count that is too large puts 'at'
    // beyond the end, which the next round's test or the final comparison catches.
    at += 2 + 2 * (size_t)(bytes[at] | bytes[at + 1] << 8);
  }
  // Demands an exact fit, so bytes left over after the last string are refused as well.
  return at == bytes.size();
}

}  // namespace

// Groups the strings of each language into blocks of consecutive ids and makes one resource per
// block in use. Blocks are numbered from 1: with 16 strings to a block, id 35 goes to block 35 /
// 16 + 1 = 3, slot 35 % 16 = 3.
std::vector<Resource> StringBlocks(const StringSet &strings) {
  std::vector<Resource> blocks;
  for (const auto &[language, byId] : strings) {
    std::map<uint16_t, std::vector<const std::u16string *>> byBlock;
    for (const auto &[id, text] : byId) {
      auto &slots = byBlock[(uint16_t)(id / ZRB_STRINGS_PER_BLOCK + 1)];
      // The first string of a block creates its full set of slots; for later ones the size already
      // fits and nothing changes. Slots still null mark ids that have no string.
      slots.resize(ZRB_STRINGS_PER_BLOCK, nullptr);
      // Only the address is kept, so the string set must stay unchanged until the blocks have been
      // written out below.
      slots[id % ZRB_STRINGS_PER_BLOCK] = &text;
    }
    for (const auto &[block, slots] : byBlock) {
      Resource r;
      r.type = kTypeString;
      r.id = block;
      r.language = language;
      for (const std::u16string *text : slots) {
        // A missing string is written as a bare zero count, exactly like an empty one. Every slot
        // must be written, since a string's place in the block is what gives its id.
        size_t n = text ? text->size() : 0;
        r.bytes.push_back((uint8_t)n);
        r.bytes.push_back((uint8_t)(n >> 8));
        for (size_t i = 0; i < n; i++) {
          r.bytes.push_back((uint8_t)(*text)[i]);
          r.bytes.push_back((uint8_t)((*text)[i] >> 8));
        }
      }
      blocks.push_back(std::move(r));
    }
  }
  return blocks;
}

// Takes the list by value because it reorders it. The checks come before out is sized, so out is
// empty whenever this returns false.
bool BuildBundle(std::vector<Resource> resources, std::vector<uint8_t> &out, std::string &why) {
  out.clear();
  auto key = [](const Resource &r) { return std::make_tuple(r.type, r.id, r.language); };
  // Puts the rows in order of type, id and language. It also brings resources with equal keys next
  // to each other, which the duplicate test below relies on.
  std::sort(resources.begin(), resources.end(), [&](const Resource &a, const Resource &b) { return key(a) < key(b); });
  for (size_t i = 0; i < resources.size(); i++) {
    const Resource &r = resources[i];
    if (r.type == 0 || r.id == 0) {
      why = "resource type and id must not be 0";
      return false;
    }
    if (i > 0 && key(resources[i - 1]) == key(r)) {
      why = "resource " + std::to_string(r.type) + "/" + std::to_string(r.id) + " language " +
            std::to_string(r.language) + " given twice";
      return false;
    }
    if (r.type == kTypeString && !StringBlockIsSound(r.bytes)) {
      why = "malformed string block";
      return false;
    }
  }
  uint64_t size = ZRB_HEADER_SIZE + (uint64_t)resources.size() * ZRB_ROW_SIZE;
  // Adds up the data in the same order and with the same rounding as the writing loop below; the
  // two must stay in step or the copies would miss the end of the buffer. From size 21, a 5-byte
  // resource starts at 24 and ends at 29. No padding follows the last resource.
  for (const Resource &r : resources) size = (size + 3) / 4 * 4 + r.bytes.size();
  if (size > ZRB_MAX_SIZE) {
    why = "the bundle would be larger than " + std::to_string(ZRB_MAX_SIZE) + " bytes";
    return false;
  }
  // Starting from zeros gives the alignment gaps and the row bytes that are not written below a
  // fixed value, so equal input yields equal bytes.
  out.assign((size_t)size, 0);
  memcpy(out.data(), ZRB_MAGIC, 4);
  Put16(out, 4, ZRB_VERSION);
  Put16(out, 6, ZRB_ROW_SIZE);
  Put32(out, 8, (uint32_t)resources.size());
  Put32(out, 12, (uint32_t)size);
  size_t at = ZRB_HEADER_SIZE + resources.size() * ZRB_ROW_SIZE;
  for (size_t i = 0; i < resources.size(); i++) {
    const Resource &r = resources[i];
    // Each resource's data starts on a multiple of 4, counted from the start of the bundle.
    at = (at + 3) / 4 * 4;
    size_t row = ZRB_HEADER_SIZE + i * ZRB_ROW_SIZE;
    Put16(out, row, r.type);
    Put16(out, row + 2, r.id);
    Put16(out, row + 4, r.language);
    // The offset counts from the start of the bundle, not from the end of the row table. An empty
    // resource gets one too, with size 0.
    Put32(out, row + 8, (uint32_t)at);
    Put32(out, row + 12, (uint32_t)r.bytes.size());
    // An empty vector may have a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (!r.bytes.empty()) memcpy(out.data() + at, r.bytes.data(), r.bytes.size());
    at += r.bytes.size();
  }
  return true;
}

// Reads one statement per line, adding to strings and files. Paths are taken relative to baseDir.
// It stops at the first error, and whatever was gathered by then stays in the two outputs.
bool ReadSource(const std::string &text, const std::string &baseDir, StringSet &strings,
                std::vector<Resource> &files, std::string &why) {
  std::istringstream in(text);
  std::string line;
  // Applies to all statements that follow until the next 'language'; statements before the first
  // one get language 0.
  uint32_t language = 0;
  // Menus name strings that may come later in the source: they are compiled once it is read.
  struct PendingMenu {
    int number;
    std::string path;
    // An index and not a pointer, since files may move its elements as it grows.
    size_t index;  // of its resource in `files`
  };
  std::vector<PendingMenu> menus;
  for (int number = 1; std::getline(in, line); number++) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto fail = [&](const std::string &what) {
      why = "line " + std::to_string(number) + ": " + what;
      return false;
    };
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    std::istringstream words(line);
    std::string verb;
    words >> verb;
    if (verb == "language") {
      std::string word, extra;
      words >> word >> extra;
      // The extra word must be empty, which refuses trailing text on the line. The other
      // statements that use 'extra' do the same, so a path with a blank in it is refused too.
      if (!extra.empty() || !ParseNumber(word, 0xFFFF, language)) return fail("expected 'language NUMBER'");
    } else if (verb == "string") {
      std::string word;
      words >> word;
      uint32_t id = 0;
      if (!ParseNumber(word, 0xFFFF, id)) return fail("expected 'string ID TEXT' with an id of 0-65535");
      size_t textStart = (size_t)words.tellg();
      // When the id is the last thing on the line, the stream has hit its end and tellg gives -1.
      // The text is then empty.
      if (words.tellg() < 0) textStart = line.size();
      // Drops just the one character after the id and keeps the rest of the line as it is, further
      // blanks included. In "string 7  Hi" the text is " Hi".
      std::string raw = textStart < line.size() ? line.substr(textStart + 1) : std::string();
      std::string plain;
      std::u16string wide;
      if (!Unescape(raw, plain)) return fail("unknown escape (\\\\ \\n \\t \\s)");
      if (!Utf8ToUtf16(plain, wide)) return fail("the text is not UTF-8");
      // StringBlocks stores the length in 16 bits, counted in UTF-16 units and not in characters.
      if (wide.size() > 0xFFFF) return fail("the text is too long");
      auto &byId = strings[(uint16_t)language];
      // Ids need to be unique only within a language; the same id under another 'language' is a
      // different string.
      if (!byId.emplace((uint16_t)id, wide).second) return fail("string " + word + " given twice");
    } else if (verb == "file") {
      std::string typeWord, idWord, path, extra;
      words >> typeWord >> idWord >> path >> extra;
      if (path.empty() || !extra.empty()) return fail("expected 'file TYPE ID PATH'");
      uint32_t type = 0, id = 0;
      bool named = false;
      for (const TypeName &t : kTypeNames)
        if (typeWord == t.name) type = t.type, named = true;
      // A type may also be given by number, but 0 and the string type are refused in that form as
      // well.
      if ((!named && !ParseNumber(typeWord, 0xFFFF, type)) || type == 0 || type == kTypeString)
        return fail("unknown resource type '" + typeWord + "'");
      // Reached by the word "dialog" and by its number alike.
      if (type == kTypeDialog) return fail("a dialog is compiled from its source: 'dialog ID PATH'");
      if (!ParseNumber(idWord, 0xFFFF, id) || id == 0) return fail("expected a resource id of 1-65535");
      Resource r;
      r.type = (uint16_t)type;
      r.id = (uint16_t)id;
      r.language = (uint16_t)language;
      r.path = (std::filesystem::path(baseDir) / path).string();
      // The bytes go in as they are, so a menu given through 'file' must already be in compiled
      // form.
      if (!ReadHostFile(r.path, r.bytes)) return fail("cannot read " + r.path);
      files.push_back(std::move(r));
    } else if (verb == "dialog") {
      std::string idWord, path, extra;
      words >> idWord >> path >> extra;
      uint32_t id = 0;
      if (path.empty() || !extra.empty() || !ParseNumber(idWord, 0xFFFF, id) || id == 0)
        return fail("expected 'dialog ID PATH' with an id of 1-65535");
      std::string full = (std::filesystem::path(baseDir) / path).string();
      std::vector<uint8_t> source;
      if (!ReadHostFile(full, source)) return fail("cannot read " + full);
      Resource r;
      r.type = kTypeDialog;
      r.id = (uint16_t)id;
      r.language = (uint16_t)language;
      std::string inner;
      Dialog dialog;
      // ParseDialog counts lines within the dialog's own file, so the message carries two
      // positions: the line of this statement and the line inside that file.
      if (!ParseDialog(std::string(source.begin(), source.end()), dialog, inner)) return fail(full + ": " + inner);
      r.bytes = DialogBytes(dialog);
      // The parsed form is kept next to the bytes. The move must come after DialogBytes, which
      // still reads the dialog.
      r.dialog = std::move(dialog);
      files.push_back(std::move(r));
    } else if (verb == "menu") {
      std::string idWord, path, extra;
      words >> idWord >> path >> extra;
      uint32_t id = 0;
      if (path.empty() || !extra.empty() || !ParseNumber(idWord, 0xFFFF, id) || id == 0)
        return fail("expected 'menu ID PATH' with an id of 1-65535");
      std::string full = (std::filesystem::path(baseDir) / path).string();
      Resource r;
      r.type = kTypeMenu;
      r.id = (uint16_t)id;
      r.language = (uint16_t)language;
      // The source's bytes until the strings are known.
      if (!ReadHostFile(full, r.bytes)) return fail("cannot read " + full);
      // Records the index before the push, when the size of files is still the position the menu
      // is about to take.
      menus.push_back({number, full, files.size()});
      files.push_back(std::move(r));
    } else {
      return fail("unknown statement '" + verb + "'");
    }
  }
  for (const PendingMenu &m : menus) {
    Resource &r = files[m.index];
    // A menu sees only the strings of its own language. If there are none it gets a null map:
    // quoted texts still compile, while 'string N' fails.
    auto byLanguage = strings.find(r.language);
    // A copy is needed because CompileMenu clears its output first, and that output is the same
    // r.bytes that holds the source.
    std::string source(r.bytes.begin(), r.bytes.end()), inner;
    if (!CompileMenu(source, byLanguage == strings.end() ? nullptr : &byLanguage->second, r.bytes, inner)) {
      why = "line " + std::to_string(m.number) + ": " + m.path + ": " + inner;
      return false;
    }
  }
  return true;
}

namespace {

// One item of a menu source.
struct MenuItem {
  uint16_t option = 0;  // MF_ state flags (MF_POPUP and MF_END are added when written)
  // Not written for a popup; a separator keeps it at 0.
  uint16_t id = 0;
  std::u16string text;
  bool popup = false;
  std::vector<MenuItem> items;  // of a popup
};

constexpr uint16_t kMenuGrayed = 0x0001, kMenuDisabled = 0x0002, kMenuChecked = 0x0008, kMenuPopup = 0x0010,
                   kMenuEnd = 0x0080;

// Splits a menu source line into words; "..." is one word (kept with its quotes, escapes
// resolved). False for an unclosed quote or an unknown escape.
bool MenuWords(const std::string &line, std::vector<std::string> &out) {
  out.clear();
  size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t') {
      i++;
      continue;
    }
    std::string w;
    // The quotes stay on the word so that textAt can tell a literal text from a bare word; a
    // quoted "grayed" is thus never taken for a state.
    if (line[i] == '"') {
      w += '"';
      bool closed = false;
      // The step also runs after the closing quote, leaving i just past it. A new word may start
      // there without a blank between.
      for (i++; i < line.size() && !closed; i++) {
        char c = line[i];
        if (c == '"') {
          closed = true;
        } else if (c == '\\') {
          if (++i == line.size()) return false;
          char e = line[i];
          if (e == '"' || e == '\\') w += e;
          else if (e == 't') w += '\t';
          else return false;
        } else {
          w += c;
        }
      }
      if (!closed) return false;
      w += '"';
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') w += line[i++];
    }
    out.push_back(w);
  }
  return true;
}

// Writes one level of the menu, each popup followed at once by its own items and then by its next
// sibling. A single popup "A" holding the single item 7 "B" gives the 16-bit values 0x0090,
// 0x0041, 0, 0x0080, 7, 0x0042, 0.
void PutMenuLevel(const std::vector<MenuItem> &items, std::vector<uint8_t> &out) {
  auto put16 = [&](uint16_t v) {
    out.push_back((uint8_t)v);
    out.push_back((uint8_t)(v >> 8));
  };
  for (size_t i = 0; i < items.size(); i++) {
    const MenuItem &m = items[i];
    // The end flag on the last item is the only mark of where a level stops, as no count is
    // written.
    put16((uint16_t)(m.option | (m.popup ? kMenuPopup : 0) | (i + 1 == items.size() ? kMenuEnd : 0)));
    if (!m.popup) put16(m.id);
    for (char16_t c : m.text) put16((uint16_t)c);
    put16(0);
    if (m.popup) PutMenuLevel(m.items, out);
  }
}

}  // namespace

bool CompileMenu(const std::string &text, const std::map<uint16_t, std::u16string> *strings,
                 std::vector<uint8_t> &out, std::string &why) {
  out.clear();
  MenuItem root;
  root.popup = true;
  // The popups being filled, outermost first. The pointers stay valid because each points to the
  // last item of the level above, and that level gets no new items until the popup is closed.
  std::vector<MenuItem *> open = {&root};
  // Line numbers for messages, pushed and popped together with 'open'; the 0 belongs to the root.
  std::vector<int> openedAt = {0};
  std::istringstream in(text);
  std::string line;
  int number = 1;
  for (; std::getline(in, line); number++) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto fail = [&](const std::string &what) {
      why = "line " + std::to_string(number) + ": " + what;
      return false;
    };
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    std::vector<std::string> w;
    if (!MenuWords(line, w)) return fail("unclosed quote or unknown escape (\\\" \\\\ \\t)");
    // There is at least one word here, since blank lines were skipped above.
    const std::string &verb = w[0];
    // The item's text from w[at] (and w[at + 1]); the index after it, 0 when there is none.
    auto textAt = [&](size_t at, std::u16string &wide) -> size_t {
      if (at < w.size() && w[at].size() >= 2 && w[at][0] == '"') {
        // Cuts off the two quotes that MenuWords left on the word.
        if (!Utf8ToUtf16(w[at].substr(1, w[at].size() - 2), wide)) return 0;
        return at + 1;
      }
      uint32_t n = 0;
      if (at + 1 < w.size() && w[at] == "string" && ParseNumber(w[at + 1], 0xFFFF, n) && strings) {
        auto found = strings->find((uint16_t)n);
        if (found == strings->end()) return 0;
        wide = found->second;
        return at + 2;
      }
      return 0;
    };
    MenuItem item;
    if (verb == "popup") {
      size_t next = textAt(1, item.text);
      // The text must use up the whole line, because a popup takes no state words.
      if (!next || next != w.size()) return fail("expected 'popup TEXT' (\"...\" or 'string N' of a string given)");
      item.popup = true;
      open.back()->items.push_back(std::move(item));
      open.push_back(&open.back()->items.back());
      openedAt.push_back(number);
    } else if (verb == "item") {
      uint32_t id = 0;
      size_t next = w.size() >= 3 && ParseNumber(w[1], 0xFFFF, id) ? textAt(2, item.text) : 0;
      if (!next) return fail("expected 'item ID TEXT [grayed] [disabled] [checked]' (TEXT \"...\" or 'string N' of a string given)");
      item.id = (uint16_t)id;
      for (; next < w.size(); next++) {
        if (w[next] == "grayed") item.option |= kMenuGrayed;
        else if (w[next] == "disabled") item.option |= kMenuDisabled;
        else if (w[next] == "checked") item.option |= kMenuChecked;
        else return fail("unknown item state '" + w[next] + "' (grayed, disabled, checked)");
      }
      open.back()->items.push_back(std::move(item));
    } else if (verb == "separator") {
      if (w.size() != 1) return fail("expected 'separator'");
      // A separator is an item left at its defaults: no flags, id 0 and an empty text.
      open.back()->items.push_back(std::move(item));
    } else if (verb == "end") {
      if (w.size() != 1) return fail("expected 'end'");
      if (open.size() == 1) return fail("'end' without its 'popup'");
      // An empty level would have no last item to carry the end flag, so a reader could not tell
      // where it stops. The test for an empty root below has the same reason.
      if (open.back()->items.empty()) return fail("the popup of line " + std::to_string(openedAt.back()) + " has no items");
      open.pop_back();
      openedAt.pop_back();
    } else {
      return fail("unknown statement '" + verb + "'");
    }
  }
  if (open.size() > 1) {
    why = "the popup of line " + std::to_string(openedAt.back()) + " has no 'end'";
    return false;
  }
  if (root.items.empty()) {
    why = "the menu has no items";
    return false;
  }
  out.assign(4, 0);  // versionNumber 0, offset 0
  PutMenuLevel(root.items, out);
  return true;
}

bool ParseDialog(const std::string &text, Dialog &out, std::string &why) {
  // Clears what an earlier call left, which also gives the zeroed fields that optional statements
  // may leave unset.
  out = Dialog();
  ZRB_DIALOG &head = out.head;
  head.version = ZRB_DIALOG_VERSION;
  head.rowSize = ZRB_DIALOG_ROW_SIZE;
  std::vector<ZRB_DIALOG_ITEM> &items = out.items;
  bool placed = false;
  std::istringstream in(text);
  std::string line;
  // A name of at most 31 printable UTF-16 units into a zero-filled field.
  auto putName = [](const std::string &utf8, uint16_t *field) {
    std::u16string wide;
    // The length must stay below the field size so that at least one zero unit remains at the end.
    if (!Utf8ToUtf16(utf8, wide) || wide.size() >= ZRB_DIALOG_NAME_UNITS) return false;
    for (size_t i = 0; i < wide.size(); i++) {
      // Refuses control characters, both those below 0x20 and the range 0x7F to 0x9F.
      if (wide[i] < 0x20 || (wide[i] >= 0x7F && wide[i] < 0xA0)) return false;
      field[i] = wide[i];
    }
    return true;
  };
  for (int number = 1; std::getline(in, line); number++) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto fail = [&](const std::string &what) {
      why = "line " + std::to_string(number) + ": " + what;
      return false;
    };
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    const std::string &verb = w[0];
    // The other statements are accepted only after 'dialog', so a source that opens with a
    // 'control' fails here.
    if (verb != "dialog" && !placed) return fail("the first statement is 'dialog X Y CX CY STYLE'");
    uint32_t v = 0;
    if (verb == "dialog") {
      if (placed) return fail("'dialog' given twice");
      if (w.size() != 6 || !ParseCoordinate(w[1], head.x) || !ParseCoordinate(w[2], head.y) ||
          !ParseCoordinate(w[3], head.cx) || !ParseCoordinate(w[4], head.cy) || head.cx < 0 || head.cy < 0 ||
          !ParseNumber(w[5], 0xFFFFFFFFu, head.style))
        return fail("expected 'dialog X Y CX CY STYLE' (sizes not negative)");
      placed = true;
    } else if (verb == "exstyle") {
      if (w.size() != 2 || !ParseNumber(w[1], 0xFFFFFFFFu, head.exStyle)) return fail("expected 'exstyle N'");
    } else if (verb == "caption") {
      if (w.size() != 2 || !ParseNumber(w[1], 0xFFFF, v)) return fail("expected 'caption STRING_ID'");
      head.captionId = (uint16_t)v;
    } else if (verb == "font") {
      // The face may contain blanks, so it is taken from the raw line and not from the split
      // words. The verb is the first word, so the first "font" found is the verb itself.
      size_t at = line.find("font") + 4;
      std::istringstream rest(line.substr(at));
      std::string points;
      rest >> points;
      std::string face;
      std::getline(rest, face);
      size_t f = face.find_first_not_of(" \t");
      face = f == std::string::npos ? std::string() : face.substr(f);
      while (!face.empty() && (face.back() == ' ' || face.back() == '\t')) face.pop_back();
      // A repeated 'font' replaces the earlier one; without clearing, a shorter face would keep
      // the tail of the longer one.
      memset(head.face, 0, sizeof head.face);
      if (!ParseNumber(points, 0xFFFF, v) || v == 0 || face.empty() || !putName(face, head.face))
        return fail("expected 'font POINTS FACE' (a face of at most 31 characters)");
      head.pointSize = (uint16_t)v;
    } else if (verb == "control") {
      ZRB_DIALOG_ITEM item = {};
      if (w.size() < 8 || !ParseNumber(w[1], 0xFFFF, v) || !putName(w[2], item.className) ||
          !ParseCoordinate(w[3], item.x) || !ParseCoordinate(w[4], item.y) || !ParseCoordinate(w[5], item.cx) ||
          !ParseCoordinate(w[6], item.cy) || item.cx < 0 || item.cy < 0 || !ParseNumber(w[7], 0xFFFFFFFFu, item.style))
        return fail("expected 'control ID CLASS X Y CX CY STYLE [text ID] [exstyle N]'");
      item.id = (uint16_t)v;
      // Options come in pairs of name and value after the eight fixed words, in any order. A line
      // of nine words therefore has a name with no value.
      for (size_t k = 8; k < w.size(); k += 2) {
        uint32_t n = 0;
        if (k + 1 >= w.size()) return fail("'" + w[k] + "' needs a value");
        if (w[k] == "text" && ParseNumber(w[k + 1], 0xFFFF, n)) item.textId = (uint16_t)n;
        else if (w[k] == "exstyle" && ParseNumber(w[k + 1], 0xFFFFFFFFu, n)) item.exStyle = n;
        else return fail("unknown control option '" + w[k] + " " + w[k + 1] + "'");
      }
      // The header holds the count in 16 bits, so 65535 controls is the limit.
      if (items.size() == 0xFFFF) return fail("too many controls");
      items.push_back(item);
    } else if (verb == "row") {
      // A managed control's row (control_rows_writer.h): no part of the template.
      if (items.empty()) return fail("'row' follows the 'control' it describes");
    } else if (verb == "extra") {
      // An extra record of the page's control rows: no part of the template.
    } else {
      return fail("unknown statement '" + verb + "'");
    }
  }
  if (!placed) {
    why = "no 'dialog X Y CX CY STYLE' statement";
    return false;
  }
  // Set only here, after the last control; a dialog that failed to parse has no valid count.
  head.count = (uint16_t)items.size();
  return true;
}

// Copies the structs just as they lie in memory, so their layout must match the stored format and
// they must fit the header and row sizes. dialog.head.count has to agree with the number of items,
// as ParseDialog leaves it.
std::vector<uint8_t> DialogBytes(const Dialog &dialog) {
  std::vector<uint8_t> out(ZRB_DIALOG_HEADER_SIZE + dialog.items.size() * ZRB_DIALOG_ROW_SIZE);
  memcpy(out.data(), &dialog.head, sizeof dialog.head);
  for (size_t i = 0; i < dialog.items.size(); i++)
    memcpy(out.data() + ZRB_DIALOG_HEADER_SIZE + i * ZRB_DIALOG_ROW_SIZE, &dialog.items[i], sizeof dialog.items[i]);
  return out;
}

// Joins ParseDialog and DialogBytes. When parsing fails, out is not empty but holds a header's
// worth of zeros, so callers must go by the return value.
bool CompileDialog(const std::string &text, std::vector<uint8_t> &out, std::string &why) {
  Dialog dialog;
  if (!ParseDialog(text, dialog, why)) {
    out.assign(ZRB_DIALOG_HEADER_SIZE, 0);
    return false;
  }
  out = DialogBytes(dialog);
  return true;
}

bool CompileFile(const std::string &path, const std::string &output, std::string &why) {
  std::vector<uint8_t> source;
  if (!ReadHostFile(path, source)) {
    why = "cannot read " + path;
    return false;
  }
  StringSet strings;
  std::vector<Resource> files;
  // Paths in the source are relative to the source's own folder, not to the current directory.
  std::string base = std::filesystem::path(path).parent_path().string();
  if (!ReadSource(std::string(source.begin(), source.end()), base, strings, files, why)) {
    why = path + ": " + why;
    return false;
  }
  std::string bytes;
  // The output's name picks the format: a lower-case ".rc" ending gives a resource script, any
  // other name a bundle.
  if (output.size() > 3 && output.compare(output.size() - 3, 3, ".rc") == 0) {
    std::vector<ScriptFile> beside;
    if (!WriteResourceScript(std::filesystem::path(path).filename().string(), strings, files, bytes, beside, why)) {
      why = path + ": " + why;
      return false;
    }
    const std::filesystem::path folder = std::filesystem::path(output).parent_path();
    // These files are written before the script itself. If one fails, those already written stay
    // and the script is not written.
    for (const ScriptFile &f : beside)
      if (!WriteHostFile((folder / f.name).string(), f.bytes, why)) return false;
  } else {
    std::vector<Resource> all = StringBlocks(strings);
    // The order here does not matter, since BuildBundle sorts the list. The resources are moved
    // out, so files must not be used after this.
    for (Resource &r : files) all.push_back(std::move(r));
    std::vector<uint8_t> bundle;
    if (!BuildBundle(std::move(all), bundle, why)) {
      why = path + ": " + why;
      return false;
    }
    bytes.assign(bundle.begin(), bundle.end());
  }
  return WriteHostFile(output, bytes, why);
}

}  // namespace zeptres
