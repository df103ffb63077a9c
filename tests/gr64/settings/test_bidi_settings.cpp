// The graphics library's bidirectional state: zdmBiDirect of a document's settings from the
// ini state or the printer data flag, and its form of the refresh when a context opens (run by
// context creation through the library's variant table; nothing written back).
#include <gtest/gtest.h>

#include <string>

#include <windows.h>
#include <winspool.h>
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/context/library_start.h"
#include "core/devmode/environment.h"
#include "core/devmode/paper_geometry.h"
#include "core/devmode/public_fields.h"
#include "core/system/companions.h"
#include "gr64/lib/settings/render_settings.h"
#include "tests/core/ctx_context_support.h"
#include "tests/support/library_variants.h"

namespace test_bidi_settings {

namespace {

using prntest::kPrinter;

constexpr int kAbsent = -1;

class BidiSettingsTest : public ctxtest::ContextTest {
 protected:
  void SetUp() override {
    ContextTest::SetUp();
    printer = Open(kPrinter);
    ASSERT_NE(nullptr, printer);
  }
  void TearDown() override {
    CtxSetVariant(nullptr);
    if (context) CtxFree(context, CTX_RELEASE_FREE);
    ClosePrinter(printer);
    ContextTest::TearDown();
  }
  void Create() {
    if (context) CtxFree(context, CTX_RELEASE_FREE);
    context = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
    ASSERT_NE(nullptr, context);
  }
  // The ini file in the machine data directory, which the installation would have made.
  std::u16string IniPath() {
    WCHAR dir[MAX_PATH] = {}, path[MAX_PATH] = {};
    PathGetMachineDir(dir, MAX_PATH, context);
    CreateDirectoryW(dir, nullptr);
    PathMakeMachineDirFile(path, MAX_PATH, u"zorbidi.ini", context);
    return path;
  }
  // The ini state's keys of the printer's section; kAbsent leaves the key out.
  void SetIni(int flag, int func) {
    std::u16string path = IniPath();
    LPCWSTR section = PrnGetPrinterName(context);
    WritePrivateProfileStringW(section, nullptr, nullptr, path.c_str());
    if (flag != kAbsent) WritePrivateProfileStringW(section, u"BidiFlag", flag ? u"1" : u"0", path.c_str());
    if (func != kAbsent) {
      std::u16string text;
      for (char c : std::to_string(func)) text += char16_t(c);
      WritePrivateProfileStringW(section, u"BidiFunc", text.c_str(), path.c_str());
    }
  }
  void SetPrinterFlag(int flag) {
    WCHAR name[] = u"BidiFlag";
    if (flag == kAbsent) {
      DeletePrinterDataW(printer, name);
      return;
    }
    DWORD value = (DWORD)flag;
    ASSERT_EQ(ERROR_SUCCESS, SetPrinterDataW(printer, name, REG_DWORD, (LPBYTE)&value, sizeof value));
  }

  HANDLE printer = nullptr;
  DriverContext *context = nullptr;
};

// The ini state decides for a printer that is no client connection and whose section has the
// key; otherwise bit 0 of the printer data flag.
TEST_F(BidiSettingsTest, DocumentFlagFromTheStoredState) {
  const struct {
    BYTE client;
    int iniFlag, printerFlag;
    BYTE biDirect;
  } cases[] = {
      {0, 1, 0, 1},
      {0, 0, 1, 0},
      {0, kAbsent, 1, 1},
      {0, kAbsent, 0, 0},
      {0, kAbsent, kAbsent, 0},  // 4
      {0, kAbsent, 2, 0},        // bit 0 only
      {1, 1, 0, 0},              // a client connection reads printer data
      {1, 0, 3, 1},
  };
  Create();
  for (size_t r = 0; r < std::size(cases); r++) {
    const auto &k = cases[r];
    SetIni(k.iniFlag, kAbsent);
    SetPrinterFlag(k.printerFlag);
    DevmodeSetEnvServerClientMode(context, k.client);
    DevmodeSetEnvBiDirect(context, 7);
    BidiSyncEnvFlag(context);
    EXPECT_EQ(DevmodeGetEnvBiDirect(context), k.biDirect) << "row " << r;
  }
}

// A new context of the graphics library takes zdmBidiFunc from a set ini state; the section
// stays where it is.
TEST_F(BidiSettingsTest, ContextOpenTakesTheIniState) {
  const struct {
    int iniFlag, func;
    BYTE bidiFunc;
  } cases[] = {
      {1, 5, 5},
      {0, 5, 0},
      {kAbsent, 9, 0},
      {1, 300, 300 & 0xFF},
  };
  Create();
  const std::u16string path = IniPath();
  const std::u16string section = PrnGetPrinterName(context);
  CtxSetVariant(gr::gLibraryVariants.context);
  for (size_t r = 0; r < std::size(cases); r++) {
    SetIni(cases[r].iniFlag, cases[r].func);
    Create();
    EXPECT_EQ(DevmodeGetEnvBidiFunc(context), cases[r].bidiFunc) << "row " << r;
    EXPECT_EQ(GetPrivateProfileIntW(section.c_str(), u"BidiFunc", -1, path.c_str()), (UINT)cases[r].func)
        << "row " << r;
  }
  // The interface library's variant has no refresh of its own yet: the ini state is not read.
  CtxSetVariant(nullptr);
  SetIni(1, 5);
  Create();
  EXPECT_EQ(DevmodeGetEnvBidiFunc(context), 0) << "without the graphics library's form";
  EXPECT_EQ(BidiRefreshOnOpenRendering(nullptr), 1u);
}

}  // namespace

}  // namespace test_bidi_settings
