// The margin dialog (1024) and the copy-protect dialog (4017): which commands they take, the
// default buttons' font faces, and page 1024's compact layout (the folded groups on the anchor's
// corner, the buttons raised, the dialog placed under its parent's top and shortened), which
// leaves a dialog without a parent or without the anchor as it is.
#include <string>
#include <vector>

#include "storage/font_substitution.h"
#include "tests/ui64/pages/font_page_fixture.h"
#include "ui64/pages/margin_dialogs.h"
#include "ui64/pages/page_bind.h"

namespace test_margin_dialogs {

namespace {

using fonttest::FontPageTest;

// The ids tie the fixture to the handlers' own tables. The last test checks that the bound
// templates hold the same page and control ids, so an id changed here must also exist there. The
// face items hold a font's name as text, while kItemHeaderIndex is the item bound to the header
// combo itself.
constexpr WORD kPageMargin = 1024, kPageCopyProtect = 4017;
constexpr WORD kHeaderFont = 2647, kMarginDefault = 2357, kAnchor = 3199, kUnit = 2505, kUnitAnchor = 2664;
constexpr WORD kCopyFont = 2948, kCopyDefault = 2973;
constexpr WORD kItemHeaderFace = 115, kItemCopyFace = 525, kItemHeaderIndex = 988;
// The compact layout shrinks each of these to one pixel on the anchor's corner. The list has gaps
// after 3195 and 3198, so it can't be replaced by a range.
static constexpr WORD kFolded[] = {3181, 3182, 3183, 3184, 3185, 3186, 3187, 3188, 3189,
                                   3190, 3191, 3192, 3193, 3194, 3195, 3198, 3209};

// Builds page 1024 from template text, opens it with or without an owner, and measures it before
// and after the code under test has run.
class MarginDialogs : public FontPageTest {
 protected:
  // Page 1024 in full: the folded groups in a column on the right, the anchor above the end
  // buttons, the unit button and its anchor, the margin edits, the font combo.
  std::string MarginSource(bool withAnchor = true) {
    std::string source;
    int y = 4;
    // The step of 9 leaves one unit between controls of height 8. The first sits at y 4 and the
    // seventeenth at 4 + 16 * 9 = 148, so the column ends at 156, above the end buttons at 170.
    for (WORD id : kFolded) {
      source += Line(id, "Button", 200, y, 60, 8, fonttest::kButtonStyle);
      y += 9;
    }
    // Without this line the dialog has no anchor window, which is the case the layout must leave
    // alone.
    if (withAnchor) source += Line(kAnchor, "Static", 20, 60, 40, 10, fonttest::kStaticStyle);
    source += Line(kHeaderFont, "ComboBox", 4, 4, 120, 80, fonttest::kComboStyle);
    source += Line(2352, "Edit", 4, 20, 40, 12, "0x50810080") + Line(2355, "Edit", 50, 20, 40, 12, "0x50810080");
    source += Line(kUnitAnchor, "Static", 130, 40, 40, 10, fonttest::kStaticStyle);
    source += Line(kUnit, "Button", 130, 150, 40, 14, fonttest::kButtonStyle);
    source += Line(IDOK, "Button", 20, 170, 40, 14, fonttest::kButtonStyle);
    source += Line(IDCANCEL, "Button", 70, 170, 40, 14, fonttest::kButtonStyle);
    source += Line(9, "Button", 120, 170, 40, 14, fonttest::kButtonStyle);
    source += Line(kMarginDefault, "Button", 170, 170, 40, 14, fonttest::kButtonStyle);
    return source;
  }
  PageRecord *OpenMargin(HWND owner, bool withAnchor = true) {
    // The anchor's record is listed even when its window is left out, so the record can exist
    // while GetDlgItem finds nothing. Kinds and the combo's item agree with the rows of the last
    // test.
    return Open(kPageMargin, PAGE_MODAL, MarginSource(withAnchor),
                {Bound(kHeaderFont, 43, kItemHeaderIndex), Ctl(kMarginDefault, 21), Ctl(2352, 63), Ctl(2355, 63),
                 Ctl(kAnchor, 1)},
                owner);
  }
  HWND MakeParent() {
    // A test may ask for a parent several times. Destroying the old one also destroys any dialog
    // it still owns, so the page must be opened again afterwards.
    if (parentWindow && IsWindow(parentWindow)) DestroyWindow(parentWindow);
    parentWindow = CreateWindowExW(0, u"Static", u"", WS_POPUP | WS_VISIBLE, 100, 80, 500, 400, nullptr, nullptr,
                                   nullptr, nullptr);
    EXPECT_NE(parentWindow, nullptr);
    return parentWindow;
  }
  void TearDown() override {
    // The base class goes first because destroying the parent would take an owned dialog down with
    // it.
    FontPageTest::TearDown();
    if (parentWindow && IsWindow(parentWindow)) DestroyWindow(parentWindow);
  }
  // Client coordinates stay comparable when the dialog itself is moved, which the compact layout
  // does. The control must exist, as a missing one yields a meaningless rectangle.
  RECT Client(WORD id) {
    RECT rect = {};
    GetWindowRect(GetDlgItem(dialog, id), &rect);
    RectScreenToClient(dialog, &rect);
    return rect;
  }
  RECT Screen(HWND window) {
    RECT rect = {};
    GetWindowRect(window, &rect);
    return rect;
  }
  // Every control's client rectangle and the dialog's screen rectangle.
  std::vector<LONG> Layout() {
    // RECT has no equality operator, so the rectangles are flattened to four numbers each and two
    // layouts compare as plain vectors. Children come in z-order, so a reordering can show up as a
    // difference too.
    std::vector<LONG> out;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      const RECT r = Client((WORD)GetDlgCtrlID(child));
      out.insert(out.end(), {r.left, r.top, r.right, r.bottom});
    }
    const RECT d = Screen(dialog);
    out.insert(out.end(), {d.left, d.top, d.right, d.bottom});
    return out;
  }
  // Calls the handler directly instead of sending a message. The record and the command's id are
  // separate arguments, so a test can hand a control a command that belongs to another.
  INT Command(INT (*handler)(DriverContext *, PageRecord *, ControlRecord *, UINT, WPARAM, LPARAM), WORD control,
              WORD id, WORD code) {
    return handler(context, &page, Control(control), WM_COMMAND, MAKEWPARAM(id, code),
                   (LPARAM)GetDlgItem(dialog, id));
  }
  HWND parentWindow = nullptr;
};

TEST_F(MarginDialogs, TheCompactLayoutFoldsTheGroupsRaisesTheButtonsAndShortensTheDialog) {
  HWND owner = MakeParent();
  OpenMargin(owner);
  RECT anchorScreen = Screen(GetDlgItem(dialog, kAnchor));
  const RECT anchor = Client(kAnchor);
  const RECT okScreen = Screen(GetDlgItem(dialog, IDOK));
  const RECT before = Screen(dialog);
  // Saved in the order in which the later loop walks the same four ids, since that loop pairs them
  // by index.
  std::vector<RECT> buttons;
  for (WORD id : {(WORD)IDOK, (WORD)IDCANCEL, (WORD)9, kMarginDefault}) buttons.push_back(Client(id));
  const RECT unit = Client(kUnit), unitAnchor = Client(kUnitAnchor);
  // The expected height change is the anchor's bottom minus the OK button's top, which shortens
  // the dialog only if the anchor ends above the button.
  ASSERT_LT(anchorScreen.bottom, okScreen.top);

  MarginDialogCompact(context, &page);

  for (WORD id : kFolded) {
    const RECT r = Client(id);
    EXPECT_EQ(r.left, anchor.left) << id;
    EXPECT_EQ(r.top, anchor.top) << id;
    EXPECT_EQ(r.right - r.left, 1) << id;
    EXPECT_EQ(r.bottom - r.top, 1) << id;
  }
  size_t i = 0;
  for (WORD id : {(WORD)IDOK, (WORD)IDCANCEL, (WORD)9, kMarginDefault}) {
    const RECT r = Client(id), was = buttons[i++];
    EXPECT_EQ(r.left, was.left) << id;
    EXPECT_EQ(r.top, anchor.top) << id;
    EXPECT_EQ(r.right - r.left, was.right - was.left) << id;
    EXPECT_EQ(r.bottom - r.top, was.bottom - was.top) << id;
  }
  // The unit button follows its own anchor rather than the one the end buttons use: its top goes
  // from 150 to 40 in template units, and its size stays.
  const RECT movedUnit = Client(kUnit);
  EXPECT_EQ(movedUnit.left, unit.left);
  EXPECT_EQ(movedUnit.top, unitAnchor.top);
  EXPECT_EQ(movedUnit.bottom - movedUnit.top, unit.bottom - unit.top);
  const RECT after = Screen(dialog), owned = Screen(owner);
  EXPECT_EQ(after.left, owned.left);
  // The dialog's top lies one OK button height below the parent's top edge.
  EXPECT_EQ(after.top, owned.top + (okScreen.bottom - okScreen.top));
  EXPECT_EQ(after.right - after.left, before.right - before.left);
  // In template units the anchor ends at 60 + 10 = 70 and OK starts at 170, so the added term is
  // -100 and the dialog loses that much height.
  EXPECT_EQ(after.bottom - after.top, before.bottom - before.top + (anchorScreen.bottom - okScreen.top));
  EXPECT_LT(after.bottom - after.top, before.bottom - before.top);
}

TEST_F(MarginDialogs, WithoutAParentOrTheAnchorNothingMoves) {
  // Variant 0 has no parent, variant 1 has a parent but no anchor, and variant 2 has both but
  // loses the page's window.
  for (int variant = 0; variant < 3; variant++) {
    HWND owner = variant == 0 ? nullptr : MakeParent();
    OpenMargin(owner, variant != 1);
    // Layout reads the fixture's dialog handle, not page.window, so it can still measure in
    // variant 2 after that field is cleared.
    const std::vector<LONG> before = Layout();
    if (variant == 2) page.window = nullptr;  // a page whose dialog is gone
    MarginDialogCompact(context, &page);
    EXPECT_EQ(Layout(), before) << "variant " << variant;
  }
}

TEST_F(MarginDialogs, EditsTakeChangeAndFocusLossOnlyAndOnlyTheirOwnCommand) {
  OpenMargin(nullptr);
  static const struct {
    WORD control, id, code;
    INT answer;
  } rows[] = {
      {2352, 2352, EN_CHANGE, 1},    {2352, 2352, EN_KILLFOCUS, 1}, {2355, 2355, EN_CHANGE, 1},
      {2352, 2352, EN_SETFOCUS, 0},  {2352, 2355, EN_CHANGE, 0},    // another control's command
      {kAnchor, kAnchor, 0, 0},      // a control the dialog does not handle
  };
  for (size_t r = 0; r < std::size(rows); r++)
    EXPECT_EQ(Command(MarginDialogOnMessage, rows[r].control, rows[r].id, rows[r].code), rows[r].answer) << r;
  // Initialisation is not answered for a null record or an edit, whereas the font combo in the
  // next test answers 1.
  EXPECT_EQ(0, MarginDialogOnMessage(context, &page, nullptr, WM_INITDIALOG, 0, 0));
  EXPECT_EQ(0, MarginDialogOnMessage(context, &page, Control(2352), WM_INITDIALOG, 0, 0));
}

TEST_F(MarginDialogs, DefaultButtonsPutTheDefaultFaceIntoTheirCombo) {
  WCHAR fallback[32] = {};
  FontGetDefaultName(context, fallback);
  // Both faces are installed so that the combo can hold two different entries and a change of
  // selection can be seen.
  Install(fallback);
  Install(u"Fixture Serif");
  static const struct {
    WORD pageId, combo, button, faceItem;
  } rows[] = {{kPageMargin, kHeaderFont, kMarginDefault, kItemHeaderFace},
              {kPageCopyProtect, kCopyFont, kCopyDefault, kItemCopyFace}};
  for (size_t r = 0; r < std::size(rows); r++) {
    auto handler = rows[r].pageId == kPageMargin ? MarginDialogOnMessage : CopyProtectDialogOnMessage;
    Open(rows[r].pageId, PAGE_MODAL,
         Line(rows[r].combo, "ComboBox", 4, 4, 150, 100, fonttest::kComboStyle) +
             Line(rows[r].button, "Button", 4, 30, 50, 14, fonttest::kButtonStyle),
         {Ctl(rows[r].combo, 43), Ctl(rows[r].button, 21)});
    // The face is stored before initialisation, because the combo takes its first selection from
    // it.
    SetText(rows[r].faceItem, u"Fixture Serif");
    ASSERT_EQ(1, handler(context, &page, Control(rows[r].combo), WM_INITDIALOG, 0, 0)) << r;
    HWND combo = GetDlgItem(dialog, rows[r].combo);
    const LRESULT serif = SendMessageW(combo, CB_GETCURSEL, 0, 0);
    ASSERT_GE(serif, 0) << r;
    EXPECT_EQ(zepttest::Narrow(ItemText(rows[r].faceItem)), "Fixture Serif") << r;
    EXPECT_EQ(1, Command(handler, rows[r].button, rows[r].button, BN_CLICKED)) << r;
    EXPECT_EQ(zepttest::Narrow(ItemText(rows[r].faceItem)), zepttest::Narrow(fallback)) << r;
    EXPECT_NE(SendMessageW(combo, CB_GETCURSEL, 0, 0), serif) << r;
    // Choosing an entry stores its face.
    SendMessageW(combo, CB_SETCURSEL, (WPARAM)serif, 0);
    // CB_SETCURSEL sends no CBN_SELCHANGE to the parent, so the notification is delivered by hand.
    EXPECT_EQ(1, Command(handler, rows[r].combo, rows[r].combo, CBN_SELCHANGE)) << r;
    EXPECT_EQ(zepttest::Narrow(ItemText(rows[r].faceItem)), "Fixture Serif") << r;
  }
}

TEST_F(MarginDialogs, RectScreenToClientConvertsBothCorners) {
  HWND owner = MakeParent();
  OpenMargin(owner);
  POINT origin = {0, 0};
  ClientToScreen(dialog, &origin);
  // Both corners lie at known offsets from the client origin, so converting only the first would
  // leave right and bottom in screen coordinates.
  RECT rect = {origin.x + 3, origin.y + 4, origin.x + 30, origin.y + 40};
  EXPECT_TRUE(RectScreenToClient(dialog, &rect));
  EXPECT_EQ(rect.left, 3);
  EXPECT_EQ(rect.top, 4);
  EXPECT_EQ(rect.right, 30);
  EXPECT_EQ(rect.bottom, 40);
}

}  // namespace

namespace {

// The generated rows of the three templates, bound in a sheets context: the controls the font
// handlers and the compact layout use are there, with their kinds and items.
class FontTemplatesBind : public ctxtest::SheetContextTest {};

TEST_F(FontTemplatesBind, TheTemplatesHoldTheControlsTheHandlersUse) {
  // Binding comes first, as the rows below look up the bound records and their items.
  PageBindControls(context, nullptr);
  static const struct {
    WORD page, control;
    SHORT kind;
    WORD item;
  } rows[] = {
      {4004, 2385, 47, 0},  {4004, 2384, 47, 0},  {4004, 2291, 1, 0},   {1009, 2385, 47, 0},  {1009, 2384, 47, 0},
      {1009, 2383, 1, 0},   {1009, 2386, 21, 0},  {1024, 2647, 43, 988}, {1024, 2357, 21, 0},  {1024, 2352, 63, 98},
      {1024, 2355, 63, 99}, {1024, 2396, 63, 96}, {1024, 2605, 63, 97}, {1024, 3199, 1, 0},   {1024, 2505, 21, 0},
      {1024, 2664, 1, 0},   {4017, 2931, 2, 0},   {4017, 2943, 2, 0},   {4017, 2948, 43, 0},  {4017, 2973, 21, 0},
  };
  for (const auto &r : rows) {
    const ControlRecord *control = CtlFindById(context, PageFindById(context, r.page), r.control);
    ASSERT_NE(control, nullptr) << r.page << " " << r.control;
    EXPECT_EQ(control->kind, r.kind) << r.page << " " << r.control;
    // A control without an item counts as 0, so a 0 in the table demands that none is bound.
    EXPECT_EQ(control->item ? control->item->id : 0, r.item) << r.page << " " << r.control;
  }
  // The folded controls need only exist; their kinds and items are not checked.
  for (WORD id : kFolded) EXPECT_NE(CtlFindById(context, PageFindById(context, 1024), id), nullptr) << id;
}

}  // namespace

}  // namespace test_margin_dialogs
