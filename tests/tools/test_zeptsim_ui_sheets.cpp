// zeptsim ui open PRINTER document|device: the printer's sheets opened as applications open them
// and driven by scripted input. Every page of the document sheet against its golden shot (at most
// 0.5 % of the pixels may differ); OK, Cancel and Apply-then-Cancel with the settings they give
// back; the device sheet for an administrator and for a user without permission, the printer
// republished at every call of its sheet function; the common UI taken from the system folder
// only, and a machine without it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include <png.h>
#include <windows.h>
#include <prsht.h>
#include <winspool.h>
#include "tests/support/zeptsim_fixture.h"
#include "tests/support/golden_shot.h"
#include "zeptsim/spooler.h"
#include "zeptsim/ui_input.h"
#include "zeptsim/users.h"

namespace test_zeptsim_ui_sheets {

namespace {

using zepttest::CommandResult;
using zepttest::ExpectGoldenShot;
using zepttest::RunZeptsim;

// The pages of the sheets, in tab order: each page's template id names its golden shot.
constexpr int kDocumentPages[] = {1001, 1002, 1003, 1004, 1005, 1006, 1010};
constexpr int kDevicePages[] = {1011, 1009, 1008, 1015};

// The common UI of the system folder, and where a planted one is looked for first.
constexpr char16_t kCommonUi[] = u"C:\\Windows\\System32\\compstui.dll";
constexpr char16_t kCurrentFolder[] = u"C:\\Windows\\Temp";

class ZeptsimSheets : public zepttest::ZeptsimUiSessionTest {
 protected:
  std::string Script(const std::string &text) const {
    std::string path = machine->root() + "/script.txt";
    zepttest::WriteHostFile(path, text);
    return path;
  }
  // The sheet of Office opened by the tool with `script`, as `user` (empty: the administrator).
  CommandResult Open(const char *sheet, const std::string &script, const std::string &user = "") const {
    return RunZeptsim(M() + (user.empty() ? "" : "--as " + user + " ") + "ui open Office " + sheet + " --script " +
                      Script(script));
  }
  // The machine's folder for its driver files.
  std::u16string DriverFolder() const {
    WCHAR dir[MAX_PATH] = {};
    DWORD needed = 0;
    if (!GetPrinterDriverDirectoryW(nullptr, nullptr, 1, (LPBYTE)dir, sizeof dir, &needed)) return u"";
    return std::u16string((const char16_t *)dir) + u"\\3";
  }
};

// The lines of a printed listing whose value the sheet changed (marked '*').
std::vector<std::string> ChangedLines(const std::string &output) {
  std::vector<std::string> changed;
  size_t at = 0;
  while (at < output.size()) {
    size_t end = output.find('\n', at);
    if (end == std::string::npos) end = output.size();
    std::string line = output.substr(at, end - at);
    if (line.size() > 37 && line.compare(0, 2, "  ") == 0 && line[37] == '*') changed.push_back(line);
    at = end + 1;
  }
  return changed;
}

// The script that shows each page of a sheet in turn, by its tab, and shoots the sheet.
template <size_t N>
std::string ShootEveryPage(const std::string &folder, const int (&pages)[N]) {
  std::string script;
  for (size_t i = 0; i < N; ++i)
    script += "page " + std::to_string(i + 1) + "\nshot " + folder + "/sheet_" + std::to_string(pages[i]) + ".png dialog\n";
  return script;
}

// A user tabs through every page of the document sheet, an administrator through every page of
// the device sheet: each page as the sheet shows it matches its golden shot; Cancel then ends
// the sheet.
TEST_F(ZeptsimSheets, EveryPageMatchesItsGoldenShot) {
  ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
  CommandResult r = Open("document", ShootEveryPage(machine->root(), kDocumentPages) + "cancel\n", "alice");
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_EQ(r.output, "DocumentPropertiesW answered 2 (Cancel)\nno settings were given back\n");
  r = Open("device", ShootEveryPage(machine->root(), kDevicePages) + "cancel\n");
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_EQ(r.output.rfind("PrinterProperties answered FALSE\n", 0), 0u) << r.output;
  for (int page : kDocumentPages) ExpectGoldenShot(machine->root() + "/sheet_" + std::to_string(page) + ".png",
                                                   "sheet_" + std::to_string(page) + ".png");
  for (int page : kDevicePages) ExpectGoldenShot(machine->root() + "/sheet_" + std::to_string(page) + ".png",
                                                 "sheet_" + std::to_string(page) + ".png");
}

// How the document sheet ends: OK (button or Enter) gives back the user's own settings, Cancel
// (button, Esc, or the script ending with the sheet open) gives back nothing. The sheet has no
// Apply button. The settings given back are those the user stored: a sheet whose controls were
// not changed changes none of them.
TEST_F(ZeptsimSheets, DocumentSheetEndings) {
  ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
  CommandResult r = RunZeptsim(M() + "--as alice settings set Office dmCopies=3 dmOrientation=2");
  ASSERT_EQ(r.exit, 0) << r.output;
  const char kOk[] = "DocumentPropertiesW answered 1 (OK)\n(* changed by the sheet)\nPublic fields:\n";
  const char kCancel[] = "DocumentPropertiesW answered 2 (Cancel)\nno settings were given back\n";
  const struct {
    const char *script;
    bool ok;
  } rows[] = {
      {"ok\n", true}, {"key enter\n", true}, {"page 3\nok\n", true},
      {"cancel\n", false}, {"key esc\n", false}, {"# nothing\n", false},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    r = Open("document", rows[i].script, "alice");
    ASSERT_EQ(r.exit, 0) << i << " " << r.output;
    if (!rows[i].ok) {
      EXPECT_EQ(r.output, kCancel) << i;
      continue;
    }
    EXPECT_EQ(r.output.rfind(kOk, 0), 0u) << i << " " << r.output;
    EXPECT_NE(r.output.find("\n  dmCopies                             3\n"), std::string::npos) << i << " " << r.output;
    EXPECT_NE(r.output.find("\n  dmOrientation                        2 Landscape\n"), std::string::npos) << i;
    EXPECT_EQ(ChangedLines(r.output), std::vector<std::string>{}) << i << " nothing was changed: " << r.output;
    // Past the public fields only what the sheet changed, and a count of the rest.
    const std::string privateFields = r.output.substr(r.output.find("\nPrivate fields:\n") + 17);
    EXPECT_EQ(privateFields.find("\n  "), std::string::npos) << i << " " << privateFields;
    EXPECT_TRUE(std::regex_match(privateFields, std::regex(R"(\([1-9][0-9]* other items unchanged\)\n)")))
        << i << " " << privateFields;
  }
  r = Open("document", "apply\n", "alice");
  EXPECT_EQ(r.exit, 1) << r.output;
  EXPECT_EQ(r.output, "zeptsim: script line 1: no Apply button\n");
}

// The device sheet for an administrator and for a user who may only print: both open and end;
// only the administrator's sheet writes the printer's data (the permission word it probes with). The sheet
// function republishes the printer (SetPrinterW level 7) at every call, which only an
// administrator's handle may do.
TEST_F(ZeptsimSheets, DeviceSheetWithAndWithoutPermission) {
  ASSERT_TRUE(ZeptUserAdd("bob", FALSE));
  CommandResult before = RunZeptsim(M() + "printer data list Office");
  ASSERT_EQ(before.exit, 0) << before.output;
  DWORD published = ZeptPrinterDsUpdateCount(u"Office");
  ASSERT_NE(published, (DWORD)-1);
  const char kHead[] = "PrinterProperties answered TRUE\n(* changed by the sheet)\nPrinter settings:\n";

  CommandResult r = Open("device", "cancel\n", "bob");
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_EQ(r.output.rfind("PrinterProperties answered FALSE\n(* changed by the sheet)\nPrinter settings:\n", 0), 0u)
      << r.output;
  EXPECT_EQ(ChangedLines(r.output), std::vector<std::string>());
  r = Open("device", "page 2\nok\n", "bob");
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_EQ(r.output.rfind(kHead, 0), 0u) << r.output;
  EXPECT_EQ(ChangedLines(r.output), std::vector<std::string>());
  EXPECT_EQ(ZeptPrinterDsUpdateCount(u"Office"), published) << "a user's handle may not republish the printer";
  CommandResult data = RunZeptsim(M() + "printer data list Office");
  EXPECT_EQ(data.output, before.output) << "a user without permission stores nothing";

  r = Open("device", "cancel\n");
  ASSERT_EQ(r.exit, 0) << r.output;
  DWORD calls = ZeptPrinterDsUpdateCount(u"Office") - published;
  EXPECT_GE(calls, 3u) << "INIT, GET_INFO_HEADER and DESTROY at least";
  // The administrator's right to change the printer is probed at opening by writing its
  // permission word, and the default presets of the administrator's own list are refreshed once
  // (marked in printer data); Cancel stores nothing else.
  const std::string probed = before.output + "Permission                   dword           4  1\n" +
                             "PresetRefresh                binary          4  01000000\n";
  data = RunZeptsim(M() + "printer data list Office");
  EXPECT_EQ(data.output, probed);
  r = Open("device", "ok\n");
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_EQ(r.output.rfind(kHead, 0), 0u) << r.output;
  // The options page marks the trays its tray list shows as present (tray 1 and the bypass: the
  // tray 2 and 3 units are not installed); every other setting stays.
  const std::vector<std::string> present = {"  zdmTrayField0                      * 1",
                                            "  zdmTrayField28                     * 1"};
  EXPECT_EQ(ChangedLines(r.output), present) << "OK without a change keeps every other setting";
  // OK: the same calls, and the apply republishes the printer too.
  EXPECT_GT(ZeptPrinterDsUpdateCount(u"Office") - published, 2 * calls);
  data = RunZeptsim(M() + "printer data list Office");
  ASSERT_EQ(data.exit, 0) << data.output;
  std::string stored = probed;
  for (const char *name : {"Tray1Field ", "MultiTrayField "}) {
    const size_t at = stored.find(std::string("\n") + name);
    ASSERT_NE(at, std::string::npos) << name;
    const size_t bytes = stored.find("00000000\n", at);
    ASSERT_NE(bytes, std::string::npos) << name;
    stored.replace(bytes, 8, "01000000");
  }
  EXPECT_EQ(data.output, stored) << "OK without a change stores nothing else";
  r = Open("device", "apply\n");
  EXPECT_EQ(r.exit, 1) << r.output;
  EXPECT_EQ(r.output, "zeptsim: script line 1: no Apply button\n");
}

// Cancels the sheet the first time its loop is idle, noting which common UI runs it.
struct CancelFirstIdle {
  std::u16string commonUi;
  bool cancelled = false;
  static BOOL Idle(void *context) {
    CancelFirstIdle &c = *(CancelFirstIdle *)context;
    if (c.cancelled) return FALSE;
    for (HWND t = GetTopWindow(nullptr); t; t = GetWindow(t, GW_HWNDNEXT)) {
      if (!IsWindowVisible(t) || !GetDlgItem(t, ID_PSTAB)) continue;
      WCHAR path[MAX_PATH] = {};
      GetModuleFileNameW(GetModuleHandleW(u"compstui.dll"), path, MAX_PATH);
      c.commonUi = (const char16_t *)path;
      c.cancelled = true;
      PostMessageW(t, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
      return TRUE;
    }
    return FALSE;
  }
};

// A compstui.dll planted beside the driver's libraries and in the application's current folder
// (a library without the common UI's entry) is never loaded: the sheet runs with the system's.
TEST_F(ZeptsimSheets, PlantedCommonUiIsNotLoaded) {
  std::string impostor = zepttest::ReadHostFile(machine->HostPath(u"C:\\Windows\\System32\\userenv.dll"));
  ASSERT_FALSE(impostor.empty());
  std::u16string driverFolder = DriverFolder();
  ASSERT_FALSE(driverFolder.empty());
  zepttest::WriteHostFile(machine->HostPath(driverFolder + u"\\compstui.dll"), impostor);
  zepttest::WriteHostFile(machine->HostPath(std::u16string(kCurrentFolder) + u"\\compstui.dll"), impostor);
  // The tool's own sheet.
  CommandResult r = Open("document", "cancel\n");
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_EQ(r.output.rfind("DocumentPropertiesW answered 2 (Cancel)\n", 0), 0u) << r.output;
  // An application in the folder of the planted library.
  ASSERT_TRUE(SetCurrentDirectoryW(kCurrentFolder));
  HANDLE printer = nullptr;
  ASSERT_TRUE(OpenPrinterW((LPWSTR)u"Office", &printer, nullptr));
  LONG size = DocumentPropertiesW(nullptr, printer, (LPWSTR)u"Office", nullptr, nullptr, 0);
  ASSERT_GT(size, 0);
  std::vector<BYTE> out((size_t)size);
  CancelFirstIdle seen;
  ZeptUiSetIdleHandler(CancelFirstIdle::Idle, &seen);
  LONG answer = DocumentPropertiesW(nullptr, printer, (LPWSTR)u"Office", (DEVMODEW *)out.data(), nullptr,
                                    DM_IN_PROMPT | DM_OUT_BUFFER);
  ZeptUiSetIdleHandler(nullptr, nullptr);
  ClosePrinter(printer);
  EXPECT_EQ(answer, IDCANCEL);
  EXPECT_TRUE(seen.cancelled);
  EXPECT_EQ(zepttest::Narrow(seen.commonUi), zepttest::Narrow(kCommonUi));
}

// A machine without the common UI: no sheet opens; DocumentPropertiesW answers -1 and
// PrinterProperties FALSE, and the tool says so.
TEST_F(ZeptsimSheets, NoCommonUi) {
  ASSERT_EQ(remove(machine->HostPath(kCommonUi).c_str()), 0);
  const struct {
    const char *sheet;
    const char *says;
  } rows[] = {
      {"document", "zeptsim: DocumentPropertiesW answered -1 ("},
      {"device", "zeptsim: PrinterProperties answered FALSE ("},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    CommandResult r = Open(rows[i].sheet, "ok\n");
    EXPECT_EQ(r.exit, 1) << i << " " << r.output;
    EXPECT_EQ(r.output.rfind(rows[i].says, 0), 0u) << i << " " << r.output;
  }
  // A hosted session does not start either, and says why.
  CommandResult r = RunZeptsim(M() + "ui open Office document");
  EXPECT_EQ(r.exit, 1) << r.output;
  EXPECT_EQ(r.output.rfind(rows[0].says, 0), 0u) << r.output;
}

// A hosted sheet: pages switched by title and by number, the current page's controls found and
// the other pages' not, shots of the page, Cancel printing the answer to the command that ends it.
TEST_F(ZeptsimSheets, HostedDocumentSheet) {
  CommandResult r = RunZeptsim(M() + "ui open Office document");
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_EQ(r.output, "session open\n");
  // The presets list of page 1001 and the preset combo box of page 1002, each found only on
  // its own page.
  const struct {
    const char *args;
    int exit;
    const char *output;
  } rows[] = {
      {"ui do expect 2001 visible", 0, ""},
      {"ui do expect 2036 visible", 1, "zeptsim: no control 2036 in the window\n"},
      {"ui do page Basic", 0, ""},
      {"ui do expect 2036 visible", 0, ""},
      {"ui do expect 2001 visible", 1, "zeptsim: no control 2001 in the window\n"},
      {"ui do page 1", 0, ""},  // 5
      {"ui do expect 2001 visible", 0, ""},
      {"ui do page 2", 0, ""},
      {"ui do page 99", 1, "zeptsim: the sheet has no page \"99\"\n"},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    r = RunZeptsim(M() + rows[i].args);
    EXPECT_EQ(r.exit, rows[i].exit) << i << " " << r.output;
    EXPECT_EQ(r.output, rows[i].output) << i;
  }
  r = RunZeptsim(M() + "ui dump");
  ASSERT_EQ(r.exit, 0) << r.output;
  std::string png = machine->root() + "/page.png";
  r = RunZeptsim(M() + "ui shot page --out " + png);
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_EQ(zepttest::ReadHostFile(png).substr(1, 3), "PNG");
  r = RunZeptsim(M() + "ui do cancel");
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_EQ(r.output.rfind("DocumentPropertiesW answered 2 (Cancel)\n", 0), 0u) << r.output;
}

// Command lines the tool refuses, and actions a sheet has no use for.
// A double click on a button whose first click opens a modal dialog: the second press finds the
// dialog where it was made (input is hit-tested as it is read), never the sheet the dialog disabled.
TEST_F(ZeptsimSheets, DoubleClickOnAButtonOpeningADialog) {
  ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
  CommandResult r = Open("document", "page Layout\ndblclick 2079\nexpect 2139 visible\nclick 8\nexpect 2079 visible\ncancel\n",
                         "alice");
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_EQ(r.output, "DocumentPropertiesW answered 2 (Cancel)\nno settings were given back\n");
}

// A choice list offers only what the rules allow now, not what they allowed when it was filled:
// with duplex on, the basic page's paper sizes leave out A5 (the sample model allows no duplex on
// it); with duplex off again it is offered.
TEST_F(ZeptsimSheets, ChoiceListsFollowTheRules) {
  ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
  // The basic page is shown first: its list was filled before duplex went on.
  CommandResult r = Open("document", "page Basic\npage Layout\ncheck 2431\npage Basic\nselect 2017 A5\n", "alice");
  EXPECT_EQ(r.exit, 1) << r.output;
  EXPECT_EQ(r.output, "zeptsim: script line 5: control 2017 has no entry \"A5\"\n");
  r = Open("document", "page Layout\ncheck 2431\ncheck 2431 off\npage Basic\nselect 2017 A5\nexpect 2017 selected A5\ncancel\n",
           "alice");
  EXPECT_EQ(r.exit, 0) << r.output;
}

// The sample model's rules read the way their names say: the layout kind is greyed until pages
// are combined; the print-method dialog's password is greyed but for secure print; the duplex
// binding list shows the pictures of the orientation in use.
TEST_F(ZeptsimSheets, RulesReadAsTheirNamesSay) {
  ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
  const char *scripts[] = {
      "page Layout\nexpect 2083 disabled\ncheck 2404\nexpect 2083 enabled\ncancel\n",
      "page Basic\nclick 2042\nexpect 2245 disabled\nclick 2\ncancel\n",
      "page Basic\nselect 2041 \"Secure print\"\nclick 2042\nexpect 2245 enabled\nclick 2\ncancel\n",
      // The binding list of the orientation shown, never both over one another.
      "page Layout\nexpect 2087 visible\nexpect 2433 hidden\npage Basic\nclick 2027\npage Layout\nexpect 2087 hidden\n"
      "expect 2433 visible\ncancel\n",
  };
  for (const char *script : scripts) {
    CommandResult r = Open("document", script, "alice");
    EXPECT_EQ(r.exit, 0) << script << r.output;
  }
}

// The pixels of a shot that are coloured (not white, grey or black): pictures have them, text
// drawn in the list's colours has none. -1 when the file cannot be read.
long ColouredPixels(const std::string &png) {
  png_image image = {};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, png.c_str())) return -1;
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return -1;
  long coloured = 0;
  for (size_t i = 0; i + 2 < rgb.size(); i += 3) {
    const int hi = std::max({rgb[i], rgb[i + 1], rgb[i + 2]}), lo = std::min({rgb[i], rgb[i + 1], rgb[i + 2]});
    coloured += hi - lo > 40;
  }
  return coloured;
}

// The binding lists of both orientations draw their entries' pictures, the landscape one too,
// never its entries' item data as text (its template's list keeps no strings).
TEST_F(ZeptsimSheets, BindingListsOfBothOrientationsDrawPictures) {
  ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
  const std::string portrait = machine->root() + "/portrait.png", landscape = machine->root() + "/landscape.png";
  CommandResult r = Open("document",
                         "page Layout\ncheck 2431\nshot " + portrait + " 2087\npage Basic\nclick 2027\n"
                         "page Layout\nshot " + landscape + " 2433\ncancel\n",
                         "alice");
  ASSERT_EQ(r.exit, 0) << r.output;
  for (const std::string &shot : {portrait, landscape}) EXPECT_GT(ColouredPixels(shot), 100) << shot;
}

// Templates that also run as dialogs of their own keep their end buttons (OK, Cancel, Help) off
// the sheet pages they make: the sheet's buttons end the sheet.
TEST_F(ZeptsimSheets, PagesShowNoDialogEndButtons) {
  ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
  const std::string ends = "expect 1 hidden\nexpect 2 hidden\nexpect 9 hidden\n";
  CommandResult r = Open("document", "page \"Initial Settings\"\n" + ends + "cancel\n", "alice");
  EXPECT_EQ(r.exit, 0) << r.output;
  r = Open("device", "page Options\n" + ends + "page Fonts\n" + ends + "page \"Bin Names\"\n" + ends + "cancel\n");
  EXPECT_EQ(r.exit, 0) << r.output;
}

// The texts the pages and summaries name are in the language library: the watermark check box
// has its label, the preset summary names a switch's state, and the quality summary names the
// resolution, not their numbers.
TEST_F(ZeptsimSheets, PagesAndSummariesHaveTheirTexts) {
  ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
  CommandResult r = Open("document",
                         "page Layout\nexpect 2088 text Watermark\nclick 2079\ndump\nclick 8\npage 6\nclick 2156\ndump\n"
                         "click 1\ncancel\n",
                         "alice");
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_NE(r.output.find("Resolution: 600 dpi"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("\\r\\nDuplex: Off\\r\\n"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("string-ID"), std::string::npos) << r.output;
}

// Tab through every page of the document sheet and OK: the focus passes each radio group once,
// on its checked button, and nothing the user stored changes.
TEST_F(ZeptsimSheets, TabThroughEveryPageChangesNothing) {
  ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
  CommandResult r = RunZeptsim(M() + "--as alice settings set Office dmOrientation=2");
  ASSERT_EQ(r.exit, 0) << r.output;
  std::string script;
  for (size_t page = 1; page <= std::size(kDocumentPages); ++page) script += "page " + std::to_string(page) + "\ntab 40\n";
  r = Open("document", script + "ok\n", "alice");
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_NE(r.output.find("\n  dmOrientation                        2 Landscape\n"), std::string::npos) << r.output;
  EXPECT_EQ(ChangedLines(r.output), std::vector<std::string>{}) << r.output;
}

// OK with secure print and no password asks first: Cancel goes back to normal print and keeps the
// sheet open; OK prints securely without one.
TEST_F(ZeptsimSheets, SecurePrintWithoutPasswordAlerts) {
  ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
  const std::string secure = "page Basic\nselect 2041 \"Secure print\"\n";
  CommandResult r = Open("document", secure + "answer cancel\nok\nexpect 2041 text \"Normal print\"\ncancel\n", "alice");
  EXPECT_EQ(r.exit, 0) << r.output;
  EXPECT_EQ(r.output, "DocumentPropertiesW answered 2 (Cancel)\nno settings were given back\n");
  const std::string log = RunZeptsim(M() + "--as alice ui log").output;
  EXPECT_NE(log.find("text: Secure print needs a password."), std::string::npos) << log;
  r = Open("document", secure + "answer ok\nok\n", "alice");
  EXPECT_EQ(r.exit, 0) << r.output;
  EXPECT_EQ(r.output.rfind("DocumentPropertiesW answered 1 (OK)\n", 0), 0u) << r.output;
  EXPECT_NE(r.output.find("Secure print"), std::string::npos) << r.output;
}

TEST_F(ZeptsimSheets, Refusals) {
  const struct {
    const char *args;
    int exit;
    const char *says;
  } rows[] = {
      {"ui open Office", 2, "usage: zeptsim ui open PRINTER document|device"},
      {"ui open Office settings", 2, "usage: zeptsim ui open PRINTER document|device"},
      {"ui open Nowhere document", 1, "zeptsim: no printer 'Nowhere'"},
      {"--as nobody ui open Office document", 4, "nobody"},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    CommandResult r = RunZeptsim(M() + rows[i].args);
    EXPECT_EQ(r.exit, rows[i].exit) << i << " " << r.output;
    EXPECT_NE(r.output.find(rows[i].says), std::string::npos) << i << " " << r.output;
  }
  const struct {
    const char *script;
    const char *says;
  } scripts[] = {
      {"page Nowhere\n", "zeptsim: script line 1: the sheet has no page \"Nowhere\"\n"},
      {"page\n", "zeptsim: script line 1: usage: page N|TITLE\n"},
      {"click 4242\n", "zeptsim: script line 1: no control 4242 in the window\n"},
  };
  for (size_t i = 0; i < std::size(scripts); ++i) {
    CommandResult r = Open("document", scripts[i].script);
    EXPECT_EQ(r.exit, 1) << i << " " << r.output;
    EXPECT_EQ(r.output, scripts[i].says) << i;
  }
}

}  // namespace

}  // namespace test_zeptsim_ui_sheets
