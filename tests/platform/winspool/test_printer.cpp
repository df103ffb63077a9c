// Printers: access on opening, stale handles, the level-2 and level-7 records with exact sizes
// and packed strings, adding, renaming, client connections and deleting.
#include "tests/platform/winspool/spool_fixture.h"

namespace test_printer {

namespace {

using namespace spooltest;

// Counts the terminating zero and returns bytes, not characters, so that sums of these sizes can
// be set against what the spooler reports: u"RAW" gives (3 + 1) * 2 = 8.
DWORD Bytes(const std::u16string &s) { return (DWORD)((s.size() + 1) * sizeof(WCHAR)); }

class PrinterTest : public SpoolTest {};

// Each row opens the same printer as its own user. When `defaults` is false a null pointer is
// passed and the `access` column goes unused. MAXIMUM_ALLOWED opens for alice because it asks for
// whatever she may have, while a named right she lacks fails the whole call.
TEST_F(PrinterTest, OpenHonoursTheAccessAsked) {
  struct Row {
    const char *user;
    bool defaults;  // pass PRINTER_DEFAULTS
    ACCESS_MASK access;
    DWORD error;    // 0: opens
  };
  const Row rows[] = {
      {"Administrator", false, 0, 0},  // 0
      {"Administrator", true, PRINTER_ALL_ACCESS, 0},
      {"Administrator", true, PRINTER_ACCESS_ADMINISTER, 0},
      {"Administrator", true, GENERIC_ALL, 0},
      {"alice", false, 0, 0},
      {"alice", true, PRINTER_ACCESS_USE, 0},  // 5
      {"alice", true, PRINTER_READ, 0},
      {"alice", true, MAXIMUM_ALLOWED, 0},
      {"alice", true, PRINTER_ALL_ACCESS, ERROR_ACCESS_DENIED},
      {"alice", true, PRINTER_ACCESS_ADMINISTER, ERROR_ACCESS_DENIED},
      {"alice", true, GENERIC_ALL, ERROR_ACCESS_DENIED},  // 10
      {"alice", true, DELETE, ERROR_ACCESS_DENIED},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    As(rows[i].user);
    PRINTER_DEFAULTSW d = {nullptr, nullptr, rows[i].access};
    // The handle starts as a non-null value, so finding null after a failed open proves that the
    // call cleared it.
    HANDLE h = (HANDLE)(ULONG_PTR)kPoison;
    SetLastError(kPoison);
    BOOL ok = OpenPrinterW((LPWSTR)kPrinter, &h, rows[i].defaults ? &d : nullptr);
    EXPECT_EQ(!!ok, rows[i].error == 0) << "row " << i;
    if (ok) {
      EXPECT_NE(h, nullptr) << "row " << i;
      EXPECT_TRUE(ClosePrinter(h)) << "row " << i;
    } else {
      EXPECT_EQ(GetLastError(), rows[i].error) << "row " << i;
      EXPECT_EQ(h, nullptr) << "row " << i;
    }
  }
}

// A null, empty or unknown name gives the name error, and a missing handle pointer the parameter
// error. The last row shows that the case of a name does not matter when it is looked up.
TEST_F(PrinterTest, OpenUnknownPrinterAndBadArguments) {
  struct Row {
    const char16_t *name;
    bool handlePointer;
    DWORD error;
  };
  const Row rows[] = {
      {u"No Such Printer", true, ERROR_INVALID_PRINTER_NAME},  // 0
      {u"", true, ERROR_INVALID_PRINTER_NAME},
      {nullptr, true, ERROR_INVALID_PRINTER_NAME},
      {kPrinter, false, ERROR_INVALID_PARAMETER},
      {u"ZEPT OFFICE", true, 0},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    HANDLE h = nullptr;
    SetLastError(kPoison);
    BOOL ok = OpenPrinterW((LPWSTR)rows[i].name, rows[i].handlePointer ? &h : nullptr, nullptr);
    EXPECT_EQ(!!ok, rows[i].error == 0) << "row " << i;
    if (!ok) {
      EXPECT_EQ(GetLastError(), rows[i].error) << "row " << i;
    }
    if (h) ClosePrinter(h);
  }
}

// Uses a handle after its close. The handle must be checked before anything else, as a null buffer
// of size 0 on a live handle would report the size needed instead.
TEST_F(PrinterTest, ClosedHandlesAreRejected) {
  HANDLE h = Open(kPrinter, PRINTER_ACCESS_USE);
  ASSERT_TRUE(ClosePrinter(h));
  SetLastError(kPoison);
  EXPECT_FALSE(ClosePrinter(h));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);
  DWORD needed = 0;
  SetLastError(kPoison);
  EXPECT_FALSE(GetPrinterW(h, 2, nullptr, 0, &needed));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);
  DWORD type = 0;
  // The printer data calls return their error code directly, so there is no last error to poison
  // and read here.
  EXPECT_EQ(GetPrinterDataW(h, (LPWSTR)u"x", &type, nullptr, 0, &needed), (DWORD)ERROR_INVALID_HANDLE);
  SetLastError(kPoison);
  EXPECT_FALSE(ClosePrinter(nullptr));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);
}

// The job is added first so that `cJobs` has something to count; the record is then checked for
// its total size, the place of each string and the members that stay null.
TEST_F(PrinterTest, Level2RecordIsPackedWithExactSize) {
  HANDLE h = Open(kPrinter, PRINTER_ACCESS_USE);
  ZEPT_JOB job = {};
  job.pDocument = u"report";
  ASSERT_NE(ZeptAddJob(kPrinter, &job), 0u);
  // The exact size is the fixed record, the devmode and the strings with their terminators, with
  // no padding. The four literal strings take 12 + 26 + 18 + 8 = 64 bytes. Members that come back
  // null add nothing, so a new non-null string in the fixture's printer must be added to this sum.
  const DWORD want = sizeof(PRINTER_INFO_2W) + (DWORD)devmode.size() + Bytes(kPrinter) + Bytes(u"LPT1:") + Bytes(kDriver) +
                     Bytes(u"second floor") + Bytes(u"winprint") + Bytes(u"RAW");
  std::vector<BYTE> buf = RunLadder([&](LPBYTE b, DWORD cb, LPDWORD n) { return GetPrinterW(h, 2, b, cb, n); }, want,
                                    "level 2");
  // An assertion rather than an expectation, since the lines below read the record out of this
  // buffer.
  ASSERT_FALSE(buf.empty());
  const PRINTER_INFO_2W *pi = (const PRINTER_INFO_2W *)buf.data();
  const size_t rec = sizeof(PRINTER_INFO_2W);
  EXPECT_EQ(pi->pServerName, nullptr) << "a local printer";
  ExpectPacked(buf.data(), rec, want, pi->pPrinterName, kPrinter, "pPrinterName");
  ExpectPacked(buf.data(), rec, want, pi->pPortName, u"LPT1:", "pPortName");
  ExpectPacked(buf.data(), rec, want, pi->pDriverName, kDriver, "pDriverName");
  ExpectPacked(buf.data(), rec, want, pi->pComment, u"second floor", "pComment");
  ExpectPacked(buf.data(), rec, want, pi->pPrintProcessor, u"winprint", "pPrintProcessor");
  ExpectPacked(buf.data(), rec, want, pi->pDatatype, u"RAW", "pDatatype");
  EXPECT_EQ(pi->pShareName, nullptr);
  EXPECT_EQ(pi->pLocation, nullptr);
  EXPECT_EQ(pi->pSecurityDescriptor, nullptr);
  ASSERT_NE(pi->pDevMode, nullptr);
  EXPECT_EQ((const BYTE *)pi->pDevMode, buf.data() + rec) << "the devmode follows the record";
  // Both sides are built with an explicit length, so zero bytes inside the devmode are compared
  // too and do not end the strings.
  EXPECT_EQ(std::string((const char *)pi->pDevMode, devmode.size()), std::string((const char *)devmode.data(), devmode.size()));
  EXPECT_EQ(pi->Attributes, (DWORD)PRINTER_ATTRIBUTE_ENABLE_BIDI);
  EXPECT_EQ(pi->Priority, (DWORD)DEF_PRIORITY);
  EXPECT_EQ(pi->cJobs, 1u);
  ClosePrinter(h);
}

TEST_F(PrinterTest, BadLevelsAndHandles) {
  HANDLE h = Open(kPrinter, PRINTER_ACCESS_USE);
  // Levels 2, 7 and 8 are left out because other tests read them with success. The handle is good
  // here, so the level alone causes the error; the check after the loop turns this round with a
  // good level and a made-up handle.
  const DWORD levels[] = {0, 1, 3, 4, 5, 6, 10};
  for (size_t i = 0; i < std::size(levels); i++) {
    DWORD needed = kPoison;
    SetLastError(kPoison);
    EXPECT_FALSE(GetPrinterW(h, levels[i], nullptr, 0, &needed)) << "row " << i;
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_LEVEL) << "row " << i;
  }
  DWORD needed = 0;
  SetLastError(kPoison);
  EXPECT_FALSE(GetPrinterW((HANDLE)(ULONG_PTR)0x1234, 2, nullptr, 0, &needed));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);
  ClosePrinter(h);
}

// Follows the action and the update counter together: a new printer reports DSPRINT_UNPUBLISH and
// 0 updates, an accepted DSPRINT_UPDATE is stored and counted, and a refused call changes neither.
TEST_F(PrinterTest, Level7RecordsTheDirectoryAction) {
  HANDLE h = Open(kPrinter, PRINTER_ALL_ACCESS);
  // The expected size is the bare structure: the GUID pointer is null, so no string follows it.
  // That is also why a plain PRINTER_INFO_7W can serve as the whole buffer further down.
  std::vector<BYTE> buf = RunLadder([&](LPBYTE b, DWORD cb, LPDWORD n) { return GetPrinterW(h, 7, b, cb, n); },
                                    sizeof(PRINTER_INFO_7W), "level 7");
  ASSERT_FALSE(buf.empty());
  EXPECT_EQ(((PRINTER_INFO_7W *)buf.data())->pszObjectGUID, nullptr);
  EXPECT_EQ(((PRINTER_INFO_7W *)buf.data())->dwAction, (DWORD)DSPRINT_UNPUBLISH);
  EXPECT_EQ(ZeptPrinterDsUpdateCount(kPrinter), 0u);
  PRINTER_INFO_7W info = {nullptr, DSPRINT_UPDATE};
  EXPECT_TRUE(SetPrinterW(h, 7, (LPBYTE)&info, 0));
  // The same action a second time must still count, which gives 2 and not 1 below.
  EXPECT_TRUE(SetPrinterW(h, 7, (LPBYTE)&info, 0));
  EXPECT_EQ(ZeptPrinterDsUpdateCount(kPrinter), 2u);
  PRINTER_INFO_7W got = {};
  DWORD needed = 0;
  ASSERT_TRUE(GetPrinterW(h, 7, (LPBYTE)&got, sizeof got, &needed));
  EXPECT_EQ(got.dwAction, (DWORD)DSPRINT_UPDATE);
  info.dwAction = 0x40;
  SetLastError(kPoison);
  EXPECT_FALSE(SetPrinterW(h, 7, (LPBYTE)&info, 0));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
  ClosePrinter(h);
  // Changing the printer needs administer access on the handle.
  As("alice");
  h = Open(kPrinter, PRINTER_ACCESS_USE);
  info.dwAction = DSPRINT_UPDATE;
  SetLastError(kPoison);
  EXPECT_FALSE(SetPrinterW(h, 7, (LPBYTE)&info, 0));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_ACCESS_DENIED);
  // Still 2: neither the unknown action 0x40 nor alice's refused call was counted.
  EXPECT_EQ(ZeptPrinterDsUpdateCount(kPrinter), 2u);
  ClosePrinter(h);
}

// Each row spoils one thing in an otherwise good request, so the error can be traced to one cause.
// The alice row has a good record and fails on the user alone.
TEST_F(PrinterTest, AddPrinterRefusesBadRecords) {
  // The devmode is built whole and then has its `dmSize` cut to 10, too short for the structure's
  // own fixed members, so the size check must refuse it.
  std::vector<BYTE> badDevmode = MakeDevmode(u"x", 0);
  ((DEVMODEW *)badDevmode.data())->dmSize = 10;
  struct Row {
    const char *user;
    LPCWSTR server;
    DWORD level;
    const char16_t *name;
    const char16_t *port;
    const char16_t *driver;
    bool badDevmode;
    DWORD error;
  };
  const Row rows[] = {
      {"Administrator", nullptr, 2, u"zept office", u"LPT1:", kDriver, false, ERROR_PRINTER_ALREADY_EXISTS},  // 0
      {"Administrator", nullptr, 2, u"Other", u"LPT1:", u"Unknown Driver", false, ERROR_UNKNOWN_PRINTER_DRIVER},
      {"Administrator", nullptr, 2, u"", u"LPT1:", kDriver, false, ERROR_INVALID_PRINTER_NAME},
      {"Administrator", nullptr, 2, u"a,b", u"LPT1:", kDriver, false, ERROR_INVALID_PRINTER_NAME},
      {"Administrator", nullptr, 2, u"a\\b", u"LPT1:", kDriver, false, ERROR_INVALID_PRINTER_NAME},
      {"Administrator", nullptr, 2, u"\\\\srv\\", u"LPT1:", kDriver, false, ERROR_INVALID_PRINTER_NAME},  // 5
      {"Administrator", nullptr, 2, nullptr, u"LPT1:", kDriver, false, ERROR_INVALID_PRINTER_NAME},
      {"Administrator", nullptr, 1, u"Other", u"LPT1:", kDriver, false, ERROR_INVALID_LEVEL},
      {"Administrator", u"\\\\srv", 2, u"Other", u"LPT1:", kDriver, false, ERROR_INVALID_PARAMETER},
      {"Administrator", nullptr, 2, u"Other", nullptr, kDriver, false, ERROR_INVALID_PARAMETER},
      {"Administrator", nullptr, 2, u"Other", u"LPT1:", kDriver, true, ERROR_INVALID_PARAMETER},  // 10
      {"alice", nullptr, 2, u"Other", u"LPT1:", kDriver, false, ERROR_ACCESS_DENIED},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    As(rows[i].user);
    PRINTER_INFO_2W pi = {};
    pi.pPrinterName = (LPWSTR)rows[i].name;
    pi.pPortName = (LPWSTR)rows[i].port;
    pi.pDriverName = (LPWSTR)rows[i].driver;
    pi.pDevMode = rows[i].badDevmode ? (DEVMODEW *)badDevmode.data() : nullptr;
    SetLastError(kPoison);
    EXPECT_EQ(AddPrinterW((LPWSTR)rows[i].server, rows[i].level, (LPBYTE)&pi), nullptr) << "row " << i;
    EXPECT_EQ(GetLastError(), rows[i].error) << "row " << i;
  }
  // The last row leaves alice as the user. "Other" is the name used by the rows with a bad driver,
  // level, server, port, devmode or user, so a printer left behind by one of them would open here.
  As("Administrator");
  HANDLE h = nullptr;
  EXPECT_FALSE(OpenPrinterW((LPWSTR)u"Other", &h, nullptr)) << "nothing half-added";
}

// A name of the form \\server\queue is split for level 2: `pServerName` gets the part before the
// second separator, and `pPrinterName` keeps the full name. The lookup uses small letters, yet the
// record answers in the spelling given when the printer was added.
TEST_F(PrinterTest, ClientConnectionHasAServerName) {
  HANDLE h = AddLocalPrinter(u"\\\\PrintHost\\Queue 5");
  ASSERT_NE(h, nullptr) << GetLastError();
  ClosePrinter(h);
  h = Open(u"\\\\printhost\\queue 5", PRINTER_ACCESS_USE);
  DWORD needed = 0;
  // Called for its size alone: it fails for want of a buffer but sets `needed`, which then sizes
  // the vector.
  GetPrinterW(h, 2, nullptr, 0, &needed);
  std::vector<BYTE> buf(needed);
  ASSERT_TRUE(GetPrinterW(h, 2, buf.data(), needed, &needed));
  const PRINTER_INFO_2W *pi = (const PRINTER_INFO_2W *)buf.data();
  ASSERT_NE(pi->pServerName, nullptr);
  EXPECT_EQ(std::u16string(pi->pServerName), u"\\\\PrintHost");
  EXPECT_EQ(std::u16string(pi->pPrinterName), u"\\\\PrintHost\\Queue 5");
  ClosePrinter(h);
}

// Changes the name of the printer behind `h` through SetPrinterW level 2.
BOOL Rename(HANDLE h, const char16_t *name) {
  DWORD needed = 0;
  GetPrinterW(h, 2, nullptr, 0, &needed);
  std::vector<BYTE> buf(needed);
  if (!GetPrinterW(h, 2, buf.data(), needed, &needed)) return FALSE;
  PRINTER_INFO_2W *pi = (PRINTER_INFO_2W *)buf.data();
  // Only this pointer changes; it now refers to the caller's string, while the others still point
  // into `buf`. The buffer must therefore live until SetPrinterW returns. All other members are
  // written back as they were read.
  pi->pPrinterName = (LPWSTR)name;
  return SetPrinterW(h, 2, buf.data(), 0);
}

// The rows run in order through one handle opened under the first name. The refused names leave
// the printer as it was, row 3 renames it, and row 4 changes the case of that new name, which must
// not count as a clash with itself.
TEST_F(PrinterTest, RenameKeepsPrinterDataAndHandles) {
  HANDLE h = Open(kPrinter, PRINTER_ALL_ACCESS);
  const DWORD v = 7;
  ASSERT_EQ(SetPrinterDataW(h, (LPWSTR)u"RAM", REG_BINARY, (LPBYTE)&v, 4), (DWORD)ERROR_SUCCESS);
  // This second printer exists to make row 0 clash: u"second" differs from its name only in case.
  HANDLE other = AddLocalPrinter(u"Second");
  ASSERT_NE(other, nullptr);
  ClosePrinter(other);
  struct Row {
    const char16_t *name;
    DWORD error;
  };
  const Row rows[] = {
      {u"second", ERROR_PRINTER_ALREADY_EXISTS},  // 0
      {u"bad,name", ERROR_INVALID_PRINTER_NAME},
      {u"", ERROR_INVALID_PRINTER_NAME},
      {u"Zept Office (copy 1)", 0},
      {u"ZEPT OFFICE (COPY 1)", 0},  // a change of case only
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    SetLastError(kPoison);
    EXPECT_EQ(!!Rename(h, rows[i].name), rows[i].error == 0) << "row " << i;
    if (rows[i].error) {
      EXPECT_EQ(GetLastError(), rows[i].error) << "row " << i;
    }
  }
  // The old name must be gone altogether, not kept as a second way to the same printer.
  HANDLE old = nullptr;
  SetLastError(kPoison);
  EXPECT_FALSE(OpenPrinterW((LPWSTR)kPrinter, &old, nullptr));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PRINTER_NAME);
  HANDLE renamed = Open(u"zept office (copy 1)", PRINTER_ACCESS_USE);
  DWORD got = 0, type = 0, needed = 0;
  EXPECT_EQ(GetPrinterDataW(renamed, (LPWSTR)u"RAM", &type, (LPBYTE)&got, 4, &needed), (DWORD)ERROR_SUCCESS);
  EXPECT_EQ(got, 7u);
  EXPECT_EQ(GetPrinterDataW(h, (LPWSTR)u"RAM", &type, (LPBYTE)&got, 4, &needed), (DWORD)ERROR_SUCCESS)
      << "the old handle follows the printer";
  ClosePrinter(renamed);
  ClosePrinter(h);
  // Renaming needs administer access.
  As("alice");
  h = Open(u"ZEPT OFFICE (COPY 1)", PRINTER_ACCESS_USE);
  SetLastError(kPoison);
  // Reading level 2 needs no more than use access, so Rename gets as far as SetPrinterW and the
  // error is the one from the write.
  EXPECT_FALSE(Rename(h, u"Mine"));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_ACCESS_DENIED);
  ClosePrinter(h);
}

// Two handles to one printer show that the right to delete belongs to the handle, and that
// deleting through one makes the other stale.
TEST_F(PrinterTest, DeletePrinterTakesItsDataAndJobs) {
  HANDLE use = Open(kPrinter, PRINTER_ACCESS_USE);
  HANDLE all = Open(kPrinter, PRINTER_ALL_ACCESS);
  const DWORD v = 1;
  ASSERT_EQ(SetPrinterDataW(all, (LPWSTR)u"Duplex", REG_BINARY, (LPBYTE)&v, 4), (DWORD)ERROR_SUCCESS);
  ZEPT_JOB job = {};
  DWORD jobId = ZeptAddJob(kPrinter, &job);
  ASSERT_NE(jobId, 0u);
  SetLastError(kPoison);
  EXPECT_FALSE(DeletePrinter(use));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_ACCESS_DENIED);
  EXPECT_TRUE(DeletePrinter(all));
  DWORD needed = 0;
  SetLastError(kPoison);
  EXPECT_FALSE(GetPrinterW(use, 2, nullptr, 0, &needed));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);
  // Handles to a deleted printer fail for queries but must still be closed, and closing them
  // succeeds. This differs from a handle that was closed already, which is refused.
  EXPECT_TRUE(ClosePrinter(use));
  EXPECT_TRUE(ClosePrinter(all));
  // A printer of the same name later starts empty.
  HANDLE again = AddLocalPrinter(kPrinter);
  ASSERT_NE(again, nullptr);
  DWORD type = 0;
  EXPECT_EQ(GetPrinterDataW(again, (LPWSTR)u"Duplex", &type, nullptr, 0, &needed), (DWORD)ERROR_FILE_NOT_FOUND);
  SetLastError(kPoison);
  // The job number was valid on the deleted printer; on its successor it has to be unknown.
  EXPECT_FALSE(GetJobW(again, jobId, 1, nullptr, 0, &needed));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
  ClosePrinter(again);
}

}  // namespace

}  // namespace test_printer
