// Settings-API handles in the tests: the test printer with the sample model and the interface
// library the spooler runs during an enable, the API ini's version, and a handle opened for
// each test and closed after it.
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

#include <windows.h>
#include <winspool.h>
#include "exclude/api/api_handles.h"
#include "tests/core/ctx_context_support.h"

namespace apitest {

constexpr char kPrinterA[] = "Zept Office";

// `text` without the items (from "*OpenUI *NAME:" to their "*CloseUI") named in `names`.
inline std::string WithoutNodes(std::string text, std::initializer_list<const char *> names) {
  for (const char *name : names) {
    const size_t at = text.find(std::string("*OpenUI *") + name + ":");
    EXPECT_NE(at, std::string::npos) << name;
    if (at == std::string::npos) continue;
    const size_t close = text.find("*CloseUI", at);
    const size_t end = text.find('\n', close);
    text.erase(at, (end == std::string::npos ? text.size() : end + 1) - at);
  }
  return text;
}

class ApiHandleTest : public ctxtest::ContextTest {
 protected:
  void SetUp() override {
    ContextTest::SetUp();
    ASSERT_TRUE(prntest::InstallHostFile(*machine, ZEPT_ZEPTUI_PATH, prntest::InDriverFolder(u"zeptui.dll")));
    ApiResetVersions();
  }
  void TearDown() override {
    for (DWORD h : handles) ApiDisable(h);
    handles.clear();
    ApiResetVersions();
    ContextTest::TearDown();
  }
  // Sets the API ini's version key (null removes it).
  static void SetIniVersion(const char16_t *value) {
    HANDLE printer = Open(prntest::kPrinter);
    WCHAR path[MAX_PATH + 1];
    ApiGetIniPath(printer, path);
    ClosePrinter(printer);
    ASSERT_NE(0, path[0]);
    ASSERT_TRUE(WritePrivateProfileStringW(u"ZEPTAPI", u"ZEPTAPIVer", value, path));
  }
  // The sample model with `extra` model statements added at its end, as the printer's model
  // (before the handle is enabled).
  void UseModelWith(const std::string &extra) { UseModel(SampleModel() + "\n" + extra); }
  // A handle at API version `version` (the ini allows 16; the current version is chosen by the
  // init call); closed by TearDown.
  DWORD Enable(DWORD version) {
    SetIniVersion(u"16");
    DWORD handle = ApiEnable(kPrinterA);
    if (!handle) return 0;
    handles.push_back(handle);
    ApiInitData data = {0, version};
    ApiInit(handle, &data);
    return handle;
  }
  // The text of the sample model description.
  static std::string SampleModel() {
    std::ifstream in(ZEPT_SOURCE_DIR "/data/models/zept148.zmd", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Installs `text` as the printer's model description (read at the next enable).
  void UseModel(const std::string &text) {
    std::string path = machine->root() + "/variant.zmd";
    std::ofstream(path, std::ios::binary) << text;
    ASSERT_TRUE(prntest::InstallHostFile(*machine, path, prntest::InDriverFolder(u"zept148.zmd")));
  }
  std::vector<DWORD> handles;
};

}  // namespace apitest
