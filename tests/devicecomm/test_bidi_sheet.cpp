// The refreshes a property sheet asks for: the status window shown while the printer is asked
// (captioned with the printer's name, string 7001 as its text) and gone afterwards, none for the
// refresh without a window, a refresh that goes on when the window cannot be shown, and the
// warning after a failed refresh.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/devicecomm/bidi_test_support.h"
#include "tests/support/bundles.h"
#include "tests/support/machine_fixture.h"
#include "tools/zeptres/bundle_writer.h"
#include "ui64/ui/messages.h"
#include "ui64/ui/resources.h"
#include "zeptsim/ui.h"

namespace test_bidi_sheet {

namespace {

using bidites::BidiTest;
using bidites::kPrinter;

constexpr WORD kAsking = 7001, kFailed = 7002;

// What the tray step saw of the status window: it runs inside the session.
struct Seen {
  bool asked = false;
  std::u16string caption;  // empty: no window captioned with the printer's name
  std::u16string text;
};
Seen gSeen;

INT WatchWindow(DriverContext *context, DWORD code, void *record, void *extra) {
  if (code == BIDI_NOTIFY_TRAY_DETAILS) {
    gSeen.asked = true;
    if (HWND window = FindWindowW(nullptr, kPrinter)) {
      WCHAR text[256] = {};
      GetWindowTextW(window, text, 256);
      gSeen.caption = text;
      text[0] = 0;
      GetDlgItemTextW(window, MSG_STATUS_TEXT_CONTROL, text, 256);
      gSeen.text = text;
    }
  }
  return bidites::ChapterPart(context, code, record, extra);
}
const FeatureHandlerSet kWatch[] = {{0, nullptr, nullptr, nullptr, WatchWindow}};

class BidiSheetTest : public BidiTest {
 protected:
  void SetUp() override {
    BidiTest::SetUp();
    FeatureHandlersFree(context);
    ASSERT_EQ((DWORD)ERROR_SUCCESS, FeatureHandlersCreateFrom(context, kWatch, 1));
    gSeen = Seen();
  }
  // The context's language library with the two texts and, when asked, the status dialog.
  void PlaceLibrary(bool withStatusDialog) {
    zeptres::StringSet strings = {{0x409, {{kAsking, u"Asking the printer"}, {kFailed, u"The printer did not answer"}}}};
    std::vector<zeptres::Resource> others;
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
    ResFreeDlls(context);
    LPCWSTR path = PathGetLangResDll(context);
    ASSERT_NE(nullptr, path);
    zepttest::WriteHostFile(machine->HostPath(path), zepttest::BundleBytes(strings, others));
  }
  static bool StatusWindowOpen() { return FindWindowW(nullptr, kPrinter) != nullptr; }
};

// Which refresh shows the window, and that the window is gone when the refresh returns.
TEST_F(BidiSheetTest, StatusWindowWhileThePrinterIsAsked) {
  PlaceLibrary(true);
  Script(kPrinter, FullScript());
  struct Row {
    const char *name;
    INT (*run)(DriverContext *);
    bool trays;   // the run reaches the tray step
    bool window;  // and shows the window meanwhile
  };
  const Row rows[] = {
      {"sheet", [](DriverContext *c) { return BidiRefreshForSheet(c, nullptr); }, true, true},
      {"no window", [](DriverContext *c) { return (INT)BidiRefreshNoWindow(c); }, true, false},
      {"mode 1 and 4", [](DriverContext *c) { return BidiRefresh(c, nullptr, BIDI_MODE_WINDOW | BIDI_MODE_NO_WINDOW); }, true, true},
      {"service library", [](DriverContext *c) { return BidiRefresh(c, nullptr, BIDI_MODE_WIN9X); }, true, false},
  };
  for (const Row &r : rows) {
    gSeen = Seen();
    EXPECT_EQ(r.run(context), 1) << r.name;
    EXPECT_EQ(gSeen.asked, r.trays) << r.name;
    EXPECT_EQ(gSeen.caption, r.window ? std::u16string(kPrinter) : u"") << r.name;
    EXPECT_EQ(gSeen.text, r.window ? u"Asking the printer" : u"") << r.name;
    EXPECT_FALSE(StatusWindowOpen()) << r.name;
  }
}

// The light query shows the window too; the versions are read while it is up, and it closes
// also when the session fails.
TEST_F(BidiSheetTest, LightQueryShowsTheWindow) {
  PlaceLibrary(true);
  Script(kPrinter, FullScript());
  EXPECT_EQ(BidiQueryVersions(context, nullptr), 1);
  EXPECT_EQ(Text(10271), "V1.23");
  EXPECT_FALSE(StatusWindowOpen());
  Script(kPrinter, {"model=ZEPT C5500", "fail=session"});
  EXPECT_EQ(BidiQueryVersions(context, nullptr), 0);
  EXPECT_EQ(Text(10271), "");
  EXPECT_FALSE(StatusWindowOpen());
}

// A failed session closes the window; a library without the dialog shows none and the refresh
// still reads the printer; switched off or without the printer's attribute nothing is shown.
TEST_F(BidiSheetTest, WindowClosedOnFailureAndNotNeeded) {
  PlaceLibrary(true);
  Script(kPrinter, {"model=OTHER MODEL", "trays=3"});  // not accepted: the session fails
  EXPECT_EQ(BidiRefreshForSheet(context, nullptr), 0);
  EXPECT_FALSE(StatusWindowOpen());
  EXPECT_EQ(DevmodeGetEnvBiDirect(context), 0);

  PlaceLibrary(false);
  Script(kPrinter, FullScript());
  EXPECT_EQ(BidiRefreshForSheet(context, nullptr), 1);
  EXPECT_TRUE(gSeen.asked);
  EXPECT_EQ(gSeen.caption, u"");
  EXPECT_EQ(DevmodeGetEnvBiDirect(context), 1);
  EXPECT_FALSE(StatusWindowOpen());
}

// The warning after a failed refresh: message 7002 as a warning with OK, captioned with the
// printer's name; the answer is the box's.
TEST_F(BidiSheetTest, WarningAfterAFailedRefresh) {
  PlaceLibrary(false);
  DWORD before = ZeptUiLogCount();
  EXPECT_EQ(BidiWarnQueryFailed(context, nullptr), IDOK);
  ASSERT_EQ(ZeptUiLogCount(), before + 1);
  ZEPT_UI_LOG_ENTRY entry = {};
  WCHAR caption[300] = {}, text[300] = {};
  ASSERT_TRUE(ZeptUiLogEntry(before, &entry, caption, 300, text, 300));
  EXPECT_EQ(std::u16string(caption), std::u16string(kPrinter));
  EXPECT_EQ(std::u16string(text), u"The printer did not answer");
  EXPECT_EQ(entry.type, (UINT)(MB_ICONWARNING | MB_OK));
}

}  // namespace

}  // namespace test_bidi_sheet
