// A machine with an installed driver and printer for the spooler tests, and the size ladder of
// the two-call protocol.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <windows.h>
#include <winspool.h>
#include "tests/support/machine_fixture.h"
#include "zeptsim/spooler.h"
#include "zeptsim/users.h"

namespace spooltest {

constexpr DWORD kPoison = 0xdeadbeef;
constexpr BYTE kPattern = 0xa5;
constexpr DWORD kNullRef = RPC_X_NULL_REF_POINTER;
constexpr char16_t kDriver[] = u"Zept Test Driver";
constexpr char16_t kPrinter[] = u"Zept Office";
constexpr char16_t kDriverFolder[] = u"C:\\Windows\\System32\\spool\\drivers\\x64\\3";

inline std::u16string InDriverFolder(const char16_t *file) { return std::u16string(kDriverFolder) + u"\\" + file; }

// A devmode with `extra` private bytes (a counting pattern).
inline std::vector<BYTE> MakeDevmode(const char16_t *device, WORD extra) {
  std::vector<BYTE> b(sizeof(DEVMODEW) + extra);
  DEVMODEW *dm = (DEVMODEW *)b.data();
  for (size_t i = 0; device[i] && i < CCHDEVICENAME - 1; i++) dm->dmDeviceName[i] = device[i];
  dm->dmSpecVersion = DM_SPECVERSION;
  dm->dmSize = sizeof(DEVMODEW);
  dm->dmDriverExtra = extra;
  dm->dmFields = DM_ORIENTATION | DM_PAPERSIZE;
  dm->dmOrientation = 1;
  dm->dmPaperSize = 9;
  for (WORD i = 0; i < extra; i++) b[sizeof(DEVMODEW) + i] = (BYTE)i;
  return b;
}

class SpoolTest : public zepttest::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
    for (const char16_t *f : {u"zeptgr.dll", u"zeptui.dll", u"zeptexc.dll"})
      zepttest::WriteHostFile(machine->HostPath(InDriverFolder(f)), "library");
    InstallDriver(kDriver);
    devmode = MakeDevmode(kPrinter, 12);
    HANDLE h = AddLocalPrinter(kPrinter, PRINTER_ATTRIBUTE_ENABLE_BIDI, (DEVMODEW *)devmode.data());
    ASSERT_NE(h, nullptr);
    ClosePrinter(h);
  }
  void TearDown() override {
    ZeptProcessSetUser("Administrator", 1);
    MachineTest::TearDown();
  }
  static void As(const char *user) { ASSERT_TRUE(ZeptProcessSetUser(user, 1)) << user; }

  static void InstallDriver(const char16_t *name) {
    DRIVER_INFO_3W di = {};
    di.cVersion = 3;
    di.pName = (LPWSTR)name;
    di.pEnvironment = (LPWSTR)u"Windows x64";
    di.pDriverPath = (LPWSTR)u"zeptgr.dll";
    di.pDataFile = (LPWSTR)u"zept148.zmd";
    di.pConfigFile = (LPWSTR)u"zeptui.dll";
    di.pHelpFile = (LPWSTR)u"zept.hlp";
    di.pDependentFiles = (LPWSTR)u"zeptexc.dll\0zeptout.dll\0";
    ASSERT_TRUE(AddPrinterDriverW(nullptr, 3, (LPBYTE)&di)) << GetLastError();
  }

  static HANDLE AddLocalPrinter(const char16_t *name, DWORD attributes = 0, DEVMODEW *dm = nullptr) {
    PRINTER_INFO_2W pi = {};
    pi.pPrinterName = (LPWSTR)name;
    pi.pPortName = (LPWSTR)u"LPT1:";
    pi.pDriverName = (LPWSTR)kDriver;
    pi.pComment = (LPWSTR)u"second floor";
    pi.pDevMode = dm;
    pi.Attributes = attributes;
    return AddPrinterW(nullptr, 2, (LPBYTE)&pi);
  }

  static HANDLE Open(const char16_t *name, ACCESS_MASK access) {
    PRINTER_DEFAULTSW d = {nullptr, nullptr, access};
    HANDLE h = nullptr;
    EXPECT_TRUE(OpenPrinterW((LPWSTR)name, &h, &d)) << zepttest::Narrow(name) << " " << GetLastError();
    return h;
  }

  std::vector<BYTE> devmode;
};

// A query of the two-call protocol: fills buf (cb bytes) and reports the needed size.
typedef std::function<BOOL(LPBYTE buf, DWORD cb, LPDWORD pcbNeeded)> Query;

// Runs the size ladder on `q` (null buffer and 0, 0, one less, exact, one more, null size
// pointer, null buffer with a size) and checks results, last errors, the reported sizes and that
// nothing is written past the answer or into a buffer that is too small. Returns the answer
// from the exact-size call (in a buffer that stays alive with the vector).
inline std::vector<BYTE> RunLadder(const Query &q, DWORD wantNeeded, const char *what) {
  DWORD needed = kPoison;
  SetLastError(kPoison);
  EXPECT_FALSE(q(nullptr, 0, &needed)) << what;
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INSUFFICIENT_BUFFER) << what;
  EXPECT_EQ(needed, wantNeeded) << what;
  if (needed != wantNeeded || needed == kPoison || needed == 0) return {};
  struct Row {
    int delta;      // buffer size relative to the needed size; -1000 means 0
    bool ok;
  };
  const Row rows[] = {
      {-1000, false},  // 0
      {-1, false},
      {0, true},
      {1, true},
  };
  std::vector<BYTE> exact;
  for (size_t i = 0; i < std::size(rows); i++) {
    DWORD cb = rows[i].delta == -1000 ? 0 : needed + rows[i].delta;
    std::vector<BYTE> buf(needed + 8, kPattern);
    DWORD got = kPoison;
    SetLastError(kPoison);
    BOOL ok = q(buf.data(), cb, &got);
    EXPECT_EQ(!!ok, rows[i].ok) << what << " row " << i;
    EXPECT_EQ(got, needed) << what << " row " << i;
    EXPECT_EQ(GetLastError(), rows[i].ok ? kPoison : (DWORD)ERROR_INSUFFICIENT_BUFFER) << what << " row " << i;
    size_t untouchedFrom = rows[i].ok ? needed : 0;
    for (size_t k = untouchedFrom; k < buf.size(); k++) {
      if (buf[k] != kPattern) {
        ADD_FAILURE() << what << " row " << i << ": byte " << k << " written";
        break;
      }
    }
    if (rows[i].delta == 0) exact = std::move(buf);  // moved, so the packed pointers stay valid
  }
  SetLastError(kPoison);
  std::vector<BYTE> buf(needed, kPattern);
  EXPECT_FALSE(q(buf.data(), needed, nullptr)) << what;
  EXPECT_EQ(GetLastError(), kNullRef) << what;
  SetLastError(kPoison);
  EXPECT_FALSE(q(nullptr, needed, &needed)) << what;
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_USER_BUFFER) << what;
  return exact;
}

// Checks a packed string: present, inside the answer after the records, and equal to `want`.
inline void ExpectPacked(const BYTE *base, size_t recordsEnd, size_t needed, LPCWSTR p, const std::u16string &want,
                         const std::string &what) {
  ASSERT_NE(p, nullptr) << what;
  const BYTE *b = (const BYTE *)p;
  ASSERT_GE(b, base + recordsEnd) << what << ": inside the records";
  ASSERT_LE(b + (want.size() + 1) * 2, base + needed) << what << ": past the answer";
  EXPECT_EQ(std::u16string(p), want) << what;
}

}  // namespace spooltest
