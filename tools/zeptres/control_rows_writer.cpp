// The control rows of the page templates and the generated tables made of them.
#include "tools/zeptres/control_rows_writer.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>

#include "tools/zeptres/bundle_writer.h"

namespace zeptres {

namespace {

// The kinds of the engine's control-type table; a row of another kind would have no handlers.
constexpr int16_t kKinds[] = {1,  2,  3,  4,  5,  6,  21, 24, 22, 41, 42, 43, 44,  45,  46,  47,  48,
                              49, 50, 61, 62, 63, 23, 64, 65, 81, 82, 83, 84, 85, 101, 102, 104, 105};

// The one kind whose row must name a partner: ReadPageRows refuses it unless its buddy is the id
// of a control on the same page.
constexpr int16_t kKindSpin = 23;
// The id of a control without one. Several controls may carry it, since ReadPageRows leaves it out
// of the duplicate check, but none of them can take a `row`.
constexpr uint16_t kNoControlId = 0xFFFF;
constexpr size_t kMaxRows = 0x7FFF;  // a page's control count is a signed 16-bit number

// The first line of both the generated source and the generated header. The page table doesn't get
// it, because that file is edited in place rather than written anew.
const char kGeneratedNote[] = "// Generated table: regenerate it rather than editing it by hand.\n";

// An accepted name can be pasted into a C++ identifier by ExtraArrayName, so only ASCII letters,
// digits and '_' pass. An empty word or a leading digit is refused; the latter also keeps names
// apart from numbers.
bool IsName(const std::string &word) {
  if (word.empty() || (word[0] >= '0' && word[0] <= '9')) return false;
  for (char c : word)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

// The attribute has the compiler check the arguments against the format string. It sits on a
// separate declaration because GCC does not accept it on a function definition.
std::string Format(const char *format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char *format, ...) {
  char buffer[512];
  va_list args;
  va_start(args, format);
  vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  return buffer;
}

// The page id in the name lets two pages use the same extra name without a clash: `tip` on pages
// 1001 and 1002 gives kExtra1001_tip and kExtra1002_tip.
std::string ExtraArrayName(uint16_t pageId, const std::string &name) {
  return "kExtra" + std::to_string(pageId) + "_" + name;
}

// The header, the source and the page table all take the array's name from here, so the three
// texts agree.
std::string RowsArrayName(uint16_t pageId) { return "gControlRows" + std::to_string(pageId); }

// The fields of a page-table row line ("    {1001, ...},  // 0"): the text before its '{', the
// fields between the braces and the text from its '}'. False for any other line.
bool SplitTableRow(const std::string &line, std::string &head, std::vector<std::string> &fields, std::string &tail) {
  // The line must start with exactly four blanks and a brace; other indentation leaves it to be
  // copied unchanged. The first '}' ends the row, so a field can't hold braces of its own.
  if (line.rfind("    {", 0) != 0) return false;
  size_t open = line.find('{'), close = line.find('}', open);
  if (close == std::string::npos) return false;
  head = line.substr(0, open + 1);
  tail = line.substr(close);
  fields.clear();
  std::string inner = line.substr(open + 1, close - open - 1);
  // Splits at every comma and keeps the blanks, so joining the fields with "," restores the text:
  // "1001, 5" gives "1001" and " 5". A comma just before the brace would add an empty last field
  // and change the count tested below.
  for (size_t at = 0;;) {
    size_t comma = inner.find(',', at);
    fields.push_back(inner.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
    if (comma == std::string::npos) break;
    at = comma + 1;
  }
  uint32_t id = 0;
  return fields.size() == 9 && ParseNumber(fields[0], 0xFFFF, id);
}

}  // namespace

// Makes one pass over the lines, with the current control as state: a `control` line sets it and
// the `row` after it fills it in. References to partners and extra records are checked after the
// pass, when the whole page is known. On failure `page` may be partly filled and must not be used.
bool ReadPageRows(const std::string &text, uint16_t pageId, const SymbolNames &names, PageRows &page,
                  std::string &why) {
  std::vector<uint8_t> dialog;
  // Checks the whole source first, which is why the loop below can read w[1] of a `control` line
  // without testing the word count. The compiled template itself is not needed here.
  if (!CompileDialog(text, dialog, why)) return false;
  page = PageRows();
  page.pageId = pageId;
  std::set<uint16_t> controlIds;
  std::vector<int> rowLines;
  std::map<std::string, int> extraLines;
  bool haveControl = false, controlHasRow = false;
  uint16_t controlId = kNoControlId;
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); number++) {
    // getline leaves the '\r' of a CRLF line ending in place.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto fail = [&](const std::string &what) {
      why = "line " + std::to_string(number) + ": " + what;
      return false;
    };
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty() || w[0][0] == '#') continue;
    // A number up to `max`, or a symbol name: its symbol number, or its item with `item`.
    auto symbolOrNumber = [&](const std::string &word, uint32_t max, bool item, uint32_t &value) {
      if (ParseNumber(word, max, value)) return true;
      auto found = names.find(word);
      if (found == names.end()) return false;
      value = item ? found->second.itemId : found->second.symbol;
      // A symbol that resolves to 0 is refused, for instance one without an item given to
      // `lockitem`, whereas a 0 written as a number is accepted above.
      return value != 0 && value <= max;
    };
    if (w[0] == "control") {
      uint32_t id = 0;
      ParseNumber(w[1], 0xFFFF, id);  // CompileDialog took the line
      controlId = (uint16_t)id;
      // Controls without a `row` are entered too, so a spin's partner need not be a managed
      // control.
      if (controlId != kNoControlId && !controlIds.insert(controlId).second)
        return fail("control id " + std::to_string(controlId) + " given twice");
      haveControl = true;
      controlHasRow = false;
    } else if (w[0] == "extra") {
      ExtraRecord extra;
      if (w.size() < 3 || !IsName(w[1])) return fail("expected 'extra NAME KIND WORD...'");
      extra.name = w[1];
      for (size_t k = 2; k < w.size(); k++) {
        uint32_t v = 0;
        if (!symbolOrNumber(w[k], 0xFFFF, false, v)) return fail("'" + w[k] + "' is no number and no symbol");
        extra.words.push_back((uint16_t)v);
        extra.source.push_back(w[k]);
      }
      // Names are unique within the page because each one becomes an array name in the generated
      // source.
      if (!extraLines.emplace(extra.name, number).second) return fail("extra record '" + extra.name + "' given twice");
      page.extras.push_back(std::move(extra));
    } else if (w[0] == "row") {
      if (!haveControl) return fail("'row' before any 'control'");
      if (controlId == kNoControlId) return fail("a managed control needs a control id");
      if (controlHasRow) return fail("a second 'row' for control " + std::to_string(controlId));
      if (page.rows.size() == kMaxRows) return fail("more than " + std::to_string(kMaxRows) + " rows on a page");
      if (w.size() < 3) return fail("expected 'row SYMBOL KIND [OPTION VALUE]...'");
      ControlRow row;
      row.controlId = controlId;
      auto symbol = names.find(w[1]);
      if (symbol == names.end()) return fail("unknown symbol '" + w[1] + "'");
      // A row's symbol is limited to the positive signed 16-bit range, although the catalogue
      // holds unsigned 16-bit numbers.
      if (symbol->second.symbol > 0x7FFF) return fail("symbol '" + w[1] + "' does not fit a control row");
      row.symbol = symbol->second.symbol;
      row.symbolName = w[1];
      uint32_t v = 0;
      // The limit 0x7FFF makes the cast to int16_t exact before the kind is looked up in kKinds.
      if (!ParseNumber(w[2], 0x7FFF, v) || std::find(std::begin(kKinds), std::end(kKinds), (int16_t)v) == std::end(kKinds))
        return fail("unknown control kind '" + w[2] + "'");
      row.kind = (int16_t)v;
      // Options come in pairs after the kind. In `row SYM 23 buddy 101` there are five words, so k
      // is 3 once and takes `buddy` with 101; a sixth word alone would be reported as needing a
      // value. An option given twice keeps its last value.
      for (size_t k = 3; k < w.size(); k += 2) {
        if (k + 1 >= w.size()) return fail("'" + w[k] + "' needs a value");
        const std::string &option = w[k], &value = w[k + 1];
        bool ok = true;
        // The comma operator binds last: `ok` takes the parse result, then the field is stored.
        // The store also happens after a failed parse, which does no harm because the check on
        // `ok` below leaves the function.
        if (option == "help") ok = ParseNumber(value, 0xFFFF, v), row.helpId = (uint16_t)v;
        else if (option == "tip") ok = ParseNumber(value, 0xFFFF, v), row.tooltipId = (uint16_t)v;
        else if (option == "info") ok = ParseNumber(value, 0xFFFF, v), row.infoId = (uint16_t)v;
        else if (option == "buddy") ok = symbolOrNumber(value, 0x7FFF, false, v), row.buddy = (int16_t)v;
        else if (option == "event") ok = ParseNumber(value, 0x7FFF, v), row.eventCode = (int16_t)v;
        else if (option == "flags") ok = ParseNumber(value, 0xFFFFFFFFu, v), row.flags = v;
        else if (option == "lock") ok = ParseNumber(value, 0xFFFF, v), row.lockStringId = (uint16_t)v;
        else if (option == "lockitem") ok = symbolOrNumber(value, 0xFFFF, true, v), row.lockItem = (uint16_t)v;
        else if (option == "extra") ok = IsName(value), row.extra = value;
        else return fail("unknown row option '" + option + "'");
        if (!ok) return fail("bad value '" + value + "' of row option '" + option + "'");
      }
      page.rows.push_back(std::move(row));
      rowLines.push_back(number);
      controlHasRow = true;
    }
  }
  // Partners and extra records may be given after the rows that name them.
  for (size_t i = 0; i < page.rows.size(); i++) {
    const ControlRow &row = page.rows[i];
    auto fail = [&](const std::string &what) {
      why = "line " + std::to_string(rowLines[i]) + ": " + what;
      return false;
    };
    // A spin row without `buddy` still has partner 0, so it passes only if the page has a control
    // with id 0.
    if (row.kind == kKindSpin && !controlIds.count((uint16_t)row.buddy))
      return fail("the spin control " + std::to_string(row.controlId) + " needs a partner control of the page");
    if (!row.extra.empty() && !extraLines.count(row.extra))
      return fail("no extra record '" + row.extra + "' on the page");
  }
  return true;
}

// Skips pages without rows by the same test as ControlRowsSource, so each array declared here is
// defined there with the same length.
std::string ControlRowsHeader(const std::vector<PageRows> &pages) {
  std::string out = kGeneratedNote;
  out += "// The control arrays of the page templates of data/resources/pages (zeptres rows\n"
         "// data/resources/pages core/catalogue/control_rows.cpp), which the page table names.\n"
         "#pragma once\n"
         "#include \"core/catalogue/tables.h\"\n\n";
  for (const PageRows &page : pages)
    if (!page.rows.empty())
      out += Format("extern const ControlRecord %s[%zu];\n", RowsArrayName(page.pageId).c_str(), page.rows.size());
  return out;
}

// Writes the extra records of all pages first, as the row arrays below refer to them by name and
// C++ needs them declared before use.
std::string ControlRowsSource(const std::vector<PageRows> &pages) {
  std::string out = kGeneratedNote;
  out += "// The managed controls of each page template of data/resources/pages, in template order\n"
         "// {symbol, control id, kind, alias id, help id, tooltip string id, information string id,\n"
         "// buddy, event code, node, item, saved window procedure, extra, flags, state, window,\n"
         "// run-time flags, lock string id, lock item}; the comment gives the symbol's number and\n"
         "// name. Extra records begin with their own kind.\n"
         "#include \"core/catalogue/control_rows.h\"\n";
  bool anyExtra = false;
  for (const PageRows &page : pages) anyExtra |= !page.extras.empty();
  // The unnamed namespace is written only if some page has an extra record, so it is never empty.
  if (anyExtra) {
    out += "\nnamespace {\n\n";
    for (const PageRows &page : pages)
      for (const ExtraRecord &extra : page.extras) {
        std::string words, source;
        for (size_t k = 0; k < extra.words.size(); k++) {
          words += (k ? ", " : "") + std::to_string(extra.words[k]);
          source += (k ? " " : "") + extra.source[k];
        }
        out += "// " + source + "\n";
        out += "constexpr WORD " + ExtraArrayName(page.pageId, extra.name) + "[] = {" + words + "};\n";
      }
    out += "\n}  // namespace\n";
  }
  for (const PageRows &page : pages) {
    if (page.rows.empty()) continue;  // a page without managed controls has no array
    // A const object at namespace scope has internal linkage by default; `extern` makes the array
    // visible to the page table.
    out += Format("\nextern const ControlRecord %s[%zu] = {\n", RowsArrayName(page.pageId).c_str(), page.rows.size());
    for (const ControlRow &r : page.rows) {
      std::string extra = r.extra.empty() ? "nullptr" : ExtraArrayName(page.pageId, r.extra);
      // The arguments must follow the field order given in the heading text above. The literal 0
      // and nullptr entries are alias id, node, item, saved window procedure, state, window and
      // run-time flags, for which a `row` statement has no option.
      out += Format("    {%4u, %4u, %3d, 0, %5u, %5u, %5u, %4d, %3d, nullptr, nullptr, 0, %s, 0x%08X, 0, nullptr, 0, %5u, %5u},"
                    "  // %u %s\n",
                    r.symbol, r.controlId, r.kind, r.helpId, r.tooltipId, r.infoId, r.buddy, r.eventCode, extra.c_str(),
                    r.flags, r.lockStringId, r.lockItem, r.symbol, r.symbolName.c_str());
    }
    out += "};\n";
  }
  return out;
}

// Rewrites only the sixth and seventh fields of each table row and copies all other text. The new
// fields hold no comma or brace, so the result can be split again and a second run over it gives
// the same text.
bool PageTableWithRows(const std::string &table, const std::vector<PageRows> &pages, std::string &out,
                       std::string &why) {
  std::map<uint16_t, const PageRows *> byId;
  for (const PageRows &page : pages) byId[page.pageId] = &page;
  std::set<uint16_t> placed;
  std::istringstream in(table);
  std::string line, head, tail;
  std::vector<std::string> fields;
  out.clear();
  while (std::getline(in, line)) {
    if (SplitTableRow(line, head, fields, tail)) {
      uint32_t id = 0;
      ParseNumber(fields[0], 0xFFFF, id);
      auto found = byId.find((uint16_t)id);
      // A table row whose page has no source or no managed controls is reset, which clears an
      // array and count left by an earlier run.
      if (found == byId.end() || found->second->rows.empty()) {
        fields[5] = " nullptr";
        fields[6] = " 0";
      } else {
        // The generated arrays are const, so the cast removes that for the table's field. The
        // leading blank stands for the one SplitTableRow kept after the comma.
        fields[5] = " const_cast<ControlRecord *>(" + RowsArrayName(found->first) + ")";
        fields[6] = " " + std::to_string(found->second->rows.size());
      }
      // A page without managed controls counts as placed as well: it too must have a row in the
      // table.
      if (found != byId.end()) placed.insert(found->first);
      line = head;
      for (size_t k = 0; k < fields.size(); k++) line += (k ? "," : "") + fields[k];
      line += tail;
    }
    out += line + "\n";
  }
  for (const PageRows &page : pages)
    if (!placed.count(page.pageId)) {
      why = "page " + std::to_string(page.pageId) + " has no row in the page table";
      return false;
    }
  return true;
}

bool GenerateControlRows(const std::string &pagesDir, const std::string &pageTablePath, const SymbolNames &names,
                         std::string &source, std::string &header, std::string &table, std::string &why) {
  std::vector<PageRows> pages;
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  for (const auto &entry : std::filesystem::directory_iterator(pagesDir, ec))
    if (entry.path().extension() == ".dlg") files.push_back(entry.path());
  // If the folder can't be opened, the iterator starts at its end and the loop does nothing, so
  // the error is tested here and not taken for an empty folder.
  if (ec) {
    why = "cannot read the folder " + pagesDir;
    return false;
  }
  for (const std::filesystem::path &file : files) {
    uint32_t id = 0;
    if (!ParseNumber(file.stem().string(), 0xFFFF, id) || id == 0) {
      why = file.string() + ": the name of a page source is its page id";
      return false;
    }
    std::vector<uint8_t> bytes;
    if (!ReadHostFile(file.string(), bytes)) {
      why = "cannot read " + file.string();
      return false;
    }
    PageRows page;
    if (!ReadPageRows(std::string(bytes.begin(), bytes.end()), (uint16_t)id, names, page, why)) {
      why = file.string() + ": " + why;
      return false;
    }
    pages.push_back(std::move(page));
  }
  // Directory order is unspecified; sorting by number makes the output the same on each run and
  // puts equal ids side by side for the next check.
  std::sort(pages.begin(), pages.end(), [](const PageRows &a, const PageRows &b) { return a.pageId < b.pageId; });
  // Two file names can give one id, since ParseNumber also takes hexadecimal: 1001.dlg and
  // 0x3E9.dlg are both page 1001.
  for (size_t i = 1; i < pages.size(); i++)
    if (pages[i].pageId == pages[i - 1].pageId) {
      why = pagesDir + ": two sources of page " + std::to_string(pages[i].pageId);
      return false;
    }
  std::vector<uint8_t> tableBytes;
  if (!ReadHostFile(pageTablePath, tableBytes)) {
    why = "cannot read " + pageTablePath;
    return false;
  }
  // The three texts belong together and are valid only if the function returns true; `source` and
  // `header` are already set when the page table is refused.
  source = ControlRowsSource(pages);
  header = ControlRowsHeader(pages);
  if (!PageTableWithRows(std::string(tableBytes.begin(), tableBytes.end()), pages, table, why)) {
    why = pageTablePath + ": " + why;
    return false;
  }
  return true;
}

bool WriteControlRows(const std::string &pagesDir, const std::string &output, const SymbolNames &names,
                      std::string &why) {
  std::filesystem::path out(output);
  if (out.extension() != ".cpp") {
    why = "the output is a .cpp file";
    return false;
  }
  // replace_extension changes the path it is called on, hence the copy. For
  // core/catalogue/control_rows.cpp the header is control_rows.h and the table page_table.cpp,
  // both in core/catalogue.
  std::filesystem::path headerPath = std::filesystem::path(out).replace_extension(".h");
  std::filesystem::path tablePath = out.parent_path() / "page_table.cpp";
  std::string source, header, table;
  // All three texts are complete before the first write, and the old page table has been read
  // before it is replaced.
  if (!GenerateControlRows(pagesDir, tablePath.string(), names, source, header, table, why)) return false;
  // The writes stop at the first failure, with `why` from that write; files already renamed into
  // place stay in their new form.
  return WriteHostFile(headerPath.string(), header, why) && WriteHostFile(out.string(), source, why) &&
         WriteHostFile(tablePath.string(), table, why);
}

}  // namespace zeptres
