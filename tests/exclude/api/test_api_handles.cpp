// Handles and versions of the settings API: the version handshake from the printer's API ini,
// enable and disable with a stale handle, the last error by version, the error translation,
// the quality copy and the API's quality slot in the user settings file.
#include <gtest/gtest.h>

#include <string>

#include <windows.h>
#include <winspool.h>
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/items/item_values.h"
#include "exclude/api/api_handles.h"
#include "tests/core/ctx_context_support.h"

namespace test_api_handles {

namespace {

using ctxtest::ContextTest;
using prntest::kPrinter;

// Runs the settings API from version check to disable on a test printer. ApiCheckVersion takes the
// version from an ini file that is found through a printer handle, ApiEnable turns a printer name
// into a DWORD handle, and the later calls reach the driver context through that handle. The
// maximum and current versions outlive a handle, so the fixture resets them around a test. An ini
// key or settings entry has to be written before the call that reads it.
constexpr char kPrinterA[] = "Zept Office";

class ApiTest : public ContextTest {
 protected:
  // The base fixture goes first because the install below dereferences its machine.
  void SetUp() override {
    ContextTest::SetUp();
    // The spooler runs the interface library's document properties during an enable.
    ASSERT_TRUE(prntest::InstallHostFile(*machine, ZEPT_ZEPTUI_PATH, prntest::InDriverFolder(u"zeptui.dll")));
    ApiResetVersions();
  }
  void TearDown() override {
    ApiResetVersions();
    ContextTest::TearDown();
  }
  // Returns a string built from the local buffer, so the path stays valid after the printer is
  // closed.
  static std::u16string IniPath() {
    HANDLE printer = Open(kPrinter);
    WCHAR path[MAX_PATH + 1];
    ApiGetIniPath(printer, path);
    ClosePrinter(printer);
    return path;
  }
  // A null value deletes the key, which gives the row without a version. A failed ASSERT here
  // leaves only this helper; the calling test carries on.
  static void SetIniVersion(const char16_t *value) {
    ASSERT_TRUE(WritePrivateProfileStringW(u"ZEPTAPI", u"ZEPTAPIVer", value, IniPath().c_str()));
  }
};

TEST_F(ApiTest, VersionHandshakeFromTheIni) {
  struct Row {
    const char16_t *value;  // null: no key
    DWORD initVersion;      // requested by ZeptDrvInit after the check; 0: no init
    LONG checked;
    DWORD max, current;
  };
  // The maximum is capped at 16 and the current version starts at no more than 3: "20" gives 16
  // and 3, "2" gives 2 and 2. An init request is cut to the maximum, so asking for 20 under "9"
  // leaves 9. A negative value counts as 0.
  static const Row kRows[] = {
      {nullptr, 0, 3, 3, 3},
      {u"20", 0, 16, 16, 3},
      {u"20", 12, 16, 16, 12},
      {u"2", 0, 2, 2, 2},
      {u"-5", 0, 0, 0, 0},  //
      {u"9", 20, 9, 9, 9},
  };
  ASSERT_FALSE(IniPath().empty());
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    // Without this, the 12 set by one row's init could carry over into the next row.
    ApiResetVersions();
    SetIniVersion(r.value);
    EXPECT_EQ(r.checked, ApiCheckVersion(kPrinterA)) << i;
    if (r.initVersion) {
      DWORD handle = ApiEnable(kPrinterA);
      ASSERT_NE(0u, handle) << i;
      ApiInitData data = {0, r.initVersion};
      EXPECT_EQ(1, ApiInit(handle, &data)) << i;
      ApiDisable(handle);
    }
    // Read after the disable, so the row with init 12 also shows that the versions survive closing
    // the handle.
    EXPECT_EQ(r.max, ApiGetMaxVersion()) << i;
    EXPECT_EQ(r.current, ApiGetVersion()) << i;
  }
}

TEST_F(ApiTest, NamesThatCannotBeUsed) {
  std::string longName(300, 'A');
  // If this were cut to a shorter buffer, only the real printer name and trailing spaces would
  // remain. At 311 characters it must be refused, not shortened into a match.
  std::string cutToAPrinter = std::string(kPrinterA) + std::string(300, ' ');
  const char *kNames[] = {nullptr, "", "No Such Printer", longName.c_str(), cutToAPrinter.c_str()};
  for (size_t i = 0; i < std::size(kNames); i++) {
    ApiResetVersions();
    // An unknown or overlong name still gets the default version 3; only null and empty names give
    // 0. The null test must come first, before the character is read.
    LONG expectChecked = (kNames[i] && kNames[i][0]) ? 3 : 0;
    EXPECT_EQ(expectChecked, ApiCheckVersion(kNames[i])) << i;
    EXPECT_EQ(0u, ApiEnable(kNames[i])) << i;
  }
  EXPECT_EQ(0u, ApiOpenHandleCount());
}

TEST_F(ApiTest, StaleHandlesAndValuesNeverReused) {
  SetIniVersion(u"16");
  DWORD first = ApiEnable(kPrinterA);
  ASSERT_NE(0u, first);
  DWORD second = ApiEnable(kPrinterA);
  ASSERT_NE(0u, second);
  EXPECT_NE(first, second);
  // Two enables of the same printer get separate contexts.
  EXPECT_NE(ApiGetContext(first), ApiGetContext(second));
  EXPECT_EQ(1, ApiDisable(first));
  // Enabled after the first handle was closed, which is when a freed value could be handed out
  // again.
  DWORD third = ApiEnable(kPrinterA);
  EXPECT_NE(first, third);
  EXPECT_NE(second, third);
  // Every export treats the closed value like 0.
  EXPECT_EQ(nullptr, ApiGetContext(first));
  EXPECT_EQ(-1, ApiGetLastErrorOf(first));
  EXPECT_EQ(0, ApiSaveQualityData(first));
  EXPECT_EQ(0, ApiRestoreQualityData(first));
  EXPECT_FALSE(ApiSetLastError(first, 7));
  EXPECT_EQ(1, ApiDisable(first));
  EXPECT_EQ(1, ApiDisable(0));
  EXPECT_EQ(0, ApiInit(0, nullptr));
  // Disabling the stale handle again reported 1 but did not lower the count: second and third are
  // still open.
  EXPECT_EQ(2u, ApiOpenHandleCount());
  ApiDisable(second);
  ApiDisable(third);
  EXPECT_EQ(0u, ApiOpenHandleCount());
}

TEST_F(ApiTest, LastErrorOnlyFromVersionNine) {
  struct Row {
    DWORD version;
    BOOL stored;
    LONG afterEnable, afterSet;
  };
  static const Row kRows[] = {
      {8, FALSE, -1, -1},
      {9, TRUE, 0, 7},
      {16, TRUE, 0, 7},
  };
  // A maximum of 16 lets the requests for 8, 9 and 16 take effect uncut.
  SetIniVersion(u"16");
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    DWORD handle = ApiEnable(kPrinterA);
    ASSERT_NE(0u, handle) << i;
    ApiInitData data = {0, r.version};
    ApiInit(handle, &data);
    EXPECT_EQ(r.afterEnable, ApiGetLastErrorOf(handle)) << i;
    EXPECT_EQ(r.stored, ApiSetLastError(handle, 7)) << i;
    EXPECT_EQ(r.afterSet, ApiGetLastErrorOf(handle)) << i;
    ApiDisable(handle);
  }
}

TEST_F(ApiTest, WindowsErrorsTranslate) {
  struct Row {
    DWORD windows, api;
  };
  // 200 is also the answer for codes without a translation of their own, such as 1234, and for 0.
  static const Row kRows[] = {
      {2, 200}, {14, 201}, {10, 202}, {102, 0}, {56, 201},  //
      {18, 200}, {0, 200}, {3, 200}, {1234, 200},
  };
  for (size_t i = 0; i < std::size(kRows); i++)
    EXPECT_EQ(kRows[i].api, ApiTranslateError(kRows[i].windows, nullptr)) << i;

  // The stored code does not depend on the version; only the report does.
  SetIniVersion(u"16");
  DWORD handle = ApiEnable(kPrinterA);
  ASSERT_NE(0u, handle);
  ApiInitData data = {0, 3};
  ApiInit(handle, &data);
  // The store call gets no error code, only the context, so it picks up the thread's last error.
  // Another Windows call in between could overwrite the 14.
  SetLastError(14);
  ApiStoreTranslatedError(ApiGetContext(handle));
  EXPECT_EQ(201u, ApiGetBlock(handle)->lastError);
  EXPECT_EQ(-1, ApiGetLastErrorOf(handle));
  // A second init on the same handle raises the version and keeps the stored 201, which can now be
  // reported.
  data.version = 9;
  ApiInit(handle, &data);
  EXPECT_EQ(201, ApiGetLastErrorOf(handle));
  ApiDisable(handle);
}

TEST_F(ApiTest, QualityRoundTripRestoresTheMacroItems) {
  static const WORD kMacroItems[] = {176, 177, 178};
  DWORD handle = ApiEnable(kPrinterA);
  ASSERT_NE(0u, handle);
  DriverContext *context = ApiGetContext(handle);
  ULONGLONG before[3];
  for (size_t i = 0; i < 3; i++) before[i] = ItemGetValueById(context, kMacroItems[i], nullptr);
  EXPECT_EQ(1, ApiSaveQualityData(handle));
  // Flipping the lowest bit guarantees a value different from the saved one, for example 0 becomes
  // 1 and 5 becomes 4, so the restore has something to undo.
  for (size_t i = 0; i < 3; i++) ItemSetValueById(context, kMacroItems[i], before[i] ^ 1);
  EXPECT_EQ(1, ApiRestoreQualityData(handle));
  for (size_t i = 0; i < 3; i++) EXPECT_EQ(before[i], ItemGetValueById(context, kMacroItems[i], nullptr)) << i;
  ApiDisable(handle);
}

TEST_F(ApiTest, QualitySlotOfTheApi) {
  struct Row {
    const char16_t *entry0;
    const char16_t *slot128;  // "" when nothing is written
  };
  // The character before the extension's dot becomes y: def.zsq gives dey.zsq and a.b.zsq gives
  // a.y.zsq. Nothing is written when the name already ends in y, has no character before the dot,
  // or has a dot only in a folder.
  static const Row kRows[] = {
      {u"C:\\data\\def.zsq", u"C:\\data\\dey.zsq"},
      {u"C:\\data\\nodot", u""},
      {u".zsq", u""},
      {u"C:\\a.b\\c", u""},
      {u"C:\\x\\defy.zsq", u""},  //
      {u"C:\\x\\a.b.zsq", u"C:\\x\\a.y.zsq"},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    DWORD handle = ApiEnable(kPrinterA);
    ASSERT_NE(0u, handle) << i;
    DriverContext *context = ApiGetContext(handle);
    std::u16string section = IniGetPrinterSection(context);
    std::u16string file = PathGetUserSettingsFile(context);
    // This first enable serves only to learn the section and file; both are held as strings that
    // outlive the context.
    ApiDisable(handle);
    CreateDirectoryW(file.substr(0, file.rfind(u'\\')).c_str(), nullptr);
    ASSERT_TRUE(WritePrivateProfileStringW(section.c_str(), u"QualityList0", kRows[i].entry0, file.c_str()))
        << i << " " << zepttest::Narrow(section.c_str()) << " " << zepttest::Narrow(file.c_str()) << " " << GetLastError();
    // A null value deletes the slot, so a result from an earlier enable cannot pass for this
    // row's.
    WritePrivateProfileStringW(section.c_str(), u"QualityList128", nullptr, file.c_str());
    // The slot is filled in during this enable, which now finds the entry written above.
    handle = ApiEnable(kPrinterA);
    ASSERT_NE(0u, handle) << i;
    WCHAR got[MAX_PATH + 1];
    GetPrivateProfileStringW(section.c_str(), u"QualityList128", u"", got, MAX_PATH + 1, file.c_str());
    EXPECT_EQ(std::u16string(kRows[i].slot128), std::u16string(got)) << i;
    // Entry 0 is only the source of the derived name and must keep its text.
    GetPrivateProfileStringW(section.c_str(), u"QualityList0", u"", got, MAX_PATH + 1, file.c_str());
    EXPECT_EQ(std::u16string(kRows[i].entry0), std::u16string(got)) << i;
    ApiDisable(handle);
  }
}

}  // namespace

}  // namespace test_api_handles
