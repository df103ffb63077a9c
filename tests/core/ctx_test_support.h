// Shared setup of the tests of names, paths, data directories and contexts: the test printers
// of prn_test_support.h, the machine's profile library taken away and put back, the registry and client values that
// place the machine data directory, and the terminal-server answer.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include <wchar16.h>
#include <windows.h>
#include <winspool.h>
#include "core/system/os_tests.h"
#include "tests/core/prn_test_support.h"
#include "zeptsim/machine.h"
#include "zeptsim/users.h"

namespace ctxtest {

constexpr char16_t kSystemFolder[] = u"C:\\Windows\\System32\\";

class CtxPrinterTest : public prntest::PrinterTest {
 protected:
  void SetUp() override {
    PrinterTest::SetUp();
    OsResetCachedFacts();
  }
  void TearDown() override {
    ZeptProcessSetUser("Administrator", 1);
    OsResetCachedFacts();
    PrinterTest::TearDown();
  }

  // Puts the machine's user-profile library (which every new machine has) back into the system
  // folder after RemoveUserEnv took it away.
  bool InstallUserEnv() {
    return prntest::InstallHostFile(*machine, ZEPT_BINARY_DIR "/platform/sysmodules/userenv.so",
                                    std::u16string(kSystemFolder) + u"userenv.dll");
  }
  void RemoveUserEnv() { DeleteFileW((std::u16string(kSystemFolder) + u"userenv.dll").c_str()); }

  // Sets (value) or deletes (null) the registry value of the machine data directory.
  static void SetRegistryDir(const char16_t *value) {
    HKEY key = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\ZORVA\\ZeptDrv", 0, nullptr, 0,
                                             KEY_ALL_ACCESS, nullptr, &key, nullptr));
    if (value) {
      ASSERT_EQ(ERROR_SUCCESS, RegSetValueExW(key, u"_ZEPTDirectory", 0, REG_SZ, (const BYTE *)value,
                                              (DWORD)((WcsLen(value) + 1) * sizeof(WCHAR))));
    } else {
      RegDeleteValueW(key, u"_ZEPTDirectory");
    }
    RegCloseKey(key);
  }

  // Sets (value) or deletes (null) a string value of the printer's data.
  static void SetPrinterString(HANDLE printer, const char16_t *name, const char16_t *value) {
    if (value) {
      ASSERT_EQ((DWORD)ERROR_SUCCESS, SetPrinterDataW(printer, (LPWSTR)name, REG_SZ, (LPBYTE)value,
                                                      (DWORD)((WcsLen(value) + 1) * sizeof(WCHAR))));
    } else {
      DeletePrinterDataW(printer, (LPWSTR)name);
    }
  }

  // Makes the machine a terminal server (through the helper library) or not, and forgets the
  // answer the process kept.
  void SetTerminalServer(bool on) {
    ASSERT_TRUE(InstallCompanion());
    ASSERT_TRUE(ZeptMachineSetSetting("terminal_server", on ? "1" : "0"));
    OsResetCachedFacts();
  }
};

}  // namespace ctxtest
