// Job information at document start: the reads through a scripted library (limits, cuts, the
// code page, bounded sizes, the two result rules), and the fetch through the job-information
// library installed in the driver directory, for the job's owner and nobody else, in each of
// the library's refusing states.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "companions/zorjc64_variants.h"
#include "core/catalogue/item_lookup.h"
#include "core/items/item_values.h"
#include "gr64/lib/jobinfo/job_info.h"
#include "tests/gr64/pdev_test_support.h"
#include "zeptsim/spooler.h"
#include "zeptsim/users.h"

namespace test_job_info {

namespace {

// A scripted library: one category's text, the results and sizes it answers.
struct Script {
  std::u16string text;       // the category's text
  DWORD sizingResult = 0;    // result of the get without a buffer
  DWORD needed = 0;          // the size it reports; 0: the text's bytes with the terminator
  DWORD queryResult = 0;
  DWORD queryFlags = JC_QUERY_HAS_DATA;
  DWORD reads = 0;           // gets with a buffer
};
Script *gScript = nullptr;

DWORD WINAPI FakeGet(JcSession, DWORD, DWORD, void *buffer, DWORD size, DWORD *needed) {
  const DWORD bytes = DWORD((gScript->text.size() + 1) * 2);
  *needed = gScript->needed ? gScript->needed : bytes;
  if (!buffer) return gScript->sizingResult;
  gScript->reads++;
  memcpy(buffer, gScript->text.c_str(), bytes < size ? bytes : size);
  return 0;
}
DWORD WINAPI FakeQuery(JcSession, DWORD, DWORD *flags) {
  *flags = gScript->queryFlags;
  return gScript->queryResult;
}
const JobInfoOps kFake = {nullptr, nullptr, FakeGet, nullptr, nullptr, nullptr, nullptr, nullptr, FakeQuery};

class JobInfoReadTest : public zepttest::MachineTest {
 protected:
  void TearDown() override {
    gScript = nullptr;
    zepttest::MachineTest::TearDown();
  }
};

// JobInfoGetText: the limit in UTF-16 bytes, the cut before the last character position, the
// 8-bit output bounded by the item's field on a character boundary, and the sizes that fail.
TEST_F(JobInfoReadTest, GetTextLimitsAndFailures) {
  struct Row {
    const char *acp;
    std::u16string text;
    DWORD sizingResult, needed;
    DWORD limit, outputSize;
    BOOL ok;
    std::string output;
  };
  const Row kRows[] = {
      {"1252", u"12345678", 0, 0, 18, 9, TRUE, "12345678"},
      {"1252", u"123456789012", 0, 0, 18, 9, TRUE, "12345678"},  // cut to 8 characters
      {"1252", u"abc", 0x20000001, 0, 18, 9, TRUE, "abc"},       // any result but 13 goes on
      {"1252", u"abc", 13, 0, 18, 9, FALSE, "(kept)"},
      {"1252", u"abc", 0, 0x10001, 18, 9, FALSE, "(kept)"},      // over 64 KiB
      // 5
      {"1252", u"abc", 0, 0x10000, 18, 9, TRUE, "abc"},
      {"1252", u"", 0, 0, 18, 9, TRUE, ""},
      {"932", u"\x3042\x3044\x3046\x3048\x304A\x304B\x304D\x304F", 0, 0, 18, 9, TRUE,
       "\x82\xA0\x82\xA2\x82\xA4\x82\xA6"},                      // 16 bytes wanted, 8 fit the field
      {"932", u"a\x3042\x3044\x3046\x3048", 0, 0, 18, 9, TRUE, "a\x82\xA0\x82\xA2\x82\xA4"},  // no half character
  };
  for (size_t r = 0; r < std::size(kRows); r++) {
    const Row &row = kRows[r];
    ASSERT_TRUE(ZeptMachineSetSetting("acp", row.acp));
    Script script;
    script.text = row.text;
    script.sizingResult = row.sizingResult;
    script.needed = row.needed;
    gScript = &script;
    char out[64];
    memset(out, 'K', sizeof out);
    EXPECT_EQ(row.ok, JobInfoGetText(&kFake, nullptr, 1, JC_KIND_TEXT, row.limit, out, row.outputSize)) << "row " << r;
    if (row.ok) {
      EXPECT_EQ(row.output, std::string(out)) << "row " << r;
      EXPECT_EQ('K', out[row.outputSize]) << "row " << r << ": written past the field";
    } else {
      EXPECT_EQ('K', out[0]) << "row " << r;
    }
  }
  ASSERT_TRUE(ZeptMachineSetSetting("acp", "1252"));
}

// JobInfoReadCategory goes on only after 0 and 0x20000001 with a size, reads a longer text into
// the caller's buffer cut on its last character position, and hands query's failure back.
TEST_F(JobInfoReadTest, ReadCategoryRules) {
  struct Row {
    DWORD queryResult, queryFlags, sizingResult, needed;
    DWORD result;
    std::u16string text;
  };
  const Row kRows[] = {
      {0, 1, 0, 0, 0, u"password"},
      {0, 1, 0x20000001, 0, 0, u"password"},
      {0, 1, 5, 0, 0xFFFFFFFF, u""},          // another result stops here
      {0, 1, 0, 2000000, 0xFFFFFFFF, u""},    // an unbounded size
      {0, 0, 0, 0, 0xFFFFFFFF, u""},          // no data
      // 5
      {87, 1, 0, 0, 87, u""},
      {0, 1, 0, 40, 0, u"passwor"},           // 16 bytes of a longer text: 7 characters
  };
  for (size_t r = 0; r < std::size(kRows); r++) {
    const Row &row = kRows[r];
    Script script;
    script.text = u"password";
    script.queryResult = row.queryResult;
    script.queryFlags = row.queryFlags;
    script.sizingResult = row.sizingResult;
    script.needed = row.needed;
    gScript = &script;
    WCHAR buffer[10];
    memset(buffer, 0x55, sizeof buffer);
    const DWORD size = r == 6 ? 16 : sizeof buffer;
    EXPECT_EQ(row.result, JobInfoReadCategory(&kFake, 10, size, buffer, nullptr)) << "row " << r;
    EXPECT_EQ(row.text, std::u16string(buffer)) << "row " << r;
    if (r == 6) {
      EXPECT_EQ(0x5555, buffer[8]) << "row " << r << ": written past the buffer";
    }
  }
}

constexpr WORD kUserCode = 203, kOwner = 204, kJobPassword = 207, kAuthUser = 1112, kAuthPassword = 1113,
               kNetworkKey = 1114;

// The library installed in the driver directory and a job of the test printer.
class JobInfoFetchTest : public pdevtest::PdevTest {
 protected:
  void SetUp() override {
    pdevtest::PdevTest::SetUp();
    ASSERT_TRUE(prntest::InstallHostFile(*machine, prntest::CompanionFile("ZORJC64.DLL"), Library()));
    ASSERT_TRUE(ZeptUserAdd("bob", FALSE));
    ASSERT_TRUE(ZeptMachineSetSetting("acp", "1252"));
  }
  void TearDown() override {
    ZeptMachineSetSetting("jobinfo.state", "");
    ZeptMachineSetSetting("spool.unknown", "0");
    pdevtest::PdevTest::TearDown();
  }
  static std::u16string Library() { return prntest::InDriverFolder(u"ZORJC64.DLL"); }

  // Stores the current user's texts of the printer through the library itself.
  void Store(const std::vector<std::pair<DWORD, std::u16string>> &texts) {
    HMODULE library = LoadLibraryW(Library().c_str());
    ASSERT_NE(nullptr, library) << GetLastError();
    auto get = reinterpret_cast<JcGetInterfaceFn>(reinterpret_cast<void (*)()>(GetProcAddress(library, JC_GET_INTERFACE)));
    ASSERT_NE(nullptr, get);
    void *table = nullptr;
    ASSERT_EQ(0u, get(JC_VERSION_JOB_INFO, &table));
    const JobInfoOps *ops = static_cast<const JobInfoOps *>(table);
    JcSession session = nullptr;
    ASSERT_EQ(0u, ops->open(prntest::kPrinter, &session));
    for (const auto &t : texts)
      EXPECT_EQ(0u, ops->set(session, t.first, JC_KIND_TEXT, t.second.c_str(), DWORD((t.second.size() + 1) * 2)));
    ops->close(session);
    FreeLibrary(library);
  }
  // The password as the library re-codes it: mode `mode`, then mode 1.
  std::string Recoded(const std::string &password, DWORD mode, const std::u16string &user = u"",
                      const std::u16string &key = u"") {
    HMODULE library = LoadLibraryW(Library().c_str());
    auto get = reinterpret_cast<JcGetInterfaceFn>(reinterpret_cast<void (*)()>(GetProcAddress(library, JC_GET_INTERFACE)));
    void *table = nullptr;
    std::string out;
    if (get && get(JC_VERSION_CIPHER, &table) == 0) {
      const JobInfoCipherOps *cipher = static_cast<const JobInfoCipherOps *>(table);
      JcCipherHandle h = nullptr;
      BYTE first[512], second[512];
      DWORD n = 0, m = 0;
      cipher->open(mode, &h);
      const JcKeyRecord record = {user.c_str(), key.c_str()};
      if (mode == JC_CIPHER_KEYED) cipher->set(h, JC_CIPHER_SET_KEY, &record, sizeof record);
      cipher->transform(h, reinterpret_cast<const BYTE *>(password.data()), DWORD(password.size()), first, sizeof first, &n);
      cipher->close(h);
      cipher->open(JC_CIPHER_TRANSPORT, &h);
      cipher->transform(h, first, n, second, sizeof second, &m);
      cipher->close(h);
      out.assign(reinterpret_cast<char *>(second), m);
    }
    FreeLibrary(library);
    return out;
  }
  std::string Text(DriverContext *context, WORD item) {
    return reinterpret_cast<const char *>(ItemGetValueById(context, item, nullptr));
  }
  // A job queued on the printer with the owner named (null: the caller).
  DWORD Job(const char16_t *owner) {
    ZEPT_JOB job = {};
    job.pDocument = u"doc";
    job.pUserName = owner;
    return ZeptAddJob(prntest::kPrinter, &job);
  }
};

// The fetch for each owner and state: the items read, or left as they were. Item 1113 becomes
// empty when only its re-coding fails.
TEST_F(JobInfoFetchTest, OwnerAndLibraryStates) {
  Store({{JC_CAT_USER_CODE, u"U123456789"},
         {JC_CAT_OWNER_NAME, u"Owner Name"},
         {JC_CAT_AUTH_USER_NAME, u"auth-user"},
         {JC_CAT_AUTH_PASSWORD, u"p@ss word"},
         {JC_CAT_AUTH_NETWORK_KEY, u"net-key"}});
  const std::string plain = Recoded("p@ss word", JC_CIPHER_PLAIN);
  const std::string keyed = Recoded("p@ss word", JC_CIPHER_KEYED, u"auth-user", u"net-key");
  ASSERT_FALSE(plain.empty());
  ASSERT_NE(plain, keyed);
  struct Row {
    const char16_t *owner;  // null: the caller's own job
    const char *unknown;    // spool.unknown
    const char *state;      // jobinfo.state
    DWORD secureMode;       // printer data "AuthenticationSecureMode"; 0xFF: absent
    bool fetched;           // JobInfoFetch's result
    const char *userCode;   // null: unchanged
    const char *password;   // "plain", "keyed", "" or null: unchanged
  };
  const Row kRows[] = {
      {nullptr, "0", "", 0xFF, true, "U1234567", "plain"},
      {nullptr, "0", "", 1, true, "U1234567", "keyed"},
      {nullptr, "0", "", 2, true, "U1234567", "plain"},  // bit 0 clear
      {u"bob", "0", "", 0xFF, false, nullptr, nullptr},   // another user's job
      {u"BOB", "1", "", 0xFF, true, "U1234567", "plain"},  // its owner "UNKNOWN": the caller
      // 5
      {u"Administrator", "0", "", 0xFF, true, "U1234567", "plain"},
      {nullptr, "0", "refuse642", 0xFF, false, nullptr, nullptr},
      {nullptr, "0", "answer13", 0xFF, true, nullptr, nullptr},
      {nullptr, "0", "empty", 0xFF, true, nullptr, nullptr},
      {nullptr, "0", "huge", 0xFF, true, nullptr, nullptr},
      // 10
      {nullptr, "0", "failtransform", 0xFF, true, "U1234567", ""},
  };
  for (size_t r = 0; r < std::size(kRows); r++) {
    const Row &row = kRows[r];
    ASSERT_TRUE(ZeptMachineSetSetting("spool.unknown", row.unknown));
    ASSERT_TRUE(ZeptMachineSetSetting("jobinfo.state", row.state));
    if (row.secureMode == 0xFF) {
      DeletePrinterDataW(printer, (LPWSTR)u"AuthenticationSecureMode");
    } else {
      ASSERT_EQ(DWORD(ERROR_SUCCESS), SetPrinterDataW(printer, (LPWSTR)u"AuthenticationSecureMode", REG_DWORD,
                                                      (LPBYTE)&row.secureMode, 4));
    }
    DriverContext *context = CtxOpen(printer, printer, 0, CTX_USAGE_RENDERER_REQUEST);
    ASSERT_NE(nullptr, context) << "row " << r;
    const std::string before(200, 'b');
    for (WORD item : {kUserCode, kAuthPassword}) ItemSetValueById(context, item, ULONGLONG(ULONG_PTR(before.c_str())));
    const std::string codeBefore = Text(context, kUserCode), passwordBefore = Text(context, kAuthPassword);
    const DWORD job = Job(row.owner);
    ASSERT_NE(0u, job) << "row " << r;
    EXPECT_EQ(row.fetched, JobInfoFetch(context, printer, job, JOB_INFO_START_DOC_MASK) != FALSE) << "row " << r;
    EXPECT_EQ(row.userCode ? std::string(row.userCode) : codeBefore, Text(context, kUserCode)) << "row " << r;
    if (row.userCode) {
      EXPECT_EQ("Owner Name", Text(context, kOwner)) << "row " << r;
    }
    const std::string password = !row.password                       ? passwordBefore
                                 : std::string(row.password) == "plain" ? plain
                                 : std::string(row.password) == "keyed" ? keyed
                                                                       : std::string();
    EXPECT_EQ(password, Text(context, kAuthPassword)) << "row " << r;
    EXPECT_TRUE(JobInfoFetchAtStartDoc(context, printer, job)) << "row " << r;
    JobStringsWipeSecrets(context);
    for (WORD item : {kUserCode, kJobPassword, kAuthPassword, kNetworkKey})
      EXPECT_EQ("", Text(context, item)) << "row " << r << " item " << item;
    CtxFree(context, CTX_RELEASE_FREE);
  }
  (void)kAuthUser;
}

// A library without the dispose export, or none at all, gives nothing; the one without the
// export is unloaded without a call.
TEST_F(JobInfoFetchTest, MissingLibraryOrExport) {
  Store({{JC_CAT_USER_CODE, u"CODE"}});
  const std::string kinds[] = {zeptbuild::kJobInfoLibraryWithoutDispose, ""};
  for (size_t r = 0; r < std::size(kinds); r++) {
    if (kinds[r].empty()) {
      ASSERT_TRUE(DeleteFileW(Library().c_str())) << "row " << r;
    } else {
      ASSERT_TRUE(prntest::InstallHostFile(*machine, kinds[r], Library())) << "row " << r;
    }
    DriverContext *context = CtxOpen(printer, printer, 0, CTX_USAGE_RENDERER_REQUEST);
    ASSERT_NE(nullptr, context) << "row " << r;
    ItemSetValueById(context, kUserCode, ULONGLONG(ULONG_PTR("before\0\0\0")));
    EXPECT_FALSE(JobInfoFetch(context, printer, Job(nullptr), JOB_INFO_START_DOC_MASK)) << "row " << r;
    EXPECT_EQ("before", Text(context, kUserCode)) << "row " << r;
    EXPECT_EQ(nullptr, GetModuleHandleW(Library().c_str())) << "row " << r << ": still loaded";
    CtxFree(context, CTX_RELEASE_FREE);
  }
}

// The library keeps each user's texts sealed in that user's profile: the file holds no text in
// the clear, and another user's session sees none of them.
TEST_F(JobInfoFetchTest, StoreIsSealedPerUser) {
  Store({{JC_CAT_AUTH_PASSWORD, u"clear-text-secret"}});
  const std::string file = zepttest::ReadHostFile(machine->HostPath(u"C:\\Users\\Administrator\\ZORJC64\\jobinfo.dat"));
  ASSERT_FALSE(file.empty());
  const std::u16string secret = u"clear-text-secret";
  EXPECT_EQ(std::string::npos, file.find(std::string(reinterpret_cast<const char *>(secret.data()), secret.size() * 2)));
  EXPECT_EQ(std::string::npos, file.find("clear-text-secret"));
  const std::string users[] = {"bob", "Administrator"};
  const DWORD answers[] = {JC_NO_DATA, 0};
  for (size_t r = 0; r < std::size(users); r++) {
    ASSERT_TRUE(ZeptProcessSetUser(users[r].c_str(), 1)) << "row " << r;
    HMODULE library = LoadLibraryW(Library().c_str());
    ASSERT_NE(nullptr, library) << "row " << r;
    auto get = reinterpret_cast<JcGetInterfaceFn>(reinterpret_cast<void (*)()>(GetProcAddress(library, JC_GET_INTERFACE)));
    void *table = nullptr;
    ASSERT_EQ(0u, get(JC_VERSION_JOB_INFO, &table)) << "row " << r;
    const JobInfoOps *ops = static_cast<const JobInfoOps *>(table);
    JcSession session = nullptr;
    ASSERT_EQ(0u, ops->open(prntest::kPrinter, &session)) << "row " << r;
    DWORD needed = 0;
    EXPECT_EQ(answers[r], ops->get(session, JC_CAT_AUTH_PASSWORD, JC_KIND_TEXT, nullptr, 0, &needed)) << "row " << r;
    ops->close(session);
    FreeLibrary(library);
  }
}

// One load of the library serves several users in turn: each call takes the profile of the
// user it runs for, so each reads and writes only that user's store. The profile service it
// takes is held while the library is loaded and given back with it.
TEST_F(JobInfoFetchTest, OneLoadServesEachUserTheirOwnStore) {
  ASSERT_EQ(nullptr, GetModuleHandleW(u"userenv.dll"));
  HMODULE library = LoadLibraryW(Library().c_str());
  ASSERT_NE(nullptr, library);
  auto get = reinterpret_cast<JcGetInterfaceFn>(reinterpret_cast<void (*)()>(GetProcAddress(library, JC_GET_INTERFACE)));
  void *table = nullptr;
  ASSERT_EQ(0u, get(JC_VERSION_JOB_INFO, &table));
  const JobInfoOps *ops = static_cast<const JobInfoOps *>(table);
  auto textOf = [&](JcSession session) {
    char16_t text[64] = {};
    DWORD needed = 0;
    const DWORD result = ops->get(session, JC_CAT_USER_CODE, JC_KIND_TEXT, text, sizeof text, &needed);
    return result == 0 ? std::u16string(text) : u"(none)";
  };
  const struct {
    const char *user;
    const char16_t *stores;  // null: stores nothing
    const char16_t *reads;
  } kSteps[] = {
      {"Administrator", u"admin-code", u"admin-code"},
      {"bob", nullptr, u"(none)"},
      {"bob", u"bob-code", u"bob-code"},
      {"Administrator", nullptr, u"admin-code"},
  };
  for (size_t r = 0; r < std::size(kSteps); r++) {
    ASSERT_TRUE(ZeptProcessSetUser(kSteps[r].user, 1)) << "step " << r;
    JcSession session = nullptr;
    ASSERT_EQ(0u, ops->open(prntest::kPrinter, &session)) << "step " << r;
    if (const char16_t *code = kSteps[r].stores) {
      const std::u16string text(code);
      EXPECT_EQ(0u, ops->set(session, JC_CAT_USER_CODE, JC_KIND_TEXT, text.c_str(), DWORD((text.size() + 1) * 2)))
          << "step " << r;
    }
    ops->close(session);
    ASSERT_EQ(0u, ops->open(prntest::kPrinter, &session)) << "step " << r;
    EXPECT_EQ(std::u16string(kSteps[r].reads), textOf(session)) << "step " << r;
    ops->close(session);
    EXPECT_NE(nullptr, GetModuleHandleW(u"userenv.dll")) << "step " << r;
  }
  ZeptProcessSetUser("Administrator", 1);
  for (const char16_t *folder : {u"C:\\Users\\Administrator\\ZORJC64\\jobinfo.dat", u"C:\\Users\\bob\\ZORJC64\\jobinfo.dat"})
    EXPECT_FALSE(zepttest::ReadHostFile(machine->HostPath(folder)).empty());
  FreeLibrary(library);
  EXPECT_EQ(nullptr, GetModuleHandleW(u"userenv.dll"));
}

// A scripted cipher: mode 4 and 2 copy the text, mode 1 puts "T:" before it; the sizes it
// reports and the calls it got are the row's.
struct CipherScript {
  DWORD failOpenMode = 0;
  DWORD firstNeeded = 0;     // 0: the input's length
  DWORD firstResult = 0;
  DWORD secondNeeded = 0;    // 0: the input's length + 2
  DWORD secondOverrun = 0;   // bytes reported beyond what was written
  std::vector<DWORD> modes;  // opened, in order
  std::vector<std::u16string> keys;
  int open = 0;
};
CipherScript *gCipher = nullptr;

DWORD WINAPI CipherOpen(DWORD mode, JcCipherHandle *handle) {
  if (mode == gCipher->failOpenMode) return 5;
  gCipher->modes.push_back(mode);
  gCipher->open++;
  *handle = reinterpret_cast<JcCipherHandle>(ULONG_PTR(mode));
  return 0;
}
DWORD WINAPI CipherClose(JcCipherHandle) {
  gCipher->open--;
  return 0;
}
DWORD WINAPI CipherSet(JcCipherHandle, DWORD code, const void *record, DWORD size) {
  if (code != JC_CIPHER_SET_KEY || size != sizeof(JcKeyRecord)) return 87;
  const JcKeyRecord *keys = static_cast<const JcKeyRecord *>(record);
  gCipher->keys = {keys->userName, keys->networkKey};
  return 0;
}
DWORD WINAPI CipherTransform(JcCipherHandle handle, const BYTE *input, DWORD length, BYTE *output, DWORD size,
                             DWORD *outputLength) {
  const bool transport = DWORD(ULONG_PTR(handle)) == JC_CIPHER_TRANSPORT;
  std::string produced = (transport ? "T:" : "") + std::string(reinterpret_cast<const char *>(input), length);
  if (!transport && gCipher->firstResult) return gCipher->firstResult;
  if (!output) {
    const DWORD wanted = transport ? gCipher->secondNeeded : gCipher->firstNeeded;
    *outputLength = wanted ? wanted : DWORD(produced.size());
    return 0;
  }
  const DWORD n = DWORD(produced.size()) < size ? DWORD(produced.size()) : size;
  memcpy(output, produced.data(), n);
  *outputLength = n + (transport ? gCipher->secondOverrun : 0);
  return 0;
}
const JobInfoCipherOps kFakeCipher = {CipherOpen, CipherClose, CipherSet, CipherTransform};

// The password re-coded through the cipher: mode 4 (or 2, keyed by the user name and network
// key, with "AuthenticationSecureMode" bit 0), then mode 1; every size the cipher reports is
// bounded, every handle closed, and a failure leaves the output empty.
TEST_F(JobInfoFetchTest, RecodeThroughTheCipher) {
  struct Row {
    DWORD secureMode;  // 0xFF absent
    CipherScript script;
    DWORD result;      // 0 or non-zero
    std::string output;
    std::vector<DWORD> modes;
  };
  auto script = [](auto change) {
    CipherScript s;
    change(s);
    return s;
  };
  const Row kRows[] = {
      {0xFF, {}, 0, "T:secret", {4, 1}},
      {1, {}, 0, "T:secret", {2, 1}},
      {3, {}, 0, "T:secret", {2, 1}},
      {0, {}, 0, "T:secret", {4, 1}},
      {0xFF, script([](CipherScript &s) { s.firstNeeded = 0x10001; }), 1, "", {4}},
      // 5
      {0xFF, script([](CipherScript &s) { s.firstNeeded = 0; s.firstResult = 9; }), 1, "", {4}},
      {0xFF, script([](CipherScript &s) { s.secondNeeded = 257; }), 1, "", {4, 1}},
      {0xFF, script([](CipherScript &s) { s.secondNeeded = 256; }), 0, "T:secret", {4, 1}},
      {0xFF, script([](CipherScript &s) { s.secondOverrun = 300; }), 1, "", {4, 1}},
      {0xFF, script([](CipherScript &s) { s.failOpenMode = 4; }), 1, "", {}},
      // 10
      {0xFF, script([](CipherScript &s) { s.failOpenMode = 1; }), 1, "", {4}},
  };
  for (size_t r = 0; r < std::size(kRows); r++) {
    const Row &row = kRows[r];
    if (row.secureMode == 0xFF) {
      DeletePrinterDataW(printer, (LPWSTR)u"AuthenticationSecureMode");
    } else {
      ASSERT_EQ(DWORD(ERROR_SUCCESS), SetPrinterDataW(printer, (LPWSTR)u"AuthenticationSecureMode", REG_DWORD,
                                                      (LPBYTE)&row.secureMode, 4));
    }
    CipherScript cipher = row.script;
    gCipher = &cipher;
    Script text;
    text.text = u"secret";
    gScript = &text;
    char output[JOB_INFO_MAX_PASSWORD + 1];
    memset(output, 'X', sizeof output);
    const DWORD result = JobInfoRecodePassword(printer, output, &kFakeCipher, &kFake, nullptr);
    EXPECT_EQ(row.result == 0, result == 0) << "row " << r;
    EXPECT_EQ(row.output, std::string(output)) << "row " << r;
    EXPECT_EQ(row.modes, cipher.modes) << "row " << r;
    EXPECT_EQ(0, cipher.open) << "row " << r << ": a handle left open";
    const bool keyed = !row.modes.empty() && row.modes[0] == JC_CIPHER_KEYED;
    EXPECT_EQ(keyed ? 2u : 0u, cipher.keys.size()) << "row " << r << ": the keys only for mode 2";
    gScript = nullptr;
    gCipher = nullptr;
  }
}

}  // namespace

}  // namespace test_job_info
