// DocumentPropertiesW and AdvancedDocumentPropertiesW run the printer's configuration library
// (the built interface library) in the calling process and return its answers.
#include <gtest/gtest.h>

#include <vector>

#include <prsht.h>
#include <windows.h>
#include <winspool.h>
#include "tests/core/ctx_context_support.h"
#include "zeptsim/spooler.h"
#include "zeptsim/ui_input.h"

namespace test_document_properties {

namespace {

using prntest::InDriverFolder;
using prntest::kPrinter;

constexpr LONG kDevmodeSize = 1236;
constexpr char16_t kCommonUi[] = u"C:\\Windows\\System32\\compstui.dll";

// Cancels a sheet that shows up, so that a sheet shown by mistake ends the call.
BOOL CancelSheet(void *) {
  HWND active = GetActiveWindow();
  if (!active) return FALSE;
  // A printer's first device sheet asks for its installed options first, in a dialog of its own
  // that OK ends; the sheet itself is cancelled.
  if (!SendMessageW(active, PSM_GETCURRENTPAGEHWND, 0, 0))
    PostMessageW(active, WM_COMMAND, IDOK, 0);
  else
    PostMessageW(active, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
  return TRUE;
}

class DocumentPropertiesTest : public ctxtest::ContextTest {
 protected:
  void SetUp() override {
    ContextTest::SetUp();
    ASSERT_TRUE(prntest::InstallHostFile(*machine, ZEPT_ZEPTUI_PATH, InDriverFolder(u"zeptui.dll")));
    printer = Open(kPrinter);
    // Held for the whole test, as a spooler client keeps its drivers' libraries loaded: the
    // calls below then share this instance.
    module = LoadLibraryW(InDriverFolder(u"zeptui.dll").c_str());
    ASSERT_NE(module, nullptr) << GetLastError();
  }
  void TearDown() override {
    if (module) FreeLibrary(module);
    ClosePrinter(printer);
    ContextTest::TearDown();
  }
  HANDLE printer = nullptr;
  HMODULE module = nullptr;
};

TEST_F(DocumentPropertiesTest, TheConfigurationLibraryAnswers) {
  // The machine without its common property-sheet library: every dialog fails.
  ASSERT_TRUE(DeleteFileW(kCommonUi));
  DEVMODEW input = {};
  input.dmSize = sizeof input;
  input.dmSpecVersion = DM_SPECVERSION;
  input.dmFields = DM_COPIES;
  input.dmCopies = 4;
  struct Case {
    const char *name;
    bool byName;  // no handle: the printer is opened by its name
    bool advanced;
    DWORD mode;
    bool withOutput;
    LONG result;
    short copies;  // of the output; 0 when nothing is written
  };
  const Case cases[] = {
      {"size", false, false, 0, false, kDevmodeSize, 0},
      {"size, by name", true, false, 0, false, kDevmodeSize, 0},
      {"defaults", false, false, DM_OUT_BUFFER, true, 1, 1},
      {"merged", true, false, DM_IN_BUFFER | DM_OUT_BUFFER, true, 1, 4},
      {"merged, public part only", true, false, DM_IN_BUFFER | DM_OUT_BUFFER, true, 1, 4},
      {"dialog: no common property-sheet library", false, false, DM_IN_BUFFER | DM_OUT_BUFFER | DM_PROMPT, true, -1, 0},
      {"advanced size", false, true, 0, false, kDevmodeSize, 0},  // 5
      {"advanced: no dialog", false, true, 0, true, 0, 0},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &k = cases[r];
    std::vector<BYTE> out(kDevmodeSize, 0);
    DEVMODEW *output = k.withOutput ? (DEVMODEW *)out.data() : nullptr;
    HANDLE h = k.byName ? nullptr : printer;
    // A full devmode of the driver as input, except in the public-only row.
    std::vector<BYTE> full(kDevmodeSize, 0);
    if (r != 4) {
      ASSERT_EQ(DocumentPropertiesW(nullptr, printer, (LPWSTR)kPrinter, (DEVMODEW *)full.data(), nullptr, DM_OUT_BUFFER), 1);
      ((DEVMODEW *)full.data())->dmCopies = 4;
      ((DEVMODEW *)full.data())->dmFields |= DM_COPIES;
    }
    DEVMODEW *in = r != 4 ? (DEVMODEW *)full.data() : &input;
    LONG result = k.advanced ? AdvancedDocumentPropertiesW(nullptr, h, (LPWSTR)kPrinter, output, in)
                             : DocumentPropertiesW(nullptr, h, (LPWSTR)kPrinter, output, in, k.mode);
    EXPECT_EQ(result, k.result) << "row " << r << " " << k.name;
    EXPECT_EQ(((DEVMODEW *)out.data())->dmCopies, k.copies) << "row " << r << " " << k.name;
    if (k.copies) {
      // The output takes the input's layout: a public-only input gets a public-only answer.
      WORD extra = r == 4 ? 0 : kDevmodeSize - sizeof(DEVMODEW);
      EXPECT_EQ(((DEVMODEW *)out.data())->dmDriverExtra, extra) << "row " << r;
    }
  }
}

TEST_F(DocumentPropertiesTest, UnreachablePrintersFail) {
  SetLastError(0);
  EXPECT_EQ(DocumentPropertiesW(nullptr, nullptr, (LPWSTR)u"No Such Printer", nullptr, nullptr, 0), -1);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PRINTER_NAME);
  SetLastError(0);
  EXPECT_EQ(AdvancedDocumentPropertiesW(nullptr, (HANDLE)(ULONG_PTR)0x1234, nullptr, nullptr, nullptr), -1);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);
  // A configuration library that is not a loadable module.
  FreeLibrary(module);
  module = nullptr;
  zepttest::WriteHostFile(machine->HostPath(InDriverFolder(u"zeptui.dll")), "library");
  EXPECT_EQ(DocumentPropertiesW(nullptr, printer, (LPWSTR)kPrinter, nullptr, nullptr, 0), -1);
  EXPECT_NE(GetLastError(), 0u);
}

// The printer's sheet through its configuration library and the system folder's common UI:
// the device sheet runs (the printer is republished) and a cancelled sheet answers FALSE.
TEST_F(DocumentPropertiesTest, PrinterProperties) {
  ZeptUiSetIdleHandler(CancelSheet, nullptr);
  const DWORD before = ZeptPrinterDsUpdateCount(kPrinter);
  EXPECT_FALSE(PrinterProperties(nullptr, printer));
  EXPECT_GT(ZeptPrinterDsUpdateCount(kPrinter), before) << "the device sheet ran";
  ZeptUiSetIdleHandler(nullptr, nullptr);
  SetLastError(0);
  EXPECT_FALSE(PrinterProperties(nullptr, nullptr));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);
}

// A common UI planted beside the configuration library or in the current folder is never
// loaded: without the system folder's, every sheet fails as without any.
TEST_F(DocumentPropertiesTest, PlantedCommonUiIsNotLoaded) {
  const std::string bytes = zepttest::ReadHostFile(machine->HostPath(kCommonUi));
  ASSERT_FALSE(bytes.empty());
  zepttest::WriteHostFile(machine->HostPath(InDriverFolder(u"compstui.dll")), bytes);
  ASSERT_TRUE(CreateDirectoryW(u"C:\\Planted", nullptr));
  zepttest::WriteHostFile(machine->HostPath(u"C:\\Planted\\compstui.dll"), bytes);
  WCHAR saved[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, saved);
  ASSERT_TRUE(SetCurrentDirectoryW(u"C:\\Planted"));
  ASSERT_TRUE(DeleteFileW(kCommonUi));
  ZeptUiSetIdleHandler(CancelSheet, nullptr);
  std::vector<BYTE> out(kDevmodeSize, 0);
  EXPECT_EQ(DocumentPropertiesW(nullptr, printer, (LPWSTR)kPrinter, (DEVMODEW *)out.data(), nullptr,
                                DM_OUT_BUFFER | DM_PROMPT),
            -1);
  EXPECT_EQ(AdvancedDocumentPropertiesW(nullptr, printer, (LPWSTR)kPrinter, (DEVMODEW *)out.data(), nullptr), 0);
  const DWORD before = ZeptPrinterDsUpdateCount(kPrinter);
  EXPECT_FALSE(PrinterProperties(nullptr, printer));
  EXPECT_EQ(ZeptPrinterDsUpdateCount(kPrinter), before) << "no sheet ran";
  ZeptUiSetIdleHandler(nullptr, nullptr);
  SetCurrentDirectoryW(saved);
}

}  // namespace

}  // namespace test_document_properties
