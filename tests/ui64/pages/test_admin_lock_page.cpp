// The administrator locks of the interface library: the lock commands of the model's actions,
// the limitation dialog (OK asks and confirms, the resolution and all-N-up-kinds boxes, the
// default button, the texts of the captured values and the preset name), the locked watermark
// copies, and a caller without the right to change the locks, for whom the dialog is read-only
// and nothing is written.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <wchar16.h>
#include <windows.h>
#include "core/catalogue/item_lookup.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/items/control_rules.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/locale_codes.h"
#include "core/items/notify_records.h"
#include "core/model/model_nodes.h"
#include "core/system/admin_test.h"
#include "core/system/data_dirs.h"
#include "core/system/ini.h"
#include "rules/rule_eval.h"
#include "storage/presets.h"
#include "storage/settings_file.h"
#include "storage/settings_package.h"
#include "storage/stamps.h"
#include "tests/core/ctx_context_support.h"
#include "tests/support/bundles.h"
#include "tests/support/message_boxes.h"
#include "tools/zeptres/bundle_writer.h"
#include "ui64/pages/admin_lock_page.h"
#include "ui64/pages/feature_sets.h"
#include "ui64/pages/page_bind.h"
#include "ui64/ui/resources.h"
#include "zeptsim/ui.h"
#include "zeptsim/users.h"

namespace test_admin_lock_page {

namespace {

constexpr WORD kPageLimitation = 4031, kPageStatus = 4032;
constexpr WORD kCtlTrayText = 3142, kCtlPrintTypeText = 3144, kCtlMediaText = 3146, kCtlResolutionLock = 3147,
               kCtlNupText = 3150, kCtlNupAllLock = 3151, kCtlColorText = 3154, kCtlStatusButton = 3157,
               kCtlDefaultButton = 3158, kCtlTrayLock = 3141, kCtlDefaultLock = 3156;
constexpr WORD kItemTray = 13, kItemColor = 15, kItemPresetNo = 37, kItemMedia = 54, kItemNupKind = 91,
               kItemWatermarkId = 118, kItemPrnMethod = 209, kItemBiDirect = 710, kItemBidiFunc = 722,
               kItemPresetName = 925, kItemPresetComment = 926, kItemWatermarkText = 929, kItemLockTray = 1202,
               kItemLockMedia = 1203, kItemLockNup = 1204, kItemLockPrnMethod = 1207, kItemLockResolution = 1208,
               kItemLockColor = 1209, kItemLockDefault = 10418, kItemLockNupAll = 10422,
               kItemLockBitResolution = 10425, kItemLockedResolution = 10434, kItemLockBitTray = 10419,
               kItemLockedPrnMethod = 689;
constexpr WORD kMessageConfirm = 12034;

// A sheets context of the test printer with the interface library's feature sets, a data
// directory, a language library with the texts the lock set shows and the limitation dialog's
// template, and an ordinary user "clerk" beside the administrator.
class AdminLockPageTest : public ctxtest::SheetContextTest {
 protected:
  void SetUp() override {
    SheetContextTest::SetUp();
    FeatureHandlersFree(context);
    LONG count = 0;
    const FeatureHandlerSet *sets = UiGetFeatureSets(&count);
    ASSERT_EQ((DWORD)ERROR_SUCCESS, FeatureHandlersCreateFrom(context, sets, count));
    WCHAR dir[MAX_PATH] = {};
    ASSERT_NE(0u, PathGetMachineDir(dir, MAX_PATH, context));
    CreateDirectoryW(dir, nullptr);
    ASSERT_TRUE(ZeptUserAdd("clerk", FALSE));
    AsAdministrator(true);
    PageBindControls(context, nullptr);
  }
  void TearDown() override {
    if (dialog && IsWindow(dialog)) DestroyWindow(dialog);
    if (context) ResFreeDlls(context);
    SheetContextTest::TearDown();
  }

  // The caller: the administrator, or the ordinary user whose rights are really tested.
  void AsAdministrator(bool administrator) {
    ASSERT_TRUE(ZeptProcessSetUser(administrator ? "Administrator" : "clerk", 1));
    context->workArea->adminTestFlag = 1;
    ASSERT_EQ(SecurityIsAdministrator(context) != 0, administrator);
  }

  // The language library with `strings` (and the confirmation) and the limitation dialog.
  void PlaceLanguage(std::vector<std::pair<WORD, std::u16string>> strings) {
    strings.push_back({kMessageConfirm, u"Lock these settings?"});
    zeptres::StringSet set;
    for (const auto &s : strings) set[0x409][s.first] = s.second;
    std::vector<uint8_t> bytes;
    std::string why;
    ASSERT_TRUE(zeptres::CompileDialog(
        "dialog 10 10 300 200 0x90C80000\n"
        "control 3141 Button 4 4 80 10 0x50010003\n"
        "control 3142 Static 90 4 200 10 0x50000000\n"
        "control 3144 Static 90 16 200 10 0x50000000\n"
        "control 3146 Static 90 28 200 10 0x50000000\n"
        "control 3147 Button 4 40 80 10 0x50010003\n"
        "control 3150 Edit 90 52 200 40 0x50010844\n"
        "control 3151 Button 4 52 80 10 0x50010003\n"
        "control 3154 Static 90 100 200 10 0x50000000\n"
        "control 3156 Button 4 112 80 10 0x50010003\n"
        "control 3157 Button 4 130 60 14 0x50010000\n"
        "control 3158 Button 70 130 60 14 0x50010000\n"
        "control 1 Button 180 180 50 14 0x50010001\n"
        "control 2 Button 240 180 50 14 0x50010000\n",
        bytes, why))
        << why;
    ResFreeDlls(context);
    zepttest::WriteHostFile(machine->HostPath(PathGetLangResDll(context)),
                            zepttest::BundleBytes(set, {{5, kPageLimitation, 0x409, bytes}}));
  }

  // The limitation dialog as a page record of its own: check boxes 3141, 3147, 3151 and 3156
  // bound to their lock items, the texts, the status and default buttons.
  PageRecord *OpenLimitation() {
    HMODULE language = ResLoadLanguageDll(context);
    EXPECT_NE(language, nullptr);
    dialog = CreateDialogParamW(language, MAKEINTRESOURCEW(kPageLimitation), nullptr, Plain, 0);
    EXPECT_NE(dialog, nullptr);
    controls = {Bound(kCtlTrayLock, 22, 10419),       Ctl(kCtlTrayText, 1),         Ctl(kCtlPrintTypeText, 1),
                Ctl(kCtlMediaText, 1),                Bound(kCtlResolutionLock, 22, kItemLockBitResolution),
                Ctl(kCtlNupText, 61),                 Bound(kCtlNupAllLock, 22, kItemLockNupAll),
                Ctl(kCtlColorText, 1),                Bound(kCtlDefaultLock, 22, kItemLockDefault),
                Ctl(kCtlStatusButton, 21),            Ctl(kCtlDefaultButton, 21)};
    for (ControlRecord &c : controls) c.window = GetDlgItem(dialog, c.controlId);
    page = {};
    page.pageId = kPageLimitation;
    page.flags = PAGE_MODAL;
    page.name = "limitation";
    page.controls = controls.data();
    page.controlCount = (SHORT)controls.size();
    page.window = dialog;
    return &page;
  }
  static INT_PTR CALLBACK Plain(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }
  static ControlRecord Ctl(WORD id, SHORT kind) {
    ControlRecord c = {};
    c.controlId = id;
    c.aliasId = id;
    c.kind = kind;
    return c;
  }
  ControlRecord Bound(WORD id, SHORT kind, WORD item) {
    ControlRecord c = Ctl(id, kind);
    c.item = ItemFindById(context, item);
    c.symbol = c.item ? (SHORT)c.item->uiSymbol : 0;
    return c;
  }
  ControlRecord *Control(WORD id) {
    for (ControlRecord &c : controls)
      if (c.controlId == id) return &c;
    return nullptr;
  }

  // The page handler as the engine offers a page-level message, or a control's command.
  INT PageMessage(UINT message, WPARAM wParam) {
    return AdminLockOnMessage(context, &page, nullptr, message, wParam, 0, nullptr);
  }
  INT Click(WORD id, WORD offeredTo = 0) {
    return AdminLockOnMessage(context, &page, Control(offeredTo ? offeredTo : id), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                              (LPARAM)GetDlgItem(dialog, id), nullptr);
  }
  std::u16string Text(WORD id) {
    WCHAR text[4096] = {};
    GetDlgItemTextW(dialog, id, text, 4096);
    return text;
  }
  ULONGLONG Value(WORD item) { return ItemGetValueById(context, item, nullptr); }
  // A stored value of the setting with a UI value of its own: that of the last option of its
  // node, or else one its value map gives a value id.
  ULONGLONG StoredOfLastOption(WORD setting) {
    ItemRow *row = ItemFindById(context, setting);
    const UiNode *node = row ? ModelGetNodeBySymbol(context, (SHORT)row->uiSymbol) : nullptr;
    WORD last = 0;
    for (const UiOption *option = node ? ModelGetFirstOption(context, node) : nullptr; option;
         option = ModelGetNextOption(context, node, option)) {
      const WORD value = ModelGetOptionValueId(context, node, option, nullptr);
      if (!value) break;
      last = value;
    }
    if (last) return ItemMapUiToStored(context, row, last);
    ULONGLONG found = 0;
    for (ULONGLONG stored = 1; stored < 1024 && row && !found; stored++)
      if (ItemHasUiValue(context, row, stored) && ItemMapStoredToUi(context, row, stored) > 100) found = stored;
    EXPECT_NE(found, 0u) << "setting " << setting;
    return found;
  }
  WORD UiString(WORD setting, ULONGLONG stored) {
    return (WORD)ItemMapStoredToUi(context, ItemFindById(context, setting), stored);
  }
  std::u16string UserFile() { return PathGetUserSettingsFile(context); }
  std::u16string IniText(const std::u16string &section, const char16_t *key) {
    WCHAR text[1025] = {};
    IniGetString(section.c_str(), key, u"<none>", text, 1025, UserFile().c_str());
    return text;
  }
  std::u16string LockSection(LONG n) {
    WCHAR section[LIST_SECTION_CHARS] = {};
    StampFormatSection(section, n, context);
    return std::u16string(section) + u"Lock";
  }
  std::string FileBytes(const std::u16string &path) { return zepttest::ReadHostFile(machine->HostPath(path)); }

  HWND dialog = nullptr;
  PageRecord page = {};
  std::vector<ControlRecord> controls;
};

TEST_F(AdminLockPageTest, CommandsAnswerTheirCodesOnly) {
  ASSERT_TRUE(StampSaveByIndex(context, 0));
  const struct {
    WORD code;
    ULONGLONG defaultLocked;
    INT answer;
  } rows[] = {
      {312, 0, 1},   {318, 0, 0},   {318, 1, 1},   {322, 0, 0}, {322, 1, 1}, {323, 0, 1},
      {326, 0, 1},   {10000, 0, 0}, {11976, 0, 0}, {311, 1, 0}, {317, 1, 0}, {324, 1, 0},
      {327, 1, 0},   {9999, 1, 0},  {11977, 1, 0}, {0, 1, 0},
  };
  for (const auto &k : rows) {
    SCOPED_TRACE(testing::Message() << "code " << k.code << " locked " << k.defaultLocked);
    ItemSetValueById(context, kItemLockDefault, k.defaultLocked);
    ItemSetValueById(context, kItemWatermarkId, 200);
    EXPECT_EQ(AdminLockOnCommand(context, k.code, nullptr), k.answer);
    if (k.code >= 318 && k.code <= 322) {
      EXPECT_EQ(Value(kItemWatermarkId), k.answer ? (ULONGLONG)(k.code - 318) : 200u) << "the copy's watermark";
    }
  }
}

TEST_F(AdminLockPageTest, ReloadingThePrinterSettingsKeepsTheBidirectionalItems) {
  // The printer's own devmode: five copies, no bidirectional settings.
  constexpr WORD kItemCopies = 12;
  ItemSetValueById(context, kItemCopies, 5);
  ItemSetValueById(context, kItemBiDirect, 0);
  ItemSetValueById(context, kItemBidiFunc, 0);
  DWORD needed = 0;
  GetPrinterW(printer, 2, nullptr, 0, &needed);
  std::vector<BYTE> info(needed ? needed : 1);
  ASSERT_TRUE(GetPrinterW(printer, 2, info.data(), needed, &needed));
  PRINTER_INFO_2W *printerInfo = (PRINTER_INFO_2W *)info.data();
  printerInfo->pDevMode = (DEVMODEW *)context->devmode;
  printerInfo->pSecurityDescriptor = nullptr;
  ASSERT_TRUE(SetPrinterW(printer, 2, (LPBYTE)printerInfo, 0));

  ItemSetValueById(context, kItemCopies, 1);
  ItemSetValueById(context, kItemBiDirect, 1);
  ItemSetValueById(context, kItemBidiFunc, 3);
  const std::u16string name = PrnGetPrinterName(context);
  EXPECT_EQ(AdminLockOnCommand(context, 323, nullptr), 1);
  EXPECT_EQ(Value(kItemCopies), 5u) << "the printer's settings";
  EXPECT_EQ(Value(kItemBiDirect), 1u);
  EXPECT_EQ(Value(kItemBidiFunc), 3u);
  EXPECT_EQ(name, PrnGetPrinterName(context));
}

TEST_F(AdminLockPageTest, LockedWatermarkCopiesFollowTheDefaultLock) {
  // Two user watermarks and a stale copy of a third that the list no longer has.
  ItemSetText(context, ItemFindById(context, kItemWatermarkText), u"SECRET");
  ASSERT_TRUE(StampSaveByIndex(context, 0));
  ItemSetText(context, ItemFindById(context, kItemWatermarkText), u"DRAFT");
  ASSERT_TRUE(StampSaveByIndex(context, 1));
  ASSERT_TRUE(IniSetString(LockSection(5).c_str(), u"wdmWmChar", u"OLD", UserFile().c_str()));
  ItemSetText(context, ItemFindById(context, kItemWatermarkText), u"LIVE");
  ItemSetValueById(context, kItemWatermarkId, 7);
  const std::u16string printerName = PrnGetPrinterName(context);

  // Saved as the administrator: a copy of each, the stale one gone, the live settings as before.
  AsAdministrator(true);
  EXPECT_EQ(AdminLockOnNotify(context, FEATURE_NOTIFY_DEFAULTS_LOCKED, nullptr, nullptr), 1);
  EXPECT_EQ(IniText(LockSection(0), u"wdmWmChar"), u"SECRET");
  EXPECT_EQ(IniText(LockSection(1), u"wdmWmChar"), u"DRAFT");
  EXPECT_EQ(IniText(LockSection(5), u"wdmWmChar"), u"<none>");
  WCHAR live[64] = {};
  ItemGetText(context, ItemFindById(context, kItemWatermarkText), live);
  EXPECT_EQ(std::u16string(live), u"LIVE");
  EXPECT_EQ(Value(kItemWatermarkId), 7u);
  EXPECT_EQ(printerName, PrnGetPrinterName(context));

  // A locked default loads the copy, not the watermark of the list.
  ItemSetText(context, ItemFindById(context, kItemWatermarkText), u"CHANGED");
  ASSERT_TRUE(StampSaveByIndex(context, 1));
  ItemSetValueById(context, kItemLockDefault, 1);
  EXPECT_EQ(AdminLockOnCommand(context, 319, nullptr), 1);
  ItemGetText(context, ItemFindById(context, kItemWatermarkText), live);
  EXPECT_EQ(std::u16string(live), u"DRAFT");
  EXPECT_EQ(Value(kItemWatermarkId), 1u);

  // An ordinary user neither deletes nor writes copies.
  AsAdministrator(false);
  const std::string before = FileBytes(UserFile());
  EXPECT_EQ(AdminLockOnNotify(context, FEATURE_NOTIFY_DEFAULTS_UNLOCKED, nullptr, nullptr), 1);
  EXPECT_EQ(AdminLockOnNotify(context, FEATURE_NOTIFY_DEFAULTS_LOCKED, nullptr, nullptr), 1);
  EXPECT_EQ(FileBytes(UserFile()), before);

  // Unlocked by the administrator: every copy goes.
  AsAdministrator(true);
  EXPECT_EQ(AdminLockOnNotify(context, FEATURE_NOTIFY_DEFAULTS_UNLOCKED, nullptr, nullptr), 1);
  EXPECT_EQ(IniText(LockSection(0), u"wdmWmChar"), u"<none>");
  EXPECT_EQ(IniText(LockSection(1), u"wdmWmChar"), u"<none>");
  WCHAR own[LIST_SECTION_CHARS] = {};
  EXPECT_EQ(IniText(StampFormatSection(own, 1, context), u"wdmWmChar"), u"CHANGED")
      << "the list's own watermark stays";
}

using Box = zepttest::LoggedBox;
using zepttest::BoxesSince;

TEST_F(AdminLockPageTest, OkAsksAndConfirmsTheLocks) {
  PlaceLanguage({});
  OpenLimitation();
  const struct {
    const char *name;
    bool administrator;
    int answer;       // the responder's answer to the question; 0: no question
    INT result;       // 1 keeps the dialog open
    DWORD confirmed;  // the limitation-confirmed flag afterwards
  } rows[] = {
      {"the administrator cancels the question", true, IDCANCEL, 1, 0},
      {"the administrator confirms", true, IDOK, 0, 1},
      {"an ordinary user: no question, nothing confirmed", false, 0, 0, 0},
  };
  for (const auto &k : rows) {
    SCOPED_TRACE(k.name);
    AsAdministrator(k.administrator);
    context->workArea->pages.lockEdited = 0;
    ItemSetValueById(context, kItemLockedResolution, 600);
    ItemSetValueById(context, kItemLockResolution, 5);
    if (k.answer) {
      ASSERT_TRUE(ZeptUiQueueAnswers(&k.answer, 1));
    }
    const DWORD from = ZeptUiLogCount();
    EXPECT_EQ(PageMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED)), k.result);
    const auto boxes = BoxesSince(from);
    ASSERT_EQ(boxes.size(), k.answer ? 1u : 0u);
    if (k.answer) {
      EXPECT_EQ(boxes[0].text, u"Lock these settings?");
      EXPECT_EQ(boxes[0].caption, std::u16string(PrnGetPrinterName(context)));
      EXPECT_EQ(boxes[0].type, (UINT)(MB_ICONWARNING | MB_OKCANCEL));
    }
    EXPECT_EQ(context->workArea->pages.lockEdited, k.confirmed);
    EXPECT_EQ(Value(kItemLockResolution), k.confirmed ? 600u : 5u);
  }
  // Other page-level commands are the engine's.
  AsAdministrator(true);
  EXPECT_EQ(PageMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED)), 0);
  EXPECT_EQ(PageMessage(WM_COMMAND, MAKEWPARAM(kCtlResolutionLock, BN_CLICKED)), 0);
}

TEST_F(AdminLockPageTest, LockBoxesSetTheirBits) {
  PlaceLanguage({});
  OpenLimitation();
  ItemSetValueById(context, kItemLockNup, 0);
  // The resolution lock follows its box both ways.
  for (UINT state : {BST_CHECKED, BST_UNCHECKED}) {
    CheckDlgButton(dialog, kCtlResolutionLock, state);
    EXPECT_EQ(Click(kCtlResolutionLock), 1);
    EXPECT_EQ(Value(kItemLockBitResolution), state == BST_CHECKED ? 1u : 0u);
  }
  // A command offered to another control of the page is not this one's.
  CheckDlgButton(dialog, kCtlResolutionLock, BST_CHECKED);
  EXPECT_EQ(Click(kCtlResolutionLock, kCtlNupAllLock), 0);
  EXPECT_EQ(Value(kItemLockBitResolution), 0u);

  // All N-up kinds: only a box that differs from its item changes the bit and the kinds shown.
  ItemSetValueById(context, kItemLockNupAll, 0);
  CheckDlgButton(dialog, kCtlNupAllLock, BST_UNCHECKED);
  EXPECT_EQ(Click(kCtlNupAllLock), 0);
  EXPECT_EQ(Value(kItemLockNupAll), 0u);
  CheckDlgButton(dialog, kCtlNupAllLock, BST_CHECKED);
  EXPECT_EQ(Click(kCtlNupAllLock), 1);
  EXPECT_EQ(Value(kItemLockNupAll), 1u);
  EXPECT_NE(Text(kCtlNupText).find(u"\r\n"), std::u16string::npos) << "every kind, one a line";
  CheckDlgButton(dialog, kCtlNupAllLock, BST_UNCHECKED);
  EXPECT_EQ(Click(kCtlNupAllLock), 1);
  EXPECT_EQ(Value(kItemLockNupAll), 0u);
  EXPECT_EQ(Text(kCtlNupText).find(u"\r\n"), std::u16string::npos) << "the captured kind alone";

  // An ordinary user's commands go nowhere.
  AsAdministrator(false);
  CheckDlgButton(dialog, kCtlResolutionLock, BST_CHECKED);
  EXPECT_EQ(Click(kCtlResolutionLock), 1);
  EXPECT_EQ(Value(kItemLockBitResolution), 0u);
  CheckDlgButton(dialog, kCtlNupAllLock, BST_CHECKED);
  EXPECT_EQ(Click(kCtlNupAllLock), 1);
  EXPECT_EQ(Value(kItemLockNupAll), 0u);
}

TEST_F(AdminLockPageTest, LockControlsAreGreyedForAnOrdinaryUser) {
  PlaceLanguage({});
  OpenLimitation();
  PageRecord other = page;
  other.pageId = 1003;
  const struct {
    const char *name;
    bool administrator;
    PageRecord *page;
    WORD control;
    bool greyed;
  } rows[] = {
      {"user, tray lock", false, &page, kCtlTrayLock, true},
      {"user, default lock", false, &page, kCtlDefaultLock, true},
      {"user, resolution lock", false, &page, kCtlResolutionLock, true},
      {"user, default button", false, &page, kCtlDefaultButton, true},
      {"user, status button", false, &page, kCtlStatusButton, false},
      {"user, same id on another page", false, &other, kCtlTrayLock, false},
      {"administrator, tray lock", true, &page, kCtlTrayLock, false},
  };
  for (const auto &k : rows) {
    SCOPED_TRACE(k.name);
    AsAdministrator(k.administrator);
    ControlRecord *control = Control(k.control);
    control->state = 0;
    NotifyCtlHiddenState record = {control, k.page, 0};
    FeatureDispatchNotify(context, FEATURE_NOTIFY_CTL_HIDDEN_STATE, &record);
    EXPECT_EQ(record.handled != 0, k.greyed);
    EXPECT_EQ((control->state & CTL_STATE_GREY_MASK) != 0, k.greyed);
  }
}

TEST_F(AdminLockPageTest, InitShowsTheCapturedValues) {
  // Each captured value shows as the string of its UI value as a value of its setting.
  const ULONGLONG tray = StoredOfLastOption(kItemTray), media = StoredOfLastOption(kItemMedia),
                  method = StoredOfLastOption(kItemPrnMethod), color = StoredOfLastOption(kItemColor),
                  nup = StoredOfLastOption(kItemNupKind);
  ItemSetValueById(context, kItemLockTray, tray);
  ItemSetValueById(context, kItemLockMedia, media);
  ItemSetValueById(context, kItemLockPrnMethod, method);
  ItemSetValueById(context, kItemLockColor, color);
  ItemSetValueById(context, kItemLockNup, nup);
  ItemSetValueById(context, kItemLockNupAll, 0);
  const struct {
    WORD control;
    WORD string;
    std::u16string text;
  } shown[] = {
      {kCtlTrayText, UiString(kItemTray, tray), u"Tray shown"},
      {kCtlMediaText, UiString(kItemMedia, media), u"Media shown"},
      {kCtlPrintTypeText, UiString(kItemPrnMethod, method), u"Method shown"},
      {kCtlColorText, UiString(kItemColor, color), u"Colour shown"},
      {kCtlNupText, UiString(kItemNupKind, nup), u"Kind shown"},
  };
  std::vector<std::pair<WORD, std::u16string>> strings;
  for (const auto &k : shown) strings.push_back({k.string, k.text});
  std::set<WORD> ids;
  for (const auto &k : shown) ids.insert(k.string);
  ASSERT_EQ(ids.size(), std::size(shown)) << "each text its own string";
  PlaceLanguage(strings);
  OpenLimitation();
  EXPECT_EQ(PageMessage(WM_INITDIALOG, 0), 0);
  for (const auto &k : shown) {
    SCOPED_TRACE(k.control);
    ASSERT_NE(k.string, 0);
    EXPECT_EQ(Text(k.control), k.text);
  }
}

TEST_F(AdminLockPageTest, AllNupKindsListsTheKindsTheModelAllows) {
  const ControlRecord *combo = CtlFindById(context, PageFindById(context, 1003), 2083);
  ASSERT_NE(combo, nullptr);
  ASSERT_NE(combo->node, nullptr);
  // The expected lines: the kinds of the combo's node in order, without the ones a rule disables.
  std::vector<std::pair<WORD, std::u16string>> strings;
  std::u16string expected;
  LONG shown = 0, disabled = 0;
  for (const UiOption *option = ModelGetFirstOption(context, combo->node); option;
       option = ModelGetNextOption(context, combo->node, option)) {
    const WORD value = ModelGetOptionValueId(context, combo->node, option, nullptr);
    if (!value) break;
    const std::string number = std::to_string(value);
    strings.push_back({value, u"Kind " + std::u16string(number.begin(), number.end())});
    if (RuleIsDisabled(combo->node, value, context)) {
      disabled++;
      continue;
    }
    if (shown++) expected += u"\r\n";
    expected += strings.back().second;
  }
  ASSERT_GE(shown, 2);
  PlaceLanguage(strings);
  OpenLimitation();
  ItemSetValueById(context, kItemLockNupAll, 1);
  AdminLockShowNupKinds(context, &page);
  EXPECT_EQ(Text(kCtlNupText), expected) << disabled << " disabled";
  // The default button shows the kinds again after its own work.
  SetDlgItemTextW(dialog, kCtlNupText, u"stale");
  EXPECT_EQ(Click(kCtlDefaultButton), 1);
  EXPECT_EQ(Text(kCtlNupText), expected);
}

TEST_F(AdminLockPageTest, PresetNameFollowsTheCurrentPreset) {
  LPCWSTR file = PathGetUserSettingsFile(context);
  const std::u16string section = PrnGetPrinterName(context);
  const std::u16string longName(300, u'N');
  WCHAR key[PRESET_KEY_CHARS];
  for (LONG n : {0L, 15L}) {
    PresetFormatKey(key, n, PRESET_KEY_NAME);
    ASSERT_TRUE(IniSetString(section.c_str(), key, n ? longName.c_str() : u"Office", file));
    PresetFormatKey(key, n, PRESET_KEY_COMMENT);
    ASSERT_TRUE(IniSetString(section.c_str(), key, n ? u"Last one" : u"Two-sided", file));
  }
  const struct {
    ULONGLONG ui;  // zdmPresetNo's UI value
    std::u16string name, comment;
  } rows[] = {
      {119, u"Office", u"Two-sided"},
      {134, std::u16string(37, u'N'), u"Last one"},  // cut to the item's 37 bytes
      {120, u"", u""},                               // listed nowhere
      {118, u"", u""},                               // no user preset
  };
  for (const auto &k : rows) {
    SCOPED_TRACE(k.ui);
    ItemSetText(context, ItemFindById(context, kItemPresetName), u"before");
    ItemSetText(context, ItemFindById(context, kItemPresetComment), u"before");
    ItemSetUiValueById(context, kItemPresetNo, k.ui);
    ASSERT_EQ(ItemGetUiValueById(context, kItemPresetNo, nullptr), k.ui);
    AdminLockShowPresetName(context);
    WCHAR text[1025] = {};
    ItemGetText(context, ItemFindById(context, kItemPresetName), text);
    EXPECT_EQ(std::u16string(text), k.name);
    ItemGetText(context, ItemFindById(context, kItemPresetComment), text);
    EXPECT_EQ(std::u16string(text), k.comment);
  }
}

TEST_F(AdminLockPageTest, MessagesOfOtherPagesAndNotificationsAreNotTaken) {
  PageRecord status = {};
  status.pageId = kPageStatus;
  ControlRecord list = {};
  list.controlId = 3164;
  list.kind = 62;
  EXPECT_EQ(AdminLockOnMessage(context, &status, &list, WM_PAINT, 0, 0, nullptr), 0);
  EXPECT_EQ(AdminLockOnMessage(context, nullptr, nullptr, WM_COMMAND, IDOK, 0, nullptr), 0);
  for (DWORD code : {1u, 3u, 58u, 65u}) EXPECT_EQ(AdminLockOnNotify(context, code, nullptr, nullptr), 0) << code;
  // A package notification without a name is answered and does nothing.
  EXPECT_EQ(AdminLockOnNotify(context, FEATURE_NOTIFY_EXPORT_PRESETS, nullptr, nullptr), 1);
  NotifyPackageName none = {nullptr};
  EXPECT_EQ(AdminLockOnNotify(context, FEATURE_NOTIFY_EXPORT_QUALITIES, &none, nullptr), 1);
}

TEST_F(AdminLockPageTest, CommandsCaptureResetAndKeepThePrintMethod) {
  // 312 captures whatever the lock bits say.
  ItemSetValueById(context, kItemTray, 7);
  ItemSetValueById(context, kItemLockTray, 0);
  EXPECT_EQ(AdminLockOnCommand(context, 312, nullptr), 1);
  EXPECT_EQ(Value(kItemLockTray), 7u);

  // 326 keeps the print method unless it is proof, merge or overlay printing.
  const struct {
    ULONGLONG method;
    ULONGLONG kept;
  } methods[] = {{0, 0}, {1, 1}, {2, 9}, {3, 3}, {5, 9}, {7, 9}};
  for (const auto &k : methods) {
    SCOPED_TRACE(k.method);
    ItemSetValueById(context, kItemPrnMethod, k.method);
    ItemSetValueById(context, kItemLockedPrnMethod, 9);
    EXPECT_EQ(AdminLockOnCommand(context, 326, nullptr), 1);
    EXPECT_EQ(Value(kItemLockedPrnMethod), k.kept);
  }

  // An item's code resets it to the lock default only while the default settings are locked.
  ASSERT_NE(context->workArea->lockDefault, nullptr);
  const ULONGLONG lockDefault = ItemGetLockDefaultValueById(context, kItemMedia, nullptr);
  for (ULONGLONG locked : {0u, 1u}) {
    SCOPED_TRACE(locked);
    ItemSetValueById(context, kItemLockDefault, locked);
    ItemSetValueById(context, kItemMedia, lockDefault + 1);
    EXPECT_EQ(AdminLockOnCommand(context, 10019, nullptr), locked ? 1 : 0);  // BF_zdmMediaType
    EXPECT_EQ(Value(kItemMedia), locked ? lockDefault : lockDefault + 1);
  }
}

// The device page's apply raises 60 and 59 after the limitation dialog was confirmed: the
// administrator's locks go into the user's preset files, and come out again when unlocked.
TEST_F(AdminLockPageTest, AppliedLocksRewriteThePresetFilesForTheAdministratorOnly) {
  WCHAR dir[MAX_PATH] = {};
  ASSERT_NE(0u, PathGetMachineDir(dir, MAX_PATH, context));
  const std::u16string preset = std::u16string(dir) + u"\\office.zsd";
  const std::u16string section = IniGetPrinterSection(context);
  ASSERT_TRUE(IniSetString(section.c_str(), u"dmDefaultSource", u"4", preset.c_str()));
  ASSERT_TRUE(IniSetString(section.c_str(), PRESET_KEY_COUNT, u"1", UserFile().c_str()));
  ASSERT_TRUE(IniSetString(section.c_str(), u"PresetList0", preset.c_str(), UserFile().c_str()));
  auto read = [&](const char16_t *key) {
    WCHAR text[64] = {};
    IniGetString(section.c_str(), key, u"<none>", text, 64, preset.c_str());
    return std::u16string(text);
  };
  auto apply = [&]() {
    FeatureDispatchNotify(context, FEATURE_NOTIFY_STATE_60, nullptr);
    FeatureDispatchNotify(context, FEATURE_NOTIFY_STATE_59, nullptr);
  };
  ItemSetValueById(context, kItemTray, 7);
  ItemSetValueById(context, kItemLockBitTray, 1);

  AsAdministrator(false);
  const std::string before = FileBytes(preset);
  apply();
  EXPECT_EQ(FileBytes(preset), before) << "an ordinary user's apply writes no mark";

  AsAdministrator(true);
  apply();
  EXPECT_EQ(read(u"dmDefaultSource"), u"7");
  EXPECT_EQ(read(u"dmDefaultSourceLock"), u"4");
  ItemSetValueById(context, kItemLockBitTray, 0);
  apply();
  EXPECT_EQ(read(u"dmDefaultSource"), u"4");
  EXPECT_EQ(read(u"dmDefaultSourceLock"), u"<none>");
}

// A settings package exported while a category is locked holds the presets without their marks;
// the user's own preset file keeps them.
TEST_F(AdminLockPageTest, ExportedPackageCopiesLoseTheLockMarks) {
  // The user's own files, in the user's folder: the context is the clerk's.
  AsAdministrator(false);
  context->workArea->userSettingsPath[0] = 0;
  WCHAR dir[MAX_PATH] = {};
  ASSERT_NE(0u, PathGetRuleDataDir(dir, MAX_PATH, context));
  ASSERT_EQ(zepttest::Narrow(dir), "C:\\Users\\clerk\\_zept");
  const std::u16string preset = std::u16string(dir) + u"\\office.zsd";
  const std::u16string section = IniGetPrinterSection(context);
  ASSERT_TRUE(IniSetString(section.c_str(), u"dmDefaultSource", u"7", preset.c_str()));
  ASSERT_TRUE(IniSetString(section.c_str(), u"dmDefaultSourceLock", u"4", preset.c_str()));
  ASSERT_TRUE(IniSetString(section.c_str(), PRESET_KEY_COUNT, u"1", UserFile().c_str()));
  ASSERT_TRUE(IniSetString(section.c_str(), u"PresetList0", preset.c_str(), UserFile().c_str()));
  ItemSetValueById(context, kItemLockBitTray, 1);
  AsAdministrator(false);  // the user's own export
  // The package folder is named after the time of the export.
  SYSTEMTIME t = {2011, 5, 5, 6, 9, 7, 3, 0};
  FILETIME ft = {};
  ASSERT_TRUE(SystemTimeToFileTime(&t, &ft));
  ZeptClockSet(&ft, TRUE);

  const std::u16string saved = std::u16string(dir) + u"\\mine.zst";
  // The user file's lists that a package carries: the ten free sizes, no watermark.
  for (int n = 0; n < 10; n++) {
    const std::string number = std::to_string(n);
    const std::u16string freeSize = u"FreeSize" + std::u16string(number.begin(), number.end()) + LangGetCode(context);
    ASSERT_TRUE(IniSetString(freeSize.c_str(), u"ZstVersion", u"322", UserFile().c_str()));
  }
  WCHAR package[MAX_PATH] = {};
  ASSERT_TRUE(ScenarioMakePackagePath(saved.c_str(), package, context));
  ASSERT_TRUE(ScenarioExport(saved.c_str(), package, context));
  const std::u16string copyPath = std::u16string(dir) + u"\\zept\\20110506090703mine\\ZLZ81BR0.zsd";
  LPCWSTR copy = copyPath.c_str();
  ASSERT_NE(GetFileAttributesW(copy), INVALID_FILE_ATTRIBUTES);
  const std::u16string language = IniGetLanguageSection(context);
  WCHAR text[64] = {};
  IniGetString(language.c_str(), u"dmDefaultSource", u"<none>", text, 64, copy);
  EXPECT_EQ(std::u16string(text), u"7");
  IniGetString(language.c_str(), u"dmDefaultSourceLock", u"<none>", text, 64, copy);
  EXPECT_EQ(std::u16string(text), u"<none>");
  IniGetString(section.c_str(), u"dmDefaultSourceLock", u"<none>", text, 64, preset.c_str());
  EXPECT_EQ(std::u16string(text), u"4");
}

}  // namespace

}  // namespace test_admin_lock_page
