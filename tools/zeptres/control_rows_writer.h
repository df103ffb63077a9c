// The control rows of the page templates: reads the `row` and `extra` statements of the dialog
// sources of data/resources/pages (bundle_writer.h, CompileDialog) and writes the generated
// tables core/catalogue/control_rows.cpp and control_rows.h, and the control fields of the page
// table core/catalogue/page_table.cpp.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zeptres {

// A name of the symbol catalogue: its symbol number and the item it names (0: none).
struct SymbolName {
  uint16_t symbol = 0;
  uint16_t itemId = 0;
};
typedef std::map<std::string, SymbolName> SymbolNames;

// One managed control of a page template, as its `row` statement gives it.
struct ControlRow {
  uint16_t symbol = 0;
  std::string symbolName;
  uint16_t controlId = 0;
  int16_t kind = 0;
  uint16_t helpId = 0;
  uint16_t tooltipId = 0;
  uint16_t infoId = 0;
  int16_t buddy = 0;
  int16_t eventCode = 0;
  uint32_t flags = 0;
  uint16_t lockStringId = 0;
  uint16_t lockItem = 0;
  std::string extra;  // the name of one of the page's extra records, or empty
};

// One `extra` statement: the record's words (its kind first) and the words as written.
struct ExtraRecord {
  std::string name;
  std::vector<uint16_t> words;
  std::vector<std::string> source;
};

// The control rows of one page template.
struct PageRows {
  uint16_t pageId = 0;
  std::vector<ControlRow> rows;
  std::vector<ExtraRecord> extras;
};

// The rows of the dialog source `text` of page `pageId`, its symbols resolved through `names`.
// False, with `why` naming the line, for a source CompileDialog refuses, a `row` before any
// control or after a control without an id, a second `row` for one control, two controls of
// one id, an unknown symbol or kind, a spin (kind 23) whose partner is no control of the page,
// an `extra` named twice or never given, or more rows than a page counts (32767).
bool ReadPageRows(const std::string &text, uint16_t pageId, const SymbolNames &names, PageRows &page,
                  std::string &why);

// The texts of control_rows.cpp and control_rows.h for `pages` (in page id order).
std::string ControlRowsSource(const std::vector<PageRows> &pages);
std::string ControlRowsHeader(const std::vector<PageRows> &pages);

// The page table source `table` with each row's control array and count set: the array of its
// page in `pages`, else none. False, with `why`, when a page of `pages` has no row in the table.
bool PageTableWithRows(const std::string &table, const std::vector<PageRows> &pages, std::string &out,
                       std::string &why);

// The three texts for the page sources of `pagesDir` (every file named PAGEID.dlg, one per page)
// and the page table source at `pageTablePath`. False, with `why` naming the file and line.
bool GenerateControlRows(const std::string &pagesDir, const std::string &pageTablePath, const SymbolNames &names,
                         std::string &source, std::string &header, std::string &table, std::string &why);

// zeptres rows PAGESDIR OUTPUT.cpp: writes OUTPUT.cpp, the header of the same name ending in .h
// and the page_table.cpp of OUTPUT's folder, which it reads first. False with `why`; when the
// sources are refused nothing is written.
bool WriteControlRows(const std::string &pagesDir, const std::string &output, const SymbolNames &names,
                      std::string &why);

}  // namespace zeptres
