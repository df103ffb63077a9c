// Printer initialisation on the simulated machine: every initialisation type, a name change,
// install stamps under a fixed clock, the expand programs and the model data base, the
// installation check of a client connection, the factory settings copy's version test and the
// printer part of the last-settings text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wchar16.h>
#include <windows.h>
#include <winspool.h>
#include "core/catalogue/item_lookup.h"
#include "core/context/context.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/devmode/devmode_layout.h"
#include "core/items/item_values.h"
#include "core/items/storage_services.h"
#include "core/system/ini.h"
#include "core/system/memory.h"
#include "core/system/os_tests.h"
#include "core/system/printer_info.h"
#include "core/system/paths.h"
#include "storage/install_printer.h"
#include "storage/model_db_ini.h"
#include "storage/settings_file.h"
#include "tests/core/ctx_context_support.h"

namespace test_storage_install_printer {

namespace {

using zepttest::Narrow;

constexpr char kExpandProgram[] = ZEPT_BINARY_DIR "/tests/storage/modules/expand_prog";
constexpr char16_t kExpandLog[] = u"C:\\expand_runs.log";
constexpr char16_t kSystemDir[] = u"C:\\Windows\\System32";

std::u16string Wide(const std::string &s) { return std::u16string(s.begin(), s.end()); }

class InstallPrinterTest : public ctxtest::ContextTest {
 protected:
  void SetUp() override {
    ContextTest::SetUp();
    printer = Open(prntest::kPrinter);
    ASSERT_NE(printer, nullptr);
    WCHAR dir[MAX_PATH] = {};
    DriverContext *probe = CtxCreate(printer, printer, 0, 4, CTX_USAGE_SHEETS, 0, nullptr);
    ASSERT_NE(probe, nullptr);
    ASSERT_NE(0u, PathGetMachineDir(dir, MAX_PATH, probe));
    machineDir = dir;
    lang = IniGetLanguageSection(probe);
    CtxFree(probe, CTX_RELEASE_FREE);
    driverDir = prntest::kDriverFolder;
  }
  void TearDown() override {
    if (printer) ClosePrinter(printer);
    ContextTest::TearDown();
  }

  std::u16string Factory() { return driverDir + u"zeptdef.ini"; }
  std::u16string MachineFile() { return machineDir + u"\\zeptset.ini"; }
  std::u16string InMachineDir(const char16_t *name) { return machineDir + u"\\" + name; }
  void HostWrite(const std::u16string &path, const std::string &text) {
    zepttest::WriteHostFile(machine->HostPath(path), text);
  }
  std::string HostRead(const std::u16string &path) { return zepttest::ReadHostFile(machine->HostPath(path)); }
  static bool Exists(const std::u16string &path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }
  static std::string Get(const std::u16string &file, const std::u16string &section, const char16_t *key) {
    WCHAR text[512] = {};
    GetPrivateProfileStringW(section.c_str(), key, u"<none>", text, 512, file.c_str());
    return Narrow(text);
  }
  // A string value of the printer's data; "<none>" when it cannot be read.
  static std::string PrinterString(HANDLE h, const char16_t *name) {
    WCHAR text[MAX_PATH] = {};
    DWORD type = 0, needed = 0;
    if (GetPrinterDataW(h, (LPWSTR)name, &type, (LPBYTE)text, sizeof text - 2, &needed) != ERROR_SUCCESS)
      return "<none>";
    return Narrow(text);
  }
  static void SetClock(WORD year, WORD month, WORD day, WORD hour, WORD minute, WORD second) {
    SYSTEMTIME t = {};
    t.wYear = year, t.wMonth = month, t.wDay = day, t.wHour = hour, t.wMinute = minute, t.wSecond = second;
    FILETIME f = {};
    ASSERT_TRUE(SystemTimeToFileTime(&t, &f));
    ZeptClockSet(&f, TRUE);
  }
  // Lines of the expand programs' log (their working folders, one run a line).
  std::vector<std::string> ExpandRuns() {
    std::vector<std::string> lines;
    if (!Exists(kExpandLog)) return lines;
    std::string text = HostRead(kExpandLog), line;
    for (char c : text) {
      if (c == '\n') {
        lines.push_back(line);
        line.clear();
      } else {
        line += c;
      }
    }
    return lines;
  }
  bool InstallExpandProgram(const std::u16string &path) { return prntest::InstallHostFile(*machine, kExpandProgram, path); }

  HANDLE printer = nullptr;
  std::u16string machineDir, driverDir, lang;
};

// Every initialisation type: what it publishes in printer data, what it writes into the
// machine's settings file, and the devmode it hands back.
TEST_F(InstallPrinterTest, EachTypeInitialisesWhatItOwns) {
  struct Row {
    DWORD type;
    bool storesName;     // "ZEPTPrinterName", "DriverName" and "HelpFileName" published
    bool logFile;        // "LogFileName" published
    bool version;        // "DrvInstVersion" in the machine settings file
    bool devmode;        // the default devmode handed back
  } rows[] = {
      {INSTALL_INIT_DEFAULT_DEVMODE, true, true, false, true},
      {INSTALL_INIT_PRINTER, true, true, false, false},
      {INSTALL_INIT_CONNECTION, false, false, true, false},
      {INSTALL_INIT_PENDING, true, true, false, true},
      {INSTALL_INIT_PER_USER, false, false, false, false},
      {INSTALL_INIT_CLIENT_FIRST_USE, false, false, true, false},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    for (const char16_t *v : {u"ZEPTPrinterName", u"DriverName", u"LogFileName", u"DriverIniFileName"})
      DeletePrinterDataW(printer, (LPWSTR)v);
    CreateDirectoryW(machineDir.c_str(), nullptr);
    DeleteFileW(MachineFile().c_str());
    HostWrite(Factory(), "[PrinterInformation]\r\nZORVAINFO=Office model\r\n");
    HostWrite(InMachineDir(u"zorbidi.ini"), "[Zept Office]\r\nBidiFlag=1\r\n[Other]\r\nBidiFlag=1\r\n");
    std::vector<BYTE> out(DevmodeGetTotalSize() + 8, 0xCC);
    SetLastError(0xDEAD);
    ASSERT_TRUE(InstallInitPrinter(printer, out.data(), (DWORD)out.size(), rows[i].type)) << "row " << i;

    EXPECT_EQ(rows[i].storesName ? "Zept Office" : "<none>", PrinterString(printer, u"ZEPTPrinterName")) << "row " << i;
    EXPECT_EQ(rows[i].storesName ? "Zept Test Driver" : "<none>", PrinterString(printer, u"DriverName")) << "row " << i;
    // The published file names go with the printer-level save of the machine types.
    EXPECT_EQ(rows[i].logFile, PrinterString(printer, u"DriverIniFileName") != "<none>") << "row " << i;
    EXPECT_EQ(rows[i].logFile, PrinterString(printer, u"LogFileName") != "<none>") << "row " << i;
    EXPECT_EQ(rows[i].version ? "7.61" : "<none>", Get(MachineFile(), u"Zept Office", u"DrvInstVersion")) << "row " << i;
    // Every type copies the factory's printer information and forgets the bidirectional state
    // of this printer, never of another.
    EXPECT_EQ("Office model", Get(MachineFile(), u"PrinterInformation", u"ZORVAINFO")) << "row " << i;
    EXPECT_EQ("<none>", Get(InMachineDir(u"zorbidi.ini"), u"Zept Office", u"BidiFlag")) << "row " << i;
    EXPECT_EQ("1", Get(InMachineDir(u"zorbidi.ini"), u"Other", u"BidiFlag")) << "row " << i;

    const DEVMODEW *dm = (const DEVMODEW *)out.data();
    if (rows[i].devmode) {
      EXPECT_EQ(220, dm->dmSize) << "row " << i;
      EXPECT_EQ(DevmodeGetTotalSize(), (DWORD)dm->dmSize + dm->dmDriverExtra) << "row " << i;
      EXPECT_EQ(0, memcmp(out.data() + 220, "ZEPT", 4)) << "row " << i;
    } else {
      EXPECT_EQ(0xCC, out[0]) << "row " << i;
    }
    // Nothing is written past the devmode.
    for (size_t b = DevmodeGetTotalSize(); b < out.size(); b++) ASSERT_EQ(0xCC, out[b]) << "row " << i << " byte " << b;
  }
}

// Calls that cannot be served fail before anything is written.
TEST_F(InstallPrinterTest, RefusedCallsWriteNothing) {
  struct Row {
    bool validHandle;
    DWORD type;
    DWORD outputSize;
    DWORD error;  // last error afterwards, 0: not checked
  } rows[] = {
      {true, 3, 0, ERROR_INVALID_PARAMETER},
      {true, 4, 0, ERROR_INVALID_PARAMETER},
      {true, 8, 0, ERROR_INVALID_PARAMETER},
      {true, INSTALL_INIT_DEFAULT_DEVMODE, 1235, ERROR_INSUFFICIENT_BUFFER},
      {true, INSTALL_INIT_PENDING, 220, ERROR_INSUFFICIENT_BUFFER},
      {false, INSTALL_INIT_PRINTER, 0, 0},  // no context for a handle that is no printer's
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    std::vector<BYTE> out(DevmodeGetTotalSize(), 0xCC);
    SetLastError(0xDEAD);
    HANDLE h = rows[i].validHandle ? printer : (HANDLE)(ULONG_PTR)0x5151;
    EXPECT_FALSE(InstallInitPrinter(h, rows[i].outputSize ? out.data() : nullptr, rows[i].outputSize, rows[i].type))
        << "row " << i;
    if (rows[i].error) {
      EXPECT_EQ(rows[i].error, GetLastError()) << "row " << i;
    }
    EXPECT_EQ("<none>", PrinterString(printer, u"ZEPTPrinterName")) << "row " << i;
    EXPECT_FALSE(Exists(MachineFile())) << "row " << i;
    for (BYTE b : out) ASSERT_EQ(0xCC, b) << "row " << i;
  }
}

// A printer renamed from "A" to "B": the bidirectional state follows the name, the stored name
// becomes "B", and the next call finds nothing to do. A printer that a terminal-server client
// made never goes through it; a state section beyond the copy bound is not copied.
TEST_F(InstallPrinterTest, RenameFollowsTheNewName) {
  struct Row {
    const char16_t *clientName;  // printer data "ClientName", null: none
    size_t filler;               // characters of an extra key in [A]
    DWORD first;                 // result of the first call
    bool copied;                 // [B] holds A's state
  } rows[] = {
      {nullptr, 0, 1, true},
      {nullptr, 31000, 1, false},  // longer than the bound: refused, not cut
      {u"client-pc", 0, 0, false},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    PRINTER_INFO_2W pi = {};
    pi.pPrinterName = (LPWSTR)u"A";
    pi.pPortName = (LPWSTR)u"LPT1:";
    pi.pDriverName = (LPWSTR)prntest::kDriver;
    HANDLE added = AddPrinterW(nullptr, 2, (LPBYTE)&pi);
    ASSERT_NE(nullptr, added) << "row " << i << " " << GetLastError();
    ClosePrinter(added);
    HANDLE h = Open(u"A");
    ASSERT_TRUE(InstallInitPrinter(h, nullptr, 0, INSTALL_INIT_PRINTER)) << "row " << i;
    ASSERT_EQ("A", PrinterString(h, u"ZEPTPrinterName")) << "row " << i;
    if (rows[i].clientName) SetPrinterString(h, u"ClientName", rows[i].clientName);
    std::string state = "[A]\r\nBidiFlag=1\r\nBidiFunc=3\r\n";
    if (rows[i].filler) state += "Filler=" + std::string(rows[i].filler, 'x') + "\r\n";
    HostWrite(InMachineDir(u"zorbidi.ini"), state);

    PRINTER_INFO_2W *info = (PRINTER_INFO_2W *)malloc(8192);
    DWORD needed = 0;
    ASSERT_TRUE(GetPrinterW(h, 2, (LPBYTE)info, 8192, &needed)) << "row " << i;
    info->pPrinterName = (LPWSTR)u"B";
    ASSERT_TRUE(SetPrinterW(h, 2, (LPBYTE)info, 0)) << "row " << i << " " << GetLastError();
    free(info);

    DriverContext *context = CtxCreate(h, h, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
    ASSERT_NE(context, nullptr) << "row " << i;
    EXPECT_EQ(rows[i].first, InstallHandlePrinterRename(context)) << "row " << i;
    EXPECT_EQ(rows[i].copied ? "1" : "<none>", Get(InMachineDir(u"zorbidi.ini"), u"B", u"BidiFlag")) << "row " << i;
    EXPECT_EQ(rows[i].copied ? "3" : "<none>", Get(InMachineDir(u"zorbidi.ini"), u"B", u"BidiFunc")) << "row " << i;
    EXPECT_EQ("1", Get(InMachineDir(u"zorbidi.ini"), u"A", u"BidiFlag")) << "row " << i;
    EXPECT_EQ(rows[i].first ? "B" : "A", PrinterString(h, u"ZEPTPrinterName")) << "row " << i;
    EXPECT_EQ(0u, InstallHandlePrinterRename(context)) << "row " << i << ": a second call";
    CtxFree(context, CTX_RELEASE_FREE);
    ASSERT_TRUE(DeletePrinter(h)) << "row " << i;
    ClosePrinter(h);
    DeleteFileW(InMachineDir(u"zorbidi.ini").c_str());
  }
}

TEST_F(InstallPrinterTest, StampFormat) {
  struct Row {
    SYSTEMTIME time;
    const char *stamp;
  } rows[] = {
      {{2011, 5, 5, 6, 9, 7, 3, 0}, "20110506090703"},
      {{1999, 12, 5, 31, 23, 59, 59, 999}, "19991231235959"},
      {{2026, 1, 5, 2, 0, 0, 0, 0}, "20260102000000"},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    WCHAR text[INSTALL_STAMP_CHARS + 4];
    InstallFormatStamp(&rows[i].time, text);
    EXPECT_EQ(rows[i].stamp, Narrow(text)) << "row " << i;
  }
}

// Stamps under a fixed clock, on every machine (each user's set-up is followed by them), into the
// machine or the user's file; the version key only on a terminal server.
TEST_F(InstallPrinterTest, StampsWithAFixedClock) {
  struct Row {
    bool terminalServer;
    DWORD type, mode;
    const char *time, *first, *typeText, *version;  // keys of the machine file afterwards
    bool userFile;                                  // the keys went to the user's file instead
  } rows[] = {
      {false, 1, INSTALL_STAMPS_MACHINE, "20110506090703", "<none>", "1", "<none>", false},
      {false, 1, INSTALL_STAMPS_USER, "20110506090703", "<none>", "1", "<none>", true},
      {true, 1, INSTALL_STAMPS_MACHINE, "20110506090703", "<none>", "1", "7.61", false},
      {true, 3, INSTALL_STAMPS_MACHINE_FIRST, "20110506090703", "20110506090703", "3", "7.61", false},
      {true, 1, INSTALL_STAMPS_USER, "20110506090703", "<none>", "1", "7.61", true},
  };
  SetClock(2011, 5, 6, 9, 7, 3);
  for (size_t i = 0; i < std::size(rows); i++) {
    SetTerminalServer(rows[i].terminalServer);
    WCHAR userFile[MAX_PATH] = {};
    PathGetDataFileOf(userFile, 0, PATH_DATA_USER, printer);
    if (rows[i].userFile) {
      ASSERT_TRUE(userFile[0]) << "row " << i;
    }
    std::u16string file = rows[i].userFile ? std::u16string(userFile) : MachineFile();
    DeleteFileW(MachineFile().c_str());
    if (userFile[0]) DeleteFileW(userFile);
    if (rows[i].userFile) {
      std::u16string dir = file.substr(0, file.rfind(u'\\'));
      CreateDirectoryW(dir.c_str(), nullptr);
    }
    CreateDirectoryW(machineDir.c_str(), nullptr);
    EXPECT_TRUE(InstallWriteStamps(printer, rows[i].type, rows[i].mode)) << "row " << i;
    EXPECT_EQ(rows[i].time, Get(file, u"Zept Office", u"DrvInstTime")) << "row " << i;
    EXPECT_EQ(rows[i].first, Get(file, u"Zept Office", u"DrvFirstInstTime")) << "row " << i;
    EXPECT_EQ(rows[i].typeText, Get(file, u"Zept Office", u"DrvInstType")) << "row " << i;
    EXPECT_EQ(rows[i].version, Get(file, u"Zept Office", u"DrvInstVersion")) << "row " << i;
    if (rows[i].userFile) {
      EXPECT_FALSE(Exists(MachineFile())) << "row " << i;
    }
  }
}

// The expand programs run once each, in order, in their working folders; a name that is not a
// plain file name of the driver folder never runs.
TEST_F(InstallPrinterTest, ExpandProgramsRunOnceInTheirFolders) {
  ASSERT_TRUE(InstallExpandProgram(driverDir + u"expand.exe"));
  ASSERT_TRUE(CreateDirectoryW(u"C:\\Tools", nullptr));
  ASSERT_TRUE(CreateDirectoryW((driverDir + u"sub").c_str(), nullptr));
  ASSERT_TRUE(InstallExpandProgram(u"C:\\Tools\\expand.exe"));
  ASSERT_TRUE(InstallExpandProgram(driverDir + u"sub\\expand.exe"));
  std::string driverFolder = Narrow(driverDir.substr(0, driverDir.size() - 1));
  struct Row {
    const char *section;
    std::vector<std::string> runs;  // working folders, in order
  } rows[] = {
      // The empty first key is skipped, the second runs.
      {"SystemDirfiles=2\r\nSystemDir2=expand.exe\r\n", {Narrow(kSystemDir)}},
      {"SystemDirfiles=1\r\nSystemDir1=expand.exe\r\nDriverDirfiles=1\r\nDriverDir1=expand.exe\r\n",
       {Narrow(kSystemDir), driverFolder}},
      {"DriverDirfiles=2\r\nDriverDir1=missing.exe\r\nDriverDir2=expand.exe\r\n", {driverFolder}},
      // Names with a folder, a drive or a parent reference are refused.
      {"DriverDirfiles=6\r\nDriverDir1=sub\\expand.exe\r\nDriverDir2=C:\\Tools\\expand.exe\r\n"
       "DriverDir3=..\\3\\expand.exe\r\nDriverDir4=C:expand.exe\r\nDriverDir5=sub/expand.exe\r\nDriverDir6=..\r\n",
       {}},
      {"SystemDirfiles=0\r\nSystemDir1=expand.exe\r\n", {}},
      // A negative count reads as a huge number: the keys read stay bounded.
      {"SystemDirfiles=-1\r\nSystemDir1=expand.exe\r\n", {Narrow(kSystemDir)}},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    DeleteFileW(kExpandLog);
    HostWrite(Factory(), std::string("[Expand File]\r\n") + rows[i].section);
    DriverContext *context = CtxCreate(printer, printer, 0, 4, CTX_USAGE_SHEETS, 0, nullptr);
    ASSERT_NE(context, nullptr) << "row " << i;
    EXPECT_EQ(rows[i].runs.size(), InstallRunExpandPrograms(context)) << "row " << i;
    CtxFree(context, CTX_RELEASE_FREE);
    EXPECT_EQ(rows[i].runs, ExpandRuns()) << "row " << i;
  }
  // The initialisation runs them once per call.
  DeleteFileW(kExpandLog);
  HostWrite(Factory(), "[Expand File]\r\nDriverDirfiles=1\r\nDriverDir1=expand.exe\r\n");
  ASSERT_TRUE(InstallInitPrinter(printer, nullptr, 0, INSTALL_INIT_PRINTER));
  EXPECT_EQ(std::vector<std::string>{driverFolder}, ExpandRuns());
}

TEST_F(InstallPrinterTest, ExpandProgramNames) {
  struct Row {
    const char16_t *name;
    BOOL plain;
  } rows[] = {
      {u"setup.exe", TRUE},   {u"a b.exe", TRUE},       {u"", FALSE},          {u".", FALSE},
      {u"..", FALSE},         {u"sub\\a.exe", FALSE},   {u"sub/a.exe", FALSE}, {u"C:a.exe", FALSE},
      {u"\\\\host\\a.exe", FALSE},
  };
  for (size_t i = 0; i < std::size(rows); i++)
    EXPECT_EQ(rows[i].plain, ExpandProgramNameIsPlain(rows[i].name)) << "row " << i;
  EXPECT_FALSE(ExpandProgramNameIsPlain(nullptr));
}

// Registration in the model data base: the list form wins over "Models", the single form
// names the resource library of the build, and an update leaves equal entries alone.
TEST_F(InstallPrinterTest, ModelDataBase) {
  const std::u16string db = std::u16string(kSystemDir) + u"\\zordb.ini";
  HostWrite(driverDir + u"zorinst.ini",
            "[M1]\r\nLoadDll32=m1.dll\r\nVersion32=1.1\r\n[M2]\r\nLoadDll32=m2.dll\r\n[Single]\r\nLoadDll32=s.dll\r\n"
            "Version32=2.0\r\n");
  struct Row {
    const char *factory;
    DWORD result;
    std::vector<std::vector<const char *>> entries;  // {section, LoadDll, ResDll, Version}
  } rows[] = {
      {"[Zept Test Driver]\r\nModels=Single\r\nModels1=M1\r\nModels2= M2\r\n[M1]\r\nResDll=r1.dll\r\n",
       1,
       {{"M1", "m1.dll", "r1.dll", "1.1"}, {"M2", "m2.dll", "<none>", "<none>"}, {"Single", "<none>", "<none>", "<none>"}}},
      {"[Zept Test Driver]\r\nModels=  Single\r\n", 1, {{"Single", "s.dll", "KV37Sd64.dll", "2.0"}}},
      {"[Zept Test Driver]\r\nOther=1\r\n", 0, {{"Single", "<none>", "<none>", "<none>"}}},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    DeleteFileW(db.c_str());
    HostWrite(Factory(), rows[i].factory);
    DriverContext *context = CtxCreate(printer, printer, 0, 4, CTX_USAGE_SHEETS, 0, nullptr);
    ASSERT_NE(context, nullptr) << "row " << i;
    EXPECT_EQ(rows[i].result, ModelDbRegister(context)) << "row " << i;
    for (const auto &e : rows[i].entries) {
      EXPECT_EQ(e[1], Get(db, Wide(e[0]), u"LoadDll")) << "row " << i << " " << e[0];
      EXPECT_EQ(e[2], Get(db, Wide(e[0]), u"ResDll")) << "row " << i << " " << e[0];
      EXPECT_EQ(e[3], Get(db, Wide(e[0]), u"Version")) << "row " << i << " " << e[0];
    }
    CtxFree(context, CTX_RELEASE_FREE);
  }

  // Update: equal entries (any case) stay as they are; one difference rewrites the model.
  HostWrite(Factory(), "[Zept Test Driver]\r\nModels=Single\r\n");
  const std::string equal = "[Single]\r\nLoadDll=S.DLL\r\nResDll=kv37sd64.dll\r\nVersion=2.0\r\nMark=kept\r\n";
  DriverContext *context = CtxCreate(printer, printer, 0, 4, CTX_USAGE_SHEETS, 0, nullptr);
  ASSERT_NE(context, nullptr);
  HostWrite(db, equal);
  EXPECT_EQ(1u, ModelDbUpdate(context));
  EXPECT_EQ(equal, HostRead(db));
  HostWrite(db, "[Single]\r\nLoadDll=s.dll\r\nResDll=KV37Sd64.dll\r\nVersion=1.9\r\n");
  EXPECT_EQ(1u, ModelDbUpdate(context));
  EXPECT_EQ("2.0", Get(db, u"Single", u"Version"));
  CtxFree(context, CTX_RELEASE_FREE);
}

// The installation check of a client connection: the first use initialises the connection's
// settings in its client data directory once; a driver update rewrites only the version.
TEST_F(InstallPrinterTest, ClientConnectionFirstUseAndUpdate) {
  HANDLE client = Open(prntest::kClientPrinter);
  ASSERT_NE(client, nullptr);
  WCHAR file[MAX_PATH] = {};
  PRINTER_INFO_2W *info = (PRINTER_INFO_2W *)PrnGetPrinterInfo(client, 2);
  ASSERT_NE(info, nullptr);
  ASSERT_TRUE(PathGetDataFileOfInfo(file, 0, PATH_DATA_MACHINE, client, info));
  std::u16string section = info->pPrinterName;
  struct Row {
    DWORD flags;
    const char *batchDone;    // "BatchInstallDone" before, null: none
    const char *version;      // "DrvInstVersion" before, null: none
    const char *versionAfter;
  } rows[] = {
      {1, nullptr, nullptr, "7.61"},  // first use
      {0, nullptr, nullptr, "<none>"},  // flags 0: no client branch
      {1, "1", "7.61", "7.61"},
      {1, "1", "7.60", "7.61"},       // driver update
      {1, "0", "7.60", "7.61"},       // not set up yet: first use again
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    DeleteFileW(file);
    std::u16string dir = std::u16string(file).substr(0, std::u16string(file).rfind(u'\\'));
    CreateDirectoryW(dir.c_str(), nullptr);
    if (rows[i].batchDone) WritePrivateProfileStringW(section.c_str(), u"BatchInstallDone", Wide(rows[i].batchDone).c_str(), file);
    if (rows[i].version) WritePrivateProfileStringW(section.c_str(), u"DrvInstVersion", Wide(rows[i].version).c_str(), file);
    EXPECT_EQ(1u, InstallUpdatePrinterEx(client, rows[i].flags, info)) << "row " << i;
    EXPECT_EQ(rows[i].versionAfter, Get(file, section, u"DrvInstVersion")) << "row " << i;
  }
  MemFree(info);
  ClosePrinter(client);
}

TEST_F(InstallPrinterTest, SettingsVersionRefresh) {
  struct Row {
    const char *version;  // "ZstVersion" of the language section, null: none
    DWORD result, missing;
  } rows[] = {
      {nullptr, 1, 1}, {"322", 0, 0}, {"321", 0, 0}, {"399", 0, 0}, {"222", 1, 0}, {"422", 1, 0},
  };
  DriverContext *context = CtxCreate(printer, printer, 0, 4, CTX_USAGE_SHEETS, 0, nullptr);
  ASSERT_NE(context, nullptr);
  const std::u16string file = InMachineDir(u"check.ini");
  CreateDirectoryW(machineDir.c_str(), nullptr);
  for (size_t i = 0; i < std::size(rows); i++) {
    std::string text = "[" + Narrow(lang) + "]\r\nOther=1\r\n";
    if (rows[i].version) text += std::string("ZstVersion=") + rows[i].version + "\r\n";
    HostWrite(file, text);
    DWORD missing = 7;
    EXPECT_EQ(rows[i].result, SetFileVersionNeedsRefresh(file.c_str(), &missing, context)) << "row " << i;
    EXPECT_EQ(rows[i].missing, missing) << "row " << i;
  }
  CtxFree(context, CTX_RELEASE_FREE);
}

// The printer part of "zorlast.txt": the printer-level items without the user codes, read back
// into another context.
TEST_F(InstallPrinterTest, LastSettingsPrinterPart) {
  CreateDirectoryW(machineDir.c_str(), nullptr);
  DriverContext *context = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
  ASSERT_NE(context, nullptr);
  WCHAR dir[MAX_PATH] = {};
  ASSERT_NE(PathGetRuleDataDir(dir, MAX_PATH, context), 0u);  // the user's own folder
  const std::u16string last = std::u16string(dir) + u"\\zorlast.txt";
  constexpr WORD kItem = 10020;  // zdmSourceOptionTypeBank, a printer-level number
  ItemSetValueById(context, kItem, 1);
  SetFileSavePrinterItems(u"C:\\ignored.ini", 8, context);
  EXPECT_FALSE(Exists(u"C:\\ignored.ini"));
  ASSERT_TRUE(Exists(last));
  WCHAR keys[4096] = {};
  EXPECT_GT(GetPrivateProfileSectionW(u"ZEPTPrnSection", keys, 4096, last.c_str()), 0u);
  for (WORD id = 10001; id <= 10003; id++) {
    LPCWSTR name = ItemGetName(context, id);
    if (name && name[0]) {
      EXPECT_EQ("<none>", Get(last, u"ZEPTPrnSection", name)) << "item " << id;
    }
  }
  EXPECT_EQ("1", Get(last, u"ZEPTPrnSection", ItemGetName(context, kItem)));
  CtxFree(context, CTX_RELEASE_FREE);
  // Read back into another context: the section is "ZEPTPrnSection" without flag 8, the
  // language section with it.
  struct Row {
    DWORD flags;
    ULONGLONG value;
  } rows[] = {{0, 1}, {8, 0}};
  for (size_t i = 0; i < std::size(rows); i++) {
    context = CtxCreate(printer, printer, 0, 1, CTX_USAGE_SHEETS, 0, nullptr);
    ASSERT_NE(context, nullptr) << "row " << i;
    ItemSetValueById(context, kItem, 0);
    SetFileLoadPrinterItems(last.c_str(), rows[i].flags, context);
    EXPECT_EQ(rows[i].value, ItemGetValueById(context, kItem, nullptr)) << "row " << i;
    CtxFree(context, CTX_RELEASE_FREE);
  }
}

TEST_F(InstallPrinterTest, BatchInstallDoneMarker) {
  DWORD value = 9;
  EXPECT_FALSE(PrnGetBatchInstallDone(printer, &value));
  EXPECT_EQ(0u, value);
  EXPECT_FALSE(InstallIsBatchDone(printer));
  ASSERT_TRUE(PrnSetBatchInstallDone(printer, 1, nullptr));
  EXPECT_TRUE(PrnGetBatchInstallDone(printer, &value));
  EXPECT_EQ(1u, value);
  EXPECT_TRUE(InstallIsBatchDone(printer));
  ASSERT_TRUE(PrnSetBatchInstallDone(printer, 0, nullptr));
  EXPECT_FALSE(InstallIsBatchDone(printer));
  EXPECT_FALSE(PrnGetBatchInstallDone(printer, nullptr));
}

}  // namespace

}  // namespace test_storage_install_printer
