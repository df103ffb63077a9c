// Several processes write printer data and registry values of one machine at the same time;
// afterwards every write is there.
#include <string>

#include <winreg.h>
#include "tests/platform/winspool/spool_fixture.h"
#include "tests/support/child.h"

namespace test_concurrency {

namespace {

using namespace spooltest;

constexpr int kWriters = 4;
constexpr int kWritesEach = 30;
constexpr char16_t kKey[] = u"SOFTWARE\\ZeptConcurrent";

std::u16string ValueName(int writer, int i) {
  std::string s = "w" + std::to_string(writer) + "_" + std::to_string(i);
  return std::u16string(s.begin(), s.end());
}
DWORD ValueOf(int writer, int i) { return (DWORD)(writer * 1000 + i); }

// Writes kWritesEach printer data values and registry values, interleaved; 0 when all succeed.
ZEPT_CHILD(writer) {
  int w = std::stoi(args.at(0));
  PRINTER_DEFAULTSW d = {nullptr, nullptr, PRINTER_ALL_ACCESS};
  HANDLE h = nullptr;
  if (!OpenPrinterW((LPWSTR)kPrinter, &h, &d)) return 10;
  HKEY k = nullptr;
  if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, kKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr)) return 11;
  for (int i = 0; i < kWritesEach; i++) {
    std::u16string name = ValueName(w, i);
    DWORD v = ValueOf(w, i);
    if (SetPrinterDataW(h, (LPWSTR)name.c_str(), REG_DWORD, (LPBYTE)&v, 4)) return 12;
    if (RegSetValueExW(k, name.c_str(), 0, REG_DWORD, (const BYTE *)&v, 4)) return 13;
  }
  RegCloseKey(k);
  ClosePrinter(h);
  return 0;
}

class ConcurrencyTest : public SpoolTest {};

TEST_F(ConcurrencyTest, EveryWriteOfEveryProcessIsSeen) {
  zepttest::Child children[kWriters];
  for (int w = 0; w < kWriters; w++) {
    children[w] = zepttest::StartChild("writer", {std::to_string(w)});
    ASSERT_NE(children[w].pid, -1) << "writer " << w;
  }
  for (int w = 0; w < kWriters; w++) EXPECT_EQ(zepttest::WaitChild(children[w]), 0) << "writer " << w;
  HANDLE h = Open(kPrinter, PRINTER_ACCESS_USE);
  HKEY k = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, kKey, 0, KEY_READ, &k), ERROR_SUCCESS);
  int missing = 0;
  for (int w = 0; w < kWriters; w++) {
    for (int i = 0; i < kWritesEach; i++) {
      std::u16string name = ValueName(w, i);
      DWORD v = 0, type = 0, needed = 0, size = 4;
      if (GetPrinterDataW(h, (LPWSTR)name.c_str(), &type, (LPBYTE)&v, 4, &needed) != ERROR_SUCCESS ||
          v != ValueOf(w, i)) {
        missing++;
        ADD_FAILURE() << "printer data " << zepttest::Narrow(name);
      }
      v = 0;
      if (RegQueryValueExW(k, name.c_str(), nullptr, &type, (LPBYTE)&v, &size) != ERROR_SUCCESS || v != ValueOf(w, i)) {
        missing++;
        ADD_FAILURE() << "registry value " << zepttest::Narrow(name);
      }
      if (missing > 10) break;
    }
  }
  // Nothing more than what was written.
  DWORD cbName = 0, cbData = 0, type = 0;
  WCHAR name[32];
  BYTE data[8];
  EXPECT_EQ(EnumPrinterDataW(h, kWriters * kWritesEach, name, sizeof name, &cbName, &type, data, sizeof data, &cbData),
            (DWORD)ERROR_NO_MORE_ITEMS);
  DWORD cch = 32;
  EXPECT_EQ(RegEnumValueW(k, kWriters * kWritesEach, name, &cch, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
  RegCloseKey(k);
  ClosePrinter(h);
}

}  // namespace

}  // namespace test_concurrency
