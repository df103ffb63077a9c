// The font-family combos: the TrueType families without vertical faces, item data = index, the
// item's face kept, else the default face, else the first family, with the face item rewritten;
// a selection stored into both items; the default button's face, kept under locked defaults on
// the header and copy-protect dialogs only; and the shared enumeration callback's two row forms.
#include <string>
#include <vector>

#include "core/catalogue/item_lookup.h"
#include "core/items/item_predicates.h"
#include "storage/font_substitution.h"
#include "tests/ui64/pages/font_page_fixture.h"
#include "ui64/pages/font_combos.h"

namespace test_font_combos {

namespace {

using fonttest::FontPageTest;

// The first two pages keep a locked default for their own face item; kPageTextStamp is the
// counterexample that goes back to the default face even under the lock.
constexpr WORD kPageMargin = 1024, kPageCopyProtect = 4017, kPageTextStamp = 1022;
constexpr WORD kCombo = 2647, kDefault = 2357;
constexpr WORD kItemHeaderFace = 115, kItemCopyProtectFace = 525, kItemStampFace = 945, kItemHeaderIndex = 988;
constexpr WORD kItemLockDefault = 10418;

class FontCombos : public FontPageTest {
 protected:
  // A dialog with the font combo bound to the header font's index item and a default button.
  PageRecord *OpenCombo(WORD pageId = kPageMargin) {
    // The combo is bound to kItemHeaderIndex whichever page is opened, so the tests read the
    // stored index there even when the face item belongs to copy protection or the text stamp.
    return Open(pageId, PAGE_MODAL,
                Line(kCombo, "ComboBox", 4, 4, 150, 100, fonttest::kComboStyle) +
                    Line(kDefault, "Button", 4, 30, 50, 14, fonttest::kButtonStyle),
                {Bound(kCombo, 43, kItemHeaderIndex), Ctl(kDefault, 21)});
  }
  // Calls the handler directly because the face item is an extra argument that a window message
  // could not carry. The dialog must be open and the face item set beforehand, since the call
  // reads that item and rewrites it.
  INT Init(WORD faceItem) {
    return FontComboOnMessage(context, &page, Control(kCombo), WM_INITDIALOG, 0, 0, faceItem);
  }
  LRESULT Selected() { return SendMessageW(GetDlgItem(dialog, kCombo), CB_GETCURSEL, 0, 0); }
  std::u16string SelectedText() {
    const auto entries = Entries(kCombo);
    const LRESULT at = Selected();
    return at >= 0 && at < (LRESULT)entries.size() ? entries[(size_t)at] : u"<none>";
  }
  // Compares exactly, case included, where CB_FINDSTRINGEXACT would ignore case. A missing face
  // gives -1, which callers that cast to ULONGLONG turn into a huge number no real list position
  // can equal.
  LRESULT IndexOf(const std::u16string &face) {
    const auto entries = Entries(kCombo);
    for (size_t i = 0; i < entries.size(); i++)
      if (entries[i] == face) return (LRESULT)i;
    return -1;
  }
  // Fills the 32-byte face field to its end, without a terminator.
  void FillFaceField(WORD item, const std::string &face) {
    ItemRow *row = ItemFindById(context, item);
    BYTE *field = ItemGetAddress(context, row);
    ASSERT_NE(field, nullptr);
    // Writes the item's bytes directly so that no terminator gets in. With a 31-character face,
    // bytes 0 to 30 hold the name and byte 31 holds 'x'; a longer face would be cut at 32.
    for (size_t i = 0; i < 32; i++) field[i] = (BYTE)(i < face.size() ? face[i] : 'x');
  }
};

TEST_F(FontCombos, ListsTrueTypeFamiliesButNoVerticalFacesWithTheirIndexAsData) {
  Install(u"Fixture Sans");
  // A leading '@' is how GDI marks the vertical variant of a face. Installing one makes sure the
  // filter has something to reject, whatever fonts the machine has.
  Install(u"@Fixture Sans");
  OpenCombo();
  SetText(kItemHeaderFace, u"Fixture Sans");
  EXPECT_EQ(1, Init(kItemHeaderFace));
  const auto entries = Entries(kCombo);
  ASSERT_FALSE(entries.empty());
  EXPECT_TRUE(Contains(entries, u"Fixture Sans"));
  // The data has to match the final position: a number handed out while the list is still being
  // filled would go stale if a later family were inserted above it.
  for (size_t i = 0; i < entries.size(); i++) {
    EXPECT_NE(entries[i][0], u'@') << zepttest::Narrow(entries[i]);
    EXPECT_EQ((LRESULT)i, SendMessageW(GetDlgItem(dialog, kCombo), CB_GETITEMDATA, i, 0)) << i;
  }
  // A second initialisation lists the families once.
  EXPECT_EQ(1, Init(kItemHeaderFace));
  // With n families, a handler that appended without clearing the combo would show 2n entries
  // here.
  EXPECT_EQ(entries.size(), Entries(kCombo).size());
}

TEST_F(FontCombos, TheItemsFaceElseTheDefaultFaceElseTheFirstFamily) {
  WCHAR fallback[32] = {};
  FontGetDefaultName(context, fallback);
  Install(u"Fixture Sans");
  Install(u"Fixture Face Of Thirty One Char");  // 31 characters
  // Installing the default face makes the second choice reachable on a machine that lacks it; the
  // case where it is absent has a test of its own.
  Install(fallback);
  static const struct {
    const char16_t *face;
    const char16_t *expected;  // null: the default face
  } rows[] = {
      {u"Fixture Sans", u"Fixture Sans"},
      {u"No Such Family", nullptr},
      {u"", nullptr},
      {u"fixture sans", nullptr},  // names are compared exactly
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    // Each row starts from a fresh dialog, so a selection left by the row before cannot pass for
    // the expected one.
    OpenCombo();
    SetText(kItemHeaderFace, rows[r].face);
    ASSERT_EQ(1, Init(kItemHeaderFace)) << r;
    const std::u16string expected = rows[r].expected ? rows[r].expected : fallback;
    EXPECT_EQ(zepttest::Narrow(SelectedText()), zepttest::Narrow(expected)) << "row " << r;
    EXPECT_EQ(zepttest::Narrow(ItemText(kItemHeaderFace)), zepttest::Narrow(expected)) << "row " << r;
    // Selection, face item and index item have to agree after initialisation. For "No Such Family"
    // all three name the default face, so the unknown name no longer stands in the item.
    EXPECT_EQ(Value(kItemHeaderIndex), (ULONGLONG)IndexOf(expected)) << "row " << r;
  }
}

TEST_F(FontCombos, AFaceFieldFilledToItsEndIsCutToAFaceName) {
  Install(u"Fixture Face Of Thirty One Char");
  OpenCombo();
  FillFaceField(kItemHeaderFace, "Fixture Face Of Thirty One Char");  // 31 + one more character
  // If all 32 characters were read, the name would end in 'x', match no family and lead to a
  // fallback. Cut to 31 characters it equals the installed face, which is what the selection
  // shows.
  ASSERT_EQ(1, Init(kItemHeaderFace));
  EXPECT_EQ(zepttest::Narrow(SelectedText()), "Fixture Face Of Thirty One Char");
  EXPECT_EQ(Value(kItemHeaderIndex), (ULONGLONG)IndexOf(u"Fixture Face Of Thirty One Char"));
}

TEST_F(FontCombos, WithoutTheDefaultFaceTheFirstFamilyIsTaken) {
  WCHAR fallback[32] = {};
  FontGetDefaultName(context, fallback);
  OpenCombo();
  SetText(kItemHeaderFace, u"No Such Family");
  ASSERT_EQ(1, Init(kItemHeaderFace));
  // The default face may be present on the machine, which this test cannot control. The check has
  // to follow Init, because IndexOf searches the list that Init fills.
  if (IndexOf(fallback) >= 0) GTEST_SKIP() << "the machine has the default face";
  const auto entries = Entries(kCombo);
  ASSERT_FALSE(entries.empty());
  EXPECT_EQ(0, Selected());
  EXPECT_EQ(zepttest::Narrow(ItemText(kItemHeaderFace)), zepttest::Narrow(entries[0]));
  EXPECT_EQ(Value(kItemHeaderIndex), 0u);
}

TEST_F(FontCombos, ASelectionIsStoredIntoTheIndexAndTheFaceItem) {
  Install(u"Fixture Sans");
  Install(u"Fixture Serif");
  OpenCombo();
  SetText(kItemHeaderFace, u"Fixture Sans");
  ASSERT_EQ(1, Init(kItemHeaderFace));
  const LRESULT serif = IndexOf(u"Fixture Serif");
  ASSERT_GE(serif, 0);
  // CB_SETCURSEL sends no CBN_SELCHANGE to the parent, so the notification is passed to the
  // handler by hand on the next line.
  SendMessageW(GetDlgItem(dialog, kCombo), CB_SETCURSEL, (WPARAM)serif, 0);
  EXPECT_EQ(1, FontComboOnMessage(context, &page, Control(kCombo), WM_COMMAND, MAKEWPARAM(kCombo, CBN_SELCHANGE), 0,
                                  kItemHeaderFace));
  EXPECT_EQ(Value(kItemHeaderIndex), (ULONGLONG)serif);
  EXPECT_EQ(zepttest::Narrow(ItemText(kItemHeaderFace)), "Fixture Serif");
  // No selection stores nothing; other messages are not the combo's.
  SendMessageW(GetDlgItem(dialog, kCombo), CB_SETCURSEL, (WPARAM)-1, 0);
  // Goes past the message handler to the storing function itself. With the selection cleared, the
  // face item must keep the name stored by the step before.
  FontComboSelect(context, Control(kCombo), kItemHeaderFace);
  EXPECT_EQ(zepttest::Narrow(ItemText(kItemHeaderFace)), "Fixture Serif");
  EXPECT_EQ(0, FontComboOnMessage(context, &page, Control(kCombo), WM_PAINT, 0, 0, kItemHeaderFace));
}

TEST_F(FontCombos, TheDefaultButtonTakesTheDefaultFaceUnlessLockedDefaultsKeepIt) {
  WCHAR fallback[32] = {};
  FontGetDefaultName(context, fallback);
  Install(fallback);
  Install(u"Fixture Serif");
  // Each row pairs a page with a face item, and both have to fit for a locked face to stay. The
  // copy-protect page with its own item keeps "Fixture Serif", while the same page with the
  // header's item takes the default face.
  static const struct {
    WORD page, faceItem;
    bool locked;
    bool keeps;
  } rows[] = {
      {kPageMargin, kItemHeaderFace, false, false},
      {kPageMargin, kItemHeaderFace, true, true},
      {kPageCopyProtect, kItemCopyProtectFace, true, true},
      {kPageCopyProtect, kItemHeaderFace, true, false},  // the pair decides, not the page alone
      {kPageTextStamp, kItemStampFace, true, false},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    OpenCombo(rows[r].page);
    ItemSetValueById(context, kItemLockDefault, rows[r].locked ? 1 : 0);
    // Confirms that the item just written really drives the lock query; otherwise the locked rows
    // would run unlocked and prove nothing.
    ASSERT_EQ(AdminLockIsDefaultLocked(context) != 0, rows[r].locked) << r;
    // A face other than the default is needed here, so that keeping it and replacing it lead to
    // different results.
    SetText(rows[r].faceItem, u"Fixture Serif");
    ASSERT_EQ(1, Init(rows[r].faceItem)) << r;
    FontComboSelectDefault(context, &page, rows[r].faceItem, kCombo);
    const std::u16string expected = rows[r].keeps ? u"Fixture Serif" : std::u16string(fallback);
    EXPECT_EQ(zepttest::Narrow(SelectedText()), zepttest::Narrow(expected)) << "row " << r;
    EXPECT_EQ(zepttest::Narrow(ItemText(rows[r].faceItem)), zepttest::Narrow(expected)) << "row " << r;
    EXPECT_EQ(Value(kItemHeaderIndex), (ULONGLONG)IndexOf(expected)) << "row " << r;
  }
  // A locked face that is not installed falls back to the first family; a missing combo does nothing.
  OpenCombo(kPageMargin);
  ItemSetValueById(context, kItemLockDefault, 1);
  SetText(kItemHeaderFace, u"Fixture Serif");
  ASSERT_EQ(1, Init(kItemHeaderFace));
  // The face item is changed after initialisation, behind the combo's back, so the locked path has
  // to look up a name that the list does not contain. Entry 0 is expected then, not the position
  // of the default face.
  SetText(kItemHeaderFace, u"Gone Family");
  FontComboSelectDefault(context, &page, kItemHeaderFace, kCombo);
  EXPECT_EQ(0, Selected());
  EXPECT_EQ(ItemText(kItemHeaderFace), Entries(kCombo)[0]);
  SetText(kItemHeaderFace, u"Untouched");
  // OpenCombo creates no control with this id, so there is no list to select from and the face
  // item must stay as it is.
  FontComboSelectDefault(context, &page, kItemHeaderFace, 2948);
  EXPECT_EQ(zepttest::Narrow(ItemText(kItemHeaderFace)), "Untouched");
}

TEST_F(FontCombos, TheCallbackBuildsNamesOrSubstitutionRows) {
  WCHAR buffer[WORK_TEXT_CHARS] = {};
  OpenCombo();
  HWND combo = GetDlgItem(dialog, kCombo);
  SendMessageW(combo, CB_RESETCONTENT, 0, 0);
  // The two records differ only in the last flag, which picks the row form. They can share one
  // text buffer because the callback runs for one record at a time.
  FontEnumRecord names = {context, combo, buffer, CB_ADDSTRING, FALSE};
  FontEnumRecord rows = {context, combo, buffer, CB_ADDSTRING, TRUE};
  LOGFONTW font = {};
  static const struct {
    const char16_t *face;
    DWORD type;
    bool added;
  } cases[] = {
      {u"Plain", TRUETYPE_FONTTYPE, true},
      {u"@Plain", TRUETYPE_FONTTYPE, false},
      {u"Raster", RASTER_FONTTYPE, false},
      {u"Device", DEVICE_FONTTYPE, false},
      {u"", TRUETYPE_FONTTYPE, false},
  };
  for (size_t c = 0; c < std::size(cases); c++) {
    lstrcpynW(font.lfFaceName, cases[c].face, LF_FACESIZE);
    // Clearing the combo for each case makes the count below belong to this case alone.
    SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    // GDI goes on enumerating only while the callback returns nonzero. A rejected font therefore
    // has to answer 1 as well, or the families after it would be missing from the list.
    EXPECT_EQ(1, FontSubEnumProc(&font, nullptr, cases[c].type, (LPARAM)&names)) << c;
    EXPECT_EQ(1, FontSubEnumProc(&font, nullptr, cases[c].type, (LPARAM)&rows)) << c;
    // An accepted font adds one entry per record, so two in total; a rejected one adds none in
    // either form.
    EXPECT_EQ(Entries(kCombo).size(), cases[c].added ? 2u : 0u) << c;
  }
  // A zero record pointer and, on the next line, a null font must both be answered with 1 without
  // being followed.
  EXPECT_EQ(1, FontSubEnumProc(&font, nullptr, TRUETYPE_FONTTYPE, 0));
  EXPECT_EQ(1, FontSubEnumProc(nullptr, nullptr, TRUETYPE_FONTTYPE, (LPARAM)&names));
}

}  // namespace

}  // namespace test_font_combos
