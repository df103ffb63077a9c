// Each export of the interface library, loaded through the machine's loader, answers what its
// worker answers for the same request (test_exports.cpp checks the export list itself).
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <windows.h>
#include <winddiui.h>
#include "tests/core/ctx_context_support.h"
#include "ui64/pages/document_sheets.h"

namespace test_zeptui_exports {

namespace {

using prntest::InDriverFolder;
using prntest::kPrinter;

const std::set<std::string> kExports = {
    "DevQueryPrintEx",           "DllMain",           "DrvAdvancedDocumentProperties",
    "DrvConvertDevMode",         "DrvDeviceCapabilities", "DrvDevicePropertySheets",
    "DrvDocumentEvent",          "DrvDocumentProperties", "DrvDocumentPropertySheets",
    "DrvPrinterEvent",           "DrvUpgradePrinter", "PrinterProperties",
};

template <typename F>
F Export(HMODULE module, const char *name) {
  return (F)(void (*)(void))GetProcAddress(module, name);
}

// TearDown frees the library while contexts it made are still cached and young (the clock is
// frozen): under the sanitizers a context its process detach left behind shows as a leak.
class ZeptuiForwardTest : public ctxtest::ContextTest {
 protected:
  void SetUp() override {
    ContextTest::SetUp();
    ASSERT_TRUE(prntest::InstallHostFile(*machine, ZEPT_ZEPTUI_PATH, InDriverFolder(u"zeptui.dll")));
    // Without the common property-sheet library the dialogs answer at once, the same on both
    // sides.
    ASSERT_TRUE(DeleteFileW((std::u16string(ctxtest::kSystemFolder) + u"compstui.dll").c_str()));
    module = LoadLibraryW(InDriverFolder(u"zeptui.dll").c_str());
    ASSERT_NE(module, nullptr) << GetLastError();
    for (const std::string &name : kExports) ASSERT_NE(GetProcAddress(module, name.c_str()), nullptr) << name;
    printer = Open(kPrinter);
  }
  void TearDown() override {
    ClosePrinter(printer);
    if (module) FreeLibrary(module);
    ContextTest::TearDown();
  }
  HMODULE module = nullptr;
  HANDLE printer = nullptr;
};

// The document-properties exports give their worker's answers and output bytes.
TEST_F(ZeptuiForwardTest, DocumentPropertiesAnswerAsTheirWorkers) {
  auto properties = Export<PFN_DrvDocumentProperties>(module, "DrvDocumentProperties");
  auto advanced = Export<PFN_DrvAdvancedDocumentProperties>(module, "DrvAdvancedDocumentProperties");
  auto sheets = Export<PFN_DrvDocumentPropertySheets>(module, "DrvDocumentPropertySheets");
  struct Case {
    const char *name;
    int entry;  // 0 properties, 1 advanced, 2 sheet function without a record, 3 with a record
    DWORD mode;
    bool withOutput;
  };
  const Case cases[] = {
      {"mode 0", 0, 0, true},
      {"no output", 0, DM_IN_BUFFER | DM_OUT_BUFFER, false},
      {"merge and copy", 0, DM_IN_BUFFER | DM_OUT_BUFFER, true},
      {"dialog", 0, DM_IN_BUFFER | DM_OUT_BUFFER | DM_PROMPT, true},
      {"advanced without output", 1, 0, false},  // 4
      {"advanced", 1, 0, true},
      {"sheet function without a record", 2, DM_OUT_BUFFER, true},
      {"sheet function, icon reason", 3, DM_OUT_BUFFER, true},
  };
  DEVMODEW input = {};
  input.dmSize = sizeof input;
  input.dmSpecVersion = DM_SPECVERSION;
  input.dmFields = DM_COPIES;
  input.dmCopies = 4;
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &k = cases[r];
    std::vector<BYTE> outputs[2];
    LONG answers[2];
    for (int side = 0; side < 2; side++) {  // 0 the export, 1 the worker in this process
      outputs[side].assign(DEVMODE_TOTAL_SIZE, 0x5a);
      DEVMODEW *out = k.withOutput ? (DEVMODEW *)outputs[side].data() : nullptr;
      DOCUMENTPROPERTYHEADER header = {sizeof header, 0, printer, (LPWSTR)kPrinter, &input, out, 0, k.mode};
      PROPSHEETUI_INFO info = {};
      info.cbSize = sizeof info;
      info.Reason = PROPSHEETUI_REASON_GET_ICON;
      info.lParamInit = (LPARAM)&header;
      switch (k.entry) {
        case 0:
          answers[side] = side ? DocProperties(nullptr, printer, (LPWSTR)kPrinter, out, &input, k.mode)
                               : properties(nullptr, printer, (LPWSTR)kPrinter, out, &input, k.mode);
          break;
        case 1:
          answers[side] = side ? DocAdvancedProperties(nullptr, printer, (LPWSTR)kPrinter, out, &input)
                               : advanced(nullptr, printer, (LPWSTR)kPrinter, out, &input);
          break;
        case 2:
          answers[side] = side ? DocPropertySheets(nullptr, (LPARAM)&header) : sheets(nullptr, (LPARAM)&header);
          break;
        default:
          answers[side] = side ? DocPropertySheets(&info, 0) : sheets(&info, 0);
          break;
      }
    }
    EXPECT_EQ(answers[0], answers[1]) << "row " << r << " " << k.name;
    EXPECT_EQ(outputs[0], outputs[1]) << "row " << r << " " << k.name;
  }
}

// The device sheet's entry points answer their failures (no header; no common UI); the
// conversion, document-event, printer-event and upgrade exports answer through their workers.
TEST_F(ZeptuiForwardTest, EntryPointsAnswerTheirFailures) {
  auto convert = Export<PFN_DrvConvertDevMode>(module, "DrvConvertDevMode");
  auto deviceSheets = Export<PFN_DrvDevicePropertySheets>(module, "DrvDevicePropertySheets");
  auto event = Export<PFN_DrvDocumentEvent>(module, "DrvDocumentEvent");
  auto printerEvent = Export<PFN_DrvPrinterEvent>(module, "DrvPrinterEvent");
  auto upgrade = Export<PFN_DrvUpgradePrinter>(module, "DrvUpgradePrinter");
  auto printerProperties = Export<PFN_PrinterProperties>(module, "PrinterProperties");
  LONG size = DEVMODE_TOTAL_SIZE;
  SetLastError(0);
  EXPECT_FALSE(convert((LPWSTR)kPrinter, nullptr, nullptr, &size, CDM_DRIVER_DEFAULT));  // no output
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INSUFFICIENT_BUFFER);
  PROPSHEETUI_INFO info = {};
  info.cbSize = sizeof info;
  info.Reason = PROPSHEETUI_REASON_INIT;
  EXPECT_EQ(deviceSheets(&info, 0), -1);
  EXPECT_EQ(event(printer, nullptr, DOCUMENTEVENT_CREATEDCPRE, 0, nullptr, 0, nullptr), DOCUMENTEVENT_SUCCESS);
  EXPECT_EQ(event(printer, nullptr, DOCUMENTEVENT_ENDDOC, 0, nullptr, 0, nullptr), DOCUMENTEVENT_UNSUPPORTED);
  EXPECT_TRUE(printerEvent((LPWSTR)kPrinter, 5, 0, 0));  // an event the library ignores
  EXPECT_FALSE(upgrade(1, nullptr));
  EXPECT_FALSE(printerProperties(nullptr, printer));
  auto main = Export<BOOL(WINAPI *)(HINSTANCE, DWORD, LPVOID)>(module, "DllMain");
  EXPECT_TRUE(main(module, DLL_THREAD_ATTACH, nullptr));
  EXPECT_TRUE(main(module, DLL_THREAD_DETACH, nullptr));
}

}  // namespace

}  // namespace test_zeptui_exports
