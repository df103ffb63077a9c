// Documents: jobs spooled to files on the machine's drive, page counts, write failures, aborts
// and who may read a spool file.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/platform/winspool/spool_fixture.h"
#include "tests/support/child.h"

namespace spooltest {
namespace test_documents {
namespace {

// Waits (bounded) until a host file exists.
bool AwaitFile(const std::string &path, int ms = 20000) {
  // The limit counts only the sleeps asked for, in steps of 5 ms, so the default of 20000 gives
  // 4000 looks at the path and the real wait can run somewhat longer.
  for (int waited = 0; waited < ms; waited += 5) {
    if (zepttest::HostFileExists(path)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

// As alice, starts a document on the test printer, writes "abc", a page "defg" and, inside a
// second page left open, "hi"; writes the job id into the host file args[0]; when the host
// file args[1] appears, ends the document and exits 0.
ZEPT_CHILD(SpoolThenWait) {
  // Each step that can fail has its own exit code, 10 to 15, so the parent can tell from the
  // child's status how far it got.
  if (!ZeptProcessSetUser("alice", 1)) return 10;
  HANDLE h = nullptr;
  PRINTER_DEFAULTSW d = {nullptr, nullptr, PRINTER_ACCESS_USE};
  if (!OpenPrinterW((LPWSTR)kPrinter, &h, &d)) return 11;
  DOC_INFO_1W di{(LPWSTR)u"Killed", nullptr, (LPWSTR)u"RAW"};
  DWORD job = StartDocPrinterW(h, 1, (LPBYTE)&di);
  if (!job) return 12;
  DWORD written = 0;
  // The job now holds 3 + 4 + 2 = 9 bytes with one page ended and one open. The parent's checks of
  // size, pages and contents depend on exactly this sequence.
  if (!WritePrinter(h, (LPVOID)"abc", 3, &written) || !StartPagePrinter(h) || !WritePrinter(h, (LPVOID)"defg", 4, &written) ||
      !EndPagePrinter(h) || !StartPagePrinter(h) || !WritePrinter(h, (LPVOID)"hi", 2, &written))
    return 13;
  // The id is written under a temporary name and then renamed, because the parent starts reading
  // as soon as the final name exists and must not find an empty or partial number.
  std::ofstream(args[0] + ".tmp") << job;
  std::rename((args[0] + ".tmp").c_str(), args[0].c_str());
  if (!AwaitFile(args[1], 60000)) return 14;
  // EndDocPrinter is called with the second page still open, and the parent then expects that page
  // to be counted.
  return EndDocPrinter(h) && ClosePrinter(h) ? 0 : 15;
}

class DocumentTest : public SpoolTest {
 protected:
  // An ASSERT that fails leaves the test body early, perhaps with a write state still set, so the
  // state is put back here, before the base fixture is torn down.
  void TearDown() override {
    ZeptSpoolSetWriteState(ZEPT_SPOOL_WRITE_NORMAL, 0);
    SpoolTest::TearDown();
  }
  // The job number is padded with zeros to at least five digits: job 7 gives 00007.SPL, while a
  // six-digit number is used as it is.
  static std::u16string SpoolFile(DWORD job) {
    std::string d = std::to_string(job);
    while (d.size() < 5) d = "0" + d;
    return u"C:\\Windows\\System32\\spool\\PRINTERS\\" + std::u16string(d.begin(), d.end()) + u".SPL";
  }
  // The spool file's bytes as the calling user reads them; false when it cannot be opened.
  static bool ReadSpool(DWORD job, std::string &out, DWORD &error) {
    // The open runs as whichever user As() set last, which is what lets the tests use this helper
    // to check access rights as well as contents.
    HANDLE f = CreateFileW((LPCWSTR)SpoolFile(job).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                           nullptr);
    if (f == INVALID_HANDLE_VALUE) {
      // The error is stored only when the open fails. After a success the caller's variable keeps
      // its old value.
      error = GetLastError();
      return false;
    }
    out.clear();
    char buf[4096];
    DWORD got = 0;
    while (ReadFile(f, buf, sizeof buf, &got, nullptr) && got) out.append(buf, got);
    CloseHandle(f);
    return true;
  }
  // Returns the job id, or 0 when the document is refused. A null type is passed on as a null data
  // type, which is not the same as leaving the argument out.
  static DWORD Start(HANDLE h, const char16_t *doc, const char16_t *type = u"RAW") {
    DOC_INFO_1W di{(LPWSTR)doc, nullptr, (LPWSTR)type};
    return StartDocPrinterW(h, 1, (LPBYTE)&di);
  }
  // The returned record is a copy, but its string pointers still point into buf. The caller must
  // keep buf alive while using them, and a second call with the same buf invalidates the strings
  // of the earlier record.
  static JOB_INFO_1W Job(HANDLE h, DWORD id, std::vector<BYTE> &buf) {
    DWORD need = 0;
    // This call only asks for the size, so its result is not checked; the second call has to
    // succeed.
    GetJobW(h, id, 1, nullptr, 0, &need);
    // If no size came back, the buffer still has room for one zeroed record, so reading a record
    // from it below stays within bounds.
    buf.assign(need ? need : sizeof(JOB_INFO_1W), 0);
    EXPECT_TRUE(GetJobW(h, id, 1, buf.data(), need, &need)) << GetLastError();
    return *(JOB_INFO_1W *)buf.data();
  }
};

// Follows one document from start to end: the job reports spooling while it is open and status 0
// once ended, and the file holds the writes joined in order with nothing added.
TEST_F(DocumentTest, PagesAndBytesGoToTheSpoolFile) {
  As("alice");
  HANDLE h = Open(kPrinter, PRINTER_ACCESS_USE);
  DWORD job = Start(h, u"Report");
  ASSERT_NE(job, 0u) << GetLastError();
  std::vector<BYTE> buf;
  JOB_INFO_1W ji = Job(h, job, buf);
  EXPECT_EQ(ji.Status, (DWORD)JOB_STATUS_SPOOLING);
  EXPECT_EQ(std::u16string(ji.pDocument), u"Report");
  EXPECT_EQ(std::u16string(ji.pUserName), u"alice");
  EXPECT_EQ(std::u16string(ji.pDatatype), u"RAW");
  const std::string parts[] = {"\x1b%-12345X@PJL\r\n", "page one", "page two"};
  DWORD written = 0;
  // These bytes belong to no page. They must appear in the file and in the job's size, yet the
  // page total below stays at 2.
  ASSERT_TRUE(WritePrinter(h, (LPVOID)parts[0].data(), (DWORD)parts[0].size(), &written));  // outside a page
  EXPECT_EQ(written, parts[0].size());
  for (int p = 1; p <= 2; ++p) {
    ASSERT_TRUE(StartPagePrinter(h));
    // The refused second start must not disturb the open page, since the write and the
    // EndPagePrinter that follow have to succeed.
    EXPECT_FALSE(StartPagePrinter(h));  // already in a page
    ASSERT_TRUE(WritePrinter(h, (LPVOID)parts[p].data(), (DWORD)parts[p].size(), &written));
    ASSERT_TRUE(EndPagePrinter(h));
  }
  EXPECT_FALSE(EndPagePrinter(h));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PRINTER_STATE);
  ASSERT_TRUE(EndDocPrinter(h));
  // Reusing buf here replaces the first record's strings, which is why they were compared before
  // the document was written.
  ji = Job(h, job, buf);
  EXPECT_EQ(ji.Status, 0u);
  EXPECT_EQ(ji.TotalPages, 2u);
  JOB_INFO_2W *j2 = nullptr;
  DWORD need = 0;
  GetJobW(h, job, 2, nullptr, 0, &need);
  std::vector<BYTE> b2(need);
  ASSERT_TRUE(GetJobW(h, job, 2, b2.data(), need, &need));
  j2 = (JOB_INFO_2W *)b2.data();
  // The size covers bytes inside and outside pages: 15 + 8 + 8 = 31.
  EXPECT_EQ(j2->Size, (DWORD)(parts[0].size() + parts[1].size() + parts[2].size()));
  std::string got;
  DWORD err = 0;
  ASSERT_TRUE(ReadSpool(job, got, err)) << err;
  EXPECT_EQ(got, parts[0] + parts[1] + parts[2]);
  // Calls without a document.
  SetLastError(kPoison);
  // The document has ended but the handle is still open, so these calls fail for want of a
  // document and not because of a bad handle.
  EXPECT_FALSE(WritePrinter(h, (LPVOID)"x", 1, &written));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_SPL_NO_STARTDOC);
  EXPECT_FALSE(EndDocPrinter(h));
  EXPECT_FALSE(AbortPrinter(h));
  EXPECT_FALSE(StartPagePrinter(h));
  ClosePrinter(h);
}

TEST_F(DocumentTest, OnlyTheOwnerOrAnAdministratorReadsASpoolFile) {
  ASSERT_TRUE(ZeptUserAdd("bob", FALSE));
  As("alice");
  HANDLE h = Open(kPrinter, PRINTER_ACCESS_USE);
  DWORD job = Start(h, u"Private");
  ASSERT_NE(job, 0u);
  DWORD written = 0;
  ASSERT_TRUE(WritePrinter(h, (LPVOID)"secret", 6, &written));
  ASSERT_TRUE(EndDocPrinter(h));
  ClosePrinter(h);
  struct Row {
    const char *user;
    bool reads;
  };
  // The file belongs to alice, who started the job. Bob stands for a user who is neither the owner
  // nor an administrator.
  const Row rows[] = {{"alice", true}, {"bob", false}, {"Administrator", true}};
  for (size_t i = 0; i < std::size(rows); ++i) {
    As(rows[i].user);
    std::string got;
    DWORD err = 0;
    EXPECT_EQ(ReadSpool(job, got, err), rows[i].reads) << "row " << i;
    if (rows[i].reads) {
      EXPECT_EQ(got, "secret") << "row " << i;
    } else {
      // Access denied, and not file not found, shows that the file is there and that the user is
      // what stops the open.
      EXPECT_EQ(err, (DWORD)ERROR_ACCESS_DENIED) << "row " << i;
    }
  }
}

TEST_F(DocumentTest, ShortAndFailingWrites) {
  struct Row {
    DWORD state, value;
    DWORD want;       // bytes reported written
    DWORD error;      // 0: the call succeeds
  };
  // For a short write the value is the number of bytes accepted, so 3 of the 10 are taken and the
  // call still succeeds, even with 0. For a failing write the value is the error code the caller
  // must see.
  const Row rows[] = {
      {ZEPT_SPOOL_WRITE_NORMAL, 0, 10, 0},
      {ZEPT_SPOOL_WRITE_SHORT, 3, 3, 0},
      {ZEPT_SPOOL_WRITE_SHORT, 0, 0, 0},
      {ZEPT_SPOOL_WRITE_FAIL, ERROR_DISK_FULL, 0, ERROR_DISK_FULL},
  };
  As("alice");
  HANDLE h = Open(kPrinter, PRINTER_ACCESS_USE);
  for (size_t i = 0; i < std::size(rows); ++i) {
    // Each row has a document of its own, so its spool file contains the bytes of that one write
    // and nothing from earlier rows.
    DWORD job = Start(h, u"Doc");
    ASSERT_NE(job, 0u) << "row " << i;
    ZeptSpoolSetWriteState(rows[i].state, rows[i].value);
    // The count starts as kPoison so that an expected 0 proves WritePrinter stored it, on failure
    // too.
    DWORD written = kPoison;
    SetLastError(kPoison);
    BOOL ok = WritePrinter(h, (LPVOID)"0123456789", 10, &written);
    // The normal state returns straight after the one write under test, before any check can leave
    // the test and before the document is ended.
    ZeptSpoolSetWriteState(ZEPT_SPOOL_WRITE_NORMAL, 0);
    EXPECT_EQ(ok, rows[i].error == 0) << "row " << i;
    EXPECT_EQ(written, rows[i].want) << "row " << i;
    if (rows[i].error) {
      EXPECT_EQ(GetLastError(), rows[i].error) << "row " << i;
    }
    // A short or failed write leaves the document open, and it can still be ended normally.
    ASSERT_TRUE(EndDocPrinter(h)) << "row " << i;
    std::string got;
    DWORD err = 0;
    ASSERT_TRUE(ReadSpool(job, got, err)) << "row " << i;
    // The file must agree with the count reported: the row that accepts 3 bytes leaves "012", and
    // the rows that report 0 leave an empty file.
    EXPECT_EQ(got, std::string("0123456789").substr(0, rows[i].want)) << "row " << i;
  }
  // A host write failure reaches the caller too.
  DWORD job = Start(h, u"Doc");
  ASSERT_TRUE(ZeptFaultInject("write", 1, 28 /* ENOSPC */));
  DWORD written = kPoison;
  EXPECT_FALSE(WritePrinter(h, (LPVOID)"abc", 3, &written));
  // The fault is cleared before the checks and the abort, so that they run against a working host
  // again.
  ZeptFaultReset();
  EXPECT_EQ(written, 0u);
  EXPECT_TRUE(AbortPrinter(h));
  std::vector<BYTE> buf;
  DWORD need = 0;
  EXPECT_FALSE(GetJobW(h, job, 1, nullptr, 0, &need));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);  // the aborted job is gone
  ClosePrinter(h);
}

TEST_F(DocumentTest, AbortCloseAndRefusals) {
  As("alice");
  HANDLE h = Open(kPrinter, PRINTER_ACCESS_USE);
  struct Row {
    DWORD level;
    const char16_t *type;
    const char16_t *output;
    DWORD error;
  };
  // Each row is wrong in one respect only. The last spells the data type in lower case and still
  // gets the error for its output file, so "raw" is accepted as a data type.
  const Row rows[] = {
      {2, u"RAW", nullptr, ERROR_INVALID_LEVEL},
      {1, u"EMF", nullptr, ERROR_INVALID_DATATYPE},
      {1, u"raw", u"C:\\out.prn", ERROR_NOT_SUPPORTED},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    DOC_INFO_1W di{(LPWSTR)u"D", (LPWSTR)rows[i].output, (LPWSTR)rows[i].type};
    SetLastError(kPoison);
    EXPECT_EQ(StartDocPrinterW(h, rows[i].level, (LPBYTE)&di), 0u) << "row " << i;
    EXPECT_EQ(GetLastError(), rows[i].error) << "row " << i;
  }
  EXPECT_EQ(StartDocPrinterW(h, 1, nullptr), 0u);
  // The document info is null here as well, yet the error expected is the one for the handle.
  EXPECT_EQ(StartDocPrinterW((HANDLE)0x4321, 1, nullptr), 0u);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);

  DWORD job = Start(h, u"Twice", nullptr);  // no data type: RAW
  ASSERT_NE(job, 0u);
  // The refusal must leave the first document usable: the write and the abort after it act on job
  // "Twice".
  EXPECT_EQ(Start(h, u"Again"), 0u);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PRINTER_STATE);
  DWORD written;
  ASSERT_TRUE(WritePrinter(h, (LPVOID)"abc", 3, &written));
  ASSERT_TRUE(AbortPrinter(h));
  std::string got;
  DWORD err = 0;
  EXPECT_FALSE(ReadSpool(job, got, err));
  // Alice owns the job and could read its file, so file not found means that the abort removed it.
  EXPECT_EQ(err, (DWORD)ERROR_FILE_NOT_FOUND);

  // Closing the handle with a document open abandons the document.
  job = Start(h, u"Left open");
  ASSERT_NE(job, 0u);
  ClosePrinter(h);
  EXPECT_FALSE(ReadSpool(job, got, err));
  // The old handle is closed, so a new one is needed to ask for the job. The id must then be
  // unknown, not merely listed as ended.
  h = Open(kPrinter, PRINTER_ACCESS_USE);
  DWORD need = 0;
  EXPECT_FALSE(GetJobW(h, job, 1, nullptr, 0, &need));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
  ClosePrinter(h);
}

// A job takes the devmode of the handle it is started on: OpenPrinterW's, then ResetPrinterW's
// (for the documents started after it), else the printer's default.
TEST_F(DocumentTest, AJobTakesTheDevmodeOfItsHandle) {
  As("alice");
  // The handles' defaults point straight into these vectors, so they stay in scope for the whole
  // test.
  std::vector<BYTE> opened = MakeDevmode(u"opened", 4), reset = MakeDevmode(u"reset", 8), later = MakeDevmode(u"later", 0);
  PRINTER_DEFAULTSW d = {nullptr, (LPDEVMODEW)opened.data(), PRINTER_ACCESS_USE};
  HANDLE h = nullptr;
  ASSERT_TRUE(OpenPrinterW((LPWSTR)kPrinter, &h, &d)) << GetLastError();
  // This handle is opened without a devmode of its own. It reads back every job and also starts
  // the last one, which should get the printer's default.
  HANDLE plain = Open(kPrinter, PRINTER_ACCESS_USE);
  // The job's devmode bytes; "(none)" without one.
  auto jobDevmode = [&](DWORD job) {
    DWORD need = 0;
    GetJobW(plain, job, 2, nullptr, 0, &need);
    std::vector<BYTE> buf(need ? need : 1);
    if (!GetJobW(plain, job, 2, buf.data(), need, &need)) return std::string("(unreadable)");
    const DEVMODEW *dm = ((const JOB_INFO_2W *)buf.data())->pDevMode;
    // The record's own sizes give the length, public part plus driver extra, so the comparison
    // covers the private bytes too. They are copied into a string because buf ends with the
    // lambda.
    return dm ? std::string((const char *)dm, dm->dmSize + dm->dmDriverExtra) : std::string("(none)");
  };
  auto bytes = [](const std::vector<BYTE> &b) { return std::string(b.begin(), b.end()); };
  // Runs one empty document and returns its job id, or 0 if the start, the reset or the end fails.
  // With resetInside the handle is reset after the job exists, so only later jobs may see that
  // devmode.
  auto document = [](HANDLE on, const std::vector<BYTE> *resetInside) -> DWORD {
    DWORD job = Start(on, u"Devmode");
    if (resetInside) {
      PRINTER_DEFAULTSW r = {nullptr, (LPDEVMODEW)resetInside->data(), 0};
      if (!ResetPrinterW(on, &r)) return 0;
    }
    return job && EndDocPrinter(on) ? job : 0;
  };
  DWORD jobs[5] = {document(h, nullptr), 0, 0, 0, 0};
  PRINTER_DEFAULTSW r = {(LPWSTR)u"RAW", (LPDEVMODEW)reset.data(), PRINTER_ACCESS_ADMINISTER};  // access ignored
  ASSERT_TRUE(ResetPrinterW(h, &r)) << GetLastError();
  jobs[1] = document(h, &later);  // reset inside the document: for the next one
  jobs[2] = document(h, nullptr);
  // A reset without a devmode goes back to the printer's default, not to the devmode given to
  // OpenPrinterW; job 3 checks this.
  r = {nullptr, nullptr, 0};
  ASSERT_TRUE(ResetPrinterW(h, &r));
  jobs[3] = document(h, nullptr);
  jobs[4] = document(plain, nullptr);
  // Job 1 expects "reset" although "later" was set while it was open, and job 2 is the one that
  // gets "later".
  const std::string want[] = {bytes(opened), bytes(reset), bytes(later), bytes(devmode), bytes(devmode)};
  for (size_t i = 0; i < std::size(jobs); ++i) {
    ASSERT_NE(jobs[i], 0u) << "job " << i;
    EXPECT_EQ(jobDevmode(jobs[i]), want[i]) << "job " << i;
  }
  // Refused: no defaults, another data type, a malformed devmode, a closed handle.
  std::vector<BYTE> malformed = MakeDevmode(u"bad", 0);
  ((DEVMODEW *)malformed.data())->dmSize = 10;
  struct Row {
    HANDLE h;
    PRINTER_DEFAULTSW defaults;
    // When set, a null pointer is passed in place of the row's defaults.
    bool none;
    DWORD error;
  };
  const Row rows[] = {
      {h, {}, true, ERROR_INVALID_PARAMETER},
      {h, {(LPWSTR)u"EMF", nullptr, 0}, false, ERROR_INVALID_DATATYPE},
      {h, {nullptr, (LPDEVMODEW)malformed.data(), 0}, false, ERROR_INVALID_PARAMETER},
      {(HANDLE)0x4321, {nullptr, nullptr, 0}, false, ERROR_INVALID_HANDLE},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    SetLastError(kPoison);
    EXPECT_FALSE(ResetPrinterW(rows[i].h, rows[i].none ? nullptr : (LPPRINTER_DEFAULTSW)&rows[i].defaults)) << "row " << i;
    EXPECT_EQ(GetLastError(), rows[i].error) << "row " << i;
  }
  EXPECT_EQ(jobDevmode(document(h, nullptr)), bytes(devmode)) << "a refused reset changes nothing";
  // The handle starts out non-null so that the null found afterwards must have been stored by the
  // failed OpenPrinterW.
  HANDLE bad = (HANDLE)0x1;
  d.pDevMode = (LPDEVMODEW)malformed.data();
  SetLastError(kPoison);
  EXPECT_FALSE(OpenPrinterW((LPWSTR)kPrinter, &bad, &d));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
  EXPECT_EQ(bad, nullptr);
  ClosePrinter(h);
  ClosePrinter(plain);
}

// A process killed while it spools leaves no job spooling for ever: whoever reads the queue next
// ends the job as the spooler ends the document of a client that died (with EndDocPrinter's
// processing), so it is queued with the bytes and pages it holds. Bytes of a write the process
// did not finish (here appended to its spool file after the kill) are cut off, not counted as
// whole. A live process's job is left spooling until its own EndDocPrinter.
TEST_F(DocumentTest, TheJobOfAKilledProcessIsEndedWithWhatItHolds) {
  const std::string dir = machine->root();
  // Children 0 and 2 are killed and child 1 lives on between them, so a cleanup that touched the
  // wrong job would show.
  const bool kKilled[] = {true, false, true};
  zepttest::Child kids[std::size(kKilled)];
  DWORD jobs[std::size(kKilled)] = {};
  for (size_t i = 0; i < std::size(kKilled); ++i) {
    std::string n = std::to_string(i);
    // Children to be killed wait for a file that this test does not create, while the living one
    // waits for its own go file. No child can end its document before the test decides.
    kids[i] = zepttest::StartChild("SpoolThenWait", {dir + "/job" + n, dir + (kKilled[i] ? "/never" : "/go" + n)});
    ASSERT_GT(kids[i].pid, 0) << i;
  }
  for (size_t i = 0; i < std::size(kKilled); ++i) {
    ASSERT_TRUE(AwaitFile(dir + "/job" + std::to_string(i))) << i;
    jobs[i] = (DWORD)std::stoul(zepttest::ReadHostFile(dir + "/job" + std::to_string(i)));
  }
  HANDLE h = Open(kPrinter, PRINTER_ACCESS_USE);
  std::vector<BYTE> buf;
  // These reads of the queue already look at the jobs while every child is alive, and must not end
  // any of them.
  for (size_t i = 0; i < std::size(kKilled); ++i)
    EXPECT_EQ(Job(h, jobs[i], buf).Status, (DWORD)JOB_STATUS_SPOOLING) << i << ": its process lives";
  for (size_t i = 0; i < std::size(kKilled); ++i) {
    if (!kKilled[i]) continue;
    zepttest::KillChild(kids[i]);
    // 128 + 9 is the usual status for death by signal 9. Waiting here also makes sure the process
    // is gone before its spool file is changed.
    EXPECT_EQ(zepttest::WaitChild(kids[i]), 128 + 9) << i;
    std::ofstream(machine->HostPath(SpoolFile(jobs[i])), std::ios::app) << "half a write";
  }
  // Listing the queue ends the dead processes' jobs, and only theirs.
  DWORD need = 0, count = 0;
  EnumJobsW(h, 0, 100, 2, nullptr, 0, &need, &count);
  std::vector<BYTE> all(need);
  ASSERT_TRUE(EnumJobsW(h, 0, 100, 2, all.data(), need, &need, &count)) << GetLastError();
  ASSERT_EQ(count, (DWORD)std::size(kKilled));
  for (size_t i = 0; i < std::size(kKilled); ++i) {
    const JOB_INFO_2W *listed = (const JOB_INFO_2W *)all.data();
    // The children run side by side and may get their job ids in any order, so each record is
    // found by id and not by position.
    size_t at = 0;
    while (at < count && listed[at].JobId != jobs[i]) ++at;
    ASSERT_LT(at, count) << i;
    const JOB_INFO_2W &j = listed[at];
    EXPECT_EQ(j.Status, kKilled[i] ? 0u : (DWORD)JOB_STATUS_SPOOLING) << i;
    // The killed jobs' files were 9 + 12 = 21 bytes long after the append, but only the 9 bytes of
    // finished writes count.
    EXPECT_EQ(j.Size, 9u) << i;
    EXPECT_EQ(j.TotalPages, 1u) << i << ": the page left open is not counted";
    // The host file for a job is present while the job is spooling and gone once it has ended,
    // whether the spooler or the process itself ended it.
    EXPECT_EQ(zepttest::HostFileExists(dir + "/objects/spooljob." + std::to_string(jobs[i])), !kKilled[i]) << i;
  }
  As("alice");
  std::string got;
  DWORD err = 0;
  for (size_t i = 0; i < std::size(kKilled); ++i) {
    ASSERT_TRUE(ReadSpool(jobs[i], got, err)) << i << " " << err;
    EXPECT_EQ(got, "abcdefghi") << i;
  }
  // The living one ends its document itself.
  std::ofstream(dir + "/go1") << "go";
  EXPECT_EQ(zepttest::WaitChild(kids[1]), 0);
  JOB_INFO_1W ended = Job(h, jobs[1], buf);
  EXPECT_EQ(ended.Status, 0u);
  // The living process ended its document normally, so its open page is counted as well: 2,
  // against 1 for the killed ones.
  EXPECT_EQ(ended.TotalPages, 2u);
  EXPECT_FALSE(zepttest::HostFileExists(dir + "/objects/spooljob." + std::to_string(jobs[1])));
  ClosePrinter(h);
}

TEST_F(DocumentTest, EnumerateAndDeleteJobs) {
  ASSERT_TRUE(ZeptUserAdd("bob", FALSE));
  As("alice");
  HANDLE h = Open(kPrinter, PRINTER_ACCESS_USE);
  DWORD jobs[3];
  for (int i = 0; i < 3; ++i) {
    jobs[i] = Start(h, i == 1 ? u"Second" : u"Other");
    ASSERT_NE(jobs[i], 0u);
    ASSERT_TRUE(EndDocPrinter(h));
  }
  struct Row {
    DWORD first, count;
    DWORD returned;
    DWORD firstId;  // index into jobs
  };
  // The first position counts from 0. Starting past the last job, or asking for none, is a success
  // with no records, and firstId is then unused.
  const Row rows[] = {{0, 10, 3, 0}, {1, 1, 1, 1}, {2, 5, 1, 2}, {3, 5, 0, 0}, {0, 0, 0, 0}};
  for (size_t i = 0; i < std::size(rows); ++i) {
    DWORD need = kPoison, got = kPoison;
    EnumJobsW(h, rows[i].first, rows[i].count, 1, nullptr, 0, &need, &got);
    // The extra byte keeps the buffer pointer non-null for rows that need no bytes at all.
    std::vector<BYTE> buf(need + 1);
    ASSERT_TRUE(EnumJobsW(h, rows[i].first, rows[i].count, 1, buf.data(), need, &need, &got)) << "row " << i;
    ASSERT_EQ(got, rows[i].returned) << "row " << i;
    if (got) {
      const JOB_INFO_1W *j = (const JOB_INFO_1W *)buf.data();
      EXPECT_EQ(j[0].JobId, jobs[rows[i].firstId]) << "row " << i;
      if (rows[i].firstId == 1) { EXPECT_EQ(std::u16string(j[0].pDocument), u"Second") << "row " << i; }
    }
  }
  DWORD need = 0, got = 0;
  EXPECT_FALSE(EnumJobsW(h, 0, 10, 3, nullptr, 0, &need, &got));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_LEVEL);
  ClosePrinter(h);
  // Only the owner or an administrator deletes a job.
  struct Del {
    const char *user;
    DWORD job;
    DWORD error;
  };
  // The order matters: bob's refusal must leave job 0 for alice to delete, and alice's last try
  // fails because the administrator has already removed job 1.
  const Del dels[] = {{"bob", jobs[0], ERROR_ACCESS_DENIED}, {"alice", jobs[0], 0},
                      {"Administrator", jobs[1], 0},         {"alice", jobs[1], ERROR_INVALID_PARAMETER}};
  for (size_t i = 0; i < std::size(dels); ++i) {
    As(dels[i].user);
    h = Open(kPrinter, PRINTER_ACCESS_USE);
    SetLastError(kPoison);
    EXPECT_EQ(SetJobW(h, dels[i].job, 0, nullptr, JOB_CONTROL_DELETE), dels[i].error == 0) << "row " << i;
    if (dels[i].error) {
      EXPECT_EQ(GetLastError(), dels[i].error) << "row " << i;
    }
    ClosePrinter(h);
  }
  std::string bytes;
  DWORD err = 0;
  // The last row left alice as the current user. She owned this job, so file not found shows that
  // deleting the job deleted its file too.
  EXPECT_FALSE(ReadSpool(jobs[0], bytes, err));
  EXPECT_EQ(err, (DWORD)ERROR_FILE_NOT_FOUND);
}

}  // namespace
}  // namespace test_documents
}  // namespace spooltest
