// Contexts across threads and users: a stress of many threads on one printer, two users of one
// terminal server, the per-thread printer-event flag, the install-time transfer for an
// administrator and an ordinary user, and a printer added by the zeptsim tool.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <wchar16.h>
#include <windows.h>
#include <winspool.h>
#include "core/context/driver_paths.h"
#include "core/system/ini.h"
#include "core/system/memory.h"
#include "core/system/printer_info.h"
#include "tests/core/ctx_context_support.h"

namespace test_context_users {

namespace {

using ctxtest::ContextTest;
using prntest::kPrinter;
using zepttest::Narrow;

// Eight threads each make and release 40 contexts on one shared printer handle, mixing two usages
// and two flag values. Two things are checked: no context is held by two threads at the same
// moment, and the contexts made all point at one compiled model.
TEST_F(ContextTest, ThreadsNeverShareAContextAndShareOneModel) {
  HANDLE printer = Open(kPrinter);
  std::mutex lock;
  // The contexts held right now, across the threads. An insert that finds its pointer already
  // there means another thread still holds that context. While the threads run, both sets are
  // touched only under the lock.
  std::set<DriverContext *> held;
  std::set<const CompiledModel *> models;
  std::atomic<int> shared{0}, failed{0};
  auto worker = [&](int t) {
    for (int i = 0; i < 40; i++) {
      // The thread number shifts the pattern, so unlike requests overlap: at i = 0 threads 0, 3
      // and 6 ask for capabilities and the other five for sheets. Rounds 3, 7, 11 and so on also
      // pass 0x1B00.
      DWORD usage = (i + t) % 3 == 0 ? CTX_USAGE_CAPABILITIES : CTX_USAGE_SHEETS;
      DriverContext *context = CtxCreate(printer, printer, 0, (i % 4 == 3) ? 0x1B00 : 0, usage, 0, nullptr);
      if (!context) {
        failed++;
        continue;
      }
      {
        std::lock_guard<std::mutex> g(lock);
        if (!held.insert(context).second) shared++;
        models.insert(context->model);
      }
      context->workArea->text[0] = (WCHAR)t;  // a write another holder would race with
      {
        // The entry goes before CtxFree, not after it. Once released, the context may be handed to
        // another thread at once; with the order reversed, that thread's insert would still find
        // the old entry and count a proper reuse as sharing.
        std::lock_guard<std::mutex> g(lock);
        held.erase(context);
      }
      CtxFree(context, usage == CTX_USAGE_CAPABILITIES ? CTX_RELEASE_CAPABILITIES : CTX_RELEASE_CACHE);
      if (i % 10 == 9) ZeptClockAdvance(300);
    }
  };
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; t++) threads.emplace_back(worker, t);
  for (auto &t : threads) t.join();
  // The workers are joined, so the sets can be read without the lock. Up to 320 creations must
  // have led to a single model pointer, and the model cache must hold just that one model.
  EXPECT_EQ(0, shared.load());
  EXPECT_EQ(0, failed.load());
  EXPECT_EQ(1u, models.size());
  EXPECT_EQ(1u, ModelCacheCount());
  ClosePrinter(printer);
}

TEST_F(ContextTest, TwoUsersOfATerminalServer) {
  ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
  ASSERT_TRUE(ZeptUserAdd("bob", FALSE));
  SetTerminalServer(true);
  HANDLE printer = Open(kPrinter);
  struct Row {
    const char *user;
    DWORD session;
    DWORD eventFlag;  // printer-event flag of the creating thread
    const char16_t *settings;
    int sameAs;       // row whose context this request gets back, -1: a new one
  };
  // Rows 2 and 3 return to the user and session of rows 0 and 1 and get those contexts back from
  // the cache. Row 4 changes just the session and row 5 just the event flag, and each of these is
  // enough for a new context.
  const Row rows[] = {
      {"alice", 2, 0, u"C:\\Users\\alice\\_zept\\zeptset.ini", -1},
      {"bob", 3, 0, u"C:\\Users\\bob\\_zept\\zeptset.ini", -1},
      {"alice", 2, 0, u"C:\\Users\\alice\\_zept\\zeptset.ini", 0},
      {"bob", 3, 0, u"C:\\Users\\bob\\_zept\\zeptset.ini", 1},
      {"alice", 4, 0, u"C:\\Users\\alice\\_zept\\zeptset.ini", -1},  // another session
      // 5
      {"bob", 3, 1, u"C:\\_zept\\zeptset.ini", -1},  // a per-printer initialisation
  };
  std::vector<DriverContext *> got;
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    ASSERT_TRUE(ZeptProcessSetUser(r.user, r.session)) << "row " << i;
    CtxSetPrinterEventFlag(r.eventFlag);
    DriverContext *context = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
    // The flag belongs to the thread and would stay set for the next row, so it is cleared as soon
    // as the context exists and before an assertion can end the test.
    CtxSetPrinterEventFlag(0);
    ASSERT_NE(nullptr, context) << "row " << i;
    EXPECT_EQ(Narrow(r.settings), Narrow(PathGetUserSettingsFile(context))) << "row " << i;
    // The mark is read before this row writes its own. Row 2 must read 0, which row 0 left in the
    // context; a new context reads -1. The pointer comparison below confirms the reuse.
    EXPECT_EQ(r.sameAs, MarkOf(context)) << "row " << i;
    if (r.sameAs >= 0) {
      EXPECT_EQ(got[(size_t)r.sameAs], context) << "row " << i;
    }
    // The mark has to be in place before the release to the cache, since a later row recognises
    // the context by it.
    Mark(context, (WCHAR)i);
    got.push_back(context);
    CtxFree(context, CTX_RELEASE_CACHE);
    ZeptClockAdvance(10);
  }
  ZeptProcessSetUser("Administrator", 1);
  ClosePrinter(printer);
}

TEST_F(ContextTest, PrinterEventFlagIsPerThread) {
  HANDLE printer = Open(kPrinter);
  CtxSetPrinterEventFlag(1);
  DWORD other = 0;
  // The flag is set on the main thread alone. The second thread, started while it is set, must get
  // a context with the plain sheets usage, and the join makes its result readable here.
  std::thread t([&] {
    DriverContext *context = CtxCreate(printer, printer, 0, 4, CTX_USAGE_SHEETS, 0, nullptr);
    other = context ? context->workArea->usage : 0;
    CtxFree(context, CTX_RELEASE_FREE);
  });
  t.join();
  DriverContext *mine = CtxCreate(printer, printer, 0, 4, CTX_USAGE_SHEETS, 0, nullptr);
  // Cleared before the assertions, so that a failing one does not leave the flag set for later
  // tests on this thread.
  CtxSetPrinterEventFlag(0);
  ASSERT_NE(nullptr, mine);
  EXPECT_EQ(CTX_USAGE_SHEETS | CTX_USAGE_PRINTER_EVENT, mine->workArea->usage);
  EXPECT_EQ((DWORD)CTX_USAGE_SHEETS, other);
  CtxFree(mine, CTX_RELEASE_FREE);
  ClosePrinter(printer);
}

// Gives a file the access of the driver folder: administrators may change it, everyone else
// may only read it.
void ProtectAsDriverFile(LPCWSTR path) {
  SID_IDENTIFIER_AUTHORITY nt = SECURITY_NT_AUTHORITY, world = SECURITY_WORLD_SID_AUTHORITY;
  PSID admins = nullptr, everyone = nullptr;
  ASSERT_TRUE(AllocateAndInitializeSid(&nt, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS, 0, 0, 0, 0, 0, 0, &admins));
  ASSERT_TRUE(AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone));
  // The list needs 52 bytes: an 8-byte header, 24 for the administrators' entry and 20 for
  // everyone's. The descriptor only points at this buffer, so it must live until SetFileSecurityW
  // returns.
  alignas(8) BYTE aclBytes[256];
  PACL acl = (PACL)aclBytes;
  ASSERT_TRUE(InitializeAcl(acl, sizeof aclBytes, ACL_REVISION));
  ASSERT_TRUE(AddAccessAllowedAce(acl, ACL_REVISION, FILE_ALL_ACCESS, admins));
  ASSERT_TRUE(AddAccessAllowedAce(acl, ACL_REVISION, FILE_GENERIC_READ, everyone));
  SECURITY_DESCRIPTOR sd;
  ASSERT_TRUE(InitializeSecurityDescriptor(&sd, SECURITY_DESCRIPTOR_REVISION));
  ASSERT_TRUE(SetSecurityDescriptorDacl(&sd, TRUE, acl, FALSE));
  ASSERT_TRUE(SetFileSecurityW(path, DACL_SECURITY_INFORMATION, &sd)) << GetLastError();
  FreeSid(admins);
  FreeSid(everyone);
}

TEST_F(ContextTest, InstallTimeTransferHappensOnceByACallerWhoCanClearIt) {
  ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
  HANDLE printer = Open(kPrinter);
  const std::u16string ini = u"C:\\Windows\\System32\\ZEPT.ini";
  struct Row {
    const char *user;
    DWORD flags;
    DWORD markBefore;  // "DrvInstSet" before the context is made
    DWORD markAfter;
  };
  // Both the user and the flags decide. Row 3 has bit 0x100 set just as row 5 has, yet keeps its
  // mark, so that bit alone does not start the transfer. The last row starts at 0 and must stay
  // there.
  const Row rows[] = {
      {"alice", 0, 1, 1},  // cannot write the install ini: the mark stays for an administrator
      {"alice", 0, 1, 1},  // and nothing repeats the transfer meanwhile
      {"Administrator", 1, 1, 1},  // kind 1 does not transfer
      {"Administrator", 0x304, 1, 1},
      {"Administrator", 0, 1, 0},
      // 5
      {"Administrator", 0x100, 1, 0},
      {"Administrator", 0, 0, 0},
  };
  // The key is written first so that the file exists when its access list is replaced.
  ASSERT_TRUE(IniSetString(kPrinter, CTX_INSTALL_SET_KEY, u"1", ini.c_str()));
  ProtectAsDriverFile(ini.c_str());
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    // With the cache emptied, a row cannot be answered with the context of the row before, which
    // would skip the work under test.
    CtxFlushCache(TRUE);
    ASSERT_TRUE(IniSetString(kPrinter, CTX_INSTALL_SET_KEY, r.markBefore ? u"1" : u"0", ini.c_str())) << "row " << i;
    ASSERT_TRUE(ZeptProcessSetUser(r.user, 1)) << "row " << i;
    DriverContext *context = CtxCreate(printer, printer, 0, r.flags, CTX_USAGE_SHEETS, 0, nullptr);
    // Back to the administrator before the checks, because the next row has to write the protected
    // ini again.
    ZeptProcessSetUser("Administrator", 1);
    ASSERT_NE(nullptr, context) << "row " << i;
    // The default 7 tells a removed key from one that was set to 0.
    EXPECT_EQ(r.markAfter, IniGetInt(kPrinter, CTX_INSTALL_SET_KEY, 7, ini.c_str())) << "row " << i;
    CtxFree(context, CTX_RELEASE_FREE);
  }
  ClosePrinter(printer);
}

// The sample model names the FileVersion the driver expects: its cache file is written beside
// it. A copy that names another version is compiled and gets no cache file.
TEST_F(ContextTest, PrinterAddedByTheToolCompilesItsModelBesideTheDataFile) {
  std::string sample = zepttest::ReadHostFile(ZEPT_SOURCE_DIR "/data/models/zept148.zmd");
  size_t at = sample.find("*FileVersion: 7.61");
  ASSERT_NE(std::string::npos, at);
  std::string other = sample;
  // 18 is the length of the text searched for. The replacement has 20 characters, and the rest of
  // the file moves along.
  other.replace(at, 18, "*FileVersion: 1.48.0");
  const std::string otherFile = machine->root() + "/zept148o.zmd";
  zepttest::WriteHostFile(otherFile, other);
  struct Row {
    const char *printer;
    std::string data;
    bool cacheFile;
  };
  const Row rows[] = {
      {"Zept Tool Sample", ZEPT_SOURCE_DIR "/data/models/zept148.zmd", true},
      {"Zept Tool Other Version", otherFile, false},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    // The quotes keep names with spaces, such as Zept Tool Sample, in one argument. The machine
    // root makes the tool work on the same simulated machine as this test.
    std::string cmd = std::string("'") + ZEPT_ZEPTSIM_PATH + "' --machine '" + machine->root() + "' printer add '" +
                      r.printer + "' --data '" + r.data + "' >/dev/null 2>&1";
    ASSERT_EQ(0, system(cmd.c_str())) << "row " << i;
    std::u16string name(r.printer, r.printer + strlen(r.printer));
    HANDLE printer = Open(name.c_str());
    DRIVER_INFO_3W *info = (DRIVER_INFO_3W *)PrnGetDriverInfo(printer, 3);
    ASSERT_NE(nullptr, info) << "row " << i;
    std::u16string data = info->pDataFile;
    MemFree(info);
    // Everything up to and including the last dot is kept, so a data file zept148.zmd gives
    // zept148.BCS in the same folder.
    std::u16string cache = data.substr(0, data.rfind(u'.') + 1) + u"BCS";
    // The add set the printer up with its model already.
    EXPECT_EQ(r.cacheFile, zepttest::HostFileExists(machine->HostPath(cache))) << "row " << i;
    // Dropping the models held by this process makes CtxCreate obtain the model anew. The file
    // check after it then shows that this second load does not leave a cache file for the other
    // version either.
    ModelCacheFreeAll();
    DriverContext *context = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
    ASSERT_NE(nullptr, context) << "row " << i;
    EXPECT_NE(nullptr, context->model) << "row " << i;
    EXPECT_NE(nullptr, context->devmode) << "row " << i;
    EXPECT_EQ(r.cacheFile, zepttest::HostFileExists(machine->HostPath(cache))) << "row " << i << " " << Narrow(cache);
    CtxFree(context, CTX_RELEASE_FREE);
    ClosePrinter(printer);
  }
}

}  // namespace

}  // namespace test_context_users
