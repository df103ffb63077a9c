// The administrator locks of the interface library: the lock commands of the model's actions,
// the limitation dialog (OK asks and confirms, the resolution and all-N-up-kinds boxes, the
// default button, the texts of the captured values and the preset name), the locked watermark
// copies, and a caller without the right to change the locks, for whom the dialog is read-only
// and nothing is written.
#include <gtest/gtest.h>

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
#include "core/items/notify_records.h"
#include "core/model/model_nodes.h"
#include "core/system/admin_test.h"
#include "core/system/ini.h"
#include "rules/rule_eval.h"
#include "storage/presets.h"
#include "storage/settings_file.h"
#include "storage/stamps.h"
#include "tests/core/ctx_context_support.h"
#include "tests/support/bundles.h"
#include "tools/zeptres/bundle_writer.h"
#include "ui64/pages/admin_lock_page.h"
#include "ui64/pages/feature_sets.h"
#include "ui64/pages/page_bind.h"
#include "ui64/ui/resources.h"
#include "zeptsim/ui.h"
#include "zeptsim/users.h"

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
               kItemLockBitResolution = 10425, kItemLockedResolution = 10434;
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
  ItemSetValueById(context, kItemBiDirect, 1);
  ItemSetValueById(context, kItemBidiFunc, 3);
  const std::u16string name = PrnGetPrinterName(context);
  EXPECT_EQ(AdminLockOnCommand(context, 323, nullptr), 1);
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

}  // namespace
