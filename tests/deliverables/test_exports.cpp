// The three deliverables load into one process and export nothing but their entry points.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

namespace test_exports {

namespace {

// Checks three built shared libraries against one table of paths and expected symbol names. One
// test opens them side by side with dlopen and compares their DllMain addresses. The other runs nm
// on each file and compares the parsed names with the table as sets, so listing order does not
// matter.
struct Deliverable {
  const char *path;
  std::set<std::string> exports;
};

const Deliverable kDeliverables[] = {
    {ZEPT_ZEPTUI_PATH,
     {"DevQueryPrintEx", "DllMain", "DrvAdvancedDocumentProperties", "DrvConvertDevMode", "DrvDeviceCapabilities",
      "DrvDevicePropertySheets", "DrvDocumentEvent", "DrvDocumentProperties", "DrvDocumentPropertySheets",
      "DrvPrinterEvent", "DrvUpgradePrinter", "PrinterProperties"}},
    {ZEPT_ZEPTGR_PATH, {"DllMain", "DrvQueryDriverInfo", "DrvEnableDriver", "DrvDisableDriver"}},
    {ZEPT_ZEPTEXC_PATH,
     {"DllMain",
      "ExcFreeExclusive", "ExcGetCommandBase", "ExcGetCommandChange", "ExcGetCommandValue", "ExcGetDriverDevmode",
      "ExcGetExclusive", "ExcGetIniFileName", "ExcGetPrinterOption", "ExcGetPrinterValue", "ExcGetWaterMarkList",
      "ExcSetCommandBase", "ExcUpdateCommand",
      "ZeptDrvCheckAPIVer", "ZeptDrvDisable", "ZeptDrvEnable", "ZeptDrvGetCaps", "ZeptDrvGetDevmode",
      "ZeptDrvGetDevmodeEx", "ZeptDrvGetLastError", "ZeptDrvGetStatus", "ZeptDrvInit", "ZeptDrvRestoreQualityData",
      "ZeptDrvSaveQualityData", "ZeptDrvSetStatus"}},
};

// Names the linker itself adds to every shared library.
bool IsLinkerSymbol(const std::string &s) {
  return s == "_init" || s == "_fini" || s == "_edata" || s == "_end" || s == "__bss_start";
}

// Returns an empty set when the pipe cannot be opened; since each table row expects names, the
// comparison then fails instead of passing unnoticed.
std::set<std::string> DefinedDynamicSymbols(const char *path) {
  std::set<std::string> out;
  std::string cmd = std::string("nm -D --defined-only ") + path;
  FILE *p = popen(cmd.c_str(), "r");
  if (!p) return out;
  char line[4096];
  while (fgets(line, sizeof line, p)) {
    std::string s(line);
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    // The name is the last column: "0000000000001139 T DllMain" gives "DllMain".
    size_t sp = s.rfind(' ');
    std::string name = sp == std::string::npos ? s : s.substr(sp + 1);
    // A versioned symbol carries a suffix, so "DllMain@@V1" is cut at the first '@' to "DllMain".
    size_t at = name.find('@');
    if (at != std::string::npos) name = name.substr(0, at);
    if (!name.empty() && !IsLinkerSymbol(name)) out.insert(name);
  }
  pclose(p);
  return out;
}

TEST(Deliverables, LoadTogetherInOneProcess) {
  void *handles[3];
  for (int i = 0; i < 3; i++) {
    // RTLD_NOW makes an unresolved symbol fail here rather than at a later call; RTLD_LOCAL keeps
    // the equally named DllMain symbols from binding to one another.
    handles[i] = dlopen(kDeliverables[i].path, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handles[i], nullptr) << kDeliverables[i].path << ": " << dlerror();
    EXPECT_NE(dlsym(handles[i], "DllMain"), nullptr) << kDeliverables[i].path;
  }
  // Each library answers with its own entry point, not another's.
  EXPECT_NE(dlsym(handles[0], "DllMain"), dlsym(handles[1], "DllMain"));
  EXPECT_NE(dlsym(handles[1], "DllMain"), dlsym(handles[2], "DllMain"));
  for (void *h : handles) dlclose(h);
}

TEST(Deliverables, ExportOnlyTheirEntryPoints) {
  for (size_t i = 0; i < std::size(kDeliverables); i++) {
    std::set<std::string> got = DefinedDynamicSymbols(kDeliverables[i].path);
    // Fails on a missing name as well as an extra one, and EXPECT lets the remaining libraries
    // still be checked.
    EXPECT_EQ(got, kDeliverables[i].exports) << "row " << i << ": " << kDeliverables[i].path;
  }
}

}  // namespace

}  // namespace test_exports
