// The administrator's default section: loaded only when it holds zdmMachineID, otherwise the
// refresh takes "LockDefaultData"; the refresh leaves the working devmode as it was, and an
// ordinary user's edit of a locked item in the section does not survive it. The expansions of
// "%SYSTEMDRIVE%" and "%SYSTEMROOT%".
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <windows.h>
#include <winspool.h>
#include "core/catalogue/item_lookup.h"
#include "core/context/context.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/devmode/devmode_layout.h"
#include "core/items/item_values.h"
#include "storage/admin_lock_store.h"
#include "storage/data_dirs.h"
#include "storage/default_section.h"
#include "tests/core/ctx_context_support.h"
#include "zeptsim/users.h"

namespace test_storage_default_section {

namespace {

using ctxtest::SheetContextTest;
using prntest::kPrinter;
using zepttest::Narrow;

constexpr WORD kOrientation = 7, kDefaultSource = 13, kLockTray = 10419;

class DefaultSectionTest : public SheetContextTest {
 protected:
  void SetUp() override {
    SheetContextTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_NE(context->workArea->lockDefault, nullptr);
    // The machine's settings file, shared by every user of the printer.
    WCHAR path[MAX_PATH] = {};
    ASSERT_TRUE(PathGetDataFileOf(path, 0, PATH_DATA_MACHINE, printer));
    file = path;
    ASSERT_EQ(Narrow(file), "C:\\_zept\\zeptset.ini");
    PathCreateMachineDataDir(context);
    ASSERT_TRUE(PathSecureMachineDataDir(context));
    section = Narrow(PrnGetPrinterName(context)) + ".DefaultSection";
  }
  std::string Text() { return zepttest::ReadHostFile(machine->HostPath(file)); }
  void Write(const std::string &text) { zepttest::WriteHostFile(machine->HostPath(file), text); }
  std::vector<BYTE> Devmode() const { return {context->devmode, context->devmode + DevmodeGetBufferSize()}; }
  // The value of `key` in the default section's text, or "(none)".
  std::string SectionValue(const std::string &key) {
    std::string text = Text();
    size_t at = text.find("[" + section + "]");
    if (at == std::string::npos) return "(none)";
    size_t end = text.find("\n[", at + 1);
    size_t k = text.find("\n" + key + "=", at);
    if (k == std::string::npos || (end != std::string::npos && k > end)) return "(none)";
    k += key.size() + 2;
    return text.substr(k, text.find_first_of("\r\n", k) - k);
  }
  void Set(WORD id, ULONGLONG v) { ItemSetValueById(context, id, v); }
  ULONGLONG Get(WORD id) { return ItemGetValueById(context, id, nullptr); }

  std::u16string file;
  std::string section;
};

// Without zdmMachineID the section is not loaded and the refresh takes "LockDefaultData" (the
// administrator's orientation), writes it as the section, and leaves the working devmode.
TEST_F(DefaultSectionTest, MissingMachineIdFallsBackToLockDefaultData) {
  Set(kOrientation, 2);
  memcpy(context->workArea->lockDefault, context->devmode, DevmodeGetBufferSize());
  ASSERT_TRUE(AdminLockSaveDefaultData(printer, context));
  Set(kOrientation, 1);
  Write("[" + section + "]\r\ndmOrientation=1\r\n");
  EXPECT_FALSE(DefaultSettingsLoad(context));
  EXPECT_EQ(Get(kOrientation), 1u);

  const std::vector<BYTE> before = Devmode();
  EXPECT_EQ(DefaultSettingsRefresh(context), 1u);
  EXPECT_EQ(0, memcmp(before.data(), context->devmode, before.size())) << "the working devmode changed";
  EXPECT_EQ(SectionValue("dmOrientation"), "2");
  EXPECT_NE(SectionValue("zdmMachineID"), "(none)");
  // Now the section is present and loads.
  EXPECT_TRUE(DefaultSettingsLoad(context));
  EXPECT_EQ(Get(kOrientation), 2u);
}

// An ordinary user may write the user settings file; a locked tray edited there comes back as
// the administrator's value after the refresh, in the section and in "LockDefaultData".
TEST_F(DefaultSectionTest, EditOfALockedItemDoesNotSurviveTheRefresh) {
  Set(kDefaultSource, 7);
  DWORD locked = 7;
  ASSERT_EQ((DWORD)ERROR_SUCCESS, SetPrinterDataW(printer, (LPWSTR)u"LockTrayData", REG_BINARY, (LPBYTE)&locked, 4));
  ASSERT_TRUE(DefaultSettingsSave(context));
  ASSERT_EQ(SectionValue("dmDefaultSource"), "7");
  std::string text = Text();
  size_t at = text.find("dmDefaultSource=7", text.find("[" + section + "]"));
  ASSERT_NE(at, std::string::npos);
  text.replace(at, 17, "dmDefaultSource=8");
  Write(text);
  Set(kLockTray, 1);
  Set(kDefaultSource, 8);  // so the file agrees with the working value
  EXPECT_EQ(DefaultSettingsRefresh(context), 1u);
  EXPECT_EQ(SectionValue("dmDefaultSource"), "7");
  ASSERT_TRUE(AdminLockLoadDefaultData(printer, context));
  EXPECT_EQ(ItemGetLockDefaultValueById(context, kDefaultSource, nullptr), 7u);
  EXPECT_EQ(Get(kDefaultSource), 8u) << "the working devmode changed";
}

// The section never holds a password or the user's code (the user settings file is shared).
TEST_F(DefaultSectionTest, SectionHoldsNoSecret) {
  for (const char16_t *name : {u"zdmJOBPassword", u"zdmUserCode", u"wdmAuthenticationPassword"}) {
    ItemRow *row = ItemFindByName(context, name);
    ASSERT_NE(row, nullptr) << Narrow(name);
    std::vector<char> field(ItemTypeGetSize(row->type), 0);
    memcpy(field.data(), "SECRET", 6);
    ItemSetValue(context, row, (ULONGLONG)(ULONG_PTR)field.data());
  }
  ASSERT_TRUE(DefaultSettingsSave(context));
  EXPECT_EQ(Text().find("SECRET"), std::string::npos) << Text();
}

// The section holds the administrator's defaults for every user: a standard user's save is
// refused and leaves the shared file as it was, so what another user loads stays the
// administrator's.
TEST_F(DefaultSectionTest, OnlyAnAdministratorWritesTheSection) {
  Set(kDefaultSource, 7);
  ASSERT_TRUE(DefaultSettingsSave(context));
  const std::string before = Text();
  ASSERT_EQ(SectionValue("dmDefaultSource"), "7");
  ASSERT_TRUE(ZeptUserAdd("mallory", FALSE));
  ASSERT_TRUE(ZeptUserAdd("bob", FALSE));
  ASSERT_TRUE(ZeptProcessSetUser("mallory", 1));
  Set(kDefaultSource, 8);
  DefaultSettingsSave(context);
  DefaultSettingsRefresh(context);
  EXPECT_EQ(Text(), before);
  ASSERT_TRUE(ZeptProcessSetUser("bob", 1));
  Set(kDefaultSource, 1);
  ASSERT_TRUE(DefaultSettingsLoad(context));
  EXPECT_EQ(Get(kDefaultSource), 7u);
  ZeptProcessSetUser("Administrator", 1);
}

TEST_F(DefaultSectionTest, PathExpansions) {
  WCHAR windows[MAX_PATH] = {};
  ASSERT_NE(0u, GetWindowsDirectoryW(windows, MAX_PATH));
  WCHAR system[MAX_PATH] = {};
  ASSERT_NE(0u, GetSystemDirectoryW(system, MAX_PATH));
  const std::u16string root(windows), drive = std::u16string(system).substr(0, 3);
  struct Case {
    std::u16string in;
    DWORD size;
    BOOL result;
    std::u16string out;
  };
  const Case cases[] = {
      {u"%SYSTEMROOT%", MAX_PATH, TRUE, root + u"\\"},
      {u"%systemroot%\\zept", MAX_PATH, TRUE, root + u"\\\\zept"},
      {u"%systemdrive%\\zept", MAX_PATH, TRUE, drive + u"\\zept"},
      {u"%SystemDrive%", MAX_PATH, TRUE, drive},
      {u"D:\\data", MAX_PATH, TRUE, u"D:\\data"},  // 4
      {u"data\\zept", MAX_PATH, FALSE, u"data\\zept"},
      {u"%SYSTEMROOT%\\zept", 8, FALSE, u""},
      {u"%SYSTEMDRIVE%\\a\\long\\folder", 10, FALSE, u""},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &c = cases[r];
    std::vector<WCHAR> buffer(MAX_PATH, 0);
    memcpy(buffer.data(), c.in.c_str(), (c.in.size() + 1) * sizeof(WCHAR));
    EXPECT_EQ(PathExpandSystemVariables(buffer.data(), c.size, context), c.result) << "row " << r;
    EXPECT_EQ(std::u16string(buffer.data()), c.out) << "row " << r << " " << Narrow(buffer.data());
  }
}

}  // namespace

}  // namespace test_storage_default_section
