// The installation check as a user meets it through the tool: the first 'settings show' of a
// client connection (whose file the printer's initialisation made when it was added) records the
// driver's version once; a later one changes nothing until the stored version differs.
#include <gtest/gtest.h>

#include <string>

#include <windows.h>
#include <winspool.h>
#include "core/context/driver_paths.h"
#include "core/system/memory.h"
#include "core/system/printer_info.h"
#include "tests/support/zeptsim_fixture.h"

namespace test_zeptsim_install_check {

namespace {

using Result = zepttest::CommandResult;
using zepttest::Narrow;

constexpr char16_t kConnection[] = u"\\\\printhost\\Shared";
constexpr char kConnectionArg[] = "'\\\\printhost\\Shared'";

class ZeptsimInstallCheckTest : public zepttest::ZeptsimOfficeTest {
 protected:
  void SetUp() override {
    ZeptsimOfficeTest::SetUp();
    Result add = zepttest::RunZeptsim(M() + "printer add " + kConnectionArg);
    ASSERT_EQ(add.exit, 0) << add.output;
    HANDLE printer = nullptr;
    PRINTER_DEFAULTSW d = {nullptr, nullptr, PRINTER_ACCESS_USE};
    ASSERT_TRUE(OpenPrinterW((LPWSTR)kConnection, &printer, &d)) << GetLastError();
    PRINTER_INFO_2W *info = (PRINTER_INFO_2W *)PrnGetPrinterInfo(printer, 2);
    ASSERT_NE(info, nullptr);
    WCHAR path[MAX_PATH] = {};
    EXPECT_TRUE(PathGetDataFileOfInfo(path, 0, PATH_DATA_MACHINE, printer, info));
    MemFree(info);
    ClosePrinter(printer);
    file = path;
    ASSERT_FALSE(file.empty());
  }
  std::string Key(const char16_t *key) {
    WCHAR text[64] = {};
    GetPrivateProfileStringW(kConnection, key, u"<none>", text, 64, file.c_str());
    return Narrow(text);
  }
  // The file's bytes with the values of the set-up time stamps left out: each check of a
  // connection whose default package never ran sets it up again and stamps the time, which moves
  // on when a second passes between two checks.
  std::string Bytes() {
    std::string bytes = zepttest::ReadHostFile(machine->HostPath(file));
    const std::string key = "\nDrvInstTime=";
    for (size_t at = bytes.find(key); at != std::string::npos; at = bytes.find(key, at)) {
      at += key.size();
      bytes.replace(at, bytes.find_first_of("\r\n", at) - at, "<time>");
    }
    return bytes;
  }
  Result Show() { return zepttest::RunZeptsim(M() + "settings show " + kConnectionArg); }

  std::u16string file;  // the connection's settings file in its data directory
};

TEST_F(ZeptsimInstallCheckTest, ClientConnectionIsSetUpOnceAndAfterADriverUpdate) {
  EXPECT_EQ("<none>", Key(u"DrvInstVersion"));
  Result first = Show();
  ASSERT_EQ(first.exit, 0) << first.output;
  EXPECT_EQ("7.61", Key(u"DrvInstVersion"));
  const std::string after = Bytes();

  // Nothing to do the second time: the file keeps every byte but the time stamp's.
  EXPECT_NE(std::string::npos, after.find("\nDrvInstTime=<time>")) << after;
  Result second = Show();
  ASSERT_EQ(second.exit, 0) << second.output;
  EXPECT_EQ(after, Bytes());

  // A connection set up by an older driver gets the new version written.
  ASSERT_TRUE(WritePrivateProfileStringW(kConnection, u"BatchInstallDone", u"1", file.c_str()));
  ASSERT_TRUE(WritePrivateProfileStringW(kConnection, u"DrvInstVersion", u"7.60", file.c_str()));
  Result update = Show();
  ASSERT_EQ(update.exit, 0) << update.output;
  EXPECT_EQ("7.61", Key(u"DrvInstVersion"));
}

}  // namespace

}  // namespace test_zeptsim_install_check
