// Printer device contexts: the calls a printer's graphics and configuration libraries receive, in
// order, for documents on device and banding surfaces and for a reset; libraries that refuse a
// call; hostile devmodes and bitmaps; handles and states.
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <windows.h>
#include <winspool.h>
#include "tests/support/machine_fixture.h"
#include "tests/support/recorder_printer.h"
#include "zeptsim/printing.h"

namespace test_printer_dc {

namespace {

using zepttest::RecorderLines;
using zepttest::RecorderLinesOf;

constexpr DWORD kPoison = 0xdeadbeef;
constexpr char16_t kPrinter[] = u"Recorder";

std::string Join(const std::vector<std::string> &lines) {
  std::string s;
  for (const std::string &l : lines) s += l + "\n";
  return s;
}

std::vector<BYTE> Devmode(short orientation, WORD size = sizeof(DEVMODEW), WORD extra = 0) {
  std::vector<BYTE> b(sizeof(DEVMODEW) + 64);
  DEVMODEW *dm = (DEVMODEW *)b.data();
  memcpy(dm->dmDeviceName, kPrinter, sizeof kPrinter);
  dm->dmSpecVersion = 0x401;
  dm->dmSize = size;
  dm->dmDriverExtra = extra;
  dm->dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES;
  dm->dmOrientation = orientation;
  dm->dmPaperSize = 9;
  dm->dmCopies = 1;
  return b;
}

// A bitmap of one pixel row after another (bottom-up unless `topDown`), with its header and
// colour table.
struct Dib {
  std::vector<BYTE> info;  // BITMAPINFO with colours
  std::vector<BYTE> bits;
  BITMAPINFO *Info() { return (BITMAPINFO *)info.data(); }
  BITMAPINFOHEADER &Header() { return Info()->bmiHeader; }
};

Dib MakeDib(WORD bitCount, LONG width, LONG height, const std::vector<DWORD> &colors,
            const std::vector<BYTE> &bits) {
  Dib d;
  d.info.resize(sizeof(BITMAPINFOHEADER) + 4 * (colors.size() + 1));
  BITMAPINFOHEADER &h = d.Header();
  h.biSize = sizeof h;
  h.biWidth = width;
  h.biHeight = height;
  h.biPlanes = 1;
  h.biBitCount = bitCount;
  h.biCompression = BI_RGB;
  h.biClrUsed = (DWORD)colors.size();
  if (!colors.empty()) memcpy(d.info.data() + sizeof h, colors.data(), 4 * colors.size());
  d.bits = bits;
  return d;
}

class PrinterDcTest : public zepttest::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    std::string why;
    ASSERT_TRUE(zepttest::InstallRecorderPrinter(*machine, kPrinter, why)) << why;
    zepttest::StartRecorderLog(*machine);
  }
  void TearDown() override {
    for (const char *v : {"ZEPT_TEST_DDI_LOG", "ZEPT_TEST_DDI_BANDING", "ZEPT_TEST_DDI_BAND", "ZEPT_TEST_DDI_REFUSE",
                          "ZEPT_TEST_DDI_PDEVS"})
      unsetenv(v);
    MachineTest::TearDown();
  }
  static HDC Create(const std::vector<BYTE> *dm = nullptr) {
    return CreateDCW(u"WINSPOOL", kPrinter, nullptr, dm ? (const DEVMODEW *)dm->data() : nullptr);
  }
  static DWORD Jobs() {
    HANDLE h = nullptr;
    PRINTER_DEFAULTSW d = {nullptr, nullptr, PRINTER_ACCESS_USE};
    if (!OpenPrinterW((LPWSTR)kPrinter, &h, &d)) return kPoison;
    DWORD needed = 0, count = 0;
    std::vector<BYTE> buf(4096);
    BOOL ok = EnumJobsW(h, 0, 100, 1, buf.data(), (DWORD)buf.size(), &needed, &count);
    ClosePrinter(h);
    return ok ? count : kPoison;
  }
  // A 2 x 2 24-bit bitmap, bottom-up: blue on top, red at the bottom.
  static Dib Small24() {
    return MakeDib(24, 2, 2, {}, {0, 0, 0xFF, 0, 0, 0xFF, 0, 0, /**/ 0xFF, 0, 0, 0xFF, 0, 0, 0, 0});
  }
};

// ---- call sequences ----------------------------------------------------------------------

struct SequenceRow {
  bool banding;
  const char *page;  // the lines between the page's start and the end of the document
};
const SequenceRow kSequenceRows[] = {
    {false,
     "DrvDocumentEvent 6\n"
     "DrvStartPage\n"
     "DrvTextOut top=20 \"Hello\"\n"
     "DrvStretchBlt format=5 size=2x2 src=(0,0,2,2) dst=(100,700,300,900) first=0000ff\n"
     "DrvDocumentEvent 7\n"
     "DrvSendPage\n"},
    // The page is replayed per band of 500 rows; the text hook draws through the engine and the
    // image is drawn by the engine itself; the library sends the page from its last band.
    {true,
     "DrvDocumentEvent 6\n"
     "DrvStartPage\n"
     "DrvDocumentEvent 7\n"
     "DrvStartBanding\n"
     "DrvTextOut top=20 \"Hello\"\n"
     "DrvNextBand top=0 ink=yes\n"
     "DrvNextBand top=500 ink=yes\n"
     "DrvNextBand top=1000 ink=no\n"
     "DrvSendPage\n"},
};

TEST_F(PrinterDcTest, DocumentCallsReachTheLibrariesInWindowsOrder) {
  for (size_t i = 0; i < std::size(kSequenceRows); ++i) {
    const SequenceRow &row = kSequenceRows[i];
    zepttest::StartRecorderLog(*machine);
    if (row.banding) setenv("ZEPT_TEST_DDI_BANDING", "1", 1);
    HDC hdc = Create();
    ASSERT_NE(hdc, nullptr) << i << " " << GetLastError();
    DOCINFOW di = {sizeof di, u"Letter", nullptr, nullptr, 0};
    int job = StartDocW(hdc, &di);
    ASSERT_GT(job, 0) << i;
    ASSERT_EQ(StartPage(hdc), 1) << i;
    EXPECT_TRUE(ExtTextOutW(hdc, 10, 20, 0, nullptr, u"Hello", 5, nullptr)) << i;
    Dib dib = Small24();
    EXPECT_EQ(StretchDIBits(hdc, 100, 700, 200, 200, 0, 0, 2, 2, dib.bits.data(), dib.Info(), DIB_RGB_COLORS, SRCCOPY),
              2)
        << i;
    EXPECT_EQ(EndPage(hdc), 1) << i;
    EXPECT_EQ(EndDoc(hdc), 1) << i;
    EXPECT_EQ(ZeptDcRefusedDrawing(hdc), 0u) << i;
    EXPECT_TRUE(DeleteDC(hdc)) << i;
    std::string want = std::string("DrvDocumentEvent 1\n") +
                       "DrvEnableDriver version=30101\n"
                       "DrvEnablePDEV device=Recorder devmode none\n"
                       "DrvCompletePDEV\n" +
                       (row.banding ? "DrvEnableSurface banding\n" : "DrvEnableSurface device\n") +
                       "DrvDocumentEvent 2\n"
                       "DrvDocumentEvent 5\n"
                       "DrvDocumentEvent 11\n"
                       "DrvEscape 122 in=4 out=0\n"
                       "DrvStartDoc job=" + std::to_string(job) + " doc=Letter\n"
                       "DrvDocumentEvent 13\n" +
                       row.page +
                       "DrvDocumentEvent 8\n"
                       "DrvEndDoc fl=0\n"
                       "DrvDocumentEvent 12\n"
                       "DrvDocumentEvent 10\n"
                       "DrvDisableSurface\n"
                       "DrvDisablePDEV\n"
                       "DrvDisableDriver\n";
    EXPECT_EQ(Join(RecorderLines()), want) << i;
    EXPECT_EQ(Jobs(), i + 1) << i;
  }
}

// Colours reach the library as the device's (0x00RRGGBB), through the bitmap's own table.
struct ImageRow {
  WORD bits;
  std::vector<DWORD> colors;  // RGBQUAD values 0x00RRGGBB
  std::vector<BYTE> pixels;   // one row
  const char *want;
};
const ImageRow kImageRows[] = {
    {8, {0x00FF00, 0x123456}, {1, 0, 0, 0}, "format=3 size=2x1 src=(0,0,2,1) dst=(0,0,40,20) first=123456"},
    {24, {}, {0x56, 0x34, 0x12, 0, 0, 0, 0, 0}, "format=5 size=2x1 src=(0,0,2,1) dst=(0,0,40,20) first=123456"},
    {1, {0x000000, 0xABCDEF}, {0x80, 0, 0, 0}, "format=1 size=2x1 src=(0,0,2,1) dst=(0,0,40,20) first=abcdef"},
    {4, {0, 0, 0xFEDCBA}, {0x20, 0, 0, 0}, "format=2 size=2x1 src=(0,0,2,1) dst=(0,0,40,20) first=fedcba"},
};

TEST_F(PrinterDcTest, BitmapsReachTheLibraryWithTheirColours) {
  HDC hdc = Create();
  ASSERT_NE(hdc, nullptr);
  DOCINFOW di = {sizeof di, u"Images", nullptr, nullptr, 0};
  ASSERT_GT(StartDocW(hdc, &di), 0);
  ASSERT_EQ(StartPage(hdc), 1);
  for (size_t i = 0; i < std::size(kImageRows); ++i) {
    const ImageRow &row = kImageRows[i];
    zepttest::StartRecorderLog(*machine);
    Dib dib = MakeDib(row.bits, 2, 1, row.colors, row.pixels);
    EXPECT_EQ(StretchDIBits(hdc, 0, 0, 40, 20, 0, 0, 2, 1, dib.bits.data(), dib.Info(), DIB_RGB_COLORS, SRCCOPY), 1)
        << i << " " << GetLastError();
    EXPECT_EQ(Join(RecorderLines()), std::string("DrvStretchBlt ") + row.want + "\n") << i;
  }
  EXPECT_EQ(EndDoc(hdc), 1);
  EXPECT_TRUE(DeleteDC(hdc));
}

// A reset follows the order Windows documents for printer graphics libraries: the new device
// is enabled (and completed), DrvResetPDEV hands it the old one's state, the old surface and
// device are disabled, the new surface is enabled and, inside a document, DrvStartDoc starts
// the new device with no document name and job 0. Between documents the context still has a
// surface: the same calls without DrvStartDoc.
struct ResetRow {
  bool inDocument;
  const char *tail;  // after DrvEnableSurface of the new device
};
const ResetRow kResetRows[] = {
    {false, "DrvDocumentEvent 4\n"},
    {true, "DrvStartDoc job=0 doc= #2\nDrvDocumentEvent 4\n"},
};

TEST_F(PrinterDcTest, ResetFollowsWindowsOrderAndTheNewDeviceCarriesTheDocument) {
  for (size_t i = 0; i < std::size(kResetRows); ++i) {
    const ResetRow &row = kResetRows[i];
    setenv("ZEPT_TEST_DDI_PDEVS", "1", 1);
    HDC hdc = Create();
    ASSERT_NE(hdc, nullptr) << i;
    EXPECT_EQ(GetDeviceCaps(hdc, HORZRES), 1000) << i;
    DOCINFOW di = {sizeof di, u"Reset", nullptr, nullptr, 0};
    std::vector<BYTE> landscape = Devmode(2);
    if (row.inDocument) {
      ASSERT_GT(StartDocW(hdc, &di), 0) << i;
      ASSERT_EQ(StartPage(hdc), 1) << i;
      SetLastError(kPoison);
      EXPECT_EQ(ResetDCW(hdc, (const DEVMODEW *)landscape.data()), nullptr) << i;  // not inside a page
      EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PRINTER_STATE) << i;
      ASSERT_EQ(EndPage(hdc), 1) << i;
    }
    zepttest::StartRecorderLog(*machine);
    setenv("ZEPT_TEST_DDI_PDEVS", "1", 1);
    EXPECT_EQ(ResetDCW(hdc, (const DEVMODEW *)landscape.data()), hdc) << i << " " << GetLastError();
    EXPECT_EQ(Join(RecorderLines()),
              std::string("DrvDocumentEvent 3\n"
                          "DrvEnablePDEV device=Recorder devmode size=220+0 copies=1 orientation=2 paper=9 #2\n"
                          "DrvCompletePDEV #2\n"
                          "DrvResetPDEV #1 #2\n"
                          "DrvDisableSurface #1\n"
                          "DrvDisablePDEV #1\n"
                          "DrvEnableSurface device #2\n") +
                  row.tail)
        << i;
    EXPECT_EQ(GetDeviceCaps(hdc, HORZRES), 1400) << i;
    zepttest::StartRecorderLog(*machine);
    setenv("ZEPT_TEST_DDI_PDEVS", "1", 1);
    if (!row.inDocument) {
      ASSERT_GT(StartDocW(hdc, &di), 0) << i;
    }
    ASSERT_EQ(StartPage(hdc), 1) << i;
    EXPECT_TRUE(ExtTextOutW(hdc, 0, 0, 0, nullptr, u"two", 3, nullptr)) << i;
    ASSERT_EQ(EndPage(hdc), 1) << i;
    EXPECT_EQ(EndDoc(hdc), 1) << i;
    EXPECT_EQ(Join(RecorderLinesOf({"DrvStartPage", "DrvText", "DrvSend", "DrvEnd"})),
              "DrvStartPage #2\nDrvTextOut top=0 \"two\"\nDrvSendPage #2\nDrvEndDoc fl=0 #2\n")
        << i;
    EXPECT_TRUE(DeleteDC(hdc)) << i;
    unsetenv("ZEPT_TEST_DDI_PDEVS");
  }
}

// A library that refuses a step of the reset: before the old device is disabled the context
// keeps it; after, it has no device left and an open document's job is deleted.
struct ResetRefuseRow {
  const char *refuse;
  bool keepsDevice;
  const char *logged;  // the lines of the reset after DrvEnablePDEV
};
const ResetRefuseRow kResetRefuseRows[] = {
    {"DrvEnablePDEV", true, "DrvEnablePDEV refused\n"},
    {"DrvResetPDEV", true, "DrvCompletePDEV #2\nDrvResetPDEV #1 #2\nDrvResetPDEV refused\nDrvDisablePDEV #2\n"},
    {"DrvEnableSurface", false,
     "DrvCompletePDEV #2\nDrvResetPDEV #1 #2\nDrvDisableSurface #1\nDrvDisablePDEV #1\nDrvEnableSurface device #2\n"
     "DrvEnableSurface refused\nDrvDisablePDEV #2\n"},
    {"DrvStartDoc", true,
     "DrvCompletePDEV #2\nDrvResetPDEV #1 #2\nDrvDisableSurface #1\nDrvDisablePDEV #1\nDrvEnableSurface device #2\n"
     "DrvStartDoc job=0 doc= #2\nDrvStartDoc refused\nDrvEndDoc fl=1 #2\n"},
};

TEST_F(PrinterDcTest, AResetTheLibraryRefusesKeepsOrLosesTheDeviceAsItGoes) {
  for (size_t i = 0; i < std::size(kResetRefuseRows); ++i) {
    const ResetRefuseRow &row = kResetRefuseRows[i];
    DWORD jobsBefore = Jobs();
    setenv("ZEPT_TEST_DDI_PDEVS", "1", 1);
    HDC hdc = Create();
    ASSERT_NE(hdc, nullptr) << i;
    DOCINFOW di = {sizeof di, u"Refused reset", nullptr, nullptr, 0};
    ASSERT_GT(StartDocW(hdc, &di), 0) << i;
    zepttest::StartRecorderLog(*machine);
    setenv("ZEPT_TEST_DDI_PDEVS", "1", 1);
    setenv("ZEPT_TEST_DDI_REFUSE", row.refuse, 1);
    std::vector<BYTE> landscape = Devmode(2);
    SetLastError(kPoison);
    EXPECT_EQ(ResetDCW(hdc, (const DEVMODEW *)landscape.data()), nullptr) << i << " " << row.refuse;
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_GEN_FAILURE) << i << " " << row.refuse;
    std::vector<std::string> lines = RecorderLinesOf({"Drv"});
    ASSERT_GE(lines.size(), 2u) << i;
    EXPECT_EQ(lines[1], "DrvEnablePDEV device=Recorder devmode size=220+0 copies=1 orientation=2 paper=9 #2") << i;
    EXPECT_EQ(Join(std::vector<std::string>(lines.begin() + 2, lines.end())), row.logged) << i << " " << row.refuse;
    unsetenv("ZEPT_TEST_DDI_REFUSE");
    // The document goes on with the device kept, or the context is left without one.
    bool old = std::string(row.refuse) == "DrvEnablePDEV" || std::string(row.refuse) == "DrvResetPDEV";
    EXPECT_EQ(GetDeviceCaps(hdc, HORZRES), row.keepsDevice ? (old ? 1000 : 1400) : 0) << i;
    if (old) {
      EXPECT_EQ(StartPage(hdc), 1) << i;
      EXPECT_EQ(EndDoc(hdc), 1) << i;
      EXPECT_EQ(Jobs(), jobsBefore + 1) << i;
    } else {
      EXPECT_EQ(Jobs(), jobsBefore) << i << ": the document was aborted";
      EXPECT_EQ(EndDoc(hdc), SP_ERROR) << i;
      SetLastError(kPoison);
      int doc = StartDocW(hdc, &di);
      if (row.keepsDevice) {
        EXPECT_GT(doc, 0) << i;
        EXPECT_EQ(EndDoc(hdc), 1) << i;
      } else {
        EXPECT_EQ(doc, SP_ERROR) << i;
        EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE) << i;
        EXPECT_EQ(ResetDCW(hdc, (const DEVMODEW *)landscape.data()), nullptr) << i;
      }
    }
    EXPECT_TRUE(DeleteDC(hdc)) << i;
    unsetenv("ZEPT_TEST_DDI_PDEVS");
  }
}

// ---- the job's devmode --------------------------------------------------------------------

// A printed job carries the devmode of the context it was printed with: CreateDCW's, or the
// one a reset before the document gave it; without one, the printer's default. A reset inside a
// document leaves the open job's devmode as the job was given it and sets the next document's.
constexpr short kLetter = 1, kLegal = 5, kA4 = 9;  // paper sizes
struct JobDevmodeRow {
  short dcPaper;       // CreateDCW's devmode (0: none)
  short printerPaper;  // the printer's default devmode set first (0: left as it is)
  short resetBefore;   // ResetDCW before StartDocW (0: none)
  short resetInside;   // ResetDCW between the document's two pages (0: none)
  short want;          // the job's paper (0: the job has no devmode)
  short wantNext;      // the next document's paper (0: no next document)
};
const JobDevmodeRow kJobDevmodeRows[] = {
    {0, 0, 0, 0, 0, 0},  // a fresh printer has no devmode
    {0, kA4, 0, 0, kA4, 0},
    {kLetter, 0, 0, 0, kLetter, 0},
    {kLetter, 0, kLegal, 0, kLegal, 0},
    {kLetter, 0, 0, kLegal, kLetter, kLegal},  // 4
};

TEST_F(PrinterDcTest, APrintedJobCarriesTheDevmodeOfItsContext) {
  auto withPaper = [](short paper) {
    std::vector<BYTE> dm = Devmode(1);
    ((DEVMODEW *)dm.data())->dmPaperSize = paper;
    return dm;
  };
  // The job's paper, 0 for a job without a devmode, -1 when the job cannot be read.
  auto jobPaper = [](DWORD job) -> int {
    HANDLE h = nullptr;
    PRINTER_DEFAULTSW d = {nullptr, nullptr, PRINTER_ACCESS_USE};
    if (!OpenPrinterW((LPWSTR)kPrinter, &h, &d)) return -1;
    DWORD needed = 0;
    GetJobW(h, job, 2, nullptr, 0, &needed);
    std::vector<BYTE> buf(needed ? needed : 1);
    BOOL ok = GetJobW(h, job, 2, buf.data(), needed, &needed);
    ClosePrinter(h);
    if (!ok) return -1;
    const DEVMODEW *dm = ((const JOB_INFO_2W *)buf.data())->pDevMode;
    return dm ? dm->dmPaperSize : 0;
  };
  auto document = [](HDC hdc, const std::vector<BYTE> *resetInside) -> DWORD {
    DOCINFOW di = {sizeof di, u"Paper", nullptr, nullptr, 0};
    int job = StartDocW(hdc, &di);
    if (job <= 0) return 0;
    bool ok = StartPage(hdc) == 1 && EndPage(hdc) == 1;
    if (resetInside) ok = ok && ResetDCW(hdc, (const DEVMODEW *)resetInside->data()) == hdc;
    ok = ok && StartPage(hdc) == 1 && EndPage(hdc) == 1 && EndDoc(hdc) == 1;
    return ok ? (DWORD)job : 0;
  };
  for (size_t i = 0; i < std::size(kJobDevmodeRows); ++i) {
    const JobDevmodeRow &row = kJobDevmodeRows[i];
    if (row.printerPaper) {
      HANDLE h = nullptr;
      PRINTER_DEFAULTSW d = {nullptr, nullptr, PRINTER_ALL_ACCESS};
      ASSERT_TRUE(OpenPrinterW((LPWSTR)kPrinter, &h, &d)) << i;
      std::vector<BYTE> dm = withPaper(row.printerPaper);
      PRINTER_INFO_8W pi8 = {(LPDEVMODEW)dm.data()};
      ASSERT_TRUE(SetPrinterW(h, 8, (LPBYTE)&pi8, 0)) << i << " " << GetLastError();
      ClosePrinter(h);
    }
    std::vector<BYTE> created = withPaper(row.dcPaper), before = withPaper(row.resetBefore),
                      inside = withPaper(row.resetInside);
    HDC hdc = Create(row.dcPaper ? &created : nullptr);
    ASSERT_NE(hdc, nullptr) << i;
    if (row.resetBefore) {
      ASSERT_EQ(ResetDCW(hdc, (const DEVMODEW *)before.data()), hdc) << i;
    }
    DWORD job = document(hdc, row.resetInside ? &inside : nullptr);
    ASSERT_NE(job, 0u) << i;
    EXPECT_EQ(jobPaper(job), row.want) << i;
    if (row.wantNext) {
      DWORD next = document(hdc, nullptr);
      ASSERT_NE(next, 0u) << i;
      EXPECT_EQ(jobPaper(next), row.wantNext) << i;
    }
    EXPECT_TRUE(DeleteDC(hdc)) << i;
  }
}

// ---- libraries that refuse ---------------------------------------------------------------

// The outcome of a one-page document when the library refuses one call.
struct RefuseRow {
  const char *refuse;
  bool created;      // CreateDCW gives a context
  int startDoc;      // answers (1 stands for a job id)
  int startPage;
  BOOL text;
  int endPage;
  int endDoc;
  DWORD jobsLeft;
  DWORD refused;
  const char *logged;  // a line the library must have seen (or null)
};
const RefuseRow kRefuseRows[] = {
    {"event1",           false, 0,        0,        FALSE, 0,        0,        0, 0, nullptr},
    {"DrvEnableDriver",  false, 0,        0,        FALSE, 0,        0,        0, 0, nullptr},
    {"DrvEnablePDEV",    false, 0,        0,        FALSE, 0,        0,        0, 0, "DrvDisableDriver"},
    {"DrvEnableSurface", false, 0,        0,        FALSE, 0,        0,        0, 0, "DrvDisablePDEV"},
    {"event5",           true,  SP_ERROR, 0,        FALSE, 0,        0,        0, 0, nullptr},  // 5
    {"DrvStartDoc",      true,  SP_ERROR, 0,        FALSE, 0,        0,        0, 0, nullptr},
    {"event6",           true,  1,        SP_ERROR, FALSE, 0,        1,        1, 0, nullptr},
    {"DrvStartPage",     true,  1,        SP_ERROR, FALSE, 0,        0,        0, 0, "DrvEndDoc fl=1"},
    {"DrvTextOut",       true,  1,        1,        FALSE, 1,        1,        1, 1, nullptr},
    {"DrvSendPage",      true,  1,        1,        TRUE,  SP_ERROR, 0,        0, 0, "DrvEndDoc fl=1"},  // 10
    {"DrvEndDoc",        true,  1,        1,        TRUE,  1,        SP_ERROR, 0, 0, nullptr},
};

TEST_F(PrinterDcTest, ARefusedDrawingCallIsReportedAndAFailedDocumentCallDeletesTheJob) {
  for (size_t i = 0; i < std::size(kRefuseRows); ++i) {
    const RefuseRow &row = kRefuseRows[i];
    DWORD jobsBefore = Jobs();
    zepttest::StartRecorderLog(*machine);
    setenv("ZEPT_TEST_DDI_REFUSE", row.refuse, 1);
    SetLastError(kPoison);
    HDC hdc = Create();
    EXPECT_EQ(hdc != nullptr, row.created) << i << " " << row.refuse;
    if (!hdc) {
      EXPECT_NE(GetLastError(), kPoison) << i;
      EXPECT_NE(GetLastError(), 0u) << i;
    } else {
      DOCINFOW di = {sizeof di, u"Refused", nullptr, nullptr, 0};
      int doc = StartDocW(hdc, &di);
      EXPECT_EQ(doc > 0 ? 1 : doc, row.startDoc) << i << " " << row.refuse;
      int page = doc > 0 ? StartPage(hdc) : 0;
      EXPECT_EQ(page, row.startPage) << i << " " << row.refuse;
      BOOL text = page == 1 && ExtTextOutW(hdc, 0, 0, 0, nullptr, u"x", 1, nullptr);
      EXPECT_EQ(text, row.text) << i << " " << row.refuse;
      int endPage = page == 1 ? EndPage(hdc) : 0;
      EXPECT_EQ(endPage, row.endPage) << i << " " << row.refuse;
      int endDoc = doc > 0 ? EndDoc(hdc) : 0;
      if (doc > 0 && row.endDoc == 0) {
        EXPECT_EQ(endDoc, SP_ERROR) << i << " " << row.refuse;  // nothing open any more
      } else {
        EXPECT_EQ(endDoc, row.endDoc) << i << " " << row.refuse;
      }
      EXPECT_EQ(ZeptDcRefusedDrawing(hdc), row.refused) << i;
      EXPECT_TRUE(DeleteDC(hdc)) << i;
    }
    EXPECT_EQ(Jobs() - jobsBefore, row.jobsLeft) << i << " " << row.refuse;
    if (row.logged) {
      EXPECT_NE(Join(RecorderLines()).find(row.logged), std::string::npos) << i << " " << row.refuse;
    }
    if (!row.created) {
      EXPECT_EQ(RecorderLinesOf({"DrvEnablePDEV device"}).size(), RecorderLinesOf({"DrvDisablePDEV"}).size() +
                                                              (std::string(row.refuse) == "DrvEnablePDEV"))
          << i;
    }
  }
}

// ---- hostile input -----------------------------------------------------------------------

struct DevmodeRow {
  WORD size;
  WORD extra;
};
const DevmodeRow kDevmodeRows[] = {{0, 0}, {10, 0}, {sizeof(DEVMODEW) + 2, 0}, {0xFFFF, 0xFFFF}};

TEST_F(PrinterDcTest, MalformedDevmodesAndNamesAreRefusedBeforeAnythingLoads) {
  for (size_t i = 0; i < std::size(kDevmodeRows); ++i) {
    std::vector<BYTE> dm = Devmode(1, kDevmodeRows[i].size, kDevmodeRows[i].extra);
    SetLastError(kPoison);
    EXPECT_EQ(Create(&dm), nullptr) << i;
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER) << i;
  }
  struct NameRow {
    const char16_t *driver, *device, *port;
    DWORD error;
  } names[] = {
      {u"DISPLAY", kPrinter, nullptr, ERROR_INVALID_PARAMETER},
      {nullptr, nullptr, nullptr, ERROR_INVALID_PARAMETER},
      {nullptr, kPrinter, u"LPT1:", ERROR_INVALID_PARAMETER},
      {u"winspool", u"No Such Printer", nullptr, ERROR_INVALID_PRINTER_NAME},
  };
  for (size_t i = 0; i < std::size(names); ++i) {
    SetLastError(kPoison);
    EXPECT_EQ(CreateDCW(names[i].driver, names[i].device, names[i].port, nullptr), nullptr) << i;
    EXPECT_EQ(GetLastError(), names[i].error) << i;
  }
  EXPECT_TRUE(RecorderLines().empty()) << Join(RecorderLines());
  // A devmode of the smallest known size with private bytes is copied whole.
  std::vector<BYTE> dm = Devmode(1, sizeof(DEVMODEW), 64);
  HDC hdc = Create(&dm);
  ASSERT_NE(hdc, nullptr);
  EXPECT_EQ(RecorderLinesOf({"DrvEnablePDEV"}),
            std::vector<std::string>{"DrvEnablePDEV device=Recorder devmode size=220+64 copies=1 orientation=1 paper=9"});
  EXPECT_TRUE(DeleteDC(hdc));
}

struct DibRow {
  const char *what;
  void (*spoil)(Dib &d, int &srcW, int &destW, UINT &usage);
};
const DibRow kDibRows[] = {
    {"16 bits", [](Dib &d, int &, int &, UINT &) { d.Header().biBitCount = 16; }},
    {"32 bits", [](Dib &d, int &, int &, UINT &) { d.Header().biBitCount = 32; }},
    {"compressed", [](Dib &d, int &, int &, UINT &) { d.Header().biCompression = 1; }},
    {"no width", [](Dib &d, int &, int &, UINT &) { d.Header().biWidth = 0; }},
    {"no height", [](Dib &d, int &, int &, UINT &) { d.Header().biHeight = 0; }},  // 5
    {"most negative height", [](Dib &d, int &, int &, UINT &) { d.Header().biHeight = INT_MIN; }},
    {"two planes", [](Dib &d, int &, int &, UINT &) { d.Header().biPlanes = 2; }},
    {"short header", [](Dib &d, int &, int &, UINT &) { d.Header().biSize = 12; }},
    {"too many colours", [](Dib &d, int &, int &, UINT &) {
       d.Header().biBitCount = 8;
       d.Header().biClrUsed = 257;
     }},
    {"bits past 256 MiB", [](Dib &d, int &, int &, UINT &) {  // 10
       d.Header().biWidth = 0x10000;
       d.Header().biHeight = 0x10000;
     }},
    {"source past the bitmap", [](Dib &, int &srcW, int &, UINT &) { srcW = 3; }},
    {"negative destination", [](Dib &, int &, int &destW, UINT &) { destW = -10; }},
    {"palette indexes", [](Dib &, int &, int &, UINT &usage) { usage = DIB_PAL_COLORS; }},
};

TEST_F(PrinterDcTest, MalformedBitmapsAreRefusedAndTheLibrarySeesNothing) {
  HDC hdc = Create();
  ASSERT_NE(hdc, nullptr);
  DOCINFOW di = {sizeof di, u"Bad bitmaps", nullptr, nullptr, 0};
  ASSERT_GT(StartDocW(hdc, &di), 0);
  ASSERT_EQ(StartPage(hdc), 1);
  zepttest::StartRecorderLog(*machine);
  for (size_t i = 0; i < std::size(kDibRows); ++i) {
    Dib dib = Small24();
    int srcW = 2, destW = 20;
    UINT usage = DIB_RGB_COLORS;
    kDibRows[i].spoil(dib, srcW, destW, usage);
    SetLastError(kPoison);
    EXPECT_EQ(StretchDIBits(hdc, 0, 0, destW, 20, 0, 0, srcW, 2, dib.bits.data(), dib.Info(), usage, SRCCOPY), 0)
        << i << " " << kDibRows[i].what;
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER) << i << " " << kDibRows[i].what;
  }
  EXPECT_TRUE(RecorderLines().empty()) << Join(RecorderLines());
  EXPECT_EQ(EndDoc(hdc), 1);
  EXPECT_TRUE(DeleteDC(hdc));
}

// ---- handles, states and device facts ----------------------------------------------------

TEST_F(PrinterDcTest, CallsCheckTheHandleAndTheDocumentState) {
  HDC bad = (HDC)(uintptr_t)0x12345;
  DOCINFOW di = {sizeof di, u"x", nullptr, nullptr, 0};
  SetLastError(kPoison);
  EXPECT_EQ(StartDocW(bad, &di), SP_ERROR);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);
  SetLastError(kPoison);
  EXPECT_FALSE(DeleteDC(bad));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);
  EXPECT_FALSE(ExtTextOutW(bad, 0, 0, 0, nullptr, u"x", 1, nullptr));
  EXPECT_EQ(GetDeviceCaps(bad, HORZRES), 0);
  EXPECT_EQ(ZeptDcRefusedDrawing(bad), (DWORD)-1);

  HDC hdc = Create();
  ASSERT_NE(hdc, nullptr);
  struct Cap {
    int index, want;
  } caps[] = {{TECHNOLOGY, DT_RASPRINTER}, {HORZRES, 1000},      {VERTRES, 1400},      {LOGPIXELSX, 100},
              {LOGPIXELSY, 100},           {HORZSIZE, 254},      {VERTSIZE, 355},      {PHYSICALWIDTH, 1000},
              {PHYSICALHEIGHT, 1400},      {PHYSICALOFFSETX, 0}, {BITSPIXEL, 24},      {DRIVERVERSION, 0x500}};
  for (size_t i = 0; i < std::size(caps); ++i) EXPECT_EQ(GetDeviceCaps(hdc, caps[i].index), caps[i].want) << i;
  // Order: pages need a document, drawing needs a page.
  SetLastError(kPoison);
  EXPECT_EQ(StartPage(hdc), SP_ERROR);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PRINTER_STATE);
  EXPECT_EQ(EndDoc(hdc), SP_ERROR);
  EXPECT_EQ(AbortDoc(hdc), SP_ERROR);
  ASSERT_GT(StartDocW(hdc, &di), 0);
  EXPECT_EQ(StartDocW(hdc, &di), SP_ERROR);
  SetLastError(kPoison);
  EXPECT_FALSE(ExtTextOutW(hdc, 0, 0, 0, nullptr, u"x", 1, nullptr));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PRINTER_STATE);
  ASSERT_EQ(StartPage(hdc), 1);
  EXPECT_EQ(StartPage(hdc), SP_ERROR);
  SetLastError(kPoison);
  EXPECT_FALSE(ExtTextOutW(hdc, 0, 0, 0, nullptr, nullptr, 3, nullptr));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
  // Selecting: the font selected before comes back; a palette is not selected this way.
  LOGFONTW lf = {};
  lf.lfHeight = -14;
  lf.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
  HFONT font = CreateFontIndirectW(&lf);
  HGDIOBJ was = SelectObject(hdc, font);
  EXPECT_NE(was, nullptr);
  EXPECT_EQ(SelectObject(hdc, was), (HGDIOBJ)font);
  SetLastError(kPoison);
  EXPECT_EQ(SelectObject(hdc, GetStockObject(DEFAULT_PALETTE)), nullptr);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);
  EXPECT_TRUE(DeleteObject(font));
  // An escape reaches the library with its sizes.
  zepttest::StartRecorderLog(*machine);
  char out[8];
  EXPECT_EQ(ExtEscape(hdc, 4096, 3, "abc", sizeof out, out), 1);
  EXPECT_EQ(Join(RecorderLines()), "DrvDocumentEvent 11\nDrvEscape 4096 in=3 out=8\n");
  SetLastError(kPoison);
  EXPECT_EQ(ExtEscape(hdc, 1, -1, "abc", 0, nullptr), 0);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
  // Aborting deletes the job; deleting a context with an open document aborts it too.
  DWORD before = Jobs();
  EXPECT_EQ(AbortDoc(hdc), 1);
  EXPECT_EQ(Jobs(), before - 1);
  ASSERT_GT(StartDocW(hdc, &di), 0);
  EXPECT_EQ(Jobs(), before);
  EXPECT_TRUE(DeleteDC(hdc));
  EXPECT_EQ(Jobs(), before - 1);
}

}  // namespace

}  // namespace test_printer_dc
