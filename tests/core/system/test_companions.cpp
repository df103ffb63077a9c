// The companion applications' registry values, and the hold that answers each kind once.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include <wchar16.h>
#include <windows.h>
#include "core/system/companions.h"
#include "tests/core/ctx_test_support.h"

namespace test_companions {

namespace {

using prntest::kPrinter;
using prntest::LightContext;

class CompanionTest : public ctxtest::CtxPrinterTest {
 protected:
  // Sets (value) or deletes (null) the job binder's registry value.
  static void SetJobBinder(const DWORD *value) {
    HKEY key = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExW(HKEY_LOCAL_MACHINE, u"Software\\ZORVA\\Plexavine\\JobBinder", 0,
                                             nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr));
    if (value)
      ASSERT_EQ(ERROR_SUCCESS, RegSetValueExW(key, u"INSTALL_COUNT", 0, REG_DWORD, (const BYTE *)value, 4));
    else
      RegDeleteValueW(key, u"INSTALL_COUNT");
    RegCloseKey(key);
  }
};

TEST_F(CompanionTest, RegistryValueTellsInstalled) {
  HANDLE printer = Open(kPrinter);
  LightContext c(printer, 0);
  const DWORD zero = 0, three = 3;
  struct Row {
    const DWORD *value;
    BOOL installed;
  };
  const Row rows[] = {{nullptr, FALSE}, {&zero, FALSE}, {&three, TRUE}};
  for (size_t i = 0; i < std::size(rows); i++) {
    SetJobBinder(rows[i].value);
    EXPECT_EQ(rows[i].installed, CompanionIsInstalled(COMPANION_JOB_BINDER, c.get())) << "row " << i;
  }
  EXPECT_FALSE(CompanionIsInstalled(COMPANION_PREVIEW, c.get())) << "no value";
  EXPECT_FALSE(CompanionIsInstalled(5, c.get())) << "an unknown kind";
  SetJobBinder(nullptr);
  ClosePrinter(printer);
}

// A held call answers each kind as it first did: a change of the registry meanwhile shows after
// the release; another context and another thread ask afresh; inner holds end nothing.
TEST_F(CompanionTest, HeldCallAsksOnce) {
  HANDLE printer = Open(kPrinter);
  LightContext a(printer, 0), b(printer, 0);
  const DWORD one = 1, zero = 0;
  SetJobBinder(&one);
  CompanionHoldAnswers(a.get());
  EXPECT_TRUE(CompanionIsInstalled(COMPANION_JOB_BINDER, a.get()));
  SetJobBinder(&zero);
  EXPECT_TRUE(CompanionIsInstalled(COMPANION_JOB_BINDER, a.get()));
  EXPECT_FALSE(CompanionIsInstalled(COMPANION_JOB_BINDER, b.get())) << "another context";
  CompanionHoldAnswers(b.get());  // holds nothing while a is held
  CompanionReleaseAnswers(b.get());
  BOOL onThread = TRUE;
  std::thread([&] { onThread = CompanionIsInstalled(COMPANION_JOB_BINDER, a.get()); }).join();
  EXPECT_FALSE(onThread) << "another thread";
  CompanionHoldAnswers(a.get());
  CompanionReleaseAnswers(a.get());
  EXPECT_TRUE(CompanionIsInstalled(COMPANION_JOB_BINDER, a.get())) << "the inner release ends nothing";
  CompanionReleaseAnswers(a.get());
  EXPECT_FALSE(CompanionIsInstalled(COMPANION_JOB_BINDER, a.get()));
  SetJobBinder(nullptr);
  ClosePrinter(printer);
}

}  // namespace

}  // namespace test_companions
