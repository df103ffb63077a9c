// The job-information client against the job-information library in the driver folder: reads
// into the items (cuts, the telephone line's number, what leaves an item as it was), each
// request's calls in the library's log, the loads that fail, the user-name probes at interface
// versions 517 and 516, the bracket a caller keeps, and the printer data of two users.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "companions/zorjc64_variants.h"
#include "core/context/context.h"
#include "core/context/context_cache.h"
#include "core/model/model_nodes.h"
#include "tests/devicecomm/jobinfo_test_support.h"
#include "ui64/devicecomm/jobinfo_client.h"

namespace test_jobinfo_client {

namespace {

using jobinfotest::JobInfoTest;
using namespace jobinfotest;

// JobInfoGetByMask between JobInfoOpen and JobInfoClose: what each library state and text
// leaves in the items. "keep" marks an item left as it was.
TEST_F(JobInfoTest, GetByMaskFillsTheItems) {
  struct Row {
    const char *state;
    std::u16string userCode, owner, telLine;  // stored texts; empty: not stored
    DWORD mask;
    const char *userCodeAfter, *ownerAfter;
    LONG telLineAfter;  // -1: kept (7)
  };
  const Row kRows[] = {
      {"", u"U1", u"Ann", u"12", 0x41, "U1", "keep", 12},            // user code and telephone line only
      {"", u"123456789012", u"An owner name longer than sixteen", u"255", 0x43, "12345678", "An owner name lo", 255},
      {"", u"U1", u"", u"300", 0x41, "U1", "keep", -1},               // a line above 255
      {"", u"U1", u"", u"1a", 0x40, "keep", "keep", -1},              // not a number
      {"", u"", u"", u"", 0x43, "keep", "keep", -1},                  // nothing stored
      // 5
      {"answer13", u"U1", u"Ann", u"12", 0x43, "keep", "keep", -1},
      {"empty", u"U1", u"Ann", u"12", 0x43, "keep", "keep", -1},
      {"huge", u"U1", u"Ann", u"12", 0x43, "keep", "keep", -1},       // sizes over 64 KiB are not read
      {"failquery", u"U1", u"Ann", u"12", 0x43, "keep", "keep", -1},
      {"failread", u"U1", u"Ann", u"12", 0x43, "keep", "keep", -1},   // a failed read keeps the item
  };
  for (size_t r = 0; r < std::size(kRows); r++) {
    const Row &row = kRows[r];
    std::vector<std::pair<DWORD, std::u16string>> texts;
    if (!row.userCode.empty()) texts.push_back({JC_CAT_USER_CODE, row.userCode});
    if (!row.owner.empty()) texts.push_back({JC_CAT_OWNER_NAME, row.owner});
    if (!row.telLine.empty()) texts.push_back({JC_CAT_TEL_LINE, row.telLine});
    ASSERT_TRUE(ZeptMachineSetSetting("jobinfo.state", ""));
    Store(texts);
    ASSERT_TRUE(ZeptMachineSetSetting("jobinfo.state", row.state));
    SetText(kUserCode, u"keep");
    SetText(kOwner, u"keep");
    ItemSetValueById(context, kTelLine, 7);
    JobInfoOpen(context);
    JobInfoGetByMask(context, row.mask);
    JobInfoClose(context);
    EXPECT_EQ(row.userCodeAfter, Text(kUserCode)) << "row " << r;
    EXPECT_EQ(row.ownerAfter, Text(kOwner)) << "row " << r;
    EXPECT_EQ(row.telLineAfter < 0 ? 7u : ULONGLONG(row.telLineAfter), Value(kTelLine)) << "row " << r;
  }
}

// Each request's calls, as the library recorded them. Secrets never appear.
TEST_F(JobInfoTest, RequestsAgainstTheLog) {
  const std::string open = "open \"" + PrinterName() + "\" -> 0";
  SetText(kUserCode, u"4711");
  SetText(kOwner, u"Ann");
  SetText(kJobPassword, u"pw");
  ItemSetValueById(context, kTelLine, 12);
  const DWORD telDefault = ModelGetDefaultValue(kTelLine, context);
  struct Row {
    const char *what;
    std::vector<std::string> calls;
  };
  const Row kRows[] = {
      {"put 0x47", {"set 1 kind 1 size 18 ******** -> 0", "set 2 kind 1 size 34 \"Ann\" -> 0",
                    "set 3 kind 1 size 18 ******** -> 0", "set 7 kind 1 size 32 \"12\" -> 0"}},
      {"put 0x700", {"set 256 kind 1 size 32 \"ZEPT\" -> 0", "set 257 kind 1 size 32 \"" + Text(1250) + "\" -> 0",
                     "set 258 kind 4 size 4 0x9 -> 0"}},
      {"clear and put 0x42", {"set 2 kind 1 size 34 \"\" -> 0",
                              "set 7 kind 1 size 32 \"" + std::to_string(telDefault) + "\" -> 0"}},
      {"get 0x3", {"query 1 -> 0 flags 1", "get 1 kind 1 sizing 0 -> 0 needed 10", "get 1 kind 1 buffer 18 -> 0 needed 10",
                   "query 2 -> 0 flags 0"}},
      {"notify 9", {"notify 9 -> 0"}},
      // 5
      {"environment", {"setenvironment 1 {8 9 0} -> 0"}},
  };
  for (size_t r = 0; r < std::size(kRows); r++) {
    const Row &row = kRows[r];
    const std::string what = row.what;
    JobInfoOpen(context);
    ASSERT_EQ((std::vector<std::string>{"getinterface 517 -> 0", open}), Calls()) << "row " << r;
    if (what == "put 0x47") JobInfoPutByMask(context, 0x47);
    if (what == "put 0x700") JobInfoPutByMask(context, 0x700);
    if (what == "clear and put 0x42") JobInfoClearAndPutByMask(context, 0x42);
    if (what == "get 0x3") JobInfoGetByMask(context, 0x3);
    if (what == "notify 9") {
      EXPECT_EQ(0u, JobInfoNotify(context, 9)) << "row " << r;
    }
    if (what == "environment") {
      EXPECT_EQ(0u, JobInfoSetEnvironment(context)) << "row " << r;
    }
    EXPECT_EQ(row.calls, Calls()) << "row " << r;
    JobInfoClose(context);
    EXPECT_EQ((std::vector<std::string>{"close -> 0", "dispose 517 -> 0"}), Calls()) << "row " << r;
  }
  // Clear and put took the telephone line's model default and emptied the owner; clearing
  // without the library takes 0.
  EXPECT_EQ(telDefault, Value(kTelLine));
  EXPECT_EQ("", Text(kOwner));
  JobInfoClearItemsByMask(context, 0x40);
  EXPECT_EQ(0u, Value(kTelLine));
  EXPECT_TRUE(Calls().empty());
  // Without a connection nothing is asked.
  JobInfoPutByMask(context, 0x3FFF);
  JobInfoGetByMask(context, 0x3FFF);
  EXPECT_EQ(0u, JobInfoNotify(context, 9));
  EXPECT_EQ(0u, JobInfoSetEnvironment(context));
  EXPECT_TRUE(Calls().empty());
}

// Categories outside the table, and those only sent, are refused with 0x20000001.
TEST_F(JobInfoTest, CategoriesOutsideTheTable) {
  JobInfoOpen(context);
  Calls();
  const struct {
    DWORD category;
    bool get;
  } kRows[] = {{12, true}, {12, false}, {0, false}, {256, true}, {258, true}, {259, false}};
  for (size_t r = 0; r < std::size(kRows); r++) {
    const DWORD result = kRows[r].get ? JobInfoGetCategory(context, kRows[r].category)
                                      : JobInfoPutCategory(context, kRows[r].category, JOB_INFO_REQUEST_PUT);
    EXPECT_EQ(0x20000001u, result) << "row " << r;
  }
  EXPECT_TRUE(Calls().empty());
  JobInfoClose(context);
}

// Fetch and send open and close everything they use, fetch clears the provider flags; a load
// that fails answers at once, leaving them.
TEST_F(JobInfoTest, FetchAndSendCycles) {
  Store({{JC_CAT_USER_CODE, u"U9"}});
  const std::string open = "open \"" + PrinterName() + "\" -> 0";
  ItemSetValueById(context, kEnvUserCodeGet, 1);
  ItemSetValueById(context, kEnvUserCodeDll, 1);
  EXPECT_EQ(0u, JobInfoRequest(context, JOB_INFO_REQUEST_FETCH, 0x1));
  EXPECT_EQ((std::vector<std::string>{"getinterface 517 -> 0", open, "query 1 -> 0 flags 1",
                                      "get 1 kind 1 sizing 0 -> 0 needed 6", "get 1 kind 1 buffer 18 -> 0 needed 6",
                                      "close -> 0", "dispose 517 -> 0"}),
            Calls());
  EXPECT_EQ("U9", Text(kUserCode));
  EXPECT_EQ(0u, Value(kEnvUserCodeGet));
  EXPECT_EQ(0u, Value(kEnvUserCodeDll));
  EXPECT_EQ(nullptr, context->workArea->jobInfo.library);
  EXPECT_EQ(0u, JobInfoRequest(context, JOB_INFO_REQUEST_SEND, 0x8));
  EXPECT_EQ((std::vector<std::string>{"getinterface 517 -> 0", open, "set 4 kind 1 size 18 \"\" -> 0", "close -> 0",
                                      "dispose 517 -> 0"}),
            Calls());
  // Reset clears only the flags.
  ItemSetValueById(context, kEnvUserCodeGet, 1);
  EXPECT_EQ(0u, JobInfoRequest(context, JOB_INFO_REQUEST_RESET_FLAGS, 0x3FFF));
  EXPECT_EQ(0u, Value(kEnvUserCodeGet));
  EXPECT_TRUE(Calls().empty());
  // Without the library: the system's error, flags and items as they were.
  ASSERT_TRUE(DeleteFileW(Library().c_str()));
  ItemSetValueById(context, kEnvUserCodeGet, 1);
  EXPECT_EQ(DWORD(ERROR_MOD_NOT_FOUND), JobInfoRequest(context, JOB_INFO_REQUEST_FETCH, 0x1));
  EXPECT_EQ(1u, Value(kEnvUserCodeGet));
  EXPECT_EQ(DWORD(ERROR_MOD_NOT_FOUND), JobInfoRequest(context, JOB_INFO_REQUEST_SEND, 0x1));
  EXPECT_EQ(0u, JobInfoCanConnect(context));
  EXPECT_EQ(nullptr, context->workArea->jobInfo.library);
}

// A sheet merge's fetch leaves the library loaded with the context, yet each fetch opens its own
// connection and so reads what another caller stored meanwhile; a cached context keeps the
// library, and the context's end gives it back.
TEST_F(JobInfoTest, MergeFetchKeepsTheLibraryWithTheContext) {
  const std::string open = "open \"" + PrinterName() + "\" -> 0";
  struct Row {
    std::u16string stored;
    bool load;  // the fetch loads the library
    const char *needed;
  };
  const Row kRows[] = {{u"U1", true, "6"}, {u"U22", false, "8"}, {u"U333", false, "10"}};
  for (size_t r = 0; r < std::size(kRows); r++) {
    const Row &row = kRows[r];
    Store({{JC_CAT_USER_CODE, row.stored}});
    ItemSetValueById(context, kEnvUserCodeGet, 1);
    EXPECT_EQ(0u, JobInfoFetchKeepingLibrary(context, 0x1)) << "row " << r;
    std::vector<std::string> expected;
    if (row.load) expected.push_back("getinterface 517 -> 0");
    const std::string needed = row.needed;
    for (const std::string &c : {open, std::string("query 1 -> 0 flags 1"), "get 1 kind 1 sizing 0 -> 0 needed " + needed,
                                 "get 1 kind 1 buffer 18 -> 0 needed " + needed, std::string("close -> 0")})
      expected.push_back(c);
    EXPECT_EQ(expected, Calls()) << "row " << r;
    EXPECT_EQ(zepttest::Narrow(row.stored), Text(kUserCode)) << "row " << r;
    EXPECT_EQ(0u, Value(kEnvUserCodeGet)) << "row " << r;
    EXPECT_NE(nullptr, context->workArea->jobInfo.library) << "row " << r;
    EXPECT_EQ(nullptr, context->workArea->jobInfo.connection) << "row " << r;
  }
  // The plain fetch of a page leaves the loaded library as it found it.
  JobInfoFetchByMask(context, 0x1);
  EXPECT_NE(nullptr, context->workArea->jobInfo.library);
  Calls();
  CtxClose(context);
  EXPECT_TRUE(Calls().empty()) << "a cached context keeps the library";
  CtxFlushCache(TRUE);
  context = nullptr;
  EXPECT_EQ((std::vector<std::string>{"dispose 517 -> 0"}), Calls());
}

// Loads that fail leave an empty block and answer the failure.
TEST_F(JobInfoTest, LoadFailures) {
  struct Row {
    const char *state;
    bool noDispose;  // the library without its dispose export
    bool missing;    // no library in the driver folder
    DWORD result;
    std::vector<std::string> calls;
  };
  const Row kRows[] = {
      {"", false, false, 0, {"getinterface 517 -> 0"}},
      {"v516", false, false, 1, {"getinterface 517 -> 1"}},       // an older library: nothing agreed
      {"", true, false, DWORD(ERROR_PROC_NOT_FOUND), {}},
      {"", false, true, DWORD(ERROR_MOD_NOT_FOUND), {}},
  };
  for (size_t r = 0; r < std::size(kRows); r++) {
    const Row &row = kRows[r];
    ASSERT_TRUE(ZeptMachineSetSetting("jobinfo.state", row.state));
    DeleteFileW(Library().c_str());
    if (!row.missing) {
      ASSERT_TRUE(prntest::InstallHostFile(*machine,
                                           row.noDispose ? std::string(zeptbuild::kJobInfoLibraryWithoutDispose)
                                                         : prntest::CompanionFile("ZORJC64.DLL"),
                                           Library()))
          << "row " << r;
    }
    JobInfoBlock &block = context->workArea->jobInfo;
    EXPECT_EQ(row.result, JobInfoLoad(&block, context)) << "row " << r;
    EXPECT_EQ(row.calls, Calls()) << "row " << r;
    EXPECT_EQ(row.result == 0, block.library != nullptr) << "row " << r;
    EXPECT_EQ(row.result == 0, block.table != nullptr) << "row " << r;
    JobInfoUnload(&block);
    EXPECT_EQ(nullptr, block.library) << "row " << r;
    Calls();
  }
}

// The user-name probes at 517 (the state brackets and the value of category 9) and with an
// older library that grants only 516 (nothing asked).
TEST_F(JobInfoTest, UserNameProbes) {
  Store({{JC_CAT_AUTH_USER_NAME, u"ann"}});
  const std::string open = "open \"" + PrinterName() + "\" -> 0";
  const std::vector<std::string> flags = {"state 2 0 -> 0", "getvalue 9 kind 1 4 size 4 -> 0 value 0x100",
                                          "state 0 2 -> 0"};
  struct Row {
    const char *state;
    DWORD hasFlag, probed;
    std::vector<std::string> hasCalls, probeCalls;
  };
  std::vector<std::string> withFlag = {"getinterface 517 -> 0", open};
  withFlag.insert(withFlag.end(), flags.begin(), flags.end());
  std::vector<std::string> probe = withFlag;
  for (const char *c : {"state 3 0 -> 0", "get 9 kind 1 sizing 0 -> 0 needed 8", "state 0 3 -> 0"}) probe.push_back(c);
  withFlag.push_back("close -> 0");
  withFlag.push_back("dispose 517 -> 0");
  probe.push_back("close -> 0");
  probe.push_back("dispose 517 -> 0");
  const std::vector<std::string> noFlag = {"getinterface 517 -> 0", open, "state 2 0 -> 0",
                                           "getvalue 9 kind 1 4 size 4 -> 13", "state 0 2 -> 0", "close -> 0",
                                           "dispose 517 -> 0"};
  const std::vector<std::string> failValue = {"getinterface 517 -> 0", open, "state 2 0 -> 0",
                                              "getvalue 9 kind 1 4 size 4 -> 1", "state 0 2 -> 0", "close -> 0",
                                              "dispose 517 -> 0"};
  const Row kRows[] = {
      {"userflag", 1, 1, withFlag, probe},
      {"", 0, 0, noFlag, noFlag},
      {"failvalue", 0, 0, failValue, failValue},
      {"v516", 0, 0, {"getinterface 517 -> 1"}, {"getinterface 517 -> 1"}},
  };
  for (size_t r = 0; r < std::size(kRows); r++) {
    const Row &row = kRows[r];
    ASSERT_TRUE(ZeptMachineSetSetting("jobinfo.state", row.state));
    EXPECT_EQ(row.hasFlag, JobInfoHasUserNameFlag(context)) << "row " << r;
    EXPECT_EQ(row.hasCalls, Calls()) << "row " << r << "\n" << Joined(row.hasCalls);
    EXPECT_EQ(nullptr, context->workArea->jobInfo.library) << "row " << r;
    EXPECT_EQ(row.probed, JobInfoProbeUserName(printer)) << "row " << r;
    EXPECT_EQ(row.probeCalls, Calls()) << "row " << r << "\n" << Joined(row.probeCalls);
  }
}

// The flag probe closes only what it opened: a caller's bracket survives it, and fetch and send
// within the bracket leave the connection open too.
TEST_F(JobInfoTest, CallersBracketSurvives) {
  ASSERT_TRUE(ZeptMachineSetSetting("jobinfo.state", "userflag"));
  JobInfoOpen(context);
  const JobInfoBlock before = context->workArea->jobInfo;
  ASSERT_NE(nullptr, before.connection);
  Calls();
  EXPECT_EQ(1u, JobInfoHasUserNameFlag(context));
  JobInfoFetchByMask(context, 0x1);
  JobInfoSendByMask(context, 0x700);
  EXPECT_EQ(1u, JobInfoCanConnect(context));
  const std::string calls = Joined(Calls());
  EXPECT_EQ(std::string::npos, calls.find("close")) << calls;
  EXPECT_EQ(std::string::npos, calls.find("getinterface")) << calls;
  EXPECT_EQ(before.connection, context->workArea->jobInfo.connection);
  EXPECT_EQ(before.library, context->workArea->jobInfo.library);
  JobInfoClose(context);
  EXPECT_EQ((std::vector<std::string>{"close -> 0", "dispose 517 -> 0"}), Calls());
}

// The context forms of the state call and the value get act only above version 516.
TEST_F(JobInfoTest, ContextFormsNeedVersionAbove516) {
  ASSERT_TRUE(ZeptMachineSetSetting("jobinfo.state", "userflag"));
  JobInfoOpen(context);
  Calls();
  const struct {
    WORD version;
    DWORD value;
    size_t calls;
  } kRows[] = {{517, 0x100, 2}, {516, 0, 0}, {0, 0, 0}};
  for (size_t r = 0; r < std::size(kRows); r++) {
    context->workArea->jobInfo.version = kRows[r].version;
    DWORD value = 0xCDCDCDCD;
    EXPECT_EQ(0u, JobInfoConnectionSetState(context, 2, 0)) << "row " << r;
    EXPECT_EQ(0u, JobInfoConnectionGetValue(context, 9, &value)) << "row " << r;
    EXPECT_EQ(kRows[r].value, value) << "row " << r;
    EXPECT_EQ(kRows[r].calls, Calls().size()) << "row " << r;
  }
  context->workArea->jobInfo.version = 517;
  JobInfoClose(context);
  DWORD value = 0xCDCDCDCD;
  EXPECT_EQ(0u, JobInfoConnectionGetValue(context, 9, &value));
  EXPECT_EQ(0u, value);
}

// Printer data of the job strings, written by two administrators (only they may write printer
// data): the password and key categories only protected, each user reading only what that user
// stored; a value stored unprotected is read as it stands.
TEST_F(JobInfoTest, TwoUsersPrinterData) {
  const struct {
    WORD item;
    const char *name;
    const char16_t *admin, *carol;
    bool secret;
  } kRows[] = {
      {kJobPassword, "zdmJOBPassword", u"adm-pw", u"car-pw", true},
      {kStoredPassword, "zdmStoredPassword", u"adm-st", u"car-st", true},
      {kNetworkKey, "wdmAuthenticationNetworkKey", u"adm-network-key", u"car-network-key", true},
      {kAuthPassword, "wdmAuthenticationPassword", u"adm-auth-password", u"car-auth-password", true},
      {kUserId, "zdmUserID", u"admid", u"carid", false},
  };
  constexpr DWORD kMask = 0x4 | 0x8 | 0x80 | 0x1000 | 0x2000;
  ASSERT_TRUE(ZeptUserAdd("carol", TRUE));
  auto contextAs = [&](const char *user) {
    EXPECT_TRUE(ZeptProcessSetUser(user, 1));
    CtxFlushCache(TRUE);
    HANDLE h = Open(prntest::kPrinter);
    DriverContext *c = CtxCreate(h, h, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
    EXPECT_NE(nullptr, c);
    return std::make_pair(h, c);
  };
  auto release = [](std::pair<HANDLE, DriverContext *> p) {
    CtxFree(p.second, CTX_RELEASE_FREE);
    ClosePrinter(p.first);
  };
  auto storedBytes = [&](const char *name) {
    BYTE data[2048] = {};
    DWORD type = 0, needed = 0;
    const std::u16string wide(name, name + strlen(name));
    GetPrinterDataW(printer, (LPWSTR)wide.c_str(), &type, data, sizeof data, &needed);
    return std::string(reinterpret_cast<char *>(data), needed);
  };
  for (const char *writer : {"Administrator", "carol"}) {
    auto w = contextAs(writer);
    for (const auto &row : kRows) SetText(w.second, row.item, std::string(writer) == "carol" ? row.carol : row.admin);
    JobInfoSaveItemsByMask(w.second, kMask);
    release(w);
    ZeptProcessSetUser("Administrator", 1);
    for (size_t r = 0; r < std::size(kRows); r++) {
      const std::u16string clear = std::string(writer) == "carol" ? kRows[r].carol : kRows[r].admin;
      const std::string narrow(clear.begin(), clear.end());
      const std::string bytes = storedBytes(kRows[r].name);
      EXPECT_EQ(kRows[r].secret, bytes.find(narrow) == std::string::npos) << writer << " row " << r;
    }
    for (const char *reader : {"Administrator", "carol"}) {
      auto c = contextAs(reader);
      for (const auto &row : kRows) SetText(c.second, row.item, u"before");
      EXPECT_EQ(0u, JobInfoLoadItemsByMask(c.second, kMask));
      const bool own = std::string(reader) == writer;
      for (size_t r = 0; r < std::size(kRows); r++) {
        const std::u16string clear = std::string(writer) == "carol" ? kRows[r].carol : kRows[r].admin;
        const std::string expected = own || !kRows[r].secret ? std::string(clear.begin(), clear.end()) : "";
        EXPECT_EQ(expected, Text(c.second, kRows[r].item)) << writer << " read by " << reader << " row " << r;
      }
      release(c);
    }
  }
  ZeptProcessSetUser("Administrator", 1);
  // A value written before protection, no longer than the field, is read as it stands.
  const char plain[9] = "oldpw";
  ASSERT_EQ(DWORD(ERROR_SUCCESS), SetPrinterDataW(printer, (LPWSTR)u"zdmJOBPassword", REG_BINARY, (LPBYTE)plain, 9));
  SetText(kJobPassword, u"before");
  JobInfoLoadItemsByMask(context, 0x4);
  EXPECT_EQ("oldpw", Text(kJobPassword));
  // Nothing was asked of the library.
  EXPECT_TRUE(Calls().empty());
}

// JobInfoSync: without the library the printer's log code becomes the job's user code; with it
// only the driver categories are sent.
TEST_F(JobInfoTest, SyncAtDocumentStart) {
  const BYTE one = 1;
  const char code[9] = "87654321";
  ASSERT_EQ(DWORD(ERROR_SUCCESS), SetPrinterDataW(printer, (LPWSTR)u"ServerUse", REG_BINARY, (LPBYTE)&one, 1));
  ASSERT_EQ(DWORD(ERROR_SUCCESS), SetPrinterDataW(printer, (LPWSTR)u"UserCodeUse", REG_BINARY, (LPBYTE)&one, 1));
  ASSERT_EQ(DWORD(ERROR_SUCCESS), SetPrinterDataW(printer, (LPWSTR)u"UserCode", REG_BINARY, (LPBYTE)code, 9));
  SetText(kUserCode, u"job");
  ItemSetValueById(context, kEnvUserCodeGet, 1);
  JobInfoSync(context);
  const std::string open = "open \"" + PrinterName() + "\" -> 0";
  const std::vector<std::string> driverSend = {
      "getinterface 517 -> 0", open, "set 256 kind 1 size 32 \"ZEPT\" -> 0",
      "set 257 kind 1 size 32 \"" + Text(1250) + "\" -> 0", "set 258 kind 4 size 4 0x9 -> 0", "close -> 0",
      "dispose 517 -> 0"};
  std::vector<std::string> expected = {"getinterface 517 -> 0", open, "close -> 0", "dispose 517 -> 0"};
  expected.insert(expected.end(), driverSend.begin(), driverSend.end());
  EXPECT_EQ(expected, Calls());
  EXPECT_EQ("job", Text(kUserCode));
  EXPECT_EQ(1u, Value(kEnvUserCodeGet));
  ASSERT_TRUE(DeleteFileW(Library().c_str()));
  JobInfoSync(context);
  EXPECT_EQ("87654321", Text(kUserCode));
  EXPECT_EQ(1u, Value(kLogCodeUse));
  EXPECT_EQ(0u, Value(kEnvUserCodeGet));
  // The use flag off: the job's code stays.
  const BYTE zero = 0;
  ASSERT_EQ(DWORD(ERROR_SUCCESS), SetPrinterDataW(printer, (LPWSTR)u"UserCodeUse", REG_BINARY, (LPBYTE)&zero, 1));
  SetText(kUserCode, u"job");
  JobInfoSync(context);
  EXPECT_EQ("job", Text(kUserCode));
}

}  // namespace

}  // namespace test_jobinfo_client
