// Names and paths of a context: printer names with brackets, client connections, the fallback
// driver name, the language section, the driver-directory files, the user settings file, the
// data-directory builders, paths that would not fit, and the copies from the driver directory.
#include <gtest/gtest.h>

#include <string>

#include <wchar16.h>
#include <windows.h>
#include <winspool.h>
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/system/files.h"
#include "core/system/ini.h"
#include "core/items/item_values.h"
#include "core/items/locale_codes.h"
#include "core/system/printer_info.h"
#include "core/system/memory.h"
#include "core/model/model_image.h"
#include "core/context/switches.h"
#include "tests/core/ctx_test_support.h"
#include "tests/core/item_test_context.h"
#include "tests/core/model_test_support.h"

namespace test_driver_paths {

namespace {

using prntest::InDriverFolder;
using prntest::kClientPrinter;
using prntest::kPrinter;
using prntest::LightContext;
using zepttest::Narrow;

// Adds printers under names a test chooses, on top of the ones the base fixture provides. The
// handle from AddPrinterW is closed at once; a test opens the printer again by name.
class DriverPathTest : public ctxtest::CtxPrinterTest {
 protected:
  // A local printer of the test driver named `name`.
  void AddPrinter(const char16_t *name) {
    PRINTER_INFO_2W pi = {};
    pi.pPrinterName = (LPWSTR)name;
    pi.pPortName = (LPWSTR)u"LPT1:";
    pi.pDriverName = (LPWSTR)prntest::kDriver;
    HANDLE h = AddPrinterW(nullptr, 2, (LPBYTE)&pi);
    ASSERT_NE(nullptr, h) << GetLastError();
    ClosePrinter(h);
  }
};

// Asks for the same names through a context and through a bare printer handle, and expects both
// ways to agree, also when the printer cannot be read.
TEST_F(DriverPathTest, PrinterAndDriverNames) {
  AddPrinter(u"Zept [Floor 2]");
  HANDLE bracket = Open(u"Zept [Floor 2]");
  HANDLE client = Open(kClientPrinter);
  HANDLE closed = Open(kPrinter);
  // Closed before use, this handle is still not null but no longer refers to an open printer. It
  // therefore exercises the failed read, while the last row covers a null handle.
  ClosePrinter(closed);
  struct Row {
    HANDLE printer;
    std::u16string name;
    std::u16string driver;
  };
  const Row rows[] = {
      {bracket, u"Zept [Floor 2]", prntest::kDriver},
      {client, kClientPrinter, prntest::kDriver},
      {closed, u"", u"US"},  // unreadable: empty name, the fallback driver name
      {nullptr, u"", u"US"},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    LightContext c(r.printer, 4);
    c.context.descriptor = (DriverDescriptor *)CtxGetTemplate()->descriptor;
    EXPECT_EQ(Narrow(r.name), Narrow(PrnGetPrinterName(c.get()))) << "row " << i;
    EXPECT_EQ(Narrow(r.driver), Narrow(PrnGetDriverName(c.get()))) << "row " << i;
    EXPECT_EQ(Narrow(r.name), Narrow(IniGetPrinterSection(c.get()))) << "row " << i;
    WCHAR buffer[MAX_PATH];
    EXPECT_EQ(Narrow(r.driver), Narrow(PrnCopyDriverNameOf(r.printer, buffer))) << "row " << i;
    LPWSTR copy = PrnGetPrinterNameAlloc(r.printer);
    // The allocating routine may return null for an unreadable printer, and that counts as an
    // empty name here. A returned string belongs to the caller.
    EXPECT_EQ(Narrow(r.name), copy ? Narrow(copy) : "") << "row " << i;
    MemFree(copy);
  }
  // A bracketed printer name is a section whose brackets became commas.
  LightContext c(bracket, 4);
  const std::u16string ini = u"C:\\test.ini";
  // The section routine returns the name with its brackets, as the rows above show, so the change
  // to commas happens when IniSetString writes. The value is read back with the plain Windows call
  // and the literal section name; reading through the driver's own ini routines could hide the
  // change.
  ASSERT_TRUE(IniSetString(IniGetPrinterSection(c.get()), u"Key", u"v", ini.c_str()));
  WCHAR value[16];
  GetPrivateProfileStringW(u"Zept ,Floor 2,", u"Key", u"", value, 16, ini.c_str());
  EXPECT_EQ("v", Narrow(value));
  ClosePrinter(bracket);
  ClosePrinter(client);
}

TEST_F(DriverPathTest, CopiesOfPrinterNamesFitOrLeaveTheBuffer) {
  PRINTER_INFO_2W info = {};
  info.pPrinterName = (LPWSTR)u"Zept Office";  // 11 characters
  struct Row {
    DWORD size;
    bool copied;
  };
  // The size counts characters including the terminator: the 11 characters of the name need 12. At
  // 11 nothing is cut short; the call reports failure and the buffer keeps its old text.
  const Row rows[] = {{12, true}, {11, false}, {0, false}, {260, true}};
  for (size_t i = 0; i < std::size(rows); i++) {
    // The buffer is larger than or equal to every size tried, so the size argument alone sets the
    // limit. It is filled again for each row to show whether the call wrote to it.
    WCHAR buffer[MAX_PATH] = u"old";
    EXPECT_EQ(rows[i].copied, (bool)PrnCopyPrinterNameFromInfo(0, buffer, rows[i].size, &info)) << "row " << i;
    EXPECT_EQ(rows[i].copied ? "Zept Office" : "old", Narrow(buffer)) << "row " << i;
  }
}

TEST_F(DriverPathTest, LanguageSection) {
  HANDLE printer = Open(kPrinter);
  struct Row {
    WORD kind;
    const char16_t *helpFileName;  // printer data, null: none
    const char *want;
  };
  // The code is the two characters before the dot, so zorhlpfr.hlp gives fr, and a folder in front
  // does not matter. Rows 1 and 3 have the same printer data and differ only in kind, which shows
  // that kind 1 does not look at it.
  const Row rows[] = {
      {0, nullptr, "us"},
      {0, u"zorhlpfr.hlp", "fr"},
      {4, u"C:\\x\\zorhlpjp.chm", "jp"},
      {1, u"zorhlpfr.hlp", "us"},  // kind 1 asks the driver record, which names no help file
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    // The value stays with the printer between rows, so each row sets it again, and null stands
    // for no value.
    SetPrinterString(printer, u"HelpFileName", r.helpFileName);
    LightContext c(printer, r.kind);
    EXPECT_EQ(r.want, Narrow(LangSetSectionFromPrinter(c.get()))) << "row " << i;
  }
  ClosePrinter(printer);
}

// The driver record's help file names the driver's language (its file name, two characters
// before the dot); without a help file or with a name without a dot the language is the
// default.
TEST_F(DriverPathTest, LanguageOfTheDriversHelpFile) {
  struct Row {
    const char16_t *helpFile;  // pHelpFile of the driver record, null: none
    const char *name;          // PrnGetDriverHelpFileName, null: FALSE
    WORD langId;
    const char *code;
  };
  // The number and the code must describe the same language: 0 goes with jp, 6 with fr, 4 with gm
  // and 1 with us. The name zorhelp has no dot to count back from, so it falls to us although a
  // help file is there.
  const Row rows[] = {
      {u"C:\\drv\\zorhlpjp.chm", "zorhlpjp.chm", 0, "jp"},
      {u"C:\\drv\\zorhlpfr.hlp", "zorhlpfr.hlp", 6, "fr"},
      {u"C:\\drv\\zorhelp", "zorhelp", 1, "us"},
      {u"zorhlpgm.hlp", "zorhlpgm.hlp", 4, "gm"},  // stored in the driver folder
      {nullptr, nullptr, 1, "us"},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    // The help file belongs to the driver record, so each row registers a driver and a printer of
    // its own. The single digit appended to the names works for up to ten rows.
    std::u16string driver = u"Zept Help Driver " + std::u16string(1, (char16_t)(u'0' + i));
    std::u16string printerName = u"Zept Help Printer " + std::u16string(1, (char16_t)(u'0' + i));
    DRIVER_INFO_3W di = {};
    di.cVersion = 3;
    di.pName = (LPWSTR)driver.c_str();
    di.pEnvironment = (LPWSTR)u"Windows x64";
    di.pDriverPath = (LPWSTR)u"zeptgr.dll";
    di.pDataFile = (LPWSTR)u"zept148.zmd";
    di.pConfigFile = (LPWSTR)u"zeptui.dll";
    di.pHelpFile = (LPWSTR)r.helpFile;
    ASSERT_TRUE(AddPrinterDriverW(nullptr, 3, (LPBYTE)&di)) << "row " << i << ": " << GetLastError();
    PRINTER_INFO_2W pi = {};
    pi.pPrinterName = (LPWSTR)printerName.c_str();
    pi.pPortName = (LPWSTR)u"LPT1:";
    pi.pDriverName = (LPWSTR)driver.c_str();
    HANDLE added = AddPrinterW(nullptr, 2, (LPBYTE)&pi);
    ASSERT_NE(nullptr, added) << "row " << i;
    ClosePrinter(added);
    HANDLE printer = Open(printerName.c_str());
    // Kind 1 makes the language section come from the driver record, the case that the
    // LanguageSection test can only show with a driver that has no help file.
    LightContext c(printer, 1);
    WCHAR name[WORK_TEXT_CHARS] = u"old";
    EXPECT_EQ(r.name != nullptr, (bool)PrnGetDriverHelpFileName(name, c.get())) << "row " << i;
    // The text is compared only when a name is expected; after FALSE the content of the buffer is
    // left open.
    if (r.name) {
      EXPECT_EQ(r.name, Narrow(name)) << "row " << i;
    }
    EXPECT_EQ(r.langId, LangIdFromDriverHelpFile(c.get())) << "row " << i;
    EXPECT_EQ(r.code, Narrow(LangCodeFromDriverHelpFile(c.get()))) << "row " << i;
    // The section must agree with the code found directly from the help file, so the two routines
    // cannot drift apart unnoticed.
    EXPECT_EQ(r.code, Narrow(LangSetSectionFromPrinter(c.get()))) << "row " << i << " (kind 1)";
    EXPECT_TRUE(PrnGetDriverPathFileName(name, c.get())) << "row " << i;
    EXPECT_EQ("zeptgr.dll", Narrow(name)) << "row " << i;
    ClosePrinter(printer);
  }
}

TEST_F(DriverPathTest, DriverDirectoryFiles) {
  HANDLE printer = Open(kPrinter);
  LightContext c(printer, 4);
  c.context.descriptor = (DriverDescriptor *)CtxGetTemplate()->descriptor;
  EXPECT_EQ(Narrow(prntest::kDriverFolder), Narrow(PathGetDriverDir(c.get())));
  EXPECT_EQ(Narrow(InDriverFolder(u"a.ini")), Narrow(PathGetDriverDirFile(c.get(), u"a.ini")));
  EXPECT_EQ(Narrow(InDriverFolder(u"zeptdef.ini")), Narrow(PathGetFactorySettingsFile(c.get())));
  EXPECT_EQ(Narrow(InDriverFolder(u"zorinst.ini")), Narrow(PathGetInstallIni(c.get())));
  WCHAR buffer[MAX_PATH];
  // This variant takes a printer handle and a caller's buffer instead of a context, and must
  // arrive at the same path.
  EXPECT_EQ(Narrow(InDriverFolder(u"zeptdef.ini")), Narrow(PathGetFactorySettingsFileOf(printer, buffer)));

  const size_t dir = WcsLen(prntest::kDriverFolder);
  struct Row {
    HANDLE printer;
    DWORD size;
    const char16_t *name;
    std::u16string want;
  };
  HANDLE closed = Open(kPrinter);
  ClosePrinter(closed);
  // The name x.dll adds 5 characters to the folder and the terminator one more, so dir + 6 just
  // fits. At dir + 5 the result is an empty string rather than a shortened path, which could name
  // a different file.
  const Row rows[] = {
      {printer, MAX_PATH, u"x.dll", InDriverFolder(u"x.dll")},
      {printer, (DWORD)dir + 6, u"x.dll", InDriverFolder(u"x.dll")},
      {printer, (DWORD)dir + 5, u"x.dll", u""},  // would not fit: empty
      {closed, MAX_PATH, u"x.dll", u"untouched"},  // no driver record: untouched
      {printer, MAX_PATH, nullptr, u"untouched"},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    // The filler separates two outcomes that would otherwise look alike: a buffer emptied because
    // the path does not fit, and a buffer the routine never wrote to.
    WcsCpyN(buffer, MAX_PATH, u"untouched");
    PathMakeDriverDirFile(buffer, r.size, r.name, r.printer);
    EXPECT_EQ(Narrow(r.want), Narrow(buffer)) << "row " << i;
  }
  ClosePrinter(printer);
}

TEST_F(DriverPathTest, ResourceLibrariesAndHelpFile) {
  HANDLE printer = Open(kPrinter);
  struct Row {
    const char *resName;           // the model's UIResDLLName, null: none
    DWORD langId;                  // item 169
    const char16_t *helpFileName;  // printer data, null: none
    const char16_t *lang;          // file names in the driver folder, "": empty path
    const char16_t *neutral;
    const char16_t *help;
    BOOL japanese;
  };
  // The language code replaces the two characters before a four-character extension:
  // zept148res.dll with language 1 becomes zept148rus.dll. For the neutral library those two
  // become XX and the fourth character before the dot becomes C, giving zept14CrXX.dll. The help
  // name is the language library's name with its last three characters replaced by hlp, whatever
  // they are, hence noext to nohlp. A help file named in the printer data takes precedence over
  // it, even without a library name.
  const Row rows[] = {
      {"zept148res.dll", 1, nullptr, u"zept148rus.dll", u"zept14CrXX.dll", u"zept148rus.hlp", FALSE},  // 0
      {"zept148res.dll", 0, nullptr, u"zept148rjp.dll", u"zept14CrXX.dll", u"zept148rjp.hlp", TRUE},
      {"ZEPTUIUS.DLL", 0, nullptr, u"ZEPTUIjp.DLL", u"ZEPTCIXX.DLL", u"ZEPTUIjp.hlp", TRUE},
      {"ZEPTUIJP.DLL", 6, u"zorhlpfr.chm", u"ZEPTUIfr.DLL", u"ZEPTCIXX.DLL", u"zorhlpfr.chm", FALSE},
      {"ZEPTUIUS.DLL", 17, u"", u"ZEPTUIct.DLL", u"ZEPTCIXX.DLL", u"ZEPTUIct.hlp", FALSE},  // empty value: absent
      // 5
      {"ab.dll", 2, nullptr, u"cz.dll", u"ab.dll", u"cz.hlp", FALSE},  // too short for the neutral rule
      {"a.dll", 0, nullptr, u"a.dll", u"a.dll", u"a.hlp", FALSE},  // one character before the dot
      {"noext", 0, nullptr, u"noext", u"noext", u"nohlp", FALSE},
      {"jp.x", 0, nullptr, u"jp.x", u"jp.x", u"jhlp", FALSE},  // extension not of four characters
      {nullptr, 0, nullptr, u"", u"", u"", FALSE},
      // 10
      {nullptr, 0, u"zorhlpjp.hlp", u"", u"", u"zorhlpjp.hlp", FALSE},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    std::string text = "*OpenUI *ZVX_IDC_PRESET_CHOICE_COLOR: PickOne\n*CloseUI\n";
    // Without a name the keyword line is left out altogether, so the model has no library name
    // instead of an empty one.
    if (r.resName) text = "*UIResDLLName: \"" + std::string(r.resName) + "\"\n" + text;
    CompileState *state = zepttest::CompileModelText(text);
    // A failed compile gives a null model as well, so the one assertion below covers both steps.
    CompiledModel *model = state ? ModelImageBuild(state) : nullptr;
    ASSERT_NE(nullptr, model) << "row " << i;
    auto tc = itemtest::MakeTestContext(false);
    tc->context.printer = printer;
    tc->context.printer2 = printer;
    tc->context.model = model;
    ItemSetValueById(&tc->context, 169, r.langId);
    SetPrinterString(printer, u"HelpFileName", r.helpFileName);
    // An empty expectation means an empty path, not the bare driver folder.
    auto inFolder = [](const char16_t *name) { return *name ? InDriverFolder(name) : std::u16string(); };
    EXPECT_EQ(Narrow(inFolder(r.lang)), Narrow(PathGetLangResDll(&tc->context))) << "row " << i;
    EXPECT_EQ(Narrow(inFolder(r.neutral)), Narrow(PathGetNeutralResDll(&tc->context))) << "row " << i;
    EXPECT_EQ(Narrow(inFolder(r.help)), Narrow(PathGetHelpFile(&tc->context))) << "row " << i;
    // Language 0 is not enough for TRUE: in the rows with a.dll, noext and jp.x it is 0 too, but
    // the name takes no language code and the answer is FALSE.
    EXPECT_EQ(r.japanese, PathIsJapaneseResDll(&tc->context)) << "row " << i;
    // The compile state and the image built from it are released separately, after the last path
    // has been asked for.
    CompileStateFree(state);
    MemFree(model);
  }
  SetPrinterString(printer, u"HelpFileName", nullptr);
  // Without a context the routines answer null or FALSE.
  EXPECT_EQ(nullptr, PathGetLangResDll(nullptr));
  EXPECT_EQ(nullptr, PathGetHelpFile(nullptr));
  EXPECT_FALSE(PathIsJapaneseResDll(nullptr));
  ClosePrinter(printer);
}

TEST_F(DriverPathTest, UserSettingsFileAndDataDirectoryFiles) {
  ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
  HANDLE printer = Open(kPrinter);
  struct Row {
    bool terminal;
    DWORD usage;
    const char *user;
    std::u16string settings;
    std::u16string preset;  // PathMakeDefaultPresetFile of "D:\x\Mine.zst"
  };
  // The printer-event flag alone moves both files to the shared folder; the terminal server
  // setting changes nothing. For the preset, the folder of the given path is dropped, the base
  // name Mine is kept and the extension zst becomes zsr.
  const Row rows[] = {
      // Every machine keeps a user's own files in the user's folder; only a per-printer
      // initialisation works on the shared folder.
      {false, 0, "alice", u"C:\\Users\\alice\\_zept\\zeptset.ini", u"C:\\Users\\alice\\_zept\\Mine.zsr"},
      {false, CTX_USAGE_PRINTER_EVENT, "alice", u"C:\\_zept\\zeptset.ini", u"C:\\_zept\\Mine.zsr"},
      {true, 0, "alice", u"C:\\Users\\alice\\_zept\\zeptset.ini", u"C:\\Users\\alice\\_zept\\Mine.zsr"},
      {true, CTX_USAGE_PRINTER_EVENT, "alice", u"C:\\_zept\\zeptset.ini", u"C:\\_zept\\Mine.zsr"},
      {true, CTX_USAGE_SHEETS, "Administrator", u"C:\\Users\\Administrator\\_zept\\zeptset.ini",
       u"C:\\Users\\Administrator\\_zept\\Mine.zsr"},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    SetTerminalServer(r.terminal);
    ASSERT_TRUE(ZeptProcessSetUser(r.user, 2)) << "row " << i;
    LightContext c(printer, 4);
    c.context.descriptor = (DriverDescriptor *)CtxGetTemplate()->descriptor;
    // Set by hand, because the folder is chosen by the usage stored in the context and not by the
    // thread's flag at the time of the call.
    c.work->usage = r.usage;
    WCHAR preset[MAX_PATH];
    EXPECT_TRUE(PathMakeDefaultPresetFile(preset, u"D:\\x\\Mine.zst", MAX_PATH, c.get())) << "row " << i;
    EXPECT_EQ(Narrow(r.preset), Narrow(preset)) << "row " << i;
    EXPECT_EQ(Narrow(r.settings), Narrow(PathGetUserSettingsFile(c.get()))) << "row " << i;
    // The build rows after this loop expect the administrator's folder, so the user must be
    // restored.
    ZeptProcessSetUser("Administrator", 1);
  }
  struct Build {
    int routine;  // 0 machine dir file, 1 user data dir file, 2 data file (user), 3 data file (machine)
    DWORD size;
    std::u16string want;
  };
  // C:\_zept\f.txt has 14 characters, so size 15 holds it with its terminator and size 14 gives an
  // empty string. The path in the administrator's folder has 34 characters and fails at size 34
  // for the same reason.
  const Build builds[] = {
      {0, MAX_PATH, u"C:\\_zept\\f.txt"},
      {0, 15, u"C:\\_zept\\f.txt"},
      {0, 14, u""},
      {1, MAX_PATH, u"C:\\Users\\Administrator\\_zept\\f.txt"},
      {1, 34, u""},
      // 5
      {2, MAX_PATH, u"C:\\Users\\Administrator\\_zept\\zeptset.ini"},
      {3, MAX_PATH, u"C:\\_zept\\zeptset.ini"},
  };
  LightContext c(printer, 4);
  for (size_t i = 0; i < std::size(builds); i++) {
    const Build &b = builds[i];
    WCHAR buffer[MAX_PATH];
    // The filler makes sure that an empty result was written by the routine.
    WcsCpyN(buffer, MAX_PATH, u"poison");
    if (b.routine == 0) PathMakeMachineDirFile(buffer, b.size, u"f.txt", c.get());
    if (b.routine == 1) PathMakeUserDataDirFile(buffer, b.size, u"f.txt", printer);
    if (b.routine >= 2) {
      EXPECT_TRUE(PathGetDataFileOf(buffer, 0, b.routine == 2 ? PATH_DATA_USER : PATH_DATA_MACHINE, printer)) << "row " << i;
    }
    EXPECT_EQ(Narrow(b.want), Narrow(buffer)) << "row " << i;
  }
  ClosePrinter(printer);
}

TEST_F(DriverPathTest, CopiesFromTheDriverDirectory) {
  HANDLE printer = Open(kPrinter);
  LightContext c(printer, 4);
  ASSERT_TRUE(CreateDirectoryW(u"C:\\Data", nullptr));
  zepttest::WriteHostFile(machine->HostPath(InDriverFolder(u"src.ini")), "new");
  struct Row {
    int routine;  // 0 FileCopyDriverToSystem, 1 FileCopyFromDriver, 2 FileCopyFromDriverEx compare 1
    const char16_t *destination;
    const char16_t *sourceName;
    DWORD mode;
    const char *before;  // destination content before, null: missing
    bool older;          // the destination is older than the source
    BOOL result;
    const char *after;   // null: missing
  };
  // Mode 1 copies only when the destination is absent, as rows 0, 1 and 6 show. Mode 2 lets the
  // file times decide: FileCopyFromDriver replaces even a newer destination because the times
  // differ, while the compare in rows 8 and 9 replaces only an older one. Keeping the old file
  // still counts as TRUE; only the source that does not exist, in row 4, gives FALSE. A null
  // source name means the destination's own file name.
  const Row rows[] = {
      {0, u"src.ini", nullptr, 1, nullptr, false, TRUE, "new"},
      {0, u"src.ini", nullptr, 1, "old", false, TRUE, "old"},
      {0, u"src.ini", nullptr, 2, "old", true, TRUE, "new"},
      {0, u"dst.ini", u"src.ini", 2, nullptr, false, TRUE, "new"},
      {0, u"dst.ini", u"none.ini", 2, nullptr, false, FALSE, nullptr},
      // 5
      {1, u"C:\\Data\\src.ini", nullptr, 2, "old", false, TRUE, "new"},  // times differ
      {1, u"C:\\Data\\d.ini", u"src.ini", 1, "old", false, TRUE, "old"},
      {1, u"e.ini", u"src.ini", 2, nullptr, false, TRUE, "new"},  // not drive-qualified: system
      {2, u"C:\\Data\\src.ini", nullptr, 2, "old", false, TRUE, "old"},  // destination newer
      {2, u"C:\\Data\\src.ini", nullptr, 2, "old", true, TRUE, "new"},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    // Mirrors the rule under test: a name without a drive lands in the system folder.
    std::u16string destination = r.destination[1] == u':'
                                     ? std::u16string(r.destination)
                                     : std::u16string(ctxtest::kSystemFolder) + r.destination;
    std::string host = machine->HostPath(destination);
    // Rows reuse destinations, so each starts by removing what the last one left. That the delete
    // fails when there is no file does not matter.
    DeleteFileW(destination.c_str());
    if (r.before) {
      zepttest::WriteHostFile(host, r.before);
      // The low half comes first in a FILETIME, and the high half decides the order. 0x01000000
      // lies around the year 1829 and 0x02000000 around 2057, so the destination falls clearly
      // before or after the source, which was written when the test began.
      FILETIME t = {r.older ? 0x10000000u : 0xf0000000u, r.older ? 0x01000000u : 0x02000000u};
      HANDLE f = CreateFileW(destination.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
      ASSERT_NE(INVALID_HANDLE_VALUE, f) << "row " << i;
      SetFileTime(f, nullptr, nullptr, &t);
      // The handle was opened without sharing and must be closed before the copy, which could not
      // open the destination otherwise.
      CloseHandle(f);
    }
    BOOL result = r.routine == 0   ? FileCopyDriverToSystem(r.destination, r.sourceName, r.mode, c.get())
                  : r.routine == 1 ? FileCopyFromDriver(r.destination, r.sourceName, r.mode, c.get())
                                   : FileCopyFromDriverEx(r.destination, r.sourceName, r.mode, c.get(), FILE_TIMES_NOT_NEWER);
    EXPECT_EQ(r.result, result) << "row " << i;
    // The content is checked beside the result, because TRUE does not tell a copy from a file left
    // as it was.
    EXPECT_EQ(r.after != nullptr, zepttest::HostFileExists(host)) << "row " << i;
    if (r.after) {
      EXPECT_EQ(r.after, zepttest::ReadHostFile(host)) << "row " << i;
    }
  }
  ClosePrinter(printer);
}

// Needs no printer or simulated machine, hence a plain test without the fixture. Of the ten
// switches only number 1 is on.
TEST(Switches, FixedAtBuildTime) {
  const DWORD want[] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};  // switches 0-9
  for (DWORD i = 0; i < std::size(want); i++) EXPECT_EQ(want[i], StaticSwitchIsOn(i)) << "row " << i;
  EXPECT_EQ(0u, StaticSwitchChapterLabel());
  EXPECT_FALSE(TraySubstIsEnabled());
  // Levels 2 and 5 are supported and 6 is not, so the upper limit lies between 5 and 6. The answer
  // is available without a context.
  EXPECT_EQ(1, BuildLevelIsSupported(nullptr, 2));
  EXPECT_EQ(1, BuildLevelIsSupported(nullptr, 5));
  EXPECT_EQ(0, BuildLevelIsSupported(nullptr, 6));
}

}  // namespace

}  // namespace test_driver_paths
