// The interface library's document events: which events update the settings, send the named
// strings or reach the built-in page hook, and what each answers (a table over every event code,
// with the high bits of the code ignored); and a three-page print through the machine's printer
// device context with the interface library as the configuration library of the recording
// graphics library: the named strings reach it once, and no ignored event stops the print.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <windows.h>
#include <winddiui.h>
#include <winspool.h>
#include "tests/core/prn_test_support.h"
#include "tests/support/recorder_printer.h"
#include "ui64/ui/document_events.h"

namespace test_document_events {

namespace {

std::vector<std::string> gSteps;

const DocEventSteps kRecorder = {
    [](HANDLE printer) -> DWORD {
      gSteps.push_back(printer == (HANDLE)0x77 ? "update" : "update?");
      return 0;  // a failed update does not change the answer
    },
    [](HANDLE printer, HDC dc) { gSteps.push_back(printer == (HANDLE)0x77 && dc == (HDC)0x99 ? "strings" : "strings?"); },
    [](DriverContext *context, PageRecord *page, ControlRecord *control, UINT message) -> INT {
      gSteps.push_back(!context && !page && !control ? "hook " + std::to_string(message) : "hook?");
      return 1;
    },
};

std::string Joined(const std::vector<std::string> &steps) {
  std::string out;
  for (const std::string &s : steps) out += (out.empty() ? "" : ", ") + s;
  return out;
}

TEST(DocumentEvents, EachEventsWorkAndAnswer) {
  const struct {
    int event;
    int answer;
    const char *steps;
  } rows[] = {
      {0, DOCUMENTEVENT_UNSUPPORTED, ""},
      {DOCUMENTEVENT_CREATEDCPRE, DOCUMENTEVENT_SUCCESS, ""},
      {DOCUMENTEVENT_CREATEDCPOST, DOCUMENTEVENT_SUCCESS, ""},
      {DOCUMENTEVENT_RESETDCPRE, DOCUMENTEVENT_UNSUPPORTED, ""},
      {DOCUMENTEVENT_RESETDCPOST, DOCUMENTEVENT_UNSUPPORTED, ""},
      {DOCUMENTEVENT_STARTDOC, DOCUMENTEVENT_SUCCESS, "update, strings"},  // 5
      {DOCUMENTEVENT_STARTPAGE, DOCUMENTEVENT_SUCCESS, "update"},
      {DOCUMENTEVENT_ENDPAGE, DOCUMENTEVENT_UNSUPPORTED, ""},
      {DOCUMENTEVENT_ENDDOC, DOCUMENTEVENT_UNSUPPORTED, ""},
      {DOCUMENTEVENT_ABORTDOC, DOCUMENTEVENT_UNSUPPORTED, ""},
      {DOCUMENTEVENT_DELETEDC, DOCUMENTEVENT_UNSUPPORTED, ""},  // 10
      {DOCUMENTEVENT_ESCAPE, DOCUMENTEVENT_UNSUPPORTED, ""},
      {DOCUMENTEVENT_ENDDOCPOST, DOCUMENTEVENT_UNSUPPORTED, ""},
      {DOCUMENTEVENT_STARTDOCPOST, DOCUMENTEVENT_SUCCESS, "hook 101"},
      {DOCUMENTEVENT_QUERYFILTER, DOCUMENTEVENT_UNSUPPORTED, ""},
      {15, DOCUMENTEVENT_UNSUPPORTED, ""},  // 15
      {0x10005, DOCUMENTEVENT_SUCCESS, "update, strings"},  // only the low 16 bits count
      {(int)0xFFFF0006, DOCUMENTEVENT_SUCCESS, "update"},
      {0x10000, DOCUMENTEVENT_UNSUPPORTED, ""},
      {-1, DOCUMENTEVENT_UNSUPPORTED, ""},
  };
  const DocEventSteps *before = DocEventSetSteps(&kRecorder);
  for (size_t r = 0; r < std::size(rows); r++) {
    gSteps.clear();
    EXPECT_EQ(DocEventRun((HANDLE)0x77, (HDC)0x99, rows[r].event), rows[r].answer) << "row " << r;
    EXPECT_EQ(Joined(gSteps), rows[r].steps) << "row " << r;
  }
  EXPECT_EQ(&kRecorder, DocEventSetSteps(before));
}

// The print's events in the machine's order: the settings update runs at the document's start
// and at every page, the strings go once, the hook gets message 101 once.
TEST(DocumentEvents, AThreePagePrintsEvents) {
  const int kPrint[] = {DOCUMENTEVENT_CREATEDCPRE, DOCUMENTEVENT_CREATEDCPOST, DOCUMENTEVENT_STARTDOCPRE,
                        DOCUMENTEVENT_STARTDOCPOST, DOCUMENTEVENT_STARTPAGE,   DOCUMENTEVENT_ENDPAGE,
                        DOCUMENTEVENT_STARTPAGE,    DOCUMENTEVENT_ENDPAGE,     DOCUMENTEVENT_STARTPAGE,
                        DOCUMENTEVENT_ENDPAGE,      DOCUMENTEVENT_ENDDOCPRE,   DOCUMENTEVENT_ENDDOCPOST,
                        DOCUMENTEVENT_DELETEDC};
  DocEventSetSteps(&kRecorder);
  gSteps.clear();
  for (int event : kPrint) DocEventRun((HANDLE)0x77, (HDC)0x99, event);
  DocEventSetSteps(nullptr);
  EXPECT_EQ(Joined(gSteps), "update, strings, hook 101, update, update, update");
}

class DocumentEventsPrintTest : public prntest::PrinterTest {
 protected:
  // A printer whose graphics library records its calls and whose configuration library is the
  // interface library.
  void SetUp() override {
    PrinterTest::SetUp();
    std::string why;
    ASSERT_TRUE(zepttest::InstallRecorderPrinter(*machine, u"Recorder", why)) << why;
    ASSERT_TRUE(prntest::InstallHostFile(*machine, ZEPT_ZEPTUI_PATH, prntest::InDriverFolder(u"zeptui_real.dll")));
    // The interface library initialises the printer from the sample model when it is added.
    ASSERT_TRUE(prntest::InstallHostFile(*machine, ZEPT_SOURCE_DIR "/data/models/zept148.zmd",
                                         prntest::InDriverFolder(u"zept148.zmd")));
    DRIVER_INFO_3W di = {};
    di.cVersion = 3;
    di.pName = (LPWSTR)u"Recorder With Events";
    di.pDriverPath = (LPWSTR)u"zrec_gr.dll";
    di.pConfigFile = (LPWSTR)u"zeptui_real.dll";
    di.pDataFile = (LPWSTR)u"zept148.zmd";
    ASSERT_TRUE(AddPrinterDriverW(nullptr, 3, (LPBYTE)&di)) << GetLastError();
    PRINTER_INFO_2W pi = {};
    pi.pPrinterName = (LPWSTR)u"Events";
    pi.pPortName = (LPWSTR)u"LPT1:";
    pi.pDriverName = di.pName;
    pi.Attributes = PRINTER_ATTRIBUTE_LOCAL;
    HANDLE h = AddPrinterW(nullptr, 2, (LPBYTE)&pi);
    ASSERT_NE(h, nullptr) << GetLastError();
    ClosePrinter(h);
    zepttest::StartRecorderLog(*machine);
  }
  void TearDown() override {
    unsetenv("ZEPT_TEST_DDI_LOG");
    PrinterTest::TearDown();
  }
};

TEST_F(DocumentEventsPrintTest, ThreePagesSendTheNamedStringsOnce) {
  HDC dc = CreateDCW(u"WINSPOOL", u"Events", nullptr, nullptr);
  ASSERT_NE(dc, nullptr) << GetLastError();
  DOCINFOW doc = {sizeof doc, u"Three pages", nullptr, nullptr, 0};
  ASSERT_GT(StartDocW(dc, &doc), 0) << GetLastError();
  for (int page = 0; page < 3; page++) {
    ASSERT_EQ(StartPage(dc), 1) << "page " << page;
    ASSERT_EQ(EndPage(dc), 1) << "page " << page;
  }
  EXPECT_EQ(EndDoc(dc), 1);
  EXPECT_TRUE(DeleteDC(dc));
  EXPECT_EQ(zepttest::RecorderLinesOf({"DrvEscape"}), std::vector<std::string>{"DrvEscape 122 in=2104 out=0"});
  EXPECT_EQ(zepttest::RecorderLinesOf({"DrvSendPage"}).size(), 3u);
  EXPECT_EQ(zepttest::RecorderLinesOf({"DrvEndDoc"}).size(), 1u);
}

}  // namespace

}  // namespace test_document_events
