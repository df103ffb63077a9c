// Bidirectional tests: the test printer with the bidirectional-status library in its driver
// folder, the driver's model listed in the factory settings file, the machine data directory
// made, a script for the printer's device, and a handler set that plays the chapter and
// print-method sets' part in the tray import.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <windows.h>
#include <winspool.h>
#include "companions/zor4man64/printer_script.h"
#include "core/catalogue/item_lookup.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/devmode/environment.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_values.h"
#include "storage/data_dirs.h"
#include "tests/core/ctx_context_support.h"
#include "ui64/devicecomm/bidi_query.h"
#include "ui64/devicecomm/bidi_state.h"
#include "zeptsim/machine.h"
#include "zeptsim/users.h"

namespace bidites {

using prntest::kPrinter;
constexpr char16_t kDriverModel[] = u"ZEPT C5500";

// Separator groups 1-3 follow capability bits 0x20, 0x40, 0x80; group 0 any of them.
inline INT ChapterPart(DriverContext *, DWORD code, void *record, void *) {
  if (code == BIDI_NOTIFY_TRAY_DETAILS) {
    static_cast<BidiNotifyTrayDetails *>(record)->answer = 1;
  } else if (code == BIDI_NOTIFY_CHAPTER_SEPARATOR) {
    auto *r = static_cast<BidiNotifyChapterSeparator *>(record);
    const ULONGLONG bits = r->group ? (0x10ull << r->group) : 0xE0ull;
    r->answer = (r->caps & bits) ? 1 : 0;
  } else if (code == BIDI_NOTIFY_CHAPTER_DEFAULT) {
    auto *r = static_cast<BidiNotifyChapterDefault *>(record);
    if (r->caps & 0x20) *r->func |= 0x4;
  }
  return 0;
}
inline const FeatureHandlerSet kChapterPart[] = {{0, nullptr, nullptr, nullptr, ChapterPart}};

class BidiTest : public ctxtest::ContextTest {
 protected:
  void SetUp() override {
    ContextTest::SetUp();
    printer = Open(kPrinter);
    ASSERT_NE(nullptr, printer);
    ASSERT_TRUE(prntest::InstallHostFile(*machine, prntest::CompanionFile("zor4man64.dll"),
                                         prntest::InDriverFolder(u"zor4man64.dll")));
    Create();
    ASSERT_EQ(PathCreateMachineDataDir(context), 1u);
    ASSERT_TRUE(WritePrivateProfileStringW(u"Models", prntest::kDriver, kDriverModel, FactoryFile().c_str()));
  }
  void TearDown() override {
    CtxSetVariant(nullptr);
    if (context) CtxFree(context, CTX_RELEASE_FREE);
    ClosePrinter(printer);
    ContextTest::TearDown();
  }
  // A fresh sheets context of the printer (kind 0), with the chapter part's handler set.
  void Create(HANDLE on = nullptr) {
    if (context) CtxFree(context, CTX_RELEASE_FREE);
    CtxFlushCache(TRUE);
    HANDLE h = on ? on : printer;
    context = CtxCreate(h, h, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
    ASSERT_NE(nullptr, context);
    FeatureHandlersFree(context);
    ASSERT_EQ((DWORD)ERROR_SUCCESS, FeatureHandlersCreateFrom(context, kChapterPart, 1));
  }
  std::u16string FactoryFile() { return PathGetFactorySettingsFile(context); }
  std::u16string BidiIni() {
    WCHAR path[MAX_PATH] = {};
    PathMakeMachineDirFile(path, MAX_PATH, u"zorbidi.ini", context);
    return path;
  }
  // The device's script: entries "KEY=VALUE".
  static void Script(const std::u16string &name, const std::vector<std::string> &entries) {
    std::map<std::string, std::string> map;
    for (const std::string &e : entries) map[e.substr(0, e.find('='))] = e.substr(e.find('=') + 1);
    const std::string key = printerscript::SettingKey(printerscript::Utf8(name.c_str()));
    ASSERT_TRUE(ZeptMachineSetSetting(key.c_str(), printerscript::Format(map).c_str()));
  }
  static std::vector<std::string> FullScript() {
    return {"model=ZEPT C5500", "trays=3,4,2",   "papers=23,22,0",    "media=1,3,99", "caps=5,33,520",
            "options=1,104,105,106", "memory=262144", "version=V1.23", "emulation=E2.5", "other=OTHER TEXT",
            "memtype=2"};
  }
  ULONGLONG Item(WORD id) { return ItemGetValueById(context, id, nullptr); }
  std::string Text(WORD id) {
    ItemRow *row = nullptr;
    const char *p = (const char *)(ULONG_PTR)ItemGetValueById(context, id, &row);
    return p ? std::string(p, strnlen(p, ItemTypeGetSize(row->type))) : std::string("(none)");
  }
  bool PrinterDword(const char16_t *name, DWORD &value) {
    DWORD type = 0, needed = 0;
    value = 0;
    return GetPrinterDataW(printer, (LPWSTR)name, &type, (LPBYTE)&value, sizeof value, &needed) == ERROR_SUCCESS;
  }
  void SetPrinterDword(const char16_t *name, DWORD value) {
    ASSERT_EQ((DWORD)ERROR_SUCCESS, SetPrinterDataW(printer, (LPWSTR)name, REG_BINARY, (LPBYTE)&value, sizeof value));
  }
  std::u16string IniKey(const char16_t *key, const char16_t *section = kPrinter) {
    WCHAR buffer[300] = {};
    GetPrivateProfileStringW(section, key, u"(absent)", buffer, 300, BidiIni().c_str());
    return buffer;
  }

  HANDLE printer = nullptr;
  DriverContext *context = nullptr;
};

}  // namespace bidites
