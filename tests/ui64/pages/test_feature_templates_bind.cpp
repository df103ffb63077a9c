// The library's templates of the maintenance, save-preset, status and limitation dialogs bound in
// a full sheets context: each control takes the item its symbol (or the symbol it shares) names,
// the controls of the print quality page that carry the same ids keep theirs, and the maintenance
// list's item shows "no preset" as value 118 like the preset list's.
#include <gtest/gtest.h>

#include <windows.h>
#include "core/catalogue/item_lookup.h"
#include "core/items/item_values.h"
#include "tests/core/ctx_context_support.h"
#include "ui64/pages/page_bind.h"

namespace test_feature_templates_bind {

namespace {

class FeatureTemplatesBind : public ctxtest::SheetContextTest {
 protected:
  const ControlRecord *Control(WORD pageId, WORD controlId) {
    return CtlFindById(context, PageFindById(context, pageId), controlId);
  }
  // The id of the item bound to a control; 0 for none.
  WORD ItemOf(WORD pageId, WORD controlId) {
    const ControlRecord *control = Control(pageId, controlId);
    return control && control->item ? control->item->id : 0;
  }
};

TEST_F(FeatureTemplatesBind, ControlsTakeTheirItems) {
  PageBindControls(context, nullptr);
  const struct {
    WORD pageId, controlId, item;
  } rows[] = {
      {1007, 2139, 1545}, {1007, 2145, 925}, {1007, 2146, 926}, {1007, 2148, 0},  {1007, 2140, 0},
      {1032, 2452, 925},  {1032, 2453, 926}, {1001, 2408, 925}, {1020, 2248, 0},  {4031, 3141, 0},
      {4032, 3164, 0},
      // Page 1006 holds controls of the same ids: its toner-save check box keeps item 68.
      {1006, 2147, 68},
  };
  for (const auto &r : rows) {
    ASSERT_NE(Control(r.pageId, r.controlId), nullptr) << r.pageId << " " << r.controlId;
    EXPECT_EQ(ItemOf(r.pageId, r.controlId), r.item) << r.pageId << " " << r.controlId;
  }
  // The ids of the maintenance dialog resolve on its own page, not on the first page holding them.
  EXPECT_NE(Control(1007, 2148), Control(1006, 2148));
  EXPECT_EQ(Control(1007, 2148)->kind, 61);

  const ControlRecord *list = Control(1007, 2139);
  ASSERT_TRUE(list && list->item);
  ItemSetValueById(context, 1545, (ULONGLONG)-1);
  EXPECT_EQ(118u, ItemGetUiValueById(context, 1545, nullptr));
  ItemSetUiValueById(context, 1545, 121);
  EXPECT_EQ(2u, ItemGetValueById(context, 1545, nullptr));
}

}  // namespace

}  // namespace test_feature_templates_bind
