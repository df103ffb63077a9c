// Property sheets: the notification orders of OK, Cancel, Apply-then-Cancel and refusals, the
// sheet messages' answers, pages made only when first shown, the page callbacks, the keys, and
// bad arguments. A sheet runs modally, so each test drives it from the machine's idle handler,
// one step each time the sheet's loop would wait.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <commctrl.h>
#include "tests/support/bundles.h"
#include "tests/support/machine_fixture.h"
#include "zeptsim/resource_bundle.h"
#include "zeptsim/shot.h"
#include "zeptsim/ui_input.h"

namespace test_property_sheet {

namespace {

using zepttest::MachineTest;

// A path inside the simulated machine. SetUp writes the test bundle to the matching host file,
// then loads it through this path.
const std::u16string kPath = u"C:\\Windows\\System32\\zsheettest.dll";
// Template ids in the bundle. kThird also serves as an answer to PSN_SETACTIVE, where the value
// 303 names the page to show instead.
enum : WORD { kFirst = 301, kSecond = 302, kThird = 303, kBigPage = 304 };
// String ids in the same bundle. The templates carry the first three as captions, so a tab that
// reads "First" shows that id 11 was looked up in the module. kTitleId belongs to no template and
// is reached through PSP_USETITLE.
enum : WORD { kFirstCaption = 11, kSecondCaption = 12, kThirdCaption = 13, kTitleId = 14 };

// What the pages heard, one line each: "<page>:<event>".
std::vector<std::string> gLog;
// What a page answers to a notification (DWLP_MSGRESULT), by page and code; 0 otherwise.
std::map<std::pair<int, UINT>, LRESULT> gAnswers;
// Filled in by SheetCallback at PSCB_INITIALIZED, which comes after the first page's
// PSN_SETACTIVE, so it is still null or stale while the first page is being activated.
HWND gSheet = nullptr;
// A notification on which a page destroys the whole sheet (a hostile page), by page and code.
std::pair<int, UINT> gDestroyOn = {-1, 0};
// The steps may capture a test's locals by reference. That holds because PropertySheetW is modal
// and returns before those locals go out of scope.
std::vector<std::function<void()>> gSteps;
// Index of the next step to run. It must go back to 0 whenever gSteps is replaced within one test,
// or the first steps of the new list are skipped.
size_t gNextStep = 0;
// What each page's WM_INITDIALOG got: the description's address, lParam, size and the eight
// bytes a caller may keep after the record.
struct InitSeen {
  // Kept for comparison with the caller's address or null. It is not to be read through once the
  // sheet has ended.
  const void *at = nullptr;
  LPARAM lParam = -1;
  DWORD size = 0;
  // Seven characters are taken, the letters of "trailer" without the terminator that fills the
  // eighth byte.
  std::string trailer;
};
// Indexed by the page number that the test put in lParam, so pages 0 to 3 have a slot.
InitSeen gInit[4];

// A code with no name here becomes "OTHER", so an unexpected notification still appears in the log
// and upsets an exact comparison.
const char *NameOf(UINT code) {
  switch (code) {
    case PSN_SETACTIVE: return "SETACTIVE";
    case PSN_KILLACTIVE: return "KILLACTIVE";
    case PSN_APPLY: return "APPLY";
    case PSN_RESET: return "RESET";
    case PSN_HELP: return "HELP";
    case PSN_QUERYCANCEL: return "QUERYCANCEL";
    default: return "OTHER";
  }
}

void Log(int page, const std::string &what) { gLog.push_back(std::to_string(page) + ":" + what); }

// Records what the page hears and answers from gAnswers. Answers travel the dialog way: the value
// goes into DWLP_MSGRESULT and the procedure returns TRUE.
INT_PTR CALLBACK PageProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  // DWLP_USER reads 0 until WM_INITDIALOG stores the index, so that case takes the number from the
  // description instead of trusting this value.
  int page = (int)GetWindowLongPtrW(h, DWLP_USER);
  switch (msg) {
    case WM_INITDIALOG: {
      const PROPSHEETPAGEW *psp = (const PROPSHEETPAGEW *)lParam;
      page = (int)psp->lParam;
      SetWindowLongPtrW(h, DWLP_USER, page);
      // Bounds the write into gInit, whose four slots are picked by a number supplied by the test.
      if (page >= 0 && page < 4) {
        gInit[page] = {psp, psp->lParam, psp->dwSize, ""};
        // The trailer is read just when dwSize says that eight more bytes follow the record.
        // Without this test an ordinary page would read past the end of its description.
        if (psp->dwSize >= sizeof *psp + 8) gInit[page].trailer.assign((const char *)(psp + 1), 7);
      }
      Log(page, "INIT");
      return TRUE;
    }
    case WM_NOTIFY: {
      const PSHNOTIFY *n = (const PSHNOTIFY *)lParam;
      std::string line = NameOf(n->hdr.code);
      // lParam separates the two ways of each ending: APPLY has 1 for OK and 0 for Apply, while
      // RESET has 1 for WM_CLOSE and 0 for Cancel.
      if (n->hdr.code == PSN_APPLY || n->hdr.code == PSN_RESET) line += n->lParam ? " 1" : " 0";
      // A wrong sender is written into the line itself, so every exact comparison of the log also
      // checks hwndFrom.
      if (n->hdr.hwndFrom != GetParent(h)) line += " (not from the sheet)";
      Log(page, line);
      // Comes after the logging, so the fatal notification is still on record. Destroying the
      // parent destroys this page too, hence the immediate return without another use of h.
      if (gDestroyOn == std::make_pair(page, n->hdr.code)) {
        DestroyWindow(GetParent(h));
        return TRUE;
      }
      auto it = gAnswers.find({page, n->hdr.code});
      // Zero is stored explicitly when there is no answer; otherwise the result of an earlier
      // notification could still be in the window and be taken for this one's.
      SetWindowLongPtrW(h, DWLP_MSGRESULT, it == gAnswers.end() ? 0 : it->second);
      return TRUE;
    }
    case PSM_QUERYSIBLINGS: {
      Log(page, "QUERYSIBLINGS " + std::to_string(wParam));
      // This message is no notification, but it shares the map with them, keyed by its own message
      // number.
      auto it = gAnswers.find({page, PSM_QUERYSIBLINGS});
      SetWindowLongPtrW(h, DWLP_MSGRESULT, it == gAnswers.end() ? 0 : it->second);
      return TRUE;
    }
    case WM_COMMAND:
      // The template's controls have ids 101 and 102, and their commands are left out to keep the
      // expected logs short. Ids from 1000 up, such as 11111 and 22222, come from buttons a test
      // sets up itself.
      if (LOWORD(wParam) >= 1000) Log(page, "COMMAND " + std::to_string(LOWORD(wParam)));
      return TRUE;
    case WM_DESTROY:
      Log(page, "DESTROY");
      return FALSE;
    default:
      return FALSE;
  }
}

// Logs the page's life outside its dialog. The message doubles as an index: 0 is ADDREF, 1 is
// RELEASE, 2 is CREATE.
UINT CALLBACK PageCallback(HWND, UINT msg, PROPSHEETPAGEW *psp) {
  static const char *kNames[] = {"ADDREF", "RELEASE", "CREATE"};
  Log((int)psp->lParam, msg < 3 ? kNames[msg] : "CALLBACK?");
  // Adding 0x10000 keeps callback answers apart from notification answers for the same page. A
  // refused creation is stored under 0x10000 + 2 = 0x10002. With no entry the callback returns 1,
  // which lets the dialog be made.
  auto it = gAnswers.find({(int)psp->lParam, 0x10000 + msg});
  return it == gAnswers.end() ? 1 : (UINT)it->second;
}

int CALLBACK SheetCallback(HWND h, UINT msg, LPARAM) {
  // The steps have no other source for the sheet's handle, because PropertySheetW does not return
  // until the sheet is over.
  if (msg == PSCB_INITIALIZED) gSheet = h;
  gLog.push_back(msg == PSCB_INITIALIZED ? "sheet:INITIALIZED" : msg == PSCB_PRECREATE ? "sheet:PRECREATE" : "sheet:?");
  return 0;
}

// One step each time the sheet would wait; when the steps run out the sheet is torn down so a
// failing test cannot hang.
BOOL CALLBACK Idle(void *) {
  // The index moves on before the step's body runs, so if a step makes the loop wait again, the
  // next call starts the following step and not the same one.
  if (gNextStep < gSteps.size()) {
    gSteps[gNextStep++]();
    return TRUE;
  }
  // Once the window is destroyed, the next call finds no window here and falls through to FALSE,
  // so the failure is reported once.
  if (gSheet && IsWindow(gSheet)) {
    ADD_FAILURE() << "the sheet is still open after the last step";
    DestroyWindow(gSheet);
    return TRUE;
  }
  return FALSE;
}

// Uses EXPECT and not ASSERT because a fatal assertion can't be used in a function that returns a
// value. A template that does not compile fails the test, and its bytes are returned as they
// stand.
std::vector<uint8_t> Dialog(const std::string &source) {
  std::vector<uint8_t> bytes;
  std::string why;
  EXPECT_TRUE(zeptres::CompileDialog(source, bytes, why)) << why;
  return bytes;
}

// Child page templates: an edit and a check box with tab stops.
std::string PageSource(int cx, int cy, int caption) {
  // The caption is written as a number, a string id, and not as text. Ids 101 and 102 are relied
  // on by the focus and repaint tests, and the order of the two controls is their tab order.
  return "dialog 0 0 " + std::to_string(cx) + " " + std::to_string(cy) + " 0x40000440\ncaption " +
         std::to_string(caption) +
         "\nfont 9 Segoe UI\n"
         "control 101 Edit 10 10 100 12 0x50810080\n"
         "control 102 Button 10 30 100 12 0x50010003\n";
}

// Sets up the machine, the resource bundle and the idle handler for each test. The log, answers
// and steps are globals because the window procedures and callbacks have no test object to reach,
// so SetUp must clear what the previous test left there.
class PropertySheetTest : public MachineTest {
 protected:
  void SetUp() override {
    // Has to come first: the code below needs the machine to turn kPath into a host path.
    MachineTest::SetUp();
    gLog.clear();
    gAnswers.clear();
    gSteps.clear();
    gNextStep = 0;
    gSheet = nullptr;
    gDestroyOn = {-1, 0};
    for (auto &p : gInit) p = InitSeen();
    std::vector<zeptres::Resource> dialogs = {
        {5, kFirst, 0x409, Dialog(PageSource(120, 80, kFirstCaption))},
        {5, kSecond, 0x409, Dialog(PageSource(100, 60, kSecondCaption))},
        {5, kThird, 0x409, Dialog(PageSource(100, 60, kThirdCaption))},
        {5, kBigPage, 0x409, Dialog(PageSource(200, 150, kThirdCaption))},
    };
    // Strings and dialogs go into one bundle, so a template's caption ids resolve in the module
    // that holds the template.
    zepttest::WriteHostFile(
        machine->HostPath(kPath),
        zepttest::BundleBytes(
            {{0x409, {{kFirstCaption, u"First"}, {kSecondCaption, u"Second"}, {kThirdCaption, u"Third"}, {kTitleId, u"Titled"}}}},
            dialogs));
    module = LoadLibraryExW(kPath.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    // Stops before the idle handler is installed. GoogleTest still calls TearDown after a fatal
    // failure in SetUp, which is why the module is tested for null there.
    ASSERT_NE(module, nullptr);
    ZeptUiSetIdleHandler(Idle, nullptr);
  }
  void TearDown() override {
    // Removed first, so no step or check can run while the module and the machine are being taken
    // down.
    ZeptUiSetIdleHandler(nullptr, nullptr);
    if (module) FreeLibrary(module);
    MachineTest::TearDown();
  }

  // A plain description that tests adjust before use. Its lParam is the page's identity
  // everywhere: PageProc, PageCallback and gInit all go by it.
  PROPSHEETPAGEW Page(int index, WORD id) {
    PROPSHEETPAGEW p = {};
    p.dwSize = sizeof p;
    p.dwFlags = PSP_USECALLBACK;
    p.hInstance = module;
    p.pszTemplate = MAKEINTRESOURCEW(id);
    p.pfnDlgProc = PageProc;
    p.lParam = index;
    p.pfnCallback = PageCallback;
    return p;
  }
  // The description is a local that is gone on return, so the handle must not depend on it. The
  // handle belongs to the caller until a sheet takes it or DestroyPropertySheetPage ends it.
  HPROPSHEETPAGE Make(int index, WORD id) {
    PROPSHEETPAGEW p = Page(index, id);
    return CreatePropertySheetPageW(&p);
  }
  // The header stores the pointer to the array, not its contents, so the array must live until
  // PropertySheetW has returned. Tests that use PSH_PROPSHEETPAGE pass null and set ppsp
  // afterwards, as the two fields share one place.
  PROPSHEETHEADERW Header(HPROPSHEETPAGE *pages, UINT n, DWORD flags = 0) {
    PROPSHEETHEADERW h = {};
    h.dwSize = sizeof h;
    h.dwFlags = PSH_USECALLBACK | flags;
    h.hInstance = module;
    h.pszCaption = u"Printer";
    h.nPages = n;
    h.phpage = pages;
    h.pfnCallback = SheetCallback;
    return h;
  }
  // Runs a sheet of pages kFirst and kSecond with `steps`; its answer.
  INT_PTR Run(std::vector<std::function<void()>> steps, DWORD flags = 0) {
    // The pages are made before the log is cleared, so their ADDREF lines are not in the log a
    // test sees after Run.
    HPROPSHEETPAGE pages[2] = {Make(0, kFirst), Make(1, kSecond)};
    PROPSHEETHEADERW h = Header(pages, 2, flags);
    gSteps = std::move(steps);
    gNextStep = 0;
    // gAnswers, gDestroyOn and gSheet are left alone here: tests set the first two before the
    // call, and those that run several sheets reset what they need.
    gLog.clear();
    return PropertySheetW(&h);
  }
  // The log without the page callbacks and the sheet callback.
  static std::vector<std::string> Notes() {
    // Lines are dropped by the words they contain, except the sheet's own, which are matched by
    // prefix. INIT, COMMAND and QUERYSIBLINGS lines stay in.
    std::vector<std::string> out;
    for (const std::string &line : gLog)
      if (line.find("ADDREF") == std::string::npos && line.find("CREATE") == std::string::npos &&
          line.find("RELEASE") == std::string::npos && line.find("DESTROY") == std::string::npos &&
          line.rfind("sheet:", 0) != 0)
        out.push_back(line);
    return out;
  }

  HMODULE module = nullptr;
};

// Sends the click straight to the button, with no hit test or mouse input, so it does not depend
// on where the button lies.
void Click(int id) { SendMessageW(GetDlgItem(gSheet, id), BM_CLICK, 0, 0); }
HWND Current() { return (HWND)SendMessageW(gSheet, PSM_GETCURRENTPAGEHWND, 0, 0); }
// Reads the index that PageProc stored in the page's window, so it names the page by the test's
// numbering and not by its tab position. It is -1 when the sheet has no current page.
int CurrentIndex() { return Current() ? (int)GetWindowLongPtrW(Current(), DWLP_USER) : -1; }

// A hit-tested click at the middle of tab `index`.
void ClickTab(int index) {
  HWND tab = (HWND)SendMessageW(gSheet, PSM_GETTABCONTROL, 0, 0);
  RECT r = {};
  // The fatal assertion leaves this function but not the step that called it. The step carries on
  // without the click.
  ASSERT_TRUE(SendMessageW(tab, TCM_GETITEMRECT, (WPARAM)index, (LPARAM)&r));
  POINT p = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  // The item's rectangle is in the tab control's client coordinates, while the mouse input takes
  // screen coordinates.
  ClientToScreen(tab, &p);
  ZeptUiMouseButton(p.x, p.y, ZEPT_UI_LEFT, TRUE);
  ZeptUiMouseButton(p.x, p.y, ZEPT_UI_LEFT, FALSE);
}

// The modifiers go down before the key and come up after it, in reverse order, so none stays held
// for the next step.
void Key(UINT vk, bool control = false, bool shift = false) {
  if (control) ZeptUiKey(VK_CONTROL, TRUE);
  if (shift) ZeptUiKey(VK_SHIFT, TRUE);
  ZeptUiKey(vk, TRUE);
  ZeptUiKey(vk, FALSE);
  if (shift) ZeptUiKey(VK_SHIFT, FALSE);
  if (control) ZeptUiKey(VK_CONTROL, FALSE);
}

using Lines = std::vector<std::string>;

TEST_F(PropertySheetTest, OkVisitsPagesThenAppliesEveryMadePage) {
  INT_PTR r = Run({[] { ClickTab(1); }, [] { Click(IDOK); }});
  EXPECT_EQ(r, 1);
  // Page 0 gives up the activation before page 1 is even made. OK then asks the current page alone
  // to let go, and applies the pages in sheet order, although page 1 is the one shown.
  EXPECT_EQ(Notes(), (Lines{"0:INIT", "0:SETACTIVE", "0:KILLACTIVE", "1:INIT", "1:SETACTIVE", "1:KILLACTIVE", "0:APPLY 1",
                            "1:APPLY 1"}));
  // The callbacks: each page added once when made, created just before its dialog, released
  // once after the sheet ended and its dialog was destroyed.
  Lines all = gLog;
  // Gives the position of a line's first occurrence, or the length of the log when it is absent.
  // An absent line therefore sorts after all the others, and the exact list above and the counts
  // below show that the lines are there.
  auto at = [&](const std::string &s) { return std::find(all.begin(), all.end(), s) - all.begin(); };
  EXPECT_LT(at("0:CREATE"), at("0:INIT"));
  EXPECT_LT(at("1:CREATE"), at("1:INIT"));
  EXPECT_LT(at("0:DESTROY"), at("0:RELEASE"));
  EXPECT_LT(at("1:APPLY 1"), at("0:RELEASE"));
  EXPECT_EQ(std::count(all.begin(), all.end(), "0:RELEASE"), 1);
  EXPECT_EQ(std::count(all.begin(), all.end(), "1:RELEASE"), 1);
  EXPECT_LT(at("sheet:PRECREATE"), at("0:INIT"));
  // Steps can rely on gSheet, as they run when the sheet waits, but a page's first notifications
  // come before it is set.
  EXPECT_LT(at("0:SETACTIVE"), at("sheet:INITIALIZED"));
}

TEST_F(PropertySheetTest, CancelResetsOnlyMadePagesAndAnswersZero) {
  INT_PTR r = Run({[] { Click(IDCANCEL); }});
  EXPECT_EQ(r, 0);
  // The second page was never shown, so never made.
  EXPECT_EQ(Notes(), (Lines{"0:INIT", "0:SETACTIVE", "0:QUERYCANCEL", "0:RESET 0"}));
  EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "1:CREATE"), 0);
  // Released without having been created: the sheet owns each page it was given, whether or not
  // its dialog was ever made.
  EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "1:RELEASE"), 1);
}

TEST_F(PropertySheetTest, ApplyThenCancelAnswersChangesSaved) {
  // Each flag starts at the opposite of what is expected, so a step that does not run fails the
  // test.
  bool enabledBefore = true, enabledAfterChange = false, enabledAfterApply = true;
  INT_PTR r = Run({[&] {
                     enabledBefore = IsWindowEnabled(GetDlgItem(gSheet, ID_APPLY_NOW));
                     // The page reports a change, and this alone enables Apply, within the same
                     // call.
                     SendMessageW(gSheet, PSM_CHANGED, (WPARAM)Current(), 0);
                     enabledAfterChange = IsWindowEnabled(GetDlgItem(gSheet, ID_APPLY_NOW));
                   },
                   [] { Click(ID_APPLY_NOW); },
                   [&] {
                     enabledAfterApply = IsWindowEnabled(GetDlgItem(gSheet, ID_APPLY_NOW));
                     Click(IDCANCEL);
                   }});
  // The answer is 1 although the sheet ended by Cancel, because changes had already been saved by
  // Apply.
  EXPECT_EQ(r, 1);
  EXPECT_FALSE(enabledBefore);
  EXPECT_TRUE(enabledAfterChange);
  EXPECT_FALSE(enabledAfterApply);
  // Apply goes through KILLACTIVE like OK but has 0 in lParam. The page stays current and gets no
  // second SETACTIVE.
  EXPECT_EQ(Notes(), (Lines{"0:INIT", "0:SETACTIVE", "0:KILLACTIVE", "0:APPLY 0", "0:QUERYCANCEL", "0:RESET 0"}));
}

TEST_F(PropertySheetTest, RefusalsKeepTheSheetOpen) {
  struct Case {
    const char *name;
    int page;
    UINT code;
    LRESULT answer;
    int currentAfterOk;  // the page shown after the refused OK
    Lines notes;         // from the OK press on
  };
  // The notes show how far OK gets. A refused kill stops it before any APPLY, and a refusal by
  // page 0 means page 1 is not asked. PSNRET_INVALID from page 1 brings that page up with
  // SETACTIVE alone, since page 0 has already agreed to leave.
  const Case cases[] = {
      {"apply invalid, stay", 1, PSN_APPLY, PSNRET_INVALID_NOCHANGEPAGE, 0,
       {"0:KILLACTIVE", "0:APPLY 1", "1:APPLY 1"}},
      {"apply invalid, show the page", 1, PSN_APPLY, PSNRET_INVALID, 1,
       {"0:KILLACTIVE", "0:APPLY 1", "1:APPLY 1", "1:SETACTIVE"}},
      {"first page refuses", 0, PSN_APPLY, PSNRET_INVALID_NOCHANGEPAGE, 0, {"0:KILLACTIVE", "0:APPLY 1"}},
      {"kill refused", 0, PSN_KILLACTIVE, TRUE, 0, {"0:KILLACTIVE"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Run does not clear the answers, so one case's refusal would otherwise carry over into the
    // next.
    gAnswers.clear();
    gSheet = nullptr;
    int current = -1;
    size_t mark = 0;
    Lines afterOk;
    // Page 1 has to be shown once so that it is made; a page without a dialog would get no
    // PSN_APPLY and could not refuse it.
    INT_PTR r = Run({[&] { SendMessageW(gSheet, PSM_SETCURSEL, 1, 0); },
                     [&] {
                       SendMessageW(gSheet, PSM_SETCURSEL, 0, 0);
                       // Set after the round trip through page 1. A refused PSN_KILLACTIVE in
                       // place from the start would have kept page 0 from being left at all.
                       gAnswers[{c.page, c.code}] = c.answer;
                       // Counts the lines before OK. The round trip gives INIT, SETACTIVE and
                       // KILLACTIVE for page 0, the same three for page 1, then SETACTIVE for page
                       // 0, so the mark is 7 and the comparison starts at the eighth line.
                       mark = Notes().size();
                       Click(IDOK);
                     },
                     [&] {
                       Lines n = Notes();
                       afterOk.assign(n.begin() + (ptrdiff_t)mark, n.end());
                       current = CurrentIndex();
                       // The refusal must be gone before Cancel, so that what follows is an
                       // ordinary cancellation.
                       gAnswers.clear();
                       Click(IDCANCEL);
                     }});
    // A refused OK saves nothing, so the later Cancel answers 0 and not 1.
    EXPECT_EQ(r, 0);
    EXPECT_EQ(current, c.currentAfterOk);
    EXPECT_EQ(afterOk, c.notes);
  }
}

TEST_F(PropertySheetTest, PageRefusingToLeaveKeepsItsTab) {
  int tabSel = -1, current = -1;
  INT_PTR r = Run({[] {
                     gAnswers[{0, PSN_KILLACTIVE}] = TRUE;
                     ClickTab(1);
                   },
                   [&] {
                     // The click went to the tab control itself, so its selection is checked as
                     // well as the current page: the two must still agree after the refusal.
                     tabSel = (int)SendMessageW((HWND)SendMessageW(gSheet, PSM_GETTABCONTROL, 0, 0), TCM_GETCURSEL, 0, 0);
                     current = CurrentIndex();
                     gAnswers.clear();
                     Click(IDCANCEL);
                   }});
  EXPECT_EQ(r, 0);
  EXPECT_EQ(tabSel, 0);
  EXPECT_EQ(current, 0);
  EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "1:INIT"), 0);
}

TEST_F(PropertySheetTest, SetActiveAnswerPassesTheActivationOn) {
  struct Case {
    const char *name;
    LRESULT answer;  // page 1's answer to PSN_SETACTIVE
    int shown;
  };
  // With the pages at 0, 1 and 2, the answer -1 moves on from page 1 to page 2. The answer 303
  // also ends at page 2, but by finding the page whose template has that id.
  const Case cases[] = {{"-1: the next page", -1, 2}, {"a template id: that page", kThird, 2}, {"0: accepted", 0, 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    HPROPSHEETPAGE pages[3] = {Make(0, kFirst), Make(1, kSecond), Make(2, kThird)};
    PROPSHEETHEADERW h = Header(pages, 3);
    int current = -1;
    gAnswers.clear();
    gAnswers[{1, PSN_SETACTIVE}] = c.answer;
    // This test fills gSteps itself instead of calling Run, so it must rewind the index for each
    // case.
    gNextStep = 0;
    gSteps = {[] { SendMessageW(gSheet, PSM_SETCURSEL, 1, 0); },
              [&] {
                current = CurrentIndex();
                Click(IDCANCEL);
              }};
    EXPECT_EQ(PropertySheetW(&h), 0);
    EXPECT_EQ(current, c.shown);
  }
}

TEST_F(PropertySheetTest, SheetMessagesAnswer) {
  HWND tab = nullptr, page0 = nullptr;
  int count = 0, countAdded = 0, countRemoved = 0, afterId = -1;
  // As with the strings and counts, the starting values differ from the expected ones, which makes
  // a step that was not run show up as a failure.
  LRESULT badSel = -1, byId = 0, siblings = 0, added = 0, addedTwice = 1, addedBad = 1;
  std::u16string tab0, tab1, okText, title;
  BOOL cancelEnabled = TRUE;
  HPROPSHEETPAGE extra = nullptr;
  // Reads a tab's text into a local buffer of 64 units and returns a copy, so the result does not
  // depend on the buffer.
  auto text = [](HWND tab, int i) {
    WCHAR buf[64] = {};
    TCITEMW item = {};
    item.mask = TCIF_TEXT;
    item.pszText = buf;
    item.cchTextMax = 64;
    SendMessageW(tab, TCM_GETITEMW, (WPARAM)i, (LPARAM)&item);
    return std::u16string(buf);
  };
  // Its template has the caption "Second", so a tab that reads "Titled" proves that the title took
  // precedence.
  PROPSHEETPAGEW titled = Page(1, kSecond);
  titled.dwFlags |= PSP_USETITLE;
  titled.pszTitle = MAKEINTRESOURCEW(kTitleId);
  HPROPSHEETPAGE pages[2] = {Make(0, kFirst), CreatePropertySheetPageW(&titled)};
  PROPSHEETHEADERW h = Header(pages, 2);
  // One step is enough for the whole sequence: each message is sent, not posted, so its effect can
  // be read on the next line.
  gSteps = {[&] {
              tab = (HWND)SendMessageW(gSheet, PSM_GETTABCONTROL, 0, 0);
              page0 = Current();
              count = (int)SendMessageW(tab, TCM_GETITEMCOUNT, 0, 0);
              tab0 = text(tab, 0), tab1 = text(tab, 1);
              // The sheet has two pages, so index 5 is out of range. It is refused, and the
              // current page stays as it was.
              badSel = SendMessageW(gSheet, PSM_SETCURSEL, 5, 0);
              // The id goes in lParam, and wParam is not used.
              byId = SendMessageW(gSheet, PSM_SETCURSELID, 0, kSecond);
              afterId = CurrentIndex();
              // Page 0 has no entry and answers 0, so the question passes on to page 1, whose 7
              // becomes the sheet's answer.
              gAnswers[{1, PSM_QUERYSIBLINGS}] = 7;
              siblings = SendMessageW(gSheet, PSM_QUERYSIBLINGS, 3, 4);
              extra = Make(2, kThird);
              added = SendMessageW(gSheet, PSM_ADDPAGE, 0, (LPARAM)extra);
              // A page already in the sheet is refused, and so is a handle that no call returned.
              // The count of three tabs afterwards confirms that neither added one.
              addedTwice = SendMessageW(gSheet, PSM_ADDPAGE, 0, (LPARAM)extra);
              addedBad = SendMessageW(gSheet, PSM_ADDPAGE, 0, (LPARAM)0x1234);
              countAdded = (int)SendMessageW(tab, TCM_GETITEMCOUNT, 0, 0);
              // Removing a page also destroys its handle. That is why RELEASE is logged for page 2
              // and the later DestroyPropertySheetPage answers FALSE.
              SendMessageW(gSheet, PSM_REMOVEPAGE, 0, (LPARAM)extra);
              countRemoved = (int)SendMessageW(tab, TCM_GETITEMCOUNT, 0, 0);
              SendMessageW(gSheet, PSM_CANCELTOCLOSE, 0, 0);
              WCHAR buf[64] = {};
              GetWindowTextW(GetDlgItem(gSheet, IDOK), buf, 64);
              okText = buf;
              cancelEnabled = IsWindowEnabled(GetDlgItem(gSheet, IDCANCEL));
              SendMessageW(gSheet, PSM_SETTITLEW, PSH_PROPTITLE, (LPARAM)u"Queue");
              GetWindowTextW(gSheet, buf, 64);
              title = buf;
              // This does not close the sheet. The request is remembered and replaces the usual 1
              // when OK ends the sheet on the next line.
              SendMessageW(gSheet, PSM_RESTARTWINDOWS, 0, 0);
              SendMessageW(gSheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
            }};
  INT_PTR r = PropertySheetW(&h);
  EXPECT_NE(tab, nullptr);
  EXPECT_NE(page0, nullptr);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(tab0, u"First");   // the template's caption
  EXPECT_EQ(tab1, u"Titled");  // PSP_USETITLE
  EXPECT_EQ(badSel, FALSE);
  EXPECT_EQ(byId, TRUE);
  EXPECT_EQ(afterId, 1);
  EXPECT_EQ(siblings, 7);
  EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "0:QUERYSIBLINGS 3"), 1);
  EXPECT_EQ(added, TRUE);
  EXPECT_EQ(addedTwice, FALSE);
  EXPECT_EQ(addedBad, FALSE);
  EXPECT_EQ(countAdded, 3);
  EXPECT_EQ(countRemoved, 2);
  EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "2:RELEASE"), 1);  // the sheet destroyed it
  EXPECT_FALSE(DestroyPropertySheetPage(extra));
  EXPECT_EQ(okText, u"Close");
  EXPECT_FALSE(cancelEnabled);
  EXPECT_EQ(title, u"Queue Properties");
  // OK pressed by PSM_PRESSBUTTON applied both pages; the restart request is the answer.
  EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "0:APPLY 1"), 1);
  EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "1:APPLY 1"), 1);
  EXPECT_EQ(r, ID_PSRESTARTWINDOWS);
}

TEST_F(PropertySheetTest, KeysDriveTheSheet) {
  struct Case {
    const char *name;
    std::vector<std::function<void()>> steps;
    INT_PTR result;
    Lines notes;
  };
  // Going back from page 0 of two wraps to page 1. Page 0 has no second INIT when ctrl+page up
  // returns to it, as its dialog is kept. Cancel asks QUERYCANCEL of the current page alone, then
  // resets the made pages in order.
  std::vector<Case> cases = {
      {"enter presses OK", {[] { Key(VK_RETURN); }}, 1, {"0:INIT", "0:SETACTIVE", "0:KILLACTIVE", "0:APPLY 1"}},
      {"escape cancels", {[] { Key(VK_ESCAPE); }}, 0, {"0:INIT", "0:SETACTIVE", "0:QUERYCANCEL", "0:RESET 0"}},
      {"the close button", {[] { SendMessageW(gSheet, WM_CLOSE, 0, 0); }}, 0,
       {"0:INIT", "0:SETACTIVE", "0:QUERYCANCEL", "0:RESET 1"}},
      {"cancel refused by the page",
       {[] {
          // Refuses once and then clears the answer, so the first Escape leaves the sheet open and
          // the second one closes it. That accounts for the two QUERYCANCEL lines before the
          // RESET.
          gAnswers[{0, PSN_QUERYCANCEL}] = TRUE;
          Key(VK_ESCAPE);
        },
        [] {
          gAnswers.clear();
          Key(VK_ESCAPE);
        }},
       0,
       {"0:INIT", "0:SETACTIVE", "0:QUERYCANCEL", "0:QUERYCANCEL", "0:RESET 0"}},
      {"ctrl+tab, ctrl+page up",
       {[] { Key(VK_TAB, true); }, [] { Key(VK_PRIOR, true); }, [] { Click(IDCANCEL); }},
       0,
       {"0:INIT", "0:SETACTIVE", "0:KILLACTIVE", "1:INIT", "1:SETACTIVE", "1:KILLACTIVE", "0:SETACTIVE", "0:QUERYCANCEL",
        "0:RESET 0", "1:RESET 0"}},
      {"ctrl+shift+tab wraps",
       {[] { Key(VK_TAB, true, true); }, [] { Click(IDCANCEL); }},
       0,
       {"0:INIT", "0:SETACTIVE", "0:KILLACTIVE", "1:INIT", "1:SETACTIVE", "1:QUERYCANCEL", "0:RESET 0", "1:RESET 0"}},
  };
  for (Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Forgets the previous case's window, so the idle handler cannot look at an old handle before
    // the new sheet reports its own.
    gSheet = nullptr;
    EXPECT_EQ(Run(c.steps), c.result);
    EXPECT_EQ(Notes(), c.notes);
  }
}

TEST_F(PropertySheetTest, TabMovesFocusThroughTabsPageAndButtons) {
  std::vector<int> ids;
  // Records the id of the focused control. Each step notes the focus first and then presses Tab,
  // so the effect of a key is read one step later, after the sheet's loop has handled it.
  auto note = [&] { ids.push_back(GetDlgCtrlID(GetFocus())); };
  Run({[&] {
         note();
         Key(VK_TAB);
       },
       [&] {
         note();
         Key(VK_TAB);
       },
       [&] {
         note();
         Key(VK_TAB);
       },
       [&] {
         note();
         Key(VK_TAB, false, true);
       },
       [&] {
         note();
         Click(IDCANCEL);
       }});
  // The focus starts on the tab control, enters the page at its edit, goes on to the check box and
  // leaves for OK. Shift+Tab then comes back into the page at its last control, 102.
  EXPECT_EQ(ids, (std::vector<int>{ID_PSTAB, 101, 102, IDOK, 102}));
}

TEST_F(PropertySheetTest, HelpFollowsTheActivePage) {
  PROPSHEETPAGEW helped = Page(0, kFirst);
  helped.dwFlags |= PSP_HASHELP;
  HPROPSHEETPAGE pages[2] = {CreatePropertySheetPageW(&helped), Make(1, kSecond)};
  // Two flags work together: PSH_HASHELP puts the button on the sheet, and PSP_HASHELP on a page
  // decides whether it is enabled while that page is current.
  PROPSHEETHEADERW h = Header(pages, 2, PSH_HASHELP);
  BOOL onFirst = FALSE, onSecond = TRUE;
  gSteps = {[&] {
              onFirst = IsWindowEnabled(GetDlgItem(gSheet, IDHELP));
              Click(IDHELP);
            },
            [&] {
              SendMessageW(gSheet, PSM_SETCURSEL, 1, 0);
              onSecond = IsWindowEnabled(GetDlgItem(gSheet, IDHELP));
              Click(IDCANCEL);
            }};
  PropertySheetW(&h);
  EXPECT_TRUE(onFirst);
  EXPECT_FALSE(onSecond);
  EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "0:HELP"), 1);

  // Without PSH_HASHELP, and with PSH_NOAPPLYNOW, those buttons are not there.
  HWND help = (HWND)1, apply = (HWND)1;
  // Both handles start as 1, so finding null afterwards shows that the step ran and that the
  // buttons are absent.
  Run({[&] {
        help = GetDlgItem(gSheet, IDHELP);
        apply = GetDlgItem(gSheet, ID_APPLY_NOW);
        Click(IDCANCEL);
      }},
      PSH_NOAPPLYNOW);
  EXPECT_EQ(help, nullptr);
  EXPECT_EQ(apply, nullptr);
}

TEST_F(PropertySheetTest, LayoutCaptionAndInitParameter) {
  // The larger template, 200 by 150 units against 120 by 80, is on the second page. Page 0 is thus
  // measured before the big page has been shown, and must already have its size.
  HPROPSHEETPAGE pages[2] = {Make(0, kFirst), Make(1, kBigPage)};
  PROPSHEETHEADERW h = Header(pages, 2, PSH_PROPTITLE);
  std::u16string caption;
  RECT page0 = {}, page1 = {}, ok = {}, tab = {};
  gSteps = {[&] {
              WCHAR buf[64] = {};
              GetWindowTextW(gSheet, buf, 64);
              caption = buf;
              GetWindowRect(Current(), &page0);
              GetWindowRect(GetDlgItem(gSheet, IDOK), &ok);
              GetWindowRect(GetDlgItem(gSheet, ID_PSTAB), &tab);
              SendMessageW(gSheet, PSM_SETCURSEL, 1, 0);
              GetWindowRect(Current(), &page1);
              Click(IDCANCEL);
            }};
  PropertySheetW(&h);
  EXPECT_EQ(caption, u"Printer Properties");
  // Every page gets the area of the largest template, inside the tab control, above the buttons.
  EXPECT_EQ(page0.right - page0.left, page1.right - page1.left);
  EXPECT_EQ(page0.bottom - page0.top, page1.bottom - page1.top);
  // A horizontal dialog unit is a quarter of the font's base width, so 200 units pass 300 pixels
  // once that width is above 6.
  EXPECT_GT(page0.right - page0.left, 300);  // 200 dialog units of a 9-point font
  EXPECT_GE(page0.left, tab.left);
  EXPECT_LE(page0.bottom, tab.bottom);
  EXPECT_GE(ok.top, tab.bottom);
  // WM_INITDIALOG got the sheet's copy of the description, not the caller's record.
  EXPECT_NE(gInit[0].at, nullptr);
  EXPECT_EQ(gInit[0].lParam, 0);
  EXPECT_EQ(gInit[0].size, sizeof(PROPSHEETPAGEW));
}

TEST_F(PropertySheetTest, DescriptionsCopiedWithTheirTrailingData) {
  // The mark lies directly behind the record, where PageProc looks for it with psp + 1.
  struct WithData {
    PROPSHEETPAGEW psp;
    char mark[8];
  } pages[2] = {};
  pages[0].psp = Page(0, kFirst);
  pages[1].psp = Page(1, kSecond);
  for (WithData &p : pages) {
    // The size covers the mark as well. It tells the sheet how much to copy and where the next
    // description in the array begins; with the bare record size, the second one would be looked
    // for inside the first one's mark.
    p.psp.dwSize = sizeof p;
    memcpy(p.mark, "trailer", 8);
  }
  PROPSHEETHEADERW h = Header(nullptr, 2, PSH_PROPSHEETPAGE);
  // Set after Header has run, because Header writes phpage, which shares its storage with ppsp.
  h.ppsp = &pages[0].psp;
  gSteps = {[&] {
              SendMessageW(gSheet, PSM_SETCURSEL, 1, 0);
              Click(IDCANCEL);
            }};
  EXPECT_EQ(PropertySheetW(&h), 0);
  EXPECT_EQ(gInit[0].trailer, "trailer");
  // The page received a copy: the bytes match while the address differs from the caller's array.
  EXPECT_NE(gInit[0].at, (const void *)&pages[0]);
  EXPECT_EQ(gInit[1].trailer, "trailer");  // the second description was found by its own dwSize
  // Pages made from descriptions are added and released by the sheet.
  EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "0:ADDREF"), 1);
  EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "1:RELEASE"), 1);
}

TEST_F(PropertySheetTest, PageCallbackMayRefuseCreation) {
  HPROPSHEETPAGE pages[3] = {Make(0, kFirst), Make(1, kSecond), Make(2, kThird)};
  PROPSHEETHEADERW h = Header(pages, 3);
  // The key 0x10002 with the value 0 makes PageCallback refuse the creation of page 1.
  gAnswers[{1, 0x10000 + PSPCB_CREATE}] = 0;
  int current = -1;
  gSteps = {[&] {
              SendMessageW(gSheet, PSM_SETCURSEL, 1, 0);
              current = CurrentIndex();
              Click(IDCANCEL);
            }};
  PropertySheetW(&h);
  EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "1:INIT"), 0);
  // Leaves open which page is shown instead, if any, and requires just that the refused one is not
  // current.
  EXPECT_NE(current, 1);
}

TEST_F(PropertySheetTest, BadArguments) {
  EXPECT_EQ(PropertySheetW(nullptr), -1);
  HPROPSHEETPAGE one[1] = {Make(0, kFirst)};
  PROPSHEETHEADERW h = Header(one, 1);
  // One byte short of the oldest header size, which is the smallest the sheet accepts.
  h.dwSize = PROPSHEETHEADERW_V1_SIZE - 1;
  EXPECT_EQ(PropertySheetW(&h), -1);
  h = Header(one, 0);
  EXPECT_EQ(PropertySheetW(&h), -1);
  // TRUE means the handle was still alive, so neither of the two failed calls had taken the page
  // over.
  EXPECT_TRUE(DestroyPropertySheetPage(one[0]));  // refused headers leave the page to its caller

  struct Case {
    const char *name;
    DWORD flags;
    bool unknownHandle;
    WORD templateId;
  };
  // These headers pass the size and count checks and fail later. By then the sheet has taken the
  // pages, so unlike above it must release them itself.
  const Case cases[] = {
      {"modeless", PSH_MODELESS, false, kFirst},
      {"unknown handle", 0, true, kFirst},
      {"template missing", 0, false, 999},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared before the pages are made, so the RELEASE count belongs to this case alone.
    gLog.clear();
    // 0x5678 stands in a slot where no page was made. The sheet must recognise that without
    // treating the value as a pointer. Template 999 is in no bundle, yet its page handle is still
    // created.
    HPROPSHEETPAGE pages[2] = {Make(0, c.templateId), c.unknownHandle ? (HPROPSHEETPAGE)0x5678 : Make(1, c.templateId)};
    PROPSHEETHEADERW bad = Header(pages, 2, c.flags);
    EXPECT_EQ(PropertySheetW(&bad), -1);
    // The pages the sheet was given are destroyed all the same.
    EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "0:RELEASE"), 1);
    EXPECT_FALSE(DestroyPropertySheetPage(pages[0]));
  }

  // A description too small among PSH_PROPSHEETPAGE ones: nothing runs, the others are released.
  PROPSHEETPAGEW descs[2] = {Page(0, kFirst), Page(1, kSecond)};
  descs[1].dwSize = PROPSHEETPAGEW_V1_SIZE - 4;
  PROPSHEETHEADERW arr = Header(nullptr, 2, PSH_PROPSHEETPAGE);
  arr.ppsp = descs;
  gLog.clear();
  EXPECT_EQ(PropertySheetW(&arr), -1);
  // Page 0 is added before the short description is met, and is released again. Page 1 never
  // becomes a page, so its callback hears nothing.
  EXPECT_EQ(gLog, (Lines{"0:ADDREF", "0:RELEASE"}));
}

TEST_F(PropertySheetTest, PageHandles) {
  EXPECT_EQ(CreatePropertySheetPageW(nullptr), nullptr);
  PROPSHEETPAGEW p = Page(0, kFirst);
  // The smallest accepted size is that of the first version of the record: one byte less is
  // refused here, and exactly that size is accepted further down.
  p.dwSize = PROPSHEETPAGEW_V1_SIZE - 1;
  EXPECT_EQ(CreatePropertySheetPageW(&p), nullptr);
  p.dwSize = 0x7FFFFFF0;  // a broken size is not copied
  EXPECT_EQ(CreatePropertySheetPageW(&p), nullptr);
  p.dwSize = PROPSHEETPAGEW_V1_SIZE;
  // The page keeps a count in the caller's variable, which goes to 1 when it is made and back to 0
  // when it is destroyed. The variable must therefore outlive the page.
  UINT refs = 0;
  p.dwFlags |= PSP_USEREFPARENT;
  p.pcRefParent = &refs;
  gLog.clear();
  HPROPSHEETPAGE page = CreatePropertySheetPageW(&p);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(refs, 1u);
  EXPECT_EQ(gLog, (Lines{"0:ADDREF"}));
  EXPECT_TRUE(DestroyPropertySheetPage(page));
  EXPECT_EQ(refs, 0u);
  EXPECT_EQ(gLog, (Lines{"0:ADDREF", "0:RELEASE"}));
  // The handle is stale by now. The call has to answer FALSE without a second RELEASE and without
  // lowering the count again.
  EXPECT_FALSE(DestroyPropertySheetPage(page));
  EXPECT_FALSE(DestroyPropertySheetPage(nullptr));
  // An indirect page without a template, or with a broken one, is no page.
  p = Page(0, kFirst);
  p.dwFlags |= PSP_DLGINDIRECT;
  p.pResource = nullptr;
  EXPECT_EQ(CreatePropertySheetPageW(&p), nullptr);
  // All zeros, so the buffer is readable but holds no valid template. The refusal comes when the
  // page is created, not when a sheet shows it.
  uint8_t junk[200] = {};
  p.pResource = junk;
  EXPECT_EQ(CreatePropertySheetPageW(&p), nullptr);
}

TEST_F(PropertySheetTest, IndirectTemplatePage) {
  std::vector<uint8_t> bytes = Dialog(PageSource(110, 70, kSecondCaption));
  // The id 0 is a placeholder: pResource shares its storage with pszTemplate and overwrites it
  // below.
  PROPSHEETPAGEW p = Page(0, 0);
  p.dwFlags |= PSP_DLGINDIRECT;
  p.pResource = bytes.data();
  HPROPSHEETPAGE pages[1] = {CreatePropertySheetPageW(&p)};
  ASSERT_NE(pages[0], nullptr);
  // Overwrites the bytes but keeps the buffer, so a page that still pointed at it would read zeros
  // and fail to show its dialog.
  bytes.assign(bytes.size(), 0);  // the page keeps its own copy
  PROPSHEETHEADERW h = Header(pages, 1);
  std::u16string tabText;
  gSteps = {[&] {
              WCHAR buf[32] = {};
              TCITEMW item = {};
              item.mask = TCIF_TEXT;
              item.pszText = buf;
              item.cchTextMax = 32;
              SendMessageW((HWND)SendMessageW(gSheet, PSM_GETTABCONTROL, 0, 0), TCM_GETITEMW, 0, (LPARAM)&item);
              tabText = buf;
              Click(IDOK);
            }};
  EXPECT_EQ(PropertySheetW(&h), 1);
  // The template came from memory, but its caption id 12 is still looked up in the page's
  // hInstance.
  EXPECT_EQ(tabText, u"Second");
  EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "0:INIT"), 1);
}

// Pages are made from templates in memory, as CreateDialogIndirectParamW makes any dialog: its
// texts come from the module given beside it.
TEST_F(PropertySheetTest, DialogFromTemplateInMemory) {
  // The caption is string 11 and the control's text is string 12, so "First" and "Second" below
  // both come from the module's strings.
  std::vector<uint8_t> bytes = Dialog("dialog 0 0 100 50 0x80C00000\ncaption 11\ncontrol 5 Static 4 4 60 8 0x50000000 text 12\n");
  HWND h = CreateDialogIndirectParamW(module, (LPCDLGTEMPLATEW)bytes.data(), nullptr, nullptr, 0);
  ASSERT_NE(h, nullptr);
  WCHAR buf[32] = {};
  GetWindowTextW(h, buf, 32);
  EXPECT_EQ(std::u16string(buf), u"First");
  GetDlgItemTextW(h, 5, buf, 32);
  EXPECT_EQ(std::u16string(buf), u"Second");
  DestroyWindow(h);
  // Clears the error, so the code read below must have been set by the refused call.
  SetLastError(0);
  EXPECT_EQ(CreateDialogIndirectParamW(module, nullptr, nullptr, nullptr, 0), nullptr);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_DATA);
  std::vector<uint8_t> broken(bytes.size(), 0);
  EXPECT_EQ(CreateDialogIndirectParamW(module, (LPCDLGTEMPLATEW)broken.data(), nullptr, nullptr, 0), nullptr);
}

// A template's name fields (the font's face, each control's class) hold printable units up to a
// terminator and zeros after it, wherever the stray unit falls; a template with any other field
// is refused as broken data before any class is looked up.
TEST_F(PropertySheetTest, TemplateNameFieldsAreChecked) {
  const std::vector<uint8_t> sound =
      Dialog("dialog 0 0 100 50 0x80C00040\nfont 9 Segoe UI\ncontrol 5 Static 4 4 60 8 0x50000000\n");
  // Byte offsets into the compiled template: the face lies in the header, and the class name
  // belongs to the first control, which starts right after the header.
  const size_t face = offsetof(ZRB_DIALOG, face), cls = ZRB_DIALOG_HEADER_SIZE + offsetof(ZRB_DIALOG_ITEM, className);
  // Each row overwrites part of a sound template. "Static" fills units 0 to 5 and ends at 6, so
  // unit 7 is the first that must be zero. "Segoe UI" ends at 8, so unit 9 is the first after it.
  const struct {
    const char *what;
    size_t field;
    int unit;          // -1: every unit
    uint16_t value;
    DWORD error;       // 0: the dialog is made
  } rows[] = {
      {"as compiled", cls, 0, u'S', 0},
      {"a unit in the terminator's word", cls, 7, u'x', ERROR_INVALID_DATA},
      {"a unit in the next word", cls, 8, u'x', ERROR_INVALID_DATA},
      {"a unit in a later word", cls, 21, 1, ERROR_INVALID_DATA},
      {"the last unit", cls, 31, u'x', ERROR_INVALID_DATA},
      {"no terminator", cls, -1, u'x', ERROR_INVALID_DATA},
      {"a control character", cls, 2, 0x1F, ERROR_INVALID_DATA},
      {"a C1 control character", cls, 2, 0x85, ERROR_INVALID_DATA},
      {"a printable unit: a class no one registered", cls, 2, 0xA0, ERROR_CANNOT_FIND_WND_CLASS},
      {"an empty class", cls, 0, 0, ERROR_INVALID_DATA},
      {"the face's last unit", face, 31, u'x', ERROR_INVALID_DATA},
      {"a unit after the face's terminator", face, 9, u'x', ERROR_INVALID_DATA},
  };
  for (const auto &row : rows) {
    std::vector<uint8_t> bytes = sound;
    // A row with unit 7 runs the loop once, from 7 to below 8. A row with -1 starts at 0 and fills
    // all ZRB_DIALOG_NAME_UNITS units, leaving no room for a terminator.
    for (int u = row.unit < 0 ? 0 : row.unit; u < (row.unit < 0 ? ZRB_DIALOG_NAME_UNITS : row.unit + 1); u++)
      memcpy(bytes.data() + row.field + 2 * (size_t)u, &row.value, 2);
    SetLastError(0);
    HWND h = CreateDialogIndirectParamW(module, (LPCDLGTEMPLATEW)bytes.data(), nullptr, nullptr, 0);
    // Both outcomes are checked: a dialog exactly when no error is expected, and otherwise the
    // precise code, which separates broken data from a well-formed name that has no class.
    EXPECT_EQ(h != nullptr, row.error == 0) << row.what;
    if (h) DestroyWindow(h);
    else EXPECT_EQ(GetLastError(), row.error) << row.what;
  }
}

// A dialog's base units come from its template's font: a larger font maps dialog units to more
// pixels, and the same font gives the same units however many dialogs came between.
TEST_F(PropertySheetTest, DialogUnitsFollowTheTemplateFont) {
  // Makes a dialog in the given font and returns its mapped rectangle together with the height of
  // the font it really uses.
  auto mapped = [&](const char *font) {
    std::vector<uint8_t> bytes = Dialog(std::string("dialog 0 0 100 50 0x80C00040\nfont ") + font +
                                        "\ncontrol 5 Static 4 4 60 8 0x50000000\n");
    HWND h = CreateDialogIndirectParamW(module, (LPCDLGTEMPLATEW)bytes.data(), nullptr, nullptr, 0);
    EXPECT_NE(h, nullptr) << font;
    // Mapping divides by 4 across and by 8 down, so 400 and 800 units give 100 times the base
    // width and height. A difference of one pixel in a base unit shows up as 100.
    RECT r = {0, 0, 400, 800};
    EXPECT_TRUE(MapDialogRect(h, &r)) << font;
    HFONT f = (HFONT)SendMessageW(h, WM_GETFONT, 0, 0);
    LOGFONTW lf = {};
    EXPECT_EQ(GetObjectW(f, sizeof lf, &lf), (int)sizeof lf) << font;
    DestroyWindow(h);  // its font goes with it
    return std::make_pair(r, lf.lfHeight);
  };
  auto [small, smallHeight] = mapped("9 Segoe UI");
  auto [large, largeHeight] = mapped("18 Segoe UI");
  // Repeats the first font after a larger one, which would reveal units left over from the dialog
  // before.
  auto [again, againHeight] = mapped("9 Segoe UI");
  // Nine points at 96 pixels to the inch are 9 * 96 / 72 = 12 pixels, and 18 points are 24. The
  // sign is negative because the height is that of the characters, without internal leading.
  EXPECT_EQ(smallHeight, -12);
  EXPECT_EQ(largeHeight, -24);
  EXPECT_EQ(againHeight, -12);
  EXPECT_GT(large.right, small.right);
  EXPECT_GT(large.bottom, small.bottom);
  EXPECT_EQ(again.right, small.right);
  EXPECT_EQ(again.bottom, small.bottom);
}

// The tab control around the page area never paints over the page: after it alone repaints
// (a click on the selected tab, which takes the focus), the page's edit control still shows.
TEST_F(PropertySheetTest, TabRepaintLeavesThePageVisible) {
  // Takes a picture of the whole sheet and looks at one pixel, four in from the edit's corner so
  // that its border is not hit.
  auto editShown = [] {
    HWND edit = GetDlgItem(Current(), 101);
    RECT r = {};
    GetWindowRect(edit, &r);
    POINT at = {r.left + 4, r.top + 4};
    ScreenToClient(gSheet, &at);
    int w = 0, h = 0;
    // The first call passes no buffer and obtains the size. The second fills a buffer of exactly
    // that size.
    ZeptShotPixels(gSheet, nullptr, 0, &w, &h);
    std::vector<uint32_t> px((size_t)w * h);
    ZeptShotPixels(gSheet, px.data(), (DWORD)px.size(), &w, &h);
    RECT wr = {};
    GetWindowRect(gSheet, &wr);
    POINT origin = {0, 0};
    ClientToScreen(gSheet, &origin);
    // The picture starts at the window's corner, not at the client area's, so the frame is added
    // back. An edit pixel at screen x 104 in a window whose left edge is at 50 ends up at column
    // 54.
    int x = at.x + origin.x - wr.left, y = at.y + origin.y - wr.top;
    return px[(size_t)y * w + x] == 0xFFFFFF;  // the edit's white field
  };
  bool before = false, after = false;
  Run({[&] {
         // Paints what is pending first, so the picture does not depend on when the sheet would
         // have painted itself.
         UpdateWindow(gSheet);
         before = editShown();
         ClickTab(0);
       },
       [&] {
         HWND tab = (HWND)SendMessageW(gSheet, PSM_GETTABCONTROL, 0, 0);
         // Invalidates the tab control alone. Repainting the whole sheet would redraw the page as
         // well and hide any painting over it.
         InvalidateRect(tab, nullptr, TRUE);
         UpdateWindow(tab);
         after = editShown();
         Click(IDCANCEL);
       }});
  EXPECT_TRUE(before);
  EXPECT_TRUE(after);
}

// A page may place a button of its own on the sheet, or give the OK button another id: its
// commands reach the current page, and pressing OK through the sheet still ends it.
TEST_F(PropertySheetTest, ButtonsAPagePlacesOnTheSheet) {
  INT_PTR r = Run({[] { SendMessageW(gSheet, PSM_SETCURSEL, 1, 0); },
                   [] {
                     // The handle is fetched before the id changes, because GetDlgItem with IDOK
                     // no longer finds this button afterwards.
                     HWND ok = GetDlgItem(gSheet, IDOK);
                     SetWindowLongPtrW(ok, GWLP_ID, 11111);
                     HWND extra = CreateWindowExW(0, u"Button", u"New", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 4, 4, 60, 20,
                                                  gSheet, (HMENU)(LONG_PTR)22222, nullptr, nullptr);
                     SendMessageW(extra, BM_CLICK, 0, 0);
                     // With its new id the button no longer means OK to the sheet. The click goes
                     // to the current page as command 11111, and the sheet stays open for the next
                     // step.
                     SendMessageW(ok, BM_CLICK, 0, 0);
                   },
                   [] { PropSheet_PressButton(gSheet, PSBTN_OK); }});
  EXPECT_EQ(r, 1);
  Lines notes = Notes();
  // Keeps the last five lines, or fewer if the log is shorter, so that a short log fails the
  // comparison instead of moving the iterator before the beginning.
  Lines tail(notes.end() - std::min<ptrdiff_t>(5, (ptrdiff_t)notes.size()), notes.end());
  EXPECT_EQ(tail, (Lines{"1:COMMAND 22222", "1:COMMAND 11111", "1:KILLACTIVE", "0:APPLY 1", "1:APPLY 1"}));
}

TEST_F(PropertySheetTest, PrematurePageIsMadeWithTheSheet) {
  PROPSHEETPAGEW early = Page(1, kSecond);
  early.dwFlags |= PSP_PREMATURE;
  HPROPSHEETPAGE pages[2] = {Make(0, kFirst), CreatePropertySheetPageW(&early)};
  PROPSHEETHEADERW h = Header(pages, 2);
  BOOL visible = TRUE;
  gSteps = {[&] {
    // Current() cannot give this window, as the page is not the one shown. The sheet's children
    // are searched for the index PageProc stored, and visible starts as TRUE so that finding no
    // such window fails the test.
    for (HWND c = GetWindow(gSheet, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
      if (GetWindowLongPtrW(c, DWLP_USER) == 1) visible = IsWindowVisible(c);
    Click(IDOK);
  }};
  EXPECT_EQ(PropertySheetW(&h), 1);
  EXPECT_FALSE(visible);
  // Made before any page was shown, never shown, and applied with the others.
  EXPECT_EQ(Notes(), (Lines{"1:INIT", "0:INIT", "0:SETACTIVE", "0:KILLACTIVE", "0:APPLY 1", "1:APPLY 1"}));
}

// A page that destroys the sheet in the middle of a notification ends it: every page is
// released once and the sheet answers as if cancelled (or applied, after a successful Apply).
TEST_F(PropertySheetTest, PageDestroyingTheSheetEndsIt) {
  struct Case {
    const char *name;
    int page;
    UINT code;
    std::vector<std::function<void()>> steps;
  };
  // The first case needs no steps, since the sheet is gone before its loop would wait. In the
  // second, page 0 has already accepted PSN_APPLY when page 1 destroys the sheet, and the answer
  // is still 0 because the Apply did not finish.
  std::vector<Case> cases = {
      {"while shown first", 0, PSN_SETACTIVE, {}},
      {"while applying", 1, PSN_APPLY, {[] { SendMessageW(gSheet, PSM_SETCURSEL, 1, 0); }, [] { Click(IDOK); }}},
      {"while leaving", 0, PSN_KILLACTIVE, {[] { ClickTab(1); }}},
  };
  for (Case &c : cases) {
    SCOPED_TRACE(c.name);
    gDestroyOn = {c.page, c.code};
    // In the first case the destruction comes during PSN_SETACTIVE, ahead of the point where
    // SheetCallback would store a handle, so an old value must not be left here.
    gSheet = nullptr;
    EXPECT_EQ(Run(c.steps), 0);
    EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "0:RELEASE"), 1);
    EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "1:RELEASE"), 1);
  }
}

}  // namespace

}  // namespace test_property_sheet
