// The font substitution set's notification in every library: the device font list 2384 is
// disabled on a document's sheet (zdmCallSrc 0) and on page 4004; the set answers 1 for that
// list whether or not it disables it, and 0 for other controls and codes.
#include <gtest/gtest.h>

#include <windows.h>
#include "core/items/control_rules.h"
#include "core/items/item_values.h"
#include "core/items/notify_records.h"
#include "storage/font_subst_notify.h"
#include "tests/core/ctx_context_support.h"

namespace test_font_subst_notify {

namespace {

constexpr WORD kPageDevice = 1009, kPageDocument = 4004;
constexpr WORD kRows = 2385, kDevices = 2384, kDefault = 2386;
constexpr WORD kItemCallSource = 706;

class FontSubstNotify : public ctxtest::SheetContextTest {
 protected:
  static ControlRecord Ctl(WORD id, SHORT kind) {
    ControlRecord c = {};
    c.controlId = id;
    c.kind = kind;
    return c;
  }
};

TEST_F(FontSubstNotify, TheDeviceListIsReadOnlyOnDocumentSheetsAndPage4004) {
  static const struct {
    WORD page, control;
    ULONGLONG callSource;
    INT answer;
    bool disabled;
  } rows[] = {
      {kPageDevice, kDevices, 1, 1, false},  {kPageDevice, kDevices, 0, 1, true},
      {kPageDocument, kDevices, 1, 1, true}, {kPageDocument, kDevices, 0, 1, true},
      {kPageDevice, kRows, 0, 0, false},     {kPageDocument, kDefault, 0, 0, false},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    ItemSetValueById(context, kItemCallSource, rows[r].callSource);
    ControlRecord control = Ctl(rows[r].control, 47);
    control.state = 0x9;  // hidden bits 1, disabled bits 2
    PageRecord owner = {};
    owner.pageId = rows[r].page;
    NotifyCtlHiddenState record = {&control, &owner, 0};
    EXPECT_EQ(FontSubOnNotify(context, FEATURE_NOTIFY_CTL_HIDDEN_STATE, &record, nullptr), rows[r].answer) << r;
    EXPECT_EQ(record.handled, rows[r].disabled ? 1u : 0u) << r;
    EXPECT_EQ((control.state & CTL_STATE_GREY_MASK) >> CTL_STATE_GREY_SHIFT, rows[r].disabled ? 1 : 2) << r;
    EXPECT_EQ(control.state & 0x3, 1) << r;
  }
  // A record without its page: the call source alone decides.
  ControlRecord devices = Ctl(kDevices, 47);
  NotifyCtlHiddenState record = {&devices, nullptr, 0};
  ItemSetValueById(context, kItemCallSource, 1);
  EXPECT_EQ(1, FontSubOnNotify(context, FEATURE_NOTIFY_CTL_HIDDEN_STATE, &record, nullptr));
  EXPECT_EQ(record.handled, 0u);
  EXPECT_EQ(0, FontSubOnNotify(context, FEATURE_NOTIFY_CREATE, &record, nullptr));
  EXPECT_EQ(0, FontSubOnNotify(context, FEATURE_NOTIFY_CTL_HIDDEN_STATE, nullptr, nullptr));
}

}  // namespace

}  // namespace test_font_subst_notify
