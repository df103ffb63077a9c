// The limitation dialog as the page engine runs it, from the driver's own English language
// bundle: the administrator sees the captured values, locks the tray with its check box and
// confirms the question of OK (golden shot of the dialog); an ordinary user finds the lock
// controls disabled, and OK confirms nothing.
//
// ZEPT_UPDATE_GOLDEN=1 writes the golden image instead of comparing with it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <wchar16.h>
#include <windows.h>
#include "core/catalogue/item_lookup.h"
#include "core/context/context.h"
#include "core/context/driver_names.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_values.h"
#include "tests/core/ctx_context_support.h"
#include "tests/support/golden_shot.h"
#include "ui64/pages/feature_sets.h"
#include "ui64/pages/page_bind.h"
#include "ui64/pages/sub_dialogs.h"
#include "ui64/ui/resources.h"
#include "zeptsim/shot.h"
#include "zeptsim/ui.h"
#include "zeptsim/ui_input.h"
#include "zeptsim/users.h"

namespace test_admin_lock_dialog {

namespace {

constexpr WORD kPageLimitation = 4031;
constexpr WORD kDialogModal = 4;  // PageOpenDialog's mode of a modal sub-dialog
constexpr WORD kCtlTrayLock = 3141, kCtlTrayText = 3142, kCtlResolutionLock = 3147, kCtlNupAllLock = 3151,
               kCtlDefaultLock = 3156, kCtlStatusButton = 3157, kCtlDefaultButton = 3158;
constexpr WORD kItemTray = 13, kItemLanguage = 169, kItemLockTray = 1202, kItemLockBitTray = 10419;

std::vector<std::function<void()>> gSteps;
size_t gNextStep = 0;

// Runs the next step while the dialog waits; a dialog still open after the last step is
// cancelled so that a failing test cannot hang.
BOOL CALLBACK Idle(void *) {
  HWND active = GetActiveWindow();
  if (!active || !IsWindowEnabled(active)) return FALSE;  // a message box answers by itself
  if (gNextStep < gSteps.size()) {
    gSteps[gNextStep++]();
    return TRUE;
  }
  if (GetWindowLongPtrW(active, GWL_STYLE) & WS_POPUP) {
    ADD_FAILURE() << "the dialog is still open after the last step";
    PostMessageW(active, WM_COMMAND, IDCANCEL, 0);
    return TRUE;
  }
  return FALSE;
}

class LimitationDialogTest : public ctxtest::ContextTest {
 protected:
  void SetUp() override {
    ContextTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(InstallShippedLibraries());
    printer = Open(prntest::kPrinter);
    context = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
    ASSERT_NE(context, nullptr);
    ItemSetValueById(context, kItemLanguage, 1);  // English
    FeatureHandlersFree(context);
    LONG count = 0;
    const FeatureHandlerSet *sets = UiGetFeatureSets(&count);
    ASSERT_EQ((DWORD)ERROR_SUCCESS, FeatureHandlersCreateFrom(context, sets, count));
    PageBindControls(context, nullptr);
    ASSERT_TRUE(ZeptUserAdd("clerk", FALSE));
    gSteps.clear();
    gNextStep = 0;
    ZeptUiSetIdleHandler(Idle, nullptr);
  }
  void TearDown() override {
    ZeptUiSetIdleHandler(nullptr, nullptr);
    if (context) {
      ResFreeDlls(context);
      CtxFree(context, CTX_RELEASE_FREE);
    }
    ClosePrinter(printer);
    ContextTest::TearDown();
  }

  void AsAdministrator(bool administrator) {
    ASSERT_TRUE(ZeptProcessSetUser(administrator ? "Administrator" : "clerk", 1));
    context->workArea->adminTestFlag = 1;
  }
  // Runs the dialog with `steps` acting while it waits; every step must have run.
  INT Run(std::vector<std::function<void()>> steps) {
    gSteps = std::move(steps);
    gNextStep = 0;
    const INT result = PageOpenDialog(context, kDialogModal, kPageLimitation, nullptr);
    EXPECT_EQ(gNextStep, gSteps.size()) << "steps left when the dialog returned";
    return result;
  }
  static HWND Item(WORD id) { return GetDlgItem(GetActiveWindow(), id); }
  static void Press(WORD id) {
    HWND button = Item(id);
    ASSERT_NE(button, nullptr) << "control " << id;
    SendMessageW(button, BM_CLICK, 0, 0);
  }
  static std::u16string Text(WORD id) {
    WCHAR text[1025] = {};
    GetWindowTextW(Item(id), text, 1025);
    return text;
  }
  ULONGLONG Value(WORD item) { return ItemGetValueById(context, item, nullptr); }

  HANDLE printer = nullptr;
  DriverContext *context = nullptr;
};

TEST_F(LimitationDialogTest, AdministratorLocksTheTrayAndConfirms) {
  AsAdministrator(true);
  for (WORD bit = 10418; bit <= 10426; bit++) ItemSetValueById(context, bit, 0);
  // The captured values, as the settings storage has them captured when it loads the locks.
  FeatureDispatchCommand(context, 312);
  ASSERT_EQ(Value(kItemLockTray), Value(kItemTray));
  const DWORD boxes = ZeptUiLogCount();
  const int answer = IDOK;
  const INT result = Run({
      [&] {
        EXPECT_FALSE(Text(kCtlTrayText).empty()) << "the captured tray";
        for (WORD id : {kCtlTrayLock, kCtlResolutionLock, kCtlNupAllLock, kCtlDefaultLock, kCtlDefaultButton})
          EXPECT_TRUE(IsWindowEnabled(Item(id))) << id;
        zepttest::ExpectGoldenShot(GetActiveWindow(), machine->HostPath(u"C:\\limitation_dialog.png"),
                                   "limitation_dialog.png");
      },
      [&] { Press(kCtlTrayLock); },
      [&] {
        EXPECT_EQ(IsDlgButtonChecked(GetActiveWindow(), kCtlTrayLock), (UINT)BST_CHECKED);
        ASSERT_TRUE(ZeptUiQueueAnswers(&answer, 1));
        Press(IDOK);
      },
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(ZeptUiLogCount() - boxes, 1u) << "the question of OK";
  EXPECT_EQ(Value(kItemLockBitTray), 1u) << "the check box sets its lock bit";
  EXPECT_EQ(context->workArea->pages.lockEdited, 1u);
}

TEST_F(LimitationDialogTest, OrdinaryUserFindsTheLocksDisabled) {
  AsAdministrator(false);
  const DWORD boxes = ZeptUiLogCount();
  const INT result = Run({
      [&] {
        for (WORD id : {kCtlTrayLock, kCtlResolutionLock, kCtlNupAllLock, kCtlDefaultLock, kCtlDefaultButton})
          EXPECT_FALSE(IsWindowEnabled(Item(id))) << id;
        EXPECT_TRUE(IsWindowEnabled(Item(kCtlStatusButton)));
        EXPECT_TRUE(IsWindowEnabled(Item(IDOK)));
        Press(IDOK);
      },
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(ZeptUiLogCount(), boxes) << "no question";
  EXPECT_EQ(Value(kItemLockBitTray), 0u);
  EXPECT_EQ(context->workArea->pages.lockEdited, 0u);
}

}  // namespace

}  // namespace test_admin_lock_dialog
