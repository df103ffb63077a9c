// The handlers of the print-method, watermark and finishing status identifiers in the tests:
// a settings-API handle on the test printer with the job-information library and its call log,
// the printer opened around every call as the status cores do, and structures built as bytes.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <windows.h>
#include <winspool.h>
#include "core/catalogue/item_lookup.h"
#include "core/catalogue/item_types.h"
#include "core/context/driver_paths.h"
#include "core/items/item_values.h"
#include "exclude/api/api_handles.h"
#include "exclude/api/api_shared.h"
#include "exclude/api/status_core.h"
#include "exclude/api/status_handlers.h"
#include "exclude/api/status_patterns.h"
#include "tests/exclude/api/api_handle_support.h"
#include "tests/support/jobinfo_log.h"
#include "zeptsim/machine.h"

namespace statusjobtest {

// A caller's structure of `size` bytes with its version.
struct Data {
  std::vector<BYTE> bytes;
  Data(size_t size, DWORD version) : bytes(size, 0) { Put(0, version); }
  StatusData *Get() { return reinterpret_cast<StatusData *>(bytes.data()); }
  void Put(size_t offset, DWORD value) { memcpy(bytes.data() + offset, &value, 4); }
  DWORD At(size_t offset) const {
    DWORD v;
    memcpy(&v, bytes.data() + offset, 4);
    return v;
  }
  // Text into a field: the bytes as given (no terminator added beyond what `text` has).
  void Text(size_t offset, const std::string &text) { memcpy(bytes.data() + offset, text.data(), text.size()); }
  std::string TextAt(size_t offset, size_t field) const {
    const char *p = reinterpret_cast<const char *>(bytes.data() + offset);
    return std::string(p, strnlen(p, field));
  }
};

class StatusJobTest : public apitest::ApiHandleTest {
 protected:
  void SetUp() override {
    ApiHandleTest::SetUp();
    ASSERT_TRUE(prntest::InstallHostFile(*machine, prntest::CompanionFile("ZORJC64.DLL"),
                                         prntest::InDriverFolder(u"ZORJC64.DLL")));
    ASSERT_TRUE(ZeptMachineSetSetting("acp", "1252"));
    ASSERT_TRUE(ZeptMachineSetSetting("jobinfo.log", "1"));
    if (const char *extra = ModelExtra()) {
      std::ifstream in(std::string(ZEPT_SOURCE_DIR) + "/data/models/zept148.zmd", std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf() << "\n" << extra;
      std::string path = machine->root() + "/variant.zmd";
      std::ofstream(path, std::ios::binary) << text.str();
      ASSERT_TRUE(prntest::InstallHostFile(*machine, path, prntest::InDriverFolder(u"zept148.zmd")));
    }
    handle = Enable(16);
    ASSERT_NE(0u, handle);
    context = ApiGetContext(handle);
    ASSERT_NE(nullptr, context);
    std::u16string file = PathGetUserSettingsFile(context);
    CreateDirectoryW(file.substr(0, file.rfind(u'\\')).c_str(), nullptr);
    Calls();
  }
  void TearDown() override {
    ZeptMachineSetSetting("jobinfo.state", "");
    ZeptMachineSetSetting("jobinfo.log", "");
    ZeptMachineSetSetting("jobinfo.calls", "");
    ZeptProcessSetUser("Administrator", 1);
    ApiHandleTest::TearDown();
  }

  // Model statements added at the end of the sample model for the fixture's printer; null: none.
  virtual const char *ModelExtra() const { return nullptr; }

  static const StatusHandlerRow *Row(DWORD id) {
    StatusHandlerTable table = StatusHandlersJob();
    for (size_t i = 0; i < table.count; i++)
      if (table.rows[i].id == id) return &table.rows[i];
    return nullptr;
  }

  // The handler's set and, when it accepted, its check, with the printer open, a fresh
  // previous-values snapshot and last error 7 standing, as the set core calls them (without
  // the core's snapshots, dependent rules and stores). 1 or -1; `lastError` receives the handle's code.
  LONG Set(DWORD id, Data &data, DWORD mode = 0) {
    const StatusHandlerRow *row = Row(id);
    if (!row || !row->set) return -2;
    HANDLE printer = nullptr;
    if (!ApiOpenPrinter(context, &printer, nullptr)) return -3;
    ChangedIdBitmap bitmap = {};
    StatusPrepareSet(context, StatusIdFind(id), data.Get(), &bitmap);
    ApiGetBlock(handle)->lastError = 7;
    LONG result = (LONG)row->set(context, id, data.Get(), &bitmap, mode);
    if (result == 1 && row->check) result = (LONG)row->check(context, id, data.Get(), &bitmap, mode);
    lastError = ApiGetBlock(handle)->lastError;
    ApiClosePrinter(context, printer);
    return result;
  }
  LONG Get(DWORD id, Data *data, DWORD version) {
    const StatusHandlerRow *row = Row(id);
    if (!row || !row->get) return -2;
    HANDLE printer = nullptr;
    if (!ApiOpenPrinter(context, &printer, nullptr)) return -3;
    ApiGetBlock(handle)->lastError = 0;
    LONG result = row->get(context, id, data ? data->Get() : nullptr, version);
    lastError = ApiGetBlock(handle)->lastError;
    ApiClosePrinter(context, printer);
    return result;
  }

  ULONGLONG Value(WORD id) const { return ItemGetValueById(context, id, nullptr); }
  void SetValue(WORD id, ULONGLONG value) { ItemSetValueById(context, id, value); }
  std::string Text(WORD id) const {
    ItemRow *row = nullptr;
    const char *p = reinterpret_cast<const char *>(ItemGetValueById(context, id, &row));
    return p && row ? std::string(p, strnlen(p, ItemTypeGetSize(row->type))) : std::string("(none)");
  }

  // The job-information library's calls since the last look; the log is emptied.
  static std::string Calls() { return zepttest::TakeJobInfoLog(); }
  // The user settings file's bytes.
  std::string UserFile() const {
    HANDLE file = CreateFileW(PathGetUserSettingsFile(context), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return "(missing)";
    std::string bytes(1 << 20, '\0');
    DWORD read = 0;
    ReadFile(file, bytes.data(), (DWORD)bytes.size(), &read, nullptr);
    CloseHandle(file);
    bytes.resize(read);
    return bytes;
  }

  // [ZEPTAPI] ZEPTAPIFunc1 of the printer's API ini.
  static void SetFuncFlags(const char16_t *value) {
    HANDLE printer = Open(prntest::kPrinter);
    WCHAR path[MAX_PATH + 1];
    ApiGetIniPath(printer, path);
    ClosePrinter(printer);
    ASSERT_TRUE(WritePrivateProfileStringW(u"ZEPTAPI", u"ZEPTAPIFunc1", value, path));
  }

  DWORD handle = 0;
  DriverContext *context = nullptr;
  DWORD lastError = 0;
};

}  // namespace statusjobtest
