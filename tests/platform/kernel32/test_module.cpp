// Modules: search order, missing modules and exports, DllMain, load counts, a library's
// per-thread data across loads and threads, names, and the terminal-server companion installed
// on the drive.
#include <elf.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "companions/companion_files.h"
#include "tests/support/child.h"
#include "tests/support/machine_fixture.h"
#include "zeptsim/users.h"

namespace test_module {

namespace {

using zepttest::MachineTest;
using zepttest::GrantEveryoneOnly;
using zepttest::Narrow;

const DWORD kPoison = 0xdeadbeef;
const std::string kModules = ZEPT_BINARY_DIR "/tests/platform/kernel32/modules/";

class ModuleTest : public MachineTest {
 protected:
  // Copies the built test object `built` onto the drive as the Windows path `win` (folders
  // made as needed).
  void Install(const std::string &built, const std::u16string &win) {
    std::u16string dir = win.substr(0, win.rfind(u'\\'));
    CreateFolders(dir);
    std::string host = machine->HostPath(win);
    ASSERT_FALSE(host.empty()) << Narrow(win);
    std::filesystem::copy_file(built, host, std::filesystem::copy_options::overwrite_existing);
  }
  void CreateFolders(const std::u16string &dir) {
    for (size_t i = 3; i <= dir.size(); i++) {
      if (i == dir.size() || dir[i] == u'\\') {
        std::string host = machine->HostPath(dir.substr(0, i));
        if (!host.empty()) std::filesystem::create_directory(host);
      }
    }
  }
  void Remove(const std::u16string &win) { std::filesystem::remove(machine->HostPath(win)); }
  std::u16string FileName(HMODULE h) {
    WCHAR buf[MAX_PATH];
    DWORD n = GetModuleFileNameW(h, buf, MAX_PATH);
    return std::u16string(buf, n < MAX_PATH ? n : 0);
  }
  std::string log;  // host file the logging test modules append to
  void SetUp() override {
    MachineTest::SetUp();
    log = machine->root() + "/module.log";
    setenv("ZEPT_TEST_MODULE_LOG", log.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("ZEPT_TEST_MODULE_LOG");
    MachineTest::TearDown();
  }
};

// ---- search order --------------------------------------------------------------------------------

struct SearchRow {
  const char16_t *placed[2];  // where copies of the module are put (null: none)
  const char16_t *current;    // current folder (null: default)
  const char16_t *name;       // name loaded
  const char16_t *found;      // expected module file name (null: fails)
  DWORD error;                // expected error when it fails
};
const SearchRow kSearchRows[] = {
    {{u"C:\\Windows\\System32\\zmod.dll", nullptr}, nullptr, u"zmod", u"C:\\Windows\\System32\\zmod.dll", 0},
    {{u"C:\\Windows\\zmod.dll", nullptr}, nullptr, u"zmod.dll", u"C:\\Windows\\zmod.dll", 0},
    {{u"C:\\Windows\\zmod.dll", u"C:\\Windows\\System32\\zmod.dll"}, nullptr, u"zmod", u"C:\\Windows\\System32\\zmod.dll", 0},
    {{u"C:\\Work\\zmod.dll", u"C:\\Windows\\zmod.dll"}, u"C:\\Work", u"zmod", u"C:\\Windows\\zmod.dll", 0},
    {{u"C:\\Work\\zmod.dll", nullptr}, u"C:\\Work", u"zmod", u"C:\\Work\\zmod.dll", 0},
    // 5
    {{u"C:\\Other\\zmod.dll", nullptr}, nullptr, u"C:\\Other\\zmod.dll", u"C:\\Other\\zmod.dll", 0},
    {{u"C:\\Other\\zmod.dll", nullptr}, nullptr, u"c:/other/ZMOD", u"C:\\Other\\zmod.dll", 0},
    {{u"C:\\Other\\zmod.dll", nullptr}, u"C:\\Other", u"sub\\..\\zmod.dll", u"C:\\Other\\zmod.dll", 0},
    {{u"C:\\Windows\\System32\\zmod.dll", nullptr}, nullptr, u"ZMOD.DLL", u"C:\\Windows\\System32\\zmod.dll", 0},
    {{u"C:\\Windows\\System32\\zmod", nullptr}, nullptr, u"zmod.", u"C:\\Windows\\System32\\zmod", 0},
    // 10
    {{u"C:\\Windows\\System32\\zmod.drv", nullptr}, nullptr, u"zmod.drv", u"C:\\Windows\\System32\\zmod.drv", 0},
    {{u"C:\\Other\\zmod.dll", nullptr}, nullptr, u"zmod", nullptr, ERROR_MOD_NOT_FOUND},
    {{nullptr, nullptr}, nullptr, u"C:\\Other\\zmod.dll", nullptr, ERROR_MOD_NOT_FOUND},
    {{nullptr, nullptr}, nullptr, u"C:\\NoFolder\\zmod.dll", nullptr, ERROR_MOD_NOT_FOUND},
    {{u"C:\\Windows\\System32\\zmod", nullptr}, nullptr, u"zmod", nullptr, ERROR_MOD_NOT_FOUND},
};

TEST_F(ModuleTest, SearchOrder) {
  for (size_t i = 0; i < std::size(kSearchRows); i++) {
    const SearchRow &r = kSearchRows[i];
    for (const char16_t *p : r.placed)
      if (p) Install(kModules + "mod_plain.so", p);
    if (r.current) SetCurrentDirectoryW(r.current);
    SetLastError(kPoison);
    HMODULE h = LoadLibraryW(r.name);
    if (r.found) {
      ASSERT_NE(nullptr, h) << "row " << i << " error " << GetLastError();
      EXPECT_EQ(std::u16string(r.found), FileName(h)) << "row " << i;
      EXPECT_TRUE(FreeLibrary(h)) << "row " << i;
    } else {
      EXPECT_EQ(nullptr, h) << "row " << i;
      EXPECT_EQ(r.error, GetLastError()) << "row " << i;
    }
    for (const char16_t *p : r.placed)
      if (p) Remove(p);
    SetCurrentDirectoryW(u"C:\\Windows\\System32");
  }
}

// Each way of loading from inside a library searches that library's folder, also when the
// load ends the library's function (the test library is built so that such a call is a jump).
TEST_F(ModuleTest, CallingModuleFolderIsSearchedFirst) {
  Install(kModules + "mod_loader.so", u"C:\\Drv\\zloader.dll");
  Install(kModules + "mod_plain.so", u"C:\\Drv\\zdep.dll");
  SetLastError(kPoison);
  EXPECT_EQ(nullptr, LoadLibraryW(u"zdep"));  // not on this program's search path
  EXPECT_EQ((DWORD)ERROR_MOD_NOT_FOUND, GetLastError());
  HMODULE loader = LoadLibraryW(u"C:\\Drv\\zloader.dll");
  ASSERT_NE(nullptr, loader);
  const char *const kLoaders[] = {"ModLoad", "ModLoadEx", "ModLoadA", "ModLoadByAddress"};
  for (size_t i = 0; i < std::size(kLoaders); i++) {
    auto load = (HMODULE(*)(LPCWSTR))(void (*)())GetProcAddress(loader, kLoaders[i]);
    ASSERT_NE(nullptr, load) << "row " << i;
    HMODULE dep = load(u"zdep");
    ASSERT_NE(nullptr, dep) << "row " << i << " error " << GetLastError();
    EXPECT_EQ(u"C:\\Drv\\zdep.dll", FileName(dep)) << "row " << i;
    EXPECT_EQ(dep, LoadLibraryW(u"zdep")) << "row " << i;  // now loaded: found by name from anywhere
    FreeLibrary(dep);
    FreeLibrary(dep);
    EXPECT_EQ(nullptr, GetModuleHandleW(u"zdep")) << "row " << i;
  }
  FreeLibrary(loader);
}

TEST_F(ModuleTest, NotASharedObject) {
  const struct {
    const char *contents;
  } rows[] = {{""}, {"MZ\x90"}, {"\x7f" "ELF but nothing more"}};
  for (size_t i = 0; i < std::size(rows); i++) {
    zepttest::WriteHostFile(machine->HostPath(u"C:\\Windows\\System32") + "/junk.dll", rows[i].contents);
    SetLastError(kPoison);
    EXPECT_EQ(nullptr, LoadLibraryW(u"junk.dll")) << "row " << i;
    EXPECT_EQ((DWORD)ERROR_BAD_EXE_FORMAT, GetLastError()) << "row " << i;
  }
}

// Loading a library needs the right to execute its file; loading it as data, the right to read.
TEST_F(ModuleTest, LoadNeedsExecuteRight) {
  Install(kModules + "mod_plain.so", u"C:\\Lib\\zmod.dll");
  const struct {
    DWORD granted;
    DWORD flags;
    DWORD error;  // 0: loads
  } rows[] = {
      {FILE_GENERIC_READ, 0, ERROR_ACCESS_DENIED},
      {FILE_GENERIC_READ, LOAD_LIBRARY_AS_DATAFILE, 0},
      {FILE_GENERIC_EXECUTE, LOAD_LIBRARY_AS_DATAFILE, ERROR_ACCESS_DENIED},
      {FILE_GENERIC_READ | FILE_GENERIC_EXECUTE, 0, 0},
      {FILE_GENERIC_READ, 0, ERROR_ACCESS_DENIED},  // a right taken away after a load
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    ASSERT_TRUE(GrantEveryoneOnly(u"C:\\Lib\\zmod.dll", rows[i].granted)) << "row " << i;
    SetLastError(kPoison);
    HMODULE h = LoadLibraryExW(u"C:\\Lib\\zmod.dll", nullptr, rows[i].flags);
    EXPECT_EQ(h != nullptr, rows[i].error == 0) << "row " << i;
    if (!h) {
      EXPECT_EQ(rows[i].error, GetLastError()) << "row " << i;
      continue;
    }
    EXPECT_TRUE(FreeLibrary(h)) << "row " << i;
  }
}

// args: Windows path (ASCII) of a file whose right to run is taken away.
ZEPT_CHILD(ModuleDenyExecute) {
  const std::u16string path(args[0].begin(), args[0].end());
  return GrantEveryoneOnly(path.c_str(), FILE_GENERIC_READ) ? 0 : 10;
}

// A library loaded and freed, then loaded again after a change to its file, answers as its first
// load would: its bytes replaced behind the machine's back (a shared object no more, or another
// one), its right to run taken away here or by another process. The file is older than the
// grain of file times before its first load, so what that load found may stand for it.
TEST_F(ModuleTest, LoadingAgainFollowsChangesOfTheFile) {
  const struct {
    const char *change;
    DWORD error;  // of the load after the change; 0: loads
  } rows[] = {
      {"none", 0},
      {"junk of the same size", ERROR_BAD_EXE_FORMAT},
      {"junk", ERROR_BAD_EXE_FORMAT},
      {"deny", ERROR_ACCESS_DENIED},
      {"deny elsewhere", ERROR_ACCESS_DENIED},
      {"another library", 0},  // 5
      {"another library as a new file", 0},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const std::string change = rows[i].change;
    const std::u16string win = u"C:\\Again\\zmod" + std::u16string(1, (char16_t)(u'0' + i)) + u".dll";
    Install(kModules + "mod_plain.so", win);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));  // past the grain of file times
    for (int load = 0; load < 2; load++) {
      HMODULE h = LoadLibraryW(win.c_str());
      ASSERT_NE(nullptr, h) << "row " << i << " error " << GetLastError();
      ASSERT_TRUE(FreeLibrary(h)) << "row " << i;
    }
    const std::string host = machine->HostPath(win);
    if (change == "junk of the same size") {
      zepttest::WriteHostFile(host, std::string(std::filesystem::file_size(host), 'x'));
    } else if (change == "junk") {
      zepttest::WriteHostFile(host, "MZ");
    } else if (change == "deny") {
      ASSERT_TRUE(GrantEveryoneOnly(win.c_str(), FILE_GENERIC_READ)) << "row " << i;
    } else if (change == "deny elsewhere") {
      ASSERT_EQ(0, zepttest::RunChild("ModuleDenyExecute", {Narrow(win)})) << "row " << i;
    } else if (change == "another library") {
      std::filesystem::copy_file(kModules + "mod_attach.so", host, std::filesystem::copy_options::overwrite_existing);
    } else if (change == "another library as a new file") {
      std::filesystem::remove(host);
      std::filesystem::copy_file(kModules + "mod_attach.so", host);
    }
    for (int load = 0; load < 2; load++) {
      SetLastError(kPoison);
      HMODULE h = LoadLibraryW(win.c_str());
      EXPECT_EQ(rows[i].error == 0, h != nullptr) << "row " << i << " load " << load;
      if (!h) {
        EXPECT_EQ(rows[i].error, GetLastError()) << "row " << i << " load " << load;
        continue;
      }
      auto value = (int (*)())(void (*)())GetProcAddress(h, "ModValue");
      ASSERT_NE(nullptr, value) << "row " << i;
      EXPECT_EQ(change.rfind("another library", 0) == 0 ? 7 : 42, value()) << "row " << i;
      EXPECT_TRUE(FreeLibrary(h)) << "row " << i;
    }
  }
}

// A library in a user's private folder runs for that user only, also when it was loaded before
// by its owner and its file is old enough for what that load found to stand for it.
TEST_F(ModuleTest, LoadingAgainIsCheckedForTheAccountThatLoads) {
  ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
  ASSERT_TRUE(ZeptUserAdd("bob", FALSE));
  const std::u16string win = u"C:\\Users\\alice\\zmod.dll";
  ASSERT_TRUE(ZeptProcessSetUser("alice", 2));
  {  // made by its owner through the machine: private to her, as her folder is
    std::ifstream in(kModules + "mod_plain.so", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    HANDLE file = CreateFileW(win.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, file) << GetLastError();
    DWORD put = 0;
    EXPECT_TRUE(WriteFile(file, bytes.data(), (DWORD)bytes.size(), &put, nullptr));
    CloseHandle(file);
    ASSERT_EQ(bytes.size(), put);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(150));  // past the grain of file times
  const struct {
    const char *user;
    DWORD session;
    DWORD error;  // 0: loads
  } steps[] = {{"alice", 2, 0}, {"alice", 2, 0}, {"bob", 3, ERROR_ACCESS_DENIED}, {"bob", 3, ERROR_ACCESS_DENIED},
               {"alice", 2, 0}};
  for (size_t i = 0; i < std::size(steps); i++) {
    ASSERT_TRUE(ZeptProcessSetUser(steps[i].user, steps[i].session)) << "step " << i;
    SetLastError(kPoison);
    HMODULE h = LoadLibraryW(win.c_str());
    EXPECT_EQ(steps[i].error == 0, h != nullptr) << "step " << i;
    if (h) EXPECT_TRUE(FreeLibrary(h)) << "step " << i;
    else EXPECT_EQ(steps[i].error, GetLastError()) << "step " << i;
  }
  ZeptProcessSetUser("Administrator", 1);
}

TEST_F(ModuleTest, BadArguments) {
  Install(kModules + "mod_plain.so", u"C:\\Windows\\System32\\zmod.dll");
  struct Row {
    const char16_t *name;
    HANDLE file;
    DWORD flags;
    DWORD error;
  };
  const Row rows[] = {
      {nullptr, nullptr, 0, ERROR_INVALID_PARAMETER},
      {u"", nullptr, 0, ERROR_INVALID_PARAMETER},
      {u"zmod", (HANDLE)(uintptr_t)4, 0, ERROR_INVALID_PARAMETER},
      {u"zmod", nullptr, 0x80000000, ERROR_INVALID_PARAMETER},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    SetLastError(kPoison);
    EXPECT_EQ(nullptr, LoadLibraryExW(rows[i].name, rows[i].file, rows[i].flags)) << "row " << i;
    EXPECT_EQ(rows[i].error, GetLastError()) << "row " << i;
  }
  SetLastError(kPoison);
  EXPECT_FALSE(FreeLibrary((HMODULE)(uintptr_t)0x1234));
  EXPECT_EQ((DWORD)ERROR_MOD_NOT_FOUND, GetLastError());
  SetLastError(kPoison);
  EXPECT_EQ(nullptr, GetProcAddress((HMODULE)(uintptr_t)0x1234, "ModValue"));
  EXPECT_EQ((DWORD)ERROR_MOD_NOT_FOUND, GetLastError());
}

// ---- exports -------------------------------------------------------------------------------------

TEST_F(ModuleTest, ExportsAndMissingExports) {
  Install(kModules + "mod_plain.so", u"C:\\Windows\\System32\\zmod.dll");
  HMODULE h = LoadLibraryA("zmod");
  ASSERT_NE(nullptr, h);
  auto value = (int (*)())(void (*)())GetProcAddress(h, "ModValue");
  ASSERT_NE(nullptr, value);
  EXPECT_EQ(42, value());
  const char *missing[] = {"Nope", "modvalue", "malloc", "", nullptr, (const char *)(uintptr_t)1};
  for (size_t i = 0; i < std::size(missing); i++) {
    SetLastError(kPoison);
    EXPECT_EQ(nullptr, GetProcAddress(h, missing[i])) << "row " << i;
    EXPECT_EQ((DWORD)ERROR_PROC_NOT_FOUND, GetLastError()) << "row " << i;
  }
  FreeLibrary(h);
}

// A module built as the machine's own are (no dependency on the platform library named) binds
// its imports to the platform the caller uses; an import that nothing defines fails the load
// with ERROR_PROC_NOT_FOUND and leaves no module behind.
TEST_F(ModuleTest, ImportsBindToThePlatformAndAMissingOneFailsTheLoad) {
  Install(kModules + "mod_imports.so", u"C:\\Windows\\System32\\zimports.dll");
  HMODULE h = LoadLibraryW(u"zimports");
  ASSERT_NE(nullptr, h);
  auto set = (DWORD(*)(DWORD))(void (*)())GetProcAddress(h, "ModSetLastError");
  ASSERT_NE(nullptr, set);
  SetLastError(kPoison);
  EXPECT_EQ(1234u, set(1234));
  EXPECT_EQ(1234u, GetLastError());
  EXPECT_TRUE(FreeLibrary(h));

  Install(kModules + "mod_missing_import.so", u"C:\\Windows\\System32\\zmissing.dll");
  SetLastError(kPoison);
  EXPECT_EQ(nullptr, LoadLibraryW(u"zmissing"));
  EXPECT_EQ((DWORD)ERROR_PROC_NOT_FOUND, GetLastError());
  EXPECT_EQ(nullptr, GetModuleHandleW(u"zmissing"));
}

// ---- DllMain and counts -------------------------------------------------------------------------

TEST_F(ModuleTest, DllMainSeesFirstLoadAndLastFree) {
  Install(kModules + "mod_attach.so", u"C:\\Windows\\System32\\zattach.dll");
  HMODULE a = LoadLibraryW(u"zattach");
  ASSERT_NE(nullptr, a);
  HMODULE b = LoadLibraryW(u"C:\\Windows\\System32\\ZATTACH.DLL");
  EXPECT_EQ(a, b);
  char hex[32];
  snprintf(hex, sizeof hex, "%p", (void *)a);
  std::string attach = std::string("attach ") + hex + "\n";
  EXPECT_EQ(attach, zepttest::ReadHostFile(log));
  EXPECT_TRUE(FreeLibrary(a));
  EXPECT_EQ(attach, zepttest::ReadHostFile(log));
  EXPECT_EQ(a, GetModuleHandleW(u"zattach.dll"));
  EXPECT_TRUE(FreeLibrary(b));
  EXPECT_EQ(attach + "detach " + hex + "\n", zepttest::ReadHostFile(log));
  SetLastError(kPoison);
  EXPECT_EQ(nullptr, GetModuleHandleW(u"zattach"));
  EXPECT_EQ((DWORD)ERROR_MOD_NOT_FOUND, GetLastError());
  SetLastError(kPoison);
  EXPECT_FALSE(FreeLibrary(a));
  EXPECT_EQ((DWORD)ERROR_MOD_NOT_FOUND, GetLastError());
}

TEST_F(ModuleTest, DllMainRefusingFailsTheLoad) {
  Install(kModules + "mod_refuse.so", u"C:\\Windows\\System32\\zrefuse.dll");
  SetLastError(kPoison);
  EXPECT_EQ(nullptr, LoadLibraryW(u"zrefuse"));
  EXPECT_EQ((DWORD)ERROR_DLL_INIT_FAILED, GetLastError());
  EXPECT_EQ("attach\ndetach\n", zepttest::ReadHostFile(log));
  EXPECT_EQ(nullptr, GetModuleHandleW(u"zrefuse"));
}

TEST_F(ModuleTest, DontResolveSkipsDllMain) {
  Install(kModules + "mod_attach.so", u"C:\\Windows\\System32\\zattach.dll");
  HMODULE h = LoadLibraryExW(u"zattach", nullptr, DONT_RESOLVE_DLL_REFERENCES);
  ASSERT_NE(nullptr, h);
  EXPECT_TRUE(FreeLibrary(h));
  EXPECT_FALSE(zepttest::HostFileExists(log));
}

TEST_F(ModuleTest, DataFileLoadHasNoCode) {
  Install(kModules + "mod_attach.so", u"C:\\Windows\\System32\\zattach.dll");
  HMODULE h = LoadLibraryExW(u"zattach", nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(nullptr, h);
  EXPECT_EQ(u"C:\\Windows\\System32\\zattach.dll", FileName(h));
  SetLastError(kPoison);
  EXPECT_EQ(nullptr, GetProcAddress(h, "ModValue"));
  EXPECT_EQ((DWORD)ERROR_PROC_NOT_FOUND, GetLastError());
  EXPECT_TRUE(FreeLibrary(h));
  EXPECT_FALSE(zepttest::HostFileExists(log));
}

TEST_F(ModuleTest, TwoLoadsShareOneInstance) {
  Install(kModules + "mod_plain.so", u"C:\\Windows\\System32\\zmod.dll");
  HMODULE a = LoadLibraryW(u"zmod");
  HMODULE b = LoadLibraryW(u"zmod.dll");
  ASSERT_NE(nullptr, a);
  ASSERT_EQ(a, b);
  // A loaded module answers for its file name in any case, and for no other name.
  EXPECT_EQ(a, GetModuleHandleW(u"ZMOD.DLL"));
  EXPECT_EQ(nullptr, GetModuleHandleW(u"mod.dll"));
  EXPECT_EQ(nullptr, GetModuleHandleW(u"zmod.dl"));
  HMODULE c = LoadLibraryW(u"ZMod.Dll");
  EXPECT_EQ(a, c);
  FreeLibrary(c);
  auto bumpA = (int (*)())(void (*)())GetProcAddress(a, "ModBump");
  auto bumpB = (int (*)())(void (*)())GetProcAddress(b, "ModBump");
  ASSERT_EQ(bumpA, bumpB);
  EXPECT_EQ(1, bumpA());
  EXPECT_EQ(2, bumpB());
  FreeLibrary(a);
  FreeLibrary(b);
  // Unloaded with its last free: a new load starts afresh.
  c = LoadLibraryW(u"zmod");
  ASSERT_NE(nullptr, c);
  EXPECT_EQ(1, ((int (*)())(void (*)())GetProcAddress(c, "ModBump"))());
  FreeLibrary(c);
}

// A module loaded from a path answers a load of that path (in any case) from the loader's list,
// as Windows' loader finds a loaded module by its full name before it looks on the disk: so
// after its file was renamed. Once freed, the path names only what the disk holds.
TEST_F(ModuleTest, ALoadedModuleAnswersForItsPath) {
  Install(kModules + "mod_plain.so", u"C:\\Other\\zmod.dll");
  HMODULE a = LoadLibraryW(u"C:\\Other\\zmod.dll");
  ASSERT_NE(nullptr, a);
  ASSERT_TRUE(MoveFileExW(u"C:\\Other\\zmod.dll", u"C:\\Other\\moved.dll", 0)) << GetLastError();
  HMODULE b = LoadLibraryW(u"c:\\other\\ZMOD.DLL");
  EXPECT_EQ(a, b);
  FreeLibrary(b);
  FreeLibrary(a);
  SetLastError(0xDEADBEEF);
  EXPECT_EQ(nullptr, LoadLibraryW(u"C:\\Other\\zmod.dll"));
  EXPECT_EQ((DWORD)ERROR_MOD_NOT_FOUND, GetLastError());
}

// A module freed for the last time and loaded again, from files old enough that what the first
// load found may stand for them, starts as a first load does: its data as in its file, and
// DllMain told of each attach and each detach; in between, its handle names no module. Modules
// built as the machine's own are (mod_count) and as other programs build them.
TEST_F(ModuleTest, AModuleLoadedAgainAfterItsLastFreeStartsAfresh) {
  Install(kModules + "mod_count.so", u"C:\\Windows\\System32\\zcount.dll");
  Install(kModules + "mod_plain.so", u"C:\\Windows\\System32\\zmod.dll");
  Install(kModules + "mod_attach.so", u"C:\\Windows\\System32\\zattach.dll");
  std::this_thread::sleep_for(std::chrono::milliseconds(150));  // past the grain of file times
  const char16_t *const names[] = {u"zcount", u"zmod", u"zattach"};
  std::string attachLog;
  for (int round = 0; round < 3; round++) {
    HMODULE h[3];
    for (int i = 0; i < 3; i++) {
      h[i] = LoadLibraryW(names[i]);
      ASSERT_NE(nullptr, h[i]) << "round " << round << " module " << i << " error " << GetLastError();
    }
    auto countBump = (int (*)())(void (*)())GetProcAddress(h[0], "ModBump");
    auto attaches = (int (*)())(void (*)())GetProcAddress(h[0], "ModAttaches");
    auto name = (const char *(*)())(void (*)())GetProcAddress(h[0], "ModName");
    auto plainBump = (int (*)())(void (*)())GetProcAddress(h[1], "ModBump");
    ASSERT_TRUE(countBump && attaches && name && plainBump) << "round " << round;
    EXPECT_EQ(41, countBump()) << "round " << round;
    EXPECT_EQ(42, countBump()) << "round " << round;
    EXPECT_EQ(1, attaches()) << "round " << round;
    EXPECT_STREQ("count", name()) << "round " << round;
    EXPECT_EQ(1, plainBump()) << "round " << round;
    char hex[32];
    snprintf(hex, sizeof hex, "%p", (void *)h[2]);
    attachLog += std::string("attach ") + hex + "\n";
    EXPECT_EQ(attachLog, zepttest::ReadHostFile(log)) << "round " << round;
    for (int i = 0; i < 3; i++) EXPECT_TRUE(FreeLibrary(h[i])) << "round " << round << " module " << i;
    attachLog += std::string("detach ") + hex + "\n";
    EXPECT_EQ(attachLog, zepttest::ReadHostFile(log)) << "round " << round;
    for (int i = 0; i < 3; i++) {
      const std::string where = "round " + std::to_string(round) + " module " + std::to_string(i);
      SetLastError(kPoison);
      EXPECT_EQ(nullptr, GetProcAddress(h[i], "ModValue")) << where;
      EXPECT_EQ((DWORD)ERROR_MOD_NOT_FOUND, GetLastError()) << where;
      WCHAR buf[MAX_PATH];
      SetLastError(kPoison);
      EXPECT_EQ(0u, GetModuleFileNameW(h[i], buf, MAX_PATH)) << where;
      EXPECT_EQ((DWORD)ERROR_MOD_NOT_FOUND, GetLastError()) << where;
      SetLastError(kPoison);
      EXPECT_EQ(nullptr, GetModuleHandleW(names[i])) << where;
      EXPECT_EQ((DWORD)ERROR_MOD_NOT_FOUND, GetLastError()) << where;
      SetLastError(kPoison);
      EXPECT_FALSE(FreeLibrary(h[i])) << where;
      EXPECT_EQ((DWORD)ERROR_MOD_NOT_FOUND, GetLastError()) << where;
    }
  }
}

// ---- per-thread data of a library ----------------------------------------------------------------

// How many thread-local storage indexes the process has free (taken one by one, then given back).
DWORD FreeTlsIndexes() {
  std::vector<DWORD> taken;
  for (DWORD i; (i = TlsAlloc()) != TLS_OUT_OF_INDEXES;) taken.push_back(i);
  for (DWORD i : taken) TlsFree(i);
  return (DWORD)taken.size();
}

// The library's slot lives from its attach to its detach; a load after the last free starts
// with fresh statics and a slot that reads zero, and the freed handle names no module.
TEST_F(ModuleTest, LibrarySlotLivesFromAttachToDetach) {
  Install(kModules + "mod_tls.so", u"C:\\Windows\\System32\\ztls.dll");
  const DWORD freeBefore = FreeTlsIndexes();
  for (int round = 0; round < 3; round++) {
    HMODULE h = LoadLibraryW(u"ztls");
    ASSERT_NE(nullptr, h) << "round " << round;
    auto loads = (int (*)())(void (*)())GetProcAddress(h, "ModTlsLoads");
    auto get = (ULONG_PTR(*)())(void (*)())GetProcAddress(h, "ModTlsGet");
    auto set = (BOOL(*)(ULONG_PTR))(void (*)())GetProcAddress(h, "ModTlsSet");
    ASSERT_TRUE(loads && get && set) << "round " << round;
    EXPECT_EQ(1, loads()) << "round " << round;
    EXPECT_EQ(freeBefore - 1, FreeTlsIndexes()) << "round " << round;
    EXPECT_EQ(0u, get()) << "round " << round;
    EXPECT_TRUE(set(0x5000 + round)) << "round " << round;
    EXPECT_EQ(0x5000u + round, get()) << "round " << round;
    EXPECT_TRUE(FreeLibrary(h)) << "round " << round;
    EXPECT_EQ(freeBefore, FreeTlsIndexes()) << "round " << round;
    WCHAR buf[MAX_PATH];
    SetLastError(kPoison);
    EXPECT_EQ(0u, GetModuleFileNameW(h, buf, MAX_PATH)) << "round " << round;
    EXPECT_EQ((DWORD)ERROR_MOD_NOT_FOUND, GetLastError()) << "round " << round;
  }
}

// Threads load and free the library over and over, so it is unloaded and loaded again while
// others use it: each thread reads only its own value (or zero after a reload), and no slot
// stays taken once the last thread freed it.
TEST_F(ModuleTest, ThreadsLoadAndFreeALibraryWithPerThreadData) {
  Install(kModules + "mod_tls.so", u"C:\\Windows\\System32\\ztls.dll");
  const DWORD freeBefore = FreeTlsIndexes();
  constexpr int kThreads = 4, kRounds = 40;
  std::vector<std::string> faults(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; t++) {
    threads.emplace_back([t, &faults] {
      ULONG_PTR last = 0;  // what this thread set in the round before
      for (int round = 0; round < kRounds && faults[t].empty(); round++) {
        std::string where = "thread " + std::to_string(t) + " round " + std::to_string(round) + ": ";
        HMODULE h = LoadLibraryW(u"ztls");
        auto get = h ? (ULONG_PTR(*)())(void (*)())GetProcAddress(h, "ModTlsGet") : nullptr;
        auto set = h ? (BOOL(*)(ULONG_PTR))(void (*)())GetProcAddress(h, "ModTlsSet") : nullptr;
        if (!get || !set) {
          faults[t] = where + "no library, error " + std::to_string(GetLastError());
          if (h) FreeLibrary(h);
          break;
        }
        ULONG_PTR seen = get();
        if (seen != 0 && seen != last) faults[t] = where + "read " + std::to_string(seen);
        ULONG_PTR mine = ((ULONG_PTR)(t + 1) << 16) | (ULONG_PTR)round;
        if (!set(mine) || get() != mine) faults[t] = where + "lost its own value";
        last = mine;
        if (!FreeLibrary(h)) faults[t] = where + "free failed";
      }
    });
  }
  for (std::thread &th : threads) th.join();
  for (int t = 0; t < kThreads; t++) EXPECT_EQ("", faults[t]) << "thread " << t;
  SetLastError(kPoison);
  EXPECT_EQ(nullptr, GetModuleHandleW(u"ztls"));
  EXPECT_EQ(freeBefore, FreeTlsIndexes());
}

// Libraries loaded at run time keep their per-thread data in thread-local storage slots, never
// in compiler thread-local data: the host's loader makes a thread's block of that on first use,
// and the sanitizers' leak check at exit can misread such a block and fail the process. Every
// library this build makes for loading (its name has no "lib" prefix) is checked for a TLS
// segment.
TEST_F(ModuleTest, LoadableLibrariesHaveNoThreadLocalData) {
  size_t checked = 0;
  for (const auto &entry : std::filesystem::recursive_directory_iterator(ZEPT_BINARY_DIR)) {
    const std::filesystem::path &path = entry.path();
    if (!entry.is_regular_file() || path.extension() != ".so" || path.filename().string().rfind("lib", 0) == 0)
      continue;
    std::ifstream in(path, std::ios::binary);
    Elf64_Ehdr header = {};
    in.read((char *)&header, sizeof header);
    ASSERT_TRUE(in && memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 && header.e_ident[EI_CLASS] == ELFCLASS64)
        << path;
    for (unsigned i = 0; i < header.e_phnum; i++) {
      Elf64_Phdr program = {};
      in.seekg((std::streamoff)(header.e_phoff + (Elf64_Off)i * header.e_phentsize));
      in.read((char *)&program, sizeof program);
      ASSERT_TRUE(in) << path;
      EXPECT_NE(program.p_type, (Elf64_Word)PT_TLS) << path << " has thread-local data";
    }
    checked++;
  }
  EXPECT_GE(checked, 8u);  // the three deliverables, companions, system and test modules
}

// ---- names --------------------------------------------------------------------------------------

TEST_F(ModuleTest, ModuleFileNameBufferLadder) {
  Install(kModules + "mod_plain.so", u"C:\\Windows\\System32\\zmod.dll");
  HMODULE h = LoadLibraryW(u"zmod");
  ASSERT_NE(nullptr, h);
  const std::u16string want = u"C:\\Windows\\System32\\zmod.dll";
  const DWORD len = (DWORD)want.size();
  struct Row {
    DWORD size;    // buffer size given
    DWORD result;  // expected result
    DWORD error;   // expected last error (kPoison: unchanged)
    DWORD copied;  // characters expected before the terminator
  };
  const Row rows[] = {
      {len + 5, len, kPoison, len},
      {len + 1, len, kPoison, len},
      {len, len, ERROR_INSUFFICIENT_BUFFER, len - 1},
      {len - 1, len - 1, ERROR_INSUFFICIENT_BUFFER, len - 2},
      {1, 1, ERROR_INSUFFICIENT_BUFFER, 0},
      // 5
      {0, 0, ERROR_INSUFFICIENT_BUFFER, (DWORD)-1},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    WCHAR buf[MAX_PATH + 8];
    std::fill(std::begin(buf), std::end(buf), (WCHAR)0xA5A5);
    SetLastError(kPoison);
    EXPECT_EQ(rows[i].result, GetModuleFileNameW(h, buf, rows[i].size)) << "row " << i;
    EXPECT_EQ(rows[i].error, GetLastError()) << "row " << i;
    if (rows[i].copied == (DWORD)-1) {
      EXPECT_EQ((WCHAR)0xA5A5, buf[0]) << "row " << i;
    } else {
      EXPECT_EQ(want.substr(0, rows[i].copied), std::u16string(buf, rows[i].copied)) << "row " << i;
      EXPECT_EQ(0, buf[rows[i].copied]) << "row " << i;
      EXPECT_EQ((WCHAR)0xA5A5, buf[rows[i].copied + 1]) << "row " << i;
    }
  }
  SetLastError(kPoison);
  WCHAR buf[8];
  EXPECT_EQ(0u, GetModuleFileNameW((HMODULE)(uintptr_t)0x1234, buf, 8));
  EXPECT_EQ((DWORD)ERROR_MOD_NOT_FOUND, GetLastError());
  FreeLibrary(h);
}

TEST_F(ModuleTest, MainModule) {
  HMODULE main = GetModuleHandleW(nullptr);
  ASSERT_NE(nullptr, main);
  std::u16string name = FileName(nullptr);
  EXPECT_EQ(name, FileName(main));
  // The test program is not on the drive: it answers from the system folder.
  EXPECT_EQ(u"C:\\Windows\\System32\\platform_kernel32_tests.exe", name);
  EXPECT_TRUE(FreeLibrary(main));  // freeing the executable does nothing
  SetLastError(kPoison);
  EXPECT_EQ(nullptr, GetModuleHandleW(u"nothing.dll"));
  EXPECT_EQ((DWORD)ERROR_MOD_NOT_FOUND, GetLastError());
}

// ---- the terminal-server companion ---------------------------------------------------------------

// Built file of a companion, from the build's list.
std::string CompanionFile(const std::string &winName) {
  for (const zeptbuild::CompanionFile &f : zeptbuild::kCompanionFiles)
    if (winName == f.winName) return f.host;
  return "";
}

TEST_F(ModuleTest, TerminalServerCompanionAnswersFromTheMachine) {
  std::string built = CompanionFile("zortse.dll");
  ASSERT_FALSE(built.empty());
  const std::u16string path = u"C:\\Windows\\System32\\spool\\drivers\\x64\\3\\zortse.dll";
  Install(built, path);
  const struct {
    const char *setting;
    int answer;
  } rows[] = {{"0", 0}, {"1", 1}, {"2", 0}, {"", 0}};
  for (size_t i = 0; i < std::size(rows); i++) {
    ASSERT_TRUE(ZeptMachineSetSetting("terminal_server", rows[i].setting)) << "row " << i;
    HMODULE h = LoadLibraryW(path.c_str());
    ASSERT_NE(nullptr, h) << "row " << i;
    auto isTse = (int(WINAPI *)())(void (*)())GetProcAddress(h, "_IsTSE_WMICOM_ZEPT_Printer_Driver");
    ASSERT_NE(nullptr, isTse) << "row " << i;
    EXPECT_EQ(rows[i].answer, isTse()) << "row " << i;
    for (const char *hidden : {"DllMain", "ZeptMachineGetSetting", "IsTSE"}) {
      SetLastError(kPoison);
      EXPECT_EQ(nullptr, GetProcAddress(h, hidden)) << "row " << i << " " << hidden;
      EXPECT_EQ((DWORD)ERROR_PROC_NOT_FOUND, GetLastError()) << "row " << i;
    }
    FreeLibrary(h);
  }
}

}  // namespace

}  // namespace test_module
