// Job-information tests: a sheets context of the test printer with the job-information library
// in its driver folder, the library's call log switched on, and helpers that store the user's
// texts through the library itself and read the context's items.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <windows.h>
#include <winspool.h>
#include "core/catalogue/item_lookup.h"
#include "core/catalogue/item_types.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "gr64/lib/jobinfo/job_info_ops.h"
#include "tests/core/ctx_context_support.h"
#include "tests/support/jobinfo_log.h"
#include "zeptsim/machine.h"
#include "zeptsim/users.h"

namespace jobinfotest {

constexpr WORD kUserId = 202, kUserCode = 203, kOwner = 204, kDocument = 206, kJobPassword = 207,
               kStoredPassword = 208, kTelNo = 231, kTelLine = 232, kAuthUser = 1112, kAuthPassword = 1113,
               kNetworkKey = 1114, kLogCodeUse = 10002, kLogCode = 10003, kDllLogCode = 10273;
constexpr WORD kEnvUserCodeFix = 715, kEnvUserCodeGet = 716, kEnvUserCodeDll = 719;

class JobInfoTest : public ctxtest::SheetContextTest {
 protected:
  void SetUp() override {
    SheetContextTest::SetUp();
    ASSERT_TRUE(prntest::InstallHostFile(*machine, prntest::CompanionFile("ZORJC64.DLL"), Library()));
    ASSERT_TRUE(ZeptMachineSetSetting("acp", "1252"));
    ASSERT_TRUE(ZeptMachineSetSetting("jobinfo.log", "1"));
    Calls();
  }
  void TearDown() override {
    ZeptMachineSetSetting("jobinfo.state", "");
    ZeptMachineSetSetting("jobinfo.log", "");
    ZeptMachineSetSetting("jobinfo.calls", "");
    ZeptProcessSetUser("Administrator", 1);
    SheetContextTest::TearDown();
  }
  static std::u16string Library() { return prntest::InDriverFolder(u"ZORJC64.DLL"); }
  static std::string PrinterName() { return zepttest::Narrow(prntest::kPrinter); }

  // The calls the library recorded since the last look; the log is emptied.
  static std::vector<std::string> Calls() { return zepttest::TakeJobInfoCalls(); }
  static std::string Joined(const std::vector<std::string> &calls) {
    std::string all;
    for (const std::string &c : calls) all += c + "\n";
    return all;
  }

  // Replaces the current user's texts of the printer in the library: every category of
  // `texts` set, every other one removed. Not recorded in the log.
  void Store(const std::vector<std::pair<DWORD, std::u16string>> &texts) {
    ZeptMachineSetSetting("jobinfo.log", "");
    const std::string state = State();
    ZeptMachineSetSetting("jobinfo.state", "");
    HMODULE library = LoadLibraryW(Library().c_str());
    ASSERT_NE(nullptr, library) << GetLastError();
    auto get = reinterpret_cast<JcGetInterfaceFn>(reinterpret_cast<void (*)()>(GetProcAddress(library, JC_GET_INTERFACE)));
    ASSERT_NE(nullptr, get);
    void *table = nullptr;
    ASSERT_EQ(0u, get(JC_VERSION_JOB_INFO, &table));
    const JobInfoOps *ops = static_cast<const JobInfoOps *>(table);
    JcSession session = nullptr;
    ASSERT_EQ(0u, ops->open(prntest::kPrinter, &session));
    for (DWORD c : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 11u}) ops->set(session, c, JC_KIND_TEXT, nullptr, 0);
    for (const auto &t : texts)
      EXPECT_EQ(0u, ops->set(session, t.first, JC_KIND_TEXT, t.second.c_str(), DWORD((t.second.size() + 1) * 2)));
    ops->close(session);
    FreeLibrary(library);
    ZeptMachineSetSetting("jobinfo.state", state.c_str());
    ZeptMachineSetSetting("jobinfo.log", "1");
    Calls();
  }
  static std::string State() {
    char value[32] = {};
    ZeptMachineGetSetting("jobinfo.state", "", value, sizeof value);
    return value;
  }

  std::string Text(WORD id) const { return Text(context, id); }
  static std::string Text(DriverContext *c, WORD id) {
    ItemRow *row = nullptr;
    const char *p = reinterpret_cast<const char *>(ItemGetValueById(c, id, &row));
    return p && row ? std::string(p, strnlen(p, ItemTypeGetSize(row->type))) : std::string("(none)");
  }
  void SetText(WORD id, const char16_t *text) { SetText(context, id, text); }
  static void SetText(DriverContext *c, WORD id, const char16_t *text) {
    ItemRow *row = ItemFindById(c, id);
    ASSERT_NE(nullptr, row) << id;
    ItemSetText(c, row, text);
  }
  ULONGLONG Value(WORD id) const { return ItemGetValueById(context, id, nullptr); }
};

}  // namespace jobinfotest
