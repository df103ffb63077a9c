// The watermark list of the edit page and the text, image and overlay dialogs: the list filled
// from the user's watermarks without changing the settings, new watermarks saved after the last
// entry, editing in place with the edit title, deleting only past the five fixed entries, the
// list buttons' disabled states, and the message dispatch by page. The dialogs run modally
// through the page engine; the tests act from the machine's idle handler while one waits.
#include <cstring>
#include <functional>

#include "core/context/switches.h"
#include "core/items/control_rules.h"
#include "core/items/notify_records.h"
#include "storage/settings_file.h"
#include "storage/stamp_commands.h"
#include "storage/stamps.h"
#include "tests/ui64/pages/page_test_fixture.h"
#include "ui64/pages/feature_sets.h"
#include "ui64/pages/static_kinds.h"
#include "ui64/pages/watermark_page.h"

namespace test_watermark_page {

namespace {

using namespace pagetest;

// Each id serves twice: it is the pageId of a PageRecord and the resource id of a dialog template
// built in SetUp. The margin page gets neither there; only the dispatch test uses its id, on a
// record of its own.
constexpr WORD kPageEdit = 1003, kPageText = 1022, kPageImage = 1023, kPageOverlay = 1037, kPageMargin = 1024;
// The dialog templates in SetUp repeat these ids as plain digits inside their text. Changing one
// here without changing the template leaves GetDlgItem with no window to find, so both must move
// together.
constexpr WORD kCtlSelect = 2088, kCtlList = 2089, kCtlEdit = 2090, kCtlNewText = 2091, kCtlNewImage = 2092,
               kCtlNewOverlay = 2407, kCtlDelete = 2406, kCtlDefault = 2093;
constexpr WORD kCtlTextName = 2310, kCtlText = 2312, kCtlTextFont = 2314, kCtlTextDefault = 2330,
               kCtlImageName = 2339, kCtlImageFile = 2341, kCtlImageDefault = 2347, kCtlOverlayName = 2584,
               kCtlOverlayFile = 2586, kCtlOverlayDefault = 2581;
// Item 60 is the on/off value of watermarks, item 118 the index of the watermark in use and item
// 117 its kind: 1 text, 2 image, 3 overlay. Images and overlays share the name item 932 and the
// file item 930, so only the kind tells them apart.
constexpr WORD kItemSelect = 60, kItemKind = 117, kItemId = 118, kItemText = 929, kItemFile = 930,
               kItemTextName = 931, kItemImageName = 932, kItemFontName = 945, kItemValidDefault = 1218;
// SetUp gives each of these ids a text in the language DLL; the delete test recognises a message
// box by that text.
constexpr WORD kMessageFixed = 10041, kMessageDelete = 10029, kMessageDeleteOverlay = 10063;
// An installed family other than the default face: the face combo keeps it.
constexpr char16_t kDialogFace[] = u"DejaVu Sans Mono";

// The script for the dialogs that one button click opens. It is global because the idle handler is
// a plain function pointer installed without user data. ClickWith fills it and empties it again;
// while it is empty, Idle does nothing.
std::vector<std::function<void()>> gSteps;
size_t gNextStep = 0;
HWND gEditPage = nullptr;  // the edit page stands open under every dialog

// One step each time a dialog waits; a dialog still open after the last step is cancelled.
BOOL CALLBACK Idle(void *) {
  if (gSteps.empty()) return FALSE;  // message boxes are left to the responder
  if (gNextStep < gSteps.size()) {
    // The index moves on before the step runs, so a step that lets the idle handler run again gets
    // the next step and not itself.
    gSteps[gNextStep++]();
    return TRUE;
  }
  HWND active = GetActiveWindow();
  // The edit page's own template has the popup style as well, so the style alone would not tell it
  // from a dialog; the comparison with gEditPage does. A disabled window is passed over because
  // another modal window is then in front of it and has to close first.
  if (active && active != gEditPage && (GetWindowLongPtrW(active, GWL_STYLE) & WS_POPUP) && IsWindowEnabled(active)) {
    ADD_FAILURE() << "a dialog is still open after the last step";
    // Posted, not sent: the dialog handles the cancel in its own message loop after this handler
    // has returned.
    PostMessageW(active, WM_COMMAND, IDCANCEL, 0);
    return TRUE;
  }
  return FALSE;
}

// The nodes whose actions ran (notification 47), seen before the first set answers it: the
// first set's notify handler, wrapped.
std::vector<const UiNode *> gActed;
// The handler that RecordActions replaced; null when the first set had none, in which case the
// wrapper answers 0.
FeatureNotifyProc gFirstNotify = nullptr;
// Takes the place of the first set's notify handler. It notes the node and then passes every
// notification on unchanged with its answer, so recording does not alter what the engine sees.
INT RecordActions(DriverContext *context, DWORD code, void *record, void *work) {
  if (code == FEATURE_NOTIFY_NODE_ACTIONS && record) gActed.push_back(((const NotifyNodeActions *)record)->node);
  return gFirstNotify ? gFirstNotify(context, code, record, work) : 0;
}

// Answers TRUE to WM_INITDIALOG alone and leaves other messages to the default dialog handling.
// The edit page therefore does nothing by itself, and a test decides which messages
// WatermarkOnMessage gets.
INT_PTR CALLBACK Plain(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

// Builds the edit page as a real window and the three dialogs as modal pages for the engine. Tests
// first store entries in the user's settings file, then call Init to fill the combo, and then act
// through Click, Choose or ClickWith. Results are read from three places that can differ: the
// combo (Entries, Selection), the items in the settings (Get, ItemText) and the file (Stored,
// UserFile).
class WatermarkPageTest : public PageEngineTest {
 protected:
  void SetUp() override {
    PageEngineTest::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so it must be asked for
    // here before the fixture's data is used.
    if (HasFatalFailure()) return;
    // The fixture's first page stays first: its control with a model node keeps the context
    // bound, so that opening a dialog does not bind again and drop the change flags.
    const PageRecord first = pages[0];
    // Copies rather than references, because the clear() calls below destroy the originals.
    const std::vector<ControlRecord> firstControls = controls[0];
    pages.clear();
    controls.clear();
    pages.push_back(first);
    controls.push_back(firstControls);
    AddPage(kPageEdit, PAGE_DOCUMENT,
            {BoundTo(kCtlSelect, 22, kItemSelect), BoundTo(kCtlList, 43, kItemId), Ctl(kCtlEdit, 21),
             Ctl(kCtlNewText, 21), Ctl(kCtlNewImage, 21), Ctl(kCtlNewOverlay, 21), Ctl(kCtlDelete, 21),
             Ctl(kCtlDefault, 21)});
    AddPage(kPageText, PAGE_MODAL,
            {BoundTo(kCtlTextName, 61, kItemTextName), BoundTo(kCtlText, 61, kItemText), Ctl(kCtlTextFont, 43),
             Ctl(kCtlTextDefault, 21)});
    AddPage(kPageImage, PAGE_MODAL,
            {BoundTo(kCtlImageName, 61, kItemImageName), BoundTo(kCtlImageFile, 61, kItemFile),
             Ctl(kCtlImageDefault, 21)});
    AddPage(kPageOverlay, PAGE_MODAL,
            {BoundTo(kCtlOverlayName, 61, kItemImageName), BoundTo(kCtlOverlayFile, 61, kItemFile),
             Ctl(kCtlOverlayDefault, 21)});
    // The pointers are taken only after the last AddPage: adding another page may move the
    // vectors' storage and would leave the table pointing at the old place.
    for (size_t i = 0; i < pages.size(); i++) {
      pages[i].controls = controls[i].data();
      pages[i].controlCount = (SHORT)controls[i].size();
    }
    table = {pages.size(), pages.data()};

    // The font line matters to a test: a new text watermark must start with the face its dialog is
    // drawn in, which is compared with kDialogFace. The two names have to stay equal.
    const std::string modal = "dialog 10 10 200 100 0x90C80040\ncaption 1\nfont 9 DejaVu Sans Mono\n";
    const std::string edit = " Edit 4 4 150 12 0x50810080\n";
    std::vector<zeptres::Resource> dialogs = {
        {5, kPageEdit, 0x409,
         Dialog("dialog 0 0 250 200 0x90C80000\n"
                "control 2088 Button 4 4 50 10 0x50010003\ncontrol 2089 ComboBox 60 4 100 100 0x50210203\n"
                "control 2090 Button 4 20 30 14 0x50010000\ncontrol 2091 Button 40 20 30 14 0x50010000\n"
                "control 2092 Button 76 20 30 14 0x50010000\ncontrol 2407 Button 112 20 30 14 0x50010000\n"
                "control 2406 Button 148 20 30 14 0x50010000\ncontrol 2093 Button 184 20 30 14 0x50010000\n")},
        {5, kPageText, 0x409,
         Dialog(modal + kEndButtons + "control 2310" + edit + "control 2312 Edit 4 20 150 12 0x50810080\n" +
                "control 2314 ComboBox 4 36 150 100 0x50210203\ncontrol 2330 Button 4 80 40 14 0x50010000\n")},
        {5, kPageImage, 0x409,
         Dialog(modal + kEndButtons + "control 2339" + edit + "control 2341 Edit 4 20 150 12 0x50810080\n" +
                "control 2347 Button 4 80 40 14 0x50010000\n")},
        {5, kPageOverlay, 0x409,
         Dialog(modal + kEndButtons + "control 2584" + edit + "control 2586 Edit 4 20 150 12 0x50810080\n" +
                "control 2581 Button 4 80 40 14 0x50010000\n")},
    };
    // Strings 5005 to 5007 are the titles the tests expect when an existing entry is edited. Each
    // dialog's template carries caption 1, so a title from this group shows that it was replaced.
    zeptres::StringSet strings = {{0x409,
                                   {{1, u"Dialog"},
                                    {2, u"OK"},
                                    {3, u"Cancel"},
                                    {kTitle, u"Page"},
                                    {5005, u"Edit the text watermark"},
                                    {5006, u"Edit the image watermark"},
                                    {5007, u"Edit the overlay"},
                                    {kMessageFixed, u"Fixed"},
                                    {kMessageDelete, u"Delete watermark or overlay?"},
                                    {kMessageDeleteOverlay, u"Delete watermark?"}}}};
    // The order counts: the loaded DLLs are let go, the language DLL's file is written with the
    // new strings and dialogs, and only then is it loaded again.
    ResFreeDlls(context);
    zepttest::WriteHostFile(machine->HostPath(PathGetLangResDll(context)), zepttest::BundleBytes(strings, dialogs));
    HMODULE language = ResLoadLanguageDll(context);
    ASSERT_NE(language, nullptr);

    FeatureHandlersFree(context);
    LONG count = 0;
    // The context's handlers are freed above and made again from a changed copy of the library's
    // rows. The copy is a member of the fixture, so the rows live as long as the test does.
    const FeatureHandlerSet *sets = UiGetFeatureSets(&count);
    // The interface library's sets, the first one seeing which nodes' actions run.
    featureRows.assign(sets, sets + count);
    // Saved before it is replaced. The other way round, gFirstNotify would point to RecordActions,
    // which would then call itself without end.
    gFirstNotify = featureRows[0].onNotify;
    featureRows[0].onNotify = RecordActions;
    ASSERT_EQ((DWORD)ERROR_SUCCESS, FeatureHandlersCreateFrom(context, featureRows.data(), (LONG)featureRows.size()));
    gActed.clear();

    // The edit page as a plain window: the tests offer its messages to the handler as the engine does.
    editPage = Track(CreateDialogParamW(language, MAKEINTRESOURCEW(kPageEdit), nullptr, Plain, 0));
    ASSERT_NE(editPage, nullptr);
    gEditPage = editPage;
    PageRecord *page = Page(kPageEdit);
    page->window = editPage;
    // The engine did not open this page, so its control records get their window handles here. The
    // helpers use List()->window directly and would send to a null window without this.
    for (SHORT i = 0; i < page->controlCount; i++)
      page->controls[i].window = GetDlgItem(editPage, page->controls[i].controlId);
    context->currentPageId = kPageEdit;
    gSteps.clear();
    gNextStep = 0;
    // Installed last, when the script has been emptied, so no step left by an earlier test can run
    // while this one is being set up.
    ZeptUiSetIdleHandler(Idle, nullptr);
  }
  void TearDown() override {
    // Taken out before the base class tears down, so that no idle call runs a step or reports an
    // open dialog during the teardown.
    ZeptUiSetIdleHandler(nullptr, nullptr);
    PageEngineTest::TearDown();
  }

  ULONGLONG Get(WORD item) { return ItemGetValueById(context, item, nullptr); }
  void Set(WORD item, ULONGLONG value) { ItemSetValueById(context, item, value); }
  // Reads the text from the item, not from an edit field. A step can therefore see what a dialog
  // was given before anything was typed.
  std::u16string ItemText(WORD item) {
    WCHAR text[WORK_TEXT_CHARS] = {};
    ItemGetText(context, ItemFindById(context, item), text);
    return text;
  }
  // Stores the watermarks {kind, name} as entries 0, 1, ...
  void Store(const std::vector<std::pair<ULONGLONG, std::u16string>> &entries) {
    // Each entry is written through the live items: kind and name are set, then StampSaveByIndex
    // stores them under index n. Kind 1 puts the name in the text item, every other kind, even an
    // unknown one such as 9, in the image item. Afterwards the items still hold the last entry's
    // values, so a test that needs a certain current watermark sets it after this call.
    for (size_t n = 0; n < entries.size(); n++) {
      Set(kItemKind, entries[n].first);
      SetText(entries[n].first == 1 ? kItemTextName : kItemImageName, entries[n].second.c_str());
      ASSERT_TRUE(StampSaveByIndex(context, (LONG)n));
    }
  }
  // `count` text watermarks "W0", "W1", ...
  void StoreTexts(LONG count) {
    std::vector<std::pair<ULONGLONG, std::u16string>> entries;
    // StoreTexts(6) gives W0 to W5. Since the first five entries are fixed, W5 is then the only
    // one that can be deleted.
    for (LONG n = 0; n < count; n++) {
      const std::string name = "W" + std::to_string(n);
      entries.push_back({1, std::u16string(name.begin(), name.end())});
    }
    Store(entries);
  }
  ControlRecord *List() { return Control(kPageEdit, kCtlList); }
  // Hands the handler the message that fills the combo. Most tests store their entries first,
  // because the names come from the user's file at this moment.
  INT Init() { return WatermarkOnMessage(context, Page(kPageEdit), List(), WM_INITDIALOG, 0, 0, nullptr); }
  INT Click(WORD id) {
    // The handler is called directly and its answer returned, so a test can tell a click that was
    // taken (1) from one that was not (0).
    ControlRecord *control = Control(kPageEdit, id);
    return WatermarkOnMessage(context, Page(kPageEdit), control, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                              (LPARAM)(control ? control->window : nullptr), nullptr);
  }
  // Selects entry `index` as the user would: the selection, then the combo's notification.
  INT Choose(LONG index) {
    // CB_SETCURSEL does not make the combo send CBN_SELCHANGE, so the notification is delivered by
    // hand below. Tests that want only the selection to move, without its watermark being loaded,
    // send CB_SETCURSEL alone.
    SendMessageW(List()->window, CB_SETCURSEL, (WPARAM)index, 0);
    return WatermarkOnMessage(context, Page(kPageEdit), List(), WM_COMMAND, MAKEWPARAM(kCtlList, CBN_SELCHANGE),
                              (LPARAM)List()->window, nullptr);
  }
  // Clicks `id` while `steps` act on the dialog it opens.
  // No steps: no dialog may open (one that does fails the test and is cancelled).
  INT ClickWith(WORD id, std::vector<std::function<void()>> steps) {
    // The dialogs are modal, so Click returns only after the dialog has closed; the whole script
    // has to be in place before it is called. The script should end with a step that closes the
    // dialog, otherwise Idle reports it and cancels it.
    const bool none = steps.empty();
    if (none) steps = {[] { ADD_FAILURE() << "a dialog opened"; }, Press(IDCANCEL)};
    gSteps = std::move(steps);
    gNextStep = 0;
    const INT result = Click(id);
    // With steps given, each must have run: fewer means that the dialog did not open or closed too
    // early. Without steps, the two stand-by steps must still be untouched, so the index has to be
    // 0.
    EXPECT_EQ(gNextStep, none ? 0 : gSteps.size()) << "steps left when the button returned";
    gSteps.clear();
    return result;
  }
  std::vector<std::u16string> Entries() {
    std::vector<std::u16string> out;
    const LONG count = (LONG)SendMessageW(List()->window, CB_GETCOUNT, 0, 0);
    for (LONG i = 0; i < count; i++) {
      WCHAR text[256] = {};
      SendMessageW(List()->window, CB_GETLBTEXT, (WPARAM)i, (LPARAM)text);
      out.push_back(text);
      // The item data must equal the position in the list, also after a change. When entry 5 of 8
      // is deleted, the old entry 6 has to carry 5 from then on.
      EXPECT_EQ(SendMessageW(List()->window, CB_GETITEMDATA, (WPARAM)i, 0), (LRESULT)i) << "item data of " << i;
    }
    return out;
  }
  // Gives -1 (CB_ERR) when nothing is selected.
  LONG Selection() { return (LONG)SendMessageW(List()->window, CB_GETCURSEL, 0, 0); }
  std::string UserFile() { return zepttest::ReadHostFile(machine->HostPath(PathGetUserSettingsFile(context))); }
  std::u16string Stored(LONG n, const char16_t *key) {
    WCHAR section[LIST_SECTION_CHARS] = {}, text[256] = {};
    StampFormatSection(section, n, context);
    IniGetString(section, key, u"<none>", text, 256, PathGetUserSettingsFile(context));
    return text;
  }
  // Steps inside a dialog: type into a field, press a button.
  static std::function<void()> Type(WORD id, std::u16string text) {
    // The captures are copies because the step runs after Type has returned. A failed assertion
    // inside ends this step only; the following steps still run, so the dialog is still closed.
    return [id, text] {
      HWND dialog = GetActiveWindow();
      ASSERT_NE(GetDlgItem(dialog, id), nullptr) << "field " << id;
      SetDlgItemTextW(dialog, id, text.c_str());
    };
  }
  static std::function<void()> Press(WORD id) {
    // Posting lets the idle handler return before the dialog reacts. The dialog window is looked
    // up when the step runs, not when the script is written.
    return [id] { PostMessageW(GetActiveWindow(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); };
  }
  static std::u16string ActiveTitle() {
    WCHAR text[256] = {};
    GetWindowTextW(GetActiveWindow(), text, 256);
    return text;
  }
  // The answer of the disabled query for `id` on the edit page: {returned, handled, greyed}.
  std::tuple<INT, ULONGLONG, WORD> Query(WORD id) {
    ControlRecord *control = Control(kPageEdit, id);
    // The state is cleared first, so the grey bits returned come from this one query. In the
    // answer, handled 0 leaves the decision to the model's rules and handled 1 means that the set
    // has decided by itself.
    control->state = 0;
    NotifyCtlHiddenState record = {control, Page(kPageEdit), 0};
    const INT answer = WatermarkOnNotify(context, FEATURE_NOTIFY_CTL_HIDDEN_STATE, &record, nullptr);
    return {answer, record.handled, (WORD)((control->state & CTL_STATE_GREY_MASK) >> CTL_STATE_GREY_SHIFT)};
  }

  HWND editPage = nullptr;
  std::vector<FeatureHandlerSet> featureRows;
};

TEST_F(WatermarkPageTest, ListShowsTheNamesByKindAndChangesNothing) {
  // Kind 9 is none of the three known kinds; such an entry must keep its place in the list with
  // the text "read error" instead of shifting those after it.
  Store({{1, u"Confidential"}, {2, u"Logo"}, {3, u"Letterhead"}, {9, u"Broken"}});
  Set(kItemKind, 1);
  SetText(kItemTextName, u"Current");
  Set(kItemId, 2);
  // The sheet and one item are marked as changed before the list is filled. Filling reads every
  // stored watermark, and these marks, as well as the settings copied below, must come out as they
  // went in.
  context->workArea->dirty = 1;
  ItemFindById(context, kItemSelect)->state |= ITEM_STATE_CHANGED;
  // Taken after all the Set calls, so the comparison covers Init alone.
  const std::vector<BYTE> before(context->devmode, context->devmode + DEVMODE_BUFFER_SIZE);

  EXPECT_EQ(Init(), 1);
  EXPECT_EQ(Entries(), (std::vector<std::u16string>{u"Confidential", u"Logo", u"Letterhead", u"read error"}));
  EXPECT_EQ(Selection(), 2) << "the current watermark is selected";
  EXPECT_EQ(std::memcmp(before.data(), context->devmode, DEVMODE_BUFFER_SIZE), 0) << "the settings are unchanged";
  EXPECT_EQ(context->workArea->dirty, 1u) << "the sheet stays changed";
  EXPECT_EQ(ItemFindById(context, kItemSelect)->state & ITEM_STATE_CHANGE_MASK, ITEM_STATE_CHANGED);

  // A list that is already filled is left alone.
  SendMessageW(List()->window, CB_SETCURSEL, 0, 0);
  // The selection was moved to 0 while item 118 still holds 2. A second filling would select entry
  // 2 again, so a selection that stays at 0 shows that the list was not touched.
  EXPECT_EQ(Init(), 1);
  EXPECT_EQ(Entries().size(), 4u);
  EXPECT_EQ(Selection(), 0);
}

TEST_F(WatermarkPageTest, AHostileCountListsAtMost32) {
  StoreTexts(2);
  const std::string lang = zepttest::Narrow(IniGetLanguageSectionName(context));
  // The file now claims 300 entries although only two were stored; the list must stop at
  // WATERMARK_LIST_MAX.
  ASSERT_TRUE(IniSetString(IniGetLanguageSectionName(context), STAMP_KEY_COUNT, u"300", PathGetUserSettingsFile(context)));
  EXPECT_EQ(Init(), 1);
  EXPECT_EQ(Entries().size(), (size_t)WATERMARK_LIST_MAX);
  // A full list takes no new watermark, whatever the buttons show.
  EXPECT_EQ(ClickWith(kCtlNewText, {}), 1);
  EXPECT_EQ(Entries().size(), (size_t)WATERMARK_LIST_MAX);
}

TEST_F(WatermarkPageTest, NewTextWatermarkIsSavedAfterTheFixedEntries) {
  // Five entries fill the fixed places, so the new one must get index 5, the first that may be
  // deleted.
  StoreTexts(5);
  Set(kItemId, 1);
  ASSERT_EQ(Init(), 1);
  // Set to 1 beforehand, so that the 0 read inside the dialog can only come from opening it for a
  // new watermark.
  Set(kItemValidDefault, 1);
  // The strings start as "<unset>" because the expected value is empty: if the step never ran, the
  // comparison must fail.
  std::u16string nameSeen = u"<unset>", textSeen = u"<unset>", faceSeen;
  EXPECT_EQ(ClickWith(kCtlNewText,
                      {[&] {
                         // The dialog starts with empty fields and the dialog's own face.
                         nameSeen = ItemText(kItemTextName);
                         textSeen = ItemText(kItemText);
                         faceSeen = ItemText(kItemFontName);
                         EXPECT_EQ(Get(kItemKind), 1u);
                         EXPECT_EQ(Get(kItemValidDefault), 0u);
                         EXPECT_EQ(ChangeFlagsGet(context) & 0x22000000u, 0u) << "the requests were taken";
                       },
                       Type(kCtlTextName, u"Draft"), Type(kCtlText, u"DRAFT"), Press(IDOK)}),
            1);
  EXPECT_EQ(nameSeen, u"");
  EXPECT_EQ(textSeen, u"");
  EXPECT_EQ(faceSeen, kDialogFace);
  EXPECT_EQ(Entries(), (std::vector<std::u16string>{u"W0", u"W1", u"W2", u"W3", u"W4", u"Draft"}));
  EXPECT_EQ(Selection(), 5);
  EXPECT_EQ(StampGetCount(context), 6);
  EXPECT_EQ(Get(kItemId), 5u);
  EXPECT_EQ(Stored(5, u"wdmWmCharName"), u"Draft");
  EXPECT_EQ(Stored(5, u"wdmWmChar"), u"DRAFT");
  EXPECT_EQ(Stored(5, u"zdmWmKind"), u"1");
}

// A new watermark starts from the defaults of its dialog's default button; an edit does not.
TEST_F(WatermarkPageTest, NewWatermarkRunsTheDefaultButtonsActions) {
  // The text dialog's default button has no model node in this fixture, so it borrows the one of
  // the first page's control. The recorded list can then show which button's actions ran.
  const UiNode *node = ModelGetNodeBySymbol(context, pages[0].controls[0].symbol);
  ASSERT_NE(node, nullptr);
  Control(kPageText, kCtlTextDefault)->node = const_cast<UiNode *>(node);
  StoreTexts(6);
  ASSERT_EQ(Init(), 1);
  EXPECT_EQ(ClickWith(kCtlNewText, {Press(IDCANCEL)}), 1);
  // Exactly one entry: the actions ran once on opening, and cancelling did not run them again.
  EXPECT_EQ(gActed, std::vector<const UiNode *>{node});
  gActed.clear();
  Choose(5);
  EXPECT_EQ(ClickWith(kCtlEdit, {Press(IDCANCEL)}), 1);
  EXPECT_TRUE(gActed.empty());
}

// The page's default button reloads the watermark in use after the model's defaults.
TEST_F(WatermarkPageTest, DefaultButtonReloadsTheWatermarkInUse) {
  StoreTexts(6);
  // Entry 4 is in use and its name is changed in the items only. The file still holds W4, so
  // getting that name back proves a reload from the file.
  Set(kItemId, 4);
  SetText(kItemTextName, u"Changed");
  EXPECT_EQ(Click(kCtlDefault), 1);
  EXPECT_EQ(ItemText(kItemTextName), u"W4");
  EXPECT_EQ(Get(kItemId), 4u);
}

TEST_F(WatermarkPageTest, CancelledDialogsChangeNothing) {
  StoreTexts(5);
  ASSERT_EQ(Init(), 1);
  // The whole file is kept as text, so a single key written by a cancelled dialog would show up.
  const std::string file = UserFile();
  for (WORD button : {kCtlNewText, kCtlNewImage, kCtlNewOverlay}) {
    EXPECT_EQ(ClickWith(button, {Type(button == kCtlNewText ? kCtlTextName : button == kCtlNewImage ? kCtlImageName
                                                                                                   : kCtlOverlayName,
                                      u"Never"),
                                 Press(IDCANCEL)}),
              1)
        << button;
    EXPECT_EQ(Entries().size(), 5u) << button;
    // Checked after every dialog, because a flag left set by one would make the next dialog start
    // with a request nobody made.
    EXPECT_EQ(ChangeFlagsGet(context) & 0x22000000u, 0u) << "no request is left for the next dialog";
  }
  EXPECT_EQ(UserFile(), file);
}

TEST_F(WatermarkPageTest, EditShowsItsTitleKeepsTheValuesAndReplacesTheEntry) {
  // The edited entry stands between others on purpose. Were it deleted and saved again at the end,
  // "Last" would move to index 5; replaced in place, it stays at 6 and the count stays 7.
  Store({{1, u"W0"}, {1, u"W1"}, {1, u"W2"}, {1, u"W3"}, {1, u"W4"}, {1, u"Mine"}, {1, u"Last"}});
  ASSERT_EQ(Init(), 1);
  ASSERT_EQ(Choose(5), 1);
  EXPECT_EQ(ItemText(kItemTextName), u"Mine") << "the selection loads its watermark";
  std::u16string title, nameSeen;
  EXPECT_EQ(ClickWith(kCtlEdit,
                      {[&] {
                         title = ActiveTitle();
                         nameSeen = ItemText(kItemTextName);
                         // The counterpart of the new-watermark test, which sees 0 here: an edit
                         // keeps the stored values and so opens with 1.
                         EXPECT_EQ(Get(kItemValidDefault), 1u);
                       },
                       Type(kCtlTextName, u"Mine, edited"), Press(IDOK)}),
            1);
  EXPECT_EQ(title, u"Edit the text watermark");
  EXPECT_EQ(nameSeen, u"Mine");
  EXPECT_EQ(Entries(), (std::vector<std::u16string>{u"W0", u"W1", u"W2", u"W3", u"W4", u"Mine, edited", u"Last"}));
  EXPECT_EQ(Selection(), 5);
  EXPECT_EQ(StampGetCount(context), 7);
  EXPECT_EQ(Stored(5, u"wdmWmCharName"), u"Mine, edited");
  EXPECT_EQ(Stored(6, u"wdmWmCharName"), u"Last");
}

TEST_F(WatermarkPageTest, EditWithoutSelectionOrWithAnUnknownKindOpensNothing) {
  StoreTexts(6);
  ASSERT_EQ(Init(), 1);
  const std::string file = UserFile();
  SendMessageW(List()->window, CB_SETCURSEL, (WPARAM)-1, 0);
  EXPECT_EQ(ClickWith(kCtlEdit, {}), 1);
  Choose(5);
  // Set after Choose, because choosing loads the stored entry and would put its kind 1 back.
  Set(kItemKind, 7);
  // Starts at 1, so the 0 expected below shows that the button cleared it even though no dialog
  // opened. An old acceptance could otherwise pass for this dialog's answer.
  context->workArea->sheet.accepted = 1;
  EXPECT_EQ(ClickWith(kCtlEdit, {}), 1);
  EXPECT_EQ(context->workArea->sheet.accepted, 0u);
  EXPECT_EQ(Entries().size(), 6u);
  EXPECT_EQ(UserFile(), file);
}

TEST_F(WatermarkPageTest, NewImageAndOverlayWatermarks) {
  const std::u16string dib = u"C:\\logo.bmp", form = u"C:\\form.zpo";
  // A bitmap of headers only: 14 bytes of file header and 40 of info header make the 54 bytes.
  // "BM" opens the first, and byte 14 holds the size of the second, 40.
  std::string dibBytes(54, '\0');
  dibBytes[0] = 'B', dibBytes[1] = 'M', dibBytes[14] = 40;
  zepttest::WriteHostFile(machine->HostPath(dib), dibBytes);
  zepttest::WriteHostFile(machine->HostPath(form), std::string("form"));
  StoreTexts(5);
  ASSERT_EQ(Init(), 1);
  EXPECT_EQ(ClickWith(kCtlNewImage, {Type(kCtlImageName, u"Logo"), Type(kCtlImageFile, dib), Press(IDOK)}), 1);
  EXPECT_EQ(Get(kItemKind), 2u);
  EXPECT_EQ(ClickWith(kCtlNewOverlay, {Type(kCtlOverlayName, u"Form"), Type(kCtlOverlayFile, form), Press(IDOK)}), 1);
  EXPECT_EQ(Get(kItemKind), 3u);
  EXPECT_EQ(Entries(), (std::vector<std::u16string>{u"W0", u"W1", u"W2", u"W3", u"W4", u"Logo", u"Form"}));
  // The overlay was created after the image, so it is entry 6 and the one now selected.
  EXPECT_EQ(Selection(), 6);
  EXPECT_EQ(StampGetCount(context), 7);
  EXPECT_EQ(Stored(5, u"wdmWmImageName"), u"Logo");
  EXPECT_EQ(Stored(5, u"zdmWmKind"), u"2");
  EXPECT_EQ(Stored(6, u"wdmWmImageName"), u"Form");
  EXPECT_EQ(Stored(6, u"zdmWmKind"), u"3");
  // Editing the image entry shows the image dialog's title.
  Choose(5);
  std::u16string title;
  EXPECT_EQ(ClickWith(kCtlEdit, {[&] { title = ActiveTitle(); }, Press(IDCANCEL)}), 1);
  EXPECT_EQ(title, u"Edit the image watermark");
}

TEST_F(WatermarkPageTest, DeleteKeepsTheFixedEntriesAndAsksForTheOthers) {
  // The index in use has to follow the deletion. Deleting 5 while 7 is in use gives 6, since W7
  // has moved down by one; deleting 6 while 5 is in use leaves 5; deleting the one in use falls
  // back to entry 0.
  const struct {
    const char *what;
    LONG selected;
    LONG current;       // the watermark in use (item 118) before the deletion
    bool overlayGreyed;
    int answer;         // the confirmation's answer; 0: none asked
    WORD message;
    LONG currentAfter;  // -1: nothing deleted
  } rows[] = {
      {"fixed entry 0", 0, 0, false, 0, kMessageFixed, -1},
      {"fixed entry 4", 4, 4, false, 0, kMessageFixed, -1},
      {"no selection", -1, 0, false, 0, kMessageFixed, -1},
      {"cancelled", 6, 6, false, IDCANCEL, kMessageDelete, -1},
      {"the current one", 6, 6, false, IDOK, kMessageDelete, 0},
      {"below the current one", 5, 7, false, IDOK, kMessageDelete, 6},
      {"above the current one", 6, 5, false, IDOK, kMessageDelete, 5},
      {"overlays hidden", 7, 2, true, IDOK, kMessageDeleteOverlay, 2},
  };
  for (const auto &row : rows) {
    // Init leaves a filled list alone, so the combo has to be emptied before the eight entries are
    // stored again, which also restores what the previous row deleted.
    SendMessageW(List()->window, CB_RESETCONTENT, 0, 0);
    StoreTexts(8);
    ASSERT_EQ(Init(), 1);
    SendMessageW(List()->window, CB_SETCURSEL, (WPARAM)row.selected, 0);
    // Set after Init and separately from the selection, because the rows need an entry in use that
    // differs from the selected one.
    Set(kItemId, (ULONGLONG)row.current);
    Set(kItemSelect, 1);
    // The new-overlay button's grey state decides the wording: when it is greyed, the question
    // must not mention overlays.
    Control(kPageEdit, kCtlNewOverlay)->state = row.overlayGreyed ? (1 << CTL_STATE_GREY_SHIFT) : 0;
    // An answer is queued only where a question is expected; one left over from a row with the
    // fixed-entry message would be taken by the next row's box.
    if (row.answer) ZeptUiQueueAnswers(&row.answer, 1);
    const std::string file = UserFile();
    const DWORD from = ZeptUiLogCount();
    EXPECT_EQ(Click(kCtlDelete), 1) << row.what;
    const auto boxes = BoxesSince(from);
    ASSERT_EQ(boxes.size(), 1u) << row.what;
    const std::u16string texts[] = {u"Fixed", u"Delete watermark or overlay?", u"Delete watermark?"};
    const std::u16string &expected = row.message == kMessageFixed    ? texts[0]
                                     : row.message == kMessageDelete ? texts[1]
                                                                     : texts[2];
    EXPECT_EQ(boxes[0].text, expected) << row.what;
    EXPECT_EQ(boxes[0].answer, row.answer ? row.answer : IDOK) << row.what;
    EXPECT_EQ(boxes[0].caption, Section()) << row.what;
    // Nothing was deleted: file, list and the on/off item must all be as before. With the fixed
    // entries the box only informs, and its answer IDOK must not count as consent.
    if (row.currentAfter < 0) {
      EXPECT_EQ(UserFile(), file) << row.what;
      EXPECT_EQ(Entries().size(), 8u) << row.what;
      EXPECT_EQ(Get(kItemSelect), 1u) << row.what;
      continue;
    }
    EXPECT_EQ(StampGetCount(context), 7) << row.what;
    auto entries = Entries();
    ASSERT_EQ(entries.size(), 7u) << row.what;
    const std::string gone = "W" + std::to_string(row.selected);
    for (const auto &entry : entries) EXPECT_NE(entry, std::u16string(gone.begin(), gone.end())) << row.what;
    EXPECT_EQ(Selection(), row.currentAfter) << row.what;
    // The combo's selection and item 118 must agree after the deletion, or the page would show one
    // watermark and use another.
    EXPECT_EQ(Get(kItemId), (ULONGLONG)row.currentAfter) << row.what;
    EXPECT_EQ(ItemText(kItemTextName), entries[row.currentAfter]) << row.what << ": the watermark in use is loaded";
    EXPECT_EQ(Get(kItemSelect), 0u) << row.what << ": watermarks are off";
  }
}

TEST_F(WatermarkPageTest, ListButtonsDisabledByCountAndSelection) {
  // One entry short of the limit of 32, so that a single further string crosses it.
  StoreTexts(31);
  ASSERT_EQ(Init(), 1);
  // 31 entries: the new buttons follow the model's rules.
  for (WORD id : {kCtlNewText, kCtlNewImage, kCtlNewOverlay})
    EXPECT_EQ(Query(id), std::make_tuple(1, 0ull, (WORD)0)) << id;
  // Added to the combo only; the file still has 31 entries. That the new buttons turn grey shows
  // that the limit is judged by the list on the page.
  SendMessageW(List()->window, CB_ADDSTRING, 0, (LPARAM)u"one more");
  for (WORD id : {kCtlNewText, kCtlNewImage, kCtlNewOverlay})
    EXPECT_EQ(Query(id), std::make_tuple(1, 1ull, (WORD)1)) << id;
  const struct {
    LONG selection;
    bool disabled;
  } rows[] = {{-1, true}, {0, true}, {4, true}, {5, false}, {30, false}};
  for (const auto &row : rows) {
    SendMessageW(List()->window, CB_SETCURSEL, (WPARAM)row.selection, 0);
    EXPECT_EQ(Query(kCtlDelete), std::make_tuple(1, row.disabled ? 1ull : 0ull, (WORD)(row.disabled ? 1 : 0)))
        << row.selection;
  }
  // Other controls are not the set's.
  EXPECT_EQ(std::get<0>(Query(kCtlEdit)), 0);
  EXPECT_EQ(std::get<0>(Query(kCtlDefault)), 0);
}

TEST_F(WatermarkPageTest, CheckBoxLoadsTheSelectedWatermarkOnlyWhenItTurnsOn) {
  StoreTexts(6);
  ASSERT_EQ(Init(), 1);
  // No notification goes with the selection, so entry 3 is selected but not loaded, and "Current"
  // stays in the items until the box is checked.
  SendMessageW(List()->window, CB_SETCURSEL, 3, 0);
  Set(kItemSelect, 0);
  SetText(kItemTextName, u"Current");
  HWND box = Control(kPageEdit, kCtlSelect)->window;
  // Unchecked while the value is 0 already: not the set's.
  SendMessageW(box, BM_SETCHECK, BST_UNCHECKED, 0);
  // Box and item 60 agree, so there is no change to act on; the handler answers 0 and the name in
  // the items stays.
  EXPECT_EQ(Click(kCtlSelect), 0);
  EXPECT_EQ(ItemText(kItemTextName), u"Current");
  SendMessageW(box, BM_SETCHECK, BST_CHECKED, 0);
  EXPECT_EQ(Click(kCtlSelect), 1);
  EXPECT_EQ(ItemText(kItemTextName), u"W3");
  EXPECT_EQ(Get(kItemId), 3u);
}

TEST_F(WatermarkPageTest, DispatchByPage) {
  StoreTexts(1);
  // No page, or a page of no watermark dialog: nothing.
  EXPECT_EQ(WatermarkOnMessage(context, nullptr, List(), WM_INITDIALOG, 0, 0, nullptr), 0);
  // An otherwise zeroed record is enough here, since the dispatch is expected to turn the page
  // away by its id.
  PageRecord other = {};
  other.pageId = 1002;
  EXPECT_EQ(WatermarkOnMessage(context, &other, List(), WM_INITDIALOG, 0, 0, nullptr), 0);
  // A command offered to a control it does not name is not the control's.
  EXPECT_EQ(WatermarkOnMessage(context, Page(kPageEdit), List(), WM_COMMAND, MAKEWPARAM(kCtlEdit, BN_CLICKED), 0,
                               nullptr),
            0);
  // This page is offered without a control, and the answer must still be 0 although it belongs to
  // the watermark pages.
  PageRecord margin = {};
  margin.pageId = kPageMargin;
  EXPECT_EQ(WatermarkOnMessage(context, &margin, nullptr, WM_INITDIALOG, 0, 0, nullptr), 0)
      << "the engine goes on with the page's own initialisation";
  // The preview notification is always the set's; other codes are not.
  NotifyPictureOverlay overlay = {};
  EXPECT_EQ(WatermarkOnNotify(context, FEATURE_NOTIFY_PICTURE_OVERLAY, &overlay, nullptr), 1);
  EXPECT_EQ(WatermarkOnNotify(context, 15, nullptr, nullptr), 0);
}

}  // namespace

}  // namespace test_watermark_page
