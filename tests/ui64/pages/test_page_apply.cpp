// PSN_APPLY: only the sheet's first page does the saves and raises the features' command and
// notifications; the device sheet's lock data and locked defaults are written only for an
// administrator, and the small-tray lock follows the tray lock.
#include <cstring>

#include "core/devmode/devmode_layout.h"
#include "storage/admin_lock_store.h"
#include "tests/ui64/pages/page_test_fixture.h"
#include "zeptsim/users.h"

namespace test_page_apply {

namespace {

using namespace pagetest;

// This file's own name for the fixture, so that its tests keep names of their own.
class PageApplyTest : public PageEngineTest {};

// Item ids shared by the tests below. The device test sets the small-tray lock to 1 before each
// Apply, so a 0 read back afterwards shows that Apply wrote it.
constexpr WORD kItemCopies = 12, kItemPresentUiMode = 712, kItemUiStart = 989, kItemLockInfo = 10386,
               kItemDefaultLocked = 10418, kItemTrayLocked = 10419, kItemSmallTrayLocked = 10417;

// Asks for the value with a zero-sized buffer, so no data is copied and the call reports just the
// size it needs. A value that exists but is empty counts as absent here, because needed stays 0.
bool HasPrinterData(HANDLE printer, const char16_t *name) {
  DWORD type = 0, needed = 0;
  BYTE byte = 0;
  const DWORD status = GetPrinterDataW(printer, (LPWSTR)name, &type, &byte, 0, &needed);
  return status != ERROR_FILE_NOT_FOUND && needed > 0;
}

// Each row opens two pages on one sheet and sends PSN_APPLY to one of them. The answer, the result
// and the accepted flag are the same in all four rows. What differs is whether the command, the
// notification, the saves and PSM_UNCHANGED follow.
TEST_F(PageApplyTest, OnlyTheFirstPageApplies) {
  const struct {
    const char *name;
    WORD first;    // the sheet's first page
    WORD applied;  // the page that gets PSN_APPLY
    ULONGLONG presentUiMode;
    bool works;
  } rows[] = {
      {"the first document page", kPresetPage, kPresetPage, 0, true},
      {"a later page", kPresetPage, kLayoutPage, 0, false},
      {"a preset page first", kLayoutPage, kLayoutPage, 0, true},
      {"a preset page while a preset edits the sheet", kLayoutPage, kLayoutPage, 1, false},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    const auto &k = rows[r];
    SCOPED_TRACE(testing::Message() << "row " << r << " " << k.name);
    context->workArea->sheet.kind = 1;
    context->workArea->sheet.accepted = 0;
    // Zero lets the page opened next become the sheet's first one. Without it row 2, which starts
    // with the layout page, would still find the preset page left by row 1.
    context->workArea->pages.firstPageId = 0;
    gSheet = {};
    HWND sheet = MakeSheet();
    HWND first = OpenPage(sheet, k.first);
    // Opens whichever of the two pages was not opened first, so row 1 has a later page to apply
    // from.
    HWND other = OpenPage(sheet, k.first == kPresetPage ? kLayoutPage : kPresetPage);
    HWND page = k.applied == k.first ? first : other;
    ItemSetValueById(context, kItemPresentUiMode, k.presentUiMode);
    // Leaves a change mark behind. A working Apply has to clear it, and an Apply that does no
    // saves has to leave it in place.
    ItemSetValueById(context, kItemCopies, 3);
    gRecorder.seen.clear();
    const auto [answer, result] = Notify(page, PSN_APPLY);
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(result, PSNRET_NOERROR);
    EXPECT_EQ(context->workArea->sheet.accepted, 1u);
    EXPECT_EQ(context->workArea->pages.applyInProgress, 0u);
    EXPECT_EQ(gRecorder.Has('c', 326), k.works) << "the document command";
    EXPECT_EQ(gRecorder.Has('n', 28), k.works) << "the document notification";
    EXPECT_EQ(gSheet.Has(PSM_UNCHANGED, (WPARAM)page), k.works);
    EXPECT_EQ(ItemAnyChanged(context) == 0, k.works) << "the saves clear the change marks";
    if (k.works) {
      EXPECT_EQ(ItemGetValueById(context, kItemUiStart, nullptr), 1u);
      EXPECT_EQ(context->workArea->sheet.appliedOnce, 1u);
    }
    // Cleared so that the next row cannot pass its check on this row's mark.
    context->workArea->sheet.appliedOnce = 0;
    DestroyWindow(sheet);
  }
}

// The rows vary one condition at a time. The defaults are written when the caller is an
// administrator, lock information is off, the defaults are locked and the locks were edited. A
// caller without permission still raises the notifications and still moves the small-tray lock.
TEST_F(PageApplyTest, DeviceApplyWritesLocksOnlyForTheAdministrator) {
  ASSERT_TRUE(ZeptUserAdd("clerk", FALSE));
  const struct {
    const char *name;
    bool administrator;
    ULONGLONG lockInfo, defaultLocked, trayLocked;
    DWORD lockEdited;
    bool defaultsWritten;
    // 60 and 59 come first, then 61 when the defaults are locked or 62 when they are free. The
    // list is empty when the lock step is skipped.
    std::vector<DWORD> notifications;  // in order
    ULONGLONG smallTray;               // item 10417 afterwards (1 before)
  } rows[] = {
      {"administrator, defaults locked", true, 0, 1, 0, 1, true, {60, 59, 61}, 0},
      {"administrator, defaults free", true, 0, 0, 1, 1, false, {60, 59, 62}, 1},
      {"without permission", false, 0, 1, 0, 1, false, {60, 59, 61}, 0},
      {"locks not edited", true, 0, 1, 0, 0, false, {}, 1},
      {"lock information on", true, 1, 1, 0, 1, false, {}, 1},  // 4
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    const auto &k = rows[r];
    SCOPED_TRACE(testing::Message() << "row " << r << " " << k.name);
    ZeptProcessSetUser(k.administrator ? "Administrator" : "clerk", 1);
    context->workArea->adminTestFlag = 1;  // ask who the caller is
    // Row 0 writes both the printer value and the work area's copy. Both are wiped for each row,
    // or a later row that expects no write would find the old data.
    DeletePrinterDataW(printer, (LPWSTR)LOCK_VALUE_DEFAULT);
    std::memset(context->workArea->lockDefault, 0, DEVMODE_BUFFER_SIZE);
    context->workArea->sheet.kind = 2;
    context->workArea->pages.firstPageId = 0;
    HWND sheet = MakeSheet();
    HWND page = OpenPage(sheet, kDevicePage);
    ASSERT_NE(page, nullptr);
    ItemSetValueById(context, kItemLockInfo, k.lockInfo);
    ItemSetValueById(context, kItemDefaultLocked, k.defaultLocked);
    ItemSetValueById(context, kItemTrayLocked, k.trayLocked);
    ItemSetValueById(context, kItemSmallTrayLocked, 1);
    ItemSetValueById(context, kItemCopies, 4);
    context->workArea->pages.lockEdited = k.lockEdited;
    gRecorder.seen.clear();
    const auto [answer, result] = Notify(page, PSN_APPLY);
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(result, PSNRET_NOERROR);
    std::vector<DWORD> raised;
    // Other notifications may be recorded too. Keeping just codes 59 to 62 in their recorded order
    // lets the comparison check the sequence as well as the set.
    for (const Seen &s : gRecorder.seen)
      if (s.what == 'n' && s.code >= 59 && s.code <= 62) raised.push_back(s.code);
    EXPECT_EQ(raised, k.notifications);
    EXPECT_FALSE(gRecorder.Has('c', 326)) << "no document command on the device sheet";
    EXPECT_EQ(HasPrinterData(printer, LOCK_VALUE_DEFAULT), k.defaultsWritten);
    const BYTE *copied = context->workArea->lockDefault;
    // The copy was zeroed above, so it equals the devmode only if this Apply copied it over.
    EXPECT_EQ(std::memcmp(copied, context->devmode, DEVMODE_TOTAL_SIZE) == 0, k.defaultsWritten)
        << "the administrator's defaults take the devmode";
    EXPECT_EQ(ItemGetValueById(context, kItemSmallTrayLocked, nullptr), k.smallTray);
    EXPECT_EQ(context->workArea->pages.lockEdited, 0u) << "every device Apply consumes the edit";
    DestroyWindow(sheet);
  }
}

TEST_F(PageApplyTest, ApplyBeforeTheButtonsRunIsRedirected) {
  // With the preset buttons installed nothing is saved until one of them ran.
  ChangeFlagsAdd(context, PAGE_FLAG_NEW_PRESET_BUTTON | PAGE_FLAG_SAVE_PRESET_BUTTON);
  context->workArea->sheet.kind = 1;
  HWND sheet = MakeSheet();
  HWND page = OpenPage(sheet, kPresetPage);
  ItemSetValueById(context, kItemCopies, 3);
  const auto [answer, result] = Notify(page, PSN_APPLY);
  EXPECT_EQ(answer, 1);
  // This result refuses the Apply and keeps the sheet open, so the user's pending change to the
  // copies survives for the button that runs next.
  EXPECT_EQ(result, PSNRET_INVALID_NOCHANGEPAGE);
  EXPECT_FALSE(gRecorder.Has('c', 326));
  EXPECT_EQ(ItemAnyChanged(context), 1) << "nothing was saved";
  EXPECT_EQ(context->workArea->sheet.appliedOnce, 0u);
}

}  // namespace

}  // namespace test_page_apply
