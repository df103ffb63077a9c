// The reduced administrator-lock set of the libraries without pages: in a settings-API context
// and in a context with the core's sets (the graphics library's), only command 312, the reset
// commands 10000-11976 while the defaults are locked, and notifications 59 and 60 are answered,
// and by that set alone; a notification 59 raised in an API context marks the preset files.
#include <gtest/gtest.h>

#include <string>

#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_values.h"
#include "core/items/notify_records.h"
#include "core/system/ini.h"
#include "exclude/api/api_shared.h"
#include "exclude/api/api_variants.h"
#include "storage/admin_lock_marks.h"
#include "tests/exclude/api/api_handle_support.h"

namespace test_api_admin_lock {

namespace {

using zepttest::Narrow;

constexpr WORD kItemSource = 13;  // dmDefaultSource
constexpr WORD kItemLockDefault = 10418;
constexpr WORD kItemLockTray = 10419;
constexpr LONG kNoSet = -1;

// The first set of the context whose command handler answers `code` non-zero, or kNoSet.
LONG CommandAnsweredBy(DriverContext *context, WORD code) {
  FeatureHandlerHeader *sets = FeatureGetContextSets(context);
  for (DWORD i = 0; sets && i < sets->count; i++) {
    const FeatureHandlerSet &set = sets->rows[i];
    if (set.onCommand && set.onCommand(context, code, set.work)) return (LONG)i;
  }
  return kNoSet;
}

LONG NotifyAnsweredBy(DriverContext *context, DWORD code, void *record) {
  FeatureHandlerHeader *sets = FeatureGetContextSets(context);
  for (DWORD i = 0; sets && i < sets->count; i++) {
    const FeatureHandlerSet &set = sets->rows[i];
    if (set.onNotify && set.onNotify(context, code, record, set.work)) return (LONG)i;
  }
  return kNoSet;
}

// Every command and notification of the lock sets, with the set expected to answer while the
// default settings are locked (kNoSet: none).
void ExpectOnlyTheLockCodes(DriverContext *context) {
  ItemSetValueById(context, kItemLockDefault, 1);
  constexpr LONG kLock = FEATURE_SET_ADMIN_LOCK;
  constexpr LONG kColor = FEATURE_SET_COLOR;  // 124 follows each devmode merge
  const std::pair<WORD, LONG> commands[] = {
      {312, kLock},    {318, kNoSet},   {319, kNoSet},   {320, kNoSet}, {321, kNoSet},
      {322, kNoSet},   {323, kNoSet},   {326, kNoSet},   {9999, kNoSet}, {10000, kLock},  // 5
      {11976, kLock},  {11977, kNoSet}, {10020, kLock},  {124, kColor},  {1, kNoSet},
      {11912, kNoSet},  // a reserved field: no item to reset
  };
  for (size_t r = 0; r < std::size(commands); r++)
    EXPECT_EQ(commands[r].second, CommandAnsweredBy(context, commands[r].first)) << "command row " << r;
  ItemSetValueById(context, kItemLockDefault, 0);
  EXPECT_EQ(kNoSet, CommandAnsweredBy(context, 10000));
  EXPECT_EQ(kLock, CommandAnsweredBy(context, 312));

  NotifyPackageName package = {u"C:\\nowhere\\ZLZ81BR1.zsb"};
  const std::pair<DWORD, LONG> notes[] = {{59, kLock},  {60, kLock},  {61, kNoSet},
                                          {62, kNoSet}, {63, kNoSet}, {64, kNoSet}};
  for (size_t r = 0; r < std::size(notes); r++) {
    void *record = notes[r].first >= 63 ? &package : nullptr;
    EXPECT_EQ(notes[r].second, NotifyAnsweredBy(context, notes[r].first, record)) << "notify row " << r;
  }
}

class ApiAdminLock : public apitest::ApiHandleTest {};

TEST_F(ApiAdminLock, SettingsLibraryAnswersOnlyItsCodes) {
  DWORD handle = Enable(16);
  ASSERT_NE(0u, handle);
  DriverContext *context = ApiGetContext(handle);
  FeatureHandlerHeader *sets = FeatureGetContextSets(context);
  ASSERT_NE(nullptr, sets);
  ASSERT_EQ((DWORD)FEATURE_SET_COUNT, sets->count);
  EXPECT_EQ(&AdminLockApiOnCommand, sets->rows[FEATURE_SET_ADMIN_LOCK].onCommand);
  EXPECT_EQ(&AdminLockApiOnNotify, sets->rows[FEATURE_SET_ADMIN_LOCK].onNotify);
  ExpectOnlyTheLockCodes(context);
}

TEST_F(ApiAdminLock, GraphicsLibrarySetsAnswerOnlyTheLockCodes) {
  HANDLE printer = Open(prntest::kPrinter);
  DriverContext *context = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
  ASSERT_NE(nullptr, context);
  LONG count = 0;
  const FeatureHandlerSet *core = FeatureGetHandlerSets(&count);
  ASSERT_EQ(ERROR_SUCCESS, FeatureHandlersCreateFrom(context, core, count));
  EXPECT_EQ(&AdminLockApiOnCommand, core[FEATURE_SET_ADMIN_LOCK].onCommand);
  ExpectOnlyTheLockCodes(context);
  CtxFree(context, CTX_RELEASE_FREE);
  ClosePrinter(printer);
}

TEST_F(ApiAdminLock, NotificationInTheSettingsLibraryMarksPresets) {
  ASSERT_TRUE(ZeptProcessSetUser("Administrator", 1));
  DWORD handle = Enable(16);
  ASSERT_NE(0u, handle);
  DriverContext *context = ApiGetContext(handle);
  HANDLE printer = nullptr;
  ASSERT_TRUE(ApiOpenPrinter(context, &printer, nullptr));
  WCHAR dir[MAX_PATH] = {};
  ASSERT_NE(0u, PathGetMachineDir(dir, MAX_PATH, context));
  CreateDirectoryW(dir, nullptr);
  const std::u16string userFile = PathGetUserSettingsFile(context);
  const std::u16string section = IniGetPrinterSection(context);
  const std::u16string preset = std::u16string(dir) + u"\\user0001.zst";
  ASSERT_TRUE(IniSetString(section.c_str(), u"dmDefaultSource", u"4", preset.c_str()));
  ASSERT_TRUE(IniSetString(section.c_str(), u"Count", u"1", userFile.c_str()));
  ASSERT_TRUE(IniSetString(section.c_str(), u"PresetList0", preset.c_str(), userFile.c_str()));
  ItemSetValueById(context, kItemLockTray, 1);
  ItemSetValueById(context, kItemSource, 7);

  FeatureDispatchNotify(context, FEATURE_NOTIFY_STATE_59, nullptr);
  ApiClosePrinter(context, printer);
  WCHAR text[64] = {};
  IniGetString(section.c_str(), u"dmDefaultSource", u"", text, 64, preset.c_str());
  EXPECT_EQ("7", Narrow(text));
  IniGetString(section.c_str(), u"dmDefaultSourceLock", u"", text, 64, preset.c_str());
  EXPECT_EQ("4", Narrow(text));
}

}  // namespace

}  // namespace test_api_admin_lock
