// The font substitution page: the rows (face padded to 31 columns, " > ", device font), vertical
// faces and fonts left out of both lists, a family's device font chosen (another adds its entry,
// the first removes it, none left empties the table), the default button's printer table, the
// read-only device list of document sheets and page 4004 (scrolled to the family's font), rows
// this page did not write, and the owner drawing of both lists.
#include <algorithm>
#include <string>
#include <vector>

#include "core/context/context.h"
#include "core/system/memory.h"
#include "storage/font_lists.h"
#include "storage/font_substitution.h"
#include "tests/ui64/pages/font_page_fixture.h"
#include "ui64/pages/font_subst_page.h"

namespace test_font_subst_page {

namespace {

using fonttest::FontPageTest;

constexpr WORD kPageDevice = 1009, kPageDocument = 4004;
// The family label has a different id on each page: kDeviceFace on 1009 and kDocumentFace on 4004.
// The two lists share their ids across both pages.
constexpr WORD kRows = 2385, kDevices = 2384, kDeviceFace = 2383, kDocumentFace = 2291, kDefault = 2386;
// Items come in pairs of an entry count and the list it describes. A test that replaces a list has
// to set its count too, or readers would run short or past the end.
constexpr WORD kItemTableNum = 10004, kItemTable = 10005, kItemDeviceNum = 10006, kItemDevice = 10007,
               kItemOptionNum = 10008, kItemOption = 10009;
// The longest name a 32-character face field can hold with its terminator. In a row it fills the
// whole face column and leaves no padding.
const std::u16string kLong = u"Fixture Face Of Thirty One Char";  // 31 characters

class FontSubstPage : public FontPageTest {
 protected:
  // The base fixture has to run first, as the helpers below use its context. "Courier" comes first
  // in the device list and so stands for "no substitution"; "@Mincho" is there to be filtered out.
  // The table starts empty.
  void SetUp() override {
    FontPageTest::SetUp();
    Install(u"Fixture Sans");
    Install(u"@Fixture Sans");
    Install(kLong);
    SetFonts(kItemDeviceNum, kItemDevice, {u"Courier", u"Gothic", u"@Mincho", u"Roman"});
    SetFonts(kItemOptionNum, kItemOption, {u"Cartridge"});
    SetTable({});
  }
  // Replaces one font list in the context together with its count. The context slot holds the
  // array, so the old block is freed before the new one takes its place.
  void SetFonts(WORD countItem, WORD listItem, const std::vector<std::u16string> &names) {
    void **slot = CtxGetFontListSlot(context, listItem, FALSE);
    ASSERT_NE(slot, nullptr);
    MemFree(*slot);
    // One entry more than needed is allocated, so an empty list still gets a real block and a
    // filled one ends in a zeroed entry. MemFree releases the block on the next call, so it has to
    // come from the matching allocator.
    auto *list = (DeviceFontEntry *)MemAllocZeroed((names.size() + 1) * sizeof(DeviceFontEntry));
    for (size_t i = 0; i < names.size(); i++) {
      list[i].id = (DWORD)i + 1;
      lstrcpynW(list[i].name, names[i].c_str(), 32);
    }
    *slot = list;
    ItemSetValueById(context, countItem, names.size());
  }
  void SetTable(const std::vector<std::pair<std::u16string, std::u16string>> &pairs) {
    // Zeroed memory matters here: Table() checks that everything past the names is zero, and
    // lstrcpynW writes nothing after its terminator.
    auto *table = (FontSubstEntry *)MemAllocZeroed((pairs.size() + 1) * sizeof(FontSubstEntry));
    for (size_t i = 0; i < pairs.size(); i++) {
      lstrcpynW(table[i].face, pairs[i].first.c_str(), 32);
      lstrcpynW(table[i].deviceFont, pairs[i].second.c_str(), 32);
    }
    // The block is handed over to the context and not freed here.
    FontSetSubstTable(context, (LONG)pairs.size(), table);
  }
  // Reads the table back from the context as pairs of names, for comparison with literals. A
  // missing slot or a null table gives an empty result, so a test that cares about the difference
  // has to look at the slot itself.
  std::vector<std::pair<std::u16string, std::u16string>> Table() {
    std::vector<std::pair<std::u16string, std::u16string>> out;
    void **slot = CtxGetFontListSlot(context, kItemTable, FALSE);
    const auto *table = slot ? (const FontSubstEntry *)*slot : nullptr;
    // Only the low 16 bits count, taken as signed: a stored 0xFFFF becomes -1 and the loop does
    // not run.
    const LONG count = (SHORT)Value(kItemTableNum);
    for (LONG i = 0; table && i < count; i++) {
      out.push_back({table[i].face, table[i].deviceFont});
      // The entries are zero past their names, as the printer data stores them.
      for (size_t c = out.back().first.size(); c < 32; c++) EXPECT_EQ(table[i].face[c], 0) << i << " " << c;
      for (size_t c = out.back().second.size(); c < 32; c++) EXPECT_EQ(table[i].deviceFont[c], 0) << i << " " << c;
    }
    return out;
  }
  // Page 1009 (device) or 4004 (document), its lists initialised as the engine does.
  PageRecord *OpenPage(WORD pageId = kPageDevice, int rowsHigh = 100) {
    const bool device = pageId == kPageDevice;
    const WORD label = device ? kDeviceFace : kDocumentFace;
    std::string source = Line(kRows, "ListBox", 4, 4, 200, rowsHigh, fonttest::kDrawnListStyle) +
                         Line(kDevices, "ListBox", 210, 4, 80, 30, fonttest::kDrawnListStyle) +
                         Line(label, "Static", 4, 120, 150, 10, fonttest::kStaticStyle);
    std::vector<ControlRecord> rows = {Ctl(kRows, 47), Ctl(kDevices, 47), Ctl(label, 1)};
    // The document page gets no default button, only the two lists and its own label.
    if (device) {
      source += Line(kDefault, "Button", 4, 140, 50, 14, fonttest::kButtonStyle);
      rows.push_back(Ctl(kDefault, 21));
    }
    // The conditional binds more loosely than the bitwise or, so PAGE_NESTED goes with the
    // document page only.
    Open(pageId, device ? PAGE_DEVICE : PAGE_DOCUMENT | PAGE_NESTED, source, rows);
    EXPECT_EQ(1, Message(kDevices, WM_INITDIALOG, 0));
    EXPECT_EQ(1, Message(kRows, WM_INITDIALOG, 0));
    return &page;
  }
  INT Message(WORD control, UINT message, WPARAM wParam, LPARAM lParam = 0) {
    return FontSubOnMessage(context, &page, Control(control), message, wParam, lParam, nullptr);
  }
  // The user picks entry `index` of a list.
  INT Pick(WORD list, LRESULT index) {
    // LB_SETCURSEL does not notify the parent, so the LBN_SELCHANGE that a click would cause is
    // passed on by hand. An index of -1 clears the selection and still reports a change.
    SendMessageW(GetDlgItem(dialog, list), LB_SETCURSEL, (WPARAM)index, 0);
    return Message(list, WM_COMMAND, MAKEWPARAM(list, LBN_SELCHANGE), (LPARAM)GetDlgItem(dialog, list));
  }
  // Builds the text a row should have. "Fixture Sans" has 12 characters and gets 19 blanks, then
  // comes " > ", so the device font starts at column 34 for every face of up to 31 characters.
  static std::u16string Row(const std::u16string &face, const std::u16string &device) {
    std::u16string row = face;
    while (row.size() < 31) row += u' ';
    return row + u" > " + device;
  }
  LRESULT IndexOf(WORD list, const std::u16string &text) {
    const auto entries = Entries(list);
    for (size_t i = 0; i < entries.size(); i++)
      if (entries[i] == text) return (LRESULT)i;
    return -1;
  }
  // Finds a row by its face whatever device font it shows. The blank demanded after the name keeps
  // "Fixture Sans" from matching a face such as "Fixture Sansation"; for a 31-character face that
  // blank is the first character of " > ".
  LRESULT RowOf(const std::u16string &face) {
    const auto entries = Entries(kRows);
    for (size_t i = 0; i < entries.size(); i++)
      if (entries[i].compare(0, face.size(), face) == 0 && entries[i].size() > face.size() &&
          (entries[i][face.size()] == u' '))
        return (LRESULT)i;
    return -1;
  }
  LRESULT Selected(WORD list) { return SendMessageW(GetDlgItem(dialog, list), LB_GETCURSEL, 0, 0); }
  std::u16string WindowText(WORD id) {
    WCHAR text[256] = {};
    GetDlgItemTextW(dialog, id, text, 256);
    return text;
  }
};

TEST_F(FontSubstPage, RowsPairEachTrueTypeFamilyWithItsDeviceFont) {
  SetTable({{u"Fixture Sans", u"Gothic"}});
  OpenPage();
  const auto rows = Entries(kRows);
  ASSERT_FALSE(rows.empty());
  EXPECT_TRUE(Contains(rows, Row(u"Fixture Sans", u"Gothic")));
  EXPECT_TRUE(Contains(rows, kLong + u" > Courier"));  // 31 characters: no blank added
  for (const auto &row : rows) {
    EXPECT_NE(row[0], u'@') << zepttest::Narrow(row);
    // 31 columns for the face and 3 for the separator make 34, the shortest length a row can have.
    // The check also protects the substr call below.
    ASSERT_GE(row.size(), 34u);
    EXPECT_EQ(row.substr(31, 3), u" > ") << zepttest::Narrow(row);
  }
  // Device fonts come first in their own order, then the optional ones. "@Mincho" is missing
  // because vertical fonts are skipped in this list too.
  EXPECT_EQ(Entries(kDevices), (std::vector<std::u16string>{u"Courier", u"Gothic", u"Roman", u"Cartridge"}));
  // Row 0 is selected and its family shown; the device list has no selection.
  EXPECT_EQ(Selected(kRows), 0);
  // The label shows the bare face, so the padding is stripped from the row before the two are
  // compared.
  std::u16string first = rows[0].substr(0, 31);
  while (!first.empty() && first.back() == u' ') first.pop_back();
  EXPECT_EQ(zepttest::Narrow(WindowText(kDeviceFace)), zepttest::Narrow(first));
  EXPECT_EQ(Selected(kDevices), -1);
}

TEST_F(FontSubstPage, ChoosingADeviceFontAddsOrRemovesTheFamilysEntry) {
  SetTable({{u"Fixture Sans", u"Gothic"}});
  OpenPage();
  // Positions are looked up once and used for all steps, which relies on a changed row staying
  // where it was. The loop checks this through the text at that index and the selection.
  const LRESULT sans = RowOf(u"Fixture Sans"), longRow = RowOf(kLong);
  ASSERT_GE(sans, 0);
  ASSERT_GE(longRow, 0);
  EXPECT_EQ(1, Pick(kRows, sans));
  EXPECT_EQ(zepttest::Narrow(WindowText(kDeviceFace)), "Fixture Sans");
  EXPECT_EQ(Selected(kDevices), IndexOf(kDevices, u"Gothic"));

  // The steps build on each other, so their order matters. The first one replaces Gothic by
  // Cartridge in the existing entry instead of adding a second; the last two take the entries out
  // again one at a time.
  static const struct {
    bool longFace;
    const char16_t *device;
    std::vector<std::pair<std::u16string, std::u16string>> table;
  } steps[] = {
      {false, u"Cartridge", {{u"Fixture Sans", u"Cartridge"}}},
      {true, u"Roman", {{u"Fixture Sans", u"Cartridge"}, {kLong, u"Roman"}}},
      {false, u"Courier", {{kLong, u"Roman"}}},  // the first device font: no entry
      {true, u"Courier", {}},                    // none left: an empty table, not the default one
  };
  for (size_t s = 0; s < std::size(steps); s++) {
    const LRESULT row = steps[s].longFace ? longRow : sans;
    ASSERT_EQ(1, Pick(kRows, row)) << s;
    ASSERT_EQ(1, Pick(kDevices, IndexOf(kDevices, steps[s].device))) << s;
    EXPECT_EQ(Entries(kRows)[(size_t)row], Row(steps[s].longFace ? kLong : u"Fixture Sans", steps[s].device)) << s;
    EXPECT_EQ(Selected(kRows), row) << s;
    auto expected = steps[s].table;
    auto table = Table();
    // Both sides are sorted because the order of the entries in the table is not part of what is
    // tested.
    std::sort(expected.begin(), expected.end());
    std::sort(table.begin(), table.end());
    EXPECT_EQ(table, expected) << "step " << s;
  }
  // Table() is empty for a null pointer as well as for a count of zero, so the slot is checked
  // directly: the table has to exist and merely hold no entries.
  EXPECT_NE(*CtxGetFontListSlot(context, kItemTable, FALSE), nullptr);
  // Nothing selected in either list changes nothing.
  SendMessageW(GetDlgItem(dialog, kRows), LB_SETCURSEL, (WPARAM)-1, 0);
  // The handler answers 1 because the message is its own, even though there is no row to change.
  EXPECT_EQ(1, Pick(kDevices, IndexOf(kDevices, u"Gothic")));
  EXPECT_TRUE(Table().empty());
  SendMessageW(GetDlgItem(dialog, kRows), LB_SETCURSEL, (WPARAM)sans, 0);
  EXPECT_EQ(1, Pick(kDevices, -1));
  EXPECT_TRUE(Table().empty());
}

TEST_F(FontSubstPage, TheDefaultButtonShowsThePrintersDefaultTable) {
  SetTable({{u"Fixture Sans", u"Gothic"}});
  // Saves the table the context holds at this moment, so Gothic becomes the printer's default. The
  // context then gets a different table on the next line, which gives the button something visible
  // to undo.
  ASSERT_TRUE(FontSaveSubstTable(printer, context, FONT_SAVE_DEFAULT_TABLE));
  SetTable({{u"Fixture Sans", u"Roman"}, {kLong, u"Cartridge"}});
  OpenPage();
  ASSERT_TRUE(Contains(Entries(kRows), Row(u"Fixture Sans", u"Roman")));
  EXPECT_EQ(1, Message(kDefault, WM_COMMAND, MAKEWPARAM(kDefault, BN_CLICKED)));
  const auto rows = Entries(kRows);
  EXPECT_TRUE(Contains(rows, Row(u"Fixture Sans", u"Gothic")));
  EXPECT_TRUE(Contains(rows, kLong + u" > Courier"));
  // The button changes the stored table and not only the rows: Roman is back to Gothic, and the
  // Cartridge entry of the long face is gone.
  EXPECT_EQ(Table(), (std::vector<std::pair<std::u16string, std::u16string>>{{u"Fixture Sans", u"Gothic"}}));
  EXPECT_EQ(Selected(kRows), 0);
}

TEST_F(FontSubstPage, OnADisabledDeviceListTheFamilysFontIsScrolledToTheTop) {
  std::vector<std::u16string> many;
  // The 30 names end in consecutive characters from 'A' on, so "Device W" lands at index 22 with
  // seven entries after it. A list box does not scroll past its last full page, so W can reach the
  // top only if enough entries follow it.
  for (int i = 0; i < 30; i++) many.push_back(u"Device " + std::u16string(1, (char16_t)(u'A' + i)));
  SetFonts(kItemDeviceNum, kItemDevice, many);
  SetFonts(kItemOptionNum, kItemOption, {});
  SetTable({{u"Fixture Sans", u"Device W"}});
  OpenPage(kPageDocument);
  // The list is disabled after the page has opened, so its state has to be looked at when a row is
  // picked.
  EnableWindow(GetDlgItem(dialog, kDevices), FALSE);
  ASSERT_EQ(1, Pick(kRows, RowOf(u"Fixture Sans")));
  EXPECT_EQ(zepttest::Narrow(WindowText(kDocumentFace)), "Fixture Sans");
  const LRESULT w = IndexOf(kDevices, u"Device W");
  EXPECT_EQ(Selected(kDevices), w);
  const LRESULT top = SendMessageW(GetDlgItem(dialog, kDevices), LB_GETTOPINDEX, 0, 0);
  EXPECT_EQ(top, w);
  // Enabled, the list only scrolls the selection into view.
  EnableWindow(GetDlgItem(dialog, kDevices), TRUE);
  // Scrolled back to the start, the list has to move down again for W. Stopping as soon as W is
  // visible leaves a top index below 22.
  SendMessageW(GetDlgItem(dialog, kDevices), LB_SETTOPINDEX, 0, 0);
  ASSERT_EQ(1, Pick(kRows, RowOf(u"Fixture Sans")));
  EXPECT_LT(SendMessageW(GetDlgItem(dialog, kDevices), LB_GETTOPINDEX, 0, 0), w);
}

TEST_F(FontSubstPage, ARowWithoutADevicePartCountsAsTheFirstDeviceFont) {
  SetTable({{u"Fixture Sans", u"Gothic"}});
  OpenPage();
  HWND rows = GetDlgItem(dialog, kRows);
  // Both strings are inserted at position 0, so the empty row ends up at 0 and "Foreign" at 1, and
  // the rows the page wrote move down by two.
  SendMessageW(rows, LB_INSERTSTRING, 0, (LPARAM)u"Foreign");
  SendMessageW(rows, LB_INSERTSTRING, 0, (LPARAM)u"");
  // Rebuilds the table from the rows' texts. The two foreign rows must add nothing, just as a row
  // with the first device font adds nothing.
  FontSubCommitList(context, rows);
  EXPECT_EQ(Table(), (std::vector<std::pair<std::u16string, std::u16string>>{{u"Fixture Sans", u"Gothic"}}));
  SendMessageW(GetDlgItem(dialog, kDevices), LB_SETCURSEL, (WPARAM)-1, 0);
  for (LRESULT r : {0, 1}) {
    EXPECT_EQ(1, Pick(kRows, r)) << r;
    EXPECT_EQ(Selected(kDevices), -1) << r;
    EXPECT_EQ(1, Pick(kDevices, IndexOf(kDevices, u"Roman"))) << r;
    // Clears the device selection again, so that the check at the start of the next round sees
    // what the pick did and not a leftover.
    SendMessageW(GetDlgItem(dialog, kDevices), LB_SETCURSEL, (WPARAM)-1, 0);
  }
  EXPECT_EQ(Entries(kRows)[1], u"Foreign");
  EXPECT_EQ(Table(), (std::vector<std::pair<std::u16string, std::u16string>>{{u"Fixture Sans", u"Gothic"}}));
}

TEST_F(FontSubstPage, OnlyItsPagesAndControlsAreHandled) {
  OpenPage();
  // The low word of a command's wParam carries the control id and the high word the notification
  // code. The third row puts another id there, so the handler has to compare it with the control
  // it was given.
  const WPARAM select = MAKEWPARAM(kRows, LBN_SELCHANGE);
  static const struct {
    WORD page, control;
    UINT message;
    WPARAM wParam;
    INT answer;
  } rows[] = {
      {kPageDevice, kRows, WM_COMMAND, select, 1},
      {1010, kRows, WM_COMMAND, select, 0},                                    // another page
      {kPageDevice, kRows, WM_COMMAND, MAKEWPARAM(kDevices, LBN_SELCHANGE), 0},  // another control's command
      {kPageDevice, kRows, WM_COMMAND, MAKEWPARAM(kRows, LBN_DBLCLK), 0},
      {kPageDevice, kDeviceFace, WM_INITDIALOG, 0, 0},
      {kPageDevice, kDefault, WM_INITDIALOG, 0, 0},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    // Only the id in the open page record is changed, so the lists are still there and a refusal
    // can come only from the check of the page.
    page.pageId = rows[r].page;
    EXPECT_EQ(FontSubOnMessage(context, &page, Control(rows[r].control), rows[r].message, rows[r].wParam, 0, nullptr),
              rows[r].answer)
        << r;
  }
  // The valid id is restored so that the null control is the only reason for the 0 that follows.
  page.pageId = kPageDevice;
  EXPECT_EQ(0, FontSubOnMessage(context, &page, nullptr, WM_INITDIALOG, 0, 0, nullptr));
  EXPECT_EQ(0, FontSubOnMessage(context, nullptr, Control(kRows), WM_INITDIALOG, 0, 0, nullptr));
}

// Owner drawing into a memory bitmap: the background by state, the column line of the rows, the
// bottom line, and the text colour put back.
TEST_F(FontSubstPage, EntriesAreDrawnByStateWithTheColumnLines) {
  SetTable({{u"Fixture Sans", u"Gothic"}});
  OpenPage();
  HDC dc = CreateCompatibleDC(nullptr);
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = 200;
  info.bmiHeader.biHeight = -20;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void *bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(bitmap, nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  // A pixel of the bitmap as a COLORREF.
  auto GetPixel = [&](HDC, int x, int y) {
    // A DIB pixel holds red in bits 16 to 23 and blue in the lowest byte, while a COLORREF has
    // them the other way round. The value 0x112233 thus becomes RGB(0x11, 0x22, 0x33), which is
    // 0x332211.
    const DWORD p = ((const DWORD *)bits)[y * 200 + x];
    return (COLORREF)RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
  };
  // A selected row loses its highlight when the list is disabled and takes the button face colour
  // instead, as the third case shows.
  static const struct {
    WORD list;
    UINT state;
    bool enabled;
    int background;
  } rows[] = {
      {kRows, 0, true, COLOR_WINDOW},
      {kRows, ODS_SELECTED, true, COLOR_HIGHLIGHT},
      {kRows, ODS_SELECTED, false, COLOR_BTNFACE},
      {kDevices, 0, true, COLOR_WINDOW},
      {kDevices, ODS_SELECTED, true, COLOR_HIGHLIGHT},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    HWND list = GetDlgItem(dialog, rows[r].list);
    EnableWindow(list, rows[r].enabled);
    RECT all = {0, 0, 200, 20};
    // A black ground lets the check below the item detect painting outside its rectangle, and the
    // odd text colour set next makes a change to it visible.
    FillRect(dc, &all, (HBRUSH)GetStockObject(BLACK_BRUSH));
    SetTextColor(dc, RGB(1, 2, 3));
    DRAWITEMSTRUCT item = {};
    item.CtlType = ODT_LISTBOX;
    item.CtlID = rows[r].list;
    // Rows are looked up because their position depends on the installed fonts; in the device list
    // any entry will do, so the first is used.
    item.itemID = (UINT)(rows[r].list == kRows ? RowOf(u"Fixture Sans") : 0);
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = rows[r].state;
    item.hwndItem = list;
    item.hDC = dc;
    item.rcItem = {0, 0, 200, 16};
    EXPECT_EQ(1, Message(rows[r].list, WM_DRAWITEM, rows[r].list, (LPARAM)&item)) << r;
    const COLORREF background = GetSysColor(rows[r].background);
    EXPECT_EQ(GetPixel(dc, 150, 2), background) << r;  // the right half of the item, above the text
    EXPECT_EQ(GetPixel(dc, 10, 18), RGB(0, 0, 0)) << r;  // below the item: untouched
    if (rows[r].list == kRows) {
      // The item is 200 wide, so x = 99 lies just left of its middle, where the line between face
      // and device font is expected. The device list has a single column and must show plain
      // background at the same points.
      EXPECT_NE(GetPixel(dc, 99, 2), background) << r;   // the column line
      EXPECT_NE(GetPixel(dc, 150, 15), background) << r;  // the bottom line
    } else {
      EXPECT_EQ(GetPixel(dc, 99, 2), background) << r;
      EXPECT_EQ(GetPixel(dc, 150, 15), background) << r;
    }
    // Menu text colour is what the handler has to leave behind, not the RGB(1, 2, 3) that was set
    // before the call.
    EXPECT_EQ(GetTextColor(dc), GetSysColor(COLOR_MENUTEXT)) << r;
  }
  // GDI does not delete a bitmap that is still selected into a device context, so the old one is
  // put back first.
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
}

}  // namespace

}  // namespace test_font_subst_page
