// The terminal-server configuration fetch against the data manager's stand-in and a print
// server in the machine's folder: enabling and fetch state, the option-7 fetch and its failures
// step by step, the server's bidi state, the server devmode, the printer folder's name, and a
// hostile server that must not reach outside the printer's folder.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "companions/zmbidiss/print_server.h"
#include "core/context/build_options.h"
#include "core/devmode/devmode_layout.h"
#include "core/items/services.h"
#include "core/system/data_dirs.h"
#include "core/system/data_manager.h"
#include "core/system/files.h"
#include "core/items/storage_services.h"
#include "storage/settings_file.h"
#include "storage/free_sizes.h"
#include "storage/install_seams.h"
#include "storage/stamps.h"
#include "core/context/driver_names.h"
#include "storage/printer_data.h"
#include "tests/devicecomm/bidi_test_support.h"
#include "ui64/devicecomm/bidi_query.h"
#include "ui64/devicecomm/data_manager.h"

namespace test_data_manager {

namespace {

namespace fs = std::filesystem;
using bidites::BidiTest;
using prntest::kPrinter;

constexpr char kServer[] = "SRV";
constexpr char kShared[] = "Server Office";  // the printer's name on the server
constexpr char16_t kSharedWide[] = u"Server Office";

class DataManagerTest : public BidiTest {
 protected:
  void SetUp() override {
    BidiTest::SetUp();
    SetTerminalServer(true);
    InstallManager(true);
    SetFlag(1);
    ASSERT_TRUE(ZeptMachineSetSetting(printserver::HostKey(kServer).c_str(), "major=10\tplatform=2"));
    Bind({{"server", kServer}, {"name", kShared}, {"type", "17"}});
    ServerFile("_zept/zorbidi.ini", "[Server Office]\r\nBidiFlag=1\r\nBidiFunc=3\r\n");
    ServerFile("_zept/" + UserFileName(), "[Server Office]\r\nCount=1\r\nPresetList0=C:\\_zept\\p0.zst\r\n"
                                           "PresetList0Name=Shared preset\r\nQualityCount=0\r\n");
    ServerFile("_zept/p0.zst", "[Server Office]\r\n");
  }
  void TearDown() override {
    ZeptMachineSetSetting(printserver::BindingKey("Zept Office").c_str(), "");
    BidiTest::TearDown();
  }

  static std::u16string ManagerPath() { return std::u16string(ctxtest::kSystemFolder) + u"ZMBIDISS.dll"; }
  void InstallManager(bool on) {
    DeleteFileW(ManagerPath().c_str());
    if (on) {
      ASSERT_TRUE(prntest::InstallHostFile(*machine, prntest::CompanionFile("ZMBIDISS.dll"), ManagerPath()));
    }
  }
  static void SetFlag(DWORD value) {
    ASSERT_TRUE(RegWriteMachineValue(u"Software\\ZORVA\\Vonta Printer Driver", u"ZMBIDI_FLG", &value, sizeof value,
                                     REG_DWORD));
  }
  static void Bind(const std::map<std::string, std::string> &entries) {
    ASSERT_TRUE(ZeptMachineSetSetting(printserver::BindingKey("Zept Office").c_str(),
                                      printserver::Format(entries).c_str()));
  }
  std::string ServerRoot() { return printserver::ServerFolder(machine->root(), kServer); }
  // A file of the server's drive C: (`path` below it, lower case).
  void ServerFile(const std::string &path, const std::string &bytes) {
    const fs::path host = ServerRoot() + "/drive_c/" + path;
    fs::create_directories(host.parent_path());
    std::ofstream(host, std::ios::binary | std::ios::trunc) << bytes;
  }
  void ServerValue(const std::string &value, const std::string &bytes) {
    const fs::path host = printserver::PrinterFolder(machine->root(), kServer, kShared) + "/data/" + printserver::Hex(value);
    fs::create_directories(host.parent_path());
    std::ofstream(host, std::ios::binary | std::ios::trunc) << bytes;
  }
  void ServerDevmode(const std::string &bytes) {
    const fs::path host = printserver::PrinterFolder(machine->root(), kServer, kShared) + "/devmode";
    fs::create_directories(host.parent_path());
    std::ofstream(host, std::ios::binary | std::ios::trunc) << bytes;
  }
  std::string CallLog() {
    std::ifstream in(printserver::CallLog(machine->root()), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void ClearLog() { fs::remove(printserver::CallLog(machine->root())); }
  static std::string Narrow(const std::u16string &s) { return printerscript::Utf8(s.c_str()); }
  std::string UserFileName() {
    const std::u16string user = PathGetUserSettingsFile(context);
    return Narrow(user.substr(user.rfind(u'\\') + 1));
  }
  std::u16string PrinterDir() {
    WCHAR dir[MAX_PATH] = {};
    EXPECT_TRUE(DataMgrGetPrinterDir(context, dir, MAX_PATH));
    return dir;
  }
  std::string HostOf(const std::u16string &path) {
    char host[1024] = {};
    return ZeptHostPathOf(path.c_str(), host, sizeof host) ? host : "";
  }
  // The handlers of the fetched files, as the per-user apply runs them.
  void ApplyPrinterFiles() {
    DataMgrState state = {};
    ASSERT_TRUE(DataMgrLoad(context, &state));
    DataMgrAskServerType(&state, kPrinter, FALSE);
    EXPECT_TRUE(DataMgrApplyPrinterFiles(&state, context));
    DataMgrUnload(&state);
  }
  void ForgetFetch() {
    DeletePrinterDataW(printer, (LPWSTR)DATAMGR_VALUE_CONNECTION);
    DeletePrinterDataW(printer, (LPWSTR)DATAMGR_VALUE_INI);
  }
  // Every regular file of the machine's drive with its size and time of change.
  std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> DriveFiles() {
    std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> files;
    for (const auto &e : fs::recursive_directory_iterator(machine->root() + "/drive_c"))
      if (e.is_regular_file()) files[e.path().string()] = {e.file_size(), e.last_write_time()};
    return files;
  }
};

TEST(DataManagerPath, StripsWhatAFileNameMayNotHold) {
  struct Row {
    const char16_t *in, *out;
  };
  const Row rows[] = {
      {u"Zept Office", u"Zept Office"},
      {u"Zept|Office:2", u"ZeptOffice:2"},
      {u"\"*/<>?\\|x", u"x"},
      {u"", u""},
      {u"..|..", u"...."},  // 4
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    WCHAR buffer[64] = {};
    lstrcpynW(buffer, rows[i].in, 64);
    EXPECT_EQ(std::u16string(PathStripInvalidChars(buffer)), rows[i].out) << "row " << i;
  }
  const std::u16string invalid = u"\"*/<>?\\|";
  for (WCHAR c = 1; c < 128; c++)
    EXPECT_EQ(PathIsInvalidChar(c) != 0, invalid.find(c) != std::u16string::npos) << "char " << (int)c;
  EXPECT_EQ(PathStripInvalidChars(nullptr), nullptr);
}

TEST_F(DataManagerTest, FetchStateFollowsServerFlagAndLibrary) {
  struct Row {
    bool terminalServer;
    DWORD flag;
    bool library;
    int connection;  // -1 absent
    DWORD state;
  };
  const Row rows[] = {
      {true, 1, true, -1, 2},  {true, 1, true, 1, 1}, {true, 1, true, 0, 2}, {true, 1, true, 2, 2},
      {false, 1, true, 1, 0},  // 4: not a terminal server
      {true, 0, true, 1, 0},   {true, 2, true, 1, 0}, {true, 1, false, 1, 0},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    SetTerminalServer(r.terminalServer);
    SetFlag(r.flag);
    InstallManager(r.library);
    ForgetFetch();
    if (r.connection >= 0) SetPrinterDword(DATAMGR_VALUE_CONNECTION, (DWORD)r.connection);
    EXPECT_EQ(DataMgrGetFetchState(context), r.state) << "row " << i;
    EXPECT_EQ(DataMgrIsUsable(context), r.terminalServer && r.flag == 1 && r.library) << "row " << i;
  }
}

// The terminal-server answer is the one decided first in the process: the helper library is not
// asked again on every call, so a later change of the machine is not seen until the process
// starts again.
TEST_F(DataManagerTest, TerminalServerAnswerIsKeptForTheProcess) {
  SetFlag(1);
  InstallManager(true);
  for (bool first : {true, false}) {
    SetTerminalServer(first);
    EXPECT_EQ(DataMgrIsUsable(context), first);
    ASSERT_TRUE(ZeptMachineSetSetting("terminal_server", first ? "0" : "1"));
    EXPECT_EQ(DataMgrIsUsable(context), first);
    EXPECT_EQ(DataMgrGetFetchState(context) != 0, first);
  }
}

// Option 7's fetch at the printer's initialisation: the server's files in the printer folder,
// the server's printer data stored locally, the server's bidi state under the printer's own
// name, the flags set; a second call fetches nothing.
TEST_F(DataManagerTest, RemoteFetchBringsTheServersConfiguration) {
  ServerValue("RAM", std::string("\x00\x00\x04\x00", 4));
  ServerValue("Logging", std::string("\x01\x00\x00\x00", 4));
  ClearLog();
  ASSERT_TRUE(BuildFlagIsSet(BUILD_OPTION_STATUS_MANAGER));
  EXPECT_EQ(DataMgrSyncIfEnabled(BUILD_OPTION_STATUS_MANAGER, 0, context), 1u);
  DWORD value = 0;
  EXPECT_TRUE(PrinterDword(DATAMGR_VALUE_CONNECTION, value) && value == 1);
  EXPECT_TRUE(PrinterDword(DATAMGR_VALUE_INI, value) && value == 1);
  EXPECT_TRUE(PrinterDword(u"PresetRefresh", value) && value == 1);
  const std::u16string dir = PrinterDir();
  EXPECT_EQ(dir.substr(dir.rfind(u'\\') + 1), u"Zept Office");
  for (const char16_t *file : {u"\\zorbidi.ini", u"\\p0.zst"})
    EXPECT_TRUE(FileExists((dir + file).c_str())) << Narrow(file);
  const std::u16string flagFile = dir + u"\\talven.ini";
  WCHAR flag[8] = {};
  GetPrivateProfileStringW(u"talven", u"TalvenFlg", u"", flag, 8, flagFile.c_str());
  EXPECT_EQ(std::u16string(flag), u"1");
  // The server's values of printer-level items, kept in the printer's own data and loaded.
  EXPECT_TRUE(PrinterDword(u"RAM", value) && value == 0x40000);
  DWORD type = 0, needed = 0;
  EXPECT_EQ(GetPrinterDataW(printer, (LPWSTR)u"Logging", &type, (LPBYTE)&value, 4, &needed), (DWORD)ERROR_SUCCESS);
  EXPECT_EQ(type, (DWORD)REG_DWORD);
  EXPECT_EQ(Item(10012), 0x40000u);
  const std::string log = CallLog();
  EXPECT_NE(log.find("ZMSetDevmode 17 Zept Office C:\\Windows\\System32\\spool\\drivers\\x64\\3\\zeptui.dll "
                     "DrvConvertDevMode"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("ZMPrintConfigDisConnect"), std::string::npos) << log;
  ClearLog();
  EXPECT_EQ(DataMgrSyncIfEnabled(BUILD_OPTION_STATUS_MANAGER, 0, context), 1u);
  EXPECT_EQ(CallLog(), "");
  // Option 0 is not part of this driver: nothing runs for it.
  EXPECT_EQ(DataMgrSyncIfEnabled(BUILD_OPTION_REMOTE_CONFIG, 0, context), 0u);
}

// Each server type and each failing step: the result, and the flags left as they were when
// the fetch fails.
TEST_F(DataManagerTest, ServerTypesAndFailingSteps) {
  struct Row {
    const char *type;
    const char *fail;
    bool userFile;  // the server holds the user settings file
    DWORD result;
    const char *logged;    // a call the log holds ("" none)
    const char *notLogged;  // a call it must not hold
  };
  const Row rows[] = {
      {"17", "", true, 1, "ZMPrintConfigConnectEx 17", "ZMDevmode"},
      {"18", "", true, 1, "ZMPrintConfigConnectEx 18", "ZMDevmode"},
      {"19", "", true, 0, "ZMSaveInformationClear Zept Office 17", "ZMPrintConfigConnectEx"},
      {"20", "", true, 0, "ZMGetServerType", "ZMSaveInformationClear"},
      {"0", "", true, 0, "ZMGetServerType", "ZMSaveInformationClear"},  // 4
      {"17", "clear", true, 0, "ZMSaveInformationClear", "ZMPrintConfigConnectEx"},
      {"17", "connect", true, 0, "ZMPrintConfigConnectEx", "ZMClientOSType"},
      {"17", "ostype", true, 0, "ZMPrintConfigDisConnect", "ZMRegFileGetSize"},
      {"17", "filesize", true, 0, "ZMPrintConfigDisConnect", "ZMRegFileGetData"},
      {"17", "filedata", true, 0, "ZMPrintConfigDisConnect", "ZMSetDevmode"},  // 9
      {"17", "disconnect", true, 0, "ZMPrintConfigDisConnect", "ZMSetDevmode"},
      {"17", "setdevmode", true, 0, "ZMSetDevmode", ""},
      {"17", "", false, 0, "ZMPrintConfigDisConnect", "ZMSetDevmode"},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    Bind({{"server", kServer}, {"name", kShared}, {"type", r.type}, {"fail", r.fail}});
    const std::string userFile = ServerRoot() + "/drive_c/_zept/" + UserFileName();
    if (!r.userFile) fs::rename(userFile, userFile + ".away");
    ForgetFetch();
    ClearLog();
    EXPECT_EQ(DataMgrSyncRemoteConfig(context), r.result) << "row " << i;
    DWORD value = 0;
    EXPECT_EQ(PrinterDword(DATAMGR_VALUE_CONNECTION, value), r.result == 1) << "row " << i;
    EXPECT_EQ(PrinterDword(DATAMGR_VALUE_INI, value), r.result == 1) << "row " << i;
    const std::string log = CallLog();
    EXPECT_NE(log.find(r.logged), std::string::npos) << "row " << i << ":\n" << log;
    if (r.notLogged[0]) {
      EXPECT_EQ(log.find(r.notLogged), std::string::npos) << "row " << i << ":\n" << log;
    }
    // Every connection made is closed again.
    size_t connects = 0, disconnects = 0;
    for (size_t at = log.find("Connect"); at != std::string::npos; at = log.find("Connect", at + 1))
      (log.compare(at - 3, 3, "Dis") == 0 ? disconnects : connects)++;
    EXPECT_EQ(connects - (r.fail == std::string("connect") ? 1 : 0), disconnects) << "row " << i << ":\n" << log;
    if (!r.userFile) fs::rename(userFile + ".away", userFile);
  }
  // Clearing what the manager saved: 17 and 18 clear; 19 clears but answers 0.
  const std::pair<const char *, BOOL> clears[] = {{"17", TRUE}, {"18", TRUE}, {"19", FALSE}, {"20", FALSE}};
  for (size_t i = 0; i < std::size(clears); i++) {
    Bind({{"server", kServer}, {"name", kShared}, {"type", clears[i].first}});
    EXPECT_EQ(DataMgrClearSavedInfo(context), clears[i].second) << "clear " << i;
  }
}

// The server's bidi state for the printer: a section with a state is loaded and saved under the
// printer's own name; an empty file or one without the printer's section removes the printer's
// local section.
TEST_F(DataManagerTest, ServerBidiIni) {
  struct Row {
    const char *ini;
    const char16_t *localFlag;
  };
  const Row rows[] = {
      {"[Server Office]\r\nBidiFlag=1\r\n", u"1"},
      {"", u"(absent)"},
      {"[Another]\r\nBidiFlag=1\r\n", u"(absent)"},
      {"[Server Office]\r\nBidiFlag=7\r\n", u"(absent)"},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    ServerFile("_zept/zorbidi.ini", rows[i].ini);
    ASSERT_TRUE(WritePrivateProfileStringW(kPrinter, u"BidiFlag", u"1", BidiIni().c_str()));
    ASSERT_TRUE(WritePrivateProfileStringW(kPrinter, u"Kept", u"x", BidiIni().c_str()));
    ForgetFetch();
    EXPECT_EQ(DataMgrSyncRemoteConfig(context), 1u) << "row " << i;
    EXPECT_EQ(IniKey(u"Kept"), u"x") << "row " << i << ": applied by the fetch";
    ApplyPrinterFiles();
    EXPECT_EQ(IniKey(u"BidiFlag"), rows[i].localFlag) << "row " << i;
    EXPECT_EQ(IniKey(u"BidiFlag", kSharedWide), u"(absent)") << "row " << i;
    const std::string fetched = HostOf(PrinterDir() + u"\\zorbidi.ini");
    ASSERT_TRUE(fs::exists(fetched)) << "row " << i;
    EXPECT_EQ(fs::file_size(fetched), strlen(rows[i].ini)) << "row " << i;
  }
}

// The server devmode: taken only from a type 18 server, only at the driver's size and only when
// it passes the checks of a stored devmode; the type is reported in every case.
TEST_F(DataManagerTest, ServerDevmode) {
  const DWORD total = DevmodeGetTotalSize();
  ASSERT_EQ(total, 1236u);
  const std::string good((const char *)context->devmode, total);
  std::string otherModel = good;
  // The private header's identity word, at the private part (dmSize 220).
  otherModel[220 + ZEPTDM_OFFSET_IDENTITY] ^= 0x5A;
  struct Row {
    const char *type;
    std::string devmode;
    const char *sizeReported;  // "" the file's own
    BOOL result;
    DWORD type_;
  };
  const Row rows[] = {
      {"18", good, "", TRUE, 18},
      {"17", good, "", FALSE, 17},
      {"18", good.substr(0, 1000), "", FALSE, 18},
      {"18", good + std::string(16, '\0'), "", FALSE, 18},
      {"18", otherModel, "", FALSE, 18},  // 4
      {"18", std::string(total, '\x7F'), "", FALSE, 18},
      {"18", good.substr(0, 200), "1236", FALSE, 18},  // the manager hands fewer bytes than it said
      {"18", good, "4294967295", FALSE, 18},
      {"19", good, "", FALSE, 19},
  };
  std::vector<BYTE> buffer(total);
  for (size_t i = 0; i < std::size(rows); i++) {
    Bind({{"server", kServer}, {"name", kShared}, {"type", rows[i].type}, {"devmodesize", rows[i].sizeReported}});
    ServerDevmode(rows[i].devmode);
    std::fill(buffer.begin(), buffer.end(), 0xEE);
    DWORD type = 0xFFFF;
    EXPECT_EQ(DataMgrFetchServerDevmode(context, buffer.data(), &type), rows[i].result) << "row " << i;
    EXPECT_EQ(type, rows[i].type_) << "row " << i;
    if (rows[i].result) {
      EXPECT_EQ(memcmp(buffer.data(), good.data(), total), 0) << "row " << i;
    } else if (rows[i].type_ == 18) {
      EXPECT_EQ(std::count(buffer.begin(), buffer.end(), 0), (long)total) << "row " << i << ": not cleared";
    }
  }
  // Not a terminal server: no type is asked.
  SetTerminalServer(false);
  DWORD type = 0xFFFF;
  EXPECT_FALSE(DataMgrFetchServerDevmode(context, buffer.data(), &type));
  EXPECT_EQ(type, 0xFFFFu);
  BYTE byte = 0;
  EXPECT_FALSE(DataMgrGetServerType(printer, kPrinter, &byte));
  EXPECT_FALSE(DataMgrServerTypeIs17(printer, kPrinter));
  SetTerminalServer(true);
  const std::pair<const char *, bool> types[] = {{"17", true}, {"18", false}, {"19", false}};
  for (const auto &[t, is17] : types) {
    Bind({{"server", kServer}, {"name", kShared}, {"type", t}});
    EXPECT_EQ(DataMgrServerTypeIs17(printer, kPrinter) != 0, is17) << t;
  }
}

// The printer folder's name: the printer's name without the characters a file name may not
// hold, whatever its length; nothing left but dots fails.
TEST_F(DataManagerTest, PrinterFolderName) {
  struct Row {
    std::u16string name;
    const char16_t *folder;  // null: no folder
  };
  const Row rows[] = {
      {u"Zept|Office:2", u"ZeptOffice:2"},
      {u"A<B>C?D*E\"F/G", u"ABCDEFG"},
      {u"..", nullptr},
      {u"|.|.|", nullptr},
      {u"|||", nullptr},  // 4
      {std::u16string(200, u'|') + u"x", u"x"},
      {std::u16string(259, u'n'), nullptr},  // too long for a path of the machine data directory
  };
  LPWSTR buffer = PrnGetPrinterName(context);
  const std::u16string kept = buffer;
  WCHAR machineDir[MAX_PATH] = {};
  ASSERT_TRUE(PathGetMachineDataDir(machineDir, MAX_PATH, context));
  for (size_t i = 0; i < std::size(rows); i++) {
    lstrcpynW(buffer, rows[i].name.c_str(), WORK_PATH_CHARS);
    WCHAR dir[MAX_PATH] = {};
    const BOOL got = DataMgrGetPrinterDir(context, dir, MAX_PATH);
    EXPECT_EQ(got != 0, rows[i].folder != nullptr) << "row " << i;
    if (rows[i].folder) {
      EXPECT_EQ(std::u16string(dir), std::u16string(machineDir) + u"\\" + rows[i].folder) << "row " << i;
    }
  }
  lstrcpynW(buffer, kept.c_str(), WORK_PATH_CHARS);
}

// A server that misbehaves: list entries that climb out of the printer folder, counts of 2^31
// and -1, names without their zero, sizes of 4 GiB. Nothing is written outside the printer
// folder but what the fetch writes anyway, and the fetch ends promptly.
TEST_F(DataManagerTest, HostileServerStaysInThePrinterFolder) {
  struct Row {
    std::map<std::string, std::string> binding;
    const char *userFile;
  };
  const std::string lists = "[Server Office]\r\nCount=2147483648\r\nPresetList0=..\\..\\x.zst\r\n"
                            "PresetList1=C:\\_zept\\..\r\nPresetList2=C:\\_zept\\a:b\r\nPresetList3=a/../../b\r\n"
                            "QualityCount=-1\r\n";
  const Row rows[] = {
      {{{"type", "17"}}, lists.c_str()},
      {{{"type", "17"}, {"noterm", "1"}}, lists.c_str()},
      {{{"type", "17"}, {"filesize", "4294967295"}}, lists.c_str()},
      {{{"type", "17"}, {"datasize", "4294967295"}}, lists.c_str()},
      {{{"type", "17"}}, "[Server Office]\r\nCount=5\r\nQualityCount=2147483647\r\nQualityList0=\\\\..\r\n"},  // 4
  };
  ServerFile("_zept/x.zst", "[Server Office]\r\n");
  ServerFile("x.zst", "outside");
  const std::string printerDir = HostOf(PrinterDir());
  for (size_t i = 0; i < std::size(rows); i++) {
    std::map<std::string, std::string> binding = rows[i].binding;
    binding["server"] = kServer;
    binding["name"] = kShared;
    Bind(binding);
    ServerFile("_zept/" + UserFileName(), rows[i].userFile);
    ForgetFetch();
    const auto before = DriveFiles();
    const auto start = std::chrono::steady_clock::now();
    DataMgrSyncRemoteConfig(context);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20)) << "row " << i;
    // What changed outside the printer folder: the local bidi ini, the user settings file.
    const std::set<std::string> allowed = {HostOf(BidiIni()), HostOf(PathGetUserSettingsFile(context))};
    for (const auto &[path, facts] : DriveFiles()) {
      if (path.compare(0, printerDir.size() + 1, printerDir + "/") == 0 || allowed.count(path)) continue;
      auto was = before.find(path);
      EXPECT_TRUE(was != before.end() && was->second == facts) << "row " << i << ": " << path;
    }
    EXPECT_FALSE(fs::exists(machine->root() + "/drive_c/x.zst")) << "row " << i;
  }
  // The name the manager left without its zero is cut at the buffer's end.
  DataMgrState state = {};
  ASSERT_TRUE(DataMgrLoad(context, &state));
  Bind({{"server", kServer}, {"name", kShared}, {"type", "17"}, {"noterm", "1"}});
  EXPECT_EQ(DataMgrAskServerType(&state, kPrinter, FALSE), 17);
  EXPECT_EQ(WcsLen(state.serverName), DATAMGR_NAME_CHARS - 1);
  EXPECT_EQ(strnlen(state.serverNameAnsi, DATAMGR_NAME_CHARS), DATAMGR_NAME_CHARS - 1);
  DataMgrUnload(&state);
}

// One server value: stored locally only when the server reports exactly the expected size.
TEST_F(DataManagerTest, FetchPrinterDataSizes) {
  ServerValue("Probe", std::string("\x01\x02\x03\x04", 4));
  struct Row {
    const char *reported;
    DWORD expected;
    BOOL result;
  };
  const Row rows[] = {{"", 4, TRUE}, {"", 2, FALSE}, {"", 8, FALSE}, {"4294967295", 4, FALSE}, {"0", 4, FALSE}};
  for (size_t i = 0; i < std::size(rows); i++) {
    Bind({{"server", kServer}, {"name", kShared}, {"type", "17"}, {"datasize", rows[i].reported}});
    DeletePrinterDataW(printer, (LPWSTR)u"Probe");
    DataMgrState state = {};
    ASSERT_TRUE(DataMgrLoad(context, &state)) << "row " << i;
    ASSERT_EQ(DataMgrAskServerType(&state, kPrinter, FALSE), 17) << "row " << i;
    DWORD out = 0;
    ASSERT_EQ(state.connectEx(17, &state.connection, state.connectionBuffer, state.serverData, &out), 0u);
    BYTE buffer[8] = {};
    DWORD type = 0, size = 0;
    EXPECT_EQ(DataMgrFetchPrinterData(printer, u"Probe", &type, buffer, rows[i].expected, &size, REG_BINARY, &state),
              rows[i].result)
        << "row " << i;
    DWORD stored = 0;
    EXPECT_EQ(PrinterDword(u"Probe", stored), rows[i].result != 0) << "row " << i;
    if (rows[i].result) {
      EXPECT_EQ(stored, 0x04030201u) << "row " << i;
      EXPECT_EQ(size, 4u);
      EXPECT_EQ(type, (DWORD)REG_BINARY);
    }
    EXPECT_EQ(DataMgrUnload(&state), 0u) << "row " << i;
  }
}

}  // namespace

namespace {

// The per-user apply of a fetched user settings file: the lists rewritten into the user's file
// (entries into the machine data directory, names and comments kept, entries that are not a
// plain file name left out and the list closed up, counts cut), the free sizes and stamps of
// the language section copied, the fetched preset files saved as the user's with the server
// printer's section, and the context's settings left as they were.
TEST_F(DataManagerTest, ApplySettingsFilesToTheUser) {
  const std::u16string user = PathGetUserSettingsFile(context);
  WCHAR machineDir[MAX_PATH] = {};
  ASSERT_TRUE(PathGetMachineDataDir(machineDir, MAX_PATH, context));
  ASSERT_NE(user, std::u16string(machineDir) + user.substr(user.rfind(u'\\')));
  // The user's data directory, as the user's set-up makes it.
  CreateDirectoryW(user.substr(0, user.rfind(u'\\')).c_str(), nullptr);
  const std::string language = Narrow(LangGetSection(context));
  WCHAR freeSection[64] = {}, stampSection[64] = {};
  FreeSizeFormatSection(freeSection, 0, context);
  StampFormatSection(stampSection, 0, context);
  ServerFile("_zept/" + UserFileName(),
             "[Server Office]\r\nCount=40\r\nPresetList0=C:\\_zept\\p0.zst\r\nPresetList0Name=First\r\n"
             "PresetList0Comment=Shared\r\nPresetList1=C:\\_zept\\..\r\nPresetList1Name=Climbs\r\n"
             "PresetList2=D:\\elsewhere\\p2.zst\r\nPresetList2Name=Second\r\nPresetList3=a/../../b\r\n"
             "QualityCount=1\r\nQualityList0=C:\\_zept\\q0.zsq\r\nQualityList0Name=Fine\r\n"
             "[" + language + "]\r\nFreeSizeCount=99\r\nStampCount=1\r\n"
             "[" + Narrow(freeSection) + "]\r\nZstVersion=322\r\nwdmFreeSizeName=Card\r\nwdmFreeSizeWidth=1000\r\n"
             "[" + Narrow(stampSection) + "]\r\nwdmWmChar=DRAFT\r\n");
  const std::string preset = "[Server Office]\r\nZstVersion=322\r\nZstMachine=148\r\nZstLanguage=1\r\nZstOSKind=2\r\n"
                             "zdmFuncSelectDuplex=1\r\n";
  ServerFile("_zept/p0.zst", preset);
  ServerFile("_zept/p2.zst", preset);
  ServerFile("_zept/q0.zsq", "[Server Office]\r\n");
  ASSERT_EQ(DataMgrSyncRemoteConfig(context), 1u);
  ItemSetValueById(context, 58, 0);
  const std::vector<BYTE> before(context->devmode, context->devmode + DevmodeGetTotalSize());

  DataMgrState state = {};
  ASSERT_TRUE(DataMgrLoad(context, &state));
  DataMgrAskServerType(&state, kPrinter, FALSE);
  EXPECT_TRUE(DataMgrApplySettingsFiles(&state, context));
  DataMgrUnload(&state);

  auto key = [&](const char16_t *section, const char16_t *name) {
    WCHAR value[300] = {};
    GetPrivateProfileStringW(section, name, u"(absent)", value, 300, user.c_str());
    return std::u16string(value);
  };
  const std::u16string dir = machineDir;
  struct Row {
    const char16_t *section, *key, *value;
  };
  const Row rows[] = {
      {kPrinter, u"Count", u"2"},
      {kPrinter, u"PresetList0", nullptr},  // machine data directory \ p0.zst
      {kPrinter, u"PresetList0Name", u"First"},
      {kPrinter, u"PresetList0Comment", u"Shared"},
      {kPrinter, u"PresetList1Name", u"Second"},  // 4
      {kPrinter, u"QualityCount", u"1"},
      {kPrinter, u"QualityList0Name", u"Fine"},
      {LangGetSection(context), u"FreeSizeCount", u"10"},
      {LangGetSection(context), u"StampCount", u"1"},
      {freeSection, u"wdmFreeSizeName", u"Card"},  // 9
      {freeSection, u"wdmFreeSizeOrient", u""},
      {freeSection, u"ZstVersion", u"322"},
      {stampSection, u"wdmWmChar", u"DRAFT"},
      {stampSection, u"ZstVersion", u"(absent)"},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const std::u16string expected = rows[i].value ? rows[i].value : dir + u"\\p0.zst";
    EXPECT_EQ(key(rows[i].section, rows[i].key), expected) << "row " << i;
  }
  EXPECT_EQ(key(kPrinter, u"PresetList1"), dir + u"\\p2.zst");
  EXPECT_EQ(key(kPrinter, u"QualityList0"), dir + u"\\q0.zsq");
  // The saved preset holds the server preset's setting under the printer's own section.
  WCHAR duplex[8] = {};
  GetPrivateProfileStringW(kPrinter, u"zdmFuncSelectDuplex", u"", duplex, 8, (dir + u"\\p0.zst").c_str());
  EXPECT_EQ(std::u16string(duplex), u"1");
  EXPECT_EQ(memcmp(before.data(), context->devmode, before.size()), 0) << "the context's settings changed";
}

}  // namespace

namespace {

// Off a terminal server nothing is fetched or applied and no server devmode is taken; once the
// configuration was fetched, the bidirectional refresh leaves the printer alone.
TEST_F(DataManagerTest, NothingOffATerminalServerAndNoRefreshOnceFetched) {
  SetTerminalServer(false);
  ClearLog();
  std::vector<BYTE> buffer(DevmodeGetTotalSize());
  EXPECT_EQ(DataMgrSyncRemoteConfig(context), 0u);
  EXPECT_EQ(DataMgrSyncStatusConfig(context), 0u);
  EXPECT_FALSE(DataMgrFetchServerSettings(context));
  EXPECT_FALSE(DataMgrFetchServerDevmode(context, buffer.data(), nullptr));
  EXPECT_EQ(CallLog(), "");
  DWORD value = 0;
  EXPECT_FALSE(PrinterDword(DATAMGR_VALUE_CONNECTION, value));
  // No device script: a refresh that asked the printer would fail.
  EXPECT_EQ(BidiRefresh(context, nullptr, 0), 0);
  SetTerminalServer(true);
  SetPrinterDword(DATAMGR_VALUE_CONNECTION, 1);
  EXPECT_EQ(BidiRefresh(context, nullptr, 0), 1);
}

// The fetch of the other data manager (a client connection's, with the basic exports): the
// bidi ini into the fetch folder and applied at once, the server's printer data stored, and
// only "TalvenConnection" set.
TEST_F(DataManagerTest, StatusFetchAppliesTheBidiStateAtOnce) {
  ServerValue("RAM", std::string("\x00\x00\x02\x00", 4));
  ASSERT_TRUE(WritePrivateProfileStringW(kPrinter, u"BidiFlag", u"0", BidiIni().c_str()));
  EXPECT_EQ(DataMgrSyncStatusConfig(context), 1u);
  DWORD value = 0;
  EXPECT_TRUE(PrinterDword(DATAMGR_VALUE_CONNECTION, value) && value == 1);
  EXPECT_FALSE(PrinterDword(DATAMGR_VALUE_INI, value));
  EXPECT_TRUE(PrinterDword(u"RAM", value) && value == 0x20000);
  WCHAR fetchDir[MAX_PATH] = {};
  ASSERT_TRUE(DataMgrGetFetchDir(context, fetchDir, MAX_PATH));
  EXPECT_TRUE(FileExists((std::u16string(fetchDir) + u"\\zorbidi.ini").c_str()));
  EXPECT_EQ(IniKey(u"BidiFlag"), u"1");
  const std::string log = CallLog();
  EXPECT_NE(log.find("ZMPrintConfigConnect 17 SRV"), std::string::npos) << log;
  EXPECT_EQ(log.find("ZMSetDevmode"), std::string::npos) << log;
  EXPECT_EQ(log.find(UserFileName()), std::string::npos) << log;
}

}  // namespace

namespace {

// A library of the manager's name without its exports: every use fails quietly.
TEST_F(DataManagerTest, LibraryWithoutTheExports) {
  DeleteFileW(ManagerPath().c_str());
  ASSERT_TRUE(prntest::InstallHostFile(*machine, prntest::CompanionFile("ZMPNInf.dll"), ManagerPath()));
  ClearLog();
  EXPECT_EQ(DataMgrGetFetchState(context), 2u);
  EXPECT_EQ(DataMgrSyncRemoteConfig(context), 0u);
  EXPECT_FALSE(DataMgrClearSavedInfo(context));
  std::vector<BYTE> buffer(DevmodeGetTotalSize());
  DWORD type = 0xFFFF;
  EXPECT_FALSE(DataMgrFetchServerDevmode(context, buffer.data(), &type));
  EXPECT_EQ(type, 0xFFFFu);
  BYTE byte = 0xEE;
  EXPECT_FALSE(DataMgrGetServerType(printer, kPrinter, &byte));
  EXPECT_EQ(byte, 0xEE);
  DWORD value = 0;
  EXPECT_FALSE(PrinterDword(DATAMGR_VALUE_CONNECTION, value));
  EXPECT_EQ(CallLog(), "");
}

}  // namespace

}  // namespace test_data_manager
