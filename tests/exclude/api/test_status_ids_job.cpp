// Status identifiers 10 and 26 on the sample model (print methods 0 and 1, a job password of up
// to 8 digits): the version gates, the user-ID rule, the job-password forms, the field masks,
// what reaches the job-information library (nothing from a refused set), the texts a get
// fills per version, and hostile texts: unterminated, over-long, with control characters or a
// double quote.
#include "tests/exclude/api/status_job_support.h"

#include <algorithm>

#include "gr64/lib/jobinfo/job_info_ops.h"
#include "exclude/api/status_ids_job_handlers.h"
#include "exclude/api/status_core.h"
#include "core/context/context.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/devmode/devmode_layout.h"

namespace statusjobtest {
namespace test_status_ids_job {
namespace {

constexpr WORD kItemUserId = 202, kItemOwner = 204, kItemDocument = 206, kItemJobPassword = 207,
               kItemStoredPassword = 208, kItemPrintMethod = 209;
constexpr size_t kSize1 = 392, kSize2 = 408, kSize3 = 484;

class PrintMethodTest : public StatusJobTest {
 protected:
  // A structure of `version` for `method` with `mask`.
  static Data Method(DWORD version, DWORD method, DWORD mask) {
    Data d(version >= 3 ? kSize3 : version == 2 ? kSize2 : kSize1, version);
    d.Put(4, method);
    d.Put(8, mask);
    return d;
  }
  // Replaces the current user's texts in the job-information library, unlogged.
  void Store(const std::vector<std::pair<DWORD, std::u16string>> &texts) {
    ZeptMachineSetSetting("jobinfo.log", "");
    HMODULE library = LoadLibraryW(prntest::InDriverFolder(u"ZORJC64.DLL").c_str());
    ASSERT_NE(nullptr, library);
    auto get = reinterpret_cast<JcGetInterfaceFn>(reinterpret_cast<void (*)()>(GetProcAddress(library, JC_GET_INTERFACE)));
    ASSERT_NE(nullptr, get);
    void *table = nullptr;
    ASSERT_EQ(0u, get(JC_VERSION_JOB_INFO, &table));
    const JobInfoOps *ops = static_cast<const JobInfoOps *>(table);
    JcSession session = nullptr;
    ASSERT_EQ(0u, ops->open(prntest::kPrinter, &session));
    for (DWORD c = 1; c <= 11; c++) ops->set(session, c, JC_KIND_TEXT, nullptr, 0);
    for (const auto &t : texts)
      EXPECT_EQ(0u, ops->set(session, t.first, JC_KIND_TEXT, t.second.c_str(), DWORD((t.second.size() + 1) * 2)));
    ops->close(session);
    FreeLibrary(library);
    ZeptMachineSetSetting("jobinfo.log", "1");
    Calls();
  }
  static bool Sent(const std::string &calls) { return calls.find("set ") != std::string::npos; }
};

// The structure version against the API version and the model's 8-digit job password: a
// version-1 structure cannot carry such a password, so both its set and its get are refused.
TEST_F(PrintMethodTest, VersionGates) {
  struct Row {
    DWORD apiVersion, version;
    LONG set;         // method 0
    LONG get;         // size, or -1
    DWORD getError;
  };
  const Row kRows[] = {
      {16, 1, -1, -1, 6},
      {16, 2, 1, kSize2, 0},
      {16, 3, 1, kSize3, 0},
      {16, 99, 1, -1, 6},  // a newer structure is read as version 3; its get is the core's to refuse
      {13, 3, -1, -1, 6},  // version 3 needs API 14
      {10, 2, 1, kSize2, 0},
      {9, 2, -1, -1, 6},
  };
  for (size_t r = 0; r < std::size(kRows); r++) {
    const Row &row = kRows[r];
    ApiSetVersion(row.apiVersion);
    Data d = Method(row.version, 0, 0);
    EXPECT_EQ(row.set, Set(10, d)) << "row " << r;
    Data g(kSize3, row.version);
    EXPECT_EQ(row.get, Get(10, &g, row.version)) << "row " << r;
    if (row.get < 0) {
      EXPECT_EQ(row.getError, lastError) << "row " << r;
    }
  }
  ApiSetVersion(16);
  EXPECT_EQ((LONG)kSize1, Get(10, nullptr, 1)) << "a size query answers before the password test";
}

// Methods 0-10: the model offers normal and locked print only; 4, 6 and above 10 are never
// methods. A refused method changes nothing.
TEST_F(PrintMethodTest, Methods) {
  for (DWORD method = 0; method <= 11; method++) {
    Data d = Method(2, method, 0x1);
    d.Text(12, "USER01");
    d.Text(390, "1234");
    d.Put(8, method == 1 ? 0x81 : 0x1);
    SetValue(kItemPrintMethod, 0);
    LONG expected = method <= 1 ? 1 : -1;
    EXPECT_EQ(expected, Set(10, d)) << "method " << method;
    EXPECT_EQ(method <= 1 ? method : 0, Value(kItemPrintMethod)) << "method " << method;
  }
}

// Locked print: the user-ID rule and the three forms of the job password, each checked before
// anything is written; an accepted set writes the items and sends user ID and password.
TEST_F(PrintMethodTest, LockedPrintPasswords) {
  struct Row {
    DWORD mask;
    const char *user;
    const char *password4;  // at +21
    const char *password;   // at +390
    LONG result;
    const char *storedUser, *storedPassword;
  };
  const Row kRows[] = {
      {0x83, "ANN1", "1234", "999999", 1, "ANN1", "1234"},  // the 4-digit field wins
      {0x81, "ANN1", "", "12345678", 1, "ANN1", "12345678"},
      {0x81, "ANN1", "", "1234", 1, "ANN1", "1234"},
      {0x81, "ANN1", "", "123", -1, "", ""},
      {0x81, "ANN1", "", "12a4", -1, "", ""},
      {0x81, "ANN1", "", "123456789", -1, "", ""},  // nine digits: no terminator inside +390's 9 bytes
      {0x83, "ANN1", "12345", "", -1, "", ""},  // "12345" does not end inside +21's 5 bytes
      {0x83, "ANN1", "123", "", -1, "", ""},
      {0x81, "", "", "1234", -1, "", ""},          // given but empty
      {0x81, "ANN 1", "", "1234", -1, "", ""},     // not letters and digits
      {0x81, "ANN-1", "", "1234", -1, "", ""},
  };
  for (size_t r = 0; r < std::size(kRows); r++) {
    const Row &row = kRows[r];
    SetValue(kItemPrintMethod, 0);
    ItemSetValueById(context, kItemUserId, 0);
    ItemSetValueById(context, kItemJobPassword, 0);
    Store({});
    Data d = Method(2, 1, row.mask);
    d.Text(12, row.user);
    d.Text(21, row.password4);
    d.Text(390, row.password);
    EXPECT_EQ(row.result, Set(10, d)) << "row " << r;
    std::string calls = Calls();
    EXPECT_EQ(row.storedUser, Text(kItemUserId)) << "row " << r;
    EXPECT_EQ(row.storedPassword, Text(kItemJobPassword)) << "row " << r;
    if (row.result == 1) {
      EXPECT_NE(std::string::npos, calls.find(std::string("set 4 kind 1")) ) << "row " << r << ": " << calls;
      EXPECT_NE(std::string::npos, calls.find(std::string("set 3 kind 1"))) << "row " << r << ": " << calls;
    } else {
      EXPECT_FALSE(Sent(calls)) << "row " << r << ": " << calls;
    }
  }
}

// Without a user ID or password in the structure, locked print takes the library's: accepted
// only when it holds a user ID and a job password of at least 4 characters.
TEST_F(PrintMethodTest, LockedPrintFromTheLibrary) {
  struct Row {
    std::u16string user, password;
    LONG result;
  };
  const Row kRows[] = {
      {u"LIB1", u"4321", 1},
      {u"LIB1", u"432", -1},
      {u"", u"4321", -1},
  };
  for (size_t r = 0; r < std::size(kRows); r++) {
    const Row &row = kRows[r];
    ItemSetValueById(context, kItemUserId, 0);
    ItemSetValueById(context, kItemJobPassword, 0);
    std::vector<std::pair<DWORD, std::u16string>> texts;
    if (!row.user.empty()) texts.push_back({JC_CAT_USER_ID, row.user});
    if (!row.password.empty()) texts.push_back({JC_CAT_JOB_PASSWORD, row.password});
    Store(texts);
    Data d = Method(2, 1, 0);
    EXPECT_EQ(row.result, Set(10, d)) << "row " << r;
    EXPECT_FALSE(Sent(Calls())) << "row " << r << ": nothing of the structure to send";
  }
}

// The mask bits a version honours: version 2 drops 0x200 and above, so a hold-print document
// bit in a version-2 structure neither validates nor writes its field.
TEST_F(PrintMethodTest, FieldMaskByVersion) {
  ItemSetValueById(context, kItemDocument, 0);
  Data d = Method(2, 0, 0x1 | 0x200 | 0x4000);
  d.Text(12, "ANN1");
  d.Text(48, "\"bad\"");
  EXPECT_EQ(1, Set(10, d));
  EXPECT_EQ("", Text(kItemDocument));
  EXPECT_EQ("ANN1", Text(kItemUserId));
}

// The method judgement of the fields, for every method the structure can name: user-ID rule,
// stored passwords, names that reach the job's command text, merge and overlay names.
TEST_F(PrintMethodTest, FieldJudgementByMethod) {
  struct Row {
    DWORD method, mask;
    size_t offset;
    std::string text;
    BOOL valid;
    DWORD error;  // 0: the core's 7 stands
  };
  const std::string crlf = "Doc\r\nPJL";
  const Row kRows[] = {
      {0, 0x1, 12, "ANN1", TRUE, 0},
      {0, 0x1, 12, "", TRUE, 0},             // normal print: an empty user ID is fine
      {0, 0x1, 12, "AN N", FALSE, 0},
      {0, 0x1, 12, std::string(9, 'A'), FALSE, 0},  // no terminator inside the 9 bytes
      {2, 0x1, 12, "", FALSE, 0},
      {3, 0x10, 48, "Report", TRUE, 0},
      {3, 0x10, 48, "Re\"port", FALSE, 0},
      {3, 0x10, 48, crlf, FALSE, 0},
      {3, 0x8, 31, "Ann\tB", FALSE, 0},
      {3, 0x8, 31, std::string(17, 'x'), FALSE, 0},
      {3, 0x4, 26, "", TRUE, 0},
      {3, 0x4, 26, "123", FALSE, 0},
      {3, 0x100, 399, "123456", TRUE, 0},   // the model's job password allows 8: the stored one too
      {3, 0x100, 399, "123", FALSE, 0},
      {3, 0x100, 399, "12345a", FALSE, 0},
      {5, 0x20, 65, "merge.dat", TRUE, 0},
      {5, 0x20, 65, "dir\\merge.dat", FALSE, 0},
      {8, 0x201, 48, "Doc\"", FALSE, 11},
      {8, 0x201, 48, crlf, FALSE, 11},
      {9, 0x801, 399, "12a4", FALSE, 11},
      {9, 0x801, 399, "123", FALSE, 0},
      {9, 0x801, 399, "12345678", TRUE, 0},
      {9, 0x801, 399, "", TRUE, 0},
      {10, 0x1001, 48, "Plan", TRUE, 0},
      {10, 0x2001, 399, "x234", FALSE, 11},
      {4, 0, 12, "", FALSE, 0},
      {6, 0, 12, "", FALSE, 0},
      {11, 0, 12, "", FALSE, 0},
  };
  for (size_t r = 0; r < std::size(kRows); r++) {
    const Row &row = kRows[r];
    Data d = Method(3, row.method, row.mask);
    d.Text(12, "ANN1");
    if (row.offset == 12) memset(d.bytes.data() + 12, 0, 9);
    d.Text(row.offset, row.text);
    ApiGetBlock(handle)->lastError = 7;
    EXPECT_EQ(row.valid, StatusPrintMethodFieldsValid(context, d.Get())) << "row " << r;
    if (!row.valid) {
      EXPECT_EQ(row.error ? row.error : 7u, ApiGetBlock(handle)->lastError) << "row " << r;
    }
  }
}

// A user ID with other characters is error 11 for hold, store and store-and-print, 7 for the
// others; an empty one is 7 everywhere.
TEST_F(PrintMethodTest, UserIdRuleErrors) {
  struct Row {
    DWORD method;
    const char *user;
    DWORD error;
  };
  const Row kRows[] = {{1, "A-1", 7}, {2, "A-1", 7}, {8, "A-1", 11}, {9, "A-1", 11}, {10, "A 1", 11}, {8, "", 7}};
  for (size_t r = 0; r < std::size(kRows); r++) {
    Data d = Method(3, kRows[r].method, 0x1);
    d.Text(12, kRows[r].user);
    ApiGetBlock(handle)->lastError = 7;
    EXPECT_FALSE(StatusPrintMethodFieldsValid(context, d.Get())) << "row " << r;
    EXPECT_EQ(kRows[r].error, ApiGetBlock(handle)->lastError) << "row " << r;
  }
}

// A get fills each version's fields from the library: version 2 the 8-digit password field,
// version 3 also the store fields; nothing past the version's size is touched.
TEST_F(PrintMethodTest, GetFillsByVersion) {
  Store({{JC_CAT_USER_ID, u"ANN1"}, {JC_CAT_JOB_PASSWORD, u"12345678"}, {JC_CAT_STORED_PASSWORD, u"2468"},
         {JC_CAT_OWNER_NAME, u"Ann"}, {JC_CAT_DOCUMENT_NAME, u"Plan"}});
  SetValue(kItemPrintMethod, 1);
  // The print method as a set stores it in the user's settings file (the enable stored 0).
  ASSERT_TRUE(WritePrivateProfileStringW(IniGetPrinterSection(context), u"PrnMethod", u"1",
                                         PathGetUserSettingsFile(context)));
  for (DWORD version : {2u, 3u}) {
    Data g(kSize3 + 16, version);
    memset(g.bytes.data() + 4, 0xEE, g.bytes.size() - 4);
    LONG size = Get(10, &g, version);
    ASSERT_EQ(version == 2 ? (LONG)kSize2 : (LONG)kSize3, size);
    EXPECT_EQ(1u, g.At(4));
    EXPECT_EQ(version == 2 ? 0x1F9u : 0x7FF9u, g.At(8));
    EXPECT_EQ("ANN1", g.TextAt(12, 9));
    EXPECT_EQ("", g.TextAt(21, 5)) << "the 4-digit fields give way";
    EXPECT_EQ("12345678", g.TextAt(390, 9));
    EXPECT_EQ("2468", g.TextAt(399, 9));
    EXPECT_EQ("Ann", g.TextAt(31, 17));
    EXPECT_EQ("Plan", g.TextAt(48, 17));
    if (version == 3) {
      EXPECT_EQ("Plan", g.TextAt(408, 17));
      EXPECT_EQ("2468", g.TextAt(442, 9));
      EXPECT_EQ("2468", g.TextAt(468, 9));
    }
    for (size_t k = (size_t)size; k < g.bytes.size(); k++) ASSERT_EQ(0xEE, g.bytes[k]) << "version " << version << " byte " << k;
  }
}

// Identifier 26: the user ID alone. Empty is fine unless locked or sample print is chosen;
// accepted IDs go to the library, refused ones nowhere.
TEST_F(PrintMethodTest, UserIdAlone) {
  struct Row {
    DWORD method;
    std::string user;
    LONG result;
    const char *stored;
  };
  const Row kRows[] = {
      {0, "", 1, ""},
      {1, "", -1, "KEEP"},
      {0, "ABCD1234", 1, "ABCD1234"},
      {0, "AB_1", -1, "KEEP"},
      {0, "AB\r\n", -1, "KEEP"},
      {0, std::string(9, 'A'), -1, "KEEP"},  // unterminated in its 9 bytes
  };
  for (size_t r = 0; r < std::size(kRows); r++) {
    const Row &row = kRows[r];
    SetValue(kItemPrintMethod, row.method);
    ItemSetValueById(context, kItemUserId, (ULONGLONG)(ULONG_PTR) "KEEP\0\0\0\0\0");
    Data d(kSize1, 1);
    d.Text(12, row.user);
    EXPECT_EQ(row.result, Set(26, d)) << "row " << r;
    EXPECT_EQ(row.stored, Text(kItemUserId)) << "row " << r;
    EXPECT_EQ(row.result == 1, Sent(Calls())) << "row " << r;
  }
  Store({{JC_CAT_USER_ID, u"LIB7"}});
  Data g(kSize1, 1);
  g.Put(8, 0xFF);
  EXPECT_EQ((LONG)kSize1, Get(26, &g, 1));
  EXPECT_EQ(1u, g.At(8));
  EXPECT_EQ("LIB7", g.TextAt(12, 9));
  EXPECT_EQ((LONG)kSize1, Get(26, nullptr, 1));
}

// Through the set core: a refused set leaves the devmode, the user settings file and the
// library as they were; an accepted one saves the print method and sends the user ID.
TEST_F(PrintMethodTest, StoresOnlyAfterTheSetHolds) {
  struct Row {
    DWORD id;
    size_t size;
    DWORD version, method, mask;
    const char *user, *password;
    DWORD error;
  };
  const Row kRows[] = {
      {10, kSize2, 2, 1, 0x81, "ANN1", "12", 7},
      // Valid, but the sample model's rule of the job password returns to normal print: the
      // check refuses, and neither the user ID nor the password has reached the library.
      {10, kSize2, 2, 1, 0x81, "ANN1", "1234", 7},
      {10, kSize2, 2, 1, 0x81, "ANN\"1", "1234", 7},
      {10, kSize2, 2, 3, 0x11, "ANN1", "", 7},  // a method the model does not offer
      {10, kSize1, 1, 0, 0x1, "ANN1", "", 7},   // version 1 against an 8-digit job password
      {26, kSize1, 1, 0, 0, "AN N", "", 7},
  };
  // The first call through the core loads the user's stores once (creating the settings file);
  // the comparisons start after it.
  Data prime(kSize2, 2);
  prime.Put(4, 11);
  EXPECT_EQ(-1, ApiSetStatus(handle, 10, prime.Get(), nullptr, 0));
  for (size_t r = 0; r < std::size(kRows); r++) {
    const Row &row = kRows[r];
    Data d(row.size, row.version);
    d.Put(4, row.method);
    d.Put(8, row.mask);
    d.Text(12, row.user);
    d.Text(390 < row.size ? 390 : 21, row.password);
    const BYTE *live = CtxGetDevmode(context);
    const std::vector<BYTE> devmode(live, live + DevmodeGetBufferSize());
    const std::string file = UserFile();
    Calls();
    BYTE bitmap[64];
    memset(bitmap, 0xAA, sizeof bitmap);
    EXPECT_EQ(-1, ApiSetStatus(handle, row.id, d.Get(), reinterpret_cast<ChangedIdBitmap *>(bitmap), 0)) << "row " << r;
    EXPECT_EQ((LONG)row.error, ApiGetLastErrorOf(handle)) << "row " << r;
    live = CtxGetDevmode(context);
    EXPECT_TRUE(std::equal(devmode.begin(), devmode.end(), live)) << "row " << r;
    EXPECT_EQ(file, UserFile()) << "row " << r;
    EXPECT_EQ("", Calls()) << "row " << r;
    for (size_t k = 0; k < StatusBitmapSize(); k++) EXPECT_EQ(0, bitmap[k]) << "row " << r << " byte " << k;
  }
  Data ok = Method(2, 0, 0x1);
  ok.Text(12, "ANN1");
  EXPECT_EQ(0, ApiSetStatus(handle, 10, ok.Get(), nullptr, 0)) << ApiGetLastErrorOf(handle);
  EXPECT_NE(std::string::npos, UserFile().find("PrnMethod=0")) << UserFile();
  const std::string calls = Calls();
  EXPECT_NE(std::string::npos, calls.find("set 4 kind 1")) << calls;
  EXPECT_EQ("ANN1", Text(kItemUserId));
}

}  // namespace
}  // namespace test_status_ids_job
}  // namespace statusjobtest
