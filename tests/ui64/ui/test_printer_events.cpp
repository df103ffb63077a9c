// The spooler's calls outside any user interface on the sample model's printers: devmode
// conversion with its preparation paths (first use, initialised printers, the version tests,
// pending install settings, no user file, short buffers), the driver upgrade, and the printer
// events with the identity each step runs under. The installation steps are replaced by a
// recorder that logs each call with its arguments, the acting user and the install flag.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <windows.h>
#include <winddiui.h>
#include "core/context/context.h"
#include "core/context/driver_paths.h"
#include "core/devmode/devmode_layout.h"
#include "tests/core/ctx_context_support.h"
#include "ui64/ui/printer_events.h"
#include "zeptsim/users.h"

namespace test_printer_events {

namespace {

using ctxtest::ContextTest;
using prntest::kClientPrinter;
using prntest::kPrinter;

constexpr BYTE kPattern = 0xa5;
constexpr DWORD kDriverVersion = 322;

// What the recorded steps answer, and what they saw.
struct Script {
  BOOL batchDone = FALSE;
  BOOL iniPending = FALSE;
  BOOL factoryPending = FALSE;
  BOOL initOk = TRUE;
  BOOL stampsOk = TRUE;
  BOOL copyListsOk = TRUE;
  BOOL upgradeUserOk = TRUE;
  DWORD batchCopyFailed = 0;
  std::vector<std::string> calls;
};
Script gScript;

std::string Actor() {
  WCHAR name[64] = {};
  DWORD size = 64;
  if (!GetUserNameW(name, &size)) return "?";
  std::string out;
  for (const WCHAR *p = name; *p; p++) out += (char)*p;
  return out;
}

void Log(const std::string &what) {
  gScript.calls.push_back(what + " as=" + Actor() + (InstallInProgress() ? " busy" : ""));
}

const PrnInstallSteps kRecorder = {
    [](HANDLE, BYTE *output, DWORD size, DWORD type) -> BOOL {
      Log("init " + std::to_string(type) + (output ? " out=" + std::to_string(size) : ""));
      if (output && size >= DEVMODE_TOTAL_SIZE) memset(output, 0x11, DEVMODE_TOTAL_SIZE);
      return gScript.initOk;
    },
    [](HANDLE, DWORD kind, DWORD mode) -> BOOL {
      Log("stamps " + std::to_string(kind) + " " + std::to_string(mode));
      return gScript.stampsOk;
    },
    [](HANDLE) { return gScript.batchDone; },
    [](LPCWSTR) { return gScript.iniPending; },
    [](HANDLE) { return gScript.iniPending; },
    [](LPCWSTR, HANDLE) { return gScript.factoryPending; },
    [](HANDLE) -> DWORD {
      Log("copy lists");
      return gScript.copyListsOk;
    },
    [](HANDLE, DWORD type) -> DWORD {
      Log("upgrade user " + std::to_string(type));
      return gScript.upgradeUserOk;
    },
    [](HANDLE, const PRINTER_INFO_2W *) {
      Log("copy batch");
      return gScript.batchCopyFailed;
    },
    [](LPCWSTR, LPCWSTR, DWORD value) -> BOOL {
      Log("batch done " + std::to_string(value));
      return TRUE;
    },
};

std::string Joined(const std::vector<std::string> &calls) {
  std::string out;
  for (const std::string &c : calls) out += (out.empty() ? "" : "; ") + c;
  return out;
}

class PrinterEventsTest : public ContextTest {
 protected:
  void SetUp() override {
    ContextTest::SetUp();
    gScript = Script();
    PrnSetInstallSteps(&kRecorder);
    printer = Open(kPrinter);
    ASSERT_NE(printer, nullptr);
    DriverContext *context = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
    ASSERT_NE(context, nullptr);
    own.assign(context->devmode, context->devmode + DEVMODE_TOTAL_SIZE);
    CtxFree(context, CTX_RELEASE_FREE);
  }
  void TearDown() override {
    PrnSetInstallSteps(nullptr);
    ClosePrinter(printer);
    ContextTest::TearDown();
  }
  // This driver's devmode with private layout version `version`.
  std::vector<BYTE> WithVersion(DWORD version) const {
    std::vector<BYTE> d = own;
    memcpy(d.data() + DEVMODE_PUBLIC_SIZE + ZEPTDM_OFFSET_VERSION, &version, sizeof version);
    return d;
  }
  // The machine data directory's user settings file of the printer, made to exist or not.
  void SetUserFile(bool exists) {
    WCHAR path[WORK_PATH_CHARS] = {};
    ASSERT_TRUE(PathGetDataFileOf(path, 0, PATH_DATA_MACHINE, printer));
    if (!exists) {
      DeleteFileW(path);
      return;
    }
    std::u16string dir(path);
    dir.resize(dir.rfind(u'\\'));
    CreateDirectoryW(dir.c_str(), nullptr);
    ASSERT_TRUE(WritePrivateProfileStringW(u"x", u"y", u"1", path)) << GetLastError();
  }
  void SetStoredDevmode(bool stored) {
    DWORD needed = 0;
    GetPrinterW(printer, 2, nullptr, 0, &needed);
    std::vector<BYTE> buffer(needed);
    ASSERT_TRUE(GetPrinterW(printer, 2, buffer.data(), needed, &needed));
    PRINTER_INFO_2W *info = (PRINTER_INFO_2W *)buffer.data();
    std::vector<DEVMODEW> aligned(own.size() / sizeof(DEVMODEW) + 1);
    memcpy(aligned.data(), own.data(), own.size());
    info->pDevMode = stored ? aligned.data() : nullptr;
    ASSERT_TRUE(SetPrinterW(printer, 2, buffer.data(), 0)) << GetLastError();
  }

  HANDLE printer = nullptr;
  std::vector<BYTE> own;
};

// CDM_DRIVER_DEFAULT: the model's defaults for a client connection or an initialised printer
// with a stored devmode, else the printer's first use; the output is written only when it
// holds 1236 bytes.
TEST_F(PrinterEventsTest, DriverDefault) {
  enum Output { NONE, SHORT, EXACT, LARGER };
  const struct {
    const char16_t *name;
    BOOL batchDone, stored, initOk, stampsOk;
    Output output;
    BOOL answer;
    DWORD error;       // when the answer is FALSE and the call set one
    bool defaults;     // the output holds the model's defaults (else the first use's 0x11 bytes)
    const char *calls;
  } rows[] = {
      {kPrinter, FALSE, FALSE, TRUE, TRUE, EXACT, TRUE, 0, false, "init 0 out=1236 as=Administrator busy; stamps 1 2 as=Administrator"},
      {kPrinter, TRUE, FALSE, TRUE, TRUE, LARGER, TRUE, 0, false, "init 0 out=1236 as=Administrator busy; stamps 1 2 as=Administrator"},
      {kPrinter, FALSE, TRUE, TRUE, TRUE, EXACT, TRUE, 0, false, "init 0 out=1236 as=Administrator busy; stamps 1 2 as=Administrator"},
      {kPrinter, TRUE, TRUE, TRUE, TRUE, EXACT, TRUE, 0, true, ""},  // initialised, stored devmode
      {kClientPrinter, FALSE, FALSE, TRUE, TRUE, EXACT, TRUE, 0, true, ""},  // a client connection
      {kPrinter, FALSE, FALSE, FALSE, TRUE, EXACT, FALSE, 0, false, "init 0 out=1236 as=Administrator busy"},  // 5
      {kPrinter, FALSE, FALSE, TRUE, FALSE, EXACT, FALSE, 0, false, "init 0 out=1236 as=Administrator busy; stamps 1 2 as=Administrator"},
      {kPrinter, FALSE, FALSE, TRUE, TRUE, SHORT, FALSE, ERROR_INSUFFICIENT_BUFFER, false, ""},
      {kPrinter, FALSE, FALSE, TRUE, TRUE, NONE, FALSE, ERROR_INSUFFICIENT_BUFFER, false, ""},
      {u"No Such Printer", FALSE, FALSE, TRUE, TRUE, EXACT, FALSE, 0, false, ""},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    const auto &k = rows[r];
    gScript = Script();
    gScript.batchDone = k.batchDone;
    gScript.initOk = k.initOk;
    gScript.stampsOk = k.stampsOk;
    SetStoredDevmode(k.stored);
    const DWORD room = k.output == SHORT ? DEVMODE_TOTAL_SIZE - 1 : k.output == LARGER ? DEVMODE_TOTAL_SIZE + 8 : DEVMODE_TOTAL_SIZE;
    std::vector<BYTE> out(DEVMODE_TOTAL_SIZE + 16, kPattern);
    LONG size = k.output == NONE ? 0 : (LONG)room;
    SetLastError(0xdeadbeef);
    BOOL answer = PrnConvertDevMode(k.name, nullptr, k.output == NONE ? nullptr : (DEVMODEW *)out.data(), &size,
                                    CDM_DRIVER_DEFAULT);
    DWORD error = GetLastError();
    EXPECT_EQ(answer, k.answer) << "row " << r;
    if (k.error) {
      EXPECT_EQ(error, k.error) << "row " << r;
    }
    EXPECT_EQ(size, (LONG)DEVMODE_TOTAL_SIZE) << "row " << r;
    EXPECT_EQ(Joined(gScript.calls), k.calls) << "row " << r;
    EXPECT_FALSE(InstallInProgress()) << "row " << r;
    if (k.answer && k.defaults) {
      EXPECT_TRUE(DevmodeMatchesDriverVersion(out.data(), DEVMODE_TOTAL_SIZE)) << "row " << r;
      EXPECT_NE(out[DEVMODE_TOTAL_SIZE - 1], 0x11) << "row " << r;
    }
    if (k.answer && !k.defaults) {
      EXPECT_EQ(out[DEVMODE_TOTAL_SIZE - 1], 0x11) << "row " << r;
    }
    if (!k.answer && k.error) {
      EXPECT_EQ(out[0], kPattern) << "row " << r;
    }
    for (size_t b = DEVMODE_TOTAL_SIZE; b < out.size(); b++)
      ASSERT_EQ(out[b], kPattern) << "row " << r << " byte " << b;
  }
}

// CDM_CONVERT: converts, then prepares the printer by the input's version test, unless its user
// settings file is missing; pending install settings come first.
TEST_F(PrinterEventsTest, ConvertPreparesByVersion) {
  const struct {
    const char16_t *name;
    DWORD version;  // 0: no input devmode
    bool userFile;
    BOOL iniPending, factoryPending, initOk;
    BOOL answer;
    const char *calls;
  } rows[] = {
      {kPrinter, 318, false, FALSE, FALSE, TRUE, TRUE, ""},  // no user file: converted only
      {kPrinter, 318, true, FALSE, FALSE, TRUE, TRUE, "stamps 2 0 as=Administrator"},  // an upgrade
      {kPrinter, 250, true, FALSE, FALSE, TRUE, TRUE, "init 1 out=1236 as=Administrator busy; stamps 1 0 as=Administrator"},
      {kPrinter, kDriverVersion, true, FALSE, FALSE, TRUE, TRUE, "stamps 2 0 as=Administrator"},
      {kPrinter, 318, true, TRUE, FALSE, TRUE, TRUE, "init 5 out=1236 as=Administrator busy; stamps 3 0 as=Administrator"},
      {kPrinter, kDriverVersion, true, FALSE, TRUE, TRUE, TRUE, "init 5 out=1236 as=Administrator busy; stamps 3 0 as=Administrator"},  // 5
      {kPrinter, 250, true, FALSE, FALSE, FALSE, FALSE, "init 1 out=1236 as=Administrator busy"},
      {kPrinter, 318, true, TRUE, FALSE, FALSE, FALSE, "init 5 out=1236 as=Administrator busy"},
      {u"No Such Printer", 318, true, FALSE, FALSE, TRUE, FALSE, ""},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    const auto &k = rows[r];
    gScript = Script();
    gScript.iniPending = k.iniPending;
    gScript.factoryPending = k.factoryPending;
    gScript.initOk = k.initOk;
    SetUserFile(k.userFile);
    DeletePrinterDataW(printer, (LPWSTR)u"ZEPTPrinterName");
    std::vector<BYTE> in = WithVersion(k.version);
    std::vector<BYTE> out = own;
    out.resize(DEVMODE_TOTAL_SIZE + 16, kPattern);
    LONG size = (LONG)out.size();
    BOOL answer = PrnConvertDevMode(k.name, (DEVMODEW *)in.data(), (DEVMODEW *)out.data(), &size, CDM_CONVERT);
    EXPECT_EQ(answer, k.answer) << "row " << r;
    EXPECT_EQ(size, (LONG)DEVMODE_TOTAL_SIZE) << "row " << r;
    EXPECT_EQ(Joined(gScript.calls), k.calls) << "row " << r;
    EXPECT_FALSE(InstallInProgress()) << "row " << r;
    // The preparation stores the printer's name; a printer without its user file is not prepared.
    DWORD type = 0, needed = 0;
    WCHAR stored[64] = {};
    bool prepared = GetPrinterDataW(printer, (LPWSTR)u"ZEPTPrinterName", &type, (LPBYTE)stored, sizeof stored,
                                    &needed) == ERROR_SUCCESS;
    EXPECT_EQ(prepared, k.userFile && std::u16string(k.name) == kPrinter) << "row " << r;
    for (size_t b = DEVMODE_TOTAL_SIZE; b < out.size(); b++)
      ASSERT_EQ(out[b], kPattern) << "row " << r << " byte " << b;
  }
}

// An output in a smaller layout than the driver's whole devmode is never written past its own
// size: the initialisation is told the output's size, and the defaults are copied in its layout.
TEST_F(PrinterEventsTest, ConvertKeepsTheOutputsLayout) {
  SetUserFile(true);
  std::vector<BYTE> in = WithVersion(250);
  std::vector<BYTE> out(DEVMODE_PUBLIC_SIZE + 16, kPattern);
  memcpy(out.data(), own.data(), DEVMODE_PUBLIC_SIZE);
  DEVMODEW *pub = (DEVMODEW *)out.data();
  pub->dmDriverExtra = 0;
  LONG size = DEVMODE_PUBLIC_SIZE;
  EXPECT_TRUE(PrnConvertDevMode(kPrinter, (DEVMODEW *)in.data(), pub, &size, CDM_CONVERT));
  EXPECT_EQ(size, (LONG)DEVMODE_PUBLIC_SIZE);
  EXPECT_EQ(Joined(gScript.calls), "init 1 out=220 as=Administrator busy; stamps 1 0 as=Administrator");
  for (size_t b = DEVMODE_PUBLIC_SIZE; b < out.size(); b++) ASSERT_EQ(out[b], kPattern) << "byte " << b;
}

// A conversion the core refuses answers FALSE without preparing anything; CDM_CONVERT351 and
// unknown modes answer by the core conversion alone.
TEST_F(PrinterEventsTest, OtherModes) {
  SetUserFile(true);
  std::vector<BYTE> in = own;
  std::vector<BYTE> out(2000, kPattern);
  LONG size = 2000;
  EXPECT_TRUE(PrnConvertDevMode(kPrinter, (DEVMODEW *)in.data(), (DEVMODEW *)out.data(), &size, CDM_CONVERT351));
  EXPECT_EQ(size, 188 + 1016);
  size = 2000;
  EXPECT_FALSE(PrnConvertDevMode(kPrinter, (DEVMODEW *)in.data(), (DEVMODEW *)out.data(), &size, 0x40));
  SetLastError(0);
  EXPECT_FALSE(PrnConvertDevMode(kPrinter, (DEVMODEW *)in.data(), (DEVMODEW *)out.data(), nullptr, CDM_CONVERT));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
  size = 10;  // the output's header does not fit
  EXPECT_FALSE(PrnConvertDevMode(kPrinter, (DEVMODEW *)in.data(), (DEVMODEW *)out.data(), &size, CDM_CONVERT));
  EXPECT_EQ(Joined(gScript.calls), "");
}

TEST_F(PrinterEventsTest, UpgradePrinter) {
  DRIVER_UPGRADE_INFO_1W one = {(LPWSTR)kPrinter, (LPWSTR)u"C:\\old"};
  DRIVER_UPGRADE_INFO_1W missing = {(LPWSTR)u"No Such Printer", nullptr};
  const struct {
    DWORD level;
    const DRIVER_UPGRADE_INFO_1W *info;
    BOOL answer;
    DWORD error;
  } rows[] = {
      {1, &one, TRUE, 0},
      {2, &one, FALSE, ERROR_INVALID_PARAMETER},
      {1, nullptr, FALSE, ERROR_INVALID_PARAMETER},
      {1, &missing, FALSE, ERROR_INVALID_PARAMETER},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    SetLastError(0);
    EXPECT_EQ(PrnUpgradePrinter(rows[r].level, (const BYTE *)rows[r].info), rows[r].answer) << "row " << r;
    if (rows[r].error) {
      EXPECT_EQ(GetLastError(), rows[r].error) << "row " << r;
    }
  }
  // The driver's file names are published in printer data.
  WCHAR value[260] = {};
  DWORD type = 0, needed = 0;
  EXPECT_EQ((DWORD)ERROR_SUCCESS, GetPrinterDataW(printer, (LPWSTR)u"SPLUserModePrinterDriver", &type, (LPBYTE)value,
                                                  sizeof value, &needed));
}

// Printer events: the machine-wide steps run as the spooler, the per-user ones as the client
// (alice adding or removing her connection, the administrator adding or deleting the printer);
// failures of add-connection and initialise are reported, the others answer TRUE.
TEST_F(PrinterEventsTest, PrinterEventsAndIdentities) {
  ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
  struct Back {
    ~Back() { ZeptProcessSetUser("Administrator", 1); }
  } back;
  const char *kAdmin = "Administrator";
  const struct {
    INT event;
    const char16_t *name;
    const char *user;
    BOOL batchDone, iniPending, initOk, stampsOk, copyListsOk;
    DWORD batchCopyFailed;
    BOOL answer;
    const char *calls;
  } rows[] = {
      {1, kPrinter, "alice", FALSE, FALSE, TRUE, TRUE, TRUE, 0, TRUE,
       "init 2 as=SYSTEM busy; stamps 1 0 as=SYSTEM; copy lists as=alice; upgrade user 1 as=alice; copy batch as=alice"},
      {1, kPrinter, "alice", FALSE, FALSE, FALSE, TRUE, TRUE, 0, FALSE, "init 2 as=SYSTEM busy; stamps 1 0 as=SYSTEM"},
      {1, kPrinter, "alice", FALSE, FALSE, TRUE, TRUE, FALSE, 0, FALSE,
       "init 2 as=SYSTEM busy; stamps 1 0 as=SYSTEM; copy lists as=alice"},
      {1, kPrinter, "alice", FALSE, FALSE, TRUE, TRUE, TRUE, 1, FALSE,
       "init 2 as=SYSTEM busy; stamps 1 0 as=SYSTEM; copy lists as=alice; upgrade user 1 as=alice; copy batch as=alice"},
      {1, u"No Such Printer", "alice", FALSE, FALSE, TRUE, TRUE, TRUE, 0, FALSE, ""},
      {2, kPrinter, "alice", FALSE, FALSE, TRUE, TRUE, TRUE, 0, TRUE, "batch done 0 as=alice"},  // 5
      {2, u"No Such Printer", "alice", FALSE, FALSE, TRUE, TRUE, TRUE, 0, TRUE, ""},
      {3, kPrinter, kAdmin, FALSE, FALSE, TRUE, TRUE, TRUE, 0, TRUE, "init 1 as=SYSTEM busy; stamps 1 0 as=SYSTEM"},
      {3, kPrinter, kAdmin, TRUE, FALSE, TRUE, TRUE, TRUE, 0, TRUE, ""},  // initialised before
      {3, kPrinter, kAdmin, FALSE, TRUE, TRUE, TRUE, TRUE, 0, TRUE, ""},  // install ini pending
      {3, kPrinter, kAdmin, FALSE, FALSE, FALSE, TRUE, TRUE, 0, FALSE, "init 1 as=SYSTEM busy; stamps 1 0 as=SYSTEM"},
      {3, kPrinter, kAdmin, FALSE, FALSE, TRUE, FALSE, TRUE, 0, FALSE, "init 1 as=SYSTEM busy; stamps 1 0 as=SYSTEM"},
      {3, kPrinter, "alice", FALSE, FALSE, TRUE, TRUE, TRUE, 0, FALSE, ""},  // no full access: nothing
      {3, u"No Such Printer", kAdmin, FALSE, FALSE, TRUE, TRUE, TRUE, 0, FALSE, ""},
      {4, kPrinter, kAdmin, FALSE, FALSE, TRUE, TRUE, TRUE, 0, TRUE, ""},
      {4, u"No Such Printer", kAdmin, FALSE, FALSE, TRUE, TRUE, TRUE, 0, TRUE, ""},  // 15
      {5, kPrinter, "alice", FALSE, FALSE, TRUE, TRUE, TRUE, 0, TRUE, ""},
      {99, nullptr, "alice", FALSE, FALSE, TRUE, TRUE, TRUE, 0, TRUE, ""},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    const auto &k = rows[r];
    ASSERT_TRUE(ZeptProcessSetUser(k.user, 1)) << "row " << r;
    gScript = Script();
    gScript.batchDone = k.batchDone;
    gScript.iniPending = k.iniPending;
    gScript.initOk = k.initOk;
    gScript.stampsOk = k.stampsOk;
    gScript.copyListsOk = k.copyListsOk;
    gScript.batchCopyFailed = k.batchCopyFailed;
    EXPECT_EQ(PrnPrinterEvent(k.name, k.event), k.answer) << "row " << r;
    EXPECT_EQ(Joined(gScript.calls), k.calls) << "row " << r;
    EXPECT_EQ(Actor(), k.user) << "row " << r;  // the caller's identity is back
    EXPECT_FALSE(InstallInProgress()) << "row " << r;
  }
}

// The client-connection test by name.
TEST_F(PrinterEventsTest, ClientConnectionByName) {
  EXPECT_EQ(PrnIsClientConnectionByName(kPrinter), 0);
  EXPECT_EQ(PrnIsClientConnectionByName(kClientPrinter), 1);
  EXPECT_EQ(PrnIsClientConnectionByName(nullptr), 0);
  EXPECT_EQ(PrnIsClientConnectionByName(u"No Such Printer"), 0);
}

// The install flag is the calling thread's: a context created on another thread meanwhile does
// not get the printer-event usage.
TEST_F(PrinterEventsTest, InstallFlagIsPerThread) {
  InstallInProgressScope installing;
  EXPECT_TRUE(InstallInProgress());
  BOOL other = TRUE;
  std::thread([&] { other = InstallInProgress(); }).join();
  EXPECT_FALSE(other);
  installing.Clear();
  EXPECT_FALSE(InstallInProgress());
}

}  // namespace

}  // namespace test_printer_events
