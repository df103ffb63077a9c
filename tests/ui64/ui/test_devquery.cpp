// DevQueryPrintEx: the verdict on a job's devmode and the spooler form written back into it,
// and the form lookup on its own (size within a millimetre, paper index, exact name).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <winddiui.h>
#include "core/devmode/devmode_layout.h"
#include "tests/core/ctx_context_support.h"
#include "ui64/ui/devquery.h"

namespace test_devquery {

namespace {

using ctxtest::ContextTest;
using prntest::kPrinter;

// 40 characters.
constexpr char16_t kLongName[] = u"Envelope Ten Long Name Of Forty Letters!";
static_assert(std::size(kLongName) == 41);

const FORM_INFO_1W kForms[] = {
    {FORM_BUILTIN, (LPWSTR)u"Letter", {215900, 279400}, {0, 0, 215900, 279400}},
    {FORM_BUILTIN, (LPWSTR)u"A4", {210000, 297000}, {0, 0, 210000, 297000}},
    {FORM_USER, (LPWSTR)kLongName, {100000, 150000}, {0, 0, 100000, 150000}},
};

DEVMODEW Devmode(DWORD fields, SHORT paper, SHORT width, SHORT length, const char16_t *name = nullptr) {
  DEVMODEW dm = {};
  dm.dmSize = sizeof dm;
  dm.dmFields = fields;
  dm.dmPaperSize = paper;
  dm.dmPaperWidth = width;
  dm.dmPaperLength = length;
  if (name) memcpy(dm.dmFormName, name, std::min(sizeof dm.dmFormName, std::char_traits<char16_t>::length(name) * 2));
  return dm;
}

TEST(FormLookup, MatchBySizeIndexAndName) {
  constexpr DWORD kSize = DM_PAPERWIDTH | DM_PAPERLENGTH;
  struct Row {
    DEVMODEW devmode;
    WORD dmSize;  // 0: the whole public part
    LONG form;
  };
  char16_t name32[33] = {};
  memcpy(name32, kLongName, 32 * sizeof(char16_t));  // fills the field without a terminator
  const Row rows[] = {
      {Devmode(kSize, 0, 2100, 2970), 0, 1},
      {Devmode(kSize, 0, 2109, 2961), 0, 1},               // within a millimetre
      {Devmode(kSize, 0, 2110, 2960), 0, 1},               // exactly a millimetre off
      {Devmode(kSize | DM_PAPERSIZE, 1, 2111, 2970), 0, -1},  // a custom size, whatever the index
      {Devmode(kSize, 0, 1000, 1500), 0, 2},               // 5
      {Devmode(DM_PAPERLENGTH | DM_PAPERSIZE, 1, 2100, 2970), 0, 0},  // one dimension: by index
      {Devmode(kSize | DM_PAPERSIZE, 2, 0, 2970), 0, 1},   // a zero width: by index
      {Devmode(kSize | DM_PAPERSIZE, 2, -2100, -2970), 0, 1},
      {Devmode(DM_PAPERSIZE, 0, 0, 0), 0, -1},             // index 0
      {Devmode(DM_PAPERSIZE, 3, 0, 0), 0, 2},              // 10: the last form
      {Devmode(DM_PAPERSIZE, 4, 0, 0), 0, -1},             // past the list
      {Devmode(DM_PAPERSIZE, -1, 0, 0), 0, -1},
      {Devmode(DM_FORMNAME, 0, 0, 0, u"A4"), 0, 1},
      {Devmode(DM_FORMNAME, 0, 0, 0, u"a4"), 0, -1},        // names compare exactly
      {Devmode(DM_FORMNAME, 0, 0, 0, u"A4 "), 0, -1},       // 15
      {Devmode(DM_FORMNAME, 0, 0, 0, name32), 0, -1},       // 32 characters never equal a longer name
      {Devmode(DM_PAPERSIZE | DM_FORMNAME, 1, 0, 0, u"A4"), 0, 0},  // the index before the name
      {Devmode(0, 1, 2100, 2970, u"A4"), 0, -1},           // no fields
      {Devmode(DM_PAPERSIZE, 2, 0, 0), 76, -1},            // dmSize ends before dmPaperSize
      {Devmode(DM_PAPERSIZE, 2, 0, 0), 80, 1},             // 20
      {Devmode(DM_FORMNAME, 0, 0, 0, u"A4"), 165, -1},     // dmSize ends inside dmFormName
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    DEVMODEW dm = rows[r].devmode;
    if (rows[r].dmSize) dm.dmSize = rows[r].dmSize;
    EXPECT_EQ(FormLookupMatch(&dm, kForms, (DWORD)std::size(kForms)), rows[r].form) << "row " << r;
  }
  DEVMODEW dm = Devmode(DM_PAPERSIZE, 1, 0, 0);
  EXPECT_EQ(FormLookupMatch(&dm, kForms, 0), -1);
  EXPECT_EQ(FormLookupMatch(nullptr, kForms, 3), -1);
}

TEST(FormLookup, WriteBackCutsTheNameAndStaysInsideTheDevmode) {
  DEVMODEW dm = Devmode(DM_PAPERSIZE, 3, 0, 0);
  memset(dm.dmFormName, 0xA5, sizeof dm.dmFormName);
  FormLookupWriteBack(&dm, kForms, 2);
  EXPECT_EQ(dm.dmPaperSize, 3);
  EXPECT_EQ(dm.dmPaperWidth, 1000);
  EXPECT_EQ(dm.dmPaperLength, 1500);
  EXPECT_EQ(dm.dmFields, (DWORD)(DM_PAPERSIZE | DM_FORMNAME));
  EXPECT_EQ(std::u16string(dm.dmFormName), std::u16string(kLongName, 31));
  EXPECT_EQ(dm.dmFormName[31], 0);

  // A devmode whose public part ends before dmFormName gets the paper fields only.
  DEVMODEW shorter = Devmode(DM_PAPERSIZE, 2, 0, 0);
  shorter.dmSize = 102;
  memset(shorter.dmFormName, 0xA5, sizeof shorter.dmFormName);
  FormLookupWriteBack(&shorter, kForms, 1);
  EXPECT_EQ(shorter.dmPaperWidth, 2100);
  EXPECT_EQ(shorter.dmPaperLength, 2970);
  EXPECT_EQ(shorter.dmFields, (DWORD)DM_PAPERSIZE);
  EXPECT_EQ(shorter.dmFormName[0], 0xA5A5);
}

class DevQueryTest : public ContextTest {
 public:
  void SetUp() override {
    ContextTest::SetUp();
    printer = Open(kPrinter);
    ASSERT_NE(printer, nullptr);
    DriverContext *context = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
    ASSERT_NE(context, nullptr);
    own.resize(DEVMODE_TOTAL_SIZE / sizeof(DEVMODEW) + 1);
    memcpy(own.data(), context->devmode, DEVMODE_TOTAL_SIZE);
    CtxFree(context, CTX_RELEASE_FREE);
  }
  void TearDown() override {
    ClosePrinter(printer);
    ContextTest::TearDown();
  }
  // A record for `devmode`, with an error text buffer filled with a pattern.
  DEVQUERYPRINT_INFO Record(DEVMODEW *devmode) {
    DEVQUERYPRINT_INFO info = {};
    info.cbSize = sizeof info;
    info.Level = 1;
    info.hPrinter = printer;
    info.pDevMode = devmode;
    info.pszErrorStr = error;
    info.cchErrorStr = 64;
    info.cchNeeded = 0xA5A5;
    for (WCHAR &c : error) c = 0xA5A5;
    return info;
  }
  void ExpectErrorUntouched(const DEVQUERYPRINT_INFO &info, size_t row) {
    EXPECT_EQ(info.cchNeeded, 0xA5A5u) << "row " << row;
    for (WCHAR c : error) ASSERT_EQ(c, 0xA5A5) << "row " << row;
  }

  HANDLE printer = nullptr;
  std::vector<DEVMODEW> own;  // this driver's default devmode
  WCHAR error[64];
};

TEST_F(DevQueryTest, VerdictsAndTheFormWrittenBack) {
  struct Row {
    DWORD fields;
    SHORT paper, width, length;
    WORD dmSize;  // 0: this driver's
    BOOL verdict;
    SHORT paperAfter, widthAfter, lengthAfter;
    const char16_t *formAfter;  // null: no form written
  };
  constexpr DWORD kSize = DM_PAPERWIDTH | DM_PAPERLENGTH;
  const Row rows[] = {
      {DM_PAPERSIZE, 9, 0, 0, 0, TRUE, 9, 2100, 2970, u"A4"},
      {DM_PAPERSIZE, 1, 0, 0, 0, TRUE, 1, 2159, 2794, u"Letter"},
      {kSize, 9, 2101, 2969, 0, TRUE, 9, 2100, 2970, u"A4"},  // within a millimetre of A4
      {kSize, 9, 1000, 1400, 0, TRUE, 9, 1000, 1400, nullptr},  // a custom size stays
      {DM_PAPERSIZE, 0, 0, 0, 0, TRUE, 0, 0, 0, nullptr},  // 5: index 0
      {DM_PAPERSIZE, 300, 0, 0, 0, TRUE, 300, 0, 0, nullptr},  // past the forms
      {DM_PAPERSIZE, 9, 0, 0, 50, FALSE, 9, 0, 0, nullptr},  // too short to merge
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    std::vector<DEVMODEW> dm = own;
    dm[0].dmFields = rows[r].fields;
    dm[0].dmPaperSize = rows[r].paper;
    dm[0].dmPaperWidth = rows[r].width;
    dm[0].dmPaperLength = rows[r].length;
    memset(dm[0].dmFormName, 0, sizeof dm[0].dmFormName);
    if (rows[r].dmSize) dm[0].dmSize = rows[r].dmSize;
    DEVQUERYPRINT_INFO info = Record(dm.data());
    EXPECT_EQ(DevQueryPrintWorker(&info), rows[r].verdict) << "row " << r;
    EXPECT_EQ(dm[0].dmPaperSize, rows[r].paperAfter) << "row " << r;
    EXPECT_EQ(dm[0].dmPaperWidth, rows[r].widthAfter) << "row " << r;
    EXPECT_EQ(dm[0].dmPaperLength, rows[r].lengthAfter) << "row " << r;
    const char16_t *form = rows[r].formAfter ? rows[r].formAfter : u"";
    EXPECT_EQ(std::u16string(dm[0].dmFormName), std::u16string(form)) << "row " << r;
    EXPECT_EQ((dm[0].dmFields & DM_FORMNAME) != 0, rows[r].formAfter != nullptr) << "row " << r;
    // Only the public part is written.
    EXPECT_EQ(memcmp((BYTE *)dm.data() + 220, (BYTE *)own.data() + 220, DEVMODE_PRIVATE_SIZE), 0) << "row " << r;
    ExpectErrorUntouched(info, r);
  }
}

TEST_F(DevQueryTest, RecordsWithoutADevmodeOrTooShort) {
  EXPECT_FALSE(DevQueryPrintWorker(nullptr));
  DEVQUERYPRINT_INFO info = Record(nullptr);
  EXPECT_TRUE(DevQueryPrintWorker(&info));
  EXPECT_EQ(CachedCount(2), 0u);  // nothing was opened
  info = Record(own.data());
  info.cbSize = offsetof(DEVQUERYPRINT_INFO, pDevMode);
  EXPECT_FALSE(DevQueryPrintWorker(&info));
  // A printer whose model description cannot be read: no context, the job is refused. The
  // user's own set-up was made by an earlier check.
  info = Record(own.data());
  DevQueryPrintWorker(&info);
  ASSERT_TRUE(DeleteFileW((LPCWSTR)prntest::InDriverFolder(u"zept148.zmd").c_str()));
  ModelCacheFreeAll();
  CtxFlushCache(TRUE);
  info = Record(own.data());
  EXPECT_FALSE(DevQueryPrintWorker(&info));
  ExpectErrorUntouched(info, 0);
}

}  // namespace

}  // namespace test_devquery
