// The display text of an item follows the UI type of its node in the compiled model.
#include <gtest/gtest.h>

#include <string>

#include "core/catalogue/item_lookup.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/system/memory.h"
#include "core/model/model_image.h"
#include "tests/core/item_test_context.h"
#include "tests/core/model_test_support.h"

namespace test_item_format_nodes {

namespace {

TEST(ItemFormatNodes, NodeTypeDecides) {
  zepttest::CompiledFixture fixture("items_values.zmd");
  ASSERT_NE(nullptr, fixture.state);
  CompiledModel *model = ModelImageBuild(fixture.state);
  ASSERT_NE(nullptr, model);
  struct Row {
    const char *symbol;
    ULONGLONG value;
    const char16_t *withNode;     // formatted through the node
    const char16_t *withoutNode;  // the same item in a context without a model
  };
  const Row rows[] = {
      {"ZVX_zdmPrintLog", 1, u"", u"1"},  // Boolean: the text comes from resources (none here)
      {"ZVX_IDC_PRESET_EDIT_COPIES", 42, u"42", u"42"},  // Numeric, unit label from resources
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    auto tc = itemtest::MakeTestContext();
    WORD symbol = ItemSymbolFindByName(rows[i].symbol)->symbol;
    ItemRow *row = ItemFindBySymbol(&tc->context, symbol);
    ASSERT_NE(nullptr, row) << "row " << i;
    ItemSetValue(&tc->context, row, rows[i].value);
    WCHAR buffer[64];
    ItemFormatValueText(&tc->context, symbol, buffer, 64);
    EXPECT_EQ(std::u16string(buffer), rows[i].withoutNode) << "row " << i;
    tc->context.model = model;
    ItemFormatValueText(&tc->context, symbol, buffer, 64);
    EXPECT_EQ(std::u16string(buffer), rows[i].withNode) << "row " << i;
    tc->context.model = nullptr;
  }
  MemFree(model);
}

}  // namespace

}  // namespace test_item_format_nodes
