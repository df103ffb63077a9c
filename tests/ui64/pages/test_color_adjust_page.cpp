// The colour adjustment of the interface library: the adjustment controls bound to the items of
// all objects, text, line art or images (opening the user quality dialog, the by-object and
// intent commands, the sample picture's own copies per context, the table fix-up after a
// rebinding), the user quality list of the print-quality page (check box, list, button, the
// list-following and saving commands, the drawn entries), the focus after a refused name, and
// the density dialog's sample tones and reversed scroll bars.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wchar16.h>
#include <windows.h>
#include "core/catalogue/item_lookup.h"
#include "core/context/context.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/items/devmode_history.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/notify_records.h"
#include "core/model/model_nodes.h"
#include "core/system/ini.h"
#include "storage/quality_lists.h"
#include "tests/core/ctx_context_support.h"
#include "tests/support/bundles.h"
#include "tools/zeptres/bundle_writer.h"
#include "ui64/pages/change_cascade.h"
#include "ui64/pages/color_adjust_page.h"
#include "ui64/pages/control_dispatch.h"
#include "ui64/pages/page_bind.h"
#include "ui64/pages/static_kinds.h"
#include "ui64/pages/table_fixups.h"
#include "ui64/ui/resources.h"

namespace test_color_adjust_page {

namespace {

// Page ids of the fixture. Pages 1021 and 4010 both hold an intent combo (2574) and a matching
// combo (2256), so a control id alone does not name one control; the helpers of the test class
// take a page id as well.
constexpr WORD kPageUserQuality = 1021, kPageBalance = 1038, kPageMatching = 4010, kPagePrintQuality = 1006,
               kPageSaveUser = 1033, kPageDensity = 4024, kPageOther = 1002;
constexpr WORD kCtlDither = 2258, kCtlMatching = 2256, kCtlColorMode = 2260, kCtlIntent = 2574, kCtlRevision = 2820,
               kCtlQualityMode = 2632, kCtlQualityName = 2281, kCtlSample = 2249, kCtlBrightnessBar = 2264,
               kCtlBlueEdit = 2276, kCtlUseUser = 2133, kCtlUserList = 2134, kCtlUserButton = 2136,
               kCtlSaveName = 2455, kCtlSaveType = 2457, kCtlDensityType = 3029, kCtlDensitySample = 3039;
constexpr WORD kItemAdjustMode = 128, kItemAdjustObject = 129, kItemIcmType = 131, kItemBrightness = 138,
               kItemUseUserMacro = 176, kItemPrintMacro = 177, kItemUserPrintMacro = 179, kItemUserSetName = 927,
               kItemUserSetType = 928, kItemQualityMode = 1554, kItemDensityText = 604;
constexpr SHORT kKindCombo = 43, kKindDrawnCombo = 48, kKindScroll = 82, kKindNumber = 63, kKindPicture = 2,
                kKindButton = 21, kKindCheck = 22, kKindRadio = 41, kKindEdit = 61;
// The sample picture's record as the page table gives it: kind 1, then the six scroll bars.
constexpr WORD kSampleRecord[9] = {1, 0, 0, 2264, 2267, 2270, 2273, 2275, 2277};

// The commands, messages and notifications of the adjustment as the colour set routes them, and
// a record of the notifications raised.
std::vector<DWORD> gNotified;
// Forwards to the code under test and drops the trailing pointer of the handler signature, so that
// the feature dispatch of a context reaches the same function that several tests call directly.
INT Command(DriverContext *context, WORD code, void *) { return ColorAdjustOnCommand(context, code); }
INT Message(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam,
            LPARAM lParam, void *) {
  return ColorAdjustOnMessage(context, page, control, message, wParam, lParam);
}
INT Notify(DriverContext *context, DWORD code, void *record, void *) {
  // The code is recorded before it is forwarded, so a notification raised while another is being
  // handled comes after it in the list. Tests that call ColorAdjustOnNotify themselves go around
  // this function and leave no entry.
  gNotified.push_back(code);
  return ColorAdjustOnNotify(context, code, record);
}
const FeatureHandlerSet kSet = {0, nullptr, Command, Message, Notify};

// What the user quality dialogs do when button 2136 opens them: accept or not, and pick a type.
struct DialogScript {
  bool opened = false;
  bool accept = true;
  // Types count up from 6137, one for each list entry: 6137 saves under entry 0, 6139 under entry
  // 2 and 6144 under entry 7.
  ULONGLONG type = 6137;  // the save dialog's type (stored value of wdmUserSetType)
  const char16_t *name = u"Edited";
};
DialogScript gDialog;
// Stands in for the save dialog at the point where the control dispatch would open it. The type
// and the name are stored even when the dialog is scripted as refused, so the caller has to go by
// the accepted flag and not by a change in the items.
INT OpenUserDialogs(DriverContext *context, PageRecord *, ControlRecord *, WPARAM, LPARAM) {
  gDialog.opened = true;
  ItemSetValueById(context, kItemUserSetType, gDialog.type);
  ItemSetText(context, ItemFindById(context, kItemUserSetName), gDialog.name);
  context->workArea->sheet.accepted = gDialog.accept ? 1 : 0;
  return 1;
}
// Kind 21 is the only kind in this table, and only its command slot is filled. While the table is
// in use, a button click ends in OpenUserDialogs instead of the library's own handler.
const ControlTypeEntry kButtonType[] = {{kKindButton, nullptr, nullptr, nullptr, OpenUserDialogs, nullptr, nullptr}};
const ControlTypeTable kButtonTypes = {1, kButtonType};

// TRUE for WM_INITDIALOG lets the dialog manager set the first focus; FALSE for the rest leaves
// the messages to its default handling.
INT_PTR CALLBACK Plain(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

// The fixture pages of one context: the adjustment controls, the print-quality page's user
// quality controls, the save dialog and the density dialog, each bound to its usual item.
struct Pages {
  // The two vectors run in parallel, controls[i] belonging to pages[i], and the table points into
  // them. A context that uses the table must let go of it before this object is destroyed.
  std::vector<PageRecord> pages;
  std::vector<std::vector<ControlRecord>> controls;
  PageRowTable table = {};

  static ControlRecord Ctl(DriverContext *context, WORD id, SHORT kind, WORD item = 0) {
    ControlRecord c = {};
    c.controlId = id;
    c.aliasId = id;
    c.kind = kind;
    // An item id of 0 gives a control without an item, as for the sample picture and button 2136;
    // its symbol is then 0 as well.
    c.item = item ? ItemFindById(context, item) : nullptr;
    c.symbol = c.item ? (SHORT)c.item->uiSymbol : 0;
    return c;
  }
  void Build(DriverContext *context) {
    // Only the records are collected here. The pointers between them are set after the last page,
    // because each push_back may move the page records. A second Build on the same object would
    // append the pages again.
    auto add = [&](WORD id, std::vector<ControlRecord> rows) {
      PageRecord p = {};
      p.pageId = id;
      p.flags = PAGE_MODAL;
      p.name = "fixture";
      pages.push_back(p);
      controls.push_back(std::move(rows));
    };
    // Page 1002 comes first, which puts page 1021 at index 1. The test with missing controls
    // reaches page 1021 by that index, so a page added before it would break that test.
    add(kPageOther, {Ctl(context, 2100, 1)});
    add(kPageUserQuality,
        {Ctl(context, kCtlDither, kKindCombo, 137), Ctl(context, kCtlMatching, kKindCombo, 133),
         Ctl(context, kCtlColorMode, kKindCombo, 134), Ctl(context, kCtlIntent, kKindCombo, 132),
         Ctl(context, kCtlRevision, kKindCombo, 163), Ctl(context, kCtlQualityMode, kKindCombo, kItemQualityMode),
         Ctl(context, kCtlQualityName, kKindEdit, kItemUserSetName)});
    std::vector<ControlRecord> balance;
    // A scroll bar and its edit box share one item: bar 2264 and edit 2263 are both on 138, bar
    // 2277 and edit 2276 both on 143.
    const WORD bars[] = {2264, 2267, 2270, 2273, 2275, 2277}, edits[] = {2263, 2266, 2269, 2272, 2274, 2276};
    for (int i = 0; i < 6; i++) balance.push_back(Ctl(context, bars[i], kKindScroll, (WORD)(138 + i)));
    for (int i = 0; i < 6; i++) balance.push_back(Ctl(context, edits[i], kKindNumber, (WORD)(138 + i)));
    ControlRecord sample = Ctl(context, kCtlSample, kKindPicture);
    // The record is constant and shared by every fixture. It names the six scroll bars by control
    // id, while the copy that a rebinding puts in its place holds the items bound to them.
    sample.extra = kSampleRecord;
    balance.push_back(sample);
    add(kPageBalance, balance);
    add(kPageMatching, {Ctl(context, kCtlMatching, kKindCombo, 133), Ctl(context, kCtlIntent, kKindCombo, 132)});
    add(kPagePrintQuality,
        {Ctl(context, kCtlUseUser, kKindCheck, kItemUseUserMacro),
         Ctl(context, kCtlUserList, kKindDrawnCombo, kItemUserPrintMacro), Ctl(context, kCtlUserButton, kKindButton),
         Ctl(context, 2122, kKindRadio, kItemPrintMacro), Ctl(context, 2126, kKindRadio, kItemPrintMacro),
         Ctl(context, 2127, kKindRadio, kItemPrintMacro), Ctl(context, 2128, kKindRadio, kItemPrintMacro)});
    add(kPageSaveUser,
        {Ctl(context, kCtlSaveName, kKindEdit, kItemUserSetName), Ctl(context, kCtlSaveType, kKindDrawnCombo, kItemUserSetType)});
    add(kPageDensity, {Ctl(context, kCtlDensityType, kKindCombo, kItemDensityText), Ctl(context, kCtlDensitySample, kKindPicture),
                       Ctl(context, 3032, kKindScroll, 604), Ctl(context, 3035, kKindScroll, 605),
                       Ctl(context, 3038, kKindScroll, 606)});
    // All pages are in place by now, so the addresses taken from the vectors stay valid as long as
    // nothing more is added.
    for (size_t i = 0; i < pages.size(); i++) {
      pages[i].controls = controls[i].data();
      pages[i].controlCount = (SHORT)controls[i].size();
    }
    table = {pages.size(), pages.data()};
  }
};

class ColorAdjustTest : public ctxtest::SheetContextTest {
 protected:
  void SetUp() override {
    SheetContextTest::SetUp();
    // Both are globals and would otherwise carry the notifications and the dialog script of one
    // test into the next.
    gNotified.clear();
    gDialog = {};
    Use(context, own, fixture);
    WCHAR dir[MAX_PATH] = {};
    ASSERT_NE(0u, PathGetMachineDir(dir, MAX_PATH, context));
    // The quality files are written into this directory later. A failure because it is there
    // already does no harm, so the result is not checked.
    CreateDirectoryW(dir, nullptr);
    dataDir = dir;
    PlaceLanguage();
  }
  void TearDown() override {
    // The dialog goes first, while the language library its template came from is still loaded.
    // The context then gets its own page table back before the base class tears it down, because
    // the fixture's table belongs to the test object.
    if (dialog && IsWindow(dialog)) DestroyWindow(dialog);
    if (context) {
      ResFreeDlls(context);
      context->pageTable = own;
    }
    SheetContextTest::TearDown();
  }
  // The context works on `pages` with the adjustment's feature set.
  static void Use(DriverContext *on, PageRowTable *&kept, Pages &pages) {
    // Build looks up items in the context, so the context must exist by now. The earlier table is
    // handed back through `kept`, and the caller has to restore it before the context is freed.
    pages.Build(on);
    kept = on->pageTable;
    on->pageTable = &pages.table;
    // The context's existing handlers are freed first, which leaves the adjustment's set as the
    // only one. Commands and notifications raised inside the library then reach the wrappers above
    // and are recorded.
    FeatureHandlersFree(on);
    ASSERT_EQ((DWORD)ERROR_SUCCESS, FeatureHandlersCreateFrom(on, &kSet, 1));
  }

  // The language library: the keys of the eight user quality settings and a dialog holding the
  // windows of the controls that need one.
  void PlaceLanguage() {
    zeptres::StringSet strings;
    // String ids 135 to 142 become the keys QualityList0 to QualityList7. The combo entries carry
    // the same ids as their data, which is how a drawn entry leads to its setting: 137 is setting
    // 2.
    for (int n = 0; n < 8; n++) {
      const std::string key = "QualityList" + std::to_string(n);
      strings[0x409][(WORD)(135 + n)] = std::u16string(key.begin(), key.end());
    }
    std::vector<uint8_t> bytes;
    std::string why;
    // One dialog serves all the pages. It has windows only for the seven controls whose window a
    // test uses; for the others GetDlgItem gives null, and their records stay without a window.
    ASSERT_TRUE(zeptres::CompileDialog("dialog 10 10 300 200 0x90C80000\n"
                                       "control 2133 Button 4 4 80 10 0x50010003\n"
                                       "control 2134 ComboBox 4 20 120 100 0x50210213\n"
                                       "control 2136 Button 130 20 50 14 0x50010000\n"
                                       "control 2281 Edit 4 40 100 12 0x50010080\n"
                                       "control 2455 Edit 4 56 100 12 0x50010080\n"
                                       "control 2632 ComboBox 4 72 100 100 0x50210203\n"
                                       "control 3029 ComboBox 4 88 100 100 0x50210203\n",
                                       bytes, why))
        << why;
    ResFreeDlls(context);
    // Resource type 5 is a dialog, and 900 is the id that OpenWindows asks for. The two have to
    // agree or the dialog is not found.
    zepttest::WriteHostFile(machine->HostPath(PathGetLangResDll(context)),
                            zepttest::BundleBytes(strings, {{5, 900, 0x409, bytes}}));
  }
  // The dialog, with its windows given to the fixture's controls of the same ids.
  void OpenWindows() {
    // Tests that send messages to a control or read its selection must call this first, since
    // Build leaves every window null.
    HMODULE language = ResLoadLanguageDll(context);
    ASSERT_NE(language, nullptr);
    dialog = CreateDialogParamW(language, MAKEINTRESOURCEW(900), nullptr, Plain, 0);
    ASSERT_NE(dialog, nullptr);
    for (PageRecord &page : fixture.pages) {
      // Every page gets the same dialog as its window, so a handler can find a control's window
      // from whichever page it is given.
      page.window = dialog;
      for (SHORT c = 0; c < page.controlCount; c++) page.controls[c].window = GetDlgItem(dialog, page.controls[c].controlId);
    }
    for (WORD combo : {kCtlUserList, kCtlQualityMode, kCtlDensityType}) {
      HWND window = GetDlgItem(dialog, combo);
      for (int n = 0; n < 8; n++) {
        // These combo boxes are not sorted, so entry n lands at position n and gets the data 135 +
        // n. The text is the same for all, as the tests tell entries apart by position or data.
        const LRESULT at = SendMessageW(window, CB_ADDSTRING, 0, (LPARAM)u"entry");
        SendMessageW(window, CB_SETITEMDATA, (WPARAM)at, (LPARAM)(135 + n));
      }
    }
  }
  // Eight user quality settings, setting n with brightness 10 + n and the name "Setting n".
  // Eight quality settings, each saved as the page saves one: with its own list entry chosen.
  void WriteQualitySettings() {
    // Saving takes the values from the live items, so the two items changed in the loop are kept
    // here and put back at the end. The name is not kept: it is empty afterwards.
    const ULONGLONG brightness = Get(kItemBrightness), macro = Get(kItemUserPrintMacro);
    for (int n = 0; n < 8; n++) {
      const std::string number = std::to_string(n);
      const std::u16string path = dataDir + u"\\quality" + std::u16string(number.begin(), number.end()) + u".zsr";
      const std::u16string name = u"Setting " + std::u16string(number.begin(), number.end());
      // The entry is appended before it is saved by its index. With a new list the nth append
      // makes entry n, so the index of the save and the number in the file name agree.
      ASSERT_TRUE(QualityAppend(context, path.c_str(), name.c_str()));
      // The value tells which setting was loaded later: brightness 13 can only come from setting
      // 3, and user macro 37 from setting 5.
      ItemSetValueById(context, kItemBrightness, (ULONGLONG)(10 + n));
      ItemSetValueById(context, kItemUserPrintMacro, (ULONGLONG)(32 + n));
      SetText(kItemUserSetName, name.c_str());
      ASSERT_TRUE(QualitySaveByIndex(context, n));
    }
    ItemSetValueById(context, kItemBrightness, brightness);
    ItemSetValueById(context, kItemUserPrintMacro, macro);
    SetText(kItemUserSetName, u"");
  }
  std::u16string ListName(LONG n) {
    WCHAR key[QUALITY_KEY_CHARS] = {}, text[MAX_PATH] = {};
    QualityFormatKeyName(key, n, QUALITY_KEY_NAME);
    IniGetString(IniGetPrinterSection(context), key, u"<none>", text, MAX_PATH, PathGetUserSettingsFile(context));
    return text;
  }

  ULONGLONG Get(WORD item) { return ItemGetValueById(context, item, nullptr); }
  void Set(WORD item, ULONGLONG value) { ItemSetValueById(context, item, value); }
  void SetText(WORD item, const char16_t *text) { ItemSetText(context, ItemFindById(context, item), text); }
  std::u16string Text(WORD item) {
    WCHAR text[WORK_PATH_CHARS] = {};
    ItemGetText(context, ItemFindById(context, item), text);
    return text;
  }
  PageRecord *Page(WORD pageId) { return PageFindById(context, pageId); }
  ControlRecord *Control(WORD pageId, WORD controlId) { return CtlFindById(context, Page(pageId), controlId); }
  // Gives 0 both for a control that is not found and for one without an item, so a wrong page or
  // control id fails the comparison instead of crashing the test.
  WORD BoundItem(WORD pageId, WORD controlId) {
    const ControlRecord *control = Control(pageId, controlId);
    return control && control->item ? control->item->id : 0;
  }
  bool Marked(WORD item) { return (ItemFindById(context, item)->state & ITEM_STATE_CHANGE_MASK) != 0; }
  std::vector<WORD> SampleItems(const ControlRecord *sample) {
    // The control must have a record; the test that sets it to null compares the pointer and does
    // not come through here.
    const PictureToneExtra *record = (const PictureToneExtra *)sample->extra;
    return std::vector<WORD>(record->items, record->items + 6);
  }
  INT Send(WORD pageId, WORD controlId, UINT message, WPARAM wParam, LPARAM lParam = 0) {
    // Calls the handler directly, past the feature dispatch. Control id 0 passes no control, as
    // for messages that concern the whole page such as WM_INITDIALOG.
    return ColorAdjustOnMessage(context, Page(pageId), controlId ? Control(pageId, controlId) : nullptr, message, wParam,
                                lParam);
  }
  bool NotifiedPublicApplied() const {
    for (DWORD code : gNotified)
      if (code == FEATURE_NOTIFY_PUBLIC_APPLIED) return true;
    return false;
  }

  PageRowTable *own = nullptr;
  Pages fixture;
  HWND dialog = nullptr;
  std::u16string dataDir;
};

// ---- Rebinding ----

TEST_F(ColorAdjustTest, TheRebindingTableHoldsTwentyRowsInItsOrder) {
  const ColorRebindRow *rows = ColorGetRebindTable();
  std::vector<WORD> order;
  size_t n = 0;
  // A row with page 0 ends the table, so the rows are counted by walking to it. The row itself is
  // then checked to be zero in its other columns too.
  for (; rows[n].page; n++) order.push_back(rows[n].control);
  EXPECT_EQ(n, 20u);
  EXPECT_EQ(order, (std::vector<WORD>{2258, 2256, 2260, 2574, 2820, 2264, 2267, 2270, 2273, 2275, 2277, 2263, 2266,
                                      2269, 2272, 2274, 2276, 2249, 2256, 2574}));
  const ColorRebindRow end = rows[n];
  EXPECT_EQ(end.control | end.all | end.text | end.line | end.image, 0);
  // Every edit carries the items of its scroll bar, and the columns of a row are the all-objects
  // item's three per-object items.
  for (size_t i = 11; i < 17; i++) {
    // Rows 5 to 10 are the scroll bars and rows 11 to 16 the edits, in the same order: edit 2263
    // in row 11 is compared with bar 2264 in row 5.
    EXPECT_EQ(rows[i].all, rows[i - 6].all) << i;
    EXPECT_EQ(rows[i].image, rows[i - 6].image) << i;
  }
  EXPECT_EQ(rows[2].page, 1021);
  EXPECT_EQ(rows[4].all, 163);
  EXPECT_EQ(rows[4].image, 1075);
  // Row 17 is the sample picture. It has no item of its own to bind; its record is what changes.
  EXPECT_EQ(rows[17].all, 0);
  EXPECT_EQ(rows[19].page, 4010);
}

// Opening the user quality dialog by object on images: every control of the table follows the
// image items, the intent combo by the colour-matching type, the mode combo is reset, and the
// sample picture draws with the image items from the context's own copy.
TEST_F(ColorAdjustTest, OpeningTheDialogByObjectBindsTheImageItems) {
  OpenWindows();
  static const struct {
    ULONGLONG icmType;
    WORD intent;  // the item of the intent combo of page 1021
  } rows[] = {{0, 132}, {1, 960}, {2, 960}, {3, 960}};
  for (const auto &row : rows) {
    Set(kItemAdjustMode, 1);
    Set(kItemAdjustObject, 2);
    Set(kItemIcmType, row.icmType);
    // The mode and the combo's selection start on real values, so that the reset to 0xFFFF and to
    // no selection can be seen.
    Set(kItemQualityMode, 3);
    SendMessageW(Control(kPageUserQuality, kCtlQualityMode)->window, CB_SETCURSEL, 2, 0);
    // The Set calls above may leave change marks. Clearing them here means that the marks tested
    // below come from the rebinding.
    ItemClearChangeMarks(context);
    EXPECT_EQ(Send(kPageUserQuality, 0, WM_INITDIALOG, 0), 0);
    EXPECT_EQ(BoundItem(kPageUserQuality, kCtlDither), 969) << row.icmType;
    EXPECT_EQ(BoundItem(kPageUserQuality, kCtlMatching), 963) << row.icmType;
    EXPECT_EQ(BoundItem(kPageUserQuality, kCtlColorMode), 966) << row.icmType;
    EXPECT_EQ(BoundItem(kPageUserQuality, kCtlRevision), 1075) << row.icmType;
    // With type 0 the combo on page 1021 goes back to item 132, while its namesake on page 4010
    // stays on the image item 960 for every type.
    EXPECT_EQ(BoundItem(kPageUserQuality, kCtlIntent), row.intent) << row.icmType;
    EXPECT_EQ(BoundItem(kPageMatching, kCtlIntent), 960) << row.icmType;
    EXPECT_EQ(BoundItem(kPageBalance, kCtlBrightnessBar), 972) << row.icmType;
    EXPECT_EQ(BoundItem(kPageBalance, kCtlBlueEdit), 987) << row.icmType;
    EXPECT_TRUE(Marked(969) && Marked(987) && Marked(row.intent)) << row.icmType;
    EXPECT_EQ((WORD)Get(kItemQualityMode), 0xFFFF) << row.icmType;
    EXPECT_EQ(SendMessageW(Control(kPageUserQuality, kCtlQualityMode)->window, CB_GETCURSEL, 0, 0), CB_ERR);
    const ControlRecord *sample = Control(kPageBalance, kCtlSample);
    // The index into the copies is the column of the rebinding: 0 for all objects, 1 for text, 2
    // for line art and 3 for images.
    EXPECT_EQ(sample->extra, (const void *)context->workArea->sampleExtras[3]);
    EXPECT_EQ(SampleItems(sample), (std::vector<WORD>{972, 975, 978, 981, 984, 987}));
    EXPECT_EQ(kSampleRecord[3], 2264) << "the table's record is never written";
  }
}

TEST_F(ColorAdjustTest, OpeningTheDialogForAllObjectsLeavesTheIntentOnItsOwnItem) {
  Set(kItemAdjustMode, 0);
  Set(kItemAdjustObject, 2);
  Set(kItemIcmType, 1);
  // Starts from the image items, so that finding 137 and 132 afterwards proves that the dialog
  // bound them. The object is still set to images and the type to 1, and neither may count while
  // the mode is 0.
  ColorRebind(context, 3);
  EXPECT_EQ(Send(kPageUserQuality, 0, WM_INITDIALOG, 0), 0);
  EXPECT_EQ(BoundItem(kPageUserQuality, kCtlDither), 137);
  EXPECT_EQ(BoundItem(kPageUserQuality, kCtlIntent), 132);
  EXPECT_EQ(SampleItems(Control(kPageBalance, kCtlSample)), (std::vector<WORD>{138, 139, 140, 141, 142, 143}));
  // 110 with all objects leaves the intent combo as the last rebinding left it.
  ColorRebind(context, 1);
  EXPECT_EQ(ColorAdjustOnCommand(context, 110), 1);
  EXPECT_EQ(BoundItem(kPageUserQuality, kCtlIntent), 958);
  // A mode other than 0 and 1 binds nothing when the dialog opens.
  Set(kItemAdjustMode, 2);
  EXPECT_EQ(Send(kPageUserQuality, 0, WM_INITDIALOG, 0), 0);
  // 967 is the text item left by the ColorRebind above. Had mode 2 been taken for all objects or
  // for images, the item would be 137 or 969.
  EXPECT_EQ(BoundItem(kPageUserQuality, kCtlDither), 967);
}

TEST_F(ColorAdjustTest, ByObjectFollowsTheStoredObject) {
  static const struct {
    ULONGLONG object;
    WORD dither;  // 0: the binding stays as it was (line art)
  } rows[] = {{0, 967}, {1, 968}, {2, 969}, {3, 968}, {255, 968}};
  Set(kItemAdjustMode, 1);
  Set(kItemIcmType, 0);
  for (const auto &row : rows) {
    // Each row starts on line art with dither item 968. Objects 0 and 2 must move it to 967 and
    // 969, while 3 and 255, which name no object, must leave it.
    ColorRebind(context, 2);
    Set(kItemAdjustObject, row.object);
    EXPECT_EQ(ColorAdjustOnCommand(context, 109), 1);
    EXPECT_EQ(BoundItem(kPageUserQuality, kCtlDither), row.dither) << row.object;
    // Type 0 puts the intent combo on 132 whatever the object, also for the values that rebind
    // nothing else.
    EXPECT_EQ(BoundItem(kPageUserQuality, kCtlIntent), 132) << row.object;
  }
  EXPECT_EQ(ColorAdjustOnCommand(context, 111), 0);
  EXPECT_EQ(ColorAdjustOnCommand(context, 99), 0);
}

// Each context's sample uses that context's copy: a second sheet rebinding to text leaves the
// first one's sample on the image items, and a fix-up of the tables after a rebinding keeps it.
TEST_F(ColorAdjustTest, TheSampleCopiesBelongToTheirContext) {
  ColorRebind(context, 3);
  DriverContext *second = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
  ASSERT_NE(second, nullptr);
  PageRowTable *secondOwn = nullptr;
  Pages secondPages;
  // The second context needs pages of its own. With shared ones its rebinding would rewrite the
  // very control records that are checked for the first context.
  Use(second, secondOwn, secondPages);
  ColorRebind(second, 1);
  const ControlRecord *secondSample = CtlFindById(second, PageFindById(second, kPageBalance), kCtlSample);
  EXPECT_EQ(SampleItems(secondSample), (std::vector<WORD>{970, 973, 976, 979, 982, 985}));
  // The table belongs to this test, so the context gets its own one back before it is freed.
  second->pageTable = secondOwn;
  CtxFree(second, CTX_RELEASE_FREE);

  const ControlRecord *sample = Control(kPageBalance, kCtlSample);
  EXPECT_EQ(sample->extra, (const void *)context->workArea->sampleExtras[3]);
  EXPECT_EQ(SampleItems(sample), (std::vector<WORD>{972, 975, 978, 981, 984, 987}));
  PageTablesFixUp(context);
  EXPECT_EQ(sample->extra, (const void *)context->workArea->sampleExtras[3]);
  EXPECT_EQ(SampleItems(sample), (std::vector<WORD>{972, 975, 978, 981, 984, 987}));
  // Rebinding again from the copy itself keeps the copy's kind.
  ColorRebind(context, 3);
  // The source of this rebinding is the copy that it also writes to. The first word, the kind, has
  // to survive that.
  EXPECT_EQ(((const WORD *)sample->extra)[0], 1);
  EXPECT_EQ(SampleItems(sample), (std::vector<WORD>{972, 975, 978, 981, 984, 987}));
}

TEST_F(ColorAdjustTest, MissingControlsAreSkipped) {
  fixture.pages[1].controlCount = 0;  // page 1021 without controls
  Set(kItemAdjustMode, 1);
  Set(kItemAdjustObject, 0);
  Set(kItemIcmType, 1);
  // The rows for page 1021 find no control now, yet the rows after them for pages 1038 and 4010
  // must still be applied.
  EXPECT_EQ(ColorAdjustOnCommand(context, 104), 1);
  EXPECT_EQ(BoundItem(kPageBalance, kCtlBrightnessBar), 970);
  EXPECT_EQ(BoundItem(kPageMatching, kCtlIntent), 958) << "the first intent combo is page 4010's";
  Control(kPageBalance, kCtlSample)->extra = nullptr;
  ColorRebind(context, 2);
  EXPECT_EQ(Control(kPageBalance, kCtlSample)->extra, nullptr);
  ColorRebind(context, 4);  // no such column
  // 971 is the line art item from the call before, so column 4 changed nothing.
  EXPECT_EQ(BoundItem(kPageBalance, kCtlBrightnessBar), 971);
}

TEST_F(ColorAdjustTest, TheDensityDialogClearsItsTypeOnOpening) {
  OpenWindows();
  Set(kItemDensityText, 1);
  SendMessageW(Control(kPageDensity, kCtlDensityType)->window, CB_SETCURSEL, 1, 0);
  EXPECT_EQ(Send(kPageDensity, 0, WM_INITDIALOG, 0), 0);
  // Only the low byte is compared here, where the quality mode above is compared on its low word.
  EXPECT_EQ((BYTE)Get(kItemDensityText), 0xFF);
  EXPECT_EQ(SendMessageW(Control(kPageDensity, kCtlDensityType)->window, CB_GETCURSEL, 0, 0), CB_ERR);
}

// ---- The density dialog's notifications ----

TEST_F(ColorAdjustTest, TheDensitySampleFollowsTheThreeLevels) {
  static const struct {
    WORD picture, item;
    ULONGLONG level, answer;
  } rows[] = {
      {6982, 604, 0, 25}, {6982, 604, 1, 13}, {6982, 604, 2, 0}, {6982, 604, 3, PICTURE_TONE_NONE},
      {7668, 605, 0, 25}, {7668, 605, 2, 0},  {6990, 606, 1, 13}, {6990, 606, 200, PICTURE_TONE_NONE},
      {6137, 604, 0, PICTURE_TONE_NONE},
  };
  ControlRecord *sample = Control(kPageDensity, kCtlDensitySample);
  for (const auto &row : rows) {
    // The two levels that are not under test are set to 2, whose answer is 0. A handler reading
    // the wrong item would answer 0 where 25, 13 or none is expected.
    for (WORD item : {604, 605, 606}) Set(item, item == row.item ? row.level : 2);
    NotifyPictureTone tone = {sample, row.picture, PICTURE_TONE_NONE};
    EXPECT_EQ(ColorAdjustOnNotify(context, 56, &tone), 1);
    EXPECT_EQ(tone.answer, row.answer) << row.picture << " level " << row.level;
  }
  // Other pictures are left alone, yet the code ends with this set.
  Set(604, 0);
  for (ControlRecord *other : {Control(kPageBalance, kCtlSample), Control(kPageDensity, 3032)}) {
    NotifyPictureTone tone = {other, 6982, PICTURE_TONE_NONE};
    EXPECT_EQ(ColorAdjustOnNotify(context, 56, &tone), 1);
    EXPECT_EQ(tone.answer, PICTURE_TONE_NONE);
  }
  EXPECT_EQ(ColorAdjustOnNotify(context, 56, nullptr), 1);
}

TEST_F(ColorAdjustTest, TheDensityScrollBarsRunReversed) {
  static const struct {
    WORD page, control;
    ULONGLONG answer;
  } rows[] = {{kPageDensity, 3032, 1}, {kPageDensity, 3035, 1}, {kPageDensity, 3038, 1},
              {kPageBalance, kCtlBrightnessBar, 0}, {kPageDensity, kCtlDensitySample, 0}};
  for (const auto &row : rows) {
    // The record is two 64-bit fields: the control's address goes in, and the answer comes back in
    // the second. It starts at 0, so the scroll bar of page 1038 shows that other bars are not
    // reversed.
    ULONGLONG record[2] = {(ULONGLONG)(ULONG_PTR)Control(row.page, row.control), 0};
    EXPECT_EQ(ColorAdjustOnNotify(context, 58, record), 1);
    EXPECT_EQ(record[1], row.answer) << row.control;
  }
  EXPECT_EQ(ColorAdjustOnNotify(context, 57, nullptr), 0);
}

// ---- The focus after a refused name ----

TEST_F(ColorAdjustTest, ARefusedNameTakesTheFocusBack) {
  OpenWindows();
  static const struct {
    WORD page, focus;
    INT answer;
  } rows[] = {{kPageUserQuality, kCtlQualityName, 1}, {kPageSaveUser, kCtlSaveName, 1}, {kPagePrintQuality, 0, 0}};
  for (const auto &row : rows) {
    // The focus is first put on the check box. The two pages with a name field must move it from
    // there, and the print-quality page must leave it.
    SetFocus(GetDlgItem(dialog, kCtlUseUser));
    EXPECT_EQ(Send(row.page, 0, PAGE_MSG_ALERT_REFUSED, 10031), row.answer) << row.page;
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, row.focus ? row.focus : kCtlUseUser)) << row.page;
  }
}

// ---- The user quality list ----

TEST_F(ColorAdjustTest, CheckingTheBoxLoadsTheSelectedSetting) {
  OpenWindows();
  WriteQualitySettings();
  HWND box = Control(kPagePrintQuality, kCtlUseUser)->window;
  HWND list = Control(kPagePrintQuality, kCtlUserList)->window;
  SendMessageW(list, CB_SETCURSEL, 3, 0);
  Set(kItemUseUserMacro, 0);
  Set(kItemBrightness, 0);
  // The state and the item agree: nothing to do.
  EXPECT_EQ(Send(kPagePrintQuality, kCtlUseUser, WM_COMMAND, MAKEWPARAM(kCtlUseUser, BN_CLICKED), (LPARAM)box), 0);
  EXPECT_EQ(Get(kItemBrightness), 0u);
  // BM_SETCHECK changes the box without a BN_CLICKED notification, so the click is sent by hand
  // afterwards. The box is now checked while the item still says 0, and that difference is what
  // makes the handler act.
  SendMessageW(box, BM_SETCHECK, BST_CHECKED, 0);
  EXPECT_EQ(Send(kPagePrintQuality, kCtlUseUser, WM_COMMAND, MAKEWPARAM(kCtlUseUser, BN_CLICKED), (LPARAM)box), 1);
  EXPECT_EQ(Get(kItemBrightness), 13u);
  EXPECT_EQ(Text(kItemUserSetName), u"Setting 3");
  EXPECT_TRUE(NotifiedPublicApplied());
}

TEST_F(ColorAdjustTest, UncheckingTheBoxRunsTheSelectedPrintModeAgain) {
  OpenWindows();
  // Two buttons of the group with nodes of their own, to tell which one ran.
  std::vector<const UiNode *> nodes;
  for (size_t i = 0; i < context->itemTable->count && nodes.size() < 2; i++) {
    const WORD symbol = context->itemTable->rows[i].uiSymbol;
    const UiNode *node = symbol ? ModelGetNodeBySymbol(context, (SHORT)symbol) : nullptr;
    // Comparing with the first node is enough, because the loop stops as soon as there are two.
    if (node && (nodes.empty() || nodes[0] != node)) nodes.push_back(node);
  }
  ASSERT_EQ(nodes.size(), 2u) << "the model has too few nodes";
  // Only 2122 and 2127 get nodes, so stored mode 2 must run nodes[1] and mode 0 must run nodes[0].
  // Mode 1 belongs to 2126 and runs none; 17 is outside the four and falls back to 2122.
  Control(kPagePrintQuality, 2122)->node = const_cast<UiNode *>(nodes[0]);
  Control(kPagePrintQuality, 2127)->node = const_cast<UiNode *>(nodes[1]);
  HWND box = Control(kPagePrintQuality, kCtlUseUser)->window;
  static const struct {
    ULONGLONG printMacro;  // stored: 0-3 are buttons 2122, 2126, 2127, 2128
    size_t node;           // which node ran; 2: none (2126 has no node)
  } rows[] = {{2, 1}, {0, 0}, {1, 2}, {17, 0}};
  for (const auto &row : rows) {
    Set(kItemUseUserMacro, 1);
    Set(kItemPrintMacro, row.printMacro);
    SendMessageW(box, BM_SETCHECK, BST_UNCHECKED, 0);
    gNotified.clear();
    // Cleared for each row, so that a value left by the run before cannot hold back this one.
    context->workArea->pages.followUpGuard = 0;
    std::vector<const UiNode *> ran;
    struct Watch {
      static INT On(DriverContext *, DWORD code, void *record, void *) {
        if (code == FEATURE_NOTIFY_NODE_ACTIONS && record) Seen().push_back(((NotifyNodeActions *)record)->node);
        return 0;
      }
      // A local class cannot have static data members, and the handler is a plain function that
      // cannot capture. The list is therefore a static inside a function, and it has to be cleared
      // for each row.
      static std::vector<const UiNode *> &Seen() {
        static std::vector<const UiNode *> seen;
        return seen;
      }
    };
    Watch::Seen().clear();
    // The watching set stands first and answers 0, so a notification goes on to kSet after it is
    // noted. The check for the public notification below depends on that.
    const FeatureHandlerSet sets[] = {{0, nullptr, Command, Message, Watch::On}, kSet};
    FeatureHandlersFree(context);
    ASSERT_EQ((DWORD)ERROR_SUCCESS, FeatureHandlersCreateFrom(context, sets, 2));
    EXPECT_EQ(Send(kPagePrintQuality, kCtlUseUser, WM_COMMAND, MAKEWPARAM(kCtlUseUser, BN_CLICKED), (LPARAM)box), 1);
    ran = Watch::Seen();
    if (row.node < 2) {
      ASSERT_FALSE(ran.empty()) << row.printMacro;
      // Only the first node is compared, as running one node's actions may lead to others.
      EXPECT_EQ(ran[0], nodes[row.node]) << row.printMacro;
    } else {
      EXPECT_TRUE(ran.empty()) << row.printMacro;
    }
    EXPECT_TRUE(NotifiedPublicApplied()) << row.printMacro;
  }
}

TEST_F(ColorAdjustTest, ChoosingAnEntryLoadsItAndRaisesTheChange) {
  OpenWindows();
  WriteQualitySettings();
  HWND list = Control(kPagePrintQuality, kCtlUserList)->window;
  SendMessageW(list, CB_SETCURSEL, 5, 0);
  EXPECT_EQ(Send(kPagePrintQuality, kCtlUserList, WM_COMMAND, MAKEWPARAM(kCtlUserList, CBN_SELCHANGE), (LPARAM)list), 1);
  EXPECT_EQ(Get(kItemBrightness), 15u);
  // The user macro was saved with the setting as 32 + 5, so loading entry 5 also leaves the item
  // pointing at that entry.
  EXPECT_EQ(Get(kItemUserPrintMacro), 37u);
  EXPECT_TRUE(NotifiedPublicApplied());
  // Without a selection nothing is loaded; other notifications are not this handler's.
  Set(kItemBrightness, 0);
  SendMessageW(list, CB_SETCURSEL, (WPARAM)-1, 0);
  EXPECT_EQ(Send(kPagePrintQuality, kCtlUserList, WM_COMMAND, MAKEWPARAM(kCtlUserList, CBN_SELCHANGE), (LPARAM)list), 1);
  EXPECT_EQ(Get(kItemBrightness), 0u);
  EXPECT_EQ(Send(kPagePrintQuality, kCtlUserList, WM_COMMAND, MAKEWPARAM(kCtlUserList, CBN_DROPDOWN), (LPARAM)list), 0);
}

// Button 2136: the selected setting is edited in the dialogs and saved under the type chosen,
// only for an accepted dialog and one of the eight types.
TEST_F(ColorAdjustTest, TheUserButtonSavesOnlyTheEightSettings) {
  OpenWindows();
  WriteQualitySettings();
  // The table in use before is returned and has to be put back at the end, because the setting is
  // not tied to this test's context.
  const ControlTypeTable *types = ControlTypeUseTable(&kButtonTypes);
  HWND list = Control(kPagePrintQuality, kCtlUserList)->window;
  static const struct {
    LONG selection;
    bool accept;
    ULONGLONG type;
    LONG saved;  // the entry saved under the new name; -1 none
  } rows[] = {
      {1, true, 6139, 2}, {1, true, 6144, 7}, {1, true, 6137 + 8, -1}, {1, true, 6136, -1},
      {1, true, 6150, -1}, {1, false, 6139, -1}, {-1, true, 6139, -1},
  };
  for (const auto &row : rows) {
    // A successful save renames an entry, so all eight names are written again before each row.
    // Otherwise the "Edited" of one row would be counted in the next.
    for (LONG n = 0; n < 8; n++) {
      const std::string number = std::to_string(n);
      WCHAR key[QUALITY_KEY_CHARS] = {};
      QualityFormatKeyName(key, n, QUALITY_KEY_NAME);
      IniSetString(IniGetPrinterSection(context), key, (u"Setting " + std::u16string(number.begin(), number.end())).c_str(),
                   PathGetUserSettingsFile(context));
    }
    Set(kItemUserPrintMacro, 32);
    SendMessageW(list, CB_SETCURSEL, (WPARAM)row.selection, 0);
    context->workArea->sheet.accepted = 1;  // left over from an earlier dialog
    gDialog = {};
    gDialog.accept = row.accept;
    gDialog.type = row.type;
    EXPECT_EQ(Send(kPagePrintQuality, kCtlUserButton, WM_COMMAND, MAKEWPARAM(kCtlUserButton, BN_CLICKED)), 1);
    // Without a selection there is nothing to edit, and the dialogs must not open at all.
    EXPECT_EQ(gDialog.opened, row.selection >= 0) << row.type;
    for (LONG n = 0; n < 8; n++) {
      const std::string number = std::to_string(n);
      const std::u16string expected =
          n == row.saved ? u"Edited" : u"Setting " + std::u16string(number.begin(), number.end());
      EXPECT_EQ(ListName(n), expected) << "type " << row.type << " entry " << n;
    }
    if (row.saved >= 0) {
      // The stored macro moves to the entry that was saved, not the one that was selected: entry 1
      // saved under type 6139 leaves 32 + 2 = 34.
      EXPECT_EQ(Get(kItemUserPrintMacro), 32u + row.saved) << row.type;
    }
  }
  ControlTypeUseTable(types);
}

TEST_F(ColorAdjustTest, TheListFollowsTheStoredUserSetting) {
  OpenWindows();
  WriteQualitySettings();
  HWND list = Control(kPagePrintQuality, kCtlUserList)->window;
  static const struct {
    ULONGLONG stored, use;
    LRESULT selection;
    ULONGLONG brightness;  // 0: nothing loaded
  } rows[] = {{32, 1, 0, 10}, {39, 1, 7, 17}, {34, 0, 2, 0}, {31, 1, 4, 0}, {40, 1, 4, 0}, {160, 1, 4, 0}};
  for (const auto &row : rows) {
    // Entry 4 is expected by none of the valid rows, so a selection of 4 at the end means that the
    // command left the list alone. Stored values map as 32 + n: 39 selects entry 7, while 31 and
    // 40 lie just outside.
    SendMessageW(list, CB_SETCURSEL, 4, 0);
    Set(kItemUserPrintMacro, row.stored);
    Set(kItemUseUserMacro, row.use);
    Set(kItemBrightness, 0);
    EXPECT_EQ(ColorAdjustOnCommand(context, 310), 1);
    EXPECT_EQ(SendMessageW(list, CB_GETCURSEL, 0, 0), row.selection) << row.stored;
    EXPECT_EQ(Get(kItemBrightness), row.brightness) << row.stored;
  }
}

TEST_F(ColorAdjustTest, TheWriteCommandSavesOnlyTheEightSettings) {
  WriteQualitySettings();
  static const struct {
    ULONGLONG stored, use;
    LONG saved;
  } rows[] = {{33, 1, 1}, {39, 1, 7}, {33, 0, -1}, {31, 1, -1}, {40, 1, -1}};
  for (const auto &row : rows) {
    SetText(kItemUserSetName, u"Written");
    Set(kItemUserPrintMacro, row.stored);
    Set(kItemUseUserMacro, row.use);
    EXPECT_EQ(ColorAdjustOnCommand(context, 325), 1);
    for (LONG n = 0; n < 8; n++) {
      const std::u16string name = ListName(n);
      // Compares two truths, so it fails both when the chosen entry was not saved and when another
      // one was.
      EXPECT_EQ(name == u"Written", n == row.saved) << row.stored << " entry " << n;
      if (name == u"Written") {
        const std::string number = std::to_string(n);
        WCHAR key[QUALITY_KEY_CHARS] = {};
        QualityFormatKeyName(key, n, QUALITY_KEY_NAME);
        IniSetString(IniGetPrinterSection(context), key,
                     (u"Setting " + std::u16string(number.begin(), number.end())).c_str(), PathGetUserSettingsFile(context));
      }
    }
  }
}

// A drawn entry: the background by state, the stored name read without changing the settings or
// the change marks of the sheet.
TEST_F(ColorAdjustTest, DrawingAnEntryReadsItsNameAndLeavesTheSettings) {
  OpenWindows();
  WriteQualitySettings();
  ControlRecord *list = Control(kPagePrintQuality, kCtlUserList);
  const LONG w = 160, h = 20;
  BITMAPINFO bi = {};
  // The negative height makes the bitmap top-down, so that bits[y * w + x] is the pixel at (x, y)
  // counted from the top.
  bi.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  DWORD *bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, (void **)&bits, nullptr, 0);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  auto at = [&](LONG x, LONG y) {
    const DWORD v = bits[y * w + x];
    // A 32-bit bitmap pixel has red in bits 16 to 23, where a COLORREF has blue. The channels are
    // taken apart and rebuilt so that the result compares with GetSysColor.
    return RGB((v >> 16) & 0xff, (v >> 8) & 0xff, v & 0xff);
  };
  auto count = [&](COLORREF colour) {
    int n = 0;
    for (LONG y = 0; y < h; y++)
      for (LONG x = 30; x < w; x++) n += at(x, y) == colour;
    return n;
  };
  static const struct {
    UINT action, state;
    ULONG_PTR data;
    INT answer;
    int background;  // -1: nothing drawn
    int text;
  } rows[] = {
      {ODA_DRAWENTIRE, 0, 137, 1, COLOR_WINDOW, COLOR_MENUTEXT},
      {ODA_SELECT, ODS_SELECTED, 137, 1, COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT},
      {ODA_DRAWENTIRE, ODS_DISABLED, 137, 1, COLOR_BTNFACE, COLOR_GRAYTEXT},
      {ODA_DRAWENTIRE, 0, 0, 1, -1, 0},
      {ODA_FOCUS, ODS_FOCUS, 137, 0, -1, 0},
  };
  Set(kItemBrightness, 4);
  SetText(kItemUserSetName, u"Unsaved");
  // The marks are cleared between two changes of the brightness, so that exactly this pending
  // change must still be marked after the drawing.
  ItemClearChangeMarks(context);
  Set(kItemBrightness, 5);  // a pending change
  // Taken before the drawing and compared at the end: if reading a name saves the settings for a
  // while, it must also take its own history level off again.
  const DWORD depth = DevmodeHistoryGetDepth(context);
  for (const auto &row : rows) {
    RECT all = {0, 0, w, h};
    // Black shows where nothing was drawn. The row with no entry data and the focus row must leave
    // the pixel at the right edge black.
    FillRect(dc, &all, (HBRUSH)GetStockObject(BLACK_BRUSH));
    DRAWITEMSTRUCT item = {};
    item.CtlType = ODT_COMBOBOX;
    item.CtlID = kCtlUserList;
    item.itemID = 2;
    item.itemAction = row.action;
    item.itemState = row.state;
    item.hwndItem = list->window;
    item.hDC = dc;
    item.rcItem = all;
    item.itemData = row.data;
    EXPECT_EQ(Send(kPagePrintQuality, kCtlUserList, WM_DRAWITEM, kCtlUserList, (LPARAM)&item), row.answer);
    if (row.background < 0) {
      EXPECT_EQ(at(w - 1, h / 2), RGB(0, 0, 0)) << row.action;
      continue;
    }
    // The right edge at half height is away from the start of the text, so it shows the
    // background. The name is checked by counting pixels of the text colour from x = 30 on.
    EXPECT_EQ(at(w - 1, h / 2), GetSysColor(row.background)) << row.background;
    EXPECT_GT(count(GetSysColor(row.text)), 10) << "no name drawn in " << row.text;
  }
  EXPECT_EQ(Get(kItemBrightness), 5u);
  EXPECT_EQ(Text(kItemUserSetName), u"Unsaved");
  EXPECT_TRUE(Marked(kItemBrightness));
  EXPECT_EQ(DevmodeHistoryGetDepth(context), depth);
  // A bitmap cannot be deleted while it is selected into a device context, so the old one goes
  // back first.
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(bitmap);
}

// ---- The library's own pages ----

// The shipped templates of the adjustment dialogs, bound in a full sheets context: the rebinding
// finds the controls of pages 1021 and 1038 and the sample's record, and leaves the colour
// revision of page 1029, which its row looks for on page 1021, on its own item.
class ColorAdjustTemplates : public ctxtest::SheetContextTest {
 protected:
  WORD ItemOf(WORD pageId, WORD controlId) {
    const ControlRecord *control = CtlFindById(context, PageFindById(context, pageId), controlId);
    return control && control->item ? control->item->id : 0;
  }
};

TEST_F(ColorAdjustTemplates, TheDialogsFollowTheObject) {
  PageBindControls(context, nullptr);
  const ControlRecord *sample = CtlFindById(context, PageFindById(context, 1038), kCtlSample);
  ASSERT_NE(sample, nullptr);
  const PictureToneExtra *tones = (const PictureToneExtra *)sample->extra;
  ASSERT_NE(tones, nullptr);
  EXPECT_EQ(std::vector<WORD>(tones->items, tones->items + 6), (std::vector<WORD>{138, 139, 140, 141, 142, 143}));
  // Read before any rebinding, as the value that must stay the same through all three columns.
  const WORD revision = ItemOf(1029, kCtlRevision);
  static const struct {
    DWORD column;
    WORD dither, matching, colorMode, intent, brightnessBar, blueEdit, firstTone;
  } rows[] = {
      {3, 969, 963, 966, 960, 972, 987, 972},
      {1, 967, 961, 964, 958, 970, 985, 970},
      {0, 137, 133, 134, 132, 138, 143, 138},
  };
  for (const auto &row : rows) {
    // The last row goes back to column 0, which shows that a rebinding can be undone and does not
    // depend on the binding before it. The sample's control record stays the same throughout; only
    // its `extra` pointer moves.
    ColorRebind(context, row.column);
    EXPECT_EQ(ItemOf(1021, kCtlDither), row.dither) << row.column;
    EXPECT_EQ(ItemOf(1021, kCtlMatching), row.matching) << row.column;
    EXPECT_EQ(ItemOf(1021, kCtlColorMode), row.colorMode) << row.column;
    EXPECT_EQ(ItemOf(1021, kCtlIntent), row.intent) << row.column;
    EXPECT_EQ(ItemOf(1038, kCtlBrightnessBar), row.brightnessBar) << row.column;
    EXPECT_EQ(ItemOf(1038, kCtlBlueEdit), row.blueEdit) << row.column;
    EXPECT_EQ(ItemOf(1029, kCtlRevision), revision) << row.column;
    EXPECT_EQ(sample->extra, (const void *)context->workArea->sampleExtras[row.column]);
    EXPECT_EQ(((const PictureToneExtra *)sample->extra)->items[0], row.firstTone) << row.column;
  }
}

}  // namespace

}  // namespace test_color_adjust_page
