// The compiler's name index gives, for every name of the catalogue's tables, the row the
// catalogue's own searches give (the first row of a name), and nothing for unknown names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/catalogue/context_template.h"
#include "core/catalogue/item_lookup.h"
#include "core/model/model_names.h"

namespace test_model_names {

namespace {

const ContextTemplate *Template() { return CtxGetTemplate(); }

// The first control across the template's pages in order whose symbol is the named item's.
const ControlRecord *ControlBySearch(LPCSTR name) {
  // A name the item search does not know ends here with null, which is what the index must then
  // answer too. Names of values, pages and messages also pass through here.
  const ItemSymbol *symbol = ItemSymbolFindByName(name);
  if (!symbol) return nullptr;
  const PageTable *pages = Template()->pageTable;
  // A missing page table gives null as well. The return at the first hit makes page order decide
  // when two pages carry a control with the same symbol.
  for (ULONGLONG i = 0; pages && i < pages->count; i++)
    if (const ControlRecord *control = CtlFindBySymbol(nullptr, &pages->rows[i], (SHORT)symbol->symbol))
      return control;
  return nullptr;
}

TEST(ModelNames, EveryCatalogueNameGivesTheSearchedRow) {
  // These try the empty name, unknown names, names one letter longer or shorter than IDS_MONO and
  // its like, and lengths of 254, 255 and 27 + 300 = 327 characters.
  std::vector<std::string> names = {"", "NoSuchName", "IDS_MONOX", "ZVX_IDC_PRESET_CHOICE_COLO",
                                    "IDS_MON", "ZVX_IDC_PRESET_CHOICE_COLORS", "A",
                                    std::string(254, 'Z'), std::string(255, 'Z'),
                                    "ZVX_IDC_PRESET_CHOICE_COLOR" + std::string(300, 'R')};
  const ItemSymbolTable *items = Template()->itemSymbols;
  // Rows without a name are skipped, since a std::string cannot be built from a null pointer.
  for (ULONGLONG i = 0; i < items->count; i++)
    if (items->rows[i].name) names.push_back(items->rows[i].name);
  for (const ValueSymbolTable *values : {Template()->valueSymbolsA, Template()->valueSymbolsB})
    for (ULONGLONG i = 0; values && i < values->count; i++)
      if (values->rows[i].name) names.push_back(values->rows[i].name);
  const PageTable *pages = Template()->pageTable;
  for (ULONGLONG i = 0; pages && i < pages->count; i++)
    if (pages->rows[i].name) names.push_back(pages->rows[i].name);
  const MessageSymbolTable *messages = Template()->messageSymbols;
  for (ULONGLONG i = 0; messages && i < messages->count; i++)
    if (messages->rows[i].name) names.push_back(messages->rows[i].name);

  // Every collected name goes to all five lookups, so a page name is also asked as an item, a
  // value and a message. The results are compared as pointers: an equal row elsewhere in the table
  // fails.
  for (size_t row = 0; row < names.size(); row++) {
    LPCSTR name = names[row].c_str();
    EXPECT_EQ(CompItemSymbolByName(name), ItemSymbolFindByName(name)) << row << " " << name;
    EXPECT_EQ(CompValueSymbolByName(name), ValueSymbolFindByName(name)) << row << " " << name;
    EXPECT_EQ(CompPageByName(name), PageFindByName(nullptr, name)) << row << " " << name;
    EXPECT_EQ(CompMessageByName(name), MessageSymbolFindByName(nullptr, name)) << row << " " << name;
    EXPECT_EQ(CompControlBySymbolName(name), ControlBySearch(name)) << row << " " << name;
  }
  EXPECT_EQ(CompPageByName(nullptr), nullptr);
  EXPECT_EQ(CompMessageByName(nullptr), nullptr);
  EXPECT_EQ(CompControlBySymbolName(nullptr), nullptr);
}

}  // namespace

}  // namespace test_model_names
