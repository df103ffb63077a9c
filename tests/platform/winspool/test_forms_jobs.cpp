// Forms and jobs: the built-in form list in paper-size order, and the level-1 and level-2 job
// records with exact sizes and packed strings.
#include "tests/platform/winspool/spool_fixture.h"

namespace test_forms_jobs {

namespace {

using namespace spooltest;

// The space a string takes in an answer, its terminating zero included: "RAW" needs (3 + 1) * 2 =
// 8 bytes.
DWORD Bytes(const std::u16string &s) { return (DWORD)((s.size() + 1) * sizeof(WCHAR)); }

class FormsJobsTest : public SpoolTest {};

TEST_F(FormsJobsTest, EnumFormsLadderAndOrder) {
  HANDLE h = Open(kPrinter, PRINTER_ACCESS_USE);
  // The size: 41 records and their names.
  DWORD needed = 0, count = kPoison;
  ASSERT_FALSE(EnumFormsW(h, 1, nullptr, 0, &needed, &count));
  // The count started as kPoison, so 0 shows that a call failing for lack of space still stores
  // it.
  EXPECT_EQ(count, 0u);
  std::vector<BYTE> full(needed);
  ASSERT_TRUE(EnumFormsW(h, 1, full.data(), needed, &needed, &count));
  ASSERT_EQ(count, 41u);
  DWORD names = 0;
  for (DWORD i = 0; i < count; i++) names += Bytes(((FORM_INFO_1W *)full.data())[i].pName);
  // The size must be exactly the records plus their names, so padding or a name stored twice would
  // fail here.
  EXPECT_EQ(needed, count * sizeof(FORM_INFO_1W) + names);
  std::vector<BYTE> buf = RunLadder(
      [&](LPBYTE b, DWORD cb, LPDWORD n) {
        // The count is poisoned again for each call, so every buffer size tried has to store its
        // own: 41 on success, 0 on failure.
        DWORD c = kPoison;
        BOOL ok = EnumFormsW(h, 1, b, cb, n, &c);
        EXPECT_EQ(c, ok ? 41u : 0u);
        return ok;
      },
      needed, "forms");
  ASSERT_FALSE(buf.empty());
  struct Row {
    DWORD paperSize;  // position in the list, from 1
    const char16_t *name;
    LONG cx, cy;
  };
  // Sizes are in thousandths of a millimetre: Letter is 8.5 inches wide, 8.5 * 25.4 = 215.9 mm,
  // hence 215900.
  const Row rows[] = {
      {1, u"Letter", 215900, 279400},  // 0
      {5, u"Legal", 215900, 355600},
      {8, u"A3", 297000, 420000},
      {9, u"A4", 210000, 297000},
      {11, u"A5", 148000, 210000},
      {20, u"Envelope #10", 104775, 241300},  // 5
      {27, u"Envelope DL", 110000, 220000},
      {41, u"German Legal Fanfold", 215900, 330200},
  };
  const FORM_INFO_1W *forms = (const FORM_INFO_1W *)buf.data();
  for (size_t i = 0; i < std::size(rows); i++) {
    // Paper sizes count from 1 and the array from 0, so A4 with paper size 9 is record 8.
    const FORM_INFO_1W &f = forms[rows[i].paperSize - 1];
    ExpectPacked(buf.data(), 41 * sizeof(FORM_INFO_1W), needed, f.pName, rows[i].name, "row " + std::to_string(i));
    EXPECT_EQ(f.Flags, (DWORD)FORM_BUILTIN) << "row " << i;
    EXPECT_EQ(f.Size.cx, rows[i].cx) << "row " << i;
    EXPECT_EQ(f.Size.cy, rows[i].cy) << "row " << i;
    // The printable area reaches the full width and height of the sheet; built-in forms have no
    // margin on these sides.
    EXPECT_EQ(f.ImageableArea.right, rows[i].cx) << "row " << i;
    EXPECT_EQ(f.ImageableArea.bottom, rows[i].cy) << "row " << i;
  }
  SetLastError(kPoison);
  EXPECT_FALSE(EnumFormsW(h, 1, nullptr, 0, &needed, nullptr));
  EXPECT_EQ(GetLastError(), kNullRef);
  SetLastError(kPoison);
  EXPECT_FALSE(EnumFormsW(h, 3, nullptr, 0, &needed, &count));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_LEVEL);
  ClosePrinter(h);
}

TEST_F(FormsJobsTest, JobRecordsAreExactAndPacked) {
  FILETIME now = {0x5a5c8000u, 0x01dd0000u};  // a fixed moment
  // The clock is set before the jobs are added, so the submission time can be compared exactly
  // further down.
  ZeptClockSet(&now, TRUE);
  std::vector<BYTE> jobDevmode = MakeDevmode(u"job", 4);
  ZEPT_JOB job = {};
  job.pDocument = u"Quarterly report";
  job.pUserName = u"alice";
  job.pMachineName = u"\\\\DESK7";
  job.Status = JOB_STATUS_SPOOLING;
  job.TotalPages = 12;
  job.PagesPrinted = 3;
  job.Size = 4096;
  job.pDevMode = (const DEVMODEW *)jobDevmode.data();
  // An otherwise empty job goes in first, so that the job under test has position 2 and a position
  // fixed at 1 would be noticed.
  ZEPT_JOB first = {};
  ASSERT_NE(ZeptAddJob(kPrinter, &first), 0u);
  // The printer is named in lower case here, and the job must still be found through the handle
  // opened with kPrinter.
  DWORD id = ZeptAddJob(u"zept office", &job);
  ASSERT_NE(id, 0u);
  HANDLE h = Open(kPrinter, PRINTER_ACCESS_USE);
  // These strings appear at both levels. "RAW" is counted although the job sets no data type,
  // because the record reports that default.
  const DWORD common = Bytes(kPrinter) + Bytes(u"\\\\DESK7") + Bytes(u"alice") + Bytes(u"Quarterly report") + Bytes(u"RAW");
  struct Row {
    DWORD level;
    DWORD needed;
  };
  // Level 2 adds the devmode, the user name a second time, the print processor and the driver
  // name. An exact total leaves no room for gaps.
  const Row rows[] = {
      {1, (DWORD)sizeof(JOB_INFO_1W) + common},  // 0
      {2, (DWORD)sizeof(JOB_INFO_2W) + (DWORD)jobDevmode.size() + common + Bytes(u"alice") + Bytes(u"winprint") + Bytes(kDriver)},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    std::string what = "level " + std::to_string(rows[i].level);
    std::vector<BYTE> buf = RunLadder(
        [&](LPBYTE b, DWORD cb, LPDWORD n) { return GetJobW(h, id, rows[i].level, b, cb, n); }, rows[i].needed,
        what.c_str());
    ASSERT_FALSE(buf.empty()) << what;
    if (rows[i].level == 1) {
      const JOB_INFO_1W *j = (const JOB_INFO_1W *)buf.data();
      EXPECT_EQ(j->JobId, id);
      EXPECT_EQ(j->Position, 2u);
      EXPECT_EQ(j->TotalPages, 12u);
      EXPECT_EQ(j->PagesPrinted, 3u);
      EXPECT_EQ(j->Status, (DWORD)JOB_STATUS_SPOOLING);
      // The job was added without a priority, so the record must show the default one.
      EXPECT_EQ(j->Priority, (DWORD)DEF_PRIORITY);
      ExpectPacked(buf.data(), sizeof *j, rows[i].needed, j->pUserName, u"alice", what + " pUserName");
      ExpectPacked(buf.data(), sizeof *j, rows[i].needed, j->pDocument, u"Quarterly report", what + " pDocument");
      ExpectPacked(buf.data(), sizeof *j, rows[i].needed, j->pPrinterName, kPrinter, what + " pPrinterName");
      EXPECT_EQ(j->pStatus, nullptr);
      SYSTEMTIME st = {};
      ASSERT_TRUE(FileTimeToSystemTime(&now, &st));
      EXPECT_EQ(memcmp(&st, &j->Submitted, sizeof st), 0) << "submitted at the machine's time";
    } else {
      const JOB_INFO_2W *j = (const JOB_INFO_2W *)buf.data();
      EXPECT_EQ(j->Size, 4096u);
      ASSERT_NE(j->pDevMode, nullptr);
      // The devmode comes directly after the fixed record, with the strings placed behind it.
      EXPECT_EQ((const BYTE *)j->pDevMode, buf.data() + sizeof *j);
      EXPECT_EQ(memcmp(j->pDevMode, jobDevmode.data(), jobDevmode.size()), 0);
      ExpectPacked(buf.data(), sizeof *j, rows[i].needed, j->pDocument, u"Quarterly report", what + " pDocument");
      ExpectPacked(buf.data(), sizeof *j, rows[i].needed, j->pDriverName, kDriver, what + " pDriverName");
    }
  }
  struct BadRow {
    DWORD job;
    DWORD level;
    DWORD error;
  };
  // The first row uses a real job with an unsupported level; the others use a supported level with
  // ids that match no job, 0 among them.
  const BadRow bad[] = {
      {id, 3, ERROR_INVALID_LEVEL},  // 0
      {id + 100, 1, ERROR_INVALID_PARAMETER},
      {0, 1, ERROR_INVALID_PARAMETER},
  };
  for (size_t i = 0; i < std::size(bad); i++) {
    DWORD needed = 0;
    SetLastError(kPoison);
    EXPECT_FALSE(GetJobW(h, bad[i].job, bad[i].level, nullptr, 0, &needed)) << "row " << i;
    EXPECT_EQ(GetLastError(), bad[i].error) << "row " << i;
  }
  ClosePrinter(h);
  // A job belongs to its printer only.
  HANDLE other = AddLocalPrinter(u"Other");
  DWORD needed = 0;
  SetLastError(kPoison);
  // Both the handle and the id are valid, but the job sits in another printer's queue, so the
  // answer is the same as for an unknown id.
  EXPECT_FALSE(GetJobW(other, id, 1, nullptr, 0, &needed));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
  ClosePrinter(other);
  SetLastError(kPoison);
  EXPECT_EQ(ZeptAddJob(u"No Such Printer", &job), 0u);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PRINTER_NAME);
}

}  // namespace

}  // namespace test_forms_jobs
