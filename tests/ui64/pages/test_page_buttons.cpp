// The buttons the page procedure handles itself: the preset buttons installed on the sheet by
// change bits 31 and 30 (their places, Enter redirected to them, the name checks and the save of
// a new preset, refused at 16 presets), and the end buttons of modal pages by page id.
#include "tests/ui64/pages/page_test_fixture.h"

namespace test_page_buttons {

namespace {

using namespace pagetest;

// This file's own name for the fixture, so that its tests keep names of their own.
class PageButtonsTest : public PageEngineTest {};

// Request bits: bit 31 asks for the New Preset button, bit 30 for the Save Preset button. Opening
// a page consumes them.
constexpr DWORD kBit31 = 0x80000000, kBit30 = 0x40000000;
// Item 37's UI value when no preset is selected. The UI value is the preset's index plus 119, so
// preset 1 shows as 120 and the stored value -1 as 118.
constexpr ULONGLONG kNoPreset = 118;

// GetWindowRect answers in screen coordinates. Mapping from the null window treats the rectangle
// as two points and turns both into the parent's client coordinates, so buttons of one sheet can
// be compared.
RECT RectIn(HWND window, HWND parent) {
  RECT r = {};
  GetWindowRect(window, &r);
  MapWindowPoints(nullptr, parent, (POINT *)&r, 2);
  return r;
}

std::u16string TextOf(HWND window) {
  WCHAR text[256] = {};
  GetWindowTextW(window, text, 256);
  return text;
}

// MakeSheet gives a plain sheet with OK and Cancel, and opening a page on it installs the buttons.
// The test therefore measures OK and Cancel in between and compares them with what the page made
// of them.
TEST_F(PageButtonsTest, PresetButtonsOnTheSheet) {
  const struct {
    DWORD bits;
    bool created;  // a new button 11111 beside OK
    WORD okId;     // OK's id afterwards
    const char16_t *okText;
  } rows[] = {
      {kBit31, false, PAGE_BUTTON_NEW_PRESET, u"New Preset"},
      {kBit30, false, PAGE_BUTTON_SAVE_PRESET, u"Save Preset"},
      {kBit31 | kBit30, true, PAGE_BUTTON_SAVE_PRESET, u"Save Preset"},
      {0, false, IDOK, u"OK"},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    SCOPED_TRACE(testing::Message() << "row " << r);
    // Each row needs clear flags to start from: the last row expects the installed flag unset
    // although the row before it ended with the flag set.
    ChangeFlagsAdd(context, 0);
    ChangeFlagsAdd(context, rows[r].bits);
    context->workArea->pages.firstPageId = 0;
    HWND sheet = MakeSheet();
    ASSERT_NE(sheet, nullptr);
    // Must be read before the page opens, because afterwards OK may have another id, width and
    // left edge.
    const RECT ok = RectIn(GetDlgItem(sheet, IDOK), sheet);
    const RECT cancel = RectIn(GetDlgItem(sheet, IDCANCEL), sheet);
    const LONG_PTR okStyle = GetWindowLongPtrW(GetDlgItem(sheet, IDOK), GWL_STYLE);
    HWND page = OpenPage(sheet, kPresetPage);
    ASSERT_NE(page, nullptr);

    // OK is not replaced but given a new id and text, so it has to be looked up under the id it
    // should have now.
    HWND okButton = GetDlgItem(sheet, rows[r].okId);
    ASSERT_NE(okButton, nullptr);
    EXPECT_EQ(TextOf(okButton), rows[r].okText);
    const RECT now = RectIn(okButton, sheet);
    // A converted button is a third wider, in whole pixels: 75 becomes 100. Since the right edge
    // stays put, it grows to the left.
    const LONG width = rows[r].bits ? (ok.right - ok.left) * 4 / 3 : ok.right - ok.left;
    EXPECT_EQ(now.right, ok.right) << "OK keeps its right edge";
    EXPECT_EQ(now.right - now.left, width);
    EXPECT_EQ(now.top, ok.top);
    HWND created = rows[r].created ? GetDlgItem(sheet, PAGE_BUTTON_NEW_PRESET) : nullptr;
    if (rows[r].created) {
      ASSERT_NE(created, nullptr);
      EXPECT_EQ(TextOf(created), u"New Preset");
      const RECT at = RectIn(created, sheet);
      // The new button lies as far left of OK as Cancel lies right of it. With OK at 200 to 275
      // and Cancel at 281, the widened OK starts at 175, so the new button starts at 350 - 281 =
      // 69 and ends at 169. The gap of 6 is the same on both sides.
      EXPECT_EQ(at.left, 2 * now.left - cancel.left) << "mirrored from Cancel";
      EXPECT_EQ(at.top, cancel.top);
      EXPECT_EQ(at.right - at.left, width);
      EXPECT_EQ(at.bottom - at.top, now.bottom - now.top);
      // A dialog should have a single default button, and the former OK keeps that role.
      EXPECT_EQ(GetWindowLongPtrW(created, GWL_STYLE) & BS_DEFPUSHBUTTON, 0);
      // Setting the default-button bit on both sides takes it out of the comparison. The remaining
      // style bits must match those OK had before.
      EXPECT_EQ(GetWindowLongPtrW(created, GWL_STYLE) | BS_DEFPUSHBUTTON, okStyle | BS_DEFPUSHBUTTON);
      EXPECT_LT(at.right, now.left) << "left of the widened OK";
    }
    const DWORD flags = ChangeFlagsGet(context);
    // The request bits are used up by the installation, and the installed flag takes over as the
    // record that the buttons are in charge.
    EXPECT_EQ(flags & (kBit31 | kBit30), 0u);
    EXPECT_EQ((flags & PAGE_FLAG_BUTTONS_INSTALLED) != 0, rows[r].bits != 0);
    DestroyWindow(sheet);
  }
}

// PSN_APPLY is what the page receives when the sheet's default button is triggered. While the
// preset buttons are installed, the page refuses it and posts the command of the button that
// should run instead.
TEST_F(PageButtonsTest, EnterRunsTheSaveButtonWhileInstalled) {
  ChangeFlagsAdd(context, kBit31 | kBit30);
  HWND sheet = MakeSheet();
  HWND page = OpenPage(sheet, kPresetPage);
  ASSERT_NE(page, nullptr);
  const auto [answer, result] = Notify(page, PSN_APPLY);
  EXPECT_EQ(answer, 1);
  EXPECT_EQ(result, PSNRET_INVALID_NOCHANGEPAGE) << "the sheet stays open";
  // The command is posted, not called directly, so it is still waiting in the queue here and the
  // button's own work has not started.
  EXPECT_TRUE(Queued(page, WM_COMMAND, PAGE_BUTTON_SAVE_PRESET));
  EXPECT_FALSE(gRecorder.Has('c', 326)) << "nothing was applied";
  EXPECT_EQ(context->workArea->pages.applyInProgress, 0u);

  // With only the new-preset button, Enter runs that one.
  ZeptUiPump();
  // Drops the flags left by the first sheet, so that the second one is asked for the new-preset
  // button alone.
  ChangeFlagsAdd(context, 0);
  ChangeFlagsAdd(context, kBit31);
  HWND sheet2 = MakeSheet();
  // The layout page is used this time, which shows that the redirection is not tied to the preset
  // page.
  HWND page2 = OpenPage(sheet2, kLayoutPage, false);
  Notify(page2, PSN_APPLY);
  EXPECT_TRUE(Queued(page2, WM_COMMAND, PAGE_BUTTON_NEW_PRESET));
}

// An empty name is refused with 10031. A name held by preset 0 or by a read-only preset is refused
// with 10024. A name held by another ordinary preset asks with 10032 whether to replace it, and
// the current preset's own name or a new name saves without a box.
TEST_F(PageButtonsTest, SaveButtonChecksTheName) {
  enum Outcome { REFUSED, SAVED };
  const struct {
    const char *name;
    const char16_t *typed;
    // With the presets Standard, Draft and Photo, 120 selects Draft and 121 selects Photo. Typing
    // "Draft" is thus a clash under 121 but the preset's own name under 120.
    ULONGLONG selected;  // item 37's UI value
    std::vector<size_t> readOnly;
    std::vector<int> answers;  // queued for the boxes
    WORD message;              // the box shown; 0 none
    Outcome outcome;
  } rows[] = {
      {"empty name", u"", kNoPreset, {}, {}, 10031, REFUSED},
      {"preset 0's name", u"Standard", kNoPreset, {}, {}, 10024, REFUSED},
      {"a read-only preset", u"Draft", kNoPreset, {1}, {}, 10024, REFUSED},
      {"another preset, not replaced", u"Draft", 121, {}, {IDNO}, 10032, REFUSED},
      {"another preset, replaced", u"Draft", 121, {}, {IDYES}, 10032, SAVED},  // 4
      {"the current preset", u"Draft", 120, {}, {}, 0, SAVED},
      {"a new name", u"Fresh", kNoPreset, {}, {}, 0, SAVED},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    const auto &k = rows[r];
    SCOPED_TRACE(testing::Message() << "row " << r << " " << k.name);
    // Written anew for each row, because a row that saves changes the list and the last one
    // appends to it.
    WritePresets({u"Standard", u"Draft", u"Photo"}, k.readOnly);
    ChangeFlagsAdd(context, 0);
    ChangeFlagsAdd(context, kBit30);
    HWND sheet = MakeSheet();
    HWND page = OpenPage(sheet, kPresetPage);
    ASSERT_NE(page, nullptr);
    SetText(kItemPresetName, k.typed);
    ItemSetUiValueById(context, kItemPresetNo, k.selected);
    if (!k.answers.empty()) {
      ASSERT_TRUE(ZeptUiQueueAnswers(k.answers.data(), (DWORD)k.answers.size()));
    }
    gRecorder.seen.clear();
    // The log goes on across rows, so its length is noted before the press and BoxesSince can
    // return just the boxes of this press.
    const DWORD boxes = ZeptUiLogCount();
    // The answer is 0 for a refusal and for a save alike. The outcome has to be read from the
    // recorder, the message queue and the change flags.
    EXPECT_EQ(PageDlgProc(page, WM_COMMAND, PAGE_BUTTON_SAVE_PRESET, 0), 0);
    const auto shown = BoxesSince(boxes);
    if (k.message) {
      ASSERT_EQ(shown.size(), 1u);
      const char16_t *texts[] = {u"No name", u"Name taken", u"Replace it?"};
      // Parallel to the texts above: the index of the expected id picks the text the box must
      // show.
      const WORD ids[] = {10031, 10024, 10032};
      for (size_t i = 0; i < 3; i++)
        if (ids[i] == k.message) {
          EXPECT_EQ(shown[0].text, texts[i]);
        }
      EXPECT_EQ(shown[0].type & MB_ICONMASK, (UINT)MB_ICONWARNING);
      EXPECT_EQ(shown[0].caption, std::u16string(PrnGetPrinterName(context)));
    } else {
      EXPECT_TRUE(shown.empty());
    }
    const bool refusedSeen = gRecorder.Has('m', PAGE_MSG_REFUSED);
    if (k.outcome == REFUSED) {
      EXPECT_TRUE(refusedSeen) << "the feature handlers learn of the refusal";
      EXPECT_EQ(ListGet(PRESET_KEY_COUNT), u"3");
      EXPECT_FALSE(Queued(page, WM_COMMAND, PAGE_CMD_PRESS_OK));
      // With the flag still set, a later Enter is redirected to the button again and cannot apply
      // the sheet unsaved.
      EXPECT_NE(ChangeFlagsGet(context) & PAGE_FLAG_BUTTONS_INSTALLED, 0u) << "the buttons stay in charge";
    } else {
      EXPECT_FALSE(refusedSeen);
      EXPECT_TRUE(Queued(page, WM_COMMAND, PAGE_CMD_PRESS_OK)) << "the sheet's OK is pressed";
      // The flag has to be gone before the posted OK press is handled, or the Apply it causes
      // would be redirected to the button once more.
      EXPECT_EQ(ChangeFlagsGet(context) & PAGE_FLAG_BUTTONS_INSTALLED, 0u);
    }
    // Three presets occupy indexes 0 to 2, so the new one goes to index 3 and its UI value is 3 +
    // 119 = 122.
    if (k.outcome == SAVED && k.selected == kNoPreset) {
      EXPECT_EQ(ListGet(PRESET_KEY_COUNT), u"4") << "appended";
      EXPECT_EQ(ListGet(Key(3, PRESET_KEY_NAME)), k.typed);
      EXPECT_EQ(ItemGetUiValueById(context, kItemPresetNo, nullptr), 122u) << "and selected";
    }
    // Saving over Draft keeps the count at 3. In the replacing row the selection also moves from
    // Photo (121) to Draft (120), the preset that took the settings.
    if (k.outcome == SAVED && k.selected != kNoPreset) {
      EXPECT_EQ(ListGet(PRESET_KEY_COUNT), u"3");
      EXPECT_EQ(ItemGetUiValueById(context, kItemPresetNo, nullptr), 120u) << "preset 1 is the one saved";
    }
    // Handles the posted OK press while the sheet still exists, so that it is not left in the
    // queue for the next row's checks.
    ZeptUiPump();
    DestroyWindow(sheet);
  }
}

// Fills the list to PRESET_MAX and then saves under a name that none of the entries has. The name
// checks therefore pass, and the limit alone can cause the refusal.
TEST_F(PageButtonsTest, SeventeenthPresetIsRefused) {
  std::vector<std::u16string> names;
  for (int n = 0; n < PRESET_MAX; n++) {
    const std::string name = "Preset " + std::to_string(n);
    names.push_back(std::u16string(name.begin(), name.end()));
  }
  WritePresets(names);
  ChangeFlagsAdd(context, kBit30);
  HWND sheet = MakeSheet();
  HWND page = OpenPage(sheet, kPresetPage);
  SetText(kItemPresetName, u"One more");
  ItemSetUiValueById(context, kItemPresetNo, kNoPreset);
  const DWORD boxes = ZeptUiLogCount();
  PageDlgProc(page, WM_COMMAND, PAGE_BUTTON_SAVE_PRESET, 0);
  const auto shown = BoxesSince(boxes);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, u"Presets full");
  EXPECT_EQ(ListGet(PRESET_KEY_COUNT), u"16");
  // Indexes run from 0 to 15, so a key with index 16 would belong to a 17th preset.
  EXPECT_EQ(ListGet(Key(16, PRESET_KEY_NAME)), u"<none>") << "no 17th entry";
  EXPECT_EQ(ItemGetUiValueById(context, kItemPresetNo, nullptr), kNoPreset);
  EXPECT_TRUE(gRecorder.Has('m', PAGE_MSG_REFUSED));
  EXPECT_FALSE(Queued(page, WM_COMMAND, PAGE_CMD_PRESS_OK));
  // A refusal at the limit also leaves the saving state, unlike the cancelled dialog in the next
  // test, where this flag is still set.
  EXPECT_EQ(ChangeFlagsGet(context) & PAGE_FLAG_PRESET_SAVING, 0u);
}

TEST_F(PageButtonsTest, NewPresetButtonEndsWhenTheSaveDialogIsCancelled) {
  WritePresets({u"Standard"});
  ChangeFlagsAdd(context, kBit31);
  HWND sheet = MakeSheet();
  HWND page = OpenPage(sheet, kPresetPage);
  SetText(kItemPresetName, u"Fresh");
  ItemSetUiValueById(context, kItemPresetNo, kNoPreset);
  // The save-preset dialog opens; the user cancels it as soon as it waits.
  static bool cancelled;
  // The handler is a lambda without captures, so it reports through this static variable. A static
  // keeps its value between runs of the test, hence the reset.
  cancelled = false;
  // The button command below does not return while the save dialog is open, so the cancelling has
  // to come from inside the dialog's wait. The handler acts once and then answers FALSE, so a
  // second Cancel is never posted.
  ZeptUiSetIdleHandler(
      [](void *) -> BOOL {
        if (cancelled) return FALSE;
        cancelled = true;
        return PostMessageW(GetActiveWindow(), WM_COMMAND, IDCANCEL, 0);
      },
      nullptr);
  PageDlgProc(page, WM_COMMAND, PAGE_BUTTON_NEW_PRESET, 0);
  // Removed at once, so that later waits in this process do not call the handler.
  ZeptUiSetIdleHandler(nullptr, nullptr);
  EXPECT_TRUE(cancelled) << "the save-preset dialog opened";
  EXPECT_EQ(ListGet(PRESET_KEY_COUNT), u"1") << "the save-preset dialog was cancelled";
  EXPECT_NE(ChangeFlagsGet(context) & PAGE_FLAG_PRESET_SAVING, 0u) << "the preset-save path was entered";
  EXPECT_FALSE(Queued(page, WM_COMMAND, PAGE_CMD_PRESS_OK));
}

// A conflict message still in the queue means the user has not seen it yet. OK then leaves the
// dialog open, raises no end notification and puts the focus on the OK button. The same press ends
// the dialog once the queue has been emptied.
TEST_F(PageButtonsTest, OkWaitsForAPendingConflictMessage) {
  HWND page = OpenModal(kOtherModal);
  ASSERT_NE(page, nullptr);
  // Posted without pumping, so it is still pending when OK is pressed on the next line.
  PostMessageW(page, PAGE_MSG_CONFLICT, IDOK, 0);
  EXPECT_EQ(PageDlgProc(page, WM_COMMAND, IDOK, 0), 0);
  EXPECT_EQ(Page(kOtherModal)->window, page) << "the dialog stays open";
  EXPECT_FALSE(gRecorder.Has('n', 25));
  EXPECT_EQ(GetFocus(), GetDlgItem(page, IDOK));
  ZeptUiPump();
  EXPECT_EQ(PageDlgProc(page, WM_COMMAND, IDOK, 0), 1) << "ended once nothing is pending";
  EXPECT_EQ(Page(kOtherModal)->window, nullptr);
}

// Each row opens one modal page, may set a file name, and presses one button. The stamp page
// checks the file's content, the overlay page its extension and that it can be read. Cancel ends
// the stamp page without any check.
TEST_F(PageButtonsTest, EndButtonsByPage) {
  const std::u16string dib = u"C:\\stamp.bmp", text = u"C:\\notes.bmp", overlay = u"C:\\form.zpo",
                       overlayUpper = u"C:\\FORM2.ZPO", wrongExtension = u"C:\\form.zst";
  // The smallest bitmap header: 14 bytes of file header followed by an info header whose first
  // field, at offset 14, gives its own size of 40. Together that is 54 bytes.
  std::string dibBytes(54, '\0');
  dibBytes[0] = 'B', dibBytes[1] = 'M', dibBytes[14] = 40;
  zepttest::WriteHostFile(machine->HostPath(dib), dibBytes);
  // Starts with the bitmap signature but has no valid info header after it, so checking the first
  // two letters would not be enough.
  zepttest::WriteHostFile(machine->HostPath(text), std::string("BM not a bitmap at all"));
  zepttest::WriteHostFile(machine->HostPath(overlay), std::string("form"));
  zepttest::WriteHostFile(machine->HostPath(overlayUpper), std::string("form"));
  // Has the same content as the accepted overlay files, so that its extension is the one reason
  // for refusing it.
  zepttest::WriteHostFile(machine->HostPath(wrongExtension), std::string("form"));
  const struct {
    const char *name;
    WORD pageId;
    WORD button;
    const char16_t *file;  // typed into the page's file field; null: none
    bool ends;
    DWORD accepted;
    bool badFile;  // message 10043 shown
  } rows[] = {
      {"options OK", kOptionPage, IDOK, nullptr, true, 1, false},
      {"options Cancel", kOptionPage, IDCANCEL, nullptr, true, 0, false},
      {"stamp: a bitmap", kStampPage, IDOK, dib.c_str(), true, 1, false},
      {"stamp: not a bitmap", kStampPage, IDOK, text.c_str(), false, 0, true},
      {"stamp: missing", kStampPage, IDOK, u"C:\\gone.bmp", false, 0, true},  // 4
      {"stamp: Cancel skips the check", kStampPage, IDCANCEL, text.c_str(), true, 0, false},
      {"overlay: readable .zpo", kOverlayPage, IDOK, overlay.c_str(), true, 1, false},
      {"overlay: upper-case extension", kOverlayPage, IDOK, overlayUpper.c_str(), true, 1, false},
      {"overlay: wrong extension", kOverlayPage, IDOK, wrongExtension.c_str(), false, 0, true},
      {"overlay: missing", kOverlayPage, IDOK, u"C:\\gone.zpo", false, 0, true},  // 9
      {"overlay: name shorter than four", kOverlayPage, IDOK, u"zpo", false, 0, true},
      {"overlay: empty name", kOverlayPage, IDOK, u"", false, 0, true},
      {"another page: Yes", kOtherModal, IDYES, nullptr, true, 1, false},
      {"another page: No", kOtherModal, IDNO, nullptr, true, 0, false},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    const auto &k = rows[r];
    SCOPED_TRACE(testing::Message() << "row " << r << " " << k.name);
    gRecorder.seen.clear();
    HWND page = OpenModal(k.pageId);
    ASSERT_NE(page, nullptr);
    if (k.file) SetText(kItemOverlayFile, k.file);
    // 7 is neither of the expected values, so the check below proves that the press itself wrote 0
    // or 1. A refused file must write 0 as well.
    context->workArea->sheet.accepted = 7;
    const DWORD boxes = ZeptUiLogCount();
    const INT_PTR answer = PageDlgProc(page, WM_COMMAND, k.button, 0);
    EXPECT_EQ(answer, k.ends ? 1 : 0) << "1: the dialog was ended";
    EXPECT_EQ(context->workArea->sheet.accepted, k.accepted);
    const auto shown = BoxesSince(boxes);
    EXPECT_EQ(shown.size(), k.badFile ? 1u : 0u);
    if (k.badFile && !shown.empty()) {
      EXPECT_EQ(shown[0].text, u"Bad file");
    }
    PageRecord *record = Page(k.pageId);
    // The window is cleared when the dialog ends and kept when a bad file holds it open.
    EXPECT_EQ(record->window == nullptr, k.ends) << "an ended page forgets its windows";
    if (k.pageId == kOtherModal) {
      // Notification 25 carries the page's record in its first field and the pressed button in its
      // third, so a handler can tell Yes from No.
      const Seen *s = gRecorder.Find('n', 25);
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(s->record[0], (ULONGLONG)(ULONG_PTR)record);
      EXPECT_EQ(s->record[2], k.button);
    }
    DestroyWindow(page);
  }
}

// For the file dialog's template the page procedure answers 0, meaning it did not end the dialog,
// yet it still does its own part: it forgets the window and records the acceptance.
TEST_F(PageButtonsTest, FileDialogTemplatesAreNotEnded) {
  HWND page = OpenModal(kFileOpenPage);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(PageDlgProc(page, WM_COMMAND, IDOK, 0), 0);
  EXPECT_EQ(Page(kFileOpenPage)->window, nullptr);  // the file dialog ends itself
  EXPECT_EQ(context->workArea->sheet.accepted, 1u);
}

// The maintenance dialog stays open while two presets share a name: the button posts the
// dialog the second one's index (the dialog selects it) and the dialog ends once the names differ.
TEST_F(PageButtonsTest, MaintenanceStaysOpenWhileNamesRepeat) {
  const struct {
    const char *name;
    WORD button;
    std::vector<std::u16string> names;
    // The index of the later of the two equal names: Standard, Photo, Draft, Photo repeats index 1
    // at index 3, so 3 is posted.
    LONG posted;        // the index posted by the first press; -1: the first press ends the dialog
    DWORD accepted;     // after the dialog ended
  } rows[] = {
      {"OK with a repeated name", IDOK, {u"Standard", u"Draft", u"Draft"}, 2, 1},
      {"Close with a repeated name", 8, {u"Standard", u"Photo", u"Draft", u"Photo"}, 3, 1},
      {"OK with names that differ in case", IDOK, {u"Standard", u"Draft", u"draft"}, -1, 1},
      {"Cancel with a repeated name", IDCANCEL, {u"Standard", u"Draft", u"Draft"}, -1, 0},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    const auto &k = rows[r];
    SCOPED_TRACE(testing::Message() << "row " << r << " " << k.name);
    WritePresets(k.names);
    HWND page = OpenModal(kMaintenancePage);
    ASSERT_NE(page, nullptr);
    if (k.posted >= 0) {
      EXPECT_EQ(PageDlgProc(page, WM_COMMAND, k.button, 0), 0) << "kept open";
      EXPECT_TRUE(Queued(page, PRESET_MSG_SELECT, (WPARAM)k.posted));
      EXPECT_EQ(context->workArea->sheet.accepted, 0u);
      // Takes the selection message out of the queue, so that the check after the second press
      // would notice a new one.
      ZeptUiPump();
      std::vector<std::u16string> renamed = k.names;
      // Renames the entry the dialog was told to select, as a user would: the second "Draft"
      // becomes "Draft 2" and no name repeats.
      renamed[(size_t)k.posted] += u" 2";
      WritePresets(renamed);
    }
    // This is the second press for rows that were kept open and the first for the others. Cancel
    // ends the dialog despite the repeated name.
    EXPECT_EQ(PageDlgProc(page, WM_COMMAND, k.button, 0), 1) << "the dialog ends";
    EXPECT_FALSE(Queued(page, PRESET_MSG_SELECT, (WPARAM)k.posted));
    EXPECT_EQ(context->workArea->sheet.accepted, k.accepted);
    DestroyWindow(page);
  }
}

}  // namespace

}  // namespace test_page_buttons
