// User codes: from printer data when the server log code is in use, else from the user-code
// ini (keys created when missing, the most recently used code taken for an empty section);
// codes cut to 8 characters and emptied when they would break the job's quoted PJL; nothing for
// a client connection; the switched-off entry points.
#include <gtest/gtest.h>

#include <string>

#include "core/context/context.h"
#include "core/context/driver_paths.h"
#include "storage/data_dirs.h"
#include "tests/devicecomm/jobinfo_test_support.h"
#include "ui64/devicecomm/user_code.h"

namespace test_user_code {

namespace {

using namespace jobinfotest;

class UserCodeTest : public JobInfoTest {
 protected:
  void SetUp() override {
    JobInfoTest::SetUp();
    ASSERT_EQ(1u, PathCreateMachineDataDir(context));
    WCHAR path[MAX_PATH] = {};
    ASSERT_NE(nullptr, PathMakeMachineDirFile(path, MAX_PATH, u"zoruser.ini", context));
    ini = path;
    ASSERT_FALSE(ini.empty());
  }
  void PutPrinterBytes(const char16_t *name, const std::string &bytes) {
    ASSERT_EQ(DWORD(ERROR_SUCCESS),
              SetPrinterDataW(printer, (LPWSTR)name, REG_BINARY, (LPBYTE)bytes.data(), DWORD(bytes.size())));
  }
  std::string Key(const char16_t *section, const char16_t *key) {
    WCHAR value[64] = {};
    GetPrivateProfileStringW(section, key, u"(absent)", value, 64, ini.c_str());
    return zepttest::Narrow(value);
  }
  std::u16string ini;
};

// Each source of the code and what it leaves in the items and the ini.
TEST_F(UserCodeTest, LoadForPrinter) {
  struct Row {
    const char *serverUse;    // printer data bytes; null: absent
    const char *userCodeUse;
    std::string userCode;
    const char *iniText;      // null: no ini file
    DWORD use;
    const char *code, *dllCode;  // dllCode "keep": untouched
    DWORD fix;
    const char *iniUse, *iniCode, *iniMru;  // the ini's keys afterwards
  };
  const char *absent = "(absent)";
  const Row kRows[] = {
      {"\x01", "\x01", std::string("12345678\0", 9), nullptr, 1, "12345678", "keep", 0, absent, absent, absent},
      {"\x01", "\x01", "123456789AB", nullptr, 1, "12345678", "keep", 0, absent, absent, absent},  // no terminator
      {"\x01", "\x00", std::string("12\"45\0", 6), nullptr, 0, "", "keep", 0, absent, absent, absent},
      {"\x01", "\x01", std::string("12\x01" "4\0", 5), nullptr, 1, "", "keep", 0, absent, absent, absent},
      {"\x01", nullptr, "", nullptr, 0, "", "keep", 0, absent, absent, absent},  // unreadable values: 0, empty
      // 5
      {nullptr, "\x01", "99", nullptr, 0, "", "", 0, "0", "", ""},  // no ini: its keys created
      {"\x00", nullptr, "", "[ZORVA UserCode]\r\nMRUUserCode=4711\r\n", 0, "4711", "4711", 0, "0", "4711", "4711"},
      {nullptr, nullptr, "", "[Zept Office]\r\nUserCode=1\r\nUserCodeString=555\r\nUserCodeFIX=1\r\n", 1, "555", "555", 1,
       "1", "555", absent},
      {nullptr, nullptr, "", "[Zept Office]\r\nUserCode=1\r\nUserCodeString=a\"b\r\n", 1, "", "", 0, "1", "a\"b", absent},
      {nullptr, nullptr, "", "[Zept Office]\r\nUserCode=1\r\nUserCodeString=123456789012\r\n", 1, "12345678", "12345678",
       0, "1", "123456789012", absent},
      // 10
      {nullptr, nullptr, "", "[Zept Office]\r\nUserCode=\r\n[ZORVA UserCode]\r\nMRUUserCode=\r\n", 0, "", "", 0, "0",
       "", ""},
  };
  for (size_t r = 0; r < std::size(kRows); r++) {
    const Row &row = kRows[r];
    for (const char16_t *name : {u"ServerUse", u"UserCodeUse", u"UserCode"}) DeletePrinterDataW(printer, (LPWSTR)name);
    if (row.serverUse) PutPrinterBytes(u"ServerUse", std::string(row.serverUse, 1));
    if (row.userCodeUse) PutPrinterBytes(u"UserCodeUse", std::string(row.userCodeUse, 1));
    if (!row.userCode.empty()) PutPrinterBytes(u"UserCode", row.userCode);
    DeleteFileW(ini.c_str());
    if (row.iniText) zepttest::WriteHostFile(machine->HostPath(ini), row.iniText);
    ItemSetValueById(context, kLogCodeUse, 7);
    SetText(kLogCode, u"keep");
    SetText(kDllLogCode, u"keep");
    ItemSetValueById(context, kEnvUserCodeFix, 0);
    EXPECT_EQ(1u, UserCodeLoadForPrinter(context)) << "row " << r;
    EXPECT_EQ(row.use, Value(kLogCodeUse)) << "row " << r;
    EXPECT_EQ(row.code, Text(kLogCode)) << "row " << r;
    EXPECT_EQ(row.dllCode, Text(kDllLogCode)) << "row " << r;
    EXPECT_EQ(row.fix, Value(kEnvUserCodeFix)) << "row " << r;
    EXPECT_EQ(row.iniUse, Key(prntest::kPrinter, u"UserCode")) << "row " << r;
    EXPECT_EQ(row.iniCode, Key(prntest::kPrinter, u"UserCodeString")) << "row " << r;
    EXPECT_EQ(row.iniMru, Key(u"ZORVA UserCode", u"MRUUserCode")) << "row " << r;
  }
  // Nothing asked of the job-information library.
  EXPECT_TRUE(Calls().empty());
}

// A connection to another machine's printer loads nothing and writes nothing.
TEST_F(UserCodeTest, NothingForAClientConnection) {
  HANDLE client = Open(prntest::kClientPrinter);
  DriverContext *c = CtxCreate(client, client, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
  ASSERT_NE(nullptr, c);
  const BYTE one = 1;
  SetPrinterDataW(client, (LPWSTR)u"ServerUse", REG_BINARY, (LPBYTE)&one, 1);
  SetText(c, kLogCode, u"keep");
  ItemSetValueById(c, kLogCodeUse, 7);
  EXPECT_EQ(0u, UserCodeLoadForPrinter(c));
  EXPECT_EQ("keep", Text(c, kLogCode));
  EXPECT_EQ(7u, ItemGetValueById(c, kLogCodeUse, nullptr));
  EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(ini.c_str()));
  CtxFree(c, CTX_RELEASE_FREE);
  ClosePrinter(client);
}

// The set-up, reload, load and save entry points are switched off: they change nothing.
TEST_F(UserCodeTest, SwitchedOffForms) {
  SetText(kLogCode, u"keep");
  EXPECT_EQ(1u, UserCodeSetupIni(context));
  EXPECT_EQ(1u, UserCodeReload(context));
  UserCodeLoad(context);
  UserCodeSave(context);
  EXPECT_EQ("keep", Text(kLogCode));
  EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(ini.c_str()));
}

}  // namespace

}  // namespace test_user_code
