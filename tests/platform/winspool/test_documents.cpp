// Documents: jobs spooled to files on the machine's drive, page counts, write failures, aborts
// and who may read a spool file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/winspool/spool_fixture.h"

namespace spooltest {
namespace {

class DocumentTest : public SpoolTest {
 protected:
  void TearDown() override {
    ZeptSpoolSetWriteState(ZEPT_SPOOL_WRITE_NORMAL, 0);
    SpoolTest::TearDown();
  }
  static std::u16string SpoolFile(DWORD job) {
    std::string d = std::to_string(job);
    while (d.size() < 5) d = "0" + d;
    return u"C:\\Windows\\System32\\spool\\PRINTERS\\" + std::u16string(d.begin(), d.end()) + u".SPL";
  }
  // The spool file's bytes as the calling user reads them; false when it cannot be opened.
  static bool ReadSpool(DWORD job, std::string &out, DWORD &error) {
    HANDLE f = CreateFileW((LPCWSTR)SpoolFile(job).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                           nullptr);
    if (f == INVALID_HANDLE_VALUE) {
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
  static DWORD Start(HANDLE h, const char16_t *doc, const char16_t *type = u"RAW") {
    DOC_INFO_1W di{(LPWSTR)doc, nullptr, (LPWSTR)type};
    return StartDocPrinterW(h, 1, (LPBYTE)&di);
  }
  static JOB_INFO_1W Job(HANDLE h, DWORD id, std::vector<BYTE> &buf) {
    DWORD need = 0;
    GetJobW(h, id, 1, nullptr, 0, &need);
    buf.assign(need ? need : sizeof(JOB_INFO_1W), 0);
    EXPECT_TRUE(GetJobW(h, id, 1, buf.data(), need, &need)) << GetLastError();
    return *(JOB_INFO_1W *)buf.data();
  }
};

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
  ASSERT_TRUE(WritePrinter(h, (LPVOID)parts[0].data(), (DWORD)parts[0].size(), &written));  // outside a page
  EXPECT_EQ(written, parts[0].size());
  for (int p = 1; p <= 2; ++p) {
    ASSERT_TRUE(StartPagePrinter(h));
    EXPECT_FALSE(StartPagePrinter(h));  // already in a page
    ASSERT_TRUE(WritePrinter(h, (LPVOID)parts[p].data(), (DWORD)parts[p].size(), &written));
    ASSERT_TRUE(EndPagePrinter(h));
  }
  EXPECT_FALSE(EndPagePrinter(h));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PRINTER_STATE);
  ASSERT_TRUE(EndDocPrinter(h));
  ji = Job(h, job, buf);
  EXPECT_EQ(ji.Status, 0u);
  EXPECT_EQ(ji.TotalPages, 2u);
  JOB_INFO_2W *j2 = nullptr;
  DWORD need = 0;
  GetJobW(h, job, 2, nullptr, 0, &need);
  std::vector<BYTE> b2(need);
  ASSERT_TRUE(GetJobW(h, job, 2, b2.data(), need, &need));
  j2 = (JOB_INFO_2W *)b2.data();
  EXPECT_EQ(j2->Size, (DWORD)(parts[0].size() + parts[1].size() + parts[2].size()));
  std::string got;
  DWORD err = 0;
  ASSERT_TRUE(ReadSpool(job, got, err)) << err;
  EXPECT_EQ(got, parts[0] + parts[1] + parts[2]);
  // Calls without a document.
  SetLastError(kPoison);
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
  const Row rows[] = {{"alice", true}, {"bob", false}, {"Administrator", true}};
  for (size_t i = 0; i < std::size(rows); ++i) {
    As(rows[i].user);
    std::string got;
    DWORD err = 0;
    EXPECT_EQ(ReadSpool(job, got, err), rows[i].reads) << "row " << i;
    if (rows[i].reads) {
      EXPECT_EQ(got, "secret") << "row " << i;
    } else {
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
  const Row rows[] = {
      {ZEPT_SPOOL_WRITE_NORMAL, 0, 10, 0},
      {ZEPT_SPOOL_WRITE_SHORT, 3, 3, 0},
      {ZEPT_SPOOL_WRITE_SHORT, 0, 0, 0},
      {ZEPT_SPOOL_WRITE_FAIL, ERROR_DISK_FULL, 0, ERROR_DISK_FULL},
  };
  As("alice");
  HANDLE h = Open(kPrinter, PRINTER_ACCESS_USE);
  for (size_t i = 0; i < std::size(rows); ++i) {
    DWORD job = Start(h, u"Doc");
    ASSERT_NE(job, 0u) << "row " << i;
    ZeptSpoolSetWriteState(rows[i].state, rows[i].value);
    DWORD written = kPoison;
    SetLastError(kPoison);
    BOOL ok = WritePrinter(h, (LPVOID)"0123456789", 10, &written);
    ZeptSpoolSetWriteState(ZEPT_SPOOL_WRITE_NORMAL, 0);
    EXPECT_EQ(ok, rows[i].error == 0) << "row " << i;
    EXPECT_EQ(written, rows[i].want) << "row " << i;
    if (rows[i].error) {
      EXPECT_EQ(GetLastError(), rows[i].error) << "row " << i;
    }
    ASSERT_TRUE(EndDocPrinter(h)) << "row " << i;
    std::string got;
    DWORD err = 0;
    ASSERT_TRUE(ReadSpool(job, got, err)) << "row " << i;
    EXPECT_EQ(got, std::string("0123456789").substr(0, rows[i].want)) << "row " << i;
  }
  // A host write failure reaches the caller too.
  DWORD job = Start(h, u"Doc");
  ASSERT_TRUE(ZeptFaultInject("write", 1, 28 /* ENOSPC */));
  DWORD written = kPoison;
  EXPECT_FALSE(WritePrinter(h, (LPVOID)"abc", 3, &written));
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
  EXPECT_EQ(StartDocPrinterW((HANDLE)0x4321, 1, nullptr), 0u);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);

  DWORD job = Start(h, u"Twice", nullptr);  // no data type: RAW
  ASSERT_NE(job, 0u);
  EXPECT_EQ(Start(h, u"Again"), 0u);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PRINTER_STATE);
  DWORD written;
  ASSERT_TRUE(WritePrinter(h, (LPVOID)"abc", 3, &written));
  ASSERT_TRUE(AbortPrinter(h));
  std::string got;
  DWORD err = 0;
  EXPECT_FALSE(ReadSpool(job, got, err));
  EXPECT_EQ(err, (DWORD)ERROR_FILE_NOT_FOUND);

  // Closing the handle with a document open abandons the document.
  job = Start(h, u"Left open");
  ASSERT_NE(job, 0u);
  ClosePrinter(h);
  EXPECT_FALSE(ReadSpool(job, got, err));
  h = Open(kPrinter, PRINTER_ACCESS_USE);
  DWORD need = 0;
  EXPECT_FALSE(GetJobW(h, job, 1, nullptr, 0, &need));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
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
  const Row rows[] = {{0, 10, 3, 0}, {1, 1, 1, 1}, {2, 5, 1, 2}, {3, 5, 0, 0}, {0, 0, 0, 0}};
  for (size_t i = 0; i < std::size(rows); ++i) {
    DWORD need = kPoison, got = kPoison;
    EnumJobsW(h, rows[i].first, rows[i].count, 1, nullptr, 0, &need, &got);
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
  EXPECT_FALSE(ReadSpool(jobs[0], bytes, err));
  EXPECT_EQ(err, (DWORD)ERROR_FILE_NOT_FOUND);
}

}  // namespace
}  // namespace spooltest
