// The library's message boxes as the machine's responder logs them: the record's texts, inserts
// (hostile formats among them), framing and caption, refused records, the wrappers' styles and
// owners, the system error texts, and the modeless status window from the language library.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <windows.h>
#include <winspool.h>
#include "core/items/item_values.h"
#include "core/model/model_image.h"
#include "core/system/memory.h"
#include "tests/core/ctx_test_support.h"
#include "tests/core/item_test_context.h"
#include "tests/core/model_test_support.h"
#include "tests/support/bundles.h"
#include "tools/zeptres/bundle_writer.h"
#include "ui64/ui/message_format.h"
#include "ui64/ui/messages.h"
#include "ui64/ui/resources.h"
#include "zeptsim/ui.h"

namespace test_messages {

namespace {

using prntest::InDriverFolder;
using prntest::kPrinter;

// kMissing is left out of the string table that PlaceLibrary writes, so a record naming it
// exercises the path where no string is found.
constexpr WORD kTray = 20100, kPages = 20101, kHostile = 20102, kPlain = 20103, kCaption = 20104, kMissing = 20199;
constexpr WORD kStatusText = 20200;
// SetUp gives this item the value 1. The model names zept148res.dll, yet with that value the
// tests' strings are found in zept148rus.dll, the name PlaceLibrary writes.
constexpr WORD kItemLanguage = 169;

// Holds its own copies of the strings, because LoggedSince reads every log entry into buffers that
// last for one pass of its loop.
struct Box {
  std::u16string caption, text;
  UINT type = 0;
  int answer = 0;
};

// The boxes the responder logged for the process's user since `from`.
std::vector<Box> LoggedSince(DWORD from) {
  std::vector<Box> out;
  DWORD count = ZeptUiLogCount();
  for (DWORD i = from; i < count; i++) {
    ZEPT_UI_LOG_ENTRY entry = {};
    // The sizes are in characters and must hold the longest box a test shows:
    // LongTextsAreShownWhole produces 6018 characters, which fits in 8192.
    std::vector<WCHAR> caption(4096), text(8192);
    if (!ZeptUiLogEntry(i, &entry, caption.data(), (DWORD)caption.size(), text.data(), (DWORD)text.size())) break;
    out.push_back({caption.data(), text.data(), entry.type, entry.answer});
  }
  return out;
}

// Each test runs against a real printer handle and a small compiled model, both lent to a test
// context. Tests note ZeptUiLogCount before a call and read what was shown through LoggedSince, so
// earlier boxes don't disturb the result.
class MessagesTest : public ctxtest::CtxPrinterTest {
 protected:
  void SetUp() override {
    CtxPrinterTest::SetUp();
    printer = Open(kPrinter);
    ASSERT_NE(nullptr, printer);
    state = zepttest::CompileModelText("*UIResDLLName: \"zept148res.dll\"\n*OpenUI *ZVX_IDC_PRESET_CHOICE_COLOR: PickOne\n*CloseUI\n");
    // A failed compile leaves the model null too, so the one assertion below covers both steps.
    model = state ? ModelImageBuild(state) : nullptr;
    ASSERT_NE(nullptr, model);
    tc = itemtest::MakeTestContext(false);
    // Both printer fields borrow the same handle; the fixture still owns it and closes it once in
    // TearDown.
    tc->context.printer = printer;
    tc->context.printer2 = printer;
    tc->context.model = model;
    ItemSetValueById(&tc->context, kItemLanguage, 1);  // English
  }
  void TearDown() override {
    // googletest runs TearDown even when an assertion in SetUp failed, so tc may still be null
    // here. The libraries go first because releasing them needs the context, and the model is
    // freed only after the context that points to it.
    if (tc) ResFreeDlls(&tc->context);
    tc.reset();
    CompileStateFree(state);
    MemFree(model);
    ClosePrinter(printer);
    CtxPrinterTest::TearDown();
  }
  // The English language library with the test strings and, when asked, the status dialog.
  void PlaceLibrary(bool withStatusDialog) {
    zeptres::StringSet strings = {{0x409,
                                   {
                                       {kTray, u"Tray %s is empty"},
                                       {kPages, u"%d of %d pages, %n %s"},
                                       {kHostile, u"%s%s%s"},
                                       {kPlain, u"Plain 100%%"},
                                       {kCaption, u"Caption Text"},
                                       {kStatusText, u"Asking the printer"},
                                   }}};
    std::vector<zeptres::Resource> others;
    // Without this resource the strings still load but the status window can't be created, which
    // StatusWindow checks first.
    if (withStatusDialog) {
      std::ifstream in(ZEPT_SOURCE_DIR "/data/resources/pages/4006.dlg");
      std::stringstream text;
      text << in.rdbuf();
      zeptres::Resource dialog;
      dialog.type = 5;  // RT_DIALOG
      dialog.id = MSG_STATUS_DIALOG;
      dialog.language = 0x409;
      std::string why;
      ASSERT_TRUE(zeptres::CompileDialog(text.str(), dialog.bytes, why)) << why;
      others.push_back(dialog);
    }
    // A test may place the library twice. Releasing what the context has loaded makes the next
    // lookup read the new file; otherwise it could keep using a copy without the dialog.
    ResFreeDlls(context());
    zepttest::WriteHostFile(machine->HostPath(InDriverFolder(u"zept148rus.dll")), zepttest::BundleBytes(strings, others));
  }
  DriverContext *context() { return &tc->context; }

  HANDLE printer = nullptr;
  CompileState *state = nullptr;
  CompiledModel *model = nullptr;
  std::unique_ptr<itemtest::TestContext> tc;
};

TEST_F(MessagesTest, RecordsAsTheResponderSeesThem) {
  PlaceLibrary(false);
  // Nine numbers are one above the limit of eight, so only the first is used: "%d of %d pages"
  // becomes "1 of %d pages". The two numbers below fill both places and give "3 of 4 pages".
  const WORD nine[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  const WORD two[] = {3, 4};
  const std::u16string name(kPrinter);
  // In the rows, kind 0 leaves the string unformatted, so "100%%" keeps both signs. Kind 1 with a
  // null text shows the raw string, while a text given with kind 0, or kind 2 with a zero count,
  // refuses the whole record.
  const struct {
    MessageRecord record;
    int queued;  // an answer queued first; 0: none
    int answer;
    const char16_t *caption;  // null: nothing shown
    const char16_t *text;
    UINT type;
  } rows[] = {
      {{kTray, 0, MB_ICONWARNING, MB_OK, nullptr, 1, 0, u"A4", nullptr}, 0, IDOK, name.c_str(), u"Tray A4 is empty", 0x30},
      {{kTray, 0, MB_ICONWARNING, MB_OK, nullptr, 1, 0, nullptr, nullptr}, 0, IDOK, name.c_str(), u"Tray %s is empty", 0x30},
      {{kPages, 0, 0, MB_OK, nullptr, 2, 9, nine, nullptr}, 0, IDOK, name.c_str(), u"1 of %d pages, %n %s", 0},
      {{kPages, 0, 0, MB_OK, nullptr, 2, 2, two, nullptr}, 0, IDOK, name.c_str(), u"3 of 4 pages, %n %s", 0},
      {{kHostile, 0, 0, MB_OK, nullptr, 1, 0, u"%n", nullptr}, 0, IDOK, name.c_str(), u"%n%s%s", 0},
      {{kPlain, kCaption, 0x40, MB_OKCANCEL, u"Lead", 0, 0, nullptr, u"Trail"}, IDCANCEL, IDCANCEL, u"Caption Text",  // 5
       u"Lead\r\n\r\nPlain 100%%\r\n\r\nTrail\r\n\r\n", 0x41},
      {{kMissing, 0, 0, MB_YESNO, u"Only", 0, 0, nullptr, nullptr}, 0, IDYES, name.c_str(), u"Only\r\n\r\n", 4},
      {{kTray, 0, 0, MB_OK, nullptr, 0, 0, u"A4", nullptr}, 0, 0, nullptr, nullptr, 0},  // inserts without a kind
      {{kPages, 0, 0, MB_OK, nullptr, 2, 0, two, nullptr}, 0, 0, nullptr, nullptr, 0},   // kind 2 without a count
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    const auto &k = rows[r];
    // Only the OK/Cancel row queues an answer. The others rely on the responder's own choice,
    // which is IDOK for an OK box and IDYES for a Yes/No box.
    if (k.queued) {
      ASSERT_TRUE(ZeptUiQueueAnswers(&k.queued, 1)) << "row " << r;
    }
    DWORD before = ZeptUiLogCount();
    EXPECT_EQ(UiShowMessageRecord(context(), &k.record, nullptr), k.answer) << "row " << r;
    std::vector<Box> boxes = LoggedSince(before);
    // A refused record returns 0 and must leave no log entry; the checks below would index an
    // empty vector.
    if (!k.caption) {
      EXPECT_TRUE(boxes.empty()) << "row " << r;
      continue;
    }
    ASSERT_EQ(boxes.size(), 1u) << "row " << r;
    // Caption id 0 falls back to the printer's name; the row with kCaption takes its caption from
    // the library instead.
    EXPECT_EQ(boxes[0].caption, std::u16string(k.caption)) << "row " << r;
    EXPECT_EQ(boxes[0].text, std::u16string(k.text)) << "row " << r;
    // The type is the record's icon and button values combined, for example 0x40 with MB_OKCANCEL
    // (1) gives 0x41.
    EXPECT_EQ(boxes[0].type, k.type) << "row " << r;
  }
  DWORD before = ZeptUiLogCount();
  EXPECT_EQ(UiShowMessageRecord(context(), nullptr, nullptr), 0);
  EXPECT_EQ(ZeptUiLogCount(), before);
}

// Long framing texts and inserts are shown whole: the buffers grow with them.
TEST_F(MessagesTest, LongTextsAreShownWhole) {
  PlaceLibrary(false);
  const std::u16string lead(3000, u'L'), insert(3000, u'i');
  MessageRecord record = {kTray, 0, 0, MB_OK, lead.c_str(), 1, 0, insert.c_str(), nullptr};
  DWORD before = ZeptUiLogCount();
  EXPECT_EQ(UiShowMessageRecord(context(), &record, nullptr), IDOK);
  std::vector<Box> boxes = LoggedSince(before);
  ASSERT_EQ(boxes.size(), 1u);
  // The length is 3000 + 4 for the blank line + 5 + 3000 + 9 = 6018 characters, so a fixed cut in
  // either the formatting or the framing would show here.
  EXPECT_EQ(boxes[0].text, lead + u"\r\n\r\nTray " + insert + u" is empty");
}

TEST_F(MessagesTest, WrappersAndSystemErrors) {
  PlaceLibrary(false);
  const std::u16string name(kPrinter);
  DWORD before = ZeptUiLogCount();
  EXPECT_EQ(UiShowWarning(context(), nullptr, kPlain), IDOK);
  EXPECT_EQ(UiShowWarningOkCancel(context(), nullptr, kPlain), IDOK);
  EXPECT_EQ(UiShowWarningWithText(context(), nullptr, kTray, u"B5"), IDOK);
  EXPECT_EQ(UiShowMessage(context(), nullptr, kPlain, MB_ICONINFORMATION, MB_YESNO), IDYES);
  EXPECT_EQ(UiShowSystemError(context(), ERROR_ACCESS_DENIED, nullptr), 1);
  // This call still returns 1, so the return value doesn't tell whether a box appeared. That is
  // why six calls leave five boxes.
  EXPECT_EQ(UiShowSystemError(context(), 0x2FFFFFFF, nullptr), 1);  // no text: nothing shown
  std::vector<Box> boxes = LoggedSince(before);
  ASSERT_EQ(boxes.size(), 5u);
  const struct {
    UINT type;
    // The last text is null because it comes from the system's message table; it is compared
    // separately below.
    const char16_t *text;
  } want[] = {{0x30, u"Plain 100%%"}, {0x31, u"Plain 100%%"}, {0x30, u"Tray B5 is empty"}, {0x44, u"Plain 100%%"}, {0x30, nullptr}};
  for (size_t i = 0; i < std::size(want); i++) {
    EXPECT_EQ(boxes[i].type, want[i].type) << "box " << i;
    EXPECT_EQ(boxes[i].caption, name) << "box " << i;
    if (want[i].text) {
      EXPECT_EQ(boxes[i].text, std::u16string(want[i].text)) << "box " << i;
    }
  }
  WCHAR system[512] = {};
  // Inserts are ignored since no arguments are passed. The box must match this text exactly,
  // including any line break at its end.
  ASSERT_GT(FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, ERROR_ACCESS_DENIED, 0,
                           system, 512, nullptr),
            0u);
  EXPECT_EQ(boxes[4].text, std::u16string(system));
}

// Without the language library the box shows only its framing and the caption.
TEST_F(MessagesTest, WithoutTheLanguageLibrary) {
  // PlaceLibrary is not called, so the string is empty, yet the blank line that separates it from
  // the trailing text is still written.
  MessageRecord record = {kTray, 0, 0, MB_OK, nullptr, 1, 0, u"A4", u"Trail"};
  DWORD before = ZeptUiLogCount();
  EXPECT_EQ(UiShowMessageRecord(context(), &record, nullptr), IDOK);
  std::vector<Box> boxes = LoggedSince(before);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, u"\r\n\r\nTrail\r\n\r\n");
  EXPECT_EQ(boxes[0].caption, std::u16string(kPrinter));
  EXPECT_EQ(UiShowStatusWindow(context(), kStatusText), nullptr);
}

TEST_F(MessagesTest, StatusWindow) {
  PlaceLibrary(false);
  // The library and its string are present here, so the null result comes from the absent dialog
  // alone.
  EXPECT_EQ(UiShowStatusWindow(context(), kStatusText), nullptr);  // no dialog 4006
  PlaceLibrary(true);
  HWND window = UiShowStatusWindow(context(), kStatusText);
  ASSERT_NE(window, nullptr) << GetLastError();
  WCHAR text[256] = {};
  EXPECT_GT(GetWindowTextW(window, text, 256), 0);
  EXPECT_EQ(std::u16string(text), std::u16string(kPrinter));
  EXPECT_GT(GetDlgItemTextW(window, MSG_STATUS_TEXT_CONTROL, text, 256), 0u);
  EXPECT_EQ(std::u16string(text), u"Asking the printer");
  EXPECT_TRUE(UiCloseStatusWindow(window));
  EXPECT_FALSE(IsWindow(window));
  // Clearing the last error first proves that the second close sets ERROR_INVALID_WINDOW_HANDLE
  // itself.
  SetLastError(0);
  EXPECT_FALSE(UiCloseStatusWindow(window));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_WINDOW_HANDLE);
  EXPECT_EQ(UiShowStatusWindow(nullptr, kStatusText), nullptr);
}

}  // namespace

}  // namespace test_messages
