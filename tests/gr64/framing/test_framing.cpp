// Job and page framing through the document hooks of real Pdevs, written by the output library
// into the spooler's job: the golden job stream of a two-page document of the sample model, the
// job name's edge cases, the job-binder page, pages started twice, a reset in the middle of a
// job, write failures, and the output filters' chain.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/catalogue/item_lookup.h"
#include "core/context/context_cache.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_values.h"
#include "core/items/notify_records.h"
#include "core/model/model_image.h"
#include "core/model/model_state.h"
#include "core/system/memory.h"
#include "gr64/lib/escapes/escapes.h"
#include "gr64/lib/framing/doc_refresh.h"
#include "gr64/lib/framing/job_lines.h"
#include "gr64/lib/records/records.h"
#include "tests/gr64/channel/channel_support.h"
#include "tests/core/model_test_support.h"
#include "tests/gr64/pdev_test_support.h"
#include "tests/support/run_command.h"
#include "tools/zeptsim/jobdecode/job_decode.h"
#include "zeptsim/spooler.h"

namespace test_framing {

namespace {

using channeltest::FilterControl;
using channeltest::SpoolBytes;
using prntest::InDriverFolder;

SURFOBJ SurfaceOf(Pdev *pdev) {
  SURFOBJ so = {};
  so.dhpdev = reinterpret_cast<DHPDEV>(pdev);
  return so;
}

std::string Header(BYTE type, DWORD length) {
  std::string h(8, '\0');
  h[0] = char(type);
  memcpy(&h[4], &length, 4);
  return h;
}

// The blocks of a stream as "type:length" words, e.g. "F3:0 F3:29 F4:0 F0:0 F5:20 F1:0".
std::string Shape(const std::string &bytes) {
  jobdecode::Result r = jobdecode::Decode(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size(), false);
  std::string shape;
  char word[32];
  for (const jobdecode::Block &b : r.blocks) {
    snprintf(word, sizeof word, "%s%02X:%u", shape.empty() ? "" : " ", b.type, b.length);
    shape += word;
  }
  if (!r.ok) shape += " !" + r.error;
  return shape;
}

// The payload of the index'th block of `type`.
std::string Payload(const std::string &bytes, BYTE type, size_t index = 0) {
  jobdecode::Result r = jobdecode::Decode(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size(), false);
  for (const jobdecode::Block &b : r.blocks)
    if (b.type == type && index-- == 0) return bytes.substr(b.offset + 8, b.length);
  return "(none)";
}

class FramingTest : public pdevtest::PdevTest {
 protected:
  void SetUp() override {
    pdevtest::PdevTest::SetUp();
    ASSERT_TRUE(prntest::InstallHostFile(*machine, prntest::CompanionFile("zeptout.DLL"), InDriverFolder(u"zeptout.DLL")));
    ASSERT_TRUE(ZeptMachineSetSetting("acp", "1252"));
    // A printer without device fonts: its page starts carry no font line (the command tests
    // cover that line).
    const WORD kNoFonts = 0;
    ASSERT_EQ((DWORD)ERROR_SUCCESS, SetPrinterDataW(printer, (LPWSTR)u"DeviceFontNum", REG_BINARY, (LPBYTE)&kNoFonts, 2));
  }
  void TearDown() override {
    ZeptSpoolSetWriteState(ZEPT_SPOOL_WRITE_NORMAL, 0);
    pdevtest::PdevTest::TearDown();
  }

  // A Pdev of the default devmode, changed by `change` first (on a context of the printer).
  Pdev *Make(const std::function<void(DriverContext *)> &change = nullptr) {
    std::vector<BYTE> devmode;
    DriverContext *context = CtxOpen(printer, printer, 0, CTX_USAGE_RENDERER_REQUEST);
    if (!context) return nullptr;
    if (change) change(context);
    devmode.assign(context->devmode, context->devmode + DevmodeGetTotalSize());
    CtxFree(context, CTX_RELEASE_FREE);
    return Enable(reinterpret_cast<DEVMODEW *>(devmode.data())).pdev;
  }
  // Starts the spooler's job and the document.
  // The spooler's document has the same name (with EMF spooling on, the job name is the
  // spooler's).
  BOOL StartDoc(Pdev *pdev, const char16_t *name, const char16_t *spoolerName = nullptr) {
    DOC_INFO_1W di{(LPWSTR)(spoolerName ? spoolerName : name), nullptr, (LPWSTR)u"RAW"};
    job = StartDocPrinterW(printer, 1, (LPBYTE)&di);
    if (!job) return FALSE;
    SURFOBJ s = SurfaceOf(pdev);
    return DrvStartDoc(&s, (LPWSTR)name, job);
  }
  static BOOL StartPage(Pdev *pdev) {
    SURFOBJ s = SurfaceOf(pdev);
    return DrvStartPage(&s);
  }
  static BOOL SendPage(Pdev *pdev) {
    SURFOBJ s = SurfaceOf(pdev);
    return DrvSendPage(&s);
  }
  // Ends the document and the spooler's job; the job's bytes.
  std::string EndDoc(Pdev *pdev) {
    SURFOBJ s = SurfaceOf(pdev);
    EXPECT_TRUE(DrvEndDoc(&s, 0));
    EXPECT_TRUE(EndDocPrinter(printer));
    return SpoolBytes(job);
  }
  // A whole document of `pages` empty pages.
  std::string Document(Pdev *pdev, const char16_t *name, int pages) {
    EXPECT_TRUE(StartDoc(pdev, name));
    for (int p = 0; p < pages; p++) {
      EXPECT_TRUE(StartPage(pdev)) << "page " << p + 1;
      EXPECT_TRUE(SendPage(pdev)) << "page " << p + 1;
    }
    return EndDoc(pdev);
  }
  // The expected page without its command text: PageStart, the empty block, the page's two
  // records, PageEnd.
  static std::string Page(const Pdev *pdev) {
    std::string records(20, '\0');
    records[0] = 0x60;
    const DWORD w = DWORD(pdev->printableWidth), l = DWORD(pdev->printableLength);
    const WORD r = pdev->settings.resolution;
    memcpy(&records[4], &w, 4);
    memcpy(&records[8], &l, 4);
    memcpy(&records[12], &r, 2);
    memcpy(&records[14], &r, 2);
    records[16] = 0x61;
    return Header(0xF4, 0) + Header(0xF0, 0) + Header(0xF5, 20) + records + Header(0xF1, 0);
  }

  DWORD job = 0;
};

// The sample model's two-page "Report" at a frozen clock, as bytes and as the job reader lists it:
// the JobStart block and the JOBNAME line, then per page PageStart, the empty block, the page
// begin (the A4 printable size at 600 dpi) and page end records, and PageEnd.
TEST_F(FramingTest, GoldenTwoPageReport) {
  Pdev *pdev = Make();
  ASSERT_NE(pdev, nullptr);
  ASSERT_EQ(pdev->settings.resolution, 600);
  EXPECT_EQ(pdev->printableWidth, 4760);  // 210 mm less two 100-dot margins
  EXPECT_EQ(pdev->printableLength, 6816);
  const std::string bytes = Document(pdev, u"Report", 2);
  EXPECT_EQ(Shape(bytes), "F3:164 F3:29 F4:71 F0:0 F5:20 F1:1 F4:71 F0:0 F5:20 F1:1");
  EXPECT_EQ(Payload(bytes, 0xF3, 1), "@PJL SET JOBNAME = \"Report\"\r\n");
  EXPECT_EQ(Payload(bytes, 0xF5, 0), Page(pdev).substr(24, 20));
  const std::string golden = zepttest::ReadHostFile(ZEPT_SOURCE_DIR "/tests/gr64/framing/fixtures/report.zjob");
  EXPECT_EQ(bytes, golden) << zepttest::DescribeDifference(golden, bytes);
  jobdecode::Result r = jobdecode::Decode(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size(), false);
  ASSERT_TRUE(r.ok) << r.error;
  const std::string listing = zepttest::ReadHostFile(ZEPT_SOURCE_DIR "/tests/gr64/framing/fixtures/report.txt");
  EXPECT_EQ(r.listing, listing);
  EXPECT_EQ(channeltest::SpoolPages(printer, job), 2u);
  zepttest::CommandResult printed =
      zepttest::RunCommand(ZEPT_ZEPTSIM_PATH " job decode --file " ZEPT_SOURCE_DIR "/tests/gr64/framing/fixtures/report.zjob");
  EXPECT_EQ(printed.exit, 0);
  EXPECT_EQ(printed.output, listing + "10 blocks, 4 records, 457 bytes\n");
}

// The job name as the JOBNAME line carries it: cut to 232 bytes without splitting a two-byte
// character, quotes turned into apostrophes, line ends left out; no line without a name.
TEST_F(FramingTest, JobNameLineOfTheDocument) {
  struct Row {
    const char *acp;
    std::u16string name;
    std::string sent;  // "(none)": no JOBNAME block
  };
  const Row kRows[] = {
      {"1252", std::u16string(300, u'n'), std::string(232, 'n')},
      {"1252", std::u16string(232, u'w'), std::string(232, 'w')},
      {"932", std::u16string(231, u'a') + u"\x3042", std::string(231, 'a')},  // its lead byte would be the 232nd
      {"932", std::u16string(230, u'a') + u"\x3042", std::string(230, 'a') + "\x82\xA0"},
      {"1252", u"say \"hi\"", "say 'hi'"},
      // 5
      {"1252", u"two\r\nlines", "twolines"},
      {"1252", u"", "(none)"},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    ASSERT_TRUE(ZeptMachineSetSetting("acp", r.acp)) << "row " << i;
    Pdev *pdev = Make();
    ASSERT_NE(pdev, nullptr) << "row " << i;
    const std::string bytes = Document(pdev, r.name.c_str(), 1);
    const std::string line = Payload(bytes, 0xF3, 1);
    EXPECT_EQ(line, r.sent == "(none)" ? r.sent : "@PJL SET JOBNAME = \"" + r.sent + "\"\r\n") << "row " << i;
  }
}

// With EMF spooling on, the job is named as the spooler's job is; otherwise as the caller names it.
TEST_F(FramingTest, JobNameFromTheSpoolerWithEmfSpooling) {
  const struct {
    int emf;
    const char *sent;
  } kRows[] = {{1, "Spooled"}, {0, "Called"}};
  for (size_t i = 0; i < std::size(kRows); i++) {
    Pdev *pdev = Make();
    ASSERT_NE(pdev, nullptr) << "row " << i;
    pdev->settings.emfSpool = DWORD(kRows[i].emf);  // the sample model keeps EMF spooling on
    ASSERT_TRUE(StartDoc(pdev, u"Called", u"Spooled")) << "row " << i;
    ASSERT_TRUE(StartPage(pdev)) << "row " << i;
    ASSERT_TRUE(SendPage(pdev)) << "row " << i;
    EXPECT_EQ(Payload(EndDoc(pdev), 0xF3, 1), std::string("@PJL SET JOBNAME = \"") + kRows[i].sent + "\"\r\n") << "row " << i;
  }
}

// NOTIFICATION: written when the model offers item 530 or 531, with the notices both supported
// and selected. The symbol catalogue ties no node to these items, so the fixture model's
// image ties them to its nodes.
TEST_F(FramingTest, NotificationLineWhenTheModelOffersIt) {
  const std::string text =
      "*OpenUI *ZVX_IDC_PRESET_CHOICE_COLOR: PickOne\n"
      "*ZVX_IDC_PRESET_CHOICE_COLOR IDS_COLOR: \"c\"\n*ZVX_IDC_PRESET_CHOICE_COLOR IDS_MONO: \"m\"\n"
      "*DefaultZVX_IDC_PRESET_CHOICE_COLOR: IDS_COLOR\n*CloseUI\n"
      "*OpenUI *ZVX_IDC_EDIT_CHOICE_DUPLEX: Boolean\n*CloseUI\n"
      "*Judge 1=Mono: ZVX_IDC_PRESET_CHOICE_COLOR == IDS_MONO\n"
      "*Exclusive: {\n  {ZVX_IDC_EDIT_CHOICE_DUPLEX Mono NULL NULL NULL NULL NULL NULL}\n}\n";
  const WORD color = ItemSymbolFindByName("ZVX_IDC_PRESET_CHOICE_COLOR")->itemId;
  const WORD duplex = ItemSymbolFindByName("ZVX_IDC_EDIT_CHOICE_DUPLEX")->itemId;
  struct Row {
    bool tieComplete, tieError, mono;
    int complete, error, completeSupport, errorSupport;
    const char *value;  // null: no line
  };
  const Row kRows[] = {
      {true, true, false, 1, 0, 1, 1, "0x01"},  // complete supported and selected; error supported only
      {true, false, false, 1, 1, 1, 1, "0x03"},  // one offered item is enough
      {false, true, false, 1, 1, 0, 1, "0x02"},
      {false, false, false, 1, 1, 1, 1, nullptr},  // neither offered, whatever the values
      {true, true, true, 1, 1, 1, 1, nullptr},     // both excluded by the model's rules
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    CompileState *state = zepttest::CompileModelText(text);
    ASSERT_NE(state, nullptr);
    CompiledModel *model = ModelImageBuild(state);
    CompileStateFree(state);
    ASSERT_NE(model, nullptr);
    if (r.tieComplete) model->header.slots[ModelSlotIndex(kItemJobComplete)] = model->header.slots[ModelSlotIndex(duplex)];
    if (r.tieError) model->header.slots[ModelSlotIndex(kItemJobError)] = model->header.slots[ModelSlotIndex(duplex)];
    Pdev *pdev = Make();
    ASSERT_NE(pdev, nullptr) << "row " << i;
    ASSERT_TRUE(StartDoc(pdev, u"N")) << "row " << i;
    DriverContext *context = pdev->context;
    CompiledModel *own = context->model;
    context->model = model;
    ItemSetUiValueById(context, color, ValueSymbolFindByName(r.mono ? "IDS_MONO" : "IDS_COLOR")->valueId);
    ItemSetValueById(context, kItemJobComplete, ULONGLONG(r.complete));
    ItemSetValueById(context, kItemJobError, ULONGLONG(r.error));
    ItemSetValueById(context, kItemJobCompleteSupport, ULONGLONG(r.completeSupport));
    ItemSetValueById(context, kItemJobErrorSupport, ULONGLONG(r.errorSupport));
    EXPECT_TRUE(StartPage(pdev)) << "row " << i;
    EXPECT_TRUE(SendPage(pdev)) << "row " << i;
    context->model = own;
    MemFree(model);
    const std::string bytes = EndDoc(pdev);
    const std::string want = r.value ? std::string("@PJL COMMENT NOTIFICATION = \"") + r.value + "\" \r\n" : "(none)";
    EXPECT_EQ(Payload(bytes, 0xF3, 2), want) << "row " << i << " " << Shape(bytes);
  }
}

// With the job-binder bit, page 1 carries only the job-start material; page 2 is framed as usual.
// A second page start without a page end writes nothing.
TEST_F(FramingTest, BinderPageAndRepeatedPageStart) {
  Pdev *pdev = Make([](DriverContext *c) { ItemSetValueById(c, 704, ItemGetValueById(c, 704, nullptr) | 1); });
  ASSERT_NE(pdev, nullptr);
  ASSERT_TRUE(pdev->settings.jobBinderBit);
  EXPECT_EQ(Shape(Document(pdev, u"Bound", 2)), "F3:164 F3:28 F4:71 F0:0 F5:20 F1:1");

  pdev = Make();
  ASSERT_NE(pdev, nullptr);
  ASSERT_TRUE(StartDoc(pdev, u"Twice"));
  ASSERT_TRUE(StartPage(pdev));
  EXPECT_TRUE(StartPage(pdev)) << "a page already open";
  ASSERT_TRUE(SendPage(pdev));
  EXPECT_EQ(pdev->pageCount, 1u);
  EXPECT_EQ(Shape(EndDoc(pdev)), "F3:164 F3:28 F4:71 F0:0 F5:20 F1:1");
}

// The private devmode goes with the job when item 1420 holds (the value DrvStartDoc cached),
// without the user code and the passwords.
TEST_F(FramingTest, PrivateDevmodeWithoutSecrets) {
  Pdev *pdev = Make([](DriverContext *c) { ItemSetValueById(c, 207, ULONGLONG("hidden12")); });
  ASSERT_NE(pdev, nullptr);
  ASSERT_TRUE(StartDoc(pdev, u"Secret"));
  ASSERT_STREQ(reinterpret_cast<const char *>(ItemGetValueById(pdev->context, 207, nullptr)), "hidden12");
  pdev->settings.judgeHook = 1;  // the graphics library's environment never sets item 705 itself
  ASSERT_TRUE(StartPage(pdev));
  ASSERT_TRUE(SendPage(pdev));
  const std::string bytes = EndDoc(pdev);
  EXPECT_EQ(Shape(bytes), "F3:164 F3:29 F7:1236 F4:71 F0:0 F5:20 F1:1");
  const std::string devmode = Payload(bytes, 0xF7);
  EXPECT_EQ(devmode.find("hidden12"), std::string::npos);
  EXPECT_EQ(devmode.substr(0, 220 + 20), std::string(reinterpret_cast<const char *>(pdev->context->devmode), 240));
}

// DrvResetPDEV in the middle of a job: the new Pdev writes to the same channel, starts its next
// page with a new JobStart block and no JOBNAME line, and the channel is started once.
TEST_F(FramingTest, ResetInTheMiddleOfAJob) {
  Pdev *first = Make();
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(StartDoc(first, u"Reset"));
  ASSERT_TRUE(StartPage(first));
  ASSERT_TRUE(SendPage(first));
  Pdev *second = Make();
  ASSERT_NE(second, nullptr);
  ASSERT_TRUE(DrvResetPDEV(reinterpret_cast<DHPDEV>(first), reinterpret_cast<DHPDEV>(second)));
  EXPECT_EQ(second->stream.channel.handle, first->stream.channel.handle);
  SURFOBJ s = SurfaceOf(second);
  ASSERT_TRUE(DrvStartDoc(&s, (LPWSTR)u"Reset", job)) << "carried over: no second channel";
  ASSERT_TRUE(StartPage(second));
  ASSERT_TRUE(SendPage(second));
  EXPECT_EQ(Shape(EndDoc(second)), "F3:164 F3:28 F4:71 F0:0 F5:20 F1:1 F3:164 F4:71 F0:0 F5:20 F1:1");
}

// A spooler write that fails or takes nothing in the middle of a page fails the page end, sets
// the write-failed flag, and the job gets no further byte: no record of the failed page, no
// later page.
TEST_F(FramingTest, WriteFailureInTheMiddleOfAPage) {
  struct Row {
    DWORD state, value;
  };
  const Row kRows[] = {{ZEPT_SPOOL_WRITE_FAIL, ERROR_DISK_FULL}, {ZEPT_SPOOL_WRITE_SHORT, 0}};
  for (size_t i = 0; i < std::size(kRows); i++) {
    Pdev *pdev = Make();
    ASSERT_NE(pdev, nullptr) << "row " << i;
    ASSERT_TRUE(StartDoc(pdev, u"Fail")) << "row " << i;
    ASSERT_TRUE(StartPage(pdev)) << "row " << i;
    ASSERT_TRUE(SendPage(pdev)) << "row " << i;
    ASSERT_TRUE(StartPage(pdev)) << "row " << i;
    ZeptSpoolSetWriteState(kRows[i].state, kRows[i].value);
    EXPECT_FALSE(SendPage(pdev)) << "row " << i;
    ZeptSpoolSetWriteState(ZEPT_SPOOL_WRITE_NORMAL, 0);
    EXPECT_TRUE(pdev->flags & PDEV_WRITE_FAILED) << "row " << i;
    EXPECT_EQ(pdev->stream.buffered, 0u) << "row " << i << ": the failed page's records are dropped";
    EXPECT_FALSE(StartPage(pdev)) << "row " << i;
    EXPECT_FALSE(SendPage(pdev)) << "row " << i;
    EXPECT_EQ(Shape(EndDoc(pdev)), "F3:164 F3:27 F4:71 F0:0 F5:20 F1:1 F4:71 F0:0") << "row " << i;
  }
}

// A document that lost bytes before a reset stays cut off: the new Pdev, started again as the
// engine does after a reset (no name, job 0), refuses its pages and the job gets no byte more.
TEST_F(FramingTest, WriteFailureOutlivesAReset) {
  Pdev *first = Make();
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(StartDoc(first, u"Fail"));
  ASSERT_TRUE(StartPage(first));
  ASSERT_TRUE(SendPage(first));
  ASSERT_TRUE(StartPage(first));
  ZeptSpoolSetWriteState(ZEPT_SPOOL_WRITE_FAIL, ERROR_DISK_FULL);
  EXPECT_FALSE(SendPage(first));
  ZeptSpoolSetWriteState(ZEPT_SPOOL_WRITE_NORMAL, 0);
  Pdev *second = Make();
  ASSERT_NE(second, nullptr);
  ASSERT_TRUE(DrvResetPDEV(reinterpret_cast<DHPDEV>(first), reinterpret_cast<DHPDEV>(second)));
  EXPECT_TRUE(second->flags & PDEV_WRITE_FAILED);
  SURFOBJ s = SurfaceOf(second);
  ASSERT_TRUE(DrvStartDoc(&s, nullptr, 0));
  EXPECT_EQ(second->jobId, job) << "job 0 keeps the job";
  EXPECT_FALSE(StartPage(second));
  EXPECT_FALSE(SendPage(second));
  EXPECT_EQ(Shape(EndDoc(second)), "F3:164 F3:27 F4:71 F0:0 F5:20 F1:1 F4:71 F0:0");
}

// An output library without DrvSplWritePrinter would drop every byte: the document fails.
TEST_F(FramingTest, OutputLibraryWithoutWriteFunctionFailsTheDocument) {
  ASSERT_TRUE(prntest::InstallHostFile(*machine, channeltest::kFilterBuilt, InDriverFolder(u"zeptout.DLL")));
  Pdev *pdev = Make();
  ASSERT_NE(pdev, nullptr);
  EXPECT_FALSE(StartDoc(pdev, u"Dropped"));
  EXPECT_EQ(pdev->stream.channel.library, nullptr);
  EXPECT_FALSE(pdev->flags & PDEV_DOCUMENT_OPEN);
  AbortPrinter(printer);
}

// Output filters: A and B registered for the printer give the chain A, B, output library, null;
// only A is loaded by the library, and the bytes reach the job through both.
TEST_F(FramingTest, FiltersCarryTheJob) {
  for (const char16_t *f : {u"filterA.dll", u"filterB.dll"})
    ASSERT_TRUE(prntest::InstallHostFile(*machine, channeltest::kFilterBuilt, InDriverFolder(f)));
  auto writeIni = [&](const std::string &a) {
    zepttest::WriteHostFile(machine->HostPath(InDriverFolder(u"ZEPTPLUG.ini")),
                            "[iZEPTFilter]\nCount=2\nPluginID0=A\nPluginID1=B\n[A]\nInstallPath=" + a +
                                "\n[B]\nInstallPath=filterB.dll\n");
  };
  const std::string dir = channeltest::Narrow(InDriverFolder(u""));
  writeIni("filterA.dll");
  Pdev *pdev = Make();
  ASSERT_NE(pdev, nullptr);
  ASSERT_TRUE(pdev->filter.inUse);
  ASSERT_TRUE(StartDoc(pdev, u"Filtered"));
  ASSERT_NE(pdev->filter.chain, nullptr);
  ASSERT_EQ(pdev->filter.chain->count, 4u);
  EXPECT_EQ(std::string(pdev->filter.chain->strings[0]), dir + "filterA.dll");
  EXPECT_EQ(std::string(pdev->filter.chain->strings[1]), dir + "filterB.dll");
  EXPECT_EQ(std::string(pdev->filter.chain->strings[2]), dir + "zeptout.DLL");
  EXPECT_EQ(pdev->filter.chain->strings[3], nullptr);
  FilterControl a{GetModuleHandleW((LPCWSTR)InDriverFolder(u"filterA.dll").c_str())};
  ASSERT_NE(a.module, nullptr);
  EXPECT_EQ(pdev->stream.channel.library, a.module) << "the library loads the first filter only";
  ASSERT_TRUE(StartPage(pdev));
  ASSERT_TRUE(SendPage(pdev));
  const std::string log = a.Log();
  const std::string bytes = EndDoc(pdev);
  EXPECT_EQ(Shape(bytes), "F3:164 F3:31 F4:71 F0:0 F5:20 F1:1");
  EXPECT_EQ(log.substr(0, log.find('\n', log.find("Open"))),
            "GetInterface 256\nOpen " + dir + "filterA.dll " + dir + "filterB.dll " + dir + "zeptout.DLL");
  EXPECT_NE(log.find("StartDoc " + std::to_string(job) + "\nStartPage\n"), std::string::npos) << log;
  EXPECT_EQ(GetModuleHandleW((LPCWSTR)InDriverFolder(u"filterA.dll").c_str()), nullptr) << "freed at the end";

  // A first filter that cannot be loaded gives way to the output library.
  writeIni("missing.dll");
  pdev = Make();
  ASSERT_NE(pdev, nullptr);
  ASSERT_TRUE(pdev->filter.inUse);
  ASSERT_TRUE(StartDoc(pdev, u"Fallback"));
  EXPECT_FALSE(pdev->filter.inUse);
  EXPECT_EQ(pdev->filter.filters, nullptr);
  EXPECT_NE(pdev->stream.channel.library, nullptr);
  ASSERT_TRUE(StartPage(pdev));
  ASSERT_TRUE(SendPage(pdev));
  EXPECT_EQ(Shape(EndDoc(pdev)), "F3:164 F3:31 F4:71 F0:0 F5:20 F1:1");

  // A first name that is no filter cannot be bound: the document fails.
  writeIni("zeptout.DLL");
  pdev = Make();
  ASSERT_NE(pdev, nullptr);
  EXPECT_FALSE(StartDoc(pdev, u"Unbound"));
  EXPECT_FALSE(pdev->filter.inUse);
  EXPECT_EQ(pdev->stream.channel.library, nullptr);
  AbortPrinter(printer);

  // A filter whose IZEPTGetInterface refuses cannot be bound either.
  writeIni("filterA.dll");
  FilterControl early{LoadLibraryW((LPCWSTR)InDriverFolder(u"filterA.dll").c_str())};
  ASSERT_NE(early.module, nullptr);
  early.Set("interface");
  pdev = Make();
  ASSERT_NE(pdev, nullptr);
  EXPECT_FALSE(StartDoc(pdev, u"Refusing"));
  EXPECT_EQ(early.Log(), "GetInterface 256\n");
  AbortPrinter(printer);
  early.Set(nullptr);
  FreeLibrary(early.module);

  // A filter that refuses the end of a page fails it.
  writeIni("filterA.dll");
  pdev = Make();
  ASSERT_NE(pdev, nullptr);
  ASSERT_TRUE(StartDoc(pdev, u"Refused"));
  FilterControl refusing{GetModuleHandleW((LPCWSTR)InDriverFolder(u"filterA.dll").c_str())};
  refusing.Set("endpage");
  ASSERT_TRUE(StartPage(pdev));
  EXPECT_FALSE(SendPage(pdev));
  EXPECT_TRUE(pdev->flags & PDEV_WRITE_FAILED);
  EXPECT_EQ(Shape(EndDoc(pdev)), "F3:164 F3:30 F4:71 F0:0");
}

// Job strings set by escape before DrvStartDoc survive its refresh when they are not empty; an
// empty one leaves the devmode's text. The telephone line is always set back.
TEST_F(FramingTest, JobStringsSurviveTheRefresh) {
  struct Row {
    WORD item;
    ULONG escape;
    const char *escaped;  // null: no escape
    const char *inDevmode;
    const char *after;
  };
  const Row kRows[] = {
      {204, ESCAPE_OWNER_NAME, "0123456789abcdef", "dm-owner", "0123456789abcdef"},
      {204, ESCAPE_OWNER_NAME, "", "dm-owner", "dm-owner"},
      {203, ESCAPE_USER_CODE, "12345678", "", "12345678"},
      {231, ESCAPE_TEL_NO, "0123-456-789", "5550000", "0123-456-789"},
      {207, ESCAPE_JOB_PASSWORD, nullptr, "dmpass", "dmpass"},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    std::string devmodeText(80, '\0');
    memcpy(devmodeText.data(), r.inDevmode, strlen(r.inDevmode));
    Pdev *pdev = Make([&](DriverContext *c) {
      ItemSetValueById(c, r.item, ULONGLONG(ULONG_PTR(devmodeText.c_str())));
      ItemSetValueById(c, 232, 3);
    });
    ASSERT_NE(pdev, nullptr) << "row " << i;
    SURFOBJ s = SurfaceOf(pdev);
    if (r.escaped) {
      EXPECT_EQ(1u, DrvEscape(&s, r.escape, ULONG(strlen(r.escaped) + 1), (PVOID)r.escaped, 0, nullptr)) << "row " << i;
    }
    EXPECT_EQ(1u, DrvEscape(&s, ESCAPE_TEL_LINE, 2, (PVOID) "9", 0, nullptr)) << "row " << i;
    ASSERT_TRUE(StartDoc(pdev, u"Strings")) << "row " << i;
    EXPECT_STREQ(r.after, reinterpret_cast<const char *>(ItemGetValueById(pdev->context, r.item, nullptr))) << "row " << i;
    EXPECT_EQ(9u, ItemGetValueById(pdev->context, 232, nullptr)) << "row " << i;
    EXPECT_EQ(1u, ItemGetValueById(pdev->context, 561, nullptr)) << "row " << i << ": the preview flag";
    EndDoc(pdev);
  }
}

// The default output size is A4 on this printer; notification 37 is counted.
int gCollateNotices = 0;
INT AnswerA4(DriverContext *, DWORD code, void *record, void *) {
  if (code == FEATURE_NOTIFY_DEFAULT_OUTPUT_SIZE) static_cast<NotifyAnswer *>(record)->answer = 1;
  if (code == 37) gCollateNotices++;
  return 0;
}
const FeatureHandlerSet kA4Set[] = {{0, nullptr, nullptr, nullptr, AnswerA4}};

// The collate request and the paper substitutions as DrvStartDoc applies them (here on the
// document's settings as the items give them), and the private devmode block written with them
// undone: it still carries the job's own output paper, and the page after it prints with the
// substitution again.
TEST_F(FramingTest, CollateAndPaperSubstitutions) {
  struct Row {
    DWORD frontFunc;    // zdmFrontFunc bits 0x8 fit, 0x20 paper class
    LONG outPaper;      // zdmOutPaperSize of the job
    SHORT paper;        // dmPaperSize
    LONG nup, scale, scaleType;
    BOOL collateField;  // DM_COLLATE in dmFields
    SHORT collate;
    LONG sortBefore;    // zdmFuncSelectSort (one bit)
    LONG substituted, scaleAfter, scaleTypeAfter, sortAfter;
  };
  const Row kRows[] = {
      {0x8, 1025, 8, 0, 0, 0, TRUE, 1, 0, 9, 1, 2, 1},      // fit: A3 to A4, scaling on with type 2
      {0x8, 1025, 8, 1, 0, 0, FALSE, 0, 1, 9, 0, 0, 0},     // N-up: the size only; no collate field: no sort
      {0x8, 1025, 9, 0, 0, 0, TRUE, 0, 0, 1025, 0, 0, 0},   // A4 itself: no fit; collate 0: no sort
      {0x20, 1024, 12, 0, 0, 0, TRUE, 1, 0, 9, 1, 1, 1},    // paper class: B4 to A4, scale type 1
      {0x20, 1024, 12, 0, 1, 3, TRUE, 1, 0, 9, 1, 3, 1},    // scaled otherwise: the size only
      // 5
      {0x20, 1026, 11, 0, 0, 0, TRUE, 2, 1, 1026, 0, 0, 0},  // A5 is of no class: the record only; collate 2: no sort
      {0x28, 5, 8, 0, 0, 0, TRUE, 1, 0, 5, 0, 0, 1},         // no automatic output paper
      {0x8, 1025, 9, 0, 0, 0, TRUE, 0, 1, 1025, 0, 0, 0},    // the application's collate 0 turns the sort off
  };
  const ItemRow *row46 = nullptr;
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    Pdev *pdev = Make();
    ASSERT_NE(pdev, nullptr) << "row " << i;
    DriverContext *context = pdev->context;
    FeatureHandlersFree(context);
    ASSERT_EQ(DWORD(ERROR_SUCCESS), FeatureHandlersCreateFrom(context, kA4Set, 1)) << "row " << i;
    gCollateNotices = 0;
    ASSERT_TRUE(StartDoc(pdev, u"Paper")) << "row " << i;
    EXPECT_EQ(1, gCollateNotices) << "row " << i << ": raised by DrvStartDoc";
    ItemSetValueById(context, 348, ULONGLONG(r.frontFunc));
    ItemSetValueById(context, 383, 1);  // zdmExtOutput2A4Fit
    ItemSetValueById(context, 46, ULONGLONG(r.outPaper));
    ItemSetValueById(context, 8, ULONGLONG(r.paper));
    ItemSetValueById(context, 56, ULONGLONG(r.nup));
    ItemSetValueById(context, 55, ULONGLONG(r.scale));
    ItemSetValueById(context, 87, ULONGLONG(r.scaleType));
    ItemSetValueById(context, 61, ULONGLONG(r.sortBefore));
    DEVMODEW *dm = reinterpret_cast<DEVMODEW *>(context->devmode);
    dm->dmFields = r.collateField ? dm->dmFields | DM_COLLATE : dm->dmFields & ~DWORD(DM_COLLATE);
    dm->dmCollate = r.collate;
    DocApplyCollateAndPaper(context, &pdev->substitutions);
    EXPECT_EQ(2, gCollateNotices) << "row " << i;
    EXPECT_EQ(ULONGLONG(r.substituted), ItemGetValueById(context, 46, nullptr)) << "row " << i;
    EXPECT_EQ(ULONGLONG(r.scaleAfter), ItemGetValueById(context, 55, nullptr)) << "row " << i;
    EXPECT_EQ(ULONGLONG(r.scaleTypeAfter), ItemGetValueById(context, 87, nullptr)) << "row " << i;
    EXPECT_EQ(ULONGLONG(r.sortAfter), ItemGetValueById(context, 61, nullptr)) << "row " << i;
    pdev->settings.judgeHook = 1;  // the graphics library's environment never sets item 705 itself
    ASSERT_TRUE(StartPage(pdev)) << "row " << i;
    EXPECT_EQ(ULONGLONG(r.substituted), ItemGetValueById(context, 46, nullptr)) << "row " << i << ": substituted again";
    EXPECT_FALSE(pdev->substitutions.fit.active || pdev->substitutions.paperClass.active) << "row " << i;
    ASSERT_TRUE(SendPage(pdev)) << "row " << i;
    std::string block = Payload(EndDoc(pdev), 0xF7);
    ASSERT_EQ(block.size(), size_t(DEVMODE_TOTAL_SIZE)) << "row " << i;
    if (!row46) row46 = ItemFindById(context, 46);
    ASSERT_NE(row46, nullptr);
    const BYTE *field = ItemGetBufferAddress(reinterpret_cast<BYTE *>(block.data()), DWORD(block.size()), row46);
    ASSERT_NE(field, nullptr) << "row " << i;
    EXPECT_EQ(ULONGLONG(r.outPaper), ItemReadStoredValue(field, row46->type)) << "row " << i << ": the block's output paper";
    row46 = nullptr;
  }
}

// PASSTHROUGH on page 1 of a job-binder job: the bytes reach the channel unframed right after
// the job-start material, drawing buffered before them is dropped, and the job is otherwise the
// one without them. Count bytes past the input are refused.
TEST_F(FramingTest, PassThroughOnTheBinderPage) {
  auto binder = [](DriverContext *c) { ItemSetValueById(c, 704, ItemGetValueById(c, 704, nullptr) | 1); };
  Pdev *plain = Make(binder);
  ASSERT_NE(plain, nullptr);
  const std::string without = Document(plain, u"Bound", 2);
  ASSERT_EQ(Shape(without), "F3:164 F3:28 F4:71 F0:0 F5:20 F1:1");
  const size_t jobStart = 8 + 164 + 8 + 28;

  Pdev *pdev = Make(binder);
  ASSERT_NE(pdev, nullptr);
  ASSERT_TRUE(StartDoc(pdev, u"Bound"));
  ASSERT_TRUE(StartPage(pdev));
  SURFOBJ s = SurfaceOf(pdev);
  const std::string raw("\x1b%-12345X@PJL RAW\r\n\0\xff", 21);
  std::string input(2, '\0');
  const WORD count = WORD(raw.size());
  memcpy(input.data(), &count, 2);
  input += raw;
  ASSERT_TRUE(RecPageBegin(&pdev->stream, 1, 1, 600, 600));  // buffered drawing, dropped by the flush
  EXPECT_EQ(0xFFFFFFFFu, DrvEscape(&s, PASSTHROUGH, ULONG(input.size() - 1), input.data(), 0, nullptr));
  EXPECT_EQ(ULONG(raw.size()), DrvEscape(&s, PASSTHROUGH, ULONG(input.size()), input.data(), 0, nullptr));
  ASSERT_TRUE(SendPage(pdev));
  ASSERT_TRUE(StartPage(pdev));
  ASSERT_TRUE(SendPage(pdev));
  const std::string with = EndDoc(pdev);
  const std::string golden = without.substr(0, jobStart) + raw + without.substr(jobStart);
  EXPECT_EQ(golden, with) << zepttest::DescribeDifference(golden, with);
}

// Secrets set by escape reach neither the private devmode block nor the context a disabled Pdev
// leaves parked in the context cache.
TEST_F(FramingTest, SecretsLeaveNothingBehind) {
  struct Secret {
    ULONG escape;
    const char *text;
  };
  const Secret kSecrets[] = {{ESCAPE_USER_CODE, "uc-7733"},       {ESCAPE_JOB_PASSWORD, "jp-4411"},
                             {ESCAPE_STORED_PASSWORD, "sp-9911"}, {ESCAPE_AUTH_NETWORK_KEY, "key-5522-network"},
                             {ESCAPE_AUTH_PASSWORD, "auth-6644-pass"}};
  Pdev *pdev = Make();
  ASSERT_NE(pdev, nullptr);
  SURFOBJ s = SurfaceOf(pdev);
  for (size_t r = 0; r < std::size(kSecrets); r++)
    ASSERT_EQ(1u, DrvEscape(&s, kSecrets[r].escape, ULONG(strlen(kSecrets[r].text) + 1), (PVOID)kSecrets[r].text, 0,
                            nullptr))
        << "row " << r;
  ASSERT_TRUE(StartDoc(pdev, u"Secrets"));
  ASSERT_STREQ("jp-4411", reinterpret_cast<const char *>(ItemGetValueById(pdev->context, 207, nullptr)));
  pdev->settings.judgeHook = 1;  // the graphics library's environment never sets item 705 itself
  ASSERT_TRUE(StartPage(pdev));
  ASSERT_TRUE(SendPage(pdev));
  const std::string bytes = EndDoc(pdev);
  DrvDisablePDEV(reinterpret_cast<DHPDEV>(pdev));
  std::vector<std::string> parked;
  for (DWORD cache = 1; cache <= 2; cache++)
    for (DWORD i = 0; i < CTX_CACHE_SLOTS; i++)
      if (const DriverContext *c = CtxCacheGetSlots(cache)[i].context)
        parked.emplace_back(reinterpret_cast<const char *>(c->devmode), DevmodeGetBufferSize());
  ASSERT_FALSE(parked.empty()) << "the Pdev's context is parked";
  for (size_t r = 0; r < std::size(kSecrets); r++) {
    EXPECT_EQ(bytes.find(kSecrets[r].text), std::string::npos) << "row " << r << ": in the job";
    for (const std::string &devmode : parked)
      EXPECT_EQ(devmode.find(kSecrets[r].text), std::string::npos) << "row " << r << ": in a parked context";
  }
}

}  // namespace

}  // namespace test_framing
