// Small page tables for the tests of the page engine: pages of chosen ids with chosen control
// rows, put in place of a context's page table and taken out again when the fixture ends.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include <windows.h>
#include "core/catalogue/context_template.h"
#include "core/catalogue/item_lookup.h"

namespace pagetest {

// The UI symbol of a symbol name; fails the test for an unknown name.
inline SHORT Sym(const char *name) {
  const ItemSymbol *s = ItemSymbolFindByName(name);
  EXPECT_NE(nullptr, s) << name;
  return s ? (SHORT)s->symbol : 0;
}

// A control row with the fields the tests set; the rest zero as in the tables.
inline ControlRecord Control(WORD controlId, SHORT symbol = 0, SHORT kind = 1, DWORD flags = 0) {
  ControlRecord row = {};
  row.controlId = controlId;
  row.symbol = symbol;
  row.kind = kind;
  row.flags = flags;
  return row;
}

class FixturePages {
 public:
  FixturePages() = default;
  FixturePages(const FixturePages &) = delete;
  FixturePages &operator=(const FixturePages &) = delete;
  ~FixturePages() { Remove(); }

  // Adds a page; call before Install.
  void Add(WORD pageId, std::vector<ControlRecord> rows, WORD flags = PAGE_DOCUMENT) {
    PageRecord page = {};
    page.pageId = pageId;
    page.flags = flags;
    pages_.push_back(page);
    controls_.push_back(std::move(rows));
  }
  // Puts the pages in place of the context's page table.
  void Install(DriverContext *context) {
    for (size_t i = 0; i < pages_.size(); i++) {
      pages_[i].controls = controls_[i].empty() ? nullptr : controls_[i].data();
      pages_[i].controlCount = (SHORT)controls_[i].size();
    }
    table_ = {pages_.size(), pages_.data()};
    context_ = context;
    saved_ = context->pageTable;
    context->pageTable = &table_;
  }
  // Gives the context its own page table back.
  void Remove() {
    if (context_) context_->pageTable = saved_;
    context_ = nullptr;
  }
  PageRecord *Page(WORD pageId) {
    for (PageRecord &p : pages_)
      if (p.pageId == pageId) return &p;
    return nullptr;
  }
  ControlRecord *At(WORD pageId, WORD controlId) {
    for (size_t i = 0; i < pages_.size(); i++)
      if (pages_[i].pageId == pageId)
        for (ControlRecord &c : controls_[i])
          if (c.controlId == controlId) return &c;
    return nullptr;
  }

 private:
  std::vector<PageRecord> pages_;
  std::vector<std::vector<ControlRecord>> controls_;
  PageRowTable table_ = {};
  DriverContext *context_ = nullptr;
  PageRowTable *saved_ = nullptr;
};

}  // namespace pagetest
