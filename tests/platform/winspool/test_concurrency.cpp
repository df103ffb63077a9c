// Several processes write printer data and registry values of one machine at the same time;
// afterwards every write is there. An open by name sees the printers another process renamed,
// deleted or added since this one last opened them.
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

// Changes the printers: "rename FROM TO", "delete NAME" or "add NAME" (of the test driver); 0 when done.
ZEPT_CHILD(printers) {
  const std::u16string name(args.at(1).begin(), args.at(1).end());
  if (args.at(0) == "add") {
    PRINTER_INFO_2W pi = {};
    pi.pPrinterName = (LPWSTR)name.c_str();
    pi.pPortName = (LPWSTR)u"LPT1:";
    pi.pDriverName = (LPWSTR)kDriver;
    HANDLE h = AddPrinterW(nullptr, 2, (LPBYTE)&pi);
    if (!h) return 10;
    ClosePrinter(h);
    return 0;
  }
  PRINTER_DEFAULTSW d = {nullptr, nullptr, PRINTER_ALL_ACCESS};
  HANDLE h = nullptr;
  if (!OpenPrinterW((LPWSTR)name.c_str(), &h, &d)) return 11;
  BOOL ok = FALSE;
  if (args.at(0) == "delete") {
    ok = DeletePrinter(h);
  } else {
    const std::u16string to(args.at(2).begin(), args.at(2).end());
    DWORD needed = 0;
    GetPrinterW(h, 2, nullptr, 0, &needed);
    std::vector<BYTE> buf(needed);
    if (GetPrinterW(h, 2, buf.data(), needed, &needed)) {
      ((PRINTER_INFO_2W *)buf.data())->pPrinterName = (LPWSTR)to.c_str();
      ok = SetPrinterW(h, 2, buf.data(), 0);
    }
  }
  ClosePrinter(h);
  return ok ? 0 : 12;
}

TEST_F(ConcurrencyTest, OpenByNameSeesAnotherProcesssChanges) {
  // Printer data tells the printers of one name apart.
  HANDLE first = Open(kPrinter, PRINTER_ALL_ACCESS);
  const DWORD v = 1;
  ASSERT_EQ(SetPrinterDataW(first, (LPWSTR)u"First", REG_DWORD, (LPBYTE)&v, 4), (DWORD)ERROR_SUCCESS);
  ClosePrinter(first);
  struct Row {
    std::vector<std::string> change;  // by the other process
    const char16_t *name;             // then opened here
    DWORD error;                      // 0: opens
    bool first;                       // the printer opened holds the value "First"
  };
  const Row rows[] = {
      {{"rename", "Zept Office", "Moved"}, kPrinter, ERROR_INVALID_PRINTER_NAME, false},  // 0
      {{"rename", "Moved", "Zept Office"}, u"Moved", ERROR_INVALID_PRINTER_NAME, false},
      {{}, kPrinter, 0, true},
      {{"delete", "Zept Office"}, kPrinter, ERROR_INVALID_PRINTER_NAME, false},
      {{"add", "Zept Office"}, kPrinter, 0, false},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    // Opened here first, so that what this process knew of the name is what the change must undo.
    HANDLE before = nullptr;
    if (OpenPrinterW((LPWSTR)rows[i].name, &before, nullptr)) ClosePrinter(before);
    if (!rows[i].change.empty()) {
      ASSERT_EQ(zepttest::RunChild("printers", rows[i].change), 0) << "row " << i;
    }
    HANDLE h = nullptr;
    SetLastError(kPoison);
    BOOL ok = OpenPrinterW((LPWSTR)rows[i].name, &h, nullptr);
    EXPECT_EQ(!!ok, rows[i].error == 0) << "row " << i;
    if (!ok) {
      EXPECT_EQ(GetLastError(), rows[i].error) << "row " << i;
      continue;
    }
    DWORD got = 0, type = 0, needed = 0;
    EXPECT_EQ(GetPrinterDataW(h, (LPWSTR)u"First", &type, (LPBYTE)&got, 4, &needed) == ERROR_SUCCESS, rows[i].first)
        << "row " << i;
    ClosePrinter(h);
  }
}

}  // namespace

}  // namespace test_concurrency
